// Box filters against a plain reference written from their rules: the
// extended image (rule applied to the region widened by its in-memory
// sides), the exact window sum, and each form's mean (the single-precision
// reciprocal rounded in the current mode, the fixed-point 3 x 3, 5 x 5 and
// 7 x 7 byte masks, half up for four-channel 16-bit images, float sums in
// an order fixed by the window). Every form, every border kind with in-memory sides,
// masks of 1 x 1 to 31 x 31, in place and out of place, on images inside
// larger buffers whose pixels outside the region must not change; buffers
// of exactly the reported size for a larger region; tiles against the
// whole; the size query; argument checks; OpenCV where its rounding agrees.
#include "zylimage.h"

#include "common/image_kit.h"
#include "common/sanitizer.h"

#include <gtest/gtest.h>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace zyltest;

enum class Rule { Rne, HalfUp, Float, FloatAc4 };

template <class T>
using BoxFn = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, RoiSize, int32_t, const T*, uint8_t*);

template <class T>
struct Form {
    const char* name;
    int stored;
    bool alpha;
    bool pointersFirst;
    Rule rule;
    BoxFn<T> fn;
    DataTypeCode type;
    int channels() const { return stored; }
    int computed() const { return alpha ? 3 : stored; }
};

template <class T>
std::vector<Form<T>> forms();

template <>
std::vector<Form<uint8_t>> forms()
{
    return {{"8u_C1R", 1, false, true, Rule::Rne, zyliFilterBoxBorder_8u_C1R, DataType8u},
            {"8u_C3R", 3, false, false, Rule::Rne, zyliFilterBoxBorder_8u_C3R, DataType8u},
            {"8u_C4R", 4, false, false, Rule::Rne, zyliFilterBoxBorder_8u_C4R, DataType8u},
            {"8u_AC4R", 4, true, true, Rule::Rne, zyliFilterBoxBorder_8u_AC4R, DataType8u}};
}

template <>
std::vector<Form<uint16_t>> forms()
{
    return {{"16u_C1R", 1, false, false, Rule::Rne, zyliFilterBoxBorder_16u_C1R, DataType16u},
            {"16u_C3R", 3, false, false, Rule::Rne, zyliFilterBoxBorder_16u_C3R, DataType16u},
            {"16u_C4R", 4, false, false, Rule::HalfUp, zyliFilterBoxBorder_16u_C4R, DataType16u},
            {"16u_AC4R", 4, true, true, Rule::HalfUp, zyliFilterBoxBorder_16u_AC4R, DataType16u}};
}

template <>
std::vector<Form<int16_t>> forms()
{
    return {{"16s_C1R", 1, false, false, Rule::Rne, zyliFilterBoxBorder_16s_C1R, DataType16s},
            {"16s_C3R", 3, false, false, Rule::Rne, zyliFilterBoxBorder_16s_C3R, DataType16s},
            {"16s_C4R", 4, false, false, Rule::HalfUp, zyliFilterBoxBorder_16s_C4R, DataType16s},
            {"16s_AC4R", 4, true, false, Rule::HalfUp, zyliFilterBoxBorder_16s_AC4R, DataType16s}};
}

template <>
std::vector<Form<float>> forms()
{
    return {{"32f_C1R", 1, false, true, Rule::Float, zyliFilterBoxBorder_32f_C1R, DataType32f},
            {"32f_C3R", 3, false, true, Rule::Float, zyliFilterBoxBorder_32f_C3R, DataType32f},
            {"32f_C4R", 4, false, true, Rule::Float, zyliFilterBoxBorder_32f_C4R, DataType32f},
            {"32f_AC4R", 4, true, false, Rule::FloatAc4, zyliFilterBoxBorder_32f_AC4R, DataType32f}};
}

struct Geom {
    int mw, mh, ax, ay, rx, by;
    explicit Geom(RoiSize m) : mw(m.width), mh(m.height), ax((mw - 1) / 2), ay((mh - 1) / 2), rx(mw - 1 - ax), by(mh - 1 - ay) {}
};

// A W x H region at (M, M) of a larger guarded image whose other pixels
// are the in-memory surroundings.
template <class T>
struct Canvas {
    int W, H, n, M;
    GuardedImage<T> img;
    Canvas(int w, int h, int channels, int margin, int extraStep = 0)
        : W(w), H(h), n(channels), M(margin), img(w + 2 * margin, h + 2 * margin, channels, extraStep)
    {
    }
    T* region() { return &img.at(M, M); }
    int32_t step() const { return img.step(); }
    T get(int x, int y, int c) const { return img.at(x + M, y + M, c); }
    T& ref(int x, int y, int c) { return img.at(x + M, y + M, c); }
};

// Where position i of a line of n pixels reads under the rule (-1: the
// constant).
int64_t borderIndex(int kind, int64_t i, int64_t n)
{
    if (i >= 0 && i < n)
        return i;
    if (kind == 6)
        return -1;
    if (kind == 1)
        return i < 0 ? 0 : n - 1;
    if (n == 1)
        return 0;
    const int64_t p = 2 * n - 2;
    int64_t f = i % p;
    if (f < 0)
        f += p;
    return f < n ? f : p - f;
}

// The pixel (x, y) of the extended image (region coordinates).
template <class T>
T extPixel(const Canvas<T>& cv, const Geom& g, int word, const T* value, int64_t x, int64_t y, int c)
{
    const unsigned mem = unsigned(word) & 0xF0u;
    const int kind = word & 0xF;
    const int64_t x0 = mem & 0x40 ? -g.ax : 0, x1 = cv.W + (mem & 0x80 ? g.rx : 0);
    const int64_t y0 = mem & 0x10 ? -g.ay : 0, y1 = cv.H + (mem & 0x20 ? g.by : 0);
    const int64_t mx = borderIndex(kind, x - x0, x1 - x0), my = borderIndex(kind, y - y0, y1 - y0);
    if (mx < 0 || my < 0)
        return value ? value[c] : T(0);
    return cv.get(int(x0 + mx), int(y0 + my), c);
}

template <class T>
T clampTo(int64_t q)
{
    const int64_t lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    return T(q < lo ? lo : q > hi ? hi : q);
}

// The Part's fixed-point means of the one-channel byte masks.
bool fixedMean(const Geom& g, uint64_t s, int64_t& q)
{
    uint64_t c, a;
    int sh;
    if (g.mw == 3 && g.mh == 3)
        c = 29128, a = 131072, sh = 18;
    else if (g.mw == 5 && g.mh == 5)
        c = 671088, a = 8388608, sh = 24;
    else if (g.mw == 7 && g.mh == 7)
        c = 342392, a = 8388608, sh = 24;
    else
        return false;
    q = int64_t((s * c + a) >> sh);
    return true;
}

// The mean of output (x, y) channel c, from a pixel source px(x, y, c) of
// the extended image.
template <class T, class Px>
T refMean(const Form<T>& f, const Geom& g, int x, int y, int c, Px px)
{
    const int64_t area = int64_t(g.mw) * g.mh;
    if constexpr (std::is_floating_point_v<T>) {
        if (f.rule == Rule::Float) {
            // Row sums: the taps one at a time from the left, times f. Then
            // blocks of 2^K rows from the top (K = min(3, log2 mh)), the rest
            // in blocks of 4, 2, 1; each block a pairwise tree; blocks added
            // from the top.
            const float fac = float(1.0 / double(area));
            std::vector<float> rs(size_t(g.mh));
            for (int j = 0; j < g.mh; ++j) {
                float r = px(x - g.ax, y - g.ay + j, c);
                for (int i = 1; i < g.mw; ++i)
                    r += px(x - g.ax + i, y - g.ay + j, c);
                rs[size_t(j)] = r * fac;
            }
            const std::function<float(int, int)> block = [&](int k, int o) {
                return k == 0 ? rs[size_t(o)] : block(k - 1, o) + block(k - 1, o + (1 << (k - 1)));
            };
            int K = 0;
            while (K < 3 && (2 << K) <= g.mh)
                ++K;
            float out = 0;
            bool first = true;
            int o = 0;
            const auto add = [&](int k) {
                const float b = block(k, o);
                out = first ? b : out + b;
                first = false;
                o += 1 << k;
            };
            while (o + (1 << K) <= g.mh)
                add(K);
            for (int k = K - 1; k >= 0; --k)
                if (o + (1 << k) <= g.mh)
                    add(k);
            return out;
        }
        const float fac = 1.0f / float(area);
        std::vector<float> k(size_t(g.mw));
        for (int i = 0; i < g.mw; ++i) {
            float s = px(x - g.ax + i, y - g.ay, c);
            for (int j = 1; j < g.mh; ++j)
                s += px(x - g.ax + i, y - g.ay + j, c);
            k[size_t(i)] = s;
        }
        float s;
        if (g.mw == 3 && g.mh == 3) {
            s = (k[0] + k[2]) + k[1];
        } else {
            s = k[0];
            for (int i = 1; i < g.mw; ++i)
                s += k[size_t(i)];
        }
        return s * fac;
    } else {
        int64_t s = 0;
        for (int j = 0; j < g.mh; ++j)
            for (int i = 0; i < g.mw; ++i)
                s += int64_t(px(x - g.ax + i, y - g.ay + j, c));
        const float r = 1.0f / float(area);
        if (f.rule == Rule::HalfUp) {
            const int64_t bias = std::is_signed_v<T> ? 32768 * area : 0;
            int64_t q = int64_t(std::fmaf(float(s + bias), r, 0.5f));
            q = q < 0 ? 0 : q > 65535 ? 65535 : q;
            return T(std::is_signed_v<T> ? q - 32768 : q);
        }
        int64_t q;
        if (!(sizeof(T) == 1 && f.stored == 1 && fixedMean(g, uint64_t(s), q)))
            q = int64_t(std::nearbyint(float(s) * r));
        return clampTo<T>(q);
    }
}

// A work buffer of exactly the size given: with AddressSanitizer nothing
// follows it, otherwise 64 guard bytes do, checked afterwards.
struct WorkBuffer {
    static size_t tail() { return zyltest::addressSanitizerLoaded() ? 0 : 64; }
    std::vector<uint8_t> bytes;
    size_t size;
    explicit WorkBuffer(int32_t n) : bytes(size_t(n) + tail(), 0x5C), size(size_t(n)) {}
    uint8_t* ptr() { return bytes.data(); }
    bool tailIntact() const
    {
        for (size_t i = size; i < bytes.size(); ++i)
            if (bytes[i] != 0x5C)
                return false;
        return true;
    }
};

template <class T>
int32_t bufferSize(const Form<T>& f, RoiSize roi, RoiSize mask)
{
    int32_t size = -1;
    EXPECT_EQ(zyliFilterBoxBorderGetBufferSize(roi, mask, f.type, f.channels(), &size), StatusOk);
    return size;
}

template <class T>
void fillCanvas(Canvas<T>& cv, std::mt19937& g, bool specials = false)
{
    cv.img.fill([&](int, int, int) {
        if constexpr (std::is_floating_point_v<T>) {
            return T(std::uniform_real_distribution<float>(-1000.0f, 1000.0f)(g));
        } else {
            const uint32_t r = g();
            // The extremes often, so that sums at the type's limits occur.
            if ((r & 15) == 0)
                return std::numeric_limits<T>::max();
            if ((r & 15) == 1)
                return std::numeric_limits<T>::min();
            return T(r >> 8);
        }
    });
    if constexpr (std::is_floating_point_v<T>) {
        if (specials) {
            cv.ref(cv.W / 2, cv.H / 2, 0) = std::numeric_limits<T>::quiet_NaN();
            cv.ref(0, cv.H - 1, cv.n - 1) = std::numeric_limits<T>::infinity();
        }
    }
}

struct Case {
    RoiSize roi, mask, sizedFor;
    int word;
    bool inPlace;
    int extraStep;
};

std::string describe(const char* name, const Case& k)
{
    char b[200];
    std::snprintf(b, sizeof b, "%s region %dx%d mask %dx%d word 0x%X %s (buffer for %dx%d)", name, k.roi.width,
                  k.roi.height, k.mask.width, k.mask.height, k.word, k.inPlace ? "in place" : "out of place",
                  k.sizedFor.width, k.sizedFor.height);
    return b;
}

// Nothing but the region's computed channels changed: no pixel around it,
// no AC4 alpha, no guard byte.
template <class T>
void expectOnlyComputed(const Canvas<T>& before, const Canvas<T>& after, int computed, const std::string& what)
{
    int reported = 0;
    for (int y = -after.M; y < after.H + after.M; ++y)
        for (int x = -after.M; x < after.W + after.M; ++x)
            for (int c = 0; c < after.n; ++c) {
                const bool may = x >= 0 && x < after.W && y >= 0 && y < after.H && c < computed;
                if (!may && !sameBits(before.get(x, y, c), after.get(x, y, c)) && reported++ < 4)
                    ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") channel " << c
                                  << " outside what may be written changed";
            }
    after.img.expectGuards(what);
}

// One call of a form against the reference; the pixels outside the
// destination region (and AC4 alpha) must keep their values.
template <class T>
void checkCase(const Form<T>& f, const Case& k, std::mt19937& g, bool specials = false)
{
    const Geom geo(k.mask);
    const int margin = std::max({geo.ax, geo.ay, geo.rx, geo.by, 1});
    Canvas<T> src(k.roi.width, k.roi.height, f.stored, margin, k.extraStep);
    fillCanvas(src, g, specials);
    T value[4];
    for (int c = 0; c < 4; ++c)
        value[c] = std::is_floating_point_v<T> ? T(c * 10.5 - 7) : T(g() >> 9);
    Canvas<T> out(k.roi.width, k.roi.height, f.stored, margin, k.extraStep + 3 * int(sizeof(T)));
    fillCanvas(out, g);
    Canvas<T>& dst = k.inPlace ? src : out;
    const Canvas<T> orig = src;
    const Canvas<T> dstBefore = dst;

    WorkBuffer buf(bufferSize(f, k.sizedFor, k.mask));
    const StatusCode st = f.fn(src.region(), src.step(), dst.region(), dst.step(), k.roi, k.mask, k.word, value, buf.ptr());
    const std::string what = describe(f.name, k);
    ASSERT_EQ(st, StatusOk) << what;
    EXPECT_TRUE(buf.tailIntact()) << what << ": work buffer overrun";

    // The extended image once, then every window from it.
    const int ew = k.roi.width + geo.mw - 1, eh = k.roi.height + geo.mh - 1;
    std::vector<T> ext(size_t(ew) * eh * f.stored);
    for (int y = 0; y < eh; ++y)
        for (int x = 0; x < ew; ++x)
            for (int c = 0; c < f.stored; ++c)
                ext[(size_t(y) * ew + x) * f.stored + c] = extPixel(orig, geo, k.word, value, x - geo.ax, y - geo.ay, c);
    const auto px = [&](int64_t x, int64_t y, int c) {
        return ext[(size_t(y + geo.ay) * ew + size_t(x + geo.ax)) * f.stored + c];
    };
    int reported = 0;
    for (int y = 0; y < k.roi.height; ++y)
        for (int x = 0; x < k.roi.width; ++x)
            for (int c = 0; c < f.computed(); ++c) {
                const T want = refMean(f, geo, x, y, c, px);
                const T got = dst.get(x, y, c);
                if (!sameBits(got, want) && reported++ < 4)
                    ADD_FAILURE() << what << ": at (" << x << ", " << y << ") channel " << c << " got " << show(got)
                                  << ", want " << show(want);
            }
    expectOnlyComputed(dstBefore, dst, f.computed(), what);
}


// Cases for one form: the masks worth naming, wide regions for the vector
// loops, and random ones; buffers sized for a region up to 8 pixels larger.
std::vector<Case> sweepCases(std::mt19937& g)
{
    static const int words[] = {1, 3, 6, 0xF0, 0x11, 0x23, 0x46, 0x86, 0x36, 0xC1, 0xB3, 0x76, 0xE6, 0xD1, 0x56, 0xA3};
    const auto pick = [&](int lo, int hi) { return lo + int(g() % unsigned(hi - lo + 1)); };
    std::vector<Case> v;
    const auto add = [&](RoiSize roi, RoiSize mask, int word, bool inPlace) {
        const RoiSize sized{roi.width + pick(0, 8) * int(g() & 1), roi.height + pick(0, 8) * int(g() & 1)};
        v.push_back({roi, mask, sized, word, inPlace, int(g() % 3) * 64});
    };
    const RoiSize named[] = {{1, 1}, {2, 2}, {3, 3}, {5, 5}, {7, 7}, {4, 4}, {2, 1}, {1, 2}, {3, 5}, {5, 3}, {6, 1},
                             {1, 7}, {9, 3}, {31, 31}, {16, 16}, {30, 2}, {2, 30}, {13, 17}, {8, 6}, {17, 1}};
    int i = 0;
    for (RoiSize m : named) {
        add({pick(1, 24), pick(1, 18)}, m, words[i % 16], (i & 1) != 0);
        ++i;
    }
    // Mirror 2 x 2 on 3 x 3 with nothing in memory; a mask wider than the
    // region, in place; one row and one column.
    add({3, 3}, {2, 2}, 3, false);
    add({3, 3}, {2, 2}, 3, true);
    add({5, 40}, {9, 3}, 1, true);
    add({5, 8}, {5, 5}, 1, false);
    add({1, 9}, {3, 3}, 6, true);
    add({11, 1}, {4, 3}, 3, false);
    // Rows wider than one column strip of the rings.
    add({2100, 2}, {3, 31}, 1, false);
    add({900, 2}, {3, 17}, 0x43, false);
    add({4200, 1}, {5, 31}, 0xF3, false);
    // Only the left and right sides built, on few rows: the bands, out of
    // place as well.
    add({150, 3}, {3, 3}, 0x31, false);
    add({97, 4}, {5, 3}, 0x36, false);
    // Wide masks on wide rows: eight band rows at a time, the last ones and
    // the end of every row one at a time.
    add({300, 13}, {31, 31}, 1, false);
    add({177, 9}, {8, 2}, 0x23, false);
    add({141, 20}, {49, 3}, 0xF0, false);
    add({133, 11}, {65, 1}, 6, false);
    add({260, 10}, {17, 9}, 3, false);
    for (int w : {70, 97, 150})
        for (int m : {1, 3, 4, 7})
            add({w, pick(2, 5)}, {m, pick(1, 4)}, words[pick(0, 15)], (g() & 1) != 0);
    for (int k = 0; k < 36; ++k)
        add({pick(1, 26), pick(1, 20)}, {pick(1, 31), pick(1, 31)}, words[pick(0, 15)], (g() & 1) != 0);
    return v;
}

template <class T>
void sweep()
{
    std::mt19937 g(0xB0C5u + unsigned(sizeof(T)));
    for (const Form<T>& f : forms<T>())
        for (const Case& k : sweepCases(g))
            checkCase(f, k, g);
}

} // namespace

TEST(BoxFilter, EveryFormMaskAndBorderMatchesTheReference8u)
{
    sweep<uint8_t>();
}

TEST(BoxFilter, EveryFormMaskAndBorderMatchesTheReference16u)
{
    sweep<uint16_t>();
}

TEST(BoxFilter, EveryFormMaskAndBorderMatchesTheReference16s)
{
    sweep<int16_t>();
}

TEST(BoxFilter, EveryFormMaskAndBorderMatchesTheReference32f)
{
    sweep<float>();
}

// Masks whose window sums pass the 32-bit range of 16-bit images, byte
// masks about the width where row sums pass 16 bits, and float masks of
// more rows than one pass adds.
TEST(BoxFilter, HugeMasks)
{
    std::mt19937 g(77);
    for (const Form<float>& f : forms<float>()) {
        checkCase(f, {{3, 2}, {2, 600}, {3, 2}, 3, false, 0}, g);
        checkCase(f, {{2, 2}, {3, 530}, {2, 2}, 0xF0, true, 0}, g);
    }
    // Byte row sums of 16 bits under 32-bit sums up to a width of 128.
    for (const Form<uint8_t>& f : forms<uint8_t>()) {
        checkCase(f, {{150, 7}, {128, 3}, {150, 7}, 1, false, 0}, g);
        checkCase(f, {{140, 6}, {128, 5}, {140, 6}, 0xF3, true, 0}, g);
        checkCase(f, {{3, 2}, {129, 2}, {3, 2}, 6, false, 0}, g);
    }
    for (const Form<uint16_t>& f : forms<uint16_t>())
        checkCase(f, {{2, 2}, {190, 180}, {2, 2}, 1, false, 0}, g);
    for (const Form<int16_t>& f : forms<int16_t>())
        checkCase(f, {{2, 3}, {181, 182}, {2, 3}, 0xF0, true, 0}, g);
}

// NaN and infinity reach only the outputs whose windows hold them.
TEST(BoxFilter, NonFiniteValuesStayInTheirWindows)
{
    std::mt19937 g(5);
    for (const Form<float>& f : forms<float>())
        for (RoiSize m : {RoiSize{3, 3}, RoiSize{4, 5}, RoiSize{9, 2}, RoiSize{1, 6}})
            checkCase(f, {{30, 45}, m, {30, 45}, 1, false, 0}, g, true);
    // Counted: a NaN at (12, 20) under a 5 x 7 mask spoils 5 x 7 outputs.
    Canvas<float> src(40, 50, 1, 4), dst(40, 50, 1, 4);
    src.img.fill([](int x, int y, int) { return float(x * 3 + y); });
    src.ref(12, 20, 0) = std::numeric_limits<float>::quiet_NaN();
    WorkBuffer buf(bufferSize(forms<float>()[0], {40, 50}, {5, 7}));
    ASSERT_EQ(zyliFilterBoxBorder_32f_C1R(src.region(), src.step(), dst.region(), dst.step(), {40, 50}, {5, 7}, 1,
                                          nullptr, buf.ptr()),
              StatusOk);
    int nans = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool inWindow = x >= 10 && x <= 14 && y >= 17 && y <= 23;
            EXPECT_EQ(std::isnan(dst.get(x, y, 0)), inWindow) << x << ", " << y;
            nans += std::isnan(dst.get(x, y, 0));
        }
    EXPECT_EQ(nans, 35);
}

namespace {

// One output over a window of given values (all sides in memory).
template <class T>
T meanOf(BoxFn<T> fn, int channels, RoiSize mask, const std::vector<T>& window, int channel)
{
    const Geom geo(mask);
    Canvas<T> src(1, 1, channels, std::max({geo.ax, geo.ay, geo.rx, geo.by, 1})), dst(1, 1, channels, 1);
    src.img.fill([](int, int, int) { return T(0); });
    for (int j = 0; j < mask.height; ++j)
        for (int i = 0; i < mask.width; ++i)
            src.ref(i - geo.ax, j - geo.ay, channel) = window[size_t(j) * mask.width + i];
    int32_t size = 0;
    const DataTypeCode t = std::is_same_v<T, uint8_t> ? DataType8u : std::is_same_v<T, uint16_t> ? DataType16u : DataType16s;
    EXPECT_EQ(zyliFilterBoxBorderGetBufferSize({1, 1}, mask, t, channels, &size), StatusOk);
    WorkBuffer buf(size);
    EXPECT_EQ(fn(src.region(), src.step(), dst.region(), dst.step(), {1, 1}, mask, 0xF0, nullptr, buf.ptr()), StatusOk);
    return dst.get(0, 0, channel);
}

template <class T>
std::vector<T> windowSumming(int n, int64_t sum)
{
    // n values of at most 255 or 65535 adding up to sum.
    const int64_t top = sizeof(T) == 1 ? 255 : 65535;
    std::vector<T> v(size_t(n), T(0));
    for (auto& x : v) {
        const int64_t take = std::min(top, sum);
        x = T(take);
        sum -= take;
    }
    return v;
}

} // namespace

TEST(BoxFilter, TiesAndTheSinglePrecisionReciprocal)
{
    // Ties to even through the reciprocal, every layout of 8 bits.
    EXPECT_EQ(meanOf<uint8_t>(zyliFilterBoxBorder_8u_C1R, 1, {2, 1}, {1, 2}, 0), 2);
    EXPECT_EQ(meanOf<uint8_t>(zyliFilterBoxBorder_8u_C1R, 1, {2, 1}, {2, 3}, 0), 2);
    EXPECT_EQ(meanOf<uint8_t>(zyliFilterBoxBorder_8u_C1R, 1, {2, 2}, {0, 0, 1, 1}, 0), 0);
    EXPECT_EQ(meanOf<uint8_t>(zyliFilterBoxBorder_8u_C1R, 1, {2, 2}, {1, 1, 2, 2}, 0), 2);
    EXPECT_EQ(meanOf<uint8_t>(zyliFilterBoxBorder_8u_C1R, 1, {3, 2}, windowSumming<uint8_t>(6, 15), 0), 2);
    EXPECT_EQ(meanOf<uint8_t>(zyliFilterBoxBorder_8u_C3R, 3, {7, 2}, windowSumming<uint8_t>(14, 91), 1), 7);
    EXPECT_EQ(meanOf<uint8_t>(zyliFilterBoxBorder_8u_C4R, 4, {6, 5}, windowSumming<uint8_t>(30, 75), 2), 3);
    EXPECT_EQ(meanOf<uint8_t>(zyliFilterBoxBorder_8u_AC4R, 4, {2, 3}, windowSumming<uint8_t>(6, 9), 0), 2);
    EXPECT_EQ(meanOf<uint8_t>(zyliFilterBoxBorder_8u_C3R, 3, {2, 2}, windowSumming<uint8_t>(4, 14), 2), 4);
    EXPECT_EQ(meanOf<uint8_t>(zyliFilterBoxBorder_8u_C1R, 1, {3, 3}, std::vector<uint8_t>(9, 255), 0), 255);
    // One and three 16-bit channels: ties to even; the reciprocal of 82 lies
    // below 1/82, so 997.5 gives 997.
    EXPECT_EQ(meanOf<int16_t>(zyliFilterBoxBorder_16s_C1R, 1, {2, 1}, {-3, -2}, 0), -2);
    EXPECT_EQ(meanOf<int16_t>(zyliFilterBoxBorder_16s_C3R, 3, {2, 1}, {-2, -1}, 0), -2);
    EXPECT_EQ(meanOf<uint16_t>(zyliFilterBoxBorder_16u_C1R, 1, {41, 2}, windowSumming<uint16_t>(82, 81795), 0), 997);
    EXPECT_EQ(meanOf<uint16_t>(zyliFilterBoxBorder_16u_C3R, 3, {41, 2}, windowSumming<uint16_t>(82, 81795), 1), 997);
    EXPECT_EQ(meanOf<uint16_t>(zyliFilterBoxBorder_16u_C1R, 1, {41, 2}, std::vector<uint16_t>(82, 65535), 0), 65535);
    // Four 16-bit channels: halves go up.
    EXPECT_EQ(meanOf<uint16_t>(zyliFilterBoxBorder_16u_C4R, 4, {2, 1}, {1, 2}, 0), 2);
    EXPECT_EQ(meanOf<uint16_t>(zyliFilterBoxBorder_16u_AC4R, 4, {2, 1}, {2, 3}, 1), 3);
    EXPECT_EQ(meanOf<int16_t>(zyliFilterBoxBorder_16s_C4R, 4, {2, 1}, {-3, -2}, 0), -2);
    EXPECT_EQ(meanOf<int16_t>(zyliFilterBoxBorder_16s_AC4R, 4, {3, 1}, {-3, -3, -2}, 2), -3);
    EXPECT_EQ(meanOf<int16_t>(zyliFilterBoxBorder_16s_C4R, 4, {2, 2}, {-32768, -32768, -32768, -32768}, 3), -32768);
}

// The caller's rounding mode: the fixed-point byte masks ignore it, every
// other mean follows it.
TEST(BoxFilter, RoundingModeOfTheCaller)
{
    const int old = std::fegetround();
    std::fesetround(FE_TOWARDZERO);
    const uint8_t c1 = meanOf<uint8_t>(zyliFilterBoxBorder_8u_C1R, 1, {3, 3}, windowSumming<uint8_t>(9, 14), 0);
    const uint8_t c3 = meanOf<uint8_t>(zyliFilterBoxBorder_8u_C3R, 3, {3, 3}, windowSumming<uint8_t>(9, 14), 0);
    const uint8_t c1any = meanOf<uint8_t>(zyliFilterBoxBorder_8u_C1R, 1, {3, 5}, windowSumming<uint8_t>(15, 23), 0);
    const uint16_t half = meanOf<uint16_t>(zyliFilterBoxBorder_16u_C4R, 4, {2, 1}, {1, 2}, 0);
    std::fesetround(old);
    EXPECT_EQ(c1, 2);    // 14 / 9 = 1.56, to nearest
    EXPECT_EQ(c3, 1);    // the mode's truncation
    EXPECT_EQ(c1any, 1); // 23 / 15 = 1.53
    EXPECT_EQ(half, 2);  // truncates after adding one half
}

namespace {

// Tiles of an image whose border is in memory give the whole image's result
// bit for bit, one buffer sized for the largest tile serving all of them.
template <class T>
void tilesAgree(const Form<T>& f, RoiSize mask, int word)
{
    std::mt19937 g(31);
    const RoiSize whole{53, 41}, tile{16, 11};
    const Geom geo(mask);
    const int margin = std::max({geo.ax, geo.ay, geo.rx, geo.by, 1});
    Canvas<T> src(whole.width, whole.height, f.stored, margin), a(whole.width, whole.height, f.stored, margin),
        b(whole.width, whole.height, f.stored, margin);
    fillCanvas(src, g);
    T value[4] = {T(1), T(2), T(3), T(4)};
    // The extended image in memory around the region, as the rule builds it.
    Canvas<T> ext = src;
    const Canvas<T> orig = src;
    for (int y = -geo.ay; y < whole.height + geo.by; ++y)
        for (int x = -geo.ax; x < whole.width + geo.rx; ++x)
            for (int c = 0; c < f.stored; ++c)
                ext.ref(x, y, c) = extPixel(orig, geo, word, value, x, y, c);
    {
        WorkBuffer buf(bufferSize(f, whole, mask));
        ASSERT_EQ(f.fn(src.region(), src.step(), a.region(), a.step(), whole, mask, word, value, buf.ptr()), StatusOk);
    }
    WorkBuffer buf(bufferSize(f, tile, mask));
    for (int y0 = 0; y0 < whole.height; y0 += tile.height)
        for (int x0 = 0; x0 < whole.width; x0 += tile.width) {
            const RoiSize t{std::min(tile.width, whole.width - x0), std::min(tile.height, whole.height - y0)};
            ASSERT_EQ(f.fn(&ext.ref(x0, y0, 0), ext.step(), &b.ref(x0, y0, 0), b.step(), t, mask, 0xF0, nullptr,
                           buf.ptr()),
                      StatusOk);
        }
    EXPECT_TRUE(buf.tailIntact());
    for (int y = 0; y < whole.height; ++y)
        for (int x = 0; x < whole.width; ++x)
            for (int c = 0; c < f.computed(); ++c)
                ASSERT_TRUE(sameBits(a.get(x, y, c), b.get(x, y, c)))
                    << f.name << " mask " << mask.width << "x" << mask.height << " at " << x << ", " << y;
}

} // namespace

TEST(BoxFilter, TilesWithTheirBorderInMemoryEqualTheWhole)
{
    for (RoiSize m : {RoiSize{7, 5}, RoiSize{2, 2}, RoiSize{31, 31}}) {
        for (const auto& f : forms<uint8_t>())
            tilesAgree(f, m, 3);
        for (const auto& f : forms<uint16_t>())
            tilesAgree(f, m, 1);
        for (const auto& f : forms<int16_t>())
            tilesAgree(f, m, 6);
        for (const auto& f : forms<float>())
            tilesAgree(f, m, 3);
    }
}

TEST(BoxFilter, BufferSizeQuery)
{
    int32_t s = -1, t = -1;
    EXPECT_EQ(zyliFilterBoxBorderGetBufferSize({100, 50}, {5, 5}, DataType8u, 1, &s), StatusOk);
    EXPECT_EQ(s, 15168);
    EXPECT_EQ(zyliFilterBoxBorderGetBufferSize({8, 8}, {5, 5}, DataType8u, 1, &s), StatusOk);
    EXPECT_EQ(s, 2368);
    EXPECT_EQ(zyliFilterBoxBorderGetBufferSize({100, 50}, {4, 4}, DataType32f, 4, &s), StatusOk);
    EXPECT_EQ(s, 48128);
    EXPECT_EQ(zyliFilterBoxBorderGetBufferSize({40000, 40000}, {3, 3}, DataType8u, 1, &s), StatusOk);
    EXPECT_EQ(s, 2880768);
    // One function under two names.
    for (DataTypeCode dt : {DataType8u, DataType16u, DataType16s, DataType32f})
        for (int n : {1, 3, 4}) {
            EXPECT_EQ(zyliFilterBoxBorderGetBufferSize({77, 31}, {6, 9}, dt, n, &s), StatusOk);
            EXPECT_EQ(zyliSumWindowGetBufferSize({77, 31}, {6, 9}, dt, n, &t), StatusOk);
            EXPECT_EQ(s, t);
        }
    // Checks in order; nothing stored on failure.
    struct Bad {
        RoiSize roi, mask;
        DataTypeCode type;
        int n;
        bool null;
        StatusCode want;
    };
    const Bad bad[] = {{{0, 5}, {0, 0}, 2, 2, true, StatusNullPointer},
                       {{0, 5}, {0, 0}, 2, 2, false, StatusBadSize},
                       {{5, -1}, {3, 3}, DataType8u, 1, false, StatusBadSize},
                       {{5, 5}, {3, 0}, 2, 2, false, StatusBadMaskSize},
                       {{5, 5}, {3, 3}, DataType32s, 2, false, StatusBadDataType},
                       {{5, 5}, {3, 3}, DataType16s, 2, false, StatusBadChannelCount},
                       {{5, 5}, {3, 3}, DataType16u, 5, false, StatusBadChannelCount},
                       {{5, 5}, {3, 3}, DataType32f, 4, true, StatusNullPointer},
                       {{20000, 20000}, {20000, 20000}, DataType8u, 1, false, StatusSizeOverflow},
                       {{30000, 30000}, {30000, 30000}, DataType8u, 1, false, StatusSizeOverflow},
                       {{2147483647, 3}, {2147483647, 2}, DataType32f, 4, false, StatusSizeOverflow}};
    for (const Bad& b : bad) {
        s = 12345;
        EXPECT_EQ(zyliFilterBoxBorderGetBufferSize(b.roi, b.mask, b.type, b.n, b.null ? nullptr : &s), b.want);
        EXPECT_EQ(s, 12345);
    }
}

namespace {

// Every check of every form, alone and against the others, in the form's
// order; nothing written on failure.
template <class T>
void checksOf(const Form<T>& f)
{
    Canvas<T> src(6, 5, f.stored, 2), dst(6, 5, f.stored, 2);
    const Canvas<T> before = dst;
    const T value[4] = {T(1), T(2), T(3), T(4)};
    WorkBuffer buf(bufferSize(f, {6, 5}, {3, 3}));
    T* s = src.region();
    T* d = dst.region();
    uint8_t* w = buf.ptr();
    const int32_t ss = src.step(), ds = dst.step();
    const RoiSize r{6, 5}, m{3, 3};
    struct Call {
        const T* src;
        int32_t srcStep;
        T* dst;
        int32_t dstStep;
        RoiSize roi, mask;
        int32_t word;
        const T* value;
        uint8_t* buf;
        StatusCode ptrFirst, borderFirst;
    };
    const StatusCode N = StatusNullPointer, B = StatusBadBorderType, Ok = StatusOk;
    const Call calls[] = {
        {nullptr, ss, d, ds, r, m, 1, value, w, N, N},
        {s, ss, nullptr, ds, r, m, 1, value, w, N, N},
        {s, ss, d, ds, r, m, 1, value, nullptr, N, N},
        {s, 0, d, ds, r, m, 1, value, w, StatusBadStep, StatusBadStep},
        {s, ss, d, -4, r, m, 1, value, w, StatusBadStep, StatusBadStep},
        {s, ss, d, ds, {0, 5}, m, 1, value, w, StatusBadSize, StatusBadSize},
        {s, ss, d, ds, {6, -2}, m, 1, value, w, StatusBadSize, StatusBadSize},
        {s, ss, d, ds, r, {3, 0}, 1, value, w, StatusBadMaskSize, StatusBadMaskSize},
        {s, ss, d, ds, r, m, 0x1F1, value, w, B, B},
        {s, ss, d, ds, r, m, -1, value, w, B, B},
        {s, ss, d, ds, r, m, 0, value, w, B, B},
        {s, ss, d, ds, r, m, 2, value, w, B, B},
        {s, ss, d, ds, r, m, 0x14, value, w, B, B},
        {s, ss, d, ds, r, m, 0x35, value, w, B, B},
        {s, ss, d, ds, r, m, 0x77, value, w, B, B},
        {s, ss, d, ds, r, m, 0xFF, value, w, B, B},
        {s, ss, d, ds, r, m, 0x70, value, w, B, B},
        {s, ss, d, ds, r, m, 6, nullptr, w, N, N},
        {s, ss, d, ds, r, m, 0xF6, nullptr, w, N, N},
        // Orders: the first failing check decides.
        {nullptr, ss, d, ds, r, m, 0x1F1, value, w, N, B},
        {s, 0, d, ds, r, m, 2, value, w, StatusBadStep, B},
        {s, ss, d, ds, {0, 0}, {0, 0}, -1, value, w, StatusBadSize, B},
        {s, ss, d, ds, r, {0, 3}, 0x1F6, nullptr, w, StatusBadMaskSize, B},
        {s, 0, d, ds, r, m, 6, nullptr, w, StatusBadStep, StatusBadStep},
        {nullptr, ss, d, ds, r, m, 6, nullptr, w, N, N},
    };
    for (const Call& c : calls) {
        const StatusCode want = f.pointersFirst ? c.ptrFirst : c.borderFirst;
        EXPECT_EQ(f.fn(c.src, c.srcStep, c.dst, c.dstStep, c.roi, c.mask, c.word, c.value, c.buf), want)
            << f.name << " word 0x" << std::hex << c.word;
        expectOnlyComputed(before, dst, 0, f.name);
    }
    // Accepted without a value: every side in memory, and kinds that read none.
    for (int word : {0xF0, 0xF1, 0xF3, 1, 3, 0x13})
        EXPECT_EQ(f.fn(s, ss, d, ds, r, m, word, nullptr, w), Ok) << f.name << " word 0x" << std::hex << word;
}

} // namespace

TEST(BoxFilter, ArgumentChecksInTheirOrder)
{
    for (const auto& f : forms<uint8_t>())
        checksOf(f);
    for (const auto& f : forms<uint16_t>())
        checksOf(f);
    for (const auto& f : forms<int16_t>())
        checksOf(f);
    for (const auto& f : forms<float>())
        checksOf(f);
}

// Sources with odd byte steps (16-bit rows at odd addresses) give what the
// same pixels give at even ones.
TEST(BoxFilter, OddByteSteps)
{
    const int W = 37, H = 9, M = 3;
    for (bool inPlace : {false, true})
        for (int n : {1, 3, 4}) {
            const int pix = 2 * n, evenStep = (W + 2 * M) * pix + 6, oddStep = evenStep + 1;
            std::vector<uint8_t> a(size_t(evenStep) * (H + 2 * M) + 8), b(size_t(oddStep) * (H + 2 * M) + 8);
            std::mt19937 g(n);
            for (int y = 0; y < H + 2 * M; ++y)
                for (int k = 0; k < (W + 2 * M) * pix; ++k) {
                    const uint8_t v = uint8_t(g());
                    a[size_t(y) * evenStep + k] = v;
                    b[1 + size_t(y) * oddStep + k] = v;
                }
            std::vector<uint8_t> oa(a.size()), ob(b.size());
            using Fn = BoxFn<uint16_t>;
            const Fn fn = n == 1 ? zyliFilterBoxBorder_16u_C1R : n == 3 ? zyliFilterBoxBorder_16u_C3R : zyliFilterBoxBorder_16u_C4R;
            int32_t size = 0;
            ASSERT_EQ(zyliFilterBoxBorderGetBufferSize({W, H}, {5, 3}, DataType16u, n, &size), StatusOk);
            WorkBuffer buf(size);
            const auto run = [&](std::vector<uint8_t>& in, std::vector<uint8_t>& out, size_t off, int step) {
                uint16_t* s = reinterpret_cast<uint16_t*>(in.data() + off + size_t(M) * step + M * pix);
                uint16_t* d = inPlace ? s : reinterpret_cast<uint16_t*>(out.data() + off + size_t(M) * step + M * pix);
                EXPECT_EQ(fn(s, step, d, step, {W, H}, {5, 3}, 0x43, nullptr, buf.ptr()), StatusOk);
            };
            run(a, oa, 0, evenStep);
            run(b, ob, 1, oddStep);
            const std::vector<uint8_t>& ra = inPlace ? a : oa;
            const std::vector<uint8_t>& rb = inPlace ? b : ob;
            for (int y = 0; y < H + 2 * M; ++y)
                ASSERT_EQ(std::memcmp(&ra[size_t(y) * evenStep], &rb[1 + size_t(y) * oddStep], size_t((W + 2 * M) * pix)), 0)
                    << "channels " << n << " row " << y;
        }
}

// ---- The 64f box filter: no border, the caller's anchor ----

namespace {

double ref64f(const Canvas<double>& src, RoiSize mask, ImagePoint anchor, int x, int y)
{
    const bool fixed = mask.height >= 2 && (mask.width == 3 || mask.width == 5);
    const double f = fixed ? (mask.width == 3 ? 0.3333333333333333 : 0.2) / double(mask.height)
                           : 1.0 / (double(mask.height) * double(mask.width));
    double out = 0;
    for (int j = 0; j < mask.height; ++j) {
        const auto s = [&](int i) { return src.get(x - anchor.x + i, y - anchor.y + j, 0); };
        double h;
        if (fixed && mask.width == 3) {
            h = (s(0) + s(1)) + s(2);
        } else if (fixed) {
            h = ((s(0) + s(1)) + (s(2) + s(3))) + s(4);
        } else {
            h = s(0);
            for (int i = 1; i < mask.width; ++i)
                h += s(i);
        }
        out = j == 0 ? h : out + h;
    }
    return out * f;
}

} // namespace

TEST(BoxFilter64f, MatchesTheReferenceForAnyMaskAndAnchor)
{
    std::mt19937 g(64);
    struct K {
        RoiSize roi, mask;
        ImagePoint anchor;
    };
    std::vector<K> cases = {{{1, 1}, {1, 1}, {0, 0}},     {{9, 1}, {3, 5}, {1, 2}},   {{1, 6}, {5, 5}, {2, 2}},
                            {{20, 7}, {3, 3}, {1, 1}},    {{33, 9}, {5, 2}, {0, 1}},  {{19, 4}, {3, 1}, {1, 0}},
                            {{17, 3}, {5, 1}, {4, 0}},    {{70, 5}, {4, 6}, {3, 0}},  {{41, 3}, {9, 2}, {-2, 3}},
                            {{6, 5}, {12, 9}, {6, 4}},    {{3, 2}, {31, 31}, {15, 15}}, {{65, 11}, {2, 2}, {0, 0}}};
    for (int k = 0; k < 30; ++k)
        cases.push_back({{1 + int(g() % 40), 1 + int(g() % 12)}, {1 + int(g() % 9), 1 + int(g() % 9)},
                         {int(g() % 9) - 1, int(g() % 9) - 1}});
    for (const K& k : cases) {
        const int M = 12;
        Canvas<double> src(k.roi.width, k.roi.height, 1, M + 30), dst(k.roi.width, k.roi.height, 1, 2);
        src.img.fill([&](int, int, int) { return std::uniform_real_distribution<double>(-1e3, 1e3)(g); });
        const Canvas<double> before = dst;
        ASSERT_EQ(zyliFilterBox_64f_C1R(src.region(), src.step(), dst.region(), dst.step(), k.roi, k.mask, k.anchor), StatusOk);
        for (int y = 0; y < k.roi.height; ++y)
            for (int x = 0; x < k.roi.width; ++x)
                ASSERT_TRUE(sameBits(dst.get(x, y, 0), ref64f(src, k.mask, k.anchor, x, y)))
                    << "region " << k.roi.width << "x" << k.roi.height << " mask " << k.mask.width << "x" << k.mask.height
                    << " at " << x << ", " << y;
        expectOnlyComputed(before, dst, 1, "64f");
    }
    // Width 3: the double nearest 1/3 over the height, not 1/9.
    Canvas<double> one(4, 4, 1, 2), out(4, 4, 1, 1);
    one.img.fill([](int, int, int) { return 1.0; });
    ASSERT_EQ(zyliFilterBox_64f_C1R(one.region(), one.step(), out.region(), out.step(), {4, 4}, {3, 3}, {1, 1}), StatusOk);
    EXPECT_EQ(out.get(2, 2, 0), 9.0 * (0.3333333333333333 / 3.0));
}

TEST(BoxFilter64f, NonFiniteValuesStayInTheirWindows)
{
    for (RoiSize m : {RoiSize{3, 3}, RoiSize{5, 4}, RoiSize{4, 6}, RoiSize{7, 1}}) {
        Canvas<double> src(30, 30, 1, 8), dst(30, 30, 1, 1);
        src.img.fill([](int x, int y, int) { return double(x - y); });
        src.ref(10, 12, 0) = std::numeric_limits<double>::infinity();
        const ImagePoint a{m.width / 2, m.height / 2};
        ASSERT_EQ(zyliFilterBox_64f_C1R(src.region(), src.step(), dst.region(), dst.step(), {30, 30}, m, a), StatusOk);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                const bool inWindow = 10 >= x - a.x && 10 < x - a.x + m.width && 12 >= y - a.y && 12 < y - a.y + m.height;
                EXPECT_EQ(std::isfinite(dst.get(x, y, 0)), !inWindow) << x << ", " << y;
            }
    }
}

TEST(BoxFilter64f, ArgumentChecks)
{
    Canvas<double> src(8, 6, 1, 4), dst(8, 6, 1, 1);
    const Canvas<double> before = dst;
    const double* s = src.region();
    double* d = dst.region();
    const RoiSize r{8, 6}, m{3, 3};
    const ImagePoint a{1, 1};
    EXPECT_EQ(zyliFilterBox_64f_C1R(nullptr, src.step(), d, dst.step(), r, m, a), StatusNullPointer);
    EXPECT_EQ(zyliFilterBox_64f_C1R(s, src.step(), nullptr, dst.step(), r, m, a), StatusNullPointer);
    EXPECT_EQ(zyliFilterBox_64f_C1R(nullptr, 0, d, 0, {0, 0}, m, a), StatusNullPointer);
    EXPECT_EQ(zyliFilterBox_64f_C1R(s, 0, d, 0, {0, 6}, m, a), StatusBadSize);
    EXPECT_EQ(zyliFilterBox_64f_C1R(s, 0, d, 0, r, {3, 0}, a), StatusBadSize);
    EXPECT_EQ(zyliFilterBox_64f_C1R(s, (8 + 3 - 1) * 8 - 1, d, dst.step(), r, m, a), StatusBadStep);
    EXPECT_EQ(zyliFilterBox_64f_C1R(s, src.step(), d, 8 * 8 - 1, r, m, a), StatusBadStep);
    // Steps compared without a 32-bit product that wraps.
    EXPECT_EQ(zyliFilterBox_64f_C1R(s, 64, d, 64, {536870912, 1}, {1, 1}, {0, 0}), StatusBadStep);
    EXPECT_EQ(zyliFilterBox_64f_C1R(s, 2147483640, d, 64, {8, 1}, {268435450, 1}, {0, 0}), StatusBadStep);
    expectOnlyComputed(before, dst, 0, "64f checks");
    // The smallest steps that pass.
    EXPECT_EQ(zyliFilterBox_64f_C1R(s, (8 + 3 - 1) * 8, d, 8 * 8, r, m, a), StatusOk);
}

// ---- OpenCV: the same means where its rounding agrees ----

#ifdef ZYL_HAVE_OPENCV

namespace {

template <class T>
int cvDepth()
{
    return std::is_same_v<T, uint8_t> ? CV_8U : std::is_same_v<T, uint16_t> ? CV_16U : std::is_same_v<T, int16_t> ? CV_16S : CV_32F;
}

// Odd areas have no halves: the means agree exactly while the error of the
// single-precision reciprocal (about 2^-23 of the mean) stays below the
// nearest distance to a half, 1 / (2 area); otherwise, and at the halves of
// even areas (which OpenCV rounds to even in double), they may differ by
// one. Floats within a few rounding errors of the window's magnitude.
template <class T>
void againstOpenCv(const Form<T>& f)
{
    cv::setNumThreads(1);
    std::mt19937 g(99);
    const RoiSize roi{45, 38};
    const RoiSize masks[] = {{1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 5}, {6, 6}, {7, 7}, {8, 5},
                             {15, 15}, {16, 9}, {31, 31}, {30, 30}, {2, 31}, {31, 1}, {11, 13}};
    const std::pair<int, int> borders[] = {{1, cv::BORDER_REPLICATE}, {3, cv::BORDER_REFLECT_101}, {6, cv::BORDER_CONSTANT}};
    for (RoiSize m : masks)
        for (auto [word, cvBorder] : borders) {
            const Geom geo(m);
            Canvas<T> src(roi.width, roi.height, f.stored, 1), dst(roi.width, roi.height, f.stored, 1);
            src.img.fill([&](int, int, int) {
                if constexpr (std::is_floating_point_v<T>)
                    return T(std::uniform_real_distribution<float>(0.0f, 1000.0f)(g));
                else
                    return T(g() >> 8);
            });
            T value[4] = {T(17), T(200), T(3), T(99)};
            WorkBuffer buf(bufferSize(f, roi, m));
            ASSERT_EQ(f.fn(src.region(), src.step(), dst.region(), dst.step(), roi, m, word, value, buf.ptr()), StatusOk);
            const int type = CV_MAKETYPE(cvDepth<T>(), f.stored);
            const cv::Mat in(roi.height, roi.width, type, src.region(), size_t(src.step()));
            cv::Mat bordered, out;
            cv::copyMakeBorder(in, bordered, geo.ay, geo.by, geo.ax, geo.rx, cvBorder,
                               cv::Scalar(double(value[0]), double(value[1]), double(value[2]), double(value[3])));
            cv::blur(bordered, out, cv::Size(m.width, m.height), cv::Point(geo.ax, geo.ay), cv::BORDER_ISOLATED);
            const int64_t area = int64_t(m.width) * m.height;
            const bool exact = area % 2 == 1 && double(std::numeric_limits<T>::max()) * double(area) < 4194304.0;
            int reported = 0;
            for (int y = 0; y < roi.height; ++y)
                for (int x = 0; x < roi.width; ++x)
                    for (int c = 0; c < f.stored; ++c) {
                        const double want = double(out.ptr<T>(y + geo.ay)[(x + geo.ax) * f.stored + c]);
                        const double got = double(dst.get(x, y, c));
                        const double tol = std::is_floating_point_v<T> ? 1e-5 * std::abs(want) + 1e-4 : exact ? 0 : 1;
                        if (std::abs(got - want) > tol && reported++ < 3)
                            ADD_FAILURE() << f.name << " mask " << m.width << "x" << m.height << " word " << word << " at "
                                          << x << ", " << y << " channel " << c << ": " << got << " against " << want;
                    }
        }
}

} // namespace

TEST(BoxFilter, AgreesWithOpenCv)
{
    for (const auto& f : forms<uint8_t>())
        if (!f.alpha)
            againstOpenCv(f);
    for (const auto& f : forms<uint16_t>())
        if (!f.alpha)
            againstOpenCv(f);
    for (const auto& f : forms<int16_t>())
        if (!f.alpha)
            againstOpenCv(f);
    for (const auto& f : forms<float>())
        if (!f.alpha)
            againstOpenCv(f);
}

#endif
