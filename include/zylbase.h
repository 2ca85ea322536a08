/* zylbase.h - types, status codes and shared codes of the zyl libraries, and
 * the interface of zylcore, the small core library they call for allocation
 * and processor facts.
 *
 * Compiles as C99 and as C++. Every library header includes this one.
 */
#ifndef ZYLBASE_H
#define ZYLBASE_H

#include <stddef.h>
#include <stdint.h>

#if defined(__GNUC__)
#define ZYL_EXPORT_ATTR __attribute__((visibility("default")))
#else
#define ZYL_EXPORT_ATTR
#endif

/* Export macro of zylcore; each library header defines its own. */
#define ZYLCORE_API ZYL_EXPORT_ATTR

#ifdef __cplusplus
extern "C" {
#endif

/* ---------------------------------------------------------------------------
 * Status codes. 0 is success, negative values are errors (nothing useful was
 * written, or the work stopped), positive values are warnings (the work was
 * done, or left undone, for a reason the caller may want to know).
 * ------------------------------------------------------------------------- */
typedef int32_t StatusCode;

enum {
    StatusInplaceNotSupported = -9998,
    StatusIirIirShortLength = -234,
    StatusBadWarpKind = -233,
    StatusSizeOverflow = -232,
    StatusBadWarpDirection = -231,
    StatusBadFilterCombo = -230,
    StatusBadSpeckleNorm = -229,
    StatusBadAlgType = -228,
    StatusBadSrcOffset = -227,
    StatusBadBorderType = -225,
    StatusBadDitherType = -224,
    StatusLzoOverrun = -214,
    StatusBadRoundMode = -213,
    StatusBadDecimationType = -212,
    StatusBadWeight = -211,
    StatusQualityDenominator = -210,
    StatusBadRipple = -209,
    StatusBadCutoffFreq = -208,
    StatusBadIirGenOrder = -206,
    StatusBadStreamData = -200,
    StatusSingularMatrix = -195,
    StatusBadSparsePosition = -194,
    StatusBadMatrixStride = -182,
    StatusBadNoiseLevel = -125,
    StatusStepNotMultiple = -108,
    StatusBadHistLevels = -107,
    StatusBadLutLevels = -106,
    StatusBadChannelOrder = -60,
    StatusBadDataType = -59,
    StatusBadQuadrangle = -58,
    StatusBadTransform = -57,
    StatusBadMetrics = -56,
    StatusBadNoise = -55,
    StatusBadLevels = -54,
    StatusBadChannelCount = -53,
    StatusBadChannelOfInterest = -52,
    StatusBadDivisor = -51,
    StatusBadAlphaType = -50,
    StatusBadValueRange = -49,
    StatusUnsupportedParam = -47,
    StatusBadKaiserAlpha = -39,
    StatusStepTooSmall = -37,
    StatusNegativeEpsilon = -36,
    StatusBadAnchor = -34,
    StatusBadMaskSize = -33,
    StatusBadShift = -32,
    StatusBadSampleFactor = -31,
    StatusBadSamplePhase = -30,
    StatusBadFactor = -29,
    StatusBadPhase = -28,
    StatusBadTapsLength = -26,
    StatusBadFilterOrder = -25,
    StatusBadResizeFactor = -24,
    StatusBadInterpolation = -23,
    StatusBadAxis = -22,
    StatusZeroMoment = -21,
    StatusNegativeLevel = -20,
    StatusBadThreshold = -19,
    StatusBadFftFlag = -18,
    StatusBadFftOrder = -17,
    StatusBadStep = -16,
    StatusBadMode = -14,
    StatusBadContext = -13,
    StatusBadScaleRange = -12,
    StatusOutOfRange = -11,
    StatusDivByZero = -10,
    StatusNoMemory = -9,
    StatusNullPointer = -8,
    StatusBadRange = -7,
    StatusBadSize = -6,
    StatusBadArgument = -5,
    StatusLimitReached = -4,
    StatusNotSupported = -3,
    StatusFailed = -2,
    StatusError = -1,
    StatusOk = 0,
    StatusWarnNoOperation = 1,
    StatusWarnDivByZero = 2,
    StatusWarnSqrtNegArg = 3,
    StatusWarnInvZero = 4,
    StatusWarnEvenMaskSize = 5,
    StatusWarnLnZeroArg = 7,
    StatusWarnLnNegArg = 8,
    StatusWarnMaxOrderNaN = 9,
    StatusWarnOverflow = 12,
    StatusWarnUnderflow = 17,
    StatusWarnSingularity = 18,
    StatusWarnDomain = 19,
    StatusWarnQuadNotAffine = 28,
    StatusWarnRoiOutsideSource = 29,
    StatusWarnNoIntersection = 30,
    StatusWarnSrcExhausted = 32,
    StatusWarnDstFull = 33,
    StatusWarnOddSize = 35,
    StatusWarnAsymmetricKernel = 38,
    StatusWarnPyramidOdd = 38,
    StatusWarnEvenWeight = 39,
    StatusWarnVolumeRoiOutside = 40,
    StatusWarnAntialiasIgnored = 46,
    StatusWarnBwtSortFallback = 47,
    StatusWarnSizeReduced = 48,
    StatusWarnAccuracyFlagIgnored = 52,
    StatusWarnCrcGeneric = 53
};

/* ---------------------------------------------------------------------------
 * Element types. Real types are the <stdint.h> integers, float and double;
 * complex types hold the real part first.
 * ------------------------------------------------------------------------- */
typedef uint16_t Zyl16f; /* IEEE 754 binary16, as its bit pattern */

typedef struct Zyl8sc { int8_t re; int8_t im; } Zyl8sc;
typedef struct Zyl16sc { int16_t re; int16_t im; } Zyl16sc;
typedef struct Zyl32sc { int32_t re; int32_t im; } Zyl32sc;
typedef struct Zyl64sc { int64_t re; int64_t im; } Zyl64sc;
typedef struct Zyl16fc { Zyl16f re; Zyl16f im; } Zyl16fc;
typedef struct Zyl32fc { float re; float im; } Zyl32fc;
typedef struct Zyl64fc { double re; double im; } Zyl64fc;

/* Region sizes. RoiSize is passed by value as one 64-bit word, width low. */
typedef struct RoiSize { int32_t width; int32_t height; } RoiSize;
typedef struct RoiSizeL { int64_t width; int64_t height; } RoiSizeL;
/* A position in pixels (an anchor, an offset), passed by value as one
 * 64-bit word (x low). */
typedef struct ImagePoint { int32_t x; int32_t y; } ImagePoint;
typedef ImagePoint PixelPoint;
/* A rectangle of pixels: its top-left corner and its size. */
typedef struct RoiRect { int32_t x; int32_t y; int32_t width; int32_t height; } RoiRect;
typedef struct RoiRectL { int64_t x; int64_t y; int64_t width; int64_t height; } RoiRectL;
/* A pixel of a region (a tile offset, a seed): passed by value as one 64-bit
 * word, x in the low half (the image and vision libraries both take it). */
typedef struct RoiPoint { int32_t x; int32_t y; } RoiPoint;
typedef struct RoiPointL { int64_t x; int64_t y; } RoiPointL;

/* The constant record each library's GetLibVersion returns. */
typedef struct LibVersionRecord {
    int32_t major;
    int32_t minor;
    int32_t update;
    int32_t build;
    char targetCode[4];
    const char* name;
    const char* version;
    const char* buildDate;
} LibVersionRecord;

/* ---------------------------------------------------------------------------
 * Shared codes
 * ------------------------------------------------------------------------- */

/* BorderKind: low four bits the kind, the next four bits say which sides of
 * the region have their outside pixels in memory (read instead of built). */
typedef int32_t BorderKind;
enum {
    BorderReplicate = 1,     /* repeat the edge pixel */
    BorderMirror = 3,        /* mirror without repeating the edge pixel */
    BorderMirrorRepeat = 4,  /* mirror repeating the edge pixel */
    BorderConstant = 6,      /* a constant value passed beside the word */
    BorderTransparent = 7,   /* warps: write only pixels that map inside */
    BorderInMemTop = 0x10,
    BorderInMemBottom = 0x20,
    BorderInMemLeft = 0x40,
    BorderInMemRight = 0x80,
    BorderInMem = 0xF0
};

typedef int32_t InterpolationKind;
enum {
    InterpNearest = 1,
    InterpLinear = 2,
    InterpCubic = 4,         /* volumes: Lagrange cubic */
    InterpBSpline = 5,       /* volumes only */
    InterpCatmullRom = 6,
    InterpCubicB05C03 = 7,   /* volumes only: cubic with B = 1/2, C = 3/10 */
    InterpSuper = 8,
    InterpLanczos = 16
};

typedef int32_t DataTypeCode;
enum {
    DataType8u = 1,
    DataType16u = 5,
    DataType16s = 7,
    DataType32u = 9,
    DataType32s = 11,
    DataType32f = 13,
    DataType32fc = 14,
    DataType64u = 15,
    DataType64s = 17,
    DataType64f = 19,
    DataType64fc = 20
};

typedef int32_t MaskSizeCode;
enum {
    MaskSize1x3 = 13,
    MaskSize1x5 = 15,
    MaskSize3x1 = 31,
    MaskSize3x3 = 33,
    MaskSize5x1 = 51,
    MaskSize5x5 = 55
};

typedef int32_t RoundModeCode;
enum {
    RoundZero = 0,     /* toward zero */
    RoundNear = 1,     /* to nearest, ties to even */
    RoundFinancial = 2 /* to nearest, ties away from zero */
};

typedef int32_t AlgTypeCode;
enum {
    AlgAuto = 0,
    AlgDirect = 1,
    AlgFft = 2
};

typedef int32_t FftNormFlag;
enum {
    FftDivFwdByN = 1,
    FftDivInvByN = 2,
    FftDivBySqrtN = 4,
    FftNoDivByAny = 8
};

/* ---------------------------------------------------------------------------
 * zylcore
 *
 * Feature masks of ownGetFeature. A mask may combine several bits; the answer
 * is nonzero only when the processor (and the operating system, for register
 * state) supports every feature in it.
 *
 *   FeatureCrc32c      0x80          CRC-32C instruction (SSE4.2)
 *   FeatureClmul       0x800         carry-less multiplication (PCLMULQDQ)
 *   FeatureF16c        0x4000        half-precision conversions (F16C)
 *   FeatureAvx2        0x8000        256-bit integer vectors (AVX2)
 *   FeatureFma         0x10000       fused multiply-add (FMA3)
 *   FeatureBmi2        0x20000       BMI2 bit manipulation
 *   FeatureAvx512      0x100000      512-bit vectors with masks (AVX-512 F,
 *                                    BW, DQ, VL)
 *   FeatureDotBytes    0x8000000     byte dot products into 32-bit lanes
 *                                    (AVX512-VNNI or AVX-VNNI)
 *   FeatureWidePermute 0x20000000    512-bit lane permutes (AVX-512 F)
 *   FeatureBytePermute 0x400000000   512-bit byte permutes (AVX-512 VBMI)
 *   FeatureWideClmul   0x800000000   carry-less multiplication on 512-bit
 *                                    vectors (VPCLMULQDQ with AVX-512)
 *   FeatureHalfArith   0x1000000000  half-precision arithmetic (AVX512-FP16)
 * ------------------------------------------------------------------------- */
#define FeatureCrc32c      UINT64_C(0x80)
#define FeatureClmul       UINT64_C(0x800)
#define FeatureF16c        UINT64_C(0x4000)
#define FeatureAvx2        UINT64_C(0x8000)
#define FeatureFma         UINT64_C(0x10000)
#define FeatureBmi2        UINT64_C(0x20000)
#define FeatureAvx512      UINT64_C(0x100000)
#define FeatureDotBytes    UINT64_C(0x8000000)
#define FeatureWidePermute UINT64_C(0x20000000)
#define FeatureBytePermute UINT64_C(0x400000000)
#define FeatureWideClmul   UINT64_C(0x800000000)
#define FeatureHalfArith   UINT64_C(0x1000000000)

/* Allocation: 64-byte aligned blocks; null for a size below 1 or one the
 * system refuses. Free accepts null. */
ZYLCORE_API void* zylMalloc(int32_t len);
ZYLCORE_API void* zylMalloc_L(int64_t len);
ZYLCORE_API void zylFree(void* ptr);

/* Rounds ptr up to the next multiple of alignBytes (below 2: ptr itself). */
ZYLCORE_API void* zylAlignPtr(void* ptr, int32_t alignBytes);

/* Size in bytes of the largest processor cache, and of a cache line.
 * StatusOk when the size was found, StatusNullPointer for a null pointer,
 * StatusNotSupported when the processor and system do not tell. */
ZYLCORE_API StatusCode zylGetMaxCacheSizeB(int32_t* pSizeBytes);
ZYLCORE_API StatusCode zyl_get_cache_line_size(int32_t* pSizeBytes);

/* Nonzero when every feature of the mask is present (table above). */
ZYLCORE_API int32_t ownGetFeature(uint64_t featureMask);

/* Flush-to-zero and denormals-are-zero of the calling thread's SSE unit.
 * zylSetFlushToZero with a nonzero value sets flush-to-zero and masks the
 * underflow exception (flush-to-zero needs it masked); with 0 it clears
 * flush-to-zero. pUMask, when not null, receives the underflow mask bit
 * (1 masked) as it was before the call. zylSetDenormAreZeros returns
 * StatusNotSupported on a processor without denormals-are-zero. */
ZYLCORE_API StatusCode zylSetFlushToZero(int32_t value, uint32_t* pUMask);
ZYLCORE_API StatusCode zylSetDenormAreZeros(int32_t value);

#ifdef __cplusplus
}
#endif

#endif /* ZYLBASE_H */
