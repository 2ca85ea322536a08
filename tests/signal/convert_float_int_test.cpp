// Floating point to integer conversions against an extended-precision
// reference: x * 2^-sf formed exactly in long double, rounded by truncl,
// roundevenl or roundl, clamped.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using zyltest::Guarded;
using zyltest::rng;

namespace {

// A conversion seen through one signature: source, destination bytes,
// length, mode, scale factor.
template <class F>
struct Conv {
    // Doubles as the lookup key: the Examples test finds the conversion for a row by comparing
    // this string, so names must stay unique across both tables.
    const char* name;
    // The destination is passed as bytes whatever its element type, so one set of checks serves
    // all widths. The callable casts back to the real type, so the pointer must be aligned for
    // that type except in the packed forms.
    std::function<StatusCode(const F*, uint8_t*, int32_t, int, int)> run;
    int bytes;      // destination element size (3 for the packed forms)
    bool isSigned;
    // Saturation bounds of the destination. The reference clamps to them and the input generator
    // scales them back into source values.
    int64_t lo, hi;
    int64_t nan01, nanOther; // what NaN gives in modes 0 and 1, and in the others
    bool refusesOtherModes;  // modes beyond 0, 1, 2 are StatusBadMode
    bool nearestOnly;        // no mode argument: ties to even
};

// Wraps a typed conversion with a mode argument. Element size, signedness and bounds follow from
// T, so only the NaN results and the handling of other modes have to be stated at the call.
template <class F, class T>
Conv<F> withMode(const char* name, StatusCode (*fn)(const F*, T*, int32_t, RoundModeCode, int32_t), int64_t nan01,
                 int64_t nanOther, bool refuses)
{
    return {name,
            [fn](const F* s, uint8_t* d, int32_t n, int mode, int sf) { return fn(s, reinterpret_cast<T*>(d), n, mode, sf); },
            int(sizeof(T)), std::is_signed_v<T>, int64_t(std::numeric_limits<T>::min()), int64_t(std::numeric_limits<T>::max()),
            nan01, nanOther, refuses, false};
}

// Wraps a 24-bit conversion. No C++ type describes these elements, so size and bounds are written
// out: -2^23 to 2^23 - 1 when signed, 0 to 2^24 - 1 when unsigned. The lambda drops the mode it is
// given, and the final true makes the reference ignore it as well.
template <class F>
Conv<F> packed(const char* name, StatusCode (*fn)(const F*, uint8_t*, int32_t, int32_t), bool isSigned)
{
    return {name, [fn](const F* s, uint8_t* d, int32_t n, int, int sf) { return fn(s, d, n, sf); }, 3, isSigned,
            isSigned ? -8388608 : 0, isSigned ? 8388607 : 16777215,
            // NaN gives the lower bound.
            isSigned ? -8388608 : 0, isSigned ? -8388608 : 0, false, true};
}

std::vector<Conv<float>> floatConversions()
{
    // The two numbers after each function are the NaN results for modes 0 and 1 and for the
    // others. In single precision they agree within a row, but they differ between rows: 32f16s
    // gives -32768 where 32f8s gives 0.
    return {withMode<float, int8_t>("32f8s", zylsConvert_32f8s_Sfs, 0, 0, true),
            withMode<float, uint8_t>("32f8u", zylsConvert_32f8u_Sfs, 0, 0, true),
            withMode<float, int16_t>("32f16s", zylsConvert_32f16s_Sfs, -32768, -32768, false),
            withMode<float, uint16_t>("32f16u", zylsConvert_32f16u_Sfs, 0, 0, false),
            withMode<float, int32_t>("32f32s", zylsConvert_32f32s_Sfs, 0, 0, true),
            packed<float>("32f24s", zylsConvert_32f24s_Sfs, true),
            packed<float>("32f24u", zylsConvert_32f24u_Sfs, false)};
}

std::vector<Conv<double>> doubleConversions()
{
    // Built by hand because this function takes an unsigned count, which does not match the
    // pointer type withMode expects. The int length is converted on the way in.
    auto c64 = Conv<double>{"64f64s",
                            [](const double* s, uint8_t* d, int32_t n, int mode, int sf) {
                                return zylsConvert_64f64s_Sfs(s, reinterpret_cast<int64_t*>(d), uint32_t(n), mode, sf);
                            },
                            8, true, INT64_MIN, INT64_MAX, 0, 0, true, false};
    // Here the NaN result can depend on the mode: the 8 and 16 bit forms give the lower bound in
    // modes 0 and 1 and the upper bound in the others, while the 32 and 64 bit forms give 0.
    return {withMode<double, int8_t>("64f8s", zylsConvert_64f8s_Sfs, -128, 127, false),
            withMode<double, uint8_t>("64f8u", zylsConvert_64f8u_Sfs, 0, 255, false),
            withMode<double, int16_t>("64f16s", zylsConvert_64f16s_Sfs, -32768, 32767, false),
            withMode<double, uint16_t>("64f16u", zylsConvert_64f16u_Sfs, 0, 65535, false),
            withMode<double, int32_t>("64f32s", zylsConvert_64f32s_Sfs, 0, 0, true), c64};
}

// Reads element i as a 64-bit integer, so that all destination types compare against one kind of
// expected value. It copies bytes rather than dereferencing a typed pointer because packed
// elements have no natural alignment.
template <class F>
int64_t decode(const Conv<F>& c, const uint8_t* d, size_t i)
{
    const uint8_t* p = d + i * c.bytes;
    uint64_t u = 0;
    // The bytes land in the low end of the zeroed u on a little-endian machine, so an unsigned
    // element needs no further work.
    std::memcpy(&u, p, c.bytes);
    if (c.isSigned && c.bytes < 8) {
        // Sign extension: the element's top bit is moved to bit 63 and shifted back
        // arithmetically. For three bytes the shift is 40, so FF FF FF becomes -1 and 00 00 80
        // becomes -8388608.
        const int shift = 64 - 8 * c.bytes;
        return int64_t(u << shift) >> shift;
    }
    return int64_t(u);
}

template <class F>
int64_t reference(const Conv<F>& c, F x, int mode, int sf)
{
    // Replacing the mode before anything else reads it makes the packed forms round ties to even
    // and use nan01 under every mode in kModes.
    if (c.nearestOnly)
        mode = RoundNear;
    // NaN has to leave here: it compares false with both bounds below and would reach the integer
    // cast, which is undefined for it.
    if (std::isnan(x))
        return mode == RoundZero || mode == RoundNear ? c.nan01 : c.nanOther;
    // The clamp makes the negation defined, since -INT32_MIN does not fit an int. It does not
    // change any result: at 6000 even the largest double scales to about 2^-4976 and rounds to 0,
    // and at -6000 the smallest subnormal, 2^-1074, becomes 2^4926 and saturates. Both lie within
    // the x87 long double range, so the scaling is exact.
    const long double v = std::ldexp(static_cast<long double>(x), -std::clamp(sf, -6000, 6000));
    // Each mode other than RoundZero and RoundNear falls through to half away from zero, which
    // covers RoundFinancial and also values such as 3, 7 and -1 where a conversion accepts them.
    // For v = -2.5 the three branches give -2, -2 and -3.
    const long double r = mode == RoundZero ? std::trunc(v) : mode == RoundNear ? roundevenl(v) : std::round(v);
    // Both bounds are tested before the cast because converting an out-of-range long double to
    // int64_t is undefined. Infinities are caught here too.
    if (r <= static_cast<long double>(c.lo))
        return c.lo;
    if (r >= static_cast<long double>(c.hi))
        return c.hi;
    return static_cast<int64_t>(r);
}

// Values that decide roundings and saturations at scale factor sf: exact
// halves and their neighbours across the destination range and a little
// beyond, random values there, the bounds, specials and random patterns.
template <class F>
std::vector<F> inputsFor(const Conv<F>& c, int sf, size_t n)
{
    std::vector<F> v;
    // One step of the destination measured in source units, 2^sf. A value multiplied by it returns
    // to the original number once the conversion scales it by 2^-sf.
    const long double unit = std::ldexp(1.0L, std::clamp(sf, -6000, 6000));
    std::uniform_int_distribution<int64_t> k(std::max<int64_t>(c.lo, INT64_MIN / 4) * 2 - 6,
                                             std::min<int64_t>(c.hi, INT64_MAX / 4) * 2 + 6);
    std::uniform_int_distribution<int64_t> small(-12, 12);
    const F inf = std::numeric_limits<F>::infinity();
    // Three values are added per pass, so n is rounded up to a multiple of three, and 86 more
    // follow the loop: 9 scaled, 13 special and 64 random. The result is therefore longer than n,
    // and callers pass either their own length or the vector's size.
    while (v.size() < n) {
        const int64_t h = (v.size() % 3 == 0) ? small(rng()) : k(rng());
        // h counts half steps, so an odd h is a tie. With h = 5 and sf = 2, x is 2.5 * 4 = 10,
        // which scales back to 2.5; its two neighbours fall just below and just above the tie and
        // must round differently from it in some modes.
        const F x = static_cast<F>(static_cast<long double>(h) / 2 * unit);
        v.push_back(x);
        v.push_back(std::nextafter(x, inf));
        v.push_back(std::nextafter(x, -inf));
    }
    // These are multiplied by the unit, so they hit the bounds and the halves after scaling. When
    // the unit is too large or too small for F, the products turn into infinities or zeros, which
    // are valid inputs as well.
    for (long double b : {static_cast<long double>(c.lo), static_cast<long double>(c.hi), 0.0L, 0.5L, -0.5L,
                          0.49999999999999994L, -0.49999999999999994L, 1e30L, -1e30L})
        v.push_back(static_cast<F>(b * unit));
    // These are not scaled, so at a nonzero sf they test the extremes of the source type instead.
    // The value just below one half is there because adding 0.5 to it rounds up to 1, so a
    // conversion built as add-half-and-truncate would give 1 instead of 0.
    for (F s : {F(0), -F(0), inf, -inf, std::numeric_limits<F>::quiet_NaN(), -std::numeric_limits<F>::quiet_NaN(),
                std::numeric_limits<F>::signaling_NaN(), std::numeric_limits<F>::max(), -std::numeric_limits<F>::max(),
                std::numeric_limits<F>::denorm_min(), -std::numeric_limits<F>::denorm_min(), F(0.49999997f), F(2.4999998f)})
        v.push_back(s);
    for (int i = 0; i < 64; ++i) {
        uint64_t b = rng()();
        F x;
        // Raw bits reach exponents, subnormals and NaN payloads that arithmetic on ordinary
        // numbers seldom produces. For float, four of the eight bytes are used.
        std::memcpy(&x, &b, sizeof(F));
        v.push_back(x);
    }
    // Mixing matters for short lengths: a caller converting just the first few elements would
    // otherwise see the near-tie values and none of the specials. It also moves the specials
    // across vector lanes and tails.
    std::shuffle(v.begin(), v.end(), rng());
    return v;
}

// The last three are outside the named modes. They check that a conversion either refuses them or
// rounds half away from zero, as its table entry says.
const int kModes[] = {RoundZero, RoundNear, RoundFinancial, 3, 7, -1};

template <class F>
std::vector<int> scaleFactorsFor()
{
    // The values are dense where single precision changes behaviour: 2^-127 is already subnormal,
    // 2^128 is not representable, and from 129 on even FLT_MAX scales to less than one half. The
    // two int limits test the handling of sf itself, whose negation can overflow.
    std::vector<int> s = {0, 1, 2, 3, 5, 8, 15, 16, 23, 24, 31, 32, 33, 52, 62, 63, 64, 100, -1, -2, -5, -8, -15, -16,
                          -24, -31, -32, -63, -100, 126, 127, 128, 129, 130, 131, 200, -126, -127, -128, -129, -200,
                          -260, 1000, -1000, INT32_MAX, INT32_MIN};
    if constexpr (sizeof(F) == 8)
        for (int x : {1020, 1021, 1022, 1023, 1024, 1025, 1026, 1100, -1020, -1022, -1023, -1024, -1025, -1100, -1200, -2100})
            s.push_back(x);
    return s;
}

// Runs each scale factor and mode over one shared input set and compares element by element with
// the reference, after first settling whether the mode should be accepted at all.
template <class F>
void checkAgainstReference(const Conv<F>& c)
{
    for (int sf : scaleFactorsFor<F>()) {
        const auto in = inputsFor(c, sf, 600);
        const int n = int(in.size());
        for (int mode : kModes) {
            // The fill value lets the refusal branch below prove that a rejected call left the
            // destination untouched.
            std::vector<uint8_t> out(size_t(n) * c.bytes, 0xEE);
            const StatusCode st = c.run(in.data(), out.data(), n, mode, sf);
            const bool accepted = c.nearestOnly || !c.refusesOtherModes || (mode >= 0 && mode <= 2);
            if (!accepted) {
                ASSERT_EQ(st, StatusBadMode) << c.name << " mode " << mode;
                ASSERT_TRUE(std::all_of(out.begin(), out.end(), [](uint8_t b) { return b == 0xEE; }));
                continue;
            }
            ASSERT_EQ(st, StatusOk) << c.name;
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(decode(c, out.data(), i), reference(c, in[i], mode, sf))
                    << c.name << " mode " << mode << " sf " << sf << " x " << std::hexfloat << in[i];
        }
    }
}

} // namespace

TEST(ConvertFloatToInt, SinglePrecisionMatchesTheReference)
{
    for (const auto& c : floatConversions())
        checkAgainstReference(c);
}

TEST(ConvertFloatToInt, DoublePrecisionMatchesTheReference)
{
    for (const auto& c : doubleConversions())
        checkAgainstReference(c);
}

namespace {

// Uses a fixed scale factor of 2 and varies length and alignment instead. The separate run rounds
// half away and the in-place run rounds to even, so both roundings pass through the vector and
// tail paths, though the packed forms round to even in both.
template <class F>
void checkLengthsAndInPlace(const Conv<F>& c)
{
    for (int len : zyltest::kernelLengths<F>()) {
        // The vector is longer than len; just its first len elements are converted and compared.
        const auto in = inputsFor(c, 2, len);
        // Offsets that keep the elements aligned but not the vectors (any
        // byte for the packed destinations).
        const size_t align = c.bytes == 3 ? 1 : size_t(c.bytes);
        for (size_t k : {size_t(0), size_t(1), size_t(3), size_t(5)}) {
            // Separate destination with guard bytes.
            Guarded<uint8_t> out(size_t(len) * c.bytes, k * align);
            ASSERT_EQ(c.run(in.data(), out.p, len, RoundFinancial, 2), StatusOk);
            for (int i = 0; i < len; ++i)
                ASSERT_EQ(decode(c, out.p, i), reference(c, in[i], RoundFinancial, 2)) << c.name << " len " << len;
            ASSERT_TRUE(out.guardsIntact()) << c.name << " len " << len << " offset " << k;
            // In place, the source at the same odd offset.
            Guarded<uint8_t> io(size_t(len) * sizeof(F), k * sizeof(F));
            std::memcpy(io.p, in.data(), len * sizeof(F));
            ASSERT_EQ(c.run(reinterpret_cast<const F*>(io.p), io.p, len, RoundNear, 2), StatusOk);
            for (int i = 0; i < len; ++i)
                ASSERT_EQ(decode(c, io.p, i), reference(c, in[i], RoundNear, 2)) << c.name << " in place, len " << len;
            ASSERT_TRUE(io.guardsIntact()) << c.name << " in place, len " << len;
        }
    }
}

} // namespace

TEST(ConvertFloatToInt, LengthsAlignmentsAndInPlace)
{
    for (const auto& c : floatConversions())
        checkLengthsAndInPlace(c);
    for (const auto& c : doubleConversions())
        checkLengthsAndInPlace(c);
}

TEST(ConvertFloatToInt, IndependentOfTheCallersMxcsr)
{
    // Any rounding direction, the invalid-operation exception masked or not:
    // the same results, and with it unmasked no trap and no invalid flag
    // from NaN, infinite or out-of-range elements (no subnormal products, so
    // that flush-to-zero and denormals-are-zero have nothing to act on).
    const uint32_t saved = _mm_getcsr();
    for (const auto& c : floatConversions()) {
        for (int sf : {0, 3, -7, 20}) {
            auto in = inputsFor(c, sf, 300);
            in.erase(std::remove_if(in.begin(), in.end(), [](float x) { return std::fpclassify(x) == FP_SUBNORMAL; }),
                     in.end());
            // The smallest nonzero input left is 1e-20, and the largest factor, 20, scales it to
            // about 1e-26, far above the smallest normal float of about 1.2e-38. NaN fails the
            // comparison and stays in, as do the infinities.
            for (auto& x : in)
                if (std::fabs(x) < 1e-20f)
                    x = 0;
            const int n = int(in.size());
            for (int mode : {RoundZero, RoundNear, RoundFinancial}) {
                // want is produced under the caller's normal MXCSR and serves as the reference for
                // each altered setting below.
                std::vector<uint8_t> want(size_t(n) * c.bytes), got(size_t(n) * c.bytes);
                ASSERT_EQ(c.run(in.data(), want.data(), n, mode, sf), StatusOk);
                // 0x1F80 masks all six exceptions, and 0x1F00 leaves invalid-operation unmasked.
                // 0x2000, 0x4000 and 0x6000 select rounding down, up and toward zero, and 0x8040
                // turns on flush-to-zero and denormals-are-zero.
                for (uint32_t csr : {0x1F00u | 0x6000u, 0x1F00u | 0x2000u, 0x1F00u | 0x4000u | 0x8040u, 0x1F80u | 0x8040u}) {
                    _mm_setcsr(csr);
                    const StatusCode st = c.run(in.data(), got.data(), n, mode, sf);
                    const uint32_t after = _mm_getcsr();
                    // The register is restored before any assertion runs: a failing ASSERT returns
                    // at once, and its message formatting should not run with altered rounding or
                    // unmasked exceptions.
                    _mm_setcsr(saved);
                    ASSERT_EQ(st, StatusOk);
                    // The low six bits are sticky exception flags and may change. The rest, masks,
                    // rounding direction and flush bits, must come back exactly as the caller set
                    // them.
                    EXPECT_EQ(after & ~0x3Fu, csr) << c.name;
                    if (!(csr & 0x80)) { // unmasked: the flag would have trapped
                        EXPECT_EQ(after & 0x01u, 0u) << c.name << ": no invalid-operation flag";
                    }
                    ASSERT_EQ(got, want) << c.name << " MXCSR " << std::hex << csr;
                }
            }
        }
    }
}

TEST(ConvertFloatToInt, Examples)
{
    const float nanf = std::numeric_limits<float>::quiet_NaN(), inff = std::numeric_limits<float>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // x is a double so that one table serves both source types; it is narrowed to float for the
    // single precision rows.
    struct Case {
        const char* fn;
        double x;
        int mode, sf;
        int64_t want;
    };
    // Worked rows: 5.0 at sf 1 is 2.5, giving 2 in mode 1 and 3 in mode 2; 1.25 at sf -2 is 5.
    // 3e38 at sf 127, 128 and 129 is about 1.76, 0.88 and 0.44, giving 2, 1 and 0. 2^-149 at sf
    // -160 is 2^11 = 2048, which requires the subnormal input to survive the scaling.
    const Case cases[] = {
        {"32f16s", 2.7, 0, 0, 2},       {"32f16s", -2.7, 0, 0, -2},    {"32f16s", 2.5, 1, 0, 2},
        {"32f16s", 3.5, 1, 0, 4},       {"32f16s", -2.5, 1, 0, -2},    {"32f16s", 2.5, 2, 0, 3},
        {"32f16s", -2.5, 2, 0, -3},     {"32f16s", 2.5, 7, 0, 3},      {"32f16s", -2.5, 7, 0, -3},
        {"32f16s", 40000, 0, 0, 32767}, {"32f16s", -40000, 2, 0, -32768}, {"32f16s", inff, 1, 0, 32767},
        {"32f16s", -inff, 0, 0, -32768}, {"32f16s", nanf, 2, 0, -32768}, {"32f16s", 5.0, 1, 1, 2},
        {"32f16s", 5.0, 2, 1, 3},       {"32f16s", 1.25, 0, -2, 5},    {"32f16s", 2.4999998, 2, 0, 2},
        {"32f16u", -1.0, 2, 0, 0},      {"32f16u", nanf, 1, 0, 0},     {"32f16u", 65535.4, 1, 0, 65535},
        {"32f16u", 2.5, 2, 0, 3},       {"32f8u", -0.4, 2, 0, 0},      {"32f8u", 254.5, 2, 0, 255},
        {"32f8u", 300.0, 2, 0, 255},    {"32f8s", nanf, 1, 0, 0},      {"32f32s", nanf, 0, 0, 0},
        {"32f32s", 3.0e9, 1, 0, 2147483647}, {"32f32s", -3.0e9, 2, 0, INT32_MIN}, {"32f32s", 2147483520.0, 0, 0, 2147483520},
        {"32f32s", 0.49999997, 2, 0, 0}, {"64f16s", nan, 0, 0, -32768}, {"64f16s", nan, 1, 0, -32768},
        {"64f16s", nan, 2, 0, 32767},   {"64f16s", 2.5, 5, 0, 3},      {"64f8u", nan, 1, 0, 0},
        {"64f8u", nan, 2, 0, 255},      {"64f8s", nan, 2, 0, 127},     {"64f16u", nan, 1, 0, 0},
        {"64f32s", 20.0, 1, 3, 2},      {"64f32s", 28.0, 1, 3, 4},     {"64f32s", 20.0, 2, 3, 3},
        {"64f64s", 1.0e19, 1, 0, INT64_MAX}, {"64f64s", -1.0e19, 1, 0, INT64_MIN}, {"64f64s", 5.0, 2, 1, 3},
        // The exact value 1.5 - 2^-52 rounds half away from zero to 1.
        {"64f64s", 3 - 0x1p-51, 2, 1, 1},
        // Just below one half gives 0 in every form, also by half away.
        {"64f16s", 0.49999999999999994, 2, 0, 0}, {"64f8u", 0.49999999999999994, 2, 0, 0},
        {"64f8s", -0.49999999999999994, 7, 0, 0}, {"64f32s", 0.49999999999999994, 2, 0, 0},
        {"64f64s", 0.49999999999999994, 2, 0, 0}, {"64f64s", -0.5, 2, 0, -1},
        {"32f24s", 1.5, 1, 0, 2},       {"32f24s", -1.0, 1, 0, -1},    {"32f24s", 9.0e6, 1, 0, 8388607},
        {"32f24s", -9.0e6, 1, 0, -8388608}, {"32f24u", 2.5, 1, 0, 2},  {"32f24u", -5.0, 1, 0, 0},
        {"32f24u", 2.0e7, 1, 0, 16777215}, {"32f24s", 1e37, 1, 127, 0}, {"32f24s", 3e38, 1, 127, 2},
        {"32f24s", 1e20, 1, -200, 8388607}, {"32f16s", 3e38, 1, 127, 2}, {"32f16s", 3e38, 1, 128, 1},
        {"32f16s", 3e38, 1, 129, 0},    {"32f16s", 0x1p-149, 1, -160, 2048}, {"64f16s", 0x1p-1074, 1, -1080, 64},
    };
    const auto fc = floatConversions();
    const auto dc = doubleConversions();
    for (const auto& k : cases) {
        // Without this flag a row whose name matches no conversion would be skipped silently and
        // count as passed.
        bool found = false;
        for (const auto& c : fc) {
            if (std::string(c.name) != k.fn)
                continue;
            found = true;
            const float x = float(k.x);
            uint8_t out[8] = {};
            ASSERT_EQ(c.run(&x, out, 1, k.mode, k.sf), StatusOk) << k.fn;
            EXPECT_EQ(decode(c, out, 0), k.want) << k.fn << " " << k.x << " mode " << k.mode << " sf " << k.sf;
        }
        for (const auto& c : dc) {
            if (std::string(c.name) != k.fn)
                continue;
            found = true;
            uint8_t out[8] = {};
            ASSERT_EQ(c.run(&k.x, out, 1, k.mode, k.sf), StatusOk) << k.fn;
            EXPECT_EQ(decode(c, out, 0), k.want) << k.fn << " " << k.x << " mode " << k.mode << " sf " << k.sf;
        }
        ASSERT_TRUE(found) << k.fn;
    }
    // The packed forms write exactly their bytes.
    const float v[2] = {1.5f, -1.0f};
    uint8_t b[7] = {0, 0, 0, 0, 0, 0, 0x77};
    ASSERT_EQ(zylsConvert_32f24s_Sfs(v, b, 2, 0), StatusOk);
    // Little-endian triples: 1.5 ties to the even 2, stored as 02 00 00, and -1 is FF FF FF. The
    // seventh byte must keep 0x77, which a four-byte store of the last element would overwrite.
    const uint8_t want[7] = {0x02, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x77};
    EXPECT_EQ(std::memcmp(b, want, 7), 0);
}

TEST(ConvertFloatToInt, LargeInPlaceMatchesSeparate)
{
    std::vector<float> src(1000);
    // Values run from -18000.5 to 19212.25 and are exact in float. Doubled by scale factor -1 they
    // span -36001 to 38424.5, so both ends saturate, and each odd i gives a tie because the
    // doubled step is 74.5.
    for (int i = 0; i < 1000; ++i)
        src[i] = float(i * 37.25 - 18000.5);
    std::vector<int16_t> sep(1000);
    ASSERT_EQ(zylsConvert_32f16s_Sfs(src.data(), sep.data(), 1000, RoundFinancial, -1), StatusOk);
    std::vector<float> io = src;
    ASSERT_EQ(zylsConvert_32f16s_Sfs(io.data(), reinterpret_cast<int16_t*>(io.data()), 1000, RoundFinancial, -1), StatusOk);
    // 2000 bytes are the 1000 results; the rest of io still belongs to the float buffer and is not
    // compared.
    EXPECT_EQ(std::memcmp(io.data(), sep.data(), 2000), 0);
}

TEST(ConvertFloatToInt, ArgumentChecks)
{
    float f[2] = {1, 2};
    double g[2] = {1, 2};
    uint8_t d[16];
    std::memset(d, 0x5A, sizeof d);
    auto* d8 = reinterpret_cast<int8_t*>(d);
    auto* d16 = reinterpret_cast<int16_t*>(d);
    auto* d32 = reinterpret_cast<int32_t*>(d);
    auto* d64 = reinterpret_cast<int64_t*>(d);
    // Building the table makes the calls, in the order listed. Rows with several bad arguments fix
    // the order of the checks for 32f8s: a null pointer wins over a zero length, and a bad length
    // wins over a bad mode.
    const struct {
        StatusCode got, want;
    } cases[] = {
        {zylsConvert_32f8s_Sfs(nullptr, d8, 1, 0, 0), StatusNullPointer},
        {zylsConvert_32f8s_Sfs(f, nullptr, 0, 9, 0), StatusNullPointer},
        {zylsConvert_32f8s_Sfs(f, d8, 0, 9, 0), StatusBadSize},
        {zylsConvert_32f8s_Sfs(f, d8, 1, 3, 0), StatusBadMode},
        {zylsConvert_32f8u_Sfs(f, d, -1, 0, 0), StatusBadSize},
        {zylsConvert_32f8u_Sfs(f, d, 1, -1, 0), StatusBadMode},
        {zylsConvert_32f16s_Sfs(f, nullptr, 1, 0, 0), StatusNullPointer},
        {zylsConvert_32f16s_Sfs(f, d16, 0, 0, 0), StatusBadSize},
        {zylsConvert_32f16u_Sfs(nullptr, reinterpret_cast<uint16_t*>(d), 1, 0, 0), StatusNullPointer},
        {zylsConvert_32f16u_Sfs(f, reinterpret_cast<uint16_t*>(d), INT32_MIN, 0, 0), StatusBadSize},
        {zylsConvert_32f32s_Sfs(f, d32, 0, 0, 0), StatusBadSize},
        {zylsConvert_32f32s_Sfs(f, d32, 2, 4, 0), StatusBadMode},
        {zylsConvert_32f24s_Sfs(nullptr, d, 1, 0), StatusNullPointer},
        {zylsConvert_32f24s_Sfs(f, d, 0, 0), StatusBadSize},
        {zylsConvert_32f24u_Sfs(f, nullptr, 1, 0), StatusNullPointer},
        {zylsConvert_32f24u_Sfs(f, d, -3, 0), StatusBadSize},
        {zylsConvert_64f8s_Sfs(nullptr, d8, 1, 0, 0), StatusNullPointer},
        {zylsConvert_64f8s_Sfs(g, d8, 0, 0, 0), StatusBadSize},
        {zylsConvert_64f8u_Sfs(g, nullptr, 1, 0, 0), StatusNullPointer},
        {zylsConvert_64f16s_Sfs(g, d16, -1, 0, 0), StatusBadSize},
        {zylsConvert_64f16u_Sfs(g, nullptr, 1, 0, 0), StatusNullPointer},
        {zylsConvert_64f32s_Sfs(g, d32, 0, 9, 0), StatusBadSize},
        {zylsConvert_64f32s_Sfs(g, d32, 1, 9, 0), StatusBadMode},
        {zylsConvert_64f64s_Sfs(nullptr, d64, 1, 0, 0), StatusNullPointer},
        {zylsConvert_64f64s_Sfs(g, d64, 0, 0, 0), StatusBadSize},
        {zylsConvert_64f64s_Sfs(g, d64, 1, 3, 0), StatusBadMode},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
    // One check after the whole table is enough, because every non-null destination in it is this
    // buffer.
    for (uint8_t b : d)
        ASSERT_EQ(b, 0x5A) << "nothing written on a failed check";
}

TEST(ConvertFloatToInt, UnsignedCountOf64f64s)
{
    // The length is an unsigned count: 2^31 + 1 is an element count, not a
    // negative length. In place, so that one 16 GiB buffer does.
    EXPECT_EQ(zylsConvert_64f64s_Sfs(nullptr, nullptr, 0x80000001u, 0, 0), StatusNullPointer);
    if (!zyltest::bigTests())
        GTEST_SKIP() << "ZYL_BIG_TESTS=1 converts 2^31 + 1 elements in 16 GiB";
    const uint64_t n = 0x80000001u;
    // Anonymous pages read as zero, so the elements between the two set below are 0.0 without
    // being filled in. MAP_NORESERVE asks for the address range without reserving swap for it up
    // front.
    void* m = mmap(nullptr, n * 8, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (m == MAP_FAILED)
        GTEST_SKIP() << "no 16 GiB mapping";
    double* s = static_cast<double*>(m);
    s[0] = 2.5;
    // The last index is 2^31, one beyond what a signed 32-bit index can hold, so a wrapped counter
    // would miss it. -7.5 is a tie and goes to the even -8.
    s[n - 1] = -7.5;
    ASSERT_EQ(zylsConvert_64f64s_Sfs(s, reinterpret_cast<int64_t*>(s), uint32_t(n), RoundNear, 0), StatusOk);
    const int64_t* d = reinterpret_cast<const int64_t*>(s);
    EXPECT_EQ(d[0], 2);
    EXPECT_EQ(d[n / 2], 0);
    EXPECT_EQ(d[n - 1], -8);
    munmap(m, n * 8);
}
