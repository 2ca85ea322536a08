// Window sums of integer images: the box filter's running sums (exact,
// modular integer arithmetic in an accumulator wide enough for the largest
// window sum) with the mean replaced by the plain sum, written as 32-bit
// integers (bytes) or floats (16-bit images). Every output is the exact sum
// of its window converted once, so it depends on its window alone and never
// on a path, a band or a rounding carried along a row.
//
// The destination element is four bytes whatever the source type, so the
// region is filtered as one piece from rows of the extended image made one
// at a time by the border source (straight from memory where a row lies
// there): the band code places its outputs by the source's pixel size.
#pragma once

#include "image/border/source.h"
#include "image/box/box.h"
#include "image/box/sums.h"

#include <immintrin.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace ownwin {

// The sum as the destination element: int32 (saturated: only masks of more
// than 8,421,504 byte pixels reach beyond it) or float (the exact sum
// rounded once). Alpha: AC4 keeps the destination's fourth element.
template <class OutT, bool Alpha>
struct PutSum {
    using Out = OutT;

    void put(uint8_t* out, int64_t s, int64_t e) const
    {
        if (Alpha && (e & 3) == 3)
            return;
        if constexpr (std::is_same_v<Out, int32_t>) {
            const int32_t v = s > INT32_MAX ? INT32_MAX : s < INT32_MIN ? INT32_MIN : int32_t(s);
            ownbox::store<int32_t>(out, v);
        } else {
            ownbox::store<float>(out, float(s));
        }
    }
#if defined(__AVX2__)
    template <class A>
    void put16(uint8_t* out, const ownbox::Acc16<A>& s) const
    {
        __m256i a, b;
        s.ints(a, b);
        __m256i* p = reinterpret_cast<__m256i*>(out);
        if constexpr (std::is_same_v<Out, float>) {
            a = _mm256_castps_si256(_mm256_cvtepi32_ps(a));
            b = _mm256_castps_si256(_mm256_cvtepi32_ps(b));
        }
        if (Alpha) {
            a = _mm256_blend_epi32(a, _mm256_loadu_si256(p), 0x88);
            b = _mm256_blend_epi32(b, _mm256_loadu_si256(p + 1), 0x88);
        }
        _mm256_storeu_si256(p, a);
        _mm256_storeu_si256(p + 1, b);
    }
#endif
};

// Rows of the extended image: band row b is window row b of the first
// output row.
template <int E, Layout LB>
struct SourceRows {
    const BorderSource<E, LB>* bs;
    int64_t top;
    uint8_t* buf;

    const uint8_t* operator()(int64_t b) const { return bs->row(b - top, buf); }
};

inline int64_t round64(int64_t v)
{
    return ownSatAdd(v, 63) & ~int64_t(63);
}

template <class T, Layout L, class A, class R>
int64_t needBytes(const BoxGeom& g, Roi64 size)
{
    constexpr int N = kStored<L>;
    const int64_t ext = ownSatMul(ownSatAdd(size.width, g.mw - 1), int64_t(sizeof(T)) * N);
    return ownSatAdd(ownSatAdd(round64(ownbox::pieceBytes<A, N, R>(size.width, g.mw, g.mh, false)), round64(ext)),
                     64);
}

template <class T, Layout L, class A, class R, class Out>
StatusCode runSums(const T* src, int32_t srcStep, Out* dst, int32_t dstStep, Roi64 size, const BoxGeom& g,
                   int32_t word, const T* values, uint8_t* buffer)
{
    constexpr Layout LB = L == Layout::AC4 ? Layout::C4 : L;
    constexpr int N = kStored<L>;
    if (!ownBoxNeedFits(needBytes<T, L, A, R>(g, size)))
        return StatusSizeOverflow;
    uint8_t* const base = buffer + ((0 - reinterpret_cast<uintptr_t>(buffer)) & 63);
    uint8_t* const work = base;
    uint8_t* const row = base + round64(ownbox::pieceBytes<A, N, R>(size.width, g.mw, g.mh, false));
    const BorderSource<int(sizeof(T)), LB> bs(src, srcStep, size, BorderMargins{g.ay, g.by, g.ax, g.rx},
                                              ownBorderRule(word), ownBorderInMemory(word), values);
    const SourceRows<int(sizeof(T)), LB> rows{&bs, g.ay, row};
    ownbox::piece<T, A, N, PutSum<Out, L == Layout::AC4>, R>(rows, reinterpret_cast<uint8_t*>(dst), dstStep, size,
                                                              g.mw, g.mh, PutSum<Out, L == Layout::AC4>{}, work,
                                                              false);
    return StatusOk;
}

// The window sums of an integer image after the export's checks; values is
// the export's zeroed copy of the constant (four elements).
template <class T, Layout L, class Out>
StatusCode sumInt(const T* src, int32_t srcStep, Out* dst, int32_t dstStep, RoiSize roi, RoiSize mask, int32_t word,
                  const T* values, uint8_t* buffer)
{
    const BoxGeom g(mask);
    const Roi64 size = ownRoi(roi);
    const int64_t top = ownSatMul(g.area(), sizeof(T) == 1 ? 255 : 65535);
    const auto run = [&](auto a, auto r) {
        using A = decltype(a);
        using R = decltype(r);
        return runSums<T, L, A, R>(src, srcStep, dst, dstStep, size, g, word, values, buffer);
    };
    if constexpr (sizeof(T) == 1) {
        if (top < (int64_t(1) << 16))
            return run(uint16_t(), uint16_t());
        if (g.mw * 255 < (int64_t(1) << 15) && top < (int64_t(1) << 31))
            return run(uint32_t(), uint16_t());
    }
    if (top < (int64_t(1) << 31))
        return run(uint32_t(), uint32_t());
    return run(uint64_t(), uint64_t());
}

} // namespace ownwin

// One body for the integer window-sum exports: the box filter's checks in
// the export's order, then the sums.
template <class T, Layout L, class Out>
StatusCode ownSumWindowInt(BoxCheckOrder order, const T* pSrc, int32_t srcStep, Out* pDst, int32_t dstStep,
                           RoiSize roiSize, RoiSize maskSize, int32_t border, const T* borderValue, uint8_t* pBuffer)
{
    T local[4];
    const StatusCode s = ownCheckBoxBorder(order, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, borderValue,
                                           L == Layout::AC4 ? 3 : kStored<L>, pBuffer, local);
    if (s != StatusOk)
        return s;
    return ownwin::sumInt<T, L, Out>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, local, pBuffer);
}
