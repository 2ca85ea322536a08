// Writes vmath/exp/tables.inc: the constant tables of the exponential and
// hyperbolic kernels. Tables defined by a rule (powers of two, sines and
// cosines at fixed angles, bits of 2/pi and 1/(2 pi)) are computed with MPFR
// and rounded as the rule says; the fitted polynomial tables of the
// hyperbolic kernels are fitted here (relative minimax by Lawson's iteration
// in binary128, coefficients rounded one at a time with the rest refitted).
// Fit statistics go to standard error.
//
// Not part of the build. To regenerate and compare:
//
//   g++ -O2 -std=c++20 tools/tablegen/exp_tables.cpp -lmpfr -lgmp -o /tmp/exp_tables
//   /tmp/exp_tables > /tmp/tables.inc && diff /tmp/tables.inc vmath/exp/tables.inc
#define MPFR_WANT_FLOAT128 1
#include <mpfr.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using f128 = __float128;

namespace {

constexpr mpfr_prec_t kPrec = 400;

// ---- MPFR values ------------------------------------------------------------

struct Mp {
    mpfr_t v;
    Mp() { mpfr_init2(v, kPrec); }
    explicit Mp(double d) : Mp() { mpfr_set_d(v, d, MPFR_RNDN); }
    Mp(const Mp& o)
    {
        mpfr_init2(v, mpfr_get_prec(o.v));
        mpfr_set(v, o.v, MPFR_RNDN);
    }
    Mp& operator=(const Mp& o)
    {
        mpfr_set(v, o.v, MPFR_RNDN);
        return *this;
    }
    ~Mp() { mpfr_clear(v); }
    operator mpfr_ptr() { return v; }
    operator mpfr_srcptr() const { return v; }
};

Mp operator+(const Mp& a, const Mp& b)
{
    Mp r;
    mpfr_add(r, a, b, MPFR_RNDN);
    return r;
}
Mp operator-(const Mp& a, const Mp& b)
{
    Mp r;
    mpfr_sub(r, a, b, MPFR_RNDN);
    return r;
}
Mp operator*(const Mp& a, const Mp& b)
{
    Mp r;
    mpfr_mul(r, a, b, MPFR_RNDN);
    return r;
}
Mp operator/(const Mp& a, const Mp& b)
{
    Mp r;
    mpfr_div(r, a, b, MPFR_RNDN);
    return r;
}

Mp mpLn2()
{
    Mp r;
    mpfr_const_log2(r, MPFR_RNDN);
    return r;
}
Mp mpPi()
{
    Mp r;
    mpfr_const_pi(r, MPFR_RNDN);
    return r;
}
// 2^(num/den)
Mp pow2q(long num, long den)
{
    Mp r, e;
    mpfr_set_si(e, num, MPFR_RNDN);
    mpfr_div_si(e, e, den, MPFR_RNDN);
    mpfr_exp2(r, e, MPFR_RNDN);
    return r;
}
Mp mpSin(const Mp& x)
{
    Mp r;
    mpfr_sin(r, x, MPFR_RNDN);
    return r;
}
Mp mpCos(const Mp& x)
{
    Mp r;
    mpfr_cos(r, x, MPFR_RNDN);
    return r;
}
Mp mpSinh(const Mp& x)
{
    Mp r;
    mpfr_sinh(r, x, MPFR_RNDN);
    return r;
}
Mp mpCosh(const Mp& x)
{
    Mp r;
    mpfr_cosh(r, x, MPFR_RNDN);
    return r;
}
Mp mpTanh(const Mp& x)
{
    Mp r;
    mpfr_tanh(r, x, MPFR_RNDN);
    return r;
}
Mp fromF128(f128 x)
{
    Mp r;
    mpfr_set_float128(r, x, MPFR_RNDN);
    return r;
}

double rd(const Mp& x) { return mpfr_get_d(x, MPFR_RNDN); }
float rf(const Mp& x) { return mpfr_get_flt(x, MPFR_RNDN); }
f128 rq(const Mp& x) { return mpfr_get_float128(x, MPFR_RNDN); }

// x rounded to the nearest multiple of 2^-bits (ties to even).
Mp roundToMultiple(const Mp& x, int bits)
{
    Mp r;
    mpfr_mul_2si(r, x, bits, MPFR_RNDN);
    mpfr_roundeven(r, r);
    mpfr_mul_2si(r, r, -bits, MPFR_RNDN);
    return r;
}

// x rounded to nearest with the given number of significant bits, as a double.
double roundToBits(const Mp& x, int bits)
{
    mpfr_t t;
    mpfr_init2(t, bits);
    mpfr_set(t, x, MPFR_RNDN);
    const double d = mpfr_get_d(t, MPFR_RNDN);
    mpfr_clear(t);
    return d;
}

uint64_t bitsD(double d) { return std::bit_cast<uint64_t>(d); }
uint32_t bitsF(float f) { return std::bit_cast<uint32_t>(f); }

// ---- output -------------------------------------------------------------------

std::string hexD(double d)
{
    char b[64];
    if (d == 0)
        return std::signbit(d) ? "-0.0" : "0.0";
    std::snprintf(b, sizeof b, "%a", d);
    return b;
}
std::string hexF(float f)
{
    char b[64];
    if (f == 0)
        return std::signbit(f) ? "-0.0f" : "0.0f";
    std::snprintf(b, sizeof b, "%af", double(f));
    return b;
}
std::string hexU32(uint32_t u)
{
    char b[32];
    std::snprintf(b, sizeof b, "0x%08Xu", u);
    return b;
}
std::string hexU64(uint64_t u)
{
    char b[32];
    std::snprintf(b, sizeof b, "0x%016llXull", (unsigned long long)u);
    return b;
}

void emit(const char* comment, const char* type, const char* name, const std::vector<std::string>& vals,
          int perLine)
{
    std::printf("\n// %s\n", comment);
    std::printf("inline constexpr %s %s[%zu] = {\n", type, name, vals.size());
    for (size_t i = 0; i < vals.size(); ++i) {
        if (i % perLine == 0)
            std::printf("   ");
        std::printf(" %s,", vals[i].c_str());
        if (i % perLine == perLine - 1 || i + 1 == vals.size())
            std::printf("\n");
    }
    std::printf("};\n");
}
void emitD(const char* comment, const char* name, const std::vector<double>& v, int perLine)
{
    std::vector<std::string> s;
    for (double d : v)
        s.push_back(hexD(d));
    emit(comment, "double", name, s, perLine);
}
void emitF(const char* comment, const char* name, const std::vector<float>& v, int perLine)
{
    std::vector<std::string> s;
    for (float f : v)
        s.push_back(hexF(f));
    emit(comment, "float", name, s, perLine);
}

// ---- fitting ------------------------------------------------------------------

f128 qabs(f128 x) { return x < 0 ? -x : x; }
f128 qsqrt(f128 x)
{
    if (x <= 0)
        return 0;
    f128 r = std::sqrt(double(x));
    for (int i = 0; i < 4; ++i)
        r = (r + x / r) / 2;
    return r;
}
f128 qpow(f128 x, int p)
{
    f128 r = 1;
    for (int i = 0; i < p; ++i)
        r *= x;
    return r;
}

// Least squares min |A c - b| by Householder reflections (A is m x n, m >= n).
std::vector<f128> leastSquares(std::vector<std::vector<f128>> A, std::vector<f128> b)
{
    const size_t m = A.size(), n = A[0].size();
    for (size_t j = 0; j < n; ++j) {
        f128 norm = 0;
        for (size_t i = j; i < m; ++i)
            norm += A[i][j] * A[i][j];
        norm = qsqrt(norm);
        if (norm == 0)
            continue;
        const f128 alpha = A[j][j] > 0 ? -norm : norm;
        std::vector<f128> v(m, 0);
        for (size_t i = j; i < m; ++i)
            v[i] = A[i][j];
        v[j] -= alpha;
        f128 vv = 0;
        for (size_t i = j; i < m; ++i)
            vv += v[i] * v[i];
        if (vv == 0)
            continue;
        for (size_t k = j; k < n; ++k) {
            f128 s = 0;
            for (size_t i = j; i < m; ++i)
                s += v[i] * A[i][k];
            s = 2 * s / vv;
            for (size_t i = j; i < m; ++i)
                A[i][k] -= s * v[i];
        }
        f128 s = 0;
        for (size_t i = j; i < m; ++i)
            s += v[i] * b[i];
        s = 2 * s / vv;
        for (size_t i = j; i < m; ++i)
            b[i] -= s * v[i];
    }
    std::vector<f128> c(n, 0);
    for (size_t jj = n; jj-- > 0;) {
        f128 s = b[jj];
        for (size_t k = jj + 1; k < n; ++k)
            s -= A[jj][k] * c[k];
        c[jj] = A[jj][jj] != 0 ? s / A[jj][jj] : 0;
    }
    return c;
}

// One fit: approximate g(y) by sum c_p y^p over the given powers, minimising
// max |g - sum| / |den| on sample points (Lawson's iteration). The basis is
// evaluated in y / scale for conditioning; coefficients come back for y^p.
struct Samples {
    std::vector<f128> y, g, den;
};

std::vector<f128> lawsonFit(const Samples& s, const std::vector<int>& powers, f128 scale, int iters = 60)
{
    const size_t m = s.y.size(), n = powers.size();
    std::vector<f128> w(m, f128(1) / m), c(n, 0);
    for (int it = 0; it < iters; ++it) {
        std::vector<std::vector<f128>> A(m, std::vector<f128>(n));
        std::vector<f128> b(m);
        for (size_t k = 0; k < m; ++k) {
            const f128 sw = qsqrt(w[k]) / s.den[k];
            const f128 t = s.y[k] / scale;
            for (size_t j = 0; j < n; ++j)
                A[k][j] = sw * qpow(t, powers[j]);
            b[k] = sw * s.g[k];
        }
        c = leastSquares(A, b);
        f128 sum = 0;
        for (size_t k = 0; k < m; ++k) {
            f128 v = s.g[k];
            const f128 t = s.y[k] / scale;
            for (size_t j = 0; j < n; ++j)
                v -= c[j] * qpow(t, powers[j]);
            w[k] *= qabs(v / s.den[k]);
            sum += w[k];
        }
        if (sum == 0)
            break;
        for (auto& x : w)
            x /= sum;
    }
    for (size_t j = 0; j < n; ++j)
        c[j] /= qpow(scale, powers[j]);
    return c;
}

// Chebyshev-distributed sample points of [lo, hi], ends included.
std::vector<f128> chebPoints(f128 lo, f128 hi, int n)
{
    std::vector<f128> p;
    for (int i = 0; i < n; ++i) {
        const double t = std::cos(M_PI * double(i) / double(n - 1));
        p.push_back((lo + hi) / 2 + (hi - lo) / 2 * f128(-t));
    }
    return p;
}

// A polynomial fit with some coefficients fixed: the function f (relative
// error against f itself), fixed[p] known, free powers fitted.
struct PolyFit {
    std::function<Mp(const Mp& y)> f;
    std::vector<f128> y;  // sample points
    std::vector<f128> fy; // f at the points
    std::vector<Mp> fyMp;

    void sample(f128 lo, f128 hi, int n)
    {
        y = chebPoints(lo, hi, n);
        fy.clear();
        fyMp.clear();
        for (f128 v : y) {
            Mp fv = f(fromF128(v));
            fyMp.push_back(fv);
            fy.push_back(rq(fv));
        }
    }
    // g = f - fixed polynomial, computed in MPFR so that a large fixed part
    // cancels exactly.
    Samples residual(const std::vector<std::pair<int, Mp>>& fixed) const
    {
        Samples s;
        s.y = y;
        s.den = fy;
        for (size_t k = 0; k < y.size(); ++k) {
            Mp g = fyMp[k];
            const Mp yk = fromF128(y[k]);
            for (const auto& [p, c] : fixed) {
                Mp t = c;
                for (int i = 0; i < p; ++i)
                    t = t * yk;
                g = g - t;
            }
            s.g.push_back(rq(g));
        }
        return s;
    }
};

// Maximum relative error of sum c_p y^p against f over a fine grid of [lo, hi].
double maxRelError(const std::function<Mp(const Mp&)>& f, const std::vector<std::pair<int, Mp>>& coef, f128 lo,
                   f128 hi, int n = 1500)
{
    double worst = 0;
    for (int i = 0; i <= n; ++i) {
        const f128 yq = lo + (hi - lo) * i / n;
        const Mp yk = fromF128(yq);
        Mp v;
        mpfr_set_zero(v, 1);
        for (const auto& [p, c] : coef) {
            Mp t = c;
            for (int k = 0; k < p; ++k)
                t = t * yk;
            v = v + t;
        }
        const Mp fv = f(yk);
        if (mpfr_zero_p(fv))
            continue;
        const Mp e = (v - fv) / fv;
        worst = std::max(worst, std::fabs(rd(e)));
    }
    return worst;
}

Mp mpFromD(double d) { return Mp(d); }

// ---- hyperbolic single-precision cubic tables ------------------------------------

// cosh (and sinh from entry 32 on): value(r) = (e0 + 2 e2) + e1 r + e2 r^2 + e3 r^3.
// Fitted free first; e2 is rounded first (it is also half the constant), then
// e1 (the coefficient whose rounding matters most) with the constant and e3
// refitted, then the constant's rest e0, then e3.
struct Cubic4 {
    float e0, e1, e2, e3;
    double err;
};

Cubic4 fitDoubledConstant(const std::function<Mp(const Mp&)>& f, f128 lo, f128 hi)
{
    PolyFit pf;
    pf.f = f;
    pf.sample(lo, hi, 64);
    const f128 scale = std::max(qabs(lo), qabs(hi));
    auto c = lawsonFit(pf.residual({}), {0, 1, 2, 3}, scale);
    const float e2 = float(double(c[2]));
    const Mp m2 = mpFromD(e2);
    c = lawsonFit(pf.residual({{2, m2}}), {0, 1, 3}, scale);
    const float e1 = float(double(c[1]));
    const Mp m1 = mpFromD(e1);
    c = lawsonFit(pf.residual({{2, m2}, {1, m1}}), {0, 3}, scale);
    // constant = 2 e2 + e0 with e0 a single
    const Mp constant = fromF128(c[0]);
    const float e0 = rf(constant - mpFromD(2.0 * e2));
    const Mp m0 = mpFromD(double(e0)) + mpFromD(2.0 * e2);
    c = lawsonFit(pf.residual({{2, m2}, {1, m1}, {0, m0}}), {3}, scale);
    const float e3 = float(double(c[0]));
    const double err = maxRelError(f, {{0, m0}, {1, m1}, {2, m2}, {3, mpFromD(e3)}}, lo, hi);
    return {e0, e1, e2, e3, err};
}

// Four free singles, rounded in the order w1, w0, w2, w3 (entries of the
// sinh table below 32). The error is measured against the full sinh.
Cubic4 fitFreeCubic(const std::function<Mp(const Mp&)>& g, const std::function<Mp(const Mp&)>& full, f128 lo,
                    f128 hi, bool zeroConstant)
{
    PolyFit pf;
    pf.f = g;
    pf.sample(lo, hi, 64);
    // Relative to the full function, not to the fitted remainder.
    std::vector<f128> den;
    for (f128 y : pf.y)
        den.push_back(rq(full(fromF128(y))));
    const f128 scale = std::max(qabs(lo), qabs(hi));
    auto run = [&](const std::vector<std::pair<int, Mp>>& fixed, const std::vector<int>& powers) {
        Samples s = pf.residual(fixed);
        s.den = den;
        return lawsonFit(s, powers, scale);
    };
    std::vector<std::pair<int, Mp>> fixed;
    if (zeroConstant)
        fixed.push_back({0, Mp(0.0)});
    std::vector<int> freeP = zeroConstant ? std::vector<int>{1, 2, 3} : std::vector<int>{0, 1, 2, 3};
    float w[4] = {0, 0, 0, 0};
    for (int p : {1, 0, 2, 3}) {
        if (zeroConstant && p == 0)
            continue;
        const auto c = run(fixed, freeP);
        const size_t idx = size_t(std::find(freeP.begin(), freeP.end(), p) - freeP.begin());
        w[p] = float(double(c[idx]));
        fixed.push_back({p, mpFromD(w[p])});
        freeP.erase(freeP.begin() + long(idx));
    }
    // error of (w0 + w1 r + w2 r^2 + w3 r^3) + (full - g) against full
    double worst = 0;
    for (int i = 0; i <= 1500; ++i) {
        const f128 yq = lo + (hi - lo) * i / 1500;
        const Mp yk = fromF128(yq);
        const Mp fv = full(yk);
        if (mpfr_zero_p(fv))
            continue;
        Mp v = fv - g(yk);
        Mp t = mpFromD(w[3]);
        t = t * yk + mpFromD(w[2]);
        t = t * yk + mpFromD(w[1]);
        t = t * yk + mpFromD(w[0]);
        v = v + t;
        worst = std::max(worst, std::fabs(rd((v - fv) / fv)));
    }
    return {w[0], w[1], w[2], w[3], worst};
}

void coshSinhTables()
{
    const Mp ln2 = mpLn2();
    const double h = double(rq(ln2)) / 32 * 1.002; // reduced-argument bound, with slack
    std::vector<float> cosh, sinh;
    double worstC = 0, worstS = 0;
    for (int i = 0; i < 256; ++i) {
        const Mp centre = ln2 * Mp(double(i)) / Mp(16.0);
        const f128 lo = i == 0 ? f128(0) : f128(-h);
        const f128 hi = f128(h);
        auto fc = [&](const Mp& r) { return mpCosh(centre + r); };
        const Cubic4 c = fitDoubledConstant(fc, lo, hi);
        cosh.insert(cosh.end(), {c.e0, c.e1, c.e2, c.e3});
        worstC = std::max(worstC, c.err);
        auto fs = [&](const Mp& r) { return mpSinh(centre + r); };
        Cubic4 s;
        if (i < 32) {
            auto gs = [&](const Mp& r) { return mpSinh(centre + r) - (centre + r); };
            s = fitFreeCubic(gs, fs, i == 0 ? f128(1e-30) : lo, hi, i == 0);
        } else {
            s = fitDoubledConstant(fs, lo, hi);
        }
        sinh.insert(sinh.end(), {s.e0, s.e1, s.e2, s.e3});
        worstS = std::max(worstS, s.err);
    }
    std::fprintf(stderr, "cosh 32f A24 cubics: max relative error %.3g\n", worstC);
    std::fprintf(stderr, "sinh 32f A24 cubics: max relative error %.3g\n", worstS);
    emitF("Cubics in the reduced argument r, |r| <= ln2/32, for cosh(i ln2/16 + r): (e0, e1, e2, e3),\n"
          "// the value (e0 + 2 e2) + e1 r + e2 r^2 + e3 r^3 (entry 0 fitted on r >= 0 only).",
          "ownVmCoshTable_32f_A24", cosh, 4);
    emitF("Cubics for sinh(j ln2/16 + r): (w0, w1, w2, w3). Below entry 32, w0 + w1 r + w2 r^2 + w3 r^3\n"
          "// approximates sinh(a) - a; from 32 on, 2 w2 + (w0 + w1 r + w2 r^2 + w3 r^3) approximates sinh(a).",
          "ownVmSinhTable_32f_A24", sinh, 4);
}

// ---- tanh tables ------------------------------------------------------------------

// A polynomial in a = |x| over [lo, hi): fitted in the offset (a - mid) and
// expanded into powers of a; when zeroConstant it is fitted in a itself
// (interval starting at zero) with no constant term.
std::vector<double> tanhPolyInA(f128 lo, f128 hi, int degree, bool zeroConstant, double* errOut)
{
    auto f = [](const Mp& a) { return mpTanh(a); };
    std::vector<f128> coef(degree + 1, 0);
    if (zeroConstant) {
        PolyFit pf;
        pf.f = f;
        pf.sample(hi * f128(1e-6), hi, 80);
        std::vector<int> pw;
        for (int p = 1; p <= degree; ++p)
            pw.push_back(p);
        const auto c = lawsonFit(pf.residual({}), pw, hi);
        for (int p = 1; p <= degree; ++p)
            coef[p] = c[p - 1];
    } else {
        const f128 mid = (lo + hi) / 2, half = (hi - lo) / 2;
        PolyFit pf;
        pf.f = [&](const Mp& y) { return mpTanh(y + fromF128(mid)); };
        pf.sample(-half, half, 80);
        std::vector<int> pw;
        for (int p = 0; p <= degree; ++p)
            pw.push_back(p);
        const auto d = lawsonFit(pf.residual({}), pw, half);
        // sum d_p (a - mid)^p -> powers of a
        for (int p = 0; p <= degree; ++p) {
            f128 binom = 1;
            for (int k = 0; k <= p; ++k) {
                // term d_p * C(p,k) a^k (-mid)^(p-k)
                coef[k] += d[p] * binom * qpow(-mid, p - k);
                binom = binom * (p - k) / (k + 1);
            }
        }
    }
    std::vector<double> out;
    std::vector<std::pair<int, Mp>> cm;
    for (int p = 0; p <= degree; ++p) {
        out.push_back(double(coef[p]));
        cm.push_back({p, mpFromD(out.back())});
    }
    *errOut = maxRelError(f, cm, zeroConstant ? hi * f128(1e-6) : lo, hi);
    return out;
}

f128 singleFromBits(uint32_t b) { return f128(std::bit_cast<float>(b)); }

void tanhSingleTables()
{
    // Cubics: entry 0 is [0, 0.03125), 1..132 are 16 per binade, 133 is 1.
    std::vector<double> t21;
    double worst = 0;
    for (int i = 0; i < 134; ++i) {
        std::vector<double> c;
        double err = 0;
        if (i == 133) {
            c = {1, 0, 0, 0};
        } else if (i == 0) {
            c = tanhPolyInA(0, 0.03125, 3, true, &err);
        } else {
            const f128 lo = singleFromBits(0x3CF80000u + uint32_t(i) * 0x00080000u);
            const f128 hi = singleFromBits(0x3CF80000u + uint32_t(i + 1) * 0x00080000u);
            c = tanhPolyInA(lo, hi, 3, false, &err);
        }
        worst = std::max(worst, err);
        t21.insert(t21.end(), c.begin(), c.end());
    }
    std::fprintf(stderr, "tanh 32f A21 cubics: max relative error %.3g\n", worst);
    emitD("Cubics c0 + c1 a + c2 a^2 + c3 a^3 in a = |x| for tanh: entry 0 on [0, 0.03125), entries 1 to 132\n"
          "// on sixteen equal intervals a binade from 0.03125 up to 10, entry 133 the constant 1.",
          "ownVmTanhTable_32f_A21", t21, 4);

    std::vector<double> t24;
    worst = 0;
    for (int i = 0; i < 27; ++i) {
        std::vector<double> c;
        double err = 0;
        if (i == 26) {
            c = {1, 0, 0, 0, 0, 0, 0};
        } else if (i == 0) {
            c = tanhPolyInA(0, 0.125, 6, true, &err);
        } else {
            const f128 lo = singleFromBits(0x3DE00000u + uint32_t(i) * 0x00200000u);
            const f128 hi = i == 25 ? f128(10) : singleFromBits(0x3DE00000u + uint32_t(i + 1) * 0x00200000u);
            c = tanhPolyInA(lo, hi, 6, false, &err);
        }
        c.push_back(0); // the eighth coefficient is zero
        worst = std::max(worst, err);
        t24.insert(t24.end(), c.begin(), c.end());
    }
    std::fprintf(stderr, "tanh 32f A24 sextics: max relative error %.3g\n", worst);
    emitD("Polynomials of degree 6 in a = |x| for tanh, eight coefficients c0..c7 an entry (c7 = 0): entry 0\n"
          "// on [0, 0.125), entries 1 to 25 on four equal intervals a binade from 0.125 up to 10, entry 26 the\n"
          "// constant 1.",
          "ownVmTanhTable_32f_A24", t24, 4);
}

// Double precision: 60 entries of (lo, c0, c1..c10, -centre).
void tanhDoubleTable()
{
    // Entry 0 is fixed: an odd-leaning fit of degree 10 centred on 0.
    const uint64_t entry0[13] = {0,
                                 0,
                                 0x3FF0000000000000ull,
                                 0xBD197DEAD79668D3ull,
                                 0xBFD555555553AF3Cull,
                                 0xBE052F7CCA134846ull,
                                 0x3FC11111563849D6ull,
                                 0xBEB038623673FFB2ull,
                                 0xBFAB9F685E64022Eull,
                                 0xBF2A54E2B28F2207ull,
                                 0x3F97CFB9328A230Eull,
                                 0xBF75CA6D61723E02ull,
                                 0};
    std::vector<double> t;
    double worst = 0;
    for (int j = 0; j < 60; ++j) {
        if (j == 0) {
            for (uint64_t b : entry0)
                t.push_back(std::bit_cast<double>(b));
            continue;
        }
        if (j == 59) {
            t.push_back(0);
            t.push_back(1);
            for (int k = 0; k < 11; ++k)
                t.push_back(0);
            continue;
        }
        auto bound = [](int i) {
            if (i == 59)
                return 20.0;
            return std::bit_cast<double>(uint64_t(0x3FBE0000u + uint32_t(i) * 0x20000u) << 32);
        };
        const double lo = bound(j), hi = bound(j + 1);
        const double centre = j == 58 ? std::bit_cast<double>(0x403287E0C98F84E5ull) : (lo + hi) / 2;
        const Mp mc = mpFromD(centre);
        const Mp T = mpTanh(mc);
        const double c0 = rd(T);
        const double lo0 = rd(T - mpFromD(c0));
        const Mp constant = mpFromD(c0) + mpFromD(lo0);
        PolyFit pf;
        pf.f = [&](const Mp& y) { return mpTanh(mc + y); };
        const f128 ylo = f128(lo - centre), yhi = f128(hi - centre);
        pf.sample(ylo, yhi, 90);
        const f128 scale = std::max(qabs(ylo), qabs(yhi));
        std::vector<std::pair<int, Mp>> fixed = {{0, constant}};
        std::vector<int> freeP = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        double c[11] = {c0};
        while (!freeP.empty()) {
            const auto fit = lawsonFit(pf.residual(fixed), freeP, scale, 40);
            const int p = freeP.front();
            c[p] = double(fit[0]);
            fixed.push_back({p, mpFromD(c[p])});
            freeP.erase(freeP.begin());
        }
        const double err = maxRelError(pf.f, fixed, ylo, yhi, 800);
        worst = std::max(worst, err);
        t.push_back(lo0);
        for (int k = 0; k <= 10; ++k)
            t.push_back(c[k]);
        t.push_back(-centre);
    }
    std::fprintf(stderr, "tanh 64f polynomials: max relative error %.3g (2^%.1f)\n", worst, std::log2(worst));
    emitD("Piecewise tanh in y = |x| - x_j, 60 entries of 13 doubles: lo_j, c0_j (c0_j + lo_j is tanh(x_j)),\n"
          "// c1_j..c10_j, -x_j. Entry 0 covers [0, 0.125), entries 1 to 57 eight equal intervals a binade\n"
          "// from 0.125 up to 18 (centred), entry 58 [18, 20), entry 59 the constant 1 from 20 on.",
          "ownVmTanhTable_64f", t, 4);
}

// ---- rule tables ----------------------------------------------------------------------

void expTables()
{
    std::vector<float> t16, t16lo;
    for (int j = 0; j < 16; ++j) {
        const Mp v = pow2q(j, 16);
        t16.push_back(rf(v));
        t16lo.push_back(rf(v / mpFromD(t16.back()) - Mp(1.0)));
    }
    emitF("2^(j/16) rounded to single.", "ownVmExpTable16_32f", t16, 4);
    emitF("2^(j/16) / ownVmExpTable16_32f[j] - 1 rounded to single.", "ownVmExpTable16Lo_32f", t16lo, 4);

    std::vector<double> t8, t8lo;
    for (int j = 0; j < 8; ++j) {
        const Mp v = pow2q(j, 8);
        t8.push_back(rd(v));
        t8lo.push_back(rd(v / mpFromD(t8.back()) - Mp(1.0)));
    }
    emitD("2^(j/8) rounded to double.", "ownVmExpTable8_64f", t8, 4);
    emitD("2^(j/8) / ownVmExpTable8_64f[j] - 1 rounded to double.", "ownVmExpTable8Lo_64f", t8lo, 4);

    std::vector<double> t64, t64hl;
    for (int j = 0; j < 64; ++j) {
        const Mp v = pow2q(j, 64);
        const double hi = rd(v);
        t64.push_back(hi);
        t64.push_back(rd(v / mpFromD(hi) - Mp(1.0)));
        t64hl.push_back(hi);
        t64hl.push_back(rd(v - mpFromD(hi)));
    }
    t64hl.push_back(2.0);
    t64hl.push_back(0.0);
    emitD("Pairs (hi, lo): hi = 2^(j/64) rounded, lo = 2^(j/64) / hi - 1 rounded (a relative remainder).",
          "ownVmExpTable64_64f", t64, 2);
    emitD("Pairs (hi, lo): hi = 2^(j/64) rounded, lo = 2^(j/64) - hi rounded (an absolute remainder); a 65th\n"
          "// pair (2, 0) closes the table.",
          "ownVmExpTable64HiLo_64f", t64hl, 2);

    // Expm1, single: (fraction of H_j, single nearest 2^(j/64) - H_j), H_j = 2^(j/64) to a multiple of 2^-11.
    std::vector<std::string> e64;
    for (int j = 0; j < 64; ++j) {
        const Mp v = pow2q(j, 64);
        const Mp H = roundToMultiple(v, 11);
        const uint32_t w0 = uint32_t(std::llround(rd((H - Mp(1.0)) * Mp(8388608.0))));
        e64.push_back(hexU32(w0));
        e64.push_back(hexU32(bitsF(rf(v - H))));
    }
    emit("Pairs of words: the fraction field of H_j, 2^(j/64) rounded to a multiple of 2^-11, and the single\n"
         "// nearest 2^(j/64) - H_j.",
         "uint32_t", "ownVmExpm1Table64_32f", e64, 4);
    std::vector<std::string> e32;
    for (int j = 0; j < 32; ++j)
        e32.push_back(hexU32(bitsF(rf(pow2q(j, 32))) & 0x007FFFFFu));
    emit("Fraction fields of 2^(j/32) rounded to single.", "uint32_t", "ownVmExpm1Table32_32f", e32, 4);

    // Expm1, double: (fraction of 2^(j/128) to a multiple of 2^-25, double nearest the rest).
    std::vector<std::string> e128, e128a;
    for (int j = 0; j < 128; ++j) {
        const Mp v = pow2q(j, 128);
        const Mp H = roundToMultiple(v, 25);
        e128.push_back(hexU64(bitsD(rd(H)) & 0x000FFFFFFFFFFFFFull));
        e128.push_back(hexU64(bitsD(rd(v - H))));
        e128a.push_back(hexU64(bitsD(rd(v)) & 0x000FFFFFFFFFFFFFull));
    }
    emit("Pairs of words: the fraction field of 2^(j/128) rounded to a multiple of 2^-25, and the double\n"
         "// nearest the rest.",
         "uint64_t", "ownVmExpm1Table128_64f", e128, 2);
    emit("Fraction fields of 2^(j/128) rounded to double.", "uint64_t", "ownVmExpm1Table128_64f_A26", e128a, 2);
}

void hyperbolicDoubleTables()
{
    std::vector<double> c50, c53, s50, s53(64);
    for (int i = 0; i <= 256; ++i)
        c50.push_back(rd(pow2q(i, 256) / Mp(2.0)));
    for (int j = 0; j < 128; ++j) {
        const Mp p = pow2q(j, 128) / Mp(2.0), n = pow2q(-j, 128) / Mp(2.0);
        const double x0 = rd(p);
        c53.insert(c53.end(), {x0, rd(p - mpFromD(x0)), rd(n)});
        s50.insert(s50.end(), {rd(p - n), rd(n)});
    }
    for (int j = 0; j < 16; ++j) {
        const Mp p = pow2q(j, 16) / Mp(2.0), n = pow2q(-j, 16) / Mp(2.0);
        s53[j] = rd(p);
        s53[16 + j] = rd(p - mpFromD(s53[j]));
        s53[32 + j] = rd(n);
        s53[48 + j] = rd(n - mpFromD(s53[32 + j]));
    }
    emitD("2^(i/256) / 2 rounded, i = 0..256.", "ownVmCoshTable_64f_A50", c50, 4);
    emitD("Triples (X0, X1, X2): X0 = 2^(j/128)/2 rounded, X1 = the rest rounded, X2 = 2^(-j/128)/2 rounded.",
          "ownVmCoshTable_64f_A53", c53, 3);
    emitD("Pairs (F, G): F = sinh(j ln2/128) rounded, G = 2^(-j/128)/2 rounded.", "ownVmSinhTable_64f_A50", s50,
          2);
    emitD("Four runs of 16: 2^(j/16)/2 rounded, its rest rounded, 2^(-j/16)/2 rounded, its rest rounded.",
          "ownVmSinhTable_64f_A53", s53, 4);
}

void complexExpTables()
{
    std::vector<float> t128;
    for (int j = 0; j < 128; ++j) {
        const Mp v = pow2q(j, 128);
        const float hi = rf(v);
        t128.push_back(hi);
        t128.push_back(rf(v - mpFromD(hi)));
    }
    emitF("Pairs (hi, lo): hi = 2^(j/128) rounded to single, lo = 2^(j/128) - hi rounded to single.",
          "ownVmExpTable128_32f", t128, 4);

    const Mp K = mpFromD(std::bit_cast<double>(0x3FC5555556E68764ull));
    std::vector<double> t1024;
    for (int j = 0; j < 1024; ++j)
        t1024.push_back(rd(pow2q(j, 1024) * K));
    emitD("2^(j/1024) K rounded, K = 0x3FC5555556E68764 (about 1/6).", "ownVmExpTable1024_64f", t1024, 4);

    // Sine and cosine at i pi/32: (cos - A, sin, rest of sin to 25 bits, A), A = +-2^n nearest |cos| in log scale.
    const Mp pi = mpPi();
    std::vector<double> sc;
    for (int i = 0; i < 64; ++i) {
        const Mp th = pi * Mp(double(i)) / Mp(32.0);
        const Mp s = mpSin(th), c = mpCos(th);
        double A = 0;
        if (i != 16 && i != 48) {
            Mp l;
            mpfr_abs(l, c, MPFR_RNDN);
            mpfr_log2(l, l, MPFR_RNDN);
            // nearest integer, ties to the smaller power
            Mp n2 = l;
            mpfr_sub_d(n2, n2, 0.5, MPFR_RNDN);
            mpfr_ceil(n2, n2);
            A = std::ldexp(1.0, int(rd(n2)));
            if (mpfr_sgn(c.v) < 0)
                A = -A;
        }
        const double shi = (i == 0 || i == 32) ? 0.0 : rd(s);
        sc.push_back((i == 16 || i == 48) ? 0.0 : rd(c - mpFromD(A)));
        sc.push_back(shi);
        sc.push_back((i == 0 || i == 32) ? 0.0 : roundToBits(s - mpFromD(shi), 25));
        sc.push_back(A);
    }
    emitD("For the angles i pi/32: (cos - A, sin rounded, the rest of sin to 25 bits, A), A the power of two\n"
          "// nearest |cos| (ties to the smaller) with its sign, 0 where the cosine is 0.",
          "ownVmExpSinCosTable_64f", sc, 4);

    // 2/pi in chunks of 25 bits, entry i = chunk i * 2^(201 - 25 i); these
    // and the bits of 1/(2 pi) below need far more than the working precision.
    mpfr_t wide;
    mpfr_init2(wide, 2400);
    mpfr_const_pi(wide, MPFR_RNDN);
    auto wideValue = [&](double num) {
        Mp r;
        mpfr_set_prec(r.v, 2400);
        mpfr_d_div(r.v, num, wide, MPFR_RNDN);
        return r;
    };
    Mp twoOverPi = wideValue(2.0);
    std::vector<double> tp(48, 0.0);
    for (int i = 1; i < 48; ++i) {
        mpfr_t t, prev;
        mpfr_inits2(2400, t, prev, (mpfr_ptr)0);
        mpfr_mul_2si(t, twoOverPi.v, 25 * i, MPFR_RNDN);
        mpfr_floor(t, t);
        mpfr_mul_2si(prev, twoOverPi.v, 25 * (i - 1), MPFR_RNDN);
        mpfr_floor(prev, prev);
        mpfr_mul_2si(prev, prev, 25, MPFR_RNDN);
        mpfr_sub(t, t, prev, MPFR_RNDN); // the chunk, an integer below 2^25
        mpfr_mul_2si(t, t, 201 - 25 * i, MPFR_RNDN);
        tp[i] = mpfr_get_d(t, MPFR_RNDN);
        mpfr_clears(t, prev, (mpfr_ptr)0);
    }
    emitD("Chunks of 25 bits of 2/pi: entry i holds bits 25i-24..25i as a multiple of 2^(201-25i).",
          "ownVmTwoOverPiTable_64f", tp, 4);

    // Complex double: sine and cosine tables of 512 and 64 steps.
    auto sinCosRow = [&](int j, int steps, bool minusZeros, bool cHiSecond) {
        const Mp th = pi * Mp(double(j)) / Mp(double(steps / 2));
        const Mp s = mpSin(th), c = mpCos(th);
        const bool cosZero = 4 * j == steps || 4 * j == 3 * steps;
        const bool sinZero = j == 0 || 2 * j == steps;
        double chi = 0;
        if (!cosZero) {
            Mp l;
            mpfr_abs(l, c, MPFR_RNDN);
            mpfr_div_d(l, l, 0.75, MPFR_RNDN);
            mpfr_log2(l, l, MPFR_RNDN);
            mpfr_floor(l, l);
            chi = std::ldexp(1.0, int(rd(l)));
            if (mpfr_sgn(c.v) < 0)
                chi = -chi;
        }
        const double zero = minusZeros ? -0.0 : 0.0;
        const double crest = cosZero ? 0.0 : rd(c - mpFromD(chi));
        const double shi = sinZero ? zero : rd(s);
        double slo = sinZero ? zero : roundToBits(s - mpFromD(shi), 24);
        if (slo == 0)
            slo = zero; // sin is +-1 there
        if (cosZero)
            chi = zero;
        return cHiSecond ? std::vector<double>{crest, chi, shi, slo} : std::vector<double>{crest, shi, slo, chi};
    };
    std::vector<double> t512, t64;
    for (int j = 0; j < 512; ++j) {
        auto r = sinCosRow(j, 512, false, true);
        t512.insert(t512.end(), r.begin(), r.end());
    }
    for (int j = 0; j < 64; ++j) {
        auto r = sinCosRow(j, 64, true, false);
        t64.insert(t64.end(), r.begin(), r.end());
    }
    emitD("For the angles j pi/256: (C_rest, C_hi, S_hi, S_lo), C_hi = cos rounded to one bit (+-2^m with\n"
          "// 0.75 2^m <= |cos| < 1.5 2^m, 0 where cos is 0), C_rest = cos - C_hi rounded, S_hi = sin rounded,\n"
          "// S_lo = the rest of sin to 24 bits.",
          "ownVmSinCosTable512_64fc", t512, 4);
    emitD("For the angles j pi/32: (C_rest, S_hi, S_lo, C_hi) by the same rule; the zero fields other than\n"
          "// C_rest are -0.",
          "ownVmSinCosTable64_64fc", t64, 4);

    // Bits of 1/(2 pi) after the radix point, 64 a word, most significant first.
    Mp inv = wideValue(0.5);
    std::vector<std::string> words;
    for (int w = 0; w < 20; ++w) {
        uint64_t u = 0;
        for (int b = 0; b < 64; ++b) {
            mpfr_mul_2si(inv, inv, 1, MPFR_RNDN);
            u <<= 1;
            if (mpfr_cmp_ui(inv, 1) >= 0) {
                u |= 1;
                mpfr_sub_ui(inv, inv, 1, MPFR_RNDN);
            }
        }
        words.push_back(hexU64(u));
    }
    mpfr_clear(wide);
    emit("The binary fraction of 1/(2 pi), bits 1 to 1280, 64 a word, most significant first.", "uint64_t",
         "ownVmInv2PiWords_64f", words, 4);
}

} // namespace

int main()
{
    std::printf("// Generated by tools/tablegen/exp_tables.cpp; do not edit.\n");
    std::printf("// Constant tables of the exponential and hyperbolic kernels.\n");
    expTables();
    hyperbolicDoubleTables();
    complexExpTables();
    coshSinhTables();
    tanhSingleTables();
    tanhDoubleTable();
    return 0;
}
