// The usual chamfer step costs for masks of side 3 and 5.
#include "zylvision.h"

#include <bit>
#include <cstdint>

namespace {

struct MaskEntry {
    uint32_t f[3]; // float bit patterns
    int32_t i[3];
};

// Indexed by (side == 5) * 3 + norm.
constexpr MaskEntry kMasks[6] = {
    {{0x3F800000u, 0x3F800000u, 0u}, {1, 1, 0}},
    {{0x3F800000u, 0x40000000u, 0u}, {1, 2, 0}},
    {{0x3F747AE1u, 0x3FAF4539u, 0u}, {2, 3, 0}},
    {{0x3F800000u, 0x3F800000u, 0x40000000u}, {1, 1, 2}},
    {{0x3F800000u, 0x40000000u, 0x40400000u}, {1, 2, 3}},
    {{0x3F800000u, 0x3FB33333u, 0x400C9A02u}, {5, 7, 11}},
};

StatusCode maskChecks(const void* p, int kerSize, int norm)
{
    if (!p)
        return StatusNullPointer;
    if (kerSize != 5 && kerSize != 3)
        return StatusBadSize;
    if (uint32_t(norm) > 2u)
        return StatusBadArgument;
    return StatusOk;
}

} // namespace

extern "C" {

ZYLVISION_API StatusCode zyliGetDistanceTransformMask_32f(int kerSize, int norm, float* pMetrics)
{
    const StatusCode st = maskChecks(pMetrics, kerSize, norm);
    if (st != StatusOk)
        return st;
    const MaskEntry& e = kMasks[(kerSize == 5) * 3 + norm];
    for (int k = 0; k < (kerSize == 5 ? 3 : 2); ++k)
        pMetrics[k] = std::bit_cast<float>(e.f[k]);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliGetDistanceTransformMask_32s(int kerSize, int norm, int32_t* pMetrics)
{
    const StatusCode st = maskChecks(pMetrics, kerSize, norm);
    if (st != StatusOk)
        return st;
    const MaskEntry& e = kMasks[(kerSize == 5) * 3 + norm];
    for (int k = 0; k < (kerSize == 5 ? 3 : 2); ++k)
        pMetrics[k] = e.i[k];
    return StatusOk;
}

// The older combined code: 10 x side + norm. The norm is tested first, so a
// bad norm wins over a null pointer.
ZYLVISION_API StatusCode zyliGetDistanceTransformMask(int maskType, float* pMetrics)
{
    const int side = maskType / 10;
    const int norm = maskType % 10;
    if (uint32_t(norm) > 2u)
        return StatusBadArgument;
    return zyliGetDistanceTransformMask_32f(side, norm, pMetrics);
}

} // extern "C"
