// Double precision: the codelet tables, the named kernels and the drivers of
// the interleaved (64fc) and split (C_64f) power-of-two transforms, the same
// templates as single precision with vectors of four and two values and the
// kernel families one order lower.
#include "zylsignal.h"

#include "transform/kernel/codelet.h"
#include "transform/pow2/driver.h"
#include "transform/pow2/kernels.h"
#include "transform/pow2/family.h"
#include "transform/pow2/mid.h"

using namespace zylfft;

namespace {

using V4 = Vec<double, 4>;
using V2 = Vec<double, 2>;

// Codelet shapes: 4 and 8 values in vectors of two, 16, 32 and 64 in
// vectors of four.
template <int D, bool S>
using C4 = Codelet<V2, 2, 2, D, S>;
// 4 * 2 = 8 values, the second factor matching the vectors of two.
template <int D, bool S>
using C8 = Codelet<V2, 4, 2, D, S>;
// From here on vectors of four: 4 * 4 = 16.
template <int D, bool S>
using C16 = Codelet<V4, 4, 4, D, S>;
template <int D, bool S>
using C32 = Codelet<V4, 8, 4, D, S>;
// 8 * 8 = 64, where the second factor is twice the vector width, unlike the shorter shapes.
template <int D, bool S>
using C64 = Codelet<V4, 8, 8, D, S>;

} // namespace

// Laid out like the single precision table so that one driver body can index both: rows by
// direction and scaling, columns by order. Codelets end at order 6, 64 values. Column 7 is null in
// each row, and only the driver's comparison with codeletMax keeps it from being called.
const FftCodelet64fc FftCodeletTable64fc[4][8] = {
    {&fftN1Interleaved<double, true>, &fftN2Interleaved<double, true>, &C4<1, true>::interleaved,
     &C8<1, true>::interleaved, &C16<1, true>::interleaved, &C32<1, true>::interleaved, &C64<1, true>::interleaved,
     nullptr},
    {&fftN1Interleaved<double, false>, &fftN2Interleaved<double, false>, &C4<1, false>::interleaved,
     &C8<1, false>::interleaved, &C16<1, false>::interleaved, &C32<1, false>::interleaved,
     &C64<1, false>::interleaved, nullptr},
    {&fftN1Interleaved<double, true>, &fftN2Interleaved<double, true>, &C4<-1, true>::interleaved,
     &C8<-1, true>::interleaved, &C16<-1, true>::interleaved, &C32<-1, true>::interleaved,
     &C64<-1, true>::interleaved, nullptr},
    {&fftN1Interleaved<double, false>, &fftN2Interleaved<double, false>, &C4<-1, false>::interleaved,
     &C8<-1, false>::interleaved, &C16<-1, false>::interleaved, &C32<-1, false>::interleaved,
     &C64<-1, false>::interleaved, nullptr},
};

// The null last column carries the same condition as in the interleaved table: raising codeletMax
// to 7 needs a 128-value codelet in all four rows of both tables first.
const FftCodeletC64f FftCodeletTableC64f[4][8] = {
    {&fftN1Split<double, true>, &fftN2Split<double, true>, &C4<1, true>::split, &C8<1, true>::split,
     &C16<1, true>::split, &C32<1, true>::split, &C64<1, true>::split, nullptr},
    {&fftN1Split<double, false>, &fftN2Split<double, false>, &C4<1, false>::split, &C8<1, false>::split,
     &C16<1, false>::split, &C32<1, false>::split, &C64<1, false>::split, nullptr},
    {&fftN1Split<double, true>, &fftN2Split<double, true>, &C4<-1, true>::split, &C8<-1, true>::split,
     &C16<-1, true>::split, &C32<-1, true>::split, &C64<-1, true>::split, nullptr},
    {&fftN1Split<double, false>, &fftN2Split<double, false>, &C4<-1, false>::split, &C8<-1, false>::split,
     &C16<-1, false>::split, &C32<-1, false>::split, &C64<-1, false>::split, nullptr},
};

namespace {

// Double precision: vectors of four, radix-8 (mid) and radix-4 (big) first
// passes, twiddles in groups of 8 (mid) and 4 (big), blocks of 1024 values,
// kernel families from orders 7, 16 and 18.
struct Double {
    using T = double;
    using V = Vec<double, 4>;
    // Distinct from the single precision kinds, so the driver refuses a float plan before it reads
    // the twiddles as doubles.
    static constexpr int kindInterleaved = DftPlanKind64fc, kindSplit = DftPlanKindC64f;
    // Big kernels take the orders from bigFrom to 17, as large starts at 18. With bigFrom at 16
    // these are the lengths 65536 and 131072, the same pair as in isBig; moving a limit means
    // changing isBig too.
    static constexpr int codeletMax = MidShape<double>::codeletMax, bigFrom = MidShape<double>::bigFrom, largeFrom = 18;
    // The mid values come from MidShape, which the fixed mid kernels read as well, so both kinds
    // of mid kernel use the same first radix and twiddle grouping. The big values are set here
    // alone and have to fit the twiddle table the plan holds for those orders.
    static constexpr int r1Mid = MidShape<double>::r1, r1Big = 4, gMid = MidShape<double>::g, gBig = 4;
    static constexpr int64_t block = MidShape<double>::block;
    static constexpr const FftCodelet64fc (&codelets)[4][8] = FftCodeletTable64fc;
    static constexpr const FftCodeletC64f (&codeletsSplit)[4][8] = FftCodeletTableC64f;
    // Called with the length, not the order: order 12 arrives as 4096.
    static PassList midPasses(int64_t n) { return MidShape<double>::passes(n); }
    static PassList bigPasses(int order) { return passesBig64(order); }
    // The plan has a scale field for each precision; reading scale64 avoids a detour through
    // float.
    static double scale(const DftPlanPow2* p) { return p->scale64; }
    // The count is narrowed to 32 bits. The drivers' largest is order 17 interleaved, 2 * 131072 =
    // 262144 reals.
    static void mulC(double s, double* p, int64_t n) { zylsMulC_64f_I(s, p, int32_t(n)); }
};

using K64 = Pow2Kernels<Double>;

// Relies on Zyl64fc being two adjacent doubles: n values become 2 * n doubles, while the kernels
// still receive n. The overload below keeps a writable pointer writable, so only sources pass as
// const.
const double* fl(const Zyl64fc* p)
{
    return reinterpret_cast<const double*>(p);
}
double* fl(Zyl64fc* p)
{
    return reinterpret_cast<double*>(p);
}

// 2^16 and 2^17. The length 131072 is also big in single precision, but 65536 is still a mid
// length there and 262144 is already large here.
bool isBig(int32_t n)
{
    return n == 65536 || n == 131072;
}

} // namespace

// ---- named kernels ------------------------------------------------------------------------------

void ownsFftInvMid_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t n, const double* twiddles, const int32_t* bitrev,
                        Zyl64fc* work)
{
    // The fixed kernels are tried first, by order, and the general pass list runs only when none
    // matches. Either way the result is unscaled, and n has to be an exact power of two because
    // the order is found by rounding up.
    K64::mid<false>(fl(src), fl(dst), n, twiddles, bitrev, fl(work));
}

void ownsFftFwdMid_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t n, const double* twiddles, const int32_t* bitrev,
                        Zyl64fc* work)
{
    // work must be usable whenever src equals dst or dst is not 64-byte aligned, since dst can
    // then not serve as the working array of the fixed kernels. It is handed on as given, while
    // the driver aligns it to 64 bytes first.
    K64::mid<true>(fl(src), fl(dst), n, twiddles, bitrev, fl(work));
}

void ownsFftInvBig_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t n, const double* twiddles, const int32_t* bitrev,
                        Zyl64fc* work)
{
    // A length outside the pair is ignored without a status, leaving dst as it was.
    if (isBig(n))
        K64::big<false>(fl(src), fl(dst), n, twiddles, bitrev, fl(work));
}

void ownsFftFwdBig_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t n, const double* twiddles, const int32_t* bitrev,
                        Zyl64fc* work)
{
    // Needs twiddles and bitrev prepared for this n; neither carries a length that could be
    // checked here.
    if (isBig(n))
        K64::big<true>(fl(src), fl(dst), n, twiddles, bitrev, fl(work));
}

void ownsFftInvLarge_64fc(const DftPlanPow2* plan, const Zyl64fc* src, Zyl64fc* dst, int32_t order, Zyl64fc* work)
{
    // Takes the plan instead of separate tables, with no check that it is non-null or of the right
    // kind; the driver does both before it gets here.
    K64::large<false>(plan, fl(src), fl(dst), order, fl(work));
}

void ownsFftFwdLarge_64fc(const DftPlanPow2* plan, const Zyl64fc* src, Zyl64fc* dst, int32_t order, Zyl64fc* work)
{
    K64::large<true>(plan, fl(src), fl(dst), order, fl(work));
}

void ownsFftInvMid_C_64f(const double* srcRe, const double* srcIm, double* dstRe, double* dstIm, int32_t n,
                         const double* twiddles, const int32_t* bitrev, double* work)
{
    // Real and imaginary parts go in and out as separate arrays of n doubles, and work is a plain
    // double array, so no cast is needed.
    K64::midSplit<false>(srcRe, srcIm, dstRe, dstIm, n, twiddles, bitrev, work);
}

void ownsFftFwdMid_C_64f(const double* srcRe, const double* srcIm, double* dstRe, double* dstIm, int32_t n,
                         const double* twiddles, const int32_t* bitrev, double* work)
{
    K64::midSplit<true>(srcRe, srcIm, dstRe, dstIm, n, twiddles, bitrev, work);
}

void ownsFftInvBig_C_64f(const double* srcRe, const double* srcIm, double* dstRe, double* dstIm, int32_t n,
                         const double* twiddles, const int32_t* bitrev, double* work)
{
    // Lengths are tested before the call because the kernel template itself would build a pass
    // list for whatever order n rounds up to.
    if (isBig(n))
        K64::bigSplit<false>(srcRe, srcIm, dstRe, dstIm, n, twiddles, bitrev, work);
}

void ownsFftFwdBig_C_64f(const double* srcRe, const double* srcIm, double* dstRe, double* dstIm, int32_t n,
                         const double* twiddles, const int32_t* bitrev, double* work)
{
    // The caller multiplies both output parts by the scale if it wants a scaled result.
    if (isBig(n))
        K64::bigSplit<true>(srcRe, srcIm, dstRe, dstIm, n, twiddles, bitrev, work);
}

void ownsFftInvLarge_C_64f(const DftPlanPow2* plan, const double* srcRe, const double* srcIm, double* dstRe,
                           double* dstIm, int32_t order, double* work)
{
    // order gives the length as 2^order; order 18, the first the driver sends here, is 262144
    // values per part.
    K64::largeSplit<false>(plan, srcRe, srcIm, dstRe, dstIm, order, work);
}

void ownsFftFwdLarge_C_64f(const DftPlanPow2* plan, const double* srcRe, const double* srcIm, double* dstRe,
                           double* dstIm, int32_t order, double* work)
{
    K64::largeSplit<true>(plan, srcRe, srcIm, dstRe, dstIm, order, work);
}

void ownsFftBitRevLargeInPlace_64fc(Zyl64fc* data, int32_t n, const int32_t* bitrev, Zyl64fc* work)
{
    // A complex value moves as one 16-byte unit. The bound 1024 is 2^(2 * 5), following the
    // template argument 5 as 4096 follows 6 in single precision. Below it the data keep their
    // order and the caller is not told.
    if (n >= 1024)
        bitRevTilesInPlace<Raw<16>, 5>(reinterpret_cast<Raw<16>*>(data), n, bitrev, reinterpret_cast<Raw<16>*>(work));
}

void ownsFftBitRevLargeInPlace_64f(double* data, int32_t n, const int32_t* bitrev, double* work)
{
    // Raw<8> is one double here, whereas in single precision it is a whole complex value. Each
    // part of a split signal needs a call of its own.
    if (n >= 1024)
        bitRevTilesInPlace<Raw<8>, 5>(reinterpret_cast<Raw<8>*>(data), n, bitrev, reinterpret_cast<Raw<8>*>(work));
}

// ---- drivers ------------------------------------------------------------------------------------------

StatusCode ownsFftFwd_64fc(const Zyl64fc* src, Zyl64fc* dst, const DftPlanPow2* plan, uint8_t* work)
{
    // Codelet orders, 0 to 6, may pass a null work if the plan asks for no workBytes; larger
    // orders always need it.
    return fftDriverInterleaved<K64, true>(fl(src), fl(dst), plan, work);
}

StatusCode ownsFftInv_64fc(const Zyl64fc* src, Zyl64fc* dst, const DftPlanPow2* plan, uint8_t* work)
{
    // Differs from the forward driver in the direction of the kernels and in reading invScaled, so
    // a plan can scale one direction and leave the other plain.
    return fftDriverInterleaved<K64, false>(fl(src), fl(dst), plan, work);
}

StatusCode ownsFftFwd_C_64f(const double* srcRe, const double* srcIm, double* dstRe, double* dstIm,
                            const DftPlanPow2* plan, uint8_t* work)
{
    // All four data pointers must be non-null, even for a signal whose imaginary part is zero.
    return fftDriverSplit<K64, true>(srcRe, srcIm, dstRe, dstIm, plan, work);
}

StatusCode ownsFftInv_C_64f(const double* srcRe, const double* srcIm, double* dstRe, double* dstIm,
                            const DftPlanPow2* plan, uint8_t* work)
{
    // Each status from the checks is returned unchanged; once a kernel has been chosen the result
    // is StatusOk.
    return fftDriverSplit<K64, false>(srcRe, srcIm, dstRe, dstIm, plan, work);
}
