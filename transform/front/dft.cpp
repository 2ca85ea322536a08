// DFT exports of the complex types: sizes, initialisation and the forward
// and inverse transforms of any length, interleaved (32fc, 64fc) and split
// (32f, 64f).
//
// A DFTSpec is a kind tag and a reference to the DftDescriptor that follows
// it, committed at initialisation: a power-of-two length gets the FFT's
// plan, any other length an any-length plan (transform/anylen). Every
// compute checks the tag and calls the plan's compute through the
// descriptor's direct record. The tag is written only once the commit has
// succeeded, so a transform spec whose initialisation failed never passes the
// check.
#include "zylsignal.h"

#include "transform/engine/bridge.h"
#include "transform/engine/commit.h"
#include "transform/engine/services.h"
#include "transform/front/spec.h"
#include "transform/pow2/tables.h"

#include <cstdint>

namespace {

using DftSpecHeader = FrontSpecHeader;

struct DftType {
    int32_t tag;
    int32_t layout;
    int32_t limit; // lengths that are not powers of two stay below it
    bool split;
    FrontSizeBridge size;
    FrontInitBridge init;
};

constexpr DftType kC32fc = {15, DftLayout32fc, 1 << 27, false, &ownsDftPlanGetSize_C_32fc, &ownsDftPlanInit_C_32fc};
constexpr DftType kC32f = {16, DftLayoutC32f, 1 << 27, true, &ownsDftPlanGetSize_C_32f, &ownsDftPlanInit_C_32f};
constexpr DftType kC64fc = {18, DftLayout64fc, 1 << 26, false, &ownsDftPlanGetSize_C_64fc, &ownsDftPlanInit_C_64fc};
constexpr DftType kC64f = {19, DftLayoutC64f, 1 << 26, true, &ownsDftPlanGetSize_C_64f, &ownsDftPlanInit_C_64f};

// Length < 1, or not a power of two and at or above the type's limit.
bool badLength(const DftType& t, int32_t n)
{
    return n < 1 || ((n & (n - 1)) != 0 && n >= t.limit);
}

StatusCode dftGetSize(const DftType& t, int32_t n, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                      int32_t* work)
{
    if (!spec || !init || !work)
        return StatusNullPointer;
    if (badLength(t, n))
        return StatusBadSize;
    if (!ownsFrontValidFlag(flag))
        return StatusBadFftFlag;
    return ownsFrontGetSize(t.size, n, flag, hint, spec, init, work, 0);
}

StatusCode dftInit(const DftType& t, int32_t n, int32_t flag, int32_t hint, uint8_t* mem, uint8_t* initBuf)
{
    if (!mem)
        return StatusNullPointer;
    if (badLength(t, n))
        return StatusBadSize;
    return ownsFrontInit(t.init, n, flag, hint, mem, initBuf, t.split, t.tag, nullptr);
}

// The aligned transform spec behind the caller's pointer.
const DftSpecHeader* header(const void* spec)
{
    return reinterpret_cast<const DftSpecHeader*>(ownsAlign64(static_cast<const uint8_t*>(spec)));
}

// The DFT entry of the direct record (any-length plan), else its FFT entry
// (power-of-two plan); without a record of the type's layout the
// descriptor's compute entry.
StatusCode dftInterleaved(const DftType& t, const void* src, void* dst, const void* spec, uint8_t* work, int dir)
{
    DftDescriptor* d = header(spec)->descriptor;
    const DftDirectRecord* r = d->direct;
    if (r && r->layout == t.layout) {
        if (r->compute[2 + dir].any)
            return r->compute[2 + dir].interleaved(src, dst, r->any, work);
        return r->compute[dir].interleaved(src, dst, r->pow2, work);
    }
    DftComputeEntry e = dir == 0 ? d->fwd : d->inv;
    return ownsDftEngineToStatus(e(d, const_cast<void*>(src), dst, nullptr, nullptr, work));
}

StatusCode dftSplit(const DftType& t, const void* sr, const void* si, void* dr, void* di, const void* spec,
                    uint8_t* work, int dir)
{
    DftDescriptor* d = header(spec)->descriptor;
    const DftDirectRecord* r = d->direct;
    if (r && r->layout == t.layout) {
        if (r->compute[2 + dir].any)
            return r->compute[2 + dir].split(sr, si, dr, di, r->any, work);
        return r->compute[dir].split(sr, si, dr, di, r->pow2, work);
    }
    DftComputeEntry e = dir == 0 ? d->fwd : d->inv;
    return ownsDftEngineToStatus(e(d, const_cast<void*>(sr), const_cast<void*>(si), dr, di, work));
}

StatusCode interleaved(const DftType& t, const void* src, void* dst, const void* spec, uint8_t* work, int dir)
{
    if (!spec)
        return StatusNullPointer;
    if (header(spec)->tag != t.tag)
        return StatusBadContext;
    if (!src || !dst)
        return StatusNullPointer;
    return dftInterleaved(t, src, dst, spec, work, dir);
}

StatusCode split(const DftType& t, const void* sr, const void* si, void* dr, void* di, const void* spec,
                 uint8_t* work, int dir)
{
    if (!spec)
        return StatusNullPointer;
    if (header(spec)->tag != t.tag)
        return StatusBadContext;
    if (!sr || !si || !dr || !di)
        return StatusNullPointer;
    return dftSplit(t, sr, si, dr, di, spec, work, dir);
}

} // namespace

// ---- sizes and initialisation ---------------------------------------------------------------

extern "C" ZYLSIGNAL_API StatusCode zylsDFTGetSize_C_32fc(int32_t length, int32_t flag, int32_t hint,
                                                          int32_t* pSpecSize, int32_t* pInitSize,
                                                          int32_t* pWorkSize)
{
    return dftGetSize(kC32fc, length, flag, hint, pSpecSize, pInitSize, pWorkSize);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTGetSize_C_32f(int32_t length, int32_t flag, int32_t hint,
                                                         int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize)
{
    return dftGetSize(kC32f, length, flag, hint, pSpecSize, pInitSize, pWorkSize);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTGetSize_C_64fc(int32_t length, int32_t flag, int32_t hint,
                                                          int32_t* pSpecSize, int32_t* pInitSize,
                                                          int32_t* pWorkSize)
{
    return dftGetSize(kC64fc, length, flag, hint, pSpecSize, pInitSize, pWorkSize);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTGetSize_C_64f(int32_t length, int32_t flag, int32_t hint,
                                                         int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize)
{
    return dftGetSize(kC64f, length, flag, hint, pSpecSize, pInitSize, pWorkSize);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTInit_C_32fc(int32_t length, int32_t flag, int32_t hint, DFTSpec_C_32fc* pSpec,
                                                       uint8_t* pInit)
{
    return dftInit(kC32fc, length, flag, hint, reinterpret_cast<uint8_t*>(pSpec), pInit);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTInit_C_32f(int32_t length, int32_t flag, int32_t hint, DFTSpec_C_32f* pSpec,
                                                      uint8_t* pInit)
{
    return dftInit(kC32f, length, flag, hint, reinterpret_cast<uint8_t*>(pSpec), pInit);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTInit_C_64fc(int32_t length, int32_t flag, int32_t hint, DFTSpec_C_64fc* pSpec,
                                                       uint8_t* pInit)
{
    return dftInit(kC64fc, length, flag, hint, reinterpret_cast<uint8_t*>(pSpec), pInit);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTInit_C_64f(int32_t length, int32_t flag, int32_t hint, DFTSpec_C_64f* pSpec,
                                                      uint8_t* pInit)
{
    return dftInit(kC64f, length, flag, hint, reinterpret_cast<uint8_t*>(pSpec), pInit);
}

// ---- transforms -------------------------------------------------------------------------------

extern "C" ZYLSIGNAL_API StatusCode zylsDFTFwd_CToC_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst,
                                                         const DFTSpec_C_32fc* pSpec, uint8_t* pWork)
{
    return interleaved(kC32fc, pSrc, pDst, pSpec, pWork, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTInv_CToC_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst,
                                                         const DFTSpec_C_32fc* pSpec, uint8_t* pWork)
{
    return interleaved(kC32fc, pSrc, pDst, pSpec, pWork, 1);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTFwd_CToC_32f(const float* pSrcRe, const float* pSrcIm, float* pDstRe,
                                                        float* pDstIm, const DFTSpec_C_32f* pSpec, uint8_t* pWork)
{
    return split(kC32f, pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pWork, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTInv_CToC_32f(const float* pSrcRe, const float* pSrcIm, float* pDstRe,
                                                        float* pDstIm, const DFTSpec_C_32f* pSpec, uint8_t* pWork)
{
    return split(kC32f, pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pWork, 1);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTFwd_CToC_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst,
                                                         const DFTSpec_C_64fc* pSpec, uint8_t* pWork)
{
    return interleaved(kC64fc, pSrc, pDst, pSpec, pWork, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTInv_CToC_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst,
                                                         const DFTSpec_C_64fc* pSpec, uint8_t* pWork)
{
    return interleaved(kC64fc, pSrc, pDst, pSpec, pWork, 1);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTFwd_CToC_64f(const double* pSrcRe, const double* pSrcIm, double* pDstRe,
                                                        double* pDstIm, const DFTSpec_C_64f* pSpec, uint8_t* pWork)
{
    return split(kC64f, pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pWork, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTInv_CToC_64f(const double* pSrcRe, const double* pSrcIm, double* pDstRe,
                                                        double* pDstIm, const DFTSpec_C_64f* pSpec, uint8_t* pWork)
{
    return split(kC64f, pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pWork, 1);
}
