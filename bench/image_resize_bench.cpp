// Resizes against OpenCV's cv::resize (single-threaded, when installed) on
// the same images: nearest, linear and cubic (OpenCV's cubic is B = 0,
// C = 0.75, the parameters ours is given here), and our three-lobe Lanczos
// beside OpenCV's four-lobe one (no lobe count in common). 8u with one, three
// and four channels and 32f with one; 1920x1080 to 1280x720, 960x540 and
// 3840x2160, and 4096x4096 to 1000x1000. Bytes per second of destination.
// The spec object and the work buffer are built outside the timed loop.
// 8-bit cubic and Lanczos run in the float mode the 32-bit Inits build and,
// as ".../q14", after the switch to the fixed-point tables.
// libvips (one thread, its operation cache off, when installed) as
// "vips/...": vips_resize with the kernel of the same name (its cubic is
// Catmull-Rom, B = 0, C = 0.5; its Lanczos has three lobes), the result
// written into a memory image each time; the source is wrapped once.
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
#ifdef ZYL_HAVE_VIPS
#include <vips/vips.h>
#endif

namespace {

// Source width and height, then destination width and height, in pixels.
struct Case {
    int sw, sh, dw, dh;
};
// The ratios cover a fractional reduction (1.5), an exact one (2), an enlargement by 2 and a large
// uneven reduction (4.096).
const Case kCases[] = {{1920, 1080, 1280, 720}, {1920, 1080, 960, 540}, {1920, 1080, 3840, 2160},
                       {4096, 4096, 1000, 1000}};

enum class Kind { Nearest, Linear, Cubic, Lanczos };

// The text becomes part of the benchmark name, so changing it breaks command-line filters that
// match the old one.
const char* name(Kind k)
{
    return k == Kind::Nearest ? "Nearest" : k == Kind::Linear ? "Linear" : k == Kind::Cubic ? "Cubic" : "Lanczos";
}

// Source and destination with 64-byte aligned rows, random contents.
struct Images {
    // sstep and dstep are the source and destination row lengths in bytes, each rounded up to a
    // multiple of 64. A 1000-pixel row with three 8-bit channels takes 3000 bytes and gets a step
    // of 3008.
    int sw, sh, dw, dh, c, e, sstep, dstep;
    std::vector<uint8_t> src, dst;
    Images(const Case& k, int channels, int elem)
        : sw(k.sw), sh(k.sh), dw(k.dw), dh(k.dh), c(channels), e(elem), sstep((k.sw * channels * elem + 63) / 64 * 64),
          dstep((k.dw * channels * elem + 63) / 64 * 64)
    {
        src.resize(size_t(sstep) * sh + 64);
        dst.resize(size_t(dstep) * dh + 64);
        std::mt19937 g(3);
        if (elem == 4) {
            // Floats are drawn directly from 0 to 1, because random bit patterns would bring in
            // NaNs and denormals that distort the timing.
            std::uniform_real_distribution<float> u(0.0f, 1.0f);
            for (size_t i = 0; i + 4 <= src.size(); i += 4) {
                const float v = u(g);
                std::memcpy(&src[i], &v, 4);
            }
        } else {
            for (auto& b : src)
                b = uint8_t(g());
        }
    }
    // Counts destination pixels without row padding. The cast comes first so that the whole
    // product is computed in 64 bits.
    int64_t bytes() const { return int64_t(dw) * dh * c * e; }
};

template <class T>
using Fn = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiPoint, RoiSize, BorderKind, const T*, const ResizeSpec*,
                          uint8_t*);
// The nearest functions take no border kind and no border value, so they need a pointer type of
// their own.
template <class T>
using NearestFn = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiPoint, RoiSize, const ResizeSpec*, uint8_t*);

// Runs one resize of this library. The order is fixed by what each step needs: the sizes, the spec
// built in its buffer, the optional mode switch, the work buffer size read from that spec, and
// then the timed loop. f is called for the filtering kinds and nf for Nearest.
template <class T>
void ours(benchmark::State& st, Kind k, const Case& cs, int c, Fn<T> f, NearestFn<T> nf, bool q14 = false)
{
    Images im(cs, c, sizeof(T));
    const RoiSize src{cs.sw, cs.sh}, dst{cs.dw, cs.dh};
    int32_t specSize = 0, initSize = 0;
    const int interp = k == Kind::Nearest ? 1 : k == Kind::Linear ? 2 : k == Kind::Cubic ? 6 : 16;
    zyliResizeGetSize_8u(src, dst, interp, 0, &specSize, &initSize);
    // The spec lives in a plain byte vector and s points into it, so spec must stay alive and keep
    // its size until the last resize. init is passed to the cubic and Lanczos Inits; the nearest
    // and linear ones take no such buffer.
    std::vector<uint8_t> spec(static_cast<size_t>(specSize)), init(static_cast<size_t>(initSize));
    ResizeSpec* s = reinterpret_cast<ResizeSpec*>(spec.data());
    const bool u8 = sizeof(T) == 1;
    StatusCode made;
    if (k == Kind::Nearest)
        made = u8 ? zyliResizeNearestInit_8u(src, dst, s) : zyliResizeNearestInit_32f(src, dst, s);
    else if (k == Kind::Linear)
        made = u8 ? zyliResizeLinearInit_8u(src, dst, s) : zyliResizeLinearInit_32f(src, dst, s);
    else if (k == Kind::Cubic)
        made = u8 ? zyliResizeCubicInit_8u(src, dst, 0.0f, 0.75f, s, init.data())
                  : zyliResizeCubicInit_32f(src, dst, 0.0f, 0.75f, s, init.data());
    else
        made = u8 ? zyliResizeLanczosInit_8u(src, dst, 3, s, init.data())
                  : zyliResizeLanczosInit_32f(src, dst, 3, s, init.data());
    // Without a usable spec the later calls would have nothing valid to work from, so the
    // benchmark ends here, before its timed loop.
    if (made != StatusOk) {
        st.SkipWithError("Init failed");
        return;
    }
    // The switch acts on a finished spec, so it has to follow the Init. It also comes before the
    // buffer size query, which reads the same spec.
    if (q14)
        zyliResizeSetMode(1, s);
    int32_t bufSize = 0;
    zyliResizeGetBufferSize_8u(s, dst, c, &bufSize);
    std::vector<uint8_t> buf(static_cast<size_t>(bufSize));
    const T* ps = reinterpret_cast<const T*>(im.src.data());
    T* pd = reinterpret_cast<T*>(im.dst.data());
    for (auto _ : st) {
        const StatusCode r = k == Kind::Nearest ? nf(ps, im.sstep, pd, im.dstep, RoiPoint{0, 0}, dst, s, buf.data())
                                                : f(ps, im.sstep, pd, im.dstep, RoiPoint{0, 0}, dst, 1, nullptr, s,
                                                    buf.data());
        if (r != StatusOk)
            st.SkipWithError("resize failed");
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * im.bytes());
}

#ifdef ZYL_HAVE_OPENCV
void peer(benchmark::State& st, Kind k, const Case& cs, int c, int depth)
{
    Images im(cs, c, depth == CV_8U ? 1 : 4);
    // Both matrices wrap the buffers of im without copying.
    cv::Mat s(cs.sh, cs.sw, CV_MAKETYPE(depth, c), im.src.data(), size_t(im.sstep));
    cv::Mat d(cs.dh, cs.dw, CV_MAKETYPE(depth, c), im.dst.data(), size_t(im.dstep));
    const int interp = k == Kind::Nearest ? cv::INTER_NEAREST_EXACT : k == Kind::Linear ? cv::INTER_LINEAR
                     : k == Kind::Cubic   ? cv::INTER_CUBIC : cv::INTER_LANCZOS4;
    for (auto _ : st) {
        // d already has the requested size and type, so OpenCV writes into im.dst and allocates no
        // new output. The zero factors make it derive the scale from the two sizes.
        cv::resize(s, d, d.size(), 0, 0, interp);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * im.bytes());
}
#endif

#ifdef ZYL_HAVE_VIPS
void vipsPeer(benchmark::State& st, Kind k, const Case& cs, int c, bool f32)
{
    // Start-up happens once per process, on the first libvips benchmark, and its result is kept:
    // after a failure the later ones are skipped too. VIPS_INIT returns non-zero on failure.
    static const bool started = [] {
        if (VIPS_INIT("zylimage_bench"))
            return false;
        vips_concurrency_set(1);
        // The loop repeats an identical operation, which the cache could otherwise answer without
        // computing it again.
        vips_cache_set_max(0);
        return true;
    }();
    if (!started) {
        st.SkipWithError("libvips did not start");
        return;
    }
    const int e = f32 ? 4 : 1;
    // The rows are packed without padding, the layout vips_image_new_from_memory expects. It does
    // not copy the pixels, so src must outlive in.
    std::vector<uint8_t> src(size_t(cs.sw) * cs.sh * c * e);
    std::mt19937 g(3);
    for (auto& b : src)
        b = uint8_t(g());
    // Converts in place: the first byte of each group of four is read before the float overwrites
    // the group, giving values from 0 to 1.
    if (f32)
        for (size_t i = 0; i + 4 <= src.size(); i += 4) {
            const float v = float(src[i]) / 255.0f;
            std::memcpy(&src[i], &v, 4);
        }
    VipsImage* in = vips_image_new_from_memory(src.data(), src.size(), cs.sw, cs.sh, c,
                                               f32 ? VIPS_FORMAT_FLOAT : VIPS_FORMAT_UCHAR);
    const VipsKernel kernel = k == Kind::Nearest ? VIPS_KERNEL_NEAREST : k == Kind::Linear ? VIPS_KERNEL_LINEAR
                            : k == Kind::Cubic   ? VIPS_KERNEL_CUBIC : VIPS_KERNEL_LANCZOS3;
    // libvips takes scale factors, not a target size. For 1920x1080 to 1280x720 both are about
    // 0.667.
    const double hs = double(cs.dw) / cs.sw, vs = double(cs.dh) / cs.sh;
    for (auto _ : st) {
        VipsImage* out = nullptr;
        VipsImage* mem = vips_image_new_memory();
        // vips_resize just sets up a lazy pipeline; the pixels are computed when it is written to
        // mem. Leaving out the write would time almost nothing.
        if (vips_resize(in, &out, hs, "vscale", vs, "kernel", kernel, nullptr) || vips_image_write(out, mem)) {
            st.SkipWithError("vips_resize failed");
            // out is still null if vips_resize itself failed, but set if the write failed.
            if (out)
                g_object_unref(out);
            g_object_unref(mem);
            break;
        }
        benchmark::DoNotOptimize(VIPS_IMAGE_ADDR(mem, 0, 0));
        // Both images are released in each iteration, or memory would grow with the iteration
        // count.
        g_object_unref(out);
        g_object_unref(mem);
    }
    // The break after a failure also leads here, so the source image is released on both paths.
    g_object_unref(in);
    st.SetBytesProcessed(st.iterations() * int64_t(cs.dw) * cs.dh * c * e);
}
#endif

Fn<uint8_t> fn8(Kind k, int c)
{
    switch (k) {
    case Kind::Linear:
        return c == 1 ? zyliResizeLinear_8u_C1R : c == 3 ? zyliResizeLinear_8u_C3R : zyliResizeLinear_8u_C4R;
    case Kind::Cubic:
        return c == 1 ? zyliResizeCubic_8u_C1R : c == 3 ? zyliResizeCubic_8u_C3R : zyliResizeCubic_8u_C4R;
    // Nearest lands here as well and gets a Lanczos pointer, which does no harm because ours calls
    // nf for that kind.
    default:
        return c == 1 ? zyliResizeLanczos_8u_C1R : c == 3 ? zyliResizeLanczos_8u_C3R : zyliResizeLanczos_8u_C4R;
    }
}

Fn<float> fn32(Kind k)
{
    return k == Kind::Linear ? zyliResizeLinear_32f_C1R : k == Kind::Cubic ? zyliResizeCubic_32f_C1R
                                                                           : zyliResizeLanczos_32f_C1R;
}

NearestFn<uint8_t> near8(int c)
{
    return c == 1 ? zyliResizeNearest_8u_C1R : c == 3 ? zyliResizeNearest_8u_C3R : zyliResizeNearest_8u_C4R;
}

// The initialiser registers the benchmarks before main. For each kind, case and pixel type there
// is one run of this library, plus one for each installed peer under the same name tail.
const bool registered = [] {
#ifdef ZYL_HAVE_OPENCV
    cv::setNumThreads(1);
#endif
    for (Kind k : {Kind::Nearest, Kind::Linear, Kind::Cubic, Kind::Lanczos})
        for (const Case& cs : kCases)
            for (int c : {1, 3, 4, 0}) { // 0: 32f C1
                // c = 0 stands for single-channel float. A full name looks like
                // zyl/Cubic/8u_C3/1920x1080->1280x720/q14.
                const std::string type = c ? "8u_C" + std::to_string(c) : std::string("32f_C1");
                const std::string tail = std::string(name(k)) + "/" + type + "/" + std::to_string(cs.sw) + "x" +
                                         std::to_string(cs.sh) + "->" + std::to_string(cs.dw) + "x" +
                                         std::to_string(cs.dh);
                if (c) {
                    // k, cs and c are captured by value, since the lambda runs long after these
                    // loops have ended.
                    benchmark::RegisterBenchmark(("zyl/" + tail).c_str(), [=](benchmark::State& st) {
                        ours<uint8_t>(st, k, cs, c, fn8(k, c), near8(c));
                    });
                    if (k == Kind::Cubic || k == Kind::Lanczos)
                        benchmark::RegisterBenchmark(("zyl/" + tail + "/q14").c_str(), [=](benchmark::State& st) {
                            ours<uint8_t>(st, k, cs, c, fn8(k, c), near8(c), true);
                        });
                } else
                    benchmark::RegisterBenchmark(("zyl/" + tail).c_str(), [=](benchmark::State& st) {
                        ours<float>(st, k, cs, 1, fn32(k), zyliResizeNearest_32f_C1R);
                    });
#ifdef ZYL_HAVE_OPENCV
                benchmark::RegisterBenchmark(("cv/" + tail).c_str(), [=](benchmark::State& st) {
                    // The 0 that marks float is turned back into a real channel count of 1.
                    peer(st, k, cs, c ? c : 1, c ? CV_8U : CV_32F);
                });
#endif
#ifdef ZYL_HAVE_VIPS
                // (Wall time: libvips computes on a worker thread.)
                benchmark::RegisterBenchmark(("vips/" + tail).c_str(), [=](benchmark::State& st) {
                    vipsPeer(st, k, cs, c ? c : 1, c == 0);
                })->UseRealTime();
#endif
            }
    return true;
}();

} // namespace
