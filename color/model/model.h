// Pieces shared by the colour-model conversions: argument checks, a
// four-plane source, and the saturation of float results. Byte steps are
// taken as given.
#pragma once

#include "zylcolor.h"

#include "color/frame/pixel.h"

#include <cmath>

namespace cc {

inline StatusCode ownCheckModel(const void* pSrc, const void* pDst, RoiSize roi)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    return StatusOk;
}

// v saturated to 0..hi (a NaN gives 0).
inline float ownSatF(float v, float hi)
{
    return !(v > 0.0f) ? 0.0f : v > hi ? hi : v;
}

// Four planes with one step, the fourth carried as alpha.
template <class T>
struct Planar4 {
    const T* p0;
    const T* p1;
    const T* p2;
    const T* p3;
    int64_t step;

    struct Row {
        const T* r0;
        const T* r1;
        const T* r2;
        const T* r3;
        template <class V>
        Px<V> load(int64_t x) const
        {
            return {V(ownLd<T>(r0 + x)), V(ownLd<T>(r1 + x)), V(ownLd<T>(r2 + x)), V(ownLd<T>(r3 + x))};
        }
    };
    Row row(int64_t y) const
    {
        return {ownRowPtr(p0, step, y), ownRowPtr(p1, step, y), ownRowPtr(p2, step, y), ownRowPtr(p3, step, y)};
    }
};

// A packed conversion of T with one form, or with a bulk form for whole
// blocks of pixels and a tail form for the rest of each row.
template <class T, int kCh, Alpha kA, class Bulk, class Tail>
StatusCode ownccModel(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize roi, int64_t block,
                      const Bulk& bulk, const Tail& tail)
{
    if (StatusCode s = ownCheckModel(pSrc, pDst, roi))
        return s;
    ownccConvert(Packed<T, kCh>{pSrc, srcStep}, PackedOut<T, kCh, 0, 1, 2, kA>{pDst, dstStep},
                 ownRoi(roi), block, bulk, tail);
    return StatusOk;
}

template <class T, int kCh, Alpha kA, class Form>
StatusCode ownccModel(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize roi, const Form& form)
{
    return ownccModel<T, kCh, kA>(pSrc, srcStep, pDst, dstStep, roi, 1, form, form);
}

} // namespace cc
