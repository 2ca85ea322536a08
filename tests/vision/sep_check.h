// Helpers of the separable filter tests: the forms behind one calling
// shape, spec objects, the two-pass reference of the filter's rule, and the
// check of one form that the typed tests run.
#pragma once

#include "vision/sep_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace zyltest {

// Declared without a body, so a combination of types and channels that has no specialisation below
// fails to compile.
template <class Ts, class Td, int Ch>
struct Sep;

// N and CH are pasted into the library names: 16s with 3 gives zyliFilterSeparable_16s_C3R for f32
// and the same with _L for f64. TS and TD are passed separately from N because 8u16s has different
// source and destination types.
#define ZYL_SEP_FORM(TS, TD, N, CH)                                                                                    \
    template <>                                                                                                        \
    struct Sep<TS, TD, CH> {                                                                                           \
        static constexpr auto f32 = zyliFilterSeparable_##N##_C##CH##R;                                               \
        static constexpr auto f64 = zyliFilterSeparable_##N##_C##CH##R_L;                                             \
        static constexpr const char* name = #N " C" #CH;                                                               \
    };
// Each type pair exists with 1, 3 and 4 channels, so the five lines below create fifteen
// specialisations.
#define ZYL_SEP_FORMS(TS, TD, N) ZYL_SEP_FORM(TS, TD, N, 1) ZYL_SEP_FORM(TS, TD, N, 3) ZYL_SEP_FORM(TS, TD, N, 4)
ZYL_SEP_FORMS(int16_t, int16_t, 16s)
ZYL_SEP_FORMS(uint16_t, uint16_t, 16u)
ZYL_SEP_FORMS(float, float, 32f)
ZYL_SEP_FORMS(uint8_t, int16_t, 8u16s)
ZYL_SEP_FORMS(uint8_t, uint8_t, 8u)
#undef ZYL_SEP_FORMS
#undef ZYL_SEP_FORM

template <class Ts>
constexpr bool kIntTaps = !std::is_same_v<Ts, float> && !std::is_same_v<Ts, uint16_t>;
// Maps a source type to the library's type constant. Whatever matches no branch becomes
// DataType32f, so a new source type needs a branch of its own.
template <class Ts>
constexpr int32_t kType = std::is_same_v<Ts, uint8_t> ? DataType8u
                          : std::is_same_v<Ts, uint16_t> ? DataType16u
                          : std::is_same_v<Ts, int16_t> ? DataType16s
                                                        : DataType32f;

// A spec object at an odd address of its own storage, built by the 32-bit
// or (large) the 64-bit name of Init.
struct SepSpec {
    std::vector<uint8_t> mem;
    // Points into mem, so the filter may use it only while this object lives, and a copied SepSpec
    // would still point at the storage of the first.
    FilterSeparableSpec* p = nullptr;
    // The tap type chooses between the 16s and the 32f Init. Only the integer one takes a divisor,
    // so with float taps the argument has no effect. gtest's fatal assertions cannot be used in a
    // constructor, so a failed call is recorded and construction goes on.
    template <class Tap>
    SepSpec(const std::vector<Tap>& row, const std::vector<Tap>& col, int32_t divisor, int32_t type, int ch,
            bool large = false)
    {
        // The row taps give the kernel width and the column taps its height.
        const RoiSize k{int(row.size()), int(col.size())};
        constexpr bool isInt = std::is_same_v<Tap, int16_t>;
        int32_t size = 0;
        EXPECT_EQ(zyliFilterSeparableGetSpecSize(k, isInt ? DataType16s : DataType32f, ch, &size), StatusOk);
        mem.resize(size_t(size) + 3);
        p = reinterpret_cast<FilterSeparableSpec*>(mem.data() + 3);
        if constexpr (isInt)
            EXPECT_EQ((large ? zyliFilterSeparableInit_16s_L : zyliFilterSeparableInit_16s)(row.data(), col.data(), k,
                                                                                           divisor, 77, type, ch, p),
                      StatusOk);
        else
            EXPECT_EQ((large ? zyliFilterSeparableInit_32f_L : zyliFilterSeparableInit_32f)(row.data(), col.data(), k,
                                                                                           type, ch, p),
                      StatusOk);
    }
};

// Filters each needed row horizontally into floats, then combines ky of those rows per output row.
// The order and kind of each float operation matter, since a product that is rounded before the
// addition can differ in the last bit from a fused one.
template <class Ts, class Td, int Ch, class Tap>
std::vector<Td> reference(const MarginImage<Ts>& img, int border, const Ts* value, const std::vector<Tap>& row,
                          const std::vector<Tap>& col, int32_t divisor)
{
    const int W = img.w, H = img.h, kx = int(row.size()), ky = int(col.size());
    // For an even length the anchor lies left of or above the middle: 4 taps give 1, so the window
    // covers one pixel before and two after.
    const int a = (kx - 1) / 2, A = (ky - 1) / 2;
    // The low four bits name the border kind. The high bits say, side by side, that pixels beyond
    // the edge are to be read from memory: 0x10 top, 0x20 bottom, 0x40 left, 0x80 right.
    const int kind = border & 0xF;
    const bool all = (border & 0xF0) == 0xF0;
    const bool top = border & 0x10, bot = border & 0x20;
    const bool left = all || (border & 0x40), right = all || (border & 0x80);
    constexpr bool isInt = kIntTaps<Ts>;
    const float rcp = 1.0f / float(divisor);
    float S = 0.0f;
    for (Tap t : row)
        S += float(t);
    std::vector<std::vector<float>> rows;
    // Makes H + ky - 1 rows starting A above the image, so rows[y] to rows[y + ky - 1] are those
    // that output row y needs. For ky = 4 that is one row above and two below.
    for (int r = -A; r < H + ky - 1 - A; ++r) {
        std::vector<float> f(size_t(W) * Ch);
        int64_t j = r;
        const bool inside = (r >= 0 && r < H) || (r < 0 && top) || (r >= H && bot);
        // A row wholly outside under kind 6 is constant, so its filtered value is the tap sum
        // times the value, without a pass over the pixels. One channel divides by the divisor,
        // while several multiply by its reciprocal, which may round differently.
        if (!inside && kind == 6) {
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < Ch; ++c) {
                    const float v = float(value[c]);
                    f[size_t(x * Ch + c)] = !isInt ? S * v : Ch == 1 ? (S * v) / float(divisor) : (S * v) * rcp;
                }
            rows.push_back(f);
            continue;
        }
        if (!inside) {
            // A height of 1 must take this branch: the mirror loop would swing between 1 and -1
            // without end. Mirroring does not repeat the edge row, and it loops because a tall
            // kernel can overshoot a low image several times: with H = 2, row -4 goes to 4, -2, 2
            // and then 0.
            if (kind == 1 || H == 1)
                j = r < 0 ? 0 : H - 1;
            else
                while (j < 0 || j >= H)
                    j = j < 0 ? -j : 2 * H - 2 - j;
        }
        // Fetches one source pixel of row j. When refEdge returns false the constant for the
        // channel is used; otherwise q is the column to read, which may lie in the margin around
        // the image.
        auto px = [&](int64_t i, int c) -> Ts {
            int64_t q;
            if (!refEdge(i, W, kind, left, right, &q))
                return value[c];
            return img.at(q, j, c);
        };
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < Ch; ++c) {
                float acc = 0.0f;
                for (int k = 0; k < kx; ++k) {
                    const Ts p = px(x - a + k, c);
                    if constexpr (isInt) {
                        // Integer taps multiply exactly in 32 bits and are rounded when converted
                        // and summed. The float branch fuses each product after the first into the
                        // sum instead.
                        const float term = float(int32_t(row[size_t(k)]) * int32_t(p));
                        acc = k == 0 ? term : acc + term;
                    } else {
                        acc = k == 0 ? row[0] * float(p) : std::fma(float(row[size_t(k)]), float(p), acc);
                    }
                }
                // Here the divisor scales the row pass, and the column taps are scaled by it again
                // below. A divisor of 40 thus divides the whole result by 1600.
                f[size_t(x * Ch + c)] = isInt ? acc * rcp : acc;
            }
        rows.push_back(f);
    }
    std::vector<Td> out(size_t(W) * H * Ch);
    for (int y = 0; y < H; ++y)
        for (size_t e = 0; e < size_t(W) * Ch; ++e) {
            auto t = [&](int k) { return isInt ? float(col[size_t(k)]) * rcp : float(col[size_t(k)]); };
            auto R = [&](int k) { return rows[size_t(y + k)][e]; };
            float acc;
            int k = 1;
            // Float output with 3 or 5 column taps starts differently: the product of tap 1 is
            // rounded and tap 0 is fused onto it. In the other cases tap 0 is the rounded product.
            // Both then go on with fused steps from k.
            if (std::is_same_v<Td, float> && (ky == 3 || ky == 5)) {
                acc = std::fma(t(0), R(0), t(1) * R(1));
                k = 2;
            } else {
                acc = t(0) * R(0);
            }
            for (; k < ky; ++k)
                acc = std::fma(t(k), R(k), acc);
            out[size_t(y) * W * Ch + e] = refConvert<Td>(acc);
        }
    return out;
}

// One form and layout over kernel sizes, region sizes and border words
// against the reference (the 64-bit forms of Init and filter), and its 32-bit
// forms once.
template <class Ts, class Td, int Ch>
void checkSepForm()
{
    using F = Sep<Ts, Td, Ch>;
    using Tap = std::conditional_t<kIntTaps<Ts>, int16_t, float>;
    // The 3 and 5 tap columns reach the special start in the reference, and the even lengths the
    // off-centre anchor. 13 x 6 is larger than most of the regions, so one window can cross both
    // edges.
    const RoiSize kernels[] = {{3, 3}, {5, 5}, {1, 1}, {2, 4}, {7, 2}, {13, 6}, {4, 9}};
    const RoiSize sizes[] = {{1, 1}, {2, 1}, {1, 4}, {3, 3}, {5, 2}, {20, 7}, {67, 5}};
    // 0x01, 0x03 and 0x06 apply one kind to all sides and 0xF0 reads all sides from memory. The
    // rest mix the two, as 0x13 does with memory above and kind 3 elsewhere.
    const int borders[] = {0x01, 0x03, 0x06, 0xF0, 0x13, 0x26, 0x43, 0x83, 0xC1, 0x36};
    std::uniform_int_distribution<int> dt(-16, 40);
    Ts value[4];
    for (int c = 0; c < 4; ++c)
        value[c] = Ts(std::is_same_v<Ts, int16_t> ? -300 * (c + 1) : 20 * c + 9);
    int n = 0;
    for (RoiSize k : kernels) {
        // Integer taps, or float taps in 64ths (so that a constant row's tap
        // sum is exact in any order), with a divisor where the form has one.
        std::vector<Tap> row(size_t(k.width)), col(size_t(k.height));
        for (auto& t : row)
            t = kIntTaps<Ts> ? Tap(dt(rng())) : Tap(float(dt(rng())) / 64.0f);
        for (auto& t : col)
            t = kIntTaps<Ts> ? Tap(dt(rng())) : Tap(float(dt(rng())) / 64.0f);
        const int32_t divisor = kIntTaps<Ts> ? (n % 2 ? 3 : 40) : 1;
        // The spec is built for the source type alone, so the 8u and 8u16s forms use the same kind
        // of spec. The last argument selects the 64-bit Init.
        const SepSpec spec(row, col, divisor, kType<Ts> == DataType16s || !kIntTaps<Ts> ? kType<Ts> : DataType8u, Ch,
                           true);
        for (RoiSize s : sizes)
            for (int border : borders) {
                if (n++ % 2 && s.width > 10)
                    continue; // half of the words on the wide sizes
                // The margin exceeds the kernel's reach, so the sides read from memory find pixels
                // there: 14 on each side for the 13-tap row.
                const MarginImage<Ts> img(s.width, s.height, Ch, std::max(k.width, k.height) + 1);
                const RoiSizeL roi{s.width, s.height};
                int64_t bytes = 0;
                ASSERT_EQ(zyliFilterSeparableGetBufferSize_L(&roi, k, kType<Ts>,
                                                             kIntTaps<Ts> ? DataType16s : DataType32f, Ch, &bytes),
                          StatusOk);
                // One extra byte lets the buffer start at an offset of 1 and still hold exactly
                // the reported size.
                std::vector<uint8_t> buf(static_cast<size_t>(bytes) + 1);
                GuardedImage<Td> dst(s.width, s.height, Ch, 4);
                StatusCode st;
                // With one channel the border value is passed as a number, with several as a
                // pointer to one per channel. The signatures differ, so the choice has to be made
                // at compile time.
                if constexpr (Ch == 1)
                    st = F::f64(img.roi(), img.step, dst.ptr(), dst.step(), &roi, border, value[0], spec.p,
                                buf.data() + 1);
                else
                    st = F::f64(img.roi(), img.step, dst.ptr(), dst.step(), &roi, border, value, spec.p,
                                buf.data() + 1);
                ASSERT_EQ(st, StatusOk);
                const auto want = reference<Ts, Td, Ch>(img, border, value, row, col, divisor);
                const std::string what = std::string(F::name) + " kernel " + sizeName(k) + " roi " + sizeName(s) +
                                         " border " + std::to_string(border);
                expectImage(dst, Ch, [&](int x, int y, int c) { return want[size_t((y * s.width + x) * Ch + c)]; },
                            what);
                dst.expectGuards(what);
            }
    }
    // The 32-bit form is the same body.
    const std::vector<Tap> row = {Tap(1), Tap(2), Tap(1)}, col = {Tap(1), Tap(2), Tap(1)};
    // Leaving out the last argument selects the 32-bit Init, so this part goes through the 32-bit
    // names from the spec to the filter. One kernel, one region and border kind 3 are used.
    const SepSpec spec(row, col, 1, kType<Ts> == DataType16s || !kIntTaps<Ts> ? kType<Ts> : DataType8u, Ch);
    const MarginImage<Ts> img(30, 4, Ch, 2);
    int32_t bytes = 0;
    ASSERT_EQ(zyliFilterSeparableGetBufferSize({30, 4}, {3, 3}, kType<Ts>, kIntTaps<Ts> ? DataType16s : DataType32f,
                                               Ch, &bytes),
              StatusOk);
    std::vector<uint8_t> buf(static_cast<size_t>(bytes));
    GuardedImage<Td> dst(30, 4, Ch, 4);
    StatusCode st;
    if constexpr (Ch == 1)
        st = F::f32(img.roi(), int32_t(img.step), dst.ptr(), dst.step(), {30, 4}, 3, value[0], spec.p, buf.data());
    else
        st = F::f32(img.roi(), int32_t(img.step), dst.ptr(), dst.step(), {30, 4}, 3, value, spec.p, buf.data());
    ASSERT_EQ(st, StatusOk);
    const auto want = reference<Ts, Td, Ch>(img, 3, value, row, col, 1);
    expectImage(dst, Ch, [&](int x, int y, int c) { return want[size_t((y * 30 + x) * Ch + c)]; }, "32-bit form");
}

} // namespace zyltest
