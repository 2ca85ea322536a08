// Nearest-neighbour resize: every destination pixel copies the source pixel
// under its centre, trunc((i + 0.5) src / dst - 1e-10) on each axis (a centre
// on a boundary takes the lower pixel), bit for bit for every type and
// channel count, whole images and tiles, in the 32-bit and the _L forms,
// guards around the destination.
#include "image/resize_kit.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace rz;

int under(int i, int src, int dst)
{
    return int(double(i + 0.5) * src / dst - 1e-10);
}

// Runs the destination in tiles of the given cuts (one tile when the cuts
// are {0, w} and {0, h}), through the 32-bit forms or the _L forms (whose
// object comes from the _L Init).
template <class T>
void run(Spec& sp, const Source<T>& src, GuardedImage<T>& dst, int c, const std::vector<int>& xs,
         const std::vector<int>& ys, bool large)
{
    for (size_t a = 0; a + 1 < ys.size(); ++a)
        for (size_t b = 0; b + 1 < xs.size(); ++b)
            ASSERT_EQ(runNearestTile(src, dst, {xs[b], ys[a]}, {xs[b + 1] - xs[b], ys[a + 1] - ys[a]}, sp, c, large),
                      StatusOk);
}

template <class T>
void check()
{
    std::mt19937 gen(4);
    const RoiSize sizes[][2] = {{{13, 9}, {29, 31}}, {{40, 37}, {17, 11}}, {{64, 8}, {32, 4}}, {{7, 7}, {7, 7}},
                                {{1, 1}, {19, 3}},   {{97, 5}, {203, 6}},  {{211, 3}, {70, 2}}};
    for (const auto& p : sizes)
        for (int c : {1, 3, 4}) {
            Spec sp, spL;
            build(sp, Kind::Nearest, p[0], p[1]);
            buildL(spL, Kind::Nearest, p[0], p[1], typeCode<T>());
            const Source<T> src = randomSource<T>(p[0].width, p[0].height, c, 0, gen, 100.0);
            const std::string what = std::string(zyltest::typeName<T>()) + " C" + std::to_string(c) + " " +
                                     zyltest::sizeName(p[0]) + "->" + zyltest::sizeName(p[1]);
            for (int pass = 0; pass < 4; ++pass) {
                const bool tiled = pass & 1, large = pass >= 2;
                GuardedImage<T> dst(p[1].width, p[1].height, c);
                const auto before = dst.snapshot();
                std::vector<int> xs{0, p[1].width}, ys{0, p[1].height};
                if (tiled) {
                    xs = {0};
                    ys = {0};
                    while (xs.back() < p[1].width)
                        xs.push_back(std::min(p[1].width, xs.back() + 1 + int(gen() % 11)));
                    while (ys.back() < p[1].height)
                        ys.push_back(std::min(p[1].height, ys.back() + 1 + int(gen() % 5)));
                }
                run(large ? spL : sp, src, dst, c, xs, ys, large);
                dst.expectOnlyRegion(before, 0, what);
                for (int y = 0; y < p[1].height; ++y)
                    for (int x = 0; x < p[1].width; ++x)
                        for (int ch = 0; ch < c; ++ch) {
                            const T want = src.at(under(x, p[0].width, p[1].width),
                                                  under(y, p[0].height, p[1].height), ch);
                            // Bit patterns: a NaN or negative zero must be copied as it is.
                            ASSERT_EQ(std::memcmp(&dst.at(x, y, ch), &want, sizeof(T)), 0)
                                << what << (tiled ? " tiled" : "") << (large ? " _L" : "") << " at (" << x << ", "
                                << y << ")";
                        }
            }
            // An _L tile more than 2^32 pixels wide and high: clipped to the destination, warned.
            GuardedImage<T> big(p[1].width, p[1].height, c);
            const auto before = big.snapshot();
            const RoiSizeL over{(int64_t(1) << 32) + p[1].width, (int64_t(1) << 32) + p[1].height};
            std::vector<uint8_t> buf = workBufferL(spL.get(), over, c);
            EXPECT_EQ(nearestL<T>(c)(src.first(), src.stepBytes(), big.ptr(), big.step(), {0, 0}, over, spL.get(),
                                     buf.data()),
                      StatusWarnSizeReduced)
                << what;
            big.expectOnlyRegion(before, 0, what + " oversized");
            for (int y = 0; y < p[1].height; ++y)
                for (int x = 0; x < p[1].width; ++x)
                    ASSERT_EQ(std::memcmp(&big.at(x, y),
                                          src.first() + under(y, p[0].height, p[1].height) * src.stride() +
                                              int64_t(under(x, p[0].width, p[1].width)) * c,
                                          sizeof(T) * c),
                              0)
                        << what << " oversized at (" << x << ", " << y << ")";
        }
}

TEST(ResizeNearest, CopiesThePixelUnderTheCentre)
{
    check<uint8_t>();
    check<uint16_t>();
    check<int16_t>();
    check<float>();
}

} // namespace
