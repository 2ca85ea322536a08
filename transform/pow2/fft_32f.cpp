// Single precision: the codelet tables, the named kernels and the drivers of
// the interleaved (32fc) and split (C_32f) power-of-two transforms, all
// instantiations of the templates of transform/kernel and transform/pow2.
#include "zylsignal.h"

#include "transform/kernel/codelet.h"
#include "transform/pow2/driver.h"
#include "transform/pow2/kernels.h"
#include "transform/pow2/family.h"
#include "transform/pow2/mid.h"

using namespace zylfft;

namespace {

using V8 = Vec<float, 8>;
using V4 = Vec<float, 4>;
using V1 = PVec<float, 1>;

// Codelet shapes: 4 and 8 values as scalars, 16 and 32 in vectors of four,
// 64 and 128 in vectors of eight.
template <int D, bool S>
using C4 = Codelet<V1, 4, 1, D, S>;
// D is the sign dirOf gives, -1 for forward and 1 for inverse; S selects the scaled form. The two
// numbers before them multiply to the length, here 8 * 1.
template <int D, bool S>
using C8 = Codelet<V1, 8, 1, D, S>;
template <int D, bool S>
using C16 = Codelet<V4, 4, 4, D, S>;
// 8 * 4 = 32, with the second factor equal to the vector width, as in the other Codelet shapes of
// this precision.
template <int D, bool S>
using C32 = Codelet<V4, 8, 4, D, S>;
template <int D, bool S>
using C64 = Codelet<V8, 8, 8, D, S>;
// The one length here built on CodeletGathered, which is given the whole length 128 instead of two
// factors.
template <int D, bool S>
using C128 = CodeletGathered<V8, 128, D, S>;

} // namespace

// The column is the order, so column 5 holds the 32-value codelet. The row must match the index
// the driver computes: 0 inverse scaled, 1 inverse plain, 2 forward scaled, 3 forward plain.
// Lengths 1 and 2 use the same function in both directions, because their only roots are 1 and -1,
// which do not change with the sign of the exponent.
const FftCodelet32fc FftCodeletTable32fc[4][8] = {
    {&fftN1Interleaved<float, true>, &fftN2Interleaved<float, true>, &C4<1, true>::interleaved,
     &C8<1, true>::interleaved, &C16<1, true>::interleaved, &C32<1, true>::interleaved, &C64<1, true>::interleaved,
     &C128<1, true>::interleaved},
    {&fftN1Interleaved<float, false>, &fftN2Interleaved<float, false>, &C4<1, false>::interleaved,
     &C8<1, false>::interleaved, &C16<1, false>::interleaved, &C32<1, false>::interleaved,
     &C64<1, false>::interleaved, &C128<1, false>::interleaved},
    {&fftN1Interleaved<float, true>, &fftN2Interleaved<float, true>, &C4<-1, true>::interleaved,
     &C8<-1, true>::interleaved, &C16<-1, true>::interleaved, &C32<-1, true>::interleaved,
     &C64<-1, true>::interleaved, &C128<-1, true>::interleaved},
    {&fftN1Interleaved<float, false>, &fftN2Interleaved<float, false>, &C4<-1, false>::interleaved,
     &C8<-1, false>::interleaved, &C16<-1, false>::interleaved, &C32<-1, false>::interleaved,
     &C64<-1, false>::interleaved, &C128<-1, false>::interleaved},
};

// Same rows and columns as the interleaved table, since fftDriverSplit computes the same index. A
// change of row order has to be made in both tables and both drivers.
const FftCodeletC32f FftCodeletTableC32f[4][8] = {
    {&fftN1Split<float, true>, &fftN2Split<float, true>, &C4<1, true>::split, &C8<1, true>::split,
     &C16<1, true>::split, &C32<1, true>::split, &C64<1, true>::split, &C128<1, true>::split},
    {&fftN1Split<float, false>, &fftN2Split<float, false>, &C4<1, false>::split, &C8<1, false>::split,
     &C16<1, false>::split, &C32<1, false>::split, &C64<1, false>::split, &C128<1, false>::split},
    {&fftN1Split<float, true>, &fftN2Split<float, true>, &C4<-1, true>::split, &C8<-1, true>::split,
     &C16<-1, true>::split, &C32<-1, true>::split, &C64<-1, true>::split, &C128<-1, true>::split},
    {&fftN1Split<float, false>, &fftN2Split<float, false>, &C4<-1, false>::split, &C8<-1, false>::split,
     &C16<-1, false>::split, &C32<-1, false>::split, &C64<-1, false>::split, &C128<-1, false>::split},
};

namespace {

// Single precision: vectors of eight, a radix-16 first pass for the mid and
// big kernels, twiddles in groups of 16 (mid) and 8 (big), blocks of 2048
// values, kernel families from orders 8, 17 and 19.
struct Single {
    using T = float;
    using V = Vec<float, 8>;
    // The drivers compare the plan's kind with these, so a plan made for one layout or precision
    // gets StatusBadContext from the drivers of another.
    static constexpr int kindInterleaved = DftPlanKind32fc, kindSplit = DftPlanKindC32f;
    // codeletMax must not exceed 7, the last column of the codelet tables. Orders from bigFrom up
    // to largeFrom - 1 go to the big kernels; with 17 and 19 these are the lengths 131072 and
    // 262144 that isBig accepts, so the limits and isBig must change together.
    static constexpr int codeletMax = MidShape<float>::codeletMax, bigFrom = MidShape<float>::bigFrom, largeFrom = 19;
    static constexpr int r1Mid = MidShape<float>::r1, r1Big = 16, gMid = MidShape<float>::g, gBig = 8;
    static constexpr int64_t block = MidShape<float>::block;
    // Bound by reference, so the drivers index the tables above directly; the tables have to be
    // declared before this struct.
    static constexpr const FftCodelet32fc (&codelets)[4][8] = FftCodeletTable32fc;
    static constexpr const FftCodeletC32f (&codeletsSplit)[4][8] = FftCodeletTableC32f;
    // Takes the length, while bigPasses takes the order; Pow2Kernels::big converts with orderOf
    // before it asks for the list.
    static PassList midPasses(int64_t n) { return MidShape<float>::passes(n); }
    static PassList bigPasses(int order) { return passesBig32(order); }
    static float scale(const DftPlanPow2* p) { return p->scale32; }
    // Works in place and narrows the count to 32 bits. The largest count the drivers pass is for
    // order 18 interleaved, 2 * 262144 = 524288, well within range.
    static void mulC(float s, float* p, int64_t n) { zylsMulC_32f_I(s, p, int32_t(n)); }
};

using K32 = Pow2Kernels<Single>;

// Views each complex value as two adjacent floats, so value k starts at float 2 * k. Lengths
// passed along with the pointer still count complex values.
const float* fl(const Zyl32fc* p)
{
    return reinterpret_cast<const float*>(p);
}
float* fl(Zyl32fc* p)
{
    return reinterpret_cast<float*>(p);
}

// 2^17 and 2^18, the two orders between the mid and the large kernels.
bool isBig(int32_t n)
{
    return n == 131072 || n == 262144;
}

} // namespace

// ---- named kernels ------------------------------------------------------------------------------

void ownsFftInvMid_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t n, const float* twiddles, const int32_t* bitrev,
                        Zyl32fc* work)
{
    // Leaves the result unscaled, as Scaled defaults to false inside mid; the scale is the
    // caller's task. n must be an exact power of two: orderOf rounds up, so 300 would be taken as
    // order 9, which is 512 values. Unlike the driver, this entry checks no pointer and passes
    // work on without aligning it.
    K32::mid<false>(fl(src), fl(dst), n, twiddles, bitrev, fl(work));
}

void ownsFftFwdMid_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t n, const float* twiddles, const int32_t* bitrev,
                        Zyl32fc* work)
{
    // For orders with a fixed kernel, dst itself serves as the working array when it is 64-byte
    // aligned and differs from src; otherwise work does. For an in-place call work therefore has
    // to be a real buffer.
    K32::mid<true>(fl(src), fl(dst), n, twiddles, bitrev, fl(work));
}

void ownsFftInvBig_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t n, const float* twiddles, const int32_t* bitrev,
                        Zyl32fc* work)
{
    // Any other length returns with dst untouched and nothing reported, so the caller has to pick
    // the family by length first.
    if (isBig(n))
        K32::big<false>(fl(src), fl(dst), n, twiddles, bitrev, fl(work));
}

void ownsFftFwdBig_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t n, const float* twiddles, const int32_t* bitrev,
                        Zyl32fc* work)
{
    // Unscaled like the mid kernels; the driver applies mulC after this family.
    if (isBig(n))
        K32::big<true>(fl(src), fl(dst), n, twiddles, bitrev, fl(work));
}

void ownsFftInvLarge_32fc(const DftPlanPow2* plan, const Zyl32fc* src, Zyl32fc* dst, int32_t order, Zyl32fc* work)
{
    // The order comes as an argument of its own and is not compared with the plan here. The driver
    // passes plan->order, and other callers need to keep the two in agreement.
    K32::large<false>(plan, fl(src), fl(dst), order, fl(work));
}

void ownsFftFwdLarge_32fc(const DftPlanPow2* plan, const Zyl32fc* src, Zyl32fc* dst, int32_t order, Zyl32fc* work)
{
    K32::large<true>(plan, fl(src), fl(dst), order, fl(work));
}

void ownsFftInvMid_C_32f(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm, int32_t n,
                         const float* twiddles, const int32_t* bitrev, float* work)
{
    // The split fixed kernels use work as their working array in each case; the destination arrays
    // never stand in for it, however they are aligned.
    K32::midSplit<false>(srcRe, srcIm, dstRe, dstIm, n, twiddles, bitrev, work);
}

void ownsFftFwdMid_C_32f(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm, int32_t n,
                         const float* twiddles, const int32_t* bitrev, float* work)
{
    K32::midSplit<true>(srcRe, srcIm, dstRe, dstIm, n, twiddles, bitrev, work);
}

void ownsFftInvBig_C_32f(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm, int32_t n,
                         const float* twiddles, const int32_t* bitrev, float* work)
{
    // The same length test as the interleaved kernels: n counts values per part, so 131072 means
    // that many reals in each of the four arrays.
    if (isBig(n))
        K32::bigSplit<false>(srcRe, srcIm, dstRe, dstIm, n, twiddles, bitrev, work);
}

void ownsFftFwdBig_C_32f(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm, int32_t n,
                         const float* twiddles, const int32_t* bitrev, float* work)
{
    if (isBig(n))
        K32::bigSplit<true>(srcRe, srcIm, dstRe, dstIm, n, twiddles, bitrev, work);
}

void ownsFftInvLarge_C_32f(const DftPlanPow2* plan, const float* srcRe, const float* srcIm, float* dstRe,
                           float* dstIm, int32_t order, float* work)
{
    K32::largeSplit<false>(plan, srcRe, srcIm, dstRe, dstIm, order, work);
}

void ownsFftFwdLarge_C_32f(const DftPlanPow2* plan, const float* srcRe, const float* srcIm, float* dstRe,
                           float* dstIm, int32_t order, float* work)
{
    // No mulC follows in the driver, which returns right after this family; scaling belongs to the
    // large kernel, working from the plan.
    K32::largeSplit<true>(plan, srcRe, srcIm, dstRe, dstIm, order, work);
}

void ownsFftBitRevTilesInPlace_32fc(Zyl32fc* data, int32_t n, const int32_t* bitrev, Zyl32fc* work)
{
    // Moves whole complex values as 8-byte units, so both floats of a value stay together and no
    // arithmetic touches them. The bound 4096 is 2^(2 * 6), tied to the template argument 6. A
    // shorter array is left in its old order without notice.
    if (n >= 4096)
        bitRevTilesInPlace<Raw<8>, 6>(reinterpret_cast<Raw<8>*>(data), n, bitrev, reinterpret_cast<Raw<8>*>(work));
}

void ownsFftBitRevTilesInPlace_32f(float* data, int32_t n, const int32_t* bitrev, float* work)
{
    // One real array of 4-byte units; the two parts of a split signal take one call each, with the
    // same bitrev.
    if (n >= 4096)
        bitRevTilesInPlace<Raw<4>, 6>(reinterpret_cast<Raw<4>*>(data), n, bitrev, reinterpret_cast<Raw<4>*>(work));
}

// ---- drivers ------------------------------------------------------------------------------------------

StatusCode ownsFftFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, const DftPlanPow2* plan, uint8_t* work)
{
    // The cast keeps a null pointer null, so the driver's pointer checks still work on what the
    // caller passed. Forward obeys plan->fwdScaled.
    return fftDriverInterleaved<K32, true>(fl(src), fl(dst), plan, work);
}

StatusCode ownsFftInv_32fc(const Zyl32fc* src, Zyl32fc* dst, const DftPlanPow2* plan, uint8_t* work)
{
    // Inverse obeys plan->invScaled and picks codelet rows 0 and 1.
    return fftDriverInterleaved<K32, false>(fl(src), fl(dst), plan, work);
}

StatusCode ownsFftFwd_C_32f(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm,
                            const DftPlanPow2* plan, uint8_t* work)
{
    // Accepts only plans of kindSplit; an interleaved plan of the same order is refused before any
    // data pointer is looked at.
    return fftDriverSplit<K32, true>(srcRe, srcIm, dstRe, dstIm, plan, work);
}

StatusCode ownsFftInv_C_32f(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm,
                            const DftPlanPow2* plan, uint8_t* work)
{
    return fftDriverSplit<K32, false>(srcRe, srcIm, dstRe, dstIm, plan, work);
}
