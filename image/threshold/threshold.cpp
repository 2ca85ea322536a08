// Thresholds of every element of an image against per-channel levels:
// clamping to the level (greater: elements above it become it; less:
// elements below it), replacing by a value, and two-sided replacement.
// Integers compare exactly (8u and 16u unsigned, 16s signed). 32f makes one
// ordered comparison whose operand order differs between the one-channel
// forms and the multi-channel ones, and that order is what decides NaN
// elements and levels and the sign of equal zeros:
//
//   clamp, C1      greater: L < x ? L : x      less: L > x ? L : x
//   clamp, C3/AC4  greater: x < L ? x : L      less: x > L ? x : L
//   value, C1      greater: L < x ? V : x      less: x < L ? V : x
//   value, others  greater: L < x ? V : x      less: L <= x ? x : V
//   two-sided      B < x ? Q : (A <= x ? x : P)
//
// Every form runs the per-channel pattern rows on the one-image walk; AC4
// rows are merged, so the destination's alpha keeps its value. In-place
// forms are the out-of-place ones with one image as both.
#include "zylimage.h"

#include "image/arith/pattern.h"
#include "image/arith/unary.h"

#include <cstdint>

namespace {

// Applies per-channel level tests to images, either clamping an element or swapping in a constant,
// and returns a status code to C callers. An exported function fixes the layout, the constants and
// sometimes the relation, then hands over to a checking template. That template validates its
// arguments in a set order and passes an array of constant pointers with a small vector lambda to
// ownThresholdRows, which builds the channel pattern and walks the region. No state outlives a
// call, and the checks written here finish before the walk starts. The two relation codes, 0 and
// 4, are the only ones that ownRelOk accepts from callers.
enum : int32_t { RelLess = 0, RelGreater = 4 };

// Period of the constants along a row, in elements. AC4 needs 4 although only three channels are
// thresholded, because alpha still takes a place in the row. With a period of 3, element 4
// (channel 0 of the second pixel) would be compared with the level of channel 1, and the error
// would drift further with each pixel.
template <Layout L>
inline constexpr int kPat = L == Layout::C1 ? 1 : L == Layout::C3 ? 3 : 4;

// The constants of a call: vals[k][c] = params[k][c] for the computed
// channels; AC4's unused fourth channel repeats channel 0.
template <Layout L, class T, int K>
inline ChanValues<T, K> ownThresholdValues(const T* const (&params)[K])
{
    // Four entries are filled whatever the layout, but the caller's arrays are read only below
    // kComputed<L>. That bound matters for C1, where params[k] is the address of a single scalar,
    // and for AC4, where callers supply three constants. For C3 levels {10, 20, 30} the row v.v[0]
    // becomes 10, 20, 30, 10.
    ChanValues<T, K> v;
    for (int k = 0; k < K; ++k)
        for (int c = 0; c < 4; ++c)
            v.v[k][c] = params[k][c < kComputed<L> ? c : 0];
    return v;
}

// Common path of every operation here. K is deduced from the length of the params array, and the
// order of that array decides what f sees: q[k] holds the constants of params[k], spread over the
// lanes by channel. The function checks nothing itself, so its callers must have validated images,
// region, steps and constant pointers before. The caller's constants are loaded before the walk
// starts, so later writes to the destination can't change them.
template <Layout L, class T, int K, class F>
StatusCode ownThresholdRows(const T* s, int64_t ss, T* d, int64_t sd, Roi64 roi, const T* const (&params)[K], F f)
{
    // The ChanValues object is a temporary that ends with this statement. The pattern therefore
    // has to hold its own copy of the values and must not keep a pointer into them.
    const ChanPattern<T, kPat<L>, K> pat(ownThresholdValues<L>(params).v);
    // Adapts the pattern row to the kernel shape that the walk calls: source, destination and
    // count. It captures pat and f by reference, so it must not be kept beyond this call. It
    // reports StatusOk because comparing and selecting elements has no way to fail.
    const auto k = [&](const T* x, T* z, int32_t n) {
        ownPatternRow(x, z, n, pat, f);
        return StatusOk;
    };
    // The layout is given explicitly because the kernel and the image types don't reveal it: C4
    // and AC4 share the same element type and the same period, yet must treat the fourth channel
    // differently. The status of the walk is passed on unchanged.
    return ownUnaryWalk<L>(k, ownImg(s, ss), ownImg(d, sd), roi);
}

// Shared first stage of validation. The tests run in a fixed order and the first failure wins, so
// a null image with a zero width reports StatusNullPointer, and a zero width with a zero step
// reports StatusBadSize. Callers test the result as a condition, so this relies on StatusOk being
// zero. Taking void pointers lets one function serve all element types.
inline StatusCode ownCheckImages(const void* s, const void* d, Roi64 roi, int64_t ss, int64_t sd)
{
    // Constant pointers are not covered here. Each checking template tests its own, at the place
    // in the order that its entry points use.
    if (!s || !d)
        return StatusNullPointer;
    // An empty region is an error and not a silent success: a width or height of 0 returns
    // StatusBadSize, just as a negative one does.
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // Zero and negative steps are refused for both images. In-place calls pass the same step
    // twice, so there the two halves of the test agree.
    if (ss < 1 || sd < 1)
        return StatusBadStep;
    // Reaching this point means both pointers are non-null, both dimensions are at least 1 and
    // both steps are at least 1. The later stages build on that.
    return StatusOk;
}

// Guards the branches below, which compare only with RelGreater and treat any other value as less.
// Without this test a relation of 1 would quietly run the less form; with it, 1, 2, 3 or a
// negative code gives StatusBadMode.
inline bool ownRelOk(int32_t rel)
{
    // Only equality with the two codes counts. The values between 0 and 4 are not a range of valid
    // relations.
    return rel == RelLess || rel == RelGreater;
}

// ---- clamping ------------------------------------------------------------------------

template <Layout L, class T>
StatusCode ownThreshold(const T* s, int32_t ss, T* d, int32_t sd, RoiSize size, const T* level, int32_t rel)
{
    // The region is converted once, and the same Roi64 serves both the check and the walk, so what
    // was validated is exactly what gets processed.
    const Roi64 roi = ownRoi(size);
    // Images come first in the order of errors for clamping. A null source together with an
    // unknown relation therefore reports StatusNullPointer and not StatusBadMode.
    if (const StatusCode st = ownCheckImages(s, d, roi, ss, sd))
        return st;
    // The one-channel entry points take the level by value and pass the address of their own
    // parameter, which can't be null, so the test is compiled out for C1. The other layouts
    // forward a pointer supplied by the caller. Since this follows the image checks, a zero width
    // with a null level reports StatusBadSize.
    if constexpr (L != Layout::C1)
        if (!level)
            return StatusNullPointer;
    // The relation is tested last when clamping, so a null level with a bad relation gives
    // StatusNullPointer. The multi-channel replacement form ownThresholdVal_CnR tests it first;
    // keep the two orders apart if the checks are ever merged, because callers can observe the
    // difference.
    if (!ownRelOk(rel))
        return StatusBadMode;
    // One constant per channel, so K is 1 and the lambdas below find the level in q[0].
    const T* const p[1] = {level};
    using V = ownVec<T>;
    // The relation is resolved once per call, outside the rows. Each branch passes its own lambda
    // type and so gets its own instantiation of the row code, with no test of the relation per
    // element.
    if (rel == RelGreater) {
        // Both orders give the same integers: with level 100, 150 becomes 100 and 50 stays. For
        // floats a failed comparison takes the last operand. C1 ends in x, so a NaN element stays
        // NaN and a NaN level changes nothing. The other layouts end in the level, so a NaN
        // element becomes the level and a NaN level fills its channel with NaN. Rewriting this as
        // a min call could lose that difference.
        if constexpr (L == Layout::C1)
            return ownThresholdRows<L>(s, ss, d, sd, roi, p, [](V x, const V* q) { return q[0] < x ? q[0] : x; });
        else
            return ownThresholdRows<L>(s, ss, d, sd, roi, p, [](V x, const V* q) { return x < q[0] ? x : q[0]; });
    }
    // Mirror image of the branch above: with level 100, 50 becomes 100 and 150 stays. The fallback
    // operand again differs by layout. For x = -0 and level +0 neither is greater, so C1 returns x
    // and keeps -0, while the other layouts return the level and give +0.
    if constexpr (L == Layout::C1)
        return ownThresholdRows<L>(s, ss, d, sd, roi, p, [](V x, const V* q) { return q[0] > x ? q[0] : x; });
    else
        return ownThresholdRows<L>(s, ss, d, sd, roi, p, [](V x, const V* q) { return x > q[0] ? x : q[0]; });
}

// ---- replacement by a value --------------------------------------------------------

template <Layout L, class T>
StatusCode ownThresholdValRows(const T* s, int64_t ss, T* d, int64_t sd, Roi64 roi, const T* level, const T* value,
                               int32_t rel)
{
    // Fixes the indexes used below: q[0] is the level and q[1] the replacement. This function
    // trusts its callers for every check, the relation included, because anything other than
    // RelGreater falls through to the less form.
    const T* const p[2] = {level, value};
    using V = ownVec<T>;
    // One comparison serves all layouts here. It is strict, so an element equal to its level
    // stays: with level 100 and value 255, 100 stays 100 and 101 becomes 255. A NaN element or a
    // NaN level makes the comparison false, and the element is kept.
    if (rel == RelGreater)
        return ownThresholdRows<L>(s, ss, d, sd, roi, p, [](V x, const V* q) { return q[0] < x ? q[1] : x; });
    // For integers the two forms are the same rule: with level 100 and value 0, 99 becomes 0 and
    // 100 stays. They part on NaN. In C1 the test x < level fails and the NaN element is kept; in
    // the other layouts level <= x fails and the element is replaced. A NaN level likewise leaves
    // a C1 image alone but replaces a whole channel elsewhere.
    if constexpr (L == Layout::C1)
        return ownThresholdRows<L>(s, ss, d, sd, roi, p, [](V x, const V* q) { return x < q[0] ? q[1] : x; });
    else
        return ownThresholdRows<L>(s, ss, d, sd, roi, p, [](V x, const V* q) { return q[0] <= x ? x : q[1]; });
}

// One channel: images, size, steps, then the relation.
template <class T>
StatusCode ownThresholdVal_C1R(const T* s, int32_t ss, T* d, int32_t sd, RoiSize size, T level, T value, int32_t rel)
{
    // Level and value arrive by value, so this variant has no constant pointers to test and only
    // images and relation remain to be checked.
    const Roi64 roi = ownRoi(size);
    // For one channel the image checks precede the relation, so a null image with relation 2 gives
    // StatusNullPointer. The same mistake in the multi-channel variant gives StatusBadMode.
    if (const StatusCode st = ownCheckImages(s, d, roi, ss, sd))
        return st;
    // The row function doesn't test the relation again, so this is the last point at which an
    // unknown code can be stopped.
    if (!ownRelOk(rel))
        return StatusBadMode;
    // Taking the addresses of the parameters is enough, because they live until this call returns
    // and the constants are copied into the pattern before the walk. Each address refers to a
    // single element, which is all that the C1 layout reads.
    return ownThresholdValRows<Layout::C1>(s, ss, d, sd, roi, &level, &value, rel);
}

// Three channels and AC4: the relation first, then images, size, steps and
// the constant pointers.
template <Layout L, class T>
StatusCode ownThresholdVal_CnR(const T* s, int32_t ss, T* d, int32_t sd, RoiSize size, const T* level, const T* value,
                               int32_t rel)
{
    // Tested before anything else, so a bad relation wins over null images, a bad size or a bad
    // step. Moving it below the image checks would change which status callers get when two
    // arguments are wrong at once.
    if (!ownRelOk(rel))
        return StatusBadMode;
    const Roi64 roi = ownRoi(size);
    // Images, size and steps come second. Since the constants follow later, a zero height together
    // with null levels reports StatusBadSize.
    if (const StatusCode st = ownCheckImages(s, d, roi, ss, sd))
        return st;
    // Both arrays are required whichever relation is chosen. This has to come before the row
    // function, which reads the arrays while building the pattern.
    if (!level || !value)
        return StatusNullPointer;
    // L is C3 or AC4 in the calls from the entry points below. Both take the multi-channel
    // comparison for less, so their NaN behaviour is the same on the channels that are computed.
    return ownThresholdValRows<L>(s, ss, d, sd, roi, level, value, rel);
}

// Four channels (fixed relations only): images, size, steps, constants.
template <class T>
StatusCode ownThresholdVal_C4R(const T* s, int32_t ss, T* d, int32_t sd, RoiSize size, const T* level, const T* value,
                               int32_t rel)
{
    // There is no relation test in this variant, because its callers pass the constants RelGreater
    // or RelLess. An entry point that forwarded a caller's relation through here would need
    // ownRelOk first, since any other code would run as less.
    const Roi64 roi = ownRoi(size);
    // The order is the one of ownThresholdVal_CnR without its leading relation test: null images,
    // size, steps and then the constants.
    if (const StatusCode st = ownCheckImages(s, d, roi, ss, sd))
        return st;
    // The arrays are dereferenced only after this test. Its place after the image checks means
    // that null constants are reported only when the images, the size and the steps are in order.
    if (!level || !value)
        return StatusNullPointer;
    // Passing C4 and not AC4 is what makes the fourth channel ordinary data, with its own level
    // and value. The period is 4 in both cases, so only the layout argument separates the two
    // behaviours.
    return ownThresholdValRows<Layout::C4>(s, ss, d, sd, roi, level, value, rel);
}

// ---- two-sided ----------------------------------------------------------------------

// The order test per channel: the upper level below the lower one is an
// error; for 32f only a lower level that compares greater, so NaN passes.
template <class T>
inline bool ownLevelsOutOfOrder(T lower, T upper)
{
    // Equal levels are in order: (50, 50) passes and only the exact value 50 is then kept, while
    // (60, 50) is refused. Writing the test as !(lower <= upper) would be the same for integers
    // but would start to refuse NaN levels.
    return lower > upper;
}

// Replaces elements below levelLT by valueLT and those above levelGT by valueGT, and keeps what
// lies between, both levels included. With 50 to 0 and 200 to 255, 49 becomes 0, 50 and 200 stay,
// and 201 becomes 255. There is no relation argument, so StatusBadMode is not among the results of
// its checks.
template <Layout L, class T>
StatusCode ownThresholdTwo(const T* s, int32_t ss, T* d, int32_t sd, RoiSize size, const T* levelLT, const T* valueLT,
                           const T* levelGT, const T* valueGT)
{
    // The size is widened before any test, so the checks and the walk work on the same 64-bit
    // region.
    const Roi64 roi = ownRoi(size);
    // Image errors take precedence over null constants and over levels in the wrong order.
    if (const StatusCode st = ownCheckImages(s, d, roi, ss, sd))
        return st;
    // All four arrays are needed even if a caller wants only one side replaced. For C1 these are
    // addresses of by-value parameters, so the test can fail only for the pointer-taking layouts.
    // It must stay ahead of the loop below, which reads two of the arrays.
    if (!levelLT || !valueLT || !levelGT || !valueGT)
        return StatusNullPointer;
    // One channel with its levels out of order fails the whole call before any pixel is written.
    // Only computed channels are looked at, so for AC4 a fourth entry is not read and the arrays
    // may have just three. With levels (60, 50) an element of 55 would lie both below and above,
    // and the test keeps such cases out.
    for (int c = 0; c < kComputed<L>; ++c)
        if (ownLevelsOutOfOrder(levelLT[c], levelGT[c]))
            return StatusBadThreshold;
    // This order is the contract with the lambda: q[0] is the lower level, q[1] its value, q[2]
    // the upper level and q[3] its value. The four pointers have the same type, so a swapped pair
    // would still compile.
    const T* const p[4] = {levelLT, valueLT, levelGT, valueGT};
    using V = ownVec<T>;
    // Both comparisons look at the original element, so a replacement is not tested again: a
    // valueLT of 255 stays 255 even if levelGT is 200. A NaN element fails both tests and becomes
    // valueLT, in every layout. A NaN upper level switches off the upper replacement, while a NaN
    // lower level turns everything not above the upper level into valueLT.
    return ownThresholdRows<L>(s, ss, d, sd, roi, p,
                               [](V x, const V* q) { return q[2] < x ? q[3] : (q[0] <= x ? x : q[1]); });
}

} // namespace

extern "C" {
// The level is taken by value, and the address of the parameter stays valid throughout the call.
// The element type of the template is deduced from the pointers, so the signature alone selects
// unsigned 8-bit comparison. relOp comes from the caller and is checked in ownThreshold, which
// returns StatusBadMode for anything but 0 or 4.
ZYLIMAGE_API StatusCode zyliThreshold_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t threshold, int32_t relOp)
{
    return ownThreshold<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, &threshold, relOp);
}
// Passes the one image and its step as both source and destination. That works because a result
// depends only on the element at the same position. Calling the C1R form with equal pointers and
// steps does the same.
ZYLIMAGE_API StatusCode zyliThreshold_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t threshold, int32_t relOp)
{
    return ownThreshold<Layout::C1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, &threshold, relOp);
}
// pThresholds must hold three levels, one per channel in the order of the pixel. A null array
// gives StatusNullPointer, but only after images, size and steps have passed.
ZYLIMAGE_API StatusCode zyliThreshold_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds, int32_t relOp)
{
    return ownThreshold<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, relOp);
}
// The levels are read into the pattern before the image is modified, so one set of levels applies
// to the whole region.
ZYLIMAGE_API StatusCode zyliThreshold_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds, int32_t relOp)
{
    return ownThreshold<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, relOp);
}
// Pixels have four elements but only three levels are read. The alpha position runs through the
// comparison with the level of channel 0, and the merge then drops that result, so pDst keeps the
// alpha it had and doesn't receive the alpha of pSrc.
ZYLIMAGE_API StatusCode zyliThreshold_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds, int32_t relOp)
{
    return ownThreshold<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, relOp);
}
// With one image on both sides, the alpha that the destination keeps is also the source's own, so
// the fourth channel is unchanged by the call.
ZYLIMAGE_API StatusCode zyliThreshold_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds, int32_t relOp)
{
    return ownThreshold<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, relOp);
}
// The int16_t pointers select signed comparison. With threshold -100 and the less relation, -200
// becomes -100 and 50 stays; an unsigned comparison would take the negative values for large ones.
ZYLIMAGE_API StatusCode zyliThreshold_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t threshold, int32_t relOp)
{
    return ownThreshold<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, &threshold, relOp);
}
ZYLIMAGE_API StatusCode zyliThreshold_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t threshold, int32_t relOp)
{
    return ownThreshold<Layout::C1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, &threshold, relOp);
}
// Levels may differ in sign between channels. With {-10, 0, 10} and the greater relation, a pixel
// of (5, 5, 5) becomes (-10, 0, 5).
ZYLIMAGE_API StatusCode zyliThreshold_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds, int32_t relOp)
{
    return ownThreshold<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, relOp);
}
ZYLIMAGE_API StatusCode zyliThreshold_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds, int32_t relOp)
{
    return ownThreshold<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, relOp);
}
// Three signed levels are read, and the alpha of pDst is left as it was, whatever its sign.
ZYLIMAGE_API StatusCode zyliThreshold_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds, int32_t relOp)
{
    return ownThreshold<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, relOp);
}
ZYLIMAGE_API StatusCode zyliThreshold_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds, int32_t relOp)
{
    return ownThreshold<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, relOp);
}
// Unsigned comparison matters for the upper half of the range: 40000 is above a threshold of 1000
// and is clamped by the greater relation. Read as a signed 16-bit number it would be -25536 and
// would slip through.
ZYLIMAGE_API StatusCode zyliThreshold_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint16_t threshold, int32_t relOp)
{
    return ownThreshold<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, &threshold, relOp);
}
ZYLIMAGE_API StatusCode zyliThreshold_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t threshold, int32_t relOp)
{
    return ownThreshold<Layout::C1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, &threshold, relOp);
}
// As for the other three-channel forms, the array needs three entries and is read in channel
// order; the comparison is unsigned in each of them.
ZYLIMAGE_API StatusCode zyliThreshold_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds, int32_t relOp)
{
    return ownThreshold<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, relOp);
}
ZYLIMAGE_API StatusCode zyliThreshold_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds, int32_t relOp)
{
    return ownThreshold<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, relOp);
}
// Alpha may hold any 16-bit value without being clamped, since the result for that position is not
// stored.
ZYLIMAGE_API StatusCode zyliThreshold_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds, int32_t relOp)
{
    return ownThreshold<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, relOp);
}
ZYLIMAGE_API StatusCode zyliThreshold_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds, int32_t relOp)
{
    return ownThreshold<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, relOp);
}
// A NaN pixel passes through this one-channel form unchanged under either relation, and a NaN
// threshold leaves the image values as they are. The threshold is not checked for NaN or infinity.
ZYLIMAGE_API StatusCode zyliThreshold_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float threshold, int32_t relOp)
{
    return ownThreshold<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, &threshold, relOp);
}
ZYLIMAGE_API StatusCode zyliThreshold_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float threshold, int32_t relOp)
{
    return ownThreshold<Layout::C1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, &threshold, relOp);
}
// Here a NaN pixel element is replaced by the level of its channel, unlike in the one-channel
// form. Splitting an image into planes and clamping each with C1 therefore gives another result
// when NaN values are present.
ZYLIMAGE_API StatusCode zyliThreshold_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds, int32_t relOp)
{
    return ownThreshold<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, relOp);
}
// Shares the comparison order of the C3R form, so NaN elements in the image are overwritten by
// their channel's level.
ZYLIMAGE_API StatusCode zyliThreshold_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds, int32_t relOp)
{
    return ownThreshold<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, relOp);
}
// The three colour channels follow the multi-channel NaN rule, while a NaN in the destination's
// alpha survives because that position is not written with a computed result.
ZYLIMAGE_API StatusCode zyliThreshold_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds, int32_t relOp)
{
    return ownThreshold<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, relOp);
}
ZYLIMAGE_API StatusCode zyliThreshold_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds, int32_t relOp)
{
    return ownThreshold<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, relOp);
}
// Equivalent to zyliThreshold_8u_C1R with relOp 4. The relation is a constant, so the check in
// ownThreshold passes and StatusBadMode can't be the result of a wrong relation. A threshold of
// 255 leaves 8-bit values unchanged, because none is greater.
ZYLIMAGE_API StatusCode zyliThreshold_GT_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t threshold)
{
    return ownThreshold<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, &threshold, RelGreater);
}
// The upper limit is applied to the image itself. Applying it twice with the same threshold gives
// the same image as applying it once.
ZYLIMAGE_API StatusCode zyliThreshold_GT_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t threshold)
{
    return ownThreshold<Layout::C1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, &threshold, RelGreater);
}
// Each channel has its own upper limit: with {10, 200, 255}, a pixel of (50, 50, 50) becomes (10,
// 50, 50). A level of 255 is the way to leave one channel as it is.
ZYLIMAGE_API StatusCode zyliThreshold_GT_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds)
{
    return ownThreshold<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GT_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds)
{
    return ownThreshold<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, RelGreater);
}
// Copies the limited colour values into pDst but not the alpha of pSrc, so a fresh destination
// buffer needs its alpha filled separately.
ZYLIMAGE_API StatusCode zyliThreshold_GT_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds)
{
    return ownThreshold<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GT_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds)
{
    return ownThreshold<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, RelGreater);
}
// An upper limit below zero is valid: with threshold -1, a value of 5 becomes -1 and -7 stays. The
// neutral level is 32767.
ZYLIMAGE_API StatusCode zyliThreshold_GT_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t threshold)
{
    return ownThreshold<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, &threshold, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GT_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t threshold)
{
    return ownThreshold<Layout::C1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, &threshold, RelGreater);
}
// Three signed upper limits are required, even when only one channel needs limiting; 32767 leaves
// a channel alone.
ZYLIMAGE_API StatusCode zyliThreshold_GT_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds)
{
    return ownThreshold<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GT_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds)
{
    return ownThreshold<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GT_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds)
{
    return ownThreshold<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GT_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds)
{
    return ownThreshold<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, RelGreater);
}
// The neutral level for this type is 65535. Values from 32768 upwards compare as large numbers, so
// a threshold of 32767 limits them.
ZYLIMAGE_API StatusCode zyliThreshold_GT_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint16_t threshold)
{
    return ownThreshold<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, &threshold, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GT_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t threshold)
{
    return ownThreshold<Layout::C1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, &threshold, RelGreater);
}
// The three limits are independent: with {1000, 65535, 0}, a pixel of (2000, 2000, 2000) becomes
// (1000, 2000, 0).
ZYLIMAGE_API StatusCode zyliThreshold_GT_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds)
{
    return ownThreshold<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GT_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds)
{
    return ownThreshold<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, RelGreater);
}
// Only the first three entries of pThresholds are used, and the alpha in pDst stays in place.
ZYLIMAGE_API StatusCode zyliThreshold_GT_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds)
{
    return ownThreshold<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GT_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds)
{
    return ownThreshold<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, RelGreater);
}
// Positive infinity is above any finite threshold and becomes the threshold. A NaN pixel is not
// above it and is kept, so this call alone does not leave the image free of NaN.
ZYLIMAGE_API StatusCode zyliThreshold_GT_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float threshold)
{
    return ownThreshold<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, &threshold, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GT_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float threshold)
{
    return ownThreshold<Layout::C1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, &threshold, RelGreater);
}
// Selects x only when x < level holds. Positive infinity and NaN elements therefore both end up as
// the level, provided the level is itself a number.
ZYLIMAGE_API StatusCode zyliThreshold_GT_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds)
{
    return ownThreshold<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GT_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds)
{
    return ownThreshold<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, RelGreater);
}
// Alpha is excluded from the limit as well as from the NaN replacement that the colour channels
// receive.
ZYLIMAGE_API StatusCode zyliThreshold_GT_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds)
{
    return ownThreshold<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GT_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds)
{
    return ownThreshold<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, RelGreater);
}
// Equivalent to zyliThreshold_8u_C1R with relOp 0. The threshold becomes the smallest value in the
// result: with 16, values 0 to 15 become 16. A threshold of 0 changes nothing for an unsigned
// type.
ZYLIMAGE_API StatusCode zyliThreshold_LT_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t threshold)
{
    return ownThreshold<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, &threshold, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LT_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t threshold)
{
    return ownThreshold<Layout::C1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, &threshold, RelLess);
}
// A level of 0 keeps a channel unchanged. With {0, 60, 20}, a pixel of (50, 50, 50) becomes (50,
// 60, 50).
ZYLIMAGE_API StatusCode zyliThreshold_LT_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds)
{
    return ownThreshold<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LT_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds)
{
    return ownThreshold<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, RelLess);
}
// The lower limit doesn't reach alpha, so a destination alpha of 0 stays 0 even if all three
// levels are above it.
ZYLIMAGE_API StatusCode zyliThreshold_LT_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds)
{
    return ownThreshold<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LT_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds)
{
    return ownThreshold<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, RelLess);
}
// With threshold 0, negative values become 0 and the others stay. The level that changes nothing
// is -32768 here and not 0, as it is for the unsigned types.
ZYLIMAGE_API StatusCode zyliThreshold_LT_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t threshold)
{
    return ownThreshold<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, &threshold, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LT_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t threshold)
{
    return ownThreshold<Layout::C1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, &threshold, RelLess);
}
// Signed lower limits per channel: with {-5, 0, 5}, a pixel of (-9, -9, 9) becomes (-5, 0, 9).
ZYLIMAGE_API StatusCode zyliThreshold_LT_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds)
{
    return ownThreshold<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LT_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds)
{
    return ownThreshold<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LT_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds)
{
    return ownThreshold<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LT_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds)
{
    return ownThreshold<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, RelLess);
}
// A threshold of 40000 raises 39999 and everything below it to 40000 and leaves 65535 alone, since
// the comparison is unsigned throughout.
ZYLIMAGE_API StatusCode zyliThreshold_LT_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint16_t threshold)
{
    return ownThreshold<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, &threshold, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LT_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t threshold)
{
    return ownThreshold<Layout::C1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, &threshold, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LT_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds)
{
    return ownThreshold<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LT_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds)
{
    return ownThreshold<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, RelLess);
}
// The levels are read for three channels only, and the fourth element of each destination pixel
// keeps its value.
ZYLIMAGE_API StatusCode zyliThreshold_LT_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds)
{
    return ownThreshold<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LT_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds)
{
    return ownThreshold<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, RelLess);
}
// Negative infinity becomes the threshold, while NaN stays. With threshold +0 a pixel of -0 also
// stays -0, because the two compare equal and this layout then returns the pixel.
ZYLIMAGE_API StatusCode zyliThreshold_LT_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float threshold)
{
    return ownThreshold<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, &threshold, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LT_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float threshold)
{
    return ownThreshold<Layout::C1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, &threshold, RelLess);
}
// On equality this layout returns the level, so -0 with a level of +0 comes out as +0. NaN
// elements come out as the level too.
ZYLIMAGE_API StatusCode zyliThreshold_LT_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds)
{
    return ownThreshold<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LT_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds)
{
    return ownThreshold<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, RelLess);
}
// The colour channels behave as in the C3 form; alpha keeps whatever the destination held, NaN
// included.
ZYLIMAGE_API StatusCode zyliThreshold_LT_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds)
{
    return ownThreshold<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LT_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds)
{
    return ownThreshold<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, RelLess);
}
// The constants go level then value, first for the lower side and then for the upper. All four
// have the same type, so the compiler won't catch a swapped pair. If levelLT is above levelGT the
// result is StatusBadThreshold and the image is not touched.
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t levelLT, uint8_t valueLT, uint8_t levelGT, uint8_t valueGT)
{
    return ownThresholdTwo<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, &levelLT, &valueLT, &levelGT, &valueGT);
}
// Both sides are decided in one pass, which matters in place. Two separate calls could replace an
// element twice: with 50 to 255 and 200 to 0, a pixel of 10 becomes 255 here, while a second call
// for the upper side would turn that 255 into 0.
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t levelLT, uint8_t valueLT, uint8_t levelGT, uint8_t valueGT)
{
    return ownThresholdTwo<Layout::C1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, &levelLT, &valueLT, &levelGT, &valueGT);
}
// Four arrays of three entries each. The levels are compared channel by channel, so a lower level
// in one channel may exceed the upper level of another without an error.
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pLevelLT, const uint8_t* pValueLT, const uint8_t* pLevelGT, const uint8_t* pValueGT)
{
    return ownThresholdTwo<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pLevelLT, pValueLT, pLevelGT, pValueGT);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pLevelLT, const uint8_t* pValueLT, const uint8_t* pLevelGT, const uint8_t* pValueGT)
{
    return ownThresholdTwo<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pLevelLT, pValueLT, pLevelGT, pValueGT);
}
// Three entries per array suffice. The order test skips alpha as well, so a fourth entry in the
// level arrays has no effect on the status.
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pLevelLT, const uint8_t* pValueLT, const uint8_t* pLevelGT, const uint8_t* pValueGT)
{
    return ownThresholdTwo<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pLevelLT, pValueLT, pLevelGT, pValueGT);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pLevelLT, const uint8_t* pValueLT, const uint8_t* pLevelGT, const uint8_t* pValueGT)
{
    return ownThresholdTwo<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pLevelLT, pValueLT, pLevelGT, pValueGT);
}
// Levels around zero are ordered as signed numbers: with -100 to -1 and 100 to 1, a pixel of -300
// becomes -1, one of 40 stays 40 and one of 300 becomes 1.
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t levelLT, int16_t valueLT, int16_t levelGT, int16_t valueGT)
{
    return ownThresholdTwo<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, &levelLT, &valueLT, &levelGT, &valueGT);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t levelLT, int16_t valueLT, int16_t levelGT, int16_t valueGT)
{
    return ownThresholdTwo<Layout::C1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, &levelLT, &valueLT, &levelGT, &valueGT);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pLevelLT, const int16_t* pValueLT, const int16_t* pLevelGT, const int16_t* pValueGT)
{
    return ownThresholdTwo<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pLevelLT, pValueLT, pLevelGT, pValueGT);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pLevelLT, const int16_t* pValueLT, const int16_t* pLevelGT, const int16_t* pValueGT)
{
    return ownThresholdTwo<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pLevelLT, pValueLT, pLevelGT, pValueGT);
}
// The signed order test covers the three colour channels, and the alpha in pDst is preserved.
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pLevelLT, const int16_t* pValueLT, const int16_t* pLevelGT, const int16_t* pValueGT)
{
    return ownThresholdTwo<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pLevelLT, pValueLT, pLevelGT, pValueGT);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pLevelLT, const int16_t* pValueLT, const int16_t* pLevelGT, const int16_t* pValueGT)
{
    return ownThresholdTwo<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pLevelLT, pValueLT, pLevelGT, pValueGT);
}
// The levels (100, 40000) are in order here, since both are read as unsigned. Making both levels
// equal keeps that single value and replaces all others.
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint16_t levelLT, uint16_t valueLT, uint16_t levelGT, uint16_t valueGT)
{
    return ownThresholdTwo<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, &levelLT, &valueLT, &levelGT, &valueGT);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t levelLT, uint16_t valueLT, uint16_t levelGT, uint16_t valueGT)
{
    return ownThresholdTwo<Layout::C1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, &levelLT, &valueLT, &levelGT, &valueGT);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pLevelLT, const uint16_t* pValueLT, const uint16_t* pLevelGT, const uint16_t* pValueGT)
{
    return ownThresholdTwo<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pLevelLT, pValueLT, pLevelGT, pValueGT);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pLevelLT, const uint16_t* pValueLT, const uint16_t* pLevelGT, const uint16_t* pValueGT)
{
    return ownThresholdTwo<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pLevelLT, pValueLT, pLevelGT, pValueGT);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pLevelLT, const uint16_t* pValueLT, const uint16_t* pLevelGT, const uint16_t* pValueGT)
{
    return ownThresholdTwo<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pLevelLT, pValueLT, pLevelGT, pValueGT);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pLevelLT, const uint16_t* pValueLT, const uint16_t* pLevelGT, const uint16_t* pValueGT)
{
    return ownThresholdTwo<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pLevelLT, pValueLT, pLevelGT, pValueGT);
}
// Unlike the single-sided 32f forms, this one treats NaN alike in one and several channels: a NaN
// pixel becomes valueLT. A NaN level passes the order test, so the call runs and does not report
// an error for it.
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float levelLT, float valueLT, float levelGT, float valueGT)
{
    return ownThresholdTwo<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize, &levelLT, &valueLT, &levelGT, &valueGT);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float levelLT, float valueLT, float levelGT, float valueGT)
{
    return ownThresholdTwo<Layout::C1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, &levelLT, &valueLT, &levelGT, &valueGT);
}
// With levels of 0 and 1 and the same numbers as values, this limits each channel to 0..1 and also
// turns NaN elements into 0, the lower value.
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pLevelLT, const float* pValueLT, const float* pLevelGT, const float* pValueGT)
{
    return ownThresholdTwo<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pLevelLT, pValueLT, pLevelGT, pValueGT);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pLevelLT, const float* pValueLT, const float* pLevelGT, const float* pValueGT)
{
    return ownThresholdTwo<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pLevelLT, pValueLT, pLevelGT, pValueGT);
}
// The NaN rule of the two-sided form applies to the colour channels only; alpha is kept and its
// NaN values with it.
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pLevelLT, const float* pValueLT, const float* pLevelGT, const float* pValueGT)
{
    return ownThresholdTwo<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pLevelLT, pValueLT, pLevelGT, pValueGT);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTValGTVal_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pLevelLT, const float* pValueLT, const float* pLevelGT, const float* pValueGT)
{
    return ownThresholdTwo<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pLevelLT, pValueLT, pLevelGT, pValueGT);
}
// Threshold and value are passed on by value, and the helper takes their addresses itself. The
// image checks come before the relation here, which decides the status when both are wrong.
ZYLIMAGE_API StatusCode zyliThreshold_Val_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t threshold, uint8_t value, int32_t relOp)
{
    return ownThresholdVal_C1R(pSrc, srcStep, pDst, dstStep, roiSize, threshold, value, relOp);
}
// The value is unrelated to the threshold and may lie on either side of it. Repeating the call can
// thus change the image again: with threshold 100, value 50 and the greater relation it does not,
// but with the less relation and value 50 the replaced elements are simply set to 50 again.
ZYLIMAGE_API StatusCode zyliThreshold_Val_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t threshold, uint8_t value, int32_t relOp)
{
    return ownThresholdVal_C1R(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, threshold, value, relOp);
}
// The layout is named because it can't be deduced from the pointers, while the element type can.
// For this group an invalid relOp is reported before null images or a bad size.
ZYLIMAGE_API StatusCode zyliThreshold_Val_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues, int32_t relOp)
{
    return ownThresholdVal_CnR<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, relOp);
}
ZYLIMAGE_API StatusCode zyliThreshold_Val_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues, int32_t relOp)
{
    return ownThresholdVal_CnR<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, relOp);
}
// Both arrays are read for three channels. Replacement values are not applied to alpha, so making
// pixels opaque or transparent needs a separate step.
ZYLIMAGE_API StatusCode zyliThreshold_Val_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues, int32_t relOp)
{
    return ownThresholdVal_CnR<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, relOp);
}
ZYLIMAGE_API StatusCode zyliThreshold_Val_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues, int32_t relOp)
{
    return ownThresholdVal_CnR<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, relOp);
}
// The replacement may be any int16_t, for example -32768 as a marker for rejected pixels. No range
// check ties it to the threshold.
ZYLIMAGE_API StatusCode zyliThreshold_Val_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t threshold, int16_t value, int32_t relOp)
{
    return ownThresholdVal_C1R(pSrc, srcStep, pDst, dstStep, roiSize, threshold, value, relOp);
}
ZYLIMAGE_API StatusCode zyliThreshold_Val_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t threshold, int16_t value, int32_t relOp)
{
    return ownThresholdVal_C1R(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, threshold, value, relOp);
}
// A pair of level and value belongs to one channel, and a channel is replaced on its own: one
// element beyond its level does not cause the rest of the pixel to be replaced.
ZYLIMAGE_API StatusCode zyliThreshold_Val_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues, int32_t relOp)
{
    return ownThresholdVal_CnR<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, relOp);
}
ZYLIMAGE_API StatusCode zyliThreshold_Val_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues, int32_t relOp)
{
    return ownThresholdVal_CnR<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, relOp);
}
ZYLIMAGE_API StatusCode zyliThreshold_Val_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues, int32_t relOp)
{
    return ownThresholdVal_CnR<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, relOp);
}
ZYLIMAGE_API StatusCode zyliThreshold_Val_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues, int32_t relOp)
{
    return ownThresholdVal_CnR<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, relOp);
}
// An equal element is kept under both relations, so with threshold 40000 a pixel of 40000 is
// untouched whichever relation is passed.
ZYLIMAGE_API StatusCode zyliThreshold_Val_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint16_t threshold, uint16_t value, int32_t relOp)
{
    return ownThresholdVal_C1R(pSrc, srcStep, pDst, dstStep, roiSize, threshold, value, relOp);
}
ZYLIMAGE_API StatusCode zyliThreshold_Val_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t threshold, uint16_t value, int32_t relOp)
{
    return ownThresholdVal_C1R(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, threshold, value, relOp);
}
ZYLIMAGE_API StatusCode zyliThreshold_Val_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues, int32_t relOp)
{
    return ownThresholdVal_CnR<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, relOp);
}
ZYLIMAGE_API StatusCode zyliThreshold_Val_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues, int32_t relOp)
{
    return ownThresholdVal_CnR<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, relOp);
}
ZYLIMAGE_API StatusCode zyliThreshold_Val_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues, int32_t relOp)
{
    return ownThresholdVal_CnR<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, relOp);
}
ZYLIMAGE_API StatusCode zyliThreshold_Val_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues, int32_t relOp)
{
    return ownThresholdVal_CnR<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, relOp);
}
// A NaN pixel is kept under either relation, because both one-channel comparisons fail on it. The
// value itself is not inspected, so NaN may be written as the replacement.
ZYLIMAGE_API StatusCode zyliThreshold_Val_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float threshold, float value, int32_t relOp)
{
    return ownThresholdVal_C1R(pSrc, srcStep, pDst, dstStep, roiSize, threshold, value, relOp);
}
ZYLIMAGE_API StatusCode zyliThreshold_Val_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float threshold, float value, int32_t relOp)
{
    return ownThresholdVal_C1R(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, threshold, value, relOp);
}
// The relation decides what happens to NaN elements: greater keeps them, and less replaces them by
// the value of the channel. This asymmetry exists only in the multi-channel forms.
ZYLIMAGE_API StatusCode zyliThreshold_Val_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds, const float* pValues, int32_t relOp)
{
    return ownThresholdVal_CnR<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, relOp);
}
ZYLIMAGE_API StatusCode zyliThreshold_Val_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds, const float* pValues, int32_t relOp)
{
    return ownThresholdVal_CnR<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, relOp);
}
// The same asymmetry between the relations holds for the colour channels, and alpha stays out of
// it.
ZYLIMAGE_API StatusCode zyliThreshold_Val_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds, const float* pValues, int32_t relOp)
{
    return ownThresholdVal_CnR<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, relOp);
}
ZYLIMAGE_API StatusCode zyliThreshold_Val_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds, const float* pValues, int32_t relOp)
{
    return ownThresholdVal_CnR<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, relOp);
}
// Same as zyliThreshold_Val_8u_C1R with relOp 4. Unlike clamping, the result need not stay near
// the threshold: with threshold 128 and value 0, 129 becomes 0 while 128 stays.
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t threshold, uint8_t value)
{
    return ownThresholdVal_C1R(pSrc, srcStep, pDst, dstStep, roiSize, threshold, value, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t threshold, uint8_t value)
{
    return ownThresholdVal_C1R(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, threshold, value, RelGreater);
}
// Goes through the variant that tests the relation first. With the constant passed here that test
// succeeds, so null images are the first error a caller can meet.
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues)
{
    return ownThresholdVal_CnR<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues)
{
    return ownThresholdVal_CnR<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, RelGreater);
}
// Keeps the destination's alpha. The C4 form is the one to use when the fourth channel should be
// thresholded too.
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues)
{
    return ownThresholdVal_CnR<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues)
{
    return ownThresholdVal_CnR<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, RelGreater);
}
// Both arrays need four entries here, one more than for AC4, and the fourth channel is replaced
// like the others. An AC4 caller switching to this form with three-entry arrays would cause a read
// past their end.
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues)
{
    return ownThresholdVal_C4R(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, RelGreater);
}
// The fourth channel of the image can change in this in-place form, unlike in the AC4 one.
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_8u_C4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues)
{
    return ownThresholdVal_C4R(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, RelGreater);
}
// With threshold 0 and value 0 this removes positive values and keeps the negative ones, since the
// comparison is signed.
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t threshold, int16_t value)
{
    return ownThresholdVal_C1R(pSrc, srcStep, pDst, dstStep, roiSize, threshold, value, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t threshold, int16_t value)
{
    return ownThresholdVal_C1R(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, threshold, value, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues)
{
    return ownThresholdVal_CnR<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues)
{
    return ownThresholdVal_CnR<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues)
{
    return ownThresholdVal_CnR<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues)
{
    return ownThresholdVal_CnR<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, RelGreater);
}
// The fourth level and value are signed 16-bit entries like the first three, with no special
// treatment of alpha.
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues)
{
    return ownThresholdVal_C4R(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16s_C4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues)
{
    return ownThresholdVal_C4R(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, RelGreater);
}
// With threshold 32767 and value 0, every pixel that has its top bit set becomes 0, because those
// are the unsigned values above 32767.
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint16_t threshold, uint16_t value)
{
    return ownThresholdVal_C1R(pSrc, srcStep, pDst, dstStep, roiSize, threshold, value, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t threshold, uint16_t value)
{
    return ownThresholdVal_C1R(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, threshold, value, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues)
{
    return ownThresholdVal_CnR<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues)
{
    return ownThresholdVal_CnR<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues)
{
    return ownThresholdVal_CnR<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues)
{
    return ownThresholdVal_CnR<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, RelGreater);
}
// An entry of 65535 in pThresholds leaves its channel alone, which is also the way to spare the
// fourth channel in this layout.
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues)
{
    return ownThresholdVal_C4R(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_16u_C4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues)
{
    return ownThresholdVal_C4R(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, RelGreater);
}
// Keeps NaN pixels, since threshold < NaN is false. Positive infinity is replaced for any finite
// threshold.
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float threshold, float value)
{
    return ownThresholdVal_C1R(pSrc, srcStep, pDst, dstStep, roiSize, threshold, value, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float threshold, float value)
{
    return ownThresholdVal_C1R(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, threshold, value, RelGreater);
}
// The greater comparison is shared by all layouts, so here, unlike when clamping, C1 and C3 agree
// on NaN elements: they are kept.
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds, const float* pValues)
{
    return ownThresholdVal_CnR<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds, const float* pValues)
{
    return ownThresholdVal_CnR<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds, const float* pValues)
{
    return ownThresholdVal_CnR<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds, const float* pValues)
{
    return ownThresholdVal_CnR<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, RelGreater);
}
// NaN elements are kept in all four channels, because the fourth goes through the same greater
// comparison.
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds, const float* pValues)
{
    return ownThresholdVal_C4R(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, RelGreater);
}
ZYLIMAGE_API StatusCode zyliThreshold_GTVal_32f_C4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds, const float* pValues)
{
    return ownThresholdVal_C4R(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, RelGreater);
}
// Same as zyliThreshold_Val_8u_C1R with relOp 0. With threshold 1 and value 255, only zeros are
// replaced; with threshold 0 nothing is, because no unsigned value is below it.
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t threshold, uint8_t value)
{
    return ownThresholdVal_C1R(pSrc, srcStep, pDst, dstStep, roiSize, threshold, value, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint8_t threshold, uint8_t value)
{
    return ownThresholdVal_C1R(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, threshold, value, RelLess);
}
// Channels are independent: with levels {10, 20, 30} and values {0, 0, 0}, a pixel of (15, 15, 15)
// becomes (15, 0, 0).
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues)
{
    return ownThresholdVal_CnR<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues)
{
    return ownThresholdVal_CnR<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, RelLess);
}
// Dark colour values are replaced and alpha is kept, so a pixel whose three colours all change
// still has its former alpha in the destination.
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues)
{
    return ownThresholdVal_CnR<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues)
{
    return ownThresholdVal_CnR<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, RelLess);
}
// Four levels and four values are read. A fourth level of 0 leaves that channel unchanged, as no
// 8-bit value lies below it.
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues)
{
    return ownThresholdVal_C4R(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_8u_C4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint8_t* pThresholds, const uint8_t* pValues)
{
    return ownThresholdVal_C4R(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, RelLess);
}
// Signed comparison: with threshold -5 and value 0, -6 becomes 0 and -5 stays.
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t threshold, int16_t value)
{
    return ownThresholdVal_C1R(pSrc, srcStep, pDst, dstStep, roiSize, threshold, value, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int16_t threshold, int16_t value)
{
    return ownThresholdVal_C1R(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, threshold, value, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues)
{
    return ownThresholdVal_CnR<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues)
{
    return ownThresholdVal_CnR<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues)
{
    return ownThresholdVal_CnR<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues)
{
    return ownThresholdVal_CnR<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, RelLess);
}
// The fourth channel takes part with its own signed level; -32768 there exempts it, since nothing
// is smaller.
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues)
{
    return ownThresholdVal_C4R(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16s_C4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const int16_t* pThresholds, const int16_t* pValues)
{
    return ownThresholdVal_C4R(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, RelLess);
}
// With threshold 40000 and value 0, 39999 becomes 0 and 40000 stays. The comparison is unsigned,
// so the upper half of the range is never mistaken for negative numbers.
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint16_t threshold, uint16_t value)
{
    return ownThresholdVal_C1R(pSrc, srcStep, pDst, dstStep, roiSize, threshold, value, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, uint16_t threshold, uint16_t value)
{
    return ownThresholdVal_C1R(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, threshold, value, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues)
{
    return ownThresholdVal_CnR<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues)
{
    return ownThresholdVal_CnR<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues)
{
    return ownThresholdVal_CnR<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues)
{
    return ownThresholdVal_CnR<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, RelLess);
}
// Reaches the rows through ownThresholdVal_C4R, which leaves out the relation test because RelLess
// is written here as a constant.
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues)
{
    return ownThresholdVal_C4R(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_16u_C4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const uint16_t* pThresholds, const uint16_t* pValues)
{
    return ownThresholdVal_C4R(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, RelLess);
}
// A NaN pixel is not below the threshold and is kept. The multi-channel forms that follow differ
// on this point.
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, float threshold, float value)
{
    return ownThresholdVal_C1R(pSrc, srcStep, pDst, dstStep, roiSize, threshold, value, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, float threshold, float value)
{
    return ownThresholdVal_C1R(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, threshold, value, RelLess);
}
// An element is kept only if level <= x holds, so NaN elements are replaced by the channel's value
// along with the small ones. With level 0 and value 0 this removes both negatives and NaN.
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds, const float* pValues)
{
    return ownThresholdVal_CnR<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds, const float* pValues)
{
    return ownThresholdVal_CnR<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, RelLess);
}
// NaN elements in the colour channels are replaced, but a NaN in the destination's alpha remains.
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds, const float* pValues)
{
    return ownThresholdVal_CnR<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, RelLess);
}
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds, const float* pValues)
{
    return ownThresholdVal_CnR<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, RelLess);
}
// C4 follows the multi-channel comparison, so a NaN is replaced in any of the four channels, the
// last included. A NaN level replaces its whole channel.
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, const float* pThresholds, const float* pValues)
{
    return ownThresholdVal_C4R(pSrc, srcStep, pDst, dstStep, roiSize, pThresholds, pValues, RelLess);
}
// The in-place form overwrites NaN elements in all four channels, so their positions can't be
// recovered from the image afterwards.
ZYLIMAGE_API StatusCode zyliThreshold_LTVal_32f_C4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const float* pThresholds, const float* pValues)
{
    return ownThresholdVal_C4R(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pThresholds, pValues, RelLess);
}

} // extern "C"
