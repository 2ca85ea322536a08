// The block walk of the real logarithm kernels: the frame's checks and
// environment, blocks of B elements computed by the kernel's vector method,
// and its special lanes handed to the per-element routine in element order.
//
// The method is a template over the lane type (vmath/log/lanes.h):
//   method(x, special) returns the lane's result and sets its special mask.
// The last len mod B elements are copied into a block filled with 0.75 (a
// value no kernel flags), computed as a block, and only the valid lanes are
// stored, so an element's result never depends on its position.
//
// The routine receives a pointer to the copy of its element and to its result
// slot. A warning W makes the walk store the element, call
// ownVmErrorCallout(W, index, src, src, dst, dst, word), read the element back
// and remember W; the call returns the last warning in element order.
#pragma once

#include "vmath/frame/frame.h"
#include "vmath/log/lanes.h"

#include <cstring>

namespace vmlane {

// B elements from in to out; returns the special mask (bit j: element j).
template <int B, class T, class Method>
inline uint32_t ownVmLogBlock(const T* __restrict in, T* __restrict out, Method& method)
{
    static_assert(B <= 32, "one mask bit per element");
    uint32_t mask = 0;
#if defined(ZYL_VMLOG_AVX2)
    using V = std::conditional_t<sizeof(T) == 4, VF8, VD4>;
    constexpr int W = Lane<V>::width;
    // Unrolled, so that the dependency chains of several vectors overlap.
#pragma GCC unroll 2
    for (int v = 0; v < B / W; ++v) {
        MOf<V> special;
        V x;
        std::memcpy(&x, in + v * W, sizeof x);
        const V y = method(x, special);
        std::memcpy(out + v * W, &y, sizeof y);
        mask |= maskBits(special) << (v * W);
    }
#else
    for (int j = 0; j < B; ++j) {
        bool special;
        out[j] = method(in[j], special);
        mask |= maskBits(special) << j;
    }
#endif
    return mask;
}

// Positive denormals and NaNs: flagged by the methods that keep their vector
// path to positive normal numbers, and computed by the full scalar instance.
inline bool ownVmLogOwnLane(float x) { return x != x || (x > 0.0f && x < 0x1p-126f); }
inline bool ownVmLogOwnLane(double x) { return x != x || (x > 0.0 && x < 0x1p-1022); }

template <int B, VmCalloutFn* Callout = &ownVmErrorCallout, class T, class Method, class Repair>
StatusCode ownVmLogRun(const T* src, T* dst, int32_t len, const int32_t* word, Method method, Repair repair)
{
    if (const StatusCode s = ownVmCheck(len, src, dst))
        return s;
    VmEnvGuard<> env;
    StatusCode status = StatusOk;
    const bool inPlace = src == dst;
    alignas(64) T res[B];
    alignas(64) T tail[B];
    const auto settle = [&](const T* in, T* out, int64_t base, uint32_t mask) {
        while (mask) {
            const int j = __builtin_ctz(mask);
            mask &= mask - 1;
            const StatusCode w = repair(in + j, out + j);
            if (w != StatusOk) {
                dst[base + j] = out[j];
                Callout(w, int32_t(base + j), src, src, dst, dst, word);
                out[j] = dst[base + j];
                status = w;
            }
        }
    };
    const int64_t n = len;
    const int64_t full = n - n % B;
    for (int64_t base = 0; base < full; base += B) {
        T* out = inPlace ? res : dst + base;
        const uint32_t mask = ownVmLogBlock<B>(src + base, out, method);
        if (mask)
            settle(src + base, out, base, mask);
        if (inPlace)
            std::memcpy(dst + base, res, sizeof res);
    }
    if (full < n) {
        const int rest = int(n - full);
        for (int j = 0; j < B; ++j)
            tail[j] = T(0.75);
        std::memcpy(tail, src + full, sizeof(T) * rest);
        const uint32_t mask = ownVmLogBlock<B>(tail, res, method) & ((uint32_t(2) << (rest - 1)) - 1);
        if (mask)
            settle(tail, res, full, mask);
        std::memcpy(dst + full, res, sizeof(T) * rest);
    }
    return status;
}

} // namespace vmlane
