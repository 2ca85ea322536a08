// Vector loads and stores of the memory workers, and the copies and fills of
// a few bytes that the exports run inline (a call into the workers would cost
// more than the work itself at these sizes).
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

// Up to 64 bytes, every load made before any store, so that any overlap of
// source and destination gives an exact copy. Two overlapping moves of the
// largest power of two not above n cover the range.
inline void ownsCopyUpTo64(const u8* s, u8* d, size_t n)
{
    if (n >= 32) {
        const V32 a = load32(s), b = load32(s + n - 32);
        store32(d, a);
        store32(d + n - 32, b);
    } else if (n >= 16) {
        V16 a, b;
        std::memcpy(&a, s, 16);
        std::memcpy(&b, s + n - 16, 16);
        std::memcpy(d, &a, 16);
        std::memcpy(d + n - 16, &b, 16);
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

// Up to 256 bytes, loads before stores as above.
inline void ownsCopySmall(const u8* s, u8* d, size_t n)
{
    if (n <= 64) {
        ownsCopyUpTo64(s, d, n);
    } else if (n <= 128) {
        const V32 a = load32(s), b = load32(s + 32);
        const V32 c = load32(s + n - 64), e = load32(s + n - 32);
        store32(d, a);
        store32(d + 32, b);
        store32(d + n - 64, c);
        store32(d + n - 32, e);
    } else {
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
    }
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

// Fills `bytes` bytes (1 to 64, a multiple of the pattern's element width)
// with the pattern p: two overlapping stores of the largest power of two not
// above the count, both a whole number of elements from d.
inline void ownsFillUpTo64(V32 p, u8* d, size_t bytes)
{
    if (bytes >= 32) {
        store32(d, p);
        store32(d + bytes - 32, p);
    } else if (bytes >= 16) {
        std::memcpy(d, &p, 16);
        std::memcpy(d + bytes - 16, &p, 16);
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
    if (bytes <= 64) {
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

} // namespace ownsmem

using ownsmem::ownsCopySmall;
using ownsmem::ownsCopyUpTo64;
using ownsmem::ownsBroadcast;
using ownsmem::ownsFillUpTo64;
using ownsmem::ownsFillUpTo256;
