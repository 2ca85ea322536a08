// The volume remap: row kernels (nearest, trilinear, cubic), the slice loop
// that walks the destination and the driver with the argument checks. One
// template per level over the element type and the plane addressing;
// remap_<type>.cpp instantiates them and holds the exports.
#pragma once

#include "image/remap/remap.h"
#include "volume/common/cuboid.h"
#include "volume/remap/sampling.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

// The caller's operands in one record; Planar picks which pointers count.
template <class T>
struct VolumeRemapArgs {
    // The plane arrays are read only when Planar is true, and the single base pointers with their
    // plane steps only when it is false. The row steps serve both layouts.
    const T* const* srcPlanes;
    const T* src;
    int32_t srcStep;        // bytes, as given
    int64_t srcPlaneStep;   // bytes
    const float* const* xPlanes;
    const float* const* yPlanes;
    const float* const* zPlanes;
    // The maps hold one source coordinate per destination voxel, in voxels of the whole source
    // volume rather than relative to the region of interest.
    const float* xMap;
    const float* yMap;
    const float* zMap;
    // Bytes between map rows, shared by the x, y and z maps.
    int32_t mapStep;
    int64_t mapPlaneStep;
    T* const* dstPlanes;
    T* dst;
    int32_t dstStep;
    int64_t dstPlaneStep;
};

// Picks at compile time how a source row is found, so the row kernels need no test of the layout.
template <class T, bool Planar>
using VolumeSource = std::conditional_t<Planar, PlaneArraySource<T>, BlockSource<T>>;

// One destination row. Kind 1 nearest, 2 trilinear, 4..7 cubic.
// FuseUpper: the trilinear x step fuses the upper neighbour's product.
template <class T, class Src, int Kind, bool FuseUpper>
void ownrRemapRow(const Src& source, T* dst, const VolumeBoxBounds& box, int32_t count, const float* xm,
                  const float* ym, const float* zm)
{
    // Local copies: the stores may alias any memory, so fields read
    // through the references would be reloaded for every voxel.
    const VolumeBoxBounds b = box;
    const Src src = source;
    if (count <= 0)
        return;
    // Both ends are inclusive: x1, y1 and z1 are the last voxels that may be read. A destination
    // voxel whose coordinates fall outside is skipped and keeps its previous content.
    const float xlo = static_cast<float>(b.x0), xhi = static_cast<float>(b.x1);
    const float ylo = static_cast<float>(b.y0), yhi = static_cast<float>(b.y1);
    const float zlo = static_cast<float>(b.z0), zhi = static_cast<float>(b.z1);
    for (int32_t i = 0; i < count; ++i) {
        const float X = xm[i], Y = ym[i];
        if constexpr (Kind >= 4) {
            // Ordered less-than tests: a NaN passes and gets zero weights.
            if (X < xlo || Y < ylo || X > xhi || Y > yhi)
                continue;
            const float Z = zm[i];
            if (Z < zlo || Z > zhi)
                continue;
            // The bounds are floats; min keeps a base above a bound that
            // rounded up on conversion (volumes past 2^24) inside the box.
            const int32_t bx = std::min(ownrTruncI32(X), b.x1);
            const int32_t by = std::min(ownrTruncI32(Y), b.y1);
            const int32_t bz = std::min(ownrTruncI32(Z), b.z1);
            // Offsets from the base voxel, which the cubic weights are taken from: X = 5.25 gives
            // bx = 5 and tx = 0.25.
            const float tx = X - static_cast<float>(bx), ty = Y - static_cast<float>(by),
                        tz = Z - static_cast<float>(bz);
            dst[i] = ownrCubicSample<T>(src, bx, by, bz, tx, ty, tz, b.x1, b.y1, b.z1, ownrCubicTable<Kind>());
        } else {
            // Written as a negated conjunction so that a NaN coordinate fails and the voxel is
            // skipped, unlike in the cubic branch. Turning it into the less-than form would let
            // NaN reach the index conversions.
            if (!(X >= xlo && X <= xhi && Y >= ylo && Y <= yhi))
                continue;
            const float Z = zm[i];
            if (!(Z >= zlo && Z <= zhi))
                continue;
            if constexpr (Kind == 1) {
                // The cap is applied after rounding, while the value is still 64 bits wide, so the
                // index never exceeds the last voxel of the box.
                const int32_t ix = static_cast<int32_t>(std::min<int64_t>(ownrRoundCurrent(X), b.x1));
                const int32_t iy = static_cast<int32_t>(std::min<int64_t>(ownrRoundCurrent(Y), b.y1));
                const int32_t iz = static_cast<int32_t>(std::min<int64_t>(ownrRoundCurrent(Z), b.z1));
                dst[i] = src.row(iy, iz)[ix];
            } else {
                // Cell: floor, lowered by one on the upper bound so the upper
                // neighbour stays in the box. The lower neighbour of a box one
                // voxel thick (weight 0) is read at the box's voxel instead.
                auto cell = [](float v, int32_t lo, int32_t hi, int32_t* a0, int32_t* a1, float* f) {
                    // With lo = 0 and hi = 9, v = 4.25 gives voxels 4 and 5 with f = 0.25, while v
                    // = 9 gives 8 and 9 with f = 1, which is voxel 9 alone. With lo = hi = 5, v =
                    // 5 gives c = 4 and f = 1, and both neighbours become 5.
                    int32_t c = std::min(ownrTruncI32(v), hi);
                    if (c == hi)
                        c = hi - 1;
                    *f = v - static_cast<float>(c);
                    *a0 = std::max(c, lo);
                    *a1 = c + 1;
                };
                int32_t x0, x1, y0, y1, z0, z1;
                float fx, fy, fz;
                cell(X, b.x0, b.x1, &x0, &x1, &fx);
                cell(Y, b.y0, b.y1, &y0, &y1, &fy);
                cell(Z, b.z0, b.z1, &z0, &z1, &fz);
                const float gx = 1.0f - fx, gy = 1.0f - fy, gz = 1.0f - fz;
                // The first index selects the z neighbour and the second the y neighbour, so four
                // row pointers cover the eight corners of the cell.
                const T* rows[2][2] = {{src.row(y0, z0), src.row(y1, z0)}, {src.row(y0, z1), src.row(y1, z1)}};
                float l[2][2];  // [c][b]
                for (int c = 0; c < 2; ++c) {
                    for (int r = 0; r < 2; ++r) {
                        const float p0 = static_cast<float>(rows[c][r][x0]);
                        const float p1 = static_cast<float>(rows[c][r][x1]);
                        // The product in t is rounded before the sum, while the one inside fma is
                        // not. The two forms can therefore differ in the last bit, and swapping
                        // them would change results.
                        if constexpr (FuseUpper) {
                            const float t = gx * p0;
                            l[c][r] = std::fma(p1, fx, t);
                        } else {
                            const float t = fx * p1;
                            l[c][r] = std::fma(p0, gx, t);
                        }
                    }
                }
                // The x results are blended along y, then along z. Keep this order, because float
                // rounding depends on it.
                const float m0 = gy * l[0][0] + fy * l[0][1];
                const float m1 = gy * l[1][0] + fy * l[1][1];
                const float r = gz * m0 + fz * m1;
                // Float results are stored as they are. Integer results are rounded and cast
                // without clamping, which relies on weights between 0 and 1 keeping the blend
                // within the range of its samples.
                if constexpr (std::is_same_v<T, float>)
                    dst[i] = r;
                else
                    dst[i] = static_cast<T>(ownrRoundCurrent(r));
            }
        }
    }
}

// Walks the destination volume plane by plane, row by row; map plane k
// belongs to destination plane k. Steps widen to 64 bits before use.
template <class T, bool Planar, int Kind>
void ownrRemapSlices(const VolumeRemapArgs<T>& a, int64_t srcRowStepElems, const VolumeBoxBounds& box,
                     const VolumeSize& dsize)
{
    if (dsize.depth < 1 || dsize.height < 1)
        return;
    // The source takes its row step in elements but its plane step in bytes, so the two must not
    // be mixed up.
    VolumeSource<T, Planar> src;
    if constexpr (Planar)
        src = {a.srcPlanes, srcRowStepElems};
    else
        src = {a.src, srcRowStepElems, a.srcPlaneStep};
    // Only float data in the block layout fuses the upper product. The planar layout and the
    // integer types fuse the lower one, so float results of the two layouts may differ in the last
    // bit.
    constexpr bool fuseUpper = std::is_same_v<T, float> && !Planar;
    const int64_t dstStep = a.dstStep, mapStep = a.mapStep;
    for (int64_t k = 0; k < dsize.depth; ++k) {
        const uint8_t *xp, *yp, *zp;
        uint8_t* dp;
        // Plane starts are kept as byte pointers because the row steps added below are in bytes.
        if constexpr (Planar) {
            dp = reinterpret_cast<uint8_t*>(a.dstPlanes[k]);
            xp = reinterpret_cast<const uint8_t*>(a.xPlanes[k]);
            yp = reinterpret_cast<const uint8_t*>(a.yPlanes[k]);
            zp = reinterpret_cast<const uint8_t*>(a.zPlanes[k]);
        } else {
            dp = reinterpret_cast<uint8_t*>(a.dst) + k * a.dstPlaneStep;
            xp = reinterpret_cast<const uint8_t*>(a.xMap) + k * a.mapPlaneStep;
            yp = reinterpret_cast<const uint8_t*>(a.yMap) + k * a.mapPlaneStep;
            zp = reinterpret_cast<const uint8_t*>(a.zMap) + k * a.mapPlaneStep;
        }
        for (int64_t j = 0; j < dsize.height; ++j) {
            ownrRemapRow<T, VolumeSource<T, Planar>, Kind, fuseUpper>(
                src, reinterpret_cast<T*>(dp + j * dstStep), box, dsize.width,
                reinterpret_cast<const float*>(xp + j * mapStep), reinterpret_cast<const float*>(yp + j * mapStep),
                reinterpret_cast<const float*>(zp + j * mapStep));
        }
    }
}

// These overloads let the driver template reach the two-dimensional remap of its element type by
// ordinary overload resolution. One type of element needs one overload here. Both maps get their
// own step, though the driver passes the same one twice.
inline StatusCode ownrRemapPlane(const uint8_t* s, RoiSize ss, int32_t st, RoiRect* r, const float* x, int32_t xs,
                                 const float* y, int32_t ys, uint8_t* d, int32_t ds, RoiSize dsz, int32_t code)
{
    return ownRemap_8u_C1R(s, ss, st, r, x, xs, y, ys, d, ds, dsz, code);
}
inline StatusCode ownrRemapPlane(const uint16_t* s, RoiSize ss, int32_t st, RoiRect* r, const float* x, int32_t xs,
                                 const float* y, int32_t ys, uint16_t* d, int32_t ds, RoiSize dsz, int32_t code)
{
    return ownRemap_16u_C1R(s, ss, st, r, x, xs, y, ys, d, ds, dsz, code);
}
inline StatusCode ownrRemapPlane(const float* s, RoiSize ss, int32_t st, RoiRect* r, const float* x, int32_t xs,
                                 const float* y, int32_t ys, float* d, int32_t ds, RoiSize dsz, int32_t code)
{
    return ownRemap_32f_C1R(s, ss, st, r, x, xs, y, ys, d, ds, dsz, code);
}

inline bool ownrVolumeSizeBad(const VolumeSize& v) { return v.width < 1 || v.height < 1 || v.depth < 1; }

// The accepted codes: 1, 2, 4, 5, 6, 7 (as an unsigned number).
inline bool ownrVolumeCodeBad(int32_t code)
{
    // As an unsigned number a negative code becomes huge, -1 turning into 4294967295, so the
    // single test against 7 rejects it too.
    const uint32_t c = static_cast<uint32_t>(code);
    return c > 7 || c == 0 || c == 3;
}

// Lowering of the code for small source volumes (depth at least 2 here).
inline int32_t ownrVolumeLowerCode(int32_t code, const VolumeSize& s)
{
    // Cubic needs at least four voxels along each axis of the source, otherwise it falls back to
    // trilinear. A 10x10x3 volume with code 6 gets code 2.
    if ((s.width < 4 || s.height < 4 || s.depth < 4) && code >= 4)
        code = 2;
    // Runs after the cubic test and overrides it: a 1x10x10 volume with code 6 goes to 2 and then
    // to 1, nearest.
    if (s.width == 1 || s.height == 1)
        code = 1;
    return code;
}

// Base-2 logarithm of the element size, used to turn a byte step into elements. Sizes other than 1
// and 2 count as 4 bytes.
template <class T>
constexpr int ownrElementShift()
{
    return sizeof(T) == 1 ? 0 : sizeof(T) == 2 ? 1 : 2;
}

// Checks run in a fixed order that decides which status wins: null pointers, sizes, code, then the
// region's position. The size and region records are dereferenced without a test, so callers must
// pass them non-null.
template <class T, bool Planar>
StatusCode ownrRemapDriver(const VolumeRemapArgs<T>& a, const VolumeSize* srcVolume, const VolumeCuboid* srcVoi,
                           const VolumeSize* dstVolume, int32_t code)
{
    const bool srcNull = Planar ? a.srcPlanes == nullptr : a.src == nullptr;
    const bool dstNull = Planar ? a.dstPlanes == nullptr : a.dst == nullptr;
    const bool mapNull = Planar ? (!a.xPlanes || !a.yPlanes || !a.zPlanes) : (!a.xMap || !a.yMap || !a.zMap);
    if (srcNull || dstNull || mapNull)
        return StatusNullPointer;
    if (ownrVolumeSizeBad(*srcVolume) || ownrCheckCuboid(*srcVoi) != StatusOk || ownrVolumeSizeBad(*dstVolume))
        return StatusBadSize;
    if (ownrVolumeCodeBad(code))
        return StatusBadInterpolation;
    // A source of one plane goes to the two-dimensional remap with the code as given. The z map
    // and the region's z range play no part, and only the first destination plane is passed on.
    // The code lowering further down relies on this case having left already.
    if (srcVolume->depth == 1) {
        RoiRect rect{srcVoi->x, srcVoi->y, srcVoi->width, srcVoi->height};
        const T* s = Planar ? a.srcPlanes[0] : a.src;
        const float* x = Planar ? a.xPlanes[0] : a.xMap;
        const float* y = Planar ? a.yPlanes[0] : a.yMap;
        T* d = Planar ? a.dstPlanes[0] : a.dst;
        return ownrRemapPlane(s, RoiSize{srcVolume->width, srcVolume->height}, a.srcStep, &rect, x, a.mapStep, y,
                              a.mapStep, d, a.dstStep, RoiSize{dstVolume->width, dstVolume->height}, code);
    }
    // A region that starts beyond the volume yields a warning and leaves the destination
    // untouched.
    if (srcVoi->x >= srcVolume->width || srcVoi->y >= srcVolume->height || srcVoi->z >= srcVolume->depth)
        return StatusWarnVolumeRoiOutside;
    // Clips a copy of the region to the volume: x = 6 and width = 10 in a volume 10 wide leave
    // width 4, voxels 6 to 9. The box must be built after this, since the row kernels trust its
    // bounds when they index the source.
    VolumeCuboid voi = *srcVoi;
    voi.width = std::min(voi.width, srcVolume->width - voi.x);
    voi.height = std::min(voi.height, srcVolume->height - voi.y);
    voi.depth = std::min(voi.depth, srcVolume->depth - voi.z);
    const VolumeBoxBounds box = ownrBoxBounds(voi);
    // The lowering looks at the whole source volume, not the clipped region, so a thin region in a
    // large volume keeps its cubic code.
    code = ownrVolumeLowerCode(code, *srcVolume);
    // Bytes to elements: a step of 640 with 2-byte elements gives 320. A remainder smaller than
    // one element is dropped.
    const int64_t rowElems = a.srcStep >> ownrElementShift<T>();
    // Turns the run-time code into a template argument, so the choice of kernel is made once per
    // call and not per voxel.
    switch (code) {
    case 1: ownrRemapSlices<T, Planar, 1>(a, rowElems, box, *dstVolume); break;
    case 2: ownrRemapSlices<T, Planar, 2>(a, rowElems, box, *dstVolume); break;
    case 4: ownrRemapSlices<T, Planar, 4>(a, rowElems, box, *dstVolume); break;
    case 5: ownrRemapSlices<T, Planar, 5>(a, rowElems, box, *dstVolume); break;
    case 6: ownrRemapSlices<T, Planar, 6>(a, rowElems, box, *dstVolume); break;
    // Only code 7 can arrive here, since the earlier check rejected the codes that have no case.
    default: ownrRemapSlices<T, Planar, 7>(a, rowElems, box, *dstVolume); break;
    }
    // Success is reported even when every map coordinate lay outside the box and no voxel was
    // written.
    return StatusOk;
}
