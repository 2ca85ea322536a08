// The FFT services of the correlation and convolution paths, by element
// type: real data through the real-FFT layer (Pack and Perm layouts), complex
// data through the complex FFT exports. Every transform is built with norm
// flag 2 (inverse scaled by 1/L).
#pragma once

#include "signal/corr/rfft.h"

#include "zylsignal.h"

namespace zyl::corr {

template <class T>
struct CorrFft;

template <>
struct CorrFft<float> {
    using Spec = RealFft<float>;
    static StatusCode getSize(int32_t o, int32_t* s, int32_t* i, int32_t* w) { return ownsRealFftGetSize_32f(o, FftDivInvByN, s, i, w); }
    static StatusCode init(Spec** pp, int32_t o, uint8_t* s, uint8_t* i) { return ownsRealFftInit_32f(pp, o, FftDivInvByN, s, i); }
};
template <>
struct CorrFft<double> {
    using Spec = RealFft<double>;
    static StatusCode getSize(int32_t o, int32_t* s, int32_t* i, int32_t* w) { return ownsRealFftGetSize_64f(o, FftDivInvByN, s, i, w); }
    static StatusCode init(Spec** pp, int32_t o, uint8_t* s, uint8_t* i) { return ownsRealFftInit_64f(pp, o, FftDivInvByN, s, i); }
};
template <>
struct CorrFft<Zyl32fc> {
    using Spec = FFTSpec_C_32fc;
    static StatusCode getSize(int32_t o, int32_t* s, int32_t* i, int32_t* w) { return zylsFFTGetSize_C_32fc(o, FftDivInvByN, 0, s, i, w); }
    static StatusCode init(Spec** pp, int32_t o, uint8_t* s, uint8_t* i) { return zylsFFTInit_C_32fc(pp, o, FftDivInvByN, 0, s, i); }
    static StatusCode fwd(const Zyl32fc* a, Zyl32fc* b, const Spec* s, uint8_t* w) { return zylsFFTFwd_CToC_32fc(a, b, s, w); }
    static StatusCode inv(const Zyl32fc* a, Zyl32fc* b, const Spec* s, uint8_t* w) { return zylsFFTInv_CToC_32fc(a, b, s, w); }
};
template <>
struct CorrFft<Zyl64fc> {
    using Spec = FFTSpec_C_64fc;
    static StatusCode getSize(int32_t o, int32_t* s, int32_t* i, int32_t* w) { return zylsFFTGetSize_C_64fc(o, FftDivInvByN, 0, s, i, w); }
    static StatusCode init(Spec** pp, int32_t o, uint8_t* s, uint8_t* i) { return zylsFFTInit_C_64fc(pp, o, FftDivInvByN, 0, s, i); }
    static StatusCode fwd(const Zyl64fc* a, Zyl64fc* b, const Spec* s, uint8_t* w) { return zylsFFTFwd_CToC_64fc(a, b, s, w); }
    static StatusCode inv(const Zyl64fc* a, Zyl64fc* b, const Spec* s, uint8_t* w) { return zylsFFTInv_CToC_64fc(a, b, s, w); }
};

// The caller's buffer, aligned up to 64 and cut into the FFT spec, its init
// buffer, its work buffer and the data arrays, each a multiple of 64 bytes.
template <class T>
struct CorrFftRegions {
    typename CorrFft<T>::Spec* spec = nullptr;
    uint8_t* work = nullptr;
    uint8_t* data = nullptr;
};

template <class T>
StatusCode ownsCorrFftSetup(uint8_t* buffer, int32_t order, CorrFftRegions<T>* r)
{
    int32_t s = 0, i = 0, w = 0;
    // Asked again only for the layout; an unusable order shows up in Init.
    (void)CorrFft<T>::getSize(order, &s, &i, &w);
    uint8_t* base = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(buffer) + 63) & ~uintptr_t(63));
    uint8_t* specMem = base;
    uint8_t* initMem = specMem + ownsA64(s);
    r->work = initMem + ownsA64(i);
    r->data = r->work + ownsA64(w);
    return CorrFft<T>::init(&r->spec, order, specMem, initMem);
}

// Buffer bytes of the FFT method: the four regions and the alignment slack.
template <class T>
StatusCode ownsCorrFftBufferSize(int32_t order, int64_t dataBytes, int32_t* pSize)
{
    int32_t s = 0, i = 0, w = 0;
    const StatusCode st = CorrFft<T>::getSize(order, &s, &i, &w);
    if (st != StatusOk)
        return st;
    const int64_t total = ownsA64(dataBytes) + ownsA64(s) + ownsA64(i) + ownsA64(w) + 64;
    if (total > INT32_MAX)
        return StatusSizeOverflow;
    *pSize = int32_t(total);
    return StatusOk;
}

// Least i >= lo with 2^i >= v (v >= 1).
inline int32_t ownsOrderAtLeast(int64_t v, int32_t lo)
{
    int32_t i = lo;
    while ((int64_t(1) << i) < v)
        ++i;
    return i;
}

} // namespace zyl::corr
