// Flat morphology with border: the prepared mask, the engine that builds the
// pixels beyond a region and the kernel slots it calls.
//
// The object keeps the caller's mask padded to odd sizes mw' x mh' (0xFF set,
// 0 unset), the set columns of every row, a run per row and a word of shape
// flags. The engine cuts the region into edge strips built with the border
// copies and an interior read straight from the caller's image; a kernel slot
// then computes one region from a source whose surroundings are readable.
#pragma once

#include "zylbase.h"

#include <cstdint>
#include <cstring>

// The header of the object; the stored mask, the row lists and the run table
// follow it at kMorphHeaderBytes. The object lives unaligned in caller
// memory, so it is read and written through a local copy.
struct MorphBorderSpec {
    uint8_t* maskData;
    int32_t maskWidth;
    int32_t maskHeight;
    int32_t anchorX;
    int32_t anchorY;
    uint16_t* rowLists;
    int32_t rowsAreRuns;
    uint16_t* rowRuns;
    int32_t shapeFlags;
    int32_t isCross;
    int32_t isTemplate;
};

inline constexpr int64_t kMorphHeaderBytes = 136;
static_assert(sizeof(MorphBorderSpec) <= kMorphHeaderBytes);

// Shape flags.
inline constexpr int32_t kMorphFull = 0x2;
inline constexpr int32_t kMorphEmpty = 0x4;
inline constexpr int32_t kMorphEdgeEmpty = 0x8;
inline constexpr int32_t kMorphRuns = 0x10;
inline constexpr int32_t kMorphCross = 0x20;

inline MorphBorderSpec ownMorphReadSpec(const void* p)
{
    MorphBorderSpec s;
    std::memcpy(&s, p, sizeof s);
    return s;
}

// Sizes in 64 bits; the exports refuse what int32 cannot hold.
int64_t ownMorphBorderKernelBufSize(RoiSize roi, RoiSize odd, int32_t dataType, int32_t channels);
void ownMorphBorderGetSize(RoiSize roi, RoiSize mask, int32_t dataType, int32_t channels, int64_t* pSpecSize,
                           int64_t* pBufferSize);
void ownMorphBorderInitSpec(const uint8_t* pMask, RoiSize mask, void* pSpec, int32_t mode);
void ownMorphMaskShapeFlags(const uint8_t* mask, RoiSize odd, int32_t* pFlags);

// A kernel slot: see the engine for the contract.
using MorphSlot = void (*)(const void* pSrc, int64_t srcStep, void* pDst, int64_t dstStep, RoiSize roi,
                           RoiSize odd, const uint8_t* pMask, int32_t shapeFlags, uint8_t* pWork);

// The drivers, one instantiation per element type, layout and operation.
template <class T, int Ch, bool Max>
void ownMorphDriver(const void* pSrc, int64_t srcStep, void* pDst, int64_t dstStep, RoiSize roi, RoiSize odd,
                    const uint8_t* pMask, int32_t shapeFlags, uint8_t* pWork);

StatusCode ownMorphBorderEngine(const void* pSrc, int32_t srcStep, void* pDst, int32_t dstStep, RoiSize roi,
                                RoiSize odd, int32_t borderWord, const void* pBorderValue, uint8_t* pBuffer,
                                int32_t dataType, int32_t channels, int32_t operation, const uint8_t* pMask,
                                const MorphBorderSpec* pSpec);
