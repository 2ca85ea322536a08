// Accumulation into float images: an image, its square, the product of two,
// or a running weighted average, added into a 32f accumulator, with and
// without a mask.
//
// Pixels are independent, so the only order that matters is where an input
// overlaps the accumulator: then the call runs one pixel at a time in row
// order, each pixel read after the previous one was written.
#include "vision/frame/frame.h"

#include <cmath>
#include <cstdint>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

#if defined(__AVX2__)
// The rules on eight lanes (v beside each f), each operation the scalar
// rule's own; m is all-ones in the lanes whose mask byte is not zero, so a
// pick with 0 is an and and a pick of two values a blend.
using V = __m256;
// Anded with a lane mask this gives a weight of 1.0f or +0.0f, the vector counterpart of picking 1
// or 0 by the mask byte.
inline V one8()
{
    return _mm256_set1_ps(1.0f);
}
#endif

// Per-pixel rules: A the accumulator pixel, x1 and x2 the sources as float,
// m the mask byte, alpha the weight.
struct AddIR {
    static float f(float A, float x, float, uint8_t, float) { return A + x; }
#if defined(__AVX2__)
    static V v(V A, V x, V, V, V) { return _mm256_add_ps(A, x); }
#endif
};
// The mask chooses between the sum and the old value, so a masked-off pixel is written back
// unchanged rather than recomputed.
struct AddIntIMR {
    static float f(float A, float x, float, uint8_t m, float) { return owncvPick(m != 0, A + x, A); }
#if defined(__AVX2__)
    // blendv looks only at the top bit of each lane and takes the sum where it is set, so m has to
    // be a full-lane mask, not a widened byte.
    static V v(V A, V x, V, V m, V) { return _mm256_blendv_ps(A, _mm256_add_ps(A, x), m); }
#endif
};
// The mask acts as a factor of 1 or 0, not as a choice. With factor 1 the product is exact and the
// result rounds once, like A + x; with factor 0 the source still enters the arithmetic, so an
// infinite or NaN x yields NaN.
struct Add32fIMR {
    static float f(float A, float x, float, uint8_t m, float) { return std::fma(owncvPick(m != 0, 1.0f, 0.0f), x, A); }
#if defined(__AVX2__)
    static V v(V A, V x, V, V m, V) { return _mm256_fmadd_ps(_mm256_and_ps(m, one8()), x, A); }
#endif
};
// The fused form adds the exact square and rounds once. This matters from 16u on: 65535 squared is
// 4294836225, which needs 32 bits where a float holds 24, so a separate multiply would round
// before the sum.
struct SquareIR {
    static float f(float A, float x, float, uint8_t, float) { return std::fma(x, x, A); }
#if defined(__AVX2__)
    static V v(V A, V x, V, V, V) { return _mm256_fmadd_ps(x, x, A); }
#endif
};
// Clearing one factor is enough to drop a masked-off pixel, because integer sources are always
// finite and 0 * x is then 0. Masked-on pixels get the same single rounding as SquareIR.
struct SquareIntIMR {
    static float f(float A, float x, float, uint8_t m, float) { return std::fma(owncvPick(m != 0, x, 0.0f), x, A); }
#if defined(__AVX2__)
    static V v(V A, V x, V, V m, V) { return _mm256_fmadd_ps(_mm256_and_ps(m, x), x, A); }
#endif
};
// Two roundings, one for the square and one for the sum. For x = 1 + 2^-12 and A = -1 the square
// rounds to 1 + 2^-11 and the result is 2^-11, while SquareIR keeps the extra 2^-24. Merging the
// steps into one fma would change results.
struct Square32fIMR {
    static float f(float A, float x, float, uint8_t m, float)
    {
        const float s = x * x;  // rounded on its own, unlike the unmasked form
        return std::fma(owncvPick(m != 0, 1.0f, 0.0f), s, A);
    }
#if defined(__AVX2__)
    static V v(V A, V x, V, V m, V) { return _mm256_fmadd_ps(_mm256_and_ps(m, one8()), _mm256_mul_ps(x, x), A); }
#endif
};
struct ProductIR {
    static float f(float A, float x1, float x2, uint8_t, float) { return std::fma(x1, x2, A); }
#if defined(__AVX2__)
    static V v(V A, V x1, V x2, V, V) { return _mm256_fmadd_ps(x1, x2, A); }
#endif
};
// As in SquareIntIMR, only the first factor is masked; the second is a finite integer, so the
// product vanishes where the mask byte is 0.
struct ProductIntIMR {
    static float f(float A, float x1, float x2, uint8_t m, float) { return std::fma(owncvPick(m != 0, x1, 0.0f), x2, A); }
#if defined(__AVX2__)
    static V v(V A, V x1, V x2, V m, V) { return _mm256_fmadd_ps(_mm256_and_ps(m, x1), x2, A); }
#endif
};
// The weight goes onto x1 before the fused step. Multiplying by 1 is exact, so masked-on pixels
// match ProductIR bit for bit, unlike the masked float square, whose product is rounded first.
struct Product32fIMR {
    static float f(float A, float x1, float x2, uint8_t m, float)
    {
        return std::fma(x1 * owncvPick(m != 0, 1.0f, 0.0f), x2, A);
    }
#if defined(__AVX2__)
    static V v(V A, V x1, V x2, V m, V) { return _mm256_fmadd_ps(_mm256_mul_ps(x1, _mm256_and_ps(m, one8())), x2, A); }
#endif
};
// Moves A towards x by the fraction alpha: A = 10, x = 20, alpha = 0.25 gives d = 10 and 12.5. The
// difference is rounded on its own, then scaled and added with a single rounding; the vector form
// keeps the same two steps.
struct WeightedIR {
    static float f(float A, float x, float, uint8_t, float alpha)
    {
        const float d = x - A;
        return std::fma(alpha, d, A);
    }
#if defined(__AVX2__)
    static V v(V A, V x, V, V, V alpha) { return _mm256_fmadd_ps(alpha, _mm256_sub_ps(x, A), A); }
#endif
};
// A zero mask byte replaces alpha by 0, so a finite difference contributes nothing and A keeps its
// value.
struct WeightedIMR {
    static float f(float A, float x, float, uint8_t m, float alpha)
    {
        const float d = x - A;
        return std::fma(owncvPick(m != 0, alpha, 0.0f), d, A);
    }
#if defined(__AVX2__)
    static V v(V A, V x, V, V m, V alpha) { return _mm256_fmadd_ps(_mm256_and_ps(m, alpha), _mm256_sub_ps(x, A), A); }
#endif
};
// The second source stands where the accumulator does in WeightedIR: alpha 0 gives x2, and larger
// values move towards x1. The first parameter is unnamed because this form has no accumulator to
// read.
struct WeightedR {
    static float f(float, float x1, float x2, uint8_t, float alpha)
    {
        const float d = x1 - x2;
        return std::fma(alpha, d, x2);
    }
#if defined(__AVX2__)
    static V v(V, V x1, V x2, V, V alpha) { return _mm256_fmadd_ps(alpha, _mm256_sub_ps(x1, x2), x2); }
#endif
};

// Which inputs a form compares with the accumulator before choosing the
// vector path.
enum class Overlap { All, MaskOnly, None };

// One bundle for all forms, filled by the helpers near the end; inputs a form lacks are null with
// step 0. The sources are untyped here and accWalk casts them back to S, so the template argument
// must match the pointers stored.
struct Args {
    const void* s1;
    int32_t step1;
    const void* s2;  // second source, or null
    int32_t step2;
    const uint8_t* mask;  // or null
    int32_t maskStep;
    const float* acc;  // read (null for the three-image form)
    int32_t accStep;
    float* dst;  // written: the accumulator or the destination
    int32_t dstStep;
    RoiSize roi;
    // Forms without a weight store 0 here, and their rules ignore it.
    float alpha;
};

// The address span of an image: from its first pixel to the last pixel of
// its last row, whatever the step's sign.
struct Span {
    uintptr_t lo, hi;  // [lo, hi)
};

inline Span span(const void* p, int32_t step, RoiSize roi, int64_t pixelBytes)
{
    // Signed byte offset of the last row from the first. The height is at least 1 by now, since
    // accChecks runs before the walk.
    const int64_t last = int64_t(step) * (roi.height - 1);
    const uintptr_t base = reinterpret_cast<uintptr_t>(p);
    // With a negative step the last row lies lowest: step -64 and height 3 give lo = base - 128,
    // while hi is the end of the first row. The conversion to unsigned wraps, so the addition
    // still subtracts.
    const uintptr_t lo = base + uintptr_t(last < 0 ? last : 0);
    // The last row counts only its pixels, not its padding, but padding between rows is inside the
    // span. Two images side by side in one buffer can therefore count as meeting without sharing a
    // pixel, which costs speed and not correctness.
    const uintptr_t hi = base + uintptr_t(last > 0 ? last : 0) + uintptr_t(pixelBytes * roi.width);
    return {lo, hi};
}

inline bool meets(Span a, Span b)
{
    // Both ends are half-open, so an image that starts exactly where the other stops does not meet
    // it.
    return a.lo < b.hi && b.lo < a.hi;
}

#if defined(__AVX2__)
// Eight source pixels as floats (exact for the integer types).
inline V load8(const uint8_t* p)
{
    // The 64-bit load touches exactly eight bytes, so the last group of a row does not read past
    // its pixels.
    return _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))));
}
// Zero extension keeps values above 32767 positive through the signed conversion to float.
inline V load8(const uint16_t* p)
{
    return _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))));
}
// Nothing to convert; the overload lets accRow call load8 for every source type. The load is
// unaligned, so rows may start at any float.
inline V load8(const float* p)
{
    return _mm256_loadu_ps(p);
}

// All-ones in the lanes of the eight mask bytes that are not zero.
inline V set8(const uint8_t* m)
{
    const __m256i v = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(m)));
    // Compared with zero and then inverted, as AVX2 has no not-equal compare. Mask bytes 1 and 255
    // both end up as a full lane of ones.
    const __m256i off = _mm256_cmpeq_epi32(v, _mm256_setzero_si256());
    return _mm256_castsi256_ps(_mm256_xor_si256(off, _mm256_set1_epi32(-1)));
}
#endif

// One row; kRestrict promises the compiler that no input meets the output.
// The three-image form reads no accumulator (acc is its second source,
// which its rule ignores in that place).
template <class Op, class S, bool kMasked, bool kTwo, bool kRestrict>
void accRow(const S* s1, const S* s2, const uint8_t* m, const float* acc, float* dst, int64_t w, float alpha)
{
    // The vector loops load a group of pixels before storing any of it, so a source or mask that
    // meets the output could be read too early. Calls that accWalk finds to overlap use the plain
    // loop in the other branch.
    if constexpr (kRestrict) {
        const S* __restrict a = s1;
        const S* __restrict b = s2;
        const uint8_t* __restrict mk = m;
        const float* __restrict A = acc;
        float* __restrict D = dst;
        // One index runs through all the loops, each taking up where the last stopped: width 45 is
        // one step of 32, one of 8 and 5 single pixels. Without AVX2 the last loop does the whole
        // row.
        int64_t x = 0;
#if defined(__AVX2__)
        const V al = _mm256_set1_ps(alpha), all = _mm256_castsi256_ps(_mm256_set1_epi32(-1));
        for (; x + 32 <= w; x += 32) {
            // 32 pixels: the mask bytes compared once, widened a quarter at a time.
            __m256i on = _mm256_set1_epi32(-1);
            // The compare marks the zero bytes, and the xor with the all-ones start value inverts
            // that. Without a mask the start value stays and every pixel is on.
            if constexpr (kMasked)
                on = _mm256_xor_si256(_mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(mk + x)),
                                                        _mm256_setzero_si256()),
                                      on);
            const __m128i lo = _mm256_castsi256_si128(on), hi = _mm256_extracti128_si256(on, 1);
            // The widening below reads only the low eight bytes of a register, so the upper half
            // of each 128-bit part is shifted down. q[2], for example, serves pixels 16 to 23 of
            // the block.
            const __m128i q[4] = {lo, _mm_srli_si128(lo, 8), hi, _mm_srli_si128(hi, 8)};
            for (int i = 0; i < 4; ++i) {
                // Sign extension turns a byte of ones into a lane of ones. Zero extension would
                // leave 255, whose clear top bit blendv would take for masked off.
                const V mv = _mm256_castsi256_ps(_mm256_cvtepi8_epi32(q[i]));
                V x2 = _mm256_setzero_ps();
                const int64_t at = x + 8 * i;
                // One-source rules get zeros here and ignore them.
                if constexpr (kTwo)
                    x2 = load8(b + at);
                _mm256_storeu_ps(D + at, Op::v(_mm256_loadu_ps(A + at), load8(a + at), x2, mv, al));
            }
        }
        // At most three groups of eight are left after the 32-pixel loop, so each fetches its own
        // mask bytes through set8.
        for (; x + 8 <= w; x += 8) {
            V mv = all, x2 = _mm256_setzero_ps();
            if constexpr (kMasked)
                mv = set8(mk + x);
            if constexpr (kTwo)
                x2 = load8(b + x);
            _mm256_storeu_ps(D + x, Op::v(_mm256_loadu_ps(A + x), load8(a + x), x2, mv, al));
        }
#endif
        // Without a mask the rule gets 1, so every pixel counts as on. The scalar rules fuse and
        // round where the vector ones do, so a result should not depend on which loop reached the
        // pixel.
        for (; x < w; ++x)
            D[x] = Op::f(A[x], float(a[x]), kTwo ? float(b[x]) : 0.0f, kMasked ? mk[x] : uint8_t(1), alpha);
    } else {
        // Without restrict the compiler has to allow for each store changing a later input.
        // Squaring a float source that lies one pixel behind an accumulator of 1, 1, 1, with a 1
        // before it, gives 2, 5, 26; block reads would give 2, 2, 2.
        for (int64_t x = 0; x < w; ++x)
            dst[x] = Op::f(acc[x], float(s1[x]), kTwo ? float(s2[x]) : 0.0f, kMasked ? m[x] : uint8_t(1), alpha);
    }
}

template <class Op, class S, bool kMasked, bool kTwo, Overlap kOv>
void accWalk(const Args& a)
{
    bool overlap = false;
    if constexpr (kOv != Overlap::None) {
        // The output is float in every form, hence 4 bytes a pixel. The accumulator is not
        // compared, since the in-place forms pass the same image for reading and writing.
        const Span out = span(a.dst, a.dstStep, a.roi, 4);
        if (kMasked)
            overlap = meets(span(a.mask, a.maskStep, a.roi, 1), out);
        // The second source is compared only where the form has one; either source meeting the
        // output is enough to give up the vector path.
        if (kOv == Overlap::All) {
            overlap = overlap || meets(span(a.s1, a.step1, a.roi, sizeof(S)), out);
            if (kTwo)
                overlap = overlap || meets(span(a.s2, a.step2, a.roi, sizeof(S)), out);
        }
    }
    const int64_t w = a.roi.width;
    for (int64_t y = 0; y < a.roi.height; ++y) {
        const S* s1 = owncvRow(static_cast<const S*>(a.s1), a.step1, y);
        // One-source forms repeat s1 here, which keeps the pointer valid; accRow never reads it
        // for them.
        const S* s2 = kTwo ? owncvRow(static_cast<const S*>(a.s2), a.step2, y) : s1;
        const uint8_t* m = kMasked ? owncvRow(a.mask, a.maskStep, y) : nullptr;
        // Only the three-image form has a null acc, and its S is float, so the cast changes no
        // type. The vector loop loads from this row even though the rule ignores the value, so it
        // must point at readable pixels.
        const float* acc = a.acc ? owncvRow(a.acc, a.accStep, y) : reinterpret_cast<const float*>(s2);
        float* dst = owncvRow(a.dst, a.dstStep, y);
        // Decided once for the whole image, because a source row may lie on the output of a
        // different row.
        if (overlap)
            accRow<Op, S, kMasked, kTwo, false>(s1, s2, m, acc, dst, w, a.alpha);
        else
            accRow<Op, S, kMasked, kTwo, true>(s1, s2, m, acc, dst, w, a.alpha);
    }
}

// The checks of the family: pointers, size, then the steps by source type.
template <class S, bool kMasked, bool kTwo>
StatusCode accChecks(const Args& a)
{
    // acc is not tested: it is either the same pointer as dst or null on purpose in the
    // three-image form.
    if (a.s1 == nullptr || (kTwo && a.s2 == nullptr) || (kMasked && a.mask == nullptr) || a.dst == nullptr)
        return StatusNullPointer;
    const RoiSize r = a.roi;
    if (r.width < 1 || r.height < 1)
        return StatusBadSize;
    const int e = int(sizeof(S));
    const bool shortSrc = owncvShortStep(a.step1, e, r.width) || (kTwo && owncvShortStep(a.step2, e, r.width));
    const bool shortMask = kMasked && owncvShortStep(a.maskStep, 1, r.width);
    const bool shortDst = owncvShortStep(a.dstStep, 4, r.width);
    const bool oddDst = a.dstStep % 4 != 0;
    // The order of the tests decides which status is returned when several steps are bad. One-byte
    // sources have no multiple to keep, so all lengths come first and only the output step is
    // tested for alignment.
    if constexpr (sizeof(S) == 1) {
        if (shortSrc || shortMask || shortDst)
            return StatusBadStep;
        if (oddDst)
            return StatusStepNotMultiple;
    } else if constexpr (sizeof(S) == 2) {
        // For two-byte sources both source tests come before the mask and output. A long enough
        // but odd source step beside a short accumulator step returns StatusStepNotMultiple here;
        // with float sources the matching case returns StatusBadStep.
        if (shortSrc)
            return StatusBadStep;
        if (a.step1 % 2 != 0 || (kTwo && a.step2 % 2 != 0))
            return StatusStepNotMultiple;
        if (shortMask || shortDst)
            return StatusBadStep;
        if (oddDst)
            return StatusStepNotMultiple;
    } else {
        // All lengths first, then all multiples. The mask has no multiple test in any branch,
        // since its elements are single bytes.
        if (shortSrc || shortMask || shortDst)
            return StatusBadStep;
        if (a.step1 % 4 != 0 || (kTwo && a.step2 % 4 != 0) || oddDst)
            return StatusStepNotMultiple;
    }
    return StatusOk;
}

// The walk runs only after every check has passed, so a call that fails leaves the accumulator
// untouched.
template <class Op, class S, bool kMasked, bool kTwo, Overlap kOv>
StatusCode accumulate(const Args& a)
{
    const StatusCode st = accChecks<S, kMasked, kTwo>(a);
    if (st == StatusOk)
        accWalk<Op, S, kMasked, kTwo, kOv>(a);
    return st;
}

// The overlap each source type's forms test.
template <class S, bool kMasked>
constexpr Overlap overlapOf()
{
    // Chosen by element size: 8u and 32f sources compare everything with the output. For 16u only
    // a mask is compared, so the unmasked forms skip the test and always take the vector path.
    if constexpr (sizeof(S) != 2)
        return Overlap::All;
    else
        return kMasked ? Overlap::MaskOnly : Overlap::None;
}

// The accumulator is passed twice, as the image read and as the one written, which makes the
// update in place. S is deduced from the source pointer; the caller names only the rule.
template <class Op, class S>
StatusCode inPlace(const S* pSrc, int32_t srcStep, float* pAcc, int32_t accStep, RoiSize roi, float alpha = 0.0f)
{
    return accumulate<Op, S, false, false, overlapOf<S, false>()>(
        Args{pSrc, srcStep, nullptr, 0, nullptr, 0, pAcc, accStep, pAcc, accStep, roi, alpha});
}

// Same as inPlace with the mask added; the masked flag also changes what overlapOf selects for 16u
// sources.
template <class Op, class S>
StatusCode inPlaceMasked(const S* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pAcc,
                         int32_t accStep, RoiSize roi, float alpha = 0.0f)
{
    return accumulate<Op, S, true, false, overlapOf<S, true>()>(
        Args{pSrc, srcStep, nullptr, 0, pMask, maskStep, pAcc, accStep, pAcc, accStep, roi, alpha});
}

// The two sources share one type S, so a single element size serves the step checks and spans of
// both.
template <class Op, class S>
StatusCode product(const S* p1, int32_t s1, const S* p2, int32_t s2, float* pAcc, int32_t accStep, RoiSize roi)
{
    return accumulate<Op, S, false, true, overlapOf<S, false>()>(
        Args{p1, s1, p2, s2, nullptr, 0, pAcc, accStep, pAcc, accStep, roi, 0.0f});
}

template <class Op, class S>
StatusCode productMasked(const S* p1, int32_t s1, const S* p2, int32_t s2, const uint8_t* pMask, int32_t maskStep,
                         float* pAcc, int32_t accStep, RoiSize roi)
{
    return accumulate<Op, S, true, true, overlapOf<S, true>()>(
        Args{p1, s1, p2, s2, pMask, maskStep, pAcc, accStep, pAcc, accStep, roi, 0.0f});
}

}  // namespace

extern "C" {

ZYLVISION_API StatusCode zyliAdd_8u32f_C1IR(const uint8_t* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return inPlace<AddIR>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
ZYLVISION_API StatusCode zyliAdd_16u32f_C1IR(const uint16_t* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return inPlace<AddIR>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// Integer sources use the selecting rule, while the 32f form below multiplies by a weight, so
// masked-off pixels are treated differently there.
ZYLVISION_API StatusCode zyliAdd_8u32f_C1IMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return inPlaceMasked<AddIntIMR>(pSrc, srcStep, pMask, maskStep, pSrcDst, srcDstStep, roiSize);
}
ZYLVISION_API StatusCode zyliAdd_16u32f_C1IMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return inPlaceMasked<AddIntIMR>(pSrc, srcStep, pMask, maskStep, pSrcDst, srcDstStep, roiSize);
}
ZYLVISION_API StatusCode zyliAdd_32f_C1IMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return inPlaceMasked<Add32fIMR>(pSrc, srcStep, pMask, maskStep, pSrcDst, srcDstStep, roiSize);
}
ZYLVISION_API StatusCode zyliAddSquare_8u32f_C1IR(const uint8_t* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return inPlace<SquareIR>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
ZYLVISION_API StatusCode zyliAddSquare_16u32f_C1IR(const uint16_t* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return inPlace<SquareIR>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// The unmasked float form shares the fused rule with the integer ones; its masked partner uses
// Square32fIMR, which rounds the square first.
ZYLVISION_API StatusCode zyliAddSquare_32f_C1IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return inPlace<SquareIR>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
ZYLVISION_API StatusCode zyliAddSquare_8u32f_C1IMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return inPlaceMasked<SquareIntIMR>(pSrc, srcStep, pMask, maskStep, pSrcDst, srcDstStep, roiSize);
}
ZYLVISION_API StatusCode zyliAddSquare_16u32f_C1IMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return inPlaceMasked<SquareIntIMR>(pSrc, srcStep, pMask, maskStep, pSrcDst, srcDstStep, roiSize);
}
ZYLVISION_API StatusCode zyliAddSquare_32f_C1IMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return inPlaceMasked<Square32fIMR>(pSrc, srcStep, pMask, maskStep, pSrcDst, srcDstStep, roiSize);
}
ZYLVISION_API StatusCode zyliAddProduct_8u32f_C1IR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return product<ProductIR>(pSrc1, src1Step, pSrc2, src2Step, pSrcDst, srcDstStep, roiSize);
}
ZYLVISION_API StatusCode zyliAddProduct_16u32f_C1IR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return product<ProductIR>(pSrc1, src1Step, pSrc2, src2Step, pSrcDst, srcDstStep, roiSize);
}
ZYLVISION_API StatusCode zyliAddProduct_32f_C1IR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return product<ProductIR>(pSrc1, src1Step, pSrc2, src2Step, pSrcDst, srcDstStep, roiSize);
}
ZYLVISION_API StatusCode zyliAddProduct_8u32f_C1IMR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return productMasked<ProductIntIMR>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, pSrcDst, srcDstStep, roiSize);
}
ZYLVISION_API StatusCode zyliAddProduct_16u32f_C1IMR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return productMasked<ProductIntIMR>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, pSrcDst, srcDstStep, roiSize);
}
ZYLVISION_API StatusCode zyliAddProduct_32f_C1IMR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return productMasked<Product32fIMR>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, pSrcDst, srcDstStep, roiSize);
}
// alpha is not range-checked. It is applied as given, so values outside 0 to 1 extrapolate instead
// of failing.
ZYLVISION_API StatusCode zyliAddWeighted_8u32f_C1IR(const uint8_t* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float alpha)
{
    return inPlace<WeightedIR>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize, alpha);
}
ZYLVISION_API StatusCode zyliAddWeighted_16u32f_C1IR(const uint16_t* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float alpha)
{
    return inPlace<WeightedIR>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize, alpha);
}
ZYLVISION_API StatusCode zyliAddWeighted_32f_C1IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float alpha)
{
    return inPlace<WeightedIR>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize, alpha);
}
ZYLVISION_API StatusCode zyliAddWeighted_8u32f_C1IMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float alpha)
{
    return inPlaceMasked<WeightedIMR>(pSrc, srcStep, pMask, maskStep, pSrcDst, srcDstStep, roiSize, alpha);
}
ZYLVISION_API StatusCode zyliAddWeighted_16u32f_C1IMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float alpha)
{
    return inPlaceMasked<WeightedIMR>(pSrc, srcStep, pMask, maskStep, pSrcDst, srcDstStep, roiSize, alpha);
}
ZYLVISION_API StatusCode zyliAddWeighted_32f_C1IMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float alpha)
{
    return inPlaceMasked<WeightedIMR>(pSrc, srcStep, pMask, maskStep, pSrcDst, srcDstStep, roiSize, alpha);
}
// Calls accumulate directly, since the in-place helpers would make the output an input. The null
// acc makes accWalk substitute the second source, and the full overlap test sends a destination
// that is also a source through the pixel-by-pixel loop.
ZYLVISION_API StatusCode zyliAddWeighted_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize, float alpha)
{
    return accumulate<WeightedR, float, false, true, Overlap::All>(
        Args{pSrc1, src1Step, pSrc2, src2Step, nullptr, 0, nullptr, 0, pDst, dstStep, roiSize, alpha});
}

}  // extern "C"
