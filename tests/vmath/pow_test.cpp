// Powers of real vectors: x^y of two vectors and x^c by a constant. Special
// values and warnings (the same at every accuracy of a function), the
// documented results of the vector methods, the exponents the power by a
// constant hands to other kernels (each kernel's own special values), its
// inline paths, and block layouts. Accuracy against MPFR is in
// pow_accuracy_test.cpp.
#include "vm_check.h"
#include "vm_exports.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace vmtest;

template <class F>
using PowFn = StatusCode (*)(const F*, const F*, F*, int32_t);
// Here the exponent is a single value for the whole call. The one-source Kernel below is the shape
// of the functions that some of these exponents are handed to.
template <class F>
using PowxFn = StatusCode (*)(const F*, F, F*, int32_t);
template <class F>
using Kernel = StatusCode (*)(const F*, F*, int32_t);

// The constant-exponent exports as the frame tests see them, once for each
// way an exponent can be served (inline, handed over, the vector method).
template <class F>
VmExport powxExport(const std::string& name, PowxFn<F> f, F c)
{
    // std::to_string prints six decimals, so 1/3 shows as c=0.333333. The suffix tells apart the
    // entries that share one function.
    return {name + " c=" + std::to_string(double(c)), 1, 1, vmTypeOf<F>(), vmTypeOf<F>(),
            [f, c](const void* a, const void*, void* d, void*, int32_t n) {
                // The second source pointer is ignored, because the exponent comes from the
                // closure, which holds its own copies of f and c.
                return f(static_cast<const F*>(a), c, static_cast<F*>(d), n);
            }};
}

template <class F>
std::vector<VmExport> powxExports(const char* name, PowxFn<F> f)
{
    std::vector<VmExport> v;
    // The constants are narrowed to F before use. For float, 1.0 / 3 becomes 0x3EAAAAAB, the same
    // bits as the exponent in the hand-over table of A11.
    for (double c : {0.0, 1.0, 2.0, 3.0, -1.0, -2.0, 0.5, -0.5, 1.5, 1.0 / 3, -1.0 / 3, 2.0 / 3, 2.5})
        v.push_back(powxExport<F>(name, f, F(c)));
    return v;
}

const VmRegister kExports{
    vmExport("zylsPow_32f_A21", zylsPow_32f_A21), vmExport("zylsPow_32f_A24", zylsPow_32f_A24),
    vmExport("zylsPow_32f_A11", zylsPow_32f_A11), vmExport("zylsPow_64f_A50", zylsPow_64f_A50),
    vmExport("zylsPow_64f_A53", zylsPow_64f_A53), vmExport("zylsPow_64f_A26", zylsPow_64f_A26),
};
// The list is computed, so the entries are pushed by hand inside an initialiser that runs at
// static initialisation. The register object it returns is empty and serves only to make the
// lambda run.
const VmRegister kPowxExports = [] {
    std::vector<VmExport> all;
    for (const auto& v : {powxExports<float>("zylsPowx_32f_A21", zylsPowx_32f_A21),
                          powxExports<float>("zylsPowx_32f_A24", zylsPowx_32f_A24),
                          powxExports<float>("zylsPowx_32f_A11", zylsPowx_32f_A11),
                          powxExports<double>("zylsPowx_64f_A50", zylsPowx_64f_A50),
                          powxExports<double>("zylsPowx_64f_A53", zylsPowx_64f_A53),
                          powxExports<double>("zylsPowx_64f_A26", zylsPowx_64f_A26)})
        all.insert(all.end(), v.begin(), v.end());
    VmRegister r{};
    for (const auto& e : all)
        vmExports().push_back(e);
    return r;
}();

template <class F>
struct Named {
    const char* name;
    PowFn<F> f;
};
const Named<float> kPow32[] = {
    {"A21", zylsPow_32f_A21}, {"A24", zylsPow_32f_A24}, {"A11", zylsPow_32f_A11}};
// The order matters: the double table in Pow.DocumentedResults has its result columns in this
// order and reads them by index.
const Named<double> kPow64[] = {
    {"A50", zylsPow_64f_A50}, {"A53", zylsPow_64f_A53}, {"A26", zylsPow_64f_A26}};

template <class F>
struct NamedX {
    const char* name;
    PowxFn<F> f;
};
const NamedX<float> kPowx32[] = {
    {"A21", zylsPowx_32f_A21}, {"A24", zylsPowx_32f_A24}, {"A11", zylsPowx_32f_A11}};
const NamedX<double> kPowx64[] = {
    {"A50", zylsPowx_64f_A50}, {"A53", zylsPowx_64f_A53}, {"A26", zylsPowx_64f_A26}};

// One element through the two-vector power. The status is always taken from the kernel and is
// passed on only if the caller gave a pointer.
template <class F>
F callPow(PowFn<F> f, F x, F y, StatusCode* st = nullptr)
{
    F r = F(0);
    const StatusCode s = f(&x, &y, &r, 1);
    if (st)
        *st = s;
    return r;
}

// The base comes before the exponent here, while the case tables of the hand-over test store the
// exponent first.
template <class F>
F callPowx(PowxFn<F> f, F x, F c, StatusCode* st = nullptr)
{
    F r = F(0);
    const StatusCode s = f(&x, c, &r, 1);
    if (st)
        *st = s;
    return r;
}

// The primary template is declared and never defined, so using a type other than float or double
// fails to compile.
template <class F>
struct Bits;
template <>
struct Bits<float> {
    static float of(uint32_t b) { return floatFromBits(b); }
    // The sign bit is set in this NaN, which the vector methods give for a negative base with a
    // fractional exponent. The root kernels give the one with the sign clear, so comparing bits
    // shows which path served a call.
    static constexpr uint32_t kDefaultNaN = 0xFFC00000u;
    static constexpr uint32_t kQuietNaN = 0x7FC00000u;
    // The two quiet NaNs differ in sign and payload, so a result shows which operand it came from.
    // The signalling one has the top fraction bit clear and needs a nonzero payload, since with an
    // all-zero fraction it would be an infinity.
    static constexpr uint32_t kNaNa = 0x7FC12345u, kNaNb = 0xFFC54321u, kSignalling = 0x7FA00001u;
};
template <>
struct Bits<double> {
    static double of(uint64_t b) { return doubleFromBits(b); }
    static constexpr uint64_t kDefaultNaN = 0xFFF8000000000000ull;
    static constexpr uint64_t kQuietNaN = 0x7FF8000000000000ull;
    static constexpr uint64_t kNaNa = 0x7FF8000000012345ull, kNaNb = 0xFFF8000000054321ull,
                              kSignalling = 0x7FF4000000000001ull;
};

template <class F>
struct Case {
    F x, y, want;
    StatusCode status;
};

// The special values of x^y, for both the two-vector power and the vector
// method of the power by a constant.
template <class F>
std::vector<Case<F>> specialCases()
{
    using B = Bits<F>;
    using L = std::numeric_limits<F>;
    const F inf = L::infinity(), nanA = B::of(B::kNaNa), nanB = B::of(B::kNaNb), dnan = B::of(B::kDefaultNaN);
    // From 2^24 for float and 2^53 for double the spacing of the numbers is 2 or more, so no odd
    // value is left. That is why (-2)^big is +Inf and (-1)^big is 1.
    const F big = sizeof(F) == 4 ? F(16777216.0) : F(9007199254740992.0); // every |y| from here on is even
    const StatusCode ok = StatusOk, dom = StatusWarnDomain;
    // Two kinds of case warn here: a zero base with a negative exponent, and a finite negative
    // base with a finite exponent that is not an integer. Overflow and underflow keep StatusOk. An
    // odd integer exponent carries the sign of the base into the result: (-0)^-5 is -Inf, while
    // (-0)^-10 is +Inf.
    std::vector<Case<F>> c = {
        // 1^y and x^0, NaNs included
        {F(1), nanB, F(1), ok}, {F(1), inf, F(1), ok}, {F(1), -inf, F(1), ok}, {F(1), F(-7.25), F(1), ok},
        {nanA, F(0), F(1), ok}, {nanA, -F(0), F(1), ok}, {inf, F(0), F(1), ok}, {F(-3), -F(0), F(1), ok},
        // NaNs: the first operand's when both are NaNs; signalling ones come out quiet
        {nanA, F(2.5), nanA, ok}, {F(2.5), nanB, nanB, ok}, {nanA, nanB, nanA, ok}, {nanB, nanA, nanB, ok},
        {B::of(B::kSignalling), F(3), quieted(B::of(B::kSignalling)), ok},
        {F(0), nanA, nanA, ok}, {F(-1), nanA, nanA, ok},
        // zero bases
        {-F(0), F(-5), -inf, dom}, {F(0), F(-5), inf, dom}, {-F(0), F(5), -F(0), ok}, {F(0), F(5), F(0), ok},
        {-F(0), F(10), F(0), ok}, {-F(0), F(-10), inf, dom}, {F(0), -inf, inf, dom}, {F(0), inf, F(0), ok},
        {-F(0), F(0.25), F(0), ok}, {-F(0), F(-0.25), inf, dom}, {-F(0), -inf, inf, dom},
        // -1
        {F(-1), inf, F(1), ok}, {F(-1), -inf, F(1), ok}, {F(-1), F(-5), F(-1), ok}, {F(-1), F(10), F(1), ok},
        {F(-1), F(2.5), dnan, dom}, {F(-1), big, F(1), ok},
        // infinities
        {F(0.25), inf, F(0), ok}, {F(0.25), -inf, inf, ok}, {F(10), inf, inf, ok}, {F(10), -inf, F(0), ok},
        {F(-10), inf, inf, ok}, {F(-0.25), inf, F(0), ok}, {F(-0.25), -inf, inf, ok},
        {inf, F(-5), F(0), ok}, {-inf, F(-5), -F(0), ok}, {-inf, F(5), -inf, ok}, {-inf, F(10), inf, ok},
        {-inf, F(0.25), inf, ok}, {-inf, F(-0.25), F(0), ok}, {inf, inf, inf, ok}, {inf, -inf, F(0), ok},
        {-inf, inf, inf, ok}, {-inf, -inf, F(0), ok},
        // negative bases
        {F(-8), F(0.25), dnan, dom}, {F(-2), F(-2.5), dnan, dom}, {-L::denorm_min(), F(0.75), dnan, dom},
        {F(-2), F(5), F(-32), ok}, {F(-2), F(10), F(1024), ok}, {F(-2), F(-5), F(-0.03125), ok},
        {F(-2), big, inf, ok}, {F(-0.5), big, F(0), ok}, {-L::max(), F(-5), -F(0), ok},
        // the range
        {F(2), F(-5), F(0.03125), ok},
        {L::denorm_min(), F(10), F(0), ok},
    };
    // The limits of the range depend on the type, so each precision has its own rows.
    if constexpr (sizeof(F) == 4) {
        c.push_back({F(2), F(128), inf, ok});
        // 2^-149 is the smallest subnormal float. Two binades lower, 2^-151 is under half of it
        // and rounds to zero, and the odd exponent leaves a -0 for the base -2.
        c.push_back({F(2), F(-149), L::denorm_min(), ok});
        c.push_back({F(-2), F(-149), -L::denorm_min(), ok});
        c.push_back({F(2), F(-151), F(0), ok});
        c.push_back({F(-2), F(-151), -F(0), ok});
        c.push_back({F(0.5), F(-128), inf, ok});
        // (-0.5)^-127 is -2^127, the lowest power of two a float can hold, and it must not be
        // taken for an overflow.
        c.push_back({F(-0.5), F(-127), F(-1.70141183e38f), ok});
    } else {
        c.push_back({F(2), F(1024), inf, ok});
        c.push_back({F(2), F(-1074), L::denorm_min(), ok});
        c.push_back({F(-2), F(-1075), -F(0), ok}); // halfway: rounds to the even zero
        // 2^-1075.5 lies below the halfway point 2^-1075, so it rounds to zero without a tie.
        c.push_back({F(2), F(-1075.5), F(0), ok});
        c.push_back({L::denorm_min(), F(0.5), F(std::ldexp(1.0, -537)), ok});
        // A base one step above 1 still overflows: the logarithm is about 2^-52, and times 2^1020
        // it gives exp(2^968).
        c.push_back({F(1) + L::epsilon(), F(std::ldexp(1.0, 1020)), inf, ok});
        c.push_back({F(0.5), F(std::ldexp(1.0, 1020)), F(0), ok});
        c.push_back({F(-8), big, inf, ok});
    }
    return c;
}

// Every case alone, then all of them in one vector with ordinary elements
// between them (so that they land in blocks and tails alike): the same bits,
// NaN payloads included, and the status of the last case that warns.
template <class F, class Call>
void expectCases(const char* name, const std::vector<Case<F>>& cases, Call call, bool payloads = true)
{
    // The call argument takes x, y, a status pointer that may be null, a length and an optional
    // output, and returns the first result. Without an output it has room for one element only, so
    // the length must then be 1.
    SCOPED_TRACE(name);
    std::vector<F> xs, ys, want;
    StatusCode last = StatusOk;
    for (const auto& c : cases) {
        StatusCode st;
        const F got = call(&c.x, &c.y, &st, 1);
        EXPECT_TRUE(sameValue(got, c.want, payloads))
            << showBits(c.x) << " ^ " << showBits(c.y) << ": got " << showBits(got) << " want " << showBits(c.want);
        EXPECT_EQ(st, c.status) << showBits(c.x) << " ^ " << showBits(c.y);
        // Three fillers, 1.5, 2.5 and 3.5, go before each case, so case i sits at index 4i + 3.
        // They use the case's own exponent, which lets the constant-exponent test run the whole
        // vector with a single exponent.
        for (int k = 0; k < 3; ++k) {
            xs.push_back(F(1.5 + k));
            ys.push_back(c.y);
            // The expected filler value is the same kernel's result for that element alone, so the
            // long call has to match it bit for bit wherever the element lands. The status is
            // dropped, since positive finite bases give no warning.
            want.push_back(call(&xs.back(), &c.y, nullptr, 1));
        }
        xs.push_back(c.x);
        ys.push_back(c.y);
        want.push_back(c.want);
        // Cases are appended in table order, so the last one to warn here is also the last warning
        // element of the vector.
        if (c.status != StatusOk)
            last = c.status;
    }
    std::vector<F> out(xs.size());
    StatusCode st;
    call(xs.data(), ys.data(), &st, int32_t(xs.size()), out.data());
    EXPECT_EQ(st, last);
    for (size_t i = 0; i < xs.size(); ++i)
        EXPECT_TRUE(sameValue(out[i], want[i], payloads)) << "element " << i << " " << showBits(xs[i]);
}

template <class F>
void powSpecialValues(PowFn<F> f, const char* name)
{
    // The default argument for out works because expectCases receives the closure type itself. A
    // plain function pointer would lose the default, and the calls with four arguments would not
    // compile.
    expectCases<F>(name, specialCases<F>(), [f](const F* x, const F* y, StatusCode* st, int32_t n, F* out = nullptr) {
        F one;
        // The local stands in for the output of single-element calls. A longer call has to pass
        // out, or the kernel would write past this one value.
        F* r = out ? out : &one;
        const StatusCode s = f(x, y, r, n);
        if (st)
            *st = s;
        return *r;
    });
}

TEST(Pow, SpecialValuesAtEveryAccuracy)
{
    for (const auto& k : kPow32)
        powSpecialValues<float>(k.f, k.name);
    for (const auto& k : kPow64)
        powSpecialValues<double>(k.f, k.name);
}

// Exponents no kernel serves other than by its vector method: the special
// values of the power by a constant are those of the two-vector power.
template <class F>
bool generalExponent(F y)
{
    // The list is the same for every accuracy: an exponent that one kernel serves specially is
    // left out for all of them. A zero of either sign matches 0.0. A NaN matches nothing and falls
    // through to true, so it counts as general.
    for (double c : {0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, -1.0, -2.0, -3.0, -4.0, 0.5, -0.5, 1.5})
        if (y == F(c))
            return false;
    return y != F(1.0 / 3) && y != F(-1.0 / 3) && y != F(2.0 / 3);
}

template <class F>
void powxSpecialValues(PowxFn<F> f, const char* name)
{
    // one call per exponent
    std::vector<F> exponents;
    // Exponents are gathered without repeats by comparing with sameValue, payloads included. With
    // == a NaN would never match itself and would be added again for every row that holds it.
    for (const auto& c : specialCases<F>())
        if (generalExponent(c.y) &&
            std::none_of(exponents.begin(), exponents.end(), [&](F e) { return sameValue(e, c.y, true); }))
            exponents.push_back(c.y);
    for (F y : exponents) {
        // This list is never empty, since the exponent was taken from the same table.
        std::vector<Case<F>> same;
        for (const auto& c : specialCases<F>())
            if (sameValue(c.y, y, true))
                same.push_back(c);
        expectCases<F>(name, same, [f](const F* x, const F* yy, StatusCode* st, int32_t n, F* out = nullptr) {
            F one;
            F* r = out ? out : &one;
            // Only the first exponent is read and it is used for the whole vector. That is right
            // because all the rows in same, and the fillers built from them, share this exponent.
            const StatusCode s = f(x, *yy, r, n);
            if (st)
                *st = s;
            return *r;
        });
    }
}

TEST(Powx, SpecialValuesOfTheVectorMethodsAtEveryAccuracy)
{
    for (const auto& k : kPowx32)
        powxSpecialValues<float>(k.f, k.name);
    for (const auto& k : kPowx64)
        powxSpecialValues<double>(k.f, k.name);
}

// A NaN exponent gives NaN but for the base 1; an infinite one follows |x|.
TEST(Powx, NanAndInfiniteExponents)
{
    // The parameters are generic so that one lambda serves both precisions. The callers must pass
    // x, c and want in the kernel's own type, or the deduction in callPowx fails.
    const auto check = [](auto f, auto x, auto c, auto want, StatusCode status) {
        StatusCode st;
        const auto got = callPowx(f, x, c, &st);
        EXPECT_TRUE(sameValue(got, want)) << showBits(x) << " ^ " << showBits(c) << " got " << showBits(got);
        EXPECT_EQ(st, status);
    };
    for (const auto& k : kPowx32) {
        SCOPED_TRACE(k.name);
        const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
        // A NaN exponent is no domain error, not even for the negative base -2 or for zero: the
        // status stays StatusOk.
        for (float x : {0.5f, -2.0f, 0.0f, inf, nan})
            check(k.f, x, nan, nan, StatusOk);
        check(k.f, 1.0f, nan, 1.0f, StatusOk);
        check(k.f, 3.0f, inf, inf, StatusOk);
        check(k.f, 0.5f, inf, 0.0f, StatusOk);
        check(k.f, -1.0f, inf, 1.0f, StatusOk);
        // The zero base with -Inf is the only case in this block that warns; the infinity itself
        // is the expected result.
        check(k.f, 0.0f, -inf, inf, StatusWarnDomain);
    }
    for (const auto& k : kPowx64) {
        SCOPED_TRACE(k.name);
        const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
        for (double x : {0.5, -2.0, 0.0, inf, nan})
            check(k.f, x, nan, nan, StatusOk);
        check(k.f, 1.0, nan, 1.0, StatusOk);
        check(k.f, 3.0, inf, inf, StatusOk);
        check(k.f, 0.5, inf, 0.0, StatusOk);
        check(k.f, -1.0, inf, 1.0, StatusOk);
        check(k.f, 1.0, inf, 1.0, StatusOk);
        check(k.f, 0.0, -inf, inf, StatusWarnDomain);
        // finite exponents of 2^1017 and more: every element goes to the routine
        check(k.f, 0.5, 1e307, 0.0, StatusOk);
        check(k.f, 2.0, 1e307, inf, StatusOk);
        // 1e307 is far above 2^53 and therefore an even integer, so the negative base gives +Inf
        // and no domain warning.
        check(k.f, -2.0, 1e307, inf, StatusOk);
    }
}

// ---- results of the vector methods, bit for bit -------------------------------------------

TEST(Pow, DocumentedResults)
{
    // single precision without tables: the method's own bits
    const float a11[][3] = {{2, 3, 8},
                            {4, 0.5f, 2},
                            {2, 10, 1024},
                            {2, -1, 0.5f},
                            {10, 2, 100.008713f},
                            {0.5f, 0.5f, 0.707001090f},
                            {3, -2, 0.111115068f},
                            {2, 125, floatFromBits(0x7DFFFFC8u)},
                            {3, 1, 3.00013089f},
                            {2, 126, 8.50705917e37f}, // the routine: exactly 2^126
                            {1, 1234.5f, 1},
                            {0.3f, 0, 1},
                            {0.3f, -0.0f, 1}};
    // The values are the method's own bits, not rounded true powers: 3^1 is 3.00013089 and 10^2 is
    // 100.008713 here. A change to the kernel that makes it more accurate would fail this table as
    // well.
    for (const auto& c : a11)
        EXPECT_EQ(bitsOf(callPow(zylsPow_32f_A11, c[0], c[1])), bitsOf(c[2])) << c[0] << " ^ " << c[1];
    for (const auto& k : kPow32) {
        SCOPED_TRACE(k.name);
        // The logarithm of 1 has to come out as exactly 0. At y = 1e30 the smallest residue would
        // be multiplied into an overflow or a zero.
        for (float y : {-3.5f, 0.0f, 1e-30f, 17.0f, 1e30f})
            EXPECT_EQ(callPow(k.f, 1.0f, y), 1.0f) << y;
        EXPECT_EQ(callPow(k.f, 2.0f, 10.0f), 1024.0f);
        EXPECT_EQ(callPow(k.f, 4.0f, 0.5f), 2.0f);
        // the largest finite base goes to the routine in every kernel
        EXPECT_EQ(callPow(k.f, std::numeric_limits<float>::max(), 1.0f), std::numeric_limits<float>::max());
    }
    // A24's range reaches the subnormals through the final rounding
    EXPECT_EQ(callPow(zylsPow_32f_A24, 0.5f, 140.0f), std::ldexp(1.0f, -140));

    // The errors of A26 are part of the expected values. 2^3 and 2^1000 both fall short by the
    // same relative 7.16e-9, while 2^10 and 2^999 come out exact.
    const double d[][5] = {
        // x, y, A50, A53, A26
        {2, 10, 1024, 1024, 1024},
        {4, 0.5, 2, 2, 2},
        {2, 3, 8, 8, 7.999999942715841},
        {2, 999, 5.357543035931337e+300, 5.357543035931337e+300, 5.357543035931337e+300},
        {2, 1000, std::ldexp(1.0, 1000), std::ldexp(1.0, 1000), 1.0715085995136246e+301},
        {1, 12345.678, 1, 1, 1},
        {0.7, 0, 1, 1, 1},
    };
    for (const auto& c : d)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(bitsOf(callPow(kPow64[k].f, c[0], c[1])), bitsOf(c[2 + k]))
                << kPow64[k].name << " " << c[0] << " ^ " << c[1];
}

TEST(Powx, DocumentedResults)
{
    for (PowxFn<float> f : {zylsPowx_32f_A21, zylsPowx_32f_A24}) {
        EXPECT_EQ(callPowx(f, 0.5f, 140.0f), std::ldexp(1.0f, -140)); // the vector path's final rounding
        EXPECT_EQ(callPowx(f, 2.0f, 128.0f), std::numeric_limits<float>::infinity());
        // 2^-160 is below half the smallest subnormal float. The bits are compared so that a -0
        // would fail.
        EXPECT_EQ(bitsOf(callPowx(f, 0.5f, 160.0f)), 0u);
        EXPECT_EQ(callPowx(f, 1.0f, 1234.5f), 1.0f);
    }
    for (const auto& k : kPowx64) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(callPowx(k.f, 1.0, 1234.5), 1.0);
        EXPECT_EQ(callPowx(k.f, 1.0, -0.1), 1.0);
        EXPECT_EQ(callPowx(k.f, 2.0, 1024.5), std::numeric_limits<double>::infinity());
        // 2^-1074.5 is about 0.71 of the smallest subnormal, more than half of it, so it rounds up
        // to that value and not to zero.
        EXPECT_EQ(callPowx(k.f, 2.0, -1074.5), std::numeric_limits<double>::denorm_min());
        // e^x overflows double from x of about 709.78, so 710 gives infinity while the 709 tested
        // below still fits.
        EXPECT_EQ(callPowx(k.f, 2.718281828459045, 710.0), std::numeric_limits<double>::infinity());
        // The base is 2^-1074, and its fourth root 2^-268.5 equals sqrt(1/2) * 2^-268. The ratio
        // is compared with a tolerance wide enough for the fast kernel.
        const double r = callPowx(k.f, std::numeric_limits<double>::denorm_min(), 0.25);
        EXPECT_NEAR(r / std::ldexp(M_SQRT1_2, -268), 1.0, 1e-7); // 2^-268.5
    }
    // the double-double method reaches further than the two-vector power's
    for (PowxFn<double> f : {zylsPowx_64f_A50, zylsPowx_64f_A53}) {
        EXPECT_EQ(callPowx(f, 2.0, 1022.5), std::ldexp(M_SQRT2, 1022));
        EXPECT_EQ(callPowx(f, 2.0, 1021.5), std::ldexp(M_SQRT2, 1021));
    }
    EXPECT_NEAR(callPowx(zylsPowx_64f_A26, 2.718281828459045, 709.0) / 8.218407461554972e307, 1.0, 1e-7);
}

// ---- the exponents the power by a constant hands over -------------------------------------------

template <class F>
std::vector<F> handOverData()
{
    using L = std::numeric_limits<F>;
    // The values are chosen to reach the special branches of the callees: zeros for the
    // reciprocals, negative numbers and -Inf for the roots, exact cubes for the cube roots, and
    // both ends of the range. With the random ones below the set has 98 elements.
    std::vector<F> v = {F(0),      -F(0),       F(1),    F(-1),   F(-8),          F(8),
                        F(27),     L::infinity(), -L::infinity(), L::quiet_NaN(), -L::quiet_NaN(),
                        L::denorm_min(), -L::denorm_min(), L::min(), L::max(), -L::max(), F(0.75), F(1e-3)};
    for (int i = 0; i < 80; ++i)
        v.push_back(randomInBinades<F>(-40, 40));
    return v;
}

// One row says that powx called with this exponent must behave as callee does. The text in what
// names the row when a check fails.
template <class F>
struct HandOver {
    PowxFn<F> powx;
    F exponent;
    Kernel<F> callee;
    const char* what;
};

// The call with the exponent is the callee's call: the same bits, NaN
// payloads included, and the same status, element by element and whole.
template <class F>
void expectHandOvers(const std::vector<HandOver<F>>& table)
{
    const std::vector<F> xs = handOverData<F>();
    for (const auto& h : table) {
        SCOPED_TRACE(h.what);
        std::vector<F> a(xs.size()), b(xs.size());
        // Both functions run on the same input into separate buffers, and the statuses have to be
        // equal whatever they are. No warning is expected by name, so a callee may change its
        // statuses without touching this test.
        EXPECT_EQ(h.powx(xs.data(), h.exponent, a.data(), int32_t(xs.size())),
                  h.callee(xs.data(), b.data(), int32_t(xs.size())));
        for (size_t i = 0; i < xs.size(); ++i)
            EXPECT_TRUE(sameValue(a[i], b[i], true)) << showBits(xs[i]);
        // its argument checks too, before anything of the power's own
        EXPECT_EQ(h.powx(nullptr, h.exponent, nullptr, 0), StatusBadSize);
        // A null destination with a valid length has to be reported as the callee would report it,
        // here as a null pointer.
        EXPECT_EQ(h.powx(xs.data(), h.exponent, nullptr, 3), StatusNullPointer);
    }
}

TEST(Powx, HandOversOfSinglePrecision)
{
    // The callee's accuracy is not always that of the power: A21 hands 0.5, -0.5 and 1.5 to A24
    // kernels. The rows for the thirds are given by their exact bits, the floats nearest to 1/3,
    // -1/3 and 2/3, and are listed for A11 alone.
    expectHandOvers<float>({
        {zylsPowx_32f_A21, -1.0f, zylsInv_32f_A21, "A21 -1"},
        {zylsPowx_32f_A21, 0.5f, zylsSqrt_32f_A24, "A21 0.5"},
        {zylsPowx_32f_A21, -0.5f, zylsInvSqrt_32f_A24, "A21 -0.5"},
        {zylsPowx_32f_A21, 1.5f, zylsPow3o2_32f_A24, "A21 1.5"},
        {zylsPowx_32f_A24, 0.5f, zylsSqrt_32f_A24, "A24 0.5"},
        {zylsPowx_32f_A24, 1.5f, zylsPow3o2_32f_A24, "A24 1.5"},
        {zylsPowx_32f_A11, 0.5f, zylsSqrt_32f_A11, "A11 0.5"},
        {zylsPowx_32f_A11, -0.5f, zylsInvSqrt_32f_A11, "A11 -0.5"},
        {zylsPowx_32f_A11, 1.5f, zylsPow3o2_32f_A11, "A11 1.5"},
        {zylsPowx_32f_A11, floatFromBits(0x3EAAAAABu), zylsCbrt_32f_A11, "A11 1/3"},
        {zylsPowx_32f_A11, floatFromBits(0xBEAAAAABu), zylsInvCbrt_32f_A11, "A11 -1/3"},
        {zylsPowx_32f_A11, floatFromBits(0x3F2AAAABu), zylsPow2o3_32f_A11, "A11 2/3"},
    });
}

TEST(Powx, HandOversOfDoublePrecision)
{
    // These are the doubles that 1.0 / 3 and 2.0 / 3 round to. A neighbouring value would be an
    // ordinary exponent and not one of the rows below.
    const double third = doubleFromBits(0x3FD5555555555555ull), twoThirds = doubleFromBits(0x3FE5555555555555ull);
    expectHandOvers<double>({
        {zylsPowx_64f_A53, -1.0, zylsInv_64f_A50, "A53 -1"},
        {zylsPowx_64f_A26, -1.0, zylsInv_64f_A26, "A26 -1"},
        {zylsPowx_64f_A50, 0.5, zylsSqrt_64f_A50, "A50 0.5"},
        {zylsPowx_64f_A53, 0.5, zylsSqrt_64f_A53, "A53 0.5"},
        {zylsPowx_64f_A26, 0.5, zylsSqrt_64f_A26, "A26 0.5"},
        {zylsPowx_64f_A50, -0.5, zylsInvSqrt_64f_A50, "A50 -0.5"},
        {zylsPowx_64f_A53, -0.5, zylsInvSqrt_64f_A53, "A53 -0.5"},
        {zylsPowx_64f_A26, -0.5, zylsInvSqrt_64f_A26, "A26 -0.5"},
        {zylsPowx_64f_A50, 1.5, zylsPow3o2_64f_A50, "A50 1.5"},
        {zylsPowx_64f_A53, 1.5, zylsPow3o2_64f_A53, "A53 1.5"},
        {zylsPowx_64f_A26, 1.5, zylsPow3o2_64f_A26, "A26 1.5"},
        {zylsPowx_64f_A26, third, zylsCbrt_64f_A26, "A26 1/3"},
        {zylsPowx_64f_A26, -third, zylsInvCbrt_64f_A26, "A26 -1/3"},
        {zylsPowx_64f_A26, twoThirds, zylsPow2o3_64f_A26, "A26 2/3"},
    });
}

// The special values each hand-over gives, which differ from the vector
// method's for the same base: kernel by kernel.
TEST(Powx, SpecialValuesOfTheHandOvers)
{
    using L = std::numeric_limits<float>;
    // The exponent c stands before the base x in each row, the reverse of the order in callPowx.
    struct C {
        PowxFn<float> f;
        float c, x;
        uint32_t want;
        StatusCode status;
    };
    const float third = floatFromBits(0x3EAAAAABu), twoThirds = floatFromBits(0x3F2AAAABu);
    // The expected values are bits because several rows differ only in a sign. A base of -0 stays
    // -0 for 0.5 but becomes +0 for 0.25, and a negative base gives 0x7FC00000 from the root
    // kernels but 0xFFC00000 from the vector method.
    const C cases[] = {
        // 0.5 through the square root: -0 stays, negatives give the NaN with the sign clear
        {zylsPowx_32f_A21, 0.5f, -0.0f, 0x80000000u, StatusOk},
        {zylsPowx_32f_A21, 0.5f, -L::infinity(), 0x7FC00000u, StatusWarnDomain},
        {zylsPowx_32f_A11, 0.5f, -4.0f, 0x7FC00000u, StatusWarnDomain},
        // and the vector method for 0.25: +0 and the default NaN
        {zylsPowx_32f_A21, 0.25f, -0.0f, 0x00000000u, StatusOk},
        {zylsPowx_32f_A21, 0.25f, -4.0f, 0xFFC00000u, StatusWarnDomain},
        // -0.5 and -1 through the reciprocal kernels: a singularity
        {zylsPowx_32f_A21, -0.5f, 0.0f, 0x7F800000u, StatusWarnSingularity},
        {zylsPowx_32f_A21, -0.5f, -0.0f, 0xFF800000u, StatusWarnSingularity},
        {zylsPowx_32f_A11, -0.5f, -4.0f, 0x7FC00000u, StatusWarnDomain},
        {zylsPowx_32f_A21, -1.0f, -0.0f, 0xFF800000u, StatusWarnSingularity},
        {zylsPowx_32f_A11, -1.0f, 0.0f, 0x7F800000u, StatusWarnSingularity},
        // -3: the vector method on A21 (a domain warning), products on A11
        {zylsPowx_32f_A21, -3.0f, -0.0f, 0xFF800000u, StatusWarnDomain},
        {zylsPowx_32f_A11, -3.0f, -0.0f, 0xFF800000u, StatusWarnSingularity},
        // 1.5 through the three-halves power
        {zylsPowx_32f_A24, 1.5f, -L::infinity(), 0x7FC00000u, StatusWarnDomain},
        // cube roots of negative bases are real on A11 only
        {zylsPowx_32f_A21, third, -8.0f, 0xFFC00000u, StatusWarnDomain},
        {zylsPowx_32f_A11, -third, -0.0f, 0xFF800000u, StatusWarnSingularity},
        {zylsPowx_32f_A21, twoThirds, -8.0f, 0xFFC00000u, StatusWarnDomain},
        // 2.5 of a negative base
        {zylsPowx_32f_A11, 2.5f, -2.0f, 0xFFC00000u, StatusWarnDomain},
        {zylsPowx_32f_A21, 3.0f, -2.0f, bitsOf(-8.0f), StatusOk},
        {zylsPowx_32f_A11, 3.0f, -2.0f, bitsOf(-8.0f), StatusOk},
    };
    for (const auto& c : cases) {
        StatusCode st;
        const float got = callPowx(c.f, c.x, c.c, &st);
        EXPECT_EQ(bitsOf(got), c.want) << c.c << " " << showBits(c.x) << " got " << showBits(got);
        EXPECT_EQ(st, c.status) << c.c << " " << showBits(c.x);
    }
    // the real cube root and |x|^(2/3) of A11, within its accuracy
    StatusCode st;
    // A11 takes the real cube root of -8 and gives no warning, while the same call on A21 is the
    // domain error in the table above. The tolerance is loose because the kernel is approximate.
    EXPECT_NEAR(callPowx(zylsPowx_32f_A11, -8.0f, third, &st), -2.0f, 1e-3f);
    EXPECT_EQ(st, StatusOk);
    EXPECT_NEAR(callPowx(zylsPowx_32f_A11, -8.0f, twoThirds, &st), 4.0f, 2e-3f);
    EXPECT_EQ(st, StatusOk);

    struct D {
        PowxFn<double> f;
        double c, x;
        uint64_t want;
        StatusCode status;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The same distinctions in double precision. A zero base with -2 warns of a singularity on A50
    // and A26 but of the domain on A53, although the infinity is the same.
    const D dcases[] = {
        {zylsPowx_64f_A50, 0.5, -0.0, 0x8000000000000000ull, StatusOk},
        {zylsPowx_64f_A26, 0.5, -inf, 0x7FF8000000000000ull, StatusWarnDomain},
        {zylsPowx_64f_A53, 0.25, -0.0, 0, StatusOk},
        {zylsPowx_64f_A53, 0.25, -3.0, 0xFFF8000000000000ull, StatusWarnDomain},
        {zylsPowx_64f_A50, -0.5, -0.0, 0xFFF0000000000000ull, StatusWarnSingularity},
        {zylsPowx_64f_A53, -1.0, 0.0, 0x7FF0000000000000ull, StatusWarnSingularity},
        {zylsPowx_64f_A50, -1.0, -0.0, 0xFFF0000000000000ull, StatusWarnSingularity},
        // -2: products and a reciprocal on A50 and A26, the vector method on A53
        {zylsPowx_64f_A50, -2.0, 0.0, 0x7FF0000000000000ull, StatusWarnSingularity},
        {zylsPowx_64f_A26, -2.0, -0.0, 0x7FF0000000000000ull, StatusWarnSingularity},
        {zylsPowx_64f_A53, -2.0, 0.0, 0x7FF0000000000000ull, StatusWarnDomain},
        {zylsPowx_64f_A53, 1.5, -1.0, 0x7FF8000000000000ull, StatusWarnDomain},
        {zylsPowx_64f_A50, 2.5, -2.0, 0xFFF8000000000000ull, StatusWarnDomain},
        {zylsPowx_64f_A26, 3.0, -2.0, bitsOf(-8.0), StatusOk},
        {zylsPowx_64f_A53, 3.0, -2.0, bitsOf(-8.0), StatusOk},
        {zylsPowx_64f_A50, doubleFromBits(0x3FD5555555555555ull), -8.0, 0xFFF8000000000000ull, StatusWarnDomain},
        {zylsPowx_64f_A26, -doubleFromBits(0x3FD5555555555555ull), 0.0, 0x7FF0000000000000ull,
         StatusWarnSingularity},
    };
    for (const auto& c : dcases) {
        StatusCode st;
        const double got = callPowx(c.f, c.x, c.c, &st);
        EXPECT_EQ(bitsOf(got), c.want) << c.c << " " << showBits(c.x) << " got " << showBits(got);
        EXPECT_EQ(st, c.status) << c.c << " " << showBits(c.x);
    }
    // the real cube root of A26
    EXPECT_NEAR(callPowx(zylsPowx_64f_A26, -8.0, doubleFromBits(0x3FD5555555555555ull)), -2.0, 1e-7);
    EXPECT_NEAR(callPowx(zylsPowx_64f_A26, -8.0, doubleFromBits(0x3FE5555555555555ull)), 4.0, 1e-7);
}

// ---- the inline paths ---------------------------------------------------------------------------------

template <class F>
std::vector<F> inlineData()
{
    // The signalling NaN shows whether a path copies its input or computes with it: copying keeps
    // it as it is, arithmetic makes it quiet. The values from arbitrary binades make the products
    // overflow and underflow. In all there are 140 elements.
    std::vector<F> v = handOverData<F>();
    v.push_back(Bits<F>::of(Bits<F>::kSignalling));
    v.push_back(Bits<F>::of(Bits<F>::kNaNb));
    for (int i = 0; i < 40; ++i)
        v.push_back(randomAnyBinade<F>());
    return v;
}

// model(x, want, warning) -> false where the element is not compared.
template <class F, class Model>
void expectInline(PowxFn<F> f, F c, Model model, const char* what)
{
    SCOPED_TRACE(std::string(what) + " c=" + std::to_string(double(c)));
    const std::vector<F> xs = inlineData<F>();
    // The lengths lie on and around 8, 16 and 32, so full blocks, remainders and calls with no
    // full block are all met. The last one takes the whole set; the shorter ones see only its
    // first elements, which are the special values.
    for (int len : {1, 7, 8, 9, 15, 16, 17, 31, 32, 33, int(xs.size())}) {
        zyltest::Guarded<F> src(len, sizeof(F)), dst(len, 0);
        std::copy(xs.begin(), xs.begin() + len, src.p);
        StatusCode want = StatusOk;
        for (int i = 0; i < len; ++i) {
            StatusCode w = StatusOk;
            F m;
            // The return value is ignored in this pass: an element whose result is not compared
            // can still set the expected status, which must be known before the kernel is called.
            model(xs[i], m, w);
            if (w != StatusOk)
                want = w;
        }
        // ASSERT leaves the function at the first mismatch, so one wrong path does not print a
        // failure for every length and element.
        ASSERT_EQ(f(src.p, c, dst.p, len), want) << "len " << len;
        ASSERT_TRUE(dst.guardsIntact());
        for (int i = 0; i < len; ++i) {
            StatusCode w = StatusOk;
            F m;
            if (model(xs[i], m, w)) {
                ASSERT_TRUE(sameValue(dst.p[i], m, true)) << "len " << len << " x " << showBits(xs[i]) << " got "
                                                          << showBits(dst.p[i]) << " want " << showBits(m);
            }
        }
        // The in-place call comes last because it overwrites the source. Its results are compared
        // with dst, which has already been checked against the model.
        ASSERT_EQ(f(src.p, c, src.p, len), want) << "in place, len " << len;
        for (int i = 0; i < len; ++i)
            ASSERT_TRUE(sameValue(src.p[i], dst.p[i], true)) << "in place, len " << len;
    }
}

// Multiplies one factor at a time and rounds after each step: for k = 4 it is x * (x * (x * x)).
// Squaring the square would round differently and could miss the kernels' bits. k must be at least
// 2, as the square is taken before the loop.
template <class F>
F product(F x, int k)
{
    F p = x * x;
    for (int i = 2; i < k; ++i)
        p = x * p;
    return p;
}

// Pass products as false for the kernels that do not multiply out the integer exponents from 3 to
// 9 and from -2 to -4; the function then stops after the exponents 0, 1 and 2.
template <class F>
void inlinePaths(PowxFn<F> f, bool products, const char* what)
{
    // The comma expression stores the result and then returns true, which marks the element as one
    // to compare. The input is ignored, so NaNs and infinities give 1 as well.
    const auto one = [](F, F& r, StatusCode&) { return r = F(1), true; };
    expectInline<F>(f, F(0), one, what);
    expectInline<F>(f, -F(0), one, what);
    expectInline<F>(f, F(1), [](F x, F& r, StatusCode&) { return r = x, true; }, what); // signalling NaNs stay
    expectInline<F>(f, F(2), [](F x, F& r, StatusCode&) { return r = x * x, true; }, what);
    // the source is not read for the exponent 0, but it must not be null
    F out[3];
    EXPECT_EQ(f(nullptr, F(0), out, 3), StatusNullPointer);
    // A bad length is reported ahead of the null pointers, also when the exponent is 0.
    EXPECT_EQ(f(nullptr, F(0), nullptr, 0), StatusBadSize);
    if (!products)
        return;
    for (int k = 3; k <= 9; ++k)
        expectInline<F>(f, F(k), [k](F x, F& r, StatusCode&) { return r = product(x, k), true; }, what);
    // Negative integers: the power, then its reciprocal; a zero is a
    // singularity. Powers that leave the normal range are computed again
    // (NegativeIntegerPowersAtTheEndsOfTheRange).
    for (int k = 2; k <= 4; ++k)
        expectInline<F>(
            f, F(-k),
            [k](F x, F& r, StatusCode& w) {
                // The power is rounded first and its reciprocal second, so the result carries both
                // roundings, as the kernel's does. For -0 and an odd k the power is -0 and the
                // reciprocal -Inf.
                const F p = product(x, k);
                r = F(1) / p;
                if (x == F(0))
                    w = StatusWarnSingularity;
                // A power that is subnormal, zero or infinite from a finite nonzero base is not
                // compared here. For float, 1e10 with k = 4 overflows to infinity, and 1 /
                // infinity would give 0 where the kernel returns the subnormal 1e-40.
                return std::isnormal(p) || !std::isfinite(x) || x == F(0);
            },
            what);
}

TEST(Powx, InlinePaths)
{
    // The flag is false for A21 and A53 and true for the other three.
    inlinePaths<float>(zylsPowx_32f_A21, false, "32f A21");
    inlinePaths<float>(zylsPowx_32f_A11, true, "32f A11");
    inlinePaths<double>(zylsPowx_64f_A50, true, "64f A50");
    inlinePaths<double>(zylsPowx_64f_A53, false, "64f A53");
    inlinePaths<double>(zylsPowx_64f_A26, true, "64f A26");
    // The base is 2^64, so its square is 2^128, the first power of two beyond float.
    EXPECT_EQ(callPowx(zylsPowx_32f_A11, 18446744073709551616.0f, 2.0f), std::numeric_limits<float>::infinity());
    EXPECT_EQ(callPowx(zylsPowx_64f_A26, 1e200, 2.0), std::numeric_limits<double>::infinity());
}

// A negative integer power whose positive power leaves the range: the
// result the power has, with no warning (a power that underflowed to zero
// is no singularity, and one that overflowed has a subnormal reciprocal).
TEST(Powx, NegativeIntegerPowersAtTheEndsOfTheRange)
{
    const float finf = std::numeric_limits<float>::infinity();
    StatusCode st;
    EXPECT_EQ(callPowx(zylsPowx_32f_A11, 1e-13f, -4.0f, &st), finf); // 1e52
    EXPECT_EQ(st, StatusOk);
    // The cube is -1e-39, a subnormal float, and the true result -1e39 is beyond the largest
    // float. The odd exponent keeps the minus sign.
    EXPECT_EQ(callPowx(zylsPowx_32f_A11, -1e-13f, -3.0f, &st), -finf);
    EXPECT_EQ(st, StatusOk);
    // x^4 = 1e40 overflows, x^-4 is the subnormal 1e-40
    const auto wide = [](float x, int k) { return float(1.0 / product(double(x), k)); };
    // The helper computes the power and its reciprocal in double, where 1e40 is well in range, and
    // rounds to float only once at the end.
    EXPECT_EQ(callPowx(zylsPowx_32f_A11, 1e10f, -4.0f, &st), wide(1e10f, 4));
    // The tolerance is about seven steps of the subnormal floats, which are 1.4e-45 apart. It
    // guards against both sides of the line above being wrong together.
    EXPECT_NEAR(callPowx(zylsPowx_32f_A11, 1e10f, -4.0f), 1e-40f, 1e-44f);
    EXPECT_EQ(st, StatusOk);
    // the square is subnormal: its reciprocal would lose bits
    EXPECT_EQ(callPowx(zylsPowx_32f_A11, 1e-19f, -2.0f, &st), wide(1e-19f, 2));
    EXPECT_EQ(st, StatusOk);
    // The true result is far below the smallest subnormal and vanishes. Since -0 == 0 holds, the
    // sign needs the separate signbit check.
    const float negZero = callPowx(zylsPowx_32f_A11, -1e20f, -3.0f, &st); // -1e-60
    EXPECT_EQ(negZero, 0.0f);
    EXPECT_TRUE(std::signbit(negZero));
    for (PowxFn<double> f : {zylsPowx_64f_A50, zylsPowx_64f_A26}) {
        // 1e80^4 is 1e320 and overflows double, yet the result 1e-320 is a subnormal that has to
        // be returned and not flushed to zero.
        EXPECT_EQ(callPowx(f, 1e80, -4.0, &st), 1e-320);
        EXPECT_EQ(st, StatusOk);
        EXPECT_EQ(callPowx(f, 1e-200, -2.0, &st), std::numeric_limits<double>::infinity());
        EXPECT_EQ(st, StatusOk);
        // The fourth power is 1e-400 and underflows to zero. The exponent is even, so the infinity
        // is positive for the negative base.
        EXPECT_EQ(callPowx(f, -1e-100, -4.0, &st), std::numeric_limits<double>::infinity());
        EXPECT_EQ(callPowx(f, 2e-155, -2.0, &st), std::numeric_limits<double>::infinity()); // a subnormal square
        EXPECT_NEAR(callPowx(f, 1e-154, -2.0, &st) / 1e308, 1.0, 1e-15);                 // likewise, in range
        EXPECT_EQ(st, StatusOk);
    }
}

// ---- blocks and tails ------------------------------------------------------------------------------------

template <class F>
std::vector<F> powBases(size_t n)
{
    std::vector<F> special = specialValues<F>();
    special.push_back(F(-2));
    special.push_back(F(1));
    // The random bases are made positive, as a negative base with a fractional exponent would turn
    // most of the results into NaNs. Negative bases come in through the special values alone.
    return mixedPool<F>(n, [] { return F(std::fabs(randomInBinades<F>(-8, 8))); }, special, 11);
}
template <class F>
std::vector<F> powExponents(size_t n)
{
    // The exponents of 200 and -200 push many powers out of range: a base of 2 already overflows
    // float at 200, while double needs a base above about 2^5.
    std::vector<F> special = {F(0), -F(0), F(3), F(-2), F(0.5), std::numeric_limits<F>::infinity(),
                              std::numeric_limits<F>::quiet_NaN(), F(200), F(-200)};
    return mixedPool<F>(n, [] { return randomInBinades<F>(-4, 5); }, special, 13);
}

TEST(Pow, BlocksTailsAndInPlace)
{
    const auto x32 = powBases<float>(1100), y32 = powExponents<float>(1100);
    for (const auto& k : kPow32) {
        SCOPED_TRACE(k.name);
        checkKernel2<float, float>(k.f, x32, y32, {}, CheckOptions{.nanPayload = true});
    }
    const auto x64 = powBases<double>(1100), y64 = powExponents<double>(1100);
    for (const auto& k : kPow64) {
        SCOPED_TRACE(k.name);
        checkKernel2<double, double>(k.f, x64, y64, {}, CheckOptions{.nanPayload = true});
    }
}

TEST(Powx, BlocksTailsAndInPlace)
{
    const auto x32 = powBases<float>(1100);
    const auto x64 = powBases<double>(1100);
    // The exponents are a mix: 2.5, 0.1 and 40 for the vector methods, 3 and -2, which some
    // kernels serve by products, and 1/3, which the fast kernels hand to the cube root.
    for (double c : {2.5, -7.0, 0.1, 1.0 / 3, 40.0, 3.0, -2.0}) {
        for (const auto& k : kPowx32) {
            SCOPED_TRACE(std::string(k.name) + " c=" + std::to_string(c));
            // The float kernels get the exponent narrowed, so 1/3 becomes the float that A11 hands
            // over.
            const float cf = float(c);
            // checkKernel1 takes a plain function: the kernel and the
            // exponent reach it through statics.
            static PowxFn<float> f;
            static float e;
            // The statics are assigned on every pass. Initialising them in their declarations
            // would happen once only, and each later kernel and exponent would silently test the
            // first pair again.
            f = k.f;
            e = cf;
            // A lambda that uses only statics captures nothing, so the unary plus can turn it into
            // the plain function pointer that checkKernel1 needs.
            checkKernel1<float, float>(+[](const float* s, float* d, int32_t n) { return f(s, e, d, n); }, x32);
        }
        for (const auto& k : kPowx64) {
            SCOPED_TRACE(std::string(k.name) + " c=" + std::to_string(c));
            static PowxFn<double> f;
            static double e;
            f = k.f;
            e = c;
            checkKernel1<double, double>(+[](const double* s, double* d, int32_t n) { return f(s, e, d, n); }, x64);
        }
    }
}

// A warning in lane 31 of one block and another in lane 0 of the next: the
// later one is returned; all elements are written.
TEST(Pow, LastWarningWins)
{
    // Only element 3 warns in this call. Element 40 has a negative base too, but its exponent is
    // 2, so the result is 4 and the earlier warning has to survive it.
    std::vector<float> x(70, 2.0f), y(70, 0.5f), r(70);
    x[3] = -2.0f;        // domain (element 3)
    y[40] = 2.0f;        // (-2)^2 fine
    x[40] = -2.0f;
    EXPECT_EQ(zylsPow_32f_A11(x.data(), y.data(), r.data(), 70), StatusWarnDomain);
    EXPECT_TRUE(std::isnan(r[3]));
    EXPECT_EQ(r[40], 4.0f);
    std::vector<double> a(70, 2.0), b(70, 1.5), d(70);
    // The two elements are neighbours on either side of index 32. One gives an infinity and the
    // other a NaN, so the values show that both were handled although their warnings are equal.
    a[31] = 0.0;  b[31] = -1.0; // domain: a pole
    a[32] = -1.0; b[32] = 0.5;  // domain: NaN
    for (const auto& k : kPow64) {
        EXPECT_EQ(k.f(a.data(), b.data(), d.data(), 70), StatusWarnDomain) << k.name;
        EXPECT_EQ(d[31], std::numeric_limits<double>::infinity());
        EXPECT_TRUE(std::isnan(d[32]));
        // The last element lies behind both warnings and must equal the result of a call on that
        // element alone.
        EXPECT_EQ(d[69], callPow(k.f, 2.0, 1.5));
    }
}

} // namespace
