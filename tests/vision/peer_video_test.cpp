// The motion-history update against OpenCV's (contrib optflow module) where
// the rules agree: a non-zero silhouette stamps the timestamp, history
// below timestamp - duration is cleared, the rest kept. The peer takes 8u
// silhouettes only; the 16u and 32f forms get silhouettes with the same
// non-zero pattern. Runs a stream of frames so that stamped, kept and
// cleared values feed the next call; results must agree bit for bit.
#if defined(ZYL_HAVE_OPENCV_OPTFLOW)

#include "vision/vision_kit.h"

#include <cmath>
#include <limits>

#include <opencv2/core.hpp>
#include <opencv2/optflow/motempl.hpp>

using namespace zyltest;

namespace {

template <class T>
cv::Mat wrapC1(GuardedImage<T>& g, int type)
{
    return cv::Mat(g.height(), g.width(), type, g.ptr(), size_t(g.step()));
}

TEST(OpenCvMotionHistory, StreamAgreesBitForBit)
{
    cv::setNumThreads(1);
    // Timestamps and durations: a zero duration, one where the limit is
    // rounded, a duration longer than the timestamp (nothing cleared
    // except negative history), and a large timestamp.
    struct Step {
        float ts, dur;
    };
    const Step steps[] = {{1.0f, 0.5f}, {1.5f, 0.0f}, {2.3f, 0.7f},     {1000.1f, 0.3f},
                          {1000.4f, 0.3f}, {3.0f, 50.0f}, {1e7f, 1.5f}, {1e7f + 2.0f, 1.0f}};
    const RoiSize sizes[] = {{1, 1}, {15, 3}, {16, 2}, {17, 4}, {33, 5}, {1031, 3}};
    std::uniform_int_distribution<int> d(0, 9);
    for (RoiSize roi : sizes) {
        GuardedImage<uint8_t> s8(roi.width, roi.height, 1, 1);
        GuardedImage<uint16_t> s16(roi.width, roi.height, 1, 2);
        GuardedImage<float> s32(roi.width, roi.height, 1, 4);
        GuardedImage<float> peer(roi.width, roi.height, 1, 4);
        GuardedImage<float> h8(roi.width, roi.height, 1, 4), h16(roi.width, roi.height, 1, 4),
            h32(roi.width, roi.height, 1, 4);
        // Start from history around the first limit, some of it later than
        // any timestamp, some negative.
        const float start[6] = {0.0f, 0.5f, std::nextafter(0.5f, 0.0f), 0.75f, 1e9f, -3.0f};
        peer.fill([&](int, int, int) { return start[d(rng()) % 6]; });
        h8.fill([&](int x, int y, int) { return peer.at(x, y); });
        h16.fill([&](int x, int y, int) { return peer.at(x, y); });
        h32.fill([&](int x, int y, int) { return peer.at(x, y); });
        const auto snap8 = h8.snapshot(), snap16 = h16.snapshot(), snap32 = h32.snapshot();
        cv::Mat cs = wrapC1(s8, CV_8UC1), ch = wrapC1(peer, CV_32FC1);
        for (const Step& st : steps) {
            // A sparse silhouette; the 32f form sees -0.0 as no motion and a
            // denormal as motion.
            s8.fill([&](int, int, int) { return uint8_t(d(rng()) < 3 ? 1 + d(rng()) * 25 : 0); });
            s16.fill([&](int x, int y, int) { return uint16_t(s8.at(x, y) ? 256 * s8.at(x, y) + 1 : 0); });
            s32.fill([&](int x, int y, int) {
                const uint8_t v = s8.at(x, y);
                return v == 0 ? (x & 1 ? -0.0f : 0.0f) : v == 1 ? 1e-40f : float(v) - 100.0f;
            });
            // Plant history exactly at the limit and just below it.
            const float limit = st.ts - st.dur;
            for (int y = 0; y < roi.height; ++y)
                for (int x = 0; x < roi.width; ++x)
                    if (d(rng()) == 0) {
                        const float v = d(rng()) < 5 ? limit : std::nextafter(limit, -1e30f);
                        peer.at(x, y) = h8.at(x, y) = h16.at(x, y) = h32.at(x, y) = v;
                    }
            cv::motempl::updateMotionHistory(cs, ch, st.ts, st.dur);
            ASSERT_EQ(zyliUpdateMotionHistory_8u32f_C1IR(s8.ptr(), s8.step(), h8.ptr(), h8.step(), roi, st.ts, st.dur),
                      StatusOk);
            ASSERT_EQ(
                zyliUpdateMotionHistory_16u32f_C1IR(s16.ptr(), s16.step(), h16.ptr(), h16.step(), roi, st.ts, st.dur),
                StatusOk);
            ASSERT_EQ(
                zyliUpdateMotionHistory_32f_C1IR(s32.ptr(), s32.step(), h32.ptr(), h32.step(), roi, st.ts, st.dur),
                StatusOk);
            const std::string what = sizeName(roi) + " ts " + std::to_string(st.ts) + " dur " + std::to_string(st.dur);
            for (int y = 0; y < roi.height; ++y)
                for (int x = 0; x < roi.width; ++x) {
                    const uint32_t want = std::bit_cast<uint32_t>(peer.at(x, y));
                    ASSERT_EQ(std::bit_cast<uint32_t>(h8.at(x, y)), want) << "8u32f " << what << " at " << x << "," << y;
                    ASSERT_EQ(std::bit_cast<uint32_t>(h16.at(x, y)), want) << "16u32f " << what << " at " << x << "," << y;
                    ASSERT_EQ(std::bit_cast<uint32_t>(h32.at(x, y)), want) << "32f " << what << " at " << x << "," << y;
                }
        }
        h8.expectOnlyRegion(snap8, 0, "8u32f");
        h16.expectOnlyRegion(snap16, 0, "16u32f");
        h32.expectOnlyRegion(snap32, 0, "32f");
    }
}

}  // namespace

#endif
