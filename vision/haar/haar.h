// Layout of the Haar classifier object shared by its Init, query and apply
// units. The object begins at the caller's pointer (no kind tag, no
// realignment); the feature records start 64 bytes in, the rectangle
// records follow them, and the work area starts at the next 64-byte boundary.
#pragma once

#include "zylvision.h"

#include <cstdint>

struct HaarRectRecord {
    int32_t p[8];  // P0.x, P0.y, P1.x, P1.y, P2.x, P2.y, P3.x, P3.y
    union {
        float f;
        int32_t i;
    } weight;
};
static_assert(sizeof(HaarRectRecord) == 36);

struct HaarFeatureRecord {
    int32_t count;
    HaarRectRecord* rects;
    union {
        float f;
        int32_t i;
    } threshold, value1, value2;
    int32_t tilt;  // (input index << 8) | tilted bit
};
static_assert(sizeof(HaarFeatureRecord) == 32);

struct HaarClassifierSpec {
    int32_t featureCount;
    int32_t rectCount;
    HaarFeatureRecord* features;
    int32_t flags;
    int32_t twoCount;
    int32_t twoThreeCount;
    uint8_t* work;
};
static_assert(sizeof(HaarClassifierSpec) <= 64);

constexpr int64_t kHaarRecordsOffset = 64;

inline HaarRectRecord* haarRects(HaarClassifierSpec* s)
{
    return reinterpret_cast<HaarRectRecord*>(reinterpret_cast<uint8_t*>(s) + kHaarRecordsOffset +
                                             32 * int64_t(s->featureCount));
}
