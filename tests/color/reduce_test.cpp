// Bit reduction: every type pair, layout and dither kind against a plain
// reference of the rules (levels, thresholds, error weights and sum orders,
// noise tables from seed 0), the argument checks and buffer sizes, the noise
// generator, and the one-bit form.
#include "zylcolor.h"
#include "zylsignal.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using zyltest::GuardedImage;

// ---- the generator ------------------------------------------------------------

struct Gen {
    // w0 is a linear congruential value, w1 to w3 hold the last three results of a
    // subtract-with-borrow step, newest first, and w4 is the borrow, 0 or -1. A fresh Gen starts
    // the seed 0 sequence.
    uint32_t w0 = 0x436CBAE9u, w1 = 0, w2 = 1013904243u, w3 = 924302730u;
    int32_t w4 = -1;
    int32_t next()
    {
        const uint32_t lcg = w0 * 69069u + 1013904243u;
        // Unsigned arithmetic keeps the wrap modulo 2^32 defined. The borrow from the previous
        // draw enters here, and the sign bit of v decides the next one.
        uint32_t v = w2 + uint32_t(w4) - w3;
        int32_t b = 0;
        if (int32_t(v) < 0) {
            v -= 18;
            b = -1;
        }
        // Each older value has to be copied before its source is overwritten, so w3 takes w2
        // before w2 takes w1.
        w0 = lcg, w3 = w2, w2 = w1, w1 = v, w4 = b;
        return int32_t(v + lcg);
    }
};

// The two tables of seed 0: offsets 0..1024 and floats in [lo, hi).
struct Tables {
    std::vector<float> noise;
    std::vector<uint16_t> offset;
    // The table repeats every 1024 columns, and each row moves two entries on. With offset[7] =
    // 242, pixel (7, 0) reads entry 249 and (7, 2) reads entry 253. The outer mask also makes an
    // offset of 1024 act as 0.
    float at(int x, int y) const { return noise[size_t((x + 2 * y + offset[size_t(x & 1023)]) & 1023)]; }
};
Tables tables(float lo, float hi)
{
    Tables t;
    // Both generators start from the same state, so the offsets and the noise are two scalings of
    // one sequence. Over [-1, 1) the first draw gives noise -0.9980875, and as an offset 512 -
    // 511.02 = 0.98, which rounds to 1.
    Gen a, b;
    for (int i = 0; i < 1024; ++i)
        t.offset.push_back(uint16_t(std::nearbyint(std::fma(double(a.next()), 1024.0 * 0x1p-32, 512.0))));
    // A signed 32-bit draw is scaled by the width of the range and centred on its midpoint. The
    // sum and difference are taken in float before widening, which fixes their rounding.
    const double s = double(hi - lo) * 0x1p-32, m = double(hi + lo) * 0.5;
    for (int i = 0; i < 1024; ++i)
        t.noise.push_back(float(std::fma(double(b.next()), s, m)));
    return t;
}

// The noise tables come from the signal library's 16-bit generator.
TEST(ColorReduceBits, NoiseGenerator)
{
    int32_t size = 0;
    EXPECT_EQ(zylsRandUniformGetSize_16s(nullptr), StatusNullPointer);
    ASSERT_EQ(zylsRandUniformGetSize_16s(&size), StatusOk);
    EXPECT_EQ(size, 56);
    alignas(8) unsigned char state[56 + 1];
    // The state begins one byte past an aligned address, so the calls below also show that no
    // alignment is demanded of the caller.
    auto* st = reinterpret_cast<UniformRandState*>(state + 1);
    ASSERT_EQ(zylsRandUniformInit_16s(st, 0, 1024, 0), StatusOk);
    int16_t v[8];
    ASSERT_EQ(zylsRandUniform_16s(v, 3, st), StatusOk);
    // The second call has to go on where the first stopped; the eight values checked next are one
    // unbroken sequence split 3 and 5.
    ASSERT_EQ(zylsRandUniform_16s(v + 3, 5, st), StatusOk);
    EXPECT_EQ(std::vector<int>(v, v + 8), (std::vector<int>{1, 133, 217, 413, 361, 759, 844, 242}));
    EXPECT_EQ(zylsRandUniform_16s(v, 0, st), StatusBadSize);
    EXPECT_EQ(zylsRandUniform_16s(nullptr, 1, st), StatusNullPointer);
    EXPECT_EQ(zylsRandUniformInit_16s(nullptr, 0, 1, 0), StatusNullPointer);
    state[1] = 39; // another kind tag
    EXPECT_EQ(zylsRandUniform_16s(v, 1, st), StatusBadContext);
    // The reference tables agree with the worked values.
    const Tables t = tables(-1.0f, 1.0f);
    EXPECT_NEAR(t.noise[0], -0.9980875f, 1e-7f);
    EXPECT_NEAR(t.noise[3], -0.1936480f, 1e-7f);
    // This equals the eighth value drawn from the library above, which ties the reference offsets
    // to the real generator.
    EXPECT_EQ(t.offset[7], 242);
}

// ---- the reference ------------------------------------------------------------

enum class S { U8, U16, S16, F32 };
enum class D { U8, U16, S16 };

// The arithmetic rules of one source and destination pair. Values are worked on in an unsigned
// range (0..255, 0..65535 or 0..1), and the signed destination bias comes off at the very end.
struct PairInfo {
    S s;
    D d;
    float work(double x) const { return s == S::S16 ? float(x + 32768) : float(x); }
    float norm(double x) const
    {
        return s == S::U8 ? float(x) * 0.003921569f : s == S::F32 ? float(x) : work(x) * 1.5259022e-05f;
    }
    bool sixteen() const { return s == S::U16 || s == S::S16; }
    float top() const { return s == S::U8 ? 255.0f : s == S::F32 ? 1.0f : 65535.0f; }
    int lo() const { return d == D::S16 ? -32768 : 0; }
    int hi() const { return d == D::U8 ? 255 : d == D::U16 ? 65535 : 32767; }
    int bias() const { return d == D::S16 ? 32768 : 0; }
    int maxLevels() const { return d == D::U8 ? 256 : 65536; }
    // q is the distance between two levels in working units and r turns a working value into a
    // level index. For 8-bit input and three levels L is 2, so q = 127.5; a value of 200 gives
    // index 1 and the lower level 127.5.
    void step(float L, float& q, float& r) const
    {
        if (s == S::U8)
            q = (65280.0f / L) * 0.00390625f, r = L * 0.003921569f;
        else if (s == S::F32)
            q = 1.0f / L, r = L;
        else
            q = 65535.0f / L, r = L * 1.5259022e-05f;
    }
    // Converting a float outside the int range is undefined in C++, so the value is clamped first.
    // The clamp is done in double because 2147483647 has no exact float form.
    static int trunc(float v) { return std::isnan(v) ? 0 : int(std::clamp(double(v), -2147483648.0, 2147483647.0)); }
    // The clamp comes before the bias is removed: for a signed destination 70000 becomes 65535 and
    // then 32767.
    int clampU(int v) const { return std::clamp(v, 0, d == D::U8 ? 255 : 65535) - bias(); }
    // A level written without a half (kHalf false) or rounding half up.
    int write(float level, bool half) const
    {
        // Levels of float sources lie in 0..1 and are scaled to the full destination range here.
        // The fused form rounds the product and the half together, once.
        if (s == S::F32) {
            const float k = d == D::U8 ? 255.0f : 65535.0f;
            return clampU(trunc(half ? std::fma(level, k, 0.5f) : level * k));
        }
        // Sixteen-bit levels reach 8 bits by dropping the low byte, not by rescaling: 257 becomes
        // 1 and 514 becomes 2.
        if (d == D::U8 && sixteen())
            return std::clamp(trunc(half ? level + 0.5f : level) >> 8, 0, 255);
        // The fraction of a level is dropped whatever half says, so the middle one of three 8-bit
        // levels, 127.5, is written as 127.
        return clampU(trunc(level));
    }
};

// kind is 0 for plain quantisation, 1 for Floyd-Steinberg, 2 for Jarvis-Judice-Ninke, 3 for Stucki
// and 4 for the ordered 4x4 tile. noise is a percentage, and levels counts the output values per
// channel.
struct Call {
    int kind, noise, levels, layout; // layout: 1 C1, 3 C3, 4 AC4, 5 C4
};

// What the destination must hold: per channel plane of the region, the
// expected values (AC4's fourth channel handled by the caller).
std::vector<int> reference(const PairInfo& p, const std::vector<double>& src, int w, int h, int elems, const Call& c)
{
    const int ch = c.layout == 1 ? 1 : c.layout == 5 ? 4 : 3;
    std::vector<int> out(src.size(), 0);
    auto at = [&](int x, int y, int k) { return src[size_t((y * w + x) * elems + k)]; };
    auto put = [&](int x, int y, int k, int v) { out[size_t((y * w + x) * elems + k)] = v; };
    const float L = float(c.levels - 1);
    float q, r;
    p.step(L, q, r);
    // Plain quantisation pays no heed to noise and works on values normalised to 0..1, unlike the
    // dithered kinds, which stay in working units.
    if (c.kind == 0) {
        const float N = L, s = 1.0f / N, hh = s * 0.5f;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int k = 0; k < ch; ++k) {
                    const float v = p.norm(at(x, y, k));
                    const float lower = s * float(PairInfo::trunc(N * v));
                    // The comparison is strict, so a value exactly halfway stays on the lower
                    // level.
                    const float level = v - lower > hh ? lower + s : lower;
                    const float full = p.d == D::U8 ? 255.0f : 65535.0f;
                    put(x, y, k, std::clamp(PairInfo::trunc(full * level) - p.bias(), p.lo(), p.hi()));
                }
        return out;
    }
    Tables t;
    if (c.noise) {
        if (c.kind == 4) {
            t = tables(float(-c.noise) * 0.01f, float(c.noise) * 0.01f);
        } else {
            // f is a hundredth of the level distance, so the noisy threshold is centred on q / 2,
            // the noise-free one. For 8-bit input, three levels and noise 70, f = 1.275 and the
            // thresholds run from -25.5 up to 153.
            const float f = p.s == S::U8 ? (65280.0f / L) * 3.90625e-05f : p.s == S::F32 ? (1.0f / L) * 0.01f : (65535.0f / L) * 0.01f;
            t = tables(f * float(50 - c.noise), f * float(50 + c.noise));
        }
    }
    if (c.kind == 4) {
        const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Dividing by 15 rather than 16 lets the thresholds reach a whole level distance.
                // All channels of a pixel share the one threshold.
                const float frac = float(m[y & 3][x & 3]) / 15.0f;
                const float thr = c.noise ? (frac + t.at(x, y)) * q : q * frac;
                for (int k = 0; k < ch; ++k) {
                    const float v = p.work(at(x, y, k));
                    const float b = float(PairInfo::trunc(v * r)) * q, dd = v - b;
                    // Both branches make the same comparison and differ in rounding. With noise,
                    // the C1, C3 and AC4 forms round half up for float sources and for signed
                    // 16-bit to 8-bit; C4 truncates as the noise-free forms do.
                    if (c.noise && c.layout != 5) {
                        const float s = thr < dd ? q : 0.0f;
                        if (p.s == S::S16 && p.d == D::U8)
                            put(x, y, k, std::clamp(PairInfo::trunc((b + 0.5f) + s) >> 8, 0, 255));
                        else
                            put(x, y, k, p.write(b + s, p.s == S::F32));
                    } else {
                        put(x, y, k, p.write(dd > thr ? b + q : b, false));
                    }
                }
            }
        return out;
    }
    // Error diffusion: errors of every pixel of every channel, the rows of a
    // channel following on from the previous channel's rows.
    std::vector<std::vector<float>> err; // one row of errors per processed row, in order
    const bool fs = c.kind == 1;
    // This picks the order of the Floyd-Steinberg sum and, further down, whether the level is
    // rounded half up when written.
    const bool orderB = p.s == S::F32 || (p.s == S::S16 && p.d == D::U8);
    auto e = [&](int back, int x) -> float {
        // The errors `back` rows before the current one (0: current row).
        const int i = int(err.size()) - 1 - back;
        if (i < 0 || x < 0 || x >= w)
            return 0.0f;
        return err[size_t(i)][size_t(x)];
    };
    for (int k = 0; k < ch; ++k)
        for (int y = 0; y < h; ++y) {
            // The row starts at zero, and pixels that saturate below leave it so: their overshoot
            // is dropped instead of spread.
            err.emplace_back(size_t(w), 0.0f);
            for (int x = 0; x < w; ++x) {
                const float s = p.work(at(x, y, k));
                float V;
                if (fs) {
                    float tt;
                    // Both branches apply the weights 7, 1, 3 and 5. The order is kept apart
                    // because each fused step rounds, and a last-bit difference can move a value
                    // across the threshold.
                    if (orderB) {
                        tt = std::fma(e(0, x - 1), 7.0f, e(1, x - 1));
                        tt = std::fma(3.0f, e(1, x + 1), tt);
                        tt = std::fma(5.0f, e(1, x), tt);
                    } else {
                        tt = std::fma(e(1, x + 1), 3.0f, e(1, x - 1));
                        tt = std::fma(5.0f, e(1, x), tt);
                        tt = std::fma(7.0f, e(0, x - 1), tt);
                    }
                    V = std::fma(tt, 0.0625f, s);
                } else {
                    const bool st = c.kind == 3;
                    // wc weighs the two pixels to the left, wa the row above and wt the row two
                    // above. The weights add up to 48 for Jarvis-Judice-Ninke and 42 for Stucki,
                    // which the final factor divides out.
                    const float wc[2] = {st ? 4.0f : 5.0f, st ? 8.0f : 7.0f};
                    const float wa[5] = {st ? 2.0f : 3.0f, st ? 4.0f : 5.0f, st ? 8.0f : 7.0f, st ? 4.0f : 5.0f, st ? 2.0f : 3.0f};
                    const float wt[5] = {1, st ? 2.0f : 3.0f, st ? 4.0f : 5.0f, st ? 2.0f : 3.0f, 1};
                    float col[4];
                    for (int j = 0; j < 4; ++j) {
                        col[j] = e(1, x - 2 + j) * wa[j] + e(2, x - 2 + j) * wt[j];
                        // Only the two left columns have finished pixels in the current row; the
                        // columns from x onward take from the rows above alone.
                        if (j < 2)
                            col[j] = col[j] + e(0, x - 2 + j) * wc[j];
                    }
                    // Float addition is not associative, so the column pairs and the late fifth
                    // column must be added in exactly this order to match bit for bit.
                    float E = (col[0] + col[2]) + (col[1] + col[3]);
                    E = E + e(2, x + 2) * wt[4];
                    E = E + e(1, x + 2) * wa[4];
                    V = s + E * (st ? 0.023809524f : 0.020833334f);
                }
                const float bottom = fs && p.s == S::F32 ? 1.1920929e-07f : 0.0f;
                if (V >= p.top()) {
                    put(x, y, k, p.hi());
                } else if (V < bottom) {
                    put(x, y, k, p.lo());
                } else {
                    const float T = c.noise ? t.at(x, y) : q * 0.5f;
                    const float lower = q * float(PairInfo::trunc(V * r));
                    const float level = V - lower > T ? lower + q : lower;
                    // The error is measured against the exact level, not the integer written, so
                    // what write() cuts off is not passed on.
                    err.back()[size_t(x)] = V - level;
                    put(x, y, k, p.write(level, fs && orderB));
                }
            }
        }
    return out;
}

// ---- driving the exports ----------------------------------------------------------

template <class Src, class Dst>
using Fn = StatusCode (*)(const Src*, int32_t, Dst*, int32_t, RoiSize, int32_t, int32_t, int32_t, uint8_t*);

template <class Src, class Dst>
struct PairFns {
    // The members are filled by position, with C4 ahead of AC4. All four pointers have one type,
    // so swapping two of them would still compile.
    PairInfo info;
    Fn<Src, Dst> c1, c3, c4, ac4;
};

// mode is the dither kind. Floats for the dithered kinds run a tenth past either end of 0..1 to
// reach the saturating branches; plain quantisation gets 0..1 here and has its outliers in
// WorkedValues.
template <class Src>
Src randomSrc(std::mt19937& g, const PairInfo& p, int mode)
{
    if constexpr (std::is_floating_point_v<Src>) {
        (void)p;
        return Src(std::uniform_real_distribution<double>(mode ? -0.1 : 0.0, mode ? 1.1 : 1.0)(g));
    } else {
        (void)mode;
        // The standard does not define uniform_int_distribution for 8-bit types, so int is drawn
        // and narrowed; the limits keep the value in range.
        return Src(std::uniform_int_distribution<int>(std::numeric_limits<Src>::min(), std::numeric_limits<Src>::max())(g));
    }
}

template <class Src, class Dst>
void runPair(const PairFns<Src, Dst>& f, const std::string& name)
{
    std::mt19937 g(11);
    const int maxL = f.info.maxLevels();
    // The last field is a placeholder that the layout loop replaces. maxL brings in the finest
    // step the destination allows.
    const std::vector<Call> calls = {
        {0, 0, 2, 0}, {0, 30, 5, 0}, {0, 0, maxL, 0}, {1, 0, 2, 0}, {1, 0, 7, 0}, {1, 70, 3, 0}, {2, 0, 4, 0},
        {3, 0, 2, 0}, {2, 25, 5, 0}, {3, 100, 9, 0}, {4, 0, 2, 0}, {4, 0, 6, 0}, {4, 40, 3, 0}, {4, 100, 17, 0},
        {1, 0, maxL, 0}, {4, 0, maxL, 0}};
    for (RoiSize r : {RoiSize{1, 1}, RoiSize{3, 2}, RoiSize{9, 5}, RoiSize{37, 4}}) {
        for (int layout : {1, 3, 4, 5}) {
            const int elems = layout == 1 ? 1 : layout == 3 ? 3 : 4;
            const Fn<Src, Dst> fn = layout == 1 ? f.c1 : layout == 3 ? f.c3 : layout == 5 ? f.c4 : f.ac4;
            for (Call c : calls) {
                c.layout = layout;
                GuardedImage<Src> s(r.width, r.height, elems, 4);
                GuardedImage<Dst> d(r.width, r.height, elems, 2);
                std::vector<double> v;
                for (int y = 0; y < r.height; ++y)
                    for (int x = 0; x < r.width; ++x)
                        for (int k = 0; k < elems; ++k) {
                            s.at(x, y, k) = randomSrc<Src>(g, f.info, c.kind);
                            v.push_back(double(s.at(x, y, k)));
                            // The destination starts with random values, so a pixel the export
                            // leaves out shows up as a mismatch.
                            d.at(x, y, k) = Dst(g());
                        }
                const auto before = d.snapshot();
                // The size function numbers the layouts in its own way: C4 is 4 and AC4 is 9.
                const int lay = layout == 5 ? 4 : layout == 4 ? 9 : layout;
                int32_t size = 0;
                ASSERT_EQ(zyliReduceBitsGetBufferSize(lay, r, c.noise, c.kind, &size), StatusOk);
                std::vector<uint8_t> buf(size_t(size) + 1, 0xEE);
                // A size of 0 goes with a null buffer, which proves that those kinds run without
                // one. Otherwise the spare byte in buf makes room for the odd start.
                uint8_t* bp = size ? buf.data() + 1 : nullptr; // an unaligned buffer
                const std::string what = name + " layout " + std::to_string(layout) + " kind " + std::to_string(c.kind) +
                                         " noise " + std::to_string(c.noise) + " levels " + std::to_string(c.levels) + " " +
                                         zyltest::sizeName(r);
                ASSERT_EQ(fn(s.ptr(), s.step(), d.ptr(), d.step(), r, c.noise, c.kind, c.levels, bp), StatusOk) << what;
                const std::vector<int> want = reference(f.info, v, r.width, r.height, elems, c);
                int bad = 0;
                for (int y = 0; y < r.height && bad < 3; ++y)
                    for (int x = 0; x < r.width && bad < 3; ++x)
                        for (int k = 0; k < elems; ++k) {
                            const bool alpha = layout == 4 && k == 3;
                            if (alpha)
                                continue;
                            const int got = int(d.at(x, y, k)), exp = want[size_t((y * r.width + x) * elems + k)];
                            if (got != exp) {
                                ADD_FAILURE() << what << " pixel (" << x << "," << y << ") channel " << k << " src " << s.at(x, y, k)
                                              << " got " << got << " want " << exp;
                                ++bad;
                            }
                        }
                // AC4: the fourth channel (bit 3 of the kept mask) as it was.
                d.expectOnlyRegion(before, layout == 4 ? 8u : 0u, what);
            }
        }
    }
}

TEST(ColorReduceBits, EveryPairLayoutAndKind)
{
    runPair<uint8_t, uint8_t>({{S::U8, D::U8}, zyliReduceBits_8u_C1R, zyliReduceBits_8u_C3R, zyliReduceBits_8u_C4R, zyliReduceBits_8u_AC4R}, "8u");
    runPair<uint16_t, uint16_t>({{S::U16, D::U16}, zyliReduceBits_16u_C1R, zyliReduceBits_16u_C3R, zyliReduceBits_16u_C4R, zyliReduceBits_16u_AC4R}, "16u");
    runPair<int16_t, int16_t>({{S::S16, D::S16}, zyliReduceBits_16s_C1R, zyliReduceBits_16s_C3R, zyliReduceBits_16s_C4R, zyliReduceBits_16s_AC4R}, "16s");
    runPair<uint16_t, uint8_t>({{S::U16, D::U8}, zyliReduceBits_16u8u_C1R, zyliReduceBits_16u8u_C3R, zyliReduceBits_16u8u_C4R, zyliReduceBits_16u8u_AC4R}, "16u8u");
    runPair<int16_t, uint8_t>({{S::S16, D::U8}, zyliReduceBits_16s8u_C1R, zyliReduceBits_16s8u_C3R, zyliReduceBits_16s8u_C4R, zyliReduceBits_16s8u_AC4R}, "16s8u");
    runPair<float, uint8_t>({{S::F32, D::U8}, zyliReduceBits_32f8u_C1R, zyliReduceBits_32f8u_C3R, zyliReduceBits_32f8u_C4R, zyliReduceBits_32f8u_AC4R}, "32f8u");
    runPair<float, uint16_t>({{S::F32, D::U16}, zyliReduceBits_32f16u_C1R, zyliReduceBits_32f16u_C3R, zyliReduceBits_32f16u_C4R, zyliReduceBits_32f16u_AC4R}, "32f16u");
    runPair<float, int16_t>({{S::F32, D::S16}, zyliReduceBits_32f16s_C1R, zyliReduceBits_32f16s_C3R, zyliReduceBits_32f16s_C4R, zyliReduceBits_32f16s_AC4R}, "32f16s");
}

// Rows are packed without padding, so src must hold w * h * e values. Noise is off, and any layout
// other than 1 means three channels.
std::vector<int> run8u(std::vector<uint8_t> src, int w, int h, int kind, int levels, int layout = 1)
{
    std::vector<uint8_t> dst(src.size());
    std::vector<uint8_t> buf(200000);
    const int e = layout == 1 ? 1 : 3;
    auto fn = layout == 1 ? zyliReduceBits_8u_C1R : zyliReduceBits_8u_C3R;
    EXPECT_EQ(fn(src.data(), w * e, dst.data(), w * e, {w, h}, 0, kind, levels, buf.data()), StatusOk);
    return std::vector<int>(dst.begin(), dst.end());
}

TEST(ColorReduceBits, WorkedValues)
{
    // With three levels the half step is 0.25: 63 / 255 = 0.247 stays at 0, while 64 / 255 = 0.251
    // goes up to 0.5, written as 127.
    EXPECT_EQ(run8u({63, 64, 191, 192}, 4, 1, 0, 3), (std::vector<int>{0, 127, 127, 255}));
    EXPECT_EQ(run8u({63, 128}, 2, 1, 0, 4), (std::vector<int>{85, 170}));
    // Floyd-Steinberg on constant 128 with two levels: a checkerboard.
    const std::vector<int> fs = run8u(std::vector<uint8_t>(40 * 6, 128), 40, 6, 1, 2);
    // The first pixel goes up to 255 and leaves the error -127; the next becomes 128 - 127 * 7 /
    // 16 = 72.4 and falls to 0.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(fs[size_t(y * 40 + x)], (x + y) % 2 ? 0 : 255) << x << "," << y;
    // Channels carry their errors on to the next channel.
    EXPECT_EQ(run8u({10, 125, 125}, 1, 1, 1, 2, 3), (std::vector<int>{0, 255, 0}));
    // The second channel gets 120 + 120 * 7 / 48 = 137.5 and goes up. The third takes -117.5 from
    // one row back and 120 from two, and stays low at about 115.4.
    EXPECT_EQ(run8u({120, 120, 120}, 1, 1, 2, 2, 3), (std::vector<int>{0, 255, 0}));
    EXPECT_EQ(run8u({100, 100, 100, 100}, 4, 1, 2, 2), (std::vector<int>{0, 0, 0, 255}));
    EXPECT_EQ(run8u({100, 100, 100, 100}, 4, 1, 3, 2), (std::vector<int>{0, 0, 255, 0}));
    // Ordered: the 4x4 tile of constant 100 with two levels.
    const std::vector<int> b = run8u(std::vector<uint8_t>(16, 100), 4, 4, 4, 2);
    // The thresholds are 17 times the tile entry, so 100 passes where the entry is 5 or less.
    EXPECT_EQ(b, (std::vector<int>{255, 0, 255, 0, 0, 255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255}));
    // The entry for x = 1 is 8 and its threshold 136; a value has to exceed it, so 136 stays at 0
    // and 137 goes up.
    EXPECT_EQ(run8u({136, 136}, 2, 1, 4, 2)[1], 0);
    EXPECT_EQ(run8u({137, 137}, 2, 1, 4, 2)[1], 255);
    // Plain quantisation of floats far outside 0..1 saturates at both ends.
    {
        const float inf = std::numeric_limits<float>::infinity();
        const float s[4] = {-inf, -1e30f, 2.0f, inf};
        int16_t d[4] = {};
        ASSERT_EQ(zyliReduceBits_32f16s_C1R(s, 16, d, 8, {4, 1}, 0, 0, 16, nullptr), StatusOk);
        EXPECT_EQ(std::vector<int>(d, d + 4), (std::vector<int>{-32768, -32768, 32767, 32767}));
    }
    // 16u8u, 256 levels, Jarvis-Judice-Ninke on single pixels.
    for (auto [v, want] : {std::pair{128, 0}, {129, 1}, {257, 1}, {385, 1}, {386, 2}, {65535, 255}}) {
        // The levels lie 257 apart and the threshold is 128.5. So 385, which is 128 above level
        // 257, stays there and gives 1, while 386 moves up to 514 and gives 2.
        const uint16_t s = uint16_t(v);
        uint8_t d = 0, buf[256];
        ASSERT_EQ(zyliReduceBits_16u8u_C1R(&s, 2, &d, 1, {1, 1}, 0, 2, 256, buf), StatusOk);
        EXPECT_EQ(d, want) << v;
    }
}

TEST(ColorReduceBits, ChecksAndBufferSizes)
{
    uint8_t s[4] = {}, d[4] = {}, buf[8000];
    auto call = [&](const uint8_t* src, uint8_t* dst, RoiSize r, int noise, int kind, int levels, uint8_t* b) {
        return zyliReduceBits_8u_C1R(src, 4, dst, 4, r, noise, kind, levels, b);
    };
    // Later arguments are wrong as well in these calls, so each status also fixes the order of the
    // checks: pointers, size, noise, levels, dither kind.
    EXPECT_EQ(call(nullptr, d, {0, 0}, 101, 9, 1, buf), StatusNullPointer);
    EXPECT_EQ(call(s, d, {0, 1}, 101, 9, 1, buf), StatusBadSize);
    EXPECT_EQ(call(s, d, {4, 1}, 101, 9, 1, buf), StatusBadNoise);
    EXPECT_EQ(call(s, d, {4, 1}, -1, 9, 1, buf), StatusBadNoise);
    EXPECT_EQ(call(s, d, {4, 1}, 0, 9, 1, buf), StatusBadLevels);
    EXPECT_EQ(call(s, d, {4, 1}, 0, 9, 257, buf), StatusBadLevels);
    EXPECT_EQ(call(s, d, {4, 1}, 0, 5, 2, buf), StatusBadDitherType);
    EXPECT_EQ(call(s, d, {4, 1}, 0, -1, 2, buf), StatusBadDitherType);
    for (int kind : {1, 2, 3})
        EXPECT_EQ(call(s, d, {4, 1}, 0, kind, 2, nullptr), StatusNullPointer) << kind;
    // The ordered kind needs a buffer just when it has noise, and plain quantisation does without
    // one even then.
    EXPECT_EQ(call(s, d, {4, 1}, 10, 4, 2, nullptr), StatusNullPointer);
    EXPECT_EQ(call(s, d, {4, 1}, 0, 4, 2, nullptr), StatusOk);
    EXPECT_EQ(call(s, d, {4, 1}, 50, 0, 2, nullptr), StatusOk);
    // 16-bit destinations take up to 65536 levels.
    uint16_t s16[4] = {}, d16[4] = {};
    EXPECT_EQ(zyliReduceBits_16u_C1R(s16, 8, d16, 8, {4, 1}, 0, 0, 65536, nullptr), StatusOk);
    EXPECT_EQ(zyliReduceBits_16u_C1R(s16, 8, d16, 8, {4, 1}, 0, 0, 65537, nullptr), StatusBadLevels);
    EXPECT_EQ(zyliReduceBits_16u8u_C1R(s16, 8, d, 4, {4, 1}, 0, 0, 257, nullptr), StatusBadLevels);

    int32_t size = -1;
    struct Case {
        int layout, width, noise, kind;
        StatusCode st;
        int size;
    };
    // The sizes follow the kind: 8 bytes per column for Floyd-Steinberg, 12 for the two wider
    // kernels, and 6272 more for noise where it is used. A failing call must leave the -1 in
    // place.
    for (const Case& c : std::vector<Case>{{1, 10, 0, 0, StatusOk, 0},
                                           {3, 10, 50, 0, StatusOk, 0},
                                           {4, 10, 0, 1, StatusOk, 8 * 10 + 16 + 64},
                                           {9, 10, 0, 2, StatusOk, 12 * 10 + 48 + 64},
                                           {1, 10, 5, 3, StatusOk, 12 * 10 + 48 + 6272 + 64},
                                           {1, 10, 0, 4, StatusOk, 0},
                                           {1, 10, 1, 4, StatusOk, 6336},
                                           {2, 10, 0, 0, StatusUnsupportedParam, -1},
                                           {1, 0, 0, 0, StatusBadSize, -1},
                                           {1, 10, 101, 0, StatusBadNoise, -1},
                                           {1, 10, 0, 5, StatusBadDitherType, -1}}) {
        size = -1;
        // The height is 0 in every case, valid ones included, so the width alone decides the size
        // check.
        EXPECT_EQ(zyliReduceBitsGetBufferSize(c.layout, {c.width, 0}, c.noise, c.kind, &size), c.st) << c.layout << " " << c.kind;
        EXPECT_EQ(size, c.size) << c.layout << " " << c.kind;
    }
    EXPECT_EQ(zyliReduceBitsGetBufferSize(1, {1, 1}, 0, 0, nullptr), StatusNullPointer);
}

// ---- one bit --------------------------------------------------------------------

TEST(ColorReduceBits, OneBit)
{
    const uint8_t row[8] = {0, 200, 0, 200, 255, 128, 127, 1};
    uint8_t out[2] = {0xFF, 0xFF};
    ASSERT_EQ(zyliReduceBits_8u1u_C1R(row, 8, out, 2, 0, {8, 1}, 0, 0, 0, 127, nullptr), StatusOk);
    // Pixels above 127 set their bit, leftmost pixel in the highest bit: 0 1 0 1 1 1 0 0 is 0x5C.
    // The value 127 itself stays 0.
    EXPECT_EQ(out[0], 0x5C);
    EXPECT_EQ(out[1], 0xFF);
    // Offset 3 (and 11) and width 2: bits 4 and 3 only.
    for (int off : {3, 11}) {
        uint8_t b = 0xA5;
        const uint8_t two[2] = {255, 0};
        ASSERT_EQ(zyliReduceBits_8u1u_C1R(two, 2, &b, 1, off, {2, 1}, 0, 0, 0, 127, nullptr), StatusOk);
        // The pixel 255 sets bit 4 and the pixel 0 clears bit 3; the other six bits keep their
        // values. Offset 11 lands on the same bits as 3, so whole bytes in the offset do not move
        // the start.
        EXPECT_EQ(b, (0xA5 & ~0x18) | 0x10) << off;
    }
    std::vector<uint8_t> buf(12 * 8 + 48 + 64);
    auto stucki = [&](uint8_t v) {
        std::vector<uint8_t> img(24, v);
        uint8_t o[3] = {};
        EXPECT_EQ(zyliReduceBits_8u1u_C1R(img.data(), 8, o, 1, 0, {8, 3}, 7, 9, 3, 127, buf.data()), StatusOk);
        return std::vector<int>(o, o + 3);
    };
    EXPECT_EQ(stucki(128), (std::vector<int>{0xAA, 0x55, 0xAA}));
    EXPECT_EQ(stucki(64), (std::vector<int>{0x00, 0x24, 0x11}));
    EXPECT_EQ(stucki(255), (std::vector<int>{0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(stucki(0), (std::vector<int>{0, 0, 0}));
    uint8_t o = 0;
    EXPECT_EQ(zyliReduceBits_8u1u_C1R(row, 8, &o, 1, 0, {8, 1}, 0, 0, 3, 127, nullptr), StatusNullPointer);
    // The one-bit form takes kinds 0 and 3, and turns these down even with a buffer at hand.
    for (int kind : {1, 2, 4, 5})
        EXPECT_EQ(zyliReduceBits_8u1u_C1R(row, 8, &o, 1, 0, {8, 1}, 0, 0, kind, 127, buf.data()), StatusBadDitherType);
    EXPECT_EQ(zyliReduceBits_8u1u_C1R(row, 8, &o, 1, -1, {8, 1}, 0, 0, 0, 127, nullptr), StatusBadSize);
    // Size and offset are wrong here too, so the null source is seen first.
    EXPECT_EQ(zyliReduceBits_8u1u_C1R(nullptr, 8, &o, 1, -1, {0, 1}, 0, 0, 0, 127, nullptr), StatusNullPointer);
}

} // namespace
