// The uniform generators of the noise tables (the signal library's
// generators, whose exports belong to that library; the single-precision
// one without its bound clamp).
#include "color/reduce/rand.h"

#include <cmath>
#include <cstring>

namespace cc {

namespace {

// After the fixed w0, w2 and w3 are the seed taken one and two steps through the congruential
// formula of ownRandStep, modulo 2^32, so the three history words differ even for seed 0.
inline void ownRandWords(UniformRandState* s, uint32_t seed)
{
    s->seed = seed;
    s->w0 = 0x436CBAE9u;
    s->w1 = seed;
    s->w2 = seed * 69069u + 1013904243u;
    s->w3 = seed * 475559465u + 924302730u;
    s->w4 = -1;
}

// One step of the combined generator: the signed draw.
inline int32_t ownRandStep(uint32_t& w0, uint32_t& w1, uint32_t& w2, uint32_t& w3, int32_t& w4)
{
    const uint32_t lcg = w0 * 69069u + 1013904243u;
    // The sign bit of the wrapped difference decides the borrow, and 18 comes off when it is set.
    // The first draw from seed 0 has 1013904243 - 1 - 924302730 = 89601512, so it passes on no
    // borrow.
    uint32_t v = w2 + uint32_t(w4) - w3;
    int32_t borrow = 0;
    if (int32_t(v) < 0) {
        v -= 18u;
        borrow = -1;
    }
    w0 = lcg;
    w3 = w2;
    w2 = w1;
    w1 = v;
    w4 = borrow;
    return int32_t(v + lcg);
}

template <class F>
StatusCode ownRandFill(int32_t len, void* state, int32_t kind, F put)
{
    // The caller's state may sit at any address: work on a copy.
    UniformRandState s;
    std::memcpy(&s, state, sizeof s);
    if (len < 1)
        return StatusBadSize;
    if (s.kind != kind)
        return StatusBadContext;
    uint32_t w0 = s.w0, w1 = s.w1, w2 = s.w2, w3 = s.w3;
    int32_t w4 = s.w4;
    // A draw lies in [-2^31, 2^31) and the scale is (high - low) / 2^32, so the sum runs from low
    // to just under high before the output conversion.
    for (int32_t i = 0; i < len; ++i)
        put(i, std::fma(double(ownRandStep(w0, w1, w2, w3, w4)), s.scale, s.mean));
    s.w0 = w0;
    s.w1 = w1;
    s.w2 = w2;
    s.w3 = w3;
    s.w4 = w4;
    // Storing the words back lets the next call continue the sequence; the error returns above
    // leave the state unchanged.
    std::memcpy(state, &s, sizeof s);
    return StatusOk;
}

} // namespace

StatusCode ownsRandUniformInit_16s(void* state, int16_t low, int16_t high, uint32_t seed)
{
    if (!state)
        return StatusNullPointer;
    UniformRandState s{};
    s.kind = kRandKind16s;
    s.bounds.i16[0] = low;
    s.bounds.i16[1] = high;
    // Bounds 0 and 1024 give mean 512 and scale 2^-22: the lowest draw maps to 0, and the highest,
    // just under 1024, is later rounded to 1024.
    s.mean = double(int32_t(low) + int32_t(high)) * 0.5;
    s.scale = double(int32_t(high) - int32_t(low)) * 0x1p-32;
    ownRandWords(&s, seed);
    std::memcpy(state, &s, sizeof s);
    return StatusOk;
}

StatusCode ownsRandUniformInit_32f(void* state, float low, float high, uint32_t seed)
{
    if (!state)
        return StatusNullPointer;
    UniformRandState s{};
    s.kind = kRandKind32f;
    s.bounds.f32[0] = low;
    s.bounds.f32[1] = high;
    s.mean = double(high + low) * 0.5;
    s.scale = double(high - low) * 0x1p-32;
    ownRandWords(&s, seed);
    std::memcpy(state, &s, sizeof s);
    return StatusOk;
}

StatusCode ownsRandUniform_16s(int16_t* dst, int32_t len, void* state)
{
    if (!dst || !state)
        return StatusNullPointer;
    return ownRandFill(len, state, kRandKind16s,
                       [dst](int32_t i, double v) { dst[i] = int16_t(uint16_t(int64_t(std::nearbyint(v)))); });
}

StatusCode ownccRandUniform_32f(float* dst, int32_t len, void* state)
{
    if (!dst || !state)
        return StatusNullPointer;
    return ownRandFill(len, state, kRandKind32f, [dst](int32_t i, double v) { dst[i] = float(v); });
}

} // namespace cc
