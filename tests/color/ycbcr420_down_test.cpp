// RGB and BGR to studio-range 4:2:0 (BT.601, BT.709) and 4:1:1: block and
// exact forms by column, odd sizes, plane orders and the checks.
#include "color/color_kit.h"

#include <functional>

using namespace colortest;
using zyltest::GuardedImage;

namespace {

// How a product of coefficient and sample is shortened before summing. Exact keeps it whole, Floor
// rounds down, Sub shortens the magnitude and restores the sign, and Round does the same with the
// magnitude rounded to nearest.
enum class T { Exact, Floor, Sub, Round };

// One output channel as a linear form: three terms, each shortened by 2^unit, plus the offset k,
// divided by 2^shift. For the luma rows r, g and b are one pixel; for the chroma rows they are
// sums over four pixels, so the chroma divisor includes a factor of 4.
struct L {
    T t;
    int64_t c[3];
    int unit;
    int64_t k;
    int shift;
    bool clamp = false;
    int operator()(int64_t r, int64_t g, int64_t b) const
    {
        auto term = [&](int64_t c0, int64_t v) -> int64_t {
            const int64_t d = int64_t(1) << unit;
            switch (t) {
            case T::Floor:
                return floorDiv(c0 * v, d);
            case T::Sub:
                // Only the coefficient's sign is tested, which is enough because the samples and
                // block sums are never negative. For -868.2 this gives -868 where Floor gives
                // -869.
                return c0 >= 0 ? floorDiv(c0 * v, d) : -floorDiv(-c0 * v, d);
            case T::Round:
                return c0 >= 0 ? floorDiv(c0 * v + d / 2, d) : -floorDiv(-c0 * v + d / 2, d);
            default:
                return c0 * v;
            }
        };
        // The sum can be negative before the clamp, so the last division must round down too. The
        // clamp confines the result to 1..254, which keeps 0 and 255 out of the output.
        const int64_t v = floorDiv(term(c[0], r) + term(c[1], g) + term(c[2], b) + k, int64_t(1) << shift);
        return int(clamp ? std::clamp<int64_t>(v, 1, 254) : v);
    }
};
struct F {
    L y, cb, cr;
};
// Whole products and a single division. The luma offset is 16.5 * 2^16, which rounds to nearest,
// but the chroma offset is 128.125 * 2^18, so chroma leans downward.
const F exact601{{T::Exact, {16843, 33030, 6423}, 0, 1081344, 16},
                 {T::Exact, {-9699, -19071, 28770}, 0, 33587200, 18},
                 {T::Exact, {28770, -24117, -4653}, 0, 33587200, 18}};
// Coefficients and total scale match exact601 (luma halved, with 8 + 7 = 15 bits), but each term
// loses its fraction first and the chroma offset is 128.5. Both changes can move a result by one
// against the exact form.
const F trunc601{{T::Floor, {8422, 16515, 3212}, 8, 2112, 7},
                 {T::Floor, {-9699, -19071, 28770}, 11, 16448, 7},
                 {T::Floor, {28770, -24117, -4653}, 11, 16448, 7}};
// The terms are already rounded to nearest, so the offsets add just 2/64 to 16 and 128.
const F round601{{T::Round, {4211, 8258, 1606}, 8, 1026, 6},
                 {T::Round, {-2425, -4768, 7193}, 10, 8194, 6},
                 {T::Round, {7193, -6029, -1163}, 10, 8194, 6}};
// The same coefficients as round601 without shortened terms. The offsets are exactly 16 and 128,
// so the result is rounded down: pure blue has luma 40.99 and gives 40.
const F plain601{{T::Exact, {4211, 8258, 1606}, 0, 262144, 14},
                 {T::Exact, {-2425, -4768, 7193}, 0, 8388608, 16},
                 {T::Exact, {7193, -6029, -1163}, 0, 8388608, 16}};
const F exactCsc{{T::Exact, {11993, 40239, 4063}, 0, 1081344, 16},
                 {T::Exact, {-6619, -22151, 28770}, 0, 33587200, 18},
                 {T::Exact, {28770, -26149, -2621}, 0, 33587200, 18}};
const F truncCsc{{T::Floor, {5997, 20120, 2032}, 8, 2112, 7},
                 {T::Floor, {-6619, -22151, 28770}, 11, 16448, 7},
                 {T::Floor, {28770, -26149, -2621}, 11, 16448, 7}};
// Luma is that of truncCsc; chroma is cut toward zero. k is a parameter because members differ in
// it: 16448 is 128.5 * 128 and 16400 is 128.125 * 128.
F subCsc(int64_t k)
{
    return {{T::Floor, {5997, 20120, 2032}, 8, 2112, 7},
            {T::Sub, {-6619, -22151, 28770}, 11, k, 7},
            {T::Sub, {28770, -26149, -2621}, 11, k, 7}};
}
// Luma here has no offset of 16, only one half (64 / 128), so black would come out as 0 and the
// clamp is needed.
const F truncHdtv{{T::Floor, {6980, 23429, 2359}, 8, 64, 7, true},
                  {T::Floor, {-3834, -12911, 16744}, 11, 8224, 6, true},
                  {T::Floor, {16744, -15204, -1540}, 11, 8224, 6, true}};
const F exactHdtv{{T::Exact, {13959, 46858, 4719}, 0, 32768, 16, true},
                  {T::Exact, {-7668, -25821, 33489}, 0, 33587200, 18, true},
                  {T::Exact, {33489, -30409, -3080}, 0, 33587200, 18, true}};

// Y, Cb, Cr of a uniform block.
Trip uniform(const F& f, Trip p)
{
    // Luma takes one pixel, chroma the sum of four equal ones, as the forms expect.
    return {f.y(p.a, p.b, p.c), f.cb(4 * p.a, 4 * p.b, 4 * p.c), f.cr(4 * p.a, 4 * p.b, 4 * p.c)};
}

// Where chroma goes: Cb then Cr in separate planes, the same planes exchanged, or Cb and Cr
// alternating in one plane.
enum class D { P3, P3Swap, P2 };

// One tested function with all that its expected output depends on. Columns left of the boundary
// follow bulk, the remaining whole blocks follow tail.
struct M {
    std::string name;
    Lay src;
    bool bgr;
    D dst;
    int minSize;     // smallest width and height accepted
    int boundaryMul; // B = W rounded down to this (0: every block in the bulk form)
    F bulk, tail;
    std::function<StatusCode(const uint8_t*, int32_t, uint8_t* const*, const int32_t*, RoiSize)> call;
    bool quads = false; // 4:1:1
};

#define P3C(f) [](const uint8_t* s, int32_t ss, uint8_t* const* d, const int32_t* ds, RoiSize r) { return f(s, ss, d, ds, r); }
// Brings the two-plane signature to the common one by spreading the first two planes and steps;
// the third plane is not passed.
#define P2C(f) [](const uint8_t* s, int32_t ss, uint8_t* const* d, const int32_t* ds, RoiSize r) { return f(s, ss, d[0], ds[0], d[1], ds[1], r); }

// The table is the only place where members differ, so a new function needs just a row here. The
// forms must be paired with the right block width: most rows use 16 columns, while several
// four-channel ones use 8.
std::vector<M> members()
{
    return {
        {"BGRToYCbCr420_8u_C3P3R", Lay::C3, true, D::P3, 2, 16, trunc601, exact601, P3C(zyliBGRToYCbCr420_8u_C3P3R)},
        {"BGRToYCrCb420_8u_C3P3R", Lay::C3, true, D::P3Swap, 2, 16, trunc601, exact601, P3C(zyliBGRToYCrCb420_8u_C3P3R)},
        {"BGRToYCbCr420_8u_AC4P3R", Lay::AC4, true, D::P3, 2, 16, trunc601, exact601, P3C(zyliBGRToYCbCr420_8u_AC4P3R)},
        {"BGRToYCrCb420_8u_AC4P3R", Lay::AC4, true, D::P3Swap, 2, 16, trunc601, exact601, P3C(zyliBGRToYCrCb420_8u_AC4P3R)},
        {"RGBToYCbCr420_8u_C3P3R", Lay::C3, false, D::P3, 1, 16, trunc601, exact601, P3C(zyliRGBToYCbCr420_8u_C3P3R)},
        {"RGBToYCrCb420_8u_AC4P3R", Lay::AC4, false, D::P3Swap, 2, 16, trunc601, exact601, P3C(zyliRGBToYCrCb420_8u_AC4P3R)},
        {"BGRToYCbCr420_8u_C3P2R", Lay::C3, true, D::P2, 1, 16, round601, exact601, P2C(zyliBGRToYCbCr420_8u_C3P2R)},
        {"BGRToYCbCr420_8u_AC4P2R", Lay::AC4, true, D::P2, 1, 8, round601, exact601, P2C(zyliBGRToYCbCr420_8u_AC4P2R)},
        {"RGBToYCbCr420_8u_C4P2R", Lay::AC4, false, D::P2, 1, 8, round601, exact601, P2C(zyliRGBToYCbCr420_8u_C4P2R)},
        {"RGBToYCbCr420_8u_C3P2R", Lay::C3, false, D::P2, 1, 0, plain601, plain601, P2C(zyliRGBToYCbCr420_8u_C3P2R)},
        {"BGRToYCbCr420_709CSC_8u_C3P3R", Lay::C3, true, D::P3, 2, 16, subCsc(16448), exactCsc, P3C(zyliBGRToYCbCr420_709CSC_8u_C3P3R)},
        {"BGRToYCrCb420_709CSC_8u_C3P3R", Lay::C3, true, D::P3Swap, 2, 16, subCsc(16448), exactCsc, P3C(zyliBGRToYCrCb420_709CSC_8u_C3P3R)},
        {"BGRToYCbCr420_709CSC_8u_C3P2R", Lay::C3, true, D::P2, 2, 16, subCsc(16448), exactCsc, P2C(zyliBGRToYCbCr420_709CSC_8u_C3P2R)},
        {"BGRToYCbCr420_709CSC_8u_AC4P3R", Lay::AC4, true, D::P3, 2, 8, truncCsc, exactCsc, P3C(zyliBGRToYCbCr420_709CSC_8u_AC4P3R)},
        {"BGRToYCrCb420_709CSC_8u_AC4P3R", Lay::AC4, true, D::P3Swap, 2, 8, truncCsc, exactCsc, P3C(zyliBGRToYCrCb420_709CSC_8u_AC4P3R)},
        {"BGRToYCbCr420_709CSC_8u_AC4P2R", Lay::AC4, true, D::P2, 2, 8, subCsc(16400), exactCsc, P2C(zyliBGRToYCbCr420_709CSC_8u_AC4P2R)},
        {"BGRToYCbCr420_709HDTV_8u_AC4P3R", Lay::AC4, true, D::P3, 2, 8, truncHdtv, exactHdtv, P3C(zyliBGRToYCbCr420_709HDTV_8u_AC4P3R)},
        {"BGRToYCbCr411_8u_C3P3R", Lay::C3, true, D::P3, 4, 16, trunc601, exact601, P3C(zyliBGRToYCbCr411_8u_C3P3R), true},
        {"BGRToYCbCr411_8u_AC4P3R", Lay::AC4, true, D::P3, 4, 16, trunc601, exact601, P3C(zyliBGRToYCbCr411_8u_AC4P3R), true},
    };
}

} // namespace

TEST(RGBTo420, EveryMemberByColumn)
{
    // Widths run 1 to 70 one by one, then 99, so block boundaries at 8 and 16 are met with many
    // lengths of tail.
    for (const M& m : members())
        for (int w = 1; w <= 100; w += (w < 70 ? 1 : 29))
            for (int h : {1, 2, 3, 4, -4}) {
                // h = -4: four rows of bytes 0 and 255 only, so the block
                // sums reach both ends of every chroma row.
                const bool ends = h < 0;
                h = std::abs(h);
                const int hs = m.quads ? 4 : 2, vs = m.quads ? 1 : 2;
                // Planes have at least one sample, so a size without a whole block still has valid
                // pointers to pass.
                const int cw = std::max(1, w / hs), ch = std::max(1, h / vs);
                Image s(m.src, w, h);
                s.fillRandom();
                if (ends)
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x)
                            for (int c = 0; c < 3; ++c)
                                s.at(x, y, c) = s.at(x, y, c) >= 128 ? 255 : 0;
                GuardedImage<uint8_t> py(w, h, 1, 3), pa(m.dst == D::P2 ? 2 * cw : cw, ch, 1, 5), pb(cw, ch, 1, 9);
                py.fillRandom();
                pa.fillRandom();
                pb.fillRandom();
                // A copy of the random luma, taken before the call, to prove later that leftover
                // columns and rows were not written.
                std::vector<uint8_t> yBefore;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        yBefore.push_back(py.at(x, y));
                uint8_t* planes[3] = {py.ptr(), pa.ptr(), pb.ptr()};
                const int32_t steps[3] = {py.step(), pa.step(), pb.step()};
                const std::string what = m.name + " " + std::to_string(w) + "x" + std::to_string(h);
                const StatusCode st = m.call(s.ptr(), s.step(), planes, steps, {w, h});
                // For 4:1:1 the minimum applies to the width alone; one row is enough there.
                if (w < m.minSize || h < (m.quads ? 1 : m.minSize)) {
                    EXPECT_EQ(st, StatusBadSize) << what;
                    continue;
                }
                // A size that is no multiple of the block is still converted, with a warning as
                // the status. For 4:1:1 the height plays no part in this.
                const bool odd = m.quads ? (w % 4) != 0 : ((w | h) & 1) != 0;
                EXPECT_EQ(st, odd ? StatusWarnOddSize : StatusOk) << what;
                // Returns red, green, blue whatever the source order, so the forms need only one
                // coefficient order.
                auto px = [&](int x, int y) {
                    Trip t{s.at(x, y, 0), s.at(x, y, 1), s.at(x, y, 2)};
                    return m.bgr ? Trip{t.c, t.b, t.a} : t;
                };
                // With a block width of 16 and w = 37 the boundary is 32: blocks at columns 32 and
                // 34 use the tail form, and column 36 belongs to no block. A width of 0 puts the
                // boundary beyond any column.
                const int64_t boundary = m.boundaryMul ? w / m.boundaryMul * m.boundaryMul : int64_t(1) << 40;
                int bad = 0;
                // Reports at most four mismatches per image, so that one wrong coefficient does
                // not flood the log.
                auto check = [&](const char* k, int got, int want, int x, int y) {
                    if (got != want && bad++ < 4)
                        ADD_FAILURE() << what << " " << k << " at " << x << "," << y << " got " << got << " want " << want;
                };
                for (int j = 0; j < h / vs; ++j)
                    for (int i = 0; i < w / hs; ++i) {
                        const std::vector<std::pair<int, int>> pix =
                            m.quads ? std::vector<std::pair<int, int>>{{4 * i, j}, {4 * i + 1, j}, {4 * i + 2, j}, {4 * i + 3, j}}
                                    : std::vector<std::pair<int, int>>{{2 * i, 2 * j}, {2 * i + 1, 2 * j}, {2 * i, 2 * j + 1},
                                                                       {2 * i + 1, 2 * j + 1}};
                        // The block's left column selects the form for its luma and its chroma
                        // alike.
                        const F& f = int64_t(hs) * i < boundary ? m.bulk : m.tail;
                        int64_t sr = 0, sg = 0, sb = 0;
                        for (auto [x, y] : pix) {
                            const Trip p = px(x, y);
                            sr += p.a;
                            sg += p.b;
                            sb += p.c;
                            check("Y", py.at(x, y), f.y(p.a, p.b, p.c), x, y);
                        }
                        const int cb = f.cb(sr, sg, sb), cr = f.cr(sr, sg, sb);
                        if (m.dst == D::P2) {
                            check("Cb", pa.at(2 * i, j), cb, i, j);
                            check("Cr", pa.at(2 * i + 1, j), cr, i, j);
                        } else {
                            // For swapped members the second plane holds Cr and the third Cb.
                            const bool sw = m.dst == D::P3Swap;
                            check("Cb", (sw ? pb : pa).at(i, j), cb, i, j);
                            check("Cr", (sw ? pa : pb).at(i, j), cr, i, j);
                        }
                    }
                // Columns and rows outside whole blocks keep their bytes.
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        if (x >= w / hs * hs || y >= h / vs * vs)
                            check("untouched Y", py.at(x, y), yBefore[size_t(y) * w + x], x, y);
                py.expectGuards(what);
                pa.expectGuards(what);
                pb.expectGuards(what);
            }
}

TEST(RGBTo420, WorkedValues)
{
    // Cb separates this row from the next: the exact form reaches 53.92 and gives 53, the
    // shortened one 54.29 and gives 54.
    EXPECT_EQ(uniform(exact601, {0, 255, 0}), (Trip{145, 53, 34}));
    EXPECT_EQ(uniform(trunc601, {0, 255, 0}), (Trip{145, 54, 34}));
    EXPECT_EQ(uniform(round601, {255, 0, 0}), (Trip{81, 90, 239}));
    EXPECT_EQ(uniform(plain601, {0, 0, 255}), (Trip{40, 239, 109}));
    // Luma terms 64.5 and 639.9 are cut to 64 and 639; with 2112 that makes 2815 / 128 = 21.99, so
    // 21. The exact form has 22.002 and gives 22.
    EXPECT_EQ(uniform(trunc601, {0, 1, 51}), (Trip{21, 150, 124}));
    EXPECT_EQ(uniform(exact601, {0, 1, 51}), (Trip{22, 150, 124}));
    EXPECT_EQ(uniform(exactCsc, {0, 255, 0}), (Trip{173, 41, 26}));
    EXPECT_EQ(uniform(truncCsc, {0, 255, 0}), (Trip{173, 42, 26}));
    // Cr tells Sub from Floor: -868 - 348 + 16448 = 15232, exactly 119 * 128. Floor would give
    // 15230 and so 118.
    EXPECT_EQ(uniform(subCsc(16448), {0, 17, 68}), (Trip{31, 152, 119}));
    // Cb depends on k: 14047 + 16400 = 30447 gives 237, while 16448 would give 238.
    EXPECT_EQ(uniform(subCsc(16400), {0, 0, 250}), (Trip{32, 237, 118}));
    EXPECT_EQ(uniform(truncHdtv, {0, 255, 0}), (Trip{182, 28, 10}));
    EXPECT_EQ(uniform(exactHdtv, {0, 255, 0}), (Trip{182, 27, 9}));
    // Cb comes to -117 / 64, rounded down to -2, and the clamp lifts it to 1.
    EXPECT_EQ(uniform(truncHdtv, {255, 255, 0}), (Trip{237, 1, 140}));
    EXPECT_EQ(uniform(exactHdtv, {0, 0, 0}), (Trip{1, 128, 128}));
    EXPECT_EQ(uniform(truncHdtv, {255, 255, 255}), (Trip{254, 128, 128}));
}

TEST(RGBTo420, ArgumentChecks)
{
    uint8_t s[64] = {}, y[16] = {}, c[16] = {};
    uint8_t* holed[3] = {y, nullptr, c};
    uint8_t* planes[3] = {y, c, c + 8};
    const int32_t steps[3] = {4, 2, 2};
    // This member reports the null plane before the empty size; the RGB one below tests the size
    // first.
    EXPECT_EQ(zyliBGRToYCbCr420_8u_C3P3R(s, 12, holed, steps, {0, 0}), StatusNullPointer);
    EXPECT_EQ(zyliRGBToYCbCr420_8u_C3P3R(s, 12, holed, steps, {0, 0}), StatusBadSize);
    EXPECT_EQ(zyliRGBToYCbCr420_8u_C3P3R(s, 12, holed, steps, {1, 1}), StatusNullPointer);
    // One pixel is accepted with a warning but forms no block, so no luma is written.
    EXPECT_EQ(zyliRGBToYCbCr420_8u_C3P3R(s, 12, planes, steps, {1, 1}), StatusWarnOddSize);
    EXPECT_EQ(zyliBGRToYCbCr420_8u_C3P3R(s, 12, planes, nullptr, {2, 2}), StatusNullPointer);
    EXPECT_EQ(zyliBGRToYCbCr420_8u_C3P2R(s, 12, y, 4, nullptr, 4, {1, 1}), StatusNullPointer);
    EXPECT_EQ(zyliBGRToYCbCr420_8u_C3P2R(s, 12, y, 4, c, 4, {0, 1}), StatusBadSize);
    EXPECT_EQ(zyliBGRToYCbCr420_709CSC_8u_C3P2R(s, 12, y, 4, c, 4, {1, 2}), StatusBadSize);
    EXPECT_EQ(zyliBGRToYCbCr411_8u_C3P3R(s, 12, holed, steps, {0, 1}), StatusNullPointer);
    EXPECT_EQ(zyliBGRToYCbCr411_8u_C3P3R(s, 12, planes, steps, {3, 1}), StatusBadSize);
    // Black would be stored as luma 16, so zeros here show that none of these calls wrote to y.
    for (uint8_t v : y)
        EXPECT_EQ(v, 0);
}
