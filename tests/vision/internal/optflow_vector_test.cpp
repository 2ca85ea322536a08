// The tracker's vector window kernels against their portable loops (and the
// first image's window against the general sub-pixel copy): every window
// size from 3 to 31, windows at and across each border of an image that
// ends against a protected page, sub-pixel positions through a list of
// fractions on both axes, and the extreme values of each element type.
#include "vision/optflow/optflow.h"

#include "common/fenced.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <type_traits>
#include <vector>

namespace {

// Fractions of a pixel: sixteenths, the 14-bit weight's rounding edges and
// the values next to 0 and 1.
const float kFractions[] = {0.0f,     0.0625f,  0.125f,      0.1875f,   0.25f,     0.3125f,     0.375f,
                            0.4375f,  0.5f,     0.5625f,     0.625f,    0.6875f,   0.75f,       0.8125f,
                            0.875f,   0.9375f,  1.0f / 32768, 3.0f / 32768, 1e-7f,  0.99999994f, 0.49999997f};
constexpr int kNumFractions = int(sizeof kFractions / sizeof kFractions[0]);

// An 8-bit image of W x H pixels (rows of exactly W bytes) whose last byte
// lies against a protected page: random values with 0 and 255 runs.
struct Image8 {
    int W, H;
    zyltest::Fenced mem;
    Image8(int w, int h, uint32_t seed) : W(w), H(h), mem(size_t(w) * h)
    {
        std::mt19937 g(seed);
        for (size_t i = 0; i < mem.size(); ++i) {
            const uint32_t r = g();
            mem.data()[i] = r % 7 == 0 ? 255 : r % 7 == 1 ? 0 : uint8_t(r >> 8);
        }
    }
    const uint8_t* data() { return mem.data(); }
};

// Window origins (top-left source pixel) for a window of n on an axis of
// srcN: across and at both borders, inside, and wholly outside.
std::vector<float> origins(int n, int srcN)
{
    std::vector<float> v;
    for (int o : {-n - 1, -n + 1, -2, -1, 0, 1, 2, srcN / 2 - n / 2, srcN - n - 2, srcN - n - 1, srcN - n,
                  srcN - n + 1, srcN - 2, srcN})
        v.push_back(float(o));
    return v;
}

struct Placed {
    StatusCode st;
    ImagePoint mn, mx;
    std::vector<uint16_t> win;
};

template <class F>
Placed place(F f, int ww, int wh, ImagePoint32f p)
{
    Placed r{};
    r.win.assign(size_t(ww + 3) * wh, 0xA5A5);  // rows padded by three words
    r.mn = {-7, -7};
    r.mx = {-7, -7};
    r.st = f(r.win.data(), 2 * (ww + 3), RoiSize{ww, wh}, p, &r.mn, &r.mx);
    return r;
}

void expectSame(const Placed& a, const Placed& b, const char* what, int ww, int wh, ImagePoint32f p)
{
    SCOPED_TRACE(testing::Message() << what << " window " << ww << "x" << wh << " at " << p.x << "," << p.y);
    ASSERT_EQ(a.st, b.st);
    EXPECT_EQ(a.mn.x, b.mn.x);
    EXPECT_EQ(a.mn.y, b.mn.y);
    EXPECT_EQ(a.mx.x, b.mx.x);
    EXPECT_EQ(a.mx.y, b.mx.y);
    ASSERT_EQ(a.win, b.win);
}

// The next image's window (covered part only) and the first image's window
// over every size, border position and fraction; square windows and ones
// of other heights; the tracker's scale factor and the clamped shifts.
TEST(OptFlowVectorKernels, FixedPointWindowsMatchTheirReferences)
{
    Image8 img(61, 47, 5);
    Image8 flat(40, 36, 0);
    std::memset(flat.mem.data(), 255, flat.mem.size());
    int k = 0;
    for (Image8* im : {&img, &flat})
        for (int ww = 3; ww <= 31; ++ww)
            for (int wh : {ww, 3 + ww % 5}) {
                const std::vector<float> ox = origins(ww, im->W), oy = origins(wh, im->H);
                for (size_t i = 0; i < ox.size(); ++i)
                    for (size_t j = 0; j < oy.size(); ++j, ++k) {
                        // The centre of a window whose origin is (ox, oy) plus
                        // the fractions.
                        const float fx = kFractions[k % kNumFractions], fy = kFractions[(k / 3 + j) % kNumFractions];
                        const ImagePoint32f p{ox[i] + fx + 0.5f * float(ww - 1), oy[j] + fy + 0.5f * float(wh - 1)};
                        const int sf = k % 11 == 0 ? (k % 2 ? -20 : 17) : -7;
                        const RoiSize sroi{im->W, im->H};
                        const uint8_t* src = im->data();
                        const int step = im->W;
                        const auto inner = [&](auto fn) {
                            return [&, fn](uint16_t* d, int ds, RoiSize dr, ImagePoint32f q, ImagePoint* mn,
                                           ImagePoint* mx) { return fn(src, step, sroi, d, ds, dr, q, mn, mx, sf); };
                        };
                        expectSame(place(inner(ownCopySubpixIntersectInner_8u16u_C1R_Sfs), ww, wh, p),
                                   place(inner(ownCopySubpixIntersectInnerPortable_8u16u_C1R_Sfs), ww, wh, p),
                                   "next", ww, wh, p);
                        expectSame(place(inner(ownOptFlowTemplateWindow_8u16u_C1R_Sfs), ww, wh, p),
                                   place(inner(zyliCopySubpixIntersect_8u16u_C1R_Sfs), ww, wh, p), "first", ww, wh,
                                   p);
                        if (testing::Test::HasFatalFailure())
                            return;
                    }
            }
    // Every 14-bit fraction and the halfway points between them on each
    // axis (the other axis at a fixed fraction), through the weights'
    // rounding and the excess correction's ties: the first image's window
    // against the general copy (the next image's window shares its weights
    // with its portable loop).
    for (int axis = 0; axis < 2; ++axis)
        for (int q = 0; q <= 2 * 16384; ++q) {
            const float f = float(q) / 32768.0f, g = kFractions[q % kNumFractions];
            const ImagePoint32f p{20.0f + 2.0f + (axis ? g : f), 12.0f + 1.0f + (axis ? f : g)};
            const auto general = [&](uint16_t* d, int ds, RoiSize dr, ImagePoint32f pt, ImagePoint* mn,
                                     ImagePoint* mx) {
                return zyliCopySubpixIntersect_8u16u_C1R_Sfs(img.data(), img.W, {img.W, img.H}, d, ds, dr, pt, mn, mx,
                                                             -7);
            };
            const auto first = [&](uint16_t* d, int ds, RoiSize dr, ImagePoint32f pt, ImagePoint* mn,
                                   ImagePoint* mx) {
                return ownOptFlowTemplateWindow_8u16u_C1R_Sfs(img.data(), img.W, {img.W, img.H}, d, ds, dr, pt, mn, mx,
                                                              -7);
            };
            expectSame(place(first, 5, 3, p), place(general, 5, 3, p), "first, every fraction", 5, 3, p);
            if (testing::Test::HasFatalFailure())
                return;
        }
    // Refused arguments: the general copy's answer, nothing written.
    uint16_t win[16];
    ImagePoint mn, mx;
    EXPECT_EQ(ownOptFlowTemplateWindow_8u16u_C1R_Sfs(img.data(), img.W, {img.W, img.H}, win, 7, {3, 3}, {9, 9}, &mn,
                                                     &mx, -7),
              StatusStepNotMultiple);
    EXPECT_EQ(ownOptFlowTemplateWindow_8u16u_C1R_Sfs(img.data(), img.W, {img.W, img.H}, nullptr, 8, {3, 3}, {9, 9},
                                                     &mn, &mx, -7),
              StatusNullPointer);
}

// Equal bits, or both NaN: which NaN a sum of two NaNs keeps depends on the
// order of its operands (the compiler's choice in the portable loop), and
// it reaches the tracker's results only as some NaN.
bool sameBits(float a, float b)
{
    return (a != a && b != b) || std::memcmp(&a, &b, sizeof a) == 0;
}

// The float forms' next-image window against its portable loop and their
// first window against the general copy, from float and 16-bit images
// ending against a protected page: every size, border position and
// fraction as above; float values at the ends of the range, infinities, a NaN and
// denormals (compared bit for bit, NaNs as NaNs).
TEST(OptFlowVectorKernels, FloatWindowsMatchPortable)
{
    const int W = 53, H = 41;
    zyltest::Fenced mf(size_t(W) * H * 4), mu(size_t(W) * H * 2);
    float* f = reinterpret_cast<float*>(mf.data());
    uint16_t* u = reinterpret_cast<uint16_t*>(mu.data());
    std::mt19937 g(17);
    const float special[] = {3.4e38f, -3.4e38f, INFINITY, -INFINITY, NAN, 1e-40f, -0.0f};
    for (int i = 0; i < W * H; ++i) {
        const uint32_t r = g();
        f[i] = r % 13 == 0 ? special[(r >> 8) % 7] : float(int32_t(r >> 9) - 4194304) * 0.125f;
        u[i] = r % 5 == 0 ? 65535 : r % 5 == 1 ? 0 : uint16_t(r >> 16);
    }
    int k = 0;
    for (int ww = 3; ww <= 31; ++ww)
        for (int wh : {ww, 3 + ww % 5}) {
            const std::vector<float> ox = origins(ww, W), oy = origins(wh, H);
            for (size_t i = 0; i < ox.size(); ++i)
                for (size_t j = 0; j < oy.size(); ++j, ++k) {
                    const float fx = kFractions[k % kNumFractions], fy = kFractions[(k / 3 + j) % kNumFractions];
                    const ImagePoint32f p{ox[i] + fx + 0.5f * float(ww - 1), oy[j] + fy + 0.5f * float(wh - 1)};
                    for (int form = 0; form < 4; ++form) {
                        std::vector<float> a(size_t(ww + 3) * wh, -7.5f), b = a;
                        ImagePoint amn{-7, -7}, amx{-7, -7}, bmn{-7, -7}, bmx{-7, -7};
                        const int ds = 4 * (ww + 3);
                        StatusCode sa, sb;
                        if (form == 3) {
                            sa = ownOptFlowTemplateWindow_16u32f_C1R(u, 2 * W, {W, H}, a.data(), ds, {ww, wh}, p, &amn,
                                                                     &amx);
                            sb = zyliCopySubpixIntersect_16u32f_C1R(u, 2 * W, {W, H}, b.data(), ds, {ww, wh}, p, &bmn,
                                                                    &bmx);
                        } else if (form == 2) {
                            sa = ownOptFlowTemplateWindow_32f_C1R(f, 4 * W, {W, H}, a.data(), ds, {ww, wh}, p, &amn,
                                                                  &amx);
                            sb = zyliCopySubpixIntersect_32f_C1R(f, 4 * W, {W, H}, b.data(), ds, {ww, wh}, p, &bmn,
                                                                 &bmx);
                        } else if (form) {
                            sa = ownCopySubpixIntersectInner_16u32f_C1R(u, 2 * W, {W, H}, a.data(), ds, {ww, wh}, p,
                                                                        &amn, &amx);
                            sb = ownCopySubpixIntersectInnerPortable_16u32f_C1R(u, 2 * W, {W, H}, b.data(), ds,
                                                                                {ww, wh}, p, &bmn, &bmx);
                        } else {
                            sa = ownCopySubpixIntersectInner_32f_C1R(f, 4 * W, {W, H}, a.data(), ds, {ww, wh}, p, &amn,
                                                                     &amx);
                            sb = ownCopySubpixIntersectInnerPortable_32f_C1R(f, 4 * W, {W, H}, b.data(), ds, {ww, wh},
                                                                             p, &bmn, &bmx);
                        }
                        SCOPED_TRACE(testing::Message() << "form " << form << " window " << ww << "x" << wh << " at "
                                                        << p.x << "," << p.y);
                        ASSERT_EQ(sa, sb);
                        EXPECT_EQ(amn.x, bmn.x);
                        EXPECT_EQ(amn.y, bmn.y);
                        EXPECT_EQ(amx.x, bmx.x);
                        EXPECT_EQ(amx.y, bmx.y);
                        for (size_t q = 0; q < a.size(); ++q)
                            ASSERT_TRUE(sameBits(a[q], b[q])) << q << ": " << a[q] << " " << b[q];
                    }
                }
        }
}

// Bilinear windows of a 16-bit image: every size from 1 x 1 to 31 x 31
// about the vector width, fractions on both axes, values at both ends of
// the range, weights that saturate and a NaN weight.
TEST(OptFlowVectorKernels, BilinearDerivativeWindowMatchesPortable)
{
    const int S = 34;
    std::vector<int16_t> src(size_t(S) * S);
    std::mt19937 g(3);
    for (auto& v : src) {
        const uint32_t r = g();
        v = r % 5 == 0 ? int16_t(32767) : r % 5 == 1 ? int16_t(-32768) : int16_t(r >> 16);
    }
    std::vector<std::array<float, 4>> weights;
    for (int i = 0; i < kNumFractions; ++i) {
        const float fx = kFractions[i], fy = kFractions[(i * 7 + 3) % kNumFractions];
        weights.push_back({(1.0f - fx) * (1.0f - fy), fx * (1.0f - fy), (1.0f - fx) * fy, fx * fy});
    }
    weights.push_back({2.0f, 2.0f, 0.0f, 0.0f});
    weights.push_back({-1.5f, 0.0f, 0.0f, -1.5f});
    weights.push_back({NAN, 0.25f, 0.25f, 0.25f});
    int k = 0;
    for (int rows = 1; rows <= 31; ++rows)
        for (int cols = 1; cols <= 31; ++cols, ++k) {
            const auto& w4 = weights[size_t(k) % weights.size()];
            float block[16];
            for (int i = 0; i < 16; ++i)
                block[i] = w4[size_t(i / 4)];
            const int16_t* s = src.data() + (k % 3);
            std::vector<int16_t> a(size_t(32) * 32, 0x5A5A), b = a;
            ownOptFlowBilinear_16s_C1R(s, a.data(), block, rows, cols, 2 * S, 64);
            ownOptFlowBilinearPortable_16s_C1R(s, b.data(), block, rows, cols, 2 * S, 64);
            ASSERT_EQ(a, b) << rows << "x" << cols << " weights " << k % weights.size();
        }
}

// Scharr derivatives of 16-bit and float windows: every size from 3 x 3 to
// 33 x 33, values that make the 16-bit derivatives saturate at both ends
// (compared bit for bit, NaNs as NaNs).
TEST(OptFlowVectorKernels, WindowDerivativesMatchPortable)
{
    const int S = 33;
    std::vector<int16_t> src(size_t(S) * S);
    std::mt19937 g(9);
    for (auto& v : src) {
        const uint32_t r = g();
        v = r % 3 == 0 ? int16_t(32767) : r % 3 == 1 ? int16_t(-32768) : int16_t(r >> 16);
    }
    // Float windows: the same values (their ends of the 16-bit range), with
    // infinities and a NaN.
    std::vector<float> fsrc(src.begin(), src.end());
    for (size_t i = 0; i < fsrc.size(); i += 37)
        fsrc[i] = i % 3 == 0 ? INFINITY : i % 3 == 1 ? -3.4e38f : NAN;
    std::vector<float> t1(size_t(S) * S), t2(t1.size());
    const auto check = [&](const auto* in, auto kernel, auto portable) {
        using T = std::remove_const_t<std::remove_pointer_t<decltype(in)>>;
        const int64_t step = int64_t(sizeof(T)) * S;
        for (int rows = 3; rows <= S; ++rows)
            for (int cols = 3; cols <= S; ++cols) {
                std::vector<T> ax(size_t(S) * S, T(-7)), ay = ax, bx = ax, by = ax;
                kernel(in, step, rows, cols, ax.data(), step, ay.data(), step, t1.data(), t2.data());
                portable(in, step, rows, cols, bx.data(), step, by.data(), step, t1.data(), t2.data());
                for (size_t i = 0; i < ax.size(); ++i) {
                    ASSERT_TRUE(sameBits(float(ax[i]), float(bx[i]))) << rows << "x" << cols << " at " << i;
                    ASSERT_TRUE(sameBits(float(ay[i]), float(by[i]))) << rows << "x" << cols << " at " << i;
                }
            }
    };
    check(src.data(), ownOptFlowWindowDeriv_16s_C1R, ownOptFlowWindowDerivPortable_16s_C1R);
    check(fsrc.data(), ownOptFlowWindowDeriv_32f_C1R, ownOptFlowWindowDerivPortable_32f_C1R);
}

// Sums over regions of every size from 1 x 1 to 31 x 31 (both with and
// without the derivative products): window values up to 2^15 - 1 and
// derivatives over the whole 16-bit range, so rows' sums wrap modulo 2^32;
// and a region whose rows wrap with the same sign every time.
TEST(OptFlowVectorKernels, SumsMatchPortable)
{
    const int S = 33;
    std::vector<uint16_t> a(size_t(S) * S), b(a.size());
    std::vector<int16_t> x(a.size()), y(a.size());
    std::mt19937 g(21);
    for (size_t i = 0; i < a.size(); ++i) {
        const uint32_t r = g();
        a[i] = r % 4 == 0 ? 32767 : r % 4 == 1 ? 0 : uint16_t(r & 0x7FFF);
        b[i] = r % 5 == 0 ? 32767 : r % 5 == 1 ? 0 : uint16_t((r >> 15) & 0x7FFF);
        x[i] = r % 6 == 0 ? int16_t(-32768) : r % 6 == 1 ? int16_t(32767) : int16_t(g());
        y[i] = r % 7 == 0 ? int16_t(-32768) : int16_t(g());
    }
    std::vector<uint16_t> hiA(a.size(), 32767), loB(a.size(), 0);
    std::vector<int16_t> lo(a.size(), -32768);
    struct Set {
        const uint16_t *a, *b;
        const int16_t *x, *y;
    } sets[] = {{a.data(), b.data(), x.data(), y.data()}, {hiA.data(), loB.data(), lo.data(), lo.data()}};
    for (const Set& s : sets)
        for (int rows = 1; rows <= 31; ++rows)
            for (int cols = 1; cols <= 31; ++cols)
                for (bool full : {true, false}) {
                    const int off = (rows + cols) % 3;
                    double u[5] = {-1, -2, -3, -4, -5}, v[5] = {-1, -2, -3, -4, -5};
                    ownOptFlowSums_16s(s.a + off, s.b + off, s.x + off, s.y + off, 2 * S, rows, cols, full, u);
                    ownOptFlowSumsPortable_16s(s.a + off, s.b + off, s.x + off, s.y + off, 2 * S, rows, cols, full,
                                               v);
                    for (int i = 0; i < 5; ++i)
                        ASSERT_EQ(u[i], v[i]) << rows << "x" << cols << " full " << full << " sum " << i;
                }
}

// The float form's sums over every region size from 1 x 1 to 31 x 31, row
// offsets that start the four-row groups anywhere: values of every
// magnitude, products that overflow to infinity and rows whose sums cancel
// to NaN (compared bit for bit).
TEST(OptFlowVectorKernels, FloatSumsMatchPortable)
{
    const int S = 34;
    std::vector<float> a(size_t(S) * S), b(a.size()), x(a.size()), y(a.size());
    std::mt19937 g(29);
    const auto value = [&](uint32_t r) {
        const float m = float(int32_t(g() >> 8) - 8388608) / 8388608.0f;
        return r % 17 == 0 ? m * 3e38f : r % 3 == 0 ? m * 1e-3f : m * 250.0f;
    };
    for (size_t i = 0; i < a.size(); ++i) {
        a[i] = value(g());
        b[i] = value(g());
        x[i] = value(g());
        y[i] = value(g());
    }
    for (int rows = 1; rows <= 31; ++rows)
        for (int cols = 1; cols <= 31; ++cols)
            for (bool full : {true, false}) {
                const size_t off = size_t((rows * 7 + cols) % 3) * S + size_t(cols % 2);
                double u[5] = {-1, -2, -3, -4, -5}, v[5] = {-1, -2, -3, -4, -5};
                ownOptFlowSums_32f(a.data() + off, b.data() + off, x.data() + off, y.data() + off, 4 * S, rows, cols,
                                   full, u);
                ownOptFlowSumsPortable_32f(a.data() + off, b.data() + off, x.data() + off, y.data() + off, 4 * S, rows,
                                           cols, full, v);
                ASSERT_EQ(std::memcmp(u, v, sizeof u), 0) << rows << "x" << cols << " full " << full;
            }
}

}  // namespace
