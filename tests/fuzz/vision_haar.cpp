// Haar classifier stages from caller-chosen descriptions: feature counts
// (hostile ones too), rectangles (negative, empty, overflowing, tilted ones
// leaning out of the window), weights, thresholds and values, built by the
// upright or tilted Init or tilted afterwards by either geometry, in an
// object of exactly the size the query reports at any misalignment; then
// one stage applied upright or mixed in each arithmetic form. The tables
// hold exactly the elements the corner points reach (margins computed here
// from the rectangles, not from the object), the mask and norm exactly the
// region; all are guarded. With small integer data every form is exact, so
// the mask and count are compared with a plain reference; the object, the
// tables and the caller's arrays must be unchanged by every call, and
// nothing written by a refused one.
// fuzz-links: vision/haar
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

namespace {

using zylfuzz::Array;
using zylfuzz::Guarded;
using zylfuzz::Image;
using zylfuzz::Margins;
using zylfuzz::Reader;

// The form fixes the element types: F32f has float tables and norm, F32s32f integer tables with a
// float norm, F32s integers throughout. The classifier object is the float kind for the first two
// and the integer kind for F32s. The entry point casts a remainder of 3 to this type, so the
// values must stay 0 to 2.
enum Form { F32f, F32s32f, F32s };
// TiltLater goes through the upright Init and then the tilt call, so code that asks for Tilted
// means the tilted Init alone.
enum Build { Upright, Tilted, TiltLater };

struct Pt {
    int64_t x, y;
};
// The model's copy of one feature, kept apart from the object so that the two can be compared. pts
// holds four times as many entries as w: weight w[j] belongs to pts[4 * j] up to pts[4 * j + 3].
struct Feature {
    std::vector<Pt> pts;  // four a rectangle, P0 .. P3
    std::vector<int32_t> w;
    int32_t t, v1, v2;
    bool tilted;
};

// The corner order is bottom right, bottom left, top right, top left, so a rectangle's sum is P0 -
// P1 - P2 + P3. For x 1, y 2, width 3, height 4 the points are (4,6), (1,6), (4,2) and (1,2).
// windowOf and the reference sum both depend on this order.
void uprightPoints(const ImageRect& q, Pt* p)
{
    const int64_t x = q.x, y = q.y, w = q.width, h = q.height;
    p[0] = {x + w, y + h};
    p[1] = {x, y + h};
    p[2] = {x + w, y};
    p[3] = {x, y};
}

// Same order and signs as the upright corners, with the rectangle turned about its top corner P3.
// For x 2, y 0, width 1, height 3 the points are (0,4), (-1,3), (3,1) and (2,0). The leftmost
// corner is P1 at x - h, and the limit of height to x + 1 keeps it at -1 or more.
void tiltedPoints(const ImageRect& q, Pt* p)
{
    const int64_t x = q.x, y = q.y, w = q.width, h = q.height;
    p[0] = {x + w - h, y + w + h};
    p[1] = {x - h, y + h};
    p[2] = {x + w, y + w};
    p[3] = {x, y};
}

// The later tilt of an upright rectangle, by form and selector.
void tiltLaterPoints(const ImageRect& q, bool integer, bool sel, Pt* p)
{
    const int64_t x = q.x, y = q.y, w = q.width, h = q.height;
    // The float form with the selector set gives the same corners as the tilted Init.
    if (!integer && sel) {
        tiltedPoints(q, p);
    } else if (!integer) {
        // Here the bottom corner P0 is fixed at (x, y + h) and the shape extends upward. For x 1,
        // y 1, width 2, height 3 the points are (1,4), (-2,1), (3,2) and (0,-1), so a corner may
        // lie above the region as well as left of it.
        p[0] = {x, y + h};
        p[1] = {x - h, y};
        p[2] = {x + w, y + h - w};
        p[3] = {x + w - h, y - w};
    } else if (sel) {
        // The integer geometries use the width for both sides. This one hangs from (x, y) and
        // ignores the height: x 1, y 1, width 2, height 3 gives (1,5), (-1,3), (3,3) and (1,1).
        p[0] = {x, y + 2 * w};
        p[1] = {x - w, y + w};
        p[2] = {x + w, y + w};
        p[3] = {x, y};
    } else {
        // The same square, but standing on (x, y + h), which is where the height comes in. The
        // example above now gives (1,4), (-1,2), (3,2) and (1,0).
        p[0] = {x, y + h};
        p[1] = {x - w, y + h - w};
        p[2] = {x + w, y + h - w};
        p[3] = {x, y + h - 2 * w};
    }
}

ImageRect takeRect(Reader& in, Build b)
{
    // Four bytes are taken before any branch, so a rectangle uses the same amount of input
    // whichever kind comes out.
    const uint32_t a = in.take(1), c = in.take(1), d = in.take(1), e = in.take(1);
    if (a >= 0xF8) {
        // One bad rectangle of each kind Init refuses.
        static constexpr ImageRect kBad[] = {{-1, 0, 2, 2},
                                             {0, -1, 2, 2},
                                             {0, 0, 0, 2},
                                             {0, 0, 2, 0},
                                             {INT32_MAX - 1, 0, 4, 1},
                                             {0, INT32_MAX - 1, 1, 4},
                                             {0, 0, 1, 2},  // tilted: height above x + 1
                                             {1, 0, INT32_MIN, 1}};
        return kBad[a & 7];
    }
    // Origins run from 0 to 6 and sides from 1 to 5, small enough that the corner sums stay exact
    // and the tables small.
    ImageRect q{int32_t(a % 7), int32_t(c % 7), int32_t(1 + d % 5), int32_t(1 + e % 5)};
    // The tilted Init refuses a height above x + 1, so most such rectangles are cut down to keep
    // the run going: x 1 and e 4 start with height 5 and end with 1 + 4 % 2 = 1. With the top bit
    // of e set the height is left alone, which exercises the refusal with ordinary numbers.
    if (b == Tilted && q.height > q.x + 1 && !(e & 0x80))
        q.height = 1 + int32_t(e % uint32_t(q.x + 1));
    return q;
}

// The bounds start at zero and only widen, so x0 and y0 are never positive and x1 and y1 never
// negative. Element (0, 0) is thus always covered.
struct Extent {
    int64_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    void add(const Pt& p)
    {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Margins of a table whose element (0, 0) is `shift` past the region's.
    Margins margins(int64_t shift) const
    {
        // The order is above, below, left, right, counted in elements beyond the region. Corners
        // spanning x -1 to 3 and y 0 to 4 give 0, 5, 0, 4 with a shift of 1: the shift absorbs the
        // column on the left and adds one on the right and below.
        return Margins{std::max<int64_t>(0, -(y0 + shift)), std::max<int64_t>(0, y1 + shift),
                       std::max<int64_t>(0, -(x0 + shift)), std::max<int64_t>(0, x1 + shift)};
    }
};

// The caller's description, as Init reads it, in arrays of their own.
template <class V>
struct Description {
    std::vector<int32_t> counts;
    std::vector<ImageRect> rects;
    std::vector<V> w, t, v1, v2;
};

// One whole life of an object: size query, Init, optional tilt, one application, then the
// comparisons. V is the type of the object's weights, thresholds and values, not of the tables,
// which follow form. Input is consumed in statement order, so moving a take changes what existing
// inputs mean.
template <class V>
int run(Reader& in, Form form, bool mixed, Build build, bool sel, uint32_t hostile)
{
    constexpr bool kInt = !std::is_floating_point_v<V>;
    const int32_t n = int32_t(1 + in.take(1) % 6);
    Description<V> d;
    bool badCount = false, bigCount = false;
    for (int32_t i = 0; i < n; ++i) {
        const uint32_t c = in.take(1);
        // The top four byte values pick a special count. INT32_MAX is tracked apart from the
        // counts below 1, because it is a legal count by itself and fails only through the size it
        // implies.
        if (c >= 0xFC) {
            static constexpr int32_t kBad[] = {0, -1, INT32_MIN, INT32_MAX};
            d.counts.push_back(kBad[c & 3]);
            badCount |= kBad[c & 3] < 1;
            bigCount |= kBad[c & 3] == INT32_MAX;
        } else {
            d.counts.push_back(int32_t(1 + c % 5));
        }
    }
    const RoiSize roi{int32_t(1 + in.take(1) % 24), int32_t(1 + in.take(1) % 7)};
    const DataTypeCode dt = kInt ? DataType32s : DataType32f;

    // The -1 shows whether a refused query wrote to its output.
    int32_t size = -1;
    Array<int32_t> countsProbe(d.counts);
    StatusCode gs = zyliHaarClassifierGetSize(dt, roi, countsProbe.data(), n, &size);
    countsProbe.check();
    if (badCount) {
        if (gs != StatusBadSize || size != -1)
            abort();
    }
    if (gs < 0) {
        // Counts of INT32_MAX need a description of 2^31 rectangles: the
        // size query refuses them, and Init is not handed such a list.
        if (!badCount && !bigCount)
            abort();
        // The two counts add up to 2^32 - 2, which wraps to -2 in 32 bits. One rectangle and one
        // value are enough as arguments because the refusal has to come before they are read.
        if (bigCount && !badCount) {
            // Two huge counts overflow the 32-bit rectangle count: refused
            // before a rectangle is read.
            std::vector<int32_t> two{INT32_MAX, INT32_MAX};
            Array<int32_t> cc(two);
            Guarded spec(64);
            const auto before = zylfuzz::snapshot(spec);
            ImageRect r{};
            V one{};
            // Both branches are compiled for both V, so the pointers need casts to satisfy the
            // branch not taken. In the branch that runs, the cast leaves the type as it was.
            if ((kInt ? zyliHaarClassifierInit_32s(reinterpret_cast<HaarClassifierSpec*>(spec.data()), &r,
                                                   reinterpret_cast<const int32_t*>(&one),
                                                   reinterpret_cast<const int32_t*>(&one),
                                                   reinterpret_cast<const int32_t*>(&one),
                                                   reinterpret_cast<const int32_t*>(&one), cc.data(), 2)
                      : zyliHaarClassifierInit_32f(reinterpret_cast<HaarClassifierSpec*>(spec.data()), &r,
                                                   reinterpret_cast<const float*>(&one),
                                                   reinterpret_cast<const float*>(&one),
                                                   reinterpret_cast<const float*>(&one),
                                                   reinterpret_cast<const float*>(&one), cc.data(), 2)) != StatusBadSize)
                abort();
            zylfuzz::same(spec, before);
            spec.checkGuards();
            cc.check();
        }
        // With a huge count alone the run ends here. With a bad count it goes on, so that Init is
        // shown the same counts.
        if (!badCount)
            return 0;
    }
    // Sizes of other data types are refused.
    if (zyliHaarClassifierGetSize(DataTypeCode(kInt ? 12 : 14), roi, d.counts.data(), n, &size) !=
            (badCount ? StatusBadSize : StatusBadDataType))
        abort();

    // Init refuses bad counts before it reads a rectangle: it gets none.
    int64_t total = 0;
    // A bad count makes the total zero, which leaves the rectangle and weight arrays empty for the
    // Init call below.
    for (int32_t c : d.counts)
        total += badCount ? 0 : c;
    bool badRect = false;
    for (int64_t k = 0; k < total; ++k) {
        const ImageRect q = takeRect(in, build);
        d.rects.push_back(q);
        // The refusal rules are worked out again in 64 bits, since sums such as INT32_MAX - 1 + 4
        // would overflow in 32. The last two apply to the tilted Init alone: height 2 at x 0 is
        // bad there and accepted by the upright one.
        const bool bad = q.x < 0 || q.y < 0 || q.width < 1 || q.height < 1 ||
                         int64_t(q.x) + q.width > INT32_MAX || int64_t(q.y) + q.height > INT32_MAX ||
                         (build == Tilted && (q.height > int64_t(q.x) + 1 ||
                                              int64_t(q.y) + q.width + q.height > INT32_MAX));
        badRect |= bad;
        // The shift keeps the sign and leaves weights from -8 to 7. Together with thresholds and
        // values from -128 to 127 this keeps the arithmetic inside what a float holds exactly.
        d.w.push_back(V(int8_t(in.take(1)) >> 4));
    }
    for (int32_t i = 0; i < n; ++i) {
        d.t.push_back(V(int8_t(in.take(1))));
        d.v1.push_back(V(int8_t(in.take(1))));
        d.v2.push_back(V(int8_t(in.take(1))));
    }

    // The object, exactly as large as the query said, anywhere.
    const int32_t specBytes = badCount ? 64 : size;
    Guarded spec(size_t(specBytes), in.take(1) % 64);
    auto* sp = reinterpret_cast<HaarClassifierSpec*>(spec.data());
    Array<int32_t> cnt(d.counts);
    Array<ImageRect> rects(d.rects, 4 * (in.take(1) % 2));
    Array<V> aw(d.w), at(d.t), a1(d.v1), a2(d.v2);
    const auto before = zylfuzz::snapshot(spec);
    StatusCode is;
    if (build == Tilted)
        is = kInt ? zyliTiltedHaarClassifierInit_32s(sp, rects.data(), reinterpret_cast<const int32_t*>(aw.data()),
                                                     reinterpret_cast<const int32_t*>(at.data()),
                                                     reinterpret_cast<const int32_t*>(a1.data()),
                                                     reinterpret_cast<const int32_t*>(a2.data()), cnt.data(), n)
                  : zyliTiltedHaarClassifierInit_32f(sp, rects.data(), reinterpret_cast<const float*>(aw.data()),
                                                     reinterpret_cast<const float*>(at.data()),
                                                     reinterpret_cast<const float*>(a1.data()),
                                                     reinterpret_cast<const float*>(a2.data()), cnt.data(), n);
    else
        is = kInt ? zyliHaarClassifierInit_32s(sp, rects.data(), reinterpret_cast<const int32_t*>(aw.data()),
                                               reinterpret_cast<const int32_t*>(at.data()),
                                               reinterpret_cast<const int32_t*>(a1.data()),
                                               reinterpret_cast<const int32_t*>(a2.data()), cnt.data(), n)
                  : zyliHaarClassifierInit_32f(sp, rects.data(), reinterpret_cast<const float*>(aw.data()),
                                               reinterpret_cast<const float*>(at.data()),
                                               reinterpret_cast<const float*>(a1.data()),
                                               reinterpret_cast<const float*>(a2.data()), cnt.data(), n);
    // The arrays are checked before the status is looked at, so the refused calls are covered as
    // well as the successful one.
    cnt.check();
    rects.check();
    aw.check();
    at.check();
    a1.check();
    a2.check();
    if (badCount) {
        if (is != StatusBadSize)
            abort();
        zylfuzz::same(spec, before);
        spec.checkGuards();
        return 0;
    }
    if (badRect) {
        // A partly built object, never to be used; but nothing past it.
        if (is != StatusBadArgument)
            abort();
        spec.checkGuards();
        return 0;
    }
    if (is != StatusOk)
        abort();

    // The model: each feature's corner points in input order.
    std::vector<Feature> model(static_cast<size_t>(n));
    {
        // k runs on across the features, because the rectangles and weights lie in one list,
        // ordered by feature.
        int64_t k = 0;
        for (int32_t i = 0; i < n; ++i) {
            Feature& f = model[size_t(i)];
            f.t = int32_t(d.t[size_t(i)]);
            f.v1 = int32_t(d.v1[size_t(i)]);
            f.v2 = int32_t(d.v2[size_t(i)]);
            f.tilted = build == Tilted;
            for (int32_t j = 0; j < d.counts[size_t(i)]; ++j, ++k) {
                Pt p[4];
                (build == Tilted ? tiltedPoints : uprightPoints)(d.rects[size_t(k)], p);
                f.pts.insert(f.pts.end(), p, p + 4);
                f.w.push_back(int32_t(d.w[size_t(k)]));
            }
        }
    }
    // The window is the largest P2.x by the largest P0.y, not the full extent of the corners, and
    // negative coordinates do not count. The upright example 1, 2, 3, 4 gives 4 by 6. The model is
    // captured by reference, so a call after the tilt sees the moved points.
    auto windowOf = [&] {
        RoiSize s{0, 0};
        for (const Feature& f : model)
            for (size_t j = 0; j < f.pts.size(); j += 4) {
                s.width = int32_t(std::max<int64_t>(s.width, f.pts[j + 2].x));
                s.height = int32_t(std::max<int64_t>(s.height, f.pts[j].y));
            }
        return s;
    };
    auto checkWindow = [&] {
        RoiSize win{-1, -1};
        if ((kInt ? zyliGetHaarClassifierSize_32s(sp, &win) : zyliGetHaarClassifierSize_32f(sp, &win)) != StatusOk)
            abort();
        const RoiSize want = windowOf();
        if (win.width != want.width || win.height != want.height)
            abort();
    };
    checkWindow();

    if (build != Upright) {
        std::vector<uint8_t> pick(static_cast<size_t>(n));
        bool any = false;
        for (auto& b : pick) {
            // The possible bytes are 0, 1, 0x80 and 0x81, so the test covers a selection by any
            // nonzero byte and not just by 1.
            b = uint8_t(in.take(1) & 0x81);
            any |= b != 0;
        }
        Array<uint8_t> mask(pick);
        const auto held = zylfuzz::snapshot(spec);
        const StatusCode ts = kInt ? zyliTiltHaarFeatures_32s(mask.data(), sel, sp)
                                   : zyliTiltHaarFeatures_32f(mask.data(), sel, sp);
        mask.check();
        if (build == Tilted) {
            // An object is tilted once at most; tilted-Init objects never.
            if (ts != StatusBadArgument)
                abort();
            zylfuzz::same(spec, held);
        } else {
            if (ts != StatusOk)
                abort();
            int64_t k = 0;
            for (int32_t i = 0; i < n; ++i) {
                Feature& f = model[size_t(i)];
                // The new corners come from the original rectangle rather than from the points
                // already in the model. k has to advance for unselected features too, or later
                // ones would get the wrong rectangles.
                for (int32_t j = 0; j < d.counts[size_t(i)]; ++j, ++k)
                    if (pick[size_t(i)])
                        tiltLaterPoints(d.rects[size_t(k)], kInt, sel, &f.pts[size_t(4 * j)]);
                f.tilted = pick[size_t(i)] != 0;
            }
            // The second call must be refused once a feature has been tilted. An empty selection
            // tilts nothing, so the repeat is not tried.
            if (any) {
                const auto once = zylfuzz::snapshot(spec);
                const StatusCode again = kInt ? zyliTiltHaarFeatures_32s(mask.data(), sel, sp)
                                              : zyliTiltHaarFeatures_32f(mask.data(), sel, sp);
                if (again != StatusBadArgument)
                    abort();
                zylfuzz::same(spec, once);
            }
            checkWindow();
        }
    }

    // Which table each feature reads, and how far its corners reach.
    Extent eu, et;
    for (const Feature& f : model)
        for (const Pt& p : f.pts)
            (mixed && f.tilted ? et : eu).add(p);
    // A tilted feature's reference element is one row down, one column right.
    const Margins mu = eu.margins(0), mt = et.margins(1);
    // The low four bits choose wild data when all are set, and two bits for each table give a row
    // padding of 0 to 3 elements.
    const uint32_t opts = in.take(1);
    // Wild data: any bits in the tables (no reference then).
    const bool wild = (opts & 0x0F) == 0x0F;
    auto small = [&]() -> V {
        const uint32_t b = in.take(1);
        if (wild) {
            if constexpr (kInt)
                return V(int32_t(b * 0x01010101u ^ 0x80000000u));
            else {
                const float k[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                   -3e38f, 1e-40f};
                // Bytes below 16 give the special values; the rest give finite ones up to 1.28e32
                // in magnitude.
                return b < 16 ? k[b & 3] : float(int8_t(b)) * 1e30f;
            }
        }
        // Values 0 to 255 bound a rectangle's sum by 510. With a weight of -8, five rectangles and
        // a scale factor of 8 that reaches 163200, well below 2^24, so float and integer results
        // agree exactly.
        return V(b);
    };
    const int64_t es = 4;
    const int64_t padU = int64_t(opts >> 4 & 3) * es, padT = int64_t(opts >> 6 & 3) * es;
    // Tables of the form's element type: 32s32f reads integer tables.
    const bool intTab = form != F32f;
    std::unique_ptr<Image> I, J, N, M;
    // Elements travel as 32-bit patterns so that one image type serves both kinds of table. The
    // memcpy keeps the bits, where a plain conversion would change a float's value.
    auto tabVal = [&]() -> uint32_t {
        uint32_t u;
        if (intTab && wild) {
            u = in.take(4);
        } else if (intTab) {
            const int32_t i = int32_t(small());
            std::memcpy(&u, &i, 4);
        } else {
            const float f = float(small());
            std::memcpy(&u, &f, 4);
        }
        return u;
    };
    I = zylfuzz::imageOf<uint32_t>(roi.width, roi.height, 1, mu, padU, tabVal);
    if (mixed)
        J = zylfuzz::imageOf<uint32_t>(roi.width, roi.height, 1, mt, padT, tabVal);
    auto normVal = [&]() -> uint32_t {
        const uint32_t b = in.take(1) % 16;
        if (form == F32s) {
            return b;
        }
        const float f = wild && b == 15 ? std::numeric_limits<float>::quiet_NaN() : float(b);
        uint32_t u;
        std::memcpy(&u, &f, 4);
        return u;
    };
    N = zylfuzz::imageOf<uint32_t>(roi.width, roi.height, 1, Margins{}, int64_t(in.take(1) % 3) * es, normVal);
    auto maskVal = [&]() -> uint8_t {
        const uint32_t b = in.take(1);
        // Bytes below 48 become zero, so that pixels already rejected turn up often; the others
        // keep their value, which lets the comparison notice a rewritten mask byte.
        return uint8_t(b < 48 ? 0 : b);
    };
    M = zylfuzz::imageOf<uint8_t>(roi.width, roi.height, 1, Margins{}, int64_t(in.take(1) % 5), maskVal);

    const int32_t stageI = int32_t(int8_t(in.take(1)));
    const int32_t area = roi.width * roi.height;
    // The count is set to various values before the call, for a region of 8 by 3 these are 0, 3,
    // 6, 24 or a free byte. The result is compared with wantCount alone, so it must not depend on
    // them.
    const int32_t entries[] = {0, area >> 3, area >> 2, area, int32_t(in.take(1))};
    int32_t positive = entries[in.take(1) % 5];
    // The scale runs from 0 to -3; a negative one multiplies the feature sum, by 8 at most.
    const int32_t scale = -int32_t(in.take(1) % 4);

    // The reference mask and count.
    std::vector<uint8_t> want(static_cast<size_t>(area));
    int32_t wantCount = 0;
    for (int32_t y = 0; y < roi.height && !wild; ++y)
        for (int32_t x = 0; x < roi.width; ++x) {
            const uint8_t mb = zylfuzz::elem<uint8_t>(*M, x, y);
            // A surviving pixel keeps its own byte and is not set to a fixed value. A zero pixel
            // stays zero and is not counted.
            want[size_t(y * roi.width + x)] = mb;
            if (!mb)
                continue;
            const int64_t nv = form == F32s ? int64_t(zylfuzz::elem<int32_t>(*N, x, y))
                                            : int64_t(zylfuzz::elem<float>(*N, x, y));
            int64_t s = 0;
            for (const Feature& f : model) {
                const bool tj = mixed && f.tilted;
                Image& T = tj ? *J : *I;
                // The offset moves a tilted corner into the second table's coordinates: corner
                // (-1, 3) at pixel (0, 0) reads element (0, 4).
                const int64_t o = tj ? 1 : 0;
                int64_t F = 0;
                for (size_t j = 0; j < f.pts.size(); j += 4) {
                    int64_t e[4];
                    for (int c = 0; c < 4; ++c) {
                        const Pt& p = f.pts[j + size_t(c)];
                        e[c] = intTab ? int64_t(zylfuzz::elem<int32_t>(T, x + o + p.x, y + o + p.y))
                                      : int64_t(zylfuzz::elem<float>(T, x + o + p.x, y + o + p.y));
                    }
                    F += int64_t(f.w[j / 4]) * (e[0] - e[1] - e[2] + e[3]);
                }
                // Scaling comes before the threshold test and applies to the sum alone: at scale
                // -2 a sum of 5 is compared as 20.
                if (form == F32s)
                    F *= int64_t(1) << -scale;
                // The comparison is strict. With threshold 3 and norm 2 a sum of 5 selects v1, and
                // 6 selects v2.
                s += F < int64_t(f.t) * nv ? f.v1 : f.v2;
            }
            // A total equal to the stage threshold passes.
            if (s < stageI)
                want[size_t(y * roi.width + x)] = 0;
            else
                ++wantCount;
        }

    // A refused call: one argument spoiled.
    int32_t stepI = int32_t(I->step()), stepJ = mixed ? int32_t(J->step()) : 0, stepN = int32_t(N->step()),
            stepM = int32_t(M->step());
    const void *pI = I->origin(), *pJ = mixed ? J->origin() : nullptr, *pN = N->origin();
    uint8_t* pM = M->origin();
    int32_t* pPos = &positive;
    RoiSize r = roi;
    int32_t sf = scale;
    HaarClassifierSpec* pS = sp;
    const bool spoil = hostile != 0;
    if (spoil) {
        // Each case spoils one argument and leaves the rest valid, so the refusal can come from
        // that one alone. Steps are in bytes: one element short of a row for the tables, one byte
        // short for the mask, and 2 off a multiple of the element size for the norm.
        switch (in.take(1) % 12) {
        case 0: pI = nullptr; break;
        case 1: pN = nullptr; break;
        case 2: pM = nullptr; break;
        case 3: pPos = nullptr; break;
        case 4: pS = nullptr; break;
        case 5: r.width = 0; break;
        case 6: r.height = -1; break;
        case 7: stepI = 4 * roi.width - 4; break;
        case 8: stepN += 2; break;
        case 9: stepM = roi.width - 1; break;
        case 10:
            if (mixed)
                pJ = nullptr;
            else
                stepN = 4 * roi.width - 1;
            break;
        default:
            // The last case depends on the form: a positive scale exists for F32s alone and a
            // second table step for the mixed calls, so the remaining form gets a bad width.
            if (form == F32s)
                sf = 1;
            else if (mixed)
                stepJ = 4 * roi.width - 4;
            else
                r.width = INT32_MIN;
            break;
        }
    }
    const int32_t posBefore = positive;
    const auto specHeld = zylfuzz::snapshot(spec);
    StatusCode st;
    // The threshold lies in -128 to 127, so the conversion is exact and the float forms test the
    // same limit as the reference.
    const float stageF = float(stageI);
    if (!mixed) {
        switch (form) {
        case F32f:
            st = zyliApplyHaarClassifier_32f_C1R(static_cast<const float*>(pI), stepI, static_cast<const float*>(pN),
                                                 stepN, pM, stepM, r, pPos, stageF, pS);
            break;
        case F32s32f:
            st = zyliApplyHaarClassifier_32s32f_C1R(static_cast<const int32_t*>(pI), stepI,
                                                    static_cast<const float*>(pN), stepN, pM, stepM, r, pPos, stageF,
                                                    pS);
            break;
        default:
            st = zyliApplyHaarClassifier_32s_C1RSfs(static_cast<const int32_t*>(pI), stepI, static_cast<const int32_t*>(pN), stepN, pM,
                            stepM, r, pPos, stageI, pS, sf);
            break;
        }
    } else {
        switch (form) {
        case F32f:
            st = zyliApplyMixedHaarClassifier_32f_C1R(
                static_cast<const float*>(pI), stepI, static_cast<const float*>(pJ), stepJ,
                static_cast<const float*>(pN), stepN, pM, stepM, r, pPos, stageF, pS);
            break;
        case F32s32f:
            st = zyliApplyMixedHaarClassifier_32s32f_C1R(
                static_cast<const int32_t*>(pI), stepI, static_cast<const int32_t*>(pJ), stepJ,
                static_cast<const float*>(pN), stepN, pM, stepM, r, pPos, stageF, pS);
            break;
        default:
            st = zyliApplyMixedHaarClassifier_32s_C1RSfs(
                static_cast<const int32_t*>(pI), stepI, static_cast<const int32_t*>(pJ), stepJ,
                static_cast<const int32_t*>(pN), stepN, pM, stepM, r, pPos, stageI, pS, sf);
            break;
        }
    }
    // The tables and norm are inputs whatever the outcome. The mask is checked the same way after
    // a refusal, and with true after a success, which may rewrite its region.
    I->check(false);
    if (J)
        J->check(false);
    N->check(false);
    if (spoil) {
        if (st >= 0 || positive != posBefore)
            abort();
        M->check(false);
    } else {
        if (st != StatusOk)
            abort();
        M->check(true);
        if (!wild) {
            if (positive != wantCount)
                abort();
            for (int32_t y = 0; y < roi.height; ++y)
                for (int32_t x = 0; x < roi.width; ++x)
                    if (zylfuzz::elem<uint8_t>(*M, x, y) != want[size_t(y * roi.width + x)])
                        abort();
        }
    }
    // Upright applications rewrite the work area only: the header and
    // records stay as Init and the tilt left them.
    {
        const std::vector<uint8_t> now = zylfuzz::snapshot(spec);
        // The compared part is 64 bytes, 32 for each feature and 36 for each rectangle: two
        // features with three rectangles give 236. The min keeps the comparison inside the object.
        const size_t records = size_t(64 + 32 * int64_t(n) + 36 * total);
        if (std::memcmp(now.data(), specHeld.data(), std::min(records, now.size())) != 0)
            abort();
        // Mixed and refused calls have no business in the work area either, so the whole object is
        // compared.
        if (mixed || spoil)
            zylfuzz::same(spec, specHeld);
    }
    spec.checkGuards();
    return 0;
}

} // namespace

// The first byte sets the mode and the rest feeds run. Build has two bits for three values, so 0
// and 3 both mean Upright, and a call is spoiled when the top two bits are set. Byte 200 gives
// F32s, a single table, the tilted Init, a clear selector and a spoiled call.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    const uint32_t b = in.take(1);
    const Form form = Form(b % 3);
    const bool mixed = (b >> 2 & 1) != 0;
    const Build build = Build((b >> 3 & 3) % 3);
    const bool sel = (b >> 5 & 1) != 0;
    const uint32_t hostile = (b >> 6) == 3 ? 1 : 0;
    // The object's type follows the form here: F32s32f goes with float, although its tables hold
    // integers.
    if (form == F32s)
        return run<int32_t>(in, form, mixed, build, sel, hostile);
    return run<float>(in, form, mixed, build, sel, hostile);
}
