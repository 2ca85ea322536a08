// Standard Hough lines: every nonzero pixel votes once per angle into the
// rho bin it falls in (fixed-point direction tables with ten fraction
// bits); cells that exceed the threshold and are local maxima of the
// (angle, bin) grid are kept, the strongest first. Only three angle rows of
// votes exist at a time. The region form searches a rectangle of the
// (rho, theta) plane.
#include "zylvision.h"

#include "signal/fp/fpcontrol.h"
#include "signal/scalar/scalar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

constexpr double kHoughPi = 3.14159; // the angles stop here, not at pi

struct HoughGrid {
    int64_t t;   // angles 0 to t
    int64_t r;   // rho bins
    int64_t off; // bin of rho 0
};

// The grid of the steps; false for steps whose grid no buffer could hold.
// The grid fixes the buffer's layout, so it is measured in the default
// rounding whatever mode the caller runs in: the size query and the
// detectors then agree under any mode.
bool ownHoughGrid(RoiSize roi, PolarPoint32f delta, HoughGrid& g)
{
    const RoundModeGuard nearest(kMxcsrRoundNearest);
    const double t = std::trunc(kHoughPi / double(delta.theta));
    const double r = std::trunc(double(float(2 * (int64_t(roi.width) + roi.height) + 1) / delta.rho));
    // Fixed-point votes of 2^21 bins and more would leave int32.
    if (!(t < 1073741824.0) || !(r < 2097152.0))
        return false;
    g.t = int64_t(t);
    g.r = int64_t(r);
    g.off = (g.r - 1) / 2;
    return true;
}

// Table entries of a buffer that need no alignment.
typedef int32_t UnalignedI32 __attribute__((aligned(1)));

struct HoughRecord {
    int32_t bin, angle, votes, unused;
};

inline int64_t ownAlignUp(int64_t v, int64_t n)
{
    return (v + n - 1) / n * n;
}

// The work areas, carved from the buffer in the order the size covers:
// three vote rows (four guard bins below bin 0 and one above bin R - 1),
// the candidate list, the direction tables and the row point lists.
struct HoughAreas {
    int32_t* rows[3];
    HoughRecord* list;
    UnalignedI32 *cosTab, *sinTab;
    uint8_t* lists;
    int64_t listStride;
};

HoughAreas ownHoughCarve(uint8_t* buf, const HoughGrid& g, int64_t m, int64_t w)
{
    HoughAreas a;
    const uintptr_t base = reinterpret_cast<uintptr_t>(buf);
    const int64_t rowBytes = ownAlignUp(4 * (g.r + 5), 32);
    uintptr_t p = (base + 31) & ~uintptr_t(31);
    for (int k = 0; k < 3; ++k)
        a.rows[k] = reinterpret_cast<int32_t*>(p + uintptr_t(k * rowBytes)) + 4;
    const uintptr_t listAt = (base + uintptr_t(12 * g.r + 176) + 31) & ~uintptr_t(31);
    a.list = reinterpret_cast<HoughRecord*>(listAt);
    std::memset(buf, 0, size_t(12 * g.r + 176));
    std::memset(a.list, 0, size_t(16 * m));
    const uintptr_t tabs = base + uintptr_t(12 * g.r + 176 + 16 * m + 32);
    a.cosTab = reinterpret_cast<UnalignedI32*>(tabs);
    a.sinTab = a.cosTab + (g.t + 1);
    a.lists = reinterpret_cast<uint8_t*>((tabs + uintptr_t(8 * (g.t + 1)) + 15) & ~uintptr_t(15));
    a.listStride = (4 * (w + 4) + 15) / 16 * 16;
    return a;
}

// Checks 2 to 6, shared by both detectors.
StatusCode ownHoughCheck(int32_t srcStep, RoiSize roi, PolarPoint32f delta, int32_t threshold, int32_t m)
{
    if (srcStep < 1)
        return StatusBadStep;
    if (roi.width < 1 || roi.height < 1 || m < 1)
        return StatusBadSize;
    // A NaN step is refused with the others.
    if (!(delta.rho > 0))
        return StatusBadArgument;
    if (!(delta.theta > 0) || delta.rho > float(int64_t(roi.width) + roi.height))
        return StatusBadArgument;
    if (double(delta.theta) > kHoughPi || threshold < 1)
        return StatusBadArgument;
    // Steps so small that the grid outgrows every buffer.
    HoughGrid g{};
    if (!ownHoughGrid(roi, delta, g))
        return StatusBadArgument;
    return StatusOk;
}

struct HoughRange {
    bool on;
    float thMin, thMax;
    int64_t blo, bhi;
};

StatusCode ownHoughRun(const uint8_t* pSrc, int32_t srcStep, RoiSize roi, PolarPoint32f delta, int32_t threshold,
                       PolarPoint32f* pLine, int32_t maxLineCount, int32_t* pLineCount, uint8_t* pBuffer,
                       const HoughRange& range)
{
    HoughGrid g{};
    ownHoughGrid(roi, delta, g);
    const int64_t w = roi.width, h = roi.height, m = maxLineCount;
    HoughAreas a = ownHoughCarve(pBuffer, g, m, w);
    // Direction tables: cos and sin over the rho step, ten fraction bits.
    const double k = double(1.0f / delta.rho) * 1024.0;
    float ang = 0.0f;
    for (int64_t i = 0; i <= g.t; ++i) {
        a.cosTab[i] = int32_t(ownsCosAnyArg_64f(double(ang)) * k);
        a.sinTab[i] = int32_t(ownsSinAnyArg_64f(double(ang)) * k);
        ang = ang + delta.theta;
    }
    for (int64_t y = 0; y < h; ++y) {
        const uint8_t* row = pSrc + y * srcStep;
        int32_t* l = reinterpret_cast<int32_t*>(a.lists + y * a.listStride);
        int32_t n = 0;
        for (int64_t x = 0; x < w; ++x)
            if (row[x])
                l[4 + n++] = int32_t(x);
        l[0] = n;
    }
    int64_t lo[3], hi[3];
    auto inRange = [&](int64_t i) {
        if (!range.on)
            return true;
        const float t = float(i) * delta.theta;
        return range.thMin <= t && t <= range.thMax;
    };
    auto vote = [&](int64_t i, int slot) {
        int32_t* acc = a.rows[slot];
        std::memset(acc - 4, 0, size_t(4 * (g.r + 5)));
        lo[slot] = g.r - 1;
        hi[slot] = 0;
        if (!inRange(i))
            return;
        const int32_t ct = a.cosTab[i], st = a.sinTab[i];
        for (int64_t y = 0; y < h; ++y) {
            const int32_t* l = reinterpret_cast<const int32_t*>(a.lists + y * a.listStride);
            const int32_t n = l[0];
            if (!n)
                continue;
            const float ys = float(y) * float(st);
            const int64_t yi = int64_t(y) * st + 512;
            int32_t j = 0;
#if defined(__AVX2__)
            if (!range.on) {
                // Eight points a step; the conversion rounds by the caller's
                // mode, as a scalar conversion would.
                const __m256 vc = _mm256_set1_ps(float(ct)), vy = _mm256_set1_ps(ys);
                const __m256i half = _mm256_set1_epi32(512), vo = _mm256_set1_epi32(int32_t(g.off));
                for (; j + 8 <= n; j += 8) {
                    const __m256 xs = _mm256_cvtepi32_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(l + 4 + j)));
                    const __m256i v = _mm256_cvtps_epi32(_mm256_add_ps(_mm256_mul_ps(xs, vc), vy));
                    alignas(32) int32_t bins[8];
                    _mm256_store_si256(reinterpret_cast<__m256i*>(bins),
                                       _mm256_add_epi32(_mm256_srai_epi32(_mm256_add_epi32(v, half), 10), vo));
                    for (int q = 0; q < 8; ++q) {
                        const int64_t bin = bins[q];
                        if (bin < -4 || bin > g.r)
                            continue;
                        ++acc[bin];
                    }
                }
            }
#endif
            for (; j < n; ++j) {
                const int32_t x = l[4 + j];
                int64_t bin;
                if (!range.on)
                    bin = ((int64_t(std::lrint(float(x) * float(ct) + ys)) + 512) >> 10) + g.off;
                else {
                    bin = ((int64_t(ct) * x + yi) >> 10) + g.off;
                    if (bin < range.blo || bin > range.bhi)
                        continue;
                }
                // Rounding can reach one bin beyond either end; those land
                // in the guards and are never reported.
                if (bin < -4 || bin > g.r)
                    continue;
                ++acc[bin];
            }
        }
        // Peaks need votes, so examining every bin of a voted angle finds
        // the same ones as examining the voted span.
        lo[slot] = 0;
        hi[slot] = g.r - 1;
    };
    int64_t held = 0;
    bool full = false;
    auto peaks = [&](int64_t c, int cs, int ps, int ns) {
        if (!inRange(c))
            return;
        const int32_t *cur = a.rows[cs], *prev = a.rows[ps], *next = a.rows[ns];
        int64_t b0 = lo[cs];
        b0 = b0 < 0 ? -((-b0) / 4 * 4) : b0 / 4 * 4;
        b0 = std::max<int64_t>(b0, 0);
        const int64_t b1 = std::min(hi[cs], g.r - 1);
        for (int64_t b = b0; b <= b1; ++b) {
            const int32_t v = cur[b];
            const int32_t right = b + 1 < g.r ? cur[b + 1] : 0;
            if (!(v > threshold && v > cur[b - 1] && v >= right && v > prev[b] && v >= next[b]))
                continue;
            if (held == m)
                full = true;
            else
                ++held;
            int64_t j = 0;
            while (j < m && a.list[j].votes >= v)
                ++j;
            if (j == m)
                continue;
            std::memmove(&a.list[j + 1], &a.list[j], size_t(16 * (m - 1 - j)));
            a.list[j] = HoughRecord{int32_t(b), int32_t(c), v, 0};
        }
    };
    for (int64_t i = 0; i <= g.t; ++i) {
        vote(i, int(i % 3));
        if (i >= 1)
            peaks(i - 1, int((i - 1) % 3), int((i + 1) % 3), int(i % 3));
    }
    {
        const int zs = int((g.t + 1) % 3);
        std::memset(a.rows[zs] - 4, 0, size_t(4 * (g.r + 5)));
        lo[zs] = g.r - 1;
        hi[zs] = 0;
        peaks(g.t, int(g.t % 3), int((g.t + 2) % 3), zs);
    }
    for (int64_t j = 0; j < held; ++j) {
        pLine[j].rho = float(a.list[j].bin - g.off) * delta.rho;
        pLine[j].theta = float(a.list[j].angle) * delta.theta;
    }
    *pLineCount = int32_t(held);
    return full ? StatusWarnDstFull : StatusOk;
}

} // namespace

extern "C" {

ZYLVISION_API StatusCode zyliHoughLineGetSize_8u_C1R(RoiSize roiSize, PolarPoint32f delta, int32_t maxLineCount, int32_t* pBufSize)
{
    if (!pBufSize)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    if (!(delta.rho > 0) || !(delta.theta > 0))
        return StatusBadArgument;
    HoughGrid g{};
    if (!ownHoughGrid(roiSize, delta, g))
        return StatusSizeOverflow;
    const double s = (4.0 * roiSize.width + 64) * roiSize.height + 16.0 * maxLineCount + 8.0 * double(g.t) +
                     16.0 * double(g.r + 4) + 232;
    // A size that would wrap is refused rather than handed out.
    if (s > 2147483647.0 || s < 0)
        return StatusSizeOverflow;
    *pBufSize = int32_t(s);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliHoughLine_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, PolarPoint32f delta, int32_t threshold, PolarPoint32f* pLine, int32_t maxLineCount, int32_t* pLineCount, uint8_t* pBuffer)
{
    if (!pSrc || !pLine || !pLineCount || !pBuffer)
        return StatusNullPointer;
    const StatusCode st = ownHoughCheck(srcStep, roiSize, delta, threshold, maxLineCount);
    if (st != StatusOk)
        return st;
    return ownHoughRun(pSrc, srcStep, roiSize, delta, threshold, pLine, maxLineCount, pLineCount, pBuffer,
                       HoughRange{false, 0, 0, 0, 0});
}

ZYLVISION_API StatusCode zyliHoughLine_Region_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, PolarPoint32f* pLine, PolarPoint32f* dstRoi, int32_t maxLineCount, int32_t* pLineCount, PolarPoint32f delta, int32_t threshold, uint8_t* pBuffer)
{
    if (!pSrc || !pLine || !pLineCount || !pBuffer || !dstRoi)
        return StatusNullPointer;
    const StatusCode st = ownHoughCheck(srcStep, roiSize, delta, threshold, maxLineCount);
    if (st != StatusOk)
        return st;
    if (!(dstRoi[1].theta >= dstRoi[0].theta) || !(dstRoi[1].rho >= dstRoi[0].rho)) {
        *pLineCount = 0;
        return StatusBadRange;
    }
    for (int k = 0; k < 2; ++k) {
        const float v = dstRoi[k].theta;
        dstRoi[k].theta = double(v) < kHoughPi ? std::max(v, 0.0f) : float(kHoughPi);
    }
    HoughGrid g{};
    ownHoughGrid(roiSize, delta, g);
    const float inv = 1.0f / delta.rho, off = float(g.off);
    const float flo = std::fma(dstRoi[0].rho, inv, off), fhi = std::fma(dstRoi[1].rho, inv, off);
    // Corners far outside the grid keep their side of it.
    auto toBin = [](float f) { return f >= 4e9f ? int64_t(4e9) : f <= -4e9f ? int64_t(-4e9) : int64_t(f); };
    return ownHoughRun(pSrc, srcStep, roiSize, delta, threshold, pLine, maxLineCount, pLineCount, pBuffer,
                       HoughRange{true, dstRoi[0].theta, dstRoi[1].theta, toBin(flo), toBin(fhi)});
}

} // extern "C"
