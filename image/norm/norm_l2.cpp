// L2 norms: the square root of the sum of the squares of one image, or of
// the differences of two, channel by channel.
//
// Integer images sum their squares exactly in tiles (int_engine.h) of at
// most 33025 pixels for 8u (33025 x 255^2 fits a signed 32-bit value) and
// 0x80010001 for 16-bit types (that many squares of 65535 fit a signed
// 64-bit value); each tile's sum is converted to double (rounded to
// nearest) and added to the channel's total, tiles in order. One-image 8u
// norms of images wider than 32768 pixels are taken in strips of 32768
// columns: the root of the sum of the squared strip norms.
//
// Float images with any accuracy hint but 2 are summed in single precision
// with fused multiply-adds into fixed lanes (below); hint 2 takes the
// double-precision road of accurate.h.
#include "zylimage.h"

#include "image/norm/accurate.h"
#include "image/norm/int_engine.h"
#include "image/norm/norm.h"
#include "image/norm/rel32f.h"
#include "image/stats/simd.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

using namespace ownnorm;

namespace {

constexpr int64_t kL2Tile8 = 0x8101;
constexpr int64_t kL2Tile16 = 0x80010001;
constexpr int32_t kL2Strip8 = 32768;

template <bool kDiff>
inline F8 valF(const float* a, const float* b, int64_t i)
{
    if constexpr (kDiff)
        return f8Load(a + i) - f8Load(b + i);
    else
        return f8Load(a + i);
}

template <bool kDiff>
inline F8 valFPart(const float* a, const float* b, int64_t n, int64_t first)
{
    if constexpr (kDiff)
        return f8LoadPart(a, n, first) - f8LoadPart(b, n, first);
    else
        return f8LoadPart(a, n, first);
}

inline F8 sq(F8 acc, F8 x)
{
    return f8Fma(x, x, acc);
}

// One image, one or four channels (n floats a row): steps of 32 floats to
// W[0..31]; then 16 to N[0..15] when 16 remain, 8 to N[0..7] when 8
// remain, and the last n mod 8 to N[0..]. P = (W[k] + N[k]) + W[k+8],
// Q = (W[k+16] + N[k+8]) + W[k+24], R = P + Q; four channels take
// R[c] + R[c+4], one channel folds R in halves, quarters and the last pair.
template <int C>
void ownL2OneC14(const float* a, int64_t sa, int64_t w, int64_t h, double* out)
{
    F8 W[4] = {f8Zero(), f8Zero(), f8Zero(), f8Zero()}, N0 = f8Zero(), N1 = f8Zero();
    const int64_t n = C * w;
    for (int64_t y = 0; y < h; ++y) {
        const float* p = ownRowAt(a, sa, y);
        int64_t i = 0;
        for (; i + 32 <= n; i += 32)
            for (int k = 0; k < 4; ++k)
                W[k] = sq(W[k], valF<false>(p, p, i + 8 * k));
        if (n - i >= 16) {
            N0 = sq(N0, valF<false>(p, p, i));
            N1 = sq(N1, valF<false>(p, p, i + 8));
            i += 16;
        }
        if (n - i >= 8) {
            N0 = sq(N0, valF<false>(p, p, i));
            i += 8;
        }
        if (i < n)
            N0 = sq(N0, valFPart<false>(p, p, n, i));
    }
    const F8 P = (W[0] + N0) + W[1], Q = (W[2] + N1) + W[3];
    const F8Lanes R(P + Q);
    if constexpr (C == 4) {
        for (int c = 0; c < 4; ++c)
            out[c] = double(R[c] + R[c + 4]);
    } else {
        float S[4];
        for (int k = 0; k < 4; ++k)
            S[k] = R[k] + R[k + 4];
        out[0] = double((S[0] + S[2]) + (S[1] + S[3]));
    }
}

// The three-channel fold shared by one image and differences: 48 wide and
// 24 narrow lanes; G[k] = (W[k] + N[k]) + W[k+24] for k = 0-7 and 16-23,
// (W[k+24] + N[k]) + W[k] for k = 8-15, then G[l] + G[l+12],
// those + [l+6], and channel c = J[c] + J[c+3].
void ownFoldC3(const F8 (&W)[6], const F8 (&N)[3], double* out)
{
    float G[24];
    f8Store(G, (W[0] + N[0]) + W[3]);
    f8Store(G + 8, (W[4] + N[1]) + W[1]);
    f8Store(G + 16, (W[2] + N[2]) + W[5]);
    float H[12], J[6];
    for (int l = 0; l < 12; ++l)
        H[l] = G[l] + G[l + 12];
    for (int l = 0; l < 6; ++l)
        J[l] = H[l] + H[l + 6];
    for (int c = 0; c < 3; ++c)
        out[c] = double(J[c] + J[c + 3]);
}

// Three channels: steps of 16 pixels to W[0..47]; then 8 pixels to
// N[0..23] when 8 remain, and the floats of the last width mod 8 pixels
// to N[0..]. The same for one image and for differences (d = a - b rounded
// to float).
template <bool kDiff>
void ownL2C3(const float* a, int64_t sa, const float* b, int64_t sb, int64_t w, int64_t h, double* out)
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
                W[k] = sq(W[k], valF<kDiff>(pa, pb, i + 8 * k));
        if (n - i >= 24) {
            for (int k = 0; k < 3; ++k)
                N[k] = sq(N[k], valF<kDiff>(pa, pb, i + 8 * k));
            i += 24;
        }
        if (i < n)
            for (int k = 0; k < 3; ++k)
                N[k] = sq(N[k], valFPart<kDiff>(pa, pb, n, i + 8 * k));
    }
    ownFoldC3(W, N, out);
}

// Differences, one channel: steps of 16 to W[0..15]; of the rest, 8 to
// N[0..7] when 8 remain, then the masked rest to N. G = (N + W lo) + W hi,
// folded in halves, quarters and the last pair.
void ownL2DiffC1(const float* a, int64_t sa, const float* b, int64_t sb, int64_t w, int64_t h, double* out)
{
    F8 W0 = f8Zero(), W1 = f8Zero(), N = f8Zero();
    for (int64_t y = 0; y < h; ++y) {
        const float* pa = ownRowAt(a, sa, y);
        const float* pb = ownRowAt(b, sb, y);
        int64_t i = 0;
        for (; i + 16 <= w; i += 16) {
            W0 = sq(W0, valF<true>(pa, pb, i));
            W1 = sq(W1, valF<true>(pa, pb, i + 8));
        }
        if (w - i >= 8) {
            N = sq(N, valF<true>(pa, pb, i));
            i += 8;
        }
        if (i < w)
            N = sq(N, valFPart<true>(pa, pb, w, i));
    }
    const F8Lanes G((N + W0) + W1);
    float U[4];
    for (int k = 0; k < 4; ++k)
        U[k] = G[k] + G[k + 4];
    out[0] = double((U[0] + U[2]) + (U[1] + U[3]));
}

// Differences, four channels: steps of 4 pixels to W[0..15]; then 2 pixels
// to N[0..7] when 2 remain, and an odd last pixel to N[0..3].
// G = (N + W lo) + W hi; channel c = G[c] + G[c+4].
void ownL2DiffC4(const float* a, int64_t sa, const float* b, int64_t sb, int64_t w, int64_t h, double* out)
{
    F8 W0 = f8Zero(), W1 = f8Zero(), N = f8Zero();
    const int64_t n = 4 * w;
    for (int64_t y = 0; y < h; ++y) {
        const float* pa = ownRowAt(a, sa, y);
        const float* pb = ownRowAt(b, sb, y);
        int64_t i = 0;
        for (; i + 16 <= n; i += 16) {
            W0 = sq(W0, valF<true>(pa, pb, i));
            W1 = sq(W1, valF<true>(pa, pb, i + 8));
        }
        if (n - i >= 8) {
            N = sq(N, valF<true>(pa, pb, i));
            i += 8;
        }
        if (i < n)
            N = sq(N, valFPart<true>(pa, pb, n, i));
    }
    const F8Lanes G((N + W0) + W1);
    for (int c = 0; c < 4; ++c)
        out[c] = double(G[c] + G[c + 4]);
}

// ---- Entries -------------------------------------------------------------------

template <class T, int C>
void ownL2Kernel(const T* src, int32_t step, int32_t w, int32_t h, double* sums)
{
    if constexpr (std::is_same_v<T, uint8_t>)
        tiledSum<Sq8<Op::Sq, C>, Op::Sq, C>(src, step, src, 0, w, h, kL2Tile8, sums);
    else
        tiledSum<Sq16<T, Op::Sq>, Op::Sq, C>(src, wholeStep<T>(step), src, 0, w, h, kL2Tile16, sums);
}

template <class T, int C>
void ownL2DiffKernel(const T* a, int32_t sa, const T* b, int32_t sb, int32_t w, int32_t h, double* sums)
{
    if constexpr (std::is_same_v<T, uint8_t>)
        tiledSum<Sq8<Op::SqDiff, C>, Op::SqDiff, C>(a, sa, b, sb, w, h, kL2Tile8, sums);
    else
        tiledSum<Sq16<T, Op::SqDiff>, Op::SqDiff, C>(a, wholeStep<T>(sa), b, wholeStep<T>(sb), w, h, kL2Tile16,
                                                     sums);
}

template <class T, int C, class... H>
StatusCode ownNormL2(const T* src, int32_t step, RoiSize roi, double* out, H... hint)
{
    if (!src || !out)
        return StatusNullPointer;
    if (const StatusCode s = ownNormChecks<T>(roi, {step}))
        return s;
    double sums[C];
    if constexpr (std::is_same_v<T, float>) {
        const int64_t st = wholeStep<float>(step);
        if (((hint == 2) && ...))
            accurateSums<C, Acc::L2>(src, st, src, st, roi.width, roi.height, sums);
        else if constexpr (C == 3)
            ownL2C3<false>(src, st, src, st, roi.width, roi.height, sums);
        else
            ownL2OneC14<C>(src, st, roi.width, roi.height, sums);
    } else if constexpr (std::is_same_v<T, uint8_t>) {
        if (roi.width > kL2Strip8) {
            // Strips of 32768 columns and the rest, through this same
            // function: the root of the sum of the squared strip norms.
            for (int c = 0; c < C; ++c)
                sums[c] = 0.0;
            for (int32_t x0 = 0; x0 < roi.width; x0 += kL2Strip8) {
                const RoiSize strip{std::min(kL2Strip8, roi.width - x0), roi.height};
                double part[C];
                (void)ownNormL2<T, C>(src + int64_t(x0) * C, step, strip, part);
                for (int c = 0; c < C; ++c)
                    sums[c] += part[c] * part[c];
            }
        } else {
            ownL2Kernel<T, C>(src, step, roi.width, roi.height, sums);
        }
    } else {
        ownL2Kernel<T, C>(src, step, roi.width, roi.height, sums);
    }
    for (int c = 0; c < C; ++c)
        out[c] = std::sqrt(sums[c]);
    return StatusOk;
}

template <class T, int C, class... H>
StatusCode ownNormDiffL2(const T* src1, int32_t step1, const T* src2, int32_t step2, RoiSize roi, double* out,
                         H... hint)
{
    if (!src1 || !src2 || !out)
        return StatusNullPointer;
    if (const StatusCode s = ownNormChecks<T>(roi, {step1, step2}))
        return s;
    double sums[C];
    if constexpr (std::is_same_v<T, float>) {
        const int64_t s1 = wholeStep<float>(step1), s2 = wholeStep<float>(step2);
        if (((hint == 2) && ...))
            accurateSums<C, Acc::L2Diff>(src1, s1, src2, s2, roi.width, roi.height, sums);
        else if constexpr (C == 1)
            ownL2DiffC1(src1, s1, src2, s2, roi.width, roi.height, sums);
        else if constexpr (C == 3)
            ownL2C3<true>(src1, s1, src2, s2, roi.width, roi.height, sums);
        else
            ownL2DiffC4(src1, s1, src2, s2, roi.width, roi.height, sums);
    } else {
        ownL2DiffKernel<T, C>(src1, step1, src2, step2, roi.width, roi.height, sums);
    }
    for (int c = 0; c < C; ++c)
        out[c] = std::sqrt(sums[c]);
    return StatusOk;
}

// Relative L2 norms, ||first - second|| / ||second|| per channel. One
// channel: the root of the quotient of the sums of squares, integer sums
// exact in the L2 tiles (8u wider than 32768 pixels in pieces of 32768
// columns and the rest, each piece exact); float from the single-precision
// kernel, or for hint 2 from a double-precision pass. Three and four
// integer channels, three float channels and four float channels with hint
// 2: the quotient of the difference's norm and the second image's.
template <class T, int C, class... H>
StatusCode ownNormRelL2(const T* src1, int32_t step1, const T* src2, int32_t step2, RoiSize roi, double* out,
                        H... hint)
{
    if (!src1 || !src2 || !out)
        return StatusNullPointer;
    if (const StatusCode s = ownNormChecks<T>(roi, {step1, step2}))
        return s;
    constexpr bool kFloat = std::is_same_v<T, float>;
    double num[C], den[C];
    const int64_t w = roi.width, h = roi.height;
    bool composed = C == 3;
    if constexpr (kFloat)
        composed = composed || (C == 4 && ((hint == 2) && ...));
    else
        composed = composed || C == 4;
    if (composed) {
        (void)ownNormL2<T, C>(src2, step2, roi, den, hint...);
        (void)ownNormDiffL2<T, C>(src1, step1, src2, step2, roi, num, hint...);
        return ownRelRatio<kFloat>(num, den, C, false, out);
    }
    if constexpr (kFloat) {
        if constexpr (C == 1) {
            const int64_t s1 = wholeStep<float>(step1), s2 = wholeStep<float>(step2);
            if (((hint == 2) && ...))
                ownRelAccurateC1<true>(src1, s1, src2, s2, w, h, num, den);
            else
                ownRelC1<true>(src1, s1, src2, s2, w, h, num, den);
        } else if constexpr (C == 4) {
            ownRelC4<true>(src1, step1, src2, step2, w, h, num, den);
        }
    } else if constexpr (C == 1) {
        if constexpr (sizeof(T) == 1) {
            const int64_t L = w > kL2Strip8 ? kL2Strip8 : kL2Tile8;
            tiledSum<Sq8<Op::SqDiff, 1>, Op::SqDiff, 1>(src1, step1, src2, step2, w, h, L, num);
            tiledSum<Sq8<Op::Sq, 1>, Op::Sq, 1>(src2, step2, src2, 0, w, h, L, den);
        } else {
            const int64_t s1 = wholeStep<T>(step1), s2 = wholeStep<T>(step2);
            tiledSum<Sq16<T, Op::SqDiff>, Op::SqDiff, 1>(src1, s1, src2, s2, w, h, kL2Tile16, num);
            tiledSum<Sq16<T, Op::Sq>, Op::Sq, 1>(src2, s2, src2, 0, w, h, kL2Tile16, den);
        }
    }
    return ownRelRatio<kFloat>(num, den, C, true, out);
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliNorm_L2_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormL2<uint8_t, 1>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_L2_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormL2<uint8_t, 3>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_L2_8u_C4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormL2<uint8_t, 4>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_L2_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormL2<uint16_t, 1>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_L2_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormL2<uint16_t, 3>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_L2_16u_C4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormL2<uint16_t, 4>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_L2_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormL2<int16_t, 1>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_L2_16s_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormL2<int16_t, 3>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_L2_16s_C4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue)
{
    return ownNormL2<int16_t, 4>(pSrc, srcStep, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNorm_L2_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue, int32_t hint)
{
    return ownNormL2<float, 1>(pSrc, srcStep, roiSize, pValue, hint);
}

ZYLIMAGE_API StatusCode zyliNorm_L2_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue, int32_t hint)
{
    return ownNormL2<float, 3>(pSrc, srcStep, roiSize, pValue, hint);
}

ZYLIMAGE_API StatusCode zyliNorm_L2_32f_C4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pValue, int32_t hint)
{
    return ownNormL2<float, 4>(pSrc, srcStep, roiSize, pValue, hint);
}

ZYLIMAGE_API StatusCode zyliNormDiff_L2_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffL2<uint8_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_L2_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffL2<uint8_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_L2_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffL2<uint8_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_L2_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffL2<uint16_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_L2_16u_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffL2<uint16_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_L2_16u_C4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffL2<uint16_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_L2_16s_C1R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffL2<int16_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_L2_16s_C3R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffL2<int16_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_L2_16s_C4R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormDiffL2<int16_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormDiff_L2_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue, int32_t hint)
{
    return ownNormDiffL2<float, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue, hint);
}

ZYLIMAGE_API StatusCode zyliNormDiff_L2_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue, int32_t hint)
{
    return ownNormDiffL2<float, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue, hint);
}

ZYLIMAGE_API StatusCode zyliNormDiff_L2_32f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue, int32_t hint)
{
    return ownNormDiffL2<float, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue, hint);
}


ZYLIMAGE_API StatusCode zyliNormRel_L2_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelL2<uint8_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_L2_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelL2<uint8_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_L2_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelL2<uint8_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_L2_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelL2<uint16_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_L2_16u_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelL2<uint16_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_L2_16u_C4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelL2<uint16_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_L2_16s_C1R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelL2<int16_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_L2_16s_C3R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelL2<int16_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_L2_16s_C4R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue)
{
    return ownNormRelL2<int16_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue);
}

ZYLIMAGE_API StatusCode zyliNormRel_L2_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue, int32_t hint)
{
    return ownNormRelL2<float, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue, hint);
}

ZYLIMAGE_API StatusCode zyliNormRel_L2_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue, int32_t hint)
{
    return ownNormRelL2<float, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue, hint);
}

ZYLIMAGE_API StatusCode zyliNormRel_L2_32f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, RoiSize roiSize, double* pValue, int32_t hint)
{
    return ownNormRelL2<float, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pValue, hint);
}

} // extern "C"
