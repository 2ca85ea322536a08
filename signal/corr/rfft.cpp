// Real FFTs for the correlation, convolution and cosine-transform paths:
// the library's real power-of-two transforms (Perm and Pack layouts) behind
// the layer's interface.
#include "signal/corr/rfft.h"

namespace zyl::corr {

namespace {

// Forwards real FFT sizing, set-up and transforms to the library, with float and double chosen by
// suffix or overload. RealFft is an opaque name for the library's own spec, so these helpers
// merely retype the pointer and no wrapper object exists. A caller takes three byte counts from
// GetSize, lets Init build the spec and hand back its pointer through pp, then passes that pointer
// to the transforms. Status codes come back from the library unchanged.
inline FFTSpec_R_32f** ownsSpecOut(RealFft<float>** pp) { return reinterpret_cast<FFTSpec_R_32f**>(pp); }
inline FFTSpec_R_64f** ownsSpecOut(RealFft<double>** pp) { return reinterpret_cast<FFTSpec_R_64f**>(pp); }
inline const FFTSpec_R_32f* ownsSpec(const RealFft<float>* s) { return reinterpret_cast<const FFTSpec_R_32f*>(s); }
inline const FFTSpec_R_64f* ownsSpec(const RealFft<double>* s) { return reinterpret_cast<const FFTSpec_R_64f*>(s); }

} // namespace

// The literal 0 is the hint, and Init passes the same value. Use the same o and f in both calls,
// since the sizes are computed for that combination.
StatusCode ownsRealFftGetSize_32f(int32_t o, int32_t f, int32_t* s, int32_t* i, int32_t* w) { return zylsFFTGetSize_R_32f(o, f, 0, s, i, w); }
StatusCode ownsRealFftGetSize_64f(int32_t o, int32_t f, int32_t* s, int32_t* i, int32_t* w) { return zylsFFTGetSize_R_64f(o, f, 0, s, i, w); }
// The library stores the spec pointer straight into the caller's variable, so hand that value to
// the transforms rather than assume it equals s.
StatusCode ownsRealFftInit_32f(RealFft<float>** pp, int32_t o, int32_t f, uint8_t* s, uint8_t* i) { return zylsFFTInit_R_32f(ownsSpecOut(pp), o, f, 0, s, i); }
StatusCode ownsRealFftInit_64f(RealFft<double>** pp, int32_t o, int32_t f, uint8_t* s, uint8_t* i) { return zylsFFTInit_R_64f(ownsSpecOut(pp), o, f, 0, s, i); }

StatusCode ownsRealFftFwdPerm(const float* a, float* b, const RealFft<float>* s, uint8_t* w) { return zylsFFTFwd_RToPerm_32f(a, b, ownsSpec(s), w); }
StatusCode ownsRealFftFwdPerm(const double* a, double* b, const RealFft<double>* s, uint8_t* w) { return zylsFFTFwd_RToPerm_64f(a, b, ownsSpec(s), w); }
StatusCode ownsRealFftFwdPack(const float* a, float* b, const RealFft<float>* s, uint8_t* w) { return zylsFFTFwd_RToPack_32f(a, b, ownsSpec(s), w); }
StatusCode ownsRealFftFwdPack(const double* a, double* b, const RealFft<double>* s, uint8_t* w) { return zylsFFTFwd_RToPack_64f(a, b, ownsSpec(s), w); }
StatusCode ownsRealFftInvPerm(const float* a, float* b, const RealFft<float>* s, uint8_t* w) { return zylsFFTInv_PermToR_32f(a, b, ownsSpec(s), w); }
StatusCode ownsRealFftInvPerm(const double* a, double* b, const RealFft<double>* s, uint8_t* w) { return zylsFFTInv_PermToR_64f(a, b, ownsSpec(s), w); }
StatusCode ownsRealFftInvPack(const float* a, float* b, const RealFft<float>* s, uint8_t* w) { return zylsFFTInv_PackToR_32f(a, b, ownsSpec(s), w); }
StatusCode ownsRealFftInvPack(const double* a, double* b, const RealFft<double>* s, uint8_t* w) { return zylsFFTInv_PackToR_64f(a, b, ownsSpec(s), w); }

} // namespace zyl::corr
