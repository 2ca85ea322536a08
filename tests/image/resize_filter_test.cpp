// The separable resize filter against a plain reference of its rules: the
// phases' float and 512-sum integer weights (anchored on worked weight
// sets), the dedicated row kernels' 256-sum sets built by their rules here,
// the vertical then horizontal pass with replicated edges; bit for bit, with
// guards around the destination and the spec object's memory.
#include "zylimage.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

using zyltest::GuardedImage;

// ---- the reference ----------------------------------------------------------

struct RefAxis {
    int s = 0, d = 0, sp = 0, dp = 0, r = 0, T = 0;
    std::vector<int> base;
    std::vector<std::vector<int>> q; // 512-sum weights per phase
};

int gcdOf(int a, int b)
{
    return b ? gcdOf(b, a % b) : a;
}

float keyOf(float w, int v)
{
    const float k = w - float(v);
    return k >= 0.0f ? k : -(w + float(v));
}

// The candidate among taps first .. first + n - 1 with the least key; the
// first on a tie and when none is below 100.
int pickTap(const std::vector<float>& w, const std::vector<int>& q, int first, int n, int s)
{
    int bi = first;
    float bk = 100.0f;
    for (int j = first; j < first + n; ++j)
        if (keyOf(w[j], q[j] + s) < bk) {
            bk = keyOf(w[j], q[j] + s);
            bi = j;
        }
    return bi;
}

// Float weights scaled to total, rounded half away from zero, corrected by
// single taps or mirrored pairs until they sum to total (or left alone where
// the rule keeps the sum).
std::vector<int> correctedWeights(const std::vector<float>& w, float sum, bool onSample, int total)
{
    const int T = int(w.size()), r = (T - 1) / 2;
    std::vector<int> q(size_t(T), 0);
    int qs = 0;
    for (int k = 0; k < T; ++k) {
        q[size_t(k)] = int(std::lround(double((w[size_t(k)] * float(total)) * (1.0f / sum))));
        qs += q[size_t(k)];
    }
    int D = total - qs;
    if (D == 0)
        return q;
    if (onSample) {
        for (int j = 0; j < r; ++j)
            if (q[size_t(j)] != q[size_t(2 * r - j)])
                return q;
        if (D % 2) {
            const int c = qs == total + 1 ? 1 : -1;
            q[size_t(r)] += c;
            D -= c;
        }
        while (D) {
            const int s = D > 0 ? 1 : -1, j = pickTap(w, q, 0, r, s);
            q[size_t(j)] += s;
            q[size_t(2 * r - j)] += s;
            D -= 2 * s;
        }
        return q;
    }
    bool sym = true;
    for (int j = 0; j < r; ++j)
        sym = sym && q[size_t(1 + j)] == q[size_t(2 * r - j)];
    if (sym && D % 2)
        return q;
    while (D) {
        const int s = D > 0 ? 1 : -1;
        if (sym) {
            const int j = pickTap(w, q, 1, r, s) - 1;
            q[size_t(j + 1)] += s;
            q[size_t(2 * r - j)] += s;
            D -= 2 * s;
        } else {
            const int m = pickTap(w, q, 1, T - 1, s);
            q[size_t(m)] += s;
            D -= s;
        }
    }
    return q;
}

double sincWindow(int code, double t)
{
    if (std::fabs(t) < 1e-7)
        return 1.0;
    const double t3 = double(float(t) * (1.0f / 3.0f));
    return code == 0 ? std::sin(t) * 0.5 * (1.0 + std::cos(t3)) / t : std::sin(t) * std::sin(t3) / (t3 * t);
}

// One axis as Init builds it: positions and bases in single precision, the
// weights of taps -r .. r (stretched when reducing), tap 0 cleared off-sample.
RefAxis refAxis(int s, int d, int code, int total = 512)
{
    RefAxis a;
    a.s = s;
    a.d = d;
    const int g = gcdOf(s, d);
    a.sp = s / g;
    a.dp = d / g;
    a.r = s <= d ? 3 : int(float(a.sp) * 3.0f / float(a.dp));
    a.T = 2 * a.r + 1;
    const float first = float(a.sp) / float(2 * a.dp) - 0.5f;
    float p = first;
    for (int i = 0; i < a.dp; ++i) {
        if (code == 1)
            p = std::fma(float(i * a.sp), 1.0f / float(a.dp), first);
        const float b = std::floor(float((2 * i + 1) * a.sp - a.dp) / float(2 * a.dp));
        a.base.push_back(int(b));
        std::vector<float> w;
        for (int k = -a.r; k <= a.r; ++k) {
            float t = float(M_PI * double((float(k) - p) + b));
            if (s > d)
                t = t * (float(a.dp) * (1.0f / float(a.sp)));
            w.push_back(float(sincWindow(code, t)));
        }
        const float pb = p - b, delta = pb >= 0.0f ? pb : -(p + b);
        const bool on = !(delta > 1e-7f);
        if (!on)
            w[0] = 0.0f;
        float sum = 0.0f;
        for (float x : w)
            sum += x;
        a.q.push_back(correctedWeights(w, sum, on, total));
        if (code == 0)
            p += float(a.sp) / float(a.dp);
    }
    return a;
}

// The dedicated row kernels: ratio, outputs a step (B up, G down), window
// start relative to the base and window length.
struct Dedicated {
    int m, M, step, A, W;
};
const Dedicated kUp[] = {{1, 2, 16, -2, 6},  {1, 3, 12, -2, 6},  {1, 4, 16, -2, 6}, {1, 5, 10, -2, 6},
                         {2, 3, 12, -2, 6},  {2, 5, 10, -2, 6},  {3, 4, 16, -2, 6}, {3, 5, 10, -2, 6},
                         {3, 8, 16, -2, 6},  {4, 5, 10, -2, 6},  {4, 9, 9, -2, 6},  {5, 6, 12, -2, 6},
                         {7, 10, 10, -2, 6}, {8, 9, 9, -2, 6},   {8, 15, 15, -2, 6}, {9, 16, 16, -2, 6},
                         {10, 11, 11, -2, 6}};
const Dedicated kDown[] = {{2, 1, 8, -5, 12},  {3, 1, 4, -8, 17},  {4, 1, 4, -10, 22}, {5, 1, 4, -13, 27},
                           {3, 2, 8, -3, 8},   {5, 2, 8, -6, 14},  {4, 3, 12, -3, 8},  {5, 3, 12, -4, 10},
                           {8, 3, 6, -7, 16},  {5, 4, 16, -2, 6},  {9, 4, 8, -5, 12},  {6, 5, 10, -2, 6},
                           {10, 7, 7, -3, 8},  {9, 8, 16, -2, 6},  {15, 8, 8, -4, 10}, {16, 9, 9, -4, 10},
                           {11, 10, 10, -2, 6}};

const Dedicated* dedicated(int m, int M)
{
    for (const Dedicated& k : M > m ? kUp : kDown)
        if (k.m == m && k.M == M)
            return &k;
    return nullptr;
}

// Upscaling sets: Init's weights of the ratio with 256 for 512, taps 1 .. 6.
std::vector<std::vector<int>> upSet(int m, int M, int code)
{
    const RefAxis a = refAxis(m, M, code, 256);
    std::vector<std::vector<int>> k;
    for (const auto& q : a.q)
        k.emplace_back(q.begin() + 1, q.end());
    return k;
}

// Downscaling sets: normalised over the window, rounded, the residual to the
// centre tap or the largest mirrored pair (whole or half positions) or else
// to the largest tap.
std::vector<std::vector<int>> downSet(const Dedicated& k, int code)
{
    std::vector<std::vector<int>> out;
    for (int p = 0; p < k.M; ++p) {
        const int num = (2 * p + 1) * k.m - k.M, den = 2 * k.M; // position num / den
        const int b = int(std::floor(double(num) / den));
        std::vector<double> v;
        double S = 0;
        for (int i = 0; i < k.W; ++i) {
            const double dist = double((b + k.A + i) * den - num) / den * k.M / k.m;
            v.push_back(sincWindow(code, M_PI * dist));
            S += v.back();
        }
        std::vector<int> K;
        int sum = 0;
        for (double& x : v) {
            x = 256.0 * x / S;
            K.push_back(int(std::floor(x + 0.5)));
            sum += K.back();
        }
        const int R = 256 - sum;
        const auto largest = [&](auto ok) {
            int bi = -1;
            for (int i = 0; i < k.W; ++i)
                if (ok(i) && (bi < 0 || std::fabs(v[size_t(i)]) > std::fabs(v[size_t(bi)])))
                    bi = i;
            return bi;
        };
        if (R != 0 && (2 * num) % den == 0) {
            // Column o is 2 * num / den - o mirrored.
            const int twice = 2 * num / den;
            if (R % 2) {
                K[size_t(twice / 2 - b - k.A)] += R;
            } else {
                const int i = largest([&](int i) {
                    const int o = b + k.A + i, mo = twice - o - b - k.A;
                    return 2 * o != twice && mo >= 0 && mo < k.W;
                });
                K[size_t(i)] += R / 2;
                K[size_t(twice - (b + k.A + i) - b - k.A)] += R / 2;
            }
        } else if (R != 0) {
            K[size_t(largest([](int) { return true; }))] += R;
        }
        out.push_back(K);
    }
    return out;
}

uint8_t clamp8(int v)
{
    return uint8_t(std::clamp(v, 0, 255));
}

// One line (row or column, samples in(i) with replicated edges) resized on
// the axis: dedicated kernel where the ratio has one (horizontal pass only),
// else the general rule.
template <class In>
std::vector<uint8_t> refLine(const RefAxis& a, int code, bool horizontal, In in)
{
    std::vector<uint8_t> out(size_t(a.d));
    const Dedicated* k = horizontal ? dedicated(a.sp, a.dp) : nullptr;
    int x = 0;
    if (k) {
        const auto set = a.dp > a.sp ? upSet(a.sp, a.dp, code) : downSet(*k, code == 1 ? 1 : 0);
        const int full = k->step == k->M ? a.d : a.d / k->step * k->step;
        for (; x < full; ++x) {
            const int P = x / a.dp, p = x % a.dp;
            int s = 0;
            for (int i = 0; i < k->W; ++i)
                s += set[size_t(p)][size_t(i)] * in(P * a.sp + a.base[size_t(p)] + k->A + i);
            out[size_t(x)] = clamp8((s + 128) >> 8);
        }
    }
    for (; x < a.d; ++x) {
        const int P = x / a.dp, p = x % a.dp;
        // The rest of a dedicated row takes the 9-bit weights of its window.
        const int first = k ? a.r + k->A : 0, n = k ? k->W : a.T;
        int s = 0;
        for (int t = first; t < first + n; ++t)
            s += a.q[size_t(p)][size_t(t)] * in(P * a.sp + a.base[size_t(p)] - a.r + t);
        out[size_t(x)] = clamp8((s + 256) >> 9);
    }
    return out;
}

// The whole resize: columns first (unless 1:1), then rows (unless 1:1).
std::vector<uint8_t> refResize(const GuardedImage<uint8_t>& src, int dw, int dh, int code)
{
    const int sw = src.width(), sh = src.height();
    const RefAxis v = refAxis(sh, dh, code), h = refAxis(sw, dw, code);
    std::vector<uint8_t> mid(size_t(sw) * dh);
    for (int x = 0; x < sw; ++x) {
        const auto col = [&](int y) { return int(src.at(x, std::clamp(y, 0, sh - 1))); };
        if (v.sp == 1 && v.dp == 1) {
            for (int y = 0; y < dh; ++y)
                mid[size_t(y) * sw + x] = uint8_t(col(y));
        } else {
            const auto c = refLine(v, code, false, col);
            for (int y = 0; y < dh; ++y)
                mid[size_t(y) * sw + x] = c[size_t(y)];
        }
    }
    std::vector<uint8_t> out(size_t(dw) * dh);
    for (int y = 0; y < dh; ++y) {
        const auto row = [&](int x) { return int(mid[size_t(y) * sw + std::clamp(x, 0, sw - 1)]); };
        if (h.sp == 1 && h.dp == 1) {
            for (int x = 0; x < dw; ++x)
                out[size_t(y) * dw + x] = uint8_t(row(x));
        } else {
            const auto r = refLine(h, code, true, row);
            std::copy(r.begin(), r.end(), out.begin() + ptrdiff_t(y) * dw);
        }
    }
    return out;
}

// ---- the library under test -------------------------------------------------

// A spec object in a buffer of the reported size at an odd address, with
// guard bytes behind it.
struct FilterSpec {
    std::vector<uint8_t> mem;
    int32_t size = 0;
    size_t at = 0;
    static constexpr size_t kGuard = 64;
    static constexpr uint8_t kFill = 0xA5;

    FilterSpec(RoiSize s, RoiSize d, int code, size_t misalign = 3)
    {
        EXPECT_EQ(zyliResizeFilterGetSize_8u_C1R(s, d, code, &size), StatusOk);
        mem.assign(size_t(size) + kGuard + 64, kFill);
        at = (64 - reinterpret_cast<uintptr_t>(mem.data()) % 64) % 64 + misalign;
        EXPECT_EQ(zyliResizeFilterInit_8u_C1R(get(), s, d, code), StatusOk);
        expectGuards();
    }
    ResizeFilterSpec* get() { return reinterpret_cast<ResizeFilterSpec*>(mem.data() + at); }
    void expectGuards() const
    {
        for (size_t i = 0; i < at; ++i)
            ASSERT_EQ(mem[i], kFill) << "before the spec object";
        for (size_t i = at + size_t(size); i < mem.size(); ++i)
            ASSERT_EQ(mem[i], kFill) << "past the reported size, byte " << i - at;
    }
};

std::string caseName(RoiSize s, RoiSize d, int code)
{
    return zyltest::sizeName(s) + "->" + zyltest::sizeName(d) + " filter " + std::to_string(code);
}

void expectResize(RoiSize s, RoiSize d, int code, std::mt19937& gen)
{
    SCOPED_TRACE(caseName(s, d, code));
    GuardedImage<uint8_t> src(s.width, s.height, 1, 5);
    src.fill([&](int, int, int) { return uint8_t(gen()); });
    FilterSpec sp(s, d, code, gen() % 16);
    GuardedImage<uint8_t> dst(d.width, d.height, 1, 3);
    const auto before = dst.snapshot();
    ASSERT_EQ(zyliResizeFilter_8u_C1R(src.ptr(), src.step(), s, dst.ptr(), dst.step(), d, sp.get()), StatusOk);
    dst.expectOnlyRegion(before, 0, "destination");
    sp.expectGuards();
    const std::vector<uint8_t> want = refResize(src, d.width, d.height, code);
    for (int y = 0; y < d.height; ++y)
        for (int x = 0; x < d.width; ++x)
            ASSERT_EQ(int(dst.at(x, y)), int(want[size_t(y) * d.width + x])) << "at (" << x << ", " << y << ")";
}

// ---- tests ------------------------------------------------------------------

// The reference's weights reproduce the worked sets, so the comparisons
// below pin the library's weights too.
TEST(ResizeFilter, ReferenceWeightsReproduceTheWorkedSets)
{
    EXPECT_EQ(refAxis(10, 20, 1).q[0], (std::vector<int>{0, 4, -35, 139, 457, -68, 15}));
    EXPECT_EQ(refAxis(10, 20, 1).q[1], (std::vector<int>{0, 15, -68, 457, 139, -35, 4}));
    EXPECT_EQ(refAxis(10, 20, 0).q[0], (std::vector<int>{0, 1, -24, 132, 453, -58, 8}));
    EXPECT_EQ(refAxis(20, 10, 0).q[0], (std::vector<int>{0, 0, 4, -12, -29, 66, 227, 227, 66, -29, -12, 4, 0}));
    EXPECT_EQ(refAxis(7, 7, 0).q[0], (std::vector<int>{0, 0, 0, 512, 0, 0, 0}));
    EXPECT_EQ(refAxis(9, 12, 0).r, 3);
    EXPECT_EQ(refAxis(40, 30, 0).r, 4);
    EXPECT_EQ(refAxis(10, 30, 1).q[1], (std::vector<int>{0, 0, 0, 512, 0, 0, 0}));

    EXPECT_EQ(upSet(1, 2, 0), (std::vector<std::vector<int>>{{0, -12, 66, 227, -29, 4}, {4, -29, 227, 66, -12, 0}}));
    EXPECT_EQ(upSet(1, 3, 1)[0], (std::vector<int>{3, -24, 98, 208, -37, 8}));
    EXPECT_EQ(upSet(3, 4, 1)[1], (std::vector<int>{4, -27, 113, 196, -38, 8}));
    EXPECT_EQ(upSet(2, 3, 0)[1], (std::vector<int>{2, -27, 153, 153, -27, 2}));
    EXPECT_EQ(downSet(*dedicated(2, 1), 1)[0], (std::vector<int>{1, 4, -9, -17, 35, 114, 114, 35, -17, -9, 4, 1}));
    EXPECT_EQ(downSet(*dedicated(3, 1), 1)[0],
              (std::vector<int>{1, 3, 0, -8, -12, 0, 33, 68, 86, 68, 33, 0, -12, -8, 0, 3, 1}));
    EXPECT_EQ(downSet(*dedicated(5, 1), 1)[0],
              (std::vector<int>{1, 2, 1, 0, -3, -6, -8, -6, 0, 11, 24, 38, 48, 52, 48, 38, 24, 11, 0, -6, -8, -6,
                                -3, 0, 1, 2, 1}));
    EXPECT_EQ(downSet(*dedicated(8, 3), 1)[1],
              (std::vector<int>{0, 3, 1, -8, -14, 5, 50, 91, 91, 50, 5, -14, -8, 1, 3, 0}));
    EXPECT_EQ(downSet(*dedicated(11, 10), 1)[1], (std::vector<int>{-2, -8, 226, 57, -21, 4}));
    EXPECT_EQ(downSet(*dedicated(11, 10), 1)[4], (std::vector<int>{7, -34, 169, 141, -34, 7}));
    EXPECT_EQ(downSet(*dedicated(11, 10), 0)[0], (std::vector<int>{-5, 9, 232, 29, -10, 1}));
    EXPECT_EQ(downSet(*dedicated(10, 7), 0)[0], (std::vector<int>{3, -17, 25, 170, 95, -20, -1, 1}));
    EXPECT_EQ(downSet(*dedicated(3, 2), 1)[0], (std::vector<int>{4, -23, 29, 163, 104, -18, -7, 4}));
}

// Every dedicated ratio in both directions, with rows that end in a whole
// step and in a partial one, and the general loops (odd ratios, a 1:6
// reduction of 37 taps, large periods), both filters.
TEST(ResizeFilter, EqualsTheReference)
{
    std::mt19937 gen(7);
    const int vert[][2] = {{7, 11}, {9, 5}, {6, 13}, {16, 9}, {5, 5 * 3}};
    int n = 0;
    for (int code : {0, 1}) {
        for (const Dedicated& k : kUp)
            for (int periods : {k.step / k.M, 2 * k.step / k.M + 1}) {
                const int* v = vert[n++ % 5];
                expectResize({k.m * periods, v[0]}, {k.M * periods, v[1]}, code, gen);
            }
        for (const Dedicated& k : kDown)
            for (int periods : {k.step / k.M, 2 * k.step / k.M + 1}) {
                const int* v = vert[n++ % 5];
                expectResize({k.m * periods, v[0]}, {k.M * periods, v[1]}, code, gen);
            }
        const int general[][2] = {{7, 6}, {6, 7}, {13, 11}, {11, 13}, {6, 1}, {1, 6}, {37, 23}, {23, 37}, {1, 12}};
        for (const auto& g : general) {
            const int* v = vert[n++ % 5];
            expectResize({g[0] * 3, v[1]}, {g[1] * 3, v[0]}, code, gen);
        }
    }
}

// One axis only: the other is neither filtered nor bordered; equal sizes copy.
TEST(ResizeFilter, OneAxisAndCopy)
{
    std::mt19937 gen(9);
    for (int code : {0, 1}) {
        expectResize({20, 13}, {20, 29}, code, gen);
        expectResize({20, 13}, {40, 13}, code, gen);
        expectResize({33, 13}, {21, 13}, code, gen);
        expectResize({30, 31}, {30, 10}, code, gen);
        expectResize({17, 9}, {17, 9}, code, gen);
        expectResize({1, 9}, {3, 9}, code, gen);
        expectResize({5, 1}, {5, 4}, code, gen);
    }
}

// A constant image stays constant (every weight set sums to 256 or 512, and
// the 2:1-type reductions' sets too); the large case of the worked sizes.
TEST(ResizeFilter, ConstantAndLarge)
{
    for (int code : {0, 1})
        for (RoiSize d : {RoiSize{40, 38}, RoiSize{7, 5}, RoiSize{160, 114}}) {
            const RoiSize s{80, 57};
            GuardedImage<uint8_t> src(s.width, s.height, 1);
            src.fill([](int, int, int) { return uint8_t(201); });
            FilterSpec sp(s, d, code);
            GuardedImage<uint8_t> dst(d.width, d.height, 1);
            ASSERT_EQ(zyliResizeFilter_8u_C1R(src.ptr(), src.step(), s, dst.ptr(), dst.step(), d, sp.get()),
                      StatusOk);
            for (int y = 0; y < d.height; ++y)
                for (int x = 0; x < d.width; ++x)
                    ASSERT_EQ(dst.at(x, y), 201) << caseName(s, d, code) << " at " << x << ", " << y;
        }
    std::mt19937 gen(1);
    expectResize({640, 480}, {1280, 960}, 1, gen);
}

TEST(ResizeFilter, SizesAndTags)
{
    int32_t size = 0;
    EXPECT_EQ(zyliResizeFilterGetSize_8u_C1R({640, 480}, {1280, 960}, FilterHannSinc, &size), StatusOk);
    EXPECT_EQ(size, 1565136);
    EXPECT_EQ(zyliResizeFilterGetSize_8u_C1R({10, 10}, {20, 20}, FilterLanczos3, &size), StatusOk);
    EXPECT_EQ(size, 5008);
    FilterSpec h({10, 10}, {20, 20}, FilterHannSinc), l({10, 10}, {20, 20}, FilterLanczos3);
    int32_t tag = 0;
    std::memcpy(&tag, h.mem.data() + h.at + 2 * 72, 4);
    EXPECT_EQ(tag, 0x4B617378);
    std::memcpy(&tag, l.mem.data() + l.at + 2 * 72, 4);
    EXPECT_EQ(tag, 0x4B617379);
    // Sizes whose memory would pass the int32 range are refused, not wrapped.
    EXPECT_EQ(zyliResizeFilterGetSize_8u_C1R({60000, 60000}, {50000, 50000}, 0, &size), StatusSizeOverflow);
}

TEST(ResizeFilter, ArgumentChecks)
{
    int32_t size = 7;
    const RoiSize ok{10, 10}, bad{0, 10}, badH{10, 0};
    struct G {
        RoiSize s, d;
        int f;
        bool null;
        StatusCode want;
    } const g[] = {{bad, ok, 0, false, StatusBadSize},  {ok, badH, 0, false, StatusBadSize},
                   {bad, ok, 0, true, StatusBadSize},   {ok, ok, 2, true, StatusBadMode},
                   {ok, ok, -1, false, StatusBadMode},  {ok, ok, 1, true, StatusNullPointer}};
    for (const G& c : g) {
        EXPECT_EQ(zyliResizeFilterGetSize_8u_C1R(c.s, c.d, c.f, c.null ? nullptr : &size), c.want);
        EXPECT_EQ(size, 7);
    }

    FilterSpec sp({10, 10}, {20, 20}, 1);
    std::vector<uint8_t> raw(sp.mem);
    ResizeFilterSpec* other = reinterpret_cast<ResizeFilterSpec*>(raw.data() + sp.at);
    EXPECT_EQ(zyliResizeFilterInit_8u_C1R(nullptr, ok, ok, 0), StatusNullPointer);
    EXPECT_EQ(zyliResizeFilterInit_8u_C1R(other, bad, ok, 0), StatusBadSize);
    EXPECT_EQ(zyliResizeFilterInit_8u_C1R(other, ok, ok, 2), StatusBadMode);
    EXPECT_EQ(raw, sp.mem);

    GuardedImage<uint8_t> src(10, 10, 1), dst(20, 20, 1);
    const auto before = dst.snapshot();
    const RoiSize s{10, 10}, d{20, 20};
    const uint8_t* ps = src.ptr();
    uint8_t* pd = dst.ptr();
    ResizeFilterSpec* p = sp.get();
    EXPECT_EQ(zyliResizeFilter_8u_C1R(nullptr, src.step(), s, pd, dst.step(), d, p), StatusNullPointer);
    EXPECT_EQ(zyliResizeFilter_8u_C1R(ps, src.step(), s, nullptr, dst.step(), d, p), StatusNullPointer);
    EXPECT_EQ(zyliResizeFilter_8u_C1R(ps, src.step(), s, pd, dst.step(), d, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliResizeFilter_8u_C1R(ps, 0, RoiSize{0, 10}, pd, dst.step(), d, p), StatusBadStep);
    EXPECT_EQ(zyliResizeFilter_8u_C1R(ps, src.step(), RoiSize{10, 0}, pd, 0, d, p), StatusBadSize);
    EXPECT_EQ(zyliResizeFilter_8u_C1R(ps, src.step(), s, pd, 0, RoiSize{0, 0}, p), StatusBadStep);
    EXPECT_EQ(zyliResizeFilter_8u_C1R(ps, src.step(), s, pd, dst.step(), RoiSize{20, 0}, p), StatusBadSize);
    std::memset(raw.data() + sp.at + 2 * 72, 0, 4);
    EXPECT_EQ(zyliResizeFilter_8u_C1R(ps, src.step(), s, pd, dst.step(), d, other), StatusBadContext);
    // Sizes other than the spec object's would run its passes past the work
    // area and the destination's whole periods: refused.
    EXPECT_EQ(zyliResizeFilter_8u_C1R(ps, src.step(), s, pd, dst.step(), RoiSize{19, 20}, p), StatusBadSize);
    EXPECT_EQ(zyliResizeFilter_8u_C1R(ps, src.step(), RoiSize{10, 9}, pd, dst.step(), d, p), StatusBadSize);
    EXPECT_TRUE(dst.snapshot() == before) << "written on failure";
}

} // namespace
