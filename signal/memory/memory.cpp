// Byte-range workers: copy, move, fill and zero.
//
// Paths and thresholds:
// - Copies below 32768 bytes run the vector kernel. Above 4 MiB a copy that
//   is at least half the largest cache streams with non-temporal stores.
//   Otherwise a destination whose page offset lies 0..159 bytes above the
//   source's is copied backward in 64-byte blocks (a forward copy would
//   keep loading from addresses that alias the stores just made), and
//   everything else with the string-move instruction.
// - Fills stream when the range is larger than the largest cache (see the
//   ownsSetLarge_ workers for the exact tests); zeroing above 32768 bytes
//   uses the string-store instruction.
// - Every streaming path ends with a store fence so the data is visible
//   before the worker returns.
//
// The string instructions run with the direction flag clear, which the
// calling convention guarantees on entry to every function; nothing here
// sets it.
#include "signal/memory/memory.h"
#include "signal/memory/small.h"

#include <immintrin.h>

#include <cstring>

namespace {

using u8 = uint8_t;
using namespace ownsmem;

inline void repMovsb(const u8* s, u8* d, size_t n)
{
    __asm__ volatile("rep movsb" : "+S"(s), "+D"(d), "+c"(n) : : "memory");
}

inline void repStosb(u8* d, size_t n)
{
    __asm__ volatile("rep stosb" : "+D"(d), "+c"(n) : "a"(0) : "memory");
}

// Largest cache in bytes as zylcore reports it; false when it does not.
inline bool cacheSize(int32_t& size)
{
    size = 0;
    return zylGetMaxCacheSizeB(&size) == StatusOk;
}

// Replicates the low `width` bytes of v over a 32-byte vector.
template <size_t Width>
V32 pattern(const void* v)
{
    u8 b[32];
    for (size_t i = 0; i < 32; i += Width)
        std::memcpy(b + i, v, Width);
    return load32(b);
}

// Stores the first n bytes of the pattern (n < 32).
inline void storePart(u8* d, V32 p, size_t n)
{
    std::memcpy(d, &p, n);
}

// Streaming fill of `bytes` bytes (at least 64); d aligned to w.
void streamPattern(V32 p, u8* d, size_t bytes, size_t w)
{
    const size_t h = (0 - reinterpret_cast<uintptr_t>(d)) & 63;
    if (h) {
        store32(d, p);
        store32(d + 32, p);
        d += h;
        bytes -= h;
    }
    while (bytes >= 64) {
        stream32(d, p);
        stream32(d + 32, p);
        d += 64;
        bytes -= 64;
    }
    if (bytes & 32) {
        stream32(d, p);
        d += 32;
    }
    if (bytes & 16) {
        stream16(d, p);
        d += 16;
    }
    for (size_t piece = 8; piece >= w; piece /= 2) {
        if (bytes & piece) {
            storePart(d, p, piece);
            d += piece;
        }
        if (piece == 1)
            break;
    }
    _mm_sfence();
}

} // namespace

// ---- copies ------------------------------------------------------------

void* ownsCopyKernel_8u(const void* s, void* d, int64_t n)
{
    const u8* src = static_cast<const u8*>(s);
    u8* dst = static_cast<u8*>(d);
    if (n <= 256)
        ownsCopySmall(src, dst, static_cast<size_t>(n));
    else
        ownsCopyOver256(src, dst, static_cast<size_t>(n));
    return d;
}

void ownsCopyString_8u(const void* s, void* d, int64_t n)
{
    repMovsb(static_cast<const u8*>(s), static_cast<u8*>(d), static_cast<size_t>(n));
}

void ownsCopyBlocksFwd_8u(const void* s, void* d, int64_t n)
{
    const u8* src = static_cast<const u8*>(s);
    u8* dst = static_cast<u8*>(d);
    for (int64_t i = 0; i < n; i += 64) {
        const V32 a = load32(src + i), b = load32(src + i + 32);
        stream32(dst + i, a);
        stream32(dst + i + 32, b);
    }
}

void ownsCopyBlocksBwd_8u(const void* s, void* d, int64_t n)
{
    const u8* src = static_cast<const u8*>(s);
    u8* dst = static_cast<u8*>(d);
    for (int64_t i = n - 64; i >= 0; i -= 64) {
        const V32 hi = load32(src + i + 32), lo = load32(src + i);
        storeAligned32(dst + i + 32, hi);
        storeAligned32(dst + i, lo);
    }
}

void* ownsCopyBytes(const void* s, void* d, int64_t n)
{
    const u8* src = static_cast<const u8*>(s);
    u8* dst = static_cast<u8*>(d);
    if (n < 32768)
        return ownsCopyKernel_8u(s, d, n);

    if (n >= 4194305) {
        int32_t size;
        if (cacheSize(size) && n >= static_cast<int64_t>(size >> 1)) {
            const int64_t mis = reinterpret_cast<uintptr_t>(dst) & 63;
            if (mis) {
                const int64_t head = 64 - mis;
                ownsCopyKernel_8u(src, dst, head);
                src += head;
                dst += head;
                n -= head;
            }
            const int64_t blocks = n & ~int64_t(63);
            ownsCopyBlocksFwd_8u(src, dst, blocks);
            if (n > blocks)
                ownsCopyKernel_8u(src + blocks, dst + blocks, n - blocks);
            _mm_sfence();
            return d;
        }
    }

    const uint32_t pageDiff = static_cast<uint32_t>((reinterpret_cast<uintptr_t>(dst) & 4095) -
                                                    (reinterpret_cast<uintptr_t>(src) & 4095));
    if (pageDiff < 160) {
        const int64_t t = static_cast<int64_t>((reinterpret_cast<uintptr_t>(dst) + n) & 63);
        if (t) {
            ownsCopyKernel_8u(src + n - t, dst + n - t, t);
            n -= t;
        }
        const int64_t r = n & 63;
        ownsCopyBlocksBwd_8u(src + r, dst + r, n - r);
        if (r)
            ownsCopyKernel_8u(src, dst, r);
        return d;
    }
    ownsCopyString_8u(src, dst, n);
    return d;
}

void ownsMoveBytes(const void* s, void* d, int64_t n)
{
    const u8* src = static_cast<const u8*>(s);
    u8* dst = static_cast<u8*>(d);
    const uintptr_t sa = reinterpret_cast<uintptr_t>(src), da = reinterpret_cast<uintptr_t>(dst);
    if (n <= 0 || sa == da)
        return;
    const size_t len = static_cast<size_t>(n);
    if (sa + len <= da || da + len <= sa) { // no overlap: a plain copy
        ownsCopyBytes(src, dst, n);
        return;
    }
    if (len <= 256) {
        ownsCopySmall(src, dst, len);
        return;
    }
    if (sa < da) {
        // Back to front: every block is loaded before it is stored, and lies
        // above everything still to be read.
        size_t m = len;
        const size_t t = (da + m) & 31;
        if (t) {
            ownsCopySmall(src + m - t, dst + m - t, t);
            m -= t;
        }
        while (m >= 64) {
            const V32 hi = load32(src + m - 32), lo = load32(src + m - 64);
            storeAligned32(dst + m - 32, hi);
            storeAligned32(dst + m - 64, lo);
            m -= 64;
        }
        ownsCopySmall(src, dst, m);
        return;
    }
    // Front to back, the source above the destination. The string move is
    // left to non-overlapping copies: with the ranges a few bytes apart it
    // loses its fast mode.
    size_t m = len;
    const size_t h = (32 - (da & 31)) & 31;
    if (h) {
        ownsCopySmall(src, dst, h);
        src += h;
        dst += h;
        m -= h;
    }
    while (m >= 64) {
        const V32 a = load32(src), b = load32(src + 32);
        storeAligned32(dst, a);
        storeAligned32(dst + 32, b);
        src += 64;
        dst += 64;
        m -= 64;
    }
    ownsCopySmall(src, dst, m);
}

// ---- zeroing -------------------------------------------------------------

void* ownsZeroKernel_8u(void* d, int64_t n)
{
    const V32 z = {};
    ownsFillPattern<1>(z, static_cast<u8*>(d), static_cast<size_t>(n));
    return d;
}

void ownsZeroString_8u(void* d, int64_t n)
{
    repStosb(static_cast<u8*>(d), static_cast<size_t>(n));
}

void* ownsZeroBytes(void* d, int64_t n)
{
    if (n <= 32768)
        return ownsZeroKernel_8u(d, n);
    ownsZeroString_8u(d, n);
    return d;
}

void* ownsZeroDispatch(void* d, int64_t n)
{
    return ownsZeroBytes(d, n);
}

StatusCode ownsZeroFill(void* d, int32_t n)
{
    if (!d)
        return StatusNullPointer;
    if (n < 1)
        return StatusBadSize;
    ownsZeroBytes(d, n);
    return StatusOk;
}

// ---- fills -----------------------------------------------------------------

void* ownsFillKernel_8u(uint8_t v, void* d, int64_t n)
{
    ownsFillPattern<1>(ownsBroadcast(v), static_cast<u8*>(d), static_cast<size_t>(n));
    return d;
}

void* ownsFillKernel_16s(uint16_t v, void* d, int64_t n)
{
    ownsFillPattern<2>(ownsBroadcast(v), static_cast<u8*>(d), static_cast<size_t>(n) * 2);
    return d;
}

void* ownsFillKernel_32s(uint32_t v, void* d, int64_t n)
{
    ownsFillPattern<4>(ownsBroadcast(v), static_cast<u8*>(d), static_cast<size_t>(n) * 4);
    return d;
}

// The largest cache decides the 16-byte fill as it does every other fill
// (asked of zylcore like all processor facts). Beyond 65536 elements the
// fill streams when the range exceeds the largest cache.
void* ownsFillKernel_64sc(const void* pVal, void* d, int64_t n)
{
    u8 val[16];
    std::memcpy(val, pVal, 16);
    const V32 p = pattern<16>(val);
    u8* dst = static_cast<u8*>(d);
    const size_t bytes = static_cast<size_t>(n) * 16;
    if (n > 65536 && (reinterpret_cast<uintptr_t>(dst) & 15) == 0) {
        int32_t size;
        if (cacheSize(size) && size > 0 && n > size / 16) {
            streamPattern(p, dst, bytes, 16);
            return d;
        }
    }
    ownsFillPattern<16>(p, dst, bytes);
    return d;
}

void ownsSetLarge_8u(uint8_t v, void* d, int64_t n)
{
    int32_t size;
    if (n > 2097152 && cacheSize(size) && size > 0 && n > size) {
        streamPattern(ownsBroadcast(v), static_cast<u8*>(d), static_cast<size_t>(n), 1);
        return;
    }
    ownsFillKernel_8u(v, d, n);
}

void ownsSetLarge_16s(uint16_t v, void* d, int64_t n)
{
    const bool aligned = (reinterpret_cast<uintptr_t>(d) & 1) == 0;
    int32_t size;
    if (n > 1048576 && aligned && cacheSize(size) && size > 0 && n * 2 > size) {
        streamPattern(ownsBroadcast(v), static_cast<u8*>(d), static_cast<size_t>(n) * 2, 2);
        return;
    }
    ownsFillKernel_16s(v, d, n);
}

void ownsSetLarge_32s(uint32_t v, void* d, int64_t n)
{
    const bool aligned = (reinterpret_cast<uintptr_t>(d) & 3) == 0;
    int32_t size;
    if (n > 524288 && aligned && cacheSize(size) && size > 0 && n * 4 > size) {
        streamPattern(ownsBroadcast(v), static_cast<u8*>(d), static_cast<size_t>(n) * 4, 4);
        return;
    }
    ownsFillKernel_32s(v, d, n);
}

void ownsSetLarge_64s(uint64_t v, void* d, int64_t n)
{
    const bool aligned = (reinterpret_cast<uintptr_t>(d) & 7) == 0;
    const V32 p = ownsBroadcast(v);
    int32_t size;
    // No test of the sign of the size here: a size of 0 streams every fill
    // that passes the length test.
    if (n > 262144 && aligned && cacheSize(size) && n > static_cast<int64_t>(size >> 3)) {
        streamPattern(p, static_cast<u8*>(d), static_cast<size_t>(n) * 8, 8);
        return;
    }
    if (n > 0)
        ownsFillPattern<8>(p, static_cast<u8*>(d), static_cast<size_t>(n) * 8);
}

void* ownsSetLarge_64sc(const void* pVal, void* d, int64_t n)
{
    return ownsFillKernel_64sc(pVal, d, n);
}
