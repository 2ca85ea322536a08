// Pyramidal Lucas-Kanade tracking: the state header and the window kernels
// shared by the tracker's units.
#pragma once

#include "zylvision.h"

#include <cstdint>

struct OptFlowPyrLKState {
    int32_t width;
    int32_t height;
    int32_t type;
    int32_t reserved;
    int32_t hint;
    int32_t winSize;
    uint8_t* work;
};
static_assert(sizeof(OptFlowPyrLKState) == 32);

// The window of the next image centred on a point, written only where the
// image covers it; pMin / pMax receive that part (pMax below pMin on an
// axis with nothing covered).
StatusCode ownCopySubpixIntersectInner_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize srcRoi, float* pDst,
                                               int32_t dstStep, RoiSize dstRoi, ImagePoint32f point, ImagePoint* pMin,
                                               ImagePoint* pMax);
StatusCode ownCopySubpixIntersectInner_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize srcRoi, float* pDst,
                                                  int32_t dstStep, RoiSize dstRoi, ImagePoint32f point,
                                                  ImagePoint* pMin, ImagePoint* pMax);
StatusCode ownCopySubpixIntersectInner_8u16u_C1R_Sfs(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoi,
                                                     uint16_t* pDst, int32_t dstStep, RoiSize dstRoi,
                                                     ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax,
                                                     int32_t scaleFactor);

// The first image's 8-bit window: the results of
// zyliCopySubpixIntersect_8u16u_C1R_Sfs, which serves any window not wholly
// inside the image.
StatusCode ownOptFlowTemplateWindow_8u16u_C1R_Sfs(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoi, uint16_t* pDst,
                                                  int32_t dstStep, RoiSize dstRoi, ImagePoint32f point,
                                                  ImagePoint* pMin, ImagePoint* pMax, int32_t scaleFactor);
// The float forms' first window: the results of zyliCopySubpixIntersect_32f_C1R
// and zyliCopySubpixIntersect_16u32f_C1R in the same way.
StatusCode ownOptFlowTemplateWindow_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize srcRoi, float* pDst,
                                            int32_t dstStep, RoiSize dstRoi, ImagePoint32f point, ImagePoint* pMin,
                                            ImagePoint* pMax);
StatusCode ownOptFlowTemplateWindow_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize srcRoi, float* pDst,
                                               int32_t dstStep, RoiSize dstRoi, ImagePoint32f point, ImagePoint* pMin,
                                               ImagePoint* pMax);

// Scharr derivatives (per pixel) of a rows x cols window: (rows - 2) x
// (cols - 2) outputs; scratch of rows x (cols - 2) floats each.
void ownOptFlowWindowDeriv_32f_C1R(const float* pSrc, int64_t srcStep, int64_t rows, int64_t cols, float* pDstX,
                                   int64_t dstXStep, float* pDstY, int64_t dstYStep, float* pBuf1, float* pBuf2);
void ownOptFlowWindowDeriv_16s_C1R(const int16_t* pSrc, int64_t srcStep, int64_t rows, int64_t cols, int16_t* pDstX,
                                   int64_t dstXStep, int16_t* pDstY, int64_t dstYStep, float* pBuf1, float* pBuf2);

// rows x cols bilinear samples of a 16-bit image (rows + 1 and cols + 1
// source pixels read); weights w00, w10, w01, w11 at 0, 4, 8, 12.
void ownOptFlowBilinear_16s_C1R(const int16_t* pSrc, int16_t* pDst, const float* pWeights, int64_t rows, int64_t cols,
                                int64_t srcStep, int64_t dstStep);

// Sums over a rows x cols region of the 8-bit form's windows (one row step
// in bytes; window values below 2^15): pSums receives bx = sum (a - b) gx,
// by = sum (a - b) gy and, when full, xx, xy, yy. Each row's sum is taken
// modulo 2^32 (xx and yy as unsigned, the others signed) before the rows
// are added.
void ownOptFlowSums_16s(const uint16_t* pA, const uint16_t* pB, const int16_t* pX, const int16_t* pY, int64_t step,
                        int64_t rows, int64_t cols, bool full, double* pSums);
// The float form's sums: per row, bx and by by fused steps in double
// precision column by column, the products of xx, xy, yy in single
// precision and summed in double; the rows' sums added top to bottom.
void ownOptFlowSums_32f(const float* pA, const float* pB, const float* pX, const float* pY, int64_t step,
                        int64_t rows, int64_t cols, bool full, double* pSums);

// The portable loops of the vector kernels above (the same results), for
// the tests.
StatusCode ownCopySubpixIntersectInnerPortable_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize srcRoi, float* pDst,
                                                       int32_t dstStep, RoiSize dstRoi, ImagePoint32f point,
                                                       ImagePoint* pMin, ImagePoint* pMax);
StatusCode ownCopySubpixIntersectInnerPortable_16u32f_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize srcRoi,
                                                          float* pDst, int32_t dstStep, RoiSize dstRoi,
                                                          ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax);
StatusCode ownCopySubpixIntersectInnerPortable_8u16u_C1R_Sfs(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoi,
                                                             uint16_t* pDst, int32_t dstStep, RoiSize dstRoi,
                                                             ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax,
                                                             int32_t scaleFactor);
void ownOptFlowWindowDerivPortable_32f_C1R(const float* pSrc, int64_t srcStep, int64_t rows, int64_t cols,
                                           float* pDstX, int64_t dstXStep, float* pDstY, int64_t dstYStep,
                                           float* pBuf1, float* pBuf2);
void ownOptFlowWindowDerivPortable_16s_C1R(const int16_t* pSrc, int64_t srcStep, int64_t rows, int64_t cols,
                                           int16_t* pDstX, int64_t dstXStep, int16_t* pDstY, int64_t dstYStep,
                                           float* pBuf1, float* pBuf2);
void ownOptFlowBilinearPortable_16s_C1R(const int16_t* pSrc, int16_t* pDst, const float* pWeights, int64_t rows,
                                        int64_t cols, int64_t srcStep, int64_t dstStep);
void ownOptFlowSumsPortable_32f(const float* pA, const float* pB, const float* pX, const float* pY, int64_t step,
                                int64_t rows, int64_t cols, bool full, double* pSums);
void ownOptFlowSumsPortable_16s(const uint16_t* pA, const uint16_t* pB, const int16_t* pX, const int16_t* pY,
                                int64_t step, int64_t rows, int64_t cols, bool full, double* pSums);
