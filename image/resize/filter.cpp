// The separable resize filter of one-channel 8-bit images: size query, Init
// (per axis the reduced ratio, the phases' float weights and their 512-sum
// integer form) and the compute call (bordered copies into the work area at
// the end of the spec object, a vertical and then a horizontal pass).
#include "image/resize/filter.h"

#include "signal/scalar/scalar.h"
#include "zylimage.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>

namespace {

// Lengths from which the single-precision phase positions and bases could
// stray by more than the one sample the bordered copies allow.
constexpr int32_t kMaxLength = int32_t(1) << 23;

// Rounds up to a multiple of 16: 17 gives 32, and 32 stays 32. The size formula in specBytes and
// the row steps of the compute call both rely on it, so change them together.
int64_t a16(int64_t x)
{
    return (x + 15) & ~int64_t(15);
}

// Euclid's algorithm. Both lengths are at least 1 by the time it is called, so the result is at
// least 1 and can be divided by.
uint32_t gcd(uint32_t a, uint32_t b)
{
    while (b) {
        const uint32_t t = a % b;
        a = b;
        b = t;
    }
    return a;
}

struct AxisSize {
    int32_t sp, dp, r;
};

AxisSize axisSize(int32_t s, int32_t d)
{
    const uint32_t g = gcd(uint32_t(s), uint32_t(d));
    AxisSize a;
    a.sp = int32_t(uint32_t(s) / g);
    a.dp = int32_t(uint32_t(d) / g);
    // Enlarging keeps three taps on each side. Shrinking widens the window with the ratio,
    // truncated: 1920 to 1280 reduces to 3:2, so the radius is int(4.5) = 4 and a phase has 9
    // taps.
    a.r = s <= d ? 3 : int32_t(float(a.sp) * 3.0f / float(a.dp));
    return a;
}

// The memory the spec object and its work area need, in 64 bits; -1 when
// it does not fit an int32 or the lengths are beyond what the tables hold.
int64_t specBytes(RoiSize src, RoiSize dst)
{
    if (src.width >= kMaxLength || src.height >= kMaxLength || dst.width >= kMaxLength || dst.height >= kMaxLength)
        return -1;
    const AxisSize v = axisSize(src.height, dst.height), h = axisSize(src.width, dst.width);
    const int64_t sw = src.width, sh = src.height, dh = dst.height;
    const int64_t rv = v.r, rh = h.r, dpv = v.dp, dph = h.dp;
    // A phase's weights take 4 * (2r + 1) = 8r + 4 bytes plus up to 15 for alignment, hence 8r +
    // 19, doubled for the float and the integer form. The last terms are the work area: the copy
    // bordered above and below, the horizontally bordered copy and the vertical pass's output.
    const int64_t size = 400 + 704 * (dpv + dph) + 2 * (((8 * rh + 19) * dph) & ~int64_t(15)) +
                         2 * (((8 * rv + 19) * dpv) & ~int64_t(15)) + a16(sw) * a16(sh + 2 * rv + 2) +
                         (a16(sw + 2 * rh + 2) + a16(sw)) * dh;
    return size > std::numeric_limits<int32_t>::max() ? -1 : size;
}

uint8_t* align16(uint8_t* p)
{
    return reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(p) + 15) & ~uintptr_t(15));
}

// Carves one axis's five tables from p on (p on a 16-byte boundary).
uint8_t* carveTables(ResizeFilterAxis& a, uint8_t* p)
{
    const int64_t n = a.dstPeriod;
    a.phaseWeights = reinterpret_cast<float**>(p);
    // The two pointer tables together take 16 * (n + 1) bytes, so the 4-byte tables behind them
    // start on a 16-byte boundary again. The end returned is only 4-byte aligned, and the caller
    // has to round it up before placing pointers there.
    p += (n + 1) * int64_t(sizeof(float*));
    a.phaseIntWeights = reinterpret_cast<int32_t**>(p);
    p += (n + 1) * int64_t(sizeof(int32_t*));
    a.phaseWeightSums = reinterpret_cast<float*>(p);
    p += 4 * n;
    a.phaseBase = reinterpret_cast<int32_t*>(p);
    p += 4 * n;
    a.phaseOnSample = reinterpret_cast<int32_t*>(p);
    return p + 4 * n;
}

// Gives each phase its own 16-byte aligned block of taps 4-byte weights and stores its address in
// the table. Returns the unaligned end of the last block, which the next call aligns itself.
template <class W>
uint8_t* carveBlocks(W** table, int32_t count, int32_t taps, uint8_t* p)
{
    for (int32_t i = 0; i < count; ++i) {
        p = align16(p);
        table[i] = reinterpret_cast<W*>(p);
        p += 4 * int64_t(taps);
    }
    return p;
}

void axisInit(ResizeFilterAxis& a, int32_t s, int32_t d)
{
    const AxisSize z = axisSize(s, d);
    a.srcLength = s;
    a.dstLength = d;
    a.srcPeriod = z.sp;
    a.dstPeriod = z.dp;
    // Centre of output 0 in source coordinates, where sample centres are whole numbers. For 1:2 it
    // is 1/4 - 1/2 = -0.25, left of the first sample; for 3:2 it is 3/4 - 1/2 = 0.25.
    a.firstPos = float(z.sp) / float(2 * int64_t(z.dp)) - 0.5f;
    a.radius = z.r;
    a.tapCount = 2 * z.r + 1;
}

// The float weights of one axis for filter code 0 or 1: positions, bases,
// the on-sample flags and the weight sums of every phase.
template <int Code>
void floatWeights(ResizeFilterAxis* a)
{
    const int32_t r = a->radius, sp = a->srcPeriod, dp = a->dstPeriod;
    const bool stretch = a->srcLength > a->dstLength;
    // When shrinking, distances are scaled by dp / sp so that the kernel spans proportionally more
    // source samples; at 3:1 a tap 3 samples away is weighed as if it were 1 away.
    const float stretchBy = float(dp) * (1.0f / float(sp));
    const float third = 1.0f / 3.0f;
    float p = a->firstPos;
    for (int32_t i = 0; i < dp; ++i) {
        // Code 1 computes each position afresh from the phase number, while code 0 adds the ratio
        // step by step at the end of the loop. The two round differently, so sharing one form
        // could change weights.
        if constexpr (Code == 1)
            p = std::fma(float(int64_t(i) * sp), 1.0f / float(dp), a->firstPos);
        // Base sample of the phase, the floor of its position, taken from integers rather than
        // from p. At 1:2 phase 0 gives floor(-1/4) = -1 and phase 1 gives floor(1/4) = 0, so a
        // base can lie one sample before the image.
        const float b = std::floor(float((2 * int64_t(i) + 1) * sp - dp) / float(2 * int64_t(dp)));
        a->phaseBase[i] = int32_t(b);
        float* w = a->phaseWeights[i];
        for (int32_t k = -r; k <= r; ++k) {
            const float x = (float(k) - p) + b;
            float t = float(M_PI * double(x));
            if (stretch)
                t = t * stretchBy;
            double v;
            // Both formulas divide by t. At the kernel's centre that would be 0 / 0, so the limit
            // 1 is used.
            if (std::fabs(double(t)) < 1e-7) {
                v = 1.0;
            } else {
                const double td = t, t3 = double(t * third);
                if constexpr (Code == 0)
                    v = ownsSinAnyArg_64f(td) * 0.5 * (1.0 + ownsCosAnyArg_64f(t3)) / td;
                else
                    v = ownsSinAnyArg_64f(td) * ownsSinAnyArg_64f(t3) / (t3 * td);
            }
            w[k + r] = float(v);
        }
        const float pb = p - b;
        const float delta = pb >= 0.0f ? pb : -(p + b);
        // Between two samples the tap at -r is zeroed, which leaves the 2r taps from 1 to 2r.
        // ownResizeFilterIntWeights relies on this when it looks for mirrored pairs starting at
        // tap 1.
        if (delta > 1e-7f) {
            a->phaseOnSample[i] = 0;
            w[0] = 0.0f;
        } else {
            a->phaseOnSample[i] = 1;
        }
        float sum = 0.0f;
        for (int32_t k = 0; k < a->tapCount; ++k)
            sum += w[k];
        a->phaseWeightSums[i] = sum;
        if constexpr (Code == 0)
            p += float(sp) / float(dp);
    }
}

// The correction's choice among candidate taps: the least key, the first on
// a tie, the first candidate when no key is below 100.
float correctionKey(float w, int32_t v)
{
    const float k = w - float(v);
    return k >= 0.0f ? k : -(w + float(v));
}

} // namespace

void ownResizeFilterHannWeights(ResizeFilterAxis* a)
{
    floatWeights<0>(a);
}

void ownResizeFilterLanczosWeights(ResizeFilterAxis* a)
{
    floatWeights<1>(a);
}

// Integer weights of one axis: each phase scaled to 512 and corrected, one
// unit (or a mirrored pair of units) at a time, towards the sum 512.
void ownResizeFilterIntWeights(ResizeFilterAxis* a)
{
    const int32_t T = a->tapCount, r = a->radius;
    for (int32_t i = 0; i < a->dstPeriod; ++i) {
        const float* w = a->phaseWeights[i];
        int32_t* q = a->phaseIntWeights[i];
        const float inv = 1.0f / a->phaseWeightSums[i];
        int64_t sum = 0;
        for (int32_t k = 0; k < T; ++k) {
            q[k] = int32_t(std::lround(double((w[k] * 512.0f) * inv)));
            sum += q[k];
        }
        // What is still missing from 512 after rounding; it is kept equal to 512 minus the current
        // sum through all the steps below.
        int64_t D = 512 - sum;
        if (D == 0)
            continue;
        // Picks among taps first .. first + count - 1 (taps of weights w[off + j]).
        const auto pick = [&](int32_t first, int32_t count, int32_t s) {
            int32_t bi = first;
            float bk = 100.0f;
            for (int32_t j = first; j < first + count; ++j) {
                const float k = correctionKey(w[j], q[j] + s);
                if (k < bk) {
                    bk = k;
                    bi = j;
                }
            }
            return bi;
        };
        if (a->phaseOnSample[i]) {
            bool sym = true;
            for (int32_t j = 0; j < r; ++j)
                sym = sym && q[j] == q[2 * r - j];
            // Corrections here are made in mirrored pairs, so a set that is not mirrored around
            // tap r keeps its rounded values.
            if (!sym)
                continue;
            // Pairs can only move the sum by 2, so the centre tap first makes the difference even.
            // With a sum of 513 the centre goes up, D becomes -2, and one pair going down by one
            // each ends at 512.
            if (D % 2) {
                const int32_t c = sum == 513 ? 1 : -1;
                q[r] += c;
                D -= c;
            }
            while (D != 0) {
                const int32_t s = D > 0 ? 1 : -1;
                const int32_t j = pick(0, r, s);
                q[j] += s;
                q[2 * r - j] += s;
                D -= 2 * s;
            }
        } else {
            // Between samples the mirror axis lies between taps r and r + 1, so tap 1 pairs with
            // 2r, tap 2 with 2r - 1 and so on. With tap 0 at zero such a set has an even sum, and
            // pairs can reach 512 exactly.
            bool sym = true;
            for (int32_t j = 0; j < r; ++j)
                sym = sym && q[1 + j] == q[2 * r - j];
            if (sym) {
                if (D % 2)
                    continue;
                while (D != 0) {
                    const int32_t s = D > 0 ? 1 : -1;
                    const int32_t j = pick(1, r, s) - 1;
                    q[j + 1] += s;
                    q[2 * r - j] += s;
                    D -= 2 * s;
                }
            } else {
                // Without symmetry to preserve, single taps move by one unit until the sum fits.
                // Tap 0 is left out of the choice and so stays zero.
                while (D != 0) {
                    const int32_t s = D > 0 ? 1 : -1;
                    const int32_t m = pick(1, T - 1, s);
                    q[m] += s;
                    D -= s;
                }
            }
        }
    }
}

extern "C" {

// Reports the bytes the caller must allocate for zyliResizeFilterInit_8u_C1R with the same sizes.
// On any error pSize is left unwritten.
ZYLIMAGE_API StatusCode zyliResizeFilterGetSize_8u_C1R(RoiSize srcSize, RoiSize dstSize, ResizeFilterKind filter, int32_t* pSize)
{
    if (srcSize.width < 1 || srcSize.height < 1 || dstSize.width < 1 || dstSize.height < 1)
        return StatusBadSize;
    if (uint32_t(filter) > 1)
        return StatusBadMode;
    if (!pSize)
        return StatusNullPointer;
    const int64_t size = specBytes(srcSize, dstSize);
    if (size < 0)
        return StatusSizeOverflow;
    *pSize = int32_t(size);
    return StatusOk;
}

// Builds the object in the caller's memory, which must have at least the size the query returned;
// that cannot be checked here. A bytewise copy to another address would still point into the old
// memory, so build a new object there instead.
ZYLIMAGE_API StatusCode zyliResizeFilterInit_8u_C1R(ResizeFilterSpec* pSpec, RoiSize srcSize, RoiSize dstSize, ResizeFilterKind filter)
{
    if (!pSpec)
        return StatusNullPointer;
    if (srcSize.width < 1 || srcSize.height < 1 || dstSize.width < 1 || dstSize.height < 1)
        return StatusBadSize;
    if (uint32_t(filter) > 1)
        return StatusBadMode;
    if (specBytes(srcSize, dstSize) < 0)
        return StatusSizeOverflow;
    ResizeFilterSpec& s = *pSpec;
    std::memset(&s, 0, sizeof(s));
    // The axes come first because the carving below takes the phase and tap counts from them.
    axisInit(s.vert, srcSize.height, dstSize.height);
    axisInit(s.horz, srcSize.width, dstSize.width);
    s.id = filter == 0 ? kResizeFilterIdHann : kResizeFilterIdLanczos;
    s.filterCode = filter;
    s.lobes = 3;
    uint8_t* p = align16(reinterpret_cast<uint8_t*>(pSpec) + sizeof(ResizeFilterSpec));
    p = align16(carveTables(s.vert, p));
    p = carveTables(s.horz, p);
    p = carveBlocks(s.vert.phaseWeights, s.vert.dstPeriod, s.vert.tapCount, p);
    p = carveBlocks(s.horz.phaseWeights, s.horz.dstPeriod, s.horz.tapCount, p);
    p = carveBlocks(s.vert.phaseIntWeights, s.vert.dstPeriod, s.vert.tapCount, p);
    p = carveBlocks(s.horz.phaseIntWeights, s.horz.dstPeriod, s.horz.tapCount, p);
    s.workBuffer = align16(p);
    // Float weights come first: the integer step reads their values, their sums and the on-sample
    // flags.
    for (ResizeFilterAxis* a : {&s.vert, &s.horz}) {
        if (filter == 0)
            ownResizeFilterHannWeights(a);
        else
            ownResizeFilterLanczosWeights(a);
        ownResizeFilterIntWeights(a);
    }
    return StatusOk;
}

// Runs vertical then horizontal, skipping an axis whose ratio is 1:1. Unless both are, it writes
// into the object's work area, so calls running at the same time need an object each.
ZYLIMAGE_API StatusCode zyliResizeFilter_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize srcSize, uint8_t* pDst, int32_t dstStep, RoiSize dstSize, ResizeFilterSpec* pSpec)
{
    if (!pSrc || !pDst || !pSpec)
        return StatusNullPointer;
    if (srcStep < 1)
        return StatusBadStep;
    if (srcSize.width < 1 || srcSize.height < 1)
        return StatusBadSize;
    if (dstStep < 1)
        return StatusBadStep;
    if (dstSize.width < 1 || dstSize.height < 1)
        return StatusBadSize;
    const ResizeFilterSpec& s = *pSpec;
    // Checked before the stored sizes and pointers are used, as they mean something only after a
    // successful Init.
    if (s.id != kResizeFilterIdHann && s.id != kResizeFilterIdLanczos)
        return StatusBadContext;
    // The work area and the passes' whole periods are laid out for the sizes
    // the spec object was built for; other sizes would run past them.
    if (srcSize.width != s.horz.srcLength || srcSize.height != s.vert.srcLength ||
        dstSize.width != s.horz.dstLength || dstSize.height != s.vert.dstLength)
        return StatusBadSize;
    const bool oneV = s.vert.srcPeriod == 1 && s.vert.dstPeriod == 1;
    const bool oneH = s.horz.srcPeriod == 1 && s.horz.dstPeriod == 1;
    if (oneV && oneH)
        return zyliCopy_8u_C1R(pSrc, srcStep, pDst, dstStep, srcSize);
    const int32_t sw = srcSize.width, sh = srcSize.height, dw = dstSize.width, dh = dstSize.height;
    const int32_t rv = s.vert.radius, rh = s.horz.radius;
    const int32_t filterIsOne = s.filterCode != 0 ? 1 : 0;
    uint8_t* work = s.workBuffer;
    if (oneV) {
        // With no vertical pass the source is bordered directly. The left border is rh + 1 wide
        // because a base of -1 puts the first tap at -1 - rh; padding the width to 16 only makes
        // the right border wider.
        const int32_t step = int32_t(a16(a16(sw) + 2 * int64_t(rh) + 2));
        const RoiSize bordered{int32_t(a16(sw) + 2 * rh + 2), dh};
        const StatusCode st = zyliCopyReplicateBorder_8u_C1R(pSrc, srcStep, srcSize, work, step, bordered, 0, rh + 1);
        if (st != StatusOk)
            return st;
        ownResizeFilterRow_8u(work + rh + 1, pDst, step, dstStep, dw, dh, &s.horz, filterIsOne);
        return StatusOk;
    }
    const int32_t srcW = int32_t(a16(sw));
    const RoiSize bordered{srcW, sh + 2 * rv + 2};
    StatusCode st = zyliCopyReplicateBorder_8u_C1R(pSrc, srcStep, srcSize, work, srcW, bordered, rv + 1, 0);
    if (st != StatusOk)
        return st;
    const uint8_t* first = work + int64_t(rv + 1) * srcW;
    if (oneH) {
        ownResizeFilterCol_8u(first, pDst, srcW, dstStep, dw, dh, pSpec);
        return StatusOk;
    }
    // The vertical result follows the bordered rows in the work area and its bordered copy follows
    // that. It is already rounded and clamped to 8 bits, so swapping the passes would change the
    // output.
    uint8_t* cols = work + int64_t(srcW) * bordered.height;
    ownResizeFilterCol_8u(first, cols, srcW, srcW, sw, dh, pSpec);
    uint8_t* bcols = cols + int64_t(srcW) * dh;
    const int32_t bstep = int32_t(a16(sw + 2 * int64_t(rh) + 2));
    st = zyliCopyReplicateBorder_8u_C1R(cols, srcW, RoiSize{sw, dh}, bcols, bstep, RoiSize{sw + 2 * rh + 2, dh}, 0,
                                        rh + 1);
    if (st != StatusOk)
        return st;
    ownResizeFilterRow_8u(bcols + rh + 1, pDst, bstep, dstStep, dw, dh, &s.horz, filterIsOne);
    return StatusOk;
}

} // extern "C"
