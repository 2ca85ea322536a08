// Masked infinity norms: the largest magnitude over the selected pixels, of
// one image, of the difference of two, and relative to the second.
//
// Integer maxima are exact in any order. The float maxima fold lanes in a
// fixed arrangement, which decides the result only when a NaN or a -0.0 is
// among the selected quantities; it is kept exactly.
#include "vision/stats/norm_entry.h"

#include <algorithm>

namespace {

// m when m > v, v otherwise: a NaN v replaces m, a NaN m is replaced.
inline float fold(float m, float v)
{
    // The order of the arguments matters with NaN, as every comparison with it is false: fold(NaN,
    // 2) is 2 but fold(2, NaN) is NaN. Equal values return v, so fold(0.0, -0.0) is -0.0. Swapping
    // operands in any fold below can therefore change a result.
    return m > v ? m : v;
}

// Lanes of the float kernels; they persist over the rows of one call.
struct InfLanes {
    // All lanes start at zero, which is also the norm of an empty selection. A and H take blocks
    // of 16 pixels, B takes shorter blocks, and S takes the pixels left over at the end of a row.
    float A[16] = {};
    float H[16] = {};
    float B[8] = {};
    float S = 0.0f;
};

// How a float kernel lays a row out over the lanes.
enum class InfScheme {
    C1Norm,  // A and H over 32-pixel blocks
    C1Diff,  // A over 32-pixel blocks, lane p mod 16
    C3,      // A over 16-pixel blocks, one 8-pixel block into permuted B lanes
    C3Rel,   // B lanes only, permuted
};

// Folds one row into the lanes. The row is cut into blocks of falling size and the scheme decides
// which lane each pixel reaches. Since a NaN wipes out what its lane held before, the assignment
// of pixels to lanes and their order are part of the result.
template <InfScheme Sc, NormQ Q, int C>
void infRow(InfLanes& lanes, const float* a, const float* b, const uint8_t* m, int64_t w)
{
    InfLanes L = lanes;  // a local copy: no source can alias it
    // The width rounded down to multiples of 32, 16, 8 and 4. For w = 63 these are 32, 48, 56 and
    // 60: one block of 32, one of 16, one of 8, one of 4, and a tail of 3 pixels in the C1
    // schemes.
    const int64_t w32 = w & ~int64_t(31), w16 = w & ~int64_t(15), w8 = w & ~int64_t(7), w4 = w & ~int64_t(3);
    // An unselected pixel leaves the lane exactly as it is, a NaN included.
    auto take = [&](float& lane, int64_t p) {
        const float q = owncvAbsBits(owncvQ32f<Q, C>(a, b, p));
        lane = owncvPick(m[p] != 0, fold(lane, q), lane);
    };
    // An unselected pixel is folded in as 0 instead. For ordinary lanes that is the same as
    // skipping it, but a lane holding NaN becomes 0, since fold(NaN, 0) is 0. The two helpers are
    // therefore not interchangeable.
    auto takeZero = [&](float& lane, int64_t p) {
        lane = fold(lane, owncvPick(m[p] != 0, owncvAbsBits(owncvQ32f<Q, C>(a, b, p)), 0.0f));
    };
    int64_t tail;
    if constexpr (Sc == InfScheme::C1Norm || Sc == InfScheme::C1Diff) {
        for (int64_t s = 0; s < w32; s += 32) {
            for (int i = 0; i < 16; ++i)
                take(L.A[i], s + i);
            // C1Norm sends the second half of each 32-pixel block to H, while C1Diff folds it into
            // the same A lanes after the first half. Pixel 20 goes to H[4] in the first scheme and
            // to A[4] in the second.
            for (int i = 0; i < 16; ++i)
                take(Sc == InfScheme::C1Norm ? L.H[i] : L.A[i], s + 16 + i);
        }
        // H is merged into A at the end of each row, before the 16-pixel block is taken, and is
        // not cleared, so its values take part again in later rows. infLanes8() does not read H
        // and depends on this merge.
        if constexpr (Sc == InfScheme::C1Norm)
            for (int i = 0; i < 16; ++i)
                L.A[i] = fold(L.A[i], L.H[i]);
        if (w16 > w32)
            for (int i = 0; i < 16; ++i)
                take(L.A[i], w32 + i);
        if (w8 > w16)
            for (int i = 0; i < 8; ++i)
                takeZero(L.B[i], w16 + i);
        // Four more pixels go to the lower half of B. The upper half is folded with 0, as if four
        // unselected pixels stood there, which turns a NaN in those lanes into 0.
        if (w4 > w8) {
            for (int i = 0; i < 4; ++i)
                takeZero(L.B[i], w8 + i);
            for (int i = 4; i < 8; ++i)
                L.B[i] = fold(L.B[i], 0.0f);
        }
        tail = w4;
    } else if constexpr (Sc == InfScheme::C3) {
        for (int64_t s = 0; s < w16; s += 16)
            for (int i = 0; i < 16; ++i)
                take(L.A[i], s + i);
        if (w8 > w16)
            for (int q = 0; q < 8; ++q)
                takeZero(L.B[(3 * q) % 8], w16 + q);
        tail = w8;
    } else {
        // Every whole group of eight uses the same permutation as the 8-pixel block of C3, and A
        // stays at zero in this scheme.
        for (int64_t p = 0; p < w8; ++p)
            takeZero(L.B[(3 * (p % 8)) % 8], p);
        tail = w8;
    }
    // The leftover pixels go one by one into S: up to 3 in the C1 schemes and up to 7 in the C3
    // ones. Unselected pixels are skipped, so they do not clear a NaN in S.
    for (int64_t p = tail; p < w; ++p)
        if (m[p]) {
            const float q = owncvQ32f<Q, C>(a, b, p);
            // The inner fold gives the magnitude: q = -5 compares 5 > -5 and yields 5, q = 5
            // yields 5. A q of -0.0 stays -0.0, because 0.0 > -0.0 is false.
            L.S = fold(L.S, fold(-q, q));
        }
    lanes = L;
}

// The eight lanes the final folds start from.
template <InfScheme Sc>
void infLanes8(const InfLanes& L, float* V)
{
    // B is folded first, then the lower and the upper half of A, so a NaN in the upper half of A
    // replaces what the other two held. C3Rel fills no A lanes and takes B alone.
    for (int i = 0; i < 8; ++i)
        V[i] = Sc == InfScheme::C3Rel ? L.B[i] : fold(fold(L.B[i], L.A[i]), L.A[8 + i]);
}

// Runs infRow() over all rows with one set of lanes. The rows must go from top to bottom, since a
// later value replaces a NaN left by an earlier row.
template <InfScheme Sc, NormQ Q, int C>
InfLanes infWalk(const MaskedRows<float>& r, RoiSize roi)
{
    InfLanes L;
    for (int64_t y = 0; y < roi.height; ++y)
        infRow<Sc, Q, C>(L, r.row1(y), r.row2(y), r.mrow(y), roi.width);
    return L;
}

// Narrowest width that reaches a vector lane: the C1 schemes have a 4-pixel block, the C3 schemes
// start at 8. Below it everything is in S. It must agree with the smallest block in infRow().
constexpr int64_t vectorMin(int C)
{
    return C == 1 ? 4 : 8;
}

// Integer maximum for one quantity. The order of the pixels does not matter, so no lanes are
// needed; an empty selection gives 0.
template <class T, int C, NormQ Q>
uint32_t intMax(const MaskedRows<T>& r, RoiSize roi)
{
    uint32_t mx = 0;
    for (int64_t y = 0; y < roi.height; ++y) {
        const T* a = r.row1(y);
        const T* b = r.row2(y);
        const uint8_t* m = r.mrow(y);
        for (int64_t x = 0; x < roi.width; ++x) {
            // The mask factor is all ones for a selected pixel and 0 for the others, so an
            // unselected pixel counts as 0, which cannot raise the maximum.
            const uint32_t q = owncvQInt<Q, C>(a, b, x) & (0u - uint32_t(m[x] != 0));
            mx = std::max(mx, q);
        }
    }
    return mx;
}

// The kernel set that owncvNormEntry() takes as K: run() serves the plain and the difference norm,
// runRel() the relative one.
struct InfKind {
    // A maximum needs no root, so the entry stores the value of run() as it is.
    static constexpr bool kRoot = false;

    template <class T, int C, NormQ Q>
    static double run(const MaskedRows<T>& r, RoiSize roi)
    {
        if constexpr (std::is_same_v<T, float>) {
            // The scheme follows from the channel count and the quantity: three channels use C3
            // for both, one channel uses C1Norm for the plain norm and C1Diff for the difference.
            constexpr InfScheme Sc =
                C == 3 ? InfScheme::C3 : Q == NormQ::Value ? InfScheme::C1Norm : InfScheme::C1Diff;
            const InfLanes L = infWalk<Sc, Q, C>(r, roi);
            if (roi.width < vectorMin(C))
                return L.S;
            float V[8], U[4], T2[2];
            infLanes8<Sc>(L, V);
            // Halves the lanes step by step: i with i + 4, then k with k + 2, then the last two.
            // Lanes 1 2 3 4 5 6 7 0 become 5 6 7 4, then 7 6, then 7.
            for (int i = 0; i < 4; ++i)
                U[i] = fold(V[i], V[4 + i]);
            for (int k = 0; k < 2; ++k)
                T2[k] = fold(U[k], U[k + 2]);
            // S is folded last. If the lanes end in NaN, this fold returns S, so a NaN among the
            // lanes can drop larger values but cannot be the result. A NaN result comes from S,
            // when the last selected tail pixel gave one.
            return double(fold(fold(T2[0], T2[1]), L.S));
        } else {
            return double(intMax<T, C, Q>(r, roi));
        }
    }

    // One side of the relative norm. Its folds pair neighbouring lanes, unlike those in run(), so
    // with NaN among the pixels the numerator may differ from the difference norm of the same
    // images.
    template <InfScheme Sc, NormQ Q, int C>
    static double relSide(const MaskedRows<float>& r, RoiSize roi, bool swapPairs)
    {
        const InfLanes L = infWalk<Sc, Q, C>(r, roi);
        if (roi.width < vectorMin(C))
            return L.S;
        float V[8];
        infLanes8<Sc>(L, V);
        // swapPairs reverses the operands of the first folds. With V[0] = NaN and V[1] = 2, the
        // plain order gives 2 and the swapped order gives NaN, which the next fold then replaces.
        auto f2 = [&](int i, int j) { return swapPairs ? fold(V[j], V[i]) : fold(V[i], V[j]); };
        return double(fold(fold(fold(f2(0, 1), f2(4, 5)), fold(f2(2, 3), f2(6, 7))), L.S));
    }

    // Makes a separate pass for each side: the difference goes to n and the reference quantity to
    // d. The quotient, including what happens when d is 0, is left to owncvRelQuotient().
    template <class T, int C>
    static void runRel(const MaskedRows<T>& r, RoiSize roi, double* n, double* d)
    {
        if constexpr (std::is_same_v<T, float>) {
            constexpr InfScheme Sc = C == 3 ? InfScheme::C3Rel : InfScheme::C1Diff;
            *n = relSide<Sc, NormQ::Diff, C>(r, roi, false);
            *d = relSide<Sc, NormQ::Ref, C>(r, roi, true);
        } else {
            *n = double(intMax<T, C, NormQ::Diff>(r, roi));
            *d = double(intMax<T, C, NormQ::Ref>(r, roi));
        }
    }
};

}  // namespace

extern "C" {

// The plain norm has no second image. The null pointer and zero step passed for it are accepted
// because the entry checks p2 only for the other forms and points the second row set at the first
// image.
ZYLVISION_API StatusCode zyliNorm_Inf_8u_C1MR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask,
                                              int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<InfKind, uint8_t, 1, NormForm::Norm>(pSrc, srcStep, nullptr, 0, pMask, maskStep, roiSize, 0, pNorm);
}
ZYLVISION_API StatusCode zyliNorm_Inf_16u_C1MR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask,
                                               int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<InfKind, uint16_t, 1, NormForm::Norm>(pSrc, srcStep, nullptr, 0, pMask, maskStep, roiSize, 0, pNorm);
}
ZYLVISION_API StatusCode zyliNorm_Inf_32f_C1MR(const float* pSrc, int32_t srcStep, const uint8_t* pMask,
                                               int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<InfKind, float, 1, NormForm::Norm>(pSrc, srcStep, nullptr, 0, pMask, maskStep, roiSize, 0, pNorm);
}
// coi counts from 1; the entry subtracts one to get the offset within the pixel.
ZYLVISION_API StatusCode zyliNorm_Inf_8u_C3CMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask,
                                               int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<InfKind, uint8_t, 3, NormForm::Norm>(pSrc, srcStep, nullptr, 0, pMask, maskStep, roiSize, coi, pNorm);
}
ZYLVISION_API StatusCode zyliNorm_Inf_16u_C3CMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask,
                                                int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<InfKind, uint16_t, 3, NormForm::Norm>(pSrc, srcStep, nullptr, 0, pMask, maskStep, roiSize, coi, pNorm);
}
ZYLVISION_API StatusCode zyliNorm_Inf_32f_C3CMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask,
                                                int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<InfKind, float, 3, NormForm::Norm>(pSrc, srcStep, nullptr, 0, pMask, maskStep, roiSize, coi, pNorm);
}
// Largest absolute difference over the selected pixels. One mask and one size apply to both
// images, but each image has its own step.
ZYLVISION_API StatusCode zyliNormDiff_Inf_8u_C1MR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<InfKind, uint8_t, 1, NormForm::Diff>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, 0, pNorm);
}
ZYLVISION_API StatusCode zyliNormDiff_Inf_16u_C1MR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<InfKind, uint16_t, 1, NormForm::Diff>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, 0, pNorm);
}
ZYLVISION_API StatusCode zyliNormDiff_Inf_32f_C1MR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<InfKind, float, 1, NormForm::Diff>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, 0, pNorm);
}
ZYLVISION_API StatusCode zyliNormDiff_Inf_8u_C3CMR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<InfKind, uint8_t, 3, NormForm::Diff>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, coi, pNorm);
}
ZYLVISION_API StatusCode zyliNormDiff_Inf_16u_C3CMR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<InfKind, uint16_t, 3, NormForm::Diff>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, coi, pNorm);
}
ZYLVISION_API StatusCode zyliNormDiff_Inf_32f_C3CMR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<InfKind, float, 3, NormForm::Diff>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, coi, pNorm);
}
// The images are not interchangeable: pSrc2 is the reference whose norm divides the norm of the
// difference.
ZYLVISION_API StatusCode zyliNormRel_Inf_8u_C1MR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<InfKind, uint8_t, 1, NormForm::Rel>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, 0, pNorm);
}
ZYLVISION_API StatusCode zyliNormRel_Inf_16u_C1MR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<InfKind, uint16_t, 1, NormForm::Rel>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, 0, pNorm);
}
ZYLVISION_API StatusCode zyliNormRel_Inf_32f_C1MR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<InfKind, float, 1, NormForm::Rel>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, 0, pNorm);
}
ZYLVISION_API StatusCode zyliNormRel_Inf_8u_C3CMR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<InfKind, uint8_t, 3, NormForm::Rel>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, coi, pNorm);
}
ZYLVISION_API StatusCode zyliNormRel_Inf_16u_C3CMR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<InfKind, uint16_t, 3, NormForm::Rel>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, coi, pNorm);
}
// Uses the C3Rel scheme for both sides, so its lanes differ from those of the three-channel
// difference norm.
ZYLVISION_API StatusCode zyliNormRel_Inf_32f_C3CMR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<InfKind, float, 3, NormForm::Rel>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, coi, pNorm);
}

}  // extern "C"
