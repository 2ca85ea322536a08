// Block loops of the root kernels.
//
// The same protocol as ownVmBlocks1/2 of the frame (lanes computed by the
// vector method, flagged lanes repaired in element order, a warning stores
// the element, calls the hook, reads it back and becomes the status), with
// one difference in how the flags travel: a block's lanes are OR-ed into
// one word in the same loop that computes them, and only a block whose word
// is set tests its lanes again, one by one, for the repair. The frame's
// loops keep a flag per lane in memory, which costs the cheapest root
// kernels a third of their time.
#pragma once

#include "vmath/frame/frame.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

// The flags of a block are OR-ed in an integer as wide as the lanes (mixed
// widths keep the vectoriser from the loop).
template <class T>
using VmFlagWord = std::conditional_t<sizeof(T) == 8 || sizeof(T) == 16, int64_t, int32_t>;

template <class T, class U, class N, class Lane, class Special>
inline bool ownVmRootLanes1(const T* __restrict x, U* __restrict r, N n, Lane& lane, Special& special)
{
    VmFlagWord<U> any = 0;
    for (int i = 0; i < int(n); ++i) {
        const T v = ownVmLoad(x, i);
        const U y = lane(v);
        ownVmStore(r, i, y);
        any |= special(v, y) ? 1 : 0;
    }
    return any != 0;
}

template <int B, VmCalloutFn* Callout = &ownVmErrorCallout, class T, class U, class Lane, class Special,
          class Repair>
StatusCode ownVmRootBlocks1(const T* src, U* dst, int64_t len, const int32_t* word, Lane lane, Special special,
                            Repair repair)
{
    StatusCode status = StatusOk;
    const bool inPlace = static_cast<const void*>(src) == static_cast<const void*>(dst);
    alignas(64) U res[B];
    ownVmForEachBlock<B>(len, [&](int64_t base, auto n) {
        U* out = inPlace ? res : dst + base;
        const T* x = src + base;
        if (ownVmRootLanes1(x, out, n, lane, special)) {
            for (int j = 0; j < int(n); ++j) {
                if (!special(ownVmLoad(x, j), ownVmLoad(out, j)))
                    continue;
                const StatusCode w = repair(x + j, out + j);
                if (w != StatusOk) {
                    dst[base + j] = out[j];
                    Callout(w, int32_t(base + j), src, src, dst, dst, word);
                    out[j] = dst[base + j];
                    status = w;
                }
            }
        }
        if (inPlace)
            std::memcpy(static_cast<void*>(dst + base), res, sizeof(U) * int(n));
    });
    return status;
}

template <int B, VmEnvRule Rule = VmEnvRule::Standard, class T, class U, class Lane, class Special, class Repair>
StatusCode ownVmRootMap1(const T* src, U* dst, int32_t len, const int32_t* word, Lane lane, Special special,
                         Repair repair)
{
    if (const StatusCode s = ownVmCheck(len, src, dst))
        return s;
    VmEnvGuard<Rule> env;
    return ownVmRootBlocks1<B>(src, dst, len, word, lane, special, repair);
}

// Two sources (the hypotenuse), no warnings. The lane returns its result and
// its flag together (the flag comes from an intermediate of the method, the
// sum of squares, which the lane has at hand); repair(&a, &b, &r).
template <class T>
struct VmFlagged {
    T value;
    VmFlagWord<T> flag; // nonzero: repair the lane (as wide as the value, for the vectoriser)
};

template <class T, class N, class Lane>
inline bool ownVmRootLanes2(const T* __restrict a, const T* __restrict b, T* __restrict r, N n, Lane& lane)
{
    VmFlagWord<T> any = 0;
    for (int i = 0; i < int(n); ++i) {
        const VmFlagged<T> z = lane(a[i], b[i]);
        r[i] = z.value;
        any |= z.flag;
    }
    return any != 0;
}

template <int B, class T, class Lane, class Repair>
StatusCode ownVmRootMap2(const T* src1, const T* src2, T* dst, int32_t len, Lane lane, Repair repair)
{
    if (const StatusCode s = ownVmCheck(len, src1, src2, dst))
        return s;
    VmEnvGuard<> env;
    const void* d = dst;
    const bool inPlace = d == src1 || d == src2;
    alignas(64) T res[B];
    ownVmForEachBlock<B>(len, [&](int64_t base, auto n) {
        T* out = inPlace ? res : dst + base;
        const T* a = src1 + base;
        const T* b = src2 + base;
        if (ownVmRootLanes2(a, b, out, n, lane)) {
            for (int j = 0; j < int(n); ++j)
                if (lane(a[j], b[j]).flag)
                    repair(a + j, b + j, out + j);
        }
        if (inPlace)
            std::memcpy(static_cast<void*>(dst + base), res, sizeof(T) * int(n));
    });
    return StatusOk;
}

// ---- hand-written vectors -------------------------------------------------------------

// Kernels whose vector method reads tables take it written with intrinsics,
// since the compiler does not form gathers for this target by itself:
// vlane(x, r) computes one 256-bit vector of elements (8 floats or 4
// doubles) into r and returns nonzero when one of them is flagged; slane(x)
// is the same method for one element, with the same bits, for the last few
// elements of a block. Without AVX2 every element takes slane.
template <int B, VmCalloutFn* Callout = &ownVmErrorCallout, class T, class VLane, class SLane, class Special,
          class Repair>
StatusCode ownVmRootBlocksV1(const T* src, T* dst, int64_t len, const int32_t* word, VLane vlane, SLane slane,
                             Special special, Repair repair)
{
#if defined(__AVX2__)
    constexpr int kWidth = int(32 / sizeof(T));
#else
    (void)vlane;
#endif
    StatusCode status = StatusOk;
    const bool inPlace = src == dst;
    alignas(64) T res[B];
    ownVmForEachBlock<B>(len, [&](int64_t base, auto n) {
        T* out = inPlace ? res : dst + base;
        const T* x = src + base;
        int any = 0;
        int i = 0;
#if defined(__AVX2__)
        for (; i + kWidth <= int(n); i += kWidth)
            any |= vlane(x + i, out + i);
#endif
        for (; i < int(n); ++i) {
            const T y = slane(x[i]);
            out[i] = y;
            any |= special(x[i], y) ? 1 : 0;
        }
        if (any) {
            for (int j = 0; j < int(n); ++j) {
                if (!special(x[j], out[j]))
                    continue;
                const StatusCode w = repair(x + j, out + j);
                if (w != StatusOk) {
                    dst[base + j] = out[j];
                    Callout(w, int32_t(base + j), src, src, dst, dst, word);
                    out[j] = dst[base + j];
                    status = w;
                }
            }
        }
        if (inPlace)
            std::memcpy(static_cast<void*>(dst + base), res, sizeof(T) * int(n));
    });
    return status;
}

template <int B, class T, class VLane, class SLane, class Special, class Repair>
StatusCode ownVmRootMapV1(const T* src, T* dst, int32_t len, const int32_t* word, VLane vlane, SLane slane,
                          Special special, Repair repair)
{
    if (const StatusCode s = ownVmCheck(len, src, dst))
        return s;
    VmEnvGuard<> env;
    return ownVmRootBlocksV1<B>(src, dst, len, word, vlane, slane, special, repair);
}
