// Block kernels of orders 1 to 8 and the builder of their matrices.
// GCC 12 turns the rounded products of a complex multiplication followed by
// its alternating subtraction and addition into one vfmaddsub even with
// contraction off; the complex arithmetic here must round every product, so
// the vectorizer stays out of this file (the hot kernels are intrinsics).
#pragma GCC optimize("no-tree-vectorize", "no-tree-slp-vectorize")

#include "signal/iir/iir_block.h"
#include "transform/real/real.h"

#include <cstring>

#include <type_traits>
#include <utility>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace zyl::iir {

namespace {

// Runs recursive filters a group of G outputs at a time. The N inputs before the group, its G
// inputs and the N outputs before it, in that order, are weighted by the rows of a matrix and
// summed, so no output waits for another of its group. buildBlockMatrix computes such a matrix and
// blockKernel picks the kernel for a type and order. The AVX2 kernels do whole groups and leave
// the rest to blockPortable with the same matrix, so their row length and order must agree.
template <class T, int N>
void blockPortable(const T* xprev, const T* x, const T* yprev, T* y, int64_t count, const T* m)
{
    constexpr int G = Group<T>::G;
    constexpr int R = 2 * N + G;
    const T z = zeroOf(T{});
    // Local copies, oldest first: when y is x, storing a group overwrites inputs that the next
    // group still needs as previous values.
    T px[N], py[N];
    for (int i = 0; i < N; ++i) {
        px[i] = xprev[i];
        py[i] = yprev[i];
    }
    for (int64_t t = 0; t < count; t += G) {
        const int g = count - t < G ? int(count - t) : G;
        T v[R];
        for (int i = 0; i < N; ++i)
            v[i] = px[i];
        // A short last group is padded with zeros. Its g stored outputs don't depend on the
        // padding, as the matrix has zero entries from later inputs to earlier outputs. With count
        // = 11 and G = 8, the second group has g = 3.
        for (int j = 0; j < G; ++j)
            v[N + j] = j < g ? x[t + j] : z;
        for (int i = 0; i < N; ++i)
            v[N + G + i] = py[i];
        // Even rows gather in a0 and odd rows in a1. The AVX2 kernels split them alike; another
        // summation order could round differently.
        T a0[G], a1[G];
        for (int l = 0; l < G; ++l)
            a0[l] = a1[l] = z;
        for (int r = 0; r < R; ++r) {
            const T* row = m + r * G;
            T* acc = (r & 1) ? a1 : a0;
            for (int l = 0; l < G; ++l)
                acc[l] = madd(acc[l], v[r], row[l]);
        }
        T s[G];
        for (int l = 0; l < G; ++l)
            s[l] = add(a0[l], a1[l]);
        for (int j = 0; j < g; ++j)
            y[t + j] = s[j];
        // The last N of (previous, group) become the previous values.
        T cx[N + G], cy[N + G];
        for (int i = 0; i < N; ++i) {
            cx[i] = px[i];
            cy[i] = py[i];
        }
        for (int j = 0; j < G; ++j) {
            cx[N + j] = v[N + j];
            cy[N + j] = s[j];
        }
        for (int i = 0; i < N; ++i) {
            px[i] = cx[G + i];
            py[i] = cy[G + i];
        }
    }
}

#if defined(__AVX2__)

// One group of eight single-precision outputs: the same row order and
// partial sums as the portable loop. bx and by (the N inputs and outputs
// before the group, broadcast) move on to the group's last ones; the inputs
// are read before the outputs are stored, so ys may be xs.
template <int N>
inline void group8f(const __m256* row, __m256* bx, __m256* by, const float* xs, float* ys)
{
    __m256 a0 = _mm256_setzero_ps(), a1 = _mm256_setzero_ps();
    for (int i = 0; i < N; ++i) {
        if ((i & 1) == 0)
            a0 = _mm256_fmadd_ps(bx[i], row[i], a0);
        else
            a1 = _mm256_fmadd_ps(bx[i], row[i], a1);
    }
    for (int j = 0; j < 8; ++j) {
        const __m256 v = _mm256_broadcast_ss(xs + j);
        if (((N + j) & 1) == 0)
            a0 = _mm256_fmadd_ps(v, row[N + j], a0);
        else
            a1 = _mm256_fmadd_ps(v, row[N + j], a1);
    }
    for (int i = 0; i < N; ++i)
        bx[i] = _mm256_broadcast_ss(xs + 8 - N + i);
    for (int i = 0; i < N; ++i) {
        if (((N + 8 + i) & 1) == 0)
            a0 = _mm256_fmadd_ps(by[i], row[N + 8 + i], a0);
        else
            a1 = _mm256_fmadd_ps(by[i], row[N + 8 + i], a1);
    }
    const __m256 s = _mm256_add_ps(a0, a1);
    _mm256_storeu_ps(ys, s);
    for (int i = 0; i < N; ++i)
        by[i] = _mm256_permutevar8x32_ps(s, _mm256_set1_epi32(8 - N + i));
}

// Keeps the matrix rows and previous values between calls, so two filters can be interleaved.
// Groups must come in signal order, and tail goes last because it does not advance the state.
template <int N>
struct State8f {
    __m256 row[2 * N + 8];
    __m256 bx[N], by[N];
    State8f(const float* xprev, const float* yprev, const float* m)
    {
        for (int r = 0; r < 2 * N + 8; ++r)
            row[r] = _mm256_loadu_ps(m + 8 * r);
        for (int i = 0; i < N; ++i) {
            bx[i] = _mm256_set1_ps(xprev[i]);
            by[i] = _mm256_set1_ps(yprev[i]);
        }
    }
    void group(const float* xs, float* ys) { group8f<N>(row, bx, by, xs, ys); }
    // The outputs from t to count through the portable loop.
    void tail(const float* x, float* y, int64_t t, int64_t count, const float* m) const
    {
        if (t >= count)
            return;
        float px[N], py[N];
        for (int i = 0; i < N; ++i) {
            px[i] = _mm256_cvtss_f32(bx[i]);
            py[i] = _mm256_cvtss_f32(by[i]);
        }
        blockPortable<float, N>(px, x + t, py, y + t, count - t, m);
    }
};

template <int N>
void block8f(const float* xprev, const float* x, const float* yprev, float* y, int64_t count, const float* m)
{
    State8f<N> st(xprev, yprev, m);
    int64_t t = 0;
    for (; t + 8 <= count; t += 8)
        st.group(x + t, y + t);
    st.tail(x, y, t, count, m);
}

template <int N>
void block4d(const double* xprev, const double* x, const double* yprev, double* y, int64_t count, const double* m)
{
    __m256d row[2 * N + 4];
    for (int r = 0; r < 2 * N + 4; ++r)
        row[r] = _mm256_loadu_pd(m + 4 * r);
    __m256d bx[N], by[N];
    for (int i = 0; i < N; ++i) {
        bx[i] = _mm256_set1_pd(xprev[i]);
        by[i] = _mm256_set1_pd(yprev[i]);
    }
    int64_t t = 0;
    for (; t + 4 <= count; t += 4) {
        __m256d a0 = _mm256_setzero_pd(), a1 = _mm256_setzero_pd();
        for (int i = 0; i < N; ++i) {
            if ((i & 1) == 0)
                a0 = _mm256_fmadd_pd(bx[i], row[i], a0);
            else
                a1 = _mm256_fmadd_pd(bx[i], row[i], a1);
        }
        const double* xs = x + t;
        for (int j = 0; j < 4; ++j) {
            const __m256d v = _mm256_broadcast_sd(xs + j);
            if (((N + j) & 1) == 0)
                a0 = _mm256_fmadd_pd(v, row[N + j], a0);
            else
                a1 = _mm256_fmadd_pd(v, row[N + j], a1);
        }
        // With N above 4 the older previous values shift down.
        __m256d nbx[N];
        // With N = 6, nbx[0] and nbx[1] take bx[4] and bx[5], and nbx[2..5] take xs[0..3]. This
        // must precede the store below, since y may be x.
        for (int i = 0; i < N; ++i)
            nbx[i] = (i + 4 < N) ? bx[i + 4] : _mm256_broadcast_sd(xs + 4 - N + i);
        for (int i = 0; i < N; ++i) {
            if (((N + 4 + i) & 1) == 0)
                a0 = _mm256_fmadd_pd(by[i], row[N + 4 + i], a0);
            else
                a1 = _mm256_fmadd_pd(by[i], row[N + 4 + i], a1);
        }
        const __m256d s = _mm256_add_pd(a0, a1);
        _mm256_storeu_pd(y + t, s);
        __m256d nby[N];
        for (int i = 0; i < N; ++i) {
            if (i + 4 < N) {
                nby[i] = by[i + 4];
            } else {
                // The permute control must be a compile-time constant, hence one call per lane;
                // 0x55 repeats lane 1.
                const int lane = 4 - N + i;
                nby[i] = lane == 0   ? _mm256_permute4x64_pd(s, 0x00)
                         : lane == 1 ? _mm256_permute4x64_pd(s, 0x55)
                         : lane == 2 ? _mm256_permute4x64_pd(s, 0xAA)
                                     : _mm256_permute4x64_pd(s, 0xFF);
            }
        }
        for (int i = 0; i < N; ++i) {
            bx[i] = nbx[i];
            by[i] = nby[i];
        }
    }
    if (t < count) {
        double px[N], py[N];
        for (int i = 0; i < N; ++i) {
            px[i] = _mm256_cvtsd_f64(bx[i]);
            py[i] = _mm256_cvtsd_f64(by[i]);
        }
        blockPortable<double, N>(px, x + t, py, y + t, count - t, m);
    }
}

#endif

// Turns a run-time order into a template argument: the fold compares n with 1 to 8 and keeps the
// match. Otherwise f stays null.
template <class T, int... Ns>
BlockFn<T> pick(int n, std::integer_sequence<int, Ns...>)
{
    BlockFn<T> f = nullptr;
    ((n == Ns + 1 ? (f = &blockPortable<T, Ns + 1>, 0) : 0), ...);
    return f;
}

} // namespace

// Returns null for orders outside 1 to 8. Complex types use the portable kernel even with AVX2.
template <class T>
BlockFn<T> blockKernel(int n)
{
#if defined(__AVX2__)
    if constexpr (std::is_same_v<T, float>) {
        static constexpr BlockFn<float> t[8] = {block8f<1>, block8f<2>, block8f<3>, block8f<4>,
                                                block8f<5>, block8f<6>, block8f<7>, block8f<8>};
        return (n >= 1 && n <= 8) ? t[n - 1] : nullptr;
    }
    if constexpr (std::is_same_v<T, double>) {
        static constexpr BlockFn<double> t[8] = {block4d<1>, block4d<2>, block4d<3>, block4d<4>,
                                                 block4d<5>, block4d<6>, block4d<7>, block4d<8>};
        return (n >= 1 && n <= 8) ? t[n - 1] : nullptr;
    }
#endif
    return pick<T>(n, std::make_integer_sequence<int, 8>{});
}

// Expands y[t] = sum b[k] x[t-k] - sum a[k-1] y[t-k] into the group matrix. b holds n + 1
// coefficients and a holds n, the leading denominator coefficient being an implied 1. Column j
// belongs to output j. The work is done in W and converted to T at the end.
template <class T, class W>
void buildBlockMatrix(const W* b, const W* a, int n, T* m)
{
    constexpr int G = Group<T>::G;
    const int rows = 2 * n + G;
    const W z = zeroOf(W{});
    // Has room for n up to 8 with G up to 8; callers must stay within that.
    W mw[(2 * 8 + 8) * 8];
    auto c = [&](int k) { return (k >= 1 && k <= n) ? neg(a[k - 1]) : z; };
    for (int r = 0; r < rows; ++r)
        for (int j = 0; j < G; ++j)
            mw[r * G + j] = z;
    // Numerator part and direct feedback.
    for (int r = 0; r < n + G; ++r)
        for (int j = 0; j < G; ++j) {
            // Row r is the input at time r - n relative to the group, so k is its delay to output
            // j. Negative delays would mean future inputs and stay zero.
            const int k = j + n - r;
            if (k >= 0 && k <= n)
                mw[r * G + j] = b[k];
        }
    // Row n + G + s is the output at time s - n. Its delay to output j is j + n - s, which exceeds
    // n once j passes s.
    for (int s = 0; s < n; ++s)
        for (int j = 0; j <= s && j < G; ++j)
            mw[(n + G + s) * G + j] = c(j + n - s);
    // Recursion over the columns: column j gains c_k times column j-k.
    for (int j = 1; j < G; ++j)
        for (int k = 1; k <= j && k <= n; ++k) {
            // Ascending j means column j - k is already complete. For n = 1, b = {1, 0.5} and a =
            // {-0.5}, ck is 0.5 and the row of the group's first input starts 1, 0.5 + 0.5 * 1 =
            // 1, 0.5, 0.25.
            const W ck = c(k);
            for (int r = 0; r < rows; ++r)
                mw[r * G + j] = add(mw[r * G + j], mul(ck, mw[r * G + j - k]));
        }
    for (int i = 0; i < rows * G; ++i) {
        if constexpr (IsCx<T>::value) {
            using R = typename RealOf<T>::type;
            m[i] = T{R(mw[i].re), R(mw[i].im)};
        } else {
            m[i] = T(mw[i]);
        }
    }
}

void blockMatrix32f(int n, const float* taps, void* table)
{
    (void)ownsIirLookAheadMatrix_32f(n, taps, table);
}

void sectionMatrix32f(const float* taps, float* m)
{
    constexpr int kEntries = (4 + 8) * 8;
    // Only the first 96 floats are copied out, 384 of the 768 bytes: the 12 rows of eight that
    // State8f<2> loads.
    alignas(64) double staging[kEntries];
    (void)ownsIirLookAheadMatrix_32f(2, taps, staging);
    std::memcpy(m, staging, sizeof(float) * kEntries);
}

// Filters inA through section A into out, then section B over out in place. aLast receives A's
// last two outputs, which B overwrites. count must be at least 2, as out[count - 2] is read.
void blockPair8f(const float* xpA, const float* ypA, const float* mA, const float* inA, const float* xpB,
                 const float* ypB, const float* mB, float* out, int64_t count, float* aLast)
{
#if defined(__AVX2__)
    // The second section runs kLag groups behind the first, so that the two
    // recursions, each bound by its own latency, overlap (and the second
    // reads what the first stored a while before).
    constexpr int64_t kLag = 16;
    State8f<2> A(xpA, ypA, mA), B(xpB, ypB, mB);
    int64_t t = 0;
    // kLag counts samples, so 16 means two groups. With count = 40, B handles the groups at 0, 8
    // and 16 while A is at 16, 24 and 32.
    for (; t + 8 <= count; t += 8) {
        A.group(inA + t, out + t);
        if (t >= kLag)
            B.group(out + t - kLag, out + t - kLag);
    }
    A.tail(inA, out, t, count, mA);
    // Read before B catches up: so far B has not passed t - 16, so these are still A's outputs.
    aLast[0] = out[count - 2];
    aLast[1] = out[count - 1];
    // Runs B over the groups it still lacks, 24 and 32 for count = 40, so that its state stands at
    // t when tail takes over.
    for (int64_t u = t - kLag < 0 ? 0 : t - kLag; u + 8 <= t; u += 8)
        B.group(out + u, out + u);
    B.tail(out, out, t, count, mB);
#else
    const BlockFn<float> k2 = blockKernel<float>(2);
    k2(xpA, inA, ypA, out, count, mA);
    aLast[0] = out[count - 2];
    aLast[1] = out[count - 1];
    k2(xpB, out, ypB, out, count, mB);
#endif
}

// The template bodies are in this source file, so a new element type needs its own instantiation
// here.
template BlockFn<float> blockKernel<float>(int);
template BlockFn<double> blockKernel<double>(int);
template BlockFn<Cx<float>> blockKernel<Cx<float>>(int);
template BlockFn<Cx<double>> blockKernel<Cx<double>>(int);
template void buildBlockMatrix<double, double>(const double*, const double*, int, double*);
template void buildBlockMatrix<Cx<float>, Cx<double>>(const Cx<double>*, const Cx<double>*, int, Cx<float>*);
template void buildBlockMatrix<Cx<double>, Cx<double>>(const Cx<double>*, const Cx<double>*, int, Cx<double>*);

} // namespace zyl::iir
