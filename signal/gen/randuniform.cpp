// Uniform random values between two bounds: v = mid + scale * u, one fused
// multiply-add in double, u the signed sum of the combined generator
// (randgen.h), mid = (high + low) / 2 and scale = (high - low) * 2^-32
// (64f: times 2^-64 + 2^-86, the double 0x3BF0000040000000, with 64-bit
// words). Integers take v rounded in the current mode, floats v rounded.
//
// The floating-point scale lets |scale * u| reach a little more than half
// the range (64f) and the roundings of mid and v can step one unit past a
// bound (32f), so the rare values beyond [low, high] are put back on the
// nearer bound; every value inside is the generator's own.
#include "zylsignal.h"

#include "signal/gen/randgen.h"

#include <immintrin.h>

#include <cmath>
#include <cstring>

namespace {

// A state carries its tag as its first field, and the drawing calls compare it with their own
// before they use anything else. The values do not overlap the Gaussian tags 41 to 44, so a state
// initialised for another element type or for that family ends in StatusBadContext.
enum : int32_t { TagUniform8u = 37, TagUniform16s = 38, TagUniform32f = 39, TagUniform64f = 40 };

template <class T>
struct UniformState32 {
    int32_t tag;
    uint32_t seed;
    // Kept as passed, possibly with low above high; the drawing call puts them in order itself.
    T low, high;
    double mid, scale;
    ownrand::Words32 g;
};
struct UniformState64 {
    int32_t tag;
    uint32_t seed;
    double low, high, mid, scale;
    ownrand::Words64 g;
};
// The GetSize calls report 56 and 80 as literals, and storeState copies sizeof the struct into the
// caller's buffer. A field that enlarged a state would write past a buffer of the reported size,
// so both must change together.
static_assert(sizeof(UniformState32<uint8_t>) == 56 && sizeof(UniformState32<int16_t>) == 56 &&
              sizeof(UniformState32<float>) == 56 && sizeof(UniformState64) == 80);

// Relies on the tag being at offset 0 in both state layouts, so it can run before the state's type
// is known.
inline int32_t ownsTagOf(const void* state)
{
    int32_t tag;
    std::memcpy(&tag, state, 4);
    return tag;
}

template <class T>
StatusCode ownsRandUniformInit(UniformRandState* state, T low, T high, uint32_t seed, int32_t tag)
{
    if (!state)
        return StatusNullPointer;
    UniformState32<T> s{};
    s.tag = tag;
    s.seed = seed;
    s.low = low;
    s.high = high;
    // The float sum and difference are rounded to single precision before they are widened, while
    // the integer ones are exact. For 8u with bounds 0 and 255, mid is 127.5 and scale 255 *
    // 2^-32, so u = -2^31 gives exactly 0 and the largest u just under 255.
    if constexpr (std::is_same_v<T, float>) {
        s.mid = double(high + low) * 0.5;
        s.scale = double(high - low) * 0x1p-32;
    } else {
        s.mid = double(int32_t(high) + int32_t(low)) * 0.5;
        s.scale = double(int32_t(high) - int32_t(low)) * 0x1p-32;
    }
    s.g = ownrand::initWords32(seed);
    ownrand::storeState(state, s);
    return StatusOk;
}

template <class T>
StatusCode ownsRandUniform(T* dst, int32_t len, UniformRandState* state, int32_t tag)
{
    if (!dst || !state)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (ownsTagOf(state) != tag)
        return StatusBadContext;
    auto s = ownrand::loadState<UniformState32<T>>(state);
    const double mid = s.mid, scale = s.scale;
    // With reversed bounds scale is negative and the values still cover the range, but the clamp
    // needs the smaller bound first: with 1 and 0 unsorted, everything below 1 would become 1.
    const float lo = float(std::fmin(float(s.low), float(s.high)));
    const float hi = float(std::fmax(float(s.low), float(s.high)));
    int32_t u[64];
    // Blocks of 64 match the limit of steps(); a len of 150 runs as 64, 64 and 22. The generator
    // carries over in s.g, so the sequence does not depend on how it is cut into blocks or calls.
    for (int32_t at = 0; at < len; at += 64) {
        const int n = len - at < 64 ? len - at : 64;
        ownrand::steps<ownrand::Words32, uint32_t>(s.g, u, n);
        T* d = dst + at;
        for (int k = 0; k < n; ++k) {
            const double v = std::fma(scale, double(u[k]), mid);
            if constexpr (std::is_same_v<T, float>) {
                const float f = float(v);
                d[k] = f < lo ? lo : (f > hi ? hi : f);
            } else {
                // No clamp is needed: v stays between the integer bounds, and rounding cannot
                // cross an integer. With round to nearest, each end value collects only half an
                // interval and so comes up about half as often as an inner one.
                d[k] = T(_mm_cvtsd_si32(_mm_set_sd(v)));
            }
        }
    }
    // Without this write-back the next call would repeat the same values. The error returns above
    // leave the caller's state untouched.
    ownrand::storeState(state, s);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsRandUniformGetSize_8u(int32_t* pStateSize)
{
    if (!pStateSize)
        return StatusNullPointer;
    *pStateSize = 56;
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsRandUniformGetSize_16s(int32_t* pStateSize)
{
    return zylsRandUniformGetSize_8u(pStateSize);
}
ZYLSIGNAL_API StatusCode zylsRandUniformGetSize_32f(int32_t* pStateSize)
{
    return zylsRandUniformGetSize_8u(pStateSize);
}
ZYLSIGNAL_API StatusCode zylsRandUniformGetSize_64f(int32_t* pStateSize)
{
    // Borrows the Gaussian getter because its 80 bytes equal sizeof(UniformState64); a change to
    // the Gaussian size would alter this answer too.
    return zylsRandGaussGetSize_64f(pStateSize);
}

ZYLSIGNAL_API StatusCode zylsRandUniformInit_8u(UniformRandState* pState, uint8_t low, uint8_t high, uint32_t seed)
{
    return ownsRandUniformInit(pState, low, high, seed, TagUniform8u);
}
ZYLSIGNAL_API StatusCode zylsRandUniformInit_16s(UniformRandState* pState, int16_t low, int16_t high, uint32_t seed)
{
    return ownsRandUniformInit(pState, low, high, seed, TagUniform16s);
}
ZYLSIGNAL_API StatusCode zylsRandUniformInit_32f(UniformRandState* pState, float low, float high, uint32_t seed)
{
    return ownsRandUniformInit(pState, low, high, seed, TagUniform32f);
}
ZYLSIGNAL_API StatusCode zylsRandUniformInit_64f(UniformRandState* pState, double low, double high, uint32_t seed)
{
    if (!pState)
        return StatusNullPointer;
    UniformState64 s{};
    s.tag = TagUniform64f;
    s.seed = seed;
    s.low = low;
    s.high = high;
    s.mid = (high + low) * 0.5;
    uint64_t factorBits = 0x3BF0000040000000ull;
    double factor;
    std::memcpy(&factor, &factorBits, 8);
    s.scale = (high - low) * factor;
    s.g = ownrand::initWords64(seed);
    ownrand::storeState(pState, s);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsRandUniform_8u(uint8_t* pDst, int32_t len, UniformRandState* pState)
{
    return ownsRandUniform(pDst, len, pState, TagUniform8u);
}
ZYLSIGNAL_API StatusCode zylsRandUniform_16s(int16_t* pDst, int32_t len, UniformRandState* pState)
{
    return ownsRandUniform(pDst, len, pState, TagUniform16s);
}
ZYLSIGNAL_API StatusCode zylsRandUniform_32f(float* pDst, int32_t len, UniformRandState* pState)
{
    return ownsRandUniform(pDst, len, pState, TagUniform32f);
}
ZYLSIGNAL_API StatusCode zylsRandUniform_64f(double* pDst, int32_t len, UniformRandState* pState)
{
    if (!pDst || !pState)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (ownsTagOf(pState) != TagUniform64f)
        return StatusBadContext;
    auto s = ownrand::loadState<UniformState64>(pState);
    const double lo = std::fmin(s.low, s.high), hi = std::fmax(s.low, s.high);
    int64_t u[64];
    for (int32_t at = 0; at < len; at += 64) {
        const int n = len - at < 64 ? len - at : 64;
        ownrand::steps<ownrand::Words64, uint64_t>(s.g, u, n);
        for (int k = 0; k < n; ++k) {
            // The conversion of u to double rounds to 53 bits, so the largest words become 2^63
            // itself.
            const double v = std::fma(s.scale, double(u[k]), s.mid);
            // For bounds 0 and 1, u = -2^63 gives 0.5 - (0.5 + 2^-23) = -2^-23, which is stored as
            // 0.
            pDst[at + k] = v < lo ? lo : (v > hi ? hi : v);
        }
    }
    ownrand::storeState(pState, s);
    return StatusOk;
}

} // extern "C"
