// Shared pieces of the volume resize tests: volumes with guard padding in
// both layouts, a plain per-voxel reference in long double, and the calls.
#pragma once

#include "zylimage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <type_traits>
#include <vector>

namespace volrs_test {

// A volume with padded rows and planes, addressable both ways.
template <class T>
struct Vol {
    int w, h, d, rowElems;
    int64_t planeElems;
    std::vector<T> data;
    std::vector<T*> planes;
    Vol(int w_, int h_, int d_, T fill) : w(w_), h(h_), d(d_)
    {
        rowElems = w + 3;
        planeElems = int64_t(rowElems) * (h + 2);
        data.assign(size_t(planeElems) * d + 8, fill);
        for (int z = 0; z < d; ++z) planes.push_back(data.data() + z * planeElems);
    }
    T& at(int x, int y, int z) { return data[size_t(z * planeElems + int64_t(y) * rowElems + x)]; }
    T at(int x, int y, int z) const { return data[size_t(z * planeElems + int64_t(y) * rowElems + x)]; }
    int32_t rowStep() const { return int32_t(rowElems * sizeof(T)); }
    int32_t planeStep() const { return int32_t(planeElems * sizeof(T)); }
};

template <class T> struct Exports;
#define VOLRS_EXPORTS(T, s)                                                                              \
    template <> struct Exports<T> {                                                                      \
        static constexpr auto v = zylrResize_##s##_C1V;                                                  \
        static constexpr auto pv = zylrResize_##s##_C1PV;                                                \
    };
VOLRS_EXPORTS(uint8_t, 8u)
VOLRS_EXPORTS(uint16_t, 16u)
VOLRS_EXPORTS(int16_t, 16s)
VOLRS_EXPORTS(float, 32f)
#undef VOLRS_EXPORTS

struct Geometry {
    double f[3], t[3];
};

// Calls one layout with a work buffer of exactly the reported size placed one
// byte off alignment, followed by guard bytes that must survive.
template <class T>
StatusCode callResize(bool planar, const Vol<T>& src, VolumeCuboid srcVoi, Vol<T>& dst, VolumeCuboid dstVoi, const Geometry& g, int code)
{
    int32_t size = 0;
    EXPECT_EQ(zylrResizeGetBufSize(srcVoi, dstVoi, 1, code, &size), StatusOk);
    std::vector<uint8_t> buf(size_t(size) + 1 + 64, 0x5A);
    uint8_t* work = buf.data() + 1;
    const VolumeSize sv{src.w, src.h, src.d};
    StatusCode st;
    if (planar) {
        // Every plane in its own allocation, so that only the pointer array
        // can find it; the destination planes are copied back afterwards.
        std::vector<std::vector<T>> sPlanes, dPlanes;
        std::vector<const T*> sp;
        std::vector<T*> dp;
        for (int z = 0; z < src.d; ++z) sPlanes.emplace_back(src.planes[size_t(z)], src.planes[size_t(z)] + src.planeElems);
        for (int z = 0; z < dst.d; ++z) dPlanes.emplace_back(dst.planes[size_t(z)], dst.planes[size_t(z)] + dst.planeElems);
        for (auto& pl : sPlanes) sp.push_back(pl.data());
        for (auto& pl : dPlanes) dp.push_back(pl.data());
        st = Exports<T>::pv(sp.data(), sv, src.rowStep(), srcVoi, dp.data(), dst.rowStep(), dstVoi, g.f[0], g.f[1], g.f[2], g.t[0], g.t[1], g.t[2], code, work);
        for (int z = 0; z < dst.d; ++z) std::copy(dPlanes[size_t(z)].begin(), dPlanes[size_t(z)].end(), dst.planes[size_t(z)]);
    } else {
        st = Exports<T>::v(src.data.data(), sv, src.rowStep(), src.planeStep(), srcVoi, dst.data.data(), dst.rowStep(), dst.planeStep(), dstVoi, g.f[0], g.f[1], g.f[2], g.t[0], g.t[1], g.t[2], code, work);
    }
    for (size_t i = size_t(size) + 1; i < buf.size(); ++i) EXPECT_EQ(buf[i], 0x5A) << "work buffer overrun";
    return st;
}

// ---- reference --------------------------------------------------------------

// The box of one axis: destination samples whose centres the mapped source
// box covers, cut to the destination box.
inline bool refAxisBox(double f, double t, int s0, int n, int d0, int dn, int& a, int& b)
{
    const double lo = std::fma(f, double(s0), t), hi = std::fma(f, double(s0 + n), t);
    a = int(std::trunc(std::max(lo, double(d0)) + 0.4999999999));
    b = int(std::trunc(std::min(hi, double(d0 + dn)) + 0.5000000001));
    return b > a;
}

inline double refPos(int d, double f, double t, bool nearest)
{
    const double inv = 1.0 / f, off = -t / f;
    return std::fma(double(d) + 0.5, inv, off - (nearest ? 1e-10 : 0.5));
}

inline long double refKernel(int code, long double x)
{
    x = std::fabs(x);
    if (x >= 2) return 0;
    const long double x2 = x * x, x3 = x2 * x;
    switch (code) {
    case 4: return x < 1 ? 0.5L * x3 - x2 - 0.5L * x + 1 : -x3 / 6 + x2 - 11 * x / 6 + 1;
    case 5: return x < 1 ? 0.5L * x3 - x2 + 2.0L / 3 : (2 - x) * (2 - x) * (2 - x) / 6;
    case 6: return x < 1 ? 1.5L * x3 - 2.5L * x2 + 1 : -0.5L * x3 + 2.5L * x2 - 4 * x + 2;
    default: return x < 1 ? 0.95L * x3 - 1.7L * x2 + 5.0L / 6 : -23.0L / 60 * x3 + 2 * x2 - 3.4L * x + 28.0L / 15;
    }
}

// Taps and weights of one destination entry along an axis of extent n.
struct Taps {
    int count = 0;
    int idx[4];
    long double w[4];
    bool band = false;
    int floorIdx = 0;
    int32_t lerp = 0; // 14-bit weight of the second tap (8-bit linear)
};

inline int clampi(int v, int n) { return v < 0 ? 0 : v >= n ? n - 1 : v; }

inline Taps refTaps(int d, double f, double t, int n, int code)
{
    Taps r;
    if (code == 1) {
        const double p = std::trunc(refPos(d, f, t, true));
        r.count = 1;
        r.idx[0] = p < 0 ? 0 : p > n - 1 ? n - 1 : int(p);
        r.w[0] = 1;
        return r;
    }
    const double p = refPos(d, f, t, false);
    const double fl = std::floor(p);
    const float frac = float(p - fl);
    r.floorIdx = int(fl);
    r.lerp = int32_t((p - fl) * 16384.0 + 1e-7);
    if (code == 2) {
        r.count = 2;
        r.idx[0] = clampi(int(fl), n);
        r.idx[1] = clampi(int(fl) + 1, n);
        r.w[0] = 1 - (long double)frac;
        r.w[1] = frac;
        r.band = p < 0 || p >= n - 1;
        return r;
    }
    r.count = 4;
    for (int m = 0; m < 4; ++m) {
        r.idx[m] = clampi(int(fl) - 1 + m, n);
        r.w[m] = refKernel(code, (long double)(m - 1) - frac);
    }
    r.band = p < 1 || p >= n - 2;
    return r;
}

template <class T>
long double refValue(const Vol<T>& src, const Taps& tx, const Taps& ty, const Taps& tz)
{
    long double v = 0;
    for (int c = 0; c < tz.count; ++c)
        for (int b = 0; b < ty.count; ++b)
            for (int a = 0; a < tx.count; ++a)
                v += tz.w[c] * ty.w[b] * tx.w[a] * (long double)src.at(tx.idx[a], ty.idx[b], tz.idx[c]);
    return v;
}

template <class T> constexpr long double lowest() { return std::is_same_v<T, float> ? -1e30L : (long double)std::numeric_limits<T>::min(); }
template <class T> constexpr long double highest() { return std::is_same_v<T, float> ? 1e30L : (long double)std::numeric_limits<T>::max(); }

// Integer result of a reference value: band samples round half away from
// zero, interior samples truncate; both saturate. `nearBoundary` tells when
// the value is too close to the decision point for the float arithmetic.
template <class T>
T refConvert(long double v, bool band, long double tol, bool& nearBoundary)
{
    long double q;
    if (band) {
        const long double r = v + (v > 0 ? 0.5L : -0.5L);
        q = std::trunc(r);
        nearBoundary = std::fabs(r - std::round(r)) < tol;
    } else {
        q = std::trunc(v);
        nearBoundary = std::fabs(v - std::round(v)) < tol;
    }
    q = std::clamp(q, lowest<T>(), highest<T>());
    if (std::fabs(v - highest<T>()) < tol || std::fabs(v - lowest<T>()) < tol) nearBoundary = true;
    return T(q);
}

// 8-bit linear reference: 14-bit weights; the frame (band rows or columns)
// rounded to integers, the interior kept with six fraction bits until the
// last step.
inline int32_t refFixedPlane(const Vol<uint8_t>& s, int z, const Taps& tx, const Taps& ty, int nx, int ny, bool direct, bool& frame)
{
    auto px = [&](int x, int y) { return int32_t(s.at(x, y, z)); };
    frame = tx.band || ty.band;
    if (ty.band) {
        const int r = ty.floorIdx < 0 ? 0 : ny - 1;
        const int x = tx.floorIdx;
        const int t0 = x < 0 ? 0 : x > nx - 2 ? nx - 1 : x, t1 = x < 0 ? 0 : x > nx - 2 ? nx - 1 : x + 1;
        return (px(t0, r) * (16384 - tx.lerp) + px(t1, r) * tx.lerp + 8192) >> 14;
    }
    const int r = ty.floorIdx;
    if (tx.band) {
        const int c = tx.floorIdx < 0 ? 0 : nx - 1;
        return (px(c, r) * (16384 - ty.lerp) + px(c, r + 1) * ty.lerp + 8192) >> 14;
    }
    const int x = tx.floorIdx;
    const int32_t a = (px(x, r) * (16384 - tx.lerp) + px(x + 1, r) * tx.lerp + 128) >> 8;
    const int32_t b = (px(x, r + 1) * (16384 - tx.lerp) + px(x + 1, r + 1) * tx.lerp + 128) >> 8;
    if (direct) return std::clamp((a * (16384 - ty.lerp) + b * ty.lerp + 524288) >> 20, 0, 255);
    return (a * (16384 - ty.lerp) + b * ty.lerp + 8192) >> 14;
}

inline uint8_t refFixed(const Vol<uint8_t>& s, const Taps& tx, const Taps& ty, const Taps& tz)
{
    bool frame;
    const int nz = s.d;
    const int z0 = clampi(tz.floorIdx, nz), z1 = clampi(tz.floorIdx + 1, nz);
    if (z0 == z1) return uint8_t(refFixedPlane(s, z0, tx, ty, s.w, s.h, true, frame));
    const int32_t a = refFixedPlane(s, z0, tx, ty, s.w, s.h, false, frame);
    const int32_t b = refFixedPlane(s, z1, tx, ty, s.w, s.h, false, frame);
    const int32_t w = tz.lerp;
    if (frame) return uint8_t((a * (16384 - w) + b * w + 8192) >> 14);
    return uint8_t(std::clamp((a * (16384 - w) + b * w + 524288) >> 20, 0, 255));
}

} // namespace volrs_test
