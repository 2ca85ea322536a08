// Remapping through coordinate maps: the routine shapes, the kernel tables
// the bodies dispatch through, the per-pixel helpers near the image edges,
// and the row kernels the bilinear warps call with coordinate rows of their
// own.
#pragma once

#include "zylbase.h"

#include <array>
#include <cstdint>

// Every table entry: the whole destination region at once. Bounds are the
// inclusive source region (xMin, yMin, xMax, yMax) and the last column and
// row of the whole source image. Maps are float for every type but 64f.
using RemapRoiKernel = void (*)(const void* pSrc, int32_t srcStep, void* pDst, int32_t dstStep, const void* pxMap,
                                int32_t xMapStep, const void* pyMap, int32_t yMapStep, int32_t width, int32_t height,
                                int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX,
                                int32_t lastSrcY);

// Entry order within a group: nearest, linear, cubic, Catmull-Rom, Lanczos;
// layouts C1, C3, C4, AC4.
enum RemapLayout { RemapC1, RemapC3, RemapC4, RemapAC4, RemapLayoutCount };
constexpr int kRemapKinds = 5;
using RemapTypeTable = RemapRoiKernel[RemapLayoutCount][kRemapKinds];

// Per element type: [0] the plain table, [1] the edge-blending one.
extern const RemapTypeTable RemapKernelTable_8u[2];
extern const RemapTypeTable RemapKernelTable_16u[2];
extern const RemapTypeTable RemapKernelTable_16s[2];
extern const RemapTypeTable RemapKernelTable_32f[2];
extern const RemapTypeTable RemapKernelTable_64f[2];

// The bodies the volume remap calls for a volume of depth one.
StatusCode ownRemap_8u_C1R(const uint8_t* pSrc, RoiSize srcSize, int32_t srcStep, RoiRect* srcRoi, const float* pxMap,
                           int32_t xMapStep, const float* pyMap, int32_t yMapStep, uint8_t* pDst, int32_t dstStep,
                           RoiSize dstRoiSize, int32_t interpolation);
StatusCode ownRemap_16u_C1R(const uint16_t* pSrc, RoiSize srcSize, int32_t srcStep, RoiRect* srcRoi,
                            const float* pxMap, int32_t xMapStep, const float* pyMap, int32_t yMapStep,
                            uint16_t* pDst, int32_t dstStep, RoiSize dstRoiSize, int32_t interpolation);
StatusCode ownRemap_32f_C1R(const float* pSrc, RoiSize srcSize, int32_t srcStep, RoiRect* srcRoi, const float* pxMap,
                            int32_t xMapStep, const float* pyMap, int32_t yMapStep, float* pDst, int32_t dstStep,
                            RoiSize dstRoiSize, int32_t interpolation);

// Constant weight tables: Lanczos-3 sampled every 1/100 (entries 300 and 301
// are 0), and the 14-bit Lagrange weights of the first two of four nodes,
// sampled every 1/512 of a pixel.
extern const std::array<float, 302> LanczosTable;
struct LagrangePair {
    int16_t a, b;
};
extern const std::array<LagrangePair, 1537> LagrangeWeightTable;

// Clamped tap indices: i = trunc(x + 1e-7), taps i - 1 .. i + 2 (four) or
// i - 2 .. i + 3 (six), each clamped into 0 .. n - 1; any x (NaN, beyond
// the int32 range) gives indices in range.
void ownTap4Index(double x, int32_t n, int32_t* idx);
void ownTap6Index(double x, int32_t n, int32_t* idx);

// One pixel, all channels, in double, from a 4x4 (Catmull-Rom) or 6x6
// (Lanczos) neighbourhood addressed through a column table (entries 1.. the
// offsets from tap 0) and a row table (entry 0 the span, then the steps from
// row to row). Integer results saturate and round halves up; 32f results
// below the smallest normal become +0.
void ownInterpCatmullRom4x4_8u(const uint8_t* src, int32_t srcStep, int32_t pixelStride, uint8_t* dst, int32_t count,
                               float fx, float fy, const int32_t* cols, const int32_t* rows);
void ownInterpCatmullRom4x4_16u(const uint16_t* src, int32_t srcStep, int32_t pixelStride, uint16_t* dst,
                                int32_t count, float fx, float fy, const int32_t* cols, const int32_t* rows);
void ownInterpCatmullRom4x4_16s(const int16_t* src, int32_t srcStep, int32_t pixelStride, int16_t* dst, int32_t count,
                                float fx, float fy, const int32_t* cols, const int32_t* rows);
void ownInterpCatmullRom4x4_32f(const float* src, int32_t srcStep, int32_t pixelStride, float* dst, int32_t count,
                                float fx, float fy, const int32_t* cols, const int32_t* rows);
void ownInterpCatmullRom4x4_64f(const double* src, int32_t srcStep, int32_t pixelStride, double* dst, int32_t count,
                                double fx, double fy, const int32_t* cols, const int32_t* rows);

void ownLanczosPixel6x6_64f(const double* src, int32_t srcStep, int32_t pixelStride, double* dst, int32_t count,
                            double t0x, double t0y);
void ownLanczosPixel6x6Clamp_64f(const double* src, int32_t srcStep, int32_t pixelStride, double* dst, int32_t count,
                                 double t0x, double t0y, const int32_t* cols, const int32_t* rows);
void ownLanczosPixel6x6Clamp_8u(const uint8_t* src, int32_t srcStep, int32_t pixelStride, uint8_t* dst, int32_t count,
                                float t0x, float t0y, const int32_t* cols, const int32_t* rows);
void ownLanczosPixel6x6Clamp_16u(const uint16_t* src, int32_t srcStep, int32_t pixelStride, uint16_t* dst,
                                 int32_t count, float t0x, float t0y, const int32_t* cols, const int32_t* rows);
void ownLanczosPixel6x6Clamp_16s(const int16_t* src, int32_t srcStep, int32_t pixelStride, int16_t* dst,
                                 int32_t count, float t0x, float t0y, const int32_t* cols, const int32_t* rows);
void ownLanczosPixel6x6Clamp_32f(const float* src, int32_t srcStep, int32_t pixelStride, float* dst, int32_t count,
                                 float t0x, float t0y, const int32_t* cols, const int32_t* rows);

// The plain single-precision cubic row of every 32f layout: elements per
// pixel and channels computed as the last two arguments.
void ownRemapCubicRow_32f(const float* pSrc, int32_t srcStep, float* pDst, const float* pxMap, const float* pyMap,
                          int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX,
                          int32_t lastSrcY, int32_t pixelStride, int32_t count);

// The plain row kernels the bilinear warps call with coordinate rows and
// windows of their own (the cubic ones also with the whole source widened
// by one pixel on every side).
void ownRemapLinearRow_8u_C1(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY);
void ownRemapLinearRow_8u_C3(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY);
void ownRemapLinearRow_8u_C4(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY);
void ownRemapCubicRow_8u_C1(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY);
void ownRemapCubicRow_8u_C3(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY);
void ownRemapCubicRow_8u_C4(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY);
void ownRemapLinearRow_16u_C1(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY);
void ownRemapLinearRow_16u_C3(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY);
void ownRemapLinearRow_16u_C4(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY);
void ownRemapCubicRow_16u_C1(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY);
void ownRemapCubicRow_16u_C3(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY);
void ownRemapCubicRow_16u_C4(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY);
void ownRemapLinearRow_32f_C1(const float* pSrc, int32_t srcStep, float* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY);
void ownRemapLinearRow_32f_C3(const float* pSrc, int32_t srcStep, float* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY);
void ownRemapLinearRow_32f_C4(const float* pSrc, int32_t srcStep, float* pDst, const float* pxMap, const float* pyMap, int32_t width, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t lastSrcX, int32_t lastSrcY);
// Bilinear with no inside test: every one of the n points (callers pass
// 0 <= x <= lastSrcX, 0 <= y <= lastSrcY) is interpolated and written.
void ownRemapLinearClampRow_16u_C1(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, const float* pxMap, const float* pyMap, int32_t n, int32_t lastSrcX, int32_t lastSrcY);
void ownRemapLinearClampRow_16u_C3(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, const float* pxMap, const float* pyMap, int32_t n, int32_t lastSrcX, int32_t lastSrcY);
void ownRemapLinearClampRow_16u_C4(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, const float* pxMap, const float* pyMap, int32_t n, int32_t lastSrcX, int32_t lastSrcY);
