// Power-of-two codelets: a whole transform of N = N1 x N2 values held in
// registers, one straight run without tables or work memory.
//
// The N values are read as N1 rows of N2 (row q holds x[N2 q + j]); an
// N1-point transform runs down every column (across the vectors, lane by
// lane), the results are multiplied by e^(Dir 2 pi i jk/N), the N1 x N2
// array is transposed in W x W blocks, and an N2-point transform runs down
// the new columns; the result vector of (k2, block b) then holds
// y[N1 k2 + W b .. + W-1], so the output is written in natural order. Every
// input is read before the first output is written, so the routines work in
// place. The scaled forms multiply every input by the scale as it is read.
//
// Which shape serves which length is the choice of the instantiating file
// (transform/pow2/fft_32f.cpp, fft_64f.cpp); any lengths and vector widths
// with W dividing N1 and N2 work.
#pragma once

#include "transform/kernel/dft.h"
#include "transform/kernel/pow2.h"
#include "transform/kernel/roots.h"

namespace zylfft {

template <class V, int N1, int N2, int Dir, bool Scaled>
struct Codelet {
    using T = typename V::Elem;
    static constexpr int W = V::W;
    static constexpr int C = N2 / W; // vectors per row
    static constexpr int B = N1 / W; // column blocks after the transpose
    static_assert(N1 % W == 0 && N2 % W == 0, "the vector width divides both factors");

    // x[q * C + c]: row q, lane l the column c*W + Lanes::lane(l); lane l
    // of y[k2 * B + b] ends up holding y[N1 k2 + W b + OutLanes::lane(l)].
    template <class Lanes, class OutLanes>
    ZYL_FFT_INLINE static void compute(CV<V>* x, CV<V>* y)
    {
        // Columns: N1-point transforms across the rows.
        for (int c = 0; c < C; ++c) {
            CV<V> col[N1];
            for (int q = 0; q < N1; ++q)
                col[q] = x[q * C + c];
            dft<N1, Dir>(col);
            for (int q = 0; q < N1; ++q)
                x[q * C + c] = col[q];
        }
        // Twiddles e^(Dir 2 pi i jk/N) on row k, lane j.
        if constexpr (N2 > 1) {
            constexpr const CodeletRoots<T, N1, N2>& r = kCodeletRoots<T, N1, N2, W, Lanes>;
            for (int k = 1; k < N1; ++k)
                for (int c = 0; c < C; ++c)
                    x[k * C + c] = twiddle<Dir>(x[k * C + c], V::load(&r.c[k][c * W]), V::load(&r.t[k][c * W]));
        }
        // Transpose N1 x N2 into N2 x N1: y[j * B + b] holds row j, lane l
        // k = b*W + OutLanes::lane(l) (vector r of a transposed block is
        // column cb*W + Lanes::lane(r)). The rows after it are transformed
        // lane by lane, so the order of their lanes is free: the one the
        // output store takes without exchanging halves.
        for (int rb = 0; rb < B; ++rb)
            for (int cb = 0; cb < C; ++cb) {
                V re[W], im[W];
                for (int r = 0; r < W; ++r) {
                    re[r] = x[(rb * W + OutLanes::lane(r)) * C + cb].re;
                    im[r] = x[(rb * W + OutLanes::lane(r)) * C + cb].im;
                }
                if constexpr (W > 1) {
                    V::transpose(re);
                    V::transpose(im);
                }
                for (int r = 0; r < W; ++r)
                    y[(cb * W + Lanes::lane(r)) * B + rb] = {re[r], im[r]};
            }
        // Rows: N2-point transforms; y[k2 * B + b] then holds
        // y[N1 k2 + W b ..].
        for (int b = 0; b < B; ++b) {
            CV<V> col[N2];
            for (int j = 0; j < N2; ++j)
                col[j] = y[j * B + b];
            dft<N2, Dir>(col);
            for (int j = 0; j < N2; ++j)
                y[j * B + b] = col[j];
        }
    }

    // Interleaved complex data: 2N elements.
    static void interleaved(const T* src, T* dst, T scale)
    {
        CV<V> x[N1 * C], y[N2 * B];
        const V s = V::set1(scale);
        for (int q = 0; q < N1; ++q)
            for (int c = 0; c < C; ++c) {
                CV<V> z;
                V::loadSplitAnyOrder(src + 2 * (q * N2 + c * W), z.re, z.im);
                x[q * C + c] = Scaled ? scaled(z, s) : z;
            }
        compute<V, V>(x, y);
        for (int k2 = 0; k2 < N2; ++k2)
            for (int b = 0; b < B; ++b)
                V::storeSplitLanes(dst + 2 * (k2 * N1 + b * W), y[k2 * B + b].re, y[k2 * B + b].im);
    }

    // Split data: N real parts and N imaginary parts.
    static void split(const T* sre, const T* sim, T* dre, T* dim, T scale)
    {
        CV<V> x[N1 * C], y[N2 * B];
        const V s = V::set1(scale);
        for (int q = 0; q < N1; ++q)
            for (int c = 0; c < C; ++c) {
                CV<V> z = {V::load(sre + q * N2 + c * W), V::load(sim + q * N2 + c * W)};
                x[q * C + c] = Scaled ? scaled(z, s) : z;
            }
        compute<NaturalLanes, NaturalLanes>(x, y);
        for (int k2 = 0; k2 < N2; ++k2)
            for (int b = 0; b < B; ++b) {
                V::store(dre + k2 * N1 + b * W, y[k2 * B + b].re);
                V::store(dim + k2 * N1 + b * W, y[k2 * B + b].im);
            }
    }
};

// The twiddles of the passes of a gathered codelet after its first pass
// (span 16), laid out as the big tables are (groups of 16 positions); with
// Lanes, slot l of every block of W holds the position Lanes::lane(l) of the
// block, the order the working array of the interleaved codelets keeps.
template <class T, int N>
struct GatheredRoots {
    alignas(64) T v[2 * (N - 16)];
};

template <class T, int N, int W, class Lanes>
constexpr GatheredRoots<T, N> makeGatheredRoots()
{
    GatheredRoots<T, N> g{};
    const PassList pl = passes42(N, 16, false, 0, 0);
    for (int p = 0; p < pl.count; ++p) {
        const int r = pl.radix[p];
        const int64_t s = pl.span[p];
        T* q = g.v + pl.offset[p];
        for (int64_t j0 = 0; j0 < s; j0 += 16)
            for (int f = 1; f < r; ++f, q += 32)
                for (int k = 0; k < 16; ++k)
                    root1024<T>(f * (j0 + W * (k / W) + Lanes::lane(k % W)) * (1024 / (r * s)), q[k], q[k + 16]);
    }
    return g;
}

template <class T, int N, int W, class Lanes>
inline constexpr GatheredRoots<T, N> kGatheredRoots = makeGatheredRoots<T, N, W, Lanes>();

// N = 16 x (N/16) values (N/16 = W, one group of the first pass) as the
// mid-order kernels do them: the radix-16 first pass into a working buffer
// on the stack, then the passes of radix 4 (or 2) after it, the last into
// the destination.
// Sixteen rows of W complex values do not fit the registers anyway; staged
// through L1 they cost less than spilled.
template <class V, int N, int Dir, bool Scaled>
struct CodeletGathered {
    using T = typename V::Elem;
    static constexpr int W = V::W;
    static_assert(N == 16 * W, "one first-pass group");

    // Lanes: the order of the positions in each block of W values of the
    // working array (the one the store of Out expects).
    template <class Lanes, class In, class Out>
    ZYL_FFT_INLINE static void run(In in, Out out, T scale)
    {
        alignas(64) T y[32 * W], w[2 * N];
        const V s = V::set1(scale);
        dft16Staged<V, Dir>(
            [&](int q) {
                CV<V> z = in.loadAnyOrder(int64_t(q) * W);
                return Scaled ? scaled(z, s) : z;
            },
            y);
        storeTransposed16<V, In, Lanes>(w, y, 0, N / W);
        // The passes with their radices, spans and counts as constants.
        constexpr PassList pl = passes42(N, 16, false, 0, 0);
        const T* tw = kGatheredRoots<T, N, W, Lanes>.v;
        [&]<int... K>(std::integer_sequence<int, K...>) {
            (radixPassInline<V, pl.radix[K], Dir, 16>(w, BlockIO<V>{w}, pl.span[K], N / (pl.radix[K] * pl.span[K]),
                                                       tw + pl.offset[K]),
             ...);
        }(std::make_integer_sequence<int, pl.count - 1>{});
        constexpr int l = pl.count - 1;
        radixPassInline<V, pl.radix[l], Dir, 16>(w, out, pl.span[l], 1, tw + pl.offset[l]);
    }
    static void interleaved(const T* src, T* dst, T scale)
    {
        run<V>(InterleavedIO<V>{const_cast<T*>(src)}, InterleavedLanesIO<V>{dst}, scale);
    }
    static void split(const T* sre, const T* sim, T* dre, T* dim, T scale)
    {
        run<NaturalLanes>(SplitIO<V>{const_cast<T*>(sre), const_cast<T*>(sim)}, SplitIO<V>{dre, dim}, scale);
    }
};

// Lengths 1 and 2 serve both directions; both read their input before the
// first write, so they work in place.
template <class T, bool Scaled>
void fftN1Interleaved(const T* src, T* dst, T scale)
{
    T r = src[0], i = src[1];
    dst[0] = Scaled ? r * scale : r;
    dst[1] = Scaled ? i * scale : i;
}

template <class T, bool Scaled>
void fftN2Interleaved(const T* src, T* dst, T scale)
{
    T r0 = src[0], i0 = src[1], r1 = src[2], i1 = src[3];
    T dr = r0 - r1, di = i0 - i1, sr = r0 + r1, si = i0 + i1;
    dst[0] = Scaled ? sr * scale : sr;
    dst[1] = Scaled ? si * scale : si;
    dst[2] = Scaled ? dr * scale : dr;
    dst[3] = Scaled ? di * scale : di;
}

template <class T, bool Scaled>
void fftN1Split(const T* sre, const T* sim, T* dre, T* dim, T scale)
{
    T r = sre[0], i = sim[0];
    dre[0] = Scaled ? r * scale : r;
    dim[0] = Scaled ? i * scale : i;
}

template <class T, bool Scaled>
void fftN2Split(const T* sre, const T* sim, T* dre, T* dim, T scale)
{
    T r0 = sre[0], r1 = sre[1], i0 = sim[0], i1 = sim[1];
    T dr = r0 - r1, di = i0 - i1, sr = r0 + r1, si = i0 + i1;
    dre[0] = Scaled ? sr * scale : sr;
    dre[1] = Scaled ? dr * scale : dr;
    dim[0] = Scaled ? si * scale : si;
    dim[1] = Scaled ? di * scale : di;
}

} // namespace zylfft
