// FFT and DFT exports of the real types: sizes, initialisation and the
// forward and inverse transforms between n reals and the CCS, Pack and Perm
// layouts (the FFTs also in place).
//
// The transform specs are those of the complex types (a kind tag and a
// reference to the committed DftDescriptor; the FFT's at the address Init
// returned, the DFT's at the first 64-byte boundary of the caller's
// pointer). A compute calls the slot of its direction and layout in the
// direct record: the FFT slots for a power-of-two plan, the DFT slots for
// an any-length one. The tag is written only once the commit has succeeded.
#include "zylsignal.h"

#include "transform/engine/bridge.h"
#include "transform/engine/commit.h"
#include "transform/engine/services.h"
#include "transform/front/spec.h"
#include "transform/pow2/tables.h"

#include <cstdint>

namespace {


// One constant per precision drives both the FFT and the DFT functions. The two families share
// plan functions and layout but have separate tags.
struct RealType {
    // FFT and DFT specs are found differently, the first at the pointer itself and the second at
    // the next 64-byte boundary. Distinct tags keep one from being accepted as the other.
    int32_t fftTag, dftTag;
    int32_t layout;
    // The size query accepts one order more than initialisation does. In single precision, order
    // 29 gets sizes but fftInit returns StatusBadFftOrder for it.
    int32_t sizeMaxOrder, initMaxOrder;
    int32_t s, w, t; // fixed FFT sizes up to order 10: (s << order) + 2048, (w << order) + 128 from order t
    // An exclusive bound, applied by badLength. Powers of two are exempt from it.
    int32_t limit;   // DFT lengths that are not powers of two stay below it
    FrontSizeBridge size;
    FrontInitBridge init;
};

// Order 6 gives (9 << 6) + 2048 = 2624 bytes of spec and (4 << 6) + 128 = 384 bytes of work; order
// 5 gives a work size of 0. The length limit is 2^27 = 134217728.
constexpr RealType kR32f = {7, 17, DftLayoutR32f, 29, 28, 9, 4, 6, 1 << 27, &ownsDftPlanGetSize_R_32f,
                            &ownsDftPlanInit_R_32f};
// Order 6 gives (18 << 6) + 2048 = 3200 bytes of spec and (8 << 6) + 128 = 640 bytes of work. The
// length limit is half that of single precision, 67108864.
constexpr RealType kR64f = {10, 20, DftLayoutR64f, 28, 27, 18, 8, 6, 1 << 26, &ownsDftPlanGetSize_R_64f,
                            &ownsDftPlanInit_R_64f};

// The values take part in arithmetic: run computes both the slot index and the engine's format
// code from them. Renumbering or reordering them would select another layout's driver.
enum : int { Ccs = 0, Pack = 1, Perm = 2 };




// Follows the same steps as the complex version, with the size query's own upper order. The sizes
// do not depend on the CCS, Pack or Perm layout, which is chosen only at compute time.
StatusCode fftGetSize(const RealType& t, int32_t order, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                      int32_t* work)
{
    // Catches negative orders through the unsigned cast. Orders above 30 are reported before null
    // pointers, those between the type's limit and 30 after them.
    if (uint32_t(order) > 30)
        return StatusBadFftOrder;
    if (!spec || !init || !work)
        return StatusNullPointer;
    if (order > t.sizeMaxOrder)
        return StatusBadFftOrder;
    // Refuses a bad flag even where the sizes come from the formula, so small and large orders
    // accept the same flags.
    if (!ownsFrontValidFlag(flag))
        return StatusBadFftFlag;
    // From the table constants alone, without consulting the plan. An init size of 0 means no init
    // buffer has to be provided for these orders.
    if (order <= 10) {
        *spec = (t.s << order) + 2048;
        *init = 0;
        *work = order >= t.t ? (t.w << order) + 128 : 0;
        return StatusOk;
    }
    return ownsFrontGetSize(t.size, int64_t(1) << order, flag, hint, spec, init, work, 64);
}

// Builds a power-of-two plan and stores the spec's address through out, which the FFT computes
// then take unchanged.
StatusCode fftInit(const RealType& t, void** out, int32_t order, int32_t flag, int32_t hint, uint8_t* mem,
                   uint8_t* initBuf)
{
    if (!out)
        return StatusNullPointer;
    // Uses the stricter initialisation limit. Negative orders fail as well, since the cast makes
    // them huge.
    if (uint32_t(order) > uint32_t(t.initMaxOrder))
        return StatusBadFftOrder;
    if (!mem)
        return StatusNullPointer;
    // The split argument is fixed to false, as real data is passed as a single array on each side.
    return ownsFrontInit(t.init, int64_t(1) << order, flag, hint, mem, initBuf, false, t.fftTag, out);
}

// Clearing the lowest set bit leaves zero exactly for powers of two: 16 & 15 is 0, 12 & 11 is 8.
// Testing n < 1 first matters, because 0 would otherwise pass as a power of two. In single
// precision 2^27 is accepted and 2^27 + 1 refused.
bool badLength(const RealType& t, int32_t n)
{
    return n < 1 || ((n & (n - 1)) != 0 && n >= t.limit);
}

// Has no formula branch: every length, powers of two included, goes to the plan's size function.
// Null pointers are reported first, then the length, then the flag.
StatusCode dftGetSize(const RealType& t, int32_t n, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                      int32_t* work)
{
    if (!spec || !init || !work)
        return StatusNullPointer;
    if (badLength(t, n))
        return StatusBadSize;
    if (!ownsFrontValidFlag(flag))
        return StatusBadFftFlag;
    // The last argument is 0 here and 64 in the FFT query; the other arguments correspond, with
    // the length given directly instead of as a power of an order.
    return ownsFrontGetSize(t.size, n, flag, hint, spec, init, work, 0);
}

// Null memory is reported before a bad length. The flag is not tested here but handed on with the
// hint and the init buffer.
StatusCode dftInit(const RealType& t, int32_t n, int32_t flag, int32_t hint, uint8_t* mem, uint8_t* initBuf)
{
    if (!mem)
        return StatusNullPointer;
    if (badLength(t, n))
        return StatusBadSize;
    // There is no result pointer to fill, so null is passed for it. The caller keeps using its own
    // pointer, and dft repeats the alignment step to find the header.
    return ownsFrontInit(t.init, n, flag, hint, mem, initBuf, false, t.dftTag, nullptr);
}

// The record's slot of the layout and direction (the DFT slot first, set
// for an any-length plan), else the descriptor's compute entry with the
// format code.
StatusCode run(const RealType& t, const FrontSpecHeader* h, const void* src, void* dst, uint8_t* work, int layout,
               int dir)
{
    // Following the descriptor relies on the tag check made by fftOut, fftIn or dft; this function
    // tests neither spec nor data.
    DftDescriptor* d = h->descriptor;
    const DftDirectRecord* r = d->direct;
    // Each layout takes two neighbouring slots, forward then inverse: CCS 0 and 1, Pack 2 and 3,
    // Perm 4 and 5.
    const int slot = 2 * layout + dir;
    // The first six entries of compute belong to power-of-two plans and the next six to any-length
    // plans. A Perm inverse has slot 5, so entry 11 is tried first and entry 5 used if that one is
    // empty. Each group is called with its own plan data, r->any or r->pow2, and mixing them would
    // hand a driver the wrong structure.
    if (r && r->layout == t.layout) {
        if (r->compute[6 + slot].any)
            return r->compute[6 + slot].interleaved(src, dst, r->any, work);
        return r->compute[slot].interleaved(src, dst, r->pow2, work);
    }
    // The sum works only while the engine's format codes for CCS, Pack and Perm are consecutive in
    // that order. The code is passed by address, so it lives in a local variable for the duration
    // of the call.
    int64_t code = DftFormatCcs + layout;
    DftComputeEntry e = dir == 0 ? d->fwd : d->inv;
    // The address of the format code takes the third pointer argument, which the split complex
    // transforms use for a destination array.
    return ownsDftEngineToStatus(e(d, const_cast<void*>(src), dst, &code, nullptr, work));
}

// Validates spec, tag and data in that order before running. The header is read at the pointer
// itself, with no alignment step.
StatusCode fftOut(const RealType& t, const void* src, void* dst, const void* spec, uint8_t* work, int layout,
                  int dir)
{
    if (!spec)
        return StatusNullPointer;
    const auto* h = static_cast<const FrontSpecHeader*>(spec);
    if (h->tag != t.fftTag)
        return StatusBadContext;
    if (!src || !dst)
        return StatusNullPointer;
    return run(t, h, src, dst, work, layout, dir);
}

// Null data is reported before a tag mismatch, the other way round from fftOut.
StatusCode fftIn(const RealType& t, void* data, const void* spec, uint8_t* work, int layout, int dir)
{
    if (!spec || !data)
        return StatusNullPointer;
    const auto* h = static_cast<const FrontSpecHeader*>(spec);
    if (h->tag != t.fftTag)
        return StatusBadContext;
    // Source and destination are the same array, so it must be large enough for the larger side.
    // In CCS that is n/2 + 1 complex values, or 10 reals for n = 8.
    return run(t, h, data, data, work, layout, dir);
}

// Serves all DFT exports, which exist only out of place in this interface. A spec made by the FFT
// initialisation is turned away by the tag.
StatusCode dft(const RealType& t, const void* src, void* dst, const void* spec, uint8_t* work, int layout, int dir)
{
    if (!spec)
        return StatusNullPointer;
    // The caller passes the same unaligned pointer it gave to dftInit, and the header lies at the
    // first 64-byte boundary from there. If the spec memory were copied to an address with another
    // offset from such a boundary, the header would no longer be found.
    const auto* h = reinterpret_cast<const FrontSpecHeader*>(ownsAlign64(static_cast<const uint8_t*>(spec)));
    if (h->tag != t.dftTag)
        return StatusBadContext;
    if (!src || !dst)
        return StatusNullPointer;
    return run(t, h, src, dst, work, layout, dir);
}

// Hands the address of the caller's spec pointer to fftInit without reading it, so that a null
// argument is still detected there.
template <class S>
void** slot(S** p)
{
    return reinterpret_cast<void**>(p);
}

} // namespace

// ---- FFT: sizes and initialisation ------------------------------------------------------------

extern "C" ZYLSIGNAL_API StatusCode zylsFFTGetSize_R_32f(int32_t order, int32_t flag, int32_t hint,
                                                         int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize)
{
    return fftGetSize(kR32f, order, flag, hint, pSpecSize, pInitSize, pWorkSize);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTGetSize_R_64f(int32_t order, int32_t flag, int32_t hint,
                                                         int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize)
{
    // Order 28 is answered here but refused by the matching initialisation, whose limit is 27.
    return fftGetSize(kR64f, order, flag, hint, pSpecSize, pInitSize, pWorkSize);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInit_R_32f(FFTSpec_R_32f** ppSpec, int32_t order, int32_t flag,
                                                      int32_t hint, uint8_t* pSpec, uint8_t* pInit)
{
    // On success the spec address is delivered through ppSpec, and that address, not pSpec,
    // belongs in the transform calls.
    return fftInit(kR32f, slot(ppSpec), order, flag, hint, pSpec, pInit);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInit_R_64f(FFTSpec_R_64f** ppSpec, int32_t order, int32_t flag,
                                                      int32_t hint, uint8_t* pSpec, uint8_t* pInit)
{
    return fftInit(kR64f, slot(ppSpec), order, flag, hint, pSpec, pInit);
}

// ---- FFT: transforms ------------------------------------------------------------------------------

extern "C" ZYLSIGNAL_API StatusCode zylsFFTFwd_RToCCS_32f(const float* pSrc, float* pDst, const FFTSpec_R_32f* pSpec,
                                                          uint8_t* pWork)
{
    // CCS forward uses slot 0. The destination takes n/2 + 1 complex values, so for n = 8 it needs
    // 10 floats, two more than the source.
    return fftOut(kR32f, pSrc, pDst, pSpec, pWork, Ccs, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInv_CCSToR_32f(const float* pSrc, float* pDst, const FFTSpec_R_32f* pSpec,
                                                          uint8_t* pWork)
{
    // Reads the CCS layout, so here the source is the longer array. The last argument, 1, selects
    // the odd slot of the pair.
    return fftOut(kR32f, pSrc, pDst, pSpec, pWork, Ccs, 1);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTFwd_RToCCS_32f_I(float* pSrcDst, const FFTSpec_R_32f* pSpec, uint8_t* pWork)
{
    // The array must have room for the CCS result, not just for the n input values.
    return fftIn(kR32f, pSrcDst, pSpec, pWork, Ccs, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInv_CCSToR_32f_I(float* pSrcDst, const FFTSpec_R_32f* pSpec, uint8_t* pWork)
{
    return fftIn(kR32f, pSrcDst, pSpec, pWork, Ccs, 1);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTFwd_RToPack_32f(const float* pSrc, float* pDst, const FFTSpec_R_32f* pSpec,
                                                          uint8_t* pWork)
{
    return fftOut(kR32f, pSrc, pDst, pSpec, pWork, Pack, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInv_PackToR_32f(const float* pSrc, float* pDst, const FFTSpec_R_32f* pSpec,
                                                          uint8_t* pWork)
{
    // Pack inverse is slot 2 * 1 + 1 = 3, or format code DftFormatCcs + 1 when the call goes
    // through the engine.
    return fftOut(kR32f, pSrc, pDst, pSpec, pWork, Pack, 1);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTFwd_RToPack_32f_I(float* pSrcDst, const FFTSpec_R_32f* pSpec, uint8_t* pWork)
{
    return fftIn(kR32f, pSrcDst, pSpec, pWork, Pack, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInv_PackToR_32f_I(float* pSrcDst, const FFTSpec_R_32f* pSpec, uint8_t* pWork)
{
    return fftIn(kR32f, pSrcDst, pSpec, pWork, Pack, 1);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTFwd_RToPerm_32f(const float* pSrc, float* pDst, const FFTSpec_R_32f* pSpec,
                                                          uint8_t* pWork)
{
    return fftOut(kR32f, pSrc, pDst, pSpec, pWork, Perm, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInv_PermToR_32f(const float* pSrc, float* pDst, const FFTSpec_R_32f* pSpec,
                                                          uint8_t* pWork)
{
    // Perm inverse has the highest slot of the power-of-two group, 2 * 2 + 1 = 5.
    return fftOut(kR32f, pSrc, pDst, pSpec, pWork, Perm, 1);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTFwd_RToPerm_32f_I(float* pSrcDst, const FFTSpec_R_32f* pSpec, uint8_t* pWork)
{
    return fftIn(kR32f, pSrcDst, pSpec, pWork, Perm, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInv_PermToR_32f_I(float* pSrcDst, const FFTSpec_R_32f* pSpec, uint8_t* pWork)
{
    return fftIn(kR32f, pSrcDst, pSpec, pWork, Perm, 1);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTFwd_RToCCS_64f(const double* pSrc, double* pDst, const FFTSpec_R_64f* pSpec,
                                                          uint8_t* pWork)
{
    // The double precision exports mirror the single precision ones and use the same slot numbers;
    // the constant kR64f supplies the other tag and layout.
    return fftOut(kR64f, pSrc, pDst, pSpec, pWork, Ccs, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInv_CCSToR_64f(const double* pSrc, double* pDst, const FFTSpec_R_64f* pSpec,
                                                          uint8_t* pWork)
{
    return fftOut(kR64f, pSrc, pDst, pSpec, pWork, Ccs, 1);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTFwd_RToCCS_64f_I(double* pSrcDst, const FFTSpec_R_64f* pSpec, uint8_t* pWork)
{
    return fftIn(kR64f, pSrcDst, pSpec, pWork, Ccs, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInv_CCSToR_64f_I(double* pSrcDst, const FFTSpec_R_64f* pSpec, uint8_t* pWork)
{
    return fftIn(kR64f, pSrcDst, pSpec, pWork, Ccs, 1);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTFwd_RToPack_64f(const double* pSrc, double* pDst, const FFTSpec_R_64f* pSpec,
                                                          uint8_t* pWork)
{
    return fftOut(kR64f, pSrc, pDst, pSpec, pWork, Pack, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInv_PackToR_64f(const double* pSrc, double* pDst, const FFTSpec_R_64f* pSpec,
                                                          uint8_t* pWork)
{
    // One spec serves all three layouts, so a caller may mix CCS, Pack and Perm transforms on it
    // without another initialisation.
    return fftOut(kR64f, pSrc, pDst, pSpec, pWork, Pack, 1);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTFwd_RToPack_64f_I(double* pSrcDst, const FFTSpec_R_64f* pSpec, uint8_t* pWork)
{
    return fftIn(kR64f, pSrcDst, pSpec, pWork, Pack, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInv_PackToR_64f_I(double* pSrcDst, const FFTSpec_R_64f* pSpec, uint8_t* pWork)
{
    return fftIn(kR64f, pSrcDst, pSpec, pWork, Pack, 1);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTFwd_RToPerm_64f(const double* pSrc, double* pDst, const FFTSpec_R_64f* pSpec,
                                                          uint8_t* pWork)
{
    return fftOut(kR64f, pSrc, pDst, pSpec, pWork, Perm, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInv_PermToR_64f(const double* pSrc, double* pDst, const FFTSpec_R_64f* pSpec,
                                                          uint8_t* pWork)
{
    return fftOut(kR64f, pSrc, pDst, pSpec, pWork, Perm, 1);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTFwd_RToPerm_64f_I(double* pSrcDst, const FFTSpec_R_64f* pSpec, uint8_t* pWork)
{
    return fftIn(kR64f, pSrcDst, pSpec, pWork, Perm, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInv_PermToR_64f_I(double* pSrcDst, const FFTSpec_R_64f* pSpec, uint8_t* pWork)
{
    return fftIn(kR64f, pSrcDst, pSpec, pWork, Perm, 1);
}

// ---- DFT: sizes and initialisation ------------------------------------------------------------

extern "C" ZYLSIGNAL_API StatusCode zylsDFTGetSize_R_32f(int32_t length, int32_t flag, int32_t hint,
                                                         int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize)
{
    // The Hilbert size query calls this with flag 2. Its status for an unsupported length is
    // passed straight back to the Hilbert caller.
    return dftGetSize(kR32f, length, flag, hint, pSpecSize, pInitSize, pWorkSize);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTGetSize_R_64f(int32_t length, int32_t flag, int32_t hint,
                                                         int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize)
{
    return dftGetSize(kR64f, length, flag, hint, pSpecSize, pInitSize, pWorkSize);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTInit_R_32f(int32_t length, int32_t flag, int32_t hint, DFTSpec_R_32f* pSpec,
                                                      uint8_t* pInit)
{
    // pSpec may have any alignment, as the header's place is rounded up from it; the transforms
    // must receive this same pointer.
    return dftInit(kR32f, length, flag, hint, reinterpret_cast<uint8_t*>(pSpec), pInit);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTInit_R_64f(int32_t length, int32_t flag, int32_t hint, DFTSpec_R_64f* pSpec,
                                                      uint8_t* pInit)
{
    return dftInit(kR64f, length, flag, hint, reinterpret_cast<uint8_t*>(pSpec), pInit);
}

// ---- DFT: transforms ------------------------------------------------------------------------------

extern "C" ZYLSIGNAL_API StatusCode zylsDFTFwd_RToCCS_32f(const float* pSrc, float* pDst, const DFTSpec_R_32f* pSpec,
                                                          uint8_t* pWork)
{
    // For odd lengths the CCS result is still n/2 + 1 complex values: n = 5 gives 3 of them, or 6
    // floats. The Hilbert transform writes this result straight into its complex destination.
    return dft(kR32f, pSrc, pDst, pSpec, pWork, Ccs, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTInv_CCSToR_32f(const float* pSrc, float* pDst, const DFTSpec_R_32f* pSpec,
                                                          uint8_t* pWork)
{
    // With an any-length plan this runs entry 7 of the record, six places after the power-of-two
    // entry for the same layout and direction.
    return dft(kR32f, pSrc, pDst, pSpec, pWork, Ccs, 1);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTFwd_RToPack_32f(const float* pSrc, float* pDst, const DFTSpec_R_32f* pSpec,
                                                          uint8_t* pWork)
{
    return dft(kR32f, pSrc, pDst, pSpec, pWork, Pack, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTInv_PackToR_32f(const float* pSrc, float* pDst, const DFTSpec_R_32f* pSpec,
                                                          uint8_t* pWork)
{
    return dft(kR32f, pSrc, pDst, pSpec, pWork, Pack, 1);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTFwd_RToPerm_32f(const float* pSrc, float* pDst, const DFTSpec_R_32f* pSpec,
                                                          uint8_t* pWork)
{
    return dft(kR32f, pSrc, pDst, pSpec, pWork, Perm, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTInv_PermToR_32f(const float* pSrc, float* pDst, const DFTSpec_R_32f* pSpec,
                                                          uint8_t* pWork)
{
    return dft(kR32f, pSrc, pDst, pSpec, pWork, Perm, 1);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTFwd_RToCCS_64f(const double* pSrc, double* pDst, const DFTSpec_R_64f* pSpec,
                                                          uint8_t* pWork)
{
    // Accepts only specs with tag 20. One from the double precision FFT has tag 10 and returns
    // StatusBadContext.
    return dft(kR64f, pSrc, pDst, pSpec, pWork, Ccs, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTInv_CCSToR_64f(const double* pSrc, double* pDst, const DFTSpec_R_64f* pSpec,
                                                          uint8_t* pWork)
{
    return dft(kR64f, pSrc, pDst, pSpec, pWork, Ccs, 1);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTFwd_RToPack_64f(const double* pSrc, double* pDst, const DFTSpec_R_64f* pSpec,
                                                          uint8_t* pWork)
{
    return dft(kR64f, pSrc, pDst, pSpec, pWork, Pack, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTInv_PackToR_64f(const double* pSrc, double* pDst, const DFTSpec_R_64f* pSpec,
                                                          uint8_t* pWork)
{
    return dft(kR64f, pSrc, pDst, pSpec, pWork, Pack, 1);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTFwd_RToPerm_64f(const double* pSrc, double* pDst, const DFTSpec_R_64f* pSpec,
                                                          uint8_t* pWork)
{
    return dft(kR64f, pSrc, pDst, pSpec, pWork, Perm, 0);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTInv_PermToR_64f(const double* pSrc, double* pDst, const DFTSpec_R_64f* pSpec,
                                                          uint8_t* pWork)
{
    // The last of the twelve entries: 6 + 2 * 2 + 1 = 11 for an any-length plan, or 5 when the
    // length was committed as a power of two.
    return dft(kR64f, pSrc, pDst, pSpec, pWork, Perm, 1);
}
