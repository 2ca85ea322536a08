// The background model and the motion-history update against OpenCV
// (single-threaded) when its video module and its contrib optflow module
// are installed.
//
// Background model: one frame at 1920x1080 8u C3 of a moving square on a
// noisy background (the scene of the model's tests), shadows off, the
// peer's settings mapped from our parameter record. BackgroundDetection
// runs the tests' whole sequence once per size and reports, as counters,
// the share of the square's pixels found (found) and of the still
// background flagged (falsePos), frames 20 on, away from the square's trail.
//
// Motion history: one update of a 1920x1080 history from an 8u silhouette;
// bytes per second of silhouette and history.
#include "zylvision.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#ifdef ZYL_HAVE_OPENCV_VIDEO
#include <opencv2/video/background_segm.hpp>
#endif
#ifdef ZYL_HAVE_OPENCV_OPTFLOW
#include <opencv2/optflow/motempl.hpp>
#endif
#endif

namespace {

constexpr int W = 1920, H = 1080;
constexpr int K = 4;

// The tests' parameters, shadow detection off.
FGMMParams modelParams()
{
    FGMMParams p{};
    p.learnWindow = 500;
    p.gaussCount = K;
    p.initialVariance = 225.0f;
    p.minVariance = 16.0f;
    p.maxVariance = 5 * 225.0f;
    p.backgroundFactor = 16.0f;
    p.backgroundWeight = 0.9f;
    p.matchFactor = 9.0f;
    p.weightPrior = 0.05f;
    p.shadowLabel = 127;
    p.shadowEnabled = 0;
    p.shadowMinRatio = 0.5f;
    return p;
}

// A still, noisy background; from frame 30 on a bright square enters from
// the left and moves one pixel a frame, with a darker rim on its right.
struct Square {
    bool on;
    int x0, y0, side;
};

Square squareAt(RoiSize r, int t)
{
    return {t >= 30, t - 30, r.height / 3, std::max(2, r.width / 8)};
}

std::vector<uint8_t> sceneFrame(RoiSize r, int t, std::mt19937_64& g)
{
    std::normal_distribution<double> noise(0.0, 3.0);
    std::vector<uint8_t> img(size_t(3) * r.width * r.height);
    const Square q = squareAt(r, t);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x)
            for (int c = 0; c < 3; ++c) {
                double v = 60 + 40 * c + ((x / 7 + y / 5) % 3) * 20;
                const bool rows = y >= q.y0 && y < q.y0 + q.side;
                if (q.on && rows && x >= q.x0 && x < q.x0 + q.side)
                    v = 230 - 30 * c;
                else if (q.on && rows && x >= q.x0 + q.side && x < q.x0 + q.side + 2)
                    v *= 0.7;
                v += noise(g);
                img[(size_t(y) * r.width + x) * 3 + c] = uint8_t(std::clamp(std::lround(v), 0L, 255L));
            }
    return img;
}

// Our model in a buffer of the size it asks for.
struct Model {
    std::vector<uint8_t> buf;
    FGMMState* state;
    RoiSize roi;
    std::vector<uint8_t> mask;

    explicit Model(RoiSize r) : roi(r), mask(size_t(r.width) * r.height)
    {
        const FGMMParams p = modelParams();
        int32_t size = 0;
        zyliFGMMGetBufferSize_8u_C3R(r, K, &size);
        buf.resize(size_t(size));
        state = reinterpret_cast<FGMMState*>(buf.data());
        zyliFGMMInit_8u_C3R(r, K, &p, state);
    }
    const uint8_t* apply(const std::vector<uint8_t>& img)
    {
        zyliFGMMForeground_8u_C3R(img.data(), 3 * roi.width, mask.data(), roi.width, roi, state, nullptr, -1.0);
        return mask.data();
    }
};

// Frames 30 to 37 of the scene at full size (the square in view), made once.
const std::vector<std::vector<uint8_t>>& hdFrames()
{
    static const auto f = [] {
        std::vector<std::vector<uint8_t>> v;
        std::mt19937_64 g(11);
        for (int t = 30; t < 38; ++t)
            v.push_back(sceneFrame({W, H}, t, g));
        return v;
    }();
    return f;
}

// Shares of the square found and of the still background flagged over the
// tests' sequence of 80 frames at the given size.
template <class Apply>
void detection(benchmark::State& st, Apply apply)
{
    const RoiSize roi{int(st.range(0)), int(st.range(1))};
    double found = 0, falsePos = 0;
    for (auto _ : st) {
        std::mt19937_64 g(11);
        size_t hits = 0, square = 0, fp = 0, still = 0;
        auto model = apply(roi);
        for (int t = 0; t < 80; ++t) {
            const auto img = sceneFrame(roi, t, g);
            const uint8_t* m = model(img);
            if (t < 20)
                continue;
            const Square q = squareAt(roi, t);
            for (int y = 0; y < roi.height; ++y)
                for (int x = 0; x < roi.width; ++x) {
                    const bool rows = y >= q.y0 && y < q.y0 + q.side;
                    const bool in = q.on && rows && x >= q.x0 && x < q.x0 + q.side;
                    const bool near = q.on && rows && x >= q.x0 - 8 && x < q.x0 + q.side + 4;
                    const uint8_t v = m[size_t(y) * roi.width + x];
                    if (in)
                        ++square, hits += v == 255;
                    else if (!near)
                        ++still, fp += v != 0;
                }
        }
        found = double(hits) / double(square);
        falsePos = double(fp) / double(still);
    }
    st.counters["found"] = found;
    st.counters["falsePos"] = falsePos;
}

void OursBackgroundDetection(benchmark::State& st)
{
    detection(st, [](RoiSize roi) {
        return [m = std::make_shared<Model>(roi)](const std::vector<uint8_t>& img) { return m->apply(img); };
    });
}
BENCHMARK(OursBackgroundDetection)->Args({61, 30})->Args({320, 180})->Iterations(1)->Unit(benchmark::kMillisecond);

void OursBackgroundModel(benchmark::State& st)
{
    const auto& f = hdFrames();
    Model m({W, H});
    for (const auto& im : f)  // past the first frames' creation work
        m.apply(im);
    size_t i = 0;
    for (auto _ : st) {
        m.apply(f[i++ % f.size()]);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(OursBackgroundModel)->Unit(benchmark::kMillisecond);

// A history with some recent motion and a sparse silhouette; the timestamp
// advances with every call, so stamping, clearing and keeping all occur.
struct MotionData {
    std::vector<uint8_t> sil;
    std::vector<float> mhi;
    MotionData() : sil(size_t(W) * H), mhi(size_t(W) * H)
    {
        std::mt19937 g(5);
        for (auto& s : sil)
            s = g() % 8 == 0 ? 255 : 0;
        for (auto& v : mhi)
            v = float(g() % 16);
    }
    static int64_t bytes() { return int64_t(W) * H * 5; }
};

void OursMotionHistory(benchmark::State& st)
{
    MotionData d;
    float ts = 16.0f;
    for (auto _ : st) {
        zyliUpdateMotionHistory_8u32f_C1IR(d.sil.data(), W, d.mhi.data(), 4 * W, {W, H}, ts, 5.0f);
        ts += 1.0f;
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * MotionData::bytes());
}
BENCHMARK(OursMotionHistory);

#ifdef ZYL_HAVE_OPENCV
struct SingleThread {
    SingleThread() { cv::setNumThreads(1); }
} singleThread;

#ifdef ZYL_HAVE_OPENCV_VIDEO
// The peer's settings from our record: history = learnWindow, mixtures =
// K, Mahalanobis thresholds = backgroundFactor (background) and
// matchFactor (match), variance bounds and initial variance, background
// ratio = backgroundWeight, complexity reduction = weightPrior.
cv::Ptr<cv::BackgroundSubtractorMOG2> makePeer()
{
    const FGMMParams p = modelParams();
    auto mog = cv::createBackgroundSubtractorMOG2(p.learnWindow, p.backgroundFactor, false);
    mog->setNMixtures(K);
    mog->setVarThresholdGen(p.matchFactor);
    mog->setVarInit(p.initialVariance);
    mog->setVarMin(p.minVariance);
    mog->setVarMax(p.maxVariance);
    mog->setBackgroundRatio(p.backgroundWeight);
    mog->setComplexityReductionThreshold(p.weightPrior);
    return mog;
}

struct Peer {
    cv::Ptr<cv::BackgroundSubtractorMOG2> mog = makePeer();
    RoiSize roi;
    cv::Mat mask;
    explicit Peer(RoiSize r) : roi(r) {}
    const uint8_t* apply(const std::vector<uint8_t>& img)
    {
        const cv::Mat im(roi.height, roi.width, CV_8UC3, const_cast<uint8_t*>(img.data()));
        mog->apply(im, mask, -1.0);
        return mask.ptr<uint8_t>();
    }
};

void PeerBackgroundDetection(benchmark::State& st)
{
    detection(st, [](RoiSize roi) {
        return [m = std::make_shared<Peer>(roi)](const std::vector<uint8_t>& img) { return m->apply(img); };
    });
}
BENCHMARK(PeerBackgroundDetection)->Args({61, 30})->Args({320, 180})->Iterations(1)->Unit(benchmark::kMillisecond);

void PeerBackgroundModel(benchmark::State& st)
{
    const auto& f = hdFrames();
    Peer m({W, H});
    for (const auto& im : f)
        m.apply(im);
    size_t i = 0;
    for (auto _ : st) {
        m.apply(f[i++ % f.size()]);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(PeerBackgroundModel)->Unit(benchmark::kMillisecond);
#endif

#ifdef ZYL_HAVE_OPENCV_OPTFLOW
void PeerMotionHistory(benchmark::State& st)
{
    MotionData d;
    cv::Mat cs(H, W, CV_8UC1, d.sil.data()), ch(H, W, CV_32FC1, d.mhi.data());
    float ts = 16.0f;
    for (auto _ : st) {
        cv::motempl::updateMotionHistory(cs, ch, ts, 5.0);
        ts += 1.0f;
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * MotionData::bytes());
}
BENCHMARK(PeerMotionHistory);
#endif
#endif

}  // namespace
