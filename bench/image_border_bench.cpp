// Border copies against OpenCV's copyMakeBorder (single-threaded) on the
// same images: constant, replicate, mirror (BORDER_REFLECT_101) and wrap
// borders of `kMargin` pixels on every side around sources of 64x64,
// 1920x1080 and 8192x8192 pixels. Rates are bytes of destination a second.
#include "zylimage.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

// The destination grows by twice this in both directions, so a 64x64 source fills an 80x80
// destination. run() also passes it as the top and left offset of the source.
constexpr int kMargin = 8;

// Owns one 64-byte aligned buffer through a raw pointer. Copying is deleted because two owners
// would free the same block.
struct Image {
    uint8_t* p = nullptr;
    int64_t step = 0;
    Image(int w, int h, int pixelBytes)
    {
        // Rounding the row up to a multiple of 64 keeps each row start aligned: 80 pixels of 3
        // bytes are 240 bytes and get a step of 256. It also makes the total size a multiple of
        // the alignment, as aligned_alloc expects.
        step = (int64_t(w) * pixelBytes + 63) / 64 * 64;
        p = static_cast<uint8_t*>(std::aligned_alloc(64, size_t(step * h)));
        // The fill covers the row padding too and touches the memory before the timed loop starts.
        // The bytes run 3, 10, 17 and so on, modulo 256.
        for (int64_t i = 0; i < step * h; ++i)
            p[i] = uint8_t(i * 7 + 3);
    }
    ~Image() { std::free(p); }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
};

enum class Rule { Const, Replicate, Mirror, Wrap };

// pixelBytes counts all channels of a pixel, since it sizes the buffers and the reported rate; it
// has to agree with cvType, which is read only when OpenCV is present.
struct Kind {
    const char* name;
    int pixelBytes;
    int cvType;
    // Our export for the rule (R form), through byte pointers.
    std::function<StatusCode(Rule, const uint8_t*, int32_t, RoiSize, uint8_t*, int32_t, RoiSize, int32_t, int32_t)> call;
};

#ifdef ZYL_HAVE_OPENCV
#define ZYLB_CV(t) t
#else
// The CV_ names exist only with OpenCV's headers. Here the argument is dropped unexpanded, so the
// tables below still compile.
#define ZYLB_CV(t) 0
#endif

// Builds a Kind whose lambda casts the byte pointers back to T and picks the export by token
// pasting. The value argument is expanded inside the lambda, so an entry may name the local array
// values (several channels) or give a scalar (one channel); the cast to void covers the scalar
// entries, which leave the array unused. Rule::Wrap would fall into the mirror default, so wrap
// cases go through kWrap.
#define ZYLB_KIND(T, t, lay, bytes, cv, value)                                                                        \
    Kind                                                                                                              \
    {                                                                                                                 \
        #t "_" #lay, bytes, ZYLB_CV(cv),                                                                              \
            [](Rule r, const uint8_t* s, int32_t ss, RoiSize sr, uint8_t* d, int32_t ds, RoiSize dr, int32_t tp,      \
               int32_t lf) -> StatusCode {                                                                            \
                const T* src = reinterpret_cast<const T*>(s);                                                         \
                T* dst = reinterpret_cast<T*>(d);                                                                     \
                static const T values[4] = {T(1), T(2), T(3), T(4)};                                                  \
                (void)values;                                                                                         \
                switch (r) {                                                                                          \
                case Rule::Const:                                                                                     \
                    return zyliCopyConstBorder_##t##_##lay##R(src, ss, sr, dst, ds, dr, tp, lf, value);               \
                case Rule::Replicate:                                                                                 \
                    return zyliCopyReplicateBorder_##t##_##lay##R(src, ss, sr, dst, ds, dr, tp, lf);                  \
                default:                                                                                              \
                    return zyliCopyMirrorBorder_##t##_##lay##R(src, ss, sr, dst, ds, dr, tp, lf);                     \
                }                                                                                                     \
            }                                                                                                         \
    }

const Kind kKinds[] = {
    ZYLB_KIND(uint8_t, 8u, C1, 1, CV_8UC1, uint8_t(1)),   ZYLB_KIND(uint8_t, 8u, C3, 3, CV_8UC3, values),
    ZYLB_KIND(uint8_t, 8u, C4, 4, CV_8UC4, values), ZYLB_KIND(uint16_t, 16u, C1, 2, CV_16UC1, uint16_t(1)),
    ZYLB_KIND(float, 32f, C1, 4, CV_32FC1, 1.0f),   ZYLB_KIND(float, 32f, C3, 12, CV_32FC3, values),
};

// Kept apart from kKinds because its lambda ignores the rule and wraps in every case; in that
// table it would run under the names of the other three rules.
const Kind kWrap = {"32f_C1", 4, ZYLB_CV(CV_32FC1),
                    [](Rule, const uint8_t* s, int32_t ss, RoiSize sr, uint8_t* d, int32_t ds, RoiSize dr, int32_t tp,
                       int32_t lf) {
                        return zyliCopyWrapBorder_32f_C1R(reinterpret_cast<const float*>(s), ss, sr,
                                                          reinterpret_cast<float*>(d), ds, dr, tp, lf);
                    }};

const char* ruleName(Rule r)
{
    return r == Rule::Const ? "Const" : r == Rule::Replicate ? "Replicate" : r == Rule::Mirror ? "Mirror" : "Wrap";
}

void run(benchmark::State& st, const Kind& k, Rule r, int w, int h, bool peer)
{
    const int W = w + 2 * kMargin, H = h + 2 * kMargin;
    Image src(w, h, k.pixelBytes), dst(W, H, k.pixelBytes);
#ifdef ZYL_HAVE_OPENCV
    const int border = r == Rule::Const       ? cv::BORDER_CONSTANT
                       : r == Rule::Replicate ? cv::BORDER_REPLICATE
                       : r == Rule::Mirror    ? cv::BORDER_REFLECT_101
                                              : cv::BORDER_WRAP;
    // Both headers refer to the existing buffers without copying. As d already has the result's
    // size and type, copyMakeBorder writes into dst instead of allocating.
    const cv::Mat s(h, w, k.cvType, src.p, size_t(src.step));
    cv::Mat d(H, W, k.cvType, dst.p, size_t(dst.step));
#endif
    for (auto _ : st) {
        if (peer) {
#ifdef ZYL_HAVE_OPENCV
            // The scalar holds the same 1, 2, 3, 4 as the constants in ZYLB_KIND, so both sides
            // write the same constant border.
            cv::copyMakeBorder(s, d, kMargin, kMargin, kMargin, kMargin, border, cv::Scalar(1, 2, 3, 4));
#endif
        } else {
            k.call(r, src.p, int32_t(src.step), {w, h}, dst.p, int32_t(dst.step), {W, H}, kMargin, kMargin);
        }
        benchmark::ClobberMemory();
    }
    // Padding is left out: a 64x64 one-byte source counts 80 * 80 = 6400 bytes an iteration.
    st.SetBytesProcessed(int64_t(st.iterations()) * W * H * k.pixelBytes);
}

void registerAll()
{
#ifdef ZYL_HAVE_OPENCV
    cv::setNumThreads(1);
    const bool peers = true;
#else
    const bool peers = false;
#endif
    const int sizes[][2] = {{64, 64}, {1920, 1080}, {8192, 8192}};
    const auto add = [&](const Kind& k, Rule r) {
        for (const auto& sz : sizes) {
            // Skips sources above 512 MiB. At 8192x8192, 12-byte pixels need 768 MiB and are left
            // out, while 4-byte pixels need 256 MiB and stay.
            if (int64_t(sz[0]) * sz[1] * k.pixelBytes > (int64_t(512) << 20))
                continue;
            for (int peer = 0; peer <= int(peers); ++peer) {
                const std::string name = std::string("Border/") + ruleName(r) + "/" + k.name + "/" +
                                         std::to_string(sz[0]) + "x" + std::to_string(sz[1]) +
                                         (peer ? "/opencv" : "/zyl");
                const int w = sz[0], h = sz[1];
                // The lambda runs long after add() has returned, so the sizes and the rule are
                // copied. k can stay a reference because it is bound to kKinds or kWrap, which
                // live as long as the program.
                benchmark::RegisterBenchmark(name.c_str(), [&k, r, w, h, peer](benchmark::State& st) {
                    run(st, k, r, w, h, peer != 0);
                })->Unit(benchmark::kMicrosecond);
            }
        }
    };
    for (const Rule r : {Rule::Const, Rule::Replicate, Rule::Mirror})
        for (const Kind& k : kKinds)
            add(k, r);
    add(kWrap, Rule::Wrap);
}

// The comma expression registers the cases during static initialisation, before main. It has to
// stay below kKinds and kWrap, which are initialised in order of definition and are read by
// registerAll().
const int registered = (registerAll(), 0);

} // namespace
