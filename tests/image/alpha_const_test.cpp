// Composition with constant alphas: every export against the reference of
// the formulas on guarded images; the argument checks of the constant-alpha,
// premultiplication and colour-key exports.
#include "zylimage.h"

#include "common/image_kit.h"
#include "image/alpha_ref.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

using namespace zyltest;

namespace {

// Holds an out-of-place export: first source, step and alpha, second source, step and alpha, then
// destination, step, size and code. The step counts bytes, so a packed 16-bit row of five samples
// has step 10.
template <class T>
using ConstR = std::function<StatusCode(const T*, int32_t, T, const T*, int32_t, T, T*, int32_t, RoiSize, int32_t)>;
// The in-place shape has no third image. Its second pointer is both the second source and the
// destination, so a caller that still needs the second source must keep its own copy.
template <class T>
using ConstIR = std::function<StatusCode(const T*, int32_t, T, T*, int32_t, T, RoiSize, int32_t)>;

// One row of the test table: the out-of-place and in-place exports of one layout, with what the
// reference needs to know about that layout.
template <class T>
struct ConstForms {
    const char* name;
    // Samples per pixel in memory. AC4 has 4 here although only three of them are composed,
    // because the sample position in a row counts the skipped one too.
    int stored;
    bool ac4; // channel 4 kept, all positions of the block arithmetic
    ConstR<T> r;
    ConstIR<T> ir;
};

// Pastes the type and layout tokens into both export names and into the label, so the three cannot
// disagree: 8u with AC4 gives the label "8u_AC4" and the R and IR exports of that name.
#define CONST_FORM(T, t, lay, stored, ac4)                                                                            \
    ConstForms<T>                                                                                                     \
    {                                                                                                                 \
        #t "_" #lay, stored, ac4, zyliAlphaCompC_##t##_##lay##R, zyliAlphaCompC_##t##_##lay##IR                       \
    }

// The reference sample at position `pos` of a row of n samples.
template <class T>
T refConst(int code, T A, T B, T a, T b, int64_t pos, int64_t n, bool ac4)
{
    // The tail is counted in samples, not pixels. With n = 5 only position 4 is tail; with n = 3
    // (one C3 pixel) n - n % 4 is 0 and the whole row is tail; with n = 8 there is none.
    const bool tail = !ac4 && pos >= n - n % 4;
    // The branches must be resolved at compile time, since each reference takes its own sample
    // type. Tail and ac4 reach only the 8u and 16u references; the wider types use one formula at
    // every position.
    if constexpr (std::is_same_v<T, uint8_t>)
        return alpharef::const8(code, A, B, a, b, tail);
    else if constexpr (std::is_same_v<T, uint16_t>)
        return alpharef::const16(code, A, B, a, b, tail, ac4);
    else if constexpr (std::is_same_v<T, int16_t>)
        return alpharef::const16s(code, A, B, a, b);
    else if constexpr (std::is_same_v<T, int32_t>)
        return alpharef::const32s(code, A, B, a, b);
    else if constexpr (std::is_same_v<T, uint32_t>)
        return alpharef::const32u(code, A, B, a, b);
    else
        return alpharef::const32f(code, A, B, a, b);
}

// The alpha that means fully opaque: 1.0 for float, otherwise the largest value of the type. A
// double holds each of these integers exactly.
template <class T>
constexpr double kFull = std::is_floating_point_v<T> ? 1.0 : double(std::numeric_limits<T>::max());

// Alpha pairs at the ends, around the middle and at random; samples of 8u
// and 16u over their range, of the wider types in range (premultiplied at
// most the alpha, plain plus at most half the range, where their results
// stay defined).
template <class T>
std::vector<std::pair<T, T>> alphaPairs(std::mt19937_64& g)
{
    const T f = T(kFull<T>);
    const T half = T(kFull<T> / 2);
    // For 8u the fixed pairs are (255, 255), (0, 255), (255, 0), (127, 1) and (1, 126). The first
    // three make a complement zero, where whole terms of the formulas vanish; the last two give
    // small alpha products near a rounding step.
    std::vector<std::pair<T, T>> p = {{f, f}, {T(0), f}, {f, T(0)}, {half, T(1)}, {T(1), T(kFull<T> / 2 - 1)}};
    for (int i = 0; i < 3; ++i) {
        // The modulus is one above the full alpha, so full alpha itself can be drawn and signed
        // types get no negative alpha from here.
        if constexpr (std::is_floating_point_v<T>)
            p.push_back({T(std::uniform_real_distribution<double>(0, 1)(g)), T(std::uniform_real_distribution<double>(0, 1)(g))});
        else
            p.push_back({T(uint64_t(g()) % (uint64_t(f) + 1)), T(uint64_t(g()) % (uint64_t(f) + 1))});
    }
    return p;
}

template <class T>
T sampleFor(int code, T alpha, std::mt19937_64& g)
{
    // True for 8u and 16u, whose results are limited to the type by the reference. The limits on
    // the samples below are therefore needed just for the wider types.
    const bool narrow = sizeof(T) <= 2 && !std::is_signed_v<T>;
    double hi = kFull<T>;
    // Codes from 6 on do not multiply a sample by its own alpha; they take it as already
    // multiplied, so a valid sample cannot exceed that alpha. With alpha 0 this leaves 0 as the
    // one possible sample.
    if (!narrow && code >= 6)
        hi = double(alpha);
    // Code 5 adds two products. With both samples at most half the range, A * a + B * b stays
    // within full times full, even for two full alphas.
    if (!narrow && code == 5)
        hi = kFull<T> / 2;
    // One draw in eight is forced to 0 and one to the upper limit, since uniform draws from a
    // 32-bit range would hardly ever hit either end.
    const unsigned k = unsigned(g() % 8);
    if (k == 0)
        return T(0);
    if (k == 1)
        return T(hi);
    // The integer draw includes hi itself. The real draw is made in double and rounded to T
    // afterwards.
    if constexpr (std::is_floating_point_v<T>)
        return T(std::uniform_real_distribution<double>(0, hi)(g));
    else
        return T(uint64_t(g()) % (uint64_t(hi) + 1));
}

template <class T>
void checkConstForm(const ConstForms<T>& f)
{
    // A fixed seed makes a failure repeatable. It depends on sample size and stored channels, so
    // C4 and AC4 of one type start from the same sequence.
    std::mt19937_64 g(808 + sizeof(T) + unsigned(f.stored));
    std::vector<RoiSize> sizes = imageSizes<T>(f.stored);
    // Five samples in one row leave a one-channel tail of one. In three channels the row has 15
    // samples and a tail of three, and in four channels it has 20 and no tail.
    sizes.push_back({5, 1});
    // The pair list is built anew for each code and advances the generator, so the random alphas
    // differ from code to code while the fixed ones repeat.
    for (int code = 0; code < 12; ++code)
        for (const auto& [a1, a2] : alphaPairs<T>(g))
            for (const RoiSize roi : sizes) {
                const std::string what = std::string(f.name) + " " + sizeName(roi) + " code " +
                                         std::to_string(code) + " alphas " + show(a1) + "," + show(a2);
                GuardedImage<T> a(roi.width, roi.height, f.stored, sizeof(T)), b(roi.width, roi.height, f.stored);
                // Each source is drawn against its own alpha, a1 here and a2 for b. Swapping them
                // would break the premultiplied limit of codes 6 and up.
                a.fill([&](int, int, int) { return sampleFor<T>(code, a1, g); });
                b.fill([&](int, int, int) { return sampleFor<T>(code, a2, g); });
                GuardedImage<T> d(roi.width, roi.height, f.stored, 3 * sizeof(T));
                d.fillRandom();
                // Must be taken after the random fill and before the call, because the region
                // check below compares the destination with this state.
                const auto before = d.snapshot();
                // A failed assertion leaves this function at once, so the remaining sizes and
                // codes of this layout are skipped, while the test goes on to the next layout.
                ASSERT_EQ(f.r(a.ptr(), a.step(), a1, b.ptr(), b.step(), a2, d.ptr(), d.step(), roi, code), StatusOk)
                    << what;
                // Samples in the row, which refConst needs to find the tail: 5 pixels of 3
                // channels give 15, so positions 12 to 14 are tail.
                const int64_t n = int64_t(roi.width) * f.stored;
                expectImage(
                    d, f.ac4 ? 3 : f.stored,
                    [&](int x, int y, int c) {
                        // The position counts interleaved samples. Channel 2 of pixel 1 in a C3
                        // row is 1 * 3 + 2 = 5.
                        return refConst<T>(code, a.at(x, y, c), b.at(x, y, c), a1, a2, int64_t(x) * f.stored + c, n,
                                           f.ac4);
                    },
                    what);
                // The mask has one bit per channel that must keep its old content: 8 is bit 3, the
                // fourth channel of AC4. The other layouts pass 0, as their channels are all
                // written.
                d.expectOnlyRegion(before, f.ac4 ? 8u : 0u, what);
                // The in-place export overwrites its second source, so it works on e while b keeps
                // the original samples for the comparison below.
                GuardedImage<T> e = b;
                ASSERT_EQ(f.ir(a.ptr(), a.step(), a1, e.ptr(), e.step(), a2, roi, code), StatusOk) << what;
                // The out-of-place result was checked above, so it serves as the expected value
                // here. For AC4 the fourth channel must instead still hold b's sample, as the
                // destination started as b.
                expectImage(e, f.stored, [&](int x, int y, int c) { return c < (f.ac4 ? 3 : 4) ? d.at(x, y, c) : b.at(x, y, c); },
                            what + " IR");
            }
}

} // namespace

TEST(ImageAlphaCompC, EveryTypeLayoutAndCode)
{
    // The 8u and 16u lists need separate loops: a braced list has a single element type, and
    // ConstForms<uint8_t> and ConstForms<uint16_t> are different types.
    for (const auto& f : {CONST_FORM(uint8_t, 8u, C1, 1, false), CONST_FORM(uint8_t, 8u, C3, 3, false),
                          CONST_FORM(uint8_t, 8u, C4, 4, false), CONST_FORM(uint8_t, 8u, AC4, 4, true)})
        checkConstForm(f);
    for (const auto& f : {CONST_FORM(uint16_t, 16u, C1, 1, false), CONST_FORM(uint16_t, 16u, C3, 3, false),
                          CONST_FORM(uint16_t, 16u, C4, 4, false), CONST_FORM(uint16_t, 16u, AC4, 4, true)})
        checkConstForm(f);
    checkConstForm(CONST_FORM(int16_t, 16s, C1, 1, false));
    checkConstForm(CONST_FORM(int32_t, 32s, C1, 1, false));
    checkConstForm(CONST_FORM(uint32_t, 32u, C1, 1, false));
    checkConstForm(CONST_FORM(float, 32f, C1, 1, false));
}

// The last samples of a plain row take their own divisions: a row of five
// samples differs from its first four at the fifth.
TEST(ImageAlphaCompC, RowTails)
{
    // Alphas 1 and 127 give the product 255 * 1 * 127 = 32385, or 0.498 of 65025. The block
    // division rounds it to 0. The tail division takes 32385 + 32768 = 65153, adds 65153 >> 7 =
    // 509, and the sum 65662 >> 16 is 1.
    uint8_t a[5] = {255, 255, 255, 255, 255}, d[5];
    ASSERT_EQ(zyliAlphaCompC_8u_C1R(a, 5, 1, a, 5, 127, d, 5, {5, 1}, 1), StatusOk);
    EXPECT_EQ(std::vector<uint8_t>(d, d + 5), std::vector<uint8_t>({0, 0, 0, 0, 1}));
    // Here the inner quotient differs. 255 * 255 * 254 over 255 is 64770 in the blocks but 64769
    // by shift-and-add in the tail. With 128 * 1 added, the last division gives 255 for 64898 and
    // 254 for 64897.
    const uint8_t A[5] = {128, 128, 128, 128, 128}, B[5] = {255, 255, 255, 255, 255};
    ASSERT_EQ(zyliAlphaCompC_8u_C1R(A, 5, 1, B, 5, 255, d, 5, {5, 1}, 0), StatusOk);
    EXPECT_EQ(std::vector<uint8_t>(d, d + 5), std::vector<uint8_t>({255, 255, 255, 255, 254}));
    // A three-channel row of one pixel is all tail; a four-channel row none.
    uint8_t d3[3], d4[4];
    ASSERT_EQ(zyliAlphaCompC_8u_C3R(a, 3, 1, a, 3, 127, d3, 3, {1, 1}, 1), StatusOk);
    EXPECT_EQ(std::vector<uint8_t>(d3, d3 + 3), std::vector<uint8_t>({1, 1, 1}));
    ASSERT_EQ(zyliAlphaCompC_8u_C4R(a, 4, 1, a, 4, 127, d4, 4, {1, 1}, 1), StatusOk);
    EXPECT_EQ(std::vector<uint8_t>(d4, d4 + 4), std::vector<uint8_t>({0, 0, 0, 0}));
}

TEST(ImageAlphaCompC, KnownValues)
{
    const uint16_t u[5] = {1, 2, 40000, 65535, 7};
    const uint16_t v[5] = {9, 9, 9, 9, 9};
    uint16_t r[5];
    // A full first alpha makes the second term's factor zero, so code 0 must return the first
    // source unchanged whatever the second source and its alpha are.
    ASSERT_EQ(zyliAlphaCompC_16u_C1R(u, 10, 65535, v, 10, 12345, r, 10, {5, 1}, 0), StatusOk);
    EXPECT_EQ(std::vector<uint16_t>(r, r + 5), std::vector<uint16_t>(u, u + 5));
    ASSERT_EQ(zyliAlphaCompC_16u_C1R(u, 10, 65535, v, 10, 65535, r, 10, {5, 1}, 1), StatusOk);
    EXPECT_EQ(std::vector<uint16_t>(r, r + 5), std::vector<uint16_t>(u, u + 5));
    const uint8_t w8[4] = {1, 128, 200, 255};
    uint8_t r8[4];
    ASSERT_EQ(zyliAlphaCompC_8u_C1R(w8, 4, 255, w8, 4, 255, r8, 4, {4, 1}, 1), StatusOk);
    EXPECT_EQ(std::vector<uint8_t>(r8, r8 + 4), std::vector<uint8_t>(w8, w8 + 4));
    // Code 2 weighs the first source by the complement of the second alpha. With 255 that is 0, so
    // the first alpha of 17 cannot matter.
    ASSERT_EQ(zyliAlphaCompC_8u_C1R(w8, 4, 17, w8, 4, 255, r8, 4, {4, 1}, 2), StatusOk);
    EXPECT_EQ(std::vector<uint8_t>(r8, r8 + 4), std::vector<uint8_t>(4, 0));
    const int16_t s[1] = {32767};
    int16_t t[1];
    // With a first alpha of 0 code 6 adds the whole second sample: 32767 + 32767 = 65534, which
    // must saturate instead of wrapping to -2.
    ASSERT_EQ(zyliAlphaCompC_16s_C1R(s, 2, 0, s, 2, 0, t, 2, {1, 1}, 6), StatusOk);
    EXPECT_EQ(t[0], 32767);
    ASSERT_EQ(zyliAlphaCompC_16s_C1R(s, 2, 0, s, 2, 32767, t, 2, {1, 1}, 7), StatusOk);
    EXPECT_EQ(t[0], 32767);
    ASSERT_EQ(zyliAlphaCompC_16s_C1R(s, 2, 32767, s, 2, 32767, t, 2, {1, 1}, 5), StatusOk);
    EXPECT_EQ(t[0], 32767);
    const int32_t i32[2] = {1, -1};
    int32_t o32[2];
    // The rounding is not symmetric around zero. 1 * INT32_MAX gives 1, but for -1 the added half
    // leaves -1073741823, and the truncating division by 2147483647 gives 0.
    ASSERT_EQ(zyliAlphaCompC_32s_C1R(i32, 8, 0, i32, 8, INT32_MAX, o32, 8, {2, 1}, 7), StatusOk);
    EXPECT_EQ(o32[0], 1);
    EXPECT_EQ(o32[1], 0);
    const uint32_t m32[2] = {UINT32_MAX, 123456789u};
    uint32_t p32[2];
    // Code 11 adds the samples and ignores the alphas, so the sum of two maxima has to stop at
    // UINT32_MAX.
    ASSERT_EQ(zyliAlphaCompC_32u_C1R(m32, 8, 5, m32, 8, 7, p32, 8, {1, 1}, 11), StatusOk);
    EXPECT_EQ(p32[0], UINT32_MAX);
    ASSERT_EQ(zyliAlphaCompC_32u_C1R(m32 + 1, 4, UINT32_MAX, m32, 4, 99, p32, 4, {1, 1}, 0), StatusOk);
    EXPECT_EQ(p32[0], 123456789u);
    const float one = 1.0f;
    float f;
    ASSERT_EQ(zyliAlphaCompC_32f_C1R(&one, 4, 1.0f, &one, 4, 1.0f, &f, 4, {1, 1}, 5), StatusOk);
    EXPECT_EQ(f, 2.0f);
    // Alphas out of range are used as they are.
    const int16_t x = 1000;
    ASSERT_EQ(zyliAlphaCompC_16s_C1R(&x, 2, -1, &x, 2, 0, t, 2, {1, 1}, 7), StatusOk);
    EXPECT_EQ(t[0], alpharef::const16s(7, 1000, 1000, -1, 0));
}

// Negative 32s samples and alphas take the truncating division of their
// negative products, in rows long enough for the vector blocks.
TEST(ImageAlphaCompC, Negative32s)
{
    std::mt19937_64 g(21);
    std::vector<int32_t> a(70), b(70), d(70);
    for (size_t i = 0; i < a.size(); ++i) {
        a[i] = int32_t(g());
        // The first 40 samples of b are shifted down to 31 bits and so not negative; the rest take
        // either sign. The samples of a take either sign throughout.
        b[i] = i < 40 ? int32_t(g() >> 33) : int32_t(g());
    }
    // In the reference, codes 6 to 8 divide integer products by D31 and 11 is the saturating sum.
    // These are the 32s codes that do not go through double.
    for (const int code : {6, 7, 8, 11})
        for (const auto& [a1, a2] : std::vector<std::pair<int32_t, int32_t>>{{INT32_MAX, INT32_MAX}, {12345, 99}, {-5, 7}}) {
            ASSERT_EQ(zyliAlphaCompC_32s_C1R(a.data(), 280, a1, b.data(), 280, a2, d.data(), 280, {70, 1}, code), StatusOk);
            for (size_t i = 0; i < a.size(); ++i)
                ASSERT_EQ(d[i], alpharef::const32s(code, a[i], b[i], a1, a2)) << "code " << code << " at " << i;
        }
    // The one-channel alpha images are covered with the same data. Code 3 is left out; its
    // reference just returns b.
    for (const int code : {0, 1, 2, 4, 5}) {
        ASSERT_EQ(zyliAlphaComp_32s_AC1R(a.data(), 280, b.data(), 280, d.data(), 280, {70, 1}, code), StatusOk);
        for (size_t i = 0; i < a.size(); ++i)
            ASSERT_EQ(d[i], alpharef::alpha32s(code, a[i], b[i])) << "code " << code << " at " << i;
    }
}

// AP4: the colour planes as C1; the fourth planes checked but untouched,
// out of place and in place (the second source is the destination).
template <class T>
void checkConstPlanes(StatusCode (*ap4)(const T* const*, int32_t, T, const T* const*, int32_t, T, T* const*, int32_t,
                                        RoiSize, int32_t),
                      StatusCode (*ap4I)(const T* const*, int32_t, T, T* const*, int32_t, T, RoiSize, int32_t),
                      StatusCode (*c1)(const T*, int32_t, T, const T*, int32_t, T, T*, int32_t, RoiSize, int32_t),
                      T a1, T a2)
{
    // A width of 37 is nine groups of four and one sample over, so each plane row also has a tail
    // sample.
    const RoiSize roi{37, 3};
    for (int code = 0; code < 12; ++code) {
        const std::string what = std::string(typeName<T>()) + " AP4 code " + std::to_string(code);
        std::vector<GuardedImage<T>> a, b, d, want;
        for (int c = 0; c < 4; ++c) {
            a.emplace_back(roi.width, roi.height, 1);
            b.emplace_back(roi.width, roi.height, 1);
            d.emplace_back(roi.width, roi.height, 1);
            want.emplace_back(roi.width, roi.height, 1);
            a.back().fillRandom();
            b.back().fillRandom();
        }
        // The fourth destination plane is passed to the export but must come back unchanged, so
        // its state is kept before the call.
        const auto keep = d[3].snapshot();
        const T* pa[4] = {a[0].ptr(), a[1].ptr(), a[2].ptr(), a[3].ptr()};
        const T* pb[4] = {b[0].ptr(), b[1].ptr(), b[2].ptr(), b[3].ptr()};
        T* pd[4] = {d[0].ptr(), d[1].ptr(), d[2].ptr(), d[3].ptr()};
        // One step serves the four planes of an image, which is why plane 0's step is passed: the
        // planes are built with the same size.
        ASSERT_EQ(ap4(pa, a[0].step(), a1, pb, b[0].step(), a2, pd, d[0].step(), roi, code), StatusOk);
        for (int c = 0; c < 3; ++c) {
            // The expected planes come from the C1 export, which the layout test compares with the
            // reference. They have to be computed here, before the in-place call below overwrites
            // b.
            ASSERT_EQ(c1(a[size_t(c)].ptr(), a[0].step(), a1, b[size_t(c)].ptr(), b[0].step(), a2,
                         want[size_t(c)].ptr(), want[0].step(), roi, code),
                      StatusOk);
            expectImage(d[size_t(c)], 1, [&](int x, int y, int) { return want[size_t(c)].at(x, y); }, what);
            d[size_t(c)].expectGuards(what);
        }
        d[3].expectOnlyRegion(keep, 1, what + " plane 4");
        const auto keepB = b[3].snapshot();
        T* pbi[4] = {b[0].ptr(), b[1].ptr(), b[2].ptr(), b[3].ptr()};
        ASSERT_EQ(ap4I(pa, a[0].step(), a1, pbi, b[0].step(), a2, roi, code), StatusOk);
        for (int c = 0; c < 3; ++c) {
            expectImage(b[size_t(c)], 1, [&](int x, int y, int) { return want[size_t(c)].at(x, y); }, what + " IR");
            b[size_t(c)].expectGuards(what + " IR");
        }
        b[3].expectOnlyRegion(keepB, 1, what + " IR plane 4");
    }
}

TEST(ImageAlphaCompC, Planes)
{
    // Both alphas lie strictly between 0 and full, so neither an alpha nor its complement is zero
    // and no term drops out.
    checkConstPlanes<uint8_t>(zyliAlphaCompC_8u_AP4R, zyliAlphaCompC_8u_AP4IR, zyliAlphaCompC_8u_C1R, 77, 200);
    checkConstPlanes<uint16_t>(zyliAlphaCompC_16u_AP4R, zyliAlphaCompC_16u_AP4IR, zyliAlphaCompC_16u_C1R, 20011,
                               51234);
}

TEST(ImageAlphaCompC, ArgumentChecks)
{
    uint8_t buf[64] = {}, dst[64];
    const uint8_t* planes[4] = {buf, buf, buf, buf};
    // Only the last pointer is null. It must be refused although that plane is not composed.
    const uint8_t* nullFourth[4] = {buf, buf, buf, nullptr};
    uint8_t* dplanes[4] = {dst, dst, dst, dst};
    const RoiSize one{1, 1};
    struct Case {
        const char* what;
        std::function<StatusCode()> call;
        StatusCode want;
    };
    // Several cases carry more than one bad argument to fix the order of the checks: a null
    // pointer wins over an empty size, and an empty size over code 99 or a zero step. The lambdas
    // capture the buffers by reference, so they must run while this scope lives.
    const std::vector<Case> cases = {
        {"null", [&] { return zyliAlphaCompC_8u_C3R(buf, 3, 1, nullptr, 3, 1, dst, 3, {0, 0}, 99); }, StatusNullPointer},
        {"size", [&] { return zyliAlphaCompC_16u_AC4R(reinterpret_cast<uint16_t*>(buf), 8, 1,
                                                      reinterpret_cast<uint16_t*>(buf), 8, 1,
                                                      reinterpret_cast<uint16_t*>(dst), 8, {0, 1}, 99); },
         StatusBadSize},
        {"code", [&] { return zyliAlphaCompC_32f_C1IR(reinterpret_cast<float*>(buf), 4, 1,
                                                      reinterpret_cast<float*>(dst), 4, 1, one, 12); },
         StatusBadAlphaType},
        {"negative code", [&] { return zyliAlphaCompC_8u_C1R(buf, 1, 1, buf, 1, 1, dst, 1, one, -1); },
         StatusBadAlphaType},
        {"planar fourth plane", [&] { return zyliAlphaCompC_8u_AP4R(nullFourth, 1, 1, planes, 1, 1, dplanes, 1, {0, 0}, 99); },
         StatusNullPointer},
        {"planar code", [&] { return zyliAlphaCompC_8u_AP4IR(planes, 1, 1, dplanes, 1, 1, one, 12); },
         StatusBadAlphaType},
        {"premul null", [&] { return zyliAlphaPremulC_8u_C4R(buf, 4, 1, nullptr, 4, {0, 0}); }, StatusNullPointer},
        {"premul size", [&] { return zyliAlphaPremul_16u_AC4IR(reinterpret_cast<uint16_t*>(dst), 8, {1, 0}); },
         StatusBadSize},
        {"premul planes", [&] { return zyliAlphaPremulC_8u_AP4R(planes, 1, 1, dplanes, 1, {0, 0}) == StatusBadSize &&
                                               zyliAlphaPremul_8u_AP4R(nullFourth, 1, dplanes, 1, one) == StatusNullPointer
                                           ? StatusOk
                                           : StatusError; },
         StatusOk},
        {"key null key", [&] { return zyliCompColorKey_8u_C3R(buf, 3, buf, 3, dst, 3, {0, 0}, nullptr); },
         StatusNullPointer},
        {"key size before step", [&] { return zyliCompColorKey_8u_C1R(buf, 0, buf, 1, dst, 1, {0, 1}, 3); },
         StatusBadSize},
        {"key step", [&] { return zyliCompColorKey_16s_C4R(reinterpret_cast<int16_t*>(buf), 8,
                                                          reinterpret_cast<int16_t*>(buf), 8,
                                                          reinterpret_cast<int16_t*>(dst), 0, one,
                                                          reinterpret_cast<int16_t*>(buf)); },
         StatusBadStep},
        {"alpha key code 6", [&] { return zyliAlphaCompColorKey_8u_AC4R(buf, 4, 1, buf, 4, 1, dst, 4, one, buf, 6); },
         StatusBadAlphaType},
        {"alpha key null key", [&] { return zyliAlphaCompColorKey_8u_AC4R(buf, 4, 1, buf, 4, 1, dst, 4, one, nullptr, 0); },
         StatusNullPointer},
        {"alpha key steps unchecked", [&] { return zyliAlphaCompColorKey_8u_AC4R(buf, 0, 1, buf, -4, 1, dst, 4, {0, 1}, buf, 0); },
         StatusBadSize},
    };
    for (const Case& c : cases) {
        // Refilled before each call, so a write by one case cannot be blamed on the next.
        std::fill(std::begin(dst), std::end(dst), uint8_t(0x5A));
        EXPECT_EQ(c.call(), c.want) << c.what;
        // A refused call must leave the destination alone, not just return the right status.
        for (uint8_t v : dst)
            ASSERT_EQ(v, 0x5A) << c.what << ": written";
    }
}
