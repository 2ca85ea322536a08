// The block driver's rules on synthetic kernels, for every lane form and
// shape: flagged lanes repaired in element order, a warning stored before the
// hook and read back after it, the last warning as the status, blocks and
// short blocks alike, in place, the second path, streaming without special
// lanes, nothing outside the caller's arrays touched.
#include "vmath/frame/driver.h"
#include "vmath/frame/lanes.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <immintrin.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Runs the block drivers on small arithmetic kernels whose results are known in closed form. The
// tests with special lanes pass recording or recordingPairs as the driver's hook, which appends a
// Call to the global gCalls, so a run must start with gCalls cleared and gOverride at 0. withCodes
// plants the inputs that need repair or a warning, a kernel turns them into results, and
// expectCalls rebuilds the expected calls and status from a saved copy of the source, because an
// in-place run overwrites the source itself. The second-path test builds its own expectation, and
// the streaming test uses no hook at all.
struct Call {
    int32_t status, index;
    const void *src1, *src2;
    void *dst1, *dst2;
    const int32_t* word;
    double stored1, stored2; // the element (both results) when the hook ran
};
std::vector<Call> gCalls;
// Set to 123 in one test, which puts it back to 0 before it ends; a value left here would alter
// the results of the tests after it.
double gOverride = 0; // nonzero: the hook writes it into the element

// Destinations of U (dst2 == dst1 for one destination).
template <class U>
void recording(int32_t status, int32_t index, const void* s1, const void* s2, void* d1, void* d2, const int32_t* w)
{
    U* a = static_cast<U*>(d1);
    U* b = static_cast<U*>(d2);
    // The element is read before the override below, so the record holds what was in the
    // destination on entry to the hook. With one destination d1 equals d2 and both stored values
    // are the same.
    gCalls.push_back({status, index, s1, s2, d1, d2, w, double(a[index]), double(b[index])});
    if (gOverride != 0)
        a[index] = U(gOverride);
}
// One array of pairs of U: the element's parts.
template <class U>
void recordingPairs(int32_t status, int32_t index, const void* s1, const void* s2, void* d1, void* d2,
                    const int32_t* w)
{
    // d2 is recorded but not read through: element 3 has its parts at a[6] and a[7].
    U* a = static_cast<U*>(d1);
    gCalls.push_back({status, index, s1, s2, d1, d2, w, double(a[2 * index]), double(a[2 * index + 1])});
    if (gOverride != 0)
        a[2 * index] = U(gOverride);
}

// The tests compare its address, to show that the pointer given to the driver reaches the hook
// unchanged.
constexpr int32_t kWord = 0;

// The synthetic method: r = x + 1 (and r2 = 2 x); lanes of a negative x are
// special, and the routine writes -10 x (and -20 x), warning with -x where
// that is 12, 18 or 19.
template <class T>
StatusCode warningOf(T x)
{
    // The status is the negated input, so -12 gives 12. Other negative inputs such as -1, -2 and
    // -3 are repaired without a warning, which lets the tests tell a repair from a hook call.
    return x == T(-12) || x == T(-18) || x == T(-19) ? StatusCode(-x) : StatusOk;
}
template <class T>
StatusCode repair1(const T* x, T* r)
{
    *r = T(-10) * *x;
    // The source is read again after the store, so x and r must not be the same element: with -12
    // the store would leave 120, and warningOf(120) is StatusOk. The in-place runs therefore need
    // the driver to hand over a source value that the store does not reach.
    return warningOf(*x);
}
// The source is read once for each result and once more for the status, so it must not overlap r1
// or r2.
template <class T>
StatusCode repair2(const T* x, T* r1, T* r2)
{
    *r1 = T(-10) * *x;
    *r2 = T(-20) * *x;
    return warningOf(*x);
}

// std::function hides the differing lambda types, so one list can hold all lane forms and one loop
// can run them.
template <class T>
using Kernel1 = std::function<StatusCode(const T*, T*, int32_t)>;

constexpr VmPlan k16{.block = 16};
constexpr VmPlan k32{.block = 32};
// Padding the method would flag: the padding lanes must never count.
constexpr VmPlan kSpecialFill{.block = 32, .fill = -19.0};

// Every lane form of one source, one destination, with blocks of 16 and 32.
template <class T>
std::vector<std::pair<std::string, Kernel1<T>>> kernels1()
{
    const auto lane = [](T x) { return x + T(1); };
    // The second parameter is the lane's result, which this test of the source does not need.
    const auto special = [](T x, T) { return x < T(0); };
    std::vector<std::pair<std::string, Kernel1<T>>> k;
    // The lambdas that use locals of this function capture them by copy, since the kernels are
    // called after it has returned.
    k.push_back({"lanes/16", [=](const T* x, T* d, int32_t n) {
                     return ownVmDrive1<k16, &recording<T>>(x, d, n, &kWord, ownVmLanes(lane, special), repair1<T>);
                 }});
    // The lane and special functions are those of the entry before; the explicit int64_t and the
    // block size are what differ.
    k.push_back({"lanes64/32", [=](const T* x, T* d, int32_t n) {
                     return ownVmDrive1<k32, &recording<T>>(x, d, n, &kWord, ownVmLanes<int64_t>(lane, special),
                                                           repair1<T>);
                 }});
    // One function returns the value and the flag together, so no separate special test is passed.
    k.push_back({"flagged/32", [](const T* x, T* d, int32_t n) {
                     const auto flagged = [](T v) { return VmFlagged<T>{v + T(1), v < T(0)}; };
                     return ownVmDrive1<k32, &recording<T>>(x, d, n, &kWord, ownVmLanes(flagged), repair1<T>);
                 }});
    // The auto parameters let the lambda be instantiated for the driver's pack type, and vlt
    // stands where a scalar lane would use a plain comparison.
    k.push_back({"packed1/32", [](const T* x, T* d, int32_t n) {
                     return ownVmDrive1<k32, &recording<T>>(
                         x, d, n, &kWord,
                         ownVmPackedLanes<T, 1>([](auto v) { return v + T(1); },
                                                [](auto v, auto) { return vlt(v, T(0)); }),
                         repair1<T>);
                 }});
    // The method itself returns value and flags through ownVmFlagged, the packed counterpart of
    // the flagged entry above.
    k.push_back({"packed2/32, method flags", [](const T* x, T* d, int32_t n) {
                     return ownVmDrive1<k32, &recording<T>>(
                         x, d, n, &kWord,
                         ownVmPackedLanes<T, 2>([](auto v) { return ownVmFlagged(v + T(1), vlt(v, T(0))); }),
                         repair1<T>);
                 }});
    // The fill of -19 is an input that warns. If a padding lane of a short block were counted, the
    // hook would run once too often and the size check in expectCalls would fail.
    k.push_back({"packed4/32, flagged fill", [](const T* x, T* d, int32_t n) {
                     return ownVmDrive1<kSpecialFill, &recording<T>>(
                         x, d, n, &kWord,
                         ownVmPackedLanes<T, 4>([](auto v) { return v + T(1); },
                                                [](auto v, auto) { return vlt(v, T(0)); }),
                         repair1<T>);
                 }});
#if defined(__AVX2__)
    // Lanes in a 32-byte vector: 8 floats or 4 doubles.
    constexpr int W = int(32 / sizeof(T));
    // Hand-written vectors that return their mask, and that leave the lanes
    // to the special test.
    const auto vecMask = [](const T* x, T* r) {
        // The branch for the other element size is discarded at compile time; its loads would not
        // accept this pointer type.
        if constexpr (sizeof(T) == 4) {
            // The source stays in v, so the mask below is still taken from the source when r is x
            // and the store has replaced it.
            const __m256 v = _mm256_loadu_ps(x);
            _mm256_storeu_ps(r, _mm256_add_ps(v, _mm256_set1_ps(1.0f)));
            // Bit k is set when lane k is negative. For withCodes of length 8, the lanes -1, 1, 2,
            // -19, -2, 5, 6, -18 give bits 0, 3, 4 and 7, which is 153. The ordered comparison
            // leaves a NaN lane unflagged.
            return _mm256_movemask_ps(_mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_LT_OQ));
        } else {
            const __m256d v = _mm256_loadu_pd(x);
            _mm256_storeu_pd(r, _mm256_add_pd(v, _mm256_set1_pd(1.0)));
            return _mm256_movemask_pd(_mm256_cmp_pd(v, _mm256_setzero_pd(), _CMP_LT_OQ));
        }
    };
    // Drops the mask and returns void, so the special lanes have to be found by the scalar special
    // test.
    const auto vecVoid = [vecMask](const T* x, T* r) { vecMask(x, r); };
    // The shift binds tighter than the or, so the second vector's mask lands above the first: for
    // floats its lane 3 becomes bit 11. The two calls may run in either order because they touch
    // separate ranges.
    const auto vecTwo = [vecMask](const T* x, T* r) { return vecMask(x, r) | vecMask(x + W, r + W) << W; };
    k.push_back({"vector/16", [=](const T* x, T* d, int32_t n) {
                     return ownVmDrive1<k16, &recording<T>>(x, d, n, &kWord,
                                                           ownVmVectorLanes<W>(vecMask, lane, special), repair1<T>);
                 }});
    k.push_back({"vector-void/32", [=](const T* x, T* d, int32_t n) {
                     return ownVmDrive1<k32, &recording<T>>(x, d, n, &kWord,
                                                           ownVmVectorLanes<W>(vecVoid, lane, special), repair1<T>);
                 }});
    // Two step widths are given: vecTwo handles 2 W elements and vecMask handles W, so for floats
    // 16 and 8.
    k.push_back({"vector-two/32", [=](const T* x, T* d, int32_t n) {
                     return ownVmDrive1<k32, &recording<T>>(
                         x, d, n, &kWord, ownVmVectorLanes<2 * W, W>(vecTwo, vecMask, lane, special), repair1<T>);
                 }});
#endif
    return k;
}

// Source values: i mod 50, and at some places the codes of special lanes.
template <class T>
std::vector<T> withCodes(int len)
{
    std::vector<T> x(len);
    for (int i = 0; i < len; ++i)
        x[i] = T(i % 50);
    // Later pairs overwrite earlier ones where places coincide. At length 1 the places 0, len / 2
    // and len - 1 are all element 0, which ends as -18; at length 40 element 39 is first -12 and
    // then -18. Places beyond the length are skipped.
    for (auto [i, c] : std::vector<std::pair<int, int>>{
             {0, -1}, {3, -19}, {len / 2, -2}, {33, -19}, {39, -12}, {47, -3}, {len - 1, -18}})
        if (i < len)
            x[i] = T(c);
    return x;
}

// Takes the source as it was before the run. A scale2 of 0 means there is one result and leaves
// stored2 unchecked; the two-result tests pass -20, the factor of repair2.
template <class T>
void expectCalls(const std::vector<T>& x0, int len, const void* s1, const void* s2, const void* d1,
                 const void* d2, StatusCode got, double scale2)
{
    std::vector<int> warned;
    StatusCode want = StatusOk;
    // The scan goes upward, so warned is in element order and want ends as the last warning. For
    // withCodes of length 40 the warnings are at 3, 33 and 39 with codes 19, 19 and 18, and the
    // status must be 18.
    for (int i = 0; i < len; ++i)
        if (warningOf(x0[i]) != StatusOk) {
            warned.push_back(i);
            want = warningOf(x0[i]);
        }
    EXPECT_EQ(got, want);
    // Must be an assertion, because the loop below indexes gCalls by the expected count and would
    // run past the end if calls were missing.
    ASSERT_EQ(gCalls.size(), warned.size());
    for (size_t k = 0; k < warned.size(); ++k) {
        const Call& c = gCalls[k];
        const T x = x0[warned[k]];
        EXPECT_EQ(c.index, warned[k]);
        // Each call carries its own element's status, unlike the returned status, which is the
        // last one.
        EXPECT_EQ(c.status, warningOf(x));
        // The hook gets the start of the caller's arrays together with an index, not a pointer to
        // the element or to a block.
        EXPECT_EQ(c.src1, s1);
        EXPECT_EQ(c.src2, s2);
        EXPECT_EQ(c.dst1, d1);
        EXPECT_EQ(c.dst2, d2);
        EXPECT_EQ(c.word, &kWord);
        // Computed from x0, since in place the element no longer holds its source. The values are
        // small integers, so the product is exact in float too and equality is the right test.
        EXPECT_EQ(c.stored1, -10.0 * double(x)) << "stored before the hook";
        if (scale2 != 0) {
            EXPECT_EQ(c.stored2, scale2 * double(x)) << "stored before the hook";
        }
    }
}

// Lengths on and around multiples of 8, 16 and 32, and some that mix full and short blocks: 40 is
// one block of 32 or two of 16 with 8 left over, and 100 leaves 4 over for either block size.
const int kLengths[] = {1, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 40, 63, 64, 65, 100};

template <class T>
void runKernels1()
{
    for (const auto& [name, kernel] : kernels1<T>())
        for (int len : kLengths)
            for (bool inPlace : {false, true}) {
                SCOPED_TRACE(testing::Message() << name << " len " << len << (inPlace ? " in place" : ""));
                const std::vector<T> x0 = withCodes<T>(len);
                // Both arrays exist in the in-place run too, so the guard checks at the end also
                // cover the destination that nothing should write.
                zyltest::Guarded<T> s(len, sizeof(T)), d(len, 3 * sizeof(T));
                std::copy(x0.begin(), x0.end(), s.p);
                T* out = inPlace ? s.p : d.p;
                gCalls.clear();
                const StatusCode st = kernel(s.p, out, len);
                // With one source and one destination the driver reports each pointer twice, and
                // in place all four are the same.
                expectCalls(x0, len, s.p, s.p, out, out, st, 0);
                for (int i = 0; i < len; ++i)
                    EXPECT_EQ(out[i], x0[i] < T(0) ? T(-10) * x0[i] : x0[i] + T(1)) << i;
                EXPECT_TRUE(s.guardsIntact());
                EXPECT_TRUE(d.guardsIntact());
            }
}

TEST(Driver, OneSourceEveryLaneForm)
{
    // Both element types are needed because the vector width and the intrinsics chosen in kernels1
    // depend on them.
    runKernels1<float>();
    runKernels1<double>();
}

TEST(Driver, WhatTheHookLeavesIsTheResult)
{
    for (const auto& [name, kernel] : kernels1<float>()) {
        SCOPED_TRACE(name);
        std::vector<float> x(40, 2.0f), d(40);
        // Element 18 lies in a full block for either block size, while 37 is among the 8 elements
        // left after 32.
        x[18] = -19.0f;
        x[37] = -12.0f;
        gCalls.clear();
        gOverride = 123.0;
        // The status is that of element 37, the last to warn. The hook's write changes the stored
        // result and leaves the status alone.
        EXPECT_EQ(kernel(x.data(), d.data(), 40), StatusWarnOverflow);
        gOverride = 0;
        EXPECT_EQ(d[18], 123.0f);
        EXPECT_EQ(d[37], 123.0f) << "the short block too";
        // The neighbour of a repaired element keeps its ordinary result, 2 + 1.
        EXPECT_EQ(d[17], 3.0f);
    }
}

TEST(Driver, ChecksComeFirstAndTouchNothing)
{
    for (const auto& [name, kernel] : kernels1<float>()) {
        SCOPED_TRACE(name);
        // The source would be repaired with a warning if it were processed, so an unchanged d and
        // an empty gCalls show that the driver returned before any lane ran.
        float a = -12, d = 5;
        gCalls.clear();
        // Size and pointers are both bad here, and the size error wins: the length is tested
        // before the pointers.
        EXPECT_EQ(kernel(nullptr, nullptr, 0), StatusBadSize);
        EXPECT_EQ(kernel(&a, &d, -3), StatusBadSize);
        EXPECT_EQ(kernel(nullptr, &d, 1), StatusNullPointer);
        EXPECT_EQ(kernel(&a, nullptr, 1), StatusNullPointer);
        EXPECT_EQ(d, 5.0f);
        EXPECT_TRUE(gCalls.empty());
    }
}

// Two sources: the codes in the second; r = a + b.
TEST(Driver, TwoSources)
{
    using F = float;
    const auto lane = [](F a, F b) { return a + b; };
    const auto special = [](F, F b, F) { return b < F(0); };
    // Repairs from the second source alone, which is why expectCalls can take b0 as the source and
    // expect -10 b.
    const auto repair = [](const F*, const F* b, F* r) { return repair1(b, r); };
    std::vector<std::pair<std::string, std::function<StatusCode(const F*, const F*, F*, int32_t)>>> kernels = {
        {"lanes", [=](const F* a, const F* b, F* d, int32_t n) {
             return ownVmDrive2<k16, &recording<F>>(a, b, d, n, &kWord, ownVmLanes(lane, special), repair);
         }},
        {"packed", [=](const F* a, const F* b, F* d, int32_t n) {
             return ownVmDrive2<k32, &recording<F>>(
                 a, b, d, n, &kWord,
                 ownVmPackedLanes<F, 2, 2>([](auto x, auto y) { return x + y; },
                                           [](auto, auto y, auto) { return vlt(y, F(0)); }),
                 repair);
         }},
        {"packed, method flags", [=](const F* a, const F* b, F* d, int32_t n) {
             return ownVmDrive2<k16, &recording<F>>(
                 a, b, d, n, &kWord,
                 ownVmPackedLanes<F, 2, 2>([](auto x, auto y) { return ownVmFlagged(x + y, vlt(y, F(0))); }), repair);
         }}};
#if defined(__AVX2__)
    kernels.push_back({"vector", [=](const F* a, const F* b, F* d, int32_t n) {
                           // The second source is held in v before the store, so the mask is right
                           // even when the result goes over y.
                           const auto vec = [](const F* x, const F* y, F* r) {
                               const __m256 v = _mm256_loadu_ps(y);
                               _mm256_storeu_ps(r, _mm256_add_ps(_mm256_loadu_ps(x), v));
                               return _mm256_movemask_ps(_mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_LT_OQ));
                           };
                           return ownVmDrive2<k32, &recording<F>>(a, b, d, n, &kWord,
                                                                 ownVmVectorLanes<8>(vec, lane, special), repair);
                       }});
#endif
    for (const auto& [name, kernel] : kernels)
        for (int len : kLengths)
            for (int inPlace : {0, 1, 2}) {
                SCOPED_TRACE(testing::Message() << name << " len " << len << " in place " << inPlace);
                const std::vector<F> b0 = withCodes<F>(len);
                // The 0.5 makes the first source visible in the result: an ordinary 7 must come
                // out as 7.5, exactly.
                std::vector<F> a(len, 0.5f), b = b0, d(len, 7.0f);
                // 0 writes to a separate array, 1 over the first source and 2 over the second, the
                // one that decides which lanes are special.
                F* out = inPlace == 1 ? a.data() : inPlace == 2 ? b.data() : d.data();
                gCalls.clear();
                const StatusCode st = kernel(a.data(), b.data(), out, len);
                expectCalls(b0, len, a.data(), b.data(), out, out, st, 0);
                for (int i = 0; i < len; ++i)
                    EXPECT_EQ(out[i], b0[i] < 0 ? -10 * b0[i] : 0.5f + b0[i]) << i;
            }
}

// One source, two results: into two arrays, and into the parts of one
// complex array.
TEST(Driver, TwoResults)
{
    using F = float;
    // x is taken by value, so writing r1 cannot disturb the computation of r2 when the first
    // result goes over the source.
    const auto lane = [](F x, F& r1, F& r2) {
        r1 = x + 1;
        r2 = 2 * x;
    };
    const auto special = [](F x, F, F) { return x < 0; };
    // Calls drive once for each lane form. The forms have different types, so they go through a
    // generic lambda and not through a list.
    const auto laneForms = [&](auto drive) {
        drive(ownVmLanes(lane, special));
#if defined(__AVX2__)
        drive(ownVmVectorLanes<8>(
            [](const F* x, F* r1, F* r2) {
                const __m256 v = _mm256_loadu_ps(x);
                _mm256_storeu_ps(r1, _mm256_add_ps(v, _mm256_set1_ps(1.0f)));
                _mm256_storeu_ps(r2, _mm256_add_ps(v, v));
                return _mm256_movemask_ps(_mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_LT_OQ));
            },
            lane, special));
#endif
    };
    for (int len : kLengths) {
        SCOPED_TRACE(testing::Message() << "len " << len);
        const std::vector<F> x0 = withCodes<F>(len);
        laneForms([&](auto lanes) {
            for (bool inPlace : {false, true}) {
                std::vector<F> x = x0, d1(len, 7.0f), d2(len, 7.0f);
                // In place means that the first result goes over the source; the second always has
                // its own array.
                F* o1 = inPlace ? x.data() : d1.data();
                gCalls.clear();
                const StatusCode st =
                    ownVmDrive1x2<k32, &recording<F>>(x.data(), o1, d2.data(), len, &kWord, lanes, repair2<F>);
                expectCalls(x0, len, x.data(), x.data(), o1, d2.data(), st, -20);
                for (int i = 0; i < len; ++i) {
                    EXPECT_EQ(o1[i], x0[i] < 0 ? -10 * x0[i] : x0[i] + 1) << i;
                    EXPECT_EQ(d2[i], x0[i] < 0 ? -20 * x0[i] : 2 * x0[i]) << i;
                }
            }
            // The pair form has no in-place run: the destination is an array of complex elements,
            // each with room for both results. The driver can thus read x0 directly, as it is not
            // overwritten.
            zyltest::Guarded<Zyl32fc> d(len, 8);
            gCalls.clear();
            const StatusCode st =
                ownVmDrivePairs<k32, &recordingPairs<F>>(x0.data(), d.p, len, &kWord, lanes, repair2<F>);
            expectCalls(x0, len, x0.data(), x0.data(), d.p, d.p, st, -20);
            for (int i = 0; i < len; ++i) {
                EXPECT_EQ(d.p[i].re, x0[i] < 0 ? -10 * x0[i] : x0[i] + 1) << i;
                EXPECT_EQ(d.p[i].im, x0[i] < 0 ? -20 * x0[i] : 2 * x0[i]) << i;
            }
            EXPECT_TRUE(d.guardsIntact());
        });
    }
}

// The main method serves |x| <= 1000 and x >= 0; the flagged lanes take the
// second path (100 x), whose test hands -19 (and -12) on to the routine.
TEST(Driver, SecondPath)
{
    using F = float;
    const auto main = ownVmLanes([](F x) { return x + 1; }, [](F x, F) { return x < 0 || x > 1000; });
    // Narrower than repair1's own warnings: -18 would warn there, but it is not picked here, so it
    // keeps the second path's result and makes no call.
    const auto pick = [](F x, F) { return x == -19 || x == -12; };
    const auto second = ownVmSecondPath(ownVmLanes([](F x) { return 100 * x; }, pick));
#if defined(__AVX2__)
    // The vector function returns nothing, so the lanes for the routine are found by pick.
    const auto secondV = ownVmSecondPath(ownVmVectorLanes<8>(
        [](const F* x, F* r) { _mm256_storeu_ps(r, _mm256_mul_ps(_mm256_loadu_ps(x), _mm256_set1_ps(100.0f))); },
        [](F x) { return 100 * x; }, pick));
#else
    // Without AVX2 the two settings of the vector flag still differ in block size, 32 against 16.
    const auto secondV = second;
#endif
    for (int len : kLengths)
        for (bool inPlace : {false, true})
            for (bool vector : {false, true}) {
                SCOPED_TRACE(testing::Message() << "len " << len << (inPlace ? " in place" : "")
                                                << (vector ? " vector" : ""));
                std::vector<F> x0 = withCodes<F>(len);
                // The planted codes are all negative; this one value reaches the upper bound in
                // the main method's test.
                if (len > 20)
                    x0[20] = 5000;
                std::vector<F> x = x0, d(len, 7.0f);
                F* out = inPlace ? x.data() : d.data();
                gCalls.clear();
                const StatusCode st =
                    vector ? ownVmDrive1<k32, &recording<F>>(x.data(), out, len, &kWord, main, repair1<F>, secondV)
                           : ownVmDrive1<k16, &recording<F>>(x.data(), out, len, &kWord, main, repair1<F>, second);
                // expectCalls does not fit here because it would count -18 as a warning. At length
                // 1 the single element is -18, so there must be no call and StatusOk.
                std::vector<int> warned;
                StatusCode want = StatusOk;
                for (int i = 0; i < len; ++i)
                    if (x0[i] == -19 || x0[i] == -12) {
                        warned.push_back(i);
                        want = StatusCode(-x0[i]);
                    }
                EXPECT_EQ(st, want);
                ASSERT_EQ(gCalls.size(), warned.size());
                for (size_t k = 0; k < warned.size(); ++k)
                    EXPECT_EQ(gCalls[k].index, warned[k]);
                for (int i = 0; i < len; ++i) {
                    const F v = x0[i];
                    // Follows the order of the paths: -19 reaches the routine and gives 190, -18
                    // stops at the second path with -1800, 5000 gives 500000 there, and 7 gives 8
                    // in the main method.
                    const F want = v == -19 || v == -12 ? -10 * v : v < 0 || v > 1000 ? 100 * v : v + 1;
                    EXPECT_EQ(out[i], want) << i;
                }
            }
}

// No special lanes: the driver streams, in place too, and writes nothing
// past the end.
TEST(Driver, StreamsWithoutSpecialLanes)
{
    using F = double;
    // These calls pass no special test, no repair routine and no hook, and a null word pointer, so
    // a result can come from the lanes alone.
    std::vector<std::pair<std::string, Kernel1<F>>> kernels = {
        {"lanes", [](const F* x, F* d, int32_t n) {
             return ownVmDrive1(x, d, n, nullptr, ownVmLanes([](F v) { return v * 3; }));
         }},
        {"packed", [](const F* x, F* d, int32_t n) {
             return ownVmDrive1(x, d, n, nullptr, ownVmPackedLanes<F, 2>([](auto v) { return v * F(3); }));
         }}};
#if defined(__AVX2__)
    kernels.push_back({"vector", [](const F* x, F* d, int32_t n) {
                           const auto one = [](const F* a, F* r) {
                               _mm256_storeu_pd(r, _mm256_mul_pd(_mm256_loadu_pd(a), _mm256_set1_pd(3.0)));
                           };
                           // Sixteen elements as four vectors of 4; the 16 and 4 given to
                           // ownVmVectorLanes below must match what four and one handle.
                           const auto four = [one](const F* a, F* r) {
                               for (int i = 0; i < 16; i += 4)
                                   one(a + i, r + i);
                           };
                           return ownVmDrive1(x, d, n, nullptr,
                                              ownVmVectorLanes<16, 4>(four, one, [](F v) { return v * 3; }));
                       }});
#endif
    for (const auto& [name, kernel] : kernels)
        for (int len : kLengths)
            for (bool inPlace : {false, true}) {
                SCOPED_TRACE(testing::Message() << name << " len " << len << (inPlace ? " in place" : ""));
                zyltest::Guarded<F> s(len, 8), d(len, 24);
                // Starts at -7, so negative values and zero pass through the ordinary lanes as
                // well.
                for (int i = 0; i < len; ++i)
                    s.p[i] = F(i) - 7;
                F* out = inPlace ? s.p : d.p;
                EXPECT_EQ(kernel(s.p, out, len), StatusOk);
                for (int i = 0; i < len; ++i)
                    EXPECT_EQ(out[i], 3 * (F(i) - 7)) << i;
                EXPECT_TRUE(s.guardsIntact());
                EXPECT_TRUE(d.guardsIntact());
            }
}

} // namespace
