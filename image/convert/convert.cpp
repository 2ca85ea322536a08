// Image conversions whose every source value has one result by a plain rule:
// widening (exact, or rounded in the caller's rounding mode for 32-bit
// integers to float), narrowing with saturation and the sign-changing forms
// (negative values give 0). Three- and four-channel rows are rows of 3 or 4
// x width elements; AC4 rows keep the destination's alpha.
//
// Where the signal library has the same rule as a vector conversion, its
// routine converts the rows; the other pairs share one plain loop over
// source and destination types.
#include "zylimage.h"
#include "zylsignal.h"

#include "image/convert/frame.h"
#include "image/convert/rows.h"

#include <cstdint>
#include <type_traits>

namespace {

// Converts strided image regions from an integer element type to another integer type or to
// floating point. An exported entry point only fixes the channel layout and the kind of argument
// check; its pointer types select the conversion. Control then passes to ownConvertBody, which
// checks the arguments and gives ownConvertRegion a PlainRow to run on the element rows. PlainRow
// chooses the row routine at compile time, so no type test is made per row or per pixel. It holds
// no data, and the code here keeps no state between calls.
template <class S, class D>
struct PlainRow {
    // n counts elements, not pixels: a three-channel row 5 pixels wide is 15 elements. The row
    // step returns nothing, so a conversion has no way to report an error or a saturated value
    // from here.
    void operator()(const S* s, D* d, int64_t n) const
    {
        // The tests compare exact types and depend on the template parameters, so the branches not
        // taken are discarded. With an ordinary if, each instantiation would have to compile calls
        // whose pointer types do not match. A pair not named in the chain still compiles and falls
        // to ownConvertPlain, as 32u to float does; a new library routine therefore takes effect
        // only once its pair is added here.
        if constexpr (std::is_same_v<S, int8_t> && std::is_same_v<D, int16_t>)
            ownInPieces(s, d, n, zylsConvert_8s16s);
        else if constexpr (std::is_same_v<S, int16_t> && std::is_same_v<D, int32_t>)
            ownInPieces(s, d, n, zylsConvert_16s32s);
        else if constexpr (std::is_same_v<S, int8_t> && std::is_same_v<D, uint8_t>)
            ownInPieces(s, d, n, zylsConvert_8s8u);
        else if constexpr (std::is_same_v<S, uint8_t> && std::is_same_v<D, float>)
            ownInPieces(s, d, n, zylsConvert_8u32f);
        else if constexpr (std::is_same_v<S, int8_t> && std::is_same_v<D, float>)
            ownInPieces(s, d, n, zylsConvert_8s32f);
        else if constexpr (std::is_same_v<S, uint16_t> && std::is_same_v<D, float>)
            ownInPieces(s, d, n, zylsConvert_16u32f);
        else if constexpr (std::is_same_v<S, int16_t> && std::is_same_v<D, float>)
            ownInPieces(s, d, n, zylsConvert_16s32f);
        else if constexpr (std::is_same_v<S, int32_t> && std::is_same_v<D, float>)
            ownInPieces(s, d, n, zylsConvert_32s32f);
        else
            ownConvertPlain(s, d, n);
    }
};

// Callers name L and C explicitly and leave S and D to be deduced from the pointers. Changing a
// pointer type in an entry point therefore silently changes the conversion that is run, whatever
// the function is called.
template <Layout L, Checks C, class S, class D>
StatusCode ownConvertBody(const S* pSrc, int32_t srcStep, D* pDst, int32_t dstStep, RoiSize roi)
{
    // The check comes before anything else, so a rejected call returns its nonzero status with no
    // row converted and no floating-point scope opened. Note the argument order: ownCheck takes
    // both pointers, the size and then both steps, while the body takes pointer and step in pairs.
    // Both steps are int32_t, so swapping them would compile.
    if (const StatusCode st = ownCheck<C>(pSrc, pDst, roi, srcStep, dstStep))
        return st;
    // A float has a 24-bit significand, so 8-bit and 16-bit sources convert exactly and need no
    // scope. A 32-bit source may not: 16777217 lies halfway between 16777216 and 16777218 and
    // becomes 16777216 when rounding to nearest even. Of the pairs used below, only 32s and 32u to
    // float take this branch.
    if constexpr (sizeof(S) == 4 && std::is_floating_point_v<D>) {
        // 32-bit integers round to float: inexact, so under the quiet scope.
        ownFpScope fp;
        // fp has to be a named object that lives until the region is done. If a caller has
        // unmasked the inexact exception, rounding a value such as 16777217 outside the scope
        // could trap in the middle of the image.
        ownConvertRegion<L>(pSrc, srcStep, pDst, dstStep, roi, true, PlainRow<S, D>());
    } else {
        // Integer results and exact widenings to floating point do not depend on the rounding
        // mode, so the caller's floating-point state is left out of it.
        ownConvertRegion<L>(pSrc, srcStep, pDst, dstStep, roi, true, PlainRow<S, D>());
    }
    // Success says nothing about the values: a region in which elements were clamped returns the
    // same status as one converted exactly.
    return StatusOk;
}

} // namespace

extern "C" {

// The range 0 to 255 fits in int16_t, so nothing saturates. The pair is not in PlainRow's list and
// runs through the plain loop.
ZYLIMAGE_API StatusCode zyliConvert_8u16s_C1R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C1, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_8u16s_C3R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    // The check kind is not a function of the layout. The three- and four-channel forms from 8u
    // use Lent, yet the same layouts from 8s use Steps, so copying an entry point for a new type
    // pair means choosing this argument again.
    return ownConvertBody<Layout::C3, Checks::Lent>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_8u16s_C4R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C4, Checks::Lent>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// With AC4 the fourth element of a destination pixel survives: source (10, 20, 30, 40) over
// destination (1, 2, 3, 9) leaves (10, 20, 30, 9). The C4 form would store 40 there.
ZYLIMAGE_API StatusCode zyliConvert_8u16s_AC4R(const uint8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::AC4, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_8u16u_C1R(const uint8_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C1, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_8u16u_C3R(const uint8_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C3, Checks::Lent>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_8u16u_C4R(const uint8_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C4, Checks::Lent>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_8u16u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::AC4, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Widening does not scale: 255 stays 255 and is not stretched to the range of the destination.
ZYLIMAGE_API StatusCode zyliConvert_8u32s_C1R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C1, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_8u32s_C3R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C3, Checks::Lent>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_8u32s_C4R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C4, Checks::Lent>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_8u32s_AC4R(const uint8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::AC4, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Values keep their magnitude, so 255 becomes 255.0 and not 1.0. This is the first pair here whose
// rows go to the signal library.
ZYLIMAGE_API StatusCode zyliConvert_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C1, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_8u32f_C3R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C3, Checks::Lent>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_8u32f_C4R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C4, Checks::Lent>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_8u32f_AC4R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::AC4, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The source is signed, so -128 stays -128 in the wider type. All four layouts check with Steps,
// unlike the 8u sources.
ZYLIMAGE_API StatusCode zyliConvert_8s32s_C1R(const int8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C1, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_8s32s_C3R(const int8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C3, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_8s32s_C4R(const int8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C4, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_8s32s_AC4R(const int8_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::AC4, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Each value from -128 to 127 has an exact float, so the result is the same in any rounding mode.
ZYLIMAGE_API StatusCode zyliConvert_8s32f_C1R(const int8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C1, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_8s32f_C3R(const int8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C3, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_8s32f_C4R(const int8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C4, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_8s32f_AC4R(const int8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::AC4, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// 65535 fits in int32_t as a positive number, so the upper half of the source range does not turn
// negative. All four layouts use NoSteps, AC4 included.
ZYLIMAGE_API StatusCode zyliConvert_16u32s_C1R(const uint16_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C1, Checks::NoSteps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_16u32s_C3R(const uint16_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C3, Checks::NoSteps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_16u32s_C4R(const uint16_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C4, Checks::NoSteps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_16u32s_AC4R(const uint16_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::AC4, Checks::NoSteps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The largest source, 65535, needs 16 bits of the 24 a float offers. The source is two bytes wide,
// so the body opens no floating-point scope.
ZYLIMAGE_API StatusCode zyliConvert_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C1, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_16u32f_C3R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C3, Checks::Lent>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_16u32f_C4R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C4, Checks::Lent>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_16u32f_AC4R(const uint16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::AC4, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Unlike the 16u source above, this pair has a signal library routine in PlainRow. The result rule
// is the same: the value is kept, so -32768 stays -32768.
ZYLIMAGE_API StatusCode zyliConvert_16s32s_C1R(const int16_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C1, Checks::NoSteps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_16s32s_C3R(const int16_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C3, Checks::NoSteps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_16s32s_C4R(const int16_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C4, Checks::NoSteps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_16s32s_AC4R(const int16_t* pSrc, int32_t srcStep, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::AC4, Checks::NoSteps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Exact for the whole source range, from -32768 to 32767, and done by the signal library without a
// floating-point scope.
ZYLIMAGE_API StatusCode zyliConvert_16s32f_C1R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C1, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_16s32f_C3R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C3, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_16s32f_C4R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C4, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_16s32f_AC4R(const int16_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::AC4, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The signal library converts these rows; -1 becomes -1, since both types are signed.
ZYLIMAGE_API StatusCode zyliConvert_8s16s_C1R(const int8_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C1, Checks::NoSteps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The only destination of type double here. Its one-byte source fails the four-byte test in the
// body, so no scope is opened, and the rows use the plain loop.
ZYLIMAGE_API StatusCode zyliConvert_8s64f_C1R(const int8_t* pSrc, int32_t srcStep, double* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C1, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_16u32u_C1R(const uint16_t* pSrc, int32_t srcStep, uint32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C1, Checks::NoSteps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Large values are rounded in the caller's mode: 2147483647 gives 2147483648.0 to nearest and
// 2147483520.0 toward zero, because floats just below 2147483648 are 128 apart.
ZYLIMAGE_API StatusCode zyliConvert_32s32f_C1R(const int32_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C1, Checks::NoSteps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Sources from 2147483648 up would read as negative numbers in the signed routine, so this pair
// must not borrow it and uses the plain loop. It still rounds, and so still runs under the scope:
// 4294967295 gives 4294967296.0 to nearest.
ZYLIMAGE_API StatusCode zyliConvert_32u32f_C1R(const uint32_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C1, Checks::NoSteps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Both bounds matter for a signed source: -5 gives 0, 300 gives 255, and 0 to 255 pass unchanged.
ZYLIMAGE_API StatusCode zyliConvert_16s8u_C1R(const int16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C1, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_16s8u_C3R(const int16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C3, Checks::Lent>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_16s8u_C4R(const int16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C4, Checks::Lent>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_16s8u_AC4R(const int16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::AC4, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// An unsigned source can exceed only the upper bound. 256 gives 255, where keeping the low byte
// would give 0.
ZYLIMAGE_API StatusCode zyliConvert_16u8u_C1R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C1, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_16u8u_C3R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C3, Checks::Lent>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_16u8u_C4R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C4, Checks::Lent>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_16u8u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::AC4, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The clamp has to see the full 32-bit value: 70000 gives 255 and -70000 gives 0. Cutting to 16
// bits first would turn 65536 into 0.
ZYLIMAGE_API StatusCode zyliConvert_32s8u_C1R(const int32_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C1, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_32s8u_C3R(const int32_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C3, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_32s8u_C4R(const int32_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C4, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_32s8u_AC4R(const int32_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::AC4, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The bounds are those of int8_t, so 200 gives 127 and -200 gives -128. This is the one narrowing
// here that can return negative values.
ZYLIMAGE_API StatusCode zyliConvert_32s8s_C1R(const int32_t* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C1, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_32s8s_C3R(const int32_t* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C3, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_32s8s_C4R(const int32_t* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C4, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_32s8s_AC4R(const int32_t* pSrc, int32_t srcStep, int8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::AC4, Checks::Steps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Only negative values change: -1 gives 0, where a cast would give 255. The upper bound is out of
// reach, as the source ends at 127.
ZYLIMAGE_API StatusCode zyliConvert_8s8u_C1Rs(const int8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C1, Checks::NoSteps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_8s16u_C1Rs(const int8_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C1, Checks::NoSteps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Although the destination is wider, a negative source still has to be clamped before the cast: -1
// gives 0, not 4294967295.
ZYLIMAGE_API StatusCode zyliConvert_8s32u_C1Rs(const int8_t* pSrc, int32_t srcStep, uint32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C1, Checks::NoSteps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Both types have 16 bits, so 0 to 32767 pass unchanged and the results never go above 32767.
ZYLIMAGE_API StatusCode zyliConvert_16s16u_C1Rs(const int16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C1, Checks::NoSteps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliConvert_16s32u_C1Rs(const int16_t* pSrc, int32_t srcStep, uint32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C1, Checks::NoSteps>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Stays in integers throughout: 2147483647 is kept exactly and -2147483648 gives 0. The four-byte
// source alone does not open the floating-point scope, as the destination must also be a floating
// type.
ZYLIMAGE_API StatusCode zyliConvert_32s32u_C1Rs(const int32_t* pSrc, int32_t srcStep, uint32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownConvertBody<Layout::C1, Checks::NoSteps>(pSrc, srcStep, pDst, dstStep, roiSize);
}

} // extern "C"
