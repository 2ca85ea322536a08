// The column movers of the 2-D transforms against plain element copies:
// every row count about the two-row steps (odd counts leave a single row at
// either end), both directions, the scatter alone, the gather alone and
// both in one pass, images of different steps, the bytes beside the block
// untouched.
#include "image/transform/spec2d.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

struct Img {
    int64_t n, cols, step;  // step in elements
    std::vector<Zyl32fc> px;
    Img(int64_t rows, int64_t c, float base) : n(rows), cols(c), step(c + 3), px(size_t(rows * (c + 3)))
    {
        for (size_t i = 0; i < px.size(); ++i)
            px[i] = Zyl32fc{base + float(i), -base - float(i)};
    }
    Zyl32fc* at(int64_t y, int64_t x) { return px.data() + y * step + x; }
};

bool same(const std::vector<Zyl32fc>& a, const std::vector<Zyl32fc>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Zyl32fc)) == 0;
}

TEST(ImageTransformMovers, MoveMatchesElementCopies)
{
    for (int64_t n : {1, 2, 3, 4, 5, 6, 7, 8, 17, 64}) {
        for (bool backward : {false, true}) {
            for (int parts = 1; parts <= 3; ++parts) {
                const bool doOut = parts & 1, doIn = parts & 2;
                Img out(n, 11, 1000), in(n, 13, 5000);
                std::vector<Zyl32fc> buf(size_t(8 * n)), wantBuf;
                for (size_t i = 0; i < buf.size(); ++i)
                    buf[i] = Zyl32fc{float(i) + 0.5f, float(i) - 0.25f};
                Img wantOut = out;
                wantBuf = buf;
                // Out reads the buffer before In overwrites it.
                for (int64_t y = 0; y < n; ++y)
                    for (int j = 0; j < 8; ++j) {
                        if (doOut)
                            *wantOut.at(y, 2 + j) = buf[size_t(j * n + y)];
                        if (doIn)
                            wantBuf[size_t(j * n + y)] = *in.at(y, 4 + j);
                    }
                const Img inBefore = in;
                owniMoveCols8_32fc(doOut ? out.at(0, 2) : nullptr, out.step * 8, doIn ? in.at(0, 4) : nullptr,
                                   in.step * 8, buf.data(), n, backward);
                EXPECT_TRUE(same(out.px, wantOut.px)) << n << " " << backward << " " << parts;
                EXPECT_TRUE(same(buf, wantBuf)) << n << " " << backward << " " << parts;
                EXPECT_TRUE(same(in.px, inBefore.px)) << n << " " << backward << " " << parts;
            }
        }
    }
}

// The published pair: gather then scatter returns the image unchanged, and
// the gather puts column j in vector j.
TEST(ImageTransformMovers, GatherScatterRoundTrip)
{
    for (int64_t n : {2, 3, 9, 32}) {
        Img img(n, 10, 7);
        std::vector<Zyl32fc> buf(size_t(8 * n));
        owniGatherCols8_32fc(img.at(0, 1), img.step * 8, buf.data(), n);
        for (int64_t y = 0; y < n; ++y)
            for (int j = 0; j < 8; ++j)
                ASSERT_EQ(std::memcmp(&buf[size_t(j * n + y)], img.at(y, 1 + j), 8), 0) << n;
        for (auto& z : buf)
            z = Zyl32fc{-z.re, z.im * 2};
        Img before = img;
        owniScatterCols8_32fc(img.at(0, 1), img.step * 8, buf.data(), n);
        for (int64_t y = 0; y < n; ++y)
            for (int64_t x = 0; x < img.step; ++x) {
                const Zyl32fc a = *img.at(y, x), b = *before.at(y, x);
                if (x >= 1 && x < 9) {
                    EXPECT_EQ(a.re, -b.re);
                    EXPECT_EQ(a.im, b.im * 2);
                } else {
                    EXPECT_EQ(std::memcmp(&a, &b, 8), 0);
                }
            }
    }
}

}  // namespace
