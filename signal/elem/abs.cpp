// Absolute values. Integers saturate (the most negative value gives the
// largest positive one); floats take the larger of -x and x with x as the
// second operand, so -0 stays -0 and a NaN passes unchanged.
#include "zylsignal.h"

#include "signal/frame/length64.h"
#include "signal/stats/statcommon.h"

#include <cstdint>

namespace {

inline int16_t ownsAbsOne(int16_t x)
{
    // -32768 has no positive counterpart in 16 bits, so it is raised to -32767 first and comes out
    // as 32767.
    const int16_t y = x < -32767 ? int16_t(-32767) : x;
    return y < 0 ? int16_t(-y) : y;
}

inline int32_t ownsAbsOne(int32_t x)
{
    // Negating in unsigned arithmetic avoids signed overflow. INT32_MIN maps to itself, and being
    // still negative it is caught by the next line and becomes INT32_MAX.
    const int32_t a = x < 0 ? int32_t(0u - uint32_t(x)) : x;
    return a < 0 ? INT32_MAX : a;
}

template <class F>
inline F ownsAbsFloat(F x)
{
    const F n = -x;
    // The comparison must stay strict: with >=, an input of +0 would return its negation, -0.
    return n > x ? n : x;
}

inline float ownsAbsOne(float x)
{
    return ownsAbsFloat(x);
}

inline double ownsAbsOne(double x)
{
    return ownsAbsFloat(x);
}

template <class T>
void ownsAbs(const T* s, T* d, int64_t n)
{
    // The overload is chosen by the element type. These are built-in types, so an overload for a
    // further type must be declared above this template to be found.
    for (int64_t i = 0; i < n; ++i)
        d[i] = ownsAbsOne(s[i]);
}

template <class T>
void ownsAbsI(T* p, int64_t n)
{
    // Each element depends only on its own old value, so overwriting as the loop runs is harmless.
    for (int64_t i = 0; i < n; ++i)
        p[i] = ownsAbsOne(p[i]);
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsAbs_16s(const int16_t* pSrc, int16_t* pDst, int32_t len)
{
    // The length and both pointers are checked before the loop, and a nonzero status leaves pDst
    // untouched.
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    ownsAbs(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsAbs_16s_I(int16_t* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    ownsAbsI(pSrcDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsAbs_32s(const int32_t* pSrc, int32_t* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    ownsAbs(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsAbs_32s_I(int32_t* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    ownsAbsI(pSrcDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsAbs_32f(const float* pSrc, float* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    ownsAbs(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsAbs_32f_I(float* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    ownsAbsI(pSrcDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsAbs_64f(const double* pSrc, double* pDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pDst))
        return st;
    ownsAbs(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsAbs_64f_I(double* pSrcDst, int32_t len)
{
    if (const StatusCode st = ownsCheckStat(len, pSrcDst))
        return st;
    ownsAbsI(pSrcDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsAbs_32f_L(const float* pSrc, float* pDst, int64_t len)
{
    return ownsForChunks_L<float>(len, [&](int64_t off, int32_t n) {
        // A null pointer is passed on as null rather than offset, so the check in zylsAbs_32f can
        // still recognise it in a chunk that starts beyond 0.
        return zylsAbs_32f(pSrc ? pSrc + off : nullptr, pDst ? pDst + off : nullptr, n);
    });
}

ZYLSIGNAL_API StatusCode zylsAbs_32f_I_L(float* pSrcDst, int64_t len)
{
    // The single pointer serves as source and destination, so each chunk is rewritten where it
    // stands, with null again kept as null.
    return ownsForChunks_L<float>(len, [&](int64_t off, int32_t n) { return zylsAbs_32f_I(pSrcDst ? pSrcDst + off : nullptr, n); });
}

ZYLSIGNAL_API StatusCode zylsAbs_64f_L(const double* pSrc, double* pDst, int64_t len)
{
    return ownsForChunks_L<double>(len, [&](int64_t off, int32_t n) {
        // off is in doubles and applies equally to source and destination, which keeps chunks
        // aligned element for element.
        return zylsAbs_64f(pSrc ? pSrc + off : nullptr, pDst ? pDst + off : nullptr, n);
    });
}

ZYLSIGNAL_API StatusCode zylsAbs_64f_I_L(double* pSrcDst, int64_t len)
{
    return ownsForChunks_L<double>(len, [&](int64_t off, int32_t n) { return zylsAbs_64f_I(pSrcDst ? pSrcDst + off : nullptr, n); });
}

} // extern "C"
