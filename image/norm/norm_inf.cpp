// Infinity norms: the largest magnitude of one image, of the difference of
// two, and that of the difference relative to the second image's, channel
// by channel.
//
// Integer maxima are exact whatever the order. The float maxima combine
// every value into a running lane as m = (m > v) ? m : v, the lane first,
// lanes starting at 0 and masked row tails contributing 0, which fixes
// where a NaN survives:
//  - one image, one channel: groups of 32 go to two 16-lane accumulators P
//    and Q, then 16 to the 8-lane R and S, then 8 to R, then the masked rest
//    to R; at the end R = f(R, P lo), S = f(S, Q lo), T = f(R, P hi),
//    U = f(S, Q hi), V = f(T, U), then V's halves, quarters and last pair.
//  - difference, one channel: both halves of a group of 32 go to P; at the
//    end R = f(R, P lo), T = f(R, P hi), V = f(T, S) and once more
//    f(V, +0), which turns every NaN lane into 0: this norm is never NaN.
//  - the others fold their wide accumulators into the narrow ones lane by
//    lane, then the lanes of each channel in order.
#include "zylimage.h"

#include "image/norm/int_engine.h"
#include "image/norm/norm.h"
#include "image/stats/simd.h"

#include <cstdint>
#include <type_traits>

namespace {

using namespace ownnorm;

template <bool kDiff>
inline F8 magF(const float* a, const float* b, int64_t i)
{
    if constexpr (kDiff)
        return f8Abs(f8Load(a + i) - f8Load(b + i));
    else
        return f8Abs(f8Load(a + i));
}

// The part of a run of n floats from `first` on (at most 8), +0 beyond it.
template <bool kDiff>
inline F8 magFPart(const float* a, const float* b, int64_t n, int64_t first)
{
    if constexpr (kDiff)
        return f8Abs(f8LoadPart(a, n, first) - f8LoadPart(b, n, first));
    else
        return f8Abs(f8LoadPart(a, n, first));
}

// Halves, then quarters, then the last pair, each m = f(lo, hi).
inline float foldMax8(F8 v)
{
    const F8Lanes l(v);
    float h[4], q[2];
    for (int i = 0; i < 4; ++i)
        h[i] = ownMaxR(l[i], l[i + 4]);
    for (int i = 0; i < 2; ++i)
        q[i] = ownMaxR(h[i], h[i + 2]);
    return ownMaxR(q[0], q[1]);
}

// One channel, one image or the difference of two.
template <bool kDiff>
float ownInf32fC1(const float* a, int64_t sa, const float* b, int64_t sb, int64_t w, int64_t h)
{
    F8 P0 = f8Zero(), P1 = f8Zero(), Q0 = f8Zero(), Q1 = f8Zero(), R = f8Zero(), S = f8Zero();
    for (int64_t y = 0; y < h; ++y) {
        const float* pa = ownRowAt(a, sa, y);
        const float* pb = kDiff ? ownRowAt(b, sb, y) : pa;
        int64_t x = 0;
        for (; x + 32 <= w; x += 32) {
            P0 = f8MaxR(P0, magF<kDiff>(pa, pb, x));
            P1 = f8MaxR(P1, magF<kDiff>(pa, pb, x + 8));
            if constexpr (kDiff) {
                P0 = f8MaxR(P0, magF<kDiff>(pa, pb, x + 16));
                P1 = f8MaxR(P1, magF<kDiff>(pa, pb, x + 24));
            } else {
                Q0 = f8MaxR(Q0, magF<kDiff>(pa, pb, x + 16));
                Q1 = f8MaxR(Q1, magF<kDiff>(pa, pb, x + 24));
            }
        }
        if (w - x >= 16) {
            R = f8MaxR(R, magF<kDiff>(pa, pb, x));
            S = f8MaxR(S, magF<kDiff>(pa, pb, x + 8));
            x += 16;
        }
        if (w - x >= 8) {
            R = f8MaxR(R, magF<kDiff>(pa, pb, x));
            x += 8;
        }
        if (x < w)
            R = f8MaxR(R, magFPart<kDiff>(pa, pb, w, x));
    }
    if constexpr (kDiff) {
        R = f8MaxR(R, P0);
        const F8 T = f8MaxR(R, P1);
        const F8 V = f8MaxR(f8MaxR(T, S), f8Zero());
        return foldMax8(V);
    } else {
        R = f8MaxR(R, P0);
        S = f8MaxR(S, Q0);
        const F8 T = f8MaxR(R, P1), U = f8MaxR(S, Q1);
        return foldMax8(f8MaxR(T, U));
    }
}

// Three channels: 16 pixels into six 8-lane accumulators, then 8 pixels and
// the masked rest into three; lane j of a run of 24 holds channel j mod 3.
template <bool kDiff>
void ownInf32fC3(const float* a, int64_t sa, const float* b, int64_t sb, int64_t w, int64_t h, double* out)
{
    F8 W[6], N[3];
    for (F8& v : W)
        v = f8Zero();
    for (F8& v : N)
        v = f8Zero();
    const int64_t n = 3 * w;
    for (int64_t y = 0; y < h; ++y) {
        const float* pa = ownRowAt(a, sa, y);
        const float* pb = kDiff ? ownRowAt(b, sb, y) : pa;
        int64_t i = 0;
        for (; i + 48 <= n; i += 48)
            for (int k = 0; k < 6; ++k)
                W[k] = f8MaxR(W[k], magF<kDiff>(pa, pb, i + 8 * k));
        if (n - i >= 24) {
            for (int k = 0; k < 3; ++k)
                N[k] = f8MaxR(N[k], magF<kDiff>(pa, pb, i + 8 * k));
            i += 24;
        }
        if (i < n)
            for (int k = 0; k < 3; ++k)
                N[k] = f8MaxR(N[k], magFPart<kDiff>(pa, pb, n, i + 8 * k));
    }
    for (int k = 0; k < 3; ++k)
        N[k] = f8MaxR(f8MaxR(N[k], W[k]), W[k + 3]);
    float lanes[24];
    for (int k = 0; k < 3; ++k)
        f8Store(lanes + 8 * k, N[k]);
    for (int c = 0; c < 3; ++c) {
        float m = lanes[c];
        for (int j = c + 3; j < 24; j += 3)
            m = ownMaxR(m, lanes[j]);
        out[c] = double(m);
    }
}

// Four channels: 8 pixels into four 8-lane accumulators, then 4, 2 and an
// odd last pixel (masked) into two; lane j holds channel j mod 4.
template <bool kDiff>
void ownInf32fC4(const float* a, int64_t sa, const float* b, int64_t sb, int64_t w, int64_t h, double* out)
{
    F8 W[4] = {f8Zero(), f8Zero(), f8Zero(), f8Zero()}, N0 = f8Zero(), N1 = f8Zero();
    const int64_t n = 4 * w;
    for (int64_t y = 0; y < h; ++y) {
        const float* pa = ownRowAt(a, sa, y);
        const float* pb = kDiff ? ownRowAt(b, sb, y) : pa;
        int64_t i = 0;
        for (; i + 32 <= n; i += 32)
            for (int k = 0; k < 4; ++k)
                W[k] = f8MaxR(W[k], magF<kDiff>(pa, pb, i + 8 * k));
        if (n - i >= 16) {
            N0 = f8MaxR(N0, magF<kDiff>(pa, pb, i));
            N1 = f8MaxR(N1, magF<kDiff>(pa, pb, i + 8));
            i += 16;
        }
        if (n - i >= 8) {
            N0 = f8MaxR(N0, magF<kDiff>(pa, pb, i));
            i += 8;
        }
        if (i < n)
            N0 = f8MaxR(N0, magFPart<kDiff>(pa, pb, n, i));
    }
    N0 = f8MaxR(N0, W[0]);
    N1 = f8MaxR(N1, W[1]);
    N0 = f8MaxR(N0, W[2]);
    N1 = f8MaxR(N1, W[3]);
    const F8Lanes l(f8MaxR(N0, N1));
    for (int c = 0; c < 4; ++c)
        out[c] = double(ownMaxR(l[c], l[c + 4]));
}

template <int C, bool kDiff>
void ownInf32f(const float* a, int64_t sa, const float* b, int64_t sb, int64_t w, int64_t h, double* out)
{
    sa = wholeStep<float>(sa);
    sb = wholeStep<float>(sb);
    if constexpr (C == 1)
        out[0] = double(ownInf32fC1<kDiff>(a, sa, b, sb, w, h));
    else if constexpr (C == 3)
        ownInf32fC3<kDiff>(a, sa, b, sb, w, h, out);
    else
        ownInf32fC4<kDiff>(a, sa, b, sb, w, h, out);
}

// Relative kernels of 32f: the difference's and the second image's lanes
// side by side. One channel: 16 at a time into two 16-lane accumulators,
// then 8 and the masked rest into 8-lane ones; folded as the one-image
// kernel folds (R = f(R, W lo), f(R, W hi), halves). Four channels: two
// pixels at a time and an odd last one (masked) into one 8-lane
// accumulator each.
void ownRelInf32fC1(const float* a, int64_t sa, const float* b, int64_t sb, int64_t w, int64_t h, double* num,
                    double* den)
{
    F8 Wd0 = f8Zero(), Wd1 = f8Zero(), Wb0 = f8Zero(), Wb1 = f8Zero(), Md = f8Zero(), Mb = f8Zero();
    for (int64_t y = 0; y < h; ++y) {
        const float* pa = ownRowAt(a, sa, y);
        const float* pb = ownRowAt(b, sb, y);
        int64_t x = 0;
        for (; x + 16 <= w; x += 16) {
            Wd0 = f8MaxR(Wd0, magF<true>(pa, pb, x));
            Wd1 = f8MaxR(Wd1, magF<true>(pa, pb, x + 8));
            Wb0 = f8MaxR(Wb0, magF<false>(pb, pb, x));
            Wb1 = f8MaxR(Wb1, magF<false>(pb, pb, x + 8));
        }
        if (w - x >= 8) {
            Md = f8MaxR(Md, magF<true>(pa, pb, x));
            Mb = f8MaxR(Mb, magF<false>(pb, pb, x));
            x += 8;
        }
        if (x < w) {
            Md = f8MaxR(Md, magFPart<true>(pa, pb, w, x));
            Mb = f8MaxR(Mb, magFPart<false>(pb, pb, w, x));
        }
    }
    num[0] = double(foldMax8(f8MaxR(f8MaxR(Md, Wd0), Wd1)));
    den[0] = double(foldMax8(f8MaxR(f8MaxR(Mb, Wb0), Wb1)));
}

void ownRelInf32fC4(const float* a, int64_t sa, const float* b, int64_t sb, int64_t w, int64_t h, double* num,
                    double* den)
{
    F8 Md = f8Zero(), Mb = f8Zero();
    const int64_t n = 4 * w;
    for (int64_t y = 0; y < h; ++y) {
        const float* pa = ownRowAt(a, sa, y);
        const float* pb = ownRowAt(b, sb, y);
        int64_t i = 0;
        for (; i + 8 <= n; i += 8) {
            Md = f8MaxR(Md, magF<true>(pa, pb, i));
            Mb = f8MaxR(Mb, magF<false>(pb, pb, i));
        }
        if (i < n) {
            Md = f8MaxR(Md, magFPart<true>(pa, pb, n, i));
            Mb = f8MaxR(Mb, magFPart<false>(pb, pb, n, i));
        }
    }
    const F8Lanes ld(Md), lb(Mb);
    for (int c = 0; c < 4; ++c) {
        num[c] = double(ownMaxR(ld[c], ld[c + 4]));
        den[c] = double(ownMaxR(lb[c], lb[c + 4]));
    }
}

// ---- Entries -------------------------------------------------------------------

template <class T, int C>
StatusCode ownNormInf(const T* src, int32_t step, RoiSize roi, double* out)
{
    if (!src || !out)
        return StatusNullPointer;
    if (const StatusCode s = ownNormChecks<T>(roi, {step}))
        return s;
    if constexpr (std::is_same_v<T, float>) {
        ownInf32f<C, false>(src, step, src, step, roi.width, roi.height, out);
    } else {
        uint32_t m[C];
        regionMax<T, Op::Mag, C>(src, wholeStep<T>(step), src, 0, roi.width, roi.height, m);
        for (int c = 0; c < C; ++c)
            out[c] = double(m[c]);
    }
    return StatusOk;
}

template <class T, int C>
StatusCode ownNormDiffInf(const T* src1, int32_t step1, const T* src2, int32_t step2, RoiSize roi, double* out)
{
    if (!src1 || !src2 || !out)
        return StatusNullPointer;
    if (const StatusCode s = ownNormChecks<T>(roi, {step1, step2}))
        return s;
    if constexpr (std::is_same_v<T, float>) {
        ownInf32f<C, true>(src1, step1, src2, step2, roi.width, roi.height, out);
    } else {
        uint32_t m[C];
        regionMax<T, Op::AbsDiff, C>(src1, wholeStep<T>(step1), src2, wholeStep<T>(step2), roi.width, roi.height, m);
        for (int c = 0; c < C; ++c)
            out[c] = double(m[c]);
    }
    return StatusOk;
}

// Relative: the second image's maxima and the difference's from one
// relative kernel, except three-channel 8u and 32f, which take them from
// the one-image and the difference norms. The integer relative kernels of
// three and four 16-bit channels and the four-channel float one advance
// their rows by the byte step exactly; the others take whole elements.
template <class T, int C>
StatusCode ownNormRelInf(const T* src1, int32_t step1, const T* src2, int32_t step2, RoiSize roi, double* out)
{
    if (!src1 || !src2 || !out)
        return StatusNullPointer;
    if (const StatusCode s = ownNormChecks<T>(roi, {step1, step2}))
        return s;
    double num[C], den[C];
    constexpr bool kFloat = std::is_same_v<T, float>;
    if constexpr (C == 3 && (kFloat || sizeof(T) == 1)) {
        (void)ownNormInf<T, C>(src2, step2, roi, den);
        (void)ownNormDiffInf<T, C>(src1, step1, src2, step2, roi, num);
    } else if constexpr (kFloat) {
        if constexpr (C == 1)
            ownRelInf32fC1(src1, wholeStep<float>(step1), src2, wholeStep<float>(step2), roi.width, roi.height, num,
                           den);
        else
            ownRelInf32fC4(src1, step1, src2, step2, roi.width, roi.height, num, den);
    } else {
        const bool exact = sizeof(T) == 2 && C > 1;
        const int64_t s1 = exact ? step1 : wholeStep<T>(step1), s2 = exact ? step2 : wholeStep<T>(step2);
        uint32_t md[C], mb[C];
        regionMax<T, Op::AbsDiff, C>(src1, s1, src2, s2, roi.width, roi.height, md);
        regionMax<T, Op::Mag, C>(src2, s2, src2, 0, roi.width, roi.height, mb);
        for (int c = 0; c < C; ++c) {
            num[c] = double(md[c]);
            den[c] = double(mb[c]);
        }
    }
    if constexpr (kFloat && C == 1)
        return ownRelRatio<true, true>(num, den, C, false, out);
    else
        return ownRelRatio<kFloat>(num, den, C, false, out);
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliNorm_Inf_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormInf<uint8_t, 1>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_Inf_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormInf<uint8_t, 3>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_Inf_8u_C4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormInf<uint8_t, 4>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_Inf_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormInf<uint16_t, 1>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_Inf_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormInf<uint16_t, 3>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_Inf_16u_C4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormInf<uint16_t, 4>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_Inf_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormInf<int16_t, 1>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_Inf_16s_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormInf<int16_t, 3>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_Inf_16s_C4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormInf<int16_t, 4>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_Inf_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormInf<float, 1>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_Inf_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormInf<float, 3>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_Inf_32f_C4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormInf<float, 4>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_Inf_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffInf<uint8_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_Inf_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffInf<uint8_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_Inf_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffInf<uint8_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_Inf_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffInf<uint16_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_Inf_16u_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffInf<uint16_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_Inf_16u_C4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffInf<uint16_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_Inf_16s_C1R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffInf<int16_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_Inf_16s_C3R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffInf<int16_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_Inf_16s_C4R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffInf<int16_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_Inf_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffInf<float, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_Inf_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffInf<float, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_Inf_32f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffInf<float, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_Inf_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelInf<uint8_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_Inf_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelInf<uint8_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_Inf_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelInf<uint8_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_Inf_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelInf<uint16_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_Inf_16u_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelInf<uint16_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_Inf_16u_C4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelInf<uint16_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_Inf_16s_C1R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelInf<int16_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_Inf_16s_C3R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelInf<int16_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_Inf_16s_C4R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelInf<int16_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_Inf_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelInf<float, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_Inf_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelInf<float, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_Inf_32f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelInf<float, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}


} // extern "C"
