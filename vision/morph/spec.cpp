// Sizing and building of the flat morphology object.
#include "zylvision.h"

#include "vision/morph/morph.h"

#include <algorithm>

namespace {

// Works out how many bytes a flat morphology object and its work buffer need, and builds the
// object in memory the caller supplies. The object is one block: header, mask padded to odd sides,
// column lists per row, row runs. Sizing and building must agree on this layout. The header holds
// pointers into the block, so a byte copy elsewhere still refers to the first block. Callers get
// the sizes, allocate, then build with the same mask size.
int64_t r32(int64_t v)
{
    return ownMorphUp(v, 32);
}

int64_t elemBytes(int32_t dataType)
{
    return dataType == 5 || dataType == 7 ? 2 : dataType == 13 ? 4 : 1;
}

// The built-in shapes, row by row.
constexpr const char* kCross3[] = {"010", "111", "010"};
constexpr const char* kDisc5[] = {"00100", "01110", "11111", "01110", "00100"};
constexpr const char* kDisc7[] = {"0001000", "0111110", "0111110", "1111111", "0111110", "0111110", "0001000"};

bool sameShape(const uint8_t* m, int n, const char* const* shape)
{
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if ((m[y * n + x] != 0) != (shape[y][x] == '1'))
                return false;
    return true;
}

} // namespace

// Row scratch in bytes: one rounded region row for each mask row, plus one rounded mask row and 16
// spare elements. The mask size is expected to be odd already.
int64_t ownMorphBorderKernelBufSize(RoiSize roi, RoiSize odd, int32_t dataType, int32_t channels)
{
    const int64_t es = elemBytes(dataType);
    const int64_t rows = ownMorphMul(r32(int64_t(roi.width) * channels * es), odd.height);
    return ownMorphAdd(rows, r32(int64_t(odd.width) * channels * es) + 16 * es);
}

void ownMorphBorderGetSize(RoiSize roi, RoiSize mask, int32_t dataType, int32_t channels, int64_t* pSpecSize,
                           int64_t* pBufferSize)
{
    const int64_t mw = mask.width | 1, mh = mask.height | 1, rx = (mw - 1) / 2, ry = (mh - 1) / 2;
    const int64_t W = roi.width, H = roi.height;
    // Building writes mw grid bytes, 2 * (mw + 1) list bytes and a 4-byte run pair per row, 3 * mw
    // + 6 in all. The 5 * mw + 4 reserved here covers that from mw = 1 up: 9 against 9 at mw = 1,
    // 19 against 15 at mw = 3.
    if (pSpecSize)
        *pSpecSize = ownMorphAdd(ownMorphMul(5 * mw + 4, mh), kMorphHeaderBytes);
    if (pBufferSize) {
        int64_t L;
        // With a mask smaller than the region on both axes, only strips of 3 * ry rows or 3 * rx
        // columns are counted, whichever takes more pixels. A 100 x 50 region and a 3 x 3 mask
        // give max(102 * 3, 52 * 3) = 306. Otherwise the whole region with its margins is counted.
        if (mw < W && mh < H) {
            const int64_t a = ry > 0 ? ownMorphMul(W + 2 * rx, 3 * ry) : 0;
            const int64_t b = rx > 0 ? ownMorphMul(H + 2 * ry, 3 * rx) : 0;
            L = std::max(a, b);
        } else {
            L = ownMorphMul(W + 2 * rx, H + 2 * ry);
        }
        const int64_t K = ownMorphBorderKernelBufSize(roi, RoiSize{int32_t(mw), int32_t(mh)}, dataType, channels);
        *pBufferSize = ownMorphAdd(r32(ownMorphMul(L, elemBytes(dataType) * channels)), ownMorphAdd(K, 64));
    }
}

void ownMorphMaskShapeFlags(const uint8_t* mask, RoiSize odd, int32_t* pFlags)
{
    const int64_t mw = odd.width, mh = odd.height;
    int32_t f = kMorphFull | kMorphEmpty;
    for (int64_t i = 0; i < mw * mh && (f & (kMorphFull | kMorphEmpty)); ++i)
        f &= mask[i] ? ~kMorphEmpty : ~kMorphFull;
    bool top = false, bottom = false, left = false, right = false;
    for (int64_t x = 0; x < mw; ++x) {
        top |= mask[x] != 0;
        bottom |= mask[(mh - 1) * mw + x] != 0;
    }
    for (int64_t y = 0; y < mh; ++y) {
        left |= mask[y * mw] != 0;
        right |= mask[y * mw + mw - 1] != 0;
    }
    // One empty outer row or column is enough, so an all-zero mask gets this flag as well as
    // kMorphEmpty.
    if (!top || !bottom || !left || !right)
        f |= kMorphEdgeEmpty;
    *pFlags = f;
}

void ownMorphBorderInitSpec(const uint8_t* pMask, RoiSize mask, void* pSpec, int32_t mode)
{
    const int64_t w = mask.width, h = mask.height, mw = w | 1, mh = h | 1;
    uint8_t* const base = static_cast<uint8_t*>(pSpec);
    MorphBorderSpec s{};
    s.maskWidth = int32_t(mw);
    s.maskHeight = int32_t(mh);
    // The anchor comes from the unpadded size: 1 for a side of 3, and 2 for a side of 4, the
    // centre of its padded side of 5.
    s.anchorX = int32_t(w / 2);
    s.anchorY = int32_t(h / 2);
    s.maskData = base + kMorphHeaderBytes;
    uint8_t* const m = s.maskData;
    // Mode 0 puts the padding of an even size first, mode 1 last.
    const int64_t oy = mode == 0 ? mh - h : 0, ox = mode == 0 ? mw - w : 0;
    std::memset(m, 0, size_t(mw * mh));
    // In mode 0 a 2 x 2 mask fills rows and columns 1 to 2 of a 3 x 3 grid. The cleared row 0 and
    // column 0 are the padding.
    for (int64_t y = 0; y < h; ++y)
        for (int64_t x = 0; x < w; ++x)
            m[(y + oy) * mw + x + ox] = pMask[y * w + x] ? 0xFF : 0;

    // Row lists: the count, then the set columns. Written through memcpy:
    // the object is unaligned.
    uint8_t* const lists = m + mw * mh;
    s.rowLists = reinterpret_cast<uint16_t*>(lists);
    const auto put16 = [](uint8_t* p, int64_t i, int64_t v) {
        const uint16_t u = uint16_t(v);
        std::memcpy(p + 2 * i, &u, 2);
    };
    // Every row takes mw + 1 slots however few it fills, so row y is found directly. The row 0 1 1
    // is stored as 2, 1, 2; slots past the count stay unwritten and must not be read.
    for (int64_t y = 0; y < mh; ++y) {
        uint8_t* row = lists + 2 * y * (mw + 1);
        int64_t n = 0;
        for (int64_t x = 0; x < mw; ++x)
            if (m[y * mw + x])
                put16(row, 1 + n++, x);
        put16(row, 0, n);
    }

    // Runs: a gap inside a row ends the walk with that row's pair written.
    uint8_t* const runs = lists + 2 * mh * (mw + 1);
    s.rowRuns = reinterpret_cast<uint16_t*>(runs);
    s.rowsAreRuns = 1;
    // Each row gets a pair (count, first column): 0 1 1 1 0 gives (3, 1) and an empty row (0,
    // 0xFFFF). Once a gap clears rowsAreRuns, later rows get no pair, so the table is complete
    // only while that flag is set.
    for (int64_t y = 0; y < mh && s.rowsAreRuns; ++y) {
        int64_t n = 0, first = 0xFFFF;
        bool seen = false, gap = false;
        for (int64_t x = 0; x < mw; ++x) {
            if (m[y * mw + x]) {
                if (gap) {
                    s.rowsAreRuns = 0;
                    break;
                }
                if (!seen)
                    first = x;
                seen = true;
                ++n;
            } else if (seen) {
                gap = true;
            }
        }
        put16(runs, 2 * y, n);
        put16(runs, 2 * y + 1, first);
    }

    // Cross: one full row, one full column, every other row and column with
    // at most one set element (so only square masks pass).
    {
        int64_t fullRow = -1, fullCol = -1;
        // The sides are odd here, so this shuts out a side of 1, where a full line and a single
        // element look the same.
        bool ok = mw >= 2 && mh >= 2;
        for (int64_t y = 0; y < mh && ok; ++y) {
            int64_t n = 0;
            for (int64_t x = 0; x < mw; ++x)
                n += m[y * mw + x] != 0;
            // Rows are compared with mh and columns, further down, with mw. A row can reach mh
            // only if mh <= mw, and a column can reach mw only if mw <= mh, which leaves square
            // masks alone.
            if (n == mh) {
                if (fullRow >= 0)
                    ok = false;
                fullRow = y;
            } else if (n > 1) {
                ok = false;
            }
        }
        for (int64_t x = 0; x < mw && ok; ++x) {
            int64_t n = 0;
            for (int64_t y = 0; y < mh; ++y)
                n += m[y * mw + x] != 0;
            if (n == mw) {
                if (fullCol >= 0)
                    ok = false;
                fullCol = x;
            } else if (n > 1) {
                ok = false;
            }
        }
        s.isCross = ok && fullRow >= 0 && fullCol >= 0;
        // The full row and column take the place of row 0's run pair: for a centred 5 x 5 plus,
        // (1, 2) becomes (2, 2). A cross also has rowsAreRuns set, so a reader must look at
        // isCross before using that first pair.
        if (s.isCross) {
            put16(runs, 0, fullRow);
            put16(runs, 1, fullCol);
        }
    }

    int32_t tmpl = 0;
    if (mw == 3 && mh == 3 && sameShape(m, 3, kCross3))
        tmpl = 0x100;
    else if (mw == 5 && mh == 5 && sameShape(m, 5, kDisc5))
        tmpl = 0x300;
    else if (mw == 7 && mh == 7 && sameShape(m, 7, kDisc7))
        tmpl = 0x500;
    s.isTemplate = tmpl != 0;

    int32_t f = 0;
    // Taken from the padded grid, not the caller's mask: a full 2 x 2 mask gains a zero row and
    // column, so it is flagged kMorphEdgeEmpty and not kMorphFull.
    ownMorphMaskShapeFlags(m, RoiSize{int32_t(mw), int32_t(mh)}, &f);
    s.shapeFlags = f | (s.rowsAreRuns ? kMorphRuns : 0) | (s.isCross ? kMorphCross : 0) | tmpl;
    // The header must fit in the kMorphHeaderBytes ahead of the grid, or this copy would overwrite
    // mask elements.
    std::memcpy(base, &s, sizeof s);
}

namespace {

// Both outputs are written together and only on success; a failed call leaves them as they were.
StatusCode getSize(RoiSize roi, RoiSize mask, int32_t type, int32_t ch, int32_t* pSpecSize, int32_t* pBufferSize)
{
    if (!pSpecSize || !pBufferSize)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1 || mask.width < 1 || mask.height < 1)
        return StatusBadSize;
    int64_t spec = 0, buf = 0;
    ownMorphBorderGetSize(roi, mask, type, ch, &spec, &buf);
    // Beyond int32 no object or buffer can be described: refused, not wrapped.
    if (spec > 0x7FFFFFFF || buf > 0x7FFFFFFF)
        return StatusSizeOverflow;
    *pSpecSize = int32_t(spec);
    *pBufferSize = int32_t(buf);
    return StatusOk;
}

// The region is checked but does not affect the object, and pBuffer is only tested for null.
StatusCode init(RoiSize roi, const uint8_t* pMask, RoiSize mask, MorphBorderSpec* pSpec, uint8_t* pBuffer)
{
    if (!pMask || !pSpec || !pBuffer)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1 || mask.width < 1 || mask.height < 1)
        return StatusBadSize;
    ownMorphBorderInitSpec(pMask, mask, pSpec, 0);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLVISION_API StatusCode zyliMorphologyBorderGetSize_8u_C1R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize)
{
    return getSize(roiSize, maskSize, 1, 1, pSpecSize, pBufferSize);
}

ZYLVISION_API StatusCode zyliMorphologyBorderGetSize_8u_C3R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize)
{
    return getSize(roiSize, maskSize, 1, 3, pSpecSize, pBufferSize);
}

ZYLVISION_API StatusCode zyliMorphologyBorderGetSize_8u_C4R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize)
{
    return getSize(roiSize, maskSize, 1, 4, pSpecSize, pBufferSize);
}

ZYLVISION_API StatusCode zyliMorphologyBorderGetSize_16u_C1R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize)
{
    return getSize(roiSize, maskSize, 5, 1, pSpecSize, pBufferSize);
}

ZYLVISION_API StatusCode zyliMorphologyBorderGetSize_16s_C1R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize)
{
    return getSize(roiSize, maskSize, 7, 1, pSpecSize, pBufferSize);
}

ZYLVISION_API StatusCode zyliMorphologyBorderGetSize_32f_C1R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize)
{
    return getSize(roiSize, maskSize, 13, 1, pSpecSize, pBufferSize);
}

ZYLVISION_API StatusCode zyliMorphologyBorderGetSize_32f_C3R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize)
{
    return getSize(roiSize, maskSize, 13, 3, pSpecSize, pBufferSize);
}

ZYLVISION_API StatusCode zyliMorphologyBorderGetSize_32f_C4R(RoiSize roiSize, RoiSize maskSize, int32_t* pSpecSize, int32_t* pBufferSize)
{
    return getSize(roiSize, maskSize, 13, 4, pSpecSize, pBufferSize);
}

// The Init variants all forward the same arguments, so a mask builds the same object for each
// pixel format; only the buffer size depends on type and channels.
ZYLVISION_API StatusCode zyliMorphologyBorderInit_8u_C1R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphBorderSpec* pSpec, uint8_t* pBuffer)
{
    return init(roiSize, pMask, maskSize, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphologyBorderInit_8u_C3R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphBorderSpec* pSpec, uint8_t* pBuffer)
{
    return init(roiSize, pMask, maskSize, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphologyBorderInit_8u_C4R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphBorderSpec* pSpec, uint8_t* pBuffer)
{
    return init(roiSize, pMask, maskSize, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphologyBorderInit_16u_C1R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphBorderSpec* pSpec, uint8_t* pBuffer)
{
    return init(roiSize, pMask, maskSize, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphologyBorderInit_16s_C1R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphBorderSpec* pSpec, uint8_t* pBuffer)
{
    return init(roiSize, pMask, maskSize, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphologyBorderInit_32f_C1R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphBorderSpec* pSpec, uint8_t* pBuffer)
{
    return init(roiSize, pMask, maskSize, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphologyBorderInit_32f_C3R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphBorderSpec* pSpec, uint8_t* pBuffer)
{
    return init(roiSize, pMask, maskSize, pSpec, pBuffer);
}

ZYLVISION_API StatusCode zyliMorphologyBorderInit_32f_C4R(RoiSize roiSize, const uint8_t* pMask, RoiSize maskSize, MorphBorderSpec* pSpec, uint8_t* pBuffer)
{
    return init(roiSize, pMask, maskSize, pSpec, pBuffer);
}

} // extern "C"
