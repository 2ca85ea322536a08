// Layout of the Haar classifier object shared by its Init, query and apply
// units. The object begins at the caller's pointer (no kind tag, no
// realignment); the feature records start 64 bytes in, the rectangle
// records follow them, and the work area starts at the next 64-byte boundary.
#pragma once

#include "zylvision.h"

#include <cstdint>
#include <cstring>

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

// The object starts at whatever address the caller gives, so its header
// and records are read and written through local copies.
inline HaarClassifierSpec haarReadSpec(const void* p)
{
    HaarClassifierSpec s;
    std::memcpy(&s, p, sizeof s);
    return s;
}
inline void haarWriteSpec(void* p, const HaarClassifierSpec& s)
{
    std::memcpy(p, &s, sizeof s);
}

// A read-only view of an initialised object.
struct HaarView {
    HaarClassifierSpec h;
    const uint8_t* features;  // first feature record
    const uint8_t* rects;     // first rectangle record

    explicit HaarView(const void* p)
        : h(haarReadSpec(p)), features(static_cast<const uint8_t*>(p) + kHaarRecordsOffset),
          rects(features + 32 * int64_t(h.featureCount))
    {
    }
    HaarFeatureRecord feature(int32_t i) const
    {
        HaarFeatureRecord f;
        std::memcpy(&f, features + 32 * int64_t(i), sizeof f);
        return f;
    }
    // Index of a feature's first rectangle record.
    int64_t firstRect(const HaarFeatureRecord& f) const
    {
        return (reinterpret_cast<const uint8_t*>(f.rects) - rects) / int64_t(sizeof(HaarRectRecord));
    }
};

inline const uint8_t* haarRect(const uint8_t* rects, int64_t k)
{
    return rects + int64_t(sizeof(HaarRectRecord)) * k;
}
inline int32_t haarPoint(const uint8_t* rects, int64_t k, int j)
{
    int32_t v;
    std::memcpy(&v, haarRect(rects, k) + 4 * j, 4);
    return v;
}
inline float haarWeightF(const uint8_t* rects, int64_t k)
{
    float v;
    std::memcpy(&v, haarRect(rects, k) + 32, 4);
    return v;
}
inline int32_t haarWeightI(const uint8_t* rects, int64_t k)
{
    int32_t v;
    std::memcpy(&v, haarRect(rects, k) + 32, 4);
    return v;
}
