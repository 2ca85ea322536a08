// Gaussian and separable filters against OpenCV (single-threaded) when it is
// installed, at 1920x1080: the Gaussian filter with kernels of 3, 5 and 11
// taps, sigma from the size (as OpenCV derives it for sigma 0) and sigma 2,
// 8u one and three channels, 16s and 32f; the separable filter with random
// 7- and 15-tap rows and columns (32f, and 8u with integer taps). Mirror
// borders on both sides. Each benchmark is Ours/... or Peer/... with the
// same arguments; bytes per second of source.
#include "zylvision.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

// Times Gaussian and separable filtering on random 1920x1080 images. Img holds the pixels and
// lends them to OpenCV, kType turns the pixel type into the library's type code, and sigmaFor
// resolves a sigma of 0. An Ours body follows a fixed order: query the sizes, allocate, initialise
// the spec, then time the filter call with that spec and buffer. The Gaussian argument list is one
// macro used by both sides, so their cases cannot drift apart.
constexpr int W = 1920, H = 1080;

template <class T>
struct Img {
    int ch, step;
    std::vector<T> v;
    // The step is in bytes and a multiple of 64, so it divides evenly by the element size when the
    // vector is sized. At this width no format in use needs padding; three 8u channels give 5760 =
    // 90 * 64.
    explicit Img(int c, uint32_t seed = 7) : ch(c), step(int((W * c * sizeof(T) + 63) / 64 * 64))
    {
        v.resize(size_t(step) / sizeof(T) * H);
        std::mt19937 g(seed);
        // The range 0 to 29999 fits 16s without negative values, while for 8u the cast keeps the
        // low byte and so spreads over 0 to 255. Floats run from 0 to 199.9.
        for (auto& x : v)
            x = std::is_same_v<T, float> ? T(float(g() % 2000) / 10.0f) : T(g() % 30000);
    }
    T* p() { return v.data(); }
    int64_t bytes() const { return int64_t(W) * H * ch * int64_t(sizeof(T)); }
#ifdef ZYL_HAVE_OPENCV
    // Wraps v without copying, so the Img must stay alive while the Mat is in use.
    cv::Mat mat()
    {
        const int depth = std::is_same_v<T, float> ? CV_32F : std::is_same_v<T, int16_t> ? CV_16S : CV_8U;
        return cv::Mat(H, W, CV_MAKETYPE(depth, ch), v.data(), size_t(step));
    }
#endif
};

// Types other than uint8_t and int16_t map to 32-bit float, so another pixel type needs its own
// case.
template <class T>
constexpr int32_t kType = std::is_same_v<T, uint8_t> ? DataType8u
                          : std::is_same_v<T, int16_t> ? DataType16s
                                                       : DataType32f;

// Derives sigma from the tap count when none is given: 3 taps give 0.8, 5 give 1.1, and 11 give
// 0.3 * 4 + 0.8 = 2.0. For 11 taps the arguments 0 and 2 therefore lead to the same sigma.
float sigmaFor(int k, double sigma)
{
    return sigma > 0 ? float(sigma) : float(0.3 * ((k - 1) * 0.5 - 1) + 0.8);
}

template <class T, int Ch>
void OursGauss(benchmark::State& st)
{
    const int k = int(st.range(0));
    const float sigma = sigmaFor(k, double(st.range(1)));
    Img<T> a(Ch), b(Ch, 9);
    const RoiSizeL roi{W, H};
    int64_t specSize = 0, initSize = 0, bufSize = 0;
    zyliFilterGaussianGetSpecSize_L(k, kType<T>, Ch, &specSize, &initSize);
    zyliFilterGaussianGetBufferSize_L(&roi, k, kType<T>, 3, Ch, &bufSize);
    // init is needed only while the spec is initialised, whereas spec and buf are used by every
    // filter call.
    std::vector<uint8_t> spec(static_cast<size_t>(specSize)), init(static_cast<size_t>(initSize)), buf(static_cast<size_t>(bufSize));
    auto* sp = reinterpret_cast<FilterGaussianSpec*>(spec.data());
    zyliFilterGaussianInit_L(&roi, k, sigma, 3, kType<T>, Ch, sp, init.data());
    for (auto _ : st) {
        StatusCode s;
        // The choice is made at compile time, and only 8u looks at Ch. The 16s and 32f branches
        // call one-channel functions, so instantiate them with Ch = 1.
        if constexpr (std::is_same_v<T, uint8_t> && Ch == 1)
            s = zyliFilterGaussian_8u_C1R_L(a.p(), a.step, b.p(), b.step, &roi, 3, nullptr, sp, buf.data());
        else if constexpr (std::is_same_v<T, uint8_t>)
            s = zyliFilterGaussian_8u_C3R_L(a.p(), a.step, b.p(), b.step, &roi, 3, nullptr, sp, buf.data());
        else if constexpr (std::is_same_v<T, int16_t>)
            s = zyliFilterGaussian_16s_C1R_L(a.p(), a.step, b.p(), b.step, &roi, 3, nullptr, sp, buf.data());
        else
            s = zyliFilterGaussian_32f_C1R_L(a.p(), a.step, b.p(), b.step, &roi, 3, nullptr, sp, buf.data());
        benchmark::DoNotOptimize(s);
    }
    st.SetBytesProcessed(st.iterations() * a.bytes());
}

// Pairs of tap count and sigma, with 0 meaning that sigma follows from the size. The leading arrow
// lets the macro continue the chain after Name.
#define ZYL_GAUSS_ARGS ->Args({3, 0})->Args({3, 2})->Args({5, 0})->Args({5, 2})->Args({11, 0})->Args({11, 2})

BENCHMARK(OursGauss<uint8_t, 1>)->Name("Ours/Gauss_8u_C1") ZYL_GAUSS_ARGS;
BENCHMARK(OursGauss<uint8_t, 3>)->Name("Ours/Gauss_8u_C3") ZYL_GAUSS_ARGS;
BENCHMARK(OursGauss<int16_t, 1>)->Name("Ours/Gauss_16s_C1") ZYL_GAUSS_ARGS;
BENCHMARK(OursGauss<float, 1>)->Name("Ours/Gauss_32f_C1") ZYL_GAUSS_ARGS;

template <class T>
void OursSep(benchmark::State& st)
{
    const int n = int(st.range(0));
    Img<T> a(1), b(1, 9);
    const RoiSizeL roi{W, H};
    std::mt19937 g(3);
    // Selects 16-bit integer taps for 8u images and float taps for float images. Both kernels are
    // filled, but only the matching one is used.
    constexpr bool isInt = std::is_same_v<T, uint8_t>;
    std::vector<int16_t> ki(static_cast<size_t>(n));
    std::vector<float> kf(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Integer taps lie in 1 to 9 and float taps in 0 to 0.24975, so none is negative.
        ki[size_t(i)] = int16_t(g() % 9 + 1);
        kf[size_t(i)] = float(g() % 1000) / 4000.0f;
    }
    const RoiSize ks{n, n};
    int32_t specSize = 0;
    zyliFilterSeparableGetSpecSize(ks, isInt ? DataType16s : DataType32f, 1, &specSize);
    int64_t bufSize = 0;
    zyliFilterSeparableGetBufferSize_L(&roi, ks, kType<T>, isInt ? DataType16s : DataType32f, 1, &bufSize);
    std::vector<uint8_t> spec(static_cast<size_t>(specSize)), buf(static_cast<size_t>(bufSize));
    auto* sp = reinterpret_cast<FilterSeparableSpec*>(spec.data());
    // The same taps serve as row and column. The integer version also receives 5 * n, the expected
    // sum of n taps whose mean is 5: 35 for 7 taps and 75 for 15.
    if constexpr (isInt)
        zyliFilterSeparableInit_16s(ki.data(), ki.data(), ks, 5 * n, 0, DataType8u, 1, sp);
    else
        zyliFilterSeparableInit_32f(kf.data(), kf.data(), ks, DataType32f, 1, sp);
    for (auto _ : st) {
        StatusCode s;
        if constexpr (isInt)
            s = zyliFilterSeparable_8u_C1R_L(a.p(), a.step, b.p(), b.step, &roi, 3, 0, sp, buf.data());
        else
            s = zyliFilterSeparable_32f_C1R_L(a.p(), a.step, b.p(), b.step, &roi, 3, 0.0f, sp, buf.data());
        benchmark::DoNotOptimize(s);
    }
    st.SetBytesProcessed(st.iterations() * a.bytes());
}
BENCHMARK(OursSep<uint8_t>)->Name("Ours/Sep_8u_C1")->Arg(7)->Arg(15);
BENCHMARK(OursSep<float>)->Name("Ours/Sep_32f_C1")->Arg(7)->Arg(15);

#ifdef ZYL_HAVE_OPENCV
template <class T, int Ch>
void PeerGauss(benchmark::State& st)
{
    cv::setNumThreads(1);
    const int k = int(st.range(0));
    const double sigma = double(st.range(1));
    Img<T> a(Ch), b(Ch, 9);
    cv::Mat ma = a.mat(), mb = b.mat();
    for (auto _ : st)
        cv::GaussianBlur(ma, mb, cv::Size(k, k), sigma, sigma, cv::BORDER_REFLECT_101);
    st.SetBytesProcessed(st.iterations() * a.bytes());
}
BENCHMARK(PeerGauss<uint8_t, 1>)->Name("Peer/Gauss_8u_C1") ZYL_GAUSS_ARGS;
BENCHMARK(PeerGauss<uint8_t, 3>)->Name("Peer/Gauss_8u_C3") ZYL_GAUSS_ARGS;
BENCHMARK(PeerGauss<int16_t, 1>)->Name("Peer/Gauss_16s_C1") ZYL_GAUSS_ARGS;
BENCHMARK(PeerGauss<float, 1>)->Name("Peer/Gauss_32f_C1") ZYL_GAUSS_ARGS;

template <class T>
void PeerSep(benchmark::State& st)
{
    cv::setNumThreads(1);
    const int n = int(st.range(0));
    Img<T> a(1), b(1, 9);
    cv::Mat ma = a.mat(), mb = b.mat();
    std::mt19937 g(3);
    cv::Mat k(1, n, CV_32F);
    for (int i = 0; i < n; ++i)
        k.at<float>(i) = float(g() % 1000) / 4000.0f;
    for (auto _ : st)
        cv::sepFilter2D(ma, mb, -1, k, k, cv::Point(-1, -1), 0, cv::BORDER_REFLECT_101);
    st.SetBytesProcessed(st.iterations() * a.bytes());
}
BENCHMARK(PeerSep<uint8_t>)->Name("Peer/Sep_8u_C1")->Arg(7)->Arg(15);
BENCHMARK(PeerSep<float>)->Name("Peer/Sep_32f_C1")->Arg(7)->Arg(15);
#endif

} // namespace
