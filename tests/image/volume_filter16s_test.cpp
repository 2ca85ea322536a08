// 16-bit volume convolution: both layouts against an exact reference (sum in
// 64 bits, divided with ties to even, saturated) over kernels that take each
// of the three paths, with anchors off centre and odd row steps; the cases
// where the paths' own overflow rules decide; sizes and checks.
#include "zylimage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// The largest kernel side below is 7 and its anchor can be 0 to 6, so a sample lies at most 6 away
// from the output on either side. A longer kernel needs a larger margin, or at() would index
// outside the data.
constexpr int M = 6; // memory around the volume on every side

struct Vol16 {
    int w, h, d, rowElems, rowStep;
    std::vector<int16_t> data;
    Vol16(int w_, int h_, int d_, bool oddStep) : w(w_), h(h_), d(d_)
    {
        rowElems = w + 2 * M;
        rowStep = rowElems * 2 + (oddStep ? 1 : 0); // an odd step acts as the even one below
        // The margins start at zero in both volumes; for the destination this zero is what the
        // later margin check compares against.
        data.assign(size_t(rowElems) * (h + 2 * M) * (d + 2 * M), 0);
    }
    int64_t planeElems() const { return int64_t(rowElems) * (h + 2 * M); }
    // Coordinates from -M up to the side plus M - 1 are valid, so the reference can read
    // neighbours outside the volume directly. Indexing uses whole elements, not rowStep.
    int16_t& at(int x, int y, int z) { return data[size_t((z + M) * planeElems() + (y + M) * rowElems + x + M)]; }
    int16_t* plane(int z) { return &at(0, 0, z); }
};

// Works from the floor quotient and a non-negative remainder, in integers only. For S = 9, d = 2:
// q = 4, r = 1, a tie with q even, so 4. For S = -3, d = 2: q becomes -2 with r = 1, again a tie
// on an even value, so -2.
int16_t exactRound(int64_t S, int32_t d)
{
    int64_t num = S, den = d;
    // The sign moves to the numerator because the remainder tests below need a positive
    // denominator.
    if (den < 0) { num = -num; den = -den; }
    int64_t q = num / den, r = num % den;
    // C++ division truncates toward zero; this step turns the result into a floor, so one rounding
    // rule serves both signs.
    if (r < 0) { q -= 1; r += den; }
    if (2 * r > den || (2 * r == den && (q & 1))) ++q;
    return int16_t(std::clamp<int64_t>(q, -32768, 32767));
}

// mode 0: random values up to kmax; 1: one value of 32767; 2: values whose
// sum reaches the packed path's limit. Sources of modes 1 and 2 stay small
// so that the single-precision totals are exact.
struct Case { int kw, kh, kd, w, h, d, kmax; int32_t divisor; int mode = 0; };

TEST(VolumeFilter16s, BothLayoutsAgainstExactReference)
{
    const Case cases[] = {
        {3, 3, 3, 20, 4, 3, 50, 27},  {3, 3, 3, 7, 4, 3, 50, 27},   // packed / single precision
        {5, 5, 5, 17, 3, 3, 20, 4},   {5, 5, 5, 9, 3, 3, 20, -4},
        {7, 7, 7, 18, 2, 2, 3, 343},  {4, 3, 5, 33, 3, 2, 40, 7},  // general packed rows
        {3, 3, 2, 20, 3, 3, 40, 3},   {2, 2, 2, 19, 3, 3, 9, 8},   // 64-bit path
        {1, 1, 1, 5, 3, 2, 9, 1},     {6, 1, 3, 21, 2, 2, 30, -5},
        {3, 3, 3, 16, 2, 2, 50, 5, 1}, {3, 3, 3, 40, 2, 2, 50, 2, 2}, // value or sum beyond the packed path
    };
    // The fixed seed makes failures repeatable. The generator runs on through all cases, so
    // inserting a case changes the data of those after it.
    std::mt19937 g(11);
    for (const Case& c : cases) {
        for (int layout = 0; layout < 2; ++layout) {
            const int n = c.kw * c.kh * c.kd;
            std::vector<int32_t> K(static_cast<size_t>(n));
            // Modulo 2 * kmax + 1 and the shift give -kmax to kmax, for example -50 to 50 from 101
            // values. Mode 2 gives 27 weights of at least 3700, a sum of 99900 or more.
            for (auto& k : K) k = c.mode == 2 ? 3700 + int32_t(g() % 100) : int32_t(g() % uint32_t(2 * c.kmax + 1)) - c.kmax;
            // Needs a kernel of at least six values; the one case with mode 1 has 27.
            if (c.mode == 1) K[5] = 32767;
            // Any cell of the kernel can be the anchor, so the reach before and after the output
            // differs from case to case.
            const VolumePoint anchor{int(g() % uint32_t(c.kw)), int(g() % uint32_t(c.kh)), int(g() % uint32_t(c.kd))};
            Vol16 src(c.w, c.h, c.d, layout == 0), dst(c.w, c.h, c.d, false);
            // With sources within 100 of zero, the mode 2 total stays below 27 * 3799 * 100 =
            // 10257300, under 2^24, so single precision holds it exactly.
            for (auto& v : src.data) v = c.mode == 0 ? int16_t(int(g() % 65536) - 32768) : int16_t(int(g() % 201) - 100);
            int32_t size = 0;
            ASSERT_EQ(zylrFilterGetBufSize({c.w, c.h, c.d}, {c.kw, c.kh, c.kd}, 1, &size), StatusOk);
            std::vector<uint8_t> buf(static_cast<size_t>(size));
            StatusCode st;
            std::vector<const int16_t*> sp;
            std::vector<int16_t*> dp;
            if (layout == 0) {
                st = zylrFilter_16s_C1V(src.plane(0), src.rowStep, int32_t(src.planeElems() * 2), dst.plane(0), dst.rowStep, int32_t(dst.planeElems() * 2), {c.w, c.h, c.d}, K.data(), {c.kw, c.kh, c.kd}, anchor, c.divisor, buf.data());
            } else {
                // The table also lists the M planes before and after the volume. Passing sp.data()
                // + M makes entry 0 the first plane of the volume, and negative indices reach the
                // planes before it.
                for (int z = -M; z < c.d + M; ++z) sp.push_back(src.plane(z));
                for (int z = 0; z < c.d; ++z) dp.push_back(dst.plane(z));
                st = zylrFilter_16s_C1PV(sp.data() + M, src.rowStep, dp.data(), dst.rowStep, {c.w, c.h, c.d}, K.data(), {c.kw, c.kh, c.kd}, anchor, c.divisor, buf.data());
            }
            ASSERT_EQ(st, StatusOk);
            for (int z = 0; z < c.d; ++z)
                for (int y = 0; y < c.h; ++y)
                    for (int x = 0; x < c.w; ++x) {
                        int64_t S = 0;
                        for (int k = 0; k < c.kd; ++k)
                            for (int j = 0; j < c.kh; ++j)
                                for (int i = 0; i < c.kw; ++i)
                                    S += int64_t(K[size_t((k * c.kh + j) * c.kw + i)]) * src.at(x + anchor.x - i, y + anchor.y - j, z + anchor.z - k);
                        ASSERT_EQ(dst.at(x, y, z), exactRound(S, c.divisor)) << c.kw << "x" << c.kh << "x" << c.kd << " width " << c.w << " layout " << layout << " at " << x << "," << y << "," << z;
                    }
            // Nothing outside the volume is written.
            for (int y = -M; y < c.h + M; ++y)
                for (int x = -M; x < c.w + M; ++x)
                    if (x < 0 || x >= c.w || y < 0 || y >= c.h) {
                        ASSERT_EQ(dst.at(x, y, 0), 0);
                    }
        }
    }
}

// Where the paths' overflow rules decide the result.
TEST(VolumeFilter16s, OverflowRulesOfEachPath)
{
    struct Small { int kw, kh, kd; int32_t kvalue; int16_t src; int32_t divisor; int16_t want; };
    // With one non-zero weight and a constant source, the total is kvalue * src. In the first row
    // 3276700000 wraps to -1018267296, which then saturates to -32768, whereas the 64-bit rows
    // saturate on the side of their true sign.
    const Small cases[] = {
        {3, 3, 3, 100000, 32767, 1, -32768}, // single precision: 100000 * 32767 wraps in 32 bits first
        {1, 1, 1, 65535, 5, 1, 32767},       // 64-bit path saturates
        {1, 1, 1, 65535, -5, 1, -32768},
        {1, 1, 1, 3, 1, 2, 2},               // 1.5 -> 2
        {1, 1, 1, 3, 3, 2, 4},               // 4.5 -> 4
        {1, 1, 1, 3, -1, 2, -2},
        {1, 1, 1, 1, 2, 3, 1},
        {1, 1, 1, 1, 32767, 3, 10922},
    };
    for (const Small& c : cases) {
        const int w = 4;
        Vol16 src(w, 1, 1, false), dst(w, 1, 1, false);
        // The margins are filled too, so neighbours read outside the volume have the same value.
        for (auto& v : src.data) v = c.src;
        std::vector<int32_t> K(size_t(c.kw * c.kh * c.kd), 0);
        // Index 13 of 27 is the centre cell, and the anchor passed below is the centre as well, so
        // the weight meets the output's own sample.
        K[K.size() / 2] = c.kvalue;
        int32_t size;
        ASSERT_EQ(zylrFilterGetBufSize({w, 1, 1}, {c.kw, c.kh, c.kd}, 1, &size), StatusOk);
        std::vector<uint8_t> buf(static_cast<size_t>(size));
        ASSERT_EQ(zylrFilter_16s_C1V(src.plane(0), src.rowStep, int32_t(src.planeElems() * 2), dst.plane(0), dst.rowStep, int32_t(dst.planeElems() * 2), {w, 1, 1}, K.data(), {c.kw, c.kh, c.kd}, {c.kw / 2, c.kh / 2, c.kd / 2}, c.divisor, buf.data()), StatusOk);
        for (int x = 0; x < w; ++x) EXPECT_EQ(dst.at(x, 0, 0), c.want) << c.kvalue << " " << c.src << " / " << c.divisor;
    }
    // A 3x3x3 kernel of ones over 32767: the exact total 27 * 32767 saturates.
    Vol16 src(16, 1, 1, false), dst(16, 1, 1, false);
    for (auto& v : src.data) v = 32767;
    std::vector<int32_t> ones(27, 1);
    std::vector<uint8_t> buf(4096);
    // Both runs share the volumes and steps of width 16. Columns 8 to 15 still hold zero before
    // the second run, so a column it left out would show.
    for (int w : {8, 16}) {
        ASSERT_EQ(zylrFilter_16s_C1V(src.plane(0), src.rowStep, int32_t(src.planeElems() * 2), dst.plane(0), dst.rowStep, int32_t(dst.planeElems() * 2), {w, 1, 1}, ones.data(), {3, 3, 3}, {1, 1, 1}, 1, buf.data()), StatusOk);
        for (int x = 0; x < w; ++x) EXPECT_EQ(dst.at(x, 0, 0), 32767);
    }
}

TEST(VolumeFilter16s, SizeAndChecks)
{
    int32_t size = 0;
    ASSERT_EQ(zylrFilterGetBufSize({16, 4, 4}, {3, 3, 3}, 1, &size), StatusOk);
    EXPECT_EQ(size, 704);
    EXPECT_EQ(zylrFilterGetBufSize({16, 4, 4}, {3, 3, 3}, 2, &size), StatusBadChannelCount);
    EXPECT_EQ(zylrFilterGetBufSize({16, 4, 4}, {3, 3, 3}, 1, nullptr), StatusNullPointer);
    EXPECT_EQ(zylrFilterGetBufSize({16, 0, 4}, {3, 3, 3}, 1, &size), StatusBadSize);
    EXPECT_EQ(zylrFilterGetBufSize({16, 4, 4}, {3, 3, 0}, 1, &size), StatusBadSize);
    EXPECT_EQ(zylrFilterGetBufSize({1 << 29, 4, 4}, {3, 3, 3}, 1, &size), StatusSizeOverflow);

    Vol16 src(4, 4, 4, false), dst(4, 4, 4, false);
    // The source holds zeros, so a call that wrote a result despite its bad argument would replace
    // some of these nines.
    for (auto& v : dst.data) v = 9;
    const int32_t K[27] = {1};
    std::vector<uint8_t> buf(1024);
    // Steps, destination and anchor are fixed here, so each call below differs from a valid one in
    // a single argument.
    auto run = [&](const int16_t* s, const int32_t* k, VolumeSize d, VolumeSize ks, int32_t div, uint8_t* b) {
        return zylrFilter_16s_C1V(s, src.rowStep, int32_t(src.planeElems() * 2), dst.plane(0), dst.rowStep, int32_t(dst.planeElems() * 2), d, k, ks, {1, 1, 1}, div, b);
    };
    EXPECT_EQ(run(nullptr, K, {4, 4, 4}, {3, 3, 3}, 1, buf.data()), StatusNullPointer);
    EXPECT_EQ(run(src.plane(0), nullptr, {4, 4, 4}, {3, 3, 3}, 1, buf.data()), StatusNullPointer);
    EXPECT_EQ(run(src.plane(0), K, {4, 4, 4}, {3, 3, 3}, 1, nullptr), StatusNullPointer);
    EXPECT_EQ(run(src.plane(0), K, {4, 0, 4}, {3, 3, 3}, 1, buf.data()), StatusBadSize);
    EXPECT_EQ(run(src.plane(0), K, {4, 4, 4}, {3, 0, 3}, 1, buf.data()), StatusBadSize);
    // A zero divisor is reported with the size status, not with one of its own.
    EXPECT_EQ(run(src.plane(0), K, {4, 4, 4}, {3, 3, 3}, 0, buf.data()), StatusBadSize);
    EXPECT_EQ(zylrFilter_16s_C1PV(nullptr, 8, nullptr, 8, {4, 4, 4}, K, {3, 3, 3}, {1, 1, 1}, 1, buf.data()), StatusNullPointer);
    for (int16_t v : dst.data) ASSERT_EQ(v, 9);
}

} // namespace
