// Polyphase resampler by any positive factor: one Kaiser-windowed sinc half
// filter on a fine grid of tapsPerSample points per input sample, evaluated
// at the exact position of every output by linear interpolation between
// neighbouring taps. Interpolation reads every tapsPerSample-th tap;
// decimation stretches the filter by 1/factor and walks it in steps of
// tapsPerSample*factor.
#include "zylsignal.h"

#include "signal/resample/prototype.h"
#include "signal/scalar/scalar.h"


#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <cstring>

// Resamples by a real factor, placing each output at a fractional position in the source and
// summing a left and a right wing of a symmetric filter around it. Init builds the half filter in
// double precision in scratch space inside the caller's buffer, then stores it as float or as
// scaled 16-bit taps. The compute call picks the tap type, bounds the output count and runs the
// decimating loop for factors below 1, otherwise the interpolating one. The position travels in
// and out through pTime, so one call can continue another, while the state is only read.
struct ResamplePolyphaseState {
    int32_t tapsPerSample;
    int32_t tapCount; // N = L + 1
    // Brings sums back to the true tap size: 1 for float taps, peak / 16383 for 16-bit ones.
    float tapScale;
    int32_t mode; // bit 0: float taps (16s form)
    void* taps;   // N + 1 taps, the last repeating taps[N-1]
};

namespace {

using namespace zylresample;

// The header sits in front of the taps, so the struct must not outgrow these 64 bytes.
constexpr int64_t kTapsOffset = 64;
constexpr int64_t kMaxHalfLength = 0x0FFFFFFD;

inline int64_t r64(int64_t x) { return (x + 63) & ~int64_t(63); }

// L = trunc(window * 0.5 * tapsPerSample) in single precision; -1 when the
// value is NaN or beyond the largest half-length.
int64_t ownsHalfLength(float window, int32_t tps)
{
    // window = 18 with 32 points per sample gives L = 9 * 32 = 288.
    const float l = (window * 0.5f) * float(tps);
    // Comes before the conversion, because a float outside the int64 range has no defined result
    // there. Negating a less-than makes NaN fail as well.
    if (!(l < float(kMaxHalfLength) + 1.0f))
        return -1;
    const int64_t v = int64_t(l);
    return v > kMaxHalfLength ? -1 : v;
}

inline int64_t ownsPolyphaseSize(int64_t l, bool intTaps)
{
    // Scratch doubles, stored taps and header. L = 288 needs 2368 + 1216 + 64 = 3648 bytes with
    // float taps and 2368 + 640 + 64 = 3072 with 16-bit ones.
    return r64(8 * (l + 2)) + r64((intTaps ? 2 : 4) * (l + 2)) + 64;
}

// Checks shared by GetSize and Init after their pointer test; writes L.
StatusCode ownsPolyphaseShape(float window, int32_t tps, int64_t* pL)
{
    if (tps < 1)
        return StatusBadSize;
    // Half the window must span at least one step of the tap grid: 32 points per sample need a
    // window of 0.0625 or more.
    if (!(double(window) >= 2.0 / tps)) // NaN refused as well
        return StatusBadArgument;
    *pL = ownsHalfLength(window, tps);
    return StatusOk;
}

// The object size must fit the int32 the size query reports.
inline bool ownsLengthOk(int64_t l, bool intTaps) { return l >= 1 && ownsPolyphaseSize(l, intTaps) <= INT32_MAX; }

StatusCode ownsPolyphaseGetSize(float window, int32_t tps, int32_t* pSize, bool intTaps)
{
    if (pSize == nullptr)
        return StatusNullPointer;
    int64_t l = 0;
    if (const StatusCode st = ownsPolyphaseShape(window, tps, &l))
        return st;
    // The -1 from ownsHalfLength is refused here too, since l must be at least 1.
    if (!ownsLengthOk(l, intTaps))
        return StatusBadArgument;
    *pSize = int32_t(ownsPolyphaseSize(l, intTaps));
    return StatusOk;
}

// w[0..N-1]: the half filter, normalised so that the taps at whole input
// samples sum to 1 over the whole (symmetric) filter.
void ownsPolyphaseHalfFilter_64f(int32_t tps, double c, float rolloff, float alpha, int64_t n, double* w)
{
    const double cr = c * double(rolloff);
    // This is the limit of sin(i*cr) / (i*c) as i goes to 0. The Kaiser window is 1 at the centre,
    // so both loops start at 1.
    w[0] = rolloff;
    for (int64_t i = 1; i < n; ++i)
        w[i] = ownsSinAnyArg_64f(double(i) * cr) / (double(i) * c);
    const double invI0 = 1.0 / ownsBesselI0Series(double(alpha));
    const double invL = 1.0 / double(n - 1);
    for (int64_t i = 1; i < n; ++i) {
        const double q = double(i) * invL;
        // Computes 1 - q*q with a single rounding. At the last tap q may come out slightly above
        // 1, and the clamp below keeps the square root from getting a negative argument.
        const double r = std::fma(-q, q, 1.0);
        w[i] = w[i] * ownsBesselI0Series(double(alpha) * ownsSqrtStub_64f(r > 0.0 ? r : 0.0)) * invI0;
    }
    double sum = 0.0;
    // Taps on whole input samples are tps apart. They count twice for the mirrored half, the
    // centre tap once.
    for (int64_t k = tps; k < n; k += tps)
        sum += w[k];
    const double s = w[0] + 2.0 * sum;
    zylsMulC_64f_I(1.0 / s, w, int32_t(n)); // n <= 0x0FFFFFFE
}

StatusCode ownsPolyphaseInit(float window, int32_t tps, float rolloff, float alpha, ResamplePolyphaseState* st,
                             int32_t hint, bool form16s)
{
    // Float taps take twice the space of 16-bit ones, so the size query must have been made with
    // the same choice of hint.
    const bool intTaps = form16s && hint != 2;
    if (st == nullptr)
        return StatusNullPointer;
    int64_t l = 0;
    if (const StatusCode s = ownsPolyphaseShape(window, tps, &l))
        return s;
    if (!ownsFilterParamsOk(rolloff, alpha))
        return StatusBadArgument;
    if (!ownsLengthOk(l, intTaps))
        return StatusBadArgument;
    const int64_t n = l + 1;
    uint8_t* base = reinterpret_cast<uint8_t*>(st);
    const int64_t e = intTaps ? 2 : 4;
    // The offset equals 64 + r64(e * (L+2)), which lies behind the last stored tap, so writing the
    // taps does not overwrite doubles still to be read. The scratch is not used after init.
    double* w = reinterpret_cast<double*>(base + r64(e * (l + 2) + 64));
    // One division against a division and a product: the two can differ in the last bit, so
    // merging them could change the taps of one form.
    const double c = form16s ? kPi / tps : (1.0 / tps) * kPi;
    ownsPolyphaseHalfFilter_64f(tps, c, rolloff, alpha, n, w);
    st->tapsPerSample = tps;
    st->tapCount = int32_t(n);
    // Only the 16-bit compute path reads this; the float form has float taps whatever the hint.
    st->mode = hint == 2 ? 1 : 2;
    st->taps = base + kTapsOffset;
    if (!intTaps) {
        float* t = static_cast<float*>(st->taps);
        for (int64_t i = 0; i < n; ++i)
            t[i] = float(w[i]);
        // Interpolation reads taps[j+1] for j up to N-1. The repeated tap keeps that read inside
        // the array and makes the last step flat.
        t[n] = t[n - 1];
        st->tapScale = 1.0f;
    } else {
        double mx = w[0], mn = w[0];
        for (int64_t i = 1; i < n; ++i) {
            mx = w[i] > mx ? w[i] : mx;
            mn = w[i] < mn ? w[i] : mn;
        }
        // The largest magnitude maps to 16383. A tap of a third of the peak is stored as 5461, and
        // 5461 * m / 16383 gives it back.
        const double m = std::fabs(mx) > std::fabs(mn) ? std::fabs(mx) : std::fabs(mn);
        st->tapScale = float(m * (1.0 / 16383.0));
        const double k = 16383.0 / m;
        int16_t* t = static_cast<int16_t*>(st->taps);
        for (int64_t i = 0; i < n; ++i)
            t[i] = ownsRoundTap16(w[i] * k);
        t[n] = t[n - 1];
    }
    return StatusOk;
}

inline double tapAt(const float* t, int64_t i) { return double(t[i]); }
inline double tapAt(const int16_t* t, int64_t i) { return double(t[i]); }

// One wing of the interpolating filter: taps j, j+T, ... below N, each
// interpolated between its neighbours, times samples x[0], x[dir], ...
// Four running sums keep the additions from waiting on one another.
template <class Tap, class S>
double ownsWingInterp(const Tap* taps, int64_t n, int64_t tps, int64_t j, double d, const S* x, int64_t dir)
{
    // d may be slightly negative, because the caller moves j up to a grid point lying less than
    // 1e-5 ahead. The weights still sum to 1.
    const double e = 1.0 - d;
    double a0 = 0.0, a1 = 0.0, a2 = 0.0, a3 = 0.0;
    int64_t k = 0;
#if defined(__AVX2__)
    if constexpr (sizeof(Tap) == 4 && sizeof(S) == 4) {
        // Four terms a step: the tap pairs (taps[j'], taps[j'+1]) loaded as
        // 8-byte pairs and split into the two neighbours.
        const float* tf = reinterpret_cast<const float*>(taps);
        const float* xf = reinterpret_cast<const float*>(x);
        const __m256d ev = _mm256_set1_pd(e), dv = _mm256_set1_pd(d);
        __m256d acc = _mm256_setzero_pd();
        // Runs only while the fourth term lies below N, so the highest tap loaded is taps[N], the
        // repeated one.
        for (; j + 3 * tps < n; j += 4 * tps, k += 4) {
            const __m128 p01 = _mm_loadh_pi(_mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(tf + j)),
                                            reinterpret_cast<const __m64*>(tf + j + tps));
            const __m128 p23 = _mm_loadh_pi(_mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(tf + j + 2 * tps)),
                                            reinterpret_cast<const __m64*>(tf + j + 3 * tps));
            // p01 and p23 each hold two pairs. Their even lanes are the lower neighbours, their
            // odd lanes the upper ones.
            const __m256d t0 = _mm256_cvtps_pd(_mm_shuffle_ps(p01, p23, _MM_SHUFFLE(2, 0, 2, 0)));
            const __m256d t1 = _mm256_cvtps_pd(_mm_shuffle_ps(p01, p23, _MM_SHUFFLE(3, 1, 3, 1)));
            // The left wing walks backwards, so x[-k-3] to x[-k] are loaded and reversed, which
            // lines lane 0 up with x[-k].
            __m128 xs = dir > 0 ? _mm_loadu_ps(xf + k) : _mm_loadu_ps(xf - k - 3);
            if (dir < 0)
                xs = _mm_shuffle_ps(xs, xs, _MM_SHUFFLE(0, 1, 2, 3));
            const __m256d h = _mm256_add_pd(_mm256_mul_pd(ev, t0), _mm256_mul_pd(dv, t1));
            acc = _mm256_add_pd(acc, _mm256_mul_pd(h, _mm256_cvtps_pd(xs)));
        }
        alignas(32) double l[4];
        _mm256_store_pd(l, acc);
        a0 = l[0];
        a1 = l[1];
        a2 = l[2];
        a3 = l[3];
    }
#endif
    // After the vector loop this condition is already false, so the loop serves the other type
    // pairs and builds without AVX2.
    for (; j + 3 * tps < n; j += 4 * tps, k += 4) {
        a0 += (e * tapAt(taps, j) + d * tapAt(taps, j + 1)) * double(x[k * dir]);
        a1 += (e * tapAt(taps, j + tps) + d * tapAt(taps, j + tps + 1)) * double(x[(k + 1) * dir]);
        a2 += (e * tapAt(taps, j + 2 * tps) + d * tapAt(taps, j + 2 * tps + 1)) * double(x[(k + 2) * dir]);
        a3 += (e * tapAt(taps, j + 3 * tps) + d * tapAt(taps, j + 3 * tps + 1)) * double(x[(k + 3) * dir]);
    }
    // At most three terms are left here, and they all go into a0.
    for (; j < n; j += tps, ++k)
        a0 += (e * tapAt(taps, j) + d * tapAt(taps, j + 1)) * double(x[k * dir]);
    return (a0 + a2) + (a1 + a3);
}

// One wing of the decimating filter: fine positions p, p+s, ... below N,
// the tap interpolated at each.
template <class Tap, class S> double ownsWingDecim(const Tap* taps, double lim, double p, double s, const S* x, int64_t dir)
{
    double a0 = 0.0, a1 = 0.0;
    int64_t k = 0;
    auto term = [&](double pos, int64_t kk) {
        // The caller's p < lim keeps q at N-1 or below, so taps[q + 1] reaches the repeated tap at
        // most.
        const int64_t q = int64_t(pos);
        const double t0 = tapAt(taps, q);
        return (t0 + (pos - double(q)) * (tapAt(taps, q + 1) - t0)) * double(x[kk * dir]);
    };
    for (;; k += 2) {
        if (!(p < lim))
            break;
        a0 += term(p, k);
        p += s;
        if (!(p < lim))
            break;
        a1 += term(p, k + 1);
        p += s;
    }
    return a0 + a1;
}

inline void ownsStore(float* d, double y) { *d = float(y); }
inline void ownsStore(int16_t* d, double y) { *d = ownsRoundHalfAwaySat16(y); }

template <class Tap, class S>
void ownsPolyphaseRun(const S* src, int32_t len, S* dst, double factor, float norm, double* pTime, int32_t* pOutLen,
                      const ResamplePolyphaseState* st, int64_t nMax)
{
    const Tap* taps = static_cast<const Tap*>(st->taps);
    const int64_t n = st->tapCount, tps = st->tapsPerSample;
    double t = *pTime;
    // Positions count in samples of src. Starting at 16.25 with len = 4 and factor 2, end is 20,
    // the outputs lie at 16.25, 16.75, ..., 19.75, and *pTime leaves as 20.25.
    const double end = std::trunc(t) + double(len);
    const double step = 1.0 / factor;
    int64_t count = 0;
    if (factor < 1.0) {
        // 32 points per sample and factor 0.5 give steps of 16, so twice as many samples fall
        // under the filter. The factor in g makes up for the larger sum.
        const double s = double(tps) * factor;
        const double g = factor * double(norm) * double(st->tapScale);
        // p is built by repeated adding and gathers rounding error; the margin keeps that from
        // letting in one more term right at N.
        const double lim = double(n) - 1e-5;
        for (; t < end && count < nMax; ++count, t += step) {
            const double fi = std::floor(t);
            const int64_t i = int64_t(fi);
            const double f = t - fi;
            // The left wing starts at x[i], the right one at x[i+1]. With N = 289 and s = 16 a
            // wing reads up to 19 samples, so src needs readable samples before and after the
            // range being resampled.
            double acc = ownsWingDecim(taps, lim, s * f, s, src + i, -1);
            acc += ownsWingDecim(taps, lim, s * (1.0 - f), s, src + i + 1, 1);
            ownsStore(dst + count, acc * g);
        }
    } else {
        // This product is rounded in single precision, whereas the decimating branch widens each
        // factor first.
        const double g = double(norm * st->tapScale);
        for (; t < end && count < nMax; ++count, t += step) {
            const double fi = std::floor(t);
            const int64_t i = int64_t(fi);
            const double f = t - fi;
            double q = double(tps) * f;
            // A q of 9.9999999 counts as tap 10 with d near 0 instead of tap 9 with d near 1, so
            // rounding in t does not shift the choice of taps.
            int64_t j = int64_t(q + 1e-5);
            double acc = ownsWingInterp(taps, n, tps, j, q - double(j), src + i, -1);
            q = double(tps) * (1.0 - f);
            j = int64_t(q + 1e-5);
            acc += ownsWingInterp(taps, n, tps, j, q - double(j), src + i + 1, 1);
            ownsStore(dst + count, acc * g);
        }
    }
    *pTime = t;
    *pOutLen = int32_t(count);
}

template <class S>
StatusCode ownsPolyphaseCompute(const S* src, int32_t len, S* dst, double factor, float norm, double* pTime,
                                int32_t* pOutLen, const ResamplePolyphaseState* st)
{
    if (st == nullptr || pTime == nullptr || src == nullptr || dst == nullptr || pOutLen == nullptr)
        return StatusNullPointer;
    if (factor <= 0.0 || len < 1)
        return StatusBadSize;
    // A decimating filter stretched over more than 2^31 input samples would
    // read an unbounded history and could stop advancing its position.
    if (factor < 1.0 && double(st->tapCount) > double(st->tapsPerSample) * factor * 2147483648.0)
        return StatusBadSize;
    // The output count must fit its int32; the loop bound also ends a time
    // so large that adding 1/factor no longer moves it.
    const double t0 = *pTime;
    const double span = (std::trunc(t0) + double(len) - t0) * factor;
    // This limit leaves room for the extra 1 in nMax, which can then reach INT32_MAX but not pass
    // it.
    if (span > 2147483646.0)
        return StatusBadSize;
    // The spare output allows for drift from adding 1/factor repeatedly; normally t < end stops
    // the loop first. A zero or NaN span takes the 1, so NaN is not converted to an integer.
    const int64_t nMax = span > 0.0 ? int64_t(std::ceil(span)) + 1 : 1;
    if constexpr (sizeof(S) == 2) {
        if (st->mode & 1)
            ownsPolyphaseRun<float>(src, len, dst, factor, norm, pTime, pOutLen, st, nMax);
        else
            ownsPolyphaseRun<int16_t>(src, len, dst, factor, norm, pTime, pOutLen, st, nMax);
    } else {
        // Float data is read with float taps without looking at mode, so the state must come from
        // the float init.
        ownsPolyphaseRun<float>(src, len, dst, factor, norm, pTime, pOutLen, st, nMax);
    }
    return StatusOk;
}

} // namespace

ZYLSIGNAL_API StatusCode zylsResamplePolyphaseGetSize_32f(float window, int32_t tapsPerSample, int32_t* pSize)
{
    return ownsPolyphaseGetSize(window, tapsPerSample, pSize, false);
}

// hint has to be the value later given to init: 2 selects float taps, which need the larger
// buffer.
ZYLSIGNAL_API StatusCode zylsResamplePolyphaseGetSize_16s(float window, int32_t tapsPerSample, int32_t* pSize,
                                                          int32_t hint)
{
    return ownsPolyphaseGetSize(window, tapsPerSample, pSize, hint != 2);
}

ZYLSIGNAL_API StatusCode zylsResamplePolyphaseInit_32f(float window, int32_t tapsPerSample, float rolloff, float alpha,
                                                       ResamplePolyphaseState* pState, int32_t hint)
{
    return ownsPolyphaseInit(window, tapsPerSample, rolloff, alpha, pState, hint, false);
}

ZYLSIGNAL_API StatusCode zylsResamplePolyphaseInit_16s(float window, int32_t tapsPerSample, float rolloff, float alpha,
                                                       ResamplePolyphaseState* pState, int32_t hint)
{
    return ownsPolyphaseInit(window, tapsPerSample, rolloff, alpha, pState, hint, true);
}

// On an error status neither *pTime nor *pOutLen has been changed, so the call can be repeated
// from the same position.
ZYLSIGNAL_API StatusCode zylsResamplePolyphase_32f(const float* pSrc, int32_t len, float* pDst, double factor,
                                                   float norm, double* pTime, int32_t* pOutLen,
                                                   const ResamplePolyphaseState* pState)
{
    return ownsPolyphaseCompute(pSrc, len, pDst, factor, norm, pTime, pOutLen, pState);
}

ZYLSIGNAL_API StatusCode zylsResamplePolyphase_16s(const int16_t* pSrc, int32_t len, int16_t* pDst, double factor,
                                                   float norm, double* pTime, int32_t* pOutLen,
                                                   const ResamplePolyphaseState* pState)
{
    return ownsPolyphaseCompute(pSrc, len, pDst, factor, norm, pTime, pOutLen, pState);
}
