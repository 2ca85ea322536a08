// Triangle waves of period 2 pi in phase: falling linearly from +magn at
// phase 0 to -magn at t = pi + asym, rising back to +magn at 2 pi. The
// samples step the value by a constant per sample and reflect it at the
// turning points; the 64f forms evaluate the wave's lines directly from the
// running phase at their higher frequencies. Complex forms add a second wave
// a quarter period (plus asym / 2) on as the imaginary part.
#include "zylsignal.h"

#include "signal/gen/store.h"

#include <immintrin.h>

#include <cmath>
#include <cstdint>

namespace {

constexpr double kPi = 3.141592653589793238462643383279503;
constexpr double kTwoPi = 6.283185307179586476925286766559;
constexpr double kFourPi = 12.566370614359172953850573533118;
constexpr double kInvTwoPi = 0.15915494309189533576888376337251;
constexpr double kThreePiHalf = 4.7123889803846896739803565062810;
constexpr double kThreePi = 9.4247779607693797153879301498385;

// The largest integer value not above x.
double ownsFloorStub_64f(double x)
{
    return std::floor(x);
}


// Per-call constants of the stepping method.
struct TriangleSteps {
    double M, E, F, D, Q, K, I, Mf, Nf, t, u;
    TriangleSteps(double magn, double rFreq, double asym)
    {
        M = magn;
        const double M4 = M * kFourPi;
        t = kPi + asym;
        u = kPi - asym;
        const double it = 1.0 / t, iu = 1.0 / u;
        E = -((rFreq * M4) * it);
        F = (M4 * rFreq) * iu;
        D = -u * it;
        Q = -t * iu;
        K = std::fma(-D, M, M);
        I = std::fma(Q, M, -M);
        Mf = M4 * it;
        Nf = M4 * iu;
    }
};

// The stepping state machine of one wave.
struct TriangleWave {
    double L;
    bool rising;
    TriangleWave(const TriangleSteps& c, double phi)
    {
        if (phi < c.t) {
            rising = false;
            L = c.M * (1.0 - (phi + phi) / c.t);
        } else {
            rising = true;
            L = c.M * (((phi - c.t) + (phi - c.t)) / c.u - 1.0);
        }
    }
    // Returns the value to store and steps to the next sample.
    double next(const TriangleSteps& c)
    {
        const double out = L;
        if (rising) {
            const double R = L + c.F;
            if (R > c.M) {
                const double S = std::fma(c.D, R, c.K);
                if (S >= -c.M) {
                    rising = false;
                    L = S;
                } else {
                    L = R - c.Nf;
                }
            } else {
                L = R;
            }
        } else {
            const double R = L + c.E;
            if (R < -c.M) {
                const double S = std::fma(c.Q, R, c.I);
                if (S <= c.M) {
                    rising = true;
                    L = S;
                } else {
                    L = R + c.Mf;
                }
            } else {
                L = R;
            }
        }
        return out;
    }
};

// Direct evaluation from the running phases of two interleaved lanes: the
// falling line where the phase is at most t, the rising one above it.
void ownsTriangleDirect_64f(double* dst, int64_t count, const double* lines, const double* step, const double* t,
                            const double* phase2, int32_t /*unaligned*/)
{
    double ph[2] = {phase2[0], phase2[1]};
    for (int64_t i = 0; i < count; ++i) {
        const int lane = int(i & 1);
        if (ph[lane] > kTwoPi)
            ph[lane] -= kTwoPi;
        const bool up = ph[lane] > *t;
        // lines: slopes (falling, rising) then intercepts (falling, rising).
        dst[i] = lines[up ? 1 : 0] * ph[lane] + lines[up ? 3 : 2];
        ph[lane] += step[lane];
    }
}

template <class Out, class R, bool Cplx>
StatusCode ownsTriangle(Out* dst, int32_t len, R magn, R rFreq, R asym, R* phase, double directFrom)
{
    if (!phase)
        return StatusNullPointer;
    if (magn <= 0)
        return StatusBadTriangleMagn;
    if (rFreq < 0 || rFreq >= R(0.5))
        return StatusBadTriangleFreq;
    if (double(asym) >= kPi || double(asym) < -kPi)
        return StatusBadTriangleAsym;
    if (double(*phase) < 0 || double(*phase) >= kTwoPi)
        return StatusBadTrianglePhase;
    if (!dst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    const double phi = double(*phase), f = double(rFreq), a = double(asym);
    {
        const double Rp = std::fma(f, double(len) * kTwoPi, phi);
        const double r = std::fma(-ownsFloorStub_64f(Rp * kInvTwoPi), kTwoPi, Rp);
        *phase = (r < 0 || r >= kTwoPi) ? R(0) : R(r);
    }
    const TriangleSteps c(double(magn), f, a);
    // Phase of the imaginary part.
    double psi;
    if constexpr (std::is_same_v<R, double> && Cplx) {
        psi = phi + 0.5 * (a + kThreePi);
        if (psi > kTwoPi)
            psi -= kTwoPi;
    } else {
        psi = phi + (0.5 * a + kThreePiHalf);
        if (psi >= kTwoPi)
            psi -= kTwoPi;
    }

    if constexpr (std::is_same_v<Out, double>) {
        if (f >= directFrom) {
            const double M = c.M;
            const double lines[4] = {(-2.0 * M) / c.t, (2.0 * M) / c.u, M, (-M * (kThreePi + a)) / c.u};
            const double w = f * kTwoPi;
            double lanes[2], step[2];
            if constexpr (Cplx) {
                lanes[0] = phi;
                lanes[1] = psi;
                step[0] = step[1] = w;
            } else {
                lanes[0] = phi;
                lanes[1] = phi + w;
                if (lanes[1] > kTwoPi)
                    lanes[1] -= kTwoPi;
                step[0] = step[1] = f * kFourPi;
            }
            ownsTriangleDirect_64f(dst, int64_t(len) * (Cplx ? 2 : 1), lines, step, &c.t, lanes, 0);
            return StatusOk;
        }
    }
    TriangleWave re(c, phi);
    if constexpr (Cplx) {
        TriangleWave im(c, psi);
        for (int32_t n = 0; n < len; ++n) {
            dst[2 * n] = ownsGenStore<Out>(re.next(c));
            dst[2 * n + 1] = ownsGenStore<Out>(im.next(c));
        }
    } else {
        for (int32_t n = 0; n < len; ++n)
            dst[n] = ownsGenStore<Out>(re.next(c));
    }
    return StatusOk;
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsTriangle_16s(int16_t* pDst, int32_t len, int16_t magn, float rFreq, float asym, float* pPhase)
{
    return ownsTriangle<int16_t, float, false>(pDst, len, float(magn), rFreq, asym, pPhase, INFINITY);
}
ZYLSIGNAL_API StatusCode zylsTriangle_16sc(Zyl16sc* pDst, int32_t len, int16_t magn, float rFreq, float asym, float* pPhase)
{
    return ownsTriangle<int16_t, float, true>(reinterpret_cast<int16_t*>(pDst), len, float(magn), rFreq, asym, pPhase, INFINITY);
}
ZYLSIGNAL_API StatusCode zylsTriangle_32f(float* pDst, int32_t len, float magn, float rFreq, float asym, float* pPhase)
{
    return ownsTriangle<float, float, false>(pDst, len, magn, rFreq, asym, pPhase, INFINITY);
}
ZYLSIGNAL_API StatusCode zylsTriangle_32fc(Zyl32fc* pDst, int32_t len, float magn, float rFreq, float asym, float* pPhase)
{
    return ownsTriangle<float, float, true>(reinterpret_cast<float*>(pDst), len, magn, rFreq, asym, pPhase, INFINITY);
}
ZYLSIGNAL_API StatusCode zylsTriangle_64f(double* pDst, int32_t len, double magn, double rFreq, double asym, double* pPhase)
{
    return ownsTriangle<double, double, false>(pDst, len, magn, rFreq, asym, pPhase, 0.14);
}
ZYLSIGNAL_API StatusCode zylsTriangle_64fc(Zyl64fc* pDst, int32_t len, double magn, double rFreq, double asym, double* pPhase)
{
    return ownsTriangle<double, double, true>(reinterpret_cast<double*>(pDst), len, magn, rFreq, asym, pPhase, 0.11);
}

} // extern "C"
