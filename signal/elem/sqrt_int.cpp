// Square roots of integer vectors with a scale factor: sqrt(max(x, 0)) *
// 2^-scaleFactor rounded to nearest with ties to even and saturated, for
// every scale factor and whatever the caller's rounding mode. The roots are
// exact integer computations (a double first guess put right by integer
// tests), so every length, alignment and in-place call gives the rule's
// value; a negative 16s or 32s element gives 0 and the warning.
#include "zylsignal.h"

#include "signal/stats/statcommon.h"

#include <cmath>
#include <cstdint>

namespace {

// floor(sqrt(n)) for n < 2^63.
inline uint64_t ownsIsqrt(uint64_t n)
{
    uint64_t r = uint64_t(std::sqrt(double(n)));
    while (r > 0 && r * r > n)
        --r;
    while ((r + 1) * (r + 1) <= n)
        ++r;
    return r;
}

constexpr uint64_t kSqrtHuge = uint64_t(1) << 40; // saturates every destination

// round(sqrt(x) * 2^-s), ties to even, for x < 2^32; kSqrtHuge when the
// value is beyond every destination's range.
inline uint64_t ownsSqrtRound(uint64_t x, int32_t s)
{
    if (x == 0)
        return 0;
    if (s <= 0) {
        // sqrt(x * 4^k) is never a half-integer: round up when N > R^2 + R.
        const int k = s < -30 ? 31 : -s;
        if (k >= 31 || (x >> (62 - 2 * k)) != 0)
            return kSqrtHuge;
        const uint64_t n = x << (2 * k), r = ownsIsqrt(n);
        return r + (n > r * r + r ? 1 : 0);
    }
    if (s >= 40)
        return 0;
    // m = floor(sqrt(x) / 2^s); the half-way point is (2m + 1)^2 4^s / 4.
    const uint64_t m = ownsIsqrt(x) >> s;
    const unsigned __int128 lhs = (unsigned __int128)x * 4;
    const unsigned __int128 rhs = (unsigned __int128)((2 * m + 1) * (2 * m + 1)) << (2 * s);
    if (lhs > rhs)
        return m + 1;
    if (lhs == rhs)
        return m + (m & 1);
    return m;
}

template <class S, class D>
int ownsSqrtReal_Sfs(const S* src, D* dst, int64_t len, int32_t sf, uint64_t top)
{
    int neg = 0;
    for (int64_t i = 0; i < len; ++i) {
        const int64_t x = src[i];
        neg |= x < 0;
        const uint64_t r = x > 0 ? ownsSqrtRound(uint64_t(x), sf) : 0;
        dst[i] = D(r > top ? top : r);
    }
    return neg;
}

void ownsSqrt_8u_Sfs(const uint8_t* src, uint8_t* dst, int64_t len, int32_t sf)
{
    ownsSqrtReal_Sfs(src, dst, len, sf, 255);
}

void ownsSqrt_16u_Sfs(const uint16_t* src, uint16_t* dst, int64_t len, int32_t sf)
{
    ownsSqrtReal_Sfs(src, dst, len, sf, 65535);
}

int ownsSqrt_16s_Sfs(const int16_t* src, int16_t* dst, int64_t len, int32_t sf)
{
    return ownsSqrtReal_Sfs(src, dst, len, sf, 32767);
}

int ownsSqrt_32s16s_Sfs(const int32_t* src, int16_t* dst, int64_t len, int32_t sf)
{
    return ownsSqrtReal_Sfs(src, dst, len, sf, 32767);
}

// Principal root of a + ib: real part round(2^-s sqrt((|z| + a)/2)) at most
// 32767, imaginary part round(2^-s sqrt((|z| - a)/2)) limited to 32768,
// negated when b < 0, then limited to 32767.
//   s = 0: |z| rounded first to the integer M (exact), then each part is
//   the exact rounded root of the half-integer (M +- a)/2, which equals the
//   rule since (M +- a)/2 keeps a quarter away from every rounding point.
//   Other s up to 8: double precision with c = 2^-2s / 2; a zero radicand
//   gives 0 at every scale factor, anything else saturates where c is
//   huge. From 9 on every part rounds to 0.
void ownsSqrt_16sc_Sfs(const Zyl16sc* src, Zyl16sc* dst, int64_t len, int32_t sf)
{
    const double c = std::ldexp(0.5, sf < -600 ? 1200 : -2 * sf);
    for (int64_t i = 0; i < len; ++i) {
        const int64_t a = src[i].re, b = src[i].im;
        uint64_t re, im;
        if (sf >= 9) {
            re = im = 0;
        } else if (sf == 0) {
            const uint64_t s = uint64_t(a * a + b * b), q = ownsIsqrt(s);
            const int64_t M = int64_t(q + (s > q * q + q ? 1 : 0));
            re = ownsSqrtRound(uint64_t(2 * (M + a)), 1); // round(sqrt((M + a) / 2))
            im = ownsSqrtRound(uint64_t(2 * (M - a)), 1);
        } else {
            const double z = std::sqrt(double(a * a + b * b));
            const double ra = z + double(a), ia = z - double(a);
            const double vr = ra == 0 ? 0.0 : __builtin_roundeven(std::sqrt(ra * c));
            const double vi = ia == 0 ? 0.0 : __builtin_roundeven(std::sqrt(ia * c));
            re = vr >= 32767.0 ? 32767 : uint64_t(vr);
            im = vi >= 32768.0 ? 32768 : uint64_t(vi);
        }
        const int64_t sre = int64_t(re > 32767 ? 32767 : re);
        int64_t sim = int64_t(im > 32768 ? 32768 : im);
        sim = b < 0 ? -sim : sim;
        dst[i] = Zyl16sc{int16_t(sre), int16_t(sim > 32767 ? 32767 : sim)};
    }
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsSqrt_8u_Sfs(const uint8_t* pSrc, uint8_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    ownsSqrt_8u_Sfs(pSrc, pDst, len, scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqrt_8u_ISfs(uint8_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    ownsSqrt_8u_Sfs(pSrcDst, pSrcDst, len, scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqrt_16u_Sfs(const uint16_t* pSrc, uint16_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    ownsSqrt_16u_Sfs(pSrc, pDst, len, scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqrt_16u_ISfs(uint16_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    ownsSqrt_16u_Sfs(pSrcDst, pSrcDst, len, scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqrt_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    return ownsSqrt_16s_Sfs(pSrc, pDst, len, scaleFactor) ? StatusWarnSqrtNegArg : StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqrt_16s_ISfs(int16_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    return ownsSqrt_16s_Sfs(pSrcDst, pSrcDst, len, scaleFactor) ? StatusWarnSqrtNegArg : StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqrt_16sc_Sfs(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    ownsSqrt_16sc_Sfs(pSrc, pDst, len, scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqrt_16sc_ISfs(Zyl16sc* pSrcDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    ownsSqrt_16sc_Sfs(pSrcDst, pSrcDst, len, scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqrt_32s16s_Sfs(const int32_t* pSrc, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    return ownsSqrt_32s16s_Sfs(pSrc, pDst, len, scaleFactor) ? StatusWarnSqrtNegArg : StatusOk;
}

} // extern "C"
