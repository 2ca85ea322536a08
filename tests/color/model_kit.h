// A harness for the colour-model conversions of any element type: a member
// names its source and destination layouts, its call, and a reference that
// says what each pixel must become given its column and the row width (the
// vector bulk and the remainder of a row can round differently). Images sit
// in guarded buffers; the source must stay as it was and the destination may
// change only in its region (and its fourth element only by the member's
// rule).
#pragma once

#include "zylcolor.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace modeltest {

enum class Lay { C3, AC4, C4, P3, P4 };
enum class Fourth { None, Keep, Zero, Src };

inline int elemsOf(Lay l)
{
    return l == Lay::C3 ? 3 : (l == Lay::AC4 || l == Lay::C4) ? 4 : 1;
}
inline int planesOf(Lay l)
{
    return l == Lay::P3 ? 3 : l == Lay::P4 ? 4 : 1;
}

template <class T>
using Tri = std::array<T, 3>;

template <class T>
struct Image {
    Lay lay;
    std::vector<std::unique_ptr<zyltest::GuardedImage<T>>> planes;
    Image(Lay l, int w, int h, int extraStep = 0) : lay(l)
    {
        for (int k = 0; k < planesOf(l); ++k)
            planes.push_back(std::make_unique<zyltest::GuardedImage<T>>(w, h, elemsOf(l), extraStep));
    }
    int32_t step() const { return planes[0]->step(); }
    T* ptr() { return planes[0]->ptr(); }
    std::array<T*, 4> ptrs()
    {
        std::array<T*, 4> p{};
        for (size_t k = 0; k < planes.size(); ++k)
            p[k] = planes[k]->ptr();
        return p;
    }
    T& at(int x, int y, int k) { return planes.size() > 1 ? planes[size_t(k)]->at(x, y, 0) : planes[0]->at(x, y, k); }
    std::vector<std::vector<unsigned char>> snapshot() const
    {
        std::vector<std::vector<unsigned char>> s;
        for (auto& p : planes)
            s.push_back(p->snapshot());
        return s;
    }
    void expectOnlyRegion(const std::vector<std::vector<unsigned char>>& before, const std::string& what) const
    {
        for (size_t k = 0; k < planes.size(); ++k)
            planes[k]->expectOnlyRegion(before[k], 0u, what);
    }
};

// The call gets pointers to the first plane or the plane arrays.
template <class T>
struct Args {
    const T* src;
    const T* const* srcPlanes;
    int32_t srcStep;
    T* dst;
    T* const* dstPlanes;
    int32_t dstStep;
    RoiSize roi;
};

// How the real value of a reference becomes the stored one.
enum class Rnd { Exact, Nearest, Trunc, HalfUp };

using Real = std::array<double, 3>;

template <class T>
struct Member {
    Member(std::string n, Lay s, Lay d, std::function<StatusCode(const Args<T>&)> c,
           std::function<Tri<T>(Tri<T>, int, int)> r = nullptr, Fourth f = Fourth::None)
        : name(std::move(n)), src(s), dst(d), call(std::move(c)), ref(std::move(r)), fourth(f)
    {
    }
    std::string name;
    Lay src, dst;
    std::function<StatusCode(const Args<T>&)> call;
    std::function<Tri<T>(Tri<T> in, int x, int w)> ref;
    Fourth fourth = Fourth::None;
    // Instead of ref: the real values (double precision, before rounding
    // and saturation to lo..hi and before the bias is taken off) and how they
    // are stored. An integer may differ by one where the real value lies
    // within `slack` of a rounding boundary; floats within a relative `tol`.
    std::function<Real(Tri<T> in, int x, int w)> real;
    Rnd rnd = Rnd::Exact;
    // Where the rounding differs by channel k and column x of a row w wide.
    std::function<Rnd(int k, int x, int w)> rndAt;
    double lo = 0, hi = 0, bias = 0, slack = 0.02, tol = 2e-6, atol = 1e-7;
    // Channel 0 is a hue of this full turn (stored F names the same hue as 0).
    double hueFull = 0;
    // Source values: by default random over the whole type (floats in
    // -0.1..1.1 with a few exact ends).
    std::function<T(std::mt19937&)> gen;
};

template <class T>
T randomValue(std::mt19937& g)
{
    if constexpr (std::is_floating_point_v<T>) {
        const uint32_t k = g() % 16;
        if (k == 0)
            return T(0);
        if (k == 1)
            return T(1);
        return T(std::uniform_real_distribution<double>(-0.1, 1.1)(g));
    } else {
        const uint32_t k = g() % 16;
        if (k == 0)
            return std::numeric_limits<T>::min();
        if (k == 1)
            return std::numeric_limits<T>::max();
        return T(std::uniform_int_distribution<int64_t>(std::numeric_limits<T>::min(), std::numeric_limits<T>::max())(g));
    }
}

template <class T>
bool same(T a, T b)
{
    if constexpr (std::is_floating_point_v<T>)
        return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof(T)) == 0;
    else
        return a == b;
}

inline std::vector<RoiSize> modelSizes()
{
    std::vector<RoiSize> s;
    for (int w = 1; w <= 34; ++w)
        s.push_back({w, w % 3 + 1});
    for (int w : {63, 64, 65, 129, 300})
        s.push_back({w, 2});
    return s;
}

// Whether a stored value matches the real one under the member's rule; the
// expected stored value goes to `want` for the message.
template <class T>
bool closeEnough(const Member<T>& m, int k, double v, double got, T& want, Rnd rnd)
{
    if constexpr (std::is_floating_point_v<T>) {
        want = T(v);
        if (std::isnan(v) || std::isnan(got))
            return std::isnan(v) && std::isnan(got);
        double e = std::fabs(got - v);
        if (k == 0 && m.hueFull > 0)
            e = std::min(e, std::fabs(e - m.hueFull));
        return e <= m.tol * std::max(1.0, std::fabs(v)) + m.atol;
    } else {
        double q = rnd == Rnd::Trunc ? std::trunc(v) : rnd == Rnd::HalfUp ? std::floor(v + 0.5) : std::nearbyint(v);
        q = std::clamp(q, m.lo, m.hi);
        want = T(q - m.bias);
        double e = std::fabs(got + m.bias - q);
        if (k == 0 && m.hueFull > 0)
            e = std::min(e, std::fabs(e - m.hueFull));
        if (e == 0)
            return true;
        if (e > 1)
            return false;
        // One off only at a rounding boundary (or where saturation cuts in).
        const double frac = rnd == Rnd::Trunc ? v - std::floor(v) : v + 0.5 - std::floor(v + 0.5);
        return frac < m.slack || frac > 1 - m.slack;
    }
}

template <class T>
void runMember(const Member<T>& m, uint32_t seed = 1)
{
    std::mt19937 g(seed);
    for (RoiSize r : modelSizes()) {
        Image<T> s(m.src, r.width, r.height, 2 * int(sizeof(T))), d(m.dst, r.width, r.height, int(sizeof(T)));
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                for (int k = 0; k < 4; ++k) {
                    if (k < 3 || elemsOf(m.src) == 4 || planesOf(m.src) == 4)
                        s.at(x, y, k) = m.gen ? m.gen(g) : randomValue<T>(g);
                    if (k < 3 || elemsOf(m.dst) == 4 || planesOf(m.dst) == 4)
                        d.at(x, y, k) = randomValue<T>(g);
                }
        const auto sBefore = s.snapshot();
        const auto dBefore = d.snapshot();
        std::vector<T> before4;
        if (elemsOf(m.dst) == 4)
            for (int y = 0; y < r.height; ++y)
                for (int x = 0; x < r.width; ++x)
                    before4.push_back(d.at(x, y, 3));
        auto sp = s.ptrs();
        auto dp = d.ptrs();
        const Args<T> a{s.ptr(), sp.data(), s.step(), d.ptr(), dp.data(), d.step(), r};
        const std::string what = m.name + " " + zyltest::sizeName(r);
        ASSERT_EQ(m.call(a), StatusOk) << what;
        int bad = 0;
        for (int y = 0; y < r.height && bad < 5; ++y)
            for (int x = 0; x < r.width && bad < 5; ++x) {
                const Tri<T> in{s.at(x, y, 0), s.at(x, y, 1), s.at(x, y, 2)};
                const Tri<T> got{d.at(x, y, 0), d.at(x, y, 1), d.at(x, y, 2)};
                Tri<T> want = got;
                std::array<bool, 3> ok{true, true, true};
                if (m.real) {
                    const Real v = m.real(in, x, r.width);
                    for (int k = 0; k < 3; ++k)
                        ok[size_t(k)] = closeEnough(m, k, v[size_t(k)], double(got[size_t(k)]), want[size_t(k)],
                                                    m.rndAt ? m.rndAt(k, x, r.width) : m.rnd);
                } else {
                    want = m.ref(in, x, r.width);
                    for (int k = 0; k < 3; ++k)
                        ok[size_t(k)] = same(got[size_t(k)], want[size_t(k)]);
                }
                for (int k = 0; k < 3; ++k)
                    if (!ok[size_t(k)]) {
                        ADD_FAILURE() << what << " pixel (" << x << "," << y << ") channel " << k << " in "
                                      << double(in[0]) << "," << double(in[1]) << "," << double(in[2]) << " got "
                                      << double(got[size_t(k)]) << " want " << double(want[size_t(k)]);
                        ++bad;
                    }
                if (m.fourth == Fourth::None)
                    continue;
                const T g4 = d.at(x, y, 3);
                const T w4 = m.fourth == Fourth::Keep ? before4[size_t(y) * r.width + x]
                             : m.fourth == Fourth::Zero ? T(0)
                                                        : s.at(x, y, 3);
                if (!same(g4, w4)) {
                    ADD_FAILURE() << what << " fourth element of pixel " << x << " is " << double(g4) << ", not "
                                  << double(w4);
                    ++bad;
                }
            }
        s.expectOnlyRegion(sBefore, what + " (source)");
        d.expectOnlyRegion(dBefore, what);
    }
}

// Null pointers before the size, any zero or negative size refused, and
// nothing written either way.
template <class T>
void runChecks(const Member<T>& m)
{
    Image<T> s(m.src, 4, 2), d(m.dst, 4, 2);
    const auto dBefore = d.snapshot();
    auto sp = s.ptrs();
    auto dp = d.ptrs();
    const Args<T> ok{s.ptr(), sp.data(), s.step(), d.ptr(), dp.data(), d.step(), {4, 2}};
    auto expect = [&](Args<T> a, StatusCode want, const std::string& what) {
        EXPECT_EQ(m.call(a), want) << m.name << ": " << what;
        EXPECT_TRUE(d.snapshot() == dBefore) << m.name << ": " << what << " wrote";
    };
    for (RoiSize bad : {RoiSize{0, 2}, RoiSize{4, 0}, RoiSize{-1, 2}, RoiSize{4, -3}}) {
        Args<T> a = ok;
        a.roi = bad;
        expect(a, StatusBadSize, "size " + zyltest::sizeName(bad));
        a.src = nullptr;
        a.srcPlanes = nullptr;
        expect(a, StatusNullPointer, "null source with a bad size");
        a = ok;
        a.roi = bad;
        a.dst = nullptr;
        a.dstPlanes = nullptr;
        expect(a, StatusNullPointer, "null destination with a bad size");
    }
    for (int side = 0; side < 2; ++side) {
        const Lay l = side ? m.dst : m.src;
        for (int k = 0; k < planesOf(l) && planesOf(l) > 1; ++k) {
            auto sq = sp;
            auto dq = dp;
            (side ? dq : sq)[size_t(k)] = nullptr;
            Args<T> a = ok;
            a.srcPlanes = sq.data();
            a.dstPlanes = dq.data();
            expect(a, StatusNullPointer, std::string(side ? "destination" : "source") + " plane " + std::to_string(k));
        }
    }
}

// One conversion of a single pixel, for worked values.
template <class T, class F>
Tri<T> onePixel(F f, Tri<T> in, int ch = 3)
{
    T s[4] = {in[0], in[1], in[2], T(0)};
    T d[4] = {};
    EXPECT_EQ(f(s, int32_t(ch * sizeof(T)), d, int32_t(ch * sizeof(T)), RoiSize{1, 1}), StatusOk);
    return {d[0], d[1], d[2]};
}

// A packed member from an export of the common signature.
template <class T>
using PackedFn = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize);

template <class T>
std::function<StatusCode(const Args<T>&)> packed(PackedFn<T> f)
{
    return [f](const Args<T>& a) { return f(a.src, a.srcStep, a.dst, a.dstStep, a.roi); };
}

// Rows at byte distances that are no multiple of the element size, walked
// down or up, convert as the same rows packed; nothing outside them is
// touched. The rows hold a block of eight pixels and a remainder.
template <class T>
inline void checkByteSteps(const char* name, PackedFn<T> f, int ch)
{
    constexpr int w = 13, h = 3;
    const int64_t row = int64_t(w) * ch * int64_t(sizeof(T));
    std::mt19937 g(7);
    std::vector<T> src(size_t(w * ch * h)), want(src.size());
    for (T& v : src)
        v = randomValue<T>(g);
    std::memset(want.data(), 0xA5, want.size() * sizeof(T));
    ASSERT_EQ(f(src.data(), int32_t(row), want.data(), int32_t(row), {w, h}), StatusOk) << name;
    for (int sign : {1, -1})
        for (int pad : {1, 2}) {
            const int64_t ss = row + pad, ds = row + pad + 4;
            std::vector<unsigned char> sb(size_t(ss * h)), db(size_t(ds * h), 0xA5);
            const auto at = [&](int64_t step, int y) { return (sign > 0 ? y : h - 1 - y) * step; };
            for (int y = 0; y < h; ++y)
                std::memcpy(sb.data() + at(ss, y), src.data() + size_t(y * w * ch), size_t(row));
            const std::string what = std::string(name) + " steps " + std::to_string(sign * ss) + ", " + std::to_string(sign * ds);
            ASSERT_EQ(f(reinterpret_cast<const T*>(sb.data() + at(ss, 0)), int32_t(sign * ss),
                        reinterpret_cast<T*>(db.data() + at(ds, 0)), int32_t(sign * ds), {w, h}),
                      StatusOk)
                << what;
            for (int y = 0; y < h; ++y) {
                EXPECT_EQ(std::memcmp(db.data() + at(ds, y), want.data() + size_t(y * w * ch), size_t(row)), 0) << what << " row " << y;
                for (int64_t k = row; k < ds; ++k)
                    EXPECT_EQ(db[size_t(at(ds, y) + k)], 0xA5) << what << " row " << y << " byte " << k;
            }
        }
}

// An in-place form run on the destination after the source's colour samples
// are copied into it (packed images of ch elements, or three planes); a
// missing pointer of either side stands for a missing image pointer.
template <class T>
std::function<StatusCode(const Args<T>&)> inPlacePacked(std::function<StatusCode(T*, int32_t, RoiSize)> f, int ch)
{
    return [f, ch](const Args<T>& a) {
        if (a.src && a.dst && a.roi.width > 0 && a.roi.height > 0)
            for (int y = 0; y < a.roi.height; ++y)
                for (int x = 0; x < a.roi.width; ++x)
                    for (int c = 0; c < 3; ++c)
                        reinterpret_cast<T*>(reinterpret_cast<char*>(a.dst) + int64_t(y) * a.dstStep)[x * ch + c] =
                            reinterpret_cast<const T*>(reinterpret_cast<const char*>(a.src) + int64_t(y) * a.srcStep)[x * ch + c];
        return f(a.src ? a.dst : nullptr, a.dstStep, a.roi);
    };
}
template <class T>
std::function<StatusCode(const Args<T>&)> inPlacePlanes(std::function<StatusCode(T* const*, int32_t, RoiSize)> f)
{
    return [f](const Args<T>& a) {
        const bool all = a.srcPlanes && a.dstPlanes && a.srcPlanes[0] && a.srcPlanes[1] && a.srcPlanes[2] && a.dstPlanes[0] &&
                         a.dstPlanes[1] && a.dstPlanes[2];
        if (all && a.roi.width > 0 && a.roi.height > 0)
            for (int k = 0; k < 3; ++k)
                for (int y = 0; y < a.roi.height; ++y)
                    std::memcpy(reinterpret_cast<char*>(a.dstPlanes[k]) + int64_t(y) * a.dstStep,
                                reinterpret_cast<const char*>(a.srcPlanes[k]) + int64_t(y) * a.srcStep, sizeof(T) * size_t(a.roi.width));
        std::array<T*, 3> p{};
        if (a.dstPlanes)
            for (int k = 0; k < 3; ++k)
                p[size_t(k)] = (a.srcPlanes && a.srcPlanes[k]) ? a.dstPlanes[k] : nullptr;
        return f(a.srcPlanes && a.dstPlanes ? p.data() : nullptr, a.dstStep, a.roi);
    };
}

} // namespace modeltest
