// The perspective nearest-neighbour warp: sizes and Init statuses, a
// per-pixel reference over every type, layout, border and direction,
// source regions, tiles against the whole, the rounding rule, the affine
// hand-over, border values and the export's checks.
#include "image/warp_kit.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <string>

using namespace zyltest;

namespace {

// Runs the nearest-neighbour perspective exports and checks each pixel against the source pixels
// it may legally hold. perspSpec performs the size query and the Init, workBuffer sizes the
// scratch memory from the finished spec, and after the export has run expectPersp asks perspPixel
// for the permitted answers. perspPixel works in long double and accepts two outcomes wherever
// rounding or an edge leaves the choice open. The remaining tests pin exact sizes, statuses, check
// order, source regions, tiling and extreme matrices, and one of them holds the size query against
// the nearest, linear and cubic Inits together.
template <class T, int C>
struct PerspFns;
#define ZYL_PERSP_FNS(T, N, C)                                                                                   \
    template <>                                                                                                  \
    struct PerspFns<T, C> {                                                                                      \
        static constexpr WarpFn<T> f = zyliWarpPerspectiveNearest_##N##_C##C##R;                                \
        static constexpr WarpFn<T> affine = zyliWarpAffineNearest_##N##_C##C##R;                                 \
    };
ZYL_PERSP_FNS(uint8_t, 8u, 1)
ZYL_PERSP_FNS(uint8_t, 8u, 3)
ZYL_PERSP_FNS(uint8_t, 8u, 4)
ZYL_PERSP_FNS(uint16_t, 16u, 1)
ZYL_PERSP_FNS(uint16_t, 16u, 3)
ZYL_PERSP_FNS(uint16_t, 16u, 4)
ZYL_PERSP_FNS(int16_t, 16s, 1)
ZYL_PERSP_FNS(int16_t, 16s, 3)
ZYL_PERSP_FNS(int16_t, 16s, 4)
ZYL_PERSP_FNS(float, 32f, 1)
ZYL_PERSP_FNS(float, 32f, 3)
ZYL_PERSP_FNS(float, 32f, 4)
#undef ZYL_PERSP_FNS

const RoiRect kInf = {-0x40000000, -0x40000000, 0x7FFFFFFF, 0x7FFFFFFF};

// Keeps the spec's storage and the results of both set-up calls together, so a test can assert on
// a refused set-up as well as run an accepted one. The spec's address is worked out on demand from
// raw, which must have been filled first.
struct PerspSpec {
    std::vector<unsigned char> raw;
    StatusCode sizeStatus = StatusOk, initStatus = StatusOk;
    int specSize = 0, initSize = 0;
    // The offset of 3 makes the address odd, and perspSpec allocates 3 bytes more to match.
    WarpSpec* spec() { return reinterpret_cast<WarpSpec*>(raw.data() + 3); }
};

PerspSpec perspSpec(RoiSize src, RoiRect roi, RoiSize dst, int type, const double* m, int dir, int ch, int border,
                    const double* bv, int smooth = 0)
{
    PerspSpec b;
    // The literal 1 is nearest interpolation. A negative status returns early with raw still
    // empty, while warnings carry on to the Init.
    b.sizeStatus = zyliWarpPerspectiveGetSize(src, roi, dst, type, m, 1, dir, border, &b.specSize, &b.initSize);
    if (b.sizeStatus < 0)
        return b;
    // Filling with 0xCD rather than zero exposes an Init that leaves a field unset and counts on
    // cleared memory.
    b.raw.assign(size_t(b.specSize) + 3, 0xCD);
    b.initStatus = zyliWarpPerspectiveNearestInit(src, roi, dst, type, m, dir, ch, border, bv, smooth, b.spec());
    return b;
}

// w has to be at least the width of the widest region later warped with this buffer; narrower
// tiles may share it. A failed query is reported without stopping the test.
std::vector<uint8_t> workBuffer(const WarpSpec* spec, int w)
{
    int n = 0;
    EXPECT_GE(zyliWarpGetBufferSize(spec, {w, 1}, &n), 0);
    return std::vector<uint8_t>(size_t(n), 0x5A);
}

// Destination-to-source matrix in long double.
std::array<long double, 9> backward(const double* m, int dir)
{
    std::array<long double, 9> a;
    for (int i = 0; i < 9; ++i)
        a[size_t(i)] = m[i];
    if (dir == 1)
        return a;
    // These are the cofactors, transposed, without the division by the determinant. A shift by
    // 5000 gives o[2] = -5000 and o[8] = 1, so destination x reads x - 5000. A negative
    // determinant flips the sign of both numerators and of w, and the quotient stays the same.
    std::array<long double, 9> o;
    o[0] = a[4] * a[8] - a[7] * a[5];
    o[1] = a[7] * a[2] - a[1] * a[8];
    o[2] = a[1] * a[5] - a[4] * a[2];
    o[3] = a[6] * a[5] - a[3] * a[8];
    o[4] = a[0] * a[8] - a[6] * a[2];
    o[5] = a[3] * a[2] - a[0] * a[5];
    o[6] = a[3] * a[7] - a[6] * a[4];
    o[7] = a[6] * a[1] - a[0] * a[7];
    o[8] = a[0] * a[4] - a[3] * a[1];
    return o;
}

// What destination pixel (x, y) may hold: the nearest source pixel(s), the
// border value or what it held. Near an edge of the region or a rounding tie
// both answers pass; elsewhere exactly one.
struct PerspExpect {
    // Holds one pair normally, two when one coordinate is on a tie and four when both are.
    std::vector<std::pair<int, int>> src;
    bool border = false, kept = false;
};

// Works out the permitted answers for one destination pixel. The bounds rx0 to ry1 are inclusive
// and in source coordinates, so a whole image 29 wide has rx1 = 28.
PerspExpect perspPixel(const std::array<long double, 9>& g, int x, int y, int rx0, int ry0, int rx1, int ry1,
                       int kind)
{
    const long double w = g[6] * x + g[7] * y + g[8];
    const long double xs = (g[0] * x + g[1] * y + g[2]) / w;
    const long double ys = (g[3] * x + g[4] * y + g[5]) / w;
    // The slack grows with the coordinates, as their rounding error does: at (28, 20) it is 49
    // times 1e-6 of a pixel.
    const long double tol = 1e-6L * (1 + std::fabs(xs) + std::fabs(ys));
    // Lists the nearest indices for one coordinate. 2.4 gives floor(2.9) = 2, while 2.5 is a tie
    // and gives both 2 and 3. Clamping follows the rounding, so -0.5 offers -1 and 0 and both end
    // up as 0.
    auto rounds = [&](long double v, int lo, int hi) {
        std::vector<int> r;
        // The comparison is made in long double and the cast comes last, so a coordinate like 1e12
        // becomes the edge index without overflowing int.
        auto cl = [&](long double k) { return int(k < lo ? lo : k > hi ? hi : k); };
        const long double f = std::floor(v);
        if (std::fabs(v - f - 0.5L) < tol) {
            r.push_back(cl(f));
            r.push_back(cl(f + 1));
        } else {
            r.push_back(cl(std::floor(v + 0.5L)));
        }
        return r;
    };
    // Tests the point against the region widened by m: -1 outside, 1 inside, 0 within tol of a
    // limit. The smaller of the two axes wins, so being outside on one axis is enough.
    auto inside = [&](long double m) {
        auto axis = [&](long double v, long double lo, long double hi) {
            if (v < lo - tol || v > hi + tol)
                return -1;
            return (v < lo + tol || v > hi - tol) ? 0 : 1;
        };
        return std::min(axis(xs, rx0 - m, rx1 + m), axis(ys, ry0 - m, ry1 + m));
    };
    PerspExpect e;
    int where = 1;
    // Kind 7 takes points between the first and last pixel centres only. Kind 6 goes half a pixel
    // further, as far as a real pixel is still the nearest. With a last column of 28, x = 28.3
    // reads column 28 under kind 6 and falls outside under kind 7; any other kind stays at 1 and
    // always reads a pixel.
    if (kind == 7)
        where = inside(0);
    else if (kind == 6)
        where = inside(0.5L);
    // With where at 0 this branch and the next both run, which is how an edge point gets two
    // acceptable answers.
    if (where <= 0)
        (kind == 7 ? e.kept : e.border) = true;
    if (where >= 0)
        for (int cx : rounds(xs, rx0, rx1))
            for (int cy : rounds(ys, ry0, ry1))
                e.src.push_back({cx, cy});
    return e;
}

// Converts a border value as the library is expected to. Integers round to nearest, ties to even
// in the default rounding mode, and then saturate: for 16u, 70000 gives 65535, -3 gives 0 and
// 1234.4 gives 1234. The clamp must precede the cast, since casting an out-of-range double to an
// integer is undefined.
template <class T>
T toElem(double v)
{
    if constexpr (std::is_integral_v<T>)
        return T(std::clamp(std::nearbyint(v), double(std::numeric_limits<T>::min()),
                            double(std::numeric_limits<T>::max())));
    else
        return T(v);
}

// Accepts a pixel only if all its channels come from the same candidate, so a pixel mixing
// channels of two source pixels fails. region holds the inclusive corners in the order x0, y0, x1,
// y1. prefilled says that pixels outside should hold the border value instead of their old
// content.
template <class T>
void expectPersp(const GuardedImage<T>& src, const GuardedImage<T>& dst, const GuardedImage<T>& beforeImg,
                 const std::vector<unsigned char>& before, const std::array<long double, 9>& g, const int* region,
                 int kind, const T* bv, bool prefilled, const std::string& what)
{
    const int C = dst.elems();
    int bad = 0;
    for (int y = 0; y < dst.height() && bad < 5; ++y)
        for (int x = 0; x < dst.width() && bad < 5; ++x) {
            const PerspExpect e = perspPixel(g, x, y, region[0], region[1], region[2], region[3], kind);
            // get(c) supplies the candidate's value for channel c. Comparing bits lets equal NaNs
            // match, which == on floats would refuse.
            auto same = [&](auto get) {
                for (int c = 0; c < C; ++c)
                    if (!sameBits(dst.at(x, y, c), get(c)))
                        return false;
                return true;
            };
            bool ok = false;
            for (auto [sx, sy] : e.src)
                ok = ok || same([&](int c) { return src.at(sx, sy, c); });
            // A kept pixel has one fallback, not two: once prefilled, finding the old content
            // there is an error.
            if (e.border || (e.kept && prefilled))
                ok = ok || same([&](int c) { return bv[c]; });
            else if (e.kept)
                ok = ok || same([&](int c) { return beforeImg.at(x, y, c); });
            if (!ok) {
                ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ")";
                ++bad;
            }
        }
    dst.expectOnlyRegion(before, 0, what);
}

// Perspectives: mild and strong tilts, a mirror with magnification, one
// whose horizon crosses the source (its image is not convex) but not the
// destination, a near-singular one and an affine one held as a perspective.
std::vector<std::array<double, 9>> perspMatrices(std::mt19937& rng, int sw)
{
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<std::array<double, 9>> m;
    for (double deg : {5.0, 30.0}) {
        for (double s : {0.8, 1.3}) {
            const double a = deg * 3.14159265358979323846 / 180;
            const double c = std::cos(a) * s, d = std::sin(a) * s;
            // The tilt terms are small enough that w keeps its sign with dir 1: over a 37 by 26
            // destination they add up to at most 36 * 0.004 + 25 * 0.006 = 0.294 against the
            // constant 1.
            m.push_back({c, -d, 3 + u(rng), d, c, -2 + u(rng), 0.004 * u(rng), 0.006 * u(rng), 1.0});
        }
    }
    // The x coefficient of -1.7 mirrors, and the shift of 1.5 * sw moves most of the mirrored
    // image back to positive x.
    m.push_back({-1.7, 0.1, 1.5 * sw + u(rng), 0.05, 1.4, u(rng), 0.002, -0.01, 1.0});
    m.push_back({1.0, 0.2, u(rng), 0.1, 0.9, u(rng), 0.03, 0.02, 0.5});
    // For sw = 29, w reaches zero at x = 17.4, a source column with dir 0 and a destination column
    // with dir 1.
    m.push_back({1.0, 0.0, 0.0, 0.0, 1.0, 0.0, -1.0 / (sw * 0.6), 0.0, 1.0});
    // The upper 2 by 2 determinant is 1 + 1e-6 - 1 = 1e-6, so the inverse used for dir 0 magnifies
    // by about a million and most source points land far away.
    m.push_back({1.0, 1.0, 0.5, 1.0, 1.0 + 1e-6, 0.25, 0.0, 0.0, 1.0});
    m.push_back({0.9, 0.1, 2.5, -0.1, 1.1, 1.0, 0.0, 0.0, 1.0});
    return m;
}

template <class T, int C>
void runPerspReference()
{
    // The seed depends only on C and the element size, so a failure repeats on the next run, and
    // the signed and unsigned 16-bit types get the same matrices.
    std::mt19937 rng(99 + C * 5 + int(sizeof(T)));
    const int sw = 29, sh = 21, dw = 37, dh = 26;
    GuardedImage<T> src(sw, sh, C);
    src.fillRandom();
    // These values reach different paths of toElem: 7.25 rounds, -3.5 becomes -4 in 16s but 0 in
    // the unsigned types, and 300 saturates in 8u alone.
    const double bv[4] = {7.25, -3.5, 300.0, 1.5};
    T tv[4];
    for (int c = 0; c < C; ++c)
        tv[c] = toElem<T>(bv[c]);
    const int whole[4] = {0, 0, sw - 1, sh - 1};
    for (const auto& mm : perspMatrices(rng, sw))
        for (int dir = 0; dir < 2; ++dir)
            for (int border : {1, 6, 7, 0xF0, 0xF6}) {
                const std::string what = "border " + std::to_string(border) + " dir " + std::to_string(dir) +
                                         " m " + std::to_string(mm[0]) + "," + std::to_string(mm[6]);
                PerspSpec sb = perspSpec({sw, sh}, kInf, {dw, dh}, warpDataType<T>(), mm.data(), dir, C, border, bv);
                // A destination the horizon crosses has no region (or no
                // replicate border): the set-up refuses it.
                if (sb.sizeStatus == StatusBadMetrics || sb.initStatus == StatusBadMetrics)
                    continue;
                // A fatal assert returns from this helper only; the calling test goes on with its
                // next layout.
                ASSERT_GE(sb.sizeStatus, 0) << what;
                // Stricter than the size status above: the nearest Init must return StatusOk even
                // where the query warned that nothing of the source is visible.
                ASSERT_EQ(sb.initStatus, StatusOk) << what;
                GuardedImage<T> dst(dw, dh, C);
                dst.fillRandom();
                // Both records must be taken between the random fill and the warp. The image copy
                // answers what a kept pixel held, and the snapshot is the byte record for
                // expectOnlyRegion.
                const GuardedImage<T> beforeImg = dst;
                const auto before = dst.snapshot();
                std::vector<uint8_t> buf = workBuffer(sb.spec(), dw);
                const StatusCode st =
                    PerspFns<T, C>::f(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0}, {dw, dh}, sb.spec(),
                                      buf.data());
                ASSERT_TRUE(st == StatusOk || st == StatusWarnNoIntersection) << what;
                // 0xF0 and 0xF6 both behave as kind 7 here. They differ in the prefilled argument,
                // which is true for a low digit of 6: outside pixels then hold the border value,
                // not what they held before.
                const int kind = (border & 0xF0) == 0xF0 ? 7 : border & 0xF;
                expectPersp(src, dst, beforeImg, before, backward(mm.data(), dir), whole, kind, tv,
                            (border & 0xF) == 6, what);
            }
}

} // namespace

TEST(WarpPerspectiveNearest, Reference8u)
{
    runPerspReference<uint8_t, 1>();
    runPerspReference<uint8_t, 3>();
    runPerspReference<uint8_t, 4>();
}

TEST(WarpPerspectiveNearest, Reference16)
{
    runPerspReference<uint16_t, 1>();
    runPerspReference<uint16_t, 3>();
    runPerspReference<uint16_t, 4>();
    runPerspReference<int16_t, 1>();
    runPerspReference<int16_t, 3>();
    runPerspReference<int16_t, 4>();
}

TEST(WarpPerspectiveNearest, Reference32f)
{
    runPerspReference<float, 1>();
    runPerspReference<float, 3>();
    runPerspReference<float, 4>();
}

// Sizes and statuses of the size query and the Init on the worked cases.
TEST(WarpPerspectiveNearest, SizesAndInitStatuses)
{
    const double id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const double bv[4] = {0, 0, 0, 0};
    int s = 0, b = 0;
    // The sizes are exact expectations, so a change to the spec's layout shows up here first.
    struct Case {
        int border;
        int size;
        StatusCode st;
    };
    for (const Case& c : {Case{1, 992, StatusOk}, Case{6, 1648, StatusOk}, Case{7, 992, StatusOk}}) {
        EXPECT_EQ(zyliWarpPerspectiveGetSize({100, 80}, kInf, {100, 80}, 1, id, 1, 0, c.border, &s, &b), c.st);
        EXPECT_EQ(s, c.size) << c.border;
        EXPECT_EQ(b, 64);
    }
    // Far outside the destination.
    const double far[9] = {1, 0, 5000, 0, 1, 0, 0, 0, 1};
    // Only border 7 warns, because the other two still fill the destination with edge pixels or
    // the constant. The sizes are well below those of the identity, 360 against 992 and 384
    // against 1648.
    for (const Case& c : {Case{7, 360, StatusWarnNoIntersection}, Case{1, 360, StatusOk}, Case{6, 384, StatusOk}}) {
        EXPECT_EQ(zyliWarpPerspectiveGetSize({100, 80}, kInf, {100, 80}, 1, far, 1, 0, c.border, &s, &b), c.st);
        EXPECT_EQ(s, c.size) << c.border;
    }
    // Three calls give three answers for this geometry: the size query warns, the Init returns
    // StatusOk and the warp warns again.
    PerspSpec p = perspSpec({100, 80}, kInf, {100, 80}, 1, far, 0, 1, 7, bv);
    EXPECT_EQ(p.initStatus, StatusOk);
    GuardedImage<uint8_t> src(100, 80, 1), dst(100, 80, 1);
    std::vector<uint8_t> buf = workBuffer(p.spec(), 100);
    EXPECT_EQ(zyliWarpPerspectiveNearest_8u_C1R(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0}, {100, 80},
                                                p.spec(), buf.data()),
              StatusWarnNoIntersection);
    // A given region covering nothing: the Init and every later call say 30.
    PerspSpec q = perspSpec({100, 80}, {10, 10, 20, 20}, {100, 80}, 1, far, 0, 1, 6, bv);
    EXPECT_EQ(q.initStatus, StatusWarnNoIntersection);
    const auto before = dst.snapshot();
    EXPECT_EQ(zyliWarpPerspectiveNearest_8u_C1R(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0}, {100, 80},
                                                q.spec(), buf.data()),
              StatusWarnNoIntersection);
    // Border 6 was asked for, yet nothing is filled: a given region is treated as kind 7, so
    // pixels outside it keep their content.
    dst.expectOnlyRegion(before, ~0u);
    // A region reaching beyond the source is cut: 48 from the Init, 0 from
    // the size query.
    PerspSpec r = perspSpec({100, 80}, {10, 10, 200, 200}, {100, 80}, 1, id, 0, 1, 1, bv);
    // From (10, 10) a 100 by 80 source has 90 by 70 pixels left, so the requested 200 by 200 is
    // cut to that.
    EXPECT_EQ(r.sizeStatus, StatusOk);
    EXPECT_EQ(r.initStatus, StatusWarnSizeReduced);
}

// The size query and the nearest, linear and cubic Inits accept and refuse
// the same geometries: thin, edge, cut and whole source regions, small
// sources, every border kind with and without side flags, and matrices that
// shrink, tilt or move the source away. Where the query succeeds, the Init
// builds its spec within the size reported.
TEST(WarpPerspective, SizeQueryAgreesWithEveryInit)
{
    const double id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const double tilt[9] = {1.1, 0.2, 1, -0.1, 0.9, 2, 0.002, -0.003, 1};
    const double shrink[9] = {0.05, 0, 3, 0, 0.05, 2, 0, 0, 1};
    const double far[9] = {1, 0, 5000, 0, 1, 0, 0, 0, 1};
    // w = 1 - 0.05x is zero at x = 20. With dir 1 that column lies inside the 25 wide destination;
    // with dir 0 it is just past the last column, 19, of the widest source.
    const double horizon[9] = {1, 0, 0, 0, 1, 0, -0.05, 0, 1};
    const double bv[4] = {1, 2, 3, 4};
    const RoiSize dst{25, 18};
    // For the 20 by 15 source these cover a region one pixel wide, one pixel high, the first and
    // last single pixels, one cut at the right edge, the whole image and an inner part. For the
    // smaller sources several of them start beyond the image and are refused.
    const RoiRect regions[] = {kInf, {3, 3, 1, 5}, {3, 3, 6, 1}, {0, 0, 1, 1}, {19, 14, 1, 1}, {10, 3, 40, 5},
                               {0, 0, 20, 15}, {18, 0, 2, 15}, {1, 1, 18, 13}};
    // The loops give 3 * 9 * 5 * 2 * 9 * 3 = 7290 combinations, hence the long message that names
    // each one.
    for (const RoiSize src : {RoiSize{20, 15}, RoiSize{2, 15}, RoiSize{3, 2}})
        for (const RoiRect& roi : regions)
            for (const double* m : {id, tilt, shrink, far, horizon})
                for (const int dir : {0, 1})
                    for (const int border : {1, 6, 7, 0xF0, 0x17, 0x36, 0xF6, 0xF1, 0x97})
                        for (const int interp : {1, 2, 6}) {
                            const std::string what = "interpolation " + std::to_string(interp) + " border " +
                                                     std::to_string(border) + " source " + sizeName(src) + " region " +
                                                     std::to_string(roi.x) + "," + std::to_string(roi.y) + "," +
                                                     std::to_string(roi.width) + "," + std::to_string(roi.height) +
                                                     " matrix " + std::to_string(m[0]) + " direction " +
                                                     std::to_string(dir);
                            int size = 0, initSize = 0;
                            const StatusCode q =
                                zyliWarpPerspectiveGetSize(src, roi, dst, 1, m, interp, dir, border, &size, &initSize);
                            // After a successful query the spec gets just the reported size and
                            // the 64 bytes behind it act as a guard. After a refusal there is no
                            // size to go by, so the roomy 8192 catches an Init that accepts the
                            // geometry all the same.
                            const size_t room = q >= 0 ? size_t(size) : 8192;
                            std::vector<unsigned char> raw(room + 64, 0xCD);
                            std::vector<uint8_t> ib(64);
                            WarpSpec* sp = reinterpret_cast<WarpSpec*>(raw.data());
                            // Interpolation 1 is nearest, 2 linear and 6 cubic. The cubic Init
                            // alone takes the two extra parameters and the Init buffer ib.
                            const StatusCode i =
                                interp == 1   ? zyliWarpPerspectiveNearestInit(src, roi, dst, 1, m, dir, 1, border, bv, 0, sp)
                                : interp == 2 ? zyliWarpPerspectiveLinearInit(src, roi, dst, 1, m, dir, 1, border, bv, 0, sp)
                                              : zyliWarpPerspectiveCubicInit(src, roi, dst, 1, m, dir, 1, 0, 0.5, border, bv,
                                                                             0, sp, ib.data());
                            // A refusal must carry the very same status from both sides.
                            if (q < 0) {
                                EXPECT_EQ(i, q) << what;
                                continue;
                            }
                            // Success is compared loosely, since one side may warn where the other
                            // returns StatusOk, as with a region cut at the source's edge.
                            EXPECT_GE(i, 0) << what << " (size query " << q << ")";
                            // Index room is the first byte past the reported size, so a single
                            // overwritten guard byte ends the test.
                            for (size_t k = room; k < raw.size(); ++k)
                                ASSERT_EQ(raw[k], 0xCD) << what << ": the Init wrote past " << size << " bytes";
                        }
}

// Argument checks of the size query and the Init, each case failing only
// its own check, in the order they are made.
TEST(WarpPerspectiveNearest, SetupChecks)
{
    const double id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const double bv[4] = {0, 0, 0, 0};
    int s = 0, b = 0;
    // The destination is fixed at 50 by 40, and s and b only receive output that these checks
    // never read.
    auto size = [&](RoiSize src, RoiRect roi, int type, const double* m, int interp, int dir, int border) {
        return zyliWarpPerspectiveGetSize(src, roi, {50, 40}, type, m, interp, dir, border, &s, &b);
    };
    EXPECT_EQ(size({50, 40}, kInf, 1, id, 1, 0, 0x100), StatusBadBorderType);
    EXPECT_EQ(size({50, 40}, kInf, 1, id, 1, 0, 2), StatusBadBorderType);
    EXPECT_EQ(size({50, 40}, kInf, 1, nullptr, 1, 0, 1), StatusNullPointer);
    EXPECT_EQ(size({0, 40}, kInf, 1, id, 1, 0, 1), StatusBadSize);
    // A region that is empty, or that starts at x = 50 just past the last column 49, is reported
    // as a bad transform and not as a bad size.
    EXPECT_EQ(size({50, 40}, {0, 0, 0, 5}, 1, id, 1, 0, 1), StatusBadTransform);
    EXPECT_EQ(size({50, 40}, {50, 0, 5, 5}, 1, id, 1, 0, 1), StatusBadTransform);
    EXPECT_EQ(size({50, 40}, kInf, 19, id, 1, 0, 1), StatusBadDataType);
    EXPECT_EQ(size({50, 40}, kInf, 1, id, 3, 0, 1), StatusBadInterpolation);
    // The one pixel wide source is invalid too, as the next call shows, but the direction is
    // reported: its check comes before the minimum source size.
    EXPECT_EQ(size({1, 40}, kInf, 1, id, 1, 2, 1), StatusBadWarpDirection);
    EXPECT_EQ(size({1, 40}, kInf, 1, id, 1, 0, 1), StatusBadSize);
    // The first two rows are equal, so the determinant is zero and no inverse exists. noC22 has a
    // last row of zeros, which makes w zero for every point.
    const double proportional[9] = {1, 1, 0, 1, 1, 0, 0, 0, 1};
    const double noC22[9] = {1, 0, 0, 0, 1, 0, 0, 0, 0};
    EXPECT_EQ(size({50, 40}, kInf, 1, proportional, 1, 0, 1), StatusBadMetrics);
    EXPECT_EQ(size({50, 40}, kInf, 1, noC22, 1, 0, 1), StatusBadMetrics);
    // The denominator changes sign over the destination: no replicate border.
    const double horizon[9] = {1, 0, 0, 0, 1, 0, -0.05, 0, 1};
    // With dir 1, w = 1 - 0.05x changes sign at destination column 20 of 50.
    EXPECT_EQ(size({50, 40}, kInf, 1, horizon, 1, 1, 1), StatusBadMetrics);

    // The vector starts zeroed, and the scan further down relies on that to show that no refused
    // Init wrote to it.
    std::vector<unsigned char> raw(4096);
    WarpSpec* sp = reinterpret_cast<WarpSpec*>(raw.data() + 1);
    auto init = [&](RoiSize src, RoiRect roi, int type, const double* m, int dir, int ch, int border,
                    const double* v, int smooth, WarpSpec* spec) {
        return zyliWarpPerspectiveNearestInit(src, roi, {50, 40}, type, m, dir, ch, border, v, smooth, spec);
    };
    // The low digit 6 is a valid border on its own, so it is the extra 0x100 that gets refused.
    EXPECT_EQ(init({50, 40}, kInf, 1, id, 0, 1, 0x106, bv, 0, sp), StatusBadBorderType);
    EXPECT_EQ(init({50, 40}, kInf, 1, id, 0, 1, 1, bv, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(init({50, -1}, kInf, 1, id, 0, 1, 1, bv, 0, sp), StatusBadSize);
    EXPECT_EQ(init({50, 40}, {0, 40, 5, 5}, 1, id, 0, 1, 1, bv, 0, sp), StatusBadTransform);
    EXPECT_EQ(init({50, 40}, kInf, 19, id, 0, 1, 1, bv, 0, sp), StatusBadDataType);
    EXPECT_EQ(init({50, 40}, kInf, 1, id, 5, 1, 1, bv, 0, sp), StatusBadWarpDirection);
    // The null value pointer is an error with border 6, which needs the constant; other tests pass
    // null with borders 1 and 7 and succeed.
    EXPECT_EQ(init({50, 40}, kInf, 1, id, 0, 1, 6, nullptr, 0, sp), StatusNullPointer);
    EXPECT_EQ(init({50, 40}, kInf, 1, id, 0, 2, 1, bv, 0, sp), StatusBadChannelCount);
    // Smoothing is refused with border 6, while the last call of this test has it accepted with
    // border 7.
    EXPECT_EQ(init({50, 40}, kInf, 1, id, 0, 1, 6, bv, 1, sp), StatusBadMode);
    EXPECT_EQ(init({50, 1}, kInf, 1, id, 0, 1, 1, bv, 0, sp), StatusBadSize);
    EXPECT_EQ(init({50, 40}, kInf, 1, proportional, 0, 1, 1, bv, 0, sp), StatusBadMetrics);
    // Nothing was written by any failing check.
    for (unsigned char c : raw)
        ASSERT_EQ(c, 0);
    // This has to stay behind the scan for zeros, because a successful Init writes the spec.
    EXPECT_EQ(init({50, 40}, kInf, 1, id, 0, 1, 7, bv, 1, sp), StatusOk);
}

// A given source region: the source pointer is its first pixel, the border
// becomes kind 7 whatever was asked, and only pixels mapping into the region
// are written.
TEST(WarpPerspectiveNearest, SourceRegion)
{
    const int sw = 30, sh = 24, dw = 34, dh = 28;
    GuardedImage<float> src(sw, sh, 3);
    src.fillRandom();
    const double m[9] = {0.9, 0.15, -2.0, -0.1, 1.05, 1.5, 0.003, -0.004, 1.0};
    const double bv[3] = {1, 2, 3};
    const RoiRect roi = {4, 3, 17, 15};
    // The inclusive corners of roi: 4 + 17 - 1 = 20 and 3 + 15 - 1 = 17.
    const int region[4] = {4, 3, 20, 17};
    for (int border : {1, 6, 7}) {
        PerspSpec sb = perspSpec({sw, sh}, roi, {dw, dh}, 13, m, 1, 3, border, bv);
        ASSERT_EQ(sb.initStatus, StatusOk);
        GuardedImage<float> dst(dw, dh, 3);
        dst.fillRandom();
        const GuardedImage<float> beforeImg = dst;
        const auto before = dst.snapshot();
        std::vector<uint8_t> buf = workBuffer(sb.spec(), dw);
        // The pointer moves to the region's first pixel, but the step stays that of the full
        // image. The reference still reads src by absolute coordinates, so an export that forgot
        // the region's offset would return pixels shifted by (4, 3).
        EXPECT_EQ(zyliWarpPerspectiveNearest_32f_C3R(&src.at(roi.x, roi.y), src.step(), dst.ptr(), dst.step(),
                                                     {0, 0}, {dw, dh}, sb.spec(), buf.data()),
                  StatusOk);
        const float tv[3] = {1, 2, 3};
        // Kind 7 without prefill is expected in all three rounds, including border 6, so tv is
        // never taken as an answer.
        expectPersp(src, dst, beforeImg, before, backward(m, 1), region, 7, tv, false,
                    "border " + std::to_string(border));
    }
}

// Warping tile by tile, tiles running past the destination's edge, gives the
// whole warp at once.
TEST(WarpPerspectiveNearest, TilesEqualWhole)
{
    const int sw = 41, sh = 33, dw = 57, dh = 45;
    GuardedImage<uint8_t> src(sw, sh, 4);
    src.fillRandom();
    const double m[9] = {1.1, 0.3, 4.0, -0.25, 0.95, 6.0, 0.004, 0.002, 1.0};
    const double bv[4] = {9, 8, 7, 6};
    for (int border : {1, 6, 7, 0xF0}) {
        PerspSpec sb = perspSpec({sw, sh}, kInf, {dw, dh}, 1, m, 0, 4, border, bv);
        ASSERT_EQ(sb.initStatus, StatusOk);
        GuardedImage<uint8_t> whole(dw, dh, 4), tiled(dw, dh, 4);
        // The two images need the same starting pattern, since pixels left unwritten are compared
        // as well.
        whole.fill([](int x, int y, int c) { return uint8_t(x * 3 + y * 5 + c); });
        tiled.fill([](int x, int y, int c) { return uint8_t(x * 3 + y * 5 + c); });
        std::vector<uint8_t> buf = workBuffer(sb.spec(), dw);
        ASSERT_EQ(zyliWarpPerspectiveNearest_8u_C4R(src.ptr(), src.step(), whole.ptr(), whole.step(), {0, 0},
                                                    {dw, dh}, sb.spec(), buf.data()),
                  StatusOk);
        for (int ty = 0; ty < dh; ty += 16)
            for (int tx = 0; tx < dw; tx += 23) {
                // The pointer addresses the tile's first pixel and {tx, ty} places the tile in the
                // full destination. Passing the image's own start here would apply the offset in
                // the spec's coordinates only.
                const StatusCode st = zyliWarpPerspectiveNearest_8u_C4R(src.ptr(), src.step(), &tiled.at(tx, ty),
                                                                        tiled.step(), {tx, ty}, {23, 16},
                                                                        sb.spec(), buf.data());
                // A tile may miss the source image altogether and say so. Otherwise the status
                // depends on the overhang alone: tiles starting at column 46 or row 32 end at 69
                // or 48, past the 57 by 45 destination.
                if (st != StatusWarnNoIntersection) {
                    EXPECT_EQ(st, (tx + 23 > dw || ty + 16 > dh) ? StatusWarnSizeReduced : StatusOk);
                }
            }
        for (int y = 0; y < dh; ++y)
            for (int x = 0; x < dw; ++x)
                for (int c = 0; c < 4; ++c)
                    ASSERT_EQ(tiled.at(x, y, c), whole.at(x, y, c)) << border << " " << x << " " << y;
        tiled.expectGuards();
    }
}

// Exact halves round up (2.5 reads 3, -0.5 reads 0), and source points far
// beyond the image replicate its edge.
TEST(WarpPerspectiveNearest, RoundingAndReplicatedEdges)
{
    const int sw = 12, sh = 10;
    GuardedImage<int16_t> src(sw, sh, 1);
    // The value encodes its position, so 404 means column 4 of row 4 and a wrong read can be
    // traced from the failure message.
    src.fill([](int x, int y, int) { return int16_t(100 * y + x); });
    std::vector<uint8_t> bufv(4096);
    struct Case {
        double tx, ty;
        int x, y; // destination pixel
        int sx, sy;
    };
    for (const Case& c : {Case{2.5, 0, 0, 0, 3, 0}, Case{-0.5, -0.5, 0, 0, 0, 0}, Case{0, 1.5, 4, 2, 4, 4},
                          Case{1e12, -1e12, 1, 1, sw - 1, 0}, Case{-3e9, 3e9, 2, 2, 0, sh - 1}}) {
        // With dir 1 the matrix is a plain shift: pixel (4, 2) with ty = 1.5 gives y = 3.5, which
        // rounds up to row 4. The shifts of 1e12 and 3e9 exceed the range of a 32-bit int, so the
        // coordinates must be clamped before they are converted.
        const double m[9] = {1, 0, c.tx, 0, 1, c.ty, 0, 0, 1};
        PerspSpec sb = perspSpec({sw, sh}, kInf, {8, 6}, 7, m, 1, 1, 1, nullptr);
        ASSERT_EQ(sb.initStatus, StatusOk);
        GuardedImage<int16_t> dst(8, 6, 1);
        ASSERT_EQ(zyliWarpPerspectiveNearest_16s_C1R(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0}, {8, 6},
                                                     sb.spec(), bufv.data()),
                  StatusOk);
        EXPECT_EQ(dst.at(c.x, c.y), src.at(c.sx, c.sy)) << c.tx << " " << c.ty;
    }
}

// A spec of the affine kind is the affine warp's call; border values are
// converted with saturation; 32f pixels arrive bit for bit.
TEST(WarpPerspectiveNearest, AffineSpecAndBorderValues)
{
    const int sw = 20, sh = 16, dw = 24, dh = 18;
    GuardedImage<uint16_t> src(sw, sh, 3);
    src.fillRandom();
    const double a[6] = {0.9, 0.2, 1.5, -0.2, 0.9, 3.0};
    const double bv[3] = {70000.0, -3.0, 1234.4};
    WarpSpecBuf ab = nearestSpec({sw, sh}, {dw, dh}, 5, a, 0, 3, 6, bv);
    ASSERT_EQ(ab.initStatus, StatusOk);
    GuardedImage<uint16_t> d1(dw, dh, 3), d2(dw, dh, 3);
    uint8_t buf[128];
    // A tile past the destination is cut and reported (48) as the affine
    // export itself reports it.
    EXPECT_EQ(zyliWarpPerspectiveNearest_16u_C3R(src.ptr(), src.step(), d1.ptr(), d1.step(), {2, 3}, {dw, dh},
                                                 ab.spec(), buf),
              StatusWarnSizeReduced);
    EXPECT_EQ(zyliWarpAffineNearest_16u_C3R(src.ptr(), src.step(), d2.ptr(), d2.step(), {2, 3}, {dw, dh},
                                            ab.spec(), buf),
              StatusWarnSizeReduced);
    for (int y = 0; y < dh - 3; ++y)
        for (int x = 0; x < dw - 2; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(d1.at(x, y, c), d2.at(x, y, c));

    // Far outside: every pixel takes the border value.
    const double far[9] = {1, 0, 1000, 0, 1, 0, 0, 0, 1};
    // Source x is at least 1000 against a width of 20, so no source pixel can reach the output.
    PerspSpec p16u = perspSpec({sw, sh}, kInf, {4, 3}, 5, far, 1, 3, 6, bv);
    std::vector<uint8_t> wb = workBuffer(p16u.spec(), 4);
    GuardedImage<uint16_t> u(4, 3, 3);
    EXPECT_EQ(zyliWarpPerspectiveNearest_16u_C3R(src.ptr(), src.step(), u.ptr(), u.step(), {0, 0}, {4, 3},
                                                 p16u.spec(), wb.data()),
              StatusOk);
    EXPECT_EQ(u.at(3, 2, 0), 65535);
    EXPECT_EQ(u.at(3, 2, 1), 0);
    EXPECT_EQ(u.at(3, 2, 2), 1234);
    const double bs[1] = {40000.0};
    PerspSpec p16s = perspSpec({sw, sh}, kInf, {4, 3}, 7, far, 1, 1, 6, bs);
    GuardedImage<int16_t> s16(4, 3, 1), srcS(sw, sh, 1);
    EXPECT_EQ(zyliWarpPerspectiveNearest_16s_C1R(srcS.ptr(), srcS.step(), s16.ptr(), s16.step(), {0, 0}, {4, 3},
                                                 p16s.spec(), wb.data()),
              StatusOk);
    EXPECT_EQ(s16.at(0, 0), 32767);
    const double bf[1] = {0.1};
    PerspSpec p32 = perspSpec({sw, sh}, kInf, {4, 3}, 13, far, 1, 1, 6, bf);
    GuardedImage<float> f(4, 3, 1), srcF(sw, sh, 1);
    EXPECT_EQ(zyliWarpPerspectiveNearest_32f_C1R(srcF.ptr(), srcF.step(), f.ptr(), f.step(), {0, 0}, {4, 3},
                                                 p32.spec(), wb.data()),
              StatusOk);
    // The double 0.1 has to be narrowed to the nearest float, which is the literal 0.1f.
    EXPECT_EQ(f.at(1, 1), 0.1f);

    // NaN payloads and negative zeros are copied unchanged.
    const double id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // Odd columns hold a quiet NaN with payload bits set, even ones -0.0. The memcpy builds them
    // from bits without breaking aliasing rules. A copy passing through arithmetic could alter
    // either pattern.
    srcF.fill([](int x, int, int) {
        uint32_t bits = x % 2 ? 0x7FC01234u : 0x80000000u;
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    });
    PerspSpec pid = perspSpec({sw, sh}, kInf, {4, 3}, 13, id, 1, 1, 7, nullptr);
    EXPECT_EQ(zyliWarpPerspectiveNearest_32f_C1R(srcF.ptr(), srcF.step(), f.ptr(), f.step(), {0, 0}, {4, 3},
                                                 pid.spec(), wb.data()),
              StatusOk);
    // == would not do here: a NaN never equals itself, and -0.0 equals 0.0.
    for (int x = 0; x < 4; ++x)
        EXPECT_TRUE(sameBits(f.at(x, 1), srcF.at(x, 1)));
}

// The export's checks in order, nothing written by any of them.
TEST(WarpPerspectiveNearest, ExportChecks)
{
    const double id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const double bv[1] = {5};
    PerspSpec sb = perspSpec({10, 8}, kInf, {10, 8}, 5, id, 0, 1, 6, bv);
    ASSERT_EQ(sb.initStatus, StatusOk);
    GuardedImage<uint16_t> src(10, 8, 1), dst(10, 8, 1);
    const auto before = dst.snapshot();
    std::vector<uint8_t> buf = workBuffer(sb.spec(), 10);
    auto call = [&](const WarpSpec* spec, int sstep, RoiPoint off, RoiSize size, uint8_t* b) {
        return zyliWarpPerspectiveNearest_16u_C1R(src.ptr(), sstep, dst.ptr(), dst.step(), off, size, spec, b);
    };
    EXPECT_EQ(call(sb.spec(), src.step(), {0, 0}, {10, 8}, nullptr), StatusNullPointer);
    EXPECT_EQ(call(sb.spec(), src.step(), {0, 0}, {0, 5}, buf.data()), StatusWarnNoOperation);
    EXPECT_EQ(call(sb.spec(), src.step(), {0, 0}, {5, 0}, buf.data()), StatusWarnNoOperation);
    // The zero width would otherwise count as nothing to do, so the test for negative sizes must
    // come first.
    EXPECT_EQ(call(sb.spec(), src.step(), {0, 0}, {0, -1}, buf.data()), StatusBadSize);
    EXPECT_EQ(call(sb.spec(), src.step(), {0, 0}, {-1, 5}, buf.data()), StatusBadSize);
    // This spec is for 16s pixels of the same size, count and geometry. Only its data type
    // differs, and that alone must make the 16u export refuse it.
    PerspSpec other = perspSpec({10, 8}, kInf, {10, 8}, 7, id, 0, 1, 6, bv);
    EXPECT_EQ(call(other.spec(), src.step(), {0, 0}, {10, 8}, buf.data()), StatusBadContext);
    // One byte more leaves a step that is not a whole number of 2-byte elements.
    EXPECT_EQ(call(sb.spec(), src.step() + 1, {0, 0}, {10, 8}, buf.data()), StatusBadStep);
    // Offset 10 is the first column past the destination. A negative offset, tried next, is out of
    // range as well and is not clipped.
    EXPECT_EQ(call(sb.spec(), src.step(), {10, 0}, {10, 8}, buf.data()), StatusOutOfRange);
    EXPECT_EQ(call(sb.spec(), src.step(), {0, -1}, {10, 8}, buf.data()), StatusOutOfRange);
    // The snapshot predates the first call, so this covers all the refused calls at once.
    dst.expectOnlyRegion(before, ~0u);
    // 8u steps are not tested.
    PerspSpec s8 = perspSpec({10, 8}, kInf, {10, 8}, 1, id, 0, 1, 7, bv);
    GuardedImage<uint8_t> s8src(10, 8, 1), s8dst(10, 8, 1);
    EXPECT_EQ(zyliWarpPerspectiveNearest_8u_C1R(s8src.ptr(), s8src.step(), s8dst.ptr(), s8dst.step() - 1, {0, 0},
                                                {5, 5}, s8.spec(), buf.data()),
              StatusOk);
}

// Matrices the set-up accepts but that throw coordinates far off (nearly
// singular, huge, NaN) never write or read outside the images.
TEST(WarpPerspectiveNearest, ExtremeMatricesStayInside)
{
    const int sw = 16, sh = 12, dw = 21, dh = 17;
    GuardedImage<float> src(sw, sh, 1);
    src.fillRandom();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The first is nearly singular with w = 1e-12 at the origin, the second scales by 1e150, the
    // third holds a NaN and the last divides by about 1e-199. With dir 1 the last one sends x = 1
    // to about 1e199, far beyond any integer coordinate.
    const std::array<std::array<double, 9>, 4> ms = {{{1e-9, 1, 0, 1, 1e-9, 0, 1e-3, 1e-3, 1e-12},
                                                      {1e150, 3, 1, -2, 1e150, 5, 0, 0, 1},
                                                      {nan, 0, 0, 0, 1, 0, 0, 0, 1},
                                                      {1, 0, 0, 0, 1, 0, 1e-300, 1e-300, 1e-199}}};
    for (const auto& m : ms)
        for (int border : {1, 6, 7})
            for (int dir = 0; dir < 2; ++dir) {
                const double bv[1] = {3};
                PerspSpec sb = perspSpec({sw, sh}, kInf, {dw, dh}, 13, m.data(), dir, 1, border, bv);
                // The set-up may refuse such a matrix, in which case there is no usable spec to
                // warp with.
                if (sb.sizeStatus < 0 || sb.initStatus < 0)
                    continue;
                GuardedImage<float> dst(dw, dh, 1);
                std::vector<uint8_t> buf = workBuffer(sb.spec(), dw);
                const StatusCode st = zyliWarpPerspectiveNearest_32f_C1R(src.ptr(), src.step(), dst.ptr(),
                                                                         dst.step(), {0, 0}, {dw, dh}, sb.spec(),
                                                                         buf.data());
                // Pixel values have no reference here; what counts is that the warp returns no
                // error and where it writes.
                EXPECT_GE(st, 0);
                dst.expectOnlyRegion(std::vector<unsigned char>(), 0, "border " + std::to_string(border));
            }
}
