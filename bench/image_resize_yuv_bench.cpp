// Subsampled-image resizes beside libyuv (when installed): the two-plane
// 4:2:0 super-sampling downscale against I420Scale with the box filter, and
// the interleaved 4:2:2 linear resize against I422Scale with the bilinear
// filter, on 1920x1080 and 3840x2160 sources shrunk by 2, 3, 4 and 1.5;
// the three-lobe Lanczos resizes (4:2:0 two-plane and interleaved 4:2:2)
// against I420Scale / I422Scale with the box filter (their best) and against
// cv::resize(INTER_LANCZOS4) per plane on one thread, shrunk and enlarged.
// Bytes per second of destination (luma plus chroma); objects and work
// buffers are built outside the timed loop.
#include "zylimage.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#ifdef ZYL_HAVE_LIBYUV
#include <libyuv/scale.h>
#endif
#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

// A source size with the shrink ratio num:den. {1920, 1080, 3, 2} means 3:2 and gives 1280x720;
// num below den enlarges.
struct Case {
    int sw, sh, num, den; // destination = source * den / num
    // & binds more weakly than * and /, so the quotient is computed first and then rounded down to
    // an even number: 135 would become 134. Even sizes are needed because chroma is stored at half
    // width, and in 4:2:0 also at half height. Multiplying before dividing keeps the fraction
    // until the end.
    int dw() const { return sw * den / num & ~1; }
    int dh() const { return sh * den / num & ~1; }
};
const Case kCases[] = {{1920, 1080, 2, 1}, {1920, 1080, 3, 1}, {1920, 1080, 4, 1}, {1920, 1080, 3, 2},
                       {3840, 2160, 2, 1}, {3840, 2160, 3, 1}, {3840, 2160, 4, 1}, {3840, 2160, 3, 2}};

// Every call starts from the same seed, so runs are repeatable, and a shorter buffer equals the
// beginning of a longer one.
std::vector<uint8_t> noise(size_t n)
{
    std::mt19937 g(5);
    std::vector<uint8_t> v(n);
    for (auto& b : v)
        b = uint8_t(g());
    return v;
}

// Times the two-plane 4:2:0 super-sampling resize. The spec must be initialised before the buffer
// size is asked for, because that query reads it.
void yuv420Super(benchmark::State& st, const Case& k)
{
    const RoiSize s{k.sw, k.sh}, d{k.dw(), k.dh()};
    // The chroma plane holds interleaved pairs at half width and half height. A row is therefore
    // s.width bytes long, like a luma row, and there are half as many rows: 1920x1080 needs 1920 *
    // 540 bytes.
    const auto y = noise(size_t(s.width) * s.height), uv = noise(size_t(s.width) * s.height / 2);
    std::vector<uint8_t> dy(size_t(d.width) * d.height), duv(size_t(d.width) * d.height / 2);
    int32_t specSize = 0, initSize = 0, bufSize = 0;
    zyliResizeYUV420GetSize(s, d, 8, 0, &specSize, &initSize);
    std::vector<uint8_t> spec(static_cast<size_t>(specSize));
    // sp points into spec, so the vector must not be resized or destroyed while sp is in use.
    auto* sp = reinterpret_cast<ResizeYUV420Spec*>(spec.data());
    zyliResizeYUV420SuperInit(s, d, sp);
    zyliResizeYUV420GetBufferSize(sp, d, &bufSize);
    std::vector<uint8_t> buf(static_cast<size_t>(bufSize));
    for (auto _ : st) {
        zyliResizeYUV420Super_8u_P2R(y.data(), s.width, uv.data(), s.width, dy.data(), d.width, duv.data(), d.width, {0, 0}, d, sp, buf.data());
        benchmark::DoNotOptimize(dy.data());
    }
    // Luma takes w * h bytes and chroma half of that, hence 3 / 2. A 960x540 result counts 777600
    // bytes.
    st.SetBytesProcessed(st.iterations() * int64_t(d.width) * d.height * 3 / 2);
}

void yuv422Linear(benchmark::State& st, const Case& k)
{
    const RoiSize s{k.sw, k.sh}, d{k.dw(), k.dh()};
    // Interleaved 4:2:2 averages two bytes per pixel: one luma sample each, and a chroma pair
    // shared by two pixels. That is why the buffer sizes and the row steps are doubled.
    const auto src = noise(size_t(2) * s.width * s.height);
    std::vector<uint8_t> dst(size_t(2) * d.width * d.height);
    int32_t specSize = 0, initSize = 0, bufSize = 0;
    zyliResizeYUV422GetSize(s, d, 2, 0, &specSize, &initSize);
    std::vector<uint8_t> spec(static_cast<size_t>(specSize));
    auto* sp = reinterpret_cast<ResizeYUV422Spec*>(spec.data());
    zyliResizeYUV422LinearInit(s, d, sp);
    zyliResizeYUV422GetBufSize(sp, d, &bufSize);
    std::vector<uint8_t> buf(static_cast<size_t>(bufSize));
    for (auto _ : st) {
        zyliResizeYUV422Linear_8u_C2R(src.data(), 2 * s.width, dst.data(), 2 * d.width, {0, 0}, d, 1, nullptr, sp, buf.data());
        benchmark::DoNotOptimize(dst.data());
    }
    st.SetBytesProcessed(st.iterations() * int64_t(d.width) * d.height * 2);
}

// Follows the same sequence as yuv420Super, but the Lanczos Init also takes the lobe count, 3, and
// a temporary buffer. The resize itself takes a border kind and a border value pointer, null here.
void yuv420Lanczos(benchmark::State& st, const Case& k)
{
    const RoiSize s{k.sw, k.sh}, d{k.dw(), k.dh()};
    const auto y = noise(size_t(s.width) * s.height), uv = noise(size_t(s.width) * s.height / 2);
    std::vector<uint8_t> dy(size_t(d.width) * d.height), duv(size_t(d.width) * d.height / 2);
    int32_t specSize = 0, initSize = 0, bufSize = 0;
    zyliResizeYUV420GetSize(s, d, 16, 0, &specSize, &initSize);
    std::vector<uint8_t> spec(static_cast<size_t>(specSize)), init(static_cast<size_t>(initSize));
    auto* sp = reinterpret_cast<ResizeYUV420Spec*>(spec.data());
    zyliResizeYUV420LanczosInit(s, d, 3, sp, init.data());
    zyliResizeYUV420GetBufferSize(sp, d, &bufSize);
    std::vector<uint8_t> buf(static_cast<size_t>(bufSize));
    for (auto _ : st) {
        zyliResizeYUV420Lanczos_8u_P2R(y.data(), s.width, uv.data(), s.width, dy.data(), d.width, duv.data(), d.width, {0, 0}, d, 1, nullptr, sp,
                                       buf.data());
        benchmark::DoNotOptimize(dy.data());
    }
    st.SetBytesProcessed(st.iterations() * int64_t(d.width) * d.height * 3 / 2);
}

// This call works without a spec object, so whatever set-up it does for the filter is part of the
// measured time, unlike in yuv420Lanczos.
void ycbcr422Lanczos(benchmark::State& st, const Case& k)
{
    const RoiSize s{k.sw, k.sh}, d{k.dw(), k.dh()};
    const auto src = noise(size_t(2) * s.width * s.height);
    std::vector<uint8_t> dst(size_t(2) * d.width * d.height);
    int32_t bufSize = 0;
    // The region covers the whole source. The same roi, destination size and interpolation value
    // go to the size query and to the resize, so the buffer fits the call.
    const RoiRect roi{0, 0, s.width, s.height};
    zyliResizeYCbCr422GetBufSize(roi, d, 16, &bufSize);
    std::vector<uint8_t> buf(static_cast<size_t>(bufSize));
    for (auto _ : st) {
        zyliResizeYCbCr422_8u_C2R(src.data(), s, 2 * s.width, roi, dst.data(), 2 * d.width, d, 16, buf.data());
        benchmark::DoNotOptimize(dst.data());
    }
    st.SetBytesProcessed(st.iterations() * int64_t(d.width) * d.height * 2);
}

#ifdef ZYL_HAVE_OPENCV
// Per plane: luma as one channel, the interleaved chroma as two.
void cvLanczos420(benchmark::State& st, const Case& k)
{
    cv::setNumThreads(1);
    const int sw = k.sw, sh = k.sh, dw = k.dw(), dh = k.dh();
    // dy and duv start empty. The first resize allocates them, and later iterations reuse the
    // storage because size and type stay the same.
    cv::Mat y(sh, sw, CV_8UC1), uv(sh / 2, sw / 2, CV_8UC2), dy, duv;
    // The upper bound of randu is exclusive, so 256 covers all byte values.
    cv::randu(y, 0, 256);
    cv::randu(uv, 0, 256);
    for (auto _ : st) {
        cv::resize(y, dy, cv::Size(dw, dh), 0, 0, cv::INTER_LANCZOS4);
        cv::resize(uv, duv, cv::Size(dw / 2, dh / 2), 0, 0, cv::INTER_LANCZOS4);
        benchmark::DoNotOptimize(dy.data);
    }
    st.SetBytesProcessed(st.iterations() * int64_t(dw) * dh * 3 / 2);
}
#endif

#ifdef ZYL_HAVE_LIBYUV
// Planar peers: three planes of the same sample counts.
void libyuvScale(benchmark::State& st, const Case& k, bool i420, libyuv::FilterMode f)
{
    const int sw = k.sw, sh = k.sh, dw = k.dw(), dh = k.dh();
    // 4:2:0 halves the chroma height and 4:2:2 keeps it; the width is halved in both.
    const int csh = i420 ? sh / 2 : sh, cdh = i420 ? dh / 2 : dh;
    const auto y = noise(size_t(sw) * sh), u = noise(size_t(sw / 2) * csh), v = noise(size_t(sw / 2) * csh);
    std::vector<uint8_t> dy(size_t(dw) * dh), du(size_t(dw / 2) * cdh), dv(du.size());
    for (auto _ : st) {
        if (i420)
            libyuv::I420Scale(y.data(), sw, u.data(), sw / 2, v.data(), sw / 2, sw, sh, dy.data(), dw, du.data(), dw / 2, dv.data(), dw / 2, dw, dh, f);
        else
            libyuv::I422Scale(y.data(), sw, u.data(), sw / 2, v.data(), sw / 2, sw, sh, dy.data(), dw, du.data(), dw / 2, dv.data(), dw / 2, dw, dh, f);
        benchmark::DoNotOptimize(dy.data());
    }
    // The two chroma planes together hold 2 * (dw / 2) * cdh = dw * cdh bytes. For 960x540 in
    // 4:2:0 this is 518400 + 259200 = 777600, the same count as in yuv420Super, so the rates
    // compare directly.
    st.SetBytesProcessed(st.iterations() * (int64_t(dw) * dh + int64_t(dw) * cdh));
}
#endif

// Runs during static initialisation. kCases stands earlier in the file, so it is ready when this
// loop reads it.
const bool registered = [] {
    for (const Case& k : kCases) {
        const std::string n = std::to_string(k.sw) + "x" + std::to_string(k.sh) + "/" + std::to_string(k.num) + ":" + std::to_string(k.den);
        // The case is captured by value, as the benchmark runs after the loop variable is gone.
        benchmark::RegisterBenchmark(("ResizeYUV420Super/" + n).c_str(), [k](benchmark::State& st) { yuv420Super(st, k); });
        benchmark::RegisterBenchmark(("ResizeYUV422Linear/" + n).c_str(), [k](benchmark::State& st) { yuv422Linear(st, k); });
#ifdef ZYL_HAVE_LIBYUV
        benchmark::RegisterBenchmark(("libyuv/I420Box/" + n).c_str(), [k](benchmark::State& st) { libyuvScale(st, k, true, libyuv::kFilterBox); });
        benchmark::RegisterBenchmark(("libyuv/I420Bilinear/" + n).c_str(), [k](benchmark::State& st) { libyuvScale(st, k, true, libyuv::kFilterBilinear); });
        benchmark::RegisterBenchmark(("libyuv/I422Bilinear/" + n).c_str(), [k](benchmark::State& st) { libyuvScale(st, k, false, libyuv::kFilterBilinear); });
#endif
    }
    // Lanczos: the reductions above and two enlargements.
    std::vector<Case> lz(std::begin(kCases), std::end(kCases));
    // Both added cases end at 1920x1080: 1280 * 3 / 2 and 960 * 2 are 1920.
    lz.push_back({1280, 720, 2, 3});
    lz.push_back({960, 540, 1, 2});
    for (const Case& k : lz) {
        const std::string n = std::to_string(k.sw) + "x" + std::to_string(k.sh) + "/" + std::to_string(k.num) + ":" + std::to_string(k.den);
        // The copy of k is essential here: lz is destroyed when this initialiser returns, before a
        // benchmark runs.
        benchmark::RegisterBenchmark(("ResizeYUV420Lanczos3/" + n).c_str(), [k](benchmark::State& st) { yuv420Lanczos(st, k); });
        benchmark::RegisterBenchmark(("ResizeYCbCr422Lanczos/" + n).c_str(), [k](benchmark::State& st) { ycbcr422Lanczos(st, k); });
#ifdef ZYL_HAVE_OPENCV
        benchmark::RegisterBenchmark(("opencv/Lanczos4PerPlane420/" + n).c_str(), [k](benchmark::State& st) { cvLanczos420(st, k); });
#endif
#ifdef ZYL_HAVE_LIBYUV
        // The same run as I420Box for the reductions; the different name keeps the entries apart
        // and groups them with the Lanczos results.
        benchmark::RegisterBenchmark(("libyuv/I420BoxLz/" + n).c_str(), [k](benchmark::State& st) { libyuvScale(st, k, true, libyuv::kFilterBox); });
        benchmark::RegisterBenchmark(("libyuv/I422Box/" + n).c_str(), [k](benchmark::State& st) { libyuvScale(st, k, false, libyuv::kFilterBox); });
#endif
    }
    return true;
}();

} // namespace
