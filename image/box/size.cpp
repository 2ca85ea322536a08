// The work-buffer size the box filters and the window sums share: the larger
// of the integer engines' four parts and the single-precision window-sum
// engine's size, in 64 bits, refused above 0x7FFFFFFF. Every product stops
// at INT64_MAX, so no region or mask can make a size wrap.
#include "zylimage.h"

#include "image/box/box.h"

namespace {

// Rounds v up to a multiple of a, for non-negative v: roundUp(70, 64) is 133 / 64 * 64 = 128. The
// test comes before the addition, so a saturated v stays at INT64_MAX instead of wrapping.
int64_t roundUp(int64_t v, int64_t a)
{
    return v > INT64_MAX - (a - 1) ? INT64_MAX : (v + a - 1) / a * a;
}

int64_t elementBytes(int32_t type)
{
    // Any other code counts as one byte, so unknown types have to be rejected beforehand, as
    // boxBufferSize does.
    return type == DataType16u || type == DataType16s ? 2 : type == DataType32f ? 4 : 1;
}

} // namespace

// Fills the four parts separately and leaves adding them and checking the limit to the caller. The
// sides must already be known to be positive.
void ownFilterBoxGetBufSize(RoiSize roi, RoiSize mask, int32_t type, int32_t channels, int64_t parts[4])
{
    const BoxGeom g(mask);
    const int64_t W = roi.width, H = roi.height, n = channels, e = elementBytes(type);
    const int64_t bw = W + g.mw - 1, bh = H + g.mh - 1;
    // True when a side is at most twice the mask side less one: with a mask 3 wide, W = 5 is small
    // and W = 6 is not.
    const bool small = W - g.mw + 1 <= g.mw || H - g.mh + 1 <= g.mh;

    // Two strips of full bordered width and mh + by - 1 rows, two of full
    // bordered height and mw + rx - 1 columns, one more row or column for a
    // mask side of 2; four bytes an element whatever the type.
    int64_t G = ownSatMul(2, ownSatAdd(ownSatMul(bh, g.mw + g.rx - 1), ownSatMul(bw, g.mh + g.by - 1)));
    if (g.mh == 2)
        G = ownSatAdd(G, bw);
    if (g.mw == 2)
        G = ownSatAdd(G, bh);
    parts[0] = ownSatMul(4 * n, G);

    if (n >= 2) {
        parts[1] = ownSatMul(16, W + g.mw + 3);
    } else if (e == 2) {
        // 16 W is a multiple of 16, so adding 124 and masking rounds it up to 128 bytes: W = 100
        // gives 1600, then 1664, plus 64.
        if (g.mw == 5 && g.mh == 5)
            parts[1] = ((16 * W + 124) & ~int64_t(127)) + 64;
        else if (g.mw == 3 && g.mh == 3)
            parts[1] = ((8 * W + 62) & ~int64_t(63)) + 64;
        else
            parts[1] = ownSatAdd(ownSatMul(8, W + g.mw + 3), 128);
    } else {
        parts[1] = ownSatMul(4, W + g.mw + 3);
    }

    int64_t delay = ownSatAdd(ownSatMul(roundUp(e * W * n, 32), g.ay + 1), 64);
    // A small region needs room for the whole bordered image if that exceeds the delay rows.
    if (small)
        delay = std::max(delay, ownSatMul(ownSatMul(e * n, bw), bh));
    else if (type == DataType32f && n == 1)
        delay = ownSatAdd(ownSatMul(ownSatMul(4, roundUp(W, 8)), g.mh), 64);
    parts[2] = delay;

    parts[3] = type == DataType32f && n == 1 && !small ? 0 : 8 * (g.ay + 1);
}

// Returns bytes, or -1 when the element count passes 0x7FFFFFFF. A 3 x 8 region with a 3 x 3 mask
// and one channel takes 5 x 10 = 50 elements, 200 bytes, rounded to 256, plus 64: 320.
int64_t ownFilterBoxGetBufSize_32f(RoiSize roi, RoiSize mask, int32_t channels)
{
    const BoxGeom g(mask);
    const int64_t W = roi.width, H = roi.height;
    const int64_t bw = W + g.mw - 1, bh = H + g.mh - 1;
    int64_t c;
    if (g.mw >= W || g.mh >= H) {
        c = ownSatMul(bw, bh);
    } else {
        const int64_t cols = g.mw == 2 ? 2 : g.rx, rows = g.mh == 2 ? 2 : g.by;
        const int64_t t1 = rows > 0 ? ownSatMul(bw, g.mh + rows - 1) : 0;
        const int64_t t2 = cols > 0 ? ownSatMul(bh, g.mw + cols - 1) : 0;
        c = std::max(t1, t2);
    }
    // This bound also keeps the unsaturated product below within 64 bits.
    if (c > 0x7FFFFFFF)
        return -1;
    return roundUp(4 * channels * c, 64) + 64;
}

StatusCode ownSumWindowGetBufSize_32f(RoiSize roi, RoiSize mask, int32_t channels, int64_t* size)
{
    const int64_t k = ownFilterBoxGetBufSize_32f(roi, mask, channels);
    if (k < 0)
        return StatusSizeOverflow;
    const int64_t n = channels;
    // One mask-wide row, mask.height region-wide rows and five times k: the 3 x 8 example gives 64
    // + 192 + 1600 + 64 = 1920.
    int64_t s = roundUp(4 * int64_t(mask.width) * n, 64);
    s = ownSatAdd(s, ownSatMul(roundUp(4 * int64_t(roi.width) * n, 64), mask.height));
    s = ownSatAdd(s, ownSatMul(5, k));
    *size = ownSatAdd(s, 64);
    return StatusOk;
}

namespace {

StatusCode boxBufferSize(RoiSize roi, RoiSize mask, int32_t type, int32_t channels, int32_t* size)
{
    // The order of the checks decides which status is returned when several arguments are wrong;
    // *size is written only on success.
    if (!size)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (mask.width < 1 || mask.height < 1)
        return StatusBadMaskSize;
    if (type != DataType8u && type != DataType16u && type != DataType16s && type != DataType32f)
        return StatusBadDataType;
    if (channels != 1 && channels != 3 && channels != 4)
        return StatusBadChannelCount;
    int64_t parts[4];
    ownFilterBoxGetBufSize(roi, mask, type, channels, parts);
    const int64_t s1 = ownSatAdd(ownSatAdd(parts[0], parts[1]), ownSatAdd(parts[2], parts[3]));
    int64_t s2;
    const StatusCode st = ownSumWindowGetBufSize_32f(roi, mask, channels, &s2);
    if (st != StatusOk)
        return st;
    const int64_t s = std::max(s1, s2);
    // A sum that saturated at INT64_MAX is caught here too, before the narrowing to int32_t.
    if (s > 0x7FFFFFFF)
        return StatusSizeOverflow;
    *size = int32_t(s);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliFilterBoxBorderGetBufferSize(RoiSize roiSize, RoiSize maskSize, DataTypeCode dataType, int32_t numChannels, int32_t* pBufferSize)
{
    return boxBufferSize(roiSize, maskSize, dataType, numChannels, pBufferSize);
}

// Gives the same size as zyliFilterBoxBorderGetBufferSize for the same arguments.
ZYLIMAGE_API StatusCode zyliSumWindowGetBufferSize(RoiSize roiSize, RoiSize maskSize, DataTypeCode dataType, int32_t numChannels, int32_t* pBufferSize)
{
    return boxBufferSize(roiSize, maskSize, dataType, numChannels, pBufferSize);
}

} // extern "C"
