// Half-precision FFT and DFT exports.
//
// With half-precision arithmetic (FeatureHalfArith) and a length that has a
// dedicated kernel, the spec holds only the scale and the kernel runs on the
// caller's data (transform/half/engine.h). Otherwise the spec holds a
// single-precision spec of the same length, flag and hint: the source is
// widened into the work buffer, transformed there by the single-precision
// transform, and rounded back to nearest even into the destination.
//
// Converting specs live at the caller's pointer itself, whatever its
// alignment: header fields first (read and written by memcpy), the
// single-precision spec right after them, aligned by its own initialiser
// within the 64 bytes of slack its size includes. So the header bytes plus
// the inner size cover every alignment.
#include "zylsignal.h"

#include "signal/convert/half.h"
#include "signal/fp/fpcontrol.h"
#include "signal/scalar/scalar.h"
#include "signal/vm/vmcalls.h"
#include "transform/half/engine.h"

#include <immintrin.h>

#include <cstdint>
#include <cstring>

namespace {

constexpr int32_t kFftTag = 4;
constexpr int32_t kDftTag = 12;

// FFT, converting form: tag, order, inner spec, converted bytes 8N, work
// offset (the inner work size: where the widened data starts).
constexpr int64_t kFftHeaderBytes = 24;
// FFT, dedicated form at the spec pointer rounded up to 64: tag, order,
// forward scaled, inverse scaled, scale (binary16), reserved.
constexpr int32_t kFftDedicatedSpecBytes = 136;
// DFT header (both forms): tag, inner spec, converted bytes 16n, source
// offset, result offset, length, forward scaled, inverse scaled, scale.
constexpr int64_t kDftHeaderBytes = 48;

struct FftConvHeader {
    int32_t tag;
    int32_t order;
    FFTSpec_C_32fc* inner;
    int32_t converted;
    int32_t workOffset;
};
static_assert(sizeof(FftConvHeader) == kFftHeaderBytes);

struct FftDedicated {
    int32_t tag;
    int32_t order;
    int32_t fwdScaled;
    int32_t invScaled;
    uint16_t scale;
    uint16_t pad;
    int32_t reserved;
};

struct DftHeader {
    int32_t tag;
    int32_t pad0;
    DFTSpec_C_32fc* inner;
    int32_t converted;
    int32_t srcOffset;
    int32_t resOffset;
    int32_t length;
    int32_t fwdScaled;
    int32_t invScaled;
    uint16_t scale;
    uint16_t pad1[3];
};
static_assert(sizeof(DftHeader) == kDftHeaderBytes);

template <class T>
T readHeader(const void* p)
{
    T h;
    std::memcpy(&h, p, sizeof(T));
    return h;
}

int32_t readTag(const void* p)
{
    int32_t t;
    std::memcpy(&t, p, 4);
    return t;
}

bool validFlag(int32_t flag)
{
    return flag == 1 || flag == 2 || flag == 4 || flag == 8;
}

bool halfArith()
{
    return ownGetFeature(FeatureHalfArith) != 0;
}

bool dedicatedOrder(int32_t order)
{
    return order >= 2 && order <= 12;
}

uint16_t halfOf(float x)
{
    return ownsFloatToHalfBits<true>(ownsFloatBits(x));
}

// The directions a flag scales in the dedicated forms.
void scaleFlags(int32_t flag, int32_t& fwd, int32_t& inv)
{
    fwd = (flag == 1 || flag == 4) ? 1 : 0;
    inv = (flag == 2 || flag == 4) ? 1 : 0;
}

uint16_t align64Offset(uintptr_t p)
{
    return uint16_t((64 - (p & 63)) & 63);
}

// ---- conversions of the converting path ----------------------------------------------------

// The conversion instructions run under the caller's MXCSR here: widening is
// exact, narrowing rounds by the instruction's own mode, and the flags it
// may raise are those the single-precision transform raises anyway.
void widen(const Zyl16fc* src, float* d, int64_t values, bool f16c)
{
    const auto* s = reinterpret_cast<const uint16_t*>(src);
#if defined(__F16C__) && defined(__AVX2__)
    if (f16c) {
        int64_t i = 0;
        for (; i + 32 <= values; i += 32) {
            const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
            const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i + 16));
            _mm256_storeu_ps(d + i, _mm256_cvtph_ps(_mm256_castsi256_si128(a)));
            _mm256_storeu_ps(d + i + 8, _mm256_cvtph_ps(_mm256_extracti128_si256(a, 1)));
            _mm256_storeu_ps(d + i + 16, _mm256_cvtph_ps(_mm256_castsi256_si128(b)));
            _mm256_storeu_ps(d + i + 24, _mm256_cvtph_ps(_mm256_extracti128_si256(b, 1)));
        }
        for (; i + 8 <= values; i += 8)
            _mm256_storeu_ps(d + i, _mm256_cvtph_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i))));
        for (; i < values; ++i)
            d[i] = _cvtsh_ss(s[i]);
        return;
    }
#else
    (void)f16c;
#endif
    ownsWidenHalf_Emulated(s, d, values);
}

void narrow(const float* s, Zyl16fc* dst, int64_t values, bool f16c)
{
    auto* d = reinterpret_cast<uint16_t*>(dst);
#if defined(__F16C__) && defined(__AVX2__)
    if (f16c) {
        constexpr int kNearest = _MM_FROUND_TO_NEAREST_INT;
        int64_t i = 0;
        for (; i + 32 <= values; i += 32) {
            const __m128i a = _mm256_cvtps_ph(_mm256_loadu_ps(s + i), kNearest);
            const __m128i b = _mm256_cvtps_ph(_mm256_loadu_ps(s + i + 8), kNearest);
            const __m128i c = _mm256_cvtps_ph(_mm256_loadu_ps(s + i + 16), kNearest);
            const __m128i e = _mm256_cvtps_ph(_mm256_loadu_ps(s + i + 24), kNearest);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_setr_m128i(a, b));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i + 16), _mm256_setr_m128i(c, e));
        }
        for (; i + 8 <= values; i += 8)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm256_cvtps_ph(_mm256_loadu_ps(s + i), kNearest));
        for (; i < values; ++i)
            d[i] = _cvtss_sh(s[i], kNearest);
        return;
    }
#else
    (void)f16c;
#endif
    ownsNarrowHalf_Emulated(s, d, values, true);
}

// ---- converting computes ------------------------------------------------------------------

template <bool Inverse>
StatusCode fftConverting(const Zyl16fc* src, Zyl16fc* dst, const FftConvHeader& h, uint8_t* work)
{
    if (!work)
        return StatusNullPointer;
    const int64_t values = int64_t(2) << h.order;
    auto* data = reinterpret_cast<float*>(work + h.workOffset);
    const bool f16c = ownsHalfUseF16c();
    widen(src, data, values, f16c);
    auto* z = reinterpret_cast<Zyl32fc*>(data);
    const StatusCode st =
        Inverse ? zylsFFTInv_CToC_32fc_I(z, h.inner, work) : zylsFFTFwd_CToC_32fc_I(z, h.inner, work);
    if (st == StatusOk)
        narrow(data, dst, values, f16c);
    return st;
}

template <bool Inverse>
StatusCode dftConverting(const Zyl16fc* src, Zyl16fc* dst, const DftHeader& h, uint8_t* work)
{
    if (!work)
        return StatusNullPointer;
    const int64_t values = int64_t(2) * h.length;
    auto* x = reinterpret_cast<float*>(work + h.srcOffset);
    auto* y = reinterpret_cast<float*>(work + h.resOffset);
    const bool f16c = ownsHalfUseF16c();
    widen(src, x, values, f16c);
    const auto* zx = reinterpret_cast<const Zyl32fc*>(x);
    auto* zy = reinterpret_cast<Zyl32fc*>(y);
    const StatusCode st =
        Inverse ? zylsDFTInv_CToC_32fc(zx, zy, h.inner, work) : zylsDFTFwd_CToC_32fc(zx, zy, h.inner, work);
    if (st == StatusOk)
        narrow(y, dst, values, f16c);
    return st;
}

// ---- FFT ------------------------------------------------------------------------------------

// 1/sqrt(2^order) for the dedicated orders, as single-precision constants
// that round to the same binary16 values.
constexpr float kInvSqrtPow2[13] = {1.0f,      0.70711f,  0.5f,     0.35355f,  0.25f,     0.176777f, 0.125f,
                                    0.088388f, 0.0625f,   0.044194f, 0.03125f, 0.022097f, 0.015625f};

template <bool Inverse>
StatusCode fftCompute(const Zyl16fc* src, Zyl16fc* dst, const void* spec, uint8_t* work)
{
    if (!spec)
        return StatusNullPointer;
    if (readTag(spec) != kFftTag)
        return StatusBadContext;
    if (!src || !dst)
        return StatusNullPointer;
    const int32_t order = readHeader<FftConvHeader>(spec).order;
    if (halfArith() && dedicatedOrder(order)) {
        const auto d = readHeader<FftDedicated>(spec);
        const bool scaled = (Inverse ? d.invScaled : d.fwdScaled) != 0;
        const int32_t n = 1 << order;
        if (order <= 6) {
            if (scaled) {
                using K = void (*)(const Zyl16fc*, Zyl16fc*, uint16_t);
                static constexpr K fwd[5] = {ownsFftFwdScale_N4_16fc, ownsFftFwdScale_N8_16fc,
                                             ownsFftFwdScale_N16_16fc, ownsFftFwdScale_N32_16fc,
                                             ownsFftFwdScale_N64_16fc};
                static constexpr K inv[5] = {ownsFftInvScale_N4_16fc, ownsFftInvScale_N8_16fc,
                                             ownsFftInvScale_N16_16fc, ownsFftInvScale_N32_16fc,
                                             ownsFftInvScale_N64_16fc};
                (Inverse ? inv : fwd)[order - 2](src, dst, d.scale);
            } else {
                using K = void (*)(const Zyl16fc*, Zyl16fc*);
                static constexpr K fwd[5] = {ownsFftFwd_N4_16fc, ownsFftFwd_N8_16fc, ownsFftFwd_N16_16fc,
                                             ownsFftFwd_N32_16fc, ownsFftFwd_N64_16fc};
                static constexpr K inv[5] = {ownsFftInv_N4_16fc, ownsFftInv_N8_16fc, ownsFftInv_N16_16fc,
                                             ownsFftInv_N32_16fc, ownsFftInv_N64_16fc};
                (Inverse ? inv : fwd)[order - 2](src, dst);
            }
        } else if (order == 7) {
            const uint16_t scale = scaled ? d.scale : uint16_t(0x3C00);
            if (Inverse)
                ownsFftInv_N128_16fc(src, dst, scaled, scale);
            else
                ownsFftFwd_N128_16fc(src, dst, scaled, scale);
        } else {
            if (Inverse)
                ownsFftInvPow2_16fc(src, dst, n);
            else
                ownsFftFwdPow2_16fc(src, dst, n);
            if (scaled)
                ownsHalfScale(dst, n, d.scale);
        }
        return StatusOk;
    }
    return fftConverting<Inverse>(src, dst, readHeader<FftConvHeader>(spec), work);
}

// ---- DFT ------------------------------------------------------------------------------------

template <bool Inverse>
StatusCode dftCompute(const Zyl16fc* src, Zyl16fc* dst, const void* spec, uint8_t* work)
{
    if (!spec)
        return StatusNullPointer;
    if (readTag(spec) != kDftTag)
        return StatusBadContext;
    if (!src || !dst)
        return StatusNullPointer;
    const auto h = readHeader<DftHeader>(spec);
    if (halfArith()) {
        if (const HalfDftEntry* e = ownsHalfDftEntryOf(h.length)) {
            (Inverse ? e->inv : e->fwd)(src, dst);
            if (Inverse ? h.invScaled : h.fwdScaled)
                ownsHalfScale(dst, h.length, h.scale);
            return StatusOk;
        }
    }
    return dftConverting<Inverse>(src, dst, h, work);
}

// ---- Direct DFT without half-precision arithmetic ------------------------------------------

// X[k] = sum_j x[j] (cos t -+ i sin t), t = 2 pi kj/n, each product and sum
// rounded in single precision, j in order. The angle of (kj mod n) is the
// angle of kj, taken before its rounding to single precision, so one table
// of n sines and cosines serves every product. Eight outputs are summed at
// once, one a lane, each in the order j = 0, 1, ...
template <bool Inverse>
void directByDefinition(const Zyl16fc* src, Zyl16fc* dst, int32_t n)
{
    alignas(64) float cs[kHalfMaxLength], sn[kHalfMaxLength];
    alignas(64) float xr[kHalfMaxLength], xi[kHalfMaxLength];
    constexpr int32_t kBlock = 256;
    for (int32_t m0 = 0; m0 < n; m0 += kBlock) {
        alignas(64) float th[kBlock];
        const int32_t len = n - m0 < kBlock ? n - m0 : kBlock;
        for (int32_t i = 0; i < len; ++i)
            th[i] = float(6.283185307179586476925286766559 * double(m0 + i) / double(n));
        ownsVmCallSinCos_32f_A11(th, sn + m0, cs + m0, len);
    }
    // The source is read whole before dst (which may be the source) is
    // written.
    for (int32_t j = 0; j < n; ++j) {
        xr[j] = ownsBitsFloat(ownsHalfToFloatBits(src[j].re));
        xi[j] = ownsBitsFloat(ownsHalfToFloatBits(src[j].im));
    }
    constexpr int kLanes = 8;
    for (int32_t k0 = 0; k0 < n; k0 += kLanes) {
        alignas(32) float sr[kLanes], si[kLanes];
#if defined(__AVX2__)
        const __m256i step = _mm256_add_epi32(_mm256_set1_epi32(k0), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        const __m256i nn = _mm256_set1_epi32(n), nm1 = _mm256_set1_epi32(n - 1);
        __m256i idx = _mm256_setzero_si256();
        __m256 accR = _mm256_setzero_ps(), accI = _mm256_setzero_ps();
        for (int32_t j = 0; j < n; ++j) {
            const __m256 a = _mm256_set1_ps(xr[j]), b = _mm256_set1_ps(xi[j]);
            const __m256 c = _mm256_i32gather_ps(cs, idx, 4), s = _mm256_i32gather_ps(sn, idx, 4);
            const __m256 ac = _mm256_mul_ps(a, c), bs = _mm256_mul_ps(b, s);
            const __m256 bc = _mm256_mul_ps(b, c), as = _mm256_mul_ps(a, s);
            accR = _mm256_add_ps(accR, Inverse ? _mm256_sub_ps(ac, bs) : _mm256_add_ps(ac, bs));
            accI = _mm256_add_ps(accI, Inverse ? _mm256_add_ps(bc, as) : _mm256_sub_ps(bc, as));
            // idx = (idx + k) mod n; lanes past n step by less than 2n.
            idx = _mm256_add_epi32(idx, step);
            idx = _mm256_sub_epi32(idx, _mm256_and_si256(_mm256_cmpgt_epi32(idx, nm1), nn));
            idx = _mm256_sub_epi32(idx, _mm256_and_si256(_mm256_cmpgt_epi32(idx, nm1), nn));
        }
        _mm256_store_ps(sr, accR);
        _mm256_store_ps(si, accI);
#else
        int32_t idx[kLanes] = {};
        for (int l = 0; l < kLanes; ++l)
            sr[l] = si[l] = 0.0f;
        for (int32_t j = 0; j < n; ++j) {
            const float a = xr[j], b = xi[j];
            for (int l = 0; l < kLanes; ++l) {
                const float c = cs[idx[l]], s = sn[idx[l]];
                sr[l] += Inverse ? a * c - b * s : a * c + b * s;
                si[l] += Inverse ? b * c + a * s : b * c - a * s;
                idx[l] = (idx[l] + k0 + l) % n;
            }
        }
#endif
        for (int l = 0; l < kLanes && k0 + l < n; ++l) {
            dst[k0 + l].re = ownsFloatToHalfBits<true>(ownsFloatBits(sr[l]));
            dst[k0 + l].im = ownsFloatToHalfBits<true>(ownsFloatBits(si[l]));
        }
    }
}

template <bool Inverse>
StatusCode direct(const Zyl16fc* src, Zyl16fc* dst, int32_t n)
{
    if (!src || !dst)
        return StatusNullPointer;
    const HalfPlan* p = ownsHalfPlanOf(n);
    if (!p)
        return StatusBadSize;
    if (halfArith())
        ownsHalfDft(*p, src, dst, Inverse ? 1 : -1);
    else
        directByDefinition<Inverse>(src, dst, n);
    return StatusOk;
}

} // namespace

// ---- FFT exports ----------------------------------------------------------------------------

extern "C" ZYLSIGNAL_API StatusCode zylsFFTGetSize_C_16fc(int32_t order, int32_t flag, int32_t hint,
                                                          int32_t* pSpecSize, int32_t* pInitSize,
                                                          int32_t* pWorkSize)
{
    if (!pSpecSize || !pInitSize || !pWorkSize)
        return StatusNullPointer;
    if (uint32_t(order) > 30)
        return StatusBadFftOrder;
    if (!validFlag(flag))
        return StatusBadFftFlag;
    if (halfArith() && dedicatedOrder(order)) {
        *pSpecSize = kFftDedicatedSpecBytes;
        *pInitSize = 0;
        *pWorkSize = 0;
        return StatusOk;
    }
    int32_t s = 0, i = 0, w = 0;
    const StatusCode st = zylsFFTGetSize_C_32fc(order, flag, hint, &s, &i, &w);
    if (st != StatusOk)
        return st;
    // The widened data follow the inner work area; sizes beyond an int32 are
    // refused rather than wrapped.
    const int64_t work = int64_t(w) + (int64_t(8) << order), spec = int64_t(s) + kFftHeaderBytes;
    if (work > INT32_MAX || spec > INT32_MAX)
        return StatusBadFftOrder;
    *pSpecSize = int32_t(spec);
    *pInitSize = i;
    *pWorkSize = int32_t(work);
    return StatusOk;
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInit_C_16fc(FFTSpec_C_16fc** ppSpec, int32_t order, int32_t flag,
                                                       int32_t hint, uint8_t* pSpec, uint8_t* pInit)
{
    if (!ppSpec || !pSpec)
        return StatusNullPointer;
    if (uint32_t(order) > 30)
        return StatusBadFftOrder;
    if (!validFlag(flag))
        return StatusBadFftFlag;
    // Initialisation runs with flush-to-zero and denormals-are-zero; the
    // caller's modes are back when it returns.
    const MxcsrGuard callerModes(ownsGetMxcsr());
    zylSetFlushToZero(1, nullptr);
    zylSetDenormAreZeros(1);
    if (halfArith() && dedicatedOrder(order)) {
        uint8_t* at = pSpec + align64Offset(reinterpret_cast<uintptr_t>(pSpec));
        std::memset(at, 0, 64);
        FftDedicated d = {};
        d.tag = kFftTag;
        d.order = order;
        scaleFlags(flag, d.fwdScaled, d.invScaled);
        const float n = float(1 << order);
        d.scale = flag == 4 ? halfOf(kInvSqrtPow2[order]) : flag == 8 ? uint16_t(0x3C00) : halfOf(1.0f / n);
        std::memcpy(at, &d, sizeof d);
        *ppSpec = reinterpret_cast<FFTSpec_C_16fc*>(at);
        return StatusOk;
    }
    // The tag goes in last, once the inner spec is built.
    std::memset(pSpec, 0, 4);
    FFTSpec_C_32fc* inner = nullptr;
    StatusCode st = zylsFFTInit_C_32fc(&inner, order, flag, hint, pSpec + kFftHeaderBytes, pInit);
    if (st != StatusOk)
        return st;
    int32_t s = 0, i = 0, w = 0;
    st = zylsFFTGetSize_C_32fc(order, flag, hint, &s, &i, &w);
    if (st != StatusOk)
        return st;
    if (int64_t(w) + (int64_t(8) << order) > INT32_MAX)
        return StatusBadFftOrder;
    FftConvHeader h = {kFftTag, order, inner, int32_t(int64_t(8) << order), w};
    std::memcpy(pSpec, &h, sizeof h);
    *ppSpec = reinterpret_cast<FFTSpec_C_16fc*>(pSpec);
    return StatusOk;
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTFwd_CToC_16fc(const Zyl16fc* pSrc, Zyl16fc* pDst,
                                                         const FFTSpec_C_16fc* pSpec, uint8_t* pWork)
{
    return fftCompute<false>(pSrc, pDst, pSpec, pWork);
}

extern "C" ZYLSIGNAL_API StatusCode zylsFFTInv_CToC_16fc(const Zyl16fc* pSrc, Zyl16fc* pDst,
                                                         const FFTSpec_C_16fc* pSpec, uint8_t* pWork)
{
    return fftCompute<true>(pSrc, pDst, pSpec, pWork);
}

// ---- DFT exports ----------------------------------------------------------------------------

extern "C" ZYLSIGNAL_API StatusCode zylsDFTGetSize_C_16fc(int32_t length, int32_t flag, int32_t hint,
                                                          int32_t* pSpecSize, int32_t* pInitSize,
                                                          int32_t* pWorkSize)
{
    if (!pSpecSize || !pInitSize || !pWorkSize)
        return StatusNullPointer;
    if (length < 1)
        return StatusBadSize;
    if (halfArith() && ownsHalfIsDftLength(length)) {
        if (!validFlag(flag))
            return StatusBadFftFlag;
        *pSpecSize = int32_t(kDftHeaderBytes);
        *pInitSize = 0;
        *pWorkSize = 0;
        return StatusOk;
    }
    int32_t s = 0, i = 0, w = 0;
    const StatusCode st = zylsDFTGetSize_C_32fc(length, flag, hint, &s, &i, &w);
    if (st != StatusOk)
        return st;
    const int64_t work = int64_t(w) + int64_t(16) * length, spec = int64_t(s) + kDftHeaderBytes;
    if (work > INT32_MAX || spec > INT32_MAX)
        return StatusBadSize;
    *pSpecSize = int32_t(spec);
    *pInitSize = i;
    *pWorkSize = int32_t(work);
    return StatusOk;
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTInit_C_16fc(int32_t length, int32_t flag, int32_t hint,
                                                       DFTSpec_C_16fc* pSpec, uint8_t* pInit)
{
    if (!pSpec)
        return StatusNullPointer;
    if (length < 1)
        return StatusBadSize;
    if (!validFlag(flag))
        return StatusBadFftFlag;
    auto* mem = reinterpret_cast<uint8_t*>(pSpec);
    DftHeader h = {};
    h.tag = kDftTag;
    h.length = length;
    if (halfArith() && ownsHalfIsDftLength(length)) {
        scaleFlags(flag, h.fwdScaled, h.invScaled);
        const float n = float(length);
        h.scale = flag == 4 ? halfOf(1.0f / ownsSqrtScalar_32f(n)) : flag == 8 ? uint16_t(0x3C00) : halfOf(1.0f / n);
        std::memcpy(mem, &h, sizeof h);
        return StatusOk;
    }
    // The tag goes in last, once the inner spec is built.
    std::memset(mem, 0, 4);
    int32_t s = 0, i = 0, w = 0;
    StatusCode st = zylsDFTGetSize_C_32fc(length, flag, hint, &s, &i, &w);
    if (st != StatusOk)
        return st;
    if (int64_t(w) + int64_t(16) * length > INT32_MAX)
        return StatusBadSize;
    auto* inner = reinterpret_cast<DFTSpec_C_32fc*>(mem + kDftHeaderBytes);
    st = zylsDFTInit_C_32fc(length, flag, hint, inner, pInit);
    if (st != StatusOk)
        return st;
    h.inner = inner;
    h.converted = 16 * length;
    h.srcOffset = w;
    h.resOffset = w + 8 * length;
    std::memcpy(mem, &h, sizeof h);
    return StatusOk;
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTFwd_CToC_16fc(const Zyl16fc* pSrc, Zyl16fc* pDst,
                                                         const DFTSpec_C_16fc* pSpec, uint8_t* pWork)
{
    return dftCompute<false>(pSrc, pDst, pSpec, pWork);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTInv_CToC_16fc(const Zyl16fc* pSrc, Zyl16fc* pDst,
                                                         const DFTSpec_C_16fc* pSpec, uint8_t* pWork)
{
    return dftCompute<true>(pSrc, pDst, pSpec, pWork);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTFwd_Direct_CToC_16fc(const Zyl16fc* pSrc, Zyl16fc* pDst, int32_t length)
{
    return direct<false>(pSrc, pDst, length);
}

extern "C" ZYLSIGNAL_API StatusCode zylsDFTInv_Direct_CToC_16fc(const Zyl16fc* pSrc, Zyl16fc* pDst, int32_t length)
{
    return direct<true>(pSrc, pDst, length);
}
