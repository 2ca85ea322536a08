// Filter pipelines: the column pipeline over a caller's row array and the
// row pipeline with border, every form and layout against the sum rule of
// its form written out plainly, bit for bit; sizes and argument checks.
#include "vision/sep_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace zyltest;

namespace {

// Draws one sample. Dividing by 7 gives floats that mostly have no exact binary form, so that a
// different order of rounding in a sum can show. Integer types take the draw as it is, so d must
// stay within the range of T.
template <class T>
T randomValue(std::uniform_int_distribution<int>& d)
{
    if constexpr (std::is_same_v<T, float>)
        return float(d(rng()) % 2000) / 7.0f;
    else
        return T(d(rng()));
}

// How a form adds up and applies its divisor. Weights covers the scaled integer forms: the column
// reference scales every tap beforehand, the row reference scales the finished sum. Raw16u adds
// with unscaled taps in float and scales at the end, Float has no divisor, and Low adds modulo
// 65536 and scales by a fixed-point factor.
enum class Sum { Weights, Raw16u, Float, Low };

// ---- Column pipeline ----

template <class S, class D, class Tap, Sum K>
struct ColForm {
    using Src = S;
    using Dst = D;
    using TapT = Tap;
    // Separates Col16s from ColLow, whose sample types are the same.
    static constexpr Sum kSum = K;
};

// Picks the library function first by source type, then by sum kind, then by destination type.
// ColLow writes int16_t like Col16s, so the test for Low has to come before the final else. The
// rows array must hold a pointer for each of the roi.height + n - 1 source rows.
template <class F, int Ch>
StatusCode callColumn(const typename F::Src** rows, typename F::Dst* d, int32_t step, RoiSize roi,
                      const typename F::TapT* k, int32_t n, int32_t div, uint8_t* buf)
{
    using S = typename F::Src;
    using D = typename F::Dst;
    // The 32f functions take no divisor, so div is left out, and the caller has to pass 1 for the
    // reference to agree.
    if constexpr (std::is_same_v<S, float>)
        return Ch == 1 ? zyliFilterColumnPipeline_32f_C1R(rows, d, step, roi, k, n, buf)
                       : zyliFilterColumnPipeline_32f_C3R(rows, d, step, roi, k, n, buf);
    else if constexpr (std::is_same_v<S, uint16_t>)
        return Ch == 1 ? zyliFilterColumnPipeline_16u_C1R(rows, d, step, roi, k, n, div, buf)
                       : zyliFilterColumnPipeline_16u_C3R(rows, d, step, roi, k, n, div, buf);
    else if constexpr (F::kSum == Sum::Low)
        return Ch == 1 ? zyliFilterColumnPipeline_Low_16s_C1R(rows, d, step, roi, k, n, div, buf)
                       : zyliFilterColumnPipeline_Low_16s_C3R(rows, d, step, roi, k, n, div, buf);
    else if constexpr (std::is_same_v<D, int8_t>)
        return Ch == 1 ? zyliFilterColumnPipeline_16s8s_C1R(rows, d, step, roi, k, n, div, buf)
                       : zyliFilterColumnPipeline_16s8s_C3R(rows, d, step, roi, k, n, div, buf);
    else if constexpr (std::is_same_v<D, uint8_t>)
        return Ch == 1 ? zyliFilterColumnPipeline_16s8u_C1R(rows, d, step, roi, k, n, div, buf)
                       : zyliFilterColumnPipeline_16s8u_C3R(rows, d, step, roi, k, n, div, buf);
    else
        return Ch == 1 ? zyliFilterColumnPipeline_16s_C1R(rows, d, step, roi, k, n, div, buf)
                       : zyliFilterColumnPipeline_16s_C3R(rows, d, step, roi, k, n, div, buf);
}

// The form's sum of the k samples s[i] with taps t[i].
template <class F>
typename F::Dst columnRef(const std::vector<float>& s, const std::vector<typename F::TapT>& t, int32_t div)
{
    using D = typename F::Dst;
    // The kernel length comes from the taps, and s must hold at least as many samples. Passing
    // 16-bit samples as float loses nothing, so the Low branch gets the exact integers back.
    const int k = int(t.size());
    if constexpr (F::kSum == Sum::Low) {
        // Only the low 16 bits of the sum are kept. With 70 taps the true sum can go far beyond 16
        // bits, and the reference has to wrap just as the form does.
        uint16_t p = 0;
        for (int i = 0; i < k; ++i)
            p = uint16_t(p + uint16_t(int32_t(t[size_t(i)]) * int32_t(s[size_t(i)])));
        // The factor is cut toward zero and keeps the sign of the divisor: 40 gives 409 (from
        // 409.6) and -2 gives -8192.
        const int32_t P = int16_t(p), m = int32_t(std::trunc(16384.0f / float(div)));
        // The shift rounds down: P = 5 with divisor -2 gives -40960 >> 14 = -3, where plain
        // division would give -2. For divisors of magnitude 2 or more the result can't leave the
        // 16-bit range; the clamp takes effect for divisor -1, where -32768 would turn into 32768.
        return div == 1 ? D(P) : D(std::clamp((P * m) >> 14, -32768, 32767));
    } else {
        std::vector<float> w(static_cast<size_t>(k));
        const float q = 1.0f / float(div);
        // For Weights each tap is multiplied by the reciprocal here and rounded once per tap,
        // before any sample is seen. Scaling the finished sum would give other last bits. Raw16u
        // keeps its taps whole, as its factor comes after the sum.
        for (int i = 0; i < k; ++i)
            w[size_t(i)] = F::kSum == Sum::Weights ? float(t[size_t(i)]) * q : float(t[size_t(i)]);
        const bool floatOrders = std::is_same_v<D, float>;
        // The order of additions depends on destination type and kernel length, because float
        // addition isn't associative: 16777216 + 1 + 1 stays 16777216 from left to right, but
        // 16777216 + (1 + 1) is 16777218. With three taps, float and both 8-bit destinations start
        // from the middle product.
        const bool swapped = (floatOrders || sizeof(D) == 1) && k == 3;
        // With five taps, float and int8_t add in two separate chains. uint8_t is not among them
        // and keeps the plain order.
        const bool twoChain = (floatOrders || std::is_same_v<D, int8_t>) && k == 5;
        float acc;
        if (twoChain) {
            // Chain a rounds the product of tap 1 by itself, then fuses in taps 0 and 4. Chain b
            // rounds the product of tap 3 and fuses in tap 2. The final addition of the two is one
            // more rounding.
            float a = std::fma(w[0], s[0], w[1] * s[1]);
            a = std::fma(w[4], s[4], a);
            const float b = std::fma(w[2], s[2], w[3] * s[3]);
            acc = b + a;
        } else {
            // i is the next tap to add. The plain start uses up tap 0, the swapped start taps 0
            // and 1.
            int i = 1;
            if (swapped) {
                // Here the product of tap 1 is the one rounded separately, and tap 0 is fused onto
                // it; the plain start rounds the product of tap 0 instead.
                acc = std::fma(w[0], s[0], w[1] * s[1]);
                i = 2;
            } else {
                acc = w[0] * s[0];
            }
            // With a single tap the loop doesn't run, and the result is the one rounded product.
            for (; i < k; ++i)
                acc = std::fma(w[size_t(i)], s[size_t(i)], acc);
        }
        // Raw16u applies the divisor once, to the finished float sum, so the factor adds a single
        // rounding.
        if (F::kSum == Sum::Raw16u)
            acc *= q;
        return refConvert<D>(acc);
    }
}

template <class P>
class ColumnPipeline : public ::testing::Test {};
// Pairs a form with its channel count for the typed tests. The row cases further down use it as
// well, so a change here reaches both suites.
template <class F, int Ch>
struct ColCase {
    using Form = F;
    static constexpr int kCh = Ch;
};
using Col16s8s = ColForm<int16_t, int8_t, int16_t, Sum::Weights>;
using Col16s8u = ColForm<int16_t, uint8_t, int16_t, Sum::Weights>;
using Col16s = ColForm<int16_t, int16_t, int16_t, Sum::Weights>;
using ColLow = ColForm<int16_t, int16_t, int16_t, Sum::Low>;
using Col16u = ColForm<uint16_t, uint16_t, uint16_t, Sum::Raw16u>;
using Col32f = ColForm<float, float, float, Sum::Float>;
using ColCases = ::testing::Types<ColCase<Col16s8s, 1>, ColCase<Col16s8s, 3>, ColCase<Col16s8u, 1>,
                                  ColCase<Col16s8u, 3>, ColCase<Col16s, 1>, ColCase<Col16s, 3>, ColCase<ColLow, 1>,
                                  ColCase<ColLow, 3>, ColCase<Col16u, 1>, ColCase<Col16u, 3>, ColCase<Col32f, 1>,
                                  ColCase<Col32f, 3>>;
// Twelve instantiations: six forms, each with one and three channels.
TYPED_TEST_SUITE(ColumnPipeline, ColCases);

// Feeds random rows through the column pipeline and rebuilds each output sample with columnRef
// from the same row pointers. The kernel lengths include 3 and 5, where the order of additions
// changes for some destinations, and 1 and 70 as extremes.
TYPED_TEST(ColumnPipeline, MatchesTheSumRuleOfItsForm)
{
    using F = typename TypeParam::Form;
    constexpr int Ch = TypeParam::kCh;
    using S = typename F::Src;
    using D = typename F::Dst;
    using Tap = typename F::TapT;
    constexpr bool hasDiv = !std::is_same_v<S, float>;
    // Only int16_t sources draw negative samples, as a negative value would wrap in uint16_t. Taps
    // are split the same way: dt for signed and float taps, dtu for unsigned ones.
    std::uniform_int_distribution<int> ds(std::is_same_v<S, int16_t> ? -3000 : 0, 3000), dt(-9, 30), dtu(0, 40);
    for (int k : {1, 2, 3, 4, 5, 7, 70})
        for (RoiSize roi : {RoiSize{1, 1}, RoiSize{5, 3}, RoiSize{19, 4}, RoiSize{70, 2}})
            for (int32_t div : {1, 3, -2, 40, 16}) {
                // Without a divisor the other values would repeat the same case, so float forms
                // run once per size.
                if (!hasDiv && div != 1)
                    continue;
                // Leaves out -2 for the unsigned form.
                if (std::is_same_v<S, uint16_t> && div < 1)
                    continue;
                // Each output row needs k source rows, and neighbouring windows overlap by k - 1,
                // so a ROI of height 3 with k = 5 takes 7 rows. n counts samples, not pixels.
                const int n = roi.width * Ch, count = roi.height + k - 1;
                // Rows of their own, one of them twice.
                std::vector<std::vector<S>> store(static_cast<size_t>(count), std::vector<S>(static_cast<size_t>(n)));
                for (auto& r : store)
                    for (auto& v : r)
                        v = randomValue<S>(ds);
                // The array has one entry more than the pipeline needs, and that last one stays
                // null, so a call that went one row too far would meet a null pointer.
                std::vector<const S*> rows(size_t(count) + 1, nullptr);
                for (int i = 0; i < count; ++i)
                    rows[size_t(i)] = store[size_t(i)].data();
                // Makes two entries share one row, since a caller may repeat row pointers, for
                // example at a border. The reference reads through rows too and so sees the same
                // data.
                if (count > 2)
                    rows[2] = rows[0];
                std::vector<Tap> taps(static_cast<size_t>(k));
                // Float taps are whole multiples of 1/8 and thus exact, which leaves the rounding
                // to the sums under test.
                for (auto& t : taps)
                    t = std::is_same_v<Tap, float> ? Tap(float(dt(rng())) / 8.0f)
                                                   : Tap(std::is_same_v<Tap, uint16_t> ? dtu(rng()) : dt(rng()));
                int32_t size = 0;
                // The length grows with k, to 8576 bytes for k = 70. The call gets the address one
                // byte in, so the pipeline can't count on an aligned work buffer.
                std::vector<uint8_t> buf(4096 + 64 * size_t(k));
                GuardedImage<D> dst(roi.width, roi.height, Ch, 4);
                // The extra parentheses protect the comma in the template arguments from the
                // macro.
                ASSERT_EQ((callColumn<F, Ch>)(rows.data(), dst.ptr(), dst.step(), roi, taps.data(), k, div, buf.data() + 1),
                          StatusOk);
                (void)size;
                const std::string what = std::string(typeName<S>()) + "->" + typeName<D>() + " C" +
                                         std::to_string(Ch) + " k " + std::to_string(k) + " " + sizeName(roi) +
                                         " div " + std::to_string(div);
                expectImage(dst, Ch,
                            [&](int x, int y, int c) {
                                // Collects the vertical window of one channel. The window of
                                // output row y starts at row y and runs down to y + k - 1; there
                                // is no anchor, so the caller shifts the window by the pointers it
                                // passes. Samples of a pixel lie side by side, hence x * Ch + c.
                                std::vector<float> s(static_cast<size_t>(k));
                                for (int i = 0; i < k; ++i)
                                    s[size_t(i)] = float(rows[size_t(y + i)][x * Ch + c]);
                                return columnRef<F>(s, taps, div);
                            },
                            what);
                dst.expectGuards(what);
            }
}

// Pins the reported buffer sizes and then the status codes. Calls with several bad arguments fix
// which one is reported.
TEST(ColumnPipelineChecks, SizesAndArgumentsInOrder)
{
    int32_t s = 0;
    struct Size {
        StatusCode st;
        int32_t want;
    };
    // Reads s after the query has run and puts -1 in its place on failure, so a size left over
    // from an earlier query can't satisfy the comparison.
    auto q = [&](StatusCode st) { return Size{st, st == StatusOk ? s : -1}; };
    EXPECT_EQ(q(zyliFilterColumnPipelineGetBufferSize_16s8s_C1R({1, 1}, 9, &s)).want, 112);
    EXPECT_EQ(q(zyliFilterColumnPipelineGetBufferSize_16s8s_C3R({1, 1}, 9, &s)).want, 208);
    // Widths 100 and 101 differ by 48 bytes, which fixes where the size takes a step up as the row
    // grows.
    EXPECT_EQ(q(zyliFilterColumnPipelineGetBufferSize_16s_C1R({100, 1}, 3, &s)).want, 1264);
    EXPECT_EQ(q(zyliFilterColumnPipelineGetBufferSize_16s_C1R({101, 1}, 3, &s)).want, 1312);
    EXPECT_EQ(q(zyliFilterColumnPipelineGetBufferSize_16u_C1R({5, 1}, 3, &s)).want, 224);
    EXPECT_EQ(q(zyliFilterColumnPipelineGetBufferSize_16u_C3R({5, 1}, 3, &s)).want, 288);
    EXPECT_EQ(q(zyliFilterColumnPipelineGetBufferSize_32f_C3R({5, 1}, 7, &s)).want, 256);
    EXPECT_EQ(q(zyliFilterColumnPipelineGetBufferSize_Low_16s_C1R({9, 1}, 3, &s)).want, 256);
    EXPECT_EQ(q(zyliFilterColumnPipelineGetBufferSize_Low_16s_C3R({9, 1}, 3, &s)).want, 640);
    EXPECT_EQ(zyliFilterColumnPipelineGetBufferSize_16u_C1R({5, 0}, 3, &s), StatusBadSize);
    EXPECT_EQ(zyliFilterColumnPipelineGetBufferSize_32f_C1R({5, 1}, 3, nullptr), StatusNullPointer);

    std::vector<int16_t> row(64, 1);
    // Five valid rows followed by nulls. Height 3 with k = 3 uses entries 0 to 4 and succeeds,
    // while k = 4 also needs entry 5 and fails.
    const int16_t* r[8] = {row.data(), row.data(), row.data(), row.data(), row.data(), nullptr, nullptr, nullptr};
    // Entry 2 and all after it are null. Height 4 with kernel 0 still gives 4 + 0 - 1 = 3 rows to
    // look at, so the null is reported before the kernel size. Height 3 with kernel -5 gives no
    // rows at all, and the bad size is what remains.
    const int16_t* late[8] = {row.data(), row.data(), nullptr};
    int16_t d[64];
    uint8_t d8[64];
    const int16_t t[5] = {1, 2, 1, 0, 0};
    uint8_t buf[512];
    const float* rf[4] = {};
    float df[16];
    const float tf[3] = {};
    // A 16s row of 4 samples needs 8 bytes: step 9 is long enough but odd, and step 7 is reported
    // as too short although it is odd as well. In the case with a null buffer and divisor 0 the
    // pointer is reported, so pointers are checked before the divisor.
    struct Case {
        const char* what;
        StatusCode got, want;
    } cases[] = {
        {"last needed row null", zyliFilterColumnPipeline_16s_C1R(r, d, 16, {4, 3}, t, 4, 1, buf), StatusNullPointer},
        {"row after the window not read", zyliFilterColumnPipeline_16s_C1R(r, d, 16, {4, 3}, t, 3, 1, buf), StatusOk},
        {"kernel 0, rows read first", zyliFilterColumnPipeline_16s_C1R(late, d, 16, {4, 4}, t, 0, 1, buf),
         StatusNullPointer},
        {"kernel -5", zyliFilterColumnPipeline_16s_C1R(late, d, 16, {4, 3}, t, -5, 1, buf), StatusBadSize},
        {"8u step w", zyliFilterColumnPipeline_16s8u_C1R(r, d8, 4, {4, 1}, t, 3, 1, buf), StatusOk},
        {"8u step w - 1", zyliFilterColumnPipeline_16s8u_C1R(r, d8, 3, {4, 1}, t, 3, 1, buf), StatusBadStep},
        {"C3 step", zyliFilterColumnPipeline_16s8u_C3R(r, d8, 11, {4, 1}, t, 3, 1, buf), StatusBadStep},
        {"16s odd step", zyliFilterColumnPipeline_16s_C1R(r, d, 9, {4, 1}, t, 3, 1, buf), StatusStepNotMultiple},
        {"16s short odd step", zyliFilterColumnPipeline_16s_C1R(r, d, 7, {4, 1}, t, 3, 1, buf), StatusBadStep},
        {"null buffer before divisor", zyliFilterColumnPipeline_16s_C1R(r, d, 8, {4, 1}, t, 3, 0, nullptr),
         StatusNullPointer},
        {"divisor 0", zyliFilterColumnPipeline_16s_C1R(r, d, 8, {4, 1}, t, 3, 0, buf), StatusBadArgument},
        {"32f null row", zyliFilterColumnPipeline_32f_C1R(rf, df, 16, {4, 1}, tf, 3, buf), StatusNullPointer},
        {"null destination", zyliFilterColumnPipeline_16s_C1R(r, nullptr, 8, {4, 1}, t, 3, 1, buf),
         StatusNullPointer},
    };
    // EXPECT lets the loop go on after a mismatch, so one run shows all the cases that differ.
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

// ---- Row pipeline with border ----

template <class S, class D, class Tap, Sum K>
struct RowForm {
    using Src = S;
    using Dst = D;
    using TapT = Tap;
    // Needed because Row16s and RowLow agree in all their sample types.
    static constexpr Sum kSum = K;
};

// Chooses the row function by source type, with the sum kind deciding between the two int16_t
// forms. The border value goes in as a sample for one channel and as a pointer for three, so value
// has to be valid in both cases.
template <class F, int Ch>
StatusCode callRow(const typename F::Src* src, int32_t step, typename F::Dst** rows, RoiSize roi,
                   const typename F::TapT* k, int32_t n, int32_t anchor, int32_t border,
                   const typename F::Src* value, int32_t div, uint8_t* buf)
{
    using S = typename F::Src;
    if constexpr (std::is_same_v<S, float>)
        return Ch == 1 ? zyliFilterRowBorderPipeline_32f_C1R(src, step, rows, roi, k, n, anchor, border, *value, buf)
                       : zyliFilterRowBorderPipeline_32f_C3R(src, step, rows, roi, k, n, anchor, border, value, buf);
    else if constexpr (std::is_same_v<S, uint16_t>)
        return Ch == 1
                   ? zyliFilterRowBorderPipeline_16u_C1R(src, step, rows, roi, k, n, anchor, border, *value, div, buf)
                   : zyliFilterRowBorderPipeline_16u_C3R(src, step, rows, roi, k, n, anchor, border, value, div, buf);
    else if constexpr (std::is_same_v<S, uint8_t>)
        return Ch == 1
                   ? zyliFilterRowBorderPipeline_8u16s_C1R(src, step, rows, roi, k, n, anchor, border, *value, div, buf)
                   : zyliFilterRowBorderPipeline_8u16s_C3R(src, step, rows, roi, k, n, anchor, border, value, div, buf);
    else if constexpr (F::kSum == Sum::Low)
        return Ch == 1 ? zyliFilterRowBorderPipeline_Low_16s_C1R(src, step, rows, roi, k, n, anchor, border, *value,
                                                                 div, buf)
                       : zyliFilterRowBorderPipeline_Low_16s_C3R(src, step, rows, roi, k, n, anchor, border, value,
                                                                 div, buf);
    else
        return Ch == 1
                   ? zyliFilterRowBorderPipeline_16s_C1R(src, step, rows, roi, k, n, anchor, border, *value, div, buf)
                   : zyliFilterRowBorderPipeline_16s_C3R(src, step, rows, roi, k, n, anchor, border, value, div, buf);
}

template <class P>
class RowPipeline : public ::testing::Test {};
using Row8u16s = RowForm<uint8_t, int16_t, int16_t, Sum::Weights>;
using Row16s = RowForm<int16_t, int16_t, int16_t, Sum::Weights>;
using RowLow = RowForm<int16_t, int16_t, int16_t, Sum::Low>;
using Row16u = RowForm<uint16_t, uint16_t, uint16_t, Sum::Raw16u>;
using Row32f = RowForm<float, float, float, Sum::Float>;
using RowCases = ::testing::Types<ColCase<Row8u16s, 1>, ColCase<Row8u16s, 3>, ColCase<Row16s, 1>, ColCase<Row16s, 3>,
                                  ColCase<RowLow, 1>, ColCase<RowLow, 3>, ColCase<Row16u, 1>, ColCase<Row16u, 3>,
                                  ColCase<Row32f, 1>, ColCase<Row32f, 3>>;
TYPED_TEST_SUITE(RowPipeline, RowCases);

// Checks the row pipeline against a reference that fetches every sample by the border rule and
// adds by the rule of the form. Unlike the column sums, all row forms here add in plain tap order
// whatever the kernel length.
TYPED_TEST(RowPipeline, MatchesTheSumRuleOfItsFormForEveryBorderRule)
{
    using F = typename TypeParam::Form;
    constexpr int Ch = TypeParam::kCh;
    using S = typename F::Src;
    using D = typename F::Dst;
    using Tap = typename F::TapT;
    std::uniform_int_distribution<int> dt(-9, 30), dtu(0, 40);
    const S value[3] = {S(11), S(22), S(33)};
    int n = 0;
    for (int k : {1, 3, 4, 5, 7})
        for (int anchor : {0, k / 2, k - 1})
            for (int w : {1, 2, 3, 8, 40})
                for (int border : {0x01, 0x03, 0x06, 0xF0, 0x43, 0x83, 0xC6, 0x13}) {
                    // n counts skipped cases as well. Since eight codes follow each width, the odd
                    // positions in the list (0x03, 0xF0, 0x83 and 0x13) are left out for widths 8
                    // and 40 and run for widths 1 to 3.
                    if (n++ % 2 && w > 3)
                        continue;
                    // n has already been incremented, so every third case divides by 16 and the
                    // others by 3.
                    const int32_t div = std::is_same_v<S, float> ? 1 : (n % 3 ? 3 : 16);
                    // The outermost pixel a kernel can touch lies k - 1 beyond the ROI, so k + 1
                    // leaves room for the codes that read real neighbours.
                    const MarginImage<S> img(w, 3, Ch, k + 1);
                    std::vector<Tap> taps(static_cast<size_t>(k));
                    for (auto& t : taps)
                        t = std::is_same_v<Tap, float> ? Tap(float(dt(rng())) / 8.0f)
                                                       : Tap(std::is_same_v<Tap, uint16_t> ? dtu(rng()) : dt(rng()));
                    GuardedImage<D> dst(w, 3, Ch, 4);
                    D* rows[3];
                    for (int y = 0; y < 3; ++y)
                        rows[y] = &dst.at(0, y);
                    int32_t size = 0;
                    // A length that grows with the kernel, 2200 bytes for k = 5, compared with the
                    // 1536 that the 32f C3 query reports for that k at width 1. The call starts
                    // one byte in, to use an unaligned address.
                    std::vector<uint8_t> buf(static_cast<size_t>(400 * k + 200));
                    (void)size;
                    ASSERT_EQ((callRow<F, Ch>)(img.roi(), int32_t(img.step), rows, {w, 3}, taps.data(), k, anchor,
                                             border, value, div, buf.data() + 1),
                              StatusOk);
                    const bool all = (border & 0xF0) == 0xF0;
                    // Each side is decided separately: 0x83 reads memory on the right and mirrors
                    // on the left. With 0xF0 both sides come from memory, and the empty low bits
                    // are not consulted.
                    const bool left = all || (border & 0x40), right = all || (border & 0x80);
                    const int kind = border & 0xF;
                    const float q = 1.0f / float(div);
                    const int32_t m = int32_t(std::trunc(16384.0f / float(div)));
                    auto want = [&](int x, int y, int c) -> D {
                        auto px = [&](int64_t i) -> S {
                            // Memory flags come before the border kind, so a flagged side takes
                            // real neighbours even when the low bits name a constant.
                            if ((i < 0 && left) || (i >= w && right) || (i >= 0 && i < w))
                                return img.at(i, y, c);
                            if (kind == 6)
                                return value[c];
                            // Width 1 also takes this path for the mirror kind, as a single pixel
                            // has nothing to mirror and the loop below would not end.
                            if (kind == 1 || w == 1)
                                return img.at(i < 0 ? 0 : w - 1, y, c);
                            // Reflects about the edge pixel itself: with w = 3, index -1 maps to 1
                            // and index 3 also to 1. Several passes may be needed for narrow rows.
                            while (i < 0 || i >= w)
                                i = i < 0 ? -i : 2 * (w - 1) - i;
                            return img.at(i, y, c);
                        };
                        if constexpr (F::kSum == Sum::Weights) {
                            // Adds in integers and scales once at the end, where the column
                            // reference scales the taps first. The two can differ in the last bit,
                            // so the formulas aren't interchangeable.
                            int64_t s = 0;
                            for (int j = 0; j < k; ++j)
                                s += int64_t(taps[size_t(j)]) * int64_t(px(x - anchor + j));
                            return refConvert<D>(float(s) * q);
                        } else if constexpr (F::kSum == Sum::Low) {
                            // Wraps at 16 bits after every addition, which gives the same result
                            // as wrapping the full sum once.
                            uint16_t p = 0;
                            for (int j = 0; j < k; ++j)
                                p = uint16_t(p + uint16_t(int32_t(taps[size_t(j)]) * int32_t(px(x - anchor + j))));
                            const int32_t P = int16_t(p);
                            return div == 1 ? D(P) : D(std::clamp((P * m) >> 14, -32768, 32767));
                        } else {
                            // The first tap is a plain product and the others are fused one after
                            // the other. For Raw16u the sum can pass 2^24 (7 * 40 * 65535 =
                            // 18349800), from where a float no longer holds every integer, so the
                            // order matters even for whole numbers.
                            float acc = float(taps[0]) * float(px(x - anchor));
                            for (int j = 1; j < k; ++j)
                                acc = std::fma(float(taps[size_t(j)]), float(px(x - anchor + j)), acc);
                            return refConvert<D>(F::kSum == Sum::Raw16u ? acc * q : acc);
                        }
                    };
                    const std::string what = std::string(typeName<S>()) + " C" + std::to_string(Ch) + " k " +
                                             std::to_string(k) + " anchor " + std::to_string(anchor) + " w " +
                                             std::to_string(w) + " border " + std::to_string(border);
                    expectImage(dst, Ch, want, what);
                    dst.expectGuards(what);
                }
}

// Fixes buffer sizes, status codes and the order of the argument checks for the row functions.
TEST(RowPipelineChecks, SizesAndArgumentsInOrder)
{
    int32_t s = 0;
    // Gives -1 for a failed query instead of whatever s still holds.
    auto size = [&](StatusCode st) { return st == StatusOk ? s : -1; };
    EXPECT_EQ(size(zyliFilterRowBorderPipelineGetBufferSize_8u16s_C1R({1, 1}, 3, &s)), 168);
    EXPECT_EQ(size(zyliFilterRowBorderPipelineGetBufferSize_8u16s_C1R({1, 1}, 4, &s)), 234);
    EXPECT_EQ(size(zyliFilterRowBorderPipelineGetBufferSize_8u16s_C1R({1, 1}, 8, &s)), 402);
    EXPECT_EQ(size(zyliFilterRowBorderPipelineGetBufferSize_8u16s_C3R({1, 1}, 5, &s)), 444);
    EXPECT_EQ(size(zyliFilterRowBorderPipelineGetBufferSize_16s_C1R({1, 1}, 5, &s)), 352);
    EXPECT_EQ(size(zyliFilterRowBorderPipelineGetBufferSize_Low_16s_C3R({1, 1}, 5, &s)), 1136);
    EXPECT_EQ(size(zyliFilterRowBorderPipelineGetBufferSize_16u_C3R({1, 1}, 3, &s)), 480);
    EXPECT_EQ(size(zyliFilterRowBorderPipelineGetBufferSize_32f_C3R({1, 1}, 5, &s)), 1536);
    EXPECT_EQ(zyliFilterRowBorderPipelineGetBufferSize_32f_C1R({1, 0}, 5, &s), StatusBadSize);

    uint8_t src8[64] = {};
    int16_t src16[64] = {};
    int16_t out[3][64];
    int16_t* rows[3] = {out[0], out[1], out[2]};
    int16_t* rowsNull[3] = {out[0], out[1], nullptr};
    const int16_t t[3] = {1, 2, 1};
    uint8_t buf[1024];
    const int16_t v3[3] = {};
    // Border 4 and divisor 0 are passed together in four cases, and which one is reported depends
    // on both form and channel count. 0xF4 and 0xE0 are refused, while 0xF1 is accepted; that call
    // begins 8 samples into src16, so the pixel to its left exists.
    struct Case {
        const char* what;
        StatusCode got, want;
    } cases[] = {
        {"anchor = k", zyliFilterRowBorderPipeline_16s_C1R(src16, 16, rows, {8, 1}, t, 3, 3, 1, 0, 1, buf),
         StatusBadAnchor},
        {"anchor -1", zyliFilterRowBorderPipeline_16s_C1R(src16, 16, rows, {8, 1}, t, 3, -1, 1, 0, 1, buf),
         StatusBadAnchor},
        {"null last row before kernel size", zyliFilterRowBorderPipeline_16s_C1R(src16, 16, rowsNull, {8, 3}, t, 0, 0,
                                                                                 1, 0, 1, buf),
         StatusNullPointer},
        {"C3 null value", zyliFilterRowBorderPipeline_16s_C3R(src16, 48, rows, {8, 1}, t, 3, 1, 1, nullptr, 1, buf),
         StatusNullPointer},
        {"8u16s C1 border before divisor", zyliFilterRowBorderPipeline_8u16s_C1R(src8, 8, rows, {8, 1}, t, 3, 1, 4,
                                                                                 0, 0, buf),
         StatusBadBorderType},
        {"8u16s C3 divisor before border", zyliFilterRowBorderPipeline_8u16s_C3R(src8, 24, rows, {8, 1}, t, 3, 1, 4,
                                                                                 src8, 0, buf),
         StatusBadArgument},
        {"16s C1 divisor first", zyliFilterRowBorderPipeline_16s_C1R(src16, 16, rows, {8, 1}, t, 3, 1, 4, 0, 0, buf),
         StatusBadArgument},
        {"16s C3 border first", zyliFilterRowBorderPipeline_16s_C3R(src16, 48, rows, {8, 1}, t, 3, 1, 4, v3, 0, buf),
         StatusBadBorderType},
        {"16s odd step", zyliFilterRowBorderPipeline_16s_C1R(src16, 17, rows, {8, 1}, t, 3, 1, 1, 0, 1, buf),
         StatusStepNotMultiple},
        {"16s short step", zyliFilterRowBorderPipeline_16s_C1R(src16, 15, rows, {8, 1}, t, 3, 1, 1, 0, 1, buf),
         StatusBadStep},
        {"16u divisor -1", zyliFilterRowBorderPipeline_16u_C1R(reinterpret_cast<uint16_t*>(src16), 16,
                                                               reinterpret_cast<uint16_t**>(rows), {8, 1},
                                                               reinterpret_cast<const uint16_t*>(t), 3, 1, 1, 0, -1,
                                                               buf),
         StatusBadArgument},
        {"0xF4", zyliFilterRowBorderPipeline_16s_C1R(src16, 16, rows, {8, 1}, t, 3, 1, 0xF4, 0, 1, buf),
         StatusBadBorderType},
        {"0xE0", zyliFilterRowBorderPipeline_16s_C1R(src16, 16, rows, {8, 1}, t, 3, 1, 0xE0, 0, 1, buf),
         StatusBadBorderType},
        {"0xF1", zyliFilterRowBorderPipeline_16s_C1R(src16 + 8, 16, rows, {4, 1}, t, 3, 1, 0xF1, 0, 1, buf),
         StatusOk},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;

    // Low precision: divisor 3 (factor 5461) turns sums 3 and 300 into 0 and 99.
    const int16_t one[1] = {1};
    // With one tap of 1 the sums are the samples themselves: 16383 >> 14 is 0 and 1638300 >> 14 is
    // 99, so the cut factor turns exact quotients of 1 and 100 into one less.
    int16_t px[2] = {3, 300};
    // ASSERT stops the test on failure, before out is read for results the call did not write.
    ASSERT_EQ(zyliFilterRowBorderPipeline_Low_16s_C1R(px, 4, rows, {2, 1}, one, 1, 0, 1, 0, 3, buf), StatusOk);
    EXPECT_EQ(out[0][0], 0);
    EXPECT_EQ(out[0][1], 99);
}

} // namespace
