// Shared by the volume remap and warp tests: volumes held in both layouts
// (one block with padded rows and planes, and separately allocated planes
// in a shuffled order), and a long-double reference of one voxel for every
// interpolation code, written from the sampling rules.
#pragma once

#include "zylimage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace volref {

// A volume of T in both layouts. The block has 3 padding elements per row
// and one padding row per plane, and ends at its last voxel (a read past
// it is caught by the sanitizer); the planes are single allocations of
// exactly one plane each, created in reverse order.
template <class T>
struct Volume {
    int32_t w, h, d;
    int32_t rowStep, planeStep;  // bytes
    std::vector<uint8_t> block;
    std::vector<std::unique_ptr<T[]>> planeStore;
    std::vector<T*> planes;
    Volume(int32_t w_, int32_t h_, int32_t d_, T fill) : w(w_), h(h_), d(d_)
    {
        rowStep = int32_t((w + 3) * sizeof(T));
        planeStep = rowStep * (h + 1);
        block.assign(size_t(planeStep) * (d - 1) + size_t(rowStep) * (h - 1) + w * sizeof(T), 0);
        planeStore.resize(d);
        planes.resize(d);
        for (int z = d - 1; z >= 0; --z) {
            planeStore[z].reset(new T[size_t(w + 3) * h]);
            planes[z] = planeStore[z].get();
        }
        for (size_t i = 0; i + sizeof(T) <= block.size(); i += sizeof(T))
            std::memcpy(block.data() + i, &fill, sizeof(T));
        for (auto& p : planeStore)
            std::fill(p.get(), p.get() + size_t(w + 3) * h, fill);
    }
    T* blockPtr() { return reinterpret_cast<T*>(block.data()); }
    T* rowBlock(int y, int z) { return reinterpret_cast<T*>(block.data() + int64_t(z) * planeStep + int64_t(y) * rowStep); }
    T* rowPlane(int y, int z) { return reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(planes[z]) + int64_t(y) * rowStep); }
    void set(int x, int y, int z, T v)
    {
        std::memcpy(rowBlock(y, z) + x, &v, sizeof(T));
        if (x < w + 3)
            std::memcpy(rowPlane(y, z) + x, &v, sizeof(T));
    }
    T get(bool planar, int x, int y, int z)
    {
        T v;
        std::memcpy(&v, (planar ? rowPlane(y, z) : rowBlock(y, z)) + x, sizeof(T));
        return v;
    }
    std::vector<const T*> constPlanes() const { return std::vector<const T*>(planes.begin(), planes.end()); }
};

template <class T>
T randomValue(std::mt19937& g)
{
    if constexpr (sizeof(T) == 1) return T(g() % 256);
    else if constexpr (sizeof(T) == 2) return T(g() % 65536);
    else return float(int(g() % 2001) - 1000) / 8.0f;
}

// What the padding of a source holds: a value that shows when a kernel
// reads an element beyond the box's last column (NaN for float, even with
// weight 0; the largest value for integers).
template <class T>
T padValue()
{
    if constexpr (std::is_same_v<T, float>) return std::numeric_limits<float>::quiet_NaN();
    else return std::numeric_limits<T>::max();
}

template <class T>
void fillRandom(Volume<T>& v, std::mt19937& g)
{
    for (int z = 0; z < v.d; ++z)
        for (int y = 0; y < v.h; ++y)
            for (int x = 0; x < v.w; ++x)
                v.set(x, y, z, randomValue<T>(g));
}

// The sampled cubic kernel of a code, by its rule: W(d) at the float
// nearest i/100, rounded to eight decimals, stored as float.
inline long double cubicKernel(int code, long double d)
{
    if (d >= 2) return 0;
    if (code == 4)
        return d <= 1 ? (d + 1) * (d - 1) * (d - 2) / 2 : -(d - 1) * (d - 2) * (d - 3) / 6;
    const long double B = code == 5 ? 1 : code == 6 ? 0 : 0.5L, C = code == 5 ? 0 : code == 6 ? 0.5L : 0.3L;
    if (d < 1)
        return ((12 - 9 * B - 6 * C) * d * d * d + (-18 + 12 * B + 6 * C) * d * d + (6 - 2 * B)) / 6;
    return ((-B - 6 * C) * d * d * d + (6 * B + 30 * C) * d * d + (-12 * B - 48 * C) * d + (8 * B + 24 * C)) / 6;
}

inline float tableEntry(int code, int i)
{
    if (i > 200) return 0.0f;
    const long double d = static_cast<float>(i) / 100.0f;
    return static_cast<float>(std::round(cubicKernel(code, d) * 1e8L) / 1e8L);
}

// Weight of a neighbour at distance d: the table interpolated linearly.
inline long double cubicWeight(int code, long double d)
{
    if (std::isnan(d) || d > 2) d = 2;
    const long double s = d * 100;
    const int j = int(s);
    const long double u = s - j;
    const long double a = tableEntry(code, j), b = tableEntry(code, j + 1);
    return a + u * (b - a);
}

struct Box {
    int32_t x0, y0, z0, x1, y1, z1;
};

// The expected voxel for a source position, or nothing when the voxel is
// left unwritten. `edge` reports the path a cubic sample took.
template <class T, class Get>
std::optional<long double> sampleRef(Get get, int code, double X, double Y, double Z, const Box& b, bool* edge = nullptr)
{
    const double pos[3] = {X, Y, Z};
    const int32_t lo[3] = {b.x0, b.y0, b.z0}, hi[3] = {b.x1, b.y1, b.z1};
    if (code >= 4) {
        for (int a = 0; a < 3; ++a)
            if (pos[a] < lo[a] || pos[a] > hi[a]) return std::nullopt;
        long double w[3][4];
        int idx[3][4];
        bool interior = true;
        for (int a = 0; a < 3; ++a) {
            const bool nan = std::isnan(pos[a]);
            const long long base = nan ? INT32_MIN : (long long)std::floor(pos[a]);
            const long double t = nan ? NAN : (long double)pos[a] - base;
            for (int k = -1; k <= 2; ++k)
                w[a][k + 1] = cubicWeight(code, std::fabs(k - t));
            const int h = hi[a];
            if (base <= 0) { int v[4] = {0, 0, 1, 2}; std::copy(v, v + 4, idx[a]); interior = false; }
            else if (base == h - 1) { int v[4] = {int(base) - 1, int(base), h, h}; std::copy(v, v + 4, idx[a]); interior = false; }
            else if (base >= h) { int v[4] = {int(base) - 1, int(base), int(base), int(base)}; std::copy(v, v + 4, idx[a]); interior = false; }
            else { for (int k = 0; k < 4; ++k) idx[a][k] = int(base) - 1 + k; }
        }
        long double s = 0;
        for (int p = 0; p < 4; ++p)
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c)
                    s += w[2][p] * w[1][r] * w[0][c] * (long double)get(idx[0][c], idx[1][r], idx[2][p]);
        if (edge) *edge = !interior;
        return s;
    }
    for (int a = 0; a < 3; ++a)
        if (!(pos[a] >= lo[a] && pos[a] <= hi[a])) return std::nullopt;
    if (code == 1)
        return (long double)get(int(std::nearbyint(X)), int(std::nearbyint(Y)), int(std::nearbyint(Z)));
    int c0[3], c1[3];
    long double f[3];
    for (int a = 0; a < 3; ++a) {
        int c = int(std::floor(pos[a]));
        if (c == hi[a]) c = hi[a] - 1;
        f[a] = pos[a] - c;
        c0[a] = std::max(c, lo[a]);  // weight 0 when it differs from c
        c1[a] = c + 1;
    }
    long double s = 0;
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                const long double wgt = (i ? f[0] : 1 - f[0]) * (j ? f[1] : 1 - f[1]) * (k ? f[2] : 1 - f[2]);
                if (wgt != 0)
                    s += wgt * (long double)get(i ? c1[0] : c0[0], j ? c1[1] : c0[1], k ? c1[2] : c0[2]);
            }
    return s;
}

// Checks a stored voxel against the reference value: nearest exactly; the
// interpolations within float rounding (ints: the rounded value, allowing
// either neighbour of a value within `tol` of a half; saturated for cubic).
template <class T>
void expectNear(T got, long double ref, int code, long double scale, const char* where)
{
    if (code == 1) {
        if constexpr (std::is_same_v<T, float>) {
            const float r = float(ref);
            EXPECT_TRUE(std::memcmp(&got, &r, 4) == 0 || (std::isnan(got) && std::isnan(r))) << where;
        } else {
            EXPECT_EQ((long double)got, ref) << where;
        }
        return;
    }
    const long double tol = 2e-6L * scale * (code >= 4 ? 4 : 1);
    if constexpr (std::is_same_v<T, float>) {
        EXPECT_NEAR((long double)got, ref, tol + 1e-30L) << where;
    } else {
        const long double top = std::numeric_limits<T>::max();
        const long double lo = std::clamp(std::ceil(ref - 0.5L - tol), 0.0L, top);
        const long double hi = std::clamp(std::floor(ref + 0.5L + tol), 0.0L, top);
        EXPECT_TRUE(got >= lo && got <= hi) << where << ": got " << +got << ", reference " << (double)ref;
    }
}

}  // namespace volref
