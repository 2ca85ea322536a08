// Source points of one row of a perspective warp. The numerators and the
// denominator are carried from column to column by additions; a pair is the
// numerator times a reciprocal of the denominator, and blocks of four
// columns share one division between columns X and X + 2 (X + 1 and X + 3).
#include "image/warp/persp.h"

#include <cmath>

void ownWarpPerspectiveNearestRowCoords(int32_t a, int32_t b, const double* N, const double* dN, const double* D,
                                        const double* dD, double* out)
{
    if (b < a)
        return;
    const int64_t n = int64_t(b) - a + 1;
    const double fa = double(a);
    // P0: numerators (y, x) of columns X and X + 1; P1: of X + 2 and X + 3;
    // Q0, Q1: their denominators.
    double P0[4], P1[4], Q0[2], Q1[2];
    P0[0] = std::fma(fa, dN[0], N[0]);
    P0[1] = std::fma(fa, dN[1], N[1]);
    P0[2] = P0[0] + dN[0];
    P0[3] = P0[1] + dN[1];
    const double s2[4] = {2 * dN[0], 2 * dN[1], 2 * dN[0], 2 * dN[1]};
    const double s4[4] = {4 * dN[0], 4 * dN[1], 4 * dN[0], 4 * dN[1]};
    const double t2[2] = {2 * dD[0], 2 * dD[1]}, t4[2] = {4 * dD[0], 4 * dD[1]};
    for (int j = 0; j < 4; ++j)
        P1[j] = P0[j] + s2[j];
    Q0[0] = std::fma(fa, dD[0], D[0]);
    Q0[1] = std::fma(fa, dD[1], D[1]);
    Q1[0] = Q0[0] + t2[0];
    Q1[1] = Q0[1] + t2[1];

    auto put = [](double* o, const double* p, const double* r) {
        o[0] = p[0] * r[0];
        o[1] = p[1] * r[0];
        o[2] = p[2] * r[1];
        o[3] = p[3] * r[1];
    };
    int64_t done = 0;
    if (n >= 5) {
        const double r0[2] = {1 / Q0[0], 1 / Q0[1]}, r1[2] = {1 / Q1[0], 1 / Q1[1]};
        put(out, P0, r0);
        put(out + 4, P1, r1);
        for (int j = 0; j < 4; ++j)
            P0[j] += s4[j], P1[j] += s4[j];
        for (int j = 0; j < 2; ++j)
            Q0[j] += t4[j], Q1[j] += t4[j];
        done = 4;
        const int64_t blocks = (n - 1) & ~int64_t(3);
        for (; done < blocks; done += 4) {
            double r[2], i0[2], i1[2];
            for (int j = 0; j < 2; ++j) {
                r[j] = 1 / (Q0[j] * Q1[j]);
                i0[j] = r[j] * Q1[j];
                i1[j] = r[j] * Q0[j];
            }
            put(out + 2 * done, P0, i0);
            put(out + 2 * done + 4, P1, i1);
            for (int j = 0; j < 4; ++j)
                P0[j] += s4[j], P1[j] += s4[j];
            for (int j = 0; j < 2; ++j)
                Q0[j] += t4[j], Q1[j] += t4[j];
        }
    }
    for (const int64_t pairs = n & ~int64_t(1); done < pairs; done += 2) {
        const double r0[2] = {1 / Q0[0], 1 / Q0[1]};
        put(out + 2 * done, P0, r0);
        for (int j = 0; j < 4; ++j)
            P0[j] += s2[j];
        for (int j = 0; j < 2; ++j)
            Q0[j] += t2[j];
    }
    if (done < n) {
        const double r = 1 / Q0[0];
        out[2 * done] = P0[0] * r;
        out[2 * done + 1] = P0[1] * r;
    }
}
