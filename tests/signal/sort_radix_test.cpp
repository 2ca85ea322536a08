// Radix sorts in place and radix index sorts: against std::stable_sort on
// the key order (the IEEE total order for floats), in buffers of exactly
// the reported size at odd addresses; the size queries and their limits.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <vector>

using zyltest::Guarded;
using zyltest::rng;

namespace {

// Ascending sort key of an element: unsigned order of the key is the order
// wanted (signed: sign bit flipped; floats: the total order).
template <class T>
auto keyOf(T x)
{
    // A one-byte element is its own key: the tests here use uint8_t as the only type of this size,
    // so no sign bit has to be moved.
    if constexpr (sizeof(T) == 1) {
        return uint8_t(x);
    } else {
        using U = std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>;
        // The bits are copied out with memcpy rather than converted, so that -0.0 and the payload
        // of a NaN survive into the key.
        U b;
        std::memcpy(&b, &x, sizeof(T));
        // The outer U cast brings the value back to the key's width, because uint16_t operands are
        // promoted to int in shifts, XOR and complement. The casts on the returned keys do the
        // same job.
        constexpr U sign = U(U(1) << (sizeof(T) * 8 - 1));
        // Negative floats grow in magnitude as their bits grow, so complementing them reverses
        // their order and clears the top bit; for the rest, setting the top bit is enough. With
        // float, -1.0 (0xBF800000) becomes 0x407FFFFF, -0.0 becomes 0x7FFFFFFF, +0.0 becomes
        // 0x80000000 and 1.0 becomes 0xBF800000, so unsigned comparison puts them in that order.
        // For int16_t, -1 becomes 0x7FFF and 0 becomes 0x8000.
        if constexpr (std::is_floating_point_v<T>)
            return U((b & sign) ? U(~b) : U(b ^ sign));
        else if constexpr (std::is_signed_v<T>)
            return U(b ^ sign);
        else
            return b;
    }
}

// Random elements: whole bit patterns (NaNs and infinities among the
// floats), or few distinct values.
template <class T>
std::vector<T> radixData(size_t n, int mode)
{
    std::vector<T> v(n);
    for (auto& x : v) {
        uint64_t r = rng()();
        // Mode 1 leaves only the bit patterns 0, 1 and 2 on a little-endian machine, so long
        // inputs are full of duplicates. Read as floats these are +0.0 and the two smallest
        // subnormals, which a sort must not flush to zero.
        if (mode == 1)
            r %= 3;
        else if (mode == 2 && std::is_floating_point_v<T>) {
            // Mode 2 picks from values at the edges of the float order. Integer types skip this
            // branch and get whole random patterns, as in mode 0. 1e-310 is subnormal as a double
            // and becomes 0.0 when converted to float.
            const double specials[] = {0.0, -0.0, 1.0, -1.0, INFINITY, -INFINITY, NAN, -NAN, 1e-310, -2.5};
            x = T(specials[r % 10]);
            continue;
        }
        std::memcpy(&x, &r, sizeof(T));
    }
    return v;
}

// Compares bytes because == would fail on equal NaNs and would accept -0.0 in place of +0.0. The
// size test comes first, so memcmp never reads past the shorter vector.
template <class T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

struct RadixCase {
    const char* name;
    DataTypeCode type;
    bool asc;
    bool large; // int64 form
};

template <class T>
using RadixFn = StatusCode (*)(T*, int32_t, uint8_t*);
template <class T>
using RadixFnL = StatusCode (*)(T*, int64_t, uint8_t*);

// The function type F is deduced, so one body serves both the int32 and the int64 length forms.
// The flag large has to match fn, since it selects which size query supplies the work buffer. The
// assertions leave only this function when they fail, so the calling test still goes on to its
// next type.
template <class T, class F>
void checkRadix(F fn, DataTypeCode type, bool asc, bool large)
{
    // Each length runs with each data mode. The longest, 70000, is above 65535, so with the three
    // values of mode 1 a single digit value can occur more often than a 16-bit counter could
    // record on larger inputs, and the total already exceeds that range.
    for (int mode : {0, 1, 2})
        for (size_t n : {1, 2, 3, 7, 8, 33, 255, 1000, 2049, 70000}) {
            auto v = radixData<T>(n, mode);
            auto ref = v;
            // keyOf maps different bit patterns to different keys, so elements with equal keys are
            // identical and there is exactly one correct result. That is why the whole array can
            // be compared bit for bit below.
            std::stable_sort(ref.begin(), ref.end(), [&](T a, T b) {
                return asc ? keyOf(a) < keyOf(b) : keyOf(a) > keyOf(b);
            });
            int64_t size = 0;
            if (large) {
                ASSERT_EQ(zylsSortRadixGetBufferSize_L(int64_t(n), type, &size), StatusOk);
            } else {
                // The int32 query writes through an int32_t pointer, so it needs a variable of its
                // own before the result is widened.
                int32_t s32 = 0;
                ASSERT_EQ(zylsSortRadixGetBufferSize(int32_t(n), type, &s32), StatusOk);
                size = s32;
            }
            // The buffer gets no slack beyond the reported size, so a query that answers too
            // little shows up in the guard check after the sort.
            Guarded<uint8_t> buf(size_t(size), 1);
            ASSERT_EQ(fn(v.data(), n, buf.p), StatusOk);
            ASSERT_TRUE(buf.guardsIntact());
            ASSERT_TRUE(sameBits(v, ref)) << "n " << n << " mode " << mode;
        }
}

// Each pair runs the same data modes and lengths in both directions; the last ten calls repeat the
// check through the int64 forms, which take their size from the _L query.
TEST(SortRadix, MatchesStableSortOnKeys)
{
    checkRadix<uint8_t>(zylsSortRadixAscend_8u_I, DataType8u, true, false);
    checkRadix<uint8_t>(zylsSortRadixDescend_8u_I, DataType8u, false, false);
    checkRadix<uint16_t>(zylsSortRadixAscend_16u_I, DataType16u, true, false);
    checkRadix<uint16_t>(zylsSortRadixDescend_16u_I, DataType16u, false, false);
    checkRadix<int16_t>(zylsSortRadixAscend_16s_I, DataType16s, true, false);
    checkRadix<int16_t>(zylsSortRadixDescend_16s_I, DataType16s, false, false);
    checkRadix<uint32_t>(zylsSortRadixAscend_32u_I, DataType32u, true, false);
    checkRadix<uint32_t>(zylsSortRadixDescend_32u_I, DataType32u, false, false);
    checkRadix<int32_t>(zylsSortRadixAscend_32s_I, DataType32s, true, false);
    checkRadix<int32_t>(zylsSortRadixDescend_32s_I, DataType32s, false, false);
    checkRadix<float>(zylsSortRadixAscend_32f_I, DataType32f, true, false);
    checkRadix<float>(zylsSortRadixDescend_32f_I, DataType32f, false, false);
    checkRadix<uint64_t>(zylsSortRadixAscend_64u_I, DataType64u, true, false);
    checkRadix<uint64_t>(zylsSortRadixDescend_64u_I, DataType64u, false, false);
    checkRadix<int64_t>(zylsSortRadixAscend_64s_I, DataType64s, true, false);
    checkRadix<int64_t>(zylsSortRadixDescend_64s_I, DataType64s, false, false);
    checkRadix<double>(zylsSortRadixAscend_64f_I, DataType64f, true, false);
    checkRadix<double>(zylsSortRadixDescend_64f_I, DataType64f, false, false);
    checkRadix<int32_t>(zylsSortRadixAscend_32s_I_L, DataType32s, true, true);
    checkRadix<int32_t>(zylsSortRadixDescend_32s_I_L, DataType32s, false, true);
    checkRadix<float>(zylsSortRadixAscend_32f_I_L, DataType32f, true, true);
    checkRadix<float>(zylsSortRadixDescend_32f_I_L, DataType32f, false, true);
    checkRadix<uint64_t>(zylsSortRadixAscend_64u_I_L, DataType64u, true, true);
    checkRadix<uint64_t>(zylsSortRadixDescend_64u_I_L, DataType64u, false, true);
    checkRadix<int64_t>(zylsSortRadixAscend_64s_I_L, DataType64s, true, true);
    checkRadix<int64_t>(zylsSortRadixDescend_64s_I_L, DataType64s, false, true);
    checkRadix<double>(zylsSortRadixAscend_64f_I_L, DataType64f, true, true);
    checkRadix<double>(zylsSortRadixDescend_64f_I_L, DataType64f, false, true);
}

TEST(SortRadix, WorkedOrders)
{
    // One buffer serves all the sorts in this test. 100000 bytes is above 82384, the largest size
    // that the BufferSizes test expects for ten elements, and no array here has more than seven.
    std::vector<uint8_t> buf(100000);
    std::vector<float> f = {+0.0f, -0.0f, -1.0f};
    ASSERT_EQ(zylsSortRadixAscend_32f_I(f.data(), 3, buf.data()), StatusOk);
    // signbit is needed beside ==, because -0.0f == 0.0f holds and a swap of the two zeros would
    // otherwise pass unnoticed.
    EXPECT_TRUE(std::signbit(f[0]) && f[0] == -1.0f);
    EXPECT_TRUE(std::signbit(f[1]) && f[1] == 0.0f);
    EXPECT_TRUE(!std::signbit(f[2]) && f[2] == 0.0f);
    // This starts from the result of the ascending sort, so the input is -1, -0, +0 and the
    // descending sort has to reverse it completely.
    ASSERT_EQ(zylsSortRadixDescend_32f_I(f.data(), 3, buf.data()), StatusOk);
    EXPECT_TRUE(!std::signbit(f[0]) && f[0] == 0.0f);
    EXPECT_TRUE(std::signbit(f[1]) && f[2] == -1.0f);

    // NaNs keep their bits: the negative one first, the positive one last.
    const uint64_t negNaN = 0xFFF0000000000123ull, posNaN = 0x7FF8000000000001ull;
    std::vector<double> d = {1.0, INFINITY, 0.0, -INFINITY, -3.0};
    // The NaNs are placed and read back with memcpy, as bits. negNaN has its quiet bit clear, and
    // a floating-point operation on it could set that bit and spoil the exact comparison.
    d.resize(7);
    std::memcpy(&d[5], &negNaN, 8);
    std::memcpy(&d[6], &posNaN, 8);
    ASSERT_EQ(zylsSortRadixAscend_64f_I(d.data(), 7, buf.data()), StatusOk);
    uint64_t b0, b6;
    std::memcpy(&b0, &d[0], 8);
    std::memcpy(&b6, &d[6], 8);
    EXPECT_EQ(b0, negNaN);
    EXPECT_EQ(b6, posNaN);
    // The infinities sit just inside the NaNs, so the whole order is negNaN, -INFINITY, -3, 0, 1,
    // INFINITY, posNaN.
    EXPECT_EQ(d[1], -INFINITY);
    EXPECT_EQ(d[5], INFINITY);

    std::vector<uint8_t> b = {0, 255, 7, 7};
    ASSERT_EQ(zylsSortRadixDescend_8u_I(b.data(), 4, buf.data()), StatusOk);
    EXPECT_EQ(b, (std::vector<uint8_t>{255, 7, 7, 0}));

    // Keys that differ only in their top bits (the 10-bit top digit).
    std::vector<uint64_t> u = {1ull << 63, 3ull << 62, 1ull << 54, 0, 1ull << 62};
    // The top digit covers bits 54 to 63, so these keys have the digit values 512, 768, 1, 0 and
    // 256 while all their lower digits are zero. The order therefore rests on that last digit
    // alone.
    ASSERT_EQ(zylsSortRadixAscend_64u_I(u.data(), 5, buf.data()), StatusOk);
    EXPECT_EQ(u, (std::vector<uint64_t>{0, 1ull << 54, 1ull << 62, 1ull << 63, 3ull << 62}));

    // With the sign bit flipped the keys are 0xFFFF, 0x0000 and 0x8000, so the two extremes of the
    // type land at the ends of the key range.
    std::vector<int16_t> s = {32767, -32768, 0};
    ASSERT_EQ(zylsSortRadixAscend_16s_I(s.data(), 3, buf.data()), StatusOk);
    EXPECT_EQ(s, (std::vector<int16_t>{-32768, 0, 32767}));
}

// Pointers are checked before the length: a null buffer together with length 0 reports the null
// pointer.
TEST(SortRadix, ArgumentChecks)
{
    // 64 bytes would be too few for a real sort of these types. It is enough here because each
    // call that receives this buffer has to be refused.
    uint8_t buf[64];
    int64_t v[2] = {2, 1};
    EXPECT_EQ(zylsSortRadixAscend_64s_I(v, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsSortRadixAscend_64s_I(nullptr, 2, buf), StatusNullPointer);
    EXPECT_EQ(zylsSortRadixAscend_64s_I(v, -1, buf), StatusBadSize);
    EXPECT_EQ(zylsSortRadixDescend_32f_I_L(reinterpret_cast<float*>(v), 0, buf), StatusBadSize);
    EXPECT_EQ(zylsSortRadixAscend_8u_I(reinterpret_cast<uint8_t*>(v), -5, buf), StatusBadSize);
    EXPECT_EQ(v[0], 2);
}

// The expected sizes fit a fixed part plus room for one copy of the elements. For type 1 that is
// 1024 + 10 * 1 = 1034, for type 13 it is 20576 + 10 * 4 = 20616 and for type 15 it is 82304 + 10
// * 8 = 82384. A change to the digit layout changes the fixed parts and with them the limits
// tested below.
TEST(SortRadix, BufferSizes)
{
    struct Q {
        DataTypeCode type;
        int32_t size10;
    };
    for (Q q : {Q{1, 1034}, Q{5, 2132}, Q{7, 2132}, Q{9, 20616}, Q{11, 20616}, Q{13, 20616}, Q{15, 82384},
                Q{17, 82384}, Q{19, 41232}}) {
        int32_t s = -1;
        EXPECT_EQ(zylsSortRadixGetBufferSize(10, q.type, &s), StatusOk);
        EXPECT_EQ(s, q.size10) << q.type;
    }
    // The variable starts at -1 so that a written 0 can be told from an untouched output. An
    // unknown type stores 0, while a bad length leaves the output as it was.
    int32_t s = -1;
    EXPECT_EQ(zylsSortRadixGetBufferSize(10, 14, &s), StatusBadDataType);
    EXPECT_EQ(s, 0);
    s = -1;
    EXPECT_EQ(zylsSortRadixGetBufferSize(0, 13, &s), StatusBadSize);
    EXPECT_EQ(s, -1);
    EXPECT_EQ(zylsSortRadixGetBufferSize(10, 13, nullptr), StatusNullPointer);
    // All three arguments are wrong here, and the null pointer is the error reported.
    EXPECT_EQ(zylsSortRadixGetBufferSize(0, 99, nullptr), StatusNullPointer);

    // Sizes beyond the int32 answer are refused instead of wrapping.
    EXPECT_EQ(zylsSortRadixGetBufferSize(1 << 29, 15, &s), StatusSizeOverflow);
    // 2^30 elements of 4 bytes make 2^32, which is 0 in 32 bits; a wrapped sum would report only
    // the fixed part. The case before it reaches 2^32 as 2^29 * 8.
    EXPECT_EQ(zylsSortRadixGetBufferSize(1 << 30, 13, &s), StatusSizeOverflow);
    EXPECT_EQ(s, -1);
    // The exact limit for type 1: INT32_MAX - 1024 elements plus 1024 gives INT32_MAX, and one
    // more element no longer fits.
    EXPECT_EQ(zylsSortRadixGetBufferSize(INT32_MAX - 1024, 1, &s), StatusOk);
    EXPECT_EQ(s, INT32_MAX);
    EXPECT_EQ(zylsSortRadixGetBufferSize(INT32_MAX - 1023, 1, &s), StatusSizeOverflow);
    // The division rounds down to 268430311 elements, which need 268430311 * 8 + 41152 =
    // 2147483640 bytes. One more element makes 2147483648, just one above INT32_MAX.
    EXPECT_EQ(zylsSortRadixGetBufferSize((INT32_MAX - 41152) / 8, 19, &s), StatusOk);
    EXPECT_EQ(zylsSortRadixGetBufferSize((INT32_MAX - 41152) / 8 + 1, 19, &s), StatusSizeOverflow);

    int64_t l = -1;
    // The int64 forms have a larger fixed part for the same type: 41152 + 40 for type 13, against
    // 20576 + 40 in the int32 query.
    EXPECT_EQ(zylsSortRadixGetBufferSize_L(10, 13, &l), StatusOk);
    EXPECT_EQ(l, 41192);
    EXPECT_EQ(zylsSortRadixGetBufferSize_L(10, 11, &l), StatusOk);
    EXPECT_EQ(l, 41192);
    EXPECT_EQ(zylsSortRadixGetBufferSize_L(10, 19, &l), StatusOk);
    EXPECT_EQ(l, 82384);
    // Type 9 is accepted by the int32 query but not by this one, and the output is set to 0 as for
    // an unknown type.
    EXPECT_EQ(zylsSortRadixGetBufferSize_L(10, 9, &l), StatusBadDataType);
    EXPECT_EQ(l, 0);
    l = -1;
    // 2^61 elements of 8 bytes are 2^64 bytes, which wraps to 0 in 64 bits, so the limit has to be
    // tested before multiplying.
    EXPECT_EQ(zylsSortRadixGetBufferSize_L(int64_t(1) << 61, 15, &l), StatusLimitReached);
    EXPECT_EQ(l, -1);
    // Exactly 2^63 does not fit either; one element less does.
    const int64_t edge = (int64_t(1) << 60) - 10288;
    // 10288 * 8 is the fixed part 82304, so edge elements need exactly 2^63 bytes. With one
    // element less the size is 2^63 - 8, which equals INT64_MAX - 7.
    EXPECT_EQ(zylsSortRadixGetBufferSize_L(edge, 15, &l), StatusLimitReached);
    EXPECT_EQ(l, -1);
    EXPECT_EQ(zylsSortRadixGetBufferSize_L(edge - 1, 17, &l), StatusOk);
    EXPECT_EQ(l, INT64_MAX - 7);
    // For 4-byte elements this count gives 2^64 - 41152, and adding the fixed part 41152 would
    // wrap to exactly 0.
    EXPECT_EQ(zylsSortRadixGetBufferSize_L(((int64_t(1) << 62) - 10288), 13, &l), StatusLimitReached);
    EXPECT_EQ(zylsSortRadixGetBufferSize_L(0, 13, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsSortRadixGetBufferSize_L(-4, 13, &l), StatusBadSize);
}

// ---- radix index sorts -----------------------------------------------------------------------

template <class T, class X>
std::vector<X> stableOrder(const std::vector<T>& v, bool asc)
{
    // Builds the expected permutation: entry i is the position in v of the element that ranks
    // i-th.
    std::vector<X> idx(v.size());
    std::iota(idx.begin(), idx.end(), X(0));
    // Descending order uses > on the keys instead of reversing the ascending result, so equal keys
    // keep rising positions in both directions.
    std::stable_sort(idx.begin(), idx.end(), [&](X a, X b) {
        return asc ? keyOf(v[size_t(a)]) < keyOf(v[size_t(b)]) : keyOf(v[size_t(a)]) > keyOf(v[size_t(b)]);
    });
    return idx;
}

// The first int32_t is the signed distance in bytes from one element to the next, the second is
// the number of elements; the index array stands between them.
template <class T>
using IndexFn = StatusCode (*)(const T*, int32_t, int32_t*, int32_t, uint8_t*);

// Elements inside records of `rec` bytes (rec >= sizeof(T)), read forwards
// or backwards.
template <class T>
void checkRadixIndex(IndexFn<T> fn, DataTypeCode type, bool asc)
{
    for (int mode : {0, 1, 2})
        for (size_t n : {1, 2, 5, 64, 300, 5000})
            for (int rec : {int(sizeof(T)), 12, -int(sizeof(T)), -20}) {
                auto v = radixData<T>(n, mode);
                const size_t absRec = size_t(std::abs(rec));
                // The eight extra bytes give room for the one-byte shift in front and leave seven
                // bytes behind the last record. The 0xEE filler between elements would disturb the
                // order if it were read as part of a key.
                std::vector<uint8_t> records(n * absRec + 8, 0xEE);
                for (size_t k = 0; k < n; ++k) {
                    // Element k is always v[k] in the order the sort reads it, whatever the
                    // direction, so stableOrder needs no knowledge of the stride. With n = 5 and
                    // rec = -20, element 0 goes to slot 4 at byte 81, and element 1 lies 20 bytes
                    // lower at byte 61.
                    const size_t slot = rec > 0 ? k : n - 1 - k;
                    std::memcpy(records.data() + 1 + slot * absRec, &v[k], sizeof(T));
                }
                const uint8_t* first = records.data() + 1 + (rec > 0 ? 0 : (n - 1) * absRec);
                int32_t size = 0;
                ASSERT_EQ(zylsSortRadixIndexGetBufferSize(int32_t(n), type, &size), StatusOk);
                Guarded<uint8_t> buf(size_t(size), 3);
                // -1 is not a valid position, so an entry the sort fails to write cannot match the
                // expected order.
                std::vector<int32_t> idx(n, -1);
                const auto before = records;
                ASSERT_EQ(fn(reinterpret_cast<const T*>(first), rec, idx.data(), int32_t(n), buf.p), StatusOk);
                ASSERT_TRUE(buf.guardsIntact());
                // The source is only read by an index sort, so the records must come back
                // unchanged, filler included.
                ASSERT_EQ(records, before);
                ASSERT_EQ(idx, (stableOrder<T, int32_t>(v, asc))) << "n " << n << " rec " << rec;
            }
}

TEST(SortRadixIndex, MatchesStableOrder)
{
    checkRadixIndex<uint8_t>(zylsSortRadixIndexAscend_8u, DataType8u, true);
    checkRadixIndex<uint8_t>(zylsSortRadixIndexDescend_8u, DataType8u, false);
    checkRadixIndex<uint16_t>(zylsSortRadixIndexAscend_16u, DataType16u, true);
    checkRadixIndex<uint16_t>(zylsSortRadixIndexDescend_16u, DataType16u, false);
    checkRadixIndex<int16_t>(zylsSortRadixIndexAscend_16s, DataType16s, true);
    checkRadixIndex<int16_t>(zylsSortRadixIndexDescend_16s, DataType16s, false);
    checkRadixIndex<uint32_t>(zylsSortRadixIndexAscend_32u, DataType32u, true);
    checkRadixIndex<uint32_t>(zylsSortRadixIndexDescend_32u, DataType32u, false);
    checkRadixIndex<int32_t>(zylsSortRadixIndexAscend_32s, DataType32s, true);
    checkRadixIndex<int32_t>(zylsSortRadixIndexDescend_32s, DataType32s, false);
    checkRadixIndex<float>(zylsSortRadixIndexAscend_32f, DataType32f, true);
    checkRadixIndex<float>(zylsSortRadixIndexDescend_32f, DataType32f, false);
    checkRadixIndex<uint64_t>(zylsSortRadixIndexAscend_64u, DataType64u, true);
    checkRadixIndex<uint64_t>(zylsSortRadixIndexDescend_64u, DataType64u, false);
    checkRadixIndex<int64_t>(zylsSortRadixIndexAscend_64s, DataType64s, true);
    checkRadixIndex<int64_t>(zylsSortRadixIndexDescend_64s, DataType64s, false);
    checkRadixIndex<double>(zylsSortRadixIndexAscend_64f, DataType64f, true);
    checkRadixIndex<double>(zylsSortRadixIndexDescend_64f, DataType64f, false);
}

// Meant for 8-byte element types, because the stride passed to fn is fixed at 8 bytes, which makes
// the elements adjacent.
template <class T>
void checkRadixIndexL(StatusCode (*fn)(const T*, int64_t, int64_t*, int64_t, uint8_t*), DataTypeCode type, bool asc)
{
    for (size_t n : {1, 3, 4000}) {
        // The parity of n selects the data: lengths 1 and 3 use mode 1 with few distinct values,
        // length 4000 uses whole random patterns.
        auto v = radixData<T>(n, int(n % 2));
        int64_t size = 0;
        ASSERT_EQ(zylsSortRadixIndexGetBufferSize_L(int64_t(n), type, &size), StatusOk);
        Guarded<uint8_t> buf(size_t(size), 5);
        std::vector<int64_t> idx(n, -1);
        ASSERT_EQ(fn(v.data(), 8, idx.data(), int64_t(n), buf.p), StatusOk);
        ASSERT_TRUE(buf.guardsIntact());
        ASSERT_EQ(idx, (stableOrder<T, int64_t>(v, asc)));
    }
}

TEST(SortRadixIndex, LargeForms)
{
    checkRadixIndexL<uint64_t>(zylsSortRadixIndexAscend_64u_L, DataType64u, true);
    checkRadixIndexL<uint64_t>(zylsSortRadixIndexDescend_64u_L, DataType64u, false);
    checkRadixIndexL<int64_t>(zylsSortRadixIndexAscend_64s_L, DataType64s, true);
    checkRadixIndexL<int64_t>(zylsSortRadixIndexDescend_64s_L, DataType64s, false);
}

TEST(SortRadixIndex, WorkedCases)
{
    std::vector<uint8_t> buf(50000);
    int32_t idx[4];
    const int32_t s[3] = {5, 7, 5};
    // The 7 comes first, then the two 5s by rising position. Reversing an ascending result {0, 2,
    // 1} would give {1, 2, 0} instead.
    ASSERT_EQ(zylsSortRadixIndexDescend_32s(s, 4, idx, 3, buf.data()), StatusOk);
    EXPECT_EQ(std::vector<int32_t>(idx, idx + 3), (std::vector<int32_t>{1, 0, 2}));
    const float f[4] = {+0.0f, -0.0f, NAN, -INFINITY};
    ASSERT_EQ(zylsSortRadixIndexAscend_32f(f, 4, idx, 4, buf.data()), StatusOk);
    // -INFINITY at 3 is followed by -0.0 at 1, +0.0 at 0 and the positive NaN at 2, so the zeros
    // are told apart here too.
    EXPECT_EQ(std::vector<int32_t>(idx, idx + 4), (std::vector<int32_t>{3, 1, 0, 2}));
    // All equal: the identity, in both directions.
    const uint16_t e[4] = {9, 9, 9, 9};
    ASSERT_EQ(zylsSortRadixIndexDescend_16u(e, 2, idx, 4, buf.data()), StatusOk);
    EXPECT_EQ(std::vector<int32_t>(idx, idx + 4), (std::vector<int32_t>{0, 1, 2, 3}));
    const int32_t one = 42;
    // A single element needs no ordering, but its index still has to be written.
    ASSERT_EQ(zylsSortRadixIndexAscend_32s(&one, 4, idx, 1, buf.data()), StatusOk);
    EXPECT_EQ(idx[0], 0);
}

// Positions times stride beyond 2^31 bytes: four elements 2^30 bytes apart,
// in address space reserved without backing (only the touched pages exist).
TEST(SortRadixIndex, OffsetsBeyond31Bits)
{
    // The last element starts at 3 * 2^30, and the additional 4096 bytes hold it, including the
    // 8-byte read made there by the second sort.
    const size_t span = (size_t(3) << 30) + 4096;
    void* mem = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mem == MAP_FAILED)
        GTEST_SKIP() << "no address space";
    uint8_t* base = static_cast<uint8_t*>(mem);
    // The stride 2^30 fits in int32_t, but element 2 already lies at 2^31 and element 3 at
    // 3221225472, so the offset must be computed in 64 bits.
    const uint32_t vals[4] = {30, 10, 40, 20};
    for (int k = 0; k < 4; ++k)
        std::memcpy(base + (size_t(k) << 30), &vals[k], 4);
    // The fixed part 41152 plus 4 bytes for each of the four indices, which follows the sizes
    // expected in BufferSizes for 8-byte elements.
    std::vector<uint8_t> buf(41152 + 16);
    int32_t idx[4];
    ASSERT_EQ(zylsSortRadixIndexAscend_32u(reinterpret_cast<const uint32_t*>(base), 1 << 30, idx, 4, buf.data()),
              StatusOk);
    EXPECT_EQ(std::vector<int32_t>(idx, idx + 4), (std::vector<int32_t>{1, 3, 0, 2}));
    // Backwards from the last element.
    ASSERT_EQ(zylsSortRadixIndexDescend_64f(reinterpret_cast<const double*>(base + (size_t(3) << 30)), -(1 << 30),
                                            idx, 4, buf.data()),
              StatusOk);
    // Read backwards the values are 20, 40, 10, 30. Each is seen as a double whose other four
    // bytes are zero from the fresh mapping, so it is a tiny positive subnormal and ranks as the
    // integers do: 40 at 1, 30 at 3, 20 at 0, 10 at 2.
    EXPECT_EQ(std::vector<int32_t>(idx, idx + 4), (std::vector<int32_t>{1, 3, 0, 2}));
    munmap(mem, span);
}

TEST(SortRadixIndex, ArgumentChecks)
{
    uint8_t buf[2000];
    int32_t idx[3] = {-1, -1, -1};
    const int16_t v[3] = {1, 2, 3};
    // As with the in-place sorts, a null pointer is reported ahead of a bad length.
    EXPECT_EQ(zylsSortRadixIndexAscend_16s(v, 2, idx, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsSortRadixIndexAscend_16s(v, 2, nullptr, 3, buf), StatusNullPointer);
    EXPECT_EQ(zylsSortRadixIndexAscend_16s(nullptr, 2, idx, 3, buf), StatusNullPointer);
    EXPECT_EQ(zylsSortRadixIndexAscend_16s(v, 2, idx, 0, buf), StatusBadSize);
    // The stride must be at least the element size in magnitude, so 1 and -1 are both refused for
    // two-byte elements and 0 is refused even for bytes.
    EXPECT_EQ(zylsSortRadixIndexAscend_16s(v, 1, idx, 3, buf), StatusBadSize);
    EXPECT_EQ(zylsSortRadixIndexDescend_16u(reinterpret_cast<const uint16_t*>(v), -1, idx, 3, buf), StatusBadSize);
    const uint8_t b[3] = {3, 1, 2};
    EXPECT_EQ(zylsSortRadixIndexAscend_8u(b, 0, idx, 3, buf), StatusBadSize);
    EXPECT_EQ(idx[0], -1);
    // Stride -1 is valid for bytes. Starting at the last one, the elements read are 2, 1, 3, which
    // gives the order {1, 0, 2}.
    EXPECT_EQ(zylsSortRadixIndexAscend_8u(b + 2, -1, idx, 3, buf), StatusOk);
    EXPECT_EQ(std::vector<int32_t>(idx, idx + 3), (std::vector<int32_t>{1, 0, 2}));
    int64_t idxL[2];
    const uint64_t u[2] = {2, 1};
    EXPECT_EQ(zylsSortRadixIndexAscend_64u_L(u, 7, idxL, 2, buf), StatusBadSize);
    // INT64_MIN has no positive counterpart in int64_t, so a stride check must not depend on
    // simply negating it. The length 0 is a size error as well.
    EXPECT_EQ(zylsSortRadixIndexAscend_64u_L(u, INT64_MIN, idxL, 0, buf), StatusBadSize);
}

// The part that grows is one index per element and not one element: 4 bytes each in the int32
// form, even for 8-byte types. Type 19 with three elements needs 41152 + 3 * 4 = 41164.
TEST(SortRadixIndex, BufferSizes)
{
    int32_t s = -1;
    EXPECT_EQ(zylsSortRadixIndexGetBufferSize(10, 13, &s), StatusOk);
    EXPECT_EQ(s, 20616);
    EXPECT_EQ(zylsSortRadixIndexGetBufferSize(1, 1, &s), StatusOk);
    EXPECT_EQ(s, 1060);
    EXPECT_EQ(zylsSortRadixIndexGetBufferSize(3, 7, &s), StatusOk);
    EXPECT_EQ(s, 2124);
    EXPECT_EQ(zylsSortRadixIndexGetBufferSize(3, 19, &s), StatusOk);
    EXPECT_EQ(s, 41164);
    EXPECT_EQ(zylsSortRadixIndexGetBufferSize(10, 14, &s), StatusBadDataType);
    EXPECT_EQ(s, 0);
    s = -1;
    // Both the length and the type are wrong, and the length is reported. The output then stays at
    // -1, where a bad type alone would have stored 0.
    EXPECT_EQ(zylsSortRadixIndexGetBufferSize(0, 14, &s), StatusBadSize);
    EXPECT_EQ(zylsSortRadixIndexGetBufferSize(1 << 29, 13, &s), StatusSizeOverflow);
    EXPECT_EQ(s, -1);
    // 536860623 indices need 2147483644 bytes with the fixed part, and one more brings the sum to
    // 2^31.
    EXPECT_EQ(zylsSortRadixIndexGetBufferSize((INT32_MAX - 41152) / 4, 17, &s), StatusOk);
    EXPECT_EQ(zylsSortRadixIndexGetBufferSize((INT32_MAX - 41152) / 4 + 1, 17, &s), StatusSizeOverflow);
    EXPECT_EQ(zylsSortRadixIndexGetBufferSize(5, 13, nullptr), StatusNullPointer);

    int64_t l = -1;
    EXPECT_EQ(zylsSortRadixIndexGetBufferSize_L(10, 15, &l), StatusOk);
    EXPECT_EQ(l, 82384);
    EXPECT_EQ(zylsSortRadixIndexGetBufferSize_L(10, 13, &l), StatusBadDataType);
    EXPECT_EQ(l, 0);
    l = -1;
    EXPECT_EQ(zylsSortRadixIndexGetBufferSize_L(int64_t(1) << 60, 15, &l), StatusLimitReached);
    // In the int64 form an index takes 8 bytes, so the limit is the same as for in-place sorts of
    // 8-byte elements: this count needs 2^63 bytes, and one less gives INT64_MAX - 7.
    EXPECT_EQ(zylsSortRadixIndexGetBufferSize_L((int64_t(1) << 60) - 10288, 17, &l), StatusLimitReached);
    EXPECT_EQ(l, -1);
    EXPECT_EQ(zylsSortRadixIndexGetBufferSize_L((int64_t(1) << 60) - 10289, 17, &l), StatusOk);
    EXPECT_EQ(l, INT64_MAX - 7);
}

} // namespace
