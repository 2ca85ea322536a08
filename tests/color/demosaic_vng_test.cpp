// Variable-number-of-gradients demosaicing: a plain reference of the
// gradients, threshold and direction sums over every code, type and region,
// the margins, the factors and the checks.
#include "zylcolor.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <random>

#include <sys/mman.h>

namespace {

using zyltest::GuardedImage;

int colourAt(int code, int x, int y)
{
    static const int cell[4][2][2] = {{{2, 1}, {1, 0}}, {{0, 1}, {1, 2}}, {{1, 2}, {0, 1}}, {{1, 0}, {2, 1}}};
    return cell[code][y & 1][x & 1];
}

// A term |P(a) - P(b)| with its weight.
struct Term {
    int w, y0, x0, y1, x1;
};
using Grad = std::vector<Term>;

const Grad kAxial[4] = {
    {{2, -2, 0, 0, 0}, {2, -1, 0, 1, 0}, {1, -2, -1, 0, -1}, {1, -2, 1, 0, 1}, {1, -1, -1, 1, -1}, {1, -1, 1, 1, 1}},
    {{2, 2, 0, 0, 0}, {2, -1, 0, 1, 0}, {1, 2, -1, 0, -1}, {1, 2, 1, 0, 1}, {1, -1, -1, 1, -1}, {1, -1, 1, 1, 1}},
    {{2, 0, -2, 0, 0}, {2, 0, -1, 0, 1}, {1, -1, -2, -1, 0}, {1, 1, -2, 1, 0}, {1, -1, -1, -1, 1}, {1, 1, -1, 1, 1}},
    {{2, 0, 2, 0, 0}, {2, 0, -1, 0, 1}, {1, -1, 2, -1, 0}, {1, 1, 2, 1, 0}, {1, -1, -1, -1, 1}, {1, 1, -1, 1, 1}},
};
const Grad kDiagColour[4] = {
    {{2, -2, -2, 0, 0}, {2, -1, -1, 1, 1}, {1, -1, -2, 0, -1}, {1, -2, -1, -1, 0}, {1, -1, 0, 0, 1}, {1, 0, -1, 1, 0}},
    {{2, -2, 2, 0, 0}, {2, -1, 1, 1, -1}, {1, -2, 1, -1, 0}, {1, -1, 2, 0, 1}, {1, -1, 0, 0, -1}, {1, 0, 1, 1, 0}},
    {{2, 2, -2, 0, 0}, {2, -1, 1, 1, -1}, {1, 1, -2, 0, -1}, {1, 2, -1, 1, 0}, {1, -1, 0, 0, -1}, {1, 0, 1, 1, 0}},
    {{2, 2, 2, 0, 0}, {2, -1, -1, 1, 1}, {1, 1, 2, 0, 1}, {1, 2, 1, 1, 0}, {1, -1, 0, 0, 1}, {1, 0, -1, 1, 0}},
};
const Grad kDiagGreen[4] = {
    {{2, -2, -2, 0, 0}, {2, -1, -1, 1, 1}, {2, -1, -2, 1, 0}, {2, -2, -1, 0, 1}},
    {{2, -2, 2, 0, 0}, {2, -1, 1, 1, -1}, {2, -1, 2, 1, 0}, {2, -2, 1, 0, -1}},
    {{2, 2, -2, 0, 0}, {2, -1, 1, 1, -1}, {2, 1, -2, -1, 0}, {2, 2, -1, 0, 1}},
    {{2, 2, 2, 0, 0}, {2, -1, -1, 1, 1}, {2, -1, 0, 1, 2}, {2, 0, -1, 2, 1}},
};

// B, G, R of image pixel (x, y) (at least two pixels from every edge).
template <class T>
std::array<int, 3> vngRef(const std::vector<T>& img, int W, int code, int x, int y, const float* f)
{
    auto P = [&](int dy, int dx) { return int(img[size_t((y + dy) * W + x + dx)]); };
    const int c = colourAt(code, x, y);
    const bool green = c == 1;
    int g[8];
    for (int d = 0; d < 8; ++d) {
        const Grad& t = d < 4 ? kAxial[d] : green ? kDiagGreen[d - 4] : kDiagColour[d - 4];
        g[d] = 0;
        for (const Term& e : t)
            g[d] += e.w * std::abs(P(e.y0, e.x0) - P(e.y1, e.x1));
    }
    const int lo = *std::min_element(g, g + 8), hi = *std::max_element(g, g + 8);
    const int thr = lo + std::max(1, hi / 2);
    // Own, then the two other colours, per direction N S W E NW NE SW SE.
    const int dy[8] = {-1, 1, 0, 0, -1, -1, 1, 1}, dx[8] = {0, 0, -1, 1, -1, 1, -1, 1};
    int so = 0, s1 = 0, s2 = 0, n = 0;
    for (int d = 0; d < 8; ++d) {
        if (g[d] >= thr)
            continue;
        ++n;
        const int ay = dy[d], ax = dx[d];
        if (!green) {
            so += P(2 * ay, 2 * ax) + P(0, 0);
            if (d < 4) {
                s1 += 2 * P(ay, ax);
                s2 += ay ? P(ay, -1) + P(ay, 1) : P(-1, ax) + P(1, ax);
            } else {
                s1 += (P(ay, 2 * ax) + P(ay, 0) + P(2 * ay, ax) + P(0, ax)) >> 1;
                s2 += 2 * P(ay, ax);
            }
        } else if (d < 4) {
            so += P(2 * ay, 2 * ax) + P(0, 0);
            s1 += ay ? P(2 * ay, -1) + P(2 * ay, 1) : 2 * P(0, ax);
            s2 += ay ? 2 * P(ay, 0) : P(-1, 2 * ax) + P(1, 2 * ax);
        } else {
            so += 2 * P(ay, ax);
            s1 += P(2 * ay, ax) + P(0, ax);
            s2 += P(ay, 2 * ax) + P(ay, 0);
        }
    }
    const int maxV = std::numeric_limits<T>::max();
    auto miss = [&](int s) { return std::clamp(P(0, 0) + int(std::nearbyint(float(s - so) / float(2 * n))), 0, maxV); };
    const int own = P(0, 0), m1 = miss(s1), m2 = miss(s2);
    std::array<int, 3> bgr;
    if (c == 2)
        bgr = {own, m1, m2};
    else if (c == 0)
        bgr = {m2, m1, own};
    else if (colourAt(code, x + 1, y) == 2)
        bgr = {m1, own, m2};
    else
        bgr = {m2, own, m1};
    if (f && !(f[0] == 1 && f[1] == 1 && f[2] == 1))
        for (int k = 0; k < 3; ++k) {
            const float p = std::nearbyint(float(bgr[size_t(k)]) * f[k]);
            bgr[size_t(k)] = std::isnan(p) || p >= 2147483648.0f ? 0 : std::clamp(int(std::max(p, -1.0f)), 0, maxV);
        }
    return bgr;
}

template <class T>
using Fn = StatusCode (*)(const T*, RoiRect, RoiSize, int32_t, const float*, T*, int32_t, int32_t);
template <class T>
using FnL = StatusCode (*)(const T*, RoiRectL, RoiSizeL, int64_t, const float*, T*, int64_t, int32_t);

// Converts region r (inside the image) of image v and checks every pixel
// against the reference, and that nothing outside the region is written;
// with a 64-bit form, that it writes the same bytes.
template <class T>
void checkRegion(Fn<T> fn, const std::vector<T>& v, RoiSize img, int code, RoiRect r, const float* f, const std::string& what,
                 FnL<T> fnL = nullptr)
{
    GuardedImage<T> s(img.width, img.height, 1, 3 * int(sizeof(T)));
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            s.at(x, y) = v[size_t(y * img.width + x)];
    GuardedImage<T> d(r.width, r.height, 4, 4);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x)
            d.at(x, y, 3) = T(x + 5 * y);
    const auto before = d.snapshot();
    GuardedImage<T> dL = d;
    ASSERT_EQ(fn(s.ptr(), r, img, s.step(), f, d.ptr(), d.step(), code), StatusOk) << what;
    d.expectOnlyRegion(before, 0u, what);
    if (fnL) {
        ASSERT_EQ(fnL(s.ptr(), {r.x, r.y, r.width, r.height}, {img.width, img.height}, s.step(), f, dL.ptr(), dL.step(),
                      code),
                  StatusOk)
            << what;
        EXPECT_TRUE(dL.snapshot() == d.snapshot()) << what << ": the 64-bit form differs";
    }
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            // Margin pixels repeat the nearest interpolated one.
            const int X = std::clamp(r.x + x, 2, img.width - 3), Y = std::clamp(r.y + y, 2, img.height - 3);
            const auto want = vngRef(v, img.width, code, X, Y, f);
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(int(d.at(x, y, k)), want[size_t(k)]) << what << " pixel " << x << "," << y << " channel " << k;
            // The fourth channel: the interpolated pixel's own (copied to
            // the margin with the others).
            ASSERT_EQ(int(d.at(x, y, 3)), (X - r.x) + 5 * (Y - r.y)) << what;
        }
}

template <class T>
void runType(Fn<T> fn, FnL<T> fnL)
{
    std::mt19937 g(31);
    const int maxV = std::numeric_limits<T>::max();
    const float fac[3] = {0.75f, 1.0f, 1.5f};
    for (RoiSize img : {RoiSize{5, 5}, RoiSize{6, 7}, RoiSize{23, 9}})
        for (int code = 0; code < 4; ++code)
            for (RoiRect r : {RoiRect{0, 0, img.width, img.height}, RoiRect{1, 2, img.width - 2, img.height - 3}, RoiRect{2, 2, 1, 1}})
                for (const float* f : {(const float*)nullptr, fac}) {
                    std::vector<T> v(size_t(img.width) * img.height);
                    // Smooth areas and edges: a ramp with jumps and noise.
                    for (int y = 0; y < img.height; ++y)
                        for (int x = 0; x < img.width; ++x)
                            v[size_t(y * img.width + x)] = T(g() % 3 == 0 ? g() % (maxV + 1) : (x > img.width / 2 ? maxV / 2 : 7 * x + 3 * y));
                    checkRegion(fn, v, img, code, r, f,
                                zyltest::sizeName(img) + " code " + std::to_string(code) + " at " + std::to_string(r.x) + "," +
                                    std::to_string(r.y) + (f ? " factors" : ""),
                                fnL);
                    if (::testing::Test::HasFatalFailure())
                        return;
                }
}

TEST(ColorVNG, EveryCodeTypeAndRegion)
{
    runType<uint8_t>(zyliCFAToBGRA_VNG_8u_C1C4R, zyliCFAToBGRA_VNG_8u_C1C4R_L);
    runType<uint16_t>(zyliCFAToBGRA_VNG_16u_C1C4R, zyliCFAToBGRA_VNG_16u_C1C4R_L);
}

// Inner rows of every length from 1 to 70 pixels (each length of the part
// a row takes pixel by pixel after its long runs), in each phase, from odd
// origins, on extremes-only data (ties of gradients and sums, the clamps)
// and on ramps with jumps (few directions below the threshold); factors
// ordinary and out of range.
template <class T>
void runLengths(Fn<T> fn)
{
    std::mt19937 g(41);
    const int maxV = std::numeric_limits<T>::max();
    const float fac[3] = {1.25f, 0.5f, 3.0f};
    // NaN, negative, and a product that passes 2^31 within the sample range.
    const float odd[3] = {std::numeric_limits<float>::quiet_NaN(), -0.5f, 4e7f};
    for (int n = 1; n <= 70; ++n)
        for (int code = 0; code < 4; ++code)
            for (const auto& [ox, oy, cut] : {std::array<int, 3>{0, 0, 0}, std::array<int, 3>{1, 1, 1}, std::array<int, 3>{3, 2, 0}})
                for (int kind = 0; kind < 3; ++kind) {
                    const int W = n + 4 + ox, H = 7;
                    std::vector<T> v(size_t(W) * H);
                    for (int y = 0; y < H; ++y)
                        for (int x = 0; x < W; ++x)
                            v[size_t(y * W + x)] = T(kind != 1 ? (g() % 8 == 0 ? g() % (maxV + 1) : g() % 2 ? maxV : 0)
                                                     : g() % 4 == 0 ? g() % (maxV + 1) : (x % 13 > 6 ? maxV / 2 : 7 * x + 3 * y));
                    checkRegion(fn, v, {W, H}, code, {ox, oy, W - ox - cut, H - oy}, kind == 0 ? fac : kind == 1 ? nullptr : odd,
                                "width " + std::to_string(W) + " code " + std::to_string(code) + " at " + std::to_string(ox) +
                                    " data " + std::to_string(kind));
                    if (::testing::Test::HasFatalFailure())
                        return;
                }
}

TEST(ColorVNG, InnerRowsOfEveryLength)
{
    runLengths<uint8_t>(zyliCFAToBGRA_VNG_8u_C1C4R);
    runLengths<uint16_t>(zyliCFAToBGRA_VNG_16u_C1C4R);
}

TEST(ColorVNG, WorkedValuesAndChecks)
{
    // Code 0, blue at (2, 2): 100 up to its column, 900 right of it.
    std::vector<uint16_t> s(25);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            s[size_t(y * 5 + x)] = x <= 2 ? 100 : 900;
    uint16_t d[4] = {0, 0, 0, 77};
    ASSERT_EQ(zyliCFAToBGRA_VNG_16u_C1C4R(s.data(), {2, 2, 1, 1}, {5, 5}, 10, nullptr, d, 8, 0), StatusOk);
    EXPECT_EQ(d[0], 100);
    EXPECT_EQ(d[1], 100);
    EXPECT_EQ(d[2], 300);
    EXPECT_EQ(d[3], 77);
    // Constant 3 with factors: 1.5 and 7.5 round to even.
    std::vector<uint8_t> c(25, 3);
    uint8_t o[4 * 25];
    const float f[3] = {0.5f, 1.0f, 2.5f};
    ASSERT_EQ(zyliCFAToBGRA_VNG_8u_C1C4R(c.data(), {0, 0, 5, 5}, {5, 5}, 5, f, o, 20, 1), StatusOk);
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(o[4 * i], 2);
        EXPECT_EQ(o[4 * i + 1], 3);
        EXPECT_EQ(o[4 * i + 2], 8);
    }
    EXPECT_EQ(zyliCFAToBGRA_VNG_8u_C1C4R(c.data(), {0, 0, 5, 5}, {4, 5}, 5, nullptr, o, 20, 0), StatusBadSize);
    EXPECT_EQ(zyliCFAToBGRA_VNG_8u_C1C4R(c.data(), {0, 0, 5, 5}, {5, 5}, 5, nullptr, o, 20, 4), StatusBadArgument);
    EXPECT_EQ(zyliCFAToBGRA_VNG_8u_C1C4R(c.data(), {0, 0, 5, 5}, {5, 5}, 5, nullptr, o, 20, -1), StatusBadArgument);
    EXPECT_EQ(zyliCFAToBGRA_VNG_8u_C1C4R(c.data(), {0, 0, 5, 5}, {4, 4}, 5, nullptr, nullptr, 20, 0), StatusNullPointer);
    EXPECT_EQ(zyliCFAToBGRA_VNG_16u_C1C4R_L(s.data(), {0, 0, int64_t(1) << 31, 5}, {5, 5}, 10, nullptr, d, 8, 0), StatusSizeOverflow);
    EXPECT_EQ(zyliCFAToBGRA_VNG_16u_C1C4R_L(s.data(), {0, 0, 5, 0}, {5, 5}, 10, nullptr, nullptr, 8, 0), StatusNullPointer);
    uint16_t keep[4] = {1, 2, 3, 4};
    EXPECT_EQ(zyliCFAToBGRA_VNG_16u_C1C4R_L(s.data(), {0, 0, 5, 0}, {5, 5}, 10, nullptr, keep, 8, 0), StatusOk);
    EXPECT_EQ(keep[0], 1);
}

// Rows 2^32 + 48 bytes apart in a sparse mapping (only the pages of the
// pixels are touched): the 64-bit forms use the whole step, and give what
// the 32-bit ones give on the same rows packed together.
template <class T>
void checkWideStep(Fn<T> fn, FnL<T> fnL)
{
    const int W = 9, H = 7;
    const int64_t step = (int64_t(1) << 32) + 48;
    const size_t bytes = size_t(step) * (H - 1) + W * sizeof(T);
    void* mem = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(mem, MAP_FAILED);
    std::vector<T> packed(size_t(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const T v = T((x * 37 + y * 91 + x * y * 13) % 251);
            packed[size_t(y * W + x)] = v;
            reinterpret_cast<T*>(static_cast<char*>(mem) + y * step)[x] = v;
        }
    const float fac[3] = {0.75f, 1.0f, 1.5f};
    for (int code = 0; code < 4; ++code) {
        GuardedImage<T> want(W - 1, H - 2, 4);
        GuardedImage<T> got = want; // the fourth channels start alike
        ASSERT_EQ(fn(packed.data(), {1, 2, W - 1, H - 2}, {W, H}, W * int(sizeof(T)), fac, want.ptr(), want.step(), code),
                  StatusOk);
        ASSERT_EQ(fnL(static_cast<const T*>(mem), {1, 2, W - 1, H - 2}, {W, H}, step, fac, got.ptr(), got.step(), code),
                  StatusOk);
        zyltest::expectImage(got, 4, [&](int x, int y, int c) { return want.at(x, y, c); },
                             "code " + std::to_string(code));
        got.expectGuards();
    }
    munmap(mem, bytes);
}

TEST(ColorVNG, SourceStepsBeyond32Bits)
{
    checkWideStep<uint8_t>(zyliCFAToBGRA_VNG_8u_C1C4R, zyliCFAToBGRA_VNG_8u_C1C4R_L);
    checkWideStep<uint16_t>(zyliCFAToBGRA_VNG_16u_C1C4R, zyliCFAToBGRA_VNG_16u_C1C4R_L);
}

} // namespace
