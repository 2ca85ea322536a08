// Tones: x[n] = magn * cos(w n + phase) (complex forms: the cosine and the
// sine), w = 2 pi rFreq, and the phase that continues the signal.
//
// The accurate method (any hint but 1) runs one recurrence in double over
// the whole vector: x[n] = 2 cos w * x[n-1] - x[n-2] for the first samples
// of the real forms, then the two independent chains x[n] = c2 x[n-2] -
// x[n-4]; complex forms keep the stride-1 recurrence on both parts. The
// fast method (hint 1) restarts every block of B samples from exactly
// evaluated cosines, runs the stride-1 double recurrence for P samples and
// continues with a wider-stride recurrence (single precision for the 16-
// and 32-bit forms) that makes a vector of values from two earlier ones.
// Every step is one fused multiply-subtract in double, or an unfused product
// and subtraction in the block kernels, as below.
#include "zylsignal.h"

#include "signal/vm/vmcalls.h"

#include "signal/gen/store.h"
#include "signal/fir/tonetail.h"

#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;
constexpr double kInvTwoPi = 0.15915494309189533576888376337251;

// at[i] = c * at[i - 8] - at[i - 16] in single precision, in place.
void ownsToneRecur8_32f(float* at, int64_t count, const float* c)
{
    const float k = *c;
    for (int64_t i = 0; i < count; ++i)
        at[i] = k * at[i - 8] - at[i - 16];
}

} // namespace

// at[i] = c * at[i - 4] - at[i - 8] in double precision, in place.
void ownsToneRecur4_64f(double* at, int64_t count, const double* c)
{
    const double k = *c;
    for (int64_t i = 0; i < count; ++i)
        at[i] = k * at[i - 4] - at[i - 8];
}

namespace {

// The single-precision recurrence of distance 8 from 16 seed values, each
// new value stored as int16 rounded in the current mode (saturated).
void ownsToneRecur8_16s(const float seeds[16], int16_t* at, int32_t count, const float* c)
{
    const float k = *c;
    float run[16];
    for (int j = 0; j < 16; ++j)
        run[j] = seeds[j];
    for (int32_t i = 0; i < count; ++i) {
        const float v = k * run[(i + 8) % 16] - run[i % 16];
        run[i % 16] = v;
        const int32_t r = _mm_cvtss_si32(_mm_set_ss(v));
        at[i] = int16_t(r > 32767 ? 32767 : (r < -32768 ? -32768 : r));
    }
}


enum class Src { A26, A50, A53 };

// cos (and, for complex forms, sin) of three angles through the form's
// cosine source.
template <Src S>
inline void ownsToneCosines(const double in[4], double cs[4], double sn[4], bool cplx)
{
    if (cplx) {
        if constexpr (S == Src::A26)
            ownsVmCallSinCos_64f_A26(in, sn, cs, 4);
        else if constexpr (S == Src::A50)
            ownsVmCallSinCos_64f_A50(in, sn, cs, 4);
        else
            ownsVmCallSinCos_64f_A53(in, sn, cs, 4);
    } else {
        if constexpr (S == Src::A26)
            ownsVmCallCos_64f_A26(in, cs, 4);
        else if constexpr (S == Src::A50)
            ownsVmCallCos_64f_A50(in, cs, 4);
        else
            ownsVmCallCos_64f_A53(in, cs, 4);
    }
}

// The coefficients of a sample distance from o = 2 cos w.
struct ToneCoeffs {
    double o, c2, c4, c8;
    explicit ToneCoeffs(double cosw)
    {
        o = cosw + cosw;
        c2 = std::fma(o, o, -2.0);
        const double oo = o * o;
        c4 = std::fma(oo - 4.0, oo, 2.0);
        c8 = std::fma(c4, c4, -2.0);
    }
};

// One form: Out the stored element, R the argument type, Cplx pairs,
// B and P the fast block and its double-precision prefix (samples).
template <class Out, class R, bool Cplx, Src S, int B, int P>
struct Tone {
    static constexpr int E = Cplx ? 2 : 1; // elements a sample

    // Accurate method over the whole vector.
    static void accurate(Out* e, int32_t len, double M, double phi, double w)
    {
        const double in[4] = {phi, phi + w, w, 0.0};
        double cs[4], sn[4];
        ownsToneCosines<S>(in, cs, sn, Cplx);
        const ToneCoeffs k(cs[2]);
        if constexpr (!Cplx) {
            double x[4];
            x[0] = M * cs[0];
            x[1] = M * cs[1];
            e[0] = ownsGenStore<Out>(x[0]);
            if (len > 1)
                e[1] = ownsGenStore<Out>(x[1]);
            if (len > 2) {
                x[2] = std::fma(k.o, x[1], -x[0]);
                e[2] = ownsGenStore<Out>(x[2]);
            }
            if (len > 3) {
                x[3] = std::fma(k.o, x[2], -x[1]);
                e[3] = ownsGenStore<Out>(x[3]);
            }
            // x[n] = c2 x[n-2] - x[n-4]: x[n % 4] holds x[n-4] before.
            for (int32_t n = 4; n < len; ++n) {
                const double v = std::fma(k.c2, x[(n - 2) % 4], -x[n % 4]);
                x[n % 4] = v;
                e[n] = ownsGenStore<Out>(v);
            }
        } else {
            double re0 = M * cs[0], im0 = M * sn[0], re1 = M * cs[1], im1 = M * sn[1];
            e[0] = ownsGenStore<Out>(re0);
            e[1] = ownsGenStore<Out>(im0);
            if (len > 1) {
                e[2] = ownsGenStore<Out>(re1);
                e[3] = ownsGenStore<Out>(im1);
            }
            for (int32_t n = 2; n < len; ++n) {
                const double re = std::fma(k.o, re1, -re0), im = std::fma(k.o, im1, -im0);
                re0 = re1;
                im0 = im1;
                re1 = re;
                im1 = im;
                e[2 * n] = ownsGenStore<Out>(re);
                e[2 * n + 1] = ownsGenStore<Out>(im);
            }
        }
    }

    // One block of the fast method: k samples from sample index s.
    static void block(Out* e, int32_t k, int32_t s, double M, double phi, double w)
    {
        const double in[4] = {std::fma(w, double(s), phi), std::fma(w, double(s) + 1.0, phi), w, 0.0};
        double cs[4], sn[4];
        ownsToneCosines<S>(in, cs, sn, Cplx);
        const ToneCoeffs cf(cs[2]);
        // The stride-1 prefix in double, kept for the 16-bit seeds.
        double pre[2 * P];
        const int n1 = k < P ? k : P;
        for (int part = 0; part < E; ++part) {
            const double* t = part == 0 ? cs : sn;
            double y0 = M * t[0], y1 = M * t[1];
            for (int i = 0; i < n1; ++i) {
                double y;
                if (i == 0)
                    y = y0;
                else if (i == 1)
                    y = y1;
                else {
                    y = std::fma(cf.o, y1, -y0);
                    y0 = y1;
                    y1 = y;
                }
                pre[E * i + part] = y;
                e[E * i + part] = ownsGenStore<Out>(y);
            }
        }
        if (k <= P)
            return;
        const int64_t count = int64_t(k - P) * E;
        Out* at = e + P * E;
        if constexpr (std::is_same_v<Out, double>) {
            const double c = Cplx ? cf.c2 : cf.c4;
            ownsToneRecur4_64f(at, count, &c);
        } else {
            const float c = float(Cplx ? cf.c4 : cf.c8);
            if constexpr (std::is_same_v<Out, float>) {
                ownsToneRecur8_32f(at, count, &c);
            } else {
                float seeds[16];
                for (int j = 0; j < 16; ++j)
                    seeds[j] = float(pre[j]);
                ownsToneRecur8_16s(seeds, at, int32_t(count), &c);
            }
        }
    }

    static StatusCode run(Out* dst, int32_t len, R magn, R rFreq, R* phase, int32_t hint)
    {
        if (!phase)
            return StatusNullPointer;
        if (magn <= 0)
            return StatusBadToneMagn;
        if (rFreq < 0 || rFreq >= R(Cplx ? 1.0 : 0.5))
            return StatusBadToneFreq;
        if (double(*phase) < 0 || double(*phase) >= kTwoPi)
            return StatusBadTonePhase;
        if (!dst)
            return StatusNullPointer;
        if (len < 1)
            return StatusBadSize;
        const double phi = double(*phase);
        const double w = double(rFreq) * kTwoPi;
        // The phase that continues the signal, reduced into [0, 2 pi).
        const double Rw = std::fma(w, double(len), phi);
        const int32_t q = _mm_cvttsd_si32(_mm_set_sd(Rw * kInvTwoPi));
        const double h = std::fma(-double(q), kTwoPi, Rw);
        const R hs = R(h);
        *phase = (double(hs) >= 0 && double(hs) < kTwoPi) ? hs : R(0);

        const double M = double(magn);
        if (hint != 1) {
            accurate(dst, len, M, phi, w);
        } else {
            int32_t s = 0;
            for (; s <= len - B; s += B)
                block(dst + int64_t(s) * E, B, s, M, phi, w);
            if (s < len) {
                if constexpr (std::is_same_v<Out, double> && !Cplx)
                    ownsToneTail_64f(M, double(rFreq), phi, dst + s, len - s, s);
                else
                    block(dst + int64_t(s) * E, len - s, s, M, phi, w);
            }
        }
        return StatusOk;
    }
};

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsTone_16s(int16_t* pDst, int32_t len, int16_t magn, float rFreq, float* pPhase, int32_t hint)
{
    return Tone<int16_t, float, false, Src::A26, 1024, 16>::run(pDst, len, float(magn), rFreq, pPhase, hint);
}
ZYLSIGNAL_API StatusCode zylsTone_16sc(Zyl16sc* pDst, int32_t len, int16_t magn, float rFreq, float* pPhase, int32_t hint)
{
    return Tone<int16_t, float, true, Src::A26, 1024, 8>::run(reinterpret_cast<int16_t*>(pDst), len, float(magn), rFreq, pPhase, hint);
}
ZYLSIGNAL_API StatusCode zylsTone_32f(float* pDst, int32_t len, float magn, float rFreq, float* pPhase, int32_t hint)
{
    return Tone<float, float, false, Src::A50, 1024, 16>::run(pDst, len, magn, rFreq, pPhase, hint);
}
ZYLSIGNAL_API StatusCode zylsTone_32fc(Zyl32fc* pDst, int32_t len, float magn, float rFreq, float* pPhase, int32_t hint)
{
    return Tone<float, float, true, Src::A50, 1024, 8>::run(reinterpret_cast<float*>(pDst), len, magn, rFreq, pPhase, hint);
}
ZYLSIGNAL_API StatusCode zylsTone_64f(double* pDst, int32_t len, double magn, double rFreq, double* pPhase, int32_t hint)
{
    return Tone<double, double, false, Src::A53, 2048, 8>::run(pDst, len, magn, rFreq, pPhase, hint);
}
ZYLSIGNAL_API StatusCode zylsTone_64fc(Zyl64fc* pDst, int32_t len, double magn, double rFreq, double* pPhase, int32_t hint)
{
    return Tone<double, double, true, Src::A53, 2048, 4>::run(reinterpret_cast<double*>(pDst), len, magn, rFreq, pPhase, hint);
}

} // extern "C"
