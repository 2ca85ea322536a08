// What the volume affine warp's drivers share: the inversion of the caller's
// matrix, the one-plane road into the two-dimensional warp, and the buffer
// size (non-zero only on that road).
#include "volume/warp/engine.h"

namespace {

// a*b - c*d with one rounding of c*d and one of the fused result.
inline double dif(double a, double b, double c, double d) { return std::fma(a, b, -(c * d)); }

}  // namespace

// Inverts the 3x4 row-major matrix as adjugate times 1/det, which gives the destination-to-source
// mapping the slice loop walks. Linear terms sit at 0-2, 4-6 and 8-10, shifts at 3, 7 and 11. With
// scale 2 on all three axes and an x shift of 6, det is 8, out[0] is 4 * 0.125 = 0.5 and out[3] is
// 0.125 * (2 * -12) = -3, so destination x = 8 reads source x = 1.
StatusCode ownrAffineInvert(const double* c, double* inv)
{
    const double m00 = dif(c[5], c[10], c[6], c[9]);
    const double m01 = dif(c[4], c[10], c[6], c[8]);
    const double m02 = dif(c[4], c[9], c[5], c[8]);
    const double det = std::fma(c[2], m02, std::fma(c[0], m00, -(c[1] * m01)));
    // The negated >= also refuses a NaN determinant, which a plain < 1e-10 would let through.
    if (!(std::fabs(det) >= 1e-10))
        return StatusBadMetrics;
    const double r = 1.0 / det;
    // Results gather in a local array, so inv stays untouched on failure and may be the same array
    // as c.
    double out[12];
    out[0] = m00 * r;
    out[1] = dif(c[2], c[9], c[1], c[10]) * r;
    out[2] = dif(c[1], c[6], c[2], c[5]) * r;
    out[4] = -m01 * r;
    out[5] = dif(c[0], c[10], c[2], c[8]) * r;
    out[6] = dif(c[2], c[4], c[0], c[6]) * r;
    out[8] = m02 * r;
    out[9] = dif(c[1], c[8], c[0], c[9]) * r;
    out[10] = dif(c[0], c[5], c[1], c[4]) * r;
    // The shift column is minus the inverse linear part times the shifts of c, expanded into 2x2
    // minors; a, b and e each serve both out[3] and out[7].
    const double a = dif(c[2], c[11], c[3], c[10]);  // c2 c11 - c3 c10
    const double b = dif(c[2], c[7], c[3], c[6]);    // c2 c7 - c3 c6
    const double e = dif(c[6], c[11], c[7], c[10]);  // c6 c11 - c7 c10
    out[3] = r * (c[5] * a - c[9] * b - c[1] * e);
    out[7] = r * (c[8] * b - c[4] * a + c[0] * e);
    const double f = dif(c[3], c[5], c[1], c[7]);    // c3 c5 - c1 c7
    const double g = dif(c[3], c[9], c[1], c[11]);   // c3 c9 - c1 c11
    const double h = dif(c[7], c[9], c[5], c[11]);   // c7 c9 - c5 c11
    out[11] = r * (c[8] * f - c[4] * g + c[0] * h);
    // Finite coefficients can still overflow in these products, so the finished terms are tested
    // too.
    for (int i = 0; i < 12; ++i)
        if (!std::isfinite(out[i]))
            return StatusBadMetrics;
    for (int i = 0; i < 12; ++i)
        inv[i] = out[i];
    return StatusOk;
}

// Overloading on the element type lets the driver template call one name for 8u, 16u and 32f
// planes.
StatusCode ownrWarpAffinePlane(const uint8_t* s, RoiSize ss, int32_t st, RoiRect sr, uint8_t* d, int32_t ds,
                               RoiRect dr, const double (*coeffs)[4], int32_t code, uint8_t* buf)
{
    return zyliWarpBilinear_8u_C1R(s, ss, st, sr, d, ds, dr, coeffs, code, buf);
}
StatusCode ownrWarpAffinePlane(const uint16_t* s, RoiSize ss, int32_t st, RoiRect sr, uint16_t* d, int32_t ds,
                               RoiRect dr, const double (*coeffs)[4], int32_t code, uint8_t* buf)
{
    return zyliWarpBilinear_16u_C1R(s, ss, st, sr, d, ds, dr, coeffs, code, buf);
}
StatusCode ownrWarpAffinePlane(const float* s, RoiSize ss, int32_t st, RoiRect sr, float* d, int32_t ds, RoiRect dr,
                               const double (*coeffs)[4], int32_t code, uint8_t* buf)
{
    return zyliWarpBilinear_32f_C1R(s, ss, st, sr, d, ds, dr, coeffs, code, buf);
}

namespace {

// The checks return at the first failure and leave *pSize unwritten.
StatusCode ownrWarpAffineGetBufSize(const VolumeSize* srcVolume, const VolumeCuboid* srcVoi,
                                    const VolumeCuboid* dstVoi, const double* coeffs, int32_t channels,
                                    int32_t code, int32_t* pSize)
{
    if (!pSize || !coeffs)
        return StatusNullPointer;
    if (ownrVolumeSizeBad(*srcVolume) || ownrCheckCuboid(*srcVoi) != StatusOk || ownrCheckCuboid(*dstVoi) != StatusOk)
        return StatusBadSize;
    if (channels != 1)
        return StatusBadChannelCount;
    if (ownrVolumeCodeBad(code))
        return StatusBadInterpolation;
    if (srcVolume->depth != 1) {
        *pSize = 0;
        return StatusOk;
    }
    // Drops the z terms and the third row just as the driver does for depth 1; the two must stay
    // alike, or the buffer would be sized for a different mapping than the one warped.
    const double plane[2][4] = {{0.0, coeffs[0], coeffs[1], coeffs[3]}, {0.0, coeffs[4], coeffs[5], coeffs[7]}};
    return zyliWarpBilinearGetBufferSize(RoiSize{srcVolume->width, srcVolume->height},
                                         RoiRect{srcVoi->x, srcVoi->y, srcVoi->width, srcVoi->height},
                                         RoiRect{dstVoi->x, dstVoi->y, dstVoi->width, dstVoi->height}, 0, plane,
                                         code, pSize);
}

}  // namespace

extern "C" ZYLIMAGE_API StatusCode zylrWarpAffineGetBufSize(VolumeSize srcVolume, VolumeCuboid srcVoi,
                                                            VolumeCuboid dstVoi, const double coeffs[3][4],
                                                            int32_t numChannels, int32_t interpolation,
                                                            int32_t* pSize)
{
    const VolumeSize size = srcVolume;
    const VolumeCuboid src = srcVoi, dst = dstVoi;
    // A null matrix has to reach the check as null, so it is flattened to 12 doubles only when
    // present.
    return ownrWarpAffineGetBufSize(&size, &src, &dst, coeffs ? &coeffs[0][0] : nullptr, numChannels,
                                    interpolation, pSize);
}
