// Image type conversions against OpenCV's convertTo (single-threaded, when
// installed) on the same images: bytes per second of destination. Pairs
// among 8u, 16s and 32f, without a scale (the conversions; float sources
// rounded to nearest) and with one (the linear transform with constants,
// single-precision path, against convertTo with alpha and beta); one
// channel, at 64x64 (in cache), 1920x1080 and 8192x8192 (memory).
#include "zylimage.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#endif

namespace {

// A source and a destination image with rows 64-byte aligned; integer
// sources random over their range, float ones over [-300, 300].
struct Images {
    // The steps are row lengths in bytes, rounded up to a multiple of 64. The registered widths
    // 64, 1920 and 8192 are multiples of 64 already, so their rows carry no padding; a width of
    // 100 at 2 bytes would give 200 rounded up to 256.
    int width, height, srcBytes, dstBytes;
    int srcStep, dstStep;
    std::vector<uint8_t> s, d;
    Images(int w, int h, int sb, int db)
        : width(w), height(h), srcBytes(sb), dstBytes(db), srcStep((w * sb + 63) / 64 * 64),
          dstStep((w * db + 63) / 64 * 64)
    {
        // The extra bytes leave room for aligned() to move the start forward by up to 63 bytes
        // with the last row still inside the vector.
        s.resize(size_t(srcStep) * h + 128);
        d.resize(size_t(dstStep) * h + 128, 1);
        // A fixed seed gives the library run and the OpenCV run of the same pair and size
        // identical source data.
        std::mt19937 g(7);
        // Four bytes per element is taken to mean float. The values are laid from the start of the
        // vector but read from aligned(s); they stay whole because the vector's memory is aligned
        // to at least 4 bytes, which makes the shift a multiple of 4.
        if (sb == 4) {
            std::uniform_real_distribution<float> u(-300.0f, 300.0f);
            for (size_t i = 0; i + 4 <= s.size(); i += 4) {
                const float x = u(g);
                std::memcpy(&s[i], &x, 4);
            }
        } else {
            // The low byte of each draw is kept. Two such bytes together cover the full 16s range,
            // so one loop serves both integer types.
            for (auto& b : s)
                b = uint8_t(g());
        }
    }
    // Both images start on a 64-byte boundary, as the library's allocator
    // gives them.
    static uint8_t* aligned(std::vector<uint8_t>& v)
    {
        // An address with remainder 16 moves on by 48. The outer remainder turns the 64 of an
        // already aligned address into 0.
        return v.data() + (64 - reinterpret_cast<uintptr_t>(v.data()) % 64) % 64;
    }
    // T has to have srcBytes bytes, and in D() dstBytes; the cast itself checks nothing, so the
    // sizes given to the constructor must follow the types used later.
    template <class T>
    const T* S() { return reinterpret_cast<const T*>(aligned(s)); }
    template <class T>
    T* D() { return reinterpret_cast<T*>(aligned(d)); }
    RoiSize roi() const { return {width, height}; }
    // Counts destination pixels without row padding, so a conversion from 8u to 32f is credited
    // four bytes per pixel.
    int64_t bytes() const { return int64_t(width) * height * dstBytes; }
#ifdef ZYL_HAVE_OPENCV
    // The Mat is a header over the vector's memory, with no copy made, so the Images object must
    // outlive it.
    cv::Mat src(int type) { return cv::Mat(height, width, type, aligned(s), size_t(srcStep)); }
    cv::Mat dst(int type) { return cv::Mat(height, width, type, aligned(d), size_t(dstStep)); }
#endif
};

// Gives each benchmark six runs, three sizes without the scale and then three with it. The
// argument order is width, height, scaled, and the benchmarks read range(0) to range(2) in that
// order.
void sizes(benchmark::internal::Benchmark* b)
{
    for (int scaled : {0, 1})
        for (auto s : {std::pair{64, 64}, std::pair{1920, 1080}, std::pair{8192, 8192}})
            b->Args({s.first, s.second, scaled});
}

// Times f alone, as the images are built by the caller before the loop. ClobberMemory makes the
// compiler treat the pixels written as observed, so the stores cannot be dropped.
template <class F>
void run(benchmark::State& st, Images& im, F f)
{
    for (auto _ : st) {
        f();
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * im.bytes());
}

// A source of 200 becomes 200 * 1.5 + 2.25 = 302.25, so the scaled runs into 8u also meet results
// above the range of the destination.
constexpr double kAlpha = 1.5, kBeta = 2.25;

#ifdef ZYL_HAVE_OPENCV
// The constructor of the global object below sets the thread count once during start-up, which
// keeps the call out of the timed loops.
struct SingleThread {
    SingleThread() { cv::setNumThreads(1); }
} singleThread;

// Shared body of the OpenCV runs. Each byte count must be the element size of the type beside it,
// because the buffers and steps come from the counts while the Mats come from the types.
void cvConvert(benchmark::State& st, int srcType, int srcBytes, int dstType, int dstBytes)
{
    Images im(int(st.range(0)), int(st.range(1)), srcBytes, dstBytes);
    // The destination already has the size and type that convertTo asks for, so it writes into
    // this memory and allocates nothing inside the loop.
    cv::Mat a = im.src(srcType), d = im.dst(dstType);
    // The choice between the two forms is made once, outside the timed loop.
    if (st.range(2))
        run(st, im, [&] { a.convertTo(d, dstType, kAlpha, kBeta); });
    else
        run(st, im, [&] { a.convertTo(d, dstType); });
}
#endif

// ---- the library ----------------------------------------------------------------

void Convert_8u16s(benchmark::State& st)
{
    // The last two numbers are the element sizes of 8u and 16s; the functions below repeat this
    // pattern with their own pair.
    Images im(int(st.range(0)), int(st.range(1)), 1, 2);
    if (st.range(2))
        run(st, im, [&] {
            zyliScaleC_8u16s_C1R(im.S<uint8_t>(), im.srcStep, kAlpha, kBeta, im.D<int16_t>(), im.dstStep, im.roi(), 0);
        });
    else
        run(st, im, [&] { zyliConvert_8u16s_C1R(im.S<uint8_t>(), im.srcStep, im.D<int16_t>(), im.dstStep, im.roi()); });
}
BENCHMARK(Convert_8u16s)->Apply(sizes);

void Convert_8u32f(benchmark::State& st)
{
    Images im(int(st.range(0)), int(st.range(1)), 1, 4);
    if (st.range(2))
        run(st, im, [&] {
            zyliScaleC_8u32f_C1R(im.S<uint8_t>(), im.srcStep, kAlpha, kBeta, im.D<float>(), im.dstStep, im.roi(), 0);
        });
    else
        run(st, im, [&] { zyliConvert_8u32f_C1R(im.S<uint8_t>(), im.srcStep, im.D<float>(), im.dstStep, im.roi()); });
}
BENCHMARK(Convert_8u32f)->Apply(sizes);

void Convert_16s8u(benchmark::State& st)
{
    Images im(int(st.range(0)), int(st.range(1)), 2, 1);
    if (st.range(2))
        run(st, im, [&] {
            zyliScaleC_16s8u_C1R(im.S<int16_t>(), im.srcStep, kAlpha, kBeta, im.D<uint8_t>(), im.dstStep, im.roi(), 0);
        });
    else
        run(st, im, [&] { zyliConvert_16s8u_C1R(im.S<int16_t>(), im.srcStep, im.D<uint8_t>(), im.dstStep, im.roi()); });
}
BENCHMARK(Convert_16s8u)->Apply(sizes);

void Convert_16s32f(benchmark::State& st)
{
    Images im(int(st.range(0)), int(st.range(1)), 2, 4);
    if (st.range(2))
        run(st, im, [&] {
            zyliScaleC_16s32f_C1R(im.S<int16_t>(), im.srcStep, kAlpha, kBeta, im.D<float>(), im.dstStep, im.roi(), 0);
        });
    else
        run(st, im, [&] { zyliConvert_16s32f_C1R(im.S<int16_t>(), im.srcStep, im.D<float>(), im.dstStep, im.roi()); });
}
BENCHMARK(Convert_16s32f)->Apply(sizes);

void Convert_32f8u(benchmark::State& st)
{
    Images im(int(st.range(0)), int(st.range(1)), 4, 1);
    // Float sources span -300 to 300, so for 8u both ends of the destination range are exceeded,
    // with the scale and without it.
    if (st.range(2))
        run(st, im, [&] {
            zyliScaleC_32f8u_C1R(im.S<float>(), im.srcStep, kAlpha, kBeta, im.D<uint8_t>(), im.dstStep, im.roi(), 0);
        });
    else
        run(st, im, [&] {
            // A float source needs a rounding mode for an integer destination, which the
            // conversions from integer sources above do not take.
            zyliConvert_32f8u_C1R(im.S<float>(), im.srcStep, im.D<uint8_t>(), im.dstStep, im.roi(), RoundNear);
        });
}
BENCHMARK(Convert_32f8u)->Apply(sizes);

void Convert_32f16s(benchmark::State& st)
{
    Images im(int(st.range(0)), int(st.range(1)), 4, 2);
    // Here the values stay well inside 16s: the largest scaled one is about 300 * 1.5 + 2.25 =
    // 452.25.
    if (st.range(2))
        run(st, im, [&] {
            zyliScaleC_32f16s_C1R(im.S<float>(), im.srcStep, kAlpha, kBeta, im.D<int16_t>(), im.dstStep, im.roi(), 0);
        });
    else
        run(st, im, [&] {
            zyliConvert_32f16s_C1R(im.S<float>(), im.srcStep, im.D<int16_t>(), im.dstStep, im.roi(), RoundNear);
        });
}
BENCHMARK(Convert_32f16s)->Apply(sizes);

// ---- the peer -------------------------------------------------------------------

#ifdef ZYL_HAVE_OPENCV
void Cv_Convert_8u16s(benchmark::State& st) { cvConvert(st, CV_8U, 1, CV_16S, 2); }
BENCHMARK(Cv_Convert_8u16s)->Apply(sizes);
void Cv_Convert_8u32f(benchmark::State& st) { cvConvert(st, CV_8U, 1, CV_32F, 4); }
BENCHMARK(Cv_Convert_8u32f)->Apply(sizes);
void Cv_Convert_16s8u(benchmark::State& st) { cvConvert(st, CV_16S, 2, CV_8U, 1); }
BENCHMARK(Cv_Convert_16s8u)->Apply(sizes);
void Cv_Convert_16s32f(benchmark::State& st) { cvConvert(st, CV_16S, 2, CV_32F, 4); }
BENCHMARK(Cv_Convert_16s32f)->Apply(sizes);
void Cv_Convert_32f8u(benchmark::State& st) { cvConvert(st, CV_32F, 4, CV_8U, 1); }
BENCHMARK(Cv_Convert_32f8u)->Apply(sizes);
void Cv_Convert_32f16s(benchmark::State& st) { cvConvert(st, CV_32F, 4, CV_16S, 2); }
BENCHMARK(Cv_Convert_32f16s)->Apply(sizes);
#endif

} // namespace
