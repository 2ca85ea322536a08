// Deconvolution by division in the frequency domain. Init transforms the
// kernel once on a square power-of-two frame and keeps the thresholded
// inverse of its spectrum; each compute call places the region in the frame,
// extends it by edge pixels weighted with partial kernel sums, transforms,
// multiplies by the inverse filter and transforms back.
#include "image/move/copy.h"
#include "image/transform/deconv_border.h"
#include "image/transform/spec2d.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

// Undoes a blur with all tables and scratch planes held in one block that the caller supplies. The
// size query and init run the same layout computation, so the order is size, init, then any number
// of compute calls. Init writes the fields, the FFT tables, the kernel copy and the inverse
// filter. Compute only reads the filter and kernel copy but overwrites the frame, spectrum and FFT
// buffer, so calls sharing a state must not overlap. The pointers are absolute addresses into the
// block, so a byte copy of it elsewhere still refers to the original.
struct DeconvFFTState {
    int32_t side;
    int32_t kernelSize;
    float threshold;
    float* pKernelCopy;
    uint8_t* pFftBuffer;
    FFT2DSpec* pFftSpec;
    Zyl32fc* pFrame;
    Zyl32fc* pSpectrum;
    Zyl32fc* pFilter;
};

namespace {

static_assert(sizeof(DeconvFFTState) <= 64, "the state's fields have 64 bytes at the buffer's start");

constexpr float kMinThreshold = 1.1920928955078125e-7f;  // 2^-23
// Because the inverse transform carries the whole scale, compute needs no scaling of its own after
// the round trip.
constexpr int32_t kFlag = 2;                              // inverse scaled by 1/(S*S)
constexpr int32_t kHint = 2;

inline int64_t align16(int64_t n) { return (n + 15) & ~int64_t(15); }

// The comparison is strict: a value whose magnitude equals thr becomes 0, and so does a NaN.
inline float cut(float v, float thr) { return std::fabs(v) > thr ? v : 0.0f; }

// S = 2^order. Sides above the int32 range are clamped and not compared with
// k (the FFT sizing refuses those orders); false when S < k.
bool frameSide(int32_t order, int32_t k, int32_t& S)
{
    const double p = std::pow(2.0, double(order));
    // Order 31 gives 2147483648, one past the int32 range, so it takes this branch; the double
    // holds the power where an int32 could not.
    if (p > 2147483647.0) {
        S = INT32_MAX;
        return true;
    }
    // Negative orders truncate to 0 (order -1 gives 0.5), which fails the test below for every k
    // of at least 1.
    S = int32_t(p);
    return k <= S;
}

struct Layout {
    int64_t spec, buffer, kernel, plane;  // bytes of each part (plane: one S x S array)
    int64_t total;
};

// The FFT sizing, then the state's parts in 64 bits. Sizes beyond the int32
// result are refused rather than wrapped.
StatusCode layout(int32_t channels, int32_t k, int32_t order, int32_t S, Layout& L)
{
    int32_t specSize = 0, initSize = 0, workSize = 0;
    if (StatusCode st = zyliFFTGetSize_C_32fc(order, order, kFlag, kHint, &specSize, &initSize, &workSize))
        return st;
    const int64_t k2 = int64_t(k) * k, S2 = int64_t(S) * S;
    L.spec = specSize;
    // Init and the transforms use the same buffer, at different times, so the larger of the two
    // sizes is enough.
    L.buffer = std::max(initSize, workSize);
    // With one channel, k = 5 and S = 16, the kernel takes 100 bytes rounded up to 112 and a plane
    // takes 2048, so the total is spec + buffer + 112 + 6144 + 128.
    L.kernel = align16(4 * channels * k2);
    L.plane = align16(8 * S2);
    L.total = L.spec + L.buffer + L.kernel + 3 * channels * L.plane + 128;
    // This bound also keeps later int32 products in range: three planes of 8 * S * S bytes per
    // channel limit S to 8192 for one channel and 4096 for three, so C * S * S fits.
    return L.total > INT32_MAX ? StatusBadSize : StatusOk;
}

// Inverse filter of one spectrum plane: parts below the threshold count as
// zero; frequencies with nothing left pass unchanged.
void inverseFilter(const Zyl32fc* spectrum, Zyl32fc* filter, int64_t n, float thr)
{
    for (int64_t i = 0; i < n; ++i) {
        // A part exactly equal to thr survives here but cannot by itself pass the strict test
        // below; it counts only when the other part exceeds thr.
        const float re = thr > std::fabs(spectrum[i].re) ? 0.0f : spectrum[i].re;
        const float im = thr > std::fabs(spectrum[i].im) ? 0.0f : spectrum[i].im;
        if (std::fabs(re) > thr || std::fabs(im) > thr) {
            // The reciprocal is the conjugate over the squared magnitude: 3 + 4i has den = 25 and
            // gives 0.12 - 0.16i. The test above keeps weak frequencies from being divided by a
            // tiny den.
            const float den = std::fma(re, re, im * im);
            filter[i] = {re / den, -im / den};
        } else {
            filter[i] = {1.0f, 0.0f};
        }
    }
}

template <int C>
StatusCode initState(DeconvFFTState* pState, const float* pKernel, int32_t k, int32_t order, float thr)
{
    if (!pState || !pKernel)
        return StatusNullPointer;
    if (k < 1)
        return StatusBadSize;
    if (kMinThreshold > thr)
        return StatusBadArgument;
    int32_t S = 0;
    if (!frameSide(order, k, S))
        return StatusBadSize;
    Layout L;
    // Every check is made before the first write, so a refused call leaves the caller's block
    // untouched.
    if (StatusCode st = layout(C, k, order, S, L))
        return st;

    // Rounding up to 64 skips at most 63 bytes and the field area takes 64 more, which the 128
    // spare bytes in the total cover. The parts therefore start at least 64 bytes past pState,
    // clear of the fields.
    uint8_t* base = ownAlign64(reinterpret_cast<uint8_t*>(pState)) + 64;
    // The fields stand at the caller's pointer, which need not be aligned:
    // they are built here and copied there as bytes.
    DeconvFFTState state{};
    DeconvFFTState* s = &state;
    s->pFftSpec = reinterpret_cast<FFT2DSpec*>(base);
    s->pFftBuffer = base + L.spec;
    s->pKernelCopy = reinterpret_cast<float*>(s->pFftBuffer + L.buffer);
    s->pFrame = reinterpret_cast<Zyl32fc*>(reinterpret_cast<uint8_t*>(s->pKernelCopy) + L.kernel);
    s->pSpectrum = reinterpret_cast<Zyl32fc*>(reinterpret_cast<uint8_t*>(s->pFrame) + C * L.plane);
    s->pFilter = reinterpret_cast<Zyl32fc*>(reinterpret_cast<uint8_t*>(s->pSpectrum) + C * L.plane);
    zyliFFTInit_C_32fc(order, order, kFlag, kHint, s->pFftSpec, s->pFftBuffer);
    s->kernelSize = k;
    s->threshold = thr;
    // The copy keeps the kernel uncut, since the border sums use its original weights; only the
    // version transformed below has small weights zeroed.
    ownsCopy_32f(pKernel, s->pKernelCopy, C * k * k);
    s->side = S;

    const int32_t n = S * S, rowStep = 8 * S;
    const Zyl32fc zero = {0.0f, 0.0f};
    zylsSet_32fc(zero, s->pFilter, C * n);
    for (int ch = 0; ch < C; ++ch) {
        zylsSet_32fc(zero, s->pFrame, C * n);
        zylsSet_32fc(zero, s->pSpectrum, C * n);
        // The kernel goes at the frame's origin, not centred on it. Its spectrum thus includes a
        // shift, which decides where compute places the image and where it reads the result.
        for (int32_t a = 0; a < k; ++a)
            for (int32_t b = 0; b < k; ++b)
                s->pFrame[int64_t(a) * S + b].re = cut(pKernel[(int64_t(a) * k + b) * C + ch], thr);
        zyliFFTFwd_CToC_32fc_C1R(s->pFrame, rowStep, s->pSpectrum, rowStep, s->pFftSpec, s->pFftBuffer);
        inverseFilter(s->pSpectrum, s->pFilter + int64_t(ch) * n, n, thr);
    }
    std::memcpy(pState, s, sizeof(DeconvFFTState));
    return StatusOk;
}

template <int C>
StatusCode deconvolve(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roi,
                      DeconvFFTState* pState)
{
    if (!pSrc || !pDst || !pState)
        return StatusNullPointer;
    DeconvFFTState state;
    std::memcpy(&state, pState, sizeof(DeconvFFTState));
    const DeconvFFTState* s = &state;
    const int32_t W = roi.width, H = roi.height;
    if (W < 1 || H < 1)
        return StatusBadSize;
    const int32_t S = s->side, k = s->kernelSize;
    // The image plus its border must fit in the frame: with k = 5 and S = 16, a region may be at
    // most 12 wide or high. The sum is 64-bit so that a huge width cannot wrap past the test.
    if (int64_t(W) + k - 1 > S || int64_t(H) + k - 1 > S)
        return StatusBadSize;
    if (StatusCode st = zyl_deconv::checkSteps(srcStep, dstStep, int64_t(4) * C * W))
        return st;

    const int32_t n = S * S, rowStep = 8 * S;
    // Equals the X of the border code, k - 1 - (k - 1) / 2, for odd and even k: both 4 and 5 give
    // 2.
    const int32_t X = k / 2;
    const float thr = s->threshold;
    // The previous call left its inverse transform here, imaginary parts included. Loading and
    // border filling write only real parts inside the window, so everything else has to be zeroed
    // first.
    zylsSet_32fc({0.0f, 0.0f}, s->pFrame, C * n);
    for (int ch = 0; ch < C; ++ch) {
        Zyl32fc* F = s->pFrame + int64_t(ch) * n;
        Zyl32fc* G = s->pSpectrum + int64_t(ch) * n;
        for (int32_t r = 0; r < H; ++r) {
            const float* p = reinterpret_cast<const float*>(reinterpret_cast<const uint8_t*>(pSrc) + int64_t(r) * srcStep);
            Zyl32fc* f = F + (int64_t(X) + r) * S + X;
            for (int32_t c = 0; c < W; ++c)
                f[c].re = p[int64_t(c) * C + ch];
        }
        // The border reads edge pixels from the source again. All reads of a channel finish before
        // its output is written, and that output touches only the channel's own samples.
        auto pix = [&](int32_t r, int32_t c) {
            return reinterpret_cast<const float*>(reinterpret_cast<const uint8_t*>(pSrc) + int64_t(r) * srcStep)[int64_t(c) * C + ch];
        };
        auto cell = [&](int64_t y, int64_t x) -> float& { return F[y * S + x].re; };
        zyl_deconv::extendBorder<zyl_deconv::Rule::Fft, C, C>(pix, cell, W, H, s->pKernelCopy, k, ch, thr);
        zyliFFTFwd_CToC_32fc_C1R(F, rowStep, G, rowStep, s->pFftSpec, s->pFftBuffer);
        // The product replaces the spectrum in G, leaving the filter intact for the next call.
        zylsMul_32fc_I(s->pFilter + int64_t(ch) * n, G, n);
        zyliFFTInv_CToC_32fc_C1R(G, rowStep, F, rowStep, s->pFftSpec, s->pFftBuffer);
        for (int32_t r = 0; r < H; ++r) {
            float* d = reinterpret_cast<float*>(reinterpret_cast<uint8_t*>(pDst) + int64_t(r) * dstStep);
            // The result is read from (0, 0) although the image was loaded at (X, X). A kernel
            // whose only weight is at (X, X) is a pure shift by X, and dividing by its spectrum
            // moves the image back by that amount.
            const Zyl32fc* f = F + int64_t(r) * S;
            for (int32_t c = 0; c < W; ++c)
                d[int64_t(c) * C + ch] = cut(f[c].re, thr);
        }
    }
    return StatusOk;
}

template <int C>
StatusCode getSize(int32_t k, int32_t order, int32_t* pSize)
{
    int32_t S = 0;
    if (!frameSide(order, k, S))
        return StatusBadSize;
    Layout L;
    // The size is stored only on success; on an error *pSize keeps its old value.
    if (StatusCode st = layout(C, k, order, S, L))
        return st;
    *pSize = int32_t(L.total);
    return StatusOk;
}

StatusCode owniDeconvFFTGetSize_32f_C1R(int32_t k, int32_t order, int32_t* pSize) { return getSize<1>(k, order, pSize); }
StatusCode owniDeconvFFTGetSize_32f_C3R(int32_t k, int32_t order, int32_t* pSize) { return getSize<3>(k, order, pSize); }

}  // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliDeconvFFTGetSize_32f(int32_t numChannels, int32_t kernelSize, int32_t FFTorder, int32_t* pSize)
{
    if (!pSize)
        return StatusNullPointer;
    // Tested here because the side check only asks for k <= S, which 0 would pass. It also comes
    // before the channel test, so kernel size 0 with 4 channels reports StatusBadSize.
    if (kernelSize < 1)
        return StatusBadSize;
    if (numChannels == 1)
        return owniDeconvFFTGetSize_32f_C1R(kernelSize, FFTorder, pSize);
    if (numChannels == 3)
        return owniDeconvFFTGetSize_32f_C3R(kernelSize, FFTorder, pSize);
    return StatusBadChannelCount;
}

// Init receives no block size, so the block must have been sized for one channel with the same
// kernelSize and FFTorder.
ZYLIMAGE_API StatusCode zyliDeconvFFTInit_32f_C1R(DeconvFFTState* pState, const float* pKernel, int32_t kernelSize, int32_t FFTorder, float threshold)
{
    return initState<1>(pState, pKernel, kernelSize, FFTorder, threshold);
}

ZYLIMAGE_API StatusCode zyliDeconvFFTInit_32f_C3R(DeconvFFTState* pState, const float* pKernel, int32_t kernelSize, int32_t FFTorder, float threshold)
{
    return initState<3>(pState, pKernel, kernelSize, FFTorder, threshold);
}

ZYLIMAGE_API StatusCode zyliDeconvFFT_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, DeconvFFTState* pState)
{
    return deconvolve<1>(pSrc, srcStep, pDst, dstStep, roiSize, pState);
}

// The state does not record its channel count, so it must come from the C3R init; a one-channel
// state has only a third of the planes this call walks through.
ZYLIMAGE_API StatusCode zyliDeconvFFT_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, DeconvFFTState* pState)
{
    return deconvolve<3>(pSrc, srcStep, pDst, dstStep, roiSize, pState);
}

}  // extern "C"
