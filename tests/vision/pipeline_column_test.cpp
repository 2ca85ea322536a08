// Column filter pipeline over a caller's row array: every form and layout
// against the sum rule of its form written out plainly, bit for bit; sizes
// and argument checks.
#include "vision/pipeline_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace zyltest;

namespace {

// ---- Column pipeline ----

template <class S, class D, class Tap, Sum K>
struct ColForm {
    using Src = S;
    using Dst = D;
    using TapT = Tap;
    // Selects the entry point in callColumn and the arithmetic in columnRef, so one tag keeps the
    // call and its reference in step.
    static constexpr Sum kSum = K;
};

// Low and the plain 16s form share the same source and destination types, so the kSum test has to
// come before the tests on D; after them, Low would end up in the plain 16s call. The float form
// takes no divisor, and div is dropped there. Any Ch other than 1 goes to the three-channel call.
template <class F, int Ch>
StatusCode callColumn(const typename F::Src** rows, typename F::Dst* d, int32_t step, RoiSize roi,
                      const typename F::TapT* k, int32_t n, int32_t div, uint8_t* buf)
{
    using S = typename F::Src;
    using D = typename F::Dst;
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

// The branches must mirror those of callColumn, or a form would run with a work buffer sized for
// another one.
template <class F, int Ch>
StatusCode columnBufferSize(RoiSize roi, int32_t n, int32_t* size)
{
    using S = typename F::Src;
    using D = typename F::Dst;
    if constexpr (std::is_same_v<S, float>)
        return Ch == 1 ? zyliFilterColumnPipelineGetBufferSize_32f_C1R(roi, n, size)
                       : zyliFilterColumnPipelineGetBufferSize_32f_C3R(roi, n, size);
    else if constexpr (std::is_same_v<S, uint16_t>)
        return Ch == 1 ? zyliFilterColumnPipelineGetBufferSize_16u_C1R(roi, n, size)
                       : zyliFilterColumnPipelineGetBufferSize_16u_C3R(roi, n, size);
    else if constexpr (F::kSum == Sum::Low)
        return Ch == 1 ? zyliFilterColumnPipelineGetBufferSize_Low_16s_C1R(roi, n, size)
                       : zyliFilterColumnPipelineGetBufferSize_Low_16s_C3R(roi, n, size);
    else if constexpr (std::is_same_v<D, int8_t>)
        return Ch == 1 ? zyliFilterColumnPipelineGetBufferSize_16s8s_C1R(roi, n, size)
                       : zyliFilterColumnPipelineGetBufferSize_16s8s_C3R(roi, n, size);
    else if constexpr (std::is_same_v<D, uint8_t>)
        return Ch == 1 ? zyliFilterColumnPipelineGetBufferSize_16s8u_C1R(roi, n, size)
                       : zyliFilterColumnPipelineGetBufferSize_16s8u_C3R(roi, n, size);
    else
        return Ch == 1 ? zyliFilterColumnPipelineGetBufferSize_16s_C1R(roi, n, size)
                       : zyliFilterColumnPipelineGetBufferSize_16s_C3R(roi, n, size);
}

// The form's sum of the k samples s[i] with taps t[i].
template <class F>
typename F::Dst columnRef(const std::vector<float>& s, const std::vector<typename F::TapT>& t, int32_t div)
{
    using D = typename F::Dst;
    const int k = int(t.size());
    // This form keeps just the low 16 bits of the sum: products and additions wrap modulo 65536,
    // and the result is then read as signed. A sum of 40000 becomes -25536, and one of 70000
    // becomes 4464.
    if constexpr (F::kSum == Sum::Low) {
        uint16_t p = 0;
        for (int i = 0; i < k; ++i)
            p = uint16_t(p + uint16_t(int32_t(t[size_t(i)]) * int32_t(s[size_t(i)])));
        // Division is a multiplication by a truncated 14-bit fraction. For div 3 the factor is
        // 5461, so 300 gives 1638300 >> 14 = 99, not 100. The shift rounds down for negative
        // values: with div -2 a sum of 3 gives -24576 >> 14 = -2. The product stays below 2^30, so
        // it fits in 32 bits.
        const int32_t P = int16_t(p), m = int32_t(std::trunc(16384.0f / float(div)));
        return div == 1 ? D(P) : D(std::clamp((P * m) >> 14, -32768, 32767));
    } else {
        std::vector<float> w(static_cast<size_t>(k));
        // The reciprocal is rounded to float once and then multiplied in. Dividing by div directly
        // could differ in the last bit, and the comparison is exact.
        const float q = 1.0f / float(div);
        // With Weights the divisor goes into each tap before the sum, so each weight is rounded on
        // its own. The other forms sum the raw taps.
        for (int i = 0; i < k; ++i)
            w[size_t(i)] = F::kSum == Sum::Weights ? float(t[size_t(i)]) * q : float(t[size_t(i)]);
        // Float addition is not associative, so the order of the steps is part of the expected
        // result. The flags pick the order by destination type and tap count; changing one changes
        // last bits.
        const bool floatOrders = std::is_same_v<D, float>;
        const bool swapped = (floatOrders || sizeof(D) == 1) && k == 3;
        const bool twoChain = (floatOrders || std::is_same_v<D, int8_t>) && k == 5;
        float acc;
        if (twoChain) {
            // Five taps to float or int8_t run as two chains, taps 0, 1, 4 and taps 2, 3, added at
            // the end. In each chain one product is rounded by itself and the rest are fused.
            float a = std::fma(w[0], s[0], w[1] * s[1]);
            a = std::fma(w[4], s[4], a);
            const float b = std::fma(w[2], s[2], w[3] * s[3]);
            acc = b + a;
        } else {
            int i = 1;
            if (swapped) {
                // Here the product of tap 1 is the one rounded separately and tap 0 is fused onto
                // it; the plain chain below does the reverse. Taps 0 and 1 are then used up, so
                // the loop goes on from 2.
                acc = std::fma(w[0], s[0], w[1] * s[1]);
                i = 2;
            } else {
                acc = w[0] * s[0];
            }
            // With a single tap the loop does not run, and the result is the plain product.
            for (; i < k; ++i)
                acc = std::fma(w[size_t(i)], s[size_t(i)], acc);
        }
        // Only this form divides after the sum, with a single rounding of the total in place of
        // one for each weight.
        if (F::kSum == Sum::Raw16u)
            acc *= q;
        return refConvert<D>(acc);
    }
}

template <class P>
class ColumnPipeline : public ::testing::Test {};
using Col16s8s = ColForm<int16_t, int8_t, int16_t, Sum::Weights>;
using Col16s8u = ColForm<int16_t, uint8_t, int16_t, Sum::Weights>;
using Col16s = ColForm<int16_t, int16_t, int16_t, Sum::Weights>;
using ColLow = ColForm<int16_t, int16_t, int16_t, Sum::Low>;
using Col16u = ColForm<uint16_t, uint16_t, uint16_t, Sum::Raw16u>;
using Col32f = ColForm<float, float, float, Sum::Float>;
using FormCases = ::testing::Types<FormCase<Col16s8s, 1>, FormCase<Col16s8s, 3>, FormCase<Col16s8u, 1>,
                                  FormCase<Col16s8u, 3>, FormCase<Col16s, 1>, FormCase<Col16s, 3>, FormCase<ColLow, 1>,
                                  FormCase<ColLow, 3>, FormCase<Col16u, 1>, FormCase<Col16u, 3>, FormCase<Col32f, 1>,
                                  FormCase<Col32f, 3>>;
// Runs the test body once for each form and channel count; a new ColForm alias is tested only when
// it is added to FormCases.
TYPED_TEST_SUITE(ColumnPipeline, FormCases);

TYPED_TEST(ColumnPipeline, MatchesTheSumRuleOfItsForm)
{
    using F = typename TypeParam::Form;
    constexpr int Ch = TypeParam::kCh;
    using S = typename F::Src;
    using D = typename F::Dst;
    using Tap = typename F::TapT;
    constexpr bool hasDiv = !std::is_same_v<S, float>;
    // Samples and taps are large enough to leave the narrow types: 30 * 3000 = 90000 is past 16
    // bits, which makes the Low form wrap to 24464. Unsigned taps draw from a range of their own
    // without negative values.
    std::uniform_int_distribution<int> ds(std::is_same_v<S, int16_t> ? -3000 : 0, 3000), dt(-9, 30), dtu(0, 40);
    // Lengths 3 and 5 reach the special orders in columnRef, 1 has no addition at all, and 70
    // makes a long chain.
    for (int k : {1, 2, 3, 4, 5, 7, 70})
        for (RoiSize roi : {RoiSize{1, 1}, RoiSize{5, 3}, RoiSize{19, 4}, RoiSize{70, 2}})
            for (int32_t div : {1, 3, -2, 40, 16}) {
                // The float form has no divisor argument, so it runs once, with 1, which also
                // leaves the reference unscaled.
                if (!hasDiv && div != 1)
                    continue;
                if (std::is_same_v<S, uint16_t> && div < 1)
                    continue;
                // Output row y reads rows y to y + k - 1, so a height of 4 with 3 taps needs 6
                // rows.
                const int n = roi.width * Ch, count = roi.height + k - 1;
                // Rows of their own, one of them twice.
                std::vector<std::vector<S>> store(static_cast<size_t>(count), std::vector<S>(static_cast<size_t>(n)));
                for (auto& r : store)
                    for (auto& v : r)
                        v = randomValue<S>(ds);
                // One extra entry stays null, so using a row after the last needed one would fail
                // at once.
                std::vector<const S*> rows(size_t(count) + 1, nullptr);
                for (int i = 0; i < count; ++i)
                    rows[size_t(i)] = store[size_t(i)].data();
                // Row pointers need be neither distinct nor evenly spaced. The reference reads
                // through rows and not through store, so it sees the repeated row as well.
                if (count > 2)
                    rows[2] = rows[0];
                std::vector<Tap> taps(static_cast<size_t>(k));
                // Float taps are multiples of 1/8, from -1.125 to 3.75, and so are exact in
                // binary.
                for (auto& t : taps)
                    t = std::is_same_v<Tap, float> ? Tap(float(dt(rng())) / 8.0f)
                                                   : Tap(std::is_same_v<Tap, uint16_t> ? dtu(rng()) : dt(rng()));
                // Exactly the bytes the form's query reports, one past a 64-byte
                // boundary, inside guard bytes.
                int32_t size = 0;
                // The extra parentheses keep the comma of the template arguments from splitting
                // the macro's arguments.
                ASSERT_EQ((columnBufferSize<F, Ch>)(roi, k, &size), StatusOk);
                Guarded<uint8_t> buf(size_t(size), 1);
                GuardedImage<D> dst(roi.width, roi.height, Ch, 4);
                ASSERT_EQ((callColumn<F, Ch>)(rows.data(), dst.ptr(), dst.step(), roi, taps.data(), k, div, buf.p),
                          StatusOk);
                const std::string what = std::string(typeName<S>()) + "->" + typeName<D>() + " C" +
                                         std::to_string(Ch) + " k " + std::to_string(k) + " " + sizeName(roi) +
                                         " div " + std::to_string(div);
                expectImage(dst, Ch,
                            [&](int x, int y, int c) {
                                // Gathers one vertical run of samples for channel c. Tap i goes
                                // with row y + i, so the taps are not reversed. 16-bit samples fit
                                // a float exactly.
                                std::vector<float> s(static_cast<size_t>(k));
                                for (int i = 0; i < k; ++i)
                                    s[size_t(i)] = float(rows[size_t(y + i)][x * Ch + c]);
                                return columnRef<F>(s, taps, div);
                            },
                            what);
                dst.expectGuards(what);
                EXPECT_TRUE(buf.guardsIntact()) << what << ": outside the work buffer";
            }
}

TEST(ColumnPipelineChecks, SizesAndArgumentsInOrder)
{
    int32_t s = 0;
    struct Size {
        StatusCode st;
        int32_t want;
    };
    // The query in the argument has finished writing s before the body reads it. A failed query
    // gives -1, so a size left over from an earlier call cannot match by chance.
    auto q = [&](StatusCode st) { return Size{st, st == StatusOk ? s : -1}; };
    EXPECT_EQ(q(zyliFilterColumnPipelineGetBufferSize_16s8s_C1R({1, 1}, 9, &s)).want, 112);
    EXPECT_EQ(q(zyliFilterColumnPipelineGetBufferSize_16s8s_C3R({1, 1}, 9, &s)).want, 208);
    // These sizes follow 12 bytes for each pixel plus 64, with the width rounded up to a multiple
    // of 4: 100 gives 1264, while 101 counts as 104 and gives 1312. The 16s8u line gives the same
    // with 9 rows and 5 taps, so neither height nor tap count enters. Three channels take 36 bytes
    // in place of 12.
    EXPECT_EQ(q(zyliFilterColumnPipelineGetBufferSize_16s_C1R({100, 1}, 3, &s)).want, 1264);
    EXPECT_EQ(q(zyliFilterColumnPipelineGetBufferSize_16s_C1R({101, 1}, 3, &s)).want, 1312);
    EXPECT_EQ(q(zyliFilterColumnPipelineGetBufferSize_16s8u_C1R({101, 9}, 5, &s)).want, 1312);
    EXPECT_EQ(q(zyliFilterColumnPipelineGetBufferSize_16s_C3R({101, 1}, 3, &s)).want, 36 * 104 + 64);
    EXPECT_EQ(q(zyliFilterColumnPipelineGetBufferSize_16s8u_C3R({5, 2}, 7, &s)).want, 36 * 8 + 64);
    EXPECT_EQ(q(zyliFilterColumnPipelineGetBufferSize_16u_C1R({5, 1}, 3, &s)).want, 224);
    EXPECT_EQ(q(zyliFilterColumnPipelineGetBufferSize_16u_C3R({5, 1}, 3, &s)).want, 288);
    EXPECT_EQ(q(zyliFilterColumnPipelineGetBufferSize_32f_C3R({5, 1}, 7, &s)).want, 256);
    // In the Low form a width of 9 counts as 16: 12 * 16 + 64 = 256, and 36 * 16 + 64 = 640 for
    // three channels.
    EXPECT_EQ(q(zyliFilterColumnPipelineGetBufferSize_Low_16s_C1R({9, 1}, 3, &s)).want, 256);
    EXPECT_EQ(q(zyliFilterColumnPipelineGetBufferSize_Low_16s_C3R({9, 1}, 3, &s)).want, 640);
    EXPECT_EQ(zyliFilterColumnPipelineGetBufferSize_16u_C1R({5, 0}, 3, &s), StatusBadSize);
    EXPECT_EQ(zyliFilterColumnPipelineGetBufferSize_32f_C1R({5, 1}, 3, nullptr), StatusNullPointer);

    std::vector<int16_t> row(64, 1);
    // Five usable rows, then null. Height 3 with 4 taps needs 6 rows and meets the null; with 3
    // taps it needs 5 and succeeds.
    const int16_t* r[8] = {row.data(), row.data(), row.data(), row.data(), row.data(), nullptr, nullptr, nullptr};
    // The null at index 2 shows that rows are checked before the tap count. Height 4 with 0 taps
    // still looks at 4 + 0 - 1 = 3 rows and reports the null, whereas 3 - 5 - 1 is negative, so no
    // row is looked at and the bad size is reported.
    const int16_t* late[8] = {row.data(), row.data(), nullptr};
    int16_t d[64];
    uint8_t d8[64];
    const int16_t t[5] = {1, 2, 1, 0, 0};
    uint8_t buf[512];
    const float* rf[4] = {};
    float df[16];
    const float tf[3] = {};
    // The calls run while the table is being built. Steps are in bytes, so a 16s row of 4 pixels
    // needs 8: a step of 9 is long enough but odd, and 7 is both short and odd and must report the
    // short step first.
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
    // The calls have already been made, so this loop only compares the stored statuses and names
    // the case that failed.
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

} // namespace
