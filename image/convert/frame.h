// The frame of the image conversions, linear transforms and scalings: the
// argument checks, rows of channels x width elements (AC4 rows through a
// buffer whose alpha is put back), regions whose rows lie back to back taken
// as one row, destinations streamed past the caches when a region outgrows
// them, and the floating-point scope of the work.
//
// Every count is 64-bit: a C4 row of 2^30 pixels or a merged region of more
// than 2^31 elements is converted whole, never cut short by a wrapped
// product. Row routines k(src, dst, n) take any n >= 1; the vector
// conversions of the signal library, which take an int32 length, get pieces
// of at most 2^30 elements (ownInPieces).
#pragma once

#include "zylimage.h"

#include "image/frame/ac4.h"
#include "image/frame/roi.h"
#include "signal/fp/fpcontrol.h"
#include "signal/memory/memory.h"

#include <immintrin.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

// ---- checks -------------------------------------------------------------------

// Pointers, then sizes, then (where the export checks them) steps below 1.
inline StatusCode ownCheckConvert(const void* s, const void* d, RoiSize roi, int32_t ss, int32_t ds, bool steps)
{
    if (!s || !d)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (steps && (ss < 1 || ds < 1))
        return StatusBadStep;
    return StatusOk;
}

// The three- and four-channel forms that hand their rows to the one-channel
// body test the width before anything else.
inline StatusCode ownCheckLent(const void* s, const void* d, RoiSize roi, int32_t ss, int32_t ds, bool steps)
{
    if (roi.width < 1)
        return StatusBadSize;
    return ownCheckConvert(s, d, roi, ss, ds, steps);
}

// Which checks an export makes: steps too, no steps (signed steps, zero and
// negative ones included), or the width first and then steps (the three- and
// four-channel forms that hand their rows to the one-channel body).
enum class Checks { Steps, NoSteps, Lent };

template <Checks C>
inline StatusCode ownCheck(const void* s, const void* d, RoiSize roi, int32_t ss, int32_t ds)
{
    if constexpr (C == Checks::Lent)
        return ownCheckLent(s, d, roi, ss, ds, true);
    else
        return ownCheckConvert(s, d, roi, ss, ds, C == Checks::Steps);
}

// ---- floating-point scope --------------------------------------------------------

inline constexpr uint32_t kMxcsrAllMasks = 0x1F80;

// The floating-point work of a call runs with every exception masked, so a
// NaN, an infinity, an out-of-range or inexact conversion gives the same bits
// (and never traps) whatever masks the caller has set. The register is
// written only when the work needs another value than the caller's (an
// unmasked exception, or a rounding field the family fixes), and the
// caller's value is put back on every return.
class ownFpScope {
public:
    // The caller's rounding and flush settings, exceptions masked.
    ownFpScope() : ownFpScope(ownsGetMxcsr(), false) {}
    // nearest: the rounding field set to nearest, ties to even, as well.
    explicit ownFpScope(bool nearest) : ownFpScope(ownsGetMxcsr(), nearest) {}

    // Loads and stores stay inside the scope: the compiler must not move
    // the work across the register's change.
    ~ownFpScope() { asm volatile("" ::: "memory"); }

    // The register of the work (what the kernels see).
    uint32_t csr() const { return work_; }

private:
    ownFpScope(uint32_t caller, bool nearest)
        : work_(nearest ? ((caller | kMxcsrAllMasks) & ~kMxcsrRoundMask) : (caller | kMxcsrAllMasks))
    {
        if (work_ != caller)
            guard_.emplace(work_);
        asm volatile("" ::: "memory");
    }

    uint32_t work_;
    std::optional<MxcsrGuard> guard_;
};

// Floating-point arguments that the work of a scope uses: computations on
// them cannot be moved before the scope's change of the register.
template <class T>
inline void ownFpFenceOne(T& v)
{
    asm volatile("" : "+x"(v));
}

template <class... T>
inline void ownFpFence(T&... v)
{
    (ownFpFenceOne(v), ...);
}

// ---- streaming -------------------------------------------------------------------

// Regions that move less than this are never streamed (and do not ask for
// the cache size).
inline constexpr int64_t kStreamFloor = 0x80000;

// Whether a region that moves `bytes` bytes (read and written) streams its
// destination: when that reaches the largest cache, which a successful
// query reports.
inline bool ownStreamRegion(int64_t bytes)
{
    if (bytes < kStreamFloor)
        return false;
    int32_t size = 0;
    return zylGetMaxCacheSizeB(&size) == StatusOk && size > 0 && bytes >= int64_t(size);
}

// Elements a row routine writes into the stack buffer of a streamed row at a
// time: 8 KiB of destination, which stays in the first-level cache.
template <class D>
inline constexpr int64_t kStreamChunk = 8192 / int64_t(sizeof(D));

// One row through k with its destination written by non-temporal stores:
// ordinary stores up to the first 64-byte boundary of the destination, then
// chunks converted into a buffer and streamed out in 64-byte blocks, the last
// part of a block again with ordinary stores. A destination that is not on
// an element boundary never reaches one and is converted directly. The
// caller fences after the last row.
template <class S, class D, class K>
void ownStreamRow(K& k, const S* s, D* d, int64_t n)
{
    const uintptr_t a = reinterpret_cast<uintptr_t>(d);
    if (a % sizeof(D) != 0) {
        k(s, d, n);
        return;
    }
    int64_t head = int64_t(((64 - a % 64) % 64) / sizeof(D));
    if (head >= n) {
        k(s, d, n);
        return;
    }
    if (head > 0)
        k(s, d, head);
    alignas(64) D buf[kStreamChunk<D>];
    constexpr int64_t kBlock = 64 / int64_t(sizeof(D));
    int64_t i = head;
    while (n - i >= kBlock) {
        const int64_t m = std::min(kStreamChunk<D>, (n - i) / kBlock * kBlock);
        k(s + i, buf, m);
        ownsCopyBlocksFwd_8u(buf, d + i, m * int64_t(sizeof(D)));
        i += m;
    }
    if (i < n)
        k(s + i, d + i, n - i);
}

// One row through k with the elements before the destination's first
// 32-byte boundary done first, so that the vector stores of the rest do not
// straddle cache lines. Short rows, and destinations off their element
// boundary, go whole.
template <class S, class D, class K>
inline void ownAlignedRow(K& k, const S* s, D* d, int64_t n)
{
    const uintptr_t a = reinterpret_cast<uintptr_t>(d);
    const int64_t head = int64_t(((32 - a % 32) % 32) / sizeof(D));
    if (n >= 128 && a % sizeof(D) == 0 && head > 0) {
        k(s, d, head);
        k(s + head, d + head, n - head);
    } else {
        k(s, d, n);
    }
}

// ---- the region walk ------------------------------------------------------------

// Calls k(srcRow, dstRow, n) for every row of rowElems elements, top to
// bottom, row y at y x step bytes from the first (steps may be zero or
// negative). A region whose source and destination rows each follow one
// another without a gap is one row. `stream` allows streamed destinations
// for widening conversions (see ownStreamRegion); they are fenced before the
// walk returns.
template <class S, class D, class K>
void ownConvertRows(const S* s, int64_t ss, D* d, int64_t ds, int64_t rowElems, int64_t height, bool stream, K k)
{
    int64_t n = rowElems, h = height;
    if (h > 1 && ss == n * int64_t(sizeof(S)) && ds == n * int64_t(sizeof(D)) && n <= (INT64_MAX / 16) / h) {
        n *= h;
        h = 1;
    }
    // Streaming pays where the destination is the larger part of the
    // traffic: its lines are then not read before they are written. Where it
    // is not (same size, narrowing), ordinary stores measured faster.
    if (sizeof(D) > sizeof(S) && stream && ownStreamRegion(n * h * int64_t(sizeof(S) + sizeof(D)))) {
        for (int64_t y = 0; y < h; ++y)
            ownStreamRow(k, ownRowPtr(s, ss, y), ownRowPtr(d, ds, y), n);
        _mm_sfence();
        return;
    }
    for (int64_t y = 0; y < h; ++y)
        ownAlignedRow(k, ownRowPtr(s, ss, y), ownRowPtr(d, ds, y), n);
}

// n four-element pixels: all four elements of each converted by k into a
// buffer, channels 0-2 copied into the destination, whose alpha stays as it
// was (32-bit elements are stored under a lane mask; narrower ones are
// blended with the destination and its alpha written back as read).
template <class S, class D, class K>
void ownConvertRowAC4(K& k, const S* s, D* d, int64_t pixels)
{
    alignas(32) D buf[4 * kAc4Block];
    for (int64_t p = 0; p < pixels; p += kAc4Block) {
        const int64_t m = std::min(kAc4Block, pixels - p);
        k(s + 4 * p, buf, 4 * m);
        ownMergeAC4(buf, d + 4 * p, m);
    }
}

// The whole region of a layout: rows of kStored<L> x width elements, AC4
// rows pixel by pixel through ownConvertRowAC4 (never merged or streamed).
template <Layout L, class S, class D, class K>
void ownConvertRegion(const S* s, int64_t ss, D* d, int64_t ds, RoiSize roi, bool stream, K k)
{
    if constexpr (L == Layout::AC4) {
        for (int64_t y = 0; y < roi.height; ++y)
            ownConvertRowAC4(k, ownRowPtr(s, ss, y), ownRowPtr(d, ds, y), int64_t(roi.width));
    } else {
        ownConvertRows(s, ss, d, ds, int64_t(roi.width) * kStored<L>, int64_t(roi.height), stream, k);
    }
}

// A routine f(src, dst, int32 len) over n elements in pieces of at most 2^30.
template <class S, class D, class F>
inline void ownInPieces(const S* s, D* d, int64_t n, F f)
{
    constexpr int64_t kPiece = int64_t(1) << 30;
    for (int64_t i = 0; i < n; i += kPiece)
        f(s + i, d + i, int32_t(std::min(kPiece, n - i)));
}
