// Gaussian filter set-up: size queries and the Inits that build the half
// kernel from a size and a standard deviation.
#include "vision/gauss/gauss.h"

#include "signal/fir/expscalar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// The pipeline size functions below send any type they don't name to their 32f case, so a type
// must pass this test before its sizes mean anything.
bool owncvGaussType(int32_t t)
{
    return t == DataType8u || t == DataType16u || t == DataType16s || t == DataType32f;
}

// Odd and at least 3, so there is one centre tap and at least one side tap. The 64-bit parameter
// takes signed and unsigned sizes unchanged: 0xFFFFFFFF does not turn into -1.
bool owncvGaussKernelSize(int64_t k)
{
    return k >= 3 && (k & 1) != 0;
}

// Border words: kind 1, 3 or 6 with any side flags, or all four flags
// (wide: with any kind; narrow: the word 0xF0 alone).
bool owncvGaussBorder(int32_t b, bool wide)
{
    // Both masks below look at the low byte alone, so a word with higher bits set has to be
    // refused first.
    if (b < 0 || b > 0xFF)
        return false;
    const int kind = b & 0xF;
    if (kind == 1 || kind == 3 || kind == 6)
        return true;
    // 0x13 has already passed as kind 3. Of the words left, 0xF0 passes in both modes and 0xF2
    // only in the wide one.
    return wide ? (b & 0xF0) == 0xF0 : b == 0xF0;
}

// The row- and column-pipeline work sizes the 32-bit layout takes into
// account, for a region of width w and kernel size k.
int64_t owncvRowPipeSize(int32_t type, int ch, int64_t k)
{
    // The row size depends on k alone. In the 8u case k / 4 is an integer division: k = 5 with one
    // channel gives 32 * (1 + 5) + 10 + 66 = 268.
    switch (type) {
    case DataType8u: return ch == 1 ? 32 * (k / 4 + k) + 2 * k + 66 : 60 * k + 144;
    case DataType16s: return ch == 1 ? 48 * k + 112 : 40 * k + 96;
    case DataType16u: return ch == 1 ? 64 * k + 96 : 128 * k + 96;
    default: return ch == 1 ? 96 * k + 96 : 288 * k + 96;
    }
}
int64_t owncvColPipeSize(int32_t type, int ch, int64_t w, int64_t k)
{
    switch (type) {
    case DataType8u:
    case DataType16s: return (ch == 1 ? 12 : 36) * ((w + 3) / 4 * 4) + 64;
    // 8 * w and 24 * w are multiples of 8, so adding 24 before the division rounds up to a
    // multiple of 32: w = 10 with one channel gives 80, then 96.
    case DataType16u: return ((ch == 1 ? 8 : 24) * w + 24) / 32 * 32 + 32 * k + 64;
    default: return 32 * k + 32;
    }
}

// The 32-bit layout: its checks, the header size a and the pipeline-layout
// size P. Sizes that do not fit the 32-bit interface are refused.
StatusCode owncvGaussLayout(RoiSize roi, uint32_t kernelSize, int32_t type, int32_t ch, int64_t* a, int64_t* P)
{
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // The upper limit is what lets zyliFilterGaussianInit cast the size to int32_t later.
    if (!owncvGaussKernelSize(kernelSize) || kernelSize > uint32_t(std::numeric_limits<int32_t>::max()))
        return StatusBadArgument;
    if (!owncvGaussType(type))
        return StatusBadDataType;
    if (ch != 1 && ch != 3)
        return StatusUnsupportedParam;
    const int64_t k = kernelSize, w = roi.width, h = roi.height, m = std::min<int64_t>(k, h);
    // Row length in elements, rounded up to a multiple of 8: w = 10, k = 5 and three channels give
    // 45, then 48.
    const int64_t n = ((w + k) * ch + 7) / 8 * 8;
    const int64_t rb = owncvRowPipeSize(type, ch, k), cb = owncvColPipeSize(type, ch, w, k);
    *a = owncvGaussHeaderSize(k, type);
    // For 32f the row count is capped by m, the smaller of kernel and region height. With w = 10,
    // h = 8, k = 5 and one channel, n is 16 and P is 960 + 96 + 608 + 224 + 80 + 32 = 2000.
    if (type == DataType32f)
        *P = 4 * n * (m + 2 * k) + 96 + (rb + 32) + (cb + 32) + 8 * (m + k) + 32;
    else
        *P = 2 * (k - 1) * n + 2 * n * (m + k) + 96 + (rb + 32) + (cb + 32) + 8 * (h + k) + 32;
    return StatusOk;
}

int64_t owncvGaussWorkSize(int64_t w, int64_t k, int ch)
{
    // One row of 4-byte elements rounded up to 64 bytes. For w = 100, three channels and k = 5,
    // 1200 becomes 1216 and the total is 1216 * 6 + 60 + 64 = 7420.
    const int64_t R = (4 * ch * w + 63) / 64 * 64;
    return R * (k + 1) + 12 * k + 64;
}

// The half kernel: side taps from the outermost inward, then the centre 1,
// all divided by their mirrored sum through one reciprocal.
void owncvGaussBuild(int32_t k, float sigma, int32_t type, void* spec)
{
    int32_t head[2] = {k, type};
    std::memcpy(spec, head, sizeof head);
    float* taps = const_cast<float*>(owncvGaussTaps(spec));
    const int32_t half = (k - 1) / 2;
    const float r = 1.0f / (sigma * sigma);
    float S = 0.0f;
    // As 64 is a multiple of 8, the blocks together give the first exponent form to half / 8 * 8
    // taps and the second to the rest: with half = 100, taps 0 to 95 and 96 to 99.
    for (int32_t b0 = 0; b0 < half; b0 += 64) {
        const int32_t len = std::min(64, half - b0);
        const int32_t whole = len / 8 * 8;
        for (int32_t t = 0; t < len; ++t) {
            const int32_t i = b0 + t;
            const float x = float(half - i);
            // The two associations of the exponent can differ in its last bit.
            const float arg = t < whole ? -(x * r) * (x / 2.0f) : -((x * x) / 2.0f) * r;
            taps[i] = ownsExpScalar_32f(arg);
            // Each side tap counts twice because only one half is stored. The sum runs from the
            // outermost tap inward, and another order could change its last bits.
            S = S + 2.0f * taps[i];
        }
    }
    S = S + 1.0f;
    taps[half] = 1.0f;
    // For k = 3 and sigma = 1 the side tap is 0.6065 and S is 2.2131, which gives the taps 0.2741
    // and 0.4519.
    const float inv = 1.0f / S;
    for (int32_t i = 0; i <= half; ++i)
        taps[i] *= inv;
}

} // namespace

extern "C" {

// Type and channel count are checked but don't change the size. For k = 5 it is 140 bytes: 8 for
// the two header words, 12 for three taps and 120 to spare. On failure the outputs stay as they
// were.
ZYLVISION_API StatusCode zyliFilterGaussianGetSpecSize_L(int32_t kernelSize, int32_t dataType, int32_t numChannels,
                                                         int64_t* pSpecSize, int64_t* pInitBufferSize)
{
    if (!pSpecSize || !pInitBufferSize)
        return StatusNullPointer;
    if (!owncvGaussKernelSize(kernelSize))
        return StatusBadArgument;
    if (!owncvGaussType(dataType))
        return StatusBadDataType;
    if (numChannels != 1 && numChannels != 3)
        return StatusUnsupportedParam;
    *pSpecSize = 2 * int64_t(kernelSize) + 130;
    *pInitBufferSize = 64;
    return StatusOk;
}

ZYLVISION_API StatusCode zyliFilterGaussianGetSpecSize(int32_t kernelSize, int32_t dataType, int32_t numChannels,
                                                       int32_t* pSpecSize, int32_t* pInitBufferSize)
{
    if (!pSpecSize || !pInitBufferSize)
        return StatusNullPointer;
    int64_t s, b;
    const StatusCode st = zyliFilterGaussianGetSpecSize_L(kernelSize, dataType, numChannels, &s, &b);
    if (st != StatusOk)
        return st;
    // The largest kernel that passes is 1073741757; the next odd size would need 2147483648 bytes.
    if (s > std::numeric_limits<int32_t>::max())
        return StatusBadArgument;
    *pSpecSize = int32_t(s);
    *pInitBufferSize = int32_t(b);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliFilterGaussianGetBufferSize_L(const RoiSizeL* pMaxRoi, int32_t kernelSize,
                                                           int32_t dataType, BorderKind borderType,
                                                           int32_t numChannels, int64_t* pBufferSize)
{
    if (!pBufferSize || !pMaxRoi)
        return StatusNullPointer;
    if (pMaxRoi->width < 1 || pMaxRoi->height < 1)
        return StatusBadSize;
    if (!owncvGaussKernelSize(kernelSize))
        return StatusBadArgument;
    if (!owncvGaussType(dataType))
        return StatusBadDataType;
    if (numChannels != 1 && numChannels != 3)
        return StatusUnsupportedParam;
    if (!owncvGaussBorder(borderType, true))
        return StatusBadBorderType;
    // The work size takes up to 12 bytes per pixel in each of k + 1 rows. Dividing the range by 16
    // leaves a quarter of it for the rounding and the small terms, and the test itself can't
    // overflow.
    if (pMaxRoi->width > (std::numeric_limits<int64_t>::max() / 16 - 64) / (int64_t(kernelSize) + 1))
        return StatusBadSize;
    *pBufferSize = owncvGaussWorkSize(pMaxRoi->width, kernelSize, numChannels);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliFilterGaussianGetBufferSize(RoiSize maxRoi, uint32_t kernelSize, int32_t dataType,
                                                         int32_t numChannels, int32_t* pSpecSize,
                                                         int32_t* pBufferSize)
{
    if (!pSpecSize || !pBufferSize)
        return StatusNullPointer;
    int64_t a, P;
    const StatusCode st = owncvGaussLayout(maxRoi, kernelSize, dataType, numChannels, &a, &P);
    if (st != StatusOk)
        return st;
    // Room for the outer header of a bytes followed by a complete inner spec, the arrangement that
    // zyliFilterGaussianInit writes.
    const int64_t spec = a + 2 * int64_t(kernelSize) + 130;
    const int64_t L = owncvGaussWorkSize(maxRoi.width, kernelSize, numChannels);
    // Taking L into account keeps the buffer at least as large as the _L query asks for at the
    // same width.
    const int64_t buf = std::max({P, L, int64_t(64)});
    if (spec > std::numeric_limits<int32_t>::max() || buf > std::numeric_limits<int32_t>::max())
        return StatusBadSize;
    *pSpecSize = int32_t(spec);
    *pBufferSize = int32_t(buf);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliFilterGaussianInit_L(const RoiSizeL* pRoi, int32_t kernelSize, float sigma,
                                                  BorderKind borderType, int32_t dataType, int32_t numChannels,
                                                  FilterGaussianSpec* pSpec, uint8_t* pBuffer)
{
    if (!pSpec || !pBuffer || !pRoi)
        return StatusNullPointer;
    if (pRoi->height < 1 || pRoi->width < 1)
        return StatusBadSize;
    if (!owncvGaussKernelSize(kernelSize))
        return StatusBadArgument;
    if (!owncvGaussType(dataType))
        return StatusBadDataType;
    if (numChannels != 1 && numChannels != 3)
        return StatusUnsupportedParam;
    if (sigma <= 0.0f)
        return StatusBadArgument;
    if (!owncvGaussBorder(borderType, true))
        return StatusBadBorderType;
    // Only size, sigma and type go into the spec; region, border and channel count are checked
    // here and not stored.
    owncvGaussBuild(kernelSize, sigma, dataType, pSpec);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliFilterGaussianInit(RoiSize roi, uint32_t kernelSize, float sigma, BorderKind borderType,
                                                int32_t dataType, int32_t numChannels, FilterGaussianSpec* pSpec,
                                                uint8_t* pBuffer)
{
    if (!pSpec || !pBuffer)
        return StatusNullPointer;
    int64_t a, P;
    const StatusCode st = owncvGaussLayout(roi, kernelSize, dataType, numChannels, &a, &P);
    if (st != StatusOk)
        return st;
    // The negated form also refuses a NaN sigma, for which every comparison is false.
    if (!(sigma > 0.0f))
        return StatusBadArgument;
    // The narrow rule has to be applied here, since the inner Init uses the wide one and would let
    // 0xF2 through.
    if (!owncvGaussBorder(borderType, false))
        return StatusBadBorderType;
    // The outer header keeps the border word as well. The inner spec starts a bytes further on, so
    // a must cover these 12 bytes.
    const int32_t head[3] = {int32_t(kernelSize), dataType, borderType};
    std::memcpy(pSpec, head, sizeof head);
    const RoiSizeL r{roi.width, roi.height};
    // The inner call repeats checks that have already passed: each border word the narrow rule
    // accepts is also accepted by the wide one.
    return zyliFilterGaussianInit_L(&r, int32_t(kernelSize), sigma, borderType, dataType, numChannels,
                                    reinterpret_cast<FilterGaussianSpec*>(reinterpret_cast<uint8_t*>(pSpec) + a),
                                    pBuffer);
}

} // extern "C"
