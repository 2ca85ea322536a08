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

// Size arithmetic on caller input: products and sums of non-negative values
// that saturate at INT64_MAX instead of wrapping (every size query refuses
// what int32 cannot hold).
inline int64_t ownMorphMul(int64_t a, int64_t b)
{
    int64_t r;
    return __builtin_mul_overflow(a, b, &r) ? INT64_MAX : r;
}
inline int64_t ownMorphAdd(int64_t a, int64_t b)
{
    int64_t r;
    return __builtin_add_overflow(a, b, &r) ? INT64_MAX : r;
}
inline int64_t ownMorphUp(int64_t v, int64_t to)
{
    return v > INT64_MAX - (to - 1) ? INT64_MAX : (v + to - 1) / to * to;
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

// The full integer rectangles with the border inside the passes (see the
// kernels); false where the edge strips are taken instead.
using MorphSidesSlot = bool (*)(const void* pSrc, int64_t srcStep, void* pDst, int64_t dstStep, RoiSize roi,
                                RoiSize odd, int32_t word, const void* value, uint8_t* pWork);
template <class T, int Ch, bool Max>
bool ownMorphSidesDriver(const void* pSrc, int64_t srcStep, void* pDst, int64_t dstStep, RoiSize roi, RoiSize odd,
                         int32_t word, const void* value, uint8_t* pWork);

StatusCode ownMorphBorderEngine(const void* pSrc, int32_t srcStep, void* pDst, int32_t dstStep, RoiSize roi,
                                RoiSize odd, int32_t borderWord, const void* pBorderValue, uint8_t* pBuffer,
                                int32_t dataType, int32_t channels, int32_t operation, const uint8_t* pMask,
                                const MorphBorderSpec* pSpec);

// The object of the compound operations: two flat objects, one for the mask
// as given and one for its point reflection, then the reflected mask. The
// second pass uses pSpecSecond, which the mode setter may point at the
// first object; pSpecReflected and noClamp keep what it needs to switch back.
struct MorphAdvSpec {
    uint8_t* pSpecFirst;
    uint8_t* pSpecSecond;
    int32_t passBufSize;
    uint8_t* pSpecReflected;
    int32_t noClamp;
};
inline constexpr int64_t kMorphAdvHeader = 64;
static_assert(sizeof(MorphAdvSpec) <= kMorphAdvHeader);

// The object of the bit-image dilation and erosion with border: this
// header, then the mask copy, the zero-mask table and the one-mask table,
// align16(mw * mh) bytes each.
struct MorphBorderSpec_1u {
    uint8_t* maskBytes;
    uint8_t* maskZeroTable;
    uint8_t* maskOneTable;
    void* reserved0;
    void* reserved1;
    int32_t maskWidth;
    int32_t maskHeight;
    int32_t anchorX;
    int32_t anchorY;
    int32_t rightCols;
    int32_t bottomRows;
    int32_t rowStep;
    int32_t reserved2;
    int32_t reserved3;
    int32_t reserved4;
    int32_t roiWidth;
    int32_t reserved5;
    int32_t maskState;
};
inline constexpr int64_t kBitsHeader = 144;
static_assert(sizeof(MorphBorderSpec_1u) <= kBitsHeader);

// The differences of the top-hat, black-hat and gradient, row by row over n
// elements: o = b - a, saturated for the integer types (o may be a or b);
// and negative values made zero in place.
template <class T>
void ownMorphDiffRows(const T* a, int64_t as, const T* b, int64_t bs, T* o, int64_t os, int64_t n, int64_t h);
template <class T>
void ownMorphClampRows(T* o, int64_t os, int64_t n, int64_t h);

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

// The bit-image engine of both families: W x H pixels (bit offsets of any
// size) from the extended source the border gives: kind 1 or 6 (value 0 or
// 1) with the sides in memory flagged as 0x10 top, 0x20 bottom, 0x40 left,
// 0x80 right, or kind 0 with all four. The work area holds mask-height rows
// of borderLeft + W + borderRight bytes and one of W.
void ownMorphBitsRun(bool dilate, const uint8_t* src, int64_t ss, int32_t so, uint8_t* dst, int64_t ds, int32_t dof,
                     int64_t W, int64_t H, int32_t kind, uint32_t sides, int value, const MorphBitInfo& bi,
                     uint8_t* work);

// d = d AND NOT a pixel by pixel (a AND NOT d when operandFirst); bit
// offsets 0..7, the bits outside the w pixels kept.
void ownMorphAndNot_1u(const uint8_t* a, int64_t as, int32_t ao, uint8_t* d, int64_t ds, int32_t dof, int64_t w,
                       int64_t h, bool operandFirst);
