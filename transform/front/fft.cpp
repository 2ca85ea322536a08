// FFT exports of the complex types: sizes, initialisation and the forward
// and inverse transforms of 2^order values, interleaved (32fc, 64fc) and
// split (32f, 64f), out of place and in place.
//
// An FFTSpec is a kind tag and a reference to the DftDescriptor that
// follows it, committed at initialisation; every compute checks the tag and
// calls the plan's driver through the descriptor's direct record. The tag is
// written only once the commit has succeeded, so a transform spec whose
// initialisation failed never passes the check.
#include "zylsignal.h"

#include "transform/engine/bridge.h"
#include "transform/engine/commit.h"
#include "transform/engine/services.h"
#include "transform/front/spec.h"
#include "transform/pow2/tables.h"

#include <cstdint>

namespace {

using FftSpecHeader = FrontSpecHeader;

// One constant of this type exists for each complex data type, and the shared functions below take
// it as their first argument, so the exports differ only in the constant and direction they pass.
// A new data type needs its own tag, since the tag is all that keeps a spec of one type out of
// another type's transforms.
struct FftType {
    int32_t tag;
    // Compared with the layout stored in the descriptor's direct record. Only when the two are
    // equal may the record's driver be called with this type's pointers.
    int32_t layout;
    int32_t maxOrder; // GetSize and Init alike for the complex types
    int32_t s, w, t;  // fixed sizes of orders up to 10: (s << order) + 2048, (w << order) + 128 from order t
    // Read only at initialisation, where it is handed to ownsFrontInit. The computes take the
    // split or interleaved path from the function the export calls, not from this field.
    bool split;
    // The plan functions of this type, which fftGetSize (above order 10) and fftInit hand to the
    // common front services.
    FrontSizeBridge size;
    FrontInitBridge init;
};

// Order 7 gives a spec of (16 << 7) + 2048 = 4096 bytes and a work buffer of (8 << 7) + 128 = 1152
// bytes. Order 6 is below the threshold of 7 and gives a work size of 0.
constexpr FftType kC32fc = {5, DftLayout32fc, 28, 16, 8, 7, false, &ownsDftPlanGetSize_C_32fc, &ownsDftPlanInit_C_32fc};
// Sizes and limits equal those of the interleaved type, but tag and layout differ, so a split spec
// passed to an interleaved transform ends in StatusBadContext.
constexpr FftType kC32f = {6, DftLayoutC32f, 28, 16, 8, 7, true, &ownsDftPlanGetSize_C_32f, &ownsDftPlanInit_C_32f};
// Order 10 gives (18 << 10) + 2048 = 20480 bytes of spec and (16 << 10) + 128 = 16512 bytes of
// work. The highest order is one lower than for single precision.
constexpr FftType kC64fc = {8, DftLayout64fc, 27, 18, 16, 7, false, &ownsDftPlanGetSize_C_64fc,
                            &ownsDftPlanInit_C_64fc};
constexpr FftType kC64f = {9, DftLayoutC64f, 27, 18, 16, 7, true, &ownsDftPlanGetSize_C_64f, &ownsDftPlanInit_C_64f};

// Answers orders up to 10 by formula and leaves larger ones to ownsFrontGetSize. The checks run in
// a fixed order that decides which status a call with several bad arguments gets. None of the
// outputs is written before all the checks have passed.
StatusCode fftGetSize(const FftType& t, int32_t order, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                      int32_t* work)
{
    // The unsigned cast folds negative orders into the same test: -1 becomes 4294967295. This
    // bound comes before the null test and the type's own limit comes after it, so with a null
    // pointer order 31 returns StatusBadFftOrder while order 29 returns StatusNullPointer.
    if (uint32_t(order) > 30)
        return StatusBadFftOrder;
    if (!spec || !init || !work)
        return StatusNullPointer;
    if (order > t.maxOrder)
        return StatusBadFftOrder;
    // Checked before the formula branch, so a bad flag is refused for small orders too, although
    // their sizes do not depend on it.
    if (!ownsFrontValidFlag(flag))
        return StatusBadFftFlag;
    // Flag and hint have no influence on these sizes, and the init size is 0. The shifts stay
    // small: the largest is 18 << 10 = 18432.
    if (order <= 10) {
        *spec = (t.s << order) + 2048;
        *init = 0;
        *work = order >= t.t ? (t.w << order) + 128 : 0;
        return StatusOk;
    }
    // The order becomes a length here, widened to 64 bits before the shift. The plan's size
    // function is passed along as the callback for this data type.
    return ownsFrontGetSize(t.size, int64_t(1) << order, flag, hint, spec, init, work, 64);
}

// Turns the order into a length and lets ownsFrontInit build the spec in the caller's memory. The
// flag is not tested here but passed on, as are the hint and the init buffer.
StatusCode fftInit(const FftType& t, void** out, int32_t order, int32_t flag, int32_t hint, uint8_t* mem,
                   uint8_t* initBuf)
{
    // Tested before the order, the reverse of fftGetSize: a null result pointer together with a
    // bad order returns StatusNullPointer here.
    if (!out)
        return StatusNullPointer;
    // One unsigned comparison covers both ends of the range, since a negative order turns into a
    // value far above maxOrder.
    if (uint32_t(order) > uint32_t(t.maxOrder))
        return StatusBadFftOrder;
    // Only the spec memory is tested. The init buffer may rightly be null for orders up to 10,
    // where fftGetSize reports an init size of 0.
    if (!mem)
        return StatusNullPointer;
    // The tag given here is the one the computes later compare, so initialisation and transforms
    // of a type must use the same FftType constant.
    return ownsFrontInit(t.init, int64_t(1) << order, flag, hint, mem, initBuf, t.split, t.tag, out);
}

// Views the pointer as a header without testing or aligning it. Callers rule out null first, and
// must pass the address that initialisation stored, not the start of their own memory block.
const FftSpecHeader* header(const void* spec)
{
    return static_cast<const FftSpecHeader*>(spec);
}

// The direct path when the record carries the type's layout, else the
// descriptor's compute entry.
StatusCode fftInterleaved(const FftType& t, const void* src, void* dst, const void* spec, uint8_t* work, int dir)
{
    // The descriptor may be followed only because the caller has already matched the tag, and the
    // tag stands only in a spec whose commit succeeded.
    DftDescriptor* d = header(spec)->descriptor;
    const DftDirectRecord* r = d->direct;
    // The record may be absent, so it is tested before its layout is read. Entry 0 of compute is
    // the forward driver and entry 1 the inverse one. The work pointer goes to the driver
    // untested, because below order 7 the reported work size is 0 and a caller may have no buffer.
    if (r && r->layout == t.layout)
        return r->compute[dir].interleaved(src, dst, r->pow2, work);
    // Reached only when the direct path does not apply. The compute entry is not called without a
    // work buffer, whatever the order.
    if (!work)
        return StatusNullPointer;
    // Any direction other than 0 selects the inverse; the exports pass only 0 and 1.
    DftComputeEntry e = dir == 0 ? d->fwd : d->inv;
    // The entry has one signature for all layouts and takes non-const pointers, hence the cast.
    // Interleaved data fills the first two pointer arguments and leaves the other two null. The
    // engine's own result code is translated to a StatusCode.
    return ownsDftEngineToStatus(e(d, const_cast<void*>(src), dst, nullptr, nullptr, work));
}

// Makes the same choice as fftInterleaved, with real and imaginary parts in separate arrays. The
// direct record must hold the split member of its compute entry here, which the layout comparison
// ensures.
StatusCode fftSplit(const FftType& t, const void* sr, const void* si, void* dr, void* di, const void* spec,
                    uint8_t* work, int dir)
{
    DftDescriptor* d = header(spec)->descriptor;
    const DftDirectRecord* r = d->direct;
    if (r && r->layout == t.layout)
        return r->compute[dir].split(sr, si, dr, di, r->pow2, work);
    // As for interleaved data, a missing work buffer is refused only on the path through the
    // descriptor's entry.
    if (!work)
        return StatusNullPointer;
    DftComputeEntry e = dir == 0 ? d->fwd : d->inv;
    // All four pointer arguments are used here: source real, source imaginary, destination real,
    // destination imaginary. Swapping the middle two would make the engine read a destination as
    // input.
    return ownsDftEngineToStatus(e(d, const_cast<void*>(sr), const_cast<void*>(si), dr, di, work));
}

// Tests spec, tag and data in that order, then transforms. With a spec of another type and a null
// source, the answer is therefore StatusBadContext.
StatusCode interleavedOut(const FftType& t, const void* src, void* dst, const void* spec, uint8_t* work, int dir)
{
    if (!spec)
        return StatusNullPointer;
    // The tag must match before anything else in the spec is used, as the descriptor reference
    // behind a foreign tag could point anywhere.
    if (header(spec)->tag != t.tag)
        return StatusBadContext;
    if (!src || !dst)
        return StatusNullPointer;
    return fftInterleaved(t, src, dst, spec, work, dir);
}

// Null data is tested together with the spec, ahead of the tag. Null data with a foreign spec thus
// returns StatusNullPointer, where interleavedOut returns StatusBadContext.
StatusCode interleavedIn(const FftType& t, void* data, const void* spec, uint8_t* work, int dir)
{
    if (!spec || !data)
        return StatusNullPointer;
    if (header(spec)->tag != t.tag)
        return StatusBadContext;
    // In place simply means passing the same pointer as source and destination; no copy is made at
    // this level.
    return fftInterleaved(t, data, data, spec, work, dir);
}

// All four arrays are required, and they are tested after the tag, as in interleavedOut.
StatusCode splitOut(const FftType& t, const void* sr, const void* si, void* dr, void* di, const void* spec,
                    uint8_t* work, int dir)
{
    if (!spec)
        return StatusNullPointer;
    if (header(spec)->tag != t.tag)
        return StatusBadContext;
    if (!sr || !si || !dr || !di)
        return StatusNullPointer;
    return fftSplit(t, sr, si, dr, di, spec, work, dir);
}

// Unlike interleavedIn, this tests the tag before the data pointers, so a foreign spec with null
// data returns StatusBadContext.
StatusCode splitIn(const FftType& t, void* re, void* im, const void* spec, uint8_t* work, int dir)
{
    if (!spec)
        return StatusNullPointer;
    if (header(spec)->tag != t.tag)
        return StatusBadContext;
    if (!re || !im)
        return StatusNullPointer;
    // Each part is its own destination: the real array is passed as first and third pointer, the
    // imaginary one as second and fourth.
    return fftSplit(t, re, im, re, im, spec, work, dir);
}

// Lets one fftInit serve every spec type by viewing the caller's typed pointer variable as a void
// pointer. Nothing is dereferenced here, so a null argument passes through and is caught by
// fftInit.
template <class S>
void** slot(S** p)
{
    return reinterpret_cast<void**>(p);
}

} // namespace

// ---- sizes and initialisation ---------------------------------------------------------------

extern "C" ZYLSIGNAL_API StatusCode zylsFFTGetSize_C_32fc(int32_t order, int32_t flag, int32_t hint,
                                                          int32_t* pSpecSize, int32_t* pInitSize,
                                                          int32_t* pWorkSize)
{
    return fftGetSize(kC32fc, order, flag, hint, pSpecSize, pInitSize, pWorkSize);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTGetSize_C_32f(int32_t order, int32_t flag, int32_t hint,
                                                         int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize)
{
    return fftGetSize(kC32f, order, flag, hint, pSpecSize, pInitSize, pWorkSize);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTGetSize_C_64fc(int32_t order, int32_t flag, int32_t hint,
                                                          int32_t* pSpecSize, int32_t* pInitSize,
                                                          int32_t* pWorkSize)
{
    // Order 28 passes the first bound of 30 but exceeds this type's maximum of 27, so it returns
    // StatusBadFftOrder once the output pointers have been found non-null.
    return fftGetSize(kC64fc, order, flag, hint, pSpecSize, pInitSize, pWorkSize);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTGetSize_C_64f(int32_t order, int32_t flag, int32_t hint,
                                                         int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize)
{
    return fftGetSize(kC64f, order, flag, hint, pSpecSize, pInitSize, pWorkSize);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInit_C_32fc(FFTSpec_C_32fc** ppSpec, int32_t order, int32_t flag,
                                                       int32_t hint, uint8_t* pSpec, uint8_t* pInit)
{
    // The caller must keep the pointer stored through ppSpec for the transforms; pSpec is only the
    // memory in which the spec is built.
    return fftInit(kC32fc, slot(ppSpec), order, flag, hint, pSpec, pInit);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInit_C_32f(FFTSpec_C_32f** ppSpec, int32_t order, int32_t flag,
                                                      int32_t hint, uint8_t* pSpec, uint8_t* pInit)
{
    return fftInit(kC32f, slot(ppSpec), order, flag, hint, pSpec, pInit);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInit_C_64fc(FFTSpec_C_64fc** ppSpec, int32_t order, int32_t flag,
                                                       int32_t hint, uint8_t* pSpec, uint8_t* pInit)
{
    return fftInit(kC64fc, slot(ppSpec), order, flag, hint, pSpec, pInit);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInit_C_64f(FFTSpec_C_64f** ppSpec, int32_t order, int32_t flag,
                                                      int32_t hint, uint8_t* pSpec, uint8_t* pInit)
{
    return fftInit(kC64f, slot(ppSpec), order, flag, hint, pSpec, pInit);
}

// ---- interleaved single precision ----------------------------------------------------------

extern "C" ZYLSIGNAL_API StatusCode zylsFFTFwd_CToC_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst,
                                                         const FFTSpec_C_32fc* pSpec, uint8_t* pWork)
{
    // The last argument is the direction: 0 runs the forward transform, 1 the inverse. The same
    // convention holds for every transform export below.
    return interleavedOut(kC32fc, pSrc, pDst, pSpec, pWork, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInv_CToC_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst,
                                                         const FFTSpec_C_32fc* pSpec, uint8_t* pWork)
{
    return interleavedOut(kC32fc, pSrc, pDst, pSpec, pWork, 1);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTFwd_CToC_32fc_I(Zyl32fc* pSrcDst, const FFTSpec_C_32fc* pSpec,
                                                           uint8_t* pWork)
{
    return interleavedIn(kC32fc, pSrcDst, pSpec, pWork, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInv_CToC_32fc_I(Zyl32fc* pSrcDst, const FFTSpec_C_32fc* pSpec,
                                                           uint8_t* pWork)
{
    return interleavedIn(kC32fc, pSrcDst, pSpec, pWork, 1);
}

// ---- split single precision ------------------------------------------------------------------

extern "C" ZYLSIGNAL_API StatusCode zylsFFTFwd_CToC_32f(const float* pSrcRe, const float* pSrcIm, float* pDstRe,
                                                        float* pDstIm, const FFTSpec_C_32f* pSpec, uint8_t* pWork)
{
    return splitOut(kC32f, pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pWork, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInv_CToC_32f(const float* pSrcRe, const float* pSrcIm, float* pDstRe,
                                                        float* pDstIm, const FFTSpec_C_32f* pSpec, uint8_t* pWork)
{
    return splitOut(kC32f, pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pWork, 1);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTFwd_CToC_32f_I(float* pSrcDstRe, float* pSrcDstIm,
                                                          const FFTSpec_C_32f* pSpec, uint8_t* pWork)
{
    // The spec is the same one the out-of-place exports take; whether a transform runs in place is
    // decided per call, not at initialisation.
    return splitIn(kC32f, pSrcDstRe, pSrcDstIm, pSpec, pWork, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInv_CToC_32f_I(float* pSrcDstRe, float* pSrcDstIm,
                                                          const FFTSpec_C_32f* pSpec, uint8_t* pWork)
{
    return splitIn(kC32f, pSrcDstRe, pSrcDstIm, pSpec, pWork, 1);
}

// ---- interleaved double precision ----------------------------------------------------------

extern "C" ZYLSIGNAL_API StatusCode zylsFFTFwd_CToC_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst,
                                                         const FFTSpec_C_64fc* pSpec, uint8_t* pWork)
{
    return interleavedOut(kC64fc, pSrc, pDst, pSpec, pWork, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInv_CToC_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst,
                                                         const FFTSpec_C_64fc* pSpec, uint8_t* pWork)
{
    return interleavedOut(kC64fc, pSrc, pDst, pSpec, pWork, 1);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTFwd_CToC_64fc_I(Zyl64fc* pSrcDst, const FFTSpec_C_64fc* pSpec,
                                                           uint8_t* pWork)
{
    return interleavedIn(kC64fc, pSrcDst, pSpec, pWork, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInv_CToC_64fc_I(Zyl64fc* pSrcDst, const FFTSpec_C_64fc* pSpec,
                                                           uint8_t* pWork)
{
    // The inverse uses the same spec as the forward transform, since one descriptor carries the
    // drivers of both directions.
    return interleavedIn(kC64fc, pSrcDst, pSpec, pWork, 1);
}

// ---- split double precision ------------------------------------------------------------------

extern "C" ZYLSIGNAL_API StatusCode zylsFFTFwd_CToC_64f(const double* pSrcRe, const double* pSrcIm, double* pDstRe,
                                                        double* pDstIm, const FFTSpec_C_64f* pSpec, uint8_t* pWork)
{
    return splitOut(kC64f, pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pWork, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInv_CToC_64f(const double* pSrcRe, const double* pSrcIm, double* pDstRe,
                                                        double* pDstIm, const FFTSpec_C_64f* pSpec, uint8_t* pWork)
{
    return splitOut(kC64f, pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pWork, 1);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTFwd_CToC_64f_I(double* pSrcDstRe, double* pSrcDstIm,
                                                          const FFTSpec_C_64f* pSpec, uint8_t* pWork)
{
    return splitIn(kC64f, pSrcDstRe, pSrcDstIm, pSpec, pWork, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInv_CToC_64f_I(double* pSrcDstRe, double* pSrcDstIm,
                                                          const FFTSpec_C_64f* pSpec, uint8_t* pWork)
{
    // A spec made for interleaved doubles is refused here: its tag is 8 and this type expects 9.
    return splitIn(kC64f, pSrcDstRe, pSrcDstIm, pSpec, pWork, 1);
}
