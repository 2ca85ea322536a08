// Volume border extension: each destination plane is one two-dimensional
// border copy of a source plane, or (in front of and behind a constant
// copy) a plain fill. One body serves every sample size; only the plane copy
// differs.
#include "zylimage.h"

#include "image/border/steps.h"
#include "volume/border/workers.h"

#include <cstdint>
#include <cstring>

namespace {

// Extends a volume by borders on its six sides. An export widens or forwards its arguments to a
// worker, which checks them, takes the plane sizes and the border value, and hands a lambda with
// the two-dimensional copy to one of two plane walkers. The walkers count the depths in the size
// structures down to zero, so the plane sizes are taken first and the exports pass their own
// copies of the sizes. The filter engine's entry skips the checks and chooses walker and plane
// copy from a kind and a sample size. Steps are in bytes throughout, whatever the sample type.
enum class VolRule { Const, Replicate };

// Checks shared by every form, in their order; the first failure decides.
StatusCode ownrCheckVolumeBorder(const void* pSrc, int64_t srcPlaneStep, int64_t srcStep, const VolumeSizeL& s, const void* pDst, int64_t dstPlaneStep, int64_t dstStep, const VolumeSizeL& d, int64_t top, int64_t left, int64_t forward, VolRule rule, const void* pValue)
{
    if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
    if (s.width < 1 || s.height < 1) return StatusBadSize;
    // A depth of zero is an error here, not an empty job. Every accepted call therefore has at
    // least one source plane, which the replicate walker needs as the origin of its front and back
    // planes.
    if (s.depth < 1 || d.width < 1 || d.height < 1 || d.depth < 1) return StatusBadSize;
    // A row step of 0 would make the plane copies refuse their planes while
    // the call reports success, so it is refused here.
    if (srcStep < 1 || dstStep < 1 || srcPlaneStep < srcStep || dstPlaneStep < dstStep) return StatusBadStep;
    // The signs have to be settled before the subtractions below: with destination extents of at
    // least 1 and amounts of at least 0, no difference can leave the 64-bit range.
    if (top < 0 || left < 0 || forward < 0) return StatusBadSize;
    // Tested after sizes and steps, so a call with both a zero width and a null value reports
    // StatusBadSize. The replicate rule passes a null value on purpose and skips this test.
    if (rule == VolRule::Const && pValue == nullptr) return StatusNullPointer;
    // Differences, not sums: no wrap for any 64-bit amount.
    if (d.width - left < s.width || d.height - top < s.height || d.depth - forward < s.depth) return StatusBadSize;
    // The far borders have no parameter of their own; they are what the destination has left over.
    // Width 10 with left 2 and source width 7 leaves 10 - 2 - 7 = 1 column on the right. With left
    // 4 the difference is 6, below 7, and the call has been refused.
    return StatusOk;
}

// Writes d.width samples in each of d.height rows and leaves the bytes between a row's end and the
// next step untouched. The depth of d is not read, so the walker may pass a structure whose depth
// it is counting down. T stands for a size and a bit pattern only, which lets floating-point
// volumes be filled through unsigned integers.
template <class T>
void ownrFillPlane(uint8_t* plane, int64_t dstStep, const VolumeSizeL& d, T value)
{
    // The row address is formed on the byte pointer and cast afterwards; adding dstStep to a T
    // pointer would scale it by the sample size.
    for (int64_t y = 0; y < d.height; ++y) {
        T* row = reinterpret_cast<T*>(plane + y * dstStep);
        for (int64_t x = 0; x < d.width; ++x) row[x] = value;
    }
}

// The walk over destination planes; Copy places source plane p into one
// destination plane.
template <class T, class Copy>
void ownrConstVolume(const uint8_t* src, int64_t srcPlaneStep, VolumeSizeL* s, uint8_t* dst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL* d, int64_t forward, T value, Copy copy)
{
    // Each destination plane written takes one off d->depth, so what remains after the first two
    // loops is the number of planes behind the copy. With forward 1, source depth 2 and
    // destination depth 5: one fill leaves 4, two copies leave 2, and the last loop fills those 2.
    for (; forward > 0; --forward, --d->depth, dst += dstPlaneStep) ownrFillPlane<T>(dst, dstStep, *d, value);
    // Bounded by the source depth alone; d->depth merely follows. Forward plus source depth must
    // therefore not exceed the destination depth on entry, or planes past the end would be
    // written.
    for (; s->depth > 0; --s->depth, --d->depth, src += srcPlaneStep, dst += dstPlaneStep) copy(src, dst);
    // Both depths are zero when this loop ends, so the structures behind s and d can't be used for
    // a second walk.
    for (; d->depth > 0; --d->depth, dst += dstPlaneStep) ownrFillPlane<T>(dst, dstStep, *d, value);
}

// Same walk as the constant form, but the planes in front and behind are made by running the plane
// copy again on the first or last source plane. Their rows and columns thus get the same
// replicated edges as the planes in the middle. No fill takes place, so neither a value nor the
// destination row step is needed here.
template <class Copy>
void ownrReplicateVolume(const uint8_t* src, int64_t srcPlaneStep, VolumeSizeL* s, uint8_t* dst, int64_t dstPlaneStep, VolumeSizeL* d, int64_t forward, Copy copy)
{
    // Here src stays on the first source plane while only the destination moves. Forward 2, source
    // planes A B C and destination depth 7 give A A, then A B C, then C C.
    for (; forward > 0; --forward, --d->depth, dst += dstPlaneStep) copy(src, dst);
    // The middle loop leaves src one plane past the end, so the plane to repeat is remembered
    // separately. Starting it at the first plane keeps it defined even if that loop does not run.
    const uint8_t* last = src;
    for (; s->depth > 0; --s->depth, --d->depth, src += srcPlaneStep, dst += dstPlaneStep) {
        copy(src, dst);
        last = src;
    }
    // Reads from last and not from src, which no longer points at a source plane.
    for (; d->depth > 0; --d->depth, dst += dstPlaneStep) copy(last, dst);
}

// Drops the depth. The result is a separate copy, so it stays constant while a walker counts the
// volume's depth down.
inline RoiSizeL ownrPlane(const VolumeSizeL& v) { return RoiSizeL{v.width, v.height}; }

// Lets the 32-bit exports share the 64-bit workers. The braces accept only conversions that cannot
// narrow.
inline VolumeSizeL ownrWiden(VolumeSize v) { return VolumeSizeL{v.width, v.height, v.depth}; }

} // namespace

// ---- Workers ----------------------------------------------------------------

StatusCode ownrCopyConstBorder_8u_C1V_L(const uint8_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL* s, uint8_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL* d, int64_t top, int64_t left, int64_t forward, const uint8_t* pValue)
{
    // The sizes are dereferenced for this call, so s and d must not be null; unlike the sample
    // pointers they are not tested. A refused call returns with both depths unchanged, while a
    // successful one leaves them at zero.
    StatusCode st = ownrCheckVolumeBorder(pSrc, srcPlaneStep, srcStep, *s, pDst, dstPlaneStep, dstStep, *d, top, left, forward, VolRule::Const, pValue);
    if (st != StatusOk) return st;
    // Taken before the walk and captured by reference in the lambda, which runs only inside the
    // walker, while both are still alive.
    const RoiSizeL sp = ownrPlane(*s), dp = ownrPlane(*d);
    // Read after the check, which has ruled out null, and before the first write. The border stays
    // uniform even if pValue points into memory that the walk overwrites.
    const uint8_t v = *pValue;
    // The same v goes to the walker for whole planes and to the plane copy for the edges within a
    // plane, so the border has one value on all sides.
    ownrConstVolume<uint8_t>(pSrc, srcPlaneStep, s, pDst, dstPlaneStep, dstStep, d, forward, v, [&](const uint8_t* a, uint8_t* b) {
        ownCopyConstBorder_8u_C1R_L(a, srcStep, &sp, b, dstStep, &dp, top, left, v);
    });
    // The lambda returns nothing, so no result of a plane copy reaches the caller. The status
    // rests on the checks above, which have to refuse whatever the plane copy would refuse.
    return StatusOk;
}

StatusCode ownrCopyConstBorder_16s_C1V_L(const int16_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL* s, int16_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL* d, int64_t top, int64_t left, int64_t forward, const int16_t* pValue)
{
    StatusCode st = ownrCheckVolumeBorder(pSrc, srcPlaneStep, srcStep, *s, pDst, dstPlaneStep, dstStep, *d, top, left, forward, VolRule::Const, pValue);
    if (st != StatusOk) return st;
    const RoiSizeL sp = ownrPlane(*s), dp = ownrPlane(*d);
    const int16_t v = *pValue;
    // The walker moves by byte steps, so the typed pointers become byte pointers here and are cast
    // back inside the lambda. The plane copy receives the row steps in bytes too.
    ownrConstVolume<int16_t>(reinterpret_cast<const uint8_t*>(pSrc), srcPlaneStep, s, reinterpret_cast<uint8_t*>(pDst), dstPlaneStep, dstStep, d, forward, v, [&](const uint8_t* a, uint8_t* b) {
        ownCopyConstBorder_16s_C1R_L(reinterpret_cast<const int16_t*>(a), srcStep, &sp, reinterpret_cast<int16_t*>(b), dstStep, &dp, top, left, v);
    });
    return StatusOk;
}

StatusCode ownrCopyConstBorder_32f_C1V_L(const float* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL* s, float* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL* d, int64_t top, int64_t left, int64_t forward, const float* pValue)
{
    StatusCode st = ownrCheckVolumeBorder(pSrc, srcPlaneStep, srcStep, *s, pDst, dstPlaneStep, dstStep, *d, top, left, forward, VolRule::Const, pValue);
    if (st != StatusOk) return st;
    const RoiSizeL sp = ownrPlane(*s), dp = ownrPlane(*d);
    // The fills move the value's bits, so -0.0 and NaN payloads survive.
    uint32_t bits;
    // The value is kept in two forms: bits for the walker's whole-plane fills, and the float below
    // for the plane copy, whose parameter is a float.
    std::memcpy(&bits, pValue, 4);
    const float v = *pValue;
    // T is uint32_t, the same four bytes as a float, so the fill loop stores integers and row
    // addresses come out the same.
    ownrConstVolume<uint32_t>(reinterpret_cast<const uint8_t*>(pSrc), srcPlaneStep, s, reinterpret_cast<uint8_t*>(pDst), dstPlaneStep, dstStep, d, forward, bits, [&](const uint8_t* a, uint8_t* b) {
        ownCopyConstBorder_32f_C1R_L(reinterpret_cast<const float*>(a), srcStep, &sp, reinterpret_cast<float*>(b), dstStep, &dp, top, left, v);
    });
    return StatusOk;
}

StatusCode ownrCopyConstBorder_64f_C1V_L(const double* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL* s, double* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL* d, int64_t top, int64_t left, int64_t forward, const double* pValue)
{
    StatusCode st = ownrCheckVolumeBorder(pSrc, srcPlaneStep, srcStep, *s, pDst, dstPlaneStep, dstStep, *d, top, left, forward, VolRule::Const, pValue);
    if (st != StatusOk) return st;
    const RoiSizeL sp = ownrPlane(*s), dp = ownrPlane(*d);
    // No plane copy for doubles is used; a double is treated as one pixel of four 16-bit channels.
    // The array holds its eight bytes in memory order, one channel for each two bytes.
    int16_t v4[4];
    std::memcpy(v4, pValue, 8);
    // The same eight bytes as one integer, for the whole-plane fills. Both forms are copied
    // straight from memory, so they give identical bytes whatever the byte order of the machine.
    uint64_t bits;
    std::memcpy(&bits, pValue, 8);
    // Widths, left and top need no scaling, because they count pixels and a four-channel 16-bit
    // pixel is as wide as a double: left 3 is 3 * 4 * 2 = 24 bytes, the same as 3 * 8.
    ownrConstVolume<uint64_t>(reinterpret_cast<const uint8_t*>(pSrc), srcPlaneStep, s, reinterpret_cast<uint8_t*>(pDst), dstPlaneStep, dstStep, d, forward, bits, [&](const uint8_t* a, uint8_t* b) {
        ownCopyConstBorder_16s_C4R_L(reinterpret_cast<const int16_t*>(a), srcStep, &sp, reinterpret_cast<int16_t*>(b), dstStep, &dp, top, left, v4);
    });
    return StatusOk;
}

StatusCode ownrCopyReplicateBorder_8u_C1V_L(const uint8_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL* s, uint8_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL* d, int64_t top, int64_t left, int64_t forward)
{
    // The null stands for the absent border value; the Replicate rule keeps the check from
    // refusing it.
    StatusCode st = ownrCheckVolumeBorder(pSrc, srcPlaneStep, srcStep, *s, pDst, dstPlaneStep, dstStep, *d, top, left, forward, VolRule::Replicate, nullptr);
    if (st != StatusOk) return st;
    const RoiSizeL sp = ownrPlane(*s), dp = ownrPlane(*d);
    // The walker gets only the plane steps. Row steps and in-plane offsets matter to the plane
    // copy alone and reach it through the lambda's captures.
    ownrReplicateVolume(pSrc, srcPlaneStep, s, pDst, dstPlaneStep, d, forward, [&](const uint8_t* a, uint8_t* b) {
        ownCopyReplicateBorder_8u_C1R_L(a, srcStep, &sp, b, dstStep, &dp, top, left);
    });
    return StatusOk;
}

StatusCode ownrCopyReplicateBorder_16s_C1V_L(const int16_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL* s, int16_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL* d, int64_t top, int64_t left, int64_t forward)
{
    StatusCode st = ownrCheckVolumeBorder(pSrc, srcPlaneStep, srcStep, *s, pDst, dstPlaneStep, dstStep, *d, top, left, forward, VolRule::Replicate, nullptr);
    if (st != StatusOk) return st;
    const RoiSizeL sp = ownrPlane(*s), dp = ownrPlane(*d);
    // Samples are moved and never computed with, which is why the unsigned 16-bit exports can come
    // through here as well.
    ownrReplicateVolume(reinterpret_cast<const uint8_t*>(pSrc), srcPlaneStep, s, reinterpret_cast<uint8_t*>(pDst), dstPlaneStep, d, forward, [&](const uint8_t* a, uint8_t* b) {
        ownCopyReplicateBorder_16s_C1R_L(reinterpret_cast<const int16_t*>(a), srcStep, &sp, reinterpret_cast<int16_t*>(b), dstStep, &dp, top, left);
    });
    return StatusOk;
}

StatusCode ownrCopyReplicateBorder_32f_C1V_L(const float* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL* s, float* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL* d, int64_t top, int64_t left, int64_t forward)
{
    StatusCode st = ownrCheckVolumeBorder(pSrc, srcPlaneStep, srcStep, *s, pDst, dstPlaneStep, dstStep, *d, top, left, forward, VolRule::Replicate, nullptr);
    if (st != StatusOk) return st;
    const RoiSizeL sp = ownrPlane(*s), dp = ownrPlane(*d);
    // Floats travel as 32-bit integers, so their bit patterns are carried over without any
    // floating-point operation. This plane copy takes the two sizes by value, where the others
    // take pointers.
    ownrReplicateVolume(reinterpret_cast<const uint8_t*>(pSrc), srcPlaneStep, s, reinterpret_cast<uint8_t*>(pDst), dstPlaneStep, d, forward, [&](const uint8_t* a, uint8_t* b) {
        zyliCopyReplicateBorder_32s_C1R_L(reinterpret_cast<const int32_t*>(a), srcStep, sp, reinterpret_cast<int32_t*>(b), dstStep, dp, top, left);
    });
    return StatusOk;
}

StatusCode ownrCopyReplicateBorder_64f_C1V_L(const double* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL* s, double* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL* d, int64_t top, int64_t left, int64_t forward)
{
    StatusCode st = ownrCheckVolumeBorder(pSrc, srcPlaneStep, srcStep, *s, pDst, dstPlaneStep, dstStep, *d, top, left, forward, VolRule::Replicate, nullptr);
    if (st != StatusOk) return st;
    const RoiSizeL sp = ownrPlane(*s), dp = ownrPlane(*d);
    // The four-channel form matters at the edges: it repeats a whole pixel, that is all eight
    // bytes of the edge double. A one-channel copy with four times the width would repeat only the
    // outermost two bytes.
    ownrReplicateVolume(reinterpret_cast<const uint8_t*>(pSrc), srcPlaneStep, s, reinterpret_cast<uint8_t*>(pDst), dstPlaneStep, d, forward, [&](const uint8_t* a, uint8_t* b) {
        ownCopyReplicateBorder_16s_C4R_L(reinterpret_cast<const int16_t*>(a), srcStep, &sp, reinterpret_cast<int16_t*>(b), dstStep, &dp, top, left);
    });
    return StatusOk;
}


// ---- Body for the filter engine -----------------------------------------------

void ownrBorderVolumeBody(int32_t kind, int32_t sampleSize, const uint8_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL s, uint8_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL d, int64_t top, int64_t left, int64_t forward, const void* pValue)
{
    // No argument is checked in this entry and no status is returned, so the caller must already
    // have ensured what the workers check: valid pointers, positive sizes and steps, and a source
    // that fits behind the borders. The sizes arrive by value, so the countdown in the walkers
    // does not reach the caller.
    const RoiSizeL sp = ownrPlane(s), dp = ownrPlane(d);
    // Kind 6 selects the constant border; every other kind falls through to replication below.
    // pValue is read only in this branch and may be null for the others.
    if (kind == 6) {
        switch (sampleSize) {
        case 1: {
            // A single byte has no alignment to respect, so it is read directly; the wider cases
            // copy their bytes out of the untyped pointer instead.
            const uint8_t v = *static_cast<const uint8_t*>(pValue);
            ownrConstVolume<uint8_t>(pSrc, srcPlaneStep, &s, pDst, dstPlaneStep, dstStep, &d, forward, v, [&](const uint8_t* a, uint8_t* b) {
                ownCopyConstBorder_8u_C1R_L(a, srcStep, &sp, b, dstStep, &dp, top, left, v);
            });
            return;
        }
        case 2: {
            // The copy makes no demand on the alignment of pValue, which has no type to promise
            // one.
            int16_t v;
            std::memcpy(&v, pValue, 2);
            ownrConstVolume<int16_t>(pSrc, srcPlaneStep, &s, pDst, dstPlaneStep, dstStep, &d, forward, v, [&](const uint8_t* a, uint8_t* b) {
                ownCopyConstBorder_16s_C1R_L(reinterpret_cast<const int16_t*>(a), srcStep, &sp, reinterpret_cast<int16_t*>(b), dstStep, &dp, top, left, v);
            });
            return;
        }
        case 4: {
            // As in the 32-bit worker, one form feeds the plane fills and the other the plane
            // copy. Both come from the same four bytes, so the two parts of the border agree.
            uint32_t bits;
            float v;
            std::memcpy(&bits, pValue, 4);
            std::memcpy(&v, pValue, 4);
            ownrConstVolume<uint32_t>(pSrc, srcPlaneStep, &s, pDst, dstPlaneStep, dstStep, &d, forward, bits, [&](const uint8_t* a, uint8_t* b) {
                ownCopyConstBorder_32f_C1R_L(reinterpret_cast<const float*>(a), srcStep, &sp, reinterpret_cast<float*>(b), dstStep, &dp, top, left, v);
            });
            return;
        }
        // Takes every size other than 1, 2 and 4 and handles it as eight bytes, reading eight
        // bytes from pValue. Callers must therefore pass 8 here and no other remaining size.
        default: {
            uint64_t bits;
            int16_t v4[4];
            std::memcpy(&bits, pValue, 8);
            std::memcpy(v4, pValue, 8);
            ownrConstVolume<uint64_t>(pSrc, srcPlaneStep, &s, pDst, dstPlaneStep, dstStep, &d, forward, bits, [&](const uint8_t* a, uint8_t* b) {
                ownCopyConstBorder_16s_C4R_L(reinterpret_cast<const int16_t*>(a), srcStep, &sp, reinterpret_cast<int16_t*>(b), dstStep, &dp, top, left, v4);
            });
            return;
        }
        }
    }
    // Reached only for replication, since each case of the constant branch returns. The sample
    // size selects the same plane copies as in the replicate workers.
    switch (sampleSize) {
    case 1:
        ownrReplicateVolume(pSrc, srcPlaneStep, &s, pDst, dstPlaneStep, &d, forward, [&](const uint8_t* a, uint8_t* b) {
            ownCopyReplicateBorder_8u_C1R_L(a, srcStep, &sp, b, dstStep, &dp, top, left);
        });
        return;
    case 2:
        ownrReplicateVolume(pSrc, srcPlaneStep, &s, pDst, dstPlaneStep, &d, forward, [&](const uint8_t* a, uint8_t* b) {
            ownCopyReplicateBorder_16s_C1R_L(reinterpret_cast<const int16_t*>(a), srcStep, &sp, reinterpret_cast<int16_t*>(b), dstStep, &dp, top, left);
        });
        return;
    // Chosen by size alone, so four-byte integers and floats are served alike.
    case 4:
        ownrReplicateVolume(pSrc, srcPlaneStep, &s, pDst, dstPlaneStep, &d, forward, [&](const uint8_t* a, uint8_t* b) {
            zyliCopyReplicateBorder_32s_C1R_L(reinterpret_cast<const int32_t*>(a), srcStep, sp, reinterpret_cast<int32_t*>(b), dstStep, dp, top, left);
        });
        return;
    // Eight bytes again, as four 16-bit channels, with the offsets still counted in whole samples.
    default:
        ownrReplicateVolume(pSrc, srcPlaneStep, &s, pDst, dstPlaneStep, &d, forward, [&](const uint8_t* a, uint8_t* b) {
            ownCopyReplicateBorder_16s_C4R_L(reinterpret_cast<const int16_t*>(a), srcStep, &sp, reinterpret_cast<int16_t*>(b), dstStep, &dp, top, left);
        });
        return;
    }
}

// ---- Exports ------------------------------------------------------------------

extern "C" {

// The 32-bit forms do no checking themselves. Steps and border amounts widen implicitly with their
// sign, so a negative one is still negative when the worker tests and refuses it.
ZYLIMAGE_API StatusCode zylrCopyConstBorder_8u_C1V(const uint8_t* pSrc, int32_t srcPlaneStep, int32_t srcStep, VolumeSize srcVolume, uint8_t* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t topBorderHeight, int32_t leftBorderWidth, int32_t forwardBorderDepth, const uint8_t* pValue)
{
    // Local copies, which the worker is free to count down.
    VolumeSizeL s = ownrWiden(srcVolume), d = ownrWiden(dstVolume);
    return ownrCopyConstBorder_8u_C1V_L(pSrc, srcPlaneStep, srcStep, &s, pDst, dstPlaneStep, dstStep, &d, topBorderHeight, leftBorderWidth, forwardBorderDepth, pValue);
}
// The 64-bit form takes its sizes by value and hands on the addresses of its own parameters, so
// the caller's structures keep their depths.
ZYLIMAGE_API StatusCode zylrCopyConstBorder_8u_C1V_L(const uint8_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL srcVolume, uint8_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int64_t topBorderHeight, int64_t leftBorderWidth, int64_t forwardBorderDepth, const uint8_t* pValue)
{
    return ownrCopyConstBorder_8u_C1V_L(pSrc, srcPlaneStep, srcStep, &srcVolume, pDst, dstPlaneStep, dstStep, &dstVolume, topBorderHeight, leftBorderWidth, forwardBorderDepth, pValue);
}
ZYLIMAGE_API StatusCode zylrCopyConstBorder_16s_C1V(const int16_t* pSrc, int32_t srcPlaneStep, int32_t srcStep, VolumeSize srcVolume, int16_t* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t topBorderHeight, int32_t leftBorderWidth, int32_t forwardBorderDepth, const int16_t* pValue)
{
    VolumeSizeL s = ownrWiden(srcVolume), d = ownrWiden(dstVolume);
    return ownrCopyConstBorder_16s_C1V_L(pSrc, srcPlaneStep, srcStep, &s, pDst, dstPlaneStep, dstStep, &d, topBorderHeight, leftBorderWidth, forwardBorderDepth, pValue);
}
ZYLIMAGE_API StatusCode zylrCopyConstBorder_16s_C1V_L(const int16_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL srcVolume, int16_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int64_t topBorderHeight, int64_t leftBorderWidth, int64_t forwardBorderDepth, const int16_t* pValue)
{
    return ownrCopyConstBorder_16s_C1V_L(pSrc, srcPlaneStep, srcStep, &srcVolume, pDst, dstPlaneStep, dstStep, &dstVolume, topBorderHeight, leftBorderWidth, forwardBorderDepth, pValue);
}
// Unsigned 16-bit data runs through the signed worker. The samples are only copied, never compared
// or scaled, so the bits decide: 65535 goes in as -1 and comes out as 65535.
ZYLIMAGE_API StatusCode zylrCopyConstBorder_16u_C1V(const uint16_t* pSrc, int32_t srcPlaneStep, int32_t srcStep, VolumeSize srcVolume, uint16_t* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t topBorderHeight, int32_t leftBorderWidth, int32_t forwardBorderDepth, const uint16_t* pValue)
{
    VolumeSizeL s = ownrWiden(srcVolume), d = ownrWiden(dstVolume);
    // The border value is reinterpreted through its pointer like the samples, and a null stays
    // null, so the worker's test for it still works.
    return ownrCopyConstBorder_16s_C1V_L(reinterpret_cast<const int16_t*>(pSrc), srcPlaneStep, srcStep, &s, reinterpret_cast<int16_t*>(pDst), dstPlaneStep, dstStep, &d, topBorderHeight, leftBorderWidth, forwardBorderDepth, reinterpret_cast<const int16_t*>(pValue));
}
ZYLIMAGE_API StatusCode zylrCopyConstBorder_16u_C1V_L(const uint16_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL srcVolume, uint16_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int64_t topBorderHeight, int64_t leftBorderWidth, int64_t forwardBorderDepth, const uint16_t* pValue)
{
    return ownrCopyConstBorder_16s_C1V_L(reinterpret_cast<const int16_t*>(pSrc), srcPlaneStep, srcStep, &srcVolume, reinterpret_cast<int16_t*>(pDst), dstPlaneStep, dstStep, &dstVolume, topBorderHeight, leftBorderWidth, forwardBorderDepth, reinterpret_cast<const int16_t*>(pValue));
}
// pValue is passed on as a pointer, not read here, so the worker can take its bits and no value is
// loaded before the null test.
ZYLIMAGE_API StatusCode zylrCopyConstBorder_32f_C1V(const float* pSrc, int32_t srcPlaneStep, int32_t srcStep, VolumeSize srcVolume, float* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t topBorderHeight, int32_t leftBorderWidth, int32_t forwardBorderDepth, const float* pValue)
{
    VolumeSizeL s = ownrWiden(srcVolume), d = ownrWiden(dstVolume);
    return ownrCopyConstBorder_32f_C1V_L(pSrc, srcPlaneStep, srcStep, &s, pDst, dstPlaneStep, dstStep, &d, topBorderHeight, leftBorderWidth, forwardBorderDepth, pValue);
}
ZYLIMAGE_API StatusCode zylrCopyConstBorder_32f_C1V_L(const float* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL srcVolume, float* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int64_t topBorderHeight, int64_t leftBorderWidth, int64_t forwardBorderDepth, const float* pValue)
{
    return ownrCopyConstBorder_32f_C1V_L(pSrc, srcPlaneStep, srcStep, &srcVolume, pDst, dstPlaneStep, dstStep, &dstVolume, topBorderHeight, leftBorderWidth, forwardBorderDepth, pValue);
}
// Both steps are 32-bit byte counts, which limits a row of doubles to fewer than 2^31 / 8 =
// 268435456 samples; the form with 64-bit steps has no such limit.
ZYLIMAGE_API StatusCode zylrCopyConstBorder_64f_C1V(const double* pSrc, int32_t srcPlaneStep, int32_t srcStep, VolumeSize srcVolume, double* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t topBorderHeight, int32_t leftBorderWidth, int32_t forwardBorderDepth, const double* pValue)
{
    VolumeSizeL s = ownrWiden(srcVolume), d = ownrWiden(dstVolume);
    return ownrCopyConstBorder_64f_C1V_L(pSrc, srcPlaneStep, srcStep, &s, pDst, dstPlaneStep, dstStep, &d, topBorderHeight, leftBorderWidth, forwardBorderDepth, pValue);
}
ZYLIMAGE_API StatusCode zylrCopyConstBorder_64f_C1V_L(const double* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL srcVolume, double* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int64_t topBorderHeight, int64_t leftBorderWidth, int64_t forwardBorderDepth, const double* pValue)
{
    return ownrCopyConstBorder_64f_C1V_L(pSrc, srcPlaneStep, srcStep, &srcVolume, pDst, dstPlaneStep, dstStep, &dstVolume, topBorderHeight, leftBorderWidth, forwardBorderDepth, pValue);
}

// The replicate exports have no value parameter; everything in the border comes from the nearest
// samples of the source.
ZYLIMAGE_API StatusCode zylrCopyReplicateBorder_8u_C1V(const uint8_t* pSrc, int32_t srcPlaneStep, int32_t srcStep, VolumeSize srcVolume, uint8_t* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t topBorderHeight, int32_t leftBorderWidth, int32_t forwardBorderDepth)
{
    VolumeSizeL s = ownrWiden(srcVolume), d = ownrWiden(dstVolume);
    return ownrCopyReplicateBorder_8u_C1V_L(pSrc, srcPlaneStep, srcStep, &s, pDst, dstPlaneStep, dstStep, &d, topBorderHeight, leftBorderWidth, forwardBorderDepth);
}
ZYLIMAGE_API StatusCode zylrCopyReplicateBorder_8u_C1V_L(const uint8_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL srcVolume, uint8_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int64_t topBorderHeight, int64_t leftBorderWidth, int64_t forwardBorderDepth)
{
    return ownrCopyReplicateBorder_8u_C1V_L(pSrc, srcPlaneStep, srcStep, &srcVolume, pDst, dstPlaneStep, dstStep, &dstVolume, topBorderHeight, leftBorderWidth, forwardBorderDepth);
}
ZYLIMAGE_API StatusCode zylrCopyReplicateBorder_16s_C1V(const int16_t* pSrc, int32_t srcPlaneStep, int32_t srcStep, VolumeSize srcVolume, int16_t* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t topBorderHeight, int32_t leftBorderWidth, int32_t forwardBorderDepth)
{
    VolumeSizeL s = ownrWiden(srcVolume), d = ownrWiden(dstVolume);
    return ownrCopyReplicateBorder_16s_C1V_L(pSrc, srcPlaneStep, srcStep, &s, pDst, dstPlaneStep, dstStep, &d, topBorderHeight, leftBorderWidth, forwardBorderDepth);
}
ZYLIMAGE_API StatusCode zylrCopyReplicateBorder_16s_C1V_L(const int16_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL srcVolume, int16_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int64_t topBorderHeight, int64_t leftBorderWidth, int64_t forwardBorderDepth)
{
    return ownrCopyReplicateBorder_16s_C1V_L(pSrc, srcPlaneStep, srcStep, &srcVolume, pDst, dstPlaneStep, dstStep, &dstVolume, topBorderHeight, leftBorderWidth, forwardBorderDepth);
}
// Shares the signed worker for the same reason as the constant form: replication repeats samples
// without interpreting them.
ZYLIMAGE_API StatusCode zylrCopyReplicateBorder_16u_C1V(const uint16_t* pSrc, int32_t srcPlaneStep, int32_t srcStep, VolumeSize srcVolume, uint16_t* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t topBorderHeight, int32_t leftBorderWidth, int32_t forwardBorderDepth)
{
    VolumeSizeL s = ownrWiden(srcVolume), d = ownrWiden(dstVolume);
    return ownrCopyReplicateBorder_16s_C1V_L(reinterpret_cast<const int16_t*>(pSrc), srcPlaneStep, srcStep, &s, reinterpret_cast<int16_t*>(pDst), dstPlaneStep, dstStep, &d, topBorderHeight, leftBorderWidth, forwardBorderDepth);
}
ZYLIMAGE_API StatusCode zylrCopyReplicateBorder_16u_C1V_L(const uint16_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL srcVolume, uint16_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int64_t topBorderHeight, int64_t leftBorderWidth, int64_t forwardBorderDepth)
{
    return ownrCopyReplicateBorder_16s_C1V_L(reinterpret_cast<const int16_t*>(pSrc), srcPlaneStep, srcStep, &srcVolume, reinterpret_cast<int16_t*>(pDst), dstPlaneStep, dstStep, &dstVolume, topBorderHeight, leftBorderWidth, forwardBorderDepth);
}
// Border amounts are counted in samples, rows and planes, while the steps beside them are in
// bytes; for floats a left border of 2 is 8 bytes.
ZYLIMAGE_API StatusCode zylrCopyReplicateBorder_32f_C1V(const float* pSrc, int32_t srcPlaneStep, int32_t srcStep, VolumeSize srcVolume, float* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t topBorderHeight, int32_t leftBorderWidth, int32_t forwardBorderDepth)
{
    VolumeSizeL s = ownrWiden(srcVolume), d = ownrWiden(dstVolume);
    return ownrCopyReplicateBorder_32f_C1V_L(pSrc, srcPlaneStep, srcStep, &s, pDst, dstPlaneStep, dstStep, &d, topBorderHeight, leftBorderWidth, forwardBorderDepth);
}
ZYLIMAGE_API StatusCode zylrCopyReplicateBorder_32f_C1V_L(const float* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL srcVolume, float* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int64_t topBorderHeight, int64_t leftBorderWidth, int64_t forwardBorderDepth)
{
    return ownrCopyReplicateBorder_32f_C1V_L(pSrc, srcPlaneStep, srcStep, &srcVolume, pDst, dstPlaneStep, dstStep, &dstVolume, topBorderHeight, leftBorderWidth, forwardBorderDepth);
}
// The right, bottom and back borders are not passed. They follow from the destination size, and an
// amount of zero on any side simply means that no border is made there.
ZYLIMAGE_API StatusCode zylrCopyReplicateBorder_64f_C1V(const double* pSrc, int32_t srcPlaneStep, int32_t srcStep, VolumeSize srcVolume, double* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t topBorderHeight, int32_t leftBorderWidth, int32_t forwardBorderDepth)
{
    VolumeSizeL s = ownrWiden(srcVolume), d = ownrWiden(dstVolume);
    return ownrCopyReplicateBorder_64f_C1V_L(pSrc, srcPlaneStep, srcStep, &s, pDst, dstPlaneStep, dstStep, &d, topBorderHeight, leftBorderWidth, forwardBorderDepth);
}
ZYLIMAGE_API StatusCode zylrCopyReplicateBorder_64f_C1V_L(const double* pSrc, int64_t srcPlaneStep, int64_t srcStep, VolumeSizeL srcVolume, double* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int64_t topBorderHeight, int64_t leftBorderWidth, int64_t forwardBorderDepth)
{
    // With equal source and destination sizes and zero amounts, this comes down to one plane copy
    // for each source plane, with no plane in front or behind.
    return ownrCopyReplicateBorder_64f_C1V_L(pSrc, srcPlaneStep, srcStep, &srcVolume, pDst, dstPlaneStep, dstStep, &dstVolume, topBorderHeight, leftBorderWidth, forwardBorderDepth);
}

} // extern "C"
