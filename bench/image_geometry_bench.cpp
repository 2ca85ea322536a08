// Pixel movement against OpenCV (single-threaded, when installed) on the
// same images: transposes, mirrors, 8-bit lookup tables and channel swaps.
// Bytes per second of destination. Arguments: width, height, pixel bytes
// (and a code where the operation has one).
#include "zylimage.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#endif

namespace {

// A pixel image with rows on 64-byte boundaries and random bytes.
struct Image {
    // The step is the row length in bytes rounded up to 64. The widths 1920 and 8192 need no
    // padding, but a transposed image is 1080 wide: at 3 bytes per pixel its 3240 bytes become a
    // step of 3264.
    int width, height, pixelBytes, step;
    std::vector<uint8_t> raw;
    // Points into raw, so a copied Image would still point at the memory of the original. The
    // functions here therefore take images by reference.
    uint8_t* data;
    Image(int w, int h, int p) : width(w), height(h), pixelBytes(p), step((w * p + 63) / 64 * 64)
    {
        // The 64 spare bytes cover the shift to the boundary, which is at most 63.
        raw.resize(size_t(step) * size_t(h) + 64);
        data = raw.data() + (64 - reinterpret_cast<uintptr_t>(raw.data()) % 64) % 64;
        std::mt19937 g(7);
        for (auto& b : raw)
            b = uint8_t(g());
    }
    // Views the random bytes as T. As floats some may be NaN patterns, which does not matter while
    // pixels are moved and not computed with.
    template <class T>
    T* as() { return reinterpret_cast<T*>(data); }
    RoiSize roi() const { return {width, height}; }
    int64_t bytes() const { return int64_t(width) * height * pixelBytes; }
#ifdef ZYL_HAVE_OPENCV
    cv::Mat mat(int type) { return cv::Mat(height, width, type, data, size_t(step)); }
    // Treats a pixel as that many 8-bit channels, so one Mat type per pixel size is enough for
    // operations that move whole pixels.
    cv::Mat mat() { return mat(CV_8UC(pixelBytes)); }
#endif
};

// The caller passes the byte count because it knows which image to count; the source and
// destination differ in size when a channel is added or dropped.
template <class F>
void run(benchmark::State& st, int64_t bytes, F f)
{
    for (auto _ : st) {
        f();
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * bytes);
}

#ifdef ZYL_HAVE_OPENCV
// Its global object sets OpenCV to one thread at start-up, outside the timed loops.
struct SingleThread {
    SingleThread() { cv::setNumThreads(1); }
} singleThread;
#endif

// ---- transposes ------------------------------------------------------------

void transposeArgs(benchmark::internal::Benchmark* b)
{
    for (int p : {1, 2, 3, 4, 6, 8, 12, 16})
        b->Args({1920, 1080, p});
    // The large size leaves out 6-byte pixels, so the two lists are not the same.
    for (int p : {1, 2, 3, 4, 8, 12, 16})
        b->Args({8192, 8192, p});
}

// Chooses a function by pixel size alone: a 6-byte pixel goes through as three 16-bit channels.
// Sizes without a case are handled as 16 bytes, so a new size in transposeArgs needs its own case
// here.
StatusCode transpose(Image& s, Image& d)
{
    // The region is that of the source; the destination has width and height exchanged.
    const RoiSize r = s.roi();
    switch (s.pixelBytes) {
    case 1: return zyliTranspose_8u_C1R(s.as<uint8_t>(), s.step, d.as<uint8_t>(), d.step, r);
    case 2: return zyliTranspose_16u_C1R(s.as<uint16_t>(), s.step, d.as<uint16_t>(), d.step, r);
    case 3: return zyliTranspose_8u_C3R(s.as<uint8_t>(), s.step, d.as<uint8_t>(), d.step, r);
    case 4: return zyliTranspose_32f_C1R(s.as<float>(), s.step, d.as<float>(), d.step, r);
    case 6: return zyliTranspose_16u_C3R(s.as<uint16_t>(), s.step, d.as<uint16_t>(), d.step, r);
    case 8: return zyliTranspose_16u_C4R(s.as<uint16_t>(), s.step, d.as<uint16_t>(), d.step, r);
    case 12: return zyliTranspose_32f_C3R(s.as<float>(), s.step, d.as<float>(), d.step, r);
    default: return zyliTranspose_32f_C4R(s.as<float>(), s.step, d.as<float>(), d.step, r);
    }
}

void Transpose(benchmark::State& st)
{
    Image s(int(st.range(0)), int(st.range(1)), int(st.range(2)));
    // Width and height trade places, so 1920x1080 becomes 1080x1920. The pixel count is unchanged,
    // which makes s.bytes() the destination's byte count as well.
    Image d(int(st.range(1)), int(st.range(0)), int(st.range(2)));
    run(st, s.bytes(), [&] { transpose(s, d); });
}
BENCHMARK(Transpose)->Apply(transposeArgs)->Unit(benchmark::kMicrosecond);

#ifdef ZYL_HAVE_OPENCV
void Cv_Transpose(benchmark::State& st)
{
    Image s(int(st.range(0)), int(st.range(1)), int(st.range(2)));
    Image d(int(st.range(1)), int(st.range(0)), int(st.range(2)));
    // The shape of b is already the transposed one, so cv::transpose writes into d and allocates
    // nothing.
    cv::Mat a = s.mat(), b = d.mat();
    run(st, s.bytes(), [&] { cv::transpose(a, b); });
}
BENCHMARK(Cv_Transpose)->Apply(transposeArgs)->Unit(benchmark::kMicrosecond);
#endif

// ---- mirrors ---------------------------------------------------------------

void mirrorArgs(benchmark::internal::Benchmark* b)
{
    // Three codes times eight pixel sizes give 24 runs. The code comes last and is read as
    // range(3).
    for (int code : {0, 1, 2})
        for (int p : {1, 2, 3, 4, 6, 8, 12, 16})
            b->Args({1920, 1080, p, code});
}

// Dispatches by pixel size like transpose, but here 4-byte pixels go through the four-channel
// 8-bit function and not the float one. The default stands for 16 bytes.
StatusCode mirror(Image& s, Image& d, int code)
{
    const RoiSize r = s.roi();
    switch (s.pixelBytes) {
    case 1: return zyliMirror_8u_C1R(s.as<uint8_t>(), s.step, d.as<uint8_t>(), d.step, r, code);
    case 2: return zyliMirror_16u_C1R(s.as<uint16_t>(), s.step, d.as<uint16_t>(), d.step, r, code);
    case 3: return zyliMirror_8u_C3R(s.as<uint8_t>(), s.step, d.as<uint8_t>(), d.step, r, code);
    case 4: return zyliMirror_8u_C4R(s.as<uint8_t>(), s.step, d.as<uint8_t>(), d.step, r, code);
    case 6: return zyliMirror_16u_C3R(s.as<uint16_t>(), s.step, d.as<uint16_t>(), d.step, r, code);
    case 8: return zyliMirror_16u_C4R(s.as<uint16_t>(), s.step, d.as<uint16_t>(), d.step, r, code);
    case 12: return zyliMirror_32f_C3R(s.as<float>(), s.step, d.as<float>(), d.step, r, code);
    default: return zyliMirror_32f_C4R(s.as<float>(), s.step, d.as<float>(), d.step, r, code);
    }
}

void Mirror(benchmark::State& st)
{
    Image s(int(st.range(0)), int(st.range(1)), int(st.range(2)));
    // A mirror keeps the shape, so unlike in Transpose the destination has the same width and
    // height.
    Image d(int(st.range(0)), int(st.range(1)), int(st.range(2)));
    const int code = int(st.range(3));
    run(st, s.bytes(), [&] { mirror(s, d, code); });
}
BENCHMARK(Mirror)->Apply(mirrorArgs)->Unit(benchmark::kMicrosecond);

#ifdef ZYL_HAVE_OPENCV
void Cv_Flip(benchmark::State& st)
{
    Image s(int(st.range(0)), int(st.range(1)), int(st.range(2)));
    Image d(int(st.range(0)), int(st.range(1)), int(st.range(2)));
    cv::Mat a = s.mat(), b = d.mat();
    // Our code 0 reverses the rows (OpenCV 0), 1 the pixels of each row
    // (OpenCV 1), 2 both (OpenCV -1).
    const int code = st.range(3) == 2 ? -1 : int(st.range(3));
    run(st, s.bytes(), [&] { cv::flip(a, b, code); });
}
BENCHMARK(Cv_Flip)->Apply(mirrorArgs)->Unit(benchmark::kMicrosecond);
#endif

// ---- 8-bit lookup tables ---------------------------------------------------

void lutArgs(benchmark::internal::Benchmark* b)
{
    // The third argument is the channel count and, for 8-bit data, also the pixel size given to
    // Image.
    for (int c : {1, 3, 4})
        b->Args({1920, 1080, c});
}

// A linear table per channel over three levels.
struct Lut8u {
    // Owns the memory that spec points into, so a Lut8u must outlive the calls that use its spec.
    std::vector<uint8_t> mem;
    LutSpec* spec = nullptr;
    explicit Lut8u(int channels)
    {
        // Two straight segments: levels 0 to 100 map to 0 to 200, and 100 to 256 map to 200 to
        // 255. Level 50 gives 100. The top level is 256 so that 255 still lies inside the last
        // segment.
        static const int32_t values[3] = {0, 200, 255}, levels[3] = {0, 100, 256};
        // Four pointers to the same arrays, enough for the largest channel count, so the channels
        // share one curve.
        const int32_t* v[4] = {values, values, values, values};
        const int32_t* l[4] = {levels, levels, levels, levels};
        const int32_t n[4] = {3, 3, 3, 3};
        const int layout = channels == 1 ? 1 : channels == 3 ? 3 : 4;
        int32_t size = 0;
        // The size query and the init must be given the same layout, region and level counts,
        // because the init builds its tables in the memory sized here.
        zyliLUT_GetSize(2, 1, layout, {16, 16}, n, &size);
        mem.resize(size_t(size));
        spec = reinterpret_cast<LutSpec*>(mem.data());
        zyliLUT_Init_8u(2, layout, {16, 16}, v, l, n, spec);
    }
};

void Lut_8u(benchmark::State& st)
{
    const int c = int(st.range(2));
    Image s(int(st.range(0)), int(st.range(1)), c), d(int(st.range(0)), int(st.range(1)), c);
    Lut8u lut(c);
    // Chosen before the loop, so the timed code makes one indirect call per image.
    const auto f = c == 1 ? zyliLUT_8u_C1R : c == 3 ? zyliLUT_8u_C3R : zyliLUT_8u_C4R;
    run(st, s.bytes(), [&] { f(s.data, s.step, d.data, d.step, s.roi(), lut.spec); });
}
BENCHMARK(Lut_8u)->Apply(lutArgs)->Unit(benchmark::kMicrosecond);

#ifdef ZYL_HAVE_OPENCV
void Cv_Lut_8u(benchmark::State& st)
{
    const int c = int(st.range(2));
    Image s(int(st.range(0)), int(st.range(1)), c), d(int(st.range(0)), int(st.range(1)), c);
    // One row of 256 entries with c interleaved channels; the entry for value i and channel k is
    // at i * c + k.
    cv::Mat table(1, 256, CV_8UC(c));
    for (int i = 0; i < 256; ++i)
        for (int k = 0; k < c; ++k)
            table.ptr<uint8_t>()[i * c + k] = uint8_t(i * 2 > 255 ? 255 : i * 2);
    cv::Mat a = s.mat(), b = d.mat();
    run(st, s.bytes(), [&] { cv::LUT(a, table, b); });
}
BENCHMARK(Cv_Lut_8u)->Apply(lutArgs)->Unit(benchmark::kMicrosecond);
#endif

// ---- channel swaps -----------------------------------------------------------

// Args: width, height, element bytes, source channels, destination channels.
void swapArgs(benchmark::internal::Benchmark* b)
{
    // Four channel combinations for each element size give 12 runs.
    for (int e : {1, 2, 4}) {
        b->Args({1920, 1080, e, 3, 3});
        b->Args({1920, 1080, e, 4, 4});
        b->Args({1920, 1080, e, 3, 4});
        b->Args({1920, 1080, e, 4, 3});
    }
}

// Chooses a function by channel counts and then by element size. An element size other than 1 or 2
// is taken as float, and the code after the last block assumes four source and three destination
// channels.
StatusCode swapChannels(Image& s, Image& d, int e, int cs, int cd)
{
    // The orders exchange the first and third channels and keep the second. In o34 the last entry,
    // 3, lies beyond a three-channel source, which marks the channel that gets the fill value.
    static const int32_t o3[3] = {2, 1, 0}, o4[4] = {2, 1, 0, 3}, o34[4] = {2, 1, 0, 3};
    const RoiSize r = s.roi();
    if (cs == 3 && cd == 3) {
        if (e == 1) return zyliSwapChannels_8u_C3R(s.data, s.step, d.data, d.step, r, o3);
        if (e == 2) return zyliSwapChannels_16u_C3R(s.as<uint16_t>(), s.step, d.as<uint16_t>(), d.step, r, o3);
        return zyliSwapChannels_32f_C3R(s.as<float>(), s.step, d.as<float>(), d.step, r, o3);
    }
    if (cs == 4 && cd == 4) {
        if (e == 1) return zyliSwapChannels_8u_C4R(s.data, s.step, d.data, d.step, r, o4);
        if (e == 2) return zyliSwapChannels_16u_C4R(s.as<uint16_t>(), s.step, d.as<uint16_t>(), d.step, r, o4);
        return zyliSwapChannels_32f_C4R(s.as<float>(), s.step, d.as<float>(), d.step, r, o4);
    }
    if (cs == 3) {
        // The last argument fills the added fourth channel: 255, 65535 and 1.0 for the three
        // element types.
        if (e == 1) return zyliSwapChannels_8u_C3C4R(s.data, s.step, d.data, d.step, r, o34, 255);
        if (e == 2) return zyliSwapChannels_16u_C3C4R(s.as<uint16_t>(), s.step, d.as<uint16_t>(), d.step, r, o34, 65535);
        return zyliSwapChannels_32f_C3C4R(s.as<float>(), s.step, d.as<float>(), d.step, r, o34, 1.0f);
    }
    if (e == 1) return zyliSwapChannels_8u_C4C3R(s.data, s.step, d.data, d.step, r, o3);
    if (e == 2) return zyliSwapChannels_16u_C4C3R(s.as<uint16_t>(), s.step, d.as<uint16_t>(), d.step, r, o3);
    return zyliSwapChannels_32f_C4C3R(s.as<float>(), s.step, d.as<float>(), d.step, r, o3);
}

void SwapChannels(benchmark::State& st)
{
    const int w = int(st.range(0)), h = int(st.range(1)), e = int(st.range(2));
    const int cs = int(st.range(3)), cd = int(st.range(4));
    // The pixel size is the element size times the channels, so s and d can have different steps.
    // With floats from 3 to 4 channels it is 12 bytes against 16.
    Image s(w, h, e * cs), d(w, h, e * cd);
    run(st, d.bytes(), [&] { swapChannels(s, d, e, cs, cd); });
}
BENCHMARK(SwapChannels)->Apply(swapArgs)->Unit(benchmark::kMicrosecond);

#ifdef ZYL_HAVE_OPENCV
void Cv_MixChannels(benchmark::State& st)
{
    const int w = int(st.range(0)), h = int(st.range(1)), e = int(st.range(2));
    const int cs = int(st.range(3)), cd = int(st.range(4));
    Image s(w, h, e * cs), d(w, h, e * cd);
    const int depth = e == 1 ? CV_8U : e == 2 ? CV_16U : CV_32F;
    // Needs the real depth and channel count, since mixChannels addresses channels by number;
    // mat() without a type would present single bytes as channels.
    cv::Mat a = s.mat(CV_MAKETYPE(depth, cs)), b = d.mat(CV_MAKETYPE(depth, cd));
    // The same orders as ours; a fourth destination channel from three
    // source channels is left out (OpenCV has no fill value here).
    const int map33[] = {2, 0, 1, 1, 0, 2};
    const int map44[] = {2, 0, 1, 1, 0, 2, 3, 3};
    const int map43[] = {2, 0, 1, 1, 0, 2};
    // The case of three to four channels also ends up at map43, whose three pairs fit it; the
    // fourth destination channel keeps its earlier bytes.
    const int* map = cs == 3 && cd == 3 ? map33 : cs == 4 && cd == 4 ? map44 : map43;
    // The number of pairs must match the map chosen above, as mixChannels reads twice that many
    // entries.
    const size_t pairs = cs == 4 && cd == 4 ? 4 : 3;
    run(st, d.bytes(), [&] { cv::mixChannels(&a, 1, &b, 1, map, pairs); });
}
BENCHMARK(Cv_MixChannels)->Apply(swapArgs)->Unit(benchmark::kMicrosecond);
#endif

} // namespace
