// Running a vector-math export the way callers do: every length up to a few
// blocks and some long ones, odd alignments, in place, with guard bytes round
// the destination, against per-element expectations.
//
//   checkKernel1(zylsAbs_32f_A24, xs, model)   model(x, warning&) -> result
//
// Each element's reference is the export called on that element alone (the
// tail path), compared with the model when one is given (bit for bit, NaN
// payloads only where asked); every longer call must then give the same bits
// for the same elements and return the warning of the last element that has
// one.
#pragma once

#include "zylvmath.h"

#include "common/test_data.h"
#include "ulp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace vmtest {

template <class T>
struct PartOf {
    using type = T;
    static constexpr int parts = 1;
};
template <>
struct PartOf<Zyl32fc> {
    using type = float;
    static constexpr int parts = 2;
};
template <>
struct PartOf<Zyl64fc> {
    using type = double;
    static constexpr int parts = 2;
};

template <class T>
bool sameElement(const T& a, const T& b, bool nanPayload)
{
    using F = typename PartOf<T>::type;
    const F* pa = reinterpret_cast<const F*>(&a);
    const F* pb = reinterpret_cast<const F*>(&b);
    for (int i = 0; i < PartOf<T>::parts; ++i)
        if (!sameValue(pa[i], pb[i], nanPayload))
            return false;
    return true;
}

template <class T>
std::string show(const T& a)
{
    using F = typename PartOf<T>::type;
    const F* p = reinterpret_cast<const F*>(&a);
    std::string s = showBits(p[0]);
    if (PartOf<T>::parts == 2)
        s = "(" + s + ", " + showBits(p[1]) + ")";
    return s;
}

// Lengths: 1 to three blocks of 32 and a few beyond, then long ones.
inline std::vector<int> checkLengths()
{
    std::vector<int> l;
    for (int i = 1; i <= 100; ++i)
        l.push_back(i);
    for (int n : {127, 128, 129, 255, 1000, 1031})
        l.push_back(n);
    return l;
}

// Mostly ordinary values from gen(), with values of `special` sprinkled in
// rarely enough that most blocks hold none.
template <class T, class Gen>
std::vector<T> mixedPool(size_t n, Gen gen, const std::vector<T>& special, int every = 37)
{
    std::vector<T> v(n);
    for (auto& x : v)
        x = gen();
    size_t k = 0;
    for (size_t i = 3; i < n && !special.empty(); i += 1 + vmRng()() % (2 * every))
        v[i] = special[k++ % special.size()];
    return v;
}

struct CheckOptions {
    // NaN results must carry the model's payload, and the same payload at
    // every length and alignment (otherwise any NaN matches any NaN).
    bool nanPayload = false;
    bool layouts = true;     // run the length / alignment / in-place sweep
};

template <class S, class D>
using Model1 = std::function<D(const S&, StatusCode&)>;
template <class S, class D>
using Model2 = std::function<D(const S&, const S&, StatusCode&)>;

template <class S, class D>
void checkKernel1(StatusCode (*f)(const S*, D*, int32_t), const std::vector<S>& xs, Model1<S, D> model = {},
                  CheckOptions opt = {})
{
    const size_t n = xs.size();
    std::vector<D> ref(n);
    std::vector<StatusCode> st(n);
    for (size_t i = 0; i < n; ++i) {
        st[i] = f(&xs[i], &ref[i], 1);
        ASSERT_GE(st[i], 0) << "element " << i << " " << show(xs[i]);
        if (model) {
            StatusCode w = StatusOk;
            const D want = model(xs[i], w);
            ASSERT_TRUE(sameElement(ref[i], want, opt.nanPayload))
                << "x = " << show(xs[i]) << " got " << show(ref[i]) << " want " << show(want);
            ASSERT_EQ(st[i], w) << "x = " << show(xs[i]);
        }
    }
    if (!opt.layouts)
        return;
    for (int len : checkLengths()) {
        if (size_t(len) > n)
            break;
        StatusCode want = StatusOk;
        for (int i = 0; i < len; ++i)
            if (st[i] != StatusOk)
                want = st[i];
        for (size_t off : {size_t(0), sizeof(typename PartOf<S>::type)}) {
            zyltest::Guarded<S> src(len, off);
            std::copy(xs.begin(), xs.begin() + len, src.p);
            zyltest::Guarded<D> dst(len, off);
            ASSERT_EQ(f(src.p, dst.p, len), want) << "len " << len;
            ASSERT_TRUE(dst.guardsIntact()) << "len " << len;
            for (int i = 0; i < len; ++i)
                ASSERT_TRUE(sameElement(dst.p[i], ref[i], opt.nanPayload)) << "len " << len << " element " << i;
            if constexpr (std::is_same_v<S, D>) {
                ASSERT_EQ(f(src.p, src.p, len), want) << "in place, len " << len;
                ASSERT_TRUE(src.guardsIntact());
                for (int i = 0; i < len; ++i)
                    ASSERT_TRUE(sameElement(src.p[i], ref[i], opt.nanPayload)) << "in place, len " << len << " element " << i;
            }
        }
    }
}

template <class S, class D>
void checkKernel2(StatusCode (*f)(const S*, const S*, D*, int32_t), const std::vector<S>& as,
                  const std::vector<S>& bs, Model2<S, D> model = {}, CheckOptions opt = {})
{
    const size_t n = std::min(as.size(), bs.size());
    std::vector<D> ref(n);
    std::vector<StatusCode> st(n);
    for (size_t i = 0; i < n; ++i) {
        st[i] = f(&as[i], &bs[i], &ref[i], 1);
        ASSERT_GE(st[i], 0) << "element " << i;
        if (model) {
            StatusCode w = StatusOk;
            const D want = model(as[i], bs[i], w);
            ASSERT_TRUE(sameElement(ref[i], want, opt.nanPayload))
                << "a = " << show(as[i]) << " b = " << show(bs[i]) << " got " << show(ref[i]) << " want "
                << show(want);
            ASSERT_EQ(st[i], w) << "a = " << show(as[i]) << " b = " << show(bs[i]);
        }
    }
    if (!opt.layouts)
        return;
    for (int len : checkLengths()) {
        if (size_t(len) > n)
            break;
        StatusCode want = StatusOk;
        for (int i = 0; i < len; ++i)
            if (st[i] != StatusOk)
                want = st[i];
        for (size_t off : {size_t(0), sizeof(typename PartOf<S>::type)}) {
            zyltest::Guarded<S> a(len, off), b(len, 2 * off);
            std::copy(as.begin(), as.begin() + len, a.p);
            std::copy(bs.begin(), bs.begin() + len, b.p);
            zyltest::Guarded<D> dst(len, 3 * off);
            ASSERT_EQ(f(a.p, b.p, dst.p, len), want) << "len " << len;
            ASSERT_TRUE(dst.guardsIntact()) << "len " << len;
            for (int i = 0; i < len; ++i)
                ASSERT_TRUE(sameElement(dst.p[i], ref[i], opt.nanPayload)) << "len " << len << " element " << i;
            if constexpr (std::is_same_v<S, D>) {
                for (int which = 0; which < 2; ++which) {
                    zyltest::Guarded<S> io(len, off);
                    std::copy((which ? bs : as).begin(), (which ? bs : as).begin() + len, io.p);
                    const StatusCode s = which ? f(a.p, io.p, io.p, len) : f(io.p, b.p, io.p, len);
                    ASSERT_EQ(s, want) << "in place (" << which << "), len " << len;
                    ASSERT_TRUE(io.guardsIntact());
                    for (int i = 0; i < len; ++i)
                        ASSERT_TRUE(sameElement(io.p[i], ref[i], opt.nanPayload))
                            << "in place (" << which << "), len " << len << " element " << i;
                }
            }
        }
    }
}

// Arguments checks of one export: a count below 1 wins over null pointers;
// with a valid count any null pointer fails; nothing is written either way.
struct ArgCheckCase {
    const char* name;
    int pointers; // sources and destinations
    // Calls the export with the given pointers (nullptr where asked) on len.
    std::function<StatusCode(void* const* ptrs, int32_t len)> call;
};

} // namespace vmtest
