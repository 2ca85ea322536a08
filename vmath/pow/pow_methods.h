// Vector methods of the real powers x^y, as templates over the lane type
// (vmath/frame/lanes.h, vmath/pow/pow_lanes.h). Each returns the lane's
// result and its special mask: the lanes the kernel hands to its scalar
// routine (bases that are not positive normal numbers below the largest
// finite value, infinite or NaN exponents, and products y ln x beyond the
// method's range). The power by a constant runs the same methods with the
// exponent in every lane.
#pragma once

#include "vmath/pow/pow_lanes.h"
#include "vmath/pow/pow_tables.h"

#include <cstdint>
#include <type_traits>

// ---- special tests --------------------------------------------------------------------

// x outside 0x00800000..0x7F7FFFFE: zero, negative, subnormal, the largest
// finite value, infinite or NaN.
template <class U>
[[gnu::always_inline]] inline U ownVmPowBaseTest_32f(U bx)
{
    return vgts(bx - 0x80800000u, U(0xFEFFFFFEu));
}
// y infinite or NaN.
template <class U>
[[gnu::always_inline]] inline U ownVmPowExponentTest_32f(U by)
{
    return vgts(by & 0x7FFFFFFFu, U(0x7F7FFFFFu));
}
// x not a positive normal number: the upper word plus 0x00100000 below
// 0x00200000 as a signed number (in 64 bits: the lower word cannot carry).
template <class L>
[[gnu::always_inline]] inline L ownVmPowBaseTest_64f(L bx)
{
    return vgts(L(0x0020000000000000ul), bx + 0x0010000000000000ul);
}
// |y| >= 2^1017 (the upper word without its sign from 0x7F800000 on).
template <class L>
[[gnu::always_inline]] inline L ownVmPowExponentTest_64f(L by)
{
    return vgts(by & 0x7FFFFFFFFFFFFFFFul, L(0x7F7FFFFFFFFFFFFFul));
}
// The upper word of |v| at least `word` (NaN included).
template <uint32_t Word, class L>
[[gnu::always_inline]] inline L ownVmPowRangeTest_64f(L bv)
{
    return vgts(bv & 0x7FFFFFFFFFFFFFFFul, L((uint64_t(Word) << 32) - 1));
}

// ---- single precision, double-length float arithmetic (A21) -----------------------------

// ln x from the 65-entry table and r - r^2/2 + r^3/3 - r^4/4 as a head and a
// tail, times y split by 4097, then e^w by the shifter 1.5 2^23, ln 2 in two
// parts and a degree-5 polynomial. Covers |y ln x| <= 64.810546875.
template <class F>
[[gnu::always_inline]] inline auto ownVmPowMethod_32f_A21(F x, F y)
{
    using U = typename VmBitsOf<F>::type;
    const U bx = vbits(x);
    const U i = vshr<17>((bx & 0x007F0000u) + 0x00010000u);
    const U i3 = vshl<1>(i) + i;
    const float* t = &vmPowLnTable_32f[0][0];
    F ln[2];
    vrows<2>(t, i3, ln);
    const F lnHi = ln[0], lnLo = ln[1];
    const F rcp = vgather(t + 2, i3);
    const F m = vfloat((bx & 0x007FFFFFu) | 0x3F800000u);
    const F E = vitof(vshr<23>(bx) - 127u);
    const F mHi = vfloat(vbits(m) & 0x7FFFFF00u);
    const F mLo = m - mHi;
    const F rHi = vfma(mHi, rcp, F(-1.0f));
    const F rLo = mLo * rcp;
    const F r = rHi + rLo;
    const F p = vfma(vfma(r, F(-0.25f), F(vmPowF(0x3EAAAAABu))), r, F(-0.5f)) * (r * r);
    const F A = vfma(E, F(vmPowF(0x3F317000u)), lnHi);
    const F B = A + rHi;
    const F eB = rHi - (B - A);
    const F C = E * F(vmPowF(0x3805FDF4u)) + lnLo;
    const F D = (p + C) + eB;
    const F Fs = B + rLo;
    const F eF = rLo - (Fs - B);
    const F G = D + eF;
    const F H = Fs + G;
    const F s = H * F(4097.0f);
    const F Hh = (H + s) - s;
    const F Hl = G + (Fs - Hh);
    const F ty = y * F(4097.0f);
    const F Yh = ty - (ty - y);
    const F Yl = y - Yh;
    const F lo = vfma(Hl, Yh, vfma(Hh, Yl, Hl * Yl));
    const F P = Hh * Yh;
    const F w = P + lo;
    const F wl = lo + (P - w);
    const F N = vfma(w, F(vmPowF(0x3FB8AA3Bu)), F(12582912.0f));
    const F n = N - F(12582912.0f);
    F R = vfma(n, F(vmPowF(0xBF317200u)), w);
    R = vfma(F(vmPowF(0xB5BFBE8Eu)), n, R);
    R = R + wl;
    F q = vfma(F(vmPowF(0x3C07D9FEu)), R, F(vmPowF(0x3D2B8392u)));
    q = vfma(q, R, F(vmPowF(0x3E2AACACu)));
    q = vfma(q, R, F(vmPowF(0x3EFFFF34u)));
    q = vfma(q, R, F(vmPowF(0x3F7FFFFEu)));
    q = vfma(q, R, F(1.0f));
    const F result = vfloat(vbits(q) + vshl<23>(vbits(N)));
    const U flag = ownVmPowBaseTest_32f(bx) | ownVmPowExponentTest_32f(vbits(y)) |
                   vgts(vbits(w) & 0x7FFFFFFFu, U(0x42819F00u));
    return ownVmFlagged(result, flag);
}

// ---- single precision without tables (A11 of the two-vector power) ----------------------

// ln m on [2/3, 4/3) by a degree-8 polynomial, ln 2 in two parts, one float
// product with y, e^w by the shifter and a cubic. Covers |y ln x| <=
// 87.30078125, where every result is a normal number.
template <class F>
[[gnu::always_inline]] inline auto ownVmPowMethod_32f_A11(F x, F y)
{
    using U = typename VmBitsOf<F>::type;
    const U bx = vbits(x);
    const U i = bx - 0x3F2AAAABu;
    const F kf = vitof(vsra<23>(i));
    const F m = vfloat((i & 0x007FFFFFu) + 0x3F2AAAABu);
    const F f = m - F(1.0f);
    F p = vfma(F(vmPowF(0xBE1B6A22u)), f, F(vmPowF(0x3E2DB86Bu)));
    p = vfma(f, p, F(vmPowF(0xBE289358u)));
    p = vfma(f, p, F(vmPowF(0x3E4AFB81u)));
    p = vfma(f, p, F(vmPowF(0xBE80061Du)));
    p = vfma(f, p, F(vmPowF(0x3EAAAEE7u)));
    p = vfma(f, p, F(-0.5f));
    const F q = p * f;
    F L = vfma(f, q, f);
    L = vfma(kf, F(vmPowF(0x35BFBE8Eu)), L);
    const F lnx = vfma(F(vmPowF(0x3F317200u)), kf, L);
    const F w = lnx * y;
    const F s = vfma(w, F(vmPowF(0x3FB8AA3Bu)), F(12582912.0f));
    const F nf = s - F(12582912.0f);
    const F r = vfma(F(vmPowF(0xBF317218u)), nf, w);
    const F e = vfma(vfma(vfma(F(vmPowF(0x3E2963ACu)), r, F(vmPowF(0x3F00F2D6u))), r, F(vmPowF(0x3F8003DEu))), r,
                     F(1.0f));
    const F result = vfloat(vbits(e) + vshl<23>(vbits(s)));
    const U flag = ownVmPowBaseTest_32f(bx) | ownVmPowExponentTest_32f(vbits(y)) |
                   vgts(vbits(w) & 0x7FFFFFFFu, U(0x42AE9A00u));
    return ownVmFlagged(result, flag);
}

// The A11 method of the power by a constant: a degree-7 logarithm and the
// same kind of cubic exponential, with their own coefficients.
template <class F>
[[gnu::always_inline]] inline auto ownVmPowxMethod_32f_A11(F x, F y)
{
    using U = typename VmBitsOf<F>::type;
    const U bx = vbits(x);
    const U d = bx - 0x3F2AAAABu;
    const F k = vitof(vsra<23>(d));
    const F m = vfloat((d & 0x007FFFFFu) + 0x3F2AAAABu);
    const F r = m - F(1.0f);
    F P = vfma(F(0.16719454526901245f), r, F(-0.18974027037620544f));
    P = vfma(r, P, F(0.19861888885498047f));
    P = vfma(r, P, F(-0.24908088147640228f));
    P = vfma(r, P, F(0.3333512246608734f));
    P = vfma(r, P, F(-0.5f));
    const F Q = P * r;
    const F q = vfma(r, Q, r);
    const F L = k * F(0.693145751953125f) + vfma(F(1.428606765330187e-06f), k, q);
    const F w = L * y;
    const F v = vfma(w, F(1.4426950216293335f), F(12582912.0f));
    const F n = v - F(12582912.0f);
    const U scale = vshl<23>(vbits(v));
    const F f = vfma(F(-0.6931471824645996f), n, w);
    F g = vfma(F(0.16541928052902222f), f, F(0.5037053823471069f));
    g = vfma(f, g, F(1.0001180171966553f));
    g = vfma(f, g, F(1.0f));
    const F result = vfloat(vbits(g) + scale);
    const U flag = ownVmPowBaseTest_32f(bx) | ownVmPowExponentTest_32f(vbits(y)) |
                   vgts(vbits(w) & 0x7FFFFFFFu, U(0x42AE9A00u));
    return ownVmFlagged(result, flag);
}

// ---- plain double precision: 513-entry logarithm, 2048-entry exponential -------------------

// ln x = n ln 2 + T[R] + ln(1 + u), u = m' R - 1 exact, R = 1/m' rounded
// to an integer (m' the significand scaled into [2^-10, 2^-9)), then
// e^W = 2^(N/2048) by the table and one linear step. Quartic: the degree-4
// logarithm of the double-precision kernels (otherwise the cubic of the
// single-precision ones); Exp: the table (F in entry 0, or exactly 1).
// Returns the result and W.
template <bool Quartic, const double* Exp, class D>
[[gnu::always_inline]] inline D ownVmPowLnExp2048(D X, D Y, D R, D& W)
{
    using L = typename VmBitsOf<D>::type;
    const L bX = vbits(X);
    const D mp = vdouble((bX & 0x000FFFFFFFFFFFFFul) | 0x3F50000000000000ul);
    const L k = vshr<43>(vbits(R) - 0x4080000000000000ul); // R - 512
    const D T = vgather(vmPowLnTable_64f, k);
    const D e = vdouble(vshr<52>(bX) | 0x4330000000000000ul) - D(4503599627370496.0);
    const D bias = vsel(vle(R, D(724.0)), D(1022.0), D(1023.0));
    const D n = (e - bias) * D(vmPowD(0x3FE62E42FEFA39EFul));
    const D u = vfma(mp, R, D(-1.0));
    D p;
    if constexpr (Quartic)
        p = vfma(vfma(D(vmPowD(0xBFD0000148058EE1ul)), u, D(vmPowD(0x3FD55555555543C5ul))), u,
                 D(vmPowD(0xBFDFFFFFFFFFF81Ful)));
    else
        p = vfma(u, D(vmPowD(0x3FD55555555543C5ul)), D(vmPowD(0xBFDFFFFFFFFFF81Ful)));
    p = p * (u * u);
    const D lnx = ((u + p) + T) + n;
    W = lnx * Y;
    const D t = W * D(vmPowD(0x40A71547652B82FEul));
    const D S = (t - D(0.5)) + D(6755399441055744.0);
    const D f = t - (S - D(6755399441055744.0));
    const L bS = vbits(S);
    const D g = vgather(Exp, bS & 0x7FFul);
    const D v = vfma(f * D(vmPowD(0x3F362F3904051FA1ul)), g, g);
    return vdouble(vbits(v) + (vshl<41>(bS) & 0xFFF0000000000000ul));
}

// Single precision computed in double (A24 of the two-vector power, A21
// and A24 of the power by a constant): the result rounded once to single;
// |W| up to 103.97210693359375 stays on the vector path, where the final
// rounding gives the infinities and subnormals.
template <class F>
[[gnu::always_inline]] inline auto ownVmPowMethod_32f_A24(F x, F y)
{
    using U = typename VmBitsOf<F>::type;
    const U bx = vbits(x);
    // 1/m' to an integer from the significand in single precision.
    const F mf = vfloat((bx & 0x007FFFFFu) | 0x3A800000u);
    const auto R = vwiden(vrcpIntF(mf));
    std::remove_cv_t<decltype(R)> W;
    const auto r = ownVmPowLnExp2048<false, vmPowExpTableF_64f>(vwiden(x), vwiden(y), R, W);
    const U flag = ownVmPowBaseTest_32f(bx) | ownVmPowExponentTest_32f(vbits(y)) |
                   vnarrowMask(ownVmPowRangeTest_64f<0x4059FE37u>(vbits(W)));
    return ownVmFlagged(vnarrow(r), flag);
}

// ---- double precision, the fast kernel (A26) -------------------------------------------------

template <uint32_t RangeWord, class D>
[[gnu::always_inline]] inline auto ownVmPowMethod_64f_A26(D x, D y)
{
    D W;
    const D r = ownVmPowLnExp2048<true, vmPowExpTableOne_64f>(
        x, y, vrcpInt(vdouble((vbits(x) & 0x000FFFFFFFFFFFFFul) | 0x3F50000000000000ul)), W);
    const auto flag = ownVmPowBaseTest_64f(vbits(x)) | ownVmPowExponentTest_64f(vbits(y)) |
                      ownVmPowRangeTest_64f<RangeWord>(vbits(W));
    return ownVmFlagged(r, flag);
}

// ---- double precision in double-double (A50, A53) ---------------------------------------------

// log2 x as a double-double from the 1025-entry reciprocal table scaled by
// L = 1/ln 2 (cut) and a degree-6 polynomial with an exact leading term; the
// product with y split at 27 bits; 2^(Ph + Pl) from the 128 pairs of
// 2^(j/128) and a degree-5 polynomial. Low: also the low parts of the
// exponential table, the polynomial summed smallest term first.
// RangeWord: the upper word of |Ph| from which a lane is special.
template <bool Low, uint32_t RangeWord, class D>
[[gnu::always_inline]] inline auto ownVmPowMethod_64f_A50(D x, D y)
{
    using L = typename VmBitsOf<D>::type;
    constexpr uint64_t kMask27 = 0xFFFFFFFFF8000000ul;
    constexpr double kL = vmPowD(0x3FF7154740000000ul);
    constexpr double kShift = 52776558133248.0;
    const L bX = vbits(x);
    const L hx = vshr<32>(bX);
    const L i = vshr<10>((hx & 0x000FFE00ul) + 0x200ul);
    const L k = vsra<52>(bX - 0x3FE7FE0000000000ul);
    const D kd = vdouble(k + 0x4338000000000000ul) - D(6755399441055744.0);
    const D m = vdouble((bX & 0x000FFFFFFFFFFFFFul) | 0x3FF0000000000000ul);
    const D mh = vdouble(vbits(m) & kMask27);
    const D ml = m - mh;
    const D RC = vgather(vmPowLog2Rcp_64f, i);
    D L2[2];
    vrows<2>(&vmPowLog2Table_64f[0].hi, vshl<1>(i), L2);
    const D LH = L2[0], LL = L2[1];
    const D p = m * RC;
    const D a = p - D(kL);
    const D e = vfma(RC, ml, vfma(RC, mh, -p));
    const D t = kd + LH;
    const D s1 = t + a;
    const D lo1 = (t - s1) + a;
    const D s2 = s1 + e;
    const D lo2 = (s1 - s2) + e;
    const D lo = (lo2 + lo1) + LL;
    const D w = a + e;
    D poly = vfma(D(vmPowD(0xBF9B4EA0E9419F52ul)), w, D(vmPowD(0x3FA7A334DDFC9F86ul)));
    poly = vfma(poly, w, D(vmPowD(0xBFB550472A8BB463ul)));
    poly = vfma(poly, w, D(vmPowD(0x3FC47FD462B3B816ul)));
    poly = vfma(poly, w, D(vmPowD(0xBFD62E4346694107ul)));
    poly = vfma(poly, w, D(vmPowD(0x3E79C3A6966457EEul)));
    poly = vfma(poly, w, lo);
    const D H = s2 + poly;
    const D Hl = poly - (H - s2);
    const D Hh = vdouble(vbits(H) & kMask27);
    const D Hd = H - Hh;
    const D yh = vdouble(vbits(y) & kMask27);
    const D yd = y - yh;
    const D Ph = yh * Hh;
    const D Pl = vfma(yd, Hh, vfma(yh, Hd, yd * Hd));
    const D N = Ph + D(kShift);
    const D r = (Pl + y * Hl) + (Ph - (N - D(kShift)));
    const L bN = vbits(N);
    const L j2 = vshl<1>(bN & 0x7Ful);
    const D S = vdouble((vshl<45>(bN) + 0x3FF0000000000000ul) & 0xFFF0000000000000ul);
    const double* et = &vmPowExp2Table_64f[0].hi;
    D result;
    if constexpr (!Low) {
        const D EH = vgather(et, j2);
        const D T = S * EH;
        D q = vfma(D(vmPowD(0x3F55D87FE78A6731ul)), r, D(vmPowD(0x3F83B2AB6FBA4E77ul)));
        q = vfma(q, r, D(vmPowD(0x3FAC6B08D704A0BFul)));
        q = vfma(q, r, D(vmPowD(0x3FCEBFBDFF82C58Eul)));
        q = vfma(q, r, D(vmPowD(0x3FE62E42FEFA39EFul)));
        result = vfma(T * r, q, T);
    } else {
        D E2[2];
        vrows<2>(et, j2, E2);
        const D EH = E2[0], EL = E2[1];
        const D r2 = r * r;
        const D r4 = r2 * r2;
        D u = ((vfma(r, D(vmPowD(0x3F55D87FE78A6731ul)), D(vmPowD(0x3F83B2AB6FBA4E77ul))) * r4) * EH) + EL;
        u = u + ((vfma(r, D(vmPowD(0x3FAC6B08D704A0BFul)), D(vmPowD(0x3FCEBFBDFF82C58Eul))) * r2) * EH);
        u = u + ((D(vmPowD(0x3FE62E42FEFA39EFul)) * r) * EH);
        u = u + EH;
        result = u * S;
    }
    const L flag = ownVmPowBaseTest_64f(bX) | ownVmPowExponentTest_64f(vbits(y)) |
                   ownVmPowRangeTest_64f<RangeWord>(vbits(Ph));
    return ownVmFlagged(result, flag);
}
