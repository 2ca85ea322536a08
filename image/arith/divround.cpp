// Image division with a rounding mode: d = b / (a * 2^sf) rounded toward
// zero (0), to nearest with ties to even (1) or to nearest with ties away
// from zero (2), and saturated. The rows go to the vector divisions with a
// rounding mode, which set the rounding field of the floating-point control
// register for modes 0 and 1 and put the caller's register back on return;
// mode 2 rounds by itself. Zero divisors give the plain division's values
// and its warning.
#include "zylimage.h"
#include "zylsignal.h"

#include "image/arith/binary.h"
#include "image/arith/unary.h"

namespace {

// Pointers, sizes and steps below 1 in every type and layout (C3 and C4
// check the pointers first, like C1); the mode is tested after them.
// AC4 rows gather the colour channels, so a zero alpha is no divisor.
struct DivRoundChecks {
    // All layouts and element types share this one body: L and T are accepted but do not affect
    // the result. The scale factor parameter is unnamed, so no scale is rejected here. The lists
    // let a caller hand over its two sources and destination together, each with its step.
    template <Layout L, class T>
    static StatusCode check(Roi64 roi, int, std::initializer_list<const void*> ptrs,
                            std::initializer_list<int64_t> steps)
    {
        // The status comes back unchanged, so which argument is reported first when several are
        // bad is decided inside ownCheckUnary.
        return ownCheckUnary(roi, ptrs, steps);
    }
    // The bool and T are both ignored, so AC4 rows are gathered for every element type. A choice
    // that left alpha in the row would let a zero alpha count as a divisor and bring on the
    // zero-divisor warning.
    template <class T>
    static Ac4Way way(bool)
    {
        return Ac4Way::Gather;
    }
    // Yields zero in whichever element type is asked for, with no dependence on the mode or the
    // scale.
    template <class T>
    static T neutral()
    {
        return T(0);
    }
};

// The operation handed to ownArithR. The mode is a template parameter because row receives only
// pointers, a length and the scale; M is how the rounding choice reaches the vector calls. The
// checks are inherited, so every mode validates its arguments in the same way, and the row
// overload is picked by the element type of the pointers.
template <RoundModeCode M>
struct DivRoundOp : DivRoundChecks {
    // Here a is the divisor and b the dividend. With a = 2, b = 5 and sf = 0 the quotient is 2.5,
    // giving 2 in modes 0 and 1 and 3 in mode 2. With b = 7 it is 3.5, giving 3, 4 and 4. A scale
    // of 1 doubles the divisor, so b = 10 and a = 2 is again 2.5.
    static StatusCode row(const uint8_t* a, const uint8_t* b, uint8_t* d, int32_t n, int sf)
    {
        // The in-place call takes no separate dividend: d supplies it and is overwritten. The test
        // is on equal pointers, so a caller of the two-source form that passes its dividend as
        // destination also lands here, while a destination equal to the divisor goes to the
        // three-pointer call. The divisor comes first in both calls; swapping a and b would invert
        // the quotient.
        return b == d ? zylsDiv_Round_8u_ISfs(a, d, n, M, sf) : zylsDiv_Round_8u_Sfs(a, b, d, n, M, sf);
    }
    // The same choice for unsigned 16-bit rows. With a = 2, b = 65535 and sf = 0 the quotient
    // 32767.5 becomes 32767 in mode 0 and 32768 in modes 1 and 2.
    static StatusCode row(const uint16_t* a, const uint16_t* b, uint16_t* d, int32_t n, int sf)
    {
        return b == d ? zylsDiv_Round_16u_ISfs(a, d, n, M, sf) : zylsDiv_Round_16u_Sfs(a, b, d, n, M, sf);
    }
    // Signed rows round symmetrically about zero: -5 / 2 = -2.5 gives -2 in modes 0 and 1 and -3
    // in mode 2. Saturation matters even without scaling, as -32768 / -1 = 32768 does not fit and
    // is stored as 32767.
    static StatusCode row(const int16_t* a, const int16_t* b, int16_t* d, int32_t n, int sf)
    {
        return b == d ? zylsDiv_Round_16s_ISfs(a, d, n, M, sf) : zylsDiv_Round_16s_Sfs(a, b, d, n, M, sf);
    }
};

// Every form, the in-place ones with pSrcDst as dividend and destination.
template <Layout L, class T>
StatusCode ownDivRoundR(const T* a, int32_t sa, const T* b, int32_t sb, T* d, int32_t sd, RoiSize roiSize,
                        RoundModeCode mode, int sf)
{
    // Converted once before the switch, so the normal path and the bad-mode path judge the same
    // size.
    const Roi64 roi = ownRoi(roiSize);
    // Turns the run-time mode into a template argument. Each case instantiates its own DivRoundOp,
    // and a new mode needs both a case here and support in the zylsDiv_Round calls.
    switch (mode) {
    case RoundZero:
        return ownArithR<DivRoundOp<RoundZero>, L>(a, sa, b, sb, d, sd, roi, sf);
    case RoundNear:
        return ownArithR<DivRoundOp<RoundNear>, L>(a, sa, b, sb, d, sd, roi, sf);
    case RoundFinancial:
        return ownArithR<DivRoundOp<RoundFinancial>, L>(a, sa, b, sb, d, sd, roi, sf);
    default:
        break;
    }
    // Reached only with an unknown mode, when no row is processed. The checks are run by hand so
    // that a bad argument outranks the bad mode: a null pointer together with an unknown mode
    // returns the pointer's status. Any nonzero status ends the call here. In-place callers simply
    // have the same pointer and step listed twice.
    if (const StatusCode st = DivRoundChecks::check<L, T>(roi, sf, {a, b, d}, {sa, sb, sd}))
        return st;
    // Everything else was acceptable, so the mode is the one thing left to report; the destination
    // has not been written.
    return StatusBadRoundMode;
}

} // namespace

extern "C" {

// The exported functions have C linkage and cannot be overloaded, hence one name for each type,
// layout and form. They hold no logic: the layout is given explicitly and the element type is
// deduced from the pointers. pSrc1 is the divisor and pSrc2 the dividend.
ZYLIMAGE_API StatusCode zyliDiv_Round_8u_C1RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownDivRoundR<Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
// pSrc is the divisor. pSrcDst is passed as both dividend and destination, with the same step for
// both, so that the two stay on the same row throughout the image.
ZYLIMAGE_API StatusCode zyliDiv_Round_8u_C1IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownDivRoundR<Layout::C1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_Round_8u_C3RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownDivRoundR<Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_Round_8u_C3IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownDivRoundR<Layout::C3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, roundMode, scaleFactor);
}
// The fourth channel is ordinary data here, so a zero in it is a zero divisor like any other,
// unlike in the AC4 forms.
ZYLIMAGE_API StatusCode zyliDiv_Round_8u_C4RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownDivRoundR<Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_Round_8u_C4IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownDivRoundR<Layout::C4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_Round_8u_AC4RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownDivRoundR<Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_Round_8u_AC4IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownDivRoundR<Layout::AC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_Round_16u_C1RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownDivRoundR<Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_Round_16u_C1IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownDivRoundR<Layout::C1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_Round_16u_C3RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownDivRoundR<Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_Round_16u_C3IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownDivRoundR<Layout::C3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_Round_16u_C4RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownDivRoundR<Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_Round_16u_C4IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownDivRoundR<Layout::C4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_Round_16u_AC4RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownDivRoundR<Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_Round_16u_AC4IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownDivRoundR<Layout::AC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, roundMode, scaleFactor);
}
// From here on the elements are signed, so a negative divisor flips the sign of the result and
// saturation can act at either end of the range.
ZYLIMAGE_API StatusCode zyliDiv_Round_16s_C1RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownDivRoundR<Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_Round_16s_C1IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownDivRoundR<Layout::C1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_Round_16s_C3RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownDivRoundR<Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_Round_16s_C3IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownDivRoundR<Layout::C3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_Round_16s_C4RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownDivRoundR<Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_Round_16s_C4IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownDivRoundR<Layout::C4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, roundMode, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_Round_16s_AC4RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownDivRoundR<Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
// As in the other in-place forms, the divisor image pSrc is only read, and the old contents of
// pSrcDst are the dividend.
ZYLIMAGE_API StatusCode zyliDiv_Round_16s_AC4IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, RoundModeCode roundMode, int32_t scaleFactor)
{
    return ownDivRoundR<Layout::AC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, roundMode, scaleFactor);
}

} // extern "C"
