// The affine linear warp: Init and the tile exports.
#include "zylimage.h"

#include "image/move/fill.h"
#include "image/warp/geometry.h"
#include "image/warp/linear.h"
#include "image/warp/spec.h"

#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

StatusCode ownWarpAffineLinearInit(const int64_t* srcSize, const int64_t* dstSize, int dataType,
                                    const double* coeffs, int direction, int channels, int border,
                                    const double* borderValue, int smoothEdge, int32_t tag, void* pSpec)
{
    if (!ownWarpBorderOk(border))
        return StatusBadBorderType;
    if (!pSpec || !coeffs)
        return StatusNullPointer;
    if (srcSize[0] < 1 || srcSize[1] < 1 || dstSize[0] < 1 || dstSize[1] < 1)
        return StatusBadSize;
    if (!ownWarpTypeOk(dataType))
        return StatusBadDataType;
    if (direction != 0 && direction != 1)
        return StatusBadWarpDirection;
    if (ownWarpAffineDegenerate(coeffs))
        return StatusBadMetrics;
    const int kind = border & 0xF;
    if (kind == 6 && !borderValue)
        return StatusNullPointer;
    if (channels != 1 && channels != 3 && channels != 4)
        return StatusBadChannelCount;
    if (smoothEdge != 0 && (kind == 1 || kind == 6) && border != 0xF0)
        return StatusBadMode;
    if (srcSize[0] == 1 || srcSize[1] == 1)
        return StatusBadSize;
    if (srcSize[0] >= 0x2000000 || srcSize[1] >= 0x2000000 || dstSize[0] >= 0x2000000 || dstSize[1] >= 0x2000000)
        return StatusSizeOverflow;

    char* const base = static_cast<char*>(pSpec);
    char* const var = base + kWarpFixedBytes;
    std::memset(base, 0, size_t(kWarpFixedBytes));
    WarpSpec s;
    std::memset(&s, 0, sizeof s);
    s.status = StatusOk;

    const int64_t sw = srcSize[0], sh = srcSize[1], dw = dstSize[0], dh = dstSize[1];
    const int64_t srcRect[4] = {0, 0, sw - 1, sh - 1};
    const int64_t dstRect[4] = {0, 0, dw - 1, dh - 1};
    WarpRightAngleInfo info;
    std::memset(&info, 0, sizeof info);
    const int shift = ownWarpAffineRightAngleInfo(coeffs, direction, srcRect, dstRect, &info, border);
    double F[6] = {0, 0, 0, 0, 0, 0};
    if (shift != 0) {
        std::memcpy(var, &info, sizeof info);
        s.shiftInfo = reinterpret_cast<const WarpRightAngleInfo*>(var);
        if (shift < 0)
            s.status = StatusWarnNoIntersection;
    } else {
        double G[6] = {0, 0, 0, 0, 0, 0};
        if (direction == 0) {
            std::memcpy(F, coeffs, sizeof F);
            ownAffineInvert(F, G);
        } else {
            std::memcpy(G, coeffs, sizeof G);
            ownAffineInvert(G, F);
        }
        double quad[8];
        ownAffineRectToQuad(F, srcRect, quad);
        const int32_t cv = ownCheckQuadConvex(quad);
        if (cv == -5 || cv == -4)
            return StatusBadMetrics;
        int32_t cf = -1, cl = -2;
        int32_t f = 0, l = 0;
        WarpRowSpans* table = reinterpret_cast<WarpRowSpans*>(var);
        if (ownWarpQuadRegion(quad, dstRect, ownQuadOrientation(quad), table, &f, &l)) {
            cf = f, cl = l;
        } else if (kind != 1 && kind != 6) {
            s.status = StatusWarnNoIntersection;
        }
        const WarpRowSpans* covered = table;
        if (kind == 6) {
            const double r[4] = {-1.0, -1.0, double(sw), double(sh)};
            double oq[8];
            ownWarpAffineCorners(F, r, oq);
            const int32_t c2 = ownCheckQuadConvex(oq);
            if (c2 == -5 || c2 == -4)
                return StatusBadMetrics;
            WarpRowSpans* outer = reinterpret_cast<WarpRowSpans*>(var + 8 * (int64_t(cl) - cf + 1));
            int32_t of = -1, ol = -2;
            if (ownWarpQuadRegion(oq, dstRect, ownQuadOrientation(oq), outer, &f, &l))
                of = f, ol = l;
            if (cf <= cl && of <= ol) {
                covered += std::max(0, of - cf);
                const int32_t nf = std::max(cf, of), nl = std::min(cl, ol);
                cf = nf, cl = nl;
            }
            s.outerSpans = outer;
            s.outerFirstRow = of;
            s.outerLastRow = ol;
        }
        std::memcpy(s.coeffs, G, sizeof G);
        s.coveredSpans = covered;
        s.coveredFirstRow = cf;
        s.coveredLastRow = cl;
    }
    s.id = tag;
    s.srcSize[0] = int32_t(sw), s.srcSize[1] = int32_t(sh);
    s.srcRoi[0] = 0, s.srcRoi[1] = 0, s.srcRoi[2] = int32_t(sw), s.srcRoi[3] = int32_t(sh);
    s.dstSize[0] = int32_t(dw), s.dstSize[1] = int32_t(dh);
    s.direction = direction;
    s.warpKind = 0;
    s.dataType = dataType;
    s.interpolation = 2;
    s.numChannels = channels;
    s.border = border;
    s.smoothEdge = smoothEdge;
    if (smoothEdge != 0) {
        ownAffineRectToQuad(F, srcRect, s.edgeQuad);
        s.edgeQuadOrientation = ownQuadOrientation(s.edgeQuad);
    }
    if (kind == 6)
        for (int i = 0; i < channels; ++i)
            s.borderValue[i] = borderValue[i];
    std::memcpy(base, &s, sizeof s);
    return s.status;
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineLinearInit(RoiSize srcSize, RoiSize dstSize, int dataType,
                                                            const double* coeffs, int direction, int numChannels,
                                                            int borderType, const double* pBorderValue,
                                                            int smoothEdge, WarpSpec* pSpec)
{
    const int64_t s[2] = {srcSize.width, srcSize.height}, d[2] = {dstSize.width, dstSize.height};
    return ownWarpAffineLinearInit(s, d, dataType, coeffs, direction, numChannels, borderType, pBorderValue,
                                   smoothEdge, kWarpTag, pSpec);
}

extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineLinearInit_L(RoiSizeL srcSize, RoiSizeL dstSize, int dataType,
                                                              const double* coeffs, int direction, int numChannels,
                                                              int borderType, const double* pBorderValue,
                                                              int smoothEdge, WarpSpec* pSpec)
{
    const int64_t s[2] = {srcSize.width, srcSize.height}, d[2] = {dstSize.width, dstSize.height};
    return ownWarpAffineLinearInit(s, d, dataType, coeffs, direction, numChannels, borderType, pBorderValue,
                                   smoothEdge, kWarpTagL, pSpec);
}

// ---- tile calls -------------------------------------------------------------

namespace {

template <class T>
constexpr int kWarpDataType = std::is_same_v<T, uint8_t> ? 1 : std::is_same_v<T, uint16_t> ? 5
                              : std::is_same_v<T, int16_t>                                 ? 7
                              : std::is_same_v<T, float>                                   ? 13
                                                                                           : 19;

// The border value in the element type: integers by the current rounding
// mode, saturated (NaN to the type's smallest value for 16s, to 0 for the
// unsigned types); floats rounded to single precision.
template <class T>
T ownWarpBorderElem(double v)
{
    if constexpr (std::is_integral_v<T>) {
        const double r = std::nearbyint(v);
        if (std::isnan(r))
            return std::numeric_limits<T>::min();
        if (r <= double(std::numeric_limits<T>::min()))
            return std::numeric_limits<T>::min();
        if (r >= double(std::numeric_limits<T>::max()))
            return std::numeric_limits<T>::max();
        return T(r);
    } else {
        return T(v);
    }
}

template <class T, int C>
StatusCode ownWarpAffineLinearDriver(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, const int64_t* off,
                                      int64_t* size, const void* pSpec, const void* pBuffer)
{
    if (!pSrc || !pDst || !pSpec || !pBuffer)
        return StatusNullPointer;
    if ((size[0] == 0 && size[1] >= 0) || (size[0] > 0 && size[1] == 0))
        return StatusWarnNoOperation;
    const WarpSpec s = ownWarpSpecLoad(pSpec);
    if (s.interpolation != 2 || s.warpKind != 0 || s.dataType != kWarpDataType<T> || s.numChannels != C)
        return StatusBadContext;
    if (size[0] < 1 || size[1] < 1)
        return StatusBadSize;
    if (sizeof(T) > 1 && (srcStep % int64_t(sizeof(T)) != 0 || dstStep % int64_t(sizeof(T)) != 0))
        return StatusBadStep;
    if (off[0] < 0 || off[1] < 0 || off[0] >= s.dstSize[0] || off[1] >= s.dstSize[1])
        return StatusOutOfRange;
    bool clipped = false;
    if (size[0] > s.dstSize[0] - off[0])
        size[0] = s.dstSize[0] - off[0], clipped = true;
    if (size[1] > s.dstSize[1] - off[1])
        size[1] = s.dstSize[1] - off[1], clipped = true;
    if (s.status != 0)
        return s.status;
    if (!ownWarpBorderOk(s.border))
        return StatusBadBorderType;
    T value[C];
    for (int i = 0; i < C; ++i)
        value[i] = ownWarpBorderElem<T>(s.borderValue[i]);
    if ((s.border & 0xF) == 6 && !s.shiftInfo)
        ownSetRegion(value, int32_t(C * sizeof(T)), pDst, dstStep, size[0], size[1]);
    const StatusCode st = ownWarpAffineLinearProcess<T, C>(pSrc, srcStep, pDst, dstStep, off, size, s, value);
    // Only the float warp passes on its process status (a 30 when the
    // in-memory rows wrote nothing).
    if (std::is_same_v<T, float> && st != StatusOk)
        return st;
    return clipped ? StatusWarnSizeReduced : StatusOk;
}

template <class T, int C>
StatusCode ownWarpAffineLinearEntry(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, int64_t ox,
                                     int64_t oy, int64_t w, int64_t h, const WarpSpec* pSpec, const void* pBuffer,
                                     int32_t tag)
{
    if (pSpec && ownWarpSpecId(pSpec) != tag)
        return StatusBadContext;
    const int64_t off[2] = {ox, oy};
    int64_t size[2] = {w, h};
    return ownWarpAffineLinearDriver<T, C>(pSrc, srcStep, pDst, dstStep, off, size, pSpec, pBuffer);
}

} // namespace

#define ZYL_WARP_LINEAR_EXPORTS(N, T, C)                                                                         \
    extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineLinear_##N##_C##C##R(                                       \
        const T* pSrc, int srcStep, T* pDst, int dstStep, RoiPoint dstRoiOffset, RoiSize dstRoiSize,              \
        const WarpSpec* pSpec, uint8_t* pBuffer)                                                                  \
    {                                                                                                            \
        return ownWarpAffineLinearEntry<T, C>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,      \
                                              dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTag);    \
    }                                                                                                            \
    extern "C" ZYLIMAGE_API StatusCode zyliWarpAffineLinear_##N##_C##C##R_L(                                     \
        const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize,    \
        const WarpSpec* pSpec, uint8_t* pBuffer)                                                                  \
    {                                                                                                            \
        return ownWarpAffineLinearEntry<T, C>(pSrc, srcStep, pDst, dstStep, dstRoiOffset.x, dstRoiOffset.y,      \
                                              dstRoiSize.width, dstRoiSize.height, pSpec, pBuffer, kWarpTagL);   \
    }

ZYL_WARP_LINEAR_EXPORTS(8u, uint8_t, 1)
ZYL_WARP_LINEAR_EXPORTS(8u, uint8_t, 3)
ZYL_WARP_LINEAR_EXPORTS(8u, uint8_t, 4)
ZYL_WARP_LINEAR_EXPORTS(32f, float, 1)
ZYL_WARP_LINEAR_EXPORTS(32f, float, 3)
ZYL_WARP_LINEAR_EXPORTS(32f, float, 4)
ZYL_WARP_LINEAR_EXPORTS(64f, double, 1)
ZYL_WARP_LINEAR_EXPORTS(64f, double, 3)
ZYL_WARP_LINEAR_EXPORTS(64f, double, 4)
