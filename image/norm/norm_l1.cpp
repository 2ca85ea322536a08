// L1 norms: the sum of the magnitudes of one image, or of the absolute
// differences of two, channel by channel.
//
// Integer images are summed exactly in tiles (int_engine.h) no larger than
// the pixel count whose channel sum fits a signed 32-bit value (32768 for
// 16-bit types, 8421504 for 8u with three and four channels) or, for one
// 8u channel, a signed 64-bit value (0x80808080808080): each tile's sum is
// converted to double and added to the channel's total, tiles in order.
//
// Float images with any accuracy hint but 2 are summed in single
// precision over the whole image, in fixed lanes (below); hint 2 takes the
// double-precision road of accurate.h.
#include "zylimage.h"

#include "image/norm/accurate.h"
#include "image/norm/int_engine.h"
#include "image/norm/norm.h"
#include "image/norm/rel32f.h"
#include "image/stats/simd.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

using namespace ownnorm;

namespace {

constexpr int64_t kL1Tile16 = 0x8000;
constexpr int64_t kL1Tile8 = 0x808080;
constexpr int64_t kL1Tile8C1 = 0x80808080808080;

template <bool kDiff>
inline F8 magF(const float* a, const float* b, int64_t i)
{
    if constexpr (kDiff)
        return f8Abs(f8Load(a + i) - f8Load(b + i));
    else
        return f8Abs(f8Load(a + i));
}

template <bool kDiff>
inline F8 magFPart(const float* a, const float* b, int64_t n, int64_t first)
{
    if constexpr (kDiff)
        return f8Abs(f8LoadPart(a, n, first) - f8LoadPart(b, n, first));
    else
        return f8Abs(f8LoadPart(a, n, first));
}

// One image, one or four channels, n = channels x width floats a row:
// chunks of 32 go to the 16 lanes of A (floats 0-15, then 16-31), the
// rest in groups of 8 (the last one partial) to the 8 lanes of B. At the
// end S = (B + A lo) + A hi; one channel folds S in halves, quarters and
// the last pair, four channels take S[c] + S[c + 4].
template <int C>
void ownL1OneC14(const float* a, int64_t sa, int64_t w, int64_t h, double* out)
{
    F8 A0 = f8Zero(), A1 = f8Zero(), B = f8Zero();
    const int64_t n = C * w;
    for (int64_t y = 0; y < h; ++y) {
        const float* p = ownRowAt(a, sa, y);
        int64_t i = 0;
        for (; i + 32 <= n; i += 32) {
            A0 = A0 + magF<false>(p, p, i);
            A1 = A1 + magF<false>(p, p, i + 8);
            A0 = A0 + magF<false>(p, p, i + 16);
            A1 = A1 + magF<false>(p, p, i + 24);
        }
        for (; i + 8 <= n; i += 8)
            B = B + magF<false>(p, p, i);
        if (i < n)
            B = B + magFPart<false>(p, p, n, i);
    }
    const F8Lanes S((B + A0) + A1);
    if constexpr (C == 1) {
        float t[4];
        for (int i = 0; i < 4; ++i)
            t[i] = S[i] + S[i + 4];
        out[0] = double((t[0] + t[2]) + (t[1] + t[3]));
    } else {
        for (int c = 0; c < 4; ++c)
            out[c] = double(S[c] + S[c + 4]);
    }
}

// One image, three channels: chunks of 16 pixels go to Z0, Z1, Z2 (16
// lanes each, floats 0-15, 16-31, 32-47), groups of 8 pixels (the last one
// partial) to Y0, Y1, Y2 (floats 0-7, 8-15, 16-23). At the end
// S[k] = (Y0[k] + Z0[k]) + Z1[k + 8], S[8 + k] = (Y1[k] + Z2[k]) + Z0[k + 8],
// S[16 + k] = (Y2[k] + Z1[k]) + Z2[k + 8] (lane p of S holds channel
// p mod 3), then S[k] + S[k + 12], those + [k + 6], and the channel c value
// U[c] + U[c + 3].
void ownL1OneC3(const float* a, int64_t sa, int64_t w, int64_t h, double* out)
{
    F8 Z[6], Y[3];
    for (F8& v : Z)
        v = f8Zero();
    for (F8& v : Y)
        v = f8Zero();
    const int64_t n = 3 * w;
    for (int64_t y = 0; y < h; ++y) {
        const float* p = ownRowAt(a, sa, y);
        int64_t i = 0;
        for (; i + 48 <= n; i += 48)
            for (int k = 0; k < 6; ++k)
                Z[k] = Z[k] + magF<false>(p, p, i + 8 * k);
        for (; i + 24 <= n; i += 24)
            for (int k = 0; k < 3; ++k)
                Y[k] = Y[k] + magF<false>(p, p, i + 8 * k);
        if (i < n)
            for (int k = 0; k < 3; ++k)
                Y[k] = Y[k] + magFPart<false>(p, p, n, i + 8 * k);
    }
    // Z[2j] and Z[2j + 1] are the low and high halves of Zj.
    float S[24];
    f8Store(S, (Y[0] + Z[0]) + Z[3]);
    f8Store(S + 8, (Y[1] + Z[4]) + Z[1]);
    f8Store(S + 16, (Y[2] + Z[2]) + Z[5]);
    float T[12], U[6];
    for (int k = 0; k < 12; ++k)
        T[k] = S[k] + S[k + 12];
    for (int k = 0; k < 6; ++k)
        U[k] = T[k] + T[k + 6];
    for (int c = 0; c < 3; ++c)
        out[c] = double(U[c] + U[c + 3]);
}

// Differences, one channel: blocks of 32 to W0 (0-15) and W1 (16-31); of
// the rest, 16 to N0 and N1 when 16 remain, then 8 to N0, then the last
// 1 to 7 to N0. X = (N0 + W0 lo) + W0 hi, Y = (N1 + W1 lo) + W1 hi,
// V = X + Y, folded in halves, quarters and the last pair.
void ownL1DiffC1(const float* a, int64_t sa, const float* b, int64_t sb, int64_t w, int64_t h, double* out)
{
    F8 W00 = f8Zero(), W01 = f8Zero(), W10 = f8Zero(), W11 = f8Zero(), N0 = f8Zero(), N1 = f8Zero();
    for (int64_t y = 0; y < h; ++y) {
        const float* pa = ownRowAt(a, sa, y);
        const float* pb = ownRowAt(b, sb, y);
        int64_t i = 0;
        for (; i + 32 <= w; i += 32) {
            W00 = W00 + magF<true>(pa, pb, i);
            W01 = W01 + magF<true>(pa, pb, i + 8);
            W10 = W10 + magF<true>(pa, pb, i + 16);
            W11 = W11 + magF<true>(pa, pb, i + 24);
        }
        if (w - i >= 16) {
            N0 = N0 + magF<true>(pa, pb, i);
            N1 = N1 + magF<true>(pa, pb, i + 8);
            i += 16;
        }
        if (w - i >= 8) {
            N0 = N0 + magF<true>(pa, pb, i);
            i += 8;
        }
        if (i < w)
            N0 = N0 + magFPart<true>(pa, pb, w, i);
    }
    const F8Lanes V(((N0 + W00) + W01) + ((N1 + W10) + W11));
    float U[4];
    for (int k = 0; k < 4; ++k)
        U[k] = V[k] + V[k + 4];
    out[0] = double((U[0] + U[2]) + (U[1] + U[3]));
}

// Differences, three channels: blocks of 16 pixels to W0, W1, W2; of the
// rest, 8 pixels to N0, N1, N2, then the last 1 to 7 pixels spread the same
// way. X = (N0 + W0 lo) + W1 hi, Y = (N1 + W2 lo) + W0 hi,
// Z = (N2 + W1 lo) + W2 hi; with S the 24 lanes of X, Y, Z, channel c is
// ((S[c] + S[c+12]) + (S[c+6] + S[c+18])) + ((S[c+3] + S[c+15]) + (S[c+9] + S[c+21])).
void ownL1DiffC3(const float* a, int64_t sa, const float* b, int64_t sb, int64_t w, int64_t h, double* out)
{
    F8 W[6], N[3];
    for (F8& v : W)
        v = f8Zero();
    for (F8& v : N)
        v = f8Zero();
    const int64_t n = 3 * w;
    for (int64_t y = 0; y < h; ++y) {
        const float* pa = ownRowAt(a, sa, y);
        const float* pb = ownRowAt(b, sb, y);
        int64_t i = 0;
        for (; i + 48 <= n; i += 48)
            for (int k = 0; k < 6; ++k)
                W[k] = W[k] + magF<true>(pa, pb, i + 8 * k);
        if (n - i >= 24) {
            for (int k = 0; k < 3; ++k)
                N[k] = N[k] + magF<true>(pa, pb, i + 8 * k);
            i += 24;
        }
        if (i < n)
            for (int k = 0; k < 3; ++k)
                N[k] = N[k] + magFPart<true>(pa, pb, n, i + 8 * k);
    }
    float S[24];
    f8Store(S, (N[0] + W[0]) + W[3]);
    f8Store(S + 8, (N[1] + W[4]) + W[1]);
    f8Store(S + 16, (N[2] + W[2]) + W[5]);
    for (int c = 0; c < 3; ++c)
        out[c] = double(((S[c] + S[c + 12]) + (S[c + 6] + S[c + 18])) + ((S[c + 3] + S[c + 15]) + (S[c + 9] + S[c + 21])));
}

// Differences, four channels: blocks of 8 pixels to W0 and W1; of the rest,
// 4 pixels to N0 and N1, then 2 to N0, then a last pixel to N0.
// V = ((N0 + W0 lo) + W0 hi) + ((N1 + W1 lo) + W1 hi); channel c is
// V[c] + V[c + 4].
void ownL1DiffC4(const float* a, int64_t sa, const float* b, int64_t sb, int64_t w, int64_t h, double* out)
{
    F8 W00 = f8Zero(), W01 = f8Zero(), W10 = f8Zero(), W11 = f8Zero(), N0 = f8Zero(), N1 = f8Zero();
    const int64_t n = 4 * w;
    for (int64_t y = 0; y < h; ++y) {
        const float* pa = ownRowAt(a, sa, y);
        const float* pb = ownRowAt(b, sb, y);
        int64_t i = 0;
        for (; i + 32 <= n; i += 32) {
            W00 = W00 + magF<true>(pa, pb, i);
            W01 = W01 + magF<true>(pa, pb, i + 8);
            W10 = W10 + magF<true>(pa, pb, i + 16);
            W11 = W11 + magF<true>(pa, pb, i + 24);
        }
        if (n - i >= 16) {
            N0 = N0 + magF<true>(pa, pb, i);
            N1 = N1 + magF<true>(pa, pb, i + 8);
            i += 16;
        }
        if (n - i >= 8) {
            N0 = N0 + magF<true>(pa, pb, i);
            i += 8;
        }
        if (i < n)
            N0 = N0 + magFPart<true>(pa, pb, n, i);
    }
    const F8Lanes V(((N0 + W00) + W01) + ((N1 + W10) + W11));
    for (int c = 0; c < 4; ++c)
        out[c] = double(V[c] + V[c + 4]);
}

// ---- Entries -------------------------------------------------------------------

template <class T, int C>
void ownL1Kernel(const T* src, int32_t step, int32_t w, int32_t h, double* out)
{
    if constexpr (std::is_same_v<T, uint8_t>) {
        if constexpr (C == 1)
            tiledSum<Sad8<Op::Mag>, Op::Mag, 1>(src, step, src, 0, w, h, kL1Tile8C1, out);
        else
            tiledSum<Wide8<Op::Mag>, Op::Mag, C>(src, step, src, 0, w, h, kL1Tile8, out);
    } else {
        tiledSum<Wide16<T, Op::Mag>, Op::Mag, C>(src, wholeStep<T>(step), src, 0, w, h, kL1Tile16, out);
    }
}

template <class T, int C>
void ownL1DiffKernel(const T* a, int32_t sa, const T* b, int32_t sb, int32_t w, int32_t h, double* out)
{
    if constexpr (std::is_same_v<T, uint8_t>) {
        if constexpr (C == 1)
            tiledSum<Sad8<Op::AbsDiff>, Op::AbsDiff, 1>(a, sa, b, sb, w, h, kL1Tile8C1, out);
        else
            tiledSum<Wide8<Op::AbsDiff>, Op::AbsDiff, C>(a, sa, b, sb, w, h, kL1Tile8, out);
    } else {
        tiledSum<Wide16<T, Op::AbsDiff>, Op::AbsDiff, C>(a, wholeStep<T>(sa), b, wholeStep<T>(sb), w, h, kL1Tile16,
                                                         out);
    }
}

template <class T, int C, class... H>
StatusCode ownNormL1(const T* src, int32_t step, RoiSize roi, double* out, H... hint)
{
    if (!src || !out)
        return StatusNullPointer;
    if (const StatusCode s = ownNormChecks<T>(roi, {step}))
        return s;
    if constexpr (std::is_same_v<T, float>) {
        const int64_t st = wholeStep<float>(step);
        if (((hint == 2) && ...))
            accurateSums<C, Acc::L1>(src, st, src, st, roi.width, roi.height, out);
        else if constexpr (C == 3)
            ownL1OneC3(src, st, roi.width, roi.height, out);
        else
            ownL1OneC14<C>(src, st, roi.width, roi.height, out);
    } else {
        ownL1Kernel<T, C>(src, step, roi.width, roi.height, out);
    }
    return StatusOk;
}

template <class T, int C, class... H>
StatusCode ownNormDiffL1(const T* src1, int32_t step1, const T* src2, int32_t step2, RoiSize roi, double* out,
                         H... hint)
{
    if (!src1 || !src2 || !out)
        return StatusNullPointer;
    if (const StatusCode s = ownNormChecks<T>(roi, {step1, step2}))
        return s;
    if constexpr (std::is_same_v<T, float>) {
        const int64_t s1 = wholeStep<float>(step1), s2 = wholeStep<float>(step2);
        if (((hint == 2) && ...))
            accurateSums<C, Acc::L1Diff>(src1, s1, src2, s2, roi.width, roi.height, out);
        else if constexpr (C == 1)
            ownL1DiffC1(src1, s1, src2, s2, roi.width, roi.height, out);
        else if constexpr (C == 3)
            ownL1DiffC3(src1, s1, src2, s2, roi.width, roi.height, out);
        else
            ownL1DiffC4(src1, s1, src2, s2, roi.width, roi.height, out);
    } else {
        ownL1DiffKernel<T, C>(src1, step1, src2, step2, roi.width, roi.height, out);
    }
    return StatusOk;
}

// ---- Relative L1 norms ----------------------------------------------------------

// Relative L1 norms, |first - second| / |second| per channel. Integer
// sums are exact: one-channel kernels in the L1 tiles (steps of 16-bit
// images in whole elements), three and four 16-bit channels as exact
// integers converted once (byte steps as given); 8u with three or four
// channels, float with three, and float four-channel with hint 2 take the
// one-image and difference norms.
template <class T, int C, class... H>
StatusCode ownNormRelL1(const T* src1, int32_t step1, const T* src2, int32_t step2, RoiSize roi, double* out,
                        H... hint)
{
    if (!src1 || !src2 || !out)
        return StatusNullPointer;
    if (const StatusCode s = ownNormChecks<T>(roi, {step1, step2}))
        return s;
    constexpr bool kFloat = std::is_same_v<T, float>;
    double num[C], den[C];
    const int64_t w = roi.width, h = roi.height;
    bool composed = false;
    if constexpr (kFloat) {
        composed = C == 3 || (C == 4 && ((hint == 2) && ...));
    } else {
        composed = sizeof(T) == 1 && C > 1;
    }
    if (composed) {
        (void)ownNormL1<T, C>(src2, step2, roi, den, hint...);
        (void)ownNormDiffL1<T, C>(src1, step1, src2, step2, roi, num, hint...);
    } else if constexpr (kFloat) {
        if constexpr (C == 1) {
            const int64_t s1 = wholeStep<float>(step1), s2 = wholeStep<float>(step2);
            if (((hint == 2) && ...))
                ownRelAccurateC1<false>(src1, s1, src2, s2, w, h, num, den);
            else
                ownRelC1<false>(src1, s1, src2, s2, w, h, num, den);
        } else if constexpr (C == 4) {
            ownRelC4<false>(src1, step1, src2, step2, w, h, num, den);
        }
    } else if constexpr (sizeof(T) == 1) {
        tiledSum<Sad8<Op::AbsDiff>, Op::AbsDiff, 1>(src1, step1, src2, step2, w, h, kL1Tile8C1, num);
        tiledSum<Sad8<Op::Mag>, Op::Mag, 1>(src2, step2, src2, 0, w, h, kL1Tile8C1, den);
    } else if constexpr (C == 1) {
        const int64_t s1 = wholeStep<T>(step1), s2 = wholeStep<T>(step2);
        tiledSum<Wide16<T, Op::AbsDiff>, Op::AbsDiff, 1>(src1, s1, src2, s2, w, h, kL1Tile16, num);
        tiledSum<Wide16<T, Op::Mag>, Op::Mag, 1>(src2, s2, src2, 0, w, h, kL1Tile16, den);
    } else {
        exactSum<Wide16<T, Op::AbsDiff>, Op::AbsDiff, C>(src1, step1, src2, step2, w, h, kL1Tile16, num);
        exactSum<Wide16<T, Op::Mag>, Op::Mag, C>(src2, step2, src2, 0, w, h, kL1Tile16, den);
    }
    return ownRelRatio<kFloat>(num, den, C, false, out);
}

} // namespace

// The unsigned kernels the image sums call with any step.
void owniNormL1_8u_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t width, int32_t height, double* pSums)
{
    ownL1Kernel<uint8_t, 1>(pSrc, srcStep, width, height, pSums);
}

void owniNormL1_8u_C3R(const uint8_t* pSrc, int32_t srcStep, int32_t width, int32_t height, double* pSums)
{
    ownL1Kernel<uint8_t, 3>(pSrc, srcStep, width, height, pSums);
}

void owniNormL1_8u_C4R(const uint8_t* pSrc, int32_t srcStep, int32_t width, int32_t height, double* pSums)
{
    ownL1Kernel<uint8_t, 4>(pSrc, srcStep, width, height, pSums);
}

void owniNormL1_16u_C1R(const uint16_t* pSrc, int32_t srcStep, int32_t width, int32_t height, double* pSums)
{
    ownL1Kernel<uint16_t, 1>(pSrc, srcStep, width, height, pSums);
}

void owniNormL1_16u_C3R(const uint16_t* pSrc, int32_t srcStep, int32_t width, int32_t height, double* pSums)
{
    ownL1Kernel<uint16_t, 3>(pSrc, srcStep, width, height, pSums);
}

void owniNormL1_16u_C4R(const uint16_t* pSrc, int32_t srcStep, int32_t width, int32_t height, double* pSums)
{
    ownL1Kernel<uint16_t, 4>(pSrc, srcStep, width, height, pSums);
}

extern "C" {

ZYLIMAGE_API StatusCode zyliNorm_L1_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormL1<uint8_t, 1>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_L1_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormL1<uint8_t, 3>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_L1_8u_C4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormL1<uint8_t, 4>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_L1_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormL1<uint16_t, 1>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_L1_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormL1<uint16_t, 3>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_L1_16u_C4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormL1<uint16_t, 4>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_L1_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormL1<int16_t, 1>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_L1_16s_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormL1<int16_t, 3>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_L1_16s_C4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormL1<int16_t, 4>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_L1_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue, int32_t hint)
{
    return ownNormL1<float, 1>(pSrc, srcStep, roiSize, pValue, hint);
}

ZYLIMAGE_API StatusCode zyliNorm_L1_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue, int32_t hint)
{
    return ownNormL1<float, 3>(pSrc, srcStep, roiSize, pValue, hint);
}

ZYLIMAGE_API StatusCode zyliNorm_L1_32f_C4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue, int32_t hint)
{
    return ownNormL1<float, 4>(pSrc, srcStep, roiSize, pValue, hint);
}

ZYLIMAGE_API StatusCode zyliNormDiff_L1_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffL1<uint8_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_L1_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffL1<uint8_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_L1_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffL1<uint8_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_L1_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffL1<uint16_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_L1_16u_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffL1<uint16_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_L1_16u_C4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffL1<uint16_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_L1_16s_C1R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffL1<int16_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_L1_16s_C3R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffL1<int16_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_L1_16s_C4R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffL1<int16_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_L1_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue, int32_t hint)
{
    return ownNormDiffL1<float, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue, hint);
}

ZYLIMAGE_API StatusCode zyliNormDiff_L1_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue, int32_t hint)
{
    return ownNormDiffL1<float, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue, hint);
}

ZYLIMAGE_API StatusCode zyliNormDiff_L1_32f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue, int32_t hint)
{
    return ownNormDiffL1<float, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue, hint);
}


ZYLIMAGE_API StatusCode zyliNormRel_L1_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelL1<uint8_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_L1_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelL1<uint8_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_L1_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelL1<uint8_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_L1_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelL1<uint16_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_L1_16u_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelL1<uint16_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_L1_16u_C4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelL1<uint16_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_L1_16s_C1R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelL1<int16_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_L1_16s_C3R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelL1<int16_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_L1_16s_C4R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelL1<int16_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_L1_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue, int32_t hint)
{
    return ownNormRelL1<float, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue, hint);
}

ZYLIMAGE_API StatusCode zyliNormRel_L1_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue, int32_t hint)
{
    return ownNormRelL1<float, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue, hint);
}

ZYLIMAGE_API StatusCode zyliNormRel_L1_32f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue, int32_t hint)
{
    return ownNormRelL1<float, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue, hint);
}

} // extern "C"
