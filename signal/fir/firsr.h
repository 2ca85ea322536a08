// The single-rate FIR object and the pieces the multi-rate filter shares
// with it (the multi-rate object starts with the same header).
#pragma once

#include "zylsignal.h"

#include <cstdint>
#include <cstring>

// 128-byte header at the first 64-byte boundary of the caller's block.
struct FIRSRSpec {
    int32_t tapsLen;
    void* tapCopies;
    int32_t longTaps; // 32f, 64f; the algorithm code of the complex kinds
    int32_t algType;  // 32f, 64f
    void* state;      // the multi-rate state
    int32_t singleRate;
    void* fftSpec;
    void* fftSpecMem;
    void* fftBuf;
    void* fftTaps;
    int32_t fftLen;
};
static_assert(sizeof(FIRSRSpec) <= 128);

struct MultiRateFirSpec : FIRSRSpec {};

namespace zylfir {

template <class T> inline T* align64(T* p)
{
    return reinterpret_cast<T*>((reinterpret_cast<uintptr_t>(p) + 63) & ~uintptr_t(63));
}
template <class T> inline const T* align64(const T* p)
{
    return reinterpret_cast<const T*>((reinterpret_cast<uintptr_t>(p) + 63) & ~uintptr_t(63));
}
inline int64_t a64(int64_t v) { return (v + 63) & ~int64_t(63); }
inline int64_t a16(int64_t v) { return (v + 15) & ~int64_t(15); }
inline int64_t a128(int64_t v) { return (v + 127) & ~int64_t(127); }

template <class E> inline void copyN(const E* s, E* d, int64_t n)
{
    if (n > 0)
        std::memmove(d, s, size_t(n) * sizeof(E));
}
template <class E> inline void zeroN(E* d, int64_t n)
{
    if (n > 0)
        std::memset(static_cast<void*>(d), 0, size_t(n) * sizeof(E));
}

} // namespace zylfir
