// Colour-key composition: where a pixel of the first image holds the key
// (every channel equal, bit for bit), the second image's pixel shows
// through; elsewhere the first image's pixel is kept (zyliCompColorKey_) or
// composed with the second by a plain operation and two constant alphas
// (zyliAlphaCompColorKey_8u_AC4R, whose destination alpha keeps its value).
#include "zylimage.h"

#include "image/alpha/alpha.h"
#include "image/alpha/alpha_8u.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace {

#if defined(__AVX2__)

// Three-channel pixels, 48 bytes (16 pixels of 8u, 8 of 16u) at a time:
// the equality of every element with the key, ANDed over the elements of
// each pixel and spread back over them. s is the element size.
template <int S>
struct Key3Shuffles {
    // For output vector j and byte b: the byte of t[j - 1] (first) or t[j]
    // (second) holding the pixel's result, else 0x80.
    std::array<std::array<int8_t, 16>, 3> first{}, second{};
    // Builds the tables at compile time. An element's pixel result is read from the pixel's first
    // element, at most two elements back, so it sits in vector j or j - 1 and exactly one of the
    // two tables gets the index. For S = 1, j = 1, b = 0: e = 16, lead = 15, v = 0, so first[1][0]
    // = 15 and second[1][0] = 0x80.
    constexpr Key3Shuffles()
    {
        constexpr int perVec = 16 / S;
        for (int j = 0; j < 3; ++j)
            for (int b = 0; b < 16; ++b) {
                const int e = (16 * j + b) / S;
                const int lead = e / 3 * 3;
                const int v = lead / perVec;
                // b % S keeps the byte order inside a wide element: for S = 2, bytes 0 and 1 of
                // vector 1 belong to element 8, whose lead 6 gives indices 12 and 13.
                const int8_t at = int8_t((lead % perVec) * S + b % S);
                first[size_t(j)][size_t(b)] = v == j - 1 ? at : int8_t(-128);
                second[size_t(j)][size_t(b)] = v == j ? at : int8_t(-128);
            }
    }
};

template <int S>
inline void ownKey3Masks(const __m128i e[3], __m128i m[3])
{
    static constexpr Key3Shuffles<S> sh;
    __m128i t[3];
    // Each element is ANDed with the next two; alignr brings in those that lie in the following
    // vector. Only positions that start a pixel hold a meaningful result, and the shuffles read no
    // others.
    t[0] = _mm_and_si128(e[0], _mm_and_si128(_mm_alignr_epi8(e[1], e[0], S), _mm_alignr_epi8(e[1], e[0], 2 * S)));
    t[1] = _mm_and_si128(e[1], _mm_and_si128(_mm_alignr_epi8(e[2], e[1], S), _mm_alignr_epi8(e[2], e[1], 2 * S)));
    // No vector follows, so zeros are shifted in. That is harmless because the group ends on a
    // pixel boundary: for S = 1 the last pixel starts at byte 13 and needs only bytes 14 and 15.
    t[2] = _mm_and_si128(e[2], _mm_and_si128(_mm_srli_si128(e[2], S), _mm_srli_si128(e[2], 2 * S)));
    for (int j = 0; j < 3; ++j) {
        const auto idx = [](const std::array<int8_t, 16>& v) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(v.data()));
        };
        const __m128i hi = _mm_shuffle_epi8(t[j], idx(sh.second[size_t(j)]));
        // An index of 0x80 makes the shuffle write zero, so the OR joins the two halves without
        // masking. Vector 0 begins with a whole pixel and has no predecessor, so t[j - 1] must not
        // be read for it.
        m[j] = j == 0 ? hi : _mm_or_si128(hi, _mm_shuffle_epi8(t[j - 1], idx(sh.first[size_t(j)])));
    }
}

#endif

// One row of w pixels of K channels.
template <class T, int K>
void ownColorKeyRow(const T* s1, const T* s2, T* d, int64_t w, const T* key)
{
    // x counts pixels, not elements, and is shared by the vector loop and the tail, which resumes
    // where the vectors stopped.
    int64_t x = 0;
#if defined(__AVX2__)
    if constexpr (K == 1 || K == 4) {
        // Pixels per 32-byte vector: 32 or 16 for one channel of 8 or 16 bits, 8 or 4 for four
        // channels.
        constexpr int64_t perVec = 32 / (K * int64_t(sizeof(T)));
        __m256i kv;
        if constexpr (K == 1)
            kv = sizeof(T) == 1 ? _mm256_set1_epi8(char(key[0])) : _mm256_set1_epi16(int16_t(key[0]));
        else {
            // The key goes through a local array and memcpy, so the caller's pointer needs no 4-
            // or 8-byte alignment.
            T k4[4] = {key[0], key[1], key[2], key[3]};
            if constexpr (sizeof(T) == 1) {
                int32_t v;
                std::memcpy(&v, k4, 4);
                kv = _mm256_set1_epi32(v);
            } else {
                int64_t v;
                std::memcpy(&v, k4, 8);
                kv = _mm256_set1_epi64x(v);
            }
        }
        for (; x + perVec <= w; x += perVec) {
            const __m256i a = ownLoad32(s1 + K * x), b = ownLoad32(s2 + K * x);
            __m256i m;
            // With four channels a lane is as wide as a pixel, so one differing channel clears the
            // mask for the whole pixel and no spreading step is needed.
            if constexpr (K == 1)
                m = sizeof(T) == 1 ? _mm256_cmpeq_epi8(a, kv) : _mm256_cmpeq_epi16(a, kv);
            else
                m = sizeof(T) == 1 ? _mm256_cmpeq_epi32(a, kv) : _mm256_cmpeq_epi64(a, kv);
            // Both sources were loaded before this store, so the destination may be exactly the
            // same row as either of them.
            ownStore32(d + K * x, _mm256_blendv_epi8(a, b, m));
        }
    } else {
        constexpr int64_t perGroup = 16 / int64_t(sizeof(T));
        // 48 bytes hold 48 or 24 elements, both multiples of 3, so every group starts at channel 0
        // and one repeated pattern serves them all.
        T pattern[48 / sizeof(T)];
        for (size_t i = 0; i < 48 / sizeof(T); ++i)
            pattern[i] = key[i % 3];
        __m128i kv[3];
        for (int j = 0; j < 3; ++j)
            kv[j] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pattern) + j);
        for (; x + perGroup <= w; x += perGroup) {
            const __m128i* pa = reinterpret_cast<const __m128i*>(s1 + 3 * x);
            const __m128i* pb = reinterpret_cast<const __m128i*>(s2 + 3 * x);
            __m128i a[3], e[3], m[3];
            for (int j = 0; j < 3; ++j) {
                a[j] = _mm_loadu_si128(pa + j);
                e[j] = sizeof(T) == 1 ? _mm_cmpeq_epi8(a[j], kv[j]) : _mm_cmpeq_epi16(a[j], kv[j]);
            }
            ownKey3Masks<int(sizeof(T))>(e, m);
            // All of the first image's group is already in a[], and each part of the second is
            // loaded just before the store to the same offset, so working in place on either
            // source still reads unmodified pixels.
            for (int j = 0; j < 3; ++j)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 3 * x) + j,
                                 _mm_blendv_epi8(a[j], _mm_loadu_si128(pb + j), m[j]));
        }
    }
#endif
    // Finishes the pixels that do not fill a vector, or the whole row without AVX2. For 8-bit C1
    // and w = 37, the vectors take 32 and this loop takes 5.
    for (; x < w; ++x) {
        bool match = true;
        for (int c = 0; c < K; ++c)
            match = match && s1[K * x + c] == key[c];
        const T* from = match ? s2 : s1;
        // The pixel passes through a local copy because memcpy must not be given overlapping
        // ranges, and d may be the row that from points into.
        T px[K];
        std::memcpy(px, from + K * x, sizeof px);
        std::memcpy(d + K * x, px, sizeof px);
    }
}

template <class T, int K>
StatusCode ownCompColorKey(const T* s1, int32_t st1, const T* s2, int32_t st2, T* d, int32_t sd, RoiSize roi,
                           const T* key)
{
    // The checks run in a fixed order: pointers, then size, then steps. With several bad arguments
    // the first failing group decides the status, and nothing is written.
    for (const void* p : {static_cast<const void*>(s1), static_cast<const void*>(s2), static_cast<const void*>(d),
                          static_cast<const void*>(key)})
        if (!p)
            return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // Zero and negative steps are refused, so bottom-up images cannot be described by a negative
    // step.
    if (st1 < 1 || st2 < 1 || sd < 1)
        return StatusBadStep;
    ownWalkRows(
        roi.height, [&](const T* a, const T* b, T* r) { ownColorKeyRow<T, K>(a, b, r, roi.width, key); },
        ownImg(s1, int64_t(st1)), ownImg(s2, int64_t(st2)), ownImg(d, int64_t(sd)));
    return StatusOk;
}

// The plain operations of the colour-key composition on one channel: over
// in integers, the others in single precision.
struct KeyAlphas {
    // u is at most 255 * 255 = 65025, so it fits an unsigned 16-bit lane; the vector form of code
    // 0 depends on that.
    uint32_t a1, a2, u;
    float g1, g2, h, fu, fv, fa1, fa2;
    KeyAlphas(uint32_t alpha1, uint32_t alpha2) : a1(alpha1), a2(alpha2), u((255 - alpha1) * alpha2)
    {
        // E is 1 / (255 * 255) rounded to single precision. It removes the scale of two 8-bit
        // alphas, so g1 is about 1 when both alphas are 255.
        constexpr float E = 0x1.020304p-16f;
        fa1 = float(a1);
        fa2 = float(a2);
        // The order of the multiplications fixes the rounding. Regrouping them could change the
        // last bit of g1 and g2, and with it a result close to a rounding boundary.
        g1 = (fa1 * E) * fa2;
        g2 = (fa1 * E) * (255.0f - fa2);
        h = fa2 * E;
        fu = (255.0f - fa2) * fa1;
        fv = (255.0f - fa1) * fa2;
    }
};

template <int Code>
inline uint8_t ownKeyComp(uint32_t A, uint32_t B, const KeyAlphas& k)
{
    // F is 1 / 255 in single precision, for the one formula that is scaled by a single alpha.
    constexpr float E = 0x1.020304p-16f, F = 0x1.010102p-8f;
    const float fA = float(A), fB = float(B);
    // Code 0 weights A by a1 and B by (255 - a1) * a2 / 255, then divides the sum by 255. The
    // weights never add up to more than 255, so the result needs no clamp.
    if constexpr (Code == 0)
        return uint8_t(ownDiv255s(k.a1 * A + ownDiv255w(B * k.u)));
    else if constexpr (Code == 1)
        return uint8_t(ownCvtF32I32(k.g1 * fA));
    else if constexpr (Code == 2)
        return uint8_t(ownCvtF32I32(k.g2 * fA));
    else if constexpr (Code == 3)
        return uint8_t(ownCvtF32I32(std::fma(255.0f - k.fa1, fB, fA * k.fa1) * k.h));
    else if constexpr (Code == 4)
        return uint8_t(ownCvtF32I32(std::fma(k.fv, fB, k.fu * fA) * E));
    else
        return uint8_t(std::min(ownCvtF32I32(std::fma(k.fa2, fB, fA * k.fa1) * F), 255));
}

#if defined(__AVX2__)
// The same on eight lanes of 32-bit integers (channel values 0..255).
template <int Code>
inline __m256i ownKeyCompV(__m256i A, __m256i B, const KeyAlphas& k)
{
    // Only codes 1 to 5 belong here: code 0 would fall into the last branch and be computed as
    // code 5. Keep the operand order and the fused multiply-add in step with ownKeyComp, since the
    // tail of the same row uses that function.
    const __m256 fA = _mm256_cvtepi32_ps(A), fB = _mm256_cvtepi32_ps(B);
    // The conversion rounds by the current SSE rounding mode, to nearest even by default. No clamp
    // follows, so code 5 can return up to 510; the caller's saturating packs bring that down to
    // 255.
    const auto cvt = [](__m256 x) { return _mm256_cvtps_epi32(x); };
    if constexpr (Code == 1)
        return cvt(_mm256_mul_ps(_mm256_set1_ps(k.g1), fA));
    else if constexpr (Code == 2)
        return cvt(_mm256_mul_ps(_mm256_set1_ps(k.g2), fA));
    else if constexpr (Code == 3)
        return cvt(_mm256_mul_ps(_mm256_fmadd_ps(_mm256_set1_ps(255.0f - k.fa1), fB,
                                                 _mm256_mul_ps(fA, _mm256_set1_ps(k.fa1))),
                                 _mm256_set1_ps(k.h)));
    else if constexpr (Code == 4)
        return cvt(_mm256_mul_ps(_mm256_fmadd_ps(_mm256_set1_ps(k.fv), fB, _mm256_mul_ps(_mm256_set1_ps(k.fu), fA)),
                                 _mm256_set1_ps(0x1.020304p-16f)));
    else
        return cvt(_mm256_mul_ps(_mm256_fmadd_ps(_mm256_set1_ps(k.fa2), fB, _mm256_mul_ps(fA, _mm256_set1_ps(k.fa1))),
                                 _mm256_set1_ps(0x1.010102p-8f)));
}
#endif

template <int Code>
void ownAlphaColorKeyRow(const uint8_t* s1, const uint8_t* s2, uint8_t* d, int64_t w, const uint8_t* key,
                         const KeyAlphas& k)
{
    int64_t x = 0;
#if defined(__AVX2__)
    // The key is compared as one 32-bit unit, so its fourth byte takes part: a pixel with the
    // key's colour but another alpha does not match.
    int32_t key32;
    std::memcpy(&key32, key, 4);
    const __m256i kv = _mm256_set1_epi32(key32);
    // x86 is little-endian, so the top byte of each 32-bit lane is the pixel's fourth byte, the
    // one to preserve.
    const __m256i alpha = _mm256_set1_epi32(int32_t(0xFF000000u));
    for (; x + 8 <= w; x += 8) {
        // The old destination is loaded as well, because the store below writes whole pixels and
        // has to put their alpha bytes back.
        const __m256i a = ownLoad32(s1 + 4 * x), b = ownLoad32(s2 + 4 * x), old = ownLoad32(d + 4 * x);
        __m256i r;
        if constexpr (Code == 0) {
            // The int16_t casts only carry the bits. u may exceed 32767, so its high product must
            // be taken with the unsigned mulhi.
            const __m256i a1 = _mm256_set1_epi16(int16_t(k.a1)), u = _mm256_set1_epi16(int16_t(k.u));
            const auto f = [&](__m256i A, __m256i, __m256i B, __m256i) {
                // B * 257 is at most 65535 and stays in 16 bits. As 65535 = 255 * 257, dividing m
                // * u by 65535 equals dividing B * u by 255, and the 32-bit product can be handed
                // over as low and high halves.
                const __m256i m = _mm256_mullo_epi16(B, _mm256_set1_epi16(257));
                const __m256i q = ownV8D65535(_mm256_mullo_epi16(m, u), _mm256_mulhi_epu16(m, u));
                return ownV8Div255s(_mm256_adds_epu16(_mm256_mullo_epi16(A, a1), q));
            };
            const __m256i z = _mm256_setzero_si256();
            r = ownV8Bytes(f, a, z, b, z);
        } else {
            __m256i part[4];
            // Each step widens 8 bytes, two pixels of four channels, to eight 32-bit lanes. Alpha
            // is computed too and discarded at the end.
            for (int i = 0; i < 4; ++i) {
                const __m128i qa = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s1 + 4 * x + 8 * i));
                const __m128i qb = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s2 + 4 * x + 8 * i));
                part[i] = ownKeyCompV<Code>(_mm256_cvtepu8_epi32(qa), _mm256_cvtepu8_epi32(qb), k);
            }
            // Lanes of 2 pixels each, in order: pack and undo the lane split.
            const __m256i p01 = _mm256_packus_epi32(part[0], part[1]);
            // The packs work within 128-bit halves, leaving the pixels as 0 2 4 6 | 1 3 5 7; the
            // permutation returns them to 0 through 7.
            const __m256i p23 = _mm256_packus_epi32(part[2], part[3]);
            r = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(p01, p23), _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
        }
        // The key choice must come before the alpha blend: it takes the second image's whole
        // pixel, alpha included, and the next blend then replaces that alpha with the old one.
        r = _mm256_blendv_epi8(r, b, _mm256_cmpeq_epi32(a, kv));
        ownStore32(d + 4 * x, _mm256_blendv_epi8(r, old, alpha));
    }
#endif
    for (; x < w; ++x) {
        const uint8_t* p = s1 + 4 * x;
        const uint8_t* q = s2 + 4 * x;
        uint8_t* r = d + 4 * x;
        // Same four-byte test as the vector loop. In both branches only three bytes are written,
        // so r[3] stays untouched.
        if (std::memcmp(p, key, 4) == 0) {
            r[0] = q[0];
            r[1] = q[1];
            r[2] = q[2];
        } else {
            uint8_t v[3];
            for (int c = 0; c < 3; ++c)
                v[c] = ownKeyComp<Code>(p[c], q[c], k);
            std::memcpy(r, v, 3);
        }
    }
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliCompColorKey_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, uint8_t colorKey)
{
    // The key arrives by value; its address stays valid for the whole call and can never be null.
    return ownCompColorKey<uint8_t, 1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, &colorKey);
}
ZYLIMAGE_API StatusCode zyliCompColorKey_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t colorKey[3])
{
    return ownCompColorKey<uint8_t, 3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, colorKey);
}
ZYLIMAGE_API StatusCode zyliCompColorKey_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t colorKey[4])
{
    // All four channels are copied here, alpha included, unlike the AC4R function.
    return ownCompColorKey<uint8_t, 4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, colorKey);
}
ZYLIMAGE_API StatusCode zyliCompColorKey_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, uint16_t colorKey)
{
    return ownCompColorKey<uint16_t, 1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, &colorKey);
}
ZYLIMAGE_API StatusCode zyliCompColorKey_16u_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t colorKey[3])
{
    return ownCompColorKey<uint16_t, 3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, colorKey);
}
ZYLIMAGE_API StatusCode zyliCompColorKey_16u_C4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const uint16_t colorKey[4])
{
    return ownCompColorKey<uint16_t, 4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, colorKey);
}
// The signed forms are the unsigned ones: the key test and the copy work on
// the bit patterns.
ZYLIMAGE_API StatusCode zyliCompColorKey_16s_C1R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int16_t colorKey)
{
    // The conversion keeps the key modulo 65536, so -1 becomes 0xFFFF, the same bits a pixel of -1
    // holds.
    return zyliCompColorKey_16u_C1R(reinterpret_cast<const uint16_t*>(pSrc1), src1Step, reinterpret_cast<const uint16_t*>(pSrc2), src2Step, reinterpret_cast<uint16_t*>(pDst), dstStep, roiSize, uint16_t(colorKey));
}
ZYLIMAGE_API StatusCode zyliCompColorKey_16s_C3R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t colorKey[3])
{
    // The signed and unsigned types of one width may alias, and a null pointer stays null through
    // the casts, so the checks behind the unsigned function still apply.
    return zyliCompColorKey_16u_C3R(reinterpret_cast<const uint16_t*>(pSrc1), src1Step, reinterpret_cast<const uint16_t*>(pSrc2), src2Step, reinterpret_cast<uint16_t*>(pDst), dstStep, roiSize, reinterpret_cast<const uint16_t*>(colorKey));
}
ZYLIMAGE_API StatusCode zyliCompColorKey_16s_C4R(const int16_t* pSrc1, int32_t src1Step, const int16_t* pSrc2, int32_t src2Step, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const int16_t colorKey[4])
{
    return zyliCompColorKey_16u_C4R(reinterpret_cast<const uint16_t*>(pSrc1), src1Step, reinterpret_cast<const uint16_t*>(pSrc2), src2Step, reinterpret_cast<uint16_t*>(pDst), dstStep, roiSize, reinterpret_cast<const uint16_t*>(colorKey));
}

// Codes 0-5 only. A null key is refused with the other pointers: the key is
// read for every pixel.
ZYLIMAGE_API StatusCode zyliAlphaCompColorKey_8u_AC4R(const uint8_t* pSrc1, int32_t src1Step, uint8_t alpha1, const uint8_t* pSrc2, int32_t src2Step, uint8_t alpha2, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const uint8_t colorKey[4], int32_t alphaType)
{
    // This must precede the rest: the key is dereferenced in every row, and the switch below
    // relies on the code already being in range.
    if (const StatusCode st = ownCheckAlpha({pSrc1, pSrc2, pDst, colorKey}, roiSize, alphaType, 5))
        return st;
    const KeyAlphas k(alpha1, alpha2);
    // The operation is a template argument, so it is chosen once per call and the pixel loops
    // contain no test of alphaType.
    const auto rows = [&]<int Code>() {
        ownWalkRows(
            roiSize.height,
            [&](const uint8_t* a, const uint8_t* b, uint8_t* r) {
                ownAlphaColorKeyRow<Code>(a, b, r, roiSize.width, colorKey, k);
            },
            ownImg(pSrc1, int64_t(src1Step)), ownImg(pSrc2, int64_t(src2Step)), ownImg(pDst, int64_t(dstStep)));
    };
    switch (alphaType) {
    case 0: rows.template operator()<0>(); break;
    case 1: rows.template operator()<1>(); break;
    case 2: rows.template operator()<2>(); break;
    case 3: rows.template operator()<3>(); break;
    case 4: rows.template operator()<4>(); break;
    // Only code 5 can arrive here, since other values were refused above. A new code needs its own
    // case, a branch in both ownKeyComp and ownKeyCompV, and a higher limit in the check.
    default: rows.template operator()<5>(); break;
    }
    return StatusOk;
}

} // extern "C"
