// Image division: d = b / a element by element, the first source holding the
// divisors. Integers are scaled by 2^-sf, rounded and saturated; a zero
// divisor gives a fixed value (the type's extreme, 0 for 0 / 0, an infinity
// or the NaN 0x7FBFFFFF) and the warning StatusWarnDivByZero, and the whole
// region is still computed. The rows go to the vector divisions, so an image
// and a vector division give the same elements, in every layout: the 16u
// AC4 forms round their exact quotients as the other forms do, rather than
// by a 16.16 fixed-point quotient that gave, say, 49153 / 32769 = 2.
#include "zylimage.h"
#include "zylsignal.h"

#include "image/arith/binary.h"
#include "image/arith/unary.h"

#include <type_traits>

namespace {

// The 16u forms check as addition's 16u forms do (C3 and C4 test width and
// height before the pointers) and use any step; the others test pointers,
// sizes, then steps below 1, in every layout. The _L walk makes the same
// checks, so a negative step is refused for a large region as for a small
// one. AC4 rows gather the colour channels: alpha is never read or written,
// and a zero there is no divisor.
struct DivChecks {
    // T, the element type, and L, the layout, settle the checks at compile time, and the unnamed
    // int is ignored. The status comes straight from the shared checker, so the order of tests
    // there decides which error a caller sees when several arguments are wrong.
    template <Layout L, class T>
    static StatusCode check(Roi64 roi, int, std::initializer_list<const void*> ptrs,
                            std::initializer_list<int64_t> steps)
    {
        // Only the 16u branch passes L on, since its order of tests depends on the layout, and it
        // drops steps, so a step of 0 or -64 is not refused here. The other branch passes steps
        // and no L, which gives 8u, 16s and 32f one order in every layout.
        if constexpr (std::is_same_v<T, uint16_t>)
            return ownCheckArith<L, SizeFirst::Both>(roi, ptrs);
        else
            return ownCheckUnary(roi, ptrs, steps);
    }
    // The bool is ignored and the answer is the same for every T: an AC4 row reaches DivOp::row as
    // packed colour channels, three a pixel. A way that ran the row over all four channels would
    // divide by whatever alpha holds in the first source, change alpha in the result and raise the
    // warning for an alpha of 0.
    template <class T>
    static Ac4Way way(bool)
    {
        // No filler divisor could keep alpha at every scale factor: a 1 gives alpha * 2^-sf, so
        // 200 at sf = 1 would come out as 100.
        return Ac4Way::Gather;
    }
    // The value is 0 for each T. As a divisor it would bring the zero divisor result and its
    // warning, so it does not suit an alpha slot in the first source; way() returning Gather keeps
    // alpha out of the rows. Change the two together.
    template <class T>
    static T neutral()
    {
        return T(0);
    }
};

// In place (the AC4 buffers, the IR forms) the in-place vector division.
struct DivOp : DivChecks {
    // The overloads differ only in element type, so the pointers pick one. a holds the divisors
    // and b the dividends; n is the vector length and counts elements, not pixels. With a = 4 and
    // b = 10, sf = 0 gives 2.5, which rounds to even as 2; sf = 1 gives 1.25 and so 1; sf = -1
    // gives 5.
    static StatusCode row(const uint8_t* a, const uint8_t* b, uint8_t* d, int32_t n, int sf)
    {
        // Only equality of the dividend and destination pointers selects the two-pointer call,
        // which replaces each dividend by its quotient. A destination equal to the divisor row a
        // takes the three-pointer call. Divisors come first in both; a and b have the same type,
        // so swapping them would still compile.
        return b == d ? zylsDiv_8u_ISfs(a, d, n, sf) : zylsDiv_8u_Sfs(a, b, d, n, sf);
    }
    // The quotient is rounded from its exact value: 49153 / 32769 is about 1.49998 and gives 1. A
    // negative sf scales up before rounding, so 1 / 3 at sf = -16 is 21845.33 and gives 21845,
    // while 65535 / 1 at sf = -1 is 131070 and saturates to 65535.
    static StatusCode row(const uint16_t* a, const uint16_t* b, uint16_t* d, int32_t n, int sf)
    {
        // Every 16u layout comes through this line, which is what keeps AC4 elements equal to
        // those of the other layouts. Sending one layout to a different division would break that
        // wherever the rounding of quotients close to a half differs.
        return b == d ? zylsDiv_16u_ISfs(a, d, n, sf) : zylsDiv_16u_Sfs(a, b, d, n, sf);
    }
    // Signed quotients need saturation even at sf = 0: -32768 / -1 is 32768 and gives 32767.
    // Halves go to the even neighbour on both sides of zero, so -5 / 2 = -2.5 gives -2 and -7 / 2
    // = -3.5 gives -4.
    static StatusCode row(const int16_t* a, const int16_t* b, int16_t* d, int32_t n, int sf)
    {
        // The status is returned as it is, because a zero divisor is a warning to pass on and not
        // a reason to stop: the n elements have been written all the same.
        return b == d ? zylsDiv_16s_ISfs(a, d, n, sf) : zylsDiv_16s_Sfs(a, b, d, n, sf);
    }
    // The scale factor has no name because a float quotient is neither scaled nor saturated; the
    // parameter stays so that the overloads can be called in one form. 7 / 2 gives 3.5.
    static StatusCode row(const float* a, const float* b, float* d, int32_t n, int)
    {
        return b == d ? zylsDiv_32f_I(a, d, n) : zylsDiv_32f(a, b, d, n);
    }
};

} // namespace

extern "C" {

// Divisors come first: pSrc1 = 4 and pSrc2 = 200 give 50 in pDst, not 0. The three images have a
// step each and share one region.
ZYLIMAGE_API StatusCode zyliDiv_8u_C1RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    // ownRoi turns the 32-bit region into the Roi64 that DivChecks::check takes. The entry itself
    // tests nothing, so null pointers, empty regions and bad steps are left to that check.
    return ownArithR<DivOp, Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
// Steps and region are 64-bit here. The 32-bit entry goes along as a function pointer, so that
// ownArithRL can hand it work that 32-bit sizes can describe.
ZYLIMAGE_API StatusCode zyliDiv_8u_C1RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    // The entry passed and the Layout argument must name the same layout. The C1, C3, C4 and AC4
    // entries of one element type share a signature, so the compiler would accept
    // zyliDiv_8u_C3RSfs here, and the two would then disagree on the channels in a pixel.
    return ownArithRL<DivOp, Layout::C1>(zyliDiv_8u_C1RSfs, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
// pSrc holds the divisors and pSrcDst the dividends, which the quotients replace: pSrc = 3 and
// pSrcDst = 200 give 66.67, stored as 67. The old dividends are gone afterwards, so a second call
// divides the quotients again.
ZYLIMAGE_API StatusCode zyliDiv_8u_C1IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithIR<DivOp, Layout::C1>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
// The entry handed over must be an in-place one. Its pointer type has an image and a step fewer
// than that of the three-image entries, so the compiler rejects a mix of those two kinds, though
// not a wrong layout.
ZYLIMAGE_API StatusCode zyliDiv_8u_C1IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithIRL<DivOp, Layout::C1>(zyliDiv_8u_C1IRSfs, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Interleaved channels need no shuffling, since each element finds its own divisor at the same
// place in pSrc1. A region 10 pixels wide has 30 elements to divide in each row.
ZYLIMAGE_API StatusCode zyliDiv_8u_C3RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithR<DivOp, Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_8u_C3RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithRL<DivOp, Layout::C3>(zyliDiv_8u_C3RSfs, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_8u_C3IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithIR<DivOp, Layout::C3>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_8u_C3IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithIRL<DivOp, Layout::C3>(zyliDiv_8u_C3IRSfs, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// The fourth channel is divided like the others, so a 0 there in pSrc1 gives the fixed value and
// the warning. Images whose alpha must survive belong to the AC4 entry.
ZYLIMAGE_API StatusCode zyliDiv_8u_C4RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithR<DivOp, Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_8u_C4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithRL<DivOp, Layout::C4>(zyliDiv_8u_C4RSfs, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_8u_C4IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithIR<DivOp, Layout::C4>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_8u_C4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithIRL<DivOp, Layout::C4>(zyliDiv_8u_C4IRSfs, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// The fourth channel of pDst keeps what it held before the call and is not copied from pSrc2. A
// caller with a fresh destination has to set alpha itself.
ZYLIMAGE_API StatusCode zyliDiv_8u_AC4RSfs(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithR<DivOp, Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_8u_AC4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithRL<DivOp, Layout::AC4>(zyliDiv_8u_AC4RSfs, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
// Divisors {2, 4, 5, 0} over pixel {10, 10, 10, 77} at sf = 0 leave {5, 2, 2, 77}: 2.5 rounds to
// even, and the 0 in alpha raises no warning.
ZYLIMAGE_API StatusCode zyliDiv_8u_AC4IRSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithIR<DivOp, Layout::AC4>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_8u_AC4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithIRL<DivOp, Layout::AC4>(zyliDiv_8u_AC4IRSfs, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Unlike the 8u, 16s and 32f entries, this one uses a step below 1 as given, so the caller must
// make sure that each row it leads to lies in valid memory.
ZYLIMAGE_API StatusCode zyliDiv_16u_C1RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithR<DivOp, Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
// The 64-bit steps bring in no test of their own: the same check runs with T = uint16_t, so a
// negative step passes here as in the 32-bit entry.
ZYLIMAGE_API StatusCode zyliDiv_16u_C1RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithRL<DivOp, Layout::C1>(zyliDiv_16u_C1RSfs, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_16u_C1IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithIR<DivOp, Layout::C1>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_16u_C1IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithIRL<DivOp, Layout::C1>(zyliDiv_16u_C1IRSfs, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// The size is tested before the pointers in this layout: a null pointer together with a width of 0
// reports the size, where zyliDiv_8u_C3RSfs reports the pointer. Code that compares status codes
// sees the difference.
ZYLIMAGE_API StatusCode zyliDiv_16u_C3RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithR<DivOp, Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_16u_C3RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithRL<DivOp, Layout::C3>(zyliDiv_16u_C3RSfs, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_16u_C3IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithIR<DivOp, Layout::C3>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_16u_C3IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithIRL<DivOp, Layout::C3>(zyliDiv_16u_C3IRSfs, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Size comes before pointers here as in C3. All four channels saturate alike: 40000 / 1 at sf = -1
// is 80000 and gives 65535.
ZYLIMAGE_API StatusCode zyliDiv_16u_C4RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithR<DivOp, Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_16u_C4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithRL<DivOp, Layout::C4>(zyliDiv_16u_C4RSfs, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_16u_C4IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithIR<DivOp, Layout::C4>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_16u_C4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithIRL<DivOp, Layout::C4>(zyliDiv_16u_C4IRSfs, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// pSrc1 = {32769, 2, 0, 0} and pSrc2 = {49153, 5, 9, 1} at sf = 0 give 1, 2 and 65535, with the
// warning from the third channel. The fourth channel of pDst stays as it was.
ZYLIMAGE_API StatusCode zyliDiv_16u_AC4RSfs(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithR<DivOp, Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_16u_AC4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithRL<DivOp, Layout::AC4>(zyliDiv_16u_AC4RSfs, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_16u_AC4IRSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithIR<DivOp, Layout::AC4>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_16u_AC4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithIRL<DivOp, Layout::AC4>(zyliDiv_16u_AC4IRSfs, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// A negative sf keeps fraction bits in the integer result: 100 / 3 at sf = -4 is 533.33 and gives
// 533, which read in sixteenths is 33.3125. A divisor of -3 at sf = 0 gives -33.
ZYLIMAGE_API StatusCode zyliDiv_16s_C1RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithR<DivOp, Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_16s_C1RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithRL<DivOp, Layout::C1>(zyliDiv_16s_C1RSfs, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_16s_C1IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithIR<DivOp, Layout::C1>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_16s_C1IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithIRL<DivOp, Layout::C1>(zyliDiv_16s_C1IRSfs, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Null pointers are reported before a bad size and a bad size before a bad step, the same order as
// in the 16s C1 form and not that of the 16u C3 form.
ZYLIMAGE_API StatusCode zyliDiv_16s_C3RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithR<DivOp, Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_16s_C3RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithRL<DivOp, Layout::C3>(zyliDiv_16s_C3RSfs, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_16s_C3IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithIR<DivOp, Layout::C3>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_16s_C3IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithIRL<DivOp, Layout::C3>(zyliDiv_16s_C3IRSfs, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// A large positive sf shrinks results towards 0: 32767 / 1 at sf = 15 is just below 1 and gives 1,
// while at sf = 16 it is just below 0.5 and gives 0.
ZYLIMAGE_API StatusCode zyliDiv_16s_C4RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithR<DivOp, Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_16s_C4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithRL<DivOp, Layout::C4>(zyliDiv_16s_C4RSfs, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_16s_C4IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithIR<DivOp, Layout::C4>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_16s_C4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithIRL<DivOp, Layout::C4>(zyliDiv_16s_C4IRSfs, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// The warning speaks for the colour channels alone, so its absence does not show that alpha in
// pSrc1 is free of zeros.
ZYLIMAGE_API StatusCode zyliDiv_16s_AC4RSfs(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithR<DivOp, Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_16s_AC4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithRL<DivOp, Layout::AC4>(zyliDiv_16s_AC4RSfs, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_16s_AC4IRSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownArithIR<DivOp, Layout::AC4>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDiv_16s_AC4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownArithIRL<DivOp, Layout::AC4>(zyliDiv_16s_AC4IRSfs, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Float entries have no scale factor. The 0 passed on fills the parameter that the shared walk
// needs, and the float row ignores it.
ZYLIMAGE_API StatusCode zyliDiv_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownArithR<DivOp, Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), 0);
}
// The scale factor is left out of this call to match the 32-bit entry, whose signature has none.
ZYLIMAGE_API StatusCode zyliDiv_32f_C1R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownArithRL<DivOp, Layout::C1>(zyliDiv_32f_C1R, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
// The quotients come from a vector division, whereas zyliDivC_32f_C1IR multiplies by a reciprocal,
// so an image filled with one divisor can differ from that form in the last bit.
ZYLIMAGE_API StatusCode zyliDiv_32f_C1IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownArithIR<DivOp, Layout::C1>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliDiv_32f_C1IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize)
{
    return ownArithIRL<DivOp, Layout::C1>(zyliDiv_32f_C1IR, pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliDiv_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownArithR<DivOp, Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliDiv_32f_C3R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownArithRL<DivOp, Layout::C3>(zyliDiv_32f_C3R, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliDiv_32f_C3IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownArithIR<DivOp, Layout::C3>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliDiv_32f_C3IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize)
{
    return ownArithIRL<DivOp, Layout::C3>(zyliDiv_32f_C3IR, pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// A 0 in the fourth channel of pSrc1 under a dividend of 1 gives an infinity and the warning even
// when the three colour divisors are nonzero.
ZYLIMAGE_API StatusCode zyliDiv_32f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownArithR<DivOp, Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliDiv_32f_C4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownArithRL<DivOp, Layout::C4>(zyliDiv_32f_C4R, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliDiv_32f_C4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownArithIR<DivOp, Layout::C4>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliDiv_32f_C4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize)
{
    return ownArithIRL<DivOp, Layout::C4>(zyliDiv_32f_C4IR, pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// Alpha in pSrc1 is not used as a divisor for the colours. To divide colours by an alpha value,
// the caller has to put that value into the three colour channels of pSrc1.
ZYLIMAGE_API StatusCode zyliDiv_32f_AC4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownArithR<DivOp, Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliDiv_32f_AC4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownArithRL<DivOp, Layout::AC4>(zyliDiv_32f_AC4R, pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliDiv_32f_AC4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownArithIR<DivOp, Layout::AC4>(pSrc, srcStep, pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
// A step above 2147483647 cannot be given to the 32-bit entry at all, so an image with such rows
// needs this form even when its region is small.
ZYLIMAGE_API StatusCode zyliDiv_32f_AC4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize)
{
    return ownArithIRL<DivOp, Layout::AC4>(zyliDiv_32f_AC4IR, pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

} // extern "C"
