// The float row filters that no export calls: every border rule of every
// bordered set against a row extended by hand, the memory flags of the
// fixed sets, and the unbordered kernels' tap groupings.
#include "vision/uncalled/uncalled.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace zyltest;

namespace {

// How the pixels beyond a row's ends are chosen. Const takes a given value, Repl the end pixel,
// Wrap the row's other end. Mirror reflects about the end pixel without repeating it, while
// MirrorEdge repeats it: left of a row starting 3, 1, 4 the two pixels, nearest first, are 1, 4
// under Mirror and 3, 1 under MirrorEdge.
enum class B { Const, Repl, Wrap, Mirror, MirrorEdge };

// The row of w pixels with two pixels on each side, as the rule makes them.
std::vector<float> extend(const float* s, int w, B b, float value)
{
    // Pixel x sits at e[x + 2], so a rule may read two places to either side of it without leaving
    // the vector.
    std::vector<float> e(size_t(w) + 4);
    for (int x = 0; x < w; ++x)
        e[size_t(x) + 2] = s[x];
    // k is the distance past the end. Mirror at k = 2 reads s[2] and s[w - 3], so w must be at
    // least 3.
    for (int k = 1; k <= 2; ++k) {
        float l = value, r = value;
        switch (b) {
        case B::Const:
            break;
        case B::Repl:
            l = s[0], r = s[w - 1];
            break;
        case B::Wrap:
            l = s[w - k], r = s[k - 1];
            break;
        case B::Mirror:
            l = s[k], r = s[w - 1 - k];
            break;
        case B::MirrorEdge:
            l = s[k - 1], r = s[w - k];
            break;
        }
        // The nearest pixels (k = 1) land at e[1] and e[w + 2], since the row itself fills e[2] to
        // e[w + 1].
        e[size_t(2 - k)] = l;
        e[size_t(w + 1 + k)] = r;
    }
    return e;
}

using Rule = std::function<float(const float* e)>;  // e points at s[x] of the extended row
using Kernel = std::function<void(const float*, float* const*, int64_t, int64_t, int64_t, const float*, int64_t)>;

// A kernel under test with the rule for one of its output pixels. The bordered test compares the
// two for exact equality, so a rule has to group its sums as the kernel does: the same formula in
// another order can round differently.
struct RowKernel {
    std::string name;
    B border;
    // Also sets the count handed to run, which is the width less this reach.
    int reach;  // 1 or 2 taps on each side
    // True if the kernel is also run with the memory flags 0x40 and 0x80.
    bool flags;
    Kernel run;
    Rule rule;
};

// The outer taps differ (0.25 and 3), so a kernel that swapped left and right would fail.
const Coeffs3_32f k3{{0.25f, -1.5f, 3.0f}};
// Each coefficient is held four times over and the rules read copy 0. Neither pair of opposite
// taps matches (0.5 and -0.75, -2 and 3), so reversed taps show up.
const Coeffs5_32f k5{{{0.5f, 0.5f, 0.5f, 0.5f}, {-2, -2, -2, -2}, {1.25f, 1.25f, 1.25f, 1.25f}, {3, 3, 3, 3}, {-0.75f, -0.75f, -0.75f, -0.75f}}};
const Coeffs5Sym_32f k5s{{0.5f, 0.5f, 0.5f, 0.5f}, {-2, -2, -2, -2}, {1.25f, 1.25f, 1.25f, 1.25f}};

std::vector<RowKernel> kernels()
{
    std::vector<RowKernel> v;
    const Rule diff = [](const float* e) { return e[1] - e[-1]; };
    const Rule scharr = [](const float* e) { return (e[1] + e[-1]) * 3.0f + e[0] * 10.0f; };
    const Rule sobel = [](const float* e) { return (e[1] + e[-1]) + 2.0f * e[0]; };
    const Rule second = [](const float* e) { return (e[1] + e[-1]) - 2.0f * e[0]; };
    const Rule f3 = [](const float* e) { return e[1] * k3.k[2] + (e[-1] * k3.k[0] + e[0] * k3.k[1]); };
    const Rule f5s = [](const float* e) {
        return e[0] * k5s.centre[0] + (e[-2] + e[2]) * k5s.outer[0] + (e[-1] + e[1]) * k5s.inner[0];
    };
    const Rule f5 = [](const float* e) {
        return e[-2] * k5.k[0][0] + e[0] * k5.k[2][0] + e[2] * k5.k[4][0] + (e[1] * k5.k[3][0] + e[-1] * k5.k[1][0]);
    };
// Stores the function itself, as its signature already fits Kernel, and its name as text for
// failure messages.
#define FIXED(fn, b, rule) v.push_back({#fn, B::b, 1, true, fn, rule})
    FIXED(ownRowDiffForward_32f_Const, Const, diff);
    FIXED(ownRowDiffForward_32f_Repl, Repl, diff);
    FIXED(ownRowDiffForward_32f_Wrap, Wrap, diff);
    FIXED(ownRowDiffForward_32f_Mirror, Mirror, diff);
    FIXED(ownRowScharrSmooth_32f_Const, Const, scharr);
    FIXED(ownRowScharrSmooth_32f_Repl, Repl, scharr);
    FIXED(ownRowScharrSmooth_32f_Wrap, Wrap, scharr);
    FIXED(ownRowScharrSmooth_32f_Mirror, Mirror, scharr);
    FIXED(ownRowSobelSmooth_32f_Const, Const, sobel);
    FIXED(ownRowSobelSmooth_32f_Repl, Repl, sobel);
    FIXED(ownRowSobelSmooth_32f_Wrap, Wrap, sobel);
    FIXED(ownRowSobelSmooth_32f_Mirror, Mirror, sobel);
    FIXED(ownRowSecondDiff_32f_Const, Const, second);
    FIXED(ownRowSecondDiff_32f_Repl, Repl, second);
    FIXED(ownRowSecondDiff_32f_Wrap, Wrap, second);
    FIXED(ownRowSecondDiff_32f_Mirror, Mirror, second);
#undef FIXED
// These kernels take a coefficient pointer, so a lambda adapts them to Kernel. It drops the flags
// argument and passes 1 last. It needs no capture because the coefficients live at namespace
// scope.
#define GENERAL(fn, b, reach, coeffs, rule)                                                                     \
    v.push_back({#fn, B::b, reach, false,                                                                        \
                 [](const float* s, float* const* r, int64_t n, int64_t rows, int64_t adv, const float* bv,       \
                    int64_t) { fn(s, r, n, rows, adv, bv, &coeffs, 1); },                                        \
                 rule})
    GENERAL(ownRowFilter3_32f_Const, Const, 1, k3, f3);
    GENERAL(ownRowFilter3_32f_Repl, Repl, 1, k3, f3);
    GENERAL(ownRowFilter3_32f_Wrap, Wrap, 1, k3, f3);
    GENERAL(ownRowFilter3_32f_Mirror, Mirror, 1, k3, f3);
    GENERAL(ownRowFilter5Sym_32f_Const, Const, 2, k5s, f5s);
    GENERAL(ownRowFilter5Sym_32f_Repl, Repl, 2, k5s, f5s);
    GENERAL(ownRowFilter5Sym_32f_Wrap, Wrap, 2, k5s, f5s);
    GENERAL(ownRowFilter5Sym_32f_Mirror, Mirror, 2, k5s, f5s);
    GENERAL(ownRowFilter5Sym_32f_MirrorEdge, MirrorEdge, 2, k5s, f5s);
    GENERAL(ownRowFilter5_32f_Const, Const, 2, k5, f5);
    GENERAL(ownRowFilter5_32f_Repl, Repl, 2, k5, f5);
    GENERAL(ownRowFilter5_32f_Wrap, Wrap, 2, k5, f5);
    GENERAL(ownRowFilter5_32f_Mirror, Mirror, 2, k5, f5);
    GENERAL(ownRowFilter5_32f_MirrorEdge, MirrorEdge, 2, k5, f5);
#undef GENERAL
    return v;
}

// Three rows of each width through a padded source; the fixed sets also
// with each memory flag, which reads the pixel beside the row instead.
TEST(FloatRows, EveryBorderRuleAndFlag)
{
    const float border = 7.5f;
    for (const auto& k : kernels())
        for (int w : {5, 8, 9, 17, 40})
            for (int64_t flags : k.flags ? std::vector<int64_t>{0, 0x40, 0x80, 0xC0} : std::vector<int64_t>{0}) {
                // With padding on both sides, s[-1] and s[w] are real pixels of the source even in
                // the first and last rows, which the memory flags rely on.
                const int rows = 3, pad = 3, stride = w + 2 * pad;
                auto src = randomVector<float>(size_t(stride) * rows, 50.0);
                // Each output row has a guard cell of -99 at both ends.
                std::vector<std::vector<float>> out(rows, std::vector<float>(size_t(w) + 2, -99.0f));
                std::vector<float*> ptrs;
                for (auto& o : out)
                    ptrs.push_back(o.data() + 1);
                // The count is w - reach although w pixels are written and checked. The advance is
                // the gap in bytes from one row's end to the next row's start, 2 * 3 * 4 = 24, and
                // not the full stride.
                k.run(src.data() + pad, ptrs.data(), w - k.reach, rows, int64_t(2 * pad) * 4, &border, flags);
                for (int y = 0; y < rows; ++y) {
                    const float* s = src.data() + size_t(y) * stride + pad;
                    auto e = extend(s, w, k.border, border);
                    // Replacing the nearest pixel is enough, because the kernels run with flags
                    // reach one pixel. A side whose flag is clear keeps its border rule, so 0x40
                    // alone mixes memory on the left with the rule on the right.
                    if (flags & 0x40)
                        e[1] = s[-1];
                    if (flags & 0x80)
                        e[size_t(w) + 2] = s[w];
                    for (int x = 0; x < w; ++x)
                        ASSERT_EQ(out[size_t(y)][size_t(x) + 1], k.rule(&e[size_t(x) + 2]))
                            << k.name << " width " << w << " flags " << flags << " row " << y << " x " << x;
                    // The guard cells must survive: a kernel may not write beside the row.
                    EXPECT_EQ(out[size_t(y)][0], -99.0f);
                    EXPECT_EQ(out[size_t(y)][size_t(w) + 1], -99.0f);
                }
            }
}

TEST(FloatRows, WorkedValues)
{
    std::vector<float> row = {3, 1, 4, 1, 5, 9, 2, 6};
    std::vector<float> out(8);
    float* p = out.data();
    const float zero = 0;
    // Mirror puts the same pixel on both sides of an end, so the differences there are 1 - 1 and 2
    // - 2.
    ownRowDiffForward_32f_Mirror(row.data(), &p, 7, 1, 0, &zero, 0);
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_EQ(out[7], 0.0f);
    std::vector<float> c(8, 2.5f);
    // A flat row gives 2.5 * (3 + 10 + 3) = 40, at the ends too because Repl extends it with the
    // same value.
    ownRowScharrSmooth_32f_Repl(c.data(), &p, 7, 1, 0, &zero, 0);
    for (float v : out)
        EXPECT_EQ(v, 40.0f);
    // The left neighbour of pixel 0 is the last pixel, 6: 1 * 3 + (6 * 0.25 + 3 * -1.5) = 0.
    ownRowFilter3_32f_Wrap(row.data(), &p, 7, 1, 0, &zero, &k3, 0);
    EXPECT_EQ(out[0], row[1] * k3.k[2] + (row[7] * k3.k[0] + row[0] * k3.k[1]));
    // Symmetric five-tap coefficients give the general kernel's values up to
    // the order of the sums.
    const Coeffs5_32f sym{{{0.5f, 0.5f, 0.5f, 0.5f}, {-2, -2, -2, -2}, {1.25f, 1.25f, 1.25f, 1.25f}, {-2, -2, -2, -2}, {0.5f, 0.5f, 0.5f, 0.5f}}};
    std::vector<float> a(8), b(8);
    float* pa = a.data();
    float* pb = b.data();
    ownRowFilter5_32f_Repl(row.data(), &pa, 6, 1, 0, &zero, &sym, 1);
    ownRowFilter5Sym_32f_Repl(row.data(), &pb, 6, 1, 0, &zero, &k5s, 0);
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(a[size_t(i)], b[size_t(i)], 1e-4f);
}

TEST(FloatRows, UnborderedKernels)
{
    auto s = randomVector<float>(64, 10.0);
    std::vector<float> d(40, -1.0f);
    for (int count : {4, 11, 12, 33}) {
        // Output j starts at s[j] instead of being centred on it, so count outputs read count + 2
        // pixels here and count + 4 with five taps; 33 + 4 fits in the 64. The last argument
        // alternates between 0 and 1, and the same values are expected for both.
        ownRowFilter3Flat_32f(s.data(), d.data(), count, &k3, count % 2);
        for (int j = 0; j < count; ++j)
            ASSERT_EQ(d[size_t(j)], (s[j] * k3.k[0] + s[j + 2] * k3.k[2]) + s[j + 1] * k3.k[1]);
        ownRowFilter5Flat_32f(s.data(), d.data(), count, &k5, 0);
        for (int j = 0; j < count; ++j)
            ASSERT_EQ(d[size_t(j)], s[j] * k5.k[0][0] + s[j + 3] * k5.k[3][0] + s[j + 4] * k5.k[4][0] +
                                        (s[j + 1] * k5.k[1][0] + s[j + 2] * k5.k[2][0]));
        // k5 is not symmetric, which shows the half that counts: the expected value uses k[2],
        // k[3] and k[4] and ignores k[0] and k[1].
        ownRowFilter5SymFlat_32f(s.data(), d.data(), count, &k5, 1);
        for (int j = 0; j < count; ++j)
            ASSERT_EQ(d[size_t(j)], s[j + 2] * k5.k[2][0] + ((s[j] + s[j + 4]) * k5.k[4][0] +
                                                              (s[j + 1] + s[j + 3]) * k5.k[3][0]));
    }
    // N taps: three at a time, then singly; one tap scales the row.
    std::vector<CoeffsN_32f> kn(7);
    for (int t = 0; t < 7; ++t)
        for (int l = 0; l < 4; ++l)
            kn[size_t(t)].k[l] = 0.5f * float(t) - 1.25f;
    // One tap takes only the single loop, five make a triple and two singles, seven make two
    // triples and a single.
    for (int taps : {1, 5, 7}) {
        ownRowFilterNFlat_32f(s.data(), d.data(), 21, kn.data(), taps);
        for (int j = 0; j < 21; ++j) {
            float acc = 0.0f;
            int t = 0;
            // The first product joins the running sum before the bracketed pair does; the exact
            // comparison depends on that order.
            for (; t + 3 <= taps; t += 3)
                acc = acc + s[j + t] * kn[t].k[0] + (s[j + t + 1] * kn[t + 1].k[0] + s[j + t + 2] * kn[t + 2].k[0]);
            for (; t < taps; ++t)
                acc = acc + s[j + t] * kn[t].k[0];
            ASSERT_EQ(d[size_t(j)], acc) << taps;
            if (taps == 1) {
                ASSERT_EQ(d[size_t(j)], s[j] * kn[0].k[0]);
            }
        }
    }
}

}  // namespace
