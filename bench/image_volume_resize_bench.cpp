// Volume resize of 8u and 32f volumes, 256^3 to 128^3 and 200^3 to 301^3,
// nearest, linear and a cubic kind, against memcpy of the destination
// volume's bytes ("memcpy/..."; "memcpy/..._source" copies the source
// volume's) and, when OpenCV is there, against its 2-D resize of every source
// plane to the destination plane size ("cv/...": the in-plane part of the
// work alone). Voxels per second of destination.
#include "zylimage.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#if defined(ZYL_HAVE_OPENCV)
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

struct Shape { int s, d; };
const Shape kShapes[] = {{256, 128}, {200, 301}};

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
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& st) {
            const auto src = volume<T>(sh.s);
            std::vector<T> dst(size_t(sh.d) * sh.d * sh.d);
            const VolumeCuboid sv{0, 0, 0, sh.s, sh.s, sh.s}, dv{0, 0, 0, sh.d, sh.d, sh.d};
            int32_t size = 0;
            zylrResizeGetBufSize(sv, dv, 1, code, &size);
            std::vector<uint8_t> buf(static_cast<size_t>(size));
            const double f = double(sh.d) / sh.s;
            const int32_t sr = int32_t(sh.s * sizeof(T)), dr = int32_t(sh.d * sizeof(T));
            for (auto _ : st) {
                fn(src.data(), {sh.s, sh.s, sh.s}, sr, sr * sh.s, sv, dst.data(), dr, dr * sh.d, dv, f, f, f, 0, 0, 0, code, buf.data());
                benchmark::ClobberMemory();
            }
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
                    cv::Mat b(sh.d, sh.d, cvType, dst.data() + size_t(z) * sh.d * sh.d);
                    cv::resize(a, b, b.size(), 0, 0, inter);
                }
                benchmark::ClobberMemory();
            }
            st.SetItemsProcessed(st.iterations() * int64_t(sh.d) * sh.d * sh.d);
        });
    }
}
#endif

const bool registered = [] {
    resize<uint8_t>("8u", zylrResize_8u_C1V, 1, "nearest");
    resize<uint8_t>("8u", zylrResize_8u_C1V, 2, "linear");
    resize<uint8_t>("8u", zylrResize_8u_C1V, 6, "cubic");
    resize<float>("32f", zylrResize_32f_C1V, 1, "nearest");
    resize<float>("32f", zylrResize_32f_C1V, 2, "linear");
    resize<float>("32f", zylrResize_32f_C1V, 6, "cubic");
    copy<uint8_t>("8u", false);
    copy<float>("32f", false);
    copy<uint8_t>("8u", true);
    copy<float>("32f", true);
#if defined(ZYL_HAVE_OPENCV)
    cv::setNumThreads(0);
    planes<uint8_t>("8u", CV_8UC1, cv::INTER_LINEAR, "linear");
    planes<uint8_t>("8u", CV_8UC1, cv::INTER_CUBIC, "cubic");
    planes<float>("32f", CV_32FC1, cv::INTER_LINEAR, "linear");
    planes<float>("32f", CV_32FC1, cv::INTER_CUBIC, "cubic");
#endif
    return true;
}();

} // namespace
