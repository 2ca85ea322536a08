// Corner and feature detectors on guarded images: FAST-N (every circle,
// arc length, option word and threshold, the object at any address, the
// region anywhere in or around its image) with the corner list drawn from
// its output at any capacity; the 3x3 peak search (any border, capacity,
// norm and threshold); the colour-gradient reduction; the Harris response,
// line suppression and the structure-tensor eigenvalues with every filter,
// mask, window and border word (the sides marked in memory read from
// margins exactly as deep as the neighbourhood reaches). Work buffers and
// objects are exactly the sizes reported. FAST-N and its list, the peaks
// and the colour reduction are compared with plain references; everything
// else must leave its sources alone, write only its destination and nothing
// on a refusal.
// fuzz-links: vision/fast vision/harris vision/eigen vision/fixed image/fixed image/gradient image/box image/move signal/memory signal/scalar signal/vector
#include "zylvision.h"

#include "frame/vision_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

// The Harris engine asks the gradient vectors for magnitudes only, never
// for angles: the vector-math dispatcher behind the angles is left out of
// this program (it would bring the whole vector-math library into the
// instrumented build), and reaching it is a fault of this target.
StatusCode ownsVmCallAtan2_32f_A21(const float*, const float*, float*, int32_t)
{
    abort();
}

namespace {

using zylfuzz::Array;
using zylfuzz::Guarded;
using zylfuzz::Image;
using zylfuzz::Margins;
using zylfuzz::Reader;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// ---- FAST-N --------------------------------------------------------------

struct Circle {
    // r is the largest offset in pts, so a pixel can only be tested when it has r neighbours on
    // every side; n must be half the length of the array behind pts.
    int32_t r, n;
    const int8_t* pts;  // n (dx, dy) pairs
};
// Each table walks its ring from (0, r) in steps between adjacent points. segmentTest depends on
// that order, since it takes an arc to be consecutive entries with wrap-around.
constexpr int8_t kC1[] = {0, 1, -1, 1, -1, 0, -1, -1, 0, -1, 1, -1, 1, 0, 1, 1};
constexpr int8_t kC2[] = {0, 2, -1, 2, -2, 1, -2, 0, -2, -1, -1, -2, 0, -2, 1, -2, 2, -1, 2, 0, 2, 1, 1, 2};
constexpr int8_t kC3[] = {0, 3, -1, 3, -2, 2, -3, 1, -3, 0, -3, -1, -2, -2, -1, -3,
                          0, -3, 1, -3, 2, -2, 3, -1, 3, 0, 3, 1, 2, 2, 1, 3};
constexpr int8_t kC5[] = {0, 5, -1, 5, -2, 5, -3, 4, -4, 3, -5, 2, -5, 1, -5, 0, -5, -1, -5, -2,
                          -4, -3, -3, -4, -2, -5, -1, -5, 0, -5, 1, -5, 2, -5, 3, -4, 4, -3, 5, -2,
                          5, -1, 5, 0, 5, 1, 5, 2, 4, 3, 3, 4, 2, 5, 1, 5};
constexpr int8_t kC7[] = {0, 7, -1, 7, -2, 7, -3, 6, -4, 6, -5, 5, -6, 4, -6, 3, -7, 2, -7, 1,
                          -7, 0, -7, -1, -7, -2, -6, -3, -6, -4, -5, -5, -4, -6, -3, -6, -2, -7, -1, -7,
                          0, -7, 1, -7, 2, -7, 3, -6, 4, -6, 5, -5, 6, -4, 6, -3, 7, -2, 7, -1,
                          7, 0, 7, 1, 7, 2, 6, 3, 6, 4, 5, 5, 4, 6, 3, 6, 2, 7, 1, 7};
constexpr int8_t kC9[] = {0, 9, -1, 9, -2, 9, -3, 9, -4, 8, -5, 8, -6, 7, -7, 6, -8, 5, -8, 4,
                          -9, 3, -9, 2, -9, 1, -9, 0, -9, -1, -9, -2, -9, -3, -8, -4, -8, -5, -7, -6,
                          -6, -7, -5, -8, -4, -8, -3, -9, -2, -9, -1, -9, 0, -9, 1, -9, 2, -9, 3, -9,
                          4, -8, 5, -8, 6, -7, 7, -6, 8, -5, 8, -4, 9, -3, 9, -2, 9, -1, 9, 0,
                          9, 1, 9, 2, 9, 3, 8, 4, 8, 5, 7, 6, 6, 7, 5, 8, 4, 8, 3, 9, 2, 9, 1, 9};
// The largest n here, 52, also sizes the local arrays in segmentTest, so a bigger circle needs
// both changed.
constexpr Circle kCircles[] = {{1, 8, kC1}, {2, 12, kC2}, {3, 16, kC3}, {5, 28, kC5}, {7, 40, kC7}, {9, 52, kC9}};

// Class (0 none, 1 brighter, 2 darker) and score of one pixel.
void segmentTest(const Image& im0, int64_t x, int64_t y, const Circle& c, int32_t N, int32_t t, int* cls, int* score)
{
    // The cast is only there to call at; the pixels are read and never written.
    Image& im = const_cast<Image&>(im0);
    const int32_t v = *im.at(x, y);
    int d[52], k[52];
    for (int32_t i = 0; i < c.n; ++i) {
        d[i] = int32_t(*im.at(x + c.pts[2 * i], y + c.pts[2 * i + 1])) - v;
        // Both comparisons are strict: with t = 20 a difference of 20 gives class 0 and 21 gives
        // class 1.
        k[i] = d[i] > t ? 1 : d[i] < -t ? 2 : 0;
    }
    *cls = 0;
    *score = 0;
    // Tries every start s for each class and keeps the best arc: the score is the largest, over
    // all matching arcs, of the smallest absolute difference inside the arc. In runFast N is more
    // than half of n by this point, so a pixel cannot have both a brighter and a darker arc and
    // the order of the two passes does not matter.
    for (int want = 1; want <= 2; ++want)
        for (int32_t s = 0; s < c.n; ++s) {
            // 256 lies above any difference of two bytes, so the first point of the arc replaces
            // it.
            int m = 256;
            bool all = true;
            for (int32_t j = 0; j < N && all; ++j) {
                // The index wraps: on the 16-point circle with N = 9 and s = 12 the arc is 12 to
                // 15 followed by 0 to 4.
                const int32_t i = (s + j) % c.n;
                all = k[i] == want;
                m = std::min(m, std::abs(d[i]));
            }
            if (all) {
                *cls = want;
                *score = std::max(*score, m);
            }
        }
}

// Draws the parameters, checks the size query and the initialisation against a predicted status,
// runs the detector, then clips the region by hand and compares each output pixel with
// segmentTest. The list call comes last because it reads the corner and score planes that the
// detector has just filled.
int runFast(Reader& in)
{
    const uint32_t sel = in.take(1);
    const Circle& c = kCircles[sel % 6];
    // The image may be smaller than the circle, in which case no pixel is detectable and the
    // reference expects no corners.
    const RoiSize img{int32_t(1 + in.take(1) % 48), int32_t(1 + in.take(1) % 32)};
    // Bit 1 asks for orientation, bit 2 for non-maximum suppression and 0x20 for the score plane;
    // bit 4 is in every accepted word.
    static constexpr int32_t kOptions[] = {4, 5, 0x24, 0x25, 0x26, 0x27, 4, 0x26};
    int32_t option = kOptions[in.take(1) % 8];
    // N runs from the smallest accepted arc to the full ring: for n = 16 that is 9 plus 0 to 7, so
    // 9 to 16.
    int32_t N = ((c.n >> 1) | 1) + int32_t(in.take(1) % uint32_t(c.n - ((c.n >> 1) | 1) + 1));
    int32_t bins = int32_t(1 + in.take(1) % 64);
    float threshold = float(in.take(1) % 80);
    const uint32_t hostile = in.take(1);
    StatusCode wantInit = StatusOk;
    int32_t radius = c.r;
    // Seven of the 24 values bend one parameter. A case that must be refused sets wantInit as
    // well; cases 5 and 7 are odd thresholds that must still be accepted.
    switch (hostile % 24) {
    case 0: option = int32_t(in.take(1)) & 0x3F; break;
    // One below the lower limit, for example 8 on the 16-point circle.
    case 1: N = (c.n >> 1) | 1; N -= 1; wantInit = StatusOutOfRange; break;
    case 2: N = c.n + 1; wantInit = StatusOutOfRange; break;
    // Gives 4, 6 or 8, none of which is a radius in kCircles.
    case 3: radius = 4 + 2 * int32_t(in.take(1) % 3); wantInit = StatusBadArgument; break;
    case 4: threshold = -1.0f; wantInit = StatusBadThreshold; break;
    case 5: threshold = 300.0f + float(in.take(1)); break;
    case 6:
        // The bin count only matters with orientation on; without it this case stays an ordinary
        // run.
        if (option & 1) {
            bins = (in.take(1) & 1) ? 0 : 65;
            wantInit = StatusOutOfRange;
        }
        break;
    // Negative zero is not below zero, so it must pass the sign check and act as threshold 0.
    case 7: threshold = -0.0f; break;
    default: break;
    }
    if (hostile % 24 == 0) {
        // Removing the three feature bits must leave exactly 4, and suppression needs the score
        // bit too. So 0x27 is accepted, 0x06 is refused for suppression without scores, and 0x0C
        // is refused because 0x0C remains.
        const int32_t base = option & ~0x23;
        const bool ok = base == 4 && !((option & 2) && !(option & 0x20));
        if (!ok)
            wantInit = StatusBadArgument;
        else if ((option & 1) && (bins < 1 || bins > 64))
            wantInit = StatusOutOfRange;
    }
    int32_t specSize = -1;
    const StatusCode gs = zyliFastNGetSize(img, radius, N, bins, option, DataType8u, 1, &specSize);
    // The size query is not given the threshold, so a negative one passes here and is only refused
    // by the initialisation.
    const StatusCode wantSize = wantInit == StatusBadThreshold ? StatusOk : wantInit;
    if (gs != wantSize)
        abort();
    // The size is fixed by the circle alone: 16 points give 16 * 8 + 68 = 196 bytes, whatever the
    // image, N or bins.
    if (gs == StatusOk && specSize != c.n * 8 + 68)
        abort();
    // A refused request still gets a block of the full size, so that a write made before the
    // refusal shows up against the snapshot.
    Guarded spec(size_t(gs == StatusOk ? specSize : c.n * 8 + 68), in.take(1) % 8);
    const auto before = zylfuzz::snapshot(spec);
    const StatusCode is =
        zyliFastNInit(img, radius, N, bins, option, threshold, DataType8u, 1, reinterpret_cast<FastNSpec*>(spec.data()));
    if (is != wantInit)
        abort();
    if (is != StatusOk) {
        zylfuzz::same(spec, before);
        spec.checkGuards();
        return 0;
    }
    // The clamp comes before the conversion, so 555 becomes 255. At 255 no pixel can be a corner,
    // because byte differences never exceed 255 and the test is strict.
    const int32_t t = threshold >= 255.0f ? 255 : int32_t(threshold);

    // The region: anywhere in or around the image.
    RoiPoint off{int32_t(in.take(1) % uint32_t(img.width + 12)) - 6, int32_t(in.take(1) % uint32_t(img.height + 12)) - 6};
    // The offset runs from -6 to the image size plus 5, so the region can lie inside the image,
    // hang over any side or miss it altogether.
    const RoiSize roi{int32_t(1 + in.take(1) % 40), int32_t(1 + in.take(1) % 30)};
    const uint32_t contrast = in.take(1);
    auto src = zylfuzz::imageOf<uint8_t>(img.width, img.height, 1, Margins{}, int64_t(in.take(1) % 4), [&] {
        const uint32_t b = in.take(1);
        // With an odd contrast byte the image has two levels, 20 to 27 and 200 to 207. They differ
        // by at least 173, well above the usual thresholds of 0 to 79, so long arcs turn up far
        // more often than in noise.
        return uint8_t((contrast & 1) ? ((b & 1) ? 200 : 20) + (b >> 5) : b);
    });
    // The fills 0xEE and 0xDD differ from what the detector should leave in skipped pixels, so the
    // comparison below can tell an untouched pixel from one written as zero.
    auto corner = zylfuzz::imageOf<uint8_t>(roi.width, roi.height, 1, Margins{}, int64_t(in.take(1) % 4), [] { return uint8_t(0xEE); });
    auto score = zylfuzz::imageOf<uint8_t>(roi.width, roi.height, 1, Margins{}, int64_t(in.take(1) % 4), [] { return uint8_t(0xDD); });
    // The buffer size depends on the requested width before clipping: a region 40 wide needs 6 *
    // 40 + 636 = 876 bytes.
    int32_t bufSize = -1;
    if (zyliFastNGetBufferSize(reinterpret_cast<const FastNSpec*>(spec.data()), roi, &bufSize) != StatusOk ||
        bufSize != 6 * roi.width + 636)
        abort();
    Guarded buf(size_t(bufSize), in.take(1) % 8);
    Array<int32_t> count(1);
    // The object must come through the run unchanged, so it is recorded again after
    // initialisation.
    const auto specHeld = zylfuzz::snapshot(spec);
    const StatusCode st = zyliFastN_8u_C1R(src->origin(), int32_t(src->step()), corner->origin(), int32_t(corner->step()),
                                           score->origin(), int32_t(score->step()), count.data(), off, roi,
                                           reinterpret_cast<const FastNSpec*>(spec.data()), buf.data());
    src->check(false);
    zylfuzz::same(spec, specHeld);
    spec.checkGuards();
    buf.checkGuards();

    // The clipped region.
    int64_t x0 = off.x, y0 = off.y, w = roi.width, h = roi.height;
    bool reduced = false;
    // A region starting at or beyond the right or bottom edge gives the warning and no output at
    // all; even the count must stay unwritten.
    if (x0 >= img.width || y0 >= img.height) {
        if (st != StatusWarnSizeReduced)
            abort();
        corner->check(false);
        score->check(false);
        count.check(false);
        return 0;
    }
    // Clipping on the left moves the image start but not the output start. With offset -4 and
    // width 10, w becomes 6, output columns 0 to 5 hold image columns 0 to 5, and columns 6 to 9
    // must keep their fill.
    if (x0 < 0) {
        w += x0;
        x0 = 0;
        reduced = true;
    }
    if (y0 < 0) {
        h += y0;
        y0 = 0;
        reduced = true;
    }
    // The region ended before the image began, for example offset -6 with width 5, which leaves w
    // = -1. It is treated like a start beyond the far edge.
    if (w < 1 || h < 1) {
        if (st != StatusWarnSizeReduced)
            abort();
        corner->check(false);
        score->check(false);
        count.check(false);
        return 0;
    }
    // This uses the already clipped start and width: an image 20 wide with x0 = 15 and w = 10
    // leaves w = 5.
    if (x0 + w > img.width) {
        w = img.width - x0;
        reduced = true;
    }
    if (y0 + h > img.height) {
        h = img.height - y0;
        reduced = true;
    }
    if (st != (reduced ? StatusWarnSizeReduced : StatusOk))
        abort();
    corner->check(true);
    score->check(true);
    count.check(true);

    // The reference over the detectable area.
    std::vector<int> cls(size_t(img.width) * size_t(img.height)), sc(cls.size());
    // The reference covers the whole image rather than the region, because suppression looks at
    // neighbours just outside the region. Pixels closer than r to an edge keep the zero class the
    // vectors start with.
    const int32_t r = c.r;
    for (int32_t y = r; y < img.height - r; ++y)
        for (int32_t x = r; x < img.width - r; ++x)
            segmentTest(*src, x, y, c, N, t, &cls[size_t(y * img.width + x)], &sc[size_t(y * img.width + x)]);
    // Returns 0 for anything outside the detectable area, including positions outside the image,
    // so the suppression loop can ask for any neighbour without a bounds check of its own.
    auto scoreAt = [&](int64_t x, int64_t y) {
        if (x < r || y < r || x >= img.width - r || y >= img.height - r)
            return 0;
        const size_t i = size_t(y * img.width + x);
        return cls[i] ? sc[i] : 0;
    };
    int32_t want = 0;
    const bool withScore = option & 0x20, nms = option & 2, orient = option & 1;
    for (int64_t j = 0; j < roi.height; ++j)
        for (int64_t i = 0; i < roi.width; ++i) {
            const uint8_t gc = *corner->at(i, j), gs2 = *score->at(i, j);
            // Pixels cut off by clipping must still hold the fill in both planes.
            if (i >= w || j >= h) {
                if (gc != 0xEE || gs2 != 0xDD)
                    abort();
                continue;
            }
            const int64_t x = x0 + i, y = y0 + j;
            bool is = x >= r && y >= r && x < img.width - r && y < img.height - r && cls[size_t(y * img.width + x)];
            // Only a strictly larger neighbour removes a corner, so two adjacent corners that both
            // score 30 both stay. Brighter and darker corners compete with each other, and the
            // scores compared are those before suppression.
            if (is && nms)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if ((dx || dy) && scoreAt(x + dx, y + dy) > scoreAt(x, y))
                            is = false;
            // A brighter corner is marked 0x40 and a darker one 0x80. That leaves six low bits for
            // the orientation bin, enough for 64 bins, so with orientation on only the top two
            // bits are compared, while a non-corner must be zero in full.
            const uint8_t wc = is ? uint8_t(cls[size_t(y * img.width + x)] == 1 ? 0x40 : 0x80) : 0;
            if ((orient ? gc & 0xC0 : gc) != wc || (!is && gc))
                abort();
            // Without the score bit the plane is passed all the same, but must keep its fill
            // everywhere.
            if (withScore && gs2 != (is ? sc[size_t(y * img.width + x)] : 0))
                abort();
            if (!withScore && gs2 != 0xDD)
                abort();
            want += is;
        }
    // The count covers the clipped region after suppression, not the whole image.
    if (count.get(0) != want)
        abort();

    // The list of the corners of the written part, at any capacity.
    const RoiSize part{int32_t(w), int32_t(h)};
    // Capacities run from 0 to want + 2, so the list may be empty, cut short, exactly filled or
    // left with spare room.
    const int32_t maxLen = int32_t(in.take(1) % uint32_t(want + 3));
    Array<FastNCornerRecord> list(static_cast<size_t>(maxLen));
    Array<int32_t> n2(1);
    // The score plane is passed only if the detector wrote it; otherwise the list gets null and
    // each record must hold a score of -1.
    const StatusCode lt = zyliFastN2DToVec_8u(corner->origin(), int32_t(corner->step()), withScore ? score->origin() : nullptr,
                                              int32_t(score->step()), list.data(), part, maxLen, n2.data(),
                                              reinterpret_cast<const FastNSpec*>(spec.data()));
    corner->check(true);
    // A list that is too short is not an error: with 5 corners and room for 2 the call returns
    // StatusOk, writes 2 records and still reports 5.
    if (lt != StatusOk || n2.get(0) != want)
        abort();
    list.check(true);
    // Records must follow raster order, so a short list holds the first maxLen corners.
    int32_t k = 0;
    for (int64_t j = 0; j < h && k < maxLen; ++j)
        for (int64_t i = 0; i < w && k < maxLen; ++i) {
            const uint8_t gc = *corner->at(i, j);
            if (!gc)
                continue;
            const FastNCornerRecord rec = list.get(size_t(k++));
            // The angle is the bin times the bin width: bin 3 of 8 gives 3 * 45 = 135 degrees. It
            // is compared bit for bit, so the reference has to divide first and then multiply.
            const float angle = orient ? float(gc & 63) * (360.0f / float(bins)) : -1.0f;
            // Positions are relative to the clipped part, not to the image. Shifting the mark
            // right by 7 gives type 0 for 0x40 and 1 for 0x80.
            if (rec.x != i || rec.y != j || rec.cornerType != (gc >> 7) || rec.orientation != (orient ? gc & 63 : -1) ||
                std::memcmp(&rec.angle, &angle, 4) != 0 || rec.score != (withScore ? float(*score->at(i, j)) : -1.0f))
                abort();
        }
    return 0;
}

// ---- 3x3 peaks -----------------------------------------------------------

template <class T>
int runPeaks(Reader& in)
{
    constexpr bool kF = std::is_floating_point_v<T>;
    const RoiSize roi{int32_t(1 + in.take(1) % 40), int32_t(1 + in.take(1) % 24)};
    int32_t border = int32_t(1 + in.take(1) % 4);
    int32_t norm = int32_t(in.take(1) % 2);
    int32_t cap = int32_t(1 + in.take(1) % 24);
    // The threshold runs from -2 to 9. Below zero every ordinary pixel passes the magnitude test,
    // zeros included.
    const T threshold = T(int32_t(in.take(1) % 12) - 2);
    const uint32_t hostile = in.take(1);
    StatusCode want = StatusOk;
    switch (hostile % 12) {
    case 0: border = 0; want = StatusBadSize; break;
    case 1: cap = 0; want = StatusBadSize; break;
    case 2: norm = 2 + int32_t(in.take(1)); want = StatusBadArgument; break;
    // Just over half the width, for example 6 for a width of 10.
    case 3: border = roi.width / 2 + 1; want = StatusBadSize; break;
    default: break;
    }
    // A border of exactly half is allowed and leaves nothing to search: width 10 accepts 5. A
    // width or height of 1 refuses even a border of 1.
    if (want == StatusOk && (float(border) > 0.5f * float(roi.width) || float(border) > 0.5f * float(roi.height)))
        want = StatusBadSize;
    // When both the norm and the border are bad, the border decides the status.
    if (want == StatusBadArgument && (float(border) > 0.5f * float(roi.width) || float(border) > 0.5f * float(roi.height)))
        want = StatusBadSize;
    int32_t bufSize = -1;
    if ((kF ? zyliFindPeaks3x3GetBufferSize_32f_C1R(roi.width, &bufSize)
            : zyliFindPeaks3x3GetBufferSize_32s_C1R(roi.width, &bufSize)) != StatusOk ||
        bufSize < 1)
        abort();
    const bool specials = (hostile & 0xF0) == 0xF0;
    auto src = zylfuzz::imageOf<T>(roi.width, roi.height, 1, Margins{}, int64_t(in.take(1) % 3) * 4, [&]() -> T {
        const uint32_t b = in.take(1);
        if constexpr (kF) {
            if (specials && b >= 0xFC) {
                const float k[] = {kNaN, std::numeric_limits<float>::infinity(), -0.0f, 1e-40f};
                return k[b & 3];
            }
        } else if (b >= 0xFC) {
            // INT32_MIN has no positive counterpart in 32 bits, which puts the magnitude test
            // under strain.
            const int32_t k[] = {INT32_MIN, INT32_MAX, INT32_MIN + 1, -1};
            return k[b & 3];
        }
        // Values of only -4 to 4 make equal neighbours common, so the handling of ties is
        // exercised often.
        return T(int32_t(b % 9) - 4);
    });
    Guarded buf(size_t(bufSize), in.take(1) % 32);
    Array<RoiPoint> peaks(size_t(cap > 0 ? cap : 0));
    Array<int32_t> count(1);
    const StatusCode st = kF ? zyliFindPeaks3x3_32f_C1R(reinterpret_cast<const float*>(src->origin()), int32_t(src->step()),
                                                        roi, float(threshold), peaks.data(), cap, count.data(), norm,
                                                        border, buf.data())
                             : zyliFindPeaks3x3_32s_C1R(reinterpret_cast<const int32_t*>(src->origin()),
                                                        int32_t(src->step()), roi, int32_t(threshold), peaks.data(), cap,
                                                        count.data(), norm, border, buf.data());
    src->check(false);
    buf.checkGuards();
    if (st != want)
        abort();
    if (want != StatusOk) {
        peaks.check(false);
        count.check(false);
        return 0;
    }
    peaks.check(true);
    count.check(true);
    // With the top four bits of hostile set the run ends after the status and memory checks, for
    // both element types; float images may then hold NaN and infinities.
    if (specials)
        return 0;
    // The reference: the searched pixels in raster order.
    auto v = [&](int64_t x, int64_t y) { return zylfuzz::elem<T>(*src, x, y); };
    std::vector<RoiPoint> ref;
    // An accepted border is at least 1, so the 3x3 neighbourhood stays inside the image.
    for (int32_t y = border; y < roi.height - border; ++y)
        for (int32_t x = border; x < roi.width - border; ++x) {
            const T c = v(x, y);
            // Taking the magnitude in double keeps INT32_MIN exact as 2147483648, where an integer
            // abs would overflow.
            const double mag = std::fabs(double(c));
            if (!(mag > double(threshold)))
                continue;
            bool peak = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    // Norm 1 compares the four direct neighbours only; norm 0 uses all eight.
                    if (norm == 1 && dx && dy)
                        continue;
                    const T n = v(x + dx, y + dy);
                    // A positive pixel must be a maximum; a negative or zero one must be a
                    // minimum. Equal neighbours do not disqualify, so a flat patch of equal values
                    // can report every pixel in it.
                    if (c > 0 ? n > c : n < c)
                        peak = false;
                }
            if (peak)
                ref.push_back({x, y});
        }
    const int32_t n = count.get(0);
    // Unlike the FAST-N list, the count here stops at the capacity: 7 peaks with room for 4 must
    // report 4, and those must be the first 4 in raster order.
    if (n != std::min<int32_t>(int32_t(ref.size()), cap))
        abort();
    for (int32_t i = 0; i < n; ++i) {
        const RoiPoint p = peaks.get(size_t(i));
        if (p.x != ref[size_t(i)].x || p.y != ref[size_t(i)].y)
            abort();
    }
    return 0;
}

// ---- Colour gradient to gray -------------------------------------------------

template <class T>
T grayRef(const T* c, int32_t norm)
{
    if constexpr (std::is_floating_point_v<T>) {
        const float a = std::fabs(c[0]), b = std::fabs(c[1]), d = std::fabs(c[2]);
        if (norm == 0)
            return std::max(std::max(a, b), d);
        // The brackets fix the order of the float additions. runGray compares exactly, so a
        // different grouping could fail on the last bit.
        if (norm == 1)
            return (a + b) + d;
        return std::sqrt(((c[0] * c[0] + c[1] * c[1]) + c[2] * c[2]) * 0.33333334f);
    } else {
        if (norm == 0)
            return std::max(std::max(c[0], c[1]), c[2]);
        const int64_t s = int64_t(c[0]) + c[1] + c[2];
        // The mean is a fixed-point multiply with rounding, not a division by 3, and it can differ
        // from the true mean. Three 16-bit values of 65535 sum to 196605 and come out as 65531.
        if (norm == 1)
            return sizeof(T) == 1 ? T((s * 1365 + 2048) >> 12) : T((s * 5461 + 8192) >> 14);
        // Three squared 16-bit values can exceed 32 bits, so the sum is built in 64 bits and only
        // then turned into a float.
        const int64_t q = int64_t(c[0]) * c[0] + int64_t(c[1]) * c[1] + int64_t(c[2]) * c[2];
        const float r = std::nearbyint(std::sqrt(float(q) * 0.33333334f));
        return T(std::min<float>(r, float(std::numeric_limits<T>::max())));
    }
}

// Fills a three-channel image, runs the reduction for its element type and compares each pixel
// with grayRef without any tolerance.
template <class T>
int runGray(Reader& in)
{
    constexpr int64_t e = sizeof(T);
    const RoiSize roi{int32_t(1 + in.take(1) % 40), int32_t(1 + in.take(1) % 12)};
    int32_t norm = int32_t(in.take(1) % 3);
    const uint32_t o = in.take(1);
    // One run in eight draws the norm from -128 to 130. It can still land on 0, 1 or 2, which is
    // why good is worked out from the value and not from this branch.
    if ((o & 7) == 7)
        norm = int32_t(in.take(1)) - 128 + ((in.take(1) & 1) ? 3 : 0);
    auto src = zylfuzz::imageOf<T>(roi.width, roi.height, 3, Margins{}, int64_t(o >> 3 & 3) * e, [&]() -> T {
        const uint32_t b = in.take(2);
        if constexpr (std::is_floating_point_v<T>) {
            if ((b >> 12) == 0xF) {
                // -3e38f is finite, but its square overflows to infinity, which tests the
                // root-mean-square path.
                const float k[] = {kNaN, std::numeric_limits<float>::infinity(), -3e38f, -0.0f};
                return k[b & 3];
            }
            // Ordinary floats are multiples of 0.25 from -128 to 127.75.
            return float(int32_t(b & 0x3FF) - 512) * 0.25f;
        } else {
            return T(b);
        }
    });
    auto dst = zylfuzz::imageOf<T>(roi.width, roi.height, 1, Margins{}, int64_t(o >> 5 & 3) * e, [] { return T(0); });
    StatusCode st;
    if constexpr (std::is_same_v<T, uint8_t>)
        st = zyliGradientColorToGray_8u_C3C1R(src->origin(), int32_t(src->step()), dst->origin(), int32_t(dst->step()), roi, norm);
    else if constexpr (std::is_same_v<T, uint16_t>)
        st = zyliGradientColorToGray_16u_C3C1R(reinterpret_cast<const uint16_t*>(src->origin()), int32_t(src->step()),
                                               reinterpret_cast<uint16_t*>(dst->origin()), int32_t(dst->step()), roi, norm);
    else
        st = zyliGradientColorToGray_32f_C3C1R(reinterpret_cast<const float*>(src->origin()), int32_t(src->step()),
                                               reinterpret_cast<float*>(dst->origin()), int32_t(dst->step()), roi, norm);
    src->check(false);
    const bool good = norm >= 0 && norm <= 2;
    if (!good) {
        if (st != StatusBadArgument)
            abort();
        dst->check(false);
        return 0;
    }
    if (st != StatusOk)
        abort();
    dst->check(true);
    for (int64_t y = 0; y < roi.height; ++y)
        for (int64_t x = 0; x < roi.width; ++x) {
            const T* c = reinterpret_cast<const T*>(src->at(x, y));
            const T want = grayRef<T>(c, norm), got = zylfuzz::elem<T>(*dst, x, y);
            if constexpr (std::is_floating_point_v<T>) {
                // Which operand a maximum keeps when one is NaN is not fixed.
                if (norm == 0 && (std::isnan(c[0]) || std::isnan(c[1]) || std::isnan(c[2])))
                    continue;
                // NaN must match NaN in position only; everything else must be equal, with the two
                // zeros counting as the same.
                if (std::isnan(want) != std::isnan(got) || (!std::isnan(want) && want != got))
                    abort();
            } else if (want != got) {
                abort();
            }
        }
    return 0;
}

// ---- Harris, line suppression, eigenvalues --------------------------------------

int runHarris(Reader& in, bool suppression)
{
    // Line suppression exists here for 8-bit sources only, and in that case no byte is drawn for
    // the choice.
    const bool eight = suppression || (in.take(1) & 1);
    const RoiSize roi{int32_t(1 + in.take(1) % 40), int32_t(1 + in.take(1) % 30)};
    static constexpr int32_t kTypes[] = {2, 5, 8, 2, 5, 8, 0, 3};
    const int32_t filterType = kTypes[in.take(1) % 8];
    int32_t mask = (in.take(1) & 1) ? 55 : 33;
    // 44 is neither of the two accepted masks, so the size query must refuse it.
    if (in.take(1) % 16 == 0)
        mask = 44;
    int32_t avg = int32_t(1 + in.take(1) % 7);
    if (in.take(1) % 16 == 0)
        avg = 0;
    const int32_t border = zylfuzz::takeBorderWord(in);
    int32_t bufSize = -1;
    const StatusCode gs = zyliHarrisCornerGetBufferSize(roi, mask, avg, eight ? DataType8u : DataType32f, 1, &bufSize);
    int32_t bufSize2 = -1;
    // The two size queries must agree on the status and on the size. Both results start at -1, so
    // a refusal that writes to just one of them also shows.
    if (zyliLineSuppressionGetBufferSize(roi, mask, avg, eight ? DataType8u : DataType32f, 1, &bufSize2) != gs ||
        bufSize2 != bufSize)
        abort();
    const bool maskOk = mask == 33 || mask == 55;
    // The size query is not given the filter type, so a bad type passes here and must be refused
    // by the operator itself.
    if ((gs == StatusOk) != (maskOk && avg != 0))
        abort();
    const bool borderOk = zylfuzz::borderAccepted(border, !suppression);
    // The 55 mask goes with filter type 2 only; types 5 and 8 need 33.
    const bool valid = gs == StatusOk && (filterType == 2 || filterType == 5 || filterType == 8) &&
                       !(mask == 55 && filterType != 2) && borderOk && avg >= 1;
    if (gs == StatusOk && bufSize > (1 << 22))
        return 0;
    // How far a pixel's result reaches into the image.
    const int64_t rr = mask == 55 ? 2 : 1, b = (avg - 1) / 2, f = avg / 2;
    // A call that must be refused gets no margins, as it has no reason to read the source.
    const Margins m = valid ? zylfuzz::marginsOf(border, b + rr, f + rr) : Margins{};
    const int64_t e = eight ? 1 : 4;
    // Widths and side margins are in bytes, hence the factor e. Float sources are built from bytes
    // of 0 to 63, which keeps every element non-negative, finite and below 1.
    auto src = zylfuzz::imageOf<uint8_t>(roi.width * e, roi.height, 1, Margins{m.top, m.bottom, m.left * e, m.right * e},
                                         int64_t(in.take(1) % 4) * e, [&] { return uint8_t(eight ? in.take(1) : (in.take(1) % 64)); });
    auto dst = zylfuzz::imageOf<uint8_t>(roi.width * (suppression ? 1 : 4), roi.height, 1, Margins{},
                                         int64_t(in.take(1) % 4) * (suppression ? 1 : 4), [] { return uint8_t(0x5A); });
    // After a refused size query there is no size to use, so a small block of 64 bytes keeps the
    // pointer valid.
    Guarded buf(size_t(gs == StatusOk ? bufSize : 64), in.take(1) % 64);
    const float bv = float(in.take(1));
    StatusCode st;
    if (suppression) {
        auto feat = zylfuzz::imageOf<uint8_t>(roi.width, roi.height, 1, Margins{}, int64_t(in.take(1) % 4),
                                              [&] { return uint8_t(in.take(1)); });
        st = zyliLineSuppression_8u_C1R(src->origin(), int32_t(src->step()), feat->origin(), int32_t(feat->step()),
                                        dst->origin(), int32_t(dst->step()), roi, filterType, mask, avg,
                                        float(in.take(1)) / 16.0f, border, uint8_t(bv), buf.data());
        feat->check(false);
    } else if (eight) {
        st = zyliHarrisCorner_8u32f_C1R(src->origin(), int32_t(src->step()), reinterpret_cast<float*>(dst->origin()),
                                        int32_t(dst->step()), roi, filterType, mask, avg, 0.04f, 1.0f, border,
                                        uint8_t(bv), buf.data());
    } else {
        st = zyliHarrisCorner_32f_C1R(reinterpret_cast<const float*>(src->origin()), int32_t(src->step()),
                                      reinterpret_cast<float*>(dst->origin()), int32_t(dst->step()), roi, filterType,
                                      mask, avg, 0.04f, 1.0f / 256.0f, border, bv, buf.data());
    }
    src->check(false);
    buf.checkGuards();
    zylfuzz::verdict(valid, st, *dst);
    return 0;
}

using EigenFn = StatusCode (*)(const void*, int32_t, float*, int32_t, RoiSize, int32_t, int32_t, int32_t, int32_t,
                               float, uint8_t*);

// One row per operator. The flags tell runEigen which size query, source width, output width and
// margins to use, while f hides the differing signatures behind a common one.
struct EigenEntry {
    bool eight, vecs, border;
    EigenFn f;
};

// The eight rows cover every combination of the three flags, and runEigen picks one modulo 8, so
// that number must follow the table. Rows without a border drop the border word and value in their
// lambdas.
const EigenEntry kEigen[] = {
    {false, true, true,
     [](const void* s, int32_t ss, float* d, int32_t ds, RoiSize r, int32_t k, int32_t a, int32_t w, int32_t b, float v,
        uint8_t* buf) {
         return zyliEigenValsVecsBorder_32f_C1R(static_cast<const float*>(s), ss, d, ds, r, k, a, w, b, v, buf);
     }},
    {true, true, true,
     [](const void* s, int32_t ss, float* d, int32_t ds, RoiSize r, int32_t k, int32_t a, int32_t w, int32_t b, float v,
        uint8_t* buf) {
         // The value comes from a single drawn byte, so narrowing it loses nothing.
         return zyliEigenValsVecsBorder_8u32f_C1R(static_cast<const uint8_t*>(s), ss, d, ds, r, k, a, w, b, uint8_t(v), buf);
     }},
    {false, true, false,
     [](const void* s, int32_t ss, float* d, int32_t ds, RoiSize r, int32_t k, int32_t a, int32_t w, int32_t, float,
        uint8_t* buf) { return zyliEigenValsVecs_32f_C1R(static_cast<const float*>(s), ss, d, ds, r, k, a, w, buf); }},
    {true, true, false,
     [](const void* s, int32_t ss, float* d, int32_t ds, RoiSize r, int32_t k, int32_t a, int32_t w, int32_t, float,
        uint8_t* buf) { return zyliEigenValsVecs_8u32f_C1R(static_cast<const uint8_t*>(s), ss, d, ds, r, k, a, w, buf); }},
    {false, false, true,
     [](const void* s, int32_t ss, float* d, int32_t ds, RoiSize r, int32_t k, int32_t a, int32_t w, int32_t b, float v,
        uint8_t* buf) { return zyliMinEigenValBorder_32f_C1R(static_cast<const float*>(s), ss, d, ds, r, k, a, w, b, v, buf); }},
    {true, false, true,
     [](const void* s, int32_t ss, float* d, int32_t ds, RoiSize r, int32_t k, int32_t a, int32_t w, int32_t b, float v,
        uint8_t* buf) {
         return zyliMinEigenValBorder_8u32f_C1R(static_cast<const uint8_t*>(s), ss, d, ds, r, k, a, w, b, uint8_t(v), buf);
     }},
    {false, false, false,
     [](const void* s, int32_t ss, float* d, int32_t ds, RoiSize r, int32_t k, int32_t a, int32_t w, int32_t, float,
        uint8_t* buf) { return zyliMinEigenVal_32f_C1R(static_cast<const float*>(s), ss, d, ds, r, k, a, w, buf); }},
    {true, false, false,
     [](const void* s, int32_t ss, float* d, int32_t ds, RoiSize r, int32_t k, int32_t a, int32_t w, int32_t, float,
        uint8_t* buf) { return zyliMinEigenVal_8u32f_C1R(static_cast<const uint8_t*>(s), ss, d, ds, r, k, a, w, buf); }},
};

// Picks an operator from kEigen, predicts from the parameters whether it must accept them, and
// then checks the status and the memory it touches. The computed eigenvalues are not compared with
// a reference.
int runEigen(Reader& in)
{
    const EigenEntry& e = kEigen[in.take(1) % 8];
    const RoiSize roi{int32_t(1 + in.take(1) % 40), int32_t(1 + in.take(1) % 24)};
    int32_t kern = int32_t(in.take(1) % 3);
    int32_t aperture = (in.take(1) & 1) ? 5 : 3;
    int32_t avg = (in.take(1) & 1) ? 5 : 3;
    const uint32_t hostile = in.take(1);
    switch (hostile % 16) {
    case 0: kern = (hostile & 0x10) ? -1 : 3 + int32_t(in.take(1)); break;
    // Draws 0 to 7, which may still hit 3 or 5; validity is therefore computed from the values
    // further down, not set here.
    case 1: aperture = int32_t(in.take(1) % 8); break;
    case 2: avg = int32_t(in.take(1) % 8) - 1; break;
    default: break;
    }
    int32_t border = e.border ? zylfuzz::takeBorderWord(in) : 1;
    // Words with every side in memory and any kind pass the first check.
    if (e.border && !zylfuzz::borderAccepted(border, true) && (in.take(1) & 1))
        border = 0xF0 | int32_t(in.take(1) % 16);
    int32_t bufSize = -1;
    const StatusCode gs = e.eight ? (e.vecs ? zyliEigenValsVecsGetBufferSize_8u32f_C1R(roi, aperture, avg, &bufSize)
                                            : zyliMinEigenValGetBufferSize_8u32f_C1R(roi, aperture, avg, &bufSize))
                                  : (e.vecs ? zyliEigenValsVecsGetBufferSize_32f_C1R(roi, aperture, avg, &bufSize)
                                            : zyliMinEigenValGetBufferSize_32f_C1R(roi, aperture, avg, &bufSize));
    // The filter kind is not passed to the size query, so a bad kern yields a size here and is
    // only refused by the operator.
    const bool sizesOk = (aperture == 3 || aperture == 5) && (avg == 3 || avg == 5);
    if ((gs == StatusOk) != sizesOk)
        abort();
    // The filters it calls take kinds 1, 3 and 6 with any sides, or 0xF0.
    const bool borderOk = !e.border || zylfuzz::borderAccepted(border, true);
    // Kernel 1 is accepted with aperture 3 only.
    const bool valid = sizesOk && kern >= 0 && kern <= 2 && !(kern == 1 && aperture == 5) && borderOk;
    if (gs == StatusOk && bufSize > (1 << 22))
        return 0;
    // Unlike in runHarris the averaging window adds nothing to the reach: aperture 5 gives margins
    // of 2 whether avg is 3 or 5. An operator that read source pixels for the window beyond that
    // would leave the image.
    const int64_t rr = (aperture - 1) / 2;
    const Margins m = valid && e.border ? zylfuzz::marginsOf(border, rr, rr) : Margins{};
    const int64_t es = e.eight ? 1 : 4;
    auto src = zylfuzz::imageOf<uint8_t>(roi.width * es, roi.height, 1, Margins{m.top, m.bottom, m.left * es, m.right * es},
                                         int64_t(in.take(1) % 4) * es, [&] { return uint8_t(e.eight ? in.take(1) : in.take(1) % 64); });
    // With vectors each pixel takes six floats, so a region 40 wide writes 240 per row; the plain
    // minimum takes one.
    const int64_t outW = roi.width * (e.vecs ? 6 : 1);
    auto dst = zylfuzz::imageOf<float>(outW, roi.height, 1, Margins{}, int64_t(in.take(1) % 4) * 4, [] { return 7.0f; });
    Guarded buf(size_t(gs == StatusOk ? bufSize : 64), in.take(1) % 64);
    const StatusCode st = e.f(src->origin(), int32_t(src->step()), reinterpret_cast<float*>(dst->origin()),
                              int32_t(dst->step()), roi, kern, aperture, avg, border, float(in.take(1)), buf.data());
    src->check(false);
    buf.checkGuards();
    zylfuzz::verdict(valid, st, *dst);
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    // The first byte chooses the target. FAST-N takes 0 and 1 and the eigenvalues take 9 and 10,
    // so each gets two shares of the eleven; the rest of the input feeds the chosen run.
    switch (in.take(1) % 11) {
    case 0:
    case 1: return runFast(in);
    case 2: return runPeaks<float>(in);
    case 3: return runPeaks<int32_t>(in);
    case 4: return runGray<uint8_t>(in);
    case 5: return runGray<uint16_t>(in);
    case 6: return runGray<float>(in);
    case 7: return runHarris(in, false);
    case 8: return runHarris(in, true);
    default: return runEigen(in);
    }
}
