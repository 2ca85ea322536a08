// Block drivers of the real trigonometric kernels.
//
// Every lane of a block is first computed by the kernel's main path, which
// also says which lanes it cannot serve (magnitude above its limit, or NaN).
// Only a block that holds such a lane runs the large-argument path, for the
// whole block, and takes its result into those lanes; then the lanes whose
// exponent field is all ones (infinities, NaNs) go one by one, in element
// order, to the kernel's special routine. A routine that returns a warning has
// its element stored, ownVmErrorCallout called for it, the element read back
// and the kernel status set. Results depend only on the element: the last
// short block runs the same lane code.
//
// The drivers run inside the kernel's own argument checks and environment
// guard (vmath/frame/frame.h).
#pragma once

#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"

#include <cstring>

// Calls body(base, n) for the blocks of B elements, n a compile-time B, then
// once for the last len mod B elements with n a plain int.
template <int B, class Body>
inline void ownVmTrigForEachBlock(int64_t len, Body&& body)
{
    const int64_t full = int64_t(len) & ~int64_t(B - 1);
    for (int64_t base = 0; base < full; base += B)
        body(base, std::integral_constant<int, B>{});
    if (full < len)
        body(full, int(len - full));
}

template <class N>
inline bool ownVmTrigAnyLane(const int32_t* flag, N n)
{
    int32_t any = 0;
    for (int i = 0; i < int(n); ++i)
        any |= flag[i];
    return any != 0;
}

// One source, one destination.
//   mainPass(const T* x, T* y, int32_t* big, int n)  main path of n lanes, and
//                                                  which of them it cannot serve
//   largePass(const T* x, T* y, int n)              large path of n lanes
//   special(const T* x, T* y) -> StatusCode
// ownVmLanePass / ownVmLargeLanePass build the passes from lane methods.
template <int B, VmCalloutFn* Callout = &ownVmErrorCallout, class T, class MainPass, class LargePass, class Special>
StatusCode ownVmTrigRun1(const T* src, T* dst, int64_t len, const int32_t* word, MainPass mainPass,
                         LargePass largePass, Special special)
{
    StatusCode status = StatusOk;
    ownVmTrigForEachBlock<B>(len, [&](int64_t base, auto n) {
        alignas(64) T y[B];
        alignas(64) int32_t big[B];
        const T* s = src + base;
        mainPass(s, y, big, int(n));
        if (ownVmTrigAnyLane(big, n)) {
            alignas(64) T x[B];
            alignas(64) T z[B];
            for (int i = 0; i < int(n); ++i)
                x[i] = s[i];
            largePass(x, z, int(n));
            for (int i = 0; i < int(n); ++i)
                y[i] = big[i] ? z[i] : y[i];
            // Infinities and NaNs, found without a branch per lane.
            for (int i = 0; i < int(n); ++i)
                big[i] = ownVmIsNonFinite(x[i]) ? -1 : 0;
            const int last = ownVmTrigAnyLane(big, n) ? int(n) : 0;
            for (int i = 0; i < last; ++i) {
                if (!big[i])
                    continue;
                const StatusCode w = special(&x[i], &y[i]);
                if (w != StatusOk) {
                    dst[base + i] = y[i];
                    Callout(w, int32_t(base + i), src, src, dst, dst, word);
                    y[i] = dst[base + i];
                    status = w;
                }
            }
        }
        std::memcpy(static_cast<void*>(dst + base), y, sizeof(T) * int(n));
    });
    return status;
}

template <class Main, class IsLarge>
auto ownVmLanePass(Main main, IsLarge isLarge)
{
    return [main, isLarge](const auto* __restrict x, auto* __restrict y, int32_t* __restrict big, int n) {
        for (int i = 0; i < n; ++i) {
            y[i] = main(x[i]);
            big[i] = isLarge(x[i]) ? -1 : 0;
        }
    };
}

template <class Large>
auto ownVmLargeLanePass(Large large)
{
    return [large](const auto* __restrict x, auto* __restrict y, int n) {
        for (int i = 0; i < n; ++i)
            y[i] = large(x[i]);
    };
}

// One source, two results per element (sine and cosine).
//   mainPass(const T* x, T* y1, T* y2, int32_t* big, int n)
//   largePass(const T* x, T* y1, T* y2, int n)
//   special(const T* x, T* y1, T* y2) -> StatusCode
//   store(base, n, y1[], y2[])  writes the block; put(i, y1, y2) / get(i, y1&, y2&)
//   move one element around the callout, report(status, i) calls it.
// Silent kernels (CIS) pass Report = false: the routine's status is ignored.
template <int B, bool Report, class T, class MainPass, class LargePass, class Special, class Store, class Put,
          class Get, class Call>
StatusCode ownVmTrigRun2(const T* src, int64_t len, MainPass mainPass, LargePass largePass, Special special,
                         Store store, Put put, Get get, Call report)
{
    StatusCode status = StatusOk;
    ownVmTrigForEachBlock<B>(len, [&](int64_t base, auto n) {
        alignas(64) T y1[B];
        alignas(64) T y2[B];
        alignas(64) int32_t big[B];
        const T* s = src + base;
        mainPass(s, y1, y2, big, int(n));
        if (ownVmTrigAnyLane(big, n)) {
            alignas(64) T x[B];
            alignas(64) T z1[B];
            alignas(64) T z2[B];
            for (int i = 0; i < int(n); ++i)
                x[i] = s[i];
            largePass(x, z1, z2, int(n));
            for (int i = 0; i < int(n); ++i) {
                y1[i] = big[i] ? z1[i] : y1[i];
                y2[i] = big[i] ? z2[i] : y2[i];
            }
            for (int i = 0; i < int(n); ++i)
                big[i] = ownVmIsNonFinite(x[i]) ? -1 : 0;
            const int last = ownVmTrigAnyLane(big, n) ? int(n) : 0;
            for (int i = 0; i < last; ++i) {
                if (!big[i])
                    continue;
                const StatusCode w = special(&x[i], &y1[i], &y2[i]);
                if (Report && w != StatusOk) {
                    put(base + i, y1[i], y2[i]);
                    report(w, int32_t(base + i));
                    get(base + i, y1[i], y2[i]);
                    status = w;
                }
            }
        }
        store(base, int(n), y1, y2);
    });
    return status;
}

template <class Main, class IsLarge>
auto ownVmLanePass2(Main main, IsLarge isLarge)
{
    return [main, isLarge](const auto* __restrict x, auto* __restrict y1, auto* __restrict y2,
                           int32_t* __restrict big, int n) {
        for (int i = 0; i < n; ++i) {
            main(x[i], y1[i], y2[i]);
            big[i] = isLarge(x[i]) ? -1 : 0;
        }
    };
}

template <class Large>
auto ownVmLargeLanePass2(Large large)
{
    return [large](const auto* __restrict x, auto* __restrict y1, auto* __restrict y2, int n) {
        for (int i = 0; i < n; ++i)
            large(x[i], y1[i], y2[i]);
    };
}
