// Two-dimensional FFT of images with power-of-two sides: sizing, set-up and
// the complex and real (packed spectrum) compute functions.
#include "image/transform/fourier2d.h"

#include <climits>

namespace {

// Sizes, builds and runs two-dimensional FFT specs whose sides are given as exponents of two.
// Sizing adds up the one-dimensional specs and set-up places them behind a 128-byte header in the
// caller's block, with one spec shared by rows and columns when both orders agree and an extra
// complex column spec for real images. The compute entry points are thin calls into templates
// shared with the DFT, steered by this policy struct. Callers size, initialise and then compute,
// and the byte formulas in sizing and set-up must stay equal.
struct FftOps {
    using Spec2D = FFT2DSpec;
    using SpecC = FFTSpec_C_32fc;
    using SpecR = FFTSpec_R_32f;
    // init stores this tag for complex specs and kTagR's for real ones; the compute templates
    // receive both through this struct.
    static constexpr int32_t kTagC = kFft2DTagC;
    static constexpr int32_t kTagR = kFft2DTagR;
    // A single row, or a single contiguous column, is one direct transform.
    static constexpr bool kDirectComplex = true;
    // The spec stores the order, not the side: orderX = 3 gives 8 and orderX = 0 gives a single
    // column. The 1 is widened before the shift so that the result is 64-bit throughout.
    static int64_t width(const Spec2D* s) { return int64_t(1) << s->orderX; }
    static int64_t height(const Spec2D* s) { return int64_t(1) << s->orderY; }
    static StatusCode c(bool fwd, const Zyl32fc* src, Zyl32fc* dst, const SpecC* spec, uint8_t* work)
    {
        return fwd ? zylsFFTFwd_CToC_32fc(src, dst, spec, work) : zylsFFTInv_CToC_32fc(src, dst, spec, work);
    }
    // Forward turns real samples into a packed spectrum and inverse turns it back, both as float
    // arrays, so fwd can choose between them behind one signature.
    static StatusCode r(bool fwd, const float* src, float* dst, const SpecR* spec, uint8_t* work)
    {
        return fwd ? zylsFFTFwd_RToPack_32f(src, dst, spec, work) : zylsFFTInv_PackToR_32f(src, dst, spec, work);
    }
};

// The zero defaults are relied on: getSize and init leave some fields unset when the orders are
// equal.
struct Sizes {
    int32_t spec = 0, init = 0, work = 0;
};

// Takes the exponent, not the length. The signature matches sizeR so that getSize can pick either
// one through a pointer.
StatusCode sizeC(int32_t order, int32_t flag, int32_t hint, Sizes& s)
{
    return zylsFFTGetSize_C_32fc(order, flag, hint, &s.spec, &s.init, &s.work);
}

StatusCode sizeR(int32_t order, int32_t flag, int32_t hint, Sizes& s)
{
    return zylsFFTGetSize_R_32f(order, flag, hint, &s.spec, &s.init, &s.work);
}

// The three reported sizes, each with 64 bytes of alignment slack when above
// 0; sums too large for an int32 are refused rather than wrapped.
StatusCode report(int64_t spec, int64_t init, int64_t work, int32_t* pSpec, int32_t* pInit, int32_t* pWork)
{
    // Widened copies are checked first and the results written afterwards, so a refused size
    // leaves all three outputs untouched.
    int64_t v[3] = {spec, init, work};
    for (auto& x : v) {
        // A size of 0 stays 0, meaning that nothing has to be allocated, while 576 becomes 640.
        if (x > 0)
            x += 64;
        if (x > INT32_MAX)
            return StatusBadFftOrder;
    }
    *pSpec = int32_t(v[0]);
    *pInit = int32_t(v[1]);
    *pWork = int32_t(v[2]);
    return StatusOk;
}

// Works out what init will use. There is no range test on the orders here; a status other than
// StatusOk from the one-dimensional sizing calls is passed straight back.
StatusCode getSize(bool real, int32_t orderX, int32_t orderY, int32_t flag, int32_t hint, int32_t* pSpecSize,
                   int32_t* pInitSize, int32_t* pWorkSize)
{
    if (!pSpecSize || !pInitSize || !pWorkSize)
        return StatusNullPointer;
    Sizes x, y, cy;
    auto size1 = real ? sizeR : sizeC;
    if (StatusCode st = size1(orderX, flag, hint, x))
        return st;
    if (orderY != orderX) {
        if (StatusCode st = size1(orderY, flag, hint, y))
            return st;
    } else {
        // Only work is carried over. The spec and init bytes of y are left out of the sums below
        // for equal orders, because the row spec serves the columns too.
        y.work = x.work;
    }
    // The real transform needs this complex column spec whether or not the orders are equal.
    if (real)
        if (StatusCode st = sizeC(orderY, flag, hint, cy))
            return st;
    // The shifts come after the sizing calls, so an order that those refuse never reaches them.
    const int64_t W = int64_t(1) << orderX, H = int64_t(1) << orderY;
    // The 128 bytes are the header that init clears. With ownR64 sizes of 256 and 192 for unequal
    // orders the sum is 576, before report adds its slack.
    int64_t spec = ownR64(x.spec) + ownR64(orderY != orderX ? y.spec : 0) + 128;
    int64_t init = ownR64(x.init) + ownR64(orderY != orderX ? y.init : 0);
    int64_t work;
    if (real) {
        spec += ownR64(cy.spec);
        init += ownR64(cy.init);
        // The largest of the three passes decides, since they share one buffer. For orders 4 and 3
        // (W = 16, H = 8) and work areas of 300, 200 and 100 bytes the candidates are 556, 328 and
        // 612, so 612 is taken.
        work = std::max({x.work + 16 * W, y.work + 16 * H, cy.work + 64 * H});
    } else {
        // The row pass brings only its own work area, so a large x.work can win: with x.work =
        // 1000, y.work = 200 and H = 8 the result is 1000, not 712.
        work = std::max<int64_t>(x.work, y.work + 64 * H);
    }
    return report(spec, init, ownR64(work), pSpecSize, pInitSize, pWorkSize);
}

// Lays out the header and the one-dimensional specs in pSpec. The header keeps pointers to those
// specs, so the block has to stay at its address while it is in use.
StatusCode init(bool real, int32_t orderX, int32_t orderY, int32_t flag, int32_t hint, FFT2DSpec* pSpec,
                uint8_t* pInit)
{
    // Tested before the null check, so a bad order is reported even with a null pSpec. The bound
    // also keeps the shifts below in range.
    if (orderX < 0 || orderX > 30 || orderY < 0 || orderY > 30)
        return StatusBadFftOrder;
    if (!pSpec)
        return StatusNullPointer;
    // Uses up part of the slack that report added, so the caller's pointer need not be aligned.
    FFT2DSpec* s = ownAlign64(pSpec);
    // Leaves every pointer null, which is what the column pointer of the repeated side keeps when
    // the orders are equal.
    zylsZero_8u(reinterpret_cast<uint8_t*>(s), 128);
    s->tag = real ? kFft2DTagR : kFft2DTagC;
    s->orderX = orderX;
    s->orderY = orderY;
    s->hint = hint;
    uint8_t* place = reinterpret_cast<uint8_t*>(s) + 128;
    const int64_t W = int64_t(1) << orderX, H = int64_t(1) << orderY;
    int64_t work;
    Sizes x, y;
    if (!real) {
        if (StatusCode st = sizeC(orderX, flag, hint, x))
            return st;
        // Passes the address of the header's pointer, so the one-dimensional set-up can store the
        // spec's location itself; the DFT set-up assigns it after the call instead. The same pInit
        // goes to each set-up in turn, so nothing in it may be needed after the call that used it.
        if (StatusCode st = zylsFFTInit_C_32fc(&s->rowC, orderX, flag, hint, place, pInit))
            return st;
        if (orderY != orderX) {
            // The next spec starts at the aligned address after the row spec: with the header
            // ending at offset 128 and x.spec = 200, offset 328 moves up to 384.
            place = ownAlign64(place + x.spec);
            if (StatusCode st = zylsFFTInit_C_32fc(&s->colC, orderY, flag, hint, place, pInit))
                return st;
            if (StatusCode st = sizeC(orderY, flag, hint, y))
                return st;
        } else {
            y.work = x.work;
        }
        work = std::max<int64_t>(x.work, y.work + 64 * H);
    } else {
        if (StatusCode st = sizeR(orderX, flag, hint, x))
            return st;
        if (StatusCode st = zylsFFTInit_R_32f(&s->rowR, orderX, flag, hint, place, pInit))
            return st;
        // Done for equal orders as well, because the complex column spec always follows the row
        // spec here. In the complex branch the step is taken only for a second spec.
        place = ownAlign64(place + x.spec);
        if (orderY != orderX) {
            if (StatusCode st = sizeR(orderY, flag, hint, y))
                return st;
            if (StatusCode st = zylsFFTInit_R_32f(&s->colR, orderY, flag, hint, place, pInit))
                return st;
            place = ownAlign64(place + y.spec);
        } else {
            // Without this the column candidate for work would leave out the one-dimensional work
            // area.
            y.work = x.work;
        }
        Sizes cy;
        if (StatusCode st = sizeC(orderY, flag, hint, cy))
            return st;
        // Real specs always get colC, and colR only when the orders differ.
        if (StatusCode st = zylsFFTInit_C_32fc(&s->colC, orderY, flag, hint, place, pInit))
            return st;
        // Has to match the formula in getSize, otherwise the stored workSize and the buffer the
        // caller allocated would disagree.
        work = std::max({x.work + 16 * W, y.work + 16 * H, cy.work + 64 * H});
    }
    // Orders allowed by the range test can still be too large for the buffer: orderY = 25 gives 64
    // * H = 2147483648, one more than INT32_MAX, so 24 is the highest that can pass.
    if (ownR64(work) + 64 > INT32_MAX)
        return StatusBadFftOrder;
    // Kept without rounding or slack, and written last, so only a successful call leaves it set.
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

// Orders, flag and hint must be the ones later given to zyliFFTInit_C_32fc, since the sizes depend
// on them.
ZYLIMAGE_API StatusCode zyliFFTGetSize_C_32fc(int32_t orderX, int32_t orderY, int32_t flag, int32_t hint, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize)
{
    return getSize(false, orderX, orderY, flag, hint, pSpecSize, pInitSize, pWorkSize);
}

ZYLIMAGE_API StatusCode zyliFFTGetSize_R_32f(int32_t orderX, int32_t orderY, int32_t flag, int32_t hint, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize)
{
    return getSize(true, orderX, orderY, flag, hint, pSpecSize, pInitSize, pWorkSize);
}

ZYLIMAGE_API StatusCode zyliFFTInit_C_32fc(int32_t orderX, int32_t orderY, int32_t flag, int32_t hint, FFT2DSpec* pSpec, uint8_t* pInit)
{
    return init(false, orderX, orderY, flag, hint, pSpec, pInit);
}

// A real spec also contains a complex column spec, so its block has to be sized with
// zyliFFTGetSize_R_32f and not with the complex variant.
ZYLIMAGE_API StatusCode zyliFFTInit_R_32f(int32_t orderX, int32_t orderY, int32_t flag, int32_t hint, FFT2DSpec* pSpec, uint8_t* pInit)
{
    return init(true, orderX, orderY, flag, hint, pSpec, pInit);
}

ZYLIMAGE_API StatusCode zyliFFTFwd_CToC_32fc_C1R(const Zyl32fc* pSrc, int32_t srcStep, Zyl32fc* pDst, int32_t dstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return complex2D<FftOps, true>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer);
}

// The same image is passed as source and destination with the same step, so the template must read
// what it needs before overwriting it.
ZYLIMAGE_API StatusCode zyliFFTFwd_CToC_32fc_C1IR(Zyl32fc* pSrcDst, int32_t srcDstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return complex2D<FftOps, true>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFFTInv_CToC_32fc_C1R(const Zyl32fc* pSrc, int32_t srcStep, Zyl32fc* pDst, int32_t dstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return complex2D<FftOps, false>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFFTInv_CToC_32fc_C1IR(Zyl32fc* pSrcDst, int32_t srcDstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return complex2D<FftOps, false>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer);
}

// Forward and inverse real calls take the same spec, because set-up does not record a direction.
ZYLIMAGE_API StatusCode zyliFFTFwd_RToPack_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return forwardReal<FftOps, C1>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFFTFwd_RToPack_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return forwardReal<FftOps, C3>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFFTFwd_RToPack_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return forwardReal<FftOps, C4>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer);
}

// Differs from the C4 call only in using Px<3, 4> in place of Px<4, 4>.
ZYLIMAGE_API StatusCode zyliFFTFwd_RToPack_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return forwardReal<FftOps, AC4>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFFTFwd_RToPack_32f_C1IR(float* pSrcDst, int32_t srcDstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return forwardReal<FftOps, C1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFFTFwd_RToPack_32f_C3IR(float* pSrcDst, int32_t srcDstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return forwardReal<FftOps, C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFFTFwd_RToPack_32f_C4IR(float* pSrcDst, int32_t srcDstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return forwardReal<FftOps, C4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFFTFwd_RToPack_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return forwardReal<FftOps, AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer);
}

// Expects its input in the packed layout that the forward real calls write, not as a full complex
// spectrum.
ZYLIMAGE_API StatusCode zyliFFTInv_PackToR_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return inverseReal<FftOps, C1>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFFTInv_PackToR_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return inverseReal<FftOps, C3>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFFTInv_PackToR_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return inverseReal<FftOps, C4>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFFTInv_PackToR_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return inverseReal<FftOps, AC4>(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFFTInv_PackToR_32f_C1IR(float* pSrcDst, int32_t srcDstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return inverseReal<FftOps, C1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFFTInv_PackToR_32f_C3IR(float* pSrcDst, int32_t srcDstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return inverseReal<FftOps, C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliFFTInv_PackToR_32f_C4IR(float* pSrcDst, int32_t srcDstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return inverseReal<FftOps, C4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer);
}

// The spectrum in pSrcDst is replaced by the real image, so a caller who still needs it has to use
// the version with a separate destination.
ZYLIMAGE_API StatusCode zyliFFTInv_PackToR_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, const FFT2DSpec* pSpec, uint8_t* pBuffer)
{
    return inverseReal<FftOps, AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, pSpec, pBuffer);
}

}  // extern "C"
