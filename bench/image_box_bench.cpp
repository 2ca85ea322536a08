// Box filters against OpenCV's blur (single-threaded, when installed) on the
// same 1920x1080 images: masks 3x3 to 31x31, 8u, 16s and 32f, one and three
// channels, the border replicated. Pixels per second of destination; each
// case runs ours ("zyl/...") and the peer ("cv/...") on the same data, so
// the ratio comes from one run.
#include "zylimage.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
// All sides are odd, so each window has a centre pixel and both libraries can place it the same
// way.
const int kMasks[] = {3, 5, 7, 9, 15, 21, 31};

// Source a and destination d as raw bytes, with c channels of e bytes each. The fixed seed gives
// ours() and peer() identical input for the same c and e.
struct Images {
    int channels, elemBytes, step;
    std::vector<uint8_t> a, d;
    Images(int c, int e) : channels(c), elemBytes(e), step((kWidth * c * e + 63) / 64 * 64)
    {
        const size_t n = size_t(step) * kHeight + 64;
        a.resize(n);
        d.resize(n);
        std::mt19937 g(11);
        // Random bytes read as floats would include NaNs, infinities and denormals, which could
        // distort the timing, so floats are drawn from a bounded range. The integer types accept
        // any byte pattern.
        if (e == 4) {
            std::uniform_real_distribution<float> u(-1000.0f, 1000.0f);
            for (size_t i = 0; i + 4 <= n; i += 4) {
                const float x = u(g);
                std::memcpy(&a[i], &x, 4);
            }
        } else {
            for (auto& x : a)
                x = uint8_t(g());
        }
    }
};

// Both channel counts share this signature, which lets ours() choose between two plain pointers at
// run time.
template <class T>
using BoxFn = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, RoiSize, int32_t, const T*, uint8_t*);

template <class T>
void ours(const std::string& name, BoxFn<T> c1, BoxFn<T> c3, DataTypeCode type)
{
    for (int c : {1, 3})
        for (int m : kMasks) {
            const std::string full = "zyl/Box_" + name + "/" + std::to_string(m) + "x" + std::to_string(m) + "/C" + std::to_string(c);
            // Captures by value, because the loop variables are gone when the case runs. The
            // images are built inside the body, so registering a case allocates none of them.
            benchmark::RegisterBenchmark(full.c_str(), [=](benchmark::State& st) {
                Images im(c, int(sizeof(T)));
                int32_t size = 0;
                // The work buffer depends on the region, mask, type and channel count. It is sized
                // and allocated once, outside the timed loop, and reused by each iteration.
                zyliFilterBoxBorderGetBufferSize({kWidth, kHeight}, {m, m}, type, c, &size);
                std::vector<uint8_t> buf(static_cast<size_t>(size));
                const BoxFn<T> fn = c == 1 ? c1 : c3;
                for (auto _ : st) {
                    // The null pointer goes with BorderReplicate, which takes the border from the
                    // edge pixels and needs no constant.
                    fn(reinterpret_cast<const T*>(im.a.data()), im.step, reinterpret_cast<T*>(im.d.data()), im.step,
                       {kWidth, kHeight}, {m, m}, BorderReplicate, nullptr, buf.data());
                    benchmark::ClobberMemory();
                }
                st.SetItemsProcessed(st.iterations() * int64_t(kWidth) * kHeight);
            });
        }
}

#ifdef ZYL_HAVE_OPENCV
// elemBytes must be the size of one element of depth, such as 2 for CV_16S, since it sets the
// buffer size and the row step handed to cv::Mat.
void peer(const std::string& name, int depth, int elemBytes)
{
    for (int c : {1, 3})
        for (int m : kMasks) {
            const std::string full = "cv/Box_" + name + "/" + std::to_string(m) + "x" + std::to_string(m) + "/C" + std::to_string(c);
            benchmark::RegisterBenchmark(full.c_str(), [=](benchmark::State& st) {
                Images im(c, elemBytes);
                cv::Mat a(kHeight, kWidth, CV_MAKETYPE(depth, c), im.a.data(), size_t(im.step));
                cv::Mat d(kHeight, kWidth, CV_MAKETYPE(depth, c), im.d.data(), size_t(im.step));
                for (auto _ : st) {
                    // The anchor (-1, -1) is OpenCV's way to ask for the mask centre.
                    cv::blur(a, d, cv::Size(m, m), cv::Point(-1, -1), cv::BORDER_REPLICATE);
                    benchmark::ClobberMemory();
                }
                st.SetItemsProcessed(st.iterations() * int64_t(kWidth) * kHeight);
            });
        }
}
#endif

// Runs during static initialisation, so the cases exist before main: 3 types, 2 channel counts and
// 7 masks make 42 for each library.
const bool registered = [] {
    ours<uint8_t>("8u", zyliFilterBoxBorder_8u_C1R, zyliFilterBoxBorder_8u_C3R, DataType8u);
    ours<int16_t>("16s", zyliFilterBoxBorder_16s_C1R, zyliFilterBoxBorder_16s_C3R, DataType16s);
    ours<float>("32f", zyliFilterBoxBorder_32f_C1R, zyliFilterBoxBorder_32f_C3R, DataType32f);
#ifdef ZYL_HAVE_OPENCV
    cv::setNumThreads(1);
    peer("8u", CV_8U, 1);
    peer("16s", CV_16S, 2);
    peer("32f", CV_32F, 4);
#endif
    return true;
}();

} // namespace
