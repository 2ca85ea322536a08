// Accumulation into float images against each form's per-pixel rule, bit
// for bit; the fused and unfused roundings; masked-out non-finite values;
// overlap of source and accumulator; the checks.
#include "vision/vision_kit.h"

#include <cmath>
#include <limits>

using namespace zyltest;

namespace {

// Checks accumulation functions pixel by pixel against scalar rules, for 8-bit, 16-bit and float
// sources. Adapters give every function one common signature, so the typed tests can loop over the
// table that accs returns for the source type and pass the full argument set; each adapter drops
// what its function doesn't take. A rule needs the accumulator value from before the call, so
// tests copy the accumulator first and compare afterwards with whichever image the form writes.
// The untyped tests at the end call functions directly, with numbers picked to expose rounding,
// non-finite values and overlap.
template <class T>
using AccCall = std::function<StatusCode(const T*, int32_t, const T*, int32_t, const uint8_t*, int32_t, float*,
                                         int32_t, float*, int32_t, RoiSize, float)>;
using Rule = std::function<float(float A, float x1, float x2, bool m, float alpha)>;

// An aggregate that the macros below fill by position, so a change in the order of the fields must
// be repeated in each macro and in the entry written out by hand.
template <class T>
struct AccFn {
    std::string name;
    // These tell the tests which arguments matter: masked means a null or short mask must be
    // refused, two means the same for the second source, and separate means the result goes to the
    // destination image while the accumulator arguments are ignored.
    bool masked, two, separate;
    AccCall<T> call;
    Rule rule;
};

// Turns the mask into a factor instead of a choice. The difference shows with non-finite values: 0
// * inf is NaN, while a choice would drop the infinity.
float f1(bool m)
{
    return m ? 1.0f : 0.0f;
}

// The rules as the family defines them, written from its table.
const Rule kAdd = [](float A, float x, float, bool, float) { return A + x; };
// A masked-out pixel returns A itself. Adding a zero instead would turn an A of -0 into +0 and
// fail the bitwise comparison.
const Rule kAddIntM = [](float A, float x, float, bool m, float) { return m ? A + x : A; };
const Rule kAdd32fM = [](float A, float x, float, bool m, float) { return std::fma(f1(m), x, A); };
// One rounding for square and sum together. For x = 65535 the square 4294836225 doesn't fit a
// float's 24-bit significand, so rounding it before the addition would lose the final 1.
const Rule kSq = [](float A, float x, float, bool, float) { return std::fma(x, x, A); };
// The mask clears one factor but the addition still takes place, so a masked-out A of -0 becomes
// +0 here, unlike in kAddIntM.
const Rule kSqIntM = [](float A, float x, float, bool m, float) { return std::fma(m ? x : 0.0f, x, A); };
// The square is rounded before the mask factor and the sum, so there are two roundings even where
// the mask is on: 4097 * 4097 = 16785409 becomes 16785408 first.
const Rule kSq32fM = [](float A, float x, float, bool m, float) {
    const float s = x * x;
    return std::fma(f1(m), s, A);
};
const Rule kProd = [](float A, float a, float b, bool, float) { return std::fma(a, b, A); };
const Rule kProdIntM = [](float A, float a, float b, bool m, float) { return std::fma(m ? a : 0.0f, b, A); };
// Multiplying a by 1 is exact, so where the mask is on the product with b is still fused with the
// sum, unlike the square in kSq32fM. Where it is off, an infinite a or b gives NaN.
const Rule kProd32fM = [](float A, float a, float b, bool m, float) { return std::fma(a * f1(m), b, A); };
// The difference is rounded on its own and only the scaling and the sum are fused. Rewriting this
// as (1 - al) * A + al * x would round differently and break the bitwise match.
const Rule kW = [](float A, float x, float, bool, float al) {
    const float d = x - A;
    return std::fma(al, d, A);
};
// A zero mask sets the weight to 0 but the difference is still formed, so a finite A survives
// while an infinite one becomes NaN through 0 * inf.
const Rule kWM = [](float A, float x, float, bool m, float al) {
    const float d = x - A;
    return std::fma(m ? al : 0.0f, d, A);
};
// The second source takes the part of the accumulator and A is ignored: a = 10, b = 2 and al =
// 0.25 give 2 + 0.25 * 8 = 4.
const Rule kW3 = [](float, float a, float b, bool, float al) {
    const float d = a - b;
    return std::fma(al, d, b);
};

// The macros rely on a type named T in the scope where they expand, which is why each accs
// specialization declares one first. The lambda leaves the parameters its function doesn't take
// unnamed.
#define ACC_IR(name, fn, rule)                                                                                    \
    AccFn<T>{name, false, false, false,                                                                           \
             [](const T* s, int32_t ss, const T*, int32_t, const uint8_t*, int32_t, float* a, int32_t as, float*, \
                int32_t, RoiSize r, float) { return fn(s, ss, a, as, r); },                                       \
             rule}
#define ACC_IMR(name, fn, rule)                                                                                   \
    AccFn<T>{name, true, false, false,                                                                            \
             [](const T* s, int32_t ss, const T*, int32_t, const uint8_t* m, int32_t ms, float* a, int32_t as,    \
                float*, int32_t, RoiSize r, float) { return fn(s, ss, m, ms, a, as, r); },                        \
             rule}
#define ACC_PIR(name, fn, rule)                                                                                   \
    AccFn<T>{name, false, true, false,                                                                            \
             [](const T* s, int32_t ss, const T* t, int32_t ts, const uint8_t*, int32_t, float* a, int32_t as,    \
                float*, int32_t, RoiSize r, float) { return fn(s, ss, t, ts, a, as, r); },                        \
             rule}
#define ACC_PIMR(name, fn, rule)                                                                                  \
    AccFn<T>{name, true, true, false,                                                                             \
             [](const T* s, int32_t ss, const T* t, int32_t ts, const uint8_t* m, int32_t ms, float* a,           \
                int32_t as, float*, int32_t, RoiSize r, float) { return fn(s, ss, t, ts, m, ms, a, as, r); },     \
             rule}
#define ACC_WIR(name, fn, rule)                                                                                   \
    AccFn<T>{name, false, false, false,                                                                           \
             [](const T* s, int32_t ss, const T*, int32_t, const uint8_t*, int32_t, float* a, int32_t as, float*, \
                int32_t, RoiSize r, float al) { return fn(s, ss, a, as, r, al); },                                \
             rule}
#define ACC_WIMR(name, fn, rule)                                                                                  \
    AccFn<T>{name, true, false, false,                                                                            \
             [](const T* s, int32_t ss, const T*, int32_t, const uint8_t* m, int32_t ms, float* a, int32_t as,    \
                float*, int32_t, RoiSize r, float al) { return fn(s, ss, m, ms, a, as, r, al); },                 \
             rule}

template <class T>
std::vector<AccFn<T>> accs();

// Integer sources can't hold NaN or infinity, so the masked sum uses the rule that selects, and
// the masked square and product the rules that clear one factor.
template <>
std::vector<AccFn<uint8_t>> accs()
{
    using T = uint8_t;
    return {ACC_IR("Add_8u32f_C1IR", zyliAdd_8u32f_C1IR, kAdd),
            ACC_IMR("Add_8u32f_C1IMR", zyliAdd_8u32f_C1IMR, kAddIntM),
            ACC_IR("AddSquare_8u32f_C1IR", zyliAddSquare_8u32f_C1IR, kSq),
            ACC_IMR("AddSquare_8u32f_C1IMR", zyliAddSquare_8u32f_C1IMR, kSqIntM),
            ACC_PIR("AddProduct_8u32f_C1IR", zyliAddProduct_8u32f_C1IR, kProd),
            ACC_PIMR("AddProduct_8u32f_C1IMR", zyliAddProduct_8u32f_C1IMR, kProdIntM),
            ACC_WIR("AddWeighted_8u32f_C1IR", zyliAddWeighted_8u32f_C1IR, kW),
            ACC_WIMR("AddWeighted_8u32f_C1IMR", zyliAddWeighted_8u32f_C1IMR, kWM)};
}

// Same rules as for 8 bits, but here fusing matters: 255 * 255 = 65025 is exact in a float, while
// 65535 * 65535 is not.
template <>
std::vector<AccFn<uint16_t>> accs()
{
    using T = uint16_t;
    return {ACC_IR("Add_16u32f_C1IR", zyliAdd_16u32f_C1IR, kAdd),
            ACC_IMR("Add_16u32f_C1IMR", zyliAdd_16u32f_C1IMR, kAddIntM),
            ACC_IR("AddSquare_16u32f_C1IR", zyliAddSquare_16u32f_C1IR, kSq),
            ACC_IMR("AddSquare_16u32f_C1IMR", zyliAddSquare_16u32f_C1IMR, kSqIntM),
            ACC_PIR("AddProduct_16u32f_C1IR", zyliAddProduct_16u32f_C1IR, kProd),
            ACC_PIMR("AddProduct_16u32f_C1IMR", zyliAddProduct_16u32f_C1IMR, kProdIntM),
            ACC_WIR("AddWeighted_16u32f_C1IR", zyliAddWeighted_16u32f_C1IR, kW),
            ACC_WIMR("AddWeighted_16u32f_C1IMR", zyliAddWeighted_16u32f_C1IMR, kWM)};
}

template <>
std::vector<AccFn<float>> accs()
{
    using T = float;
    // The masked sum, square and product take the 32fM rules, where the mask is a factor and can
    // make a NaN. The weighted forms share their rules with the integer types.
    std::vector<AccFn<T>> v = {ACC_IMR("Add_32f_C1IMR", zyliAdd_32f_C1IMR, kAdd32fM),
                               ACC_IR("AddSquare_32f_C1IR", zyliAddSquare_32f_C1IR, kSq),
                               ACC_IMR("AddSquare_32f_C1IMR", zyliAddSquare_32f_C1IMR, kSq32fM),
                               ACC_PIR("AddProduct_32f_C1IR", zyliAddProduct_32f_C1IR, kProd),
                               ACC_PIMR("AddProduct_32f_C1IMR", zyliAddProduct_32f_C1IMR, kProd32fM),
                               ACC_WIR("AddWeighted_32f_C1IR", zyliAddWeighted_32f_C1IR, kW),
                               ACC_WIMR("AddWeighted_32f_C1IMR", zyliAddWeighted_32f_C1IMR, kWM)};
    // Written out by hand because the macros pass on the accumulator and ignore the last image,
    // while this form does the reverse. Both flags after the mask flag are therefore true.
    v.push_back(AccFn<T>{"AddWeighted_32f_C1R", false, true, true,
                         [](const T* s, int32_t ss, const T* t, int32_t ts, const uint8_t*, int32_t, float*, int32_t,
                            float* d, int32_t ds, RoiSize r,
                            float al) { return zyliAddWeighted_32f_C1R(s, ss, t, ts, d, ds, r, al); },
                         kW3});
    return v;
}

template <class T>
class Accumulate : public ::testing::Test {};
using AccTypes = ::testing::Types<uint8_t, uint16_t, float>;
TYPED_TEST_SUITE(Accumulate, AccTypes);

// Random sources, accumulators and masks over edge and random sizes:
// every pixel by its rule, nothing outside the region.
TYPED_TEST(Accumulate, EveryPixelByItsRule)
{
    using T = TypeParam;
    for (const auto& f : accs<T>())
        for (RoiSize roi : imageSizes<float>(1)) {
            GuardedImage<T> a(roi.width, roi.height, 1, 1 * int(sizeof(T))), b(roi.width, roi.height, 1);
            a.fillRandom(300.0);
            b.fillRandom(300.0);
            GuardedImage<float> acc(roi.width, roi.height, 1, 4), dst(roi.width, roi.height, 1);
            acc.fillRandom(1e4);
            const auto m = randomMask(roi, 50);
            // Must be copied after the random fill and before the call: the in-place forms
            // overwrite acc, and the rules need the old values.
            const GuardedImage<float> before = acc;
            // Taken from the image the form will write, so the check after the call is made
            // against the right one.
            const auto snap = (f.separate ? dst : acc).snapshot();
            const float alpha = 0.3f;
            const StatusCode st = f.call(a.ptr(), a.step(), b.ptr(), b.step(), m.ptr(), m.step(), acc.ptr(), acc.step(),
                                         dst.ptr(), dst.step(), roi, alpha);
            const std::string what = f.name + " " + sizeName(roi);
            ASSERT_EQ(st, StatusOk) << what;
            const GuardedImage<float>& out = f.separate ? dst : acc;
            expectImage(out, 1,
                        [&](int x, int y, int) {
                            return f.rule(before.at(x, y), float(a.at(x, y)), float(b.at(x, y)), m.at(x, y) != 0,
                                          alpha);
                        },
                        what);
            out.expectOnlyRegion(snap, 0, what);
        }
}

// Infinities, NaNs, signed zeros, extremes and denormals in sources and
// accumulators, every kind of mask byte and weights of 0, 1 and beyond,
// through whole vector blocks, part blocks and the tail: every pixel by its
// rule (any two NaNs agree: which of two NaN inputs an operation returns is
// the compiler's choice of operand order).
TYPED_TEST(Accumulate, SpecialValuesInEveryBlock)
{
    using T = TypeParam;
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const float big = std::numeric_limits<float>::max();
    std::vector<T> sources;
    if constexpr (std::is_same_v<T, float>)
        sources = {0.0f, -0.0f, 1.5f, -2.25f, inf, -inf, nan, big, -big, 1e-40f, 4097.0f};
    else
        sources = {T(0), T(1), T(128), std::numeric_limits<T>::max(), T(std::numeric_limits<T>::max() - 1)};
    // The last value pairs with the source 4097. Its literal rounds to -16785408, so a fused
    // square plus this value gives 1 and a separately rounded one gives 0.
    const float accs0[] = {0.0f, -0.0f, 3.0f, -7.5f, inf, -inf, nan, big, -big, 1e-40f, -16785409.0f};
    // 1 has just the lowest bit set and 128 just the highest, so code that tests a single bit of
    // the mask instead of the whole byte fails on one of them.
    const uint8_t masks[] = {0, 1, 128, 255};
    std::uniform_int_distribution<size_t> pick(0, 1 << 20);
    const RoiSize roi{75, 2};  // two blocks of 32, one of 8, three pixels
    // A weight of 0 meeting an infinite difference and an infinite weight meeting a zero
    // difference both give NaN. Forms without a weight ignore alpha and simply run again on fresh
    // random values.
    for (float alpha : {0.3f, 0.0f, 1.0f, -2.0f, inf})
        for (const auto& f : accs<T>()) {
            GuardedImage<T> a(roi.width, roi.height, 1), b(roi.width, roi.height, 1);
            a.fill([&](int, int, int) { return sources[pick(rng()) % sources.size()]; });
            b.fill([&](int, int, int) { return sources[pick(rng()) % sources.size()]; });
            GuardedImage<float> acc(roi.width, roi.height, 1), dst(roi.width, roi.height, 1);
            acc.fill([&](int, int, int) { return accs0[pick(rng()) % std::size(accs0)]; });
            GuardedImage<uint8_t> m(roi.width, roi.height, 1);
            m.fill([&](int, int, int) { return masks[pick(rng()) % std::size(masks)]; });
            const GuardedImage<float> before = acc;
            ASSERT_EQ(f.call(a.ptr(), a.step(), b.ptr(), b.step(), m.ptr(), m.step(), acc.ptr(), acc.step(), dst.ptr(),
                             dst.step(), roi, alpha),
                      StatusOk)
                << f.name;
            const GuardedImage<float>& out = f.separate ? dst : acc;
            for (int y = 0; y < roi.height; ++y)
                for (int x = 0; x < roi.width; ++x) {
                    const float want = f.rule(before.at(x, y), float(a.at(x, y)), float(b.at(x, y)), m.at(x, y) != 0,
                                              alpha);
                    const float got = out.at(x, y);
                    // A plain == would accept +0 for -0 and reject two equal NaNs, hence the bit
                    // comparison with a separate case for NaN.
                    ASSERT_TRUE(sameBits(got, want) || (std::isnan(got) && std::isnan(want)))
                        << f.name << " alpha " << alpha << " at (" << x << ", " << y << "): got " << got << ", want "
                        << want;
                }
        }
}

// Several calls carry two faults at once, and the expected status shows which check comes first: a
// null source with a width of 0 must report the pointer, not the size.
TYPED_TEST(Accumulate, ArgumentChecksInOrder)
{
    using T = TypeParam;
    constexpr int e = int(sizeof(T));
    const int w = 6;
    for (const auto& f : accs<T>()) {
        std::vector<T> a(64), b(64);
        std::vector<uint8_t> m(64);
        std::vector<float> acc(64, 5.0f);
        const int32_t s = e * w, as = 4 * w;
        // Hands pc to the output the form really writes and null to the other one, so a single set
        // of cases serves in-place and separate forms alike.
        auto call = [&](const T* pa, int32_t sa, const T* pb, int32_t sb, const uint8_t* pm, int32_t sm, float* pc,
                        int32_t sc, RoiSize r) {
            return f.call(pa, sa, pb, sb, pm, sm, f.separate ? nullptr : pc, sc, f.separate ? pc : nullptr, sc, r,
                          0.5f);
        };
        EXPECT_EQ(call(nullptr, s, b.data(), s, m.data(), w, acc.data(), as, {0, 1}), StatusNullPointer) << f.name;
        EXPECT_EQ(call(a.data(), s, b.data(), s, m.data(), w, nullptr, as, {w, 1}), StatusNullPointer) << f.name;
        if (f.masked) {
            EXPECT_EQ(call(a.data(), s, b.data(), s, nullptr, w, acc.data(), as, {0, 1}), StatusNullPointer) << f.name;
        }
        if (f.two) {
            EXPECT_EQ(call(a.data(), s, nullptr, s, m.data(), w, acc.data(), as, {w, 1}), StatusNullPointer) << f.name;
        }
        EXPECT_EQ(call(a.data(), s, b.data(), s, m.data(), w, acc.data(), as, {0, 1}), StatusBadSize) << f.name;
        EXPECT_EQ(call(a.data(), s, b.data(), s, m.data(), w, acc.data(), as, {w, -1}), StatusBadSize) << f.name;
        // One byte short is also misaligned for the wider types (11 bytes for six 16-bit pixels),
        // so this shows that the length of a step is tested before its alignment.
        EXPECT_EQ(call(a.data(), s - 1, b.data(), s, m.data(), w, acc.data(), as, {w, 2}), StatusBadStep) << f.name;
        if (f.two) {
            EXPECT_EQ(call(a.data(), s, b.data(), s - 1, m.data(), w, acc.data(), as, {w, 2}), StatusBadStep)
                << f.name;
        }
        if (f.masked) {
            EXPECT_EQ(call(a.data(), s, b.data(), s, m.data(), w - 1, acc.data(), as, {w, 2}), StatusBadStep)
                << f.name;
        }
        EXPECT_EQ(call(a.data(), s, b.data(), s, m.data(), w, acc.data(), as - 4, {w, 2}), StatusBadStep) << f.name;
        // 26 bytes are enough for six floats but not a multiple of 4, so alignment is the one
        // thing wrong here.
        EXPECT_EQ(call(a.data(), s, b.data(), s, m.data(), w, acc.data(), as + 2, {w, 2}), StatusStepNotMultiple)
            << f.name;
        if (e == 2) {  // a 16u source step's alignment is tested before the accumulator step
            EXPECT_EQ(call(a.data(), s + 1, b.data(), s, m.data(), w, acc.data(), as - 4, {w, 2}),
                      StatusStepNotMultiple)
                << f.name;
        }
        if (e == 4) {
            EXPECT_EQ(call(a.data(), s + 2, b.data(), s, m.data(), w, acc.data(), as, {w, 2}), StatusStepNotMultiple)
                << f.name;
        }
        // Has to stay ahead of the 8-bit call below, which succeeds and may change acc: a weight
        // of 0.5 with a zero source halves the fives.
        for (float v : acc)
            ASSERT_EQ(v, 5.0f) << f.name;
        if (e == 1) {  // 8u steps need no alignment
            EXPECT_EQ(call(a.data(), s + 1, b.data(), s + 1, m.data(), w + 1, acc.data(), as, {w, 2}), StatusOk)
                << f.name;
        }
    }
}

// Fused against separately rounded products and squares, and what a zero
// mask does to non-finite values.
TEST(AccumulateValues, RoundingAndMaskedOutNonFinite)
{
    const uint8_t on = 1, off = 0;
    const uint16_t big = 65535;
    // This is minus the float nearest to 65535 * 65535 = 4294836225. The fused result is 1; a
    // product rounded first would leave 0.
    float A = -4294836224.0f;
    ASSERT_EQ(zyliAddProduct_16u32f_C1IR(&big, 2, &big, 2, &A, 4, {1, 1}), StatusOk);
    EXPECT_EQ(A, 1.0f);
    A = -4294836224.0f;
    ASSERT_EQ(zyliAddProduct_16u32f_C1IMR(&big, 2, &big, 2, &on, 1, &A, 4, {1, 1}), StatusOk);
    EXPECT_EQ(A, 1.0f);
    const float x = 4097.0f;
    const float sq = x * x;
    A = -sq;
    ASSERT_EQ(zyliAddSquare_32f_C1IR(&x, 4, &A, 4, {1, 1}), StatusOk);
    EXPECT_EQ(A, 1.0f);
    // Same input as the unmasked call above and the mask is on, yet 0 is expected, because the
    // masked float form rounds the square to 16785408 before adding.
    A = -sq;
    ASSERT_EQ(zyliAddSquare_32f_C1IMR(&x, 4, &on, 1, &A, 4, {1, 1}), StatusOk);
    EXPECT_EQ(A, 0.0f);
    const float inf = std::numeric_limits<float>::infinity();
    A = 3.0f;
    zyliAdd_32f_C1IMR(&inf, 4, &off, 1, &A, 4, {1, 1});
    EXPECT_TRUE(std::isnan(A));
    // 9 - inf is -inf, and the zero weight times that is NaN. The finite case that follows keeps
    // its 3.
    A = inf;
    const uint8_t px = 9;
    zyliAddWeighted_8u32f_C1IMR(&px, 1, &off, 1, &A, 4, {1, 1}, 0.5f);
    EXPECT_TRUE(std::isnan(A));
    A = 3.0f;
    zyliAddWeighted_8u32f_C1IMR(&px, 1, &off, 1, &A, 4, {1, 1}, 0.5f);
    EXPECT_EQ(A, 3.0f);
    A = 3.0f;
    zyliAddWeighted_8u32f_C1IR(&px, 1, &A, 4, {1, 1}, 2.0f);  // extrapolates
    EXPECT_EQ(A, 15.0f);
}

// An 8u source that lies inside the accumulator's bytes: the result is
// that of a pixel-by-pixel pass in row order.
TEST(AccumulateValues, OverlappingSourceRunsPixelByPixel)
{
    // Source pixel x is byte x + 3 of its row, which lies in accumulator pixel (x + 3) / 4. From x
    // = 2 on, that pixel has already been updated, so the result depends on the order of the pass.
    const int w = 37, h = 3;
    const int32_t step = 4 * w;
    std::vector<float> acc(size_t(w) * h), want;
    for (size_t i = 0; i < acc.size(); ++i)
        acc[i] = float(i % 7) * 0.5f;
    want = acc;
    // Source: the bytes of the accumulator from byte 3 on, same step.
    auto* bytesWant = reinterpret_cast<uint8_t*>(want.data()) + 3;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A refers into want, whose bytes are also the source, so later pixels read sums
            // stored by earlier ones. A separate copy of the source would give other numbers.
            float& A = want[size_t(y) * w + x];
            A = A + float(bytesWant[size_t(y) * step + x]);
        }
    const auto* src = reinterpret_cast<const uint8_t*>(acc.data()) + 3;
    ASSERT_EQ(zyliAdd_8u32f_C1IR(src, step, acc.data(), step, {w, h}), StatusOk);
    for (size_t i = 0; i < acc.size(); ++i)
        ASSERT_TRUE(sameBits(acc[i], want[i])) << i;
}

}  // namespace
