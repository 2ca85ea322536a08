// The FAST row kernel against its one-pixel-at-a-time form on the
// 16-point circle with arcs of 9: every threshold, row lengths 1 to 140
// (whole blocks and pairs of them, an overlapping first and last block,
// rows too short for one), outputs at every offset from a 32-byte boundary, over
// random, two-level, tie and saturating images, and planted arcs of nine
// from every start (the shortest arcs that pass the even-point sieve),
// alone or with the rest of the circle in the other class.
#include "vision/fast/fast_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kCircle[] = {0, 3,  -1, 3,  -2, 2,  -3, 1, -3, 0, -3, -1, -2, -2, -1, -3,
                           0, -3, 1,  -3, 2,  -2, 3,  -1, 3, 0, 3,  1,  2,  2,  1,  3};
constexpr int kW = 147, kH = 7; // one row of 141 detectable pixels

FastCtx ctx(int t)
{
    FastCtx c{};
    c.l = 16, c.n = 9, c.t = t, c.r = 3;
    for (int i = 0; i < 16; ++i)
        c.off[i] = kCircle[2 * i] + kCircle[2 * i + 1] * kW;
    return c;
}

// The image kinds: 0 uniform random; 1 values 0 and 255 only (arcs of
// both classes at every threshold); 2 four levels t and t + 1 apart (ties
// at the threshold); 3 values near 0 and 255 (saturated c + t and c - t);
// 4 single corners on a flat image (see there); 5 the same with the rest of
// each circle on the other side of the centre.
std::vector<uint8_t> image(int kind, int t, std::mt19937& g)
{
    std::vector<uint8_t> v(size_t(kW) * kH);
    std::uniform_int_distribution<int> u(0, 255);
    for (auto& p : v)
        p = uint8_t(u(g));
    if (kind == 1)
        for (auto& p : v)
            p = p & 1 ? 255 : 0;
    if (kind == 2) {
        // Four levels a, a + t, a + t + 1, a + 2t + 1: most pairs of points
        // differ by exactly t or t + 1 (or by 0).
        const int a = 2 * t + 1 < 255 ? u(g) % (255 - 2 * t) : 0;
        const int lv[] = {a, a + t, a + t + 1, a + 2 * t + 1};
        for (auto& p : v)
            p = uint8_t(std::min(255, lv[p & 3]));
    }
    if (kind == 3)
        for (auto& p : v)
            p = p & 1 ? uint8_t(250 + (p & 3)) : uint8_t(p & 7);
    if (kind == 4) {
        // A flat image with two planted arcs of nine, 70 columns apart, so
        // that a block, and a pair of them, holds one corner alone: brighter or darker by t + 1
        // (odd t) or by exactly t (even t, no corner), from every start.
        const int sign = (t / 2) % 2 ? 1 : -1, amp = t + (t & 1);
        const int c = sign > 0 ? std::clamp(255 - amp, 0, 128) : std::clamp(amp, 127, 255);
        std::fill(v.begin(), v.end(), uint8_t(c));
        for (int k = 0; k < 2; ++k) {
            const int x = 3 + t % 30 + 70 * k, s = (t + 7 * k) % 16;
            for (int j = 0; j < 9; ++j) {
                const int i = (s + j) % 16;
                v[size_t(3 + kCircle[2 * i + 1]) * kW + x + kCircle[2 * i]] =
                    uint8_t(std::clamp(c + sign * amp, 0, 255));
            }
        }
    }
    if (kind == 5) {
        // As 4, arcs of nine t + 1 (at most 127) brighter or darker than the
        // centre, with the circle's other seven points as far on the other
        // side: four neighbouring even points of each class, so both
        // classes pass the even-point sieve.
        const int sign = (t / 2) % 2 ? 1 : -1, amp = std::min(t + 1, 127);
        std::fill(v.begin(), v.end(), uint8_t(128));
        for (int k = 0; k < 2; ++k) {
            const int x = 3 + t % 30 + 70 * k, s = (t + 7 * k) % 16;
            for (int j = 0; j < 16; ++j) {
                const int i = (s + j) % 16;
                v[size_t(3 + kCircle[2 * i + 1]) * kW + x + kCircle[2 * i]] =
                    uint8_t(128 + (j < 9 ? sign : -sign) * amp);
            }
        }
    }
    return v;
}

TEST(FastRows, VectorMatchesScalar)
{
    std::mt19937 g(9);
    for (int kind = 0; kind < 6; ++kind)
        for (int t = 0; t < 256; ++t) {
            if (kind == 3 && t < 200 && t % 16)
                continue;
            const FastCtx c = ctx(t);
            const auto img = image(kind, t, g);
            const uint8_t* row = img.data() + 3 * kW;
            for (int len = 1; len <= 140; ++len) {
                const int64_t x0 = 3 + len % 2, x1 = x0 + len;
                // The kernel's outputs at every offset from a 32-byte
                // boundary, between guard bytes; sc2 starts all 0.
                const int a = (len * 7 + t) % 32;
                auto framed = [&](uint8_t guard, const uint8_t* mid) {
                    std::vector<uint8_t> v(256, guard);
                    if (mid)
                        std::copy(mid, mid + len, v.begin() + 32 + a);
                    return v;
                };
                const std::vector<uint8_t> zeros(len, 0);
                alignas(32) uint8_t kv[256], sv[256], kn[256], s2[256];
                const auto k0 = framed(0x55, nullptr), s0 = framed(0x66, zeros.data());
                std::copy(k0.begin(), k0.end(), kv);
                std::copy(k0.begin(), k0.end(), sv);
                std::copy(k0.begin(), k0.end(), kn);
                std::copy(s0.begin(), s0.end(), s2);
                std::vector<uint8_t> ks(len, 0xAA), ss(len, 0xAA);
                const int64_t nv = ownFastRow(row, x0, x1, c, kv + 32 + a, sv + 32 + a, s2 + 32 + a);
                const int64_t ns = ownFastRowScalar(row, x0, x1, c, ks.data(), ss.data());
                const int64_t nn = ownFastRow(row, x0, x1, c, kn + 32 + a, nullptr);
                SCOPED_TRACE("kind " + std::to_string(kind) + " t " + std::to_string(t) + " len " +
                             std::to_string(len));
                const auto got = [](const uint8_t* b) { return std::vector<uint8_t>(b, b + 256); };
                ASSERT_EQ(got(kv), framed(0x55, ks.data()));
                ASSERT_EQ(got(sv), framed(0x55, ss.data()));
                ASSERT_EQ(got(s2), framed(0x66, ss.data()));
                ASSERT_EQ(got(kn), framed(0x55, ks.data()));
                ASSERT_EQ(nv, ns);
                ASSERT_EQ(nn, ns);
            }
        }
}

// The tie image must actually reach both classes and the no-corner case at
// the threshold, or the comparison above proves little about ties.
TEST(FastRows, TieImagesReachEveryClass)
{
    std::mt19937 g(3);
    int seen = 0;
    for (int t = 1; t < 100; ++t) {
        const FastCtx c = ctx(t);
        const auto img = image(2, t, g);
        std::vector<uint8_t> k(70), s(70);
        ownFastRowScalar(img.data() + 3 * kW, 3, 73, c, k.data(), s.data());
        for (uint8_t v : k)
            seen |= v == 0 ? 1 : v == 0x40 ? 2 : 4;
    }
    EXPECT_EQ(seen, 7);
}

} // namespace
