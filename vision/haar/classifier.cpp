// The Haar classifier object: size query, upright and tilted Init, window
// size and the turning of chosen upright features into tilted ones.
//
// Upright Init groups the features by rectangle count (two, three, others),
// each group in input order, so the apply loops meet the common shapes in
// runs; the tilt word keeps each feature's input index for the later tilt.
#include "vision/haar/haar.h"

#include <cstdint>

namespace {

template <class T>
void storeValue(decltype(HaarFeatureRecord::threshold)& d, T v)
{
    if constexpr (sizeof(T) == 4 && T(0.5) != T(0))
        d.f = v;
    else
        d.i = v;
}

template <class T>
void storeWeight(HaarRectRecord& r, T v)
{
    if constexpr (T(0.5) != T(0))
        r.weight.f = v;
    else
        r.weight.i = v;
}

// Shared first checks: the seven pointers, n, then the counts (T summed in
// 64 bits so that no count list can wrap it).
StatusCode initChecks(const void* spec, const void* rects, const void* w, const void* t, const void* v1,
                      const void* v2, const int32_t* counts, int32_t n, int64_t* total)
{
    if (!spec || !rects || !w || !t || !v1 || !v2 || !counts)
        return StatusNullPointer;
    if (n < 1)
        return StatusBadSize;
    int64_t sum = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (counts[i] < 1)
            return StatusBadSize;
        sum += counts[i];
    }
    // The object's layout holds T in 32 bits.
    if (sum > INT32_MAX)
        return StatusBadSize;
    *total = sum;
    return StatusOk;
}

uint8_t* workArea(HaarClassifierSpec* s)
{
    const uintptr_t end = reinterpret_cast<uintptr_t>(haarRects(s) + s->rectCount);
    return reinterpret_cast<uint8_t*>((end + 63) & ~uintptr_t(63));
}

template <class T>
StatusCode initUpright(HaarClassifierSpec* spec, const ImageRect* rects, const T* w, const T* t, const T* v1,
                       const T* v2, const int32_t* counts, int32_t n)
{
    int64_t total = 0;
    if (StatusCode st = initChecks(spec, rects, w, t, v1, v2, counts, n, &total))
        return st;
    spec->featureCount = n;
    spec->rectCount = int32_t(total);
    spec->features = reinterpret_cast<HaarFeatureRecord*>(reinterpret_cast<uint8_t*>(spec) + kHaarRecordsOffset);
    spec->flags = 0;
    spec->twoCount = 0;
    spec->twoThreeCount = 0;
    spec->work = nullptr;

    HaarFeatureRecord* f = spec->features;
    HaarRectRecord* r = haarRects(spec);
    int32_t groupCount[3] = {0, 0, 0};
    for (int group = 0; group < 3; ++group) {
        int64_t first = 0;
        for (int32_t i = 0; i < n; first += counts[i], ++i) {
            const int32_t c = counts[i];
            const int g = c == 2 ? 0 : c == 3 ? 1 : 2;
            if (g != group)
                continue;
            f->count = c;
            f->rects = r;
            storeValue(f->threshold, t[i]);
            storeValue(f->value1, v1[i]);
            storeValue(f->value2, v2[i]);
            f->tilt = int32_t(uint32_t(i) << 8);
            for (int32_t k = 0; k < c; ++k, ++r) {
                const ImageRect q = rects[first + k];
                if (q.x < 0 || q.y < 0 || q.width < 1 || q.height < 1)
                    return StatusBadArgument;
                // 64-bit corners would not fit the record: refuse what wraps.
                if (int64_t(q.x) + q.width > INT32_MAX || int64_t(q.y) + q.height > INT32_MAX)
                    return StatusBadArgument;
                const int32_t x = q.x, y = q.y, x1 = q.x + q.width, y1 = q.y + q.height;
                const int32_t p[8] = {x1, y1, x, y1, x1, y, x, y};
                for (int j = 0; j < 8; ++j)
                    r->p[j] = p[j];
                storeWeight(*r, w[first + k]);
            }
            ++f;
            ++groupCount[group];
        }
    }
    spec->twoCount = groupCount[0];
    spec->twoThreeCount = groupCount[0] + groupCount[1];
    spec->work = workArea(spec);
    return StatusOk;
}

// Corner points of a tilted rectangle whose top corner is (x, y), w running
// down and right and h down and left.
void tiltedPoints(int64_t x, int64_t y, int64_t w, int64_t h, int32_t* p)
{
    const int64_t q[8] = {x + w - h, y + w + h, x - h, y + h, x + w, y + w, x, y};
    for (int j = 0; j < 8; ++j)
        p[j] = int32_t(q[j]);
}

template <class T>
StatusCode initTilted(HaarClassifierSpec* spec, const ImageRect* rects, const T* w, const T* t, const T* v1,
                      const T* v2, const int32_t* counts, int32_t n)
{
    int64_t total = 0;
    if (StatusCode st = initChecks(spec, rects, w, t, v1, v2, counts, n, &total))
        return st;
    spec->featureCount = n;
    spec->rectCount = int32_t(total);
    spec->features = reinterpret_cast<HaarFeatureRecord*>(reinterpret_cast<uint8_t*>(spec) + kHaarRecordsOffset);
    spec->flags = 0;
    spec->twoCount = 0;
    spec->twoThreeCount = 0;
    spec->work = nullptr;

    HaarFeatureRecord* f = spec->features;
    HaarRectRecord* r = haarRects(spec);
    int64_t first = 0;
    for (int32_t i = 0; i < n; first += counts[i], ++i, ++f) {
        const int32_t c = counts[i];
        f->count = c;
        f->rects = r;
        storeValue(f->threshold, t[i]);
        storeValue(f->value1, v1[i]);
        storeValue(f->value2, v2[i]);
        f->tilt = int32_t((uint32_t(i) << 8) | 1u);
        for (int32_t k = 0; k < c; ++k, ++r) {
            const ImageRect q = rects[first + k];
            if (q.x < 0 || q.y < 0 || q.width < 1 || q.height < 1 || q.height > int64_t(q.x) + 1)
                return StatusBadArgument;
            if (int64_t(q.y) + q.width + q.height > INT32_MAX || int64_t(q.x) + q.width > INT32_MAX)
                return StatusBadArgument;
            tiltedPoints(q.x, q.y, q.width, q.height, r->p);
            storeWeight(*r, w[first + k]);
        }
    }
    spec->flags = 1;
    spec->work = workArea(spec);
    return StatusOk;
}

StatusCode windowSize(const HaarClassifierSpec* spec, RoiSize* size)
{
    if (!spec || !size)
        return StatusNullPointer;
    const HaarRectRecord* r = haarRects(const_cast<HaarClassifierSpec*>(spec));
    int32_t w = 0, h = 0;
    for (int32_t k = 0; k < spec->rectCount; ++k) {
        if (r[k].p[4] > w)
            w = r[k].p[4];
        if (r[k].p[1] > h)
            h = r[k].p[1];
    }
    size->width = w;
    size->height = h;
    return StatusOk;
}

template <bool Integer>
StatusCode tiltFeatures(const uint8_t* mask, int32_t selector, HaarClassifierSpec* spec)
{
    if (!mask || !spec)
        return StatusNullPointer;
    if (spec->flags & 1)
        return StatusBadArgument;
    const int32_t n = spec->featureCount;
    if (n < 1)
        return StatusOk;
    bool any = false;
    for (int32_t i = 0; i < n; ++i) {
        if (!mask[i])
            continue;
        any = true;
        for (int32_t j = 0; j < n; ++j) {
            HaarFeatureRecord& f = spec->features[j];
            if ((f.tilt >> 8) != i)
                continue;
            f.tilt = 1;
            for (int32_t k = 0; k < f.count; ++k) {
                int32_t* p = f.rects[k].p;
                const int64_t x = p[6], y = p[7], w = int64_t(p[0]) - p[6], h = int64_t(p[1]) - p[7];
                int64_t q[8];
                if (!Integer) {
                    if (selector) {
                        const int64_t v[8] = {x + w - h, y + w + h, x - h, y + h, x + w, y + w, x, y};
                        for (int m = 0; m < 8; ++m)
                            q[m] = v[m];
                    } else {
                        const int64_t v[8] = {x, y + h, x - h, y, x + w, y + h - w, x + w - h, y - w};
                        for (int m = 0; m < 8; ++m)
                            q[m] = v[m];
                    }
                } else {
                    if (selector) {
                        const int64_t v[8] = {x, y + 2 * w, x - w, y + w, x + w, y + w, x, y};
                        for (int m = 0; m < 8; ++m)
                            q[m] = v[m];
                    } else {
                        const int64_t v[8] = {x, y + h, x - w, y + h - w, x + w, y + h - w, x, y + h - 2 * w};
                        for (int m = 0; m < 8; ++m)
                            q[m] = v[m];
                    }
                }
                for (int m = 0; m < 8; ++m)
                    p[m] = int32_t(q[m]);
            }
            break;
        }
    }
    if (any)
        spec->flags |= 1;
    return StatusOk;
}

}  // namespace

extern "C" {

ZYLVISION_API StatusCode zyliHaarClassifierGetSize(DataTypeCode dataType, RoiSize roiSize, const int32_t* pNum,
                                                   int32_t length, int32_t* pSize)
{
    if (!pNum || !pSize)
        return StatusNullPointer;
    if (length < 1 || roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    int64_t total = 0;
    for (int32_t i = 0; i < length; ++i) {
        if (pNum[i] < 1)
            return StatusBadSize;
        total += pNum[i];
    }
    int64_t size;
    if (dataType == DataType32s)
        size = 128 + 32 * int64_t(length) + 52 * total;
    else if (dataType == DataType32f)
        size = 144 + 32 * int64_t(length) + 52 * total + ((8 * int64_t(roiSize.width) + 30) & ~int64_t(31));
    else
        return StatusBadDataType;
    // A size that does not fit the 32-bit answer would be a lie.
    if (size > INT32_MAX)
        return StatusBadSize;
    *pSize = int32_t(size);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliHaarClassifierInit_32f(HaarClassifierSpec* pState, const ImageRect* pFeature,
                                                    const float* pWeight, const float* pThreshold, const float* pVal1,
                                                    const float* pVal2, const int32_t* pNum, int32_t length)
{
    return initUpright(pState, pFeature, pWeight, pThreshold, pVal1, pVal2, pNum, length);
}

ZYLVISION_API StatusCode zyliHaarClassifierInit_32s(HaarClassifierSpec* pState, const ImageRect* pFeature,
                                                    const int32_t* pWeight, const int32_t* pThreshold,
                                                    const int32_t* pVal1, const int32_t* pVal2, const int32_t* pNum,
                                                    int32_t length)
{
    return initUpright(pState, pFeature, pWeight, pThreshold, pVal1, pVal2, pNum, length);
}

ZYLVISION_API StatusCode zyliTiltedHaarClassifierInit_32f(HaarClassifierSpec* pState, const ImageRect* pFeature,
                                                          const float* pWeight, const float* pThreshold,
                                                          const float* pVal1, const float* pVal2,
                                                          const int32_t* pNum, int32_t length)
{
    return initTilted(pState, pFeature, pWeight, pThreshold, pVal1, pVal2, pNum, length);
}

ZYLVISION_API StatusCode zyliTiltedHaarClassifierInit_32s(HaarClassifierSpec* pState, const ImageRect* pFeature,
                                                          const int32_t* pWeight, const int32_t* pThreshold,
                                                          const int32_t* pVal1, const int32_t* pVal2,
                                                          const int32_t* pNum, int32_t length)
{
    return initTilted(pState, pFeature, pWeight, pThreshold, pVal1, pVal2, pNum, length);
}

ZYLVISION_API StatusCode zyliGetHaarClassifierSize_32f(HaarClassifierSpec* pState, RoiSize* pSize)
{
    return windowSize(pState, pSize);
}

ZYLVISION_API StatusCode zyliGetHaarClassifierSize_32s(HaarClassifierSpec* pState, RoiSize* pSize)
{
    return windowSize(pState, pSize);
}

ZYLVISION_API StatusCode zyliTiltHaarFeatures_32f(const uint8_t* pMask, int32_t flag, HaarClassifierSpec* pState)
{
    return tiltFeatures<false>(pMask, flag, pState);
}

ZYLVISION_API StatusCode zyliTiltHaarFeatures_32s(const uint8_t* pMask, int32_t flag, HaarClassifierSpec* pState)
{
    return tiltFeatures<true>(pMask, flag, pState);
}

}  // extern "C"
