// Probabilistic Hough segments: feature points are drawn in a fixed
// pseudo-random order; a drawn point votes at every angle, and once one of
// its cells holds the threshold the line through it is followed both ways
// across the image, bridging short gaps. The pixels of a followed line are
// taken out of play. The work runs with single-precision rounding toward
// zero, as the walk's fixed-point steps are defined by it.
#include "zylvision.h"

#include "signal/fp/fpcontrol.h"
#include "signal/scalar/scalar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr double kHoughPi = 3.14159;

// Measured in the default rounding whatever the caller's mode, so that the
// sizes reported and the layout the detector uses agree.
bool ownProbGrid(RoiSize roi, float rhoStep, float thetaStep, int64_t& t, int64_t& r)
{
    const RoundModeGuard nearest(kMxcsrRoundNearest);
    const double tt = std::trunc(kHoughPi / double(thetaStep));
    const double rr = std::trunc(double(float(2 * (int64_t(roi.width) + roi.height) + 1) / rhoStep));
    if (!(tt < 1073741824.0) || !(rr < 1073741824.0) || !(tt >= 0) || !(rr >= 0))
        return false;
    t = int64_t(tt);
    r = int64_t(rr);
    return true;
}

// Puts the rounding field of the caller back (only that field, as set).
struct RoundTowardZero {
    uint32_t saved = ownsSetRoundMode(0x6000);
    ~RoundTowardZero() { ownsSetRoundMode(saved & 0x6000); }
};

// Cells of a buffer that need no alignment.
typedef int32_t UnalignedI32 __attribute__((aligned(1)));

// The walk's stepping: one axis by whole pixels, the other in 16.16 fixed
// point, both held in 16.16.
struct Walk {
    int64_t dx, dy;
};

} // namespace

extern "C" {

ZYLVISION_API StatusCode zyliHoughProbLineGetSize_8u_C1R(RoiSize roiSize, PolarPoint32f delta, int32_t* pSpecSize, int32_t* pBufSize)
{
    if (!pSpecSize || !pBufSize)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    if (!(delta.rho > 0) || !(delta.theta > 0))
        return StatusBadArgument;
    int64_t t, r;
    if (!ownProbGrid(roiSize, delta.rho, delta.theta, t, r))
        return StatusSizeOverflow;
    const int64_t w = roiSize.width, h = roiSize.height;
    const int64_t spec = 8 * t + 20, buf = 4 * (w * h + (t + 1) * r) + h * ((w >> 3) + 1);
    // Sizes that would wrap are refused rather than handed out.
    if (spec > 0x7FFFFFFF || buf > 0x7FFFFFFF)
        return StatusSizeOverflow;
    *pSpecSize = int32_t(spec);
    *pBufSize = int32_t(buf);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliHoughProbLineInit_8u32f_C1R(RoiSize roiSize, PolarPoint32f delta, int32_t hint, uint8_t* pSpec)
{
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    if (!(delta.rho > 0) || !(delta.theta > 0))
        return StatusBadArgument;
    if (!pSpec)
        return StatusNullPointer;
    int64_t t, r;
    if (!ownProbGrid(roiSize, delta.rho, delta.theta, t, r))
        return StatusBadArgument;
    std::memcpy(pSpec, &delta.rho, 4);
    std::memcpy(pSpec + 4, &delta.theta, 4);
    std::memcpy(pSpec + 8, &hint, 4);
    const double inv = double(1.0f / delta.rho);
    float a = 0.0f;
    for (int64_t i = 0; i <= t; ++i) {
        const float c = float(ownsCosAnyArg_64f(double(a)) * inv), s = float(ownsSinAnyArg_64f(double(a)) * inv);
        std::memcpy(pSpec + 12 + 8 * i, &c, 4);
        std::memcpy(pSpec + 16 + 8 * i, &s, 4);
        a = a + delta.theta;
    }
    return StatusOk;
}

ZYLVISION_API StatusCode zyliHoughProbLine_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t threshold, int32_t lineLength, int32_t lineGap, LineSegment32s* pLine, int32_t maxLineCount, int32_t* pLineCount, uint8_t* pBuffer, const HoughProbLineSpec* pSpec)
{
    if (!pSrc || !pLine || !pLineCount || !pBuffer || !pSpec)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    if (lineLength < 0 || lineGap < 0 || threshold < 1)
        return StatusBadArgument;
    // Coordinates are kept in 16 bits, and the steps must leave a grid.
    if (roiSize.width > 65535 || roiSize.height > 65535)
        return StatusBadSize;
    const uint8_t* sp = reinterpret_cast<const uint8_t*>(pSpec);
    float rhoStep, thetaStep;
    std::memcpy(&rhoStep, sp, 4);
    std::memcpy(&thetaStep, sp + 4, 4);
    int64_t T, R;
    if (!(rhoStep > 0) || !(thetaStep > 0) || !ownProbGrid(roiSize, rhoStep, thetaStep, T, R) || R < 1)
        return StatusBadArgument;
    const int64_t off = (R - 1) / 2, w = roiSize.width, h = roiSize.height;
    *pLineCount = 0;
    RoundTowardZero rz;
    UnalignedI32* acc = reinterpret_cast<UnalignedI32*>(pBuffer);
    uint8_t* mask = pBuffer + 4 * (T + 1) * R;
    const int64_t ms = (w >> 3) + 1;
    uint16_t* pts = reinterpret_cast<uint16_t*>(mask + h * ms);
    std::memset(mask, 0, size_t(h * ms));
    int64_t n = 0;
    for (int64_t y = 0; y < h; ++y) {
        const uint8_t* row = pSrc + y * srcStep;
        for (int64_t x = 0; x < w; ++x)
            if (row[x]) {
                uint16_t p[2] = {uint16_t(x), uint16_t(y)};
                std::memcpy(pts + 2 * n, p, 4);
                ++n;
                mask[y * ms + (x >> 3)] |= uint8_t(1u << (x & 7));
            }
    }
    std::memset(acc, 0, size_t(4 * (T + 1) * R));
    auto bit = [&](int64_t x, int64_t y) { return (mask[y * ms + (x >> 3)] >> (x & 7)) & 1; };
    auto clearBit = [&](int64_t x, int64_t y) { mask[y * ms + (x >> 3)] &= uint8_t(~(1u << (x & 7))); };
    auto pair = [&](int64_t i, float& c, float& s) {
        std::memcpy(&c, sp + 12 + 8 * i, 4);
        std::memcpy(&s, sp + 16 + 8 * i, 4);
    };
    // A vote one bin beyond either end is kept in the grid's end bins.
    auto binOf = [&](int64_t x, int64_t y, int64_t i) {
        float c, s;
        pair(i, c, s);
        const float v = std::fma(float(x), c, float(y) * s);
        const int64_t b = (std::fabs(v) < 2147483648.0f ? int64_t(int32_t(v)) : 0) + off;
        return std::clamp<int64_t>(b, 0, R - 1);
    };
    uint64_t state = ~uint64_t(0);
    int32_t written = 0;
    while (n > 0) {
        state = 4164903690ull * (state & 0xFFFFFFFFull) + (state >> 32);
        const uint32_t idx = uint32_t(state) % uint32_t(n);
        uint16_t p[2];
        std::memcpy(p, pts + 2 * idx, 4);
        std::memcpy(pts + 2 * idx, pts + 2 * (n - 1), 4);
        const int64_t x0 = p[0], y0 = p[1];
        if (!bit(x0, y0)) {
            --n;
            continue;
        }
        int32_t best = 0;
        int64_t bestAngle = 0;
        for (int64_t i = 0; i <= T; ++i) {
            const int32_t v = acc[i * R + binOf(x0, y0, i)] += 1;
            if (v > best) {
                best = v;
                bestAngle = i;
            }
        }
        if (best < threshold) {
            --n;
            continue;
        }
        float c, s;
        pair(bestAngle, c, s);
        Walk st;
        int64_t xs, ys;
        if (std::fabs(s) > std::fabs(c)) {
            st.dx = (s < 0 ? 1 : -1) * 65536;
            st.dy = int64_t(int32_t(c * 65536.0f / std::fabs(s)));
            xs = x0 * 65536;
            ys = y0 * 65536 + 32768;
        } else {
            st.dy = (c > 0 ? 1 : -1) * 65536;
            st.dx = int64_t(int32_t(s * -65536.0f / std::fabs(c)));
            xs = x0 * 65536 + 32768;
            ys = y0 * 65536;
        }
        int64_t ends[2][2];
        for (int k = 0; k < 2; ++k) {
            const int64_t sx = k ? -st.dx : st.dx, sy = k ? -st.dy : st.dy;
            int64_t xf = xs, yf = ys, g = 0;
            ends[k][0] = x0;
            ends[k][1] = y0;
            for (;;) {
                const int64_t px = xf >> 16, py = yf >> 16;
                if (px < 0 || px >= w || py < 0 || py >= h)
                    break;
                if (bit(px, py)) {
                    ends[k][0] = px;
                    ends[k][1] = py;
                    g = 0;
                } else if (g >= lineGap)
                    break;
                else
                    ++g;
                xf += sx;
                yf += sy;
            }
        }
        const bool longEnough =
            std::max(std::abs(ends[0][0] - ends[1][0]), std::abs(ends[0][1] - ends[1][1])) >= lineLength;
        int64_t cleared = 0;
        for (int k = 0; k < 2; ++k) {
            const int64_t sx = k ? -st.dx : st.dx, sy = k ? -st.dy : st.dy;
            int64_t xf = xs, yf = ys;
            for (;;) {
                const int64_t px = xf >> 16, py = yf >> 16;
                if (bit(px, py)) {
                    clearBit(px, py);
                    ++cleared;
                }
                if (px == ends[k][0] && py == ends[k][1])
                    break;
                xf += sx;
                yf += sy;
            }
        }
        if (longEnough) {
            // The cells of the chosen point give back one vote for every
            // pixel the segment took out of play.
            for (int64_t i = 0; i <= T; ++i)
                acc[i * R + binOf(x0, y0, i)] -= int32_t(cleared);
            if (written >= maxLineCount)
                return StatusWarnDstFull;
            pLine[written] = LineSegment32s{int32_t(ends[0][0]), int32_t(ends[0][1]), int32_t(ends[1][0]),
                                            int32_t(ends[1][1])};
            *pLineCount = ++written;
        }
        --n;
    }
    return StatusOk;
}

} // extern "C"
