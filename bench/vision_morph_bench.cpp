// Flat morphology against OpenCV's erode, dilate and morphologyEx
// (single-threaded, when installed) on 1920x1080 images with the border
// replicated: erosion and dilation with 3x3, 5x5 and 15x15 rectangles, a 7x7
// ellipse and a 15x15 cross for 8u C1/C3, 16u and 32f; opening, closing,
// gradient and top-hat of 8u with a 5x5 rectangle, also with the 32-bit-size
// compound operations with border. Pixels per second; each
// case runs ours ("zyl/...") and the peer ("cv/...") on the same data.
#include "zylvision.h"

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

// Registers the morphology cases during static initialisation and runs them later. Each registered
// lambda holds its own copy of a mask and a function pointer; when called, it builds an Images
// pair, queries the sizes, allocates and initialises the spec and work buffer, and then times the
// bare filter call. Shape supplies the mask and Images the pixels. The generator seed is fixed, so
// a zyl case and the cv case with the same suffix read identical data. The cases with 32-bit sizes
// have no cv partner.
constexpr int kW = 1920, kH = 1080;

// A structuring element. The name becomes the tail of the benchmark name, and m holds w * h bytes
// in row order, nonzero where a neighbour takes part.
struct Shape {
    std::string name;
    int w, h;
    std::vector<uint8_t> m;
};

Shape rect(int n)
{
    return {std::to_string(n) + "x" + std::to_string(n) + "rect", n, n, std::vector<uint8_t>(size_t(n * n), 1)};
}

// Turns seven strings into 49 mask bytes, 33 of them set. The inner loop reads x = 0 to 6 of every
// string, so a row must keep at least seven characters.
Shape ellipse7()
{
    const char* r[] = {"0001000", "0111110", "1111111", "1111111", "1111111", "0111110", "0001000"};
    Shape s{"7x7ellipse", 7, 7, {}};
    for (auto* row : r)
        for (int x = 0; x < 7; ++x)
            s.m.push_back(row[x] == '1');
    return s;
}

Shape cross15()
{
    Shape s{"15x15cross", 15, 15, std::vector<uint8_t>(225, 0)};
    // Fills row 7 and column 7 in one pass. Both writes hit index 112 when i is 7, so 29 of the
    // 225 cells end up set.
    for (int i = 0; i < 15; ++i)
        s.m[size_t(7 * 15 + i)] = s.m[size_t(i * 15 + 7)] = 1;
    return s;
}

struct Images {
    int64_t step;
    std::vector<uint8_t> a, d;
    // Rounds the row up to a multiple of 64 bytes. At this width the formats in use need no
    // padding: three 8u channels take 5760 bytes, which is already 90 * 64.
    Images(int ch, int es) : step((int64_t(kW) * ch * es + 63) / 64 * 64)
    {
        // The step is in bytes, so this holds for every element size. 64 spare bytes follow the
        // last row.
        a.resize(size_t(step) * kH + 64);
        d.resize(a.size());
        std::mt19937 g(7);
        if (es == 4) {
            // Builds floats from integers, giving -1250 to 1250 in steps of 0.125. Raw random
            // bytes could form NaN or infinity, which would distort minimum and maximum
            // comparisons. The memcpy stores the value without an aliasing cast.
            for (size_t i = 0; i + 4 <= a.size(); i += 4) {
                const float x = float(int(g() % 20001) - 10000) / 8.0f;
                std::memcpy(&a[i], &x, 4);
            }
        } else {
            // Independent random bytes cover the full range of 8u and, taken in pairs, of 16u.
            for (auto& x : a)
                x = uint8_t(g());
        }
    }
};

// Erosion and dilation of one pixel type share this signature, so one lambda can call either. The
// compound operations below differ in taking a MorphSpec_L, which is prepared by other calls.
template <class T>
using Fn = StatusCode (*)(const T*, int64_t, T*, int64_t, RoiSizeL, BorderKind, const T*, const MorphBasicSpec_L*,
                          uint8_t*);
template <class T>
using CompFn = StatusCode (*)(const T*, int64_t, T*, int64_t, RoiSizeL, BorderKind, const T*, const MorphSpec_L*,
                              uint8_t*);

#ifdef ZYL_HAVE_OPENCV
// A type other than uint8_t or uint16_t falls through to 32-bit float, so a new pixel type needs
// its own branch.
template <class T>
int cvType(int ch)
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return CV_8UC(ch);
    else if constexpr (std::is_same_v<T, uint16_t>)
        return CV_16UC(ch);
    else
        return CV_32FC(ch);
}
#endif

// One call registers ten cases for our side, five masks times two operations, and ten more with
// OpenCV. The erode and dilate parameters have the same type, so swapping them still compiles and
// only mislabels the results.
template <class T>
void basic(const std::string& type, int ch, int32_t code, Fn<T> erode, Fn<T> dilate)
{
    for (const Shape& s : {rect(3), rect(5), rect(15), ellipse7(), cross15()})
        for (int op = 0; op < 2; ++op) {
            const std::string what = std::string(op ? "Dilate_" : "Erode_") + type + "/" + s.name;
            const Fn<T> fn = op ? dilate : erode;
            // The lambda runs after this function has returned and the mask list is gone.
            // Capturing with [=] copies the Shape that s refers to, not the reference, which keeps
            // the mask bytes valid.
            benchmark::RegisterBenchmark(("zyl/" + what).c_str(), [=](benchmark::State& st) {
                // The library may call the body several times while it settles the iteration
                // count. This setup is then repeated, but it stays outside the timed loop.
                Images im(ch, int(sizeof(T)));
                const RoiSizeL roi{kW, kH}, ms{s.w, s.h};
                int64_t ss = 0, bs = 0;
                // The Dilate size and init calls prepare the spec for erosion too; the two
                // operations differ only in fn.
                zyliDilateGetSpecSize_L(roi, ms, &ss);
                zyliDilateGetBufferSize_L(roi, ms, code, ch, &bs);
                std::vector<uint8_t> spec(static_cast<size_t>(ss)), buf(static_cast<size_t>(bs));
                auto* p = reinterpret_cast<MorphBasicSpec_L*>(spec.data());
                zyliDilateInit_L(roi, s.m.data(), ms, p);
                for (auto _ : st) {
                    fn(reinterpret_cast<const T*>(im.a.data()), im.step, reinterpret_cast<T*>(im.d.data()), im.step,
                       roi, 1, nullptr, p, buf.data());
                    // Makes the compiler assume that memory is observed here, so the writes to the
                    // destination cannot be dropped.
                    benchmark::ClobberMemory();
                }
                // Counts pixels, not samples: an iteration is 2,073,600 items for one channel and
                // for three.
                st.SetItemsProcessed(st.iterations() * int64_t(kW) * kH);
            });
#ifdef ZYL_HAVE_OPENCV
            benchmark::RegisterBenchmark(("cv/" + what).c_str(), [=](benchmark::State& st) {
                cv::setNumThreads(1);
                Images im(ch, int(sizeof(T)));
                // These headers wrap the vectors without copying. Since d already has the result's
                // size and type, OpenCV writes into it and does not allocate.
                cv::Mat a(kH, kW, cvType<T>(ch), im.a.data(), size_t(im.step));
                cv::Mat d(kH, kW, cvType<T>(ch), im.d.data(), size_t(im.step));
                // The captured mask is const inside the lambda, while cv::Mat wants a mutable
                // pointer; the kernel is only read.
                cv::Mat k(s.h, s.w, CV_8U, const_cast<uint8_t*>(s.m.data()));
                for (auto _ : st) {
                    if (op)
                        cv::dilate(a, d, k, {-1, -1}, 1, cv::BORDER_REPLICATE);
                    else
                        cv::erode(a, d, k, {-1, -1}, 1, cv::BORDER_REPLICATE);
                    benchmark::ClobberMemory();
                }
                st.SetItemsProcessed(st.iterations() * int64_t(kW) * kH);
            });
#endif
        }
}

void composites()
{
    // cvOp holds OpenCV's MORPH_OPEN to MORPH_TOPHAT as plain integers, so the table compiles
    // without its headers.
    const struct {
        const char* name;
        CompFn<uint8_t> fn;
        int cvOp;
    } ops[] = {{"Open", zyliMorphOpen_8u_C1R_L, 2},
               {"Close", zyliMorphClose_8u_C1R_L, 3},
               {"Gradient", zyliMorphGradient_8u_C1R_L, 4},
               {"Tophat", zyliMorphTophat_8u_C1R_L, 5}};
    const Shape s = rect(5);
    for (const auto& op : ops) {
        const std::string what = std::string(op.name) + "_8u_C1/" + s.name;
        const auto fn = op.fn;
        benchmark::RegisterBenchmark(("zyl/" + what).c_str(), [=](benchmark::State& st) {
            Images im(1, 1);
            const RoiSizeL roi{kW, kH}, ms{s.w, s.h};
            int64_t ss = 0, bs = 0;
            // Compound operations need the zyliMorph size and init calls; a spec from the
            // zyliDilate calls in basic has another type.
            zyliMorphGetSpecSize_L(roi, ms, 1, 1, &ss);
            zyliMorphGetBufferSize_L(roi, ms, 1, 1, &bs);
            std::vector<uint8_t> spec(static_cast<size_t>(ss)), buf(static_cast<size_t>(bs));
            auto* p = reinterpret_cast<MorphSpec_L*>(spec.data());
            zyliMorphInit_L(roi, s.m.data(), ms, 1, 1, p);
            for (auto _ : st) {
                fn(im.a.data(), im.step, im.d.data(), im.step, roi, 1, nullptr, p, buf.data());
                benchmark::ClobberMemory();
            }
            st.SetItemsProcessed(st.iterations() * int64_t(kW) * kH);
        });
#ifdef ZYL_HAVE_OPENCV
        const int cvOp = op.cvOp;
        benchmark::RegisterBenchmark(("cv/" + what).c_str(), [=](benchmark::State& st) {
            cv::setNumThreads(1);
            Images im(1, 1);
            cv::Mat a(kH, kW, CV_8UC1, im.a.data(), size_t(im.step));
            cv::Mat d(kH, kW, CV_8UC1, im.d.data(), size_t(im.step));
            cv::Mat k(s.h, s.w, CV_8U, const_cast<uint8_t*>(s.m.data()));
            for (auto _ : st) {
                cv::morphologyEx(a, d, cvOp, k, {-1, -1}, 1, cv::BORDER_REPLICATE);
                benchmark::ClobberMemory();
            }
            st.SetItemsProcessed(st.iterations() * int64_t(kW) * kH);
        });
#endif
    }
}

// The compound operations with border (32-bit sizes) on the same engine.
void compositesBorder()
{
    using AdvFn = StatusCode (*)(const uint8_t*, int32_t, uint8_t*, int32_t, RoiSize, BorderKind, uint8_t,
                                 const MorphAdvSpec*, uint8_t*);
    const struct {
        const char* name;
        AdvFn fn;
    } ops[] = {{"OpenBorder", zyliMorphOpenBorder_8u_C1R},
               {"CloseBorder", zyliMorphCloseBorder_8u_C1R},
               {"GradientBorder", zyliMorphGradientBorder_8u_C1R},
               {"TophatBorder", zyliMorphTophatBorder_8u_C1R}};
    const Shape s = rect(5);
    for (const auto& op : ops) {
        const auto fn = op.fn;
        benchmark::RegisterBenchmark(("zyl/" + std::string(op.name) + "_8u_C1/" + s.name).c_str(),
                                     [=](benchmark::State& st) {
                                         Images im(1, 1);
                                         const RoiSize roi{kW, kH}, ms{s.w, s.h};
                                         int32_t ss = 0, bs = 0;
                                         // One query yields both sizes. Init takes the work buffer
                                         // as well, so buf must be allocated before it, unlike in
                                         // composites.
                                         zyliMorphAdvGetSize_8u_C1R(roi, ms, &ss, &bs);
                                         std::vector<uint8_t> spec(static_cast<size_t>(ss)),
                                             buf(static_cast<size_t>(bs));
                                         auto* p = reinterpret_cast<MorphAdvSpec*>(spec.data());
                                         zyliMorphAdvInit_8u_C1R(roi, s.m.data(), ms, p, buf.data());
                                         for (auto _ : st) {
                                             fn(im.a.data(), int32_t(im.step), im.d.data(), int32_t(im.step), roi, 1,
                                                0, p, buf.data());
                                             benchmark::ClobberMemory();
                                         }
                                         st.SetItemsProcessed(st.iterations() * int64_t(kW) * kH);
                                     });
    }
}

// The initialiser is called for its side effect: the cases are registered before the library's
// runner looks for them. The stored value carries no information.
const bool kRegistered = [] {
    basic<uint8_t>("8u_C1", 1, 1, zyliErode_8u_C1R_L, zyliDilate_8u_C1R_L);
    basic<uint8_t>("8u_C3", 3, 1, zyliErode_8u_C3R_L, zyliDilate_8u_C3R_L);
    // The number after the channel count is handed unchanged to the buffer size query and differs
    // by pixel type, so change it together with T.
    basic<uint16_t>("16u_C1", 1, 5, zyliErode_16u_C1R_L, zyliDilate_16u_C1R_L);
    basic<float>("32f_C1", 1, 13, zyliErode_32f_C1R_L, zyliDilate_32f_C1R_L);
    composites();
    compositesBorder();
    return true;
}();

} // namespace
