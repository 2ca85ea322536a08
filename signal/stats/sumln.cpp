// Sums of logarithms without a logarithm per element: each block of up to
// 512 elements becomes a product M of mantissas and a sum E of exponents,
// and one logarithm ln(M) + E ln 2 per block; the block results are added
// in double precision. Every element is read by its true value: a
// subnormal is normalised first (scaled by 2^64, with 64 taken off its
// exponent), never read as if its exponent field described it.
//
// The first block holding a special element ends the work, the first such
// element in it deciding: a zero gives +Inf and StatusWarnLnZeroArg, a
// negative element NaN and StatusWarnLnNegArg (float sources: any element
// with the sign bit set, -0 included), a NaN or +Inf NaN and StatusOk.
#include "zylsignal.h"

#include "signal/stats/statcommon.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int kBlock = 512;

enum BlockCode { BlockOk = 0, BlockZero = 2, BlockNeg = 4, BlockNan = 8 };

// ln(M) + E ln 2, with ln 2 split so that E times its leading part is exact.
inline double ownsLnScaled_64f(double m, int64_t e)
{
    constexpr double ln2hi = 0x1.62e42fefp-1;                 // 32 significant bits
    constexpr double ln2lo = 0.69314718055994530942 - ln2hi; // the rest
    return (double(e) * ln2hi + std::log(m)) + double(e) * ln2lo;
}

// Mantissa in [0.5, 1) and exponent of a positive finite float.
inline float ownsSplit_32f(float x, int64_t& e)
{
    uint32_t b = std::bit_cast<uint32_t>(x);
    if ((b >> 23) == 0) { // subnormal: its true value is fraction * 2^-149
        b = std::bit_cast<uint32_t>(x * 0x1p64f);
        e -= 64;
    }
    e += int64_t(b >> 23) - 126;
    return std::bit_cast<float>((b & 0x7FFFFFu) | 0x3F000000u);
}

// Mantissa in [1, 2) and exponent of a positive finite double.
inline double ownsSplit_64f(double x, int64_t& e)
{
    uint64_t b = std::bit_cast<uint64_t>(x);
    if ((b >> 52) == 0) {
        b = std::bit_cast<uint64_t>(x * 0x1p64);
        e -= 64;
    }
    e += int64_t(b >> 52) - 1023;
    return std::bit_cast<double>((b & 0xFFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
}

inline BlockCode ownsClassify(float x)
{
    const uint32_t b = std::bit_cast<uint32_t>(x);
    if (b >> 31)
        return BlockNeg;
    if (b == 0)
        return BlockZero;
    return b >= 0x7F800000u ? BlockNan : BlockOk;
}

inline BlockCode ownsClassify(double x)
{
    if (x == 0)
        return BlockZero;
    if (x < 0)
        return BlockNeg;
    return std::isfinite(x) ? BlockOk : BlockNan;
}

inline BlockCode ownsClassify(int16_t x)
{
    return x == 0 ? BlockZero : (x < 0 ? BlockNeg : BlockOk);
}

// Float sources: pairs of mantissas multiplied in single precision (Pair)
// or in double precision, four running double products.
template <bool SinglePairs>
BlockCode ownsSumLnBlock_32f(const float* x, int n, double* out)
{
    for (int i = 0; i < n; ++i)
        if (const BlockCode c = ownsClassify(x[i]))
            return c;
    double p[4] = {1.0, 1.0, 1.0, 1.0};
    int64_t e = 0;
    int i = 0;
    for (; i + 2 <= n; i += 2) {
        const float a = ownsSplit_32f(x[i], e), b = ownsSplit_32f(x[i + 1], e);
        const double ab = SinglePairs ? double(a * b) : double(a) * double(b);
        p[(i >> 1) & 3] *= ab;
    }
    if (i < n)
        p[0] *= double(ownsSplit_32f(x[i], e));
    *out = ownsLnScaled_64f((p[1] * p[3]) * (p[0] * p[2]), e);
    return BlockOk;
}

BlockCode ownsSumLnBlock_64f(const double* x, int n, double* out)
{
    for (int i = 0; i < n; ++i)
        if (const BlockCode c = ownsClassify(x[i]))
            return c;
    double p[8] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
    int64_t e = 0;
    for (int i = 0; i < n; ++i)
        p[i & 7] *= ownsSplit_64f(x[i], e);
    const double m = ((p[0] * p[4]) * (p[2] * p[6])) * ((p[1] * p[5]) * (p[3] * p[7]));
    *out = ownsLnScaled_64f(m, e);
    return BlockOk;
}

// 16-bit sources: the elements are exact floats; mantissas multiplied in
// double precision.
BlockCode ownsSumLnBlock_16s32f(const int16_t* x, int n, double* out)
{
    for (int i = 0; i < n; ++i)
        if (const BlockCode c = ownsClassify(x[i]))
            return c;
    double p[4] = {1.0, 1.0, 1.0, 1.0};
    int64_t e = 0;
    for (int i = 0; i < n; ++i)
        p[i & 3] *= double(ownsSplit_32f(float(x[i]), e));
    *out = ownsLnScaled_64f((p[1] * p[3]) * (p[0] * p[2]), e);
    return BlockOk;
}

// Blocks front to back; returns the status and the total (or the special
// value).
template <class T, class Block>
StatusCode ownsSumLn(const T* x, int32_t len, double* total, Block block)
{
    double t = 0.0;
    for (int32_t off = 0; off < len; off += kBlock) {
        double b;
        const int n = len - off < kBlock ? len - off : kBlock;
        switch (block(x + off, n, &b)) {
        case BlockOk:
            t += b;
            break;
        case BlockZero:
            *total = std::numeric_limits<double>::infinity();
            return StatusWarnLnZeroArg;
        case BlockNeg:
            *total = std::numeric_limits<double>::quiet_NaN();
            return StatusWarnLnNegArg;
        case BlockNan:
            *total = std::numeric_limits<double>::quiet_NaN();
            return StatusOk;
        }
    }
    *total = t;
    return StatusOk;
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsSumLn_16s32f(const int16_t* pSrc, int32_t len, float* pSum)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pSum))
        return st;
    double t;
    const StatusCode st = ownsSumLn(pSrc, len, &t, ownsSumLnBlock_16s32f);
    *pSum = float(t);
    return st;
}

ZYLSIGNAL_API StatusCode zylsSumLn_32f(const float* pSrc, int32_t len, float* pSum)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pSum))
        return st;
    double t;
    const StatusCode st = ownsSumLn(pSrc, len, &t, ownsSumLnBlock_32f<true>);
    *pSum = float(t);
    return st;
}

ZYLSIGNAL_API StatusCode zylsSumLn_32f64f(const float* pSrc, int32_t len, double* pSum)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pSum))
        return st;
    return ownsSumLn(pSrc, len, pSum, ownsSumLnBlock_32f<false>);
}

ZYLSIGNAL_API StatusCode zylsSumLn_64f(const double* pSrc, int32_t len, double* pSum)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pSum))
        return st;
    return ownsSumLn(pSrc, len, pSum, ownsSumLnBlock_64f);
}

} // extern "C"
