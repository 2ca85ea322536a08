// Image comparison against OpenCV's compare (single-threaded) and alpha
// composition against pixman's Porter-Duff operators, at 1920x1080, when
// the peers are installed: bytes per second of destination.
#include "zylimage.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#endif
#ifdef ZYL_HAVE_PIXMAN
#include <pixman.h>
#endif

namespace {

constexpr int kW = 1920, kH = 1080;

// Two sources (rows 64-byte aligned) with many equal elements, and a mask.
struct CmpImages {
    // The mask has its own step because it holds one byte a pixel whatever the element size: 1920
    // against 7680 for float sources.
    int elemBytes, step, maskStep;
    std::vector<uint8_t> a, b, m;
    explicit CmpImages(int e) : elemBytes(e), step((kW * e + 63) / 64 * 64), maskStep((kW + 63) / 64 * 64)
    {
        a.resize(size_t(step) * kH + 64);
        b.resize(a.size());
        m.resize(size_t(maskStep) * kH + 64);
        std::mt19937 g(3);
        for (size_t i = 0; i + size_t(e) <= a.size(); i += size_t(e)) {
            // Floats are whole numbers from 0 to 63, so two elements match about once in 64 and no
            // NaN occurs. The other types are built from bytes of 0 to 15: 8-bit elements match
            // about once in 16, 16-bit ones once in 256, and the latter stay at or below 0x0F0F,
            // which is positive as int16_t too.
            if (e == 4) {
                const float x = float(g() % 64), y = float(g() % 64);
                std::memcpy(&a[i], &x, 4);
                std::memcpy(&b[i], &y, 4);
            } else {
                for (int k = 0; k < e; ++k) {
                    a[i + size_t(k)] = uint8_t(g() % 16);
                    b[i + size_t(k)] = uint8_t(g() % 16);
                }
            }
        }
    }
    template <class T>
    const T* A() const { return reinterpret_cast<const T*>(a.data()); }
    template <class T>
    const T* B() const { return reinterpret_cast<const T*>(b.data()); }
#ifdef ZYL_HAVE_OPENCV
    cv::Mat mat(std::vector<uint8_t>& v, int type, int s) { return cv::Mat(kH, kW, type, v.data(), size_t(s)); }
#endif
};

// bytes is what one call of f writes. ClobberMemory makes the compiler treat the results as read,
// so the stores are not optimised away.
template <class F>
void run(benchmark::State& st, int64_t bytes, F f)
{
    for (auto _ : st) {
        f();
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * bytes);
}

#ifdef ZYL_HAVE_OPENCV
// The constructor of this namespace-scope object runs before main, so the thread limit is set
// before a benchmark starts.
struct SingleThread {
    SingleThread() { cv::setNumThreads(1); }
} singleThread;
#endif

// ---- comparison: range(0) 0 two images, 1 a constant; range(1) the code --------

template <class T>
void Compare(benchmark::State& st)
{
    CmpImages im(int(sizeof(T)));
    const int code = int(st.range(1));
    const RoiSize roi{kW, kH};
    // Lies within the range of the generated data for each T, so the equality code finds some
    // matches. Cv_Compare uses the same 7.
    const T value = T(7);
    if (st.range(0) == 0) {
        StatusCode (*f)(const T*, int32_t, const T*, int32_t, uint8_t*, int32_t, RoiSize, int32_t);
        // The exports have different parameter types, so the choice must be made at compile time:
        // with a plain if, the branches for the other types would not compile.
        if constexpr (std::is_same_v<T, uint8_t>)
            f = zyliCompare_8u_C1R;
        else if constexpr (std::is_same_v<T, uint16_t>)
            f = zyliCompare_16u_C1R;
        else if constexpr (std::is_same_v<T, int16_t>)
            f = zyliCompare_16s_C1R;
        else
            f = zyliCompare_32f_C1R;
        // The rate counts mask bytes, one a pixel, so it does not grow with sizeof(T) and types
        // compare as pixels a second.
        run(st, int64_t(kW) * kH, [&] { f(im.A<T>(), im.step, im.B<T>(), im.step, im.m.data(), im.maskStep, roi, code); });
    } else {
        StatusCode (*f)(const T*, int32_t, T, uint8_t*, int32_t, RoiSize, int32_t);
        if constexpr (std::is_same_v<T, uint8_t>)
            f = zyliCompareC_8u_C1R;
        else if constexpr (std::is_same_v<T, uint16_t>)
            f = zyliCompareC_16u_C1R;
        else if constexpr (std::is_same_v<T, int16_t>)
            f = zyliCompareC_16s_C1R;
        else
            f = zyliCompareC_32f_C1R;
        run(st, int64_t(kW) * kH, [&] { f(im.A<T>(), im.step, value, im.m.data(), im.maskStep, roi, code); });
    }
}

// Six runs a type. By the table in Cv_Compare, codes 0, 2 and 3 are less than, equal, and greater
// or equal.
void cmpArgs(benchmark::internal::Benchmark* b)
{
    for (int form : {0, 1})
        for (int code : {0, 2, 3})
            b->Args({form, code});
}
BENCHMARK_TEMPLATE(Compare, uint8_t)->Apply(cmpArgs);
BENCHMARK_TEMPLATE(Compare, uint16_t)->Apply(cmpArgs);
BENCHMARK_TEMPLATE(Compare, int16_t)->Apply(cmpArgs);
BENCHMARK_TEMPLATE(Compare, float)->Apply(cmpArgs);

#ifdef ZYL_HAVE_OPENCV
template <class T>
void Cv_Compare(benchmark::State& st)
{
    CmpImages im(int(sizeof(T)));
    // A bare depth serves as the type of a one-channel cv::Mat, because the channel bits are then
    // zero.
    const int depth = std::is_same_v<T, uint8_t> ? CV_8U : std::is_same_v<T, uint16_t> ? CV_16U
                      : std::is_same_v<T, int16_t>  ? CV_16S
                                                    : CV_32F;
    // Indexed by the comparison code, so the order must follow the codes given to zyliCompare:
    // code 3 picks CMP_GE.
    const int ops[5] = {cv::CMP_LT, cv::CMP_LE, cv::CMP_EQ, cv::CMP_GE, cv::CMP_GT};
    const int op = ops[st.range(1)];
    // m already has the size and type of the result, so cv::compare writes into im.m and allocates
    // nothing.
    cv::Mat a = im.mat(im.a, depth, im.step), b = im.mat(im.b, depth, im.step), m = im.mat(im.m, CV_8U, im.maskStep);
    if (st.range(0) == 0)
        run(st, int64_t(kW) * kH, [&] { cv::compare(a, b, m, op); });
    else
        run(st, int64_t(kW) * kH, [&] { cv::compare(a, cv::Scalar(7), m, op); });
}
BENCHMARK_TEMPLATE(Cv_Compare, uint8_t)->Apply(cmpArgs);
BENCHMARK_TEMPLATE(Cv_Compare, uint16_t)->Apply(cmpArgs);
BENCHMARK_TEMPLATE(Cv_Compare, int16_t)->Apply(cmpArgs);
BENCHMARK_TEMPLATE(Cv_Compare, float)->Apply(cmpArgs);
#endif

// ---- alpha composition of premultiplied 8-bit ARGB, in place ----------------------

// Source and destination with premultiplied colours (at most the alpha).
struct Argb {
    int step = kW * 4;
    std::vector<uint32_t> src, dst;
    Argb() : src(size_t(kW) * kH), dst(size_t(kW) * kH)
    {
        std::mt19937 g(9);
        for (auto* v : {&src, &dst})
            for (auto& px : *v) {
                // Alpha takes the top byte and each colour is drawn from 0 to alpha: with alpha
                // 128, from 0 to 128. Alpha 0 forces the colours to 0, which keeps the pixel
                // premultiplied.
                const uint32_t a = g() % 256;
                uint32_t p = a << 24;
                for (int c = 0; c < 3; ++c)
                    p |= (a ? g() % (a + 1) : 0) << (8 * c);
                px = p;
            }
    }
};

// range(0): 0 over, 1 in, 2 out, 3 atop, 4 xor, 5 add (codes 6-11).
void AlphaComp_8u_AC4(benchmark::State& st)
{
    Argb im;
    const int code = 6 + int(st.range(0));
    // The destination is also an input, so each iteration composes onto what the previous one
    // left. Pixman_Composite works the same way from the same starting data.
    run(st, int64_t(kW) * kH * 4, [&] {
        zyliAlphaComp_8u_AC4IR(reinterpret_cast<const uint8_t*>(im.src.data()), im.step,
                               reinterpret_cast<uint8_t*>(im.dst.data()), im.step, {kW, kH}, code);
    });
}
BENCHMARK(AlphaComp_8u_AC4)->DenseRange(0, 5);

#ifdef ZYL_HAVE_PIXMAN
void Pixman_Composite(benchmark::State& st)
{
    Argb im;
    // Same order as range(0) in AlphaComp_8u_AC4, so index 3 is atop on both sides. Reordering one
    // list alone would pair different operators.
    const pixman_op_t ops[6] = {PIXMAN_OP_OVER, PIXMAN_OP_IN, PIXMAN_OP_OUT, PIXMAN_OP_ATOP, PIXMAN_OP_XOR, PIXMAN_OP_ADD};
    // Pixman uses the caller's pixels here and does not free them on unref, so im must outlive
    // both images. The stride is in bytes.
    pixman_image_t* s = pixman_image_create_bits(PIXMAN_a8r8g8b8, kW, kH, im.src.data(), im.step);
    pixman_image_t* d = pixman_image_create_bits(PIXMAN_a8r8g8b8, kW, kH, im.dst.data(), im.step);
    const pixman_op_t op = ops[st.range(0)];
    run(st, int64_t(kW) * kH * 4, [&] { pixman_image_composite32(op, s, nullptr, d, 0, 0, 0, 0, 0, 0, kW, kH); });
    pixman_image_unref(s);
    pixman_image_unref(d);
}
BENCHMARK(Pixman_Composite)->DenseRange(0, 5);
#endif

} // namespace
