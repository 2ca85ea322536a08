// Pyramidal Lucas-Kanade tracking of every type: two pyramids built by the
// descriptor functions (any base, rate and level count) with every layer a
// guarded image of its own; a state for any window and any state region
// (smaller than the coarsest layer, between layers, larger than the base),
// in a block of exactly the reported size at any misalignment; points on
// the image, on its edges, far outside it, huge, NaN or infinite, guesses
// anywhere; any level count up to the pyramids' own, iteration limits and
// thresholds (negative and NaN ones too), and a window other than Init's.
// Checks: layers, descriptors and the previous points unchanged, the point
// arrays written only within their counts, statuses between 0 and
// maxLev + 1, and nothing written by a refused call.
// fuzz-links: vision/optflow vision/pyramid vision/subpix image/fixed image/arith image/convert signal/memory signal/scalar
#include "zylvision.h"

#include "frame/vision_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

namespace {

using zylfuzz::Array;
using zylfuzz::Guarded;
using zylfuzz::Image;
using zylfuzz::Margins;
using zylfuzz::Reader;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A pyramid: the descriptor in a block of its own, every layer a guarded
// image of the size the descriptor lists.
template <class T>
struct Pyramid {
    std::unique_ptr<Guarded> block, buf;
    PyramidState* state = nullptr;
    std::vector<std::unique_ptr<Image>> layers;
    std::vector<uint8_t> held;  // the descriptor block after the layers went in

    bool build(Reader& in, RoiSize base, float rate, int32_t level, bool smooth)
    {
        int32_t pyrSize = 0, bufSize = 0;
        if (zyliPyramidGetSize(&pyrSize, &bufSize, level, base, rate) != StatusOk)
            return false;
        block = std::make_unique<Guarded>(size_t(pyrSize), in.take(1) % 8);
        buf = std::make_unique<Guarded>(size_t(bufSize));
        if (zyliPyramidInit(&state, level, base, rate, block->data(), buf->data()) != StatusOk)
            return false;
        PyramidState p;
        std::memcpy(&p, block->data(), sizeof p);
        const uint32_t seed = in.take(1);
        for (int32_t i = 0; i <= p.topLevel; ++i) {
            RoiSize s;
            std::memcpy(&s, reinterpret_cast<uint8_t*>(p.layerSizes) + 8 * i, sizeof s);
            int64_t x = 0;
            auto gen = [&]() -> T {
                // A smooth pattern moving with the seed, or input bytes.
                const int64_t k = x++;
                const uint32_t b = smooth ? uint32_t((k % s.width) * 9 + (k / s.width) * 5 + seed) % 200u
                                          : in.take(1);
                if constexpr (std::is_floating_point_v<T>)
                    return float(b);
                else if constexpr (sizeof(T) == 2)
                    return T(b * 300u);
                else
                    return T(b);
            };
            layers.push_back(zylfuzz::imageOf<T>(s.width, s.height, 1, Margins{}, int64_t(in.take(1) % 3) * sizeof(T),
                                                 gen));
            uint8_t* img = layers.back()->origin();
            const int32_t step = int32_t(layers.back()->step());
            std::memcpy(reinterpret_cast<uint8_t*>(p.layerImages) + sizeof(void*) * size_t(i), &img, sizeof img);
            std::memcpy(reinterpret_cast<uint8_t*>(p.layerSteps) + 4 * size_t(i), &step, 4);
        }
        held = zylfuzz::snapshot(*block);
        return true;
    }
    int32_t top() const
    {
        PyramidState p;
        std::memcpy(&p, block->data(), sizeof p);
        return p.topLevel;
    }
    void check()
    {
        zylfuzz::same(*block, held);
        block->checkGuards();
        for (auto& l : layers)
            l->check(false);
    }
};

float coordinate(Reader& in, int32_t extent)
{
    const uint32_t b = in.take(2);
    if (b >> 12 == 0xF) {
        const float k[] = {kNaN, kInf, -kInf, 1e30f, -1e30f, 3e9f, -3e9f, -0.0f,
                           float(extent), float(extent) - 0.5f, -1.0f, 1e-30f, 65535.0f, -65536.0f, 0.5f, 2e7f};
        return k[b & 15];
    }
    // Over the image and a band of ten pixels around it.
    return float(double(b & 0xFFF) / 4096.0 * (extent + 20) - 10.0);
}

template <class T>
int run(Reader& in)
{
    const uint32_t shape = in.take(1);
    const RoiSize base{int32_t(1 + in.take(1) % 48), int32_t(1 + in.take(1) % 32)};
    const float rates[] = {2.0f, 1.5f, 3.0f, 1.25f, 10.0f, 2.5f, 1.1f, 4.0f};
    const float rate = rates[in.take(1) % 8];
    const int32_t level = int32_t(1 + in.take(1) % 4);
    Pyramid<T> p1, p2;
    const bool smooth = shape & 1;
    if (!p1.build(in, base, rate, level, smooth) || !p2.build(in, base, rate, level, smooth))
        abort();

    // The state: any window; a region below, between or above the layers.
    int32_t win = int32_t(1 + in.take(1) % 15);
    RoiSize sroi;
    switch (in.take(1) % 4) {
    case 0: sroi = {1, 1}; break;
    case 1: sroi = base; break;
    case 2: sroi = {base.width + 1 + int32_t(in.take(1) % 8), base.height + 1 + int32_t(in.take(1) % 8)}; break;
    default: sroi = {int32_t(1 + in.take(1) % 64), int32_t(1 + in.take(1) % 40)}; break;
    }
    const DataTypeCode dt = std::is_same_v<T, uint8_t> ? DataType8u : std::is_same_v<T, uint16_t> ? DataType16u
                                                                                                   : DataType32f;
    int32_t size = -1;
    if (zyliOpticalFlowPyrLKGetSize(win, sroi, dt, int32_t(in.take(1)), &size) != StatusOk || size < 1)
        abort();
    if (zyliOpticalFlowPyrLKGetSize(win, sroi, DataTypeCode(dt + 1), 0, &size) != StatusBadDataType)
        abort();
    Guarded state(size_t(size), in.take(1) % 16);
    OptFlowPyrLKState* st = nullptr;
    StatusCode is;
    if constexpr (std::is_same_v<T, uint8_t>)
        is = zyliOpticalFlowPyrLKInit_8u_C1R(&st, sroi, win, 0, state.data());
    else if constexpr (std::is_same_v<T, uint16_t>)
        is = zyliOpticalFlowPyrLKInit_16u_C1R(&st, sroi, win, 0, state.data());
    else
        is = zyliOpticalFlowPyrLKInit_32f_C1R(&st, sroi, win, 0, state.data());
    if (is != StatusOk || reinterpret_cast<uint8_t*>(st) != state.data())
        abort();

    // The points.
    const int32_t n = int32_t(1 + in.take(1) % 16);
    std::vector<ImagePoint32f> prev(static_cast<size_t>(n)), next(static_cast<size_t>(n));
    const uint32_t guess = in.take(1);
    for (int32_t i = 0; i < n; ++i) {
        prev[size_t(i)] = {coordinate(in, base.width), coordinate(in, base.height)};
        if (guess & 1)
            next[size_t(i)] = {coordinate(in, base.width), coordinate(in, base.height)};
        else
            next[size_t(i)] = {prev[size_t(i)].x + float(int8_t(in.take(1))) / 16.0f,
                               prev[size_t(i)].y + float(int8_t(in.take(1))) / 16.0f};
    }
    Array<ImagePoint32f> aPrev(prev), aNext(next);
    Array<int8_t> status(std::vector<int8_t>(static_cast<size_t>(n), int8_t(0x5A)));
    Array<float> error(static_cast<size_t>(n));

    const uint32_t o = in.take(1);
    int32_t maxLev = int32_t(in.take(1) % uint32_t(p1.top() + 1));
    int32_t maxIter = int32_t(1 + in.take(1) % 10);
    float threshold = float(in.take(1) % 8) * 0.01f;
    int32_t callWin = win, num = n;
    StatusCode want = StatusOk;
    switch (o % 16) {
    case 0: maxIter = 0; want = StatusBadArgument; break;
    case 1: maxLev = -1; want = StatusBadArgument; break;
    case 2: threshold = -0.5f; want = StatusBadArgument; break;
    case 3: threshold = kNaN; break;
    case 4: callWin = win + 1; want = StatusBadSize; break;
    case 5: num = 0; want = StatusBadSize; break;
    case 6: threshold = kInf; break;
    case 7:
        // Any limit: a step that long counts as converged at once.
        maxIter = INT32_MAX / 2 + int32_t(in.take(1) % 1000);
        threshold = kInf;
        break;
    default: break;
    }
    StatusCode got;
    const auto* pr = reinterpret_cast<const PyramidState*>(p1.block->data());
    const auto* pn = reinterpret_cast<const PyramidState*>(p2.block->data());
    if constexpr (std::is_same_v<T, uint8_t>)
        got = zyliOpticalFlowPyrLK_8u_C1R(pr, pn, aPrev.data(), aNext.data(), status.data(), error.data(), num,
                                          callWin, maxLev, maxIter, threshold, st);
    else if constexpr (std::is_same_v<T, uint16_t>)
        got = zyliOpticalFlowPyrLK_16u_C1R(pr, pn, aPrev.data(), aNext.data(), status.data(), error.data(), num,
                                           callWin, maxLev, maxIter, threshold, st);
    else
        got = zyliOpticalFlowPyrLK_32f_C1R(pr, pn, aPrev.data(), aNext.data(), status.data(), error.data(), num,
                                           callWin, maxLev, maxIter, threshold, st);
    p1.check();
    p2.check();
    aPrev.check();
    state.checkGuards();
    if (want != StatusOk) {
        if (got != want)
            abort();
        aNext.check(false);
        status.check(false);
        error.check(false);
        return 0;
    }
    if (got != StatusOk)
        abort();
    aNext.checkFrom(size_t(num));
    status.checkFrom(size_t(num));
    error.checkFrom(size_t(num));
    for (int32_t i = 0; i < num; ++i) {
        const int8_t s = status.get(size_t(i));
        if (s < 0 || s > maxLev + 1)
            abort();
    }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    switch (in.take(1) % 3) {
    case 0: return run<uint8_t>(in);
    case 1: return run<uint16_t>(in);
    default: return run<float>(in);
    }
}
