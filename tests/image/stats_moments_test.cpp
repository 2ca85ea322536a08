// Moments: the nine computations against direct long-double sums (exact for
// 8u and 16u), alpha never read, the state's life (Init, channel count,
// failures leave it as it was), the queries against the definitions
// (shifted, central, normalised, Hu) and against OpenCV's cv::moments and
// cv::HuMoments, and the argument checks in their order.
#include "zylimage.h"

#include "image/stats_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

using namespace zyltest;

namespace {

// The state sits one byte into the buffer, with a 0xEE guard byte on each side: 400 bytes at
// indexes 1 to 400, guards at 0 and 401. p() recomputes the address on each call, so the pointer
// stays right if the vector's storage moves.
struct State {
    std::vector<uint8_t> mem;
    MomentState* p() { return reinterpret_cast<MomentState*>(mem.data() + 1); } // deliberately unaligned
    // The reported size fixes the buffer, so the query has to come before Init. Expectations do
    // not stop a constructor, so a failure here is recorded and the test carries on.
    State()
    {
        int32_t n = 0;
        EXPECT_EQ(zyliMomentGetStateSize_64f(7, &n), StatusOk);
        EXPECT_EQ(n, 400);
        mem.assign(size_t(n) + 2, 0xEE);
        EXPECT_EQ(zyliMomentInit_64f(p(), 3), StatusOk);
    }
};

template <class T>
using MomFn = std::function<StatusCode(const T*, int32_t, RoiSize, MomentState*)>;

// elems counts the values a pixel takes in memory and sizes the image; channels counts the ones
// with moments to query. They differ for AC4, with 4 and 3.
template <class T>
struct MomCall {
    const char* name;
    int elems, channels;
    MomFn<T> f;
};

template <class T>
std::vector<MomCall<T>> momCalls()
{
    // Any type other than the two integer ones falls through to the float list, so a new pixel
    // type needs its own branch.
    if constexpr (std::is_same_v<T, uint8_t>)
        return {{"8u_C1R", 1, 1, zyliMoments64f_8u_C1R}, {"8u_C3R", 3, 3, zyliMoments64f_8u_C3R}, {"8u_AC4R", 4, 3, zyliMoments64f_8u_AC4R}};
    else if constexpr (std::is_same_v<T, uint16_t>)
        return {{"16u_C1R", 1, 1, zyliMoments64f_16u_C1R}, {"16u_C3R", 3, 3, zyliMoments64f_16u_C3R}, {"16u_AC4R", 4, 3, zyliMoments64f_16u_AC4R}};
    else
        return {{"32f_C1R", 1, 1, zyliMoments64f_32f_C1R}, {"32f_C3R", 3, 3, zyliMoments64f_32f_C3R}, {"32f_AC4R", 4, 3, zyliMoments64f_32f_AC4R}};
}

// Sum over the region of (x + x0)^p (y + y0)^q v in long double.
template <class T>
long double direct(const GuardedImage<T>& g, int c, int p, int q, long double x0 = 0, long double y0 = 0)
{
    // std::pow(0, 0) is 1, so order (0, 0) counts the pixels of column 0 and row 0 too and gives
    // the plain sum.
    long double s = 0;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x)
            s += std::pow(x + x0, (long double)p) * std::pow(y + y0, (long double)q) * (long double)g.at(x, y, c);
    return s;
}

// Every pair (p, q) with p + q up to 3, by rising total order. MatchOpenCv indexes its parallel
// arrays by position in this table, so the order must not change without changing them.
const int kOrders[10][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3}};

template <class T>
void checkSpatial()
{
    // The widths run from one pixel to 100, so both very short rows and longer ones with a
    // remainder are covered.
    for (const auto& call : momCalls<T>())
        for (RoiSize r : std::vector<RoiSize>{{1, 1}, {3, 2}, {9, 5}, {33, 7}, {100, 3}}) {
            GuardedImage<T> g(r.width, r.height, call.elems, 4);
            g.fillRandom(100.0);
            State st;
            ASSERT_EQ(call.f(g.ptr(), g.step(), r, st.p()), StatusOk) << call.name;
            // The byte after the state must survive the computation.
            EXPECT_EQ(st.mem.back(), 0xEE);
            for (int c = 0; c < call.channels; ++c)
                for (auto& o : kOrders) {
                    // The pixels and coordinates of the integer forms give no negative moment, so
                    // -1 cannot pass for a result if the query leaves v unwritten.
                    double v = -1;
                    ASSERT_EQ(zyliGetSpatialMoment_64f(st.p(), o[0], o[1], c, {0, 0}, &v), StatusOk);
                    const long double want = direct(g, c, o[0], o[1]);
                    // Integer moments must match exactly because they fit a double. The largest
                    // possible here is 16u order (3, 0) at 100x3: the cubes of 0 to 99 sum to
                    // 24502500, times 65535 times 3 is about 4.8e12, far below 2^53. Float sums
                    // round, so they get a relative bound.
                    if constexpr (std::is_integral_v<T>)
                        EXPECT_EQ(v, double(want)) << call.name << " " << o[0] << o[1] << " c" << c;
                    else
                        EXPECT_LE(relErr(v, want), 1e-12) << call.name << " " << o[0] << o[1] << " c" << c;
                }
            // Alpha is never read.
            if (call.elems == 4) {
                // Keeps the ten moments of channel 2, the one next to alpha in memory, for
                // comparison after alpha changes.
                std::vector<double> before;
                for (auto& o : kOrders) {
                    double v;
                    zyliGetSpatialMoment_64f(st.p(), o[0], o[1], 2, {0, 0}, &v);
                    before.push_back(v);
                }
                for (int y = 0; y < r.height; ++y)
                    for (int x = 0; x < r.width; ++x)
                        g.at(x, y, 3) = T(7);
                // Computes into the same state again, which replaces the earlier moments without a
                // new Init.
                ASSERT_EQ(call.f(g.ptr(), g.step(), r, st.p()), StatusOk);
                for (int k = 0; k < 10; ++k) {
                    double v;
                    zyliGetSpatialMoment_64f(st.p(), kOrders[k][0], kOrders[k][1], 2, {0, 0}, &v);
                    // The colour values have not changed, so even the float form must repeat its
                    // result exactly.
                    EXPECT_EQ(v, before[size_t(k)]);
                }
            }
        }
}

TEST(ImageMoments, SpatialMomentsOfEveryForm)
{
    checkSpatial<uint8_t>();
    checkSpatial<uint16_t>();
    checkSpatial<float>();
}

// One-channel 8u images small enough that every moment stays below 2^52
// take an integer road of their own, in bands of 100 rows: exact at all 255
// (its largest sums), across band edges, at widths that leave a tail after
// the 16-column strips, and on both sides of the size limit.
TEST(ImageMoments, SmallByteImagesExactAtTheirLimits)
{
    // With 16-column strips, 513 leaves a tail of 1 and 509 a tail of 13, while 8 and 13 are all
    // tail. With 100-row bands, 101 rows spill one row into a second band and 450 make four bands
    // and a half.
    for (RoiSize r : std::vector<RoiSize>{{512, 100}, {513, 100}, {509, 101}, {13, 201}, {40, 450}, {300, 250}, {8, 1}, {1, 1}, {600, 40}})
        for (int full : {1, 0}) {
            // Full images give the largest sums but would hide two swapped pixels, since all are
            // equal; the random run makes positions matter.
            GuardedImage<uint8_t> g(r.width, r.height, 1, 4);
            if (full)
                g.fill([](int, int, int) { return uint8_t(255); });
            else
                g.fillRandom();
            State st;
            ASSERT_EQ(zyliMoments64f_8u_C1R(g.ptr(), g.step(), r, st.p()), StatusOk);
            for (auto& o : kOrders) {
                double v = -1;
                ASSERT_EQ(zyliGetSpatialMoment_64f(st.p(), o[0], o[1], 0, {0, 0}, &v), StatusOk);
                // The comparison can be exact because the sums fit a double. For 512x100 at 255,
                // order (3, 0) is 130816 squared times 255 times 100, about 4.4e14, against 2^52
                // at about 4.5e15.
                EXPECT_EQ(v, double(direct(g, 0, o[0], o[1]))) << r.width << "x" << r.height << " " << o[0] << o[1];
            }
        }
}

TEST(ImageMoments, QueriesFollowTheirDefinitions)
{
    GuardedImage<uint8_t> g(23, 17, 1);
    g.fillRandom();
    State st;
    ASSERT_EQ(zyliMoments64f_8u_C1R(g.ptr(), g.step(), g.roi(), st.p()), StatusOk);
    // The centroid comes from the direct sums, not from the library, so the central references
    // below are independent of the code under test. It needs a nonzero m00.
    const long double m00 = direct(g, 0, 0, 0), xc = direct(g, 0, 1, 0) / m00, yc = direct(g, 0, 0, 1) / m00;
    for (auto& o : kOrders) {
        // Shifted spatial moments with an integer offset are exact here.
        double v = 0;
        // The offset is added to the coordinates, so {-5, 12} weighs a pixel by (x - 5)^p (y +
        // 12)^q.
        ASSERT_EQ(zyliGetSpatialMoment_64f(st.p(), o[0], o[1], 0, {-5, 12}, &v), StatusOk);
        EXPECT_EQ(v, double(direct(g, 0, o[0], o[1], -5, 12))) << o[0] << o[1];
        // A central moment is the spatial moment shifted by minus the centroid, so the same helper
        // serves.
        const long double cen = direct(g, 0, o[0], o[1], -xc, -yc);
        ASSERT_EQ(zyliGetCentralMoment_64f(st.p(), o[0], o[1], 0, &v), StatusOk);
        // First-order central moments vanish by definition and must come back as exactly zero,
        // where the reference would carry a rounding residue. The other orders are allowed an
        // error relative to the raw moment, because cancellation can leave the central one much
        // smaller than the terms it came from.
        if (o[0] + o[1] == 1)
            EXPECT_EQ(v, 0.0);
        else
            EXPECT_LE(std::fabs(v - double(cen)), 1e-9 * double(direct(g, 0, o[0], o[1]))) << o[0] << o[1];
        // The normalising factor is m00 to the power -((p + q) / 2 + 1): -2 for second order, -2.5
        // for third.
        const long double f = std::pow(m00, -(o[0] + o[1] + 2) * 0.5L);
        ASSERT_EQ(zyliGetNormalizedCentralMoment_64f(st.p(), o[0], o[1], 0, &v), StatusOk);
        if (o[0] + o[1] != 1) {
            EXPECT_LE(std::fabs(v - double(cen * f)), 1e-9 * double(direct(g, 0, o[0], o[1]) * f)) << o[0] << o[1];
        }
        // With positive offsets no term is negative, so nothing cancels and a tight relative bound
        // holds.
        ASSERT_EQ(zyliGetNormalizedSpatialMoment_64f(st.p(), o[0], o[1], 0, {2, 3}, &v), StatusOk);
        EXPECT_LE(relErr(v, direct(g, 0, o[0], o[1], 2, 3) * f), 1e-14) << o[0] << o[1];
    }
    // A 2x1 region of ones: normalised central (2, 0) is 0.125.
    const float ones[2] = {1, 1};
    // Here m00 is 2 and the centroid x is 0.5, so the second central moment is 0.25 + 0.25 = 0.5;
    // times 2^-2 that gives 0.125.
    ASSERT_EQ(zyliMoments64f_32f_C1R(ones, 8, {2, 1}, st.p()), StatusOk);
    double v = 0;
    ASSERT_EQ(zyliGetNormalizedCentralMoment_64f(st.p(), 2, 0, 0, &v), StatusOk);
    EXPECT_EQ(v, 0.125);
    ASSERT_EQ(zyliGetNormalizedCentralMoment_64f(st.p(), 0, 0, 0, &v), StatusOk);
    EXPECT_NEAR(v, 1.0, 1e-15);
}

TEST(ImageMoments, StateLifeAndChecks)
{
    // One state runs through the whole test and each block relies on what the block before left in
    // it, so the order of the blocks matters.
    State st;
    double v = 5;
    double hu[8] = {};
    // Init, no moments yet.
    EXPECT_EQ(zyliGetSpatialMoment_64f(st.p(), 0, 0, 0, {0, 0}, &v), StatusUnsupportedParam);
    EXPECT_EQ(zyliGetHuMoments_64f(st.p(), 0, hu), StatusUnsupportedParam);
    uint8_t img[4 * 3 * 2] = {};
    // The values run from 1 to 162, so no byte is zero and m00 cannot vanish.
    for (int i = 0; i < 24; ++i)
        img[i] = uint8_t(i * 7 + 1);
    ASSERT_EQ(zyliMoments64f_8u_C3R(img, 12, {4, 2}, st.p()), StatusOk);
    EXPECT_EQ(zyliGetSpatialMoment_64f(st.p(), 0, 0, 2, {0, 0}, &v), StatusOk);
    EXPECT_EQ(zyliGetSpatialMoment_64f(st.p(), 0, 0, 3, {0, 0}, &v), StatusUnsupportedParam);
    // (2, 2) exceeds a total order of 3. (-1, 1) below has a total of 0, so it shows that a
    // negative order is refused on its own account.
    EXPECT_EQ(zyliGetSpatialMoment_64f(st.p(), 2, 2, 0, {0, 0}, &v), StatusBadSize);
    EXPECT_EQ(zyliGetCentralMoment_64f(st.p(), -1, 1, 0, &v), StatusBadSize);
    EXPECT_EQ(zyliGetSpatialMoment_64f(st.p(), 0, 0, 0, {0, 0}, nullptr), StatusNullPointer);
    // Failed computations leave the state as it was.
    const std::vector<uint8_t> before = st.mem;
    EXPECT_EQ(zyliMoments64f_8u_C1R(nullptr, 12, {4, 2}, st.p()), StatusNullPointer);
    // The step is negative and the width is zero; the step's status wins, so that check comes
    // first.
    EXPECT_EQ(zyliMoments64f_8u_C1R(img, -12, {0, 2}, st.p()), StatusBadStep);
    EXPECT_EQ(zyliMoments64f_8u_C1R(img, 12, {0, 2}, st.p()), StatusBadSize);
    EXPECT_EQ(zyliMoments64f_8u_C3R(img, 11, {4, 2}, st.p()), StatusStepTooSmall);
    // Three pixels of four 16-bit values need 24 bytes, and the step is one short.
    EXPECT_EQ(zyliMoments64f_16u_AC4R(reinterpret_cast<const uint16_t*>(img), 8 * 3 - 1, {3, 1}, st.p()), StatusStepTooSmall);
    // Compares the whole buffer, guard bytes included.
    EXPECT_EQ(st.mem, before);
    // The size is right but Init never ran on it, so both a computation and a query must refuse
    // it.
    std::vector<uint8_t> junk(400, 0);
    EXPECT_EQ(zyliMoments64f_8u_C1R(img, 12, {4, 2}, reinterpret_cast<MomentState*>(junk.data())), StatusBadContext);
    EXPECT_EQ(zyliGetCentralMoment_64f(reinterpret_cast<MomentState*>(junk.data()), 0, 0, 0, &v), StatusBadContext);
    EXPECT_EQ(zyliMoments64f_8u_C3R(img, 12, {4, 2}, st.p()), StatusOk); // step equal to the row is enough
    // A one-channel computation after a three-channel one.
    ASSERT_EQ(zyliMoments64f_8u_C1R(img, 12, {4, 2}, st.p()), StatusOk);
    // Channel 1 had moments after the three-channel call; the count now follows the latest
    // computation.
    EXPECT_EQ(zyliGetSpatialMoment_64f(st.p(), 0, 0, 1, {0, 0}, &v), StatusUnsupportedParam);
    // A 1x1 region: m00 = v, all else 0.
    ASSERT_EQ(zyliMoments64f_8u_C1R(img + 5, 1, {1, 1}, st.p()), StatusOk);
    for (auto& o : kOrders) {
        ASSERT_EQ(zyliGetSpatialMoment_64f(st.p(), o[0], o[1], 0, {0, 0}, &v), StatusOk);
        EXPECT_EQ(v, o[0] + o[1] == 0 ? double(img[5]) : 0.0);
    }
    // An all-zero image: only the spatial query answers.
    const uint8_t zeros[6] = {};
    ASSERT_EQ(zyliMoments64f_8u_C1R(zeros, 3, {3, 2}, st.p()), StatusOk);
    EXPECT_EQ(zyliGetSpatialMoment_64f(st.p(), 1, 1, 0, {4, 4}, &v), StatusOk);
    EXPECT_EQ(v, 0.0);
    // A marker value shows which queries write on failure: the two central ones leave v alone,
    // while the normalised spatial one stores 0 and returns the same status.
    v = 9;
    EXPECT_EQ(zyliGetCentralMoment_64f(st.p(), 2, 0, 0, &v), StatusZeroMoment);
    EXPECT_EQ(v, 9.0);
    EXPECT_EQ(zyliGetNormalizedCentralMoment_64f(st.p(), 2, 0, 0, &v), StatusZeroMoment);
    EXPECT_EQ(v, 9.0);
    EXPECT_EQ(zyliGetNormalizedSpatialMoment_64f(st.p(), 2, 0, 0, {0, 0}, &v), StatusZeroMoment);
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(zyliGetHuMoments_64f(st.p(), 0, hu), StatusZeroMoment);
    // Init on a used state drops the moments.
    ASSERT_EQ(zyliMoments64f_8u_C1R(img, 12, {4, 2}, st.p()), StatusOk);
    ASSERT_EQ(zyliMomentInit_64f(st.p(), 0), StatusOk);
    EXPECT_EQ(zyliGetSpatialMoment_64f(st.p(), 0, 0, 0, {0, 0}, &v), StatusUnsupportedParam);
    EXPECT_EQ(zyliMomentGetStateSize_64f(0, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliMomentInit_64f(nullptr, 0), StatusNullPointer);
}

#ifdef ZYL_HAVE_OPENCV
TEST(ImageMoments, MatchOpenCv)
{
    cv::setNumThreads(1);
    GuardedImage<float> g(61, 45, 1);
    // Whole numbers from 0 to 16, plus a quarter in the columns right of 30: all are exact in
    // float, so both libraries start from identical values.
    g.fill([](int x, int y, int) { return float((x * 3 + y * y) % 17) + 0.25f * float(x > 30); });
    State st;
    ASSERT_EQ(zyliMoments64f_32f_C1R(g.ptr(), g.step(), g.roi(), st.p()), StatusOk);
    // False makes OpenCV weigh by the pixel values instead of treating each nonzero pixel as 1.
    const cv::Moments m = cv::moments(cvView(g), false);
    const double spatial[10] = {m.m00, m.m10, m.m01, m.m20, m.m11, m.m02, m.m30, m.m21, m.m12, m.m03};
    // OpenCV has no fields for central orders 0 and 1, so their known values are filled in: m00
    // and zeros here, 1 and zeros for the normalised set.
    const double central[10] = {m.m00, 0, 0, m.mu20, m.mu11, m.mu02, m.mu30, m.mu21, m.mu12, m.mu03};
    const double ncentral[10] = {1, 0, 0, m.nu20, m.nu11, m.nu02, m.nu30, m.nu21, m.nu12, m.nu03};
    for (int k = 0; k < 10; ++k) {
        double v;
        ASSERT_EQ(zyliGetSpatialMoment_64f(st.p(), kOrders[k][0], kOrders[k][1], 0, {0, 0}, &v), StatusOk);
        EXPECT_LE(relErr(v, spatial[k]), 1e-12) << k;
        ASSERT_EQ(zyliGetCentralMoment_64f(st.p(), kOrders[k][0], kOrders[k][1], 0, &v), StatusOk);
        EXPECT_LE(std::fabs(v - central[k]), 1e-9 * std::fabs(spatial[k])) << k;
        ASSERT_EQ(zyliGetNormalizedCentralMoment_64f(st.p(), kOrders[k][0], kOrders[k][1], 0, &v), StatusOk);
        EXPECT_LE(std::fabs(v - ncentral[k]), 1e-9) << k;
    }
    double hu[7], want[7];
    ASSERT_EQ(zyliGetHuMoments_64f(st.p(), 0, hu), StatusOk);
    cv::HuMoments(m, want);
    // The allowance scales with the square of the first invariant, since the later ones can be too
    // close to zero for a relative bound.
    for (int k = 0; k < 7; ++k)
        EXPECT_LE(std::fabs(hu[k] - want[k]), 1e-9 * std::fabs(want[0]) * std::fabs(want[0])) << k;
}
#endif

} // namespace
