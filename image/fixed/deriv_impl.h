// The derivative engine's body, included only by the per-type files that
// instantiate it (deriv_8u.cpp, deriv_16s.cpp, deriv_32f.cpp).
//
// A = the type of the row-factor and column-factor sums: exact 16-bit
// integers for 8u sources (every Sobel, Prewitt and Scharr sum of bytes fits),
// exact 32-bit integers for 16s, single precision for 32f. Taps of weight 0
// are never applied, so a NaN or infinity under a zero weight stays out of
// the float sums. Every element of a row takes its taps in the same order,
// whether it lies in the middle (vector loops over whole rows) or at an edge
// (one pixel at a time through the border model).
#pragma once

#include "image/fixed/deriv_engine.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace {

struct DerivTaps {
    int n;
    int off[5];
    int w[5];
};

inline DerivTaps ownDerivTaps(const int* f, int k)
{
    DerivTaps t{0, {}, {}};
    for (int i = 0; i < k; ++i)
        if (f[i] != 0) {
            t.off[t.n] = i - k / 2;
            t.w[t.n] = f[i];
            ++t.n;
        }
    return t;
}

template <class D, class A>
[[gnu::always_inline]] inline D ownDerivOut(A a)
{
    if constexpr (std::is_same_v<D, A> || std::is_floating_point_v<D>)
        return D(a);
    else
        return D(std::clamp<A>(a, A(-32768), A(32767)));
}

// f(std::integral_constant<int, n>{}) for a tap count n of 1 to 5, so that
// the passes below unroll their taps.
template <class F>
[[gnu::always_inline]] inline void ownDerivByTaps(int n, F&& f)
{
    switch (n) {
    case 1:
        return f(std::integral_constant<int, 1>{});
    case 2:
        return f(std::integral_constant<int, 2>{});
    case 3:
        return f(std::integral_constant<int, 3>{});
    case 4:
        return f(std::integral_constant<int, 4>{});
    default:
        return f(std::integral_constant<int, 5>{});
    }
}

// The row factor over cnt elements in one pass: each element's taps in
// order, a = w0 * q0, then a = a + wt * qt (a weight of 1 or -1 gives the
// same bits as an addition or subtraction of the tap itself).
template <int N, bool Unit, class S, class A>
[[gnu::always_inline]] inline void ownDerivRowPass(const S* const* q, const A* w, int64_t ch, A* __restrict o,
                                                   int64_t cnt)
{
    const S* __restrict qt[N];
    A wt[N];
    for (int t = 0; t < N; ++t) {
        qt[t] = q[t];
        wt[t] = w[t];
    }
    const int64_t s = Unit ? 1 : ch;
    for (int64_t i = 0; i < cnt; ++i) {
        A a = A(wt[0] * A(qt[0][i * s]));
        for (int t = 1; t < N; ++t)
            a = A(a + wt[t] * A(qt[t][i * s]));
        o[i] = a;
    }
}

// The column factor over cnt elements in one pass, straight into the
// destination type: o = w0 * r0, then o = o + wt * rt.
template <int N, class A, class D>
[[gnu::always_inline]] inline void ownDerivColumnPass(const A* const* r, const A* w, D* __restrict d, int64_t cnt)
{
    const A* __restrict rt[N];
    A wt[N];
    for (int t = 0; t < N; ++t) {
        rt[t] = r[t];
        wt[t] = w[t];
    }
    for (int64_t i = 0; i < cnt; ++i) {
        A a = A(wt[0] * rt[0][i]);
        for (int t = 1; t < N; ++t)
            a = A(a + wt[t] * rt[t][i]);
        d[i] = ownDerivOut<D>(a);
    }
}

template <class S, class A, class D>
class DerivRing {
public:
    DerivRing(const DerivCall<S, D>& c, const DerivMask& m)
        : c_(c), k_(m.k), r_(m.k / 2), h_(ownDerivTaps(m.h, m.k)), v_(ownDerivTaps(m.v, m.k))
    {
        const unsigned f = unsigned(c.word) & 0xF0u;
        kind_ = c.word & 0xF;
        top_ = f & 0x10u;
        bottom_ = f & 0x20u;
        left_ = f & 0x40u;
        right_ = f & 0x80u;
    }

    // Output columns x0 .. x1 - 1 of every row, the ring at ring (k rows,
    // stride elements apart).
    void run(int64_t x0, int64_t x1, A* ring, int64_t stride)
    {
        begin(x0, x1, ring, stride);
        for (int64_t e = -r_; e < c_.height + r_; ++e) {
            push(e);
            if (e >= r_)
                combine(e - r_);
        }
    }

    // Row by row: begin, then push extended rows -r .. h - 1 + r in order;
    // once row y + r is in, rowTo(y) gives destination row y.
    void begin(int64_t x0, int64_t x1, A* ring, int64_t stride)
    {
        x0_ = x0;
        x1_ = x1;
        for (int i = 0; i < k_; ++i) {
            tag_[i] = kEmpty;
            slot_[i] = ring + i * stride;
        }
    }

    void push(int64_t e)
    {
        const int s = int((e + r_) % k_);
        const int64_t m = ownDerivIndex(kind_, top_, bottom_, e, c_.height);
        if (tag_[s] == m)
            return;
        int found = -1;
        for (int i = 0; i < k_; ++i)
            if (i != s && tag_[i] == m)
                found = i;
        if (found >= 0)
            std::memcpy(slot_[s], slot_[found], size_t(x1_ - x0_) * sizeof(A));
        else
            stage(m, slot_[s], x0_, x1_);
        tag_[s] = m;
    }

    // The column factor of destination row y over columns x0 + i, i < cnt,
    // of the strip (x0 counted from the strip's first column), into o.
    template <class O>
    void rowTo(int64_t y, int64_t x0, int64_t cnt, O* __restrict o) const
    {
        const A* q[5];
        A w[5];
        for (int t = 0; t < v_.n; ++t) {
            // Extended row y + off lives in slot (y + off + r) mod k.
            q[t] = slot_[(y + v_.off[t] + r_) % k_] + x0;
            w[t] = A(v_.w[t]);
        }
        ownDerivByTaps(v_.n, [&](auto n) { ownDerivColumnPass<n.value>(q, w, o, cnt); });
    }

private:
    static constexpr int64_t kEmpty = INT64_MAX;

    const S* rowPtr(int64_t m) const
    {
        return reinterpret_cast<const S*>(reinterpret_cast<const uint8_t*>(c_.src) + m * c_.srcStep);
    }

    // The row factor of memory row m (or of the constant row) into out, for
    // columns x0 .. x1 - 1.
    void stage(int64_t m, A* __restrict out, int64_t x0, int64_t x1) const
    {
        const int64_t n = x1 - x0;
        if (m == kDerivConst) {
            A a = A(h_.w[0]) * A(c_.value);
            for (int t = 1; t < h_.n; ++t)
                a = a + A(h_.w[t]) * A(c_.value);
            std::fill(out, out + n, a);
            return;
        }
        const S* p = rowPtr(m);
        const int64_t ch = c_.channels;
        // Columns whose taps all lie in the region or in memory beside it.
        const int64_t a = std::max(x0, left_ ? int64_t(0) : int64_t(r_));
        const int64_t b = std::min(x1, right_ ? c_.width : c_.width - r_);
        const auto edge = [&](int64_t x) {
            A acc{};
            for (int t = 0; t < h_.n; ++t) {
                const int64_t col = ownDerivIndex(kind_, left_, right_, x + h_.off[t], c_.width);
                const A e = col == kDerivConst ? A(c_.value) : A(p[col * ch + c_.channel]);
                acc = t == 0 ? A(h_.w[t]) * e : acc + A(h_.w[t]) * e;
            }
            out[x - x0] = acc;
        };
        if (a >= b) {
            for (int64_t x = x0; x < x1; ++x)
                edge(x);
            return;
        }
        for (int64_t x = x0; x < a; ++x)
            edge(x);
        {
            A* __restrict o = out + (a - x0);
            const int64_t cnt = b - a;
            const S* q[5];
            A w[5];
            for (int t = 0; t < h_.n; ++t) {
                q[t] = p + (a + h_.off[t]) * ch + c_.channel;
                w[t] = A(h_.w[t]);
            }
            ownDerivByTaps(h_.n, [&](auto n) {
                if (ch == 1)
                    ownDerivRowPass<n.value, true>(q, w, ch, o, cnt);
                else
                    ownDerivRowPass<n.value, false>(q, w, ch, o, cnt);
            });
        }
        for (int64_t x = b; x < x1; ++x)
            edge(x);
    }

    // Destination row y of the strip, straight from the ring.
    void combine(int64_t y) const
    {
        D* d = reinterpret_cast<D*>(reinterpret_cast<uint8_t*>(c_.dst) + y * c_.dstStep) + x0_;
        rowTo(y, 0, x1_ - x0_, d);
    }

    DerivCall<S, D> c_;
    int k_, r_;
    DerivTaps h_, v_;
    int kind_;
    bool top_, bottom_, left_, right_;
    int64_t x0_ = 0, x1_ = 0;
    int64_t tag_[5] = {};
    A* slot_[5] = {};
};

// The 8u engine: strips of columns with the ring on the stack.
template <class S, class A, class D>
void ownDerivStrips(const DerivCall<S, D>& c, const DerivMask& m)
{
    constexpr int64_t kStrip = 1024;
    A ring[5 * kStrip];
    DerivRing<S, A, D> eng(c, m);
    for (int64_t x = 0; x < c.width; x += kStrip)
        eng.run(x, std::min(c.width, x + kStrip), ring, kStrip);
}

// The 16s and 32f engines: whole rows in the caller's buffer, so that a
// destination equal to the source is safe.
template <class S, class A, class D>
void ownDerivWhole(const DerivCall<S, D>& c, const DerivMask& m)
{
    A* ring = reinterpret_cast<A*>((reinterpret_cast<uintptr_t>(c.work) + 31) & ~uintptr_t(31));
    const int64_t stride = (c.width + 15) & ~int64_t(15);
    DerivRing<S, A, D> eng(c, m);
    eng.run(0, c.width, ring, stride);
}

} // namespace
