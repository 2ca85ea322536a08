// Iterative least-squares smoothing of 8-bit images. Every iteration forms
// a penalty image from the circular differences of the current image u,
// transforms it, and solves the smoothing step in the frequency domain,
// where it is a multiplication by the weight w = 1 / (1 + kappa D) of each
// frequency, D the squared transfer magnitude of the two difference
// operators: Y = (Y + a X) w, u = F^-1(Y).
//
// The spectra are the two-dimensional real transform's packed spectra (the
// library's 2-D DFT), and the weight table is stored in that same packing,
// so the update is one element-wise pass: w is real and even in both
// frequencies, so the real and imaginary part of a frequency take the same
// weight.
//
// The spec object records the region size it was built for; a compute call
// on another size is refused, so no call reads beyond the table or the
// transform's plan. All sizes are formed in 64 bits and refused beyond
// int32.
#include "zylimage.h"

#include "image/frame/roi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr int32_t kPower = 100, kExponential = 101;

// The fields at the start of the spec object (within its first 128 bytes).
struct IlsFields {
    int32_t code;
    DFT2DSpec* dft;
    float* weights;
    float lambda;
    double eps, p, expo; // expo: p / 2 - 1 (power) or sigma (exponential)
    double c;
    int32_t width, height;
};
static_assert(sizeof(IlsFields) <= 128);

inline int64_t round64(int64_t v)
{
    return (v + 63) & ~int64_t(63);
}

struct Sizes {
    int64_t spec, init, work;
    int32_t dftSpec, dftInit, dftWork;
};

StatusCode sizesOf(RoiSize roi, Sizes& s)
{
    if (zyliDFTGetSize_R_32f(roi, FftDivInvByN, 0, &s.dftSpec, &s.dftInit, &s.dftWork) != StatusOk)
        return StatusSizeOverflow;
    const int64_t W = roi.width, H = roi.height;
    const int64_t S = round64(4 * W);
    s.spec = round64(s.dftSpec) + W * round64(4 * H) + 128;
    s.init = std::max<int64_t>(s.dftInit, s.dftWork) + 6 * S * H;
    s.work = (round64(W) + 5 * S) * H + s.dftWork + 512;
    if (s.spec > INT32_MAX || s.init > INT32_MAX || s.work > INT32_MAX)
        return StatusSizeOverflow;
    return StatusOk;
}

StatusCode checkCommon(int32_t code, RoiSize roi, int32_t type, int32_t channels)
{
    if (code != kPower && code != kExponential)
        return StatusBadArgument;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (type != DataType8u)
        return StatusBadDataType;
    if (channels != 1 && channels != 3)
        return StatusBadChannelCount;
    return StatusOk;
}

// The frequencies a position of the packed spectrum holds: along a real
// line of n values (packed order: 0, then pairs, then n / 2 for even n),
// position i is frequency (i + 1) / 2, the last of an even n being n / 2.
inline int64_t packedFrequency(int64_t i, int64_t n)
{
    return (n % 2 == 0 && i == n - 1) ? n / 2 : (i + 1) / 2;
}

inline float* rowAt(float* p, int64_t y, int64_t step)
{
    return reinterpret_cast<float*>(reinterpret_cast<uint8_t*>(p) + y * step);
}

// The weight of every packed position: columns hold the horizontal
// frequency in packed order; the real columns (0, and W - 1 for even W)
// hold the vertical frequency in packed order too, the complex columns one
// vertical frequency per row.
void buildWeights(float* w, int64_t W, int64_t H, float kappa)
{
    const double pi2 = 6.283185307179586476925;
    for (int64_t y = 0; y < H; ++y)
        for (int64_t x = 0; x < W; ++x) {
            const int64_t kx = packedFrequency(x, W);
            const bool realColumn = x == 0 || (W % 2 == 0 && x == W - 1);
            const int64_t ky = realColumn ? packedFrequency(y, H) : y;
            const double d = (2.0 - 2.0 * std::cos(pi2 * double(kx) / double(W))) +
                             (2.0 - 2.0 * std::cos(pi2 * double(ky) / double(H)));
            w[y * W + x] = float(1.0 / (1.0 + double(kappa) * d));
        }
}

// The penalty image of u into pen: with circular differences g_h, g_v and
// m = g (c - psi(g)), (m_h(x, y) - m_h(x + 1, y)) + (m_v(x, y) - m_v(x, y + 1)).
template <class Psi>
void penalty(float* u, float* pen, float* mh, float* mv, int64_t W, int64_t H, int64_t step, float c, Psi psi)
{
    for (int64_t y = 0; y < H; ++y) {
        const float* r = rowAt(u, y, step);
        const float* up = rowAt(u, y == 0 ? H - 1 : y - 1, step);
        float* a = rowAt(mh, y, step);
        float* b = rowAt(mv, y, step);
        for (int64_t x = 0; x < W; ++x) {
            const float gh = r[x] - r[x == 0 ? W - 1 : x - 1];
            const float gv = r[x] - up[x];
            a[x] = gh * (c - psi(gh));
            b[x] = gv * (c - psi(gv));
        }
    }
    for (int64_t y = 0; y < H; ++y) {
        const float* a = rowAt(mh, y, step);
        const float* b = rowAt(mv, y, step);
        const float* bn = rowAt(mv, y + 1 == H ? 0 : y + 1, step);
        float* d = rowAt(pen, y, step);
        for (int64_t x = 0; x < W; ++x)
            d[x] = (a[x] - a[x + 1 == W ? 0 : x + 1]) + (b[x] - bn[x]);
    }
}

// One channel: src (elements `pixel` bytes apart) to dst.
void smooth(const uint8_t* src, int64_t srcStep, uint8_t* dst, int64_t dstStep, int64_t pixel, int64_t W, int64_t H,
            int32_t iterations, const IlsFields& f, uint8_t* planes, uint8_t* dftWork)
{
    const int64_t S = round64(4 * W);
    float* const u = reinterpret_cast<float*>(planes);
    float* const Y = reinterpret_cast<float*>(planes + S * H);
    float* const X = reinterpret_cast<float*>(planes + 2 * S * H);
    float* const mh = reinterpret_cast<float*>(planes + 3 * S * H);
    float* const mv = reinterpret_cast<float*>(planes + 4 * S * H);
    const int32_t step = int32_t(S);
    for (int64_t y = 0; y < H; ++y) {
        const uint8_t* s = src + y * srcStep;
        float* r = rowAt(u, y, S);
        for (int64_t x = 0; x < W; ++x)
            r[x] = float(double(s[x * pixel]) * (1.0 / 255.0));
    }
    zyliDFTFwd_RToPack_32f_C1R(u, step, Y, step, f.dft, dftWork);
    const float a = float(0.5 * double(f.lambda));
    const float c = float(f.c);
    for (int32_t it = 0; it < iterations; ++it) {
        if (f.code == kPower) {
            const float p = float(f.p), e = float(f.expo), eps = float(f.eps);
            penalty(u, X, mh, mv, W, H, S, c, [=](float g) { return p * std::pow(g * g + eps, e); });
        } else {
            const float k = float(-0.5 / (f.expo * f.expo));
            penalty(u, X, mh, mv, W, H, S, c, [=](float g) {
                const float t = k * g * g;
                return 2.0f * std::exp(t < -87.0f ? -87.0f : t);
            });
        }
        zyliDFTFwd_RToPack_32f_C1IR(X, step, f.dft, dftWork);
        for (int64_t y = 0; y < H; ++y) {
            float* ry = rowAt(Y, y, S);
            const float* rx = rowAt(X, y, S);
            const float* rw = f.weights + y * W;
            for (int64_t x = 0; x < W; ++x)
                ry[x] = std::fma(a, rx[x], ry[x]) * rw[x];
        }
        zyliDFTInv_PackToR_32f_C1R(Y, step, u, step, f.dft, dftWork);
    }
    for (int64_t y = 0; y < H; ++y) {
        const float* r = rowAt(u, y, S);
        uint8_t* d = dst + y * dstStep;
        for (int64_t x = 0; x < W; ++x) {
            const float v = std::nearbyint(r[x] * 255.0f);
            d[x * pixel] = uint8_t(!(v >= 0.0f) ? 0.0f : v > 255.0f ? 255.0f : v); // NaN becomes 0
        }
    }
}

StatusCode compute(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roi,
                   int32_t iterations, const IlsSpec* pSpec, uint8_t* pBuffer, int channels)
{
    if (ownAnyNull(pSrc, pDst, pSpec, pBuffer))
        return StatusNullPointer;
    if (srcStep < 0 || dstStep < 0)
        return StatusBadStep;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (iterations < 0)
        return StatusBadArgument;
    IlsFields f;
    std::memcpy(&f, pSpec, sizeof f);
    if (roi.width != f.width || roi.height != f.height)
        return StatusBadSize;
    const int64_t W = roi.width, H = roi.height;
    const int64_t S = round64(4 * W);
    uint8_t* const base = pBuffer + ((0 - reinterpret_cast<uintptr_t>(pBuffer)) & 63);
    uint8_t* const planes = base + round64(W) * H;
    uint8_t* const work = planes + 5 * S * H;
    for (int k = 0; k < channels; ++k)
        smooth(pSrc + k, srcStep, pDst + k, dstStep, channels, W, H, iterations, f, planes, work);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliFilterILSGetBufferSize(IlsPenaltyCode penalty, RoiSize roiSize, DataTypeCode dataType, int32_t numChannels, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pBufferSize)
{
    StatusCode s = checkCommon(penalty, roiSize, dataType, numChannels);
    if (s != StatusOk)
        return s;
    if (ownAnyNull(pSpecSize, pInitSize, pBufferSize))
        return StatusNullPointer;
    Sizes z;
    s = sizesOf(roiSize, z);
    if (s != StatusOk)
        return s;
    *pSpecSize = int32_t(z.spec);
    *pInitSize = int32_t(z.init);
    *pBufferSize = int32_t(z.work);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliFilterILSInit(IlsPenaltyCode penalty, RoiSize roiSize, DataTypeCode dataType, int32_t numChannels, double lambda, double eps, double p, double sigma, IlsSpec* pSpec, uint8_t* pInitBuf)
{
    StatusCode s = checkCommon(penalty, roiSize, dataType, numChannels);
    if (s != StatusOk)
        return s;
    if (ownAnyNull(pSpec, pInitBuf))
        return StatusNullPointer;
    if (penalty == kExponential && sigma == 0.0)
        return StatusBadValueRange;
    Sizes z;
    s = sizesOf(roiSize, z);
    if (s != StatusOk)
        return s;
    uint8_t* const base = reinterpret_cast<uint8_t*>(pSpec);
    IlsFields f{};
    f.code = penalty;
    f.dft = reinterpret_cast<DFT2DSpec*>(base + 128);
    f.weights = reinterpret_cast<float*>(base + 128 + round64(z.dftSpec));
    f.lambda = float(lambda);
    if (penalty == kPower) {
        f.eps = eps;
        f.p = p;
        f.expo = std::fma(p, 0.5, -1.0);
        f.c = p * std::pow(eps, f.expo);
    } else {
        f.expo = sigma;
        f.c = 2.0;
    }
    f.width = roiSize.width;
    f.height = roiSize.height;
    zyliDFTInit_R_32f(roiSize, FftDivInvByN, 0, f.dft, pInitBuf);
    buildWeights(f.weights, roiSize.width, roiSize.height, float(0.5 * lambda * f.c));
    std::memcpy(base, &f, sizeof f);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliFilterILS_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t iterations, const IlsSpec* pSpec, uint8_t* pBuffer)
{
    return compute(pSrc, srcStep, pDst, dstStep, roiSize, iterations, pSpec, pBuffer, 1);
}

ZYLIMAGE_API StatusCode zyliFilterILS_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t iterations, const IlsSpec* pSpec, uint8_t* pBuffer)
{
    return compute(pSrc, srcStep, pDst, dstStep, roiSize, iterations, pSpec, pBuffer, 3);
}

} // extern "C"
