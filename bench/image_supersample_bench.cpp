// Super-sampling downscale against OpenCV's cv::resize with INTER_AREA
// (single-threaded, when installed) and libvips' vips_resize (one thread,
// operation cache off, default kernel; it box-filters the integer part of
// the shrink, when installed) on the same images: 8u with one, three and four
// channels and 32f with one, 1920x1080 and 3840x2160 sources shrunk by 2, 3,
// 4 and 1.5. Bytes per second of destination; the spec object and the work
// buffer are built outside the timed loop. The antialiasing resize
// ("ResizeAntialiasing/...", linear and three-lobe Lanczos, replicated
// border) beside vips_resize with the kernel of the same name. libvips
// computes on a worker thread, so its rates are by wall time.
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

// The destination size is computed in integers, multiplying before dividing: for 3:2 a width of
// 1920 gives 1920 * 2 / 3 = 1280, where dividing first would give 0. A remainder would be dropped.
struct Case {
    int sw, sh;
    int num, den; // destination = source * den / num
    int dw() const { return sw * den / num; }
    int dh() const { return sh * den / num; }
};
// Both sides of each source divide exactly by its ratio (1080 / 4 = 270, 2160 * 2 / 3 = 1440), so
// the horizontal and vertical shrink are equal. A new entry with a remainder would make them
// differ slightly, and the peers derive their scales from these sizes.
const Case kCases[] = {{1920, 1080, 2, 1}, {1920, 1080, 3, 1}, {1920, 1080, 4, 1}, {1920, 1080, 3, 2},
                       {3840, 2160, 2, 1}, {3840, 2160, 3, 1}, {3840, 2160, 4, 1}, {3840, 2160, 3, 2}};

// Owns the pixels of one run. The library and OpenCV callers use the byte steps kept here, while
// the libvips caller assumes rows without padding.
struct Images {
    int sw, sh, dw, dh, c, e, sstep, dstep;
    std::vector<uint8_t> src, dst;
    // Row steps are in bytes, rounded up to a multiple of 64: a one-channel 8u destination 480
    // wide gets (480 + 63) / 64 * 64 = 512.
    Images(const Case& k, int channels, int elem)
        : sw(k.sw), sh(k.sh), dw(k.dw()), dh(k.dh()), c(channels), e(elem),
          sstep((k.sw * channels * elem + 63) / 64 * 64), dstep((k.dw() * channels * elem + 63) / 64 * 64)
    {
        // Both buffers have 64 bytes beyond the last row. resize also writes zeros to them, so the
        // destination has been touched before timing starts.
        src.resize(size_t(sstep) * sh + 64);
        dst.resize(size_t(dstep) * dh + 64);
        // The fixed seed gives ours and the peers identical pixels for the same case, channel
        // count and element size.
        std::mt19937 g(3);
        // Four-byte elements are filled as floats in [0, 1), since random bytes read as floats
        // would include NaNs, infinities and denormals. The memcpy stores each float into the byte
        // buffer without breaking aliasing rules.
        if (elem == 4) {
            std::uniform_real_distribution<float> u(0.0f, 1.0f);
            for (size_t i = 0; i + 4 <= src.size(); i += 4) {
                const float v = u(g);
                std::memcpy(&src[i], &v, 4);
            }
        } else {
            // Each byte takes the low eight bits of one draw, so all 256 values occur; row
            // padding, where present, is filled as well.
            for (auto& b : src)
                b = uint8_t(g());
        }
    }
    // Counts destination pixels without row padding: 960x540 with three 8u channels is 1,555,200
    // bytes. The first factor is widened, so the product is formed in 64 bits.
    int64_t bytes() const { return int64_t(dw) * dh * c * e; }
};

// The channel count is not part of this type, so the compiler cannot check it: the function passed
// must match the c given with it.
template <class T>
using Fn = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiPoint, RoiSize, const ResizeSpec*, uint8_t*);

// Set-up runs in a fixed order: ask for the spec size, build the spec, then ask that built spec
// for the work buffer size. Only the resize call is repeated in the timed loop.
template <class T>
void ours(benchmark::State& st, const Case& cs, int c, Fn<T> f)
{
    Images im(cs, c, sizeof(T));
    const RoiSize src{cs.sw, cs.sh}, dst{cs.dw(), cs.dh()};
    int32_t specSize = 0, initSize = 0;
    zyliResizeGetSize_8u(src, dst, 8, 0, &specSize, &initSize);
    std::vector<uint8_t> spec(static_cast<size_t>(specSize));
    // The spec lives inside the byte vector, so the vector must stay alive and keep its size while
    // s is in use.
    ResizeSpec* s = reinterpret_cast<ResizeSpec*>(spec.data());
    if (zyliResizeSuperInit_8u(src, dst, s) != StatusOk) {
        st.SkipWithError("Init failed");
        return;
    }
    int32_t bufSize = 0;
    zyliResizeGetBufferSize_8u(s, dst, c, &bufSize);
    std::vector<uint8_t> buf(static_cast<size_t>(bufSize));
    const T* ps = reinterpret_cast<const T*>(im.src.data());
    T* pd = reinterpret_cast<T*>(im.dst.data());
    for (auto _ : st) {
        // A zero offset with the full destination size makes each call produce the whole image
        // rather than a tile.
        if (f(ps, im.sstep, pd, im.dstep, RoiPoint{0, 0}, dst, s, buf.data()) != StatusOk)
            st.SkipWithError("resize failed");
        // Makes the compiler assume that memory is read here, so writes to the destination count
        // as used in every iteration.
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * im.bytes());
}


// Differs from Fn by a border kind and a pointer to a border value, placed between the size and
// the spec.
template <class T>
using AaFn = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiPoint, RoiSize, BorderKind, const T*, const ResizeSpec*,
                            uint8_t*);

// Unlike the super-sampling path, the init step here needs a scratch buffer of its own. The kernel
// is fixed when the spec is built, so the same f serves both linear and Lanczos.
template <class T>
void oursAa(benchmark::State& st, const Case& cs, int c, bool lanczos, AaFn<T> f)
{
    Images im(cs, c, sizeof(T));
    const RoiSize src{cs.sw, cs.sh}, dst{cs.dw(), cs.dh()};
    int32_t specSize = 0, initSize = 0;
    // The size query and the init call below branch on the same flag and must agree, because the
    // spec and scratch buffers are sized for the kernel named here.
    zyliResizeGetSize_8u(src, dst, lanczos ? 16 : 2, 1, &specSize, &initSize);
    std::vector<uint8_t> spec(static_cast<size_t>(specSize)), init(static_cast<size_t>(initSize));
    ResizeSpec* s = reinterpret_cast<ResizeSpec*>(spec.data());
    const StatusCode made = lanczos ? zyliResizeAntialiasingLanczosInit(src, dst, 3, s, init.data())
                                    : zyliResizeAntialiasingLinearInit(src, dst, s, init.data());
    if (made != StatusOk) {
        st.SkipWithError("Init failed");
        return;
    }
    int32_t bufSize = 0;
    zyliResizeGetBufferSize_8u(s, dst, c, &bufSize);
    std::vector<uint8_t> buf(static_cast<size_t>(bufSize));
    const T* ps = reinterpret_cast<const T*>(im.src.data());
    T* pd = reinterpret_cast<T*>(im.dst.data());
    for (auto _ : st) {
        // The border kind is passed as 1 with no border value.
        if (f(ps, im.sstep, pd, im.dstep, RoiPoint{0, 0}, dst, 1, nullptr, s, buf.data()) != StatusOk)
            st.SkipWithError("resize failed");
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * im.bytes());
}

#ifdef ZYL_HAVE_OPENCV
// The cv::Mat objects are headers over the Images buffers with their own row steps; no pixels are
// copied, and im must outlive them.
void peer(benchmark::State& st, const Case& cs, int c, int depth)
{
    cv::setNumThreads(1);
    // A depth other than CV_8U is taken to have four-byte elements, which holds for the CV_32F
    // callers.
    Images im(cs, c, depth == CV_8U ? 1 : 4);
    cv::Mat s(cs.sh, cs.sw, CV_MAKETYPE(depth, c), im.src.data(), size_t(im.sstep));
    // The destination already has the size and type that cv::resize will ask for, so it writes
    // into im.dst and does not allocate inside the timed loop.
    cv::Mat d(cs.dh(), cs.dw(), CV_MAKETYPE(depth, c), im.dst.data(), size_t(im.dstep));
    for (auto _ : st) {
        cv::resize(s, d, d.size(), 0, 0, cv::INTER_AREA);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * im.bytes());
}
#endif

#ifdef ZYL_HAVE_VIPS
void vipsPeer(benchmark::State& st, const Case& cs, int c, bool f32, VipsKernel kernel = VIPS_KERNEL_LANCZOS3)
{
    // Runs once, on the first libvips benchmark, and the outcome is remembered: if start-up fails,
    // each later call is skipped too. VIPS_INIT returns nonzero on failure.
    static const bool started = [] {
        if (VIPS_INIT("zylimage_bench"))
            return false;
        vips_concurrency_set(1);
        // With the cache on, repeating the same resize of the same image could be answered from an
        // earlier iteration instead of being computed.
        vips_cache_set_max(0);
        return true;
    }();
    if (!started) {
        st.SkipWithError("libvips did not start");
        return;
    }
    Images im(cs, c, f32 ? 4 : 1);
    // libvips takes no row step and uses this memory without copying it. That works because the
    // source widths, 1920 and 3840, are multiples of 64, so sstep equals the packed row (1920 * 3
    // = 5760 = 90 * 64). A width that needed padding would shift every following row.
    VipsImage* in = vips_image_new_from_memory(im.src.data(), size_t(cs.sw) * cs.sh * c * im.e, cs.sw, cs.sh, c,
                                               f32 ? VIPS_FORMAT_FLOAT : VIPS_FORMAT_UCHAR);
    const double hs = double(cs.dw()) / cs.sw, vs = double(cs.dh()) / cs.sh;
    for (auto _ : st) {
        VipsImage* out = nullptr;
        // libvips evaluates lazily: vips_resize mainly sets up the operation, and writing to the
        // memory image makes it compute the pixels. Both therefore belong inside the timed loop.
        VipsImage* mem = vips_image_new_memory();
        if (vips_resize(in, &out, hs, "vscale", vs, "kernel", kernel, nullptr) || vips_image_write(out, mem)) {
            st.SkipWithError("vips_resize failed");
            // out is still null if vips_resize itself failed, but set if only the write failed.
            // The break leads to the release of the input below.
            if (out)
                g_object_unref(out);
            g_object_unref(mem);
            break;
        }
        benchmark::DoNotOptimize(VIPS_IMAGE_ADDR(mem, 0, 0));
        // Both images are released in each iteration; otherwise a full result would stay allocated
        // per pass.
        g_object_unref(out);
        g_object_unref(mem);
    }
    // The input refers to im's memory, so it is released before im goes out of scope.
    g_object_unref(in);
    st.SetBytesProcessed(st.iterations() * im.bytes());
}
#endif

// A channel count other than 1 or 3 falls through to the four-channel function.
Fn<uint8_t> fn8(int c)
{
    return c == 1 ? zyliResizeSuper_8u_C1R : c == 3 ? zyliResizeSuper_8u_C3R : zyliResizeSuper_8u_C4R;
}

// Gives names such as 1920x1080/3:2.
std::string caseName(const Case& cs)
{
    return std::to_string(cs.sw) + "x" + std::to_string(cs.sh) + "/" + std::to_string(cs.num) + ":" +
           std::to_string(cs.den);
}

// The initialiser registers everything before main starts. The lambdas run later, so they capture
// the case and its options by value rather than by reference to loop variables.
const bool registered = [] {
    for (const Case& cs : kCases) {
        const std::string n = caseName(cs);
        for (int c : {1, 3, 4}) {
            const std::string t = "ResizeSuper/8u_C" + std::to_string(c) + "/" + n;
            benchmark::RegisterBenchmark(t.c_str(), [cs, c](benchmark::State& st) { ours<uint8_t>(st, cs, c, fn8(c)); });
#ifdef ZYL_HAVE_OPENCV
            benchmark::RegisterBenchmark(("opencv/" + t).c_str(),
                                         [cs, c](benchmark::State& st) { peer(st, cs, c, CV_8U); });
#endif
#ifdef ZYL_HAVE_VIPS
            benchmark::RegisterBenchmark(("vips/" + t).c_str(),
                                         [cs, c](benchmark::State& st) { vipsPeer(st, cs, c, false); })
                ->UseRealTime();
#endif
        }
        const std::string t = "ResizeSuper/32f_C1/" + n;
        benchmark::RegisterBenchmark(t.c_str(),
                                     [cs](benchmark::State& st) { ours<float>(st, cs, 1, zyliResizeSuper_32f_C1R); });
#ifdef ZYL_HAVE_OPENCV
        benchmark::RegisterBenchmark(("opencv/" + t).c_str(), [cs](benchmark::State& st) { peer(st, cs, 1, CV_32F); });
#endif
#ifdef ZYL_HAVE_VIPS
        benchmark::RegisterBenchmark(("vips/" + t).c_str(), [cs](benchmark::State& st) { vipsPeer(st, cs, 1, true); })
            ->UseRealTime();
#endif
    }
    // Antialiasing is measured on the 1920-wide sources alone: four ratios, three channel counts
    // and two kernels make 24 cases of ours.
    for (const Case& cs : kCases) {
        if (cs.sw != 1920)
            continue;
        const std::string n = caseName(cs);
        for (int c : {1, 3, 4})
            for (bool lz : {false, true}) {
                const std::string t = std::string("ResizeAntialiasing/") + (lz ? "lanczos3" : "linear") + "/8u_C" +
                                      std::to_string(c) + "/" + n;
                benchmark::RegisterBenchmark(t.c_str(), [cs, c, lz](benchmark::State& st) {
                    // The function depends on the channel count alone; lz reaches oursAa
                    // separately and decides which spec is built.
                    oursAa<uint8_t>(st, cs, c, lz, c == 1 ? zyliResizeAntialiasing_8u_C1R : c == 3 ? zyliResizeAntialiasing_8u_C3R : zyliResizeAntialiasing_8u_C4R);
                });
#ifdef ZYL_HAVE_VIPS
                benchmark::RegisterBenchmark(("vips/" + t).c_str(), [cs, c, lz](benchmark::State& st) {
                    vipsPeer(st, cs, c, false, lz ? VIPS_KERNEL_LANCZOS3 : VIPS_KERNEL_LINEAR);
                })->UseRealTime();
#endif
            }
    }
    return true;
}();

} // namespace
