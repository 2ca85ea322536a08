// The butterflies of the any-length transforms: the R-point DFTs of the
// radices 3, 5, 6, 7, 9, 10, 11, 12, 13, 14 and 15, as specialisations of
// the engine's DftR<R, Dir, V> (kernel/dft.h, which holds 2, 4, 8 and 16),
// and the odd radices above 16 at run time. Each is written once and serves
// both directions (Dir = -1 forward, +1 inverse), both precisions and every
// pass and layout: the small-length kernels, the first passes and the
// twiddle passes are all instantiations of these.
//
// Prime radices use the symmetric form: pair sums s_j = x_j + x_(p-j) and
// differences d_j = x_j - x_(p-j), y_0 = x_0 + sum s_j, and for k = 1 .. h
// A_k = x_0 + sum_j cos(2 pi jk/p) s_j, B_k = sum_j sin(2 pi jk/p) d_j,
// y_k = A_k + Dir i B_k, y_(p-k) = A_k - Dir i B_k (each product with a
// constant one fused multiply-add). Radices 6, 10, 12, 14 and 15 use the
// prime-factor split without twiddles (input x[(N2 p + N1 q) mod N] is entry
// p of group q, the N1-point transforms of the groups, then N2-point
// transforms across them, output k with k mod N1 and k mod N2 the two
// indices); 9 is 3 x 3 with the twiddles w^1, w^2, w^2, w^4.
//
// Constants: single precision the floats nearest cos and sin of 2 pi m/p;
// double precision the doubles below (several one to five units in the
// last place from the nearest double, as stored).
#pragma once

#include "transform/kernel/dft.h"

namespace zylfft {

template <class T, int P>
struct PrimeRoots;

// c[m], s[m]: cos and sin of 2 pi m / P for m = 1 .. (P-1)/2 (index 0 unused).
template <>
struct PrimeRoots<float, 3> {
    static constexpr float c[2] = {1.0f, -0.5f};
    static constexpr float s[2] = {0.0f, 0.866025388f};
};
template <>
struct PrimeRoots<float, 5> {
    static constexpr float c[3] = {1.0f, 0.309017003f, -0.809017003f};
    static constexpr float s[3] = {0.0f, 0.95105654f, 0.587785244f};
};
template <>
struct PrimeRoots<float, 7> {
    static constexpr float c[4] = {1.0f, 0.623489797f, -0.222520933f, -0.90096885f};
    static constexpr float s[4] = {0.0f, 0.781831503f, 0.974927902f, 0.433883727f};
};
template <>
struct PrimeRoots<float, 11> {
    static constexpr float c[6] = {1.0f, 0.841253519f, 0.415415019f, -0.142314836f, -0.654860735f, -0.959492981f};
    static constexpr float s[6] = {0.0f, 0.540640831f, 0.909631968f, 0.989821434f, 0.755749583f, 0.281732559f};
};
template <>
struct PrimeRoots<float, 13> {
    static constexpr float c[7] = {1.0f,       0.885456026f, 0.568064749f, 0.120536678f,
                                   -0.3546049f, -0.748510778f, -0.970941842f};
    static constexpr float s[7] = {0.0f,        0.46472317f,  0.822983861f, 0.992708862f,
                                   0.935016215f, 0.663122654f, 0.239315659f};
};
template <>
struct PrimeRoots<double, 3> {
    static constexpr double c[2] = {1.0, -0.5};
    static constexpr double s[2] = {0.0, 0.8660254037844386};
};
template <>
struct PrimeRoots<double, 5> {
    static constexpr double c[3] = {1.0, 0.30901699437494745, -0.8090169943749473};
    static constexpr double s[3] = {0.0, 0.9510565162951535, 0.5877852522924732};
};
template <>
struct PrimeRoots<double, 7> {
    static constexpr double c[4] = {1.0, 0.6234898018587336, -0.22252093395631434, -0.900968867902419};
    static constexpr double s[4] = {0.0, 0.7818314824680298, 0.9749279121818236, 0.43388373911755823};
};
template <>
struct PrimeRoots<double, 11> {
    static constexpr double c[6] = {1.0, 0.8412535328311812, 0.41541501300188644, -0.142314838273285,
                                    -0.654860733945285, -0.9594929736144974};
    static constexpr double s[6] = {0.0, 0.5406408174555976, 0.9096319953545183, 0.9898214418809328,
                                    0.7557495743542583, 0.28173255684142967};
};
template <>
struct PrimeRoots<double, 13> {
    static constexpr double c[7] = {1.0, 0.8854560256532099, 0.5680647467311559, 0.120536680255323,
                                    -0.35460488704253545, -0.7485107481711012, -0.970941817426052};
    static constexpr double s[7] = {0.0, 0.4647231720437685, 0.8229838658936564, 0.992708874098054,
                                    0.9350162426854148, 0.6631226582407952, 0.23931566428755768};
};

// cos and sin of 40, 80 and 160 degrees (the twiddles w^1, w^2, w^4 of 9).
template <class T>
struct NineRoots;
template <>
struct NineRoots<float> {
    static constexpr float c[3] = {0.766044438f, 0.173648179f, -0.939692616f};
    static constexpr float s[3] = {0.642787635f, 0.98480773f, 0.342020154f};
};
template <>
struct NineRoots<double> {
    static constexpr double c[3] = {0.766044443118978, 0.17364817766693036, -0.9396926207859084};
    static constexpr double s[3] = {0.6427876096865394, 0.984807753012208, 0.3420201433256687};
};

// acc + z c and z c for a real constant c, each part one operation.
template <class V>
ZYL_FFT_INLINE CV<V> fmaReal(const CV<V>& z, const V& c, const CV<V>& acc)
{
    return {V::fmadd(z.re, c, acc.re), V::fmadd(z.im, c, acc.im)};
}
template <class V>
ZYL_FFT_INLINE CV<V> mulReal(const CV<V>& z, const V& c)
{
    return {z.re * c, z.im * c};
}

// The symmetric prime-radix DFT.
template <int P, int Dir, class V>
struct DftPrime {
    using T = typename V::Elem;
    static constexpr int H = (P - 1) / 2;
    using R = PrimeRoots<T, P>;

    static constexpr int cosIndex(int q) { return q <= H ? q : P - q; }

    ZYL_FFT_INLINE static void run(CV<V>* x)
    {
        CV<V> s[H + 1], d[H + 1];
        #pragma GCC unroll 16
        for (int j = 1; j <= H; ++j) {
            s[j] = x[j] + x[P - j];
            d[j] = x[j] - x[P - j];
        }
        CV<V> y0 = x[0];
        #pragma GCC unroll 16
        for (int j = 1; j <= H; ++j)
            y0 = y0 + s[j];
        CV<V> out[P];
        out[0] = y0;
        #pragma GCC unroll 16
        for (int k = 1; k <= H; ++k) {
            CV<V> a = x[0], b;
            #pragma GCC unroll 16
            for (int j = 1; j <= H; ++j) {
                const int q = (j * k) % P;
                a = fmaReal(s[j], V::set1(R::c[cosIndex(q)]), a);
                const T sn = q <= H ? R::s[q] : -R::s[P - q];
                if (j == 1)
                    b = mulReal(d[j], V::set1(sn));
                else
                    b = fmaReal(d[j], V::set1(sn), b);
            }
            out[k] = addRot<Dir>(a, b);
            out[P - k] = subRot<Dir>(a, b);
        }
        #pragma GCC unroll 16
        for (int k = 0; k < P; ++k)
            x[k] = out[k];
    }
};

template <int Dir, class V>
struct DftR<3, Dir, V> : DftPrime<3, Dir, V> {};
template <int Dir, class V>
struct DftR<5, Dir, V> : DftPrime<5, Dir, V> {};
template <int Dir, class V>
struct DftR<7, Dir, V> : DftPrime<7, Dir, V> {};
template <int Dir, class V>
struct DftR<11, Dir, V> : DftPrime<11, Dir, V> {};
template <int Dir, class V>
struct DftR<13, Dir, V> : DftPrime<13, Dir, V> {};

// Prime-factor split N = N1 N2 (coprime), no twiddles.
template <int N1, int N2, int Dir, class V>
struct DftPfa {
    static constexpr int N = N1 * N2, n1 = N1, n2 = N2;
    // The output index of (k1, k2): k mod N1 = k1, k mod N2 = k2.
    static constexpr int crt(int k1, int k2)
    {
        #pragma GCC unroll 16
        for (int k = 0; k < N; ++k)
            if (k % N1 == k1 && k % N2 == k2)
                return k;
        return 0;
    }
    // The same operations with input i from load(i) and output k handed
    // to store(k, value), each group's inputs asked for just before its
    // transform (see dftStream). (run() keeps its own copy: through
    // stream() the first passes and the short paths came out slower.)
    template <class Load, class Store>
    ZYL_FFT_INLINE static void stream(const Load& load, const Store& store)
    {
        CV<V> g[N2][N1];
        #pragma GCC unroll 16
        for (int q = 0; q < N2; ++q) {
            #pragma GCC unroll 16
            for (int p = 0; p < N1; ++p)
                g[q][p] = load((N2 * p + N1 * q) % N);
            dft<N1, Dir>(g[q]);
        }
        #pragma GCC unroll 16
        for (int k1 = 0; k1 < N1; ++k1) {
            CV<V> t[N2];
            #pragma GCC unroll 16
            for (int q = 0; q < N2; ++q)
                t[q] = g[q][k1];
            dft<N2, Dir>(t);
            #pragma GCC unroll 16
            for (int k2 = 0; k2 < N2; ++k2)
                store(crt(k1, k2), t[k2]);
        }
    }
    ZYL_FFT_INLINE static void run(CV<V>* x)
    {
        CV<V> g[N2][N1];
        #pragma GCC unroll 16
        for (int q = 0; q < N2; ++q) {
            #pragma GCC unroll 16
            for (int p = 0; p < N1; ++p)
                g[q][p] = x[(N2 * p + N1 * q) % N];
            dft<N1, Dir>(g[q]);
        }
        #pragma GCC unroll 16
        for (int k1 = 0; k1 < N1; ++k1) {
            CV<V> t[N2];
            #pragma GCC unroll 16
            for (int q = 0; q < N2; ++q)
                t[q] = g[q][k1];
            dft<N2, Dir>(t);
            #pragma GCC unroll 16
            for (int k2 = 0; k2 < N2; ++k2)
                x[crt(k1, k2)] = t[k2];
        }
    }
};

template <int Dir, class V>
struct DftR<6, Dir, V> : DftPfa<3, 2, Dir, V> {};
template <int Dir, class V>
struct DftR<10, Dir, V> : DftPfa<5, 2, Dir, V> {};
template <int Dir, class V>
struct DftR<12, Dir, V> : DftPfa<3, 4, Dir, V> {};
template <int Dir, class V>
struct DftR<14, Dir, V> : DftPfa<7, 2, Dir, V> {};
template <int Dir, class V>
struct DftR<15, Dir, V> : DftPfa<5, 3, Dir, V> {};

// 9 = 3 x 3: 3-point transforms of (x_r, x_(r+3), x_(r+6)), the twiddles
// w^(r k2) of the direction, 3-point transforms across r; output k2 + 3 k1.
template <int Dir, class V>
struct DftR<9, Dir, V> {
    ZYL_FFT_INLINE static void run(CV<V>* x)
    {
        using T = typename V::Elem;
        using R = NineRoots<T>;
        CV<V> c[3][3];
        #pragma GCC unroll 16
        for (int r = 0; r < 3; ++r) {
            c[r][0] = x[r];
            c[r][1] = x[r + 3];
            c[r][2] = x[r + 6];
            dft<3, Dir>(c[r]);
        }
        const V c1 = V::set1(R::c[0]), s1 = V::set1(R::s[0]);
        const V c2 = V::set1(R::c[1]), s2 = V::set1(R::s[1]);
        const V c4 = V::set1(R::c[2]), s4 = V::set1(R::s[2]);
        c[1][1] = rootMul<Dir>(c[1][1], c1, s1);
        c[1][2] = rootMul<Dir>(c[1][2], c2, s2);
        c[2][1] = rootMul<Dir>(c[2][1], c2, s2);
        c[2][2] = rootMul<Dir>(c[2][2], c4, s4);
        #pragma GCC unroll 16
        for (int k2 = 0; k2 < 3; ++k2) {
            CV<V> t[3] = {c[0][k2], c[1][k2], c[2][k2]};
            dft<3, Dir>(t);
            x[k2] = t[0];
            x[k2 + 3] = t[1];
            x[k2 + 6] = t[2];
        }
    }
    // The same operations from load(i) into store(k, value) (dftStream).
    template <class Load, class Store>
    ZYL_FFT_INLINE static void stream(const Load& load, const Store& store)
    {
        using T = typename V::Elem;
        using R = NineRoots<T>;
        CV<V> c[3][3];
        #pragma GCC unroll 16
        for (int r = 0; r < 3; ++r) {
            c[r][0] = load(r);
            c[r][1] = load(r + 3);
            c[r][2] = load(r + 6);
            dft<3, Dir>(c[r]);
        }
        const V c1 = V::set1(R::c[0]), s1 = V::set1(R::s[0]);
        const V c2 = V::set1(R::c[1]), s2 = V::set1(R::s[1]);
        const V c4 = V::set1(R::c[2]), s4 = V::set1(R::s[2]);
        c[1][1] = rootMul<Dir>(c[1][1], c1, s1);
        c[1][2] = rootMul<Dir>(c[1][2], c2, s2);
        c[2][1] = rootMul<Dir>(c[2][1], c2, s2);
        c[2][2] = rootMul<Dir>(c[2][2], c4, s4);
        #pragma GCC unroll 16
        for (int k2 = 0; k2 < 3; ++k2) {
            CV<V> t[3] = {c[0][k2], c[1][k2], c[2][k2]};
            dft<3, Dir>(t);
            store(k2, t[0]);
            store(k2 + 3, t[1]);
            store(k2 + 6, t[2]);
        }
    }
};

// dft<R, Dir> of the values load(0) .. load(R-1), output q handed to
// store(q, value), with the operations (so the bits) of dft<R, Dir>. The
// prime-factor radices and 9 ask for each group's inputs just before that
// group's first transform and hand each output over as soon as it is
// final: loaded and twiddled all at once, a pass's R inputs outlive the
// register file and spill before the butterfly starts (the radix-15
// twiddle pass: a sixth fewer instructions, a sixth less time). Radix 9
// only in double precision (its single-precision pass ran 3% slower so,
// double 2% faster), and not 6, whose legs fit the registers anyway. The
// others (kDftStreamed false) take their inputs all at once, as the
// passes do without this.
template <int R, class V>
constexpr bool kDftStreamed =
    R == 10 || R == 12 || R == 14 || R == 15 || (R == 9 && sizeof(typename V::Elem) == 8);

template <int R, int Dir, class V, class Load, class Store>
ZYL_FFT_INLINE void dftStream(const Load& load, const Store& store)
{
    if constexpr (kDftStreamed<R, V>) {
        DftR<R, Dir, V>::stream(load, store);
    } else {
        CV<V> z[R];
        #pragma GCC unroll 16
        for (int j = 0; j < R; ++j)
            z[j] = load(j);
        dft<R, Dir>(z);
        #pragma GCC unroll 16
        for (int q = 0; q < R; ++q)
            store(q, z[q]);
    }
}

// ---- odd radices at run time -------------------------------------------------------------

// The largest radix a pass takes: the trial-division factors and the
// cofactors of the factor plans stay at or below it, and the generic
// butterflies keep their pair sums on the stack in arrays of this size.
constexpr int kDftMaxRadix = 151;

// The symmetric DFT of an odd radix r (3 <= r <= kDftMaxRadix) from the
// split root table: cs[q] = cos(2 pi q/r), sn[q] = -sin(2 pi q/r), q < r
// (the stored forward roots). The root index jk mod r is carried from j to
// j + 1 by adding k, without division. x[0 .. r-1] in, natural order out.
template <int Dir, class V>
ZYL_FFT_INLINE void dftOdd(CV<V>* x, int r, const typename V::Elem* cs, const typename V::Elem* sn)
{
    const int h = (r - 1) / 2;
    CV<V> s[kDftMaxRadix / 2 + 1], d[kDftMaxRadix / 2 + 1];
    for (int j = 1; j <= h; ++j) {
        s[j] = x[j] + x[r - j];
        d[j] = x[j] - x[r - j];
    }
    CV<V> y0 = x[0];
    for (int j = 1; j <= h; ++j)
        y0 = y0 + s[j];
    const CV<V> x0 = x[0];
    x[0] = y0;
    for (int k = 1; k <= h; ++k) {
        CV<V> a = x0, b;
        int q = k;
        for (int j = 1; j <= h; ++j) {
            a = fmaReal(s[j], V::set1(cs[q]), a);
            // sin(2 pi q/r) = -sn[q]
            const V m = V::set1(-sn[q]);
            b = j == 1 ? mulReal(d[j], m) : fmaReal(d[j], m, b);
            q += k;
            if (q >= r)
                q -= r;
        }
        x[k] = addRot<Dir>(a, b);
        x[r - k] = subRot<Dir>(a, b);
    }
}

} // namespace zylfft
