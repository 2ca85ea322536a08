// RGB to YUV 4:2:2 and 4:2:0: pair and block forms by position, odd sizes,
// alignment and whole-image paths, argument checks.
#include "color/color_kit.h"

#include <cmath>
#include <functional>
#include <random>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

using namespace colortest;
using zyltest::GuardedImage;

namespace {

// Two lumas and a chroma pair (4:2:2), or four lumas and one (4:2:0).
struct Out {
    // Pair forms fill the first two lumas, odd forms only the first, block forms all four in the
    // order of Q.
    int y[4];
    // A value of -1 means the form makes no claim on that chroma sample; runDown skips the
    // comparison for it.
    int u, v;
};

// Q15 product rounded to nearest, with halves going up because floorDiv rounds towards minus
// infinity: rhi(-1, 16384) is floor(0 / 32768) = 0, not -1.
int64_t rhi(int64_t a, int64_t c)
{
    return floorDiv(a * c + 16384, 32768);
}
// Q16 luma without rounding. The three weights add up to 65536, so a grey of v gives exactly 65536
// * v and its colour differences vanish.
int64_t lumaS(Trip p)
{
    return 19595 * p.a + 38470 * p.b + 7471 * p.c;
}
// Luma in units of 1/64, each product rounded on its own. Grey 128 gives 2450 + 4809 + 934 = 8193,
// one more than 64 * 128, and that single unit is what pulls some grey chroma down to 127.
int64_t luma64(Trip p)
{
    return rhi(128 * p.a, 4899) + rhi(128 * p.b, 9617) + rhi(128 * p.c, 1868);
}

// ---- pair forms (p0, p1) ----
Out pair1(Trip p0, Trip p1, int64_t kY, int64_t k)
{
    const int64_t s0 = lumaS(p0), s1 = lumaS(p1);
    const int64_t db = floorDiv(65536 * (p0.c + p1.c) - s0 - s1 + k, 65536);
    const int64_t dr = floorDiv(65536 * (p0.a + p1.a) - s0 - s1 + k, 65536);
    return {{int(floorDiv(s0 + kY, 65536)), int(floorDiv(s1 + kY, 65536))},
            int(floorDiv(db * 32244, 131072) + 128), sat8(floorDiv(dr * 57475, 131072) + 128)};
}
// Luma and differences both round to nearest.
Out pair1r(Trip a, Trip b)
{
    return pair1(a, b, 32768, 32768);
}
// Luma is cut off, while adding 65535 makes the differences round up. Green twice: the luma is
// 149.69, so 149; the difference is -299.4 + 0.99, so -299; Cb is -74 + 128 = 54.
Out pair1t(Trip a, Trip b)
{
    return pair1(a, b, 0, 65535);
}
// Works at twice the luma scale: 9798 + 19235 + 3736 is 32769, about 2 * 16384. Red and green are
// summed before the cut and blue is cut alone, so the grouping matters to the last bit. The bias e
// enters the luma once and the chroma sum twice, before each is halved.
Out pair2(Trip p0, Trip p1, int64_t e)
{
    auto tw = [](Trip p) { return floorDiv(9798 * p.a + 19235 * p.b, 16384) + floorDiv(3736 * p.c, 16384); };
    const int64_t a0 = tw(p0), a1 = tw(p1), t = floorDiv(a0 + a1 + 2 * e, 2);
    return {{int(floorDiv(a0 + e, 2)), int(floorDiv(a1 + e, 2))}, sat8(hi(p0.c + p1.c - t, 16121) + 128),
            sat8(hi(p0.a + p1.a - t, 28737) + 128)};
}
// With e = 1 the luma rounds to nearest, but the chroma sum t is raised by one as well. For black,
// t is 1 and the difference -1 is rounded down, so both chroma samples are 127 instead of 128.
Out pair2a(Trip a, Trip b)
{
    return pair2(a, b, 1);
}
// No bias: white sums to 451 + 58 = 509 at double scale and comes out as 254.
Out pair2b(Trip a, Trip b)
{
    return pair2(a, b, 0);
}
// Luma and differences stay in 1/64 units until the last division. The factors 8061 and 14369 are
// half the usual chroma gains in Q15, because the difference is a sum over two pixels.
Out pair3(Trip p0, Trip p1)
{
    const int64_t y0 = luma64(p0), y1 = luma64(p1);
    return {{int(floorDiv(y0, 64)), int(floorDiv(y1, 64))},
            sat8(floorDiv(rhi(64 * (p0.c + p1.c) - y0 - y1, 8061), 64) + 128),
            sat8(floorDiv(rhi(64 * (p0.a + p1.a) - y0 - y1, 14369), 64) + 128)};
}
Out pair4(Trip p0, Trip p1)
{
    // Maps a byte onto 0..1023 by repeating it in both halves of a 16-bit word and dropping six
    // bits: 255 becomes 65535 / 64 = 1023, and 128 becomes 514.
    auto wd = [](int64_t v) { return floorDiv(257 * v, 64); };
    // The weights add to about one half, so this is twice the luma. Each product loses its
    // fraction separately: grey 128 gives 76 + 150 + 29 = 255, which halves to 127.
    auto tw = [&](Trip p) { return hi(wd(p.a), 9798) + hi(wd(p.b), 19235) + hi(wd(p.c), 3736); };
    // The sum s stands at four times the average luma, the same scale as the average of two
    // widened channels, so the two can be subtracted directly below.
    const int64_t a0 = tw(p0), a1 = tw(p1), s = a0 + a1;
    return {{int(floorDiv(a0, 2)), int(floorDiv(a1, 2))},
            sat8(floorDiv(hi(floorDiv(wd(p0.c) + wd(p1.c), 2) - s, 16121), 2) + 128),
            sat8(floorDiv(hi(floorDiv(wd(p0.a) + wd(p1.a), 2) - s, 28737), 2) + 128)};
}
// ---- single last pixel ----
Out odd5c(Trip p)
{
    const int64_t s = lumaS(p);
    return {{int(floorDiv(s + 32768, 65536))}, int(floorDiv(floorDiv(65536 * p.c - s + 32768, 65536) * 32244, 65536) + 128), -1};
}
// The weights add to 32769, one more than 32768, so even a grey pixel has a slightly negative
// difference. Whether that shows depends on the biases ku and kv.
Out odd5(Trip p, int64_t ku, int64_t kv)
{
    const int64_t a = 9798 * p.a + 19235 * p.b + 3736 * p.c;
    return {{int(floorDiv(a, 32768))}, int(floorDiv(floorDiv(32768 * p.c - a + ku, 32768) * 16121, 32768) + 128),
            sat8(floorDiv(floorDiv(32768 * p.a - a + kv, 32768) * 28737, 32768) + 128)};
}
// The two biases differ on purpose in the formula: Cb adds one less than half a unit, Cr adds
// 32767 and so rounds its difference up.
Out odd5r(Trip p)
{
    return odd5(p, 16383, 32767);
}
// Without a bias, white has the difference -255 / 32768, which floors to -1 and then gives Cb 127.
Out odd5t(Trip p)
{
    return odd5(p, 0, 0);
}

// ---- block forms (p00, p01, p10, p11) ----
using Q = std::array<Trip, 4>;
// The order in q is top left, top right, bottom left, bottom right, and o.y follows it. Adding
// 131071 = 65536 + 65535 rounds the four-pixel difference up and then adds one more: black gets a
// difference of 1, which the chroma factor reduces to 0 again, leaving 128.
Out block1(const Q& q)
{
    int64_t s = 0, bs = 0, rs = 0;
    Out o{};
    for (int k = 0; k < 4; ++k) {
        const int64_t l = lumaS(q[k]);
        o.y[k] = int(floorDiv(l, 65536));
        s += l;
        bs += q[k].c;
        rs += q[k].a;
    }
    o.u = int(floorDiv(floorDiv(65536 * bs - s + 131071, 65536) * 32244, 262144) + 128);
    o.v = sat8(floorDiv(floorDiv(65536 * rs - s + 131071, 65536) * 57475, 262144) + 128);
    return o;
}
// Same luma as pair3, with the chroma taken from the sum over the block.
Out block2(const Q& q)
{
    int64_t t = 0, bs = 0, rs = 0;
    Out o{};
    for (int k = 0; k < 4; ++k) {
        const int64_t l = luma64(q[k]);
        o.y[k] = int(floorDiv(l, 64));
        t += l;
        bs += q[k].c;
        rs += q[k].a;
    }
    // Four lumas add up to at most 4 * 16320 = 65280, so the 16-bit mask keeps the whole sum.
    // Halving it brings it to the scale of 32 * bs, since both then stand at 128 times the block
    // average.
    t = (t & 0xFFFF) / 2;
    o.u = sat8(floorDiv(rhi(32 * bs - t, 8061), 64) + 128);
    o.v = sat8(floorDiv(rhi(32 * rs - t, 14369), 64) + 128);
    return o;
}
// Q14 weights that add up to exactly 16384, so grey has a zero difference and neutral chroma. y0
// biases the lumas only; the chroma uses the unbiased sum s and is cut, not rounded.
Out block3(const Q& q, int64_t y0)
{
    int64_t s = 0, bs = 0, rs = 0;
    Out o{};
    for (int k = 0; k < 4; ++k) {
        const int64_t l = 4899 * q[k].a + 9617 * q[k].b + 1868 * q[k].c;
        o.y[k] = int(floorDiv(l + y0, 16384));
        s += l;
        bs += q[k].c;
        rs += q[k].a;
    }
    o.u = int(floorDiv(floorDiv(16384 * bs - s, 16384) * 8061, 65536) + 128);
    o.v = sat8(floorDiv(floorDiv(16384 * rs - s, 16384) * 14369, 65536) + 128);
    return o;
}
// A bias of 2 out of 16384 matters only when the luma sum ends one or two below a whole unit.
// Colour (12, 175, 85) sums to 1900543, one short of 116 * 16384: here it gives 116, in block3b
// 115.
Out block3a(const Q& q)
{
    return block3(q, 2);
}
Out block3b(const Q& q)
{
    return block3(q, 0);
}
// Channels are scaled by 4 and weighted by about one half, so t is twice the luma. White gives 152
// + 299 + 58 = 509 and luma 254. For the chroma, bs / 2 and a / 4 are both twice the block
// average.
Out block4(const Q& q)
{
    int64_t a = 0, bs = 0, rs = 0;
    Out o{};
    for (int k = 0; k < 4; ++k) {
        const int64_t t = hi(4 * q[k].a, 9798) + hi(4 * q[k].b, 19235) + hi(4 * q[k].c, 3736);
        o.y[k] = int(floorDiv(t, 2));
        a += t;
        bs += q[k].c;
        rs += q[k].a;
    }
    o.u = sat8(hi(floorDiv(bs, 2) - floorDiv(a, 4), 16121) + 128);
    o.v = sat8(hi(floorDiv(rs, 2) - floorDiv(a, 4), 28737) + 128);
    return o;
}

// ---- studio-range 4:2:2 forms ----
int64_t tri(const int64_t c[3], int64_t r, int64_t g, int64_t b)
{
    return c[0] * r + c[1] * g + c[2] * b;
}
// Cuts each product separately, so the result lies up to almost three units below the exact tri
// value divided by 1024. This is what separates the Trunc forms from the Exact ones.
int64_t triTerms(const int64_t c[3], int64_t r, int64_t g, int64_t b)
{
    return floorDiv(c[0] * r, 1024) + floorDiv(c[1] * g, 1024) + floorDiv(c[2] * b, 1024);
}
// Each row adds up to zero, so equal channels give exactly zero before the offset of 128 is added.
const int64_t kCbF[3] = {-9699, -19071, 28770}, kCrF[3] = {28770, -24117, -4653};
// The constant 2112 is 16 * 128 + 64: the studio-range black level plus half a unit. Black gives
// 16, white 30150 / 128 = 235.
int lumaTrunc(Trip p)
{
    return int(floorDiv(floorDiv(8422 * p.a, 256) + floorDiv(16515 * p.b, 256) + floorDiv(3212 * p.c, 256) + 2112, 128));
}
// The same weights in Q16 with a single division; 1081344 is 16 * 65536 plus one half.
int lumaExact(Trip p)
{
    return int(floorDiv(16843 * p.a + 33030 * p.b + 6423 * p.c + 1081344, 65536));
}
// The chroma uses channel sums over both pixels, so the 64ths left by triTerms are divided by 128.
// 16448 is 128 * 128 + 64, the neutral level plus half a unit.
Out pairTrunc(Trip p0, Trip p1)
{
    const int64_t r = p0.a + p1.a, g = p0.b + p1.b, b = p0.c + p1.c;
    return {{lumaTrunc(p0), lumaTrunc(p1)}, int(floorDiv(triTerms(kCbF, r, g, b) + 16448, 128)),
            int(floorDiv(triTerms(kCrF, r, g, b) + 16448, 128))};
}
// 16777216 is the neutral 128 at the scale of two Q16 pixels. k2 is the rounding bias alone: 65536
// is half an output unit, 16384 an eighth, and the callers differ in nothing else.
Out pairExactK(Trip p0, Trip p1, int64_t k2)
{
    const int64_t r = p0.a + p1.a, g = p0.b + p1.b, b = p0.c + p1.c;
    return {{lumaExact(p0), lumaExact(p1)}, int(floorDiv(tri(kCbF, r, g, b) + 16777216 + k2, 131072)),
            int(floorDiv(tri(kCrF, r, g, b) + 16777216 + k2, 131072))};
}
Out pairExactHalf(Trip a, Trip b)
{
    return pairExactK(a, b, 65536);
}
Out pairExactEighth(Trip a, Trip b)
{
    return pairExactK(a, b, 16384);
}
// One-pixel counterpart of pairExactK, at half its scale, so the matching biases are halved too:
// 32768 for a half and 8192 for an eighth.
Out oddK(Trip p, int64_t k1)
{
    return {{lumaExact(p)}, int(floorDiv(tri(kCbF, p.a, p.b, p.c) + 8388608 + k1, 65536)),
            int(floorDiv(tri(kCrF, p.a, p.b, p.c) + 8388608 + k1, 65536))};
}
Out oddEighth(Trip p)
{
    return oddK(p, 8192);
}
Out oddHalf(Trip p)
{
    return oddK(p, 32768);
}
// The planar members using this have the chroma sample of a last odd pixel left out of the
// comparison.
Out oddLumaOnly(Trip p)
{
    return {{lumaExact(p)}, -1, -1};
}
// Results stay off the codes 0 and 255, so black comes out as 1 and white as 254 in the HDTV
// forms.
int c1to254(int64_t v)
{
    return int(std::clamp<int64_t>(v, 1, 254));
}
// The luma weights add to 32768 and no 16 is added, so this is full range before the clamp. Chroma
// constants: 8224 is 128 * 64 + 32, at 64 units for the two pixels together.
Out pairHdtv(Trip p0, Trip p1)
{
    static const int64_t cb[3] = {-3834, -12911, 16744}, cr[3] = {16744, -15204, -1540};
    auto l = [](Trip p) {
        return c1to254(floorDiv(floorDiv(6980 * p.a, 256) + floorDiv(23429 * p.b, 256) + floorDiv(2359 * p.c, 256) + 64, 128));
    };
    const int64_t r = p0.a + p1.a, g = p0.b + p1.b, b = p0.c + p1.c;
    return {{l(p0), l(p1)}, c1to254(floorDiv(triTerms(cb, r, g, b) + 8224, 64)), c1to254(floorDiv(triTerms(cr, r, g, b) + 8224, 64))};
}
// Rounds once in Q16 instead of cutting each term. The Cr slot is -1 because the final two bytes
// of such a row hold Cb and luma.
Out oddHdtv(Trip p)
{
    return {{c1to254(floorDiv(13959 * p.a + 46858 * p.b + 4719 * p.c + 32768, 65536))},
            c1to254(floorDiv(-7668 * p.a - 25821 * p.b + 33489 * p.c + 8421376, 65536)), -1};
}

using PairF = Out (*)(Trip, Trip);
using OddF = Out (*)(Trip);
using BlockF = Out (*)(const Q&);

// The forms of a 4:2:2 row: pairs starting below bulkEnd(w), the pairs after
// them, a last odd pixel.
struct PairRule {
    // Takes a pixel count and returns the first pixel position no longer handled by bulk. The
    // count is normally the row width, but runDown passes width times height when the image is
    // treated as one long row.
    std::function<int64_t(int64_t w)> bulkEnd;
    PairF bulk, tail;
    OddF odd;
};

// Packed keeps everything in the first destination with two bytes per pixel. Planes serves the
// 4:2:0 entries as well, despite the name.
enum class Dst422 { Packed, Planes };

// One library function under test with the formulas expected of it. Exactly one of rule and
// blockRule may be set: runDown takes an empty rule to mean 4:2:0 and then calls blockRule.
struct Down {
    std::string name;
    Lay src;
    bool bgr;
    Dst422 dst;
    std::function<StatusCode(const Args& a, const int32_t* dstSteps)> call;
    std::function<PairRule(RoiSize, bool aligned)> rule; // 4:2:2
    std::function<BlockF(int64_t block, RoiSize, bool aligned)> blockRule; // 4:2:0
    // Set for functions without step arguments. runDown then builds images without row padding and
    // checks the results with steps derived from the width.
    bool whole = false;
    // For a Cb Y Cr Y order this is {1, 0, 3, 2}: the first luma at byte 1, Cb at byte 0, the
    // second luma at byte 3, Cr at byte 2.
    std::array<int, 4> pos = {0, 1, 2, 3}; // packed: bytes of Y0, Cb, Y1, Cr
    // Narrower regions must return StatusBadSize, and no pixels are compared for them.
    int minWidth = 1;
};

// Width 37, for example: pairs starting at 0 to 30 use bulk, those at 32 and 34 use tail, and
// pixel 36 uses odd.
PairRule bulk16(PairF bulk, PairF tail, OddF odd)
{
    return {[](int64_t w) { return w - w % 16; }, bulk, tail, odd};
}

// For each size it builds source and destinations, calls the member once, checks the status, then
// recomputes every expected sample from the source pixels. It finishes by checking that nothing
// outside the destinations was written.
void runDown(const Down& m, bool alignedRun)
{
    // Kept apart from alignedRun because a whole-image call may turn it on for a single size
    // further down; the loop resets it each time.
    bool aligned = alignedRun;
    std::vector<RoiSize> sizes;
    // Widths up to 70 meet every remainder of 16 and 32, including more than one full block of 32.
    for (int w = 1; w <= 70; ++w)
        sizes.push_back({w, w % 4 + 1});
    // The even widths of the loop above stop at 70 x 3 = 210 pixels, so sizes of 256 pixels and
    // more must come from here. 16 x 16 sits exactly on that limit and 16 x 15 just below it; 8 x
    // 32 reaches it with rows too short for a block of 16.
    for (RoiSize r : {RoiSize{16, 16}, RoiSize{16, 15}, RoiSize{8, 32}, RoiSize{20, 20}, RoiSize{64, 3}, RoiSize{99, 2}})
        sizes.push_back(r);
    // These sizes must fit the fixed buffers below: at most 64 pixels wide and 8 rows high.
    if (alignedRun)
        sizes = {{16, 2}, {32, 3}, {37, 2}, {48, 4}, {53, 2}};
    const bool is420 = !m.rule;
    for (RoiSize r : sizes) {
        aligned = alignedRun;
        const int w = r.width, h = r.height;
        // 4:2:2 keeps a chroma sample for a last odd column, 4:2:0 drops odd columns and rows.
        // Width 5 gives 3 samples in the first case and 2 in the second.
        const int cw = is420 ? w / 2 : (w + 1) / 2, chh = is420 ? h / 2 : h;
        // Aligned runs use 16-byte aligned buffers and steps.
        Image s(m.src, w, h, aligned ? 0 : 1);
        s.fillRandom();
        if (alignedRun) {
            // Colours whose Q14 luma sum ends just below a whole unit: the
            // luma rounding of the remainder forms shows on them.
            for (int y = 0; y < h; ++y)
                for (int x = 1; x < w; x += 4) {
                    // This colour sums to 1900543 = 116 * 16384 - 1, so block3a and block3b
                    // disagree on its luma. Starting at 1 with a step of 4, the columns also land
                    // in the blocks left over after the groups of four.
                    s.at(x, y, 0) = 12;
                    s.at(x, y, 1) = 175;
                    s.at(x, y, 2) = 85;
                }
        }
        std::vector<uint8_t> alignedSrc;
        const uint8_t* src = s.ptr();
        int32_t srcStep = s.step();
        GuardedImage<uint8_t> yp(w, h, m.dst == Dst422::Packed ? 2 : 1, 3), up(std::max(cw, 1), std::max(chh, 1), 1, 5),
            vp(std::max(cw, 1), std::max(chh, 1), 1, 9);
        // Each of the four buffers is 1600 bytes, a multiple of 64, so aligning the array aligns
        // the start of all of them.
        alignas(64) static uint8_t abuf[4][64 * 8 * 3 + 64];
        uint8_t* planes[3] = {yp.ptr(), up.ptr(), vp.ptr()};
        int32_t steps[3] = {yp.step(), up.step(), vp.step()};
        if (aligned) {
            // Source and planes on 16-byte boundaries, steps multiples of 16.
            srcStep = 3 * 64;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < 3; ++c)
                        abuf[0][y * srcStep + 3 * x + c] = s.at(x, y, c);
            src = abuf[0];
            for (int k = 0; k < 3; ++k) {
                planes[k] = abuf[k + 1];
                steps[k] = 64;
            }
        }
        if (m.whole) {
            // Tight images: derived steps.
            srcStep = m.src == Lay::P3 ? w : 3 * w;
            steps[0] = w;
            steps[1] = steps[2] = cw;
        }
        // These vectors are declared outside the branch because src, srcPlanes and planes point
        // into them until the last check of this size.
        std::vector<uint8_t> tightSrc;
        std::vector<std::vector<uint8_t>> tightSrcPlanes(3);
        auto sp = s.ptrs();
        const uint8_t* srcPlanes[3] = {sp[0], sp[1], sp[2]};
        int32_t srcPlaneStep = s.step();
        std::vector<std::vector<uint8_t>> tightDst(3);
        if (m.whole) {
            if (m.src == Lay::P3) {
                for (int k = 0; k < 3; ++k) {
                    tightSrcPlanes[size_t(k)].resize(size_t(w) * h);
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x)
                            tightSrcPlanes[size_t(k)][size_t(y) * w + x] = s.at(x, y, k);
                    srcPlanes[k] = tightSrcPlanes[size_t(k)].data();
                }
                srcPlaneStep = w;
            } else {
                tightSrc.resize(size_t(w) * h * 3);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        for (int c = 0; c < 3; ++c)
                            tightSrc[(size_t(y) * w + x) * 3 + c] = s.at(x, y, c);
                src = tightSrc.data();
            }
            for (int k = 0; k < 3; ++k) {
                // The 32 extra bytes of 0xEE behind each plane act as its guard, since the guarded
                // images are not used for whole-image calls.
                tightDst[size_t(k)].assign(size_t(k ? cw * chh : w * h) + 32, 0xEE);
                planes[k] = tightDst[size_t(k)].data();
            }
        }
        std::vector<uint8_t> yBefore;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                yBefore.push_back(yp.at(x, y));
        // Tight images go through the stepped kernels with derived steps,
        // which take the aligned rows when everything lands on 16 bytes.
        if (m.whole && m.src == Lay::C3) {
            // ORing addresses and steps leaves the low four bits clear only if each one is a
            // multiple of 16. Width 16 fails because its chroma step is 8; width 32 can pass, with
            // steps 96, 32 and 16.
            uintptr_t bits = reinterpret_cast<uintptr_t>(src) | uintptr_t(3 * w) | uintptr_t(steps[0]) |
                             uintptr_t(steps[1]) | uintptr_t(steps[2]);
            for (int k = 0; k < 3; ++k)
                bits |= reinterpret_cast<uintptr_t>(planes[k]);
            aligned = (bits & 15) == 0;
        }
        const Args a{src, srcPlanes, m.src == Lay::P3 ? srcPlaneStep : srcStep, planes[0], planes, 0, r};
        const StatusCode st = m.call(a, steps);
        const std::string what = m.name + (aligned ? " aligned " : " ") + zyltest::sizeName(r);
        if (w < m.minWidth) {
            EXPECT_EQ(st, StatusBadSize) << what;
            continue;
        }
        // An odd size in 4:2:0 is a warning, not a refusal: the even part is still converted and
        // compared below.
        EXPECT_EQ(st, is420 && ((w | h) & 1) ? StatusWarnOddSize : StatusOk) << what;
        // The packed destination is an image with two channels, so byte b of a row is channel b %
        // 2 of pixel b / 2.
        auto byte = [&](int b, int y) -> int { return yp.at(b / 2, y, b % 2); };
        // Two pixels share four packed bytes. With pos {1, 0, 3, 2}, the luma of x = 5 is byte 4 *
        // 2 + 3 = 11.
        auto Y = [&](int x, int y) -> int {
            if (m.dst == Dst422::Packed)
                return byte(4 * (x / 2) + ((x & 1) ? m.pos[2] : m.pos[0]), y);
            return planes[0][int64_t(y) * steps[0] + x];
        };
        auto U = [&](int i, int j) -> int {
            if (m.dst == Dst422::Packed)
                return byte(4 * i + m.pos[1], j);
            return planes[1][int64_t(j) * steps[1] + i];
        };
        auto V = [&](int i, int j) -> int {
            if (m.dst == Dst422::Packed)
                return byte(4 * i + m.pos[3], j);
            return planes[2][int64_t(j) * steps[2] + i];
        };
        // Returns red, green, blue for either source order, so the formulas need only one version.
        auto px = [&](int x, int y) {
            Trip t{s.at(x, y, 0), s.at(x, y, 1), s.at(x, y, 2)};
            return m.bgr ? Trip{t.c, t.b, t.a} : t;
        };
        int bad = 0;
        // Stops reporting after five mismatches per size, so that one wrong formula does not flood
        // the log.
        auto check = [&](const char* what2, int got, int want, int x, int y) {
            if (got != want && bad < 5) {
                ADD_FAILURE() << what << " " << what2 << " at " << x << "," << y << " got " << got << " want " << want;
                ++bad;
            }
        };
        if (!is420) {
            // The whole-image path counts pixels through the image.
            const bool oneRow = m.whole && w % 2 == 0 && uint32_t(w) * uint32_t(h) >= 256u;
            const PairRule rule = m.rule(r, aligned);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; x += 2) {
                    // With rows joined, the position runs on through the image. At 20 x 20 the
                    // bulk part ends at pixel 400, so all pairs use bulk; row by row, the pairs at
                    // 16 and 18 would use tail.
                    const int64_t t = oneRow ? int64_t(y) * w + x : x;
                    const int64_t end = oneRow ? rule.bulkEnd(int64_t(w) * h) : rule.bulkEnd(w);
                    Out o;
                    if (x + 1 < w)
                        o = (t < end ? rule.bulk : rule.tail)(px(x, y), px(x + 1, y));
                    else
                        o = rule.odd(px(x, y));
                    check("Y", Y(x, y), o.y[0], x, y);
                    const bool last = x + 1 >= w;
                    if (!last)
                        check("Y", Y(x + 1, y), o.y[1], x + 1, y);
                    // A last odd pixel of a packed row holds only the chroma
                    // of the pattern's first two bytes.
                    const bool packedOdd = last && m.dst == Dst422::Packed;
                    // A lone last pixel owns pattern bytes 0 and 1 only. In the Y Cr Y Cb order Cb
                    // sits at byte 3, so Cb is skipped here and Cr is checked instead.
                    if (o.u >= 0 && !(packedOdd && m.pos[1] >= 2))
                        check("U", U(x / 2, y), o.u, x, y);
                    if (o.v >= 0 && !(packedOdd && m.pos[1] < 2))
                        check("V", V(x / 2, y), o.v, x, y);
                }
        } else {
            for (int j = 0; j < h / 2; ++j)
                for (int i = 0; i < w / 2; ++i) {
                    // The order must match that of Out::y, which the four luma checks below rely
                    // on.
                    const Q q{px(2 * i, 2 * j), px(2 * i + 1, 2 * j), px(2 * i, 2 * j + 1), px(2 * i + 1, 2 * j + 1)};
                    const Out o = m.blockRule(i, r, aligned)(q);
                    check("Y", Y(2 * i, 2 * j), o.y[0], 2 * i, 2 * j);
                    check("Y", Y(2 * i + 1, 2 * j), o.y[1], 2 * i + 1, 2 * j);
                    check("Y", Y(2 * i, 2 * j + 1), o.y[2], 2 * i, 2 * j + 1);
                    check("Y", Y(2 * i + 1, 2 * j + 1), o.y[3], 2 * i + 1, 2 * j + 1);
                    check("U", U(i, j), o.u, i, j);
                    check("V", V(i, j), o.v, i, j);
                }
            // The odd last column and row of the luma stay as they were.
            if (!aligned && !m.whole)
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        if (x >= (w & ~1) || y >= (h & ~1))
                            check("untouched Y", yp.at(x, y), yBefore[size_t(y) * w + x], x, y);
        }
        // Aligned and whole-image runs write to other buffers, so the guards of these images say
        // nothing about them.
        if (!aligned && !m.whole) {
            yp.expectGuards(what);
            up.expectGuards(what);
            vp.expectGuards(what);
        }
        if (m.whole) {
            for (int k = 0; k < 3; ++k)
                for (size_t i = tightDst[size_t(k)].size() - 32; i < tightDst[size_t(k)].size(); ++i)
                    EXPECT_EQ(tightDst[size_t(k)][i], 0xEE) << what << " wrote past plane " << k;
        }
    }
}

// Wraps one library call in a lambda with the signature of Down::call. The expression refers to
// the names a and ds; whole-image calls have no use for ds, hence the cast.
#define DCALL(expr) [](const Args& a, const int32_t* ds) { (void)ds; return expr; }

// The table that drives both formula tests. Names matter beyond messages: AlignedRows picks its
// members by exact string.
std::vector<Down> downs()
{
    std::vector<Down> m;
    m.push_back({"RGBToYUV422_8u_C3C2R", Lay::C3, false, Dst422::Packed,
                 DCALL(zyliRGBToYUV422_8u_C3C2R(a.src, a.srcStep, a.dstPlanes[0], ds[0], a.roi)),
                 [](RoiSize, bool) { return bulk16(pair2a, pair1r, odd5c); }, nullptr});
    // Alignment changes both forms here, not just the bulk one: pair2b is the tail of aligned rows
    // but the bulk of the others.
    m.push_back({"RGBToYUV422_8u_C3P3R", Lay::C3, false, Dst422::Planes,
                 DCALL(zyliRGBToYUV422_8u_C3P3R(a.src, a.srcStep, a.dstPlanes, ds, a.roi)),
                 [](RoiSize, bool al) { return al ? bulk16(pair3, pair2b, odd5r) : bulk16(pair2b, pair1t, odd5r); },
                 nullptr});
    m.push_back({"RGBToYUV422_8u_P3R", Lay::P3, false, Dst422::Planes,
                 DCALL(zyliRGBToYUV422_8u_P3R(a.srcPlanes, a.srcStep, a.dstPlanes, ds, a.roi)),
                 [](RoiSize, bool) { return bulk16(pair4, pair1t, odd5t); }, nullptr});
    m.push_back({"RGBToYUV422_8u_C3P3", Lay::C3, false, Dst422::Planes,
                 DCALL(zyliRGBToYUV422_8u_C3P3(a.src, a.dstPlanes, a.roi)),
                 [](RoiSize r, bool al) {
                     // Must stay the same condition as oneRow in runDown: this one picks the
                     // formulas, that one the positions they apply to. Joined rows use the
                     // unaligned forms even when everything is aligned.
                     const bool oneRow = r.width % 2 == 0 && uint32_t(r.width) * uint32_t(r.height) >= 256u;
                     return al && !oneRow ? bulk16(pair3, pair2b, odd5r) : bulk16(pair2b, pair1t, odd5r);
                 },
                 nullptr, true});
    m.push_back({"RGBToYUV422_8u_P3", Lay::P3, false, Dst422::Planes, DCALL(zyliRGBToYUV422_8u_P3(a.srcPlanes, a.dstPlanes, a.roi)),
                 [](RoiSize, bool) { return bulk16(pair4, pair1t, odd5t); }, nullptr, true});
    // Positions count 2x2 blocks, not pixels. Width 37 has 18 blocks: 0 to 15 use block2, and the
    // last two use block3a or block3b depending on alignment.
    auto c3 = [](int64_t i, RoiSize r, bool al) {
        const int64_t b = r.width / 2;
        return i < b - b % 4 ? block2 : al ? block3b : block3a;
    };
    m.push_back({"RGBToYUV420_8u_C3P3R", Lay::C3, false, Dst422::Planes,
                 DCALL(zyliRGBToYUV420_8u_C3P3R(a.src, a.srcStep, a.dstPlanes, ds, a.roi)), nullptr, c3});
    m.push_back({"RGBToYUV420_8u_C3P3", Lay::C3, false, Dst422::Planes, DCALL(zyliRGBToYUV420_8u_C3P3(a.src, a.dstPlanes, a.roi)),
                 nullptr, c3, true});
    m.push_back({"RGBToYUV420_8u_P3R", Lay::P3, false, Dst422::Planes,
                 DCALL(zyliRGBToYUV420_8u_P3R(a.srcPlanes, a.srcStep, a.dstPlanes, ds, a.roi)), nullptr,
                 [](int64_t, RoiSize, bool) { return block1; }});
    m.push_back({"RGBToYUV420_8u_P3", Lay::P3, false, Dst422::Planes, DCALL(zyliRGBToYUV420_8u_P3(a.srcPlanes, a.dstPlanes, a.roi)),
                 nullptr, [](int64_t, RoiSize, bool) { return block1; }, true});
    // Here the vector part covers whole groups of 16 pixels, that is 8 blocks; width 37 gives 16
    // blocks of block4 and then 2 of block1.
    m.push_back({"BGRToYUV420_8u_AC4P3R", Lay::AC4, true, Dst422::Planes,
                 DCALL(zyliBGRToYUV420_8u_AC4P3R(a.src, a.srcStep, a.dstPlanes, ds, a.roi)), nullptr,
                 [](int64_t i, RoiSize r, bool) { return i < 8 * (r.width / 16) ? block4 : block1; }});
    // Studio-range 4:2:2
    auto every = [](PairF f, OddF o) { return [=](RoiSize, bool) { return PairRule{[](int64_t w) { return w & ~1; }, f, f, o}; }; };
    // Takes blocks of 32, then 16, then either 8 or 4 but not both. Width 28 ends at 16 + 8 = 24
    // and leaves two pairs to the tail, while width 20 ends at 16 + 4 = 20 and leaves none.
    auto blockPart = [](int64_t w) { return (32 * (w / 32) + (w & 16) + ((w & 8) ? 8 : (w & 4))); };
    const std::array<int, 4> yCrCb{0, 3, 2, 1}, cbYCr{1, 0, 3, 2};
    m.push_back({"RGBToYCbCr422_8u_C3C2R", Lay::C3, false, Dst422::Packed,
                 DCALL(zyliRGBToYCbCr422_8u_C3C2R(a.src, a.srcStep, a.dstPlanes[0], ds[0], a.roi)), every(pairTrunc, oddEighth), nullptr});
    m.push_back({"RGBToYCrCb422_8u_C3C2R", Lay::C3, false, Dst422::Packed,
                 DCALL(zyliRGBToYCrCb422_8u_C3C2R(a.src, a.srcStep, a.dstPlanes[0], ds[0], a.roi)), every(pairTrunc, oddEighth), nullptr,
                 false, yCrCb});
    // The default byte order is spelled out only to reach the last field, the minimum width of 2.
    m.push_back({"BGRToYCbCr422_8u_C3C2R", Lay::C3, true, Dst422::Packed,
                 DCALL(zyliBGRToYCbCr422_8u_C3C2R(a.src, a.srcStep, a.dstPlanes[0], ds[0], a.roi)), every(pairTrunc, oddEighth), nullptr,
                 false, {0, 1, 2, 3}, 2});
    m.push_back({"BGRToYCbCr422_8u_AC4C2R", Lay::AC4, true, Dst422::Packed,
                 DCALL(zyliBGRToYCbCr422_8u_AC4C2R(a.src, a.srcStep, a.dstPlanes[0], ds[0], a.roi)), every(pairTrunc, oddHalf), nullptr,
                 false, {0, 1, 2, 3}, 2});
    m.push_back({"BGRToCbYCr422_8u_AC4C2R", Lay::AC4, true, Dst422::Packed,
                 DCALL(zyliBGRToCbYCr422_8u_AC4C2R(a.src, a.srcStep, a.dstPlanes[0], ds[0], a.roi)), every(pairTrunc, oddHalf), nullptr,
                 false, cbYCr});
    m.push_back({"RGBToYCbCr422_8u_P3C2R", Lay::P3, false, Dst422::Packed,
                 DCALL(zyliRGBToYCbCr422_8u_P3C2R(a.srcPlanes, a.srcStep, a.dstPlanes[0], ds[0], a.roi)),
                 [blockPart](RoiSize, bool) { return PairRule{blockPart, pairTrunc, pairExactHalf, oddHalf}; }, nullptr});
    m.push_back({"RGBToYCrCb422_8u_P3C2R", Lay::P3, false, Dst422::Packed,
                 DCALL(zyliRGBToYCrCb422_8u_P3C2R(a.srcPlanes, a.srcStep, a.dstPlanes[0], ds[0], a.roi)),
                 [blockPart](RoiSize, bool) { return PairRule{blockPart, pairTrunc, pairExactHalf, oddHalf}; }, nullptr, false, yCrCb});
    m.push_back({"BGRToCbYCr422_709HDTV_8u_C3C2R", Lay::C3, true, Dst422::Packed,
                 DCALL(zyliBGRToCbYCr422_709HDTV_8u_C3C2R(a.src, a.srcStep, a.dstPlanes[0], ds[0], a.roi)), every(pairHdtv, oddHdtv),
                 nullptr, false, cbYCr});
    m.push_back({"BGRToCbYCr422_709HDTV_8u_AC4C2R", Lay::AC4, true, Dst422::Packed,
                 DCALL(zyliBGRToCbYCr422_709HDTV_8u_AC4C2R(a.src, a.srcStep, a.dstPlanes[0], ds[0], a.roi)), every(pairHdtv, oddHdtv),
                 nullptr, false, cbYCr});
    // The planar studio-range members round their tail pairs with an eighth of a unit, where the
    // packed planar-source ones above use a half.
    m.push_back({"RGBToYCbCr422_8u_C3P3R", Lay::C3, false, Dst422::Planes,
                 DCALL(zyliRGBToYCbCr422_8u_C3P3R(a.src, a.srcStep, a.dstPlanes, ds, a.roi)),
                 [blockPart](RoiSize, bool) { return PairRule{blockPart, pairTrunc, pairExactEighth, oddLumaOnly}; }, nullptr, false,
                 {0, 1, 2, 3}, 2});
    m.push_back({"BGRToYCbCr422_8u_C3P3R", Lay::C3, true, Dst422::Planes,
                 DCALL(zyliBGRToYCbCr422_8u_C3P3R(a.src, a.srcStep, a.dstPlanes, ds, a.roi)),
                 [blockPart](RoiSize, bool) { return PairRule{blockPart, pairTrunc, pairExactEighth, oddLumaOnly}; }, nullptr, false,
                 {0, 1, 2, 3}, 2});
    m.push_back({"BGRToYCbCr422_8u_AC4P3R", Lay::AC4, true, Dst422::Planes,
                 DCALL(zyliBGRToYCbCr422_8u_AC4P3R(a.src, a.srcStep, a.dstPlanes, ds, a.roi)),
                 [](RoiSize, bool) { return PairRule{[](int64_t w) { return 16 * (w / 16); }, pairTrunc, pairExactEighth, oddLumaOnly}; },
                 nullptr, false, {0, 1, 2, 3}, 2});
    return m;
}

} // namespace

TEST(RGBToSubsampledYUV, EveryMemberAgainstTheFormulas)
{
    for (const Down& m : downs())
        runDown(m, false);
}

// The interleaved planar members with every pointer and step on 16 bytes.
TEST(RGBToSubsampledYUV, AlignedRows)
{
    for (const Down& m : downs())
        if (m.name == "RGBToYUV422_8u_C3P3R" || m.name == "RGBToYUV420_8u_C3P3R")
            runDown(m, true);
}

// Pins the formulas themselves to fixed numbers, so that a slip in a helper shows up apart from
// any library result.
TEST(RGBToSubsampledYUV, WorkedValues)
{
    const Trip blk{0, 0, 0}, wht{255, 255, 255}, gry{128, 128, 128}, blu{0, 0, 255}, grn{0, 255, 0}, red{255, 0, 0};
    auto p = [](Out o) { return std::array<int, 4>{o.y[0], o.y[1], o.u, o.v}; };
    using A = std::array<int, 4>;
    EXPECT_EQ(p(pair1r(blk, blk)), (A{0, 0, 128, 128}));
    // Black does not give neutral chroma in this form: the bias makes the difference -1, which
    // rounds down to 127.
    EXPECT_EQ(p(pair2a(blk, blk)), (A{0, 0, 127, 127}));
    EXPECT_EQ(p(pair2b(wht, wht)), (A{254, 254, 128, 128}));
    EXPECT_EQ(p(pair3(wht, wht)), (A{255, 255, 128, 128}));
    EXPECT_EQ(p(pair4(gry, gry)), (A{127, 127, 128, 128}));
    // The lumas add to 16386 against 16384 for the channel sum. The difference of -2 rounds to 0
    // with the Cb factor but to -1 with the larger Cr factor, hence 128 and 127.
    EXPECT_EQ(p(pair3(gry, gry)), (A{128, 128, 128, 127}));
    EXPECT_EQ(p(pair2a(blu, blu)), (A{29, 29, 238, 102}));
    EXPECT_EQ(p(pair1t(grn, grn)), (A{149, 149, 54, 0}));
    EXPECT_EQ(p(pair4(grn, grn)), (A{150, 150, 54, 0}));
    // Cb is 9579 * 8061 / 32768 = 2356 in 64ths, so 36 + 128 = 164. The next line has the same
    // colours in pair4, whose coarser steps lead to 37 + 128 = 165.
    EXPECT_EQ(p(pair3(red, blu)), (A{76, 29, 164, 193}));
    EXPECT_EQ(p(pair4(red, blu)), (A{76, 29, 165, 193}));
    // These two lines show the bias at work on white, whose difference is just below zero: without
    // a bias it floors to -1, with 32767 added it becomes 0.
    EXPECT_EQ(odd5t(wht).u, 127);
    EXPECT_EQ(odd5r(wht).v, 128);
    auto b = [](Out o) { return std::array<int, 3>{o.y[0], o.u, o.v}; };
    using B = std::array<int, 3>;
    EXPECT_EQ(b(block4(Q{wht, wht, wht, wht})), (B{254, 128, 128}));
    EXPECT_EQ(b(block2(Q{gry, gry, gry, gry})), (B{128, 128, 127}));
    EXPECT_EQ(b(block3a(Q{gry, gry, gry, gry})), (B{128, 128, 128}));
    EXPECT_EQ(b(block1(Q{grn, grn, grn, grn})), (B{149, 54, 0}));
    // A black C3C2R row 20 wide: the blocks give 127, the pairs after 128.
    std::vector<uint8_t> src(60, 0), dst(40, 7);
    ASSERT_EQ(zyliRGBToYUV422_8u_C3C2R(src.data(), 60, dst.data(), 40, {20, 1}), StatusOk);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(dst[size_t(4 * i + 1)], i < 8 ? 127 : 128);
        EXPECT_EQ(dst[size_t(4 * i + 3)], i < 8 ? 127 : 128);
    }
}

// Also fixes which error wins when several apply at once.
TEST(RGBToSubsampledYUV, ArgumentChecks)
{
    uint8_t s[64] = {}, y[32] = {}, u[16] = {}, v[16] = {};
    uint8_t* planes[3] = {y, u, v};
    const uint8_t* sp[3] = {s, s + 16, s + 32};
    const int32_t steps[3] = {4, 2, 2};
    // Null source and zero width together: the null pointer is reported first.
    EXPECT_EQ(zyliRGBToYUV422_8u_C3C2R(nullptr, 12, y, 8, {0, 1}), StatusNullPointer);
    EXPECT_EQ(zyliRGBToYUV422_8u_C3C2R(s, 12, y, 8, {0, 1}), StatusBadSize);
    EXPECT_EQ(zyliRGBToYUV420_8u_C3P3R(s, 12, planes, nullptr, {2, 2}), StatusNullPointer);
    EXPECT_EQ(zyliRGBToYUV422_8u_P3R(sp, 4, planes, nullptr, {2, 2}), StatusNullPointer);
    for (int k = 0; k < 3; ++k) {
        uint8_t* holed[3] = {y, u, v};
        holed[k] = nullptr;
        const uint8_t* sholed[3] = {s, s + 16, s + 32};
        sholed[k] = nullptr;
        EXPECT_EQ(zyliRGBToYUV422_8u_C3P3R(s, 12, holed, steps, {4, 2}), StatusNullPointer);
        // A null entry inside the plane table ranks lower than the size: with zero height the
        // answer is StatusBadSize, though the same table gives StatusNullPointer for a good size.
        EXPECT_EQ(zyliRGBToYUV422_8u_C3P3R(s, 12, holed, steps, {4, 0}), StatusBadSize);
        EXPECT_EQ(zyliRGBToYUV420_8u_P3(sholed, planes, {4, 2}), StatusNullPointer);
        EXPECT_EQ(zyliRGBToYUV420_8u_P3(sholed, planes, {-4, 2}), StatusBadSize);
        EXPECT_EQ(zyliBGRToYUV420_8u_AC4P3R(s, 16, holed, steps, {4, 2}), StatusNullPointer);
    }
    // Width 1 holds no complete 2x2 block, yet this is still the odd-size warning and not an
    // error.
    EXPECT_EQ(zyliRGBToYUV420_8u_C3P3(s, planes, {1, 5}), StatusWarnOddSize);
    for (uint8_t b : y)
        EXPECT_EQ(b, 0);
}

#ifdef ZYL_HAVE_OPENCV
// OpenCV's RGB to I420 uses the studio-range BT.601 matrix (Y 16..235), not
// this full-range analog one, so it is no oracle here; its full-range YUV
// (COLOR_RGB2YUV) averaged over each 2x2 block is, on colours where V does
// not saturate (the chroma of the average is then the average chroma):
// within two units.
TEST(RGBToSubsampledYUV, ChromaIsTheBlockAverageOfOpenCV)
{
    cv::setNumThreads(1);
    const int w = 64, h = 32;
    cv::Mat rgb(h, w, CV_8UC3), yuv;
    // The upper bound is exclusive, so channels lie in 16..200. The largest Cr is then near 128 +
    // 0.877 * 129 = 241, short of saturation.
    cv::randu(rgb, 16, 201);
    cv::cvtColor(rgb, yuv, cv::COLOR_RGB2YUV);
    std::vector<uint8_t> Y(size_t(w) * h), U(size_t(w / 2) * (h / 2)), V(U.size());
    uint8_t* planes[3] = {Y.data(), U.data(), V.data()};
    const int32_t steps[3] = {w, w / 2, w / 2};
    ASSERT_EQ(zyliRGBToYUV420_8u_C3P3R(rgb.data, int(rgb.step), planes, steps, {w, h}), StatusOk);
    int worst = 0;
    for (int j = 0; j < h / 2; ++j)
        for (int i = 0; i < w / 2; ++i) {
            // Averages of the full-range chroma; ours is the chroma of the average.
            double su = 0, sv = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const cv::Vec3b p = yuv.at<cv::Vec3b>(2 * j + dy, 2 * i + dx);
                    su += p[1];
                    sv += p[2];
                    worst = std::max(worst, std::abs(int(p[0]) - int(Y[size_t(2 * j + dy) * w + 2 * i + dx])));
                }
            // Adding 0.5 before the cut rounds the deviation to the nearest integer: 2.25 still
            // counts as 2, while 2.5 counts as 3 and fails.
            worst = std::max(worst, int(std::abs(su / 4 - U[size_t(j) * (w / 2) + i]) + 0.5));
            worst = std::max(worst, int(std::abs(sv / 4 - V[size_t(j) * (w / 2) + i]) + 0.5));
        }
    EXPECT_LE(worst, 2);
}
#endif

namespace {

// The filtered chroma written out from its definition, pair by pair.
std::vector<uint8_t> cbycrFiltered(const std::vector<uint8_t>& s, int w)
{
    // Division by 256 rounded to nearest, applied to each product separately in the block form.
    auto r = [](int64_t v) { return floorDiv(v + 128, 256); };
    auto px = [&](int x) { return Trip{s[size_t(3 * x)], s[size_t(3 * x + 1)], s[size_t(3 * x + 2)]}; };
    // Weights for half of a pixel's chroma (hcb, hcr) and for a quarter (qcb, qcr). Together they
    // form a 1-2-1 filter centred on the first pixel of each pair, at 128 units per output step.
    auto hcb = [&](Trip p) { return r(7193 * p.c) - (r(4768 * p.b) + r(2425 * p.a)); };
    auto qcb = [&](Trip p) { return r(3596 * p.c) - (r(2384 * p.b) + r(1212 * p.a)); };
    auto hcr = [&](Trip p) { return r(7193 * p.a) - (r(6029 * p.b) + r(1163 * p.c)); };
    auto qcr = [&](Trip p) { return r(3596 * p.a) - (r(3015 * p.b) + r(582 * p.c)); };
    auto ly = [&](Trip p) { return int(floorDiv(r(4211 * p.a) + r(8258 * p.b) + r(1606 * p.c) + 1056, 64)); };
    auto cf = [](const int64_t c[3], Trip p) { return c[0] * p.a + c[1] * p.b + c[2] * p.c; };
    std::vector<uint8_t> d(size_t(2 * w));
    // np counts the pairs done in the block form: 16 for each 32 pixels and 8 more for a further
    // 16. Width 49 gives 24, while width 47 gives 16 and leaves 7 pairs to the exact form.
    const int pairs = w / 2, np = 16 * (w / 32) + ((w & 16) ? 8 : 0);
    for (int k = 0; k < pairs; ++k) {
        const Trip p0 = px(2 * k), p1 = px(2 * k + 1);
        if (k < np) {
            // The left neighbour is the second pixel of the previous pair. The first pair has none
            // and adds zero, so its filter weights do not add up to one.
            const int64_t mb = k ? qcb(px(2 * k - 1)) : 0, mr = k ? qcr(px(2 * k - 1)) : 0;
            d[size_t(4 * k)] = uint8_t(floorDiv(mb + hcb(p0) + qcb(p1) + 16448, 128));
            d[size_t(4 * k + 1)] = uint8_t(ly(p0));
            d[size_t(4 * k + 2)] = uint8_t(floorDiv(mr + hcr(p0) + qcr(p1) + 16448, 128));
            d[size_t(4 * k + 3)] = uint8_t(ly(p1));
        } else {
            int64_t lb = 0, lr = 0;
            // The first pair after the blocks takes its left neighbour in the rounded block form;
            // 512 lifts it from 128 units per step to 65536. Later pairs use the exact product.
            if (k > 0 && k == np) {
                lb = 512 * qcb(px(2 * k - 1));
                lr = 512 * qcr(px(2 * k - 1));
            } else if (k > 0) {
                lb = floorDiv(cf(kCbF, px(2 * k - 1)), 4);
                lr = floorDiv(cf(kCrF, px(2 * k - 1)), 4);
            }
            // 8421375 is 128 * 65536 + 32767, one less than half a unit, so exact halves round
            // down. The lone last pixel below adds the full 32768.
            d[size_t(4 * k)] = uint8_t(floorDiv(lb + floorDiv(cf(kCbF, p0), 2) + floorDiv(cf(kCbF, p1), 4) + 8421375, 65536));
            d[size_t(4 * k + 1)] = uint8_t(lumaExact(p0));
            d[size_t(4 * k + 2)] = uint8_t(floorDiv(lr + floorDiv(cf(kCrF, p0), 2) + floorDiv(cf(kCrF, p1), 4) + 8421375, 65536));
            d[size_t(4 * k + 3)] = uint8_t(lumaExact(p1));
        }
    }
    // A last odd pixel is not filtered: its own chroma has full weight, and only Cb and luma are
    // stored.
    if (w % 2) {
        const Trip p = px(w - 1);
        d[size_t(2 * w - 2)] = uint8_t(floorDiv(cf(kCbF, p) + 8388608 + 32768, 65536));
        d[size_t(2 * w - 1)] = uint8_t(lumaExact(p));
    }
    return d;
}

} // namespace

TEST(RGBToSubsampledYUV, FilteredCbYCr422)
{
    std::mt19937 g(5);
    // Widths on both sides of 16, 32, 48 and 64 exercise the change from block pairs to exact
    // pairs and the neighbour carried across it.
    for (int w : {1, 2, 3, 15, 16, 17, 31, 32, 33, 34, 47, 48, 49, 64, 65, 100}) {
        std::vector<uint8_t> s(size_t(3 * w));
        for (auto& b : s)
            b = uint8_t(g());
        std::vector<uint8_t> d(size_t(2 * w) + 8, 0xEE);
        ASSERT_EQ(zyliRGBToCbYCr422_8u_C3C2R(s.data(), 3 * w, d.data(), 2 * w, {w, 1}), StatusOk);
        const auto want = cbycrFiltered(s, w);
        for (int i = 0; i < 2 * w; ++i)
            EXPECT_EQ(d[size_t(i)], want[size_t(i)]) << w << " byte " << i;
        for (size_t i = size_t(2 * w); i < d.size(); ++i)
            EXPECT_EQ(d[i], 0xEE) << w;
    }
    // Pure blue: the missing left neighbour weighs as neutral chroma.
    std::vector<uint8_t> blue(9, 0), out(6, 0);
    // The first pair sums to 13923637 / 65536 = 212 with only three quarters of the filter
    // present. The lone last pixel has full weight and reaches 240.
    blue[2] = blue[5] = blue[8] = 255;
    ASSERT_EQ(zyliRGBToCbYCr422_8u_C3C2R(blue.data(), 9, out.data(), 6, {3, 1}), StatusOk);
    EXPECT_EQ(out, (std::vector<uint8_t>{212, 41, 114, 41, 240, 41}));
    EXPECT_EQ(zyliRGBToCbYCr422_8u_C3C2R(blue.data(), 9, nullptr, 6, {0, 1}), StatusNullPointer);
    EXPECT_EQ(zyliRGBToCbYCr422_8u_C3C2R(blue.data(), 9, out.data(), 6, {0, 1}), StatusBadSize);
}

// The gamma-corrected form, on the transfer function evaluated here in
// double precision.
TEST(RGBToSubsampledYUV, FilteredCbYCr422Gamma)
{
    uint8_t T[256];
    for (int v = 0; v < 256; ++v) {
        const double x = v / 255.0;
        T[v] = uint8_t(std::nearbyint(255.0 * (x < 0.018 ? 4.5 * x : 1.099 * std::pow(x, 0.45) - 0.099)));
    }
    // Codes 1 and 3 land on ties, 4.5 and 13.5, which go to the even neighbour in the default
    // rounding mode: 4 and 14. Code 7 lies beyond the linear part, on the power curve.
    EXPECT_EQ(T[1], 4);
    EXPECT_EQ(T[3], 14);
    EXPECT_EQ(T[7], 30);
    // Q15 weights of the same 1-2-1 filter. Each row adds up to -1 or -2, too little to move a
    // grey away from 128.
    const int64_t hCb[3] = {-2426, -4769, 7193}, qCb[3] = {-1213, -2385, 3596}, hCr[3] = {7193, -6030, -1164},
                  qCr[3] = {3596, -3015, -582};
    std::mt19937 g(9);
    for (int w : {1, 2, 3, 4, 5, 17, 64, 99}) {
        std::vector<uint8_t> s(size_t(3 * w)), d(size_t(2 * w) + 4, 0xEE);
        for (auto& b : s)
            b = uint8_t(g());
        ASSERT_EQ(zyliRGBToCbYCr422Gamma_8u_C3C2R(s.data(), 3 * w, d.data(), 2 * w, {w, 1}), StatusOk);
        // The curve is applied to the bytes first; filter and matrix see only corrected values.
        auto p = [&](int x) { return Trip{T[s[size_t(3 * x)]], T[s[size_t(3 * x + 1)]], T[s[size_t(3 * x + 2)]]}; };
        auto dot = [](const int64_t c[3], Trip t) { return c[0] * t.a + c[1] * t.b + c[2] * t.c; };
        for (int k = 0; k < w / 2; ++k) {
            // Unlike the form without gamma, all pairs follow one formula whatever their position.
            // 4210687 is 128 * 32768 plus one less than half a unit.
            const Trip p0 = p(2 * k), p1 = p(2 * k + 1);
            const int64_t mb = k ? dot(qCb, p(2 * k - 1)) : 0, mr = k ? dot(qCr, p(2 * k - 1)) : 0;
            EXPECT_EQ(d[size_t(4 * k)], floorDiv(mb + dot(hCb, p0) + dot(qCb, p1) + 4210687, 32768)) << w << " " << k;
            EXPECT_EQ(d[size_t(4 * k + 1)], floorDiv(8422 * p0.a + 16515 * p0.b + 3212 * p0.c + 540672, 32768));
            EXPECT_EQ(d[size_t(4 * k + 2)], floorDiv(mr + dot(hCr, p0) + dot(qCr, p1) + 4210687, 32768)) << w << " " << k;
            EXPECT_EQ(d[size_t(4 * k + 3)], floorDiv(8422 * p1.a + 16515 * p1.b + 3212 * p1.c + 540672, 32768));
        }
        if (w % 2) {
            // The lone pixel skips the filter and uses the plain Q16 weights, still on corrected
            // values.
            const Trip q = p(w - 1);
            EXPECT_EQ(d[size_t(2 * w - 2)], floorDiv(dot(kCbF, q) + 8388608 + 32768, 65536));
            EXPECT_EQ(d[size_t(2 * w - 1)], lumaExact(q));
        }
        for (size_t i = size_t(2 * w); i < d.size(); ++i)
            EXPECT_EQ(d[i], 0xEE);
    }
    // Code 128 becomes 180 through the curve, and (28149 * 180 + 540672) / 32768 gives luma 171.
    std::vector<uint8_t> grey(12, 128), out(8);
    ASSERT_EQ(zyliRGBToCbYCr422Gamma_8u_C3C2R(grey.data(), 12, out.data(), 8, {4, 1}), StatusOk);
    EXPECT_EQ(out, (std::vector<uint8_t>{128, 171, 128, 171, 128, 171, 128, 171}));
}
