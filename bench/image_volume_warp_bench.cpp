// Volume remap and affine warp on 128^3 volumes of 8u and 32f, nearest,
// trilinear and Catmull-Rom: a small rotation about the volume's centre
// with a shift (as maps for the remap, as a matrix for the warp). Peers:
// OpenCV's cv::remap run plane by plane on the x and y maps of each plane
// (single-threaded, when installed; the nearest plane's source), and
// memcpy of the destination volume's bytes. Bytes per second of
// destination.
#include "zylimage.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kN = 128;
constexpr size_t kVoxels = size_t(kN) * kN * kN;

// Destination to source: a rotation by 0.2 rad about z and 0.1 about x,
// about the centre, and a shift of (0.3, -0.7, 0.4).
struct Transform {
    double m[3][4];
    Transform()
    {
        // c is kN / 2 = 64, used as the centre on each axis in voxel coordinates.
        const double a = 0.2, b = 0.1, c = kN / 2.0;
        const double r[3][3] = {{std::cos(a), -std::sin(a), 0},
                                {std::sin(a) * std::cos(b), std::cos(a) * std::cos(b), -std::sin(b)},
                                {std::sin(a) * std::sin(b), std::cos(a) * std::sin(b), std::cos(b)}};
        const double t[3] = {0.3, -0.7, 0.4};
        for (int i = 0; i < 3; ++i) {
            // The offset is c + t - r * c, so a point p maps to r * (p - c) + c + t, and voxel
            // (64, 64, 64) reads from (64.3, 63.3, 64.4). It has to be set before the inner loop,
            // which subtracts from it.
            m[i][3] = c + t[i];
            for (int j = 0; j < 3; ++j) {
                m[i][j] = r[i][j];
                m[i][3] -= r[i][j] * c;
            }
        }
    }
    // The source-to-destination matrix the warp takes: the transpose of
    // the rotation, and the translation moved across.
    void forward(double f[3][4]) const
    {
        for (int i = 0; i < 3; ++i) {
            f[i][3] = 0;
            for (int j = 0; j < 3; ++j) {
                // Swapped indices give the transpose, which is the inverse only because r is a
                // pure rotation; a scale or shear in the constructor would need a real inversion
                // here. From src = R * dst + v follows dst = R^T * src - R^T * v, hence the
                // subtraction below.
                f[i][j] = m[j][i];
                f[i][3] -= m[j][i] * m[j][3];
            }
        }
    }
};

// Source coordinates for each destination voxel, x fastest, in the order of the destination
// volume. Each map takes 8 MiB.
struct MapSet {
    std::vector<float> x, y, z;
    MapSet() : x(kVoxels), y(kVoxels), z(kVoxels)
    {
        const Transform t;
        size_t i = 0;
        for (int k = 0; k < kN; ++k)
            for (int j = 0; j < kN; ++j)
                for (int n = 0; n < kN; ++n, ++i) {
                    x[i] = float(t.m[0][0] * n + t.m[0][1] * j + t.m[0][2] * k + t.m[0][3]);
                    y[i] = float(t.m[1][0] * n + t.m[1][1] * j + t.m[1][2] * k + t.m[1][3]);
                    z[i] = float(t.m[2][0] * n + t.m[2][1] * j + t.m[2][2] * k + t.m[2][3]);
                }
    }
};

// Built on the first call and shared by the benchmarks that need maps. Callers fetch it before
// their timed loop, so the cost of filling it is not measured.
const MapSet& maps()
{
    static const MapSet m;
    return m;
}

template <class T>
std::vector<T> volume()
{
    std::vector<T> v(kVoxels);
    std::mt19937 g(5);
    for (auto& e : v) e = T(g() % 250);
    return v;
}

// Steps in elements. They equal byte steps for 8u as they stand; float images and the maps
// multiply them by 4.
constexpr int32_t kRow = kN, kPlane = kN * kN;
constexpr VolumeSize kSize{kN, kN, kN};
constexpr VolumeCuboid kBox{0, 0, 0, kN, kN, kN};

// T must be uint8_t or float, as the other branch calls the 32f function. The maps are float for
// both, so their steps are times 4 even for 8u images.
template <class T>
void remap(benchmark::State& st, int code)
{
    const auto src = volume<T>();
    std::vector<T> dst(kVoxels);
    const MapSet& m = maps();
    for (auto _ : st) {
        StatusCode s;
        if constexpr (sizeof(T) == 1)
            s = zylrRemap_8u_C1V(src.data(), kSize, kRow, kPlane, kBox, m.x.data(), m.y.data(), m.z.data(), kRow * 4,
                                 kPlane * 4, dst.data(), kRow, kPlane, kSize, code);
        else
            s = zylrRemap_32f_C1V(src.data(), kSize, kRow * 4, kPlane * 4, kBox, m.x.data(), m.y.data(), m.z.data(),
                                  kRow * 4, kPlane * 4, dst.data(), kRow * 4, kPlane * 4, kSize, code);
        // Marks the run as failed, so a call that did no proper work is not reported as a timing.
        if (s != StatusOk) st.SkipWithError("status");
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(int64_t(st.iterations()) * int64_t(kVoxels * sizeof(T)));
}

template <class T>
void warp(benchmark::State& st, int code)
{
    const auto src = volume<T>();
    std::vector<T> dst(kVoxels);
    double f[3][4];
    // The warp takes the source-to-destination matrix, while the maps hold destination-to-source
    // positions; both describe the same geometry, so remap and warp can be compared.
    Transform().forward(f);
    for (auto _ : st) {
        StatusCode s;
        if constexpr (sizeof(T) == 1)
            s = zylrWarpAffine_8u_C1V(src.data(), kSize, kRow, kPlane, kBox, dst.data(), kRow, kPlane, kBox, f, code,
                                      nullptr);
        else
            s = zylrWarpAffine_32f_C1V(src.data(), kSize, kRow * 4, kPlane * 4, kBox, dst.data(), kRow * 4,
                                       kPlane * 4, kBox, f, code, nullptr);
        if (s != StatusOk) st.SkipWithError("status");
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(int64_t(st.iterations()) * int64_t(kVoxels * sizeof(T)));
}

template <class T>
void copy(benchmark::State& st)
{
    const auto src = volume<T>();
    std::vector<T> dst(kVoxels);
    for (auto _ : st) {
        std::memcpy(dst.data(), src.data(), kVoxels * sizeof(T));
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(int64_t(st.iterations()) * int64_t(kVoxels * sizeof(T)));
}

#ifdef ZYL_HAVE_OPENCV
// Plane k of the destination from the source plane nearest the plane's
// mean z, through that plane's x and y maps.
template <class T>
void planeRemap(benchmark::State& st, int interp)
{
    auto src = volume<T>();
    std::vector<T> dst(kVoxels);
    const MapSet& m = maps();
    const int type = sizeof(T) == 1 ? CV_8UC1 : CV_32FC1;
    std::vector<int> plane(kN);
    for (int k = 0; k < kN; ++k) {
        // Reads the z map at voxel (64, 64, k), the middle of plane k; z is affine in the
        // position, so this is close to the plane's mean. Plane 0 gives about 0.72 and uses source
        // plane 1; plane 64 gives 64.4 and uses 64. Done before the loop so the choice is not
        // timed.
        const int z = int(std::lround(m.z[size_t(k) * kPlane + kPlane / 2 + kN / 2]));
        plane[k] = z < 0 ? 0 : z >= kN ? kN - 1 : z;
    }
    for (auto _ : st) {
        for (int k = 0; k < kN; ++k) {
            const cv::Mat s(kN, kN, type, src.data() + size_t(plane[k]) * kPlane);
            cv::Mat d(kN, kN, type, dst.data() + size_t(k) * kPlane);
            // The cv::Mat constructor takes a non-const pointer, hence the cast; cv::remap just
            // reads the maps.
            const cv::Mat mx(kN, kN, CV_32FC1, const_cast<float*>(m.x.data()) + size_t(k) * kPlane);
            const cv::Mat my(kN, kN, CV_32FC1, const_cast<float*>(m.y.data()) + size_t(k) * kPlane);
            // With BORDER_TRANSPARENT, pixels whose source lies outside the plane keep their old
            // value in dst.
            cv::remap(s, d, mx, my, interp, cv::BORDER_TRANSPARENT);
        }
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(int64_t(st.iterations()) * int64_t(kVoxels * sizeof(T)));
}
#endif

const bool registered = [] {
#ifdef ZYL_HAVE_OPENCV
    cv::setNumThreads(1);
#endif
    // ours is the code given to the zyl functions and cv the OpenCV flag: 0 nearest, 1 linear, 2
    // cubic. Plain ints let the table compile without OpenCV.
    struct Kind {
        const char* name;
        int ours;
        int cv;
    };
    const Kind kinds[] = {{"nearest", 1, 0}, {"linear", 2, 1}, {"catmullrom", 6, 2}};
    for (const Kind& k : kinds) {
        const int code = k.ours;
        benchmark::RegisterBenchmark(("zyl/VolumeRemap_8u_C1V/" + std::string(k.name)).c_str(),
                                     [=](benchmark::State& st) { remap<uint8_t>(st, code); });
        benchmark::RegisterBenchmark(("zyl/VolumeRemap_32f_C1V/" + std::string(k.name)).c_str(),
                                     [=](benchmark::State& st) { remap<float>(st, code); });
        benchmark::RegisterBenchmark(("zyl/VolumeWarpAffine_8u_C1V/" + std::string(k.name)).c_str(),
                                     [=](benchmark::State& st) { warp<uint8_t>(st, code); });
        benchmark::RegisterBenchmark(("zyl/VolumeWarpAffine_32f_C1V/" + std::string(k.name)).c_str(),
                                     [=](benchmark::State& st) { warp<float>(st, code); });
#ifdef ZYL_HAVE_OPENCV
        const int interp = k.cv;
        benchmark::RegisterBenchmark(("cv/PlaneRemap_8u/" + std::string(k.name)).c_str(),
                                     [=](benchmark::State& st) { planeRemap<uint8_t>(st, interp); });
        benchmark::RegisterBenchmark(("cv/PlaneRemap_32f/" + std::string(k.name)).c_str(),
                                     [=](benchmark::State& st) { planeRemap<float>(st, interp); });
#endif
    }
    benchmark::RegisterBenchmark("memcpy/Volume_8u", [](benchmark::State& st) { copy<uint8_t>(st); });
    benchmark::RegisterBenchmark("memcpy/Volume_32f", [](benchmark::State& st) { copy<float>(st); });
    return true;
}();

}  // namespace
