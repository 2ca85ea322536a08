// Affine and perspective warps against OpenCV's cv::warpAffine and
// cv::warpPerspective with WARP_INVERSE_MAP (single-threaded, when
// installed) on the same 1920x1080 images and the same destination-to-source
// matrix: rotations by 5 and 30 degrees about the centre with scales 0.8 and
// 1.3 (the perspective ones with a slight tilt added), nearest neighbour and
// linear, constant and replicated borders, 8u with one, three and four
// channels, 32f with one, and the linear affine warp of 16u with one. Bytes per second of destination. The spec is
// built outside the timed loop.
#include "zylimage.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kW = 1920, kH = 1080;

// One source and one destination image of equal layout. e is the size of an element in bytes, and
// step the row length in bytes.
struct Images {
    int c, e, step;
    std::vector<uint8_t> src, dst;
    // Rounds the row up to a multiple of 64 bytes. At 1920 pixels the formats used here fit
    // already, such as 5760 = 90 * 64 for 8u with three channels; a width of 1921 in 8u with one
    // channel would give 1984.
    Images(int channels, int elem) : c(channels), e(elem), step((kW * channels * elem + 63) / 64 * 64)
    {
        src.resize(size_t(step) * kH + 64);
        dst.resize(size_t(step) * kH + 64);
        std::mt19937 g(3);
        for (auto& b : src)
            b = uint8_t(g());
        // Random bytes read as floats could be NaN, infinite or huge, so 32f images are
        // overwritten with values from 0 to about 142.7. 8u and 16u keep the random bytes, as any
        // pattern is a valid value there.
        if (elem == 4)
            for (size_t i = 0; i + 4 <= src.size(); i += 4) {
                const float v = float(g() % 1000) / 7.0f;
                std::memcpy(&src[i], &v, 4);
            }
    }
    // Pixel bytes without row padding or the 64 spare ones: 6,220,800 for 8u with three channels.
    int64_t bytes() const { return int64_t(kW) * kH * c * e; }
};

// Destination-to-source matrix of a rotation by deg about the centre with
// the scale s (destination = s * R * source).
void matrix(double deg, double s, double* g)
{
    // Dividing by s inverts the scale, because the matrix leads from destination to source:
    // enlarging by 1.3 means stepping 1 / 1.3 source pixels per destination pixel.
    const double a = deg * 3.14159265358979323846 / 180, c = std::cos(a) / s, d = std::sin(a) / s;
    const double cx = kW * 0.5, cy = kH * 0.5;
    // The offsets keep the centre (960, 540) in place. With no rotation and s = 0.8, g[0] is 1.25
    // and g[2] is 960 - 1200 = -240, so destination column 0 reads source x = -240, outside the
    // image, where the border mode decides.
    g[0] = c, g[1] = d, g[2] = cx - c * cx - d * cy;
    g[3] = -d, g[4] = c, g[5] = cy + d * cx - c * cy;
}

// The same rotation with a slight tilt, as a 3x3 destination-to-source matrix.
void tilted(double deg, double s, double* p)
{
    double g[6];
    matrix(deg, s, g);
    const double t0 = 2e-5, t1 = -1e-5;
    // Gives w0 = 1 - 0.0192 + 0.0054 = 0.9862. Since w is 1 at the centre and the first two rows
    // are unchanged, the centre still maps to itself. Across the image w stays between about 0.975
    // and 1.025, so the division never comes near zero.
    const double w0 = 1 - t0 * kW * 0.5 - t1 * kH * 0.5; // w = 1 at the centre
    for (int i = 0; i < 6; ++i)
        p[i] = g[i];
    p[6] = t0, p[7] = t1, p[8] = w0;
}

// Runs in a fixed order: get the spec size, allocate, initialise the spec, ask it for the buffer
// size, allocate, then time fn. interp is 1 for nearest and 2 for linear and must agree with fn,
// because the size query and the choice of init depend on it.
template <class T, class F>
void oursPersp(benchmark::State& st, double deg, double s, int border, int c, F fn, int interp)
{
    Images im(c, int(sizeof(T)));
    double p[9];
    tilted(deg, s, p);
    const int type = sizeof(T) == 1 ? 1 : 13;
    const RoiRect inf = zyliWarpGetRectInfinite();
    int specSize = 0, initSize = 0, bufSize = 0;
    // A negative status counts as failure. Returning here keeps the later steps from using a size
    // that was not set.
    if (zyliWarpPerspectiveGetSize({kW, kH}, inf, {kW, kH}, type, p, interp, 1, border, &specSize, &initSize) < 0) {
        st.SkipWithError("size");
        return;
    }
    std::vector<uint8_t> spec(static_cast<size_t>(specSize));
    // Four zeros, enough for one value per channel in the widest format used.
    const double bv[4] = {0, 0, 0, 0};
    WarpSpec* sp = reinterpret_cast<WarpSpec*>(spec.data());
    const auto init = interp == 2 ? zyliWarpPerspectiveLinearInit : zyliWarpPerspectiveNearestInit;
    // The order within the condition matters: the buffer size is read from the spec, so it is
    // asked for only once the init has succeeded.
    if (init({kW, kH}, inf, {kW, kH}, type, p, 1, c, border, bv, 0, sp) < 0 ||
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

// The affine twin of oursPersp, with the same order of calls; it passes a 2x3 matrix and no source
// rectangle, and also accepts 16u.
template <class T, class F>
void ours(benchmark::State& st, double deg, double s, int border, int c, F fn, int interp = 1)
{
    Images im(c, int(sizeof(T)));
    double g[6];
    matrix(deg, s, g);
    const int type = sizeof(T) == 1 ? 1 : sizeof(T) == 2 ? 5 : 13;
    int specSize = 0, initSize = 0, bufSize = 0;
    if (zyliWarpAffineGetSize({kW, kH}, {kW, kH}, type, g, interp, 1, border, &specSize, &initSize) < 0) {
        st.SkipWithError("size");
        return;
    }
    std::vector<uint8_t> spec(static_cast<size_t>(specSize));
    const double bv[4] = {0, 0, 0, 0};
    WarpSpec* sp = reinterpret_cast<WarpSpec*>(spec.data());
    const auto init = interp == 2 ? zyliWarpAffineLinearInit : zyliWarpAffineNearestInit;
    if (init({kW, kH}, {kW, kH}, type, g, 1, c, border, bv, 0, sp) < 0 ||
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
void peer(benchmark::State& st, double deg, double s, int border, int c, int depth, int interp, bool persp)
{
    Images im(c, depth == CV_8U ? 1 : depth == CV_16U ? 2 : 4);
    // Nine values hold either matrix: matrix() fills the first six, tilted() all nine. M below
    // wraps this array without copying, so it must live as long as the loop.
    double g[9];
    if (persp)
        tilted(deg, s, g);
    else
        matrix(deg, s, g);
    const cv::Mat src(kH, kW, CV_MAKETYPE(depth, c), im.src.data(), size_t(im.step));
    cv::Mat dst(kH, kW, CV_MAKETYPE(depth, c), im.dst.data(), size_t(im.step));
    const cv::Mat M(persp ? 3 : 2, 3, CV_64F, g);
    const int cvBorder = border == 1 ? cv::BORDER_REPLICATE : cv::BORDER_CONSTANT;
    // WARP_INVERSE_MAP makes OpenCV take M as destination to source, the same direction as the zyl
    // calls; without it M would be inverted first and the geometry would differ.
    const int flags = (interp == 2 ? cv::INTER_LINEAR : cv::INTER_NEAREST) | cv::WARP_INVERSE_MAP;
    for (auto _ : st) {
        if (persp)
            cv::warpPerspective(src, dst, M, dst.size(), flags, cvBorder, cv::Scalar());
        else
            cv::warpAffine(src, dst, M, dst.size(), flags, cvBorder, cv::Scalar());
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * im.bytes());
}
#endif

using Fn8 = StatusCode (*)(const uint8_t*, int, uint8_t*, int, RoiPoint, RoiSize, const WarpSpec*, uint8_t*);

// Any count other than 1 or 3 selects the four-channel function, so the marker 0 for 32f must not
// get here; the registration tests c first. The three selectors below work the same way.
Fn8 near8(int c)
{
    return c == 1 ? zyliWarpAffineNearest_8u_C1R : c == 3 ? zyliWarpAffineNearest_8u_C3R : zyliWarpAffineNearest_8u_C4R;
}

Fn8 pnear8(int c)
{
    return c == 1 ? zyliWarpPerspectiveNearest_8u_C1R
           : c == 3 ? zyliWarpPerspectiveNearest_8u_C3R
                    : zyliWarpPerspectiveNearest_8u_C4R;
}

Fn8 plin8(int c)
{
    return c == 1 ? zyliWarpPerspectiveLinear_8u_C1R
           : c == 3 ? zyliWarpPerspectiveLinear_8u_C3R
                    : zyliWarpPerspectiveLinear_8u_C4R;
}

Fn8 lin8(int c)
{
    return c == 1 ? zyliWarpAffineLinear_8u_C1R : c == 3 ? zyliWarpAffineLinear_8u_C3R : zyliWarpAffineLinear_8u_C4R;
}

// Registers 32 combinations of angle, scale, border and format. Each gets four zyl warps, and the
// 16u case is added once per geometry.
const bool registered = [] {
#ifdef ZYL_HAVE_OPENCV
    cv::setNumThreads(1);
#endif
    for (double deg : {5.0, 30.0})
        for (double s : {0.8, 1.3})
            for (int border : {6, 1})
                for (int c : {1, 3, 4, 0}) { // 0: 32f C1
                    const std::string type = c ? "8u_C" + std::to_string(c) : std::string("32f_C1");
                    // %g drops trailing zeros, giving names such as rot5_s0.8.
                    char geo[64];
                    std::snprintf(geo, sizeof geo, "rot%g_s%g", deg, s);
                    // The zyl and cv benchmarks share this tail, so peers differ in the prefix
                    // alone and can be matched by name.
                    const std::string tail = std::string("WarpAffineNearest/") + type + "/" + geo +
                                             (border == 1 ? "/repl" : "/const");
                    if (c)
                        benchmark::RegisterBenchmark(("zyl/" + tail).c_str(), [=](benchmark::State& st) {
                            ours<uint8_t>(st, deg, s, border, c, near8(c));
                        });
                    else
                        benchmark::RegisterBenchmark(("zyl/" + tail).c_str(), [=](benchmark::State& st) {
                            // Passes 1 as the channel count because c is the marker 0 in this
                            // branch.
                            ours<float>(st, deg, s, border, 1, zyliWarpAffineNearest_32f_C1R);
                        });
                    // The linear warp beside it, same geometry and border.
                    const std::string ltail = std::string("WarpAffineLinear/") + type + "/" + geo +
                                              (border == 1 ? "/repl" : "/const");
                    if (c)
                        benchmark::RegisterBenchmark(("zyl/" + ltail).c_str(), [=](benchmark::State& st) {
                            ours<uint8_t>(st, deg, s, border, c, lin8(c), 2);
                        });
                    else
                        benchmark::RegisterBenchmark(("zyl/" + ltail).c_str(), [=](benchmark::State& st) {
                            ours<float>(st, deg, s, border, 1, zyliWarpAffineLinear_32f_C1R, 2);
                        });
                    // Limits the 16u case to one pass of the channel loop; otherwise the same name
                    // would be registered four times per geometry.
                    if (c == 1) {
                        const std::string t16 = std::string("WarpAffineLinear/16u_C1/") + geo +
                                                (border == 1 ? "/repl" : "/const");
                        benchmark::RegisterBenchmark(("zyl/" + t16).c_str(), [=](benchmark::State& st) {
                            ours<uint16_t>(st, deg, s, border, 1, zyliWarpAffineLinear_16u_C1R, 2);
                        });
#ifdef ZYL_HAVE_OPENCV
                        benchmark::RegisterBenchmark(("cv/" + t16).c_str(), [=](benchmark::State& st) {
                            peer(st, deg, s, border, 1, CV_16U, 2, false);
                        });
#endif
                    }
                    // The perspective warps, the same rotation slightly tilted.
                    const std::string pn = std::string("WarpPerspectiveNearest/") + type + "/" + geo +
                                           (border == 1 ? "/repl" : "/const");
                    const std::string pl = std::string("WarpPerspectiveLinear/") + type + "/" + geo +
                                           (border == 1 ? "/repl" : "/const");
                    if (c) {
                        // The function from pnear8 and the final 1 belong together, as do plin8
                        // and 2 below.
                        benchmark::RegisterBenchmark(("zyl/" + pn).c_str(), [=](benchmark::State& st) {
                            oursPersp<uint8_t>(st, deg, s, border, c, pnear8(c), 1);
                        });
                        benchmark::RegisterBenchmark(("zyl/" + pl).c_str(), [=](benchmark::State& st) {
                            oursPersp<uint8_t>(st, deg, s, border, c, plin8(c), 2);
                        });
                    } else {
                        benchmark::RegisterBenchmark(("zyl/" + pn).c_str(), [=](benchmark::State& st) {
                            oursPersp<float>(st, deg, s, border, 1, zyliWarpPerspectiveNearest_32f_C1R, 1);
                        });
                        benchmark::RegisterBenchmark(("zyl/" + pl).c_str(), [=](benchmark::State& st) {
                            oursPersp<float>(st, deg, s, border, 1, zyliWarpPerspectiveLinear_32f_C1R, 2);
                        });
                    }
#ifdef ZYL_HAVE_OPENCV
                    // Turns the marker 0 into real OpenCV terms: one channel of CV_32F, while
                    // other values of c stay as 8u channel counts.
                    const int depth = c ? CV_8U : CV_32F, cc = c ? c : 1;
                    benchmark::RegisterBenchmark(("cv/" + tail).c_str(), [=](benchmark::State& st) {
                        peer(st, deg, s, border, cc, depth, 1, false);
                    });
                    benchmark::RegisterBenchmark(("cv/" + ltail).c_str(), [=](benchmark::State& st) {
                        peer(st, deg, s, border, cc, depth, 2, false);
                    });
                    benchmark::RegisterBenchmark(("cv/" + pn).c_str(), [=](benchmark::State& st) {
                        peer(st, deg, s, border, cc, depth, 1, true);
                    });
                    benchmark::RegisterBenchmark(("cv/" + pl).c_str(), [=](benchmark::State& st) {
                        peer(st, deg, s, border, cc, depth, 2, true);
                    });
#endif
                }
    return true;
}();

} // namespace
