// Masked L2 norms: the root of the sum of squares over the selected pixels,
// of one image, of the difference of two, and relative to the second.
//
// Integer sums of squares are exact. Float squares are fused into
// single-precision lanes within a row and folded into double sums at the
// row's end, in a fixed arrangement that decides the result bits.
#include "vision/stats/norm_entry.h"

#include <algorithm>
#include <cmath>

namespace {

// Double sums that outlive a row. l2Walk creates one, l2Row adds each row's single-precision lanes
// to it, and L2Kind reduces it to one number. X takes the scalar tails and Y takes eight lanes
// folded in pairs. Z is used by C1Norm alone, for its sixteen wide lanes, and is zero otherwise.
struct L2Sums {
    double X = 0.0;
    double Y[4] = {};
    double Z[8] = {};
};

// L2Kind::run uses C1Norm, C1Diff and C3, and relSide uses C1Rel and C3Rel. Swapping one for
// another keeps the mathematical sum but changes the rounding.
enum class L2Scheme {
    C1Norm,  // P and Q over 32-pixel blocks, G and H over the 16-pixel block
    C1Diff,  // P and Q over 32-pixel blocks, then one 16-lane vector
    C1Rel,   // one 16-lane vector
    C3,      // one 16-lane vector, one permuted 8-pixel block
    C3Rel,   // 8 permuted lanes
};

// Y[j] <- (Y[j] + F[4 + j]) + F[j].
inline void foldStd(double* Y, const float* F)
{
    // Y[2] takes F[6] and then F[2]. The lanes are widened one by one and not added to each other
    // in single precision.
    for (int j = 0; j < 4; ++j)
        Y[j] = (Y[j] + double(F[4 + j])) + double(F[j]);
}

// Adds one row of squares to s, from wide blocks down to a scalar tail. With C1Norm and w = 59,
// pixels 0 to 31 go to P and Qv, 32 to 47 to G and H, 48 to 55 to G again, and 56 to 58 to T.
// There is no 4-pixel step as in the L1 rows, so the tail can be seven pixels long.
template <L2Scheme Sc, NormQ Q, int C>
void l2Row(L2Sums& s, const float* a, const float* b, const uint8_t* m, int64_t w)
{
    float P[16] = {}, Qv[16] = {}, G[8] = {}, H[8] = {}, F[8] = {}, T = 0.0f;
    const int64_t w32 = w & ~int64_t(31), w16 = w & ~int64_t(15), w8 = w & ~int64_t(7);
    // The fused step rounds once, after the square has been added to the lane. A separate multiply
    // and add would round twice and give other bits. An unselected pixel leaves its lane as it
    // was.
    auto add = [&](float& lane, int64_t p) {
        const float v = owncvQ32f<Q, C>(a, b, p);
        lane = owncvPick(m[p] != 0, std::fma(v, v, lane), lane);
    };
    // The first sixteen pixels of a block go to P and the next sixteen to Qv. How the two are
    // joined differs between the two schemes.
    if constexpr (Sc == L2Scheme::C1Norm || Sc == L2Scheme::C1Diff) {
        for (int64_t s0 = 0; s0 < w32; s0 += 32) {
            for (int i = 0; i < 16; ++i)
                add(P[i], s0 + i);
            for (int i = 0; i < 16; ++i)
                add(Qv[i], s0 + 16 + i);
        }
    }
    // C1Norm keeps the 16-pixel block away from P and Qv: its first half goes to G and its second
    // half to H. A following 8-pixel block is added to G only.
    if constexpr (Sc == L2Scheme::C1Norm) {
        if (w16 > w32)
            for (int i = 0; i < 8; ++i) {
                add(G[i], w32 + i);
                add(H[i], w32 + 8 + i);
            }
        if (w8 > w16)
            for (int i = 0; i < 8; ++i)
                add(G[i], w16 + i);
    } else if constexpr (Sc == L2Scheme::C1Diff) {
        // Qv is folded into P before the 16-pixel block is added, so that block lands on the
        // combined lanes.
        for (int i = 0; i < 16; ++i)
            P[i] = P[i] + Qv[i];
        if (w16 > w32)
            for (int i = 0; i < 16; ++i)
                add(P[i], w32 + i);
        // Sixteen lanes become eight here, and the 8-pixel block is then added to the folded
        // lanes.
        for (int i = 0; i < 8; ++i)
            F[i] = P[i] + P[8 + i];
        if (w8 > w16)
            for (int i = 0; i < 8; ++i)
                add(F[i], w16 + i);
    } else if constexpr (Sc == L2Scheme::C1Rel || Sc == L2Scheme::C3) {
        // One set of sixteen lanes takes the 16-pixel blocks one after another, without a second
        // accumulator.
        for (int64_t s0 = 0; s0 < w16; s0 += 16)
            for (int i = 0; i < 16; ++i)
                add(P[i], s0 + i);
        for (int i = 0; i < 8; ++i)
            F[i] = P[i] + P[8 + i];
        // C3 sends pixel q to lane 3q mod 8, so pixel 3 goes to lane 1 and pixel 2 to lane 6.
        // C1Rel keeps pixel q in lane q.
        if (w8 > w16)
            for (int q = 0; q < 8; ++q)
                add(F[Sc == L2Scheme::C3 ? (3 * q) % 8 : q], w16 + q);
    } else {
        // The permutation repeats every eight pixels: pixel 11 is pixel 3 of its block and goes to
        // lane 1.
        for (int64_t p = 0; p < w8; ++p)
            add(F[(3 * (p % 8)) % 8], p);
    }
    // The tail is the same for the five schemes and holds at most seven pixels.
    for (int64_t p = w8; p < w; ++p)
        add(T, p);
    s.X = s.X + double(T);
    if constexpr (Sc == L2Scheme::C1Norm) {
        // P with Qv, and G with H, are joined in single precision first, and only the results are
        // widened to double. Widening before these additions would change the bits.
        float V[16], U[8];
        for (int i = 0; i < 16; ++i)
            V[i] = P[i] + Qv[i];
        // The upper half goes in first: Z[0] takes V[8] and then V[0].
        for (int j = 0; j < 8; ++j)
            s.Z[j] = (s.Z[j] + double(V[8 + j])) + double(V[j]);
        for (int i = 0; i < 8; ++i)
            U[i] = G[i] + H[i];
        foldStd(s.Y, U);
    } else {
        // The other schemes have already gathered their vector lanes in F.
        foldStd(s.Y, F);
    }
}

// Feeds the rows from top to bottom into one L2Sums. The caller must reduce the result with the
// grouping that belongs to the scheme.
template <L2Scheme Sc, NormQ Q, int C>
L2Sums l2Walk(const MaskedRows<float>& r, RoiSize roi)
{
    L2Sums s;
    for (int64_t y = 0; y < roi.height; ++y)
        l2Row<Sc, Q, C>(s, r.row1(y), r.row2(y), r.mrow(y), roi.width);
    return s;
}

// Exact integer sums of squares: 8u squares per row in 32-bit chunks that
// cannot pass 2^32, 16u squares in 64 bits.
template <class T, int C, NormQ Q>
uint64_t intSumSq(const MaskedRows<T>& r, RoiSize roi)
{
    // The largest 8-bit square is 255 * 255 = 65025, and 65536 of them make 4261478400, which
    // still fits in 32 bits.
    constexpr int64_t kChunk = 65536;
    uint64_t total = 0;
    for (int64_t y = 0; y < roi.height; ++y) {
        const T* a = r.row1(y);
        const T* b = r.row2(y);
        const uint8_t* m = r.mrow(y);
        if constexpr (sizeof(T) == 1) {
            for (int64_t x0 = 0; x0 < roi.width; x0 += kChunk) {
                const int64_t x1 = std::min<int64_t>(roi.width, x0 + kChunk);
                uint32_t s = 0;
                for (int64_t x = x0; x < x1; ++x) {
                    // The mask is applied before squaring, so an unselected pixel contributes 0 *
                    // 0.
                    const uint32_t q = owncvQInt<Q, C>(a, b, x) & (0u - uint32_t(m[x] != 0));
                    s += q * q;
                }
                total += s;
            }
        } else {
            // One 16-bit square can reach 65535 * 65535 = 4294836225, so two may already pass
            // 2^32. The value is therefore widened before it is multiplied, and the row needs no
            // chunks.
            uint64_t s = 0;
            for (int64_t x = 0; x < roi.width; ++x) {
                const uint64_t q = owncvQInt<Q, C>(a, b, x) & (0u - uint32_t(m[x] != 0));
                s += q * q;
            }
            total += s;
        }
    }
    return total;
}

// The L2 policy given to owncvNormEntry, built like L1Kind. run and runRel deliver sums of squares
// without a root, and kRoot is true to mark that.
struct L2Kind {
    static constexpr bool kRoot = true;

    // Float images go through the lane schemes and integer images through intSumSq. The result is
    // still squared.
    template <class T, int C, NormQ Q>
    static double run(const MaskedRows<T>& r, RoiSize roi)
    {
        if constexpr (std::is_same_v<T, float>) {
            if constexpr (C == 1 && Q == NormQ::Value) {
                const L2Sums s = l2Walk<L2Scheme::C1Norm, Q, C>(r, roi);
                // Y[j] and Z[j] are joined before Z[4 + j] is added, then slots 0 with 2 and 1
                // with 3, and X is added to the total. Rows shorter than 8 pixels need no special
                // case, since the lanes are zero and X is the sum.
                double t[4], u[2];
                for (int j = 0; j < 4; ++j)
                    t[j] = s.Z[4 + j] + (s.Y[j] + s.Z[j]);
                for (int k = 0; k < 2; ++k)
                    u[k] = t[k] + t[k + 2];
                return (u[0] + u[1]) + s.X;
            } else {
                // The reduction pairs slot 0 with 2 and 1 with 3, as the C1Norm branch does, but
                // there is no Z to include.
                const L2Sums s = l2Walk<C == 1 ? L2Scheme::C1Diff : L2Scheme::C3, Q, C>(r, roi);
                const double u0 = s.Y[0] + s.Y[2], u1 = s.Y[1] + s.Y[3];
                return s.X + (u0 + u1);
            }
        } else {
            // Exact up to 2^53; a larger sum of squares is rounded once, in this conversion.
            return double(intSumSq<T, C, Q>(r, roi));
        }
    }

    // Uses its own schemes and pairs the slots 0 with 1 and 2 with 3. The numerator of a relative
    // norm can thus differ in the last bits from the square sum that run gives for the same two
    // images.
    template <NormQ Q, int C>
    static double relSide(const MaskedRows<float>& r, RoiSize roi)
    {
        const L2Sums s = l2Walk<C == 1 ? L2Scheme::C1Rel : L2Scheme::C3Rel, Q, C>(r, roi);
        return s.X + ((s.Y[0] + s.Y[1]) + (s.Y[2] + s.Y[3]));
    }

    // Makes two full passes, the difference into n and the reference into d. Both are sums of
    // squares, and they are not divided here.
    template <class T, int C>
    static void runRel(const MaskedRows<T>& r, RoiSize roi, double* n, double* d)
    {
        if constexpr (std::is_same_v<T, float>) {
            *n = relSide<NormQ::Diff, C>(r, roi);
            *d = relSide<NormQ::Ref, C>(r, roi);
        } else {
            *n = double(intSumSq<T, C, NormQ::Diff>(r, roi));
            *d = double(intSumSq<T, C, NormQ::Ref>(r, roi));
        }
    }
};

}  // namespace

extern "C" {

// One-image forms have no second source, so they pass null with step 0. The coi argument is 0 for
// one channel.
ZYLVISION_API StatusCode zyliNorm_L2_8u_C1MR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<L2Kind, uint8_t, 1, NormForm::Norm>(pSrc, srcStep, nullptr, 0, pMask, maskStep, roiSize, 0, pNorm);
}
ZYLVISION_API StatusCode zyliNorm_L2_16u_C1MR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<L2Kind, uint16_t, 1, NormForm::Norm>(pSrc, srcStep, nullptr, 0, pMask, maskStep, roiSize, 0, pNorm);
}
ZYLVISION_API StatusCode zyliNorm_L2_32f_C1MR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<L2Kind, float, 1, NormForm::Norm>(pSrc, srcStep, nullptr, 0, pMask, maskStep, roiSize, 0, pNorm);
}
// C is 3 here, which selects the C3 scheme for floats. The caller's coi is passed on unchanged.
ZYLVISION_API StatusCode zyliNorm_L2_8u_C3CMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<L2Kind, uint8_t, 3, NormForm::Norm>(pSrc, srcStep, nullptr, 0, pMask, maskStep, roiSize, coi, pNorm);
}
ZYLVISION_API StatusCode zyliNorm_L2_16u_C3CMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<L2Kind, uint16_t, 3, NormForm::Norm>(pSrc, srcStep, nullptr, 0, pMask, maskStep, roiSize, coi, pNorm);
}
ZYLVISION_API StatusCode zyliNorm_L2_32f_C3CMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<L2Kind, float, 3, NormForm::Norm>(pSrc, srcStep, nullptr, 0, pMask, maskStep, roiSize, coi, pNorm);
}
// For floats the difference form uses C1Diff lanes, not the C1Norm lanes of the one-image form. A
// difference against an all-zero image may therefore not match the plain norm bit for bit.
ZYLVISION_API StatusCode zyliNormDiff_L2_8u_C1MR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<L2Kind, uint8_t, 1, NormForm::Diff>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, 0, pNorm);
}
ZYLVISION_API StatusCode zyliNormDiff_L2_16u_C1MR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<L2Kind, uint16_t, 1, NormForm::Diff>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, 0, pNorm);
}
ZYLVISION_API StatusCode zyliNormDiff_L2_32f_C1MR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<L2Kind, float, 1, NormForm::Diff>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, 0, pNorm);
}
ZYLVISION_API StatusCode zyliNormDiff_L2_8u_C3CMR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<L2Kind, uint8_t, 3, NormForm::Diff>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, coi, pNorm);
}
ZYLVISION_API StatusCode zyliNormDiff_L2_16u_C3CMR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<L2Kind, uint16_t, 3, NormForm::Diff>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, coi, pNorm);
}
ZYLVISION_API StatusCode zyliNormDiff_L2_32f_C3CMR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<L2Kind, float, 3, NormForm::Diff>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, coi, pNorm);
}
// The relative forms give pSrc2 the role of the reference, whose square sum L2Kind::runRel stores
// in d.
ZYLVISION_API StatusCode zyliNormRel_L2_8u_C1MR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<L2Kind, uint8_t, 1, NormForm::Rel>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, 0, pNorm);
}
ZYLVISION_API StatusCode zyliNormRel_L2_16u_C1MR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<L2Kind, uint16_t, 1, NormForm::Rel>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, 0, pNorm);
}
ZYLVISION_API StatusCode zyliNormRel_L2_32f_C1MR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pNorm)
{
    return owncvNormEntry<L2Kind, float, 1, NormForm::Rel>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, 0, pNorm);
}
ZYLVISION_API StatusCode zyliNormRel_L2_8u_C3CMR(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<L2Kind, uint8_t, 3, NormForm::Rel>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, coi, pNorm);
}
ZYLVISION_API StatusCode zyliNormRel_L2_16u_C3CMR(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<L2Kind, uint16_t, 3, NormForm::Rel>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, coi, pNorm);
}
ZYLVISION_API StatusCode zyliNormRel_L2_32f_C3CMR(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pNorm)
{
    return owncvNormEntry<L2Kind, float, 3, NormForm::Rel>(pSrc1, src1Step, pSrc2, src2Step, pMask, maskStep, roiSize, coi, pNorm);
}

}  // extern "C"
