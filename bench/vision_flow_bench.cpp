// Pyramidal Lucas-Kanade tracking and inpainting against OpenCV
// (single-threaded) when it is installed, at 640x480 and 1920x1080.
//
// Tracking: 500 points of a textured 8-bit frame followed into its
// translation, window 21, three levels, 30 iterations or a step below 0.01;
// the pyramids are built once outside the loop for both (OpenCV's without
// derivatives, so both differentiate the levels on every call). Ours runs
// with a state size above level 0 (every level precomputes its derivative
// images, as OpenCV does) and, as OursWindowDeriv, with a 1 x 1 state (every
// level differentiates per window). Ours32f tracks the same levels as floats
// at 640x480 (arg 0: whole-level derivatives, 1: per window); it has no peer.
//
// Inpainting: a three-channel frame with a grid of strokes masked, radius
// 3, the distance-weighted method. Ours counts the fast-marching distance,
// the state set-up and the filling, as OpenCV's call does all three.
#include "zylvision.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif
#ifdef ZYL_HAVE_OPENCV_VIDEO
#include <opencv2/video/tracking.hpp>
#endif
#ifdef ZYL_HAVE_OPENCV_PHOTO
#include <opencv2/photo.hpp>
#endif

namespace {

// Times point tracking and inpainting on synthetic frames that are built once and shared as
// constant data. Frames holds two pyramids, in 8-bit and float form, with the points to track;
// Damaged holds a three-channel image and its mask. A tracking benchmark sizes its buffer and
// initialises a state once, then repeats the tracking call from the same start positions. The
// inpainting loop runs distance, state set-up and filling in that order, because each step uses
// the result of the one before. The OpenCV counterparts wrap the same pixels.
constexpr int kLevels = 3, kWin = 21, kPoints = 500;

double texture(double x, double y)
{
    return 0.5 + 0.15 * std::sin(0.21 * x + 0.05 * y) + 0.1 * std::cos(0.17 * y - 0.07 * x) +
           0.2 * std::sin(0.43 * x + 0.3) * std::sin(0.37 * y + 1.1);
}

// The pyramid states hold raw pointers into this object's own vectors, so the states of a copy
// would still point into the original. Pass it by reference, as frames() does.
struct Frames {
    int W, H;
    std::vector<std::vector<uint8_t>> a, b;  // levels
    std::vector<RoiSize> sizes;
    std::vector<double> rates;
    std::vector<int32_t> steps;
    std::vector<uint8_t*> ia, ib;
    PyramidState pa{}, pb{};
    // The same levels as floats (ours only: the peer tracks 8-bit images).
    std::vector<std::vector<float>> fa, fb;
    std::vector<int32_t> fsteps;
    std::vector<uint8_t*> ifa, ifb;
    PyramidState pfa{}, pfb{};
    std::vector<ImagePoint32f> points;

    Frames(int w, int h) : W(w), H(h)
    {
        std::vector<uint8_t> A(size_t(W) * H), B(A.size());
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                A[size_t(y) * W + x] = uint8_t(std::lround(250.0 * texture(x, y)));
                // Sampling at x - 2.6, y + 1.3 moves the content 2.6 pixels right and 1.3 up: what
                // A shows at (10, 10) lies at (12.6, 8.7) in B. The true motion is thus known and
                // not a whole number of pixels.
                B[size_t(y) * W + x] = uint8_t(std::lround(250.0 * texture(x - 2.6, y + 1.3)));
            }
        RoiSize s{W, H};
        for (int L = 0; L < kLevels; ++L) {
            // Copied rather than moved, since A and B are still needed to compute the next level.
            a.push_back(A);
            b.push_back(B);
            sizes.push_back(s);
            // Scale of the level against level 0: 1, 0.5, 0.25.
            rates.push_back(std::ldexp(1.0, -L));
            steps.push_back(s.width);
            // Sizes halve rounding down, which keeps the 2x2 reads below inside the level;
            // 1920x1080 gives 960x540 and then 480x270.
            const RoiSize n{s.width / 2, s.height / 2};
            std::vector<uint8_t> nA(size_t(n.width) * n.height), nB(nA.size());
            for (int y = 0; y < n.height; ++y)
                for (int x = 0; x < n.width; ++x) {
                    auto m = [&](const std::vector<uint8_t>& v) {
                        const size_t i = size_t(2 * y) * s.width + 2 * x;
                        // Adding 2 before dividing rounds the mean to nearest, with halves going
                        // up: 10, 10, 11, 11 sum to 42 and give 11 instead of 10.
                        return uint8_t((v[i] + v[i + 1] + v[i + s.width] + v[i + s.width + 1] + 2) / 4);
                    };
                    nA[size_t(y) * n.width + x] = m(A);
                    nB[size_t(y) * n.width + x] = m(B);
                }
            A = std::move(nA);
            B = std::move(nB);
            s = n;
        }
        for (int L = 0; L < kLevels; ++L) {
            ia.push_back(a[size_t(L)].data());
            ib.push_back(b[size_t(L)].data());
        }
        // Set only after the loops, because push_back may move a vector's storage and leave an
        // earlier data() pointer dangling. Both states share one set of sizes, rates and steps,
        // and kLevels - 1 = 2 is the index of the smallest level.
        pa = {ia.data(), sizes.data(), rates.data(), steps.data(), nullptr, kLevels - 1};
        pb = {ib.data(), sizes.data(), rates.data(), steps.data(), nullptr, kLevels - 1};
        for (int L = 0; L < kLevels; ++L) {
            fa.emplace_back(a[size_t(L)].begin(), a[size_t(L)].end());
            fb.emplace_back(b[size_t(L)].begin(), b[size_t(L)].end());
            // Steps count bytes, so a float row of 640 pixels takes 2560.
            fsteps.push_back(4 * steps[size_t(L)]);
        }
        for (int L = 0; L < kLevels; ++L) {
            // The pointer arrays hold uint8_t* for both depths, hence the casts; the byte steps
            // above go with them.
            ifa.push_back(reinterpret_cast<uint8_t*>(fa[size_t(L)].data()));
            ifb.push_back(reinterpret_cast<uint8_t*>(fb[size_t(L)].data()));
        }
        pfa = {ifa.data(), sizes.data(), rates.data(), fsteps.data(), nullptr, kLevels - 1};
        pfb = {ifb.data(), sizes.data(), rates.data(), fsteps.data(), nullptr, kLevels - 1};
        std::mt19937 g(7);
        // At level 0 the 21-pixel window reaches 10 pixels from its centre, so a margin of 24
        // keeps it inside the frame. At level 2 the margin shrinks to 6 pixels, and windows there
        // may cross the edge.
        std::uniform_real_distribution<float> px(24.0f, float(W - 24)), py(24.0f, float(H - 24));
        for (int i = 0; i < kPoints; ++i)
            points.push_back({px(g), py(g)});
    }
};

const Frames& frames(int w)
{
    // The first call builds both sizes, whichever is asked for; a width other than 640 returns the
    // large one.
    static const Frames small(640, 480), large(1920, 1080);
    return w == 640 ? small : large;
}

void trackOurs(benchmark::State& st, bool windowDeriv)
{
    const Frames& f = frames(int(st.range(0)));
    // The same roi goes to the size query and to Init, because the buffer is sized for it.
    const RoiSize roi = windowDeriv ? RoiSize{1, 1} : RoiSize{f.W + 1, f.H + 1};
    int32_t size = 0;
    zyliOpticalFlowPyrLKGetSize(kWin, roi, DataType8u, 0, &size);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    // Init receives buf along with this pointer, so keep buf alive and unresized while state is in
    // use.
    OptFlowPyrLKState* state = nullptr;
    zyliOpticalFlowPyrLKInit_8u_C1R(&state, roi, kWin, 0, buf.data());
    std::vector<ImagePoint32f> next(f.points.size());
    std::vector<int8_t> status(f.points.size());
    std::vector<float> err(f.points.size());
    for (auto _ : st) {
        // Puts every iteration at the same start; otherwise later ones would be handed the
        // positions already found.
        next = f.points;
        const StatusCode s = zyliOpticalFlowPyrLK_8u_C1R(&f.pa, &f.pb, f.points.data(), next.data(), status.data(),
                                                         err.data(), kPoints, kWin, kLevels - 1, 30, 0.01f, state);
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(next.data());
    }
}

void OursOpticalFlowPyrLK(benchmark::State& st)
{
    trackOurs(st, false);
}
void OursOpticalFlowPyrLKWindowDeriv(benchmark::State& st)
{
    trackOurs(st, true);
}
BENCHMARK(OursOpticalFlowPyrLK)->Arg(640)->Arg(1920)->Unit(benchmark::kMicrosecond);
BENCHMARK(OursOpticalFlowPyrLKWindowDeriv)->Arg(640)->Arg(1920)->Unit(benchmark::kMicrosecond);

void OursOpticalFlowPyrLK32f(benchmark::State& st)
{
    const Frames& f = frames(640);
    const RoiSize roi = st.range(0) ? RoiSize{1, 1} : RoiSize{f.W + 1, f.H + 1};
    int32_t size = 0;
    zyliOpticalFlowPyrLKGetSize(kWin, roi, DataType32f, 0, &size);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    OptFlowPyrLKState* state = nullptr;
    zyliOpticalFlowPyrLKInit_32f_C1R(&state, roi, kWin, 0, buf.data());
    std::vector<ImagePoint32f> next(f.points.size());
    std::vector<int8_t> status(f.points.size());
    std::vector<float> err(f.points.size());
    for (auto _ : st) {
        next = f.points;
        const StatusCode s = zyliOpticalFlowPyrLK_32f_C1R(&f.pfa, &f.pfb, f.points.data(), next.data(), status.data(),
                                                          err.data(), kPoints, kWin, kLevels - 1, 30, 0.01f, state);
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(next.data());
    }
}
BENCHMARK(OursOpticalFlowPyrLK32f)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

struct Damaged {
    int W, H;
    std::vector<uint8_t> img, mask;
    explicit Damaged(int w, int h) : W(w), H(h), img(size_t(w) * h * 3), mask(size_t(w) * h, 0)
    {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // Each channel samples the texture 7 pixels further along x, so the three differ:
                // channel 2 at x = 0 equals channel 0 at x = 14.
                for (int k = 0; k < 3; ++k)
                    img[(size_t(y) * W + x) * 3 + size_t(k)] = uint8_t(std::lround(250.0 * texture(x + 7 * k, y)));
                // Horizontal strokes cover rows 20 to 24 of every 60, vertical ones columns 30 to
                // 33 of every 80. Both frame sizes are whole multiples of these periods, so the
                // same share, about 12.9 percent of the pixels, is masked in each.
                if ((y % 60 >= 20 && y % 60 < 25) || (x % 80 >= 30 && x % 80 < 34))
                    mask[size_t(y) * W + x] = 255;
            }
    }
};

const Damaged& damaged(int w)
{
    static const Damaged small(640, 480), large(1920, 1080);
    return w == 640 ? small : large;
}

void OursInpaint(benchmark::State& st)
{
    const Damaged& d = damaged(int(st.range(0)));
    const RoiSize roi{d.W, d.H};
    int32_t fm = 0, ss = 0, bs = 0;
    zyliFastMarchingGetBufferSize_8u32f_C1R(roi, &fm);
    // The query takes the mask as well as the radius and channel count, so ask again if one of
    // them changes.
    zyliInpaintGetSize(d.mask.data(), d.W, roi, 3.0f, 0, 3, &ss, &bs);
    std::vector<uint8_t> fbuf(static_cast<size_t>(fm)), state(static_cast<size_t>(ss)), buf(static_cast<size_t>(bs));
    std::vector<float> dist(size_t(d.W) * d.H);
    std::vector<uint8_t> out(d.img.size());
    for (auto _ : st) {
        // dist, state and the scratch buffers are reused across iterations, so the loop itself
        // allocates no vectors.
        zyliFastMarching_8u32f_C1R(d.mask.data(), d.W, dist.data(), 4 * d.W, roi, 0.0f, fbuf.data());
        InpaintState* s = nullptr;
        zyliInpaintInit_8u_C3R(&s, dist.data(), 4 * d.W, d.mask.data(), d.W, roi, 3.0f, 0, state.data(), buf.data());
        zyliInpaint_8u_C3R(d.img.data(), 3 * d.W, out.data(), 3 * d.W, roi, s, buf.data());
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(OursInpaint)->Arg(640)->Arg(1920)->Unit(benchmark::kMillisecond);

#ifdef ZYL_HAVE_OPENCV
struct SingleThread {
    // Runs during static initialisation, before the benchmarks start, so the peers below need no
    // setNumThreads call of their own.
    SingleThread() { cv::setNumThreads(1); }
} singleThread;
#endif

#ifdef ZYL_HAVE_OPENCV_VIDEO
void PeerOpticalFlowPyrLK(benchmark::State& st)
{
    const Frames& f = frames(int(st.range(0)));
    const cv::Mat a(f.H, f.W, CV_8U, const_cast<uint8_t*>(f.a[0].data()));
    const cv::Mat b(f.H, f.W, CV_8U, const_cast<uint8_t*>(f.b[0].data()));
    std::vector<cv::Mat> pa, pb;
    // Only level 0 is shared with the pyramid in Frames: OpenCV makes the coarser levels with its
    // own smoothing filter, so they differ from the 2x2 means. The highest level index, 2, gives
    // three levels.
    cv::buildOpticalFlowPyramid(a, pa, cv::Size(kWin, kWin), kLevels - 1, false);
    cv::buildOpticalFlowPyramid(b, pb, cv::Size(kWin, kWin), kLevels - 1, false);
    std::vector<cv::Point2f> prev, next;
    for (const auto& p : f.points)
        prev.push_back({p.x, p.y});
    std::vector<uint8_t> status;
    std::vector<float> err;
    // COUNT and EPS together stop the search at whichever limit is met first.
    const cv::TermCriteria crit(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 30, 0.01);
    for (auto _ : st) {
        // With default flags the search starts from prev, so next needs no reset here, unlike in
        // trackOurs.
        cv::calcOpticalFlowPyrLK(pa, pb, prev, next, status, err, cv::Size(kWin, kWin), kLevels - 1, crit);
        benchmark::DoNotOptimize(next.data());
    }
}
BENCHMARK(PeerOpticalFlowPyrLK)->Arg(640)->Arg(1920)->Unit(benchmark::kMicrosecond);
#endif

#ifdef ZYL_HAVE_OPENCV_PHOTO
void PeerInpaint(benchmark::State& st)
{
    const Damaged& d = damaged(int(st.range(0)));
    const cv::Mat img(d.H, d.W, CV_8UC3, const_cast<uint8_t*>(d.img.data()));
    const cv::Mat mask(d.H, d.W, CV_8U, const_cast<uint8_t*>(d.mask.data()));
    cv::Mat out;
    for (auto _ : st) {
        // The first call allocates out and later ones reuse it, since its size and type stay the
        // same.
        cv::inpaint(img, mask, out, 3.0, cv::INPAINT_TELEA);
        benchmark::DoNotOptimize(out.data);
    }
}
BENCHMARK(PeerInpaint)->Arg(640)->Arg(1920)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
