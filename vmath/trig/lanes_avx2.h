// AVX2 forms of the lane methods the compiler does not vectorise by itself
// (table reads by computed index, and the floor of the middle cosine): eight
// floats or four doubles at a time, with exactly the operations of the scalar
// lane methods in lanes_32f.h and lanes_64f.h, so both give the same bits.
// The scalar forms stay the portable path and serve the last lanes of a
// block; the tests compare the two through every length.
#pragma once

#include "vmath/frame/driver.h"
#include "vmath/frame/fpbits.h"
#include "vmath/frame/lanes.h"
#include "vmath/trig/lanes_tan64.h"

#include <bit>

#if defined(__AVX2__) && defined(__FMA__)
// Defined only when both AVX2 and FMA are enabled, since the vector code needs fused multiply-adds
// to match std::fma bit for bit. The two-argument ownVmLargePath at the end depends on it as well.
#define ZYL_TRIG_AVX2 1
#include <immintrin.h>

namespace vmavx {

inline __m256i c32(uint32_t v) { return _mm256_set1_epi32(int32_t(v)); }
// Two overloads with different meanings: an unsigned argument is a bit pattern, a float argument
// is a value. The u suffix on a mask therefore matters; a plain int literal would be ambiguous
// between them.
inline __m256 cf(uint32_t bits) { return _mm256_castsi256_ps(c32(bits)); }
inline __m256 cf(float v) { return _mm256_set1_ps(v); }
inline __m256d cd(double v) { return _mm256_set1_pd(v); }
inline __m256i c64(uint64_t v) { return _mm256_set1_epi64x(int64_t(v)); }
inline __m256 xorSign(__m256 x, __m256i bits) { return _mm256_castsi256_ps(_mm256_xor_si256(_mm256_castps_si256(x), bits)); }
inline __m256d xorSign(__m256d x, __m256i bits)
{
    return _mm256_castsi256_pd(_mm256_xor_si256(_mm256_castpd_si256(x), bits));
}
inline __m256 fabs8(__m256 x) { return _mm256_and_ps(x, cf(0x7FFFFFFFu)); }
inline __m256d fabs4(__m256d x) { return _mm256_castsi256_pd(_mm256_and_si256(_mm256_castpd_si256(x), c64(0x7FFFFFFFFFFFFFFFull))); }
inline __m256 fma(__m256 a, __m256 b, __m256 c) { return _mm256_fmadd_ps(a, b, c); }
inline __m256d fma(__m256d a, __m256d b, __m256d c) { return _mm256_fmadd_pd(a, b, c); }
// Flips the sign bit as the scalar unary minus does, so fma(neg(a), b, c) equals std::fma(-a, b,
// c) even for signed zeros. Computing 0 - a instead would turn +0 into +0 rather than -0.
inline __m256 neg(__m256 a) { return _mm256_xor_ps(a, cf(0x80000000u)); }
inline __m256d neg(__m256d a) { return _mm256_xor_pd(a, cd(-0.0)); }

// Eight rows of four 32-bit values (16-byte rows at a stride of `stride` values),
// transposed into four vectors of one field each: whole-row loads cost less
// than one gather per field.
inline void loadRows4(const float* base, int stride, __m256i rowIdx, __m256& f0, __m256& f1, __m256& f2, __m256& f3)
{
    // The row numbers go through memory because each one forms a scalar address; the aligned store
    // needs the 32-byte alignment.
    alignas(32) int32_t id[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(id), rowIdx);
    // Row i shares a register with row i + 4, because the unpacks and shuffles below stay within
    // 128-bit halves. With this pairing the fields come out in lane order 0 to 7 without a final
    // cross-half permute.
    const auto row = [&](int a, int b) {
        return _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(base + ptrdiff_t(stride) * id[a])),
                                    _mm_loadu_ps(base + ptrdiff_t(stride) * id[b]), 1);
    };
    const __m256 r04 = row(0, 4), r15 = row(1, 5), r26 = row(2, 6), r37 = row(3, 7);
    const __m256 t0 = _mm256_unpacklo_ps(r04, r15), t1 = _mm256_unpackhi_ps(r04, r15);
    const __m256 t2 = _mm256_unpacklo_ps(r26, r37), t3 = _mm256_unpackhi_ps(r26, r37);
    // In the low half t0 holds f0 of rows 0 and 1, then f1 of rows 0 and 1; t2 holds the same for
    // rows 2 and 3. Selector 0x44 joins the two lower pairs into f0 of rows 0 to 3, and 0xEE joins
    // the upper pairs into f1.
    f0 = _mm256_shuffle_ps(t0, t2, 0x44);
    f1 = _mm256_shuffle_ps(t0, t2, 0xEE);
    f2 = _mm256_shuffle_ps(t1, t3, 0x44);
    f3 = _mm256_shuffle_ps(t1, t3, 0xEE);
}

// ---- single precision: reduction by turns -----------------------------------------------------

struct Turn8 {
    // Index of the nearest of 256 points per turn, 0 to 255. The angle left over is rHi + rLo in
    // radians, at most about pi/256 in magnitude.
    __m256i k;
    __m256 rHi, rLo;
};

// Multiplies the 24-bit significand by a 96-bit table window chosen by the exponent, and keeps 64
// bits of the turn fraction in F0 and F1. Three floats take up those bits, the top one is rounded
// to 1/256 of a turn, and the rest is scaled by 2 pi as a pair. The sign of x is built into the
// floats, so a negative x gives the negated index modulo 256 and a negated remainder.
inline Turn8 largeReduce(__m256 x)
{
    const __m256i X = _mm256_castps_si256(x);
    const __m256i sg = _mm256_and_si256(X, c32(0x80000000u));
    const __m256i e = _mm256_and_si256(_mm256_srli_epi32(X, 23), c32(0xFF));
    __m256 v0, v1, v2, v3;
    // The exponent field runs from 0 to 255, so infinities and NaNs read row 255 like any other
    // lane. The fourth value of each row is loaded but not used.
    loadRows4(reinterpret_cast<const float*>(&VmTwoOverPiWindowTable[0][0]), 4, e, v0, v1, v2, v3);
    const __m256i w0 = _mm256_castps_si256(v0), w1 = _mm256_castps_si256(v1), w2 = _mm256_castps_si256(v2);
    const __m256i lo16 = c32(0xFFFF);
    const __m256i a0 = _mm256_srli_epi32(w0, 16), a1 = _mm256_and_si256(w0, lo16);
    const __m256i a2 = _mm256_srli_epi32(w1, 16), a3 = _mm256_and_si256(w1, lo16);
    const __m256i a4 = _mm256_srli_epi32(w2, 16), a5 = _mm256_and_si256(w2, lo16);
    // Splitting the significand into 8 and 16 bits against 16-bit window digits keeps each partial
    // product within 32 bits, which is all that mullo returns.
    const __m256i mh = _mm256_or_si256(c32(0x80), _mm256_and_si256(_mm256_srli_epi32(X, 16), c32(0x7F)));
    const __m256i ml = _mm256_and_si256(X, lo16);
    const auto mul = [](__m256i a, __m256i b) { return _mm256_mullo_epi32(a, b); };
    const auto add = [](__m256i a, __m256i b) { return _mm256_add_epi32(a, b); };
    const __m256i mla4 = mul(ml, a4), mla3 = mul(ml, a3), mla2 = mul(ml, a2), mla1 = mul(ml, a1);
    // s32, s48 and s64 are column sums, each passing its upper half on as the carry of the next.
    // The mh terms stay below 2^24 and the others below 2^16, so no column overflows.
    const __m256i s32 = add(add(_mm256_srli_epi32(mul(mh, a5), 16), _mm256_srli_epi32(mla4, 16)),
                            add(_mm256_and_si256(mla3, lo16), mul(mh, a4)));
    const __m256i s48 = add(add(_mm256_srli_epi32(s32, 16), _mm256_and_si256(mla2, lo16)),
                            add(_mm256_srli_epi32(mla3, 16), mul(mh, a3)));
    const __m256i s64 = add(add(_mm256_srli_epi32(s48, 16), _mm256_srli_epi32(mla2, 16)),
                            add(_mm256_and_si256(mla1, lo16), mul(mh, a2)));
    // The product a0 * mh is left out because it adds whole turns only. For the same reason top is
    // cut to 16 bits, and a carry out of F0 may wrap.
    const __m256i top = add(add(mul(a0, ml), mul(a1, mh)), _mm256_srli_epi32(mla1, 16));
    const __m256i F0 = add(_mm256_slli_epi32(_mm256_and_si256(top, lo16), 16), s64);
    const __m256i F1 = _mm256_or_si256(_mm256_slli_epi32(_mm256_and_si256(s48, lo16), 16), _mm256_and_si256(s32, lo16));
    const __m256 v = _mm256_castsi256_ps(_mm256_or_si256(_mm256_or_si256(sg, c32(0x3F800000u)), _mm256_srli_epi32(F0, 9)));
    // 49152 is 1.5 * 2^15, where a float's last bit is worth 1/256, so the addition rounds v to
    // 1/256 and leaves the index in the low 8 bits. For a fraction of 0.25, v is 1.25, which is
    // 320 steps, and 320 & 255 = 64, a quarter turn.
    const __m256 sh = _mm256_add_ps(cf(49152.0f), v);
    const __m256 q = _mm256_sub_ps(sh, cf(49152.0f));
    const __m256 rem = _mm256_sub_ps(v, q);
    const __m256i k = _mm256_and_si256(_mm256_castps_si256(sh), c32(0xFF));
    const __m256i e46 = _mm256_or_si256(sg, c32(0x34000000u));
    // Bits 24 to 46 of the fraction are placed under an exponent of 2^-23, and subtracting the
    // bare power of two removes the implicit leading one. The sign is in both operands, so the
    // difference carries it too.
    const __m256 mid = _mm256_sub_ps(
        _mm256_castsi256_ps(_mm256_or_si256(
            e46, _mm256_or_si256(_mm256_and_si256(_mm256_slli_epi32(F0, 14), c32(0x007FC000u)), _mm256_srli_epi32(F1, 18)))),
        _mm256_castsi256_ps(e46));
    const __m256i e64 = _mm256_or_si256(sg, c32(0x28800000u));
    const __m256 low = _mm256_sub_ps(
        _mm256_castsi256_ps(_mm256_or_si256(e64, _mm256_and_si256(_mm256_slli_epi32(F1, 5), c32(0x007FFFE0u)))),
        _mm256_castsi256_ps(e64));
    const __m256 hi = _mm256_add_ps(rem, mid);
    // The part of mid that rounding hi lost, plus the last 18 bits. The order of operations
    // matters: a compiler allowed to reassociate would cancel it to zero.
    const __m256 lo = _mm256_add_ps(_mm256_add_ps(mid, _mm256_sub_ps(rem, hi)), low);
    const __m256 P = cf(0x40C90FDBu), p = cf(0xB43BBD2Eu);
    const __m256 rHi = _mm256_mul_ps(hi, P);
    // The fused subtract yields the exact rounding error of P * hi. P is 2 pi as a float and p is
    // what that float misses, a negative amount.
    __m256 c = _mm256_fmsub_ps(P, hi, rHi);
    c = fma(p, hi, c);
    const __m256 rLo = fma(P, lo, c);
    // |x| <= 2^-20 (by the bits, so NaNs are not small).
    const __m256i small = _mm256_cmpgt_epi32(c32(0x35800001u), _mm256_and_si256(X, c32(0x7FFFFFFFu)));
    // Tiny lanes return x itself with index 0 and no low part, because their leading bits would be
    // lost in the fixed-point fraction. The integer compare is a strict greater-than, hence the
    // bound one above the bits of 2^-20.
    return {_mm256_andnot_si256(small, k), _mm256_blendv_ps(rHi, x, _mm256_castsi256_ps(small)),
            _mm256_andnot_ps(_mm256_castsi256_ps(small), rLo)};
}

// Evaluates f cos r + f' sin r at a table point, where f is fH + fL and f' is g0 + g1. T2 is the
// head f + f' r; E1 and E2 recover what rounding lost in its two steps, and the remaining small
// terms are summed apart and added last. The operation order is that of the scalar lane method and
// must stay so for equal bits.
inline __m256 turnEval(__m256i row, __m256 rHi, __m256 rLo)
{
    __m256 g0, fH, fL, g1;
    loadRows4(&VmCosTurnTable[0].derivLow, 4, row, g0, fH, fL, g1);
    const __m256 R = rHi;
    const __m256 A = _mm256_add_ps(g0, g1);
    // The slope of the result at R, f' - f R, by which the low part of the angle is multiplied.
    const __m256 B = fma(neg(fH), R, A);
    __m256 L = fma(B, rLo, fL);
    const __m256 r2 = _mm256_mul_ps(R, R);
    const __m256 Pc = _mm256_mul_ps(fma(cf(0x3D2AAA7Cu), r2, cf(-0.5f)), r2);
    L = fma(fH, Pc, L);
    const __m256 T1 = fma(g1, R, fH);
    const __m256 E1 = fma(g1, R, _mm256_sub_ps(fH, T1));
    const __m256 T2 = fma(g0, R, T1);
    const __m256 E2 = fma(g0, R, _mm256_sub_ps(T1, T2));
    const __m256 E = _mm256_add_ps(E2, E1);
    const __m256 Ps = _mm256_mul_ps(_mm256_mul_ps(fma(cf(0x3C08885Cu), r2, cf(0xBE2AAAABu)), r2), R);
    const __m256 M = fma(Ps, B, E);
    return _mm256_add_ps(T2, _mm256_add_ps(L, M));
}

inline __m256 largeCos(__m256 x)
{
    const Turn8 t = largeReduce(x);
    return turnEval(t.k, t.rHi, t.rLo);
}
// Uses the cosine table a quarter turn back: 64 of 256 steps. Index 10 becomes -54, which the mask
// turns into 202. The sign needs no separate handling because the reduction already carries it.
inline __m256 largeSin(__m256 x)
{
    const Turn8 t = largeReduce(x);
    return turnEval(_mm256_and_si256(_mm256_sub_epi32(t.k, c32(64)), c32(0xFF)), t.rHi, t.rLo);
}

// ---- single precision: the tangent's large path ---------------------------------------------

struct TanRow8 {
    // One table row per lane, used as poleWeight / (pole - r) + c0 + c1 r + c2 r^2 + c3 r^3 + c4
    // r^4. The pole position, c0 and c1 are each split in two so that the leading part can be
    // summed with its error tracked.
    __m256 poleHi, poleLo, poleWeight, c0Hi, c0Lo, c1Pow2, c1Rest, c2, c3, c4;
};
inline TanRow8 tanRow(__m256i k)
{
    const float* t = &VmTanRowTable[0][0];
    // The tangent repeats every half turn, so 128 of the 256 steps per turn identify the row;
    // indices 3 and 131 read the same one.
    const __m256i j = _mm256_and_si256(k, c32(127));
    TanRow8 w;
    __m256 pad0, pad1;
    loadRows4(t, 12, j, w.poleHi, w.poleLo, w.poleWeight, w.c0Hi);
    loadRows4(t + 4, 12, j, w.c0Lo, w.c1Pow2, w.c1Rest, w.c2);
    // Rows are 12 floats wide with ten in use, and the last two are loaded only because loadRows4
    // takes four at a time.
    loadRows4(t + 8, 12, j, w.c3, w.c4, pad0, pad1);
    return w;
}
// Leaves 12 of the 24 significant bits, so the product of two such values is exact in a float.
inline __m256 trunc12(__m256 x) { return _mm256_and_ps(x, cf(0xFFFFF000u)); }

// A24 keeps the remainder as a pair; A21 folds it.
template <bool Pair>
inline __m256 tanLarge(__m256 x)
{
    // The tangent is odd, so the work is done on |x| and the sign is put back by the final xor.
    const __m256i sx = _mm256_and_si256(_mm256_castps_si256(x), c32(0x80000000u));
    const Turn8 t = largeReduce(fabs8(x));
    const __m256 r = Pair ? t.rHi : _mm256_add_ps(t.rHi, t.rLo);
    const TanRow8 w = tanRow(t.k);
    const __m256 d = _mm256_sub_ps(w.poleHi, r);
    // The distance to the pole becomes dHi + dLo: a 12-bit head, and a tail that gathers the bits
    // cut off, the rounding error of the subtraction and the low part of the pole.
    const __m256 dHi = trunc12(d);
    __m256 dLo;
    if (Pair)
        dLo = _mm256_add_ps(_mm256_sub_ps(_mm256_sub_ps(_mm256_sub_ps(w.poleHi, d), r), t.rLo),
                            _mm256_add_ps(_mm256_sub_ps(d, dHi), w.poleLo));
    else
        dLo = _mm256_add_ps(_mm256_sub_ps(_mm256_sub_ps(w.poleHi, d), r), _mm256_add_ps(_mm256_sub_ps(d, dHi), w.poleLo));
    // R and dHi have 12 bits each, so R * dHi is exact and e is the true residual 1 - R * dHi.
    // Without the truncation, R could not serve as the exact head of the reciprocal.
    const __m256 R = trunc12(_mm256_div_ps(cf(1.0f), dHi));
    const __m256 e = fma(neg(R), dHi, cf(1.0f));
    __m256 Ri;
    // Both branches form R (1 + e)(1 + e^2), which approaches 1 / dHi. They round differently, so
    // each has to keep its own sequence to match the scalar form.
    if (Pair) {
        const __m256 u = fma(R, e, R);
        Ri = fma(_mm256_mul_ps(e, e), u, u);
    } else {
        Ri = _mm256_mul_ps(fma(e, R, R), fma(e, e, cf(1.0f)));
    }
    const __m256 q = _mm256_mul_ps(dLo, Ri);
    // With q = dLo / dHi, the reciprocal of dHi + dLo is about (1 - q + q^2) / dHi. Taking R away
    // leaves Ri * (q^2 - q + e), so R + Rlo is the reciprocal in two pieces.
    const __m256 Rlo = _mm256_mul_ps(Ri, fma(q, q, neg(_mm256_sub_ps(q, e))));
    const __m256 S = fma(w.c1Pow2, r, w.c0Hi);
    __m256 Serr = fma(w.c1Pow2, r, _mm256_sub_ps(w.c0Hi, S));
    Serr = fma(w.poleWeight, Rlo, Serr);
    // H adds the pole term to the linear part and Herr keeps what that addition rounds away. Next
    // to a pole this term dominates the result, so its head must stay the exact product with R.
    const __m256 H = fma(w.poleWeight, R, S);
    const __m256 Herr = _mm256_add_ps(_mm256_fmsub_ps(w.poleWeight, R, H), S);
    const __m256 z = _mm256_mul_ps(r, r);
    const __m256 P = fma(z, fma(r, w.c4, w.c3), fma(r, w.c2, w.c1Rest));
    __m256 L;
    if (Pair) {
        // The low part of the angle enters here, times the slope c1. In the folded form r already
        // contains it, and adding it again would count it twice.
        L = fma(t.rLo, _mm256_add_ps(w.c1Pow2, w.c1Rest), _mm256_add_ps(Serr, Herr));
        L = _mm256_add_ps(L, w.c0Lo);
    } else {
        L = _mm256_add_ps(_mm256_add_ps(Serr, Herr), w.c0Lo);
    }
    L = fma(r, P, L);
    return xorSign(_mm256_add_ps(H, L), sx);
}

// The cheapest form: the same row and polynomial, but with a single rounded distance to the pole.
// The step fma(e, W, W) corrects the division by its residual, and no other error terms are kept.
inline __m256 tanLargeFast(__m256 x)
{
    const __m256i sx = _mm256_and_si256(_mm256_castps_si256(x), c32(0x80000000u));
    const Turn8 t = largeReduce(fabs8(x));
    const __m256 r = _mm256_add_ps(t.rHi, t.rLo);
    const TanRow8 w = tanRow(t.k);
    const __m256 D = _mm256_sub_ps(w.poleHi, r);
    const __m256 R = _mm256_div_ps(cf(1.0f), D);
    const __m256 e = fma(neg(R), D, cf(1.0f));
    const __m256 W = _mm256_mul_ps(R, w.poleWeight);
    const __m256 pole = fma(e, W, W);
    const __m256 z = _mm256_mul_ps(r, r);
    const __m256 P = fma(z, fma(r, w.c4, w.c3), fma(r, w.c2, w.c1Rest));
    __m256 S = fma(r, w.c1Pow2, w.c0Hi);
    S = fma(r, P, S);
    return xorSign(_mm256_add_ps(S, pole), sx);
}

// ---- single precision: quarter turns of large arguments (in double) ---------------------------

// r and the low bits of n for four floats widened to double.
inline void quarterLarge(__m128 a, __m256d& r, __m128i& n)
{
    const __m256d d = _mm256_cvtps_pd(a);
    const __m256d m = _mm256_max_pd(d, cd(8388608.0)); // a NaN gives 2^23
    // One table row serves eight consecutive exponents, starting at 2^23, whose biased exponent is
    // 1046. For 2^40 the field is 1063, and 17 >> 3 selects row 2. The argument must not be
    // negative, since the maximum above would send it to row 0 whatever its size.
    __m256i j = _mm256_srli_epi64(_mm256_sub_epi64(_mm256_srli_epi64(_mm256_castpd_si256(m), 52), c64(1046)), 3);
    // Finite floats reach at most row 13, as 2^127 gives 104 >> 3. Infinity has exponent field
    // 2047 and would give 125, so the clamp keeps the table read in bounds.
    j = _mm256_blendv_epi8(j, c64(15), _mm256_cmpgt_epi64(j, c64(15)));
    // The first 16 entries are the high parts and the next 16 the low parts of the same rows.
    const __m256d hi = vgather(VmTwoOverPiRows, VmL4(j)).v;
    const __m256d lo = vgather(VmTwoOverPiRows + 16, VmL4(j)).v;
    const __m256d p = _mm256_mul_pd(d, hi);
    __m256d e = _mm256_fmsub_pd(d, hi, p);
    e = fma(d, lo, e);
    // Adding 1.5 * 2^52 rounds p to an integer and leaves that integer in the low bits of the sum,
    // in two's complement.
    const __m256d t = _mm256_add_pd(p, cd(6755399441055744.0));
    const __m256d nn = _mm256_sub_pd(t, cd(6755399441055744.0));
    // p - nn is taken before e is added, so the small correction is not rounded away against the
    // large product. The result is in quarter turns, and the next line scales it by pi/2.
    const __m256d f = _mm256_add_pd(_mm256_sub_pd(p, nn), e);
    r = _mm256_mul_pd(f, cd(ownVmConstD(0x3FF921FB54442D18ull)));
    // Low halves of the four 64-bit patterns.
    const __m256i tb = _mm256_castpd_si256(t);
    n = _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(tb, _mm256_setr_epi32(0, 2, 4, 6, 0, 0, 0, 0)));
}

// ---- double precision: the path by sixteenths of pi -----------------------------------------

// The three tables of sixteenths side by side, one 32-byte row per entry
// (sine, cosine, low parts, padding), so that four lanes read their entries by
// four row loads and a transpose instead of three gathers.
struct Pi16Rows {
    // The alignment is required by the aligned loads in pi16Entries. A row is exactly 32 bytes, so
    // aligning the array aligns every row.
    alignas(32) double v[16][4];
};
// Built at compile time from the tables the scalar method reads, so the two forms cannot drift
// apart. The fourth column stays zero.
inline constexpr Pi16Rows kPi16Rows = [] {
    Pi16Rows r{};
    for (int i = 0; i < 16; ++i) {
        r.v[i][0] = VmSinPi16Table[i];
        r.v[i][1] = VmCosPi16Table[i];
        r.v[i][2] = std::bit_cast<double>(VmPi16LowTable[i]);
    }
    return r;
}();

// The indices must already be reduced to 0 to 15, as no masking happens here; pi16SinCos does it
// with the low four bits of its quotient.
inline void pi16Entries(__m256i i, __m256d& Si, __m256d& Ci, __m256i& low)
{
    const __m128i lo = _mm256_castsi256_si128(i), hi = _mm256_extracti128_si256(i, 1);
    const double* r0 = kPi16Rows.v[_mm_cvtsi128_si64(lo)];
    const double* r1 = kPi16Rows.v[_mm_extract_epi64(lo, 1)];
    const double* r2 = kPi16Rows.v[_mm_cvtsi128_si64(hi)];
    const double* r3 = kPi16Rows.v[_mm_extract_epi64(hi, 1)];
    const __m256d a = _mm256_load_pd(r0), b = _mm256_load_pd(r1), c = _mm256_load_pd(r2), d = _mm256_load_pd(r3);
    const __m256d ab0 = _mm256_unpacklo_pd(a, b), ab1 = _mm256_unpackhi_pd(a, b);
    const __m256d cd0 = _mm256_unpacklo_pd(c, d), cd1 = _mm256_unpackhi_pd(c, d);
    Si = _mm256_permute2f128_pd(ab0, cd0, 0x20);
    Ci = _mm256_permute2f128_pd(ab1, cd1, 0x20);
    low = _mm256_castpd_si256(_mm256_permute2f128_pd(ab0, cd0, 0x31));
}

// Rounds 16 x / pi to an integer k and takes k pi/16 away in three steps. It then combines the
// table's sine and cosine of (k mod 16) pi/16 with those of the remainder r. Each result is a head
// plus one sum of corrections, so the head is rounded only once more.
inline void pi16SinCos(__m256d x, __m256d& Ys, __m256d& Yc)
{
    const __m256d Q1 = cd(ownVmConstD(0x3FC921FB54442D18ull)), Q2 = cd(ownVmConstD(0x3C61A62633000000ull)),
                  Q3 = cd(ownVmConstD(0x3A645C06E0E68948ull));
    const __m256d t = fma(x, cd(ownVmConstD(0x40145F306DC9C883ull)), cd(6755399441055744.0));
    const __m256d k = _mm256_sub_pd(t, cd(6755399441055744.0));
    const __m256i tb = _mm256_castpd_si256(t);
    const __m256i i = _mm256_and_si256(tb, c64(15));
    // Bit 4 of k counts half turns, each of which negates both results. For k = -3 the low bits
    // are 11101: the index is 13 and the bit is set, and 13 pi/16 less pi is -3 pi/16 as needed.
    const __m256i flip = _mm256_slli_epi64(_mm256_and_si256(_mm256_srli_epi64(tb, 4), c64(1)), 63);
    const __m256d nk = neg(k);
    const __m256d y1 = fma(nk, Q1, x);
    const __m256d y2 = fma(nk, Q2, y1);
    const __m256d r = fma(nk, Q3, y2);
    // Collects the rounding errors of the second and third reduction steps, so the reduced angle
    // is r + rl.
    const __m256d rl = _mm256_sub_pd(fma(nk, Q2, _mm256_sub_pd(y1, y2)), fma(k, Q3, _mm256_sub_pd(r, y2)));
    __m256d Si, Ci;
    __m256i low;
    pi16Entries(i, Si, Ci, low);
    // One 64-bit word packs both low parts. Its upper half is the top of the cosine's, its lower
    // half the top of the sine's, moved up by the shift below. Read as a whole, the sine bits
    // disturb only the last 32 mantissa bits of Cl, a relative change below 2^-20 in what is
    // already a correction.
    const __m256d Cl = _mm256_castsi256_pd(low);
    const __m256d Sl = _mm256_castsi256_pd(_mm256_slli_epi64(low, 32));
    const __m256d z = _mm256_mul_pd(r, r);
    const __m256d pc = fma(fma(fma(cd(ownVmConstD(0x3EF9FFD7D9D749BCull)), z, cd(ownVmConstD(0xBF56C16C075D73F8ull))), z,
                               cd(ownVmConstD(0x3FA555555554E8D6ull))),
                           z, cd(ownVmConstD(0xBFDFFFFFFFFFFFFCull)));
    const __m256d ps = fma(fma(fma(cd(ownVmConstD(0x3EC71C97D22A73DDull)), z, cd(ownVmConstD(0xBF2A01A00ED01EDEull))), z,
                               cd(ownVmConstD(0x3F8111111110E99Dull))),
                           z, cd(ownVmConstD(0xBFC5555555555555ull)));
    const __m256d hs = fma(Ci, r, Si);
    const __m256d hc = fma(neg(Si), r, Ci);
    // The rounding error of hs plus the low part of the cosine times r. ec is the counterpart for
    // hc and is subtracted, because the cosine's linear term is negative.
    __m256d es = fma(Ci, r, neg(_mm256_sub_pd(hs, Si)));
    es = fma(Cl, r, es);
    __m256d ec = fma(Si, r, neg(_mm256_sub_pd(Ci, hc)));
    ec = fma(Sl, r, ec);
    // Moves the sine by the leftover angle rl, using the cosine hc as its slope; lc does the same
    // for the cosine with slope -hs.
    const __m256d ls = fma(rl, hc, Sl);
    // The terms beyond the linear ones: sin r is r + r z ps and cos r is 1 + z pc, so the factor z
    // is left for the next line to apply.
    const __m256d ys = fma(_mm256_mul_pd(Ci, r), ps, _mm256_mul_pd(Si, pc));
    const __m256d S = _mm256_add_pd(hs, fma(ys, z, _mm256_add_pd(es, ls)));
    const __m256d lc = fma(neg(rl), hs, Cl);
    const __m256d yc = fma(neg(_mm256_mul_pd(Si, r)), ps, _mm256_mul_pd(Ci, pc));
    const __m256d C = _mm256_add_pd(hc, fma(yc, z, _mm256_sub_pd(lc, ec)));
    const __m256d zero = _mm256_cmp_pd(x, _mm256_setzero_pd(), _CMP_EQ_OQ);
    // Zero lanes return x itself because the sums would turn -0 into +0. The ordered compare is
    // false for NaN, which keeps the computed value.
    Ys = _mm256_blendv_pd(xorSign(S, flip), x, zero);
    Yc = xorSign(C, flip);
}

// ---- double precision: reduction to a point of 512 per turn --------------------------------------

struct Point4 {
    __m256i j; // one index per 64-bit lane
    __m256d rHi, rLo;
};

inline __m256i lo32(__m256i v) { return _mm256_and_si256(v, c64(0xFFFFFFFFull)); }
inline __m256i hi32(__m256i v) { return _mm256_srli_epi64(v, 32); }

// Four rows of three 64-bit words (row i at t + at[i]), transposed into one
// vector per word: two 16-byte loads and one 8-byte load a row cost far less
// than three gathers.
inline void rows3(const long long* t, __m256i at, __m256i& w0, __m256i& w1, __m256i& w2)
{
    // The entries of at are offsets in words, not row numbers, so callers multiply the row by 3
    // first.
    alignas(32) int64_t id[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(id), at);
    const auto pair = [&](int a, int b) {
        return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t + id[a]))),
                                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + id[b])), 1);
    };
    const __m256i r02 = pair(0, 2), r13 = pair(1, 3);
    w0 = _mm256_unpacklo_epi64(r02, r13);
    w1 = _mm256_unpackhi_epi64(r02, r13);
    // The third word is read singly, since a 16-byte load from there would run past the end of the
    // table on its last row.
    w2 = _mm256_setr_epi64x(t[id[0] + 2], t[id[1] + 2], t[id[2] + 2], t[id[3] + 2]);
}

inline Point4 largeArgReduce(__m256d x)
{
    const __m256i X = _mm256_castpd_si256(x);
    const __m256i E = _mm256_and_si256(_mm256_srli_epi64(X, 52), c64(0x7FF));
    const __m256i s = _mm256_and_si256(X, c64(0x8000000000000000ull));
    const __m256i mh = _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi64(X, 32), c64(0xFFFFF)), c64(0x100000));
    const __m256i ml = lo32(X);
    const __m256i E3 = _mm256_add_epi64(_mm256_add_epi64(E, E), E);
    const long long* t = reinterpret_cast<const long long*>(&VmInvPiWindowTable[0][0]);
    __m256i W0, W1, W2;
    rows3(t, E3, W0, W1, W2);
    const __m256i a5 = hi32(W0), a4 = lo32(W0), a3 = hi32(W1), a2 = lo32(W1), a1 = hi32(W2), a0 = lo32(W2);
    const auto mul = [](__m256i a, __m256i b) { return _mm256_mul_epu32(a, b); };
    const auto add = [](__m256i a, __m256i b) { return _mm256_add_epi64(a, b); };
    const __m256i a2ml = mul(a2, ml), a1ml = mul(a1, ml), a3ml = mul(a3, ml), a4ml = mul(a4, ml);
    // Each digit is the low 32 bits of its column and the rest carries into the next. mh has 21
    // bits, so its products stay below 2^53 and the added 32-bit terms cannot overflow the lane.
    const __m256i d2acc = add(add(lo32(a2ml), hi32(a1ml)), add(mul(a1, mh), hi32(mul(a0, mh))));
    const __m256i d3acc = add(add(mul(a2, mh), hi32(a2ml)), add(lo32(a3ml), _mm256_srli_epi64(d2acc, 32)));
    const __m256i d4acc = add(add(mul(a3, mh), lo32(a4ml)), add(hi32(a3ml), _mm256_srli_epi64(d3acc, 32)));
    // This sum may wrap, which does no harm, as only its low 32 bits are kept. The product a5 * mh
    // is left out because it adds whole turns only.
    const __m256i d5 = lo32(add(add(mul(a4, mh), mul(a5, ml)), add(hi32(a4ml), _mm256_srli_epi64(d4acc, 32))));
    const __m256i d2 = lo32(d2acc), d3 = lo32(d3acc), d4 = lo32(d4acc);
    const __m256d U1 = _mm256_castsi256_pd(_mm256_or_si256(
        _mm256_or_si256(s, c64(0x3FF0000000000000ull)), _mm256_or_si256(_mm256_slli_epi64(d5, 20), _mm256_srli_epi64(d4, 12))));
    const __m256i e52 = _mm256_or_si256(s, c64(0x3CB0000000000000ull));
    const __m256i f2 = _mm256_or_si256(_mm256_slli_epi64(_mm256_and_si256(d4, c64(0xFFF)), 40),
                                       _mm256_or_si256(_mm256_slli_epi64(d3, 8), _mm256_srli_epi64(d2, 24)));
    const __m256d U2 = _mm256_sub_pd(_mm256_castsi256_pd(_mm256_or_si256(e52, f2)), _mm256_castsi256_pd(e52));
    const __m256i e104 = _mm256_or_si256(s, c64(0x3970000000000000ull));
    const __m256d U3 = _mm256_sub_pd(
        _mm256_castsi256_pd(_mm256_or_si256(e104, _mm256_slli_epi64(_mm256_and_si256(d2, c64(0xFFFFFF)), 28))),
        _mm256_castsi256_pd(e104));
    // 1.5 * 2^43 has a last bit worth 1/512, so the addition rounds to a point and leaves its
    // index in the low nine bits. A fraction of 0.25 gives U1 = 1.25, or 640 steps, and 640 & 511
    // = 128.
    const __m256d Y = _mm256_add_pd(U1, cd(13194139533312.0));
    const __m256d N = _mm256_sub_pd(Y, cd(13194139533312.0));
    const __m256i j = _mm256_and_si256(_mm256_castpd_si256(Y), c64(511));
    const __m256d F = _mm256_sub_pd(U1, N);
    // F is a multiple of 2^-52 and U2 is smaller than that, so F is either zero or the larger of
    // the two. This is what makes the short error formula for e exact.
    const __m256d S = _mm256_add_pd(F, U2);
    const __m256d e = _mm256_add_pd(_mm256_sub_pd(F, S), U2);
    const __m256d L = _mm256_add_pd(e, U3);
    const __m256d Thi = cd(ownVmConstD(0x401921FB54442D18ull)), Tlo = cd(ownVmConstD(0x3CB1A62633145C07ull));
    const __m256d rHi = _mm256_mul_pd(S, Thi);
    __m256d rLo = _mm256_fmsub_pd(S, Thi, rHi);
    rLo = fma(S, Tlo, rLo);
    rLo = fma(L, Thi, rLo);
    // The signed compare works because the sign bit is masked off first, and the constant is one
    // above the bits of 2^-20 so that the bound itself is included.
    const __m256i small = _mm256_cmpgt_epi64(c64(0x3EB0000000000001ull), _mm256_and_si256(X, c64(0x7FFFFFFFFFFFFFFFull)));
    return {_mm256_andnot_si256(small, j), _mm256_blendv_pd(rHi, x, _mm256_castsi256_pd(small)),
            _mm256_andnot_pd(_mm256_castsi256_pd(small), rLo)};
}

// Four rows of the point table (rows j, 64-bit lanes), transposed.
inline void pointRows(__m256i j, __m256d& g0, __m256d& g1, __m256d& fh, __m256d& fl)
{
    // The indices are masked here, so callers may add a quarter or full turn without reducing. A
    // row is read as four adjacent doubles starting at g0.
    alignas(32) int64_t id[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(id), _mm256_and_si256(j, c64(511)));
    const __m256d r0 = _mm256_loadu_pd(&VmCosPointTable[id[0]].g0), r1 = _mm256_loadu_pd(&VmCosPointTable[id[1]].g0),
                  r2 = _mm256_loadu_pd(&VmCosPointTable[id[2]].g0), r3 = _mm256_loadu_pd(&VmCosPointTable[id[3]].g0);
    const __m256d t0 = _mm256_unpacklo_pd(r0, r1), t1 = _mm256_unpackhi_pd(r0, r1);
    const __m256d t2 = _mm256_unpacklo_pd(r2, r3), t3 = _mm256_unpackhi_pd(r2, r3);
    g0 = _mm256_permute2f128_pd(t0, t2, 0x20);
    g1 = _mm256_permute2f128_pd(t1, t3, 0x20);
    fh = _mm256_permute2f128_pd(t0, t2, 0x31);
    fl = _mm256_permute2f128_pd(t1, t3, 0x31);
}

// The two orders of summation (the sine-and-cosine kernels start from the low part).
template <bool SinCosOrder>
inline __m256d pointEval(__m256i j, __m256d rHi, __m256d rLo)
{
    __m256d g0, g1, fh, fl;
    pointRows(j, g0, g1, fh, fl);
    const __m256d r = rHi;
    const __m256d g = _mm256_add_pd(g0, g1);
    const __m256d r2 = _mm256_mul_pd(r, r);
    const __m256d ps = _mm256_mul_pd(_mm256_mul_pd(fma(cd(kVmPointS2), r2, cd(kVmPointS1)), r2), r);
    const __m256d pc = _mm256_mul_pd(fma(fma(cd(kVmPointC3), r2, cd(kVmPointC2)), r2, cd(-0.5)), r2);
    const __m256d t1 = fma(g1, r, fh);
    const __m256d A = fma(g0, r, t1);
    const __m256d e1 = fma(g1, r, _mm256_sub_pd(fh, t1));
    const __m256d e2 = fma(g0, r, _mm256_sub_pd(t1, A));
    const __m256d d = fma(neg(r), fh, g);
    // Both branches add the same terms and differ only in rounding. Each follows its own scalar
    // method, ownVmPointEval_64f or ownVmPointEvalSc_64f, and merging them would change the last
    // bits.
    if constexpr (!SinCosOrder) {
        const __m256d err = _mm256_add_pd(e2, e1);
        const __m256d u = fma(ps, g, err);
        const __m256d v = fma(pc, fh, u);
        const __m256d w = fma(d, rLo, fl);
        return _mm256_add_pd(A, _mm256_add_pd(v, w));
    } else {
        __m256d w = fma(d, rLo, fl);
        w = fma(g, ps, w);
        w = _mm256_add_pd(w, e2);
        w = fma(pc, fh, w);
        return _mm256_add_pd(A, _mm256_add_pd(e1, w));
    }
}

inline __m256d largeCos64(__m256d x)
{
    const Point4 p = largeArgReduce(x);
    return pointEval<false>(p.j, p.rHi, p.rLo);
}
// Adding 384 steps is a quarter turn back modulo 512: for an angle of pi/2, j is 128 and the sum
// masks to 0, the row of cos 0. Reducing |x| and restoring the sign afterwards makes the result
// exactly odd.
inline __m256d largeSin64(__m256d x)
{
    const Point4 p = largeArgReduce(fabs4(x));
    const __m256d y = pointEval<false>(_mm256_add_epi64(p.j, c64(384)), p.rHi, p.rLo);
    return xorSign(y, _mm256_and_si256(_mm256_castpd_si256(x), c64(0x8000000000000000ull)));
}
inline void largeSinCos64(__m256d x, __m256d& s, __m256d& c)
{
    const Point4 p = largeArgReduce(fabs4(x));
    s = xorSign(pointEval<true>(_mm256_add_epi64(p.j, c64(384)), p.rHi, p.rLo),
                _mm256_and_si256(_mm256_castpd_si256(x), c64(0x8000000000000000ull)));
    // 512 is the sine's 384 plus another quarter turn of 128; the mask in pointRows brings it back
    // to row j.
    c = pointEval<true>(_mm256_add_epi64(p.j, c64(512)), p.rHi, p.rLo);
}

// ---- double precision: the tangent's reduction to nodes and the node table -----------------

struct TanNode4 {
    __m256i j;
    __m256d rHi, rLo;
};

// KeepSign carries the sign of x into the index and the remainder. Without it the reduction sees
// |x|, and the caller has to put the sign on the result.
template <bool KeepSign>
inline TanNode4 tanReduceLarge(__m256d x)
{
    const __m256i X = _mm256_castpd_si256(x);
    const __m256i b = KeepSign ? X : _mm256_and_si256(X, c64(0x7FFFFFFFFFFFFFFFull));
    const __m256i s = _mm256_and_si256(b, c64(0x8000000000000000ull));
    const __m256i e = _mm256_and_si256(_mm256_srli_epi64(b, 52), c64(0x7FF));
    const __m256i m = _mm256_or_si256(_mm256_and_si256(b, c64(0xFFFFFFFFFFFFFull)), c64(0x10000000000000ull));
    const __m256i e3 = _mm256_add_epi64(_mm256_add_epi64(e, e), e);
    const long long* t = reinterpret_cast<const long long*>(&vmTanReductionBits_64f[0][0]);
    __m256i w0, w1, w2;
    rows3(t, e3, w0, w1, w2);
    const __m256i mh = _mm256_srli_epi64(m, 32), ml = lo32(m);
    const __m256i a0 = hi32(w0), a1 = lo32(w0), a2 = hi32(w1), a3 = lo32(w1), a4 = hi32(w2), a5 = lo32(w2);
    const auto mul = [](__m256i p, __m256i q) { return _mm256_mul_epu32(p, q); };
    const auto add = [](__m256i p, __m256i q) { return _mm256_add_epi64(p, q); };
    const __m256i mla1 = mul(ml, a1), mla2 = mul(ml, a2), mla3 = mul(ml, a3), mla4 = mul(ml, a4);
    const __m256i S3 = add(add(lo32(mla3), mul(mh, a4)), add(hi32(mla4), hi32(mul(mh, a5))));
    const __m256i S2 = add(add(hi32(mla3), mul(mh, a3)), add(lo32(mla2), _mm256_srli_epi64(S3, 32)));
    const __m256i S1 = add(add(lo32(mla1), mul(mh, a2)), add(hi32(mla2), _mm256_srli_epi64(S2, 32)));
    // The top 64 bits of the turn fraction. S1 goes in with its carry still in the upper half, and
    // the sum wraps modulo 2^64, dropping whole turns.
    const __m256i T = add(S1, _mm256_slli_epi64(lo32(add(add(hi32(mla1), mul(ml, a0)), mul(mh, a1))), 32));
    const __m256d u = _mm256_castsi256_pd(_mm256_or_si256(_mm256_or_si256(s, c64(0x3FF0000000000000ull)), _mm256_srli_epi64(T, 12)));
    const __m256i F2 = _mm256_or_si256(_mm256_slli_epi64(_mm256_and_si256(T, c64(0xFFF)), 40),
                                       _mm256_or_si256(_mm256_slli_epi64(lo32(S2), 8),
                                                       _mm256_and_si256(_mm256_srli_epi64(S3, 24), c64(0xFF))));
    const __m256i e52 = _mm256_or_si256(s, c64(0x3CB0000000000000ull));
    const __m256d t2 = _mm256_sub_pd(_mm256_castsi256_pd(_mm256_or_si256(e52, F2)), _mm256_castsi256_pd(e52));
    const __m256i e104 = _mm256_or_si256(s, c64(0x3970000000000000ull));
    const __m256d t3 = _mm256_sub_pd(
        _mm256_castsi256_pd(_mm256_or_si256(e104, _mm256_slli_epi64(_mm256_and_si256(S3, c64(0xFFFFFF)), 28))),
        _mm256_castsi256_pd(e104));
    const __m256d v = _mm256_add_pd(u, cd(13194139533312.0));
    // The rounding is to 1/512 of a turn, but eight bits are enough because the tangent repeats
    // after half a turn: points 10 and 266 share a node. Nodes are thus pi/256 apart.
    const __m256i j = _mm256_and_si256(_mm256_castpd_si256(v), c64(255));
    const __m256d rem = _mm256_sub_pd(u, _mm256_sub_pd(v, cd(13194139533312.0)));
    const __m256d hi = _mm256_add_pd(rem, t2);
    __m256d lo = _mm256_add_pd(t2, _mm256_sub_pd(rem, hi));
    lo = _mm256_add_pd(lo, t3);
    const __m256d Thi = cd(ownVmConstD(0x401921FB54442D18ull)), Tlo = cd(ownVmConstD(0x3CB1A62633145C07ull));
    const __m256d rHi = _mm256_mul_pd(hi, Thi);
    __m256d rLo = _mm256_fmsub_pd(Thi, hi, rHi);
    rLo = fma(Tlo, hi, rLo);
    rLo = fma(Thi, lo, rLo);
    return {j, rHi, rLo};
}

struct TanNodeRow4 {
    // One node row per lane, used as poleFlag / (poleDist - r) + value + slope r + c2 r^2 up to c7
    // r^7. The pole distance, value and slope each come in two parts.
    __m256d poleDistHi, poleDistLo, poleFlag, valueHi, valueLo, slopePow2, slopeRest, c2, c3, c4, c5, c6, c7;
};

// Four node rows (13 doubles each), transposed: three whole-row quarter
// loads, and the last column entry by entry.
inline TanNodeRow4 tanNodeRows(__m256i j)
{
    alignas(32) int64_t id[4];
    const __m256i jj = _mm256_and_si256(j, c64(255));
    _mm256_store_si256(reinterpret_cast<__m256i*>(id), jj);
    const double* t = &vmTanNodeTable_64f[0][0];
    __m256d f[12];
    for (int q = 0; q < 3; ++q) {
        const __m256d r0 = _mm256_loadu_pd(t + 13 * id[0] + 4 * q), r1 = _mm256_loadu_pd(t + 13 * id[1] + 4 * q),
                      r2 = _mm256_loadu_pd(t + 13 * id[2] + 4 * q), r3 = _mm256_loadu_pd(t + 13 * id[3] + 4 * q);
        const __m256d t0 = _mm256_unpacklo_pd(r0, r1), t1 = _mm256_unpackhi_pd(r0, r1);
        const __m256d tt2 = _mm256_unpacklo_pd(r2, r3), tt3 = _mm256_unpackhi_pd(r2, r3);
        f[4 * q] = _mm256_permute2f128_pd(t0, tt2, 0x20);
        f[4 * q + 1] = _mm256_permute2f128_pd(t1, tt3, 0x20);
        f[4 * q + 2] = _mm256_permute2f128_pd(t0, tt2, 0x31);
        f[4 * q + 3] = _mm256_permute2f128_pd(t1, tt3, 0x31);
    }
    // Row offset 13 j built as 8 j + 4 j + j; j = 5 gives 40 + 20 + 5 = 65. The thirteenth column
    // is fetched singly because a fourth whole load would read beyond the last row.
    const __m256i off = _mm256_add_epi64(_mm256_slli_epi64(jj, 3), _mm256_add_epi64(_mm256_slli_epi64(jj, 2), jj));
    const __m256d c7 = vgather(t + 12, VmL4(off)).v;
    return {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], c7};
}

// Returns slopeRest + c2 r + ... + c7 r^6, evaluated in pairs joined by r^2 and r^4 to shorten the
// dependency chain. Callers multiply by r and add the value and slopePow2 parts themselves.
inline __m256d tanNodePoly(const TanNodeRow4& w, __m256d r)
{
    const __m256d g1 = fma(w.c2, r, w.slopeRest);
    __m256d g2 = fma(w.c4, r, w.c3);
    __m256d g3 = fma(w.c6, r, w.c5);
    const __m256d r2 = _mm256_mul_pd(r, r);
    g3 = fma(r2, w.c7, g3);
    g2 = fma(g2, r2, g1);
    const __m256d r4 = _mm256_mul_pd(r2, r2);
    return fma(r4, g3, g2);
}

inline __m256d tanNodeEval(__m256i j, __m256d r)
{
    const TanNodeRow4 w = tanNodeRows(j);
    const __m256d one = cd(1.0);
    const __m256d d = _mm256_sub_pd(w.poleDistHi, r);
    const __m256d y0 = _mm256_div_pd(one, d);
    const __m256d eps = fma(neg(d), y0, one);
    const __m256d tt = fma(eps, eps, eps);
    // With h and tt, inv becomes y0 (1 + eps + eps^2 + eps^3 + eps^4), the series for 1/d around
    // the rounded quotient y0.
    const __m256d h = fma(_mm256_mul_pd(eps, eps), y0, y0);
    const __m256d inv = fma(tt, h, y0);
    __m256d acc = fma(w.slopePow2, r, w.valueHi);
    acc = fma(w.poleFlag, inv, acc);
    return fma(tanNodePoly(w, r), r, acc);
}

// Clears the low 27 mantissa bits and leaves 26 significant ones, so the product of two cut values
// is exact in a double.
inline __m256d cut26(__m256d v) { return _mm256_and_pd(v, _mm256_castsi256_pd(c64(0xFFFFFFFFF8000000ull))); }

// Takes the angle as a pair and carries errors throughout: w1 + w2 is the distance to the pole, y
// + corr its reciprocal, and s2 the head of the result. Everything small is gathered from L1 to L3
// and added to s2 once at the end.
inline __m256d tanNodeEvalDD(__m256i j, __m256d rHi, __m256d rLo)
{
    const TanNodeRow4 w = tanNodeRows(j);
    const __m256d one = cd(1.0);
    const __m256d wHi = _mm256_sub_pd(w.poleDistHi, rHi);
    const __m256d w1 = cut26(wHi);
    const __m256d err = _mm256_sub_pd(_mm256_sub_pd(_mm256_sub_pd(w.poleDistHi, wHi), rHi), rLo);
    const __m256d w2 = _mm256_add_pd(err, _mm256_add_pd(_mm256_sub_pd(wHi, w1), w.poleDistLo));
    const __m256d y = cut26(_mm256_div_pd(one, w1));
    // Exact, since w1 and y have at most 26 bits each. Both cuts are needed for this.
    const __m256d eps = fma(neg(w1), y, one);
    const __m256d inv = _mm256_mul_pd(fma(eps, y, y), fma(eps, eps, one));
    const __m256d delta = _mm256_mul_pd(w2, inv);
    const __m256d corr = _mm256_mul_pd(fma(delta, delta, neg(_mm256_sub_pd(delta, eps))), inv);
    const __m256d s1 = fma(rHi, w.slopePow2, w.valueHi);
    __m256d e1 = fma(w.slopePow2, rHi, _mm256_sub_pd(w.valueHi, s1));
    e1 = fma(w.poleFlag, corr, e1);
    const __m256d s2 = fma(w.poleFlag, y, s1);
    const __m256d e2 = _mm256_add_pd(_mm256_fmsub_pd(y, w.poleFlag, s2), s1);
    const __m256d L1 = _mm256_add_pd(e1, e2);
    const __m256d L2 = fma(_mm256_add_pd(w.slopePow2, w.slopeRest), rLo, L1);
    const __m256d L3 = fma(rHi, tanNodePoly(w, rHi), _mm256_add_pd(w.valueLo, L2));
    return _mm256_add_pd(s2, L3);
}

inline __m256d tanLarge64(__m256d x)
{
    const TanNode4 n = tanReduceLarge<true>(x);
    // Folding the pair into one double costs some accuracy; tanLarge64A53 passes both parts on
    // instead.
    return tanNodeEval(n.j, _mm256_add_pd(n.rHi, n.rLo));
}

inline __m256d tanLarge64A53(__m256d x)
{
    const TanNode4 n = tanReduceLarge<false>(x);
    return xorSign(tanNodeEvalDD(n.j, n.rHi, n.rLo), _mm256_and_si256(_mm256_castpd_si256(x), c64(0x8000000000000000ull)));
}

// The highest level's main path (its reduction by pi/256, then the node table).
inline __m256d tanMain64A53(__m256d x)
{
    const __m256d a = fabs4(x);
    const __m256d Q1 = cd(ownVmConstD(0x3F8921FB54400000ull)), Q2 = cd(ownVmConstD(0x3D60B4611A600000ull)),
                  Q3 = cd(ownVmConstD(0x3B33198A2E037073ull));
    // The sum leaves the rounded quotient 256 a / pi in the low bits of t, which holds only while
    // that quotient is below 2^51.
    const __m256d t = fma(a, cd(ownVmConstD(0x40545F306DC9C883ull)), cd(6755399441055744.0));
    const __m256d k = _mm256_sub_pd(t, cd(6755399441055744.0));
    const __m256i j = _mm256_and_si256(_mm256_castpd_si256(t), c64(255));
    const __m256d nk = neg(k);
    const __m256d t1 = fma(nk, Q1, a);
    const __m256d t2 = fma(nk, Q2, t1);
    // What rounding t2 lost, with the last piece of k pi/256 then subtracted. The two lines after
    // it renormalise t2 + e2, so that rLo holds just what rHi could not.
    __m256d e2 = fma(nk, Q2, _mm256_sub_pd(t1, t2));
    e2 = fma(neg(Q3), k, e2);
    const __m256d rHi = _mm256_add_pd(t2, e2);
    const __m256d rLo = _mm256_add_pd(e2, _mm256_sub_pd(t2, rHi));
    return xorSign(tanNodeEvalDD(j, rHi, rLo), _mm256_and_si256(_mm256_castpd_si256(x), c64(0x8000000000000000ull)));
}

} // namespace vmavx

#endif // __AVX2__ && __FMA__

// ---- the large-argument path as the driver's second path --------------------------------------

// Blocks with flagged lanes compute every lane by the large path (the AVX2
// form vec, on __m256 or __m256d, or the lane method lane); of the flagged
// lanes, the infinities and NaNs go on to the kernel's routine.
template <class T>
inline bool ownVmTrigNonFinite(T x, T)
{
    // The second parameter is the computed result, which the callback signature passes but the
    // test does not need: the input alone decides.
    return ownVmIsNonFinite(x);
}

// Chosen when only a lane method is given; each lane then goes through the scalar form.
template <class T, class Lane>
inline auto ownVmLargePath(Lane lane)
{
    return ownVmSecondPath(ownVmLanes(lane, [](T x, T y) { return ownVmTrigNonFinite(x, y); }));
}

#if defined(ZYL_TRIG_AVX2)
// Chosen when a vector form precedes the lane method; T is given explicitly because neither
// argument reveals it. The block width is 32 / sizeof(T), so 8 floats or 4 doubles, and vec must
// accept the matching register type.
template <class T, class Vec, class Lane>
inline auto ownVmLargePath(Vec vec, Lane lane)
{
    const auto v = [vec](const T* x, T* z) {
        if constexpr (sizeof(T) == 4)
            _mm256_storeu_ps(z, vec(_mm256_loadu_ps(x)));
        else
            _mm256_storeu_pd(z, vec(_mm256_loadu_pd(x)));
    };
    return ownVmSecondPath(
        ownVmVectorLanes<int(32 / sizeof(T))>(v, lane, [](T x, T y) { return ownVmTrigNonFinite(x, y); }));
}
#endif
