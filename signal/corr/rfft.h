// Real FFTs of 2^order points in the Perm and Pack layouts, as the
// correlation, convolution and cosine-transform paths need them: the
// library's real transforms behind one small interface (norm flags 2 and 8,
// hint 0), so those paths name no transform kind of their own.
#pragma once

#include "zylsignal.h"

#include <cstdint>

namespace zyl::corr {

// Opaque: the real FFT spec of the element type.
template <class T>
struct RealFft;

StatusCode ownsRealFftGetSize_32f(int32_t order, int32_t flag, int32_t* pSpec, int32_t* pInit, int32_t* pWork);
StatusCode ownsRealFftGetSize_64f(int32_t order, int32_t flag, int32_t* pSpec, int32_t* pInit, int32_t* pWork);
StatusCode ownsRealFftInit_32f(RealFft<float>** pp, int32_t order, int32_t flag, uint8_t* spec, uint8_t* init);
StatusCode ownsRealFftInit_64f(RealFft<double>** pp, int32_t order, int32_t flag, uint8_t* spec, uint8_t* init);

// In place when source equals destination.
StatusCode ownsRealFftFwdPerm(const float* src, float* dst, const RealFft<float>* s, uint8_t* work);
StatusCode ownsRealFftFwdPerm(const double* src, double* dst, const RealFft<double>* s, uint8_t* work);
StatusCode ownsRealFftFwdPack(const float* src, float* dst, const RealFft<float>* s, uint8_t* work);
StatusCode ownsRealFftFwdPack(const double* src, double* dst, const RealFft<double>* s, uint8_t* work);
StatusCode ownsRealFftInvPerm(const float* src, float* dst, const RealFft<float>* s, uint8_t* work);
StatusCode ownsRealFftInvPerm(const double* src, double* dst, const RealFft<double>* s, uint8_t* work);
StatusCode ownsRealFftInvPack(const float* src, float* dst, const RealFft<float>* s, uint8_t* work);
StatusCode ownsRealFftInvPack(const double* src, double* dst, const RealFft<double>* s, uint8_t* work);

inline int64_t ownsA64(int64_t v) { return (v + 63) & ~int64_t(63); }

} // namespace zyl::corr
