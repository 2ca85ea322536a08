// Gray-scale dilation and erosion against the cell-by-cell rule: every cell
// of the element adds its value to the replicated source pixel under it.
#include "zylvision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <random>
#include <vector>

namespace {

// Checks the library's gray dilation and erosion by comparing them with a slow direct computation
// and by fixed cases for saturation, float specials and argument errors. A table of function
// pointers per pixel type lets one templated test drive both the 8-bit and the float entry points.
// Each processing call needs an object made first: ask for its size, allocate, initialise, then
// pass it on. The object sits one byte into its buffer there, so users of the helper's result must
// add that byte again.
template <class T>
using GrayFn = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, BorderKind, const MorphGraySpec*);

// Dilation and erosion read the same offsets x + j - ax and y + i - ay; the element is not
// reflected for either. They differ only in the start value and the direction of the comparison.
template <class T, class V>
std::vector<T> reference(const std::vector<T>& src, int W, int H, const std::vector<V>& val, int mw, int mh, int ax,
                         int ay, bool dilate)
{
    std::vector<T> out(size_t(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The start value takes part in the result: an 8-bit dilation whose sums are all
            // negative stays at 0, and an erosion whose sums all exceed 255 stays at 255.
            V acc;
            if constexpr (std::is_same_v<T, float>)
                acc = dilate ? -FLT_MAX : FLT_MAX;
            else
                acc = dilate ? 0 : 255;
            for (int i = 0; i < mh; ++i)
                for (int j = 0; j < mw; ++j) {
                    // Clamping the coordinates replicates the edge: with y = 0, i = 0 and ay = 1
                    // the row is -1 and becomes 0.
                    const int r = std::clamp(y + i - ay, 0, H - 1), c = std::clamp(x + j - ax, 0, W - 1);
                    // The sum is formed in V, so 8-bit pixels don't wrap: 100 + 200 is 300 here
                    // and is cut to 255 only on output.
                    const V s = V(src[size_t(r) * W + c]) + val[size_t(i) * mw + j];
                    // Any comparison with NaN is false, so a NaN sum leaves acc as it was.
                    if constexpr (std::is_same_v<T, float>) {
                        if (dilate ? s > acc : s < acc)
                            acc = s;
                    } else {
                        if (dilate ? s >= acc : s <= acc)
                            acc = s;
                    }
                }
            if constexpr (std::is_same_v<T, float>)
                out[size_t(y) * W + x] = acc;
            else
                out[size_t(y) * W + x] = T(std::clamp<V>(acc, 0, 255));
        }
    return out;
}

// V is the type of the element's values: int32_t for 8-bit pixels, which allows values outside
// 0..255 and negative ones, and float for float pixels.
template <class T, class V>
struct Forms {
    StatusCode (*size)(RoiSize, const V*, RoiSize, int32_t*);
    StatusCode (*init)(MorphGraySpec*, RoiSize, const V*, RoiSize, ImagePoint);
    GrayFn<T> dilate, erode;
};

const Forms<uint8_t, int32_t> k8u = {zyliMorphGrayGetSize_8u_C1R, zyliMorphGrayInit_8u_C1R,
                                     zyliGrayDilateBorder_8u_C1R, zyliGrayErodeBorder_8u_C1R};
const Forms<float, float> k32f = {zyliMorphGrayGetSize_32f_C1R, zyliMorphGrayInit_32f_C1R,
                                  zyliGrayDilateBorder_32f_C1R, zyliGrayErodeBorder_32f_C1R};

// Returns the whole buffer, not the object's address. The caller must keep the vector alive for as
// long as it uses the pointer to data() + 1.
template <class T, class V>
std::vector<uint8_t> build(const Forms<T, V>& f, RoiSize roi, const std::vector<V>& val, RoiSize mask, ImagePoint a)
{
    int32_t n = 0;
    // The fatal ASSERT forms need a void function, so a failure here is recorded and the run goes
    // on.
    EXPECT_EQ(f.size(roi, val.data(), mask, &n), StatusOk);
    std::vector<uint8_t> spec(size_t(n) + 1);
    // Built at an odd address: the object is not aligned.
    EXPECT_EQ(f.init(reinterpret_cast<MorphGraySpec*>(spec.data() + 1), roi, val.data(), mask, a), StatusOk);
    return spec;
}

template <class T, class V>
void runForms(const Forms<T, V>& f)
{
    // The fixed seed gives every run the same images and elements, so a failure can be repeated.
    std::mt19937 g(3);
    struct Geo {
        // Anchors in the corners make the reach one-sided: 11x2 with anchor (10, 1) reads up to 10
        // pixels to the left and none to the right. With 7x7 on a 2x2 image, every pixel needs
        // replicated neighbours.
        int W, H, mw, mh, ax, ay;
    } geos[] = {{300, 5, 3, 3, 1, 1},   {17, 9, 5, 3, 0, 2},  {17, 9, 4, 6, 3, 0}, {2, 2, 7, 7, 3, 3},
                {1, 1, 3, 2, 2, 1},     {40, 3, 1, 1, 0, 0},  {9, 12, 1, 7, 0, 6}, {270, 4, 11, 2, 10, 1}};
    for (const Geo& q : geos) {
        // Float pixels are multiples of 1/4 within ±250 and element values multiples of 1/8 within
        // ±50, so sums are exact and can be compared for equality. The 8-bit sums span -200 to 455
        // and cross both limits.
        std::vector<T> src(size_t(q.W) * q.H);
        for (auto& v : src)
            v = std::is_same_v<T, float> ? T(int(g() % 2001) - 1000) / T(4) : T(g() % 256);
        std::vector<V> val(size_t(q.mw) * q.mh);
        for (auto& v : val)
            v = std::is_same_v<T, float> ? V(int(g() % 801) - 400) / V(8) : V(int(g() % 401) - 200);
        // The object is built for a larger region than the one processed.
        auto spec = build(f, RoiSize{q.W + 2, q.H + 1}, val, RoiSize{q.mw, q.mh}, ImagePoint{q.ax, q.ay});
        const auto* p = reinterpret_cast<const MorphGraySpec*>(spec.data() + 1);
        // Destination rows are three pixels longer than the region, while source rows are packed,
        // so mixing up the two steps would show.
        const int32_t ds = int32_t((q.W + 3) * sizeof(T));
        // One object serves both operations; nothing in it is rebuilt between them.
        for (bool dilate : {true, false}) {
            const auto want = reference(src, q.W, q.H, val, q.mw, q.mh, q.ax, q.ay, dilate);
            std::vector<T> got(size_t(q.W + 3) * q.H, T(77));
            // Border 1 is replication, which the clamped coordinates of the reference imitate.
            ASSERT_EQ((dilate ? f.dilate : f.erode)(src.data(), int32_t(q.W * sizeof(T)), got.data(), ds,
                                                    RoiSize{q.W, q.H}, 1, p),
                      StatusOk);
            for (int y = 0; y < q.H; ++y) {
                for (int x = 0; x < q.W; ++x)
                    ASSERT_EQ(got[size_t(y) * (q.W + 3) + x], want[size_t(y) * q.W + x])
                        << q.W << "x" << q.H << " mask " << q.mw << "x" << q.mh << " dilate " << dilate << " at " << x
                        << "," << y;
                // The three pixels after each row must still hold the fill value 77, which catches
                // writes past the width.
                for (int x = q.W; x < q.W + 3; ++x)
                    ASSERT_EQ(got[size_t(y) * (q.W + 3) + x], T(77));
            }
        }
    }
}

} // namespace

TEST(MorphGray, EqualsCellByCellRule)
{
    runForms(k8u);
    runForms(k32f);
}

TEST(MorphGray, EightBitSaturates)
{
    const RoiSize roi{5, 4};
    std::vector<uint8_t> src(20, 100), dst(20);
    // Source and element are constant, so every pixel has the same sum: 100 - 300 = -200 gives 0,
    // 100 + 300 = 400 gives 255. The first entry spells out std::tuple because the bare braces
    // after it take their type from it.
    for (auto [v, dilate, want] : {std::tuple{-300, true, 0}, {300, false, 255}, {10, true, 110}, {10, false, 110},
                                   {200, true, 255}, {-150, false, 0}}) {
        std::vector<int32_t> val(9, v);
        auto spec = build(k8u, roi, val, RoiSize{3, 3}, ImagePoint{1, 1});
        const auto* p = reinterpret_cast<const MorphGraySpec*>(spec.data() + 1);
        ASSERT_EQ((dilate ? k8u.dilate : k8u.erode)(src.data(), 5, dst.data(), 5, roi, 1, p), StatusOk);
        for (uint8_t d : dst)
            ASSERT_EQ(d, want) << v << " " << dilate;
    }
}

TEST(MorphGray, FloatSpecialValues)
{
    const RoiSize roi{3, 1};
    const float inf = INFINITY;
    // A NaN source never replaces the start value; infinities do where the
    // comparison lets them.
    std::vector<float> src = {std::nanf(""), 1.0f, 2.0f}, dst(3);
    // A 1x1 element keeps pixels independent, so the NaN affects only its own output: the start
    // value there, 1.5 and 2.5 beside it.
    auto one = build(k32f, roi, std::vector<float>{0.5f}, RoiSize{1, 1}, ImagePoint{0, 0});
    const auto* p = reinterpret_cast<const MorphGraySpec*>(one.data() + 1);
    ASSERT_EQ(k32f.dilate(src.data(), 12, dst.data(), 12, roi, 1, p), StatusOk);
    EXPECT_EQ(dst, (std::vector<float>{-FLT_MAX, 1.5f, 2.5f}));
    ASSERT_EQ(k32f.erode(src.data(), 12, dst.data(), 12, roi, 1, p), StatusOk);
    EXPECT_EQ(dst, (std::vector<float>{FLT_MAX, 1.5f, 2.5f}));
    // Finite pixels plus an infinite value give that infinity. -inf is not greater than -FLT_MAX,
    // so dilation keeps its start value, whereas +inf is greater and comes through; erosion
    // mirrors this.
    for (auto [v, dilate, want] : {std::tuple{-inf, true, -FLT_MAX}, {inf, false, FLT_MAX}, {inf, true, inf},
                                   {-inf, false, -inf}}) {
        auto spec = build(k32f, roi, std::vector<float>(3, v), RoiSize{3, 1}, ImagePoint{1, 0});
        const auto* q = reinterpret_cast<const MorphGraySpec*>(spec.data() + 1);
        std::vector<float> s = {1.0f, 2.0f, 3.0f};
        ASSERT_EQ((dilate ? k32f.dilate : k32f.erode)(s.data(), 12, dst.data(), 12, roi, 1, q), StatusOk);
        for (float d : dst)
            EXPECT_EQ(d, want);
    }
}

TEST(MorphGray, ArgumentChecksInOrder)
{
    int32_t n = -1;
    const float fv[15] = {};
    EXPECT_EQ(zyliMorphGrayGetSize_32f_C1R({4, 4}, fv, {3, 5}, &n), StatusOk);
    EXPECT_EQ(n, 92);
    // Reset so that the check after the two failing calls proves they left the output size
    // untouched.
    n = -1;
    EXPECT_EQ(zyliMorphGrayGetSize_8u_C1R({4, 4}, nullptr, {3, 5}, &n), StatusNullPointer);
    EXPECT_EQ(zyliMorphGrayGetSize_8u_C1R({4, 0}, reinterpret_cast<const int32_t*>(fv), {3, 5}, &n), StatusBadSize);
    EXPECT_EQ(n, -1);

    // The fill pattern shows whether a rejected initialisation wrote anything into the object.
    std::vector<uint8_t> spec(200, 0xAB);
    auto* p = reinterpret_cast<MorphGraySpec*>(spec.data());
    const int32_t iv[9] = {};
    // A valid anchor lies inside the element, 0 to 2 on both axes here. The last two calls also
    // carry the bad anchor (3, 0), yet report the null pointer and the empty element, so those
    // checks come first.
    EXPECT_EQ(zyliMorphGrayInit_8u_C1R(p, {4, 4}, iv, {3, 3}, {3, 0}), StatusBadAnchor);
    EXPECT_EQ(zyliMorphGrayInit_8u_C1R(p, {4, 4}, iv, {3, 3}, {-1, 0}), StatusBadAnchor);
    EXPECT_EQ(zyliMorphGrayInit_8u_C1R(p, {4, 4}, iv, {3, 3}, {0, 3}), StatusBadAnchor);
    EXPECT_EQ(zyliMorphGrayInit_8u_C1R(p, {4, 4}, nullptr, {3, 3}, {3, 0}), StatusNullPointer);
    EXPECT_EQ(zyliMorphGrayInit_8u_C1R(p, {4, 4}, iv, {3, 0}, {3, 0}), StatusBadSize);
    for (uint8_t b : spec)
        ASSERT_EQ(b, 0xAB);

    std::vector<float> val(9, 0.0f);
    auto built = build(k32f, RoiSize{6, 5}, val, RoiSize{3, 3}, ImagePoint{1, 1});
    const auto* q = reinterpret_cast<const MorphGraySpec*>(built.data() + 1);
    // The 3.0 fill exposes any write by a rejected call, since eroding this zero source with zero
    // values would store 0.
    std::vector<float> src(64), dst(64, 3.0f);
    // Some rows break two rules to fix the order of checks. Step 22 is both below the 24-byte row
    // and no multiple of 4, and the short row is reported. Border 4 with width 7 reports the
    // border, although the object was built for width 6.
    struct Case {
        const char* what;
        const float* s;
        int32_t ss, ds;
        RoiSize roi;
        int border;
        StatusCode want;
    } cases[] = {
        {"null", nullptr, 24, 24, {6, 5}, 1, StatusNullPointer},
        {"size", src.data(), 24, 24, {0, 5}, 1, StatusBadSize},
        {"step below row", src.data(), 22, 24, {6, 5}, 1, StatusBadStep},
        {"step not multiple", src.data(), 26, 24, {6, 5}, 1, StatusStepNotMultiple},
        {"border 0x11", src.data(), 24, 24, {6, 5}, 0x11, StatusBadArgument},
        {"border 3", src.data(), 24, 24, {6, 5}, 3, StatusBadArgument},
        {"border 6", src.data(), 24, 24, {6, 5}, 6, StatusBadArgument},
        {"border 0", src.data(), 24, 24, {6, 5}, 0, StatusBadArgument},
        {"border 4 before the region", src.data(), 28, 28, {7, 5}, 4, StatusBadArgument},
        {"wider than the object", src.data(), 28, 28, {7, 5}, 1, StatusBadSize},
        {"taller than the object", src.data(), 24, 24, {6, 6}, 1, StatusBadSize},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zyliGrayErodeBorder_32f_C1R(c.s, c.ss, dst.data(), c.ds, c.roi, c.border, q), c.want) << c.what;
        for (float v : dst)
            ASSERT_EQ(v, 3.0f) << c.what;
    }
    // Any 8-bit step from the width up, odd ones included.
    auto b8 = build(k8u, RoiSize{5, 2}, std::vector<int32_t>(1, 1), RoiSize{1, 1}, ImagePoint{0, 0});
    // Two source rows at step 7 fill the 14 bytes; the destination is packed at step 5.
    std::vector<uint8_t> s8(14, 4), d8(14);
    EXPECT_EQ(zyliGrayDilateBorder_8u_C1R(s8.data(), 7, d8.data(), 5, {5, 2}, 1,
                                          reinterpret_cast<const MorphGraySpec*>(b8.data() + 1)),
              StatusOk);
    // Index 5 is the first pixel of the second row at step 5, and 4 + 1 = 5 shows that the
    // destination step was used.
    EXPECT_EQ(d8[5], 5);
}
