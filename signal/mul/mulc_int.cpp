// Multiplication of integer vectors by a constant with a scale factor: the
// exact product scaled by 2^-sf, rounded half to even and saturated.
#include "zylsignal.h"

#include "signal/arith/nonzero.h"
#include "signal/mul/mulc.h"
#include "signal/mul/scalemul.h"

#include <cstdint>
#include <cstring>

namespace {

using i128 = __int128;
using u128 = unsigned __int128;

// Zero and sign bands of the products by a constant.
constexpr ScaleBands kBands8u{17, -8};
constexpr ScaleBands kBands16s{31, -16};
constexpr ScaleBands kBands16u{33, -16};
constexpr ScaleBands kBands16sc{32, -16};
constexpr ScaleBands kBands32s{63, -32};
constexpr ScaleBands kBands32sc{64, -32};

// Real types: W holds the exact product and the rounding sum of every band
// the caller hands in. d may be s.
template <class T, class W>
void ownsMulCScaled(const T* s, T c, T* d, int64_t n, int sf, ScaleBands bands)
{
    const W cw = W(c);
    ownsWithScale<T, W>(sf, bands, [&](auto scale) {
        for (int64_t i = 0; i < n; ++i)
            d[i] = scale(W(s[i]) * cw);
    });
}

// Complex types: the exact parts a*c - b*d and a*d + b*c, each scaled.
template <class C, class T, class W>
void ownsMulCScaledComplex(const C* s, C c, C* d, int64_t n, int sf, ScaleBands bands)
{
    const W cr = W(c.re), ci = W(c.im);
    ownsWithScale<T, W>(sf, bands, [&](auto scale) {
        for (int64_t i = 0; i < n; ++i) {
            const W a = W(s[i].re), b = W(s[i].im);
            const W re = a * cr - b * ci;
            const W im = a * ci + b * cr;
            d[i].re = scale(re);
            d[i].im = scale(im);
        }
    });
}

// ---- 8u, 16s, 16u, 16sc ---------------------------------------------------------

StatusCode ownsMulC_8u_Sfs(const uint8_t* s, uint8_t c, uint8_t* d, int32_t len, int sf)
{
    if (!s || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (c == 0 || sf >= kBands8u.zeroFrom)
        return zylsZero_8u(d, len);
    if (sf == 0 && c == 1)
        return s == d ? StatusOk : zylsCopy_8u(s, d, len);
    if (sf <= kBands8u.signTo) {
        ownsNonZeroMask_8u(s, d, len);
        return StatusOk;
    }
    ownsMulCScaled<uint8_t, int32_t>(s, c, d, len, sf, kBands8u);
    return StatusOk;
}

StatusCode ownsMulC_16s_Sfs(const int16_t* s, int16_t c, int16_t* d, int32_t len, int sf)
{
    if (!s || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (c == 0 || sf >= kBands16s.zeroFrom)
        return zylsZero_16s(d, len);
    if (sf == 0 && c == 1)
        return s == d ? StatusOk : zylsCopy_16s(s, d, len);
    ownsMulCScaled<int16_t, int32_t>(s, c, d, len, sf, kBands16s);
    return StatusOk;
}

// The statuses are those of pointers checked first and the length second,
// whatever the constant and the scale factor.
StatusCode ownsMulC_16u_Sfs(const uint16_t* s, uint16_t c, uint16_t* d, int32_t len, int sf)
{
    if (!s || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (c == 0 || sf >= kBands16u.zeroFrom)
        return zylsZero_16s(reinterpret_cast<int16_t*>(d), len);
    if (sf == 0 && c == 1)
        return s == d ? StatusOk : zylsCopy_16s(reinterpret_cast<const int16_t*>(s), reinterpret_cast<int16_t*>(d), len);
    ownsMulC_16u_Scaled(s, c, d, len, sf);
    return StatusOk;
}

// No short cut but the zero band: (0, 0) gives zeros and (1, 0) a copy
// through the same loops. 64-bit parts hold every exact product, the
// imaginary 2^31 of (-32768, -32768) squared included.
StatusCode ownsMulC_16sc_Sfs(const Zyl16sc* s, Zyl16sc c, Zyl16sc* d, int32_t len, int sf)
{
    if (!s || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (sf >= kBands16sc.zeroFrom)
        return zylsZero_16sc(d, len);
    ownsMulCScaledComplex<Zyl16sc, int16_t, int64_t>(s, c, d, len, sf, kBands16sc);
    return StatusOk;
}

// ---- 32s, 32sc -----------------------------------------------------------------------

StatusCode ownsMulC_32s_Sfs(const int32_t* s, int32_t c, int32_t* d, int32_t len, int sf)
{
    if (!s || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (c == 0 || sf >= kBands32s.zeroFrom)
        return zylsZero_32s(d, len);
    if (sf == 0 && c == 1)
        return s == d ? StatusOk : zylsCopy_32s(s, d, len);
    ownsMulCScaled<int32_t, int64_t>(s, c, d, len, sf, kBands32s);
    return StatusOk;
}

// The 64-bit length forms multiply over the whole length; zeroing and
// copying go through the byte exports in pieces.
StatusCode ownsMulC_32s_Sfs_L(const int32_t* s, int32_t c, int32_t* d, int64_t len, int sf)
{
    if (!s || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (c == 0 || sf >= kBands32s.zeroFrom)
        return ownsZeroPieces_L(d, len);
    if (sf == 0 && c == 1)
        return s == d ? StatusOk : ownsCopyPieces_L(s, d, len);
    ownsMulCScaled<int32_t, int64_t>(s, c, d, len, sf, kBands32s);
    return StatusOk;
}

// Parts are exact in 128 bits, the imaginary 2^63 of (-2^31, -2^31) squared
// included.
StatusCode ownsMulC_32sc_Sfs(const Zyl32sc* s, Zyl32sc c, Zyl32sc* d, int32_t len, int sf)
{
    if (!s || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (sf >= kBands32sc.zeroFrom)
        return zylsZero_32sc(d, len);
    ownsMulCScaledComplex<Zyl32sc, int32_t, i128>(s, c, d, len, sf, kBands32sc);
    return StatusOk;
}

// ---- 64s -------------------------------------------------------------------------------

// The result of magnitude r (any size) with a sign: saturated to the 64-bit
// range, a negative magnitude of exactly 2^63 being the minimum itself.
inline int64_t ownsSigned64(u128 r, bool negative)
{
    constexpr u128 two63 = u128(1) << 63;
    if (negative)
        return r >= two63 ? INT64_MIN : -int64_t(r);
    return r >= two63 ? INT64_MAX : int64_t(r);
}

inline uint64_t ownsMagnitude64(int64_t x)
{
    return x < 0 ? 0 - uint64_t(x) : uint64_t(x);
}

// Every element x becomes x * v * 2^-sf from the exact 128-bit magnitude
// product, rounded half to even over all of its bits and saturated; 0 stays
// 0 in every band. sf lies below the zero band (127).
void ownsMulC_64s(int64_t v, int64_t* x, int64_t n, int sf)
{
    const uint64_t vm = ownsMagnitude64(v);
    const bool vneg = v < 0;
    if (sf <= -63) {
        for (int64_t i = 0; i < n; ++i)
            if (x[i] != 0)
                x[i] = ((x[i] < 0) != vneg) ? INT64_MIN : INT64_MAX;
        return;
    }
    if (sf <= 0) {
        const int k = -sf;
        const u128 limit = u128(1) << (63 - k); // P at or above it saturates once shifted
        for (int64_t i = 0; i < n; ++i) {
            const u128 p = u128(ownsMagnitude64(x[i])) * vm;
            const bool neg = (x[i] < 0) != vneg;
            x[i] = p >= limit ? (neg ? INT64_MIN : INT64_MAX) : ownsSigned64(p << k, neg);
        }
        return;
    }
    const u128 mask = (u128(1) << sf) - 1, half = u128(1) << (sf - 1);
    for (int64_t i = 0; i < n; ++i) {
        const u128 p = u128(ownsMagnitude64(x[i])) * vm;
        u128 q = p >> sf;
        const u128 r = p & mask;
        q += (r > half || (r == half && (q & 1))) ? 1 : 0;
        x[i] = ownsSigned64(q, (x[i] < 0) != vneg);
    }
}

StatusCode ownsMulC_64s_ISfs(int64_t v, int64_t* x, uint32_t len, int sf)
{
    if (!x)
        return StatusNullPointer;
    if (len == 0)
        return StatusBadSize;
    if (v == 0 || sf >= 127) {
        for (uint32_t i = 0; i < len; ++i)
            x[i] = 0;
        return StatusOk;
    }
    if (sf == 0 && v == 1)
        return StatusOk;
    if (sf == 0 && v == -1) {
        for (uint32_t i = 0; i < len; ++i)
            x[i] = x[i] == INT64_MIN ? INT64_MAX : -x[i];
        return StatusOk;
    }
    ownsMulC_64s(v, x, len, sf);
    return StatusOk;
}

} // namespace

// Also the kernel of the 16u division by 1.
void ownsMulC_16u_Scaled(const uint16_t* s, uint16_t c, uint16_t* d, int64_t n, int sf)
{
    ownsMulCScaled<uint16_t, int64_t>(s, c, d, n, sf, kBands16u);
}

extern "C" {

ZYLSIGNAL_API StatusCode zylsMulC_8u_Sfs(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int32_t len, int32_t scaleFactor)
{
    return ownsMulC_8u_Sfs(pSrc, val, pDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsMulC_8u_ISfs(uint8_t val, uint8_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsMulC_8u_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsMulC_16s_Sfs(const int16_t* pSrc, int16_t val, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    return ownsMulC_16s_Sfs(pSrc, val, pDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsMulC_16s_ISfs(int16_t val, int16_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsMulC_16s_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsMulC_16s_I(int16_t val, int16_t* pSrcDst, int32_t len)
{
    return ownsMulC_16s_Sfs(pSrcDst, val, pSrcDst, len, 0);
}
ZYLSIGNAL_API StatusCode zylsMulC_16u_Sfs(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int32_t len, int32_t scaleFactor)
{
    return ownsMulC_16u_Sfs(pSrc, val, pDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsMulC_16u_ISfs(uint16_t val, uint16_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsMulC_16u_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsMulC_16sc_Sfs(const Zyl16sc* pSrc, Zyl16sc val, Zyl16sc* pDst, int32_t len, int32_t scaleFactor)
{
    return ownsMulC_16sc_Sfs(pSrc, val, pDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsMulC_16sc_ISfs(Zyl16sc val, Zyl16sc* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsMulC_16sc_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsMulC_32s_Sfs(const int32_t* pSrc, int32_t val, int32_t* pDst, int32_t len, int32_t scaleFactor)
{
    return ownsMulC_32s_Sfs(pSrc, val, pDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsMulC_32s_ISfs(int32_t val, int32_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsMulC_32s_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsMulC_32s_Sfs_L(const int32_t* pSrc, int32_t val, int32_t* pDst, int64_t len, int32_t scaleFactor)
{
    return ownsMulC_32s_Sfs_L(pSrc, val, pDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsMulC_32s_ISfs_L(int32_t val, int32_t* pSrcDst, int64_t len, int32_t scaleFactor)
{
    return ownsMulC_32s_Sfs_L(pSrcDst, val, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsMulC_32sc_Sfs(const Zyl32sc* pSrc, Zyl32sc val, Zyl32sc* pDst, int32_t len, int32_t scaleFactor)
{
    return ownsMulC_32sc_Sfs(pSrc, val, pDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsMulC_32sc_ISfs(Zyl32sc val, Zyl32sc* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsMulC_32sc_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsMulC_64s_ISfs(int64_t val, int64_t* pSrcDst, uint32_t len, int32_t scaleFactor)
{
    return ownsMulC_64s_ISfs(val, pSrcDst, len, scaleFactor);
}

// The double constant split exactly into an integer mantissa m and a power
// of two: val = m * 2^(e - 1075) (e the exponent field, 1 - 1075 for
// denormals), so the product by val at scale factor sf is the product by m
// at sf - e + 1075. The sign is + only for val > 0 (NaN gives -m). The
// shifted scale factor is formed in 64 bits and clamped to a value of the
// same band, so no scale factor near the int32 limits wraps.
ZYLSIGNAL_API StatusCode zylsMulC_64f64s_ISfs(double val, int64_t* pSrcDst, uint32_t len, int32_t scaleFactor)
{
    if (!pSrcDst)
        return StatusNullPointer;
    if (len == 0)
        return StatusBadSize;
    uint64_t bits;
    std::memcpy(&bits, &val, sizeof bits);
    const int64_t e = int64_t((bits >> 52) & 0x7FF);
    const int64_t f = int64_t(bits & ((uint64_t(1) << 52) - 1));
    const int64_t m = e != 0 ? f + (int64_t(1) << 52) : f;
    const int64_t c = val > 0.0 ? m : -m;
    int64_t sf = e != 0 ? int64_t(scaleFactor) - e + 1075 : int64_t(scaleFactor) + 1074;
    sf = sf < -1000 ? -1000 : (sf > 1000 ? 1000 : sf);
    return ownsMulC_64s_ISfs(c, pSrcDst, len, int(sf));
}

} // extern "C"
