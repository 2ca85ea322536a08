// Linear, cubic and Lanczos resizes against the plain references of
// resize_kit.h: the 8-bit fixed-point paths bit for bit, the float paths
// within a bound of the double-precision sum; any tile grid against the
// whole image, bit for bit; guards around every destination.
#include "image/resize_kit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace rz;

struct SizePair {
    RoiSize src, dst;
};

// Enlargements, reductions, identity and mixed ratios, with sources down to
// the smallest each kind accepts; the exact 2:1 reduction and rows wide
// enough for the vector row and column passes (with their ends on every
// offset of a vector).
const SizePair kSizes[] = {
    {{13, 9}, {29, 31}}, {{40, 37}, {17, 11}}, {{12, 10}, {12, 10}}, {{7, 64}, {50, 5}}, {{6, 6}, {37, 2}},
    {{33, 8}, {1, 19}},  {{78, 10}, {39, 5}},  {{97, 9}, {203, 7}},  {{211, 8}, {67, 6}}, {{61, 7}, {77, 9}},
};

bool sourceFits(Kind k, RoiSize s)
{
    const int m = k == Kind::Linear ? 2 : k == Kind::Lanczos3 ? 6 : 4;
    return s.width >= m && s.height >= m;
}

// Border words each kind accepts in its 32-bit form, with in-memory sides.
std::vector<int> borders(Kind k)
{
    if (k == Kind::Lanczos2 || k == Kind::Lanczos3)
        return {0x01, 0xF0, 0x51, 0xA1};
    if (k == Kind::Linear)
        return {0x01, 0x03, 0x04, 0xF0, 0x53, 0xA1};
    return {0x01, 0x03, 0x04, 0xF0, 0x54, 0xA3, 0x61};
}

// The kind a border word computes with (the 32-bit linear forms read kind 4
// as kind 1).
int effective(Kind k, int border)
{
    return k == Kind::Linear && (border & 0xF) == 4 ? (border & 0xF0) | 1 : border;
}

Geometry geometry(Kind k, SizePair p, int channels, int border)
{
    Geometry g;
    g.kind = k;
    g.srcW = p.src.width;
    g.srcH = p.src.height;
    g.dstW = p.dst.width;
    g.dstH = p.dst.height;
    g.channels = channels;
    g.border = effective(k, border);
    g.init();
    return g;
}

template <class T>
std::string what(Kind k, SizePair p, int c, int border)
{
    return std::string(kindName(k)) + " " + zyltest::typeName<T>() + " C" + std::to_string(c) + " " +
           zyltest::sizeName(p.src) + "->" + zyltest::sizeName(p.dst) + " border " + std::to_string(border);
}

// The whole destination in one call; guards checked.
template <class T>
GuardedImage<T> whole(Kind k, Spec& sp, const Source<T>& src, SizePair p, int c, int border, bool f64 = false)
{
    GuardedImage<T> dst(p.dst.width, p.dst.height, c);
    const auto before = dst.snapshot();
    const StatusCode st = runTile(compute<T>(k, c), src, dst, RoiPoint{0, 0}, p.dst, border, sp, c, f64);
    EXPECT_EQ(st, StatusOk) << what<T>(k, p, c, border);
    dst.expectOnlyRegion(before, 0, what<T>(k, p, c, border));
    return dst;
}

// ---- the 8-bit fixed-point paths, bit for bit ---------------------------------------

TEST(ResizeCompute, FixedPoint8uEqualsTheReference)
{
    std::mt19937 gen(11);
    for (Kind k : {Kind::Linear, Kind::Cubic, Kind::Lanczos2, Kind::Lanczos3})
        for (const SizePair& p : kSizes) {
            if (!sourceFits(k, p.src)) {
                continue;
            }
            Spec sp;
            build(sp, k, p.src, p.dst);
            if (k != Kind::Linear) {
                ASSERT_EQ(zyliResizeSetMode(1, sp.get()), StatusOk);
            }
            for (int c : {1, 3, 4})
                for (int border : borders(k)) {
                    const Source<uint8_t> src = randomSource<uint8_t>(p.src.width, p.src.height, c, 3, gen);
                    const GuardedImage<uint8_t> dst = whole(k, sp, src, p, c, border);
                    const Geometry g = geometry(k, p, c, border);
                    zyltest::expectImage(dst, c, [&](int x, int y, int ch) { return refQ14(g, src, y, x, ch); },
                                         what<uint8_t>(k, p, c, border));
                }
        }
}

// Sharp steps drive the negative lobes past 0 and 255; the saturation and the
// rounding halves must match too.
TEST(ResizeCompute, FixedPoint8uSaturatesAtSteps)
{
    const SizePair p{{9, 8}, {23, 21}};
    for (Kind k : {Kind::Cubic, Kind::Lanczos3}) {
        Spec sp;
        build(sp, k, p.src, p.dst);
        ASSERT_EQ(zyliResizeSetMode(1, sp.get()), StatusOk);
        Source<uint8_t> src{p.src.width, p.src.height, 1, 3, {}};
        src.data.resize(size_t((p.src.height + 6) * src.stride()));
        for (size_t i = 0; i < src.data.size(); ++i)
            src.data[i] = (i / 3) % 2 ? 255 : 0;
        const GuardedImage<uint8_t> dst = whole(k, sp, src, p, 1, 1);
        const Geometry g = geometry(k, p, 1, 1);
        zyltest::expectImage(dst, 1, [&](int x, int y, int ch) { return refQ14(g, src, y, x, ch); }, kindName(k));
    }
}

// The linear rows' vector pass over every row end it can meet: destination
// widths 1-70 at each ratio class its windows branch on (enlargements,
// reductions whose groups fit a window, reductions near and past the window's
// reach), from sources sized exactly, with no margin to read into. Positions
// that fall on a source pixel within 1e-9 are left out: there the reference's
// double position and the table's own land on either side of the pixel.
TEST(ResizeCompute, LinearVectorRowsAtEveryWidthAndRatio)
{
    const auto onPixel = [](double x) { return std::fabs(x - std::round(x)) < 1e-9; };
    std::mt19937 gen(31);
    for (double ratio : {0.45, 0.77, 1.0, 1.5, 2.6, 3.3, 3.9, 4.1, 4.7})
        for (int dw = 1; dw <= 70; ++dw) {
            const int sw = std::max(2, int(dw * ratio + 0.5));
            const SizePair p{{sw, std::max(2, int(3 * ratio + 0.5))}, {dw, 3}};
            Spec sp;
            build(sp, Kind::Linear, p.src, p.dst);
            for (int c : {1, 3, 4}) {
                const Source<uint8_t> src = randomSource<uint8_t>(sw, p.src.height, c, 0, gen);
                const GuardedImage<uint8_t> dst = whole(Kind::Linear, sp, src, p, c, 1);
                const Geometry g = geometry(Kind::Linear, p, c, 1);
                int wrong = 0;
                for (int y = 0; y < p.dst.height; ++y)
                    for (int x = 0; x < dw; ++x)
                        for (int ch = 0; ch < c && wrong < 3; ++ch) {
                            if (onPixel(g.cx.x[size_t(x)]) || onPixel(g.cy.x[size_t(y)]))
                                continue;
                            const int got = dst.at(x, y, ch), want = refQ14(g, src, y, x, ch);
                            if (got != want && ++wrong)
                                ADD_FAILURE() << what<uint8_t>(Kind::Linear, p, c, 1) << " at (" << x << ", " << y
                                              << ") channel " << ch << ": got " << got << ", want " << want;
                        }
            }
        }
}

// The linear blocks over whole wide rows: rows the ring shares (enlargements
// and reductions below two) and reductions by more than two on both axes,
// whose destination rows are made in strips of a row (the strips' seams, the
// planned pixels ending inside a strip and strips of unplanned pixels);
// widths off every vector step. Whole images and a tile grid whose tiles
// start off the strips' seams, against the reference (positions on a pixel
// left out as above).
TEST(ResizeCompute, LinearWideRowsAndStrips)
{
    const auto onPixel = [](double x) { return std::fabs(x - std::round(x)) < 1e-9; };
    const SizePair cases[] = {
        {{703, 9}, {1051, 13}}, // enlargement: planned rows through the ring
        {{997, 12}, {661, 8}},  // 3:2, the ring's shared rows
        {{1499, 40}, {701, 9}}, // more than 2:1, three channels planned, in strips
        {{2011, 37}, {493, 7}}, // about 4:1, unplanned three channels, in strips
        {{643, 29}, {341, 5}},  // near 2:1 in x, strips in y
    };
    std::mt19937 gen(41);
    for (const SizePair& p : cases) {
        Spec sp;
        build(sp, Kind::Linear, p.src, p.dst);
        for (int c : {1, 3, 4}) {
            const Source<uint8_t> src = randomSource<uint8_t>(p.src.width, p.src.height, c, 0, gen);
            const Geometry g = geometry(Kind::Linear, p, c, 1);
            const auto check = [&](const GuardedImage<uint8_t>& dst, const std::string& how) {
                int wrong = 0;
                for (int y = 0; y < p.dst.height; ++y)
                    for (int x = 0; x < p.dst.width; ++x)
                        for (int ch = 0; ch < c && wrong < 3; ++ch) {
                            if (onPixel(g.cx.x[size_t(x)]) || onPixel(g.cy.x[size_t(y)]))
                                continue;
                            const int got = dst.at(x, y, ch), want = refQ14(g, src, y, x, ch);
                            if (got != want && ++wrong)
                                ADD_FAILURE() << what<uint8_t>(Kind::Linear, p, c, 1) << how << " at (" << x << ", "
                                              << y << ") channel " << ch << ": got " << got << ", want " << want;
                        }
            };
            check(whole(Kind::Linear, sp, src, p, c, 1), "");
            GuardedImage<uint8_t> tiled(p.dst.width, p.dst.height, c);
            for (int y = 0; y < p.dst.height; y += 3)
                for (int x = 0; x < p.dst.width; x += 237) {
                    const RoiSize t{std::min(237, p.dst.width - x), std::min(3, p.dst.height - y)};
                    EXPECT_EQ(runTile(compute<uint8_t>(Kind::Linear, c), src, tiled, RoiPoint{x, y}, t, 1, sp, c),
                              StatusOk);
                }
            check(tiled, " in tiles");
        }
    }
}

// ---- float paths within a bound ----------------------------------------------------

// Integer results round their sum once: within half a unit of the exact sum,
// plus what single precision loses on it. Float results: within a few units
// of the last place of the sum of the magnitudes.
template <class T>
void expectNear(const GuardedImage<T>& got, const Geometry& g, const Source<T>& src, const std::string& what)
{
    int reported = 0;
    for (int y = 0; y < g.dstH; ++y)
        for (int x = 0; x < g.dstW; ++x)
            for (int c = 0; c < g.channels; ++c) {
                const double want = refReal(g, src, y, x, c);
                double bound;
                double v = double(got.at(x, y, c));
                if constexpr (std::is_floating_point_v<T>) {
                    bound = (std::is_same_v<T, float> ? 4e-6 : 1e-14) * 8.0;
                } else {
                    const double lo = double(std::numeric_limits<T>::min()), hi = double(std::numeric_limits<T>::max());
                    // 36 products and sums, each within 2^-24 of its value.
                    bound = 0.5 + 5e-6 * std::max(std::fabs(lo), hi);
                    v = std::clamp(v, lo, hi);
                    const double w = std::clamp(want, lo, hi);
                    if (std::fabs(v - w) > bound && reported++ < 5)
                        ADD_FAILURE() << what << " at (" << x << ", " << y << ") channel " << c << ": got " << v
                                      << ", exact " << want;
                    continue;
                }
                if (!(std::fabs(v - want) <= bound) && reported++ < 5)
                    ADD_FAILURE() << what << " at (" << x << ", " << y << ") channel " << c << ": got " << v
                                  << ", exact " << want;
            }
}

template <class T>
void floatPaths(std::vector<Kind> kinds, double range)
{
    std::mt19937 gen(23);
    for (Kind k : kinds)
        for (const SizePair& p : kSizes) {
            if (!sourceFits(k, p.src)) {
                continue;
            }
            Spec sp;
            const bool f64 = std::is_same_v<T, double>;
            build(sp, k, p.src, p.dst, f64 ? 19 : std::is_same_v<T, uint8_t> ? 1 : 13);
            if (std::is_same_v<T, uint8_t> && k == Kind::Linear) {
                ASSERT_EQ(zyliResizeSetMode(2, sp.get()), StatusOk);
            }
            for (int c : {1, 3, 4})
                for (int border : borders(k)) {
                    const Source<T> src = randomSource<T>(p.src.width, p.src.height, c, 3, gen, range);
                    const GuardedImage<T> dst = whole(k, sp, src, p, c, border, f64);
                    expectNear(dst, geometry(k, p, c, border), src, what<T>(k, p, c, border));
                }
        }
}

const std::vector<Kind> kFir = {Kind::Cubic, Kind::Lanczos2, Kind::Lanczos3};

// The exact 2:1 reduction of 32f images bit for bit against the linear
// arithmetic (every fraction is 0.5): u = fma(t, b - a, a) along each row,
// then fma(t, l - u, u) between the rows; widths off the vector step, edge
// values (zeros of both signs, large and tiny magnitudes) among random ones.
TEST(ResizeCompute, LinearHalf32fEqualsTheFormula)
{
    std::mt19937 gen(43);
    const float edge[] = {0.0f, -0.0f, 1e30f, -1e30f, 1e-38f, 3.0f, -7.5f};
    for (int dw : {1, 7, 8, 9, 16, 23, 61})
        for (int c : {1, 3, 4}) {
            const SizePair p{{2 * dw, 6}, {dw, 3}};
            Spec sp;
            build(sp, Kind::Linear, p.src, p.dst, 13);
            Source<float> src = randomSource<float>(p.src.width, p.src.height, c, 0, gen, 1.0);
            for (float& v : src.data)
                if (gen() % 5 == 0)
                    v = edge[gen() % 7];
            const GuardedImage<float> dst = whole(Kind::Linear, sp, src, p, c, 1);
            const float t = 0.5f;
            zyltest::expectImage(
                dst, c,
                [&](int x, int y, int ch) {
                    const auto px = [&](int xx, int yy) { return src.at(xx, yy, ch); };
                    const float u = std::fma(t, px(2 * x + 1, 2 * y) - px(2 * x, 2 * y), px(2 * x, 2 * y));
                    const float l = std::fma(t, px(2 * x + 1, 2 * y + 1) - px(2 * x, 2 * y + 1), px(2 * x, 2 * y + 1));
                    return std::fma(t, l - u, u);
                },
                what<float>(Kind::Linear, p, c, 1));
        }
}

TEST(ResizeCompute, Float32fWithinBound)
{
    floatPaths<float>({Kind::Linear, Kind::Cubic, Kind::Lanczos2, Kind::Lanczos3}, 1.0);
}

TEST(ResizeCompute, Float64fWithinBound)
{
    floatPaths<double>({Kind::Linear}, 1.0);
}

TEST(ResizeCompute, Float16uAnd16sWithinBound)
{
    floatPaths<uint16_t>({Kind::Linear, Kind::Cubic, Kind::Lanczos3}, 0);
    floatPaths<int16_t>({Kind::Linear, Kind::Cubic, Kind::Lanczos2}, 0);
}

TEST(ResizeCompute, Float8uWithinBound)
{
    floatPaths<uint8_t>({Kind::Linear, Kind::Cubic, Kind::Lanczos2, Kind::Lanczos3}, 0);
}

// ---- tiles -----------------------------------------------------------------------

// Cuts the destination at the given columns and rows and computes each tile
// with its own source pointer and work buffer.
template <class T>
void expectTilesEqualWhole(Kind k, Spec& sp, const Source<T>& src, SizePair p, int c, int border,
                           const std::vector<int>& xs, const std::vector<int>& ys, bool f64)
{
    const GuardedImage<T> ref = whole(k, sp, src, p, c, border, f64);
    GuardedImage<T> dst(p.dst.width, p.dst.height, c);
    for (size_t a = 0; a + 1 < ys.size(); ++a)
        for (size_t b = 0; b + 1 < xs.size(); ++b) {
            const RoiPoint off{xs[b], ys[a]};
            const RoiSize tile{xs[b + 1] - xs[b], ys[a + 1] - ys[a]};
            ASSERT_EQ(runTile(compute<T>(k, c), src, dst, off, tile, border, sp, c, f64), StatusOk);
        }
    zyltest::expectImage(dst, c, [&](int x, int y, int ch) { return ref.at(x, y, ch); },
                         what<T>(k, p, c, border) + " tiles");
}

// Random cuts, plus one-pixel tiles along the first rows and columns (the
// tiles that start inside a frame).
std::vector<int> cuts(int n, std::mt19937& g, bool fine)
{
    std::vector<int> v{0};
    while (v.back() < n)
        v.push_back(std::min(n, v.back() + (fine && v.back() < 4 ? 1 : 1 + int(g() % 9))));
    return v;
}

template <class T>
void tiles(std::vector<Kind> kinds, bool q14)
{
    std::mt19937 gen(5);
    const SizePair sizes[] = {{{9, 7}, {41, 38}}, {{40, 37}, {17, 23}}, {{70, 12}, {35, 6}}, {{45, 9}, {103, 11}}};
    for (Kind k : kinds)
        for (const SizePair& p : sizes) {
            if (!sourceFits(k, p.src)) {
                continue;
            }
            Spec sp;
            const bool f64 = std::is_same_v<T, double>;
            build(sp, k, p.src, p.dst, f64 ? 19 : std::is_same_v<T, uint8_t> ? 1 : 13);
            if (std::is_same_v<T, uint8_t> && (k == Kind::Linear) != q14) {
                ASSERT_EQ(zyliResizeSetMode(q14 ? 1 : 2, sp.get()), StatusOk);
            }
            for (int c : {1, 3})
                for (int border : borders(k)) {
                    const Source<T> src = randomSource<T>(p.src.width, p.src.height, c, 3, gen, 100.0);
                    for (bool fine : {false, true})
                        expectTilesEqualWhole<T>(k, sp, src, p, c, border, cuts(p.dst.width, gen, fine),
                                                 cuts(p.dst.height, gen, fine), f64);
                }
        }
}

TEST(ResizeCompute, TilesEqualWholeImage)
{
    const std::vector<Kind> all = {Kind::Linear, Kind::Cubic, Kind::Lanczos2, Kind::Lanczos3};
    tiles<uint8_t>(all, true);
    tiles<uint8_t>(all, false);
    tiles<uint16_t>({Kind::Linear, Kind::Cubic, Kind::Lanczos3}, false);
    tiles<int16_t>({Kind::Lanczos2}, false);
    tiles<float>(all, false);
    tiles<double>({Kind::Linear}, false);
}

// A tile that reaches past the destination is clipped; warned only when the
// tile itself is larger than the destination.
TEST(ResizeCompute, ClippedTiles)
{
    std::mt19937 gen(3);
    const SizePair p{{20, 16}, {31, 12}};
    Spec sp;
    build(sp, Kind::Cubic, p.src, p.dst);
    const Source<uint8_t> src = randomSource<uint8_t>(p.src.width, p.src.height, 1, 3, gen);
    const GuardedImage<uint8_t> ref = whole(Kind::Cubic, sp, src, p, 1, 1);
    GuardedImage<uint8_t> dst(p.dst.width, p.dst.height, 1);
    EXPECT_EQ(runTile(compute<uint8_t>(Kind::Cubic, 1), src, dst, RoiPoint{0, 0}, RoiSize{20, 12}, 1, sp, 1), StatusOk);
    // Width 20 at x = 20 reaches 9 columns past the edge: clipped, no warning.
    EXPECT_EQ(runTile(compute<uint8_t>(Kind::Cubic, 1), src, dst, RoiPoint{20, 0}, RoiSize{20, 12}, 1, sp, 1), StatusOk);
    zyltest::expectImage(dst, 1, [&](int x, int y, int c) { return ref.at(x, y, c); }, "clipped");
    GuardedImage<uint8_t> big(p.dst.width, p.dst.height, 1);
    const auto before = big.snapshot();
    EXPECT_EQ(runTile(compute<uint8_t>(Kind::Cubic, 1), src, big, RoiPoint{0, 0}, RoiSize{32, 12}, 1, sp, 1),
              StatusWarnSizeReduced);
    big.expectOnlyRegion(before, 0, "warned");
    zyltest::expectImage(big, 1, [&](int x, int y, int c) { return ref.at(x, y, c); }, "warned");
}

// An 8-bit spec object switched between its two table modes resizes
// through the other arithmetic and back.
TEST(ResizeCompute, ModeSwitchChangesTheArithmetic)
{
    std::mt19937 gen(9);
    const SizePair p{{16, 16}, {8, 8}};
    Spec sp;
    build(sp, Kind::Linear, p.src, p.dst);
    Source<uint8_t> src{16, 16, 1, 0, std::vector<uint8_t>(256)};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            src.data[size_t(y * 16 + x)] = uint8_t(2 + (x & 1)); // pairs 2, 3: the mean 2.5
    const GuardedImage<uint8_t> q = whole(Kind::Linear, sp, src, p, 1, 1);
    EXPECT_EQ(q.at(0, 0), 3); // (2 + 3 + 2 + 3 + 2) >> 2, rounded half up twice
    ASSERT_EQ(zyliResizeSetMode(2, sp.get()), StatusOk);
    const GuardedImage<uint8_t> f = whole(Kind::Linear, sp, src, p, 1, 1);
    EXPECT_EQ(f.at(0, 0), 2); // 2.5 to even
    ASSERT_EQ(zyliResizeSetMode(1, sp.get()), StatusOk);
    EXPECT_EQ(whole(Kind::Linear, sp, src, p, 1, 1).at(3, 5), 3);
}

} // namespace
