// Source points of one row of a perspective linear warp: sixteen columns a
// step, the values carried by additions of 2, 4, 8 and 16 column steps, and
// one division for two columns eight apart (a partner beyond the run takes
// the denominator 1).
#include "image/warp/persp.h"

#include <cmath>

void ownWarpPerspectiveRowCoords_64f(int32_t a, int32_t b, const double* rowNum, const double* colNum,
                                     const double* rowDen, const double* colDen, double* out)
{
    if (b < a)
        return;
    const int64_t n = int64_t(b) - a + 1;
    const double fa = double(a);
    double p[16], q[16], w[16];
    p[0] = std::fma(fa, colNum[0], rowNum[0]);
    q[0] = std::fma(fa, colNum[1], rowNum[1]);
    w[0] = std::fma(fa, colDen[0], rowDen[0]);
    w[1] = std::fma(fa, colDen[1], rowDen[1]);
    p[1] = p[0] + colNum[0];
    q[1] = q[0] + colNum[1];
    for (int k = 1, span = 2; span <= 8; span *= 2, ++k) {
        const double dp = double(span) * colNum[0], dq = double(span) * colNum[1], dw = double(span) * colDen[0];
        for (int j = span; j < 2 * span; ++j) {
            p[j] = p[j - span] + dp;
            q[j] = q[j - span] + dq;
            w[j] = w[j - span] + dw;
        }
    }
    const double dp16 = 16 * colNum[0], dq16 = 16 * colNum[1], dw16 = 16 * colDen[0];
    for (int64_t done = 0; done < n; done += 16) {
        const int64_t left = n - done;
        double inv[16];
        for (int j = 0; j < 8; ++j) {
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
        for (int j = 0; j < 16; ++j) {
            p[j] += dp16;
            q[j] += dq16;
            w[j] += dw16;
        }
    }
}
