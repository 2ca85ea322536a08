// Image data movement: plain, masked, channel and planar copies and fills at
// 64x64, 1920x1080 and 8192x8192, each beside its peer on the same images
// (memcpy for plain copies; OpenCV, single-threaded, when installed:
// Mat::copyTo, copyTo with a mask, Mat::setTo, split and merge,
// mixChannels). Bytes/s count the bytes of the destination region.
#include "zylimage.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#if defined(ZYL_HAVE_OPENCV)
#include <opencv2/core.hpp>
#endif

namespace {

// An image of width x height pixels of `pixelBytes` bytes in 64-byte
// aligned memory, rows `step` bytes apart.
struct Image {
    // pad adds bytes at the end of each row. The 64 bytes beyond step * h leave room for moving
    // the start up to an aligned address.
    Image(int w, int h, int pixelBytes, int pad = 0)
        : width(w), height(h), px(pixelBytes), step(w * pixelBytes + pad),
          mem(size_t(step) * h + 64)
    {
        // Rounds the address up to the next multiple of 64: 0x1010 becomes 0x1040, and an aligned
        // address stays put. The shift is at most 63 bytes, so the last row still ends inside mem.
        data = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(mem.data()) + 63) & ~uintptr_t(63));
        // The constant seed makes equally shaped images identical, so ours and the peer copy the
        // same bytes. Filling also writes to each page, padding included, before any timing.
        std::mt19937 g(7);
        for (size_t i = 0; i < size_t(step) * h; ++i)
            data[i] = uint8_t(g());
    }
    // Only the pointer type changes with T; step remains a byte count, as the library calls
    // expect.
    template <class T = uint8_t>
    T* ptr()
    {
        return reinterpret_cast<T*>(data);
    }
    RoiSize roi() const { return {width, height}; }
    // Counts pixels only, not row padding: 1920x1080 at 3 bytes is 6220800 for either step.
    int64_t bytes() const { return int64_t(width) * height * px; }
#if defined(ZYL_HAVE_OPENCV)
    // A view on this image's memory, not a copy, so the Image must outlive the matrix.
    cv::Mat mat(int type) { return cv::Mat(height, width, type, data, size_t(step)); }
#endif
    // The order of these members matters: they are initialized as declared, and mem takes its size
    // from step.
    int width, height, px, step;
    std::vector<uint8_t> mem;
    // Points into mem. Moving an Image keeps it valid, since the vector hands over its heap block;
    // a copied Image would still point at the memory of the one it was copied from.
    uint8_t* data;
};

// Width, height and row padding in bytes.
void sizes(benchmark::internal::Benchmark* b)
{
    // Three packed sizes; the padded one follows separately. A benchmark reads the values as
    // range(0), range(1) and range(2).
    for (const auto& s : {std::pair{64, 64}, std::pair{1920, 1080}, std::pair{8192, 8192}})
        b->Args({s.first, s.second, 0});
    b->Args({1920, 1080, 64});
}

#if defined(ZYL_HAVE_OPENCV)
// The constructor of the global object runs before main, so the peer cases start with OpenCV
// already limited to one thread.
struct OneThread {
    OneThread() { cv::setNumThreads(1); }
} oneThread;
#endif

// The timing loop shared by all cases here. Callers build images, masks and matrices first and
// pass only the work as f, so setup stays out of the measurement. bytes is the amount for one call
// of f and is multiplied by the iterations at the end. F is a template parameter so that the
// lambda can be inlined.
template <class F>
void run(benchmark::State& state, int64_t bytes, F f)
{
    for (auto _ : state) {
        f();
        // Without this the compiler could treat repeated writes of the same data as redundant.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

// ---- plain copies ----------------------------------------------------------

template <int PX>
void BM_Copy(benchmark::State& state)
{
    Image s(int(state.range(0)), int(state.range(1)), PX, int(state.range(2)));
    Image d(s.width, s.height, PX, int(state.range(2)));
    run(state, s.bytes(), [&] {
        // PX is the pixel size in bytes, not a channel count: 1 and 3 are byte channels, and the
        // last branch takes 16, four floats.
        if constexpr (PX == 1)
            zyliCopy_8u_C1R(s.ptr(), s.step, d.ptr(), d.step, s.roi());
        else if constexpr (PX == 3)
            zyliCopy_8u_C3R(s.ptr(), s.step, d.ptr(), d.step, s.roi());
        else
            zyliCopy_32f_C4R(s.ptr<float>(), s.step, d.ptr<float>(), d.step, s.roi());
    });
}

// The baseline for BM_Copy, on images built from the same arguments.
template <int PX>
void BM_CopyMemcpy(benchmark::State& state)
{
    Image s(int(state.range(0)), int(state.range(1)), PX, int(state.range(2)));
    Image d(s.width, s.height, PX, int(state.range(2)));
    run(state, s.bytes(), [&] {
        // Packed rows form one block and go in a single memcpy. With padding each row is copied
        // alone and the gap is skipped: 3-byte pixels at 1920 with 64 bytes of padding copy 5760
        // of every 5824 bytes.
        if (s.step == s.width * PX) {
            std::memcpy(d.data, s.data, size_t(s.bytes()));
        } else {
            for (int y = 0; y < s.height; ++y)
                std::memcpy(d.data + size_t(y) * d.step, s.data + size_t(y) * s.step, size_t(s.width) * PX);
        }
    });
}

BENCHMARK(BM_Copy<1>)->Apply(sizes);
BENCHMARK(BM_CopyMemcpy<1>)->Apply(sizes);
BENCHMARK(BM_Copy<3>)->Apply(sizes);
BENCHMARK(BM_CopyMemcpy<3>)->Apply(sizes);
// The largest size here needs 8192 * 8192 * 16 bytes, 1 GiB for each of the two images.
BENCHMARK(BM_Copy<16>)->Apply(sizes);
BENCHMARK(BM_CopyMemcpy<16>)->Apply(sizes);

#if defined(ZYL_HAVE_OPENCV)
template <int PX>
void BM_CopyOpenCV(benchmark::State& state)
{
    Image s(int(state.range(0)), int(state.range(1)), PX, int(state.range(2)));
    Image d(s.width, s.height, PX, int(state.range(2)));
    // The type has to describe exactly PX bytes per pixel, otherwise the matrix would read the
    // rows wrongly.
    const int type = PX == 1 ? CV_8UC1 : PX == 3 ? CV_8UC3 : CV_32FC4;
    cv::Mat sm = s.mat(type), dm = d.mat(type);
    // dm already has the size and type of sm, so copyTo writes into d's memory and does not
    // allocate.
    run(state, s.bytes(), [&] { sm.copyTo(dm); });
}
BENCHMARK(BM_CopyOpenCV<1>)->Apply(sizes);
BENCHMARK(BM_CopyOpenCV<3>)->Apply(sizes);
BENCHMARK(BM_CopyOpenCV<16>)->Apply(sizes);
#endif

// ---- masked copies -------------------------------------------------------------

// A mask selecting about half of the pixels at random.
void randomMask(Image& m)
{
    // Has its own constant seed, so ours and the peer get the same mask for the same size. It
    // overwrites the random bytes the constructor left in the mask image.
    std::mt19937 g(11);
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
            m.data[size_t(y) * m.step + x] = g() % 2 ? 0xFF : 0;
}

// The rate counts the whole region although only about half of the pixels are written, so compare
// it with the masked peer rather than with the plain copy. The images are packed here, as the
// padding argument is not read.
template <int PX>
void BM_CopyMasked(benchmark::State& state)
{
    Image s(int(state.range(0)), int(state.range(1)), PX), d(s.width, s.height, PX), m(s.width, s.height, 1);
    randomMask(m);
    run(state, s.bytes(), [&] {
        // The last branch is a single float per pixel, so it is instantiated with 4, unlike the
        // four-channel float case of BM_Copy.
        if constexpr (PX == 1)
            zyliCopy_8u_C1MR(s.ptr(), s.step, d.ptr(), d.step, s.roi(), m.ptr(), m.step);
        else if constexpr (PX == 3)
            zyliCopy_8u_C3MR(s.ptr(), s.step, d.ptr(), d.step, s.roi(), m.ptr(), m.step);
        else
            zyliCopy_32f_C1MR(s.ptr<float>(), s.step, d.ptr<float>(), d.step, s.roi(), m.ptr(), m.step);
    });
}
BENCHMARK(BM_CopyMasked<1>)->Apply(sizes);
BENCHMARK(BM_CopyMasked<3>)->Apply(sizes);
BENCHMARK(BM_CopyMasked<4>)->Apply(sizes);

#if defined(ZYL_HAVE_OPENCV)
template <int PX>
void BM_CopyMaskedOpenCV(benchmark::State& state)
{
    Image s(int(state.range(0)), int(state.range(1)), PX), d(s.width, s.height, PX), m(s.width, s.height, 1);
    randomMask(m);
    const int type = PX == 1 ? CV_8UC1 : PX == 3 ? CV_8UC3 : CV_32FC1;
    cv::Mat sm = s.mat(type), dm = d.mat(type), mm = m.mat(CV_8UC1);
    // The destination keeps its old pixels where the mask is zero. That relies on dm already
    // matching sm; copyTo would otherwise allocate a new, zeroed matrix.
    run(state, s.bytes(), [&] { sm.copyTo(dm, mm); });
}
BENCHMARK(BM_CopyMaskedOpenCV<1>)->Apply(sizes);
BENCHMARK(BM_CopyMaskedOpenCV<3>)->Apply(sizes);
BENCHMARK(BM_CopyMaskedOpenCV<4>)->Apply(sizes);
#endif

// ---- fills ---------------------------------------------------------------------

template <int PX>
void BM_Set(benchmark::State& state)
{
    // Only a destination is needed, and its padding argument is honoured as in the plain copies.
    Image d(int(state.range(0)), int(state.range(1)), PX, int(state.range(2)));
    // One value per channel, repeated for each pixel.
    const uint8_t v3[3] = {1, 2, 3};
    run(state, d.bytes(), [&] {
        if constexpr (PX == 1)
            zyliSet_8u_C1R(7, d.ptr(), d.step, d.roi());
        else if constexpr (PX == 3)
            zyliSet_8u_C3R(v3, d.ptr(), d.step, d.roi());
        else
            zyliSet_32f_C1R(1.5f, d.ptr<float>(), d.step, d.roi());
    });
}
BENCHMARK(BM_Set<1>)->Apply(sizes);
BENCHMARK(BM_Set<3>)->Apply(sizes);
BENCHMARK(BM_Set<4>)->Apply(sizes);

// For PX of 1 or 3 only: any other value would reach the three-channel call.
template <int PX>
void BM_SetMasked(benchmark::State& state)
{
    Image d(int(state.range(0)), int(state.range(1)), PX), m(d.width, d.height, 1);
    randomMask(m);
    const uint8_t v3[3] = {1, 2, 3};
    run(state, d.bytes(), [&] {
        if constexpr (PX == 1)
            zyliSet_8u_C1MR(7, d.ptr(), d.step, d.roi(), m.ptr(), m.step);
        else
            zyliSet_8u_C3MR(v3, d.ptr(), d.step, d.roi(), m.ptr(), m.step);
    });
}
BENCHMARK(BM_SetMasked<1>)->Apply(sizes);
BENCHMARK(BM_SetMasked<3>)->Apply(sizes);

#if defined(ZYL_HAVE_OPENCV)
template <int PX>
void BM_SetOpenCV(benchmark::State& state)
{
    Image d(int(state.range(0)), int(state.range(1)), PX, int(state.range(2)));
    const int type = PX == 1 ? CV_8UC1 : PX == 3 ? CV_8UC3 : CV_32FC1;
    cv::Mat dm = d.mat(type);
    // setTo uses as many scalar elements as the matrix has channels, so the one-byte case takes
    // just the 1, and the float case has its own 1.5.
    const cv::Scalar v = PX == 4 ? cv::Scalar(1.5) : cv::Scalar(1, 2, 3);
    run(state, d.bytes(), [&] { dm.setTo(v); });
}
BENCHMARK(BM_SetOpenCV<1>)->Apply(sizes);
BENCHMARK(BM_SetOpenCV<3>)->Apply(sizes);
BENCHMARK(BM_SetOpenCV<4>)->Apply(sizes);

template <int PX>
void BM_SetMaskedOpenCV(benchmark::State& state)
{
    Image d(int(state.range(0)), int(state.range(1)), PX), m(d.width, d.height, 1);
    randomMask(m);
    cv::Mat dm = d.mat(PX == 1 ? CV_8UC1 : CV_8UC3), mm = m.mat(CV_8UC1);
    run(state, d.bytes(), [&] { dm.setTo(cv::Scalar(1, 2, 3), mm); });
}
BENCHMARK(BM_SetMaskedOpenCV<1>)->Apply(sizes);
BENCHMARK(BM_SetMaskedOpenCV<3>)->Apply(sizes);
#endif

// ---- planar copies ------------------------------------------------------------------

template <class T, int K, bool Split>
void BM_Planar(benchmark::State& state)
{
    // T is the element, K the channel count, and Split chooses the direction: interleaved image to
    // planes, or planes to image.
    const int e = int(sizeof(T));
    Image img(int(state.range(0)), int(state.range(1)), K * e);
    std::vector<Image> planes;
    // The planes have equal geometry, which is why planes[0].step can stand for all of them in the
    // calls below.
    for (int c = 0; c < K; ++c)
        planes.emplace_back(img.width, img.height, e);
    T* p[K];
    for (int c = 0; c < K; ++c)
        p[c] = planes[size_t(c)].template ptr<T>();
    // A second array with const elements for the merging calls, because a T** does not convert to
    // a const T**.
    const T* cp[K];
    for (int c = 0; c < K; ++c)
        cp[c] = p[c];
    // The interleaved image holds as many bytes as the K planes together, so this is the
    // destination size in both directions.
    run(state, img.bytes(), [&] {
        if constexpr (Split) {
            // The tests go from specific to general: after the 1 and 2 byte cases, K == 3 means
            // float and the rest is float with four channels. A four-channel int16_t instance
            // would land in the last branch and fail to compile, so a new type needs its own test
            // before it.
            if constexpr (K == 3 && sizeof(T) == 1)
                zyliCopy_8u_C3P3R(img.ptr<T>(), img.step, p, planes[0].step, img.roi());
            else if constexpr (K == 4 && sizeof(T) == 1)
                zyliCopy_8u_C4P4R(img.ptr<T>(), img.step, p, planes[0].step, img.roi());
            else if constexpr (K == 3 && sizeof(T) == 2)
                zyliCopy_16s_C3P3R(img.ptr<T>(), img.step, p, planes[0].step, img.roi());
            else if constexpr (K == 3)
                zyliCopy_32f_C3P3R(img.ptr<T>(), img.step, p, planes[0].step, img.roi());
            else
                zyliCopy_32f_C4P4R(img.ptr<T>(), img.step, p, planes[0].step, img.roi());
        } else {
            if constexpr (K == 3 && sizeof(T) == 1)
                zyliCopy_8u_P3C3R(cp, planes[0].step, img.ptr<T>(), img.step, img.roi());
            else if constexpr (K == 4 && sizeof(T) == 1)
                zyliCopy_8u_P4C4R(cp, planes[0].step, img.ptr<T>(), img.step, img.roi());
            else if constexpr (K == 3 && sizeof(T) == 2)
                zyliCopy_16s_P3C3R(cp, planes[0].step, img.ptr<T>(), img.step, img.roi());
            else if constexpr (K == 3)
                zyliCopy_32f_P3C3R(cp, planes[0].step, img.ptr<T>(), img.step, img.roi());
            else
                zyliCopy_32f_P4C4R(cp, planes[0].step, img.ptr<T>(), img.step, img.roi());
        }
    });
}
BENCHMARK(BM_Planar<uint8_t, 3, true>)->Apply(sizes);
BENCHMARK(BM_Planar<uint8_t, 3, false>)->Apply(sizes);
BENCHMARK(BM_Planar<uint8_t, 4, true>)->Apply(sizes);
BENCHMARK(BM_Planar<uint8_t, 4, false>)->Apply(sizes);
BENCHMARK(BM_Planar<int16_t, 3, true>)->Apply(sizes);
BENCHMARK(BM_Planar<int16_t, 3, false>)->Apply(sizes);
BENCHMARK(BM_Planar<float, 3, true>)->Apply(sizes);
BENCHMARK(BM_Planar<float, 3, false>)->Apply(sizes);
BENCHMARK(BM_Planar<float, 4, true>)->Apply(sizes);
BENCHMARK(BM_Planar<float, 4, false>)->Apply(sizes);

#if defined(ZYL_HAVE_OPENCV)
template <class T, int K, bool Split>
void BM_PlanarOpenCV(benchmark::State& state)
{
    const int e = int(sizeof(T));
    // Two-byte elements map to the signed depth, matching the int16_t instances.
    const int depth = e == 1 ? CV_8U : e == 2 ? CV_16S : CV_32F;
    Image img(int(state.range(0)), int(state.range(1)), K * e);
    std::vector<Image> planes;
    for (int c = 0; c < K; ++c)
        planes.emplace_back(img.width, img.height, e);
    cv::Mat im = img.mat(CV_MAKETYPE(depth, K));
    std::vector<cv::Mat> pm;
    // Headers over the planes, in channel order. They have the right size and type beforehand, so
    // split fills the planes in place.
    for (int c = 0; c < K; ++c)
        pm.push_back(planes[size_t(c)].mat(CV_MAKETYPE(depth, 1)));
    run(state, img.bytes(), [&] {
        if constexpr (Split)
            cv::split(im, pm.data());
        else
            cv::merge(pm.data(), size_t(K), im);
    });
}
BENCHMARK(BM_PlanarOpenCV<uint8_t, 3, true>)->Apply(sizes);
BENCHMARK(BM_PlanarOpenCV<uint8_t, 3, false>)->Apply(sizes);
BENCHMARK(BM_PlanarOpenCV<uint8_t, 4, true>)->Apply(sizes);
BENCHMARK(BM_PlanarOpenCV<uint8_t, 4, false>)->Apply(sizes);
BENCHMARK(BM_PlanarOpenCV<int16_t, 3, true>)->Apply(sizes);
BENCHMARK(BM_PlanarOpenCV<int16_t, 3, false>)->Apply(sizes);
BENCHMARK(BM_PlanarOpenCV<float, 3, true>)->Apply(sizes);
BENCHMARK(BM_PlanarOpenCV<float, 3, false>)->Apply(sizes);
BENCHMARK(BM_PlanarOpenCV<float, 4, true>)->Apply(sizes);
BENCHMARK(BM_PlanarOpenCV<float, 4, false>)->Apply(sizes);
#endif

// ---- channel copies -------------------------------------------------------------------
// Kinds: 0 C3C1, 1 C1C3, 2 C4C1, 3 C1C4, 4 AC4C3, 5 C3AC4 (8u).

constexpr int kSrcChannels[6] = {3, 1, 4, 1, 4, 3};
// Indexed by kind together with kSrcChannels; the two tables, the branches in BM_Channel and the
// pairs in BM_ChannelOpenCV have to stay in step.
constexpr int kDstChannels[6] = {1, 3, 1, 4, 3, 4};

// Bytes are those of the whole destination image, even for kinds 1 and 3, where one channel of
// each pixel is the target.
template <int Kind>
void BM_Channel(benchmark::State& state)
{
    Image s(int(state.range(0)), int(state.range(1)), kSrcChannels[Kind]);
    Image d(s.width, s.height, kDstChannels[Kind]);
    run(state, d.bytes(), [&] {
        // The + 1 selects channel 1: from a three-channel row, bytes 1, 4, 7 and so on are used.
        // For the kinds that write into a multi-channel image the offset is on the destination
        // instead.
        if constexpr (Kind == 0)
            zyliCopy_8u_C3C1R(s.ptr() + 1, s.step, d.ptr(), d.step, s.roi());
        else if constexpr (Kind == 1)
            zyliCopy_8u_C1C3R(s.ptr(), s.step, d.ptr() + 1, d.step, s.roi());
        else if constexpr (Kind == 2)
            zyliCopy_8u_C4C1R(s.ptr() + 1, s.step, d.ptr(), d.step, s.roi());
        else if constexpr (Kind == 3)
            zyliCopy_8u_C1C4R(s.ptr(), s.step, d.ptr() + 1, d.step, s.roi());
        else if constexpr (Kind == 4)
            zyliCopy_8u_AC4C3R(s.ptr(), s.step, d.ptr(), d.step, s.roi());
        else
            zyliCopy_8u_C3AC4R(s.ptr(), s.step, d.ptr(), d.step, s.roi());
    });
}
BENCHMARK(BM_Channel<0>)->Apply(sizes);
BENCHMARK(BM_Channel<1>)->Apply(sizes);
BENCHMARK(BM_Channel<2>)->Apply(sizes);
BENCHMARK(BM_Channel<3>)->Apply(sizes);
BENCHMARK(BM_Channel<4>)->Apply(sizes);
BENCHMARK(BM_Channel<5>)->Apply(sizes);

#if defined(ZYL_HAVE_OPENCV)
template <int Kind>
void BM_ChannelOpenCV(benchmark::State& state)
{
    Image s(int(state.range(0)), int(state.range(1)), kSrcChannels[Kind]);
    Image d(s.width, s.height, kDstChannels[Kind]);
    cv::Mat sm = s.mat(CV_8UC(kSrcChannels[Kind])), dm = d.mat(CV_8UC(kDstChannels[Kind]));
    // Channel 1 out of or into channel 1; all three colour channels for
    // AC4C3 and C3AC4.
    std::vector<int> pairs;
    // Each pair is a source channel followed by a destination channel, so {1, 0} takes channel 1
    // into the only channel of the destination.
    if constexpr (Kind == 0 || Kind == 2)
        pairs = {1, 0};
    else if constexpr (Kind == 1 || Kind == 3)
        pairs = {0, 1};
    else
        pairs = {0, 0, 1, 1, 2, 2};
    // The last argument counts pairs, not integers: 2 / 2 = 1 for a single channel, 6 / 2 = 3 for
    // the colour channels. mixChannels needs an allocated destination, which dm provides over d's
    // memory.
    run(state, d.bytes(), [&] { cv::mixChannels(&sm, 1, &dm, 1, pairs.data(), pairs.size() / 2); });
}
BENCHMARK(BM_ChannelOpenCV<0>)->Apply(sizes);
BENCHMARK(BM_ChannelOpenCV<1>)->Apply(sizes);
BENCHMARK(BM_ChannelOpenCV<2>)->Apply(sizes);
BENCHMARK(BM_ChannelOpenCV<3>)->Apply(sizes);
BENCHMARK(BM_ChannelOpenCV<4>)->Apply(sizes);
BENCHMARK(BM_ChannelOpenCV<5>)->Apply(sizes);
#endif

} // namespace
