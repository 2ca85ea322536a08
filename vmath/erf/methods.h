// Vector methods of the error-function kernels, templates over the lane type
// (vmath/ainvh/real_frame.h): the same bits for one element and for vectors.
//
// All of them expand around the grid node r nearest to a = |x| (clamped, so
// that every lane's index, a NaN's too, lies in its table): the table holds
// the function and its derivative's magnitude at r, and a short polynomial
// in d = a - r, u = r d and d^2 the rest. Erf adds the sign at the end;
// erfc and the normal distribution reflect and unscale in one final fused
// multiply-add, their tables scaled by a power of two so that every
// intermediate stays normal and a denormal result is rounded once.
#pragma once

#include "vmath/ainvh/real_frame.h"
#include "vmath/erf/erf_tables.h"

#include <cstdint>

enum class VmErfAcc { Mid, High, Fast }; // A21 / A50, A24 / A53, A11 / A26

// ---- erf, single precision ----------------------------------------------------------------

template <VmErfAcc A, class F>
__attribute__((always_inline)) inline F ownVmErfLane_32f(F x)
{
    using U = typename VmBitsOf<F>::type;
    const U sign = vbits(x) & 0x80000000u;
    if constexpr (A == VmErfAcc::Fast) {
        // x p(x^2)^2 up to the saturation point, +-1 beyond (NaNs take the
        // polynomial, which carries them).
        // Below 2^-60 x^2 changes nothing but would underflow, which costs
        // time: it is taken as 0 there.
        const F xs = vsel(vlt(vfloat(vbits(x) & 0x7FFFFFFFu), ownVmF(0x21800000u)), F(0.0f), x);
        const F s = xs * xs;
        F p = vfma(ownVmF(0xB78F18F8u), s, ownVmF(0x39F00702u));
        p = vfma(p, s, ownVmF(0xBBAF8D5Du));
        p = vfma(p, s, ownVmF(0x3D175FFFu));
        p = vfma(p, s, ownVmF(0xBE34718Du));
        p = vfma(p, s, ownVmF(0x3F87F527u));
        const F y = (p * p) * x;
        const U poly = vlt(s, ownVmF(0x40D74E66u)) | vnan(x);
        return vsel(poly, y, vfloat(0x3F800000u | sign));
    } else {
        const F a = vfloat(vbits(x) & 0x7FFFFFFFu);
        const F m = vmin(a, ownVmF(0x407B8000u)); // 3.9296875; a NaN gives the clamp
        if constexpr (A == VmErfAcc::Mid) {
            const F t = m + 65536.0f;
            const U j = vbits(t) - 0x47800000u; // m 128 rounded to an integer
            const F r = t - 65536.0f;
            const F d = m - r;
            const auto e = vpair(ErfTable_32f_A21, j);
            // erf(r + d) = erf r + erf'(r) (d - r d^2 + g d^3), the cubic
            // coefficient a constant; a NaN x stands in for it and goes
            // through.
            const F g = vsel(vnan(x), x, ownVmF(0xBEAAAADEu));
            const F p = vfma(d, g, -r);
            // Below 2^-60 (node 0) d^2 changes nothing but would underflow:
            // it is taken as 0 there.
            const F dc = vsel(vlt(m, ownVmF(0x21800000u)), F(0.0f), d);
            const F q = vfma(dc * dc, p, d);
            const F y = vfma(vfloat(e.b), q, vfloat(e.a));
            return vfloat(vbits(y) | sign);
        } else {
            const F t = m + 32768.0f;
            const U j = vbits(t) - 0x47000000u; // m 256 rounded to an integer
            const F r = vsel(vge(m, ownVmF(0x3C600000u)), t - 32768.0f, F(0.0f));
            const F d = m - r;
            const F s = r * d;
            const F u = vsel(vlt(ownVmF(0x27800000u), m), d, F(0.0f));
            const F q = u * u;
            const F p1 = vfma(ownVmF(0x3F4093A6u), s, ownVmF(0xBF906EBCu));
            const F p0 = vfma(ownVmF(0xBEC093B2u), q, ownVmF(0x3E0375D4u));
            const F P = vfma(s, p1, p0);
            const auto e = vpair(ErfTable_32f_A24, j);
            const F Ad = vfloat(e.b) * d;
            // The head H and 1 + k 2^-23 from word 0; min(Hs, a) is Hs but
            // for a NaN a, which then reaches the result.
            const F H = vmin(vfloat(e.a & 0x03FFFFFFu), a) * ownVmF(0x7B800000u);
            const F w = vfloat(0x3F800000u | vshr<26>(e.a));
            const F L = vfma(H, w, -H);
            const F L2 = vfma(Ad, P, L);
            const F S = L2 + Ad;
            const F y = vfma(S, 0.015625f, H);
            return vfloat(vbits(y) ^ sign);
        }
    }
}

// ---- erf, double precision -------------------------------------------------------------------

template <VmErfAcc A, class D>
__attribute__((always_inline)) inline D ownVmErfLane_64f(D x)
{
    using U = typename VmBitsOf<D>::type;
    const U sign = vbits(x) & 0x8000000000000000ull;
    const D a = vdouble(vbits(x) & 0x7FFFFFFFFFFFFFFFull);
    const D m = vmin(a, ownVmD(0x4017F80000000000ull)); // 5.9921875; a NaN gives the clamp
    const D t = m + 0x1p45;
    const U j = vbits(t) - 0x42C0000000000000ull; // m 128 rounded to an integer
    D r = t - 0x1p45;
    if constexpr (A == VmErfAcc::High)
        r = vsel(vge(m, ownVmD(0x3F9C000000000000ull)), r, D(0.0)); // below 3.5/128 the node is 0
    const D d = m - r;
    const D s = r * d;
    const D q = vsel(vlt(ownVmD(0x2FF0000000000000ull), m), d * d, D(0.0)); // m > 2^-256
    if constexpr (A != VmErfAcc::High) {
        D E;
        if constexpr (A == VmErfAcc::Mid) {
            D g1 = vfma(ownVmD(0xBFA6C16DB05BDEA5ull), s, ownVmD(0x3FC1111235A363B1ull));
            D g2 = vfma(ownVmD(0x3FCC71CA1C71EB57ull), s, ownVmD(0xBFD9999C2BE2DDA8ull));
            D g3 = vfma(ownVmD(0xBFC5555800001B4Full), s, ownVmD(0x3FB9999E2BE2F122ull));
            g1 = vfma(g1, s, ownVmD(0xBFD55555555547F6ull));
            g2 = vfma(g2, s, ownVmD(0x3FDFFFFFFFFFD4CDull));
            g3 = vfma(g3, q, ownVmD(0xBFD5555555555555ull));
            g3 = vfma(s, g2, g3);
            const D s2 = s * s;
            g1 = vfma(g1, s, ownVmD(0x3FE5555555554B0Cull));
            E = vfma(s2, g1, -s);
            E = vfma(q, g3, E);
        } else {
            D z1 = vfma(ownVmD(0x3FE55557BBBBDCA6ull), s, ownVmD(0xBFF0000180001429ull));
            z1 = z1 * s;
            const D z2 = vfma(ownVmD(0x3FE0000400005666ull), s, ownVmD(0xBFD5555C88892F64ull));
            E = vfma(z2, q, z1);
        }
        // d times the sign of x (d itself may be negative); min(d, a) is d
        // but for a NaN a, which then reaches the result.
        const D sd = vdouble(vbits(vmin(d, a)) ^ sign);
        const auto e = vpair(ErfTable_64f, j);
        const D Ad = vdouble(e.b) * sd;
        const D Y = vfma(E, Ad, Ad);
        const D y = Y + vdouble(e.a | sign);
        return vdouble(vbits(y) | sign);
    } else {
        D h = vfma(ownVmD(0x3FC4A21DA72D2522ull), s, ownVmD(0xBFC81277CD9C0EDFull));
        const D g = vfma(ownVmD(0x3F7565BCD0E6A53Full), q, ownVmD(0xBF9B82CE31288B51ull));
        h = vfma(h, s, ownVmD(0x3FBCE2F21A042BE2ull));
        h = vfma(q, g, h);
        D b = vfma(ownVmD(0x3FD00C4F4DF93FE6ull), s, ownVmD(0xBFDCE2F500D00E98ull));
        b = vfma(b, s, ownVmD(0x3FE20DD75042830Eull));
        b = vfma(b, s, ownVmD(0xBFD812746B0379E7ull));
        h = vfma(h, q, b);
        D pa = vfma(ownVmD(0xBFA9AD4AC8DE7654ull), s, ownVmD(0x3FC341F806247CECull));
        pa = vfma(pa, s, ownVmD(0xBFD812746B036AD0ull));
        pa = vfma(pa, s, ownVmD(0x3FE812746B036E4Cull));
        pa = vfma(pa, s, ownVmD(0xBFF20DD750429B6Dull));
        pa = vfma(pa, s, ownVmD(0x3FC06EBA8214DB69ull));
        const D P = vfma(q, h, pa);
        const auto e = vpair(ErfTable_64f_A53, j);
        const D Ad = vdouble(e.b) * d;
        const D H = vmin(vdouble(e.a & 0x007FFFFFFFFFFFFFull), a) * ownVmD(0x7F70000000000000ull);
        const D w = vdouble(0x3FF0000000000000ull | vshr<32>(e.a));
        const D L = vfma(H, w, -H);
        const D Z = vfma(P, Ad, L);
        const D S = Z + Ad;
        const D y = vfma(S, ownVmD(0x3DF0000000000000ull), H);
        return vdouble(vbits(y) ^ sign);
    }
}

// ---- normal distribution, single precision ----------------------------------------------------

// Q(|x|) = Q(x0 + r) = Q(x0) - r phi(x0) (1 + S(u) + r^2 R(u)), u = x0 r; the
// result Q(|x|) for a set sign bit, 1 - Q(|x|) for a clear one, unscaled in
// the same step.
template <VmErfAcc A, class F>
__attribute__((always_inline)) inline F ownVmCdfNormLane_32f(F x)
{
    using U = typename VmBitsOf<F>::type;
    const U inv = ~vbits(x) & 0x80000000u; // the sign bit of x inverted
    F a = vfloat(vbits(x) & 0x7FFFFFFFu);
    F P;
    uint32_t unscale;
    if constexpr (A == VmErfAcc::Fast) {
        a = vmin(a, ownVmF(0x41630000u)); // 14.1875
        const F s = a + 262144.0f;
        const U k = vbits(s) - 0x48800000u;
        a = vmax(a, ownVmF(0x27800000u));
        const F x0 = s - 262144.0f;
        const F r = a - x0;
        const F u = x0 * r;
        const auto e = vpair(CdfNormTable_32f_A11, k);
        const F B = vfloat(e.b);
        F p = vfma(u, ownVmF(0xBD2B6147u), ownVmF(0x3E2B4F03u));
        p = vfma(p, u, ownVmF(0xBEFFFF8Bu));
        F W = p * u;
        W = vfma(W, B, B);
        P = vfma(-W, r, vfloat(e.a));
        unscale = 0x27800000u;
    } else {
        a = vmin(a, ownVmF(0x4162C000u)); // 14.171875
        const F s = a + 131072.0f;
        const U k = vbits(s) - 0x48000000u;
        a = vmax(a, ownVmF(A == VmErfAcc::Mid ? 0x27800000u : 0x2F800000u));
        const F x0 = s - 131072.0f;
        const F r = a - x0;
        const F u = x0 * r;
        if constexpr (A == VmErfAcc::Mid) {
            const auto e = vpair(CdfNormTable_32f_A21, k);
            const F B = vfloat(e.b);
            F p = vfma(u, ownVmF(0x3C08A7CAu), ownVmF(0xBD2ACF22u));
            p = vfma(p, u, ownVmF(0x3E2AAAA6u));
            p = vfma(p, u, ownVmF(0xBEFFFFFCu));
            const F q = vfma(u, ownVmF(0x3E005B36u), ownVmF(0xBE2B4EDBu)) * (r * r);
            F W = vfma(u, p, q);
            W = vfma(W, B, B);
            P = vfma(-W, r, vfloat(e.a));
            unscale = 0x27800000u;
        } else {
            const auto e = vpair(CdfNormTable_32f_A24, k);
            const F Ah = vfloat(e.a);
            const F B = vfloat((e.a & 0x7F800000u) + (e.b & 0x03FFFFFFu) - 0x00800000u);
            const F Cr = vfloat(0x3C800000u | vshr<26>(e.b)) - 0.015625f; // c 2^-29
            F p = vfma(u, ownVmF(0xBAB62FD7u), ownVmF(0x3C08A294u));
            p = vfma(p, u, ownVmF(0xBD2AAAA7u));
            p = vfma(p, u, ownVmF(0x3E2AAAA8u));
            F V = vfma(p, u * u, -(u * 0.5f));
            F T = vfma(u, ownVmF(0xBD4D2E81u), ownVmF(0x3E004465u));
            T = vfma(T, u, ownVmF(0xBE2AAA8Bu));
            F t = (T * r) * r;
            t = vfma(t, r, -Cr);
            V = vfma(V, r, t);
            // A - r B with its rounding error.
            const F H = vfma(-B, r, Ah);
            const F err = vfma(r, B, -(Ah - H));
            V = vfma(V, B, err);
            P = H - V;
            unscale = 0x1F800000u;
        }
    }
    const F mult = vfloat(unscale | inv);
    const F add = 0.5f - vfloat(0x3F000000u | inv);
    return vfma(P, mult, add);
}

// Flagged: not -14.170185089111328 < x (the far lower tail, -Inf, NaN).
template <class F>
__attribute__((always_inline)) inline auto ownVmCdfNormSpecialLane_32f(F x)
{
    return ~vlt(ownVmF(0xC162B914u), x);
}

// ---- normal distribution, double precision ---------------------------------------------------

// c[0] + u (c[1] + u (c[2] + ...)) by fused steps from the top.
template <int N, class D>
__attribute__((always_inline)) inline D ownVmHorner(D u, const uint64_t (&c)[N])
{
    static_assert(N >= 2, "at least a linear polynomial");
    D p = vfma(ownVmD(c[N - 1]), u, ownVmD(c[N - 2]));
#pragma GCC unroll 16
    for (int i = N - 3; i >= 0; --i)
        p = vfma(p, u, ownVmD(c[i]));
    return p;
}

inline constexpr uint64_t kVmPe50[8] = {0x3fc55555555554cfull, 0xbfa555555555548aull, 0x3f811111111ab082ull,
                                        0xbf56c16c16d06420ull, 0x3f2a019f5aeed25full, 0xbefa019f4f234617ull,
                                        0x3ec72360bac04e70ull, 0xbe9282c89a04c65full};
inline constexpr uint64_t kVmPc50[6] = {0x3fc0000000379730ull, 0xbfa9999999f3d838ull, 0x3f8c71c4b73b20b6ull,
                                        0xbf68618412bc79ecull, 0x3f4117abf1fea28cull, 0xbf1441df86900a46ull};
inline constexpr uint64_t kVmPa50[4] = {0x3f99998f9d0729daull, 0xbf95554e249ff4a7ull, 0x3f8256e8e6045cdfull,
                                        0xbf656433674ba5c2ull};
inline constexpr uint64_t kVmPe53[9] = {0x3fc5555555555555ull, 0xbfa55555555554d9ull, 0x3f8111111111108full,
                                        0xbf56c16c16cc1d1dull, 0x3f2a01a01a0f4f8cull, 0xbefa019f74e36970ull,
                                        0x3ec71de30b781626ull, 0xbe9282607c399dbfull, 0x3e5aec468d02a083ull};
inline constexpr uint64_t kVmPc53[7] = {0x3fbffffffffff778ull, 0xbfa9999999d359a6ull, 0x3f8c71c71cb27ab6ull,
                                        0xbf6861848a3ac063ull, 0x3f41110ffd4fa97full, 0xbf144103d0fa9378ull,
                                        0x3ee4d516d3db4588ull};
inline constexpr uint64_t kVmPa53[5] = {0x3f9999999b2e0d33ull, 0xbf955550d7299c73ull, 0x3f824921081babf0ull,
                                        0xbf6561b8921c8bc7ull, 0x3f430107685fc1efull};
inline constexpr uint64_t kVmPb53[2] = {0xbf6898a47706cfa8ull, 0x3f65766603986421ull};
inline constexpr uint64_t kVmPe26[6] = {0x3fc555555933bc54ull, 0xbfa555555adc4ea0ull, 0x3f8111066671a484ull,
                                        0xbf56c15c3da087d4ull, 0x3f2a1f05f5094fb6ull, 0xbefa1fdd30652ea1ull};
inline constexpr uint64_t kVmS26[4] = {0xbfc554ee2f28f34dull, 0x3fbfff6f976a22c5ull, 0xbfa9e0a0fbe743d2ull,
                                       0x3f8cbc5887df9127ull};

// Q(a) = Q(k) - phi(k) integral_0^d e^(-k s - s^2/2) ds, d = a - k.
template <VmErfAcc A, class D>
__attribute__((always_inline)) inline D ownVmCdfNormLane_64f(D x)
{
    using U = typename VmBitsOf<D>::type;
    constexpr bool kFast = A == VmErfAcc::Fast;
    const D a = vmin(vdouble(vbits(x) & 0x7FFFFFFFFFFFFFFFull),
                     kFast ? ownVmD(0x4043400000000000ull) : ownVmD(0x40433f0000000000ull));
    const double shift = kFast ? 0x1p46 : 0x1p45;
    const D t = a + shift;
    const U m = vbits(t) - (kFast ? 0x42D0000000000000ull : 0x42C0000000000000ull);
    const D k = t - shift;
    const D d = vmax(a, ownVmD(0x37f0000000000000ull)) - k;
    const D u = k * d;
    const D d2 = d * d;
    const D u2 = u * u;
    D P;
    if constexpr (A == VmErfAcc::High) {
        const auto e = vpair(CdfNormTable_64f_A53, m);
        const D Ah = vdouble(e.a);
        const D B = vdouble((e.a & 0x7ff0000000000000ull) + (e.b & 0x007fffffffffffffull) - 0x0010000000000000ull);
        const D cv = vdouble(0x3f60000000000000ull | vshr<55>(e.b)) - ownVmD(0x3f60000000000000ull); // v 2^-61
        const D E = vfma(u2, ownVmHorner(u, kVmPe53), -(u * 0.5));
        const D S53 = vfma(u, ownVmHorner(u, kVmPc53),
                           vfma(d2, vfma(d2, ownVmHorner(u, kVmPb53), ownVmHorner(u, kVmPa53)),
                                ownVmD(0xbfc5555555555019ull)));
        const D d3 = (d * d) * d;
        const D W53 = vfma(d, E, vfma(d3, S53, -cv));
        // A - d B with its rounding error.
        const D R = vfma(-d, B, Ah);
        const D err = vfma(d, B, -(Ah - R));
        const D Z = vfma(B, W53, err);
        P = R - Z;
    } else {
        D W;
        const auto e = vpair(kFast ? CdfNormTable_64f_A26 : CdfNormTable_64f_A50, m);
        if constexpr (A == VmErfAcc::Mid) {
            const D S50 = vfma(u, ownVmHorner(u, kVmPc50),
                               vfma(d2, ownVmHorner(u, kVmPa50), ownVmD(0xbfc5555555554addull)));
            W = vfma(u2, ownVmHorner(u, kVmPe50), vfma(d2, S50, -(u * 0.5)));
        } else {
            W = vfma(u2, ownVmHorner(u, kVmPe26), vfma(ownVmD(0xbfdffffffffeb794ull), u, d2 * ownVmHorner(u, kVmS26)));
        }
        const D q = vdouble(e.b) * d;
        P = vdouble(e.a) - vfma(q, W, q);
    }
    const U g = ~vbits(x) & 0x8000000000000000ull; // the sign bit of x inverted
    const D s = vdouble(g | 0x37f0000000000000ull);
    const D o = 0.5 - vdouble(g | 0x3FE0000000000000ull);
    return vfma(s, P, o);
}

// Flagged: not x > -38.485408335567335 (the far lower tail, -Inf, NaN).
template <class D>
__attribute__((always_inline)) inline auto ownVmCdfNormSpecialLane_64f(D x)
{
    return ~vlt(ownVmD(0xc0433e21dc3f3bd7ull), x);
}

// ---- erfc, single precision -----------------------------------------------------------------

// erfc(r + d) = erfc r - (2/sqrt pi) e^(-r^2) d (1 + ...), reflected to 2 -
// erfc |x| for a set sign bit.
template <VmErfAcc A, class F>
__attribute__((always_inline)) inline F ownVmErfcLane_32f(F x)
{
    using U = typename VmBitsOf<F>::type;
    constexpr bool kFast = A == VmErfAcc::Fast;
    const U sign = vbits(x) & 0x80000000u;
    const F a = vfloat(vbits(x) & 0x7FFFFFFFu);
    const F m = vmin(a, ownVmF(A == VmErfAcc::High ? 0x4120C000u : 0x41210000u));
    const float shift = kFast ? 262144.0f : 131072.0f;
    const F t = m + shift;
    const U j = vbits(t) - (kFast ? 0x48800000u : 0x48000000u);
    const F r = t - shift;
    const F m2 = vmax(m, ownVmF(A == VmErfAcc::High ? 0x2F800000u : 0x27800000u));
    const F d = m2 - r;
    const F u = r * d;
    F E;
    uint32_t unscale;
    if constexpr (A == VmErfAcc::Mid) {
        const auto e = vpair(ErfcTable_32f_A21, j);
        F p1 = vfma(u, ownVmF(0x3E08A7CAu), ownVmF(0xBEAACF22u));
        F p2 = vfma(u, ownVmF(0x3F005B36u), ownVmF(0xBEAB4EDBu));
        const F q = d * d;
        p2 = p2 * q;
        p1 = vfma(p1, u, ownVmF(0x3F2AAAA6u));
        p1 = vfma(p1, u, ownVmF(0xBF7FFFFCu));
        const F P = vfma(u, p1, p2);
        const F G = vfma(P, vfloat(e.b), vfloat(e.b));
        E = vfma(-G, d, vfloat(e.a));
        unscale = 0x27800000u;
    } else if constexpr (kFast) {
        const auto e = vpair(ErfcTable_32f_A11, j);
        F p = vfma(u, ownVmF(0xBEAB6147u), ownVmF(0x3F2B4F03u));
        p = vfma(p, u, ownVmF(0xBF7FFF8Bu));
        const F P = p * u;
        const F G = vfma(P, vfloat(e.b), vfloat(e.b));
        E = vfma(-G, d, vfloat(e.a));
        unscale = 0x27800000u;
    } else {
        const auto e = vpair(ErfcTable_32f_A24, j);
        const F Ah = vfloat(e.a);
        const F B = vfloat((e.a & 0x7F800000u) + (e.b & 0x03FFFFFFu));
        const F L = vfloat(0x3C800000u | vshr<26>(e.b)) - 0.015625f; // k 2^-29
        F Pu = vfma(ownVmF(0xBD362FD7u), u, ownVmF(0x3E08A294u));
        Pu = vfma(Pu, u, ownVmF(0xBEAAAAA7u));
        Pu = vfma(Pu, u, ownVmF(0x3F2AAAA8u));
        F Pd = vfma(ownVmF(0xBECD2E81u), u, ownVmF(0x3F004465u));
        Pd = vfma(Pd, u, ownVmF(0xBEAAAA8Bu));
        const F uu = u * u;
        F T = vfma(uu, Pu, -u);
        F Z = Pd * d;
        Z = Z * d;
        Z = vfma(Z, d, -L);
        T = vfma(T, d, Z);
        // A - B d with its rounding error.
        const F H = vfma(-B, d, Ah);
        const F h = Ah - H;
        const F err = vfma(d, B, -h);
        T = vfma(T, B, err);
        E = H - T;
        unscale = 0x1F800000u;
    }
    const F off = 1.0f - vfloat(0x3F800000u | sign); // 0 or 2
    const F ks = vfloat(unscale | sign);
    return vfma(E, ks, off);
}

// Flagged: not x < 10.0541945 (the far upper tail, +Inf, NaN).
template <class F>
__attribute__((always_inline)) inline auto ownVmErfcSpecialLane_32f(F x)
{
    return ~vlt(x, ownVmF(0x4120DDFBu));
}
