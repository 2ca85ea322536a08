// The affine cubic warp against OpenCV's cv::warpAffine with INTER_CUBIC
// and WARP_INVERSE_MAP (single-threaded, when installed) on the same
// 1920x1080 images and destination-to-source matrix, a rotation by 30
// degrees with scale 0.8 and a replicated border, 8u with one and three
// channels and 32f with one (OpenCV's cubic is B = 0, C = 0.75); and the
// whole-pixel shift road beside cv::rotate's half turn, the nearest thing
// it offers to a plain copy with border completion. The perspective cubic
// warp against cv::warpPerspective the same way: the rotation with a slight
// tilt in the last row and a constant border. A quarter turn with whole
// offsets beside cv::warpAffine of the same matrix; axis-aligned scales by
// 1.3 and 0.8 (the separable path) beside it too. Bytes per second of
// destination; specs are built outside the timed loop.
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

// Times cubic image warps over generated buffers, with the cases set up by a static initializer at
// the end that fills the matrices and registers one small lambda per case for the benchmark runner
// to call later. A lambda hands a matrix, kernel parameters, a channel count and a warp function
// to a template, which allocates images, sizes and initialises a spec, asks for a work buffer and
// only then enters the timed loop. The OpenCV functions wrap identically generated buffers in
// cv::Mat headers and read the same matrices, so cases whose names differ only in the leading part
// can be compared.
constexpr int kW = 1920, kH = 1080;

// Source and destination share one layout: step is the row length in bytes rounded up to a
// multiple of 64. At this width the rounding adds nothing (1920, 5760 and 7680 are already
// multiples), but it keeps rows on 64-byte multiples if kW changes.
struct Images {
    int c, e, step;
    std::vector<uint8_t> src, dst;
    Images(int channels, int elem) : c(channels), e(elem), step((kW * channels * elem + 63) / 64 * 64)
    {
        src.resize(size_t(step) * kH + 64);
        dst.resize(size_t(step) * kH + 64);
        // The fixed seed gives the library case and its OpenCV counterpart identical pixels, and
        // makes reruns repeatable.
        std::mt19937 g(5);
        for (auto& b : src)
            b = uint8_t(g());
        // Random bytes read as floats would include NaN, infinities and denormals, which can
        // distort timings, so for four-byte elements the buffer is overwritten with values from 0
        // to 999/7, about 142.7. memcpy stores them without treating the byte vector as a float
        // array.
        if (elem == 4)
            for (size_t i = 0; i + 4 <= src.size(); i += 4) {
                const float v = float(g() % 1000) / 7.0f;
                std::memcpy(&src[i], &v, 4);
            }
    }
    // Counts pixels only, without row padding or the 64 spare bytes, so rates do not depend on the
    // step.
    int64_t bytes() const { return int64_t(kW) * kH * c * e; }
};

// Fills a 2x3 matrix that maps destination to source, which is why the scale divides: for 30
// degrees and 0.8, c = 0.866 / 0.8 = 1.083 and d = 0.5 / 0.8 = 0.625. The offsets are chosen so
// that the image centre maps to itself: g[2] = 960 - 1039.23 - 337.5 = -416.73, and 1.083 * 960 +
// 0.625 * 540 - 416.73 gives 960 again.
void rotation(double deg, double s, double* g)
{
    const double a = deg * 3.14159265358979323846 / 180, c = std::cos(a) / s, d = std::sin(a) / s;
    const double cx = kW * 0.5, cy = kH * 0.5;
    g[0] = c, g[1] = d, g[2] = cx - c * cx - d * cy;
    g[3] = -d, g[4] = c, g[5] = cy + d * cx - c * cy;
}

// Runs one affine case. T, c and fn have to agree: T and c set the image layout and the spec,
// while fn is called with no further check, so a C3 function needs c = 3.
template <class T, class F>
void ours(benchmark::State& st, const double* g, double B, double C, int c, F fn)
{
    Images im(c, int(sizeof(T)));
    // Only one-byte and four-byte elements are instantiated, so the element size is enough to pick
    // the type code, which must be the same in the size and init calls.
    const int type = sizeof(T) == 1 ? 1 : 13;
    int specSize = 0, initSize = 0, bufSize = 0;
    // Only negative statuses stop the case; zero and positive ones go on. SkipWithError has to be
    // followed by a return, since it does not leave the function itself.
    if (zyliWarpAffineGetSize({kW, kH}, {kW, kH}, type, g, 6, 1, 1, &specSize, &initSize) < 0) {
        st.SkipWithError("size");
        return;
    }
    std::vector<uint8_t> spec(static_cast<size_t>(specSize)), init(static_cast<size_t>(initSize) + 64);
    const double bv[4] = {0, 0, 0, 0};
    // The spec lives inside the byte vector, so the vector must stay alive and must not be resized
    // while sp is in use.
    WarpSpec* sp = reinterpret_cast<WarpSpec*>(spec.data());
    // The work buffer size is read from the spec, so the order matters: the short circuit skips
    // that query when init fails and the spec holds nothing usable.
    if (zyliWarpAffineCubicInit({kW, kH}, {kW, kH}, type, g, 1, c, B, C, 1, bv, 0, sp, init.data()) < 0 ||
        zyliWarpGetBufferSize(sp, {kW, kH}, &bufSize) < 0) {
        st.SkipWithError("init");
        return;
    }
    std::vector<uint8_t> buf(static_cast<size_t>(bufSize));
    for (auto _ : st) {
        fn(reinterpret_cast<const T*>(im.src.data()), im.step, reinterpret_cast<T*>(im.dst.data()), im.step,
           RoiPoint{0, 0}, RoiSize{kW, kH}, sp, buf.data());
        // Makes the compiler assume memory is read here, so that writes to the destination cannot
        // be dropped as unused.
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * im.bytes());
}

// Follows the same steps as the affine template, but g must hold nine values and the calls also
// take a source rectangle. The same rectangle goes to the size and init calls, so that the
// computed size belongs to the spec being built.
template <class T, class F>
void oursPersp(benchmark::State& st, const double* g, double B, double C, int c, F fn)
{
    Images im(c, int(sizeof(T)));
    const int type = sizeof(T) == 1 ? 1 : 13;
    const RoiRect whole = zyliWarpGetRectInfinite();
    int specSize = 0, initSize = 0, bufSize = 0;
    if (zyliWarpPerspectiveGetSize({kW, kH}, whole, {kW, kH}, type, g, 6, 1, 6, &specSize, &initSize) < 0) {
        st.SkipWithError("size");
        return;
    }
    std::vector<uint8_t> spec(static_cast<size_t>(specSize)), init(static_cast<size_t>(initSize) + 64);
    const double bv[4] = {0, 0, 0, 0};
    WarpSpec* sp = reinterpret_cast<WarpSpec*>(spec.data());
    if (zyliWarpPerspectiveCubicInit({kW, kH}, whole, {kW, kH}, type, g, 1, c, B, C, 6, bv, 0, sp, init.data()) < 0 ||
        zyliWarpGetBufferSize(sp, {kW, kH}, &bufSize) < 0) {
        st.SkipWithError("init");
        return;
    }
    std::vector<uint8_t> buf(static_cast<size_t>(bufSize));
    for (auto _ : st) {
        fn(reinterpret_cast<const T*>(im.src.data()), im.step, reinterpret_cast<T*>(im.dst.data()), im.step,
           RoiPoint{0, 0}, RoiSize{kW, kH}, sp, buf.data());
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * im.bytes());
}

#ifdef ZYL_HAVE_OPENCV
// g must point to nine doubles, because M is a 3x3 header over that memory and not a copy.
void peerPersp(benchmark::State& st, const double* g, int c, int depth)
{
    Images im(c, depth == CV_8U ? 1 : 4);
    const cv::Mat src(kH, kW, CV_MAKETYPE(depth, c), im.src.data(), size_t(im.step));
    // The header already has the size and type of the result, so OpenCV writes into im.dst instead
    // of allocating a new image.
    cv::Mat dst(kH, kW, CV_MAKETYPE(depth, c), im.dst.data(), size_t(im.step));
    const cv::Mat M(3, 3, CV_64F, const_cast<double*>(g));
    for (auto _ : st) {
        // WARP_INVERSE_MAP tells OpenCV that M already maps destination to source. Without it M
        // would be inverted first and a different picture would be computed.
        cv::warpPerspective(src, dst, M, dst.size(), cv::INTER_CUBIC | cv::WARP_INVERSE_MAP, cv::BORDER_CONSTANT,
                            cv::Scalar::all(0));
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * im.bytes());
}

// The affine counterpart reads six doubles from g, so rot, quarter, up and down fit.
void peerWarp(benchmark::State& st, const double* g, int c, int depth)
{
    Images im(c, depth == CV_8U ? 1 : 4);
    const cv::Mat src(kH, kW, CV_MAKETYPE(depth, c), im.src.data(), size_t(im.step));
    cv::Mat dst(kH, kW, CV_MAKETYPE(depth, c), im.dst.data(), size_t(im.step));
    const cv::Mat M(2, 3, CV_64F, const_cast<double*>(g));
    for (auto _ : st) {
        cv::warpAffine(src, dst, M, dst.size(), cv::INTER_CUBIC | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * im.bytes());
}

// Handles 8-bit images only. A half turn keeps width and height, so the destination header fits
// and no allocation happens in the loop.
void peerRotate(benchmark::State& st, int c)
{
    Images im(c, 1);
    const cv::Mat src(kH, kW, CV_MAKETYPE(CV_8U, c), im.src.data(), size_t(im.step));
    cv::Mat dst(kH, kW, CV_MAKETYPE(CV_8U, c), im.dst.data(), size_t(im.step));
    for (auto _ : st) {
        cv::rotate(src, dst, cv::ROTATE_180);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * im.bytes());
}
#endif

// The lambda runs during static initialization, before main starts the benchmarks; the bool only
// gives it something to initialise.
const bool registered = [] {
#ifdef ZYL_HAVE_OPENCV
    cv::setNumThreads(1);
#endif
    // The arrays are static because the registered lambdas run after this function has returned,
    // and because statics can be used without a capture. shift reads destination (x, y) from
    // source (x - 3, y + 2).
    static double rot[6], shift[6] = {1, 0, -3, 0, 1, 2};
    // A quarter turn with whole offsets (general path: no turn is recorded).
    static double quarter[6] = {0, 1, 420, -1, 0, 1500};
    // Must come before tilt is initialised, since tilt copies the values of rot.
    rotation(30, 0.8, rot);
    // The diagonal is the inverse of the scale: 1 / 1.3 enlarges and 1.25 = 1 / 0.8 shrinks. With
    // down, destination column 1536 maps to 1920.1, past the last source column, so the right and
    // bottom parts exercise the border.
    static double up[6] = {1 / 1.3, 0, 0.2, 0, 1 / 1.3, 0.3}, down[6] = {1.25, 0, 0.1, 0, 1.25, 0.1};
    // The divisor 1 + 2e-5 x + 1e-5 y grows from 1 at the origin to about 1.049 at the far corner,
    // so it stays positive over the whole destination.
    static double tilt[9] = {rot[0], rot[1], rot[2], rot[3], rot[4], rot[5], 2e-5, 1e-5, 1.0};
    benchmark::RegisterBenchmark("zyl/WarpPerspectiveCubic/8u_C1/rot30_s0.8_tilt/const",
                                 [](benchmark::State& st) { oursPersp<uint8_t>(st, tilt, 0, 0.75, 1, zyliWarpPerspectiveCubic_8u_C1R); });
    benchmark::RegisterBenchmark("zyl/WarpPerspectiveCubic/8u_C3/rot30_s0.8_tilt/const",
                                 [](benchmark::State& st) { oursPersp<uint8_t>(st, tilt, 0, 0.75, 3, zyliWarpPerspectiveCubic_8u_C3R); });
    benchmark::RegisterBenchmark("zyl/WarpPerspectiveCubic/32f_C1/rot30_s0.8_tilt/const",
                                 [](benchmark::State& st) { oursPersp<float>(st, tilt, 0, 0.75, 1, zyliWarpPerspectiveCubic_32f_C1R); });
    benchmark::RegisterBenchmark("zyl/WarpAffineCubic/8u_C1/rot30_s0.8/repl",
                                 [](benchmark::State& st) { ours<uint8_t>(st, rot, 0, 0.75, 1, zyliWarpAffineCubic_8u_C1R); });
    benchmark::RegisterBenchmark("zyl/WarpAffineCubic/8u_C3/rot30_s0.8/repl",
                                 [](benchmark::State& st) { ours<uint8_t>(st, rot, 0, 0.75, 3, zyliWarpAffineCubic_8u_C3R); });
    benchmark::RegisterBenchmark("zyl/WarpAffineCubic/32f_C1/rot30_s0.8/repl",
                                 [](benchmark::State& st) { ours<float>(st, rot, 0, 0.75, 1, zyliWarpAffineCubic_32f_C1R); });
    // quarter maps (x, y) to (y + 420, 1500 - x), which keeps the centre (960, 540) in place.
    // Source rows lie within 0 to 1079 only for x from 421 to 1500; the other columns come from
    // the border.
    benchmark::RegisterBenchmark("zyl/WarpAffineCubic/8u_C1/rot90/repl",
                                 [](benchmark::State& st) { ours<uint8_t>(st, quarter, 0, 0.75, 1, zyliWarpAffineCubic_8u_C1R); });
    benchmark::RegisterBenchmark("zyl/WarpAffineCubic/8u_C3/rot90/repl",
                                 [](benchmark::State& st) { ours<uint8_t>(st, quarter, 0, 0.75, 3, zyliWarpAffineCubic_8u_C3R); });
    // With B = 0 the cubic kernel is 1 at distance 0 and 0 at other whole distances, so a
    // whole-pixel shift reproduces source pixels whatever C is.
    benchmark::RegisterBenchmark("zyl/WarpAffineCubic/8u_C1/shift/repl",
                                 [](benchmark::State& st) { ours<uint8_t>(st, shift, 0, 0.5, 1, zyliWarpAffineCubic_8u_C1R); });
    benchmark::RegisterBenchmark("zyl/WarpAffineCubic/8u_C3/shift/repl",
                                 [](benchmark::State& st) { ours<uint8_t>(st, shift, 0, 0.5, 3, zyliWarpAffineCubic_8u_C3R); });
    benchmark::RegisterBenchmark("zyl/WarpAffineCubic/8u_C1/scale1.3/repl",
                                 [](benchmark::State& st) { ours<uint8_t>(st, up, 0, 0.75, 1, zyliWarpAffineCubic_8u_C1R); });
    benchmark::RegisterBenchmark("zyl/WarpAffineCubic/8u_C3/scale1.3/repl",
                                 [](benchmark::State& st) { ours<uint8_t>(st, up, 0, 0.75, 3, zyliWarpAffineCubic_8u_C3R); });
    benchmark::RegisterBenchmark("zyl/WarpAffineCubic/32f_C1/scale1.3/repl",
                                 [](benchmark::State& st) { ours<float>(st, up, 0, 0.75, 1, zyliWarpAffineCubic_32f_C1R); });
    benchmark::RegisterBenchmark("zyl/WarpAffineCubic/8u_C1/scale0.8/repl",
                                 [](benchmark::State& st) { ours<uint8_t>(st, down, 0, 0.75, 1, zyliWarpAffineCubic_8u_C1R); });
    benchmark::RegisterBenchmark("zyl/WarpAffineCubic/8u_C3/scale0.8/repl",
                                 [](benchmark::State& st) { ours<uint8_t>(st, down, 0, 0.75, 3, zyliWarpAffineCubic_8u_C3R); });
#ifdef ZYL_HAVE_OPENCV
    benchmark::RegisterBenchmark("cv/WarpAffineCubic/8u_C1/scale1.3/repl",
                                 [](benchmark::State& st) { peerWarp(st, up, 1, CV_8U); });
    benchmark::RegisterBenchmark("cv/WarpAffineCubic/8u_C3/scale1.3/repl",
                                 [](benchmark::State& st) { peerWarp(st, up, 3, CV_8U); });
    benchmark::RegisterBenchmark("cv/WarpAffineCubic/32f_C1/scale1.3/repl",
                                 [](benchmark::State& st) { peerWarp(st, up, 1, CV_32F); });
    benchmark::RegisterBenchmark("cv/WarpAffineCubic/8u_C1/scale0.8/repl",
                                 [](benchmark::State& st) { peerWarp(st, down, 1, CV_8U); });
    benchmark::RegisterBenchmark("cv/WarpAffineCubic/8u_C3/scale0.8/repl",
                                 [](benchmark::State& st) { peerWarp(st, down, 3, CV_8U); });
    benchmark::RegisterBenchmark("cv/WarpAffineCubic/8u_C1/rot30_s0.8/repl",
                                 [](benchmark::State& st) { peerWarp(st, rot, 1, CV_8U); });
    benchmark::RegisterBenchmark("cv/WarpAffineCubic/8u_C3/rot30_s0.8/repl",
                                 [](benchmark::State& st) { peerWarp(st, rot, 3, CV_8U); });
    benchmark::RegisterBenchmark("cv/WarpAffineCubic/32f_C1/rot30_s0.8/repl",
                                 [](benchmark::State& st) { peerWarp(st, rot, 1, CV_32F); });
    benchmark::RegisterBenchmark("cv/WarpPerspectiveCubic/8u_C1/rot30_s0.8_tilt/const",
                                 [](benchmark::State& st) { peerPersp(st, tilt, 1, CV_8U); });
    benchmark::RegisterBenchmark("cv/WarpPerspectiveCubic/8u_C3/rot30_s0.8_tilt/const",
                                 [](benchmark::State& st) { peerPersp(st, tilt, 3, CV_8U); });
    benchmark::RegisterBenchmark("cv/WarpPerspectiveCubic/32f_C1/rot30_s0.8_tilt/const",
                                 [](benchmark::State& st) { peerPersp(st, tilt, 1, CV_32F); });
    benchmark::RegisterBenchmark("cv/WarpAffineCubic/8u_C1/rot90/repl",
                                 [](benchmark::State& st) { peerWarp(st, quarter, 1, CV_8U); });
    benchmark::RegisterBenchmark("cv/WarpAffineCubic/8u_C3/rot90/repl",
                                 [](benchmark::State& st) { peerWarp(st, quarter, 3, CV_8U); });
    benchmark::RegisterBenchmark("cv/Rotate180/8u_C1", [](benchmark::State& st) { peerRotate(st, 1); });
    benchmark::RegisterBenchmark("cv/Rotate180/8u_C3", [](benchmark::State& st) { peerRotate(st, 3); });
#endif
    return true;
}();

} // namespace
