// The filtering engine over tap type T and data type D: per-sample steps,
// the split scheme (numerator pass, then the recursion), the biquad section
// passes through the order-2 block kernel, and the grid scheme of the plain
// arbitrary-order filters of orders 1 to 8, whose groups stay on one grid
// over the stream so that outputs do not depend on how it is split.
#pragma once

#include "signal/iir/iir_block.h"
#include "signal/iir/iir_math.h"
#include "signal/iir/iir_state.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

namespace zyl::iir {

template <class T>
struct Wide {
    using type = double;
};
template <class R>
struct Wide<Cx<R>> {
    using type = Cx<double>;
};

template <class T>
inline typename Wide<T>::type toWide(const T& v)
{
    if constexpr (IsCx<T>::value)
        return {double(v.re), double(v.im)};
    else
        return double(v);
}

// Which operations of the per-sample steps fuse: the plain double-precision
// real kinds fuse, the mixed ones form b1·x + (z − a1·y), the rest round
// every product and sum.
enum class StepMode { Plain, Fused, MixedWide };

// One sample through an arbitrary-order transposed direct form II filter.
template <class T, StepMode M>
inline T stepDf2(const T* taps, T* z, int n, T x)
{
    const T* b = taps;
    const T* a = taps + n + 1;
    const T y = add(mul(b[0], x), z[0]);
    for (int k = 0; k < n; ++k) {
        const T next = k + 1 < n ? z[k + 1] : zeroOf(T{});
        if constexpr (M == StepMode::Fused && !IsCx<T>::value)
            z[k] = std::fma(b[k + 1], x, -(a[k] * y)) + next;
        else
            z[k] = add(sub(mul(b[k + 1], x), mul(a[k], y)), next);
    }
    return y;
}

// One sample through a cascade of biquad sections.
template <class T, StepMode M>
inline T stepBiquad(const T* taps, T* z, int sections, T x)
{
    for (int s = 0; s < sections; ++s) {
        const T* t = taps + 5 * s;
        T& z1 = z[2 * s];
        T& z2 = z[2 * s + 1];
        T y;
        if constexpr (M == StepMode::Fused && !IsCx<T>::value) {
            y = std::fma(t[0], x, z1);
            const T u = std::fma(t[1], x, z2);
            const T v = t[2] * x;
            z1 = std::fma(-y, t[3], u);
            z2 = std::fma(-y, t[4], v);
        } else if constexpr (M == StepMode::MixedWide) {
            y = add(mul(t[0], x), z1);
            z1 = add(mul(t[1], x), sub(z2, mul(t[3], y)));
            z2 = sub(mul(t[2], x), mul(t[4], y));
        } else {
            y = add(mul(t[0], x), z1);
            z1 = sub(add(mul(t[1], x), z2), mul(t[3], y));
            z2 = sub(mul(t[2], x), mul(t[4], y));
        }
        x = y;
    }
    return x;
}

// Delay line after a block, from its last n inputs and outputs:
// z_i = sum over j = n down to i+1 of b_j x[L+i-j] - a_j y[L+i-j].
// xe and ye point one past the last input and output.
template <class T>
inline void rebuildDelay(const T* taps, int n, const T* xe, const T* ye, T* z)
{
    const T* b = taps;
    const T* a = taps + n + 1;
    for (int i = 0; i < n; ++i) {
        T acc = zeroOf(T{});
        for (int j = n; j > i; --j) {
            acc = add(acc, mul(b[j], xe[i - j]));
            acc = sub(acc, mul(a[j - 1], ye[i - j]));
        }
        z[i] = acc;
    }
}

template <class T, class D, StepMode M>
struct Engine {
    static constexpr bool kSame = std::is_same_v<T, D>;
    static constexpr int G = Group<T>::G;

    // ---- arbitrary order, per sample and split scheme ----------------------

    // Filters one block of at most 1024 samples. work and work2 hold 1024
    // elements each (work2 only for mixed kinds).
    static void arbBlock(const D* src, D* dst, int64_t len, int n, const T* taps, T* z, T* work, T* work2,
                         const Narrow<D, T>& out)
    {
        if (len <= 4 * int64_t(n)) {
            for (int64_t i = 0; i < len; ++i) {
                const T y = stepDf2<T, M>(taps, z, n, widen<T>(src[i]));
                if constexpr (kSame)
                    dst[i] = y;
                else
                    dst[i] = out(y);
            }
            return;
        }
        const T* x;
        T* y;
        if constexpr (kSame) {
            x = src;
            y = dst;
        } else {
            for (int64_t i = 0; i < len; ++i)
                work2[i] = widen<T>(src[i]);
            x = work2;
            y = work2;
        }
        const T* b = taps;
        const T* a = taps + n + 1;
        // Numerator pass.
        for (int64_t k = 0; k + n < len; ++k) {
            T acc = mul(b[0], x[k + n]);
            for (int j = 1; j <= n; ++j)
                acc = add(acc, mul(b[j], x[k + n - j]));
            work[k] = acc;
        }
        // The first n outputs from the incoming delay line.
        for (int i = 0; i < n; ++i) {
            const T xi = x[i];
            y[i] = stepDf2<T, M>(taps, z, n, xi);
        }
        // Input part of the new delay line, read before the recursion can
        // overwrite the source tail.
        for (int i = 0; i < n; ++i) {
            T acc = zeroOf(T{});
            for (int j = n; j > i; --j)
                acc = add(acc, mul(b[j], x[len + i - j]));
            z[i] = acc;
        }
        for (int64_t k = n; k < len; ++k) {
            T acc = work[k - n];
            for (int j = 1; j <= n; ++j)
                acc = sub(acc, mul(a[j - 1], y[k - j]));
            y[k] = acc;
        }
        for (int i = 0; i < n; ++i)
            for (int j = n; j > i; --j)
                z[i] = sub(z[i], mul(a[j - 1], y[len + i - j]));
        if constexpr (!kSame)
            for (int64_t i = 0; i < len; ++i)
                dst[i] = out(y[i]);
    }

    static void arb(const D* src, D* dst, int64_t len, int n, const T* taps, T* z, T* work, T* work2,
                    const Narrow<D, T>& out)
    {
        for (int64_t i = 0; i < len; i += 1024) {
            const int64_t b = std::min<int64_t>(1024, len - i);
            arbBlock(src + i, dst + i, b, n, taps, z, work, work2, out);
        }
    }

    // ---- biquad cascades -----------------------------------------------------

    static constexpr int kRows2 = 4 + G;        // rows of the order-2 matrix
    static constexpr int kCached = 16;          // sections whose matrices live on the stack

    static void sectionMatrix(const T* t, T* m)
    {
        if constexpr (std::is_same_v<T, float>) {
            sectionMatrix32f(t, m);
        } else {
            using W = typename Wide<T>::type;
            const W b[3] = {toWide(t[0]), toWide(t[1]), toWide(t[2])};
            const W a[2] = {toWide(t[3]), toWide(t[4])};
            buildBlockMatrix<T, W>(b, a, 2, m);
        }
    }

    // The first two outputs of a section, per sample.
    static void warmUp(const T* t, const T* z, T x0, T x1, T* y)
    {
        y[0] = add(mul(t[0], x0), z[0]);
        y[1] = add(add(sub(z[1], mul(y[0], t[3])), mul(x0, t[1])), mul(t[0], x1));
    }

    // The delay line (and the direct-form-I history) from the last two
    // inputs and outputs.
    static void finish(const T* t, T* z, T xa, T xb, T ya, T yb, T* df1)
    {
        const T c1 = neg(t[3]), c2 = neg(t[4]);
        T z1 = add(mul(t[2], xa), mul(t[1], xb));
        T z2 = mul(t[2], xb);
        z[0] = add(add(mul(c2, ya), mul(c1, yb)), z1);
        z[1] = add(mul(c2, yb), z2);
        if (df1) {
            df1[0] = xa;
            df1[1] = xb;
            df1[2] = ya;
            df1[3] = yb;
        }
    }

    // One section over a block of len > 4 samples, in place when in == o.
    static void sectionPass(const T* in, T* o, int64_t len, const T* t, T* z, const T* m, BlockFn<T> k2,
                            T* df1)
    {
        const T x0 = in[0], x1 = in[1], xa = in[len - 2], xb = in[len - 1];
        T yp[2];
        warmUp(t, z, x0, x1, yp);
        const T xp[2] = {x0, x1};
        k2(xp, in + 2, yp, o + 2, len - 2, m);
        o[0] = yp[0];
        o[1] = yp[1];
        finish(t, z, xa, xb, o[len - 2], o[len - 1], df1);
    }

    // Two sections (single precision) in one pass: the same results as two
    // section passes.
    static void sectionPassPair(const T* in, T* o, int64_t len, const T* t, T* z, const T* m, T* df1)
    {
        const T x0 = in[0], x1 = in[1], xa = in[len - 2], xb = in[len - 1];
        T ypA[2], ypB[2], aLast[2];
        warmUp(t, z, x0, x1, ypA);
        warmUp(t + 5, z + 2, ypA[0], ypA[1], ypB);
        const T xpA[2] = {x0, x1};
        blockPair8f(xpA, ypA, m, in + 2, ypA, ypB, m + kRows2 * G, o + 2, len - 2, aLast);
        o[0] = ypB[0];
        o[1] = ypB[1];
        finish(t, z, xa, xb, aLast[0], aLast[1], df1);
        finish(t + 5, z + 2, aLast[0], aLast[1], o[len - 2], o[len - 1], df1 ? df1 + 4 : nullptr);
    }

    // work holds 1024 elements (used for the mixed kinds); df1 (4 per
    // section) is kept current when given.
    static void biquad(const D* src, D* dst, int64_t len, int sections, const T* taps, T* z, T* work,
                       const Narrow<D, T>& out, T* df1)
    {
        const BlockFn<T> k2 = blockKernel<T>(2);
        constexpr int msz = kRows2 * G;
        T cache[kCached * msz];
        const bool cached = sections <= kCached;
        bool built = false;
        for (int64_t i = 0; i < len; i += 1024) {
            const int64_t L = std::min<int64_t>(1024, len - i);
            const D* s = src + i;
            D* d = dst + i;
            if (L <= 4 * int64_t(sections)) {
                for (int64_t k = 0; k < L; ++k) {
                    T x = widen<T>(s[k]);
                    T y;
                    if (df1) {
                        for (int q = 0; q < sections; ++q) {
                            const T yq = stepBiquad<T, M>(taps + 5 * q, z + 2 * q, 1, x);
                            T* h = df1 + 4 * q;
                            h[0] = h[1];
                            h[1] = x;
                            h[2] = h[3];
                            h[3] = yq;
                            x = yq;
                        }
                        y = x;
                    } else {
                        y = stepBiquad<T, M>(taps, z, sections, x);
                    }
                    if constexpr (kSame)
                        d[k] = y;
                    else
                        d[k] = out(y);
                }
                continue;
            }
            if (cached && !built) {
                for (int q = 0; q < sections; ++q)
                    sectionMatrix(taps + 5 * q, cache + q * msz);
                built = true;
            }
            const T* in;
            T* buf;
            if constexpr (kSame) {
                in = s;
                buf = d;
            } else {
                for (int64_t k = 0; k < L; ++k)
                    work[k] = widen<T>(s[k]);
                in = work;
                buf = work;
            }
            for (int q = 0; q < sections;) {
                const T* m = cache + (cached ? q * msz : 0);
                T* h = df1 ? df1 + 4 * q : nullptr;
                if constexpr (std::is_same_v<T, float>) {
                    if (q + 1 < sections) {
                        if (!cached) {
                            sectionMatrix(taps + 5 * q, cache);
                            sectionMatrix(taps + 5 * (q + 1), cache + msz);
                        }
                        sectionPassPair(q == 0 ? in : buf, buf, L, taps + 5 * q, z + 2 * q, m, h);
                        q += 2;
                        continue;
                    }
                }
                if (!cached)
                    sectionMatrix(taps + 5 * q, cache);
                sectionPass(q == 0 ? in : buf, buf, L, taps + 5 * q, z + 2 * q, m, k2, h);
                ++q;
            }
            if constexpr (!kSame)
                for (int64_t k = 0; k < L; ++k)
                    d[k] = out(buf[k]);
        }
    }
};

// ---- the grid scheme of the plain arbitrary-order filters, orders 1 to 8 ----

template <class T>
inline void pushHistory(T* h, int hl, const T* v, int m)
{
    if (m < hl)
        std::copy(h + m, h + hl, h);
    std::copy(v, v + m, h + hl - m);
}

template <class T, StepMode M>
void gridFilter(const T* x, T* y, int64_t len, int n, const T* taps, T* z, const T* mat, T* hin, T* hout,
                int32_t& phase, int32_t& fill)
{
    constexpr int G = Group<T>::G;
    const int H = n + G;
    int64_t i = 0;
    if (fill < n) {
        const int64_t r = std::min<int64_t>(len, n - fill);
        for (int64_t k = 0; k < r; ++k) {
            const T xv = x[k];
            const T yv = stepDf2<T, M>(taps, z, n, xv);
            y[k] = yv;
            pushHistory(hin, H, &xv, 1);
            pushHistory(hout, H, &yv, 1);
        }
        fill += int32_t(r);
        phase = 0;
        i = r;
    }
    if (i >= len)
        return;
    const BlockFn<T> kern = blockKernel<T>(n);
    const int64_t rem = len - i;
    const int p = phase;
    int64_t f = std::min<int64_t>(G - p, rem);
    while (f < n && f < rem)
        f += G;
    f = std::min(f, rem);
    // Inputs the histories and the second kernel call need, read before an
    // in-place call overwrites them.
    const int mt = int(std::min<int64_t>(rem, H));
    T tail[24];
    std::copy(x + len - mt, x + len, tail);
    T xp2[8];
    if (rem > f)
        std::copy(x + i + f - n, x + i + f, xp2);

    T sin[64], sout[64];
    std::copy(hin + H - n - p, hin + H, sin);
    std::copy(x + i, x + i + f, sin + n + p);
    std::copy(hout + H - n - p, hout + H - p, sout);
    kern(sin, sin + n, sout, sout + n, p + f, mat);
    std::copy(sout + n + p, sout + n + p + f, y + i);
    if (rem > f)
        kern(xp2, x + i + f, sout + p + f, y + i + f, rem - f, mat);
    phase = int32_t((p + rem) % G);
    pushHistory(hin, H, tail, mt);
    pushHistory(hout, H, y + len - mt, mt);
    rebuildDelay(taps, n, hin + H, hout + H, z);
}

} // namespace zyl::iir
