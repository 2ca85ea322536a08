// Integer widening and narrowing, and the packed 24-bit conversions, against
// an exact reference in 128-bit integers.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

using zyltest::Guarded;

namespace {

using i128 = __int128;

// x * 2^-sf exactly, rounded by the mode (0 toward zero, 1 to nearest even,
// anything else half away from zero), clamped to [lo, hi].
int64_t refScale(i128 x, int sf, int mode, int64_t lo, int64_t hi)
{
    i128 v;
    // A positive factor divides. Scaling goes on in 128 bits until the clamp at the end, so no
    // intermediate result loses bits.
    if (sf > 0) {
        // Sources have at most 64 bits, so from a factor of 66 on the quotient is 0 in all modes
        // and the cap at 120 changes nothing. It keeps the shifts within the width of the type,
        // even for INT32_MAX.
        const int s = std::min(sf, 120);
        const bool neg = x < 0;
        // Rounding works on the magnitude because a right shift of a negative number rounds down,
        // not toward zero. For x = -5 and a factor of 1, m = 5, q = 2 and r = 1 out of p = 2, a
        // tie: mode 0 gives -2, nearest also -2 because q is even, and the last branch -3.
        const i128 m = neg ? -x : x;
        i128 q = m >> s;
        const i128 r = m - (q << s), p = i128(1) << s;
        if (mode == RoundZero)
            ;
        else if (mode == RoundNear)
            q += (2 * r > p || (2 * r == p && (q & 1))) ? 1 : 0;
        else
            q += 2 * r >= p ? 1 : 0;
        v = neg ? -q : q;
    } else if (sf < 0) {
        // Negated in 64 bits, since -INT32_MIN does not fit an int.
        const int64_t s = -int64_t(sf);
        // Up to a shift of 64 the product fits: the extreme case, -2^63 * 2^64, is -2^127, the
        // lowest 128-bit value. Beyond that a non-zero value goes straight to the limit on its
        // side, while 0 stays 0.
        v = x == 0 ? 0 : (s > 64 ? (x > 0 ? i128(hi) : i128(lo)) : x * (i128(1) << s));
    } else {
        v = x;
    }
    // The clamp comes before the cast to 64 bits, which could otherwise cut a large product down
    // to a value that looks in range.
    return int64_t(v < lo ? lo : (v > hi ? hi : v));
}

// For 8-bit and 16-bit types this is the whole range in ascending order. Wider types get random
// values, shifted values of many magnitudes, and values picked to produce ties.
template <class S>
std::vector<S> sourceValues()
{
    std::vector<S> v;
    if constexpr (sizeof(S) <= 2) {
        for (int64_t x = std::numeric_limits<S>::min(); x <= std::numeric_limits<S>::max(); ++x)
            v.push_back(S(x));
    } else {
        v = zyltest::randomVector<S>(4000);
        for (size_t i = 1; i < v.size(); i += 3)
            v[i] = S(v[i] >> (i % (8 * sizeof(S))));
        // Exact halves and their neighbours at every power of two.
        for (int k = 1; k < int(8 * sizeof(S)) - 1; ++k)
            for (int64_t d : {-1, 0, 1})
                for (int64_t sign : {1, -1}) {
                    // 2^k is exactly one half at factor k + 1, and 3 * 2^(k-1) is exactly 1.5 at
                    // factor k, so to nearest even one tie goes down to 0 and the other up to 2.
                    // For k = 4 the positive values are 15, 16, 17 and 23, 24, 25. The sum is
                    // formed in 128 bits and then filtered, which drops the negative ones for an
                    // unsigned S.
                    const i128 x = (i128(1) << k) * sign + d;
                    if (x >= std::numeric_limits<S>::min() && x <= std::numeric_limits<S>::max())
                        v.push_back(S(x));
                    const i128 y = ((i128(3) << k) >> 1) * sign + d;
                    if (y >= std::numeric_limits<S>::min() && y <= std::numeric_limits<S>::max())
                        v.push_back(S(y));
                }
        for (S e : {std::numeric_limits<S>::min(), std::numeric_limits<S>::max(), S(0), S(1), S(2), S(3)})
            v.push_back(e);
        // Guarded because in an unsigned type -1 would turn into the maximum instead of a small
        // negative value.
        if constexpr (std::is_signed_v<S>)
            for (S e : {S(-1), S(-2), S(-3), S(std::numeric_limits<S>::min() + 1)})
                v.push_back(e);
    }
    return v;
}

// A scaled conversion through one signature; the destination as int64 values.
template <class S>
struct Scaled {
    const char* name;
    // Takes source, destination, length, mode and scale factor, in this order. The destination is
    // untyped so that one checker serves elements of 1, 2, 3 and 4 bytes; a conversion without a
    // mode ignores that argument.
    std::function<StatusCode(const S*, void*, int32_t, int, int)> run;
    // Reads element i back from the raw output, widened so that signed and unsigned results
    // compare with the reference alike.
    std::function<int64_t(const void*, size_t)> at;
    size_t bytes;
    // Limits of the results, which can be tighter than the destination type: 8u8s uses 0 to 127,
    // because its source is never negative.
    int64_t lo, hi;
    bool hasMode; // false: always to nearest even
};

template <class T>
int64_t readAs(const void* p, size_t i)
{
    T v;
    // Copied byte by byte because the output is a plain byte buffer and need not be aligned for T.
    std::memcpy(&v, static_cast<const uint8_t*>(p) + i * sizeof(T), sizeof(T));
    return int64_t(v);
}

int64_t read24(const void* p, size_t i, bool isSigned)
{
    const uint8_t* b = static_cast<const uint8_t*>(p) + 3 * i;
    // The lowest byte comes first: 01 02 03 reads as 0x030201 = 197121.
    const uint32_t u = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16;
    // Shifting up by 8 puts bit 23 into the sign position, and the arithmetic shift back extends
    // it: 0x800000 becomes 0x80000000 and then -8388608.
    return isSigned ? int64_t(int32_t(u << 8) >> 8) : int64_t(u);
}

// First compares the whole source with refScale for each factor and mode, then repeats short
// lengths at shifted destinations, where guards watch both the values and the surroundings.
template <class S>
void checkScaled(const Scaled<S>& c, const std::vector<int>& sfs)
{
    const auto src = sourceValues<S>();
    const int n = int(src.size());
    // 7 and -3 are no named modes; the reference sends them through its last branch, half away
    // from zero, as it does RoundFinancial.
    const int modes[] = {RoundZero, RoundNear, RoundFinancial, 7, -3};
    for (int sf : sfs) {
        for (int mode : modes) {
            // A conversion without a mode parameter rounds to nearest even, so the other modes
            // would compare it with the wrong reference.
            if (!c.hasMode && mode != RoundNear)
                continue;
            // The 16 extra bytes keep the fill value 0x5C unless the conversion writes beyond n
            // elements.
            std::vector<uint8_t> out(n * c.bytes + 16, 0x5C);
            ASSERT_EQ(c.run(src.data(), out.data(), n, mode, sf), StatusOk) << c.name;
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(c.at(out.data(), i), refScale(src[i], sf, mode, c.lo, c.hi))
                    << c.name << " sf " << sf << " mode " << mode << " x " << int64_t(src[i]);
            for (size_t b = n * c.bytes; b < out.size(); ++b)
                ASSERT_EQ(out[b], 0x5C) << c.name << " wrote past the end, sf " << sf;
        }
    }
    // Lengths around the vector steps, odd offsets, guards.
    for (int len : zyltest::kernelLengths<S>()) {
        if (len > n)
            continue;
        // Elements of 3 bytes have no alignment to respect, so their offsets are 0, 1 and 5 bytes;
        // other types move by whole elements to stay aligned.
        const size_t align = c.bytes == 3 ? 1 : c.bytes;
        for (size_t k : {size_t(0), size_t(1), size_t(5)}) {
            // One factor for each kind of work: a plain copy with saturation, division by 8,
            // multiplication by 4, and a factor so large that the result is all zeros.
            for (int sf : {0, 3, -2, 1000}) {
                Guarded<uint8_t> d(len * c.bytes, k * align);
                ASSERT_EQ(c.run(src.data(), d.p, len, RoundNear, sf), StatusOk);
                for (int i = 0; i < len; ++i)
                    ASSERT_EQ(c.at(d.p, i), refScale(src[i], sf, RoundNear, c.lo, c.hi)) << c.name << " len " << len;
                ASSERT_TRUE(d.guardsIntact()) << c.name << " len " << len << " sf " << sf;
            }
        }
    }
}

std::vector<int> sfRange(int lo, int hi)
{
    std::vector<int> v;
    for (int s = lo; s <= hi; ++s)
        v.push_back(s);
    // The extremes are added to each range because a factor that is negated or used as a shift
    // count without a limit would go wrong there first.
    for (int s : {INT32_MIN, -1000, 1000, INT32_MAX})
        v.push_back(s);
    return v;
}

} // namespace

TEST(ConvertIntToInt, ScaledNarrowing)
{
    // The range goes past both ends: at -7 the value 1 already becomes 128 and saturates, and at
    // 17 even -32768 is only a quarter and rounds to 0.
    checkScaled<int16_t>({"16s8s",
                          [](const int16_t* s, void* d, int32_t n, int m, int sf) {
                              return zylsConvert_16s8s_Sfs(s, static_cast<int8_t*>(d), n, m, sf);
                          },
                          readAs<int8_t>, 1, -128, 127, true},
                         sfRange(-10, 20));
    // The mode argument is dropped because this function takes none. At 32, INT32_MIN is exactly
    // minus one half and goes to the even 0, so the range ends in all zeros.
    checkScaled<int32_t>({"32s16s",
                          [](const int32_t* s, void* d, int32_t n, int, int sf) {
                              return zylsConvert_32s16s_Sfs(s, static_cast<int16_t*>(d), n, sf);
                          },
                          readAs<int16_t>, 2, -32768, 32767, false},
                         sfRange(-18, 35));
    // At 64, INT64_MIN is exactly minus one half, which still gives -1 when halves go away from
    // zero; from 65 on all results are 0.
    checkScaled<int64_t>({"64s32s",
                          [](const int64_t* s, void* d, int32_t n, int m, int sf) {
                              return zylsConvert_64s32s_Sfs(s, static_cast<int32_t*>(d), n, m, sf);
                          },
                          readAs<int32_t>, 4, INT32_MIN, INT32_MAX, true},
                         sfRange(-34, 68));
    // The source is unsigned, so a result can only saturate upwards. At factor 8 the value 128 is
    // exactly one half, and from 9 on 255 / 512 is below it.
    checkScaled<uint8_t>({"8u8s",
                          [](const uint8_t* s, void* d, int32_t n, int m, int sf) {
                              return zylsConvert_8u8s_Sfs(s, static_cast<int8_t*>(d), n, m, sf);
                          },
                          readAs<int8_t>, 1, 0, 127, true},
                         sfRange(-10, 11));
}

TEST(Convert24, ScaledWrites)
{
    // The limits are those of 24 signed bits, 2^23 on each side, and read24 with sign extension
    // turns the three bytes back into a number.
    checkScaled<int32_t>({"32s24s",
                          [](const int32_t* s, void* d, int32_t n, int, int sf) {
                              return zylsConvert_32s24s_Sfs(s, static_cast<uint8_t*>(d), n, sf);
                          },
                          [](const void* p, size_t i) { return read24(p, i, true); }, 3, -8388608, 8388607, false},
                         sfRange(-26, 35));
    // Without sign extension on reading, results of 2^23 and above stay positive, up to the limit
    // 2^24 - 1.
    checkScaled<uint32_t>({"32u24u",
                           [](const uint32_t* s, void* d, int32_t n, int, int sf) {
                               return zylsConvert_32u24u_Sfs(s, static_cast<uint8_t*>(d), n, sf);
                           },
                           [](const void* p, size_t i) { return read24(p, i, false); }, 3, 0, 16777215, false},
                          sfRange(-26, 35));
}

TEST(ConvertIntToInt, PlainWideningAndNarrowing)
{
    const auto s8 = sourceValues<int8_t>();
    const auto s16 = sourceValues<int16_t>();
    const auto s32 = sourceValues<int32_t>();
    for (int len : zyltest::kernelLengths<int8_t>()) {
        // One list of lengths serves all four conversions, cut to the number of source values: the
        // 8-bit source has 256.
        const int n8 = std::min<int>(len, int(s8.size())), n16 = std::min<int>(len, int(s16.size()));
        const int n32 = std::min<int>(len, int(s32.size()));
        Guarded<int16_t> a(n8, 2);
        ASSERT_EQ(zylsConvert_8s16s(s8.data(), a.p, n8), StatusOk);
        Guarded<uint8_t> b(n8, 3);
        ASSERT_EQ(zylsConvert_8s8u(s8.data(), b.p, n8), StatusOk);
        for (int i = 0; i < n8; ++i) {
            ASSERT_EQ(a.p[i], s8[i]);
            // Negative values have no unsigned counterpart and are expected as 0; the others pass
            // unchanged.
            ASSERT_EQ(b.p[i], std::max<int>(s8[i], 0));
        }
        Guarded<int32_t> c(n16, 4);
        ASSERT_EQ(zylsConvert_16s32s(s16.data(), c.p, n16), StatusOk);
        for (int i = 0; i < n16; ++i)
            ASSERT_EQ(c.p[i], s16[i]);
        Guarded<int16_t> e(n32, 6);
        ASSERT_EQ(zylsConvert_32s16s(s32.data(), e.p, n32), StatusOk);
        for (int i = 0; i < n32; ++i)
            ASSERT_EQ(e.p[i], std::clamp<int32_t>(s32[i], -32768, 32767));
        ASSERT_TRUE(a.guardsIntact() && b.guardsIntact() && c.guardsIntact() && e.guardsIntact()) << len;
    }
    const int32_t big[2] = {40000, -40000};
    int16_t d[2];
    ASSERT_EQ(zylsConvert_32s16s(big, d, 2), StatusOk);
    EXPECT_EQ(d[0], 32767);
    EXPECT_EQ(d[1], -32768);
}

TEST(ConvertIntToInt, ArgumentChecks)
{
    // Pointers first (also with a bad length), then the length; every mode
    // and scale factor is accepted, a zero-band one checks everything first;
    // nothing written.
    const int8_t s8[2] = {1, 2};
    const uint8_t u8[6] = {1, 2, 3, 4, 5, 6};
    const int16_t s16[2] = {1, 2};
    const int32_t s32[2] = {1, 2};
    const uint32_t u32[2] = {1, 2};
    const int64_t s64[2] = {1, 2};
    alignas(8) uint8_t d[16];
    std::memset(d, 0x77, sizeof d);
    auto* d8 = reinterpret_cast<int8_t*>(d);
    auto* d16 = reinterpret_cast<int16_t*>(d);
    auto* d32 = reinterpret_cast<int32_t*>(d);
    // All calls run while the table is built, ahead of the comparisons. Rows that pair length 0
    // with a factor such as 100, 40 or 9 make sure that a result known to be all zeros does not
    // skip the length check. The six bytes of u8 make up two packed 24-bit elements.
    const struct {
        StatusCode got, want;
    } cases[] = {
        {zylsConvert_8s16s(nullptr, d16, 1), StatusNullPointer},     {zylsConvert_8s16s(s8, nullptr, 0), StatusNullPointer},
        {zylsConvert_8s16s(s8, d16, 0), StatusBadSize},              {zylsConvert_16s32s(s16, nullptr, 1), StatusNullPointer},
        {zylsConvert_16s32s(s16, d32, -1), StatusBadSize},           {zylsConvert_8s8u(s8, nullptr, 0), StatusNullPointer},
        {zylsConvert_8s8u(s8, d, 0), StatusBadSize},                 {zylsConvert_32s16s(nullptr, d16, 1), StatusNullPointer},
        {zylsConvert_32s16s(s32, d16, 0), StatusBadSize},
        {zylsConvert_16s8s_Sfs(nullptr, d8, 1, 0, 0), StatusNullPointer}, {zylsConvert_16s8s_Sfs(s16, nullptr, 1, 9, 100), StatusNullPointer},
        {zylsConvert_16s8s_Sfs(s16, d8, 0, 0, 100), StatusBadSize},  {zylsConvert_16s8s_Sfs(s16, d8, -1, 7, 0), StatusBadSize},
        {zylsConvert_32s16s_Sfs(nullptr, d16, 1, 0), StatusNullPointer}, {zylsConvert_32s16s_Sfs(s32, d16, 0, 40), StatusBadSize},
        {zylsConvert_64s32s_Sfs(s64, nullptr, 1, 0, 0), StatusNullPointer}, {zylsConvert_64s32s_Sfs(s64, d32, -2, 0, 0), StatusBadSize},
        {zylsConvert_8u8s_Sfs(nullptr, d8, 1, 0, 0), StatusNullPointer}, {zylsConvert_8u8s_Sfs(u8, d8, 0, 2, 9), StatusBadSize},
        {zylsConvert_24s32s(nullptr, d32, 1), StatusNullPointer},    {zylsConvert_24s32s(u8, d32, 0), StatusBadSize},
        {zylsConvert_24u32u(u8, nullptr, 1), StatusNullPointer},     {zylsConvert_24u32u(u8, reinterpret_cast<uint32_t*>(d), -1), StatusBadSize},
        {zylsConvert_24s32f(nullptr, nullptr, 0), StatusNullPointer}, {zylsConvert_24s32f(u8, reinterpret_cast<float*>(d), 0), StatusBadSize},
        {zylsConvert_24u32f(u8, nullptr, 0), StatusNullPointer},     {zylsConvert_24u32f(u8, reinterpret_cast<float*>(d), -2), StatusBadSize},
        {zylsConvert_32s24s_Sfs(nullptr, d, 1, 0), StatusNullPointer}, {zylsConvert_32s24s_Sfs(s32, d, 0, 40), StatusBadSize},
        {zylsConvert_32u24u_Sfs(u32, nullptr, 1, 0), StatusNullPointer}, {zylsConvert_32u24u_Sfs(u32, d, INT32_MIN, 0), StatusBadSize},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
    // Covers the whole buffer, including the bytes behind the first element.
    for (uint8_t b : d)
        ASSERT_EQ(b, 0x77) << "nothing written on a failed check";
}

TEST(ConvertIntToInt, Examples)
{
    struct Case {
        int fn; // 0 16s8s, 1 32s16s, 2 64s32s, 3 8u8s, 4 32s24s, 5 32u24u
        // Wide enough for the values of all six source types; the switch below narrows it to the
        // type the chosen function takes.
        int64_t x;
        int mode, sf;
        int64_t want;
    };
    // Ties show the modes apart: 5 at factor 1 is 2.5 and gives 2, 2 and 3. Saturation comes after
    // rounding: for 32u24u, 4294967168 / 256 is 16777215.5, goes to the even 16777216 and is cut
    // to 16777215. In the 16s8s rows -32768 at 16 is minus one half, which gives -1 in mode 2 and
    // 0 in modes 0 and 1.
    const Case cases[] = {
        {0, 3, 0, 1, 1},    {0, 3, 1, 1, 2},    {0, 3, 2, 1, 2},    {0, 5, 0, 1, 2},     {0, 5, 1, 1, 2},
        {0, 5, 2, 1, 3},    {0, -5, 0, 1, -2},  {0, -5, 1, 1, -2},  {0, -5, 2, 1, -3},   {0, 1, 2, 1, 1},
        {0, -1, 2, 1, -1},  {0, -1, 1, 1, 0},   {0, 255, 0, 1, 127}, {0, -257, 2, 1, -128}, {0, -32768, 0, 16, 0},
        {0, -32768, 1, 16, 0}, {0, -32768, 2, 16, -1}, {0, 32767, 2, 16, 0}, {0, -32768, 2, 17, 0}, {0, 63, 0, -1, 126},
        {0, 64, 0, -1, 127}, {0, -64, 0, -1, -128}, {0, 1, 0, -7, 127}, {0, -1, 0, -7, -128}, {0, 0, 0, -7, 0},
        {0, 3, 7, 1, 2},
        {1, INT32_MIN, 1, 1, -32768}, {1, INT32_MAX, 1, 1, 32767}, {1, 65535, 1, 1, 32767}, {1, 65533, 1, 1, 32766},
        {1, -65535, 1, 1, -32768}, {1, INT32_MIN, 1, 16, -32768}, {1, INT32_MAX, 1, 16, 32767}, {1, INT32_MIN, 1, 31, -1},
        {1, 1073741824, 1, 31, 0}, {1, 1073741825, 1, 31, 1}, {1, INT32_MAX, 1, 31, 1}, {1, -1073741825, 1, 31, -1},
        {1, 1, 1, -14, 16384}, {1, 2, 1, -14, 32767}, {1, -2, 1, -14, -32768},
        {2, INT64_MIN, 0, 63, -1}, {2, INT64_MIN, 1, 63, -1}, {2, INT64_MIN, 2, 63, -1}, {2, INT64_MAX, 0, 63, 0},
        {2, INT64_MAX, 1, 63, 1}, {2, INT64_MAX, 2, 63, 1}, {2, -(int64_t(1) << 62), 0, 63, 0},
        {2, -(int64_t(1) << 62), 1, 63, 0}, {2, -(int64_t(1) << 62), 2, 63, -1}, {2, (int64_t(1) << 62) + 1, 0, 63, 0},
        {2, (int64_t(1) << 62) + 1, 1, 63, 1}, {2, -1, 2, 63, 0}, {2, -(int64_t(1) << 50), 0, 40, -1024},
        {2, -((int64_t(1) << 39) + 1), 0, 40, 0}, {2, -((int64_t(1) << 39) + 1), 1, 40, -1},
        {2, int64_t(1) << 39, 1, 40, 0}, {2, int64_t(1) << 39, 2, 40, 1}, {2, INT64_MAX, 1, 1, INT32_MAX},
        {2, INT64_MIN, 1, 1, INT32_MIN}, {2, 2147483648LL, 1, 0, INT32_MAX}, {2, 2, 1, -30, INT32_MAX},
        {2, -2, 1, -30, INT32_MIN}, {2, 1, 1, -31, INT32_MAX}, {2, -1, 1, -31, INT32_MIN}, {2, 0, 1, -31, 0},
        // Exact quotients beyond 63: only -2^63 at 64, half away, is still -1.
        {2, INT64_MAX, 1, 64, 0}, {2, INT64_MAX, 2, 64, 0}, {2, INT64_MIN, 1, 64, 0}, {2, INT64_MIN, 2, 64, -1},
        {2, INT64_MIN, 2, 65, 0}, {2, INT64_MAX, 2, 100, 0},
        {3, 200, 1, 0, 127}, {3, 255, 0, 1, 127}, {3, 255, 2, 1, 127}, {3, 5, 0, 1, 2}, {3, 5, 1, 1, 2},
        {3, 5, 2, 1, 3}, {3, 128, 0, 8, 0}, {3, 128, 1, 8, 0}, {3, 128, 2, 8, 1}, {3, 129, 0, 8, 0},
        {3, 129, 1, 8, 1}, {3, 129, 2, 8, 1}, {3, 255, 2, 9, 0}, {3, 63, 0, -1, 126}, {3, 64, 0, -1, 127},
        {3, 1, 0, -8, 127}, {3, 0, 0, -8, 0},
        {4, 8388608, 1, 0, 8388607}, {4, -8388609, 1, 0, -8388608}, {4, 16777215, 1, 1, 8388607},
        {4, 16777213, 1, 1, 8388606}, {4, -16777217, 1, 1, -8388608}, {4, INT32_MIN, 1, 31, -1},
        {4, 1073741824, 1, 31, 0}, {4, 1073741825, 1, 31, 1}, {4, INT32_MAX, 1, 31, 1}, {4, INT32_MIN, 1, 32, 0},
        {4, 1, 1, -22, 4194304}, {4, 2, 1, -22, 8388607}, {4, -2, 1, -22, -8388608}, {4, 1, 1, -23, 8388607},
        {4, -1, 1, -23, -8388608}, {4, 0, 1, -23, 0},
        {5, 16777216, 1, 0, 16777215}, {5, 4294967295LL, 1, 8, 16777215}, {5, 4294967168LL, 1, 8, 16777215},
        {5, 4294967295LL, 1, 16, 65536}, {5, 4294934528LL, 1, 16, 65536}, {5, 98304, 1, 16, 2}, {5, 163840, 1, 16, 2},
        {5, 3221225472LL, 1, 31, 2}, {5, 2147483648LL, 1, 31, 1}, {5, 1073741824, 1, 31, 0},
        // At 32 the quotient still rounds: above 2^31 to 1, 2^31 itself (one half) to 0.
        {5, 4294967295LL, 1, 32, 1}, {5, 2147483649LL, 1, 32, 1}, {5, 2147483648LL, 1, 32, 0},
        {5, 4294967295LL, 1, 33, 0}, {5, 65535, 1, -8, 16776960}, {5, 65536, 1, -8, 16777215}, {5, 1, 1, -24, 16777215},
        {5, 0, 1, -24, 0},
    };
    for (const auto& c : cases) {
        int64_t got = 0;
        switch (c.fn) {
        case 0: {
            const int16_t x = int16_t(c.x);
            // Left without a value on purpose of the flow below: it is read only after the status
            // was found to be StatusOk, as a failing ASSERT returns.
            int8_t d;
            ASSERT_EQ(zylsConvert_16s8s_Sfs(&x, &d, 1, c.mode, c.sf), StatusOk);
            got = d;
            break;
        }
        case 1: {
            const int32_t x = int32_t(c.x);
            int16_t d;
            // The mode column is not passed on: this conversion has no such parameter, and its
            // rows carry mode 1, which matches its rounding.
            ASSERT_EQ(zylsConvert_32s16s_Sfs(&x, &d, 1, c.sf), StatusOk);
            got = d;
            break;
        }
        case 2: {
            int32_t d;
            // The table value is already of the source type, so its address is used directly.
            ASSERT_EQ(zylsConvert_64s32s_Sfs(&c.x, &d, 1, c.mode, c.sf), StatusOk);
            got = d;
            break;
        }
        case 3: {
            const uint8_t x = uint8_t(c.x);
            int8_t d;
            ASSERT_EQ(zylsConvert_8u8s_Sfs(&x, &d, 1, c.mode, c.sf), StatusOk);
            got = d;
            break;
        }
        case 4: {
            const int32_t x = int32_t(c.x);
            // The fourth byte is a marker: a store of a whole 32-bit word instead of three bytes
            // would overwrite 0xEE.
            uint8_t d[4] = {0, 0, 0, 0xEE};
            ASSERT_EQ(zylsConvert_32s24s_Sfs(&x, d, 1, c.sf), StatusOk);
            ASSERT_EQ(d[3], 0xEE);
            got = read24(d, 0, true);
            break;
        }
        case 5: {
            const uint32_t x = uint32_t(c.x);
            uint8_t d[4] = {0, 0, 0, 0xEE};
            ASSERT_EQ(zylsConvert_32u24u_Sfs(&x, d, 1, c.sf), StatusOk);
            ASSERT_EQ(d[3], 0xEE);
            // Read without sign extension, so 16777215 does not come back as -1.
            got = read24(d, 0, false);
            break;
        }
        }
        EXPECT_EQ(got, c.want) << "fn " << c.fn << " x " << c.x << " mode " << c.mode << " sf " << c.sf;
    }
}

TEST(ConvertIntToInt, ZeroBandWritesZerosWithoutReading)
{
    // A source of NaN-like garbage is never read in the zero band: zeros
    // whatever it holds.
    std::vector<int16_t> s(100, -32768);
    // Filled with 5 so that the zeros must really be written; returning early without touching the
    // destination would fail.
    std::vector<int8_t> d(100, 5);
    ASSERT_EQ(zylsConvert_16s8s_Sfs(s.data(), d.data(), 100, 2, 18), StatusOk);
    EXPECT_EQ(d, std::vector<int8_t>(100, 0));
    std::vector<uint32_t> u(10, 0xFFFFFFFF);
    // Ten elements take 30 bytes, and the last byte keeps its 9 unless the zero fill runs one too
    // far. At factor 33 even 0xFFFFFFFF is below one half.
    std::vector<uint8_t> b(31, 9);
    ASSERT_EQ(zylsConvert_32u24u_Sfs(u.data(), b.data(), 10, 33), StatusOk);
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 30), std::vector<uint8_t>(30, 0));
    EXPECT_EQ(b[30], 9);
}

TEST(Convert24, Reading)
{
    // Exact-size sources: a read past 3 * len bytes is caught by the
    // address sanitizer build.
    for (int len : zyltest::kernelLengths<int32_t>()) {
        // There is no slack behind the last element, so a kernel that loads a full register there
        // reads outside the vector.
        std::vector<uint8_t> src(3 * size_t(len));
        for (auto& b : src)
            b = uint8_t(zyltest::rng()());
        for (size_t off : {size_t(0), size_t(4), size_t(12)}) {
            Guarded<int32_t> s(len, off);
            Guarded<uint32_t> u(len, off);
            Guarded<float> fs(len, off), fu(len, off);
            ASSERT_EQ(zylsConvert_24s32s(src.data(), s.p, len), StatusOk);
            ASSERT_EQ(zylsConvert_24u32u(src.data(), u.p, len), StatusOk);
            ASSERT_EQ(zylsConvert_24s32f(src.data(), fs.p, len), StatusOk);
            ASSERT_EQ(zylsConvert_24u32f(src.data(), fu.p, len), StatusOk);
            for (int i = 0; i < len; ++i) {
                // The same three bytes serve as reference for all four conversions, once with and
                // once without sign extension.
                const int64_t vs = read24(src.data(), i, true), vu = read24(src.data(), i, false);
                ASSERT_EQ(s.p[i], vs) << len;
                ASSERT_EQ(u.p[i], uint32_t(vu)) << len;
                // A 24-bit integer fits the significand of a float, so no rounding is involved and
                // the comparison is exact.
                ASSERT_EQ(fs.p[i], float(vs)) << len;
                ASSERT_EQ(fu.p[i], float(vu)) << len;
            }
            ASSERT_TRUE(s.guardsIntact() && u.guardsIntact() && fs.guardsIntact() && fu.guardsIntact()) << len;
        }
    }
    // The first three elements cover the sign limits: FF FF 7F is 8388607, 00 00 80 is -8388608 or
    // 8388608 depending on the signedness, and FF FF FF is -1 or 16777215.
    const uint8_t bytes[15] = {0xFF, 0xFF, 0x7F, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0x01, 0x02, 0x03, 0, 0, 0};
    int32_t s[5];
    uint32_t u[5];
    float f[5];
    ASSERT_EQ(zylsConvert_24s32s(bytes, s, 5), StatusOk);
    ASSERT_EQ(zylsConvert_24u32u(bytes, u, 5), StatusOk);
    ASSERT_EQ(zylsConvert_24s32f(bytes, f, 5), StatusOk);
    EXPECT_EQ(s[0], 8388607);
    EXPECT_EQ(s[1], -8388608);
    EXPECT_EQ(u[1], 8388608u);
    EXPECT_EQ(s[2], -1);
    EXPECT_EQ(u[2], 16777215u);
    EXPECT_EQ(s[3], 197121);
    EXPECT_EQ(f[1], -8388608.0f);
}
