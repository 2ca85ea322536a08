// Template matching: argument checks, buffer sizes, every family, shape,
// normalisation and element-type pair against a double-precision reference
// on guarded images with buffers of exactly the reported size, the guarded
// divisions, and OpenCV's matching on the valid shape where it is present.
#include "zylimage.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#if defined(ZYL_HAVE_OPENCV)
#include <opencv2/imgproc.hpp>
#endif

using zyltest::GuardedImage;

namespace {

// Chooses between the cross-correlation exports and the squared-distance exports.
enum Fam { CC, SD };
// The shape sits in bits 16 and up, the normalisation code in bits 8 and up, the algorithm in the
// low byte. Same shape, code 2 and algorithm 1 combine to 0x20201.
constexpr int32_t kFull = 0, kValid = 1 << 16, kSame = 2 << 16;
constexpr int32_t norm(int n) { return n << 8; }

template <class S, class D>
StatusCode match(Fam f, const S* s, int32_t ss, RoiSize sr, const S* t, int32_t ts, RoiSize tr, D* d, int32_t ds,
                 int32_t sf, int32_t alg, uint8_t* buf)
{
    // The destination type is tested first because an 8-bit source fits both the 8u to 8u and the
    // 8u to 32f exports. Only the 8-bit destination takes sf; the float branches ignore it.
    if constexpr (std::is_same_v<D, uint8_t>)
        return f == CC ? zyliCrossCorrNorm_8u_C1RSfs(s, ss, sr, t, ts, tr, d, ds, sf, alg, buf)
                       : zyliSqrDistanceNorm_8u_C1RSfs(s, ss, sr, t, ts, tr, d, ds, sf, alg, buf);
    else if constexpr (std::is_same_v<S, uint8_t>)
        return f == CC ? zyliCrossCorrNorm_8u32f_C1R(s, ss, sr, t, ts, tr, d, ds, alg, buf)
                       : zyliSqrDistanceNorm_8u32f_C1R(s, ss, sr, t, ts, tr, d, ds, alg, buf);
    else if constexpr (std::is_same_v<S, uint16_t>)
        return f == CC ? zyliCrossCorrNorm_16u32f_C1R(s, ss, sr, t, ts, tr, d, ds, alg, buf)
                       : zyliSqrDistanceNorm_16u32f_C1R(s, ss, sr, t, ts, tr, d, ds, alg, buf);
    else
        return f == CC ? zyliCrossCorrNorm_32f_C1R(s, ss, sr, t, ts, tr, d, ds, alg, buf)
                       : zyliSqrDistanceNorm_32f_C1R(s, ss, sr, t, ts, tr, d, ds, alg, buf);
}

int32_t sizeOf(Fam f, RoiSize s, RoiSize t, int32_t alg)
{
    // The check is an EXPECT because a fatal ASSERT cannot be used in a function that returns a
    // value.
    int32_t n = -1;
    EXPECT_EQ(f == CC ? zyliCrossCorrNormGetBufferSize(s, t, alg, &n) : zyliSqrDistanceNormGetBufferSize(s, t, alg, &n),
              StatusOk);
    return n;
}

RoiSize dstOf(RoiSize s, RoiSize t, int32_t shape)
{
    // For a 100x60 source and a 5x5 template, full gives 104x64, valid 96x56 and same 100x60.
    if (shape == kFull)
        return {s.width + t.width - 1, s.height + t.height - 1};
    if (shape == kValid)
        return {s.width - t.width + 1, s.height - t.height + 1};
    return s;
}

// The value at one placement, in double, by the definitions.
template <class S>
double reference(Fam f, int nrm, int32_t shape, const GuardedImage<S>& src, const GuardedImage<S>& tpl, int x, int y)
{
    const int wt = tpl.width(), ht = tpl.height();
    // Offset of the output position inside the window, so x - ax is the window's left column. With
    // a template 5 wide, full gives ax = 4 and output 0 covers source columns -4 to 0; with one 4
    // wide, same gives ax = 2 and output 0 covers -2 to 1.
    const int ax = shape == kFull ? wt - 1 : shape == kSame ? wt / 2 : 0;
    const int ay = shape == kFull ? ht - 1 : shape == kSame ? ht / 2 : 0;
    const double N = double(wt) * ht;
    // Template sum and sum of squares, which do not depend on the placement.
    double tS = 0, tQ = 0;
    for (int q = 0; q < ht; ++q)
        for (int p = 0; p < wt; ++p) {
            tS += double(tpl.at(p, q));
            tQ += double(tpl.at(p, q)) * double(tpl.at(p, q));
        }
    const double tMean = tS / N;
    double c = 0, cc = 0, s1 = 0, s2 = 0, sd = 0;
    for (int q = 0; q < ht; ++q)
        for (int p = 0; p < wt; ++p) {
            const int sx = x - ax + p, sy = y - ay + q;
            // Samples outside the source count as 0, yet N stays the full template area, so those
            // zeros take part in the mean of a window that hangs over the edge.
            const double w = sx < 0 || sy < 0 || sx >= src.width() || sy >= src.height() ? 0.0 : double(src.at(sx, sy));
            const double t = double(tpl.at(p, q));
            c += w * t;
            // Removing the template mean alone is enough: the differences t - tMean sum to 0, so
            // subtracting the window mean as well would not change the total. That saves a first
            // pass over the window.
            cc += w * (t - tMean);
            s1 += w;
            s2 += w * w;
            sd += (w - t) * (w - t);
        }
    // The distance uses the plain norms for code 1 and has no centred form.
    if (f == SD)
        return nrm == 0 ? sd : sd / (std::sqrt(s2) * std::sqrt(tQ));
    if (nrm == 0)
        return c;
    if (nrm == 1)
        return c / (std::sqrt(s2) * std::sqrt(tQ));
    // A flat template or window has no coefficient: 0.
    const double vw = s2 - s1 * s1 / N, vt = tQ - tS * tS / N;
    // Limits relative to the energies absorb rounding in the two subtractions. A 4x4 window of 7s
    // has s2 = 784 and s1 * s1 / N = 112 * 112 / 16 = 784, so vw is 0. The comparison includes
    // equality so that an all-zero window, where both sides are 0, is caught too.
    if (vw <= 1e-9 * s2 || vt <= 1e-9 * tQ)
        return 0.0;
    return cc / std::sqrt(vw * vt);
}

template <class S>
void fillRandom(GuardedImage<S>& im, std::mt19937& rng)
{
    // Values start at 1, so each window that touches the source has a nonzero norm and the
    // reference quotients never divide by 0. Float images get whole numbers from 1 to 255 as well.
    std::uniform_int_distribution<int> u(1, std::is_same_v<S, uint16_t> ? 4000 : 255);
    im.fill([&](int, int, int) { return S(u(rng)); });
}

// One call against the reference; outputs of codes 1 and 2 are within abs
// 2e-3 (coefficients), unnormalised ones within a bound relative to the
// largest energies the transform mixes.
template <class S, class D>
void check(Fam f, int nrm, int32_t shape, RoiSize sr, RoiSize tr, int32_t alg = 0, int32_t sf = 0)
{
    SCOPED_TRACE(std::string(f == CC ? "crosscorr" : "sqrdist") + " norm " + std::to_string(nrm) + " shape "
                 + std::to_string(shape >> 16) + " " + zyltest::sizeName(sr) + " tpl " + zyltest::sizeName(tr)
                 + " alg " + std::to_string(alg));
    // Seeding from the sizes and the normalisation gives the same images on every run, so a
    // failure can be repeated.
    std::mt19937 rng(uint32_t(sr.width * 7 + sr.height * 131 + tr.width + tr.height * 3 + nrm));
    GuardedImage<S> src(sr.width, sr.height, 1), tpl(tr.width, tr.height, 1);
    fillRandom(src, rng);
    fillRandom(tpl, rng);
    const RoiSize dr = dstOf(sr, tr, shape);
    GuardedImage<D> dst(dr.width, dr.height, 1);
    const auto before = dst.snapshot();
    // Packs algorithm, normalisation and shape into one word; the size query and the matching call
    // must get the same one.
    const int32_t a = alg | norm(nrm) | shape;
    const int32_t n = sizeOf(f, sr, tr, a);
    // The work buffer is handed over 3 bytes in, so the call cannot count on an aligned start. The
    // 61 bytes behind it keep the fill value and reveal writes beyond the reported size.
    std::vector<uint8_t> buf(size_t(n) + 64, 0x3C);
    const StatusCode st = match<S, D>(f, src.ptr(), src.step(), sr, tpl.ptr(), tpl.step(), tr, dst.ptr(), dst.step(),
                                      sf, a, buf.data() + 3);
    ASSERT_EQ(st, StatusOk);
    // Padding around the destination must be as it was before the call.
    dst.expectOnlyRegion(before, 0, "destination");
    for (size_t i = size_t(n) + 3; i < buf.size(); ++i)
        ASSERT_EQ(buf[i], 0x3C) << "work buffer overrun";
    const double vmax = std::is_same_v<S, uint16_t> ? 4000 : 255;
    const double energy = vmax * vmax * tr.width * tr.height;
    // The transform's rounding error grows with the energy and slowly with the transform size. For
    // 8-bit range values, a 100x60 source and a 5x5 template, energy is 255 * 255 * 25 = 1625625
    // and the logarithm about 12.7, so the bound is about 41.
    const double tol = nrm ? 2e-3 : 2e-6 * energy * std::log2(double(sr.width + tr.width) * (sr.height + tr.height));
    // Reporting stops after five mismatches, so one broken case does not flood the log.
    int bad = 0;
    for (int y = 0; y < dr.height && bad < 5; ++y)
        for (int x = 0; x < dr.width && bad < 5; ++x) {
            const double want = reference(f, nrm, shape, src, tpl, x, y);
            const double got = double(dst.at(x, y));
            if constexpr (std::is_same_v<D, uint8_t>) {
                // The reference gets the same scaling and saturation: with sf = -7 a coefficient
                // of 0.5 becomes 64 and a negative one becomes 0. One unit of slack covers the
                // rounding to an integer.
                const double w = std::min(255.0, std::max(0.0, std::ldexp(want, -sf)));
                if (std::fabs(got - w) > 1.0) {
                    ADD_FAILURE() << "at (" << x << ", " << y << ") got " << got << " want " << w;
                    ++bad;
                }
            } else if (!(std::fabs(got - want) <= tol)) {
                // The condition is a negated comparison so that a NaN result, for which <= is
                // false, is reported as well.
                ADD_FAILURE() << "at (" << x << ", " << y << ") got " << got << " want " << want << " tol " << tol;
                ++bad;
            }
        }
}

struct Sizes {
    RoiSize src, tpl;
};
// Each source is at least as large as its template in both directions, which the valid shape needs
// for a destination of at least one pixel.
const Sizes kSizes[] = {
    {{100, 60}, {5, 5}},   // many tiles
    {{6, 6}, {5, 5}},      // the full result in one tile
    {{9, 9}, {9, 9}},      // one valid placement
    {{37, 21}, {4, 6}},    // even template sides: the same-shape anchor
    {{20, 24}, {1, 1}},    {{50, 7}, {16, 3}}, {{70, 40}, {12, 11}},
};

TEST(Match, FloatAgainstReference)
{
    for (const Sizes& s : kSizes)
        for (int32_t shape : {kFull, kValid, kSame}) {
            for (int nrm : {0, 1, 2})
                check<float, float>(CC, nrm, shape, s.src, s.tpl);
            // Code 2 is left out here because the squared-distance exports refuse it.
            for (int nrm : {0, 1})
                check<float, float>(SD, nrm, shape, s.src, s.tpl);
        }
    // The transform forced where the direct coefficient path would serve.
    check<float, float>(CC, 2, kValid, {30, 12}, {3, 3}, 2);
}

TEST(Match, IntegerSourcesAgainstReference)
{
    // The 8-bit and 16-bit sources split the codes: 8-bit runs the centred correlation and the
    // normalised distance, 16-bit the normalised correlation and the plain distance.
    for (const Sizes& s : kSizes)
        for (int32_t shape : {kFull, kValid, kSame}) {
            check<uint8_t, float>(CC, 2, shape, s.src, s.tpl);
            check<uint16_t, float>(CC, 1, shape, s.src, s.tpl);
            check<uint16_t, float>(SD, 0, shape, s.src, s.tpl);
            check<uint8_t, float>(SD, 1, shape, s.src, s.tpl);
        }
}

TEST(Match, EightBitResults)
{
    // Coefficients times 2^7, distances and correlations scaled down.
    for (int32_t shape : {kFull, kValid, kSame}) {
        // A coefficient is at most 1, so times 128 it stays below 255 at the top end, while
        // negative ones saturate to 0.
        check<uint8_t, uint8_t>(CC, 2, shape, {40, 30}, {6, 5}, 0, -7);
        check<uint8_t, uint8_t>(CC, 1, shape, {40, 30}, {6, 5}, 0, -7);
        check<uint8_t, uint8_t>(CC, 0, shape, {40, 30}, {6, 5}, 0, 22);
        check<uint8_t, uint8_t>(SD, 0, shape, {40, 30}, {6, 5}, 0, 20);
        // Times 64, a quotient of 4 or more saturates to 255. Such quotients can occur where a
        // window hangs over the source edge and its norm is small.
        check<uint8_t, uint8_t>(SD, 1, shape, {40, 30}, {6, 5}, 0, -6);
    }
    check<uint8_t, uint8_t>(CC, 2, kValid, {20, 12}, {3, 3}, 0, -7);  // the direct path
}

// Flat and dark windows and templates give 0 (or the floored quotient),
// never NaN or infinity.
TEST(Match, GuardedDivision)
{
    const RoiSize sr{24, 20}, tr{4, 4};
    // Columns 0 to 11 stay 0, which gives windows with neither energy nor variance.
    std::vector<float> src(size_t(sr.width) * sr.height, 0.0f), tpl(16);
    for (int y = 0; y < sr.height; ++y)
        for (int x = 12; x < sr.width; ++x)
            src[size_t(y) * sr.width + x] = 7.0f;  // left half dark, right half flat
    // The values 0 to 4 appear three times each, with one more 0 at the end, so the sum of squares
    // is 3 * 30 = 90.
    for (int i = 0; i < 16; ++i)
        tpl[i] = float(i % 5);
    for (int32_t shape : {kFull, kValid, kSame}) {
        // Runs the default choice as well as the forced transform, since both must guard the
        // division.
        for (int32_t alg : {0, 2})
            for (int nrm : {1, 2}) {
                const int32_t a = alg | norm(nrm) | shape;
                std::vector<uint8_t> buf(size_t(sizeOf(CC, sr, tr, a)));
                const RoiSize dr = dstOf(sr, tr, shape);
                // The fill of -5 is finite but not 0, so an output the call never wrote fails the
                // equality checks below.
                std::vector<float> dst(size_t(dr.width) * dr.height, -5.0f);
                ASSERT_EQ(zyliCrossCorrNorm_32f_C1R(src.data(), sr.width * 4, sr, tpl.data(), 16, tr, dst.data(),
                                                    dr.width * 4, a, buf.data()),
                          StatusOk);
                for (int y = 0; y < dr.height; ++y)
                    for (int x = 0; x < dr.width; ++x) {
                        const float v = dst[size_t(y) * dr.width + x];
                        ASSERT_TRUE(std::isfinite(v)) << x << "," << y;
                        // The anchor of reference() for this 4x4 template: 4 - 1 = 3 for full, 4 /
                        // 2 = 2 for same.
                        const int ax = shape == kFull ? 3 : shape == kSame ? 2 : 0;
                        const int ay = shape == kFull ? 3 : shape == kSame ? 2 : 0;
                        // Windows wholly over the dark half give 0; with the
                        // means removed, windows wholly over the flat half too.
                        const int x0 = x - ax, y0 = y - ay;
                        // Rows beyond the source read as 0 and would break up a flat window, so
                        // only windows fully inside vertically are held to exact values.
                        const bool inside = y0 >= 0 && y0 + 4 <= sr.height;
                        // Left columns 0 to 8 qualify, as 8 + 4 = 12 is where the flat half
                        // begins.
                        if (inside && x0 >= 0 && x0 + 4 <= 12) {
                            EXPECT_EQ(v, 0.0f) << "dark window at " << x << "," << y;
                        }
                        // Left columns 12 to 20. Only the centred code must give 0 here: without
                        // removing the means, a flat window of 7s still correlates with the
                        // template.
                        if (inside && nrm == 2 && x0 >= 12 && x0 + 4 <= sr.width) {
                            EXPECT_EQ(v, 0.0f) << "flat window at " << x << "," << y;
                        }
                    }
            }
        // A constant template with the means removed: 0 everywhere.
        const std::vector<float> flat(16, 3.0f);
        const int32_t a = norm(2) | shape;
        std::vector<uint8_t> buf(size_t(sizeOf(CC, sr, tr, a)));
        const RoiSize dr = dstOf(sr, tr, shape);
        std::vector<float> dst(size_t(dr.width) * dr.height, -5.0f);
        ASSERT_EQ(zyliCrossCorrNorm_32f_C1R(src.data(), sr.width * 4, sr, flat.data(), 16, tr, dst.data(),
                                            dr.width * 4, a, buf.data()),
                  StatusOk);
        // Holds at every placement, including windows that straddle the two halves or the source
        // edge.
        for (float v : dst)
            ASSERT_EQ(v, 0.0f);
        // Squared distance by the norms over a dark window: the quotient by
        // the floor 2^-23, finite; 8u saturates to 255.
        const int32_t s = norm(1) | shape;
        std::vector<uint8_t> sbuf(size_t(sizeOf(SD, sr, tr, s)));
        std::vector<float> sd(size_t(dr.width) * dr.height);
        ASSERT_EQ(zyliSqrDistanceNorm_32f_C1R(src.data(), sr.width * 4, sr, tpl.data(), 16, tr, sd.data(),
                                              dr.width * 4, s, sbuf.data()),
                  StatusOk);
        // Overwriting is not the point here; the check is that no dark window turns the quotient
        // into infinity or NaN.
        for (float v : sd)
            ASSERT_TRUE(std::isfinite(v));
        // With an all-zero window the squared distance is the template's own energy, 90, so the
        // expected value is 90 * 8388608 = 754974720.
        const float want = (0 * 0 + 1 + 4 + 9 + 16) * 3.0f * 8388608.0f;  // S_T * 2^23, window at (ax, ay) valid
        if (shape == kValid) {
            // The margin is relative because neighbouring floats of this size are already 64
            // apart.
            EXPECT_NEAR(sd[0], want, want * 1e-4);
        }
    }
}

TEST(Match, ArgumentChecksAndSizes)
{
    float s[64] = {}, t[16] = {}, d[64] = {};
    uint8_t buf[1 << 14];
    const RoiSize sr{8, 8}, tr{4, 4};
    // One failing call and the status it must return. The step serves all three images. Entries
    // with two faults fix the order of the checks: a bad step is reported before a null buffer,
    // and a null buffer before a bad shape code.
    struct Case {
        const float *s, *t;
        float* d;
        RoiSize sr, tr;
        int32_t step;
        uint8_t* buf;
        int32_t alg;
        StatusCode want;
    } cases[] = {
        {nullptr, t, d, sr, tr, 32, buf, 0, StatusNullPointer},
        {s, nullptr, d, sr, tr, 32, buf, 0, StatusNullPointer},
        {s, t, nullptr, sr, tr, 32, buf, 0, StatusNullPointer},
        {s, t, d, {0, 8}, tr, 32, buf, 0, StatusBadSize},
        {s, t, d, {3, 8}, tr, 32, buf, 0, StatusBadSize},
        {s, t, d, sr, tr, 0, nullptr, 0, StatusBadStep},
        {s, t, d, sr, tr, 32, nullptr, 0x30000, StatusNullPointer},
        {s, t, d, sr, tr, 32, buf, 3, StatusBadAlgType},
        {s, t, d, sr, tr, 32, buf, 0x30000, StatusBadAlgType},
        {s, t, d, sr, tr, 32, buf, 0x300, StatusBadAlgType},
    };
    for (const Case& c : cases) {
        // A marker in the first output; a refused call must leave it alone.
        d[0] = -1.0f;
        EXPECT_EQ(zyliCrossCorrNorm_32f_C1R(c.s, c.step, c.sr, c.t, c.step, c.tr, c.d, c.step, c.alg, c.buf), c.want);
        EXPECT_EQ(d[0], -1.0f);
    }
    // Squared distance refuses the centred normalisation; the top byte is
    // not read.
    EXPECT_EQ(zyliSqrDistanceNorm_32f_C1R(s, 32, sr, t, 16, tr, d, 32, norm(2), buf), StatusBadAlgType);
    // The top byte is set to 0x7F and the rest asks for the valid shape, and the call must still
    // succeed.
    EXPECT_EQ(zyliSqrDistanceNorm_32f_C1R(s, 32, sr, t, 16, tr, d, 32, int32_t(0x7F000000u) | kValid, buf), StatusOk);
    // A marker for the size output: the refusals for a null pointer, a bad size and a bad
    // algorithm word must leave it at 5.
    int32_t n = 5;
    EXPECT_EQ(zyliCrossCorrNormGetBufferSize(sr, tr, 0, nullptr), StatusNullPointer);
    // The sizes are swapped, so the 8x8 template does not fit the 4x4 source.
    EXPECT_EQ(zyliCrossCorrNormGetBufferSize(tr, sr, 0, &n), StatusBadSize);
    EXPECT_EQ(zyliSqrDistanceNormGetBufferSize(sr, tr, norm(2), &n), StatusBadAlgType);
    EXPECT_EQ(n, 5);
    // A buffer beyond the int32 range is refused, not wrapped.
    EXPECT_NE(zyliCrossCorrNormGetBufferSize({40000, 40000}, {20000, 20000}, kSame, &n), StatusOk);
    // Unlike the earlier refusals, an overflowing size stores 0 over the marker.
    EXPECT_EQ(n, 0);

    // The three sizes the library reports for a real transform of 2^ox by 2^oy, so the
    // expectations below follow the library's own figures instead of fixed numbers.
    auto fft = [](int ox, int oy) {
        int32_t a = 0, b = 0, c = 0;
        EXPECT_EQ(zyliFFTGetSize_R_32f(ox, oy, 2, 0, &a, &b, &c), StatusOk);
        return std::vector<int32_t>{a, b, c};
    };
    // Tiles of twice the template, doubled once: 32 x 32 with 28 x 28
    // blocks; cross-correlation without normalisation adds no denominators.
    auto f5 = fft(5, 5);
    // A 32-point tile yields 32 - 5 + 1 = 28 valid outputs a side. The tile data takes 8 * 32 * 32
    // = 8192 bytes, with 64 more added.
    EXPECT_EQ(sizeOf(CC, {100, 100}, {5, 5}, kFull), f5[0] + f5[1] + f5[2] + 8 * 32 * 32 + 64);
    // The distance adds one 4-byte value per block output, 4 * 28 * 28 = 3136 bytes, already a
    // multiple of 64. The third transform size and the 8 bytes per column are not added together:
    // the larger one counts.
    EXPECT_EQ(sizeOf(SD, {100, 100}, {5, 5}, kFull),
              f5[0] + f5[1] + std::max(f5[2], 8 * 28) + (4 * 28 * 28 + 63) / 64 * 64 + 8 * 32 * 32 + 64);
    // The whole full result in one tile (cross-correlation only).
    auto f4 = fft(4, 4);
    // The full result is 6 + 5 - 1 = 10 a side, which fits a 16x16 tile.
    EXPECT_EQ(sizeOf(CC, {6, 6}, {5, 5}, kFull), f4[0] + f4[1] + f4[2] + 8 * 16 * 16 + 64);
    // With the means removed, each column needs 16 bytes instead of 8, and the 10x10 denominators
    // take 400 bytes, rounded up to 448.
    EXPECT_EQ(sizeOf(CC, {6, 6}, {5, 5}, kFull | norm(2)),
              f4[0] + f4[1] + std::max(f4[2], 16 * 10) + (4 * 10 * 10 + 63) / 64 * 64 + 8 * 16 * 16 + 64);
    // The size does not depend on the algorithm byte.
    EXPECT_EQ(sizeOf(CC, {64, 40}, {7, 3}, kSame | 1), sizeOf(CC, {64, 40}, {7, 3}, kSame | 2));
}

#if defined(ZYL_HAVE_OPENCV)
// OpenCV's matching on the valid shape: squared differences, normed cross
// correlation and normed correlation coefficient.
TEST(Match, AgreesWithOpenCv)
{
    // A fixed seed keeps the images, and so the differences measured against the tolerances, the
    // same on every run.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    for (const Sizes& s : {Sizes{{120, 90}, {16, 16}}, Sizes{{64, 64}, {9, 13}}, Sizes{{40, 30}, {3, 3}}}) {
        cv::Mat src(s.src.height, s.src.width, CV_32F), tpl(s.tpl.height, s.tpl.width, CV_32F);
        for (int y = 0; y < src.rows; ++y)
            for (int x = 0; x < src.cols; ++x)
                src.at<float>(y, x) = u(rng);
        for (int y = 0; y < tpl.rows; ++y)
            for (int x = 0; x < tpl.cols; ++x)
                tpl.at<float>(y, x) = u(rng);
        // matchTemplate returns one value per placement wholly inside the image, which is the
        // valid shape here.
        const RoiSize dr = dstOf(s.src, s.tpl, kValid);
        // Pairs an OpenCV mode with the family and normalisation code that compute the same
        // quantity, and the largest absolute difference accepted.
        struct M {
            int cv;
            Fam f;
            int nrm;
            double tol;
        } modes[] = {{cv::TM_SQDIFF, SD, 0, 1e-3}, {cv::TM_CCORR_NORMED, CC, 1, 1e-4}, {cv::TM_CCOEFF_NORMED, CC, 2, 1e-3}};
        for (const M& m : modes) {
            cv::Mat want;
            cv::matchTemplate(src, tpl, want, m.cv);
            const int32_t a = kValid | norm(m.nrm);
            std::vector<uint8_t> buf(size_t(sizeOf(m.f, s.src, s.tpl, a)));
            std::vector<float> got(size_t(dr.width) * dr.height);
            // Steps are in bytes: cv::Mat reports its step that way, and the packed result has 4
            // bytes per float.
            const StatusCode st = match<float, float>(m.f, src.ptr<float>(), int32_t(src.step), s.src,
                                                      tpl.ptr<float>(), int32_t(tpl.step), s.tpl, got.data(),
                                                      dr.width * 4, 0, a, buf.data());
            ASSERT_EQ(st, StatusOk);
            // Only the largest difference is kept, so each mode reports at most one failure per
            // size.
            double worst = 0;
            for (int y = 0; y < dr.height; ++y)
                for (int x = 0; x < dr.width; ++x)
                    worst = std::max(worst, std::fabs(double(got[size_t(y) * dr.width + x]) - want.at<float>(y, x)));
            EXPECT_LE(worst, m.tol) << "mode " << m.cv << " " << zyltest::sizeName(s.src);
        }
    }
}
#endif

}  // namespace
