// Vector bulk of the 8-bit conversions between pixel layouts (three or four
// interleaved channels, planes, subsampled chroma): 32 pixels at a time, the
// channels split with byte shuffles (or gathered from planes), widened to
// 16-bit lanes, run through a 16-bit form that computes exactly what the
// scalar form of the same name computes per pixel, and packed back. The
// pixels a row has past its last whole group of 32 go through the scalar
// forms as before.
#pragma once

#include "color/frame/pixel.h"

#if defined(__AVX2__)
#include <immintrin.h>
#endif

#include <array>

namespace cc {

#if defined(__AVX2__)

// Byte shuffles between 48 interleaved bytes (three registers of 16) and
// three channel registers of 16: kSplit[ch][s] gathers channel ch from source
// register s, kJoin[s][ch] places channel ch into destination register s.
struct C3Masks {
    alignas(16) std::array<std::array<std::array<int8_t, 16>, 3>, 3> split, join;
};
constexpr C3Masks ownC3Masks()
{
    C3Masks m{};
    for (int ch = 0; ch < 3; ++ch)
        for (int s = 0; s < 3; ++s)
            for (int i = 0; i < 16; ++i) {
                const int at = 3 * i + ch - 16 * s;
                m.split[ch][s][i] = int8_t(at >= 0 && at < 16 ? at : -128);
                const int pos = 16 * s + i;
                m.join[s][ch][i] = int8_t(pos % 3 == ch ? pos / 3 : -128);
            }
    return m;
}
inline constexpr C3Masks kC3Masks = ownC3Masks();

[[gnu::always_inline]] inline __m256i ownMask2(const std::array<int8_t, 16>& m)
{
    return _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(m.data())));
}

// The three-term sums and high-half products of the 16-bit forms.
inline __m256i ownSum3(__m256i a, __m256i b, __m256i c)
{
    return _mm256_add_epi16(_mm256_add_epi16(a, b), c);
}
inline __m256i ownHiS16(__m256i a, int16_t c)
{
    return _mm256_mulhi_epi16(a, _mm256_set1_epi16(c));
}
inline __m256i ownHiU16(__m256i a, uint16_t c)
{
    return _mm256_mulhi_epu16(a, _mm256_set1_epi16(int16_t(c)));
}

// Two groups of 16 pixels, at p and p + 48, one per 128-bit lane.
[[gnu::always_inline]] inline __m256i ownLoad2(const uint8_t* p)
{
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))),
                                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 48)), 1);
}
template <int kApart = 48>
[[gnu::always_inline]] inline void ownStore2(uint8_t* p, __m256i v)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm256_castsi256_si128(v));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + kApart), _mm256_extracti128_si256(v, 1));
}

// Four registers of four-pixel halves, each gathered by the mask below to
// four channel dwords, transposed into the four channels.
[[gnu::always_inline]] inline void ownTransposeC4(const __m256i in[4], __m256i c[4])
{
    const __m256i m = _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 0, 4, 8, 12, 1, 5, 9, 13, 2,
                                       6, 10, 14, 3, 7, 11, 15);
    __m256i q[4];
    for (int k = 0; k < 4; ++k)
        q[k] = _mm256_shuffle_epi8(in[k], m);
    const __m256i t0 = _mm256_unpacklo_epi32(q[0], q[1]), t1 = _mm256_unpackhi_epi32(q[0], q[1]);
    const __m256i t2 = _mm256_unpacklo_epi32(q[2], q[3]), t3 = _mm256_unpackhi_epi32(q[2], q[3]);
    c[0] = _mm256_unpacklo_epi64(t0, t2);
    c[1] = _mm256_unpackhi_epi64(t0, t2);
    c[2] = _mm256_unpacklo_epi64(t1, t3);
    c[3] = _mm256_unpackhi_epi64(t1, t3);
}

// The four channels of 32 four-channel pixels (128 bytes), in the lane
// order of ownSplitC3: halves of 4 pixels paired 16 apart.
[[gnu::always_inline]] inline void ownSplitC4(const uint8_t* p, __m256i c[4])
{
    __m256i q[4];
    for (int k = 0; k < 4; ++k)
        q[k] = _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k))),
                                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 64 + 16 * k)), 1);
    ownTransposeC4(q, c);
}

// The same split from four whole 32-byte loads, no lane inserts: the
// pixels come out in groups of four, lane 0 holding groups 0, 2, 4, 6
// (pixels 0..3, 8..11, 16..19, 24..27) and lane 1 groups 1, 3, 5, 7. Pixel
// pairs 2i, 2i + 1 stay side by side; ownUngroup32 restores the order of a
// byte result.
[[gnu::always_inline]] inline void ownSplitC4Grouped(const uint8_t* p, __m256i c[4])
{
    __m256i q[4];
    for (int k = 0; k < 4; ++k)
        q[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * k));
    ownTransposeC4(q, c);
}
// 32 bytes in the grouped order of ownSplitC4Grouped back in pixel order.
[[gnu::always_inline]] inline __m256i ownUngroup32(__m256i v)
{
    return _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
}

// Channel ch of 32 pixels (lane 0 pixels 0..15, lane 1 pixels 16..31).
[[gnu::always_inline]] inline __m256i ownSplitC3(const __m256i s[3], int ch)
{
    const auto& m = kC3Masks.split[ch];
    return _mm256_or_si256(_mm256_or_si256(_mm256_shuffle_epi8(s[0], ownMask2(m[0])),
                                           _mm256_shuffle_epi8(s[1], ownMask2(m[1]))),
                           _mm256_shuffle_epi8(s[2], ownMask2(m[2])));
}
[[gnu::always_inline]] inline __m256i ownJoinC3(const __m256i c[3], int s)
{
    const auto& m = kC3Masks.join[s];
    return _mm256_or_si256(_mm256_or_si256(_mm256_shuffle_epi8(c[0], ownMask2(m[0])),
                                           _mm256_shuffle_epi8(c[1], ownMask2(m[1]))),
                           _mm256_shuffle_epi8(c[2], ownMask2(m[2])));
}

// Four byte channel registers of 32 pixels (lane order as below) as 32
// pixels of four interleaved channels.
[[gnu::always_inline]] inline void ownStoreC4(uint8_t* d, const __m256i o[4])
{
    const __m256i a = _mm256_unpacklo_epi8(o[0], o[1]), b = _mm256_unpackhi_epi8(o[0], o[1]);
    const __m256i c = _mm256_unpacklo_epi8(o[2], o[3]), e = _mm256_unpackhi_epi8(o[2], o[3]);
    // Pixels 0..3 and 16..19, 4..7 and 20..23, 8..11 and 24..27, 12..15 and 28..31.
    const __m256i p0 = _mm256_unpacklo_epi16(a, c), p1 = _mm256_unpackhi_epi16(a, c);
    const __m256i p2 = _mm256_unpacklo_epi16(b, e), p3 = _mm256_unpackhi_epi16(b, e);
    // Half stores rather than lane permutes: the upper halves go straight
    // from register to memory without a shuffle.
    ownStore2<64>(d, p0);
    ownStore2<64>(d + 16, p1);
    ownStore2<64>(d + 32, p2);
    ownStore2<64>(d + 48, p3);
}

// 32 pixels of 16-bit channel values (in[k] pixels 0..7 and 16..23, hn[k]
// pixels 8..15 and 24..31) through a 16-bit form, stored as 32 pixels of
// kDstCh = 3 interleaved channels (in the order I0, 1, 2 - I0), of four with
// `alpha` as the fourth, or of the first result channel alone (kDstCh = 1).
// The form takes three registers of 16-bit channel values (0..255) and
// returns three of 16-bit results, which are packed with unsigned
// saturation (the forms either saturate to 0..255 themselves or give values
// inside it).
template <int kDstCh, int I0 = 0, class Form16>
[[gnu::always_inline]] inline void ownccFormStore16(const __m256i in[3], const __m256i hn[3], uint8_t* d, const Form16& form,
                             uint8_t alpha = 0)
{
    __m256i lo[3], hi[3];
    form(in[0], in[1], in[2], lo);
    form(hn[0], hn[1], hn[2], hi);
    if constexpr (kDstCh == 1) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_packus_epi16(lo[0], hi[0]));
    } else if constexpr (kDstCh == 4) {
        const __m256i o[4] = {_mm256_packus_epi16(lo[I0], hi[I0]), _mm256_packus_epi16(lo[1], hi[1]),
                              _mm256_packus_epi16(lo[2 - I0], hi[2 - I0]), _mm256_set1_epi8(char(alpha))};
        ownStoreC4(d, o);
    } else {
        const __m256i o[3] = {_mm256_packus_epi16(lo[I0], hi[I0]), _mm256_packus_epi16(lo[1], hi[1]),
                              _mm256_packus_epi16(lo[2 - I0], hi[2 - I0])};
        ownStore2(d, ownJoinC3(o, 0));
        ownStore2(d + 16, ownJoinC3(o, 1));
        ownStore2(d + 32, ownJoinC3(o, 2));
    }
}

// Three byte channel registers of 32 pixels (lane 0 pixels 0..15, lane 1
// pixels 16..31) as the 16-bit halves ownccFormStore16 takes.
[[gnu::always_inline]] inline void ownWiden32(const __m256i c[3], __m256i lo[3], __m256i hi[3])
{
    const __m256i zero = _mm256_setzero_si256();
    for (int k = 0; k < 3; ++k) {
        lo[k] = _mm256_unpacklo_epi8(c[k], zero);
        hi[k] = _mm256_unpackhi_epi8(c[k], zero);
    }
}

// ownccFormStore16 of three byte channel registers.
template <int kDstCh, int I0 = 0, class Form16>
[[gnu::always_inline]] inline void ownccFormStore32(const __m256i c[3], uint8_t* d, const Form16& form, uint8_t alpha = 0)
{
    __m256i lo[3], hi[3];
    ownWiden32(c, lo, hi);
    ownccFormStore16<kDstCh, I0>(lo, hi, d, form, alpha);
}

template <int kDstCh, class Form16>
void ownccRowC3(const uint8_t* s, uint8_t* d, int64_t groups, const Form16 form)
{
    for (int64_t k = 0; k < groups; ++k, s += 96, d += 32 * kDstCh) {
        const __m256i in[3] = {ownLoad2(s), ownLoad2(s + 16), ownLoad2(s + 32)};
        const __m256i c[3] = {ownSplitC3(in, 0), ownSplitC3(in, 1), ownSplitC3(in, 2)};
        ownccFormStore32<kDstCh>(c, d, form);
    }
}

template <class S>
struct Packed3Order {
    static constexpr int kOrder = -1;
};
template <int kCh, int I0>
struct Packed3Order<Packed<uint8_t, kCh, I0, 1, 2 - I0>> {
    static constexpr int kOrder = I0;
    static constexpr int kChannels = kCh;
};

// The R, G, B byte registers of 32 pixels of three or four channels.
template <int kCh, int I0>
[[gnu::always_inline]] inline void ownRgb32(const uint8_t* p, __m256i c[3])
{
    if constexpr (kCh == 3) {
        const __m256i s[3] = {ownLoad2(p), ownLoad2(p + 16), ownLoad2(p + 32)};
        c[0] = ownSplitC3(s, I0);
        c[1] = ownSplitC3(s, 1);
        c[2] = ownSplitC3(s, 2 - I0);
    } else {
        __m256i q[4];
        ownSplitC4(p, q);
        c[0] = q[I0];
        c[1] = q[1];
        c[2] = q[2 - I0];
    }
}

// 16 chroma bytes at p as the 16-bit values of the 32 pixels they cover,
// in the halves ownccFormStore16 takes: each byte twice, samples 0..3 and
// 8..11 in `lo`, 4..7 and 12..15 in `hi`.
[[gnu::always_inline]] inline void ownChromaUp16(const uint8_t* p, __m256i& lo, __m256i& hi)
{
    const __m256i c = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    lo = _mm256_shuffle_epi8(c, _mm256_setr_epi8(0, -1, 0, -1, 1, -1, 1, -1, 2, -1, 2, -1, 3, -1, 3, -1, 8, -1, 8, -1, 9,
                                                 -1, 9, -1, 10, -1, 10, -1, 11, -1, 11, -1));
    hi = _mm256_shuffle_epi8(c, _mm256_setr_epi8(4, -1, 4, -1, 5, -1, 5, -1, 6, -1, 6, -1, 7, -1, 7, -1, 12, -1, 12, -1,
                                                 13, -1, 13, -1, 14, -1, 14, -1, 15, -1, 15, -1));
}

// 16 chroma pairs (32 bytes) at p likewise: the first bytes of the pairs in
// f[0] (lo), f[1] (hi), the second bytes in s[0], s[1]. Pairs 0..3 and 8..11
// sit in the low quarters of the two byte lanes, so no lane crossing.
[[gnu::always_inline]] inline void ownPairsUp16(const uint8_t* p, __m256i f[2], __m256i s[2])
{
    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    f[0] = _mm256_shuffle_epi8(c, _mm256_setr_epi8(0, -1, 0, -1, 2, -1, 2, -1, 4, -1, 4, -1, 6, -1, 6, -1, 0, -1, 0, -1, 2,
                                                   -1, 2, -1, 4, -1, 4, -1, 6, -1, 6, -1));
    s[0] = _mm256_shuffle_epi8(c, _mm256_setr_epi8(1, -1, 1, -1, 3, -1, 3, -1, 5, -1, 5, -1, 7, -1, 7, -1, 1, -1, 1, -1, 3,
                                                   -1, 3, -1, 5, -1, 5, -1, 7, -1, 7, -1));
    f[1] = _mm256_shuffle_epi8(c, _mm256_setr_epi8(8, -1, 8, -1, 10, -1, 10, -1, 12, -1, 12, -1, 14, -1, 14, -1, 8, -1, 8,
                                                   -1, 10, -1, 10, -1, 12, -1, 12, -1, 14, -1, 14, -1));
    s[1] = _mm256_shuffle_epi8(c, _mm256_setr_epi8(9, -1, 9, -1, 11, -1, 11, -1, 13, -1, 13, -1, 15, -1, 15, -1, 9, -1, 9,
                                                   -1, 11, -1, 11, -1, 13, -1, 13, -1, 15, -1, 15, -1));
}

// Pixels [0, v) (v a multiple of 32) of h rows of a luma plane with chroma
// at half width, `chroma(y, x, cb, cr)` giving the 16-bit Cb and Cr halves
// (as ownChromaUp16) of pixels x..x + 31 of row y, through the vector form
// into kDstCh channels. The chroma walker and the form are taken by value,
// so the stores leave them in registers.
template <int kDstCh, int I0, class Chroma, class Form16>
void ownccRowsYC(const uint8_t* py, int64_t sy, uint8_t* pd, int64_t sd, int64_t v, int64_t h, const Chroma chroma,
                 const Form16 form, uint8_t alpha = 0)
{
    const __m256i zero = _mm256_setzero_si256();
    for (int64_t y = 0; y < h; ++y) {
        const uint8_t* ry = ownRowPtr(py, sy, y);
        uint8_t* rd = ownRowPtr(pd, sd, y);
        for (int64_t x = 0; x < v; x += 32) {
            const __m256i l = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ry + x));
            __m256i lo[3], hi[3];
            lo[0] = _mm256_unpacklo_epi8(l, zero);
            hi[0] = _mm256_unpackhi_epi8(l, zero);
            __m256i cb[2], cr[2];
            chroma(y, x, cb, cr);
            lo[1] = cb[0];
            hi[1] = cb[1];
            lo[2] = cr[0];
            hi[2] = cr[1];
            ownccFormStore16<kDstCh, I0>(lo, hi, rd + kDstCh * x, form, alpha);
        }
    }
}

// The vector groups of the other layouts: VecIn gives the three channel
// registers of 32 pixels (in the order the layout's scalar load gives them),
// VecOut stores three packed result registers as the scalar store does in a
// row's bulk.
template <class S>
struct VecIn {
    static constexpr bool kOk = false;
};
template <int kCh, int I0>
struct VecIn<Packed<uint8_t, kCh, I0, 1, 2 - I0>> {
    static constexpr bool kOk = kCh == 3 || kCh == 4;
    [[gnu::always_inline]] static void load(const Packed<uint8_t, kCh, I0, 1, 2 - I0>& s, int64_t y, int64_t x, __m256i c[3])
    {
        ownRgb32<kCh, I0>(ownRowPtr(s.p, s.step, y) + kCh * x, c);
    }
};
template <>
struct VecIn<Planar<uint8_t>> {
    static constexpr bool kOk = true;
    [[gnu::always_inline]] static void load(const Planar<uint8_t>& s, int64_t y, int64_t x, __m256i c[3])
    {
        c[0] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ownRowPtr(s.p0, s.step, y) + x));
        c[1] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ownRowPtr(s.p1, s.step, y) + x));
        c[2] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ownRowPtr(s.p2, s.step, y) + x));
    }
};

template <class D>
struct VecOut {
    static constexpr bool kOk = false;
};
template <int kCh, int I0, Alpha A, Alpha B>
struct VecOut<PackedOut<uint8_t, kCh, I0, 1, 2 - I0, A, B>> {
    static constexpr bool kOk = kCh == 1 || kCh == 3 || (kCh == 4 && (A == Alpha::Zero || A == Alpha::Value));
    [[gnu::always_inline]] static void store(const PackedOut<uint8_t, kCh, I0, 1, 2 - I0, A, B>& d, int64_t y, int64_t x, const __m256i o[3])
    {
        uint8_t* q = ownRowPtr(d.p, d.step, y) + kCh * x;
        const __m256i c[3] = {o[I0 == 0 ? 0 : 2], o[1], o[I0 == 0 ? 2 : 0]};
        if constexpr (kCh == 1) {
            // One channel (gray): the form's first result.
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(q), o[0]);
        } else if constexpr (kCh == 3) {
            ownStore2(q, ownJoinC3(c, 0));
            ownStore2(q + 16, ownJoinC3(c, 1));
            ownStore2(q + 32, ownJoinC3(c, 2));
        } else {
            const __m256i c4[4] = {c[0], c[1], c[2], _mm256_set1_epi8(char(A == Alpha::Value ? d.alpha : 0))};
            ownStoreC4(q, c4);
        }
    }
};
template <>
struct VecOut<PlanarOut<uint8_t, 3>> {
    static constexpr bool kOk = true;
    [[gnu::always_inline]] static void store(const PlanarOut<uint8_t, 3>& d, int64_t y, int64_t x, const __m256i o[3])
    {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(ownRowPtr(d.p0, d.step, y) + x), o[0]);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(ownRowPtr(d.p1, d.step, y) + x), o[1]);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(ownRowPtr(d.p2, d.step, y) + x), o[2]);
    }
};

// A lane form with a vector form (an ownVecForm overload beside it).
template <class F>
concept HasVecForm = requires(const F& f) { ownVecForm(f); };

// 16-bit channel halves (as ownccFormStore16 takes them) or three byte
// channel registers through a 16-bit form to three packed result registers
// (saturated to 0..255 as ownccFormStore16 does).
template <class Form16>
[[gnu::always_inline]] inline void ownccFormPack16(const __m256i in[3], const __m256i hn[3], const Form16& form,
                                                   __m256i o[3])
{
    __m256i lo[3], hi[3];
    form(in[0], in[1], in[2], lo);
    form(hn[0], hn[1], hn[2], hi);
    for (int k = 0; k < 3; ++k)
        o[k] = _mm256_packus_epi16(lo[k], hi[k]);
}
template <class Form16>
[[gnu::always_inline]] inline void ownccFormPack32(const __m256i c[3], const Form16& form, __m256i o[3])
{
    __m256i in[3], hn[3];
    ownWiden32(c, in, hn);
    ownccFormPack16(in, hn, form, o);
}

#endif

// Interleaved three-channel source to a three- or one-channel destination:
// the first 32 * floor(bulkEnd / 32) pixels of every row (bulkEnd as
// ownccConvert splits a row by `block`, which divides 32) through the vector
// form, the rest through ownccConvert with the scalar bulk and tail forms.
// Every group is read whole before it is written, so a conversion in place
// reads each pixel before it changes.
template <int kDstCh, class Form16, class Bulk, class Tail>
void ownccConvertC3(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, Roi64 roi, int64_t block,
                    [[maybe_unused]] const Form16& vec, const Bulk& bulk, const Tail& tail)
{
    int64_t v = 0;
#if defined(__AVX2__)
    v = (roi.width - roi.width % block) / 32 * 32;
    if (v > 0)
        for (int64_t y = 0; y < roi.height; ++y)
            ownccRowC3<kDstCh>(ownRowPtr(pSrc, srcStep, y), ownRowPtr(pDst, dstStep, y), v / 32, vec);
    if (v == roi.width)
        return;
#endif
    ownccConvert(Packed<uint8_t, 3>{pSrc + 3 * v, srcStep}, PackedOut<uint8_t, kDstCh>{pDst + kDstCh * v, dstStep},
                 Roi64{roi.width - v, roi.height}, block, bulk, tail);
}

// The layouts from pixel x on, for the scalar walk after the vector groups.
template <int kCh, int I0, int I1, int I2>
Packed<uint8_t, kCh, I0, I1, I2> ownFrom(const Packed<uint8_t, kCh, I0, I1, I2>& s, int64_t x)
{
    return {s.p + kCh * x, s.step};
}
inline Planar<uint8_t> ownFrom(const Planar<uint8_t>& s, int64_t x)
{
    return {s.p0 + x, s.p1 + x, s.p2 + x, s.step};
}
template <int kCh, int I0, int I1, int I2, Alpha A, Alpha B>
PackedOut<uint8_t, kCh, I0, I1, I2, A, B> ownFrom(const PackedOut<uint8_t, kCh, I0, I1, I2, A, B>& d, int64_t x)
{
    return {d.p + kCh * x, d.step, d.alpha};
}
inline PlanarOut<uint8_t, 3> ownFrom(const PlanarOut<uint8_t, 3>& d, int64_t x)
{
    return {d.p0 + x, d.p1 + x, d.p2 + x, nullptr, d.step};
}

// ownccConvert with the first 32 * floor(bulkEnd / 32) pixels of every row
// (bulkEnd the row's lane boundary, the width rounded down to `block`, which
// divides 32) through the vector form where both layouts have vector groups;
// the walk takes each row from there on, with the same boundary. Every group
// is read whole before it is written, so a conversion in place reads each
// pixel before it changes.
template <class S, class D, class Form16, class Bulk, class Tail>
void ownccConvertVec(const S& src, const D& dst, Roi64 roi, int64_t block, [[maybe_unused]] const Form16& vec,
                     const Bulk& bulk, const Tail& tail)
{
    int64_t v = 0;
#if defined(__AVX2__)
    if constexpr (VecIn<S>::kOk && VecOut<D>::kOk) {
        v = (roi.width - roi.width % block) / 32 * 32;
        // Local copies: the stores cannot change them, so their pointers and
        // steps stay in registers.
        const S s = src;
        const D d = dst;
        const Form16 f = vec;
        for (int64_t y = 0; v > 0 && y < roi.height; ++y)
            for (int64_t x = 0; x < v; x += 32) {
                __m256i c[3], o[3];
                VecIn<S>::load(s, y, x, c);
                ownccFormPack32(c, f, o);
                VecOut<D>::store(d, y, x, o);
            }
    }
#endif
    if (v < roi.width)
        ownccConvert(ownFrom(src, v), ownFrom(dst, v), Roi64{roi.width - v, roi.height}, block, bulk, tail);
}

// ownccConvert of a lane form and a tail form, the lane form's groups of 32
// in vector lanes where it has a vector form.
template <class S, class D, class Lane, class Tail>
void ownccConvertLane(const S& src, const D& dst, Roi64 roi, int64_t block, const Lane& lane, const Tail& tail)
{
#if defined(__AVX2__)
    if constexpr (HasVecForm<Lane>) {
        ownccConvertVec(src, dst, roi, block, ownVecForm(lane), lane, tail);
        return;
    }
#endif
    ownccConvert(src, dst, roi, block, lane, tail);
}

} // namespace cc
