// Image arithmetic against OpenCV (single-threaded, when installed) on the
// same images: bytes per second of destination. Sizes 64x64 (in cache),
// 1920x1080 and 4096x4096 (memory), one and three channels. Each case runs
// ours ("zyl/...") and the peer ("cv/...") on the same data, so the ratio
// comes from one run.
#include "zylimage.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#endif

namespace {

// Chooses how Images fills its buffers, so that an operation is not timed on operands outside its
// domain.
enum class Data { Any, Positive, NonZero, ExpRange };

// Three images of one type and layout with rows 64-byte aligned; random
// contents: integers over their range (no zero divisors where asked), floats
// of mixed magnitude (positive where a root or logarithm needs it).
struct Images {
    int width, height, channels, elemBytes;
    // Bytes from one row to the next, used for all three buffers.
    int step;
    std::vector<uint8_t> a, b, d;
    // Rounds the row length up to a multiple of 64: 100 pixels of 3 one-byte channels take 300
    // bytes and get a step of 320. The widths in kSizes give multiples of 64 already, so there the
    // rows follow each other without padding.
    Images(int w, int h, int c, int e, Data data)
        : width(w), height(h), channels(c), elemBytes(e), step((w * c * e + 63) / 64 * 64)
    {
        // Leaves 64 spare bytes after the last row. The total stays a multiple of 4, so the float
        // fill below covers it exactly.
        const size_t n = size_t(step) * h + 64;
        a.resize(n);
        b.resize(n);
        d.resize(n);
        std::mt19937 g(7);
        for (size_t i = 0; i < n; ++i) {
            // Setting the low bit makes every byte odd, so neither an 8-bit nor a 16-bit element
            // can be 0. Only a needs this, because a is the divisor in the division cases.
            a[i] = uint8_t(g() | (data == Data::NonZero ? 1 : 0));
            b[i] = uint8_t(g());
        }
        // Four-byte elements are taken to be floats, and the random bytes are overwritten. Raw
        // random bits would include NaNs, infinities and denormals.
        if (e == 4) {
            // The draw becomes the exponent 6u - 3, which spreads values evenly over the
            // magnitudes: u = 0 gives 0.001, 0.5 gives 1, and values near 1 approach 1000.
            std::uniform_real_distribution<float> u(0.0f, 1.0f);
            for (size_t i = 0; i + 4 <= n; i += 4) {
                // Magnitudes from 1e-3 to 1e3, signs mixed unless positive.
                float x = std::pow(10.0f, 6.0f * u(g) - 3.0f), y = std::pow(10.0f, 6.0f * u(g) - 3.0f);
                // The remainder stays below 80: 250 becomes 10. e^80 is about 5.5e34, under the
                // float maximum of 3.4e38, and with the sign flipped below, e^-80 is still a
                // normal float.
                if (data == Data::ExpRange)
                    x = std::fmod(x, 80.0f); // e^x within the float range
                // About half the values turn negative. For Positive the test stops before drawing
                // from g, so its sequence of numbers differs from that of the other kinds.
                if (data != Data::Positive && (g() & 1))
                    x = -x;
                if (data != Data::Positive && (g() & 1))
                    y = -y;
                // Copies through memcpy because the buffers are byte vectors; storing through a
                // float pointer would break the aliasing rules.
                std::memcpy(&a[i], &x, 4);
                std::memcpy(&b[i], &y, 4);
            }
        }
    }
    // Typed views of the same bytes. The caller must pick a T whose size matches elemBytes, since
    // nothing here checks it.
    template <class T>
    T* A() { return reinterpret_cast<T*>(a.data()); }
    template <class T>
    T* B() { return reinterpret_cast<T*>(b.data()); }
    template <class T>
    T* D() { return reinterpret_cast<T*>(d.data()); }
    RoiSize roi() const { return {width, height}; }
    // Counts the pixels of one image without row padding: 1920x1080 with 3 one-byte channels is
    // 6,220,800.
    int64_t bytes() const { return int64_t(width) * height * channels * elemBytes; }
#ifdef ZYL_HAVE_OPENCV
    // Only a header over the existing buffer, with no pixels copied, so OpenCV reads and writes
    // the same memory as our functions.
    cv::Mat mat(std::vector<uint8_t>& v, int depth) { return cv::Mat(height, width, CV_MAKETYPE(depth, channels), v.data(), size_t(step)); }
#endif
};

const int kSizes[][2] = {{64, 64}, {1920, 1080}, {4096, 4096}};

using Body = std::function<void(Images&)>;

// Registers "side/name/WxH/Cc" for every size and channel count.
void add(const std::string& side, const std::string& name, int elemBytes, Data data, Body body)
{
    for (int c : {1, 3})
        for (auto& s : kSizes) {
            const std::string full = side + "/" + name + "/" + std::to_string(s[0]) + "x" + std::to_string(s[1]) +
                                     "/C" + std::to_string(c);
            // Captures by copy, because the benchmark runs long after add() has returned and its
            // loop variables are gone.
            benchmark::RegisterBenchmark(full.c_str(), [=](benchmark::State& st) {
                // Built when the case runs, not when it is registered, so the large images of all
                // cases are never in memory together. The fill lies outside the timed loop.
                Images im(s[0], s[1], c, elemBytes, data);
                for (auto _ : st) {
                    body(im);
                    // Makes the compiler treat the destination as read, so the stores to it cannot
                    // be dropped.
                    benchmark::ClobberMemory();
                }
                st.SetBytesProcessed(st.iterations() * im.bytes());
            });
        }
}

// Function types of the library's image calls: two sources or one, with a trailing scale factor
// for the integer versions and without one for the F versions. Each pointer is followed by its
// step.
template <class T>
using Two = StatusCode (*)(const T*, int32_t, const T*, int32_t, T*, int32_t, RoiSize, int32_t);
template <class T>
using TwoF = StatusCode (*)(const T*, int32_t, const T*, int32_t, T*, int32_t, RoiSize);
template <class T>
using OneS = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, int32_t);
template <class T>
using OneF = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize);

// Binds the one- and three-channel versions of an operation into a single Body; the image's
// channel count picks between them at each call. The result is scaled by 2^-sf.
template <class T>
Body two(Two<T> c1, Two<T> c3, int sf)
{
    return [=](Images& im) {
        (im.channels == 1 ? c1 : c3)(im.A<T>(), im.step, im.B<T>(), im.step, im.D<T>(), im.step, im.roi(), sf);
    };
}
// The overload without a scale factor; the number of arguments at the call decides which one is
// used.
template <class T>
Body two(TwoF<T> c1, TwoF<T> c3)
{
    return [=](Images& im) {
        (im.channels == 1 ? c1 : c3)(im.A<T>(), im.step, im.B<T>(), im.step, im.D<T>(), im.step, im.roi());
    };
}
// For operations with one source: b is filled but not read.
template <class T>
Body one(OneS<T> c1, OneS<T> c3, int sf)
{
    return [=](Images& im) { (im.channels == 1 ? c1 : c3)(im.A<T>(), im.step, im.D<T>(), im.step, im.roi(), sf); };
}
template <class T>
Body one(OneF<T> c1, OneF<T> c3)
{
    return [=](Images& im) { (im.channels == 1 ? c1 : c3)(im.A<T>(), im.step, im.D<T>(), im.step, im.roi()); };
}

#ifdef ZYL_HAVE_OPENCV
// OpenCV on the same buffers: f(a, b, d) with the images as Mats.
Body cv2(int depth, std::function<void(cv::Mat&, cv::Mat&, cv::Mat&)> f)
{
    return [=](Images& im) {
        // The headers are made inside the timed body, a small fixed cost per call. The destination
        // already has the right size and type, so OpenCV writes into it instead of allocating.
        cv::Mat a = im.mat(im.a, depth), b = im.mat(im.b, depth), d = im.mat(im.d, depth);
        f(a, b, d);
    };
}
#endif

// Registration happens while this constant is initialised, before main. A case must have the same
// name under "zyl" and "cv" for the two results to be paired.
const bool registered = [] {
#ifdef ZYL_HAVE_OPENCV
    // Set before any case runs, so the peer is measured on one thread throughout.
    cv::setNumThreads(1);
#endif
    // Addition, subtraction, multiplication: 8u saturating (sf 0) and
    // halved (sf 1, the peer's weighted sum), 16s, 32f.
    add("zyl", "Add_8u_sf0", 1, Data::Any, two<uint8_t>(zyliAdd_8u_C1RSfs, zyliAdd_8u_C3RSfs, 0));
    add("zyl", "Add_8u_sf1", 1, Data::Any, two<uint8_t>(zyliAdd_8u_C1RSfs, zyliAdd_8u_C3RSfs, 1));
    add("zyl", "Add_16s", 2, Data::Any, two<int16_t>(zyliAdd_16s_C1RSfs, zyliAdd_16s_C3RSfs, 0));
    add("zyl", "Add_32f", 4, Data::Any, two<float>(zyliAdd_32f_C1R, zyliAdd_32f_C3R));
    add("zyl", "Sub_8u_sf0", 1, Data::Any, two<uint8_t>(zyliSub_8u_C1RSfs, zyliSub_8u_C3RSfs, 0));
    add("zyl", "Sub_16s", 2, Data::Any, two<int16_t>(zyliSub_16s_C1RSfs, zyliSub_16s_C3RSfs, 0));
    add("zyl", "Sub_32f", 4, Data::Any, two<float>(zyliSub_32f_C1R, zyliSub_32f_C3R));
    add("zyl", "Mul_8u_sf0", 1, Data::Any, two<uint8_t>(zyliMul_8u_C1RSfs, zyliMul_8u_C3RSfs, 0));
    // A scale factor of 3 divides the product by 8: 20 * 30 = 600 becomes 75, where factor 0 would
    // saturate to 255.
    add("zyl", "Mul_8u_sf3", 1, Data::Any, two<uint8_t>(zyliMul_8u_C1RSfs, zyliMul_8u_C3RSfs, 3));
    add("zyl", "Mul_16s_sf3", 2, Data::Any, two<int16_t>(zyliMul_16s_C1RSfs, zyliMul_16s_C3RSfs, 3));
    add("zyl", "Mul_32f", 4, Data::Any, two<float>(zyliMul_32f_C1R, zyliMul_32f_C3R));
    add("zyl", "Div_8u_sf0", 1, Data::NonZero, two<uint8_t>(zyliDiv_8u_C1RSfs, zyliDiv_8u_C3RSfs, 0));
    add("zyl", "Div_16s_sf0", 2, Data::NonZero, two<int16_t>(zyliDiv_16s_C1RSfs, zyliDiv_16s_C3RSfs, 0));
    add("zyl", "Div_32f", 4, Data::NonZero, two<float>(zyliDiv_32f_C1R, zyliDiv_32f_C3R));
    // Square root and logarithm get positive input only, as negative values would give NaN.
    add("zyl", "Sqrt_32f", 4, Data::Positive, one<float>(zyliSqrt_32f_C1R, zyliSqrt_32f_C3R));
    add("zyl", "Exp_32f", 4, Data::ExpRange, one<float>(zyliExp_32f_C1R, zyliExp_32f_C3R));
    add("zyl", "Ln_32f", 4, Data::Positive, one<float>(zyliLn_32f_C1R, zyliLn_32f_C3R));
    add("zyl", "Abs_16s", 2, Data::Any, one<int16_t>(zyliAbs_16s_C1R, zyliAbs_16s_C3R));
    add("zyl", "Abs_32f", 4, Data::Any, one<float>(zyliAbs_32f_C1R, zyliAbs_32f_C3R));
#ifdef ZYL_HAVE_OPENCV
    add("cv", "Add_8u_sf0", 1, Data::Any, cv2(CV_8U, [](cv::Mat& a, cv::Mat& b, cv::Mat& d) { cv::add(a, b, d); }));
    // The weights 0.5 and 0.5 match scale factor 1: 200 and 100 give 150, where the plain sum
    // would saturate to 255.
    add("cv", "Add_8u_sf1", 1, Data::Any,
        cv2(CV_8U, [](cv::Mat& a, cv::Mat& b, cv::Mat& d) { cv::addWeighted(a, 0.5, b, 0.5, 0.0, d); }));
    add("cv", "Add_16s", 2, Data::Any, cv2(CV_16S, [](cv::Mat& a, cv::Mat& b, cv::Mat& d) { cv::add(a, b, d); }));
    add("cv", "Add_32f", 4, Data::Any, cv2(CV_32F, [](cv::Mat& a, cv::Mat& b, cv::Mat& d) { cv::add(a, b, d); }));
    // The operands are swapped because our subtraction takes the subtrahend first: both sides
    // compute b - a.
    add("cv", "Sub_8u_sf0", 1, Data::Any,
        cv2(CV_8U, [](cv::Mat& a, cv::Mat& b, cv::Mat& d) { cv::subtract(b, a, d); }));
    add("cv", "Sub_16s", 2, Data::Any, cv2(CV_16S, [](cv::Mat& a, cv::Mat& b, cv::Mat& d) { cv::subtract(b, a, d); }));
    add("cv", "Sub_32f", 4, Data::Any, cv2(CV_32F, [](cv::Mat& a, cv::Mat& b, cv::Mat& d) { cv::subtract(b, a, d); }));
    add("cv", "Mul_8u_sf0", 1, Data::Any,
        cv2(CV_8U, [](cv::Mat& a, cv::Mat& b, cv::Mat& d) { cv::multiply(a, b, d); }));
    // The factor 0.125 is 2^-3, the same scaling as scale factor 3 on our side.
    add("cv", "Mul_8u_sf3", 1, Data::Any,
        cv2(CV_8U, [](cv::Mat& a, cv::Mat& b, cv::Mat& d) { cv::multiply(a, b, d, 0.125); }));
    add("cv", "Mul_16s_sf3", 2, Data::Any,
        cv2(CV_16S, [](cv::Mat& a, cv::Mat& b, cv::Mat& d) { cv::multiply(a, b, d, 0.125); }));
    add("cv", "Mul_32f", 4, Data::Any, cv2(CV_32F, [](cv::Mat& a, cv::Mat& b, cv::Mat& d) { cv::multiply(a, b, d); }));
    // Computes b / a, so the divisor is the image that was filled without zeros.
    add("cv", "Div_8u_sf0", 1, Data::NonZero,
        cv2(CV_8U, [](cv::Mat& a, cv::Mat& b, cv::Mat& d) { cv::divide(b, a, d); }));
    add("cv", "Div_16s_sf0", 2, Data::NonZero,
        cv2(CV_16S, [](cv::Mat& a, cv::Mat& b, cv::Mat& d) { cv::divide(b, a, d); }));
    add("cv", "Div_32f", 4, Data::NonZero, cv2(CV_32F, [](cv::Mat& a, cv::Mat& b, cv::Mat& d) { cv::divide(b, a, d); }));
    // The single-source cases leave the second Mat unnamed, since cv2 passes three to every
    // function.
    add("cv", "Sqrt_32f", 4, Data::Positive, cv2(CV_32F, [](cv::Mat& a, cv::Mat&, cv::Mat& d) { cv::sqrt(a, d); }));
    add("cv", "Exp_32f", 4, Data::ExpRange, cv2(CV_32F, [](cv::Mat& a, cv::Mat&, cv::Mat& d) { cv::exp(a, d); }));
    add("cv", "Ln_32f", 4, Data::Positive, cv2(CV_32F, [](cv::Mat& a, cv::Mat&, cv::Mat& d) { cv::log(a, d); }));
    add("cv", "Abs_16s", 2, Data::Any, cv2(CV_16S, [](cv::Mat& a, cv::Mat&, cv::Mat& d) { d = cv::abs(a); }));
    add("cv", "Abs_32f", 4, Data::Any, cv2(CV_32F, [](cv::Mat& a, cv::Mat&, cv::Mat& d) { d = cv::abs(a); }));
#endif
    return true;
}();

} // namespace
