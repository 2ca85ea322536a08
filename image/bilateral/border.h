// Bilateral filter with border: the record, its sizes, and the engine that
// filters a region through a ring of border-extended rows.
//
// Record (in the caller's spec buffer, at the first multiple of 8 strictly
// above the buffer's address; the buffer's first byte holds that distance):
// tag, filter code, distance, data type, channels, radius, the two variances,
// then the tables. The long form widens channels and radius to 64 bits.
// Tables: 8u: 256 x channels range weights, then the spatial weights; 32f:
// the range coefficient -0.5 / rangeVariance, then the spatial weights.
// Spatial weights: radius 1: s1; radius 2: s4, s2, s1; larger radii one entry
// per disk offset in raster order, except 32f three channels, which keeps one
// quadrant (the axis d = r .. 1, then for dy = r - 1 .. 1 the offsets
// dx = n .. 1 inside the disk).
#pragma once

#include "zylimage.h"

#include <cstdint>

namespace ownbil {

inline constexpr int32_t kBorderTag = 0x4B61738D;
inline constexpr int32_t kFilterGauss = 100;
inline constexpr int32_t kDistanceL1 = 2;

// The largest radius whose record and disk count are computed; any larger
// radius needs a work buffer beyond 2^31 - 1 bytes (4 r^2 bytes at least).
inline constexpr int64_t kMaxRadius = 23170;

struct Header32 {
    int32_t tag, filter, distance, type, channels, radius;
    float rangeVariance, spatialVariance;
};
struct HeaderL {
    int32_t tag, filter, distance, type;
    int64_t channels, radius;
    float rangeVariance, spatialVariance;
};
static_assert(sizeof(Header32) == 32 && sizeof(HeaderL) == 40);

// Offsets (dx, dy) with dx^2 + dy^2 <= r^2.
int64_t ownDiskCount(int64_t r);
// The widest |dx| in row dy of the disk of radius r.
int64_t ownDiskHalfRow(int64_t r, int64_t dy);

// Record size (header + 8 + tables) and work-buffer size; both -1 when they
// cannot be represented in 64 bits (never for radii up to kMaxRadius).
int64_t ownSpecBytes(bool longForm, int64_t r, int32_t type, int32_t channels);
int64_t ownBufferBytes(int64_t w, int64_t h, int64_t r, int32_t type, int32_t channels);

// The engine's view of a checked call.
struct Call {
    const uint8_t* src;
    int64_t srcStep;
    uint8_t* dst;
    int64_t dstStep;
    int64_t w, h;
    int border;
    const void* value;
    int64_t r;
    const float* tables;
    uint8_t* buffer;
    bool longForm;
};

void ownFilterBilateralBorderEngine_8u_C1(const Call& c);
void ownFilterBilateralBorderEngine_8u_C3(const Call& c);
void ownFilterBilateralBorderEngine_32f_C1(const Call& c);
void ownFilterBilateralBorderEngine_32f_C3(const Call& c);

} // namespace ownbil
