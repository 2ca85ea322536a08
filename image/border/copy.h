// The border-copy family: a source region placed at (top, left) of a larger
// destination, the frame around it built by one rule (constant, replicate,
// mirror without the edge pixel, wrap). Out of place every destination row
// is a row of the border source; in place the source is the region itself
// and only the frame is written. One body with 64-bit sizes serves the
// 32-bit forms and the _L forms; pixels are bit patterns, so a body serves
// every type of its element size.
//
// Equal pointers in an out-of-place mirror, replicate or wrap call: the
// source is the image at dst (rows dstStep apart, srcStep unused), and the
// destination begins at dst. The source is first moved to (top, left) of the
// destination (bottom row first, each row moved as an overlapping copy) and
// the frame then built in place around it, so nothing is written outside the
// destination's rows.
#pragma once

#include "image/border/source.h"
#include "image/frame/roi.h"
#include "signal/memory/memory.h"

#include <immintrin.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

// Destinations from this size on are asked about the cache.
inline constexpr int64_t kBorderStreamBytes = int64_t(4) << 20;

struct BorderGeometry {
    Roi64 src, dst;
    int64_t top, left;

    int64_t right() const { return dst.width - left - src.width; }
    int64_t bottom() const { return dst.height - top - src.height; }
    BorderMargins margins() const { return {top, bottom(), left, right()}; }
};

// The size check every member makes: all eight conditions give the same
// status. The sums are compared without forming them, so nothing wraps.
inline StatusCode ownCheckBorderSizes(const BorderGeometry& g)
{
    if (g.src.width < 1 || g.src.height < 1 || g.dst.width < 1 || g.dst.height < 1 || g.top < 0 || g.left < 0 ||
        g.left > g.dst.width - g.src.width || g.top > g.dst.height - g.src.height)
        return StatusBadSize;
    return StatusOk;
}

// Calls f(rule) with the rule as a compile-time constant, so that each
// rule's rows compile without the tests of the others.
template <class F>
void ownWithBorderRule(BorderRule rule, F f)
{
    switch (rule) {
    case BorderRule::Const:
        return f(std::integral_constant<BorderRule, BorderRule::Const>());
    case BorderRule::Mirror:
        return f(std::integral_constant<BorderRule, BorderRule::Mirror>());
    case BorderRule::Wrap:
        return f(std::integral_constant<BorderRule, BorderRule::Wrap>());
    default:
        return f(std::integral_constant<BorderRule, BorderRule::Replicate>());
    }
}

// The frame around the region at p (rows step bytes apart), which is read
// and never written.
template <int E, Layout L>
void ownBorderFrame(uint8_t* p, int64_t step, const BorderGeometry& g, BorderRule rule, const void* value)
{
    constexpr int64_t px = BorderSource<E, L>::kPixel;
    const BorderSource<E, L> src(p, step, g.src, g.margins(), rule, 0, value);
    ownWithBorderRule(rule, [&](auto k) {
        constexpr BorderRule K = decltype(k)::value;
        uint8_t* const first = p - g.top * step - g.left * px;
        const int64_t h = g.src.height;
        src.template buildRows<K>(-g.top, 0, first, step);
        src.template buildRows<K, false>(0, h, first + g.top * step, step);
        src.template buildRows<K>(h, h + g.bottom(), first + (g.top + h) * step, step);
    });
}

// Moves the region at p (rows step bytes apart) to (top, left) of itself,
// bottom row first: a row never lands on a row still to be moved.
template <int E, Layout L>
void ownBorderMoveRegion(uint8_t* p, int64_t step, const BorderGeometry& g)
{
    using Pixels = BorderPixels<E, L>;
    const int64_t shift = g.top * step + g.left * Pixels::kBytes;
    if (shift == 0)
        return;
    for (int64_t y = g.src.height - 1; y >= 0; --y) {
        uint8_t* s = p + y * step;
        if constexpr (Pixels::kAlpha) {
            if (g.top == 0) { // within the row: the last pixel first
                for (int64_t x = g.src.width - 1; x >= 0; --x)
                    std::memmove(s + shift + x * Pixels::kBytes, s + x * Pixels::kBytes, Pixels::kColour);
            } else {
                Pixels::copy(s, s + shift, g.src.width);
            }
        } else {
            ownsMoveBytes(s, s + shift, g.src.width * Pixels::kBytes);
        }
    }
}

// In-place forms: the pointer (and, for multi-channel constants, the value
// pointer) first, then the step, then the sizes.
template <int E, Layout L>
StatusCode ownCopyBorderIR(void* srcDst, int64_t step, Roi64 srcSize, Roi64 dstSize, int64_t top, int64_t left,
                           BorderRule rule, const void* value)
{
    const BorderGeometry g{srcSize, dstSize, top, left};
    if (!srcDst || (rule == BorderRule::Const && !value))
        return StatusNullPointer;
    if (step < 1)
        return StatusBadStep;
    if (const StatusCode st = ownCheckBorderSizes(g))
        return st;
    ownBorderFrame<E, L>(static_cast<uint8_t*>(srcDst), step, g, rule, value);
    return StatusOk;
}

// The equal-pointer call: the in-place checks, then the source moved into
// its place in the destination and the frame built around it.
template <int E, Layout L>
StatusCode ownCopyBorderHandOver(void* p, int64_t step, const BorderGeometry& g, BorderRule rule)
{
    if (!p)
        return StatusNullPointer;
    if (step < 1)
        return StatusBadStep;
    if (const StatusCode st = ownCheckBorderSizes(g))
        return st;
    uint8_t* const base = static_cast<uint8_t*>(p);
    ownBorderMoveRegion<E, L>(base, step, g);
    ownBorderFrame<E, L>(base + g.top * step + g.left * BorderPixels<E, L>::kBytes, step, g, rule, nullptr);
    return StatusOk;
}

// Out-of-place forms. Mirror and replicate hand equal pointers over before
// any check, wrap after its checks; constants never compare the pointers and
// test a multi-channel value pointer after the sizes.
template <int E, Layout L>
StatusCode ownCopyBorderR(const void* src, int64_t srcStep, Roi64 srcSize, void* dst, int64_t dstStep, Roi64 dstSize,
                          int64_t top, int64_t left, BorderRule rule, const void* value)
{
    const BorderGeometry g{srcSize, dstSize, top, left};
    const bool handOver = src == dst && rule != BorderRule::Const;
    if (handOver && rule != BorderRule::Wrap)
        return ownCopyBorderHandOver<E, L>(dst, dstStep, g, rule);
    if (!src || !dst)
        return StatusNullPointer;
    if (srcStep < 1 || dstStep < 1)
        return StatusBadStep;
    if (const StatusCode st = ownCheckBorderSizes(g))
        return st;
    if (handOver)
        return ownCopyBorderHandOver<E, L>(dst, dstStep, g, rule);
    if (rule == BorderRule::Const && !value)
        return StatusNullPointer;
    const BorderSource<E, L> source(src, srcStep, g.src, g.margins(), rule, 0, value);
    uint8_t* const d = static_cast<uint8_t*>(dst);
    // A destination of half the largest cache or more would mostly push
    // the caller's data out of it (the byte copies draw the line there too):
    // its rows' copied parts bypass the cache.
    int32_t cache = 0;
    int64_t bytes;
    if (__builtin_mul_overflow(g.dst.width, g.dst.height, &bytes) ||
        __builtin_mul_overflow(bytes, BorderPixels<E, L>::kBytes, &bytes))
        bytes = INT64_MAX;
    const bool stream = bytes >= kBorderStreamBytes && zylGetMaxCacheSizeB(&cache) == StatusOk && cache > 0 &&
                        bytes >= cache / 2;
    ownWithBorderRule(rule, [&](auto k) {
        constexpr BorderRule K = decltype(k)::value;
        const int64_t end = g.src.height + g.bottom();
        if (stream)
            source.template buildRows<K, true, true>(-g.top, end, d, dstStep);
        else
            source.template buildRows<K>(-g.top, end, d, dstStep);
    });
    if (stream)
        _mm_sfence();
    return StatusOk;
}

// The bodies are compiled once, by element size, in body_<E>.cpp; the
// export files compile only their calls.
#define ZYL_BORDER_BODIES(PREFIX, E)                                                                              \
    PREFIX StatusCode ownCopyBorderR<E, Layout::C1>(const void*, int64_t, Roi64, void*, int64_t, Roi64, int64_t,  \
                                                    int64_t, BorderRule, const void*);                           \
    PREFIX StatusCode ownCopyBorderR<E, Layout::C3>(const void*, int64_t, Roi64, void*, int64_t, Roi64, int64_t,  \
                                                    int64_t, BorderRule, const void*);                           \
    PREFIX StatusCode ownCopyBorderR<E, Layout::C4>(const void*, int64_t, Roi64, void*, int64_t, Roi64, int64_t,  \
                                                    int64_t, BorderRule, const void*);                           \
    PREFIX StatusCode ownCopyBorderR<E, Layout::AC4>(const void*, int64_t, Roi64, void*, int64_t, Roi64, int64_t, \
                                                     int64_t, BorderRule, const void*);                          \
    PREFIX StatusCode ownCopyBorderIR<E, Layout::C1>(void*, int64_t, Roi64, Roi64, int64_t, int64_t, BorderRule,  \
                                                     const void*);                                               \
    PREFIX StatusCode ownCopyBorderIR<E, Layout::C3>(void*, int64_t, Roi64, Roi64, int64_t, int64_t, BorderRule,  \
                                                     const void*);                                               \
    PREFIX StatusCode ownCopyBorderIR<E, Layout::C4>(void*, int64_t, Roi64, Roi64, int64_t, int64_t, BorderRule,  \
                                                     const void*);                                               \
    PREFIX StatusCode ownCopyBorderIR<E, Layout::AC4>(void*, int64_t, Roi64, Roi64, int64_t, int64_t, BorderRule, \
                                                      const void*);

ZYL_BORDER_BODIES(extern template, 1)
ZYL_BORDER_BODIES(extern template, 2)
ZYL_BORDER_BODIES(extern template, 4)
