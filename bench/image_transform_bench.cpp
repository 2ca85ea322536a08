// Image transforms against FFTW (FFTW_MEASURE plans, one thread) and OpenCV
// (single-threaded) on the same images: 2-D real and complex FFTs of
// 256x256, 512x512 and 1024x1024, the any-size DFT of 1000x1000, the 2-D DCT,
// packed spectrum multiplication, and the 8x8 DCT in blocks per second
// against a plain separable float DCT and FFTW's 8x8 REDFT10 plan. Each case
// runs ours ("zyl/...") and the peers ("fftw/...", "cv/...") on the same
// data, so the ratios come from one run.
#include "zylimage.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#ifdef ZYL_HAVE_FFTW
#include <fftw3.h>
#endif
#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#endif

namespace {

// The generator is seeded anew on each call, so equal lengths give equal data. This lets ours and
// the peers see the same input, and it also means that two arrays requested with the same length
// are identical.
std::vector<float> randomFloats(size_t n)
{
    std::mt19937 g(7);
    std::uniform_real_distribution<float> d(-1, 1);
    std::vector<float> v(n);
    for (auto& x : v)
        x = d(g);
    return v;
}

// Finds the smallest k with 2^k >= n: 1024 gives 10, and 1 gives 0. The result is exact only for
// powers of two, so callers test pow2 first; 1000 would also give 10.
int log2i(int n)
{
    int k = 0;
    while ((1 << k) < n)
        ++k;
    return k;
}

// Clearing the lowest set bit leaves zero only when a single bit was set: 512 & 511 is 0, while
// 1000 & 999 is 992. Zero would pass too, so sides must be positive.
bool pow2(int n) { return (n & (n - 1)) == 0; }

// A built 2-D FFT (power-of-two sides) or DFT spec object with its work buffer.
struct Plan2D {
    // The timed calls need spec and work, so the plan must outlive the loop; init is scratch for
    // the constructor.
    std::vector<uint8_t> spec, init, work;
    // real must match the transform run later, real-to-packed or complex-to-complex, because the
    // spec is built for one of them.
    Plan2D(bool real, int W, int H)
    {
        // Byte sizes in the order spec, init scratch, work buffer.
        int32_t s[3];
        // Both sides must be powers of two for the FFT; otherwise the DFT is used. The spec is
        // held as plain bytes with no record of its kind, so the init below and the callers must
        // repeat exactly this test before casting it to FFT2DSpec or DFT2DSpec.
        if (pow2(W) && pow2(H)) {
            (real ? zyliFFTGetSize_R_32f : zyliFFTGetSize_C_32fc)(log2i(W), log2i(H), 4, 0, &s[0], &s[1], &s[2]);
        } else {
            (real ? zyliDFTGetSize_R_32f : zyliDFTGetSize_C_32fc)({W, H}, 4, 0, &s[0], &s[1], &s[2]);
        }
        spec.resize(size_t(s[0]));
        // The extra byte keeps the vector non-empty when the reported scratch size is 0, so data()
        // still points at real storage.
        init.resize(size_t(s[1]) + 1);
        work.resize(size_t(s[2]));
        if (pow2(W) && pow2(H))
            (real ? zyliFFTInit_R_32f : zyliFFTInit_C_32fc)(log2i(W), log2i(H), 4, 0,
                                                            reinterpret_cast<FFT2DSpec*>(spec.data()), init.data());
        else
            (real ? zyliDFTInit_R_32f : zyliDFTInit_C_32fc)({W, H}, 4, 0, reinterpret_cast<DFT2DSpec*>(spec.data()),
                                                            init.data());
    }
};

// One item is one pixel, and a complex sample counts as one, so the real and complex rates compare
// per sample rather than per float.
void setPixels(benchmark::State& st, int W, int H)
{
    st.SetItemsProcessed(int64_t(st.iterations()) * W * H);
}

// The packed spectrum takes as many floats as the image, so dst has the size of src and both use a
// step of 4 * W bytes.
void zylReal(benchmark::State& st, int W, int H)
{
    Plan2D p(true, W, H);
    auto src = randomFloats(size_t(W) * H);
    std::vector<float> dst(src.size());
    for (auto _ : st) {
        // Must select the same branch as the Plan2D constructor. The test is repeated inside the
        // loop, where its cost is tiny beside a whole 2-D transform.
        if (pow2(W) && pow2(H))
            zyliFFTFwd_RToPack_32f_C1R(src.data(), 4 * W, dst.data(), 4 * W,
                                       reinterpret_cast<const FFT2DSpec*>(p.spec.data()), p.work.data());
        else
            zyliDFTFwd_RToPack_32f_C1R(src.data(), 4 * W, dst.data(), 4 * W,
                                       reinterpret_cast<const DFT2DSpec*>(p.spec.data()), p.work.data());
        benchmark::DoNotOptimize(dst.data());
    }
    setPixels(st, W, H);
}

// Each sample is two floats side by side, so the arrays hold 2 * W * H floats and the step is 8 *
// W bytes: 2048 for a width of 256.
void zylComplex(benchmark::State& st, int W, int H)
{
    Plan2D p(false, W, H);
    auto src = randomFloats(size_t(2) * W * H);
    std::vector<float> dst(src.size());
    for (auto _ : st) {
        if (pow2(W) && pow2(H))
            zyliFFTFwd_CToC_32fc_C1R(reinterpret_cast<Zyl32fc*>(src.data()), 8 * W, reinterpret_cast<Zyl32fc*>(dst.data()),
                                     8 * W, reinterpret_cast<const FFT2DSpec*>(p.spec.data()), p.work.data());
        else
            zyliDFTFwd_CToC_32fc_C1R(reinterpret_cast<Zyl32fc*>(src.data()), 8 * W, reinterpret_cast<Zyl32fc*>(dst.data()),
                                     8 * W, reinterpret_cast<const DFT2DSpec*>(p.spec.data()), p.work.data());
        benchmark::DoNotOptimize(dst.data());
    }
    setPixels(st, W, H);
}

#ifdef ZYL_HAVE_FFTW
// FFTW stores only the non-redundant half of a real image's spectrum, W / 2 + 1 complex values per
// row: 129 for a width of 256.
void fftwReal(benchmark::State& st, int W, int H)
{
    float* in = fftwf_alloc_real(size_t(W) * H);
    fftwf_complex* out = fftwf_alloc_complex(size_t(W / 2 + 1) * H);
    // FFTW takes the slowest-varying dimension first, hence H before W. Planning with FFTW_MEASURE
    // overwrites both arrays, so the input is copied in afterwards.
    fftwf_plan p = fftwf_plan_dft_r2c_2d(H, W, in, out, FFTW_MEASURE);
    auto src = randomFloats(size_t(W) * H);
    std::memcpy(in, src.data(), src.size() * 4);
    for (auto _ : st) {
        // An out-of-place forward transform leaves its input intact by default, so every iteration
        // works on the same data.
        fftwf_execute(p);
        benchmark::DoNotOptimize(out);
    }
    fftwf_destroy_plan(p);
    fftwf_free(in);
    fftwf_free(out);
    setPixels(st, W, H);
}

// fftwf_complex is a pair of floats, so the random floats can be copied in directly as real and
// imaginary parts. As in fftwReal, this has to follow the planning.
void fftwComplex(benchmark::State& st, int W, int H)
{
    fftwf_complex* in = fftwf_alloc_complex(size_t(W) * H);
    fftwf_complex* out = fftwf_alloc_complex(size_t(W) * H);
    fftwf_plan p = fftwf_plan_dft_2d(H, W, in, out, FFTW_FORWARD, FFTW_MEASURE);
    auto src = randomFloats(size_t(2) * W * H);
    std::memcpy(in, src.data(), src.size() * 4);
    for (auto _ : st) {
        fftwf_execute(p);
        benchmark::DoNotOptimize(out);
    }
    fftwf_destroy_plan(p);
    fftwf_free(in);
    fftwf_free(out);
    setPixels(st, W, H);
}

// REDFT10 along both dimensions is the unnormalised 2-D DCT-II. Its values can differ by scale
// factors from a normalised DCT, so the comparison is of speed.
void fftwDct(benchmark::State& st, int W, int H)
{
    float* in = fftwf_alloc_real(size_t(W) * H);
    float* out = fftwf_alloc_real(size_t(W) * H);
    fftwf_plan p = fftwf_plan_r2r_2d(H, W, in, out, FFTW_REDFT10, FFTW_REDFT10, FFTW_MEASURE);
    auto src = randomFloats(size_t(W) * H);
    std::memcpy(in, src.data(), src.size() * 4);
    for (auto _ : st) {
        fftwf_execute(p);
        benchmark::DoNotOptimize(out);
    }
    fftwf_destroy_plan(p);
    fftwf_free(in);
    fftwf_free(out);
    setPixels(st, W, H);
}
#endif

#ifdef ZYL_HAVE_OPENCV
// The channel count selects the transform: one channel gives OpenCV's packed real spectrum, two
// channels a full complex one. b starts empty, is allocated by the first call and is reused after
// that, since its size and type do not change.
void cvDft(benchmark::State& st, int W, int H, bool complex)
{
    cv::setNumThreads(1);
    auto src = randomFloats(size_t(complex ? 2 : 1) * W * H);
    cv::Mat a(H, W, complex ? CV_32FC2 : CV_32F, src.data()), b;
    for (auto _ : st) {
        cv::dft(a, b, complex ? 0 : 0);
        benchmark::DoNotOptimize(b.data);
    }
    setPixels(st, W, H);
}

// OpenCV's DCT handles even sizes only, which holds for every entry of kSides.
void cvDct(benchmark::State& st, int W, int H)
{
    cv::setNumThreads(1);
    auto src = randomFloats(size_t(W) * H);
    cv::Mat a(H, W, CV_32F, src.data()), b;
    for (auto _ : st) {
        cv::dct(a, b);
        benchmark::DoNotOptimize(b.data);
    }
    setPixels(st, W, H);
}

// One-channel inputs are treated as packed spectra, and the flag 0 means a 2-D layout rather than
// separate rows. x and y hold the same values because they have the same length.
void cvMulSpectrums(benchmark::State& st, int W, int H)
{
    cv::setNumThreads(1);
    auto x = randomFloats(size_t(W) * H), y = randomFloats(size_t(W) * H);
    cv::Mat a(H, W, CV_32F, x.data()), b(H, W, CV_32F, y.data()), c;
    for (auto _ : st) {
        cv::mulSpectrums(a, b, c, 0);
        benchmark::DoNotOptimize(c.data);
    }
    setPixels(st, W, H);
}
#endif

// Runs size query, init and transform in that order. The size and init calls stay outside the
// loop, so the rate covers the transform alone, as with the FFTW plan.
void zylDct(benchmark::State& st, int W, int H)
{
    int32_t s[3];
    zyliDCTFwdGetSize_32f({W, H}, &s[0], &s[1], &s[2]);
    // As in Plan2D, the scratch buffer gets one byte more than asked for, so it is never empty.
    std::vector<uint8_t> spec(static_cast<size_t>(s[0])), init(static_cast<size_t>(s[1]) + 1), work(static_cast<size_t>(s[2]));
    zyliDCTFwdInit_32f(reinterpret_cast<DCT2DSpec*>(spec.data()), {W, H}, init.data());
    auto src = randomFloats(size_t(W) * H);
    std::vector<float> dst(src.size());
    for (auto _ : st) {
        zyliDCTFwd_32f_C1R(src.data(), 4 * W, dst.data(), 4 * W, reinterpret_cast<const DCT2DSpec*>(spec.data()),
                           work.data());
        benchmark::DoNotOptimize(dst.data());
    }
    setPixels(st, W, H);
}

// The inputs are random floats placed in the packed layout, not transforms of images. Such spectra
// have the image's own dimensions, so all three arrays hold W * H floats.
void zylMulPack(benchmark::State& st, int W, int H)
{
    auto a = randomFloats(size_t(W) * H), b = randomFloats(size_t(W) * H);
    std::vector<float> d(a.size());
    for (auto _ : st) {
        zyliMulPack_32f_C1R(a.data(), 4 * W, b.data(), 4 * W, d.data(), 4 * W, {W, H});
        benchmark::DoNotOptimize(d.data());
    }
    setPixels(st, W, H);
}

// 8x8 blocks: 4096 independent blocks per iteration, blocks per second.
constexpr int kBlocks = 4096;

// Blocks lie one after another, 64 floats each, with no row step between them. 4096 blocks take 1
// MiB in each array, so one iteration streams through 2 MiB rather than repeating one cached
// block.
void zyl8x8(benchmark::State& st)
{
    auto src = randomFloats(size_t(64) * kBlocks);
    std::vector<float> dst(src.size());
    for (auto _ : st) {
        for (int b = 0; b < kBlocks; ++b)
            zyliDCT8x8Fwd_32f_C1(src.data() + 64 * b, dst.data() + 64 * b);
        benchmark::DoNotOptimize(dst.data());
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * kBlocks);
}

// Takes random coefficients instead of the output of zyl8x8, so the two benchmarks are independent
// and can be run alone.
void zyl8x8Inv(benchmark::State& st)
{
    auto src = randomFloats(size_t(64) * kBlocks);
    std::vector<float> dst(src.size());
    for (auto _ : st) {
        for (int b = 0; b < kBlocks; ++b)
            zyliDCT8x8Inv_32f_C1(src.data() + 64 * b, dst.data() + 64 * b);
        benchmark::DoNotOptimize(dst.data());
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * kBlocks);
}

void zyl8x8Fixed(benchmark::State& st)
{
    std::vector<int16_t> src(size_t(64) * kBlocks), dst(src.size());
    std::mt19937 g(3);
    // Values span -256..255. The remainder is converted to int before 256 is subtracted, since the
    // draw is unsigned and would wrap below zero.
    for (auto& v : src)
        v = int16_t(int(g() % 512) - 256);
    for (auto _ : st) {
        for (int b = 0; b < kBlocks; ++b)
            zyliDCT8x8Fwd_16s_C1(src.data() + 64 * b, dst.data() + 64 * b);
        benchmark::DoNotOptimize(dst.data());
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * kBlocks);
}

// Feeds the inverse the same seed and value range as the forward 16-bit case.
void zyl8x8InvFixed(benchmark::State& st)
{
    std::vector<int16_t> src(size_t(64) * kBlocks), dst(src.size());
    std::mt19937 g(3);
    for (auto& v : src)
        v = int16_t(int(g() % 512) - 256);
    for (auto _ : st) {
        for (int b = 0; b < kBlocks; ++b)
            zyliDCT8x8Inv_16s_C1(src.data() + 64 * b, dst.data() + 64 * b);
        benchmark::DoNotOptimize(dst.data());
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * kBlocks);
}

// The plain separable float DCT: two passes of 8x8 matrix products (the
// inverse multiplies by the transposed matrix).
void plain8x8(benchmark::State& st, bool inverse)
{
    // The orthonormal DCT-II matrix, one basis function per k: the factor is sqrt(1/8), about
    // 0.354, for k = 0 and 0.5 otherwise. With it the inverse is simply the transpose, and a block
    // of ones transforms to a single 8 at position 0.
    float c[8][8];
    for (int k = 0; k < 8; ++k)
        for (int n = 0; n < 8; ++n) {
            const float v = float((k ? 0.5 : std::sqrt(0.125)) * std::cos((2 * n + 1) * k * M_PI / 16));
            // Storing the matrix transposed for the inverse lets the same loops below serve both
            // directions, so their operation counts are equal.
            if (inverse)
                c[n][k] = v;
            else
                c[k][n] = v;
        }
    auto src = randomFloats(size_t(64) * kBlocks);
    std::vector<float> dst(src.size());
    for (auto _ : st) {
        for (int b = 0; b < kBlocks; ++b) {
            const float* x = src.data() + 64 * b;
            float t[64];
            float* y = dst.data() + 64 * b;
            // First pass: each row of the block is multiplied by the matrix, with entry k of the
            // result going to column k of t.
            for (int r = 0; r < 8; ++r)
                for (int k = 0; k < 8; ++k) {
                    float s = 0;
                    for (int n = 0; n < 8; ++n)
                        s += c[k][n] * x[8 * r + n];
                    t[8 * r + k] = s;
                }
            // Second pass: the same product down the columns of t, which completes matrix * block
            // * transposed matrix. It needs all of t, so it cannot be merged with the first pass.
            for (int k = 0; k < 8; ++k)
                for (int col = 0; col < 8; ++col) {
                    float s = 0;
                    for (int n = 0; n < 8; ++n)
                        s += c[k][n] * t[8 * n + col];
                    y[8 * k + col] = s;
                }
        }
        benchmark::DoNotOptimize(dst.data());
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * kBlocks);
}

#ifdef ZYL_HAVE_FFTW
// One plan, made on small scratch arrays, is applied to all blocks. FFTW requires arrays passed
// this way to match the planned ones in alignment and in being out of place; blocks start 256
// bytes apart, so they share the alignment of the first.
void fftw8x8(benchmark::State& st, bool inverse)
{
    float* in = fftwf_alloc_real(64);
    float* out = fftwf_alloc_real(64);
    // REDFT01 undoes REDFT10 up to a factor, since FFTW does not normalise: 16 per dimension of
    // length 8, so 256 for a block.
    const fftwf_r2r_kind k = inverse ? FFTW_REDFT01 : FFTW_REDFT10;
    fftwf_plan p = fftwf_plan_r2r_2d(8, 8, in, out, k, k, FFTW_MEASURE);
    auto src = randomFloats(size_t(64) * kBlocks);
    std::vector<float> dst(src.size());
    for (auto _ : st) {
        for (int b = 0; b < kBlocks; ++b)
            fftwf_execute_r2r(p, src.data() + 64 * b, dst.data() + 64 * b);
        benchmark::DoNotOptimize(dst.data());
    }
    fftwf_destroy_plan(p);
    fftwf_free(in);
    fftwf_free(out);
    st.SetItemsProcessed(int64_t(st.iterations()) * kBlocks);
}
#endif

struct Side {
    int w, h;
};
// The first three sizes take the FFT path in Plan2D and its callers; 1000 is not a power of two
// and takes the DFT path.
const Side kSides[] = {{256, 256}, {512, 512}, {1024, 1024}, {1000, 1000}};

// The sides given after each function are stored with the benchmark and passed on after the State
// argument, so no lambdas are needed. Names share the part after the prefix, which lets a filter
// pick one case across all libraries.
int registerAll()
{
    for (Side s : kSides) {
        const std::string n = std::to_string(s.w) + "x" + std::to_string(s.h);
        benchmark::RegisterBenchmark(("zyl/fft2d_real/" + n).c_str(), zylReal, s.w, s.h);
        benchmark::RegisterBenchmark(("zyl/fft2d_complex/" + n).c_str(), zylComplex, s.w, s.h);
#ifdef ZYL_HAVE_FFTW
        benchmark::RegisterBenchmark(("fftw/fft2d_real/" + n).c_str(), fftwReal, s.w, s.h);
        benchmark::RegisterBenchmark(("fftw/fft2d_complex/" + n).c_str(), fftwComplex, s.w, s.h);
#endif
#ifdef ZYL_HAVE_OPENCV
        benchmark::RegisterBenchmark(("cv/fft2d_real/" + n).c_str(), cvDft, s.w, s.h, false);
        benchmark::RegisterBenchmark(("cv/fft2d_complex/" + n).c_str(), cvDft, s.w, s.h, true);
#endif
    }
    // A second loop keeps all the FFT sizes together in the output, ahead of the DCT and spectrum
    // products, as benchmarks run in registration order.
    for (Side s : kSides) {
        const std::string n = std::to_string(s.w) + "x" + std::to_string(s.h);
        benchmark::RegisterBenchmark(("zyl/dct2d/" + n).c_str(), zylDct, s.w, s.h);
        benchmark::RegisterBenchmark(("zyl/mulpack/" + n).c_str(), zylMulPack, s.w, s.h);
#ifdef ZYL_HAVE_FFTW
        benchmark::RegisterBenchmark(("fftw/dct2d/" + n).c_str(), fftwDct, s.w, s.h);
#endif
#ifdef ZYL_HAVE_OPENCV
        benchmark::RegisterBenchmark(("cv/dct2d/" + n).c_str(), cvDct, s.w, s.h);
        benchmark::RegisterBenchmark(("cv/mulpack/" + n).c_str(), cvMulSpectrums, s.w, s.h);
#endif
    }
    benchmark::RegisterBenchmark("zyl/dct8x8_32f", zyl8x8);
    benchmark::RegisterBenchmark("zyl/dct8x8_inv_32f", zyl8x8Inv);
    benchmark::RegisterBenchmark("zyl/dct8x8_16s", zyl8x8Fixed);
    benchmark::RegisterBenchmark("zyl/dct8x8_inv_16s", zyl8x8InvFixed);
    // Registered whether or not FFTW is present, so the 8x8 cases have a baseline in every build.
    // The last argument selects the inverse.
    benchmark::RegisterBenchmark("plain/dct8x8_32f", plain8x8, false);
    benchmark::RegisterBenchmark("plain/dct8x8_inv_32f", plain8x8, true);
#ifdef ZYL_HAVE_FFTW
    benchmark::RegisterBenchmark("fftw/dct8x8_32f", fftw8x8, false);
    benchmark::RegisterBenchmark("fftw/dct8x8_inv_32f", fftw8x8, true);
#endif
    return 0;
}

// Initialising this constant is what calls registerAll before main. The value itself carries no
// information.
const int kRegistered = registerAll();

}  // namespace
