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

// ---- The interface with 64-bit sizes ---------------------------------------
//
// A basic object is two pointers, the mask record (the analysed odd grid, as
// the object above builds it, under a header of its own) and the bit-image
// record. The composite object holds two basic objects, one for the mask as
// given and one for its point reflection. All of them live unaligned in
// caller memory and are read and written through local copies.

struct MorphMaskInfo {
    uint8_t* grid;
    int64_t maskWidth;
    int64_t maskHeight;
    int32_t anchorX;
    int32_t anchorY;
    int64_t gridWidth;
    int64_t gridHeight;
    int16_t* rowLists;
    int32_t rowsSingleRun;
    int16_t* rowRuns;
    int32_t shapeFlags;
    int32_t isCross;
    int32_t isDisc;
};

struct MorphBitInfo {
    uint8_t* maskData;
    uint8_t* maskZeroes;
    uint8_t* maskOnes;
    int64_t maskWidth;
    int64_t maskHeight;
    int32_t borderLeft;
    int32_t borderTop;
    int32_t borderRight;
    int32_t borderBottom;
    int64_t rowStep;
    int64_t roiWidth;
    int32_t bitMode;
};

struct MorphBasicSpec_L {
    MorphMaskInfo* maskInfo;
    MorphBitInfo* bitInfo;
};

struct MorphSpec_L {
    uint8_t* firstPart;
    uint8_t* secondPart;
    uint8_t* reflectedPart;
    int32_t noClamp;
};

inline constexpr int64_t kMorphInfoHeader = 160;
static_assert(sizeof(MorphMaskInfo) <= kMorphInfoHeader && sizeof(MorphBitInfo) <= kMorphInfoHeader);
static_assert(sizeof(MorphSpec_L) <= 64);

template <class T>
inline T ownMorphLoad(const void* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

StatusCode ownMorphGetBufferSize_L(const RoiSizeL* pRoi, const RoiSizeL* pMask, int32_t dataType, int32_t channels,
                                   int64_t* pSize);
StatusCode ownMorphGetSpecSize_L(const RoiSizeL* pRoi, const RoiSizeL* pMask, int64_t* pSize);
StatusCode ownMorphInit_L(const RoiSizeL* pRoi, const uint8_t* pMask, const RoiSizeL* pMaskSize, void* pSpec);
StatusCode ownMorphGetSizes_L(const RoiSizeL* pRoi, const RoiSizeL* pMask, int32_t dataType, int32_t channels,
                              int64_t* pInfoSize, int64_t* pEngineBuffer);

// The dilation and erosion with 64-bit sizes behind the exports: checks,
// border word, then the engine. Op 0 dilates, 1 erodes.
template <class T, int Ch>
StatusCode ownMorphDriver_L(int32_t op, const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep,
                            const RoiSizeL* pRoi, int32_t borderType, const T* pBorderValue, const void* pSpec,
                            uint8_t* pBuffer);

// The bit-image dilation (or erosion) with 64-bit sizes behind the exports.
StatusCode ownMorphBit_1u_L(bool dilate, const uint8_t* pSrc, int64_t srcStep, int32_t srcBitOffset, uint8_t* pDst,
                            int64_t dstStep, int32_t dstBitOffset, const RoiSizeL* pRoi, int32_t borderType,
                            const uint8_t* pBorderValue, const void* pSpec, uint8_t* pBuffer);
