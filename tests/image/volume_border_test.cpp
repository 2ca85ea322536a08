// Volume border extension: both rules for every sample size against a plain
// clamp reference (padded rows and planes, every border side, both size
// forms), the argument checks in their order, and bit-exact values.
#include "zylimage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

namespace {

// A volume in a byte buffer with padded rows and planes; the padding holds a
// guard byte that must survive.
struct Vol {
    // Sizes count samples, while both steps count bytes, as the library functions expect them.
    int64_t w, h, d, rowStep, planeStep;
    std::vector<uint8_t> bytes;
    Vol(int64_t w_, int64_t h_, int64_t d_, int es) : w(w_), h(h_), d(d_)
    {
        // Three spare samples end each row and one spare row ends each plane. For a 5 by 4 plane
        // of doubles that is 40 + 24 = 64 bytes per row and 64 * 5 = 320 per plane. Padding by
        // whole samples keeps every row aligned for its type.
        rowStep = w * es + 3 * es;
        planeStep = rowStep * (h + 1);
        bytes.assign(static_cast<size_t>(planeStep * d), 0xA5);
    }
    // The plane and row offsets are added in bytes before the cast, and x in samples after it. The
    // pointer goes into the vector, so it holds only while the vector is not resized.
    template <class T> T* at(int64_t x, int64_t y, int64_t z) { return reinterpret_cast<T*>(bytes.data() + z * planeStep + y * rowStep) + x; }
};

// Gives values from 1 to 97, which every tested type holds exactly; (1, 1, 1) gives 51 % 97 + 1 =
// 52. A step of one along any axis changes the value, so a sample taken from the wrong neighbour
// is noticed. Coordinates must not be negative.
template <class T> T sampleValue(int64_t x, int64_t y, int64_t z)
{
    return static_cast<T>((x * 7 + y * 13 + z * 31) % 97 + 1);
}

// The four entry points for one sample type. The tests fill it by position, so the member order
// matters: constant rule, its 64-bit form, replicate rule, its 64-bit form. In every signature the
// plane step comes before the row step.
template <class T>
struct Forms {
    StatusCode (*cst)(const T*, int32_t, int32_t, VolumeSize, T*, int32_t, int32_t, VolumeSize, int32_t, int32_t, int32_t, const T*);
    StatusCode (*cstL)(const T*, int64_t, int64_t, VolumeSizeL, T*, int64_t, int64_t, VolumeSizeL, int64_t, int64_t, int64_t, const T*);
    StatusCode (*rep)(const T*, int32_t, int32_t, VolumeSize, T*, int32_t, int32_t, VolumeSize, int32_t, int32_t, int32_t);
    StatusCode (*repL)(const T*, int64_t, int64_t, VolumeSizeL, T*, int64_t, int64_t, VolumeSizeL, int64_t, int64_t, int64_t);
};

template <class T>
void checkBothRules(const Forms<T>& f)
{
    // Source size, destination size and the border in front of the source on each axis. The border
    // behind it is what remains: in the second case the right side gets 9 - 5 - 1 = 3 samples, the
    // bottom 7 - 4 - 2 = 1 and the back 6 - 3 - 2 = 1.
    struct Case { int64_t sw, sh, sd, dw, dh, dd, top, left, fwd; };
    const Case cases[] = {
        {5, 4, 3, 5, 4, 3, 0, 0, 0},   // no border: a plain copy
        {5, 4, 3, 9, 7, 6, 2, 1, 2},   // every side
        {3, 2, 1, 6, 5, 4, 1, 2, 1},   // one source plane
        {4, 3, 2, 4, 3, 4, 0, 0, 0},   // back planes only
        {1, 1, 1, 3, 3, 3, 1, 1, 1},
    };
    // Wraps to 253 or 65533 for the unsigned types. In every type it lies outside 1 to 97, so a
    // border sample cannot pass for a copied one.
    const T value = static_cast<T>(-3);
    for (const Case& c : cases) {
        for (int form = 0; form < 4; ++form) {
            // Forms 0 and 1 are the constant rule, 2 and 3 the replicate rule; the odd ones take
            // 64-bit sizes and steps.
            const bool constant = form < 2, wide = form % 2 == 1;
            // New buffers for each form, so a result left by one form cannot make the next one
            // pass. The source padding keeps its guard bytes, which differ from all samples if
            // read by mistake.
            Vol src(c.sw, c.sh, c.sd, sizeof(T)), dst(c.dw, c.dh, c.dd, sizeof(T));
            for (int64_t z = 0; z < c.sd; ++z)
                for (int64_t y = 0; y < c.sh; ++y)
                    for (int64_t x = 0; x < c.sw; ++x) *src.at<T>(x, y, z) = sampleValue<T>(x, y, z);
            const VolumeSize s32{int32_t(c.sw), int32_t(c.sh), int32_t(c.sd)}, d32{int32_t(c.dw), int32_t(c.dh), int32_t(c.dd)};
            const VolumeSizeL s64{c.sw, c.sh, c.sd}, d64{c.dw, c.dh, c.dd};
            const T* ps = src.at<T>(0, 0, 0);
            T* pd = dst.at<T>(0, 0, 0);
            StatusCode st;
            if (constant && !wide) st = f.cst(ps, int32_t(src.planeStep), int32_t(src.rowStep), s32, pd, int32_t(dst.planeStep), int32_t(dst.rowStep), d32, int32_t(c.top), int32_t(c.left), int32_t(c.fwd), &value);
            else if (constant) st = f.cstL(ps, src.planeStep, src.rowStep, s64, pd, dst.planeStep, dst.rowStep, d64, c.top, c.left, c.fwd, &value);
            else if (!wide) st = f.rep(ps, int32_t(src.planeStep), int32_t(src.rowStep), s32, pd, int32_t(dst.planeStep), int32_t(dst.rowStep), d32, int32_t(c.top), int32_t(c.left), int32_t(c.fwd));
            else st = f.repL(ps, src.planeStep, src.rowStep, s64, pd, dst.planeStep, dst.rowStep, d64, c.top, c.left, c.fwd);
            ASSERT_EQ(st, StatusOk);
            for (int64_t z = 0; z < c.dd; ++z)
                for (int64_t y = 0; y < c.dh; ++y) {
                    for (int64_t x = 0; x < c.dw; ++x) {
                        // Position relative to the source; it is negative in the front border.
                        // With left 1 and a source width of 5, x = 0 gives -1, clamped to 0, and x
                        // = 8 gives 7, clamped to 4. Each axis is clamped on its own, so corners
                        // repeat the nearest corner sample.
                        const int64_t sx = x - c.left, sy = y - c.top, sz = z - c.fwd;
                        const bool inside = sx >= 0 && sx < c.sw && sy >= 0 && sy < c.sh && sz >= 0 && sz < c.sd;
                        T want;
                        if (inside || !constant)
                            want = sampleValue<T>(std::clamp<int64_t>(sx, 0, c.sw - 1), std::clamp<int64_t>(sy, 0, c.sh - 1), std::clamp<int64_t>(sz, 0, c.sd - 1));
                        else
                            want = value;
                        // A failed assertion leaves only this function, so the caller still goes
                        // on to the next sample type.
                        ASSERT_EQ(*dst.at<T>(x, y, z), want) << "form " << form << " at " << x << "," << y << "," << z << " dst " << c.dw << "x" << c.dh << "x" << c.dd;
                    }
                    // Row padding untouched.
                    for (int64_t b = c.dw * int64_t(sizeof(T)); b < dst.rowStep; ++b)
                        ASSERT_EQ(dst.bytes[size_t(z * dst.planeStep + y * dst.rowStep + b)], 0xA5);
                }
        }
    }
}

TEST(VolumeBorder, BothRulesEverySampleSize)
{
    // Each list follows the member order of Forms. Two functions of the same rule and size form
    // have the same type only for the same T, but a swap across sample types would not compile.
    checkBothRules<uint8_t>({zylrCopyConstBorder_8u_C1V, zylrCopyConstBorder_8u_C1V_L, zylrCopyReplicateBorder_8u_C1V, zylrCopyReplicateBorder_8u_C1V_L});
    checkBothRules<int16_t>({zylrCopyConstBorder_16s_C1V, zylrCopyConstBorder_16s_C1V_L, zylrCopyReplicateBorder_16s_C1V, zylrCopyReplicateBorder_16s_C1V_L});
    checkBothRules<uint16_t>({zylrCopyConstBorder_16u_C1V, zylrCopyConstBorder_16u_C1V_L, zylrCopyReplicateBorder_16u_C1V, zylrCopyReplicateBorder_16u_C1V_L});
    checkBothRules<float>({zylrCopyConstBorder_32f_C1V, zylrCopyConstBorder_32f_C1V_L, zylrCopyReplicateBorder_32f_C1V, zylrCopyReplicateBorder_32f_C1V_L});
    checkBothRules<double>({zylrCopyConstBorder_64f_C1V, zylrCopyConstBorder_64f_C1V_L, zylrCopyReplicateBorder_64f_C1V, zylrCopyReplicateBorder_64f_C1V_L});
}

TEST(VolumeBorder, ChecksInOrderWriteNothing)
{
    // Packed cubes: rows of 4 and planes of 16 bytes in the source, rows of 8 and planes of 64 in
    // the destination. Source samples are 1 and the border value is 9, so any write shows against
    // the 0xEE fill.
    std::vector<uint8_t> src(4 * 4 * 4, 1), dst(8 * 8 * 8, 0xEE);
    const uint8_t v = 9;
    const VolumeSize s{4, 4, 4}, d{8, 8, 8};
    // The two rules have separate expected results because only the constant rule takes a value
    // pointer and can fail on it.
    struct Case { const uint8_t* src; uint8_t* dst; int32_t sps, srs, dps, drs; VolumeSize s, d; int32_t top, left, fwd; const uint8_t* value; StatusCode constWant, repWant; };
    uint8_t* D = dst.data();
    const uint8_t* S = src.data();
    // Most rows break one argument. Two pair a null value with a bad size or a negative border and
    // expect StatusBadSize, so the value pointer is checked last. For the narrow row, left 5 plus
    // width 4 needs 9 samples where the destination has 8.
    const Case cases[] = {
        {nullptr, D, 16, 4, 64, 8, s, d, 1, 1, 1, &v, StatusNullPointer, StatusNullPointer},
        {S, nullptr, 16, 4, 64, 8, s, d, 1, 1, 1, &v, StatusNullPointer, StatusNullPointer},
        {S, D, 16, 4, 64, 8, {0, 4, 4}, d, 1, 1, 1, &v, StatusBadSize, StatusBadSize},
        {S, D, 16, 4, 64, 8, {4, 4, 0}, d, 1, 1, 1, &v, StatusBadSize, StatusBadSize},
        {S, D, 16, 4, 64, 8, s, {8, 8, 0}, 1, 1, 1, &v, StatusBadSize, StatusBadSize},
        {S, D, 16, 4, 64, 8, {4, 4, 0}, d, 1, 1, 1, nullptr, StatusBadSize, StatusBadSize},
        {S, D, -16, 4, 64, 8, s, d, 1, 1, 1, &v, StatusBadStep, StatusBadStep},
        {S, D, 3, 4, 64, 8, s, d, 1, 1, 1, &v, StatusBadStep, StatusBadStep},   // plane step below row step
        {S, D, 16, 4, 7, 8, s, d, 1, 1, 1, &v, StatusBadStep, StatusBadStep},
        {S, D, 16, 0, 64, 8, s, d, 1, 1, 1, &v, StatusBadStep, StatusBadStep},  // zero row step refused
        {S, D, 16, 4, 64, 8, s, d, -1, 1, 1, nullptr, StatusBadSize, StatusBadSize}, // border before value
        {S, D, 16, 4, 64, 8, s, d, 1, 1, 1, nullptr, StatusNullPointer, StatusOk},
        {S, D, 16, 4, 64, 8, s, d, 1, 5, 1, &v, StatusBadSize, StatusBadSize},  // one sample too narrow
        {S, D, 16, 4, 64, 8, s, d, 5, 1, 1, &v, StatusBadSize, StatusBadSize},
        {S, D, 16, 4, 64, 8, s, d, 1, 1, 5, &v, StatusBadSize, StatusBadSize},
        {S, D, 16, 4, 64, 8, s, d, 1, 1, -1, &v, StatusBadSize, StatusBadSize},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(zylrCopyConstBorder_8u_C1V(c.src, c.sps, c.srs, c.s, c.dst, c.dps, c.drs, c.d, c.top, c.left, c.fwd, c.value), c.constWant) << i;
        // The replicate call is skipped where it would succeed, since it would fill dst and spoil
        // the untouched check for this row and those after it.
        if (c.repWant != StatusOk) {
            EXPECT_EQ(zylrCopyReplicateBorder_8u_C1V(c.src, c.sps, c.srs, c.s, c.dst, c.dps, c.drs, c.d, c.top, c.left, c.fwd), c.repWant) << i;
        }
        if (c.constWant != StatusOk) {
            ASSERT_EQ(std::count(dst.begin(), dst.end(), uint8_t(0xEE)), ptrdiff_t(dst.size())) << i;
        }
    }
    // The 64-bit form sees sizes beyond 32 bits and sums that would wrap.
    const VolumeSizeL sL{4, 4, 4};
    // A border of INT64_MAX plus the width 4 would wrap to a negative sum and seem to fit. In the
    // next call the depth is INT64_MAX itself and the needed planes exceed it by 3. The
    // destination holds only 512 bytes, so accepting either would write outside it.
    EXPECT_EQ(zylrCopyConstBorder_8u_C1V_L(S, 16, 4, sL, D, 64, 8, {8, 8, 8}, 1, INT64_MAX, 1, &v), StatusBadSize);
    EXPECT_EQ(zylrCopyReplicateBorder_8u_C1V_L(S, 16, 4, sL, D, 64, 8, {8, 8, INT64_MAX}, 1, 1, INT64_MAX - 1), StatusBadSize);
    ASSERT_EQ(std::count(dst.begin(), dst.end(), uint8_t(0xEE)), ptrdiff_t(dst.size()));
}

TEST(VolumeBorder, ValuesMoveAsBits)
{
    const uint16_t src16 = 5, v16 = 0xFFFF;
    uint16_t dst16[27];
    // One sample in the middle of a 3 by 3 by 3 volume: rows of 3 * 2 = 6 bytes, planes of 18. It
    // lands at index 1 * 9 + 1 * 3 + 1 = 13.
    ASSERT_EQ(zylrCopyConstBorder_16u_C1V(&src16, 2, 2, {1, 1, 1}, dst16, 18, 6, {3, 3, 3}, 1, 1, 1, &v16), StatusOk);
    for (int i = 0; i < 27; ++i) EXPECT_EQ(dst16[i], i == 13 ? 5 : 0xFFFF);

    const float src32 = 1.0f, negZero = -0.0f;
    float dst32[27];
    ASSERT_EQ(zylrCopyConstBorder_32f_C1V(&src32, 4, 4, {1, 1, 1}, dst32, 36, 12, {3, 3, 3}, 1, 1, 1, &negZero), StatusOk);
    for (int i = 0; i < 27; ++i)
        if (i != 13) {
            // Negative and positive zero compare equal, so the sign bit needs its own check.
            EXPECT_TRUE(std::signbit(dst32[i]) && dst32[i] == 0.0f) << i;
        }

    // A NaN with its quiet bit clear and a payload. Floating-point arithmetic on it could set the
    // quiet bit, so it is built with memcpy and the results are read as integers; a NaN also never
    // compares equal to itself.
    uint64_t nanBits = 0x7FF4000000000123ull, got[8];
    double nan;
    std::memcpy(&nan, &nanBits, 8);
    const double src64 = 2.0;
    // With no border in front, the sample stays at index 0 and the other seven positions are
    // border, so the loop below starts at 1.
    ASSERT_EQ(zylrCopyConstBorder_64f_C1V(&src64, 8, 8, {1, 1, 1}, reinterpret_cast<double*>(got), 32, 16, {2, 2, 2}, 0, 0, 0, &nan), StatusOk);
    for (int i = 1; i < 8; ++i) EXPECT_EQ(got[i], nanBits) << i;
}

} // namespace
