// Transposition of pixel rectangles, one body per pixel size in bytes (the
// pixels are bit patterns: 16s moves as 16u, 32f as 32s, an 8u four-channel
// pixel as one 32-bit element). The transposition exports and the diagonal
// mirrors use these.
//
//   ownTransposeRect<P>(s, ss, d, ds, cols, rows)
//       destination row i (i < cols), pixel j (j < rows) = source row j,
//       pixel i; steps in bytes, any sign; nothing outside the two
//       rectangles is read or written.
//
// Full blocks are transposed in 256-bit registers (pixels of 1, 2, 4, 8 and
// 16 bytes) and written with ordinary or, for the streaming form,
// non-temporal stores; the rest of a rectangle moves pixel by pixel.
#pragma once

#include <immintrin.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace geo {

using Byte = unsigned char;

template <int P>
inline void movePixel(const Byte* s, Byte* d)
{
    std::memcpy(d, s, P);
}

// Pixel-by-pixel transposition of a rectangle (the edges of every block
// scheme, and the whole work for pixels of 3, 6 and 12 bytes).
template <int P>
inline void transposeScalar(const Byte* s, int64_t ss, Byte* d, int64_t ds, int64_t cols, int64_t rows)
{
    // Four source rows a step, so that every destination row receives four
    // consecutive pixels at once.
    for (; rows >= 4; rows -= 4, s += 4 * ss, d += 4 * P) {
        const Byte* s0 = s;
        const Byte* s1 = s0 + ss;
        const Byte* s2 = s1 + ss;
        const Byte* s3 = s2 + ss;
        Byte* o = d;
        for (int64_t i = 0; i < cols; ++i, o += ds) {
            movePixel<P>(s0 + i * P, o);
            movePixel<P>(s1 + i * P, o + P);
            movePixel<P>(s2 + i * P, o + 2 * P);
            movePixel<P>(s3 + i * P, o + 3 * P);
        }
    }
    for (; rows > 0; --rows, s += ss, d += P) {
        Byte* o = d;
        for (int64_t i = 0; i < cols; ++i, o += ds)
            movePixel<P>(s + i * P, o);
    }
}

#if defined(__AVX2__)

template <bool NT>
inline void store256(Byte* p, __m256i v)
{
    if constexpr (NT)
        _mm256_stream_si256(reinterpret_cast<__m256i*>(p), v);
    else
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

inline __m256i load256(const Byte* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// Pixels of 3, 6 and 12 bytes are transposed widened to 4, 8 and 16 bytes.
template <int P>
inline constexpr int kWide = P == 3 ? 4 : P == 6 ? 8 : P == 12 ? 16 : P;

// Block shapes: source rows x source pixels of one register block.
template <int P>
struct Block {
    static constexpr int rows = 32 / kWide<P>, cols = 32 / kWide<P>;
};
template <>
struct Block<1> {
    static constexpr int rows = 16, cols = 32;
};
template <>
struct Block<2> {
    static constexpr int rows = 16, cols = 16;
};

// 16 source rows of 32 bytes: each lane holds a 16 x 16 byte matrix, and
// four rounds of interleaving rows i and i + 8 transpose both at once.
template <bool NT>
inline void block1(const Byte* s, int64_t ss, Byte* d, int64_t ds)
{
    __m256i r[16];
    for (int i = 0; i < 16; ++i)
        r[i] = load256(s + i * ss);
    for (int round = 0; round < 4; ++round) {
        __m256i n[16];
        for (int i = 0; i < 8; ++i) {
            n[2 * i] = _mm256_unpacklo_epi8(r[i], r[i + 8]);
            n[2 * i + 1] = _mm256_unpackhi_epi8(r[i], r[i + 8]);
        }
        for (int i = 0; i < 16; ++i)
            r[i] = n[i];
    }
    for (int j = 0; j < 16; ++j) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + j * ds), _mm256_castsi256_si128(r[j]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + (j + 16) * ds), _mm256_extracti128_si256(r[j], 1));
    }
}

// 8 x 8 16-bit matrices in each lane of 8 rows; rows 0-7 and 8-15 are
// transposed apart and their lanes joined into 32-byte destination rows.
inline void transpose8x16(__m256i* r)
{
    for (int round = 0; round < 3; ++round) {
        __m256i n[8];
        for (int i = 0; i < 4; ++i) {
            n[2 * i] = _mm256_unpacklo_epi16(r[i], r[i + 4]);
            n[2 * i + 1] = _mm256_unpackhi_epi16(r[i], r[i + 4]);
        }
        for (int i = 0; i < 8; ++i)
            r[i] = n[i];
    }
}

template <bool NT>
inline void block2(const Byte* s, int64_t ss, Byte* d, int64_t ds)
{
    __m256i a[8], b[8];
    for (int i = 0; i < 8; ++i) {
        a[i] = load256(s + i * ss);
        b[i] = load256(s + (i + 8) * ss);
    }
    transpose8x16(a);
    transpose8x16(b);
    for (int j = 0; j < 8; ++j) {
        store256<NT>(d + j * ds, _mm256_permute2x128_si256(a[j], b[j], 0x20));
        store256<NT>(d + (j + 8) * ds, _mm256_permute2x128_si256(a[j], b[j], 0x31));
    }
}

// 8 x 8 32-bit elements: r[i] is source row i, out[k] destination row k.
inline void core4(const __m256i* r, __m256i* out)
{
    __m256i t[8], u[8];
    for (int i = 0; i < 4; ++i) {
        t[2 * i] = _mm256_unpacklo_epi32(r[2 * i], r[2 * i + 1]);
        t[2 * i + 1] = _mm256_unpackhi_epi32(r[2 * i], r[2 * i + 1]);
    }
    // t[0] = 00 10 01 11 | 04 14 05 15, t[1] = 02 12 03 13 | 06 16 07 17, ...
    for (int i = 0; i < 2; ++i) {
        u[4 * i + 0] = _mm256_unpacklo_epi64(t[4 * i + 0], t[4 * i + 2]);
        u[4 * i + 1] = _mm256_unpackhi_epi64(t[4 * i + 0], t[4 * i + 2]);
        u[4 * i + 2] = _mm256_unpacklo_epi64(t[4 * i + 1], t[4 * i + 3]);
        u[4 * i + 3] = _mm256_unpackhi_epi64(t[4 * i + 1], t[4 * i + 3]);
    }
    // u[k] (k < 4) holds column k (and k + 4 in its high lane) of rows 0-3,
    // u[4 + k] the same of rows 4-7.
    for (int k = 0; k < 4; ++k) {
        out[k] = _mm256_permute2x128_si256(u[k], u[4 + k], 0x20);
        out[k + 4] = _mm256_permute2x128_si256(u[k], u[4 + k], 0x31);
    }
}

// 4 x 4 64-bit elements.
inline void core8(const __m256i* r, __m256i* out)
{
    const __m256i t0 = _mm256_unpacklo_epi64(r[0], r[1]); // 00 10 | 02 12
    const __m256i t1 = _mm256_unpackhi_epi64(r[0], r[1]); // 01 11 | 03 13
    const __m256i t2 = _mm256_unpacklo_epi64(r[2], r[3]); // 20 30 | 22 32
    const __m256i t3 = _mm256_unpackhi_epi64(r[2], r[3]); // 21 31 | 23 33
    out[0] = _mm256_permute2x128_si256(t0, t2, 0x20);
    out[1] = _mm256_permute2x128_si256(t1, t3, 0x20);
    out[2] = _mm256_permute2x128_si256(t0, t2, 0x31);
    out[3] = _mm256_permute2x128_si256(t1, t3, 0x31);
}

// 2 x 2 128-bit elements.
inline void core16(const __m256i* r, __m256i* out)
{
    out[0] = _mm256_permute2x128_si256(r[0], r[1], 0x20);
    out[1] = _mm256_permute2x128_si256(r[0], r[1], 0x31);
}

// Pixels of 3, 6 and 12 bytes travel widened to 4, 8 and 16 bytes: a block
// row is 24 source bytes (8, 4 or 2 pixels), read exactly.
template <int P>
inline __m256i load24Widened(const Byte* s)
{
    const __m256i v = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s))),
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + 16)), 1);
    // Source bytes 0-11 to the low lane, 12-23 to the high lane.
    const __m256i halves = _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(0, 1, 2, 2, 3, 4, 5, 5));
    __m128i m;
    if constexpr (P == 3)
        m = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    else if constexpr (P == 6)
        m = _mm_setr_epi8(0, 1, 2, 3, 4, 5, -1, -1, 6, 7, 8, 9, 10, 11, -1, -1);
    else
        m = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -1, -1, -1, -1);
    return _mm256_shuffle_epi8(halves, _mm256_broadcastsi128_si256(m));
}

// The inverse: 24 bytes written, nothing past them.
template <int P>
inline void store24Narrowed(Byte* d, __m256i v)
{
    __m128i m;
    if constexpr (P == 3)
        m = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    else if constexpr (P == 6)
        m = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, -1, -1, -1, -1);
    else
        m = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -1, -1, -1, -1);
    const __m256i packed = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(v, _mm256_broadcastsi128_si256(m)),
                                                        _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm256_castsi256_si128(packed));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d + 16), _mm256_extracti128_si256(packed, 1));
}

template <int W>
inline void core(const __m256i* r, __m256i* out)
{
    if constexpr (W == 4)
        core4(r, out);
    else if constexpr (W == 8)
        core8(r, out);
    else
        core16(r, out);
}

// One square block of 32 / W pixels a side (W the widened pixel size).
template <int P, bool NT>
inline void blockWide(const Byte* s, int64_t ss, Byte* d, int64_t ds)
{
    constexpr int W = kWide<P>, n = 32 / W;
    __m256i r[n], out[n];
    for (int i = 0; i < n; ++i) {
        if constexpr (W == P)
            r[i] = load256(s + i * ss);
        else
            r[i] = load24Widened<P>(s + i * ss);
    }
    core<W>(r, out);
    for (int k = 0; k < n; ++k) {
        if constexpr (W == P)
            store256<NT>(d + k * ds, out[k]);
        else
            store24Narrowed<P>(d + k * ds, out[k]);
    }
}

template <int P, bool NT>
inline void block(const Byte* s, int64_t ss, Byte* d, int64_t ds)
{
    if constexpr (P == 1)
        block1<NT>(s, ss, d, ds);
    else if constexpr (P == 2)
        block2<NT>(s, ss, d, ds);
    else
        blockWide<P, NT>(s, ss, d, ds);
}

template <int P>
inline constexpr bool kHasBlock = true;

#else

template <int P>
inline constexpr bool kHasBlock = false;

#endif

// One rectangle: register blocks where they fit, pixels for the rest. The
// blocks go down each column of blocks before the next, so that the pieces
// of a destination row follow one another in time.
template <int P, bool NT = false>
inline void transposeRect(const Byte* s, int64_t ss, Byte* d, int64_t ds, int64_t cols, int64_t rows)
{
#if defined(__AVX2__)
    if constexpr (kHasBlock<P>) {
        constexpr int br = Block<P>::rows, bc = Block<P>::cols;
        const int64_t fullRows = rows / br * br, fullCols = cols / bc * bc;
        for (int64_t i = 0; i < fullCols; i += bc)
            for (int64_t j = 0; j < fullRows; j += br)
                block<P, NT>(s + j * ss + i * P, ss, d + i * ds + j * P, ds);
        if (fullCols < cols)
            transposeScalar<P>(s + fullCols * P, ss, d + fullCols * ds, ds, cols - fullCols, fullRows);
        if (fullRows < rows)
            transposeScalar<P>(s + fullRows * ss, ss, d + fullRows * P, ds, cols, rows - fullRows);
        return;
    }
#endif
    transposeScalar<P>(s, ss, d, ds, cols, rows);
}

// Tiles: tall strips of a few source columns for the wider pixels (every
// destination row is written in long runs while the strip's source lines
// stay cached), squarer ones for bytes and 16-bit pixels.
template <int P>
inline constexpr int64_t kTileRows = P <= 2 ? 64 : 256;
template <int P>
inline constexpr int64_t kTileCols = P <= 2 ? 128 : 16;

// A whole image of W x H source pixels, tile by tile: the tiles of a band of
// source rows left to right.
template <int P>
inline void transposeImage(const Byte* s, int64_t ss, Byte* d, int64_t ds, int64_t W, int64_t H)
{
    constexpr int64_t TR = kTileRows<P>, TC = kTileCols<P>;
    for (int64_t y = 0; y < H; y += TR) {
        const int64_t rows = std::min(TR, H - y);
        for (int64_t x = 0; x < W; x += TC)
            transposeRect<P>(s + y * ss + x * P, ss, d + x * ds + y * P, ds, std::min(TC, W - x), rows);
    }
}

#if defined(__AVX2__)
// Streaming tiles: R source rows (R x P a multiple of 64 bytes, 128 to 256)
// by 32 or 64 source pixels, transposed into a buffer in the first-level cache and
// written out line by line with non-temporal stores, so that the
// destination is never read into the cache.
template <int P>
inline constexpr int64_t kStreamRows = P == 16 ? 8 : P % 3 == 0 ? 192 / P : 256 / P;
template <int P>
inline constexpr int64_t kStreamCols = P == 16 ? 64 : 32;

template <int P>
inline void transposeStreamed(const Byte* s, int64_t ss, Byte* d, int64_t ds, int64_t W, int64_t H)
{
    constexpr int64_t R = kStreamRows<P>, C = kStreamCols<P>, RB = R * P;
    alignas(64) Byte buf[C * RB];
    int64_t y = 0;
    for (; y + R <= H; y += R) {
        int64_t x = 0;
        for (; x + C <= W; x += C) {
            transposeRect<P>(s + y * ss + x * P, ss, buf, RB, C, R);
            for (int64_t i = 0; i < C; ++i) {
                Byte* o = d + (x + i) * ds + y * P;
                const Byte* b = buf + i * RB;
                for (int64_t k = 0; k < RB; k += 64) {
                    const __m256i lo = _mm256_load_si256(reinterpret_cast<const __m256i*>(b + k));
                    const __m256i hi = _mm256_load_si256(reinterpret_cast<const __m256i*>(b + k + 32));
                    _mm256_stream_si256(reinterpret_cast<__m256i*>(o + k), lo);
                    _mm256_stream_si256(reinterpret_cast<__m256i*>(o + k + 32), hi);
                }
            }
        }
        if (x < W)
            transposeRect<P>(s + y * ss + x * P, ss, d + x * ds + y * P, ds, W - x, R);
    }
    if (y < H)
        transposeImage<P>(s + y * ss, ss, d + y * P, ds, W, H - y);
    _mm_sfence();
}
#endif

// In place, N x N: every pair of tiles off the diagonal is exchanged
// transposed through a buffer on the stack, every diagonal tile transposed
// through the same buffer.
template <int P>
inline void transposeSquareInPlace(Byte* p, int64_t step, int64_t N)
{
    constexpr int64_t T = 32;
    alignas(32) Byte buf[T * T * P];
    for (int64_t i = 0; i < N; i += T) {
        const int64_t ti = std::min(T, N - i);
        for (int64_t j = i; j < N; j += T) {
            const int64_t tj = std::min(T, N - j);
            Byte* a = p + i * step + j * P; // ti rows, tj pixels
            Byte* b = p + j * step + i * P; // tj rows, ti pixels
            const int64_t bufStep = ti * P;
            transposeRect<P>(a, step, buf, bufStep, tj, ti); // tj rows of ti pixels
            if (a != b)
                transposeRect<P>(b, step, a, step, ti, tj);
            for (int64_t r = 0; r < tj; ++r)
                std::memcpy(b + r * step, buf + r * bufStep, size_t(bufStep));
        }
    }
}

} // namespace geo
