// Image arithmetic against OpenCV (single-threaded, when installed) on the
// same images: bytes per second of destination. Sizes 64x64 (in cache),
// 1920x1080 and 4096x4096 (memory), one and three channels.
#include "zylimage.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#endif

namespace {

// Three images of one type and layout with rows 64-byte aligned; random
// contents (integers over their range, floats of mixed magnitude, positive
// where a root or logarithm needs it).
struct Images {
    int width, height, channels, elemBytes;
    int step;
    std::vector<uint8_t> a, b, d;
    Images(int w, int h, int c, int e, bool positive)
        : width(w), height(h), channels(c), elemBytes(e), step((w * c * e + 63) / 64 * 64)
    {
        const size_t n = size_t(step) * h + 64;
        a.resize(n);
        b.resize(n);
        d.resize(n);
        std::mt19937 g(7);
        for (size_t i = 0; i < n; ++i) {
            a[i] = uint8_t(g());
            b[i] = uint8_t(g());
        }
        if (e == 4) {
            std::uniform_real_distribution<float> u(positive ? 0.01f : -1000.0f, 1000.0f);
            for (size_t i = 0; i + 4 <= n; i += 4) {
                const float x = u(g), y = u(g);
                std::memcpy(&a[i], &x, 4);
                std::memcpy(&b[i], &y, 4);
            }
        }
    }
    template <class T>
    T* A() { return reinterpret_cast<T*>(a.data()); }
    template <class T>
    T* B() { return reinterpret_cast<T*>(b.data()); }
    template <class T>
    T* D() { return reinterpret_cast<T*>(d.data()); }
    RoiSize roi() const { return {width, height}; }
    int64_t bytes() const { return int64_t(width) * height * channels * elemBytes; }
#ifdef ZYL_HAVE_OPENCV
    cv::Mat mat(std::vector<uint8_t>& v, int type) { return cv::Mat(height, width, type, v.data(), size_t(step)); }
#endif
};

const int kSizes[][2] = {{64, 64}, {1920, 1080}, {4096, 4096}};

void sizes(benchmark::internal::Benchmark* b)
{
    for (int c : {1, 3})
        for (auto& s : kSizes)
            b->Args({s[0], s[1], c});
}

template <class F>
void run(benchmark::State& st, Images& im, F f)
{
    for (auto _ : st) {
        f();
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * im.bytes());
}

#ifdef ZYL_HAVE_OPENCV
struct SingleThread {
    SingleThread() { cv::setNumThreads(1); }
} singleThread;
#endif

// ---- addition -------------------------------------------------------------

void Add_8u_Sfs(benchmark::State& st)
{
    Images im(int(st.range(0)), int(st.range(1)), int(st.range(2)), 1, false);
    const int sf = int(st.range(3));
    const auto f = st.range(2) == 1 ? zyliAdd_8u_C1RSfs : zyliAdd_8u_C3RSfs;
    run(st, im, [&] { f(im.A<uint8_t>(), im.step, im.B<uint8_t>(), im.step, im.D<uint8_t>(), im.step, im.roi(), sf); });
}
BENCHMARK(Add_8u_Sfs)->Apply([](benchmark::internal::Benchmark* b) {
    for (int sf : {0, 1})
        for (int c : {1, 3})
            for (auto& s : kSizes)
                b->Args({s[0], s[1], c, sf});
});

void Add_16s_Sfs(benchmark::State& st)
{
    Images im(int(st.range(0)), int(st.range(1)), int(st.range(2)), 2, false);
    const auto f = st.range(2) == 1 ? zyliAdd_16s_C1RSfs : zyliAdd_16s_C3RSfs;
    run(st, im, [&] { f(im.A<int16_t>(), im.step, im.B<int16_t>(), im.step, im.D<int16_t>(), im.step, im.roi(), 0); });
}
BENCHMARK(Add_16s_Sfs)->Apply(sizes);

void Add_32f(benchmark::State& st)
{
    Images im(int(st.range(0)), int(st.range(1)), int(st.range(2)), 4, false);
    const auto f = st.range(2) == 1 ? zyliAdd_32f_C1R : zyliAdd_32f_C3R;
    run(st, im, [&] { f(im.A<float>(), im.step, im.B<float>(), im.step, im.D<float>(), im.step, im.roi()); });
}
BENCHMARK(Add_32f)->Apply(sizes);

#ifdef ZYL_HAVE_OPENCV
// The peer of the scaled 8u addition at sf = 1 is the weighted sum with
// weights 1/2 (rounded to nearest); at sf = 0 the saturating sum.
void Cv_Add_8u(benchmark::State& st)
{
    Images im(int(st.range(0)), int(st.range(1)), int(st.range(2)), 1, false);
    const int type = CV_MAKETYPE(CV_8U, int(st.range(2)));
    cv::Mat a = im.mat(im.a, type), b = im.mat(im.b, type), d = im.mat(im.d, type);
    if (st.range(3) == 0)
        run(st, im, [&] { cv::add(a, b, d); });
    else
        run(st, im, [&] { cv::addWeighted(a, 0.5, b, 0.5, 0.0, d); });
}
BENCHMARK(Cv_Add_8u)->Apply([](benchmark::internal::Benchmark* b) {
    for (int sf : {0, 1})
        for (int c : {1, 3})
            for (auto& s : kSizes)
                b->Args({s[0], s[1], c, sf});
});

void Cv_Add_16s(benchmark::State& st)
{
    Images im(int(st.range(0)), int(st.range(1)), int(st.range(2)), 2, false);
    const int type = CV_MAKETYPE(CV_16S, int(st.range(2)));
    cv::Mat a = im.mat(im.a, type), b = im.mat(im.b, type), d = im.mat(im.d, type);
    run(st, im, [&] { cv::add(a, b, d); });
}
BENCHMARK(Cv_Add_16s)->Apply(sizes);

void Cv_Add_32f(benchmark::State& st)
{
    Images im(int(st.range(0)), int(st.range(1)), int(st.range(2)), 4, false);
    const int type = CV_MAKETYPE(CV_32F, int(st.range(2)));
    cv::Mat a = im.mat(im.a, type), b = im.mat(im.b, type), d = im.mat(im.d, type);
    run(st, im, [&] { cv::add(a, b, d); });
}
BENCHMARK(Cv_Add_32f)->Apply(sizes);
#endif

} // namespace
