// Alpha composition of 16s, 32s, 32u and 32f images: alpha images (one
// element, the alpha), four-channel pixels with their own alpha, and one
// channel with two constant alphas. Full scale is 32767, 2147483647,
// 4294967295 and 1.0; values outside 0..full scale are used as they are.
// Every step below is one of the formula's own: the order of the products,
// which sums are fused, which divisions are integer shift sequences and
// which floating-point conversions round in the caller's mode.
#pragma once

#include "image/alpha/alpha.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

// ---- integer divisions by the full scale ------------------------------------------

// Sums that may pass 2^63 (out-of-range alphas) wrap instead of overflowing.
inline int64_t ownWrapAdd(int64_t x, int64_t y)
{
    // Unsigned addition wraps by definition where signed addition would be undefined: the largest
    // int64_t plus 1 gives the smallest.
    return int64_t(uint64_t(x) + uint64_t(y));
}

// x / 32767 for x = p + 16384: (x + (x >> 15)) >> 15 on 32-bit integers,
// which wrap as the 32-bit arithmetic does (only alphas out of range reach
// that far).
inline int32_t ownD15(int32_t x)
{
    // Adding x >> 15 corrects for shifting by 32768 instead of dividing by 32767. For 32767 times
    // 32767, x is 1073692673 and x >> 15 is 32766; the sum shifted again gives exactly 32767,
    // where one shift alone would give 32766. The shifts are arithmetic, so a negative x keeps its
    // sign.
    return int32_t(uint32_t(x) + uint32_t(x >> 15)) >> 15;
}

// x y + 16384 on 32 bits.
inline int32_t ownMulAdd15(int32_t x, int32_t y)
{
    // The 16384 is half of the 2^15 that ownD15 shifts out, which makes the result round and not
    // truncate. The two functions belong together: ownD15 expects this offset to be in x already.
    return int32_t(uint32_t(x) * uint32_t(y) + 16384u);
}

// p / 2147483647: to nearest (halves up) for p >= 0; (p + 2^30) / M
// truncated for p < 0.
inline int64_t ownD31(int64_t p)
{
    // 2^30 is half of the 2^31 that the shift below removes.
    const int64_t x = ownWrapAdd(p, int64_t(1) << 30);
    // The two signs do not mirror each other. p = 2147483647 gives x = 3221225471, x >> 31 = 1 and
    // the result 1; p = -2147483647 gives x = -1073741823, which the truncating division turns
    // into 0. The vector form ownVD31 follows the first branch alone.
    return p >= 0 ? ownWrapAdd(x, x >> 31) >> 31 : x / 2147483647;
}

// The same from a double t, through x = trunc(t + 2^30); the sign test is
// on t.
inline int64_t ownD31d(double t)
{
    // The offset is added in double and the fraction dropped afterwards, so the sum has already
    // been rounded to 53 bits when it becomes an integer.
    const int64_t x = ownCvttF64I64(t + 1073741824.0);
    return t >= 0 ? ownWrapAdd(x, x >> 31) >> 31 : x / 2147483647;
}

// floor((p + 2^31) / 4294967295) for p up to 4294967295^2.
inline uint64_t ownD32(uint64_t p)
{
    // The inner term is the quotient by 2^32, added back to correct for shifting instead of
    // dividing by 2^32 - 1. At the largest p, 4294967295 squared, it is 4294967294; the whole sum
    // stays below 2^64 and the result is 4294967295. A larger p could wrap.
    return (p + 2147483649ull + ((p + 2147483648ull) >> 32)) >> 32;
}

// Keeps the low 16 bits and does not limit: 32768 becomes -32768. It serves the formulas whose
// result fits when the alphas are in range, while ownSat16 serves sums that can pass the range in
// ordinary use.
inline int16_t ownLow16(int64_t v)
{
    return int16_t(uint16_t(uint64_t(v)));
}
// The 32-bit counterpart, which wraps too: 2147483648 becomes -2147483648.
inline int32_t ownLow32(int64_t v)
{
    return int32_t(uint32_t(uint64_t(v)));
}
// Limits where ownLow16 wraps: 32768 becomes 32767. The two are not interchangeable for
// out-of-range values.
inline int16_t ownSat16(int64_t v)
{
    return ownSat<int16_t>(v, -32768, 32767);
}
inline int32_t ownSat32(int64_t v)
{
    return ownSat<int32_t>(v, INT32_MIN, INT32_MAX);
}
// Only the upper end needs a limit, since the argument is unsigned. The sum has to be formed in 64
// bits by the caller, or the excess would be lost before it gets here.
inline uint32_t ownSatU32(uint64_t v)
{
    return uint32_t(std::min<uint64_t>(v, 0xFFFFFFFFu));
}

// ---- alpha images -----------------------------------------------------------------

template <AlphaOp O>
inline int16_t ownCompAlpha(int16_t a16, int16_t b16)
{
    // The complements need 32 bits: for a = -32768, na is 65535. As an example of over, a = b =
    // 16384 gives na = 16383 and a product that divides to 8192, so the result is 24576, three
    // quarters of full scale.
    const int32_t a = a16, b = b16, na = 32767 - a, nb = 32767 - b;
    if constexpr (O == AlphaOp::Over)
        return ownLow16(a + ownD15(ownMulAdd15(b, na)));
    else if constexpr (O == AlphaOp::In)
        return ownLow16(ownD15(ownMulAdd15(a, b)));
    else if constexpr (O == AlphaOp::Out)
        return ownLow16(ownD15(ownMulAdd15(a, nb)));
    else if constexpr (O == AlphaOp::Atop)
        return b16;
    else if constexpr (O == AlphaOp::Xor) {
        // The offset 16384 goes in with the inner product and the outer product is fused on top,
        // so there are two roundings to float. Regrouping the sum would change low bits, and
        // ownVCompAlpha16s repeats the same order.
        const float s = std::fma(float(a), float(nb), std::fma(float(na), float(b), 16384.0f));
        // s carries its rounding offset already, so it is truncated to an integer and goes
        // straight to ownD15.
        return ownLow16(ownD15(ownCvttF32I32(s)));
    } else
        return ownSat16(a + b);
}

template <AlphaOp O>
inline int32_t ownCompAlpha(int32_t a, int32_t b)
{
    // 64 bits hold the complements, up to 4294967295 for the most negative alpha, and their
    // products with a 32-bit value. Computed in 32 bits both would overflow.
    const int64_t na = 2147483647 - int64_t(a), nb = 2147483647 - int64_t(b);
    if constexpr (O == AlphaOp::Over)
        return ownLow32(a + ownD31(b * na));
    else if constexpr (O == AlphaOp::In)
        return ownLow32(ownD31(int64_t(a) * b));
    else if constexpr (O == AlphaOp::Out)
        return ownLow32(ownD31(a * nb));
    else if constexpr (O == AlphaOp::Atop)
        return b;
    else if constexpr (O == AlphaOp::Xor) {
        // The product with na is rounded to double first and the other one is fused into it; the
        // products are too long for 53 bits, so the order shows in the result.
        const double s = std::fma(double(a), double(nb), double(na) * double(b));
        const int64_t y = ownCvttF64I64(s + 1073741824.0);
        // The same division as in ownD31d, with the sign again taken from the sum before the
        // offset is added.
        return ownLow32(s >= 0 ? ownWrapAdd(y, y >> 31) >> 31 : y / 2147483647);
    } else
        return ownSat32(int64_t(a) + b);
}

template <AlphaOp O>
inline uint32_t ownCompAlpha(uint32_t a, uint32_t b)
{
    // The complement is taken in 32 bits and then widened, so ~a equals 4294967295 - a. Widening
    // first would set the upper 32 bits too.
    const uint64_t na = ~a, nb = ~b;
    // Over needs no limit: b * na divided by full scale is at most na, and a + na is 4294967295.
    if constexpr (O == AlphaOp::Over)
        return uint32_t(a + ownD32(b * na));
    else if constexpr (O == AlphaOp::In)
        return uint32_t(ownD32(uint64_t(a) * b));
    else if constexpr (O == AlphaOp::Out)
        return uint32_t(ownD32(a * nb));
    else if constexpr (O == AlphaOp::Atop)
        return b;
    else if constexpr (O == AlphaOp::Xor) {
        const double s = std::fma(double(a), double(nb), double(na) * double(b));
        // The factor is 1/4294967295 to double precision, so the sum is scaled in floating point
        // and converted, with no call of ownD32.
        return ownCvtF64U32(s * 0x1.00000001p-32);
    } else
        return ownSatU32(uint64_t(a) + b);
}

template <AlphaOp O>
inline float ownCompAlpha(float a, float b)
{
    // Over, out and xor are computed in double and rounded to float once at the end; in and plus
    // are plain float operations. Xor uses a + b(1 - 2a), which equals a(1 - b) + b(1 - a): for a
    // = 0.5 and b = 0.25 both give 0.5. Plus is not limited, so 0.75 and 0.5 give 1.25.
    if constexpr (O == AlphaOp::Over)
        return float(std::fma(1.0 - double(a), double(b), double(a)));
    else if constexpr (O == AlphaOp::In)
        return a * b;
    else if constexpr (O == AlphaOp::Out)
        return float(double(a) * (1.0 - double(b)));
    else if constexpr (O == AlphaOp::Atop)
        return b;
    else if constexpr (O == AlphaOp::Xor)
        return float(std::fma(1.0 - 2.0 * double(a), double(b), double(a)));
    else
        return a + b;
}

// ---- four channels with their own alpha, by code ------------------------------------

// p and q: the two source pixels; r receives all four channels.
template <int Code>
inline void ownCompPixel(const int16_t* p, const int16_t* q, int16_t* r)
{
    // S1 stands for 1/32767 and S2 for its square, each rounded to float. A term with one alpha
    // factor is scaled by S1, one with two alpha factors by S2.
    constexpr float K = 32767.0f, S1 = 0x1.0002p-15f, S2 = 0x1.0004p-30f;
    // Both alphas are read before anything is stored, and no later step reads p[3] or q[3] again.
    const int32_t a = p[3], b = q[3];
    const float fa = float(a), fb = float(b);
    const auto round = [](float x) { return ownCvtF32I32(x); };
    // Results are collected here and written to r in one go at the end, so r may be the same pixel
    // as p or q.
    int16_t out[4];
    for (int c = 0; c < 3; ++c) {
        const int32_t A = p[c], B = q[c];
        const float fA = float(A), fB = float(B);
        // Codes 0 to 5 take colours not yet multiplied by their alpha and so weight A by a and B
        // by b. Codes 6 to 11 are the same six operations, over, in, out, atop, xor and plus, on
        // premultiplied colours, where those factors drop out.
        if constexpr (Code == 0) {
            // t is the share of B that A leaves visible, still scaled by 32767. It is brought back
            // to one factor of full scale before the sum, because a * A has only one alpha factor;
            // the final S1 then serves both terms.
            const float t = (K - fa) * fb;
            out[c] = ownLow16(round(std::fma(t * S1, fB, fa * fA) * S1));
        } else if constexpr (Code == 1) {
            out[c] = ownLow16(round(((fb * fa) * S2) * fA));
        } else if constexpr (Code == 2) {
            out[c] = ownLow16(round((((K - fb) * fa) * S2) * fA));
        } else if constexpr (Code == 3) {
            // With a = 0 this leaves b * B / 32767, with a = 32767 it leaves b * A / 32767: the
            // first source shows only where the second has alpha.
            out[c] = ownLow16(round((fb * S2) * std::fma(K - fa, fB, fa * fA)));
        } else if constexpr (Code == 4) {
            const float u = (K - fb) * fa, v = (K - fa) * fb;
            out[c] = ownLow16(round(std::fma(u, fA, v * fB) * S2));
        } else if constexpr (Code == 5) {
            // Two opaque pixels can add up to twice the range: 30000 and 30000 give about 60000.
            // The limit is applied to the float, before the conversion, so that ownLow16 has
            // nothing left to cut.
            out[c] = ownLow16(round(std::clamp(std::fma(fb, fB, fa * fA) * S1, -32768.0f, 32767.0f)));
        } else if constexpr (Code == 6) {
            // A premultiplied sum can pass the range when a colour exceeds its alpha. A = B =
            // 30000 with a = 16384 gives 30000 + 15000, limited to 32767.
            out[c] = ownSat16(A + ownD15(ownMulAdd15(B, (32767 - a))));
        } else if constexpr (Code == 7) {
            out[c] = ownLow16(ownD15(ownMulAdd15(A, b)));
        } else if constexpr (Code == 8) {
            out[c] = ownLow16(ownD15(ownMulAdd15(A, (32767 - b))));
        } else if constexpr (Code == 9) {
            out[c] = ownSat16(round(std::fma(fb, fA, (K - fa) * fB) * S1));
        } else if constexpr (Code == 10) {
            out[c] = ownSat16(round(std::fma(K - fa, fB, (K - fb) * fA) * S1));
        } else {
            out[c] = ownSat16(A + B);
        }
    }
    // The alpha has its own chain, since its formula and its arithmetic can differ from those of
    // the colours. Codes 0 and 6 both mean a + b(1 - a), but code 0 forms the product in float and
    // code 6 in 32-bit integers, so their branches cannot be merged without changing low bits. The
    // same holds for codes 1 and 7, and 2 and 8.
    if constexpr (Code == 0) {
        const float t = (K - fa) * fb;
        out[3] = ownLow16(a + ownD15(ownCvttF32I32(t + 16384.0f)));
    } else if constexpr (Code == 1) {
        out[3] = ownLow16(ownD15(ownCvttF32I32(fb * fa + 16384.0f)));
    } else if constexpr (Code == 2) {
        out[3] = ownLow16(ownD15(ownCvttF32I32((K - fb) * fa + 16384.0f)));
    } else if constexpr (Code == 3 || Code == 9) {
        // Atop keeps the coverage of the second source, premultiplied or not.
        out[3] = int16_t(b);
    } else if constexpr (Code == 4) {
        const float u = (K - fb) * fa, v = (K - fa) * fb;
        out[3] = ownLow16(round((u + v) * S1));
    } else if constexpr (Code == 5 || Code == 11) {
        out[3] = ownSat16(a + b);
    } else if constexpr (Code == 6) {
        out[3] = ownLow16(a + ownD15(ownMulAdd15(b, (32767 - a))));
    } else if constexpr (Code == 7) {
        out[3] = ownLow16(ownD15(ownMulAdd15(a, b)));
    } else if constexpr (Code == 8) {
        out[3] = ownLow16(ownD15(ownMulAdd15(a, (32767 - b))));
    } else {
        // Only code 10 arrives here. It is the xor alpha of code 4 with one product fused, where
        // code 4 rounds both products before adding them.
        out[3] = ownLow16(round(std::fma(K - fa, fb, (K - fb) * fa) * S1));
    }
    std::memcpy(r, out, sizeof out);
}

template <int Code>
inline void ownCompPixel(const int32_t* p, const int32_t* q, int32_t* r)
{
    // The double counterparts of the 16s scale factors: S1 is close to 1/2147483647 and S2 to its
    // square. M is the same full scale as a 64-bit integer, for the codes that stay in integers.
    constexpr double K = 2147483647.0, S1 = 0x1.00000002p-31, S2 = 0x1.00000004p-62;
    constexpr int64_t M = 2147483647;
    const int32_t a = p[3], b = q[3];
    const double da = a, db = b;
    const auto round = [](double x) { return ownCvtF64I32(x); };
    // Brings a double into the int32_t range before the conversion, since two full-scale terms can
    // add up to twice that range.
    const auto limit = [](double x) { return std::clamp(x, -2147483648.0, 2147483647.0); };
    int32_t out[4];
    for (int c = 0; c < 3; ++c) {
        const int32_t A = p[c], B = q[c];
        const double dA = A, dB = B;
        if constexpr (Code == 0) {
            const double t = (K - da) * db;
            // The same steps as for 16s, in double. A 32-bit value fits a double exactly, but a
            // product of two has up to 62 bits, so the grouping and the fused term determine the
            // rounding.
            out[c] = round(std::fma(t * S1, dB, da * dA) * S1);
        } else if constexpr (Code == 1) {
            out[c] = round(((db * da) * S2) * dA);
        } else if constexpr (Code == 2) {
            out[c] = round((((K - db) * da) * S2) * dA);
        } else if constexpr (Code == 3) {
            out[c] = round((db * S2) * std::fma(K - da, dB, da * dA));
        } else if constexpr (Code == 4) {
            const double u = (K - db) * da, v = (K - da) * db;
            out[c] = round(std::fma(u, dA, v * dB) * S2);
        } else if constexpr (Code == 5) {
            out[c] = round(limit(std::fma(db, dB, da * dA) * S1));
        } else if constexpr (Code == 6) {
            // M is 64 bits wide, which makes the complement, the product and the sum with A 64-bit
            // as well; only ownSat32 narrows the result.
            out[c] = ownSat32(A + ownD31(B * (M - a)));
        } else if constexpr (Code == 7) {
            out[c] = ownLow32(ownD31(int64_t(A) * b));
        } else if constexpr (Code == 8) {
            out[c] = ownLow32(ownD31(A * (M - b)));
        } else if constexpr (Code == 9) {
            out[c] = round(std::fma(db, dA, (K - da) * dB) * S1);
        } else if constexpr (Code == 10) {
            out[c] = round(limit(std::fma(K - db, dA, (K - da) * dB) * S1));
        } else {
            out[c] = ownSat32(int64_t(A) + B);
        }
    }
    if constexpr (Code == 0) {
        // ownD31d gives a whole number, so the sum is formed in double without a fraction and then
        // converted.
        out[3] = round(da + double(ownD31d((K - da) * db)));
    } else if constexpr (Code == 1) {
        out[3] = ownLow32(ownD31d(db * da));
    } else if constexpr (Code == 2) {
        out[3] = ownLow32(ownD31d((K - db) * da));
    } else if constexpr (Code == 3 || Code == 9) {
        out[3] = b;
    } else if constexpr (Code == 4) {
        const double u = (K - db) * da, v = (K - da) * db;
        out[3] = round((u + v) * S1);
    } else if constexpr (Code == 5 || Code == 11) {
        out[3] = ownSat32(int64_t(a) + b);
    } else if constexpr (Code == 6) {
        out[3] = ownLow32(a + ownD31(b * (M - a)));
    } else if constexpr (Code == 7) {
        out[3] = ownLow32(ownD31(int64_t(a) * b));
    } else if constexpr (Code == 8) {
        out[3] = ownLow32(ownD31(a * (M - b)));
    } else {
        // Here the product with b is fused and the one with a is rounded first, the reverse of the
        // code 10 colours above.
        out[3] = round(std::fma(K - da, db, (K - db) * da) * S1);
    }
    std::memcpy(r, out, sizeof out);
}

template <int Code>
inline void ownCompPixel(const uint32_t* p, const uint32_t* q, uint32_t* r)
{
    constexpr double K = 4294967295.0, S1 = 0x1.00000001p-32, S2 = 0x1.00000002p-64;
    const uint32_t a = p[3], b = q[3];
    // The complements are exact in double, since every 32-bit value fits the 53-bit mantissa; ~a
    // and K - da are the same number.
    const double da = a, db = b, dna = double(~a), dnb = double(~b);
    const auto round = [](double x) { return ownCvtF64U32(x); };
    uint32_t out[4];
    for (int c = 0; c < 3; ++c) {
        const uint32_t A = p[c], B = q[c];
        const double dA = A, dB = B;
        if constexpr (Code == 0) {
            // db is scaled by S1 before it meets the complement of a, unlike the signed versions,
            // which scale the finished product. The results can differ in the last place.
            out[c] = round(std::fma(dna * (db * S1), dB, da * dA) * S1);
        } else if constexpr (Code == 1) {
            out[c] = round(((db * S2) * da) * dA);
        } else if constexpr (Code == 2) {
            out[c] = round(((dnb * S2) * da) * dA);
        } else if constexpr (Code == 3) {
            // Atop is written as two weighted terms with a single S2 at the end, where the signed
            // versions multiply b * S2 into the blended colour.
            const double v = (K - da) * db, w = db * da;
            out[c] = round(std::fma(w, dA, v * dB) * S2);
        } else if constexpr (Code == 4) {
            const double u = (K - db) * da, v = (K - da) * db;
            out[c] = round(std::fma(u, dA, v * dB) * S2);
        } else if constexpr (Code == 5) {
            out[c] = round(std::fma(db, dB, da * dA) * S1);
        } else if constexpr (Code == 6) {
            // B is widened before the multiplication and ~a is a 32-bit value, so the product has
            // the full 64 bits that ownD32 takes. The sum with A is 64-bit too and reaches
            // ownSatU32 unwrapped.
            out[c] = ownSatU32(A + ownD32(uint64_t(B) * ~a));
        } else if constexpr (Code == 7) {
            out[c] = uint32_t(ownD32(uint64_t(A) * b));
        } else if constexpr (Code == 8) {
            out[c] = uint32_t(ownD32(uint64_t(A) * ~b));
        } else if constexpr (Code == 9) {
            out[c] = round(std::fma(db, dA, (K - da) * dB) * S1);
        } else if constexpr (Code == 10) {
            out[c] = round(std::fma(K - db, dA, (K - da) * dB) * S1);
        } else {
            out[c] = ownSatU32(uint64_t(A) + B);
        }
    }
    if constexpr (Code == 0) {
        // No limit is needed: the divided product is at most ~a, so the sum is at most 4294967295.
        out[3] = uint32_t(a + ownD32(uint64_t(~a) * b));
    } else if constexpr (Code == 1 || Code == 7) {
        // For 32u the alphas of codes 1 and 7, and of 2 and 8, have one common integer form; the
        // signed types keep them apart.
        out[3] = uint32_t(ownD32(uint64_t(b) * a));
    } else if constexpr (Code == 2 || Code == 8) {
        out[3] = uint32_t(ownD32(uint64_t(~b) * a));
    } else if constexpr (Code == 3 || Code == 9) {
        out[3] = b;
    } else if constexpr (Code == 4) {
        const double u = (K - db) * da, v = (K - da) * db;
        out[3] = round((u + v) * S1);
    } else if constexpr (Code == 5 || Code == 11) {
        out[3] = ownSatU32(uint64_t(a) + b);
    } else if constexpr (Code == 6) {
        out[3] = uint32_t(a + ownD32(uint64_t(b) * ~a));
    } else {
        // Reached by code 10 alone; the product with a is fused, as in its colour formula.
        out[3] = round(std::fma(K - db, da, (K - da) * db) * S1);
    }
    std::memcpy(r, out, sizeof out);
}

template <int Code>
inline void ownCompPixel(const float* p, const float* q, float* r)
{
    const float a = p[3], b = q[3];
    const double da = a, db = b;
    float out[4];
    // Channel 3 takes the colour formula with A = a, B = b where it is the
    // same formula; the tables below give it beside the colours otherwise.
    for (int c = 0; c < 4; ++c) {
        // For c = 3 the alphas stand in for the colours, so codes 6, 7, 8, 10 and 11 need no
        // special case: code 6 gives a + b(1 - a), for instance.
        const float A = c < 3 ? p[c] : a, B = c < 3 ? q[c] : b;
        if constexpr (Code == 0) {
            // The weight is computed in double and rounded to float before it meets a colour.
            // Carrying the double further would change the last bit of some results.
            const float t = float((1.0 - da) * db);
            out[c] = c < 3 ? a * A + t * B : a + t;
        } else if constexpr (Code == 1) {
            const float s = b * a;
            out[c] = c < 3 ? s * A : s;
        } else if constexpr (Code == 2) {
            const float w = float((1.0 - db) * da);
            out[c] = c < 3 ? w * A : w;
        } else if constexpr (Code == 3) {
            const float s = float((1.0 - da) * db), t = b * a;
            out[c] = c < 3 ? std::fma(t, A, s * B) : b;
        } else if constexpr (Code == 4) {
            const float u = float((1.0 - db) * da), v = float((1.0 - da) * db);
            out[c] = c < 3 ? u * A + v * B : u + v;
        } else if constexpr (Code == 5) {
            out[c] = c < 3 ? std::fma(b, B, a * A) : a + b;
        } else if constexpr (Code == 6) {
            out[c] = float(std::fma(1.0 - da, double(B), double(A)));
        } else if constexpr (Code == 7) {
            out[c] = b * A;
        } else if constexpr (Code == 8) {
            out[c] = (1.0f - b) * A;
        } else if constexpr (Code == 9) {
            // The product b * A is rounded to float before it is widened and added, while the
            // product with B stays exact until the fused sum.
            out[c] = c < 3 ? float(std::fma(1.0 - da, double(B), double(b * A))) : b;
        } else if constexpr (Code == 10) {
            out[c] = std::fma(1.0f - a, B, (1.0f - b) * A);
        } else {
            // Float sums are not limited, neither the colours nor the alpha.
            out[c] = A + B;
        }
    }
    std::memcpy(r, out, sizeof out);
}

// ---- one channel with two constant alphas, by code ------------------------------------

// The quantities of one call formed from the two alphas before the first row.
struct AlphaConst16s {
    // Each code uses only its own few: c0 serves code 0, s1 to s3 codes 1 to 3, g and h code 4, fa
    // and fb the sums with plain alpha weights, and d and e the complements. They are plain
    // values, so a struct belongs to the one pair of alphas it was built from.
    float fa, fb, c0, s1, s2, s3, d, e, g, h;
    // The alphas as integers, for codes 6 to 8, which multiply in 32 bits.
    int32_t a, b;
    AlphaConst16s(int16_t a_, int16_t b_) : a(a_), b(b_)
    {
        constexpr float K = 0x1.0002p-15f, K2 = 0x1.0004p-30f;
        fa = float(a);
        fb = float(b);
        // 1 - a/32767 is fused, so it is rounded once. As K is not exactly 1/32767, a = 32767
        // leaves 2^-30 and not 0, and c0 is then a tiny value that vanishes in the final rounding
        // for ordinary samples.
        c0 = std::fma(-K, fa, 1.0f) * fb;
        s1 = (fa * K2) * fb;
        s2 = (fa * K2) * (32767.0f - fb);
        s3 = fb * K2;
        d = 32767.0f - fa;
        e = 32767.0f - fb;
        // g is the weight of A and h the weight of B in code 4, both still holding two factors of
        // full scale, which K2 removes in ownCompConst.
        g = e * fa;
        h = d * fb;
    }
};

template <int Code>
inline int16_t ownCompConst(int16_t A16, int16_t B16, const AlphaConst16s& k)
{
    // K removes one factor of full scale and K2 two. Codes 1 to 3 show neither below, because s1
    // to s3 already contain K2.
    constexpr float K = 0x1.0002p-15f, K2 = 0x1.0004p-30f;
    const int32_t A = A16, B = B16;
    const float fA = float(A), fB = float(B);
    const auto rint = [](float x) { return ownCvtF32I32(x); };
    // The formulas are those of ownCompPixel with constant alphas, but grouped around the
    // precomputed factors, so the last bit can differ between the two. For code 7, A = 20000 and b
    // = 16384 give the product 327680000, which divides to 10000.
    if constexpr (Code == 0)
        return ownLow16(rint(std::fma(fB, k.c0, fA * k.fa) * K));
    else if constexpr (Code == 1)
        return ownLow16(rint(k.s1 * fA));
    else if constexpr (Code == 2)
        return ownLow16(rint(k.s2 * fA));
    else if constexpr (Code == 3)
        return ownLow16(rint(k.s3 * std::fma(k.d, fB, fA * k.fa)));
    else if constexpr (Code == 4)
        return ownLow16(rint(std::fma(fB, k.h, k.g * fA) * K2));
    else if constexpr (Code == 5)
        return ownLow16(rint(std::clamp(std::fma(fB, k.fb, fA * k.fa) * K, -32768.0f, 32767.0f)));
    else if constexpr (Code == 6)
        return ownSat16(A + ownD15(ownMulAdd15(B, (32767 - k.a))));
    else if constexpr (Code == 7)
        return ownLow16(ownD15(ownMulAdd15(A, k.b)));
    else if constexpr (Code == 8)
        return ownLow16(ownD15(ownMulAdd15(A, (32767 - k.b))));
    else if constexpr (Code == 9)
        return ownSat16(rint(std::fma(fB, k.d, fA * k.fb) * K));
    else if constexpr (Code == 10)
        return ownLow16(rint(std::clamp(std::fma(fB, k.d, k.e * fA) * K, -32768.0f, 32767.0f)));
    else
        return ownSat16(A + B);
}

struct AlphaConst32s {
    double da, db, c0, s1, s2, s3, d, e, g, h;
    // Held in 64 bits so that M - a and the products with a sample are formed in 64 bits with no
    // casts at the place of use.
    int64_t a, b;
    AlphaConst32s(int32_t a_, int32_t b_) : a(a_), b(b_)
    {
        constexpr double L = 0x1.00000002p-31, L2 = 0x1.00000004p-62, M = 2147483647.0;
        da = double(a);
        db = double(b);
        // As for 16s, the complement of a full-scale alpha comes out as a tiny remainder, here
        // 2^-62, and not as 0.
        c0 = std::fma(-L, da, 1.0) * db;
        s1 = (da * L2) * db;
        s2 = (da * L2) * (M - db);
        s3 = db * L2;
        d = M - da;
        e = M - db;
        g = e * da;
        h = d * db;
    }
};

template <int Code>
inline int32_t ownCompConst(int32_t A, int32_t B, const AlphaConst32s& k)
{
    constexpr double L = 0x1.00000002p-31, L2 = 0x1.00000004p-62;
    constexpr int64_t M = 2147483647;
    const double dA = A, dB = B;
    const auto rint = [](double x) { return ownCvtF64I32(x); };
    // Needed by codes 5 and 10, whose weights can add up to more than full scale.
    const auto limit = [](double x) { return std::clamp(x, -2147483648.0, 2147483647.0); };
    // Codes 0 to 5, 9 and 10 run in double and depend on the written grouping; 6 to 8 and 11 are
    // integer formulas, which ownCompConstRow can also run in vectors with the same results.
    if constexpr (Code == 0)
        return rint(std::fma(dB, k.c0, dA * k.da) * L);
    else if constexpr (Code == 1)
        return rint(k.s1 * dA);
    else if constexpr (Code == 2)
        return rint(k.s2 * dA);
    else if constexpr (Code == 3)
        return rint(k.s3 * std::fma(k.d, dB, dA * k.da));
    else if constexpr (Code == 4)
        return rint(std::fma(dB, k.h, k.g * dA) * L2);
    else if constexpr (Code == 5)
        return rint(limit(std::fma(dB, k.db, dA * k.da) * L));
    else if constexpr (Code == 6)
        return ownSat32(A + ownD31(B * (M - k.a)));
    else if constexpr (Code == 7)
        return ownLow32(ownD31(A * k.b));
    else if constexpr (Code == 8)
        return ownLow32(ownD31(A * (M - k.b)));
    else if constexpr (Code == 9)
        return rint(std::fma(dB, k.d, dA * k.db) * L);
    else if constexpr (Code == 10)
        return rint(limit(std::fma(dB, k.d, k.e * dA) * L));
    else
        return ownSat32(int64_t(A) + B);
}

struct AlphaConst32u {
    double da, db, c0, s1, s2, s3, d, e, g, h;
    // Unsigned and 64 bits wide: U - a cannot go below 0, and a product with a sample stays below
    // 2^64.
    uint64_t a, b;
    AlphaConst32u(uint32_t a_, uint32_t b_) : a(a_), b(b_)
    {
        constexpr double L = 0x1.00000001p-32, L2 = 0x1.00000002p-64, U = 4294967295.0;
        da = double(a);
        db = double(b);
        // The complement is an exact subtraction scaled afterwards, so a full-scale alpha gives
        // exactly 0 here, unlike in the signed structs.
        c0 = ((U - da) * L) * db;
        s1 = (da * L2) * db;
        s2 = (da * L2) * (U - db);
        s3 = db * L2;
        d = U - da;
        e = U - db;
        g = e * da;
        h = d * db;
    }
};

template <int Code>
inline uint32_t ownCompConst(uint32_t A, uint32_t B, const AlphaConst32u& k)
{
    constexpr double L = 0x1.00000001p-32, L2 = 0x1.00000002p-64;
    constexpr uint64_t U = 4294967295u;
    const double dA = A, dB = B;
    const auto rint = [](double x) { return ownCvtF64U32(x); };
    // Codes 6 to 8 multiply a 32-bit sample by a 64-bit alpha or complement, which is within the
    // range ownD32 handles. Code 6 and code 11 can pass full scale and are limited after the
    // 64-bit sum.
    if constexpr (Code == 0)
        return rint(std::fma(dB, k.c0, dA * k.da) * L);
    else if constexpr (Code == 1)
        return rint(k.s1 * dA);
    else if constexpr (Code == 2)
        return rint(k.s2 * dA);
    else if constexpr (Code == 3)
        return rint(k.s3 * std::fma(k.d, dB, dA * k.da));
    else if constexpr (Code == 4)
        return rint(std::fma(dB, k.h, k.g * dA) * L2);
    else if constexpr (Code == 5)
        return rint(std::fma(dB, k.db, dA * k.da) * L);
    else if constexpr (Code == 6)
        return ownSatU32(A + ownD32(B * (U - k.a)));
    else if constexpr (Code == 7)
        return uint32_t(ownD32(A * k.b));
    else if constexpr (Code == 8)
        return uint32_t(ownD32(A * (U - k.b)));
    else if constexpr (Code == 9)
        return rint(std::fma(dB, k.d, dA * k.db) * L);
    else if constexpr (Code == 10)
        return rint(std::fma(dB, k.d, k.e * dA) * L);
    else
        return ownSatU32(uint64_t(A) + B);
}

struct AlphaConst32f {
    // ab is rounded to float once, here, and codes 1 and 3 multiply A by it. Using (A * a) * b
    // instead would round in another order.
    float a, b, ab;
    // The complements are kept in double, since 1 - a rounded to float would lose low bits for
    // small alphas.
    double na, nb;
    AlphaConst32f(float a_, float b_) : a(a_), b(b_), ab(a_ * b_), na(1.0 - double(a_)), nb(1.0 - double(b_)) {}
};

// Sums of two products in double are one fused multiply-add over the
// rounded first product.
template <int Code>
inline float ownCompConst(float A, float B, const AlphaConst32f& k)
{
    // Products of a sample and an alpha, such as B * k.b, are rounded to float before they are
    // widened. ownVCompConst32f does the same, so vector blocks and the scalar tail of a row
    // agree.
    if constexpr (Code == 0)
        return float(std::fma(double(B * k.b), k.na, double(A * k.a)));
    else if constexpr (Code == 1)
        return k.ab * A;
    else if constexpr (Code == 2)
        return float(double(A * k.a) * k.nb);
    else if constexpr (Code == 3)
        return float(std::fma(double(B * k.b), k.na, double(A * k.ab)));
    else if constexpr (Code == 4)
        return float(std::fma(double(B * k.b), k.na, double(A * k.a) * k.nb));
    else if constexpr (Code == 5)
        return std::fma(B, k.b, A * k.a);
    else if constexpr (Code == 6)
        return float(std::fma(double(B), k.na, double(A)));
    else if constexpr (Code == 7)
        return A * k.b;
    else if constexpr (Code == 8)
        return float(double(A) * k.nb);
    else if constexpr (Code == 9)
        return float(std::fma(double(B), k.na, double(A * k.b)));
    else if constexpr (Code == 10)
        return float(std::fma(double(B), k.na, double(A) * k.nb));
    else
        return A + B;
}

// ---- rows ------------------------------------------------------------------------------

#if defined(__AVX2__)

// x / 32767 of eight 32-bit lanes holding p + 16384.
inline __m256i ownV15(__m256i x)
{
    // The vector form of ownD15: same wrapping addition, same arithmetic shifts, so negative lanes
    // come out the same as well.
    return _mm256_srai_epi32(_mm256_add_epi32(x, _mm256_srai_epi32(x, 15)), 15);
}
inline __m256i ownV15MulAdd(__m256i x, __m256i y)
{
    return _mm256_add_epi32(_mm256_mullo_epi32(x, y), _mm256_set1_epi32(16384));
}

// f on the 16 int16 lanes of x and y through two sets of eight 32-bit
// lanes; the results stored as their low 16 bits (Saturate: limited to the
// 16-bit range).
template <bool Saturate, class F>
inline __m256i ownV16s(F f, __m256i x, __m256i y)
{
    const __m256i r0 =
        f(_mm256_cvtepi16_epi32(_mm256_castsi256_si128(x)), _mm256_cvtepi16_epi32(_mm256_castsi256_si128(y)));
    const __m256i r1 =
        f(_mm256_cvtepi16_epi32(_mm256_extracti128_si256(x, 1)), _mm256_cvtepi16_epi32(_mm256_extracti128_si256(y, 1)));
    __m256i p;
    if constexpr (Saturate) {
        // The pack works within each 128-bit half and leaves the quarters in the order r0 low, r1
        // low, r0 high, r1 high. It limits to -32768..32767 as ownSat16 does.
        p = _mm256_packs_epi32(r0, r1);
    } else {
        // The unsigned pack limits to 0..65535, so the upper halves are cleared first and it has
        // nothing to change. A lane of -5 becomes 0xFFFB and is stored as -5, as with ownLow16.
        const __m256i low = _mm256_set1_epi32(0xFFFF);
        p = _mm256_packus_epi32(_mm256_and_si256(r0, low), _mm256_and_si256(r1, low));
    }
    // Swaps the two middle quarters, which puts the 16 results back in the order of the inputs.
    return _mm256_permute4x64_epi64(p, 0xD8);
}

// f on the eight float lanes of x and y widened to double, rounded back.
template <class F>
inline __m256 ownV32fDouble(F f, __m256 x, __m256 y)
{
    const __m128 lo =
        _mm256_cvtpd_ps(f(_mm256_cvtps_pd(_mm256_castps256_ps128(x)), _mm256_cvtps_pd(_mm256_castps256_ps128(y))));
    const __m128 hi =
        _mm256_cvtpd_ps(f(_mm256_cvtps_pd(_mm256_extractf128_ps(x, 1)), _mm256_cvtps_pd(_mm256_extractf128_ps(y, 1))));
    return _mm256_insertf128_ps(_mm256_castps128_ps256(lo), hi, 1);
}

template <AlphaOp O>
inline __m256i ownVCompAlpha16s(__m256i x, __m256i y)
{
    // Atop must not be passed in: it has no branch of its own and would end in the last one, the
    // sum.
    const auto f = [](__m256i a, __m256i b) {
        const __m256i full = _mm256_set1_epi32(32767);
        const __m256i na = _mm256_sub_epi32(full, a), nb = _mm256_sub_epi32(full, b);
        if constexpr (O == AlphaOp::Over)
            return _mm256_add_epi32(a, ownV15(ownV15MulAdd(b, na)));
        else if constexpr (O == AlphaOp::In)
            return ownV15(ownV15MulAdd(a, b));
        else if constexpr (O == AlphaOp::Out)
            return ownV15(ownV15MulAdd(a, nb));
        else if constexpr (O == AlphaOp::Xor) {
            // The same nesting as the scalar xor, offset inside and a * nb fused last, so a row
            // gives the same values in its blocks and in its tail.
            const __m256 s = _mm256_fmadd_ps(_mm256_cvtepi32_ps(a), _mm256_cvtepi32_ps(nb),
                                             _mm256_fmadd_ps(_mm256_cvtepi32_ps(na), _mm256_cvtepi32_ps(b),
                                                             _mm256_set1_ps(16384.0f)));
            return ownV15(_mm256_cvttps_epi32(s));
        } else
            return _mm256_add_epi32(a, b);
    };
    // Only the sum is limited; the other operations keep their low 16 bits, as their scalar forms
    // do.
    return ownV16s<O == AlphaOp::Plus>(f, x, y);
}

template <AlphaOp O>
inline __m256 ownVCompAlpha32f(__m256 a, __m256 b)
{
    const __m256d one = _mm256_set1_pd(1.0);
    // Mirrors the float ownCompAlpha operation by operation, with doubles where that one uses
    // them; x + x is exact, so 1 - (x + x) equals 1 - 2a. Atop has no branch here either and would
    // come out as the sum.
    if constexpr (O == AlphaOp::Over)
        return ownV32fDouble([&](__m256d x, __m256d y) { return _mm256_fmadd_pd(_mm256_sub_pd(one, x), y, x); }, a, b);
    else if constexpr (O == AlphaOp::In)
        return _mm256_mul_ps(a, b);
    else if constexpr (O == AlphaOp::Out)
        return ownV32fDouble([&](__m256d x, __m256d y) { return _mm256_mul_pd(x, _mm256_sub_pd(one, y)); }, a, b);
    else if constexpr (O == AlphaOp::Xor)
        return ownV32fDouble(
            [&](__m256d x, __m256d y) { return _mm256_fmadd_pd(_mm256_sub_pd(one, _mm256_add_pd(x, x)), y, x); }, a, b);
    else
        return _mm256_add_ps(a, b);
}

#endif

#if defined(__AVX2__)
// ---- 32-bit integer lanes with 64-bit products -----------------------------------------

// The 64-bit products of the even and of the odd 32-bit lanes.
struct VWide64 {
    __m256i even, odd;
};
inline VWide64 ownVMulU64(__m256i x, __m256i y)
{
    // The multiply instruction reads only the low 32 bits of each 64-bit lane, so the odd lanes
    // are shifted down for a second multiplication. The operands count as unsigned, so signed
    // values have to be at least 0.
    return {_mm256_mul_epu32(x, y), _mm256_mul_epu32(_mm256_srli_epi64(x, 32), _mm256_srli_epi64(y, 32))};
}
// The low halves of the 64-bit results, back in lane order.
inline __m256i ownVJoin64(__m256i even, __m256i odd)
{
    // The odd results move up into the odd positions and the mask 0xAA takes exactly those from
    // them. Upper halves of the 64-bit results are dropped.
    return _mm256_blend_epi32(even, _mm256_slli_epi64(odd, 32), 0xAA);
}
// ownD32 of each 64-bit lane.
inline __m256i ownVD32(__m256i p)
{
    const __m256i t = _mm256_srli_epi64(_mm256_add_epi64(p, _mm256_set1_epi64x(2147483648ll)), 32);
    return _mm256_srli_epi64(_mm256_add_epi64(_mm256_add_epi64(p, _mm256_set1_epi64x(2147483649ll)), t), 32);
}
// ownD31 of each 64-bit lane holding a product of at least 0.
inline __m256i ownVD31(__m256i p)
{
    // The shifts below are logical, so a negative product would be read as a huge positive one.
    // Callers keep such blocks away.
    const __m256i x = _mm256_add_epi64(p, _mm256_set1_epi64x(1ll << 30));
    return _mm256_srli_epi64(_mm256_add_epi64(x, _mm256_srli_epi64(x, 31)), 31);
}
template <bool Signed>
inline __m256i ownVDiv(__m256i x, __m256i y)
{
    // The products are formed alike for both types; Signed chooses only the full scale they are
    // divided by, 2147483647 or 4294967295.
    const VWide64 p = ownVMulU64(x, y);
    return Signed ? ownVJoin64(ownVD31(p.even), ownVD31(p.odd)) : ownVJoin64(ownVD32(p.even), ownVD32(p.odd));
}
// x + y limited to the unsigned or signed 32-bit range.
inline __m256i ownVAddSatU32(__m256i x, __m256i y)
{
    // The inverted x is the room left up to full scale, and y is cut to it. For x = 4294967290 and
    // y = 10 the room is 5 and the sum 4294967295.
    return _mm256_add_epi32(x, _mm256_min_epu32(y, _mm256_xor_si256(x, _mm256_set1_epi32(-1))));
}
inline __m256i ownVAddSatS32(__m256i x, __m256i y)
{
    const __m256i s = _mm256_add_epi32(x, y);
    // The sum has overflowed exactly when its sign differs from the signs of both operands. The
    // shift spreads that sign bit over the lane to form the blend mask.
    const __m256i over = _mm256_srai_epi32(_mm256_and_si256(_mm256_xor_si256(x, s), _mm256_xor_si256(y, s)), 31);
    // An overflow goes in the direction of x, so the limit is INT32_MAX for x of at least 0 and,
    // through the all-ones sign mask, INT32_MIN below 0.
    const __m256i limit = _mm256_xor_si256(_mm256_srai_epi32(x, 31), _mm256_set1_epi32(INT32_MAX));
    return _mm256_blendv_epi8(s, limit, over);
}
inline bool ownVAnyNegative(__m256i x)
{
    return _mm256_movemask_ps(_mm256_castsi256_ps(x)) != 0;
}
#endif

// An alpha row of the wider types (atop, the copy, is the caller's).
template <AlphaOp O, class T>
inline void ownCompAlphaRow(const T* a, const T* b, T* d, int64_t w)
{
    // Counts the elements already finished; the vector loops and the last scalar loop all continue
    // from it.
    int64_t x = 0;
    // A destination that overlaps a source row other than in place is
    // composed one element at a time, first to last.
    const auto partly = [w, d](const T* s) { return s != d && s < d + w && d < s + w; };
    // Setting x to w hands the whole row to the next loop and leaves nothing for the others.
    // Otherwise x stays 0 and that loop does not run.
    if (partly(a) || partly(b))
        x = w;
    // Ascending order matters, because a result written here may be read as a source further on. A
    // vector block would load its 8 or 16 elements before storing any and so give other values.
    for (int64_t i = 0; i < x; ++i)
        d[i] = ownCompAlpha<O>(a[i], b[i]);
#if defined(__AVX2__)
    if constexpr (std::is_same_v<T, int16_t>) {
        for (; x + 16 <= w; x += 16)
            ownStore32(d + x, ownVCompAlpha16s<O>(ownLoad32(a + x), ownLoad32(b + x)));
    } else if constexpr (std::is_same_v<T, float>) {
        for (; x + 8 <= w; x += 8)
            _mm256_storeu_ps(d + x, ownVCompAlpha32f<O>(_mm256_loadu_ps(a + x), _mm256_loadu_ps(b + x)));
    } else if constexpr (O != AlphaOp::Xor) {
        // 32s and 32u; 32s blocks with a negative alpha (whose products
        // divide by truncation) go element by element.
        constexpr bool S = std::is_same_v<T, int32_t>;
        // All ones is 4294967295 for 32u, so full - a is the complement in both types.
        const __m256i full = _mm256_set1_epi32(S ? INT32_MAX : -1);
        for (; x + 8 <= w; x += 8) {
            const __m256i va = ownLoad32(a + x), vb = ownLoad32(b + x);
            __m256i r;
            if constexpr (O == AlphaOp::Plus) {
                r = S ? ownVAddSatS32(va, vb) : ownVAddSatU32(va, vb);
            } else {
                // The break leaves the vector loop for the rest of the row: this block and all
                // after it are done by the last loop. With both alphas at least 0 their
                // complements are too, as ownVD31 requires.
                if (S && ownVAnyNegative(_mm256_or_si256(va, vb)))
                    break;
                if constexpr (O == AlphaOp::Over)
                    r = _mm256_add_epi32(va, ownVDiv<S>(vb, _mm256_sub_epi32(full, va)));
                else if constexpr (O == AlphaOp::In)
                    r = ownVDiv<S>(va, vb);
                else
                    r = ownVDiv<S>(va, _mm256_sub_epi32(full, vb));
            }
            ownStore32(d + x, r);
        }
    }
#endif
    // Takes the remaining elements, which is the entire row for 32-bit xor, as that has no vector
    // form, and for builds without AVX2.
    for (; x < w; ++x)
        d[x] = ownCompAlpha<O>(a[x], b[x]);
}

#if defined(__AVX2__)
template <int Code>
inline __m256 ownVCompConst32f(__m256 A, __m256 B, const AlphaConst32f& k)
{
    const __m256 a = _mm256_set1_ps(k.a), b = _mm256_set1_ps(k.b), ab = _mm256_set1_ps(k.ab);
    // Four doubles per vector, so ownV32fDouble applies these to each half of the eight floats in
    // turn.
    const __m256d na = _mm256_set1_pd(k.na), nb = _mm256_set1_pd(k.nb);
    // The double forms: f(first, second) of the widened operands.
    const auto dbl = [](auto f, __m256 x, __m256 y) { return ownV32fDouble(f, x, y); };
    // In the lambdas p is the term with A and r the one with B, each already multiplied in float,
    // as in the scalar formulas. Codes 2 and 8 need one operand only and get A a second time,
    // which they ignore.
    if constexpr (Code == 0)
        return dbl([&](__m256d p, __m256d r) { return _mm256_fmadd_pd(r, na, p); }, _mm256_mul_ps(A, a),
                   _mm256_mul_ps(B, b));
    else if constexpr (Code == 1)
        return _mm256_mul_ps(ab, A);
    else if constexpr (Code == 2)
        return dbl([&](__m256d p, __m256d) { return _mm256_mul_pd(p, nb); }, _mm256_mul_ps(A, a), A);
    else if constexpr (Code == 3)
        return dbl([&](__m256d p, __m256d r) { return _mm256_fmadd_pd(r, na, p); }, _mm256_mul_ps(A, ab),
                   _mm256_mul_ps(B, b));
    else if constexpr (Code == 4)
        return dbl([&](__m256d p, __m256d r) { return _mm256_fmadd_pd(r, na, _mm256_mul_pd(p, nb)); },
                   _mm256_mul_ps(A, a), _mm256_mul_ps(B, b));
    else if constexpr (Code == 5)
        return _mm256_fmadd_ps(B, b, _mm256_mul_ps(A, a));
    else if constexpr (Code == 6)
        return dbl([&](__m256d p, __m256d r) { return _mm256_fmadd_pd(r, na, p); }, A, B);
    else if constexpr (Code == 7)
        return _mm256_mul_ps(A, b);
    else if constexpr (Code == 8)
        return dbl([&](__m256d p, __m256d) { return _mm256_mul_pd(p, nb); }, A, A);
    else if constexpr (Code == 9)
        return dbl([&](__m256d p, __m256d r) { return _mm256_fmadd_pd(r, na, p); }, _mm256_mul_ps(A, b), B);
    else if constexpr (Code == 10)
        return dbl([&](__m256d p, __m256d r) { return _mm256_fmadd_pd(r, na, _mm256_mul_pd(p, nb)); }, A, B);
    else
        return _mm256_add_ps(A, B);
}
#endif

// One row of a constant-alpha composition of the wider types. The integer
// codes of 16s and every code of 32f run in vectors; the rest sample by
// sample.
template <int Code, class T, class K>
inline void ownCompConstRow(const T* s1, const T* s2, T* d, int64_t w, const K& k)
{
    // In and out, codes 1, 2, 7 and 8, do not depend on the second source, so none of its samples
    // are loaded for them and 0 stands in where an argument is needed.
    constexpr bool readsB = Code != 1 && Code != 2 && Code != 7 && Code != 8;
    int64_t x = 0;
#if defined(__AVX2__)
    if constexpr (std::is_same_v<T, float>) {
        for (; x + 8 <= w; x += 8) {
            const __m256 A = _mm256_loadu_ps(s1 + x);
            const __m256 B = readsB ? _mm256_loadu_ps(s2 + x) : _mm256_setzero_ps();
            _mm256_storeu_ps(d + x, ownVCompConst32f<Code>(A, B, k));
        }
    } else if constexpr ((std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t>) &&
                         (Code == 11 || (Code >= 6 && Code <= 8))) {
        // Blocks of 32s with a negative sample or alpha go element by element.
        constexpr bool S = std::is_same_v<T, int32_t>;
        const int64_t full = S ? INT32_MAX : UINT32_MAX;
        // The single multiplier of codes 6 to 8, the complement of a, b itself or the complement
        // of b. Code 11 does not use it.
        const int64_t factor = Code == 6 ? full - int64_t(k.a) : Code == 7 ? int64_t(k.b) : full - int64_t(k.b);
        // For 32u the conversion keeps the bits, and the multiplication reads them as unsigned.
        // For 32s the value fits as long as the alpha is at least 0: an alpha of -1 would give the
        // complement 2147483648.
        const __m256i f = _mm256_set1_epi32(int32_t(factor));
        // Both alphas are tested, even the one a code does not use; the scalar loop gives the same
        // results, so this costs time only.
        const bool alphaNegative = S && (int64_t(k.a) < 0 || int64_t(k.b) < 0);
        for (; x + 8 <= w; x += 8) {
            const __m256i A = ownLoad32(s1 + x);
            __m256i r;
            // The sum has no product to divide, so samples of either sign stay in vectors.
            if constexpr (Code == 11) {
                const __m256i B = ownLoad32(s2 + x);
                r = S ? ownVAddSatS32(A, B) : ownVAddSatU32(A, B);
            } else if constexpr (Code == 6) {
                const __m256i B = ownLoad32(s2 + x);
                // Ends the vector loop, not just this block. With a negative alpha that happens at
                // the first block, with a negative sample at the block that holds it, and the last
                // loop does the rest.
                if (alphaNegative || (S && ownVAnyNegative(B)))
                    break;
                const __m256i q = ownVDiv<S>(B, f);
                r = S ? ownVAddSatS32(A, q) : ownVAddSatU32(A, q);
            } else {
                if (alphaNegative || (S && ownVAnyNegative(A)))
                    break;
                r = ownVDiv<S>(A, f);
            }
            ownStore32(d + x, r);
        }
    } else if constexpr (std::is_same_v<T, int16_t> && Code == 11) {
        for (; x + 16 <= w; x += 16)
            ownStore32(d + x, _mm256_adds_epi16(ownLoad32(s1 + x), ownLoad32(s2 + x)));
    } else if constexpr (std::is_same_v<T, int16_t> && Code >= 6 && Code <= 8) {
        // No sign test is needed for 16s, since ownV15 treats negative products just as ownD15
        // does.
        const __m256i f = _mm256_set1_epi32(Code == 6 ? 32767 - k.a : Code == 7 ? k.b : 32767 - k.b);
        for (; x + 16 <= w; x += 16) {
            const auto g = [&f](__m256i A, __m256i B) {
                if constexpr (Code == 6)
                    return _mm256_add_epi32(A, ownV15(ownV15MulAdd(B, f)));
                else
                    return ownV15(ownV15MulAdd(A, f));
            };
            const __m256i A = ownLoad32(s1 + x);
            // Code 6 is limited like its scalar form with ownSat16, codes 7 and 8 keep the low 16
            // bits. Those two get A in place of the second source, which leaves s2 unread.
            ownStore32(d + x, ownV16s<Code == 6>(g, A, Code == 6 ? ownLoad32(s2 + x) : A));
        }
    }
#endif
    // Finishes rows whose width is no multiple of the block, and does whole rows for integer codes
    // 0 to 5, 9 and 10.
    for (; x < w; ++x)
        d[x] = ownCompConst<Code>(s1[x], readsB ? s2[x] : T(0), k);
}
