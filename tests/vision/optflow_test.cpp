// Pyramidal Lucas-Kanade tracking: points of a smooth texture followed
// through a translation and a small rotation (all three element types and
// every split between precomputed-gradient and window-gradient levels), lost
// points (flat image, points leaving the image), and the argument checks.
// Pyramids are exact-size buffers, so a read past a level shows under the
// sanitizers.
#include "vision/vision_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace zyltest;

namespace {

// A smooth texture as a function of the position.
double texture(double x, double y)
{
    // The terms add up to 0.5 plus or minus at most 0.45, so the result stays between 0.05 and
    // 0.95, and the scales in Api keep it inside the range of each integer type.
    return 0.5 + 0.15 * std::sin(0.21 * x + 0.05 * y) + 0.1 * std::cos(0.17 * y - 0.07 * x) +
           0.2 * std::sin(0.43 * x + 0.3) * std::sin(0.37 * y + 1.1);
}

// The state member holds raw pointers into the vectors of the same object, so the object has to
// outlive every use of its state, and a copy would still point into the vectors of its source.
// Helpers therefore take a pyramid by const reference.
template <class T>
struct Pyramid {
    std::vector<std::vector<T>> levels;
    std::vector<uint8_t*> images;
    std::vector<RoiSize> sizes;
    std::vector<double> rates;
    std::vector<int32_t> steps;
    PyramidState state{};

    // Level 0 from f(x, y) in [0, 1] scaled to the type; coarser levels by
    // 2 x 2 means (exact-size rows).
    template <class F>
    Pyramid(int W, int H, int top, F f, double scale)
    {
        RoiSize s{W, H};
        // The running level is kept in double and rounded to T only in the stored copy, so
        // rounding errors do not build up from one level to the next.
        std::vector<double> cur(size_t(W * H));
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                cur[size_t(y * W + x)] = f(x, y) * scale;
        for (int L = 0; L <= top; ++L) {
            std::vector<T> v(size_t(s.width) * s.height);
            for (size_t i = 0; i < v.size(); ++i)
                v[i] = std::is_floating_point_v<T> ? T(cur[i]) : T(std::lround(cur[i]));
            levels.push_back(std::move(v));
            sizes.push_back(s);
            // The rate is the factor from level 0 coordinates to those of level L: 1, 0.5, 0.25
            // and so on.
            rates.push_back(std::ldexp(1.0, -L));
            // Steps are in bytes and rows have no padding: a float row of 160 pixels has a step of
            // 640.
            steps.push_back(int32_t(s.width * sizeof(T)));
            // Halving rounds down, so an odd last row or column is dropped (15 rows give 7) and
            // the indices 2 * y + 1 and 2 * x + 1 below stay inside the current level.
            const RoiSize n{s.width / 2, s.height / 2};
            std::vector<double> nx(size_t(n.width) * n.height);
            for (int y = 0; y < n.height; ++y)
                for (int x = 0; x < n.width; ++x)
                    nx[size_t(y * n.width + x)] =
                        0.25 * (cur[size_t(2 * y * s.width + 2 * x)] + cur[size_t(2 * y * s.width + 2 * x + 1)] +
                                cur[size_t((2 * y + 1) * s.width + 2 * x)] +
                                cur[size_t((2 * y + 1) * s.width + 2 * x + 1)]);
            cur = std::move(nx);
            s = n;
        }
        for (auto& l : levels)
            images.push_back(reinterpret_cast<uint8_t*>(l.data()));
        // The addresses are taken only once the vectors have their final length, because a later
        // push_back could move their storage and leave the state dangling.
        state.layerImages = images.data();
        state.layerSizes = sizes.data();
        state.layerRates = rates.data();
        state.layerSteps = steps.data();
        // This is the index of the coarsest level, not a count: the pyramid has top + 1 levels.
        state.topLevel = top;
    }
};

// Ties an element type to its type code, its entry points and the factor that spreads the texture
// over its range, so that the tests can be written once as templates.
template <class T>
struct Api;
template <>
struct Api<float> {
    static constexpr DataTypeCode type = DataType32f;
    static constexpr double scale = 1.0;
    static constexpr auto init = zyliOpticalFlowPyrLKInit_32f_C1R;
    static constexpr auto track = zyliOpticalFlowPyrLK_32f_C1R;
};
template <>
struct Api<uint16_t> {
    static constexpr DataTypeCode type = DataType16u;
    // The texture peaks at 0.95, which gives 38000 here and leaves room below 65535.
    static constexpr double scale = 40000.0;
    static constexpr auto init = zyliOpticalFlowPyrLKInit_16u_C1R;
    static constexpr auto track = zyliOpticalFlowPyrLK_16u_C1R;
};
template <>
struct Api<uint8_t> {
    static constexpr DataTypeCode type = DataType8u;
    // The largest value is 0.95 * 250 = 237.5, so rounding cannot run past 255.
    static constexpr double scale = 250.0;
    static constexpr auto init = zyliOpticalFlowPyrLKInit_8u_C1R;
    static constexpr auto track = zyliOpticalFlowPyrLK_8u_C1R;
};

struct Result {
    std::vector<ImagePoint32f> next;
    std::vector<int8_t> status;
    std::vector<float> error;
    StatusCode st;
};

// Runs the whole sequence for one set of points: ask for the size, set up the state in a buffer of
// that size, then track. The state must be set up with the same window that track gets, and the
// buffer has to live until track returns, which is why the state pointer is not handed out.
template <class T>
Result trackPoints(const Pyramid<T>& a, const Pyramid<T>& b, const std::vector<ImagePoint32f>& prev, RoiSize stateRoi,
                   int win, int maxLev, int maxIter = 30, float threshold = 0.005f)
{
    int32_t size = 0;
    EXPECT_EQ(zyliOpticalFlowPyrLKGetSize(win, stateRoi, Api<T>::type, 0, &size), StatusOk);
    std::vector<uint8_t> buf(size_t(size) + 3);  // exact, at an odd address
    OptFlowPyrLKState* st = nullptr;
    EXPECT_EQ(Api<T>::init(&st, stateRoi, win, 0, buf.data() + 3), StatusOk);
    Result r;
    // Positions start as a copy of the input, while status and error start at -1, a value the
    // callers' range checks reject, so an entry that track leaves unwritten is noticed.
    r.next = prev;
    r.status.assign(prev.size(), -1);
    r.error.assign(prev.size(), -1.0f);
    r.st = Api<T>::track(&a.state, &b.state, prev.data(), r.next.data(), r.status.data(), r.error.data(),
                         int32_t(prev.size()), win, maxLev, maxIter, threshold, st);
    return r;
}

// Points sit a quarter and a half pixel off the grid, so windows are sampled between pixels. For
// 160 x 120 with margin 24 and step 9 this gives 13 x 8 = 104 points.
std::vector<ImagePoint32f> grid(int W, int H, int margin, int stepPx)
{
    std::vector<ImagePoint32f> p;
    for (int y = margin; y < H - margin; y += stepPx)
        for (int x = margin; x < W - margin; x += stepPx)
            p.push_back({float(x) + 0.25f, float(y) + 0.5f});
    return p;
}

// Builds a pair of pyramids with a known motion and requires each point to land within 0.05 pixel
// of its exact target, for each of the three state sizes.
template <class T>
void expectMotion(double angle, double sx, double sy)
{
    const int W = 160, H = 120;
    const double cx = W / 2.0, cy = H / 2.0, c = std::cos(angle), s = std::sin(angle);
    // Second image: the first moved by the rotation about the centre and
    // the shift, so a point p of the first is at M p in the second.
    auto moved = [&](double x, double y) {
        // An image is filled by asking where each of its pixels came from, so this is the inverse
        // motion: take off shift and centre, then rotate by -angle. With angle 0 and shift (2.3,
        // -1.7), pixel (x, y) takes the texture at (x - 2.3, y + 1.7).
        const double ux = x - sx - cx, uy = y - sy - cy;
        return texture(c * ux + s * uy + cx, -s * ux + c * uy + cy);
    };
    const Pyramid<T> a(W, H, 3, [](double x, double y) { return texture(x, y); }, Api<T>::scale);
    const Pyramid<T> b(W, H, 3, moved, Api<T>::scale);
    const auto prev = grid(W, H, 24, 9);
    // The state's ROI decides the split. As the labels have it, a level as large as the ROI still
    // takes window gradients, so one pixel more each way is needed to precompute level 0 too.
    struct {
        RoiSize roi;
        const char* what;
    } splits[] = {{{1, 1}, "window gradients only"}, {{W, H}, "level 0 by window"}, {{W + 1, H + 1}, "precomputed"}};
    for (auto& sp : splits) {
        const Result r = trackPoints(a, b, prev, sp.roi, 11, 2);
        ASSERT_EQ(r.st, StatusOk);
        double worst = 0.0;
        for (size_t i = 0; i < prev.size(); ++i) {
            const double ux = prev[i].x - cx, uy = prev[i].y - cy;
            // The forward motion, which must stay the exact inverse of the lambda above, or the
            // test would measure its own mismatch.
            const double tx = c * ux - s * uy + cx + sx, ty = s * ux + c * uy + cy + sy;
            EXPECT_EQ(r.status[i], 0) << sp.what << " point " << i;
            const double e = std::hypot(r.next[i].x - tx, r.next[i].y - ty);
            worst = std::max(worst, e);
            EXPECT_GE(r.error[i], 0.0f);
        }
        EXPECT_LT(worst, 0.05) << sp.what;
    }
}

TEST(OptFlowPyrLK, TranslationIsRecovered)
{
    // The shifts mix signs and fractions. At level 2 they shrink to a quarter, so the largest,
    // -3.6, is only -0.9 pixel there.
    expectMotion<float>(0.0, 2.3, -1.7);
    expectMotion<uint16_t>(0.0, -3.6, 0.8);
    expectMotion<uint8_t>(0.0, 1.4, 2.6);
}

TEST(OptFlowPyrLK, SmallRotationIsRecovered)
{
    // The grid point farthest from the centre is about 66 pixels away, so 0.01 radian moves it by
    // about 0.66 pixel on top of the shift.
    expectMotion<float>(0.01, 0.5, 0.0);
    expectMotion<uint8_t>(-0.01, 0.0, 0.5);
}

TEST(OptFlowPyrLK, LostPoints)
{
    const int W = 64, H = 48;
    // A flat image: singular normal equations at the coarsest level.
    const Pyramid<float> flat(W, H, 2, [](double, double) { return 0.5; }, 1.0);
    const std::vector<ImagePoint32f> pts = {{20.0f, 20.0f}, {40.5f, 10.25f}};
    for (RoiSize roi : {RoiSize{1, 1}, RoiSize{W + 1, H + 1}}) {
        const Result r = trackPoints(flat, flat, pts, roi, 7, 2);
        ASSERT_EQ(r.st, StatusOk);
        for (size_t i = 0; i < pts.size(); ++i) {
            EXPECT_EQ(r.status[i], 3);  // lost at the coarsest level: maxLev + 1
            // A lost point still gets its error written, as 0 in place of the initial -1.
            EXPECT_EQ(r.error[i], 0.0f);
        }
    }
    // Points far outside, on and just past the edges: reported, never read
    // outside the levels.
    const Pyramid<uint8_t> a(W, H, 2, [](double x, double y) { return texture(x, y); }, 250.0);
    // 1e30 does not fit an integer coordinate and NAN fails every ordered comparison, so both
    // probe the bounds test itself and not just its limits.
    const std::vector<ImagePoint32f> edge = {{-1e6f, 5.0f}, {1e30f, 1e30f}, {0.0f, 0.0f}, {63.9f, 47.9f},
                                             {-3.0f, 24.0f}, {70.0f, -2.0f}, {NAN, 3.0f}};
    for (RoiSize roi : {RoiSize{1, 1}, RoiSize{W, H}, RoiSize{W + 1, H + 1}})
        for (int win : {1, 5, 21}) {
            // The coarsest level used is 16 x 12, so the window of 21 is larger than the whole
            // level.
            const Result r = trackPoints(a, a, edge, roi, win, 2, 5);
            ASSERT_EQ(r.st, StatusOk);
            EXPECT_NE(r.status[0], 0);
            EXPECT_NE(r.status[1], 0);
            // Points on or near an edge may be tracked or lost, so only the range is fixed: 0 for
            // tracked, up to maxLev + 1 = 3 for lost.
            for (auto s : r.status)
                EXPECT_TRUE(s >= 0 && s <= 3);
        }
    // maxLev 0 tracks at level 0 only: status 0 or 1.
    const Result r0 = trackPoints(a, a, pts, {W, H}, 9, 0);
    ASSERT_EQ(r0.st, StatusOk);
    for (size_t i = 0; i < pts.size(); ++i) {
        EXPECT_EQ(r0.status[i], 0);
        EXPECT_NEAR(r0.next[i].x, pts[i].x, 1e-3);
        EXPECT_NEAR(r0.next[i].y, pts[i].y, 1e-3);
    }
}

// A second pyramid smaller than the first: its windows are read only where
// it has pixels (the sizes otherwise come from the first pyramid), so points
// well inside still track and points near the first's edges are lost, not
// read past the second's levels.
TEST(OptFlowPyrLK, SmallerSecondPyramid)
{
    const int W = 96, H = 72;
    const Pyramid<float> a(W, H, 2, [](double x, double y) { return texture(x, y); }, 1.0);
    const Pyramid<float> b(W - 16, H - 16, 2, [](double x, double y) { return texture(x - 1.0, y); }, 1.0);
    // The second level 0 is 80 x 56, so the first two points lie well inside it and the last two
    // lie beyond its right edge, though inside the first image.
    const std::vector<ImagePoint32f> pts = {{30.0f, 30.0f}, {40.0f, 28.0f}, {92.0f, 68.0f}, {95.0f, 10.0f}};
    for (RoiSize roi : {RoiSize{1, 1}, RoiSize{W + 1, H + 1}}) {
        const Result r = trackPoints(a, b, pts, roi, 9, 2);
        ASSERT_EQ(r.st, StatusOk);
        // Only the inner points have a fixed result, one pixel to the right; the others are there
        // for the reads they could cause.
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(r.status[size_t(i)], 0);
            EXPECT_NEAR(r.next[size_t(i)].x, pts[size_t(i)].x + 1.0f, 0.05);
        }
    }
}

TEST(OptFlowPyrLK, ArgumentChecksInOrder)
{
    int32_t size = 0;
    // Two arguments are wrong at once here and in the 16s call below, which pins the order: size
    // and type are checked before the null pointer.
    EXPECT_EQ(zyliOpticalFlowPyrLKGetSize(0, {8, 8}, DataType8u, 0, nullptr), StatusBadSize);
    EXPECT_EQ(zyliOpticalFlowPyrLKGetSize(5, {8, 0}, DataType8u, 0, &size), StatusBadSize);
    EXPECT_EQ(zyliOpticalFlowPyrLKGetSize(5, {8, 8}, DataType16s, 0, nullptr), StatusBadDataType);
    EXPECT_EQ(zyliOpticalFlowPyrLKGetSize(5, {8, 8}, DataType32f, 0, nullptr), StatusNullPointer);
    // A size that cannot be held in 32 bits has to be refused, not wrapped round to a small
    // number.
    EXPECT_EQ(zyliOpticalFlowPyrLKGetSize(5, {INT32_MAX, INT32_MAX}, DataType32f, 0, &size), StatusBadSize);
    std::vector<uint8_t> buf(1 << 16);
    OptFlowPyrLKState* st = nullptr;
    EXPECT_EQ(zyliOpticalFlowPyrLKInit_32f_C1R(&st, {8, 8}, 0, 0, buf.data()), StatusBadSize);
    EXPECT_EQ(zyliOpticalFlowPyrLKInit_32f_C1R(nullptr, {8, 8}, 5, 0, buf.data()), StatusNullPointer);
    EXPECT_EQ(zyliOpticalFlowPyrLKInit_32f_C1R(&st, {8, 8}, 5, 0, nullptr), StatusNullPointer);
    ASSERT_EQ(zyliOpticalFlowPyrLKInit_32f_C1R(&st, {8, 8}, 5, 0, buf.data()), StatusOk);
    const Pyramid<float> p(16, 16, 1, [](double x, double y) { return texture(x, y); }, 1.0);
    ImagePoint32f prev[1] = {{8, 8}}, next[1] = {{8, 8}};
    // Marker values that a refused call must leave as they are.
    int8_t status[1] = {9};
    float err[1] = {7};
    const PyramidState* P = &p.state;
    struct {
        const PyramidState *a, *b;
        const ImagePoint32f* pr;
        ImagePoint32f* nx;
        int8_t* s;
        float* e;
        int32_t n, win, lev, iter;
        float thr;
        OptFlowPyrLKState* st;
        StatusCode want;
    } cases[] = {
        {nullptr, P, prev, next, status, err, 1, 5, 1, 5, 0.1f, st, StatusNullPointer},
        {P, P, prev, next, status, err, 1, 5, 1, 5, 0.1f, nullptr, StatusNullPointer},
        {P, P, nullptr, next, status, err, 1, 5, 1, 5, 0.1f, st, StatusNullPointer},
        {P, P, prev, next, nullptr, err, 1, 5, 1, 5, 0.1f, st, StatusNullPointer},
        {P, P, prev, next, status, err, 0, 5, 1, 5, 0.1f, st, StatusBadSize},
        {P, P, prev, next, status, err, 1, 0, 1, 5, 0.1f, st, StatusBadSize},
        {P, P, prev, next, status, err, 1, 7, 1, 5, 0.1f, st, StatusBadSize},  // not the state's window
        {P, P, prev, next, status, err, 1, 5, -1, 5, 0.1f, st, StatusBadArgument},
        {P, P, prev, next, status, err, 1, 5, 1, 0, 0.1f, st, StatusBadArgument},
        {P, P, prev, next, status, err, 1, 5, 1, 5, -0.1f, st, StatusBadArgument},
        // A level the pyramid does not have.
        {P, P, prev, next, status, err, 1, 5, 2, 5, 0.1f, st, StatusBadArgument},
    };
    // Each row differs in one argument from a call that would succeed, so the status can be put
    // down to that argument alone.
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto& c = cases[i];
        EXPECT_EQ(zyliOpticalFlowPyrLK_32f_C1R(c.a, c.b, c.pr, c.nx, c.s, c.e, c.n, c.win, c.lev, c.iter, c.thr, c.st),
                  c.want)
            << i;
        EXPECT_EQ(status[0], 9) << i;
        EXPECT_EQ(err[0], 7.0f) << i;
    }
    // A NaN threshold passes the checks.
    EXPECT_EQ(zyliOpticalFlowPyrLK_32f_C1R(P, P, prev, next, status, err, 1, 5, 1, 5, NAN, st), StatusOk);
}

}  // namespace
