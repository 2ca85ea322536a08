// Two-dimensional DFT of images of any size: sizing, set-up and the complex
// and real (packed spectrum) compute functions, on the passes the FFT uses.
#include "image/transform/fourier2d.h"

#include <climits>

namespace {

// Sizes, builds and runs two-dimensional DFT specs out of one-dimensional transforms. The sizing
// and set-up functions walk the same sequence of row spec, column spec and, for real images, an
// extra complex column spec: the first adds up the bytes, the second lays the specs out in the
// caller's block behind a 64-byte header. The compute entry points pass this struct to shared
// templates as a policy naming the spec types, tags, sides and one-dimensional calls. Callers size
// first, then initialise, then compute, and a change of layout must be made in sizing and set-up
// together.
struct DftOps {
    using Spec2D = DFT2DSpec;
    using SpecC = DFTSpec_C_32fc;
    using SpecR = DFTSpec_R_32f;
    // init writes this constant or kTagR's into the spec's tag, so a spec set up for complex data
    // can be told from one set up for real data.
    static constexpr int32_t kTagC = kDft2DTagC;
    static constexpr int32_t kTagR = kDft2DTagR;
    // Both passes always run (a transform of length 1 is the identity).
    static constexpr bool kDirectComplex = false;
    // The sides are kept as plain pixel counts, since a DFT length need not be a power of two.
    static int64_t width(const Spec2D* s) { return s->width; }
    static int64_t height(const Spec2D* s) { return s->height; }
    static StatusCode c(bool fwd, const Zyl32fc* src, Zyl32fc* dst, const SpecC* spec, uint8_t* work)
    {
        return fwd ? zylsDFTFwd_CToC_32fc(src, dst, spec, work) : zylsDFTInv_CToC_32fc(src, dst, spec, work);
    }
    // The two directions differ in what the floats mean: forward reads samples and writes a packed
    // spectrum, inverse reads the packed spectrum and writes samples. Both are float arrays, so
    // one signature serves.
    static StatusCode r(bool fwd, const float* src, float* dst, const SpecR* spec, uint8_t* work)
    {
        return fwd ? zylsDFTFwd_RToPack_32f(src, dst, spec, work) : zylsDFTInv_PackToR_32f(src, dst, spec, work);
    }
};

// Byte counts for a single one-dimensional transform: spec lasts as long as the transform is used,
// init serves set-up only, and work is needed by the compute calls.
struct Sizes {
    int32_t spec = 0, init = 0, work = 0;
};

// Shares its signature with sizeR, which lets getSize and init choose between them once through a
// function pointer.
StatusCode sizeC(int32_t n, int32_t flag, int32_t hint, Sizes& s)
{
    return zylsDFTGetSize_C_32fc(n, flag, hint, &s.spec, &s.init, &s.work);
}

StatusCode sizeR(int32_t n, int32_t flag, int32_t hint, Sizes& s)
{
    return zylsDFTGetSize_R_32f(n, flag, hint, &s.spec, &s.init, &s.work);
}

// Work bytes the compute calls use: the largest one-dimensional work area
// behind the vectors the passes copy into the buffer.
int64_t workOf(bool real, int64_t W, int64_t H, const Sizes& x, const Sizes& y, const Sizes& cy)
{
    // With W = 100, H = 50 and one-dimensional work areas of 300, 200 and 100 bytes, the three
    // candidates are 1900, 1000 and 3300, so 3300 is returned. W and H are 64-bit, which keeps the
    // products from wrapping.
    if (real)
        return std::max({x.work + 16 * W, y.work + 16 * H, cy.work + 64 * H});
    // The complex row pass adds nothing to its own work area; only the column pass has vectors to
    // hold. The explicit int64_t is needed because the two arguments have different types.
    return std::max<int64_t>(x.work, y.work + 64 * H);
}

// Adds up the bytes init will need. The three results are written together at the end, so a call
// that fails leaves them as they were.
StatusCode getSize(bool real, RoiSize roi, int32_t flag, int32_t hint, int32_t* pSizeSpec, int32_t* pSizeInit,
                   int32_t* pSizeBuf)
{
    if (!pSizeSpec || !pSizeInit || !pSizeBuf)
        return StatusNullPointer;
    const int32_t W = roi.width, H = roi.height;
    if (W < 1 || H < 1)
        return StatusBadSize;
    auto size1 = real ? sizeR : sizeC;
    Sizes x, y, cy;
    if (StatusCode st = size1(W, flag, hint, x))
        return st;
    // The leading 64 bytes are the header that init clears before it places the first spec.
    int64_t spec = 64 + ownR64(x.spec), init = ownR64(x.init);
    // A square image needs one spec for both directions, so the second is counted only when the
    // sides differ.
    if (H != W) {
        if (StatusCode st = size1(H, flag, hint, y))
            return st;
        spec += ownR64(y.spec);
        init += ownR64(y.init);
    } else {
        y = x;
    }
    // Real images also need a complex transform of length H, and it is counted even for a square
    // image because a real spec cannot stand in for it.
    if (real) {
        if (StatusCode st = sizeC(H, flag, hint, cy))
            return st;
        spec += ownR64(cy.spec);
        init += ownR64(cy.init);
    } else {
        // Only fills the argument; workOf does not read cy for complex data.
        cy = y;
    }
    const int64_t work = ownR64(workOf(real, W, H, x, y, cy)) + 64;
    // Slack for init, which moves an unaligned pSpec up to the next aligned address. With ownR64
    // sizes of 256 and 192 the total is 64 + 256 + 192 + 64 = 576.
    spec += 64;
    // A total of 0 stays 0, which tells the caller that no init memory is needed; init then
    // accepts a null pMemInit.
    if (init > 0)
        init += 64;
    // Sizes an int32 cannot hold are refused rather than wrapped.
    if (spec > INT32_MAX || init > INT32_MAX || work > INT32_MAX)
        return StatusBadSize;
    *pSizeSpec = int32_t(spec);
    *pSizeInit = int32_t(init);
    *pSizeBuf = int32_t(work);
    return StatusOk;
}

// Builds the spec inside the caller's block. The header holds pointers into that same block, so
// the block must stay where it is and must not be copied elsewhere as bytes.
StatusCode init(bool real, RoiSize roi, int32_t flag, int32_t hint, DFT2DSpec* pSpec, uint8_t* pMemInit)
{
    if (!pSpec)
        return StatusNullPointer;
    const int32_t W = roi.width, H = roi.height;
    if (W < 1 || H < 1)
        return StatusBadSize;
    DFT2DSpec* s = ownAlign64(pSpec);
    // Clearing matters beyond tidiness: the column pointer that a square image does not set stays
    // null.
    zylsSet_8u(0, reinterpret_cast<uint8_t*>(s), 64);
    s->tag = real ? kDft2DTagR : kDft2DTagC;
    s->width = W;
    s->height = H;
    s->hint = hint;
    auto size1 = real ? sizeR : sizeC;
    Sizes x, y, cy;
    // The sizes come before the set-up because x.init decides whether a null pMemInit is
    // acceptable and x.spec says where the next spec goes.
    if (StatusCode st = size1(W, flag, hint, x))
        return st;
    if (x.init != 0 && !pMemInit)
        return StatusNullPointer;
    uint8_t* mem = pMemInit ? ownAlign64(pMemInit) : nullptr;
    uint8_t* place = reinterpret_cast<uint8_t*>(s) + 64;
    // A later set-up that needs init memory never gets a null pointer.
    auto need = [&](const Sizes& z) { return z.init != 0 && !mem; };
    StatusCode st = real ? zylsDFTInit_R_32f(W, flag, hint, reinterpret_cast<DFTSpec_R_32f*>(place), mem)
                         : zylsDFTInit_C_32fc(W, flag, hint, reinterpret_cast<DFTSpec_C_32fc*>(place), mem);
    if (st)
        return st;
    if (real)
        s->rowR = reinterpret_cast<DFTSpec_R_32f*>(place);
    else
        s->rowC = reinterpret_cast<DFTSpec_C_32fc*>(place);
    // place moves by the same ownR64 amounts that getSize adds up, so the specs cannot run past
    // the reported size.
    place += ownR64(x.spec);
    if (H != W) {
        // Each set-up gets its own part of the init block. The test keeps a null mem from being
        // advanced when the row transform needs none.
        if (x.init != 0)
            mem += ownR64(x.init);
        if ((st = size1(H, flag, hint, y)))
            return st;
        if (need(y))
            return StatusNullPointer;
        st = real ? zylsDFTInit_R_32f(H, flag, hint, reinterpret_cast<DFTSpec_R_32f*>(place), mem)
                  : zylsDFTInit_C_32fc(H, flag, hint, reinterpret_cast<DFTSpec_C_32fc*>(place), mem);
        if (st)
            return st;
        if (real) {
            s->colR = reinterpret_cast<DFTSpec_R_32f*>(place);
            // Only the real case moves on, since the complex column spec below still needs init
            // memory; for complex data this was the last set-up.
            if (y.init != 0)
                mem += ownR64(y.init);
        } else {
            s->colC = reinterpret_cast<DFTSpec_C_32fc*>(place);
        }
        place += ownR64(y.spec);
    } else {
        y = x;
    }
    // For a square real image mem still stands at the start of the init block, so this set-up
    // reuses the row's part. The reported size counts both, so it fits.
    if (real) {
        if ((st = sizeC(H, flag, hint, cy)))
            return st;
        if (need(cy))
            return StatusNullPointer;
        if ((st = zylsDFTInit_C_32fc(H, flag, hint, reinterpret_cast<DFTSpec_C_32fc*>(place), mem)))
            return st;
        s->colC = reinterpret_cast<DFTSpec_C_32fc*>(place);
    } else {
        cy = y;
    }
    const int64_t work = workOf(real, W, H, x, y, cy);
    // Same limit as in getSize, so a spec is refused here too when its buffer could not be
    // reported. The 64 * H term alone limits H to 33554430.
    if (ownR64(work) + 64 > INT32_MAX)
        return StatusBadSize;
    // Stored last and without the rounding and slack that getSize adds, so a complete header
    // exists only after StatusOk.
    s->workSize = int32_t(work);
    return StatusOk;
}

using namespace zyl_xform;
using C1 = Px<1, 1>;
using C3 = Px<3, 3>;
using C4 = Px<4, 4>;
using AC4 = Px<3, 4>;

}  // namespace

extern "C" {

// The complex and real entry points differ only in the flag they pass. The sizes must be asked for
// with the same roiSize, flag and hint as the later set-up.
ZYLIMAGE_API StatusCode zyliDFTGetSize_C_32fc(RoiSize roiSize, int32_t flag, int32_t hint, int32_t* pSizeSpec, int32_t* pSizeInit, int32_t* pSizeBuf)
{
    return getSize(false, roiSize, flag, hint, pSizeSpec, pSizeInit, pSizeBuf);
}

ZYLIMAGE_API StatusCode zyliDFTGetSize_R_32f(RoiSize roiSize, int32_t flag, int32_t hint, int32_t* pSizeSpec, int32_t* pSizeInit, int32_t* pSizeBuf)
{
    return getSize(true, roiSize, flag, hint, pSizeSpec, pSizeInit, pSizeBuf);
}

ZYLIMAGE_API StatusCode zyliDFTInit_C_32fc(RoiSize roiSize, int32_t flag, int32_t hint, DFT2DSpec* pSpec, uint8_t* pMemInit)
{
    return init(false, roiSize, flag, hint, pSpec, pMemInit);
}

ZYLIMAGE_API StatusCode zyliDFTInit_R_32f(RoiSize roiSize, int32_t flag, int32_t hint, DFT2DSpec* pSpec, uint8_t* pMemInit)
{
    return init(true, roiSize, flag, hint, pSpec, pMemInit);
}

// The direction is a template argument here, fixed at compile time, while the one-dimensional
// calls in DftOps take it as a run-time value.
ZYLIMAGE_API StatusCode zyliDFTFwd_CToC_32fc_C1R(const Zyl32fc* pSrc, int32_t srcStep, Zyl32fc* pDst, int32_t dstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return complex2D<DftOps, true>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer);
}

// In-place work is the general call with one pointer and one step given twice, so the shared
// template has to cope with source and destination being the same memory.
ZYLIMAGE_API StatusCode zyliDFTFwd_CToC_32fc_C1IR(Zyl32fc* pSrcDst, int32_t srcDstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return complex2D<DftOps, true>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliDFTInv_CToC_32fc_C1R(const Zyl32fc* pSrc, int32_t srcStep, Zyl32fc* pDst, int32_t dstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return complex2D<DftOps, false>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliDFTInv_CToC_32fc_C1IR(Zyl32fc* pSrcDst, int32_t srcDstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return complex2D<DftOps, false>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer);
}

// The real transforms need a spec from zyliDFTInit_R_32f, which sets rowR and the complex colC;
// the complex set-up leaves rowR null.
ZYLIMAGE_API StatusCode zyliDFTFwd_RToPack_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return forwardReal<DftOps, C1>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliDFTFwd_RToPack_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return forwardReal<DftOps, C3>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliDFTFwd_RToPack_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return forwardReal<DftOps, C4>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer);
}

// Uses Px<3, 4> where the C4 version uses Px<4, 4>; that template argument is the whole difference
// between the two.
ZYLIMAGE_API StatusCode zyliDFTFwd_RToPack_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return forwardReal<DftOps, AC4>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliDFTFwd_RToPack_32f_C1IR(float* pSrcDst, int32_t srcDstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return forwardReal<DftOps, C1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliDFTFwd_RToPack_32f_C3IR(float* pSrcDst, int32_t srcDstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return forwardReal<DftOps, C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliDFTFwd_RToPack_32f_C4IR(float* pSrcDst, int32_t srcDstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return forwardReal<DftOps, C4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliDFTFwd_RToPack_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return forwardReal<DftOps, AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer);
}

// Takes the same real spec as the forward call; nothing in the set-up depends on the direction.
ZYLIMAGE_API StatusCode zyliDFTInv_PackToR_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return inverseReal<DftOps, C1>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliDFTInv_PackToR_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return inverseReal<DftOps, C3>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliDFTInv_PackToR_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return inverseReal<DftOps, C4>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliDFTInv_PackToR_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return inverseReal<DftOps, AC4>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliDFTInv_PackToR_32f_C1IR(float* pSrcDst, int32_t srcDstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return inverseReal<DftOps, C1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliDFTInv_PackToR_32f_C3IR(float* pSrcDst, int32_t srcDstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return inverseReal<DftOps, C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliDFTInv_PackToR_32f_C4IR(float* pSrcDst, int32_t srcDstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return inverseReal<DftOps, C4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer);
}

// As with the forward in-place calls, pSrcDst is overwritten, so the packed spectrum is gone once
// this returns successfully.
ZYLIMAGE_API StatusCode zyliDFTInv_PackToR_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, const DFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return inverseReal<DftOps, AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer);
}

}  // extern "C"
