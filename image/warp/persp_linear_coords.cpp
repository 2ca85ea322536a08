// Source points of one row of a perspective linear warp: sixteen columns a
// step, the values carried by additions of 2, 4, 8 and 16 column steps, and
// one division for two columns eight apart (a partner beyond the run takes
// the denominator 1).
#include "image/warp/persp.h"

#include <cmath>
#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

// Writes the points of columns a to b to out as (y, x) pairs, 2 * (b - a + 1) doubles and none
// beyond. Index 0 of rowNum and colNum belongs to y, index 1 to x; the caller has already folded
// the row into rowNum and rowDen.
void ownWarpPerspectiveRowCoords_64f(int32_t a, int32_t b, const double* rowNum, const double* colNum,
                                     const double* rowDen, const double* colDen, double* out)
{
    // An empty run leaves out untouched.
    if (b < a)
        return;
    const int64_t n = int64_t(b) - a + 1;
    const double fa = double(a);
    double p[16], q[16], w[16];
    p[0] = std::fma(fa, colNum[0], rowNum[0]);
    q[0] = std::fma(fa, colNum[1], rowNum[1]);
    w[0] = std::fma(fa, colDen[0], rowDen[0]);
    // The caller's rowDen[1] already includes one column step, so w[1] is the denominator of
    // column a + 1.
    w[1] = std::fma(fa, colDen[1], rowDen[1]);
    p[1] = p[0] + colNum[0];
    q[1] = q[0] + colNum[1];
    // Doubling fills entries 2 to 15: entry 13 is entry 5 plus 8 steps, and entry 5 is entry 1
    // plus 4. Another order of additions could round differently.
    for (int k = 1, span = 2; span <= 8; span *= 2, ++k) {
        const double dp = double(span) * colNum[0], dq = double(span) * colNum[1], dw = double(span) * colDen[0];
        for (int j = span; j < 2 * span; ++j) {
            p[j] = p[j - span] + dp;
            q[j] = q[j - span] + dq;
            w[j] = w[j - span] + dw;
        }
    }
    const double dp16 = 16 * colNum[0], dq16 = 16 * colNum[1], dw16 = 16 * colDen[0];
#if defined(__AVX2__)
    {
        // The same products and quotients, four columns a vector.
        __m256d P[4], Q[4], Wd[4];
        for (int k = 0; k < 4; ++k) {
            P[k] = _mm256_loadu_pd(p + 4 * k);
            Q[k] = _mm256_loadu_pd(q + 4 * k);
            Wd[k] = _mm256_loadu_pd(w + 4 * k);
        }
        // lane holds the partner indices 8 to 11; adding 4 gives 12 to 15 for the second pair.
        const __m256d one = _mm256_set1_pd(1.0), sp = _mm256_set1_pd(dp16), sq = _mm256_set1_pd(dq16),
                      sw = _mm256_set1_pd(dw16), lane = _mm256_setr_pd(8, 9, 10, 11);
        for (int64_t done = 0; done < n; done += 16) {
            const int64_t left = n - done;
            const __m256d lf = _mm256_set1_pd(left < 16 ? double(left) : 16.0);
            __m256d inv[4];
            for (int k = 0; k < 2; ++k) {
                // Partners at or past the run's end take 1.
                const __m256d past = _mm256_cmp_pd(_mm256_add_pd(lane, _mm256_set1_pd(4.0 * k)), lf, _CMP_GE_OQ);
                const __m256d wk = _mm256_blendv_pd(Wd[k + 2], one, past);
                // With denominators 2 and 4, r is 1/8, and the cross products 4/8 and 2/8 give 1/2
                // and 1/4.
                const __m256d r = _mm256_div_pd(one, _mm256_mul_pd(Wd[k], wk));
                inv[k] = _mm256_mul_pd(wk, r);
                inv[k + 2] = _mm256_mul_pd(Wd[k], r);
            }
            const int m = left < 16 ? int(left) : 16;
            alignas(32) double tmp[32];
            // A short last block goes through tmp, since whole vectors would write past the end of
            // out.
            double* o = m == 16 ? out + 2 * done : tmp;
            for (int k = 0; k < 4; ++k) {
                const __m256d y = _mm256_mul_pd(P[k], inv[k]), x = _mm256_mul_pd(Q[k], inv[k]);
                // The unpacks pair y with x for columns 0, 2 and 1, 3; the permutes put the pairs
                // back in column order.
                const __m256d lo = _mm256_unpacklo_pd(y, x), hi = _mm256_unpackhi_pd(y, x);
                _mm256_storeu_pd(o + 8 * k, _mm256_permute2f128_pd(lo, hi, 0x20));
                _mm256_storeu_pd(o + 8 * k + 4, _mm256_permute2f128_pd(lo, hi, 0x31));
            }
            if (m < 16)
                std::memcpy(out + 2 * done, tmp, sizeof(double) * size_t(2 * m));
            for (int k = 0; k < 4; ++k) {
                P[k] = _mm256_add_pd(P[k], sp);
                Q[k] = _mm256_add_pd(Q[k], sq);
                Wd[k] = _mm256_add_pd(Wd[k], sw);
            }
        }
        return;
    }
#endif
    for (int64_t done = 0; done < n; done += 16) {
        const int64_t left = n - done;
        double inv[16];
        for (int j = 0; j < 8; ++j) {
            // With 10 columns left, only partners 8 and 9 are real; the rest take 1, so a zero
            // denominator past the run can't spoil a wanted column.
            const double wk = j + 8 < left ? w[j + 8] : 1.0;
            const double r = 1 / (w[j] * wk);
            inv[j] = wk * r;
            inv[j + 8] = w[j] * r;
        }
        const int m = left < 16 ? int(left) : 16;
        double* o = out + 2 * done;
        for (int j = 0; j < m; ++j) {
            o[2 * j] = p[j] * inv[j];
            o[2 * j + 1] = q[j] * inv[j];
        }
        // With a = 5, entry 3 moves from column 8 to column 24.
        for (int j = 0; j < 16; ++j) {
            p[j] += dp16;
            q[j] += dq16;
            w[j] += dw16;
        }
    }
}
