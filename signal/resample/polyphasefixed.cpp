// Fixed-ratio polyphase resampler: inRate input samples become outRate
// outputs through a bank of one filter row per output phase, so that every
// output is a single dot product. All trigonometry and Bessel sums run in
// Init.
#include "zylsignal.h"

#include "signal/resample/prototype.h"
#include "signal/scalar/scalar.h"

#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>

// Resamples by a fixed rational ratio. The size query and Init derive the same shape from the
// rates and length, and Init lays the tables and filter rows out behind this header in one block
// supplied by the caller. The compute template then walks the output positions in steps of
// 1/outRate input sample, takes one dot product with the row of the current phase, and moves its
// input pointer by that phase's advance. The spec is only read there; the position passes from
// call to call through pTime.
struct ResamplePolyphaseFixedSpec {
    int32_t inRate;
    int32_t outRate;
    float outScale;
    int32_t halfLength;
    int32_t mode; // 32f: bit 0 accumulates in double; 16s: bit 0 float rows
    int16_t* phaseAdvance;
    void** rows;
};

namespace {

using namespace zylresample;

inline int64_t r8(int64_t x) { return (x + 7) & ~int64_t(7); }

// x is the half-width of the filter in steps of 1/out input sample, which comes to about l*out.
struct FixedShape {
    int64_t in, out, lenF, l, x, rowLen, size; // rowLen in elements
    double ratio;
};

// Rates reduced, lengths and the object size, all in 64 bits.
FixedShape ownsFixedShape(int32_t inRate, int32_t outRate, int32_t len, bool intRows)
{
    FixedShape s;
    // For 44100 to 48000 g is 300, leaving in = 147 and out = 160, so the bank gets 160 rows. The
    // phase walk in Init relies on the two being coprime.
    const int32_t g = std::gcd(inRate, outRate);
    s.in = inRate / g;
    s.out = outRate / g;
    s.lenF = (int64_t(len) + 3) & ~int64_t(3);
    s.l = s.lenF / 2;
    s.ratio = double(s.out) / double(s.in);
    const int64_t m = s.ratio < 1.0 ? s.in : s.out;
    const float w = s.ratio < 1.0 ? float(s.ratio * double(s.lenF)) : float(s.lenF);
    // The product is cut to an integer, so the small addend keeps a result that rounding left just
    // under a whole number from losing a step. For lenF = 32, in = 147 and out = 160 it is
    // 16.000005 * 160, cut to 2560.
    s.x = int64_t(std::fma(0.5f, w, 5e-6f) * float(m));
    const int64_t c = s.out & ~int64_t(3);
    if (!intRows) {
        s.rowLen = s.lenF + 4;
        s.size = 2 * r8(s.out) + 8 * c + 4 * s.out * s.rowLen + 8 * s.x + 88;
    } else {
        s.rowLen = r8(s.lenF + 1);
        s.size = 2 * r8(s.out) + 8 * c + 2 * s.out * s.rowLen + 10 * s.x + 100;
    }
    return s;
}

// The object size must fit an int32, and every window advance its 16-bit
// entry (an advance is at most inRate/outRate + 2).
inline bool ownsFixedShapeOk(const FixedShape& s) { return s.size < INT32_MAX && s.in / s.out + 2 <= 32767; }

StatusCode ownsFixedGetSize(int32_t inRate, int32_t outRate, int32_t len, int32_t* pSize, int32_t* pLen,
                            int32_t* pHeight, bool intRows)
{
    if (pSize == nullptr || pLen == nullptr || pHeight == nullptr)
        return StatusNullPointer;
    if (inRate < 1 || outRate < 1 || len < 1)
        return StatusBadSize;
    const FixedShape s = ownsFixedShape(inRate, outRate, len, intRows);
    if (!ownsFixedShapeOk(s))
        return StatusBadArgument;
    *pSize = int32_t(s.size);
    *pLen = int32_t(s.lenF);
    *pHeight = int32_t(s.out);
    return StatusOk;
}

// The prototype: a Kaiser-windowed sinc on the fine grid, x in units of
// 1/outRate input sample; the window is held at 1/I0(alpha) from X on.
struct Prototype {
    double c, cr, alpha, invI0, invX;
    double operator()(int64_t x, double rolloff) const
    {
        // The quotient below would be 0/0 here; its limit is cr/c, which is the rolloff.
        if (x == 0)
            return rolloff;
        const double v = ownsSinAnyArg_64f(double(x) * cr) / (double(x) * c);
        const double q = double(x) * invX;
        const double r = std::fma(-q, q, 1.0);
        return v * ownsBesselI0Series(alpha * ownsSqrtStub_64f(r > 0.0 ? r : 0.0)) * invI0;
    }
};

// The block must have the size reported for the same rates, length and hint, and be aligned for
// pointers, because the offsets are worked out again here. The checks come before the first write,
// so an error leaves it as it was.
StatusCode ownsFixedInit(int32_t inRate, int32_t outRate, int32_t len, float rolloff, float alpha,
                         ResamplePolyphaseFixedSpec* spec, int32_t hint, bool form16s)
{
    const bool intRows = form16s && hint != 2;
    if (spec == nullptr)
        return StatusNullPointer;
    if (inRate < 1 || outRate < 1 || len < 1)
        return StatusBadSize;
    if (!ownsFilterParamsOk(rolloff, alpha))
        return StatusBadArgument;
    const FixedShape s = ownsFixedShape(inRate, outRate, len, intRows);
    if (!ownsFixedShapeOk(s))
        return StatusBadArgument;

    const int64_t out = s.out, in = s.in, l = s.l, x = s.x;
    Prototype v;
    v.c = kPi / double(s.ratio < 1.0 ? in : out);
    v.cr = v.c * double(rolloff);
    v.alpha = alpha;
    v.invI0 = 1.0 / ownsBesselI0Series(double(alpha));
    v.invX = 1.0 / double(x);
    double sum = 0.0;
    // The filter is even, so one side is summed and doubled. When the rate rises the terms are the
    // taps of row 0, which then total 1. When it falls the steps are whole output periods, and the
    // compute step supplies the remaining factor out/in.
    if (s.ratio < 1.0) {
        for (int64_t k = in; k <= x; k += in)
            sum += v(k, rolloff);
    } else {
        for (int64_t j = 1; j < l; ++j)
            sum += v(j * out, rolloff);
        sum += v(x, rolloff);
    }
    const double scale = 1.0 / (double(rolloff) + 2.0 * sum);

    // The header will hold pointers into its own block, so a bytewise copy placed elsewhere would
    // still refer to this one.
    uint8_t* base = reinterpret_cast<uint8_t*>(spec);
    int16_t* adv = reinterpret_cast<int16_t*>(base + 40);
    void** rows = reinterpret_cast<void**>(base + 40 + 2 * r8(out));
    uint8_t* bank = base + 40 + 2 * r8(out) + 8 * ((out & ~int64_t(3)) + 4);
    const int64_t elem = intRows ? 2 : 4;

    // As the rates are coprime, i*in mod out meets each phase once. The entry counts the input
    // samples passed before the next output: for in = 3 and out = 2 it is 1 at phase 0 and 2 at
    // phase 1.
    for (int64_t i = 0; i < out; ++i)
        adv[(i * in) % out] = int16_t((i + 1) * in / out - i * in / out);
    // Row 0 starts one sample earlier than the other rows, so the step out of phase 0 is one
    // longer and the step back into it one shorter. The example becomes 2 and 1, still 3 samples a
    // cycle; with out = 1 the two corrections cancel.
    adv[0] = int16_t(adv[0] + 1);
    adv[((out - 1) * in) % out] = int16_t(adv[((out - 1) * in) % out] - 1);

    // Row q serves an output q/outRate after input sample s: its taps meet
    // samples s+1-l .. s+l; row 0 has one more in front, for s-l.
    auto put = [&](uint8_t* row, int64_t k, double val) {
        val *= scale;
        // A 16-bit tap counts units of 1/16384, so 0.5 is stored as 8192; outScale takes the
        // factor out again.
        if (intRows)
            reinterpret_cast<int16_t*>(row)[k] = ownsRoundTap16(val * 16384.0);
        else
            reinterpret_cast<float*>(row)[k] = float(val);
    };
    for (int64_t q = 0; q < out; ++q) {
        uint8_t* row = bank + q * s.rowLen * elem;
        rows[q] = row;
        std::memset(row, 0, size_t(s.rowLen * elem));
        if (q == 0) {
            put(row, l, v(0, rolloff));
            for (int64_t j = 1; j < l; ++j) {
                const double val = v(j * out, rolloff);
                put(row, l - j, val);
                put(row, l + j, val);
            }
            const double edge = v(x, rolloff);
            put(row, 0, edge);
            put(row, 2 * l, edge);
        } else {
            // Tap l-1-j lies q + j*out steps before the output, tap l+j lies out - q + j*out after
            // it. With out = 2, l = 2 and q = 1 the row holds distances 3, 1, 1, 3.
            for (int64_t j = 0; j < l; ++j) {
                put(row, l - 1 - j, v(q + j * out, rolloff));
                put(row, l + j, v(out - q + j * out, rolloff));
            }
        }
    }
    spec->inRate = int32_t(in);
    spec->outRate = int32_t(out);
    spec->outScale = intRows ? 1.0f / 16384.0f : 1.0f;
    spec->halfLength = int32_t(l);
    spec->mode = hint == 2 ? 1 : 2;
    spec->phaseAdvance = adv;
    spec->rows = rows;
    return StatusOk;
}

// Sixteen-bit products added in pairs in 32 bits, the pair sums in 64 bits.
int64_t ownsDotProd_16s64s(const int16_t* x, const int16_t* h, int64_t n)
{
    int64_t acc = 0, i = 0;
#if defined(__AVX2__)
    __m256i a = _mm256_setzero_si256();
    for (; i + 16 <= n; i += 16) {
        const __m256i p = _mm256_madd_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(x + i)),
                                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(h + i)));
        a = _mm256_add_epi64(a, _mm256_cvtepi32_epi64(_mm256_castsi256_si128(p)));
        a = _mm256_add_epi64(a, _mm256_cvtepi32_epi64(_mm256_extracti128_si256(p, 1)));
    }
    alignas(32) int64_t l[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(l), a);
    acc = (l[0] + l[1]) + (l[2] + l[3]);
#endif
    for (; i + 2 <= n; i += 2) // the pair sum wraps in 32 bits as the vector one does
        acc += int64_t(int32_t(uint32_t(int32_t(x[i]) * h[i]) + uint32_t(int32_t(x[i + 1]) * h[i + 1])));
    if (i < n)
        acc += int64_t(int32_t(x[i]) * h[i]);
    return acc;
}

// Groups of four: sample widened to float, multiplied by its tap in single
// precision; the last one to three taps in double; every sum in double.
double ownsDotProd_16s32f64f(const int16_t* x, const float* h, int64_t n)
{
    double acc = 0.0;
    int64_t i = 0;
#if defined(__AVX2__)
    __m256d a = _mm256_setzero_pd();
    for (; i + 4 <= n; i += 4) {
        const __m128 xs = _mm_cvtepi32_ps(_mm_cvtepi16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(x + i))));
        a = _mm256_add_pd(a, _mm256_cvtps_pd(_mm_mul_ps(xs, _mm_loadu_ps(h + i))));
    }
    alignas(32) double l[4];
    _mm256_store_pd(l, a);
    acc = (l[0] + l[2]) + (l[1] + l[3]);
#else
    for (; i + 4 <= n; i += 4)
        for (int k = 0; k < 4; ++k)
            acc += double(float(x[i + k]) * h[i + k]);
#endif
    // 2*l is a multiple of four, so among the resampler's calls only row 0, with its 2*l + 1 taps,
    // leaves one for this loop.
    for (; i < n; ++i)
        acc += double(x[i]) * double(h[i]);
    return acc;
}

inline double ownsFixedDot(const float* x, const void* row, int64_t n, int32_t mode)
{
    if (mode & 1) {
        double d = 0.0;
        zylsDotProd_32f64f(x, static_cast<const float*>(row), int32_t(n), &d);
        return d;
    }
    float d = 0.0f;
    zylsDotProd_32f(x, static_cast<const float*>(row), int32_t(n), &d);
    return double(d);
}
// The row pointer carries no type, so bit 0 of mode has to agree with what Init stored. A spec
// therefore belongs to the sample type it was initialised for.
inline double ownsFixedDot(const int16_t* x, const void* row, int64_t n, int32_t mode)
{
    if (mode & 1)
        return ownsDotProd_16s32f64f(x, static_cast<const float*>(row), n);
    return double(ownsDotProd_16s64s(x, static_cast<const int16_t*>(row), n));
}

inline void ownsFixedStore(float* d, double y) { *d = float(y); }
inline void ownsFixedStore(int16_t* d, double y) { *d = ownsRoundHalfAwaySat16(y); }

// The time counts input samples from src and places the first output. A window reaches l samples
// to either side of its position, so src needs valid data around it: at time 0 the first read is
// src[-l], and the last output can read up to src[len + t - 1 + l].
template <class S>
StatusCode ownsFixedCompute(const S* src, int32_t len, S* dst, float norm, double* pTime, int32_t* pOutLen,
                            const ResamplePolyphaseFixedSpec* spec)
{
    if (spec == nullptr || src == nullptr || dst == nullptr || pOutLen == nullptr || pTime == nullptr)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    const double time = *pTime;
    const int64_t out = spec->outRate, in = spec->inRate, l = spec->halfLength;
    // Negative (or NaN) times would give negative phases, and fine positions
    // must stay within 64 bits.
    if (!(time >= 0.0) || (time + double(len)) * double(out) >= 4611686018427387904.0)
        return StatusBadArgument;
    const int64_t t = int64_t(time);
    const double f = time - double(t);
    // The fraction is rounded to the nearest phase: with out = 160, f = 0.253 gives 40.48 and u =
    // 40.
    const int64_t u = int64_t(std::fma(double(out), f, 0.5));
    const double ratio = double(out) / double(in);
    // When the rate falls, a row's taps add up to roughly in/out instead of 1, hence the extra
    // ratio.
    const double g = double(spec->outScale) * double(norm) * (ratio < 1.0 ? ratio : 1.0);
    // Row 0 has its extra tap in front, so phase 0 starts a sample earlier. If f rounds up to a
    // whole sample, u equals out and the phase is 0 as well, but t + 1 - l is already l samples
    // before position t + 1, so no step back is due.
    const S* d = src + (t + 1 - l) - (u == 0 ? 1 : 0);
    const int64_t limit = (int64_t(len) + t) * out;
    // After the loop p is the first position not computed. pTime returns it with the rounded u
    // replaced by the exact f, so the rounding doesn't build up over successive calls.
    int64_t p = t * out + u, n = 0;
    // The phase p mod outRate, followed without a division per output.
    int64_t q = p % out;
    const int64_t inStep = in % out;
    for (; p < limit; p += in, ++n) {
        ownsFixedStore(dst + n, ownsFixedDot(d, spec->rows[q], 2 * l + (q == 0 ? 1 : 0), spec->mode) * g);
        d += spec->phaseAdvance[q];
        // Both terms are below out, so a single subtraction brings the phase back into range.
        q += inStep;
        if (q >= out)
            q -= out;
    }
    *pOutLen = int32_t(n);
    *pTime = double(p - u) / double(out) + f;
    return StatusOk;
}

// Row elements in units of E: float rows hold lenF + 4 floats, 16-bit rows
// lenF + 1 rounded up to a multiple of 8.
inline int64_t ownsRowUnits(const ResamplePolyphaseFixedSpec* spec, size_t e, bool form16s)
{
    const int64_t lenF = 2 * int64_t(spec->halfLength);
    if (form16s && !(spec->mode & 1))
        return r8(lenF + 1);
    return (lenF + 4) * 4 / int64_t(e);
}

// Row 0 at pFilter[0 ..], row j at pFilter[j*step + 1 ..]; no run longer
// than the row it reads or writes.
template <class E, bool toSpec>
StatusCode ownsFixedFilterCopy(E* filter, int32_t step, int32_t height, const ResamplePolyphaseFixedSpec* spec,
                               bool form16s)
{
    if (spec == nullptr || filter == nullptr)
        return StatusNullPointer;
    if (step < 1 || height < 1 || height > spec->outRate)
        return StatusBadSize;
    const int64_t units = ownsRowUnits(spec, sizeof(E), form16s);
    // Cutting a run to the step keeps the rows apart in the caller's array, which needs up to
    // height*step + 1 elements. The one extra is the front tap of row 0; shifting the later rows
    // by one puts taps for the same input sample in the same column.
    const int64_t n = 2 * int64_t(spec->halfLength) + 4 < step ? 2 * int64_t(spec->halfLength) + 4 : step;
    for (int64_t j = 0; j < height; ++j) {
        E* row = static_cast<E*>(spec->rows[j]);
        E* f = j == 0 ? filter : filter + j * int64_t(step) + 1;
        int64_t c = j == 0 ? n + 1 : n;
        c = c < units ? c : units;
        // Taps go in as given, without normalising, so 16-bit rows expect values already scaled by
        // 16384.
        if (toSpec)
            std::memcpy(row, f, sizeof(E) * size_t(c));
        else
            std::memcpy(f, row, sizeof(E) * size_t(c));
    }
    return StatusOk;
}

} // namespace

ZYLSIGNAL_API StatusCode zylsResamplePolyphaseFixedGetSize_32f(int32_t inRate, int32_t outRate, int32_t len,
                                                               int32_t* pSize, int32_t* pLen, int32_t* pHeight)
{
    return ownsFixedGetSize(inRate, outRate, len, pSize, pLen, pHeight, false);
}

// The hint must be the one later given to Init: at lenF = 32 a 16-bit row takes 80 bytes, a float
// row 144.
ZYLSIGNAL_API StatusCode zylsResamplePolyphaseFixedGetSize_16s(int32_t inRate, int32_t outRate, int32_t len,
                                                               int32_t* pSize, int32_t* pLen, int32_t* pHeight,
                                                               int32_t hint)
{
    return ownsFixedGetSize(inRate, outRate, len, pSize, pLen, pHeight, hint != 2);
}

ZYLSIGNAL_API StatusCode zylsResamplePolyphaseFixedInit_32f(int32_t inRate, int32_t outRate, int32_t len,
                                                            float rolloff, float alpha,
                                                            ResamplePolyphaseFixedSpec* pSpec, int32_t hint)
{
    return ownsFixedInit(inRate, outRate, len, rolloff, alpha, pSpec, hint, false);
}

ZYLSIGNAL_API StatusCode zylsResamplePolyphaseFixedInit_16s(int32_t inRate, int32_t outRate, int32_t len,
                                                            float rolloff, float alpha,
                                                            ResamplePolyphaseFixedSpec* pSpec, int32_t hint)
{
    return ownsFixedInit(inRate, outRate, len, rolloff, alpha, pSpec, hint, true);
}

ZYLSIGNAL_API StatusCode zylsResamplePolyphaseFixed_32f(const float* pSrc, int32_t len, float* pDst, float norm,
                                                        double* pTime, int32_t* pOutLen,
                                                        const ResamplePolyphaseFixedSpec* pSpec)
{
    return ownsFixedCompute(pSrc, len, pDst, norm, pTime, pOutLen, pSpec);
}

ZYLSIGNAL_API StatusCode zylsResamplePolyphaseFixed_16s(const int16_t* pSrc, int32_t len, int16_t* pDst, float norm,
                                                        double* pTime, int32_t* pOutLen,
                                                        const ResamplePolyphaseFixedSpec* pSpec)
{
    return ownsFixedCompute(pSrc, len, pDst, norm, pTime, pOutLen, pSpec);
}

ZYLSIGNAL_API StatusCode zylsResamplePolyphaseGetFixedFilter_32f(float* pFilter, int32_t step, int32_t height,
                                                                 const ResamplePolyphaseFixedSpec* pSpec)
{
    return ownsFixedFilterCopy<float, false>(pFilter, step, height, pSpec, false);
}

ZYLSIGNAL_API StatusCode zylsResamplePolyphaseGetFixedFilter_16s(int16_t* pFilter, int32_t step, int32_t height,
                                                                 const ResamplePolyphaseFixedSpec* pSpec)
{
    return ownsFixedFilterCopy<int16_t, false>(pFilter, step, height, pSpec, true);
}

ZYLSIGNAL_API StatusCode zylsResamplePolyphaseSetFixedFilter_32f(const float* pFilter, int32_t step, int32_t height,
                                                                 ResamplePolyphaseFixedSpec* pSpec)
{
    return ownsFixedFilterCopy<float, true>(const_cast<float*>(pFilter), step, height, pSpec, false);
}

ZYLSIGNAL_API StatusCode zylsResamplePolyphaseSetFixedFilter_16s(const int16_t* pFilter, int32_t step, int32_t height,
                                                                 ResamplePolyphaseFixedSpec* pSpec)
{
    return ownsFixedFilterCopy<int16_t, true>(const_cast<int16_t*>(pFilter), step, height, pSpec, true);
}
