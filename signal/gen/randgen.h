// The combined generators of the random-number families: a lag-3
// subtract-with-borrow recurrence (the borrow taken from the sign bit,
// correction 18) plus a congruential sequence, added. The 32-bit generator
// serves the uniform 8u, 16s and 32f forms and every Gaussian form; the
// 64-bit one the uniform 64f form.
//
// States live at the caller's address with no alignment promised, so they
// are read into a local copy at the start of a call and written back at the
// end.
#pragma once

#include <cstdint>
#include <cstring>

namespace ownrand {

// L(y) = 69069 y + 1013904243 mod 2^32, the congruential step.
inline constexpr uint32_t kLcgMul32 = 69069u;
inline constexpr uint32_t kLcgAdd32 = 1013904243u;
// Its 64-bit twin.
inline constexpr uint64_t kLcgMul64 = 0x5851F42D4C957F2Dull;
inline constexpr uint64_t kLcgAdd64 = 0x14057B7EF767814Full;
inline constexpr uint32_t kLcgStart = 0x436CBAE9u;

struct Words32 {
    uint32_t x, s0, s1, s2;
    int32_t c;
};
struct Words64 {
    uint64_t x, s0, s1, s2;
    int64_t c;
};

inline Words32 initWords32(uint32_t seed)
{
    const uint32_t s1 = kLcgMul32 * seed + kLcgAdd32;
    return Words32{kLcgStart, seed, s1, kLcgMul32 * s1 + kLcgAdd32, -1};
}

inline Words64 initWords64(uint32_t seed)
{
    const uint64_t s0 = seed;
    const uint64_t s1 = kLcgMul64 * s0 + kLcgAdd64;
    return Words64{kLcgStart, s0, s1, kLcgMul64 * s1 + kLcgAdd64, int64_t(0xFFFFFFFF)};
}

// The lag-word step: returns w and shifts the lag words. The borrow is the
// sign of t (all ones or zero), taken without a branch.
inline uint32_t lagStep(Words32& g)
{
    const uint32_t t = g.s1 - g.s2 + uint32_t(g.c);
    const uint32_t borrow = uint32_t(int32_t(t) >> 31);
    const uint32_t w = t - (18u & borrow);
    g.c = int32_t(borrow);
    g.s2 = g.s1;
    g.s1 = g.s0;
    g.s0 = w;
    return w;
}

inline uint64_t lagStep(Words64& g)
{
    const uint64_t t = g.s1 - g.s2 + uint64_t(g.c);
    const uint64_t borrow = uint64_t(int64_t(t) >> 63);
    const uint64_t w = t - (18u & borrow);
    g.c = int64_t(borrow);
    g.s2 = g.s1;
    g.s1 = g.s0;
    g.s0 = w;
    return w;
}

// One step of the 32-bit generator: the signed sum of the two sequences.
inline int32_t step(Words32& g)
{
    const uint32_t w = lagStep(g);
    g.x = kLcgMul32 * g.x + kLcgAdd32;
    return int32_t(w + g.x);
}

inline int64_t step(Words64& g)
{
    const uint64_t w = lagStep(g);
    g.x = kLcgMul64 * g.x + kLcgAdd64;
    return int64_t(w + g.x);
}

// Jump-ahead pairs of the congruential step: x_k = a[k] x + b[k] for
// k = 1 ... 8 (index k - 1).
template <class U>
struct JumpAhead {
    U a[8], b[8];
};
template <class U>
constexpr JumpAhead<U> makeJumpAhead(U mul, U add)
{
    JumpAhead<U> j{};
    U a = 1, b = 0;
    for (int k = 0; k < 8; ++k) {
        a = U(a * mul);
        b = U(b * mul + add);
        j.a[k] = a;
        j.b[k] = b;
    }
    return j;
}

// Sums u of the next n steps (n at most 64), the congruential words of a
// block computed eight at a time from one word.
template <class W, class U, class S>
inline void steps(W& g, S* u, int n)
{
    constexpr U mul = sizeof(U) == 4 ? U(kLcgMul32) : U(kLcgMul64);
    constexpr U add = sizeof(U) == 4 ? U(kLcgAdd32) : U(kLcgAdd64);
    static constexpr JumpAhead<U> J = makeJumpAhead<U>(mul, add);
    U xs[64];
    U x = g.x;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        for (int k = 0; k < 8; ++k)
            xs[i + k] = U(J.a[k] * x + J.b[k]);
        x = xs[i + 7];
    }
    for (; i < n; ++i) {
        x = U(mul * x + add);
        xs[i] = x;
    }
    g.x = x;
    U ws[64];
    for (int k = 0; k < n; ++k)
        ws[k] = lagStep(g);
    for (int k = 0; k < n; ++k)
        u[k] = S(U(ws[k] + xs[k]));
}

template <class S>
inline S loadState(const void* p)
{
    S s;
    std::memcpy(&s, p, sizeof(S));
    return s;
}
template <class S>
inline void storeState(void* p, const S& s)
{
    std::memcpy(p, &s, sizeof(S));
}

} // namespace ownrand
