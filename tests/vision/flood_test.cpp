// Flood fills against a plain breadth-first reference (every type, channel
// count, connectivity and rule), with the work buffer of exactly the
// reported size against a protected page, on images that push the span
// stack past its room; the argument checks; and, where the rules agree,
// against OpenCV's fill with fixed and floating range.
#include "zylvision.h"

#include "common/fenced.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

using zyltest::Fenced;

namespace {

// Drives the fill functions through one common call shape and compares the painted image, area,
// rectangle and value with a breadth-first reference. Tables list the functions per pixel type
// with their rule, channels and connectivity, and the tests loop over the tables. The reference
// decides membership on a copy of the image made before painting, so a new value that itself
// satisfies the rule cannot mislead it. Further tests use fixed small images with known areas,
// check how arguments are refused, pin the buffer sizes and, where OpenCV is present, compare with
// its fill.
enum class Rule { Equal, Range, Grad };

// The shape shared by the fills: new value, lower delta and upper delta come as pointers, whatever
// the wrapped function takes. A rule without deltas ignores the last two.
template <class T>
using Call = std::function<StatusCode(T*, int32_t, RoiSize, RoiPoint, const T*, const T*, const T*,
                                      ConnectedComponentRecord*, uint8_t*)>;

// One function under test with what the reference needs to imitate it. The rule also selects which
// size query applies.
template <class T>
struct Fill {
    std::string name;
    Rule rule;
    int ch;
    // True for eight neighbours, false for the four that share an edge.
    bool eight;
    Call<T> call;
};

// Wraps a one-channel fill by equality: the new value is read through the pointer and the deltas
// are dropped. f is captured by value, as the lambda outlives this call.
template <class T>
Fill<T> eq1(const char* n, bool e, StatusCode (*f)(T*, int32_t, RoiSize, RoiPoint, T, ConnectedComponentRecord*, uint8_t*))
{
    return {n, Rule::Equal, 1, e, [f](T* p, int32_t s, RoiSize r, RoiPoint sd, const T* nv, const T*, const T*,
                                      ConnectedComponentRecord* rc, uint8_t* b) { return f(p, s, r, sd, *nv, rc, b); }};
}
// Three-channel fills take the new value as an array, so the pointer is handed on and must refer
// to three elements.
template <class T>
Fill<T> eq3(const char* n, bool e,
            StatusCode (*f)(T*, int32_t, RoiSize, RoiPoint, const T*, ConnectedComponentRecord*, uint8_t*))
{
    return {n, Rule::Equal, 3, e, [f](T* p, int32_t s, RoiSize r, RoiPoint sd, const T* nv, const T*, const T*,
                                      ConnectedComponentRecord* rc, uint8_t* b) { return f(p, s, r, sd, nv, rc, b); }};
}
// One-channel fills with deltas, by range or by gradient: the two share a signature, so the caller
// must name the rule and nothing here would notice a wrong one.
template <class T>
Fill<T> d1(const char* n, Rule ru, bool e,
           StatusCode (*f)(T*, int32_t, RoiSize, RoiPoint, T, T, T, ConnectedComponentRecord*, uint8_t*))
{
    return {n, ru, 1, e, [f](T* p, int32_t s, RoiSize r, RoiPoint sd, const T* nv, const T* lo, const T* up,
                             ConnectedComponentRecord* rc, uint8_t* b) { return f(p, s, r, sd, *nv, *lo, *up, rc, b); }};
}
// As d1 but for three channels, with one lower and one upper delta per channel.
template <class T>
Fill<T> d3(const char* n, Rule ru, bool e,
           StatusCode (*f)(T*, int32_t, RoiSize, RoiPoint, const T*, const T*, const T*, ConnectedComponentRecord*,
                           uint8_t*))
{
    return {n, ru, 3, e, [f](T* p, int32_t s, RoiSize r, RoiPoint sd, const T* nv, const T* lo, const T* up,
                             ConnectedComponentRecord* rc, uint8_t* b) { return f(p, s, r, sd, nv, lo, up, rc, b); }};
}

// Twelve entries: three rules, one or three channels, four or eight neighbours. The rule and
// connectivity are stated by hand beside the function and must match it, as the reference follows
// them.
std::vector<Fill<uint8_t>> fills8u()
{
    return {eq1<uint8_t>("4Con_8u_C1", false, zyliFloodFill_4Con_8u_C1IR),
            eq1<uint8_t>("8Con_8u_C1", true, zyliFloodFill_8Con_8u_C1IR),
            eq3<uint8_t>("4Con_8u_C3", false, zyliFloodFill_4Con_8u_C3IR),
            eq3<uint8_t>("8Con_8u_C3", true, zyliFloodFill_8Con_8u_C3IR),
            d1<uint8_t>("Range4Con_8u_C1", Rule::Range, false, zyliFloodFill_Range4Con_8u_C1IR),
            d1<uint8_t>("Range8Con_8u_C1", Rule::Range, true, zyliFloodFill_Range8Con_8u_C1IR),
            d3<uint8_t>("Range4Con_8u_C3", Rule::Range, false, zyliFloodFill_Range4Con_8u_C3IR),
            d3<uint8_t>("Range8Con_8u_C3", Rule::Range, true, zyliFloodFill_Range8Con_8u_C3IR),
            d1<uint8_t>("Grad4Con_8u_C1", Rule::Grad, false, zyliFloodFill_Grad4Con_8u_C1IR),
            d1<uint8_t>("Grad8Con_8u_C1", Rule::Grad, true, zyliFloodFill_Grad8Con_8u_C1IR),
            d3<uint8_t>("Grad4Con_8u_C3", Rule::Grad, false, zyliFloodFill_Grad4Con_8u_C3IR),
            d3<uint8_t>("Grad8Con_8u_C3", Rule::Grad, true, zyliFloodFill_Grad8Con_8u_C3IR)};
}
std::vector<Fill<uint16_t>> fills16u()
{
    return {eq1<uint16_t>("4Con_16u_C1", false, zyliFloodFill_4Con_16u_C1IR),
            eq1<uint16_t>("8Con_16u_C1", true, zyliFloodFill_8Con_16u_C1IR),
            eq3<uint16_t>("4Con_16u_C3", false, zyliFloodFill_4Con_16u_C3IR),
            eq3<uint16_t>("8Con_16u_C3", true, zyliFloodFill_8Con_16u_C3IR),
            d1<uint16_t>("Range4Con_16u_C1", Rule::Range, false, zyliFloodFill_Range4Con_16u_C1IR),
            d1<uint16_t>("Range8Con_16u_C1", Rule::Range, true, zyliFloodFill_Range8Con_16u_C1IR),
            d3<uint16_t>("Range4Con_16u_C3", Rule::Range, false, zyliFloodFill_Range4Con_16u_C3IR),
            d3<uint16_t>("Range8Con_16u_C3", Rule::Range, true, zyliFloodFill_Range8Con_16u_C3IR),
            d1<uint16_t>("Grad4Con_16u_C1", Rule::Grad, false, zyliFloodFill_Grad4Con_16u_C1IR),
            d1<uint16_t>("Grad8Con_16u_C1", Rule::Grad, true, zyliFloodFill_Grad8Con_16u_C1IR),
            d3<uint16_t>("Grad4Con_16u_C3", Rule::Grad, false, zyliFloodFill_Grad4Con_16u_C3IR),
            d3<uint16_t>("Grad8Con_16u_C3", Rule::Grad, true, zyliFloodFill_Grad8Con_16u_C3IR)};
}
std::vector<Fill<float>> fills32f()
{
    return {eq1<float>("4Con_32f_C1", false, zyliFloodFill_4Con_32f_C1IR),
            eq1<float>("8Con_32f_C1", true, zyliFloodFill_8Con_32f_C1IR),
            eq3<float>("4Con_32f_C3", false, zyliFloodFill_4Con_32f_C3IR),
            eq3<float>("8Con_32f_C3", true, zyliFloodFill_8Con_32f_C3IR),
            d1<float>("Range4Con_32f_C1", Rule::Range, false, zyliFloodFill_Range4Con_32f_C1IR),
            d1<float>("Range8Con_32f_C1", Rule::Range, true, zyliFloodFill_Range8Con_32f_C1IR),
            d3<float>("Range4Con_32f_C3", Rule::Range, false, zyliFloodFill_Range4Con_32f_C3IR),
            d3<float>("Range8Con_32f_C3", Rule::Range, true, zyliFloodFill_Range8Con_32f_C3IR),
            d1<float>("Grad4Con_32f_C1", Rule::Grad, false, zyliFloodFill_Grad4Con_32f_C1IR),
            d1<float>("Grad8Con_32f_C1", Rule::Grad, true, zyliFloodFill_Grad8Con_32f_C1IR),
            d3<float>("Grad4Con_32f_C3", Rule::Grad, false, zyliFloodFill_Grad4Con_32f_C3IR),
            d3<float>("Grad8Con_32f_C3", Rule::Grad, true, zyliFloodFill_Grad8Con_32f_C3IR)};
}
// For 32s the table holds one-channel fills by equality alone, so the deltas and the bounds built
// from them play no part for this type.
std::vector<Fill<int32_t>> fills32s()
{
    return {eq1<int32_t>("4Con_32s_C1", false, zyliFloodFill_4Con_32s_C1IR),
            eq1<int32_t>("8Con_32s_C1", true, zyliFloodFill_8Con_32s_C1IR)};
}

// An image of w x h pixels of ch channels with `pad` elements after each row.
template <class T>
struct Img {
    // stride counts elements, not bytes, and must stay declared before v: members are initialised
    // in declaration order and v takes its size from stride. With w = 13, ch = 3 and pad = 3 it is
    // 42.
    int w, h, ch, stride;
    std::vector<T> v;
    Img(int w_, int h_, int ch_, int pad = 3) : w(w_), h(h_), ch(ch_), stride(w_ * ch_ + pad), v(size_t(stride) * h_) {}
    T* px(int x, int y) { return v.data() + size_t(y) * stride + size_t(x) * ch; }
    // The fills take their step in bytes, hence the factor.
    int32_t step() const { return int32_t(stride * sizeof(T)); }
};

struct Result {
    int32_t area;
    RoiRect rect;
};

// Breadth-first reference on the values before the call.
template <class T>
Result reference(Img<T>& im, RoiPoint seed, Rule rule, bool eight, const T* nv, const T* lo, const T* up)
{
    const int ch = im.ch;
    // Membership is judged on this copy, because im is painted while the search is still running.
    const Img<T> orig = im;
    auto at = [&](int x, int y) { return orig.v.data() + size_t(y) * orig.stride + size_t(x) * ch; };
    T lb[3], hb[3];
    const T* s = at(seed.x, seed.y);
    for (int c = 0; c < ch; ++c) {
        if constexpr (std::is_floating_point_v<T>) {
            lb[c] = s[c] - lo[c];
            hb[c] = s[c] + up[c];
        } else {
            // Clamps at 0 in place of wrapping. This suits the unsigned types; signed 32s has
            // fills by equality alone, which never look at the bounds.
            lb[c] = lo[c] > s[c] ? T(0) : T(s[c] - lo[c]);
            const int64_t top = std::numeric_limits<T>::max();
            // Adds in 64 bits before comparing, so that 250 + 10 is seen as 260 and clamped to
            // 255, where an 8-bit sum would wrap to 4.
            hb[c] = int64_t(s[c]) + up[c] > top ? T(top) : T(s[c] + up[c]);
        }
    }
    // Decides whether pixel q may join through its neighbour `from`, which is already in the
    // region. Equality and range look at the seed and ignore `from`; the gradient rule looks at
    // `from`, so a region can drift far from the seed's value. One failing channel is enough to
    // refuse.
    auto joins = [&](const T* q, const T* from) {
        for (int c = 0; c < ch; ++c) {
            if (rule == Rule::Equal && !(q[c] == s[c]))
                return false;
            // Written as a negated "inside", so a NaN, which fails both comparisons, is refused.
            if (rule == Rule::Range && !(lb[c] <= q[c] && q[c] <= hb[c]))
                return false;
            if (rule == Rule::Grad) {
                if constexpr (std::is_floating_point_v<T>) {
                    // Centres the interval: |d + a| <= b is the same as -lo <= d <= up for the
                    // difference d. With lo = 0 and up = 1, a is -0.5 and b is 0.5, so d may run
                    // from 0 to 1. The grouping is kept because float rounding depends on it.
                    const float a = (lo[c] - up[c]) * 0.5f, b = (lo[c] + up[c]) * 0.5f;
                    if (!(std::fabs(q[c] - from[c] + a) <= b))
                        return false;
                } else if (!(int64_t(from[c]) - lo[c] <= q[c] && q[c] <= int64_t(from[c]) + up[c])) {
                    // The limits are formed in 64 bits, so they neither wrap nor need clamping.
                    return false;
                }
            }
        }
        return true;
    };
    std::vector<uint8_t> in(size_t(im.w) * im.h);
    std::deque<RoiPoint> q{seed};
    // The seed joins without a test, so the area is at least 1 even if the seed is NaN or the
    // range is empty. Pixels are marked when queued, not when taken out, so none is queued twice
    // and the area counts each one once.
    in[size_t(seed.y) * im.w + seed.x] = 1;
    Result r{0, {seed.x, seed.y, 1, 1}};
    int x1 = seed.x, y1 = seed.y;
    while (!q.empty()) {
        const RoiPoint p = q.front();
        q.pop_front();
        ++r.area;
        for (int c = 0; c < ch; ++c)
            im.px(p.x, p.y)[c] = nv[c];
        r.rect.x = std::min(r.rect.x, p.x);
        r.rect.y = std::min(r.rect.y, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                // With four neighbours, steps that change both x and y are skipped.
                if ((dx == 0 && dy == 0) || (!eight && dx != 0 && dy != 0))
                    continue;
                const int x = p.x + dx, y = p.y + dy;
                // The bounds are tested first, as the lookup in `in` would otherwise run outside
                // the plane.
                if (x < 0 || y < 0 || x >= im.w || y >= im.h || in[size_t(y) * im.w + x])
                    continue;
                if (joins(at(x, y), at(p.x, p.y))) {
                    in[size_t(y) * im.w + x] = 1;
                    q.push_back({x, y});
                }
            }
    }
    // x1 and y1 are the last column and row taken, hence the + 1.
    r.rect.width = x1 - r.rect.x + 1;
    r.rect.height = y1 - r.rect.y + 1;
    return r;
}

template <class T>
int32_t bufferSize(const Fill<T>& f, RoiSize roi)
{
    // The gradient fills have a size query of their own with larger answers, 89 against 38 bytes
    // for one pixel, so the rule must pick the right one.
    int32_t n = -1;
    EXPECT_EQ(f.rule == Rule::Grad ? zyliFloodFillGetSize_Grad(roi, &n) : zyliFloodFillGetSize(roi, &n), StatusOk);
    return n;
}

// Compares whole rows including the padding, so a fill that writes between rows fails too. For
// floats it compares bits, not values.
template <class T>
bool sameImage(const Img<T>& a, const Img<T>& b)
{
    return std::memcmp(a.v.data(), b.v.data(), a.v.size() * sizeof(T)) == 0;
}

// Runs the fill with a buffer of exactly the reported size against a
// protected page (odd sizes leave its start unaligned) and compares image,
// area, value and rectangle with the reference.
template <class T>
void expectLikeReference(const Fill<T>& f, Img<T> im, RoiPoint seed, const T* nv, const T* lo, const T* up,
                         const std::string& what)
{
    // im came by value, so the fill paints a private copy and the caller can use its image for the
    // next seed.
    const RoiSize roi{im.w, im.h};
    Img<T> want = im;
    const Result r = reference(want, seed, f.rule, f.eight, nv, lo, up);
    Fenced buf(size_t(bufferSize(f, roi)));
    // Filled with a nonzero pattern, so a fill that counts on a cleared buffer goes wrong.
    std::memset(buf.data(), 0xA5, buf.size());
    ConnectedComponentRecord rec{};
    ASSERT_EQ(f.call(im.v.data(), im.step(), roi, seed, nv, lo, up, &rec, buf.data()), StatusOk) << f.name << what;
    EXPECT_TRUE(sameImage(im, want)) << f.name << what;
    EXPECT_EQ(rec.area, double(r.area)) << f.name << what;
    EXPECT_EQ(rec.rect.x, r.rect.x) << f.name << what;
    EXPECT_EQ(rec.rect.y, r.rect.y) << f.name << what;
    EXPECT_EQ(rec.rect.width, r.rect.width) << f.name << what;
    EXPECT_EQ(rec.rect.height, r.rect.height) << f.name << what;
    // Entries past the channel count must be zero: a one-channel fill reports {nv, 0, 0}.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(rec.value[c], c < f.ch ? double(nv[c]) : 0.0) << f.name << what;
}

template <class T>
void randomAgainstReference(const std::vector<Fill<T>>& fills)
{
    // A fixed seed keeps the images the same from run to run, so a trial named in a failure can be
    // repeated.
    std::mt19937 g(7);
    const RoiSize sizes[] = {{1, 1}, {1, 9}, {11, 1}, {2, 2}, {13, 9}, {40, 31}, {64, 3}};
    for (const auto& f : fills)
        for (RoiSize sz : sizes)
            for (int trial = 0; trial < 6; ++trial) {
                Img<T> im(sz.width, sz.height, f.ch);
                // Few values, so that regions branch and enclose holes.
                const int levels = trial < 3 ? 2 : 4;
                for (auto& e : im.v)
                    e = T(g() % levels);
                const RoiPoint seed{int(g() % sz.width), int(g() % sz.height)};
                // The new values lie far above the pixel values 0 to 3, so a painted pixel cannot
                // pass for an unpainted one, except where trial 5 below asks for a match in one
                // channel.
                T nv[3] = {T(200), T(201), T(202)}, lo[3], up[3];
                for (int c = 0; c < 3; ++c) {
                    // Over the six trials the pair (lo, up) runs through (0, 0), (1, 1), (0, 1),
                    // (1, 0), (0, 1) and (1, 1), so one-sided deltas occur in both directions.
                    lo[c] = T(trial % 2);
                    up[c] = T(trial % 3 == 0 ? 0 : 1);
                }
                // A new value that equals the seed's in one channel of three.
                if (trial == 5 && f.ch == 3)
                    nv[0] = im.px(seed.x, seed.y)[0];
                expectLikeReference(f, im, seed, nv, lo, up,
                                    " " + std::to_string(sz.width) + "x" + std::to_string(sz.height) + " trial " +
                                        std::to_string(trial));
            }
}

TEST(FloodFill, MatchesReferenceOnRandomImages)
{
    randomAgainstReference(fills8u());
    randomAgainstReference(fills16u());
    randomAgainstReference(fills32f());
    randomAgainstReference(fills32s());
}

// Images that need more span entries than the buffer holds, or that every
// scan crosses: the fill must still take the whole region and stay inside
// its buffer.
std::vector<std::pair<std::string, Img<uint8_t>>> hardImages()
{
    // The images hold 0 and 1 in one channel without padding. The name goes into the failure
    // message.
    std::vector<std::pair<std::string, Img<uint8_t>>> v;
    {
        // Middle row all 1; top row 1 at odd columns, bottom row at even ones:
        // a seed on the middle row finds seven runs at once.
        Img<uint8_t> im(7, 3, 1, 0);
        // The top row has ones at columns 1, 3 and 5, the bottom row at 0, 2, 4 and 6: three runs
        // and four, each one pixel long.
        for (int x = 0; x < 7; ++x) {
            *im.px(x, 0) = uint8_t(x % 2);
            *im.px(x, 1) = 1;
            *im.px(x, 2) = uint8_t(1 - x % 2);
        }
        v.push_back({"7x3", im});
    }
    {
        // The same, 101 wide, with a fourth row reachable only through the
        // runs of the third: the runs left out of the full stack must still
        // be followed.
        Img<uint8_t> im(101, 4, 1, 0);
        // Rows 2 and 3 are equal, so a one in row 3 has its way in through the pixel above it.
        for (int x = 0; x < 101; ++x) {
            *im.px(x, 0) = uint8_t(x % 2);
            *im.px(x, 1) = 1;
            *im.px(x, 2) = *im.px(x, 3) = uint8_t(1 - x % 2);
        }
        v.push_back({"101x4", im});
    }
    {
        // Comb: full rows of 1 between rows of 1 at every other column.
        Img<uint8_t> im(101, 61, 1, 0);
        for (int y = 0; y < 61; ++y)
            for (int x = 0; x < 101; ++x)
                *im.px(x, y) = uint8_t(y % 2 == 0 || x % 2 == 0);
        v.push_back({"comb", im});
    }
    {
        // With four neighbours each pixel is a region of its own; with eight, the 1536 pixels of
        // one colour join through their corners.
        Img<uint8_t> im(64, 48, 1, 0);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                *im.px(x, y) = uint8_t((x + y) % 2);
        v.push_back({"checkerboard", im});
    }
    {
        // A square spiral corridor of 1 in walls of 0.
        const int n = 63;
        Img<uint8_t> im(n, n, 1, 0);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // The distance to the nearest edge numbers the square rings from the outside in;
                // the even ones become corridor and the odd ones wall.
                const int ring = std::min(std::min(x, y), std::min(n - 1 - x, n - 1 - y));
                *im.px(x, y) = uint8_t(ring % 2 == 0);
            }
        for (int k = 1; k < n / 2; k += 2) {
            *im.px(k, k) = 1;         // a door inwards from ring k - 1...
            *im.px(k + 1, k - 1) = 0; // ...and a wall behind it
        }
        v.push_back({"spiral", im});
    }
    {
        // A single region of 2000 pixels, where a run covers a full row and no test ever refuses a
        // pixel.
        Img<uint8_t> im(50, 40, 1, 0);
        for (auto& e : im.v)
            e = 1;
        v.push_back({"uniform", im});
    }
    return v;
}

TEST(FloodFill, HardImagesStayInTheBufferAndFillTheRegion)
{
    for (auto& [name, im] : hardImages())
        for (const auto& f : fills8u()) {
            // The images have one channel, so the three-channel fills would read past their rows.
            if (f.ch != 1)
                continue;
            // The second set puts the new value inside the fills' range, so
            // that the fills by range follow their visited plane.
            const uint8_t sets[2][3] = {{9, 0, 0}, {2, 0, 1}};
            // Two opposite corners, the middle and a pixel of the second row, so that fills start
            // at the edges and inside and go both up and down. The remainder keeps x inside a
            // narrow image.
            const RoiPoint seeds[] = {{0, 0}, {im.w / 2, im.h / 2}, {im.w - 1, im.h - 1}, {3 % im.w, 1}};
            // Each set is {new value, lower delta, upper delta}. In the second, a seed of 1
            // accepts 1 to 2, which includes the new value 2; a seed of 0 accepts 0 to 1, which
            // does not.
            for (auto& v : sets)
                for (RoiPoint s : seeds)
                    expectLikeReference(f, im, s, &v[0], &v[1], &v[2],
                                        " " + name + " seed " + std::to_string(s.x) + "," + std::to_string(s.y) +
                                            " new value " + std::to_string(v[0]));
        }
}

// Runs are taken many pixels at a time where they are long: a run that
// ends at every distance from the block edges and the row's end, on the seed
// row and on the rows found from it.
TEST(FloodFill, LongRunsEndAnywhere)
{
    for (const auto& f : fills8u()) {
        if (f.ch != 1)
            continue;
        // The region is the first `len` columns of the three rows, so the area is 3 * len. At 40
        // the run ends with the row, and the two padding elements must stay as they were.
        for (int len = 1; len <= 40; ++len) {
            Img<uint8_t> im(40, 3, 1, 2);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 40; ++x)
                    *im.px(x, y) = uint8_t(x < len ? 1 : 5 + x % 2);
            *im.px(0, 1) = 1;
            // With both deltas 0, range and gradient accept equal pixels alone, so the fills under
            // the three rules must agree here.
            const uint8_t nv = 9, lo = 0, up = 0;
            expectLikeReference(f, im, {0, 0}, &nv, &lo, &up, " run " + std::to_string(len));
        }
    }
}

// Seed rows 0 and last, the diagonal line, the ramp: the cases where the
// three rules part ways.
TEST(FloodFill, RulesOnSmallFixtures)
{
    ConnectedComponentRecord rec{};
    {
        // 3 x 3 zeros, ones on the diagonal.
        Img<uint8_t> im(3, 3, 1, 0);
        for (int i = 0; i < 3; ++i)
            *im.px(i, i) = 1;
        std::vector<uint8_t> buf(200);
        Img<uint8_t> a = im, b = im;
        // The ones touch at their corners, so four neighbours find the seed alone and eight find
        // the whole diagonal.
        ASSERT_EQ(zyliFloodFill_4Con_8u_C1IR(a.v.data(), 3, {3, 3}, {0, 0}, 7, &rec, buf.data()), StatusOk);
        EXPECT_EQ(rec.area, 1.0);
        ASSERT_EQ(zyliFloodFill_8Con_8u_C1IR(b.v.data(), 3, {3, 3}, {0, 0}, 7, &rec, buf.data()), StatusOk);
        EXPECT_EQ(rec.area, 3.0);
        EXPECT_EQ(rec.rect.width, 3);
        EXPECT_EQ(rec.rect.height, 3);
    }
    {
        // A ramp 0..100: by range from the seed it stops after one step, by
        // gradient it runs through; the gradient's deltas are one-sided.
        Img<uint8_t> im(101, 1, 1, 0);
        for (int x = 0; x < 101; ++x)
            im.v[size_t(x)] = uint8_t(x);
        std::vector<uint8_t> buf(4000);
        Img<uint8_t> a = im;
        // The seed 0 with deltas of 1 gives the range 0 to 1, as the lower bound stops at 0: two
        // pixels of the ramp.
        ASSERT_EQ(zyliFloodFill_Range4Con_8u_C1IR(a.v.data(), 101, {101, 1}, {0, 0}, 200, 1, 1, &rec, buf.data()),
                  StatusOk);
        EXPECT_EQ(rec.area, 2.0);
        // The fill painted the image, so each call starts again from the unpainted one.
        a = im;
        // Each step to the right rises by 1, which the upper delta allows, so the fill reaches the
        // far end.
        ASSERT_EQ(zyliFloodFill_Grad4Con_8u_C1IR(a.v.data(), 101, {101, 1}, {0, 0}, 200, 0, 1, &rec, buf.data()),
                  StatusOk);
        EXPECT_EQ(rec.area, 101.0);
        a = im;
        // From the other end each step falls by 1, and a lower delta of 0 forbids it, so the seed
        // stays alone.
        ASSERT_EQ(zyliFloodFill_Grad4Con_8u_C1IR(a.v.data(), 101, {101, 1}, {100, 0}, 200, 0, 1, &rec, buf.data()),
                  StatusOk);
        EXPECT_EQ(rec.area, 1.0);
    }
    {
        // Saturated bounds: 250 + 10 reaches 255, 5 - 10 reaches 0.
        uint8_t row[3] = {255, 250, 0};
        std::vector<uint8_t> buf(64);
        // The range is 250 to 255: it takes 255 and 250 and leaves 0. An upper bound wrapped to 4
        // would leave the seed alone.
        ASSERT_EQ(zyliFloodFill_Range4Con_8u_C1IR(row, 3, {3, 1}, {1, 0}, 100, 0, 10, &rec, buf.data()), StatusOk);
        EXPECT_EQ(rec.area, 2.0);
        uint8_t row2[3] = {0, 5, 200};
        ASSERT_EQ(zyliFloodFill_Range4Con_8u_C1IR(row2, 3, {3, 1}, {1, 0}, 100, 10, 0, &rec, buf.data()), StatusOk);
        EXPECT_EQ(rec.area, 2.0);
        uint16_t w[2] = {65530, 65535};
        // 65530 + 100 is clamped to 65535, so both pixels join.
        ASSERT_EQ(zyliFloodFill_Range4Con_16u_C1IR(w, 4, {2, 1}, {0, 0}, 7, 0, 100, &rec, buf.data()), StatusOk);
        EXPECT_EQ(rec.area, 2.0);
    }
    {
        // 32f: NaN matches nothing, -0 matches +0; an empty range still
        // takes the seed.
        float v[4] = {0.0f, -0.0f, NAN, 0.0f};
        std::vector<uint8_t> buf(256);
        float a[4];
        std::memcpy(a, v, sizeof a);
        // The NaN at index 2 blocks the way, so the last zero is not reached although it equals
        // the seed.
        ASSERT_EQ(zyliFloodFill_4Con_32f_C1IR(a, 16, {4, 1}, {0, 0}, 5.0f, &rec, buf.data()), StatusOk);
        EXPECT_EQ(rec.area, 2.0);
        std::memcpy(a, v, sizeof a);
        // A seed on the NaN equals nothing, not even itself, yet it is still taken and counted.
        ASSERT_EQ(zyliFloodFill_4Con_32f_C1IR(a, 16, {4, 1}, {2, 0}, 5.0f, &rec, buf.data()), StatusOk);
        EXPECT_EQ(rec.area, 1.0);
        std::memcpy(a, v, sizeof a);
        // Negative deltas give a lower bound of 1 and an upper bound of -1, which no pixel meets.
        // The range fill accepts them, while the gradient fills refuse negative deltas.
        ASSERT_EQ(zyliFloodFill_Range4Con_32f_C1IR(a, 16, {4, 1}, {0, 0}, 5.0f, -1.0f, -1.0f, &rec, buf.data()),
                  StatusOk);
        EXPECT_EQ(rec.area, 1.0);
        EXPECT_EQ(a[0], 5.0f);
    }
}

// A new value inside the range: the fill must still end, and take exactly
// the connected pixels of the range (the image alone cannot tell which it
// has taken).
TEST(FloodFill, RangeWithNewValueInsideTheRange)
{
    // Column 10 and row 12 are walls of 50, which shut the seed (3, 3) into the 10 x 12 pixels at
    // the top left. The rest holds 100 to 104 in diagonal stripes.
    Img<uint8_t> im(30, 20, 1, 0);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            *im.px(x, y) = uint8_t((x == 10 || y == 12) ? 50 : 100 + (x + y) % 5);
    for (const auto& f : fills8u()) {
        if (f.rule != Rule::Range || f.ch != 1)
            continue;
        // The seed is 101, so the range is 99 to 103 and the stripes of 104 stay out. Four
        // neighbours are held between two such stripes, where x + y runs from 5 to 8: 30 pixels.
        // Eight neighbours step across a stripe through the corners.
        const uint8_t nv = 102, lo = 2, up = 2;
        expectLikeReference(f, im, {3, 3}, &nv, &lo, &up, " new value in range");
        const uint8_t same = 102;
        // With a seed of 102 the range is 100 to 104, so the whole enclosed part belongs to the
        // region, and painting the seed changes nothing that a fill could recognise it by.
        Img<uint8_t> im2 = im;
        *im2.px(3, 3) = 102;
        if (f.eight)
            continue; // turned away when the seed holds the new value
        expectLikeReference(f, im2, {3, 3}, &same, &lo, &up, " seed holds the new value");
    }
}

TEST(FloodFill, Checks)
{
    std::vector<uint8_t> img(64, 1), buf(2048);
    ConnectedComponentRecord rec{}, untouched{};
    // An area no fill can report marks the record, so a refused call that writes to it is noticed
    // further down.
    untouched.area = -1;
    rec = untouched;
    uint8_t v3[3] = {2, 2, 2};
    EXPECT_EQ(zyliFloodFill_4Con_8u_C1IR(img.data(), 8, {8, 8}, {0, 0}, 2, &rec, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliFloodFill_4Con_8u_C1IR(img.data(), 8, {8, 1}, {0, 0}, 2, nullptr, buf.data()), StatusNullPointer);
    EXPECT_EQ(zyliFloodFill_4Con_8u_C3IR(img.data(), 24, {2, 2}, {0, 0}, nullptr, &rec, buf.data()),
              StatusNullPointer);
    EXPECT_EQ(zyliFloodFill_Range4Con_8u_C3IR(img.data(), 24, {2, 2}, {0, 0}, v3, v3, nullptr, &rec, buf.data()),
              StatusNullPointer);
    EXPECT_EQ(zyliFloodFill_Grad8Con_16u_C3IR(nullptr, 24, {2, 2}, {0, 0}, nullptr, nullptr, nullptr, &rec,
                                              buf.data()),
              StatusNullPointer);
    EXPECT_EQ(zyliFloodFill_4Con_8u_C1IR(img.data(), 8, {0, 8}, {0, 0}, 2, &rec, buf.data()), StatusBadSize);
    // Eight pixels of three channels need 24 bytes, one more than the step given.
    EXPECT_EQ(zyliFloodFill_8Con_8u_C3IR(img.data(), 23, {8, 1}, {0, 0}, v3, &rec, buf.data()), StatusBadStep);
    auto* w = reinterpret_cast<uint16_t*>(img.data());
    auto* f = reinterpret_cast<float*>(img.data());
    // Three 16-bit pixels take 6 bytes, so a step of 7 is long enough but odd. The next call's
    // step of 5 is both odd and too short, and the shortness must be reported.
    EXPECT_EQ(zyliFloodFill_4Con_16u_C1IR(w, 7, {3, 2}, {0, 0}, 2, &rec, buf.data()), StatusStepNotMultiple);
    EXPECT_EQ(zyliFloodFill_Range8Con_16u_C1IR(w, 5, {3, 2}, {0, 0}, 2, 0, 0, &rec, buf.data()), StatusBadStep);
    EXPECT_EQ(zyliFloodFill_Grad4Con_32f_C1IR(f, 10, {2, 2}, {0, 0}, 2, 0, 0, &rec, buf.data()),
              StatusStepNotMultiple);
    // Columns run from 0 to 7, so 8 is the first one outside.
    EXPECT_EQ(zyliFloodFill_4Con_8u_C1IR(img.data(), 8, {8, 8}, {8, 0}, 2, &rec, buf.data()), StatusOutOfRange);
    EXPECT_EQ(zyliFloodFill_Range4Con_8u_C1IR(img.data(), 8, {8, 8}, {0, -1}, 2, 0, 0, &rec, buf.data()),
              StatusOutOfRange);
    EXPECT_EQ(zyliFloodFill_Grad8Con_32f_C1IR(f, 8, {2, 2}, {0, 0}, 2, -0.5f, 0, &rec, buf.data()), StatusOutOfRange);
    // The negative delta sits in the third channel alone, so a check of the first channel would
    // miss it.
    float fl[3] = {0, 0, 0}, fu[3] = {0, 0, -1}, fv[3] = {5, 5, 5};
    EXPECT_EQ(zyliFloodFill_Grad8Con_32f_C3IR(f, 24, {2, 2}, {0, 0}, fv, fl, fu, &rec, buf.data()), StatusOutOfRange);
    EXPECT_EQ(std::vector<uint8_t>(64, 1), img);
    // The seed already holding the new value: nothing written, record kept.
    EXPECT_EQ(zyliFloodFill_8Con_8u_C1IR(img.data(), 8, {8, 8}, {1, 1}, 1, &rec, buf.data()), StatusOk);
    EXPECT_EQ(zyliFloodFill_Range8Con_8u_C1IR(img.data(), 8, {8, 8}, {1, 1}, 1, 0, 0, &rec, buf.data()), StatusOk);
    // Still the mark set at the start: neither the refused calls nor the two fills turned away at
    // the seed wrote the record.
    EXPECT_EQ(rec.area, -1.0);
    EXPECT_EQ(std::vector<uint8_t>(64, 1), img);
    // ...but the other fills by range and the gradient fills run.
    EXPECT_EQ(zyliFloodFill_Grad4Con_8u_C1IR(img.data(), 8, {8, 8}, {1, 1}, 1, 0, 0, &rec, buf.data()), StatusOk);
    // The new value equals the old, so the image looks the same and the area alone shows that the
    // fill ran over the 8 x 8 pixels.
    EXPECT_EQ(rec.area, 64.0);
    // An image of one row leaves the buffer alone.
    std::vector<uint8_t> one(8, 3), guard(64, 0xEE);
    EXPECT_EQ(zyliFloodFill_4Con_8u_C1IR(one.data(), 8, {8, 1}, {2, 0}, 2, &rec, guard.data()), StatusOk);
    EXPECT_EQ(rec.area, 8.0);
    EXPECT_EQ(std::vector<uint8_t>(64, 0xEE), guard);
}

TEST(FloodFill, BufferSizes)
{
    int32_t n = -1;
    EXPECT_EQ(zyliFloodFillGetSize({0, 0}, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliFloodFillGetSize({0, 5}, &n), StatusBadSize);
    EXPECT_EQ(n, -1);
    EXPECT_EQ(zyliFloodFillGetSize({1, 1}, &n), StatusOk);
    // The two figures fit 6 bytes a pixel plus 32: 1 * 6 + 32 = 38 here, and 21 * 6 + 32 = 158 for
    // 7 x 3.
    EXPECT_EQ(n, 38);
    EXPECT_EQ(zyliFloodFillGetSize({7, 3}, &n), StatusOk);
    EXPECT_EQ(n, 158);
    EXPECT_EQ(zyliFloodFillGetSize_Grad({1, 1}, &n), StatusOk);
    EXPECT_EQ(n, 89);
    EXPECT_EQ(zyliFloodFillGetSize_Grad({5, 0}, &n), StatusBadSize);
    EXPECT_EQ(zyliFloodFillGetSize_Grad({1, 1}, nullptr), StatusNullPointer);
    // Sizes the int32 cannot carry are refused, and so are fills of such
    // regions, whose buffers could not have been sized.
    n = -1;
    EXPECT_EQ(zyliFloodFillGetSize({20000, 20000}, &n), StatusBadSize);
    EXPECT_EQ(zyliFloodFillGetSize_Grad({12000, 12000}, &n), StatusBadSize);
    EXPECT_EQ(n, -1);
    // At 6 bytes a pixel plus 32 this comes to 2147400032, just under the int32 limit of
    // 2147483647; the 20000 x 20000 refused above would need 2400000032.
    EXPECT_EQ(zyliFloodFillGetSize({17895, 20000}, &n), StatusOk);
    ConnectedComponentRecord rec{};
    uint8_t px = 0, buf[64];
    // The image is one byte, so the size must be refused before a pixel is touched. The step of 1
    // is too short as well, which shows that the size is judged first.
    EXPECT_EQ(zyliFloodFill_4Con_8u_C1IR(&px, 1, {20000, 20000}, {0, 0}, 1, &rec, buf), StatusBadSize);
    EXPECT_EQ(zyliFloodFill_Grad4Con_8u_C1IR(&px, 1, {12000, 12000}, {0, 0}, 1, 0, 0, &rec, buf), StatusBadSize);
    // Regions whose formulas leave 64 bits: wrapped, these would come out
    // as 28 bytes (and a small figure for the gradient form).
    const RoiSize vast{1431655766, INT32_MAX}, vastGrad{1010580542, 2147483644};
    n = -1;
    EXPECT_EQ(zyliFloodFillGetSize(vast, &n), StatusBadSize);
    EXPECT_EQ(zyliFloodFillGetSize_Grad(vastGrad, &n), StatusBadSize);
    EXPECT_EQ(n, -1);
    // The largest step an int32 holds is long enough for these rows, so the size alone is at
    // fault.
    EXPECT_EQ(zyliFloodFill_4Con_8u_C1IR(&px, INT32_MAX, vast, {0, 0}, 1, &rec, buf), StatusBadSize);
    EXPECT_EQ(zyliFloodFill_Grad4Con_8u_C1IR(&px, INT32_MAX, vastGrad, {0, 0}, 1, 0, 0, &rec, buf), StatusBadSize);
}

#ifdef ZYL_HAVE_OPENCV
// Fixed range against our fills by range, floating range against our fills
// by gradient; OpenCV's own mask gives the region.
template <class T>
void againstOpenCv(int cvType, const std::vector<Fill<T>>& fills)
{
    std::mt19937 g(11);
    const int w = 97, h = 61;
    for (const auto& f : fills) {
        if (f.rule == Rule::Equal)
            continue;
        for (int trial = 0; trial < 4; ++trial) {
            // No padding, so that the pixels can be copied in one block into OpenCV's freshly made
            // matrix, whose rows follow each other without gaps.
            Img<T> im(w, h, f.ch, 0);
            for (auto& e : im.v)
                e = T(g() % 6);
            const RoiPoint seed{int(g() % w), int(g() % h)};
            const T lo[3] = {T(1), T(0), T(2)}, up[3] = {T(1), T(2), T(0)};
            // Pixels are 0 to 5 and deltas at most 2, so the new values lie outside any range a
            // seed can give.
            const T nv[3] = {T(60), T(61), T(62)};
            cv::Mat m(h, w, CV_MAKETYPE(cvType, f.ch));
            std::memcpy(m.data, im.v.data(), im.v.size() * sizeof(T));
            // OpenCV wants a mask one pixel larger than the image on each side, and nonzero
            // entries would act as walls, so it starts at zero.
            cv::Mat mask = cv::Mat::zeros(h + 2, w + 2, CV_8U);
            cv::Rect rc;
            // The low bits give the connectivity. Without the fixed-range flag OpenCV compares a
            // pixel with its neighbour in the region, which is the gradient rule.
            const int flags = (f.eight ? 8 : 4) | (f.rule == Rule::Range ? cv::FLOODFILL_FIXED_RANGE : 0);
            const cv::Scalar lod(lo[0], lo[1], lo[2]), upd(up[0], up[1], up[2]);
            const cv::Scalar nvs(nv[0], nv[1], nv[2]);
            const int area = cv::floodFill(m, mask, {seed.x, seed.y}, nvs, &rc, f.ch == 1 ? cv::Scalar(lo[0]) : lod,
                                           f.ch == 1 ? cv::Scalar(up[0]) : upd, flags);
            Fenced buf(size_t(bufferSize(f, {w, h})));
            ConnectedComponentRecord rec{};
            ASSERT_EQ(f.call(im.v.data(), im.step(), {w, h}, seed, nv, lo, up, &rec, buf.data()), StatusOk);
            EXPECT_EQ(std::memcmp(m.data, im.v.data(), im.v.size() * sizeof(T)), 0) << f.name << " trial " << trial;
            EXPECT_EQ(rec.area, double(area)) << f.name;
            EXPECT_EQ(rec.rect.x, rc.x) << f.name;
            EXPECT_EQ(rec.rect.y, rc.y) << f.name;
            EXPECT_EQ(rec.rect.width, rc.width) << f.name;
            EXPECT_EQ(rec.rect.height, rc.height) << f.name;
        }
    }
}

TEST(FloodFill, AgreesWithOpenCv)
{
    againstOpenCv<uint8_t>(CV_8U, fills8u());
    std::vector<Fill<float>> f32;
    // For 32f the one-channel fills alone are compared with OpenCV; the three-channel ones are
    // compared with the reference in the random test.
    for (auto& f : fills32f())
        if (f.ch == 1)
            f32.push_back(f);
    againstOpenCv<float>(CV_32F, f32);
}
#endif

} // namespace
