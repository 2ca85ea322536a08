// Bilateral filter with border against a double-precision evaluation of its
// weights over the extended image (replicate, mirror, constant, sides in
// memory; banded, whole-padded and all-in-memory regions; every layout of
// both interfaces) with work buffers of exactly the reported size; the size
// queries, the record and its tables, and the check orders.
#include "zylimage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// One entry point of the filter: f32 picks the element type, longForm the _L interface with 64-bit
// sizes and steps. run() tests longForm first and then knows only byte functions, so a float long
// form would need a branch of its own there.
struct Form {
    const char* name;
    bool f32, longForm;
    int ch;
};

// Tests below pick entries by index (0, 1, 2 and 4 in CheckOrder), so new forms belong at the end.
const Form kForms[] = {
    {"8u_C1R", false, false, 1}, {"8u_C3R", false, false, 3},   {"32f_C1R", true, false, 1},
    {"32f_C3R", true, false, 3}, {"8u_C1R_L", false, true, 1}, {"8u_C3R_L", false, true, 3},
};

// Sizes of a form: record and work buffer (0 when the query fails).
StatusCode sizes(const Form& f, int w, int h, int r, int64_t& spec, int64_t& buf)
{
    const DataTypeCode t = f.f32 ? DataType32f : DataType8u;
    if (f.longForm)
        return zyliFilterBilateralBorderGetBufferSize_L(100, RoiSizeL{w, h}, r, t, f.ch, 2, &spec, &buf);
    // The plain query writes 32-bit results; they are widened afterwards so that callers handle
    // both interfaces through the same 64-bit outputs.
    int32_t s = 0, b = 0;
    const StatusCode st = zyliFilterBilateralBorderGetBufferSize(100, RoiSize{w, h}, r, t, f.ch, 2, &s, &b);
    spec = s;
    buf = b;
    return st;
}

// The spec pointer needs no alignment: Init places the record behind it and stores the distance in
// the first byte.
StatusCode init(const Form& f, int w, int h, int r, float rv, float sv, uint8_t* spec)
{
    const DataTypeCode t = f.f32 ? DataType32f : DataType8u;
    return f.longForm ? zyliFilterBilateralBorderInit_L(100, RoiSizeL{w, h}, r, t, f.ch, 2, rv, sv, spec)
                      : zyliFilterBilateralBorderInit(100, RoiSize{w, h}, r, t, f.ch, 2, rv, sv, spec);
}

// One call of the form; src/dst point at the region, steps in bytes.
StatusCode run(const Form& f, const void* src, int64_t ss, void* dst, int64_t ds, int w, int h, int border,
               const void* value, const uint8_t* spec, uint8_t* buf)
{
    const RoiSize roi{w, h};
    // The border value arrives untyped and is cast both ways; only the pointer matching the form's
    // element type is passed on.
    auto u8 = static_cast<const uint8_t*>(value);
    auto fl = static_cast<const float*>(value);
    if (f.longForm) {
        auto fn = f.ch == 1 ? zyliFilterBilateralBorder_8u_C1R_L : zyliFilterBilateralBorder_8u_C3R_L;
        return fn(static_cast<const uint8_t*>(src), ss, static_cast<uint8_t*>(dst), ds, RoiSizeL{w, h}, border, u8,
                  spec, buf);
    }
    if (f.f32) {
        auto fn = f.ch == 1 ? zyliFilterBilateralBorder_32f_C1R : zyliFilterBilateralBorder_32f_C3R;
        return fn(static_cast<const float*>(src), int32_t(ss), static_cast<float*>(dst), int32_t(ds), roi, border,
                  fl, spec, buf);
    }
    auto fn = f.ch == 1 ? zyliFilterBilateralBorder_8u_C1R : zyliFilterBilateralBorder_8u_C3R;
    return fn(static_cast<const uint8_t*>(src), int32_t(ss), static_cast<uint8_t*>(dst), int32_t(ds), roi, border, u8,
              spec, buf);
}

// A parent image of doubles (the values the form stores) with the region at
// (m, m), and the extended-image rule of a border word.
struct Scene {
    // Region size w x h, filter radius r, channels ch, margin m around the region, and parent size
    // pw x ph, which must be the region plus m on each side.
    int w, h, r, ch, m, pw, ph;
    std::vector<double> px; // pw x ph x ch

    // Coordinates count from the region's corner and may be negative down to -m: at(-m, -m, 0) is
    // px[0].
    double at(int x, int y, int c) const { return px[(size_t(y + m) * pw + (x + m)) * ch + c]; }

    // Extended pixel (x, y) of the region: rows first, then columns.
    double ext(int x, int y, int c, int border, const double* value) const
    {
        // The high four bits name the sides whose neighbours are real pixels in memory: 0x10 top,
        // 0x20 bottom, 0x40 left, 0x80 right. Border 0xC3 thus reads left and right from the
        // parent and applies kind 3 above and below.
        const unsigned fl = border == 0xF0 ? 0xF0u : unsigned(border) & 0xF0u;
        // The low four bits say how the other sides are made up: 1 repeats the edge pixel, 6 takes
        // the constant, and what remains is mirrored without repeating the edge.
        const int kind = border & 0xF;
        auto map = [&](int i, int n, bool lo, bool hi, bool& isConst) {
            // The indices that hold real pixels on this axis are [a, b), widened by r on a side in
            // memory. Border 0x16 with h = 20 and r = 2 gives rows -2 to 19.
            const int a = lo ? -r : 0, b = n + (hi ? r : 0);
            if (i >= a && i < b)
                return i;
            if (fl == 0xF0u)
                return i;
            // The index returned here is a dummy: the flag makes the caller take the border value
            // instead of reading a pixel.
            if (kind == 6) {
                isConst = true;
                return 0;
            }
            // Replication and mirroring work on the widened range, so the edge they start from is
            // the outermost pixel in memory, not the region's own edge.
            const int len = b - a;
            int j = i - a;
            if (kind == 1)
                j = j < 0 ? 0 : len - 1;
            else if (len == 1)
                j = 0;
            else {
                // A mirror without a doubled edge repeats every 2 * len - 2 indices. That is 0 for
                // len = 1, hence the separate case above, which avoids a modulo by zero.
                const int p = 2 * len - 2;
                // Adding p after the first modulo makes negative indices positive, and a radius
                // larger than the image folds several times. With len = 3, p = 4: j = -5 gives -1,
                // then 3, which reflects to 1.
                j = ((j % p) + p) % p;
                if (j >= len)
                    j = p - j;
            }
            return a + j;
        };
        // Both axes share the flag, so a pixel outside on either one, corners included, is the
        // constant.
        bool isConst = false;
        const int yy = map(y, h, fl & 0x10, fl & 0x20, isConst);
        const int xx = map(x, w, fl & 0x40, fl & 0x80, isConst);
        if (isConst)
            return value ? value[c] : 0.0;
        return at(xx, yy, c);
    }
};

// The filtered value of the Part's weights, in double precision.
double reference(const Scene& s, bool f32, int x, int y, int c, int border, const double* value, double rv, double sv)
{
    const int r = s.r;
    // sv is used as a variance, not as a deviation: the spatial weight is e^(-d2 / (2 sv)) of the
    // squared distance d2.
    const double q = -0.5 / sv;
    // Spatial weight of the four direct neighbours, needed only for the radius 1 cut below.
    const double k1 = q > -25 ? std::exp(q) : 0.0;
    double num = 0, den = 0;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            // The window is a disc, not a square: radius 1 keeps 5 offsets, radius 2 keeps 13 and
            // radius 3 keeps 29.
            const int d2 = dx * dx + dy * dy;
            if (d2 > r * r)
                continue;
            // The colour distance is the sum of absolute differences over the channels, so a
            // neighbour has one weight shared by them all, whichever channel c is being filtered.
            double d = 0;
            for (int k = 0; k < s.ch; ++k)
                d += std::fabs(s.ext(x + dx, y + dy, k, border, value) - s.ext(x, y, k, border, value));
            // Exponents of -25 and below count as weight 0, for the spatial and the range weight
            // alike.
            const double sw = d2 == 0 ? 1.0 : q * d2 > -25 ? std::exp(q * d2) : 0.0;
            double rw = -0.5 * d * d / rv;
            rw = rw > -25 ? std::exp(rw) : 0.0;
            // Byte forms look range weights up in a table that ends below 1e-10. With rv = 900, a
            // distance of 203 gives 1.14e-10 and stays, while 204 gives 9.1e-11 and becomes 0.
            if (!f32 && rw < 1e-10)
                rw = 0;
            // The centre weighs exactly 1 and no weight is negative, so den is at least 1 and the
            // final division is defined.
            double wgt = d2 == 0 ? 1.0 : sw * rw;
            // At radius 1 the byte table holds the product of both weights, so the cut applies to
            // the product. With rv = 900 and sv = 2.5, k1 is 0.819, and distance 203 now falls out
            // as well (9.3e-11) while 202 stays.
            if (!f32 && r == 1 && d2 != 0 && rw * k1 < 1e-10)
                wgt = 0;
            den += wgt;
            num += wgt * s.ext(x + dx, y + dy, c, border, value);
        }
    return num / den;
}

// withValue = false passes a null border value; for kind 6 the reference then expects 0 in every
// channel.
struct Case {
    int w, h, r, border;
    bool withValue;
};

// Banded wide and narrow regions, whole-padded regions, all sides in memory,
// single sides in memory, a constant with and without a value.
const Case kCases[] = {
    {20, 17, 1, 0x01, false}, {20, 17, 2, 0x03, false}, {20, 17, 3, 0x06, true},  {21, 18, 4, 0x01, false},
    {12, 20, 2, 0x16, true},  {12, 20, 1, 0x33, false}, {18, 16, 3, 0xC3, false}, {17, 19, 2, 0x91, false},
    {5, 9, 3, 0x01, false},   {5, 9, 2, 0x03, false},   {6, 4, 2, 0x06, false},   {3, 3, 5, 0x43, false},
    {7, 7, 3, 0x06, true},    {19, 9, 1, 0xF0, false},  {16, 5, 2, 0xF6, false},  {15, 6, 3, 0xF0, false},
    {2, 1, 1, 0x03, false},   {1, 1, 1, 0x01, false},
};

// For each form and case: query the sizes, build the record, filter a region inside a larger
// parent image, and compare every element with reference() and every margin byte with its canary.
TEST(BilateralBorder, MatchesDoubleReference)
{
    // One fixed-seed generator runs through all cases, so failures repeat, but adding or moving a
    // case changes the pixels of the ones after it.
    std::mt19937 rng(7);
    for (const Form& f : kForms)
        for (const Case& k : kCases) {
            const std::string what = std::string(f.name) + " " + std::to_string(k.w) + "x" + std::to_string(k.h) +
                                     " r" + std::to_string(k.r) + " border " + std::to_string(k.border);
            SCOPED_TRACE(what);
            int64_t specBytes = 0, bufBytes = 0;
            ASSERT_EQ(sizes(f, k.w, k.h, k.r, specBytes, bufBytes), StatusOk);
            const float rv = f.f32 ? 400.0f : 900.0f, sv = 2.5f;
            // One byte more than reported, with the record pointer moved by one: Init gets an odd
            // offset into the allocation and exactly the reported room behind it.
            std::vector<uint8_t> spec(size_t(specBytes) + 1);
            ASSERT_EQ(init(f, k.w, k.h, k.r, rv, sv, spec.data() + 1), StatusOk);
            // The margin exceeds the radius by 2, so reads up to r pixels outside the region stay
            // within the parent when sides are in memory.
            Scene s{k.w, k.h, k.r, f.ch, k.r + 2, 0, 0, {}};
            s.pw = k.w + 2 * s.m;
            s.ph = k.h + 2 * s.m;
            s.px.resize(size_t(s.pw) * s.ph * f.ch);
            // Smooth areas and edges: a ramp with steps and noise.
            for (int y = 0; y < s.ph; ++y)
                for (int x = 0; x < s.pw; ++x)
                    for (int c = 0; c < f.ch; ++c) {
                        // The sum is at most 89 + 120 + 11 = 220 and fits a byte. Float forms add
                        // quarters, which a float holds exactly, so source and reference see equal
                        // values.
                        double v = (x * 7 + y * 3 + c * 40) % 90 + (x > s.pw / 2 ? 120 : 0) + double(rng() % 12);
                        s.px[(size_t(y) * s.pw + x) * f.ch + c] = f.f32 ? v + 0.25 * double(rng() % 4) : v;
                    }
            // The same three numbers are repeated below as bytes and floats for the call; they
            // must stay equal, or the reference uses another constant than the filter.
            const double valueD[3] = {200, 17, 99};
            const int es = f.f32 ? 4 : 1;
            const int64_t P = int64_t(f.ch) * es;
            std::vector<uint8_t> src(size_t(s.pw) * s.ph * P);
            for (size_t i = 0; i < s.px.size(); ++i) {
                if (f.f32) {
                    const float v = float(s.px[i]);
                    std::memcpy(&src[i * 4], &v, 4);
                } else
                    src[i] = uint8_t(s.px[i]);
            }
            uint8_t v8[3] = {200, 17, 99};
            float vf[3] = {200, 17, 99};
            const void* value = k.withValue ? (f.f32 ? static_cast<const void*>(vf) : v8) : nullptr;
            const int64_t ss = s.pw * P;
            // Destination with a margin of canaries.
            const int dw = k.w + 2, dh = k.h + 2;
            std::vector<uint8_t> dst(size_t(dw) * dh * P, 0xA5);
            std::vector<uint8_t> buf(static_cast<size_t>(bufBytes));
            // Region pixel (0, 0) is parent pixel (m, m), so the step is the parent's row length
            // and the neighbours in memory are the parent's own pixels.
            const uint8_t* region = src.data() + s.m * ss + s.m * P;
            // Skips one row and one pixel, leaving a canary frame one pixel wide around the
            // output.
            uint8_t* out = dst.data() + dw * P + P;
            ASSERT_EQ(run(f, region, ss, out, dw * P, k.w, k.h, k.border, value, spec.data() + 1, buf.data()),
                      StatusOk);
            double worst = 0;
            // Runs from -1 to one past the last index so that the frame is visited too.
            for (int y = -1; y <= k.h; ++y)
                for (int x = -1; x <= k.w; ++x) {
                    const uint8_t* o = out + y * dw * P + x * P;
                    const bool inside = x >= 0 && y >= 0 && x < k.w && y < k.h;
                    for (int c = 0; c < f.ch; ++c) {
                        if (!inside) {
                            for (int b = 0; b < es; ++b)
                                ASSERT_EQ(o[c * es + b], 0xA5) << "written outside at " << x << "," << y;
                            continue;
                        }
                        // The reference stays unrounded. A correctly rounded byte can be 0.5 away
                        // from it, which leaves 0.01 of the byte tolerance for the filter's
                        // arithmetic.
                        const double ref =
                            reference(s, f.f32, x, y, c, k.border, k.withValue ? valueD : nullptr, rv, sv);
                        double got;
                        if (f.f32) {
                            float g;
                            std::memcpy(&g, o + c * 4, 4);
                            got = g;
                        } else
                            got = o[c];
                        worst = std::max(worst, std::fabs(got - ref));
                        // Bytes: the rounded quotient; floats: single-precision sums.
                        ASSERT_NEAR(got, ref, f.f32 ? 2e-3 : 0.51) << "at " << x << "," << y << " c" << c;
                    }
                }
        }
}

TEST(BilateralBorder, FlatAndDegenerateWeights)
{
    // A flat region is returned unchanged; a spatial weight of 0 at radius 1
    // (8u) empties the range table, so the source comes back unchanged.
    for (const Form& f : kForms) {
        // Only byte forms: the buffers below have one byte an element, and the comparison is
        // exact.
        if (f.f32)
            continue;
        SCOPED_TRACE(f.name);
        for (int r : {1, 2, 4}) {
            const int w = 20, h = 18;
            // Variance 0.01 puts the exponent of the nearest neighbour at -50, below the cut at
            // -25, so its spatial weight is 0.
            for (float sv : {2.0f, 0.01f}) {
                int64_t sb, bb;
                ASSERT_EQ(sizes(f, w, h, r, sb, bb), StatusOk);
                std::vector<uint8_t> spec(static_cast<size_t>(sb)), buf(static_cast<size_t>(bb));
                ASSERT_EQ(init(f, w, h, r, 50.0f, sv, spec.data()), StatusOk);
                // With the tiny variance the source varies, so an unchanged result shows that the
                // neighbours had no weight. With 2.0 it is flat, and any normalised average gives
                // 77 again.
                std::vector<uint8_t> src(size_t(w) * h * f.ch), dst(src.size());
                for (size_t i = 0; i < src.size(); ++i)
                    src[i] = sv < 1 ? uint8_t(i * 37 % 251) : 77;
                ASSERT_EQ(run(f, src.data(), w * f.ch, dst.data(), w * f.ch, w, h, 0x01, nullptr, spec.data(),
                              buf.data()),
                          StatusOk);
                // Skips only the comparison; the call above must still have succeeded at the
                // larger radii.
                if (sv < 1 && r > 1)
                    continue; // only radius 1 folds the spatial weight into the table
                EXPECT_EQ(dst, src) << "r" << r << " sv " << sv;
            }
        }
    }
}

TEST(BilateralBorder, SizesAndOverflow)
{
    int32_t s = -1, b = -1;
    // Arguments of one query and the record and buffer bytes expected from the 32-bit interface.
    struct Sz {
        int w, h, r;
        DataTypeCode t;
        int ch;
        int32_t spec, buf;
    };
    // Banded: 2 A32(w r P) + 2 A32(h r P) + A32((2r + max) 3r P) (+ float
    // scratch at radii 1 and 2); whole-padded: A32((w + 2r)(h + 2r) P).
    const Sz table[] = {
        {10, 10, 1, DataType8u, 1, 1068, 2 * 32 + 2 * 32 + 64},
        {10, 10, 5, DataType8u, 1, 40 + 4 * (81 + 256), 416},
        {10, 10, 4, DataType8u, 3, 40 + 4 * (49 + 768), 2 * 128 + 2 * 128 + 672},
        {100, 6, 3, DataType32f, 1, 160, 5088},
        {100, 100, 2, DataType32f, 1, 40 + 4 * 4, 832 + 2 * 800 + 2 * 800 + 2496},
        {100, 100, 3, DataType8u, 3, 3228, 2 * 928 + 2 * 928 + 2880},
    };
    // In the record sizes, 40 is up to 8 bytes to place the record plus its 32-byte header; the
    // rest is tables of 4-byte floats. The two 10 x 10 one-channel and three-channel rows at radii
    // 5 and 4 cover both buffer layouts.
    for (const Sz& z : table) {
        SCOPED_TRACE(std::to_string(z.w) + " r" + std::to_string(z.r));
        ASSERT_EQ(zyliFilterBilateralBorderGetBufferSize(100, {z.w, z.h}, z.r, z.t, z.ch, 2, &s, &b), StatusOk);
        EXPECT_EQ(s, z.spec);
        EXPECT_EQ(b, z.buf);
        int64_t sl = 0, bl = 0;
        ASSERT_EQ(zyliFilterBilateralBorderGetBufferSize_L(100, {z.w, z.h}, z.r, z.t, z.ch, 2, &sl, &bl), StatusOk);
        // The long header is 8 bytes larger, since it keeps channels and radius in 64 bits; the
        // work buffer is the same.
        EXPECT_EQ(sl, z.spec + 8);
        EXPECT_EQ(bl, z.buf);
    }
    // 64 + 1,600,000,000 + 2,400,000,032 bytes: refused, record size stated.
    EXPECT_EQ(zyliFilterBilateralBorderGetBufferSize(100, {3, 800000000}, 1, DataType8u, 1, 2, &s, &b),
              StatusSizeOverflow);
    // The record size is still reported when only the buffer is too large; the buffer size is set
    // to 0.
    EXPECT_EQ(s, 1068);
    EXPECT_EQ(b, 0);
    // bl starts at -1 to show that the refusal stores 0. The long query refuses the same
    // 4,000,000,096 bytes although its 64-bit output could hold them.
    int64_t sl = 0, bl = -1;
    EXPECT_EQ(zyliFilterBilateralBorderGetBufferSize_L(100, {3, 800000000}, 1, DataType8u, 1, 2, &sl, &bl),
              StatusSizeOverflow);
    EXPECT_EQ(sl, 1076);
    EXPECT_EQ(bl, 0);
    // Sides near 2^63 do not wrap into a small size.
    EXPECT_EQ(zyliFilterBilateralBorderGetBufferSize_L(100, {INT64_MAX, INT64_MAX}, 7, DataType32f, 3, 2, &sl, &bl),
              StatusSizeOverflow);
    EXPECT_EQ(bl, 0);
    EXPECT_EQ(zyliFilterBilateralBorderGetBufferSize(100, {INT32_MAX, INT32_MAX}, INT32_MAX, DataType32f, 3, 2, &s, &b),
              StatusSizeOverflow);
    EXPECT_EQ(b, 0);
    // A record too large for the 32-bit size is refused, by Init as well.
    EXPECT_EQ(zyliFilterBilateralBorderGetBufferSize(100, {20000, 1}, 13200, DataType8u, 1, 2, &s, &b),
              StatusSizeOverflow);
    // Far too small for any record, so Init has to refuse before it writes. A disc of radius 13200
    // has about 547 million offsets, at 4 bytes each more than 2^31 - 1.
    uint8_t one[64];
    EXPECT_EQ(zyliFilterBilateralBorderInit(100, {20000, 1}, 13200, DataType8u, 1, 2, 1, 1, one), StatusSizeOverflow);
}

TEST(BilateralBorder, CheckOrder)
{
    int32_t s = 0, b = 0;
    struct Ck {
        int filter, w, h, r, type, ch, dist;
        StatusCode want;
    };
    // Each row breaks several arguments at once and expects the status of the one checked first:
    // size, radius, filter or distance mode, data type, channels. Later rows repair what earlier
    // ones reported.
    const Ck table[] = {
        {7, 0, 5, 0, 5, 4, 4, StatusBadSize},       {7, 5, 5, 0, 5, 4, 4, StatusBadMaskSize},
        {7, 5, 5, 1, 5, 4, 2, StatusBadMode},       {100, 5, 5, 1, 5, 4, 4, StatusBadMode},
        {100, 5, 5, 1, 5, 4, 2, StatusBadDataType}, {100, 5, 5, 1, 13, 4, 2, StatusBadChannelCount},
    };
    for (const Ck& c : table) {
        SCOPED_TRACE(int(c.want));
        EXPECT_EQ(zyliFilterBilateralBorderGetBufferSize(c.filter, {c.w, c.h}, c.r, c.type, c.ch, c.dist, &s, &b),
                  c.want);
        int64_t sl, bl;
        EXPECT_EQ(zyliFilterBilateralBorderGetBufferSize_L(c.filter, {c.w, c.h}, c.r, c.type, c.ch, c.dist, &sl, &bl),
                  c.want);
        // Too short for a record on purpose: these calls must fail without writing, and byte 0,
        // where a successful Init stores its offset, is checked below.
        uint8_t rec[16];
        std::memset(rec, 0x5A, sizeof rec);
        EXPECT_EQ(zyliFilterBilateralBorderInit(c.filter, {c.w, c.h}, c.r, c.type, c.ch, c.dist, 1, 1, rec), c.want);
        EXPECT_EQ(zyliFilterBilateralBorderInit_L(c.filter, {c.w, c.h}, c.r, c.type, c.ch, c.dist, 1, 1, rec),
                  c.want);
        EXPECT_EQ(rec[0], 0x5A);
    }
    // The size is invalid too, so this shows that null pointers are tested before it; the next
    // line does the same for Init.
    EXPECT_EQ(zyliFilterBilateralBorderGetBufferSize(100, {0, 0}, 1, DataType8u, 1, 2, nullptr, &b), StatusNullPointer);
    EXPECT_EQ(zyliFilterBilateralBorderInit(7, {0, 0}, 0, 5, 4, 4, 1, 1, nullptr), StatusNullPointer);
    // Variances that give no weights, checked last; nothing is written.
    const float inf = std::numeric_limits<float>::infinity();
    // 1e-45f becomes the smallest positive float, and 0.5 divided by it overflows a float, so a
    // variance above zero can still be refused.
    for (const float bad : {0.0f, -0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN(), inf, -inf, 1e-45f})
        for (const bool spatial : {false, true}) {
            SCOPED_TRACE(std::to_string(bad) + (spatial ? " spatial" : " range"));
            const float rv = spatial ? 1.0f : bad, sv = spatial ? bad : 1.0f;
            std::vector<uint8_t> rec(4096, 0x5A);
            EXPECT_EQ(zyliFilterBilateralBorderInit(100, {9, 9}, 1, DataType8u, 1, 2, rv, sv, rec.data()), StatusBadArgument);
            EXPECT_EQ(zyliFilterBilateralBorderInit(100, {9, 9}, 3, DataType32f, 3, 2, rv, sv, rec.data()), StatusBadArgument);
            EXPECT_EQ(zyliFilterBilateralBorderInit_L(100, {9, 9}, 2, DataType8u, 3, 2, rv, sv, rec.data()), StatusBadArgument);
            // A bad size together with a bad variance reports the size, which places the variance
            // test later.
            EXPECT_EQ(zyliFilterBilateralBorderInit(100, {0, 9}, 1, DataType8u, 1, 2, rv, sv, rec.data()), StatusBadSize);
            EXPECT_EQ(rec, std::vector<uint8_t>(4096, 0x5A));
        }

    // Filter calls: pointers, size, border word, then the record.
    const Form c1 = kForms[0];
    // Fixed lengths chosen above the need: the 8u_C1R record at radius 1, for example, takes 1068
    // bytes.
    std::vector<uint8_t> spec(2000), spec3(4000), specF(2000), specL(2000), buf(4096);
    ASSERT_EQ(init(c1, 8, 8, 1, 10, 1, spec.data()), StatusOk);
    ASSERT_EQ(init(kForms[1], 8, 8, 1, 10, 1, spec3.data()), StatusOk);
    ASSERT_EQ(init(kForms[2], 8, 8, 1, 10, 1, specF.data()), StatusOk);
    ASSERT_EQ(init(kForms[4], 8, 8, 1, 10, 1, specL.data()), StatusOk);
    std::vector<uint8_t> src(64, 9), dst(64, 0);
    // Everything not passed in is valid, so each call below isolates the arguments it varies.
    auto call = [&](const uint8_t* sp, int border, const uint8_t* s0, int w) {
        return zyliFilterBilateralBorder_8u_C1R(s0, 8, dst.data(), 8, {w, 8}, border, nullptr, sp, buf.data());
    };
    EXPECT_EQ(call(spec.data(), 0x100, nullptr, 0), StatusNullPointer);
    EXPECT_EQ(zyliFilterBilateralBorder_8u_C1R(src.data(), 8, dst.data(), 8, {8, 8}, 1, nullptr, spec.data(), nullptr),
              StatusNullPointer);
    EXPECT_EQ(call(nullptr, 1, src.data(), 8), StatusNullPointer);
    EXPECT_EQ(call(spec.data(), 0x100, src.data(), 0), StatusBadSize);
    // Uses the float record, which the byte function must reject, so getting the border status
    // shows that the border word is tested first. 0xF4 is refused even though all sides are in
    // memory: the kind must be known anyway.
    for (int bad : {0x04, 0x00, 0x05, 0x100, -1, 0xF4, 0x12})
        EXPECT_EQ(call(specF.data(), bad, src.data(), 8), StatusBadBorderType) << bad;
    // The same mismatched record with a valid border word now reaches the record test.
    EXPECT_EQ(call(specF.data(), 1, src.data(), 8), StatusBadContext);
    EXPECT_EQ(call(spec3.data(), 1, src.data(), 8), StatusBadContext);
    std::vector<uint8_t> broken = spec;
    // The first byte is the distance to the record, so this flips one bit of the tag at the
    // record's start.
    broken[broken[0]] ^= 1;
    EXPECT_EQ(call(broken.data(), 1, src.data(), 8), StatusBadContext);
    EXPECT_EQ(zyliFilterBilateralBorder_8u_C3R(src.data(), 24, dst.data(), 24, {2, 2}, 1, nullptr, spec.data(), buf.data()),
              StatusBadContext);
    EXPECT_EQ(zyliFilterBilateralBorder_8u_C3R_L(src.data(), 6, dst.data(), 6, {2, 2}, 1, nullptr, specL.data(),
                                                 buf.data()),
              StatusBadContext);
    EXPECT_EQ(zyliFilterBilateralBorder_32f_C1R(reinterpret_cast<const float*>(src.data()), 32,
                                                reinterpret_cast<float*>(dst.data()), 32, {2, 2}, 1, nullptr,
                                                spec.data(), buf.data()),
              StatusBadContext);
    // None of the rejected calls may have written. This must precede the calls below, which do
    // write; their source starts at byte 9, pixel (1, 1) of the 8 x 8 image, so radius 1 around a
    // 6 x 6 region stays inside.
    EXPECT_EQ(dst, std::vector<uint8_t>(64, 0));
    // All sides in memory with a kind (0xF1, 0xF3, 0xF6): accepted.
    for (int ok : {0xF1, 0xF3, 0xF6, 0xF0})
        EXPECT_EQ(zyliFilterBilateralBorder_8u_C1R(src.data() + 9, 8, dst.data(), 8, {6, 6}, ok, nullptr, spec.data(),
                                                   buf.data()),
                  StatusOk);
}

TEST(BilateralBorder, RecordPlacementAndTables)
{
    alignas(8) uint8_t mem[4096];
    // Offset 8 from an 8-aligned buffer, 5 from one at 3 mod 8.
    for (int at : {0, 3}) {
        ASSERT_EQ(zyliFilterBilateralBorderInit(100, {9, 9}, 3, DataType8u, 1, 2, 100.0f, 4.0f, mem + at), StatusOk);
        // The distance byte occupies the start, so the record begins at the next multiple of 8
        // after it, 1 to 8 bytes on: an aligned start gives 8, not 0.
        const int off = mem[at];
        EXPECT_EQ(off, at == 0 ? 8 : 5);
        const uint8_t* rec = mem + at + off;
        int32_t tag, rad;
        // Fields are copied out by byte offset, as the record's layout itself is under test: tag
        // at 0, radius at 20, tables at 32.
        std::memcpy(&tag, rec, 4);
        std::memcpy(&rad, rec + 20, 4);
        EXPECT_EQ(uint32_t(tag), 0x4B61738Du);
        EXPECT_EQ(rad, 3);
        // 256 range weights by byte difference, then the 29 spatial weights of the radius 3 disc
        // in row order, starting at its topmost offset.
        float t[256 + 29];
        std::memcpy(t, rec + 32, sizeof t);
        // e^(-v^2/200) up to v = 67; 68 falls below 1e-10 and ends the table.
        EXPECT_NEAR(t[67], std::exp(-67.0 * 67.0 / 200.0), 1e-12);
        EXPECT_GT(t[67], 0.0f);
        EXPECT_EQ(t[68], 0.0f);
        EXPECT_EQ(t[255], 0.0f);
        EXPECT_EQ(t[256 + 14], 1.0f);                              // centre of 29
        EXPECT_NEAR(t[256 + 0], std::exp(-9.0 / 8.0), 1e-6);        // (0, -3)
        EXPECT_NEAR(t[256 + 28], std::exp(-9.0 / 8.0), 1e-6);       // (0, 3)
    }
    // The long record: channels and radius 64-bit, tables 8 bytes later.
    ASSERT_EQ(zyliFilterBilateralBorderInit_L(100, {9, 9}, 2, DataType32f, 3, 2, 8.0f, 2.0f, mem), StatusOk);
    const uint8_t* rec = mem + mem[0];
    int64_t ch, rad;
    std::memcpy(&ch, rec + 16, 8);
    std::memcpy(&rad, rec + 24, 8);
    EXPECT_EQ(ch, 3);
    EXPECT_EQ(rad, 2);
    float t[4];
    std::memcpy(t, rec + 40, sizeof t);
    // The float form stores the range coefficient -0.5 / rv in place of a table, followed by
    // spatial weights.
    EXPECT_EQ(t[0], -0.5f / 8.0f);
    // The distances are squared. With sv = 2 the exponent is -d2 / 4, so 4 gives e^-1 and 1 gives
    // e^-0.25; the larger distance comes first.
    EXPECT_NEAR(t[1], std::exp(-1.0), 1e-6); // distance 4
    EXPECT_NEAR(t[3], std::exp(-0.25), 1e-6); // distance 1
    // A tiny range variance leaves the 8u table the centre's 1 alone.
    ASSERT_EQ(zyliFilterBilateralBorderInit(100, {9, 9}, 2, DataType8u, 1, 2, 1e-3f, 2.0f, mem), StatusOk);
    // With rv = 0.001 a difference of 1 already has exponent -500, far below the cut, so only
    // entry 0 is left.
    float z[256];
    std::memcpy(z, mem + mem[0] + 32, sizeof z);
    EXPECT_EQ(z[0], 1.0f);
    for (int v = 1; v < 256; ++v)
        ASSERT_EQ(z[v], 0.0f);
}

} // namespace
