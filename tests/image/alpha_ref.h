// Plain references of the alpha composition arithmetic, one element at a
// time, written from the formulas: integer divisions by their exact
// quotients where the rule is "to nearest", the shift-and-add sequences
// where the rule is the sequence itself, and the floating-point steps in
// their order with the fused sums fused.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <immintrin.h>

namespace alpharef {

// ---- helpers ------------------------------------------------------------------------

// n / d to nearest for an odd d (no halves).
inline uint64_t nearest(uint64_t n, uint64_t d)
{
    // Adds half a divisor before dividing, doubled so that it stays an integer. For d = 255, n =
    // 382 gives 1019 / 510 = 1 and n = 383 gives 1021 / 510 = 2. 2 * n + d must fit in 64 bits.
    return (2 * n + d) / (2 * d);
}

inline int32_t cvt(float x)
{
    return _mm_cvtss_si32(_mm_set_ss(x));
}
inline int32_t cvt(double x)
{
    return _mm_cvtsd_si32(_mm_set_sd(x));
}
// Drops the fraction toward zero whatever the rounding mode; callers add the half themselves.
inline int32_t trunc32(float x)
{
    return _mm_cvttss_si32(_mm_set_ss(x));
}
// The 64-bit result is needed because the sums passed in are undivided products of two 32-bit
// quantities.
inline int64_t trunc64(double x)
{
    return _mm_cvttsd_si64(_mm_set_sd(x));
}
// Converts through 64 bits, as values above 2147483647 do not fit a signed 32-bit result. The cast
// then keeps the low 32 bits without limiting.
inline uint32_t cvtu(double x)
{
    return uint32_t(_mm_cvtsd_si64(_mm_set_sd(x)));
}
template <class T>
T clampTo(int64_t v, int64_t lo, int64_t hi)
{
    // The limits apply while the value is still 64 bits wide; narrowing first would wrap it.
    return T(std::min(std::max(v, lo), hi));
}

// 8u: division by 255 with both sums limited to 65535.
inline uint32_t div255(uint32_t x)
{
    // The limits act like 16-bit saturating additions and keep the result at 255 or below. For
    // 130050 each step stays at 65535 and the result is 255; without them the shift could give a
    // value that wraps in 8 bits.
    x = std::min<uint32_t>(x, 65535);
    uint32_t t = std::min<uint32_t>(x + 128, 65535);
    t = std::min<uint32_t>(t + (t >> 8), 65535);
    return t >> 8;
}

// The two-alpha division of 8u, as the six steps of the constant-alpha rule.
inline uint32_t divV(uint32_t p)
{
    // Divides by 255 * 255 = 65025 through a division by 65536 and a correction. For p = 16581375
    // (255 cubed), lo is 767 and the first estimate r is 253.
    const uint32_t lo = p % 65536;
    uint32_t r = (p + 32768) / 65536;
    // From 128 on, 512 * r no longer fits in 16 bits, and the added one makes up for the 65536
    // lost in the wrap. In the example r becomes 254.
    if (r >= 128)
        r += 1;
    // The correction m is about 511 * r plus the top of lo, modulo 65536. In the example (512 *
    // 254 + 5) % 65536 = 64517, and less r it is 64263. The subtraction stops at zero.
    uint32_t m = (512 * r + lo / 128) % 65536;
    m = m >= r ? m - r : 0;
    // Flipping the top bit of lo adds the rounding half modulo 65536, and a carry out of 16 bits
    // raises the quotient. In the example 33535 + 64263 = 97798 carries, so r ends at 255.
    if ((lo ^ 32768) + m >= 65536)
        r += 1;
    return r;
}

// The two-alpha division of the last samples of an 8u constant-alpha row.
inline uint32_t divE8(uint32_t p)
{
    // Shorter than divV and not equal to it for each product: 32385 gives 1 here and 0 there. For
    // 16581375 both give 255.
    const uint32_t t = p + 32768;
    return (t + (t >> 7) - (t >> 16)) >> 16;
}

inline uint32_t d255seq(uint32_t v)
{
    // Unlike div255 nothing is limited, so the quotient can exceed 255 and callers cap it where a
    // sum may do so. 65025 gives (65153 + 254) >> 8 = 255.
    const uint32_t t = v + 128;
    return (t + (t >> 8)) >> 8;
}

// 16u: to nearest, limited to 65535.
inline uint32_t div65535(uint64_t x)
{
    // The limit matters for sums of two products, whose quotient can reach twice 65535.
    return uint32_t(std::min<uint64_t>(nearest(x, 65535), 65535));
}
inline uint64_t d65535seq(uint64_t v)
{
    // The 16-bit counterpart of d255seq, also without a limit. 65535 * 65535 gives t = 4294868993,
    // t >> 16 = 65534, and the final shift yields 65535.
    const uint64_t t = v + 32768;
    return (t + (t >> 16)) >> 16;
}
inline uint32_t divE16(uint64_t p)
{
    // The same steps as divE8 with the shifts doubled, apart from 7 becoming 15. The products of
    // three 16-bit values need the 64-bit arithmetic.
    const uint64_t t = p + 2147483648ull;
    return uint32_t((t + (t >> 15) - (t >> 32)) >> 32);
}

// ---- 8u, per-pixel alpha ----------------------------------------------------------

// code 0..11; A, B: the elements; a, b: the pixels' alphas.
inline uint8_t comp8(int code, uint32_t A, uint32_t a, uint32_t B, uint32_t b)
{
    // Complements are unsigned, so an alpha must not exceed 255 or they wrap to huge factors.
    const uint32_t na = 255 - a, nb = 255 - b;
    // The inner quotient may be as large as 65025, so it goes without the 8-bit limit of div255.
    const auto wide = [](uint32_t p) { return uint32_t(nearest(p, 255)); };
    switch (code) {
    // The second term has three factors and the first two, so it is divided by 255 once to bring
    // both to the same scale. The sum is then at most 255 * (a + na) = 65025.
    case 0: return uint8_t(div255(A * a + wide(B * b * na)));
    case 1: return uint8_t(divV(A * a * b));
    case 2: return uint8_t(divV(A * a * nb));
    case 3: return uint8_t(divV(A * a * b + B * b * na));
    case 4: return uint8_t(divV(A * a * nb + B * b * na));
    case 5: return uint8_t(div255(A * a + B * b));
    // Two full products make 130050. The limit inside div255 turns this into 255.
    case 6: return uint8_t(std::min<uint32_t>(255, A + div255(B * na)));
    case 7: return uint8_t(div255(A * b));
    case 8: return uint8_t(div255(A * nb));
    case 9: return uint8_t(div255(A * b + B * na));
    case 10: return uint8_t(div255(A * nb + B * na));
    default: return uint8_t(std::min<uint32_t>(255, A + B));
    }
}

// ---- 16u, per-pixel alpha ---------------------------------------------------------

inline uint16_t comp16(int code, uint32_t A, uint32_t a, uint32_t B, uint32_t b, bool plane)
{
    const uint32_t na = 65535 - a, nb = 65535 - b;
    // The scale is given as a bit pattern so that the float is fixed to its last bit; a
    // neighbouring value could move results at rounding boundaries.
    const float K = std::bit_cast<float>(0x2F800100u);
    const float fA = float(A), fa = float(a), fB = float(B), fb = float(b), fna = float(na), fnb = float(nb);
    // The limit comes after the conversion, because rounded float factors may carry the scaled
    // value slightly past 65535.
    const auto fin = [&](float s) { return clampTo<uint16_t>(cvt(s * K), 0, 65535); };
    // Each named product is rounded to float once and then reused. Regrouping the factors is equal
    // in algebra but not in the last bits, so the order is part of the rule.
    const float Q = fA * fa, P = fB * fb, R = fna * P;
    switch (code) {
    // The factor 65535 lifts the two-factor product Q to the scale of the three-factor R. The
    // multiplication and the sum share one rounding.
    case 0: return fin(std::fma(65535.0f, Q, R));
    // Planar and interleaved data multiply the same three factors in a different order, and the
    // results can differ by a rounding.
    case 1: return fin(plane ? Q * fb : fa * (fb * fA));
    case 2: return fin(plane ? Q * fnb : fa * (fnb * fA));
    case 3: return fin(std::fma(fb, Q, R));
    case 4: return fin(std::fma(Q, fnb, R));
    // From code 5 on the sums are exact 64-bit integers divided to nearest, so these codes carry
    // no float rounding.
    case 5: return uint16_t(div65535(uint64_t(A) * a + uint64_t(B) * b));
    case 6: return uint16_t(std::min<uint32_t>(65535, A + div65535(uint64_t(B) * na)));
    case 7: return uint16_t(div65535(uint64_t(A) * b));
    case 8: return uint16_t(div65535(uint64_t(A) * nb));
    case 9: return uint16_t(div65535(uint64_t(A) * b + uint64_t(B) * na));
    case 10: return uint16_t(div65535(uint64_t(A) * nb + uint64_t(B) * na));
    default: return uint16_t(std::min<uint32_t>(65535, A + B));
    }
}

// ---- 16s, 32s, 32u, 32f: alpha images -------------------------------------------------

inline int64_t D15(int64_t x)
{
    // Divides by 32767 with shifts; the caller has already added 16384. A product of 16383 arrives
    // as 32767 and gives 0, while 16384 arrives as 32768 and gives (32768 + 1) >> 15 = 1. Negative
    // values are shifted toward minus infinity.
    return (x + (x >> 15)) >> 15;
}
inline int16_t alpha16s(int op, int16_t a16, int16_t b16)
{
    // In 64 bits the complement of -32768, which is 65535, and its products cannot overflow.
    const int64_t a = a16, b = b16, na = 32767 - a, nb = 32767 - b;
    switch (op) {
    case 0: return int16_t(uint16_t(a + D15(b * na + 16384)));
    case 1: return int16_t(uint16_t(D15(a * b + 16384)));
    case 2: return int16_t(uint16_t(D15(a * nb + 16384)));
    case 3: return b16;
    case 4: {
        // A float has 24 significant bits, fewer than these products may need, so the order of the
        // two fused steps decides the low bits. The rounding half of 16384 is added inside the
        // inner one, which is why only truncation and D15 follow.
        const float s = std::fma(float(a), float(nb), std::fma(float(na), float(b), 16384.0f));
        return int16_t(uint16_t(D15(trunc32(s))));
    }
    // The plain sum saturates, while the other computed ops keep the low 16 bits of their result.
    default: return clampTo<int16_t>(a + b, -32768, 32767);
    }
}

inline int64_t D31(int64_t p)
{
    // Not a mirror image for negative products: the positive half is still added and the division
    // then truncates toward zero. p = -3221225471, which is -1.5 times the divisor, becomes
    // -2147483647 and gives -1.
    const int64_t x = p + 1073741824;
    return p >= 0 ? (x + (x >> 31)) >> 31 : x / 2147483647;
}
inline int32_t alpha32s(int op, int32_t a, int32_t b)
{
    const int64_t na = 2147483647 - int64_t(a), nb = 2147483647 - int64_t(b);
    switch (op) {
    case 0: return int32_t(uint32_t(uint64_t(a + D31(b * na))));
    case 1: return int32_t(D31(int64_t(a) * b));
    case 2: return int32_t(D31(a * nb));
    case 3: return b;
    case 4: {
        // One product is rounded to double and the other is fused into the sum. Products of 62
        // bits exceed the 53 of a double, so an integer sum could differ in the low bits.
        const double s = std::fma(double(a), double(nb), double(na) * double(b));
        const int64_t y = trunc64(s + 1073741824.0);
        // The branch follows the sign of s before the half was added, as D31 does with p.
        return int32_t(s >= 0 ? (y + (y >> 31)) >> 31 : y / 2147483647);
    }
    default: return clampTo<int32_t>(int64_t(a) + b, INT32_MIN, INT32_MAX);
    }
}

inline uint64_t D32(uint64_t p)
{
    // The constant is one more than half of 2^32, so 2147483647 already gives 4294967296 >> 32 =
    // 1. Full times full still fits: the sum ends at 2^64 - 2^31 and yields 4294967295.
    return (p + 2147483649ull + ((p + 2147483648ull) >> 32)) >> 32;
}
inline uint32_t alpha32u(int op, uint32_t a, uint32_t b)
{
    const uint64_t na = 4294967295u - a, nb = 4294967295u - b;
    switch (op) {
    case 0: return uint32_t(a + D32(b * na));
    case 1: return uint32_t(D32(uint64_t(a) * b));
    case 2: return uint32_t(D32(a * nb));
    case 3: return b;
    case 4: {
        // This op goes through double with one fused product, then scales and rounds, instead of
        // using D32.
        const double s = std::fma(double(a), double(nb), double(na) * double(b));
        return cvtu(s * 0x1.00000001p-32);
    }
    default: return uint32_t(std::min<uint64_t>(uint64_t(a) + b, 4294967295u));
    }
}

inline float alpha32f(int op, float a, float b)
{
    switch (op) {
    // The complement and the fused sum are formed in double and rounded to float once at the end.
    // Ops 1 and 5 stay in float.
    case 0: return float(std::fma(1.0 - double(a), double(b), double(a)));
    case 1: return a * b;
    case 2: return float(double(a) * (1.0 - double(b)));
    case 3: return b;
    // Expands a * (1 - b) + b * (1 - a) to (1 - 2a) * b + a, so a single fused step does it. With
    // a = b = 0.5 it gives 0.5.
    case 4: return float(std::fma(1.0 - 2.0 * double(a), double(b), double(a)));
    default: return a + b;
    }
}

// ---- 16s, 32s, 32u, 32f: four channels with their own alpha -----------------------------

// r[0..3] from pixels p and q, code 0..11.
inline void pixel16s(int code, const int16_t* p, const int16_t* q, int16_t* r)
{
    // S1 is 2^-15 * (1 + 2^-15), close to 1 / 32767, and S2 is 2^-30 * (1 + 2^-14), close to its
    // square. S1 removes one alpha factor and S2 two.
    const float K = 32767.0f, S1 = 0x1.0002p-15f, S2 = 0x1.0004p-30f;
    // Both alphas are read before anything is stored, and each colour is read before its result is
    // written, so r may be the same pixel as p or q.
    const int32_t a = p[3], b = q[3];
    const float fa = float(a), fb = float(b);
    // Low wraps to 16 bits and sat limits. Which of them a code uses is part of its rule: 65534
    // becomes -2 with the first and 32767 with the second.
    const auto low = [](int64_t v) { return int16_t(uint16_t(uint64_t(v))); };
    const auto sat = [](int64_t v) { return clampTo<int16_t>(v, -32768, 32767); };
    for (int c = 0; c < 3; ++c) {
        const int32_t A = p[c], B = q[c];
        const float fA = float(A), fB = float(B);
        float t, u, v;
        switch (code) {
        // Scaling t by S1 first brings (K - a) * b down to one alpha factor, so it can be added to
        // a * A and the sum scaled once more.
        case 0: t = (K - fa) * fb; r[c] = low(cvt(std::fma(t * S1, fB, fa * fA) * S1)); break;
        case 1: r[c] = low(cvt(((fb * fa) * S2) * fA)); break;
        case 2: r[c] = low(cvt((((K - fb) * fa) * S2) * fA)); break;
        case 3: r[c] = low(cvt((fb * S2) * std::fma(K - fa, fB, fa * fA))); break;
        case 4: u = (K - fb) * fa; v = (K - fa) * fb; r[c] = low(cvt(std::fma(u, fA, v * fB) * S2)); break;
        // Limited while still a float, because low would otherwise wrap a sum of two large
        // products.
        case 5: r[c] = low(cvt(std::min(std::max(std::fma(fb, fB, fa * fA) * S1, -32768.0f), 32767.0f))); break;
        case 6: r[c] = sat(A + D15(int64_t(B) * (32767 - a) + 16384)); break;
        case 7: r[c] = low(D15(int64_t(A) * b + 16384)); break;
        case 8: r[c] = low(D15(int64_t(A) * (32767 - b) + 16384)); break;
        case 9: r[c] = sat(cvt(std::fma(fb, fA, (K - fa) * fB) * S1)); break;
        case 10: r[c] = sat(cvt(std::fma(K - fa, fB, (K - fb) * fA) * S1)); break;
        default: r[c] = sat(A + B); break;
        }
    }
    // The alpha has no colour factor, so it needs its own formulas with one multiplication fewer.
    // Codes 3 and 9 simply pass on the second alpha.
    switch (code) {
    case 0: r[3] = low(a + D15(trunc32((K - fa) * fb + 16384.0f))); break;
    case 1: r[3] = low(D15(trunc32(fb * fa + 16384.0f))); break;
    case 2: r[3] = low(D15(trunc32((K - fb) * fa + 16384.0f))); break;
    case 3:
    case 9: r[3] = int16_t(b); break;
    case 4: r[3] = low(cvt(((K - fb) * fa + (K - fa) * fb) * S1)); break;
    case 5:
    case 11: r[3] = sat(a + b); break;
    case 6: r[3] = low(a + D15(int64_t(b) * (32767 - a) + 16384)); break;
    case 7: r[3] = low(D15(int64_t(a) * b + 16384)); break;
    case 8: r[3] = low(D15(int64_t(a) * (32767 - b) + 16384)); break;
    default: r[3] = low(cvt(std::fma(K - fa, fb, (K - fb) * fa) * S1)); break;
    }
}

inline int64_t D31t(double t)
{
    // D31 for a product already held in double: the half is added in double before truncating, and
    // the sign of t picks the branch.
    const int64_t x = trunc64(t + 1073741824.0);
    return t >= 0 ? (x + (x >> 31)) >> 31 : x / 2147483647;
}
inline void pixel32s(int code, const int32_t* p, const int32_t* q, int32_t* r)
{
    const double K = 2147483647.0, S1 = 0x1.00000002p-31, S2 = 0x1.00000004p-62;
    const int64_t M = 2147483647;
    const int32_t a = p[3], b = q[3];
    const double da = a, db = b;
    // Has to run before cvt, which turns a value too large for int32 into INT32_MIN instead of the
    // maximum. Codes 5 and 10 use it for the colours.
    const auto lim = [](double x) { return std::min(std::max(x, -2147483648.0), 2147483647.0); };
    const auto sat = [](int64_t v) { return clampTo<int32_t>(v, INT32_MIN, INT32_MAX); };
    for (int c = 0; c < 3; ++c) {
        const int64_t A = p[c], B = q[c];
        const double dA = double(A), dB = double(B);
        switch (code) {
        case 0: r[c] = cvt(std::fma(((K - da) * db) * S1, dB, da * dA) * S1); break;
        // The two alphas and the scale are combined first and the colour comes last, as in the 16s
        // form. Another order would round differently.
        case 1: r[c] = cvt(((db * da) * S2) * dA); break;
        case 2: r[c] = cvt((((K - db) * da) * S2) * dA); break;
        case 3: r[c] = cvt((db * S2) * std::fma(K - da, dB, da * dA)); break;
        case 4: r[c] = cvt(std::fma((K - db) * da, dA, ((K - da) * db) * dB) * S2); break;
        case 5: r[c] = cvt(lim(std::fma(db, dB, da * dA) * S1)); break;
        // Codes 6 to 8 work on exact 64-bit products. Code 6 saturates its sum, while 7 and 8 keep
        // the low 32 bits.
        case 6: r[c] = sat(A + D31(B * (M - a))); break;
        case 7: r[c] = int32_t(uint32_t(uint64_t(D31(A * b)))); break;
        case 8: r[c] = int32_t(uint32_t(uint64_t(D31(A * (M - b))))); break;
        case 9: r[c] = cvt(std::fma(db, dA, (K - da) * dB) * S1); break;
        case 10: r[c] = cvt(lim(std::fma(K - db, dA, (K - da) * dB) * S1)); break;
        default: r[c] = sat(A + B); break;
        }
    }
    switch (code) {
    // The quotient comes back as an integer and is added in double, where a sum of this size is
    // exact, so cvt has nothing to round.
    case 0: r[3] = cvt(da + double(D31t((K - da) * db))); break;
    case 1: r[3] = int32_t(D31t(db * da)); break;
    case 2: r[3] = int32_t(D31t((K - db) * da)); break;
    case 3:
    case 9: r[3] = b; break;
    case 4: r[3] = cvt(((K - db) * da + (K - da) * db) * S1); break;
    case 5:
    case 11: r[3] = sat(int64_t(a) + b); break;
    case 6: r[3] = int32_t(uint32_t(uint64_t(a + D31(b * (M - a))))); break;
    case 7: r[3] = int32_t(D31(int64_t(a) * b)); break;
    case 8: r[3] = int32_t(D31(a * (M - b))); break;
    default: r[3] = cvt(std::fma(K - da, db, (K - db) * da) * S1); break;
    }
}

inline void pixel32u(int code, const uint32_t* p, const uint32_t* q, uint32_t* r)
{
    // S1 is 2^-32 * (1 + 2^-32), close to 1 / 4294967295, and S2 is close to its square.
    const double K = 4294967295.0, S1 = 0x1.00000001p-32, S2 = 0x1.00000002p-64;
    const uint64_t U = 4294967295u;
    const uint32_t a = p[3], b = q[3];
    const double da = a, db = b;
    const auto sat = [](uint64_t v) { return uint32_t(std::min<uint64_t>(v, 4294967295u)); };
    for (int c = 0; c < 3; ++c) {
        const uint64_t A = p[c], B = q[c];
        const double dA = double(A), dB = double(B);
        switch (code) {
        // The complement is taken in integers and the second alpha is scaled before the
        // multiplication, a grouping that differs from the signed form.
        case 0: r[c] = cvtu(std::fma(double(U - a) * (db * S1), dB, da * dA) * S1); break;
        case 1: r[c] = cvtu(((db * S2) * da) * dA); break;
        case 2: r[c] = cvtu(((double(U - b) * S2) * da) * dA); break;
        case 3: r[c] = cvtu(std::fma(db * da, dA, ((K - da) * db) * dB) * S2); break;
        case 4: r[c] = cvtu(std::fma((K - db) * da, dA, ((K - da) * db) * dB) * S2); break;
        // There is no limit before the conversion here. cvtu converts to 64 bits and keeps the low
        // 32.
        case 5: r[c] = cvtu(std::fma(db, dB, da * dA) * S1); break;
        case 6: r[c] = sat(A + D32(B * (U - a))); break;
        case 7: r[c] = uint32_t(D32(A * b)); break;
        case 8: r[c] = uint32_t(D32(A * (U - b))); break;
        case 9: r[c] = cvtu(std::fma(db, dA, (K - da) * dB) * S1); break;
        case 10: r[c] = cvtu(std::fma(K - db, dA, (K - da) * dB) * S1); break;
        default: r[c] = sat(A + B); break;
        }
    }
    switch (code) {
    case 0: r[3] = uint32_t(a + D32((U - a) * b)); break;
    // The alphas of codes 1 and 7 agree because both reduce to a * b. Codes 2 and 8 likewise share
    // a * (1 - b). The colours differ, since 7 and 8 leave out the first alpha.
    case 1:
    case 7: r[3] = uint32_t(D32(uint64_t(b) * a)); break;
    case 2:
    case 8: r[3] = uint32_t(D32((U - b) * a)); break;
    case 3:
    case 9: r[3] = b; break;
    case 4: r[3] = cvtu(((K - db) * da + (K - da) * db) * S1); break;
    case 5:
    case 11: r[3] = sat(uint64_t(a) + b); break;
    case 6: r[3] = uint32_t(a + D32(uint64_t(b) * (U - a))); break;
    default: r[3] = cvtu(std::fma(K - db, da, (K - da) * db) * S1); break;
    }
}

inline void pixel32f(int code, const float* p, const float* q, float* r)
{
    const float a = p[3], b = q[3];
    // The alphas are widened so that the complement keeps small values: for a = 2^-30, 1 - a is 1
    // in float but less than 1 in double.
    const double da = a, db = b;
    for (int c = 0; c < 3; ++c) {
        const float A = p[c], B = q[c];
        float t, s, u, v;
        switch (code) {
        // The weight is formed in double and rounded to float before it meets the colour. Codes 3
        // and 5 use a fused sum, whereas 0 and 4 are written as two products and an addition.
        case 0: t = float((1.0 - da) * db); r[c] = a * A + t * B; break;
        case 1: r[c] = (b * a) * A; break;
        case 2: r[c] = float((1.0 - db) * da) * A; break;
        case 3: s = float((1.0 - da) * db); r[c] = std::fma(b * a, A, s * B); break;
        case 4: u = float((1.0 - db) * da); v = float((1.0 - da) * db); r[c] = u * A + v * B; break;
        case 5: r[c] = std::fma(b, B, a * A); break;
        case 6: r[c] = float(std::fma(1.0 - da, double(B), double(A))); break;
        case 7: r[c] = b * A; break;
        // This complement is taken in float, unlike that of code 2, and the alpha formula of code
        // 8 does the same.
        case 8: r[c] = (1.0f - b) * A; break;
        case 9: r[c] = float(std::fma(1.0 - da, double(B), double(b * A))); break;
        case 10: r[c] = std::fma(1.0f - a, B, (1.0f - b) * A); break;
        default: r[c] = A + B; break;
        }
    }
    switch (code) {
    case 0: r[3] = a + float((1.0 - da) * db); break;
    case 1:
    case 7: r[3] = b * a; break;
    case 2: r[3] = float((1.0 - db) * da); break;
    case 3:
    case 9: r[3] = b; break;
    case 4: r[3] = float((1.0 - db) * da) + float((1.0 - da) * db); break;
    case 5:
    case 11: r[3] = a + b; break;
    case 6: r[3] = float(std::fma(1.0 - da, db, da)); break;
    case 8: r[3] = (1.0f - b) * a; break;
    default: r[3] = std::fma(1.0f - a, b, (1.0f - b) * a); break;
    }
}

// ---- constant alphas ------------------------------------------------------------------

// 8u; tail: one of the last (samples mod 4) samples of a plain row.
inline uint8_t const8(int code, uint32_t A, uint32_t B, uint32_t a, uint32_t b, bool tail)
{
    const uint32_t na = 255 - a, nb = 255 - b;
    // These codes use the same shift-and-add division at each position, so tail has no effect on
    // them.
    if (code >= 6) {
        switch (code) {
        case 6: return uint8_t(std::min<uint32_t>(255, A + d255seq(B * na)));
        case 7: return uint8_t(d255seq(A * b));
        case 8: return uint8_t(d255seq(A * nb));
        // A and B are independent, so the sum can go past the range: four factors of 255 give
        // 130050, whose quotient of 510 is capped to 255.
        case 9: return uint8_t(std::min<uint32_t>(255, d255seq(A * b + B * na)));
        case 10: return uint8_t(std::min<uint32_t>(255, d255seq(A * nb + B * na)));
        default: return uint8_t(std::min<uint32_t>(255, A + B));
        }
    }
    // Only codes 1 to 4 call the chosen division. Code 0 makes its own choice for the inner
    // quotient, and code 5 is the same in blocks and tail.
    const auto div = tail ? divE8 : divV;
    switch (code) {
    case 0: {
        // The inner division by 255 is exact to nearest in the blocks and a shift sequence in the
        // tail. For 16516350 these give 64770 and 64769, which can move the final result by one.
        const uint32_t q = tail ? d255seq(B * (b * na)) : uint32_t(nearest(uint64_t(B) * b * na, 255));
        return uint8_t(d255seq(A * a + q));
    }
    case 1: return uint8_t(div(A * (a * b)));
    case 2: return uint8_t(div(A * (a * nb)));
    case 3: return uint8_t(div(A * (a * b) + B * (b * na)));
    case 4: return uint8_t(div(A * (a * nb) + B * (b * na)));
    default: return uint8_t(std::min<uint32_t>(255, d255seq(A * a + B * b)));
    }
}

// 16u; ac4: the factors of the four-channel rows.
inline uint16_t const16(int code, uint32_t A, uint32_t B, uint32_t a, uint32_t b, bool tail, bool ac4)
{
    // Kept in 64 bits so that products with the complements are 64-bit too; three 16-bit factors
    // need up to 48 bits.
    const uint64_t na = 65535 - a, nb = 65535 - b;
    const auto cap = [](uint64_t v) { return uint16_t(std::min<uint64_t>(v, 65535)); };
    // Codes 5 to 11 are settled here with exact integers. Neither tail nor ac4 changes them.
    switch (code) {
    case 6: return cap(A + div65535(uint64_t(B) * na));
    case 7: return uint16_t(div65535(uint64_t(A) * b));
    case 8: return uint16_t(div65535(uint64_t(A) * nb));
    case 9: return uint16_t(div65535(uint64_t(A) * b + B * na));
    case 10: return uint16_t(div65535(uint64_t(A) * nb + B * na));
    case 11: return cap(uint64_t(A) + B);
    case 5: return uint16_t(div65535(uint64_t(A) * a + uint64_t(B) * b));
    default: break;
    }
    // The tail stays in integers, while the block path below uses float factors. The same pixel
    // values can therefore give different results depending on the position in the row.
    if (tail) {
        switch (code) {
        case 0: return uint16_t(d65535seq(uint64_t(A) * a + d65535seq(B * (na * b))));
        case 1: return uint16_t(divE16(A * (uint64_t(a) * b)));
        case 2: return uint16_t(divE16(A * (a * nb)));
        case 3: return uint16_t(divE16(A * (uint64_t(a) * b) + B * (b * na)));
        default: return uint16_t(divE16(A * (a * nb) + B * (b * na)));
        }
    }
    // K1 scales by one alpha factor and K2 by two, so c1 and c2 become plain weights for the
    // samples. The bit patterns fix both floats exactly.
    const float K1 = std::bit_cast<float>(0x37800080u), K2 = std::bit_cast<float>(0x2F800100u);
    const float fa = float(a), fb = float(b), fna = float(na), fnb = float(nb);
    float c1 = 0, c2 = 0;
    switch (code) {
    case 0: c1 = fa * K1; c2 = float(na * b) * K2; break;
    case 1: c1 = (fa * K2) * fb; break;
    // With ac4 each multiplication rounds in float. Otherwise a * nb is an exact integer that is
    // rounded once on conversion, so the two weights can differ in the last bit.
    case 2: c1 = ac4 ? (fa * K2) * fnb : float(a * nb) * K2; break;
    case 3:
        if (ac4) {
            // The scaled second alpha is shared by both weights, so its rounding error is common
            // to them.
            const float s = fb * K2;
            c1 = s * fa;
            c2 = s * fna;
        } else {
            c1 = float(uint64_t(a) * b) * K2;
            c2 = float(b * na) * K2;
        }
        break;
    default:
        if (ac4) {
            c1 = (fa * K2) * fnb;
            // The scale is applied to the second alpha first and the complement comes last, which
            // is not the grouping used for c1.
            c2 = fna * (K2 * fb);
        } else {
            c1 = float(a * nb) * K2;
            c2 = float(b * na) * K2;
        }
        break;
    }
    // Codes 1 and 2 have no second term. For the others c2 * B is rounded first and c1 * A is
    // fused into the sum, so swapping the terms could change the result.
    const float v = code == 1 || code == 2 ? c1 * float(A) : std::fma(c1, float(A), c2 * float(B));
    return clampTo<uint16_t>(cvt(v), 0, 65535);
}

inline int16_t const16s(int code, int16_t A16, int16_t B16, int16_t a16, int16_t b16)
{
    const float K = 0x1.0002p-15f, K2 = 0x1.0004p-30f;
    const int64_t A = A16, B = B16, a = a16, b = b16;
    const float fA = float(A), fB = float(B), fa = float(a), fb = float(b);
    const auto low = [](int64_t v) { return int16_t(uint16_t(uint64_t(v))); };
    const auto sat = [](int64_t v) { return clampTo<int16_t>(v, -32768, 32767); };
    // Applied in float for codes 5 and 10, because low would wrap: with both samples and both
    // alphas at 32767, code 5 reaches about 65534, which would become -2.
    const auto lim = [](float x) { return std::min(std::max(x, -32768.0f), 32767.0f); };
    switch (code) {
    // The fused step forms 1 - a / 32767 directly, so the second term carries one alpha factor
    // like the first and a single scale by K finishes both.
    case 0: return low(cvt(std::fma(fB, std::fma(-K, fa, 1.0f) * fb, fA * fa) * K));
    case 1: return low(cvt(((fa * K2) * fb) * fA));
    case 2: return low(cvt(((fa * K2) * (32767.0f - fb)) * fA));
    case 3: return low(cvt((fb * K2) * std::fma(32767.0f - fa, fB, fA * fa)));
    case 4: return low(cvt(std::fma(fB, (32767.0f - fa) * fb, ((32767.0f - fb) * fa) * fA) * K2));
    case 5: return low(cvt(lim(std::fma(fB, fb, fA * fa) * K)));
    case 6: return sat(A + D15(B * (32767 - a) + 16384));
    case 7: return low(D15(A * b + 16384));
    case 8: return low(D15(A * (32767 - b) + 16384));
    // Here the result is converted first and then saturated as an integer, where code 10 limits
    // the float before converting.
    case 9: return sat(cvt(std::fma(fB, 32767.0f - fa, fA * fb) * K));
    case 10: return low(cvt(lim(std::fma(fB, 32767.0f - fa, (32767.0f - fb) * fA) * K)));
    default: return sat(A + B);
    }
}

inline int32_t const32s(int code, int32_t A32, int32_t B32, int32_t a32, int32_t b32)
{
    const double L = 0x1.00000002p-31, L2 = 0x1.00000004p-62, M = 2147483647.0;
    const int64_t A = A32, B = B32, a = a32, b = b32, Mi = 2147483647;
    const double dA = double(A), dB = double(B), da = double(a), db = double(b);
    // Needed before cvt, since an overflowing conversion yields INT32_MIN even for a large
    // positive sum.
    const auto lim = [](double x) { return std::min(std::max(x, -2147483648.0), 2147483647.0); };
    const auto sat = [](int64_t v) { return clampTo<int32_t>(v, INT32_MIN, INT32_MAX); };
    switch (code) {
    case 0: return cvt(std::fma(dB, std::fma(-L, da, 1.0) * db, dA * da) * L);
    case 1: return cvt(((da * L2) * db) * dA);
    case 2: return cvt(((da * L2) * (M - db)) * dA);
    case 3: return cvt((db * L2) * std::fma(M - da, dB, dA * da));
    case 4: return cvt(std::fma(dB, (M - da) * db, ((M - db) * da) * dA) * L2);
    case 5: return cvt(lim(std::fma(dB, db, dA * da) * L));
    case 6: return sat(A + D31(B * (Mi - a)));
    case 7: return int32_t(uint32_t(uint64_t(D31(A * b))));
    // A negative b makes the complement larger than 2147483647, so the quotient may leave int32.
    // The casts keep its low 32 bits.
    case 8: return int32_t(uint32_t(uint64_t(D31(A * (Mi - b)))));
    case 9: return cvt(std::fma(dB, M - da, dA * db) * L);
    case 10: return cvt(lim(std::fma(dB, M - da, (M - db) * dA) * L));
    default: return sat(A + B);
    }
}

inline uint32_t const32u(int code, uint32_t A32, uint32_t B32, uint32_t a32, uint32_t b32)
{
    const double L = 0x1.00000001p-32, L2 = 0x1.00000002p-64, U = 4294967295.0;
    const uint64_t A = A32, B = B32, a = a32, b = b32, Ui = 4294967295u;
    const double dA = double(A), dB = double(B), da = double(a), db = double(b);
    const auto sat = [](uint64_t v) { return uint32_t(std::min<uint64_t>(v, 4294967295u)); };
    switch (code) {
    // The complement is scaled by a separate multiplication, not by the fused step of the signed
    // form, so it is rounded at two points.
    case 0: return cvtu(std::fma(dB, ((U - da) * L) * db, dA * da) * L);
    case 1: return cvtu(((da * L2) * db) * dA);
    case 2: return cvtu(((da * L2) * (U - db)) * dA);
    case 3: return cvtu((db * L2) * std::fma(U - da, dB, dA * da));
    case 4: return cvtu(std::fma(dB, (U - da) * db, ((U - db) * da) * dA) * L2);
    case 5: return cvtu(std::fma(dB, db, dA * da) * L);
    // Saturated because A and the weighted B are independent: with a = 0 and both samples full the
    // sum is twice the maximum.
    case 6: return sat(A + D32(B * (Ui - a)));
    case 7: return uint32_t(D32(A * b));
    case 8: return uint32_t(D32(A * (Ui - b)));
    case 9: return cvtu(std::fma(dB, U - da, dA * db) * L);
    case 10: return cvtu(std::fma(dB, U - da, (U - db) * dA) * L);
    default: return sat(A + B);
    }
}

// The double sums of two products are taken as one fused multiply-add over
// the first product rounded to double (the choice the composition makes).
inline float const32f(int code, float A, float B, float a, float b)
{
    const double na = 1.0 - double(a), nb = 1.0 - double(b);
    switch (code) {
    // B * b and A * a are rounded to float before they are widened. Only the complement and the
    // sum work in double.
    case 0: return float(std::fma(double(B * b), na, double(A * a)));
    case 1: return (a * b) * A;
    case 2: return float(double(A * a) * nb);
    case 3: return float(std::fma(double(B * b), na, double(A * (a * b))));
    case 4: return float(std::fma(double(B * b), na, double(A * a) * nb));
    // This sum stays in float throughout, with A * a rounded first and B * b fused. Nothing limits
    // it to 1.
    case 5: return std::fma(B, b, A * a);
    case 6: return float(std::fma(double(B), na, double(A)));
    case 7: return A * b;
    case 8: return float(double(A) * nb);
    case 9: return float(std::fma(double(B), na, double(A * b)));
    case 10: return float(std::fma(double(B), na, double(A) * nb));
    default: return A + B;
    }
}

// ---- premultiplication and colour keys ---------------------------------------------------

inline uint8_t premul8(uint32_t x, uint32_t p)
{
    // Exact to nearest: 200 with alpha 128 is 25600 / 255 = 100.39 and gives 100. With both
    // arguments at most 255 the result cannot exceed 255.
    return uint8_t(nearest(uint64_t(x) * p, 255));
}
inline uint16_t premul16(uint32_t x, uint32_t p)
{
    return uint16_t(nearest(uint64_t(x) * p, 65535));
}

// One channel of a non-key pixel of the colour-key composition, code 0..5.
inline uint8_t keyComp(int code, uint32_t A, uint32_t B, uint32_t a1, uint32_t a2)
{
    // E is close to 1 / 65025 and F to 1 / 255, so E removes two alpha factors and F one.
    const float E = 0x1.020304p-16f, F = 0x1.010102p-8f;
    const float fA = float(A), fB = float(B), f1 = float(a1), f2 = float(a2);
    switch (code) {
    // The one code done in integers. Its inner quotient is that of const8 outside the tail, but
    // the final division is the limited div255.
    case 0: return uint8_t(div255(a1 * A + uint32_t(nearest(uint64_t(B) * ((255 - a1) * a2), 255))));
    case 1: return uint8_t(cvt(((f1 * E) * f2) * fA));
    case 2: return uint8_t(cvt(((f1 * E) * (255.0f - f2)) * fA));
    case 3: return uint8_t(cvt(std::fma(255.0f - f1, fB, fA * f1) * (f2 * E)));
    case 4: return uint8_t(cvt(std::fma((255.0f - f1) * f2, fB, ((255.0f - f2) * f1) * fA) * E));
    // Two full products come to about 510 after scaling, so the limit has to precede the narrowing
    // to 8 bits.
    default: return uint8_t(std::min(cvt(std::fma(f2, fB, fA * f1) * F), 255));
    }
}

} // namespace alpharef
