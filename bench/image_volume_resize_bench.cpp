// Volume resize of 8u, 16u and 32f volumes, 256^3 to 128^3 and 512^3 and
// 200^3 to 301^3, nearest, linear and a cubic kind, against memcpy of the
// destination volume's bytes ("memcpy/..."; "memcpy/..._source" copies the
// source volume's), against a straightforward separable scalar resize
// ("scalar/...": one axis after another, a float volume between passes, the
// same positions and clamped taps) and, when OpenCV is there, against its
// 2-D resize of every source plane to the destination plane size ("cv/...":
// the in-plane part of the work alone). Voxels per second of destination.
#include "zylimage.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#if defined(ZYL_HAVE_OPENCV)
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

// s is the source edge and d the destination edge; both volumes are cubes, so one factor d / s
// serves the three axes.
struct Shape { int s, d; };
// A halving, a doubling and a factor of 1.505. In the last, 200 and 301 share no divisor, so the
// fractional sample positions do not repeat along an axis.
const Shape kShapes[] = {{256, 128}, {256, 512}, {200, 301}};

template <class T>
std::vector<T> volume(int n)
{
    std::vector<T> v(size_t(n) * n * n);
    std::mt19937 g(5);
    for (auto& x : v) x = T(g() % 250);
    return v;
}

template <class T>
using ResizeFn = StatusCode (*)(const T*, VolumeSize, int32_t, int32_t, VolumeCuboid, T*, int32_t, int32_t, VolumeCuboid, double, double, double, double, double, double, int32_t, uint8_t*);

std::string shapeName(const Shape& sh) { return std::to_string(sh.s) + "to" + std::to_string(sh.d); }

template <class T>
void resize(const std::string& type, ResizeFn<T> fn, int code, const char* kind)
{
    for (const Shape& sh : kShapes) {
        const std::string name = "zyl/Resize_" + type + "_C1V/" + kind + "/" + shapeName(sh);
        // sh is captured as a copy, since the lambda runs after the loop has ended. Volumes are
        // allocated in the run because 512^3 floats take 512 MiB, too much to hold for each
        // registered benchmark.
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& st) {
            const auto src = volume<T>(sh.s);
            std::vector<T> dst(size_t(sh.d) * sh.d * sh.d);
            const VolumeCuboid sv{0, 0, 0, sh.s, sh.s, sh.s}, dv{0, 0, 0, sh.d, sh.d, sh.d};
            int32_t size = 0;
            // The scratch size is worked out for these cuboids and this kind, so the resize must
            // get the same sv, dv and code.
            zylrResizeGetBufSize(sv, dv, 1, code, &size);
            std::vector<uint8_t> buf(static_cast<size_t>(size));
            const double f = double(sh.d) / sh.s;
            const int32_t sr = int32_t(sh.s * sizeof(T)), dr = int32_t(sh.d * sizeof(T));
            for (auto _ : st) {
                fn(src.data(), {sh.s, sh.s, sh.s}, sr, sr * sh.s, sv, dst.data(), dr, dr * sh.d, dv, f, f, f, 0, 0, 0, code, buf.data());
                benchmark::ClobberMemory();
            }
            // Destination voxels are counted even for a reduction: 256to128 counts 2,097,152 per
            // iteration, though the source holds 16,777,216.
            st.SetItemsProcessed(st.iterations() * int64_t(sh.d) * sh.d * sh.d);
        });
    }
}

// The destination volume's bytes; "source" copies the source volume's bytes
// instead, for reference (a reduction reads far more than it writes).
template <class T>
void copy(const std::string& type, bool source)
{
    for (const Shape& sh : kShapes) {
        const std::string name = "memcpy/Resize_" + type + (source ? "_source/" : "/") + shapeName(sh);
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& st) {
            const int e = source ? sh.s : sh.d;
            const size_t n = size_t(e) * e * e;
            std::vector<T> a(n, T(1)), b(n);
            for (auto _ : st) {
                std::memcpy(b.data(), a.data(), n * sizeof(T));
                benchmark::ClobberMemory();
            }
            st.SetItemsProcessed(st.iterations() * int64_t(n));
        });
    }
}

// One axis of a float volume of extents n[0..2] (x fastest) resampled to m
// samples, linear or Catmull-Rom, taps clamped at the ends.
std::vector<float> passAxis(const std::vector<float>& in, const int n[3], int axis, int m, bool cubic)
{
    int o[3] = {n[0], n[1], n[2]};
    o[axis] = m;
    std::vector<float> out(size_t(o[0]) * o[1] * o[2]);
    const int len = n[axis];
    const double inv = double(len) / m;
    std::vector<int> idx(m);
    // Four slots per output sample in both modes, so 4 * i + t finds a weight either way; linear
    // leaves the last two unused.
    std::vector<float> w(4 * size_t(m));
    for (int i = 0; i < m; ++i) {
        // Sample centres are aligned, not corners. Halving has inv = 2, so i = 0 gives p = 0.5, f
        // = 0, t = 0.5, the mean of samples 0 and 1. Doubling has inv = 0.5, so i = 0 gives p =
        // -0.25, f = -1, t = 0.75. This needs floor: a plain cast would turn -0.25 into 0 and make
        // t negative.
        const double p = (i + 0.5) * inv - 0.5, f = std::floor(p), t = p - f;
        idx[i] = int(f);
        if (cubic) {
            // Weights for the taps at f - 1, f, f + 1 and f + 2; they sum to 1. At t = 0 they are
            // 0, 1, 0, 0, so the sample is passed through; at t = 0.5 they are -0.0625, 0.5625,
            // 0.5625, -0.0625. The negative outer ones let results leave the input range.
            w[4 * i] = float(((-0.5 * t + 1.0) * t - 0.5) * t);
            w[4 * i + 1] = float((1.5 * t - 2.5) * t * t + 1.0);
            w[4 * i + 2] = float(((-1.5 * t + 2.0) * t + 0.5) * t);
            w[4 * i + 3] = float((0.5 * t - 0.5) * t * t);
        } else {
            w[4 * i] = float(1.0 - t);
            w[4 * i + 1] = float(t);
        }
    }
    auto clampTap = [len](int v) { return v < 0 ? 0 : v >= len ? len - 1 : v; };
    const int taps = cubic ? 4 : 2, first = cubic ? -1 : 0;
    if (axis == 0) {
        for (int64_t l = 0; l < int64_t(n[1]) * n[2]; ++l) {
            const float* a = in.data() + l * n[0];
            float* b = out.data() + l * m;
            for (int i = 0; i < m; ++i) {
                float v = 0.0f;
                for (int t = 0; t < taps; ++t) v += w[4 * i + t] * a[clampTap(idx[i] + first + t)];
                b[i] = v;
            }
        }
        return out;
    }
    // y or z: whole rows (x fastest) blended, so every pass reads and
    // writes memory in order.
    const int64_t row = axis == 1 ? n[0] : int64_t(n[0]) * n[1];
    // The unit blended is one x line for y and a whole plane for z. So y repeats the work for each
    // of the n[2] planes, while z treats the volume as a single block of len units.
    const int64_t outer = axis == 1 ? n[2] : 1;
    for (int64_t z = 0; z < outer; ++z) {
        const float* a = in.data() + z * row * len;
        float* b = out.data() + z * row * m;
        for (int i = 0; i < m; ++i) {
            float* d = b + i * row;
            for (int64_t x = 0; x < row; ++x) d[x] = 0.0f;
            for (int t = 0; t < taps; ++t) {
                const float* r = a + clampTap(idx[i] + first + t) * row;
                const float c = w[4 * i + t];
                for (int64_t x = 0; x < row; ++x) d[x] += c * r[x];
            }
        }
    }
    return out;
}

template <class T>
void scalar(const std::string& type, bool cubic)
{
    for (const Shape& sh : kShapes) {
        const std::string name = "scalar/Resize_" + type + "_C1V/" + (cubic ? "cubic/" : "linear/") + shapeName(sh);
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& st) {
            const auto src = volume<T>(sh.s);
            std::vector<T> dst(size_t(sh.d) * sh.d * sh.d);
            constexpr double top = std::is_same_v<T, float> ? 1e30 : double(std::numeric_limits<T>::max());
            for (auto _ : st) {
                // The conversion to float is repeated inside the timed loop because the passes
                // replace v; it counts as part of the resize.
                std::vector<float> v(src.begin(), src.end());
                int n[3] = {sh.s, sh.s, sh.s};
                for (int axis = 0; axis < 3; ++axis) {
                    // n must describe v as it is now, so it is updated after each pass: for
                    // 256to128 the extents go from 256,256,256 to 128,256,256, then 128,128,256,
                    // then 128,128,128.
                    v = passAxis(v, n, axis, sh.d, cubic);
                    n[axis] = sh.d;
                }
                for (size_t i = 0; i < dst.size(); ++i) {
                    const double r = std::is_same_v<T, float> ? v[i] : std::nearbyint(v[i]);
                    // The clamp comes before the cast because cubic weights can give values below
                    // 0 or above the type's range, and converting those to an integer is
                    // undefined. For 8u, 260 becomes 255 and -3 becomes 0.
                    dst[i] = T(r < 0 ? 0 : r > top ? top : r);
                }
                benchmark::ClobberMemory();
            }
            st.SetItemsProcessed(st.iterations() * int64_t(sh.d) * sh.d * sh.d);
        });
    }
}

#if defined(ZYL_HAVE_OPENCV)
template <class T>
void planes(const std::string& type, int cvType, int inter, const char* kind)
{
    for (const Shape& sh : kShapes) {
        const std::string name = "cv/Resize_" + type + "_planes/" + kind + "/" + shapeName(sh);
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& st) {
            auto src = volume<T>(sh.s);
            std::vector<T> dst(size_t(sh.d) * sh.d * sh.s);
            for (auto _ : st) {
                for (int z = 0; z < sh.s; ++z) {
                    cv::Mat a(sh.s, sh.s, cvType, src.data() + size_t(z) * sh.s * sh.s);
                    // Both Mats wrap the vectors without copying. b already has the size and type
                    // asked for, so cv::resize writes into dst instead of allocating.
                    cv::Mat b(sh.d, sh.d, cvType, dst.data() + size_t(z) * sh.d * sh.d);
                    cv::resize(a, b, b.size(), 0, 0, inter);
                }
                benchmark::ClobberMemory();
            }
            // Counts the d^3 voxels of the full resize, not the d * d * s written here, so the
            // rate lines up with the other benchmarks of the same shape.
            st.SetItemsProcessed(st.iterations() * int64_t(sh.d) * sh.d * sh.d);
        });
    }
}
#endif

const bool registered = [] {
    resize<uint8_t>("8u", zylrResize_8u_C1V, 1, "nearest");
    resize<uint8_t>("8u", zylrResize_8u_C1V, 2, "linear");
    resize<uint8_t>("8u", zylrResize_8u_C1V, 6, "cubic");
    resize<uint16_t>("16u", zylrResize_16u_C1V, 1, "nearest");
    resize<uint16_t>("16u", zylrResize_16u_C1V, 2, "linear");
    resize<uint16_t>("16u", zylrResize_16u_C1V, 6, "cubic");
    resize<float>("32f", zylrResize_32f_C1V, 1, "nearest");
    resize<float>("32f", zylrResize_32f_C1V, 2, "linear");
    resize<float>("32f", zylrResize_32f_C1V, 6, "cubic");
    copy<uint8_t>("8u", false);
    copy<float>("32f", false);
    copy<uint16_t>("16u", false);
    copy<uint8_t>("8u", true);
    copy<uint16_t>("16u", true);
    copy<float>("32f", true);
    for (bool cubic : {false, true}) {
        scalar<uint8_t>("8u", cubic);
        scalar<uint16_t>("16u", cubic);
        scalar<float>("32f", cubic);
    }
#if defined(ZYL_HAVE_OPENCV)
    // 0 makes OpenCV run its functions sequentially; the setting is global, so one call before the
    // runs is enough.
    cv::setNumThreads(0);
    planes<uint8_t>("8u", CV_8UC1, cv::INTER_LINEAR, "linear");
    planes<uint8_t>("8u", CV_8UC1, cv::INTER_CUBIC, "cubic");
    planes<float>("32f", CV_32FC1, cv::INTER_LINEAR, "linear");
    planes<float>("32f", CV_32FC1, cv::INTER_CUBIC, "cubic");
#endif
    return true;
}();

} // namespace
