// IIR filtering of plain real and complex vectors against a long double
// recursion: arbitrary orders (the grouped path of orders 1 to 8 and the
// split path above), biquad cascades in both forms, splits of the signal
// into calls, in-place forms, delay-line continuation, and cascades against
// the arbitrary-order filter of their product.
#include "zylsignal.h"

#include "tests/signal/iir_ref.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

using namespace iirtest;

namespace {

// The primary template is only declared, so a test instantiated with an element type that has no
// specialisation here stops at compile time. Each specialisation binds one element type to its
// entry points as constexpr function pointers, which lets the typed tests name every call as
// Plain<T>::something.
template <class T>
struct Plain;
template <>
struct Plain<float> {
    static constexpr auto sizeArb = zylsIIRGetStateSize_32f;
    static constexpr auto initArb = zylsIIRInit_32f;
    static constexpr auto sizeBq = zylsIIRGetStateSize_BiQuad_32f;
    static constexpr auto initBq = zylsIIRInit_BiQuad_32f;
    static constexpr auto filt = zylsIIR_32f;
    static constexpr auto filtI = zylsIIR_32f_I;
    static constexpr auto get = zylsIIRGetDlyLine_32f;
    static constexpr auto set = zylsIIRSetDlyLine_32f;
    static constexpr bool cplx = false;
    // Upper bound handed to the relErr comparisons. Tests multiply it by 10 where more rounding is
    // expected, giving 3e-3 for this type.
    static constexpr long double tol = 3e-4L;
};
template <>
struct Plain<double> {
    static constexpr auto sizeArb = zylsIIRGetStateSize_64f;
    static constexpr auto initArb = zylsIIRInit_64f;
    static constexpr auto sizeBq = zylsIIRGetStateSize_BiQuad_64f;
    static constexpr auto initBq = zylsIIRInit_BiQuad_64f;
    static constexpr auto filt = zylsIIR_64f;
    static constexpr auto filtI = zylsIIR_64f_I;
    static constexpr auto get = zylsIIRGetDlyLine_64f;
    static constexpr auto set = zylsIIRSetDlyLine_64f;
    static constexpr bool cplx = false;
    static constexpr long double tol = 1e-11L;
};
template <>
struct Plain<Zyl32fc> {
    static constexpr auto sizeArb = zylsIIRGetStateSize_32fc;
    static constexpr auto initArb = zylsIIRInit_32fc;
    static constexpr auto sizeBq = zylsIIRGetStateSize_BiQuad_32fc;
    static constexpr auto initBq = zylsIIRInit_BiQuad_32fc;
    static constexpr auto filt = zylsIIR_32fc;
    static constexpr auto filtI = zylsIIR_32fc_I;
    static constexpr auto get = zylsIIRGetDlyLine_32fc;
    static constexpr auto set = zylsIIRSetDlyLine_32fc;
    static constexpr bool cplx = true;
    static constexpr long double tol = 3e-4L;
};
template <>
struct Plain<Zyl64fc> {
    static constexpr auto sizeArb = zylsIIRGetStateSize_64fc;
    static constexpr auto initArb = zylsIIRInit_64fc;
    static constexpr auto sizeBq = zylsIIRGetStateSize_BiQuad_64fc;
    static constexpr auto initBq = zylsIIRInit_BiQuad_64fc;
    static constexpr auto filt = zylsIIR_64fc;
    static constexpr auto filtI = zylsIIR_64fc_I;
    static constexpr auto get = zylsIIRGetDlyLine_64fc;
    static constexpr auto set = zylsIIRSetDlyLine_64fc;
    static constexpr bool cplx = true;
    static constexpr long double tol = 1e-11L;
};

// A state in its own buffer, with guard bytes after the reported size.
template <class T>
struct Filter {
    using P = Plain<T>;
    // Holds the front offset bytes, the state of the reported size and the trailing guard. It is
    // not resized after construction, because st was set up from an address inside it and a
    // reallocation would leave st pointing at freed memory.
    std::vector<uint8_t> buf;
    // Written by the init call. It belongs with buf: code that exchanges two filters has to swap
    // both, as the delay-line test does.
    IIRState* st = nullptr;
    int32_t size = 0;
    static constexpr size_t kGuard = 64;

    // With the default offset of 1 the state memory begins one byte into the allocation, so init
    // and the filters are exercised on a misaligned address. A null dly is passed straight on to
    // init.
    Filter(const std::vector<T>& taps, int order, bool biquad, const T* dly = nullptr, size_t offset = 1)
    {
        // The size and init functions come in pairs, and the biquad flag has to pick the same side
        // in both. For biquads, order counts sections.
        EXPECT_EQ((biquad ? P::sizeBq : P::sizeArb)(order, &size), StatusOk);
        // The whole buffer is filled with 0xA5 before init runs, so a stray write shows up later.
        // A size of 200 with offset 1 gives 265 bytes, of which byte 0 and bytes 201 to 264 are
        // guards.
        buf.assign(size + offset + kGuard, 0xA5);
        off = offset;
        EXPECT_EQ((biquad ? P::initBq : P::initArb)(&st, taps.data(), order, dly, buf.data() + offset), StatusOk);
    }
    // Looks only at bytes outside the reported size, behind the state first and then in front of
    // it. A stray read, or a stray write that happens to store 0xA5, goes unnoticed.
    bool guardsIntact() const
    {
        for (size_t i = off + size; i < buf.size(); ++i)
            if (buf[i] != 0xA5)
                return false;
        for (size_t i = 0; i < off; ++i)
            if (buf[i] != 0xA5)
                return false;
        return true;
    }
    // Set in the constructor body and needed by guardsIntact to find where the state starts and
    // ends within buf.
    size_t off = 0;
};

template <class T>
class IirPlain : public ::testing::Test {};
using PlainTypes = ::testing::Types<float, double, Zyl32fc, Zyl64fc>;
TYPED_TEST_SUITE(IirPlain, PlainTypes);

template <class T>
std::vector<LC> randomSignal(size_t n, bool cplx)
{
    // Draws from the generator shared by the tests, so adding or reordering calls changes the data
    // of whatever runs afterwards.
    std::vector<LC> x(n);
    for (auto& v : x)
        v = LC(uni(-1, 1), cplx ? uni(-1, 1) : 0.0);
    // Round to the data type so that the reference sees the same input.
    return toLv(fromLv<T>(x));
}

// Arbitrary-order taps b0..bN, a0..aN rounded to T, and the rounded values
// for the reference (a0 is 1.5 to exercise normalisation).
template <class T>
std::vector<T> arbTaps(int n, std::vector<LC>& b, std::vector<LC>& a)
{
    b = randomNumerator(n, Plain<T>::cplx);
    a = stableDenominator(n, Plain<T>::cplx);
    // Numerator and denominator get the same factor, so the transfer function stays as it was
    // while every coefficient has to be divided by a0 to get there.
    for (auto& v : b)
        v *= 1.5L;
    for (auto& v : a)
        v *= 1.5L;
    std::vector<LC> all = b;
    all.insert(all.end(), a.begin(), a.end());
    std::vector<T> t = fromLv<T>(all);
    // The reference must use the coefficients after rounding to T, otherwise the tap rounding
    // itself would count as filter error. For n = 2 the six values split into b at 0 to 2 and a at
    // 3 to 5.
    std::vector<LC> r = toLv(t);
    b.assign(r.begin(), r.begin() + n + 1);
    a.assign(r.begin() + n + 1, r.end());
    return t;
}

TYPED_TEST(IirPlain, ArbitraryOrderMatchesReference)
{
    using T = TypeParam;
    // Order 20 is ill-conditioned in single precision (taps of 1e4 cancel).
    const int high = (sizeof(T) == 4 || (sizeof(T) == 8 && Plain<T>::cplx)) ? 13 : 20;
    // The last entry is 13 for float and Zyl32fc and 20 for double and Zyl64fc. Element size alone
    // cannot tell double from Zyl32fc, both 8 bytes, hence the extra test of the complex flag
    // above.
    for (int n : {1, 2, 3, 4, 5, 7, 8, 9, 12, high}) {
        std::vector<LC> b, a;
        const std::vector<T> taps = arbTaps<T>(n, b, a);
        const std::vector<LC> x = randomSignal<T>(2500, Plain<T>::cplx);
        const std::vector<T> xs = fromLv<T>(x);
        Filter<T> f(taps, n, false);
        std::vector<T> y(x.size());
        ASSERT_EQ(Plain<T>::filt(xs.data(), y.data(), int32_t(x.size()), f.st), StatusOk);
        // Orders above 8 get ten times the tolerance, so 3e-3 in single and 1e-10 in double
        // precision.
        EXPECT_LT(relErr(toLv(y), refFilter(b, a, x)), Plain<T>::tol * (n > 8 ? 10 : 1)) << "order " << n;
        EXPECT_TRUE(f.guardsIntact()) << "order " << n;
    }
}

TYPED_TEST(IirPlain, BiquadCascadeMatchesReferenceAndItsProduct)
{
    using T = TypeParam;
    // Each section takes six taps in the order b0, b1, b2, a0, a1, a2, so section s starts at
    // index 6 * s.
    for (int S : {1, 2, 3, 6}) {
        std::vector<LC> sec = randomSections(S, Plain<T>::cplx);
        const std::vector<T> taps = fromLv<T>(sec);
        // Replaces the long double sections with the rounded ones, so that both the reference
        // cascade and the polynomial product below describe the filter that was really run.
        sec = toLv(taps);
        const std::vector<LC> x = randomSignal<T>(2100, Plain<T>::cplx);
        const std::vector<T> xs = fromLv<T>(x);
        Filter<T> f(taps, S, true);
        std::vector<T> y(x.size());
        ASSERT_EQ(Plain<T>::filt(xs.data(), y.data(), int32_t(x.size()), f.st), StatusOk);
        const std::vector<LC> ref = refCascade(sec, x);
        EXPECT_LT(relErr(toLv(y), ref), Plain<T>::tol) << S << " sections";
        EXPECT_TRUE(f.guardsIntact());

        // The same filter as one arbitrary-order transfer function.
        std::vector<LC> bp{LC(1)}, ap{LC(1)};
        // Polynomial product by convolution: the coefficients of p at i and q at j add into r at i
        // + j. For example {1, 0.5} times {1, -0.5} gives {1, 0, -0.25}. The new vector starts at
        // zero, which the accumulation relies on.
        auto mulPoly = [](const std::vector<LC>& p, const std::vector<LC>& q) {
            std::vector<LC> r(p.size() + q.size() - 1);
            for (size_t i = 0; i < p.size(); ++i)
                for (size_t j = 0; j < q.size(); ++j)
                    r[i + j] += p[i] * q[j];
            return r;
        };
        // Each section is divided by its own a0 before multiplying, so ap keeps a leading 1. S
        // sections of degree 2 give 2 * S + 1 coefficients on each side; for S = 6 that is 13 and
        // 13, an order 12 filter.
        for (int s = 0; s < S; ++s) {
            bp = mulPoly(bp, {sec[6 * s] / sec[6 * s + 3], sec[6 * s + 1] / sec[6 * s + 3],
                              sec[6 * s + 2] / sec[6 * s + 3]});
            ap = mulPoly(ap, {LC(1), sec[6 * s + 4] / sec[6 * s + 3], sec[6 * s + 5] / sec[6 * s + 3]});
        }
        std::vector<LC> all = bp;
        all.insert(all.end(), ap.begin(), ap.end());
        // The tap vector is a temporary that dies at the end of this statement while g is used
        // afterwards, so the test also depends on init keeping nothing that points into the taps.
        Filter<T> g(fromLv<T>(all), 2 * S, false);
        std::vector<T> y2(x.size());
        ASSERT_EQ(Plain<T>::filt(xs.data(), y2.data(), int32_t(x.size()), g.st), StatusOk);
        // Compared with the cascade's output rather than the reference. The product coefficients
        // are rounded to T once more, which makes it a slightly different filter and explains the
        // wider bound.
        EXPECT_LT(relErr(toLv(y2), toLv(y)), Plain<T>::tol * 10) << S << " sections";
    }
}

// Calls of every awkward length, cutting across groups, warm-up and the
// 1024-sample blocks.
std::vector<int> randomSplit(int total)
{
    // Exactly 14 lengths; the count is repeated as the modulus below and must follow any change to
    // this list.
    static const int pieces[] = {1, 2, 3, 5, 7, 8, 13, 40, 41, 1023, 1024, 1025, 4, 9};
    std::vector<int> v;
    int used = 0, k = int(gen()() % 14);
    while (used < total) {
        // The last piece is clipped so that the lengths add up to total. With total 10 and k
        // starting at 12 the first piece is 4, and if k then moves on to 13 the 9 is cut to 6.
        const int p = std::min(pieces[k % 14], total - used);
        v.push_back(p);
        used += p;
        // Steps of 1 to 5 never land on the same table entry twice in a row. A total of 0 skips
        // the loop and returns no pieces.
        k += 1 + int(gen()() % 5);
    }
    return v;
}

TYPED_TEST(IirPlain, SplitsOfOrdersUpTo8AreBitIdentical)
{
    using T = TypeParam;
    // Bit identity is asked only up to order 8. Order 12 and the biquad cascades are held to a
    // tolerance instead, in the delay-line test further down.
    for (int n = 1; n <= 8; ++n) {
        std::vector<LC> b, a;
        const std::vector<T> taps = arbTaps<T>(n, b, a);
        const std::vector<T> xs = fromLv<T>(randomSignal<T>(3000, Plain<T>::cplx));
        Filter<T> whole(taps, n, false);
        std::vector<T> y1(xs.size());
        ASSERT_EQ(Plain<T>::filt(xs.data(), y1.data(), int32_t(xs.size()), whole.st), StatusOk);
        // Each repetition draws a new split. The middle one runs in place, the other two out of
        // place, all against the same whole-signal result.
        for (int rep = 0; rep < 3; ++rep) {
            Filter<T> parts(taps, n, false);
            // Starts as a copy of the input because the in-place repetition reads its samples from
            // here; the other repetitions simply overwrite it.
            std::vector<T> y2 = xs;
            int at = 0;
            for (int p : randomSplit(int(xs.size()))) {
                if (rep == 1)
                    ASSERT_EQ(Plain<T>::filtI(y2.data() + at, p, parts.st), StatusOk);
                else
                    ASSERT_EQ(Plain<T>::filt(xs.data() + at, y2.data() + at, p, parts.st), StatusOk);
                at += p;
            }
            // A byte comparison is stricter than ==, since it also tells -0 from +0.
            EXPECT_EQ(std::memcmp(y1.data(), y2.data(), sizeof(T) * y1.size()), 0) << "order " << n;
            // The delay line of an arbitrary-order state holds n values. Equal bits here mean that
            // the split state would also go on exactly like the whole one.
            std::vector<T> d1(n), d2(n);
            Plain<T>::get(whole.st, d1.data());
            Plain<T>::get(parts.st, d2.data());
            EXPECT_EQ(std::memcmp(d1.data(), d2.data(), sizeof(T) * n), 0) << "order " << n;
        }
    }
}

// Setting the delay line mid-stream restarts the filter: what follows is
// exactly what a fresh state with that line gives, however either is split.
TYPED_TEST(IirPlain, SetDelayLineRestartsExactly)
{
    using T = TypeParam;
    for (int n : {1, 3, 4, 8}) {
        std::vector<LC> b, a;
        const std::vector<T> taps = arbTaps<T>(n, b, a);
        const std::vector<T> xs = fromLv<T>(randomSignal<T>(2000, Plain<T>::cplx));
        const std::vector<T> line = fromLv<T>(randomSignal<T>(n, Plain<T>::cplx));
        // The cuts fall after a single sample, after a few, and just beyond a 1024-sample block,
        // so the line is replaced at different stages of the internal processing.
        for (int cut : {1, 5, 1030}) {
            Filter<T> f(taps, n, false);
            std::vector<T> y(xs.size());
            ASSERT_EQ(Plain<T>::filt(xs.data(), y.data(), cut, f.st), StatusOk);
            ASSERT_EQ(Plain<T>::set(f.st, line.data()), StatusOk);
            int at = cut;
            // The split covers only the samples after the cut, so at ends at xs.size().
            for (int p : randomSplit(int(xs.size()) - cut)) {
                ASSERT_EQ(Plain<T>::filt(xs.data() + at, y.data() + at, p, f.st), StatusOk);
                at += p;
            }
            // Receives the line through init instead of the setter and filters the rest in one
            // call. Equality therefore ties together three things: init with a line, setting a
            // line, and splitting.
            Filter<T> g(taps, n, false, line.data());
            std::vector<T> y2(xs.size() - cut);
            ASSERT_EQ(Plain<T>::filt(xs.data() + cut, y2.data(), int32_t(y2.size()), g.st), StatusOk);
            EXPECT_EQ(std::memcmp(y.data() + cut, y2.data(), sizeof(T) * y2.size()), 0) << "order " << n;
        }
    }
}

// Other forms agree across splits to rounding, and the delay line read
// after a call continues the signal in a fresh state.
TYPED_TEST(IirPlain, DelayLineCarriesTheSignalAcrossCallsAndStates)
{
    using T = TypeParam;
    struct Case {
        int order;
        bool biquad;
    };
    // The order field means filter order in the first two cases and number of sections in the last
    // two. Order 12 lies above the range covered by the bit-exact tests.
    for (Case c : {Case{3, false}, Case{12, false}, Case{1, true}, Case{3, true}}) {
        std::vector<T> taps;
        std::vector<LC> b, a;
        if (c.biquad)
            taps = fromLv<T>(randomSections(c.order, Plain<T>::cplx));
        else
            taps = arbTaps<T>(c.order, b, a);
        // A cascade built by this init keeps two values a section, so three sections need 6; an
        // arbitrary-order filter keeps as many as its order.
        const int line = c.biquad ? 2 * c.order : c.order;
        const std::vector<T> xs = fromLv<T>(randomSignal<T>(2600, Plain<T>::cplx));
        Filter<T> whole(taps, c.order, c.biquad);
        std::vector<T> y1(xs.size());
        ASSERT_EQ(Plain<T>::filt(xs.data(), y1.data(), int32_t(xs.size()), whole.st), StatusOk);

        Filter<T> cur(taps, c.order, c.biquad);
        std::vector<T> y2(xs.size());
        int at = 0;
        for (int p : randomSplit(int(xs.size()))) {
            ASSERT_EQ(Plain<T>::filt(xs.data() + at, y2.data() + at, p, cur.st), StatusOk);
            at += p;
            // Hand the signal over to a new state through the delay line.
            std::vector<T> d(line);
            ASSERT_EQ(Plain<T>::get(cur.st, d.data()), StatusOk);
            // Built without a line and then given one through the setter, so everything the signal
            // needs to continue has to pass through d.
            Filter<T> next(taps, c.order, c.biquad);
            ASSERT_EQ(Plain<T>::set(next.st, d.data()), StatusOk);
            // Swapping vectors exchanges their storage without moving the bytes, so both state
            // pointers stay valid as long as they are swapped too. The used-up state then dies
            // with next at the end of the pass.
            std::swap(cur.buf, next.buf);
            std::swap(cur.st, next.st);
        }
        EXPECT_LT(relErr(toLv(y2), toLv(y1)), Plain<T>::tol * 10) << c.order << (c.biquad ? " sections" : "");
    }
}

TYPED_TEST(IirPlain, InPlaceEqualsOutOfPlace)
{
    using T = TypeParam;
    // n is an order for the arbitrary form and a number of sections for the cascade, so 11 means
    // 22 poles there.
    for (int n : {2, 6, 11}) {
        for (bool bq : {false, true}) {
            std::vector<LC> b, a;
            const std::vector<T> taps = bq ? fromLv<T>(randomSections(n, Plain<T>::cplx)) : arbTaps<T>(n, b, a);
            // 2049 samples are two blocks of 1024 and one sample left over.
            const std::vector<T> xs = fromLv<T>(randomSignal<T>(2049, Plain<T>::cplx));
            // Two equal states are needed because filtering advances a state; a second run on f1
            // would start from the end of the first.
            Filter<T> f1(taps, n, bq), f2(taps, n, bq);
            std::vector<T> y1(xs.size()), y2 = xs;
            ASSERT_EQ(Plain<T>::filt(xs.data(), y1.data(), int32_t(xs.size()), f1.st), StatusOk);
            ASSERT_EQ(Plain<T>::filtI(y2.data(), int32_t(xs.size()), f2.st), StatusOk);
            EXPECT_EQ(std::memcmp(y1.data(), y2.data(), sizeof(T) * y1.size()), 0) << n << (bq ? " sections" : "");
        }
    }
}

// An impulse through c1 = 0.5, c2 = -0.25: 1, 0.5, 0, -0.125, ...
TEST(IirFilter, ImpulseResponseOfOrder2)
{
    // Order is b0, b1, b2, a0, a1, a2. Feedback taps enter the recursion with their sign reversed,
    // so -0.5 and 0.25 become +0.5 and -0.25 in the loop below.
    const float taps[6] = {1, 0, 0, 1, -0.5f, 0.25f};
    std::vector<uint8_t> buf(8192);
    IIRState* st;
    ASSERT_EQ(zylsIIRInit_32f(&st, taps, 2, nullptr, buf.data()), StatusOk);
    std::vector<float> x(20, 0.0f), y(20);
    x[0] = 1;
    ASSERT_EQ(zylsIIR_32f(x.data(), y.data(), 20, st), StatusOk);
    double h1 = 0, h2 = 0;
    for (int i = 0; i < 20; ++i) {
        const double h = (i == 0 ? 1.0 : 0.0) + 0.5 * h1 - 0.25 * h2;
        EXPECT_NEAR(y[i], h, 1e-7) << i;
        // h2 has to take the old h1 before h1 is overwritten, otherwise both would hold the newest
        // value.
        h2 = h1;
        h1 = h;
    }
}

TEST(IirFilter, DirectFormOneCascade)
{
    std::vector<LC> sec = randomSections(3, false);
    sec[6] = 0; // a section with b0 = 0 is a valid direct form I section
    const std::vector<float> taps = fromLv<float>(sec);
    sec = toLv(taps);
    int32_t size;
    ASSERT_EQ(zylsIIRGetStateSize_BiQuad_DF1_32f(3, &size), StatusOk);
    // One extra byte lets each state start at an odd offset.
    std::vector<uint8_t> b1(size + 1), b2(size + 1);
    IIRState *s1, *s2;
    ASSERT_EQ(zylsIIRInit_BiQuad_DF1_32f(&s1, taps.data(), 3, nullptr, b1.data() + 1), StatusOk);
    ASSERT_EQ(zylsIIRInit_BiQuad_DF1_32f(&s2, taps.data(), 3, nullptr, b2.data() + 1), StatusOk);
    const std::vector<LC> x = randomSignal<float>(1500, false);
    const std::vector<float> xs = fromLv<float>(x);
    std::vector<float> y1(xs.size()), y2 = xs;
    // s1 gets the signal in two calls out of place and s2 in one call in place; the byte
    // comparison below needs both routes to agree exactly.
    ASSERT_EQ(zylsIIR_32f(xs.data(), y1.data(), 700, s1), StatusOk);
    ASSERT_EQ(zylsIIR_32f(xs.data() + 700, y1.data() + 700, 800, s1), StatusOk);
    ASSERT_EQ(zylsIIR_32f_I(y2.data(), 1500, s2), StatusOk);
    EXPECT_LT(relErr(toLv(y1), refCascade(sec, x)), 3e-4L);
    EXPECT_EQ(std::memcmp(y1.data(), y2.data(), 4 * y1.size()), 0);
    // The accessor exchanges 4 values a section.
    std::vector<float> d(12);
    ASSERT_EQ(zylsIIRGetDlyLine_32f(s1, d.data()), StatusOk);
    // The first section's newest input sits at index 1 and the last section's newest output at
    // index 11, the end of the third group of four.
    EXPECT_EQ(d[1], xs[1499]);
    EXPECT_EQ(d[11], y1[1499]);
}

TEST(IirFilter, MultiChannel)
{
    const std::vector<float> taps = fromLv<float>(randomSections(2, false));
    const int n = 300;
    std::vector<std::vector<uint8_t>> bufs(3, std::vector<uint8_t>(20000));
    IIRState* st[3];
    for (int c = 0; c < 3; ++c)
        ASSERT_EQ(zylsIIRInit_BiQuad_32f(&st[c], taps.data(), 2, nullptr, bufs[c].data()), StatusOk);
    // The vector constructor copies one random signal three times, so all channels start with
    // identical input.
    std::vector<std::vector<float>> x(3, fromLv<float>(randomSignal<float>(n, false))), y(3, std::vector<float>(n));
    const float* src[3] = {x[0].data(), x[1].data(), x[2].data()};
    float* dst[3] = {y[0].data(), y[1].data(), nullptr};
    // A channel count of 0 is refused before any state moves; the comparison with a fresh state
    // further down depends on that.
    EXPECT_EQ(zylsIIR_32f_P(src, dst, n, 0, st), StatusBadChannelCount);
    // A missing third destination stops the call after two channels.
    EXPECT_EQ(zylsIIR_32f_P(src, dst, n, 3, st), StatusNullPointer);
    std::vector<uint8_t> rb(20000);
    IIRState* ref;
    ASSERT_EQ(zylsIIRInit_BiQuad_32f(&ref, taps.data(), 2, nullptr, rb.data()), StatusOk);
    std::vector<float> r(n);
    ASSERT_EQ(zylsIIR_32f(x[1].data(), r.data(), n, ref), StatusOk);
    // Channel 1 comes before the null destination, so it must match a single-channel run from a
    // fresh state bit for bit.
    EXPECT_EQ(r, y[1]);
    EXPECT_EQ(std::vector<float>(n, 0.0f), y[2]);
    // Arbitrary-order states are refused by the multi-channel forms.
    std::vector<uint8_t> ab(20000);
    IIRState* arb[1];
    const float t2[4] = {1, 0, 1, -0.5f};
    ASSERT_EQ(zylsIIRInit_32f(&arb[0], t2, 1, nullptr, ab.data()), StatusOk);
    EXPECT_EQ(zylsIIR_32f_P(src, dst, n, 1, arb), StatusBadContext);

    // In place, both biquad forms, over two calls: the outputs and the
    // delay lines of the out-of-place form.
    for (bool df1 : {false, true}) {
        // Buffers 0 and 1 hold the out-of-place states, 2 and 3 the in-place ones.
        std::vector<std::vector<uint8_t>> mem(4, std::vector<uint8_t>(20000));
        IIRState *op[2], *ip[2];
        for (int c = 0; c < 2; ++c) {
            ASSERT_EQ((df1 ? zylsIIRInit_BiQuad_DF1_32f : zylsIIRInit_BiQuad_32f)(&op[c], taps.data(), 2, nullptr, mem[c].data()), StatusOk);
            ASSERT_EQ((df1 ? zylsIIRInit_BiQuad_DF1_32f : zylsIIRInit_BiQuad_32f)(&ip[c], taps.data(), 2, nullptr, mem[2 + c].data()), StatusOk);
        }
        std::vector<std::vector<float>> out(2, std::vector<float>(n)), io = {x[0], x[2]};
        io[1][5] = 3.0f; // the channels differ
        // Copied before io is filtered, since the in-place calls overwrite their own input.
        const std::vector<std::vector<float>> in = io;
        for (int part = 0; part < 2; ++part) {
            // The first call covers samples 0 to 122 and the second the other 177.
            const int at = part ? 123 : 0, len = part ? n - 123 : 123;
            const float* s2[2] = {in[0].data() + at, in[1].data() + at};
            float* d2[2] = {out[0].data() + at, out[1].data() + at};
            float* io2[2] = {io[0].data() + at, io[1].data() + at};
            ASSERT_EQ(zylsIIR_32f_P(s2, d2, len, 2, op), StatusOk);
            ASSERT_EQ(zylsIIR_32f_IP(io2, len, 2, ip), StatusOk);
        }
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(io[c], out[c]) << "df1 " << df1 << " channel " << c;
            std::vector<float> lo(8), li(8);
            ASSERT_EQ(zylsIIRGetDlyLine_32f(op[c], lo.data()), StatusOk);
            ASSERT_EQ(zylsIIRGetDlyLine_32f(ip[c], li.data()), StatusOk);
            EXPECT_EQ(lo, li);
        }
        // Confirms that the changed sample reached the output. With equal channels, a mix-up
        // between them would pass the checks above.
        EXPECT_NE(out[0], out[1]);
        float* io2[2] = {io[0].data(), io[1].data()};
        EXPECT_EQ(zylsIIR_32f_IP(io2, n, 0, ip), StatusBadChannelCount);
        EXPECT_EQ(zylsIIR_32f_IP(io2, 0, 2, ip), StatusBadSize);
        EXPECT_EQ(zylsIIR_32f_IP(io2, n, 1, arb), StatusBadContext);
        // The three refused calls must leave the samples as they were.
        EXPECT_EQ(io[0], out[0]);
    }
}

TEST(IirFilter, ArgumentChecks)
{
    std::vector<uint8_t> b32(20000), bc(40000);
    IIRState *s32, *sc;
    const float t[4] = {1, 0, 1, -0.5f};
    const Zyl32fc tc[4] = {{1, 0}, {0, 0}, {1, 0}, {-0.5f, 0}};
    ASSERT_EQ(zylsIIRInit_32f(&s32, t, 1, nullptr, b32.data()), StatusOk);
    ASSERT_EQ(zylsIIRInit_32fc(&sc, tc, 1, nullptr, bc.data()), StatusOk);
    float x[4] = {1, 2, 3, 4}, y[4];
    Zyl32fc xc[4] = {}, yc[4];
    // Both the pointer and the length are bad here, which fixes the order of the checks: null
    // pointers are reported before sizes.
    EXPECT_EQ(zylsIIR_32f(nullptr, y, 0, s32), StatusNullPointer);
    EXPECT_EQ(zylsIIR_32f(x, y, 0, s32), StatusBadSize);
    EXPECT_EQ(zylsIIR_32f(x, y, 4, sc), StatusBadContext);
    // Four floats are as many bytes as two doubles, so the cast buffers have room for the
    // requested length. The state check has to refuse the call.
    EXPECT_EQ(zylsIIR_64f(reinterpret_cast<double*>(x), reinterpret_cast<double*>(y), 2, s32), StatusBadContext);
    EXPECT_EQ(zylsIIR_32fc(xc, yc, 4, s32), StatusBadContext);
    EXPECT_EQ(zylsIIR_32fc_I(xc, -1, sc), StatusBadSize);
    // Taps of the same type are not enough: a state made for Zyl32fc data is refused by the form
    // that filters Zyl16sc data.
    EXPECT_EQ(zylsIIR32fc_16sc_Sfs(reinterpret_cast<Zyl16sc*>(x), reinterpret_cast<Zyl16sc*>(y), 2, sc, 0),
              StatusBadContext);
}


// Cascades long and odd enough to use every way the kernel pairs sections
// (matrices kept or rebuilt, a last section alone): against the reference
// in one call and in calls of random lengths (short calls go sample by
// sample, so the bits may differ). Own generator, so that the data of the
// other tests stays as it is.
TEST(IirFilter, LongBiquadCascades)
{
    std::mt19937_64 g(0xB1C0);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int S : {5, 17, 20}) {
        std::vector<LC> sec;
        for (int s = 0; s < S; ++s) {
            // Pole radius r lies between 0.5 and 0.95 and angle w between 0 and 3. Keeping r below
            // 1 makes every section stable.
            const double r = 0.5 + 0.45 * std::fabs(u(g)), w = 3.0 * std::fabs(u(g));
            // Pushes b0, b1, b2 and an a0 between 0.75 and 1.25. A braced list is evaluated left
            // to right, so the draws keep a fixed order.
            for (double v : {u(g), u(g), u(g), 1.0 + 0.25 * u(g)})
                sec.push_back(LC(v));
            // At this point the last element is a0. The pole pair gives a1 = -2 r cos(w) a0 and a2
            // = r * r * a0; r = 0.5, w = 0 and a0 = 1 give 1, -1, 0.25, a double pole at 0.5.
            sec.push_back(-2 * r * std::cos(w) * std::real(sec.back()));
            // With a1 now pushed, a0 has moved to the second place from the end.
            sec.push_back(r * r * std::real(sec[sec.size() - 2]));
        }
        const std::vector<float> taps = fromLv<float>(sec);
        sec = toLv(taps);
        std::vector<float> x(3000);
        for (auto& v : x)
            v = float(u(g));
        int32_t size = 0;
        ASSERT_EQ(zylsIIRGetStateSize_BiQuad_32f(S, &size), StatusOk);
        std::vector<uint8_t> b1(static_cast<size_t>(size)), b2(static_cast<size_t>(size));
        IIRState *s1, *s2;
        ASSERT_EQ(zylsIIRInit_BiQuad_32f(&s1, taps.data(), S, nullptr, b1.data()), StatusOk);
        ASSERT_EQ(zylsIIRInit_BiQuad_32f(&s2, taps.data(), S, nullptr, b2.data()), StatusOk);
        std::vector<float> y1(x.size()), y2(x.size());
        ASSERT_EQ(zylsIIR_32f(x.data(), y1.data(), int32_t(x.size()), s1), StatusOk);
        EXPECT_LT(relErr(toLv(y1), refCascade(sec, toLv(x))), 3e-4L) << S;
        for (int p = 0; p < int(x.size());) {
            // Call lengths run from 1 to 1500, clipped to what is left.
            const int c = std::min(int(x.size()) - p, 1 + int(g() % 1500));
            ASSERT_EQ(zylsIIR_32f(x.data() + p, y2.data() + p, c, s2), StatusOk);
            p += c;
        }
        EXPECT_LT(relErr(toLv(y2), refCascade(sec, toLv(x))), 3e-4L) << S;
    }
}

} // namespace
