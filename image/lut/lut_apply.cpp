// Lookup-table application for 8u, 16u and 16s images: every mapped sample
// replaced by its channel's table entry (16s indexed by the sample plus
// 32768). AC4 forms map channels 0-2 and neither read nor write the fourth.
// The nearest kind of one- and three-channel 16-bit images of at most 4096
// pixels searches the LutSpec object's copies of the levels instead of
// reading the table.
#include "zylimage.h"

#include "image/lut/lut_spec.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

// 8-bit samples, C stored channels all mapped, through the C tables of 256
// entries: one channel eight bytes a step, four channels a pixel (32 bits)
// a step, three channels sample by sample.
template <int C>
void lookupRow8(const uint8_t* s, uint8_t* d, int64_t n, const uint8_t* tab)
{
    // In both word-sized forms a group of samples is loaded whole before its results are stored,
    // so source and destination may be the same row.
    if constexpr (C == 1) {
        int64_t j = 0;
        for (; j + 8 <= n; j += 8) {
            uint64_t in, out = 0;
            std::memcpy(&in, s + j, 8);
            // Each byte is looked up and put back at the shift it came from, so sample order
            // survives whatever the machine's byte order. The index is masked to 0-255, which
            // keeps it inside the table.
            for (int b = 0; b < 8; ++b)
                out |= uint64_t(tab[(in >> (8 * b)) & 0xFF]) << (8 * b);
            std::memcpy(d + j, &out, 8);
        }
        // The 0 to 7 samples left over. With n = 19 the loop above handles 0-7 and 8-15, and this
        // one 16-18; a row shorter than eight samples is done here entirely.
        for (; j < n; ++j)
            d[j] = tab[s[j]];
    } else if constexpr (C == 4) {
        // The channel tables lie back to back, 256 entries each, in the order the builder in
        // lut_init.cpp lays them out.
        const uint8_t *t0 = tab, *t1 = tab + 256, *t2 = tab + 512, *t3 = tab + 768;
        for (int64_t j = 0; j < n; ++j) {
            uint32_t in;
            std::memcpy(&in, s + 4 * j, 4);
            // Here the byte order does matter: t0 serves the low byte, which is the first channel
            // on a little-endian machine. The top byte needs no mask because the shift by 24
            // already clears everything above it.
            const uint32_t out = uint32_t(t0[in & 0xFF]) | uint32_t(t1[(in >> 8) & 0xFF]) << 8 |
                                 uint32_t(t2[(in >> 16) & 0xFF]) << 16 | uint32_t(t3[in >> 24]) << 24;
            std::memcpy(d + 4 * j, &out, 4);
        }
    } else {
        const uint8_t *t0 = tab, *t1 = tab + 256, *t2 = tab + 512;
        for (int64_t j = 0; j < n; ++j) {
            const uint8_t a = s[3 * j], b = s[3 * j + 1], c = s[3 * j + 2];
            d[3 * j] = t0[a];
            d[3 * j + 1] = t1[b];
            d[3 * j + 2] = t2[c];
        }
    }
}

// Position of a sample in its channel's table. It must agree with the builders, which store the
// entry of x at x - Range<T>::MIN: for 16s, -32768 gives 0, -1 gives 32767 and 32767 gives 65535.
template <class T>
inline uint32_t indexOf(T x)
{
    if constexpr (std::is_signed_v<T>)
        return uint32_t(int32_t(x) + 32768);
    else
        return x;
}

// Any type and layout: Stored elements a pixel, the first Mapped mapped.
template <class T, int Stored, int Mapped>
void lookupRow(const T* s, T* d, int64_t n, const T* tab)
{
    // The table stride in entries, not bytes, since tab is already typed. The index is at most
    // entries - 1 for the type, so no lookup leaves its channel's table.
    constexpr int64_t entries = sizeof(T) == 1 ? 256 : 65536;
    // Pixels advance by Stored and the inner loop stops at Mapped, so with Stored 4 and Mapped 3
    // element j * 4 + 3 is skipped.
    for (int64_t j = 0; j < n; ++j)
        for (int c = 0; c < Mapped; ++c)
            d[j * Stored + c] = tab[c * entries + indexOf(s[j * Stored + c])];
}

// The level search: samples outside [L[0], L[n-1]) unchanged; otherwise the
// interval found by halving, its value saturated.
template <class T>
inline T searchOne(T x, const int32_t* L, const int32_t* V, int32_t n)
{
    const int32_t v = x;
    // Gives the same result as the identity parts of the tables. The last level itself is outside:
    // with levels 0, 100, 200 a sample of 200 comes back as 200, not as the third value. Init
    // refuses fewer than two levels, so L[n - 1] is a different element from L[0].
    if (v < L[0] || v >= L[n - 1])
        return x;
    // The loop keeps L[i] <= v < L[i + span] and ends at span 1. With levels 0, 50, 100, 200 and v
    // = 120, half is 1 and L[1] = 50 moves i to 1 with span 2; then L[2] = 100 moves i to 2 with
    // span 1, so V[2] is the result.
    int32_t i = 0, span = n - 1;
    while (span > 1) {
        const int32_t half = span / 2;
        if (L[i + half] <= v) {
            i += half;
            span -= half;
        } else {
            span = half;
        }
    }
    // Values are int32 and may lie outside the sample type. Without the clamp a 16u value of 70000
    // would wrap to 4464 instead of giving 65535.
    const int64_t lo = std::is_signed_v<T> ? -32768 : 0, hi = std::is_signed_v<T> ? 32767 : 65535;
    return T(V[i] < lo ? lo : V[i] > hi ? hi : V[i]);
}

// Maps one interleaved row through the search, each channel with its own levels and count. It
// needs the level and value copies in the header, which initInteger records for the nearest kind
// of 16-bit LC1 and LC3 objects.
template <class T, int C>
void searchRow(const T* s, T* d, int64_t n, const lut::Header& h)
{
    for (int64_t j = 0; j < n; ++j)
        for (int c = 0; c < C; ++c)
            d[j * C + c] = searchOne(s[j * C + c], static_cast<const int32_t*>(h.levelCopies[c]),
                                     static_cast<const int32_t*>(h.valueCopies[c]), h.levelCounts[c]);
}

// The type code that goes into checkApply and into the tag comparison. It has to match the choice
// made in initInteger, or the search path would never recognise its objects.
template <class T>
constexpr int typeOf()
{
    return sizeof(T) == 1 ? lut::T8u : std::is_signed_v<T> ? lut::T16s : lut::T16u;
}

// Common body of the two-image and in-place forms; in place, s equals d and ss equals ds. It
// checks nothing itself, so the arguments must have passed lut::checkApply.
template <class T, int Layout>
void apply(const T* s, int64_t ss, T* d, int64_t ds, RoiSize roi, const void* spec)
{
    constexpr int Stored = Layout == lut::LC1 ? 1 : Layout == lut::LC3 ? 3 : 4;
    constexpr int Mapped = Layout == lut::LAC4 ? 3 : Stored;
    const lut::Header h = lut::readHeader(spec);
    const T* tab = static_cast<const T*>(h.tables);
    // Steps are in bytes, so the row address is formed on a byte pointer and cast back: a step of
    // 64 moves a 16-bit pointer by 32 samples. The 64-bit step and y keep the product from
    // overflowing on large images.
    auto rowOf = [](auto* p, int64_t step, int64_t y) {
        using P = std::remove_pointer_t<decltype(p)>;
        using B = std::conditional_t<std::is_const_v<P>, const unsigned char, unsigned char>;
        return reinterpret_cast<decltype(p)>(reinterpret_cast<B*>(p) + y * step);
    };
    // Only these instantiations compile the search, because C4 and AC4 objects of 16-bit type are
    // built without copies.
    if constexpr (sizeof(T) == 2 && (Layout == lut::LC1 || Layout == lut::LC3)) {
        // The area is computed in 64 bits so that large dimensions cannot wrap below the limit. An
        // image of 64 by 64 still searches, one of 65 by 64 (4160 pixels) reads the table; for
        // ascending levels both give the same samples.
        if (h.kindTag == lut::tag(lut::Nearest, typeOf<T>(), Layout) && int64_t(roi.width) * roi.height <= 4096) {
            for (int64_t y = 0; y < roi.height; ++y)
                searchRow<T, Stored>(rowOf(s, ss, y), rowOf(d, ds, y), roi.width, h);
            return;
        }
    }
    for (int64_t y = 0; y < roi.height; ++y) {
        const T* sr = rowOf(s, ss, y);
        T* dr = rowOf(d, ds, y);
        // AC4 must stay out of lookupRow8: its four-channel form would store a fourth sample and
        // read a fourth table, which the builder does not make for this layout.
        if constexpr (sizeof(T) == 1 && Layout != lut::LAC4)
            lookupRow8<Stored>(sr, dr, roi.width, tab);
        else
            lookupRow<T, Stored, Mapped>(sr, dr, roi.width, tab);
    }
}

// Checks first, then maps: a nonzero status from checkApply is returned before any pixel is
// written.
template <class T, int Layout>
StatusCode lutR(const T* s, int32_t ss, T* d, int32_t ds, RoiSize roi, const LutSpec* spec)
{
    if (const StatusCode st = lut::checkApply({s, d}, {ss, ds}, roi, spec, typeOf<T>(), Layout))
        return st;
    apply<T, Layout>(s, ss, d, ds, roi, spec);
    return StatusOk;
}

// The in-place form hands the same rows over as source and destination. This works because a
// result depends only on its own sample, which is read before its place is overwritten.
template <class T, int Layout>
StatusCode lutIR(T* p, int32_t step, RoiSize roi, const LutSpec* spec)
{
    if (const StatusCode st = lut::checkApply({p}, {step}, roi, spec, typeOf<T>(), Layout))
        return st;
    apply<T, Layout>(p, step, p, step, roi, spec);
    return StatusOk;
}

} // namespace

extern "C" {

// The entry points differ only in their template arguments: sample type and layout are fixed here,
// and the IR forms go through lutIR.
ZYLIMAGE_API StatusCode zyliLUT_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lutR<uint8_t, lut::LC1>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lutR<uint8_t, lut::LC3>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lutR<uint8_t, lut::LC4>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
// The destination's fourth samples keep whatever they held before the call.
ZYLIMAGE_API StatusCode zyliLUT_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lutR<uint8_t, lut::LAC4>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lutIR<uint8_t, lut::LC1>(pSrcDst, srcDstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lutIR<uint8_t, lut::LC3>(pSrcDst, srcDstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_8u_C4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lutIR<uint8_t, lut::LC4>(pSrcDst, srcDstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lutIR<uint8_t, lut::LAC4>(pSrcDst, srcDstStep, roiSize, pSpec);
}
// For 16u and 16s, C1 and C3 may take the level search when the object is of the nearest kind.
ZYLIMAGE_API StatusCode zyliLUT_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lutR<uint16_t, lut::LC1>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lutR<uint16_t, lut::LC3>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
// With four stored channels the table is read at any image size.
ZYLIMAGE_API StatusCode zyliLUT_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lutR<uint16_t, lut::LC4>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lutR<uint16_t, lut::LAC4>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_16u_C1IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lutIR<uint16_t, lut::LC1>(pSrcDst, srcDstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_16u_C3IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lutIR<uint16_t, lut::LC3>(pSrcDst, srcDstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_16u_C4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lutIR<uint16_t, lut::LC4>(pSrcDst, srcDstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_16u_AC4IR(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lutIR<uint16_t, lut::LAC4>(pSrcDst, srcDstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lutR<int16_t, lut::LC1>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lutR<int16_t, lut::LC3>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lutR<int16_t, lut::LC4>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lutR<int16_t, lut::LAC4>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_16s_C1IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lutIR<int16_t, lut::LC1>(pSrcDst, srcDstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_16s_C3IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lutIR<int16_t, lut::LC3>(pSrcDst, srcDstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_16s_C4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lutIR<int16_t, lut::LC4>(pSrcDst, srcDstStep, roiSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliLUT_16s_AC4IR(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, const LutSpec* pSpec)
{
    return lutIR<int16_t, lut::LAC4>(pSrcDst, srcDstStep, roiSize, pSpec);
}

} // extern "C"
