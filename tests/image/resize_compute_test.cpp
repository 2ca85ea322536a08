// Linear, cubic and Lanczos resizes against the plain references of
// resize_kit.h: the 8-bit fixed-point paths bit for bit, the float paths
// within a bound of the double-precision sum; any tile grid against the
// whole image, bit for bit; guards around every destination. The _L forms
// against the 32-bit forms, also with rows more than 2^31 bytes apart; the
// source region a tile reads.
#include "image/resize_kit.h"

#include "common/sparse_rows.h"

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


// One tile through the 32-bit form (or the _L form) of a kind, nearest included.
template <class T>
StatusCode anyTile(Kind k, const Source<T>& src, GuardedImage<T>& dst, RoiPoint off, RoiSize tile, int border,
                   Spec& sp, int c, bool large)
{
    const bool f64 = std::is_same_v<T, double>;
    if (k != Kind::Nearest)
        return large ? runTileL(computeL<T>(k, c), src, dst, RoiPointL{off.x, off.y}, RoiSizeL{tile.width, tile.height},
                                border, sp, c)
                     : runTile(compute<T>(k, c), src, dst, off, tile, border, sp, c, f64);
    if constexpr (!std::is_same_v<T, double>)
        return runNearestTile(src, dst, off, tile, sp, c, large);
    return StatusBadContext; // no nearest resize of 64f
}

// ---- the _L forms --------------------------------------------------------------

// The destination through the _L form in tiles cut off the origin (so that
// the _L offsets and source offsets take part); guards checked.
template <class T>
GuardedImage<T> wholeL(Kind k, Spec& sp, const Source<T>& src, SizePair p, int c, int border)
{
    GuardedImage<T> dst(p.dst.width, p.dst.height, c);
    const auto before = dst.snapshot();
    const int64_t xs[] = {0, p.dst.width / 3, p.dst.width}, ys[] = {0, p.dst.height / 2, p.dst.height};
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
            const RoiSizeL tile{xs[b + 1] - xs[b], ys[a + 1] - ys[a]};
            if (tile.width == 0 || tile.height == 0)
                continue;
            EXPECT_EQ(runTileL(computeL<T>(k, c), src, dst, RoiPointL{xs[b], ys[a]}, tile, border, sp, c), StatusOk)
                << what<T>(k, p, c, border) << " _L";
        }
    dst.expectOnlyRegion(before, 0, what<T>(k, p, c, border) + " _L");
    return dst;
}

// The table mode a 32-bit 8u object is switched to, to match an _L object
// of buildL's mode: 1 and 2 as asked; the generic _L Init (0) and any other
// mode argument give fixed point for linear only.
int narrowMode(Kind k, int mode)
{
    return mode == 1 || mode == 2 ? mode : k == Kind::Linear ? 1 : 2;
}

template <class T>
void largeForms(const std::vector<Kind>& kinds, int mode)
{
    std::mt19937 gen(17);
    const SizePair sizes[] = {{{13, 9}, {29, 31}}, {{40, 37}, {17, 11}}, {{97, 9}, {203, 7}}, {{70, 12}, {35, 6}}};
    const bool f64 = std::is_same_v<T, double>, u8 = std::is_same_v<T, uint8_t>;
    for (Kind k : kinds)
        for (const SizePair& p : sizes) {
            if (!sourceFits(k, p.src))
                continue;
            Spec sp, spL;
            build(sp, k, p.src, p.dst, f64 ? 19 : u8 ? 1 : 13);
            buildL(spL, k, p.src, p.dst, typeCode<T>(), mode);
            if (u8) {
                ASSERT_EQ(zyliResizeSetMode(narrowMode(k, mode), sp.get()), StatusOk);
            }
            for (int c : {1, 3, 4})
                for (int border : {0x01, 0xF0, 0x51}) {
                    const Source<T> src = randomSource<T>(p.src.width, p.src.height, c, 3, gen, 100.0);
                    const GuardedImage<T> want = whole(k, sp, src, p, c, border, f64);
                    const GuardedImage<T> got = wholeL(k, spL, src, p, c, border);
                    zyltest::expectImage(got, c, [&](int x, int y, int ch) { return want.at(x, y, ch); },
                                         what<T>(k, p, c, border) + " _L mode " + std::to_string(mode));
                    if (border != 1)
                        continue;
                    // A tile more than 2^32 pixels wide and high: clipped to the destination, warned.
                    GuardedImage<T> big(p.dst.width, p.dst.height, c);
                    const auto before = big.snapshot();
                    const int64_t more = int64_t(1) << 32;
                    EXPECT_EQ(runTileL(computeL<T>(k, c), src, big, RoiPointL{0, 0},
                                       RoiSizeL{more + p.dst.width, more + p.dst.height}, border, spL, c),
                              StatusWarnSizeReduced);
                    big.expectOnlyRegion(before, 0, what<T>(k, p, c, border) + " oversized");
                    zyltest::expectImage(big, c, [&](int x, int y, int ch) { return want.at(x, y, ch); },
                                         what<T>(k, p, c, border) + " _L oversized");
                }
        }
}

// Every kind, type and layout: the _L forms, on objects from the _L Inits,
// give the bits of the 32-bit forms. 8u in both table modes: the 8-bit _L
// Inits' mode argument (1 fixed point, 2 float, another value what linear
// and the others take for it) against the mode switch of a 32-bit object,
// and the generic _L Init of data type 1.
TEST(ResizeCompute, LargeFormsGiveTheBitsOfTheNarrowForms)
{
    const std::vector<Kind> all = {Kind::Linear, Kind::Cubic, Kind::Lanczos2, Kind::Lanczos3};
    for (int mode : {1, 2, 0, 7})
        largeForms<uint8_t>(all, mode);
    largeForms<uint16_t>(all, 0);
    largeForms<int16_t>(all, 0);
    largeForms<float>(all, 0);
    largeForms<double>({Kind::Linear}, 0);
}

// The 8-bit _L Inits' checks in their order; nothing written on a failure.
TEST(ResizeCompute, EightBitLargeInitChecks)
{
    std::vector<uint8_t> mem(1 << 16, 0xCD), init(1 << 12, 0xCD);
    const auto mem0 = mem, init0 = init;
    ResizeSpec* p = reinterpret_cast<ResizeSpec*>(mem.data());
    uint8_t* ib = init.data();
    const int64_t big = int64_t(1) << 25;
    struct Row {
        StatusCode got, want;
        const char* what;
    } const rows[] = {
        {zyliResizeLinearInit_8u_L({10, 10}, {5, 5}, 1, nullptr), StatusNullPointer, "linear null"},
        {zyliResizeLinearInit_8u_L({10, 0}, {-5, 5}, 1, p), StatusWarnNoOperation, "linear zero before negative"},
        {zyliResizeLinearInit_8u_L({10, 10}, {-5, 5}, 1, p), StatusBadSize, "linear negative"},
        {zyliResizeLinearInit_8u_L({1, 10}, {5, 5}, 2, p), StatusBadSize, "linear source width 1"},
        {zyliResizeLinearInit_8u_L({10, 10}, {big, 5}, 1, p), StatusSizeOverflow, "linear 2^25"},
        {zyliResizeCubicInit_8u_L({10, 10}, {5, 5}, 0, 0.5f, 1, nullptr, ib), StatusNullPointer, "cubic null"},
        {zyliResizeCubicInit_8u_L({10, 10}, {5, 5}, 0, 0.5f, 1, p, nullptr), StatusNullPointer, "cubic null buffer"},
        {zyliResizeCubicInit_8u_L({10, 10}, {0, -5}, 0, 0.5f, 1, p, ib), StatusWarnNoOperation, "cubic zero"},
        {zyliResizeCubicInit_8u_L({3, 10}, {5, 5}, 0, 0.5f, 2, p, ib), StatusBadSize, "cubic source 3"},
        {zyliResizeCubicInit_8u_L({10, big}, {5, 5}, 0, 0.5f, 1, p, ib), StatusSizeOverflow, "cubic 2^25"},
        {zyliResizeLanczosInit_8u_L({10, 10}, {5, 5}, 3, 1, p, nullptr), StatusNullPointer, "lanczos null buffer"},
        {zyliResizeLanczosInit_8u_L({10, 10}, {5, 0}, 4, 1, p, ib), StatusWarnNoOperation, "lanczos zero"},
        {zyliResizeLanczosInit_8u_L({-10, 10}, {5, 5}, 4, 1, p, ib), StatusBadSize, "lanczos negative"},
        {zyliResizeLanczosInit_8u_L({10, 10}, {5, 5}, 4, 1, p, ib), StatusBadMode, "lanczos 4 lobes"},
        {zyliResizeLanczosInit_8u_L({5, 10}, {5, 5}, 3, 1, p, ib), StatusBadSize, "lanczos 3 lobes, source 5"},
        {zyliResizeLanczosInit_8u_L({10, 10}, {big, 5}, 2, 2, p, ib), StatusSizeOverflow, "lanczos 2^25"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.got, r.want) << r.what;
    EXPECT_TRUE(mem == mem0 && init == init0) << "written on failure";
}

// One kind, type and layout on a source and destination whose rows lie
// more than 2^31 bytes apart: the _L form walks the rows by its 64-bit steps
// and gives the pixels the 32-bit form makes of a compact copy.
template <class T>
void wideSteps(Kind k, int c, int mode)
{
    const SizePair sizes[] = {{{11, 7}, {16, 5}}, {{16, 8}, {8, 4}}};
    std::mt19937 gen(29);
    for (const SizePair& p : sizes) {
        const std::string w = std::string(kindName(k)) + " " + zyltest::typeName<T>() + " C" + std::to_string(c) +
                              " " + zyltest::sizeName(p.src) + "->" + zyltest::sizeName(p.dst) + " mode " +
                              std::to_string(mode);
        const bool f64 = std::is_same_v<T, double>, u8 = std::is_same_v<T, uint8_t>;
        Spec sp, spL;
        build(sp, k, p.src, p.dst, f64 ? 19 : u8 ? 1 : 13);
        buildL(spL, k, p.src, p.dst, typeCode<T>(), mode);
        if (u8 && k != Kind::Nearest) {
            ASSERT_EQ(zyliResizeSetMode(narrowMode(k, mode), sp.get()), StatusOk);
        }
        const Source<T> src = randomSource<T>(p.src.width, p.src.height, c, 0, gen, 100.0);
        GuardedImage<T> want(p.dst.width, p.dst.height, c);
        ASSERT_EQ(anyTile(k, src, want, RoiPoint{0, 0}, p.dst, 1, sp, c, false), StatusOk) << w;
        const int64_t row = int64_t(p.src.width) * c, drow = int64_t(p.dst.width) * c;
        zyltest::SparseRows<T> s(p.src.height, (int64_t(1) << 31) + 64, row);
        zyltest::SparseRows<T> d(p.dst.height, (int64_t(1) << 31) + 4096 + 8 * int64_t(sizeof(T)), drow);
        if (!s.ok() || !d.ok())
            GTEST_SKIP() << "no address space for the sparse rows";
        for (int y = 0; y < p.src.height; ++y)
            std::memcpy(s.row(y), src.first() + y * src.stride(), size_t(row) * sizeof(T));
        const RoiSizeL size{p.dst.width, p.dst.height};
        std::vector<uint8_t> buf = workBufferL(spL.get(), size, c);
        StatusCode st = StatusBadContext;
        if (k != Kind::Nearest)
            st = computeL<T>(k, c)(s.ptr(), s.step(), d.ptr(), d.step(), {0, 0}, size, 1, nullptr, spL.get(), buf.data());
        else if constexpr (!std::is_same_v<T, double>)
            st = nearestL<T>(c)(s.ptr(), s.step(), d.ptr(), d.step(), {0, 0}, size, spL.get(), buf.data());
        ASSERT_EQ(st, StatusOk) << w;
        for (int y = 0; y < p.dst.height; ++y)
            ASSERT_EQ(std::memcmp(d.row(y), &want.at(0, y), size_t(drow) * sizeof(T)), 0) << w << " row " << y;
    }
}

TEST(ResizeCompute, LargeFormsStepBeyond32Bits)
{
    wideSteps<uint8_t>(Kind::Nearest, 3, 0);
    wideSteps<float>(Kind::Nearest, 4, 0);
    wideSteps<uint8_t>(Kind::Linear, 1, 1);
    wideSteps<uint8_t>(Kind::Linear, 4, 1);
    wideSteps<uint8_t>(Kind::Linear, 3, 2);
    wideSteps<uint16_t>(Kind::Linear, 3, 0);
    wideSteps<float>(Kind::Linear, 1, 0);
    wideSteps<double>(Kind::Linear, 3, 0);
    wideSteps<uint8_t>(Kind::Cubic, 1, 1);
    wideSteps<int16_t>(Kind::Cubic, 4, 0);
    wideSteps<float>(Kind::Cubic, 3, 0);
    wideSteps<uint8_t>(Kind::Lanczos3, 3, 1);
    wideSteps<uint16_t>(Kind::Lanczos2, 1, 0);
    wideSteps<float>(Kind::Lanczos3, 4, 0);
}

// ---- the source region -------------------------------------------------------------

// The region query of the object's form: the 32-bit forms of 8u, 16u, 16s
// and 32f (one answer) or of 64f, or the _L form.
template <class T>
StatusCode region(Spec& sp, RoiPoint off, RoiSize tile, bool large, RoiPointL* ro, RoiSizeL* rs, BorderSize* b)
{
    if (large) {
        EXPECT_EQ(zyliResizeGetBorderSize_L(sp.get(), b), StatusOk);
        return zyliResizeGetSrcRoi_L(sp.get(), {off.x, off.y}, {tile.width, tile.height}, ro, rs);
    }
    RoiPoint o{};
    RoiSize z{};
    StatusCode st;
    if (std::is_same_v<T, double>) {
        EXPECT_EQ(zyliResizeGetBorderSize_64f(sp.get(), b), StatusOk);
        st = zyliResizeGetSrcRoi_64f(sp.get(), off, tile, &o, &z);
    } else {
        EXPECT_EQ(zyliResizeGetBorderSize_32f(sp.get(), b), StatusOk);
        st = zyliResizeGetSrcRoi_32f(sp.get(), off, tile, &o, &z);
        using Q = StatusCode (*)(const ResizeSpec*, RoiPoint, RoiSize, RoiPoint*, RoiSize*);
        for (Q q : {zyliResizeGetSrcRoi_8u, zyliResizeGetSrcRoi_16u, zyliResizeGetSrcRoi_16s}) {
            RoiPoint o2{-7, -7};
            RoiSize z2{-7, -7};
            EXPECT_EQ(q(sp.get(), off, tile, &o2, &z2), st);
            EXPECT_TRUE(o2.x == o.x && o2.y == o.y && z2.width == z.width && z2.height == z.height);
        }
    }
    *ro = {o.x, o.y};
    *rs = {z.width, z.height};
    return st;
}

// The region of a tile, widened by the border size, holds every source
// pixel the tile reads: a tile computed from a source whose pixels outside
// that window are NaN gives the pixels of the whole-image call (a read
// outside it, even with a zero weight, would bring a NaN in). Borders 1 and
// 0xF0 (the sides beyond the source read from memory).
template <class T>
void regionHoldsTheReads(Kind k, bool large)
{
    std::mt19937 gen(37);
    const bool f64 = std::is_same_v<T, double>;
    const int margin = 3;
    for (const SizePair& p : kSizes) {
        if (!sourceFits(k, p.src))
            continue;
        Spec sp;
        if (large)
            buildL(sp, k, p.src, p.dst, typeCode<T>());
        else
            build(sp, k, p.src, p.dst, f64 ? 19 : 13);
        const int c = p.src.width % 2 ? 3 : 1;
        for (int border : {0x01, 0xF0}) {
            const std::string w = what<T>(k, p, c, border) + (large ? " _L" : "");
            const Source<T> src = randomSource<T>(p.src.width, p.src.height, c, margin, gen, 100.0);
            GuardedImage<T> ref(p.dst.width, p.dst.height, c), dst(p.dst.width, p.dst.height, c);
            ASSERT_EQ(anyTile(k, src, ref, {0, 0}, p.dst, border, sp, c, large), StatusOk) << w;
            const std::vector<int> xs = cuts(p.dst.width, gen, true), ys = cuts(p.dst.height, gen, false);
            for (size_t a = 0; a + 1 < ys.size(); ++a)
                for (size_t b = 0; b + 1 < xs.size(); ++b) {
                    const RoiPoint off{xs[b], ys[a]};
                    const RoiSize tile{xs[b + 1] - xs[b], ys[a + 1] - ys[a]};
                    RoiPointL ro{};
                    RoiSizeL rs{};
                    BorderSize bs{};
                    ASSERT_EQ(region<T>(sp, off, tile, large, &ro, &rs, &bs), StatusOk) << w;
                    Source<T> poisoned = src;
                    for (int y = -margin; y < p.src.height + margin; ++y)
                        for (int x = -margin; x < p.src.width + margin; ++x) {
                            if (x >= ro.x - bs.left && x < ro.x + rs.width + bs.right && y >= ro.y - bs.top &&
                                y < ro.y + rs.height + bs.bottom)
                                continue;
                            for (int ch = 0; ch < c; ++ch)
                                poisoned.data[size_t((y + margin) * src.stride() + (x + margin) * c + ch)] =
                                    std::numeric_limits<T>::quiet_NaN();
                        }
                    ASSERT_EQ(anyTile(k, poisoned, dst, off, tile, border, sp, c, large), StatusOk) << w;
                }
            zyltest::expectImage(dst, c, [&](int x, int y, int ch) { return ref.at(x, y, ch); }, w + " region");
        }
    }
}

TEST(ResizeSourceRegion, HoldsEveryPixelATileReads)
{
    for (bool large : {false, true}) {
        for (Kind k : {Kind::Nearest, Kind::Linear, Kind::Cubic, Kind::Lanczos2, Kind::Lanczos3})
            regionHoldsTheReads<float>(k, large);
        regionHoldsTheReads<double>(Kind::Linear, large);
    }
}

// The region's values where the definition pins them, the clipping of a
// tile and its warning, and the checks in their order (nothing written on
// a failure).
TEST(ResizeSourceRegion, ValuesAndChecks)
{
    Spec sp, sp64, spL;
    build(sp, Kind::Linear, {100, 100}, {200, 200}, 13);
    build(sp64, Kind::Linear, {100, 100}, {200, 200}, 19);
    buildL(spL, Kind::Linear, {100, 100}, {200, 200}, DataType32f);
    RoiPoint o{-7, -7};
    RoiSize z{-7, -7};
    // Index -1 at the first position: a one-pixel tile at the origin needs no source pixel but its border.
    EXPECT_EQ(zyliResizeGetSrcRoi_32f(sp.get(), {0, 0}, {1, 1}, &o, &z), StatusOk);
    EXPECT_TRUE(o.x == 0 && o.y == 0 && z.width == 0 && z.height == 0) << z.width << " " << z.height;
    // A tile ending at the edge runs to the source's end.
    EXPECT_EQ(zyliResizeGetSrcRoi_32f(sp.get(), {150, 37}, {50, 10}, &o, &z), StatusOk);
    EXPECT_TRUE(o.x == 75 && o.y == 18 && z.width == 25) << o.x << " " << o.y << " " << z.width;
    // index[46] = floor(0.5 * 46.5 - 0.5) = 22.
    EXPECT_EQ(z.height, 22 - 18 + 1);
    // Past the edge by its offset only: clipped, no warning; a tile larger than the destination: 48.
    EXPECT_EQ(zyliResizeGetSrcRoi_32f(sp.get(), {190, 0}, {50, 200}, &o, &z), StatusOk);
    EXPECT_TRUE(o.x == 95 && z.width == 5 && z.height == 100);
    RoiPointL oL{};
    RoiSizeL zL{};
    EXPECT_EQ(zyliResizeGetSrcRoi_L(spL.get(), {0, 10}, {201, 5}, &oL, &zL), StatusWarnSizeReduced);
    EXPECT_TRUE(oL.x == 0 && oL.y == 5 && zL.width == 100 && zL.height == 6 - 5 + 1) << zL.height; // index[14] = 6
    EXPECT_EQ(zyliResizeGetSrcRoi_64f(sp64.get(), {0, 0}, {200, 201}, &o, &z), StatusWarnSizeReduced);
    EXPECT_TRUE(o.x == 0 && z.width == 100 && z.height == 100);

    o = {-7, -7};
    z = {-7, -7};
    const auto untouched = [&] { return o.x == -7 && o.y == -7 && z.width == -7 && z.height == -7; };
    EXPECT_EQ(zyliResizeGetSrcRoi_8u(nullptr, {0, 0}, {1, 1}, &o, &z), StatusNullPointer);
    EXPECT_EQ(zyliResizeGetSrcRoi_8u(sp.get(), {0, 0}, {1, 1}, nullptr, &z), StatusNullPointer);
    EXPECT_EQ(zyliResizeGetSrcRoi_64f(sp64.get(), {0, 0}, {1, 1}, &o, nullptr), StatusNullPointer);
    // A zero size is -6, before the object is looked at; then the object, then the offset.
    EXPECT_EQ(zyliResizeGetSrcRoi_16u(spL.get(), {-1, 0}, {0, 1}, &o, &z), StatusBadSize);
    EXPECT_EQ(zyliResizeGetSrcRoi_16s(sp.get(), {0, 0}, {5, -1}, &o, &z), StatusBadSize);
    EXPECT_EQ(zyliResizeGetSrcRoi_32f(spL.get(), {-1, 0}, {1, 1}, &o, &z), StatusBadContext);
    EXPECT_EQ(zyliResizeGetSrcRoi_8u(sp64.get(), {0, 0}, {1, 1}, &o, &z), StatusBadContext);
    EXPECT_EQ(zyliResizeGetSrcRoi_64f(sp.get(), {0, 0}, {1, 1}, &o, &z), StatusBadContext);
    EXPECT_EQ(zyliResizeGetSrcRoi_32f(sp.get(), {-1, 0}, {1, 1}, &o, &z), StatusOutOfRange);
    EXPECT_EQ(zyliResizeGetSrcRoi_32f(sp.get(), {0, 200}, {1, 1}, &o, &z), StatusOutOfRange);
    EXPECT_EQ(zyliResizeGetSrcRoi_64f(sp64.get(), {200, 0}, {1, 1}, &o, &z), StatusOutOfRange);
    EXPECT_TRUE(untouched());
    EXPECT_EQ(zyliResizeGetSrcRoi_L(nullptr, {0, 0}, {1, 1}, &oL, &zL), StatusNullPointer);
    EXPECT_EQ(zyliResizeGetSrcRoi_L(spL.get(), {0, 0}, {1, 1}, &oL, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliResizeGetSrcRoi_L(spL.get(), {0, 0}, {0, 1}, &oL, &zL), StatusBadSize);
    EXPECT_EQ(zyliResizeGetSrcRoi_L(sp.get(), {0, 0}, {1, 1}, &oL, &zL), StatusBadContext);
    EXPECT_EQ(zyliResizeGetSrcRoi_L(spL.get(), {0, int64_t(1) << 32}, {1, 1}, &oL, &zL), StatusOutOfRange);
    EXPECT_EQ(zyliResizeGetSrcRoi_L(spL.get(), {0, -(int64_t(1) << 32)}, {1, 1}, &oL, &zL), StatusOutOfRange);
    EXPECT_TRUE(oL.x == 0 && oL.y == 5 && zL.width == 100 && zL.height == 2);
}

} // namespace
