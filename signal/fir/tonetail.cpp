// Two cosines at the segment's first index restart the tone; the one-step
// recurrence (fused) makes samples 2..7 and the four-step recurrence the
// rest, with 2 cos 4w = s(s - 4) + 2, s = (2 cos w)^2.
#include "signal/fir/tonetail.h"

#include "signal/vm/vmcalls.h"

#include <cmath>

void ownsToneTail_64f(double magn, double rFreq, double phase, double* pDst, int32_t len, int32_t first)
{
    const double w = rFreq * 6.283185307179586;
    double v[4] = {std::fma(w, double(first), phase), std::fma(w, double(first + int64_t(1)), phase), w, 0.0};
    ownsVmCallCos_64f_A53(v, v, 4);
    pDst[0] = magn * v[0];
    if (len == 1)
        return;
    pDst[1] = magn * v[1];
    if (len == 2)
        return;
    const double k = v[2] + v[2];
    const int32_t m = len < 8 ? len : 8;
    for (int32_t i = 2; i < m; ++i)
        pDst[i] = std::fma(pDst[i - 1], k, -pDst[i - 2]);
    if (len >= 9) {
        const double s = k * k;
        const double t = s - 4.0;
        const double k4 = std::fma(s, t, 2.0);
        ownsToneRecur4_64f(pDst + 8, len - 8, &k4);
    }
}
