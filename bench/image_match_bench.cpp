// Convolution of two images against cv::filter2D and template matching
// against cv::matchTemplate (single-threaded, when installed), on 1920x1080
// images. Convolution: full and valid shapes with 3x3, 15x15 and 63x63
// kernels, 8u and 32f, automatic path choice; the peer filters the image
// zero-padded to the full size (full) or the image itself (valid; it then
// also computes the border pixels the valid shape leaves out). Matching:
// 16x16, 64x64 and 128x128 templates, 8u and 32f, valid shape, squared
// distance and the correlation coefficient. Pixels per second of the
// image; "zyl/..." and "cv/..." run on the same data.
#include "zylimage.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

// Each case uses one image size. The rates count these 1920x1080 source pixels whatever the output
// shape, so the full and valid figures share one base.
constexpr int kW = 1920, kH = 1080;

// The generator is seeded by the caller, so equal arguments give equal pixels: images and operands
// built with the same type, size and seed match between runs. Floats are multiples of 0.001 from 0
// to 0.999, bytes cover 0 to 255. Rows are packed, so a caller's step is simply w * sizeof(T).
template <class T>
std::vector<T> randomImage(int w, int h, uint32_t seed)
{
    std::vector<T> v(size_t(w) * h);
    std::mt19937 g(seed);
    for (auto& x : v)
        x = std::is_same_v<T, float> ? T(float(g() % 1000) / 1000.0f) : T(g() % 256);
    return v;
}

template <class T>
void zylConv(benchmark::State& st, int k, bool valid)
{
    const auto img = randomImage<T>(kW, kH, 1), ker = randomImage<T>(k, k, 2);
    const int32_t alg = valid ? 0x10000 : 0;
    // Full output covers each position where the kernel touches the image, valid only those where
    // it fits inside. For k = 63 that is 1982x1142 against 1858x1018, and dst is sized from it.
    const int dw = valid ? kW - k + 1 : kW + k - 1, dh = valid ? kH - k + 1 : kH + k - 1;
    std::vector<T> dst(size_t(dw) * dh);
    const DataTypeCode type = std::is_same_v<T, float> ? DataType32f : DataType8u;
    int32_t n = 0;
    // The query gets the same sizes, type and alg as the timed call, so keep them in agreement
    // when changing either. Query and allocation stay outside the loop and are not timed.
    zyliConvGetBufferSize({kW, kH}, {k, k}, type, 1, alg, &n);
    std::vector<uint8_t> buf(static_cast<size_t>(n));
    // Steps are in bytes, not elements: a float image row is 1920 * 4 = 7680.
    const int32_t is = kW * int32_t(sizeof(T)), ks = k * int32_t(sizeof(T)), ds = dw * int32_t(sizeof(T));
    for (auto _ : st) {
        // The choice is made at compile time because each call accepts one pixel type only. The 8u
        // call takes one more argument, k * k * 128, which is 1152 for 3x3; that is close to the
        // expected sum of a kernel of random bytes, whose mean is 127.5.
        if constexpr (std::is_same_v<T, float>)
            zyliConv_32f_C1R(img.data(), is, {kW, kH}, ker.data(), ks, {k, k}, dst.data(), ds, alg, buf.data());
        else
            zyliConv_8u_C1R(img.data(), is, {kW, kH}, ker.data(), ks, {k, k}, dst.data(), ds, k * k * 128, alg,
                            buf.data());
        // Makes the compiler treat dst as observed, so the stores of an iteration cannot be
        // dropped.
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * int64_t(kW) * kH);
}

template <class T>
void zylMatch(benchmark::State& st, int t, bool coeff)
{
    const auto img = randomImage<T>(kW, kH, 3), tpl = randomImage<T>(t, t, 4);
    const int32_t alg = 0x10000 | (coeff ? 0x200 : 0);
    // One score per position where the template fits inside: t = 128 gives 1793x953. Scores are
    // float for both pixel types, hence the dw * 4 step below.
    const int dw = kW - t + 1, dh = kH - t + 1;
    std::vector<float> dst(size_t(dw) * dh);
    int32_t n = 0;
    // The buffer query has to belong to the same function family as the call in the loop, so both
    // branch on coeff.
    if (coeff)
        zyliCrossCorrNormGetBufferSize({kW, kH}, {t, t}, alg, &n);
    else
        zyliSqrDistanceNormGetBufferSize({kW, kH}, {t, t}, alg, &n);
    std::vector<uint8_t> buf(static_cast<size_t>(n));
    const int32_t is = kW * int32_t(sizeof(T)), ts = t * int32_t(sizeof(T));
    for (auto _ : st) {
        if constexpr (std::is_same_v<T, float>) {
            if (coeff)
                zyliCrossCorrNorm_32f_C1R(img.data(), is, {kW, kH}, tpl.data(), ts, {t, t}, dst.data(), dw * 4, alg,
                                          buf.data());
            else
                zyliSqrDistanceNorm_32f_C1R(img.data(), is, {kW, kH}, tpl.data(), ts, {t, t}, dst.data(), dw * 4,
                                            alg, buf.data());
        } else {
            if (coeff)
                zyliCrossCorrNorm_8u32f_C1R(img.data(), is, {kW, kH}, tpl.data(), ts, {t, t}, dst.data(), dw * 4,
                                            alg, buf.data());
            else
                zyliSqrDistanceNorm_8u32f_C1R(img.data(), is, {kW, kH}, tpl.data(), ts, {t, t}, dst.data(), dw * 4,
                                              alg, buf.data());
        }
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * int64_t(kW) * kH);
}

#ifdef ZYL_HAVE_OPENCV
template <class T>
void cvConv(benchmark::State& st, int k, bool valid)
{
    cv::setNumThreads(1);
    const int depth = std::is_same_v<T, float> ? CV_32F : CV_8U;
    auto img = randomImage<T>(kW, kH, 1);
    auto ker = randomImage<float>(k, k, 2);
    cv::Mat s(kH, kW, depth, img.data()), kernel(k, k, CV_32F, ker.data());
    if (depth == CV_8U)
        kernel /= double(k * k * 128);
    // This shares pixels with s. For the full shape copyMakeBorder needs a larger matrix, so it
    // allocates a new one for src and leaves s as it was. The padding is done before timing
    // starts.
    cv::Mat src = s;
    if (!valid)
        cv::copyMakeBorder(s, src, k - 1, k - 1, k - 1, k - 1, cv::BORDER_CONSTANT, 0);
    // Starts empty: the first pass allocates it, later passes reuse it because size and type stay
    // the same.
    cv::Mat d;
    for (auto _ : st) {
        cv::filter2D(src, d, -1, kernel, cv::Point(-1, -1), 0, cv::BORDER_CONSTANT);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * int64_t(kW) * kH);
}

template <class T>
void cvMatch(benchmark::State& st, int t, bool coeff)
{
    cv::setNumThreads(1);
    const int depth = std::is_same_v<T, float> ? CV_32F : CV_8U;
    auto img = randomImage<T>(kW, kH, 3), tpl = randomImage<T>(t, t, 4);
    // The matrices are headers over the vectors' memory, without a copy, so img and tpl must
    // outlive them.
    cv::Mat s(kH, kW, depth, img.data()), tp(t, t, depth, tpl.data()), d;
    for (auto _ : st) {
        cv::matchTemplate(s, tp, d, coeff ? cv::TM_CCOEFF_NORMED : cv::TM_SQDIFF);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * int64_t(kW) * kH);
}
#endif

void registerAll()
{
    auto reg = [](const std::string& name, auto fn) {
        // Asks for at least 0.2 s of measuring per case, to keep the whole grid of sizes short.
        benchmark::RegisterBenchmark(name.c_str(), fn)->Unit(benchmark::kMillisecond)->MinTime(0.2);
    };
    for (int k : {3, 15, 63})
        for (bool valid : {false, true}) {
            const std::string tail = std::string(valid ? "/valid/" : "/full/") + std::to_string(k);
            // Captures are by value because the benchmark runs long after the loop variables are
            // gone. A name comes out as zyl/conv/8u/full/3.
            reg("zyl/conv/8u" + tail, [=](benchmark::State& s) { zylConv<uint8_t>(s, k, valid); });
            reg("zyl/conv/32f" + tail, [=](benchmark::State& s) { zylConv<float>(s, k, valid); });
#ifdef ZYL_HAVE_OPENCV
            reg("cv/conv/8u" + tail, [=](benchmark::State& s) { cvConv<uint8_t>(s, k, valid); });
            reg("cv/conv/32f" + tail, [=](benchmark::State& s) { cvConv<float>(s, k, valid); });
#endif
        }
    for (int t : {16, 64, 128})
        for (bool coeff : {false, true}) {
            const std::string tail = std::string(coeff ? "/ccoeff/" : "/sqdiff/") + std::to_string(t);
            reg("zyl/match/8u" + tail, [=](benchmark::State& s) { zylMatch<uint8_t>(s, t, coeff); });
            reg("zyl/match/32f" + tail, [=](benchmark::State& s) { zylMatch<float>(s, t, coeff); });
#ifdef ZYL_HAVE_OPENCV
            reg("cv/match/8u" + tail, [=](benchmark::State& s) { cvMatch<uint8_t>(s, t, coeff); });
            reg("cv/match/32f" + tail, [=](benchmark::State& s) { cvMatch<float>(s, t, coeff); });
#endif
        }
}

// The initializer runs before main, so the cases are registered by the time the benchmark runner
// looks for them. The comma operator discards the void call and yields true.
const bool kRegistered = (registerAll(), true);

}  // namespace
