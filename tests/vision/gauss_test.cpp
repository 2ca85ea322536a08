// Gaussian filter: the half kernel the Inits build, the size queries, the
// argument checks, and every type and layout against a plain two-pass
// reference with the filter's pair folding and order of terms, bit for bit.
#include "vision/sep_kit.h"

#include "common/core_spy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using namespace zyltest;

namespace {

// The data type code handed to the size queries and Inits. It has to name the same type as the
// filter entry chosen through Gauss, and an unlisted T would silently become 32f.
template <class T>
constexpr int32_t kType = std::is_same_v<T, uint8_t> ? DataType8u
                          : std::is_same_v<T, uint16_t> ? DataType16u
                          : std::is_same_v<T, int16_t> ? DataType16s
                                                       : DataType32f;

// Declared without a body, so a type and channel pair that has no ZYL_GAUSS_FORMS line fails to
// compile instead of testing nothing.
template <class T, int Ch>
struct Gauss;

// Pastes the type suffix and channel count into three entry names: f32 is the form with 32-bit
// sizes, f64 the _L form, and fb the Border form. The typed tests reach the entries through these
// constants and never spell out a name.
#define ZYL_GAUSS_FORMS(T, N, CH)                                                                                      \
    template <>                                                                                                        \
    struct Gauss<T, CH> {                                                                                              \
        static constexpr auto f32 = zyliFilterGaussian_##N##_C##CH##R;                                                \
        static constexpr auto f64 = zyliFilterGaussian_##N##_C##CH##R_L;                                               \
        static constexpr auto fb = zyliFilterGaussianBorder_##N##_C##CH##R;                                            \
    };
ZYL_GAUSS_FORMS(uint8_t, 8u, 1)
ZYL_GAUSS_FORMS(uint8_t, 8u, 3)
ZYL_GAUSS_FORMS(uint16_t, 16u, 1)
ZYL_GAUSS_FORMS(uint16_t, 16u, 3)
ZYL_GAUSS_FORMS(int16_t, 16s, 1)
ZYL_GAUSS_FORMS(int16_t, 16s, 3)
ZYL_GAUSS_FORMS(float, 32f, 1)
ZYL_GAUSS_FORMS(float, 32f, 3)
#undef ZYL_GAUSS_FORMS

const float* tapsOf(const void* spec64)
{
    // Skips the first 20 bytes of the object and rounds up to the next multiple of 64. For an
    // object at 64n + 5 this gives 64n + 64, that is 59 bytes in; for an aligned object, 64 bytes
    // in. The taps' offset thus depends on the address, so an object's bytes can't be copied to an
    // address with another alignment.
    const uintptr_t p = reinterpret_cast<uintptr_t>(spec64) + 20;
    return reinterpret_cast<const float*>((p + 63) & ~uintptr_t(63));
}

// A 64-bit spec object in its own storage, at an address that is not
// 64-byte aligned (the object finds its taps by alignment).
struct Spec64 {
    // Owns the storage that p points into. A copy of the struct would still point into the first
    // one's vector, so pass it by reference.
    std::vector<uint8_t> mem;
    FilterGaussianSpec* p;
    // Uses EXPECT because gtest's fatal assertions return a value expression and can't stand in a
    // constructor.
    Spec64(int k, float sigma, int32_t type, int ch)
    {
        int64_t s = 0, b = 0;
        EXPECT_EQ(zyliFilterGaussianGetSpecSize_L(k, type, ch, &s, &b), StatusOk);
        // Room for the shift below: rounding up moves the start by at most 63 bytes and the offset
        // adds 5, so at most 68 of the 69 extra bytes are used.
        mem.resize(size_t(s) + 64 + 5);
        const uintptr_t a = (reinterpret_cast<uintptr_t>(mem.data()) + 63) / 64 * 64 + 5;
        p = reinterpret_cast<FilterGaussianSpec*>(a);
        // This region and the border word given to Init need not match later calls: the _L filters
        // take both again, so one object serves many sizes and borders. The Border forms do use
        // the kept word, which is why their test builds its own object.
        const RoiSizeL roi{4, 4};
        uint8_t init[64];
        EXPECT_EQ(zyliFilterGaussianInit_L(&roi, k, sigma, 0x01, type, ch, p, init), StatusOk);
    }
};

// The filter by its formula: rows by the border rules, each a pair-folded
// row pass, then the pair-folded column pass, converted.
template <class T, int Ch>
std::vector<T> reference(const MarginImage<T>& img, int border, const T* value, int K, const float* w,
                         bool centreFirst = false)
{
    // h is the radius, and w holds h + 1 taps from the outside in. With K 5, w[0] weighs the
    // pixels two away, w[1] those one away and w[2] the centre.
    const int h = K / 2, W = img.w, H = img.h;
    // With all four side bits set the low bits carry no meaning, so 0xF6 is treated as 0xF0.
    if ((border & 0xF0) == 0xF0)
        border = 0xF0;
    // The low four bits name the border rule, the high four flag single sides. 0x43 is rule 3 with
    // the left side flagged; 0x36 is rule 6 with top and bottom flagged.
    const int kind = border & 0xF;
    const bool all = border == 0xF0;
    const bool top = all || (border & 0x10), bot = all || (border & 0x20);
    const bool left = all || (border & 0x40), right = all || (border & 0x80);
    const bool fixed = K <= 7;
    // The first term is a plain product, and each later one is fused and so rounded once.
    // Replacing either by the other changes the last bits and breaks the exact comparison.
    auto term = [&](int k, float p, float acc, bool first) { return first ? w[k] * p : std::fma(w[k], p, acc); };
    std::vector<std::vector<float>> rows;
    // Builds H + 2h filtered rows, with source row v at index v + h. Each pass of the loop must
    // push exactly one row, since the column pass finds its rows by index alone.
    for (int64_t v = -h; v < H + h; ++v) {
        std::vector<float> r(size_t(W) * Ch);
        int64_t j;
        // A row outside the image under the constant rule holds the bare values. It does not go
        // through the row taps, whose rounded sum might shift the value slightly.
        if (!refEdge(v, H, kind, top, bot, &j)) {
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < Ch; ++c)
                    r[size_t(x * Ch + c)] = float(value[c]);
            rows.push_back(r);
            continue;
        }
        // Reads value only when refEdge finds no source column, so callers may pass a null value
        // with a border rule that never needs a constant.
        auto px = [&](int64_t i, int c) -> T {
            int64_t q;
            if (!refEdge(i, W, kind, left, right, &q))
                return value[c];
            return img.at(q, j, c);
        };
        // Integer pairs are added exactly before the conversion: 65535 + 65535 = 131070 still fits
        // a float without rounding. Float pairs round once here, before the tap is applied.
        auto pair = [&](int64_t x, int d, int c) {
            if constexpr (std::is_same_v<T, float>)
                return px(x - d, c) + px(x + d, c);
            else
                return float(int32_t(px(x - d, c)) + int32_t(px(x + d, c)));
        };
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < Ch; ++c) {
                float acc = term(0, pair(x, h, c), 0, true);
                // Long one-channel kernels keep the outermost product apart and sum the other
                // pairs on their own. With K 9, m gathers w[1], w[2] and w[3] and is then added to
                // the w[0] product. Float addition is not associative, so a single chain could end
                // in other bits.
                if (!fixed && Ch == 1 && h >= 3) {
                    float m = term(1, pair(x, h - 1, c), 0, true);
                    for (int k = 2; k < h; ++k)
                        m = term(k, pair(x, h - k, c), m, false);
                    acc = acc + m;
                } else {
                    for (int k = 1; k < h; ++k)
                        acc = term(k, pair(x, h - k, c), acc, false);
                }
                // The centre comes last in either order of terms. The row result stays a float,
                // and conversion to T happens only after the column pass.
                r[size_t(x * Ch + c)] = std::fma(w[h], float(px(x, c)), acc);
            }
        rows.push_back(r);
    }
    std::vector<T> out(size_t(W) * H * Ch);
    for (int y = 0; y < H; ++y)
        for (size_t e = 0; e < size_t(W) * Ch; ++e) {
            // R(0) is the topmost row under the kernel for output row y and R(2 * h) the lowest,
            // as rows starts h rows above the image.
            auto R = [&](int j) { return rows[size_t(y + j)][e]; };
            // The order for large three-tap float images: the centre product is rounded on its own
            // and the outer pair fused onto it. The usual order does the reverse. There is no
            // conversion here, so the flag is meant for float images only.
            if (centreFirst) {
                out[size_t(y) * W * Ch + e] = std::fma(w[0], R(0) + R(2), w[1] * R(1));
                continue;
            }
            // For K 5 the order is w[0] * (R(0) + R(4)), then w[1] with R(1) + R(3), then w[2]
            // with R(2). All channels and kernel lengths share this order, unlike the row pass.
            float acc = w[0] * (R(0) + R(2 * h));
            for (int k = 1; k < h; ++k)
                acc = std::fma(w[k], R(k) + R(2 * h - k), acc);
            out[size_t(y) * W * Ch + e] = refConvert<T>(std::fma(w[h], R(h), acc));
        }
    return out;
}

// An empty fixture that lets gtest instantiate each typed test once for each Form in GaussForms.
template <class P>
class GaussFilter : public ::testing::Test {};
// gtest's type lists carry types only, so the channel count travels as a constant inside a type.
template <class T, int Ch>
struct Form {
    using Type = T;
    static constexpr int kCh = Ch;
};
using GaussForms = ::testing::Types<Form<uint8_t, 1>, Form<uint8_t, 3>, Form<uint16_t, 1>, Form<uint16_t, 3>,
                                    Form<int16_t, 1>, Form<int16_t, 3>, Form<float, 1>, Form<float, 3>>;
TYPED_TEST_SUITE(GaussFilter, GaussForms);

TYPED_TEST(GaussFilter, MatchesTheTwoPassFormulaForEveryBorderRule)
{
    using T = typename TypeParam::Type;
    constexpr int Ch = TypeParam::kCh;
    using G = Gauss<T, Ch>;
    // The smallest images are far narrower than the kernels: with 23 taps the radius is 11, so on
    // a width of 1 a mirrored or repeated index must fold back many times.
    const RoiSize sizes[] = {{1, 1}, {2, 1}, {1, 5}, {3, 4}, {6, 2}, {8, 3}, {17, 9}, {70, 5}, {131, 6}};
    const int kernels[] = {3, 5, 7, 9, 23};
    const int borders[] = {0x01, 0x03, 0x06, 0xF0, 0x13, 0x26, 0x43, 0x81, 0xC3, 0xF6, 0x36, 0xC6};
    T value[3];
    // Each channel gets its own constant, so mixed-up channels show. The results are 47, 87 and
    // 127, which fit a byte, or -1000, -2000 and -3000 for int16_t.
    for (int c = 0; c < 3; ++c)
        value[c] = T(std::is_same_v<T, int16_t> ? -1000 * (c + 1) : 40 * (c + 1) + 7);
    int cases = 0;
    for (int K : kernels) {
        const Spec64 spec(K, K == 3 ? 0.8f : float(K) / 3.0f, kType<T>, Ch);
        const float* w = tapsOf(spec.p);
        for (RoiSize s : sizes)
            for (int border : borders) {
                // The counter sits left of the && so that it advances for narrow sizes too. Each
                // size has 12 border words, a multiple of 3, so the wide sizes run with the same
                // four each time: 0x01, 0xF0, 0x43 and 0xF6. Changing the number of words changes
                // that choice.
                if ((cases++ % 3) != 0 && s.width > 20)
                    continue; // the wide sizes with a third of the words
                const MarginImage<T> img(s.width, s.height, Ch, K);
                const RoiSizeL roi{s.width, s.height};
                int64_t bytes = 0;
                ASSERT_EQ(zyliFilterGaussianGetBufferSize_L(&roi, K, kType<T>, border, Ch, &bytes), StatusOk);
                // Holds exactly the number of bytes the query reported for this region, kernel and
                // border, with no slack added.
                std::vector<uint8_t> buf(static_cast<size_t>(bytes));
                GuardedImage<T> dst(s.width, s.height, Ch, 8);
                ASSERT_EQ(G::f64(img.roi(), img.step, dst.ptr(), dst.step(), &roi, border, value, spec.p,
                                            buf.data()),
                          StatusOk);
                // The formula uses the taps found in the object, so this checks the passes and not
                // how the taps were computed; KernelTapsFromSizeAndSigma covers that.
                const auto want = reference<T, Ch>(img, border, value, K, w);
                const std::string what = std::string(typeName<T>()) + " C" + std::to_string(Ch) + " K " +
                                         std::to_string(K) + " " + sizeName(s) + " border " + std::to_string(border);
                expectImage(dst, Ch, [&](int x, int y, int c) { return want[size_t((y * s.width + x) * Ch + c)]; },
                            what);
                dst.expectGuards(what);
            }
    }
}

// Rows of many vector blocks under every side rule, with the plain and the
// general kernels.
TYPED_TEST(GaussFilter, WideRowsMatchTheFormula)
{
    using T = typename TypeParam::Type;
    constexpr int Ch = TypeParam::kCh;
    using G = Gauss<T, Ch>;
    T value[3];
    for (int c = 0; c < 3; ++c)
        value[c] = T(std::is_same_v<T, int16_t> ? -700 * (c + 1) : 30 * (c + 1) + 5);
    for (int K : {3, 5, 11, 23}) {
        const Spec64 spec(K, float(K) / 4.0f, kType<T>, Ch);
        const float* w = tapsOf(spec.p);
        // Neither width is a multiple of 32: with one channel, 700 leaves 28 elements after 21
        // blocks and 1733 leaves 5 after 54.
        for (int W : {700, 1733})
            for (int border : {0x03, 0x06, 0x41, 0x81, 0xF0}) {
                const MarginImage<T> img(W, 4, Ch, K);
                const RoiSizeL roi{W, 4};
                int64_t bytes = 0;
                ASSERT_EQ(zyliFilterGaussianGetBufferSize_L(&roi, K, kType<T>, border, Ch, &bytes), StatusOk);
                std::vector<uint8_t> buf(static_cast<size_t>(bytes));
                GuardedImage<T> dst(W, 4, Ch, 8);
                ASSERT_EQ(G::f64(img.roi(), img.step, dst.ptr(), dst.step(), &roi, border, value, spec.p, buf.data()),
                          StatusOk);
                const auto want = reference<T, Ch>(img, border, value, K, w);
                const std::string what = std::string(typeName<T>()) + " C" + std::to_string(Ch) + " K " +
                                         std::to_string(K) + " width " + std::to_string(W) + " border " +
                                         std::to_string(border);
                expectImage(dst, Ch, [&](int x, int y, int c) { return want[size_t((y * W + x) * Ch + c)]; }, what);
                dst.expectGuards(what);
                // One wrong kernel would repeat its mismatches for all remaining widths and
                // borders, so the first failing case ends the test. The this-> is needed because
                // the fixture is a dependent base.
                if (this->HasFailure())
                    return;
            }
    }
}

// The 32-bit forms read the 64-bit object inside the 32-bit one, and the
// Border forms take the word that Init kept.
TYPED_TEST(GaussFilter, ThirtyTwoBitAndBorderFormsAgreeWithTheSixtyFourBitForm)
{
    using T = typename TypeParam::Type;
    constexpr int Ch = TypeParam::kCh;
    using G = Gauss<T, Ch>;
    const RoiSize s{37, 11};
    const int K = 5, border = 0x03;
    const MarginImage<T> img(s.width, s.height, Ch, K);
    int32_t specSize = 0, bufSize = 0;
    ASSERT_EQ(zyliFilterGaussianGetBufferSize(s, K, kType<T>, Ch, &specSize, &bufSize), StatusOk);
    std::vector<uint8_t> spec(static_cast<size_t>(specSize)), buf(static_cast<size_t>(bufSize)), init(64);
    auto* sp = reinterpret_cast<FilterGaussianSpec*>(spec.data());
    // The Border form has no border argument, so the word given here must equal the one passed to
    // the other two forms, or the three results would not be comparable.
    ASSERT_EQ(zyliFilterGaussianInit(s, K, 1.5f, border, kType<T>, Ch, sp, init.data()), StatusOk);
    const Spec64 spec64(K, 1.5f, kType<T>, Ch);
    const RoiSizeL roi{s.width, s.height};
    GuardedImage<T> a(s.width, s.height, Ch), b(s.width, s.height, Ch), c(s.width, s.height, Ch);
    const T value[3] = {};
    ASSERT_EQ(G::f64(img.roi(), img.step, a.ptr(), a.step(), &roi, border, value, spec64.p, buf.data()),
              StatusOk);
    ASSERT_EQ(G::f32(img.roi(), int32_t(img.step), b.ptr(), b.step(), s, border, value, sp, buf.data()),
              StatusOk);
    // The one-channel Border form takes its constant by value and the three-channel form by
    // pointer. With if constexpr, only the call that fits Ch is compiled.
    if constexpr (Ch == 1)
        ASSERT_EQ(G::fb(img.roi(), int32_t(img.step), c.ptr(), c.step(), s, T(0), sp, buf.data()),
                  StatusOk);
    else
        ASSERT_EQ(G::fb(img.roi(), int32_t(img.step), c.ptr(), c.step(), s, value, sp, buf.data()),
                  StatusOk);
    // The 64-bit result serves as the expected image without being checked here; the formula tests
    // do that.
    expectImage(b, Ch, [&](int x, int y, int ch) { return a.at(x, y, ch); }, "32-bit form");
    expectImage(c, Ch, [&](int x, int y, int ch) { return a.at(x, y, ch); }, "Border form");
}

// A byte image filtered through the 64-bit form, against the formula with
// the object's taps, and the destination's guards.
void expectBytes(const MarginImage<uint8_t>& img, int Ch, int K, int border, const uint8_t* value, const Spec64& spec,
                 const std::string& what)
{
    const int W = img.w, H = img.h;
    const RoiSizeL roi{W, H};
    int64_t bytes = 0;
    ASSERT_EQ(zyliFilterGaussianGetBufferSize_L(&roi, K, DataType8u, border, Ch, &bytes), StatusOk);
    std::vector<uint8_t> buf(static_cast<size_t>(bytes));
    GuardedImage<uint8_t> dst(W, H, Ch, 8);
    // Ch is a run-time argument here, so both entries must share one signature for the conditional
    // to yield a single pointer type.
    const auto f = Ch == 1 ? zyliFilterGaussian_8u_C1R_L : zyliFilterGaussian_8u_C3R_L;
    ASSERT_EQ(f(img.roi(), img.step, dst.ptr(), dst.step(), &roi, border, value, spec.p, buf.data()), StatusOk);
    // Read from the object at the time of the call, so taps that a test has overwritten after Init
    // reach the formula as well as the filter.
    const float* w = tapsOf(spec.p);
    const auto want = Ch == 1 ? reference<uint8_t, 1>(img, border, value, K, w)
                              : reference<uint8_t, 3>(img, border, value, K, w);
    expectImage(dst, Ch, [&](int x, int y, int c) { return want[size_t((y * W + x) * Ch + c)]; }, what);
    dst.expectGuards(what);
}

// The 8-bit conversion at the ends of its range: saturated images, hard
// edges between 0 and 255 and fine ramps (sums close to halves), wide
// enough for the vector steps and their scalar tails.
TEST(GaussFilter8u, ConversionAtTheEndsOfTheRange)
{
    const int W = 100, H = 7;
    const uint8_t value[3] = {0, 255, 128};
    for (int K : {3, 5, 11})
        for (int pattern = 0; pattern < 3; ++pattern)
            for (int Ch : {1, 3}) {
                const Spec64 spec(K, K == 3 ? 0.5f : float(K), DataType8u, Ch);
                MarginImage<uint8_t> img(W, H, Ch, K);
                // Pattern 1 alternates five elements of 0 with five of 255. Pattern 2 climbs from
                // 250 to 255, and its seventh step, 256, wraps to 0, which adds a hard edge to
                // each ramp. Filling data covers everything the image stores, not just the region.
                for (size_t i = 0; i < img.data.size(); ++i)
                    img.data[i] = pattern == 0 ? 255 : pattern == 1 ? ((i / 5) % 2 ? 255 : 0) : uint8_t(i % 7 + 250);
                expectBytes(img, Ch, K, 0x06, value, spec,
                            "K " + std::to_string(K) + " pattern " + std::to_string(pattern) + " C" +
                                std::to_string(Ch));
            }
}

// Bytes with 3 to 11 taps keep their rows in 32-element blocks: every
// width about the block and the row-segment boundaries, each side rule and the
// constant rows (one value a channel), sources with runs of 0 and 255.
TEST(GaussFilter8u, EveryWidthAboutTheRowBlocks)
{
    const uint8_t value[3] = {3, 250, 128};
    const int borders[] = {0x03, 0x06, 0x41, 0x86, 0x31, 0xF0};
    for (int Ch : {1, 3})
        for (int K : {3, 5, 7, 9, 11}) {
            const Spec64 spec(K, K == 3 ? 0.8f : float(K) / 3.0f, DataType8u, Ch);
            // The upper ends lie past several 32-element blocks: 140 one-channel pixels are four
            // blocks and 12 elements, 100 three-channel pixels are 300 elements, or nine blocks
            // and 12.
            for (int W = 1; W <= (Ch == 1 ? 140 : 100); ++W) {
                MarginImage<uint8_t> img(W, 3, Ch, K);
                // Overwrites one run of nine in three and leaves the others as the image was
                // built. Elements 9 to 17 become 0, 36 to 44 become 255, and so on in turn.
                for (size_t i = 0; i < img.data.size(); ++i)
                    if ((i / 9) % 3 == 1)
                        img.data[i] = (i / 27) % 2 ? 255 : 0;
                for (int border : borders) {
                    expectBytes(img, Ch, K, border, value, spec,
                                "C" + std::to_string(Ch) + " K " + std::to_string(K) + " width " + std::to_string(W) +
                                    " border " + std::to_string(border));
                    // The loops make 7200 filter calls when all pass, so the first failure ends
                    // the test.
                    if (HasFailure())
                        return;
                }
            }
        }
}

// Bytes with 3 to 11 taps filter two new rows and two destination rows
// together in the middle of each row pair: taller images (the ring turning
// over many times, an odd last row) under the side rules that change which
// pixels the middle covers, and the constant rows above and below.
TEST(GaussFilter8u, TallImagesThroughTheRowPairs)
{
    const uint8_t value[3] = {9, 200, 77};
    // Heights 37 and 13 are odd, so a last row remains after 18 and 6 pairs; height 20 divides
    // evenly.
    const RoiSize sizes[] = {{96, 37}, {161, 20}, {1000, 13}};
    for (int Ch : {1, 3})
        for (int K : {3, 5, 7, 9, 11}) {
            const Spec64 spec(K, float(K) / 2.5f, DataType8u, Ch);
            for (RoiSize s : sizes)
                for (int border : {0x03, 0x06, 0x41, 0x86, 0x36, 0xF0}) {
                    const MarginImage<uint8_t> img(s.width, s.height, Ch, K);
                    expectBytes(img, Ch, K, border, value, spec,
                                "C" + std::to_string(Ch) + " K " + std::to_string(K) + " " + sizeName(s) + " border " +
                                    std::to_string(border));
                    if (HasFailure())
                        return;
                }
        }
}

// Taps no Init builds, written into the object: sums far above 255 (the
// conversion must still saturate), negative taps whose kernel sums to 1,
// and non-finite taps, on saturated and hard-edged bytes.
TEST(GaussFilter8u, TapsOutsideTheUsualRange)
{
    struct Edit {
        const char* name;
        float outer, centre; // the outermost tap and the centre, the others kept
    };
    const float inf = std::numeric_limits<float>::infinity();
    // With three taps the two edited values are the whole kernel: 20 + 40 + 20 = 80, and -60 + 121
    // - 60 = 1. Longer kernels add their kept inner taps to these sums. An infinite centre gives
    // NaN on a pixel of 0 and infinity on one of 255, so both reach the conversion.
    const Edit edits[] = {{"sum of 80", 20.0f, 40.0f},
                          {"negative outer taps", -60.0f, 121.0f},
                          {"infinite centre", 0.25f, inf},
                          {"NaN outer taps", std::nanf(""), 0.5f}};
    const int W = 150, H = 9;
    for (const Edit& edit : edits)
        for (int K : {3, 5, 11})
            for (int Ch : {1, 3}) {
                Spec64 spec(K, 1.0f, DataType8u, Ch);
                // The write is well defined because the bytes belong to the non-const spec.mem. It
                // must follow Init, which fills the same taps.
                float* w = const_cast<float*>(tapsOf(spec.p));
                w[0] = edit.outer;
                w[K / 2] = edit.centre;
                MarginImage<uint8_t> img(W, H, Ch, K);
                for (size_t i = 0; i < img.data.size(); ++i)
                    if ((i / 40) % 2)
                        img.data[i] = (i / 7) % 3 ? 255 : 0;
                expectBytes(img, Ch, K, 0x03, nullptr, spec,
                            std::string(edit.name) + " K " + std::to_string(K) + " C" + std::to_string(Ch));
            }
}

// The rows' first terms: outer taps of zero, subnormal and ordinary size
// (sigma from very small to large), on bytes whose outer pairs run from 0
// to 510, wide and tall enough for the two-row passes.
TEST(GaussFilter8u, OuterTapsFromZeroToOrdinary)
{
    const int W = 230, H = 6;
    // With three taps the outer tap is about exp(-1 / (2 sigma^2)): exp(-200) is zero in float,
    // 0.072 gives about 1e-42, which is subnormal, and 0.145 gives about 5e-11. With five taps the
    // exponent is four times as large, so there 0.145 is the subnormal case.
    for (float sigma : {0.05f, 0.072f, 0.145f, 9.0f})
        for (int K : {3, 5})
            for (int Ch : {1, 3}) {
                const Spec64 spec(K, sigma, DataType8u, Ch);
                MarginImage<uint8_t> img(W, H, Ch, K);
                for (size_t i = 0; i < img.data.size(); ++i)
                    if ((i / 23) % 3 != 2)
                        img.data[i] = (i / 23) % 3 ? 255 : 0;
                expectBytes(img, Ch, K, 0x03, nullptr, spec,
                            "sigma " + std::to_string(sigma) + " K " + std::to_string(K) + " C" + std::to_string(Ch));
            }
}

// The three-tap float column rounds its centre product first when the image
// (8 bytes a pixel counted) reaches both 512 KiB and the largest cache; the
// cache is asked only from 512 KiB on.
TEST(GaussFilterCache, ThreeTapFloatOrderFollowsTheCacheSize)
{
    const Spec64 spec(3, 0.9f, DataType32f, 1);
    const float* w = tapsOf(spec.p);
    // 256 * 256 * 8 is exactly 512 KiB, so the cache is asked: 1 MiB is larger than the image and
    // keeps the usual order, while 4096 and 0 are reached and put the centre first. Width 255
    // gives 522240 bytes, below the limit, so no query is made.
    struct Case {
        int width;
        int32_t cache;
        bool query, centreFirst;
    } cases[] = {{256, 1 << 20, true, false}, {256, 4096, true, true}, {256, 0, true, true}, {255, 4096, false, false}};
    for (const Case& c : cases) {
        const MarginImage<float> img(c.width, 256, 1, 2);
        const RoiSizeL roi{c.width, 256};
        int64_t bytes = 0;
        ASSERT_EQ(zyliFilterGaussianGetBufferSize_L(&roi, 3, DataType32f, 1, 1, &bytes), StatusOk);
        std::vector<uint8_t> buf(static_cast<size_t>(bytes));
        std::vector<float> out(size_t(c.width) * 256);
        const CacheAnswer answer(StatusOk, c.cache);
        // The count runs on across cases, so only its growth during this one call is compared.
        const int before = cacheQueries();
        ASSERT_EQ(zyliFilterGaussian_32f_C1R_L(img.roi(), img.step, out.data(), int64_t(c.width) * 4, &roi, 3, nullptr,
                                               spec.p, buf.data()),
                  StatusOk);
        EXPECT_EQ(cacheQueries() - before, c.query ? 1 : 0) << c.width;
        const auto want = reference<float, 1>(img, 3, nullptr, 3, w, c.centreFirst);
        size_t bad = 0;
        // Compares bits because == would accept -0.0 for 0.0 and reject equal NaNs.
        for (size_t i = 0; i < out.size(); ++i)
            bad += !sameBits(out[i], want[i]);
        EXPECT_EQ(bad, 0u) << "width " << c.width << " cache " << c.cache;
    }
}

TEST(GaussSpec, KernelTapsFromSizeAndSigma)
{
    const Spec64 k3(3, 1.0f, DataType8u, 1);
    // Follows the construction step by step in single precision: S is about 2.2131, and the taps
    // are about 0.2741 and 0.4519. They are products with the rounded reciprocal; dividing by S
    // could differ in the last bit.
    const float w = float(std::exp(-0.5));
    const float S = (0.0f + 2.0f * w) + 1.0f;
    const float inv = 1.0f / S;
    EXPECT_EQ(tapsOf(k3.p)[0], w * inv);
    EXPECT_EQ(tapsOf(k3.p)[1], 1.0f * inv);
    // For sigma 0.01 the tap next to the centre is exp(-5000), which is zero even in double, so
    // the sum is 1 and the centre stays exactly 1.
    const Spec64 tiny(5, 0.01f, DataType32f, 3);
    EXPECT_EQ(tapsOf(tiny.p)[0], 0.0f);
    EXPECT_EQ(tapsOf(tiny.p)[1], 0.0f);
    EXPECT_EQ(tapsOf(tiny.p)[2], 1.0f);
    // A long kernel: its mirrored taps sum to one within rounding, centre
    // largest, falling outward.
    const Spec64 big(151, 20.0f, DataType16s, 1);
    // 151 taps are stored as 76, with the centre at index 75. Each of the others stands for two
    // mirrored taps and so counts twice in the sum.
    const float* t = tapsOf(big.p);
    double sum = t[75];
    for (int i = 0; i < 75; ++i) {
        sum += 2.0 * t[i];
        EXPECT_LT(t[i], t[i + 1]);
    }
    EXPECT_NEAR(sum, 1.0, 1e-5);
}

TEST(GaussSpec, SizesOfBothInterfaces)
{
    int32_t s = 0, b = 0;
    // These are exact byte counts, not upper bounds, so a change to the object's layout or the
    // buffer's division has to change them here too.
    ASSERT_EQ(zyliFilterGaussianGetSpecSize(3, DataType8u, 1, &s, &b), StatusOk);
    EXPECT_EQ(s, 136);
    EXPECT_EQ(b, 64);
    ASSERT_EQ(zyliFilterGaussianGetBufferSize({100, 50}, 5, DataType8u, 1, &s, &b), StatusOk);
    EXPECT_EQ(s, 256);
    EXPECT_EQ(b, 5300);
    ASSERT_EQ(zyliFilterGaussianGetBufferSize({64, 10}, 3, DataType32f, 3, &s, &b), StatusOk);
    EXPECT_EQ(s, 264);
    EXPECT_EQ(b, 8816);
    const RoiSizeL roi{100, 50};
    int64_t l = 0;
    // The low bits 4 are accepted because all four side bits are set; ArgumentChecksInOrder
    // expects 0x14, with one side set, to be refused.
    ASSERT_EQ(zyliFilterGaussianGetBufferSize_L(&roi, 5, DataType8u, 0xF4, 1, &l), StatusOk);
    EXPECT_EQ(l, 2812);
}

TEST(GaussSpec, ArgumentChecksInOrder)
{
    int32_t s, b;
    int64_t sl, bl;
    const RoiSizeL roi{8, 8}, zeroH{8, 0};
    // One block serves as both object and Init buffer, split at 2048 so that the two do not
    // overlap.
    std::vector<uint8_t> mem(4096);
    auto* sp = reinterpret_cast<FilterGaussianSpec*>(mem.data());
    uint8_t* buf = mem.data() + 2048;
    // The calls run while the array is filled, in the order written, and the loop below only
    // compares. The two Inits differ on purpose in the expected results: the 32-bit one refuses
    // 0xF4 and a NaN sigma, while the _L one accepts both.
    struct Case {
        const char* what;
        StatusCode got, want;
    } cases[] = {
        {"spec size null", zyliFilterGaussianGetSpecSize(3, DataType8u, 1, nullptr, &b), StatusNullPointer},
        {"spec size even k", zyliFilterGaussianGetSpecSize(4, DataType8u, 1, &s, &b), StatusBadArgument},
        {"spec size k 1", zyliFilterGaussianGetSpecSize_L(1, DataType8u, 1, &sl, &bl), StatusBadArgument},
        {"spec size type", zyliFilterGaussianGetSpecSize_L(3, DataType32s, 1, &sl, &bl), StatusBadDataType},
        {"spec size channels", zyliFilterGaussianGetSpecSize_L(3, DataType8u, 4, &sl, &bl), StatusUnsupportedParam},
        {"buffer L null", zyliFilterGaussianGetBufferSize_L(&roi, 3, DataType8u, 1, 1, nullptr), StatusNullPointer},
        {"buffer L height", zyliFilterGaussianGetBufferSize_L(&zeroH, 3, DataType8u, 1, 1, &bl), StatusBadSize},
        {"buffer L border 0x14", zyliFilterGaussianGetBufferSize_L(&roi, 3, DataType8u, 0x14, 1, &bl),
         StatusBadBorderType},
        {"buffer L border 0x100", zyliFilterGaussianGetBufferSize_L(&roi, 3, DataType8u, 0x100, 1, &bl),
         StatusBadBorderType},
        {"buffer width", zyliFilterGaussianGetBufferSize({0, 5}, 3, DataType8u, 1, &s, &b), StatusBadSize},
        {"buffer k", zyliFilterGaussianGetBufferSize({5, 5}, 2, DataType8u, 1, &s, &b), StatusBadArgument},
        {"buffer huge k", zyliFilterGaussianGetBufferSize({5, 5}, 0x80000001u, DataType8u, 1, &s, &b),
         StatusBadArgument},
        {"init null buffer", zyliFilterGaussianInit({8, 8}, 3, 1.0f, 1, DataType8u, 1, sp, nullptr),
         StatusNullPointer},
        {"init sigma 0", zyliFilterGaussianInit({8, 8}, 3, 0.0f, 1, DataType8u, 1, sp, buf), StatusBadArgument},
        {"init sigma NaN", zyliFilterGaussianInit({8, 8}, 3, std::nanf(""), 1, DataType8u, 1, sp, buf),
         StatusBadArgument},
        {"init 0xF4 narrow", zyliFilterGaussianInit({8, 8}, 3, 1.0f, 0xF4, DataType8u, 1, sp, buf),
         StatusBadBorderType},
        {"init 0xF0", zyliFilterGaussianInit({8, 8}, 3, 1.0f, 0xF0, DataType8u, 1, sp, buf), StatusOk},
        {"init 0x31", zyliFilterGaussianInit({8, 8}, 3, 1.0f, 0x31, DataType8u, 1, sp, buf), StatusOk},
        {"init L 0xF4 wide", zyliFilterGaussianInit_L(&roi, 3, 1.0f, 0xF4, DataType8u, 1, sp, buf), StatusOk},
        {"init L sigma NaN", zyliFilterGaussianInit_L(&roi, 3, std::nanf(""), 1, DataType8u, 1, sp, buf),
         StatusOk},
        {"init L sigma negative", zyliFilterGaussianInit_L(&roi, 3, -1.0f, 1, DataType8u, 1, sp, buf),
         StatusBadArgument},
        {"init L height", zyliFilterGaussianInit_L(&zeroH, 3, 1.0f, 1, DataType8u, 1, sp, buf), StatusBadSize},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(GaussFilterChecks, EntriesInOrder)
{
    const Spec64 spec(3, 1.0f, DataType16s, 1);
    std::vector<uint8_t> bad(256, 0);
    // The object starts with its kernel size as a 32-bit integer. An even size in otherwise zeroed
    // bytes gives the filter an object it must refuse.
    int32_t four = 4;
    std::memcpy(bad.data(), &four, 4);
    auto* badSpec = reinterpret_cast<FilterGaussianSpec*>(bad.data());
    std::vector<int16_t> img(64 * 64);
    std::vector<uint8_t> buf(1 << 16);
    const RoiSizeL r8{8, 8}, w0{0, 8};
    const int16_t v = 0;
    int16_t* p = img.data();
    // An 8 by 8 float image, used as source and destination at once. That is harmless because the
    // call is expected to be refused for its step of 34 bytes, not a multiple of 4.
    float fimg[64];
    // Cases with two wrong arguments fix the order of the checks: step -1 with width 0 must report
    // the step. The 0xF6 case starts at element 1000 with rows of 64 elements, so the neighbours
    // it reads on each side, from element 935 on, lie inside img and clear of the destination at
    // 2600.
    struct Case {
        const char* what;
        StatusCode got, want;
    } cases[] = {
        {"null src", zyliFilterGaussian_16s_C1R_L(nullptr, 16, p, 16, &r8, 1, &v, spec.p, buf.data()),
         StatusNullPointer},
        {"step -1 before width 0", zyliFilterGaussian_16s_C1R_L(p, -1, p, 16, &w0, 1, &v, spec.p, buf.data()),
         StatusBadStep},
        {"width 0", zyliFilterGaussian_16s_C1R_L(p, 2, p, 2, &w0, 1, &v, spec.p, buf.data()), StatusBadSize},
        {"odd step", zyliFilterGaussian_16s_C1R_L(p, 17, p, 16, &r8, 1, &v, spec.p, buf.data()),
         StatusStepNotMultiple},
        {"border 0x1FF", zyliFilterGaussian_16s_C1R_L(p, 16, p + 512, 16, &r8, 0x1FF, &v, spec.p, buf.data()),
         StatusBadBorderType},
        {"constant without value", zyliFilterGaussian_16s_C1R_L(p, 16, p + 512, 16, &r8, 6, nullptr, spec.p,
                                                                buf.data()),
         StatusNullPointer},
        {"0xF6 needs no value", zyliFilterGaussian_16s_C1R_L(p + 1000, 128, p + 2600, 16, &r8, 0xF6, nullptr, spec.p,
                                                             buf.data()),
         StatusOk},
        {"mirror needs no value", zyliFilterGaussian_16s_C1R_L(p, 16, p + 512, 16, &r8, 3, nullptr, spec.p,
                                                               buf.data()),
         StatusOk},
        {"kind 4", zyliFilterGaussian_16s_C1R_L(p, 16, p + 512, 16, &r8, 4, &v, spec.p, buf.data()),
         StatusBadBorderType},
        {"kernel size 4", zyliFilterGaussian_16s_C1R_L(p, 16, p + 512, 16, &r8, 1, &v, badSpec, buf.data()),
         StatusBadArgument},
        {"32-bit step 0", zyliFilterGaussian_16s_C1R(p, 0, p, 16, {0, 0}, 1, &v, spec.p, buf.data()), StatusBadStep},
        {"32-bit width 0", zyliFilterGaussian_16s_C1R(p, 16, p, 16, {0, 4}, 1, &v, spec.p, buf.data()),
         StatusBadSize},
        {"16u C3 step 6w+1", zyliFilterGaussian_16u_C3R_L(reinterpret_cast<uint16_t*>(p), 49,
                                                          reinterpret_cast<uint16_t*>(p), 48, &r8, 1, nullptr,
                                                          spec.p, buf.data()),
         StatusStepNotMultiple},
        {"32f dst step 4w+2", zyliFilterGaussian_32f_C1R_L(fimg, 32, fimg, 34, &r8, 1, nullptr, spec.p, buf.data()),
         StatusStepNotMultiple},
        {"Border form null spec", zyliFilterGaussianBorder_8u_C1R(nullptr, 8, nullptr, 8, {8, 8}, 0, nullptr,
                                                                  buf.data()),
         StatusNullPointer},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

} // namespace
