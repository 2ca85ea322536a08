// Vector methods of the real decimal logarithms (templates over the lane type,
// vmath/log/lanes.h). The vector path takes the positive normal numbers;
// every other lane is flagged and settled by the per-element routine, which
// also computes the logarithms of positive denormals. The base enters through
// the coefficients and log10 2; nothing computes a natural logarithm first.
#pragma once

#include "vmath/log/lanes.h"
#include "vmath/log/ln_methods.h"
#include "vmath/log/log_tables.h"

namespace vmlane {

// ---- 32f ---------------------------------------------------------------------------------

// x = 2^e m with m in [2/3, 4/3): the exponent split off by integer arithmetic.
template <class F>
inline void ownVmLog10Reduce_32f(F x, F& e, F& f)
{
    const IOf<F> i = asI(asU(x) - 0x3F2AAAABu);
    e = toF(i >> 23);
    f = asF((asU(i) & 0x007FFFFFu) + 0x3F2AAAABu) - 1.0f;
}

template <class F>
inline F ownVmLog10Method_32f_A21(F x, MOf<F>& special)
{
    F e, f;
    ownVmLog10Reduce_32f(x, e, f);
    const F f2 = f * f;
    const F u1 = vfma(f, K<F>(fb(0x3D8063B4u)), K<F>(fb(0xBD890073u)));
    const F u2 = vfma(f, K<F>(fb(0x3D775317u)), K<F>(fb(0xBD91FB27u)));
    const F u3 = vfma(f, K<F>(fb(0x3DB20B96u)), K<F>(fb(0xBDDE6E20u)));
    const F u4 = vfma(f, K<F>(fb(0x3E143CE5u)), K<F>(fb(0xBE5E5BC5u)));
    F z = vfma(f2, u1, u2);
    z = vfma(z, f2, u3);
    z = vfma(z, f2, u4);
    z = vfma(z, f, K<F>(fb(0x3EDE5BD9u)));
    F y = e * fb(0xB64AF600u);
    y = vfma(f, z, y);
    y = vfma(K<F>(fb(0x3E9A2100u)), e, y);
    special = ownVmNotPositiveNormal(x);
    return y;
}

template <class F>
inline F ownVmLog10Method_32f_A11(F x, MOf<F>& special)
{
    F e, f;
    ownVmLog10Reduce_32f(x, e, f);
    F z = vfma(f, K<F>(fb(0x3DCDC127u)), K<F>(fb(0xBDF4ED71u)));
    z = vfma(z, f, K<F>(fb(0x3E137DBEu)));
    z = vfma(z, f, K<F>(fb(0xBE5E0922u)));
    z = vfma(z, f, K<F>(fb(0x3EDE5CAEu)));
    const F y = vfma(f, z, e * fb(0x3E9A209Bu));
    special = ownVmNotPositiveNormal(x);
    return y;
}

// The significand m/512 times an integer R near 222/m is c + u with
// c = 111/256 (near 1/ln 10) and u small; the table holds
// log10(222/R) - 127 log10 2 in two parts.
template <class F>
inline F ownVmLog10Method_32f_A24(F x, MOf<F>& special)
{
    const UOf<F> b = asU(x);
    const F mp = asF((b & 0x007FFFFFu) | 0x3B000000u);
    const F r = rint(rcp(mp) * 0.43359375f); // 111 .. 222
    const UOf<F> n2 = (asU(r) >> 15) - (0x42DEu << 1);
    F hi, lo;
    lut2(&ownVmLog10Table_32f_A24[0][0], n2, hi, lo);
    const F e = toF(asI(b >> 23));
    const F u = vfma(mp, r, K<F>(-0.43359375f));
    const F a = vfma(e, K<F>(fb(0x3E9A2100u)), hi);
    const F bb = vfma(K<F>(fb(0xB64AF600u)), e, lo);
    F q = vfma(u, K<F>(fb(0x3FE35103u)), K<F>(fb(0xBF93D7E4u)));
    q = vfma(q, u, K<F>(fb(0x3AD3D366u)));
    const F h = a + u;
    const F err = u - (h - a);
    F s = vfma(q, u, bb);
    s = s + err;
    special = ownVmNotPositiveNormal(x);
    return s + h;
}

// ---- 64f ---------------------------------------------------------------------------------

// The significand moved into [2^-10, 2^-9) and the biased exponent.
template <class F>
inline void ownVmLog10Reduce_64f(F x, F& m, F& eb)
{
    const UOf<F> b = asU(x);
    m = asD((b & 0x000FFFFFFFFFFFFFull) | 0x3F50000000000000ull);
    eb = smallToD(asI(b >> 52));
}

// A50 and A26: R = 1/m rounded to an integer (512 .. 1024); r = R m - 1, and
// the table is taken relative to 512 for R <= 724 so that its entries stay
// small.
template <class F>
inline F ownVmLog10Finish_64f(F p, F r16, F eb)
{
    const F t = lut(ownVmLog10Table_64f, asU(dToSmall(r16) - 512));
    const F ep = eb - sel(r16 > 724.0, K<F>(1023.0), K<F>(1022.0));
    return (p + t) + ep * db(0x3FD34413509F79FFull);
}

template <class F>
inline F ownVmLog10Method_64f_A50(F x, MOf<F>& special)
{
    F m, eb;
    ownVmLog10Reduce_64f(x, m, eb);
    const F rr = rint(rcpSignificand(m * 1024.0) * 1024.0);
    const F r = vfma(rr, m, K<F>(-1.0));
    const F s = r * r;
    const F t = r * db(0x3FDBCB7B1526E50Eull);
    const F q1 = vfma(K<F>(db(0x3FB63C65231FBD16ull)), r, K<F>(db(0xBFBBCB7D4EFBE80Bull)));
    const F q2 = vfma(K<F>(db(0x3FC287A7636F341Eull)), r, K<F>(db(0xBFCBCB7B1526DE36ull)));
    const F q3 = vfma(s, q1, q2);
    const F p = vfma(s, q3, t);
    special = ownVmNotPositiveNormal(x);
    return ownVmLog10Finish_64f(p, rr, eb);
}

template <class F>
inline F ownVmLog10Method_64f_A26(F x, MOf<F>& special)
{
    F m, eb;
    ownVmLog10Reduce_64f(x, m, eb);
    const F rr = rint(rcpSignificand(m * 1024.0) * 1024.0);
    const F r = vfma(rr, m, K<F>(-1.0));
    const F s = r * r;
    const F t = r * db(0x3FDBCB7B1526E50Eull);
    const F p = vfma(vfma(K<F>(db(0x3FC287A7636F341Eull)), r, K<F>(db(0xBFCBCB7B1526DE36ull))), s, t);
    special = ownVmNotPositiveNormal(x);
    return ownVmLog10Finish_64f(p, rr, eb);
}

// A53: R = (0.43359375/m) rounded to an integer (222 .. 444), r = R m -
// 0.43359375, and a table of high and low parts that also removes the
// exponent bias.
template <class F>
inline F ownVmLog10Method_64f_A53(F x, MOf<F>& special)
{
    F m, eb;
    ownVmLog10Reduce_64f(x, m, eb);
    const F rr = rint(rcpSignificand(m * 1024.0) * 444.0);
    const F r = vfma(rr, m, K<F>(-0.43359375));
    const UOf<F> n2 = asU(dToSmall(rr) - 222) << 1;
    F hi, lo;
    lut2(&ownVmLog10Table_64f_A53[0][0], n2, hi, lo);
    const F a = vfma(r, K<F>(db(0xC025C91A15F7EB9Full)), K<F>(db(0x4016ABA863A166DBull)));
    const F b = vfma(r, K<F>(db(0xC008930964D2FA9Bull)), K<F>(db(0x3FFC6A02DC954978ull)));
    const F s = r * r;
    const F b2 = vfma(s, a, b);
    const F c = vfma(r, K<F>(db(0xBFF27AF2DC77B115ull)), K<F>(db(0x3F5A7A6CBF2E410Cull)));
    const F p = vfma(s, b2, c);
    const F h = vfma(eb, K<F>(db(0x3FD34413509F0000ull)), hi);
    const F l = vfma(K<F>(db(0x3D7E7FBCC47C0000ull)), eb, lo);
    const F sum = h + r;
    const F t = r - (sum - h);
    special = ownVmNotPositiveNormal(x);
    return ((l + t) + p * r) + sum;
}

} // namespace vmlane
