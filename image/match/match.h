// Template matching: the parameter record of one call, the sizing that
// chooses the transform tiles and cuts the caller's work buffer, and the
// drivers of the two families (normalised cross-correlation and squared
// distance) in their valid and full-or-same forms.
#pragma once

#include "zylimage.h"

#include <cstdint>

struct MatchParams {
    int32_t algType;
    int32_t srcType;
    int32_t dstType;
    RoiSize srcSize;
    RoiSize tplSize;
    RoiSize tileSize;
    RoiSize dstSize;
    RoiSize tileOutSize;
    int32_t orderX;
    int32_t orderY;
    int32_t fftSpecSize;
    int32_t fftInitSize;
    int32_t fftWorkSize;
    int32_t normBufSize;
    int32_t tileBufSize;
};

constexpr int32_t kMatchShapeFull = 0, kMatchShapeValid = 1, kMatchShapeSame = 2;

inline int32_t matchAlg(int32_t a) { return a & 0xFF; }
inline int32_t matchNorm(int32_t a) { return (a >> 8) & 0xFF; }
inline int32_t matchShape(int32_t a) { return (a >> 16) & 0xFF; }

// Fill fields 6-15 from algType, srcSize and tplSize; *pTotal receives the
// buffer size. StatusBadAlgType for codes outside the family's set, the
// transform size query's failure, or StatusSizeOverflow when the buffer
// would not fit an int32.
StatusCode owniCrossCorrNormSetup(MatchParams* p, int64_t* pTotal);
StatusCode owniSqrDistanceNormSetup(MatchParams* p, int64_t* pTotal);

StatusCode owniCrossCorrNormValid(const void* pSrc, int32_t srcStep, const void* pTpl, int32_t tplStep, void* pDst,
                                  int32_t dstStep, int32_t scaleFactor, const MatchParams* p, uint8_t* pBuffer);
StatusCode owniCrossCorrNormFullSame(const void* pSrc, int32_t srcStep, const void* pTpl, int32_t tplStep, void* pDst,
                                     int32_t dstStep, int32_t scaleFactor, const MatchParams* p, uint8_t* pBuffer);
StatusCode owniSqrDistanceNormValid(const void* pSrc, int32_t srcStep, const void* pTpl, int32_t tplStep, void* pDst,
                                    int32_t dstStep, int32_t scaleFactor, const MatchParams* p, uint8_t* pBuffer);
StatusCode owniSqrDistanceNormFullSame(const void* pSrc, int32_t srcStep, const void* pTpl, int32_t tplStep,
                                       void* pDst, int32_t dstStep, int32_t scaleFactor, const MatchParams* p,
                                       uint8_t* pBuffer);

// Direct correlation coefficients (valid shape) for small outputs.
StatusCode owniCrossCorrCoeffDirect_32f(const float* pSrc, int32_t srcStep, RoiSize srcSize, const float* pTpl,
                                        int32_t tplStep, RoiSize tplSize, float* pDst, int32_t dstStep);
StatusCode owniCrossCorrCoeffDirect_8u32f(const uint8_t* pSrc, int32_t srcStep, RoiSize srcSize, const uint8_t* pTpl,
                                          int32_t tplStep, RoiSize tplSize, float* pDst, int32_t dstStep);
StatusCode owniCrossCorrCoeffDirect_8u_Sfs(const uint8_t* pSrc, int32_t srcStep, RoiSize srcSize,
                                           const uint8_t* pTpl, int32_t tplStep, RoiSize tplSize, uint8_t* pDst,
                                           int32_t dstStep, float scale);
