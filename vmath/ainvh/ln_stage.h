// The logarithms the real inverse hyperbolic kernels end with, as templates
// over the lane type (vmath/ainvh/real_frame.h). Each takes 1 + q as a head
// T (at least 1) with its low parts, so that nothing of q is lost to the
// rounding of 1 + q.
//
// The reduction tables are those of the shifted logarithm (vmath/log): the
// same rule, the same entries.
#pragma once

#include "vmath/ainvh/real_frame.h"
#include "vmath/log/log_tables.h"

#include <cstdint>

// ---- single precision ---------------------------------------------------------------

// ln(T + L) with T = 2^k m, m in [2/3, 4/3), by a polynomial in
// f = (m - 1) + L 2^-k: f + f^2 P(f), P of degree 7 (Degree 9) or 3
// (Degree 5), plus (k + kAdd) ln 2.
template <int Degree, bool HasAdd, class F>
__attribute__((always_inline)) inline F ownVmLnReduced_32f(F T, F L, F kAdd)
{
    using U = typename VmBitsOf<F>::type;
    const U J = vbits(T) - 0x3F2AAAABu;
    const U k = vsra<23>(J);
    const F m = vfloat((J & 0x007FFFFFu) + 0x3F2AAAABu);
    const F scale = vfloat(0x3F800000u - (J & 0xFF800000u));
    const F f = (m - 1.0f) + L * scale;
    F P;
    if constexpr (Degree == 9) {
        P = vfma(f, ownVmF(0x3E0D84EDu), ownVmF(0xBE1AD9E3u));
        P = vfma(P, f, ownVmF(0x3E0FCB12u));
        P = vfma(P, f, ownVmF(0xBE28AD37u));
        P = vfma(P, f, ownVmF(0x3E4CE190u));
        P = vfma(P, f, ownVmF(0xBE80058Eu));
        P = vfma(P, f, ownVmF(0x3EAAAA94u));
        P = vfma(P, f, ownVmF(0xBF000000u));
    } else {
        static_assert(Degree == 5, "degree 9 or 5");
        P = vfma(f, ownVmF(0x3E612933u), ownVmF(0xBE88E8FEu));
        P = vfma(P, f, ownVmF(0x3EAA7160u));
        P = vfma(P, f, ownVmF(0xBF000000u));
    }
    F g = P * f;
    g = vfma(g, f, f);
    F K = vitof(k);
    if constexpr (HasAdd)
        K = K + kAdd;
    return vfma(K, ownVmF(0x3F317218u), g);
}

// ln(T + Tl + tail) with T a head of at most 16 significant bits (or 1
// itself): n = 256/m rounded to an integer (128 .. 256) from the estimate,
// R = n 2^(-8 - E) so that T R - 1 is exact, the table of ln(256/n) - 127
// ln 2 in two parts, D + D^2 (C0 + C1 D) for ln(1 + D), and (E' + kAdd)
// (ln2_hi + ln2_lo) with E' the biased exponent of T.
template <bool HasAdd, class F>
__attribute__((always_inline)) inline F ownVmLnTable_32f(F T, F Tl, F tail, F kAdd)
{
    using U = typename VmBitsOf<F>::type;
    const U tb = vbits(T);
    const F mp = vfloat(0x3B800000u | (tb & 0x007FFFFFu));
    const F n = vroundint(vrcpEst(mp));
    const U eb = vshr<23>(tb);
    const F R = n * vfloat(0x7B000000u - (tb & 0x7F800000u));
    const U j = vshr<16>(vbits(n)) - 0x4300u; // n - 128
    const auto e = vpair(ownVmLog1pTable_32f_A24, j);
    const F thi = e.a, tlo = e.b;
    const F d = vfma(T, R, -1.0f);
    const F dl = Tl * R;
    const F D = d + dl;
    F Dl = dl - (D - d);
    Dl = vfma(R, tail, Dl);
    F E = vitof(eb);
    if constexpr (HasAdd)
        E = E + kAdd;
    const F K = vfma(E, ownVmF(0x3F317200u), thi);
    const F P = vfma(D, ownVmF(0x3EAAAB39u), ownVmF(0xBF000036u));
    const F Q = vfma(D * D, P, Dl);
    const F H = K + D;
    const F Hl = D - (H - K);
    const F Kl = vfma(ownVmF(0x35BFBE00u), E, tlo);
    return ((Kl + Hl) + Q) + H;
}

// ---- double precision ------------------------------------------------------------------

enum class VmLn64 { A50, A53, A26 };

// The table logarithm stage: ln(1 + q + ql), ql only in A53. 1 + q is split
// into a head T (cut to 43 significant bits when |q| >= 2^-31, except A26)
// and a tail t; R = 1024/m rounded to an integer (512 .. 1024); C = R
// 2^(-10 - E) so that C T - 1 is exact; ln(1 + u) by a polynomial; the
// table gives ln(1024/R) (A50, A26: relative to 512 up to R = 724, where the
// exponent bias is one lower) or ln(1024/R) - 1023 ln 2 in two parts (A53).
// Large lanes (HasLarge) replace the head by `scaled` and the exponent by
// itself plus 31.
template <VmLn64 V, bool HasLarge, class D, class M>
__attribute__((always_inline)) inline D ownVmLnStage_64f(D q, D ql, M large, D scaled)
{
    using U = typename VmBitsOf<D>::type;
    const D M1 = vmax(D(1.0), q);
    const D m1 = vmin(D(1.0), q);
    D T = M1 + m1;
    if constexpr (V != VmLn64::A26) {
        // NaN q cuts too (an unordered comparison is not "below").
        const U keep = vlt(vdouble(vbits(q) & 0x7FFFFFFFFFFFFFFFull), ownVmD(0x3E00000000000000ull));
        T = vdouble(vbits(T) & vsel(keep, U(~uint64_t(0)), U(0xFFFFFFFFFFFFFC00ull)));
    }
    D t = (M1 - T) + m1;
    if constexpr (HasLarge) {
        T = vsel(large, scaled, T);
        t = vsel(large, D(0.0), t);
        if constexpr (V == VmLn64::A53)
            ql = vsel(large, D(0.0), ql);
    }
    const U tb = vbits(T);
    const D s = vdouble((tb & 0x000FFFFFFFFFFFFFull) | 0x3F50000000000000ull);
    const D R = vroundint(vrcpSignificand(s * 1024.0) * 1024.0);
    const D C = R * vdouble(U(0x7F40000000000000ull) - (tb & 0x7FF0000000000000ull));
    const D d = vfma(C, T, D(-1.0));
    const D v = t * C;
    const D u = d + v;
    D B = vltod(vshr<52>(tb));
    if constexpr (HasLarge)
        B = B + vsel(large, D(31.0), D(0.0));
    const U j = vshr<43>(vbits(R)) - 0x81000ull; // R - 512
    const D u2 = u * u;
    if constexpr (V == VmLn64::A26) {
        const D k = B - vsel(vle(R, D(724.0)), D(1022.0), D(1023.0));
        const D tab = vgather(ownVmLog1pTable_64f, j);
        const D c = vfma(u, ownVmD(0x3FD55555555543C5ull), ownVmD(0xBFDFFFFFFFFFF81Full));
        return vfma(u2, c, (u + tab) + k * ownVmD(0x3FE62E42FEFA39EFull));
    } else {
        const D P = vfma(u2, vfma(u, ownVmD(0x3FC9999CACDB4D0Aull), ownVmD(0xBFD0000148058EE1ull)),
                         vfma(u, ownVmD(0x3FD55555555543C5ull), ownVmD(0xBFDFFFFFFFFFF81Full)));
        if constexpr (V == VmLn64::A50) {
            const D k = B - vsel(vle(R, D(724.0)), D(1022.0), D(1023.0));
            const D tab = vgather(ownVmLog1pTable_64f, j);
            const D p = vfma(u2, P, u);
            return (p + tab) + k * ownVmD(0x3FE62E42FEFA39EFull);
        } else {
            D ul = v - (u - d);
            ul = vfma(C, ql, ul);
            const auto e = vpair(ownVmLog1pTable_64f_A53, j);
            const D pl = vfma(u2, P, ul);
            const D K = vfma(B, ownVmD(0x3FE62E42FEFA0000ull), e.a);
            const D S = K + u;
            const D Sl = u - (S - K);
            const D Kl = vfma(ownVmD(0x3D7CF79ABC9E0000ull), B, e.b) + Sl;
            return (Kl + pl) + S;
        }
    }
}
