// The table-driven test of the image conversions (one source type, one
// destination type): every layout of an export against a reference of its
// element rule, on guarded images, with padded rows, rows back to back,
// negative and zero steps where the export takes them, AC4 alpha kept; the
// argument checks in one table; and the floating-point state the call must
// leave (and not trap on).
#pragma once

#include "zylimage.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace zyltest {

// One export: how it is called (extra arguments bound), its layout, and
// which checks it makes.
template <class S, class D>
struct ConvCase {
    std::string name;
    int stored = 1;           // elements a pixel
    int computed = 1;         // channels converted (3 for AC4)
    bool checksSteps = true;  // steps below 1 give StatusBadStep; otherwise they are used as signed
    bool widthFirst = false;  // a width below 1 is reported before a null pointer
    std::function<StatusCode(const S*, int32_t, D*, int32_t, RoiSize)> call;
};

enum class Lay { C1, C3, C4, AC4 };

inline int storedOf(Lay l)
{
    return l == Lay::C1 ? 1 : (l == Lay::C3 ? 3 : 4);
}

inline int computedOf(Lay l)
{
    return l == Lay::C1 ? 1 : (l == Lay::C3 ? 3 : (l == Lay::C4 ? 4 : 3));
}

inline const char* layName(Lay l)
{
    return l == Lay::C1 ? "C1" : (l == Lay::C3 ? "C3" : (l == Lay::C4 ? "C4" : "AC4"));
}

template <class S, class D, class F>
ConvCase<S, D> convCase(std::string name, Lay l, bool checksSteps, bool widthFirst, F f)
{
    ConvCase<S, D> c;
    c.name = std::move(name);
    c.stored = storedOf(l);
    c.computed = computedOf(l);
    c.checksSteps = checksSteps;
    c.widthFirst = widthFirst;
    c.call = f;
    return c;
}

// Source values for conversions from floating point: random values over
// `range`, exact halves and quarters where the roundings differ, the
// destination's bounds and their neighbours, and the special values.
template <class F>
void fillFloatCases(GuardedImage<F>& img, double range, uint32_t seed = 7)
{
    using L = std::numeric_limits<F>;
    std::mt19937 g(seed);
    std::uniform_real_distribution<double> u(-range, range);
    const F special[] = {F(0),     -F(0),      L::infinity(), -L::infinity(), L::quiet_NaN(), -L::quiet_NaN(),
                         F(0.5),   F(-0.5),    F(1.5),        F(-1.5),        F(2.5),         F(-2.5),
                         F(0.49999997f), F(-0.49999997f), L::denorm_min(), L::max(), -L::max(), F(3e9),
                         F(-3e9),  F(1e20),    F(-1e20),      F(2147483648.0), F(-2147483904.0), F(4294967296.0)};
    const int ns = int(sizeof(special) / sizeof(special[0]));
    int k = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            for (int c = 0; c < img.elems(); ++c, ++k) {
                F v;
                switch (k % 4) {
                case 0:
                    v = special[(k / 4) % ns];
                    break;
                case 1:
                    v = F(std::floor(u(g)) + 0.5); // a tie
                    break;
                default:
                    v = F(u(g));
                }
                img.at(x, y, c) = v;
            }
}

// Fills a source image: floats by fillFloatCases over `range`, integers over
// their whole range with their edges.
template <class S>
void fillSource(GuardedImage<S>& img, double range)
{
    if constexpr (std::is_floating_point_v<S>)
        fillFloatCases(img, range);
    else
        img.fillRandom();
}

namespace conv_detail {

// Bit for bit, except that any NaN matches any NaN: which of two NaN
// operands an operation passes on is the instruction's business.
template <class T>
bool sameValue(T got, T want)
{
    if constexpr (std::is_floating_point_v<T>)
        if (std::isnan(got) && std::isnan(want))
            return true;
    return sameBits(got, want);
}

template <class S, class D, class Ref>
void expectConverted(const GuardedImage<S>& src, const GuardedImage<D>& dst, int computed, Ref ref,
                     const std::string& what, int srcRow0 = -1)
{
    int reported = 0;
    for (int y = 0; y < dst.height(); ++y)
        for (int x = 0; x < dst.width(); ++x)
            for (int c = 0; c < computed; ++c) {
                const S v = src.at(x, srcRow0 < 0 ? y : srcRow0, c);
                const D w = ref(v);
                const D g = dst.at(x, y, c);
                if (!sameValue(g, w) && reported < 5) {
                    ADD_FAILURE() << what << ": at (" << x << ", " << y << ") channel " << c << " source " << show(v)
                                  << " got " << show(g) << ", want " << show(w);
                    ++reported;
                }
            }
}

} // namespace conv_detail

// Every size of the kit's list with padded rows, a region whose rows lie
// back to back, and (for exports that take any step) negative steps and a
// zero source step; guards and AC4 alpha untouched, every computed element
// as `ref` gives it.
template <class S, class D, class Ref>
void checkConversion(const ConvCase<S, D>& c, Ref ref, double range = 1000.0)
{
    const unsigned kept = c.computed < c.stored ? 0x8u : 0u;
    std::vector<RoiSize> sizes = imageSizes<S>(c.stored);
    sizes.push_back({15, 2});
    sizes.push_back({16, 1});
    sizes.push_back({17, 3});
    for (const RoiSize r : sizes) {
        const std::string what = c.name + " " + sizeName(r);
        GuardedImage<S> src(r.width, r.height, c.stored);
        fillSource(src, range);
        GuardedImage<D> dst(r.width, r.height, c.stored, int(sizeof(D)) * 3);
        dst.fillRandom();
        const auto before = dst.snapshot();
        ASSERT_EQ(c.call(src.ptr(), src.step(), dst.ptr(), dst.step(), r), StatusOk) << what;
        dst.expectOnlyRegion(before, kept, what);
        conv_detail::expectConverted(src, dst, c.computed, ref, what);
    }
    // Rows back to back: the same values as padded ones.
    {
        const RoiSize r{37, 5};
        const int64_t sRow = int64_t(r.width) * c.stored * int64_t(sizeof(S));
        const int64_t dRow = int64_t(r.width) * c.stored * int64_t(sizeof(D));
        GuardedImage<S> padded(r.width, r.height, c.stored);
        fillSource(padded, range);
        std::vector<S> src(size_t(r.width) * c.stored * r.height);
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width * c.stored; ++x)
                src[size_t(y) * r.width * c.stored + x] = padded.at(x / c.stored, y, x % c.stored);
        std::vector<D> dst(src.size() + 16, D(7));
        ASSERT_EQ(c.call(src.data(), int32_t(sRow), dst.data() + 8, int32_t(dRow), r), StatusOk) << c.name;
        int reported = 0;
        for (size_t i = 0; i < dst.size(); ++i) {
            const bool inside = i >= 8 && i < 8 + src.size();
            const size_t e = i - 8;
            D want;
            if (!inside || (kept && e % 4 == 3))
                want = D(7);
            else
                want = ref(src[e]);
            if (!conv_detail::sameValue(dst[i], want) && reported++ < 5)
                ADD_FAILURE() << c.name << " rows back to back: element " << i << " got " << show(dst[i]) << ", want "
                              << show(want);
        }
    }
    if (!c.checksSteps) {
        // Negative steps walk the rows upward; a zero source step repeats the
        // first row.
        const RoiSize r{19, 4};
        GuardedImage<S> src(r.width, r.height, c.stored);
        fillSource(src, range);
        GuardedImage<D> dst(r.width, r.height, c.stored);
        dst.fillRandom();
        auto before = dst.snapshot();
        const S* sLast = &src.at(0, r.height - 1);
        D* dLast = &dst.at(0, r.height - 1);
        ASSERT_EQ(c.call(sLast, -src.step(), dLast, -dst.step(), r), StatusOk) << c.name;
        dst.expectOnlyRegion(before, kept, c.name + " negative steps");
        conv_detail::expectConverted(src, dst, c.computed, ref, c.name + " negative steps");
        before = dst.snapshot();
        ASSERT_EQ(c.call(src.ptr(), 0, dst.ptr(), dst.step(), r), StatusOk) << c.name;
        dst.expectOnlyRegion(before, kept, c.name + " zero source step");
        conv_detail::expectConverted(src, dst, c.computed, ref, c.name + " zero source step", 0);
    }
}

// The argument checks: null pointers, sizes below 1, steps below 1 (or
// their acceptance), and the order of the first two for the forms that test
// the width first. Nothing is written on an error.
template <class S, class D>
void checkConversionArgs(const ConvCase<S, D>& c)
{
    GuardedImage<S> src(4, 3, c.stored);
    src.fillRandom();
    GuardedImage<D> dst(4, 3, c.stored);
    const auto before = dst.snapshot();
    const RoiSize r{4, 3};
    struct Row {
        const char* what;
        bool nullSrc, nullDst;
        RoiSize roi;
        int32_t ss, ds;
        StatusCode want;
    };
    const StatusCode step = c.checksSteps ? StatusBadStep : StatusOk;
    const std::vector<Row> rows = {
        {"null source", true, false, r, src.step(), dst.step(), StatusNullPointer},
        {"null destination", false, true, r, src.step(), dst.step(), StatusNullPointer},
        {"null source and zero width", true, false, {0, 3}, src.step(), dst.step(),
         c.widthFirst ? StatusBadSize : StatusNullPointer},
        {"null destination and negative width", false, true, {-1, 3}, src.step(), dst.step(),
         c.widthFirst ? StatusBadSize : StatusNullPointer},
        {"null source and zero height", true, false, {4, 0}, src.step(), dst.step(), StatusNullPointer},
        {"zero width", false, false, {0, 3}, src.step(), dst.step(), StatusBadSize},
        {"zero height", false, false, {4, 0}, src.step(), dst.step(), StatusBadSize},
        {"negative height", false, false, {4, -2}, src.step(), dst.step(), StatusBadSize},
        {"zero size and zero step", false, false, {0, 0}, 0, 0, StatusBadSize},
        {"zero source step", false, false, {4, 1}, 0, dst.step(), step},
        {"negative destination step", false, false, {4, 1}, src.step(), -dst.step(), step},
    };
    for (const Row& row : rows) {
        const StatusCode st = c.call(row.nullSrc ? nullptr : src.ptr(), row.ss, row.nullDst ? nullptr : dst.ptr(),
                                     row.ds, row.roi);
        EXPECT_EQ(st, row.want) << c.name << ": " << row.what;
        if (row.want != StatusOk)
            dst.expectOnlyRegion(before, 0xF, c.name + ": " + row.what);
    }
}

// ---- floating-point state ----------------------------------------------------------

// Runs f with MXCSR set to `csr` and returns the register f left; the
// caller's register is put back afterwards. Nothing else runs under csr.
template <class F>
uint32_t runUnderMxcsr(uint32_t csr, F&& f)
{
    const uint32_t saved = _mm_getcsr();
    _mm_setcsr(csr);
    f();
    const uint32_t after = _mm_getcsr();
    _mm_setcsr(saved);
    return after;
}

// Rounding field, exception masks and flush/denormal bits of MXCSR (the
// flags are left out).
inline constexpr uint32_t kMxcsrControl = 0xFFC0;

} // namespace zyltest
