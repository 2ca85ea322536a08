// The volume affine warp: row kernels (nearest, trilinear, cubic), the
// slice loop that walks the destination box from the inverse coefficients,
// and the driver with the argument checks. One template per level over the
// element type and the plane addressing; warp_<type>.cpp instantiates them
// and holds the exports.
#pragma once

#include "volume/common/cuboid.h"
#include "volume/remap/engine.h"
#include "volume/remap/sampling.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

template <class T>
struct VolumeWarpArgs {
    const T* const* srcPlanes;
    const T* src;
    int32_t srcStep;       // bytes, as given
    int64_t srcPlaneStep;  // bytes
    T* const* dstPlanes;
    T* dst;
    int32_t dstStep;
    int64_t dstPlaneStep;
};

// The destination box, last values inclusive; 64-bit so that a box at the
// end of the int32 range forms its last index without wrapping.
struct VolumeDstBounds {
    int64_t x0, y0, z0, x1, y1, z1;
};

// One destination row: columns dstX0..dstX1, the source position of voxel
// n either accumulated (n rounded additions) or recomputed (one fused
// product of n). Kind 1 nearest, 2 trilinear, 4..7 cubic.
template <class T, class Src, int Kind, bool Accumulate>
void ownrWarpAffineRow(const Src& source, T* dstRow, const VolumeBoxBounds& box, int64_t dstX0, int64_t dstX1,
                       double sx, double sy, double sz, double c0, double c4, double c8)
{
    // Local copies: the stores may alias any memory, so fields read
    // through the references would be reloaded for every voxel.
    const VolumeBoxBounds b = box;
    const Src src = source;
    const double X0 = b.x0, X1 = b.x1, Y0 = b.y0, Y1 = b.y1, Z0 = b.z0, Z1 = b.z1;
    double ax = sx, ay = sy, az = sz, n = 0.0;
    for (int64_t col = dstX0; col <= dstX1; ++col) {
        double x, y, z;
        if constexpr (Accumulate) {
            x = ax; y = ay; z = az;
            ax += c0; ay += c4; az += c8;
        } else {
            x = std::fma(n, c0, sx); y = std::fma(n, c4, sy); z = std::fma(n, c8, sz);
            n += 1.0;
        }
        if constexpr (Kind >= 4) {
            // Ordered less-than tests: a NaN passes and gets zero weights.
            if (x < X0 || x > X1 || y < Y0 || y > Y1 || z < Z0 || z > Z1)
                continue;
            const int32_t i = ownrTruncI32(x), j = ownrTruncI32(y), k = ownrTruncI32(z);
            const float tx = static_cast<float>(x) - static_cast<float>(i);
            const float ty = static_cast<float>(y) - static_cast<float>(j);
            const float tz = static_cast<float>(z) - static_cast<float>(k);
            dstRow[col] = ownrCubicSample<T>(src, i, j, k, tx, ty, tz, b.x1, b.y1, b.z1, ownrCubicTable<Kind>());
        } else {
            if (!(x >= X0 && x <= X1 && y >= Y0 && y <= Y1 && z >= Z0 && z <= Z1))
                continue;
            if constexpr (Kind == 1) {
                const int32_t ix = static_cast<int32_t>(ownrRoundCurrent(x));
                const int32_t iy = static_cast<int32_t>(ownrRoundCurrent(y));
                const int32_t iz = static_cast<int32_t>(ownrRoundCurrent(z));
                dstRow[col] = src.row(iy, iz)[ix];
            } else {
                // Cell lowered on the upper bound; the lower neighbour of a
                // box one voxel thick (weight 0) is the box's voxel itself.
                auto cell = [](double v, int32_t lo, int32_t hi, int32_t* a0, int32_t* a1, float* f) {
                    int32_t c = static_cast<int32_t>(v);
                    if (c == hi)
                        c = hi - 1;
                    *f = static_cast<float>(v) - static_cast<float>(c);
                    *a0 = std::max(c, lo);
                    *a1 = c + 1;
                };
                int32_t xa, xb, ya, yb, za, zb;
                float fx, fy, fz;
                cell(x, b.x0, b.x1, &xa, &xb, &fx);
                cell(y, b.y0, b.y1, &ya, &yb, &fy);
                cell(z, b.z0, b.z1, &za, &zb, &fz);
                const float gx = 1.0f - fx, gy = 1.0f - fy, gz = 1.0f - fz;
                const T* rows[2][2] = {{src.row(ya, za), src.row(yb, za)}, {src.row(ya, zb), src.row(yb, zb)}};
                float L[2][2];  // [plane][row]
                for (int p = 0; p < 2; ++p) {
                    for (int r = 0; r < 2; ++r) {
                        const float p0 = static_cast<float>(rows[p][r][xa]);
                        const float p1 = static_cast<float>(rows[p][r][xb]);
                        if constexpr (std::is_same_v<T, float>) {
                            const float t = gx * p0;
                            L[p][r] = std::fma(p1, fx, t);
                        } else {
                            const float t = fx * p1;
                            L[p][r] = std::fma(p0, gx, t);
                        }
                    }
                }
                float M[2];
                for (int p = 0; p < 2; ++p) {
                    const float t = fy * L[p][1];
                    M[p] = std::fma(gy, L[p][0], t);
                }
                const float t = gz * M[0];
                const float R = std::fma(fz, M[1], t);
                if constexpr (std::is_same_v<T, float>)
                    dstRow[col] = R;
                else
                    dstRow[col] = static_cast<T>(ownrRoundCurrent(R));
            }
        }
    }
}

// Walks the destination box: the plane-array layout advances the row start
// by running sums, the contiguous one by fused products of the index.
template <class T, bool Planar, int Kind>
void ownrWarpAffineSlices(const VolumeWarpArgs<T>& a, int64_t srcRowStepElems, const VolumeBoxBounds& sb,
                          const VolumeDstBounds& db, const double* c)
{
    if (db.z0 > db.z1 || db.y0 > db.y1)
        return;
    VolumeSource<T, Planar> src;
    if constexpr (Planar)
        src = {a.srcPlanes, srcRowStepElems};
    else
        src = {a.src, srcRowStepElems, a.srcPlaneStep};
    // Only the trilinear contiguous 32f kernel accumulates among the
    // contiguous ones.
    constexpr bool accumulate = Planar || (Kind == 2 && std::is_same_v<T, float>);
    const double x0 = static_cast<double>(db.x0), y0 = static_cast<double>(db.y0), z0 = static_cast<double>(db.z0);
    const double Sx = std::fma(z0, c[2], std::fma(y0, c[1], c[3]));
    const double Sy = std::fma(z0, c[6], std::fma(y0, c[5], c[7]));
    const double Sz = std::fma(z0, c[10], std::fma(y0, c[9], c[11]));
    const double Px = c[0] * x0, Py = c[4] * x0, Pz = c[8] * x0;
    const int64_t dstStep = a.dstStep;
    double Ax = Sx, Ay = Sy, Az = Sz;
    for (int64_t k = 0; k <= db.z1 - db.z0; ++k) {
        const int64_t z = db.z0 + k;
        if constexpr (Planar) {
            if (k > 0) {
                Ax += c[2]; Ay += c[6]; Az += c[10];
            }
        } else if (k > 0) {
            const double kd = static_cast<double>(k);
            Ax = std::fma(kd, c[2], Sx); Ay = std::fma(kd, c[6], Sy); Az = std::fma(kd, c[10], Sz);
        }
        double Rx = Ax, Ry = Ay, Rz = Az;
        for (int64_t r = 0; r <= db.y1 - db.y0; ++r) {
            const int64_t y = db.y0 + r;
            if constexpr (Planar) {
                if (r > 0) {
                    Rx += c[1]; Ry += c[5]; Rz += c[9];
                }
            } else if (r > 0) {
                const double rd = static_cast<double>(r);
                Rx = std::fma(rd, c[1], Ax); Ry = std::fma(rd, c[5], Ay); Rz = std::fma(rd, c[9], Az);
            }
            uint8_t* rowBytes;
            if constexpr (Planar)
                rowBytes = reinterpret_cast<uint8_t*>(a.dstPlanes[z]) + y * dstStep;
            else
                rowBytes = reinterpret_cast<uint8_t*>(a.dst) + z * a.dstPlaneStep + y * dstStep;
            ownrWarpAffineRow<T, VolumeSource<T, Planar>, Kind, accumulate>(
                src, reinterpret_cast<T*>(rowBytes), sb, db.x0, db.x1, Rx + Px, Ry + Py, Rz + Pz, c[0], c[4], c[8]);
        }
    }
}

// Determinant of the linear part, as the driver tests it.
inline double ownrAffineDet(const double* c)
{
    return c[0] * (c[5] * c[10] - c[6] * c[9]) - c[1] * (c[4] * c[10] - c[6] * c[8]) +
           c[2] * (c[4] * c[9] - c[5] * c[8]);
}

// The coefficients the warp refuses: a near-singular linear part, and any
// coefficient or determinant that is not finite (its positions would be
// meaningless; the kernels stay in bounds either way).
inline bool ownrAffineBad(const double* c)
{
    for (int i = 0; i < 12; ++i)
        if (!std::isfinite(c[i]))
            return true;
    const double det = ownrAffineDet(c);
    return !std::isfinite(det) || std::fabs(det) < 1e-10;
}

StatusCode ownrAffineInvert(const double* c, double* inv);

StatusCode ownrWarpAffinePlane(const uint8_t* s, RoiSize ss, int32_t st, RoiRect sr, uint8_t* d, int32_t ds,
                               RoiRect dr, const double (*coeffs)[4], int32_t code, uint8_t* buf);
StatusCode ownrWarpAffinePlane(const uint16_t* s, RoiSize ss, int32_t st, RoiRect sr, uint16_t* d, int32_t ds,
                               RoiRect dr, const double (*coeffs)[4], int32_t code, uint8_t* buf);
StatusCode ownrWarpAffinePlane(const float* s, RoiSize ss, int32_t st, RoiRect sr, float* d, int32_t ds, RoiRect dr,
                               const double (*coeffs)[4], int32_t code, uint8_t* buf);

template <class T, bool Planar>
StatusCode ownrWarpAffineDriver(const VolumeWarpArgs<T>& a, const VolumeSize* srcVolume, const VolumeCuboid* srcVoi,
                                const VolumeCuboid* dstVoi, const double* coeffs, int32_t code, uint8_t* buffer)
{
    const bool srcNull = Planar ? a.srcPlanes == nullptr : a.src == nullptr;
    const bool dstNull = Planar ? a.dstPlanes == nullptr : a.dst == nullptr;
    if (srcNull || dstNull || !coeffs)
        return StatusNullPointer;
    if (ownrVolumeSizeBad(*srcVolume) || ownrCheckCuboid(*srcVoi) != StatusOk || ownrCheckCuboid(*dstVoi) != StatusOk)
        return StatusBadSize;
    if (ownrAffineBad(coeffs))
        return StatusBadMetrics;
    if (ownrVolumeCodeBad(code))
        return StatusBadInterpolation;
    if (srcVolume->depth == 1) {
        const double plane[2][4] = {{0.0, coeffs[0], coeffs[1], coeffs[3]}, {0.0, coeffs[4], coeffs[5], coeffs[7]}};
        return ownrWarpAffinePlane(Planar ? a.srcPlanes[0] : a.src, RoiSize{srcVolume->width, srcVolume->height},
                                   a.srcStep, RoiRect{srcVoi->x, srcVoi->y, srcVoi->width, srcVoi->height},
                                   Planar ? a.dstPlanes[0] : a.dst, a.dstStep,
                                   RoiRect{dstVoi->x, dstVoi->y, dstVoi->width, dstVoi->height}, plane, code, buffer);
    }
    if (srcVoi->x >= srcVolume->width || srcVoi->y >= srcVolume->height || srcVoi->z >= srcVolume->depth)
        return StatusWarnVolumeRoiOutside;
    VolumeCuboid voi = *srcVoi;
    voi.width = std::min(voi.width, srcVolume->width - voi.x);
    voi.height = std::min(voi.height, srcVolume->height - voi.y);
    voi.depth = std::min(voi.depth, srcVolume->depth - voi.z);
    const VolumeBoxBounds sb = ownrBoxBounds(voi);
    const VolumeDstBounds db{dstVoi->x, dstVoi->y, dstVoi->z, int64_t{dstVoi->x} + dstVoi->width - 1,
                             int64_t{dstVoi->y} + dstVoi->height - 1, int64_t{dstVoi->z} + dstVoi->depth - 1};
    code = ownrVolumeLowerCode(code, *srcVolume);
    double inv[12];
    if (ownrAffineInvert(coeffs, inv) != StatusOk)
        return StatusBadMetrics;
    const int64_t rowElems = a.srcStep >> ownrElementShift<T>();
    switch (code) {
    case 1: ownrWarpAffineSlices<T, Planar, 1>(a, rowElems, sb, db, inv); break;
    case 2: ownrWarpAffineSlices<T, Planar, 2>(a, rowElems, sb, db, inv); break;
    case 4: ownrWarpAffineSlices<T, Planar, 4>(a, rowElems, sb, db, inv); break;
    case 5: ownrWarpAffineSlices<T, Planar, 5>(a, rowElems, sb, db, inv); break;
    case 6: ownrWarpAffineSlices<T, Planar, 6>(a, rowElems, sb, db, inv); break;
    default: ownrWarpAffineSlices<T, Planar, 7>(a, rowElems, sb, db, inv); break;
    }
    return StatusOk;
}
