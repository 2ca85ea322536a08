// Table-driven scalar exponentials: x = (k + j/N)·ln 2 + r, with 2^(j/N)
// from a table, 2^k through the exponent field and e^r from a short
// polynomial.
#include "signal/fir/expscalar.h"

#include "signal/fir/exp_tables.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Copying the bytes reads the bit pattern without breaking the aliasing rules; the overloads pick
// the word size from the argument type.
inline uint64_t bitsOf(double x)
{
    uint64_t u;
    std::memcpy(&u, &x, 8);
    return u;
}
inline double fromBits(uint64_t u)
{
    double x;
    std::memcpy(&x, &u, 8);
    return x;
}
inline uint32_t bitsOf(float x)
{
    uint32_t u;
    std::memcpy(&u, &x, 4);
    return u;
}

constexpr double kInvLn2By64 = 92.33248261689366;
// Together the two parts give ln 2 / 64 to more digits than one double holds, which keeps r
// accurate when kd is large.
constexpr double kLn2By64Hi = 0.010830424696223417;
constexpr double kLn2By64Lo = 2.572804622327669e-14;
// Adding this pushes the fraction out of the significand: the sum is rounded to an integer that
// can be read from its low bits, and subtracting the constant gives that integer back as a double.
constexpr double kShift0 = 6755399441055744.0;           // 1.5·2^52
// The extra 1023·64 puts the exponent bias into the integer already, so the fast path needs no
// separate addition.
constexpr double kShift1 = 6755399441055744.0 + 65472.0; // plus 1023·64

// Sets the extended unit's precision control to 64-bit significands for
// the life of the object, keeping the rounding control, and restores the
// caller's control word.
class ExtendedPrecision {
public:
    ExtendedPrecision()
    {
        __asm__ volatile("fnstcw %0" : "=m"(saved_));
        uint16_t cw = uint16_t(saved_ | 0x0300);
        __asm__ volatile("fldcw %0" : : "m"(cw));
    }
    ~ExtendedPrecision() { __asm__ volatile("fldcw %0" : : "m"(saved_)); }
    // A copy would reload the control word a second time, at the end of its own life.
    ExtendedPrecision(const ExtendedPrecision&) = delete;
    ExtendedPrecision& operator=(const ExtendedPrecision&) = delete;

private:
    uint16_t saved_ = 0;
};

} // namespace

double ownsExpScalar_64f(double x)
{
    // Exponent and top four fraction bits without the sign, so one integer compare tests |x|.
    // Below 0x3C80 is |x| < 2^-55; from 0x4084 on is |x| >= 640, infinities and NaN included.
    const uint32_t e = uint32_t(bitsOf(x) >> 48) & 0x7FFF;
    if (e < 0x3C80)
        return x + 1.0;
    if (e >= 0x4084)
        return ownsExpAnyArg_64f(x);
    const double v = std::fma(x, kInvLn2By64, kShift1);
    const uint32_t kp = uint32_t(bitsOf(v));
    const double kd = v - kShift1;
    double r = std::fma(-kd, kLn2By64Hi, x);
    r = std::fma(-kd, kLn2By64Lo, r);
    const uint32_t j = kp & 63;
    // For x = 1, kp = 65472 + 92 = 65564 and j = 28; kp - j = 65536 shifted by 46 is 1024 in the
    // exponent field, which means 2^1. Below 640 this field stays in the normal range.
    const uint64_t expWord = uint64_t(kp - j) << 46;
    // The OR needs table entries whose exponent field is clear; lo then corrects the entry's
    // rounding through q.
    const double s = fromBits(kExpTable64Hi[j] | expWord);
    const double lo = fromBits(kExpTable64Lo[j]);
    const double r2 = r * r;
    const double p = std::fma(std::fma(0.008333343515397208, r, 0.04166671757732759), r2,
                              std::fma(0.16666666666652805, r, 0.49999999999962674));
    // q approximates e^r - 1, and s is added last in one fused step, so the small terms are not
    // lost against 1.
    const double q = std::fma(r2, p, r + lo);
    return std::fma(s, q, s);
}

double ownsExpAnyArg_64f(double x)
{
    const uint32_t e = uint32_t(bitsOf(x) >> 48) & 0x7FFF;
    if (e < 0x3C90)
        return x + 1.0;
    // From |x| = 1024 on the result is settled by class. The volatile products run at run time, so
    // they raise overflow or underflow; infinities return without either.
    if (e > 0x408F) {
        if (std::isnan(x))
            return x + x;
        if (std::isinf(x))
            return x > 0 ? x : 0.0;
        volatile double big = 1.7976931348623157e308, tiny = 2.2250738585072014e-308;
        return x > 0 ? big * big : tiny * tiny;
    }
    const double v = x * kInvLn2By64 + kShift0;
    const double kd = v - kShift0;
    const int32_t k = int32_t(uint32_t(bitsOf(v)));
    const double r = (x - kd * kLn2By64Hi) - kd * kLn2By64Lo;
    const int32_t j = k & 63;
    // The arithmetic shift floors, matching the mask: k = -1 gives j = 63 and m = -1.
    const int32_t m = k >> 6;
    const double lo = fromBits(kExpTable64Lo[j]);
    const double r2 = r * r;
    const double r3 = r2 * r;
    const double r5 = r3 * r2;
    const double q = ((r3 * (0.16666666666523347 + 0.04166666666952449 * r)) +
                      ((r + lo) + r5 * (0.008333368243348653 + 0.001388874731341548 * r))) +
                     0.4999999999999999 * r2;
    if (m >= -894 && m <= 1022) {
        const double s = fromBits(kExpTable64Hi[j] | (uint64_t(m + 1023) << 52));
        return q * s + s;
    }
    // Split scaling: rounded once from extended precision, so a result near
    // the top overflows properly and one near the bottom underflows gradually.
    const int32_t m1 = m >> 1;
    // Below 1024, m can reach 1477, and 1477 + 1023 does not fit the exponent field; the halves
    // 738 and 739 both do.
    const int32_t m2 = m - m1;
    const double s1 = fromBits(kExpTable64Hi[j] | (uint64_t(m1 + 1023) << 52));
    const double s2 = fromBits(uint64_t(m2 + 1023) << 52);
    // Must be declared before the product and outlive it; t is read for the return value before
    // the destructor restores the control word.
    ExtendedPrecision guard;
    volatile long double t = ((long double)q * s1 + s1) * s2;
    return double(t);
}

double ownsCallExpScalar_64f(double x) { return ownsExpScalar_64f(x); }

float ownsExpScalar_32f(float x)
{
    const uint32_t ax = bitsOf(x) & 0x7FFFFFFFu;
    if (ax < 0x31800000u) // 2^-28
        return float(double(x) + 1.0);
    // The bound lies just under 125·ln 2, so results on the fast path stay within 2^-125 and 2^125
    // and are normal floats.
    if (ax >= 0x42AD496Bu) // 86.64339447021484
        return ownsExpAnyArg_32f(x);
    const double xd = x;
    const double v = std::fma(xd, 46.16624130844683, kShift0);
    const int32_t k = int32_t(uint32_t(bitsOf(v)));
    const double kd = v - kShift0;
    const double r = std::fma(-kd, 0.02166084939249829, xd);
    // Here the exponent is added, not ORed, so the entries carry their own bias; a negative k >> 5
    // works through unsigned wrap-around.
    const double s = fromBits(kExpTable32[k & 31] + (uint64_t(int64_t(k >> 5)) << 52));
    const double p = 0.9999999999426712 + r * (0.5000048874384722 + r * 0.16666813289786442);
    return float(std::fma(s * r, p, s));
}

namespace {
float expMain_32f(float x)
{
    const double xd = x;
    const double t = xd * 369.3299304675746;
    const double v = t + kShift0;
    const int32_t k = int32_t(uint32_t(bitsOf(v)));
    // kShift0 - v is exactly -k, so f is the part of t left after rounding, at most a half in
    // size. For x = 1, t is about 369.33, k = 369 and f about 0.33; the table index is 113 and the
    // power 2^1.
    const double f = t + (kShift0 - v);
    const double p = (1.0 + 0.0027076061740685963 * f) + 3.665565596910106e-06 * (f * f);
    const double s = fromBits(kExpTable256[k & 255] + (uint64_t(int64_t(k >> 8)) << 52));
    return float(s * p);
}
} // namespace

float ownsExpAnyArg_32f(float x)
{
    const uint32_t ax = bitsOf(x) & 0x7FFFFFFFu;
    if (ax < 0x31800000u)
        return x + 1.0f;
    if (ax < 0x42AD496Bu)
        return expMain_32f(x);
    volatile float big = 1.7014118346046923e38f, tiny = 1.1754943508222875e-38f;
    // Between the fast bound and 128 the result may be finite or too large for float; double holds
    // s * p in either case, and the conversion to float decides.
    if (ax < 0x43000000u) { // 128
        const float y = expMain_32f(x);
        return std::isinf(y) ? big * big : y;
    }
    if (ax < 0x7F800000u)
        return x > 0 ? big * big : tiny * tiny;
    if (x == -INFINITY)
        return 0.0f;
    // Only +Inf and NaN get here; the sum keeps the infinity and quiets the NaN.
    return x + x;
}
