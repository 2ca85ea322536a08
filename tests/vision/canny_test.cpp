// Canny edges from derivatives (32-bit and 64-bit sizes) and from an 8-bit
// image with border, against a plain whole-image reference of the rules:
// magnitudes cut by the low threshold, four direction sectors, the
// plateau rule of suppression, seeds above the high threshold and
// 8-connected growth through candidates.
#include "zylvision.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <random>
#include <string>
#include <vector>

using zyltest::rng;

namespace {

// Suppression and hysteresis over whole-image magnitudes M and sectors S
// (1 row, 2 upper right/lower left, 3 column, 4 upper left/lower right).
template <class M>
std::vector<uint8_t> refHysteresis(int w, int h, const std::vector<M>& mag, const std::vector<int>& sec, M high)
{
    // Neighbours outside the image count as magnitude 0, so a nonzero pixel on the frame can still
    // be a local maximum.
    auto at = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h ? M(0) : mag[size_t(y) * w + x]; };
    std::vector<uint8_t> cand(size_t(w) * h, 0), out(size_t(w) * h, 0);
    std::deque<std::pair<int, int>> q;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const M m = at(x, y);
            // NaN passes the first test, because it differs from 0, so the comparison of m with
            // itself is needed to drop it.
            if (!(m != M(0)) || m != m)
                continue;
            bool keep = false;
            // Rows and columns compare strictly on one side and allow equality on the other, so a
            // plateau 5, 5, 5 keeps its first pixel. The diagonals are strict on both sides: two
            // equal neighbours along the gradient eliminate each other.
            switch (sec[size_t(y) * w + x]) {
            case 1: keep = m > at(x - 1, y) && m >= at(x + 1, y); break;
            case 2: keep = m > at(x + 1, y - 1) && m > at(x - 1, y + 1); break;
            case 3: keep = m > at(x, y - 1) && m >= at(x, y + 1); break;
            default: keep = m > at(x - 1, y - 1) && m > at(x + 1, y + 1); break;
            }
            cand[size_t(y) * w + x] = keep;
            // A seed must first be a local maximum and then lie strictly above high. Weaker maxima
            // stay in cand, waiting to be reached from a seed.
            if (keep && m > high) {
                out[size_t(y) * w + x] = 255;
                q.push_back({x, y});
            }
        }
    while (!q.empty()) {
        auto [x, y] = q.front();
        q.pop_front();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int u = x + dx, v = y + dy;
                if (u < 0 || v < 0 || u >= w || v >= h)
                    continue;
                const size_t i = size_t(v) * w + u;
                // A pixel is marked when it is queued, not when it is taken out, so it enters the
                // queue at most once and the loop ends. The set of edges doesn't depend on the
                // order of growth.
                if (cand[i] && !out[i]) {
                    out[i] = 255;
                    q.push_back({u, v});
                }
            }
    }
    return out;
}

int refSector(float, float ay, float b0, float b1, bool differ)
{
    return ay > b1 ? 3 : ay < b0 ? 1 : differ ? 2 : 4;
}

// An image inside a buffer with a margin of 2 on every side and guard bytes.
struct Bordered {
    int w, h;
    // Two margin bytes on each side plus three spare ones make up the 7, so a step taken for the
    // width by mistake reads wrong pixels.
    int64_t step;
    std::vector<uint8_t> data;
    Bordered(int w_, int h_) : w(w_), h(h_), step(w_ + 7), data(size_t((w_ + 7) * (h_ + 4))) {}
    // Valid for x from -2 to w + 1 and y from -2 to h + 1. The margin of 2 matches the reach of
    // the 5x5 mask.
    uint8_t& at(int x, int y) { return data[size_t((y + 2) * step + x + 2)]; }
    const uint8_t* roi() const { return &data[size_t(2 * step + 2)]; }
};

// A scene with structure: smooth blobs, steps and a little noise, so that
// every sector, plateaus and long edges occur.
void scene(Bordered& b, int seed)
{
    // A generator of its own, seeded per scene, makes the image depend on the seed and size alone,
    // so a failing case can be repeated by itself.
    std::mt19937 g{uint32_t(seed)};
    std::uniform_int_distribution<int> n(-6, 6);
    const double fx = 0.05 + 0.01 * (seed % 7), fy = 0.07 + 0.01 * (seed % 5);
    // The margin gets real scene data as well, because some border rules read pixels outside the
    // region from memory.
    for (int y = -2; y < b.h + 2; ++y)
        for (int x = -2; x < b.w + 2; ++x) {
            double v = 110 + 70 * std::sin(fx * x + 0.3 * seed) * std::cos(fy * y) + ((x / 9 + y / 7) % 2) * 40;
            if (seed % 3 == 0)
                v = (x * 13 + y * 7) % 50 < 25 ? 40 : 200; // sharp diagonal steps: plateaus
            b.at(x, y) = uint8_t(std::clamp(int(v) + n(g), 0, 255));
        }
}

// --- derivatives ---------------------------------------------------------

struct DerivCase {
    int w, h;
    // Thresholds for derivatives at scale 1. derivAgainstReference multiplies them by the scale it
    // applies to the derivatives, so they keep their relation to the magnitudes.
    float low, high;
};

// Holds 3x3 derivatives with 1 2 1 smoothing, positive towards the right and downwards, as tightly
// packed rows. Coordinates are clamped to the image, so the margin of the Bordered image is not
// used.
template <class T>
struct DerivImages {
    int w, h;
    std::vector<T> dx, dy;
    DerivImages(const Bordered& img, int scale) : w(img.w), h(img.h), dx(size_t(w) * h), dy(size_t(w) * h)
    {
        auto p = [&](int x, int y) {
            x = std::clamp(x, 0, w - 1);
            y = std::clamp(y, 0, h - 1);
            return int(img.data[size_t((y + 2) * img.step + x + 2)]);
        };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int gx = p(x + 1, y - 1) - p(x - 1, y - 1) + 2 * (p(x + 1, y) - p(x - 1, y)) + p(x + 1, y + 1) -
                               p(x - 1, y + 1);
                const int gy = p(x - 1, y + 1) - p(x - 1, y - 1) + 2 * (p(x, y + 1) - p(x, y - 1)) + p(x + 1, y + 1) -
                               p(x + 1, y - 1);
                // The largest derivative is 4 * 255 = 1020, and 1020 * 32 = 32640 still fits 16
                // bits. A scale above 32 could overflow the int16_t case.
                dx[size_t(y) * w + x] = T(gx * scale);
                dy[size_t(y) * w + x] = T(gy * scale);
            }
    }
};

// The reference of the derivative engines. `lmode`: 0 the 32-bit forms, 2
// the 64-bit forms with L1, 4 with L2.
template <class T>
std::vector<uint8_t> refDeriv(const DerivImages<T>& d, float low, float high, int lmode)
{
    const int w = d.w, h = d.h;
    using M = std::conditional_t<std::is_same_v<T, int16_t>, int32_t, float>;
    const bool l2 = lmode == 4;
    // L2 compares squares and needs no root: a gradient (3, 4) has magnitude 25, tested against 5
    // * 5 for a threshold of 5.
    const float lo = l2 ? low * low : low, hi = l2 ? high * high : high;
    // Converting a float of 2^31 or more to int32_t is undefined, so it becomes INT32_MAX here.
    // The negated test sends NaN the same way. Other thresholds lose their fraction: 10.7 becomes
    // 10.
    auto toInt = [](float t) { return !(t < 2147483648.0f) ? INT32_MAX : int32_t(t); };
    std::vector<M> mag(size_t(w) * h);
    std::vector<int> sec(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            const T a = d.dx[i], b = d.dy[i];
            float ax, ay;
            bool differ;
            if constexpr (std::is_same_v<T, int16_t>) {
                ax = float(std::abs(int(a)));
                ay = float(std::abs(int(b)));
                differ = (a < 0) != (b < 0);
                int32_t m;
                // Both derivatives at -32768 add up to 65536, which is cut to 65535.
                if (!l2)
                    m = std::min(65535, std::abs(int(a)) + std::abs(int(b)));
                else {
                    // With -32768 in both places the squares would add up to 2^31 and overflow.
                    // Raising them to -32767 gives at most 2147352578, which fits.
                    const int32_t p = std::max<int>(a, -32767), q = std::max<int>(b, -32767);
                    m = p * p + q * q;
                }
                mag[i] = m > toInt(lo) ? m : 0;
                // The last two rows, and columns past the last multiple of 4, take their bounds
                // from a double product rounded to float; other pixels use a float product. For w
                // = 67 those are columns 64 to 66. The two can differ in the last bit and move a
                // pixel on a bound to another sector, so the reference must follow the same split.
                const bool exact = !(y < h - 2 && x < w / 4 * 4);
                const float b0 = exact ? float(ax * 0.41421356237309503) : ax * 0.41421357f;
                const float b1 = exact ? float(ax * 2.414213562373095) : ax * 2.4142137f;
                sec[i] = refSector(ax, ay, b0, b1, differ);
            } else {
                ax = std::fabs(a);
                ay = std::fabs(b);
                differ = std::signbit(a) != std::signbit(b);
                const float m = l2 ? std::fma(a, a, b * b) : ax + ay;
                // The 32-bit form keeps a magnitude equal to the low threshold, and also NaN,
                // since NaN < lo is false; the 64-bit form turns both into 0. A NaN left in place
                // is skipped later, but it also suppresses neighbours compared with it.
                mag[i] = lmode == 0 ? (m < lo ? 0.0f : m) : (lo < m ? m : 0.0f);
                sec[i] = refSector(ax, ay, ax * 0.41421357f, ax * 2.4142137f, differ);
            }
        }
    if constexpr (std::is_same_v<T, int16_t>)
        return refHysteresis<int32_t>(w, h, mag, sec, toInt(hi));
    else
        return refHysteresis<float>(w, h, mag, sec, hi);
}

// Runs a compute function on a destination with a padded step and checks
// that nothing right of the region changed.
template <class T>
std::vector<uint8_t> runDeriv(const DerivImages<T>& d, float low, float high, int lmode)
{
    const int w = d.w, h = d.h, dstStep = w + 5;
    // The work buffer further down has just the size reported and the destination rows are padded
    // with 0x5A. The image is then copied without padding, to be comparable with the reference.
    std::vector<uint8_t> dst(size_t(dstStep) * h, 0x5A), out(size_t(w) * h);
    StatusCode st;
    if (lmode == 0) {
        int32_t size = 0;
        EXPECT_EQ(zyliCannyGetSize({w, h}, &size), StatusOk);
        std::vector<uint8_t> buf(static_cast<size_t>(size));
        if constexpr (std::is_same_v<T, int16_t>)
            st = zyliCanny_16s8u_C1R(d.dx.data(), 2 * w, d.dy.data(), 2 * w, dst.data(), dstStep, {w, h}, low, high,
                                     buf.data());
        else
            st = zyliCanny_32f8u_C1R(d.dx.data(), 4 * w, d.dy.data(), 4 * w, dst.data(), dstStep, {w, h}, low, high,
                                     buf.data());
    } else {
        int64_t size = 0;
        EXPECT_EQ(zyliCannyGetSize_L({w, h}, &size), StatusOk);
        std::vector<uint8_t> buf(static_cast<size_t>(size));
        if constexpr (std::is_same_v<T, int16_t>)
            st = zyliCanny_16s8u_C1R_L(d.dx.data(), 2 * w, d.dy.data(), 2 * w, dst.data(), dstStep, {w, h}, low, high,
                                       lmode, buf.data());
        else
            st = zyliCanny_32f8u_C1R_L(d.dx.data(), 4 * w, d.dy.data(), 4 * w, dst.data(), dstStep, {w, h}, low, high,
                                       lmode, buf.data());
    }
    EXPECT_EQ(st, StatusOk);
    for (int y = 0; y < h; ++y) {
        std::memcpy(&out[size_t(y) * w], &dst[size_t(y) * dstStep], size_t(w));
        for (int x = w; x < dstStep; ++x)
            EXPECT_EQ(dst[size_t(y) * dstStep + x], 0x5A) << "wrote right of the region";
    }
    return out;
}

template <class T>
void derivAgainstReference(int scale)
{
    // The cases include single rows and columns, equal thresholds and a fractional low one that
    // the 16-bit form truncates.
    const DerivCase cases[] = {{1, 1, 0, 0},    {3, 1, 5, 40},   {1, 9, 5, 40},    {5, 2, 10, 60},
                               {7, 3, 20, 90},  {8, 8, 30, 100}, {13, 11, 25, 25}, {64, 40, 40, 120},
                               {67, 33, 10.7f, 200}, {37, 29, 0, 60},
                               {65540, 2, 10, 60}}; // the wide edge stack
    int seed = 1;
    for (const DerivCase& c : cases)
        for (int lmode : {0, 2, 4}) {
            Bordered img(c.w, c.h);
            // The seed advances with each run, so the modes of one size also see different scenes.
            // An added case in the middle shifts the scenes of all later ones.
            scene(img, seed++);
            const DerivImages<T> d(img, scale);
            const float f = float(scale);
            SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " mode " + std::to_string(lmode));
            EXPECT_EQ(runDeriv(d, c.low * f, c.high * f, lmode), refDeriv(d, c.low * f, c.high * f, lmode));
        }
}

TEST(CannyDeriv, MatchesReference16s)
{
    derivAgainstReference<int16_t>(1);
    derivAgainstReference<int16_t>(32); // magnitudes near the 16-bit limits
}

TEST(CannyDeriv, MatchesReference32f)
{
    derivAgainstReference<float>(1);
}

// Saturation, thresholds at the magnitude, NaN derivatives and the L2
// squares, on one-pixel and one-row fixtures where neighbours are frame
// zeros.
TEST(CannyDeriv, PixelRules)
{
    uint8_t buf[512], dst[4];
    // Work buffer size for the largest image here, 2x1: 16 bytes per column, 5 for each cell of
    // the image with a frame of one pixel, and 160 more, 252 in all.
    static_assert(sizeof buf >= 16 * 2 + 4 * 3 * 5 + 160);
    // In a 1x1 image the neighbours are all frame zeros, so the pixel is an edge when it is above
    // both thresholds. Two cases bracket the largest L2 value 2147352578: 46339 squared lies below
    // it and 46340 squared above.
    struct C {
        int16_t dx, dy;
        float low, high;
        int mode; // 0 32-bit form, 2/4 the 64-bit form's norm
        uint8_t want;
    } cases[] = {
        {-32768, -32768, 0, 65534, 0, 255}, // 65535 after saturation
        {-32768, -32768, 0, 65535, 0, 0},
        {32767, -32768, 0, 65534, 2, 255},
        {5, 5, 10, 10, 0, 0},      // 16s: equal to the low threshold drops
        {6, 5, 10.7f, 10.7f, 0, 255}, // 11 > 10 (truncated)
        {3, 4, 5, 5, 4, 0},        // L2: 25 not above 25
        {3, 4, 4.9f, 4.9f, 4, 255}, // 25 > 24
        {-32768, -32768, 46339, 46339, 4, 255},
        {-32768, -32768, 46340, 46340, 4, 0},
        {100, 100, 0, 3e9f, 0, 0}, // a threshold beyond int32 seeds nothing
    };
    for (const C& c : cases) {
        // Neither 0 nor 255, so a call that leaves the pixel unwritten can't pass.
        dst[0] = 0x77;
        StatusCode st;
        if (c.mode == 0)
            st = zyliCanny_16s8u_C1R(&c.dx, 2, &c.dy, 2, dst, 1, {1, 1}, c.low, c.high, buf);
        else
            st = zyliCanny_16s8u_C1R_L(&c.dx, 2, &c.dy, 2, dst, 1, {1, 1}, c.low, c.high, c.mode, buf);
        ASSERT_EQ(st, StatusOk);
        EXPECT_EQ(dst[0], c.want) << c.dx << "," << c.dy << " low " << c.low << " mode " << c.mode;
    }
    struct F {
        float dx, dy, low;
        int mode;
        uint8_t want;
    } fcases[] = {
        {3, 4, 7, 0, 255}, // 32-bit form keeps a magnitude equal to the low threshold
        {3, 4, 7, 2, 0},   // the 64-bit form does not
        {3, 4, 6.9f, 2, 255},
        {NAN, 1, 0, 0, 0},
        {NAN, 1, 0, 2, 0},
        {3, 4, 4.99f, 4, 255},
    };
    // Pixel 0 under test, pixel 1 a strong seed beside it: pixel 0 is an edge
    // exactly when its magnitude was kept.
    for (const F& c : fcases) {
        dst[0] = 0x77;
        // The second pixel has an L1 magnitude of 100 but an L2 magnitude of only about 70.7, so
        // the L2 case needs a high threshold below 90. At 9 the pixel under test, with magnitude
        // 5, still can't be a seed itself.
        const float dx[2] = {c.dx, 50}, dy[2] = {c.dy, 50};
        StatusCode st;
        if (c.mode == 0)
            st = zyliCanny_32f8u_C1R(dx, 8, dy, 8, dst, 2, {2, 1}, c.low, 90, buf);
        else
            st = zyliCanny_32f8u_C1R_L(dx, 8, dy, 8, dst, 2, {2, 1}, c.low, c.mode == 4 ? 9 : 90, c.mode, buf);
        ASSERT_EQ(st, StatusOk);
        EXPECT_EQ(dst[0], c.want) << c.dx << "," << c.dy << " low " << c.low << " mode " << c.mode;
    }
}

// Plateaus: a horizontal run keeps its leftmost pixel, a vertical run its
// topmost; a chain of weak candidates touching a seed only diagonally is
// marked whole, one touching none stays 0.
TEST(CannyDeriv, PlateausAndChains)
{
    uint8_t buf[4096];
    {
        // The first 5 beats the 1 on its left and ties with its right neighbour, which is allowed.
        // The next 5 fails the strict test against its left, and the outer ones are below their
        // neighbours.
        const int16_t dx[7] = {1, 5, 5, 5, 1, 0, 0}, dy[7] = {0, 0, 0, 0, 0, 0, 0};
        uint8_t dst[7];
        ASSERT_EQ(zyliCanny_16s8u_C1R(dx, 14, dy, 14, dst, 7, {7, 1}, 0, 2, buf), StatusOk);
        const uint8_t want[7] = {0, 255, 0, 0, 0, 0, 0};
        EXPECT_EQ(std::memcmp(dst, want, 7), 0);
    }
    {
        const float dx[5] = {0, 0, 0, 0, 0}, dy[5] = {1, 5, 5, 5, 1};
        uint8_t dst[5];
        ASSERT_EQ(zyliCanny_32f8u_C1R(dx, 4, dy, 4, dst, 1, {1, 5}, 0, 2, buf), StatusOk);
        const uint8_t want[5] = {0, 255, 0, 0, 0};
        EXPECT_EQ(std::memcmp(dst, want, 5), 0);
    }
    {
        // Isolated points with vertical gradients are all local maxima: the
        // seed at (0,0) reaches (1,1) and (2,2) diagonally; (4,0) is weak
        // and alone.
        const int w = 5, h = 3;
        // With dx at 0 all gradients fall into the column sector, which looks just above and
        // below. Diagonal neighbours therefore don't suppress each other and can still be joined
        // by growth.
        int16_t dx[w * h] = {}, dy[w * h] = {};
        dy[0] = 50;
        dy[1 * w + 1] = 10;
        dy[2 * w + 2] = 10;
        dy[4] = 10;
        uint8_t dst[w * h];
        ASSERT_EQ(zyliCanny_16s8u_C1R(dx, 2 * w, dy, 2 * w, dst, w, {w, h}, 5, 40, buf), StatusOk);
        uint8_t want[w * h] = {};
        want[0] = want[1 * w + 1] = want[2 * w + 2] = 255;
        EXPECT_EQ(std::memcmp(dst, want, sizeof want), 0);
    }
}

TEST(CannyDeriv, SizeAndChecks)
{
    int32_t s = 0;
    EXPECT_EQ(zyliCannyGetSize({1, 1}, &s), StatusOk);
    // 16 * 1 + 3 * 3 * 5 + 160 = 221: the middle term covers the image plus a frame of one pixel.
    EXPECT_EQ(s, 221);
    EXPECT_EQ(zyliCannyGetSize({65533, 1}, &s), StatusOk);
    // From a framed width of 65535 on, a cell takes 9 bytes instead of 5. The next check, one
    // column narrower, fixes the switch from the other side.
    EXPECT_EQ(s, 16 * 65533 + 65535 * 3 * 9 + 160);
    EXPECT_EQ(zyliCannyGetSize({65532, 1}, &s), StatusOk);
    EXPECT_EQ(s, 16 * 65532 + 65534 * 3 * 5 + 160);
    EXPECT_EQ(zyliCannyGetSize({0, 5}, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliCannyGetSize({0, 5}, &s), StatusBadSize);
    // The true size is 4501080180 bytes. Wrapped to 32 bits it would be 206112884, a plausible
    // positive number, so the call must report the overflow and leave s alone.
    s = 7;
    EXPECT_EQ(zyliCannyGetSize({30000, 30000}, &s), StatusSizeOverflow); // would wrap in 32 bits
    EXPECT_EQ(s, 7);

    int64_t sl = 0;
    EXPECT_EQ(zyliCannyGetSize_L({1, 1}, &sl), StatusOk);
    EXPECT_EQ(sl, 221);
    EXPECT_EQ(zyliCannyGetSize_L({30000, 30000}, &sl), StatusOk);
    EXPECT_EQ(sl, 16LL * 30000 + 30002LL * 30002 * 5 + 160);
    // The 64-bit form returns sizes beyond 32 bits, but each side of the image must still fit 31
    // bits.
    EXPECT_EQ(zyliCannyGetSize_L({int64_t(1) << 31, 1}, &sl), StatusSizeOverflow);
    EXPECT_EQ(zyliCannyGetSize_L({-1, 1}, &sl), StatusBadSize);
    EXPECT_EQ(zyliCannyGetSize_L({-1, 1}, nullptr), StatusNullPointer);

    const int w = 4;
    int16_t d16[8] = {};
    float d32[8] = {};
    uint8_t dst[8], buf[1024];
    std::memset(dst, 0x33, sizeof dst);
    // One table serves both the 32-bit and the 64-bit form, so their common checks must agree in
    // result and in order.
    struct C {
        const void* p;
        int32_t step, dstStep;
        RoiSize roi;
        float low, high;
        StatusCode want;
    } cases[] = {
        {nullptr, 2 * w, w, {w, 2}, 1, 2, StatusNullPointer},
        {d16, 2 * w, w, {0, 2}, 1, 2, StatusBadSize},
        {d16, 2 * w - 1, w, {w, 2}, 1, 2, StatusBadStep}, // step before parity
        {d16, 2 * w, w - 1, {w, 2}, 1, 2, StatusBadStep},
        {d16, 2 * w + 1, w, {w, 2}, 1, 2, StatusStepNotMultiple},
        {d16, 2 * w, w, {w, 2}, -0.5f, 2, StatusBadArgument},
        {d16, 2 * w, w, {w, 2}, 20, 10, StatusBadArgument},
    };
    for (const C& c : cases) {
        const int16_t* p = static_cast<const int16_t*>(c.p);
        EXPECT_EQ(zyliCanny_16s8u_C1R(p, c.step, d16, 2 * w, dst, c.dstStep, c.roi, c.low, c.high, buf), c.want);
        EXPECT_EQ(zyliCanny_16s8u_C1R_L(p, c.step, d16, 2 * w, dst, c.dstStep, {c.roi.width, c.roi.height}, c.low,
                                        c.high, 2, buf),
                  c.want);
    }
    EXPECT_EQ(zyliCanny_32f8u_C1R(d32, 4 * w + 2, d32, 4 * w, dst, w, {w, 2}, 1, 2, buf), StatusStepNotMultiple);
    EXPECT_EQ(zyliCanny_16s8u_C1R(d16, 2 * w, d16, 2 * w, dst, w, {w, 2}, 0, 0, nullptr), StatusNullPointer);
    // 64-bit forms: the 31-bit limits first, the norm last.
    EXPECT_EQ(zyliCanny_16s8u_C1R_L(d16, 2, d16, 2, dst, int64_t(1) << 31, {1, 1}, 1, 2, 2, buf), StatusSizeOverflow);
    EXPECT_EQ(zyliCanny_32f8u_C1R_L(d32, 4, d32, 4, dst, 1, {1, 1}, 1, 2, 3, buf), StatusBadSpeckleNorm);
    // Both the threshold and the norm are wrong here and the threshold is reported, which shows
    // that the norm is tested after it.
    EXPECT_EQ(zyliCanny_32f8u_C1R_L(d32, 4, d32, 4, dst, 1, {1, 1}, -1, 2, 3, buf), StatusBadArgument);
    EXPECT_EQ(zyliCanny_32f8u_C1R_L(d32, 4, d32, 4, dst, 1, {1, 1}, -1, 2, 4, buf), StatusBadArgument);
    for (uint8_t b : dst)
        EXPECT_EQ(b, 0x33) << "a failed call wrote the destination";
}

// --- from an image with border ------------------------------------------

// The extended image of the bordered function: coordinates beyond a built
// side are clamped (replicate) or give the value (constant); the others
// are read from memory.
struct BorderRule {
    // The low four bits give the kind of border, 6 for constant. The next four mark sides whose
    // outside pixels are in memory: 0x10 top, 0x20 bottom, 0x40 left, 0x80 right.
    int word;
    uint8_t value;
};

int refP(Bordered& b, int x, int y, const BorderRule& r)
{
    const int kind = r.word & 0xF;
    const bool top = r.word & 0x10, bottom = r.word & 0x20, left = r.word & 0x40, right = r.word & 0x80;
    // Each axis is judged separately. With word 0x91 top and right are in memory: x = -1 is
    // clamped to 0, while y = -1 still reads the row above, so the corner mixes both.
    const bool bx = (x < 0 && !left) || (x >= b.w && !right), by = (y < 0 && !top) || (y >= b.h && !bottom);
    // One built side is enough for the constant: above an image whose top is in memory, pixels
    // left of column 0 still get the value.
    if ((bx || by) && kind == 6)
        return r.value;
    if (bx)
        x = std::clamp(x, 0, b.w - 1);
    if (by)
        y = std::clamp(y, 0, b.h - 1);
    return b.at(x, y);
}

std::vector<uint8_t> refBorder(Bordered& b, int filter, int mask, int norm, const BorderRule& rule, float low,
                               float high)
{
    const int w = b.w, h = b.h;
    std::vector<float> mag(size_t(w) * h);
    std::vector<int> sec(size_t(w) * h);
    // Filter 5 smooths with 3 10 3 and the other filter with 1 2 1; both use the same difference.
    // The 5x5 mask has its own pair of rows.
    const int s3[3] = {filter == 5 ? 3 : 1, filter == 5 ? 10 : 2, filter == 5 ? 3 : 1}, d3[3] = {-1, 0, 1};
    const int s5[5] = {1, 4, 6, 4, 1}, d5[5] = {-1, -2, 0, 2, 1};
    const int r = mask == 55 ? 2 : 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int gx = 0, gy = 0;
            for (int i = -r; i <= r; ++i)
                for (int j = -r; j <= r; ++j) {
                    const int p = refP(b, x + j, y + i, rule);
                    const int si = r == 1 ? s3[i + 1] : s5[i + 2], sj = r == 1 ? s3[j + 1] : s5[j + 2];
                    const int di = r == 1 ? d3[i + 1] : d5[i + 2], dj = r == 1 ? d3[j + 1] : d5[j + 2];
                    // The full two-dimensional sum, with smoothing along one axis and difference
                    // along the other. It is done in integers, so rounding starts only with the
                    // magnitudes.
                    gx += si * dj * p;
                    gy += di * sj * p;
                }
            const float ax = float(std::abs(gx)), ay = float(std::abs(gy));
            // Here L2 is a real root compared with the thresholds as given, unlike refDeriv, which
            // compares squares.
            const float m = norm == 2 ? ax + ay : std::sqrt(std::fma(ax, ax, ay * ay));
            const size_t k = size_t(y) * w + x;
            // A NaN threshold makes the comparison false, so the magnitude becomes 0 and the image
            // has no edges.
            mag[k] = m > low ? m : 0.0f;
            if (h >= 4)
                sec[k] = refSector(ax, ay, ax * 0.41421357f, ax * 2.4142137f, (gx < 0) != (gy < 0));
            else {
                // Images under four rows take the sector from the angle. Opposite gradients share
                // a sector, so negative angles are moved up by pi: gx = 1, gy = -1 gives -0.785,
                // then 2.356, which is sector 2.
                float t = float(std::atan2(double(gy), double(gx)));
                if (t < 0)
                    t += 3.1415927410125732f;
                // The bounds are pi/8, 3pi/8, 5pi/8 and 7pi/8, the same directions as the tangents
                // in refSector, but rounded differently. The last branch catches angles close to
                // pi, such as gx < 0 with gy = 0, which is a row again.
                sec[k] = t < 0.39269909262657166f  ? 1
                         : t <= 1.1780972480773926f ? 4
                         : t < 1.9634954929351807f  ? 3
                         : t <= 2.7488937377929688f ? 2
                                                     : 1;
            }
        }
    return refHysteresis<float>(w, h, mag, sec, high);
}

std::vector<uint8_t> runBorder(Bordered& b, int filter, int mask, int norm, const BorderRule& rule, float low,
                               float high, StatusCode* st = nullptr)
{
    const int w = b.w, h = b.h, dstStep = w + 3;
    int32_t size = 0;
    EXPECT_EQ(zyliCannyBorderGetSize({w, h}, filter, mask, norm, &size), StatusOk);
    std::vector<uint8_t> buf(size_t(size) + 1); // one byte off so that the start is not aligned
    std::vector<uint8_t> dst(size_t(dstStep) * h, 0x5A), out(size_t(w) * h);
    const StatusCode s = zyliCannyBorder_8u_C1R(b.roi(), int32_t(b.step), dst.data(), dstStep, {w, h}, filter, mask,
                                                rule.word, rule.value, low, high, norm, buf.data() + 1);
    if (st)
        *st = s;
    else
        EXPECT_EQ(s, StatusOk);
    for (int y = 0; y < h; ++y) {
        std::memcpy(&out[size_t(y) * w], &dst[size_t(y) * dstStep], size_t(w));
        for (int x = w; x < dstStep; ++x)
            EXPECT_EQ(dst[size_t(y) * dstStep + x], 0x5A) << "wrote right of the region";
    }
    return out;
}

TEST(CannyBorder, MatchesReference)
{
    // Sizes on both sides of four rows are needed, because refBorder chooses its sector rule by
    // height.
    const RoiSize sizes[] = {{1, 1}, {2, 2}, {9, 1}, {5, 2}, {17, 3},  {3, 3},  {2, 40},
                             {4, 4}, {5, 5}, {7, 9}, {8, 6}, {31, 17}, {100, 4}, {64, 48}};
    // From the fifth rule on, some sides are read from memory and the others built, so mixed
    // corners are covered for replicate and constant.
    const BorderRule rules[] = {{0xF0, 0}, {1, 0}, {6, 0}, {6, 100}, {0x16, 30}, {0x91, 0}, {0x61, 0}, {0xA6, 200}};
    const struct {
        int filter, mask;
    } kinds[] = {{2, 33}, {5, 33}, {2, 55}};
    int seed = 3;
    for (RoiSize s : sizes)
        for (const BorderRule& rule : rules)
            for (auto k : kinds)
                for (int norm : {2, 4}) {
                    Bordered b(s.width, s.height);
                    scene(b, seed++);
                    // The thresholds grow with the gain of the masks: a step of ten grey levels
                    // gives 40 with 1 2 1, 160 with 3 10 3 and 480 with the 5x5 mask.
                    const float low = k.mask == 55 ? 200.0f : k.filter == 5 ? 120.0f : 40.0f;
                    const float high = 3 * low;
                    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + " word " +
                                 std::to_string(rule.word) + " filter " + std::to_string(k.filter) + " mask " +
                                 std::to_string(k.mask) + " norm " + std::to_string(norm));
                    EXPECT_EQ(runBorder(b, k.filter, k.mask, norm, rule, low, high),
                              refBorder(b, k.filter, k.mask, norm, rule, low, high));
                }
}

// A vertical step between columns k - 1 and k with replicate borders: the
// left column of the step is the only edge, for each mask and norm.
TEST(CannyBorder, VerticalStep)
{
    for (int mask : {33, 55})
        for (int norm : {2, 4}) {
            Bordered b(12, 8);
            // Columns 4 and 5 end up with the same magnitude, 1020 for the 3x3 mask in L1. Column
            // 4 wins the tie as the left one; column 5 fails the strict test.
            for (int y = -2; y < 10; ++y)
                for (int x = -2; x < 14; ++x)
                    b.at(x, y) = x < 5 ? 0 : 255;
            const auto out = runBorder(b, 2, mask, norm, {1, 0}, 100, 500);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 12; ++x)
                    EXPECT_EQ(out[size_t(y) * 12 + x], x == 4 ? 255 : 0) << x << "," << y;
        }
}

// Fine textures keep most pixels as candidates, and every one of them a
// seed: the edge stack must hold them all (the buffer is exactly the size
// reported, so an overrun shows under the sanitizers).
TEST(CannyBorder, AllEdges)
{
    for (int mask : {33, 55}) {
        Bordered b(61, 47);
        for (int y = -2; y < 49; ++y)
            for (int x = -2; x < 63; ++x)
                b.at(x, y) = ((x + y) & 1) ? 255 : 0;
        const BorderRule rule{6, 128};
        EXPECT_EQ(runBorder(b, 2, mask, 2, rule, 0, 0), refBorder(b, 2, mask, 2, rule, 0, 0));
        for (int y = -2; y < 49; ++y)
            for (int x = -2; x < 63; ++x)
                b.at(x, y) = uint8_t((x * 37 + y * 91 + x * y * 13) % 256);
        EXPECT_EQ(runBorder(b, 2, mask, 4, rule, 0, 0), refBorder(b, 2, mask, 4, rule, 0, 0));
    }
    // Derivative form: isolated unit gradients everywhere.
    const int w = 50, h = 40;
    std::vector<int16_t> dx(w * h), dy(w * h);
    // dy stays 0, so pixels compete along the row. Each 9 has smaller neighbours and is above the
    // threshold 0, which makes half of the image seeds. Just the status is compared; the load on
    // the exactly sized buffer is the point.
    for (int i = 0; i < w * h; ++i)
        dx[size_t(i)] = int16_t(((i % w + i / w) & 1) ? 9 : 1);
    int32_t size = 0;
    ASSERT_EQ(zyliCannyGetSize({w, h}, &size), StatusOk);
    std::vector<uint8_t> buf(static_cast<size_t>(size)), dst(size_t(w) * h);
    ASSERT_EQ(zyliCanny_16s8u_C1R(dx.data(), 2 * w, dy.data(), 2 * w, dst.data(), w, {w, h}, 0, 0, buf.data()),
              StatusOk);
}

TEST(CannyBorder, NanThresholdsGiveNoEdges)
{
    Bordered b(20, 10);
    scene(b, 4);
    for (float low : {NAN, 0.0f}) {
        // One threshold is NaN at a time: a NaN low keeps no magnitude, a NaN high allows no seed.
        // The call itself must still succeed.
        const float high = std::isnan(low) ? 100.0f : NAN;
        for (int mask : {33, 55})
            for (int hh : {10, 3}) {
                Bordered c(20, hh);
                scene(c, 4);
                const auto out = runBorder(c, 2, mask, 2, {1, 0}, low, high);
                for (uint8_t v : out)
                    EXPECT_EQ(v, 0);
            }
    }
}

TEST(CannyBorder, Checks)
{
    uint8_t src[64] = {}, dst[64], buf[4096];
    std::memset(dst, 0x44, sizeof dst);
    int32_t s = 0;
    EXPECT_EQ(zyliCannyBorderGetSize({0, 0}, 2, 33, 2, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliCannyBorderGetSize({0, 1}, 2, 35, 2, &s), StatusBadSize);
    EXPECT_EQ(zyliCannyBorderGetSize({1, 1}, 2, 35, 2, &s), StatusBadMaskSize);
    // 46341 squared is 2147488281, already above the largest 32-bit value, while 46340 squared
    // would still be below it.
    EXPECT_EQ(zyliCannyBorderGetSize({46341, 46341}, 2, 33, 2, &s), StatusSizeOverflow);
    // The first entry has null pointers and a bad mask, and the mask is reported. In the last,
    // left and right are not in memory and no kind says how to build them; the successful calls
    // below show that 0xF0, with all four sides in memory, needs no kind.
    struct C {
        const uint8_t *src, *buffer;
        RoiSize roi;
        int filter, mask, word, norm;
        float low, high;
        StatusCode want;
    } cases[] = {
        {nullptr, nullptr, {4, 4}, 5, 55, 1, 2, 1, 2, StatusBadMaskSize},
        {src, buf, {4, 4}, 2, 35, 1, 2, 1, 2, StatusBadMaskSize},
        {nullptr, buf, {4, 4}, 2, 33, 1, 2, 1, 2, StatusNullPointer},
        {src, nullptr, {4, 4}, 2, 33, 1, 2, 1, 2, StatusNullPointer},
        {src, buf, {0, 4}, 2, 33, 1, 2, 1, 2, StatusBadSize},
        {src, buf, {4, 4}, 7, 55, 1, 2, 1, 2, StatusBadArgument},
        {src, buf, {4, 4}, 2, 33, 1, 3, 1, 2, StatusBadArgument},
        {src, buf, {4, 4}, 2, 33, 1, 2, 20, 10, StatusBadArgument},
        {src, buf, {4, 4}, 2, 33, 1, 2, -1, 10, StatusBadArgument},
        {src, buf, {4, 4}, 2, 33, 0x100, 2, 1, 2, StatusBadBorderType},
        {src, buf, {4, 4}, 2, 33, 3, 2, 1, 2, StatusBadBorderType},
        {src, buf, {4, 4}, 2, 33, 0x33, 2, 1, 2, StatusBadBorderType},
        {src, buf, {4, 4}, 2, 33, 0x30, 2, 1, 2, StatusBadBorderType},
    };
    for (const C& c : cases)
        EXPECT_EQ(zyliCannyBorder_8u_C1R(c.src, 8, dst, 8, c.roi, c.filter, c.mask, c.word, 0, c.low, c.high, c.norm,
                                         const_cast<uint8_t*>(c.buffer)),
                  c.want)
            << c.filter << " " << c.mask << " " << c.word;
    // The copy and the small-image engine need a positive source step.
    EXPECT_EQ(zyliCannyBorder_8u_C1R(src + 16, -8, dst, 8, {2, 2}, 2, 33, 1, 0, 1, 2, 2, buf), StatusBadStep);
    // Must run before the calls below, which succeed and write dst.
    for (uint8_t b : dst)
        EXPECT_EQ(b, 0x44) << "a failed call wrote the destination";
    for (int word : {0xF0, 0xF1, 6}) {
        // A low threshold of -0 is not below 0 and equals high, so it is accepted. The source
        // starts at byte 16 because the sides in memory read one pixel around the 4x4 region.
        EXPECT_EQ(zyliCannyBorder_8u_C1R(src + 16, 8, dst, 8, {4, 4}, 5, 33, word, 0, -0.0f, 0, 4, buf), StatusOk);
    }
}

} // namespace
