// Pyramids, sub-pixel windows and undistortion against OpenCV
// (single-threaded) when it is installed: layer down and layer up with the
// 1 4 6 4 1 kernel at rate 2 (8u one and three channels, 16u, 32f; 1920x1080
// and 4096x4096), a five-level pyramid, 64x64 sub-pixel windows and radial
// undistortion. Each benchmark is Ours/... or Peer/... with the same
// arguments; bytes per second of the larger image.
#include "zylvision.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#ifdef ZYL_HAVE_OPENCV_CALIB3D
#include <opencv2/calib3d.hpp>
#endif
#endif

namespace {

// Times pyramid layers, sub-pixel windows and undistortion on synthetic images, and the OpenCV
// counterparts when they are compiled in. Img owns the pixels of one image and can lend them to
// OpenCV without a copy. Api maps a pixel type and channel count to the matching pyramid
// functions, so one template body serves several formats. A body prepares its images and any state
// before the timed loop, then reports bytes from the nominal image size. An Ours and a Peer case
// belong together when their names match after the prefix.
template <class T>
struct Img {
    int w, h, ch, step;
    std::vector<T> v;
    // The step is in bytes, rounded up to a multiple of 64: a 240-pixel 8u row gives (240 + 63) /
    // 64 * 64 = 256. Since 64 is divisible by every element size used, step / sizeof(T) below is
    // exact.
    Img(int w_, int h_, int c, uint32_t seed = 7) : w(w_), h(h_), ch(c), step(int((w_ * c * sizeof(T) + 63) / 64 * 64))
    {
        // Counts elements, not bytes, and leaves 64 spare elements after the last row.
        v.resize(size_t(step) / sizeof(T) * size_t(h) + 64);
        std::mt19937 g(seed);
        // Floats run from 0 to 199.9 in steps of 0.1 and integers from 0 to 249, for 16u as well.
        // With the default seed, images of equal shape and type get equal content, which keeps
        // Ours and Peer on the same data.
        for (auto& x : v)
            x = std::is_same_v<T, float> ? T(float(g() % 2000) / 10.0f) : T(g() % 250);
    }
    T* p() { return v.data(); }
    RoiSize roi() const { return {w, h}; }
    // Leaves out the row padding, so the throughput figures do not depend on the alignment of the
    // step.
    int64_t bytes() const { return int64_t(w) * h * ch * int64_t(sizeof(T)); }
#ifdef ZYL_HAVE_OPENCV
    // The header borrows v, so the Img must outlive the Mat and v must not be resized meanwhile.
    cv::Mat mat()
    {
        const int depth = std::is_same_v<T, float> ? CV_32F : std::is_same_v<T, uint16_t> ? CV_16U : CV_8U;
        return cv::Mat(h, w, CV_MAKETYPE(depth, ch), v.data(), size_t(step));
    }
#endif
};

// The primary template has no definition: a pairing without a specialisation, such as uint16_t
// with three channels, fails to compile.
template <class T, int Ch>
struct Api;
// Pastes the format and channel count into the function names, so (uint8_t, 8u, 3) makes down
// refer to zyliPyramidLayerDown_8u_C3R.
#define ZYL_BENCH_API(T, N, CH)                                                                                       \
    template <>                                                                                                        \
    struct Api<T, CH> {                                                                                                \
        static constexpr auto dgs = zyliPyramidLayerDownGetSize_##N##_C##CH##R;                                       \
        static constexpr auto dinit = zyliPyramidLayerDownInit_##N##_C##CH##R;                                        \
        static constexpr auto down = zyliPyramidLayerDown_##N##_C##CH##R;                                             \
        static constexpr auto ugs = zyliPyramidLayerUpGetSize_##N##_C##CH##R;                                         \
        static constexpr auto uinit = zyliPyramidLayerUpInit_##N##_C##CH##R;                                          \
        static constexpr auto up = zyliPyramidLayerUp_##N##_C##CH##R;                                                 \
    };
ZYL_BENCH_API(uint8_t, 8u, 1)
ZYL_BENCH_API(uint8_t, 8u, 3)
ZYL_BENCH_API(uint16_t, 16u, 1)
ZYL_BENCH_API(float, 32f, 1)
#undef ZYL_BENCH_API

template <class T>
std::vector<std::conditional_t<std::is_same_v<T, float>, float, int16_t>> binomial()
{
    // The taps are float for float images and int16_t for the integer formats, as the matching
    // init functions expect. They are passed unscaled and sum to 16.
    return {1, 4, 6, 4, 1};
}

// Argument 0 selects 1920x1080, any other value 4096x4096.
template <class T, int Ch>
void OursDown(benchmark::State& st)
{
    const int n = int(st.range(0));
    Img<T> a(n == 0 ? 1920 : 4096, n == 0 ? 1080 : 4096, Ch);
    // Halves with rounding up, which is also OpenCV's default size for pyrDown: 1920x1080 gives
    // 960x540.
    Img<T> b((a.w + 1) / 2, (a.h + 1) / 2, Ch);
    int32_t ss = 0, bs = 0;
    Api<T, Ch>::dgs(a.roi(), 2.0f, 5, &ss, &bs);
    // The down call receives only s, while both blocks are handed over at init. They must
    // therefore stay alive and unresized until the loop ends.
    std::vector<uint8_t> mem(static_cast<size_t>(ss)), buf(static_cast<size_t>(bs));
    PyramidDownState* s = nullptr;
    const auto k = binomial<T>();
    // The size query and init must agree on the image size, rate and tap count, because mem and
    // buf were sized from them.
    Api<T, Ch>::dinit(&s, a.roi(), 2.0f, k.data(), 5, 2, mem.data(), buf.data());
    for (auto _ : st)
        benchmark::DoNotOptimize(Api<T, Ch>::down(a.p(), a.step, a.roi(), b.p(), b.step, b.roi(), s));
    st.SetBytesProcessed(int64_t(st.iterations()) * a.bytes());
}

// Mirrors OursDown with the roles exchanged: b is the large destination and a the source of half
// its size. Both large sizes are even, so doubling a gives exactly b.
template <class T, int Ch>
void OursUp(benchmark::State& st)
{
    const int n = int(st.range(0));
    Img<T> b(n == 0 ? 1920 : 4096, n == 0 ? 1080 : 4096, Ch);
    Img<T> a(b.w / 2, b.h / 2, Ch);
    int32_t ss = 0;
    Api<T, Ch>::ugs(a.roi(), 2.0f, 5, &ss);
    // Going up needs one block only; no work buffer is queried or passed.
    std::vector<uint8_t> mem(static_cast<size_t>(ss));
    PyramidLayerUpSpec* s = nullptr;
    const auto k = binomial<T>();
    Api<T, Ch>::uinit(&s, a.roi(), 2.0f, k.data(), 5, 2, mem.data());
    for (auto _ : st)
        benchmark::DoNotOptimize(Api<T, Ch>::up(a.p(), a.step, a.roi(), b.p(), b.step, b.roi(), s));
    // Counts the destination, which is the larger image here, so the figures compare directly with
    // those for layer down.
    st.SetBytesProcessed(int64_t(st.iterations()) * b.bytes());
}

// Builds four reduced layers from the base image, which makes five levels with the base itself.
void OursPyramid(benchmark::State& st)
{
    Img<uint8_t> a(1920, 1080, 1);
    int32_t ss = 0, bs = 0;
    zyliPyramidLayerDownGetSize_8u_C1R(a.roi(), 2.0f, 5, &ss, &bs);
    std::vector<uint8_t> mem(static_cast<size_t>(ss)), buf(static_cast<size_t>(bs));
    PyramidDownState* s = nullptr;
    const int16_t k[] = {1, 4, 6, 4, 1};
    // The state is set up once for the full-size image and then reused for the smaller levels.
    zyliPyramidLayerDownInit_8u_C1R(&s, a.roi(), 2.0f, k, 5, 2, mem.data(), buf.data());
    std::vector<Img<uint8_t>> levels;
    RoiSize r = a.roi();
    for (int i = 0; i < 4; ++i) {
        RoiSize d;
        // Each level's size derives from the one before it, so r has to advance at the end of
        // every pass.
        zyliGetPyramidDownROI(r, &d, 2.0f);
        levels.emplace_back(d.width, d.height, 1);
        r = d;
    }
    for (auto _ : st) {
        // Starts again from the base in every iteration; inside the loop the level just written
        // becomes the next source, so the order of levels matters.
        const uint8_t* src = a.p();
        int32_t step = a.step;
        RoiSize sr = a.roi();
        for (auto& l : levels) {
            zyliPyramidLayerDown_8u_C1R(src, step, sr, l.p(), l.step, l.roi(), s);
            src = l.p();
            step = l.step;
            sr = l.roi();
        }
    }
    // Counts the base image alone, not the sum of the levels.
    st.SetBytesProcessed(int64_t(st.iterations()) * a.bytes());
}

template <class T>
void OursSubpix(benchmark::State& st)
{
    Img<T> a(1920, 1080, 1);
    Img<T> win(64, 64, 1);
    std::mt19937 g(3);
    std::vector<ImagePoint32f> pts(256);
    // Positions reach x = 1899.37 and y = 1059.61, so some 64x64 windows run past the image and
    // border handling is part of the timing. The fractions 0.37 and 0.61 keep interpolation active
    // in both directions.
    for (auto& p : pts)
        p = {float(g() % 1900) + 0.37f, float(g() % 1060) + 0.61f};
    size_t i = 0;
    ImagePoint lo, hi;
    for (auto _ : st) {
        // Cycles through the 256 positions, so the timing is not tied to one location or
        // alignment.
        const ImagePoint32f p = pts[i++ % pts.size()];
        if constexpr (std::is_same_v<T, float>)
            zyliCopySubpixIntersect_32f_C1R(a.p(), a.step, a.roi(), win.p(), win.step, win.roi(), p, &lo, &hi);
        else
            zyliCopySubpixIntersect_8u_C1R(a.p(), a.step, a.roi(), win.p(), win.step, win.roi(), p, &lo, &hi);
    }
    // Counts the window, 4096 pixels, since the cost follows the patch and not the full image.
    st.SetBytesProcessed(int64_t(st.iterations()) * win.bytes());
}

void OursUndistort(benchmark::State& st)
{
    Img<uint8_t> a(1920, 1080, 1), b(1920, 1080, 1);
    int32_t n = 0;
    zyliUndistortGetSize(a.roi(), &n);
    std::vector<uint8_t> buf(static_cast<size_t>(n));
    // The focal lengths are 1400, the centre (960, 540) is the middle of the image, and the two
    // radial coefficients are -0.2 and 0.05. PeerUndistort repeats these numbers, so change both
    // together.
    for (auto _ : st)
        zyliUndistortRadial_8u_C1R(a.p(), a.step, b.p(), b.step, a.roi(), 1400, 1400, 960, 540, -0.2f, 0.05f,
                                   buf.data());
    st.SetBytesProcessed(int64_t(st.iterations()) * a.bytes());
}

BENCHMARK(OursDown<uint8_t, 1>)->Name("Ours/PyrDown_8u_C1")->Arg(0)->Arg(1);
BENCHMARK(OursDown<uint8_t, 3>)->Name("Ours/PyrDown_8u_C3")->Arg(0)->Arg(1);
BENCHMARK(OursDown<uint16_t, 1>)->Name("Ours/PyrDown_16u_C1")->Arg(0)->Arg(1);
BENCHMARK(OursDown<float, 1>)->Name("Ours/PyrDown_32f_C1")->Arg(0)->Arg(1);
BENCHMARK(OursUp<uint8_t, 1>)->Name("Ours/PyrUp_8u_C1")->Arg(0)->Arg(1);
BENCHMARK(OursUp<uint8_t, 3>)->Name("Ours/PyrUp_8u_C3")->Arg(0)->Arg(1);
BENCHMARK(OursUp<uint16_t, 1>)->Name("Ours/PyrUp_16u_C1")->Arg(0)->Arg(1);
BENCHMARK(OursUp<float, 1>)->Name("Ours/PyrUp_32f_C1")->Arg(0)->Arg(1);
BENCHMARK(OursPyramid)->Name("Ours/BuildPyramid_8u_C1_5");
BENCHMARK(OursSubpix<float>)->Name("Ours/RectSubPix_32f_64");
BENCHMARK(OursSubpix<uint8_t>)->Name("Ours/RectSubPix_8u_64");
BENCHMARK(OursUndistort)->Name("Ours/Undistort_8u_C1");

#ifdef ZYL_HAVE_OPENCV
// Limits OpenCV to one thread before timing; the setting is global to the process and stays in
// force afterwards.
template <class T, int Ch>
void PeerDown(benchmark::State& st)
{
    cv::setNumThreads(1);
    const int n = int(st.range(0));
    Img<T> a(n == 0 ? 1920 : 4096, n == 0 ? 1080 : 4096, Ch);
    Img<T> b((a.w + 1) / 2, (a.h + 1) / 2, Ch);
    cv::Mat s = a.mat(), d = b.mat();
    // Passing d.size() keeps the result in b's storage, because size and type already match and
    // nothing is reallocated.
    for (auto _ : st)
        cv::pyrDown(s, d, d.size());
    st.SetBytesProcessed(int64_t(st.iterations()) * a.bytes());
}

template <class T, int Ch>
void PeerUp(benchmark::State& st)
{
    cv::setNumThreads(1);
    const int n = int(st.range(0));
    Img<T> b(n == 0 ? 1920 : 4096, n == 0 ? 1080 : 4096, Ch);
    Img<T> a(b.w / 2, b.h / 2, Ch);
    cv::Mat s = a.mat(), d = b.mat();
    for (auto _ : st)
        cv::pyrUp(s, d, d.size());
    st.SetBytesProcessed(int64_t(st.iterations()) * b.bytes());
}

void PeerPyramid(benchmark::State& st)
{
    cv::setNumThreads(1);
    Img<uint8_t> a(1920, 1080, 1);
    cv::Mat s = a.mat();
    std::vector<cv::Mat> out;
    // The 4 is the highest level index, so out holds five entries including level 0, matching the
    // four reductions in OursPyramid.
    for (auto _ : st)
        cv::buildPyramid(s, out, 4);
    st.SetBytesProcessed(int64_t(st.iterations()) * a.bytes());
}

template <class T>
void PeerSubpix(benchmark::State& st)
{
    cv::setNumThreads(1);
    Img<T> a(1920, 1080, 1);
    cv::Mat s = a.mat();
    cv::Mat win;
    // The same seed and drawing order as in OursSubpix give the same 256 positions. Braced
    // initialisation evaluates left to right, so x is drawn before y in both.
    std::mt19937 g(3);
    std::vector<cv::Point2f> pts(256);
    for (auto& p : pts)
        p = {float(g() % 1900) + 0.37f, float(g() % 1060) + 0.61f};
    size_t i = 0;
    const int type = std::is_same_v<T, float> ? CV_32F : CV_8U;
    // The point is the window's centre, and OpenCV replicates edge pixels where the window leaves
    // the image.
    for (auto _ : st)
        cv::getRectSubPix(s, cv::Size(64, 64), pts[i++ % pts.size()], win, type);
    st.SetBytesProcessed(int64_t(st.iterations()) * 64 * 64 * int64_t(sizeof(T)));
}

#ifdef ZYL_HAVE_OPENCV_CALIB3D
void PeerUndistort(benchmark::State& st)
{
    cv::setNumThreads(1);
    Img<uint8_t> a(1920, 1080, 1), b(1920, 1080, 1);
    cv::Mat s = a.mat(), d = b.mat();
    // Row by row, the camera matrix holds the focal lengths on the diagonal and the centre in the
    // last column.
    const cv::Matx33d cam(1400, 0, 960, 0, 1400, 540, 0, 0, 1);
    // The order is k1, k2, p1, p2; the zero tangential terms leave purely radial distortion.
    const std::vector<double> dist = {-0.2, 0.05, 0, 0};
    for (auto _ : st)
        cv::undistort(s, d, cam, dist);
    st.SetBytesProcessed(int64_t(st.iterations()) * a.bytes());
}
BENCHMARK(PeerUndistort)->Name("Peer/Undistort_8u_C1");
#endif

BENCHMARK(PeerDown<uint8_t, 1>)->Name("Peer/PyrDown_8u_C1")->Arg(0)->Arg(1);
BENCHMARK(PeerDown<uint8_t, 3>)->Name("Peer/PyrDown_8u_C3")->Arg(0)->Arg(1);
BENCHMARK(PeerDown<uint16_t, 1>)->Name("Peer/PyrDown_16u_C1")->Arg(0)->Arg(1);
BENCHMARK(PeerDown<float, 1>)->Name("Peer/PyrDown_32f_C1")->Arg(0)->Arg(1);
BENCHMARK(PeerUp<uint8_t, 1>)->Name("Peer/PyrUp_8u_C1")->Arg(0)->Arg(1);
BENCHMARK(PeerUp<uint8_t, 3>)->Name("Peer/PyrUp_8u_C3")->Arg(0)->Arg(1);
BENCHMARK(PeerUp<uint16_t, 1>)->Name("Peer/PyrUp_16u_C1")->Arg(0)->Arg(1);
BENCHMARK(PeerUp<float, 1>)->Name("Peer/PyrUp_32f_C1")->Arg(0)->Arg(1);
BENCHMARK(PeerPyramid)->Name("Peer/BuildPyramid_8u_C1_5");
BENCHMARK(PeerSubpix<float>)->Name("Peer/RectSubPix_32f_64");
BENCHMARK(PeerSubpix<uint8_t>)->Name("Peer/RectSubPix_8u_64");
#endif

} // namespace
