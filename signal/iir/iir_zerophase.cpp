// Zero-phase filtering: forwards, then backwards, over the vector extended
// at both ends by an odd reflection of 3N samples, each pass starting from
// the steady state for a constant input scaled to its first sample.
#include "signal/iir/iir_init_impl.h"

#include <algorithm>

namespace zyl::iir {

namespace {

// Runs a one-directional IIR filter over a vector twice, in order and then reversed, so that the
// phase shifts of the two passes cancel. Init places a steady-state delay line and two work
// buffers behind the plain state and records their addresses and a flag in the header. A run
// insists on that flag, rescales the steady line before each pass and lets the state carry over
// between the pieces of a pass. T is the type of the taps and delay line, D that of the samples.
template <class T, class D>
struct ZpKind {
    const Kind& kind;
    StatusCode (*iir)(const D*, D*, int32_t, IIRState*);
    StatusCode (*iirI)(D*, int32_t, IIRState*);
};

// One line of n taps-type elements plus two buffers of 6n + 1024 samples: for k10, 4n + 2 * 4 *
// (6n + 1024) = 52n + 8192. The carving in zpInit must stay in step with these numbers.
int64_t zpExtra(const Kind& k, int64_t n)
{
    if (k.tag == k10.tag)
        return 52 * n + 8192;
    if (k.tag == k31.tag)
        return 104 * n + 16384;
    return 56 * n + 8192;
}

StatusCode zpSize(const Kind& k, int32_t order, int32_t* pSize)
{
    if (!pSize)
        return StatusNullPointer;
    if (order < 1)
        return StatusBadFilterOrder;
    const int64_t s = iirLayout(k, order).size + zpExtra(k, order);
    if (s > kMaxStateBytes)
        return StatusSizeOverflow;
    *pSize = int32_t(s);
    return StatusOk;
}

// The transposed direct form II line that a constant input of 1 leaves in
// the steady state, from the taps normalised by a0 (the divisor the filter
// itself uses).
template <class T>
void steadyLine(const T* taps, int n, T* z)
{
    const T a0 = taps[n + 1];
    auto b = [&](int k) { return taps[k] / a0; };
    auto a = [&](int k) { return taps[n + 1 + k] / a0; };
    const T b0 = b(0);
    T sumB = 0, sumA = 1;
    for (int k = 1; k <= n; ++k) {
        sumB += b(k) - a(k) * b0;
        sumA += a(k);
    }
    // For x = 1 the output is y = b0 + z0, and z0 is the sum of bk - ak y, which solves to this
    // quotient. With b = {0.5, 0} and a = {1, -0.5}, z0 = 0.25 / 0.5 = 0.5 and y = 1.
    const T z0 = sumB / sumA;
    z[0] = z0;
    if (n >= 2)
        z[1] = (1 + a(1)) * z0 - (b(1) - a(1) * b0);
    T acc = 0;
    // z[m] is the sum of bk - ak y over k > m, so running downwards adds one term per entry.
    for (int m = n - 1; m >= 2; --m) {
        acc += (b(m + 1) - a(m + 1) * b0) - a(m + 1) * z0;
        z[m] = acc;
    }
}

template <class T, class D>
StatusCode zpInit(const Kind& k, IIRState** ppState, const T* pTaps, int32_t order, const T* pDly, uint8_t* pBuf)
{
    if (!pTaps || !ppState || !pBuf)
        return StatusNullPointer;
    if (order < 1)
        return StatusBadFilterOrder;
    const Layout L = iirLayout(k, order);
    if (L.size + zpExtra(k, order) > kMaxStateBytes)
        return StatusSizeOverflow;
    // The extra area follows the plain state inside the size the plain query
    // reports (its slack covers the rounding), aligned for its elements.
    uint8_t* st0 = static_cast<uint8_t*>(zylAlignPtr(pBuf, 32));
    uint8_t* extra = static_cast<uint8_t*>(zylAlignPtr(st0 + L.end, 16));
    T* z = reinterpret_cast<T*>(extra);
    D* buf1 = reinterpret_cast<D*>(extra + sizeof(T) * int64_t(order));
    D* buf2 = buf1 + 6 * int64_t(order) + 1024;
    // A zero a0 cannot be divided by; initState still runs, and its status is returned.
    if (isZero(pTaps[order + 1])) {
        for (int32_t i = 0; i < order; ++i)
            z[i] = T(0);
    } else {
        steadyLine(pTaps, order, z);
    }
    // A caller's line goes only into the plain delay line. zpRun starts by overwriting that from
    // z, so it does not alter a run.
    const StatusCode st = initState(k, ppState, pTaps, order, pDly ? pDly : z, pBuf);
    uint8_t* s = reinterpret_cast<uint8_t*>(*ppState);
    setFieldPtr(s, kOffZpLine, z);
    setFieldPtr(s, kOffZpBuf, buf1);
    // The two pointers fill bytes 96 to 111, just below the phase field of the real precisions at
    // 112.
    setFieldPtr(s, kOffZpBuf + 8, buf2);
    setField32(s, kOffZpFlag, st == StatusOk ? 1 : 0);
    return st;
}

// The filter is linear, so the steady line for a constant input f is f times the line for 1.
template <class T>
void scaleLine(uint8_t* s, const Kind& k, const T* from, T f)
{
    const int32_t n = field32(s, kOffOrder);
    T* d = fieldPtr<T>(s, kOffDly);
    for (int32_t i = 0; i < n; ++i)
        d[i] = from[i] * f;
    // The next pass starts from this line: restart the warm-up of the
    // orders 1 to 8 path, which reads it.
    if (!k.mixed) {
        setField32(s, phaseOffset(k.prec), 0);
        setField32(s, phaseOffset(k.prec) + 4, 0);
    }
}

template <class D>
void reverse(D* p, int64_t n)
{
    std::reverse(p, p + n);
}

template <class T, class D>
StatusCode zpRun(const ZpKind<T, D>& zk, const D* src, D* dst, int32_t len, IIRState* pState)
{
    if (!src || !dst || !pState)
        return StatusNullPointer;
    uint8_t* s = reinterpret_cast<uint8_t*>(pState);
    // A state built by the plain Init has no zero-phase line or buffers.
    if (tagOfState(s) != zk.kind.tag || field32(s, kOffZpFlag) != 1)
        return StatusBadContext;
    const int32_t n = field32(s, kOffOrder);
    const int64_t p = 3 * int64_t(n);
    // The reflections read src[p] and src[len - 1 - p], so 3n + 1 samples are the minimum: 7 for
    // order 2.
    if (int64_t(len) <= p)
        return StatusIirIirShortLength;
    const T* z = fieldPtr<T>(s, kOffZpLine);
    D* b1 = fieldPtr<D>(s, kOffZpBuf);
    D* b2 = fieldPtr<D>(s, kOffZpBuf + 8);
    const int32_t P = int32_t(p);
    const bool inPlace = src == dst;
    // Farthest sample first: for n = 1 and src = 1, 2, 4, 7 this gives -5, -2, 0.
    for (int64_t k = 0; k < p; ++k)
        b1[k] = D(2) * src[0] - src[p - k];
    scaleLine(s, zk.kind, z, T(b1[0]));
    StatusCode st;
    if (len > 1024) {
        zk.iir(b1, b2, P, pState);
        auto trailing = [&] {
            for (int64_t k = 0; k < p; ++k)
                b1[k] = D(2) * src[len - 1] - src[len - 2 - k];
        };
        if (inPlace) {
            // Filtering in place overwrites the tail that the reflection reads, so the extension
            // is taken first. b1 is free for it, its leading extension having been filtered
            // already.
            trailing();
            zk.iirI(dst, len, pState);
        } else {
            zk.iir(src, dst, len, pState);
            trailing();
        }
        zk.iir(b1, b2 + p, P, pState);
        // b2 holds the filtered leading and then trailing extension; reversed, the trailing one
        // comes first, as the backward pass needs.
        reverse(b2, 2 * p);
        reverse(dst, len);
        scaleLine(s, zk.kind, z, T(b2[0]));
        // Only the state this leaves behind matters; the output in b1 is dropped. The leading
        // extension in the second half of b2 is not filtered again, since its results would follow
        // the last sample kept.
        zk.iir(b2, b1, P, pState);
        st = zk.iirI(dst, len, pState);
        reverse(dst, len);
    } else {
        // Here m is at most 1024 + 6n, the length of each buffer, so the extended vector fits
        // whole. src is copied before dst is written, which also serves the in-place call.
        std::copy(src, src + len, b1 + p);
        for (int64_t k = 0; k < p; ++k)
            b1[p + len + k] = D(2) * src[len - 1] - src[len - 2 - k];
        const int32_t m = int32_t(len + 2 * p);
        zk.iir(b1, b2, m, pState);
        std::reverse_copy(b2, b2 + m, b1);
        scaleLine(s, zk.kind, z, T(b1[0]));
        st = zk.iir(b1, b2, m, pState);
        // Restores the order and drops p samples at each end: for n = 4 and len = 100, m is 124
        // and b2[12] to b2[111] are returned.
        std::reverse_copy(b2 + p, b2 + p + len, dst);
    }
    // Leaves the steady line for a constant 1, as after an init without a caller's line, so one
    // run does not carry into the next.
    scaleLine(s, zk.kind, z, T(1));
    return st;
}

template <class T>
StatusCode zpGet(const Kind& k, const IIRState* pState, T* pDly)
{
    if (!pState || !pDly)
        return StatusNullPointer;
    if (tagOfState(pState) != k.tag)
        return StatusBadContext;
    const int32_t n = field32(pState, kOffOrder);
    const T* d = fieldPtr<T>(pState, kOffDly);
    std::copy(d, d + n, pDly);
    return StatusOk;
}

// A null pDly asks for the default line: the steady one if the zero-phase flag is set, otherwise
// zeros.
template <class T>
StatusCode zpSet(const Kind& k, IIRState* pState, const T* pDly)
{
    if (!pState)
        return StatusNullPointer;
    if (tagOfState(pState) != k.tag)
        return StatusBadContext;
    const int32_t n = field32(pState, kOffOrder);
    T* d = fieldPtr<T>(pState, kOffDly);
    if (pDly)
        std::copy(pDly, pDly + n, d);
    else if (field32(pState, kOffZpFlag) == 1)
        std::copy(fieldPtr<T>(pState, kOffZpLine), fieldPtr<T>(pState, kOffZpLine) + n, d);
    else
        std::fill(d, d + n, T(0));
    return StatusOk;
}

const ZpKind<float, float> kZp32f{k10, zylsIIR_32f, zylsIIR_32f_I};
const ZpKind<double, double> kZp64f{k31, zylsIIR_64f, zylsIIR_64f_I};
// The work buffers hold float samples, so the extensions, and short vectors as a whole, are
// rounded to float between the passes.
const ZpKind<double, float> kZp64f32f{k71, zylsIIR64f_32f, zylsIIR64f_32f_I};

} // namespace

} // namespace zyl::iir

using namespace zyl::iir;

extern "C" {

ZYLSIGNAL_API StatusCode zylsIIRIIRGetStateSize_32f(int32_t order, int32_t* pSize)
{
    return zpSize(k10, order, pSize);
}

ZYLSIGNAL_API StatusCode zylsIIRIIRGetStateSize_64f(int32_t order, int32_t* pSize)
{
    return zpSize(k31, order, pSize);
}

ZYLSIGNAL_API StatusCode zylsIIRIIRGetStateSize64f_32f(int32_t order, int32_t* pSize)
{
    return zpSize(k71, order, pSize);
}

ZYLSIGNAL_API StatusCode zylsIIRIIRInit_32f(IIRState** ppState, const float* pTaps, int32_t order,
                                            const float* pDlyLine, uint8_t* pBuf)
{
    return zpInit<float, float>(k10, ppState, pTaps, order, pDlyLine, pBuf);
}

ZYLSIGNAL_API StatusCode zylsIIRIIRInit_64f(IIRState** ppState, const double* pTaps, int32_t order,
                                            const double* pDlyLine, uint8_t* pBuf)
{
    return zpInit<double, double>(k31, ppState, pTaps, order, pDlyLine, pBuf);
}

ZYLSIGNAL_API StatusCode zylsIIRIIRInit64f_32f(IIRState** ppState, const double* pTaps, int32_t order,
                                               const double* pDlyLine, uint8_t* pBuf)
{
    return zpInit<double, float>(k71, ppState, pTaps, order, pDlyLine, pBuf);
}

ZYLSIGNAL_API StatusCode zylsIIRIIR_32f(const float* pSrc, float* pDst, int32_t len, IIRState* pState)
{
    return zpRun(kZp32f, pSrc, pDst, len, pState);
}

ZYLSIGNAL_API StatusCode zylsIIRIIR_32f_I(float* pSrcDst, int32_t len, IIRState* pState)
{
    // Equal pointers select the in-place order of steps in zpRun.
    return zpRun(kZp32f, pSrcDst, pSrcDst, len, pState);
}

ZYLSIGNAL_API StatusCode zylsIIRIIR_64f(const double* pSrc, double* pDst, int32_t len, IIRState* pState)
{
    return zpRun(kZp64f, pSrc, pDst, len, pState);
}

ZYLSIGNAL_API StatusCode zylsIIRIIR_64f_I(double* pSrcDst, int32_t len, IIRState* pState)
{
    return zpRun(kZp64f, pSrcDst, pSrcDst, len, pState);
}

ZYLSIGNAL_API StatusCode zylsIIRIIR64f_32f(const float* pSrc, float* pDst, int32_t len, IIRState* pState)
{
    return zpRun(kZp64f32f, pSrc, pDst, len, pState);
}

ZYLSIGNAL_API StatusCode zylsIIRIIR64f_32f_I(float* pSrcDst, int32_t len, IIRState* pState)
{
    return zpRun(kZp64f32f, pSrcDst, pSrcDst, len, pState);
}

ZYLSIGNAL_API StatusCode zylsIIRIIRGetDlyLine_32f(const IIRState* pState, float* pDlyLine)
{
    return zpGet(k10, pState, pDlyLine);
}

ZYLSIGNAL_API StatusCode zylsIIRIIRGetDlyLine_64f(const IIRState* pState, double* pDlyLine)
{
    return zpGet(k31, pState, pDlyLine);
}

ZYLSIGNAL_API StatusCode zylsIIRIIRGetDlyLine64f_32f(const IIRState* pState, double* pDlyLine)
{
    return zpGet(k71, pState, pDlyLine);
}

ZYLSIGNAL_API StatusCode zylsIIRIIRSetDlyLine_32f(IIRState* pState, const float* pDlyLine)
{
    return zpSet(k10, pState, pDlyLine);
}

ZYLSIGNAL_API StatusCode zylsIIRIIRSetDlyLine_64f(IIRState* pState, const double* pDlyLine)
{
    return zpSet(k31, pState, pDlyLine);
}

ZYLSIGNAL_API StatusCode zylsIIRIIRSetDlyLine64f_32f(IIRState* pState, const double* pDlyLine)
{
    return zpSet(k71, pState, pDlyLine);
}

} // extern "C"
