// Vector methods of the real inverse hyperbolic kernels, templates over the
// lane type (vmath/ainvh/real_frame.h). Every step is an IEEE operation
// rounded to nearest, a fused multiply-add where the method fuses, an
// integer operation on encodings or a table read; so the scalar instance
// (other targets) and the vector instances give the same bits.
//
//   acosh x = ln(1 + u), u = (x - 1) + sqrt(x^2 - 1)
//   asinh x = sign(x) ln(1 + q), q = |x| + (sqrt(1 + x^2) - 1)
//   atanh x = sign(x) ln(1 + t) / 2, t = 2|x| / (1 - |x|)
// The square roots come from a reciprocal square root estimate cut short
// (so that its product with the cut head of the radicand is exact) and a
// binomial correction; the quotient likewise from a cut reciprocal. From
// 2^30 on, acosh and asinh take ln(2|x|) = ln(|x| 2^-30) + 31 ln 2.
#pragma once

#include "vmath/ainvh/ln_stage.h"

#include <cstdint>

enum class VmAcc { Mid, High, Fast }; // A21 / A50, A24 / A53, A11 / A26

// ---- single precision ------------------------------------------------------------------

template <class F>
__attribute__((always_inline)) inline F ownVmCut_32f(F x, uint32_t mask)
{
    return vfloat(vbits(x) & mask);
}

template <VmAcc A, class F>
__attribute__((always_inline)) inline F ownVmAcoshLane_32f(F x)
{
    using U = typename VmBitsOf<F>::type;
    const U large = ~vlt(x, ownVmF(0x4E800000u)); // x >= 2^30
    const F xs = x * ownVmF(0x30800000u);
    const F add = vsel(large, F(31.0f), F(0.0f));
    if constexpr (A != VmAcc::High) {
        const F t = vfma(x, x, F(-1.0f));
        const F th = ownVmCut_32f(t, 0xFFFF0000u);
        const F tl = t - th;
        const F r = ownVmCut_32f(vrsqrtEst(th), 0xFFFF0000u);
        const F sh = th * r;
        const F sl = tl * r;
        F e = vfma(-sh, r, F(1.0f));
        e = vfma(-sl, r, e);
        F p;
        if constexpr (A == VmAcc::Mid)
            p = vfma(vfma(F(0.3125f), e, F(0.375f)), e, F(0.5f)) * e;
        else
            p = F(0.5f) * e;
        F s = sh + sl;
        s = vfma(p, s, s);
        const F u = (x - 1.0f) + s;
        const F hi = vmax(F(1.0f), u);
        const F lo = vmin(F(1.0f), u);
        const F w = hi + lo;
        const F d = hi - w;
        const F v = vsel(large, xs, w);
        const F c = vsel(large, F(0.0f), d + lo);
        return ownVmLnReduced_32f<A == VmAcc::Mid ? 9 : 5, true>(v, c, add);
    } else {
        const F x2h = x * x;
        const F x2l = vfma(x, x, -x2h);
        const F th0 = x2h - 1.0f;
        F tl = x2l - ((th0 - x2h) + 1.0f);
        const F th = ownVmCut_32f(th0, 0xFFFF0000u);
        tl = (th0 - th) + tl;
        const F r = ownVmCut_32f(vrsqrtEst(th), 0xFFFF0000u);
        const F sh = th * r;
        const F sl = tl * r;
        F e = vfma(-sh, r, F(1.0f));
        e = vfma(-sl, r, e);
        const F p = vfma(vfma(F(0.3125f), e, F(0.375f)), e, F(0.5f)) * e;
        const F sc = vfma(p, sh + sl, sl);
        const F a = (x - 1.0f) + sh;
        const F u = a + sc;
        const F ul = (a - u) + sc;
        const F hi = vmax(F(1.0f), u);
        const F lo = vmin(F(1.0f), u);
        F w = hi + lo;
        const U cut = ~vlt(vfloat(vbits(u) & 0x7FFFFFFFu), ownVmF(0x39800000u)); // |u| >= 2^-12
        w = vfloat(vbits(w) & vsel(cut, U(0xFFFFFF00u), U(0xFFFFFFFFu)));
        const F c = (hi - w) + lo;
        const F v = vsel(large, xs, w);
        return ownVmLnTable_32f<true>(v, vsel(large, F(0.0f), c), vsel(large, F(0.0f), ul), add);
    }
}

// Flagged: not 1 < x <= the largest float (x <= 1, +Inf, NaN).
template <class F>
__attribute__((always_inline)) inline auto ownVmAcoshSpecialLane_32f(F x)
{
    return ~(vlt(F(1.0f), x) & vle(x, ownVmF(0x7F7FFFFFu)));
}

template <VmAcc A, class F>
__attribute__((always_inline)) inline F ownVmAsinhLane_32f(F x)
{
    using U = typename VmBitsOf<F>::type;
    const U sign = vbits(x) & 0x80000000u;
    const F a = vfloat(vbits(x) & 0x7FFFFFFFu);
    const U large = ~vlt(a, ownVmF(0x4E800000u)); // a >= 2^30
    // Below 2^-25 the method gives x itself (as it does up to 2^-24); its
    // powers would underflow further down, which costs time: they take
    // 2^-25.
    const U tiny = vlt(a, ownVmF(0x33000000u));
    const F ac = vmax(a, ownVmF(0x33000000u));
    // sqrt(1 + x^2) - 1 as V + Vl.
    const F X = ac * ac;
    const F Xl = vfma(ac, ac, -X);
    const F W = X + 1.0f;
    const F Wl = ((1.0f - W) + X) + Xl;
    const F Wh = ownVmCut_32f(W, 0xFFFF0000u);
    const F Wt = (W - Wh) + Wl;
    const F y0 = ownVmCut_32f(vrsqrtEst(Wh), 0xFFFF0000u);
    const F g = Wh * y0;
    const F gl = Wt * y0;
    F e = vfma(-g, y0, F(1.0f));
    e = vfma(-gl, y0, e);
    const F c = vfma(vfma(e, F(0.3125f), F(0.375f)), e, F(0.5f)) * e;
    const F sl = vfma(c, g + gl, gl);
    const F g1 = g - 1.0f;
    const F V1 = sl + g1;
    const F V1l = (g1 - V1) + sl;
    const F h = 0.5f * (X + Xl);
    const F h2 = h * h;
    const F f = 0.5f * vfma(h, h2, -h2);
    const F V2 = h + f;
    const F V2l = (h - V2) + f;
    const U root = vlt(ownVmF(0x3D800000u), a); // a > 2^-4
    const F V = vsel(root, V1, V2);
    const F Vl = vsel(root, V1l, V2l);
    const F q = ac + V;
    F ql = ((ac - q) + V) + Vl;
    const F M = vmax(F(1.0f), q);
    const F m = vmin(F(1.0f), q);
    F S = M + m;
    const F as = ac * ownVmF(0x30800000u);
    const F add = vsel(large, F(31.0f), F(0.0f));
    F G;
    if constexpr (A != VmAcc::High) {
        const F Sl = (M - S) + m;
        const F T = vsel(large, as, S);
        const F L = vsel(large, F(0.0f), Sl + ql);
        G = ownVmLnReduced_32f<A == VmAcc::Mid ? 9 : 5, true>(T, L, add);
    } else {
        const U cut = ~vlt(vfloat(vbits(q) & 0x7FFFFFFFu), ownVmF(0x39800000u)); // |q| >= 2^-12
        S = vfloat(vbits(S) & vsel(cut, U(0xFFFFFF00u), U(0xFFFFFFFFu)));
        const F Sl = (M - S) + m;
        const F T = vsel(large, as, S);
        G = ownVmLnTable_32f<true>(T, vsel(large, F(0.0f), Sl), vsel(large, F(0.0f), ql), add);
    }
    return vsel(tiny, x, vfloat(vbits(G) ^ sign));
}

// Flagged: infinities and NaNs.
template <class F>
__attribute__((always_inline)) inline auto ownVmAsinhSpecialLane_32f(F x)
{
    return ~vle(vfloat(vbits(x) & 0x7FFFFFFFu), ownVmF(0x7F7FFFFFu));
}

template <VmAcc A, class F>
__attribute__((always_inline)) inline F ownVmAtanhLane_32f(F x)
{
    using U = typename VmBitsOf<F>::type;
    const U sign = vbits(x) & 0x80000000u;
    // Below 2^-60 the method gives x itself (as it does from 2^-103 on, below
    // which x is taken); its squares would underflow there, which costs
    // time: they take 2^-60.
    const U tiny = vlt(vfloat(vbits(x) & 0x7FFFFFFFu), ownVmF(0x21800000u));
    const F a = vmax(vfloat(vbits(x) & 0x7FFFFFFFu), ownVmF(0x21800000u));
    // t = 2a / (1 - a) as s + sl.
    const F h = 1.0f - a;
    const F l = (1.0f - h) - a;
    const F r = ownVmCut_32f(vrcpEst(h), 0xFFFFF000u);
    F e = vfma(-r, h, F(1.0f));
    e = vfma(-r, l, e);
    const F z = a + a;
    const F zh = ownVmCut_32f(z, 0xFFFFF000u);
    const F zl = z - zh;
    const F qh = r * zh;
    const F ql = r * zl;
    const F c = vfma(e, e, e);
    const F u = c * qh;
    const F v = vfma(c, ql, ql);
    const F w = u + v;
    const F s = qh + w;
    const F sl = (qh - s) + w;
    const F M = vmax(F(1.0f), s);
    const F m = vmin(F(1.0f), s);
    F S = M + m;
    F g;
    if constexpr (A != VmAcc::High) {
        const F Sl = (M - S) + m;
        g = ownVmLnReduced_32f<A == VmAcc::Mid ? 9 : 5, false>(S, Sl + sl, F(0.0f));
    } else {
        const U cut = ~vlt(s, ownVmF(0x39800000u)); // s >= 2^-12
        S = vfloat(vbits(S) & vsel(cut, U(0xFFFFFF00u), U(0xFFFFFFFFu)));
        const F Sl = (M - S) + m;
        g = ownVmLnTable_32f<false>(S, Sl, sl, F(0.0f));
    }
    const F y = vfloat(0x3F000000u | sign) * g;
    return vsel(tiny, x, y);
}

// Flagged: not |x| < 1 (|x| >= 1, NaN).
template <class F>
__attribute__((always_inline)) inline auto ownVmAtanhSpecialLane_32f(F x)
{
    return ~vlt(vfloat(vbits(x) & 0x7FFFFFFFu), F(1.0f));
}

// ---- double precision ---------------------------------------------------------------------

template <class D>
__attribute__((always_inline)) inline D ownVmCut_64f(D x, uint64_t mask)
{
    return vdouble(vbits(x) & mask);
}

// 1 + z with z = e (r1 + e (r2 + ...)): the binomial correction of a cut
// reciprocal square root, degree 5 (degree 2 in the fastest slot).
template <bool Short, class D>
__attribute__((always_inline)) inline D ownVmAcoshRefine_64f(D e)
{
    if constexpr (Short)
        return e * vfma(e, ownVmD(0x3FD8000000000000ull), D(0.5));
    D p = vfma(ownVmD(0x3FCF800025DE102Full), e, ownVmD(0x3FD1800013D9D428ull));
    p = vfma(p, e, ownVmD(0x3FD3FFFFFFFFFFFAull));
    p = vfma(p, e, ownVmD(0x3FD7FFFFFFFFFFFAull));
    p = vfma(p, e, D(0.5));
    return p * e;
}

template <VmAcc A, class D>
__attribute__((always_inline)) inline D ownVmAcoshLane_64f(D x)
{
    using U = typename VmBitsOf<D>::type;
    const U large = ~vlt(x, ownVmD(0x41D0000000000000ull)); // x >= 2^30
    const D a = x - 1.0;
    D hi, lo;
    if constexpr (A == VmAcc::High) {
        const D d = x * x;
        const D dl = vfma(x, x, -d);
        const D Dh = d - 1.0;
        const D Dl = dl - ((Dh - d) + 1.0);
        hi = ownVmCut_64f(Dh, 0xFFFFFFFFFF000000ull);
        lo = (Dh - hi) + Dl;
    } else {
        const D d = vfma(x, x, D(-1.0));
        hi = ownVmCut_64f(d, 0xFFFFFFFFFF000000ull);
        lo = d - hi;
    }
    const D y = ownVmCut_64f(vrsqrtEst(hi), 0xFFFFFE0000000000ull);
    const D sh = hi * y;
    const D sl = lo * y;
    D e = vfma(-y, sh, D(1.0));
    e = vfma(-sl, y, e);
    const D p = ownVmAcoshRefine_64f<A == VmAcc::Fast>(e);
    D t, tl;
    if constexpr (A == VmAcc::High) {
        const D S = sh + sl;
        const D Sl = vfma(S, p, sl);
        const D v = a + sh;
        t = Sl + v;
        tl = (v - t) + Sl;
    } else {
        D s = sh + sl;
        s = vfma(p, s, s);
        t = a + s;
    }
    // 1 + t as u + ul, u of at most 43 significant bits (A26: rounded whole).
    const D hi1 = vmax(D(1.0), t);
    const D lo1 = vmin(D(1.0), t);
    D u = hi1 + lo1;
    if constexpr (A != VmAcc::Fast) {
        const U keep = vlt(vdouble(vbits(t) & 0x7FFFFFFFFFFFFFFFull), ownVmD(0x3E00000000000000ull));
        u = vdouble(vbits(u) & vsel(keep, U(~uint64_t(0)), U(0xFFFFFFFFFFFFFC00ull)));
    }
    D ul = (hi1 - u) + lo1;
    u = vsel(large, x * ownVmD(0x3E10000000000000ull), u);
    ul = vsel(large, D(0.0), ul);
    const U ub = vbits(u);
    const D s = vdouble((ub & 0x000FFFFFFFFFFFFFull) | 0x3F50000000000000ull);
    const D N = vroundint(vrcpEst(s));
    const U j = vshr<43>(vbits(N)) - 0x81000ull; // N - 512
    const D E = vltod(vshr<52>(ub)) + vsel(large, D(31.0), D(0.0));
    const D c = vdouble(U(0x7F40000000000000ull) - (ub & 0x7FF0000000000000ull)) * N;
    if constexpr (A == VmAcc::High) {
        tl = vsel(large, D(0.0), tl);
        const D rh = vfma(u, c, D(-1.0));
        const D rl = ul * c;
        const D R = rh + rl;
        D Rl = rl - (R - rh);
        Rl = vfma(c, tl, Rl);
        const D g1 = vfma(R, ownVmD(0x3FC9999CACDB4D0Aull), ownVmD(0xBFD0000148058EE1ull));
        const D g2 = vfma(R, ownVmD(0x3FD55555555543C5ull), ownVmD(0xBFDFFFFFFFFFF81Full));
        const D R2 = R * R;
        const D q = vfma(R2, g1, g2);
        const D w = vfma(q, R2, Rl);
        const auto te = vpair(ownVmLog1pTable_64f_A53, j);
        const D Ah = vfma(E, ownVmD(0x3FE62E42FEFA0000ull), te.a);
        const D S = Ah + R;
        const D err = R - (S - Ah);
        D B = vfma(E, ownVmD(0x3D7CF79ABC9E0000ull), te.b);
        B = B + err;
        B = B + w;
        return B + S;
    } else {
        const D k = E - vsel(vlt(D(724.0), N), D(1023.0), D(1022.0));
        const D T = vgather(ownVmLog1pTable_64f, j);
        const D ln2 = ownVmD(0x3FE62E42FEFA39EFull);
        if constexpr (A == VmAcc::Mid) {
            const D rh = vfma(u, c, D(-1.0));
            const D rl = ul * c;
            const D R = rh + rl;
            const D Rl = rl - (R - rh);
            const D g1 = vfma(R, ownVmD(0x3FC9999CACDB4D0Aull), ownVmD(0xBFD0000148058EE1ull));
            const D g2 = vfma(R, ownVmD(0x3FD55555555543C5ull), ownVmD(0xBFDFFFFFFFFFF81Full));
            const D R2 = R * R;
            const D q = vfma(R2, g1, g2);
            const D w = vfma(q, R2, Rl);
            D v = R + w;
            v = v + T;
            return v + k * ln2;
        } else {
            const D R = vfma(u, c, D(-1.0)) + ul * c;
            D v = R + T;
            v = v + k * ln2;
            const D g2 = vfma(R, ownVmD(0x3FD55555555543C5ull), ownVmD(0xBFDFFFFFFFFFF81Full));
            return vfma(g2, R * R, v);
        }
    }
}

// Flagged: not 1 < x <= the largest double.
template <class D>
__attribute__((always_inline)) inline auto ownVmAcoshSpecialLane_64f(D x)
{
    return ~(vlt(D(1.0), x) & vle(x, ownVmD(0x7FEFFFFFFFFFFFFFull)));
}

template <VmAcc A, class D>
__attribute__((always_inline)) inline D ownVmAsinhLane_64f(D x)
{
    using U = typename VmBitsOf<D>::type;
    const U sign = vbits(x) & 0x8000000000000000ull;
    const D a0 = vdouble(vbits(x) & 0x7FFFFFFFFFFFFFFFull);
    const U large = ~vlt(a0, ownVmD(0x41D0000000000000ull)); // a >= 2^30
    // Below 2^-54 the method gives x itself (as it does up to 2^-53); its
    // powers would underflow further down, which costs time: they take
    // 2^-54.
    const U tiny = vlt(a0, ownVmD(0x3C90000000000000ull));
    const D a = vmax(a0, ownVmD(0x3C90000000000000ull));
    const D X = a * a;
    const D Xl = vfma(a, a, -X);
    const D W = X + 1.0;
    const D Wl = ((1.0 - W) + X) + Xl;
    const D Wh = ownVmCut_64f(W, 0xFFFFFFFFFF000000ull);
    const D Wt = (W - Wh) + Wl;
    const D y0 = ownVmCut_64f(vrsqrtEst(Wh), 0xFFFFFE0000000000ull);
    const D g = Wh * y0;
    const D gl = Wt * y0;
    D e = vfma(-g, y0, D(1.0));
    e = vfma(-gl, y0, e);
    D z = vfma(e, D(0.24609375), D(0.2734375));
    z = vfma(z, e, D(0.3125));
    z = vfma(z, e, D(0.375));
    z = vfma(z, e, D(0.5));
    z = e * z;
    const D gc = vfma(z, g + gl, gl);
    const U root = vlt(ownVmD(0x3F60000000000000ull), a); // a > 2^-9
    const D h = 0.5 * (X + Xl);
    const D h2 = h * h;
    const D as = a * ownVmD(0x3E10000000000000ull);
    D G;
    if constexpr (A == VmAcc::High) {
        const D g1 = g - 1.0;
        const D V1 = gc + g1;
        const D V1l = (g1 - V1) + gc;
        const D f = 0.5 * vfma(h, h2, -h2);
        const D V2 = h + f;
        const D V2l = (h - V2) + f;
        const D V = vsel(root, V1, V2);
        const D Vl = vsel(root, V1l, V2l);
        const D q = a + V;
        const D ql = ((a - q) + V) + Vl;
        G = ownVmLnStage_64f<VmLn64::A53, true>(q, ql, large, as);
    } else {
        const D V1 = gc + (g - 1.0);
        const D V2 = h + 0.5 * vfma(h, h2, -h2);
        const D q = a + vsel(root, V1, V2);
        G = ownVmLnStage_64f<A == VmAcc::Mid ? VmLn64::A50 : VmLn64::A26, true>(q, D(0.0), large, as);
    }
    // Infinities and NaNs: x itself, a NaN made quiet (x + x is both).
    const U special = ~vle(a0, ownVmD(0x7FEFFFFFFFFFFFFFull));
    return vsel(special, x + x, vsel(tiny, x, vdouble(vbits(G) ^ sign)));
}

template <VmAcc A, class D>
__attribute__((always_inline)) inline D ownVmAtanhLane_64f(D x)
{
    using U = typename VmBitsOf<D>::type;
    const U sign = vbits(x) & 0x8000000000000000ull;
    // Below 2^-500 the method gives x itself (as it does from 2^-970 on, below
    // which x is taken); its squares would underflow there, which costs
    // time: they take 2^-500.
    const U tiny = vlt(vdouble(vbits(x) & 0x7FFFFFFFFFFFFFFFull), ownVmD(0x20B0000000000000ull));
    const D a = vmax(vdouble(vbits(x) & 0x7FFFFFFFFFFFFFFFull), ownVmD(0x20B0000000000000ull));
    const D A2 = a + a;
    const D h = 1.0 - a;
    const D l = (1.0 - h) - a;
    const D r = ownVmCut_64f(vrcpEst(h), 0xFFFFFE0000000000ull);
    D e = vfma(-r, h, D(1.0));
    e = vfma(-r, l, e);
    const D Ah = ownVmCut_64f(A2, 0xFFFFFFFFFFFFF000ull);
    const D Al = A2 - Ah;
    const D qh = r * Ah;
    const D ql = r * Al;
    const D g = e * vfma(vfma(e, e, e), vfma(e, e, D(1.0)), D(1.0));
    const D w = (g * qh) + vfma(g, ql, ql);
    const D q = qh + w;
    D G;
    if constexpr (A == VmAcc::High) {
        const D qlow = (qh - q) + w;
        G = ownVmLnStage_64f<VmLn64::A53, false>(q, qlow, U(0ull), D(0.0));
    } else {
        G = ownVmLnStage_64f<A == VmAcc::Mid ? VmLn64::A50 : VmLn64::A26, false>(q, D(0.0), U(0ull), D(0.0));
    }
    const D y = vdouble(0x3FE0000000000000ull | sign) * G;
    return vsel(tiny, x, y);
}

// Flagged: not |x| < 1.
template <class D>
__attribute__((always_inline)) inline auto ownVmAtanhSpecialLane_64f(D x)
{
    return ~vlt(vdouble(vbits(x) & 0x7FFFFFFFFFFFFFFFull), D(1.0));
}
