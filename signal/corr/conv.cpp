// Linear convolution: direct sums, or real FFTs (one transform when the
// lengths are within a factor of three, overlap-save sections of the longer
// source otherwise), and the biased window of a convolution.
#include "signal/corr/direct.h"
#include "signal/corr/fftpath.h"

#include "zylsignal.h"

#include <cmath>
#include <cstring>

namespace zyl::corr {
namespace {

// Computes the linear convolution of two float or double vectors, and a window of a float
// convolution shifted by a bias. One planning function turns the two lengths and the low byte of
// the algorithm argument into a path and an FFT order. The size query and the transform both call
// it, so a buffer sized with the same arguments fits the path that later runs. The transform sorts
// its sources by length, then forms direct sums or works on two spectra held in the caller's
// buffer. The biased window needs no buffer.
struct ConvPlan {
    bool fft;
    bool sectioned;
    int32_t order;
};

// Low byte 2 forces the FFT, 1 the direct sums, and 0 decides by size. Lengths 1000 and 100 give
// 1099 outputs with lo = 100, so the automatic choice is the FFT, and 1000 >= 300 makes it
// sectioned; the order is then asked for 400 points instead of 1099. Swapping the sources does not
// change the plan.
inline ConvPlan ownsConvPlan(int32_t len1, int32_t len2, int32_t alg)
{
    const int64_t lo = len1 < len2 ? len1 : len2, hi = len1 < len2 ? len2 : len1;
    const int64_t nOut = int64_t(len1) + len2 - 1;
    const int32_t a = alg & 0xFF;
    ConvPlan p{};
    p.fft = a == 2 || (a == 0 && nOut >= 512 && lo >= 64);
    p.sectioned = hi >= 3 * lo;
    p.order = p.sectioned ? ownsOrderAtLeast(4 * lo, 2) : ownsOrderAtLeast(nOut, 1);
    return p;
}

inline void ownsConvDirect(const float* g, int32_t hi, const float* s, int32_t lo, float* d) { ownsConvDirect_32f(g, hi, s, lo, d); }
inline void ownsConvDirect(const double* g, int32_t hi, const double* s, int32_t lo, double* d) { ownsConvDirect_64f(g, hi, s, lo, d); }
inline StatusCode ownsMulPerm(const float* a, float* b, int32_t n) { return zylsMulPerm_32f(a, b, b, n); }
inline StatusCode ownsMulPerm(const double* a, double* b, int32_t n) { return zylsMulPerm_64f(a, b, b, n); }

// Expects g to be the longer source. Without sections both sources are copied into the buffer
// before dst is written; with sections g is read again after earlier outputs are stored, so dst
// must not overlap it.
template <class T>
StatusCode ownsConvolveFft(const T* g, int32_t hi, const T* s, int32_t lo, T* dst, const ConvPlan& plan, uint8_t* buffer)
{
    CorrFftRegions<T> r;
    StatusCode st = ownsCorrFftSetup(buffer, plan.order, &r);
    if (st < 0)
        return st;
    const int64_t L = int64_t(1) << plan.order;
    T* A = reinterpret_cast<T*>(r.data);
    T* B = A + L;
    const int64_t nOut = int64_t(hi) + lo - 1;
    if (!plan.sectioned) {
        std::memcpy(A, g, size_t(hi) * sizeof(T));
        // L must be at least nOut here, otherwise the tail of the circular product would wrap onto
        // the first outputs.
        std::memset(A + hi, 0, size_t(L - hi) * sizeof(T));
        std::memcpy(B, s, size_t(lo) * sizeof(T));
        std::memset(B + lo, 0, size_t(L - lo) * sizeof(T));
        if ((st = ownsRealFftFwdPerm(A, A, r.spec, r.work)) < 0)
            return st;
        if ((st = ownsRealFftFwdPerm(B, B, r.spec, r.work)) < 0)
            return st;
        ownsMulPerm(A, B, int32_t(L));
        if ((st = ownsRealFftInvPerm(B, B, r.spec, r.work)) < 0)
            return st;
        std::memcpy(dst, B, size_t(nOut) * sizeof(T));
        return st;
    }
    std::memcpy(A, s, size_t(lo) * sizeof(T));
    std::memset(A + lo, 0, size_t(L - lo) * sizeof(T));
    if ((st = ownsRealFftFwdPerm(A, A, r.spec, r.work)) < 0)
        return st;
    // Of the L circular outputs lo - 1 are spoilt by wrap-around, which leaves G new ones per
    // section. With lo = 100 and L = 512, G is 413, and 1099 outputs take sections at q = 0, 413
    // and 826.
    const int64_t G = L - lo + 1;
    for (int64_t q = 0; q < nOut; q += G) {
        // Later sections start lo - 1 samples early, so the spoilt outputs are ones already
        // stored: q = 413 loads g from 314. The first section has no history; it loads at most G
        // samples, and the zeros left at the end of B absorb the wrap.
        const int64_t from = q == 0 ? 0 : q - (lo - 1);
        int64_t take = q == 0 ? (G < hi ? G : hi) : (hi - from < L ? hi - from : L);
        if (take < 0)
            take = 0;
        std::memcpy(B, g + from, size_t(take) * sizeof(T));
        std::memset(B + take, 0, size_t(L - take) * sizeof(T));
        if ((st = ownsRealFftFwdPerm(B, B, r.spec, r.work)) < 0)
            return st;
        ownsMulPerm(A, B, int32_t(L));
        if ((st = ownsRealFftInvPerm(B, B, r.spec, r.work)) < 0)
            return st;
        const int64_t cnt = nOut - q < G ? nOut - q : G;
        std::memcpy(dst + q, B + (q == 0 ? 0 : lo - 1), size_t(cnt) * sizeof(T));
    }
    return st;
}

template <class T>
StatusCode ownsConvolve(const T* pSrc1, int32_t len1, const T* pSrc2, int32_t len2, T* pDst, int32_t alg, uint8_t* pBuffer)
{
    if (!pSrc1 || !pSrc2 || !pDst || !pBuffer)
        return StatusNullPointer;
    if (len1 < 1 || len2 < 1)
        return StatusBadSize;
    if ((alg & 0xFF) > 2)
        return StatusBadAlgType;
    // Convolution commutes, so the longer source can take the place of g without any reordering of
    // the output.
    const bool firstLonger = len1 >= len2;
    const T* g = firstLonger ? pSrc1 : pSrc2;
    const T* s = firstLonger ? pSrc2 : pSrc1;
    const int32_t hi = firstLonger ? len1 : len2, lo = firstLonger ? len2 : len1;
    const ConvPlan plan = ownsConvPlan(len1, len2, alg);
    if (!plan.fft) {
        ownsConvDirect(g, hi, s, lo, pDst);
        return StatusOk;
    }
    return ownsConvolveFft(g, hi, s, lo, pDst, plan, pBuffer);
}

// Outputs j0 .. j1 - 1 of the biased convolution with the validity test
// folded into each tap's range: taps are added to a local chunk of outputs.
void ownsConvBiasedRange(const float* x, int32_t len1, const float* P, int32_t len2, float* dst, int64_t jBeg, int64_t jEnd, int64_t b)
{
    constexpr int64_t chunk = 512;
    alignas(64) float acc[chunk];
    for (int64_t j0 = jBeg; j0 < jEnd; j0 += chunk) {
        const int64_t cnt = jEnd - j0 < chunk ? jEnd - j0 : chunk;
        for (int64_t j = 0; j < cnt; ++j)
            acc[j] = 0.0f;
        for (int64_t k = 0; k < len1; ++k) {
            // valid j: k - b <= j < len2 + k - b
            int64_t lo = k - b - j0, hi = int64_t(len2) + k - b - j0;
            if (lo < 0)
                lo = 0;
            if (hi > cnt)
                hi = cnt;
            if (lo >= hi)
                continue;
            const float xk = x[k];
            const float* p = P + (j0 - k);
            // One fused rounding per tap, in ascending k as in the block loop of
            // zylsConvBiased_32f, so an output that takes all taps gets the same value from either
            // loop.
            for (int64_t j = lo; j < hi; ++j)
                acc[j] = std::fma(xk, p[j], acc[j]);
        }
        std::memcpy(dst + j0, acc, size_t(cnt) * sizeof(float));
    }
}

} // namespace
} // namespace zyl::corr

using namespace zyl::corr;

extern "C" {

ZYLSIGNAL_API StatusCode zylsConvolveGetBufferSize(int32_t src1Len, int32_t src2Len, DataTypeCode dataType, int32_t algType,
                                                   int32_t* pBufferSize)
{
    if (!pBufferSize)
        return StatusNullPointer;
    if (src1Len < 1 || src2Len < 1)
        return StatusBadSize;
    if ((algType & 0xFF) > 2)
        return StatusBadAlgType;
    *pBufferSize = 0;
    if (dataType != 13 && dataType != 19)
        return StatusBadDataType;
    const ConvPlan plan = ownsConvPlan(src1Len, src2Len, algType);
    // Direct sums leave the buffer untouched, but ownsConvolve refuses a null one, so the answer
    // is 64 bytes and not 0.
    if (!plan.fft) {
        *pBufferSize = 64;
        return StatusOk;
    }
    const int64_t L = int64_t(1) << plan.order;
    if (dataType == 13)
        return ownsCorrFftBufferSize<float>(plan.order, 8 * L, pBufferSize);
    return ownsCorrFftBufferSize<double>(plan.order, 16 * L, pBufferSize);
}

ZYLSIGNAL_API StatusCode zylsConvolve_32f(const float* pSrc1, int32_t src1Len, const float* pSrc2, int32_t src2Len, float* pDst,
                                          int32_t algType, uint8_t* pBuffer)
{
    return ownsConvolve(pSrc1, src1Len, pSrc2, src2Len, pDst, algType, pBuffer);
}

ZYLSIGNAL_API StatusCode zylsConvolve_64f(const double* pSrc1, int32_t src1Len, const double* pSrc2, int32_t src2Len, double* pDst,
                                          int32_t algType, uint8_t* pBuffer)
{
    return ownsConvolve(pSrc1, src1Len, pSrc2, src2Len, pDst, algType, pBuffer);
}

// dst[j] = sum_k x[k] P[j - k] over the terms whose element of the second
// vector exists (0 <= bias + j - k < len2).
ZYLSIGNAL_API StatusCode zylsConvBiased_32f(const float* pSrc1, int32_t src1Len, const float* pSrc2, int32_t src2Len, float* pDst,
                                            int32_t dstLen, int32_t bias)
{
    if (!pSrc1 || !pSrc2 || !pDst)
        return StatusNullPointer;
    if (src1Len < 1 || src2Len < 1 || dstLen < 1)
        return StatusBadSize;
    const int64_t b = bias;
    // Outputs that take every tap (bias + j - (len1 - 1) >= 0 and
    // bias + j < len2) run in register blocks, the others in chunks.
    constexpr int64_t blk = 32;
    int64_t f0 = int64_t(src1Len) - 1 - b, f1 = int64_t(src2Len) - b;
    if (f0 < 0)
        f0 = 0;
    if (f1 > dstLen)
        f1 = dstLen;
    int64_t lo = 0, hi = 0;
    // With lengths 10 and 100, bias 0 and dstLen 109, the full outputs are 9 .. 99. Blocks start
    // at 9 and 41, one at 73 would pass 100, so lo ends as 9 and hi as 73.
    if (f1 - f0 >= blk) {
        int64_t j = f0;
        for (; j + blk <= f1; j += blk) {
            float v[blk];
            for (int64_t l = 0; l < blk; ++l)
                v[l] = 0.0f;
            for (int64_t k = 0; k < src1Len; ++k) {
                const float xk = pSrc1[k];
                const float* p = pSrc2 + (j - k);
                for (int64_t l = 0; l < blk; ++l)
                    v[l] = std::fma(xk, p[l], v[l]);
            }
            std::memcpy(pDst + j, v, sizeof(v));
        }
        lo = f0;
        hi = j;
    }
    // The outputs on either side of the blocks. When no block ran, lo and hi are both 0: this call
    // is empty and the next one covers all of dst.
    ownsConvBiasedRange(pSrc1, src1Len, pSrc2, src2Len, pDst, 0, lo, b);
    ownsConvBiasedRange(pSrc1, src1Len, pSrc2, src2Len, pDst, hi, dstLen, b);
    return StatusOk;
}

} // extern "C"
