// IIR look-ahead matrices for filter orders 1 to 8: eight outputs of a
// block written in terms of the inputs they depend on and of the outputs
// before the block, so that no output of the block waits for another.
//
// Column k gives y[n+k] = sum_r M[r][k] x[n-N+r] (rows 0 .. N+7) +
// sum_j M[N+8+j][k] y[n-N+j] (rows N+8 .. 2N+7). Built in double precision
// in the caller's buffer, then narrowed in place (values beyond the single
// range become the largest finite float of their sign).
//
// GCC 12 turns the products of a complex multiplication followed by its
// alternating subtraction and addition into one vfmaddsub even with
// contraction off, and whether it does depends on its other choices (the
// level, instrumentation): every product here is rounded on its own, so the
// vectorizer stays out of this file (a table built once per filter).
#pragma GCC optimize("no-tree-vectorize", "no-tree-slp-vectorize")

#include "transform/real/real.h"

#include "zylsignal.h"

#include <complex>
#include <cstdint>

namespace {

constexpr int kBlock = 8;

template <class C>
void build(int32_t N, const C* b, const C* a, C* M)
{
    const int rows = 2 * N + kBlock;
    for (int i = 0; i < rows * kBlock; ++i)
        M[i] = C(0);
    // y[n+k] takes b_j x[n+k-j]: input row N+k-j.
    for (int k = 0; k < kBlock; ++k)
        for (int i = 0; i <= N; ++i)
            M[(k + i) * kBlock + k] = b[N - i];
    // ... and -a_i y[n+k-i] for the outputs before the block (i > k).
    for (int k = 0; k < N && k < kBlock; ++k)
        for (int j = k; j < N; ++j)
            M[(N + kBlock + j) * kBlock + k] = -a[N + k - j - 1];
    // The outputs inside the block, column by column: column k - i is final
    // when column k takes it.
    for (int k = 1; k < kBlock; ++k)
        for (int r = 0; r < rows; ++r) {
            C s = M[r * kBlock + k];
            for (int i = 1; i <= k && i <= N; ++i)
                s += -a[i - 1] * M[r * kBlock + (k - i)];
            M[r * kBlock + k] = s;
        }
}

} // namespace

int32_t ownsIirLookAheadMatrix_32f(int32_t order, const float* taps, void* buffer)
{
    if (order < 1 || order > 8)
        return 0;
    const int N = order;
    double b[9], a[8];
    for (int i = 0; i <= N; ++i)
        b[i] = taps[i];
    for (int i = 0; i < N; ++i)
        a[i] = taps[N + 1 + i];
    auto* M = static_cast<double*>(zylAlignPtr(buffer, 64));
    build<double>(N, b, a, M);
    const int32_t entries = (2 * N + kBlock) * kBlock;
    zylsConvert_64f32f(M, reinterpret_cast<float*>(M), entries);
    return 1;
}

int32_t ownsIirLookAheadMatrix_32fc(int32_t order, const Zyl32fc* taps, void* buffer)
{
    if (order < 1 || order > 8)
        return 0;
    using C = std::complex<double>;
    const int N = order;
    C b[9], a[8];
    for (int i = 0; i <= N; ++i)
        b[i] = C(taps[i].re, taps[i].im);
    for (int i = 0; i < N; ++i)
        a[i] = C(taps[N + 1 + i].re, taps[N + 1 + i].im);
    auto* M = static_cast<C*>(zylAlignPtr(buffer, 64));
    build<C>(N, b, a, M);
    const int32_t entries = (2 * N + kBlock) * kBlock;
    // The copy with the parts of every entry exchanged.
    for (int32_t i = 0; i < entries; ++i)
        M[entries + i] = C(M[i].imag(), M[i].real());
    zylsConvert_64f32f(reinterpret_cast<double*>(M), reinterpret_cast<float*>(M), 4 * entries);
    return 1;
}
