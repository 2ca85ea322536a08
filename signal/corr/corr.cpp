// Normalised auto- and cross-correlation: direct sums or FFTs, then no,
// biased or unbiased normalisation. Real data go through the real FFT in the
// Pack layout, complex data through the complex FFT. A cross-correlation of
// sources that differ at least threefold in length streams the longer one
// through overlap-save blocks, so its buffer depends on the shorter length.
#include "signal/corr/direct.h"
#include "signal/corr/fftpath.h"

#include "zylsignal.h"

#include <cstring>
#include <type_traits>

namespace zyl::corr {
namespace {

// Computes auto- and cross-correlations of real and complex vectors in single and double precision
// and normalises them. The low byte of the algorithm argument picks direct sums, the FFT or an
// automatic choice, the next byte the normalisation. The exported transforms forward to templates
// that check the arguments, zero the lags without products, run one method on the rest and scale
// the result. Each size query repeats the choice of its transform, so both must be given the same
// lengths, lags, type and algorithm argument. The FFT paths keep their spectra in the caller's
// buffer.
template <class T>
constexpr bool kCplx = std::is_same_v<T, Zyl32fc> || std::is_same_v<T, Zyl64fc>;
// Scalar type of an element; the normalisation factors use it, so float data are scaled in float
// arithmetic.
template <class T>
using Real = std::conditional_t<std::is_same_v<T, Zyl32fc> || std::is_same_v<T, float>, float, double>;

// Element sizes of the FFT data arrays and the thresholds of the automatic
// choice, by type.
template <class T>
struct CorrType;
// autoMin is compared with min(srcLen, dstLen), crossCost with count * lo / hi, and both matter
// just when the method byte is 0. Complex autocorrelation leaves the direct sums at 128 lags, real
// at 1200.
template <>
struct CorrType<float> {
    static constexpr int32_t autoMin = 1200, crossCost = 384;
};
template <>
struct CorrType<Zyl32fc> {
    static constexpr int32_t autoMin = 128, crossCost = 256;
};
template <>
struct CorrType<double> {
    static constexpr int32_t autoMin = 1200, crossCost = 512;
};
template <>
struct CorrType<Zyl64fc> {
    static constexpr int32_t autoMin = 128, crossCost = 512;
};

inline void ownsAutoDirect(const float* x, int32_t n, float* r, int32_t c) { ownsAutoCorrDirect_32f(x, n, r, c); }
inline void ownsAutoDirect(const double* x, int32_t n, double* r, int32_t c) { ownsAutoCorrDirect_64f(x, n, r, c); }
inline void ownsAutoDirect(const Zyl32fc* x, int32_t n, Zyl32fc* r, int32_t c) { ownsAutoCorrDirect_32fc(x, n, r, c); }
inline void ownsAutoDirect(const Zyl64fc* x, int32_t n, Zyl64fc* r, int32_t c) { ownsAutoCorrDirect_64fc(x, n, r, c); }
inline void ownsCrossDirect(const float* a, int32_t la, const float* b, int32_t lb, float* y, int32_t n, int32_t f) { ownsCrossCorrDirect_32f(a, la, b, lb, y, n, f); }
inline void ownsCrossDirect(const double* a, int32_t la, const double* b, int32_t lb, double* y, int32_t n, int32_t f) { ownsCrossCorrDirect_64f(a, la, b, lb, y, n, f); }
inline void ownsCrossDirect(const Zyl32fc* a, int32_t la, const Zyl32fc* b, int32_t lb, Zyl32fc* y, int32_t n, int32_t f) { ownsCrossCorrDirect_32fc(a, la, b, lb, y, n, f); }
inline void ownsCrossDirect(const Zyl64fc* a, int32_t la, const Zyl64fc* b, int32_t lb, Zyl64fc* y, int32_t n, int32_t f) { ownsCrossCorrDirect_64fc(a, la, b, lb, y, n, f); }

// sd = s * conj(sd), Pack layout.
inline void ownsMulConjI(const float* s, float* sd, int32_t n) { zylsMulPackConj_32f_I(s, sd, n); }
inline void ownsMulConjI(const double* s, double* sd, int32_t n) { zylsMulPackConj_64f_I(s, sd, n); }
// B = B * conj(A), Pack layout.
inline void ownsMulConj3(float* b, const float* a, int32_t n) { ownsMulPackConj_32f(b, a, b, n); }
inline void ownsMulConj3(double* b, const double* a, int32_t n) { ownsMulPackConj_64f(b, a, b, n); }
inline void ownsConjI(Zyl32fc* p, int32_t n) { zylsConj_32fc_I(p, n); }
inline void ownsConjI(Zyl64fc* p, int32_t n) { zylsConj_64fc_I(p, n); }
inline void ownsMulI(const Zyl32fc* s, Zyl32fc* sd, int32_t n) { zylsMul_32fc_I(s, sd, n); }
inline void ownsMulI(const Zyl64fc* s, Zyl64fc* sd, int32_t n) { zylsMul_64fc_I(s, sd, n); }

// A count of zero or less does nothing, so callers may pass the length of an empty gap, such as
// len1 - 1 for a one-element source.
template <class T>
inline void ownsZero(T* p, int64_t n)
{
    if (n > 0)
        std::memset(static_cast<void*>(p), 0, size_t(n) * sizeof(T));
}
template <class T>
inline void ownsCopy(const T* s, T* d, int64_t n)
{
    if (n > 0)
        std::memcpy(static_cast<void*>(d), s, size_t(n) * sizeof(T));
}

// Forward and inverse FFTs of the data arrays, in place.
template <class T>
StatusCode ownsFwd(T* p, const typename CorrFft<T>::Spec* s, uint8_t* w)
{
    // Real spectra come out in the Pack layout and need the Pack multipliers above; complex
    // spectra take plain element products.
    if constexpr (kCplx<T>)
        return CorrFft<T>::fwd(p, p, s, w);
    else
        return ownsRealFftFwdPack(p, p, s, w);
}
template <class T>
StatusCode ownsInv(const T* a, T* b, const typename CorrFft<T>::Spec* s, uint8_t* w)
{
    if constexpr (kCplx<T>)
        return CorrFft<T>::inv(a, b, s, w);
    else
        return ownsRealFftInvPack(a, b, s, w);
}

// Element scaling in the element precision (complex: both parts).
template <class T>
inline void ownsScale(T* p, Real<T> v)
{
    if constexpr (kCplx<T>) {
        p->re *= v;
        p->im *= v;
    } else {
        *p *= v;
    }
}
template <class T>
inline void ownsDivide(T* p, Real<T> v)
{
    if constexpr (kCplx<T>) {
        p->re /= v;
        p->im /= v;
    } else {
        *p /= v;
    }
}

// ------------------------------------------------------------ auto

inline int32_t ownsAutoOrder(int32_t srcLen) { return ownsOrderAtLeast(2 * int64_t(srcLen), 1); }

// The inverse transform of |X|^2 is the circular autocorrelation. Asking for at least twice srcLen
// points keeps the negative lags apart: for srcLen 1000 they land at L - 999 and above, beyond the
// 1000 lags that can be copied out.
template <class T>
StatusCode ownsAutoCorrFft(const T* src, int32_t srcLen, T* dst, int32_t m, uint8_t* buffer)
{
    const int32_t order = ownsAutoOrder(srcLen);
    CorrFftRegions<T> r;
    StatusCode st = ownsCorrFftSetup(buffer, order, &r);
    if (st < 0)
        return st;
    const int64_t L = int64_t(1) << order;
    T* A = reinterpret_cast<T*>(r.data);
    ownsCopy(src, A, srcLen);
    ownsZero(A + srcLen, L - srcLen);
    if ((st = ownsFwd(A, r.spec, r.work)) < 0)
        return st;
    if constexpr (kCplx<T>) {
        // The conjugate needs a copy of its own, hence a second array of L elements for complex
        // types. The real branch multiplies in place, and kAutoBytes counts a single array for it.
        T* B = A + L;
        ownsCopy(A, B, L);
        ownsConjI(B, int32_t(L));
        ownsMulI(B, A, int32_t(L));
    } else {
        ownsMulConjI(A, A, int32_t(L));
    }
    if ((st = ownsInv(A, A, r.spec, r.work)) < 0)
        return st;
    ownsCopy(A, dst, m);
    return st;
}

template <class T>
StatusCode ownsAutoCorrNorm(const T* src, int32_t srcLen, T* dst, int32_t dstLen, int32_t alg, uint8_t* buffer)
{
    if (!src || !dst || !buffer)
        return StatusNullPointer;
    if (srcLen < 1 || dstLen < 1)
        return StatusBadSize;
    const int32_t method = alg & 0xFF;
    if (method > 2)
        return StatusBadAlgType;
    const int32_t norm = (alg >> 8) & 0xFF;
    // Lags from srcLen on have no products; both methods skip them and they are zeroed further
    // down.
    const int32_t m = srcLen < dstLen ? srcLen : dstLen;
    // ownsAutoBufferSize repeats this test. Changing one without the other would run the FFT in a
    // buffer sized for the direct sums.
    const bool fft = method == 2 || (method == 0 && m >= CorrType<T>::autoMin);
    StatusCode st = StatusOk;
    if (fft) {
        st = ownsAutoCorrFft(src, srcLen, dst, m, buffer);
        if (st < 0)
            return st;
    } else {
        ownsAutoDirect(src, srcLen, dst, m);
    }
    ownsZero(dst + m, int64_t(dstLen) - m);
    using R = Real<T>;
    if (norm == 0)
        return st;
    if (norm == 2) {
        // k < m <= srcLen, so the divisor is at least 1. With srcLen 5, lag 2 has 3 products and
        // is divided by 3.
        for (int32_t k = 0; k < m; ++k)
            ownsDivide(dst + k, R(srcLen - k));
        return st;
    }
    if (norm == 1) {
        const R v = R(1) / R(srcLen);
        for (int32_t k = 0; k < m; ++k)
            ownsScale(dst + k, v);
        return st;
    }
    // A normalisation byte above 2 ends here with the raw sums already in dst; the size query
    // rejects the same value up front.
    return StatusBadAlgType;
}

template <class T>
constexpr int64_t kAutoBytes = kCplx<T> ? 2 * int64_t(sizeof(T)) : int64_t(sizeof(T));

template <class T>
StatusCode ownsAutoBufferSize(int32_t srcLen, int32_t dstLen, int32_t alg, int32_t* pSize)
{
    const int32_t method = alg & 0xFF;
    const int32_t m = srcLen < dstLen ? srcLen : dstLen;
    const bool fft = method == 2 || (method == 0 && m >= CorrType<T>::autoMin);
    // ownsAutoCorrNorm refuses a null buffer even for direct sums, so 64 bytes are reported where
    // the cross-correlation query reports 0.
    if (!fft) {
        *pSize = 64;
        return StatusOk;
    }
    const int32_t order = ownsAutoOrder(srcLen);
    return ownsCorrFftBufferSize<T>(order, kAutoBytes<T> * (int64_t(1) << order), pSize);
}

// ------------------------------------------------------------ cross

struct CrossPlan {
    bool sectioned;
    int32_t order;
};

// From a ratio of three on, the order follows the shorter source alone: lengths 100 and 100000 ask
// for 400 points, not 100099.
inline CrossPlan ownsCrossPlan(int32_t len1, int32_t len2)
{
    const int64_t lo = len1 < len2 ? len1 : len2, hi = len1 < len2 ? len2 : len1;
    CrossPlan p{};
    p.sectioned = hi >= 3 * lo;
    p.order = p.sectioned ? ownsOrderAtLeast(4 * lo, 2) : ownsOrderAtLeast(int64_t(len1) + len2 - 1, 1);
    return p;
}

template <class T>
inline bool ownsCrossUsesFft(int32_t len1, int32_t len2, int32_t count, int32_t method)
{
    if (method == 2)
        return true;
    if (method != 0)
        return false;
    // The cost falls as the lengths diverge. For float, two sources of 1000 with 1999 lags give
    // 1999 and take the FFT; lengths 100 and 400 with 499 lags give 124 and stay direct. The size
    // query calls this same function, so rounding cannot make the two disagree.
    const float lo = float(len1 < len2 ? len1 : len2), hi = float(len1 < len2 ? len2 : len1);
    const int64_t cost = int64_t(float(count) * lo / hi);
    return cost >= CorrType<T>::crossCost;
}

// Lag clipping: zeroes the outputs before the first and after the last lag
// with products; returns false when none are left.
template <class T>
bool ownsCrossClip(int32_t len1, int32_t len2, T* dst, int32_t dstLen, int32_t lowLag, int64_t* pSkip, int64_t* pFirst,
                   int64_t* pCount)
{
    // Lags with products run from 1 - len1 to len2 - 1. With len1 4, len2 5, lowLag -6 and dstLen
    // 12, skip is 3, the first lag is -3, 8 outputs follow and the last element of dst is zeroed.
    int64_t skip = 0, f = lowLag;
    if (int64_t(lowLag) < 1 - int64_t(len1)) {
        skip = 1 - int64_t(len1) - lowLag;
        if (skip > dstLen)
            skip = dstLen;
        // The size query passes a null dst and wants just the counts.
        if (dst)
            ownsZero(dst, skip);
        if (skip == dstLen)
            return false;
        f = 1 - int64_t(len1);
    }
    const int64_t remaining = dstLen - skip;
    int64_t c = int64_t(len2) - f;
    if (c < 0)
        c = 0;
    int64_t count = remaining;
    if (remaining > c) {
        if (dst)
            ownsZero(dst + skip + c, remaining - c);
        count = c;
        // The output parameters are not written on this return or on the one above, so callers
        // start them at 0.
        if (c == 0)
            return false;
    }
    *pSkip = skip;
    *pFirst = f;
    *pCount = count;
    return true;
}

template <class T>
StatusCode ownsCrossCorrFft(const T* x, int32_t len1, const T* y, int32_t len2, T* dst, int64_t count, int64_t p0,
                            uint8_t* buffer)
{
    const CrossPlan plan = ownsCrossPlan(len1, len2);
    // These sizes are not used afterwards. The call matters for its status: an order it refuses is
    // reported before the buffer is touched.
    int32_t s = 0, i = 0, w = 0;
    StatusCode st = CorrFft<T>::getSize(plan.order, &s, &i, &w);
    if (st != StatusOk)
        return st;
    CorrFftRegions<T> r;
    if ((st = ownsCorrFftSetup(buffer, plan.order, &r)) < 0)
        return st;
    const int64_t L = int64_t(1) << plan.order;
    T* A = reinterpret_cast<T*>(r.data);
    T* B = A + L;
    if (!plan.sectioned) {
        ownsCopy(x, A, len1);
        ownsZero(A + len1, L - len1);
        // Shifting y by len1 - 1 moves the lowest lag, 1 - len1, to index 0, so no lag falls on a
        // negative index: with len1 4, lag 0 sits at 3. The len1 + len2 - 1 lags fit into L
        // without wrapping, and p0 indexes them directly.
        ownsZero(B, len1 - 1);
        ownsCopy(y, B + len1 - 1, len2);
        ownsZero(B + len1 - 1 + len2, L - (int64_t(len1) - 1 + len2));
        if ((st = ownsFwd(A, r.spec, r.work)) < 0)
            return st;
        if ((st = ownsFwd(B, r.spec, r.work)) < 0)
            return st;
        // Both branches leave FFT(y) * conj(FFT(x)) in A.
        if constexpr (kCplx<T>) {
            ownsConjI(A, int32_t(L));
            ownsMulI(B, A, int32_t(L));
        } else {
            ownsMulConjI(B, A, int32_t(L));
        }
        if ((st = ownsInv(A, B, r.spec, r.work)) < 0)
            return st;
        ownsCopy(B + p0, dst, count);
        return st;
    }
    // Overlap-save: the shorter source sh (length t) against the longer lg.
    const bool firstShort = len1 <= len2;
    const T* sh = firstShort ? x : y;
    const T* lg = firstShort ? y : x;
    const int64_t t = firstShort ? len1 : len2, glen = firstShort ? len2 : len1;
    ownsCopy(sh, A, t);
    ownsZero(A + t, L - t);
    if ((st = ownsFwd(A, r.spec, r.work)) < 0)
        return st;
    // Complex data are conjugated once for all sections; real data are conjugated inside the Pack
    // product of each section.
    if constexpr (kCplx<T>)
        ownsConjI(A, int32_t(L));
    // In a correlation block the first L - t + 1 circular outputs are free of wrap-around, so
    // results are taken from the start of B. In a convolution the valid outputs come last.
    const int64_t G = L - t + 1;
    // With y as the shorter source the roles are swapped, which mirrors the lag axis, so the
    // window has to start at len1 + len2 - 1 - p0 - count. Lengths 1000 and 100 with p0 = 999 and
    // count = 50 give q0 = 50.
    const int64_t q0 = firstShort ? p0 : int64_t(len1) + len2 - 1 - p0 - count;
    for (int64_t done = 0; done < count; done += G) {
        const int64_t q = q0 + done;
        // from is the sample of lg that meets sh[0]. Below zero, that many leading zeros stand in
        // for the samples before lg: q = 0 with t = 100 gives lead = 99.
        int64_t lead = 0, from = q - (t - 1);
        if (from < 0) {
            lead = -from;
            from = 0;
        }
        int64_t take = glen - from;
        if (take > L - lead)
            take = L - lead;
        if (take < 0)
            take = 0;
        ownsZero(B, lead);
        ownsCopy(lg + from, B + lead, take);
        ownsZero(B + lead + take, L - lead - take);
        if ((st = ownsFwd(B, r.spec, r.work)) < 0)
            return st;
        if constexpr (kCplx<T>) {
            ownsMulI(A, B, int32_t(L));
        } else {
            ownsMulConj3(B, A, int32_t(L));
        }
        if ((st = ownsInv(B, B, r.spec, r.work)) < 0)
            return st;
        const int64_t cnt = count - done < G ? count - done : G;
        // The next section reads lg again after this store, so dst must not overlap the longer
        // source.
        ownsCopy(B, dst + done, cnt);
    }
    // Undo the swap: the correlation of x and y at lag l is the conjugate of that of y and x at
    // lag -l, so the result is reversed and, for complex data, conjugated.
    if (!firstShort) {
        for (int64_t a = 0, b = count - 1; a < b; ++a, --b) {
            const T tmp = dst[a];
            dst[a] = dst[b];
            dst[b] = tmp;
        }
        if constexpr (kCplx<T>)
            ownsConjI(dst, int32_t(count));
    }
    return st;
}

template <class T>
StatusCode ownsCrossCorrNorm(const T* x, int32_t len1, const T* y, int32_t len2, T* dst, int32_t dstLen, int32_t lowLag,
                             int32_t alg, uint8_t* buffer)
{
    // The buffer is left out of this test because direct sums run without one; it is checked once
    // the FFT is chosen.
    if (!x || !y || !dst)
        return StatusNullPointer;
    if (len1 < 1 || len2 < 1 || dstLen < 1)
        return StatusBadSize;
    const int32_t method = alg & 0xFF;
    if (method > 2)
        return StatusBadAlgType;
    int64_t skip = 0, f = 0, count = 0;
    // With no lag left dst is already all zeros, and the call succeeds without looking at the
    // buffer or the normalisation byte.
    if (!ownsCrossClip(len1, len2, dst, dstLen, lowLag, &skip, &f, &count))
        return StatusOk;
    T* out = dst + skip;
    StatusCode st = StatusOk;
    // Index of the first computed lag among all len1 + len2 - 1 lags; it is not negative, since
    // clipping leaves f >= 1 - len1.
    const int64_t p0 = f + len1 - 1;
    if (ownsCrossUsesFft<T>(len1, len2, int32_t(count), method)) {
        if (!buffer)
            return StatusNullPointer;
        st = ownsCrossCorrFft(x, len1, y, len2, out, count, p0, buffer);
        if (st < 0)
            return st;
    } else {
        ownsCrossDirect(x, len1, y, len2, out, int32_t(count), int32_t(f));
    }
    using R = Real<T>;
    const int32_t norm = (alg >> 8) & 0xFF;
    const int64_t lo = len1 < len2 ? len1 : len2;
    if (norm == 0)
        return st;
    if (norm == 1) {
        const R v = R(1) / R(lo);
        for (int64_t j = 0; j < count; ++j)
            ownsScale(out + j, v);
        return st;
    }
    if (norm == 2) {
        const int64_t total = int64_t(len1) + len2 - 1;
        const R flat = R(1) / R(lo);
        for (int64_t j = 0; j < count; ++j) {
            const int64_t p = p0 + j;
            // Number of products at index p: it rises from 1, is capped at the shorter length and
            // falls again. Lengths 4 and 6 give 1, 2, 3, 4, 4, 4, 3, 2, 1. On the plateau the
            // factor equals the biased one.
            int64_t ov = p + 1;
            if (total - p < ov)
                ov = total - p;
            if (ov >= lo)
                ownsScale(out + j, flat);
            else
                ownsDivide(out + j, R(ov));
        }
        return st;
    }
    return StatusBadAlgType;
}

template <class T>
StatusCode ownsCrossBufferSize(int32_t len1, int32_t len2, int32_t dstLen, int32_t lowLag, int32_t alg, int32_t* pSize)
{
    int64_t skip = 0, f = 0, count = 0;
    // A window without products counts as 0 lags, so the automatic choice reports no buffer, while
    // method 2 still reports the FFT size.
    if (!ownsCrossClip<T>(len1, len2, nullptr, dstLen, lowLag, &skip, &f, &count))
        count = 0;
    if (!ownsCrossUsesFft<T>(len1, len2, int32_t(count), alg & 0xFF)) {
        *pSize = 0;
        return StatusOk;
    }
    const CrossPlan plan = ownsCrossPlan(len1, len2);
    return ownsCorrFftBufferSize<T>(plan.order, 2 * int64_t(sizeof(T)) * (int64_t(1) << plan.order), pSize);
}

} // namespace
} // namespace zyl::corr

using namespace zyl::corr;

extern "C" {

ZYLSIGNAL_API StatusCode zylsAutoCorrNormGetBufferSize(int32_t srcLen, int32_t dstLen, DataTypeCode dataType, int32_t algType,
                                                       int32_t* pBufferSize)
{
    if (!pBufferSize)
        return StatusNullPointer;
    if (srcLen < 1 || dstLen < 1)
        return StatusBadSize;
    if ((algType & 0xFF) > 2 || ((algType >> 8) & 0xFF) > 2)
        return StatusBadAlgType;
    *pBufferSize = 0;
    // The type number selects the element type and with it the threshold: for 500 lags and method
    // 0, 13 stays with direct sums and 14 sizes an FFT.
    switch (dataType) {
    case 13: return ownsAutoBufferSize<float>(srcLen, dstLen, algType, pBufferSize);
    case 14: return ownsAutoBufferSize<Zyl32fc>(srcLen, dstLen, algType, pBufferSize);
    case 19: return ownsAutoBufferSize<double>(srcLen, dstLen, algType, pBufferSize);
    case 20: return ownsAutoBufferSize<Zyl64fc>(srcLen, dstLen, algType, pBufferSize);
    default: return StatusBadDataType;
    }
}

ZYLSIGNAL_API StatusCode zylsAutoCorrNorm_32f(const float* pSrc, int32_t srcLen, float* pDst, int32_t dstLen, int32_t algType, uint8_t* pBuffer)
{
    return ownsAutoCorrNorm(pSrc, srcLen, pDst, dstLen, algType, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsAutoCorrNorm_32fc(const Zyl32fc* pSrc, int32_t srcLen, Zyl32fc* pDst, int32_t dstLen, int32_t algType, uint8_t* pBuffer)
{
    return ownsAutoCorrNorm(pSrc, srcLen, pDst, dstLen, algType, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsAutoCorrNorm_64f(const double* pSrc, int32_t srcLen, double* pDst, int32_t dstLen, int32_t algType, uint8_t* pBuffer)
{
    return ownsAutoCorrNorm(pSrc, srcLen, pDst, dstLen, algType, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsAutoCorrNorm_64fc(const Zyl64fc* pSrc, int32_t srcLen, Zyl64fc* pDst, int32_t dstLen, int32_t algType, uint8_t* pBuffer)
{
    return ownsAutoCorrNorm(pSrc, srcLen, pDst, dstLen, algType, pBuffer);
}

ZYLSIGNAL_API StatusCode zylsCrossCorrNormGetBufferSize(int32_t src1Len, int32_t src2Len, int32_t dstLen, int32_t lowLag, DataTypeCode dataType,
                                                        int32_t algType, int32_t* pBufferSize)
{
    if (!pBufferSize)
        return StatusNullPointer;
    if (src1Len < 1 || src2Len < 1 || dstLen < 1)
        return StatusBadSize;
    if ((algType & 0xFF) > 2 || ((algType >> 8) & 0xFF) > 2)
        return StatusBadAlgType;
    *pBufferSize = 0;
    // The window takes part in the choice, because clipping can shrink the count enough to drop
    // the FFT. Query with the same dstLen and lowLag as the transform.
    switch (dataType) {
    case 13: return ownsCrossBufferSize<float>(src1Len, src2Len, dstLen, lowLag, algType, pBufferSize);
    case 14: return ownsCrossBufferSize<Zyl32fc>(src1Len, src2Len, dstLen, lowLag, algType, pBufferSize);
    case 19: return ownsCrossBufferSize<double>(src1Len, src2Len, dstLen, lowLag, algType, pBufferSize);
    case 20: return ownsCrossBufferSize<Zyl64fc>(src1Len, src2Len, dstLen, lowLag, algType, pBufferSize);
    default: return StatusBadDataType;
    }
}

ZYLSIGNAL_API StatusCode zylsCrossCorrNorm_32f(const float* pSrc1, int32_t src1Len, const float* pSrc2, int32_t src2Len, float* pDst,
                                               int32_t dstLen, int32_t lowLag, int32_t algType, uint8_t* pBuffer)
{
    return ownsCrossCorrNorm(pSrc1, src1Len, pSrc2, src2Len, pDst, dstLen, lowLag, algType, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsCrossCorrNorm_32fc(const Zyl32fc* pSrc1, int32_t src1Len, const Zyl32fc* pSrc2, int32_t src2Len, Zyl32fc* pDst,
                                                int32_t dstLen, int32_t lowLag, int32_t algType, uint8_t* pBuffer)
{
    return ownsCrossCorrNorm(pSrc1, src1Len, pSrc2, src2Len, pDst, dstLen, lowLag, algType, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsCrossCorrNorm_64f(const double* pSrc1, int32_t src1Len, const double* pSrc2, int32_t src2Len, double* pDst,
                                               int32_t dstLen, int32_t lowLag, int32_t algType, uint8_t* pBuffer)
{
    return ownsCrossCorrNorm(pSrc1, src1Len, pSrc2, src2Len, pDst, dstLen, lowLag, algType, pBuffer);
}
ZYLSIGNAL_API StatusCode zylsCrossCorrNorm_64fc(const Zyl64fc* pSrc1, int32_t src1Len, const Zyl64fc* pSrc2, int32_t src2Len, Zyl64fc* pDst,
                                                int32_t dstLen, int32_t lowLag, int32_t algType, uint8_t* pBuffer)
{
    return ownsCrossCorrNorm(pSrc1, src1Len, pSrc2, src2Len, pDst, dstLen, lowLag, algType, pBuffer);
}

} // extern "C"
