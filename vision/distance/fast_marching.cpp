// Eikonal distances by sweeping: a first pass down the image assigns every
// pixel, then upward and downward sweeps alternate until one changes
// nothing. Row flags and four re-examination bits per pixel (kept in the
// caller's buffer) confine the later sweeps to pixels whose neighbours
// changed.
#include "zylvision.h"

#include "vision/frame/frame.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

const float kUnreached = std::bit_cast<float>(0x497423F0u); // 999999
const float kMark = std::bit_cast<float>(0xAEDBE6FFu);      // -1e-10
const float kBandSlack = std::bit_cast<float>(0x3727C5ACu); // 1e-5

inline int64_t width32(int w)
{
    return (int64_t(w) + 31) & ~int64_t(31);
}

// The two-sided update from a vertical and a horizontal neighbour.
inline float eikonal(float a, float b)
{
    const float d = a - b;
    if (std::fabs(d) >= 1.0f)
        return std::min(a, b) + 1.0f;
    return (a + b + std::sqrt(std::fma(-d, d, 2.0f))) * 0.5f;
}

// Bits of the re-examination map: left-to-right and right-to-left parts of a
// downward and of an upward sweep.
constexpr uint8_t kDownL = 1, kDownR = 2, kUpL = 4, kUpR = 8;

template <bool kBand>
struct Marcher {
    const uint8_t* s;
    int32_t ss;
    float* d;
    int32_t ds;
    int w, h;
    uint8_t* map;
    int64_t mstride;
    uint8_t* flags;
    float limit; // band mode: candidates below it are rejected

    float* row(int y) const { return owncvRow(d, ds, y); }
    const uint8_t* srow(int y) const { return owncvRow(s, ss, y); }
    uint8_t* mrow(int y) const { return map + (int64_t(y) + 1) * mstride; }
    uint8_t& flag(int y) const { return flags[y + 1]; }

    // Object pixels: a one-sided step from v and the two-sided update;
    // the band mode first raises negative neighbours to 0.
    static float objOne(float v)
    {
        if constexpr (kBand)
            return v > 0 ? v + 1.0f : 1.0f;
        else
            return v + 1.0f;
    }
    static float objTwo(float a, float b)
    {
        if constexpr (kBand)
            return eikonal(std::max(a, 0.0f), std::max(b, 0.0f));
        else
            return eikonal(a, b);
    }

    enum Kind { kNone, kIsMark, kCand };
    struct Bg {
        Kind kind;
        float v;
    };

    // Background pixels in the band mode: the boundary mark next to an
    // object, else a negative distance from the marked pixels.
    Bg background(float a, float b, bool one) const
    {
        if (a > 0 || (!one && b > 0))
            return {kIsMark, kMark};
        if (!(a < 0) && (one || !(b < 0)))
            return {kNone, 0};
        float c;
        if (one)
            c = a - 1.0f;
        else if (a == 0 || b == 0)
            c = std::min(a, b) - 1.0f;
        else {
            const float dd = a - b;
            c = std::fabs(dd) >= 1.0f ? std::max(a, b) - 1.0f : (a + b - std::sqrt(2.0f - dd * dd)) * 0.5f;
        }
        if (c < limit)
            return {kNone, 0};
        return {kCand, c};
    }

    // The assigning parts of the first passes.
    void assign(float& t, bool zero, float a, float b, bool one) const
    {
        if (!zero) {
            t = one ? objOne(a) : objTwo(a, b);
            return;
        }
        if constexpr (kBand) {
            const Bg g = background(a, b, one);
            t = g.kind == kNone ? 0.0f : g.v;
        } else
            t = 0;
    }

    // Everywhere else: tells whether the pixel changed. A boundary mark
    // counts as a change only in the first upward pass.
    bool relax(float& t, bool zero, float a, float b, bool one, bool markCounts) const
    {
        if (!zero) {
            const float c = one ? objOne(a) : objTwo(a, b);
            if (c < t) {
                t = c;
                return true;
            }
            return false;
        }
        if constexpr (kBand) {
            const Bg g = background(a, b, one);
            if (g.kind == kIsMark) {
                t = kMark;
                return markCounts;
            }
            if (g.kind == kCand && (t == 0 || t < g.v)) {
                t = g.v;
                return true;
            }
        }
        return false;
    }

    void firstRow() const
    {
        float* t = row(0);
        const uint8_t* sr = srow(0);
        t[0] = sr[0] == 0 ? 0.0f : kUnreached;
        for (int x = 1; x < w; ++x)
            assign(t[x], sr[x] == 0, t[x - 1], 0, true);
        for (int x = w - 2; x >= 0; --x)
            relax(t[x], sr[x] == 0, t[x + 1], 0, true, false);
        flag(0) = 1;
        flag(1) |= 1;
    }

    void firstDown() const
    {
        for (int y = 1; y < h; ++y) {
            float* t = row(y);
            const float* p = row(y - 1);
            const uint8_t* sr = srow(y);
            assign(t[0], sr[0] == 0, p[0], 0, true);
            for (int x = 1; x < w; ++x)
                assign(t[x], sr[x] == 0, p[x], t[x - 1], false);
            for (int x = w - 2; x >= 0; --x)
                relax(t[x], sr[x] == 0, p[x], t[x + 1], false, false);
            flag(y - 1) |= 1;
            flag(y) |= 1;
            flag(y + 1) |= 1;
        }
    }

    // One pass over rows y0, y0 + dir, ... (down: dir 1, up: dir -1). The
    // first upward pass examines every pixel of a flagged row; the sweeps
    // only marked pixels and those right after a changed one.
    bool pass(int dir, bool first) const
    {
        const uint8_t bitL = dir > 0 ? kDownL : kUpL, bitR = dir > 0 ? kDownR : kUpR;
        // Marks on a change: left and right neighbours get the other
        // direction's bits, the previous row both of the other direction's,
        // the next row both of this one's.
        const uint8_t leftBit = dir > 0 ? kUpR : kDownR, rightBit = dir > 0 ? kUpL : kDownL;
        const uint8_t prevBits = dir > 0 ? uint8_t(kUpL | kUpR) : uint8_t(kDownL | kDownR);
        const uint8_t nextBits = dir > 0 ? uint8_t(kDownL | kDownR) : uint8_t(kUpL | kUpR);
        bool any = false, carry = false;
        const int y0 = dir > 0 ? 1 : h - 2, yEnd = dir > 0 ? h : -1;
        for (int y = y0; y != yEnd; y += dir) {
            if (!flag(y))
                continue;
            float* t = row(y);
            const float* p = row(y - dir);
            const uint8_t* sr = srow(y);
            uint8_t* m = mrow(y);
            uint8_t* mPrev = mrow(y - dir);
            uint8_t* mNext = mrow(y + dir);
            uint8_t* mBelow = mrow(y + 1);
            bool rowChanged = false;
            auto visit = [&](int x, uint8_t bit, bool one, int nb) {
                if (!first) {
                    if (!(m[x] & bit) && !carry)
                        return void(carry = false);
                    m[x] = uint8_t(m[x] & ~bit);
                }
                const bool ch = relax(t[x], sr[x] == 0, p[x], one ? 0.0f : t[nb], one, first);
                carry = ch;
                if (!ch)
                    return;
                rowChanged = true;
                if (first) {
                    if (x > 0)
                        m[x - 1] |= kDownR;
                    if (x + 1 < w)
                        m[x + 1] |= kDownL;
                    mBelow[x] |= kDownL | kDownR;
                } else {
                    if (x > 0)
                        m[x - 1] |= leftBit;
                    if (x + 1 < w)
                        m[x + 1] |= rightBit;
                    mPrev[x] |= prevBits;
                    mNext[x] |= nextBits;
                }
            };
            visit(0, bitL, true, 0);
            for (int x = 1; x < w; ++x)
                visit(x, bitL, false, x - 1);
            for (int x = w - 2; x >= 0; --x)
                visit(x, bitR, false, x + 1);
            flag(y) = rowChanged;
            flag(y - 1) |= uint8_t(rowChanged);
            flag(y + 1) |= uint8_t(rowChanged);
            any |= rowChanged;
        }
        return any;
    }

    void run() const
    {
        firstRow();
        firstDown();
        flag(h - 1) = 0;
        if (!pass(-1, true))
            return;
        for (;;) {
            flag(0) = 0;
            if (!pass(1, false))
                return;
            flag(h - 1) = 0;
            if (!pass(-1, false))
                return;
        }
    }
};

} // namespace

extern "C" {

ZYLVISION_API StatusCode zyliFastMarchingGetBufferSize_8u32f_C1R(RoiSize roiSize, int* pBufferSize)
{
    if (!pBufferSize)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    const int64_t size = (width32(roiSize.width) + 5) * (int64_t(roiSize.height) + 3) + 40;
    // A size that an int cannot hold would come back wrapped and too small.
    if (size > INT32_MAX)
        return StatusBadSize;
    *pBufferSize = int(size);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliFastMarching_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep,
                                                    RoiSize roiSize, float radius, uint8_t* pBuffer)
{
    if (!pSrc || !pDst || !pBuffer)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    if (owncvShortStep(srcStep, 1, roiSize.width) || owncvShortStep(dstStep, 4, roiSize.width))
        return StatusBadStep;
    if (owncvStepNotMultiple(dstStep, 4))
        return StatusStepNotMultiple;
    if (radius < 0)
        return StatusBadArgument;
    const int w = roiSize.width, h = roiSize.height;
    const int64_t w32 = width32(w);
    uint8_t* base = pBuffer + ((32 - (reinterpret_cast<uintptr_t>(pBuffer) & 31)) & 31);
    uint8_t* map = base;
    uint8_t* flags = base + w32 * (int64_t(h) + 3) + 4 * int64_t(h);
    std::memset(map, 0, size_t(w32 * (int64_t(h) + 2)));
    std::memset(flags, 0, size_t(h) + 2);
    if (radius > 0) {
        const Marcher<true> m{pSrc, srcStep, pDst, dstStep, w, h, map, w32, flags, -(radius + kBandSlack)};
        m.run();
    } else {
        const Marcher<false> m{pSrc, srcStep, pDst, dstStep, w, h, map, w32, flags, 0};
        m.run();
    }
    return StatusOk;
}

} // extern "C"
