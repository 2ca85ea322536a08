/*
 * Adds up real and complex float or double runs by keeping several running sums side by side and
 * folding them in a fixed order. A kernel writes zero for an empty length, may peel the elements
 * before a 32-byte boundary, passes whole groups to a helper, and then brings in the rest. The
 * accurate kernels widen each float before adding it; the fast ones add in single precision within
 * a block and widen the block's folded sums. Moving an element to another lane can change the last
 * bits, so the AVX2 and scalar branches must keep the same grouping.
 */
#include "signal/stats/sumfloat.h"

#include <immintrin.h>

#include <cstring>

namespace {

// Loads that stay defined on any address: the misaligned paths read
// through them.
inline float ownsLoadF(const float* p)
{
    float v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline double ownsLoadD(const double* p)
{
    double v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Elements of `size` bytes before the next 32-byte boundary.
inline int64_t ownsHeadCount(const void* p, int size)
{
    const int mis = int(reinterpret_cast<uintptr_t>(p) & 31);
    // The outer mask turns the 32 of an aligned pointer into 0. With 4-byte elements at 20 mod 32,
    // (32 - 20) / 4 gives 3. The division truncates, so the count reaches the boundary only if p
    // is a multiple of size; the callers test that first.
    return ((32 - mis) & 31) / size;
}

inline int64_t ownsMin(int64_t a, int64_t b)
{
    return a < b ? a : b;
}

// s[l] += p[16 g + l] for `groups` groups of 16 floats, in double.
void ownsAddGroups16_32f(const float* p, int64_t groups, double* s)
{
    int64_t g = 0;
#if defined(__AVX2__)
    // The registers continue from what s already holds, so a head that the caller placed in the
    // lanes stays in its running sum.
    __m256d a = _mm256_loadu_pd(s), b = _mm256_loadu_pd(s + 4);
    __m256d c = _mm256_loadu_pd(s + 8), d = _mm256_loadu_pd(s + 12);
    for (; g < groups; ++g, p += 16) {
        a = _mm256_add_pd(a, _mm256_cvtps_pd(_mm_loadu_ps(p)));
        b = _mm256_add_pd(b, _mm256_cvtps_pd(_mm_loadu_ps(p + 4)));
        c = _mm256_add_pd(c, _mm256_cvtps_pd(_mm_loadu_ps(p + 8)));
        d = _mm256_add_pd(d, _mm256_cvtps_pd(_mm_loadu_ps(p + 12)));
    }
    _mm256_storeu_pd(s, a);
    _mm256_storeu_pd(s + 4, b);
    _mm256_storeu_pd(s + 8, c);
    _mm256_storeu_pd(s + 12, d);
#endif
    for (; g < groups; ++g, p += 16)
        for (int l = 0; l < 16; ++l)
            s[l] += double(ownsLoadF(p + l));
}

// The same for doubles.
void ownsAddGroups16_64f(const double* p, int64_t groups, double* s)
{
    int64_t g = 0;
#if defined(__AVX2__)
    __m256d a = _mm256_loadu_pd(s), b = _mm256_loadu_pd(s + 4);
    __m256d c = _mm256_loadu_pd(s + 8), d = _mm256_loadu_pd(s + 12);
    for (; g < groups; ++g, p += 16) {
        a = _mm256_add_pd(a, _mm256_loadu_pd(p));
        b = _mm256_add_pd(b, _mm256_loadu_pd(p + 4));
        c = _mm256_add_pd(c, _mm256_loadu_pd(p + 8));
        d = _mm256_add_pd(d, _mm256_loadu_pd(p + 12));
    }
    _mm256_storeu_pd(s, a);
    _mm256_storeu_pd(s + 4, b);
    _mm256_storeu_pd(s + 8, c);
    _mm256_storeu_pd(s + 12, d);
#endif
    for (; g < groups; ++g, p += 16)
        for (int l = 0; l < 16; ++l)
            s[l] += ownsLoadD(p + l);
}

// t_j = (s_j + s_(j+4)) + (s_(j+8) + s_(j+12)).
inline void ownsFold16(const double* s, double* t)
{
    for (int j = 0; j < 4; ++j)
        t[j] = (s[j] + s[j + 4]) + (s[j + 8] + s[j + 12]);
}

// A rest of fewer than 16 floats after the main groups, by the bits of its
// length: groups of 8, 4, 2 and 1 into the first lanes.
template <class T>
void ownsAddRestToLanes(const T* q, int64_t rest, double* s)
{
    int64_t off = 0;
    // A rest of 13 is 8 + 4 + 1: q[0..7] go to lanes 0 to 7, q[8..11] to lanes 0 to 3 and q[12] to
    // lane 0. Only the last possible group has an odd width, so complex parts never change lane
    // parity.
    for (int w = 8; w >= 1; w >>= 1)
        if (rest & w) {
            for (int l = 0; l < w; ++l) {
                T x;
                std::memcpy(&x, q + off + l, sizeof x);
                s[l] += double(x);
            }
            off += w;
        }
}

// The floats of a complex run in 16 double lanes: the h head floats start
// lanes 16 - h .. 15, then 16 a step, then the rest into the first lanes.
// Lane l holds part (h + l) mod 2; the part of float h gets t_0 + t_2.
void ownsAccurateRun_32f(const float* f, int64_t n, double out[2])
{
    const int64_t h = ownsMin(ownsHeadCount(f, 4), n);
    // A head of 3 fills lanes 13, 14 and 15, as if the run had begun at lane 13 of a group; the
    // next float then falls in lane 0 and the parts keep alternating.
    double s[16] = {};
    for (int64_t k = 0; k < h; ++k)
        s[16 - h + k] += double(f[k]);
    const int64_t groups = (n - h) / 16;
    ownsAddGroups16_32f(f + h, groups, s);
    ownsAddRestToLanes(f + h + 16 * groups, (n - h) % 16, s);
    double t[4];
    ownsFold16(s, t);
    // With h = 3 the first float after the head is f[3], which is part 1, so the even lanes hold
    // part 1 and t_0 + t_2 goes to out[1].
    const double a = t[0] + t[2], b = t[1] + t[3];
    out[h & 1] = a;
    out[(h & 1) ^ 1] = b;
}

#if defined(__AVX2__)
// The first n (< 8) floats at q in the low lanes, zeros above. Adding +0 to
// a running sum changes nothing in any rounding mode: a lane can only hold
// -0 under rounding down, where -0 + +0 stays -0.
inline __m256 ownsLoadFirst(const float* q, int n)
{
    alignas(32) static constexpr int32_t kIdx[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    // For n = 3 the comparison sets lanes 0, 1 and 2. The masked load does not access memory for
    // the cleared lanes, so nothing beyond the end of the source is read.
    const __m256i m = _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_load_si256(reinterpret_cast<const __m256i*>(kIdx)));
    return _mm256_maskload_ps(q, m);
}

// One block of at most 8192 floats in single precision, folded to the eight
// values v; lanes keep their element index modulo 32 (see the header).
inline __m256 ownsFastBlock_32f(const float* p, int64_t m)
{
    const int64_t groups = m / 32;
    __m256 a0 = _mm256_setzero_ps(), a1 = a0, a2 = a0, a3 = a0;
    for (int64_t g = 0; g < groups; ++g) {
        const float* x = p + 32 * g;
        a0 = _mm256_add_ps(a0, _mm256_loadu_ps(x));
        a1 = _mm256_add_ps(a1, _mm256_loadu_ps(x + 8));
        a2 = _mm256_add_ps(a2, _mm256_loadu_ps(x + 16));
        a3 = _mm256_add_ps(a3, _mm256_loadu_ps(x + 24));
    }
    const float* q = p + 32 * groups;
    const int64_t rest = m % 32;
    int64_t off = 0;
    // P joins the sums of indices j and j + 16, Q those of j + 8 and j + 24. A remaining group of
    // 16 must go in before P and Q merge, since its first eight floats belong to P and its last
    // eight to Q.
    __m256 P = _mm256_add_ps(a0, a2), Q = _mm256_add_ps(a1, a3);
    if (rest & 16) {
        P = _mm256_add_ps(P, _mm256_loadu_ps(q));
        Q = _mm256_add_ps(Q, _mm256_loadu_ps(q + 8));
        off = 16;
    }
    __m256 V = _mm256_add_ps(P, Q);
    if (rest & 8) {
        V = _mm256_add_ps(V, _mm256_loadu_ps(q + off));
        off += 8;
    }
    for (int w = 4; w >= 1; w >>= 1)
        if (rest & w) {
            V = _mm256_add_ps(V, ownsLoadFirst(q + off, w));
            off += w;
        }
    return V;
}

// The block part of the fast sum over n floats at p into the totals T:
// T_j += v_j + v_(j+4) in double.
inline __m256d ownsFastBlocksV(const float* p, int64_t n, __m256d T)
{
    // Only the final block can be shorter than 8192, so the rest handling in ownsFastBlock_32f
    // runs at most once per call. When the head used up the whole input, n is 0 and T comes back
    // unchanged.
    while (n > 0) {
        const int64_t m = ownsMin(n, 8192);
        const __m256 V = ownsFastBlock_32f(p, m);
        T = _mm256_add_pd(T, _mm256_add_pd(_mm256_cvtps_pd(_mm256_castps256_ps128(V)),
                                           _mm256_cvtps_pd(_mm256_extractf128_ps(V, 1))));
        p += m;
        n -= m;
    }
    return T;
}

// (t_0 + t_1) + (t_2 + t_3)
inline double ownsFoldAdjacent(__m256d T)
{
    const __m128d lo = _mm256_castpd256_pd128(T), hi = _mm256_extractf128_pd(T, 1);
    const __m128d a = _mm_add_sd(lo, _mm_unpackhi_pd(lo, lo)), b = _mm_add_sd(hi, _mm_unpackhi_pd(hi, hi));
    return _mm_cvtsd_f64(_mm_add_sd(a, b));
}
#else
// Scalar twin of the AVX2 block, with the same 32 sums and the same folds, but v is written
// through a pointer. A change of grouping has to be made in both.
void ownsFastBlock_32f(const float* p, int64_t m, float* v)
{
    const int64_t groups = m / 32;
    float P[8], Q[8];
    float s[32] = {};
    for (int64_t g = 0; g < groups; ++g)
        for (int l = 0; l < 32; ++l)
            s[l] += p[32 * g + l];
    for (int j = 0; j < 8; ++j) {
        P[j] = s[j] + s[j + 16];
        Q[j] = s[j + 8] + s[j + 24];
    }
    const float* q = p + 32 * groups;
    const int64_t rest = m % 32;
    int64_t off = 0;
    if (rest & 16) {
        for (int j = 0; j < 8; ++j) {
            P[j] += q[j];
            Q[j] += q[8 + j];
        }
        off = 16;
    }
    for (int j = 0; j < 8; ++j)
        v[j] = P[j] + Q[j];
    for (int w = 8; w >= 1; w >>= 1)
        if (rest & w) {
            for (int j = 0; j < w; ++j)
                v[j] += q[off + j];
            off += w;
        }
}

// t is added to and not cleared, so the caller must set it first; the head sum comes in through
// it.
void ownsFastBlocks_32f(const float* p, int64_t n, double* t)
{
    float v[8];
    while (n > 0) {
        const int64_t m = ownsMin(n, 8192);
        ownsFastBlock_32f(p, m, v);
        for (int j = 0; j < 4; ++j)
            t[j] += double(v[j]) + double(v[j + 4]);
        p += m;
        n -= m;
    }
}
#endif

// Off a 4-byte boundary: four sums per part over groups of four elements.
void ownsSumMisaligned_32fc(const Zyl32fc* src, int64_t len, double out[2])
{
    const float* f = reinterpret_cast<const float*>(src);
    // u[part][k] collects one part of the elements whose index is k mod 4. For len = 10 there are
    // two groups, and elements 8 and 9 are added to the folded total afterwards.
    double u[2][4] = {};
    const int64_t groups = len / 4;
    for (int64_t g = 0; g < groups; ++g)
        for (int k = 0; k < 4; ++k)
            for (int part = 0; part < 2; ++part)
                u[part][k] += double(ownsLoadF(f + 8 * g + 2 * k + part));
    for (int part = 0; part < 2; ++part) {
        double total = (u[part][0] + u[part][2]) + (u[part][1] + u[part][3]);
        for (int64_t e = 4 * groups; e < len; ++e)
            total += double(ownsLoadF(f + 2 * e + part));
        out[part] = total;
    }
}

inline bool ownsOn4(const void* p)
{
    return (reinterpret_cast<uintptr_t>(p) & 3) == 0;
}

} // namespace

void ownsSumAccurate_32f(const float* src, int64_t len, double* sum)
{
    if (len <= 0) {
        *sum = 0.0;
        return;
    }
    double s[16] = {};
    const int64_t groups = len / 16;
    ownsAddGroups16_32f(src, groups, s);
    double t[4];
    ownsFold16(s, t);
    double total = (t[0] + t[2]) + (t[1] + t[3]);
    const float* q = src + 16 * groups;
    const int64_t rest = len % 16;
    // For a rest of 10, u_0 takes q[0], q[4] and q[8], u_1 takes q[1], q[5] and q[9], and u_2 and
    // u_3 take two each. They are folded before they meet the total, while a shorter rest is added
    // to it directly.
    if (rest >= 9) {
        double u[4] = {};
        for (int64_t k = 0; k < rest; ++k)
            u[k % 4] += double(ownsLoadF(q + k));
        total += (u[0] + u[2]) + (u[1] + u[3]);
    } else {
        for (int64_t k = 0; k < rest; ++k)
            total += double(ownsLoadF(q + k));
    }
    *sum = total;
}

void ownsSumFast_32f(const float* src, int64_t len, double* sum)
{
    if (len <= 0) {
        *sum = 0.0;
        return;
    }
    if (!ownsOn4(src)) {
        ownsSumAccurate_32f(src, len, sum);
        return;
    }
    // The head is cut to len for a run that ends before the boundary. Its sum seeds total 0, which
    // is the last argument of _mm256_set_pd because that call lists the highest lane first.
    const int64_t h = ownsMin(ownsHeadCount(src, 4), len);
    float head = 0.0f;
    for (int64_t k = 0; k < h; ++k)
        head += src[k];
#if defined(__AVX2__)
    *sum = ownsFoldAdjacent(ownsFastBlocksV(src + h, len - h, _mm256_set_pd(0.0, 0.0, 0.0, double(head))));
#else
    double t[4] = {double(head), 0.0, 0.0, 0.0};
    ownsFastBlocks_32f(src + h, len - h, t);
    *sum = (t[0] + t[1]) + (t[2] + t[3]);
#endif
}

void ownsSumAccurate_32fc(const Zyl32fc* src, int64_t len, double sum[2])
{
    if (len <= 0) {
        sum[0] = sum[1] = 0.0;
        return;
    }
    if (!ownsOn4(src))
        ownsSumMisaligned_32fc(src, len, sum);
    else
        ownsAccurateRun_32f(reinterpret_cast<const float*>(src), 2 * len, sum);
}

void ownsSumFast_32fc(const Zyl32fc* src, int64_t len, double sum[2])
{
    if (len <= 0) {
        sum[0] = sum[1] = 0.0;
        return;
    }
    if (!ownsOn4(src)) {
        ownsSumMisaligned_32fc(src, len, sum);
        return;
    }
    const float* f = reinterpret_cast<const float*>(src);
    const int64_t n = 2 * len;
    const int64_t h = ownsMin(ownsHeadCount(f, 4), n);
    // The head floats alternate between the parts, starting with part 0. For h = 5 the blocks
    // start at f[5], which is part 1, so total 0 is seeded with head[1] and total 1 with head[0].
    float head[2] = {0.0f, 0.0f};
    for (int64_t k = 0; k < h; ++k)
        head[k & 1] += f[k];
    // Total j holds part (h + j) mod 2, like lane j of every block.
#if defined(__AVX2__)
    const __m256d T = ownsFastBlocksV(f + h, n - h, _mm256_set_pd(0.0, 0.0, double(head[(h & 1) ^ 1]), double(head[h & 1])));
    const __m128d parts = _mm_add_pd(_mm256_castpd256_pd128(T), _mm256_extractf128_pd(T, 1)); // t0 + t2, t1 + t3
    sum[h & 1] = _mm_cvtsd_f64(parts);
    sum[(h & 1) ^ 1] = _mm_cvtsd_f64(_mm_unpackhi_pd(parts, parts));
#else
    double t[4] = {double(head[h & 1]), double(head[(h & 1) ^ 1]), 0.0, 0.0};
    ownsFastBlocks_32f(f + h, n - h, t);
    sum[h & 1] = t[0] + t[2];
    sum[(h & 1) ^ 1] = t[1] + t[3];
#endif
}

void ownsSumKernel_64f(const double* src, int64_t len, double* sum)
{
    if (len <= 0) {
        *sum = 0.0;
        return;
    }
    double s[16] = {};
    int64_t h = 0;
    // Off an 8-byte boundary no whole number of doubles reaches a 32-byte one, so h stays 0 and
    // the groups start at src. Otherwise at most 3 doubles are peeled.
    if ((reinterpret_cast<uintptr_t>(src) & 7) == 0) {
        h = ownsMin(ownsHeadCount(src, 8), len);
        for (int64_t k = 0; k < h; ++k)
            s[0] += src[k];
    }
    const int64_t groups = (len - h) / 16;
    ownsAddGroups16_64f(src + h, groups, s);
    const double* q = src + h + 16 * groups;
    const int64_t rest = (len - h) % 16;
    for (int64_t l = 0; l < rest; ++l)
        s[l] += ownsLoadD(q + l);
    double t[4];
    ownsFold16(s, t);
    *sum = (t[0] + t[2]) + (t[1] + t[3]);
}

void ownsSumKernel_64fc(const Zyl64fc* src, int64_t len, double sum[2])
{
    if (len <= 0) {
        sum[0] = sum[1] = 0.0;
        return;
    }
    const double* d = reinterpret_cast<const double*>(src);
    const int64_t n = 2 * len;
    double s[16] = {};
    // With h = 0 lane 0 holds part 0. For a source 8 bytes past a 32-byte boundary h is 3: lanes
    // 13 to 15 take the head and lane 0 starts with part 1, which is why the results below are
    // placed by h & 1.
    int64_t h = 0;
    if ((reinterpret_cast<uintptr_t>(d) & 7) == 0) {
        h = ownsMin(ownsHeadCount(d, 8), n);
        for (int64_t k = 0; k < h; ++k)
            s[16 - h + k] += d[k];
    }
    const int64_t groups = (n - h) / 16;
    ownsAddGroups16_64f(d + h, groups, s);
    const double* q = d + h + 16 * groups;
    const int64_t rest = (n - h) % 16;
    for (int64_t l = 0; l < rest; ++l)
        s[l] += ownsLoadD(q + l);
    double t[4];
    ownsFold16(s, t);
    sum[h & 1] = t[0] + t[2];
    sum[(h & 1) ^ 1] = t[1] + t[3];
}
