// Checks of the radix passes of the odd-length real DFT, shared by the test
// files of the two precisions (one file for both takes long to compile):
// each pass against a long-double evaluation of what it computes, with
// tables built here in the layouts the passes read: twiddle passes over
// several blocks (every element of each output block written, nothing after
// the last), first and last passes with a stride and a permutation,
// dedicated radices and the generic ones.
#pragma once

#include "transform/real/radix.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <vector>

namespace realradixcheck {

using LD = long double;
using LC = std::complex<LD>;
constexpr LD kTwoPi = 6.283185307179586476925286766559L;
constexpr int kPoison = 777;

template <class T>
std::vector<T> randomData(size_t n)
{
    std::vector<T> v(n);
    std::uniform_real_distribution<T> d(T(-1), T(1));
    for (auto& x : v)
        x = d(zyltest::rng());
    return v;
}

inline LC root(LD num, LD den) // e^(-2 pi i num/den)
{
    return std::polar(LD(1), -kTwoPi * num / den);
}

// Bin q of the half-complex block at h (odd length L), any q.
template <class T>
LC bin(const T* h, int64_t L, int64_t q)
{
    q %= L;
    if (q == 0)
        return LC(h[0], 0);
    if (2 * q < L)
        return LC(h[2 * q - 1], h[2 * q]);
    return std::conj(LC(h[2 * (L - q) - 1], h[2 * (L - q)]));
}

// The twiddle table of a stage in the layout of its radix.
template <class T>
std::vector<T> twiddles(int r, int m)
{
    constexpr int G = zylreal::kRealGroup<T>;
    std::vector<T> t;
    auto put = [&](LC w) {
        t.push_back(T(w.real()));
        t.push_back(T(w.imag()));
    };
    const bool dedicated = r == 3 || r == 5 || r == 7 || r == 11 || r == 13;
    if (r == 3 || r == 5) {
        for (int g = 0; g * G < m; ++g)
            for (int k = 1; k < r; ++k)
                for (int l = 0; l < G; ++l) {
                    const int q = g * G + l;
                    put(q < m ? root(LD(k) * q, LD(r) * m) : LC(0, 0));
                }
    } else {
        for (int q = 0; q < m; ++q)
            for (int k = dedicated ? 1 : 0; k < r; ++k)
                put(root(LD(k) * q, LD(r) * m));
    }
    return t;
}

template <class T>
std::vector<T> roots(int r)
{
    std::vector<T> t;
    for (int j = 0; j < r; ++j) {
        const LC w = root(j, r);
        t.push_back(T(w.real()));
        t.push_back(T(w.imag()));
    }
    return t;
}

template <class T>
double tolerance(int r)
{
    return 8.0 * r * double(std::numeric_limits<T>::epsilon());
}

// The largest error relative to the largest reference value.
struct MaxErr {
    LD err = 0, ref = 0;
    void add(LD got, LD want)
    {
        err = std::max(err, std::fabs(got - want));
        ref = std::max(ref, std::fabs(want));
    }
    double rel() const { return double(ref > 0 ? err / ref : err); }
};

template <class T>
void twiddleFwd(int r, const T* s, T* d, int m, int blocks, const T* tw, const T* rt, T* scr)
{
    switch (r) {
    case 3: zylreal::twiddleFwd<T, 3>(s, d, m, blocks, tw); return;
    case 5: zylreal::twiddleFwd<T, 5>(s, d, m, blocks, tw); return;
    case 7: zylreal::twiddleFwd<T, 7>(s, d, m, blocks, tw); return;
    case 11: zylreal::twiddleFwd<T, 11>(s, d, m, blocks, tw); return;
    case 13: zylreal::twiddleFwd<T, 13>(s, d, m, blocks, tw); return;
    default:
        for (int b = 0; b < blocks; ++b)
            zylreal::twiddleFwdAny(s + int64_t(b) * r * m, d + int64_t(b) * r * m, r, m, rt, tw, scr);
    }
}

template <class T>
void twiddleInv(int r, const T* s, T* d, int m, int blocks, const T* tw, const T* rt, T* scr)
{
    switch (r) {
    case 3: zylreal::twiddleInv<T, 3>(s, d, m, blocks, tw); return;
    case 5: zylreal::twiddleInv<T, 5>(s, d, m, blocks, tw); return;
    case 7: zylreal::twiddleInv<T, 7>(s, d, m, blocks, tw); return;
    case 11: zylreal::twiddleInv<T, 11>(s, d, m, blocks, tw); return;
    case 13: zylreal::twiddleInv<T, 13>(s, d, m, blocks, tw); return;
    default:
        for (int b = 0; b < blocks; ++b)
            zylreal::twiddleInvAny(s + int64_t(b) * r * m, d + int64_t(b) * r * m, r, m, rt, tw, scr);
    }
}

template <class T>
void firstFwd(int p, const T* src, int stride, T* dst, int g, int blocks, const int32_t* perm, const T* rt, T* scr)
{
    switch (p) {
    case 3: zylreal::firstFwd<T, 3>(src, stride, dst, g, blocks, perm); return;
    case 5: zylreal::firstFwd<T, 5>(src, stride, dst, g, blocks, perm); return;
    case 7: zylreal::firstFwd<T, 7>(src, stride, dst, g, blocks, perm); return;
    case 11: zylreal::firstFwd<T, 11>(src, stride, dst, g, blocks, perm); return;
    case 13: zylreal::firstFwd<T, 13>(src, stride, dst, g, blocks, perm); return;
    default:
        for (int h = 0; h < blocks; ++h)
            zylreal::firstFwdAny(src + perm[h], stride, dst + int64_t(h) * g * p, p, g, rt, scr);
    }
}

template <class T>
void lastInv(int p, const T* src, int stride, T* dst, int r, int blocks, const int32_t* perm, const T* rt, T* scr)
{
    switch (p) {
    case 3: zylreal::lastInv<T, 3>(src, stride, dst, r, blocks, perm); return;
    case 5: zylreal::lastInv<T, 5>(src, stride, dst, r, blocks, perm); return;
    case 7: zylreal::lastInv<T, 7>(src, stride, dst, r, blocks, perm); return;
    case 11: zylreal::lastInv<T, 11>(src, stride, dst, r, blocks, perm); return;
    case 13: zylreal::lastInv<T, 13>(src, stride, dst, r, blocks, perm); return;
    default:
        for (int h = 0; h < blocks; ++h)
            zylreal::lastInvAny(src + int64_t(h) * r * p, stride, dst + perm[h], p, r, rt, scr);
    }
}

constexpr int kRadices[] = {3, 5, 7, 11, 13, 17, 19, 47};
// m = 1 (bin 0 alone), 3, fewer bins than a vector, one vector and a
// masked one, whole groups between.
constexpr int kSubLengths[] = {1, 3, 5, 7, 9, 15, 17, 19, 33, 35, 45};

// Part k of a block is the spectrum of the k-th decimated sequence: the
// merged bin q' is sum_k W^(kq') Z_k(q').
template <class T>
void twiddlePassesForward()
{
    for (int r : kRadices)
        for (int m : kSubLengths) {
            // short blocks run a block a lane: enough of them for whole vectors and a rest
            const int blocks = m <= 7 ? 11 : 3;
            SCOPED_TRACE(::testing::Message() << "radix " << r << " m " << m);
            const int64_t L = int64_t(r) * m;
            const std::vector<T> tw = twiddles<T>(r, m), rt = roots<T>(r);
            const std::vector<T> src = randomData<T>(size_t(L * blocks));
            std::vector<T> dst(size_t(L * blocks + 8), T(kPoison)), scr(size_t(2 * r));
            twiddleFwd<T>(r, src.data(), dst.data(), m, blocks, tw.data(), rt.data(), scr.data());
            MaxErr e;
            for (int b = 0; b < blocks; ++b) {
                const T* s = src.data() + b * L;
                for (int64_t q = 0; 2 * q < L; ++q) {
                    LC y = 0;
                    for (int k = 0; k < r; ++k)
                        y += root(LD(k) * q, LD(L)) * bin(s + k * m, m, q);
                    const T* d = dst.data() + b * L;
                    e.add(q == 0 ? d[0] : d[2 * q - 1], y.real());
                    e.add(q == 0 ? 0 : d[2 * q], q == 0 ? 0 : y.imag());
                }
            }
            EXPECT_LT(e.rel(), tolerance<T>(r));
            for (size_t i = size_t(L * blocks); i < dst.size(); ++i)
                ASSERT_EQ(dst[i], T(kPoison));
        }
}

// Output block s holds the spectrum e^(2 pi i s k/L) sum_q X(k + qm) e^(2 pi i sq/r).
template <class T>
void twiddlePassesInverse()
{
    for (int r : kRadices)
        for (int m : kSubLengths) {
            // short blocks run a block a lane: enough of them for whole vectors and a rest
            const int blocks = m <= 7 ? 11 : 3;
            SCOPED_TRACE(::testing::Message() << "radix " << r << " m " << m);
            const int64_t L = int64_t(r) * m;
            const std::vector<T> tw = twiddles<T>(r, m), rt = roots<T>(r);
            const std::vector<T> src = randomData<T>(size_t(L * blocks));
            std::vector<T> dst(size_t(L * blocks + 8), T(kPoison)), scr(size_t(2 * r));
            twiddleInv<T>(r, src.data(), dst.data(), m, blocks, tw.data(), rt.data(), scr.data());
            MaxErr e;
            for (int b = 0; b < blocks; ++b) {
                const T* s = src.data() + b * L;
                for (int sI = 0; sI < r; ++sI) {
                    const T* d = dst.data() + b * L + sI * m;
                    for (int64_t k = 0; 2 * k < m; ++k) {
                        LC y = 0;
                        for (int q = 0; q < r; ++q)
                            y += std::conj(root(LD(sI) * q, r)) * bin(s, L, k + int64_t(q) * m);
                        y *= std::conj(root(LD(sI) * k, LD(L)));
                        e.add(k == 0 ? d[0] : d[2 * k - 1], y.real());
                        e.add(k == 0 ? 0 : d[2 * k], k == 0 ? 0 : y.imag());
                    }
                }
            }
            EXPECT_LT(e.rel(), tolerance<T>(r));
            for (size_t i = size_t(L * blocks); i < dst.size(); ++i)
                ASSERT_EQ(dst[i], T(kPoison));
        }
}

// First passes gather p inputs stride * g apart from perm[h] + stride k;
// last passes scatter sample j of sub-block l to perm[h] + l f + j r f.
template <class T>
void firstAndLastPasses()
{
    struct Case {
        int p, g, stride, blocks;
    };
    // stride 1 with one block (two-factor plans); several blocks through a
    // permutation; generic last factors.
    const Case cases[] = {{7, 3, 1, 1},  {7, 5, 1, 1},  {3, 5, 3, 3},   {5, 3, 9, 9},  {11, 3, 5, 5},
                          {13, 7, 3, 3}, {17, 3, 5, 5}, {19, 17, 3, 3}, {47, 3, 1, 1}, {5, 7, 15, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "factor " << c.p << " g " << c.g << " stride " << c.stride);
        const int64_t n = int64_t(c.p) * c.g * c.stride;
        // a permutation of the block starts 0 .. stride-1 (reversed)
        std::vector<int32_t> perm(size_t(c.blocks));
        for (int h = 0; h < c.blocks; ++h)
            perm[size_t(h)] = c.stride - 1 - h;
        const std::vector<T> rt = roots<T>(c.p);
        std::vector<T> scr(size_t(2 * c.p));
        const int64_t out = int64_t(c.blocks) * c.g * c.p;

        const std::vector<T> x = randomData<T>(size_t(n));
        std::vector<T> spec(size_t(out + 8), T(kPoison));
        firstFwd<T>(c.p, x.data(), c.stride, spec.data(), c.g, c.blocks, perm.data(), rt.data(), scr.data());
        MaxErr e;
        for (int h = 0; h < c.blocks; ++h)
            for (int k = 0; k < c.g; ++k) {
                const T* d = spec.data() + (int64_t(h) * c.g + k) * c.p;
                for (int q = 0; 2 * q < c.p; ++q) {
                    LC y = 0;
                    for (int j = 0; j < c.p; ++j)
                        y += LD(x[size_t(perm[size_t(h)] + int64_t(c.stride) * k + int64_t(c.stride) * c.g * j)]) *
                             root(LD(j) * q, c.p);
                    e.add(q == 0 ? d[0] : d[2 * q - 1], y.real());
                    e.add(q == 0 ? 0 : d[2 * q], q == 0 ? 0 : y.imag());
                }
            }
        EXPECT_LT(e.rel(), tolerance<T>(c.p));
        for (size_t i = size_t(out); i < spec.size(); ++i)
            ASSERT_EQ(spec[i], T(kPoison));

        // The last pass: r = g sub-blocks of the factor p per block.
        const std::vector<T> X = randomData<T>(size_t(out));
        std::vector<T> y(size_t(n + 8), T(kPoison));
        lastInv<T>(c.p, X.data(), c.stride, y.data(), c.g, c.blocks, perm.data(), rt.data(), scr.data());
        MaxErr f;
        std::vector<bool> written(size_t(n), false);
        for (int h = 0; h < c.blocks; ++h)
            for (int l = 0; l < c.g; ++l) {
                const T* s = X.data() + (int64_t(h) * c.g + l) * c.p;
                for (int j = 0; j < c.p; ++j) {
                    LC v = 0;
                    for (int q = 0; q < c.p; ++q)
                        v += std::conj(root(LD(j) * q, c.p)) * bin(s, c.p, q);
                    const int64_t at = perm[size_t(h)] + int64_t(l) * c.stride + int64_t(j) * c.g * c.stride;
                    f.add(y[size_t(at)], v.real());
                    written[size_t(at)] = true;
                }
            }
        EXPECT_LT(f.rel(), tolerance<T>(c.p));
        for (int64_t i = 0; i < n + 8; ++i)
            if (i >= n || !written[size_t(i)]) {
                ASSERT_EQ(y[size_t(i)], T(kPoison)) << "element " << i;
            }
    }
}

// The dedicated first and last passes run one block a lane when the pass
// covers every block start (blocks = stride); one block per call takes the
// scalar road. The
// two agree bit for bit, masked last vectors included.
template <class T>
void vectorAndScalarRoadsAgree()
{
    for (int p : {3, 5, 7, 11, 13})
        for (int stride : {1, 3, 7, 9, 15, 21, 35}) {
            SCOPED_TRACE(::testing::Message() << "factor " << p << " stride " << stride);
            const int g = 3;
            const int64_t n = int64_t(p) * g * stride;
            std::vector<int32_t> perm(static_cast<size_t>(stride));
            for (int h = 0; h < stride; ++h)
                perm[size_t(h)] = int32_t((h * 2) % stride); // a permutation of 0 .. stride-1 (stride odd)
            const std::vector<T> x = randomData<T>(size_t(n));
            std::vector<T> a(static_cast<size_t>(n)), b(static_cast<size_t>(n));
            firstFwd<T>(p, x.data(), stride, a.data(), g, stride, perm.data(), nullptr, nullptr);
            for (int h = 0; h < stride; ++h)
                firstFwd<T>(p, x.data(), stride, b.data() + int64_t(h) * g * p, g, 1, &perm[size_t(h)], nullptr,
                            nullptr);
            if (stride > 1) {
                EXPECT_EQ(0, std::memcmp(a.data(), b.data(), a.size() * sizeof(T)));
            }
            std::vector<T> ya(static_cast<size_t>(n)), yb(static_cast<size_t>(n));
            lastInv<T>(p, x.data(), stride, ya.data(), g, stride, perm.data(), nullptr, nullptr);
            for (int h = 0; h < stride; ++h)
                lastInv<T>(p, x.data() + int64_t(h) * g * p, stride, yb.data(), g, 1, &perm[size_t(h)], nullptr,
                           nullptr);
            if (stride > 1) {
                EXPECT_EQ(0, std::memcmp(ya.data(), yb.data(), ya.size() * sizeof(T)));
            }
        }
}

// A cosine spectrum (every Im X = 0) gives an even sequence x_j = x_(t-j).
template <class T>
void cosineSpectrumGivesEvenSamples()
{
    for (int p : {5, 13, 17}) {
        std::vector<T> X = randomData<T>(size_t(p));
        for (int q = 1; 2 * q < p; ++q)
            X[size_t(2 * q)] = 0;
        const std::vector<T> rt = roots<T>(p);
        std::vector<T> y(static_cast<size_t>(p)), scr(size_t(2 * p));
        const int32_t zero = 0;
        lastInv<T>(p, X.data(), 1, y.data(), 1, 1, &zero, rt.data(), scr.data());
        for (int j = 1; j < p; ++j)
            EXPECT_NEAR(double(y[size_t(j)]), double(y[size_t(p - j)]), 4 * tolerance<T>(p)) << p << " " << j;
    }
}

} // namespace realradixcheck
