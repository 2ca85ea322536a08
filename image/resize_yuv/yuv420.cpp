// 4:2:0 two-plane resize (a luma plane and an interleaved U, V plane at half
// resolution): the shared object and sizing functions, and the
// super-sampling downscale, which runs the super-sampling engine on the luma
// plane with one channel and on the chroma plane with two. Both planes use
// the same reduced ratio and period tables, so chroma sample k lands where
// luma sample 2k + 1/2 does.
#include "zylimage.h"

#include "image/resize_yuv/yuv420.h"

#include "image/supersample/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

using namespace yuvresize;

// Slots per destination sample of a period.
inline uint32_t slots(uint32_t p, uint32_t q) { return p / q + std::min<uint32_t>(p % q, 2); }


// With a reduced ratio of 5:2 this gives 5 / 2 + min(1, 2) = 3 table entries per destination
// sample, and with 8:3 it gives 2 + 2 = 4. It is also the stride of the index and weight tables,
// so every lookup by phase must multiply by it.
inline uint32_t axisSlots(const Yuv420Axis& a) { return slots(a.srcPeriod, a.dstPeriod); }

// First source index of destination position x on a super-sampling axis.
inline int64_t superFirst(const Yuv420Axis& a, uint32_t x)
{
    // The tables cover a single period. The whole periods before x are added as multiples of
    // srcPeriod, and the remainder picks the phase. At 5:2, x = 3 gives 5 + index[1 * 3].
    return int64_t(x / a.dstPeriod) * a.srcPeriod + a.index[(x % a.dstPeriod) * axisSlots(a)];
}

// Last source index that destination positions before e touch.
inline int64_t superLast(const Yuv420Axis& a, uint32_t e)
{
    // e is an exclusive end and must be at least 1, since e - 1 is unsigned. An end on a period
    // boundary belongs to the period it closes: at 5:2, e = 2 gives r = 0 and the result 0 * 5 + 5
    // - 1 = 4.
    const uint32_t r = e % a.dstPeriod;
    return int64_t((e - 1) / a.dstPeriod) * a.srcPeriod + (r == 0 ? int64_t(a.srcPeriod) - 1 : a.index[r * axisSlots(a)] - 1);
}

int32_t tileStart(const Yuv420Obj* o, const Yuv420Axis& a, int32_t x)
{
    // The two object kinds lay out index differently: per phase and slot for super-sampling, per
    // destination position for Lanczos. superFirst would therefore misread a Lanczos table.
    return o->interpolation == 8 ? static_cast<int32_t>(superFirst(a, uint32_t(x))) : lanczosStart(a, x);
}

// One plane of one tile: offset and size on the plane's grid, src at the
// plane's source sample (firstCol, firstRow) of the tile.
template <int C>
void ownResizeYUV420Super_8u(const uint8_t* src, int32_t srcStep, uint8_t* dst, int32_t dstStep, int64_t x, int64_t y,
                             int64_t w, int64_t h, const Yuv420Obj* o, uint8_t* buffer)
{
    SuperTile g{};
    g.x = x;
    g.y = y;
    g.w = w;
    g.h = h;
    g.sx = o->h.srcPeriod;
    g.dx = o->h.dstPeriod;
    g.sy = o->v.srcPeriod;
    g.dy = o->v.dstPeriod;
    g.hspan = axisSlots(o->h);
    g.vspan = axisSlots(o->v);
    g.hIdx = o->h.index;
    g.hW = o->h.weight;
    g.vIdx = o->v.index;
    g.vW = o->v.weight;
    // Turns the destination tile into the source columns and rows it touches. The copy test, the
    // buffer cut and the engine below all rely on these counts, so both calls come first.
    ownSuperRegion(g.sx, g.dx, g.hspan, g.hIdx, g.x, g.w, &g.firstCol, &g.nCols);
    ownSuperRegion(g.sy, g.dy, g.vspan, g.vIdx, g.y, g.h, &g.firstRow, &g.nRows);
    // On a 1:1 ratio the periods are 1:1 with one slot, so the tile needs no averaging and no work
    // buffer. Both axes must match; if only one does, the engine still runs.
    if (g.nCols == g.w && g.nRows == g.h) {
        for (int64_t r = 0; r < g.nRows; ++r)
            std::memcpy(dst + r * dstStep, src + r * srcStep, size_t(g.nCols) * C);
        return;
    }
    // Destination area over source area, the scale that turns a weighted sum into a mean. At 2:1
    // on both axes it is 1 / 4.
    g.factor = (float(g.dy) * float(g.dx)) / (float(g.sy) * float(g.sx));
    // A true result means the tile is already written, and the buffer is then left uncut.
    if (ownSuperBlockPaths<uint8_t, C>(src, srcStep, dst, dstStep, g))
        return;
    // The buffer has to be divided before the dispatch that works in it. It needs no more rows
    // than one vertical destination period, or the tile height if that is smaller.
    ownSuperCutBuffer(buffer, g, std::min<int64_t>(g.h, g.dy), g.nCols * C);
    ownSuperDispatch<uint8_t, C>(src, srcStep, dst, dstStep, g);
}

} // namespace

int32_t yuvresize::lanczosStart(const Yuv420Axis& a, int32_t x)
{
    // The product is formed in double because x * srcPeriod can exceed 32 bits. At 3:2, x = 3
    // gives 4.5 and so 4.
    return static_cast<int32_t>(std::floor(double(x) * double(a.srcPeriod) / double(a.dstPeriod)));
}

extern "C" {

// The sizes are written only once every check has passed, but the two closing warnings still
// deliver them. StatusWarnNoOperation for a zero length leaves both outputs untouched.
ZYLIMAGE_API StatusCode zyliResizeYUV420GetSize(RoiSize srcSize, RoiSize dstSize, int32_t interpolation, uint32_t antialiasing, int32_t* pSpecSize, int32_t* pInitBufSize)
{
    if (pSpecSize == nullptr || pInitBufSize == nullptr)
        return StatusNullPointer;
    if (srcSize.width == 0 || srcSize.height == 0 || dstSize.width == 0 || dstSize.height == 0)
        return StatusWarnNoOperation;
    if (srcSize.width < 2 || srcSize.height < 2 || dstSize.width < 2 || dstSize.height < 2)
        return StatusBadSize;
    // The mask has bits 0, 1, 2, 6, 8 and 16 set. The unsigned compare turns negative values away
    // first, which keeps the shift in range. Codes that pass here but are neither 8 nor 16 get
    // StatusBadMode below instead.
    if (uint32_t(interpolation) > 16 || ((0x10147u >> interpolation) & 1) == 0)
        return StatusBadInterpolation;
    if (interpolation != 8 && interpolation != 16)
        return StatusBadMode;
    const int64_t cw = even(dstSize.width), ch = even(dstSize.height);
    const int64_t base = 336 + 4 * (up32(cw) + up32(ch));
    int64_t bytes = 0, init = 64;
    if (interpolation == 16) {
        if (antialiasing != 0)
            return StatusBadMode;
        // The lobe count is not known here, so this is the two-lobe minimum;
        // zyliResizeYUV420LanczosInit asks for 12 when there are three lobes.
        if (srcSize.width < 8 || srcSize.height < 8)
            return StatusBadSize;
        // 24 bytes per destination position hold the six float weights of three lobes, which also
        // covers the four of two lobes. For cw = 100 the term is 3172 rounded down to 3072, above
        // the 2400 needed.
        bytes = base + ((24 * cw + 772) & ~int64_t{127}) + ((24 * ch + 772) & ~int64_t{127});
        // Lanczos init keeps one float fraction per destination position of both axes here, after
        // aligning the pointer to 64 bytes.
        init = 4 * (up32(cw) + up32(ch)) + 64;
    } else {
        uint32_t px, qx, py, qy;
        periods(srcSize.width, dstSize.width, &px, &qx);
        periods(srcSize.height, dstSize.height, &py, &qy);
        // The lengths are compared before they are made even, so 4 to 5 is refused although both
        // would become 4. zyliResizeYUV420SuperInit applies the same rule.
        if (uint32_t(srcSize.width) < uint32_t(dstSize.width) || uint32_t(srcSize.height) < uint32_t(dstSize.height))
            return StatusBadSize;
        // Table size follows the reduced ratio, not the image: 1920 to 1280 reduces to 3:2, two
        // slots for each of two phases, so four entries. Lengths with a small common divisor give
        // long tables.
        const int64_t Nx = int64_t(qx) * slots(px, qx), Ny = int64_t(qy) * slots(py, qy);
        bytes = base + 4 * (Nx + Ny) + ((4 * Nx + 124) & ~int64_t{127}) + ((4 * Ny + 124) & ~int64_t{127});
    }
    // The limit leaves room for the 64 bytes added below without passing the int32_t maximum.
    if (bytes > 0x7FFFFFBE || init >= 0x7FFFFFFF)
        return StatusSizeOverflow;
    *pSpecSize = static_cast<int32_t>(bytes + 64);
    *pInitBufSize = static_cast<int32_t>(init);
    if ((srcSize.width | srcSize.height | dstSize.width | dstSize.height) & 1)
        return StatusWarnSizeReduced;
    if (interpolation == 8 && antialiasing != 0)
        return StatusWarnAntialiasIgnored;
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliResizeYUV420GetBufferSize(const ResizeYUV420Spec* pSpec, RoiSize dstSize, int32_t* pBufSize)
{
    if (pSpec == nullptr || pBufSize == nullptr)
        return StatusNullPointer;
    if (dstSize.width == 0 || dstSize.height == 0)
        return StatusWarnNoOperation;
    const Yuv420Obj* o = objOf(pSpec);
    if (o->id != kYuv420Id)
        return StatusBadContext;
    if (dstSize.width < 2 || dstSize.height < 2)
        return StatusBadSize;
    // A tile larger than the destination is clipped by the compute calls, so it needs no more
    // buffer than the whole destination.
    const int64_t cw = std::min(even(dstSize.width), o->h.dstLen), ch = std::min(even(dstSize.height), o->v.dstLen);
    int64_t size = 4 * (up32(cw) + up32(ch));
    if (o->interpolation == 16) {
        // Six rows of cw floats take 24 bytes per column, and the four rows of two lobes take 16.
        // The chroma pass has half the columns but two channels, so its rows are no longer than
        // luma's and both planes can use the same buffer in turn.
        if (o->lobes == 3)
            size += (24 * cw + 764) & ~int64_t{127};
        else if (o->lobes == 2)
            size += (16 * cw + 508) & ~int64_t{127};
        else
            return StatusBadMode;
    } else if (o->interpolation == 8) {
        // Upper bound on the source width of a tile at any offset: its whole periods plus up to
        // two partly covered ones. With dstPeriod 3, eight columns can touch four periods. The
        // next line caps it at the source width.
        const uint32_t A = o->h.srcPeriod * slots(uint32_t(cw), o->h.dstPeriod);
        size += 8 * int64_t(o->v.dstPeriod) * (up32(std::min(uint32_t(o->h.srcLen), A)) + 1);
    } else if (o->interpolation <= 2 || o->interpolation == 6) {
        return StatusBadMode;
    }
    if (size > 0x7FFFFFBE)
        return StatusSizeOverflow;
    *pBufSize = static_cast<int32_t>(size + 64);
    return ((dstSize.width | dstSize.height) & 1 || dstSize.width > o->h.dstLen || dstSize.height > o->v.dstLen) ? StatusWarnSizeReduced : StatusOk;
}

// A super-sampling object reports zero on every side, because its init clears the border and never
// sets it; a Lanczos object reports its lobe count.
ZYLIMAGE_API StatusCode zyliResizeYUV420GetBorderSize(const ResizeYUV420Spec* pSpec, ResizeBorderSize* pBorderSize)
{
    if (pSpec == nullptr || pBorderSize == nullptr)
        return StatusNullPointer;
    const Yuv420Obj* o = objOf(pSpec);
    if (o->id != kYuv420Id)
        return StatusBadContext;
    *pBorderSize = o->border;
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliResizeYUV420GetSrcOffset(const ResizeYUV420Spec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset)
{
    if (pSpec == nullptr || pSrcOffset == nullptr)
        return StatusNullPointer;
    const Yuv420Obj* o = objOf(pSpec);
    if (o->id != kYuv420Id)
        return StatusBadContext;
    const int32_t x = dstOffset.x, y = dstOffset.y;
    if (x < 0 || y < 0 || x >= o->h.dstLen || y >= o->v.dstLen)
        return StatusOutOfRange;
    // Chroma has half the resolution, so only even offsets fall on a whole chroma sample in both
    // planes. The source offset is made even for the same reason.
    if ((x | y) & 1)
        return StatusBadSrcOffset;
    *pSrcOffset = ImagePoint{even(tileStart(o, o->h, x)), even(tileStart(o, o->v, y))};
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliResizeYUV420GetSrcRoi(const ResizeYUV420Spec* pSpec, ImagePoint dstRoiOffset, RoiSize dstRoiSize, ImagePoint* pSrcRoiOffset, RoiSize* pSrcRoiSize)
{
    if (pSpec == nullptr || pSrcRoiOffset == nullptr || pSrcRoiSize == nullptr)
        return StatusNullPointer;
    const Yuv420Obj* o = objOf(pSpec);
    if (o->id != kYuv420Id)
        return StatusBadContext;
    const int32_t x = dstRoiOffset.x, y = dstRoiOffset.y;
    if (x < 0 || y < 0 || x >= o->h.dstLen || y >= o->v.dstLen)
        return StatusOutOfRange;
    if (dstRoiSize.width < 2 || dstRoiSize.height < 2)
        return StatusBadSize;
    if ((x | y) & 1)
        return StatusBadSrcOffset;
    // The unsigned sum cannot overflow for two non-negative int32_t values. x is even and below
    // the even dstLen, so at least two columns remain after the cut.
    const int32_t w = (uint32_t(x) + uint32_t(dstRoiSize.width) > uint32_t(o->h.dstLen)) ? o->h.dstLen - x : dstRoiSize.width;
    const int32_t h = (uint32_t(y) + uint32_t(dstRoiSize.height) > uint32_t(o->v.dstLen)) ? o->v.dstLen - y : dstRoiSize.height;
    const int64_t sx = tileStart(o, o->h, x), sy = tileStart(o, o->v, y);
    int64_t ex, ey;
    if (o->interpolation == 8) {
        ex = superLast(o->h, uint32_t(x + w));
        ey = superLast(o->v, uint32_t(y + h));
    } else {
        // This is the base sample of the last position, without the taps beyond it; those are
        // reported by zyliResizeYUV420GetBorderSize.
        ex = o->h.index[x + w - 1];
        ey = o->v.index[y + h - 1];
    }
    // The origin is rounded down to even and the end up. First sample 3 and last sample 6 give
    // origin 2 and end 8, a size of 6.
    const int64_t ox = sx & ~int64_t{1}, oy = sy & ~int64_t{1};
    *pSrcRoiOffset = ImagePoint{int32_t(ox), int32_t(oy)};
    *pSrcRoiSize = RoiSize{int32_t(((ex + 2) & ~int64_t{1}) - ox), int32_t(((ey + 2) & ~int64_t{1}) - oy)};
    return (dstRoiSize.width > o->h.dstLen || dstRoiSize.height > o->v.dstLen || ((dstRoiSize.width | dstRoiSize.height) & 1)) ? StatusWarnSizeReduced : StatusOk;
}

ZYLIMAGE_API StatusCode zyliResizeYUV420SuperInit(RoiSize srcSize, RoiSize dstSize, ResizeYUV420Spec* pSpec)
{
    if (pSpec == nullptr)
        return StatusNullPointer;
    if (srcSize.width == 0 || srcSize.height == 0 || dstSize.width == 0 || dstSize.height == 0)
        return StatusWarnNoOperation;
    if (srcSize.width < 2 || srcSize.height < 2 || dstSize.width < 2 || dstSize.height < 2 || srcSize.width < dstSize.width ||
        srcSize.height < dstSize.height)
        return StatusBadSize;
    Yuv420Obj* o = objOf(pSpec);
    // Clearing also sets the lobes, border and edge counts, which nothing later in this init fills
    // in.
    std::memset(o, 0, sizeof(*o));
    o->id = kYuv420Id;
    o->interpolation = 8;
    // The slot counts and table positions below are derived from the periods, so both axes must be
    // set up first.
    initAxis(o->v, srcSize.height, dstSize.height);
    initAxis(o->h, srcSize.width, dstSize.width);
    const uint32_t Sy = axisSlots(o->v), Sx = axisSlots(o->h);
    auto* p = reinterpret_cast<uint8_t*>(o) + kHeader;
    // The tables follow the header in the order v index, h index, v weights, h weights, with each
    // weight table starting on 32 bytes. The object holds absolute pointers into its own memory,
    // so it must be used where it was built.
    o->v.index = reinterpret_cast<int32_t*>(p);
    o->h.index = o->v.index + size_t(Sy) * o->v.dstPeriod;
    auto align32 = [](void* q) { return reinterpret_cast<float*>((reinterpret_cast<uintptr_t>(q) + 31) & ~uintptr_t{31}); };
    o->v.weight = align32(o->h.index + size_t(Sx) * o->h.dstPeriod);
    o->h.weight = align32(o->v.weight + size_t(Sy) * o->v.dstPeriod);
    for (Yuv420Axis* a : {&o->v, &o->h}) {
        // An axis of equal length has periods 1:1 and one slot, so its whole table is one entry of
        // weight 1.
        if (a->srcLen == a->dstLen) {
            a->index[0] = 0;
            a->weight[0] = 1.0f;
        } else {
            ownResizeSuperAxisTables(a->srcPeriod, a->dstPeriod, axisSlots(*a), a->index, a->weight);
        }
    }
    return ((srcSize.width | srcSize.height | dstSize.width | dstSize.height) & 1) ? StatusWarnSizeReduced : StatusOk;
}

ZYLIMAGE_API StatusCode zyliResizeYUV420Super_8u_P2R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcUV, int32_t srcUVStep, uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstUV, int32_t dstUVStep, ImagePoint dstOffset, RoiSize dstSize, const ResizeYUV420Spec* pSpec, uint8_t* pBuffer)
{
    const Yuv420Obj* o = nullptr;
    const bool anyNull = pSrcY == nullptr || pSrcUV == nullptr || pDstY == nullptr || pDstUV == nullptr || pSpec == nullptr || pBuffer == nullptr;
    const StatusCode st = computeChecks(dstSize, anyNull, pSpec, 8, dstOffset, &o);
    if (st != StatusOk)
        return st;
    const int32_t x = dstOffset.x, y = dstOffset.y;
    int32_t w, h;
    clipTile(o, dstOffset, dstSize, &w, &h);

    // The caller's pointers stand at the even luma source offset and at half
    // of it in the chroma plane; each plane's engine wants its own first
    // source sample.
    const int64_t J = superFirst(o->h, uint32_t(x)), F = superFirst(o->v, uint32_t(y));
    // Chroma uses the same tables at half the position, so its first sample is looked up anew and
    // not taken as half of J.
    const int64_t Jc = superFirst(o->h, uint32_t(x / 2)), Fc = superFirst(o->v, uint32_t(y / 2));
    const int64_t ex = J & ~int64_t{1}, ey = F & ~int64_t{1};
    // The planes run one after the other through the same pBuffer. The pointer steps over the gap
    // between the even offset and the first sample needed: if J is 5, ex is 4 and luma moves on by
    // one byte. A chroma column takes two bytes, hence the factor 2 in the next call.
    ownResizeYUV420Super_8u<1>(pSrcY + (J - ex) + (F - ey) * srcYStep, srcYStep, pDstY, dstYStep, x, y, even(w), even(h), o, pBuffer);
    ownResizeYUV420Super_8u<2>(pSrcUV + 2 * (Jc - ex / 2) + (Fc - ey / 2) * srcUVStep, srcUVStep, pDstUV, dstUVStep, x / 2, y / 2, w / 2, h / 2, o,
                               pBuffer);
    // Judged on the requested size, not the clipped one: a 20-wide tile at x = 90 of a 100-wide
    // destination is cut to 10 without a warning on that account.
    return tileResult(o, dstSize);
}

} // extern "C"
