// Block extrema: the grid, every output against a plain reference for every
// type and several block sizes (16x16 among them), the float NaN forms, the
// global values when an array is not asked for, and the checks. Sums of
// absolute differences: every form against a plain sum with the scaling,
// the float order of tail columns, overlap tests, and the checks.
#include "zylimage.h"

#include "image/stats_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

using namespace zyltest;

namespace {

// Chooses the call by element type. if constexpr drops the other branches at compile time, so
// their pointer types need not match T; whatever is not one of the three integer types goes to the
// float call.
template <class T>
StatusCode blockMinMax(const T* s, int32_t ss, RoiSize r, T* mn, int32_t mns, T* mx, int32_t mxs, RoiSize b, T* gmn, T* gmx)
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return zyliBlockMinMax_8u_C1R(s, ss, r, mn, mns, mx, mxs, b, gmn, gmx);
    else if constexpr (std::is_same_v<T, uint16_t>)
        return zyliBlockMinMax_16u_C1R(s, ss, r, mn, mns, mx, mxs, b, gmn, gmx);
    else if constexpr (std::is_same_v<T, int16_t>)
        return zyliBlockMinMax_16s_C1R(s, ss, r, mn, mns, mx, mxs, b, gmn, gmx);
    else
        return zyliBlockMinMax_32f_C1R(s, ss, r, mn, mns, mx, mxs, b, gmn, gmx);
}

// Recomputes each block's extremes by a plain scan and compares them with the returned arrays,
// then derives the expected global values from the blocks. Each pairing of region and block size
// runs with both arrays, with minima alone and with maxima alone.
template <class T>
void checkBlocks()
{
    for (RoiSize r : std::vector<RoiSize>{{1, 1}, {5, 3}, {16, 16}, {40, 16}, {48, 32}, {100, 20}, {131, 37}})
        for (RoiSize b : std::vector<RoiSize>{{1, 1}, {4, 3}, {16, 16}, {33, 7}, {64, 64}, {16, 5}})
            for (int which = 0; which < 3; ++which) { // both, minima only, maxima only
                GuardedImage<T> img(r.width, r.height, 1, 3 * int(sizeof(T)));
                img.fillRandom(500.0);
                // Rounds up, so a partial block at the right or lower edge counts as a block:
                // width 131 with blocks of 16 gives 146 / 16 = 9 columns, the last 3 pixels wide.
                const int NX = (r.width + b.width - 1) / b.width, NY = (r.height + b.height - 1) / b.height;
                GuardedImage<T> mn(NX, NY, 1, int(sizeof(T))), mx(NX, NY, 1, 2 * int(sizeof(T)));
                // Taken before the call, so that later any change outside the block grid can be
                // told apart, also for an array that is not handed over.
                const auto mnBefore = mn.snapshot(), mxBefore = mx.snapshot();
                T g[2] = {T(3), T(3)};
                ASSERT_EQ(blockMinMax<T>(img.ptr(), img.step(), r, which == 2 ? nullptr : mn.ptr(), mn.step(),
                                         which == 1 ? nullptr : mx.ptr(), mx.step(), b, &g[0], &g[1]),
                          StatusOk);
                mn.expectOnlyRegion(mnBefore);
                mx.expectOnlyRegion(mxBefore);
                T lo = img.at(0, 0), hi = img.at(0, 0);
                for (int i = 0; i < NY; ++i)
                    for (int j = 0; j < NX; ++j) {
                        T bl = img.at(j * b.width, i * b.height), bh = bl;
                        // The bounds are cut at the image edge, so a partial block is scanned over
                        // its real pixels and nothing beyond.
                        for (int y = i * b.height; y < std::min(r.height, (i + 1) * b.height); ++y)
                            for (int x = j * b.width; x < std::min(r.width, (j + 1) * b.width); ++x) {
                                bl = std::min(bl, img.at(x, y));
                                bh = std::max(bh, img.at(x, y));
                            }
                        lo = std::min(lo, bl);
                        hi = std::max(hi, bh);
                        if (which != 2) {
                            ASSERT_EQ(mn.at(j, i), bl) << r.width << "x" << r.height << " block " << b.width << "x" << b.height;
                        }
                        if (which != 1) {
                            ASSERT_EQ(mx.at(j, i), bh) << r.width << "x" << r.height << " block " << b.width << "x" << b.height;
                        }
                    }
                // When an array is not asked for, its global value is the first pixel and not the
                // true extreme.
                EXPECT_EQ(g[0], which == 2 ? img.at(0, 0) : lo);
                EXPECT_EQ(g[1], which == 1 ? img.at(0, 0) : hi);
            }
}

TEST(ImageBlockMinMax, EveryTypeAgainstPlainExtrema)
{
    checkBlocks<uint8_t>();
    checkBlocks<uint16_t>();
    checkBlocks<int16_t>();
    checkBlocks<float>();
}

TEST(ImageBlockMinMax, FloatNanForms)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    float mn = 0, mx = 0, gmn = 0, gmx = 0;
    // The wanted block result 2 fits a fold in which the NaN displaces the 1 and the next value
    // displaces the NaN. The global minimum is still 1, the value of the first pixel.
    const float a[3] = {1, nan, 2};
    ASSERT_EQ(zyliBlockMinMax_32f_C1R(a, 12, {3, 1}, &mn, 4, &mx, 4, {3, 1}, &gmn, &gmx), StatusOk);
    EXPECT_EQ(mn, 2.0f);
    EXPECT_EQ(mx, 2.0f);
    EXPECT_EQ(gmn, 1.0f);
    EXPECT_EQ(gmx, 2.0f);
    // A NaN at the very start must not stick: the values after it settle both the block and the
    // global results.
    const float b[8] = {nan, 7, 6, 5, 4, 3, 2, 1};
    ASSERT_EQ(zyliBlockMinMax_32f_C1R(b, 32, {8, 1}, &mn, 4, &mx, 4, {8, 1}, &gmn, &gmx), StatusOk);
    EXPECT_EQ(mn, 1.0f);
    EXPECT_EQ(mx, 7.0f);
    EXPECT_EQ(gmn, 1.0f);
    EXPECT_EQ(gmx, 7.0f);
    // Values all between 5 and 9 in partial blocks: no zero from outside.
    std::vector<float> c(27 * 3);
    for (size_t i = 0; i < c.size(); ++i)
        c[i] = 5.0f + float(i % 5);
    // 27 columns in blocks of 16 give two blocks, the second 11 wide and 3 high. Eleven
    // neighbouring values hold the full cycle of 5 to 9, so its extremes are known.
    float m3[2], x3[2];
    ASSERT_EQ(zyliBlockMinMax_32f_C1R(c.data(), 27 * 4, {27, 3}, m3, 8, x3, 8, {16, 16}, nullptr, nullptr), StatusOk);
    EXPECT_EQ(m3[1], 5.0f);
    EXPECT_EQ(x3[1], 9.0f);

    // 16x16 blocks fold lanes of columns i and i + 8: a NaN met last in a
    // lane takes that lane's extreme with it, where other block sizes keep it.
    std::vector<float> d(size_t(48) * 16, 1.0f);
    // In each block the outlier stands in row 3, column 0, and the NaN in row 15, column 8. Both
    // belong to the same lane, and the NaN comes later.
    for (int b = 0; b < 3; ++b) {
        d[size_t(3 * 48 + 16 * b)] = b == 1 ? -100.0f : 100.0f;
        d[size_t(15 * 48 + 16 * b + 8)] = nan;
    }
    float mn16[3], mx16[3], g16[2], mnG[3], mxG[3];
    ASSERT_EQ(zyliBlockMinMax_32f_C1R(d.data(), 48 * 4, {48, 16}, mn16, 12, mx16, 12, {16, 16}, &g16[0], &g16[1]), StatusOk);
    // A block height of 17 covers the same 16 rows of pixels but is no longer 16x16, so the
    // outliers 100 and -100 are expected to survive on identical data.
    ASSERT_EQ(zyliBlockMinMax_32f_C1R(d.data(), 48 * 4, {48, 16}, mnG, 12, mxG, 12, {16, 17}, nullptr, nullptr), StatusOk);
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(mx16[b], 1.0f) << b; // pair (blocks 0, 1) and the single block 2
        EXPECT_EQ(mn16[b], 1.0f) << b;
    }
    EXPECT_EQ(mxG[0], 100.0f);
    EXPECT_EQ(mnG[1], -100.0f);
    EXPECT_EQ(g16[0], 1.0f);
    EXPECT_EQ(g16[1], 1.0f);
}

TEST(ImageBlockMinMax, ChecksAndGlobalsOfOneArray)
{
    const int16_t row[4] = {5, -7, 9, 2};
    int16_t mx[4] = {}, gmn = 0, gmx = 0, mn[4] = {};
    // Without the minima array the global minimum is the first pixel, 5, although the row holds
    // -7. The maxima are asked for, so 9 is the true one.
    ASSERT_EQ(zyliBlockMinMax_16s_C1R(row, 8, {4, 1}, nullptr, 0, mx, 8, {2, 1}, &gmn, &gmx), StatusOk);
    EXPECT_EQ(gmn, 5);
    EXPECT_EQ(gmx, 9);
    EXPECT_EQ(zyliBlockMinMax_16s_C1R(nullptr, 8, {4, 1}, mn, 8, mx, 8, {2, 1}, &gmn, &gmx), StatusNullPointer);
    // One missing array is allowed, as above, but two missing arrays are an error.
    EXPECT_EQ(zyliBlockMinMax_16s_C1R(row, 8, {4, 1}, nullptr, 8, nullptr, 8, {2, 1}, &gmn, &gmx), StatusNullPointer);
    EXPECT_EQ(zyliBlockMinMax_16s_C1R(row, 8, {4, 1}, mn, 8, mx, 8, {0, 1}, &gmn, &gmx), StatusBadSize);
    // Four int16_t elements need 8 bytes, so 7 is too short; a negative step is refused as well.
    EXPECT_EQ(zyliBlockMinMax_16s_C1R(row, 7, {4, 1}, mn, 8, mx, 8, {2, 1}, &gmn, &gmx), StatusBadStep);
    EXPECT_EQ(zyliBlockMinMax_16s_C1R(row, -8, {4, 1}, mn, 8, mx, 8, {2, 1}, &gmn, &gmx), StatusBadStep);
    // W = 10, BW = 4: three block columns need a step of 3 elements.
    uint8_t img[10] = {}, m[3] = {}, x[3] = {};
    EXPECT_EQ(zyliBlockMinMax_8u_C1R(img, 10, {10, 1}, m, 2, x, 3, {4, 1}, nullptr, nullptr), StatusBadStep);
    EXPECT_EQ(zyliBlockMinMax_8u_C1R(img, 10, {10, 1}, m, 3, x, 2, {4, 1}, nullptr, nullptr), StatusBadStep);
    EXPECT_EQ(zyliBlockMinMax_8u_C1R(img, 10, {10, 1}, m, 3, x, 3, {4, 1}, nullptr, nullptr), StatusOk);
}

// ---- Sums of absolute differences ----

template <class T>
struct SadRef {
    // Sums in double, which is exact for the integer types at these template sizes. For float the
    // value serves just as a hint in the failure message, as its rounding differs from single
    // precision.
    static double value(const GuardedImage<T>& s, const GuardedImage<T>& t, int x, int y)
    {
        double sum = 0;
        for (int j = 0; j < t.height(); ++j)
            for (int i = 0; i < t.width(); ++i)
                sum += std::fabs(double(s.at(x + i, y + j)) - double(t.at(i, j)));
        return sum;
    }
};

// Gives the expected integer result: the sum is cut to its low 32 bits, the scale factor is taken
// modulo 32, and the division rounds ties to even. For 7 and scale factor 1, q is 3 and the
// remainder equals the half; q is odd, so the result is 4, while 5 gives 2.
int32_t scaled(uint64_t sum, int sf)
{
    const uint32_t s = uint32_t(sum);
    sf &= 31;
    // Handled apart because half would need a shift by -1. This is also the case where a sum above
    // the int32_t range is clamped.
    if (sf == 0)
        return int32_t(std::min<uint32_t>(s, 0x7FFFFFFFu));
    const uint64_t q = s >> sf, rem = s & ((1u << sf) - 1), half = 1u << (sf - 1);
    return int32_t(q + (rem > half || (rem == half && (q & 1))));
}

// The destination is passed as void* because its type follows the source: int32_t for the integer
// types and float for float. The float call takes no scale factor, so sf is ignored there.
template <class T>
StatusCode sadCall(const T* s, int32_t ss, RoiSize sr, const T* t, int32_t ts, RoiSize tr, void* d, int32_t ds, int32_t shape, int32_t sf)
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return zyliSAD_8u32s_C1RSfs(s, ss, sr, t, ts, tr, static_cast<int32_t*>(d), ds, shape, sf);
    else if constexpr (std::is_same_v<T, uint16_t>)
        return zyliSAD_16u32s_C1RSfs(s, ss, sr, t, ts, tr, static_cast<int32_t*>(d), ds, shape, sf);
    else if constexpr (std::is_same_v<T, int16_t>)
        return zyliSAD_16s32s_C1RSfs(s, ss, sr, t, ts, tr, static_cast<int32_t*>(d), ds, shape, sf);
    else
        return zyliSAD_32f_C1R(s, ss, sr, t, ts, tr, static_cast<float*>(d), ds, shape);
}

template <class T>
void checkSad()
{
    struct Case {
        RoiSize src, tpl;
        int sf;
    };
    // A template as large as the source leaves a single result. Scale factor 33 must act as 1,
    // since scaled takes it modulo 32.
    for (Case c : std::vector<Case>{{{1, 1}, {1, 1}, 0}, {{20, 9}, {1, 1}, 1}, {{37, 11}, {5, 3}, 0}, {{37, 11}, {37, 11}, 3},
                                    {{300, 4}, {290, 2}, 2}, {{70, 5}, {7, 5}, 33}, {{19, 6}, {3, 2}, 17}}) {
        GuardedImage<T> s(c.src.width, c.src.height, 1, 2 * sizeof(T)), t(c.tpl.width, c.tpl.height, 1, 4 * sizeof(T));
        s.fillRandom(100.0);
        t.fillRandom(100.0);
        // One result for each position where the template fits wholly inside the source: 37 x 11
        // with a 5 x 3 template gives 33 x 9.
        const int dw = c.src.width - c.tpl.width + 1, dh = c.src.height - c.tpl.height + 1;
        using D = std::conditional_t<std::is_floating_point_v<T>, float, int32_t>;
        GuardedImage<D> d(dw, dh, 1, 8);
        const auto before = d.snapshot();
        ASSERT_EQ(sadCall<T>(s.ptr(), s.step(), c.src, t.ptr(), t.step(), c.tpl, d.ptr(), d.step(), 0x10000, c.sf), StatusOk);
        d.expectOnlyRegion(before);
        for (int y = 0; y < dh; ++y)
            for (int x = 0; x < dw; ++x) {
                const double want = SadRef<T>::value(s, t, x, y);
                if constexpr (std::is_floating_point_v<T>) {
                    // Single-precision sum of the differences in its order.
                    float acc = 0;
                    // The last dw % 4 columns add up in another order. With dw = 33 that is column
                    // 32 alone; with dw = 11 it is columns 8 to 10.
                    const bool tail = x >= dw - dw % 4;
                    for (int j = 0; j < c.tpl.height; ++j) {
                        // Tail columns sum each template row by itself and then add it to the
                        // total, while the others run one sum through all rows. Float addition is
                        // not associative, so the two orders can differ in the last bits.
                        float rs = 0;
                        for (int i = 0; i < c.tpl.width; ++i) {
                            const float a = std::fabs(s.at(x + i, y + j) - t.at(i, j));
                            if (tail)
                                rs += a;
                            else
                                acc += a;
                        }
                        if (tail)
                            acc += rs;
                    }
                    // The comparison is bit for bit, so the order of additions above must be
                    // matched exactly and no tolerance hides a change.
                    ASSERT_EQ(bitsOf(d.at(x, y)), bitsOf(acc)) << x << "," << y << " want about " << want;
                } else {
                    ASSERT_EQ(d.at(x, y), scaled(uint64_t(want), c.sf)) << x << "," << y;
                }
            }
    }
}

TEST(ImageSad, EveryTypeAgainstPlainSums)
{
    checkSad<uint8_t>();
    checkSad<uint16_t>();
    checkSad<int16_t>();
    checkSad<float>();
}

TEST(ImageSad, ScalingExtremesAndChecks)
{
    // Sums 5, 6, 7 with scale factor 1: 2, 3, 4.
    const uint8_t src[3] = {5, 6, 7}, tpl[1] = {0};
    int32_t d[3] = {};
    ASSERT_EQ(zyliSAD_8u32s_C1RSfs(src, 3, {3, 1}, tpl, 1, {1, 1}, d, 12, 0x10000, 1), StatusOk);
    EXPECT_EQ(d[0], 2);
    EXPECT_EQ(d[1], 3);
    EXPECT_EQ(d[2], 4);
    // The difference 32767 - (-32768) is 65535, which does not fit in int16_t, so it has to be
    // taken in a wider type.
    const int16_t s16[2] = {32767, -32768}, t16[1] = {-32768};
    ASSERT_EQ(zyliSAD_16s32s_C1RSfs(s16, 4, {2, 1}, t16, 2, {1, 1}, d, 8, 0x10000, 0), StatusOk);
    EXPECT_EQ(d[0], 65535);
    EXPECT_EQ(d[1], 0);
    // A negative scale factor is an error, although one above 31 is accepted and wrapped.
    EXPECT_EQ(zyliSAD_8u32s_C1RSfs(src, 3, {3, 1}, tpl, 1, {1, 1}, d, 12, 0x10000, -1), StatusBadArgument);
    EXPECT_EQ(zyliSAD_8u32s_C1RSfs(src, 3, {3, 1}, tpl, 1, {1, 1}, d, 12, 0, 0), StatusBadMode);
    EXPECT_EQ(zyliSAD_8u32s_C1RSfs(nullptr, 3, {3, 1}, tpl, 1, {1, 1}, d, 12, 0x10000, 0), StatusNullPointer);
    // 3 bytes would hold the one pixel asked for, but the step is no multiple of the 2-byte
    // element.
    EXPECT_EQ(zyliSAD_16s32s_C1RSfs(s16, 3, {1, 1}, t16, 2, {1, 1}, d, 8, 0x10000, 0), StatusBadStep);
    EXPECT_EQ(zyliSAD_8u32s_C1RSfs(src, 3, {3, 1}, tpl, 1, {1, 1}, d, 10, 0x10000, 0), StatusBadStep);
    EXPECT_EQ(zyliSAD_8u32s_C1RSfs(src, 3, {3, 0}, tpl, 1, {1, 1}, d, 12, 0x10000, 0), StatusBadSize);
    // Template taller or wider than the source: nothing written.
    int32_t keep[4] = {9, 9, 9, 9};
    // tpl holds a single byte, so both calls must return before they read the template.
    EXPECT_EQ(zyliSAD_8u32s_C1RSfs(src, 3, {3, 1}, tpl, 1, {1, 2}, keep, 12, 0x10000, 0), StatusOk);
    EXPECT_EQ(zyliSAD_8u32s_C1RSfs(src, 3, {3, 1}, tpl, 1, {6, 1}, keep, 12, 0x10000, 0), StatusOk);
    for (int v : keep)
        EXPECT_EQ(v, 9);
    // A destination inside the source.
    std::vector<float> img(64 * 8, 1.0f);
    // The destination starts at row 1, column 4 of the 16 x 8 source, so writing results would
    // alter pixels still to be read.
    EXPECT_EQ(zyliSAD_32f_C1R(img.data(), 256, {16, 8}, img.data(), 256, {2, 2}, img.data() + 64 + 4, 256, 0x10000), StatusBadMode);
    // Starts at -1 so that the expected 0 proves the value was written.
    int32_t size = -1;
    EXPECT_EQ(zyliSADGetBufferSize({8, 8}, {3, 3}, DataType8u, 1, 0x10000, &size), StatusOk);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(zyliSADGetBufferSize({8, 8}, {3, 3}, DataType8u, 3, 0x10000, &size), StatusBadMode);
    EXPECT_EQ(zyliSADGetBufferSize({8, 8}, {3, 3}, 19, 1, 0x10000, &size), StatusBadDataType);
    // Height 0 and type 19 are both wrong here; StatusBadSize shows that the size is judged before
    // the data type.
    EXPECT_EQ(zyliSADGetBufferSize({8, 0}, {3, 3}, 19, 1, 0x10000, &size), StatusBadSize);
    EXPECT_EQ(zyliSADGetBufferSize({8, 8}, {3, 3}, DataType8u, 1, 0x10000, nullptr), StatusNullPointer);
}

} // namespace
