// Vector loads and stores of the memory workers, the copies and fills of a
// few bytes, and the vector kernels' loops, all inline: the exports run them
// without a call, which at these sizes would cost a good part of the work.
#pragma once

#include <immintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace ownsmem {

using u8 = uint8_t;

typedef u8 V32 __attribute__((vector_size(32)));
typedef u8 V16 __attribute__((vector_size(16)));

inline V32 load32(const u8* p)
{
    V32 v;
    std::memcpy(&v, p, 32);
    return v;
}
inline void store32(u8* p, V32 v) { std::memcpy(p, &v, 32); }
inline void storeAligned32(u8* p, V32 v)
{
    std::memcpy(__builtin_assume_aligned(p, 32), &v, 32);
}

inline void stream32(u8* p, V32 v)
{
#if defined(__AVX__)
    _mm256_stream_si256(reinterpret_cast<__m256i*>(p), reinterpret_cast<__m256i>(v));
#else
    __m128i lo, hi;
    std::memcpy(&lo, &v, 16);
    std::memcpy(&hi, reinterpret_cast<const u8*>(&v) + 16, 16);
    _mm_stream_si128(reinterpret_cast<__m128i*>(p), lo);
    _mm_stream_si128(reinterpret_cast<__m128i*>(p + 16), hi);
#endif
}
inline void stream16(u8* p, V32 v)
{
    __m128i lo;
    std::memcpy(&lo, &v, 16);
    _mm_stream_si128(reinterpret_cast<__m128i*>(p), lo);
}

template <size_t N>
inline void movePiece(const u8* s, u8* d)
{
    u8 t[N];
    std::memcpy(t, s, N);
    std::memcpy(d, t, N);
}

// 32 to 64 bytes and 16 to 31 bytes: two overlapping moves, both loads
// before either store.
inline void ownsCopy32To64(const u8* s, u8* d, size_t n)
{
    const V32 a = load32(s), b = load32(s + n - 32);
    store32(d, a);
    store32(d + n - 32, b);
}
inline void ownsCopy16To31(const u8* s, u8* d, size_t n)
{
    V16 a, b;
    std::memcpy(&a, s, 16);
    std::memcpy(&b, s + n - 16, 16);
    std::memcpy(d, &a, 16);
    std::memcpy(d + n - 16, &b, 16);
}

// Up to 64 bytes, every load made before any store, so that any overlap of
// source and destination gives an exact copy. Two overlapping moves of the
// largest power of two not above n cover the range.
inline void ownsCopyUpTo64(const u8* s, u8* d, size_t n)
{
    if (n >= 32) {
        ownsCopy32To64(s, d, n);
    } else if (n >= 16) {
        ownsCopy16To31(s, d, n);
    } else if (n >= 8) {
        uint64_t a, b;
        std::memcpy(&a, s, 8);
        std::memcpy(&b, s + n - 8, 8);
        std::memcpy(d, &a, 8);
        std::memcpy(d + n - 8, &b, 8);
    } else if (n >= 4) {
        uint32_t a, b;
        std::memcpy(&a, s, 4);
        std::memcpy(&b, s + n - 4, 4);
        std::memcpy(d, &a, 4);
        std::memcpy(d + n - 4, &b, 4);
    } else if (n >= 2) {
        uint16_t a, b;
        std::memcpy(&a, s, 2);
        std::memcpy(&b, s + n - 2, 2);
        std::memcpy(d, &a, 2);
        std::memcpy(d + n - 2, &b, 2);
    } else if (n == 1) {
        *d = *s;
    }
}

// 65 to 256 bytes, loads before stores as above.
inline void ownsCopy65To256(const u8* s, u8* d, size_t n)
{
    if (__builtin_expect(n > 128, 1)) {
        const V32 a = load32(s), b = load32(s + 32), c = load32(s + 64), e = load32(s + 96);
        const V32 f = load32(s + n - 128), g = load32(s + n - 96);
        const V32 h = load32(s + n - 64), i = load32(s + n - 32);
        store32(d, a);
        store32(d + 32, b);
        store32(d + 64, c);
        store32(d + 96, e);
        store32(d + n - 128, f);
        store32(d + n - 96, g);
        store32(d + n - 64, h);
        store32(d + n - 32, i);
    } else {
        const V32 a = load32(s), b = load32(s + 32);
        const V32 c = load32(s + n - 64), e = load32(s + n - 32);
        store32(d, a);
        store32(d + 32, b);
        store32(d + n - 64, c);
        store32(d + n - 32, e);
    }
}

// Up to 256 bytes, loads before stores as above.
inline void ownsCopySmall(const u8* s, u8* d, size_t n)
{
    if (n <= 64)
        ownsCopyUpTo64(s, d, n);
    else
        ownsCopy65To256(s, d, n);
}

// n of 257 or more. The first 32 and the last 128 bytes are loaded first
// and stored last, unaligned; between them 128-byte blocks with aligned
// stores, from the first 32-byte boundary above d up to the start of the
// last 128 bytes. Bytes these parts share are written twice with the same
// values.
inline void ownsCopyOver256(const u8* s, u8* d, size_t n)
{
    const V32 head = load32(s);
    const V32 t0 = load32(s + n - 128), t1 = load32(s + n - 96), t2 = load32(s + n - 64), t3 = load32(s + n - 32);
    u8* const dEnd = d + n;
    u8* const stop = dEnd - 128;
    u8* da = reinterpret_cast<u8*>((reinterpret_cast<uintptr_t>(d) | 31) + 1);
    const u8* sa = s + (da - d);
    for (; da < stop; da += 128, sa += 128) {
        const V32 a = load32(sa), b = load32(sa + 32), c = load32(sa + 64), e = load32(sa + 96);
        storeAligned32(da, a);
        storeAligned32(da + 32, b);
        storeAligned32(da + 64, c);
        storeAligned32(da + 96, e);
    }
    store32(dEnd - 128, t0);
    store32(dEnd - 96, t1);
    store32(dEnd - 64, t2);
    store32(dEnd - 32, t3);
    store32(d, head);
}

// A 32-byte vector of copies of v (an element of 1, 2, 4 or 8 bytes).
template <class E>
inline V32 ownsBroadcast(E v)
{
    typedef E VE __attribute__((vector_size(32)));
    const VE x = VE{} + v;
    V32 r;
    std::memcpy(&r, &x, 32);
    return r;
}

// Fills of 32 to 64 and of 16 to 31 bytes (a multiple of the pattern's
// element width) by two overlapping stores, both a whole number of elements
// from d.
inline void ownsFill32To64(V32 p, u8* d, size_t bytes)
{
    store32(d, p);
    store32(d + bytes - 32, p);
}
inline void ownsFill16To31(V32 p, u8* d, size_t bytes)
{
    std::memcpy(d, &p, 16);
    std::memcpy(d + bytes - 16, &p, 16);
}

// Fills `bytes` bytes (1 to 64, a multiple of the pattern's element width)
// with the pattern p: two overlapping stores of the largest power of two not
// above the count, both a whole number of elements from d.
inline void ownsFillUpTo64(V32 p, u8* d, size_t bytes)
{
    if (bytes >= 32) {
        ownsFill32To64(p, d, bytes);
    } else if (bytes >= 16) {
        ownsFill16To31(p, d, bytes);
    } else if (bytes >= 8) {
        std::memcpy(d, &p, 8);
        std::memcpy(d + bytes - 8, &p, 8);
    } else if (bytes >= 4) {
        std::memcpy(d, &p, 4);
        std::memcpy(d + bytes - 4, &p, 4);
    } else if (bytes >= 2) {
        std::memcpy(d, &p, 2);
        std::memcpy(d + bytes - 2, &p, 2);
    } else if (bytes == 1) {
        *d = p[0];
    }
}

// The same for 1 to 256 bytes.
inline void ownsFillUpTo256(V32 p, u8* d, size_t bytes)
{
    if (__builtin_expect(bytes <= 64, 1)) {
        ownsFillUpTo64(p, d, bytes);
        return;
    }
    store32(d, p);
    store32(d + 32, p);
    if (bytes > 128) {
        store32(d + 64, p);
        store32(d + 96, p);
        store32(d + bytes - 128, p);
        store32(d + bytes - 96, p);
    }
    store32(d + bytes - 64, p);
    store32(d + bytes - 32, p);
}

// Fills `bytes` bytes (a multiple of W) with the pattern p of element width
// W (a power of two up to 16). Every store starts a whole number of
// elements from d, so the pattern stays in phase whatever d's alignment.
// Above 256 bytes: the first 32 bytes and the last 128 unaligned, aligned
// 128-byte blocks between them (from the first 32-byte boundary above d);
// where d is not aligned to its elements all stores stay unaligned, since
// aligning them would move them off the element grid.
template <size_t W>
inline void ownsFillPattern(V32 p, u8* d, size_t bytes)
{
    if (bytes <= 256) {
        ownsFillUpTo256(p, d, bytes);
        return;
    }
    u8* const end = d + bytes;
    u8* const stop = end - 128;
    if (W > 1 && (reinterpret_cast<uintptr_t>(d) & (W - 1)) != 0) {
        for (; d < stop; d += 128) {
            store32(d, p);
            store32(d + 32, p);
            store32(d + 64, p);
            store32(d + 96, p);
        }
    } else {
        store32(d, p);
        for (d = reinterpret_cast<u8*>((reinterpret_cast<uintptr_t>(d) | 31) + 1); d < stop; d += 128) {
            storeAligned32(d, p);
            storeAligned32(d + 32, p);
            storeAligned32(d + 64, p);
            storeAligned32(d + 96, p);
        }
    }
    store32(stop, p);
    store32(stop + 32, p);
    store32(stop + 64, p);
    store32(stop + 96, p);
}

} // namespace ownsmem

using ownsmem::ownsCopy16To31;
using ownsmem::ownsCopy32To64;
using ownsmem::ownsCopy65To256;
using ownsmem::ownsCopyOver256;
using ownsmem::ownsCopySmall;
using ownsmem::ownsCopyUpTo64;
using ownsmem::ownsBroadcast;
using ownsmem::ownsFill16To31;
using ownsmem::ownsFill32To64;
using ownsmem::ownsFillUpTo64;
using ownsmem::ownsFillPattern;
using ownsmem::ownsFillUpTo256;
