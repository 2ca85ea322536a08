// Per-pixel extrema: two images combined element by element into their
// maximum or minimum, in place (IR: the second image becomes the result)
// or into a third image (R).
//
// Integer types compare by value (unsigned for 8u and 16u). The float forms
// have fixed comparison forms, which decide NaN and signed zeros:
//   C1IR  a NaN source keeps d, else d > s ? d : s (min: d < s ? d : s),
//   C3IR, C4IR and the colour channels of AC4IR  s > d ? s : d (s < d),
//   C1R   s1 > s2 ? s1 : s2 (s1 < s2).
// AC4 forms never write the fourth (alpha) element of a pixel.
//
// The 8u C1 in-place forms accept a source overlapping the destination:
// then every byte is combined in row order, each read seeing the earlier
// writes, and a byte is written only where the source wins strictly.
#include "zylimage.h"

#include "image/stats/simd.h"

#include <cstdint>
#include <type_traits>

namespace {

// Exported functions fix the element type, the channel layout and maximum or minimum as template
// arguments of ownEveryI (in place) or ownEveryR (three images). Both check pointers, then size,
// then steps, and only then walk the rows, so a refused call changes no pixel. Row helpers load
// each pair of elements, let ownPick choose one and store it. This tag travels down with them to
// select the comparison, and it makes a difference for C1I on floating types alone. Nothing is
// kept between calls.
enum class Form { C1I, CnI, R };

// The result for source value s and destination (or second source) d.
template <class T, bool Max, Form F>
inline T ownPick(T s, T d)
{
    // Here a NaN survives only if both values are NaN: with s = NaN and d = 5 the result is 5, and
    // with s = 5 and d = NaN the comparison is false and s = 5 is taken. Equal values return s,
    // which shows only for zeros: s = -0 and d = +0 give -0.
    if constexpr (std::is_floating_point_v<T> && F == Form::C1I) {
        // Only a NaN differs from itself. Compiling with options that assume no NaNs would let
        // this test be removed.
        if (s != s)
            return d;
        if constexpr (Max)
            return d > s ? d : s;
        else
            return d < s ? d : s;
    } else {
        // A false comparison returns d, so a NaN on either side yields d: s = NaN and d = 5 give
        // 5, but s = 5 and d = NaN give NaN. Swapping the operands or using >= would change the
        // results for NaN and for zeros of opposite sign.
        if constexpr (Max)
            return s > d ? s : d;
        else
            return s < d ? s : d;
    }
}

// One row of n elements; rows may start at any byte, so elements move
// through byte copies (plain loads and stores after vectorisation).
template <class T, bool Max, Form F>
void ownEveryRow(const char* s1, const char* s2, char* d, int64_t n)
{
    // n counts elements, not pixels. Both inputs are loaded before the store at the same index,
    // which lets the in-place caller pass one row as both s2 and d.
    for (int64_t i = 0; i < n; ++i) {
        const T a = ownLd<T>(s1 + i * int64_t(sizeof(T)));
        const T b = ownLd<T>(s2 + i * int64_t(sizeof(T)));
        ownSt<T>(d + i * int64_t(sizeof(T)), ownPick<T, Max, F>(a, b));
    }
}

// An AC4 row of w pixels: channels 0-2 only.
template <class T, bool Max>
void ownEveryRowAC4(const char* s, char* d, int64_t w)
{
    constexpr int64_t E = sizeof(T);
    for (int64_t x = 0; x < w; ++x)
        for (int64_t c = 0; c < 3; ++c) {
            // Byte offset of channel c in pixel x: for 16-bit elements, x = 2 and c = 1 give (8 +
            // 1) * 2 = 18. As c stops at 2, the fourth element is not even read.
            const int64_t o = (4 * x + c) * E;
            ownSt<T>(d + o, ownPick<T, Max, Form::CnI>(ownLd<T>(s + o), ownLd<T>(d + o)));
        }
}

// Whether the byte ranges of two regions (first to last element touched)
// overlap.
inline bool ownOverlap(const void* a, int64_t aStep, const void* b, int64_t bStep, int64_t rowBytes, int64_t h)
{
    // Finds the lowest and highest byte, both inclusive. A base of 1000 with step 100, three rows
    // and 50 bytes per row spans 1000 to 1000 + 200 + 49 = 1249. A negative step moves lo down
    // instead, through unsigned wraparound. Needs h and rowBytes of at least 1.
    const auto span = [&](const void* p, int64_t step, uintptr_t& lo, uintptr_t& hi) {
        const uintptr_t base = reinterpret_cast<uintptr_t>(p);
        const intptr_t last = intptr_t((h - 1) * step);
        lo = base + uintptr_t(last < 0 ? last : 0);
        hi = base + uintptr_t(last > 0 ? last : 0) + uintptr_t(rowBytes - 1);
    };
    uintptr_t alo, ahi, blo, bhi;
    span(a, aStep, alo, ahi);
    span(b, bStep, blo, bhi);
    // The gaps between rows count as part of a span, so two regions whose rows interleave without
    // sharing a byte are reported as overlapping too. With inclusive ends, a second region
    // starting at 1249 overlaps the one above and one starting at 1250 does not.
    return ahi >= blo && bhi >= alo;
}

// L: 1, 3, 4 (all elements) or 0 for AC4.
template <class T, int L, bool Max>
StatusCode ownEveryI(const T* pSrc, int32_t srcStep, T* pSrcDst, int32_t srcDstStep, RoiSize roi)
{
    if (!pSrc || !pSrcDst)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // Steps must be positive here, so images stored bottom-up cannot be passed with a negative
    // step.
    if (srcStep < 1 || srcDstStep < 1)
        return StatusBadStep;
    const int64_t w = roi.width, h = roi.height;
    const char* s = reinterpret_cast<const char*>(pSrc);
    char* d = reinterpret_cast<char*>(pSrcDst);
    if constexpr (std::is_same_v<T, uint8_t> && L == 1) {
        // One byte per element makes w the row length in bytes. A false positive from ownOverlap
        // costs speed, not correctness, because the ordered loop picks the same values when no
        // byte is shared.
        if (ownOverlap(s, srcStep, d, srcDstStep, w, h)) {
            // Byte by byte in order; a volatile view keeps every read after
            // the writes before it.
            for (int64_t y = 0; y < h; ++y) {
                const volatile uint8_t* sr = reinterpret_cast<const volatile uint8_t*>(s + y * srcStep);
                volatile uint8_t* dr = reinterpret_cast<volatile uint8_t*>(d + y * srcDstStep);
                // Earlier results feed later ones. With the destination one byte after the source,
                // maximum, and bytes 9, 1, 2, 3 in memory, the first step writes 9 over the 1, the
                // next reads that 9 and writes it over the 2, and so on until all four are 9.
                for (int64_t x = 0; x < w; ++x) {
                    const uint8_t a = sr[x], b = dr[x];
                    // Ties are not written, so passing the same image as source and destination
                    // performs no store at all.
                    if (Max ? a > b : a < b)
                        dr[x] = a;
                }
            }
            return StatusOk;
        }
    }
    for (int64_t y = 0; y < h; ++y) {
        const char* sr = s + y * srcStep;
        char* dr = d + y * srcDstStep;
        // AC4 goes pixel by pixel to skip alpha; the other layouts treat a row as w * L
        // independent elements. Only a single channel gets the C1I form, so float C1 and float C3
        // or C4 can differ on NaN and signed zeros.
        if constexpr (L == 0)
            ownEveryRowAC4<T, Max>(sr, dr, w);
        else
            ownEveryRow<T, Max, L == 1 ? Form::C1I : Form::CnI>(sr, dr, dr, w * L);
    }
    return StatusOk;
}

// Combines two single-channel images into a third. The first source becomes s in ownPick and the
// second d, so argument order matters for floats: ties and NaN comparisons return the value from
// pSrc2.
template <class T, bool Max>
StatusCode ownEveryR(const T* pSrc1, int32_t src1Step, const T* pSrc2, int32_t src2Step, T* pDst, int32_t dstStep,
                     RoiSize roi)
{
    if (!pSrc1 || !pSrc2 || !pDst)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (src1Step < 1 || src2Step < 1 || dstStep < 1)
        return StatusBadStep;
    const int64_t w = roi.width, h = roi.height;
    // The destination may be exactly one of the sources with the same step, since each pair is
    // loaded before its result is stored. No overlap test is made here, not even for 8u.
    for (int64_t y = 0; y < h; ++y)
        ownEveryRow<T, Max, Form::R>(reinterpret_cast<const char*>(pSrc1) + y * src1Step,
                                     reinterpret_cast<const char*>(pSrc2) + y * src2Step,
                                     reinterpret_cast<char*>(pDst) + y * dstStep, w);
    return StatusOk;
}

} // namespace

extern "C" {

// Of the maximum exports, this is the one that can enter the ordered overlap loop of ownEveryI.
ZYLIMAGE_API StatusCode zyliMaxEvery_8u_C1IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<uint8_t, 1, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMaxEvery_8u_C3IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<uint8_t, 3, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMaxEvery_8u_C4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<uint8_t, 4, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

// The layout argument 0 stands for four elements per pixel with the last left alone, so the
// destination keeps its own alpha.
ZYLIMAGE_API StatusCode zyliMaxEvery_8u_AC4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<uint8_t, 0, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

// Elements are two bytes but the steps remain byte counts.
ZYLIMAGE_API StatusCode zyliMaxEvery_16u_C1IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<uint16_t, 1, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMaxEvery_16u_C3IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<uint16_t, 3, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMaxEvery_16u_C4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<uint16_t, 4, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMaxEvery_16u_AC4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<uint16_t, 0, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

// The comparison is signed: the maximum of -1 and 1 is 1, whereas the same bits read as 16u would
// make 65535 win.
ZYLIMAGE_API StatusCode zyliMaxEvery_16s_C1IR(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<int16_t, 1, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMaxEvery_16s_C3IR(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<int16_t, 3, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMaxEvery_16s_C4IR(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<int16_t, 4, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMaxEvery_16s_AC4IR(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<int16_t, 0, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

// A NaN in pSrc leaves the destination element as it was, and a NaN in the destination is replaced
// by the source value.
ZYLIMAGE_API StatusCode zyliMaxEvery_32f_C1IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<float, 1, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

// Unlike the single-channel export above, a NaN already in the destination stays, because the
// comparison fails and d is returned.
ZYLIMAGE_API StatusCode zyliMaxEvery_32f_C3IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<float, 3, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMaxEvery_32f_C4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<float, 4, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

// The colour channels follow the same NaN rule as C3 and C4, not the C1 rule.
ZYLIMAGE_API StatusCode zyliMaxEvery_32f_AC4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<float, 0, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMaxEvery_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownEveryR<uint8_t, true>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMaxEvery_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownEveryR<uint16_t, true>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}

// With pSrc1 = NaN and pSrc2 = 5 the result is 5; with the two swapped it is NaN.
ZYLIMAGE_API StatusCode zyliMaxEvery_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownEveryR<float, true>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}

// The minimum exports mirror the maximum ones with the template flag false. This one shares the
// ordered overlap loop, where a byte is replaced only by a strictly smaller one.
ZYLIMAGE_API StatusCode zyliMinEvery_8u_C1IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<uint8_t, 1, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMinEvery_8u_C3IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<uint8_t, 3, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMinEvery_8u_C4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<uint8_t, 4, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

// Alpha is excluded from the minimum as well: source 1, 2, 3, 4 onto destination 9, 9, 9, 9 leaves
// 1, 2, 3, 9.
ZYLIMAGE_API StatusCode zyliMinEvery_8u_AC4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<uint8_t, 0, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMinEvery_16u_C1IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<uint16_t, 1, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMinEvery_16u_C3IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<uint16_t, 3, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMinEvery_16u_C4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<uint16_t, 4, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMinEvery_16u_AC4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<uint16_t, 0, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMinEvery_16s_C1IR(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<int16_t, 1, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMinEvery_16s_C3IR(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<int16_t, 3, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMinEvery_16s_C4IR(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<int16_t, 4, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMinEvery_16s_AC4IR(const int16_t* pSrc, int32_t srcStep, int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<int16_t, 0, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

// The NaN rule is that of the maximum form: the number wins over a NaN on either side. For equal
// zeros the source's sign is kept.
ZYLIMAGE_API StatusCode zyliMinEvery_32f_C1IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<float, 1, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMinEvery_32f_C3IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<float, 3, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMinEvery_32f_C4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<float, 4, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

// For the three colour channels an equal or unordered comparison keeps the destination value.
ZYLIMAGE_API StatusCode zyliMinEvery_32f_AC4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownEveryI<float, 0, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMinEvery_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownEveryR<uint8_t, false>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMinEvery_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownEveryR<uint16_t, false>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}

// Here too pSrc2 supplies the result on ties and NaN, so pSrc1 = -0 and pSrc2 = +0 give +0.
ZYLIMAGE_API StatusCode zyliMinEvery_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownEveryR<float, false>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}

} // extern "C"
