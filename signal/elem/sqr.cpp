// Squares. Integer forms: the exact square (complex: re^2 - im^2 and
// 2 re im, formed in 64 bits so nothing wraps) times 2^-scaleFactor, rounded
// half to even and saturated, for every scale factor. Float forms square in
// the element precision; the complex real part is one fused operation
// re*re - round(im*im), except for the last length mod 8 elements of a 32fc
// call, where re*re is rounded first.
#include "zylsignal.h"

#include "signal/arith/scale.h"
#include "signal/frame/length64.h"
#include "signal/stats/statcommon.h"

#include <cmath>
#include <cstdint>

namespace {

// The scale rule of one call with its constants fixed: the value of an
// exact intermediate x.
template <class T, class W>
struct Scaler {
    // Chosen once in the constructor; operator() only switches on it, so the scale factor is not
    // classified again for each element.
    ScaleBand band;
    int sf;
    // bias serves RoundShift, the two limits serve ShiftLeft; in the other bands they stay 0 and
    // are not read.
    W bias, hiLimit, loLimit;

    // Each constant is computed only inside its own band, because a shift count outside the width
    // of W would be undefined for an extreme scale factor.
    Scaler(int32_t s, ScaleBands b) : band(ownsScaleBand(s, b)), sf(s), bias(0), hiLimit(0), loLimit(0)
    {
        // One less than half the divisor. The missing unit comes from the quotient's low bit in
        // operator(), which is what sends ties to even.
        if (band == ScaleBand::RoundShift)
            bias = (W(1) << (sf - 1)) - 1;
        // The largest and smallest x whose shifted value still fits T. For int16_t and sf = -3
        // they are 4095 and -4096: 4095 * 8 = 32760 fits, 4096 * 8 = 32768 does not.
        if (band == ScaleBand::ShiftLeft) {
            hiLimit = W(std::numeric_limits<T>::max()) >> -sf;
            loLimit = W(std::numeric_limits<T>::min()) >> -sf;
        }
    }
    T operator()(W x) const
    {
        switch (band) {
        case ScaleBand::Saturate:
            return ownsSaturate<T>(x);
        // With sf = 2 the bias is 1. x = 6 (1.5) has the odd quotient 1, so (6 + 1 + 1) >> 2 = 2;
        // x = 10 (2.5) has the even quotient 2, so (10 + 1 + 0) >> 2 = 2. The arithmetic shift
        // floors, so -6 gives (-6 + 1 + 0) >> 2 = -2, also the even neighbour.
        case ScaleBand::RoundShift:
            return ownsSaturate<T>((x + bias + ((x >> sf) & 1)) >> sf);
        case ScaleBand::ShiftLeft:
            return ownsShiftLeftSat<T>(x, -sf, hiLimit, loLimit);
        case ScaleBand::Sign:
            return ownsSignSat<T, W>(x);
        case ScaleBand::Zero:
            break;
        }
        return T(0);
    }
};

// Real integer squares; the bands hold every scale factor from where all
// results are 0 and up to where every nonzero result saturates.
template <class T, class W>
void ownsSqrInt(const T* s, T* d, int64_t n, int32_t sf, ScaleBands bands)
{
    // The band of zeros is settled before the loop and does not read the source.
    if (ownsScaleBand(sf, bands) == ScaleBand::Zero) {
        for (int64_t i = 0; i < n; ++i)
            d[i] = T(0);
        return;
    }
    // The loop helper takes two sources, so s is passed twice and the lambda ignores the second
    // value. Widening to W comes before the product: 65535 * 65535 would overflow the int that
    // uint16_t promotes to.
    ownsScaleLoop<T, W>(s, s, d, n, sf, bands, [](T x, T) { return W(x) * W(x); });
}

void ownsSqr_8u_Sfs(const uint8_t* s, uint8_t* d, int64_t n, int32_t sf)
{
    // The largest square is 65025. Over 2^17 it is about 0.496 and rounds to 0, while over 2^16 it
    // still rounds to 1; at -8 even a square of 1 becomes 256, past 255.
    ownsSqrInt<uint8_t, int32_t>(s, d, n, sf, ScaleBands{17, -8});
}

void ownsSqr_16u_Sfs(const uint16_t* s, uint16_t* d, int64_t n, int32_t sf)
{
    // The largest square, 4294836225, does not fit int32_t, hence the 64-bit intermediate. Over
    // 2^33 it is just under a half and gives 0; at -16 a square of 1 becomes 65536, past 65535.
    ownsSqrInt<uint16_t, int64_t>(s, d, n, sf, ScaleBands{33, -16});
}

void ownsSqr_16s_Sfs(const int16_t* s, int16_t* d, int64_t n, int32_t sf)
{
    // The largest square is (-32768)^2 = 2^30, which fits int32_t. Over 2^31 it is exactly a half,
    // and the tie goes to the even value 0.
    ownsSqrInt<int16_t, int32_t>(s, d, n, sf, ScaleBands{31, -15});
}

void ownsSqr_16sc_Sfs(const Zyl16sc* s, Zyl16sc* d, int64_t n, int32_t sf)
{
    // The upper band bound is one higher than for the real 16s form because 2 * re * im reaches
    // 2^31 when both parts are -32768; over 2^32 that is a tie and gives 0.
    const Scaler<int16_t, int64_t> scale(sf, ScaleBands{32, -15});
    for (int64_t i = 0; i < n; ++i) {
        // Both parts are copied out before d[i] is stored, so the in-place entry can pass one
        // array as source and destination.
        const int64_t re = s[i].re, im = s[i].im;
        d[i] = Zyl16sc{scale(re * re - im * im), scale(2 * re * im)};
    }
}

template <class F>
void ownsSqr(const F* s, F* d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i)
        d[i] = s[i] * s[i];
}

template <class F>
void ownsSqrI(F* p, int64_t n)
{
    for (int64_t i = 0; i < n; ++i)
        p[i] = p[i] * p[i];
}

// Complex: real part fused up to `fused` elements, then twice rounded.
template <class C>
void ownsSqrComplex(const C* s, C* d, int64_t n, int64_t fused)
{
    // One index runs through both loops, so the second starts where the fused part stopped. The
    // caller must keep fused at or below n.
    int64_t i = 0;
    for (; i < fused; ++i) {
        const auto re = s[i].re, im = s[i].im;
        // Only im * im is rounded before the subtraction. With float parts re = im = 1 + 2^-12 the
        // result is 2^-24, the rounding error of the square, where the second loop's formula gives
        // 0.
        d[i].re = std::fma(re, re, -(im * im));
        // Doubling im is exact short of overflow, so the imaginary part is rounded once, and the
        // same way in both loops.
        d[i].im = re * (im + im);
    }
    for (; i < n; ++i) {
        const auto re = s[i].re, im = s[i].im;
        d[i].re = re * re - im * im;
        d[i].im = re * (im + im);
    }
}

// For Zyl32fc pointers this overload and the template match equally well, and the non-template
// wins; the exported functions rely on that to reach the complex rule.
void ownsSqr(const Zyl32fc* s, Zyl32fc* d, int64_t n)
{
    // Rounds n down to a multiple of 8: 21 elements give 16 fused and 5 twice rounded. An
    // element's last bits can therefore depend on the call's length.
    ownsSqrComplex(s, d, n, n / 8 * 8);
}

void ownsSqrI(Zyl32fc* p, int64_t n)
{
    ownsSqrComplex(p, p, n, n / 8 * 8);
}

void ownsSqr(const Zyl64fc* s, Zyl64fc* d, int64_t n)
{
    // With fused equal to n the second loop does not run, so double results do not depend on the
    // length.
    ownsSqrComplex(s, d, n, n);
}

void ownsSqrI(Zyl64fc* p, int64_t n)
{
    ownsSqrComplex(p, p, n, n);
}

} // namespace

extern "C" {

// A nonzero status returns before an element is touched. The scale factor needs no check of its
// own, since the bands give a result for each value.
ZYLSIGNAL_API StatusCode zylsSqr_8u_Sfs(const uint8_t* pSrc, uint8_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    ownsSqr_8u_Sfs(pSrc, pDst, len, scaleFactor);
    return StatusOk;
}

// The same array goes in as source and destination, so the shared integer loop must read an
// element before it stores that element's result.
ZYLSIGNAL_API StatusCode zylsSqr_8u_ISfs(uint8_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    ownsSqr_8u_Sfs(pSrcDst, pSrcDst, len, scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqr_16u_Sfs(const uint16_t* pSrc, uint16_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    ownsSqr_16u_Sfs(pSrc, pDst, len, scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqr_16u_ISfs(uint16_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    ownsSqr_16u_Sfs(pSrcDst, pSrcDst, len, scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqr_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    ownsSqr_16s_Sfs(pSrc, pDst, len, scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqr_16s_ISfs(int16_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    ownsSqr_16s_Sfs(pSrcDst, pSrcDst, len, scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqr_16sc_Sfs(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    ownsSqr_16sc_Sfs(pSrc, pDst, len, scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqr_16sc_ISfs(Zyl16sc* pSrcDst, int32_t len, int32_t scaleFactor)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    ownsSqr_16sc_Sfs(pSrcDst, pSrcDst, len, scaleFactor);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqr_32f(const float* pSrc, float* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    ownsSqr(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqr_32f_I(float* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    ownsSqrI(pSrcDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqr_32f_L(const float* pSrc, float* pDst, int64_t len)
{
    // A null pointer is handed on as null instead of being offset, so the 32-bit entry's own check
    // still sees it in each chunk.
    return ownsForChunks_L<float>(len, [&](int64_t off, int32_t n) {
        return zylsSqr_32f(pSrc ? pSrc + off : nullptr, pDst ? pDst + off : nullptr, n);
    });
}

ZYLSIGNAL_API StatusCode zylsSqr_32f_I_L(float* pSrcDst, int64_t len)
{
    return ownsForChunks_L<float>(len, [&](int64_t off, int32_t n) { return zylsSqr_32f_I(pSrcDst ? pSrcDst + off : nullptr, n); });
}

ZYLSIGNAL_API StatusCode zylsSqr_64f(const double* pSrc, double* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    ownsSqr(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqr_64f_I(double* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    ownsSqrI(pSrcDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqr_64f_L(const double* pSrc, double* pDst, int64_t len)
{
    return ownsForChunks_L<double>(len, [&](int64_t off, int32_t n) {
        return zylsSqr_64f(pSrc ? pSrc + off : nullptr, pDst ? pDst + off : nullptr, n);
    });
}

ZYLSIGNAL_API StatusCode zylsSqr_64f_I_L(double* pSrcDst, int64_t len)
{
    return ownsForChunks_L<double>(len, [&](int64_t off, int32_t n) { return zylsSqr_64f_I(pSrcDst ? pSrcDst + off : nullptr, n); });
}

ZYLSIGNAL_API StatusCode zylsSqr_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    ownsSqr(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqr_32fc_I(Zyl32fc* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    ownsSqrI(pSrcDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqr_32fc_L(const Zyl32fc* pSrc, Zyl32fc* pDst, int64_t len)
{
    // The multiple-of-8 split is taken from the chunk's n, not from the whole len, so a chunk with
    // n mod 8 left over has its own twice-rounded tail. Changing chunk sizes can change last bits.
    return ownsForChunks_L<Zyl32fc>(len, [&](int64_t off, int32_t n) {
        return zylsSqr_32fc(pSrc ? pSrc + off : nullptr, pDst ? pDst + off : nullptr, n);
    });
}

ZYLSIGNAL_API StatusCode zylsSqr_32fc_I_L(Zyl32fc* pSrcDst, int64_t len)
{
    return ownsForChunks_L<Zyl32fc>(len, [&](int64_t off, int32_t n) { return zylsSqr_32fc_I(pSrcDst ? pSrcDst + off : nullptr, n); });
}

ZYLSIGNAL_API StatusCode zylsSqr_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    ownsSqr(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqr_64fc_I(Zyl64fc* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    ownsSqrI(pSrcDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsSqr_64fc_L(const Zyl64fc* pSrc, Zyl64fc* pDst, int64_t len)
{
    // Each element is computed by the same fused formula whatever n is, so cutting the vector into
    // chunks does not alter the values.
    return ownsForChunks_L<Zyl64fc>(len, [&](int64_t off, int32_t n) {
        return zylsSqr_64fc(pSrc ? pSrc + off : nullptr, pDst ? pDst + off : nullptr, n);
    });
}

ZYLSIGNAL_API StatusCode zylsSqr_64fc_I_L(Zyl64fc* pSrcDst, int64_t len)
{
    return ownsForChunks_L<Zyl64fc>(len, [&](int64_t off, int32_t n) { return zylsSqr_64fc_I(pSrcDst ? pSrcDst + off : nullptr, n); });
}

} // extern "C"
