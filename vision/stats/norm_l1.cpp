// Masked L1 norms: the sum of magnitudes over the selected pixels, of one
// image, of the difference of two, and relative to the second.
//
// Integer sums are exact. Float sums run in single-precision lanes within a
// row and in double across rows, in a fixed arrangement that decides the
// result bits; it is kept exactly.
#include "vision/stats/norm_entry.h"

#include <algorithm>

namespace {

// Lanes of one row and the double sums that persist over the rows.
struct L1Sums {
    // Receives the row tails that fit no vector block. For rows too short for a block it is the
    // whole sum.
    double X = 0.0;
    // Four doubles take the eight F lanes of a row, two lanes to a slot.
    double Y[4] = {};
    // Written only by the C1Norm scheme, which brings its sixteen A lanes here, two to a slot. It
    // stays zero for the other schemes.
    double Z[8] = {};
};

// The scheme fixes which lane a pixel lands in and in what order lanes are folded, so the exact
// sum is the same but the rounding differs. L1Kind::run picks C1Norm, C1Diff or C3, and relSide
// picks C1Diff or C3Rel.
enum class L1Scheme {
    C1Diff,  // A over 32-pixel blocks, halves folded into F in single
    C1Norm,  // A and G over 32-pixel blocks, A kept apart from F
    C3,      // A over 16-pixel blocks, one permuted 8-pixel block into F
    C3Rel,   // F lanes only, permuted
};

// Lane l takes pixel kPi[l] of a block, so lane 1 takes pixel 3 and lane 3 takes pixel 1. The
// table is its own inverse, because 3 * 3 = 9 leaves 1 modulo 8.
constexpr int kPi[8] = {0, 3, 6, 1, 4, 7, 2, 5};  // (3 l) mod 8

// Adds one row to s. Blocks shrink from the widest to the narrowest and a scalar tail takes the
// rest, so a pixel is counted once. With C1Diff and w = 45, pixels 0 to 31 go to A, 32 to 39 to F,
// 40 to 43 to F[0..3] and 44 to T. The lanes start from zero on each call, and only s carries
// over.
template <L1Scheme Sc, NormQ Q, int C>
void l1Row(L1Sums& s, const float* a, const float* b, const uint8_t* m, int64_t w)
{
    float A[16] = {}, G[16] = {}, F[8] = {}, T = 0.0f;
    const int64_t w32 = w & ~int64_t(31), w16 = w & ~int64_t(15), w8 = w & ~int64_t(7), w4 = w & ~int64_t(3);
    // The pixel's magnitude is computed before the mask is looked at, so source pixels are read
    // even where the mask is zero. An unselected pixel leaves its lane as it was.
    auto add = [&](float& lane, int64_t p) {
        const float q = owncvAbsBits(owncvQ32f<Q, C>(a, b, p));
        lane = owncvPick(m[p] != 0, lane + q, lane);
    };
    int64_t tail;
    if constexpr (Sc == L1Scheme::C1Diff || Sc == L1Scheme::C1Norm) {
        for (int64_t s0 = 0; s0 < w32; s0 += 32) {
            for (int i = 0; i < 16; ++i)
                add(A[i], s0 + i);
            // The second half of the block goes to separate lanes for C1Norm. For C1Diff it
            // returns to A, so A[0] takes pixel 0 and then pixel 16 of the block.
            for (int i = 0; i < 16; ++i)
                add(Sc == L1Scheme::C1Norm ? G[i] : A[i], s0 + 16 + i);
        }
        // G must be folded in before the 16-pixel block below is added to A, since the other order
        // would round differently. With no 32-pixel block both arrays are still zero and there is
        // nothing to fold.
        if (Sc == L1Scheme::C1Norm && w32 > 0)
            for (int i = 0; i < 16; ++i)
                A[i] = A[i] + G[i];
        if (w16 > w32)
            for (int i = 0; i < 16; ++i)
                add(A[i], w32 + i);
        // C1Diff folds sixteen lanes to eight in single precision here, before the narrower blocks
        // are added. C1Norm skips this, so its F holds only the 8- and 4-pixel blocks and A goes
        // to Z at the end.
        if constexpr (Sc == L1Scheme::C1Diff)
            for (int j = 0; j < 8; ++j)
                F[j] = A[j] + A[8 + j];
        if (w8 > w16)
            for (int j = 0; j < 8; ++j)
                add(F[j], w16 + j);
        // Only the lower four lanes take the 4-pixel block.
        if (w4 > w8)
            for (int j = 0; j < 4; ++j)
                add(F[j], w8 + j);
        // At most three pixels are left for the scalar loop.
        tail = w4;
    } else if constexpr (Sc == L1Scheme::C3) {
        for (int64_t s0 = 0; s0 < w16; s0 += 16)
            for (int i = 0; i < 16; ++i)
                add(A[i], s0 + i);
        // The fold comes before the permuted block, so that block is added on top of the folded
        // lanes.
        for (int j = 0; j < 8; ++j)
            F[j] = A[j] + A[8 + j];
        if (w8 > w16)
            for (int l = 0; l < 8; ++l)
                add(F[l], w16 + kPi[l]);
        // The three-channel schemes have no 4-pixel step, so up to seven pixels go to the scalar
        // loop.
        tail = w8;
    } else {
        // Two permuted runs of eight per step, so F[1] takes pixels 3 and 11 of the block, in that
        // order.
        for (int64_t s0 = 0; s0 < w16; s0 += 16) {
            for (int l = 0; l < 8; ++l)
                add(F[l], s0 + kPi[l]);
            for (int l = 0; l < 8; ++l)
                add(F[l], s0 + 8 + kPi[l]);
        }
        if (w8 > w16)
            for (int l = 0; l < 8; ++l)
                add(F[l], w16 + kPi[l]);
        tail = w8;
    }
    for (int64_t p = tail; p < w; ++p)
        if (m[p])
            T = owncvAbsBits(owncvQ32f<Q, C>(a, b, p)) + T;
    // Widening happens once per row, so single-precision error does not build up from row to row.
    s.X = s.X + double(T);
    // The upper lane goes in before the lower one: Y[1] takes F[5] and then F[1]. Adding the two
    // lanes together first could change the last bits.
    for (int j = 0; j < 4; ++j)
        s.Y[j] = (s.Y[j] + double(F[4 + j])) + double(F[j]);
    // The same upper-then-lower order for the wide lanes: Z[3] takes A[11] and then A[3].
    if constexpr (Sc == L1Scheme::C1Norm)
        for (int j = 0; j < 8; ++j)
            s.Z[j] = (s.Z[j] + double(A[8 + j])) + double(A[j]);
}

// Runs the rows from top to bottom through one L1Sums. The row order is part of the result,
// because the double additions round too. The final reduction is left to the caller, which must
// match the scheme used.
template <L1Scheme Sc, NormQ Q, int C>
L1Sums l1Walk(const MaskedRows<float>& r, RoiSize roi)
{
    L1Sums s;
    for (int64_t y = 0; y < roi.height; ++y)
        l1Row<Sc, Q, C>(s, r.row1(y), r.row2(y), r.mrow(y), roi.width);
    return s;
}

// Exact integer sums: per row in 32-bit chunks (no chunk can pass 2^32),
// then in 64 bits.
template <class T, int C, NormQ Q>
uint64_t intSum(const MaskedRows<T>& r, RoiSize roi)
{
    // The largest 16-bit magnitude over a full chunk gives 65536 * 65535 = 4294901760, just below
    // 2^32 = 4294967296. A longer chunk could wrap for 16-bit sources.
    constexpr int64_t kChunk = 65536;
    uint64_t total = 0;
    for (int64_t y = 0; y < roi.height; ++y) {
        const T* a = r.row1(y);
        const T* b = r.row2(y);
        const uint8_t* m = r.mrow(y);
        // A row of 70000 pixels is taken as 0 to 65535 and then 65536 to 69999.
        for (int64_t x0 = 0; x0 < roi.width; x0 += kChunk) {
            const int64_t x1 = std::min<int64_t>(roi.width, x0 + kChunk);
            uint32_t s = 0;
            // A nonzero mask byte becomes 0xFFFFFFFF and keeps the value, and a zero byte becomes
            // 0 and clears it, so the loop needs no branch.
            for (int64_t x = x0; x < x1; ++x)
                s += owncvQInt<Q, C>(a, b, x) & (0u - uint32_t(m[x] != 0));
            total += s;
        }
    }
    return total;
}

// The L1 policy given to owncvNormEntry. run yields one sum, for a single image or for a
// difference, and runRel yields the two sums of a relative norm. Both results are already plain
// sums of magnitudes, hence kRoot is false.
struct L1Kind {
    static constexpr bool kRoot = false;

    template <class T, int C, NormQ Q>
    static double run(const MaskedRows<T>& r, RoiSize roi)
    {
        if constexpr (std::is_same_v<T, float>) {
            // Below 4 pixels for one channel, or 8 for three, no vector block is filled. The lanes
            // then stay zero and X holds the entire sum.
            const bool narrow = roi.width < (C == 1 ? 4 : 8);
            if constexpr (C == 1 && Q == NormQ::Value) {
                const L1Sums s = l1Walk<L1Scheme::C1Norm, Q, C>(r, roi);
                if (narrow)
                    return s.X;
                // Y[j] and Z[j] are joined first and Z[4 + j] is added to that. The slots are then
                // paired 0 with 2 and 1 with 3, and X comes last. This grouping decides the last
                // bits.
                double t[4];
                for (int j = 0; j < 4; ++j)
                    t[j] = s.Z[4 + j] + (s.Y[j] + s.Z[j]);
                return s.X + ((t[0] + t[2]) + (t[1] + t[3]));
            } else {
                const L1Sums s = l1Walk<C == 1 ? L1Scheme::C1Diff : L1Scheme::C3, Q, C>(r, roi);
                if (narrow)
                    return s.X;
                // Pairs slots 0 with 2 and 1 with 3, while relSide pairs 0 with 1 and 2 with 3. A
                // difference norm and the numerator of a relative norm may therefore differ in
                // their last bits.
                return s.X + ((s.Y[0] + s.Y[2]) + (s.Y[1] + s.Y[3]));
            }
        } else {
            // The integer sum is exact, and the conversion stays exact up to 2^53.
            return double(intSum<T, C, Q>(r, roi));
        }
    }

    // Computes one side of the relative norm. runRel calls it once for the difference and once for
    // the reference, so both sides share the same lanes and the same grouping.
    template <NormQ Q, int C>
    static double relSide(const MaskedRows<float>& r, RoiSize roi)
    {
        const L1Sums s = l1Walk<C == 1 ? L1Scheme::C1Diff : L1Scheme::C3Rel, Q, C>(r, roi);
        if (roi.width < (C == 1 ? 4 : 8))
            return s.X;
        return s.X + ((s.Y[0] + s.Y[1]) + (s.Y[2] + s.Y[3]));
    }

    // Walks the images twice and stores numerator and denominator separately. No division takes
    // place here, so a zero denominator is simply handed back.
    template <class T, int C>
    static void runRel(const MaskedRows<T>& r, RoiSize roi, double* n, double* d)
    {
        if constexpr (std::is_same_v<T, float>) {
            *n = relSide<NormQ::Diff, C>(r, roi);
            *d = relSide<NormQ::Ref, C>(r, roi);
        } else {
            *n = double(intSum<T, C, NormQ::Diff>(r, roi));
            *d = double(intSum<T, C, NormQ::Ref>(r, roi));
        }
    }
};

}  // namespace

extern "C" {

// Single-image forms pass a null second image with step 0, and one-channel forms pass 0 for coi.
ZYLVISION_API StatusCode zyliNorm_L1_8u_C1MR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<L1Kind, uint8_t, 1, NormForm::Norm>(pSrc, srcStep, nullptr, 0, pMask, maskStep, roiSize, 0, pNorm);
}
ZYLVISION_API StatusCode zyliNorm_L1_16u_C1MR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<L1Kind, uint16_t, 1, NormForm::Norm>(pSrc, srcStep, nullptr, 0, pMask, maskStep, roiSize, 0, pNorm);
}
ZYLVISION_API StatusCode zyliNorm_L1_32f_C1MR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<L1Kind, float, 1, NormForm::Norm>(pSrc, srcStep, nullptr, 0, pMask, maskStep, roiSize, 0, pNorm);
}
// The row loops receive the channel count but never coi, so the rows in MaskedRows must already
// start at the chosen channel.
ZYLVISION_API StatusCode zyliNorm_L1_8u_C3CMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<L1Kind, uint8_t, 3, NormForm::Norm>(pSrc, srcStep, nullptr, 0, pMask, maskStep, roiSize, coi, pNorm);
}
ZYLVISION_API StatusCode zyliNorm_L1_16u_C3CMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<L1Kind, uint16_t, 3, NormForm::Norm>(pSrc, srcStep, nullptr, 0, pMask, maskStep, roiSize, coi, pNorm);
}
ZYLVISION_API StatusCode zyliNorm_L1_32f_C3CMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<L1Kind, float, 3, NormForm::Norm>(pSrc, srcStep, nullptr, 0, pMask, maskStep, roiSize, coi, pNorm);
}
// Difference forms pass both images with their own steps, under one shared mask.
ZYLVISION_API StatusCode zyliNormDiff_L1_8u_C1MR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<L1Kind, uint8_t, 1, NormForm::Diff>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, 0, pNorm);
}
ZYLVISION_API StatusCode zyliNormDiff_L1_16u_C1MR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<L1Kind, uint16_t, 1, NormForm::Diff>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, 0, pNorm);
}
ZYLVISION_API StatusCode zyliNormDiff_L1_32f_C1MR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<L1Kind, float, 1, NormForm::Diff>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, 0, pNorm);
}
ZYLVISION_API StatusCode zyliNormDiff_L1_8u_C3CMR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<L1Kind, uint8_t, 3, NormForm::Diff>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, coi, pNorm);
}
ZYLVISION_API StatusCode zyliNormDiff_L1_16u_C3CMR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<L1Kind, uint16_t, 3, NormForm::Diff>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, coi, pNorm);
}
ZYLVISION_API StatusCode zyliNormDiff_L1_32f_C3CMR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<L1Kind, float, 3, NormForm::Diff>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, coi, pNorm);
}
// Relative forms take the second image as the reference, the side that L1Kind::runRel stores in d.
ZYLVISION_API StatusCode zyliNormRel_L1_8u_C1MR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<L1Kind, uint8_t, 1, NormForm::Rel>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, 0, pNorm);
}
ZYLVISION_API StatusCode zyliNormRel_L1_16u_C1MR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<L1Kind, uint16_t, 1, NormForm::Rel>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, 0, pNorm);
}
ZYLVISION_API StatusCode zyliNormRel_L1_32f_C1MR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<L1Kind, float, 1, NormForm::Rel>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, 0, pNorm);
}
ZYLVISION_API StatusCode zyliNormRel_L1_8u_C3CMR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<L1Kind, uint8_t, 3, NormForm::Rel>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, coi, pNorm);
}
ZYLVISION_API StatusCode zyliNormRel_L1_16u_C3CMR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<L1Kind, uint16_t, 3, NormForm::Rel>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, coi, pNorm);
}
ZYLVISION_API StatusCode zyliNormRel_L1_32f_C3CMR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<L1Kind, float, 3, NormForm::Rel>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, coi, pNorm);
}

}  // extern "C"
