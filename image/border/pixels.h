// Runs of pixels, the pieces every bordered row is made of: forward copies,
// reversed copies and fills with one pixel. A pixel is a bit pattern of
// kStored<L> elements of E bytes; AC4 writes channels 0-2 of every pixel and
// never changes its fourth element. Pointers may have any alignment (an odd
// step is valid for 16-bit pixels): everything moves through byte copies and
// unaligned vector loads and stores.
#pragma once

#include "image/frame/roi.h"
#include "signal/memory/memory.h"
#include "signal/memory/small.h"

#include <immintrin.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

// 0 to 64 bytes by two overlapping moves of the largest power of two not
// above the count (loads before stores), inline wherever it is used: the
// margins of most rows are this short.
[[gnu::always_inline]] inline void ownBorderCopyShort(const uint8_t* s, uint8_t* d, size_t n)
{
    const auto two = [&](auto word) {
        decltype(word) a, b;
        std::memcpy(&a, s, sizeof a);
        std::memcpy(&b, s + n - sizeof b, sizeof b);
        std::memcpy(d, &a, sizeof a);
        std::memcpy(d + n - sizeof b, &b, sizeof b);
    };
    if (n >= 32)
        two(ownsmem::V32());
    else if (n >= 16)
        two(ownsmem::V16());
    else if (n >= 8)
        two(uint64_t());
    else if (n >= 4)
        two(uint32_t());
    else if (n >= 2)
        two(uint16_t());
    else if (n == 1)
        *d = *s;
}

template <int E, Layout L>
struct BorderPixels {
    static constexpr int64_t kBytes = int64_t(E) * kStored<L>;
    static constexpr bool kAlpha = L == Layout::AC4;
    // Bytes of a pixel that are written (and, for a constant, read).
    static constexpr int64_t kColour = kAlpha ? 3 * E : kBytes;
    static constexpr bool kPow2 = (kBytes & (kBytes - 1)) == 0;

    // Margins are a few pixels wide as a rule: the short cases are inline,
    // everything longer goes out of line.

    // n pixels from s to d; the ranges do not overlap.
    [[gnu::always_inline]] static void copy(const uint8_t* s, uint8_t* d, int64_t n)
    {
        if constexpr (!kAlpha) {
            const int64_t b = n * kBytes;
            if (b <= 64) {
                ownBorderCopyShort(s, d, size_t(b < 0 ? 0 : b));
                return;
            }
            if (b < 32768) {
                ownsCopyKernel_8u(s, d, b);
                return;
            }
        }
        copyLong(s, d, n);
    }

    // The same with non-temporal stores for the whole 64-byte blocks, for
    // destinations far larger than the cache (the caller fences).
    static void copyStream(const uint8_t* s, uint8_t* d, int64_t n)
    {
        int64_t b = n * kBytes;
        if (kAlpha || b < 256) {
            copy(s, d, n);
            return;
        }
        // Whole lines only: a line that ordinary stores also write (the
        // margin's) is not streamed.
        const int64_t head = int64_t((0 - reinterpret_cast<uintptr_t>(d)) & 63);
        ownBorderCopyShort(s, d, size_t(head));
        s += head, d += head, b -= head;
        const int64_t blocks = b & ~int64_t(63);
        ownsCopyBlocksFwd_8u(s, d, blocks);
        ownBorderCopyShort(s + blocks, d + blocks, size_t(b - blocks));
    }

    // d receives the n pixels s, s - 1, ..., s - (n - 1) (s is the pixel read
    // first, the rightmost).
    [[gnu::always_inline]] static void copyReversed(const uint8_t* s, uint8_t* d, int64_t n)
    {
        if (n * kBytes > 64) {
            copyReversedLong(s, d, n);
            return;
        }
        int64_t i = 0;
#if defined(__AVX2__)
        if constexpr (kPow2) {
            for (; i + kPerVec <= n; i += kPerVec)
                store(d + i * kBytes, reverse(load(s - (i + kPerVec - 1) * kBytes)));
        }
        if constexpr (kPow2 && !kAlpha && kBytes <= 8) {
            constexpr int64_t per = 16 / kBytes;
            for (; i + per <= n; i += per) {
                __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s - (i + per - 1) * kBytes));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i * kBytes), reverse128(x));
            }
        }
#endif
        if constexpr (kPow2 && !kAlpha && kBytes < 8)
            i += reverseWords(s - i * kBytes, d + i * kBytes, n - i);
        for (; i < n; ++i)
            std::memcpy(d + i * kBytes, s - i * kBytes, kColour);
    }

    // n copies of the pixel at px (which lies outside the n pixels at d).
    [[gnu::always_inline]] static void fill(const uint8_t* px, uint8_t* d, int64_t n)
    {
        const int64_t b = n * kBytes;
        if constexpr (kPow2 && !kAlpha) {
            if (b > 16 && b <= 64) {
                // Two overlapping 16- or 32-byte stores, a whole number of
                // pixels apart.
                const ownsmem::V32 v = broadcast(px);
                if (b >= 32) {
                    std::memcpy(d, &v, 32);
                    std::memcpy(d + b - 32, &v, 32);
                } else {
                    std::memcpy(d, &v, 16);
                    std::memcpy(d + b - 16, &v, 16);
                }
                return;
            }
        }
        if constexpr (kPow2 && !kAlpha && kBytes <= 8) {
            // Two overlapping stores of the pixel repeated in a word.
            if (b <= 16) {
                const uint64_t word = broadcast64(px);
                if (b >= 8) {
                    std::memcpy(d, &word, 8);
                    std::memcpy(d + b - 8, &word, 8);
                } else if (b >= 4) {
                    std::memcpy(d, &word, 4);
                    std::memcpy(d + b - 4, &word, 4);
                } else if (b >= 2) {
                    std::memcpy(d, &word, 2);
                    std::memcpy(d + b - 2, &word, 2);
                } else if (b == 1) {
                    *d = uint8_t(word);
                }
                return;
            }
        } else if constexpr (!kPow2) {
            if (b <= 48 || n <= 8) {
                uint8_t v[kBytes];
                std::memcpy(v, px, kBytes);
                for (int64_t i = 0; i < n; ++i)
                    std::memcpy(d + i * kBytes, v, kBytes);
                return;
            }
        }
        fillLong(px, d, n);
    }

    [[gnu::noinline]] static void copyLong(const uint8_t* s, uint8_t* d, int64_t n)
    {
        if (n <= 0)
            return;
        if constexpr (!kAlpha) {
            const int64_t b = n * kBytes;
            if (b <= 256)
                ownsCopySmall(s, d, size_t(b));
            else if (b < 32768)
                ownsCopyKernel_8u(s, d, b);
            else
                ownsCopyBytes(s, d, b);
        } else {
            int64_t i = 0;
#if defined(__AVX2__)
            for (; i + kPerVec <= n; i += kPerVec)
                store(d + i * kBytes, load(s + i * kBytes));
#endif
            for (; i < n; ++i)
                std::memcpy(d + i * kBytes, s + i * kBytes, kColour);
        }
    }

    [[gnu::noinline]] static void copyReversedLong(const uint8_t* s, uint8_t* d, int64_t n)
    {
        int64_t i = 0;
#if defined(__AVX2__)
        if constexpr (kPow2) {
            for (; i + kPerVec <= n; i += kPerVec)
                store(d + i * kBytes, reverse(load(s - (i + kPerVec - 1) * kBytes)));
        }
#endif
        if constexpr (kPow2 && !kAlpha && kBytes < 8)
            i += reverseWords(s - i * kBytes, d + i * kBytes, n - i);
        for (; i < n; ++i)
            std::memcpy(d + i * kBytes, s - i * kBytes, kColour);
    }

    [[gnu::noinline]] static void fillLong(const uint8_t* px, uint8_t* d, int64_t n)
    {
        if (n <= 0)
            return;
        if constexpr (kPow2 && !kAlpha) {
            ownsFillPattern<size_t(kBytes)>(broadcast(px), d, size_t(n * kBytes));
        } else if constexpr (kAlpha) {
            int64_t i = 0;
#if defined(__AVX2__)
            const __m256i p = reinterpret_cast<__m256i>(broadcast(px));
            for (; i + kPerVec <= n; i += kPerVec)
                store(d + i * kBytes, p);
#endif
            for (; i < n; ++i)
                std::memcpy(d + i * kBytes, px, kColour);
        } else {
            alignas(32) uint8_t pat[kPatternBytes];
            pattern(px, pat);
            fillFrom(pat, d, n);
        }
    }

    // Three-channel pixels: 96 bytes hold a whole number of them (32, 16 or
    // 8), so a row is filled in 96-byte blocks of a pattern that starts with
    // channel 0, and its end is the pattern's start.
    static void pattern(const uint8_t* px, uint8_t* pat)
    {
        std::memcpy(pat, px, kBytes);
        int64_t have = kBytes;
        for (; have <= 48; have *= 2)
            std::memcpy(pat + have, pat, size_t(have));
        std::memcpy(pat + have, pat, size_t(96 - have));
    }

    // pat: kPatternBytes, the pattern in the first 96.
    static constexpr int64_t kPatternBytes = 128;
    [[gnu::always_inline]] static void fillFrom(const uint8_t* pat, uint8_t* d, int64_t n)
    {
        const int64_t b = n * kBytes;
        if (b <= 64) {
            ownBorderCopyShort(pat, d, size_t(b < 0 ? 0 : b));
            return;
        }
        fillFromLong(pat, d, b);
    }

    [[gnu::noinline]] static void fillFromLong(const uint8_t* pat, uint8_t* d, int64_t b)
    {
        ownsmem::V32 v0, v1, v2;
        std::memcpy(&v0, pat, 32);
        std::memcpy(&v1, pat + 32, 32);
        std::memcpy(&v2, pat + 64, 32);
        int64_t o = 0;
        for (; o + 96 <= b; o += 96) {
            ownsmem::store32(d + o, v0);
            ownsmem::store32(d + o + 32, v1);
            ownsmem::store32(d + o + 64, v2);
        }
        const int64_t t = b - o; // below 96
        if (t > 64) {
            ownsmem::store32(d + o, v0);
            ownsmem::store32(d + o + 32, v1);
            ownBorderCopyShort(pat + 64, d + o + 64, size_t(t - 64));
        } else {
            ownBorderCopyShort(pat, d + o, size_t(t));
        }
    }

private:
#if defined(__AVX2__)
    // The pixels of a 16-byte vector in reverse order (1 to 8 bytes).
    static __m128i reverse128(__m128i x)
    {
        if constexpr (kBytes == 1)
            return _mm_shuffle_epi8(x, _mm_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0));
        else if constexpr (kBytes == 2)
            return _mm_shuffle_epi8(x, _mm_setr_epi8(14, 15, 12, 13, 10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1));
        else if constexpr (kBytes == 4)
            return _mm_shuffle_epi32(x, 0x1B);
        else
            return _mm_shuffle_epi32(x, 0x4E);
    }
#endif

    // Whole 8-byte words of pixels of 1, 2 or 4 bytes reversed in a
    // register; returns the pixels done.
    static int64_t reverseWords(const uint8_t* s, uint8_t* d, int64_t n)
    {
        constexpr int64_t per = 8 / kBytes;
        int64_t i = 0;
        for (; i + per <= n; i += per) {
            uint64_t w;
            std::memcpy(&w, s - (i + per - 1) * kBytes, 8);
            if constexpr (kBytes == 1)
                w = __builtin_bswap64(w);
            else if constexpr (kBytes == 2)
                w = (w >> 48) | (w << 48) | ((w >> 16) & 0xFFFF0000ull) | ((w << 16) & 0xFFFF00000000ull);
            else
                w = (w >> 32) | (w << 32);
            std::memcpy(d + i * kBytes, &w, 8);
        }
        return i;
    }

#if defined(__AVX2__)
    static constexpr int64_t kPerVec = kPow2 ? 32 / kBytes : 1;

    static __m256i load(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }

    // A whole vector of pixels; AC4 keeps every pixel's fourth element
    // (32-bit elements under a lane mask, narrower ones blended with what the
    // destination holds, which is then stored back unchanged).
    static void store(uint8_t* p, __m256i v)
    {
        if constexpr (!kAlpha) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
        } else if constexpr (E == 4) {
            _mm256_maskstore_epi32(reinterpret_cast<int*>(p), _mm256_setr_epi32(-1, -1, -1, 0, -1, -1, -1, 0), v);
        } else {
            const __m256i alpha = E == 1 ? _mm256_set1_epi32(int32_t(0xFF000000u))
                                         : _mm256_set1_epi64x(int64_t(0xFFFF000000000000ull));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), _mm256_blendv_epi8(v, load(p), alpha));
        }
    }

    // The pixels of v in reverse order.
    static __m256i reverse(__m256i v)
    {
        if constexpr (kBytes == 1) {
            const __m256i r = _mm256_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13,
                                               12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
            return _mm256_permute4x64_epi64(_mm256_shuffle_epi8(v, r), 0x4E);
        } else if constexpr (kBytes == 2) {
            const __m256i r = _mm256_setr_epi8(14, 15, 12, 13, 10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1, 14, 15, 12,
                                               13, 10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1);
            return _mm256_permute4x64_epi64(_mm256_shuffle_epi8(v, r), 0x4E);
        } else if constexpr (kBytes == 4) {
            return _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
        } else if constexpr (kBytes == 8) {
            return _mm256_permute4x64_epi64(v, 0x1B);
        } else {
            return _mm256_permute4x64_epi64(v, 0x4E);
        }
    }
#endif

    // A 64-bit word of copies of the pixel (1, 2, 4 or 8 bytes).
    static uint64_t broadcast64(const uint8_t* px)
    {
        if constexpr (kBytes == 1) {
            return uint64_t(*px) * 0x0101010101010101ull;
        } else if constexpr (kBytes == 2) {
            uint16_t u;
            std::memcpy(&u, px, 2);
            return uint64_t(u) * 0x0001000100010001ull;
        } else if constexpr (kBytes == 4) {
            uint32_t u;
            std::memcpy(&u, px, 4);
            return uint64_t(u) * 0x0000000100000001ull;
        } else {
            uint64_t u;
            std::memcpy(&u, px, 8);
            return u;
        }
    }

    // A 32-byte vector of copies of the pixel (power-of-two sizes).
    static ownsmem::V32 broadcast(const uint8_t* px)
    {
        if constexpr (kBytes == 16) {
            ownsmem::V32 v;
            std::memcpy(&v, px, 16);
            std::memcpy(reinterpret_cast<uint8_t*>(&v) + 16, px, 16);
            return v;
        } else {
            using U = std::conditional_t<kBytes == 1, uint8_t,
                                         std::conditional_t<kBytes == 2, uint16_t,
                                                            std::conditional_t<kBytes == 4, uint32_t, uint64_t>>>;
            U u;
            std::memcpy(&u, px, sizeof(U));
            return ownsBroadcast(u);
        }
    }
};
