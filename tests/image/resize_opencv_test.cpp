// Nearest, linear and cubic resizes with a replicated border against
// cv::resize (single-threaded), whose pixel centres and edge rule are ours:
// source coordinate (j + 0.5) * src / dst - 0.5, taps beyond an edge read the
// edge pixel, cubic with B = 0 and C = 0.75. Where the two differ:
// - 8-bit linear and cubic: its weights have 11 fraction bits, ours 14 (or
//   floats for cubic), so results may differ by a unit or two;
// - float (samples in -1 .. 1): it takes the fractions from the source
//   coordinate rounded to float, which loses up to an ulp of the coordinate
//   (6e-6 at 90 pixels) on the fraction, times a step of up to 2;
// - nearest: a centre that falls exactly on a pixel edge goes to the pixel
//   below it here and to the one above it there, so those pixels are skipped.
// Lanczos is not compared: its lobe count (two, three) is not one it has.
#ifdef ZYL_HAVE_OPENCV

#include "image/resize_kit.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace rz;

struct SizePair {
    RoiSize src, dst;
};
const SizePair kSizes[] = {{{37, 29}, {83, 61}}, {{90, 64}, {41, 23}}, {{64, 48}, {32, 24}},
                           {{23, 71}, {50, 17}}, {{120, 9}, {120, 27}}};

template <class T>
cv::Mat wrap(const Source<T>& s)
{
    return cv::Mat(s.h, s.w, CV_MAKETYPE(cv::DataType<T>::depth, s.c), const_cast<T*>(s.first()),
                   size_t(s.stepBytes()));
}

template <class T>
void compare(Kind k, int c, double bound)
{
    cv::setNumThreads(1);
    std::mt19937 gen(21);
    for (const SizePair& p : kSizes) {
        Spec sp;
        build(sp, k, p.src, p.dst, std::is_same_v<T, uint8_t> ? 1 : 13, 0.0f, 0.75f);
        const Source<T> src = randomSource<T>(p.src.width, p.src.height, c, 3, gen);
        GuardedImage<T> dst(p.dst.width, p.dst.height, c);
        if (k == Kind::Nearest) {
            std::vector<uint8_t> buf = workBuffer(sp.get(), p.dst, c);
            ASSERT_EQ(nearest<T>(c)(src.first(), int32_t(src.stepBytes()), dst.ptr(), dst.step(), RoiPoint{0, 0},
                                    p.dst, sp.get(), buf.data()),
                      StatusOk);
        } else {
            ASSERT_EQ(runTile(compute<T>(k, c), src, dst, RoiPoint{0, 0}, p.dst, 1, sp, c), StatusOk);
        }
        cv::Mat want;
        const int interp = k == Kind::Nearest ? cv::INTER_NEAREST_EXACT
                           : k == Kind::Linear ? cv::INTER_LINEAR
                                               : cv::INTER_CUBIC;
        cv::resize(wrap(src), want, cv::Size(p.dst.width, p.dst.height), 0, 0, interp);
        // A nearest centre on a pixel edge along either axis.
        const auto tie = [](int i, int s, int d) { return ((2 * i + 1) * int64_t(s)) % (2 * d) == 0; };
        double worst = 0;
        for (int y = 0; y < p.dst.height; ++y)
            for (int x = 0; x < p.dst.width; ++x) {
                if (k == Kind::Nearest &&
                    (tie(x, p.src.width, p.dst.width) || tie(y, p.src.height, p.dst.height)))
                    continue;
                for (int ch = 0; ch < c; ++ch) {
                    const double a = double(dst.at(x, y, ch)), b = double(want.ptr<T>(y)[x * c + ch]);
                    worst = std::max(worst, std::fabs(a - b));
                }
            }
        EXPECT_LE(worst, bound) << kindName(k) << " C" << c << " " << zyltest::sizeName(p.src) << "->"
                                << zyltest::sizeName(p.dst);
    }
}

TEST(ResizeOpenCV, NearestIsTheSamePixel)
{
    for (int c : {1, 3, 4})
        compare<uint8_t>(Kind::Nearest, c, 0);
    compare<float>(Kind::Nearest, 1, 0);
}

TEST(ResizeOpenCV, LinearWithinTheWeightRounding)
{
    for (int c : {1, 3, 4})
        compare<uint8_t>(Kind::Linear, c, 1);
    compare<float>(Kind::Linear, 1, 2e-5);
}

TEST(ResizeOpenCV, CubicWithinTheWeightRounding)
{
    for (int c : {1, 3, 4})
        compare<uint8_t>(Kind::Cubic, c, 1);
    compare<float>(Kind::Cubic, 1, 3e-5);
}

} // namespace

#endif
