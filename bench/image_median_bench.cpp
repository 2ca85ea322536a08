// Median, minimum and maximum filters against OpenCV's medianBlur, erode and
// dilate (single-threaded, when installed) on the same 1920x1080 images with
// the border replicated: medians of 8u 3x3, 5x5, 7x7 and 31x31 and of 16u and
// 32f 3x3 and 5x5; minimum and maximum over 3x3, 5x5 and 15x15 rectangles of
// 8u and 32f. Pixels per second of destination; each case runs ours
// ("zyl/...") and the peer ("cv/...") on the same data.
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

constexpr int kWidth = 1920, kHeight = 1080;

// Source and destination for one case, both with the same byte step. Each benchmark builds its own
// pair, and the constant seed gives ours and the peer the same source for the same element size.
struct Images {
    int step;
    std::vector<uint8_t> a, d;
    // c is the channel count and e the bytes per element. The step is rounded up to a multiple of
    // 64: a width of 1920 gives 1920, 3840 and 7680 bytes for 1, 2 and 4 byte elements, which are
    // multiples already, so no padding arises at this width.
    Images(int c, int e) : step((kWidth * c * e + 63) / 64 * 64)
    {
        const size_t n = size_t(step) * kHeight + 64;
        a.resize(n);
        d.resize(n);
        std::mt19937 g(7);
        // Four-byte elements are treated as floats and drawn from a range, since raw random bytes
        // would also form NaNs and infinities. For 8 and 16 bit integers each bit pattern is a
        // valid pixel, so bytes do.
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

// The 8u, 16u and 32f medians share this shape, so one template can drive them all.
template <class T>
using MedFn = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, RoiSize, BorderKind, T, uint8_t*);

// The element type reaches this function twice, as T and as the type code for the buffer query;
// the two must agree.
template <class T>
void median(const std::string& name, MedFn<T> fn, DataTypeCode type, std::initializer_list<int> masks)
{
    for (int m : masks) {
        const std::string full = "zyl/Median_" + name + "/" + std::to_string(m) + "x" + std::to_string(m);
        benchmark::RegisterBenchmark(full.c_str(), [=](benchmark::State& st) {
            // Images and work buffer are built inside the benchmark body but before the loop, so
            // they cost no measured time and exist only while their case runs.
            Images im(1, int(sizeof(T)));
            int32_t size = 0;
            zyliFilterMedianBorderGetBufferSize({kWidth, kHeight}, {m, m}, type, 1, &size);
            std::vector<uint8_t> buf(static_cast<size_t>(size));
            for (auto _ : st) {
                fn(reinterpret_cast<const T*>(im.a.data()), im.step, reinterpret_cast<T*>(im.d.data()), im.step,
                   {kWidth, kHeight}, {m, m}, BorderReplicate, T(0), buf.data());
                benchmark::ClobberMemory();
            }
            st.SetItemsProcessed(st.iterations() * int64_t(kWidth) * kHeight);
        });
    }
}

template <class T>
using MmFn = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, RoiSize, BorderKind, T, uint8_t*);

template <class T>
void minmax(const std::string& name, MmFn<T> mn, MmFn<T> mx, DataTypeCode type)
{
    // op 0 is the minimum and op 1 the maximum; it selects both the name and the function, giving
    // names such as zyl/Max_8u/15x15.
    for (int op = 0; op < 2; ++op)
        for (int m : {3, 5, 15}) {
            const std::string full = std::string("zyl/") + (op ? "Max_" : "Min_") + name + "/" + std::to_string(m) +
                                     "x" + std::to_string(m);
            benchmark::RegisterBenchmark(full.c_str(), [=](benchmark::State& st) {
                Images im(1, int(sizeof(T)));
                int32_t size = 0;
                // One query serves both operations: the size it returns for Max is also what the
                // Min function is given.
                zyliFilterMaxBorderGetBufferSize({kWidth, kHeight}, {m, m}, type, 1, &size);
                std::vector<uint8_t> buf(static_cast<size_t>(size));
                const MmFn<T> fn = op ? mx : mn;
                for (auto _ : st) {
                    fn(reinterpret_cast<const T*>(im.a.data()), im.step, reinterpret_cast<T*>(im.d.data()), im.step,
                       {kWidth, kHeight}, {m, m}, BorderReplicate, T(0), buf.data());
                    benchmark::ClobberMemory();
                }
                st.SetItemsProcessed(st.iterations() * int64_t(kWidth) * kHeight);
            });
        }
}

#ifdef ZYL_HAVE_OPENCV
// depth and e describe the same element and must match, for example CV_16U with 2; Images uses e
// to lay out the memory that the matrices then read as depth.
void peerMedian(const std::string& name, int depth, int e, std::initializer_list<int> masks)
{
    for (int m : masks) {
        const std::string full = "cv/Median_" + name + "/" + std::to_string(m) + "x" + std::to_string(m);
        benchmark::RegisterBenchmark(full.c_str(), [=](benchmark::State& st) {
            Images im(1, e);
            // Headers over the vectors' memory with their byte step; nothing is copied. As d
            // already has the right size and type, the filter writes into it without allocating.
            cv::Mat a(kHeight, kWidth, CV_MAKETYPE(depth, 1), im.a.data(), size_t(im.step));
            cv::Mat d(kHeight, kWidth, CV_MAKETYPE(depth, 1), im.d.data(), size_t(im.step));
            for (auto _ : st) {
                // There is no border argument because medianBlur itself replicates the border,
                // which matches BorderReplicate in our calls.
                cv::medianBlur(a, d, m);
                benchmark::ClobberMemory();
            }
            st.SetItemsProcessed(st.iterations() * int64_t(kWidth) * kHeight);
        });
    }
}

void peerMinMax(const std::string& name, int depth, int e)
{
    for (int op = 0; op < 2; ++op)
        for (int m : {3, 5, 15}) {
            const std::string full = std::string("cv/") + (op ? "Max_" : "Min_") + name + "/" + std::to_string(m) +
                                     "x" + std::to_string(m);
            benchmark::RegisterBenchmark(full.c_str(), [=](benchmark::State& st) {
                Images im(1, e);
                cv::Mat a(kHeight, kWidth, CV_MAKETYPE(depth, 1), im.a.data(), size_t(im.step));
                cv::Mat d(kHeight, kWidth, CV_MAKETYPE(depth, 1), im.d.data(), size_t(im.step));
                // A rectangle of ones, so the result is the plain minimum or maximum over m x m.
                // The (-1, -1) anchor below means its centre, and 1 is the number of passes.
                const cv::Mat k = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(m, m));
                for (auto _ : st) {
                    if (op)
                        cv::dilate(a, d, k, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
                    else
                        cv::erode(a, d, k, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
                    benchmark::ClobberMemory();
                }
                st.SetItemsProcessed(st.iterations() * int64_t(kWidth) * kHeight);
            });
        }
}
#endif

// Runs during static initialization, so the cases exist before main starts the runner. The value
// itself only gives the lambda something to initialize.
const bool registered = [] {
    median<uint8_t>("8u", zyliFilterMedianBorder_8u_C1R, DataType8u, {3, 5, 7, 31});
    median<uint16_t>("16u", zyliFilterMedianBorder_16u_C1R, DataType16u, {3, 5});
    median<float>("32f", zyliFilterMedianBorder_32f_C1R, DataType32f, {3, 5});
    minmax<uint8_t>("8u", zyliFilterMinBorder_8u_C1R, zyliFilterMaxBorder_8u_C1R, DataType8u);
    minmax<float>("32f", zyliFilterMinBorder_32f_C1R, zyliFilterMaxBorder_32f_C1R, DataType32f);
#ifdef ZYL_HAVE_OPENCV
    // A process-wide setting, made once here before a case can run; it holds for all the peer
    // cases.
    cv::setNumThreads(1);
    peerMedian("8u", CV_8U, 1, {3, 5, 7, 31});
    // medianBlur takes masks above 5 for 8-bit images only, so the wider element types stop at
    // 5x5.
    peerMedian("16u", CV_16U, 2, {3, 5});
    peerMedian("32f", CV_32F, 4, {3, 5});
    peerMinMax("8u", CV_8U, 1);
    peerMinMax("32f", CV_32F, 4);
#endif
    return true;
}();

} // namespace
