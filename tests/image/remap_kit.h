// The remap exports of every type and layout behind one call shape, and the
// images and maps the remap tests share.
#pragma once

#include "zylimage.h"

#include "common/image_kit.h"
#include "image/remap_ref.h"

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace remaptest {

template <class T>
using Map = remapref::Map<T>;

template <class T>
using RemapFn = StatusCode (*)(const T*, RoiSize, int, RoiRect, const Map<T>*, int, const Map<T>*, int, T*, int,
                               RoiSize, int);

struct LayoutInfo {
    const char* name;
    int stride, count;
};
constexpr LayoutInfo kLayouts[4] = {{"C1", 1, 1}, {"C3", 3, 3}, {"C4", 4, 4}, {"AC4", 4, 3}};

template <class T>
RemapFn<T> remapFn(int layout)
{
    if constexpr (std::is_same_v<T, uint8_t>) {
        const RemapFn<T> f[4] = {zyliRemap_8u_C1R, zyliRemap_8u_C3R, zyliRemap_8u_C4R, zyliRemap_8u_AC4R};
        return f[layout];
    } else if constexpr (std::is_same_v<T, uint16_t>) {
        const RemapFn<T> f[4] = {zyliRemap_16u_C1R, zyliRemap_16u_C3R, zyliRemap_16u_C4R, zyliRemap_16u_AC4R};
        return f[layout];
    } else if constexpr (std::is_same_v<T, int16_t>) {
        const RemapFn<T> f[4] = {zyliRemap_16s_C1R, zyliRemap_16s_C3R, zyliRemap_16s_C4R, zyliRemap_16s_AC4R};
        return f[layout];
    } else if constexpr (std::is_same_v<T, float>) {
        const RemapFn<T> f[4] = {zyliRemap_32f_C1R, zyliRemap_32f_C3R, zyliRemap_32f_C4R, zyliRemap_32f_AC4R};
        return f[layout];
    } else {
        const RemapFn<T> f[4] = {zyliRemap_64f_C1R, zyliRemap_64f_C3R, zyliRemap_64f_C4R, zyliRemap_64f_AC4R};
        return f[layout];
    }
}

// A map of w x h coordinates in its own padded buffer.
template <class F>
struct MapImage {
    int w, h, stepElems;
    std::vector<F> v;
    MapImage(int w_, int h_) : w(w_), h(h_), stepElems(w_ + 3), v(size_t(stepElems) * h_ + 1, F(0)) {}
    F& at(int x, int y) { return v[size_t(y) * stepElems + x]; }
    const F* ptr() const { return v.data(); }
    int step() const { return int(stepElems * sizeof(F)); }
};

// Coordinates that reach every zone and path: random points over the
// region and a pixel beyond it, the region's exact bounds and the band's,
// integers, halves, values a hair off them, and NaN, infinities and huge
// values.
template <class F>
F coordinate(std::mt19937& g, int lo, int hi, int last)
{
    const F inf = std::numeric_limits<F>::infinity();
    switch (g() % 16) {
    case 0: return F(lo);
    case 1: return F(hi);
    case 2: return F(lo) - F(1);
    case 3: return F(hi) + F(1);
    case 4: return F(lo) - F(0.25 * (g() % 5));
    case 5: return F(hi) + F(0.25 * (g() % 5));
    case 6: return F(int(g() % uint32_t(last + 1)));
    case 7: return F(int(g() % uint32_t(last + 1))) + F(0.5);
    case 8: return std::nextafter(F(int(g() % uint32_t(last + 1))), F(-1));
    case 9: {
        const F odd[] = {std::numeric_limits<F>::quiet_NaN(), inf, -inf, F(1e30), F(-1e30), F(3e9), F(-3e9)};
        return odd[g() % 7];
    }
    default: {
        std::uniform_real_distribution<double> u(double(lo) - 1.5, double(hi) + 1.5);
        return F(u(g));
    }
    }
}

// Points inside the region only (lo .. hi): its bounds, integers, halves
// and uniform values, so that whole groups of pixels are interpolated and
// many reach the region's last column and row.
template <class F>
F insideCoordinate(std::mt19937& g, int lo, int hi)
{
    const int n = hi - lo + 1;
    switch (g() % 5) {
    case 0: return F(lo);
    case 1: return F(hi);
    case 2: return F(lo + int(g() % uint32_t(n)));
    case 3: return std::min(F(lo + int(g() % uint32_t(n))) + F(0.5), F(hi));
    default: {
        std::uniform_real_distribution<double> u{double(lo), double(hi)};
        return F(u(g));
    }
    }
}

// Runs one export on a source of sw x sh pixels, a source region and a
// destination of dw x dh pixels, and compares the whole destination with
// the reference (pixels left alone included), the guards, and the alpha of
// AC4. With tightSource the source rows are passed in a buffer of their
// own that ends at the image's last byte (rows padded by srcPad bytes), so
// that the sanitizers see any read past it; with insideOnly every point
// lies inside the region.
template <class T>
void runCase(int layout, int interpolation, int sw, int sh, RoiRect roi, int dw, int dh, uint32_t seed,
             const std::string& what, bool tightSource = false, int srcPad = 0, bool insideOnly = false)
{
    using F = Map<T>;
    const LayoutInfo li = kLayouts[layout];
    std::mt19937 g(seed);
    zyltest::GuardedImage<T> src(sw, sh, li.stride), dst(dw, dh, li.stride);
    src.fillRandom(100.0);
    dst.fillRandom(100.0);
    const int lastX = sw - 1, lastY = sh - 1;
    const int xMax = std::min(roi.x + roi.width, sw) - 1, yMax = std::min(roi.y + roi.height, sh) - 1;
    MapImage<F> mx(dw, dh), my(dw, dh);
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
            if (insideOnly) {
                mx.at(x, y) = insideCoordinate<F>(g, roi.x, xMax);
                my.at(x, y) = insideCoordinate<F>(g, roi.y, yMax);
                continue;
            }
            mx.at(x, y) = coordinate<F>(g, roi.x, xMax < roi.x ? roi.x : xMax, lastX);
            my.at(x, y) = coordinate<F>(g, roi.y, yMax < roi.y ? roi.y : yMax, lastY);
        }
    remapref::Plane<T> s{sw, sh, li.stride, {}};
    s.v.resize(size_t(sw) * sh * li.stride);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x)
            for (int c = 0; c < li.stride; ++c)
                s.at(x, y, c) = src.at(x, y, c);
    remapref::Plane<T> want{dw, dh, li.stride, {}};
    want.v.resize(size_t(dw) * dh * li.stride);
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x)
            for (int c = 0; c < li.stride; ++c)
                want.at(x, y, c) = dst.at(x, y, c);
    const int kind = remapref::lowered(interpolation & 0x7FFFFFFF, sw, sh);
    const bool blend = (uint32_t(interpolation) & 0x80000000u) != 0;
    const remapref::Region region{roi.x, roi.y, xMax, yMax, lastX, lastY};
    std::vector<bool> sine(size_t(dw) * dh);
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
            remapref::usedSine = false;
            remapref::pixel<T>(kind, blend, s, li.stride, li.count, mx.at(x, y), my.at(x, y), region,
                               &want.at(x, y, 0));
            sine[size_t(y) * dw + x] = remapref::usedSine;
        }
    const T* srcPtr = src.ptr();
    int srcStep = src.step();
    std::vector<uint8_t> tight;
    if (tightSource) {
        const size_t row = size_t(sw) * li.stride * sizeof(T);
        srcStep = int(row) + srcPad;
        tight.resize(size_t(sh - 1) * size_t(srcStep) + row);
        for (int y = 0; y < sh; ++y)
            std::memcpy(tight.data() + size_t(y) * size_t(srcStep), &src.at(0, y, 0), row);
        srcPtr = reinterpret_cast<const T*>(tight.data());
    }
    const auto before = dst.snapshot();
    const RoiRect callerRoi = roi;
    const StatusCode st = remapFn<T>(layout)(srcPtr, RoiSize{sw, sh}, srcStep, roi, mx.ptr(), mx.step(), my.ptr(),
                                             my.step(), dst.ptr(), dst.step(), RoiSize{dw, dh}, interpolation);
    ASSERT_EQ(st, StatusOk) << what;
    EXPECT_EQ(std::memcmp(&callerRoi, &roi, sizeof roi), 0);
    dst.expectOnlyRegion(before, li.count == 3 && li.stride == 4 ? 8u : 0u, what);
    // Lanczos pixels near the image edges, on floats, within a few units
    // in the last place of the reference's sine.
    const bool loose = kind == remapref::Lanczos && std::is_floating_point_v<T>;
    int reported = 0;
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x)
            for (int c = 0; c < li.count; ++c) {
                const T got = dst.at(x, y, c), exp = want.at(x, y, c);
                bool ok = zyltest::sameBits(got, exp);
                // Which of two NaN operands an operation passes on is the
                // compiler's choice of operand order in the reference, so
                // a NaN matches any NaN.
                if constexpr (std::is_floating_point_v<T>)
                    if (!ok && std::isnan(double(got)) && std::isnan(double(exp)))
                        ok = true;
                if (!ok && loose && sine[size_t(y) * dw + x])
                    ok = std::fabs(double(got) - double(exp)) <= (sizeof(T) == 4 ? 5e-7 : 1e-12) * (1.0 + std::fabs(double(exp)));
                if (!ok && reported++ < 5)
                    ADD_FAILURE() << what << ": at (" << x << ", " << y << ") channel " << c << " map ("
                                  << double(mx.at(x, y)) << ", " << double(my.at(x, y)) << ") got "
                                  << zyltest::show(got) << ", want " << zyltest::show(exp);
            }
}

} // namespace remaptest
