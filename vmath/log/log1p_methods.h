// Vector methods of the shifted logarithm ln(1 + x) (templates over the lane
// type, vmath/log/lanes.h). The sum 1 + x is never rounded and used alone:
// each method forms s = 1 + x rounded together with the exact rest of that
// sum and carries the rest into the reduced argument, so that the low bits of
// x survive however small x is. The sign of x is OR-ed into every result,
// which gives -0 for -0 and changes nothing else.
#pragma once

#include "vmath/log/lanes.h"
#include "vmath/log/ln_methods.h"
#include "vmath/log/log_tables.h"

namespace vmlane {

// ---- 32f ---------------------------------------------------------------------------------

// A21 and A11: s = 2^k m with m in [2/3, 4/3), u = (m - 1) + err 2^-k.
// Flagged: s not a positive normal number below 2^127, that is x <= -1,
// x >= 2^127 and NaN.
template <class F>
inline F ownVmLog1pReduce_32f(F x, F& k, MOf<F>& special)
{
    const F one = K<F>(1.0f);
    const F h = vmax(one, x);
    const F l = vmin(one, x);
    const F s = h + l;
    const F err = (h - s) + l;
    const UOf<F> sb = asU(s);
    special = asI(sb + 0x01000000u) < 0x01800000;
    const UOf<F> t = sb - 0x3F2AAAABu;
    k = toF(asI(t) >> 23);
    const F m = asF((t & 0x007FFFFFu) + 0x3F2AAAABu);
    const F w = asF(0x3F800000u - (t & 0xFF800000u));
    return (m - 1.0f) + err * w;
}

template <class F>
inline F ownVmLog1pFinish_32f(F x, F u, F p, F k)
{
    F r = p * u;
    r = vfma(r, u, u);
    const F y = vfma(K<F>(fb(0x3F317218u)), k, r);
    return asF(asU(y) | (asU(x) & 0x80000000u));
}

template <class F>
inline F ownVmLog1pMethod_32f_A21(F x, MOf<F>& special)
{
    F k;
    const F u = ownVmLog1pReduce_32f(x, k, special);
    F p = vfma(u, K<F>(fb(0x3E0D84EDu)), K<F>(fb(0xBE1AD9E3u)));
    p = vfma(p, u, K<F>(fb(0x3E0FCB12u)));
    p = vfma(p, u, K<F>(fb(0xBE28AD37u)));
    p = vfma(p, u, K<F>(fb(0x3E4CE190u)));
    p = vfma(p, u, K<F>(fb(0xBE80058Eu)));
    p = vfma(p, u, K<F>(fb(0x3EAAAA94u)));
    p = vfma(p, u, K<F>(fb(0xBF000000u)));
    return ownVmLog1pFinish_32f(x, u, p, k);
}

template <class F>
inline F ownVmLog1pMethod_32f_A11(F x, MOf<F>& special)
{
    F k;
    const F u = ownVmLog1pReduce_32f(x, k, special);
    F p = vfma(u, K<F>(fb(0x3E612933u)), K<F>(fb(0xBE88E8FEu)));
    p = vfma(p, u, K<F>(fb(0x3EAA7160u)));
    p = vfma(p, u, K<F>(fb(0xBF000000u)));
    return ownVmLog1pFinish_32f(x, u, p, k);
}

// A24: s cut to 16 significant bits (for |x| >= 2^-12) so that s R 2^(-8-e) - 1
// is exact, R = 256/m rounded to an integer (128 .. 256), and a table of
// ln(256/R) - 127 ln 2 in two parts. Flagged: x <= -1, x > 2^118, NaN.
template <class F>
inline F ownVmLog1pMethod_32f_A24(F x, MOf<F>& special)
{
    const F one = K<F>(1.0f);
    const F h = vmax(one, x);
    const F l = vmin(one, x);
    const F s = h + l;
    special = mOr(x < fb(0xBF7FFFFFu), mNot(x <= 0x1p118f));
    const F ax = asF(asU(x) & 0x7FFFFFFFu);
    const MOf<F> small = ax < 0x1p-12f;
    const UOf<F> sb = sel(small, asU(s), asU(s) & 0xFFFFFF00u);
    const F sh = asF(sb);
    const F lo = (h - sh) + l;
    const F g = asF(0x3B800000u | (sb & 0x007FFFFFu));
    const F r = rint(rcp(g));
    const F e = toF(asI(sb >> 23));
    const F q = asF(0x7B000000u - (sb & 0x7F800000u)) * r;
    const F uh = vfma(sh, q, K<F>(-1.0f));
    const F ul = lo * q;
    const F u = uh + ul;
    const F ue = ul - (u - uh);
    const UOf<F> n2 = (asU(r) >> 15) - 0x8600u;
    F ta, tb;
    lut2(&ownVmLog1pTable_32f_A24[0][0], n2, ta, tb);
    const F a = vfma(e, K<F>(fb(0x3F317200u)), ta);
    const F b = vfma(K<F>(fb(0x35BFBE00u)), e, tb);
    const F hh = a + u;
    const F eh = u - (hh - a);
    const F p = vfma(u, K<F>(fb(0x3EAAAB39u)), K<F>(fb(0xBF000036u)));
    // Below 2^-63 (where u is x) the square would underflow, which costs the
    // processor a hundred cycles and changes no result (it stays below the
    // last place of u): it is taken as zero.
    const F us = sel(ax < 0x1p-63f, K<F>(0.0f), u);
    const F qq = vfma(us * us, p, ue);
    const F y = ((b + eh) + qq) + hh;
    return asF(asU(y) | (asU(x) & 0x80000000u));
}

// ---- 64f ---------------------------------------------------------------------------------

// s = 1 + x, cut to 42 fraction bits for |x| >= 2^-31 (A50, A53) so that the
// reduction is exact; c the rest of 1 + x; R = 1024/m rounded to an integer
// (512 .. 1024); u stands for R (1 + x) / 2^(e + 10) - 1. Flagged:
// x <= -1, x above (2 - 2^-40) 2^1012, +Inf and NaN.
template <bool Cut, class F>
inline void ownVmLog1pReduce_64f(F x, F& uh, F& c, F& sr, F& rr, F& eb, MOf<F>& special)
{
    const F one = K<F>(1.0);
    const F s = one + x;
    UOf<F> sb = asU(s);
    if constexpr (Cut)
        sb = sel(asD(asU(x) & 0x7FFFFFFFFFFFFFFFull) < 0x1p-31, sb, sb & 0xFFFFFFFFFFFFFC00ull);
    const F sh = asD(sb);
    c = (vmax(one, x) - sh) + vmin(one, x);
    eb = smallToD(asI(sb >> 52));
    const F v = asD(0x3F50000000000000ull | (sb & 0x000FFFFFFFFFFFFFull));
    rr = rint(rcpSignificand(v * 1024.0) * 1024.0);
    uh = vfma(v, rr, K<F>(-1.0));
    sr = asD(0x7F40000000000000ull - (sb & 0x7FF0000000000000ull)) * rr;
    special = mOr(x < db(0xBFEFFFFFFFFFFFFFull), mNot(MOf<F>(x <= db(0x7F3FFFFFFFFFF000ull))));
}

template <class F>
inline F ownVmLog1pSign_64f(F x, F y)
{
    return asD(asU(y) | (asU(x) & 0x8000000000000000ull));
}

template <class F>
inline F ownVmLog1pQ_64f(F u)
{
    const F u2 = u * u;
    return vfma(u2, vfma(u, K<F>(db(0x3FC9999CACDB4D0Aull)), K<F>(db(0xBFD0000148058EE1ull))),
                vfma(u, K<F>(db(0x3FD55555555543C5ull)), K<F>(db(0xBFDFFFFFFFFFF81Full))));
}

// A50 and A26 take the table relative to 512 for R <= 724, with the exponent
// one higher, so that a sum just below 1 gives exponent and table value zero.
template <class F>
inline F ownVmLog1pExp_64f(F eb, F rr)
{
    return eb - sel(rr <= 724.0, K<F>(1022.0), K<F>(1023.0));
}

template <class F>
inline F ownVmLog1pTinyToZero_64f(F u)
{
    return sel(asD(asU(u) & 0x7FFFFFFFFFFFFFFFull) < 0x1p-63, K<F>(0.0), u);
}

template <class F>
inline F ownVmLog1pMethod_64f_A50(F x, MOf<F>& special)
{
    F uh, c, sr, rr, eb;
    ownVmLog1pReduce_64f<true>(x, uh, c, sr, rr, eb, special);
    const F u = vfma(c, sr, uh);
    // Below 2^-63 the square of u is taken as zero: u^2 Q stays below the
    // last place of u, so no result changes, and where the square would
    // underflow (|u| < 2^-511) it costs the processor an assist per vector.
    const F us = ownVmLog1pTinyToZero_64f(u);
    const F u2 = us * us;
    const F p = vfma(u2, ownVmLog1pQ_64f(us), u);
    const F t = lut(ownVmLog1pTable_64f, asU(dToSmall(rr) - 512));
    const F y = (p + t) + ownVmLog1pExp_64f(eb, rr) * db(0x3FE62E42FEFA39EFull);
    return ownVmLog1pSign_64f(x, y);
}

template <class F>
inline F ownVmLog1pMethod_64f_A26(F x, MOf<F>& special)
{
    F uh, c, sr, rr, eb;
    ownVmLog1pReduce_64f<false>(x, uh, c, sr, rr, eb, special);
    const F u = vfma(c, sr, uh);
    const F q = vfma(u, K<F>(db(0x3FD55555555543C5ull)), K<F>(db(0xBFDFFFFFFFFFF81Full)));
    const F t = lut(ownVmLog1pTable_64f, asU(dToSmall(rr) - 512));
    const F r0 = (u + t) + ownVmLog1pExp_64f(eb, rr) * db(0x3FE62E42FEFA39EFull);
    const F us = ownVmLog1pTinyToZero_64f(u); // as in A50
    return ownVmLog1pSign_64f(x, vfma(q, us * us, r0));
}

template <class F>
inline F ownVmLog1pMethod_64f_A53(F x, MOf<F>& special)
{
    F uh, c, sr, rr, eb;
    ownVmLog1pReduce_64f<true>(x, uh, c, sr, rr, eb, special);
    const F ul = c * sr;
    const F u = uh + ul;
    const F eps = ul - (u - uh);
    const UOf<F> n2 = asU(dToSmall(rr) - 512) << 1;
    F ta, tb;
    lut2(&ownVmLog1pTable_64f_A53[0][0], n2, ta, tb);
    const F a = vfma(eb, K<F>(db(0x3FE62E42FEFA0000ull)), ta);
    const F b = vfma(K<F>(db(0x3D7CF79ABC9E0000ull)), eb, tb);
    const F s = a + u;
    const F e2 = u - (s - a);
    const F low = vfma(u * u, ownVmLog1pQ_64f(u), b + eps);
    return ownVmLog1pSign_64f(x, (e2 + low) + s);
}

} // namespace vmlane
