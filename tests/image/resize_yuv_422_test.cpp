// Tiled 4:2:2 resize (pairs Y0 U Y1 V): sizing and offsets, the argument
// checks, and nearest and linear results against plain per-plane references
// in which luma is mapped per pixel and chroma per pair with the same ratio,
// whole images against tilings, and reads kept inside tight source rows.
#include "zylimage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

struct Obj {
    std::vector<uint8_t> mem;
    ResizeYUV422Spec* spec() { return reinterpret_cast<ResizeYUV422Spec*>(mem.data() + 3); } // misaligned on purpose
};

Obj makeObj(RoiSize src, RoiSize dst, int interp)
{
    int32_t specSize = 0, initSize = 0;
    const StatusCode st = zyliResizeYUV422GetSize(src, dst, interp, 0, &specSize, &initSize);
    EXPECT_TRUE(st == StatusOk || st == StatusWarnSizeReduced) << st;
    Obj o;
    o.mem.assign(size_t(specSize) + 3, 0xCD);
    const StatusCode is = interp == 1 ? zyliResizeYUV422NearestInit(src, dst, o.spec()) : zyliResizeYUV422LinearInit(src, dst, o.spec());
    EXPECT_EQ(is, ((src.width | dst.width) & 1) ? StatusWarnSizeReduced : StatusOk);
    return o;
}

// A source image of W x H pixels with rows of exactly 2W bytes, so that any
// read past a row's end at the last row leaves the allocation.
std::vector<uint8_t> randomImage(int W, int H, unsigned seed)
{
    std::mt19937 g(seed);
    std::vector<uint8_t> v(size_t(2) * W * H);
    for (auto& b : v)
        b = uint8_t(g());
    return v;
}

// Plain references on the planes: luma pixel p of row r at byte 2p, chroma
// pair q at 4q + 1 (U) and 4q + 3 (V). Odd widths: the last whole pair.
struct Planes {
    const uint8_t* p;
    int W, H;
    int Y(int r, int x) const { return p[size_t(r) * 2 * W + 2 * std::clamp(x, 0, W - 1)]; }
    int C(int r, int q, int c) const { return p[size_t(r) * 2 * W + 4 * std::clamp(q, 0, W / 2 - 1) + 1 + 2 * c]; }
};

std::vector<uint8_t> refNearest(const Planes& s, int dW, int dH)
{
    std::vector<uint8_t> d(size_t(2) * dW * dH, 0);
    const double r = double(s.W) / dW, q = double(s.H) * (1.0 / dH);
    auto nn = [](double ratio, int i) { return int(std::fma(ratio, i + 0.5, -1e-10)); };
    for (int i = 0; i < dH; ++i) {
        const int sy = nn(q, i);
        for (int k = 0; k < dW / 2; ++k) {
            uint8_t* o = &d[size_t(i) * 2 * dW + 4 * k];
            o[0] = uint8_t(s.Y(sy, nn(r, 2 * k)));
            o[2] = uint8_t(s.Y(sy, nn(r, 2 * k + 1)));
            o[1] = uint8_t(s.C(sy, nn(r, k), 0));
            o[3] = uint8_t(s.C(sy, nn(r, k), 1));
        }
    }
    return d;
}

// Bilinear with edge replication: centre mapping c = (i + 0.5)·ratio − 0.5
// on each axis, chroma in pair units; the final rounding in `mode`.
std::vector<uint8_t> refLinear(const Planes& s, int dW, int dH, int mode = FE_TONEAREST)
{
    std::vector<uint8_t> d(size_t(2) * dW * dH, 0);
    const double r = double(s.W) / dW;
    auto lerp = [](float a, float b, float f) { return std::fmaf(f, b - a, a); };
    auto sat = [mode](float v) {
        std::fesetround(mode);
        const long q = std::lrintf(std::clamp(v, 0.0f, 255.0f));
        std::fesetround(FE_TONEAREST);
        return uint8_t(q);
    };
    for (int i = 0; i < dH; ++i) {
        const double cy = std::fma(double(s.H) * (i + 0.5), 1.0 / dH, -0.5);
        const int y0 = int(std::floor(cy));
        const float fy = float(cy - std::floor(cy));
        const int ra = std::clamp(y0, 0, s.H - 1), rb = std::clamp(y0 + 1, 0, s.H - 1);
        auto at = [&](auto get, int j) {
            const double cx = std::fma(j + 0.5, r, -0.5);
            const int x0 = int(std::floor(cx));
            const float fx = float(cx - std::floor(cx));
            return sat(lerp(lerp(float(get(ra, x0)), float(get(ra, x0 + 1)), fx), lerp(float(get(rb, x0)), float(get(rb, x0 + 1)), fx), fy));
        };
        for (int k = 0; k < dW / 2; ++k) {
            uint8_t* o = &d[size_t(i) * 2 * dW + 4 * k];
            o[0] = at([&](int rr, int x) { return s.Y(rr, x); }, 2 * k);
            o[2] = at([&](int rr, int x) { return s.Y(rr, x); }, 2 * k + 1);
            o[1] = at([&](int rr, int q) { return s.C(rr, q, 0); }, k);
            o[3] = at([&](int rr, int q) { return s.C(rr, q, 1); }, k);
        }
    }
    return d;
}

int32_t bufSize(ResizeYUV422Spec* spec, RoiSize tile)
{
    int32_t n = 0;
    const StatusCode st = zyliResizeYUV422GetBufSize(spec, tile, &n);
    EXPECT_TRUE(st == StatusOk || st == StatusWarnSizeReduced);
    return n;
}

// Resizes with tiles of tw x th (even tw), each with its own source pointer
// at the reported offset, into a destination of rows of 2·dW bytes; the
// compute calls run in rounding mode `mode`.
std::vector<uint8_t> runTiled(int interp, const std::vector<uint8_t>& src, RoiSize s, RoiSize d, int tw, int th, BorderKind border = 1, int mode = FE_TONEAREST)
{
    Obj o = makeObj(s, d, interp);
    std::vector<uint8_t> dst(size_t(2) * d.width * d.height, 0x5A);
    std::vector<uint8_t> buf(size_t(bufSize(o.spec(), {tw, th})));
    for (int y = 0; y < d.height; y += th)
        for (int x = 0; x < d.width; x += tw) {
            ImagePoint so{};
            EXPECT_EQ(zyliResizeYUV422GetSrcOffset(o.spec(), {x, y}, &so), StatusOk);
            const uint8_t* ps = src.data() + size_t(so.y) * 2 * s.width + 2 * so.x;
            uint8_t* pd = dst.data() + size_t(y) * 2 * d.width + 2 * x;
            const RoiSize t{tw, th};
            std::fesetround(mode);
            const StatusCode st = interp == 1 ? zyliResizeYUV422Nearest_8u_C2R(ps, 2 * s.width, pd, 2 * d.width, {x, y}, t, o.spec(), buf.data())
                                              : zyliResizeYUV422Linear_8u_C2R(ps, 2 * s.width, pd, 2 * d.width, {x, y}, t, border, nullptr, o.spec(), buf.data());
            std::fesetround(FE_TONEAREST);
            const bool reduced = (tw & 1) || tw > d.width || th > d.height;
            EXPECT_EQ(st, reduced ? StatusWarnSizeReduced : StatusOk);
        }
    return dst;
}

int maxDiff(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int dW, std::string* where)
{
    int m = 0;
    for (size_t n = 0; n < a.size(); ++n) {
        // An odd destination width's last column is not written.
        if ((dW & 1) && (n % (2 * dW)) >= size_t(2 * dW - 2))
            continue;
        const int e = std::abs(int(a[n]) - int(b[n]));
        if (e > m) {
            m = e;
            *where = "row " + std::to_string(n / (2 * dW)) + " byte " + std::to_string(n % (2 * dW));
        }
    }
    return m;
}

struct Case {
    RoiSize src, dst;
};
// Enlargements and reductions, 2x in both directions, odd source and
// destination widths, sources below six pairs.
const Case kCases[] = {
    {{16, 8}, {32, 16}}, {{40, 30}, {16, 11}}, {{64, 10}, {30, 20}}, {{9, 7}, {20, 9}}, {{13, 6}, {7, 3}},
    {{4, 2}, {8, 4}},    {{5, 3}, {11, 5}},    {{32, 32}, {32, 32}}, {{6, 4}, {4, 4}},  {{100, 3}, {38, 7}},
};

TEST(ResizeYUV422, Sizing)
{
    int32_t s = 0, i = 0;
    EXPECT_EQ(zyliResizeYUV422GetSize({100, 100}, {64, 48}, 1, 0, &s, &i), StatusOk);
    EXPECT_EQ(s, 896);
    EXPECT_EQ(i, 64);
    EXPECT_EQ(zyliResizeYUV422GetSize({100, 100}, {64, 48}, 2, 0, &s, &i), StatusOk);
    EXPECT_EQ(s, 1536);
    EXPECT_EQ(zyliResizeYUV422GetSize({100, 100}, {640, 480}, 1, 0, &s, &i), StatusOk);
    EXPECT_EQ(s, 6016);
    EXPECT_EQ(zyliResizeYUV422GetSize({100, 100}, {640, 480}, 2, 0, &s, &i), StatusOk);
    EXPECT_EQ(s, 11776);

    const struct {
        RoiSize src, dst;
        int interp;
        uint32_t aa;
        StatusCode want;
    } rows[] = {
        {{8, 8}, {8, 8}, 4, 0, StatusBadInterpolation},  {{8, 8}, {8, 8}, 17, 0, StatusBadInterpolation},
        {{8, 8}, {8, 8}, 6, 0, StatusBadMode},           {{8, 8}, {8, 8}, 8, 0, StatusBadMode},
        {{8, 8}, {8, 8}, 16, 0, StatusBadMode},          {{8, 8}, {8, 8}, 0, 0, StatusBadMode},
        {{8, 8}, {8, 8}, 2, 1, StatusBadMode},           {{8, 8}, {8, 8}, 1, 1, StatusWarnAntialiasIgnored},
        {{9, 8}, {8, 8}, 1, 1, StatusWarnSizeReduced},   {{3, 8}, {8, 8}, 2, 0, StatusBadSize},
        {{8, 1}, {8, 8}, 2, 0, StatusBadSize},           {{3, 1}, {8, 8}, 1, 0, StatusWarnSizeReduced},
        {{8, 0}, {8, 8}, 1, 0, StatusWarnNoOperation},   {{8, -1}, {8, 8}, 1, 0, StatusBadSize},
        {{8, 8}, {1, 8}, 1, 0, StatusBadSize},
    };
    for (const auto& r : rows)
        EXPECT_EQ(zyliResizeYUV422GetSize(r.src, r.dst, r.interp, r.aa, &s, &i), r.want) << r.interp << " " << r.src.width << "x" << r.src.height;
    EXPECT_EQ(zyliResizeYUV422GetSize({8, 8}, {8, 8}, 1, 0, nullptr, &i), StatusNullPointer);

    Obj n = makeObj({100, 100}, {64, 48}, 1), l = makeObj({100, 100}, {64, 48}, 2);
    EXPECT_EQ(bufSize(n.spec(), {64, 48}), 704);
    EXPECT_EQ(bufSize(l.spec(), {64, 48}), 2112);
    EXPECT_EQ(zyliResizeYUV422GetBufSize(l.spec(), {80, 48}, &s), StatusWarnSizeReduced);
    EXPECT_EQ(zyliResizeYUV422GetBufSize(l.spec(), {0, 48}, &s), StatusWarnNoOperation);
    EXPECT_EQ(zyliResizeYUV422GetBufSize(l.spec(), {1, 48}, &s), StatusBadSize);

    ResizeBorderSize b{9, 9, 9, 9};
    EXPECT_EQ(zyliResizeYUV422GetBorderSize(l.spec(), &b), StatusOk);
    EXPECT_EQ((std::vector<int>{b.left, b.top, b.right, b.bottom}), (std::vector<int>{2, 1, 2, 1}));
    EXPECT_EQ(zyliResizeYUV422GetBorderSize(n.spec(), &b), StatusOk);
    EXPECT_EQ((std::vector<int>{b.left, b.top, b.right, b.bottom}), (std::vector<int>{0, 0, 0, 0}));
}

TEST(ResizeYUV422, SourceOffsetsAndRegions)
{
    Obj o = makeObj({640, 480}, {480, 360}, 2);
    ImagePoint p{};
    EXPECT_EQ(zyliResizeYUV422GetSrcOffset(o.spec(), {30, 3}, &p), StatusOk);
    EXPECT_EQ(p.x, 40);
    EXPECT_EQ(p.y, 4);
    EXPECT_EQ(zyliResizeYUV422GetSrcOffset(o.spec(), {3, 0}, &p), -227);
    EXPECT_EQ(zyliResizeYUV422GetSrcOffset(o.spec(), {480, 0}, &p), StatusOutOfRange);
    EXPECT_EQ(zyliResizeYUV422GetSrcOffset(o.spec(), {0, -1}, &p), StatusOutOfRange);

    // A tile's region holds the source positions of its first and last pixel.
    RoiSize rs{};
    EXPECT_EQ(zyliResizeYUV422GetSrcRoi(o.spec(), {30, 3}, {20, 10}, &p, &rs), StatusOk);
    EXPECT_EQ(p.x, 40);
    const int lastCol = int(std::floor(std::fma(49 + 0.5, 640.0 / 480, -0.5)));
    const int lastRow = int(std::floor(std::fma(480.0 * (12 + 0.5), 1.0 / 360, -0.5)));
    EXPECT_EQ(rs.width, ((lastCol + 2) & ~1) - 40);
    EXPECT_EQ(rs.height, lastRow - p.y + 1);
    // Clipped at the right edge without a warning; wider than the image warns.
    EXPECT_EQ(zyliResizeYUV422GetSrcRoi(o.spec(), {470, 0}, {20, 10}, &p, &rs), StatusOk);
    EXPECT_EQ(zyliResizeYUV422GetSrcRoi(o.spec(), {0, 0}, {482, 10}, &p, &rs), StatusWarnSizeReduced);
    EXPECT_EQ(zyliResizeYUV422GetSrcRoi(o.spec(), {0, 0}, {1, 10}, &p, &rs), StatusBadSize);
}

TEST(ResizeYUV422, ComputeChecks)
{
    Obj l = makeObj({16, 8}, {8, 4}, 2);
    Obj n = makeObj({16, 8}, {8, 4}, 1);
    std::vector<uint8_t> src(2 * 16 * 8, 7), dst(2 * 8 * 4, 0x5A), buf(4096);
    const auto before = dst;
    auto lin = [&](ImagePoint off, RoiSize t, BorderKind b, ResizeYUV422Spec* sp, const uint8_t* ps = nullptr) {
        return zyliResizeYUV422Linear_8u_C2R(ps ? ps : src.data(), 32, dst.data(), 16, off, t, b, nullptr, sp, buf.data());
    };
    auto nea = [&](ImagePoint off, RoiSize t, ResizeYUV422Spec* sp) { return zyliResizeYUV422Nearest_8u_C2R(src.data(), 32, dst.data(), 16, off, t, sp, buf.data()); };
    std::vector<uint8_t> junk(256, 0);
    auto* bad = reinterpret_cast<ResizeYUV422Spec*>(junk.data());

    EXPECT_EQ(lin({0, 0}, {0, 4}, 1, nullptr), StatusWarnNoOperation);
    EXPECT_EQ(nea({0, 0}, {8, 0}, nullptr), StatusWarnNoOperation);
    EXPECT_EQ(lin({0, 0}, {1, 4}, 1, nullptr), StatusBadSize);
    EXPECT_EQ(lin({0, 0}, {8, 4}, 1, nullptr), StatusNullPointer);
    EXPECT_EQ(lin({0, 0}, {8, 4}, 1, bad), StatusBadContext);
    EXPECT_EQ(nea({0, 0}, {8, 4}, bad), StatusBadContext);
    EXPECT_EQ(lin({8, 0}, {8, 4}, 1, l.spec()), StatusOutOfRange);
    EXPECT_EQ(nea({0, 4}, {8, 4}, n.spec()), StatusOutOfRange);
    EXPECT_EQ(lin({1, 0}, {2, 4}, 1, l.spec()), -227);
    EXPECT_EQ(nea({3, 0}, {2, 4}, n.spec()), -227);
    for (BorderKind b : {0xF1, 0x11, 0, 6, 256, -255})
        EXPECT_EQ(lin({0, 0}, {8, 4}, b, l.spec()), StatusBadBorderType) << b;
    EXPECT_EQ(dst, before);
    EXPECT_EQ(lin({0, 0}, {8, 4}, 1, l.spec()), StatusOk);
    EXPECT_EQ(nea({0, 0}, {8, 4}, n.spec()), StatusOk);
}

TEST(ResizeYUV422, NearestMatchesPlanesAndTiles)
{
    unsigned seed = 1;
    for (const Case& c : kCases) {
        const auto src = randomImage(c.src.width, c.src.height, seed++);
        const Planes pl{src.data(), c.src.width, c.src.height};
        const auto want = refNearest(pl, c.dst.width, c.dst.height);
        std::string where;
        const std::string what = std::to_string(c.src.width) + "x" + std::to_string(c.src.height) + " to " + std::to_string(c.dst.width) + "x" + std::to_string(c.dst.height);
        EXPECT_EQ(maxDiff(runTiled(1, src, c.src, c.dst, c.dst.width, c.dst.height), want, c.dst.width, &where), 0) << what << " " << where;
        EXPECT_EQ(maxDiff(runTiled(1, src, c.src, c.dst, 4, 3), want, c.dst.width, &where), 0) << what << " tiled " << where;
    }
    // 6 columns to 4 take luma pixels 0, 2, 3, 5 and chroma pairs 0, 2.
    std::vector<uint8_t> src(12);
    for (int n = 0; n < 12; ++n)
        src[n] = uint8_t(n);
    const auto d = runTiled(1, src, {6, 1}, {4, 1}, 4, 1);
    EXPECT_EQ(d, (std::vector<uint8_t>{0, 1, 4, 3, 6, 9, 10, 11}));
}

TEST(ResizeYUV422, LinearMatchesPlanes)
{
    unsigned seed = 100;
    for (const Case& c : kCases) {
        const auto src = randomImage(c.src.width, c.src.height, seed++);
        const Planes pl{src.data(), c.src.width, c.src.height};
        const auto want = refLinear(pl, c.dst.width, c.dst.height);
        const std::string what = std::to_string(c.src.width) + "x" + std::to_string(c.src.height) + " to " + std::to_string(c.dst.width) + "x" + std::to_string(c.dst.height);
        std::string where;
        // The replicated strips sum in another order than the reference.
        const auto whole = runTiled(2, src, c.src, c.dst, c.dst.width, c.dst.height);
        EXPECT_LE(maxDiff(whole, want, c.dst.width, &where), 1) << what << " " << where;
        // Strips belong to destination positions, not to the tiling.
        if (!((c.src.width | c.dst.width) & 1))
            EXPECT_EQ(maxDiff(runTiled(2, src, c.src, c.dst, 4, 3), whole, c.dst.width, &where), 0) << what << " tiled " << where;
        else
            EXPECT_LE(maxDiff(runTiled(2, src, c.src, c.dst, 4, 3), want, c.dst.width, &where), 1) << what << " tiled " << where;
    }
}

TEST(ResizeYUV422, LinearBorderInMemory)
{
    // The source inside a frame of 2 pixels and 1 row replicated from its
    // edges: the in-memory border gives the replicated reference exactly.
    const int W = 12, H = 6, FW = W + 4, FH = H + 2;
    const auto core = randomImage(W, H, 7);
    const Planes pl{core.data(), W, H};
    std::vector<uint8_t> framed(size_t(2) * FW * FH);
    for (int r = 0; r < FH; ++r)
        for (int p = 0; p < FW; ++p) {
            const int rr = std::clamp(r - 1, 0, H - 1), pp = p - 2;
            uint8_t* o = &framed[size_t(r) * 2 * FW + 2 * p];
            o[0] = uint8_t(pl.Y(rr, pp));
            // The frame's pairs repeat the edge pairs.
            const int q = pp < 0 ? 0 : (pp >= W ? W / 2 - 1 : pp / 2);
            o[1] = uint8_t(pl.C(rr, q, (p & 1) ? 1 : 0));
        }
    const RoiSize d{30, 14};
    Obj o = makeObj({W, H}, d, 2);
    std::vector<uint8_t> dst(size_t(2) * d.width * d.height), buf(size_t(bufSize(o.spec(), d)));
    const uint8_t* origin = framed.data() + size_t(2) * FW * 1 + 2 * 2;
    EXPECT_EQ(zyliResizeYUV422Linear_8u_C2R(origin, 2 * FW, dst.data(), 2 * d.width, {0, 0}, d, 0xF0, nullptr, o.spec(), buf.data()), StatusOk);
    std::string where;
    EXPECT_EQ(maxDiff(dst, refLinear(pl, d.width, d.height), d.width, &where), 0) << where;
}

TEST(ResizeYUV422, HalvingCoversEverySum)
{
    // A halving averages 2x2 samples: give the outputs every pair of row
    // sums (0..510 on top, 0..510 below), luma through pixels and chroma
    // through pairs, and compare with the float reference in the default
    // rounding mode and in an upward one. Tiles of 18 x 5 cut the rows at
    // vector tails; a whole-image call uses the long rows.
    const int dW = 1022, dH = 256, W = 2 * dW, H = 2 * dH;
    std::vector<uint8_t> src(size_t(2) * W * H);
    auto put = [](uint8_t* top, uint8_t* bot, int stride, int n) {
        const int t = n % 511, b = (n / 511) % 511;
        top[0] = uint8_t(t / 2), top[stride] = uint8_t(t - t / 2);
        bot[0] = uint8_t(b / 2), bot[stride] = uint8_t(b - b / 2);
    };
    for (int i = 0; i < dH; ++i) {
        uint8_t* a = &src[size_t(2 * i) * 2 * W];
        uint8_t* b = a + 2 * W;
        for (int j = 0; j < dW; ++j)
            put(a + 4 * j, b + 4 * j, 2, i * dW + j);
        for (int k = 0; k < dW / 2; ++k) {
            put(a + 8 * k + 1, b + 8 * k + 1, 4, i * (dW / 2) + k);
            put(a + 8 * k + 3, b + 8 * k + 3, 4, i * (dW / 2) + k + dH * (dW / 2));
        }
    }
    const Planes pl{src.data(), W, H};
    std::string where;
    for (int mode : {FE_TONEAREST, FE_UPWARD}) {
        const auto want = refLinear(pl, dW, dH, mode);
        const auto whole = runTiled(2, src, {W, H}, {dW, dH}, dW, dH, 1, mode);
        const auto tiled = runTiled(2, src, {W, H}, {dW, dH}, 18, 5, 0xF0, mode);
        EXPECT_EQ(maxDiff(whole, want, dW, &where), 0) << mode << " " << where;
        EXPECT_EQ(maxDiff(tiled, want, dW, &where), 0) << mode << " tiled " << where;
    }
}

TEST(ResizeYUV422, WholeSampleRatiosMatchExactly)
{
    // Odd ratios put every position on a sample (all fractions 0) and leave
    // no replicated strip: the results are the reference's, whole and tiled,
    // with odd widths and single rows among them. 21 rows to 7 land a hair
    // below the samples (the reciprocal of 7 rounds down) and take the
    // float road.
    const struct {
        RoiSize src, dst;
    } cases[] = {{{60, 21}, {20, 7}}, {{33, 9}, {11, 3}}, {{6, 3}, {2, 1}}, {{50, 10}, {10, 2}}, {{1926, 6}, {642, 2}}};
    unsigned seed = 300;
    for (const auto& c : cases) {
        const auto src = randomImage(c.src.width, c.src.height, seed++);
        const auto want = refLinear(Planes{src.data(), c.src.width, c.src.height}, c.dst.width, c.dst.height);
        std::string where;
        EXPECT_EQ(maxDiff(runTiled(2, src, c.src, c.dst, c.dst.width, c.dst.height), want, c.dst.width, &where), 0) << c.src.width << " " << where;
        EXPECT_EQ(maxDiff(runTiled(2, src, c.src, c.dst, 4, 3), want, c.dst.width, &where), 0) << c.src.width << " tiled " << where;
    }
}

TEST(ResizeYUV422, OddWidthsAndConstants)
{
    // Odd destination width: the last column keeps its contents.
    const auto src = randomImage(8, 4, 3);
    for (int interp : {1, 2}) {
        const auto d = runTiled(interp, src, {8, 4}, {5, 4}, 6, 4);
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(d[size_t(r) * 10 + 8], 0x5A) << interp;
            EXPECT_EQ(d[size_t(r) * 10 + 9], 0x5A) << interp;
        }
    }
    // A constant source stays constant, strips included.
    std::vector<uint8_t> flat(2 * 10 * 5);
    for (size_t n = 0; n < flat.size(); ++n)
        flat[n] = (n & 1) ? 200 : 17;
    const auto d = runTiled(2, flat, {10, 5}, {26, 12}, 26, 12);
    for (size_t n = 0; n < d.size(); ++n)
        ASSERT_EQ(d[n], (n & 1) ? 200 : 17) << n;
}

} // namespace
