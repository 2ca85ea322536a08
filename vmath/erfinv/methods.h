// Lane methods of the inverse error-function kernels, written once over the
// lane type (float / VmF8 / VmMulti of them; double / VmD4 / VmMulti).
//
// Every vector method evaluates one polynomial from a table entry chosen by
// the bit pattern of a folded argument, and multiplies by a factor that
// carries the sign; the lanes the method cannot serve read entry 0 (their
// index is forced there, so no read leaves its table) and are redone by the
// function's scalar routine. The double-precision inverse error function's
// middle and highest slots expand instead around the nearest node of a dense
// grid (Taylor terms in y0 and w = (|x| - node) e^(y0^2)).
#pragma once

#include "vmath/ainvh/real_frame.h"
#include "vmath/erfinv/erfinv_tables.h"

#include <cstdint>

enum class VmInvAcc { Mid, High, Fast }; // A21/A50, A24/A53, A11/A26

// i times the entry length, in integer lanes.
template <int N, class U>
__attribute__((always_inline)) inline U ownVmInvRowStart(U i)
{
    if constexpr (N == 2)
        return vshl<1>(i);
    else if constexpr (N == 4)
        return vshl<2>(i);
    else if constexpr (N == 8)
        return vshl<3>(i);
    else if constexpr (N == 12)
        return vshl<3>(i) + vshl<2>(i);
    else {
        static_assert(N == 17);
        return vshl<4>(i) + i;
    }
}

// The N words of entry i, as lanes of the table's floating type.
template <int N, class F, class W, class U>
__attribute__((always_inline)) inline void ownVmInvEntry(const W (*t)[N], U i, F (&c)[N])
{
    decltype(vgather(static_cast<const W*>(nullptr), i)) w[N];
    vrows<N>(&t[0][0], ownVmInvRowStart<N>(i), w);
    for (int k = 0; k < N; ++k) {
        if constexpr (sizeof(W) == 4)
            c[k] = vfloat(w[k]);
        else
            c[k] = vdouble(w[k]);
    }
}

// ---- single precision ---------------------------------------------------------------------

// The polynomial of one entry at r: P (A21, A11), or the leading part H and
// the rest S (A24, with H + L = c6 + c7 r carried in two pieces).
template <class F>
struct VmInvPoly32 {
    F H, S;
};

template <VmInvAcc L, class F, class U>
__attribute__((always_inline)) inline VmInvPoly32<F> ownVmInvPoly32(const uint32_t* table, U i, F r)
{
    if constexpr (L == VmInvAcc::Mid) {
        F c[4];
        ownVmInvEntry<4>(reinterpret_cast<const uint32_t(*)[4]>(table), i, c);
        return {vfma(vfma(vfma(c[3], r, c[2]), r, c[1]), r, c[0]), F(0.0f)};
    } else if constexpr (L == VmInvAcc::Fast) {
        F c[2];
        ownVmInvEntry<2>(reinterpret_cast<const uint32_t(*)[2]>(table), i, c);
        return {vfma(c[1], r, c[0]), F(0.0f)};
    } else {
        F c[8];
        ownVmInvEntry<8>(reinterpret_cast<const uint32_t(*)[8]>(table), i, c);
        F q = vfma(c[5], r, c[4]);
        q = vfma(q, r, c[3]);
        q = vfma(q, r, c[2]);
        q = vfma(q, r, c[1]);
        q = vfma(q, r, c[0]);
        const F H = vfma(c[7], r, c[6]);
        const F Lo = vfma(c[7], r, c[6] - H);
        return {H, Lo + q};
    }
}

// The position inside an eighth (sixteenth) of a binade from the fraction
// bits, centred: both steps exact.
template <VmInvAcc L, class F, class U>
__attribute__((always_inline)) inline F ownVmInvPos32(U b)
{
    if constexpr (L == VmInvAcc::Fast)
        return vfloat((b & 0x0007FFFFu) | 0x3F800000u) - F(1.03125f);
    else
        return vfloat((b & 0x000FFFFFu) | 0x3F800000u) - F(1.0625f);
}

// The entry of a folded argument with bits b: one counted from the top of
// the binades, 8 (16) per binade, minus base.
template <VmInvAcc L, class U>
__attribute__((always_inline)) inline U ownVmInvIndex32(U b, uint32_t top8, uint32_t top16)
{
    if constexpr (L == VmInvAcc::Fast)
        return U(top16) - vshr<19>(b);
    else
        return U(top8) - vshr<20>(b);
}

// erfinv: x g(1 - |x|); regular when 2^-24 < |x| < 1.
template <class F>
__attribute__((always_inline)) inline auto ownVmErfInvRegular32(F x)
{
    const auto a = vbits(x) & 0x7FFFFFFFu;
    return vgts(a, 0x33800000u) & vgts(decltype(a)(0x3F800000u), a);
}

template <VmInvAcc L, class F>
__attribute__((always_inline)) inline F ownVmErfInvLane32(F x)
{
    const auto ab = vbits(x) & 0x7FFFFFFFu;
    const F a = vfloat(ab);
    const F d = F(1.0f) - a;
    const auto bd = vbits(d);
    const auto i = ownVmInvIndex32<L>(bd, 0x3F7u, 0x7EFu) & ownVmErfInvRegular32(x);
    F t = ownVmInvPos32<L, F>(bd);
    const uint32_t* table = L == VmInvAcc::Mid    ? &ErfInvTable_32f_A21[0][0]
                            : L == VmInvAcc::High ? &ErfInvTable_32f_A24[0][0]
                                                  : &ErfInvTable_32f_A11[0][0];
    if constexpr (L == VmInvAcc::High) {
        // t of the exact 1 - |x| (d + err), inside the piece of the rounded d.
        const F err = (F(1.0f) - d) - a;
        const F s = vfloat(decltype(bd)(0x7F000000u) - (bd & 0x3F800000u));
        t = vfma(err, s, t);
        const auto p = ownVmInvPoly32<L>(table, i, t);
        return vfma(x, p.H, p.S * x);
    } else {
        return ownVmInvPoly32<L>(table, i, t).H * x;
    }
}

// erfcinv: (x - 1) g(y), y = x below 1 and 2 - x above; regular when
// 2^-24 < x < 2.
template <class F>
__attribute__((always_inline)) inline auto ownVmErfcInvRegular32(F x)
{
    const auto b = vbits(x);
    return vgts(b, 0x33800000u) & vgts(decltype(b)(0x40000000u), b);
}

// (x - 1) or (2p - 1) times H + S, the leading product exact inside the last
// fused step: d_hi has 12 bits, d_lo = u - (d_hi + 1) the rest.
template <class F>
__attribute__((always_inline)) inline F ownVmInvTimes32(F u, F d, const VmInvPoly32<F>& p)
{
    const F dh = vfloat(vbits(d) & 0xFFFFF000u);
    const F dl = u - (dh + F(1.0f));
    return vfma(dh, p.H, vfma(d, p.S, p.H * dl));
}

template <VmInvAcc L, class F>
__attribute__((always_inline)) inline F ownVmErfcInvLane32(F x)
{
    const auto b = vbits(x);
    const F y = vsel(vgts(decltype(b)(0x3F800000u), b), x, F(2.0f) - x);
    const F d = x - F(1.0f);
    const auto by = vbits(y);
    const auto i = ownVmInvIndex32<L>(by, 1023u, 2047u) & ownVmErfcInvRegular32(x);
    const F r = ownVmInvPos32<L, F>(by);
    const uint32_t* table = L == VmInvAcc::Mid    ? &ErfcInvTable_32f_A21[0][0]
                            : L == VmInvAcc::High ? &ErfcInvTable_32f_A24[0][0]
                                                  : &ErfcInvTable_32f_A11[0][0];
    const auto p = ownVmInvPoly32<L>(table, i, r);
    if constexpr (L == VmInvAcc::High)
        return ownVmInvTimes32(x, d, p);
    else
        return p.H * d;
}

// The normal quantile: (2p - 1) g(2 min(p, 1 - p)); regular when
// 2^-24 < p < 1.
template <class F>
__attribute__((always_inline)) inline auto ownVmCdfNormInvRegular32(F p)
{
    const auto b = vbits(p);
    return vgts(b, 0x33800000u) & vgts(decltype(b)(0x3F800000u), b);
}

template <VmInvAcc L, class F>
__attribute__((always_inline)) inline F ownVmCdfNormInvLane32(F p)
{
    const auto b = vbits(p);
    const F p2 = p + p;
    const F y = vsel(vgts(decltype(b)(0x3F000000u), b), p2, F(2.0f) - p2);
    const F d = p2 - F(1.0f);
    const auto by = vbits(y);
    // y = 1 (p = 1/2) would be entry -1: entry 0, times d = 0.
    const auto use = ownVmCdfNormInvRegular32(p) & ~veq(by, decltype(by)(0x3F800000u));
    const auto i = ownVmInvIndex32<L>(by, 0x3F7u, 0x7EFu) & use;
    const F r = ownVmInvPos32<L, F>(by);
    const uint32_t* table = L == VmInvAcc::Mid    ? &CdfNormInvTable_32f_A21[0][0]
                            : L == VmInvAcc::High ? &CdfNormInvTable_32f_A24[0][0]
                                                  : &CdfNormInvTable_32f_A11[0][0];
    const auto q = ownVmInvPoly32<L>(table, i, r);
    if constexpr (L == VmInvAcc::High)
        return ownVmInvTimes32(p2, d, q);
    else
        return q.H * d;
}

// ---- double precision: quarter- and sixteenth-binade polynomials ------------------------------

// The polynomial of entry i at t times the factor d (= u - 1): degree 11 and
// a rounded product (A50), degree 14 with the leading term and the product
// in two pieces (A53), a cubic (A26).
template <VmInvAcc L, class D, class U>
__attribute__((always_inline)) inline D ownVmInvPolyTimes64(const uint64_t* table, U i, D t, D u, D d)
{
    if constexpr (L == VmInvAcc::Mid) {
        D c[12];
        ownVmInvEntry<12>(reinterpret_cast<const uint64_t(*)[12]>(table), i, c);
        D P = c[11];
        for (int k = 10; k >= 0; --k)
            P = vfma(P, t, c[k]);
        return P * d;
    } else if constexpr (L == VmInvAcc::Fast) {
        D c[4];
        ownVmInvEntry<4>(reinterpret_cast<const uint64_t(*)[4]>(table), i, c);
        return vfma(vfma(vfma(c[3], t, c[2]), t, c[1]), t, c[0]) * d;
    } else {
        D c[17]; // L0, L1, c2..c14, H0, H1
        ownVmInvEntry<17>(reinterpret_cast<const uint64_t(*)[17]>(table), i, c);
        const D a = vfma(c[16], t, c[15]);
        const D ah = vdouble(vbits(a) & 0xFFFFFFFFF8000000ull);
        const D al = vfma(c[16], t, c[15] - ah);
        D q = vfma(c[14], t, c[13]);
        for (int k = 12; k >= 0; --k)
            q = vfma(q, t, c[k]);
        const D l = al + q;
        const D dh = vdouble(vbits(d) & 0xFFFFFFFFF8000000ull);
        const D dl = u - (dh + D(1.0));
        const D r = vfma(d, l, ah * dl);
        return vfma(ah, dh, r);
    }
}

template <VmInvAcc L, class D>
__attribute__((always_inline)) inline D ownVmInvPos64(D v)
{
    if constexpr (L == VmInvAcc::Fast)
        return vdouble((vbits(v) & 0x0000FFFFFFFFFFFFull) | 0x3FF0000000000000ull) - D(1.03125);
    else
        return vdouble((vbits(v) & 0x0003FFFFFFFFFFFFull) | 0x3FF0000000000000ull) - D(1.125);
}

template <VmInvAcc L, class U>
__attribute__((always_inline)) inline U ownVmInvIndex64(U b, uint64_t top4, uint64_t top16)
{
    if constexpr (L == VmInvAcc::Fast)
        return U(top16) - vshr<48>(b);
    else
        return U(top4) - vshr<50>(b);
}

// erfcinv: regular when 2^-53 (1 + 2^-20) <= x < 2 (upper words 0x3CA00001
// to 0x3FFFFFFF).
template <class D>
__attribute__((always_inline)) inline auto ownVmErfcInvRegular64(D x)
{
    const auto b = vbits(x);
    return vgts(b, decltype(b)(0x3CA00000FFFFFFFFull)) & vgts(decltype(b)(0x4000000000000000ull), b);
}

template <VmInvAcc L, class D>
__attribute__((always_inline)) inline D ownVmErfcInvLane64(D x)
{
    const auto b = vbits(x);
    const D v = vsel(vgts(decltype(b)(0x3FF0000000000000ull), b), x, D(2.0) - x);
    const auto i = ownVmInvIndex64<L>(vbits(v), 4095ull, 16383ull) & ownVmErfcInvRegular64(x);
    const D t = ownVmInvPos64<L>(v);
    const uint64_t* table = L == VmInvAcc::Mid    ? &ErfcInvTable_64f_A50[0][0]
                            : L == VmInvAcc::High ? &ErfcInvTable_64f_A53[0][0]
                                                  : &ErfcInvTable_64f_A26[0][0];
    return ownVmInvPolyTimes64<L>(table, i, t, x, x - D(1.0));
}

// The normal quantile: regular when 2^-53 (1 + 2^-20) <= p < 1.
template <class D>
__attribute__((always_inline)) inline auto ownVmCdfNormInvRegular64(D p)
{
    const auto b = vbits(p);
    return vgts(b, decltype(b)(0x3CA00000FFFFFFFFull)) & vgts(decltype(b)(0x3FF0000000000000ull), b);
}

template <VmInvAcc L, class D>
__attribute__((always_inline)) inline D ownVmCdfNormInvLane64(D p)
{
    const auto b = vbits(p);
    const D p2 = p + p;
    const D x = vsel(vgts(decltype(b)(0x3FE0000000000000ull), b), p2, D(2.0) - p2);
    const auto bx = vbits(x);
    // x = 1 (p = 1/2) would be entry -1: entry 0, times s = 0.
    const auto use = ownVmCdfNormInvRegular64(p) & ~veq(bx, decltype(bx)(0x3FF0000000000000ull));
    const auto i = ownVmInvIndex64<L>(bx, 4091ull, 16367ull) & use;
    const D t = ownVmInvPos64<L>(x);
    const uint64_t* table = L == VmInvAcc::Mid    ? &CdfNormInvTable_64f_A50[0][0]
                            : L == VmInvAcc::High ? &CdfNormInvTable_64f_A53[0][0]
                                                  : &CdfNormInvTable_64f_A26[0][0];
    return ownVmInvPolyTimes64<L>(table, i, t, p2, p2 - D(1.0));
}

// ---- double precision erfinv ---------------------------------------------------------------

// Set aside by the Taylor kernels: |x| >= 1, NaNs, and 0 < |x| < 2^-35.
template <class D>
__attribute__((always_inline)) inline auto ownVmErfInvAside64(D x)
{
    using U = decltype(vbits(x));
    const U a = vbits(x) & 0x7FFFFFFFFFFFFFFFull;
    const U big = ~vgts(U(0x3FF0000000000000ull), a);
    const U tiny = vgts(U(0x3DC0000000000000ull), a) & ~veq(a, U(0ull));
    return big | tiny;
}

namespace vm_erfinv_taylor {
constexpr double q10 = 0.886226925452758, q21 = 0.7853981633974483, q30 = 0.2320136665346545,
                 q32 = 0.928054666138618, q41 = 0.7196586542460991, q43 = 1.2337005501361697,
                 q50 = 0.12755617530559796, q52 = 1.676452589730716, q54 = 1.7493418327624863,
                 q61 = 0.683645336527444, q63 = 3.509738263117271, q65 = 2.583856390024985,
                 q70 = 0.08655212924154754, q72 = 2.371664643784137, q74 = 6.967787160358913,
                 q76 = 3.925513893159951;
} // namespace vm_erfinv_taylor

// A50 (64 nodes a binade) and A53 (128, y0 to 59 bits): the series to w^7
// around the node at or below |x| (of 1 - |x| at or above, from 1/2 on).
template <VmInvAcc L, class D>
__attribute__((always_inline)) inline D ownVmErfInvLane64(D x)
{
    using namespace vm_erfinv_taylor;
    using U = decltype(vbits(x));
    constexpr bool kHigh = L == VmInvAcc::High;
    constexpr uint64_t kOff = 0x3DC0000000000000ull;
    constexpr uint64_t kMask = kHigh ? 0x7FFFE00000000000ull : 0x7FFFC00000000000ull;
    constexpr uint64_t kStep = kHigh ? 0x0000200000000000ull : 0x0000400000000000ull;
    constexpr uint64_t kHalfEntry = kHigh ? 8704 : 4352;
    const U sign = vbits(x) & 0x8000000000000000ull;
    U ab = vbits(x) & 0x7FFFFFFFFFFFFFFFull;
    const U tiny = vgts(U(kOff), ab);
    ab = vsel(tiny | ~vgts(U(0x3FF0000000000000ull), ab), U(kOff), ab);
    const D a = vdouble(ab);
    const U upper = ~vgts(U(0x3FE0000000000000ull), ab);
    // lower range: the node a cut to the grid
    const U nLow = ab & kMask;
    U kLow, kUp;
    if constexpr (kHigh)
        kLow = vshr<45>(nLow - kOff);
    else
        kLow = vshr<46>(nLow - kOff);
    // upper range: 1 - |x| rounded up to the grid
    const D Lu = D(1.0) - a;
    const U bl = vbits(Lu);
    const U nUp = (bl & kMask) + (~veq(bl & ~kMask, U(0ull)) & kStep);
    if constexpr (kHigh)
        kUp = U(kHalfEntry) - vsra<45>(nUp - kOff);
    else
        kUp = U(kHalfEntry) - vsra<46>(nUp - kOff);
    const D node = vsel(upper, D(1.0) - vdouble(nUp), vdouble(nLow));
    const U k = vsel(upper, kUp, kLow);
    const auto e = vpair(kHigh ? ErfInvTable_64f_A53 : ErfInvTable_64f_A50, k);
    const D e0 = vdouble(e.b);
    D y0, y0l;
    if constexpr (kHigh) {
        const U Y = e.a;
        y0 = vdouble((Y & 0x03FFFFFFFFFFFFFFull) + 0x3DBC000000000000ull);
        const D u = vdouble(vbits(y0) & 0x7FF0000000000000ull) * D(0x1p-52);
        y0l = vdouble(vshr<12>(U(Y & 0xFC00000000000000ull)) | vbits(u)) - u;
    } else {
        y0 = vdouble(e.a);
    }
    const D dd = a - node;
    const D w = dd * e0;
    const D v = y0 * y0;
    const D c2 = y0 * D(q21);
    const D c3 = vfma(D(q32), v, D(q30));
    const D c4 = y0 * vfma(D(q43), v, D(q41));
    const D c5 = vfma(vfma(D(q54), v, D(q52)), v, D(q50));
    const D c6 = y0 * vfma(vfma(D(q65), v, D(q63)), v, D(q61));
    const D c7 = vfma(vfma(vfma(D(q76), v, D(q74)), v, D(q72)), v, D(q70));
    D p = vfma(c7, w, c6);
    p = vfma(p, w, c5);
    p = vfma(p, w, c4);
    p = vfma(p, w, c3);
    p = vfma(p, w, c2);
    p = vfma(p, w, D(q10));
    D y;
    if constexpr (kHigh) {
        p = vfma(p, w, y0l);
        y = p + y0;
    } else {
        y = vfma(p, w, y0);
    }
    y = vdouble(vbits(y) & ~tiny);
    return vdouble(vbits(y) | sign);
}

// A26: x g(d), a cubic per sixteenth of a binade of d = 1 - min(|x|, 1 - 2^-53).
template <class D>
__attribute__((always_inline)) inline D ownVmErfInvLane64Fast(D x)
{
    const D a = vdouble(vbits(x) & 0x7FFFFFFFFFFFFFFFull);
    const D m = vmin(a, D(0x1.fffffffffffffp-1));
    const D d = D(1.0) - m;
    const auto bd = vbits(d);
    const auto k = vshr<48>(bd) - decltype(bd)(0x3CA0ull);
    const D mid = vdouble((bd & 0x3FFF000000000000ull) | 0x0000800000000000ull);
    const D t = d - mid;
    D c[4]; // c3, c2, c1, c0
    ownVmInvEntry<4>(ErfInvTable_64f_A26, k, c);
    D p = vfma(t, c[0], c[1]);
    p = vfma(t, p, c[2]);
    p = vfma(t, p, c[3]);
    return p * x;
}
