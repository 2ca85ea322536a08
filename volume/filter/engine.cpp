// The volume filter engine: the destination box is cut into up to six
// border strips and the interior. Each strip is filtered from a small
// bordered copy (a slab) in the work buffer; the interior, usually almost
// the whole volume, is filtered straight from the source.
#include "volume/filter/spec.h"

#include "volume/border/workers.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Runs one filter call over a destination box, deciding for each part whether the kernel reads the
// source directly or a bordered copy. The slice function fills one Engine from the spec and border
// word, then calls its methods strip by strip; the strips share one slab, each overwriting the
// last. The size functions must agree with the buffer layout used here: alignment slack, reserved
// tap and sort space, then the slab. Arguments arrive already checked. Strips are written before
// the interior is read, so source and destination must not overlap.
constexpr int32_t SideTop = 0x10, SideBottom = 0x20, SideLeft = 0x40, SideRight = 0x80;
// A set bit means the samples past that side exist in source memory; a clear bit means they must
// be built.
constexpr int32_t SideFront = 0x1000, SideBack = 0x2000, SideAll = 0x30F0;

inline uint8_t* ownrAlign32(uint8_t* p)
{
    // The outer mask turns a gap of 32 into 0, so an aligned pointer stays put; one 5 bytes past a
    // boundary moves by 27.
    return p + ((32 - (reinterpret_cast<uintptr_t>(p) & 31)) & 31);
}

struct Engine {
    const uint8_t* src;
    int64_t sps, srs;
    uint8_t* dst;
    int64_t dps, drs;
    int64_t W, H, D; // the full box
    VolumeWindow win;
    int64_t bx, by, bz; // reach before the output
    int32_t sides;
    int32_t kind;
    int32_t es;
    const void* value;
    const void* spec;
    uint8_t* buffer;
    uint8_t* slab;
    VolumeBlockKernel kernel;

    void direct(int64_t x0, int64_t x1, int64_t y0, int64_t y1, int64_t z0, int64_t z1) const
    {
        const VolumeSizeL block{x1 - x0, y1 - y0, z1 - z0};
        // The kernel is handed the first sample of the first window, not the one under the output,
        // so the pointer steps back by the reach on each axis.
        const uint8_t* corner = src + (z0 - bz) * sps + (y0 - by) * srs + (x0 - bx) * es;
        kernel(corner, sps, srs, dst + z0 * dps + y0 * drs + x0 * es, dps, drs, &block, spec, buffer);
    }

    // The source range one axis of a block needs, clipped to the box on
    // the sides that are not in memory; what is clipped becomes margin.
    static void clip(int64_t lo, int64_t hi, int64_t n, bool nearMem, bool farMem, int64_t& first, int64_t& len, int64_t& nearMargin)
    {
        // With lo = -2, hi = 5, n = 10 and both sides built, the range becomes 0 to 5: first 0,
        // length 6, near margin 2.
        const int64_t cl = nearMem ? lo : std::max<int64_t>(lo, 0);
        const int64_t ch = farMem ? hi : std::min<int64_t>(hi, n - 1);
        first = cl;
        len = ch - cl + 1;
        nearMargin = cl - lo;
    }

    // One axis of a mirrored slab: reflect about the edge sample (not
    // repeated) on a side that is built; a box too thin for its margin
    // reflects again, so every read stays inside the box.
    static int64_t mirror(int64_t c, int64_t n, bool nearMem, bool farMem)
    {
        if ((c >= 0 || nearMem) && (c < n || farMem)) return c;
        // A single sample would give a period of 0, which the modulo cannot take.
        if (n == 1) return 0;
        const int64_t period = 2 * (n - 1);
        // For n = 4 the period is 6: c = -2 gives p = 4 and so sample 2, and c = 5 gives sample 1.
        // The remainder keeps the sign of c, hence the correction for negative p.
        int64_t p = c % period;
        if (p < 0) p += period;
        return p >= n ? period - p : p;
    }

    void mirrorSlab(int64_t lx, int64_t ly, int64_t lz, int64_t ws, int64_t hs, int64_t ds) const
    {
        for (int64_t z = 0; z < ds; ++z) {
            const int64_t sz = mirror(lz + z, D, sides & SideFront, sides & SideBack);
            for (int64_t y = 0; y < hs; ++y) {
                const int64_t sy = mirror(ly + y, H, sides & SideTop, sides & SideBottom);
                const uint8_t* srow = src + sz * sps + sy * srs;
                uint8_t* drow = slab + (z * hs + y) * ws * es;
                for (int64_t x = 0; x < ws; ++x) {
                    const int64_t sx = mirror(lx + x, W, sides & SideLeft, sides & SideRight);
                    std::memcpy(drow + x * es, srow + sx * es, size_t(es));
                }
            }
        }
    }

    void viaSlab(int64_t x0, int64_t x1, int64_t y0, int64_t y1, int64_t z0, int64_t z1) const
    {
        const int64_t ws = x1 - x0 + win.kw - 1, hs = y1 - y0 + win.kh - 1, ds = z1 - z0 + win.kd - 1;
        int64_t fx, lx, mx, fy, ly, my, fz, lz, mz;
        clip(x0 - bx, x1 - 1 + win.ax, W, sides & SideLeft, sides & SideRight, fx, lx, mx);
        clip(y0 - by, y1 - 1 + win.ay, H, sides & SideTop, sides & SideBottom, fy, ly, my);
        clip(z0 - bz, z1 - 1 + win.az, D, sides & SideFront, sides & SideBack, fz, lz, mz);
        const int64_t slabRow = ws * es, slabPlane = slabRow * hs;
        // Mirroring may reflect several times in a thin box, so kind 3 works sample by sample from
        // the unclipped start; the other kinds pass on the clipped range and its margins.
        if (kind == 3) mirrorSlab(x0 - bx, y0 - by, z0 - bz, ws, hs, ds);
        else ownrBorderVolumeBody(kind, es, src + fz * sps + fy * srs + fx * es, sps, srs, VolumeSizeL{lx, ly, lz}, slab, slabPlane, slabRow, VolumeSizeL{ws, hs, ds}, my, mx, mz, value);
        const VolumeSizeL block{x1 - x0, y1 - y0, z1 - z0};
        kernel(slab, slabPlane, slabRow, dst + z0 * dps + y0 * drs + x0 * es, dps, drs, &block, spec, buffer);
    }
};

VolumeWindow ownrReadWindow(const void* spec, int32_t slot)
{
    if (slot < SlotMedian8u) {
        const auto* s = static_cast<const VolumeFilterBorderSpec*>(spec);
        return {s->kw, s->kh, s->kd, s->ax, s->ay, s->az};
    }
    const auto* s = static_cast<const VolumeFilterMedianSpec*>(spec);
    return {s->kw, s->kh, s->kd, s->ax, s->ay, s->az};
}

int64_t ownrRound64(int64_t v) { return (v + 63) / 64 * 64; }

bool ownrMul(int64_t a, int64_t b, int64_t& r) { return !__builtin_mul_overflow(a, b, &r); }

} // namespace

int64_t ownrSampleSize(DataTypeCode dataType)
{
    switch (dataType) {
    case DataType16u:
    case DataType16s: return 2;
    case DataType32f: return 4;
    case DataType64f: return 8;
    default: return 1;
    }
}

int64_t ownrFilterTapTableSize(const VolumeSizeL* k)
{
    int64_t n, b;
    // Eight bytes per window sample, rounded up to 64: a 3x3x3 window needs 216 and gets 256.
    // Overflow gives -1, which the size queries test before adding.
    if (!ownrMul(k->width, k->height, n) || !ownrMul(n, k->depth, n) || !ownrMul(n, 8, b) || b > INT64_MAX - 63) return -1;
    return (b + 63) / 64 * 64;
}

int64_t ownrMedianSortBufSize(const VolumeSizeL* k, DataTypeCode dataType)
{
    int64_t n;
    // The cap bounds the doubling loop and the last product, at most 256 * 2^40 * 8 = 2^51. A
    // 3x3x3 window rounds 27 up to 32, so 8-bit data takes 8192 bytes.
    if (!ownrMul(k->width, k->height, n) || !ownrMul(n, k->depth, n) || n > (int64_t(1) << 40)) return -1;
    int64_t p = 1;
    while (p < n) p <<= 1;
    return 256 * p * ownrSampleSize(dataType);
}

int64_t ownrFilterSlabBufSize(const VolumeSizeL* k, const VolumeSizeL* d, DataTypeCode dataType, int64_t m)
{
    const int64_t kw = k->width, kh = k->height, kd = k->depth, W = d->width, H = d->height, D = d->depth;
    const int64_t qx = kw == 2 ? 2 : kw / 2, qy = kh == 2 ? 2 : kh / 2, qz = kd / 2;
    if (kw > INT64_MAX / 4 || kh > INT64_MAX / 4 || kd > INT64_MAX / 4 || W > INT64_MAX / 4 || H > INT64_MAX / 4 || D > INT64_MAX / 4) return -1;
    const int64_t Wb = W + kw - 1, Hb = H + kh - 1, Db = D + kd - 1;
    int64_t t1 = 0, t2 = 0, t3 = 0, t4;
    if (qy > 0 && (!ownrMul(kh - 1 + qy, Wb, t1) || !ownrMul(t1, D, t1))) return -1;
    if (qx > 0 && (!ownrMul(kw - 1 + qx, Hb, t2) || !ownrMul(t2, D, t2))) return -1;
    if (qz > 0 && (!ownrMul(qx + W - 1, qy + H - 1, t3) || !ownrMul(t3, Db, t3))) return -1;
    // This is the slab for the whole box, needed when the box is too small to split. A 10x10x10
    // box with a 3x3x3 window gives 12 * 12 * 12 = 1728.
    if (!ownrMul(Wb, Hb, t4) || !ownrMul(t4, Db, t4)) return -1;
    int64_t r = std::max({t1, t2, t3, t4});
    if (!ownrMul(r, m, r) || !ownrMul(r, ownrSampleSize(dataType), r) || r > INT64_MAX - 128) return -1;
    // The extra 32 bytes pay for aligning the buffer start, which can move it by up to 31.
    return ownrRound64(r) + 32;
}

StatusCode ownrFilterSliceEngine(const void* pSrc, int64_t srcPlaneStep, int64_t srcStep, void* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL* dstVolume, int32_t borderType, const void* pBorderValue, const void* pSpec, uint8_t* pBuffer, DataTypeCode dataType, int32_t /*numChannels*/, int32_t slot)
{
    Engine e;
    e.src = static_cast<const uint8_t*>(pSrc);
    e.sps = srcPlaneStep;
    e.srs = srcStep;
    e.dst = static_cast<uint8_t*>(pDst);
    e.dps = dstPlaneStep;
    e.drs = dstStep;
    e.W = dstVolume->width;
    e.H = dstVolume->height;
    e.D = dstVolume->depth;
    e.win = ownrReadWindow(pSpec, slot);
    // The two reaches of an axis add up to the window size less one: size 4 with anchor 1 reaches
    // 2 before and 1 after.
    e.bx = e.win.kw - 1 - e.win.ax;
    e.by = e.win.kh - 1 - e.win.ay;
    e.bz = e.win.kd - 1 - e.win.az;
    e.kind = borderType & 0xF;
    e.es = int32_t(ownrSampleSize(dataType));
    e.value = pBorderValue;
    e.spec = pSpec;
    e.buffer = pBuffer;
    e.kernel = ownrFilterBlockKernel(slot);

    int32_t sides = borderType & SideAll;
    // A window with no reach past a side needs no samples there, so that side counts as in memory
    // and gets no strip.
    if (e.by == 0) sides |= SideTop;
    if (e.bx == 0) sides |= SideLeft;
    if (e.bz == 0) sides |= SideFront;
    if (e.win.ay == 0) sides |= SideBottom;
    if (e.win.ax == 0) sides |= SideRight;
    if (e.win.az == 0) sides |= SideBack;
    e.sides = sides;
    if (sides == SideAll) {
        e.direct(0, e.W, 0, e.H, 0, e.D);
        return StatusOk;
    }
    const VolumeSizeL k{e.win.kw, e.win.kh, e.win.kd};
    int64_t reserve = ownrFilterTapTableSize(&k);
    if (slot >= SlotMedian8u) reserve += ownrMedianSortBufSize(&k, dataType);
    e.slab = ownrAlign32(pBuffer) + reserve;

    // Both reaches together are less than the window size, so a strictly larger box leaves a
    // nonempty interior and strips that do not overlap.
    if (!(e.win.kw < e.W && e.win.kh < e.H && e.win.kd < e.D)) {
        e.viaSlab(0, e.W, 0, e.H, 0, e.D);
        return StatusOk;
    }
    int64_t xs = 0, xe = e.W, ys = 0, ye = e.H, zs = 0, ze = e.D;
    // Each cut shrinks the range left for later ones, so no sample is filtered twice. A 10x10x10
    // box with a 3x3x3 window and all sides built splits into 10x10x1 front and back, 10x1x8 top
    // and bottom, 1x8x8 left and right, and an 8x8x8 interior.
    if (!(sides & SideFront)) { e.viaSlab(xs, xe, ys, ye, zs, zs + e.bz); zs += e.bz; }
    if (!(sides & SideBack)) { e.viaSlab(xs, xe, ys, ye, ze - e.win.az, ze); ze -= e.win.az; }
    if (!(sides & SideTop)) { e.viaSlab(xs, xe, ys, ys + e.by, zs, ze); ys += e.by; }
    if (!(sides & SideBottom)) { e.viaSlab(xs, xe, ye - e.win.ay, ye, zs, ze); ye -= e.win.ay; }
    if (!(sides & SideLeft)) { e.viaSlab(xs, xs + e.bx, ys, ye, zs, ze); xs += e.bx; }
    if (!(sides & SideRight)) { e.viaSlab(xe - e.win.ax, xe, ys, ye, zs, ze); xe -= e.win.ax; }
    e.direct(xs, xe, ys, ye, zs, ze);
    dstVolume->width = dstVolume->height = dstVolume->depth = 0;
    return StatusOk;
}
