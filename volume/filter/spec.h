// Layouts of the volume filter spec objects in caller memory. The
// border spec object holds a pointer into itself, so it is valid only
// where its Init built it.
#pragma once

#include "zylimage.h"

#include <cstddef>
#include <cstdint>

struct VolumeFilterBorderSpec {
    int32_t kind;
    int64_t kw, kh, kd;
    const int16_t* weights16s;
    const float* weights32f;
    const double* weights64f;
    int32_t ax, ay, az;
    int32_t divisor;
    int32_t wide8u;
    int32_t wide16s;
};
static_assert(sizeof(VolumeFilterBorderSpec) == 80);
static_assert(offsetof(VolumeFilterBorderSpec, ax) == 56);

struct VolumeFilterMedianSpec {
    int32_t kind;
    int64_t kw, kh, kd;
    int32_t ax, ay, az;
    uint8_t unused[36];
};
static_assert(sizeof(VolumeFilterMedianSpec) == 80);

// Kernel slots: 0-7 weighted (data and weight type pairs), 8-12 median.
enum VolumeSlot : int32_t {
    SlotBorder8u16s = 0, SlotBorder16s16s = 1, SlotBorder16u16s = 2, SlotBorder32f = 3,
    SlotBorder8u32f = 4, SlotBorder16s32f = 5, SlotBorder16u32f = 6, SlotBorder64f = 7,
    SlotMedian8u = 8, SlotMedian16u = 9, SlotMedian16s = 10, SlotMedian32f = 11, SlotMedian64f = 12,
};

// Kernel extent and anchor, whichever spec object holds them.
struct VolumeWindow {
    int64_t kw, kh, kd;
    int64_t ax, ay, az;
};

// Buffer sizing; -1 when a size does not fit in 64 bits.
int64_t ownrFilterSlabBufSize(const VolumeSizeL* kernel, const VolumeSizeL* dst, DataTypeCode dataType, int64_t multiplier);
int64_t ownrFilterTapTableSize(const VolumeSizeL* kernel);
int64_t ownrMedianSortBufSize(const VolumeSizeL* kernel, DataTypeCode dataType);
int64_t ownrSampleSize(DataTypeCode dataType);

// Runs one filter over a destination box, with border handling; the
// arguments are checked by the callers. The size record is scratch.
StatusCode ownrFilterSliceEngine(const void* pSrc, int64_t srcPlaneStep, int64_t srcStep, void* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL* dstVolume, int32_t borderType, const void* pBorderValue, const void* pSpec, uint8_t* pBuffer, DataTypeCode dataType, int32_t numChannels, int32_t slot);

// Block kernels: the source pointer is the window corner of output (0,0,0).
using VolumeBlockKernel = void (*)(const uint8_t* src, int64_t srcPlaneStep, int64_t srcStep, uint8_t* dst, int64_t dstPlaneStep, int64_t dstStep, const VolumeSizeL* block, const void* spec, uint8_t* buffer);
VolumeBlockKernel ownrFilterBlockKernel(int32_t slot);
