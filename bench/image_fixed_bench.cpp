// The Sobel, Scharr and Laplace filters with border and the Sobel gradient
// vectors against OpenCV
// (single-threaded, when installed) on the same 1920x1080 images: 8u to 16s
// and 32f, both derivatives, 3x3 and 5x5, replicated borders. Pixels per
// second; "zyl/..." and "cv/..." run on the same data, so the ratio comes
// from one run.
#include "zylimage.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kW = 1920, kH = 1080;

// One set of planes serves the benchmarks of this file, which overwrite the same destinations in
// turn. Rows are packed with no padding, so a step is kW times the element size.
struct Images {
    std::vector<uint8_t> src8;
    std::vector<float> src32, dst32;
    std::vector<int16_t> dst16;
    // Work memory handed to the library's filters, 1920 * 32 + 4096 = 65536 bytes. It is shared,
    // which works because the benchmarks run one after another.
    std::vector<uint8_t> buf;
    Images() : src8(size_t(kW) * kH), src32(size_t(kW) * kH), dst32(size_t(kW) * kH), dst16(size_t(kW) * kH),
               buf(size_t(kW) * 32 + 4096)
    {
        std::mt19937 g(7);
        for (size_t i = 0; i < src8.size(); ++i) {
            src8[i] = uint8_t(g());
            // The float image holds the same whole numbers from 0 to 255 as the 8u one, so the
            // runs of both types see the same picture.
            src32[i] = float(src8[i]);
        }
    }
};

// Built on the first call and kept until the program ends. The registered lambdas hold references
// to it and run long after registerAll has returned, so a local object would not do.
Images& images()
{
    static Images im;
    return im;
}

using Run = std::function<void()>;

void add(const std::string& name, Run f)
{
    // The lambda keeps its own copy of f, because the parameter is gone when the benchmark runs.
    // The indirect call through std::function is timed too, but happens once per image of
    // 2,073,600 pixels.
    benchmark::RegisterBenchmark(name.c_str(), [f](benchmark::State& st) {
        for (auto _ : st)
            f();
        st.SetItemsProcessed(st.iterations() * int64_t(kW) * kH);
    })->Unit(benchmark::kMillisecond);
}

// Registers the library's runs and, with OpenCV present, their partners under the same suffix.
// Whatever a lambda holds is executed at each timed iteration, so preparation that should not
// count belongs outside it.
int registerAll()
{
    // This fills the images during start-up, before a benchmark is timed.
    Images& im = images();
    const RoiSize roi{kW, kH};
    for (const int k : {3, 5}) {
        const std::string ks = std::to_string(k) + "x" + std::to_string(k);
        // The library takes the mask size as a two-digit code: 3 gives 33 and 5 gives 55. OpenCV
        // takes k itself, so its lambdas capture k instead.
        const int mask = k * 11;
        // Steps are in bytes: kW for the 8u source and kW * 2 for the 16s destination. The partner
        // is the OpenCV run with derivative orders 0 in x and 1 in y.
        add("zyl/sobel_dy_8u16s/" + ks, [&im, roi, mask] {
            zyliFilterSobelHorizBorder_8u16s_C1R(im.src8.data(), kW, im.dst16.data(), kW * 2, roi, mask, 1, 0,
                                                 im.buf.data());
        });
        // Paired with the OpenCV run of order 1 in x and 0 in y.
        add("zyl/sobel_dx_8u16s/" + ks, [&im, roi, mask] {
            zyliFilterSobelNegVertBorder_8u16s_C1R(im.src8.data(), kW, im.dst16.data(), kW * 2, roi, mask, 1, 0,
                                                   im.buf.data());
        });
        // Source and destination are both float here, so both steps are 1920 * 4 = 7680 bytes.
        add("zyl/sobel_dy_32f/" + ks, [&im, roi, mask] {
            zyliFilterSobelHorizBorder_32f_C1R(im.src32.data(), kW * 4, im.dst32.data(), kW * 4, roi, mask, 1, 0.f,
                                               im.buf.data());
        });
        add("zyl/sobel_dx_32f/" + ks, [&im, roi, mask] {
            zyliFilterSobelNegVertBorder_32f_C1R(im.src32.data(), kW * 4, im.dst32.data(), kW * 4, roi, mask, 1, 0.f,
                                                 im.buf.data());
        });
        // The 8u result borrows the memory of the 16s plane, viewed as bytes with a step of kW. It
        // fills the first half of that plane.
        add("zyl/laplace_8u/" + ks, [&im, roi, mask] {
            zyliFilterLaplaceBorder_8u_C1R(im.src8.data(), kW, reinterpret_cast<uint8_t*>(im.dst16.data()), kW, roi,
                                           mask, 1, 0, im.buf.data());
        });
#ifdef ZYL_HAVE_OPENCV
        add("cv/sobel_dy_8u16s/" + ks, [&im, k] {
            // Repeated in each OpenCV lambda so that it holds whichever benchmarks are selected.
            // This call and the Mat headers below are timed, but they touch no pixels and are
            // small beside a full image.
            cv::setNumThreads(1);
            // Without a step argument the Mats assume packed rows, as the planes have. The
            // destination has the type asked of Sobel, so the result lands in dst16 with no
            // allocation.
            cv::Mat s(kH, kW, CV_8U, im.src8.data()), d(kH, kW, CV_16S, im.dst16.data());
            // After the two orders come the kernel size, a scale of 1 and an offset of 0, so the
            // raw derivative is stored.
            cv::Sobel(s, d, CV_16S, 0, 1, k, 1, 0, cv::BORDER_REPLICATE);
        });
        add("cv/sobel_dx_8u16s/" + ks, [&im, k] {
            cv::setNumThreads(1);
            cv::Mat s(kH, kW, CV_8U, im.src8.data()), d(kH, kW, CV_16S, im.dst16.data());
            cv::Sobel(s, d, CV_16S, 1, 0, k, 1, 0, cv::BORDER_REPLICATE);
        });
        add("cv/sobel_dy_32f/" + ks, [&im, k] {
            cv::setNumThreads(1);
            cv::Mat s(kH, kW, CV_32F, im.src32.data()), d(kH, kW, CV_32F, im.dst32.data());
            cv::Sobel(s, d, CV_32F, 0, 1, k, 1, 0, cv::BORDER_REPLICATE);
        });
        add("cv/sobel_dx_32f/" + ks, [&im, k] {
            cv::setNumThreads(1);
            cv::Mat s(kH, kW, CV_32F, im.src32.data()), d(kH, kW, CV_32F, im.dst32.data());
            cv::Sobel(s, d, CV_32F, 1, 0, k, 1, 0, cv::BORDER_REPLICATE);
        });
        add("cv/laplacian_8u/" + ks, [&im, k] {
            cv::setNumThreads(1);
            // The type CV_8U over dst16 mirrors the library's run, which also writes bytes into
            // that plane.
            cv::Mat s(kH, kW, CV_8U, im.src8.data()), d(kH, kW, CV_8U, im.dst16.data());
            cv::Laplacian(s, d, CV_8U, k, 1, 0, cv::BORDER_REPLICATE);
        });
#endif
    }
    // Scharr stands outside the loop over k because it is run for 3x3 alone, hence the fixed 33.
    add("zyl/scharr_dy_8u16s/3x3", [&im, roi] {
        zyliFilterScharrHorizMaskBorder_8u16s_C1R(im.src8.data(), kW, im.dst16.data(), kW * 2, roi, 33, 1, 0,
                                                  im.buf.data());
    });
    add("zyl/scharr_dx_8u16s/3x3", [&im, roi] {
        zyliFilterScharrVertMaskBorder_8u16s_C1R(im.src8.data(), kW, im.dst16.data(), kW * 2, roi, 33, 1, 0,
                                                 im.buf.data());
    });
    add("zyl/scharr_dy_32f/3x3", [&im, roi] {
        zyliFilterScharrHorizMaskBorder_32f_C1R(im.src32.data(), kW * 4, im.dst32.data(), kW * 4, roi, 33, 1, 0.f,
                                                im.buf.data());
    });
    add("zyl/scharr_dx_32f/3x3", [&im, roi] {
        zyliFilterScharrVertMaskBorder_32f_C1R(im.src32.data(), kW * 4, im.dst32.data(), kW * 4, roi, 33, 1, 0.f,
                                               im.buf.data());
    });
#ifdef ZYL_HAVE_OPENCV
    add("cv/scharr_dy_8u16s/3x3", [&im] {
        cv::setNumThreads(1);
        cv::Mat s(kH, kW, CV_8U, im.src8.data()), d(kH, kW, CV_16S, im.dst16.data());
        // Scharr has no size argument, so the numbers after the destination depth are the x order,
        // the y order, the scale and the offset.
        cv::Scharr(s, d, CV_16S, 0, 1, 1, 0, cv::BORDER_REPLICATE);
    });
    add("cv/scharr_dx_8u16s/3x3", [&im] {
        cv::setNumThreads(1);
        cv::Mat s(kH, kW, CV_8U, im.src8.data()), d(kH, kW, CV_16S, im.dst16.data());
        cv::Scharr(s, d, CV_16S, 1, 0, 1, 0, cv::BORDER_REPLICATE);
    });
    add("cv/scharr_dy_32f/3x3", [&im] {
        cv::setNumThreads(1);
        cv::Mat s(kH, kW, CV_32F, im.src32.data()), d(kH, kW, CV_32F, im.dst32.data());
        cv::Scharr(s, d, CV_32F, 0, 1, 1, 0, cv::BORDER_REPLICATE);
    });
    add("cv/scharr_dx_32f/3x3", [&im] {
        cv::setNumThreads(1);
        cv::Mat s(kH, kW, CV_32F, im.src32.data()), d(kH, kW, CV_32F, im.dst32.data());
        cv::Scharr(s, d, CV_32F, 1, 0, 1, 0, cv::BORDER_REPLICATE);
    });
#endif
    // Gradient vectors: both derivatives, the Euclidean magnitude and the
    // angle of a 32f image, against two derivatives and cartToPolar.
    static std::vector<float> gx(size_t(kW) * kH), gy(size_t(kW) * kH), mag(size_t(kW) * kH), ang(size_t(kW) * kH);
    // Like the four planes above, this is static: the lambdas below use these vectors without
    // capturing them, and they must still exist when the benchmarks run. It holds 1,048,576 bytes.
    static std::vector<uint8_t> gbuf(size_t(1) << 20);
    // One call fills four float planes, each with its own step of 7680 bytes, where the OpenCV
    // version needs three calls.
    add("zyl/gradient_sobel_32f/3x3", [&im, roi] {
        zyliGradientVectorSobel_32f_C1R(im.src32.data(), kW * 4, gx.data(), kW * 4, gy.data(), kW * 4, mag.data(),
                                        kW * 4, ang.data(), kW * 4, roi, 33, 4, 1, 0.f, gbuf.data());
    });
#ifdef ZYL_HAVE_OPENCV
    add("cv/gradient_sobel_32f/3x3", [&im] {
        cv::setNumThreads(1);
        cv::Mat s(kH, kW, CV_32F, im.src32.data()), dx(kH, kW, CV_32F, gx.data()), dy(kH, kW, CV_32F, gy.data()),
            m(kH, kW, CV_32F, mag.data()), a(kH, kW, CV_32F, ang.data());
        // The two derivatives have to be ready before cartToPolar, which reads dx and dy to fill
        // the magnitude and the angle. Its last argument, false, asks for radians.
        cv::Sobel(s, dx, CV_32F, 1, 0, 3, 1, 0, cv::BORDER_REPLICATE);
        cv::Sobel(s, dy, CV_32F, 0, 1, 3, 1, 0, cv::BORDER_REPLICATE);
        cv::cartToPolar(dx, dy, m, a, false);
    });
#endif
    return 0;
}

// Runs registerAll during start-up; the value itself is not used.
const int kRegistered = registerAll();

} // namespace
