// The copy whose cache use the caller chooses: ordinary loads and stores,
// streaming stores (CopyFlagNonTemporalStore), or streaming loads for a
// source read once (CopyFlagNonTemporalLoad, with streaming stores too when
// both flags are set and the destination is 16-byte aligned). Other flag
// bits are ignored. Contiguous rows are one run, counted in 64 bits.
//
// 16-byte vectors in 64-byte blocks; heads bring the destination (store
// paths) or the source (load path) to its alignment, tails go by 8-byte and
// single-byte moves. The streaming-store path ends with a store fence, the
// streaming-load path with a full fence.
#include "zylimage.h"

#include <immintrin.h>

#include <cstring>
#include <initializer_list>

namespace {

using u8 = uint8_t;

inline uintptr_t addr(const void* p)
{
    return reinterpret_cast<uintptr_t>(p);
}

template <size_t N>
inline void move(const u8*& s, u8*& d)
{
    u8 t[N];
    std::memcpy(t, s, N);
    std::memcpy(d, t, N);
    s += N;
    d += N;
}

// 8-byte moves while 8 or more bytes remain, then single bytes.
inline void moveRest(const u8* s, u8* d, int64_t n)
{
    for (; n >= 8; n -= 8)
        move<8>(s, d);
    for (; n > 0; --n)
        move<1>(s, d);
}

inline __m128i load(const u8* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline __m128i loadAligned(const u8* p)
{
    return _mm_load_si128(reinterpret_cast<const __m128i*>(p));
}
inline __m128i loadStream(const u8* p)
{
#if defined(__SSE4_1__)
    return _mm_stream_load_si128(reinterpret_cast<__m128i*>(const_cast<u8*>(p)));
#else
    return loadAligned(p);
#endif
}

// Streaming stores: the destination brought to 64 bytes by 1, 2, 4 and then
// 8-byte moves, 64-byte blocks streamed.
void runStreamStore(const u8* s, u8* d, int64_t n)
{
    if (n < 64) {
        moveRest(s, d, n);
        return;
    }
    if (addr(d) & 1 && n > 0) {
        move<1>(s, d);
        --n;
    }
    if (addr(d) & 2 && n >= 2) {
        move<2>(s, d);
        n -= 2;
    }
    if (addr(d) & 4 && n >= 4) {
        move<4>(s, d);
        n -= 4;
    }
    for (; (addr(d) & 63) && n >= 8; n -= 8)
        move<8>(s, d);
    if (addr(d) & 63) { // the row ended in the head
        moveRest(s, d, n);
        return;
    }
    const bool aligned = (addr(s) & 15) == 0;
    for (; n >= 64; n -= 64, s += 64, d += 64) {
        __m128i v[4];
        for (int k = 0; k < 4; ++k)
            v[k] = aligned ? loadAligned(s + 16 * k) : load(s + 16 * k);
        for (int k = 0; k < 4; ++k)
            _mm_stream_si128(reinterpret_cast<__m128i*>(d + 16 * k), v[k]);
    }
    moveRest(s, d, n);
}

// Pieces of 32, 16, 8, 4 bytes by the bits of n (n < 64), then the last
// n mod 4 bytes singly from the end backward.
inline void runShort(const u8* s, u8* d, int64_t n)
{
    const int64_t whole = n & ~int64_t(3);
    const u8* sp = s;
    u8* dp = d;
    if (n & 32) {
        move<8>(sp, dp);
        move<8>(sp, dp);
        move<8>(sp, dp);
        move<8>(sp, dp);
    }
    if (n & 16) {
        move<8>(sp, dp);
        move<8>(sp, dp);
    }
    if (n & 8)
        move<8>(sp, dp);
    if (n & 4)
        move<4>(sp, dp);
    for (int64_t i = n - 1; i >= whole; --i)
        d[i] = s[i];
}

// Ordinary stores. Aligned runs whose destination lies 1 to 160 bytes above
// the source within a page are copied from the end, so that loads do not
// keep hitting addresses that alias the stores just made.
void runOrdinary(const u8* s, u8* d, int64_t n)
{
    if (n < 64) {
        runShort(s, d, n);
        return;
    }
    if (addr(d) & 15) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), load(s));
        const int64_t step = int64_t(16 - (addr(d) & 15));
        s += step;
        d += step;
        n -= step;
        if (n < 64) {
            runShort(s, d, n);
            return;
        }
    }
    if ((addr(s) & 15) == 0) {
        const uint32_t ahead = uint32_t((addr(d) & 4095) - (addr(s) & 4095)) & 4095;
        if (ahead >= 1 && ahead <= 160) {
            // Trailing pieces first, from the end, then blocks toward the start.
            int64_t m = n;
            for (const int64_t piece : {1, 2, 4, 8, 16, 32})
                if (n & piece) {
                    m -= piece;
                    switch (piece) {
                    case 1: d[m] = s[m]; break;
                    case 2: std::memcpy(d + m, s + m, 2); break;
                    case 4: std::memcpy(d + m, s + m, 4); break;
                    case 8: std::memcpy(d + m, s + m, 8); break;
                    case 16: _mm_store_si128(reinterpret_cast<__m128i*>(d + m), loadAligned(s + m)); break;
                    default:
                        _mm_store_si128(reinterpret_cast<__m128i*>(d + m + 16), loadAligned(s + m + 16));
                        _mm_store_si128(reinterpret_cast<__m128i*>(d + m), loadAligned(s + m));
                        break;
                    }
                }
            for (; m >= 64; m -= 64)
                for (int k = 3; k >= 0; --k)
                    _mm_store_si128(reinterpret_cast<__m128i*>(d + m - 64 + 16 * k), loadAligned(s + m - 64 + 16 * k));
            return;
        }
    }
    const bool aligned = (addr(s) & 15) == 0;
    for (; n >= 64; n -= 64, s += 64, d += 64) {
        __m128i v[4];
        for (int k = 0; k < 4; ++k)
            v[k] = aligned ? loadAligned(s + 16 * k) : load(s + 16 * k);
        for (int k = 0; k < 4; ++k)
            _mm_store_si128(reinterpret_cast<__m128i*>(d + 16 * k), v[k]);
    }
    for (const int64_t piece : {32, 16, 8, 4, 2, 1})
        if (n & piece) {
            switch (piece) {
            case 32: move<32>(s, d); break;
            case 16: move<16>(s, d); break;
            case 8: move<8>(s, d); break;
            case 4: move<4>(s, d); break;
            case 2: move<2>(s, d); break;
            default: move<1>(s, d); break;
            }
        }
}

// Streaming loads: the source brought to 64 bytes, 64-byte blocks read with
// streaming loads and written by the stores the destination and flags allow.
void runStreamLoad(const u8* s, u8* d, int64_t n, bool ntStore)
{
    if (n < 64) {
        moveRest(s, d, n);
        return;
    }
    if (addr(s) & 1) {
        move<1>(s, d);
        --n;
    }
    if (addr(s) & 2 && n >= 2) {
        move<2>(s, d);
        n -= 2;
    }
    if (addr(s) & 4 && n >= 4) {
        move<4>(s, d);
        n -= 4;
    }
    for (; (addr(s) & 63) && n >= 8; n -= 8)
        move<8>(s, d);
    if (addr(s) & 63) {
        moveRest(s, d, n);
        return;
    }
    const bool dAligned = (addr(d) & 15) == 0;
    for (; n >= 64; n -= 64, s += 64, d += 64) {
        __m128i v[4];
        for (int k = 0; k < 4; ++k)
            v[k] = loadStream(s + 16 * k);
        for (int k = 0; k < 4; ++k) {
            __m128i* q = reinterpret_cast<__m128i*>(d + 16 * k);
            if (dAligned && ntStore)
                _mm_stream_si128(q, v[k]);
            else if (dAligned)
                _mm_store_si128(q, v[k]);
            else
                _mm_storeu_si128(q, v[k]);
        }
    }
    moveRest(s, d, n);
}

template <class Run>
void forRuns(const u8* s, int64_t ss, u8* d, int64_t ds, RoiSize roi, Run run)
{
    if (ss == ds && ss == roi.width) {
        run(s, d, int64_t(roi.width) * roi.height);
        return;
    }
    for (int32_t y = 0; y < roi.height; ++y, s += ss, d += ds)
        run(s, d, roi.width);
}

void ownCopyManaged_8u(const u8* s, int32_t ss, u8* d, int32_t ds, RoiSize roi, int32_t flags)
{
    if (flags & CopyFlagNonTemporalStore) {
        forRuns(s, ss, d, ds, roi, runStreamStore);
        _mm_sfence();
    } else {
        forRuns(s, ss, d, ds, roi, runOrdinary);
    }
}

void ownCopyManagedStreamLoad_8u(const u8* s, int32_t ss, u8* d, int32_t ds, RoiSize roi, int32_t flags)
{
    const bool ntStore = (flags & CopyFlagNonTemporalStore) != 0;
    forRuns(s, ss, d, ds, roi, [ntStore](const u8* a, u8* b, int64_t n) { runStreamLoad(a, b, n, ntStore); });
    _mm_mfence();
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliCopyManaged_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t flags)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    if (flags & CopyFlagNonTemporalLoad)
        ownCopyManagedStreamLoad_8u(pSrc, srcStep, pDst, dstStep, roiSize, flags);
    else
        ownCopyManaged_8u(pSrc, srcStep, pDst, dstStep, roiSize, flags);
    return StatusOk;
}

} // extern "C"
