// The axis-aligned scale path of the affine linear warp (16u, 16s, 32f):
// which records take it, a per-pixel reference of its separable rule for
// every layout and border kind, mirrored axes, tiles against the whole, and
// the general path's pixels where both are exact.
#include "image/warp_linear_ref.h"
#include "image/warp/axis_linear.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

using namespace zyltest;

namespace {

int64_t bufferFor(WarpSpec* spec, RoiSize tile)
{
    int n = 0;
    EXPECT_GE(zyliWarpGetBufferSize(spec, tile, &n), 0);
    return n;
}

// One axis of the reference: the source index and fraction of destination
// position d by the clamped or the constant rule.
struct AxisEntry {
    int idx;
    float f;
    bool inside;
};

AxisEntry axisEntry(double d, double offset, double inv, int len, bool constant)
{
    const double s = (d - offset) * inv;
    if (!constant) {
        if (s < 0)
            return {0, 0.0f, true};
        const double t = std::trunc(s);
        if (t > len - 2)
            return {len - 2, 1.0f, true};
        return {int(t), float(s - t), true};
    }
    const double fl = std::floor(s);
    const bool inside = s >= 0 && fl <= len - 2;
    if (s < -1)
        return {-1, 0.0f, inside};
    if (fl > len - 1)
        return {len - 1, 1.0f, inside};
    return {int(fl), float(s - fl), inside};
}

template <class T>
T store(float v)
{
    if constexpr (std::is_same_v<T, float>) {
        return v;
    } else {
        const double r = std::nearbyint(double(v));
        return T(std::clamp(r, double(std::numeric_limits<T>::min()), double(std::numeric_limits<T>::max())));
    }
}

// Warps the tile [tx, tx + tw) x [ty, ty + th) of `want` as the axis path
// defines it; f is the forward matrix (source to destination).
template <class T, int C>
void axisRef(const GuardedImage<T>& src, GuardedImage<T>& want, const WarpSpec* spec, const double* f, int border,
             const T* bv, int tx, int ty, int tw, int th)
{
    const int W = src.width(), H = src.height();
    const int dh = want.height();
    const ::WarpSpec s = ownWarpSpecLoad(spec);
    const WarpAxisScaleInfo& a = *static_cast<const WarpAxisScaleInfo*>(s.scaleData);
    const RefTables t = refTables(spec, dh);
    int x0 = tx, x1 = tx + tw - 1, y0 = ty, y1 = ty + th - 1;
    if (border != 1) {
        const bool outer = (border & 0xF) == 6;
        const int tf = outer ? t.outerFirst : t.innerFirst, tl = outer ? t.outerLast : t.innerLast;
        const RefSpan sp = outer ? t.outer[size_t(tf)] : t.inner[size_t(tf)];
        x0 = std::max(x0, sp.first), x1 = std::min(x1, sp.last);
        y0 = std::max(y0, tf), y1 = std::min(y1, tl);
    }
    x0 = std::max(x0, a.cols.first), x1 = std::min(x1, a.cols.last);
    y0 = std::max(y0, a.rows.first), y1 = std::min(y1, a.rows.last);
    const bool constant = border == 6;
    const double rowInv = 1.0 / f[4], colInv = 1.0 / f[0];
    for (int y = ty; y < ty + th; ++y)
        for (int x = tx; x < tx + tw; ++x) {
            const bool in = x >= x0 && x <= x1 && y >= y0 && y <= y1;
            if (!in) {
                if (border == 6)
                    for (int c = 0; c < C; ++c)
                        want.at(x, y, c) = bv[c];
                continue;
            }
            const AxisEntry r = axisEntry(y, f[5], rowInv, H, constant);
            const AxisEntry k = axisEntry(x, f[2], colInv, W, constant);
            for (int c = 0; c < C; ++c) {
                const float B = float(bv[c]);
                auto S = [&](int yy, int xx) { return float(src.at(xx, yy, c)); };
                float v;
                if (r.inside && k.inside) {
                    const float h0 = std::fma(S(r.idx, k.idx + 1) - S(r.idx, k.idx), k.f, S(r.idx, k.idx));
                    const float h1 =
                        std::fma(S(r.idx + 1, k.idx + 1) - S(r.idx + 1, k.idx), k.f, S(r.idx + 1, k.idx));
                    v = std::fma(r.f, h1 - h0, h0);
                } else if (!r.inside) {
                    const int R = r.idx < 0 ? 0 : H - 1;
                    float h;
                    if (k.inside)
                        h = std::fma(S(R, k.idx + 1) - S(R, k.idx), k.f, S(R, k.idx));
                    else if (k.idx < 0)
                        h = std::fma(S(R, 0) - B, k.f, B);
                    else
                        h = std::fma(B - S(R, W - 1), k.f, S(R, W - 1));
                    const bool leading = (rowInv > 0) == (r.idx < 0);
                    if (leading || std::is_same_v<T, float>)
                        v = std::fma(r.idx < 0 ? r.f : 1.0f - r.f, h - B, B);
                    else
                        v = std::fma(r.idx < 0 ? 1.0f - r.f : r.f, B - h, h);
                } else {
                    const int e = k.idx < 0 ? 0 : W - 1;
                    const float q = std::fma(r.f, S(r.idx + 1, e) - S(r.idx, e), S(r.idx, e));
                    v = k.idx < 0 ? std::fma(k.f, q - B, B) : std::fma(k.f, B - q, q);
                }
                want.at(x, y, c) = store<T>(v);
            }
        }
}

struct AxisCase {
    double m[6]; // forward
    const char* name;
};

const AxisCase kCases[] = {
    {{1.7, 0, 2.3, 0, 1.45, -1.6}, "enlarge"},
    {{0.55, 0, 3.1, 0, 0.7, 1.25}, "reduce"},
    {{-1.3, 0, 40.2, 0, 1.1, 0.4}, "mirror x"},
    {{0.9, 0, -0.7, 0, -1.6, 33.5}, "mirror y"},
    {{1, 0, 0.25, 0, 1, -0.5}, "shift"},
};

template <class T, int C>
void axisSuite(const char* name)
{
    const int sw = 19, sh = 15, dw = 37, dh = 31;
    GuardedImage<T> src(sw, sh, C);
    src.fillRandom(3000.0);
    const double bvd[4] = {1234.5, -7.25, 40000, 3.5};
    T bv[C];
    for (int c = 0; c < C; ++c)
        bv[c] = std::is_integral_v<T> ? store<T>(float(std::nearbyint(bvd[c]))) : T(bvd[c]);
    for (const AxisCase& k : kCases)
        for (int border : {1, 6, 7, 0xF0, 0x16, 0x21}) {
            const std::string what = std::string(name) + " " + k.name + " border " + std::to_string(border);
            WarpSpecBuf sb = linearSpec({sw, sh}, {dw, dh}, warpDataType<T>(), k.m, 0, C, border, bvd);
            ASSERT_EQ(sb.initStatus, StatusOk) << what;
            const ::WarpSpec rs = ownWarpSpecLoad(sb.spec());
            ASSERT_NE(rs.scaleData, nullptr) << what;
            {
                // The record and its tables lie behind the span tables and
                // within the bytes the size query counted.
                const auto* rec = static_cast<const WarpAxisScaleInfo*>(rs.scaleData);
                const char* start = static_cast<const char*>(rs.scaleData);
                auto spanEnd = [](const WarpRowSpans* t, int f, int l) {
                    return reinterpret_cast<const char*>(t) + 8 * std::max(0, l - f + 1);
                };
                EXPECT_GE(start, spanEnd(rs.coveredSpans, rs.coveredFirstRow, rs.coveredLastRow)) << what;
                if (rs.outerSpans) {
                    EXPECT_GE(start, spanEnd(rs.outerSpans, rs.outerFirstRow, rs.outerLastRow)) << what;
                }
                const int64_t n = int64_t(rec->rows.last - rec->rows.first + 1) + (rec->cols.last - rec->cols.first + 1);
                EXPECT_LE(start + sizeof *rec + 8 * n, reinterpret_cast<const char*>(sb.spec()) + sb.specSize) << what;
            }
            struct Tile {
                int x, y, w, h;
            };
            for (const Tile tl : {Tile{0, 0, dw, dh}, Tile{3, 2, 20, 25}, Tile{30, 24, 7, 7}, Tile{0, 0, 2, 31}}) {
                GuardedImage<T> got(dw, dh, C), want(dw, dh, C);
                auto pat = [](int x, int y, int c) { return T((x * 7 + y * 13 + c * 3) % 97); };
                got.fill(pat);
                want.fill(pat);
                axisRef<T, C>(src, want, sb.spec(), k.m, border, bv, tl.x, tl.y, tl.w, tl.h);
                std::vector<uint8_t> buf(size_t(bufferFor(sb.spec(), {tl.w, tl.h})));
                const StatusCode st = LinearFns<T, C>::f(src.ptr(), src.step(), &got.at(tl.x, tl.y), got.step(),
                                                          {tl.x, tl.y}, {tl.w, tl.h}, sb.spec(), buf.data());
                ASSERT_EQ(st, StatusOk) << what;
                for (int y = 0; y < dh; ++y)
                    for (int x = 0; x < dw; ++x)
                        for (int c = 0; c < C; ++c)
                            ASSERT_TRUE(std::memcmp(&got.at(x, y, c), &want.at(x, y, c), sizeof(T)) == 0)
                                << what << " tile " << tl.x << "," << tl.y << " at " << x << "," << y << "," << c
                                << ": " << double(got.at(x, y, c)) << " vs " << double(want.at(x, y, c));
                got.expectGuards(what);
            }
        }
}

} // namespace

// Only 16u, 16s and 32f records with both shear terms exactly zero take the
// path (seen in the work buffer they ask for).
TEST(WarpAxisScale, WhichRecords)
{
    const double scale[6] = {2, 0, 0, 0, 0.5, 0}, sheared[6] = {2, 0.001, 0, 0, 0.5, 0};
    const double shift[6] = {1, 0, 3, 0, 1, 2};
    const double bv[1] = {0};
    struct Case {
        int type;
        const double* m;
        bool axis;
    } cases[] = {{7, scale, true},      {5, scale, true},   {13, scale, true}, {1, scale, false},
                 {19, scale, false},    {7, sheared, false}, {7, shift, false}};
    for (const Case& c : cases) {
        WarpSpecBuf sb = linearSpec({100, 100}, {100, 100}, c.type, c.m, 0, 1, 1, bv);
        ASSERT_EQ(sb.initStatus, StatusOk);
        EXPECT_EQ(bufferFor(sb.spec(), {40, 30}) > 128, c.axis) << c.type;
    }
}

TEST(WarpAxisScale, AgainstReference)
{
    axisSuite<uint16_t, 1>("16u C1");
    axisSuite<uint16_t, 3>("16u C3");
    axisSuite<int16_t, 1>("16s C1");
    axisSuite<int16_t, 4>("16s C4");
    axisSuite<float, 1>("32f C1");
    axisSuite<float, 3>("32f C3");
    axisSuite<float, 4>("32f C4");
}

// With a scale of 2 and a half-pixel offset every fraction is 0, 0.25, 0.5
// or 0.75 and every blend of small integers exact: the separable path then
// gives the general path's pixels, edges included.
TEST(WarpAxisScale, GeneralPathPixelsWhenExact)
{
    const int sw = 9, sh = 7, dw = 23, dh = 19;
    const double fwd[6] = {2, 0, 1.5, 0, 2, 0.5};
    const double bvd[3] = {96, 8, 40};
    auto run = [&](auto tag, const char* name) {
        using T = decltype(tag);
        GuardedImage<T> src(sw, sh, 3);
        src.fill([](int x, int y, int c) { return T((x * 11 + y * 7 + c * 5) % 64); });
        for (int border : {1, 6, 7}) {
            WarpSpecBuf sb = linearSpec({sw, sh}, {dw, dh}, warpDataType<T>(), fwd, 0, 3, border, bvd);
            ASSERT_EQ(sb.initStatus, StatusOk);
            const RefTables tab = refTables(sb.spec(), dh);
            LinearRef<T, 3> ref{src.ptr(), src.step(), sw, sh, {}, {}};
            std::memcpy(ref.c, tab.coeffs, sizeof ref.c);
            for (int c = 0; c < 3; ++c)
                ref.bv[c] = T(bvd[c]);
            GuardedImage<T> got(dw, dh, 3), want(dw, dh, 3);
            got.fill([](int, int, int) { return T(1); });
            want.fill([&](int, int, int c) { return border == 6 ? ref.bv[c] : T(1); });
            ref.warp(reinterpret_cast<char*>(&want.at(0, 0)), want.step(), 0, dw - 1, 0, dh - 1, border, tab);
            std::vector<uint8_t> buf(size_t(bufferFor(sb.spec(), {dw, dh})));
            const StatusCode st = LinearFns<T, 3>::f(src.ptr(), src.step(), got.ptr(), got.step(), {0, 0},
                                                      {dw, dh}, sb.spec(), buf.data());
            ASSERT_EQ(st, StatusOk);
            for (int y = 0; y < dh; ++y)
                for (int x = 0; x < dw; ++x)
                    for (int c = 0; c < 3; ++c)
                        ASSERT_EQ(double(got.at(x, y, c)), double(want.at(x, y, c)))
                            << name << " border " << border << " at " << x << "," << y << "," << c;
        }
    };
    run(uint16_t{}, "16u");
    run(int16_t{}, "16s");
    run(float{}, "32f");
}

// A constant-border tile wholly in the rows above the source, and one
// wholly outside: border blends only, or the border value everywhere; the
// in-memory border writes nothing outside.
TEST(WarpAxisScale, TilesOutsideTheSource)
{
    const int sw = 8, sh = 6, dw = 40, dh = 40;
    const double fwd[6] = {3, 0, 6, 0, 3, 6}; // source row 0 lands on row 6
    const double bvd[1] = {500};
    GuardedImage<uint16_t> src(sw, sh, 1);
    src.fill([](int x, int y, int) { return uint16_t(100 + 10 * y + x); });
    WarpSpecBuf s6 = linearSpec({sw, sh}, {dw, dh}, 5, fwd, 0, 1, 6, bvd);
    WarpSpecBuf s7 = linearSpec({sw, sh}, {dw, dh}, 5, fwd, 0, 1, 7, bvd);
    std::vector<uint8_t> buf(size_t(bufferFor(s6.spec(), {dw, dh})));
    GuardedImage<uint16_t> d(dw, dh, 1);
    d.fill([](int, int, int) { return uint16_t(7); });
    // Rows 3..5 map to -1..-1/3: a blend of the border with row 0.
    ASSERT_EQ(zyliWarpAffineLinear_16u_C1R(src.ptr(), src.step(), &d.at(0, 3), d.step(), {0, 3}, {dw, 3}, s6.spec(),
                                           buf.data()),
              StatusOk);
    EXPECT_EQ(d.at(9, 3), 500);           // s = -1 exactly: the border
    EXPECT_EQ(d.at(9, 4), 500 - 400 / 3); // 2/3 border, 1/3 source 100 + 1
    EXPECT_EQ(d.at(0, 4), 500);           // both axes beyond -1
    EXPECT_EQ(d.at(9, 2), 7);
    ASSERT_EQ(zyliWarpAffineLinear_16u_C1R(src.ptr(), src.step(), &d.at(30, 30), d.step(), {30, 30}, {10, 10},
                                           s6.spec(), buf.data()),
              StatusOk);
    EXPECT_EQ(d.at(35, 35), 500);
    const auto before = d.snapshot();
    ASSERT_EQ(zyliWarpAffineLinear_16u_C1R(src.ptr(), src.step(), &d.at(30, 0), d.step(), {30, 0}, {10, 10},
                                           s7.spec(), buf.data()),
              StatusOk);
    d.expectOnlyRegion(before, 0x1);
}
