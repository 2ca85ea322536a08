// Shifts of every element by a constant count of its channel: left shifts
// keep the low bits, right shifts are logical for unsigned and arithmetic
// for signed elements. Counts are unsigned; a count of the element width W
// or more clears the element (signed right shifts: fills it with its sign).
//
// A call whose counts are all equal (C3, C4) is a one-channel call over the
// whole row: a count of 0 copies, W or more clears (signed right shifts:
// the vector shift by W - 1), otherwise the vector shifts of the signal
// library do the rows. Unequal counts run per-channel pattern rows: 8- and
// 16-bit elements shift by each bit of the count in turn under lane masks,
// 32-bit ones by per-lane counts. AC4 rows are merged, and their clearing
// and copying keep alpha as well.
#include "zylimage.h"
#include "zylsignal.h"

#include "image/arith/pattern.h"
#include "image/arith/unary.h"
#include "image/move/fill.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

// Chosen at compile time as the template argument of each entry point, so every direction gets its
// own row kernels and no row tests it. Together with the element type it decides the lane type
// (ShiftLane) and whether oversized counts clear an element or fill it with its sign (signFill in
// ownShift).
enum class Sh { Left, Right };

// The order of the checks decides which status a call with several bad arguments gets: pointers
// first, then steps, then size. ownShift must get StatusOk from here before it reads the counts or
// touches an image.
inline StatusCode ownCheckShift(Roi64 roi, std::initializer_list<const void*> ptrs,
                                std::initializer_list<int64_t> steps)
{
    // The list holds the count pointer as well as both images. For C1 calls that pointer is the
    // address of a by-value parameter and is never null.
    for (const void* p : ptrs)
        if (!p)
            return StatusNullPointer;
    // Zero and negative steps are both refused, so the rows can't be walked bottom-up by passing a
    // negative step.
    for (int64_t s : steps)
        if (s < 1)
            return StatusBadStep;
    // An empty region is an error here, not a successful call that does nothing: a width of 0
    // gives StatusBadSize.
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    return StatusOk;
}

// The vector shift of the signal library for one count below W (signed
// right shifts: below 32, which the routine limits to W - 1 itself).
template <Sh D, class T>
StatusCode ownShiftRow(const T* s, T* d, int32_t n, int sh)
{
    // The type is matched at compile time and the last branch takes what is left, which for the
    // entry points below is int32_t. A new element type needs its own branch, or it ends up in the
    // 32s call.
    if constexpr (D == Sh::Left) {
        if constexpr (std::is_same_v<T, uint8_t>)
            return zylsLShiftC_8u(s, sh, d, n);
        else if constexpr (std::is_same_v<T, uint16_t>)
            return zylsLShiftC_16u(s, sh, d, n);
        else
            return zylsLShiftC_32s(s, sh, d, n);
    } else {
        // Unlike the left shifts there is a 16s case, because right shifts must tell signed from
        // unsigned elements to bring in the right top bits.
        if constexpr (std::is_same_v<T, uint8_t>)
            return zylsRShiftC_8u(s, sh, d, n);
        else if constexpr (std::is_same_v<T, uint16_t>)
            return zylsRShiftC_16u(s, sh, d, n);
        else if constexpr (std::is_same_v<T, int16_t>)
            return zylsRShiftC_16s(s, sh, d, n);
        else
            return zylsRShiftC_32s(s, sh, d, n);
    }
}

// Serves the calls whose counts are all 0. It goes through the same walk as the shifts, so the
// layout L gets the same treatment, alpha included, whichever way a call is done.
template <Layout L, class T>
StatusCode ownCopyRegion(Img<const T> s, Img<T> d, Roi64 roi)
{
    // n counts elements, not pixels or bytes, hence the scaling by sizeof(T) below.
    const auto k = [](const T* x, T* z, int32_t n) {
        // Equal pointers mean the row already holds its result. For other rows memmove also copes
        // with source and destination ranges that overlap.
        if (x != z)
            std::memmove(z, x, size_t(n) * sizeof(T));
        // A row kernel has to return a status to the walk; copying has no way to fail.
        return StatusOk;
    };
    return ownUnaryWalk<L>(k, s, d, roi);
}

// Lanes the pattern rows shift: unsigned for left and logical shifts,
// signed for arithmetic ones (32-bit left shifts on the unsigned bits).
template <Sh D, class T>
using ShiftLane = std::conditional_t<D == Sh::Left, std::make_unsigned_t<T>, T>;

// Per-channel counts. 8- and 16-bit lanes: masks of the count's bits from
// the highest (p[b] all ones where bit b of the count is set, for a shift
// by 2^b), and last the lanes that keep anything (count below W; signed
// right shifts take min(count, W - 1) and keep every lane). 32-bit lanes:
// p[0] the count limited to 31 and p[1] the lanes whose count is below 32
// (left shifts).
template <Sh D, Layout L, class U>
StatusCode ownShiftPattern(Img<const U> s, Img<U> d, Roi64 roi, const uint32_t* counts)
{
    // Taken from U, which has the same size as the caller's T, so W agrees with the one ownShift
    // used for its tests.
    constexpr uint32_t W = 8 * sizeof(U);
    // Refers to the lane type, not the image type: left shifts arrive with unsigned lanes, so this
    // is true for arithmetic right shifts only.
    constexpr bool isSigned = std::is_signed_v<U>;
    // Elements stored per pixel, which sets the period of the pattern. AC4 counts as 4 because its
    // alpha still takes up a lane between the colours.
    constexpr int C = L == Layout::C1 ? 1 : L == Layout::C3 ? 3 : 4;
    // 32-bit lanes can be shifted by a vector of counts in one step; narrower lanes take the
    // bit-by-bit route in the other branch.
    if constexpr (sizeof(U) == 4) {
        // Indexed as [pattern vector][channel], so v.v[1][2] is the second vector's value for the
        // third channel.
        ChanValues<U, 2> v;
        // All four channel slots are filled whatever the layout, so none is left unset.
        for (int c = 0; c < 4; ++c) {
            // Slots beyond the computed channels borrow the count of channel 0. This keeps the
            // read inside the caller's array, which needs one count for each computed channel and
            // none for the alpha of AC4.
            const uint32_t n = counts[c < kComputed<L> ? c : 0];
            // Shifting a 32-bit lane by 32 or more is undefined, so the count stops at 31. For
            // signed right shifts that is already the full answer: a count of 40 becomes 31, and
            // -5 >> 31 is -1.
            v.v[0][c] = U(std::min<uint32_t>(n, 31));
            // A left shift by the limited 31 would still leave bit 0 of the element in the top
            // bit, so counts of 32 or more need this zero mask to clear the lane. Right shifts
            // don't read it.
            v.v[1][c] = n < W ? U(~U(0)) : U(0);
        }
        // The row kernel below holds this by reference, so it has to live until the walk has
        // returned.
        const ChanPattern<U, C, 2> pat(v.v);
        // Called by the walk for a run of n elements; ownPatternRow applies the lambda to vectors
        // of elements together with the matching pattern vectors p.
        const auto k = [&pat](const U* x, U* z, int32_t n) {
            ownPatternRow(x, z, n, pat, [](ownVec<U> e, const ownVec<U>* p) {
                if constexpr (D == Sh::Left)
                    return (e << p[0]) & p[1];
                else
                    return e >> p[0];
            });
            return StatusOk;
        };
        // The walk takes care of the rows and the layout; the kernel only sees element runs.
        return ownUnaryWalk<L>(k, s, d, roi);
    } else {
        // Enough bits for every count below W: 3 cover 0 to 7 and 4 cover 0 to 15. The pattern has
        // one vector more than that, for the mask of the lanes to keep.
        constexpr int bits = sizeof(U) == 1 ? 3 : 4;
        ChanValues<U, bits + 1> v;
        // As in the 32-bit branch, all four slots are filled and those beyond the computed
        // channels use the count of channel 0.
        for (int c = 0; c < 4; ++c) {
            const uint32_t n0 = counts[c < kComputed<L> ? c : 0];
            // For signed lanes a 16-bit count of 20 becomes 15, so all four bit masks are set and
            // the shifts by 8, 4, 2 and 1 add up to a full sign fill. For unsigned lanes an 8-bit
            // count of 9 becomes 8, whose low three bits are 0: no step shifts anything and the
            // keep mask clears the lane.
            const uint32_t n = isSigned ? std::min(n0, W - 1) : std::min(n0, W);
            // Index 0 holds the highest bit. An 8-bit count of 5 (binary 101) sets the masks for
            // the shifts by 4 and by 1 and leaves the one for 2 at zero.
            for (int b = 0; b < bits; ++b)
                v.v[b][c] = (n >> (bits - 1 - b) & 1u) ? U(~U(0)) : U(0);
            // Signed lanes were limited to W - 1 above, so their mask is all ones here and the
            // final AND leaves them as they are.
            v.v[bits][c] = n < W ? U(~U(0)) : U(0);
        }
        // Captured by reference below, so it must outlive the walk.
        const ChanPattern<U, C, bits + 1> pat(v.v);
        const auto k = [&pat](const U* x, U* z, int32_t n) {
            // Each vector goes through the same fixed sequence of shifts whatever its counts; only
            // the masks differ from lane to lane.
            ownPatternRow(x, z, n, pat, [](ownVec<U> e, const ownVec<U>* p) {
                // Traced for the 8-bit element 0xB3 and a left count of 5: the shift by 4 gives
                // 0x30, the shift by 2 is masked out, and the shift by 1 gives 0x60, the low byte
                // of 0xB3 * 32.
                for (int b = 0; b < bits; ++b) {
                    // Runs 4, 2, 1 for 8-bit and 8, 4, 2, 1 for 16-bit lanes. This must stay in
                    // the same order as the masks were stored above, or a lane would shift by the
                    // wrong power of two.
                    const int by = 1 << (bits - 1 - b);
                    // Every lane is shifted by the same amount here. The right shift takes its
                    // kind from U: zeros come in for unsigned lanes, copies of the sign for signed
                    // ones.
                    const ownVec<U> t = D == Sh::Left ? ownVec<U>(e << by) : ownVec<U>(e >> by);
                    // Per-lane select: the shifted value where the bit of the count is set, the
                    // value so far elsewhere. The result feeds the next step, so the partial
                    // shifts add up.
                    e = (t & p[b]) | (e & ~p[b]);
                }
                // The bit masks can only express counts up to W - 1, so the lanes with larger
                // counts are cleared separately at the end.
                return e & p[bits];
            });
            return StatusOk;
        };
        return ownUnaryWalk<L>(k, s, d, roi);
    }
}

// c: the count (C1) or a pointer to one a channel.
template <Sh D, Layout L, class T>
StatusCode ownShift(const T* ps, int32_t ss, const uint32_t* c, T* pd, int32_t sd, RoiSize size)
{
    // Widened before the check, so the same region is tested and then walked.
    const Roi64 roi = ownRoi(size);
    // Has to come before the loop over c[k], since this is where a null count pointer is caught.
    if (const StatusCode st = ownCheckShift(roi, {ps, c, pd}, {ss, sd}))
        return st;
    constexpr uint32_t W = 8 * sizeof(T);
    // The one combination in which a count of W or more doesn't give 0 but 0 or -1, depending on
    // the sign of the element.
    constexpr bool signFill = D == Sh::Right && std::is_signed_v<T>;
    const Img<const T> s = ownImg(ps, int64_t(ss));
    const Img<T> d = ownImg(pd, int64_t(sd));
    // Each flag starts true and is knocked down by the first channel that breaks it. For 8u C3,
    // counts of {9, 8, 12} leave only allClear standing, and {9, 2, 8} leave none, which leads to
    // the pattern rows.
    bool equal = true, allZero = true, allClear = true;
    // Only the computed channels are looked at, so an AC4 call never reads a fourth count.
    for (int k = 0; k < kComputed<L>; ++k) {
        equal = equal && c[k] == c[0];
        allZero = allZero && c[k] == 0;
        allClear = allClear && c[k] >= W;
    }
    // Comes first, so that a count of 0 is a plain copy and the vector shifts are called with a
    // count of at least 1.
    if (allZero)
        return ownCopyRegion<L>(s, d, roi);
    // The counts needn't be equal, as long as each reaches W. Signed right shifts go on: 16s
    // counts of {16, 20, 40} reach the pattern rows, which limit each to 15.
    if (allClear && !signFill) {
        ownZeroRegion<L>(d, roi);
        return StatusOk;
    }
    // A single count can treat C3 and C4 rows as plain runs of elements. AC4 goes to the pattern
    // rows even when its counts are equal. C1 has just one count, so a C1 call ends here at the
    // latest.
    if (equal && L != Layout::AC4) {
        // The limit matters for signed right shifts, where a 16s count of 40 becomes 15. For the
        // others equal counts of W or more have already been cleared above. Taking the minimum
        // while still unsigned also keeps huge counts from turning negative in the int.
        const int sh = int(std::min<uint32_t>(c[0], signFill ? W - 1 : W));
        // Passes the status of the signal library routine back to the walk.
        const auto k = [sh](const T* x, T* z, int32_t n) { return ownShiftRow<D>(x, z, n, sh); };
        return ownUnaryWalk<L>(k, s, d, roi);
    }
    using U = ShiftLane<D, T>;
    // U differs from T only in signedness, and C++ allows an object to be accessed through the
    // signed or unsigned counterpart of its type. In practice only 32s left shifts change type
    // here.
    return ownShiftPattern<D, L, U>(ownImg(reinterpret_cast<const U*>(ps), int64_t(ss)),
                                    ownImg(reinterpret_cast<U*>(pd), int64_t(sd)), roi, c);
}

} // namespace

extern "C" {
ZYLIMAGE_API StatusCode zyliLShiftC_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint32_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    // The by-value count is passed as an array of one, which is enough because ownShift reads a
    // single count for C1.
    return ownShift<Sh::Left, Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliLShiftC_8u_C1IR(uint32_t value, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    // In-place calls hand over the same pointer and step as source and destination; no kernel
    // needs to see an element again once it is written.
    return ownShift<Sh::Left, Layout::C1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
// pValues must hold three counts, in the order in which the channels are stored.
ZYLIMAGE_API StatusCode zyliLShiftC_8u_C3R(const uint8_t* pSrc, int32_t srcStep, const uint32_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Left, Layout::C3>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliLShiftC_8u_C3IR(const uint32_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Left, Layout::C3>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
// Here the fourth channel is an ordinary one with a count of its own, so pValues must hold four.
ZYLIMAGE_API StatusCode zyliLShiftC_8u_C4R(const uint8_t* pSrc, int32_t srcStep, const uint32_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Left, Layout::C4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliLShiftC_8u_C4IR(const uint32_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Left, Layout::C4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
// Only the three colour counts are read, and the alpha already in the destination stays.
ZYLIMAGE_API StatusCode zyliLShiftC_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, const uint32_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Left, Layout::AC4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliLShiftC_8u_AC4IR(const uint32_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Left, Layout::AC4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
// The element width is 16 here, so a count of 8 to 15 still leaves bits that the 8u calls would
// have cleared.
ZYLIMAGE_API StatusCode zyliLShiftC_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint32_t value, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Left, Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliLShiftC_16u_C1IR(uint32_t value, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Left, Layout::C1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliLShiftC_16u_C3R(const uint16_t* pSrc, int32_t srcStep, const uint32_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Left, Layout::C3>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliLShiftC_16u_C3IR(const uint32_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Left, Layout::C3>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliLShiftC_16u_C4R(const uint16_t* pSrc, int32_t srcStep, const uint32_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Left, Layout::C4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliLShiftC_16u_C4IR(const uint32_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Left, Layout::C4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliLShiftC_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, const uint32_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Left, Layout::AC4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliLShiftC_16u_AC4IR(const uint32_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Left, Layout::AC4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliLShiftC_32s_C1R(const int32_t* pSrc, int32_t srcStep, uint32_t value, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Left, Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliLShiftC_32s_C1IR(uint32_t value, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Left, Layout::C1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
// Overflow doesn't saturate: bits pushed past the top are lost, so 0x40000001 shifted by 2 gives
// 4, and a bit that lands in the top position makes the result negative.
ZYLIMAGE_API StatusCode zyliLShiftC_32s_C3R(const int32_t* pSrc, int32_t srcStep, const uint32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Left, Layout::C3>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliLShiftC_32s_C3IR(const uint32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Left, Layout::C3>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliLShiftC_32s_C4R(const int32_t* pSrc, int32_t srcStep, const uint32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Left, Layout::C4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliLShiftC_32s_C4IR(const uint32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Left, Layout::C4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliLShiftC_32s_AC4R(const int32_t* pSrc, int32_t srcStep, const uint32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Left, Layout::AC4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliLShiftC_32s_AC4IR(const uint32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Left, Layout::AC4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
// Zeros come in from the top, so this equals an unsigned division by a power of two, rounded down:
// 0xB3 shifted by 5 gives 5.
ZYLIMAGE_API StatusCode zyliRShiftC_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint32_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_8u_C1IR(uint32_t value, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::C1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_8u_C3R(const uint8_t* pSrc, int32_t srcStep, const uint32_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::C3>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_8u_C3IR(const uint32_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::C3>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_8u_C4R(const uint8_t* pSrc, int32_t srcStep, const uint32_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::C4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_8u_C4IR(const uint32_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::C4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, const uint32_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::AC4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_8u_AC4IR(const uint32_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::AC4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint32_t value, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_16u_C1IR(uint32_t value, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::C1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_16u_C3R(const uint16_t* pSrc, int32_t srcStep, const uint32_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::C3>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_16u_C3IR(const uint32_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::C3>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_16u_C4R(const uint16_t* pSrc, int32_t srcStep, const uint32_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::C4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_16u_C4IR(const uint32_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::C4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, const uint32_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::AC4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_16u_AC4IR(const uint32_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::AC4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_16s_C1R(const int16_t* pSrc, int32_t srcStep, uint32_t value, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_16s_C1IR(uint32_t value, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::C1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
// With counts of {3, 20, 0} a pixel of three times -300 becomes -38, -1 and -300. The shift rounds
// towards minus infinity, where a division by 8 would give -37.
ZYLIMAGE_API StatusCode zyliRShiftC_16s_C3R(const int16_t* pSrc, int32_t srcStep, const uint32_t* pValues, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::C3>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_16s_C3IR(const uint32_t* pValues, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::C3>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_16s_C4R(const int16_t* pSrc, int32_t srcStep, const uint32_t* pValues, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::C4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_16s_C4IR(const uint32_t* pValues, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::C4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
// Counts of 16 or more don't reach the clearing path here; the colours become 0 or -1 by their
// sign, while alpha is kept.
ZYLIMAGE_API StatusCode zyliRShiftC_16s_AC4R(const int16_t* pSrc, int32_t srcStep, const uint32_t* pValues, int16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::AC4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_16s_AC4IR(const uint32_t* pValues, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::AC4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_32s_C1R(const int32_t* pSrc, int32_t srcStep, uint32_t value, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_32s_C1IR(uint32_t value, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::C1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
// Unequal counts need just the limited per-lane count: 31 already spreads the sign over the whole
// element, so no clearing mask is applied.
ZYLIMAGE_API StatusCode zyliRShiftC_32s_C3R(const int32_t* pSrc, int32_t srcStep, const uint32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::C3>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_32s_C3IR(const uint32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::C3>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_32s_C4R(const int32_t* pSrc, int32_t srcStep, const uint32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::C4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_32s_C4IR(const uint32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::C4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_32s_AC4R(const int32_t* pSrc, int32_t srcStep, const uint32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::AC4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliRShiftC_32s_AC4IR(const uint32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownShift<Sh::Right, Layout::AC4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}

} // extern "C"
