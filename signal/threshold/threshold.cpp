// Thresholds of real values against a level: elements beyond it become the
// level (GT: above, LT: below) or a value the caller gives; LTValGTVal does
// both sides. Comparisons are strict.
//
// Floats: the out-of-place GT and LT forms (and both 64f forms) are the
// minimum or maximum of x and the level that yields the level on a tie or
// when unordered, so a NaN becomes the level; the in-place 32f forms replace
// only where the ordered test holds, so NaNs and equal elements stay. The
// value forms keep their own NaN rules (see each body).
#include "zylsignal.h"

#include "signal/threshold/map.h"

#include <algorithm>

namespace {

// The two relOp values that the general forms accept; with valid pointers and length, any other
// value gives StatusBadArgument.
enum : int32_t { RelLess = 0, RelGreater = 4 };

// Integer GT and LT: the minimum or maximum with the level.
template <class T>
StatusCode ownsThresholdInt(const T* src, T* dst, int32_t len, T level, int32_t relOp)
{
    if (const StatusCode st = ownsThresholdCheck(src, dst, len))
        return st;
    // relOp is looked at once, before the loop, so each rule runs in its own loop without testing
    // relOp per element. With level 100 the greater form turns 250 into 100 and leaves 40 and 100
    // alone.
    if (relOp == RelGreater)
        ownsThresholdMap(src, dst, len, [=](T x) { return x > level ? level : x; });
    else if (relOp == RelLess)
        ownsThresholdMap(src, dst, len, [=](T x) { return x < level ? level : x; });
    else
        return StatusBadArgument;
    return StatusOk;
}

// Float GT and LT. inPlace32f: the ordered replacement of the in-place 32f
// forms.
template <class T>
StatusCode ownsThresholdFloat(const T* src, T* dst, int32_t len, T level, int32_t relOp, bool inPlace32f)
{
    if (const StatusCode st = ownsThresholdCheck(src, dst, len))
        return st;
    // Checked before anything is written, so a wrong relOp leaves dst untouched. A null pointer or
    // a bad length is reported first.
    if (relOp != RelGreater && relOp != RelLess)
        return StatusBadArgument;
    // The flag, not src == dst, picks the rule: an out-of-place entry called with equal pointers
    // still turns a NaN into the level.
    if (inPlace32f) {
        // A failed test keeps x here: a NaN element stays, -0 stays against a level of +0, and a
        // NaN level changes nothing.
        if (relOp == RelGreater)
            ownsThresholdMap(src, dst, len, [=](T x) { return level < x ? level : x; });
        else
            ownsThresholdMap(src, dst, len, [=](T x) { return x < level ? level : x; });
    } else {
        // A failed test yields the level here: a NaN element becomes the level, -0 becomes a level
        // of +0, and a NaN level fills the whole of dst with NaN.
        if (relOp == RelGreater)
            ownsThresholdMap(src, dst, len, [=](T x) { return x < level ? x : level; });
        else
            ownsThresholdMap(src, dst, len, [=](T x) { return x > level ? x : level; });
    }
    return StatusOk;
}

// Shared body of the one-sided value forms. f carries the level, the value and the rule for NaN,
// so forms with the same checks can still treat a NaN differently.
template <class T, class F>
StatusCode ownsThresholdVal(const T* src, T* dst, int32_t len, F f)
{
    if (const StatusCode st = ownsThresholdCheck(src, dst, len))
        return st;
    // src and dst must be the same or not overlap at all, because ownsThresholdMap works through
    // __restrict pointers when they differ.
    ownsThresholdMap(src, dst, len, f);
    return StatusOk;
}

// LTValGTVal: x below levelLT becomes valueLT, above levelGT valueGT; for
// floats every element for which levelLT <= x fails (a NaN) is valueLT.
template <class T>
StatusCode ownsThresholdTwo(const T* src, T* dst, int32_t len, T levelLT, T valueLT, T levelGT, T valueGT)
{
    if (const StatusCode st = ownsThresholdCheck(src, dst, len))
        return st;
    // Equal levels are allowed: with both at 5, a 5 stays, a 4 becomes valueLT and a 6 becomes
    // valueGT. Crossed levels are refused, since an element between them would be beyond both. A
    // NaN level passes this test because the comparison is false.
    if (levelLT > levelGT)
        return StatusBadThreshold;
    ownsThresholdMap(src, dst, len, [=](T x) {
        // Both tests use the original x, so a replacement is never tested again. With levelLT -10,
        // levelGT 10 and valueGT -50, an x of 20 gives -50 and not valueLT. When x is NaN, r is
        // NaN too, but the second test fails and valueLT is returned.
        const T r = levelGT < x ? valueGT : x;
        return levelLT <= x ? r : valueLT;
    });
    return StatusOk;
}

} // namespace

extern "C" {

// ---- general form and GT, LT --------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsThreshold_16s(const int16_t* pSrc, int16_t* pDst, int32_t len, int16_t level, int32_t relOp)
{
    return ownsThresholdInt(pSrc, pDst, len, level, relOp);
}
// The in-place forms pass one pointer twice, so a null argument fails the common check and the
// loop runs over a single buffer.
ZYLSIGNAL_API StatusCode zylsThreshold_16s_I(int16_t* pSrcDst, int32_t len, int16_t level, int32_t relOp)
{
    return ownsThresholdInt(pSrcDst, pSrcDst, len, level, relOp);
}
ZYLSIGNAL_API StatusCode zylsThreshold_32f(const float* pSrc, float* pDst, int32_t len, float level, int32_t relOp)
{
    return ownsThresholdFloat(pSrc, pDst, len, level, relOp, false);
}
ZYLSIGNAL_API StatusCode zylsThreshold_32f_I(float* pSrcDst, int32_t len, float level, int32_t relOp)
{
    return ownsThresholdFloat(pSrcDst, pSrcDst, len, level, relOp, true);
}
ZYLSIGNAL_API StatusCode zylsThreshold_64f(const double* pSrc, double* pDst, int32_t len, double level, int32_t relOp)
{
    return ownsThresholdFloat(pSrc, pDst, len, level, relOp, false);
}
// Passes false although it works in place: a NaN double becomes the level here, unlike a NaN float
// in zylsThreshold_32f_I.
ZYLSIGNAL_API StatusCode zylsThreshold_64f_I(double* pSrcDst, int32_t len, double level, int32_t relOp)
{
    return ownsThresholdFloat(pSrcDst, pSrcDst, len, level, relOp, false);
}

// relOp is fixed here, so StatusBadArgument cannot come back; only the pointer and length checks
// can fail.
ZYLSIGNAL_API StatusCode zylsThreshold_GT_16s(const int16_t* pSrc, int16_t* pDst, int32_t len, int16_t level)
{
    return zylsThreshold_16s(pSrc, pDst, len, level, RelGreater);
}
ZYLSIGNAL_API StatusCode zylsThreshold_GT_16s_I(int16_t* pSrcDst, int32_t len, int16_t level)
{
    return zylsThreshold_16s_I(pSrcDst, len, level, RelGreater);
}
// Compares in int32_t with no conversion to float, so levels near the ends of the range stay
// exact.
ZYLSIGNAL_API StatusCode zylsThreshold_GT_32s(const int32_t* pSrc, int32_t* pDst, int32_t len, int32_t level)
{
    return ownsThresholdInt(pSrc, pDst, len, level, RelGreater);
}
ZYLSIGNAL_API StatusCode zylsThreshold_GT_32s_I(int32_t* pSrcDst, int32_t len, int32_t level)
{
    return ownsThresholdInt(pSrcDst, pSrcDst, len, level, RelGreater);
}
ZYLSIGNAL_API StatusCode zylsThreshold_GT_32f(const float* pSrc, float* pDst, int32_t len, float level)
{
    return zylsThreshold_32f(pSrc, pDst, len, level, RelGreater);
}
// With level 1, the elements 0.5, NaN, 2 become 0.5, NaN, 1; zylsThreshold_GT_32f gives 0.5, 1, 1.
ZYLSIGNAL_API StatusCode zylsThreshold_GT_32f_I(float* pSrcDst, int32_t len, float level)
{
    return zylsThreshold_32f_I(pSrcDst, len, level, RelGreater);
}
ZYLSIGNAL_API StatusCode zylsThreshold_GT_64f(const double* pSrc, double* pDst, int32_t len, double level)
{
    return zylsThreshold_64f(pSrc, pDst, len, level, RelGreater);
}
ZYLSIGNAL_API StatusCode zylsThreshold_GT_64f_I(double* pSrcDst, int32_t len, double level)
{
    return zylsThreshold_64f_I(pSrcDst, len, level, RelGreater);
}
// Raises from below: with level -5, a -9 becomes -5, while -5 and 3 stay.
ZYLSIGNAL_API StatusCode zylsThreshold_LT_16s(const int16_t* pSrc, int16_t* pDst, int32_t len, int16_t level)
{
    return zylsThreshold_16s(pSrc, pDst, len, level, RelLess);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LT_16s_I(int16_t* pSrcDst, int32_t len, int16_t level)
{
    return zylsThreshold_16s_I(pSrcDst, len, level, RelLess);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LT_32s(const int32_t* pSrc, int32_t* pDst, int32_t len, int32_t level)
{
    return ownsThresholdInt(pSrc, pDst, len, level, RelLess);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LT_32s_I(int32_t* pSrcDst, int32_t len, int32_t level)
{
    return ownsThresholdInt(pSrcDst, pSrcDst, len, level, RelLess);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LT_32f(const float* pSrc, float* pDst, int32_t len, float level)
{
    return zylsThreshold_32f(pSrc, pDst, len, level, RelLess);
}
// NaN elements stay as they are, where zylsThreshold_LT_32f writes the level.
ZYLSIGNAL_API StatusCode zylsThreshold_LT_32f_I(float* pSrcDst, int32_t len, float level)
{
    return zylsThreshold_32f_I(pSrcDst, len, level, RelLess);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LT_64f(const double* pSrc, double* pDst, int32_t len, double level)
{
    return zylsThreshold_64f(pSrc, pDst, len, level, RelLess);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LT_64f_I(double* pSrcDst, int32_t len, double level)
{
    return zylsThreshold_64f_I(pSrcDst, len, level, RelLess);
}

// ---- replacement by a value ------------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsThreshold_GTVal_16s(const int16_t* pSrc, int16_t* pDst, int32_t len, int16_t level, int16_t value)
{
    return ownsThresholdVal(pSrc, pDst, len, [=](int16_t x) { return x > level ? value : x; });
}
ZYLSIGNAL_API StatusCode zylsThreshold_GTVal_16s_I(int16_t* pSrcDst, int32_t len, int16_t level, int16_t value)
{
    return ownsThresholdVal(pSrcDst, pSrcDst, len, [=](int16_t x) { return x > level ? value : x; });
}
// Out of place: replaced where x <= level fails, NaNs included.
ZYLSIGNAL_API StatusCode zylsThreshold_GTVal_32f(const float* pSrc, float* pDst, int32_t len, float level, float value)
{
    return ownsThresholdVal(pSrc, pDst, len, [=](float x) { return x <= level ? x : value; });
}
// In place: replaced where level < x holds; NaNs stay.
ZYLSIGNAL_API StatusCode zylsThreshold_GTVal_32f_I(float* pSrcDst, int32_t len, float level, float value)
{
    return ownsThresholdVal(pSrcDst, pSrcDst, len, [=](float x) { return level < x ? value : x; });
}
// Replaces only where level < x holds, so a NaN stays in both 64f forms, unlike in
// zylsThreshold_GTVal_32f. A NaN level therefore replaces nothing.
ZYLSIGNAL_API StatusCode zylsThreshold_GTVal_64f(const double* pSrc, double* pDst, int32_t len, double level, double value)
{
    return ownsThresholdVal(pSrc, pDst, len, [=](double x) { return level < x ? value : x; });
}
ZYLSIGNAL_API StatusCode zylsThreshold_GTVal_64f_I(double* pSrcDst, int32_t len, double level, double value)
{
    return ownsThresholdVal(pSrcDst, pSrcDst, len, [=](double x) { return level < x ? value : x; });
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTVal_16s(const int16_t* pSrc, int16_t* pDst, int32_t len, int16_t level, int16_t value)
{
    return ownsThresholdVal(pSrc, pDst, len, [=](int16_t x) { return x < level ? value : x; });
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTVal_16s_I(int16_t* pSrcDst, int32_t len, int16_t level, int16_t value)
{
    return ownsThresholdVal(pSrcDst, pSrcDst, len, [=](int16_t x) { return x < level ? value : x; });
}
// Kept where level <= x holds: NaNs become the value.
ZYLSIGNAL_API StatusCode zylsThreshold_LTVal_32f(const float* pSrc, float* pDst, int32_t len, float level, float value)
{
    return ownsThresholdVal(pSrc, pDst, len, [=](float x) { return level <= x ? x : value; });
}
// The test is the same as out of place, so a NaN becomes the value; zylsThreshold_GTVal_32f_I in
// contrast keeps it.
ZYLSIGNAL_API StatusCode zylsThreshold_LTVal_32f_I(float* pSrcDst, int32_t len, float level, float value)
{
    return ownsThresholdVal(pSrcDst, pSrcDst, len, [=](float x) { return level <= x ? x : value; });
}
// A NaN element fails level <= x and becomes the value, though zylsThreshold_GTVal_64f leaves it.
// A NaN level replaces every element.
ZYLSIGNAL_API StatusCode zylsThreshold_LTVal_64f(const double* pSrc, double* pDst, int32_t len, double level, double value)
{
    return ownsThresholdVal(pSrc, pDst, len, [=](double x) { return level <= x ? x : value; });
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTVal_64f_I(double* pSrcDst, int32_t len, double level, double value)
{
    return ownsThresholdVal(pSrcDst, pSrcDst, len, [=](double x) { return level <= x ? x : value; });
}

// Can also return StatusBadThreshold, when levelLT is above levelGT; nothing is written then.
ZYLSIGNAL_API StatusCode zylsThreshold_LTValGTVal_16s(const int16_t* pSrc, int16_t* pDst, int32_t len, int16_t levelLT, int16_t valueLT, int16_t levelGT, int16_t valueGT)
{
    return ownsThresholdTwo(pSrc, pDst, len, levelLT, valueLT, levelGT, valueGT);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTValGTVal_16s_I(int16_t* pSrcDst, int32_t len, int16_t levelLT, int16_t valueLT, int16_t levelGT, int16_t valueGT)
{
    return ownsThresholdTwo(pSrcDst, pSrcDst, len, levelLT, valueLT, levelGT, valueGT);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTValGTVal_32s(const int32_t* pSrc, int32_t* pDst, int32_t len, int32_t levelLT, int32_t valueLT, int32_t levelGT, int32_t valueGT)
{
    return ownsThresholdTwo(pSrc, pDst, len, levelLT, valueLT, levelGT, valueGT);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTValGTVal_32s_I(int32_t* pSrcDst, int32_t len, int32_t levelLT, int32_t valueLT, int32_t levelGT, int32_t valueGT)
{
    return ownsThresholdTwo(pSrcDst, pSrcDst, len, levelLT, valueLT, levelGT, valueGT);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTValGTVal_32f(const float* pSrc, float* pDst, int32_t len, float levelLT, float valueLT, float levelGT, float valueGT)
{
    return ownsThresholdTwo(pSrc, pDst, len, levelLT, valueLT, levelGT, valueGT);
}
// A NaN becomes valueLT even in place, so this form differs from zylsThreshold_GT_32f_I and
// zylsThreshold_LT_32f_I, which keep it.
ZYLSIGNAL_API StatusCode zylsThreshold_LTValGTVal_32f_I(float* pSrcDst, int32_t len, float levelLT, float valueLT, float levelGT, float valueGT)
{
    return ownsThresholdTwo(pSrcDst, pSrcDst, len, levelLT, valueLT, levelGT, valueGT);
}
ZYLSIGNAL_API StatusCode zylsThreshold_LTValGTVal_64f(const double* pSrc, double* pDst, int32_t len, double levelLT, double valueLT, double levelGT, double valueGT)
{
    return ownsThresholdTwo(pSrc, pDst, len, levelLT, valueLT, levelGT, valueGT);
}
// Infinities are ordinary values here: with finite levels -Inf becomes valueLT and +Inf becomes
// valueGT, while a NaN becomes valueLT.
ZYLSIGNAL_API StatusCode zylsThreshold_LTValGTVal_64f_I(double* pSrcDst, int32_t len, double levelLT, double valueLT, double levelGT, double valueGT)
{
    return ownsThresholdTwo(pSrcDst, pSrcDst, len, levelLT, valueLT, levelGT, valueGT);
}

} // extern "C"
