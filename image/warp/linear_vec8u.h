// Vector samples of the 8u linear warps (affine and perspective), every
// read within the row it belongs to. Three and four channels: two pixels a
// vector, one in each 128-bit half; a pixel's neighbours come as two 8-byte
// words, [q00 q01] from its top row and [q10 q11] from the row below (four
// channels: 4 + 4 bytes; three: 3 + 3 bytes and two spare), spread to float
// lanes 0..3 (left) and, by a second byte shuffle, the same lanes of the
// right neighbour. One channel: eight pixels a vector, each row's pair as
// one 16-bit word. The blends are the scalar kernels' (three fused
// multiply-adds in single precision, in their order), rounded by the
// current mode and saturated by the packs exactly as the scalar store does
// for these values.
#pragma once

#if defined(__AVX2__)
#include <immintrin.h>

#include <cstdint>
#include <cstring>

template <int C>
struct WarpLin8uVec {
    static_assert(C == 3 || C == 4);

    static __m256i leftBytes()
    {
        return C == 4 ? _mm256_setr_epi8(0, -1, -1, -1, 1, -1, -1, -1, 2, -1, -1, -1, 3, -1, -1, -1, 0, -1, -1, -1, 1,
                                         -1, -1, -1, 2, -1, -1, -1, 3, -1, -1, -1)
                      : _mm256_setr_epi8(0, -1, -1, -1, 1, -1, -1, -1, 2, -1, -1, -1, -1, -1, -1, -1, 0, -1, -1, -1, 1,
                                         -1, -1, -1, 2, -1, -1, -1, -1, -1, -1, -1);
    }
    static __m256i rightBytes()
    {
        return C == 4 ? _mm256_setr_epi8(4, -1, -1, -1, 5, -1, -1, -1, 6, -1, -1, -1, 7, -1, -1, -1, 4, -1, -1, -1, 5,
                                         -1, -1, -1, 6, -1, -1, -1, 7, -1, -1, -1)
                      : _mm256_setr_epi8(3, -1, -1, -1, 4, -1, -1, -1, 5, -1, -1, -1, -1, -1, -1, -1, 3, -1, -1, -1, 4,
                                         -1, -1, -1, 5, -1, -1, -1, -1, -1, -1, -1);
    }

    // Two pixels: t and b hold their top and bottom words in the low 8
    // bytes of each half; fx, fy their fractions, one per half.
    static __m256i blend2(__m256i t, __m256i b, __m256 fx, __m256 fy)
    {
        const __m256i L = leftBytes(), R = rightBytes();
        const __m256 q00 = _mm256_cvtepi32_ps(_mm256_shuffle_epi8(t, L));
        const __m256 q01 = _mm256_cvtepi32_ps(_mm256_shuffle_epi8(t, R));
        const __m256 q10 = _mm256_cvtepi32_ps(_mm256_shuffle_epi8(b, L));
        const __m256 q11 = _mm256_cvtepi32_ps(_mm256_shuffle_epi8(b, R));
        const __m256 l = _mm256_fmadd_ps(_mm256_sub_ps(q10, q00), fy, q00);
        const __m256 r = _mm256_fmadd_ps(_mm256_sub_ps(q11, q01), fy, q01);
        return _mm256_cvtps_epi32(_mm256_fmadd_ps(_mm256_sub_ps(r, l), fx, l));
    }

    static __m256i words(uint64_t lo, uint64_t hi)
    {
        return _mm256_set_m128i(_mm_cvtsi64_si128(int64_t(hi)), _mm_cvtsi64_si128(int64_t(lo)));
    }
    static __m256i wordsAt(const char* lo, const char* hi)
    {
        return _mm256_set_m128i(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(hi)),
                                _mm_loadl_epi64(reinterpret_cast<const __m128i*>(lo)));
    }
    // Lanes 2k and 2k + 1 of w, each over its half.
    static __m256 pairOf(__m256 w, int k)
    {
        const __m256i i = _mm256_add_epi32(_mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1), _mm256_set1_epi32(2 * k));
        return _mm256_permutevar8x32_ps(w, i);
    }

    // Pixels 0..7 as four vectors of pixel pairs, packed to bytes in order.
    // Returns the 8 pixels' bytes (three channels: the first 24 bytes).
    static __m256i pack8(__m256i v0, __m256i v1, __m256i v2, __m256i v3)
    {
        const __m256i w01 = _mm256_packs_epi32(v0, v1); // 0 2 | 1 3
        const __m256i w23 = _mm256_packs_epi32(v2, v3); // 4 6 | 5 7
        __m256i o = _mm256_packus_epi16(w01, w23);      // 0 2 4 6 | 1 3 5 7
        o = _mm256_permutevar8x32_epi32(o, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
        if constexpr (C == 3) {
            o = _mm256_shuffle_epi8(o, _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1, 0, 1,
                                                        2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1));
            o = _mm256_permutevar8x32_epi32(o, _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7));
        }
        return o;
    }
    static void store8(__m256i o, uint8_t* d)
    {
        if constexpr (C == 4) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), o);
        } else {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm256_castsi256_si128(o));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(d + 16), _mm256_extracti128_si256(o, 1));
        }
    }

    // Eight interior pixels at the single-precision source points (xf, yf):
    // index the truncated point clamped into [0, last - 1], fraction the
    // point less it. Three channels read a pair as 8 bytes, two past its
    // right pixel: when a lane's pair ends at the row's last pixel nothing
    // is written and false returned (the caller takes the pixels one by
    // one). `ahead`, when not 0, is a byte distance from the first lane's
    // top pair whose lines are fetched ahead.
    static bool interior8(const char* src, int64_t step, int32_t maxX, int32_t maxY, __m256 xf, __m256 yf,
                          uint8_t* d, int n = 8, int64_t ahead = 0)
    {
        __m256 tx = _mm256_round_ps(xf, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        tx = _mm256_min_ps(_mm256_max_ps(tx, _mm256_setzero_ps()), _mm256_set1_ps(float(maxX - 1)));
        __m256 ty = _mm256_round_ps(yf, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        ty = _mm256_min_ps(_mm256_max_ps(ty, _mm256_setzero_ps()), _mm256_set1_ps(float(maxY - 1)));
        const __m256i ix = _mm256_cvttps_epi32(tx), iy = _mm256_cvttps_epi32(ty);
        if constexpr (C == 3)
            if (_mm256_movemask_epi8(_mm256_cmpgt_epi32(ix, _mm256_set1_epi32(maxX - 2))))
                return false;
        const __m256 wx = _mm256_sub_ps(xf, tx), wy = _mm256_sub_ps(yf, ty);
        // Byte offsets: row times the step (the step fits 32 signed bits
        // here), plus the column's bytes; even lanes, then odd lanes.
        const __m256i ixc = C == 4 ? _mm256_slli_epi32(ix, 2) : _mm256_add_epi32(ix, _mm256_add_epi32(ix, ix));
        const __m256i sv = _mm256_set1_epi64x(step);
        alignas(32) int64_t oe[4], oo[4];
        _mm256_store_si256(reinterpret_cast<__m256i*>(oe),
                           _mm256_add_epi64(_mm256_mul_epi32(iy, sv),
                                            _mm256_and_si256(ixc, _mm256_set1_epi64x(0xFFFFFFFF))));
        const __m256i odd = _mm256_mul_epi32(_mm256_srli_epi64(iy, 32), sv);
        _mm256_store_si256(reinterpret_cast<__m256i*>(oo), _mm256_add_epi64(odd, _mm256_srli_epi64(ixc, 32)));
        if (ahead) {
            // A hint only: the address may lie outside the source.
            const uintptr_t a = uintptr_t(src) + uintptr_t(oe[0]) + uintptr_t(ahead);
            _mm_prefetch(reinterpret_cast<const char*>(a), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(a + 64), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(a + uintptr_t(step)), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(a + uintptr_t(step) + 64), _MM_HINT_T0);
        }
        __m256i v[4];
        for (int k = 0; k < 4; ++k) {
            const char* p = src + oe[k];
            const char* q = src + oo[k];
            v[k] = blend2(wordsAt(p, q), wordsAt(p + step, q + step), pairOf(wx, k), pairOf(wy, k));
        }
        storeN(pack8(v[0], v[1], v[2], v[3]), n, d);
        return true;
    }

    static void storeN(__m256i o, int n, uint8_t* d)
    {
        if (n == 8) {
            store8(o, d);
        } else {
            alignas(32) uint8_t tmp[32];
            _mm256_store_si256(reinterpret_cast<__m256i*>(tmp), o);
            std::memcpy(d, tmp, size_t(n) * C);
        }
    }

    // Two pixels from words whose neighbours start at byte mL (left) and
    // mR (right) of each word, the offsets given per half in lane 0..3.
    static __m256i blend2At(__m256i t, __m256i b, __m256i mL, __m256i mR, __m256 fx, __m256 fy)
    {
        // Spare lanes of three channels take index 0x80 plus the offset:
        // still zero.
        const __m256i base = C == 4 ? _mm256_setr_epi32(0x80808000, 0x80808001, 0x80808002, 0x80808003, 0x80808000,
                                                        0x80808001, 0x80808002, 0x80808003)
                                    : _mm256_setr_epi32(0x80808000, 0x80808001, 0x80808002, int(0x80808080),
                                                        0x80808000, 0x80808001, 0x80808002, int(0x80808080));
        const __m256i L = _mm256_add_epi32(base, mL), R = _mm256_add_epi32(base, mR);
        const __m256 q00 = _mm256_cvtepi32_ps(_mm256_shuffle_epi8(t, L));
        const __m256 q01 = _mm256_cvtepi32_ps(_mm256_shuffle_epi8(t, R));
        const __m256 q10 = _mm256_cvtepi32_ps(_mm256_shuffle_epi8(b, L));
        const __m256 q11 = _mm256_cvtepi32_ps(_mm256_shuffle_epi8(b, R));
        const __m256 l = _mm256_fmadd_ps(_mm256_sub_ps(q10, q00), fy, q00);
        const __m256 r = _mm256_fmadd_ps(_mm256_sub_ps(q11, q01), fy, q01);
        return _mm256_cvtps_epi32(_mm256_fmadd_ps(_mm256_sub_ps(r, l), fx, l));
    }
    static __m256i pairOfI(__m256i w, int k)
    {
        const __m256i i = _mm256_add_epi32(_mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1), _mm256_set1_epi32(2 * k));
        return _mm256_permutevar8x32_epi32(w, i);
    }

    // Eight edge pixels whose neighbour columns x0 and x1 (x0 or x0 + 1)
    // and rows y0, y1 lie in the source, with fractions fx, fy; n (1..8)
    // of them stored. Each row's two neighbours are read as one 8-byte
    // word that ends within the row: from the pair's left column, or one
    // column further left at the row's last pixel (three channels: two
    // bytes earlier where the word would pass the row's end).
    static void edge8(const char* src, int64_t step, int32_t maxX, __m256i x0, __m256i x1, __m256i y0, __m256i y1,
                      __m256 fx, __m256 fy, int n, uint8_t* d)
    {
        if constexpr (C == 3) {
            if (maxX < 2) { // rows of 6 bytes: no 8-byte word fits
                alignas(32) int32_t c0[8], c1[8], r0[8], r1[8];
                alignas(32) float wx[8], wy[8];
                _mm256_store_si256(reinterpret_cast<__m256i*>(c0), x0);
                _mm256_store_si256(reinterpret_cast<__m256i*>(c1), x1);
                _mm256_store_si256(reinterpret_cast<__m256i*>(r0), y0);
                _mm256_store_si256(reinterpret_cast<__m256i*>(r1), y1);
                _mm256_store_ps(wx, fx);
                _mm256_store_ps(wy, fy);
                edgeN(src, step, maxX, c0, c1, r0, r1, wx, wy, n, d);
                return;
            }
        }
        const __m256i ws = _mm256_min_epi32(x0, _mm256_set1_epi32(maxX - 1));
        __m256i bs, mL, mR;
        if constexpr (C == 4) {
            bs = _mm256_slli_epi32(ws, 2);
            mL = _mm256_slli_epi32(_mm256_sub_epi32(x0, ws), 2);
            mR = _mm256_slli_epi32(_mm256_sub_epi32(x1, ws), 2);
        } else {
            const __m256i back =
                _mm256_cmpgt_epi32(_mm256_add_epi32(ws, _mm256_set1_epi32(2)), _mm256_set1_epi32(maxX));
            bs = _mm256_add_epi32(_mm256_add_epi32(ws, _mm256_add_epi32(ws, ws)), _mm256_add_epi32(back, back));
            mL = _mm256_sub_epi32(_mm256_add_epi32(x0, _mm256_add_epi32(x0, x0)), bs);
            mR = _mm256_sub_epi32(_mm256_add_epi32(x1, _mm256_add_epi32(x1, x1)), bs);
        }
        const __m256i sv = _mm256_set1_epi64x(step), lo = _mm256_set1_epi64x(0xFFFFFFFF);
        const __m256i bse = _mm256_and_si256(bs, lo), bso = _mm256_srli_epi64(bs, 32);
        alignas(32) int64_t te[4], to[4], be[4], bo[4];
        _mm256_store_si256(reinterpret_cast<__m256i*>(te), _mm256_add_epi64(_mm256_mul_epi32(y0, sv), bse));
        _mm256_store_si256(reinterpret_cast<__m256i*>(to),
                           _mm256_add_epi64(_mm256_mul_epi32(_mm256_srli_epi64(y0, 32), sv), bso));
        _mm256_store_si256(reinterpret_cast<__m256i*>(be), _mm256_add_epi64(_mm256_mul_epi32(y1, sv), bse));
        _mm256_store_si256(reinterpret_cast<__m256i*>(bo),
                           _mm256_add_epi64(_mm256_mul_epi32(_mm256_srli_epi64(y1, 32), sv), bso));
        __m256i v[4];
        for (int k = 0; k < 4; ++k)
            v[k] = blend2At(wordsAt(src + te[k], src + to[k]), wordsAt(src + be[k], src + bo[k]), pairOfI(mL, k),
                            pairOfI(mR, k), pairOf(fx, k), pairOf(fy, k));
        storeN(pack8(v[0], v[1], v[2], v[3]), n, d);
    }

    // The word of pixels l and r of one row, either of which may be the
    // row's last (three channels read 4 bytes, from one byte earlier at the
    // last pixel, so nothing past it is read).
    static uint64_t word(const uint8_t* l, bool lLast, const uint8_t* r, bool rLast)
    {
        if constexpr (C == 4) {
            uint32_t a, b;
            std::memcpy(&a, l, 4);
            std::memcpy(&b, r, 4);
            return uint64_t(a) | uint64_t(b) << 32;
        } else {
            uint32_t a, b;
            std::memcpy(&a, l - int(lLast), 4);
            std::memcpy(&b, r - int(rLast), 4);
            a = (a >> (8 * int(lLast))) & 0xFFFFFF;
            b = (b >> (8 * int(rLast))) & 0xFFFFFF;
            return uint64_t(a) | uint64_t(b) << 24;
        }
    }

    // n (1..8) edge pixels from their clamped neighbour columns x0, x1,
    // rows y0, y1 and fractions (8 lanes each, 32-byte aligned; lanes past
    // n are not read from the source nor stored); fewer than 8 go through
    // a scratch block.
    static void edgeN(const char* src, int64_t step, int32_t maxX, const int32_t* x0, const int32_t* x1,
                      const int32_t* y0, const int32_t* y1, const float* wx, const float* wy, int n, uint8_t* d)
    {
        const __m256 fx = _mm256_load_ps(wx), fy = _mm256_load_ps(wy);
        __m256i v[4];
        for (int k = 0; k < 4; ++k) {
            uint64_t t[2], b[2];
            for (int h = 0; h < 2; ++h) {
                const int j = 2 * k + h < n ? 2 * k + h : n - 1;
                const uint8_t* r0 = reinterpret_cast<const uint8_t*>(src + int64_t(y0[j]) * step);
                const uint8_t* r1 = reinterpret_cast<const uint8_t*>(src + int64_t(y1[j]) * step);
                const bool l = x0[j] == maxX, r = x1[j] == maxX;
                t[h] = word(r0 + int64_t(x0[j]) * C, l, r0 + int64_t(x1[j]) * C, r);
                b[h] = word(r1 + int64_t(x0[j]) * C, l, r1 + int64_t(x1[j]) * C, r);
            }
            v[k] = blend2(words(t[0], t[1]), words(b[0], b[1]), pairOf(fx, k), pairOf(fy, k));
        }
        storeN(pack8(v[0], v[1], v[2], v[3]), n, d);
    }
};

// One channel, four pixels a 128-bit vector, the two elements of each pair
// by one 16-bit load.
struct WarpLin8uC1Vec {
    // Four interior pixels at (xf, yf), indices and fractions as
    // WarpLin8uVec::interior8; rows first (top, bottom, then down) or
    // columns first.
    template <bool RowsFirst>
    static void interior4(const char* src, int64_t step, int32_t maxX, int32_t maxY, __m128 xf, __m128 yf,
                          uint8_t* d)
    {
        __m128 tx = _mm_round_ps(xf, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        tx = _mm_min_ps(_mm_max_ps(tx, _mm_setzero_ps()), _mm_set1_ps(float(maxX - 1)));
        __m128 ty = _mm_round_ps(yf, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        ty = _mm_min_ps(_mm_max_ps(ty, _mm_setzero_ps()), _mm_set1_ps(float(maxY - 1)));
        const __m128 fx = _mm_sub_ps(xf, tx), fy = _mm_sub_ps(yf, ty);
        const __m256i off = _mm256_add_epi64(_mm256_mul_epi32(_mm256_cvtepi32_epi64(_mm_cvttps_epi32(ty)),
                                                              _mm256_set1_epi64x(step)),
                                             _mm256_cvtepi32_epi64(_mm_cvttps_epi32(tx)));
        alignas(32) int64_t o[4];
        _mm256_store_si256(reinterpret_cast<__m256i*>(o), off);
        auto pairs = [&](int64_t extra) {
            uint16_t v[4];
            for (int k = 0; k < 4; ++k)
                std::memcpy(&v[k], src + o[k] + extra, 2);
            return _mm_setr_epi32(v[0], v[1], v[2], v[3]);
        };
        const __m128i w0 = pairs(0), w1 = pairs(step);
        const __m128i m = _mm_set1_epi32(0xFF);
        const __m128 q00 = _mm_cvtepi32_ps(_mm_and_si128(w0, m)), q01 = _mm_cvtepi32_ps(_mm_srli_epi32(w0, 8));
        const __m128 q10 = _mm_cvtepi32_ps(_mm_and_si128(w1, m)), q11 = _mm_cvtepi32_ps(_mm_srli_epi32(w1, 8));
        store4(RowsFirst ? rowsFirst(q00, q01, q10, q11, fx, fy) : columnsFirst(q00, q01, q10, q11, fx, fy), d);
    }

    static __m128 columnsFirst(__m128 q00, __m128 q01, __m128 q10, __m128 q11, __m128 fx, __m128 fy)
    {
        const __m128 l = _mm_fmadd_ps(_mm_sub_ps(q10, q00), fy, q00);
        const __m128 r = _mm_fmadd_ps(_mm_sub_ps(q11, q01), fy, q01);
        return _mm_fmadd_ps(_mm_sub_ps(r, l), fx, l);
    }
    static __m128 rowsFirst(__m128 q00, __m128 q01, __m128 q10, __m128 q11, __m128 fx, __m128 fy)
    {
        const __m128 t = _mm_fmadd_ps(_mm_sub_ps(q01, q00), fx, q00);
        const __m128 b = _mm_fmadd_ps(_mm_sub_ps(q11, q10), fx, q10);
        return _mm_fmadd_ps(_mm_sub_ps(b, t), fy, t);
    }
    static void store4(__m128 v, uint8_t* d)
    {
        const __m128i q = _mm_cvtps_epi32(v);
        const int32_t o = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(q, q), q));
        std::memcpy(d, &o, 4);
    }

    // The 16-bit words at src + offset of eight lanes (even lanes' offsets
    // in e, odd lanes' in o), one a 32-bit lane.
    static __m256i words8(const char* src, const int64_t* e, const int64_t* o)
    {
        auto at = [src](int64_t off) {
            uint16_t v;
            std::memcpy(&v, src + off, 2);
            return int(v);
        };
        // Inserted one by one (loads folded into the inserts), then widened.
        __m128i w = _mm_cvtsi32_si128(at(e[0]));
        w = _mm_insert_epi16(w, at(o[0]), 1);
        w = _mm_insert_epi16(w, at(e[1]), 2);
        w = _mm_insert_epi16(w, at(o[1]), 3);
        w = _mm_insert_epi16(w, at(e[2]), 4);
        w = _mm_insert_epi16(w, at(o[2]), 5);
        w = _mm_insert_epi16(w, at(e[3]), 6);
        w = _mm_insert_epi16(w, at(o[3]), 7);
        return _mm256_cvtepu16_epi32(w);
    }
    // Byte offsets row * step + col of eight lanes, even and odd lanes.
    static void offsets8(__m256i row, __m256i col, int64_t step, int64_t* e, int64_t* o)
    {
        const __m256i sv = _mm256_set1_epi64x(step);
        _mm256_store_si256(reinterpret_cast<__m256i*>(e),
                           _mm256_add_epi64(_mm256_mul_epi32(row, sv),
                                            _mm256_and_si256(col, _mm256_set1_epi64x(0xFFFFFFFF))));
        const __m256i odd = _mm256_mul_epi32(_mm256_srli_epi64(row, 32), sv);
        _mm256_store_si256(reinterpret_cast<__m256i*>(o), _mm256_add_epi64(odd, _mm256_srli_epi64(col, 32)));
    }
    static void store8(__m256 v, uint8_t* d, int n = 8)
    {
        const __m256i q = _mm256_cvtps_epi32(v);
        const __m128i w = _mm_packs_epi32(_mm256_castsi256_si128(q), _mm256_extracti128_si256(q, 1));
        const uint64_t o = uint64_t(_mm_cvtsi128_si64(_mm_packus_epi16(w, w)));
        if (n == 8)
            std::memcpy(d, &o, 8);
        else
            std::memcpy(d, &o, size_t(n));
    }

    // Eight interior pixels at (xf, yf), columns first, as interior4.
    static void interior8(const char* src, int64_t step, int32_t maxX, int32_t maxY, __m256 xf, __m256 yf,
                          uint8_t* d, int64_t ahead = 0)
    {
        __m256 tx = _mm256_round_ps(xf, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        tx = _mm256_min_ps(_mm256_max_ps(tx, _mm256_setzero_ps()), _mm256_set1_ps(float(maxX - 1)));
        __m256 ty = _mm256_round_ps(yf, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        ty = _mm256_min_ps(_mm256_max_ps(ty, _mm256_setzero_ps()), _mm256_set1_ps(float(maxY - 1)));
        const __m256 fx = _mm256_sub_ps(xf, tx), fy = _mm256_sub_ps(yf, ty);
        alignas(32) int64_t e[4], o[4];
        offsets8(_mm256_cvttps_epi32(ty), _mm256_cvttps_epi32(tx), step, e, o);
        if (ahead) {
            // A hint only: the address may lie outside the source.
            const uintptr_t a = uintptr_t(src) + uintptr_t(e[0]) + uintptr_t(ahead);
            _mm_prefetch(reinterpret_cast<const char*>(a), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(a + uintptr_t(step)), _MM_HINT_T0);
        }
        const __m256i w0 = words8(src, e, o), w1 = words8(src + step, e, o);
        const __m256i m = _mm256_set1_epi32(0xFF);
        const __m256 q00 = _mm256_cvtepi32_ps(_mm256_and_si256(w0, m));
        const __m256 q01 = _mm256_cvtepi32_ps(_mm256_srli_epi32(w0, 8));
        const __m256 q10 = _mm256_cvtepi32_ps(_mm256_and_si256(w1, m));
        const __m256 q11 = _mm256_cvtepi32_ps(_mm256_srli_epi32(w1, 8));
        const __m256 l = _mm256_fmadd_ps(_mm256_sub_ps(q10, q00), fy, q00);
        const __m256 r = _mm256_fmadd_ps(_mm256_sub_ps(q11, q01), fy, q01);
        store8(_mm256_fmadd_ps(_mm256_sub_ps(r, l), fx, l), d);
    }

    // Eight edge pixels from neighbour columns x0, x1 (x0 or x0 + 1), rows
    // y0, y1 in the source and fractions fx, fy, columns first; n (1..8)
    // stored. Each row's two neighbours come from one 16-bit word within
    // the row (one column further left at the row's last pixel).
    static void edge8(const char* src, int64_t step, int32_t maxX, __m256i x0, __m256i x1, __m256i y0, __m256i y1,
                      __m256 fx, __m256 fy, int n, uint8_t* d)
    {
        const __m256i ws = _mm256_min_epi32(x0, _mm256_set1_epi32(maxX - 1));
        const __m256i sL = _mm256_slli_epi32(_mm256_sub_epi32(x0, ws), 3);
        const __m256i sR = _mm256_slli_epi32(_mm256_sub_epi32(x1, ws), 3);
        alignas(32) int64_t te[4], to[4], be[4], bo[4];
        offsets8(y0, ws, step, te, to);
        offsets8(y1, ws, step, be, bo);
        const __m256i w0 = words8(src, te, to), w1 = words8(src, be, bo);
        const __m256i m = _mm256_set1_epi32(0xFF);
        const __m256 a = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srlv_epi32(w0, sL), m));
        const __m256 b = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srlv_epi32(w0, sR), m));
        const __m256 e = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srlv_epi32(w1, sL), m));
        const __m256 g = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srlv_epi32(w1, sR), m));
        const __m256 l = _mm256_fmadd_ps(_mm256_sub_ps(e, a), fy, a);
        const __m256 r = _mm256_fmadd_ps(_mm256_sub_ps(g, b), fy, b);
        store8(_mm256_fmadd_ps(_mm256_sub_ps(r, l), fx, l), d, n);
    }
};
#endif
