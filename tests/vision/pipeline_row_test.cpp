// Row filter pipeline with border: every form and layout against the sum
// rule of its form and the border rules written out plainly, bit for bit;
// sizes and argument checks.
#include "vision/pipeline_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace zyltest;

namespace {

// ---- Row pipeline with border ----

template <class S, class D, class Tap, Sum K>
struct RowForm {
    using Src = S;
    using Dst = D;
    using TapT = Tap;
    // Row16s and RowLow have the same three sample types, so this constant is what lets callRow,
    // rowBufferSize and the reference sum tell them apart.
    static constexpr Sum kSum = K;
};

// Picks the library function from the source type and, for int16_t, from the sum kind. The Low
// branch has to stand before the final else, or RowLow would run through the plain 16s function.
// One-channel functions take the border value itself and three-channel ones a pointer, so value
// must not be null even when the border kind makes no use of it.
template <class F, int Ch>
StatusCode callRow(const typename F::Src* src, int32_t step, typename F::Dst** rows, RoiSize roi,
                   const typename F::TapT* k, int32_t n, int32_t anchor, int32_t border,
                   const typename F::Src* value, int32_t div, uint8_t* buf)
{
    using S = typename F::Src;
    // The 32f functions have no divisor parameter, so div is dropped here. The choice on Ch is a
    // plain conditional, so both calls are compiled for either channel count.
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

// Follows the branch order of callRow, so that the size comes from the query belonging to the
// function the test then runs. A form added to one chain has to be added to the other.
template <class F, int Ch>
StatusCode rowBufferSize(RoiSize roi, int32_t n, int32_t* size)
{
    using S = typename F::Src;
    if constexpr (std::is_same_v<S, float>)
        return Ch == 1 ? zyliFilterRowBorderPipelineGetBufferSize_32f_C1R(roi, n, size)
                       : zyliFilterRowBorderPipelineGetBufferSize_32f_C3R(roi, n, size);
    else if constexpr (std::is_same_v<S, uint16_t>)
        return Ch == 1 ? zyliFilterRowBorderPipelineGetBufferSize_16u_C1R(roi, n, size)
                       : zyliFilterRowBorderPipelineGetBufferSize_16u_C3R(roi, n, size);
    else if constexpr (std::is_same_v<S, uint8_t>)
        return Ch == 1 ? zyliFilterRowBorderPipelineGetBufferSize_8u16s_C1R(roi, n, size)
                       : zyliFilterRowBorderPipelineGetBufferSize_8u16s_C3R(roi, n, size);
    else if constexpr (F::kSum == Sum::Low)
        return Ch == 1 ? zyliFilterRowBorderPipelineGetBufferSize_Low_16s_C1R(roi, n, size)
                       : zyliFilterRowBorderPipelineGetBufferSize_Low_16s_C3R(roi, n, size);
    else
        return Ch == 1 ? zyliFilterRowBorderPipelineGetBufferSize_16s_C1R(roi, n, size)
                       : zyliFilterRowBorderPipelineGetBufferSize_16s_C3R(roi, n, size);
}

template <class P>
class RowPipeline : public ::testing::Test {};
using Row8u16s = RowForm<uint8_t, int16_t, int16_t, Sum::Weights>;
using Row16s = RowForm<int16_t, int16_t, int16_t, Sum::Weights>;
using RowLow = RowForm<int16_t, int16_t, int16_t, Sum::Low>;
using Row16u = RowForm<uint16_t, uint16_t, uint16_t, Sum::Raw16u>;
using Row32f = RowForm<float, float, float, Sum::Float>;
using RowCases = ::testing::Types<FormCase<Row8u16s, 1>, FormCase<Row8u16s, 3>, FormCase<Row16s, 1>, FormCase<Row16s, 3>,
                                  FormCase<RowLow, 1>, FormCase<RowLow, 3>, FormCase<Row16u, 1>, FormCase<Row16u, 3>,
                                  FormCase<Row32f, 1>, FormCase<Row32f, 3>>;
// Instantiates the typed test ten times: five forms, each with one and three channels.
TYPED_TEST_SUITE(RowPipeline, RowCases);

// Runs combinations of kernel size, anchor, width and border code through the pipeline and
// recomputes every output sample from its definition in want. As the results must agree bit for
// bit, the reference has to round at the same places as the library, which is why each sum kind
// has its own formula.
TYPED_TEST(RowPipeline, MatchesTheSumRuleOfItsFormForEveryBorderRule)
{
    using F = typename TypeParam::Form;
    constexpr int Ch = TypeParam::kCh;
    using S = typename F::Src;
    using D = typename F::Dst;
    using Tap = typename F::TapT;
    // Unsigned taps have their own range from 0, because a negative draw cast to uint16_t would
    // wrap: -9 would become 65527.
    std::uniform_int_distribution<int> dt(-9, 30), dtu(0, 40);
    // The channels get different values, so a mixed-up channel order shows in the constant border.
    const S value[3] = {S(11), S(22), S(33)};
    int n = 0;
    // For k = 4 the anchors are 0, 2 and 3. For k = 1 all three are 0, and the cases repeat with
    // fresh random taps.
    for (int k : {1, 3, 4, 5, 7})
        for (int anchor : {0, k / 2, k - 1})
            for (int w : {1, 2, 3, 8, 40})
                for (int border : {0x01, 0x03, 0x06, 0xF0, 0x43, 0x83, 0xC6, 0x13}) {
                    // The increment comes first in the condition so that n advances in skipped
                    // cases and at small widths too. With eight border codes its parity follows
                    // the position in the list: widths 8 and 40 run 0x01, 0x06, 0x43 and 0xC6,
                    // while the other four codes run at widths 1 to 3.
                    if (n++ % 2 && w > 3)
                        continue;
                    // Sees n after the increment: the first case has n = 1 and divides by 3, the
                    // third has n = 3 and divides by 16.
                    const int32_t div = std::is_same_v<S, float> ? 1 : (n % 3 ? 3 : 16);
                    // Codes that read real pixels outside the ROI reach at most k - 1 pixels out,
                    // to the left with anchor k - 1 and to the right with anchor 0. The k + 1
                    // passed here exceeds that.
                    const MarginImage<S> img(w, 3, Ch, k + 1);
                    std::vector<Tap> taps(static_cast<size_t>(k));
                    // Float taps are multiples of 1/8, which a float holds exactly, so rounding
                    // arises in the products and sums and not in the taps.
                    for (auto& t : taps)
                        t = std::is_same_v<Tap, float> ? Tap(float(dt(rng())) / 8.0f)
                                                       : Tap(std::is_same_v<Tap, uint16_t> ? dtu(rng()) : dt(rng()));
                    GuardedImage<D> dst(w, 3, Ch, 4);
                    D* rows[3];
                    for (int y = 0; y < 3; ++y)
                        rows[y] = &dst.at(0, y);
                    // Exactly the bytes the form's query reports, one past a
                    // 64-byte boundary, inside guard bytes.
                    int32_t size = 0;
                    // The parentheses around the template name keep its comma from splitting the
                    // macro arguments. A failed query ends the test, as buf takes its length from
                    // size.
                    ASSERT_EQ((rowBufferSize<F, Ch>)({w, 3}, k, &size), StatusOk);
                    Guarded<uint8_t> buf(size_t(size), 1);
                    ASSERT_EQ((callRow<F, Ch>)(img.roi(), int32_t(img.step), rows, {w, 3}, taps.data(), k, anchor,
                                             border, value, div, buf.p),
                              StatusOk);
                    const bool all = (border & 0xF0) == 0xF0;
                    // Bit 0x40 means that pixels left of the ROI are read from memory, 0x80 the
                    // same on the right. So 0x43 reads memory on the left and mirrors on the
                    // right, and 0xC6 reads memory on both sides and leaves the constant unused.
                    const bool left = all || (border & 0x40), right = all || (border & 0x80);
                    // The low four bits pick the rule for sides not read from memory. 0x13 is
                    // expected to act like 0x03, since bit 0x10 alone sets neither side.
                    const int kind = border & 0xF;
                    const float q = 1.0f / float(div);
                    // The divisor as a factor in units of 1/16384, cut toward zero: 16 gives 1024
                    // exactly, 3 gives 5461 and loses a third.
                    const int32_t m = int32_t(std::trunc(16384.0f / float(div)));
                    auto want = [&](int x, int y, int c) -> D {
                        auto px = [&](int64_t i) -> S {
                            if ((i < 0 && left) || (i >= w && right) || (i >= 0 && i < w))
                                return img.at(i, y, c);
                            if (kind == 6)
                                return value[c];
                            // A width of 1 has to be caught before the mirror loop: with w = 1,
                            // index -1 would go to 1 and back to -1 without end.
                            if (kind == 1 || w == 1)
                                return img.at(i < 0 ? 0 : w - 1, y, c);
                            // Mirrors without repeating the edge pixel, as often as needed when
                            // the kernel is wider than the row. With w = 2, index -5 goes to 5,
                            // -3, 3, -1 and ends at 1.
                            while (i < 0 || i >= w)
                                i = i < 0 ? -i : 2 * (w - 1) - i;
                            return img.at(i, y, c);
                        };
                        if constexpr (F::kSum == Sum::Weights) {
                            // The integer sum is exact, and with at most 7 taps of at most 30 it
                            // stays below 2^24 (7 * 30 * 32768 = 6881280), so float(s) is exact
                            // too and rounding starts at the product with q.
                            int64_t s = 0;
                            for (int j = 0; j < k; ++j)
                                s += int64_t(taps[size_t(j)]) * int64_t(px(x - anchor + j));
                            return refConvert<D>(float(s) * q);
                        } else if constexpr (F::kSum == Sum::Low) {
                            // The sum is kept modulo 65536, in an unsigned type so that wrapping
                            // is well defined.
                            uint16_t p = 0;
                            for (int j = 0; j < k; ++j)
                                p = uint16_t(p + uint16_t(int32_t(taps[size_t(j)]) * int32_t(px(x - anchor + j))));
                            // Reads the wrapped sum as signed: a true sum of 40000 becomes -25536.
                            const int32_t P = int16_t(p);
                            // The shift rounds down, not toward zero: P = -1 with divisor 3 gives
                            // -5461 >> 14 = -1.
                            return div == 1 ? D(P) : D(std::clamp((P * m) >> 14, -32768, 32767));
                        } else {
                            // The first product is rounded by itself and each later one is fused
                            // into the sum in tap order. Another order could change the last bit.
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
                    EXPECT_TRUE(buf.guardsIntact()) << what << ": outside the work buffer";
                }
}

// The size queries are pinned to exact byte counts. The table then passes bad arguments, some
// calls with two at once, to fix which check answers first.
TEST(RowPipelineChecks, SizesAndArgumentsInOrder)
{
    int32_t s = 0;
    // Turns a failed query into -1, so that a value left in s by the query before it can't pass
    // for the result.
    auto size = [&](StatusCode st) { return st == StatusOk ? s : -1; };
    EXPECT_EQ(size(zyliFilterRowBorderPipelineGetBufferSize_8u16s_C1R({1, 1}, 3, &s)), 168);
    EXPECT_EQ(size(zyliFilterRowBorderPipelineGetBufferSize_8u16s_C1R({1, 1}, 4, &s)), 234);
    EXPECT_EQ(size(zyliFilterRowBorderPipelineGetBufferSize_8u16s_C1R({1, 1}, 8, &s)), 402);
    EXPECT_EQ(size(zyliFilterRowBorderPipelineGetBufferSize_8u16s_C3R({1, 1}, 5, &s)), 444);
    EXPECT_EQ(size(zyliFilterRowBorderPipelineGetBufferSize_16s_C1R({1, 1}, 5, &s)), 352);
    EXPECT_EQ(size(zyliFilterRowBorderPipelineGetBufferSize_16s_C3R({7, 2}, 5, &s)), 40 * 5 + 96);
    EXPECT_EQ(size(zyliFilterRowBorderPipelineGetBufferSize_16u_C1R({7, 2}, 5, &s)), 64 * 5 + 96);
    EXPECT_EQ(size(zyliFilterRowBorderPipelineGetBufferSize_Low_16s_C1R({300, 1}, 3, &s)), 168);
    EXPECT_EQ(size(zyliFilterRowBorderPipelineGetBufferSize_Low_16s_C3R({1, 1}, 5, &s)), 1136);
    EXPECT_EQ(size(zyliFilterRowBorderPipelineGetBufferSize_16u_C3R({1, 1}, 3, &s)), 480);
    EXPECT_EQ(size(zyliFilterRowBorderPipelineGetBufferSize_32f_C3R({1, 1}, 5, &s)), 1536);
    EXPECT_EQ(zyliFilterRowBorderPipelineGetBufferSize_32f_C1R({1, 0}, 5, &s), StatusBadSize);

    uint8_t src8[64] = {};
    int16_t src16[64] = {};
    int16_t out[3][64];
    int16_t* rows[3] = {out[0], out[1], out[2]};
    // The null sits in the third row, so it is found only when all three pointers of a ROI of
    // height 3 are checked.
    int16_t* rowsNull[3] = {out[0], out[1], nullptr};
    const int16_t t[3] = {1, 2, 1};
    uint8_t buf[1024];
    const int16_t v3[3] = {};
    // The calls run while the array is initialised. With border 4 and divisor 0 together, 8u16s C1
    // and 16s C3 report the border, but 8u16s C3 and 16s C1 the divisor, so the order of checks
    // can't be made uniform without changing these results. A row of 8 samples needs 16 bytes: 17
    // is long enough but odd, while 15 is odd too and is reported as too short. The 0xF1 case
    // starts at src16 + 8 to have readable samples on its left.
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
    // The single tap of 1 makes each sum equal to its sample: 3 * 5461 = 16383 is just under 16384
    // and shifts to 0, and 300 * 5461 = 1638300 shifts to 99.
    int16_t px[2] = {3, 300};
    ASSERT_EQ(zyliFilterRowBorderPipeline_Low_16s_C1R(px, 4, rows, {2, 1}, one, 1, 0, 1, 0, 3, buf), StatusOk);
    EXPECT_EQ(out[0][0], 0);
    EXPECT_EQ(out[0][1], 99);
}

} // namespace
