// The separable resize filter's spec object: per axis the reduced ratio
// and, for each phase of one period, the windowed-sinc weights as floats and
// as integers summing to 512; the compute call's work area ends the object.
//
// Unlike ResizeSpec it is used at the caller's address as given, keeps its
// kind tag behind the two axis records, and holds pointers into itself. As
// that address may have any alignment, the records are packed (alignment 1)
// with the padding of their natural layout written out.
#pragma once

#include "zylimage.h"

#include <cstdint>

inline constexpr int32_t kResizeFilterIdHann = 0x4B617378;
inline constexpr int32_t kResizeFilterIdLanczos = 0x4B617379;

struct __attribute__((packed)) ResizeFilterAxis {
    int32_t srcLength;
    int32_t dstLength;
    int32_t srcPeriod;
    int32_t dstPeriod;
    float firstPos;
    int32_t radius;
    int32_t tapCount;
    int32_t pad;
    float** phaseWeights;
    int32_t** phaseIntWeights;
    float* phaseWeightSums;
    int32_t* phaseBase;
    int32_t* phaseOnSample;
};

struct __attribute__((packed)) ResizeFilterSpec {
    ResizeFilterAxis vert;
    ResizeFilterAxis horz;
    int32_t id;
    int32_t filterCode;
    int32_t lobes;
    int32_t pad;
    uint8_t* workBuffer;
};

static_assert(sizeof(ResizeFilterAxis) == 72 && alignof(ResizeFilterSpec) == 1 && sizeof(ResizeFilterSpec) == 168);

// The passes of the compute call (image/resize/filter_passes.cpp). Steps in
// bytes; src at the first real sample inside a bordered region.
void ownResizeFilterCol_8u(const uint8_t* src, uint8_t* dst, int64_t srcStep, int64_t dstStep, int32_t width,
                           int32_t height, const ResizeFilterSpec* spec);
void ownResizeFilterRow_8u(const uint8_t* src, uint8_t* dst, int64_t srcStep, int64_t dstStep, int32_t width,
                           int32_t height, const ResizeFilterAxis* axis, int32_t filterIsOne);
