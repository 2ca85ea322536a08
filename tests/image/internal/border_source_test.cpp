// The border source as the neighbourhood operations use it: every rule
// (mirror-edge too, which no copy export uses) with every combination of
// in-memory sides, whole rows and column ranges, rows read in place, against
// a plain reference of the widened region and, for the mirror that repeats
// its edge pixel, against OpenCV's BORDER_REFLECT.
#include "image/border/source.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

using namespace zyltest;

namespace {

const BorderRule kRules[] = {BorderRule::Replicate, BorderRule::Mirror, BorderRule::MirrorEdge, BorderRule::Const,
                             BorderRule::Wrap};

// Position i of n pixels by the rule, written from its definition.
int64_t refIndex(BorderRule r, int64_t i, int64_t n)
{
    if (i >= 0 && i < n)
        return i;
    // Brings negative positions into 0..p-1, which % alone would leave negative.
    const auto mod = [](int64_t a, int64_t p) { return ((a % p) + p) % p; };
    switch (r) {
    case BorderRule::Replicate:
        return i < 0 ? 0 : n - 1;
    case BorderRule::Wrap:
        return mod(i, n);
    case BorderRule::Mirror: {
        // The period 2n - 2 would be zero for a single pixel, and the modulo would divide by it.
        if (n == 1)
            return 0;
        // The edge pixel is not repeated, so the period is 2n - 2. For n = 4, position -2 becomes
        // 4 modulo 6 and folds back to 6 - 4 = 2.
        const int64_t m = mod(i, 2 * n - 2);
        return m < n ? m : 2 * n - 2 - m;
    }
    case BorderRule::MirrorEdge: {
        // Here the edge appears twice, which makes the period 2n. For n = 4, position -1 becomes 7
        // and folds to 0, and position 4 folds to 3.
        const int64_t m = mod(i, 2 * n);
        return m < n ? m : 2 * n - 1 - m;
    }
    default:
        return -1;
    }
}

TEST(BorderSource, IndexRules)
{
    // Row a b c d (n = 4) from position -7 to 10.
    struct Row {
        BorderRule r;
        const char* want;
    } rows[] = {
        {BorderRule::Replicate, "aaaaaaaabcdddddddd"},
        {BorderRule::Mirror, "babcdcbabcdcbabcdc"},
        {BorderRule::MirrorEdge, "bcddcbaabcddcbaabc"},
        {BorderRule::Wrap, "bcdabcdabcdabcdabc"},
    };
    for (const Row& row : rows) {
        std::string got;
        // Eighteen positions are joined into one string, so the character at index 7 is position
        // 0.
        for (int64_t i = -7; i <= 10; ++i)
            got += char('a' + ownBorderIndex(row.r, i, 4));
        EXPECT_EQ(got, row.want) << int(row.r);
    }
    for (const BorderRule r : kRules)
        for (int64_t n : {1, 2, 3, 7})
            for (int64_t i = -40; i < 40; ++i)
                ASSERT_EQ(ownBorderIndex(r, i, n), refIndex(r, i, n)) << int(r) << " " << i << " " << n;
    // Close to the lowest 64-bit value, so the index arithmetic must not overflow on the way. The
    // period is 8, the remainder is 2, and position 2 is expected.
    EXPECT_EQ(ownBorderIndex(BorderRule::Mirror, INT64_MIN + 2, 5), refIndex(BorderRule::Mirror, INT64_MIN + 2, 5));
}

// A region inside an image that holds real pixels in all its margins; the
// source sees the margins the flags name and builds the others.
template <int E, Layout L>
void checkSource(int w, int h, BorderMargins m, BorderRule rule, unsigned flags)
{
    using T = std::conditional_t<E == 1, uint8_t, std::conditional_t<E == 2, uint16_t, uint32_t>>;
    // Where a layout stores more channels than it computes, the surplus is alpha, which a built
    // row has to leave alone.
    constexpr int elems = kStored<L>, computed = kComputed<L>;
    constexpr int64_t px = int64_t(E) * elems;
    const int W = int(m.left + w + m.right), H = int(m.top + h + m.bottom);
    GuardedImage<T> img(W, H, elems, 3);
    for (int y = 0; y < H; ++y)
        for (int64_t b = 0; b < W * px; ++b)
            reinterpret_cast<uint8_t*>(img.ptr())[y * int64_t(img.step()) + b] = uint8_t(rng()());
    const auto before = img.snapshot();
    // The first pixel of the region, past the top and left margins. Coordinates below are relative
    // to it, so margin pixels have negative x or y.
    uint8_t* origin = reinterpret_cast<uint8_t*>(img.ptr()) + m.top * img.step() + m.left * px;
    uint8_t value[16];
    for (auto& v : value)
        v = uint8_t(rng()());
    const BorderSource<E, L> src(origin, img.step(), {w, h}, m, rule, flags, value);
    ASSERT_EQ(src.width(), W);

    // The widened region.
    const int64_t x0 = flags & kBorderInMemLeft ? -m.left : 0, x1 = w + (flags & kBorderInMemRight ? m.right : 0);
    const int64_t y0 = flags & kBorderInMemTop ? -m.top : 0, y1 = h + (flags & kBorderInMemBottom ? m.bottom : 0);
    const auto want = [&](int64_t x, int64_t y) -> const uint8_t* { // pixel bytes, null for the constant
        const int64_t sx = x0 + refIndex(rule, x - x0, x1 - x0), sy = y0 + refIndex(rule, y - y0, y1 - y0);
        // For the constant rule refIndex returns -1, which puts the position one before the
        // widened start; this is how the constant is recognised.
        if (sx < x0 || sy < y0)
            return nullptr;
        return origin + sy * img.step() + sx * px;
    };
    const std::string what = std::to_string(E) + "x" + std::to_string(elems) + " rule " +
                             std::to_string(int(rule)) + " flags " + std::to_string(flags) + " " + std::to_string(w) +
                             "x" + std::to_string(h) + " margins " + std::to_string(m.top) + "," +
                             std::to_string(m.bottom) + "," + std::to_string(m.left) + "," + std::to_string(m.right);
    std::vector<uint8_t> buf(size_t(W * px) + 64);
    for (int64_t y = -m.top; y < h + m.bottom; ++y) {
        // Refilled for every row so that bytes the source leaves unwritten can still be
        // recognised.
        for (auto& b : buf)
            b = 0xC3;
        const uint8_t* row = src.row(y, buf.data());
        // With both horizontal sides covered, every rule but the constant maps even an outside row
        // to a complete row in memory. Under the constant rule this holds only for rows inside the
        // widened region, hence the second condition.
        const bool whole = x0 == -m.left && x1 == w + m.right && rule != BorderRule::Const;
        const bool inRows = y >= y0 && y < y1;
        if (whole || (x0 == -m.left && x1 == w + m.right && inRows)) {
            EXPECT_NE(row, buf.data()) << what << ": row " << y << " lies in memory";
        }
        for (int64_t x = -m.left; x < w + m.right; ++x) {
            const uint8_t* p = want(x, y);
            const uint8_t* got = row + (x + m.left) * px;
            for (int c = 0; c < computed; ++c)
                for (int b = 0; b < E; ++b) {
                    const uint8_t wv = p ? p[c * E + b] : value[c * E + b];
                    ASSERT_EQ(got[c * E + b], wv) << what << ": (" << x << ", " << y << ") channel " << c;
                }
            // Only a built row can show whether alpha was written; a row read in place carries the
            // image's own alpha.
            if (row == buf.data()) {
                for (int c = computed; c < elems; ++c)
                    for (int b = 0; b < E; ++b)
                        ASSERT_EQ(got[c * E + b], 0xC3) << what << ": alpha written at (" << x << ", " << y << ")";
            }
        }
        ASSERT_EQ(buf[size_t(W * px)], 0xC3) << what << ": wrote past the row";
        // A column range of the row, as the band builders ask for.
        const int64_t a = -m.left + int64_t(rng()() % uint64_t(W)), b = a + int64_t(rng()() % uint64_t(w + m.right - a + 1));
        // Sized for exactly the requested columns plus one guard byte. The range can be empty when
        // b equals a, and then only the guard remains.
        std::vector<uint8_t> part(size_t((b - a) * px) + 1, 0x5A);
        // Unlike row(), this must fill the given buffer even when the row lies in memory. Column a
        // goes to the first byte.
        src.build(y, part.data(), a, b);
        for (int64_t x = a; x < b; ++x) {
            const uint8_t* p = want(x, y);
            for (int c = 0; c < computed; ++c)
                for (int k = 0; k < E; ++k)
                    ASSERT_EQ(part[size_t((x - a) * px + c * E + k)], p ? p[c * E + k] : value[c * E + k])
                        << what << ": columns " << a << ".." << b << " at " << x;
        }
        ASSERT_EQ(part.back(), 0x5A) << what;
    }
    EXPECT_TRUE(img.snapshot() == before) << what << ": the source was written";
}

template <int E, Layout L>
void checkAllRules()
{
    // Margins are given as top, bottom, left, right. Some are wider than the region, such as 7
    // beside a width of 3, so the periodic rules have to fold more than once, and the single pixel
    // covers the zero-period mirror.
    const struct {
        int w, h;
        BorderMargins m;
    } cases[] = {
        {1, 1, {2, 3, 4, 5}}, {5, 4, {1, 1, 1, 1}}, {5, 4, {0, 2, 3, 0}}, {3, 2, {5, 4, 7, 6}},
        {40, 3, {2, 2, 33, 35}}, {2, 6, {4, 0, 0, 4}}, {9, 9, {9, 8, 9, 8}},
    };
    // The flags step through all sixteen combinations of the four in-memory sides.
    for (const BorderRule r : kRules)
        for (unsigned flags = 0; flags <= 0xF0; flags += 0x10)
            for (const auto& c : cases)
                checkSource<E, L>(c.w, c.h, c.m, r, flags);
}

} // namespace

TEST(BorderSource, EveryRuleAndInMemorySide)
{
    checkAllRules<1, Layout::C1>();
    checkAllRules<1, Layout::C3>();
    checkAllRules<1, Layout::AC4>();
    checkAllRules<2, Layout::C1>();
    checkAllRules<2, Layout::C4>();
    checkAllRules<4, Layout::C1>();
    checkAllRules<4, Layout::C3>();
    checkAllRules<4, Layout::AC4>();
}

#ifdef ZYL_HAVE_OPENCV
// Mirror repeating the edge pixel is BORDER_REFLECT, margins of any width.
TEST(BorderSource, MirrorEdgeAgreesWithOpenCV)
{
    cv::setNumThreads(1);
    // Each list is width, height, top, bottom, left, right. The left margin of 40 beside 17
    // columns exceeds the full mirror period of 34.
    for (const auto& g : std::vector<std::vector<int>>{{1, 1, 2, 3, 4, 5}, {5, 3, 2, 2, 9, 11}, {17, 4, 8, 9, 40, 3}})
        for (const int ch : {1, 3, 4}) {
            const int w = g[0], h = g[1], top = g[2], bottom = g[3], left = g[4], right = g[5];
            cv::Mat s(h, w, CV_8UC(ch));
            cv::randu(s, 0, 256);
            cv::Mat want;
            cv::copyMakeBorder(s, want, top, bottom, left, right, cv::BORDER_REFLECT);
            std::vector<uint8_t> buf(size_t(want.cols * ch));
            for (int y = -top; y < h + bottom; ++y) {
                const BorderMargins m{top, bottom, left, right};
                const uint8_t* row;
                // The source object ends with the statement, so the returned pointer has to refer
                // to buf or to the image, never to the object itself.
                if (ch == 1)
                    row = BorderSource<1, Layout::C1>(s.data, int64_t(s.step), {w, h}, m, BorderRule::MirrorEdge)
                              .row(y, buf.data());
                else if (ch == 3)
                    row = BorderSource<1, Layout::C3>(s.data, int64_t(s.step), {w, h}, m, BorderRule::MirrorEdge)
                              .row(y, buf.data());
                else
                    row = BorderSource<1, Layout::C4>(s.data, int64_t(s.step), {w, h}, m, BorderRule::MirrorEdge)
                              .row(y, buf.data());
                // OpenCV's result includes the margins, so region row y is its row y + top.
                ASSERT_EQ(std::memcmp(row, want.ptr(y + top), buf.size()), 0) << ch << " channels, row " << y;
            }
        }
}
#endif
