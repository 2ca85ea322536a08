// Division by per-channel constants. Integers give x * 2^-sf / v rounded
// half to even and saturated, through the vector divisions of the signal
// library (exact quotients for every element and scale factor): the
// division by one constant for one-channel rows and for equal divisors, and
// the element-wise division against a row of repeated channel divisors
// otherwise (AC4: the colour channels gathered into three-channel blocks
// and scattered back, so alpha is never read or written). 32f multiplies by
// the single-precision reciprocals.
//
// Checks: pointers, size, steps (not for 16u, which takes any step), then a
// zero divisor in any channel. _L forms are the 32-bit form when the region
// fits and the same body with 64-bit sizes otherwise.
#include "zylimage.h"
#include "zylsignal.h"

#include "image/arith/pattern.h"
#include "image/arith/unary.h"
#include "image/frame/tile_l.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

namespace {

// Pixels of one divisor row.
inline constexpr int64_t kDivRowPixels = 1024;

// One overload for each integer type lets ownDivC use a single name whatever T is. There is none
// for float, because the integer branch is discarded there. v is nonzero by the time of the call,
// as ownDivC has returned StatusDivByZero otherwise, and s equals d for the in-place forms.
inline StatusCode ownDivCRow(const uint8_t* s, uint8_t v, uint8_t* d, int32_t n, int sf)
{
    return zylsDivC_8u_Sfs(s, v, d, n, sf);
}
inline StatusCode ownDivCRow(const int16_t* s, int16_t v, int16_t* d, int32_t n, int sf)
{
    return zylsDivC_16s_Sfs(s, v, d, n, sf);
}
// The constant stays in its own type, and sf does the scaling inside the call: s = 1000 with v = 3
// gives 333 at sf = 0 and 5333 at sf = -4, from 5333.33.
inline StatusCode ownDivCRow(const uint16_t* s, uint16_t v, uint16_t* d, int32_t n, int sf)
{
    return zylsDivC_16u_Sfs(s, v, d, n, sf);
}
// The divisors v come first, as the vector division takes them, although ownDivCRow has the source
// first. Both are pointers of one type, so a swap compiles: v = 10 and s = 25 give 2.5 and so 2,
// swapped they would give 0.4 and so 0.
inline StatusCode ownDivRow(const uint8_t* v, const uint8_t* s, uint8_t* d, int32_t n, int sf)
{
    return zylsDiv_8u_Sfs(v, s, d, n, sf);
}
inline StatusCode ownDivRow(const int16_t* v, const int16_t* s, int16_t* d, int32_t n, int sf)
{
    return zylsDiv_16s_Sfs(v, s, d, n, sf);
}
inline StatusCode ownDivRow(const uint16_t* v, const uint16_t* s, uint16_t* d, int32_t n, int sf)
{
    return zylsDiv_16u_Sfs(v, s, d, n, sf);
}

// v: the divisor (C1) or a pointer to one a channel.
template <Layout L, class T>
StatusCode ownDivC(const T* ps, int64_t ss, const T* v, T* pd, int64_t sd, Roi64 roi, int sf)
{
    // Known at compile time, so the step test below drops out of the 16u forms altogether.
    constexpr bool anyStep = std::is_same_v<T, uint16_t>;
    // v can be null only where the caller passes an array; the C1 entries pass the address of
    // their own parameter. The test has to stand before the loop that reads v.
    if (!ps || !pd || !v)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // For 16u a zero or negative step goes on to ownImg unchanged. For the other types either step
    // below 1 is refused, and an in-place call passes its one step as both.
    if (!anyStep && (ss < 1 || sd < 1))
        return StatusBadStep;
    // The number of channels that take a divisor. AC4 has three, so a fourth value in v is not
    // looked at and need not exist.
    constexpr int n = kComputed<L>;
    bool equal = true;
    for (int c = 0; c < n; ++c) {
        // An error and not a warning as in the image by image division: the return comes before
        // the first row, so the destination is untouched even if only the last channel has the
        // zero. For float, -0.0 compares equal to 0 and is refused as well.
        if (v[c] == T(0))
            return StatusDivByZero;
        // {4, 4, 4} leaves equal set and {4, 4, 8} clears it. With c = 0 the value is compared
        // with itself, so an integer C1 divisor is always equal, while a float NaN is not.
        equal = equal && v[c] == v[0];
    }
    const Img<const T> s = ownImg(ps, ss);
    const Img<T> d = ownImg(pd, sd);
    // The float and integer branches call functions that exist for their own types only, so the
    // choice has to be made with if constexpr and not at run time.
    if constexpr (std::is_floating_point_v<T>) {
        // With one divisor for all channels a row is a plain run of elements. AC4 is kept out even
        // then, since such a run would take in alpha.
        if (L != Layout::AC4 && equal) {
            // One division serves the whole image. The product can differ from x / v in the last
            // bit unless the reciprocal is exact, as it is for v = 4 and 0.25 but not for v = 3.
            const float r = 1.0f / v[0];
            return ownUnaryWalk<L>([r](const float* x, float* z, int32_t m) { return zylsMulC_32f(x, r, z, m); }, s, d,
                                   roi);
        }
        // The period of the reciprocals along a row, three for C3 and four otherwise. C1 comes
        // this far only with a NaN divisor, which is not equal to itself, and then all four slots
        // hold the same NaN.
        constexpr int C = L == Layout::C3 ? 3 : 4;
        ChanValues<float, 1> r;
        // All four slots are filled whatever the layout, and those past the last divisor repeat
        // the first, because v[3] would lie beyond an array of three. The C3 divisors {2, 4, 5}
        // give 0.5, 0.25, 0.2 and again 0.5.
        for (int c = 0; c < 4; ++c)
            r.v[0][c] = 1.0f / v[c < n ? c : 0];
        // Built once for the image and then shared by the rows. The lambda holds it by reference,
        // so it has to outlive the walk.
        const ChanPattern<float, C, 1> pat(r.v);
        const auto k = [&pat](const float* x, float* z, int32_t m) {
            // The pattern carries one constant a channel, so p[0] is the vector of reciprocals
            // lined up with the elements in e. This relies on x starting at the first channel of a
            // pixel.
            ownPatternRow(x, z, m, pat, [](ownVec<float> e, const ownVec<float>* p) { return e * p[0]; });
            return StatusOk;
        };
        return ownUnaryWalk<L>(k, s, d, roi);
    } else {
        // Integer C1 always ends here, since its divisor equals itself. C3 and C4 do when their
        // divisors agree, which spares them the divisor row below.
        if (L != Layout::AC4 && equal) {
            const T v0 = v[0];
            // The status of the vector call is returned as it is, unlike in the walk over the
            // divisor row below.
            return ownUnaryWalk<L>([v0, sf](const T* x, T* z, int32_t m) { return ownDivCRow(x, v0, z, m, sf); }, s, d,
                                   roi);
        }
        // Rows of repeated divisors; AC4 blocks are gathered three-channel runs.
        constexpr int C = L == Layout::C4 ? 4 : 3;
        // The row lives on the stack, so its size matters: 1024 * 4 elements of two bytes make
        // 8192 bytes for 16-bit C4, and 8u with three channels takes 3072.
        alignas(32) T row[kDivRowPixels * C];
        // Divisors {2, 3, 5} become 2, 3, 5, 2, 3, 5 and so on, so that element j of a block meets
        // the divisor of channel j % C.
        for (int64_t i = 0; i < kDivRowPixels; ++i)
            for (int c = 0; c < C; ++c)
                row[i * C + c] = v[c];
        const auto k = [&row, sf](const T* x, T* z, int32_t m) {
            // The step is a whole number of pixels, so each block starts at channel 0 and the same
            // divisor row fits again. A C3 row of 2500 pixels has 7500 elements and runs as 3072,
            // 3072 and 1356. A block length that is not a multiple of C would shift the divisors
            // against the channels.
            for (int32_t i = 0; i < m; i += int32_t(kDivRowPixels * C))
                ownDivRow(row, x + i, z + i, std::min(m - i, int32_t(kDivRowPixels * C)), sf);
            // The row results are not looked at: every divisor has been tested nonzero, so the
            // zero divisor warning cannot arise here.
            return StatusOk;
        };
        // Gather makes the AC4 rows arrive as packed triples, which is what C = 3 above counts on.
        // Without it the fourth element of a pixel would meet the first channel's divisor and all
        // later ones would be shifted.
        return ownUnaryWalk<L>(k, s, d, roi, Ac4Way::Gather);
    }
}

// f32 is the 32-bit entry of the same layout. It ends in ownDivC too, so both ways make the same
// checks and the same division, and a result does not depend on which one was taken.
template <Layout L, class T>
StatusCode ownDivCL(StatusCode (*f32)(const T*, int32_t, const T*, T*, int32_t, RoiSize, int32_t), const T* s,
                    int64_t ss, const T* v, T* d, int64_t sd, RoiSizeL roi, int sf)
{
    // The third argument is the size of a stored pixel in bytes, 2 * 3 = 6 for 16s C3. It counts
    // stored and not computed channels, because AC4 pixels take up room for alpha as well.
    return ownTileL(
        {ss, sd}, roi, int64_t(sizeof(T)) * kStored<L>,
        [&](RoiSize r) { return f32(s, int32_t(ss), v, d, int32_t(sd), r, sf); },
        [&](Roi64 r) { return ownDivC<L>(s, ss, v, d, sd, r, sf); });
}

// The overload for entries without a scale factor, which are the 32f ones. The form of the entry
// passed selects it, and the 64-bit body then gets 0.
template <Layout L, class T>
StatusCode ownDivCL(StatusCode (*f32)(const T*, int32_t, const T*, T*, int32_t, RoiSize), const T* s, int64_t ss,
                    const T* v, T* d, int64_t sd, RoiSizeL roi)
{
    return ownTileL(
        {ss, sd}, roi, int64_t(sizeof(T)) * kStored<L>,
        [&](RoiSize r) { return f32(s, int32_t(ss), v, d, int32_t(sd), r); },
        [&](Roi64 r) { return ownDivC<L>(s, ss, v, d, sd, r, 0); });
}

// The in-place forms through the out-of-place body, with the divisor
// argument first as the exports take it.
template <Layout L, class T>
StatusCode ownDivCI(const T* v, T* sd, int32_t step, RoiSize roi, int sf)
{
    // One image serves as source and destination with one step, so each quotient lands on its own
    // dividend. A null sd or v is caught in ownDivC, as for the other forms.
    return ownDivC<L>(sd, step, v, sd, step, ownRoi(roi), sf);
}

// The entry takes the divisors before the image, and there is a single step to hand to ownTileL.
// Otherwise it chooses between the two bodies as ownDivCL does.
template <Layout L, class T>
StatusCode ownDivCIL(StatusCode (*f32)(const T*, T*, int32_t, RoiSize, int32_t), const T* v, T* sd, int64_t step,
                     RoiSizeL roi, int sf)
{
    return ownTileL(
        {step}, roi, int64_t(sizeof(T)) * kStored<L>, [&](RoiSize r) { return f32(v, sd, int32_t(step), r, sf); },
        [&](Roi64 r) { return ownDivC<L>(sd, step, v, sd, step, r, sf); });
}

template <Layout L, class T>
StatusCode ownDivCIL(StatusCode (*f32)(const T*, T*, int32_t, RoiSize), const T* v, T* sd, int64_t step, RoiSizeL roi)
{
    // Both lambdas capture by reference and use the arguments of this call, so they are valid only
    // until ownTileL returns.
    return ownTileL(
        {step}, roi, int64_t(sizeof(T)) * kStored<L>, [&](RoiSize r) { return f32(v, sd, int32_t(step), r); },
        [&](Roi64 r) { return ownDivC<L>(sd, step, v, sd, step, r, 0); });
}

// C1 exports take the divisor by value; the _L entries need forms with a
// pointer.
StatusCode ownDivC1_8u(const uint8_t* s, int32_t ss, const uint8_t* v, uint8_t* d, int32_t sd, RoiSize r, int32_t sf)
{
    // v is read without a test: it points at the by-value parameter of zyliDivC_8u_C1RSfs_L, which
    // lives until that entry returns. The 32-bit entry then takes the address of its own copy.
    return zyliDivC_8u_C1RSfs(s, ss, *v, d, sd, r, sf);
}
StatusCode ownDivC1I_8u(const uint8_t* v, uint8_t* d, int32_t sd, RoiSize r, int32_t sf)
{
    // The in-place entry wants the value first, so the arguments keep the order of the pointer
    // type that ownDivCIL expects.
    return zyliDivC_8u_C1IRSfs(*v, d, sd, r, sf);
}
StatusCode ownDivC1_16s(const int16_t* s, int32_t ss, const int16_t* v, int16_t* d, int32_t sd, RoiSize r, int32_t sf)
{
    return zyliDivC_16s_C1RSfs(s, ss, *v, d, sd, r, sf);
}
StatusCode ownDivC1I_16s(const int16_t* v, int16_t* d, int32_t sd, RoiSize r, int32_t sf)
{
    return zyliDivC_16s_C1IRSfs(*v, d, sd, r, sf);
}
StatusCode ownDivC1_16u(const uint16_t* s, int32_t ss, const uint16_t* v, uint16_t* d, int32_t sd, RoiSize r, int32_t sf)
{
    return zyliDivC_16u_C1RSfs(s, ss, *v, d, sd, r, sf);
}
StatusCode ownDivC1I_16u(const uint16_t* v, uint16_t* d, int32_t sd, RoiSize r, int32_t sf)
{
    return zyliDivC_16u_C1IRSfs(*v, d, sd, r, sf);
}
// Without a scale factor in its signature this one fits the second overload of ownDivCL, and the
// integer ones fit the first.
StatusCode ownDivC1_32f(const float* s, int32_t ss, const float* v, float* d, int32_t sd, RoiSize r)
{
    return zyliDivC_32f_C1R(s, ss, *v, d, sd, r);
}
StatusCode ownDivC1I_32f(const float* v, float* d, int32_t sd, RoiSize r)
{
    return zyliDivC_32f_C1IR(*v, d, sd, r);
}

} // namespace

extern "C" {
// The divisor comes by value, and its address serves as an array of one for ownDivC. 10 by 4 at sf
// = 0 is 2.5 and gives 2, 14 by 4 is 3.5 and gives 4.
ZYLIMAGE_API StatusCode zyliDivC_8u_C1RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownDivC<Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_8u_C1RSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t value, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    // ownDivC1_8u goes along instead of zyliDivC_8u_C1RSfs, whose value parameter does not fit the
    // pointer type.
    return ownDivCL<Layout::C1>(ownDivC1_8u, pSrc, srcStep, &value, pDst, dstStep, roiSize, scaleFactor);
}
// The value stands before the image here, while the out-of-place form has it after the source. A
// value of 0 returns StatusDivByZero and leaves the image as it was.
ZYLIMAGE_API StatusCode zyliDivC_8u_C1IRSfs(uint8_t value, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownDivCI<Layout::C1>(&value, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_8u_C1IRSfs_L(uint8_t value, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownDivCIL<Layout::C1>(ownDivC1I_8u, &value, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// pValues holds one divisor for each of the three channels, in channel order. They are read anew
// on each call and a zero in any of them stops the whole image, not just its channel.
ZYLIMAGE_API StatusCode zyliDivC_8u_C3RSfs(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownDivC<Layout::C3>(pSrc, srcStep, pValues, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_8u_C3RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValues, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    // The layout and the entry passed have to agree. The array forms of C3, C4 and AC4 share one
    // signature, so a wrong one among them would compile.
    return ownDivCL<Layout::C3>(zyliDivC_8u_C3RSfs, pSrc, srcStep, pValues, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_8u_C3IRSfs(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownDivCI<Layout::C3>(pValues, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_8u_C3IRSfs_L(const uint8_t* pValues, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownDivCIL<Layout::C3>(zyliDivC_8u_C3IRSfs, pValues, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Four divisors are read, and the fourth channel is divided too. To keep its values at sf = 0 the
// fourth divisor can be 1, but at other scale factors they are still scaled.
ZYLIMAGE_API StatusCode zyliDivC_8u_C4RSfs(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownDivC<Layout::C4>(pSrc, srcStep, pValues, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_8u_C4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValues, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownDivCL<Layout::C4>(zyliDivC_8u_C4RSfs, pSrc, srcStep, pValues, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_8u_C4IRSfs(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownDivCI<Layout::C4>(pValues, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_8u_C4IRSfs_L(const uint8_t* pValues, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownDivCIL<Layout::C4>(zyliDivC_8u_C4IRSfs, pValues, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Three divisors are enough. Alpha in pDst is not filled from pSrc, so a new destination needs its
// alpha set separately.
ZYLIMAGE_API StatusCode zyliDivC_8u_AC4RSfs(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownDivC<Layout::AC4>(pSrc, srcStep, pValues, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_8u_AC4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValues, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownDivCL<Layout::AC4>(zyliDivC_8u_AC4RSfs, pSrc, srcStep, pValues, pDst, dstStep, roiSize, scaleFactor);
}
// Pixel {10, 20, 30, 77} by {4, 4, 4} at sf = 0 becomes {2, 5, 8, 77}: 2.5 goes to 2 and 7.5 to 8.
// The equal divisors still take the gathered way.
ZYLIMAGE_API StatusCode zyliDivC_8u_AC4IRSfs(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownDivCI<Layout::AC4>(pValues, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_8u_AC4IRSfs_L(const uint8_t* pValues, uint8_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownDivCIL<Layout::AC4>(zyliDivC_8u_AC4IRSfs, pValues, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Negative divisors are allowed: -32768 by -1 is 32768 and saturates to 32767, and 100 by -3 gives
// -33.
ZYLIMAGE_API StatusCode zyliDivC_16s_C1RSfs(const int16_t* pSrc, int32_t srcStep, int16_t value, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownDivC<Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_16s_C1RSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t value, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownDivCL<Layout::C1>(ownDivC1_16s, pSrc, srcStep, &value, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_16s_C1IRSfs(int16_t value, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownDivCI<Layout::C1>(&value, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_16s_C1IRSfs_L(int16_t value, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownDivCIL<Layout::C1>(ownDivC1I_16s, &value, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// A step below 1 is refused for 16s, but only after pointers and size have passed, and before
// pValues is searched for zeros.
ZYLIMAGE_API StatusCode zyliDivC_16s_C3RSfs(const int16_t* pSrc, int32_t srcStep, const int16_t* pValues, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownDivC<Layout::C3>(pSrc, srcStep, pValues, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_16s_C3RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValues, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownDivCL<Layout::C3>(zyliDivC_16s_C3RSfs, pSrc, srcStep, pValues, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_16s_C3IRSfs(const int16_t* pValues, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownDivCI<Layout::C3>(pValues, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_16s_C3IRSfs_L(const int16_t* pValues, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownDivCIL<Layout::C3>(zyliDivC_16s_C3IRSfs, pValues, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// {2, 2, 2, 2} takes the single-constant division and {2, 2, 2, 3} the divisor row.
ZYLIMAGE_API StatusCode zyliDivC_16s_C4RSfs(const int16_t* pSrc, int32_t srcStep, const int16_t* pValues, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownDivC<Layout::C4>(pSrc, srcStep, pValues, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_16s_C4RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValues, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownDivCL<Layout::C4>(zyliDivC_16s_C4RSfs, pSrc, srcStep, pValues, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_16s_C4IRSfs(const int16_t* pValues, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownDivCI<Layout::C4>(pValues, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_16s_C4IRSfs_L(const int16_t* pValues, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownDivCIL<Layout::C4>(zyliDivC_16s_C4IRSfs, pValues, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_16s_AC4RSfs(const int16_t* pSrc, int32_t srcStep, const int16_t* pValues, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownDivC<Layout::AC4>(pSrc, srcStep, pValues, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_16s_AC4RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValues, int16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownDivCL<Layout::AC4>(zyliDivC_16s_AC4RSfs, pSrc, srcStep, pValues, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_16s_AC4IRSfs(const int16_t* pValues, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownDivCI<Layout::AC4>(pValues, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_16s_AC4IRSfs_L(const int16_t* pValues, int16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownDivCIL<Layout::AC4>(zyliDivC_16s_AC4IRSfs, pValues, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Any step is taken as given for 16u, so the caller answers for the memory that a zero or negative
// one leads to.
ZYLIMAGE_API StatusCode zyliDivC_16u_C1RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t value, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownDivC<Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_16u_C1RSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t value, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownDivCL<Layout::C1>(ownDivC1_16u, pSrc, srcStep, &value, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_16u_C1IRSfs(uint16_t value, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownDivCI<Layout::C1>(&value, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_16u_C1IRSfs_L(uint16_t value, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownDivCIL<Layout::C1>(ownDivC1I_16u, &value, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Pointers are tested before the size here, whereas zyliDiv_16u_C3RSfs tests the size first. With
// a null source and a width of 0 this entry returns StatusNullPointer.
ZYLIMAGE_API StatusCode zyliDivC_16u_C3RSfs(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownDivC<Layout::C3>(pSrc, srcStep, pValues, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_16u_C3RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValues, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownDivCL<Layout::C3>(zyliDivC_16u_C3RSfs, pSrc, srcStep, pValues, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_16u_C3IRSfs(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownDivCI<Layout::C3>(pValues, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_16u_C3IRSfs_L(const uint16_t* pValues, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownDivCIL<Layout::C3>(zyliDivC_16u_C3IRSfs, pValues, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_16u_C4RSfs(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownDivC<Layout::C4>(pSrc, srcStep, pValues, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_16u_C4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValues, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownDivCL<Layout::C4>(zyliDivC_16u_C4RSfs, pSrc, srcStep, pValues, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_16u_C4IRSfs(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownDivCI<Layout::C4>(pValues, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_16u_C4IRSfs_L(const uint16_t* pValues, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownDivCIL<Layout::C4>(zyliDivC_16u_C4IRSfs, pValues, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Large divisors round from the exact quotient: 49153 by 32769 is just below 1.5 and gives 1 in a
// colour channel.
ZYLIMAGE_API StatusCode zyliDivC_16u_AC4RSfs(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownDivC<Layout::AC4>(pSrc, srcStep, pValues, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_16u_AC4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValues, uint16_t* pDst, int64_t dstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownDivCL<Layout::AC4>(zyliDivC_16u_AC4RSfs, pSrc, srcStep, pValues, pDst, dstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_16u_AC4IRSfs(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownDivCI<Layout::AC4>(pValues, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
ZYLIMAGE_API StatusCode zyliDivC_16u_AC4IRSfs_L(const uint16_t* pValues, uint16_t* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize, int32_t scaleFactor)
{
    return ownDivCIL<Layout::AC4>(zyliDivC_16u_AC4IRSfs, pValues, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// An infinite divisor passes the zero test and has the reciprocal 0, so finite pixels become
// zeros.
ZYLIMAGE_API StatusCode zyliDivC_32f_C1R(const float* pSrc, int32_t srcStep, float value, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownDivC<Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliDivC_32f_C1R_L(const float* pSrc, int64_t srcStep, float value, float* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownDivCL<Layout::C1>(ownDivC1_32f, pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliDivC_32f_C1IR(float value, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownDivCI<Layout::C1>(&value, pSrcDst, srcDstStep, roiSize, 0);
}
ZYLIMAGE_API StatusCode zyliDivC_32f_C1IR_L(float value, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize)
{
    return ownDivCIL<Layout::C1>(ownDivC1I_32f, &value, pSrcDst, srcDstStep, roiSize);
}
// Differing divisors go through the channel pattern, equal ones through a multiplication by one
// constant. Both multiply by 1.0f / v, so a channel's factor does not depend on the divisors
// beside it.
ZYLIMAGE_API StatusCode zyliDivC_32f_C3R(const float* pSrc, int32_t srcStep, const float* pValues, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownDivC<Layout::C3>(pSrc, srcStep, pValues, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliDivC_32f_C3R_L(const float* pSrc, int64_t srcStep, const float* pValues, float* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownDivCL<Layout::C3>(zyliDivC_32f_C3R, pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliDivC_32f_C3IR(const float* pValues, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownDivCI<Layout::C3>(pValues, pSrcDst, srcDstStep, roiSize, 0);
}
ZYLIMAGE_API StatusCode zyliDivC_32f_C3IR_L(const float* pValues, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize)
{
    return ownDivCIL<Layout::C3>(zyliDivC_32f_C3IR, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliDivC_32f_C4R(const float* pSrc, int32_t srcStep, const float* pValues, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownDivC<Layout::C4>(pSrc, srcStep, pValues, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliDivC_32f_C4R_L(const float* pSrc, int64_t srcStep, const float* pValues, float* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownDivCL<Layout::C4>(zyliDivC_32f_C4R, pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliDivC_32f_C4IR(const float* pValues, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownDivCI<Layout::C4>(pValues, pSrcDst, srcDstStep, roiSize, 0);
}
ZYLIMAGE_API StatusCode zyliDivC_32f_C4IR_L(const float* pValues, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize)
{
    return ownDivCIL<Layout::C4>(zyliDivC_32f_C4IR, pValues, pSrcDst, srcDstStep, roiSize);
}
// The pattern has a fourth slot with the first reciprocal in it, but that is only a filler and no
// divisor for alpha is taken from pValues.
ZYLIMAGE_API StatusCode zyliDivC_32f_AC4R(const float* pSrc, int32_t srcStep, const float* pValues, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownDivC<Layout::AC4>(pSrc, srcStep, pValues, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliDivC_32f_AC4R_L(const float* pSrc, int64_t srcStep, const float* pValues, float* pDst, int64_t dstStep, RoiSizeL roiSize)
{
    return ownDivCL<Layout::AC4>(zyliDivC_32f_AC4R, pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliDivC_32f_AC4IR(const float* pValues, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownDivCI<Layout::AC4>(pValues, pSrcDst, srcDstStep, roiSize, 0);
}
// pValues is read by whichever body runs, so it has to stay valid and unchanged for the whole
// call, and it should not lie inside the image being divided.
ZYLIMAGE_API StatusCode zyliDivC_32f_AC4IR_L(const float* pValues, float* pSrcDst, int64_t srcDstStep, RoiSizeL roiSize)
{
    return ownDivCIL<Layout::AC4>(zyliDivC_32f_AC4IR, pValues, pSrcDst, srcDstStep, roiSize);
}

} // extern "C"
