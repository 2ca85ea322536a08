// The half-precision mixed-radix engine: butterflies of radix 2, 3, 4 and 5,
// the pass that runs them, and the driver of a plan (transform/half/engine.h).
#include "transform/half/engine.h"

#include "transform/half/arith.h"
#include "transform/engine/services.h"

#include <cstdint>
#include <cstring>

namespace {

// Nearest binary16 values of the butterflies' constants.
constexpr double kSin60 = 0.8662109375;
constexpr double kCos72 = 0.30908203125;
constexpr double kCos144 = -0.80908203125;
constexpr double kSin72 = 0.951171875;
constexpr double kSin36 = 0.587890625;

// ---- butterflies: r values in, r values out, in place -----------------------

template <int Dir>
inline void bfly2(H16c* a)
{
    const H16c s = hAdd(a[0], a[1]), d = hSub(a[0], a[1]);
    a[0] = s;
    a[1] = d;
}

template <int Dir>
inline void bfly3(H16c* a)
{
    const H16c s = hAdd(a[1], a[2]), d = hSub(a[1], a[2]);
    const H16c m = hFmaR(-0.5, s, a[0]);
    const H16c e = hRot<Dir>(hMulR(kSin60, d));
    a[0] = hAdd(a[0], s);
    a[1] = hAdd(m, e);
    a[2] = hSub(m, e);
}

template <int Dir>
inline void bfly4(H16c* a)
{
    const H16c t0 = hAdd(a[0], a[2]), t1 = hSub(a[0], a[2]);
    const H16c t2 = hAdd(a[1], a[3]), t3 = hRot<Dir>(hSub(a[1], a[3]));
    a[0] = hAdd(t0, t2);
    a[2] = hSub(t0, t2);
    a[1] = hAdd(t1, t3);
    a[3] = hSub(t1, t3);
}

template <int Dir>
inline void bfly5(H16c* a)
{
    const H16c s1 = hAdd(a[1], a[4]), d1 = hSub(a[1], a[4]);
    const H16c s2 = hAdd(a[2], a[3]), d2 = hSub(a[2], a[3]);
    const H16c m1 = hFmaR(kCos144, s2, hFmaR(kCos72, s1, a[0]));
    const H16c m2 = hFmaR(kCos72, s2, hFmaR(kCos144, s1, a[0]));
    const H16c e1 = hRot<Dir>(hFmaR(kSin36, d2, hMulR(kSin72, d1)));
    const H16c e2 = hRot<Dir>(hFmaR(-kSin72, d2, hMulR(kSin36, d1)));
    a[0] = hAdd(a[0], hAdd(s1, s2));
    a[1] = hAdd(m1, e1);
    a[4] = hSub(m1, e1);
    a[2] = hAdd(m2, e2);
    a[3] = hSub(m2, e2);
}

// One pass of radix R over n_cur = R * m values at stride s:
// y[q + s (R p + u)] = W_ncur^(p u) * sum_t x[q + s (p + t m)] W_R^(t u).
// The twiddle W_ncur^(p u) is tw[p u s] of the length's table.
template <int R, int Dir>
void pass(const Zyl16fc* x, Zyl16fc* y, int32_t m, int32_t s, const Zyl16fc* tw)
{
    for (int32_t p = 0; p < m; ++p) {
        for (int32_t q = 0; q < s; ++q) {
            H16c a[R];
            for (int t = 0; t < R; ++t)
                a[t] = ownsH16Load(x[q + s * (p + t * m)]);
            if constexpr (R == 2)
                bfly2<Dir>(a);
            else if constexpr (R == 3)
                bfly3<Dir>(a);
            else if constexpr (R == 4)
                bfly4<Dir>(a);
            else
                bfly5<Dir>(a);
            ownsH16Store(y[q + s * R * p], a[0]);
            for (int u = 1; u < R; ++u) {
                H16c v = a[u];
                if (p != 0)
                    v = hMulW<Dir>(v, ownsH16Load(tw[p * u * s]));
                ownsH16Store(y[q + s * (R * p + u)], v);
            }
        }
    }
}

template <int Dir>
void runPass(int r, const Zyl16fc* x, Zyl16fc* y, int32_t m, int32_t s, const Zyl16fc* tw)
{
    switch (r) {
    case 2: pass<2, Dir>(x, y, m, s, tw); break;
    case 3: pass<3, Dir>(x, y, m, s, tw); break;
    case 4: pass<4, Dir>(x, y, m, s, tw); break;
    default: pass<5, Dir>(x, y, m, s, tw); break;
    }
}

// tw[k] = nearest binary16 (cos 2 pi k/n, -sin 2 pi k/n), k < n, from the
// double-precision sine and cosine; a block of angles at a time.
void twiddles(int32_t n, Zyl16fc* tw)
{
    constexpr int32_t kBlock = 64;
    double th[kBlock], sn[kBlock], cs[kBlock];
    const double step = 6.283185307179586476925286766559 / double(n);
    for (int32_t k0 = 0; k0 < n; k0 += kBlock) {
        const int32_t len = n - k0 < kBlock ? n - k0 : kBlock;
        for (int32_t i = 0; i < len; ++i)
            th[i] = step * double(k0 + i);
        ownsVmCallSinCos_64f_A53(th, sn, cs, len);
        for (int32_t i = 0; i < len; ++i) {
            tw[k0 + i].re = ownsHalfFromDouble(cs[i]);
            tw[k0 + i].im = ownsHalfFromDouble(-sn[i]);
        }
    }
}

bool overlaps(const Zyl16fc* a, const Zyl16fc* b, int32_t n)
{
    const auto x = reinterpret_cast<uintptr_t>(a), y = reinterpret_cast<uintptr_t>(b);
    const uintptr_t bytes = uintptr_t(n) * sizeof(Zyl16fc);
    return x < y + bytes && y < x + bytes;
}

template <int Dir>
void run(const HalfPlan& p, const Zyl16fc* src, Zyl16fc* dst)
{
    const int32_t n = p.n;
    alignas(64) Zyl16fc tw[kHalfMaxLength];
    alignas(64) Zyl16fc scratch[kHalfMaxLength];
    twiddles(n, tw);
    // The last pass writes dst; going back, passes alternate between the
    // scratch buffer and dst. When the first pass would write dst over a
    // source it still reads, the source is copied to scratch first (the
    // second pass then writes scratch after the first has read it all).
    const bool firstToDst = (p.count & 1) != 0;
    const Zyl16fc* in = src;
    if (firstToDst && overlaps(src, dst, n)) {
        std::memcpy(scratch, src, size_t(n) * sizeof(Zyl16fc));
        in = scratch;
    }
    Zyl16fc* out = firstToDst ? dst : scratch;
    int32_t s = 1, cur = n;
    for (int32_t i = 0; i < p.count; ++i) {
        const int r = p.radix[i];
        const int32_t m = cur / r;
        runPass<Dir>(r, in, out, m, s, tw);
        s *= r;
        cur = m;
        in = out;
        out = out == dst ? scratch : dst;
    }
}

} // namespace

void ownsHalfDft(const HalfPlan& p, const Zyl16fc* src, Zyl16fc* dst, int dir)
{
    if (dir < 0)
        run<-1>(p, src, dst);
    else
        run<1>(p, src, dst);
}

void ownsHalfScale(Zyl16fc* dst, int32_t n, uint16_t scale)
{
    const double c = ownsHalfToDouble(scale);
    for (int32_t i = 0; i < n; ++i)
        ownsH16Store(dst[i], hMulR(c, ownsH16Load(dst[i])));
}
