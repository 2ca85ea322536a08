// Lucy-Richardson deconvolution: the observed region is enlarged by k - 1
// pixels of kernel-weighted edge values, then each iteration blurs the
// estimate with the kernel, divides the observed frame by it, blurs the
// ratio with the transposed kernel and multiplies the estimate by that. Both
// blurs are the general filter with border reading the zeros around the
// frame from memory, fed with the half-turned kernels so that they convolve.
#include "image/transform/deconv_border.h"
#include "image/transform/spec2d.h"

#include <bit>
#include <climits>
#include <cmath>
#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

constexpr float kMinThreshold = 1.1920928955078125e-7f;  // 2^-23
constexpr int32_t kType32f = 13;
constexpr int32_t kNoBorder = 0xF0;  // every side read from memory

// The header at the caller's pointer: 128 bytes for one channel, 192 for
// three (one forward and backward spec object and reversed kernel pair per
// channel; the four work images are shared).
template <int C>
struct LRState {
    int32_t rowLength;  // k + maxW
    int32_t maxW;
    int32_t maxH;
    int32_t k;
    RoiSize kernelSize;
    int32_t anchorX, anchorY;
    float threshold;
    float* kernel;      // C planes of k x k
    float* kernelT;     // the planes transposed
    float* observed;    // C frames
    float* estimate;
    float* blurred;
    float* correction;
    FilterBorderSpec* fwd[C];
    FilterBorderSpec* bwd[C];
    float* reversed[C];
    float* reversedT[C];
    uint8_t* buffer;
};

static_assert(sizeof(LRState<1>) == 128 && sizeof(LRState<3>) == 192);

inline int64_t up(int64_t x, int64_t n) { return (x + n - 1) / n * n; }

// The byte sizes the filter reports for the state's kernel and largest
// region; false when they do not exist (sizes beyond the int32 range).
bool filterSizes(int32_t k, RoiSize maxRoi, int32_t& specSize, int32_t& bufferSize)
{
    specSize = bufferSize = 0;
    return zyliFilterBorderGetSize({k, k}, maxRoi, kType32f, kType32f, 1, &specSize, &bufferSize) == StatusOk;
}

// The reported size in 64 bits; -1 when it does not fit the int32 result.
int64_t stateSize(int C, int32_t k, RoiSize maxRoi)
{
    int32_t specSize, bufferSize;
    if (!filterSizes(k, maxRoi, specSize, bufferSize))
        return -1;
    const int64_t k2 = int64_t(k) * k, X = (int64_t(k) + maxRoi.width) * (int64_t(k) + maxRoi.height);
    const int64_t size = C == 1 ? 8 * k2 + up(8 * k2, 32) + up(16 * X, 64) + bufferSize + 2 * int64_t(specSize) + 192
                                : 24 * k2 + 6 * int64_t(specSize) + up(24 * k2, 32) + 6 * up(4 * X, 16) + bufferSize + 256;
    return size > INT32_MAX ? -1 : size;
}

StatusCode checkSizes(int32_t k, RoiSize maxRoi)
{
    if (k < 1 || maxRoi.width < 1 || maxRoi.height < 1 || k > maxRoi.width || k > maxRoi.height)
        return StatusBadSize;
    return StatusOk;
}

template <int C>
StatusCode initState(DeconvLRState* pState, const float* pKernel, int32_t k, RoiSize maxRoi, float threshold)
{
    if (!pKernel || !pState)
        return StatusNullPointer;
    if (StatusCode st = checkSizes(k, maxRoi))
        return st;
    if (threshold < kMinThreshold)
        return StatusBadArgument;
    if (stateSize(C, k, maxRoi) < 0)
        return StatusBadSize;

    // The header stands at the caller's pointer, which need not be aligned:
    // it is built here and copied there as bytes.
    LRState<C> state{};
    LRState<C>* s = &state;
    const int32_t a = (k - 1) / 2;
    s->rowLength = k + maxRoi.width;
    s->maxW = maxRoi.width;
    s->maxH = maxRoi.height;
    s->k = k;
    s->kernelSize = {k, k};
    s->anchorX = s->anchorY = a;
    s->threshold = threshold;

    const int64_t k2 = int64_t(k) * k;
    const int64_t M = up(4 * (int64_t(k) + maxRoi.width) * (int64_t(k) + maxRoi.height), 16);
    uint8_t* p = ownAlign64(reinterpret_cast<uint8_t*>(pState) + sizeof(LRState<C>));
    s->kernel = reinterpret_cast<float*>(p);
    p += up(4 * C * k2, 16);
    s->kernelT = reinterpret_cast<float*>(p);
    p += up(4 * C * k2, 16);
    for (int c = 0; c < C; ++c)
        for (int32_t i = 0; i < k; ++i)
            for (int32_t j = 0; j < k; ++j) {
                s->kernel[c * k2 + i * k + j] = pKernel[C * (i * k + j) + c];
                s->kernelT[c * k2 + j * k + i] = pKernel[C * (i * k + j) + c];
            }

    s->observed = reinterpret_cast<float*>(p);
    p += C * M;
    s->estimate = reinterpret_cast<float*>(p);
    s->blurred = reinterpret_cast<float*>(p + M);
    s->correction = reinterpret_cast<float*>(p + 2 * M);
    p += 3 * M;
    // The reversed kernels come before the spec objects and the filter
    // buffer, whose sizes need not be multiples of 4, so that every float
    // array stays aligned; the total is the same.
    for (int c = 0; c < C; ++c) {
        s->reversed[c] = reinterpret_cast<float*>(p);
        s->reversedT[c] = reinterpret_cast<float*>(p + 4 * k2);
        p += 8 * k2;
    }
    int32_t specSize, bufferSize;
    filterSizes(k, maxRoi, specSize, bufferSize);
    for (int c = 0; c < C; ++c) {
        s->fwd[c] = reinterpret_cast<FilterBorderSpec*>(p);
        s->bwd[c] = reinterpret_cast<FilterBorderSpec*>(p + specSize);
        p += 2 * int64_t(specSize);
    }
    s->buffer = p;

    const int32_t n = k * k;
    for (int c = 0; c < C; ++c) {
        zylsFlip_32f(s->kernel + c * k2, s->reversed[c], n);
        zylsFlip_32f(s->kernelT + c * k2, s->reversedT[c], n);
        zyliFilterBorderInit_32f(s->reversed[c], s->kernelSize, kType32f, 1, 1, s->fwd[c]);
        zyliFilterBorderInit_32f(s->reversedT[c], s->kernelSize, kType32f, 1, 1, s->bwd[c]);
    }
    std::memcpy(pState, s, sizeof(LRState<C>));
    return StatusOk;
}

// Below the floor of the update an estimate or correction counts as zero.
constexpr float kUpdateFloor = std::bit_cast<float>(0x26A96816u);

// b = o / b where |b| > thr, else 0 (also for a NaN b or threshold).
void ratioRow(const float* o, float* b, int32_t n, float thr)
{
    int32_t v = 0;
#if defined(__AVX2__)
    const __m256 mag = _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF)), t = _mm256_set1_ps(thr);
    for (; v + 8 <= n; v += 8) {
        const __m256 bv = _mm256_loadu_ps(b + v);
        const __m256 keep = _mm256_cmp_ps(_mm256_and_ps(bv, mag), t, _CMP_GT_OQ);
        _mm256_storeu_ps(b + v, _mm256_and_ps(keep, _mm256_div_ps(_mm256_loadu_ps(o + v), bv)));
    }
#endif
    for (; v < n; ++v)
        b[v] = std::fabs(b[v]) > thr ? o[v] / b[v] : 0.0f;
}

// e = g * e where both exceed the floor in magnitude, else 0.
void updateRow(const float* g, float* e, int32_t n)
{
    int32_t v = 0;
#if defined(__AVX2__)
    const __m256 mag = _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF)), c0 = _mm256_set1_ps(kUpdateFloor);
    for (; v + 8 <= n; v += 8) {
        const __m256 ev = _mm256_loadu_ps(e + v), gv = _mm256_loadu_ps(g + v);
        const __m256 keep = _mm256_and_ps(_mm256_cmp_ps(_mm256_and_ps(ev, mag), c0, _CMP_GT_OQ),
                                          _mm256_cmp_ps(_mm256_and_ps(gv, mag), c0, _CMP_GT_OQ));
        _mm256_storeu_ps(e + v, _mm256_and_ps(keep, _mm256_mul_ps(gv, ev)));
    }
#endif
    for (; v < n; ++v)
        e[v] = std::fabs(e[v]) > kUpdateFloor && std::fabs(g[v]) > kUpdateFloor ? g[v] * e[v] : 0.0f;
}

template <int C>
StatusCode deconvolve(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roi, int32_t numIter,
                      DeconvLRState* pState)
{
    if (!pSrc || !pDst || !pState)
        return StatusNullPointer;
    const int32_t W = roi.width, H = roi.height;
    if (W < 1 || H < 1)
        return StatusBadSize;
    LRState<C> state;
    std::memcpy(&state, pState, sizeof(LRState<C>));
    const LRState<C>* s = &state;
    const int32_t k = s->k;
    if (int64_t(W) + k - 1 > s->maxW)
        return StatusBadSize;
    if (int64_t(H) + k - 1 > s->maxH)
        return StatusBadSize;
    if (StatusCode st = zyl_deconv::checkSteps(srcStep, dstStep, int64_t(4) * C * W))
        return st;
    if (numIter < 1)
        return StatusBadArgument;

    const int32_t a = (k - 1) / 2, t = k - 1 - a;
    const int64_t L = s->rowLength;                           // grid row length
    const int32_t FW = W + k - 1, FH = H + k - 1;             // frame
    const int32_t gridN = int32_t((int64_t(k) + s->maxW) * (int64_t(k) + s->maxH));
    const int32_t planeN = s->maxW * s->maxH;
    const int64_t origin = t * L + t;                         // frame pixel (0, 0) in the shifted grids
    const float thr = s->threshold;
    const int32_t step = int32_t(4 * L);
    const float zero = 0.0f;

    zylsSet_32f(0.0f, s->observed, C * planeN);
    for (int c = 0; c < C; ++c) {
        float* O = s->observed + int64_t(c) * planeN;
        float* E = s->estimate + origin;
        float* B = s->blurred + origin;
        float* G = s->correction + origin;
        zylsSet_32f(0.0f, s->estimate, gridN);
        zylsSet_32f(0.0f, s->blurred, gridN);
        zylsSet_32f(0.0f, s->correction, gridN);

        auto pix = [&](int32_t r, int32_t x) {
            return reinterpret_cast<const float*>(reinterpret_cast<const uint8_t*>(pSrc) + int64_t(r) * srcStep)[int64_t(x) * C + c];
        };
        for (int32_t r = 0; r < H; ++r)
            for (int32_t x = 0; x < W; ++x)
                O[(int64_t(t) + r) * L + t + x] = pix(r, x);
        auto cell = [&](int64_t y, int64_t x) -> float& { return O[y * L + x]; };
        zyl_deconv::extendBorder<zyl_deconv::Rule::Lr, C, 1>(pix, cell, W, H, s->kernel + int64_t(c) * k * k, k, 0, thr);
        for (int32_t u = 0; u < FH; ++u)
            std::memcpy(E + u * L, O + u * L, size_t(FW) * 4);

        for (int32_t it = 0; it < numIter; ++it) {
            zylsSet_32f(0.0f, B, planeN);
            zylsSet_32f(0.0f, G, planeN);
            zyliFilterBorder_32f_C1R(s->estimate + a * L + a, step, B, step, {FW, FH}, kNoBorder, &zero, s->fwd[c],
                                     s->buffer);
            for (int32_t u = 0; u < FH; ++u) {
                const float* o = O + u * L;
                float* b = B + u * L;
                ratioRow(o, b, FW, thr);
            }
            zyliFilterBorder_32f_C1R(B, step, G, step, {FW, FH}, kNoBorder, &zero, s->bwd[c], s->buffer);
            for (int32_t u = 0; u < FH; ++u) {
                float* e = E + u * L;
                const float* g = G + u * L;
                updateRow(g, e, FW);
            }
        }

        for (int32_t y = 0; y < H; ++y) {
            float* d = reinterpret_cast<float*>(reinterpret_cast<uint8_t*>(pDst) + int64_t(y) * dstStep);
            const float* e = E + (int64_t(t) + y) * L + t;
            for (int32_t x = 0; x < W; ++x) {
                const float v = e[x];
                d[int64_t(x) * C + c] = std::fabs(v) > thr ? v : 0.0f;
            }
        }
    }
    return StatusOk;
}

template <int C>
StatusCode getSize(int32_t k, RoiSize maxRoi, int32_t* pSize)
{
    const int64_t size = stateSize(C, k, maxRoi);
    if (size < 0)
        return StatusBadSize;
    *pSize = int32_t(size);
    return StatusOk;
}

}  // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliDeconvLRGetSize_32f(int32_t numChannels, int32_t kernelSize, RoiSize maxRoi, int32_t* pSize)
{
    if (!pSize)
        return StatusNullPointer;
    if (StatusCode st = checkSizes(kernelSize, maxRoi))
        return st;
    if (numChannels == 1)
        return getSize<1>(kernelSize, maxRoi, pSize);
    if (numChannels == 3)
        return getSize<3>(kernelSize, maxRoi, pSize);
    return StatusBadChannelCount;
}

ZYLIMAGE_API StatusCode zyliDeconvLRInit_32f_C1R(DeconvLRState* pState, const float* pKernel, int32_t kernelSize, RoiSize maxRoi, float threshold)
{
    return initState<1>(pState, pKernel, kernelSize, maxRoi, threshold);
}

ZYLIMAGE_API StatusCode zyliDeconvLRInit_32f_C3R(DeconvLRState* pState, const float* pKernel, int32_t kernelSize, RoiSize maxRoi, float threshold)
{
    return initState<3>(pState, pKernel, kernelSize, maxRoi, threshold);
}

ZYLIMAGE_API StatusCode zyliDeconvLR_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roi, int32_t numIter, DeconvLRState* pState)
{
    return deconvolve<1>(pSrc, srcStep, pDst, dstStep, roi, numIter, pState);
}

ZYLIMAGE_API StatusCode zyliDeconvLR_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roi, int32_t numIter, DeconvLRState* pState)
{
    return deconvolve<3>(pSrc, srcStep, pDst, dstStep, roi, numIter, pState);
}

}  // extern "C"
