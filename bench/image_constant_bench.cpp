// Image arithmetic with per-channel constants against OpenCV's arithmetic
// with a scalar (single-threaded, when installed) on the same images: bytes
// per second of destination. 8u with saturation (scale factor 0), 16s and
// 32f; one and three channels; 64x64 (in cache) and 1920x1080.
#include "zylimage.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#endif

namespace {

// A source and a destination of one type and layout, rows 64-byte aligned,
// random contents (floats of mixed magnitude).
struct ConstImages {
    // elemBytes is the size of one channel value, not of a pixel; both the step and bytes()
    // multiply it by the channel count.
    int width, height, channels, elemBytes, step;
    std::vector<uint8_t> s, d;
    ConstImages(int w, int h, int c, int e)
        : width(w), height(h), channels(c), elemBytes(e), step((w * c * e + 63) / 64 * 64)
    {
        const size_t n = size_t(step) * h + 64;
        s.resize(n);
        d.resize(n);
        std::mt19937 g(11);
        for (auto& b : s)
            b = uint8_t(g());
        // The raw bytes drawn above would give floats that are NaN, infinite or denormal, so for
        // 4-byte elements they are replaced by values between -1000 and 1000. Copying with memcpy
        // avoids writing floats through a byte vector's storage by cast.
        if (e == 4) {
            std::uniform_real_distribution<float> u(-1000.0f, 1000.0f);
            for (size_t i = 0; i + 4 <= n; i += 4) {
                const float x = u(g);
                std::memcpy(&s[i], &x, 4);
            }
        }
    }
    template <class T>
    const T* S() const { return reinterpret_cast<const T*>(s.data()); }
    template <class T>
    T* D() { return reinterpret_cast<T*>(d.data()); }
    RoiSize roi() const { return {width, height}; }
    // Row padding and the spare 64 bytes are not counted: 64x64 with three 16-bit channels is
    // 24576 bytes.
    int64_t bytes() const { return int64_t(width) * height * channels * elemBytes; }
#ifdef ZYL_HAVE_OPENCV
    cv::Mat mat(std::vector<uint8_t>& v, int type) { return cv::Mat(height, width, type, v.data(), size_t(step)); }
#endif
};

// Gives the arguments in the order width, height, channels, which the benchmarks read as range(0),
// range(1) and range(2). Only 1 and 3 channels are passed, so code below treats whatever is not 1
// as 3.
void constSizes(benchmark::internal::Benchmark* b)
{
    for (int c : {1, 3})
        for (const auto& s : {std::pair{64, 64}, std::pair{1920, 1080}})
            b->Args({s.first, s.second, c});
}

// f captures its pointers beforehand, so im is needed here only for the byte count.
template <class F>
void runConst(benchmark::State& st, const ConstImages& im, F f)
{
    for (auto _ : st) {
        f();
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * im.bytes());
}

// Used as a template argument, so the operation is fixed at compile time and adds no branch to the
// timed loop.
enum Op { kAdd, kSub, kMul };

// Constants a channel: small enough that most results do not saturate.
const uint8_t kC8u[3] = {30, 2, 90};
// The one-channel cases take the middle element of each array, here -3. scalarOf() picks the same
// index for OpenCV, so the two must change together.
const int16_t kC16s[3] = {300, -3, 900};
const float kC32f[3] = {1.5f, -2.25f, 3.0f};

template <Op K>
void Zyl_8u(benchmark::State& st)
{
    ConstImages im(int(st.range(0)), int(st.range(1)), int(st.range(2)), 1);
    const uint8_t* s = im.S<uint8_t>();
    uint8_t* d = im.D<uint8_t>();
    const bool one = st.range(2) == 1;
    // The three exports of a layout share one signature, so a conditional expression can choose
    // among them. One-channel forms take the constant by value, three-channel forms a pointer to
    // three.
    const auto f1 = K == kAdd ? zyliAddC_8u_C1RSfs : K == kSub ? zyliSubC_8u_C1RSfs : zyliMulC_8u_C1RSfs;
    const auto f3 = K == kAdd ? zyliAddC_8u_C3RSfs : K == kSub ? zyliSubC_8u_C3RSfs : zyliMulC_8u_C3RSfs;
    if (one)
        runConst(st, im, [&] { f1(s, im.step, kC8u[1], d, im.step, im.roi(), 0); });
    else
        runConst(st, im, [&] { f3(s, im.step, kC8u, d, im.step, im.roi(), 0); });
}

template <Op K>
void Zyl_16s(benchmark::State& st)
{
    // The 2 is the element size and must match int16_t, because it sets the row step and the
    // allocation. Any pair of random bytes is a valid value here.
    ConstImages im(int(st.range(0)), int(st.range(1)), int(st.range(2)), 2);
    const int16_t* s = im.S<int16_t>();
    int16_t* d = im.D<int16_t>();
    const auto f1 = K == kAdd ? zyliAddC_16s_C1RSfs : K == kSub ? zyliSubC_16s_C1RSfs : zyliMulC_16s_C1RSfs;
    const auto f3 = K == kAdd ? zyliAddC_16s_C3RSfs : K == kSub ? zyliSubC_16s_C3RSfs : zyliMulC_16s_C3RSfs;
    if (st.range(2) == 1)
        runConst(st, im, [&] { f1(s, im.step, kC16s[1], d, im.step, im.roi(), 0); });
    else
        runConst(st, im, [&] { f3(s, im.step, kC16s, d, im.step, im.roi(), 0); });
}

template <Op K>
void Zyl_32f(benchmark::State& st)
{
    ConstImages im(int(st.range(0)), int(st.range(1)), int(st.range(2)), 4);
    const float* s = im.S<float>();
    float* d = im.D<float>();
    // The float exports take no scale factor, so these calls end with the region.
    const auto f1 = K == kAdd ? zyliAddC_32f_C1R : K == kSub ? zyliSubC_32f_C1R : zyliMulC_32f_C1R;
    const auto f3 = K == kAdd ? zyliAddC_32f_C3R : K == kSub ? zyliSubC_32f_C3R : zyliMulC_32f_C3R;
    if (st.range(2) == 1)
        runConst(st, im, [&] { f1(s, im.step, kC32f[1], d, im.step, im.roi()); });
    else
        runConst(st, im, [&] { f3(s, im.step, kC32f, d, im.step, im.roi()); });
}

// Name() replaces the template spelling in the report with one that matches the peer's function
// names: AddC_8u lines up with Cv_AddC_8u.
BENCHMARK(Zyl_8u<kAdd>)->Name("AddC_8u")->Apply(constSizes);
BENCHMARK(Zyl_8u<kSub>)->Name("SubC_8u")->Apply(constSizes);
BENCHMARK(Zyl_8u<kMul>)->Name("MulC_8u")->Apply(constSizes);
BENCHMARK(Zyl_16s<kAdd>)->Name("AddC_16s")->Apply(constSizes);
BENCHMARK(Zyl_16s<kSub>)->Name("SubC_16s")->Apply(constSizes);
BENCHMARK(Zyl_16s<kMul>)->Name("MulC_16s")->Apply(constSizes);
BENCHMARK(Zyl_32f<kAdd>)->Name("AddC_32f")->Apply(constSizes);
BENCHMARK(Zyl_32f<kSub>)->Name("SubC_32f")->Apply(constSizes);
BENCHMARK(Zyl_32f<kMul>)->Name("MulC_32f")->Apply(constSizes);

#ifdef ZYL_HAVE_OPENCV
// Constructed during static initialisation, so OpenCV is limited to one thread before the first
// case runs.
struct ConstSingleThread {
    ConstSingleThread() { cv::setNumThreads(1); }
} constSingleThread;

// The same constants as a scalar; one channel takes the second constant.
template <class T>
cv::Scalar scalarOf(const T* c, bool one)
{
    // cv::Scalar has four elements and the ones not given are 0. For kC32f one channel yields
    // -2.25 and three yield 1.5, -2.25, 3.
    return one ? cv::Scalar(double(c[1])) : cv::Scalar(double(c[0]), double(c[1]), double(c[2]));
}

// Depth and T describe the same element twice, once for OpenCV and once for the buffer size, so
// CV_16S must go with int16_t. T is deduced from the constant array.
template <Op K, int Depth, class T>
void Cv(benchmark::State& st, const T* c)
{
    ConstImages im(int(st.range(0)), int(st.range(1)), int(st.range(2)), int(sizeof(T)));
    const int type = CV_MAKETYPE(Depth, int(st.range(2)));
    // The header for d already has the result's size and type, so the operations write into im.d
    // and the timed loop includes no allocation.
    cv::Mat s = im.mat(im.s, type), d = im.mat(im.d, type);
    const cv::Scalar v = scalarOf(c, st.range(2) == 1);
    if constexpr (K == kAdd)
        runConst(st, im, [&] { cv::add(s, v, d); });
    else if constexpr (K == kSub)
        runConst(st, im, [&] { cv::subtract(s, v, d); });
    else
        runConst(st, im, [&] { cv::multiply(s, v, d); });
}

// BENCHMARK needs a function taking only the state, while Cv also wants the constants; these
// wrappers bind them and give each case its reported name.
void Cv_AddC_8u(benchmark::State& st) { Cv<kAdd, CV_8U>(st, kC8u); }
void Cv_SubC_8u(benchmark::State& st) { Cv<kSub, CV_8U>(st, kC8u); }
void Cv_MulC_8u(benchmark::State& st) { Cv<kMul, CV_8U>(st, kC8u); }
void Cv_AddC_16s(benchmark::State& st) { Cv<kAdd, CV_16S>(st, kC16s); }
void Cv_SubC_16s(benchmark::State& st) { Cv<kSub, CV_16S>(st, kC16s); }
void Cv_MulC_16s(benchmark::State& st) { Cv<kMul, CV_16S>(st, kC16s); }
void Cv_AddC_32f(benchmark::State& st) { Cv<kAdd, CV_32F>(st, kC32f); }
void Cv_SubC_32f(benchmark::State& st) { Cv<kSub, CV_32F>(st, kC32f); }
void Cv_MulC_32f(benchmark::State& st) { Cv<kMul, CV_32F>(st, kC32f); }
BENCHMARK(Cv_AddC_8u)->Apply(constSizes);
BENCHMARK(Cv_SubC_8u)->Apply(constSizes);
BENCHMARK(Cv_MulC_8u)->Apply(constSizes);
BENCHMARK(Cv_AddC_16s)->Apply(constSizes);
BENCHMARK(Cv_SubC_16s)->Apply(constSizes);
BENCHMARK(Cv_MulC_16s)->Apply(constSizes);
BENCHMARK(Cv_AddC_32f)->Apply(constSizes);
BENCHMARK(Cv_SubC_32f)->Apply(constSizes);
BENCHMARK(Cv_MulC_32f)->Apply(constSizes);
#endif

} // namespace
