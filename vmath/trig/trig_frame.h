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
#include "vmath/frame/frame.h"

#include <cstring>

// One source, one destination.
//   main(x) -> y          large(x) -> y        isLarge(x) -> bool
//   special(const T* x, T* y) -> StatusCode
template <int B, class T, class Main, class IsLarge, class Large, class Special>
StatusCode ownVmTrigRun1(const T* src, T* dst, int64_t len, const int32_t* word, Main main, IsLarge isLarge,
                         Large large, Special special)
{
    StatusCode status = StatusOk;
    ownVmForEachBlock<B>(len, [&](int64_t base, auto n) {
        alignas(64) T y[B];
        alignas(64) int32_t big[B];
        const T* __restrict s = src + base;
        for (int i = 0; i < int(n); ++i) {
            y[i] = main(s[i]);
            big[i] = isLarge(s[i]) ? -1 : 0;
        }
        if (ownVmAnyLane(big, n)) {
            alignas(64) T x[B];
            alignas(64) T z[B];
            for (int i = 0; i < int(n); ++i)
                x[i] = s[i];
            for (int i = 0; i < int(n); ++i)
                z[i] = large(x[i]);
            for (int i = 0; i < int(n); ++i)
                y[i] = big[i] ? z[i] : y[i];
            for (int i = 0; i < int(n); ++i) {
                if (!ownVmIsNonFinite(x[i]))
                    continue;
                const StatusCode w = special(&x[i], &y[i]);
                if (w != StatusOk) {
                    dst[base + i] = y[i];
                    ownVmErrorCallout(w, int32_t(base + i), src, src, dst, dst, word);
                    y[i] = dst[base + i];
                    status = w;
                }
            }
        }
        std::memcpy(static_cast<void*>(dst + base), y, sizeof(T) * int(n));
    });
    return status;
}

// One source, two results per element (sine and cosine).
//   main(x, y1&, y2&)     large(x, y1&, y2&)     isLarge(x) -> bool
//   special(const T* x, T* y1, T* y2) -> StatusCode
//   store(base, n, y1[], y2[])  writes the block; put(i, y1, y2) / get(i, y1&, y2&)
//   move one element around the callout, report(status, i) calls it.
// Silent kernels (CIS) pass Report = false: the routine's status is ignored.
template <int B, bool Report, class T, class Main, class IsLarge, class Large, class Special, class Store,
          class Put, class Get, class Call>
StatusCode ownVmTrigRun2(const T* src, int64_t len, Main main, IsLarge isLarge, Large large, Special special,
                         Store store, Put put, Get get, Call report)
{
    StatusCode status = StatusOk;
    ownVmForEachBlock<B>(len, [&](int64_t base, auto n) {
        alignas(64) T y1[B];
        alignas(64) T y2[B];
        alignas(64) int32_t big[B];
        const T* __restrict s = src + base;
        for (int i = 0; i < int(n); ++i) {
            main(s[i], y1[i], y2[i]);
            big[i] = isLarge(s[i]) ? -1 : 0;
        }
        if (ownVmAnyLane(big, n)) {
            alignas(64) T x[B];
            alignas(64) T z1[B];
            alignas(64) T z2[B];
            for (int i = 0; i < int(n); ++i)
                x[i] = s[i];
            for (int i = 0; i < int(n); ++i)
                large(x[i], z1[i], z2[i]);
            for (int i = 0; i < int(n); ++i) {
                y1[i] = big[i] ? z1[i] : y1[i];
                y2[i] = big[i] ? z2[i] : y2[i];
            }
            for (int i = 0; i < int(n); ++i) {
                if (!ownVmIsNonFinite(x[i]))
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
