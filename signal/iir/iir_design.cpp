// Butterworth and Chebyshev type I low-pass and high-pass design. The
// analog prototype poles go into a real matrix whose eigenvalues they are;
// the matrix is scaled to the pre-warped cutoff (low-pass) or replaced by
// its scaled inverse (high-pass), mapped by the bilinear transform at a
// sample rate of 2 (s -> (4 + s)/(4 - s)), and its eigenvalues, the digital
// poles, are expanded into the denominator. The numerator has its zeros at
// z = -1 (low-pass) or z = 1 (high-pass). All intermediate arrays live in
// the caller's work buffer.
#include "zylsignal.h"

#include "signal/iir/iir_design.h"
#include "signal/scalar/scalar.h"
#include "signal/vm/vmcalls.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int32_t kGenBufferBytes = 16800;

// Hands out slices of the work buffer, each 16-byte aligned.
class Scratch {
public:
    explicit Scratch(uint8_t* buf)
        : p_(reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(buf) + 15) & ~uintptr_t(15)))
    {
    }
    template <class T>
    T* take(int32_t count)
    {
        T* r = reinterpret_cast<T*>(p_);
        p_ += (sizeof(T) * size_t(count) + 15) & ~size_t(15);
        return r;
    }

private:
    uint8_t* p_;
};

void butterworthPoles(int32_t n, Zyl64fc* p)
{
    int32_t m = 0;
    for (int32_t k = 0; k < n / 2; ++k) {
        const double t = std::fma((2 * k + 1) * kPi, 1.0 / (2 * n), kPi / 2);
        const double c = ownsCosAnyArg_64f(t), s = ownsSinAnyArg_64f(t);
        p[m++] = {c, s};
        p[m++] = {c, -s};
    }
    if (n & 1)
        p[m] = {-1.0, 0.0};
}

void chebyshevPoles(int32_t n, double ripple, Zyl64fc* p, Scratch& sc)
{
    double e = 10.0;
    ownsVmCallPowx_64f_A53(&e, ripple * 0.1, &e, 1);
    e = e - 1.0;
    ownsVmCallSqrt_64f_A53(&e, &e, 1);
    const double u = 1.0 / e;
    double v = std::fma(u, u, 1.0);
    ownsVmCallSqrt_64f_A53(&v, &v, 1);
    v = u + v;
    ownsVmCallLn_64f_A53(&v, &v, 1);
    const double nu = v / n;
    double* t = sc.take<double>(n);
    double* sn = sc.take<double>(n);
    double* cs = sc.take<double>(n);
    for (int32_t i = 0; i < n; ++i)
        t[i] = kPi / 2 + (2 * i + 1) * kPi / (2 * n);
    ownsVmCallSinCos_64f_A53(t, sn, cs, n);
    double sh, ch;
    ownsVmCallSinh_64f_A53(&nu, &sh, 1);
    ownsVmCallCosh_64f_A53(&nu, &ch, 1);
    for (int32_t i = 0; i < n; ++i)
        p[i] = {sh * cs[i], ch * sn[i]};
}

StatusCode design(bool high, double fc, double ripple, int32_t n, double* taps, int32_t kind, uint8_t* buf)
{
    if (!taps || !buf)
        return StatusNullPointer;
    // Written so that a NaN cutoff or ripple fails the test.
    if (!(fc > 0.0 && fc < 0.5))
        return StatusBadCutoffFreq;
    if (n < 1 || n > 12)
        return StatusBadIirGenOrder;
    if (kind == 1 && !(ripple > 0.0 && ripple <= 29.0))
        return StatusBadRipple;
    if (kind != 0 && kind != 1)
        return StatusOk;

    Scratch sc(buf);
    const int32_t nn = n * n;
    Zyl64fc* p = sc.take<Zyl64fc>(n);
    int32_t* index = sc.take<int32_t>(n);
    Zyl64fc* cpx = sc.take<Zyl64fc>(n);
    Zyl64fc* re = sc.take<Zyl64fc>(n);
    double* a = sc.take<double>(nn);
    double* ainv = sc.take<double>(nn);
    double* work = sc.take<double>(4 * nn);
    double* wr = sc.take<double>(n);
    double* wi = sc.take<double>(n);
    Zyl64fc* D = sc.take<Zyl64fc>(n + 1);
    Zyl64fc* T = sc.take<Zyl64fc>(n + 1);
    double* num = sc.take<double>(n + 1);
    double* tn = sc.take<double>(n + 1);
    double* copy = sc.take<double>(n + 1);
    double* zeros = sc.take<double>(n);
    double* weight = sc.take<double>(n + 1);

    if (kind == 0)
        butterworthPoles(n, p);
    else
        chebyshevPoles(n, ripple, p, sc);
    ownsIirGenPoleMatrix_64f(p, n, a, index, cpx, re);

    const double wo = 4.0 * ownsTanAnyArg_64f(kPi * fc);
    if (!high) {
        for (int32_t i = 0; i < nn; ++i)
            a[i] *= wo;
    } else {
        // The pole matrix has the non-zero prototype poles as eigenvalues:
        // never singular. A failure would leave the cleared matrix.
        std::memset(ainv, 0, sizeof(double) * size_t(nn));
        (void)ownsInvertMatrix_64f(a, 8 * n, 8, work, ainv, 8 * n, 8, n);
        for (int32_t i = 0; i < nn; ++i)
            a[i] = wo * ainv[i];
    }
    ownsIirGenBilinear_64f(a, n, work);
    ownsEigenvalues_64f(a, n, wr, wi);

    // Denominator: product of (1 - r_j z^-1) over the roots taken in
    // reverse order, complex, real parts kept.
    for (int32_t i = 0; i <= n; ++i)
        D[i] = {i == 0 ? 1.0 : 0.0, 0.0};
    for (int32_t j = 0; j < n; ++j) {
        const double rre = wr[n - 1 - j], rim = wi[n - 1 - j];
        for (int32_t i = 0; i <= j; ++i)
            T[i] = {std::fma(D[i].re, rre, -(D[i].im * rim)), std::fma(rim, D[i].re, rre * D[i].im)};
        for (int32_t i = 0; i <= j; ++i) {
            D[i + 1].re -= T[i].re;
            D[i + 1].im -= T[i].im;
        }
    }
    // Numerator: zeros at -1 (low-pass) or +1 (high-pass).
    for (int32_t i = 0; i < n; ++i)
        zeros[i] = high ? 1.0 : -1.0;
    for (int32_t i = 0; i <= n; ++i)
        num[i] = i == 0 ? 1.0 : 0.0;
    for (int32_t j = 0; j < n; ++j) {
        for (int32_t i = 0; i <= j; ++i)
            tn[i] = zeros[j] * num[i];
        for (int32_t i = 0; i <= j; ++i)
            num[i + 1] -= tn[i];
    }
    // Gain 1 (or 10^(-ripple/20), Chebyshev of even order) at z = 1
    // (low-pass) or z = -1 (high-pass).
    for (int32_t k = 0; k <= n; ++k)
        weight[k] = high ? ownsCosAnyArg_64f(double(k) * kPi) : 1.0;
    const double g = (kind == 1 && (n % 2) == 0) ? ownsPowStub_64f(10.0, ripple * -0.05) : 1.0;
    double sden = 0.0;
    for (int32_t k = 0; k <= n; ++k)
        sden += weight[k] * D[k].re;
    for (int32_t k = 0; k <= n; ++k)
        copy[k] = num[k];
    for (int32_t k = 0; k <= n; ++k)
        num[k] *= sden * g;
    double snum = 0.0;
    for (int32_t k = 0; k <= n; ++k)
        snum += weight[k] * copy[k];
    const double inv = 1.0 / snum;
    for (int32_t k = 0; k <= n; ++k)
        taps[k] = num[k] * inv;
    taps[n + 1] = 1.0;
    for (int32_t k = 1; k <= n; ++k)
        taps[n + 1 + k] = D[k].re;
    return StatusOk;
}

} // namespace

extern "C" {

ZYLSIGNAL_API StatusCode zylsIIRGenGetBufferSize(int32_t order, int32_t* pBufferSize)
{
    if (!pBufferSize)
        return StatusNullPointer;
    if (order < 1 || order > 12)
        return StatusBadIirGenOrder;
    *pBufferSize = kGenBufferBytes;
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsIIRGenLowpass_64f(double rFreq, double ripple, int32_t order, double* pTaps, int32_t kind,
                                               uint8_t* pBuffer)
{
    return design(false, rFreq, ripple, order, pTaps, kind, pBuffer);
}

ZYLSIGNAL_API StatusCode zylsIIRGenHighpass_64f(double rFreq, double ripple, int32_t order, double* pTaps,
                                                int32_t kind, uint8_t* pBuffer)
{
    return design(true, rFreq, ripple, order, pTaps, kind, pBuffer);
}

} // extern "C"
