// Row kernels of the mirrors, one body per pixel size in bytes (P) and
// alpha rule (A: the last quarter of every four-element pixel is the
// destination's own and is never changed). Counts are pixels; ranges given
// to one call never overlap.
//
//   copyPixels(s, d, n)      d[j] = s[j]
//   swapPixels(a, b, n)      a[j] <-> b[j]
//   reversePixels(s, d, n)   d[j] = s[n - 1 - j]
//   reverseSwap(a, b, n)     a[j] = old b[n - 1 - j], b[j] = old a[n - 1 - j]
//
// reverseSwap serves every in-place mirror about the vertical axis: with a
// and b the two halves of one row (n = width / 2) it reverses that row, with
// two rows it mirrors the pair about both axes at once.
//
// Blocks of 32 bytes reverse their pixels with one lane permutation (pixels
// of 1, 2, 4, 8 and 16 bytes) and blocks of 48 bytes with byte shuffles of
// three 16-byte pieces (3, 6 and 12 bytes); the pixels left over move one at
// a time. With A the block stores blend the destination's alpha back in.
#pragma once

#include "image/frame/ac4.h"
#include "signal/memory/memory.h"

#include <immintrin.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace geo {

using RByte = unsigned char;

// Bytes of a pixel that a mirror moves: all, or the colour channels.
template <int P, bool A>
inline constexpr int kMoved = A ? P / 4 * 3 : P;

template <int P, bool A>
inline void movePix(const RByte* s, RByte* d)
{
    std::memcpy(d, s, kMoved<P, A>);
}

template <int P, bool A>
inline void swapPix(RByte* a, RByte* b)
{
    RByte t[P];
    std::memcpy(t, a, kMoved<P, A>);
    std::memcpy(a, b, kMoved<P, A>);
    std::memcpy(b, t, kMoved<P, A>);
}

#if defined(__AVX2__)

// Byte mask of the alpha element of every pixel in 32 bytes.
template <int P>
inline __m256i alphaMask()
{
    if constexpr (P == 4)
        return _mm256_set1_epi32(int32_t(0xFF000000u));
    else if constexpr (P == 8)
        return _mm256_set1_epi64x(int64_t(0xFFFF000000000000ull));
    else
        return _mm256_setr_epi32(0, 0, 0, -1, 0, 0, 0, -1);
}

inline __m256i loadu(const RByte* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
inline void storeu(RByte* p, __m256i v)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

// The 32 / P pixels of a register in reverse order.
template <int P>
inline __m256i reverse32(__m256i v)
{
    if constexpr (P == 1) {
        const __m256i m = _mm256_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11,
                                           10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
        return _mm256_permute4x64_epi64(_mm256_shuffle_epi8(v, m), 0x4E);
    } else if constexpr (P == 2) {
        const __m256i m = _mm256_setr_epi8(14, 15, 12, 13, 10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1, 14, 15, 12, 13, 10,
                                           11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1);
        return _mm256_permute4x64_epi64(_mm256_shuffle_epi8(v, m), 0x4E);
    } else if constexpr (P == 4) {
        return _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
    } else if constexpr (P == 8) {
        return _mm256_permute4x64_epi64(v, 0x1B);
    } else {
        return _mm256_permute4x64_epi64(v, 0x4E);
    }
}

// 48-byte blocks of 3-, 6- and 12-byte pixels: output piece k takes its
// bytes from the input pieces c that mask[k][c] selects (0x80: none).
struct Masks48 {
    std::array<std::array<std::array<int8_t, 16>, 3>, 3> m{};
    std::array<std::array<bool, 3>, 3> used{};
};

template <int P>
constexpr Masks48 masks48()
{
    Masks48 r;
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < 16; ++i)
                r.m[k][c][i] = int8_t(0x80);
    constexpr int Q = 48 / P;
    for (int j = 0; j < 48; ++j) {
        const int src = (Q - 1 - j / P) * P + j % P;
        r.m[j / 16][src / 16][j % 16] = int8_t(src % 16);
        r.used[j / 16][src / 16] = true;
    }
    return r;
}

template <int P>
inline void reverse48(const __m128i* in, __m128i* out)
{
    static constexpr Masks48 M = masks48<P>();
    auto mask = [](int k, int c) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(M.m[k][c].data())); };
    auto piece = [&](auto kc) {
        constexpr int k = decltype(kc)::value;
        __m128i v = _mm_setzero_si128();
        if constexpr (M.used[k][0])
            v = _mm_or_si128(v, _mm_shuffle_epi8(in[0], mask(k, 0)));
        if constexpr (M.used[k][1])
            v = _mm_or_si128(v, _mm_shuffle_epi8(in[1], mask(k, 1)));
        if constexpr (M.used[k][2])
            v = _mm_or_si128(v, _mm_shuffle_epi8(in[2], mask(k, 2)));
        out[k] = v;
    };
    piece(std::integral_constant<int, 0>());
    piece(std::integral_constant<int, 1>());
    piece(std::integral_constant<int, 2>());
}

inline void load48(const RByte* p, __m128i* v)
{
    for (int k = 0; k < 3; ++k)
        v[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
}
inline void store48(RByte* p, const __m128i* v)
{
    for (int k = 0; k < 3; ++k)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 16 * k), v[k]);
}

template <int P>
inline constexpr bool kWideBlock = P == 1 || P == 2 || P == 4 || P == 8 || P == 16;

// Pixels of one block.
template <int P>
inline constexpr int64_t kBlockPixels = kWideBlock<P> ? 32 / P : 48 / P;

#endif

template <int P, bool A>
inline void copyPixels(const RByte* s, RByte* d, int64_t n)
{
    if (n <= 0)
        return;
    if constexpr (!A) {
        ownsCopyBytes(s, d, n * P);
    } else if constexpr (P == 4) {
        ownMergeAC4(s, d, n);
    } else if constexpr (P == 8) {
        ownMergeAC4(reinterpret_cast<const uint16_t*>(s), reinterpret_cast<uint16_t*>(d), n);
    } else {
        ownMergeAC4(reinterpret_cast<const uint32_t*>(s), reinterpret_cast<uint32_t*>(d), n);
    }
}

template <int P, bool A>
inline void swapPixels(RByte* a, RByte* b, int64_t n)
{
    int64_t j = 0;
#if defined(__AVX2__)
    if constexpr (!A) {
        // Whole bytes: pixel boundaries do not matter.
        const int64_t bytes = n * P;
        int64_t k = 0;
        for (; k + 32 <= bytes; k += 32) {
            const __m256i x = loadu(a + k), y = loadu(b + k);
            storeu(a + k, y);
            storeu(b + k, x);
        }
        for (; k < bytes; ++k) {
            const RByte t = a[k];
            a[k] = b[k];
            b[k] = t;
        }
        return;
    } else {
        const __m256i am = alphaMask<P>();
        for (; (j + 32 / P) <= n; j += 32 / P) {
            const __m256i x = loadu(a + j * P), y = loadu(b + j * P);
            storeu(a + j * P, _mm256_blendv_epi8(y, x, am));
            storeu(b + j * P, _mm256_blendv_epi8(x, y, am));
        }
    }
#endif
    for (; j < n; ++j)
        swapPix<P, A>(a + j * P, b + j * P);
}

template <int P, bool A>
inline void reversePixels(const RByte* __restrict s, RByte* __restrict d, int64_t n)
{
    int64_t j = 0;
#if defined(__AVX2__)
    constexpr int64_t k = kBlockPixels<P>;
    if constexpr (kWideBlock<P>) {
        for (; j + 2 * k <= n; j += 2 * k) {
            const __m256i x0 = reverse32<P>(loadu(s + j * P));
            const __m256i x1 = reverse32<P>(loadu(s + (j + k) * P));
            RByte* o0 = d + (n - j - k) * P;
            RByte* o1 = d + (n - j - 2 * k) * P;
            if constexpr (A) {
                storeu(o0, _mm256_blendv_epi8(x0, loadu(o0), alphaMask<P>()));
                storeu(o1, _mm256_blendv_epi8(x1, loadu(o1), alphaMask<P>()));
            } else {
                storeu(o0, x0);
                storeu(o1, x1);
            }
        }
        for (; j + k <= n; j += k) {
            const __m256i x = reverse32<P>(loadu(s + j * P));
            RByte* o = d + (n - j - k) * P;
            if constexpr (A)
                storeu(o, _mm256_blendv_epi8(x, loadu(o), alphaMask<P>()));
            else
                storeu(o, x);
        }
    } else {
        for (; j + k <= n; j += k) {
            __m128i in[3], out[3];
            load48(s + j * P, in);
            reverse48<P>(in, out);
            store48(d + (n - j - k) * P, out);
        }
    }
#endif
    for (; j < n; ++j)
        movePix<P, A>(s + j * P, d + (n - 1 - j) * P);
}

template <int P, bool A>
inline void reverseSwap(RByte* a, RByte* b, int64_t n)
{
    int64_t j = 0;
#if defined(__AVX2__)
    constexpr int64_t k = kBlockPixels<P>;
    for (; j + k <= n; j += k) {
        RByte* pa = a + j * P;
        RByte* pb = b + (n - j - k) * P;
        if constexpr (kWideBlock<P>) {
            const __m256i x = loadu(pa), y = loadu(pb);
            const __m256i rx = reverse32<P>(x), ry = reverse32<P>(y);
            if constexpr (A) {
                storeu(pa, _mm256_blendv_epi8(ry, x, alphaMask<P>()));
                storeu(pb, _mm256_blendv_epi8(rx, y, alphaMask<P>()));
            } else {
                storeu(pa, ry);
                storeu(pb, rx);
            }
        } else {
            __m128i x[3], y[3], rx[3], ry[3];
            load48(pa, x);
            load48(pb, y);
            reverse48<P>(x, rx);
            reverse48<P>(y, ry);
            store48(pa, ry);
            store48(pb, rx);
        }
    }
#endif
    for (; j < n; ++j)
        swapPix<P, A>(a + j * P, b + (n - 1 - j) * P);
}

#if defined(__AVX2__)
// Streaming forms for large images: the same results, written with
// non-temporal stores wherever a store lands on a 32-byte boundary (16 for
// the 48-byte blocks); the caller fences once after the last row.
inline void copyBytesStreaming(const RByte* s, RByte* d, int64_t n)
{
    int64_t head = int64_t((32 - reinterpret_cast<uintptr_t>(d) % 32) % 32);
    if (head > n)
        head = n;
    std::memcpy(d, s, size_t(head));
    int64_t k = head;
    for (; k + 64 <= n; k += 64) {
        const __m256i x = loadu(s + k), y = loadu(s + k + 32);
        _mm256_stream_si256(reinterpret_cast<__m256i*>(d + k), x);
        _mm256_stream_si256(reinterpret_cast<__m256i*>(d + k + 32), y);
    }
    std::memcpy(d + k, s + k, size_t(n - k));
}

template <int P>
inline void reversePixelsStreaming(const RByte* __restrict s, RByte* __restrict d, int64_t n)
{
    constexpr int64_t k = kBlockPixels<P>;
    constexpr uintptr_t align = kWideBlock<P> ? 32 : 16;
    // Pixels at the row's end written as they are until the rest of the
    // destination ends on an aligned address; when no count of pixels gets
    // there, ordinary stores.
    const uintptr_t end = reinterpret_cast<uintptr_t>(d + n * P);
    int64_t j = 0;
    while (j < n && j < int64_t(align) && (end - uintptr_t(j * P)) % align != 0)
        ++j;
    if ((end - uintptr_t(j * P)) % align != 0) {
        reversePixels<P, false>(s, d, n);
        return;
    }
    for (int64_t i = 0; i < j; ++i)
        movePix<P, false>(s + i * P, d + (n - 1 - i) * P);
    for (; j + k <= n; j += k) {
        RByte* o = d + (n - j - k) * P;
        if constexpr (kWideBlock<P>) {
            _mm256_stream_si256(reinterpret_cast<__m256i*>(o), reverse32<P>(loadu(s + j * P)));
        } else {
            __m128i in[3], out[3];
            load48(s + j * P, in);
            reverse48<P>(in, out);
            for (int q = 0; q < 3; ++q)
                _mm_stream_si128(reinterpret_cast<__m128i*>(o + 16 * q), out[q]);
        }
    }
    for (; j < n; ++j)
        movePix<P, false>(s + j * P, d + (n - 1 - j) * P);
}
#endif

} // namespace geo
