// Applying one stage of a Haar cascade: every positive mask pixel is tested
// with the classifier window at that pixel and cleared where the stage sum
// falls below the stage threshold.
//
// The three arithmetic forms differ in how rectangle sums, feature values
// and the threshold test are rounded; each has its own feature routine below
// and every traversal calls the same routines, so dense, medium and sparse
// masks give the same bits. Upright stages precompute the four element
// offsets of every rectangle in the object's work area; mixed stages read
// two tables and work from the corner points directly.
#include "vision/frame/frame.h"
#include "vision/haar/haar.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

// Goes through unsigned because signed overflow is undefined. Table entries may wrap, yet a
// rectangle sum comes out right if it fits 32 bits itself: 2147483647 + 1 gives -2147483648, and
// wrapSub of 1 leads back to 2147483647.
inline int32_t wrapAdd(int32_t a, int32_t b)
{
    return int32_t(uint32_t(a) + uint32_t(b));
}
inline int32_t wrapSub(int32_t a, int32_t b)
{
    return int32_t(uint32_t(a) - uint32_t(b));
}

// Element offsets of a rectangle's corners, either precomputed (32-bit, in
// the work area) or formed from the corner points in 64 bits.
struct PackedOffsets {
    // Four consecutive entries per rectangle, as prepareOffsets writes them: corner 2 of rectangle
    // 3 is o[14].
    const int32_t* o;
    int64_t at(int64_t rect, int k) const { return o[4 * rect + k]; }
};
struct WideOffsets {
    const uint8_t* r;  // rectangle records
    // In table elements, not bytes, so each table with its own step needs its own WideOffsets.
    int64_t stride;
    int64_t at(int64_t rect, int k) const
    {
        // Values 2k and 2k + 1 of a record are the column and row of corner k. The point (5, 2)
        // with a stride of 100 gives 205, the same formula as in prepareOffsets.
        return int64_t(haarPoint(r, rect, 2 * k + 1)) * stride + haarPoint(r, rect, 2 * k);
    }
};

// ---- feature values at one pixel --------------------------------------

// Single precision, upright: first rectangle weight x r, the others fused.
template <class Off>
inline float featureUpright32f(const float* I, const Off& off, int64_t first, int32_t count, const uint8_t* rr)
{
    // A feature without rectangles has the value 0.
    float F = 0.0f;
    for (int32_t k = 0; k < count; ++k) {
        const int64_t q = first + k;
        // The order of these operations fixes the rounding. applyDense32f repeats it term for
        // term, so a change here has to be made there too.
        const float r = ((I[off.at(q, 0)] - I[off.at(q, 1)]) - I[off.at(q, 2)]) + I[off.at(q, 3)];
        // The first product is rounded by itself; each later step rounds product and sum together
        // once. The index k counts from the feature's own records, while q counts over all
        // rectangles of the stage.
        F = k == 0 ? haarWeightF(rr, k) * r : std::fma(r, haarWeightF(rr, k), F);
    }
    return F;
}

// Single precision, mixed: fused from 0 for every rectangle.
template <class Off>
inline float featureMixed32f(const float* I, const Off& off, int64_t first, int32_t count, const uint8_t* rr)
{
    float F = 0.0f;
    for (int32_t k = 0; k < count; ++k) {
        const int64_t q = first + k;
        const float r = ((I[off.at(q, 0)] - I[off.at(q, 1)]) - I[off.at(q, 2)]) + I[off.at(q, 3)];
        // Starting from 0 also sends the first product through fma, so the loop needs no special
        // case for k = 0.
        F = std::fma(r, haarWeightF(rr, k), F);
    }
    return F;
}

// Integer table, single-precision features: Lanes partial sums for features
// of at least Lanes rectangles (combined pairwise in a fixed order), the
// remainder fused one by one. Upright sums are I0 + I3 - I2 - I1, mixed ones
// (I0 + I3) - (I1 + I2): the same integer modulo 2^32.
template <int Lanes, class Off>
inline float featureInt32f(const int32_t* I, const Off& off, int64_t first, int32_t count, const uint8_t* rr)
{
    // The sum is completed in wrapping integers and converted to float only at the end. Beyond
    // 2^24 that conversion rounds: 16777217 becomes 16777216.
    auto rect = [&](int32_t k) {
        const int64_t q = first + k;
        const int32_t s =
            wrapSub(wrapAdd(I[off.at(q, 0)], I[off.at(q, 3)]), wrapAdd(I[off.at(q, 1)], I[off.at(q, 2)]));
        return float(s);
    };
    float F = 0.0f;
    int32_t k = 0;
    // With fewer rectangles than lanes this block is skipped and the loop at the end does all the
    // work, starting from F = 0.
    if (count >= Lanes) {
        float l[Lanes] = {};
        // The largest multiple of Lanes within count. With four lanes and six rectangles m is 4:
        // rectangles 0 to 3 go to one lane each, and 4 and 5 are fused onto the combined sum.
        const int32_t m = count - count % Lanes;
        for (; k < m; ++k)
            l[k % Lanes] = std::fma(rect(k), haarWeightF(rr, k), l[k % Lanes]);
        // Float addition is not associative, so this pairing is part of the result. Adding the
        // lanes from left to right could change the last bits and with them a threshold decision.
        if constexpr (Lanes == 4)
            F = (l[1] + l[3]) + (l[0] + l[2]);
        else
            F = ((l[1] + l[5]) + (l[3] + l[7])) + ((l[0] + l[4]) + (l[2] + l[6]));
    }
    for (; k < count; ++k)
        F = std::fma(rect(k), haarWeightF(rr, k), F);
    return F;
}

// Integer form: wrapping 32-bit sums, 64-bit products and sum.
template <class Off>
inline int64_t featureInt(const int32_t* I, const Off& off, int64_t first, int32_t count, const uint8_t* rr)
{
    // Unsigned, so that a sum over many rectangles wraps instead of overflowing, which would be
    // undefined for int64_t.
    uint64_t F = 0;
    for (int32_t k = 0; k < count; ++k) {
        const int64_t q = first + k;
        const int32_t s =
            wrapSub(wrapAdd(I[off.at(q, 0)], I[off.at(q, 3)]), wrapAdd(I[off.at(q, 1)], I[off.at(q, 2)]));
        // Both factors are widened first; the product of two 32-bit values fits 64 bits.
        F += uint64_t(int64_t(haarWeightI(rr, k)) * int64_t(s));
    }
    return int64_t(F);
}

// (F << shift) with the bits that leave the 64-bit word dropped.
inline int64_t shiftLeft(int64_t F, int32_t shift)
{
    // Shifting a 64-bit value by 64 or more is undefined in C++, hence the separate case. F = 3
    // with a shift of 4 gives 48.
    return shift >= 64 ? 0 : int64_t(uint64_t(F) << shift);
}

// ---- forms -------------------------------------------------------------

struct Form32f {
    using Tab = float;
    using Norm = float;
    using Sum = float;
    // The threshold is scaled by the pixel's own norm value. The test is strict, so a feature
    // value equal to the product selects value2, and so does a NaN.
    static float pick(const HaarFeatureRecord& f, float F, float N)
    {
        return F < f.threshold.f * N ? f.value1.f : f.value2.f;
    }
    static bool reject(float s, float stage) { return s < stage; }
    static float add(float s, float v) { return s + v; }
};
// Only the table type changes; norm, sum and pick stay in single precision. Since it is a distinct
// type, stageSum can tell it from Form32f and choose the featureInt32f routines.
struct Form32s32f : Form32f {
    using Tab = int32_t;
};
// Has no pick or add because stageSum handles this form in a branch of its own, with 64-bit
// comparisons and a wrapping sum.
struct Form32s {
    using Tab = int32_t;
    using Norm = int32_t;
    using Sum = int32_t;
};

// Stage sum at one pixel: upright (one table) or mixed (two tables).
struct Ctx32 {
    // Points to the view on the stack of applyUpright or applyMixed, so a Ctx32 must not outlive
    // that call.
    const HaarView* spec;
    // Never positive scale factors reach this point in the integer form, so the shift is to the
    // left or 0. The float forms pass 0 and don't read it.
    int32_t shift;  // -scale factor of the integer form
};

template <class Form, bool Mixed, class Off>
inline typename Form::Sum stageSum(const typename Form::Tab* I, const Off& off, const typename Form::Tab* J,
                                   const WideOffsets& offJ, typename Form::Norm N, const Ctx32& c)
{
    const HaarView& v = *c.spec;
    typename Form::Sum s = 0;
    for (int32_t i = 0; i < v.h.featureCount; ++i) {
        const HaarFeatureRecord f = v.feature(i);
        // Index of the feature's first rectangle within the whole stage, which is how the offsets
        // are numbered. The weights are read through rr, which starts at the feature's own
        // records.
        const int64_t first = v.firstRect(f);
        const uint8_t* rr = reinterpret_cast<const uint8_t*>(f.rects);
        // In upright stages this is constantly false, so J, which is null there, is never read.
        const bool tilted = Mixed && (f.tilt & 1);
        if constexpr (std::is_same_v<Form, Form32s>) {
            const int64_t F = tilted ? featureInt(J, offJ, first, f.count, rr)
                                     : featureInt(I, off, first, f.count, rr);
            // The shift is applied to F instead of dividing the threshold, so no threshold bits
            // are lost. With a scale factor of -2, F = 10 becomes 40; against N = 5 and a
            // threshold of 9 that is below 45, so value1 is added.
            const bool below = shiftLeft(F, c.shift) < int64_t(N) * int64_t(f.threshold.i);
            s = wrapAdd(s, below ? f.value1.i : f.value2.i);
        } else {
            float F;
            if constexpr (std::is_same_v<Form, Form32f>) {
                // In a mixed stage the upright features use the mixed routine as well: the kind of
                // stage decides the rounding, and the tilt bit decides only the table and its
                // offsets.
                if constexpr (Mixed)
                    F = tilted ? featureMixed32f(J, offJ, first, f.count, rr)
                               : featureMixed32f(I, off, first, f.count, rr);
                else
                    F = featureUpright32f(I, off, first, f.count, rr);
            } else {
                // Mixed stages sum in eight lanes and upright ones in four, so the same feature
                // can differ in its last bits between the two.
                if constexpr (Mixed)
                    F = tilted ? featureInt32f<8>(J, offJ, first, f.count, rr)
                               : featureInt32f<8>(I, off, first, f.count, rr);
                else
                    F = featureInt32f<4>(I, off, first, f.count, rr);
            }
            s = Form::add(s, Form::pick(f, F, N));
        }
    }
    return s;
}

template <class S>
inline bool rejects(S s, S stage)
{
    // Strict, so a pixel whose sum equals the stage threshold stays positive.
    return s < stage;
}

// Pixel-by-pixel traversal that skips zero mask bytes sixteen at a time.
template <class Form, bool Mixed, class Off>
int32_t applySparse(const typename Form::Tab* pI, int32_t iStep, const Off& off, const typename Form::Tab* pJ,
                    int32_t jStep, const WideOffsets& offJ, const typename Form::Norm* pN, int32_t nStep,
                    uint8_t* pMask, int32_t mStep, RoiSize roi, typename Form::Sum stage, const Ctx32& c)
{
    int32_t count = 0;
    for (int32_t y = 0; y < roi.height; ++y) {
        const typename Form::Tab* I = owncvRow(pI, iStep, y);
        // The tilted table is read one row down and one column to the right of the pixel: pixel
        // (x, y) has its origin at (x + 1, y + 1).
        const typename Form::Tab* J = Mixed ? owncvRow(pJ, jStep, y + 1) + 1 : nullptr;
        const typename Form::Norm* N = owncvRow(pN, nStep, y);
        uint8_t* m = owncvRow(pMask, mStep, y);
        int32_t x = 0;
        while (x < roi.width) {
            // The eight-byte reads are made only where sixteen mask bytes are left in the row, so
            // they never go past the region. memcpy allows the mask to start at any address.
            if (x + 16 <= roi.width) {
                uint64_t a, b;
                std::memcpy(&a, m + x, 8);
                std::memcpy(&b, m + x + 8, 8);
                if ((a | b) == 0) {
                    x += 16;
                    continue;
                }
            }
            // A group with at least one nonzero byte is done pixel by pixel, then the zero test
            // resumes. With a width of 40 the groups start at 0, 16 and 32, and the last holds
            // eight pixels without a zero test.
            const int32_t end = x + 16 <= roi.width ? x + 16 : roi.width;
            for (; x < end; ++x) {
                // Any nonzero byte counts as positive. A surviving pixel keeps its value, and only
                // survivors enter the count.
                if (!m[x])
                    continue;
                const auto s = stageSum<Form, Mixed>(I + x, off, Mixed ? J + x : nullptr, offJ, N[x], c);
                if (rejects(s, stage))
                    m[x] = 0;
                else
                    ++count;
            }
        }
    }
    return count;
}

// Whole rows in chunks: every pixel's feature values are computed (the
// rectangle reads are contiguous along the row), then the mask is updated.
// The chunk lives on the stack, so the region width never reaches past the
// object's work area.
int32_t applyDense32f(const float* pI, int32_t iStep, const int32_t* off, const float* pN, int32_t nStep,
                      uint8_t* pMask, int32_t mStep, RoiSize roi, float stage, const HaarView& v)
{
    // Bounds the stack use to two arrays of 1 KB each, whatever the width. A row of 600 pixels is
    // done as 256, 256 and 88.
    constexpr int32_t kChunk = 256;
    alignas(64) float sum[kChunk];
    alignas(64) float feat[kChunk];
    int32_t count = 0;
    for (int32_t y = 0; y < roi.height; ++y) {
        const float* I = owncvRow(pI, iStep, y);
        const float* N = owncvRow(pN, nStep, y);
        uint8_t* m = owncvRow(pMask, mStep, y);
        for (int32_t x0 = 0; x0 < roi.width; x0 += kChunk) {
            const int32_t n = roi.width - x0 < kChunk ? roi.width - x0 : kChunk;
            const float* Ix = I + x0;
            for (int32_t x = 0; x < n; ++x)
                sum[x] = 0.0f;
            // Features form the outer loop and pixels the inner one. Values are computed for
            // masked-out pixels too, so the table must be readable for the window at every pixel
            // of the region, not just at the positive ones.
            for (int32_t i = 0; i < v.h.featureCount; ++i) {
                const HaarFeatureRecord f = v.feature(i);
                const int64_t first = v.firstRect(f);
                const uint8_t* rr = reinterpret_cast<const uint8_t*>(f.rects);
                for (int32_t k = 0; k < f.count; ++k) {
                    const int32_t* o = off + 4 * (first + k);
                    // The four corners are fixed distances from the pixel, so each pointer simply
                    // advances with x.
                    const float* __restrict a = Ix + o[0];
                    const float* __restrict b = Ix + o[1];
                    const float* __restrict cc = Ix + o[2];
                    const float* __restrict d = Ix + o[3];
                    const float w = haarWeightF(rr, k);
                    // The first rectangle assigns and so replaces what the previous feature left
                    // in feat; the others are fused onto it. This mirrors the k == 0 case in
                    // featureUpright32f.
                    if (k == 0) {
                        for (int32_t x = 0; x < n; ++x)
                            feat[x] = w * (((a[x] - b[x]) - cc[x]) + d[x]);
                    } else {
                        for (int32_t x = 0; x < n; ++x)
                            feat[x] = std::fma(((a[x] - b[x]) - cc[x]) + d[x], w, feat[x]);
                    }
                }
                const float t = f.threshold.f, v1 = f.value1.f, v2 = f.value2.f;
                const float* Nx = N + x0;
                // Same strict test and same order of additions as pick and add in Form32f. Both
                // must change together, or dense and sparse masks would stop agreeing.
                for (int32_t x = 0; x < n; ++x)
                    sum[x] = sum[x] + (feat[x] < t * Nx[x] ? v1 : v2);
            }
            uint8_t* mx = m + x0;
            // The mask is consulted only now, after the sums of the whole chunk are complete;
            // pixels that were already zero are neither counted nor written.
            for (int32_t x = 0; x < n; ++x) {
                if (!mx[x])
                    continue;
                if (sum[x] < stage)
                    mx[x] = 0;
                else
                    ++count;
            }
        }
    }
    return count;
}

// Offsets into the work area; false when one does not fit 32 bits (the
// caller then takes the 64-bit path).
bool prepareOffsets(const HaarView& view, int32_t step)
{
    // The division is exact, because commonChecks has refused steps that are not a multiple of 4.
    const int64_t stride = step / 4;
    // The work area starts on a 64-byte boundary.
    int32_t* o = reinterpret_cast<int32_t*>(view.h.work);
    for (int32_t q = 0; q < view.h.rectCount; ++q)
        for (int k = 0; k < 4; ++k) {
            const int64_t v = int64_t(haarPoint(view.rects, q, 2 * k + 1)) * stride + haarPoint(view.rects, q, 2 * k);
            // Entries written before this point stay in the work area, but the caller then uses
            // WideOffsets and does not read them.
            if (v < INT32_MIN || v > INT32_MAX)
                return false;
            o[4 * q + k] = int32_t(v);
        }
    return true;
}

template <class Tab, class Norm>
StatusCode commonChecks(const Tab* pSrc, int32_t srcStep, const Tab* pTilt, int32_t tiltStep, bool mixed,
                        const Norm* pNorm, int32_t normStep, const uint8_t* pMask, int32_t maskStep, RoiSize roi,
                        const int32_t* pPositive, const HaarClassifierSpec* spec)
{
    // The order of these tests decides which status is returned when several arguments are bad:
    // null pointers first, then the region, then the steps.
    if (!pSrc || !pNorm || !pMask)
        return StatusNullPointer;
    if ((mixed && !pTilt) || !pPositive || !spec)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // Table and norm elements are all 4 bytes wide. The product is formed in 64 bits because a
    // large width times 4 would overflow an int32_t. As it is at least 4, zero and negative steps
    // are refused too.
    const int64_t row = 4 * int64_t(roi.width);
    if (srcStep < row || (mixed && tiltStep < row) || normStep < row || maskStep < roi.width)
        return StatusBadStep;
    // The mask has one byte per pixel, so its step needs no such test.
    if (srcStep % 4 || (mixed && tiltStep % 4) || normStep % 4)
        return StatusStepNotMultiple;
    return StatusOk;
}

template <class Form>
StatusCode applyUpright(const typename Form::Tab* pSrc, int32_t srcStep, const typename Form::Norm* pNorm,
                        int32_t normStep, uint8_t* pMask, int32_t maskStep, RoiSize roi, int32_t* pPositive,
                        typename Form::Sum stage, HaarClassifierSpec* spec, int32_t scaleFactor, bool traversal)
{
    // The source also fills the tilted slots, which are ignored because mixed is false.
    if (StatusCode st = commonChecks(pSrc, srcStep, pSrc, srcStep, false, pNorm, normStep, pMask, maskStep, roi,
                                     pPositive, spec))
        return st;
    // The integer form can only shift to the left, so a positive scale factor has no meaning here.
    if (std::is_same_v<Form, Form32s> && scaleFactor > 0)
        return StatusBadArgument;
    const HaarView view(spec);
    // Must come before prepareOffsets, which writes through this pointer.
    if (!view.h.work)
        return StatusNullPointer;
    const Ctx32 c{&view, -scaleFactor};
    const WideOffsets wide{view.rects, srcStep / 4};
    int32_t count;
    if (prepareOffsets(view, srcStep)) {
        const PackedOffsets packed{reinterpret_cast<const int32_t*>(view.h.work)};
        bool dense = false;
        if constexpr (std::is_same_v<Form, Form32f>) {
            // The previous stage's count picks whole-row evaluation for
            // dense masks.
            const int32_t area = int32_t(uint32_t(roi.width) * uint32_t(roi.height));
            // On entry *pPositive is an input for this form, so the caller must have set it. A
            // region of 640 by 480 goes dense from 76800 positive pixels, a quarter of its area.
            // The value decides only which traversal runs.
            dense = traversal && *pPositive >= (area >> 2);
        }
        // A compile-time branch, because applyDense32f takes float tables only and the call would
        // not compile for the integer ones.
        if constexpr (std::is_same_v<Form, Form32f>) {
            if (dense)
                count = applyDense32f(pSrc, srcStep, packed.o, pNorm, normStep, pMask, maskStep, roi, stage, view);
            else
                count = applySparse<Form, false>(pSrc, srcStep, packed, pSrc, srcStep, wide, pNorm, normStep, pMask,
                                                 maskStep, roi, stage, c);
        } else {
            count = applySparse<Form, false>(pSrc, srcStep, packed, pSrc, srcStep, wide, pNorm, normStep, pMask,
                                             maskStep, roi, stage, c);
        }
    } else {
        // The same traversal with offsets formed in 64 bits for each access: slower, but without
        // the 32-bit limit and without the work area.
        count = applySparse<Form, false>(pSrc, srcStep, wide, pSrc, srcStep, wide, pNorm, normStep, pMask, maskStep,
                                         roi, stage, c);
    }
    *pPositive = count;
    return StatusOk;
}

template <class Form>
StatusCode applyMixed(const typename Form::Tab* pSrc, int32_t srcStep, const typename Form::Tab* pTilt,
                      int32_t tiltStep, const typename Form::Norm* pNorm, int32_t normStep, uint8_t* pMask,
                      int32_t maskStep, RoiSize roi, int32_t* pPositive, typename Form::Sum stage,
                      const HaarClassifierSpec* spec, int32_t scaleFactor)
{
    if (StatusCode st = commonChecks(pSrc, srcStep, pTilt, tiltStep, true, pNorm, normStep, pMask, maskStep, roi,
                                     pPositive, spec))
        return st;
    if (std::is_same_v<Form, Form32s> && scaleFactor > 0)
        return StatusBadArgument;
    // No test for the work area: mixed stages form their offsets from the points as they go and
    // write nothing to the spec, which is why it can be const here.
    const HaarView view(spec);
    const Ctx32 c{&view, -scaleFactor};
    // One set of corner points serves both tables, but each has its own stride because the two
    // steps may differ.
    const WideOffsets offI{view.rects, srcStep / 4}, offJ{view.rects, tiltStep / 4};
    *pPositive = applySparse<Form, true>(pSrc, srcStep, offI, pTilt, tiltStep, offJ, pNorm, normStep, pMask,
                                         maskStep, roi, stage, c);
    return StatusOk;
}

}  // namespace

extern "C" {

// The only entry point that allows the dense traversal. *pPositive goes in as the count of the
// previous stage and comes out as the count after this one.
ZYLVISION_API StatusCode zyliApplyHaarClassifier_32f_C1R(const float* pSrc, int32_t srcStep, const float* pNorm,
                                                         int32_t normStep, uint8_t* pMask, int32_t maskStep,
                                                         RoiSize roiSize, int32_t* pPositive, float threshold,
                                                         HaarClassifierSpec* pState)
{
    return applyUpright<Form32f>(pSrc, srcStep, pNorm, normStep, pMask, maskStep, roiSize, pPositive, threshold,
                                 pState, 0, true);
}

// Always takes the sparse traversal, so the incoming *pPositive is not read, only replaced.
ZYLVISION_API StatusCode zyliApplyHaarClassifier_32s32f_C1R(const int32_t* pSrc, int32_t srcStep, const float* pNorm,
                                                            int32_t normStep, uint8_t* pMask, int32_t maskStep,
                                                            RoiSize roiSize, int32_t* pPositive, float threshold,
                                                            HaarClassifierSpec* pState)
{
    return applyUpright<Form32s32f>(pSrc, srcStep, pNorm, normStep, pMask, maskStep, roiSize, pPositive, threshold,
                                    pState, 0, false);
}

// Feature values are multiplied by 2 to the power of -scaleFactor before the comparison; factors
// above 0 return StatusBadArgument.
ZYLVISION_API StatusCode zyliApplyHaarClassifier_32s_C1RSfs(const int32_t* pSrc, int32_t srcStep,
                                                            const int32_t* pNorm, int32_t normStep, uint8_t* pMask,
                                                            int32_t maskStep, RoiSize roiSize, int32_t* pPositive,
                                                            int32_t threshold, HaarClassifierSpec* pState,
                                                            int32_t scaleFactor)
{
    return applyUpright<Form32s>(pSrc, srcStep, pNorm, normStep, pMask, maskStep, roiSize, pPositive, threshold,
                                 pState, scaleFactor, false);
}

// Needs pTilt even if no feature in the stage has its tilt bit set. *pPositive is output only.
ZYLVISION_API StatusCode zyliApplyMixedHaarClassifier_32f_C1R(const float* pSrc, int32_t srcStep, const float* pTilt,
                                                              int32_t tiltStep, const float* pNorm, int32_t normStep,
                                                              uint8_t* pMask, int32_t maskStep, RoiSize roiSize,
                                                              int32_t* pPositive, float threshold,
                                                              HaarClassifierSpec* pState)
{
    return applyMixed<Form32f>(pSrc, srcStep, pTilt, tiltStep, pNorm, normStep, pMask, maskStep, roiSize, pPositive,
                               threshold, pState, 0);
}

ZYLVISION_API StatusCode zyliApplyMixedHaarClassifier_32s32f_C1R(const int32_t* pSrc, int32_t srcStep,
                                                                 const int32_t* pTilt, int32_t tiltStep,
                                                                 const float* pNorm, int32_t normStep, uint8_t* pMask,
                                                                 int32_t maskStep, RoiSize roiSize,
                                                                 int32_t* pPositive, float threshold,
                                                                 HaarClassifierSpec* pState)
{
    return applyMixed<Form32s32f>(pSrc, srcStep, pTilt, tiltStep, pNorm, normStep, pMask, maskStep, roiSize,
                                  pPositive, threshold, pState, 0);
}

// Source, tilted table and norm are all 32-bit integers, and the stage sum wraps modulo 2^32
// before it is compared with the threshold.
ZYLVISION_API StatusCode zyliApplyMixedHaarClassifier_32s_C1RSfs(const int32_t* pSrc, int32_t srcStep,
                                                                 const int32_t* pTilt, int32_t tiltStep,
                                                                 const int32_t* pNorm, int32_t normStep,
                                                                 uint8_t* pMask, int32_t maskStep, RoiSize roiSize,
                                                                 int32_t* pPositive, int32_t threshold,
                                                                 HaarClassifierSpec* pState, int32_t scaleFactor)
{
    return applyMixed<Form32s>(pSrc, srcStep, pTilt, tiltStep, pNorm, normStep, pMask, maskStep, roiSize, pPositive,
                               threshold, pState, scaleFactor);
}

}  // extern "C"
