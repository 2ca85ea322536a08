// Image pyramids: the layer size rule, the layer-down state kept in caller
// memory and the stages a layer-down call runs (filter into the state's row
// buffer, then resample into the destination).
#pragma once

#include "zylvision.h"

#include <cstdint>
#include <cstring>

// ---- Layer geometry --------------------------------------------------------

StatusCode ownGetPyramidUpROI(RoiSize src, RoiSize* pMin, RoiSize* pMax, float rate);
StatusCode ownGetPyramidUpROI_L(RoiSizeL src, RoiSizeL* pMin, RoiSizeL* pMax, float rate);
StatusCode ownGetPyramidDownROI(RoiSize src, RoiSize* pDst, float rate);
StatusCode ownGetPyramidDownROI_L(RoiSizeL src, RoiSizeL* pDst, float rate);

inline bool ownPyrBadRate(float rate) { return rate > 10.0f || rate <= 1.0f; }

// A rate that counts as 2 for the decimating shortcuts: the open window for
// the fused 8-bit path, the closed one for the resample step.
inline bool ownPyrRate2Open(float rate)
{
    const double r = rate;
    return r > 1.99998 && r < 2.00002;
}
inline bool ownPyrRate2Closed(float rate)
{
    const double r = rate;
    return r >= 1.99998 && r <= 2.00002;
}

// ---- Layer-down state --------------------------------------------------------

// The fast filters' record; its first four fields are work set 0.
template <class I>
struct PyramidKernelRecordT {
    void** windowRows;
    void** leftStrips;
    void** rightStrips;
    void** filteredRows;
    void* tapTable;
    void* tapTableFloat;
    void* tapTableWide;
    void** workSets;
    I extraRows;
    int32_t fusedMode;
};

template <class I, class Size>
struct PyramidDownStateT {
    void* kernelTaps;
    void* rowBuffer;
    void* kernelRecord;
    Size* levelSizes;
    int32_t levelCount;
    int32_t kernelLength;
    int32_t dataType;
    I srcWidth;
    I srcHeight;
    int32_t interpolation;
    float rate;
    int32_t ready;
};

using PyrRecord32 = PyramidKernelRecordT<int32_t>;
using PyrRecord64 = PyramidKernelRecordT<int64_t>;
using PyrState32 = PyramidDownStateT<int32_t, RoiSize>;
using PyrState64 = PyramidDownStateT<int64_t, RoiSizeL>;

// 2^-n from a table of powers of two: +infinity below -127, 0 above 149.
float ownPow2Neg_32f(int32_t n);

// ---- Filter stages (defined in down_kernels.h, instantiated per type) ------

// The filtered layer of a fast path: kernels of length 3, 5 or any other,
// with the row window in the record's work set. Elements of T in, B out.
// evenRows: only the even rows are wanted (decimation by 2 follows), the
// odd ones are left unwritten.
template <class T, class B, int Ch, class Rec>
void ownPyrDownFilterFast(const T* src, int64_t srcStep, B* rowBuf, Rec* rec, int64_t bufStride, int64_t w,
                          int64_t h, int32_t kernelLen, int32_t fracBits, int32_t borderFlags, bool evenRows);

// The filtered layer of a layer not longer than the kernel in some
// direction: a bordered copy behind the filtered image and the whole window
// at every pixel.
template <class T, class B, int Ch>
void ownPyrDownFilterSmall(const T* src, int64_t srcStep, int64_t w, int64_t h, const void* taps, int32_t kernelLen,
                           B* rowBuf, int32_t fracBits);

// Filtered layer to destination by the rate.
template <class T, class B, int Ch>
void ownPyrDownResample(B* rowBuf, int64_t bufStride, int64_t w, int64_t h, T* dst, int64_t dstStep, int64_t dw,
                        int64_t dh, float rate);

// The fused rate-2 five-tap kernel of 8-bit one-channel layers.
void ownPyrDownFusedFilter5_8u_C1(const uint8_t* src, int32_t srcStep, uint8_t* dst, PyrRecord32* rec,
                                  int32_t dstStep, RoiSize srcSize, int32_t shift);

// The rate-2 five-tap road of 8-bit three-channel layers for taps that are
// even multiples of 256 (the binomial kernel's): false, touching nothing,
// where the taps or the rounding mode do not allow it.
bool ownPyrDownHalfTaps5_8u_C3(const uint8_t* src, int64_t srcStep, uint8_t* dst, int64_t dstStep, int64_t w,
                               int64_t h, const int16_t* taps, void** win, void** ring);

// Every 2nd sample of every 2nd row of an int16 buffer, rounded to bytes.
void ownPyrDownDecimate_8u(const int16_t* buf, int64_t bufStride, int64_t w, int64_t h, uint8_t* dst,
                           int64_t dstStep);

// ---- Sizes ----------------------------------------------------------------------

inline int64_t ownPyrRound4(int64_t x) { return (x + 3) & ~int64_t(3); }
inline int64_t ownPyrRound8(int64_t x) { return (x + 7) & ~int64_t(7); }
inline int64_t ownPyrRound32(int64_t x) { return (x + 31) & ~int64_t(31); }

// Bytes a small-image filter of a w x h layer uses behind the row buffer:
// the filtered image and the bordered copy.
inline int64_t ownPyrSmallBytes(int elemBytes, int copyBytes, int ch, int64_t w, int64_t h, int64_t k)
{
    return int64_t(elemBytes) * ch * w * h + int64_t(copyBytes) * ch * (w + k - 1) * (h + k - 1);
}
