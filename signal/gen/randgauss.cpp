// Normally distributed random values by the polar method: pairs of uniform
// numbers in [-1, 1) from the 32-bit combined generator (randgen.h) become
// pairs of deviates; the second deviate of a pair a call cannot use stays in
// the state (its factor h and its two uniform numbers) for the next call.
// Every type, 64f included, draws from the 32-bit generator. The logarithm
// is the library's own scalar routine below, so the deviates are the same
// wherever the library runs on the same processor.
#include "zylsignal.h"

#include "signal/gen/lnscalar.h"
#include "signal/gen/randgen.h"
#include "signal/scalar/scalar.h"

#include <immintrin.h>

#include <cmath>
#include <cstring>

namespace {
#include "signal/gen/randgauss_tables.inc"

inline double ownsBitsToDouble(uint64_t b)
{
    double d;
    std::memcpy(&d, &b, 8);
    return d;
}

} // namespace

// Natural logarithm of a double to about half a unit in the last place:
// x = 2^e m, r the reciprocal of m rounded to 8 significant bits, so
// that ln x = e ln 2 - ln r + ln(m r) with m r - 1 small.
double ownsLnScalar_64f(double x)
{
    const double ln2hi = ownsBitsToDouble(0x3FE62E42FEFA4000ull);
    const double ln2lo = ownsBitsToDouble(0xBD48432A13AAA9C4ull);
    const double c2 = ownsBitsToDouble(0xBFE0000000000001ull), c3 = ownsBitsToDouble(0x3FD555555555555Aull);
    const double c4 = ownsBitsToDouble(0xBFCFFFFFFFEBF6C8ull), c5 = ownsBitsToDouble(0x3FC9999999788658ull);
    const double c6 = ownsBitsToDouble(0xBFC55576D47E8A7Aull), c7 = ownsBitsToDouble(0x3FC2494ADA7861FFull);

    uint64_t b;
    std::memcpy(&b, &x, 8);
    int e = int((b >> 52) & 0x7FF);
    int shift = 0;
    if (e == 0 || e == 0x7FF || (b >> 63)) {
        if (x != x)
            return x + 1.0;
        if (x == 0) {
            volatile double zero = 0.0;
            return -1.0 / zero;
        }
        if (x < 0) {
            volatile double zero = 0.0;
            return zero * INFINITY;
        }
        if (e == 0x7FF)
            return x;
        x *= 0x1p64;
        std::memcpy(&b, &x, 8);
        e = int((b >> 52) & 0x7FF);
        shift = 64;
    }
    const double E = double(e - 1023 - shift);
    const double m = ownsBitsToDouble((b & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    // The correctly rounded quotient, not the processor's estimate, whose
    // bits (and so the row picked) differ between processors.
    const float est = 1.0f / float(m);
    uint32_t rb;
    std::memcpy(&rb, &est, 4);
    rb = (rb + 0x8000u) & 0xFFFF0000u;
    float rf;
    std::memcpy(&rf, &rb, 4);
    const int j = rb >= 0x3F800000u ? 128 : int((rb >> 16) & 0x7F);
    const double r = double(rf);
    const double v = std::fma(m, r, -1.0);
    const double w = std::fma(E, ln2hi, kGaussLnHi[j]);
    const double lo = std::fma(E, ln2lo, kGaussLnLo[j]);
    const double s = w + v;
    const double eps = v - (s - w);
    const double z = v * v;
    double q = std::fma(std::fma(c7, v, c6), z, std::fma(c5, v, c4));
    q = std::fma(q, z, std::fma(c3, v, c2));
    return std::fma(q, z, lo + eps) + s;
}

namespace {

enum : int32_t { TagGauss8u = 41, TagGauss16s = 42, TagGauss32f = 43, TagGauss64f = 44 };

template <class T>
struct GaussState {
    int32_t tag;
    uint32_t seed;
    T mean, stdDev;
    ownrand::Words32 g;
    int32_t noCache; // 1: nothing cached, 0: the deviate of (h, u1) is
    double h, u1, u2;
};
static_assert(sizeof(GaussState<uint8_t>) <= 64 && sizeof(GaussState<int16_t>) <= 64 &&
              sizeof(GaussState<float>) <= 72 && sizeof(GaussState<double>) <= 80);

double ownsLnStub_64f(double x)
{
    return ownsLnScalar_64f(x);
}

// One pair step: u1, u2 uniform in [-1, 1) with 0 < d = u1^2 + u2^2 < 1,
// h = sqrt(-2 ln d / d); rejected draws stay consumed.
inline void ownsGaussPair(ownrand::Words32& g, double& h, double& u1, double& u2)
{
    for (;;) {
        u1 = double(ownrand::step(g)) * 0x1p-31;
        u2 = double(ownrand::step(g)) * 0x1p-31;
        const double d = std::fma(u2, u2, u1 * u1);
        if (d >= 1.0 || d == 0.0)
            continue;
        h = ownsSqrtStub_64f((ownsLnStub_64f(d) * -2.0) / d);
        return;
    }
}

template <class T>
inline T ownsGaussConvert(double v)
{
    if constexpr (std::is_same_v<T, double>) {
        return v;
    } else if constexpr (std::is_same_v<T, float>) {
        return float(v);
    } else if constexpr (std::is_same_v<T, int16_t>) {
        if (v > 32767.0)
            return 32767;
        if (v < -32768.0)
            return -32768;
        return int16_t(_mm_cvtsd_si32(_mm_set_sd(v)));
    } else {
        const int32_t i = _mm_cvtsd_si32(_mm_set_sd(v));
        return uint8_t(i < 0 ? 0 : (i > 255 ? 255 : i));
    }
}

template <class T>
StatusCode ownsRandGaussInit(GaussRandState* state, T mean, T stdDev, uint32_t seed, int32_t tag)
{
    if (!state)
        return StatusNullPointer;
    GaussState<T> s{};
    s.tag = tag;
    s.seed = seed;
    s.mean = mean;
    s.stdDev = stdDev;
    s.g = ownrand::initWords32(seed);
    s.noCache = 1;
    ownrand::storeState(state, s);
    return StatusOk;
}

template <class T>
StatusCode ownsRandGauss(T* dst, int32_t len, GaussRandState* state, int32_t tag)
{
    if (!dst || !state)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    int32_t t;
    std::memcpy(&t, state, 4);
    if (t != tag)
        return StatusBadContext;
    auto s = ownrand::loadState<GaussState<T>>(state);
    const double mu = double(s.mean), sigma = double(s.stdDev);
    int32_t i = 0;
    if (s.noCache == 0) {
        dst[i++] = ownsGaussConvert<T>(std::fma(sigma, s.u1 * s.h, mu));
        s.noCache = 1;
    }
    for (; len - i >= 2; i += 2) {
        ownsGaussPair(s.g, s.h, s.u1, s.u2);
        const double sh = sigma * s.h;
        dst[i] = ownsGaussConvert<T>(std::fma(s.u2, sh, mu));
        dst[i + 1] = ownsGaussConvert<T>(std::fma(s.u1, sh, mu));
    }
    if (i < len) {
        ownsGaussPair(s.g, s.h, s.u1, s.u2);
        dst[i] = ownsGaussConvert<T>(std::fma(s.h, s.u2 * sigma, mu));
        s.noCache = 0;
    }
    ownrand::storeState(state, s);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsRandGaussGetSize_8u(int32_t* pStateSize)
{
    if (!pStateSize)
        return StatusNullPointer;
    *pStateSize = 64;
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsRandGaussGetSize_16s(int32_t* pStateSize)
{
    return zylsRandGaussGetSize_8u(pStateSize);
}
ZYLSIGNAL_API StatusCode zylsRandGaussGetSize_32f(int32_t* pStateSize)
{
    if (!pStateSize)
        return StatusNullPointer;
    *pStateSize = 72;
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsRandGaussGetSize_64f(int32_t* pStateSize)
{
    if (!pStateSize)
        return StatusNullPointer;
    *pStateSize = 80;
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsRandGaussInit_8u(GaussRandState* pState, uint8_t mean, uint8_t stdDev, uint32_t seed)
{
    return ownsRandGaussInit(pState, mean, stdDev, seed, TagGauss8u);
}
ZYLSIGNAL_API StatusCode zylsRandGaussInit_16s(GaussRandState* pState, int16_t mean, int16_t stdDev, uint32_t seed)
{
    return ownsRandGaussInit(pState, mean, stdDev, seed, TagGauss16s);
}
ZYLSIGNAL_API StatusCode zylsRandGaussInit_32f(GaussRandState* pState, float mean, float stdDev, uint32_t seed)
{
    return ownsRandGaussInit(pState, mean, stdDev, seed, TagGauss32f);
}
ZYLSIGNAL_API StatusCode zylsRandGaussInit_64f(GaussRandState* pState, double mean, double stdDev, uint32_t seed)
{
    return ownsRandGaussInit(pState, mean, stdDev, seed, TagGauss64f);
}

ZYLSIGNAL_API StatusCode zylsRandGauss_8u(uint8_t* pDst, int32_t len, GaussRandState* pState)
{
    return ownsRandGauss(pDst, len, pState, TagGauss8u);
}
ZYLSIGNAL_API StatusCode zylsRandGauss_16s(int16_t* pDst, int32_t len, GaussRandState* pState)
{
    return ownsRandGauss(pDst, len, pState, TagGauss16s);
}
ZYLSIGNAL_API StatusCode zylsRandGauss_32f(float* pDst, int32_t len, GaussRandState* pState)
{
    return ownsRandGauss(pDst, len, pState, TagGauss32f);
}
ZYLSIGNAL_API StatusCode zylsRandGauss_64f(double* pDst, int32_t len, GaussRandState* pState)
{
    return ownsRandGauss(pDst, len, pState, TagGauss64f);
}

} // extern "C"
