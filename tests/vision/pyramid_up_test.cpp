// Layer up: the object's kernel copy and size, the checks, the doubling
// road and the general road against a plain reference of the spreading and
// normalising rules (bit for bit for 8u and 16u, within a bound for floats).
#include "zylvision.h"

#include "common/image_kit.h"
#include "common/test_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using namespace zyltest;

namespace {

// The primary template is declared but not defined, so an unsupported pixel type or channel count
// fails at compile time.
template <class T, int Ch>
struct Up;
// Token pasting builds the function names: uint8_t, 8u and 1 bind gs to
// zyliPyramidLayerUpGetSize_8u_C1R, and init and up likewise. The tests can then pick the entry
// points by type and channel count.
#define ZYL_UP(T, N, CH)                                                                                              \
    template <>                                                                                                        \
    struct Up<T, CH> {                                                                                                 \
        static constexpr auto gs = zyliPyramidLayerUpGetSize_##N##_C##CH##R;                                          \
        static constexpr auto init = zyliPyramidLayerUpInit_##N##_C##CH##R;                                           \
        static constexpr auto up = zyliPyramidLayerUp_##N##_C##CH##R;                                                 \
    };
ZYL_UP(uint8_t, 8u, 1)
ZYL_UP(uint8_t, 8u, 3)
ZYL_UP(uint16_t, 16u, 1)
ZYL_UP(uint16_t, 16u, 3)
ZYL_UP(float, 32f, 1)
ZYL_UP(float, 32f, 3)
#undef ZYL_UP

template <class T>
using TapOf = std::conditional_t<std::is_floating_point_v<T>, float, int16_t>;

// The object owns its memory, and p points into it. A copy would carry over p and still refer to
// the original's storage, so pass it by reference.
template <class T, int Ch>
struct Obj {
    std::vector<uint64_t> mem;
    PyramidLayerUpSpec* p = nullptr;
    std::vector<TapOf<T>> copy;
    StatusCode status = 0;
    // The constructor queries the size, allocates, runs Init and reads the taps back. Setting is64
    // goes with one-channel float alone, because the 64-bit calls it makes are the 32f C1 ones.
    Obj(RoiSize s, float rate, const std::vector<TapOf<T>>& k, bool is64 = false)
    {
        int64_t size = 0;
        if (is64) {
            EXPECT_EQ(zyliPyramidLayerUpGetSize_32f_C1R_L({s.width, s.height}, rate, int(k.size()), &size), StatusOk);
        } else {
            int32_t s32 = 0;
            EXPECT_EQ((Up<T, Ch>::gs(s, rate, int(k.size()), &s32)), StatusOk);
            size = s32;
        }
        // The size is rounded up to whole words plus one in front, since the object starts 8 bytes
        // in. The storage is zeroed first.
        mem.assign(size_t(size + 7) / 8 + 1, 0);
        uint8_t* m = reinterpret_cast<uint8_t*>(mem.data() + 1);
        if (is64) {
            // The branch must be discarded at compile time, because int16 taps could not be passed
            // to the float Init.
            if constexpr (std::is_floating_point_v<T>)
                status = zyliPyramidLayerUpInit_32f_C1R_L(&p, {s.width, s.height}, rate, k.data(), int(k.size()), 2, m);
        } else {
            status = Up<T, Ch>::init(&p, s, rate, k.data(), int(k.size()), 2, m);
        }
        // The object begins with a pointer to its own kernel copy. Reading it bytewise avoids
        // needing the spec's full type.
        const TapOf<T>* c;
        std::memcpy(&c, m, sizeof c);
        copy.assign(c, c + k.size());
    }
};

// Integer taps are scaled to a sum of 8192 and truncated: with 1 2 3 2 1 the sum is 9, so 3 * 8192
// / 9 = 2730.67 is stored as 2730. The flag depends on the taps as given and not on the stored
// ones: 2 8 12 8 2 ends up with the same copy as 1 4 6 4 1 but leaves it 0.
TEST(PyramidLayerUp, KernelCopyAndSizes)
{
    struct Case {
        std::vector<int16_t> k;
        std::vector<int16_t> want;
        StatusCode st;
        uint8_t flag;
    } cases[] = {{{1, 2, 3, 2, 1}, {910, 1820, 2730, 1820, 910}, 0, 0},
                 {{1, 1, 1}, {2730, 2730, 2730}, 0, 0},
                 {{1, 4, 6, 4, 1}, {512, 2048, 3072, 2048, 512}, 0, 1},
                 {{2, 8, 12, 8, 2}, {512, 2048, 3072, 2048, 512}, 0, 0},
                 {{1, 2, 3, 4, 5}, {910, 1820, 2730, 1820, 910}, 38, 0},
                 {{-1, 2, -1}, {-1, 2, -1}, 0, 0}};
    for (const auto& c : cases) {
        // As in the layer-down Init, a lopsided kernel such as 1 2 3 4 5 is mirrored from its
        // first half and answered with status 38.
        Obj<uint8_t, 1> o({10, 10}, 2.0f, c.k);
        EXPECT_EQ(o.status, c.st);
        EXPECT_EQ(o.copy, c.want);
        uint8_t flag;
        std::memcpy(&flag, reinterpret_cast<uint8_t*>(o.mem.data() + 1) + 40, 1);
        EXPECT_EQ(flag, c.flag);
    }
    Obj<float, 1> f({10, 10}, 2.0f, {1, 4, 6, 4, 1});
    EXPECT_EQ(f.copy, (std::vector<float>{0.0625f, 0.25f, 0.375f, 0.25f, 0.0625f}));
    Obj<float, 1> z({10, 10}, 2.0f, {-1, 2, -1});
    EXPECT_EQ(z.copy, (std::vector<float>{-1, 2, -1}));

    int32_t s = 0, s16 = 0;
    // The order matches the function list below: bytes with one and three channels, then floats
    // with one and three.
    const int32_t want[] = {454, 730, 460, 724};
    auto fns = {zyliPyramidLayerUpGetSize_8u_C1R, zyliPyramidLayerUpGetSize_8u_C3R, zyliPyramidLayerUpGetSize_32f_C1R,
                zyliPyramidLayerUpGetSize_32f_C3R};
    int i = 0;
    for (auto fn : fns) {
        ASSERT_EQ(fn({1, 1}, 2.0f, 3, &s), StatusOk);
        EXPECT_EQ(s, want[i++]);
    }
    ASSERT_EQ(zyliPyramidLayerUpGetSize_8u_C3R({37, 21}, 1.7f, 7, &s), StatusOk);
    ASSERT_EQ(zyliPyramidLayerUpGetSize_16u_C3R({37, 21}, 1.7f, 7, &s16), StatusOk);
    // The spec takes the same space for bytes and words.
    EXPECT_EQ(s, s16);
}

// The object begins at the caller's pointer, aligned or not: at every byte
// offset it gives the same layer (its header is read and written bytewise,
// which the sanitizers check).
TEST(PyramidLayerUp, ObjectAtAnyByteOffset)
{
    const RoiSize src{11, 7};
    const std::vector<float> k{1, 2, 3, 2, 1};
    RoiSize lo, hi;
    // The largest allowed destination is used, at a rate that is not 2, so the general road runs.
    ASSERT_EQ(zyliGetPyramidUpROI(src, &lo, &hi, 1.7f), StatusOk);
    std::vector<float> in(size_t(src.width) * src.height);
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = float(i % 13);
    int32_t size = 0;
    ASSERT_EQ(zyliPyramidLayerUpGetSize_32f_C1R(src, 1.7f, 5, &size), StatusOk);
    std::vector<float> want;
    for (int off = 0; off < 8; ++off) {
        // Eight spare bytes leave room for the object at the largest offset, 7.
        std::vector<uint8_t> mem(size_t(size) + 8);
        std::vector<float> out(size_t(hi.width) * hi.height);
        PyramidLayerUpSpec* sp = nullptr;
        ASSERT_EQ(zyliPyramidLayerUpInit_32f_C1R(&sp, src, 1.7f, k.data(), 5, 2, mem.data() + off), StatusOk);
        // Steps are in bytes, hence four times the number of floats per row.
        ASSERT_EQ(zyliPyramidLayerUp_32f_C1R(in.data(), 4 * src.width, src, out.data(), 4 * hi.width, hi, sp), StatusOk);
        // Offset 0 supplies the result that the others must equal exactly; the arithmetic must not
        // depend on where the object lies.
        if (off == 0)
            want = out;
        EXPECT_EQ(out, want) << "offset " << off;
    }
}

TEST(PyramidLayerUp, ChecksInOrder)
{
    int32_t s;
    uint64_t mem[256];
    uint8_t* m = reinterpret_cast<uint8_t*>(mem);
    PyramidLayerUpSpec* p = nullptr;
    const int16_t k[] = {1, 4, 6, 4, 1};
    // Here the size check precedes the null check, unlike in the geometry calls: size, then rate,
    // then kernel length, and the output pointer last.
    EXPECT_EQ(zyliPyramidLayerUpGetSize_8u_C1R({0, 3}, 1.0f, 4, nullptr), StatusBadSize);
    EXPECT_EQ(zyliPyramidLayerUpGetSize_8u_C1R({3, 3}, 1.0f, 5, nullptr), StatusBadArgument);
    EXPECT_EQ(zyliPyramidLayerUpGetSize_8u_C1R({3, 3}, 2.0f, 4, &s), StatusBadArgument);
    EXPECT_EQ(zyliPyramidLayerUpGetSize_8u_C1R({3, 3}, 2.0f, 5, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliPyramidLayerUpGetSize_8u_C1R({3, 3}, 10.0f, 5, &s), StatusOk);
    // A NaN rate passes; no call takes it, so the formula alone is reported.
    EXPECT_EQ(zyliPyramidLayerUpGetSize_8u_C1R({3, 3}, std::nanf(""), 5, &s), StatusOk);
    // For five taps and a 3 x 3 layer this is 304 + 20 + 490 + 112 = 926 bytes.
    EXPECT_EQ(s, 304 + 4 * 5 + 10 * 49 + 16 * 7);
    EXPECT_EQ(zyliPyramidLayerUpInit_8u_C1R(nullptr, {0, 3}, 2.0f, k, 5, 2, m), StatusBadSize);
    EXPECT_EQ(zyliPyramidLayerUpInit_8u_C1R(nullptr, {3, 3}, 2.0f, k, 5, 2, m), StatusNullPointer);
    EXPECT_EQ(zyliPyramidLayerUpInit_8u_C1R(&p, {3, 3}, 2.0f, k, 5, 1, m), StatusBadArgument);
    EXPECT_EQ(zyliPyramidLayerUpInit_8u_C1R(&p, {3, 3}, 2.0f, k, 1, 2, m), StatusBadArgument);
    EXPECT_EQ(p, nullptr);

    Obj<uint16_t, 1> o({100, 100}, 2.0f, {1, 4, 6, 4, 1});
    std::vector<uint16_t> src(100 * 100), dst(201 * 201);
    auto up = zyliPyramidLayerUp_16u_C1R;
    EXPECT_EQ(up(src.data(), 200, {100, 100}, dst.data(), 400, {200, 200}, nullptr), StatusNullPointer);
    EXPECT_EQ(up(src.data(), 200, {100, 0}, dst.data(), 400, {200, 200}, o.p), StatusBadSize);
    EXPECT_EQ(up(src.data(), -200, {100, 100}, dst.data(), 400, {200, 200}, o.p), StatusBadStep);
    // A row of 200 words takes 400 bytes, so a step of 398 is too short. A step of 201 is long
    // enough for its row of 100 but no multiple of the two-byte pixel, and gets a status of its
    // own.
    EXPECT_EQ(up(src.data(), 200, {100, 100}, dst.data(), 398, {200, 200}, o.p), StatusBadStep);
    EXPECT_EQ(up(src.data(), 201, {100, 100}, dst.data(), 402, {200, 200}, o.p), StatusStepNotMultiple);
    // At rate 2 a side of 100 may grow to 199 or 200, so 201 and 198 are refused and 199 is
    // accepted.
    EXPECT_EQ(up(src.data(), 200, {100, 100}, dst.data(), 402, {201, 200}, o.p), StatusBadSize);
    EXPECT_EQ(up(src.data(), 200, {100, 100}, dst.data(), 400, {198, 200}, o.p), StatusBadSize);
    EXPECT_EQ(up(src.data(), 200, {100, 100}, dst.data(), 400, {199, 200}, o.p), StatusOk);
    // A source larger than the object was built for is refused.
    std::vector<uint16_t> big(101 * 100);
    // A destination 201 wide does fit a source 101 wide, so the size stored in the object is what
    // makes this call fail.
    EXPECT_EQ(up(big.data(), 202, {101, 100}, dst.data(), 402, {201, 200}, o.p), StatusBadSize);
    // A rate outside (1, 10] in the object.
    float nan = std::nanf("");
    // The rate is kept at byte 36 of the object. Overwriting it with NaN turns the call accepted
    // above into a refused one, so the layer call checks the stored rate for itself.
    std::memcpy(reinterpret_cast<uint8_t*>(o.mem.data() + 1) + 36, &nan, 4);
    EXPECT_EQ(up(src.data(), 200, {100, 100}, dst.data(), 400, {199, 200}, o.p), StatusBadArgument);
}

// ---- Reference --------------------------------------------------------------

int64_t upMap(int64_t i, int64_t n)
{
    // A single line stands for all its neighbours. Returning early also avoids the period 2 * n -
    // 2 being zero in the remainder below.
    if (n == 1)
        return 0;
    // Before the start the mirror leaves out the edge, with period 2n - 2. For n = 4, index -1
    // maps to 1, and -5 gives m = 5 and so 6 - 5 = 1.
    if (i < 0) {
        const int64_t p = 2 * n - 2, m = (-i) % p;
        return m < n ? m : p - m;
    }
    // Past the end the edge is repeated, with period 2n. For n = 4, index 4 maps to 3 and 5 maps
    // to 2.
    if (i >= n) {
        const int64_t q = i % (2 * n);
        return q < n ? q : 2 * n - 1 - q;
    }
    return i;
}

// One contribution of a source sample to the destination position p. When the sample falls on a
// whole position, grid is set and tap holds the unblended tap, so the integer paths can multiply
// without rounding; otherwise w carries the blended weight.
struct W {
    int64_t p;
    bool grid;
    double tap;
    float w;
};

// Source sample i lands at i * r, and its kernel is spread around that place. On a whole position
// the taps apply as they are; in between, neighbouring taps are blended by the fraction. With r =
// 1.5, i = 1 and taps 2048 4096 2048, x is 1.5 and positions 1 and 2 each receive 3072.
template <class Tap>
std::vector<W> footprint(int64_t i, float r, const std::vector<Tap>& g, bool floatK)
{
    const int64_t h = int64_t(g.size()) / 2;
    const float x = float(i) * r;
    // A cast truncates towards zero, so 100 is added first to get the floor of small negatives:
    // -1.5 becomes 98.5, then 98, then -2. Positions below -100 use floor itself.
    const int64_t n = x >= -100.0f ? int64_t(x + 100.0f) - 100 : int64_t(std::floor(x));
    const float f = x - float(n);
    std::vector<W> out;
    if (std::fabs(f) <= FLT_MIN) {
        // A float kernel that starts with zero is mirrored and ends with zero too, so both outer
        // taps are dropped and the footprint is narrower by one on each side.
        const int64_t z = floatK && g[0] == 0 ? 1 : 0;
        for (int64_t q = 0; q <= 2 * (h - z); ++q)
            out.push_back({n - (h - z) + q, true, double(g[size_t(z + q)]), float(g[size_t(z + q)])});
    } else {
        for (int64_t q = 0; q < 2 * h; ++q)
            out.push_back({n - h + 1 + q, false, 0.0, f * float(g[size_t(q)]) + (1.0f - f) * float(g[size_t(q + 1)])});
    }
    return out;
}

// The general road, written per destination position (a column walk for the
// vertical pass, as the rule states it).
template <class T, int Ch>
std::vector<double> refGeneral(const GuardedImage<T>& src, int64_t dw, int64_t dh, float r, const std::vector<TapOf<T>>& g)
{
    constexpr bool B8 = sizeof(T) == 1, F = std::is_floating_point_v<T>;
    const int64_t w = src.width(), h = src.height(), t = int64_t(g.size()) / 2;
    // One table of normalising factors serves both passes, so it is as long as the longer
    // destination side.
    const int64_t d = std::max(dw, dh);
    // This is how many samples before the start can still reach into the image: half the kernel
    // divided by the rate, rounded. Two taps at rate 2 give 1.
    const int64_t a = int64_t(double(float(t) / r) + 0.5);
    // Each entry first gathers the weights arriving at one position, which vary along the row, and
    // is then turned into a reciprocal.
    std::vector<float> T_(size_t(d), 0.0f);
    for (int64_t i = -a; i < d + a; ++i)
        for (const W& e : footprint(i, r, g, F))
            if (e.p >= 0 && e.p < d)
                T_[size_t(e.p)] += e.grid ? float(e.tap) : e.w;
    // Sums that are practically zero are left as they are, which avoids a division by zero for
    // kernels that cancel out. For bytes with 1 4 6 4 1 at rate 2, even and odd positions both
    // collect 4096, so the factor is 32768 / 4096 = 8.
    for (auto& v : T_)
        if (std::fabs(v) > FLT_MIN)
            v = (B8 ? 32768.0f : 1.0f) / v;
    // Rows: bordered rows -t .. h + t - 1, values kept as double (exact).
    const int64_t bh = h + 2 * t;
    std::vector<double> R(size_t(bh * dw * Ch), 0.0);
    for (int64_t y = 0; y < bh; ++y)
        for (int c = 0; c < Ch; ++c) {
            std::vector<double> acc(size_t(dw), 0.0);
            std::vector<float> accF(size_t(dw), 0.0f);
            std::vector<int32_t> accI(size_t(dw), 0);
            for (int64_t i = -a; i < w + t + a; ++i) {
                // Samples outside the bordered row of w + 2 * t pixels contribute nothing, even if
                // their footprint would reach the destination.
                if (i + t < 0 || i + t >= w + 2 * t)
                    continue;
                // The border is applied to both coordinates here, so the rows of R already include
                // the t extra ones above and below that the vertical pass needs.
                const T px = src.at(int(upMap(i, w)), int(upMap(y - t, h)), c);
                // For bytes off the grid each product is rounded to an integer before it is added.
                // The result depends on this per-product rounding, so summing first and rounding
                // once would not match bit for bit.
                for (const W& e : footprint(i, r, g, F)) {
                    if (e.p < 0 || e.p >= dw)
                        continue;
                    if constexpr (B8)
                        accI[size_t(e.p)] += e.grid ? int32_t(e.tap) * px : int32_t(double(e.w * float(px)) + 0.5);
                    else if constexpr (F)
                        accF[size_t(e.p)] += e.w * px;
                    else
                        accF[size_t(e.p)] += e.grid ? float(e.tap) * float(px) : float(px) * e.w;
                }
            }
            for (int64_t p = 0; p < dw; ++p) {
                // Bytes keep seven extra bits between the passes: a constant row of 100 sums to
                // 100 * 4096, times 8 and shifted right by 8 gives 100 * 128 = 12800.
                double v;
                if constexpr (B8)
                    v = double(int32_t(float(accI[size_t(p)]) * T_[size_t(p)] + 128.0f) >> 8);
                else
                    v = double(accF[size_t(p)] * T_[size_t(p)]);
                R[size_t((y * dw + p) * Ch + c)] = v;
            }
        }
    std::vector<double> out(size_t(dw * dh * Ch));
    for (int64_t x = 0; x < dw; ++x)
        for (int c = 0; c < Ch; ++c) {
            std::vector<int32_t> accI(size_t(dh), 0);
            std::vector<float> accF(size_t(dh), 0.0f);
            for (int64_t i = -a; i < dh + a; ++i) {
                // Index i + t counts bordered rows, and those outside the stored range are skipped
                // just as in the row pass.
                if (i + t < 0 || i + t >= bh)
                    continue;
                const double v = R[size_t(((i + t) * dw + x) * Ch + c)];
                // Unlike in the row pass, byte products off the grid are cut off here without
                // adding a half first.
                for (const W& e : footprint(i, r, g, F)) {
                    if (e.p < 0 || e.p >= dh)
                        continue;
                    if constexpr (B8)
                        accI[size_t(e.p)] += e.grid ? int32_t(e.tap) * int32_t(v) : int32_t(e.w * float(v));
                    else
                        accF[size_t(e.p)] += (e.grid ? float(e.tap) : e.w) * float(v);
                }
            }
            for (int64_t q = 0; q < dh; ++q) {
                double o;
                if constexpr (B8) {
                    // The vertical pass scales by another 4096 * 8, so a pixel is now multiplied
                    // by 2^22. Adding 2097152, which is half of that, makes the shift by 22 round
                    // to nearest.
                    const int32_t v = int32_t(float(accI[size_t(q)]) * T_[size_t(q)] + 2097152.0f);
                    // Kernels with negative taps can push a sum below 0 or above 255, so both ends
                    // are clamped.
                    o = v < 0 ? 0 : std::min(v >> 22, 255);
                } else if constexpr (F) {
                    o = accF[size_t(q)] * T_[size_t(q)];
                } else {
                    // Words are clamped to 0..65535 and the fraction is dropped, with no half
                    // added.
                    const float v = accF[size_t(q)] * T_[size_t(q)];
                    o = v > 65535.0f ? 65535 : double(uint16_t(std::max(v, 0.0f)));
                }
                out[size_t((q * dw + x) * Ch + c)] = o;
            }
        }
    return out;
}

// Doubling with 1 4 6 4 1 in exact arithmetic (the border of the bordered
// copy: row -1 is row 1, row h is row h - 1).
template <class T, int Ch>
std::vector<double> refDouble(const GuardedImage<T>& src)
{
    const int64_t w = src.width(), h = src.height();
    auto s = [&](int64_t y, int64_t x, int c) { return double(src.at(int(upMap(x, w)), int(upMap(y, h)), c)); };
    // Even positions weigh three samples by 1 6 1, odd ones two samples by 4 4. Both add up to 8,
    // so two passes give 64, which the final division or the rounded shift by 6 removes.
    auto line = [](auto v, int64_t j) { return j % 2 == 0 ? v(j / 2 - 1) + 6 * v(j / 2) + v(j / 2 + 1) : 4 * (v(j / 2) + v(j / 2 + 1)); };
    std::vector<double> out(size_t(4 * w * h * Ch));
    for (int64_t q = 0; q < 2 * h; ++q)
        for (int64_t x = 0; x < 2 * w; ++x)
            for (int c = 0; c < Ch; ++c) {
                // The inner call works along a row and the outer one down the column. No rounding
                // takes place between them, as the intermediate sums are exact for bytes.
                const double v = line([&](int64_t yy) { return line([&](int64_t xx) { return s(yy, xx, c); }, x); }, q);
                out[size_t((q * 2 * w + x) * Ch + c)] =
                    std::is_floating_point_v<T> ? v / 64.0 : double((int64_t(v) + 32) >> 6);
            }
    return out;
}

// This runs one layer and compares it with the reference chosen by doubling, which the caller must
// set to match the road the library takes. A destination other than twice the source needs the
// general one.
template <class T, int Ch>
void checkUp(RoiSize s, float rate, const std::vector<TapOf<T>>& k, RoiSize d, bool doubling, bool is64 = false,
             bool extremes = false)
{
    const std::string what = std::string(typeName<T>()) + " C" + std::to_string(Ch) + " " + sizeName(s) + " -> " +
                             sizeName(d) + " rate " + std::to_string(rate) + " k" + std::to_string(k.size()) +
                             (is64 ? " _L" : "");
    Obj<T, Ch> o(s, rate, k, is64);
    // Negative statuses stop the test, while positive ones such as 38 would still leave a usable
    // object.
    ASSERT_GE(o.status, 0);
    GuardedImage<T> src(s.width, s.height, Ch, 4 * int(sizeof(T)));
    if (extremes)
        // Only 0 and the top value, irregularly: the clamps at both ends.
        src.fill([&](int x, int y, int c) {
            const uint32_t m = uint32_t(x * 7 + y * 13 + c * 5 + x * y) * 2654435761u;
            return (m >> 29) & 1 ? std::numeric_limits<T>::max() : T(0);
        });
    else
        src.fillRandom(100.0);
    GuardedImage<T> dst(d.width, d.height, Ch, 8);
    const auto before = dst.snapshot();
    StatusCode st;
    // The 64-bit entry point is called for one-channel float alone. Other combinations set -1, so
    // asking for them fails at the assertion.
    if (is64) {
        if constexpr (std::is_floating_point_v<T> && Ch == 1)
            st = zyliPyramidLayerUp_32f_C1R_L(src.ptr(), src.step(), {s.width, s.height}, dst.ptr(), dst.step(),
                                              {d.width, d.height}, o.p);
        else
            st = -1;
    } else {
        st = Up<T, Ch>::up(src.ptr(), src.step(), s, dst.ptr(), dst.step(), d, o.p);
    }
    ASSERT_EQ(st, StatusOk) << what;
    dst.expectOnlyRegion(before, 0, what);
    // The general reference takes the taps stored in the object, so their truncation during Init
    // is part of the expected result. The doubling reference has its weights built in.
    const auto want = doubling ? refDouble<T, Ch>(src) : refGeneral<T, Ch>(src, d.width, d.height, rate, o.copy);
    const int64_t ww = doubling ? 2 * s.width : d.width;
    // For floats the callback returns the computed value itself when it is close enough, so an
    // exact comparison then succeeds. At an expected 100 the allowance is 1e-4 * 101, about 0.01;
    // integers have to match exactly.
    expectImage(dst, Ch, [&](int x, int y, int c) -> T {
        const double v = want[size_t((y * ww + x) * Ch + c)];
        if constexpr (std::is_floating_point_v<T>) {
            const T g = dst.at(x, y, c);
            return std::fabs(double(g) - v) <= 1e-4 * (1.0 + std::fabs(v)) ? g : T(v);
        }
        return T(v);
    }, what);
}

template <class T, int Ch>
void runUp()
{
    const std::vector<TapOf<T>> b5 = {1, 4, 6, 4, 1}, b3 = {1, 2, 1}, b7 = {1, 6, 15, 20, 15, 6, 1},
                                s5 = {-1, 4, 10, 4, -1};
    // Words have no separate doubling road, so even their exact doublings are checked against the
    // general reference.
    constexpr bool dbl = !std::is_same_v<T, uint16_t>;
    // Doubling: one row, one column, both sides at least 2.
    checkUp<T, Ch>({1, 1}, 2.0f, b5, {2, 2}, dbl);
    checkUp<T, Ch>({9, 1}, 2.0f, b5, {18, 2}, dbl);
    checkUp<T, Ch>({1, 7}, 2.0f, b5, {2, 14}, dbl);
    checkUp<T, Ch>({13, 6}, 2.0f, b5, {26, 12}, dbl);
    // General: odd destination at rate 2, other rates, other kernels.
    checkUp<T, Ch>({13, 6}, 2.0f, b5, {25, 12}, false);
    checkUp<T, Ch>({17, 9}, 1.5f, b3, {25, 13}, false);
    checkUp<T, Ch>({10, 11}, 3.0f, b5, {30, 31}, false);
    checkUp<T, Ch>({7, 5}, 2.5f, b7, {17, 12}, false);
    checkUp<T, Ch>({3, 9}, 1.3f, b7, {4, 11}, false);
    checkUp<T, Ch>({20, 4}, 7.3f, s5, {146, 29}, false);
    // A single pixel has to fill all 100 destination pixels, so everything apart from the one
    // sample comes from the border rule.
    checkUp<T, Ch>({1, 1}, 10.0f, b3, {10, 10}, false);
}

// The rate-2 road of 16-bit layers over every width up to 70 (vector
// groups, tails, the bordered row's end), layers short and tall enough for
// the rows to wrap round, even and odd destinations, random data and
// extremes, short, long and signed kernels.
template <int Ch>
void wordsRate2Widths()
{
    const std::vector<int16_t> ks[] = {{1, 4, 6, 4, 1}, {1, 2, 1}, {-1, 4, 10, 4, -1}, {1, 6, 15, 20, 15, 6, 1}};
    // At rate 2 a side of n allows 2n - 1 and 2n, and each source is run with both.
    auto both = [](RoiSize s, const std::vector<int16_t>& k, bool ex) {
        for (RoiSize d : {RoiSize{2 * s.width, 2 * s.height}, RoiSize{std::max(2 * s.width - 1, 1), 2 * s.height - 1}})
            checkUp<uint16_t, Ch>(s, 2.0f, k, d, false, false, ex);
    };
    // Every width is tried on a low layer, once with the plain kernel on random data and once with
    // the signed kernel on extreme values, where sums leave the word range.
    for (int w = 1; w <= 70; ++w) {
        both({w, 3}, ks[0], false);
        both({w, 3}, ks[2], true);
    }
    // Fewer widths, at and around multiples of 8 and the longest, are combined with all kernels
    // and both kinds of data on a taller layer.
    for (int w : {1, 2, 8, 9, 16, 17, 31, 70})
        for (const auto& k : ks)
            for (bool ex : {false, true})
                both({w, 11}, k, ex);
}

// Doubling of bytes with 1 4 6 4 1 over every width up to 70 (vector
// groups, tails, the row's end), one row and more, random data and extremes.
template <int Ch>
void bytesDoublingWidths()
{
    for (bool ex : {false, true})
        for (int h : {1, 2, 5})
            for (int w = 1; w <= 70; ++w)
                checkUp<uint8_t, Ch>({w, h}, 2.0f, {1, 4, 6, 4, 1}, {2 * w, 2 * h}, true, false, ex);
}

TEST(PyramidLayerUp, BytesDoublingEveryWidth)
{
    bytesDoublingWidths<1>();
    bytesDoublingWidths<3>();
}

TEST(PyramidLayerUp, WordsRateTwoEveryWidth)
{
    wordsRate2Widths<1>();
    wordsRate2Widths<3>();
}

TEST(PyramidLayerUp, Bytes) { runUp<uint8_t, 1>(); }
TEST(PyramidLayerUp, BytesThreeChannels) { runUp<uint8_t, 3>(); }
TEST(PyramidLayerUp, Words) { runUp<uint16_t, 1>(); }
TEST(PyramidLayerUp, WordsThreeChannels) { runUp<uint16_t, 3>(); }
TEST(PyramidLayerUp, Floats) { runUp<float, 1>(); }
TEST(PyramidLayerUp, FloatsThreeChannels) { runUp<float, 3>(); }
// The doublings and two general cases are repeated through the 64-bit calls, with the same
// references and bounds as the 32-bit ones.
TEST(PyramidLayerUp, FloatsSixtyFourBitSizes)
{
    const std::vector<float> b5 = {1, 4, 6, 4, 1}, b7 = {1, 6, 15, 20, 15, 6, 1};
    checkUp<float, 1>({1, 1}, 2.0f, b5, {2, 2}, true, true);
    checkUp<float, 1>({9, 1}, 2.0f, b5, {18, 2}, true, true);
    checkUp<float, 1>({1, 7}, 2.0f, b5, {2, 14}, true, true);
    checkUp<float, 1>({13, 6}, 2.0f, b5, {26, 12}, true, true);
    checkUp<float, 1>({13, 6}, 2.0f, b5, {25, 11}, false, true);
    checkUp<float, 1>({7, 5}, 2.5f, b7, {17, 12}, false, true);
}

TEST(PyramidLayerUp, WorkedValues)
{
    // One row 0, 64 doubled into 4 x 2.
    Obj<uint8_t, 1> o({2, 1}, 2.0f, {1, 4, 6, 4, 1});
    const uint8_t src[2] = {0, 64};
    uint8_t dst[8];
    ASSERT_EQ(zyliPyramidLayerUp_8u_C1R(src, 2, {2, 1}, dst, 4, {4, 2}, o.p), StatusOk);
    // The left border mirrors to 64, so the first value is (64 + 6 * 0 + 64) / 8 = 16. Then come 4
    // * (0 + 64) / 8 = 32, (0 + 6 * 64 + 64) / 8 = 56 with the right edge repeated, and 64. The
    // single source row stands for its own neighbours, so both output rows are equal.
    const uint8_t want[8] = {16, 32, 56, 64, 16, 32, 56, 64};
    EXPECT_EQ(std::memcmp(dst, want, 8), 0);
    // A constant layer stays constant on the general road.
    Obj<uint8_t, 1> c({100, 100}, 2.0f, {1, 4, 6, 4, 1});
    // The odd side 199 is allowed at rate 2 but is no exact doubling. Since each position is
    // divided by the weights it received, the border pixels must come out as 100 too.
    std::vector<uint8_t> s(100 * 100, 100), d(199 * 199, 0);
    ASSERT_EQ(zyliPyramidLayerUp_8u_C1R(s.data(), 100, {100, 100}, d.data(), 199, {199, 199}, c.p), StatusOk);
    EXPECT_EQ(std::count(d.begin(), d.end(), uint8_t(100)), 199 * 199);
}

} // namespace
