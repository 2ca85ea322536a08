// A table-driven harness for the 8-bit three-channel conversions: every
// member is described by its source and destination layouts, a call, and a
// reference that says what each pixel must become given its column and the
// row width (the bulk and the remainder of a row use different fixed-point
// forms). Images sit in guarded buffers; planes of one image share one step.
#pragma once

#include "zylcolor.h"

#include "common/core_spy.h"
#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace colortest {

// floor(a / 2^n) and the high half of a 16x16 product, written from their
// definitions rather than as shifts.
inline int64_t floorDiv(int64_t a, int64_t d)
{
    int64_t q = a / d;
    if ((a % d != 0) && ((a < 0) != (d < 0)))
        --q;
    return q;
}
inline int64_t hi(int64_t a, int64_t c)
{
    return floorDiv(a * c, 65536);
}
inline int sat8(int64_t v)
{
    return v < 0 ? 0 : v > 255 ? 255 : int(v);
}

struct Trip {
    int a, b, c;
    bool operator==(const Trip&) const = default;
};

enum class Lay { C3, AC4, C4, P3, P4 };

inline int elemsOf(Lay l)
{
    return l == Lay::C3 ? 3 : (l == Lay::AC4 || l == Lay::C4) ? 4 : 1;
}
inline int planesOf(Lay l)
{
    return l == Lay::P3 ? 3 : l == Lay::P4 ? 4 : 1;
}

// What the destination's fourth element must hold after the call.
enum class Fourth { None, Keep, Zero, Value, Src };

// One image: a packed buffer or up to four planes of one step.
struct Image {
    Lay lay;
    std::vector<std::unique_ptr<zyltest::GuardedImage<uint8_t>>> planes;

    Image(Lay l, int w, int h, int extraStep = 0) : lay(l)
    {
        for (int k = 0; k < planesOf(l); ++k)
            planes.push_back(std::make_unique<zyltest::GuardedImage<uint8_t>>(w, h, elemsOf(l), extraStep));
    }
    int32_t step() const { return planes[0]->step(); }
    uint8_t* ptr() { return planes[0]->ptr(); }
    std::array<uint8_t*, 4> ptrs()
    {
        std::array<uint8_t*, 4> p{};
        for (size_t k = 0; k < planes.size(); ++k)
            p[k] = planes[k]->ptr();
        return p;
    }
    // Channel k of pixel (x, y): element k of a packed pixel or plane k.
    uint8_t& at(int x, int y, int k)
    {
        return planes.size() > 1 ? planes[size_t(k)]->at(x, y, 0) : planes[0]->at(x, y, k);
    }
    void fillRandom()
    {
        for (auto& p : planes)
            p->fillRandom();
    }
    std::vector<std::vector<unsigned char>> snapshot() const
    {
        std::vector<std::vector<unsigned char>> s;
        for (auto& p : planes)
            s.push_back(p->snapshot());
        return s;
    }
    // Guards untouched; `keptFourth`: element 3 of packed pixels as before.
    void expectOnlyRegion(const std::vector<std::vector<unsigned char>>& before, bool keptFourth,
                          const std::string& what) const
    {
        for (size_t k = 0; k < planes.size(); ++k)
            planes[k]->expectOnlyRegion(before[k], keptFourth ? 8u : 0u, what);
    }
};

// The arguments a member's call picks from.
struct Args {
    const uint8_t* src;
    const uint8_t* const* srcPlanes;
    int32_t srcStep;
    uint8_t* dst;
    uint8_t* const* dstPlanes;
    int32_t dstStep;
    RoiSize roi;
};

struct Member {
    std::string name;
    Lay src, dst;
    bool bgr;  // destination (or, for sources, the reading) in B, G, R order
    std::function<StatusCode(const Args&)> call;
    // The expected channels of pixel x of a row w wide (in R, G, B order for
    // an RGB destination, Y, U, V order for a luma-chroma one).
    std::function<Trip(Trip in, int x, int w)> ref;
    std::function<Fourth(int x, int w)> fourth = [](int, int) { return Fourth::None; };
    uint8_t alpha = 0;          // the value written for Fourth::Value
    bool planesAfterSize = false; // null planes reported only for a valid size
    bool srcBgr = false;
};

inline std::vector<RoiSize> conversionSizes()
{
    std::vector<RoiSize> s;
    for (int w = 1; w <= 40; ++w)
        s.push_back({w, w % 3 + 1});
    for (int w : {47, 48, 49, 63, 64, 65, 100, 257})
        s.push_back({w, 2});
    return s;
}

// Runs the member on random data of every size and compares each pixel with
// the reference, the fourth element with its rule, and the guards.
inline void runMember(const Member& m)
{
    for (RoiSize r : conversionSizes()) {
        Image s(m.src, r.width, r.height), d(m.dst, r.width, r.height);
        s.fillRandom();
        d.fillRandom();
        const auto sBefore = s.snapshot();
        const auto dBefore = d.snapshot();
        std::vector<uint8_t> before4;
        if (elemsOf(m.dst) == 4)
            for (int y = 0; y < r.height; ++y)
                for (int x = 0; x < r.width; ++x)
                    before4.push_back(d.at(x, y, 3));
        auto sp = s.ptrs();
        auto dp = d.ptrs();
        const Args a{s.ptr(), sp.data(), s.step(), d.ptr(), dp.data(), d.step(), r};
        const std::string what = m.name + " " + zyltest::sizeName(r);
        ASSERT_EQ(m.call(a), StatusOk) << what;
        int bad = 0;
        for (int y = 0; y < r.height && bad < 5; ++y)
            for (int x = 0; x < r.width && bad < 5; ++x) {
                Trip in{s.at(x, y, 0), s.at(x, y, 1), s.at(x, y, 2)};
                if (m.srcBgr)
                    in = {in.c, in.b, in.a};
                const Trip want = m.ref(in, x, r.width);
                Trip got{d.at(x, y, 0), d.at(x, y, 1), d.at(x, y, 2)};
                if (m.bgr)
                    got = {got.c, got.b, got.a};
                if (!(got == want)) {
                    ADD_FAILURE() << what << " pixel (" << x << "," << y << ") in " << in.a << "," << in.b << ","
                                  << in.c << " got " << got.a << "," << got.b << "," << got.c << " want " << want.a
                                  << "," << want.b << "," << want.c;
                    ++bad;
                }
                const Fourth f = m.fourth(x, r.width);
                if (f == Fourth::None)
                    continue;
                const uint8_t g4 = d.at(x, y, 3);
                int want4 = -1;
                if (f == Fourth::Keep)
                    want4 = before4[size_t(y) * r.width + x];
                else if (f == Fourth::Zero)
                    want4 = 0;
                else if (f == Fourth::Value)
                    want4 = m.alpha;
                else if (f == Fourth::Src)
                    want4 = s.at(x, y, 3);
                if (want4 >= 0 && g4 != want4) {
                    ADD_FAILURE() << what << " fourth element of pixel " << x << " is " << int(g4) << ", not " << want4;
                    ++bad;
                }
            }
        // The source is never written, the destination only in its region.
        s.expectOnlyRegion(sBefore, false, what + " (source)");
        d.expectOnlyRegion(dBefore, false, what);
    }
}

// The argument checks of a member: null pointers before the size, the size
// before or after null planes as the member orders them, nothing written.
inline void runChecks(const Member& m)
{
    Image s(m.src, 4, 2), d(m.dst, 4, 2);
    s.fillRandom();
    d.fillRandom();
    const auto dBefore = d.snapshot();
    auto sp = s.ptrs();
    auto dp = d.ptrs();
    const RoiSize good{4, 2};
    auto expect = [&](Args a, StatusCode want, const std::string& what) {
        EXPECT_EQ(m.call(a), want) << m.name << ": " << what;
        EXPECT_TRUE(d.snapshot() == dBefore) << m.name << ": " << what << " wrote";
    };
    const Args ok{s.ptr(), sp.data(), s.step(), d.ptr(), dp.data(), d.step(), good};
    for (RoiSize bad : {RoiSize{0, 2}, RoiSize{4, 0}, RoiSize{-1, 2}, RoiSize{4, -3}}) {
        Args a = ok;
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
            Args a = ok;
            a.srcPlanes = sq.data();
            a.dstPlanes = dq.data();
            expect(a, StatusNullPointer, std::string(side ? "destination" : "source") + " plane " + std::to_string(k));
            a.roi = {0, 2};
            expect(a, m.planesAfterSize ? StatusBadSize : StatusNullPointer,
                   std::string(side ? "destination" : "source") + " plane " + std::to_string(k) + " with a bad size");
        }
    }
}

} // namespace colortest
