// The 8u linear warps' vector rows (eight interior pixels a step, the
// replicate border's edge pixels in blocks, the perspective rows) against
// per-pixel references bit for bit: every destination width from 1 to 70
// (every block and tail length), every border word, sources two and three
// pixels wide, tiles; and sources whose rows each end at an unreadable page,
// so that a read past any row's last pixel faults.
#include "image/warp_linear_ref.h"
#include "image/warp/persp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <sys/mman.h>
#include <unistd.h>

using namespace zyltest;

namespace {

// A source image: either in a plain vector, or with every row's last byte
// the last of a readable page (the page after it inaccessible).
struct Src8u {
    int w, h, c;
    // Bytes from one row to the next. In the fenced layout this includes the unreadable page, so
    // code must not walk from one row into the next.
    int64_t step;
    uint8_t* base = nullptr;
    std::vector<uint8_t> plain;
    // Stays null for the plain layout, which is how the destructor knows there is nothing to
    // unmap.
    void* map = nullptr;
    size_t mapBytes = 0;

    Src8u(int width, int height, int channels, bool fenced, uint32_t seed) : w(width), h(height), c(channels)
    {
        const int64_t row = int64_t(w) * c;
        if (fenced) {
            const int64_t page = sysconf(_SC_PAGESIZE);
            // With 4096-byte pages a row of 29 * 3 = 87 bytes gets a span of 4096. The base then
            // starts at byte 4009, the row's last byte is 4095, and the fence begins at 4096. The
            // step is 8192, so the other rows meet their fences in the same way.
            const int64_t span = (row + page - 1) / page * page; // readable bytes before each fence
            step = span + page;
            mapBytes = size_t(step * h);
            map = mmap(nullptr, mapBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            EXPECT_NE(map, MAP_FAILED);
            for (int y = 0; y < h; ++y)
                mprotect(static_cast<char*>(map) + y * step + span, size_t(page), PROT_NONE);
            base = static_cast<uint8_t*>(map) + (span - row);
        } else {
            // The 13 extra bytes stay zero and keep the rows from being contiguous, so code that
            // ignores the step reads wrong pixels.
            step = row + 13;
            plain.assign(size_t(step * h), 0);
            base = plain.data();
        }
        // The content depends only on the seed and the size, so a failing case can be repeated;
        // the unsigned arithmetic wraps by definition.
        uint32_t s = seed;
        for (int y = 0; y < h; ++y)
            for (int64_t x = 0; x < row; ++x) {
                s = s * 1664525u + 1013904223u;
                // The extremes often: saturation and the blends' ends.
                const uint32_t v = s >> 24;
                base[y * step + x] = uint8_t(v < 24 ? 0 : v > 232 ? 255 : v);
            }
    }
    ~Src8u()
    {
        if (map)
            munmap(map, mapBytes);
    }
    // A copy would unmap the same pages twice, or keep a base pointing into the other object's
    // vector.
    Src8u(const Src8u&) = delete;
    Src8u& operator=(const Src8u&) = delete;
};

// Border values, one per channel. The references round them with halves to even, so 17.25 becomes
// 17 and 0.5 becomes 0.
const double kBv[4] = {17.25, 250.0, 0.5, 99.0};

// Destination-to-source affine matrices (dir 1) or forward ones (dir 0):
// rotations with zoom in and out, a mirrored and a steep one, and a stretch
// that maps a wide destination onto a source two or three pixels wide.
struct AffineCase {
    double m[6];
    int dir;
};
// The order matters: affineWidths picks the stretch by its index 4. Its 0.031 per column carries a
// 70-pixel destination over only about 2.2 source columns.
const AffineCase kAffine[] = {
    {{0.79, -0.06, 0.4, 0.05, 0.81, -0.7}, 1},
    {{1.21, 0.69, -9.3, -0.71, 1.19, 6.2}, 1},
    {{-0.93, 0.08, 30.5, 0.11, 0.97, -1.4}, 1},
    {{0.5, 0.86, -3.1, -0.86, 0.5, 21.7}, 0},
    {{0.031, 0.011, 0.2, 0.02, 0.45, -0.6}, 1},
};

// Warps one tile twice, by the reference into want and by the library into got, then compares the
// whole destination. Both start from the same pattern, so a pixel that only one side writes shows
// up as a difference, outside the tile as well.
template <int C>
void affineCase(const Src8u& src, const AffineCase& ac, int border, int dw, int dh, int tx, int ty, int tw, int th,
                const std::string& what)
{
    WarpSpecBuf sb = linearSpec({src.w, src.h}, {dw, dh}, 1, ac.m, ac.dir, C, border, kBv);
    // Some pairs of matrix and size never meet the source, and there is then nothing to compare.
    if (sb.sizeStatus == StatusWarnNoIntersection || sb.initStatus == StatusWarnNoIntersection)
        return;
    ASSERT_EQ(sb.initStatus, StatusOk) << what;
    const RefTables tab = refTables(sb.spec(), dh);
    LinearRef<uint8_t, C> ref{src.base, src.step, src.w, src.h, {}, {}};
    std::memcpy(ref.c, tab.coeffs, sizeof ref.c);
    for (int k = 0; k < C; ++k)
        ref.bv[k] = uint8_t(std::clamp(std::nearbyint(kBv[k]), 0.0, 255.0));
    GuardedImage<uint8_t> got(dw, dh, C), want(dw, dh, C);
    auto pat = [](int x, int y, int c) { return uint8_t(x * 7 + y * 13 + c * 3); };
    got.fill(pat);
    want.fill(pat);
    // Inclusive last column and row, cut to the destination. The tile at t = 3 starts at column 36
    // and is 48 wide, so it would end past column 63 and x1 becomes 63; this is why a size-reduced
    // status is accepted below.
    const int x1 = std::min(dw, tx + tw) - 1, y1 = std::min(dh, ty + th) - 1;
    // Border kind 6 expects the border colour across the tile, so it is laid down before the
    // reference writes its pixels.
    if ((border & 0xF) == 6)
        for (int y = ty; y <= y1; ++y)
            for (int x = tx; x <= x1; ++x)
                for (int c = 0; c < C; ++c)
                    want.at(x, y, c) = ref.bv[c];
    // The low four bits name the border kind unless the high four are all set: 0x21 becomes kind 1
    // and 0xF0 becomes kind 7.
    const int kind = (border & 0xF0) == 0xF0 ? 7 : border & 0xF;
    // The reference takes the destination's pixel (0, 0) and absolute bounds, whereas the library
    // call gets the tile's first pixel and its offset.
    ref.warp(reinterpret_cast<char*>(&want.at(0, 0)), want.step(), tx, x1, ty, y1, kind, tab);
    WarpWorkBuffer buf;
    const StatusCode st = LinearFns<uint8_t, C>::f(src.base, int(src.step), &got.at(tx, ty), got.step(), {tx, ty},
                                                    {tw, th}, sb.spec(), buf);
    EXPECT_TRUE(st == StatusOk || st == StatusWarnSizeReduced || st == StatusWarnNoIntersection) << what << st;
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x)
            for (int c = 0; c < C; ++c)
                ASSERT_EQ(int(got.at(x, y, c)), int(want.at(x, y, c))) << what << " at " << x << "," << y << "," << c;
    got.expectGuards(what);
}

template <int C>
void affineWidths(bool fenced)
{
    for (int sw : {2, 3, 29})
        for (int border : {1, 6, 7, 0xF0, 0x21}) {
            Src8u src(sw, 17, C, fenced, uint32_t(sw * 31 + border + C));
            for (size_t m = 0; m < std::size(kAffine); ++m) {
                // Narrow sources run only matrix 4, and the 29-pixel source runs the others.
                if ((sw < 29) != (m == 4))
                    continue; // the stretch only onto the narrow sources
                for (int dw = 1; dw <= 70; ++dw) {
                    const std::string what = "C" + std::to_string(C) + " src " + std::to_string(sw) + " border " +
                                             std::to_string(border) + " mat " + std::to_string(m) + " width " +
                                             std::to_string(dw) + (fenced ? " fenced" : "");
                    affineCase<C>(src, kAffine[m], border, dw, 5, 0, 0, dw, 5, what);
                }
                // Tiles of a wider destination: offsets that start runs
                // mid-block.
                for (int t = 0; t < 4; ++t) {
                    const int tx = 3 + 11 * t, tw = 9 + 13 * t;
                    affineCase<C>(src, kAffine[m], border, 64, 23, tx, 2 * t, tw, 9 + t,
                                  "C" + std::to_string(C) + " tile " + std::to_string(t) + " mat " + std::to_string(m));
                }
            }
        }
}

} // namespace

TEST(WarpLinearVector8u, AffineEveryWidth)
{
    affineWidths<1>(false);
    affineWidths<3>(false);
    affineWidths<4>(false);
}

TEST(WarpLinearVector8u, AffineRowsEndAtUnreadablePages)
{
    affineWidths<1>(true);
    affineWidths<3>(true);
    affineWidths<4>(true);
}

namespace {

// The perspective linear warp of 8u data pixel by pixel: the row points by
// the library's row function, then for each pixel its role (interior
// inside the record's inner span, else the border kind's edge sample), the
// interior index truncated in single precision and clamped into
// [0, last - 1], the one-channel interiors' block of four after the blocks
// of eight blended rows first, every other blend columns first.
template <int C>
struct PerspRef {
    const uint8_t* src;
    int64_t step;
    int lx, ly; // last column, row
    uint8_t bv[C];

    // Does no bounds check; callers clamp the row and column or test them first.
    uint8_t S(int64_t r, int64_t k, int ch) const { return src[r * step + k * C + ch]; }

    // The negated comparison sends NaN to 0 along with the negative values. Halves go to even
    // under the default rounding mode.
    static uint8_t out(float v)
    {
        const float r = std::nearbyint(v);
        return !(r >= 0) ? 0 : r >= 255 ? 255 : uint8_t(r);
    }
    // Both orders are equal in exact arithmetic but round differently, and each fma rounds once,
    // so choosing the wrong order can break the bit-for-bit match.
    static float blend(bool rowsFirst, float p00, float p01, float p10, float p11, float fx, float fy)
    {
        if (rowsFirst) {
            const float t = std::fma(fx, p01 - p00, p00), b = std::fma(fx, p11 - p10, p10);
            return std::fma(fy, b - t, t);
        }
        const float l = std::fma(fy, p10 - p00, p00), r = std::fma(fy, p11 - p01, p01);
        return std::fma(fx, r - l, l);
    }
    // Coordinates come as y, x, the order in which the row function stores its points.
    void interior(double y, double x, bool rowsFirst, uint8_t* d) const
    {
        const float xf = float(x), yf = float(y);
        // The fraction is taken from the clamped index, so x = lx gives index lx - 1 and fraction
        // 1. With a source two pixels wide the index is always 0.
        const float tx = std::min(float(lx - 1), std::max(0.0f, std::trunc(xf)));
        const float ty = std::min(float(ly - 1), std::max(0.0f, std::trunc(yf)));
        const int64_t ix = int64_t(tx), iy = int64_t(ty);
        for (int ch = 0; ch < C; ++ch)
            d[ch] = out(blend(rowsFirst, S(iy, ix, ch), S(iy, ix + 1, ch), S(iy + 1, ix, ch), S(iy + 1, ix + 1, ch),
                              xf - tx, yf - ty));
    }
    // Clamps both neighbours to [0, lim]. For -0.4 truncation gives 0 and the negative fraction is
    // raised to 0, which leaves pixel 0 alone; for lim + 0.5 both neighbours are lim, so the
    // fraction has no effect.
    static void repAxis(double v, int lim, int64_t& i0, int64_t& i1, float& f)
    {
        const double t = std::trunc(v);
        if (t >= -2147483648.0 && t <= 2147483647.0) {
            f = std::max(0.0f, float(v - t));
            i0 = std::clamp<int64_t>(int64_t(t), 0, lim);
            i1 = std::clamp<int64_t>(int64_t(t) + 1, 0, lim);
        } else {
            // Reached by points outside the 32-bit range, infinities and NaN. NaN fails the
            // comparison t > 0 and so takes pixel 0.
            f = 0;
            i0 = i1 = t > 0 ? lim : 0;
        }
    }
    void edge(bool replicate, double y, double x, uint8_t* d) const
    {
        if (replicate) {
            int64_t x0, x1, y0, y1;
            float fx, fy;
            repAxis(x, lx, x0, x1, fx);
            repAxis(y, ly, y0, y1, fy);
            for (int ch = 0; ch < C; ++ch)
                d[ch] = out(blend(false, S(y0, x0, ch), S(y0, x1, ch), S(y1, x0, ch), S(y1, x1, ch), fx, fy));
            return;
        }
        // Uses floor here, unlike the replicate case: -0.25 gives index -1 and fraction 0.75, a
        // blend of border and first pixel. Points that do not fit 32 bits, NaN included, get an
        // index far outside, so that all their samples are border values.
        auto ax = [](double v, int64_t& i, float& f) {
            const double k = std::floor(v);
            if (k >= -2147483648.0 && k <= 2147483647.0)
                i = int64_t(k), f = float(v - k);
            else
                i = std::numeric_limits<int32_t>::min(), f = 0;
        };
        int64_t ix, iy;
        float fx, fy;
        ax(x, ix, fx);
        ax(y, iy, fy);
        for (int ch = 0; ch < C; ++ch) {
            // The test is made per sample, so a window astride the edge mixes source pixels with
            // border values.
            auto q = [&](int64_t r, int64_t k) -> float {
                return (k < 0 || k > lx || r < 0 || r > ly) ? bv[ch] : S(r, k, ch);
            };
            d[ch] = out(blend(false, q(iy, ix), q(iy, ix + 1), q(iy + 1, ix), q(iy + 1, ix + 1), fx, fy));
        }
    }

    // Tile [x0, x1] x [y0, y1]; `origin` is pixel (0, 0) of the whole
    // destination.
    void warp(const ::WarpSpec& s, uint8_t* origin, int64_t dstStep, int x0, int x1, int y0, int y1, int kind) const
    {
        const double* c = s.coeffs;
        // Kind 7 writes only covered rows and kind 6 only rows of the outer span; the other kinds
        // write each row of the tile.
        const int cf = std::max(y0, s.coveredFirstRow), cl = std::min(y1, s.coveredLastRow);
        int rf = y0, rl = y1;
        if (kind == 7)
            rf = cf, rl = cl;
        if (kind == 6)
            rf = std::max(y0, s.outerFirstRow), rl = std::min(y1, s.outerLastRow);
        if (rl < rf)
            return;
        // Numerators of y and x at column 0 of the first row, in that order. D holds the
        // denominators at columns 0 and 1.
        double N[2] = {std::fma(double(rf), c[4], c[5]), std::fma(double(rf), c[1], c[2])};
        const double W = std::fma(double(rf), c[7], c[8]);
        double D[2] = {W, W + c[6]};
        const double dN[2] = {c[3], c[0]}, dD[2] = {c[6], c[6]};
        std::vector<double> pts(size_t(2 * (x1 - x0 + 1) + 64));
        for (int r = rf; r <= rl; ++r) {
            int a = x0, b = x1;
            // The span record starts at the covered first row, so it may be indexed only inside
            // the covered rows; other rows get the empty span {1, 0}.
            const bool innerRow = r >= s.coveredFirstRow && r <= s.coveredLastRow;
            const WarpRowSpans in = innerRow ? ownSpanAt(s.coveredSpans, r - s.coveredFirstRow) : WarpRowSpans{1, 0};
            if (kind == 7) {
                a = std::max(in.first, x0), b = std::min(in.last, x1);
            } else if (kind == 6) {
                const WarpRowSpans o = ownSpanAt(s.outerSpans, r - s.outerFirstRow);
                a = std::max(o.first, x0), b = std::min(o.last, x1);
            }
            ownWarpPerspectiveRowCoords_64f(a, b, N, dN, D, dD, pts.data());
            // Rows advance by repeated addition, not by a fresh product, because the two round
            // differently and the comparison is exact. The step comes before the empty-run test,
            // so that a row without pixels still moves the sums on.
            N[0] += c[4], N[1] += c[1], D[0] += c[7], D[1] += c[7];
            if (b < a)
                continue;
            // An empty interior, unless the branches below find one: no x in the run passes the
            // test is <= x <= ie.
            int is = b + 1, ie = b;
            if (kind == 7) {
                is = a, ie = b;
            } else if (innerRow && std::max(in.first, a) <= std::min(in.last, b)) {
                is = std::max(in.first, a), ie = std::min(in.last, b);
            }
            // An interior of 14 pixels has whole = 8 and 6 left over, so pixels 8 to 11 blend rows
            // first and 12 and 13 columns first. With 11 pixels only 3 remain and no block of four
            // follows.
            const int64_t len = int64_t(ie) - is + 1, whole = len / 8 * 8;
            uint8_t* row = origin + int64_t(r) * dstStep;
            for (int x = a; x <= b; ++x) {
                // The points start at column a, not at the tile's first column.
                const double* p = &pts[size_t(2 * (x - a))];
                if (x >= is && x <= ie) {
                    const int64_t k = x - is;
                    const bool rowsFirst = C == 1 && k >= whole && len - whole >= 4 && k < whole + 4;
                    interior(p[0], p[1], rowsFirst, row + int64_t(x) * C);
                } else {
                    edge(kind == 1, p[0], p[1], row + int64_t(x) * C);
                }
            }
        }
    }
};

// Destination-to-source (dir 1) and forward (dir 0) perspective matrices;
// the last two put the denominator's zero on a destination column, so that
// replicate rows meet infinite, NaN and huge non-integral points.
struct PerspCase {
    double m[9];
    int dir;
};
// Index 4 is again the one for narrow sources. In the sixth matrix the denominator at column 16 is
// 2^-40, and in the seventh it is exactly 0 at column 32. Neither depends on the row, so widths
// from 17 and 33 up meet that column in each row.
const PerspCase kPersp[] = {
    {{0.79, -0.06, 0.4, 0.05, 0.81, -0.7, 0.0011, -0.0007, 1.0}, 1},
    {{1.21, 0.69, -9.3, -0.71, 1.19, 6.2, -0.004, 0.002, 1.02}, 1},
    {{-0.93, 0.08, 30.5, 0.11, 0.97, -1.4, 0.003, 0.001, 0.98}, 1},
    {{0.5, 0.86, -3.1, -0.86, 0.5, 21.7, 0.002, -0.003, 1.0}, 0},
    {{0.031, 0.011, 0.2, 0.02, 0.45, -0.6, 0.0004, 0.0002, 1.0}, 1},
    {{1.0, 0.25, 0.3, 0.125, 1.0, 0.7, -1.0 / 16, 0.0, 1.0 + 0x1p-40}, 1},
    {{0.9, -0.2, 1.0, 0.3, 1.1, 0.5, -1.0 / 32, 0.0, 1.0}, 1},
};

template <int C>
void perspCase(const Src8u& src, const PerspCase& pc, int border, int dw, int dh, int tx, int ty, int tw, int th,
               const std::string& what)
{
    // The rectangle runs from -2^30 to nearly 2^30 on both axes, so it cuts nothing off the source
    // image.
    const RoiRect roi = {-0x40000000, -0x40000000, 0x7FFFFFFF, 0x7FFFFFFF};
    int specSize = 0, initSize = 0;
    const StatusCode ss =
        zyliWarpPerspectiveGetSize({src.w, src.h}, roi, {dw, dh}, 1, pc.m, 2, pc.dir, border, &specSize, &initSize);
    if (ss == StatusWarnNoIntersection || ss == StatusBadMetrics)
        return;
    ASSERT_GE(ss, 0) << what;
    std::vector<uint8_t> raw(size_t(specSize) + 64);
    // Rounds the address up to a multiple of 64. That moves it by at most 63 bytes, which the 64
    // extra bytes of raw cover; raw has to outlive spec.
    WarpSpec* spec = reinterpret_cast<WarpSpec*>((reinterpret_cast<uintptr_t>(raw.data()) + 63) & ~uintptr_t(63));
    const StatusCode is =
        zyliWarpPerspectiveLinearInit({src.w, src.h}, roi, {dw, dh}, 1, pc.m, pc.dir, C, border, kBv, 0, spec);
    if (is == StatusWarnNoIntersection || is == StatusBadMetrics)
        return;
    ASSERT_EQ(is, StatusOk) << what;
    // The reference reads its coefficients and row spans from the library's own spec, so this test
    // checks the pixels computed from them, not how the spans were found.
    const ::WarpSpec s = ownWarpSpecLoad(spec);
    PerspRef<C> ref{src.base, src.step, src.w - 1, src.h - 1, {}};
    for (int k = 0; k < C; ++k)
        ref.bv[k] = uint8_t(std::clamp(std::nearbyint(kBv[k]), 0.0, 255.0));
    GuardedImage<uint8_t> got(dw, dh, C), want(dw, dh, C);
    auto pat = [](int x, int y, int c) { return uint8_t(x * 5 + y * 11 + c * 7); };
    got.fill(pat);
    want.fill(pat);
    const int x1 = std::min(dw, tx + tw) - 1, y1 = std::min(dh, ty + th) - 1;
    if ((border & 0xF) == 6)
        for (int y = ty; y <= y1; ++y)
            for (int x = tx; x <= x1; ++x)
                for (int c = 0; c < C; ++c)
                    want.at(x, y, c) = ref.bv[c];
    const int kind = (border & 0xF0) == 0xF0 ? 7 : border & 0xF;
    ref.warp(s, &want.at(0, 0), want.step(), tx, x1, ty, y1, kind);
    int bufSize = 0;
    ASSERT_GE(zyliWarpGetBufferSize(spec, {tw, th}, &bufSize), 0);
    std::vector<uint8_t> buf(static_cast<size_t>(bufSize));
    using Fn = StatusCode (*)(const uint8_t*, int, uint8_t*, int, RoiPoint, RoiSize, const WarpSpec*, uint8_t*);
    const Fn fn = C == 1 ? zyliWarpPerspectiveLinear_8u_C1R
                  : C == 3 ? zyliWarpPerspectiveLinear_8u_C3R
                           : zyliWarpPerspectiveLinear_8u_C4R;
    const StatusCode st =
        fn(src.base, int(src.step), &got.at(tx, ty), got.step(), {tx, ty}, {tw, th}, spec, buf.data());
    EXPECT_TRUE(st == StatusOk || st == StatusWarnSizeReduced || st == StatusWarnNoIntersection) << what << st;
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x)
            for (int c = 0; c < C; ++c)
                ASSERT_EQ(int(got.at(x, y, c)), int(want.at(x, y, c))) << what << " at " << x << "," << y << "," << c;
    got.expectGuards(what);
}

template <int C>
void perspWidths(bool fenced)
{
    for (int sw : {2, 3, 29})
        for (int border : {1, 6, 7, 0xF0}) {
            Src8u src(sw, 17, C, fenced, uint32_t(sw * 17 + border + C));
            for (size_t m = 0; m < std::size(kPersp); ++m) {
                if ((sw < 29) != (m == 4))
                    continue;
                for (int dw = 1; dw <= 70; ++dw)
                    perspCase<C>(src, kPersp[m], border, dw, 5, 0, 0, dw, 5,
                                 "C" + std::to_string(C) + " src " + std::to_string(sw) + " border " +
                                     std::to_string(border) + " mat " + std::to_string(m) + " width " +
                                     std::to_string(dw) + (fenced ? " fenced" : ""));
                // Here the four tiles start at columns 3, 14, 25 and 36, with widths 9, 22, 35 and
                // 48, so their runs begin and end at varied places within a block of eight.
                for (int t = 0; t < 4; ++t) {
                    const int tx = 3 + 11 * t, tw = 9 + 13 * t;
                    perspCase<C>(src, kPersp[m], border, 64, 23, tx, 2 * t, tw, 9 + t,
                                 "C" + std::to_string(C) + " tile " + std::to_string(t) + " mat " + std::to_string(m));
                }
            }
        }
}

} // namespace

TEST(WarpLinearVector8u, PerspectiveEveryWidth)
{
    perspWidths<1>(false);
    perspWidths<3>(false);
    perspWidths<4>(false);
}

TEST(WarpLinearVector8u, PerspectiveRowsEndAtUnreadablePages)
{
    perspWidths<1>(true);
    perspWidths<3>(true);
    perspWidths<4>(true);
}
