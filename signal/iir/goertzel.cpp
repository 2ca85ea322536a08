// Goertzel: one value of the discrete-time Fourier transform,
// X(f) = sum x[n] e^(-j 2 pi f n). Three schemes: four interleaved chains in
// single precision, Horner in double precision, and the second-order
// recurrence in double precision.
#include "zylsignal.h"

#include "signal/fp/fpcontrol.h"
#include "signal/vm/vmcalls.h"

#include <cmath>
#include <cstdint>

namespace {

// Evaluates the Fourier sum of a signal at one relative frequency. An exported entry hands its
// arguments to a goertz function, which validates them with checks, gets the cosine and sine of w
// = 2 pi f through sincos, runs fourWay, horner or recurrence over the samples and stores one
// complex value. Real samples enter as complex numbers with zero imaginary part, so the same
// kernels serve both kinds of input. No state is kept between calls.
constexpr double kTwoPi = 6.283185307179586;

struct CosSin {
    double c, s;
};

// fn takes the sine destination before the cosine one, while CosSin holds the cosine first; both
// orders have to be kept.
CosSin sincos(double w, StatusCode (*fn)(const double*, double*, double*, int32_t))
{
    double s = 0, c = 0;
    fn(&w, &s, &c, 1);
    return {c, s};
}

template <class R>
struct Cv {
    R re, im;
};

template <class R>
inline Cv<R> cmul(Cv<R> a, Cv<R> b)
{
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

// a·w + x with fused operations.
template <class R>
inline Cv<R> cmadd(Cv<R> a, Cv<R> w, Cv<R> x)
{
    return {std::fma(a.re, w.re, std::fma(-a.im, w.im, x.re)), std::fma(a.re, w.im, std::fma(a.im, w.re, x.im))};
}

template <class S>
inline Cv<float> loadF(const S* p, int64_t i)
{
    if constexpr (std::is_arithmetic_v<S>)
        return {float(p[i]), 0.0f};
    else
        return {float(p[i].re), float(p[i].im)};
}
template <class S>
inline Cv<double> loadD(const S* p, int64_t i)
{
    if constexpr (std::is_arithmetic_v<S>)
        return {double(p[i]), 0.0};
    else
        return {double(p[i].re), double(p[i].im)};
}

// After the r leading samples, splits the sum by index modulo 4 into independent Horner chains in
// w^4. With n = 10, r is 2 and the chains take x[6..9], then x[2..5], so a[0] ends as x[2] + x[6]
// w^4. With n below 4 the chains stay zero and the leading samples give the whole result.
template <class S>
Cv<float> fourWay(const S* x, int64_t n, CosSin cs)
{
    const double c = cs.c, s = cs.s;
    // Multiple-angle formulas derive the values up to 4w in double, before rounding to float; the
    // negated sines below make wk = e^(-jkw).
    const double c2 = 2 * c * c - 1, s2 = 2 * c * s;
    const double c3 = c * (4 * c * c - 3), s3 = s * (3 - 4 * s * s);
    const double c4 = 2 * c2 * c2 - 1, s4 = 2 * s2 * c2;
    const Cv<float> w1{float(c), float(-s)}, w2{float(c2), float(-s2)}, w3{float(c3), float(-s3)},
        w4{float(c4), float(-s4)};
    const int64_t r = n % 4;
    Cv<float> a[4] = {};
    for (int64_t m = n - 4; m >= r; m -= 4)
        for (int j = 0; j < 4; ++j)
            a[j] = cmadd(a[j], w4, loadF(x, m + j));
    // w^r (A0 + A1 w + A2 w^2 + A3 w^3), then the r leading samples.
    Cv<float> t = a[0];
    t = cmadd(a[1], w1, t);
    t = cmadd(a[2], w2, t);
    t = cmadd(a[3], w3, t);
    const Cv<float> one{1.0f, 0.0f};
    const Cv<float> wr = r == 0 ? one : r == 1 ? w1 : r == 2 ? w2 : w3;
    Cv<float> acc = cmul(t, wr);
    // At most three samples lead, so powers 0 to 2 are enough.
    const Cv<float> wn[3] = {one, w1, w2};
    for (int64_t i = r - 1; i >= 0; --i)
        acc = cmadd(wn[i], loadF(x, i), acc);
    return acc;
}

// Goes from the last sample to the first, building x[0] + w (x[1] + w (x[2] + ...)), so no power
// of w is formed separately.
template <class S>
Cv<double> horner(const S* x, int64_t n, CosSin cs)
{
    const Cv<double> w{cs.c, -cs.s};
    Cv<double> a{0.0, 0.0};
    for (int64_t i = n - 1; i >= 0; --i)
        a = cmadd(a, w, loadD(x, i));
    return a;
}

// Runs v[n] = x[n] + 2 cos w v[n-1] - v[n-2] from zero. The coefficient is real, so the two parts
// advance separately and complex factors enter only after the loop. With n = 1, v2 is zero and the
// final angle is 0, which leaves x[0].
template <class S>
Cv<double> recurrence(const S* x, int64_t n, double w, CosSin cs)
{
    const double c2 = 2 * cs.c;
    Cv<double> v1{0, 0}, v2{0, 0};
    for (int64_t i = 0; i < n; ++i) {
        const Cv<double> xi = loadD(x, i);
        const Cv<double> v{std::fma(c2, v1.re, xi.re - v2.re), std::fma(c2, v1.im, xi.im - v2.im)};
        v2 = v1;
        v1 = v;
    }
    // Y = v[N-1] - e^(-jw) v[N-2], then rotate by e^(-jw(N-1)).
    const Cv<double> y{std::fma(-cs.s, v2.im, std::fma(-cs.c, v2.re, v1.re)),
                       std::fma(cs.s, v2.re, std::fma(-cs.c, v2.im, v1.im))};
    const CosSin pq = sincos(w * double(n - 1), ownsVmCallSinCos_64f_A53);
    return {std::fma(pq.c, y.re, pq.s * y.im), std::fma(pq.c, y.im, -(pq.s * y.re))};
}

// When several arguments are bad, the order of the tests decides the status: pointers, length,
// frequency.
template <class P>
StatusCode checks(const void* src, const void* val, int64_t len, P f)
{
    if (!src || !val)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // Written as !(f < 1) so that a NaN is rejected too.
    if (f < 0 || !(f < 1))
        return StatusBadRelFreq;
    return StatusOk;
}

// Saturation precedes the cast because converting an out-of-range float to int16_t is undefined. A
// NaN passes both range tests and becomes 0. nearbyint follows the current rounding mode, which
// goertz16 sets beforehand.
int16_t to16(float v, float m)
{
    const float p = v * m;
    if (p >= 32767.0f)
        return 32767;
    if (p <= -32768.0f)
        return -32768;
    if (p != p)
        return 0;
    return int16_t(std::nearbyint(p));
}

template <class S>
StatusCode goertz16(const S* src, int32_t len, Zyl16sc* val, float f, int32_t sf)
{
    const StatusCode st = checks(src, val, len, f);
    if (st != StatusOk)
        return st;
    const Cv<float> x = fourWay(src, len, sincos(kTwoPi * double(f), ownsVmCallSinCos_64f_A26));
    // Builds m = 2^-sf from the float exponent field. The clamp keeps that field within 1 to 254,
    // so m is a normal number: sf = 3 gives 124 and m = 0.125.
    sf = sf < -127 ? -127 : sf > 126 ? 126 : sf;
    const uint32_t bits = uint32_t(127 - sf) << 23;
    float m;
    std::memcpy(&m, &bits, 4);
    // Declared after fourWay has run, so its scope covers just the two conversions.
    const RoundModeGuard nearest(kMxcsrRoundNearest);
    val->re = to16(x.re, m);
    val->im = to16(x.im, m);
    return StatusOk;
}

template <class S>
StatusCode goertz32(const S* src, int32_t len, Zyl32fc* val, float f)
{
    const StatusCode st = checks(src, val, len, f);
    if (st != StatusOk)
        return st;
    const Cv<float> x = fourWay(src, len, sincos(kTwoPi * double(f), ownsVmCallSinCos_64f_A50));
    val->re = x.re;
    val->im = x.im;
    return StatusOk;
}

// Sums in double and narrows once at the end, unlike goertz32, which accumulates in float.
template <class S>
StatusCode goertz32L(const S* src, int64_t len, Zyl32fc* val, float f)
{
    const StatusCode st = checks(src, val, len, f);
    if (st != StatusOk)
        return st;
    const Cv<double> x = horner(src, len, sincos(kTwoPi * double(f), ownsVmCallSinCos_64f_A53));
    val->re = float(x.re);
    val->im = float(x.im);
    return StatusOk;
}

template <class S>
StatusCode goertz64(const S* src, int64_t len, Zyl64fc* val, double f, bool useHorner)
{
    const StatusCode st = checks(src, val, len, f);
    if (st != StatusOk)
        return st;
    const double w = kTwoPi * f;
    const CosSin cs = sincos(w, ownsVmCallSinCos_64f_A53);
    const Cv<double> x = useHorner ? horner(src, len, cs) : recurrence(src, len, w, cs);
    val->re = x.re;
    val->im = x.im;
    return StatusOk;
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsGoertz_16s_Sfs(const int16_t* pSrc, int32_t len, Zyl16sc* pVal, float rFreq,
                                            int32_t scaleFactor)
{
    return goertz16(pSrc, len, pVal, rFreq, scaleFactor);
}

ZYLSIGNAL_API StatusCode zylsGoertz_16sc_Sfs(const Zyl16sc* pSrc, int32_t len, Zyl16sc* pVal, float rFreq,
                                             int32_t scaleFactor)
{
    return goertz16(pSrc, len, pVal, rFreq, scaleFactor);
}

ZYLSIGNAL_API StatusCode zylsGoertz_32f(const float* pSrc, int32_t len, Zyl32fc* pVal, float rFreq)
{
    return goertz32(pSrc, len, pVal, rFreq);
}

ZYLSIGNAL_API StatusCode zylsGoertz_32f_L(const float* pSrc, int64_t len, Zyl32fc* pVal, float rFreq)
{
    return goertz32L(pSrc, len, pVal, rFreq);
}

ZYLSIGNAL_API StatusCode zylsGoertz_32fc(const Zyl32fc* pSrc, int32_t len, Zyl32fc* pVal, float rFreq)
{
    return goertz32(pSrc, len, pVal, rFreq);
}

ZYLSIGNAL_API StatusCode zylsGoertz_32fc_L(const Zyl32fc* pSrc, int64_t len, Zyl32fc* pVal, float rFreq)
{
    return goertz32L(pSrc, len, pVal, rFreq);
}

ZYLSIGNAL_API StatusCode zylsGoertz_64f(const double* pSrc, int32_t len, Zyl64fc* pVal, double rFreq)
{
    return goertz64(pSrc, len, pVal, rFreq, false);
}

// The one double-precision entry that selects Horner; the other three use the recurrence.
ZYLSIGNAL_API StatusCode zylsGoertz_64f_L(const double* pSrc, int64_t len, Zyl64fc* pVal, double rFreq)
{
    return goertz64(pSrc, len, pVal, rFreq, true);
}

ZYLSIGNAL_API StatusCode zylsGoertz_64fc(const Zyl64fc* pSrc, int32_t len, Zyl64fc* pVal, double rFreq)
{
    return goertz64(pSrc, len, pVal, rFreq, false);
}

ZYLSIGNAL_API StatusCode zylsGoertz_64fc_L(const Zyl64fc* pSrc, int64_t len, Zyl64fc* pVal, double rFreq)
{
    return goertz64(pSrc, len, pVal, rFreq, false);
}

} // extern "C"
