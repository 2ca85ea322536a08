// The Haar classifier object: size query, upright and tilted Init, window
// size and the turning of chosen upright features into tilted ones.
//
// Upright Init groups the features by rectangle count (two, three, others),
// each group in input order, so the apply loops meet the common shapes in
// runs; the tilt word keeps each feature's input index for the later tilt.
#include "vision/haar/haar.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Builds, queries and edits a Haar classifier object that lives entirely in the caller's memory. A
// caller asks for the byte count, then runs one Init, which checks its lists, writes a provisional
// header, fills the records and writes the final header last. The window query reads corner points
// back from the records, and the tilt pass rewrites chosen ones in place, finding features through
// the input index that upright Init stored. The object does not record its data type, so later
// calls must use the one it was built with.
template <class T>
void storeValue(decltype(HaarFeatureRecord::threshold)& d, T v)
{
    // Converting 0.5 gives 0 for an integer type and 0.5 for float, so the test picks the union
    // member that matches T without naming any type.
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

uint8_t* workArea(uint8_t* base, int32_t n, int64_t total)
{
    // The rounding applies to the absolute address, not the offset. With base 4096, one feature
    // and two rectangles the records end at 4096 + 64 + 32 + 72 = 4264, and the work area starts
    // at 4288.
    const uintptr_t end = reinterpret_cast<uintptr_t>(base) + uintptr_t(kHaarRecordsOffset + 32 * int64_t(n) +
                                                                        int64_t(sizeof(HaarRectRecord)) * total);
    return reinterpret_cast<uint8_t*>((end + 63) & ~uintptr_t(63));
}

// Header of step 2: counts and the record pointer, flags and group counts
// cleared, no work area yet.
HaarClassifierSpec startHeader(uint8_t* base, int32_t n, int64_t total)
{
    HaarClassifierSpec h{};
    h.featureCount = n;
    h.rectCount = int32_t(total);
    h.features = reinterpret_cast<HaarFeatureRecord*>(base + kHaarRecordsOffset);
    // Written before any record is filled, so an Init that later refuses a rectangle leaves a
    // header with a null work pointer and zero group counts, followed by partly filled records.
    haarWriteSpec(base, h);
    return h;
}

template <class T>
HaarFeatureRecord featureRecord(int32_t count, uint8_t* rects, T t, T v1, T v2, int32_t tilt)
{
    HaarFeatureRecord f{};
    f.count = count;
    // An absolute address goes into the record, so an object copied byte for byte to another place
    // would still point at the old rectangles.
    f.rects = reinterpret_cast<HaarRectRecord*>(rects);
    storeValue(f.threshold, t);
    storeValue(f.value1, v1);
    storeValue(f.value2, v2);
    f.tilt = tilt;
    return f;
}

template <class T>
StatusCode initUpright(HaarClassifierSpec* spec, const ImageRect* rects, const T* w, const T* t, const T* v1,
                       const T* v2, const int32_t* counts, int32_t n)
{
    int64_t total = 0;
    if (StatusCode st = initChecks(spec, rects, w, t, v1, v2, counts, n, &total))
        return st;
    uint8_t* base = reinterpret_cast<uint8_t*>(spec);
    HaarClassifierSpec h = startHeader(base, n, total);
    uint8_t* f = base + kHaarRecordsOffset;
    uint8_t* r = f + 32 * int64_t(n);
    int32_t groupCount[3] = {0, 0, 0};
    // Three passes over the same input, one per group, append records without sorting. Counts 3,
    // 2, 5, 2 give the record order 1, 3, 0, 2 by input index, and group counts 2, 1, 1.
    for (int group = 0; group < 3; ++group) {
        int64_t first = 0;
        // The step expression also runs after a continue, so first keeps pointing at feature i's
        // rectangles even when the feature belongs to another pass. It must add counts[i] before i
        // moves on.
        for (int32_t i = 0; i < n; first += counts[i], ++i) {
            const int32_t c = counts[i];
            const int g = c == 2 ? 0 : c == 3 ? 1 : 2;
            if (g != group)
                continue;
            const HaarFeatureRecord fr = featureRecord(c, r, t[i], v1[i], v2[i], int32_t(uint32_t(i) << 8));
            std::memcpy(f, &fr, sizeof fr);
            for (int32_t k = 0; k < c; ++k, r += sizeof(HaarRectRecord)) {
                const ImageRect q = rects[first + k];
                if (q.x < 0 || q.y < 0 || q.width < 1 || q.height < 1)
                    return StatusBadArgument;
                // Corners that would not fit the record are refused.
                if (int64_t(q.x) + q.width > INT32_MAX || int64_t(q.y) + q.height > INT32_MAX)
                    return StatusBadArgument;
                // Right and bottom are exclusive. The rectangle x 2, y 3, width 4, height 5 is
                // stored as (6, 8), (2, 8), (6, 3), (2, 3). windowSize and tiltFeatures rely on
                // this order.
                const int32_t x = q.x, y = q.y, x1 = q.x + q.width, y1 = q.y + q.height;
                HaarRectRecord rr{};
                const int32_t p[8] = {x1, y1, x, y1, x1, y, x, y};
                for (int j = 0; j < 8; ++j)
                    rr.p[j] = p[j];
                storeWeight(rr, w[first + k]);
                std::memcpy(r, &rr, sizeof rr);
            }
            f += 32;
            ++groupCount[group];
        }
    }
    h.twoCount = groupCount[0];
    // A running total rather than a count of its own: three-rectangle features occupy the records
    // from twoCount up to, but not including, this index.
    h.twoThreeCount = groupCount[0] + groupCount[1];
    h.work = workArea(base, n, total);
    haarWriteSpec(base, h);
    return StatusOk;
}

// Corner points of a tilted rectangle whose top corner is (x, y), w running
// down and right and h down and left.
void tiltedPoints(int64_t x, int64_t y, int64_t w, int64_t h, int32_t* p)
{
    // The order is bottom, left, right, top. For x 5, y 2, w 3, h 2 the points are (6, 7), (3, 4),
    // (8, 5) and (5, 2). The range checks in initTilted let the sums fit when narrowed.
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
    uint8_t* base = reinterpret_cast<uint8_t*>(spec);
    HaarClassifierSpec h = startHeader(base, n, total);
    uint8_t* f = base + kHaarRecordsOffset;
    uint8_t* r = f + 32 * int64_t(n);
    int64_t first = 0;
    for (int32_t i = 0; i < n; first += counts[i], ++i, f += 32) {
        const int32_t c = counts[i];
        const HaarFeatureRecord fr = featureRecord(c, r, t[i], v1[i], v2[i], int32_t((uint32_t(i) << 8) | 1u));
        std::memcpy(f, &fr, sizeof fr);
        for (int32_t k = 0; k < c; ++k, r += sizeof(HaarRectRecord)) {
            const ImageRect q = rects[first + k];
            // The left corner lies at x - height, and the last test lets it go no further than -1.
            // With x 4 a height of 5 passes and 6 is refused.
            if (q.x < 0 || q.y < 0 || q.width < 1 || q.height < 1 || q.height > int64_t(q.x) + 1)
                return StatusBadArgument;
            if (int64_t(q.y) + q.width + q.height > INT32_MAX || int64_t(q.x) + q.width > INT32_MAX)
                return StatusBadArgument;
            HaarRectRecord rr{};
            tiltedPoints(q.x, q.y, q.width, q.height, rr.p);
            storeWeight(rr, w[first + k]);
            std::memcpy(r, &rr, sizeof rr);
        }
    }
    // Marks the whole object as tilted, which makes tiltFeatures refuse it.
    h.flags = 1;
    h.work = workArea(base, n, total);
    haarWriteSpec(base, h);
    return StatusOk;
}

StatusCode windowSize(const HaarClassifierSpec* spec, RoiSize* size)
{
    if (!spec || !size)
        return StatusNullPointer;
    const HaarView v(spec);
    int32_t w = 0, h = 0;
    // Entry 4 is the x of the rightmost point and entry 1 the y of the lowest one, in upright and
    // tilted records alike, so one scan serves both.
    for (int32_t k = 0; k < v.h.rectCount; ++k) {
        w = std::max(w, haarPoint(v.rects, k, 4));
        h = std::max(h, haarPoint(v.rects, k, 1));
    }
    size->width = w;
    size->height = h;
    return StatusOk;
}

// Turns the features chosen by mask, which is indexed by input order, into tilted ones. Integer
// selects the shape: false keeps both side lengths, true builds a square from the width. A nonzero
// selector puts the top corner on the old top left point; zero puts the bottom corner on the old
// bottom left point.
template <bool Integer>
StatusCode tiltFeatures(const uint8_t* mask, int32_t selector, HaarClassifierSpec* spec)
{
    if (!mask || !spec)
        return StatusNullPointer;
    HaarClassifierSpec hdr = haarReadSpec(spec);
    // An object is tilted at most once: the pass needs upright corners and input indices, and it
    // replaces both in the features it turns.
    if (hdr.flags & 1)
        return StatusBadArgument;
    const int32_t n = hdr.featureCount;
    if (n < 1)
        return StatusOk;
    uint8_t* features = reinterpret_cast<uint8_t*>(spec) + kHaarRecordsOffset;
    bool any = false;
    // Indices must go upwards. A tilted record's word becomes 1, which reads back as index 0, and
    // by then index 0 has already had its turn.
    for (int32_t i = 0; i < n; ++i) {
        if (!mask[i])
            continue;
        any = true;
        // Upright Init regrouped the records, so the one carrying index i has to be searched for.
        for (int32_t j = 0; j < n; ++j) {
            HaarFeatureRecord f;
            std::memcpy(&f, features + 32 * int64_t(j), sizeof f);
            if ((f.tilt >> 8) != i)
                continue;
            f.tilt = 1;
            std::memcpy(features + 32 * int64_t(j), &f, sizeof f);
            uint8_t* rec = reinterpret_cast<uint8_t*>(f.rects);
            for (int32_t k = 0; k < f.count; ++k, rec += sizeof(HaarRectRecord)) {
                int32_t p[8];
                std::memcpy(p, rec, sizeof p);
                const int64_t x = p[6], y = p[7], w = int64_t(p[0]) - p[6], h = int64_t(p[1]) - p[7];
                int64_t q[8];
                if (!Integer) {
                    if (selector) {
                        const int64_t v[8] = {x + w - h, y + w + h, x - h, y + h, x + w, y + w, x, y};
                        std::memcpy(q, v, sizeof q);
                    } else {
                        // For x 10, y 8, w 4, h 5 the bottom corner is (10, 13), the left (5, 8),
                        // the right (14, 9) and the top (9, 4).
                        const int64_t v[8] = {x, y + h, x - h, y, x + w, y + h - w, x + w - h, y - w};
                        std::memcpy(q, v, sizeof q);
                    }
                } else {
                    if (selector) {
                        const int64_t v[8] = {x, y + 2 * w, x - w, y + w, x + w, y + w, x, y};
                        std::memcpy(q, v, sizeof q);
                    } else {
                        const int64_t v[8] = {x, y + h, x - w, y + h - w, x + w, y + h - w, x, y + h - 2 * w};
                        std::memcpy(q, v, sizeof q);
                    }
                }
                for (int m = 0; m < 8; ++m)
                    p[m] = int32_t(q[m]);
                // Copies back 32 bytes of points, so the weight behind them stays as it was.
                std::memcpy(rec, p, sizeof p);
            }
            break;
        }
    }
    // With a mask of zeros the flag stays clear and a later call may still tilt.
    if (any) {
        hdr.flags |= 1;
        haarWriteSpec(spec, hdr);
    }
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
    // One feature of two rectangles needs 128 + 32 + 104 = 264 bytes as 32s. As 32f with a roi
    // width of 25 the last term is 200 rounded up to 224, and the sum is 504.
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
