// LMS adaptive FIR filter: against the LMS step written out in the order
// the sums are defined in (bit for bit, single precision and 16-bit), over
// tap counts on both sides of every accumulation scheme and calls of many
// sizes; against a plain double-precision LMS loosely; the history index,
// the 16-bit output rule, the sizes and the checks.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// ---- the step written out -------------------------------------------------------

// Eight lanes, lane l taking taps j = l (mod 8), each a fused multiply-add;
// up to 104 taps one set of lanes, beyond that four sets over blocks of 32.
float dot32f(const float* w, const float* x, int t)
{
    // A lane whose tap index falls at or past t adds 0 * 0 instead of being skipped. That keeps
    // its value but turns a lane of -0 into +0, which a bitwise compare of outputs can see.
    auto group = [&](float* s, int j) {
        for (int l = 0; l < 8; ++l)
            s[l] = j + l < t ? std::fma(w[j + l], x[j + l], s[l]) : std::fma(0.0f, 0.0f, s[l]);
    };
    float s[8] = {};
    // With t = 9 the second group has one live lane and the other seven take the zero step.
    if (t <= 104) {
        for (int j = 0; j < t; j += 8)
            group(s, j);
    } else {
        // For t = 120 the block loop stops at j = 96 with 24 taps left: 16 go through the pair of
        // groups and the last 8 through the closing loop.
        float a[4][8] = {};
        int j = 0;
        for (; j + 32 <= t; j += 32)
            for (int q = 0; q < 4; ++q)
                group(a[q], j + 8 * q);
        // Float addition is not associative, so the order is part of the result: set 2 joins set 0
        // before set 3 is added. Set 1 stays apart because the second half of a 16-tap tail still
        // goes into it.
        for (int l = 0; l < 8; ++l)
            a[0][l] = a[3][l] + (a[2][l] + a[0][l]);
        if (t - j >= 16) {
            group(a[0], j);
            group(a[1], j + 8);
            j += 16;
        }
        // Fewer than 16 taps are left here, so the closing loop runs twice at most. t = 105 skips
        // the step above and arrives with 9 taps left.
        for (int l = 0; l < 8; ++l)
            a[1][l] = a[1][l] + a[0][l];
        for (; j < t; j += 8)
            group(a[1], j);
        std::memcpy(s, a[1], sizeof s);
    }
    float r[4];
    // The upper four lanes fold onto the lower four, then neighbours are paired; another order
    // could differ in the last bit.
    for (int l = 0; l < 4; ++l)
        r[l] = s[l] + s[l + 4];
    return (r[0] + r[1]) + (r[2] + r[3]);
}

// Four lanes: blocks of 8 as (upper four + lower four) added to the lanes,
// one lane over when the window starts one float past a 16-byte boundary;
// tails of 4, 2 (lanes 0, 1) and 1 (lane 0). Below 8 taps one running sum.
float dot16s(const float* w, const float* x, int t, int offset)
{
    // The sum starts from the first product and not from 0, so t must be at least 1.
    if (t < 8) {
        float y = w[0] * x[0];
        for (int j = 1; j < t; ++j)
            y = y + w[j] * x[j];
        return y;
    }
    float s[4] = {};
    int j = 0;
    for (; j + 8 <= t; j += 8)
        for (int l = 0; l < 4; ++l) {
            // The two products are added to each other first and reach the lane as one value.
            // Adding them to the lane one by one would round differently.
            const float v = w[j + 4 + l] * x[j + 4 + l] + w[j + l] * x[j + l];
            // At offset 1 the pairs 0, 1, 2, 3 go to lanes 1, 2, 3, 0. The closing sum joins lanes
            // 0 with 2 and 1 with 3, so the shift alone changes nothing; it shows when a tail of
            // 4, 2 or 1 taps then lands on lanes that hold other sums. A multiple of 8 taps is
            // therefore indifferent to the offset.
            const int lane = offset == 1 ? (l + 1) % 4 : l;
            s[lane] = s[lane] + v;
        }
    if (t - j >= 4) {
        for (int l = 0; l < 4; ++l)
            s[l] = s[l] + w[j + l] * x[j + l];
        j += 4;
    }
    if (t - j >= 2) {
        s[0] = s[0] + w[j] * x[j];
        s[1] = s[1] + w[j + 1] * x[j + 1];
        j += 2;
    }
    if (j < t)
        s[0] = s[0] + w[j] * x[j];
    return (s[0] + s[2]) + (s[1] + s[3]);
}

// Rounds first and clamps second, so the cast sees a value inside the int16 range. In the default
// rounding mode ties go to the even neighbour.
int16_t sat16(float y)
{
    // A NaN fails both range comparisons below and would reach the cast, which is undefined for
    // it.
    if (std::isnan(y))
        return -32768;
    const float r = std::nearbyint(y);
    return r >= 32767.0f ? 32767 : r <= -32768.0f ? -32768 : int16_t(r);
}

// Reference filter that never wraps its history: the stream grows by one sample a step and the
// window is its last t entries. Taps are kept in reverse, so w[j] meets win[j] with the oldest
// sample first.
struct RefLms {
    int t;
    std::vector<float> w;      // w[j] = h[t-1-j]
    std::vector<float> stream; // every sample so far, the history first
    void init(const std::vector<float>& h, const std::vector<float>& d, int index)
    {
        t = int(h.size());
        w.assign(h.rbegin(), h.rend());
        stream.clear();
        // With t = 4 and index = 2 this pushes d[3], d[0], d[1]; d[2] is the slot that the next
        // sample takes over. With t = 1 there is no history and the loop does not run.
        for (int k = 1; k < t; ++k) // d[index+1 .. t-1], d[0 .. index-1], oldest first
            stream.push_back(d[size_t((index + k) % t)]);
    }
    // One output, then one tap update from the error of that output. g is the doubled step size,
    // which the callers pass as mu + mu.
    float step32f(float x, float ref, float g)
    {
        stream.push_back(x);
        // Taken after the push, since growing the vector may move its storage.
        const float* win = stream.data() + stream.size() - size_t(t);
        const float y = dot32f(w.data(), win, t);
        const float c = g * (ref - y);
        for (int j = 0; j < t; ++j)
            w[j] = std::fma(c, win[j], w[j]);
        return y;
    }
    // The error uses the unrounded, unclamped y; saturation touches the returned value alone. The
    // update here is a multiply and an add, not the fused form of the float step.
    int16_t step16s(int16_t x, int16_t ref, float g, int offset)
    {
        stream.push_back(float(x));
        const float* win = stream.data() + stream.size() - size_t(t);
        const float y = dot16s(w.data(), win, t, offset);
        const float c = g * (float(ref) - y);
        for (int j = 0; j < t; ++j)
            w[j] = w[j] + c * win[j];
        return sat16(y);
    }
};

std::vector<float> randomFloats(size_t n, double r) { return zyltest::randomVector<float>(n, r); }

TEST(ResampleLms, SinglePrecisionMatchesStepWrittenOut)
{
    // 8 and 9 lie on either side of one full group, 104 and 105 on either side of the change to
    // four sets. From 105 up the counts leave 9, 24, 8, 22 and 1 taps after the blocks of 32, so
    // the 16-tap step is both taken and skipped.
    const int counts[] = {1, 3, 8, 9, 16, 31, 104, 105, 120, 136, 150, 161};
    // Each split adds up to 1000, so the same signal passes through in one call or in four.
    const std::vector<int> splits[] = {{1000}, {1, 7, 500, 492}, {3, 130, 2, 865}};
    for (int t : counts) {
        const auto h = randomFloats(size_t(t), 0.2);
        const auto d = randomFloats(size_t(t), 1.0);
        const auto x = randomFloats(1000, 1.0);
        const auto ref = randomFloats(1000, 1.0);
        const int index = t / 3;
        // The step shrinks with the tap count, because the stable range of LMS narrows as the
        // window holds more signal power.
        const float mu = 0.5f / float(t);
        int32_t size = 0;
        ASSERT_EQ(zylsFIRLMSGetStateSize_32f(t, 0, &size), StatusOk);
        // Taps after the first split; the later splits must end with the same bits, so call
        // boundaries may not influence adaptation.
        std::vector<float> firstTaps;
        for (const auto& split : splits) {
            RefLms r;
            r.init(h, d, index);
            std::vector<uint8_t> buf(static_cast<size_t>(size));
            FIRLMSState* st = nullptr;
            ASSERT_EQ(zylsFIRLMSInit_32f(&st, h.data(), t, d.data(), index, buf.data()), StatusOk);
            std::vector<float> y(1000);
            int off = 0;
            for (int len : split) {
                ASSERT_EQ(zylsFIRLMS_32f(x.data() + off, ref.data() + off, y.data() + off, len, mu, st), StatusOk);
                for (int k = 0; k < len; ++k) {
                    const float want = r.step32f(x[size_t(off + k)], ref[size_t(off + k)], mu + mu);
                    // Comparing bytes also tells -0 from +0, which == would accept as equal.
                    ASSERT_EQ(std::memcmp(&y[size_t(off + k)], &want, 4), 0) << "T " << t << " sample " << off + k;
                }
                off += len;
                // The history: the last T stream samples, oldest first, index 0.
                std::vector<float> dl(static_cast<size_t>(t));
                int32_t idx = -1;
                ASSERT_EQ(zylsFIRLMSGetDlyLine_32f(st, dl.data(), &idx), StatusOk);
                EXPECT_EQ(idx, 0);
                for (int k = 0; k < t; ++k)
                    ASSERT_EQ(dl[size_t(k)], r.stream[r.stream.size() - size_t(t) + size_t(k)]);
            }
            std::vector<float> taps(static_cast<size_t>(t));
            ASSERT_EQ(zylsFIRLMSGetTaps_32f(st, taps.data()), StatusOk);
            // The state returns taps in the order of h, while the reference holds them reversed.
            for (int k = 0; k < t; ++k)
                ASSERT_EQ(taps[size_t(k)], r.w[size_t(t - 1 - k)]) << "T " << t << " tap " << k;
            if (firstTaps.empty())
                firstTaps = taps;
            EXPECT_EQ(std::memcmp(taps.data(), firstTaps.data(), 4 * size_t(t)), 0);
        }
    }
}

TEST(ResampleLms, SixteenBitMatchesStepWrittenOut)
{
    struct Case {
        int t;
        std::vector<int> split;
    };
    // The splits stay below, meet and cross 2048 samples in a call, where the alignment sequence
    // below restarts. 2100 taps make the history longer than that stretch.
    const Case cases[] = {{1, {300}},         {5, {7, 90}},          {8, {2048, 1}},         {13, {2049}},
                          {100, {1, 2047, 2, 3000}}, {2100, {2049, 10}}, {2100, {5000}}};
    for (const Case& c : cases) {
        const int t = c.t;
        int total = 0;
        for (int l : c.split)
            total += l;
        const auto h = randomFloats(size_t(t), 0.5 / t);
        std::vector<float> d(static_cast<size_t>(t));
        std::vector<int16_t> d16(static_cast<size_t>(t));
        const auto dr = zyltest::randomVector<int16_t>(size_t(t));
        // The chained assignment gives the library's 16-bit history and the reference's float
        // history the same values.
        for (int k = 0; k < t; ++k)
            d[size_t(k)] = float(d16[size_t(k)] = int16_t(dr[size_t(k)] / 4));
        const auto x = zyltest::randomVector<int16_t>(size_t(total));
        const auto ref = zyltest::randomVector<int16_t>(size_t(total));
        const int index = (t * 2) / 3;
        const float mu = float(0.05 / (t * 3.6e8)); // well inside the stable range
        int32_t size = 0;
        ASSERT_EQ(zylsFIRLMSGetStateSize32f_16s(t, 0, &size), StatusOk);
        RefLms r;
        r.init(h, d, index);
        // Init receives exactly size bytes, starting 5 bytes into the buffer, so whatever it needs
        // for alignment must already be in the reported size.
        std::vector<uint8_t> buf(size_t(size) + 5);
        FIRLMSState* st = nullptr;
        ASSERT_EQ(zylsFIRLMSInit32f_16s(&st, h.data(), t, d16.data(), index, buf.data() + 5), StatusOk);
        std::vector<int16_t> y(static_cast<size_t>(total));
        int off = 0, first = 1;
        for (int len : c.split) {
            ASSERT_EQ(zylsFIRLMS32f_16s(x.data() + off, ref.data() + off, y.data() + off, len, mu, st), StatusOk);
            // After a call the history index is 0, as checked below, so a later call starts at 0 +
            // 1. For t = 100 the index is 66 and the first call starts at 67.
            const int start = first ? index + 1 : 1; // window of the first sample, from the area's start
            for (int k = 0; k < len; ++k) {
                // The window moves one float a sample, so its place within 16 bytes cycles through
                // four values. With start 67, sample 0 has offset 3 and sample 2 has offset 1, the
                // case that shifts the lanes. From sample 2048 the count begins again at 0.
                const int offset = k < 2048 ? (start + k) % 4 : k % 4;
                const int16_t want = r.step16s(x[size_t(off + k)], ref[size_t(off + k)], mu + mu, offset);
                ASSERT_EQ(y[size_t(off + k)], want) << "T " << t << " sample " << off + k;
            }
            off += len;
            first = 0;
            std::vector<int16_t> dl(static_cast<size_t>(t));
            int32_t idx = -1;
            ASSERT_EQ(zylsFIRLMSGetDlyLine32f_16s(st, dl.data(), &idx), StatusOk);
            EXPECT_EQ(idx, 0);
            for (int k = 0; k < t; ++k)
                ASSERT_EQ(float(dl[size_t(k)]), r.stream[r.stream.size() - size_t(t) + size_t(k)]) << k;
        }
        std::vector<float> taps(static_cast<size_t>(t));
        ASSERT_EQ(zylsFIRLMSGetTaps32f_16s(st, taps.data()), StatusOk);
        for (int k = 0; k < t; ++k)
            ASSERT_EQ(taps[size_t(k)], r.w[size_t(t - 1 - k)]) << "T " << t << " tap " << k;
    }
}

// The rule itself, in double precision and without reference to any order:
// h[k] += 2 mu e(n) x(n-k) after each output.
TEST(ResampleLms, ConvergesLikePlainDoubleLms)
{
    const int t = 12, n = 4000;
    const auto x = randomFloats(n, 1.0);
    const auto target = randomFloats(t, 0.5);
    std::vector<float> ref(n);
    // The desired signal is the target filter's own output without noise, so the adapting taps can
    // settle on the target. The bound k <= m treats samples before the start as zero.
    for (int m = 0; m < n; ++m) {
        double s = 0;
        for (int k = 0; k < t && k <= m; ++k)
            s += double(target[size_t(k)]) * x[size_t(m - k)];
        ref[size_t(m)] = float(s);
    }
    const float mu = 0.01f;
    std::vector<double> h(t, 0.0);
    std::vector<float> yd(n);
    // The output is computed from the old taps, and the update follows.
    for (int m = 0; m < n; ++m) {
        double y = 0;
        for (int k = 0; k < t && k <= m; ++k)
            y += h[size_t(k)] * x[size_t(m - k)];
        yd[size_t(m)] = float(y);
        const double e = ref[size_t(m)] - y;
        for (int k = 0; k < t && k <= m; ++k)
            h[size_t(k)] += 2.0 * mu * e * x[size_t(m - k)];
    }
    int32_t size = 0;
    ASSERT_EQ(zylsFIRLMSGetStateSize_32f(t, 0, &size), StatusOk);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    FIRLMSState* st = nullptr;
    // Null taps and null history both start at zero, matching the double model's h and its missing
    // early samples.
    ASSERT_EQ(zylsFIRLMSInit_32f(&st, nullptr, t, nullptr, 0, buf.data()), StatusOk);
    std::vector<float> y(n);
    ASSERT_EQ(zylsFIRLMS_32f(x.data(), ref.data(), y.data(), n, mu, st), StatusOk);
    for (int m = 0; m < n; ++m)
        ASSERT_NEAR(y[size_t(m)], yd[size_t(m)], 1e-4) << m;
    std::vector<float> taps(t);
    ASSERT_EQ(zylsFIRLMSGetTaps_32f(st, taps.data()), StatusOk);
    for (int k = 0; k < t; ++k)
        EXPECT_NEAR(taps[size_t(k)], target[size_t(k)], 1e-4);
}

TEST(ResampleLms, HistoryIndexAndPlainFir)
{
    // T = 4, history (a, b, c, f), index 2: the first output sees f, a, b and
    // then the new sample; c is unused. mu = 0 keeps the taps.
    const float h[4] = {1, 10, 100, 1000};
    // The taps are powers of ten, so each digit of the result names the sample that met that tap:
    // 4125 for index 2 and 2345 for index 0. The values are exact in float and can be compared
    // with ==.
    const float d[4] = {1, 2, 3, 4};
    int32_t size = 0;
    ASSERT_EQ(zylsFIRLMSGetStateSize_32f(4, 0, &size), StatusOk);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    struct Case {
        int32_t index;
        float want; // h0 x0 + h1 x(-1) + h2 x(-2) + h3 x(-3)
    };
    // Index 2: x(-1) = b, x(-2) = a, x(-3) = f; index 0: b, c, f oldest first.
    // Index 6 and -2 are taken modulo 4, as 2.
    for (const Case& c : {Case{2, 5 + 10 * 2 + 100 * 1 + 1000 * 4}, Case{0, 5 + 10 * 4 + 100 * 3 + 1000 * 2},
                          Case{6, 5 + 10 * 2 + 100 * 1 + 1000 * 4}, Case{-2, 5 + 10 * 2 + 100 * 1 + 1000 * 4}}) {
        FIRLMSState* st = nullptr;
        ASSERT_EQ(zylsFIRLMSInit_32f(&st, h, 4, d, c.index, buf.data()), StatusOk);
        const float x = 5, ref = 0;
        float y = 0;
        ASSERT_EQ(zylsFIRLMS_32f(&x, &ref, &y, 1, 0.0f, st), StatusOk);
        EXPECT_EQ(y, c.want) << c.index;
        float taps[4];
        ASSERT_EQ(zylsFIRLMSGetTaps_32f(st, taps), StatusOk);
        EXPECT_EQ(std::memcmp(taps, h, sizeof h), 0);
        // SetDlyLine replaces the history and the index, not the taps.
        ASSERT_EQ(zylsFIRLMSSetDlyLine_32f(st, d, c.index), StatusOk);
        // The previous call moved the history on, so getting the same output again shows that it
        // was really replaced.
        ASSERT_EQ(zylsFIRLMS_32f(&x, &ref, &y, 1, 0.0f, st), StatusOk);
        EXPECT_EQ(y, c.want);
        float dl[4];
        int32_t idx = -1;
        // A null history clears the samples but still stores the index.
        ASSERT_EQ(zylsFIRLMSSetDlyLine_32f(st, nullptr, 3), StatusOk);
        ASSERT_EQ(zylsFIRLMSGetDlyLine_32f(st, dl, &idx), StatusOk);
        EXPECT_EQ(idx, 3);
        EXPECT_EQ(dl[0] + dl[1] + dl[2] + dl[3], 0.0f);
    }
}

TEST(ResampleLms, SixteenBitOutputRule)
{
    struct Case {
        float tap;
        int16_t want;
    };
    // y = 2 tap: 40000.5, -40000, 2.5, 3.5, 3e9, +inf, NaN.
    const Case cases[] = {{20000.25f, 32767}, {-20000.0f, -32768}, {1.25f, 2},       {1.75f, 4},
                          {1.5e9f, 32767},    {INFINITY, 32767},   {NAN, -32768}};
    int32_t size = 0;
    ASSERT_EQ(zylsFIRLMSGetStateSize32f_16s(1, 0, &size), StatusOk);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    // With one tap and mu = 0 the output is tap * 2. 2.5 gives 2 and 3.5 gives 4, which tells
    // ties-to-even from rounding up, and 3e9 does not fit int32, so clamping has to come before
    // any narrowing.
    for (const Case& c : cases) {
        FIRLMSState* st = nullptr;
        ASSERT_EQ(zylsFIRLMSInit32f_16s(&st, &c.tap, 1, nullptr, 0, buf.data()), StatusOk);
        const int16_t x = 2, ref = 0;
        int16_t y = 0;
        ASSERT_EQ(zylsFIRLMS32f_16s(&x, &ref, &y, 1, 0.0f, st), StatusOk);
        EXPECT_EQ(y, c.want) << c.tap;
    }
}

TEST(ResampleLms, SizesTagsAndChecks)
{
    // Columns are the tap count, the single-precision size and the 16-bit size. The second
    // argument differs between the calls below and must not affect them.
    const int32_t sizes[4][3] = {{1, 416, 16528}, {8, 544, 16656}, {100, 3872, 18496}, {1021, 37120, 36976}};
    for (const auto& s : sizes) {
        int32_t a = 0, b = 0;
        ASSERT_EQ(zylsFIRLMSGetStateSize_32f(s[0], 123, &a), StatusOk);
        ASSERT_EQ(zylsFIRLMSGetStateSize32f_16s(s[0], -5, &b), StatusOk);
        EXPECT_EQ(a, s[1]);
        EXPECT_EQ(b, s[2]);
    }
    int32_t size = -1;
    // Both arguments are bad here, and the pointer is reported before the length.
    EXPECT_EQ(zylsFIRLMSGetStateSize_32f(0, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsFIRLMSGetStateSize_32f(0, 0, &size), StatusBadTapsLength);
    EXPECT_EQ(zylsFIRLMSGetStateSize32f_16s(-1, 0, &size), StatusBadTapsLength);
    EXPECT_EQ(zylsFIRLMSGetStateSize_32f(INT32_MAX / 8, 0, &size), StatusBadTapsLength); // beyond the int32 range
    EXPECT_EQ(zylsFIRLMSGetStateSize32f_16s(INT32_MAX / 8, 0, &size), StatusBadTapsLength);
    // The refused calls left the output variable alone.
    EXPECT_EQ(size, -1);

    // The 16-bit size, 16656 for 8 taps, also covers the 544 that the float state needs, so one
    // size serves both buffers.
    ASSERT_EQ(zylsFIRLMSGetStateSize32f_16s(8, 0, &size), StatusOk);
    std::vector<uint8_t> b32(static_cast<size_t>(size)), b16(static_cast<size_t>(size));
    FIRLMSState *s32 = nullptr, *s16 = nullptr;
    EXPECT_EQ(zylsFIRLMSInit_32f(nullptr, nullptr, 8, nullptr, 0, b32.data()), StatusNullPointer);
    EXPECT_EQ(zylsFIRLMSInit_32f(&s32, nullptr, 8, nullptr, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsFIRLMSInit_32f(&s32, nullptr, 0, nullptr, 0, b32.data()), StatusBadTapsLength);
    EXPECT_EQ(zylsFIRLMSInit32f_16s(&s16, nullptr, INT32_MAX / 8, nullptr, 0, b16.data()), StatusBadTapsLength);
    EXPECT_EQ(s32, nullptr);
    ASSERT_EQ(zylsFIRLMSInit_32f(&s32, nullptr, 8, nullptr, 0, b32.data()), StatusOk);
    ASSERT_EQ(zylsFIRLMSInit32f_16s(&s16, nullptr, 8, nullptr, 0, b16.data()), StatusOk);
    // The byte vector promises no such alignment, so Init must place the state inside the buffer.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(s32) % 64, 0u);

    float f[8] = {}, taps[8];
    int16_t i16[8] = {};
    int32_t idx = 0;
    // A state of the other variant: every function but size and Init says so.
    EXPECT_EQ(zylsFIRLMS_32f(f, f, f, 8, 0.1f, s16), StatusBadContext);
    EXPECT_EQ(zylsFIRLMS32f_16s(i16, i16, i16, 8, 0.1f, s32), StatusBadContext);
    EXPECT_EQ(zylsFIRLMSGetTaps_32f(s16, taps), StatusBadContext);
    EXPECT_EQ(zylsFIRLMSGetTaps32f_16s(s32, taps), StatusBadContext);
    EXPECT_EQ(zylsFIRLMSGetDlyLine_32f(s16, f, &idx), StatusBadContext);
    EXPECT_EQ(zylsFIRLMSGetDlyLine32f_16s(s32, i16, &idx), StatusBadContext);
    EXPECT_EQ(zylsFIRLMSSetDlyLine_32f(s16, f, 0), StatusBadContext);
    EXPECT_EQ(zylsFIRLMSSetDlyLine32f_16s(s32, i16, 0), StatusBadContext);
    // Order: pointers, length, tag.
    EXPECT_EQ(zylsFIRLMS_32f(f, nullptr, f, 0, 0.1f, s16), StatusNullPointer);
    // Length 0 and a state of the other variant together: the length is reported.
    EXPECT_EQ(zylsFIRLMS_32f(f, f, f, 0, 0.1f, s16), StatusBadSize);
    EXPECT_EQ(zylsFIRLMS32f_16s(i16, i16, nullptr, 8, 0.1f, s16), StatusNullPointer);
    EXPECT_EQ(zylsFIRLMS32f_16s(i16, i16, i16, -1, 0.1f, s16), StatusBadSize);
    EXPECT_EQ(zylsFIRLMSGetTaps_32f(nullptr, taps), StatusNullPointer);
    EXPECT_EQ(zylsFIRLMSGetDlyLine_32f(s32, f, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsFIRLMSSetDlyLine32f_16s(nullptr, i16, 0), StatusNullPointer);
}

} // namespace
