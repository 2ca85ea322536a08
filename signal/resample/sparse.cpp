// Sparse FIR filter: only the nonzero taps are multiplied. The taps are kept
// reversed with their distances from the largest position, so one window
// base serves every tap, and the history area holds 2P samples so that the
// window never wraps. Every output sums its taps in one fixed order (oldest
// sample first), whichever path computes it, so any split of a stream into
// calls gives the same bits.
#include "zylsignal.h"

#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <cstring>

// Filters a stream with a FIR whose nonzero taps are given as values and positions. Init places
// this state and its four tables in the caller's buffer, with the taps reversed so that the
// kernels meet the oldest sample first. A filter call runs its first outputs over the history area
// and any beyond the first P straight over the source, and keeps the last P samples for the next
// call. The kernels compute several outputs at once and finish singly with the same operations per
// tap. The delay line can be read or replaced between calls.
struct SparseFirState {
    void* taps;     // ts[j] = t[n-1-j]
    int32_t* dist;  // dist[j] = P - p[n-1-j]
    void* dly;      // D[0..2P-1]; D[k] = x(k - P) before a call
    void* rep;      // ts[j] repeated over one vector
    int32_t n;
    int32_t order;  // P
};

namespace {

constexpr int64_t roundUp(int64_t x, int64_t a) { return (x + a - 1) / a * a; }

// The primary template has no definition, so a type without its own constants fails to compile.
// kHeader has to cover the state struct, 40 bytes with 64-bit pointers.
template <class T> struct SparseLayout;
template <> struct SparseLayout<float> {
    static constexpr int64_t kHeader = 48, kPad = 16, kRep = 4;
};
template <> struct SparseLayout<Zyl32fc> {
    static constexpr int64_t kHeader = 64, kPad = 64, kRep = 8;
};

// State bytes for n taps and order q, with 16 bytes of slack for the
// alignment; 64-bit, so that the caller's int32 can be checked.
template <class T> int64_t ownsSparseStateSize(int64_t n, int64_t q)
{
    using L = SparseLayout<T>;
    // The pieces follow the order and rounding that Init uses, so the two must change together.
    // Three float taps with order 10 need 16 + 48 + 16 + 16 + 80 + 48 = 224 bytes.
    return 16 + L::kHeader + roundUp(int64_t(sizeof(T)) * n, L::kPad) + roundUp(4 * n, L::kPad) +
           roundUp(2 * int64_t(sizeof(T)) * q, L::kPad) + int64_t(sizeof(T)) * L::kRep * n;
}

// y[i] = sum over j of ts[j] * w[i + dist[j]], one fused multiply-add a tap.
void ownsFIRSparseKernel_32f(const float* rep, const float* ts, const int32_t* dist, const float* w, float* dst,
                             int32_t n, int64_t count)
{
    int64_t i = 0;
#if defined(__AVX2__) && defined(__FMA__)
    // Each vector lane is a separate output, and the taps are added in the order of j in every
    // lane, so the block size has no effect on the bits.
    for (; i + 32 <= count; i += 32) {
        __m256 a0 = _mm256_setzero_ps(), a1 = a0, a2 = a0, a3 = a0;
        for (int32_t j = 0; j < n; ++j) {
            const __m256 t = _mm256_broadcast_ps(reinterpret_cast<const __m128*>(rep + 4 * j));
            const float* x = w + i + dist[j];
            a0 = _mm256_fmadd_ps(t, _mm256_loadu_ps(x), a0);
            a1 = _mm256_fmadd_ps(t, _mm256_loadu_ps(x + 8), a1);
            a2 = _mm256_fmadd_ps(t, _mm256_loadu_ps(x + 16), a2);
            a3 = _mm256_fmadd_ps(t, _mm256_loadu_ps(x + 24), a3);
        }
        _mm256_storeu_ps(dst + i, a0);
        _mm256_storeu_ps(dst + i + 8, a1);
        _mm256_storeu_ps(dst + i + 16, a2);
        _mm256_storeu_ps(dst + i + 24, a3);
    }
    for (; i + 8 <= count; i += 8) {
        __m256 a0 = _mm256_setzero_ps();
        for (int32_t j = 0; j < n; ++j)
            a0 = _mm256_fmadd_ps(_mm256_broadcast_ps(reinterpret_cast<const __m128*>(rep + 4 * j)),
                                 _mm256_loadu_ps(w + i + dist[j]), a0);
        _mm256_storeu_ps(dst + i, a0);
    }
#else
    (void)rep;
#endif
    // std::fma rounds once per tap like the vector instruction; a separate multiply and add could
    // give these last outputs different bits.
    for (; i < count; ++i) {
        float acc = 0.0f;
        for (int32_t j = 0; j < n; ++j)
            acc = std::fma(ts[j], w[i + dist[j]], acc);
        dst[i] = acc;
    }
}

// Complex: re = (re + a*u) - b*v and im = (im + b*u) + a*v, the first sums
// fused, the products b*v and a*v rounded on their own.
inline void ownsSparseStep(const Zyl32fc& t, const Zyl32fc& x, float& re, float& im)
{
    const float bv = t.im * x.im, av = t.re * x.im;
    re = std::fma(t.re, x.re, re) - bv;
    im = std::fma(t.im, x.re, im) + av;
}

void ownsFIRSparseKernel_32fc(const Zyl32fc* rep, const Zyl32fc* ts, const int32_t* dist, const Zyl32fc* w,
                              Zyl32fc* dst, int32_t n, int64_t count)
{
    int64_t i = 0;
#if defined(__AVX2__) && defined(__FMA__)
    const float* wf = reinterpret_cast<const float*>(w);
    float* df = reinterpret_cast<float*>(dst);
    const float* rf = reinterpret_cast<const float*>(rep);
    for (; i + 16 <= count; i += 16) {
        __m256 a[4] = {_mm256_setzero_ps(), _mm256_setzero_ps(), _mm256_setzero_ps(), _mm256_setzero_ps()};
        for (int32_t j = 0; j < n; ++j) {
            const __m256 t1 = _mm256_loadu_ps(rf + 16 * j); // (a, b) pairs
            const __m256 t2 = _mm256_permute_ps(t1, 0xB1);  // (b, a) pairs
            const float* x = wf + 2 * (i + dist[j]);
            for (int k = 0; k < 4; ++k) {
                const __m256 v = _mm256_loadu_ps(x + 8 * k);
                // For a tap a + ib and a sample u + iv, the fused part forms (re + a*u, im + b*u);
                // addsub then subtracts b*v in the even lanes and adds a*v in the odd ones.
                a[k] = _mm256_addsub_ps(_mm256_fmadd_ps(t1, _mm256_moveldup_ps(v), a[k]),
                                        _mm256_mul_ps(t2, _mm256_movehdup_ps(v)));
            }
        }
        for (int k = 0; k < 4; ++k)
            _mm256_storeu_ps(df + 2 * i + 8 * k, a[k]);
    }
    for (; i + 4 <= count; i += 4) {
        __m256 a0 = _mm256_setzero_ps();
        for (int32_t j = 0; j < n; ++j) {
            const __m256 t1 = _mm256_loadu_ps(rf + 16 * j);
            const __m256 v = _mm256_loadu_ps(wf + 2 * (i + dist[j]));
            a0 = _mm256_addsub_ps(_mm256_fmadd_ps(t1, _mm256_moveldup_ps(v), a0),
                                  _mm256_mul_ps(_mm256_permute_ps(t1, 0xB1), _mm256_movehdup_ps(v)));
        }
        _mm256_storeu_ps(df + 2 * i, a0);
    }
#else
    (void)rep;
#endif
    for (; i < count; ++i) {
        float re = 0.0f, im = 0.0f;
        for (int32_t j = 0; j < n; ++j)
            ownsSparseStep(ts[j], w[i + dist[j]], re, im);
        dst[i] = Zyl32fc{re, im};
    }
}

// The state keeps untyped pointers, so the type of the window picks the kernel; it must be the
// type the state was initialised with.
void ownsSparseKernel(const SparseFirState* s, const float* w, float* dst, int64_t count)
{
    ownsFIRSparseKernel_32f(static_cast<const float*>(s->rep), static_cast<const float*>(s->taps), s->dist, w, dst,
                            s->n, count);
}
void ownsSparseKernel(const SparseFirState* s, const Zyl32fc* w, Zyl32fc* dst, int64_t count)
{
    ownsFIRSparseKernel_32fc(static_cast<const Zyl32fc*>(s->rep), static_cast<const Zyl32fc*>(s->taps), s->dist, w,
                             dst, s->n, count);
}

template <class T> StatusCode ownsSparseGetSize(int32_t n, int32_t order, int32_t* size)
{
    if (size == nullptr)
        return StatusNullPointer;
    if (n < 1 || order < 1)
        return StatusBadTapsLength;
    const int64_t bytes = ownsSparseStateSize<T>(n, order);
    if (bytes > INT32_MAX) // the size must fit the caller's int32
        return StatusBadTapsLength;
    *size = int32_t(bytes);
    return StatusOk;
}

// dly[0] is the newest sample and goes to D[P-1], right before the next input. A null line means
// zeros before the stream.
template <class T> void ownsSparseStoreHistory(SparseFirState* s, const T* dly)
{
    T* d = static_cast<T*>(s->dly);
    const int32_t p = s->order;
    if (dly == nullptr) {
        std::memset(static_cast<void*>(d), 0, sizeof(T) * size_t(p));
        return;
    }
    for (int32_t k = 0; k < p; ++k)
        d[p - 1 - k] = dly[k];
}

template <class T>
StatusCode ownsSparseInit(SparseFirState** stateOut, const T* taps, const int32_t* pos, int32_t n, const T* dly,
                          uint8_t* buffer)
{
    using L = SparseLayout<T>;
    if (stateOut == nullptr || taps == nullptr || pos == nullptr || buffer == nullptr)
        return StatusNullPointer;
    if (n < 1 || ownsSparseStateSize<T>(n, 1) > INT32_MAX)
        return StatusBadTapsLength;
    if (pos[0] < 0)
        return StatusBadSparsePosition;
    // Strictly rising positions rule out duplicates and make the last one the largest, which is
    // why it can serve as P.
    for (int32_t k = 1; k < n; ++k)
        if (pos[k] <= pos[k - 1])
            return StatusBadSparsePosition;
    // A single tap at position 0 gives P = 0 and needs no history; the size test then uses 1, the
    // least order the size query takes.
    const int32_t p = pos[n - 1];
    // No buffer the size query can report holds a larger order.
    if (ownsSparseStateSize<T>(n, p < 1 ? 1 : p) > INT32_MAX)
        return StatusBadSparsePosition;

    // Rounding up skips at most 15 bytes, which the 16 bytes of slack cover. The state pointer may
    // therefore differ from buffer, and the buffer has to outlive it.
    uint8_t* base = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(buffer) + 15) & ~uintptr_t(15));
    SparseFirState* s = reinterpret_cast<SparseFirState*>(base);
    uint8_t* q = base + L::kHeader;
    T* ts = reinterpret_cast<T*>(q);
    q += roundUp(int64_t(sizeof(T)) * n, L::kPad);
    int32_t* dist = reinterpret_cast<int32_t*>(q);
    q += roundUp(4 * int64_t(n), L::kPad);
    T* d = reinterpret_cast<T*>(q);
    q += roundUp(2 * int64_t(sizeof(T)) * p, L::kPad);
    T* rep = reinterpret_cast<T*>(q);
    *stateOut = s;
    s->taps = ts;
    s->dist = dist;
    s->dly = d;
    s->rep = rep;
    s->n = n;
    s->order = p;
    // Taps 0.5 at position 0 and 0.25 at 3 give P = 3, ts = {0.25, 0.5} and dist = {0, 3}, so y[i]
    // = 0.25 * w[i] + 0.5 * w[i + 3].
    for (int32_t j = 0; j < n; ++j) {
        ts[j] = taps[n - 1 - j];
        dist[j] = p - pos[n - 1 - j];
    }
    // This reads s->dly and s->order, so it has to follow their assignment.
    ownsSparseStoreHistory(s, dly);
    std::memset(static_cast<void*>(d + p), 0, sizeof(T) * size_t(p));
    for (int32_t j = 0; j < n; ++j)
        for (int64_t r = 0; r < L::kRep; ++r)
            rep[L::kRep * j + r] = ts[j];
    return StatusOk;
}

template <class T> StatusCode ownsSparseFilter(const T* src, T* dst, int32_t len, SparseFirState* s)
{
    if (s == nullptr || src == nullptr || dst == nullptr)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    T* d = static_cast<T*>(s->dly);
    const int32_t p = s->order;
    // The first P outputs reach back into the history and run over D. With P = 3 and len = 10, D
    // gives outputs 0 to 2 and then takes src[7..9], and src itself is the window for outputs 3 to
    // 9. That last kernel call reads src from its start after dst[0..P-1] is written, so here the
    // two must not overlap.
    if (len > p) {
        if (p > 0) {
            std::memcpy(static_cast<void*>(d + p), src, sizeof(T) * size_t(p));
            ownsSparseKernel(s, d, dst, p);
            std::memcpy(static_cast<void*>(d), src + (len - p), sizeof(T) * size_t(p));
        }
        ownsSparseKernel(s, src, dst + p, int64_t(len) - p);
    } else {
        std::memcpy(static_cast<void*>(d + p), src, sizeof(T) * size_t(len));
        ownsSparseKernel(s, d, dst, len);
        // Old and new places overlap when len < P, hence memmove. With P = 3 and len = 2, D then
        // starts with x(-1), src[0], src[1].
        std::memmove(static_cast<void*>(d), d + len, sizeof(T) * size_t(p));
    }
    return StatusOk;
}

template <class T> StatusCode ownsSparseGetDly(const SparseFirState* s, T* out)
{
    if (s == nullptr || out == nullptr)
        return StatusNullPointer;
    const T* d = static_cast<const T*>(s->dly);
    const int32_t p = s->order;
    // Newest sample first, the order the store expects, so the line can be passed back to the set
    // call unchanged.
    for (int32_t k = 0; k < p; ++k)
        out[k] = d[p - 1 - k];
    return StatusOk;
}

template <class T> StatusCode ownsSparseSetDly(SparseFirState* s, const T* dly)
{
    if (s == nullptr)
        return StatusNullPointer;
    ownsSparseStoreHistory(s, dly);
    return StatusOk;
}

} // namespace

// The order must be at least the last tap position that Init will see, since Init takes P from the
// positions and isn't told how large the buffer is.
ZYLSIGNAL_API StatusCode zylsFIRSparseGetStateSize_32f(int32_t nzTapsLen, int32_t order, int32_t* pStateSize)
{
    return ownsSparseGetSize<float>(nzTapsLen, order, pStateSize);
}

ZYLSIGNAL_API StatusCode zylsFIRSparseGetStateSize_32fc(int32_t nzTapsLen, int32_t order, int32_t* pStateSize)
{
    return ownsSparseGetSize<Zyl32fc>(nzTapsLen, order, pStateSize);
}

// Taps, positions and delay line are copied into pBuffer, so the caller needn't keep them.
ZYLSIGNAL_API StatusCode zylsFIRSparseInit_32f(SparseFirState** ppState, const float* pNZTaps, const int32_t* pNZTapPos,
                                               int32_t nzTapsLen, const float* pDlyLine, uint8_t* pBuffer)
{
    return ownsSparseInit(ppState, pNZTaps, pNZTapPos, nzTapsLen, pDlyLine, pBuffer);
}

ZYLSIGNAL_API StatusCode zylsFIRSparseInit_32fc(SparseFirState** ppState, const Zyl32fc* pNZTaps,
                                                const int32_t* pNZTapPos, int32_t nzTapsLen, const Zyl32fc* pDlyLine,
                                                uint8_t* pBuffer)
{
    return ownsSparseInit(ppState, pNZTaps, pNZTapPos, nzTapsLen, pDlyLine, pBuffer);
}

ZYLSIGNAL_API StatusCode zylsFIRSparse_32f(const float* pSrc, float* pDst, int32_t len, SparseFirState* pState)
{
    return ownsSparseFilter(pSrc, pDst, len, pState);
}

ZYLSIGNAL_API StatusCode zylsFIRSparse_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len, SparseFirState* pState)
{
    return ownsSparseFilter(pSrc, pDst, len, pState);
}

// pDlyLine must have room for P elements, P being the last tap position.
ZYLSIGNAL_API StatusCode zylsFIRSparseGetDlyLine_32f(const SparseFirState* pState, float* pDlyLine)
{
    return ownsSparseGetDly(pState, pDlyLine);
}

ZYLSIGNAL_API StatusCode zylsFIRSparseGetDlyLine_32fc(const SparseFirState* pState, Zyl32fc* pDlyLine)
{
    return ownsSparseGetDly(pState, pDlyLine);
}

// A null pDlyLine clears the history; otherwise P elements are read from it.
ZYLSIGNAL_API StatusCode zylsFIRSparseSetDlyLine_32f(SparseFirState* pState, const float* pDlyLine)
{
    return ownsSparseSetDly(pState, pDlyLine);
}

ZYLSIGNAL_API StatusCode zylsFIRSparseSetDlyLine_32fc(SparseFirState* pState, const Zyl32fc* pDlyLine)
{
    return ownsSparseSetDly(pState, pDlyLine);
}
