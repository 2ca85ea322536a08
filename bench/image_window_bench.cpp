// Window sums and the Wiener filter against OpenCV (single-threaded, when
// installed) on the same 1920x1080 images, 8u and 32f, one channel. Window
// sums: ours against boxFilter without normalisation (32-bit integer and
// float outputs) and against sums from an integral image; the Wiener filter
// against local mean and variance from two box filters (of the image and of
// its square) and the gain formula in whole-image operations. Pixels per
// second of destination; each case runs ours ("zyl/...") and the peer
// ("cv/...") on the same data, so the ratio comes from one run.
#include "zylimage.h"

#include <benchmark/benchmark.h>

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

// Measures window sums and Wiener filtering at several mask sizes and reports destination pixels
// per second. Registration functions loop over the mask sizes, build a name and register a lambda
// that holds the size and function by value; the runner calls it later. Inside the lambda a fresh
// Images object and work buffer are made before the timed loop. The fixed random seed gives the
// library and OpenCV cases the same source, and both work on the region inside its margin.
constexpr int kWidth = 1920, kHeight = 1080, kMargin = 16;
// All sizes are odd, so windows are centred. The widest, 31, reaches 15 pixels to either side,
// which stays inside kMargin; a larger mask needs a larger margin.
const int kMasks[] = {3, 7, 15, 31};

// A source with kMargin pixels around the region (the Wiener filter reads
// them), and a destination of 32-bit elements.
struct Images {
    // Steps are in bytes. For 8u, a row of 1952 pixels rounds up to 1984. dstStep assumes 4-byte
    // elements, so it stays 7680 even when the Wiener filter writes single bytes.
    int elemBytes, step, dstStep;
    std::vector<uint8_t> a, d;
    Images(int e) : elemBytes(e), step(((kWidth + 2 * kMargin) * e + 63) / 64 * 64), dstStep((kWidth * 4 + 63) / 64 * 64)
    {
        a.resize(size_t(step) * (kHeight + 2 * kMargin) + 64);
        d.resize(size_t(dstStep) * kHeight + 64);
        std::mt19937 g(11);
        // Floats are drawn between 0 and 255 to match the 8-bit value range; raw random bytes
        // could form NaN or infinity.
        if (e == 4) {
            std::uniform_real_distribution<float> u(0.0f, 255.0f);
            for (size_t i = 0; i + 4 <= a.size(); i += 4) {
                const float x = u(g);
                std::memcpy(&a[i], &x, 4);
            }
        } else {
            for (auto& x : a)
                x = uint8_t(g());
        }
    }
    // Skips kMargin rows and then kMargin pixels: for 8u the offset is 16 * 1984 + 16 = 31760
    // bytes. Pixels up to 16 before the region are therefore still inside the vector.
    const uint8_t* region() const { return a.data() + size_t(step) * kMargin + size_t(kMargin) * elemBytes; }
};

template <class T, class O>
using SumFn = StatusCode (*)(const T*, int32_t, O*, int32_t, RoiSize, RoiSize, int32_t, const T*, uint8_t*);

// T and O fix the signature of fn, but type is passed separately and is used only for the buffer
// size, so callers must keep it in step with T.
template <class T, class O>
void sums(const std::string& name, SumFn<T, O> fn, DataTypeCode type)
{
    for (int m : kMasks) {
        const std::string full = "zyl/SumWindow_" + name + "/" + std::to_string(m) + "x" + std::to_string(m);
        // Captures by value because the body runs after this loop and function have ended. The
        // runner may call the body several times while it settles the iteration count, and the
        // setup is then repeated outside the timing.
        benchmark::RegisterBenchmark(full.c_str(), [=](benchmark::State& st) {
            Images im(int(sizeof(T)));
            int32_t size = 0;
            zyliSumWindowGetBufferSize({kWidth, kHeight}, {m, m}, type, 1, &size);
            std::vector<uint8_t> buf(static_cast<size_t>(size));
            for (auto _ : st) {
                fn(reinterpret_cast<const T*>(im.region()), im.step, reinterpret_cast<O*>(im.d.data()), im.dstStep,
                   {kWidth, kHeight}, {m, m}, BorderReplicate, nullptr, buf.data());
                benchmark::ClobberMemory();
            }
            st.SetItemsProcessed(st.iterations() * int64_t(kWidth) * kHeight);
        });
    }
}

template <class T>
using WienerFn = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, RoiSize, PixelPoint, float*, uint8_t*);

template <class T>
void wiener(const std::string& name, WienerFn<T> fn)
{
    // The anchor m / 2 is the centre cell, 4 for a mask of 9, so this filter needs 4 margin pixels
    // on each side.
    for (int m : {3, 5, 9}) {
        const std::string full = "zyl/Wiener_" + name + "/" + std::to_string(m) + "x" + std::to_string(m);
        benchmark::RegisterBenchmark(full.c_str(), [=](benchmark::State& st) {
            Images im(int(sizeof(T)));
            int32_t size = 0;
            zyliFilterWienerGetBufferSize({kWidth, kHeight}, {m, m}, 1, &size);
            std::vector<uint8_t> buf(static_cast<size_t>(size));
            for (auto _ : st) {
                // Set again in each iteration because fn takes a non-const pointer; a value
                // written through it cannot carry over into the next call.
                float noise = 0.01f;
                fn(reinterpret_cast<const T*>(im.region()), im.step, reinterpret_cast<T*>(im.d.data()), im.dstStep,
                   {kWidth, kHeight}, {m, m}, {m / 2, m / 2}, &noise, buf.data());
                benchmark::ClobberMemory();
            }
            st.SetItemsProcessed(st.iterations() * int64_t(kWidth) * kHeight);
        });
    }
}

#ifdef ZYL_HAVE_OPENCV
// Returns a header over im.a without copying, so im must outlive it. The header still knows its
// parent image, so OpenCV filters called without BORDER_ISOLATED can take margin pixels around the
// region instead of extrapolating.
cv::Mat sourceOf(Images& im, int depth)
{
    cv::Mat whole(kHeight + 2 * kMargin, kWidth + 2 * kMargin, depth, im.a.data(), size_t(im.step));
    return whole(cv::Rect(kMargin, kMargin, kWidth, kHeight));
}

void peerSums(const std::string& name, int depth, int ddepth)
{
    for (int m : kMasks) {
        const std::string box = "cv/SumWindow_" + name + "/" + std::to_string(m) + "x" + std::to_string(m);
        benchmark::RegisterBenchmark(box.c_str(), [=](benchmark::State& st) {
            Images im(depth == CV_8U ? 1 : 4);
            const cv::Mat a = sourceOf(im, depth);
            cv::Mat d(kHeight, kWidth, ddepth, im.d.data(), size_t(im.dstStep));
            for (auto _ : st) {
                // The false turns off normalisation, leaving plain sums. A 31x31 window of 8-bit
                // pixels can reach 961 * 255 = 245055, too large for 16 bits, hence the 32-bit
                // output.
                cv::boxFilter(a, d, ddepth, cv::Size(m, m), cv::Point(-1, -1), false, cv::BORDER_REPLICATE);
                benchmark::ClobberMemory();
            }
            st.SetItemsProcessed(st.iterations() * int64_t(kWidth) * kHeight);
        });
        const std::string integral = "cv/SumWindowIntegral_" + name + "/" + std::to_string(m) + "x" + std::to_string(m);
        benchmark::RegisterBenchmark(integral.c_str(), [=](benchmark::State& st) {
            Images im(depth == CV_8U ? 1 : 4);
            const cv::Mat a = sourceOf(im, depth);
            cv::Mat d(kHeight, kWidth, ddepth, im.d.data(), size_t(im.dstStep));
            // Declared outside the loop so that their memory is reused after the first iteration.
            cv::Mat padded, sum;
            const int r = (m - 1) / 2;
            for (auto _ : st) {
                cv::copyMakeBorder(a, padded, r, m - 1 - r, r, m - 1 - r, cv::BORDER_REPLICATE);
                // The integral has one more row and column than its input, (kHeight + m) by
                // (kWidth + m), so the rectangle shifted by (m, m) just fits. For 8u the largest
                // total is 1950 * 1110 * 255 = 551947500, within 32-bit integers; float input
                // accumulates in double to limit the rounding error of subtracting large totals.
                cv::integral(padded, sum, depth == CV_8U ? CV_32S : CV_64F);
                // The window sum from the integral image's four corners.
                const cv::Rect tl(0, 0, kWidth, kHeight), tr(m, 0, kWidth, kHeight), bl(0, m, kWidth, kHeight),
                    br(m, m, kWidth, kHeight);
                cv::Mat s = sum(br) - sum(tr) - sum(bl) + sum(tl);
                s.convertTo(d, ddepth);
                benchmark::ClobberMemory();
            }
            st.SetItemsProcessed(st.iterations() * int64_t(kWidth) * kHeight);
        });
    }
}

void peerWiener(const std::string& name, int depth)
{
    for (int m : {3, 5, 9}) {
        const std::string full = "cv/Wiener_" + name + "/" + std::to_string(m) + "x" + std::to_string(m);
        benchmark::RegisterBenchmark(full.c_str(), [=](benchmark::State& st) {
            Images im(depth == CV_8U ? 1 : 4);
            const cv::Mat a = sourceOf(im, depth);
            cv::Mat d(kHeight, kWidth, depth, im.d.data(), size_t(im.dstStep));
            // This is 650.25, compared directly with variances of unscaled pixel values.
            const double noise = 0.01 * 65025.0;
            cv::Mat f, mean, sq, meanSq, var, gain, out;
            for (auto _ : st) {
                a.convertTo(f, CV_32F);
                cv::boxFilter(f, mean, CV_32F, cv::Size(m, m), cv::Point(-1, -1), true, cv::BORDER_ISOLATED);
                cv::multiply(f, f, sq);
                cv::boxFilter(sq, meanSq, CV_32F, cv::Size(m, m), cv::Point(-1, -1), true, cv::BORDER_ISOLATED);
                var = meanSq - mean.mul(mean);
                // Raising the variance to at least the noise keeps the divisor positive and the
                // gain between 0 and 1. A variance of 1300.5 gives a gain of 0.5, halfway between
                // mean and pixel; at or below 650.25 the gain is 0 and the output is the local
                // mean.
                cv::max(var, noise, var);
                gain = (var - noise) / var;
                out = mean + gain.mul(f - mean);
                out.convertTo(d, depth);
                benchmark::ClobberMemory();
            }
            st.SetItemsProcessed(st.iterations() * int64_t(kWidth) * kHeight);
        });
    }
}
#endif

const bool registered = [] {
    sums<uint8_t, int32_t>("8u32s", zyliSumWindow_8u32s_C1R, DataType8u);
    sums<float, float>("32f", zyliSumWindow_32f_C1R, DataType32f);
    wiener<uint8_t>("8u", zyliFilterWiener_8u_C1R);
    wiener<float>("32f", zyliFilterWiener_32f_C1R);
#ifdef ZYL_HAVE_OPENCV
    // A process-wide OpenCV setting. It may follow the registrations above because no benchmark
    // runs until main starts them.
    cv::setNumThreads(1);
    peerSums("8u32s", CV_8U, CV_32S);
    peerSums("32f", CV_32F, CV_32F);
    peerWiener("8u", CV_8U);
    peerWiener("32f", CV_32F);
#endif
    return true;
}();

} // namespace
