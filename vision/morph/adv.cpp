// Opening, closing, top-hat, black-hat and gradient with border: two passes
// of the flat dilation and erosion exports through an intermediate image in
// the caller's work buffer, then the difference of the type.
#include "zylvision.h"

#include "vision/morph/morph.h"

#include <type_traits>

namespace {

// Puts a C export for each pixel type and channel count in front of one template per operation. A
// caller gets the sizes from advGetSize, has advInit lay out the mask objects in the spec, may
// switch the second pass's mask with zyliMorphSetMode, and then runs operations with a work
// buffer. An operation checks its arguments, loads the spec header, lets middle place the
// intermediate image in the work buffer and calls pass twice; the hats and the gradient finish
// with difference. The buffer layout in middle has to stay in step with the sizes in advGetSize.
int64_t up32(int64_t v)
{
    return ownMorphUp(v, 32);
}

template <class T>
constexpr int32_t typeCode()
{
    // uint8_t matches none of the tests and takes the final 1, so a newly instantiated type would
    // also get 1 unless it is given a case here.
    return std::is_same_v<T, float> ? 13 : std::is_same_v<T, uint16_t> ? 5 : std::is_same_v<T, int16_t> ? 7 : 1;
}

// One pass through the export of the type and layout (v points at the one
// value of a one-channel image).
template <class T, int Ch>
StatusCode pass(bool dilate, const T* s, int32_t ss, T* d, int32_t ds, RoiSize r, int32_t word, const T* v,
                const uint8_t* spec, uint8_t* buf)
{
    // The spec arrives as a byte address inside the compound object and is handed on in place,
    // without a copy.
    const auto* p = reinterpret_cast<const MorphBorderSpec*>(spec);
    if constexpr (std::is_same_v<T, uint8_t>) {
        // The C1 exports take the border value itself, so v is dereferenced and must point at a
        // value whatever the border kind. The C3 and C4 exports get the pointer unchanged, and it
        // may be null when the kind is not 6.
        if constexpr (Ch == 1)
            return dilate ? zyliDilateBorder_8u_C1R(s, ss, d, ds, r, word, *v, p, buf)
                          : zyliErodeBorder_8u_C1R(s, ss, d, ds, r, word, *v, p, buf);
        else if constexpr (Ch == 3)
            return dilate ? zyliDilateBorder_8u_C3R(s, ss, d, ds, r, word, v, p, buf)
                          : zyliErodeBorder_8u_C3R(s, ss, d, ds, r, word, v, p, buf);
        else
            return dilate ? zyliDilateBorder_8u_C4R(s, ss, d, ds, r, word, v, p, buf)
                          : zyliErodeBorder_8u_C4R(s, ss, d, ds, r, word, v, p, buf);
    } else if constexpr (std::is_same_v<T, uint16_t>) {
        // The 16-bit branches do not look at Ch and call the C1 exports outright, so they are
        // right for one channel alone. Another count would compile and still be processed as one
        // channel.
        return dilate ? zyliDilateBorder_16u_C1R(s, ss, d, ds, r, word, *v, p, buf)
                      : zyliErodeBorder_16u_C1R(s, ss, d, ds, r, word, *v, p, buf);
    } else if constexpr (std::is_same_v<T, int16_t>) {
        return dilate ? zyliDilateBorder_16s_C1R(s, ss, d, ds, r, word, *v, p, buf)
                      : zyliErodeBorder_16s_C1R(s, ss, d, ds, r, word, *v, p, buf);
    } else {
        // Reached by float, the one type left over among those instantiated below.
        if constexpr (Ch == 1)
            return dilate ? zyliDilateBorder_32f_C1R(s, ss, d, ds, r, word, *v, p, buf)
                          : zyliErodeBorder_32f_C1R(s, ss, d, ds, r, word, *v, p, buf);
        else if constexpr (Ch == 3)
            return dilate ? zyliDilateBorder_32f_C3R(s, ss, d, ds, r, word, v, p, buf)
                          : zyliErodeBorder_32f_C3R(s, ss, d, ds, r, word, v, p, buf);
        else
            return dilate ? zyliDilateBorder_32f_C4R(s, ss, d, ds, r, word, v, p, buf)
                          : zyliErodeBorder_32f_C4R(s, ss, d, ds, r, word, v, p, buf);
    }
}

template <class T, int Ch>
StatusCode advGetSize(RoiSize roi, RoiSize mask, int32_t* pSpecSize, int32_t* pBufferSize)
{
    if (!pSpecSize || !pBufferSize)
        return StatusNullPointer;
    // Refusing empty regions and masks first means that the size arithmetic below works on
    // positive factors only.
    if (roi.height < 1 || roi.width < 1 || mask.width < 1 || mask.height < 1)
        return StatusBadSize;
    // Bytes per pixel, held in 64 bits so that the row products below are not computed in int32_t.
    constexpr int64_t px = int64_t(sizeof(T)) * Ch;
    int64_t S = 0, B = 0;
    // S is the size of one pass object and B that of one pass work area; the compound object and
    // the work buffer each hold two of them.
    ownMorphBorderGetSize(roi, mask, typeCode<T>(), Ch, &S, &B);
    const int64_t mw = mask.width, mh = mask.height;
    // The first term is room for the reflected mask, which advInit stores behind the two pass
    // objects. Both sides are raised to an odd number, so a mask 4 wide and 5 high reserves 5 * 5
    // = 25 bytes, of which advInit fills 20.
    const int64_t spec = ownMorphAdd(ownMorphMul(mw | 1, mh | 1), ownMorphAdd(ownMorphMul(2, S), kMorphAdvHeader));
    // The image is sized for the region enlarged by the mask sides with their lowest bit cleared.
    // For 8-bit C3, a 100 by 50 region and a 5 by 5 mask, a row is (100 + 4) * 3 = 312 bytes,
    // rounded up to 320, and 54 rows make 17280 bytes. middle uses rows of the plain region width,
    // which are never longer than these.
    const int64_t image = ownMorphMul(up32((roi.width + (mw & ~int64_t(1))) * px), roi.height + (mh & ~int64_t(1)));
    const int64_t buf = ownMorphAdd(image, ownMorphMul(2, B));
    // Beyond int32 no object or buffer can be described: refused, not wrapped.
    if (spec > 0x7FFFFFFF || buf > 0x7FFFFFFF)
        return StatusSizeOverflow;
    *pSpecSize = int32_t(spec);
    *pBufferSize = int32_t(buf);
    // Both sizes are stored together after the range test, so a caller that gets an error finds
    // its two variables unchanged.
    return StatusOk;
}

template <class T, int Ch>
StatusCode advInit(RoiSize roi, const uint8_t* pMask, RoiSize mask, MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    // The header is built from scratch, so the spec memory may hold anything on entry; only its
    // address is checked.
    if (!pMask || !pSpec || !pBuffer)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1 || mask.width < 1 || mask.height < 1)
        return StatusBadSize;
    uint8_t* const base = reinterpret_cast<uint8_t*>(pSpec);
    // The object is laid out as header, first pass object, second pass object, reflected mask.
    // advGetSize adds up the same four parts, so a change to one needs the same change in the
    // other.
    uint8_t* const first = base + kMorphAdvHeader;
    ownMorphBorderInitSpec(pMask, mask, first, 0);
    int64_t S = 0;
    // Only the object size is wanted, hence the null for the work size. S decides where the second
    // object starts, so the region, type and channel count must be the ones the spec was sized
    // for.
    ownMorphBorderGetSize(roi, RoiSize{mask.width | 1, mask.height | 1}, typeCode<T>(), Ch, &S, nullptr);
    uint8_t* const second = first + S;
    uint8_t* const reflected = first + 2 * S;
    const int64_t n = int64_t(mask.width) * mask.height;
    // Reading the mask backwards reverses both its rows and its columns, a half turn. A mask 3
    // wide and 2 high with bytes 1 1 0, 0 1 0 becomes 0 1 0, 0 1 1. A mask that is symmetric about
    // its centre comes out the same.
    for (int64_t i = 0; i < n; ++i)
        reflected[i] = pMask[n - 1 - i];
    // This has to come after the loop, because the second object is built from the reversed bytes.
    ownMorphBorderInitSpec(reflected, mask, second, 1);
    // The address of the second object is stored twice: pSpecSecond is the one the second pass
    // uses and zyliMorphSetMode may redirect it, while pSpecReflected keeps the way back. These
    // are absolute addresses into the caller's memory, so a spec copied or moved elsewhere would
    // still point at the old place.
    const MorphAdvSpec h{first, second, 0, second, 0};
    // Written last and as plain bytes. The header must fit in kMorphAdvHeader bytes, or this copy
    // would overwrite the start of the first pass object.
    std::memcpy(static_cast<void*>(pSpec), &h, sizeof h);
    return StatusOk;
}

// The checks every compound operation shares, up to the steps.
template <class T, int Ch>
StatusCode checkImages(const T* pSrc, int32_t srcStep, const T* pDst, int32_t dstStep, RoiSize roi, int32_t borderType,
                       const T* pValue, const void* pSpec, const uint8_t* pBuffer)
{
    // Pointers are tested before sizes and steps, so a call with several errors reports the null
    // pointer. The spec is only tested for null here; its contents are taken as advInit left them.
    if (!pSrc || !pDst || !pSpec || !pBuffer)
        return StatusNullPointer;
    // Kind 6 is the one for which a missing border value is refused. One-channel exports pass the
    // address of their own parameter, which cannot be null, so the test is compiled for several
    // channels only. It looks at the low four bits before the border word itself has been
    // validated.
    if constexpr (Ch > 1)
        if ((borderType & 0xF) == 6 && !pValue)
            return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // The shortest legal step in bytes, in 64 bits because width * Ch * sizeof(T) can exceed
    // int32_t. A float C3 row of 100 pixels needs 1200.
    const int64_t row = int64_t(roi.width) * Ch * int64_t(sizeof(T));
    if (srcStep < row || dstStep < row)
        return StatusBadStep;
    // Rows are addressed through T pointers, so a step must be a whole number of elements. For
    // 8-bit types each step qualifies and the test is left out.
    if constexpr (sizeof(T) > 1)
        if (srcStep % int32_t(sizeof(T)) || dstStep % int32_t(sizeof(T)))
            return StatusStepNotMultiple;
    return StatusOk;
}

// The opening's and closing's border word: the kind the second pass gets.
StatusCode secondKind(int32_t borderType, int32_t* pKind)
{
    // The cast turns negative words into large unsigned ones, so this single comparison refuses
    // them along with those above 0xFFF.
    if (uint32_t(borderType) > 0xFFFu)
        return StatusBadBorderType;
    // The low four bits decide first and the 0xF0 bits count only if they name no known kind. So
    // 0x03 and 0xF3 both give 3, 0xF0 gives 5, and 0x10 is refused.
    const int32_t k = borderType & 0xF;
    if (k == 1 || k == 3 || k == 5 || k == 6)
        *pKind = k;
    else if ((borderType & 0xF0) == 0xF0)
        *pKind = 5;
    else
        return StatusBadBorderType;
    return StatusOk;
}

// The work layout of a region: the pass work area (its size asked again for
// this region and the first object's mask), a second one, then the
// intermediate image with rows rounded up to 32 bytes.
template <class T, int Ch>
StatusCode middle(RoiSize roi, const MorphAdvSpec& h, uint8_t* pBuffer, T** pMid, int32_t* pStep)
{
    // The mask size comes from the first pass object, so the operations need no mask argument of
    // their own.
    const MorphBorderSpec f = ownMorphReadSpec(h.pSpecFirst);
    int64_t B = 0;
    // The null skips the object size; only the work area size is needed to find where the image
    // starts.
    ownMorphBorderGetSize(roi, RoiSize{f.maskWidth, f.maskHeight}, typeCode<T>(), Ch, nullptr, &B);
    // A float C1 region 100 wide has rows of 400 bytes, which become 416. The callers have already
    // checked that a row fits an int32_t step, so only the rounding can go past the limit:
    // 2147483647 bytes would become 2147483648 and is refused.
    const int64_t step = up32(int64_t(roi.width) * Ch * int64_t(sizeof(T)));
    if (step > 0x7FFFFFFF)
        return StatusSizeOverflow;
    *pMid = reinterpret_cast<T*>(pBuffer + 2 * B);
    *pStep = int32_t(step);
    // The outputs are set only on success. The image starts behind two work areas, so a pass that
    // uses pBuffer for its own work does not write over it.
    return StatusOk;
}

// Opening is erosion then dilation, closing the reverse, so one flag picks both passes: the first
// dilates if closing is set, the second if it is not. The first pass reads the source and writes
// only the intermediate image, and the second reads only that image. The destination is therefore
// not touched until the source is done with, which lets twoPass accept the same image for both.
template <class T, int Ch>
StatusCode runTwoPass(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize roi, int32_t borderType,
                      int32_t kind, const T* pValue, const MorphAdvSpec& h, uint8_t* pBuffer, bool closing)
{
    T* mid = nullptr;
    int32_t ms = 0;
    if (const StatusCode st = middle<T, Ch>(roi, h, pBuffer, &mid, &ms); st != StatusOk)
        return st;
    // The intermediate image has nothing around it in memory: the second
    // pass gets the kind alone.
    const StatusCode st = pass<T, Ch>(closing, pSrc, srcStep, mid, ms, roi, borderType, pValue, h.pSpecFirst, pBuffer);
    // A failed first pass ends here with its own status, before anything is written to the
    // destination.
    if (st != StatusOk)
        return st;
    // The second pass uses pSpecSecond, the half-turned mask unless zyliMorphSetMode has selected
    // the first one. Both passes can share the work area at pBuffer because they run one after the
    // other.
    return pass<T, Ch>(!closing, mid, ms, pDst, dstStep, roi, kind, pValue, h.pSpecSecond, pBuffer);
}

template <class T, int Ch>
StatusCode twoPass(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize roi, int32_t borderType,
                   const T* pValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer, bool closing)
{
    // The argument checks come before the border word, so a null pointer or short step is reported
    // even when the border type is wrong too.
    if (const StatusCode st = checkImages<T, Ch>(pSrc, srcStep, pDst, dstStep, roi, borderType, pValue, pSpec, pBuffer);
        st != StatusOk)
        return st;
    int32_t kind = 0;
    // kind is filled only when the word is accepted, so it must not be used after a failure.
    if (const StatusCode st = secondKind(borderType, &kind); st != StatusOk)
        return st;
    // The header is loaded into a local value that lives until the call returns, so runTwoPass can
    // take it by reference.
    return runTwoPass<T, Ch>(pSrc, srcStep, pDst, dstStep, roi, borderType, kind, pValue,
                             ownMorphLoad<MorphAdvSpec>(pSpec), pBuffer, closing);
}

// The final difference: o = b - a, then for floats every value below zero
// made zero (16-bit signed results keep their sign).
template <class T, int Ch>
void difference(const T* a, int32_t as, const T* b, int32_t bs, T* o, int32_t os, RoiSize roi)
{
    // Counts samples, not pixels: a C3 row of 100 pixels has 300 values to subtract.
    const int64_t n = int64_t(roi.width) * Ch;
    ownMorphDiffRows<T>(a, as, b, bs, o, os, n, roi.height);
    // The clamp runs in place on the finished difference, so a float result of -0.5 becomes 0.
    // Integer types skip it.
    if constexpr (std::is_same_v<T, float>)
        ownMorphClampRows<T>(o, os, n, roi.height);
}

// Top-hat (source minus opening) or black-hat (closing minus source).
template <class T, int Ch>
StatusCode hat(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize roi, int32_t borderType,
               const T* pValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer, bool top)
{
    // These are the same checks, in the same order, as in twoPass; the test for a shared image
    // comes after them, so a bad border word is reported first.
    if (const StatusCode st = checkImages<T, Ch>(pSrc, srcStep, pDst, dstStep, roi, borderType, pValue, pSpec, pBuffer);
        st != StatusOk)
        return st;
    int32_t kind = 0;
    if (const StatusCode st = secondKind(borderType, &kind); st != StatusOk)
        return st;
    // The difference reads the source after the opening or closing has
    // filled the destination, so one image cannot be both.
    if (static_cast<const void*>(pSrc) == static_cast<const void*>(pDst))
        return StatusInplaceNotSupported;
    // The closing flag is the opposite of top, since a top-hat needs the opening and a black-hat
    // the closing. The destination serves as storage for that result, so no further image is
    // needed in the work buffer.
    const StatusCode st = runTwoPass<T, Ch>(pSrc, srcStep, pDst, dstStep, roi, borderType, kind, pValue,
                                            ownMorphLoad<MorphAdvSpec>(pSpec), pBuffer, !top);
    // On failure the subtraction is skipped, and the destination may hold a partial opening or
    // closing.
    if (st != StatusOk)
        return st;
    // difference computes its second image minus its first, so the argument order sets the sign.
    // With a source of 10, an opening of 7 gives a top-hat of 10 - 7 = 3, and a closing of 12
    // gives a black-hat of 12 - 10 = 2. Output and one input are the same image, which the row
    // subtraction has to allow.
    if (top)
        difference<T, Ch>(pDst, dstStep, pSrc, srcStep, pDst, dstStep, roi);
    else
        difference<T, Ch>(pSrc, srcStep, pDst, dstStep, pDst, dstStep, roi);
    return StatusOk;
}

// Dilation minus erosion of the same source. Unlike opening and closing, the two passes are not
// chained: both read pSrc, both get the full border word, and both use pSpecFirst. The choice made
// by zyliMorphSetMode for pSpecSecond therefore has no effect on which mask is used here.
template <class T, int Ch>
StatusCode gradient(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize roi, int32_t borderType,
                    const T* pValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    if (const StatusCode st = checkImages<T, Ch>(pSrc, srcStep, pDst, dstStep, roi, borderType, pValue, pSpec, pBuffer);
        st != StatusOk)
        return st;
    // The limit is tighter than in secondKind, which goes up to 0xFFF. The cast again refuses
    // negative words.
    if (uint32_t(borderType) > 0xFFu)
        return StatusBadBorderType;
    const int32_t k = borderType & 0xF;
    // 0xF0 is accepted only as that exact word, otherwise the low four bits must be 1, 3 or 6. So
    // 0xF1 passes, while 5 and 0xF5, which opening and closing take, are refused here.
    if (borderType != 0xF0 && k != 1 && k != 3 && k != 6)
        return StatusBadBorderType;
    const MorphAdvSpec h = ownMorphLoad<MorphAdvSpec>(pSpec);
    T* mid = nullptr;
    int32_t ms = 0;
    // Placing the image comes before both passes, so a row too long to describe is reported before
    // the destination is written.
    if (const StatusCode st = middle<T, Ch>(roi, h, pBuffer, &mid, &ms); st != StatusOk)
        return st;
    // The dilation goes straight to the destination and only the erosion needs the intermediate
    // image.
    StatusCode st = pass<T, Ch>(true, pSrc, srcStep, pDst, dstStep, roi, borderType, pValue, h.pSpecFirst, pBuffer);
    if (st != StatusOk)
        return st;
    // If this pass fails, the destination is left holding the dilation.
    st = pass<T, Ch>(false, pSrc, srcStep, mid, ms, roi, borderType, pValue, h.pSpecFirst, pBuffer);
    if (st != StatusOk)
        return st;
    // The erosion is the first argument and the dilation the second, so the result is dilation
    // minus erosion: 12 and 7 give 5. It is written over the dilation.
    difference<T, Ch>(mid, ms, pDst, dstStep, pDst, dstStep, roi);
    return StatusOk;
}

} // namespace

extern "C" {

// The size exports differ only in the type and channel count they fix. These enter both results,
// so a spec and buffer should be sized by the export with the same suffix as the operation that
// will use them.
ZYLVISION_API StatusCode zyliMorphAdvGetSize_8u_C1R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize)
{
    return advGetSize<uint8_t, 1>(roiSize, maskSize, pSpecSize, pBufferSize);
}

ZYLVISION_API StatusCode zyliMorphAdvGetSize_8u_C3R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize)
{
    return advGetSize<uint8_t, 3>(roiSize, maskSize, pSpecSize, pBufferSize);
}

ZYLVISION_API StatusCode zyliMorphAdvGetSize_8u_C4R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize)
{
    return advGetSize<uint8_t, 4>(roiSize, maskSize, pSpecSize, pBufferSize);
}

// One 16-bit pixel is 2 bytes, so a region 100 wide with a 5 by 5 mask has image rows of 208
// bytes, rounded up to 224.
ZYLVISION_API StatusCode zyliMorphAdvGetSize_16u_C1R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize)
{
    return advGetSize<uint16_t, 1>(roiSize, maskSize, pSpecSize, pBufferSize);
}

ZYLVISION_API StatusCode zyliMorphAdvGetSize_16s_C1R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize)
{
    return advGetSize<int16_t, 1>(roiSize, maskSize, pSpecSize, pBufferSize);
}

ZYLVISION_API StatusCode zyliMorphAdvGetSize_32f_C1R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize)
{
    return advGetSize<float, 1>(roiSize, maskSize, pSpecSize, pBufferSize);
}

ZYLVISION_API StatusCode zyliMorphAdvGetSize_32f_C3R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize)
{
    return advGetSize<float, 3>(roiSize, maskSize, pSpecSize, pBufferSize);
}

// The widest pixel of the set, 4 * 4 = 16 bytes, so this layout reaches the int32 limit of the
// buffer size at the smallest regions.
ZYLVISION_API StatusCode zyliMorphAdvGetSize_32f_C4R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize)
{
    return advGetSize<float, 4>(roiSize, maskSize, pSpecSize, pBufferSize);
}

// Must run before any operation or zyliMorphSetMode, since both follow the addresses it stores.
// pSpec has to have at least the size reported by the matching GetSize export.
ZYLVISION_API StatusCode zyliMorphAdvInit_8u_C1R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return advInit<uint8_t, 1>(roiSize, pMask, maskSize, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphAdvInit_8u_C3R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return advInit<uint8_t, 3>(roiSize, pMask, maskSize, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphAdvInit_8u_C4R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return advInit<uint8_t, 4>(roiSize, pMask, maskSize, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphAdvInit_16u_C1R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return advInit<uint16_t, 1>(roiSize, pMask, maskSize, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphAdvInit_16s_C1R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return advInit<int16_t, 1>(roiSize, pMask, maskSize, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphAdvInit_32f_C1R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return advInit<float, 1>(roiSize, pMask, maskSize, pSpec, pBuffer);
}

// The mask is one byte per position whatever the pixel type, so float images use uint8_t masks as
// well.
ZYLVISION_API StatusCode zyliMorphAdvInit_32f_C3R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return advInit<float, 3>(roiSize, pMask, maskSize, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphAdvInit_32f_C4R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return advInit<float, 4>(roiSize, pMask, maskSize, pSpec, pBuffer);
}

// The border value is a by-value parameter whose address is passed on. That address is valid until
// this function returns, which covers both passes.
ZYLVISION_API StatusCode zyliMorphOpenBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return twoPass<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, &borderValue, pSpec, pBuffer, false);
}

// With several channels the caller passes a pointer to the border values, which may be null for
// kinds other than 6.
ZYLVISION_API StatusCode zyliMorphOpenBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return twoPass<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer, false);
}

ZYLVISION_API StatusCode zyliMorphOpenBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return twoPass<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer, false);
}

// From here on the pixel type is wider than a byte, so a step that is not a multiple of 2 is
// refused, or of 4 for the float exports.
ZYLVISION_API StatusCode zyliMorphOpenBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return twoPass<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, &borderValue, pSpec, pBuffer, false);
}

ZYLVISION_API StatusCode zyliMorphOpenBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, int16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return twoPass<int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, &borderValue, pSpec, pBuffer, false);
}

ZYLVISION_API StatusCode zyliMorphOpenBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, float borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return twoPass<float, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, &borderValue, pSpec, pBuffer, false);
}

ZYLVISION_API StatusCode zyliMorphOpenBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return twoPass<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer, false);
}

ZYLVISION_API StatusCode zyliMorphOpenBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return twoPass<float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer, false);
}

// The closing exports differ from the opening ones only in the final true, which swaps the order
// of dilation and erosion. The same spec and buffer serve both.
ZYLVISION_API StatusCode zyliMorphCloseBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return twoPass<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, &borderValue, pSpec, pBuffer, true);
}

ZYLVISION_API StatusCode zyliMorphCloseBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return twoPass<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer, true);
}

ZYLVISION_API StatusCode zyliMorphCloseBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return twoPass<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer, true);
}

ZYLVISION_API StatusCode zyliMorphCloseBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return twoPass<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, &borderValue, pSpec, pBuffer, true);
}

ZYLVISION_API StatusCode zyliMorphCloseBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, int16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return twoPass<int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, &borderValue, pSpec, pBuffer, true);
}

ZYLVISION_API StatusCode zyliMorphCloseBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, float borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return twoPass<float, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, &borderValue, pSpec, pBuffer, true);
}

ZYLVISION_API StatusCode zyliMorphCloseBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return twoPass<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer, true);
}

ZYLVISION_API StatusCode zyliMorphCloseBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return twoPass<float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer, true);
}

// Unlike opening and closing, this needs separate source and destination images; equal pointers
// return StatusInplaceNotSupported.
ZYLVISION_API StatusCode zyliMorphTophatBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return hat<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, &borderValue, pSpec, pBuffer, true);
}

ZYLVISION_API StatusCode zyliMorphTophatBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return hat<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer, true);
}

ZYLVISION_API StatusCode zyliMorphTophatBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return hat<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer, true);
}

ZYLVISION_API StatusCode zyliMorphTophatBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return hat<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, &borderValue, pSpec, pBuffer, true);
}

// No clamp follows for int16_t, so a negative difference stays negative.
ZYLVISION_API StatusCode zyliMorphTophatBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, int16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return hat<int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, &borderValue, pSpec, pBuffer, true);
}

// For float, values below zero in the result are set to zero after the subtraction.
ZYLVISION_API StatusCode zyliMorphTophatBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, float borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return hat<float, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, &borderValue, pSpec, pBuffer, true);
}

ZYLVISION_API StatusCode zyliMorphTophatBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return hat<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer, true);
}

ZYLVISION_API StatusCode zyliMorphTophatBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return hat<float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer, true);
}

// The final false selects closing minus source, where the top-hat exports pass true for source
// minus opening.
ZYLVISION_API StatusCode zyliMorphBlackhatBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return hat<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, &borderValue, pSpec, pBuffer, false);
}

ZYLVISION_API StatusCode zyliMorphBlackhatBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return hat<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer, false);
}

ZYLVISION_API StatusCode zyliMorphBlackhatBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return hat<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer, false);
}

ZYLVISION_API StatusCode zyliMorphBlackhatBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return hat<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, &borderValue, pSpec, pBuffer, false);
}

ZYLVISION_API StatusCode zyliMorphBlackhatBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, int16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return hat<int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, &borderValue, pSpec, pBuffer, false);
}

ZYLVISION_API StatusCode zyliMorphBlackhatBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, float borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return hat<float, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, &borderValue, pSpec, pBuffer, false);
}

ZYLVISION_API StatusCode zyliMorphBlackhatBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return hat<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer, false);
}

ZYLVISION_API StatusCode zyliMorphBlackhatBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return hat<float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer, false);
}

// The gradient takes fewer border words than the other operations, so a word that works for
// opening may return StatusBadBorderType here.
ZYLVISION_API StatusCode zyliMorphGradientBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint8_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return gradient<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, &borderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphGradientBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return gradient<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphGradientBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return gradient<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphGradientBorder_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, uint16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return gradient<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, &borderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphGradientBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, int16_t borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return gradient<int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, &borderValue, pSpec, pBuffer);
}

// The float gradient also goes through the clamp in difference, so its result has no values below
// zero.
ZYLVISION_API StatusCode zyliMorphGradientBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, float borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return gradient<float, 1>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, &borderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphGradientBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return gradient<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphGradientBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* borderValue, const MorphAdvSpec* pSpec, uint8_t* pBuffer)
{
    return gradient<float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, borderType, borderValue, pSpec, pBuffer);
}

// Changes an initialised spec in place; the choice holds for later operations until this or the
// init export is called again. Since it rewrites the header, it must not run while another thread
// is using the same spec.
ZYLVISION_API StatusCode zyliMorphSetMode(int32_t mode, MorphAdvSpec* pSpec)
{
    if (!pSpec)
        return StatusNullPointer;
    // This leaves 0, 1, 4 and 5. An invalid mode returns before the header is loaded, so the
    // earlier setting stays.
    if (mode < 0 || mode > 5 || mode == 2 || mode == 3)
        return StatusBadMode;
    MorphAdvSpec h = ownMorphLoad<MorphAdvSpec>(pSpec);
    // Bit 0 picks the mask of the second pass: odd modes reuse the first object, even ones go back
    // to the half-turned mask. The way back works after any number of changes because
    // pSpecReflected is never altered here.
    h.pSpecSecond = mode & 1 ? h.pSpecFirst : h.pSpecReflected;
    // Modes 4 and 5 set the flag and 0 and 1 clear it, so each call replaces the whole earlier
    // choice.
    h.noClamp = mode >= 4;
    // The header was loaded in full, so writing it back keeps the fields that were not changed.
    std::memcpy(static_cast<void*>(pSpec), &h, sizeof h);
    return StatusOk;
}

} // extern "C"
