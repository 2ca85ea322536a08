// The layer-down call: checks in their order, the destination size from the
// cached chain or the geometry, the filter path, the resample step.
#pragma once

#include "vision/pyramid/down_kernels.h"

#include <cstring>
#include <type_traits>

template <class T, class B, int Ch, bool L>
StatusCode ownPyramidLayerDown(const T* src, int64_t srcStep, int64_t w, int64_t h, T* dst, int64_t dstStep,
                               int64_t dw, int64_t dh, PyramidDownState* pState)
{
    using State = std::conditional_t<L, PyrState64, PyrState32>;
    using Rec = std::conditional_t<L, PyrRecord64, PyrRecord32>;
    using Size = std::conditional_t<L, RoiSizeL, RoiSize>;
    constexpr int64_t e = sizeof(T);
    if (!src || !dst || !pState)
        return StatusNullPointer;
    if (h < 1 || w < 1)
        return StatusBadSize;
    if (srcStep < Ch * w * e || dstStep < Ch * dw * e)
        return StatusBadStep;
    if (e > 1 && (srcStep % e != 0 || dstStep % e != 0))
        return StatusStepNotMultiple;
    // The state may start at any address: its fields are read from a copy.
    State copy;
    std::memcpy(&copy, pState, sizeof copy);
    const State* st = &copy;
    const float rate = st->rate;
    if (!(rate > 1.0f) || rate > 10.0f)
        return StatusBadArgument;
    // A source larger than the state was built for would not fit its
    // buffers.
    if (w > int64_t(st->srcWidth) || h > int64_t(st->srcHeight))
        return StatusBadSize;
    bool found = false;
    if (st->levelSizes) {
        const int64_t cnt = std::max<int64_t>(st->levelCount, 0);
        for (int64_t i = 0; i <= cnt; ++i) {
            const Size s = st->levelSizes[i];
            if (int64_t(s.width) == w && int64_t(s.height) == h) {
                if (i < cnt) {
                    const Size x = st->levelSizes[i + 1];
                    if (int64_t(x.height) != dh || int64_t(x.width) != dw)
                        return StatusBadSize;
                    found = true;
                }
                break;
            }
        }
    }
    if (!found) {
        Size s, x;
        s.width = decltype(s.width)(w);
        s.height = decltype(s.height)(h);
        if constexpr (L)
            ownGetPyramidDownROI_L(s, &x, rate);
        else
            ownGetPyramidDownROI(s, &x, rate);
        if (int64_t(x.height) != dh || int64_t(x.width) != dw)
            return StatusBadSize;
        if (st->ready != 1)
            return StatusBadArgument;
    }

    const int32_t k = st->kernelLength;
    B* buf = static_cast<B*>(st->rowBuffer);
    constexpr int32_t fracBits = std::is_floating_point_v<T> ? 0 : sizeof(T) == 1 ? 15 : 11;
    if (k < w && k < h) {
        constexpr int64_t rnd = sizeof(B) == 2 ? 7 : 3;
        const int64_t bufStride = (Ch * w + rnd) & ~rnd;
        Rec* rec = static_cast<Rec*>(st->kernelRecord);
        if constexpr (std::is_same_v<T, uint8_t> && Ch == 1) {
            // The fused road writes ceil(w/2) x ceil(h/2); a destination of
            // another size (rates near 2 whose geometry differs) goes the
            // ordinary way.
            if (rec->fusedMode != 0 && dw == (w + 1) / 2 && dh == (h + 1) / 2) {
                RoiSize sz{int32_t(w), int32_t(h)};
                if (k == 5) {
                    ownPyrDownFusedFilter5_8u_C1(src, int32_t(srcStep), dst, rec, int32_t(dstStep), sz, 18);
                } else {
                    ownPyrDownFilterFast<T, B, Ch, Rec>(src, srcStep, buf, rec, bufStride, w, h, k, fracBits, 3, true);
                    ownPyrDownDecimate_8u(buf, bufStride, w, h, dst, dstStep);
                }
                return StatusOk;
            }
        }
        // At rate 2 only every second sample of every second row is kept:
        // those are filtered straight into the destination.
        if (ownPyrRate2Closed(rate) && dw == (w + 1) / 2 && dh == (h + 1) / 2) {
            ownPyrDownFilterDecimate<T, B, Ch, Rec>(src, srcStep / e, dst, dstStep, rec, w, h, k, fracBits);
            return StatusOk;
        }
        ownPyrDownFilterFast<T, B, Ch, Rec>(src, srcStep / e, buf, rec, bufStride, w, h, k, fracBits, 3, false);
        ownPyrDownResample<T, B, Ch>(buf, bufStride, w, h, dst, dstStep, dw, dh, rate);
    } else {
        ownPyrDownFilterSmall<T, B, Ch>(src, srcStep / e, w, h, st->kernelTaps, k, buf, fracBits);
        ownPyrDownResample<T, B, Ch>(buf, Ch * w, w, h, dst, dstStep, dw, dh, rate);
    }
    return StatusOk;
}
