// Sparse IIR filter: few taps at long lags. Each output adds its forward
// taps in stored order (largest lag first) with rounded products, then its
// feedback taps in stored order, the first multiple of four with rounded
// products and the rest fused; outputs therefore do not depend on how the
// signal is split into calls.
#include "zylsignal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

struct SparseIirState {
    float* fwdTaps;
    float* fbkTaps;
    int32_t* fwdOffsets;
    int32_t* fbkOffsets;
    float* fwdHistory;
    float* fbkHistory;
    int32_t fwdCount;
    int32_t fbkCount;
    int32_t fwdOrder;
    int32_t fbkOrder;
};
static_assert(sizeof(SparseIirState) == 64, "the header is 64 bytes");

namespace {

int64_t r16(int64_t v)
{
    return (v + 15) & ~int64_t(15);
}

int64_t sparseSize(int64_t k, int64_t m, int64_t p, int64_t q)
{
    return 2 * (r16(4 * k) + r16(4 * m)) + r16(8 * (p + q) + 8) + 80;
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsIIRSparseGetStateSize_32f(int32_t nzTapsLen1, int32_t nzTapsLen2, int32_t order1,
                                                       int32_t order2, int32_t* pStateSize)
{
    if (!pStateSize)
        return StatusNullPointer;
    if (nzTapsLen1 < 1 || nzTapsLen2 < 0)
        return StatusBadFilterOrder;
    if (order1 < 0 || order2 < 0)
        return StatusBadSparsePosition;
    const int64_t s = sparseSize(nzTapsLen1, nzTapsLen2, order1, order2);
    if (s > 0x7FFFFFFF)
        return StatusSizeOverflow;
    *pStateSize = int32_t(s);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsIIRSparseInit_32f(SparseIirState** ppState, const float* pNzTaps,
                                               const int32_t* pNzTapPos, int32_t nzTapsLen1, int32_t nzTapsLen2,
                                               const float* pDlyLine, uint8_t* pBuf)
{
    if (!ppState || !pNzTaps || !pNzTapPos || !pBuf)
        return StatusNullPointer;
    const int32_t K = nzTapsLen1, M = nzTapsLen2;
    if (K < 1 || M < 1)
        return StatusBadFilterOrder;
    const int32_t* fl = pNzTapPos;
    const int32_t* bl = pNzTapPos + K;
    if (bl[0] <= 0 || fl[0] < 0)
        return StatusBadSparsePosition;
    for (int32_t i = 1; i < K; ++i)
        if (fl[i] <= fl[i - 1])
            return StatusBadSparsePosition;
    for (int32_t i = 1; i < M; ++i)
        if (bl[i] <= bl[i - 1])
            return StatusBadSparsePosition;
    const int32_t P = fl[K - 1], Q = bl[M - 1];
    if (sparseSize(K, M, P, Q) > 0x7FFFFFFF)
        return StatusSizeOverflow;

    uint8_t* base = static_cast<uint8_t*>(zylAlignPtr(pBuf, 16));
    SparseIirState* st = reinterpret_cast<SparseIirState*>(base);
    uint8_t* p = base + 64;
    st->fwdTaps = reinterpret_cast<float*>(p);
    p += r16(4 * int64_t(K));
    st->fbkTaps = reinterpret_cast<float*>(p);
    p += r16(4 * int64_t(M));
    st->fwdOffsets = reinterpret_cast<int32_t*>(p);
    p += r16(4 * int64_t(K));
    st->fbkOffsets = reinterpret_cast<int32_t*>(p);
    p += r16(4 * int64_t(M));
    st->fwdHistory = reinterpret_cast<float*>(p);
    p += 8 * int64_t(P);
    st->fbkHistory = reinterpret_cast<float*>(p);
    st->fwdCount = K;
    st->fbkCount = M;
    st->fwdOrder = P;
    st->fbkOrder = Q;
    for (int32_t k = 0; k < K; ++k) {
        st->fwdTaps[k] = pNzTaps[K - 1 - k];
        st->fwdOffsets[k] = P - fl[K - 1 - k];
    }
    for (int32_t k = 0; k < M; ++k) {
        st->fbkTaps[k] = pNzTaps[K + M - 1 - k];
        st->fbkOffsets[k] = Q - bl[M - 1 - k];
    }
    for (int32_t k = 0; k < P; ++k)
        st->fwdHistory[k] = pDlyLine ? pDlyLine[P - 1 - k] : 0.0f;
    for (int32_t k = 0; k < Q; ++k)
        st->fbkHistory[k] = pDlyLine ? pDlyLine[P + Q - 1 - k] : 0.0f;
    std::fill(st->fwdHistory + P, st->fwdHistory + 2 * int64_t(P), 0.0f);
    std::fill(st->fbkHistory + Q, st->fbkHistory + 2 * int64_t(Q), 0.0f);
    *ppState = st;
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsIIRSparse_32f(const float* pSrc, float* pDst, int32_t len, SparseIirState* pState)
{
    if (!pState || !pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    SparseIirState& s = *pState;
    const int64_t P = s.fwdOrder, Q = s.fbkOrder, L = len;
    const float* hx = s.fwdHistory; // the last P inputs, oldest first
    const float* hy = s.fbkHistory; // the last Q outputs, oldest first
    const int32_t M4 = s.fbkCount & ~3;
    // Outputs are written in increasing order; the feedback reads only
    // earlier outputs, from the destination or the history.
    for (int64_t n = 0; n < L; ++n) {
        float acc = 0.0f;
        for (int32_t t = 0; t < s.fwdCount; ++t) {
            const int64_t i = n - P + s.fwdOffsets[t]; // n minus the lag
            const float x = i >= 0 ? pSrc[i] : hx[P + i];
            acc += s.fwdTaps[t] * x;
        }
        for (int32_t t = 0; t < s.fbkCount; ++t) {
            const int64_t i = n - Q + s.fbkOffsets[t];
            const float y = i >= 0 ? pDst[i] : hy[Q + i];
            if (t < M4)
                acc += s.fbkTaps[t] * y;
            else
                acc = std::fma(s.fbkTaps[t], y, acc);
        }
        pDst[n] = acc;
    }
    // Keep the last P inputs and Q outputs for the next call.
    auto keep = [L](float* h, int64_t order, const float* v) {
        if (order == 0)
            return;
        if (L >= order) {
            std::memcpy(h, v + L - order, sizeof(float) * size_t(order));
        } else {
            std::memmove(h, h + L, sizeof(float) * size_t(order - L));
            std::memcpy(h + order - L, v, sizeof(float) * size_t(L));
        }
    };
    keep(s.fwdHistory, P, pSrc);
    keep(s.fbkHistory, Q, pDst);
    return StatusOk;
}

} // extern "C"
