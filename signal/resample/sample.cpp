// Sampling up and down by an integer factor, without filtering. The data are
// only moved (element copies are bit-exact on this target, NaN payloads
// included), so one template serves every type.
#include "zylsignal.h"

#include <cstdint>
#include <cstring>

namespace {

// Decimates or zero-stuffs blocks of samples by an integer factor. Both templates start with this
// shared check, so bad arguments return a status before anything is written, and the public
// functions just fix the element type. The phase is a position inside a group of factor elements:
// the down direction hands back the phase for the next block, so a stream can be cut anywhere,
// while the up direction writes whole groups and leaves it alone. Source and destination must not
// overlap.
template <class T>
StatusCode ownsSampleCheck(const T* src, int32_t srcLen, const T* dst, const int32_t* dstLen, int32_t factor,
                           const int32_t* phase)
{
    if (src == nullptr || dst == nullptr || dstLen == nullptr || phase == nullptr)
        return StatusNullPointer;
    if (srcLen < 1)
        return StatusBadSize;
    if (factor < 1)
        return StatusBadSampleFactor;
    // Cast to unsigned, a phase of -1 becomes 4294967295 and fails the same test as a phase that
    // reaches factor.
    if (uint32_t(*phase) >= uint32_t(factor)) // a negative phase included
        return StatusBadSamplePhase;
    return StatusOk;
}

// Keeps src[phase + k*factor]; the count comes from a division, so no index
// past srcLen is ever formed, whatever the factor.
template <class T>
StatusCode ownsSampleDown(const T* src, int32_t srcLen, T* dst, int32_t* dstLen, int32_t factor, int32_t* pPhase)
{
    if (const StatusCode st = ownsSampleCheck(src, srcLen, dst, dstLen, factor, pPhase))
        return st;
    // The only phase the check lets through for factor 1 is 0, so the block is a plain copy.
    if (factor == 1) {
        std::memcpy(static_cast<void*>(dst), src, sizeof(T) * size_t(srcLen));
        *dstLen = srcLen;
        *pPhase = 0;
        return StatusOk;
    }
    const int64_t phase = *pPhase;
    // Rounds (srcLen - phase) / factor up. Ten samples, factor 3 and phase 1 give 11 / 3 = 3
    // outputs, taken from 1, 4 and 7, and the new phase is 1 + 9 - 10 = 0. If the phase lies past
    // the block, nothing is copied and the phase just drops by srcLen: with factor 5 and two
    // samples, 4 becomes 2.
    const int64_t n = phase < srcLen ? (int64_t(srcLen) - phase + factor - 1) / factor : 0;
    const T* __restrict s = src + phase;
    T* __restrict d = dst;
    if (factor == 2) {
        for (int64_t k = 0; k < n; ++k)
            d[k] = s[2 * k];
    } else {
        for (int64_t k = 0; k < n; ++k)
            d[k] = s[k * factor];
    }
    *dstLen = int32_t(n);
    *pPhase = int32_t(phase + n * factor - srcLen);
    return StatusOk;
}

// Writes exactly factor*srcLen elements: each group of factor outputs holds
// its sample at the phase and zeros elsewhere.
template <class T>
StatusCode ownsSampleUp(const T* src, int32_t srcLen, T* dst, int32_t* dstLen, int32_t factor, int32_t* pPhase)
{
    if (const StatusCode st = ownsSampleCheck(src, srcLen, dst, dstLen, factor, pPhase))
        return st;
    // Formed in 64 bits because the product of two int32 values can need them; the test comes
    // before dstLen or dst is touched.
    const int64_t total = int64_t(factor) * srcLen;
    if (total > INT32_MAX) // the output count must fit its 32-bit length
        return StatusBadSize;
    *dstLen = int32_t(total);
    if (factor == 1) {
        std::memcpy(static_cast<void*>(dst), src, sizeof(T) * size_t(srcLen));
        return StatusOk;
    }
    const int32_t phase = *pPhase;
    const T* __restrict s = src;
    T* __restrict d = dst;
    if (factor == 2) {
        // Interleave with zeros: (x, 0) pairs for phase 0, (0, x) for phase 1.
        const T zero{};
        if (phase == 0) {
            // 2 * k + 1 stays within int32 because the doubled length has passed the limit above.
            for (int32_t k = 0; k < srcLen; ++k) {
                d[2 * k] = s[k];
                d[2 * k + 1] = zero;
            }
        } else {
            for (int32_t k = 0; k < srcLen; ++k) {
                d[2 * k] = zero;
                d[2 * k + 1] = s[k];
            }
        }
        return StatusOk;
    }
    // Zero and scatter in blocks that stay in the first-level cache.
    constexpr int32_t kBlock = 4096;
    // From here factor is at least 3, so srcLen is at most INT32_MAX / 3 and adding a block to k0
    // can't overflow.
    for (int32_t k0 = 0; k0 < srcLen; k0 += kBlock) {
        const int32_t nb = srcLen - k0 < kBlock ? srcLen - k0 : kBlock;
        T* g = d + int64_t(k0) * factor;
        // All-zero bytes are the value 0 for integers and IEEE floating types alike, so one memset
        // serves every element type used here. With factor 3 and phase 1 the samples a, b come out
        // as 0 a 0 0 b 0.
        std::memset(static_cast<void*>(g), 0, sizeof(T) * size_t(int64_t(nb) * factor));
        for (int32_t k = 0; k < nb; ++k)
            g[int64_t(k) * factor + phase] = s[k0 + k];
    }
    return StatusOk;
}

} // namespace

// Passing the returned pPhase into the call for the next block continues the same sampling grid.
ZYLSIGNAL_API StatusCode zylsSampleDown_16s(const int16_t* pSrc, int32_t srcLen, int16_t* pDst, int32_t* pDstLen,
                                            int32_t factor, int32_t* pPhase)
{
    return ownsSampleDown(pSrc, srcLen, pDst, pDstLen, factor, pPhase);
}

// Length, factor and phase count complex elements, so a real part stays with its imaginary part.
ZYLSIGNAL_API StatusCode zylsSampleDown_16sc(const Zyl16sc* pSrc, int32_t srcLen, Zyl16sc* pDst, int32_t* pDstLen,
                                             int32_t factor, int32_t* pPhase)
{
    return ownsSampleDown(pSrc, srcLen, pDst, pDstLen,
                          factor, pPhase);
}

ZYLSIGNAL_API StatusCode zylsSampleDown_32f(const float* pSrc, int32_t srcLen, float* pDst, int32_t* pDstLen,
                                            int32_t factor, int32_t* pPhase)
{
    return ownsSampleDown(pSrc, srcLen, pDst, pDstLen,
                          factor, pPhase);
}

ZYLSIGNAL_API StatusCode zylsSampleDown_32fc(const Zyl32fc* pSrc, int32_t srcLen, Zyl32fc* pDst, int32_t* pDstLen,
                                             int32_t factor, int32_t* pPhase)
{
    return ownsSampleDown(pSrc, srcLen, pDst, pDstLen,
                          factor, pPhase);
}

ZYLSIGNAL_API StatusCode zylsSampleDown_64f(const double* pSrc, int32_t srcLen, double* pDst, int32_t* pDstLen,
                                            int32_t factor, int32_t* pPhase)
{
    return ownsSampleDown(pSrc, srcLen, pDst, pDstLen,
                          factor, pPhase);
}

ZYLSIGNAL_API StatusCode zylsSampleDown_64fc(const Zyl64fc* pSrc, int32_t srcLen, Zyl64fc* pDst, int32_t* pDstLen,
                                             int32_t factor, int32_t* pPhase)
{
    return ownsSampleDown(pSrc, srcLen, pDst, pDstLen, factor, pPhase);
}

// pDst must hold factor * srcLen elements, and pPhase is read but not changed.
ZYLSIGNAL_API StatusCode zylsSampleUp_16s(const int16_t* pSrc, int32_t srcLen, int16_t* pDst, int32_t* pDstLen,
                                          int32_t factor, int32_t* pPhase)
{
    return ownsSampleUp(pSrc, srcLen, pDst, pDstLen, factor, pPhase);
}

ZYLSIGNAL_API StatusCode zylsSampleUp_16sc(const Zyl16sc* pSrc, int32_t srcLen, Zyl16sc* pDst, int32_t* pDstLen,
                                           int32_t factor, int32_t* pPhase)
{
    return ownsSampleUp(pSrc, srcLen, pDst, pDstLen,
                        factor, pPhase);
}

ZYLSIGNAL_API StatusCode zylsSampleUp_32f(const float* pSrc, int32_t srcLen, float* pDst, int32_t* pDstLen,
                                          int32_t factor, int32_t* pPhase)
{
    return ownsSampleUp(pSrc, srcLen, pDst, pDstLen,
                        factor, pPhase);
}

ZYLSIGNAL_API StatusCode zylsSampleUp_32fc(const Zyl32fc* pSrc, int32_t srcLen, Zyl32fc* pDst, int32_t* pDstLen,
                                           int32_t factor, int32_t* pPhase)
{
    return ownsSampleUp(pSrc, srcLen, pDst, pDstLen,
                        factor, pPhase);
}

ZYLSIGNAL_API StatusCode zylsSampleUp_64f(const double* pSrc, int32_t srcLen, double* pDst, int32_t* pDstLen,
                                          int32_t factor, int32_t* pPhase)
{
    return ownsSampleUp(pSrc, srcLen, pDst, pDstLen,
                        factor, pPhase);
}

ZYLSIGNAL_API StatusCode zylsSampleUp_64fc(const Zyl64fc* pSrc, int32_t srcLen, Zyl64fc* pDst, int32_t* pDstLen,
                                           int32_t factor, int32_t* pPhase)
{
    return ownsSampleUp(pSrc, srcLen, pDst, pDstLen, factor, pPhase);
}
