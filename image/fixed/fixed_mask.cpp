// The fixed-mask filters with border: high-pass (3x3, which is the 3x3
// Laplace mask, and 5x5), Laplace (3x3 and 5x5) and sharpening (3x3) of 8u,
// 16s and 32f images in C1, C3, C4 and AC4, and their buffer-size queries.
// The border word is 0xF0 or replicate or constant with any in-memory
// flags; the row steps are used as given.
#include "zylimage.h"

#include "image/fixed/fixed_mask.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace {

// Turns each exported filter call into one FixedMaskCall and hands it to the engine of its element
// type. The filter exports differ only in the family, element type, channel layout and border
// constant they pass to ownFixedFilter, which checks the arguments, widens the constant to a full
// pixel, picks the mask and runs the engine. The buffer-size exports go through ownFixedSize,
// which is pure arithmetic and touches no image. A failed check returns before any output is
// written. The family has to travel along because it decides which mask sizes are legal, which 5x5
// mask is meant and how much scratch is counted.
enum FixedFamily { kHipass, kLaplace, kSharpen };

// FixedMaskCall holds the images and the constant as void pointers, so the choice of function here
// is all that tells the engine the element type. T must be the type the pointers were made from,
// since the engine casts them back to it.
template <class T>
void ownFixedEngine(const FixedMaskCall& c)
{
    // The last branch takes whatever is neither uint8_t nor int16_t, so a further element type
    // would go to the 32f engine without a compile error unless it gets its own branch.
    if constexpr (std::is_same_v<T, uint8_t>)
        ownFixedMask_8u(c);
    else if constexpr (std::is_same_v<T, int16_t>)
        ownFixedMask_16s(c);
    else
        ownFixedMask_32f(c);
}

// The low four bits of the word hold the border kind and the next four the in-memory flags, one
// for each side. The bare word 0xF0 has kind 0 and is legal only because all four sides are in
// memory.
bool ownFixedBorderOk(int32_t word)
{
    // The unsigned cast also refuses negative words: -1 becomes 4294967295, which is above 0xFF.
    if (uint32_t(word) > 0xFF)
        return false;
    // Examples: 0x01 and 0x31 have kind 1 and pass, 0x16 has kind 6 and passes, while 0x30 has
    // kind 0 without being 0xF0 and is refused.
    const int kind = word & 0xF;
    return word == 0xF0 || kind == 1 || kind == 6;
}

// The checks and the call; value points at the constant's channels (null
// when the caller gave none), stored the pixel's stored channels.
template <class T>
StatusCode ownFixedFilter(FixedFamily fam, const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize roi,
                          int32_t mask, int32_t word, const T* value, int valueCount, uint8_t* pBuffer, int channels,
                          bool ac4)
{
    // The order of the checks is visible to callers, because with several bad arguments the first
    // failing check decides the status: pointers, then region, mask, border word and last the
    // constant.
    if (!pSrc || !pDst || !pBuffer)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // Sharpening has a 3x3 mask only, the other two families 3x3 and 5x5. The mask choice further
    // down relies on this and does not test for other sizes.
    if (mask != MaskSize3x3 && (fam == kSharpen || mask != MaskSize5x5))
        return StatusBadMaskSize;
    // This must come before the constant is looked at, since the test for needing one reads the
    // kind from a word already known to be legal.
    if (!ownFixedBorderOk(word))
        return StatusBadBorderType;
    // A constant is needed only if some side is really built from it. 0x06 and 0x36 need one; 0xF6
    // has all four sides in memory, so a null constant is accepted there, as it is for 0xF0 and
    // the replicate kind.
    const bool needValue = (word & 0xF) == 6 && (word & 0xF0) != 0xF0;
    if (needValue && !value)
        return StatusNullPointer;
    // The constant as a whole stored pixel (AC4: a fourth value of 0).
    T pixel[4] = {};
    // Only the channels the caller supplied are copied: an AC4 call gives three, so {10, 20, 30}
    // becomes {10, 20, 30, 0}. Reading four would run past the caller's array.
    if (needValue)
        std::memcpy(pixel, value, size_t(valueCount) * sizeof(T));
    // The starting value serves both 3x3 high-pass and 3x3 Laplace, whose weights are 8 in the
    // centre and -1 around it. The branches below replace it only for sharpening and for the 5x5
    // masks.
    FixedMask m = FixedMask::Laplace3;
    if (fam == kSharpen)
        m = FixedMask::Sharpen3;
    else if (mask == MaskSize5x5)
        m = fam == kHipass ? FixedMask::Hipass5 : FixedMask::Laplace5;
    // The initialisers follow the field order of FixedMaskCall, so a field added or moved there
    // must be matched here. The call keeps a bare pointer to pixel, which lives on this stack
    // frame; that holds because the engine has finished with it when it returns.
    const FixedMaskCall c{pSrc, srcStep, pDst, dstStep, roi.width, roi.height, word, pixel, m, channels, ac4};
    ownFixedEngine<T>(c);
    return StatusOk;
}

// Rounds up to a multiple of 32: 1 gives 32, 32 stays 32 and 33 gives 64. The bit mask works
// because 32 is a power of two.
int64_t ownAlign32(int64_t v)
{
    return (v + 31) & ~int64_t(31);
}

// The size: the row scratch R of the mask, the border blocks B, and 32
// bytes to align the start; a size beyond the int32 range is refused.
StatusCode ownFixedSize(FixedFamily fam, RoiSize roi, int32_t mask, int32_t srcType, int32_t dstType, int32_t channels,
                        int32_t* size)
{
    // For sharpening and high-pass the mask is tested before the size pointer, for Laplace after
    // it. A bad mask together with a null pointer therefore gives StatusBadMaskSize for the first
    // two and StatusNullPointer for Laplace.
    if (fam == kSharpen && mask != MaskSize3x3)
        return StatusBadMaskSize;
    if (fam == kHipass && mask != MaskSize3x3 && mask != MaskSize5x5)
        return StatusBadMaskSize;
    if (!size)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // Only Laplace can still fail here, as the other families had their mask tested above.
    if (mask != MaskSize3x3 && mask != MaskSize5x5)
        return StatusBadMaskSize;
    // Source and destination must have the same type, so a query for 8u to 16s is refused even
    // though both types are supported.
    if ((srcType != DataType8u && srcType != DataType16s && srcType != DataType32f) || dstType != srcType)
        return StatusBadDataType;
    // AC4 has no value of its own in this query; its pixels are stored as four channels, so 4
    // covers it.
    if (channels != 1 && channels != 3 && channels != 4)
        return StatusBadChannelCount;
    // The sums are done in 64 bits so that they cannot wrap before the range test at the end, even
    // with a width near the int32 limit.
    const int64_t w = roi.width, h = roi.height, ch = channels;
    const int64_t k = mask == MaskSize5x5 ? 5 : 3, half = k / 2;
    // Bytes per channel in the row scratch: 2 for 8u, 4 for 16s and 32f. This is not the size of
    // an image element, which is e below and counts for the border blocks.
    const int64_t s = srcType == DataType8u ? 2 : 4;
    const int64_t e = srcType == DataType8u ? 1 : srcType == DataType16s ? 2 : 4;
    int64_t r;
    // The 3x3 masks and 5x5 high-pass take one row widened by the mask's reach on both sides; 5x5
    // Laplace takes twelve rows of the plain width, each aligned by itself. For 32f, three
    // channels and width 100, Laplace gives 12 * 1216 = 14592 bytes and 5x5 high-pass 1248.
    if (k == 3)
        r = ownAlign32((w + 2) * s * ch);
    else if (fam == kLaplace)
        r = 12 * ownAlign32(w * s * ch);
    else
        r = ownAlign32((w + 4) * s * ch);
    // If the image is larger than the mask both ways, the blocks are strips of k + half - 1 rows
    // along the longer side; otherwise the whole bordered image is counted. For 640x480 and 3x3
    // that is 3 * 642 = 1926 pixels, for a 3x3 image 5 * 5 = 25.
    const int64_t n = k < w && k < h ? (k + half - 1) * (std::max(w, h) + k - 1) : (w + k - 1) * (h + k - 1);
    // For 640x480 8u with one channel and a 3x3 mask: 1312 for the row, 1952 for the blocks and 32
    // for alignment make 3296 bytes.
    const int64_t bytes = r + ownAlign32(n * e * ch) + 32;
    // The caller's size is left unwritten on this and every earlier failure.
    if (bytes > INT32_MAX)
        return StatusSizeOverflow;
    *size = int32_t(bytes);
    return StatusOk;
}

} // namespace

extern "C" {

// The single-channel exports take the constant by value and pass its address, so their constant is
// never null and a missing one cannot be reported.
ZYLIMAGE_API StatusCode zyliFilterHipassBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<uint8_t>(kHipass, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, &borderValue, 1, pBuffer, 1, false);
}

// With several channels the constant is an array of one value per channel, which may be null when
// the border word needs none. The row steps are in bytes, not in elements, as the engine adds them
// to byte pointers.
ZYLIMAGE_API StatusCode zyliFilterHipassBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const uint8_t* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<uint8_t>(kHipass, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 3, pBuffer, 3, false);
}

ZYLIMAGE_API StatusCode zyliFilterHipassBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const uint8_t* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<uint8_t>(kHipass, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 4, pBuffer, 4, false);
}

// Three constants go with four stored channels. The engine filters all four but stores three, so
// the fourth destination channel keeps its old content and the zero in the constant's fourth place
// never shows in the result.
ZYLIMAGE_API StatusCode zyliFilterHipassBorder_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const uint8_t* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<uint8_t>(kHipass, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 3, pBuffer, 4, true);
}

// Negative sums survive in 16s: a centre of 90 among neighbours of 100 gives 720 - 800 = -80,
// where the 8u version saturates to 0.
ZYLIMAGE_API StatusCode zyliFilterHipassBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<int16_t>(kHipass, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, &borderValue, 1, pBuffer, 1, false);
}

ZYLIMAGE_API StatusCode zyliFilterHipassBorder_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const int16_t* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<int16_t>(kHipass, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 3, pBuffer, 3, false);
}

ZYLIMAGE_API StatusCode zyliFilterHipassBorder_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const int16_t* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<int16_t>(kHipass, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 4, pBuffer, 4, false);
}

ZYLIMAGE_API StatusCode zyliFilterHipassBorder_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const int16_t* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<int16_t>(kHipass, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 3, pBuffer, 4, true);
}

// Float results are neither rounded nor saturated to an integer range, unlike those of the 8u and
// 16s versions.
ZYLIMAGE_API StatusCode zyliFilterHipassBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<float>(kHipass, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, &borderValue, 1, pBuffer, 1, false);
}

ZYLIMAGE_API StatusCode zyliFilterHipassBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const float* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<float>(kHipass, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 3, pBuffer, 3, false);
}

ZYLIMAGE_API StatusCode zyliFilterHipassBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const float* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<float>(kHipass, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 4, pBuffer, 4, false);
}

ZYLIMAGE_API StatusCode zyliFilterHipassBorder_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const float* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<float>(kHipass, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 3, pBuffer, 4, true);
}

// The 5x5 Laplace mask differs from 5x5 high-pass in having positive weights beside the centre. A
// single pixel of 10 on a zero background gives 200 at its own place, 60 directly above, below and
// beside it, and 0 diagonally next to it.
ZYLIMAGE_API StatusCode zyliFilterLaplaceBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<uint8_t>(kLaplace, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, &borderValue, 1, pBuffer, 1, false);
}

ZYLIMAGE_API StatusCode zyliFilterLaplaceBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const uint8_t* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<uint8_t>(kLaplace, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 3, pBuffer, 3, false);
}

ZYLIMAGE_API StatusCode zyliFilterLaplaceBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const uint8_t* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<uint8_t>(kLaplace, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 4, pBuffer, 4, false);
}

ZYLIMAGE_API StatusCode zyliFilterLaplaceBorder_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const uint8_t* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<uint8_t>(kLaplace, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 3, pBuffer, 4, true);
}

// The absolute weights of the 5x5 mask add up to 88, so a 16s sum stays within 88 * 32768 =
// 2883584, well inside the range where single precision holds integers exactly.
ZYLIMAGE_API StatusCode zyliFilterLaplaceBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<int16_t>(kLaplace, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, &borderValue, 1, pBuffer, 1, false);
}

ZYLIMAGE_API StatusCode zyliFilterLaplaceBorder_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const int16_t* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<int16_t>(kLaplace, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 3, pBuffer, 3, false);
}

ZYLIMAGE_API StatusCode zyliFilterLaplaceBorder_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const int16_t* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<int16_t>(kLaplace, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 4, pBuffer, 4, false);
}

ZYLIMAGE_API StatusCode zyliFilterLaplaceBorder_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const int16_t* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<int16_t>(kLaplace, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 3, pBuffer, 4, true);
}

ZYLIMAGE_API StatusCode zyliFilterLaplaceBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<float>(kLaplace, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, &borderValue, 1, pBuffer, 1, false);
}

ZYLIMAGE_API StatusCode zyliFilterLaplaceBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const float* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<float>(kLaplace, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 3, pBuffer, 3, false);
}

ZYLIMAGE_API StatusCode zyliFilterLaplaceBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const float* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<float>(kLaplace, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 4, pBuffer, 4, false);
}

ZYLIMAGE_API StatusCode zyliFilterLaplaceBorder_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const float* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<float>(kLaplace, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 3, pBuffer, 4, true);
}

// The sharpening weights are 16 and -1 over a divisor of 8, which leaves flat areas unchanged. A
// centre of 100 among neighbours of 90 gives (1600 - 720) / 8 = 110.
ZYLIMAGE_API StatusCode zyliFilterSharpenBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<uint8_t>(kSharpen, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, &borderValue, 1, pBuffer, 1, false);
}

ZYLIMAGE_API StatusCode zyliFilterSharpenBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const uint8_t* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<uint8_t>(kSharpen, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 3, pBuffer, 3, false);
}

ZYLIMAGE_API StatusCode zyliFilterSharpenBorder_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const uint8_t* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<uint8_t>(kSharpen, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 4, pBuffer, 4, false);
}

ZYLIMAGE_API StatusCode zyliFilterSharpenBorder_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const uint8_t* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<uint8_t>(kSharpen, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 3, pBuffer, 4, true);
}

// Halves go to the even neighbour: a sum of 804 is 100.5 and gives 100, while 812 is 101.5 and
// gives 102.
ZYLIMAGE_API StatusCode zyliFilterSharpenBorder_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, int16_t borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<int16_t>(kSharpen, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, &borderValue, 1, pBuffer, 1, false);
}

ZYLIMAGE_API StatusCode zyliFilterSharpenBorder_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const int16_t* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<int16_t>(kSharpen, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 3, pBuffer, 3, false);
}

ZYLIMAGE_API StatusCode zyliFilterSharpenBorder_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const int16_t* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<int16_t>(kSharpen, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 4, pBuffer, 4, false);
}

ZYLIMAGE_API StatusCode zyliFilterSharpenBorder_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const int16_t* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<int16_t>(kSharpen, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 3, pBuffer, 4, true);
}

// The division is already in the float weights, 2 in the centre and -0.125 around it, so a result
// such as 100.5 is kept where the integer versions round it.
ZYLIMAGE_API StatusCode zyliFilterSharpenBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, float borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<float>(kSharpen, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, &borderValue, 1, pBuffer, 1, false);
}

ZYLIMAGE_API StatusCode zyliFilterSharpenBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const float* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<float>(kSharpen, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 3, pBuffer, 3, false);
}

ZYLIMAGE_API StatusCode zyliFilterSharpenBorder_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const float* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<float>(kSharpen, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 4, pBuffer, 4, false);
}

ZYLIMAGE_API StatusCode zyliFilterSharpenBorder_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, MaskSizeCode maskSize, BorderKind borderType, const float* borderValue, uint8_t* pBuffer)
{
    return ownFixedFilter<float>(kSharpen, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, borderType, borderValue, 3, pBuffer, 4, true);
}

// The border word is not a parameter of the size queries, so one result holds for every border
// kind and flag combination of the same region, mask, type and channel count.
ZYLIMAGE_API StatusCode zyliFilterHipassBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize)
{
    return ownFixedSize(kHipass, roiSize, maskSize, srcDataType, dstDataType, numChannels, pBufferSize);
}

ZYLIMAGE_API StatusCode zyliFilterLaplaceBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize)
{
    return ownFixedSize(kLaplace, roiSize, maskSize, srcDataType, dstDataType, numChannels, pBufferSize);
}

// Asking for 5x5 here gives StatusBadMaskSize, in line with the sharpening filters themselves.
ZYLIMAGE_API StatusCode zyliFilterSharpenBorderGetBufferSize(RoiSize roiSize, MaskSizeCode maskSize, DataTypeCode srcDataType, DataTypeCode dstDataType, int32_t numChannels, int32_t* pBufferSize)
{
    return ownFixedSize(kSharpen, roiSize, maskSize, srcDataType, dstDataType, numChannels, pBufferSize);
}

} // extern "C"
