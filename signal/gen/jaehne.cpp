// Jaehne test vectors: x[n] = magn * sin(pi n^2 / (2 len)), a chirp from
// frequency 0 at the first element to half the sampling rate at the last;
// the unsigned forms add magn so that they stay non-negative. The sines come
// chunk by chunk (256 floats or 128 doubles, on the stack) from the vector
// sine, and the integer forms round to nearest with saturation.
#include "zylsignal.h"

#include "signal/vm/vmcalls.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace {

constexpr double kHalfPi = 1.5707963267948966192313216916398;

// Arguments ((float)n * (float)n) * c of the float forms.
inline void ownsJaehneArgs32f(float* buf, int32_t first, int cnt, float c)
{
    for (int k = 0; k < cnt; ++k) {
        const float n = float(first + k);
        buf[k] = (n * n) * c;
    }
}

// Arguments c * (n * n) of the double forms; the last chunk's elements past
// a multiple of four as ((pi / 2) * (n * n)) * (1 / len).
inline void ownsJaehneArgs64f(double* buf, int32_t first, int cnt, double c, double inv, bool last)
{
    const int whole = last ? cnt & ~3 : cnt;
    for (int k = 0; k < cnt; ++k) {
        const double n = double(first + k);
        buf[k] = k < whole ? c * (n * n) : (kHalfPi * (n * n)) * inv;
    }
}

// F the computing precision; store(buf, first, cnt) writes a chunk of sines.
template <class F, class Store>
void ownsJaehneChunks(int32_t len, Store store)
{
    constexpr int C = std::is_same_v<F, float> ? 256 : 128;
    F buf[C];
    for (int32_t first = 0; first < len; first += C) {
        const int cnt = len - first < C ? len - first : C;
        if constexpr (std::is_same_v<F, float>)
            ownsJaehneArgs32f(buf, first, cnt, float(kHalfPi / double(len)));
        else
            ownsJaehneArgs64f(buf, first, cnt, (1.0 / double(len)) * kHalfPi, 1.0 / double(len), first + cnt == len);
        store(buf, first, cnt);
    }
}

template <class T>
StatusCode ownsJaehneChecks(const T* dst, int32_t len, bool checkMagn, T magn)
{
    if (!dst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if constexpr (std::is_signed_v<T>)
        if (checkMagn && magn < 0)
            return StatusBadJaehneArg;
    return StatusOk;
}

// The unsigned forms: each sine s becomes s * magn + magn (fused) before
// the conversion.
template <class T>
StatusCode ownsJaehneUnsigned(T* dst, int32_t len, T magn,
                              StatusCode (*convert)(const float*, T*, int32_t, RoundModeCode, int32_t))
{
    if (const StatusCode st = ownsJaehneChecks(dst, len, false, magn))
        return st;
    if (len == 1) {
        dst[0] = magn;
        return StatusOk;
    }
    const float m = float(magn);
    ownsJaehneChunks<float>(len, [&](float* buf, int32_t first, int cnt) {
        ownsVmCallSin_32f_A21(buf, buf, cnt);
        for (int k = 0; k < cnt; ++k)
            buf[k] = std::fma(buf[k], m, m);
        convert(buf, dst + first, cnt, RoundNear, 0);
    });
    return StatusOk;
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsVectorJaehne_32f(float* pDst, int32_t len, float magn)
{
    if (const StatusCode st = ownsJaehneChecks(pDst, len, true, magn))
        return st;
    if (len == 1) {
        pDst[0] = 0.0f;
        return StatusOk;
    }
    ownsJaehneChunks<float>(len, [&](float* buf, int32_t first, int cnt) {
        ownsVmCallSin_32f_A24(buf, buf, cnt);
        for (int k = 0; k < cnt; ++k)
            pDst[first + k] = magn * buf[k];
    });
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsVectorJaehne_64f(double* pDst, int32_t len, double magn)
{
    if (const StatusCode st = ownsJaehneChecks(pDst, len, true, magn))
        return st;
    if (len == 1) {
        pDst[0] = 0.0;
        return StatusOk;
    }
    ownsJaehneChunks<double>(len, [&](double* buf, int32_t first, int cnt) {
        ownsVmCallSin_64f_A53(buf, buf, cnt);
        for (int k = 0; k < cnt; ++k)
            pDst[first + k] = magn * buf[k];
    });
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsVectorJaehne_16s(int16_t* pDst, int32_t len, int16_t magn)
{
    if (const StatusCode st = ownsJaehneChecks(pDst, len, true, magn))
        return st;
    if (len == 1) {
        pDst[0] = 0;
        return StatusOk;
    }
    ownsJaehneChunks<float>(len, [&](float* buf, int32_t first, int cnt) {
        ownsVmCallSin_32f_A21(buf, buf, cnt);
        zylsMulC_32f_I(float(magn), buf, cnt);
        zylsConvert_32f16s_Sfs(buf, pDst + first, cnt, RoundNear, 0);
    });
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsVectorJaehne_32s(int32_t* pDst, int32_t len, int32_t magn)
{
    if (const StatusCode st = ownsJaehneChecks(pDst, len, true, magn))
        return st;
    if (len == 1) {
        pDst[0] = 0;
        return StatusOk;
    }
    ownsJaehneChunks<double>(len, [&](double* buf, int32_t first, int cnt) {
        ownsVmCallSin_64f_A50(buf, buf, cnt);
        zylsMulC_64f_I(double(magn), buf, cnt);
        zylsConvert_64f32s_Sfs(buf, pDst + first, cnt, RoundNear, 0);
    });
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsVectorJaehne_16u(uint16_t* pDst, int32_t len, uint16_t magn)
{
    return ownsJaehneUnsigned(pDst, len, magn, zylsConvert_32f16u_Sfs);
}

ZYLSIGNAL_API StatusCode zylsVectorJaehne_8u(uint8_t* pDst, int32_t len, uint8_t magn)
{
    return ownsJaehneUnsigned(pDst, len, magn, zylsConvert_32f8u_Sfs);
}

} // extern "C"
