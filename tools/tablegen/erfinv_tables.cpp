// Generator of the tables of the inverse error-function kernels
// (vmath/erfinv/erfinv_tables.cpp).
//
//   g++ -std=c++20 -O2 tools/tablegen/erfinv_tables.cpp -lmpfr -lgmp -o /tmp/erfinv_tables
//   /tmp/erfinv_tables > vmath/erfinv/erfinv_tables.cpp
//
// Arithmetic is 256-bit MPFR. MPFR has no inverse error function: values of
// erfinv and erfcinv come from Newton steps on mpfr_erf and erfc, and the
// samples of the fits run the other way (a point y, then erf y or erfc y
// exactly), so every sample is exact to the working precision. erfc near a
// point y0 comes from its Taylor series there (the derivatives are Hermite
// polynomials times the density), y0 moving along with the samples.
//
// Tables fixed by a rule:
//   ErfInvTable_64f_A50/A53 (nodes of the Taylor kernels): y0 = erfinv(node)
//     rounded to nearest, and e0 = exp(erfinv(node)^2) of the unrounded
//     erfinv, rounded to nearest. The packed A53 word carries erfinv(node)
//     rounded to nearest at six bits beyond the double's last place: the
//     head y0h is that value cut to a double and f the six bits below, so a
//     rounding that carries out of the six bits gives the next double as
//     head and f = 0 (86 entries do so; truncation would lose half a unit of
//     the 59th bit and match none of the known rows).
//   ErfcInvTailTable_32f (the single-precision far tail), ErfInvRecipTable_64f,
//     ErfInvLogTable_64f, ErfInvRootTable_64f (the double-double tail).
// Tables fitted here, each the minimax polynomial of the relative error by
// Remez exchange on a sample grid (the reduced function G(v) = erfcinv(v) /
// (1 - v), positive on (0, 1], scaled by +-1 or sqrt 2 per function),
// each coefficient rounded to its stored form:
//   ErfInvTable_32f_A21/A24/A11, ErfcInvTable_32f_* (the same negated, behind
//   zero entries), CdfNormInvTable_32f_* (sqrt 2 G, rounded for themselves);
//   ErfInvTable_64f_A26, ErfcInvTable_64f_A50/A53/A26, CdfNormInvTable_64f_*.
// The rational functions of the double-double tail (middle range and the
// near and far tail sets) are fitted by iteratively reweighted linearised
// least squares (Lawson weights and the previous denominator), then rounded
// to pairs of doubles.
// Every fitted table has an error target (kTarget... below, the relative
// error of the stored coefficients over the whole sample grid); the
// generator fails when a table misses it, or when a row with a known value
// (the rule-built tables) differs. Fit statistics go to standard error.
#include <mpfr.h>

#include <algorithm>
#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr mpfr_prec_t kPrec = 256;

// ---- multiple precision --------------------------------------------------------------------

struct Big {
    mpfr_t v;
    Big() { mpfr_init2(v, kPrec); mpfr_set_zero(v, 1); }
    Big(double d) { mpfr_init2(v, kPrec); mpfr_set_d(v, d, MPFR_RNDN); }
    Big(const Big& o) { mpfr_init2(v, kPrec); mpfr_set(v, o.v, MPFR_RNDN); }
    Big(Big&& o) noexcept { mpfr_init2(v, kPrec); mpfr_swap(v, o.v); }
    Big& operator=(const Big& o) { mpfr_set(v, o.v, MPFR_RNDN); return *this; }
    Big& operator=(Big&& o) noexcept { mpfr_swap(v, o.v); return *this; }
    ~Big() { mpfr_clear(v); }
    double d(mpfr_rnd_t r = MPFR_RNDN) const { return mpfr_get_d(v, r); }
};

Big operator+(const Big& a, const Big& b) { Big r; mpfr_add(r.v, a.v, b.v, MPFR_RNDN); return r; }
Big operator-(const Big& a, const Big& b) { Big r; mpfr_sub(r.v, a.v, b.v, MPFR_RNDN); return r; }
Big operator*(const Big& a, const Big& b) { Big r; mpfr_mul(r.v, a.v, b.v, MPFR_RNDN); return r; }
Big operator/(const Big& a, const Big& b) { Big r; mpfr_div(r.v, a.v, b.v, MPFR_RNDN); return r; }
Big operator-(const Big& a) { Big r; mpfr_neg(r.v, a.v, MPFR_RNDN); return r; }
Big scale2(const Big& a, long e) { Big r; mpfr_mul_2si(r.v, a.v, e, MPFR_RNDN); return r; }
Big babs(const Big& a) { Big r; mpfr_abs(r.v, a.v, MPFR_RNDN); return r; }
bool operator<(const Big& a, const Big& b) { return mpfr_less_p(a.v, b.v); }
Big bsqrt(const Big& a) { Big r; mpfr_sqrt(r.v, a.v, MPFR_RNDN); return r; }
Big blog(const Big& a) { Big r; mpfr_log(r.v, a.v, MPFR_RNDN); return r; }
Big bexp(const Big& a) { Big r; mpfr_exp(r.v, a.v, MPFR_RNDN); return r; }
Big berf(const Big& a) { Big r; mpfr_erf(r.v, a.v, MPFR_RNDN); return r; }
Big bpi() { Big r; mpfr_const_pi(r.v, MPFR_RNDN); return r; }
Big fromLd(long double x) { Big r; mpfr_set_ld(r.v, x, MPFR_RNDN); return r; }

// a rounded to nearest at p significant bits.
Big roundBits(const Big& a, mpfr_prec_t p)
{
    mpfr_t t;
    mpfr_init2(t, p);
    mpfr_set(t, a.v, MPFR_RNDN);
    Big r;
    mpfr_set(r.v, t, MPFR_RNDN);
    mpfr_clear(t);
    return r;
}
Big roundFloat(const Big& a) { return Big(double(mpfr_get_flt(a.v, MPFR_RNDN))); }
Big roundDouble(const Big& a) { return Big(a.d()); }

const Big& sqrtPiHalf()
{
    static const Big v = bsqrt(bpi()) / Big(2.0);
    return v;
}
const Big& twoOverSqrtPi()
{
    static const Big v = Big(2.0) / bsqrt(bpi());
    return v;
}
const Big& sqrt2()
{
    static const Big v = bsqrt(Big(2.0));
    return v;
}

uint32_t bitsF(float f) { return std::bit_cast<uint32_t>(f); }
uint64_t bitsD(double d) { return std::bit_cast<uint64_t>(d); }
double dbl(uint64_t b) { return std::bit_cast<double>(b); }

int failures = 0;
void fail(const std::string& what)
{
    std::fprintf(stderr, "FAIL: %s\n", what.c_str());
    ++failures;
}
void expectBits(const char* what, int row, uint64_t got, uint64_t want)
{
    if (got != want) {
        char b[200];
        std::snprintf(b, sizeof b, "%s row %d: got 0x%016" PRIX64 ", expected 0x%016" PRIX64, what, row, got, want);
        fail(b);
    }
}
void expectDouble(const char* what, int row, double got, double want) { expectBits(what, row, bitsD(got), bitsD(want)); }

// ---- erfc near a point, and the inverses ------------------------------------------------------

// erfc(y) by its Taylor series at a centre y0 near y:
//   erfc(y0 + h) = erfc y0 + sum_k>=1 (-1)^k D0 H_(k-1)(y0) h^k / k!,
// D0 = (2/sqrt pi) e^(-y0^2), H the Hermite polynomials. The centre moves to
// y (an mpfr_erfc evaluation) once |h| (2 |y0| + 2) exceeds 1.
class ErfcNear {
public:
    ErfcNear()
    {
        for (mpfr_ptr p : {y0_, e0_, d0_, h_, hk_, hPrev_, hCur_, hNext_, term_, sum_, tmp_})
            mpfr_init2(p, kPrec);
    }
    ~ErfcNear()
    {
        for (mpfr_ptr p : {y0_, e0_, d0_, h_, hk_, hPrev_, hCur_, hNext_, term_, sum_, tmp_})
            mpfr_clear(p);
    }
    Big operator()(const Big& y)
    {
        Big r;
        if (!valid_) {
            centre(y);
            mpfr_set(r.v, e0_, MPFR_RNDN);
            return r;
        }
        mpfr_sub(h_, y.v, y0_, MPFR_RNDN);
        const double reach = std::fabs(mpfr_get_d(h_, MPFR_RNDN)) * (2 * std::fabs(mpfr_get_d(y0_, MPFR_RNDN)) + 2);
        if (reach > 1.0) {
            centre(y);
            mpfr_set(r.v, e0_, MPFR_RNDN);
            return r;
        }
        mpfr_set(sum_, e0_, MPFR_RNDN);
        mpfr_set_ui(hPrev_, 0, MPFR_RNDN);
        mpfr_set_ui(hCur_, 1, MPFR_RNDN);
        mpfr_set_ui(hk_, 1, MPFR_RNDN);
        int small = 0;
        for (long k = 1; k < 2000; ++k) {
            mpfr_mul(hk_, hk_, h_, MPFR_RNDN);
            mpfr_div_si(hk_, hk_, k, MPFR_RNDN);
            mpfr_mul(term_, d0_, hCur_, MPFR_RNDN);
            mpfr_mul(term_, term_, hk_, MPFR_RNDN);
            if (k & 1)
                mpfr_sub(sum_, sum_, term_, MPFR_RNDN);
            else
                mpfr_add(sum_, sum_, term_, MPFR_RNDN);
            if (mpfr_zero_p(term_) || mpfr_get_exp(term_) < mpfr_get_exp(sum_) - kPrec - 8) {
                if (++small == 3)
                    break;
            } else {
                small = 0;
            }
            // H_k = 2 y0 H_(k-1) - 2 (k - 1) H_(k-2)
            mpfr_mul(hNext_, hCur_, y0_, MPFR_RNDN);
            mpfr_mul_2ui(hNext_, hNext_, 1, MPFR_RNDN);
            mpfr_mul_si(tmp_, hPrev_, 2 * (k - 1), MPFR_RNDN);
            mpfr_sub(hNext_, hNext_, tmp_, MPFR_RNDN);
            mpfr_swap(hPrev_, hCur_);
            mpfr_swap(hCur_, hNext_);
        }
        mpfr_set(r.v, sum_, MPFR_RNDN);
        return r;
    }

private:
    void centre(const Big& y)
    {
        mpfr_set(y0_, y.v, MPFR_RNDN);
        mpfr_erfc(e0_, y0_, MPFR_RNDN);
        mpfr_sqr(d0_, y0_, MPFR_RNDN);
        mpfr_neg(d0_, d0_, MPFR_RNDN);
        mpfr_exp(d0_, d0_, MPFR_RNDN);
        mpfr_mul(d0_, d0_, twoOverSqrtPi().v, MPFR_RNDN);
        valid_ = true;
    }
    mpfr_t y0_, e0_, d0_, h_, hk_, hPrev_, hCur_, hNext_, term_, sum_, tmp_;
    bool valid_ = false;
};

ErfcNear& erfcNear()
{
    static ErfcNear e;
    return e;
}

Big density(const Big& y) // (2/sqrt pi) e^(-y^2)
{
    return twoOverSqrtPi() * bexp(-(y * y));
}

// Starting values in extended precision: erfinv(w) for 0 <= w < 1 and
// erfcinv(v) for 0 < v <= 1/2, by Newton steps on the C library's erfl and
// erfcl (the latter on logarithms, which keeps the far tail well-behaved).
long double erfinvStart(long double w)
{
    long double y = w * 0.886226925452758013649L;
    if (w > 0.9L)
        y = std::sqrt(-std::log(1 - w));
    for (int i = 0; i < 100; ++i) {
        const long double step = (w - std::erf(y)) / (1.12837916709551257390L * std::exp(-y * y));
        y += step;
        if (std::fabs(step) <= 1e-19L * std::fabs(y))
            break;
    }
    return y;
}
long double erfcinvStart(long double v)
{
    long double y = std::sqrt(-std::log(v));
    for (int i = 0; i < 200; ++i) {
        const long double e = std::erfc(y);
        const long double step = (std::log(e) - std::log(v)) * e / (1.12837916709551257390L * std::exp(-y * y));
        y += step;
        if (std::fabs(step) <= 1e-19L * std::fabs(y))
            break;
    }
    return y;
}

// erfinv(x) for 0 <= x <= 1/2, erfcinv(n) for 0 < n <= 1/2: Newton steps in
// MPFR from the extended-precision start, until a step is below 2^-(p+8) of
// the value.
Big erfinvBig(const Big& x)
{
    if (mpfr_zero_p(x.v))
        return Big(0.0);
    Big y = fromLd(erfinvStart((long double)x.d()));
    for (int i = 0; i < 20; ++i) {
        const Big step = (x - berf(y)) / density(y);
        y = y + step;
        if (mpfr_zero_p(step.v) || mpfr_get_exp(step.v) < mpfr_get_exp(y.v) - (kPrec - 12))
            return y;
    }
    fail("erfinv did not converge");
    return y;
}
Big erfcinvBig(const Big& n)
{
    Big y = fromLd(erfcinvStart((long double)n.d()));
    for (int i = 0; i < 20; ++i) {
        const Big step = (erfcNear()(y) - n) / density(y);
        y = y + step;
        if (mpfr_zero_p(step.v) || mpfr_get_exp(step.v) < mpfr_get_exp(y.v) - (kPrec - 12))
            return y;
    }
    fail("erfcinv did not converge");
    return y;
}

// ---- samples of G(v) = erfcinv(v) / (1 - v) -----------------------------------------------------

struct Pt {
    Big u; // the fit variable
    Big f; // the function there
};

// A point y and its exact v = erfc y and w = 1 - v = erf y.
struct Sampled {
    Big y, v, w;
};
Sampled atPoint(const Big& y)
{
    Sampled s;
    s.y = y;
    if (y.d() < 0.5) {
        s.w = berf(y);
        s.v = Big(1.0) - s.w;
    } else {
        s.v = erfcNear()(y);
        s.w = Big(1.0) - s.v;
    }
    return s;
}
Big gOf(const Sampled& s) { return mpfr_zero_p(s.y.v) ? sqrtPiHalf() : s.y / s.w; }

// m points of G on v = 2^e (off + u), u from ulo to uhi (Chebyshev
// extrema: the ends included and denser there).
std::vector<Pt> sampleG(int e, double off, double ulo, double uhi, int m)
{
    std::vector<Pt> pts;
    const long double mid = 0.5L * ((long double)ulo + uhi), half = 0.5L * ((long double)uhi - ulo);
    for (int j = 0; j < m; ++j) {
        const long double ut = mid - half * std::cos(3.14159265358979323846L * j / (m - 1));
        const long double vt = std::ldexp((long double)off + ut, e);
        const long double y = vt > 0.5L ? erfinvStart(1 - vt) : erfcinvStart(vt);
        const Sampled s = atPoint(fromLd(y));
        Pt p;
        p.u = scale2(s.v, -e) - Big(off);
        p.f = gOf(s);
        pts.push_back(std::move(p));
    }
    return pts;
}

// ---- linear algebra --------------------------------------------------------------------------

// Solves a x = b in place (a is n x n, row-major), partial pivoting.
bool solve(std::vector<Big>& a, std::vector<Big>& b, int n)
{
    Big t;
    for (int c = 0; c < n; ++c) {
        int piv = c;
        for (int r = c + 1; r < n; ++r)
            if (mpfr_cmpabs(a[size_t(r * n + c)].v, a[size_t(piv * n + c)].v) > 0)
                piv = r;
        if (mpfr_zero_p(a[size_t(piv * n + c)].v))
            return false;
        if (piv != c) {
            for (int k = 0; k < n; ++k)
                mpfr_swap(a[size_t(piv * n + k)].v, a[size_t(c * n + k)].v);
            mpfr_swap(b[size_t(piv)].v, b[size_t(c)].v);
        }
        for (int r = c + 1; r < n; ++r) {
            Big f = a[size_t(r * n + c)] / a[size_t(c * n + c)];
            for (int k = c; k < n; ++k) {
                mpfr_mul(t.v, f.v, a[size_t(c * n + k)].v, MPFR_RNDN);
                mpfr_sub(a[size_t(r * n + k)].v, a[size_t(r * n + k)].v, t.v, MPFR_RNDN);
            }
            mpfr_mul(t.v, f.v, b[size_t(c)].v, MPFR_RNDN);
            mpfr_sub(b[size_t(r)].v, b[size_t(r)].v, t.v, MPFR_RNDN);
        }
    }
    for (int r = n - 1; r >= 0; --r) {
        for (int k = r + 1; k < n; ++k) {
            mpfr_mul(t.v, a[size_t(r * n + k)].v, b[size_t(k)].v, MPFR_RNDN);
            mpfr_sub(b[size_t(r)].v, b[size_t(r)].v, t.v, MPFR_RNDN);
        }
        mpfr_div(b[size_t(r)].v, b[size_t(r)].v, a[size_t(r * n + r)].v, MPFR_RNDN);
    }
    return true;
}

// sum c_k u^k
void horner(mpfr_ptr out, const std::vector<Big>& c, const Big& u)
{
    mpfr_set(out, c.back().v, MPFR_RNDN);
    for (size_t k = c.size() - 1; k-- > 0;) {
        mpfr_mul(out, out, u.v, MPFR_RNDN);
        mpfr_add(out, out, c[k].v, MPFR_RNDN);
    }
}

// Largest |p(u) / f - 1| over the points.
double relErrorOf(const std::vector<Big>& c, const std::vector<Pt>& pts)
{
    Big p;
    double worst = 0;
    for (const Pt& q : pts) {
        horner(p.v, c, q.u);
        mpfr_div(p.v, p.v, q.f.v, MPFR_RNDN);
        mpfr_sub_ui(p.v, p.v, 1, MPFR_RNDN);
        worst = std::max(worst, std::fabs(p.d()));
    }
    return worst;
}

// ---- Remez exchange ---------------------------------------------------------------------------

// The minimax polynomial of degree n of the relative error against the
// points (sorted by u).
std::vector<Big> remez(const std::vector<Pt>& pts, int n)
{
    const int m = n + 1; // coefficients sought
    const int N = m + 1; // reference points
    const int M = int(pts.size());
    std::vector<Big> c(static_cast<size_t>(n + 1));
    std::vector<int> ref;
    {
        int last = -1;
        for (int i = 0; i < N; ++i) {
            // the samples lie at Chebyshev extrema already: spread evenly by index
            int j = int(std::lround(double(i) * (M - 1) / (N - 1)));
            j = std::max(j, last + 1);
            j = std::min(j, M - (N - i));
            ref.push_back(j);
            last = j;
        }
    }
    std::vector<Big> a(static_cast<size_t>(N * N)), b(static_cast<size_t>(N));
    std::vector<double> err(static_cast<size_t>(M));
    Big t, pw;
    for (int iter = 0; iter < 40; ++iter) {
        for (int i = 0; i < N; ++i) {
            const Pt& q = pts[size_t(ref[size_t(i)])];
            mpfr_set_ui(pw.v, 1, MPFR_RNDN);
            b[size_t(i)] = q.f;
            for (int k = 0; k <= n; ++k) {
                mpfr_set(a[size_t(i * N + k)].v, pw.v, MPFR_RNDN);
                mpfr_mul(pw.v, pw.v, q.u.v, MPFR_RNDN);
            }
            mpfr_set(a[size_t(i * N + m)].v, q.f.v, MPFR_RNDN);
            if (i & 1)
                mpfr_neg(a[size_t(i * N + m)].v, a[size_t(i * N + m)].v, MPFR_RNDN);
        }
        if (!solve(a, b, N)) {
            fail("singular Remez system");
            return c;
        }
        for (int k = 0; k <= n; ++k)
            c[size_t(k)] = b[size_t(k)];
        const double E = std::fabs(b[size_t(m)].d());
        double worst = 0;
        for (int j = 0; j < M; ++j) {
            horner(t.v, c, pts[size_t(j)].u);
            mpfr_div(t.v, t.v, pts[size_t(j)].f.v, MPFR_RNDN);
            mpfr_sub_ui(t.v, t.v, 1, MPFR_RNDN);
            err[size_t(j)] = t.d();
            worst = std::max(worst, std::fabs(err[size_t(j)]));
        }
        if (worst <= E * (1 + 1e-9) || E == 0)
            break;
        // the extrema of alternating sign, the largest of each run
        std::vector<int> cand;
        for (int j = 0; j < M;) {
            const bool pos = err[size_t(j)] >= 0;
            int best = j;
            int k = j;
            while (k < M && (err[size_t(k)] >= 0) == pos) {
                if (std::fabs(err[size_t(k)]) > std::fabs(err[size_t(best)]))
                    best = k;
                ++k;
            }
            cand.push_back(best);
            j = k;
        }
        const auto mag = [&](int i) { return std::fabs(err[size_t(cand[size_t(i)])]); };
        while (int(cand.size()) > N) {
            const int sz = int(cand.size());
            if (sz == N + 1) {
                cand.erase(mag(0) < mag(sz - 1) ? cand.begin() : cand.end() - 1);
                continue;
            }
            int lo = 0;
            for (int i = 1; i < sz; ++i)
                if (mag(i) < mag(lo))
                    lo = i;
            if (lo == 0 || lo == sz - 1) {
                cand.erase(cand.begin() + lo);
            } else {
                cand.erase(cand.begin() + lo);
                // its neighbours now have the same sign: keep the larger
                cand.erase(cand.begin() + (mag(lo - 1) < mag(lo) ? lo - 1 : lo));
            }
        }
        if (int(cand.size()) < N)
            break;
        if (cand == ref)
            break;
        ref = cand;
    }
    return c;
}

// How one coefficient is stored.
enum class Store {
    Float,    // a float
    Double,   // a double
    PairFloat, // a float plus a float remainder
    Pair12,   // a float head of 12 significant bits plus a float remainder
    Pair26,   // a double head of 26 significant bits plus a double remainder
};

Big storeValue(const Big& c, Store s, Big* head = nullptr, Big* tail = nullptr)
{
    Big h, t;
    switch (s) {
    case Store::Float: h = roundFloat(c); break;
    case Store::Double: h = roundDouble(c); break;
    case Store::PairFloat:
        h = roundFloat(c);
        t = roundFloat(c - h);
        break;
    case Store::Pair12:
        h = roundBits(c, 12);
        t = roundFloat(c - h);
        break;
    case Store::Pair26:
        h = roundBits(c, 26);
        t = roundDouble(c - h);
        break;
    }
    if (head)
        *head = h;
    if (tail)
        *tail = t;
    return h + t;
}

// The fit of one sub-interval in its stored form. Each coefficient is
// rounded on its own: the rounding of the stored heads costs at most half a
// unit of their last place relative to G (the constant term's), far inside
// each level's budget, so nothing is refitted.
std::vector<Big> storedFit(const std::vector<Big>& exact, const std::vector<Store>& how)
{
    std::vector<Big> c;
    for (size_t k = 0; k < exact.size(); ++k)
        c.push_back(storeValue(exact[k], how[k]));
    return c;
}

std::vector<Pt> scaled(const std::vector<Pt>& pts, const Big& s)
{
    std::vector<Pt> r = pts;
    for (Pt& p : r)
        p.f = p.f * s;
    return r;
}
std::vector<Big> scaled(const std::vector<Big>& c, const Big& s)
{
    std::vector<Big> r = c;
    for (Big& x : r)
        x = x * s;
    return r;
}

// ---- output ------------------------------------------------------------------------------------

void printU32Table(const char* name, const std::vector<std::vector<uint32_t>>& rows, const char* comment)
{
    std::printf("\n// %s\n", comment);
    const size_t w = rows[0].size();
    std::printf("alignas(64) const uint32_t %s[%zu][%zu] = {\n", name, rows.size(), w);
    const size_t perLine = w >= 8 ? 1 : (w >= 4 ? 2 : 4);
    for (size_t i = 0; i < rows.size(); ++i) {
        std::printf("%s{", i % perLine == 0 ? "    " : " ");
        for (size_t k = 0; k < w; ++k)
            std::printf("0x%08" PRIX32 "%s", rows[i][k], k + 1 < w ? ", " : "");
        std::printf("},%s", (i % perLine == perLine - 1 || i + 1 == rows.size()) ? "\n" : "");
    }
    std::printf("};\n");
}
void printU64Table(const char* name, const std::vector<std::vector<uint64_t>>& rows, const char* comment)
{
    std::printf("\n// %s\n", comment);
    const size_t w = rows[0].size();
    std::printf("alignas(64) const uint64_t %s[%zu][%zu] = {\n", name, rows.size(), w);
    const size_t perLine = w >= 4 ? 1 : (w == 2 ? 2 : 4);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (w > 4) {
            std::printf("    {");
            for (size_t k = 0; k < w; ++k)
                std::printf("%s0x%016" PRIX64 "%s", k && k % 4 == 0 ? "\n     " : "", rows[i][k],
                            k + 1 < w ? ", " : "");
            std::printf("},\n");
            continue;
        }
        std::printf("%s{", i % perLine == 0 ? "    " : " ");
        for (size_t k = 0; k < w; ++k)
            std::printf("0x%016" PRIX64 "%s", rows[i][k], k + 1 < w ? ", " : "");
        std::printf("},%s", (i % perLine == perLine - 1 || i + 1 == rows.size()) ? "\n" : "");
    }
    std::printf("};\n");
}
void printDoubles(const char* name, const std::vector<double>& v, int width, const char* comment)
{
    std::printf("\n// %s\n", comment);
    if (width == 1)
        std::printf("alignas(64) const double %s[%zu] = {\n", name, v.size());
    else
        std::printf("alignas(64) const double %s[%zu][%d] = {\n", name, v.size() / size_t(width), width);
    const int perLine = width == 1 ? 4 : (width == 2 ? 2 : 1);
    for (size_t i = 0; i < v.size(); i += size_t(width)) {
        const size_t row = i / size_t(width);
        std::printf("%s", row % size_t(perLine) == 0 ? "    " : " ");
        if (width > 1)
            std::printf("{");
        for (int k = 0; k < width; ++k)
            std::printf("%a%s", v[i + size_t(k)], k + 1 < width ? ", " : "");
        std::printf("%s,", width > 1 ? "}" : "");
        if (row % size_t(perLine) == size_t(perLine) - 1 || i + size_t(width) >= v.size())
            std::printf("\n");
    }
    std::printf("};\n");
}

} // namespace

namespace {

// ---- the node tables of the double-precision Taylor kernels -------------------------------------

void nodeTables()
{
    constexpr uint64_t kOff = 0x3DC0000000000000ull; // 2^-35
    constexpr int kRows53 = 11009, kRows50 = 5505;
    std::vector<Big> y(kRows53); // erfinv of every A53 node; the A50 nodes are the even ones
    for (int k = 0; k < kRows53; ++k) {
        if (k <= 4352) {
            y[size_t(k)] = erfinvBig(Big(dbl(kOff + (uint64_t(k) << 45))));
        } else {
            const int64_t off = int64_t(8704 - k) * (int64_t(1) << 45);
            y[size_t(k)] = erfcinvBig(Big(dbl(uint64_t(int64_t(kOff) + off))));
        }
    }
    std::vector<std::vector<uint64_t>> t50, t53;
    int carries = 0;
    for (int k = 0; k < kRows53; ++k) {
        const Big& Y = y[size_t(k)];
        const double e0 = bexp(Y * Y).d();
        if (k % 2 == 0)
            t50.push_back({bitsD(Y.d()), bitsD(e0)});
        // Y to 59 bits, to nearest; the head its first 53, f the next six.
        const Big z = roundBits(Y, 59);
        const double head = z.d(MPFR_RNDZ);
        if (head != Y.d(MPFR_RNDZ))
            ++carries;
        const Big ulp = Big(std::ldexp(1.0, std::ilogb(head) - 52));
        const Big fb = (z - Big(head)) / ulp * Big(64.0);
        const long f = mpfr_get_si(fb.v, MPFR_RNDN);
        const uint64_t low = bitsD(head) - 0x3DBC000000000000ull;
        if (f < 0 || f > 63 || !mpfr_integer_p(fb.v) || low >> 58)
            fail("ErfInvTable_64f_A53 row " + std::to_string(k) + ": the packed fields do not fit");
        t53.push_back({uint64_t(f) << 58 | low, bitsD(e0)});
    }
    std::fprintf(stderr, "ErfInvTable_64f_A53: %d entries carry out of the six extra bits\n", carries);
    if (int(t50.size()) != kRows50)
        fail("A50 row count");
    const char* n50 = "ErfInvTable_64f_A50";
    const double k50[][3] = {{0, 2.579259818456945e-11, 1.0},
                             {2176, 0.4769362762044699, 1.2554175313546803},
                             {4352, 4.702992219033993, 4034449960.5740337},
                             {5504, 5.8635847487551676, 854575615786056.1}};
    for (const auto& r : k50) {
        expectDouble(n50, int(r[0]), dbl(t50[size_t(r[0])][0]), r[1]);
        expectDouble(n50, int(r[0]), dbl(t50[size_t(r[0])][1]), r[2]);
    }
    const char* n53 = "ErfInvTable_64f_A53";
    expectBits(n53, 0, t53[0][0], 0xA8005BF891B4EF6Aull);
    expectDouble(n53, 0, dbl(t53[0][1]), 1.0);
    expectBits(n53, 4352, t53[4352][0], 0xEE22861FBB24C009ull);
    expectDouble(n53, 4352, dbl(t53[4352][1]), 1.2554175313546803);
    expectBits(n53, 11008, t53[11008][0], 0x6E5B744F8F74E94Aull);
    expectDouble(n53, 11008, dbl(t53[11008][1]), 854575615786056.1);
    printU64Table(n50, t50,
                  "{y0, e0} by node: y0 = erfinv(node) and e0 = exp(erfinv(node)^2), each rounded to nearest;\n"
                  "// nodes 2^-35 (1 + j/64) 2^i up to 1/2 (entries 0 to 2176), then 1 - N with N from 1/2 down\n"
                  "// to 2^-53 on the same grid (entries 2176 to 5504)");
    printU64Table(n53, t53,
                  "{Y, e0} by node (128 nodes a binade, entry 4352 the node 1/2, entry 11008 the node\n"
                  "// 1 - 2^-53): erfinv(node) rounded to nearest at 59 significant bits is y0h + f ulp(y0h)/64,\n"
                  "// y0h a double and 0 <= f < 64; Y holds f in bits 63..58 and bits(y0h) - 0x3DBC000000000000\n"
                  "// in bits 57..0; e0 as in the A50 table");
}

// ---- fits of G ------------------------------------------------------------------------------

// One sub-interval: v = 2^e (off + u), u in [-half, half) (a little wider
// where the kernel's u can leave it).
struct Piece {
    int e;
    double off, half, widen;
};

struct FitSet {
    std::vector<std::vector<Big>> exact; // the unrounded minimax polynomial of G, by piece
    std::vector<std::vector<Pt>> pts;
};

FitSet fitPieces(const std::vector<Piece>& pieces, int degree, int samples)
{
    FitSet s;
    for (const Piece& p : pieces) {
        s.pts.push_back(sampleG(p.e, p.off, -p.half - p.widen, p.half + p.widen, samples));
        s.exact.push_back(remez(s.pts.back(), degree));
    }
    return s;
}

// The stored coefficients of every piece for the function scale G, rounded
// as `how` says; the worst relative error over the samples is checked
// against the target.
std::vector<std::vector<Big>> storedFits(const FitSet& s, size_t count, const Big& scale, const std::vector<Store>& how,
                                         double target, const char* what)
{
    std::vector<std::vector<Big>> out;
    double worst = 0;
    for (size_t i = 0; i < count; ++i) {
        const std::vector<Pt> pts = scaled(s.pts[i], scale);
        out.push_back(storedFit(scaled(s.exact[i], scale), how));
        worst = std::max(worst, relErrorOf(out.back(), pts));
    }
    std::fprintf(stderr, "%s: worst relative error %.3g (target %.3g)\n", what, worst, target);
    if (!(worst <= target))
        fail(std::string(what) + " misses its error target");
    return out;
}

std::vector<Piece> binadePieces(int lowestExp, int perBinade, double widenTop = 0)
{
    std::vector<Piece> v;
    for (int e = -1; e >= lowestExp; --e)
        for (int k = perBinade - 1; k >= 0; --k) // counted from v = 1 downwards
            v.push_back({e, 1.0 + (2 * k + 1) / (2.0 * perBinade), 0.5 / perBinade, e == -1 ? widenTop : 0.0});
    return v;
}

uint32_t fbits(const Big& x) { return bitsF(mpfr_get_flt(x.v, MPFR_RNDN)); }
uint64_t dbits(const Big& x) { return bitsD(x.d()); }

// Heads and tails of a stored pair.
Big headOf(const Big& c, Store s)
{
    Big h;
    storeValue(c, s, &h, nullptr);
    return h;
}

// Rows of the single-precision tables: the cubic, the split quintic
// (c0 the constant's float remainder, c1 the linear term's, c2..c5, c6 the
// constant's float head, c7 the linear term's 12-bit head) and the line.
std::vector<uint32_t> row32(const std::vector<Big>& c, bool split, double sign)
{
    const Big s(sign);
    std::vector<uint32_t> r;
    if (!split) {
        for (const Big& x : c)
            r.push_back(fbits(x * s));
        return r;
    }
    // c[0] and c[1] are stored as head + tail
    const Big h0 = headOf(c[0], Store::PairFloat), h1 = headOf(c[1], Store::Pair12);
    r.push_back(fbits((c[0] - h0) * s));
    r.push_back(fbits((c[1] - h1) * s));
    for (size_t k = 2; k < c.size(); ++k)
        r.push_back(fbits(c[k] * s));
    r.push_back(fbits(h0 * s));
    r.push_back(fbits(h1 * s));
    return r;
}

struct Tables32 {
    std::vector<std::vector<uint32_t>> a21, a24, a11;
};

constexpr double kTarget32A21 = 0x1p-22, kTarget32A24 = 0x1p-32, kTarget32A11 = 0x1p-13;

void tables32()
{
    const std::vector<Piece> p8 = binadePieces(-24, 8, 0x1p-20);
    const std::vector<Piece> p16 = binadePieces(-24, 16);
    const FitSet cubic = fitPieces(p8, 3, 64);
    const FitSet quintic = [&] {
        FitSet q;
        q.pts = cubic.pts;
        for (const auto& pts : q.pts)
            q.exact.push_back(remez(pts, 5));
        return q;
    }();
    const FitSet line = fitPieces(p16, 1, 24);
    const std::vector<Store> h21(4, Store::Float), h11(2, Store::Float);
    const std::vector<Store> h24 = {Store::PairFloat, Store::Pair12, Store::Float,
                                    Store::Float, Store::Float, Store::Float};
    const Big one(1.0), root2 = sqrt2();

    for (int f = 0; f < 2; ++f) {
        const Big& sc = f == 0 ? one : root2;
        const size_t n8 = f == 0 ? 192 : 184, n16 = f == 0 ? 384 : 368;
        const char* names[2][3] = {{"ErfInvTable_32f_A21", "ErfInvTable_32f_A24", "ErfInvTable_32f_A11"},
                                   {"CdfNormInvTable_32f_A21", "CdfNormInvTable_32f_A24", "CdfNormInvTable_32f_A11"}};
        const auto c21 = storedFits(cubic, n8, sc, h21, kTarget32A21, names[f][0]);
        const auto c24 = storedFits(quintic, n8, sc, h24, kTarget32A24, names[f][1]);
        const auto c11 = storedFits(line, n16, sc, h11, kTarget32A11, names[f][2]);
        Tables32 t;
        for (const auto& c : c21)
            t.a21.push_back(row32(c, false, 1));
        for (const auto& c : c24)
            t.a24.push_back(row32(c, true, 1));
        for (const auto& c : c11)
            t.a11.push_back(row32(c, false, 1));
        if (f == 0) {
            printU32Table(names[0][0], t.a21,
                          "Entry i = 8 (-1 - e) + 7 - k covers d = 1 - |x| in the k-th eighth of the binade [2^e, 2^(e+1)):\n"
                          "// c0..c3 of the cubic in t = d 2^-e - 1 - (2k + 1)/16, the minimax fit of the relative error of\n"
                          "// G(d) = erfinv(1 - d) / (1 - d), float coefficients rounded to nearest");
            printU32Table(names[0][1], t.a24,
                          "The quintic on the same pieces (the top binade's fitted a little beyond |t| = 1/16, where the\n"
                          "// corrected t can go): c6 + c0 the constant (a float and its float remainder), c7 + c1 the\n"
                          "// linear coefficient (12 significant bits and a float remainder), c2..c5 the rest");
            printU32Table(names[0][2], t.a11, "The line c0 + c1 t on sixteenths of every binade, t = d 2^-e - 1 - (2k + 1)/32");
            // erfcinv: the same rows negated, behind zero rows
            Tables32 n;
            for (int z = 0; z < 8; ++z) {
                n.a21.push_back(std::vector<uint32_t>(4, 0));
                n.a24.push_back(std::vector<uint32_t>(8, 0));
            }
            for (int z = 0; z < 16; ++z)
                n.a11.push_back(std::vector<uint32_t>(2, 0));
            const auto neg = [](std::vector<uint32_t> r) {
                for (auto& b : r)
                    b ^= 0x80000000u;
                return r;
            };
            for (const auto& r : t.a21)
                n.a21.push_back(neg(r));
            for (const auto& r : t.a24)
                n.a24.push_back(neg(r));
            for (const auto& r : t.a11)
                n.a11.push_back(neg(r));
            printU32Table("ErfcInvTable_32f_A21", n.a21, "Entry k + 8 is entry k of ErfInvTable_32f_A21 negated; entries 0 to 7 zero");
            printU32Table("ErfcInvTable_32f_A24", n.a24, "Entry k + 8 is entry k of ErfInvTable_32f_A24 negated; entries 0 to 7 zero");
            printU32Table("ErfcInvTable_32f_A11", n.a11, "Entry k + 16 is entry k of ErfInvTable_32f_A11 negated; entries 0 to 15 zero");
        } else {
            printU32Table(names[1][0], t.a21, "As ErfInvTable_32f_A21 for sqrt(2) G, the first 184 pieces, fitted for themselves");
            printU32Table(names[1][1], t.a24, "As ErfInvTable_32f_A24 for sqrt(2) G, the first 184 pieces");
            printU32Table(names[1][2], t.a11, "As ErfInvTable_32f_A11 for sqrt(2) G, the first 368 pieces");
        }
    }
}

} // namespace

namespace {

// Rows of the double-precision tables: plain doubles, or the A53 layout
// L0, L1, c2..c14, H0, H1 (H the 26-bit heads of the constant and linear
// coefficients, L the remainders).
std::vector<uint64_t> row64(const std::vector<Big>& c, bool split, double sign)
{
    const Big s(sign);
    std::vector<uint64_t> r;
    if (!split) {
        for (const Big& x : c)
            r.push_back(dbits(x * s));
        return r;
    }
    const Big h0 = headOf(c[0], Store::Pair26), h1 = headOf(c[1], Store::Pair26);
    r.push_back(dbits((c[0] - h0) * s));
    r.push_back(dbits((c[1] - h1) * s));
    for (size_t k = 2; k < c.size(); ++k)
        r.push_back(dbits(c[k] * s));
    r.push_back(dbits(h0 * s));
    r.push_back(dbits(h1 * s));
    return r;
}

constexpr double kTarget64A50 = 1.5e-16, kTarget64A53 = 1e-19, kTarget64A26 = 0x1p-27;

// Known rows: compared, and reported when they differ (they come from
// another fit of the same function).
void compareRow(const char* table, int row, const std::vector<uint64_t>& got, const std::vector<double>& want)
{
    int same = 0;
    double worst = 0;
    for (size_t k = 0; k < want.size(); ++k) {
        const double g = dbl(got[k]);
        same += g == want[k];
        worst = std::max(worst, std::fabs(g - want[k]) / std::max(std::fabs(want[k]), 1e-300));
    }
    std::fprintf(stderr, "%s row %d: %d of %zu known values equal, largest relative difference %.3g\n", table, row, same,
                 want.size(), worst);
}

void tables64()
{
    const std::vector<Piece> q4 = binadePieces(-53, 4);
    const std::vector<Piece> s16 = binadePieces(-53, 16);
    const FitSet d11 = fitPieces(q4, 11, 160);
    FitSet d14;
    d14.pts = d11.pts;
    for (const auto& pts : d14.pts)
        d14.exact.push_back(remez(pts, 14));
    const FitSet d3 = fitPieces(s16, 3, 40);
    const std::vector<Store> h50(12, Store::Double), h26(4, Store::Double);
    std::vector<Store> h53(15, Store::Double);
    h53[0] = h53[1] = Store::Pair26;
    const Big one(1.0), root2 = sqrt2();

    // G itself (the inverse error function and, negated, the inverse
    // complementary error function) and sqrt(2) G (the normal quantile).
    for (int f = 0; f < 2; ++f) {
        const Big& sc = f == 0 ? one : root2;
        const double sign = f == 0 ? -1.0 : 1.0; // erfcinv's tables are -G
        const size_t nq = f == 0 ? 212 : 208, ns = f == 0 ? 848 : 832;
        const char* names[2][3] = {{"ErfcInvTable_64f_A50", "ErfcInvTable_64f_A53", "ErfcInvTable_64f_A26"},
                                   {"CdfNormInvTable_64f_A50", "CdfNormInvTable_64f_A53", "CdfNormInvTable_64f_A26"}};
        const auto c50 = storedFits(d11, nq, sc, h50, kTarget64A50, names[f][0]);
        const auto c53 = storedFits(d14, nq, sc, h53, kTarget64A53, names[f][1]);
        const auto c26 = storedFits(d3, ns, sc, h26, kTarget64A26, names[f][2]);
        std::vector<std::vector<uint64_t>> t50, t53, t26;
        const int zeros = f == 0 ? 4 : 0;
        for (int z = 0; z < zeros; ++z) {
            t50.push_back(std::vector<uint64_t>(12, 0));
            t53.push_back(std::vector<uint64_t>(17, 0));
        }
        for (int z = 0; z < 4 * zeros; ++z)
            t26.push_back(std::vector<uint64_t>(4, 0));
        for (const auto& c : c50)
            t50.push_back(row64(c, false, sign));
        for (const auto& c : c53)
            t53.push_back(row64(c, true, sign));
        for (const auto& c : c26)
            t26.push_back(row64(c, false, sign));
        if (f == 0) {
            compareRow(names[0][0], 4, t50[4],
                       {-0.8871351803645123, 0.014563386046519754, -0.05875579589031904, 0.004039394265801877,
                        -0.008293601623110823, 0.0010424290017610736, -0.0014660194260780902, 0.00026584536765322537,
                        -0.00029054778489063756, 6.777580081609877e-05, -6.251631156832607e-05,
                        1.7579552134666725e-05});
            compareRow(names[0][0], 7, {t50[7][0], t50[7][1], t50[7][11]},
                       {-0.9360189237351577, 0.12801575070107443, 0.0064644143785544195});
            compareRow(names[0][0], 215, {t50[215][0], t50[215][1], t50[215][11]},
                       {-5.853673106039648, 0.07486311435796261, 0.002089018353662033});
            compareRow(names[0][1], 4, {t53[4][0], t53[4][1], t53[4][2], t53[4][14], t53[4][15], t53[4][16]},
                       {-2.5137890581822675e-09, -4.916799275721886e-11, -0.05875579589031858,
                        -3.2670847279364366e-06, -0.8871351778507233, 0.014563386095687747});
            compareRow(names[0][1], 215, {t53[215][0], t53[215][1], t53[215][15], t53[215][16]},
                       {-5.568151370187853e-09, 8.950377738715044e-10, -5.853673100471497, 0.07486311346292496});
            compareRow(names[0][2], 16, t26[16],
                       {-0.8862835760655767, 0.0036261868484023696, -0.058057954459971, 0.000997714689178581});
            compareRow(names[0][2], 31, t26[31],
                       {-0.9490435994471584, 0.15041719010394483, -0.12914447541282092, 0.07507695368847918});
            compareRow(names[0][2], 863, t26[863],
                       {-5.860996832724438, 0.08156957110578117, -0.0390144192395657, 0.025059345427477734});
        } else {
            compareRow(names[1][0], 0, {t50[0][0], t50[0][1]}, {1.2545986037297951, -0.020595738061063327});
            compareRow(names[1][0], 207, {t50[207][0]}, {8.195381225462123});
            compareRow(names[1][1], 0, {t53[0][15], t53[0][0], t53[0][16], t53[0][1]},
                       {1.254598617553711, -1.3823915760862766e-08, -0.02059573819860816, 1.375448334377981e-10});
            compareRow(names[1][2], 0, {t26[0][0]}, {1.2533942533804652});
        }
        printU64Table(names[f][0], t50,
                      f == 0 ? "Entry 4k + 7 - m covers v in the m-th quarter of [2^-(k+1), 2^-k): c0..c11 in\n"
                               "// t = v 2^(k+1) - 1.125 - m/4 of the minimax fit of the relative error of\n"
                               "// -G(v) = erfcinv(v) / (v - 1), coefficients rounded to nearest;\n"
                               "// entries 0 to 3 zero"
                             : "Entry 4k + 3 - m: as the erfcinv table for sqrt(2) G(x) = Phi^-1(x/2) / (x - 1), fitted\n"
                               "// for itself");
        printU64Table(names[f][1], t53,
                      "The degree-14 fits on the same pieces: L0, L1, c2..c14, H0, H1, with H0 + L0 and H1 + L1 the\n"
                      "// constant and linear coefficients (H of 26 significant bits)");
        printU64Table(names[f][2], t26,
                      f == 0 ? "Entry 16k + 31 - m covers the m-th sixteenth of [2^-(k+1), 2^-k): the cubic in\n"
                               "// t = v 2^(k+1) - 1.03125 - m/16; entries 0 to 15 zero"
                             : "Entry 16k + 15 - m: the cubic for sqrt(2) G");
        if (f == 0) {
            // erfinv of doubles, fastest slot: G(d) in t = d - mid, the same
            // coefficients scaled by powers of two, from the top of d down
            std::vector<std::vector<uint64_t>> ti(849);
            for (size_t j = 0; j < 848; ++j) {
                const int e = s16[j].e;
                std::vector<uint64_t> r(4);
                for (int k = 0; k < 4; ++k)
                    r[size_t(3 - k)] = dbits(scale2(c26[j][size_t(k)], long(-e) * k));
                ti[847 - j] = r;
            }
            ti[848] = {0, 0, 0, bitsD(0.886226925452758)};
            compareRow("ErfInvTable_64f_A26", 0, ti[0],
                       {-1.8312137186349692e+46, 3.1652257258618396e+30, -734713380073534.5, 5.860996832724438});
            compareRow("ErfInvTable_64f_A26", 832, ti[832],
                       {-0.6006156295078334, 0.5165779016512837, -0.30083438020788966, 0.9490435994471584});
            compareRow("ErfInvTable_64f_A26", 847, ti[847],
                       {-0.007981717513428648, 0.232231817839884, -0.007252373696804739, 0.8862835760655767});
            printU64Table("ErfInvTable_64f_A26", ti,
                          "Entry k covers d = 1 - |x| in [2^e (1 + j/16), 2^e (1 + (j + 1)/16)), e = -53 + k div 16,\n"
                          "// j = k mod 16: c3, c2, c1, c0 of the cubic in t = d - mid (the erfcinv cubic of the same\n"
                          "// piece, scaled); entry 848 (d = 1) is x sqrt(pi)/2");
        }
    }
}

} // namespace

namespace {

// ---- the far tails' tables ------------------------------------------------------------------

void tailTables()
{
    // Single precision: reciprocals of the midpoints of the sixteenths of
    // [1, 2) and [2, 4), the listed entries one unit in the last place up.
    std::vector<double> rec(32), neglog(16), root(32);
    for (int j = 0; j < 32; ++j) {
        const Big r = Big(j < 16 ? 32.0 : 16.0) / Big(33.0 + 2 * (j % 16));
        rec[size_t(j)] = r.d();
        for (int up : {1, 17, 22, 23, 24, 26, 29, 30})
            if (j == up)
                rec[size_t(j)] = std::nextafter(rec[size_t(j)], 2.0);
        root[size_t(j)] = bsqrt(Big(1.0) / Big(rec[size_t(j)])).d();
        if (j < 16)
            neglog[size_t(j)] = (-blog(Big(rec[size_t(j)]))).d();
    }
    expectDouble("Reciprocal", 0, rec[0], 0.9696969696969697);
    expectDouble("Reciprocal", 1, rec[1], 0.9142857142857144);
    expectDouble("Reciprocal", 16, rec[16], 0.48484848484848486);
    expectDouble("NegLog", 0, neglog[0], 0.03077165866675366);
    expectDouble("SqrtScale", 0, root[0], 1.015504800579495);
    expectDouble("SqrtScale", 16, root[16], 1.4361406616345072);
    std::printf("\n// The single-precision far tail: Reciprocal[i] (i < 16) is 32/(33 + 2i) and Reciprocal[16 + i]\n"
                "// 16/(33 + 2i), the reciprocals of the midpoints of the sixteenths of [1, 2) and [2, 4), rounded to\n"
                "// nearest (entries 1, 17, 22, 23, 24, 26, 29 and 30 one unit in the last place above); NegLog[i] =\n"
                "// -ln Reciprocal[i] and SqrtScale[j] = sqrt(1 / Reciprocal[j]) of the stored reciprocals, rounded\n"
                "// to nearest.\n");
    std::printf("alignas(64) const VmErfcInvTailTable ErfcInvTailTable_32f = {\n    {");
    for (int j = 0; j < 32; ++j)
        std::printf("%a%s", rec[size_t(j)], j == 31 ? "},\n    {" : (j % 4 == 3 ? ",\n     " : ", "));
    for (int j = 0; j < 16; ++j)
        std::printf("%a%s", neglog[size_t(j)], j == 15 ? "},\n    {" : (j % 4 == 3 ? ",\n     " : ", "));
    for (int j = 0; j < 32; ++j)
        std::printf("%a%s", root[size_t(j)], j == 31 ? "},\n" : (j % 4 == 3 ? ",\n     " : ", "));
    std::printf("};\n");

    // Double-double tail: reciprocals at 21 bits, and their logarithms and
    // root factors as pairs.
    std::vector<double> r64(512), logs, roots;
    for (int j = 0; j < 256; ++j) {
        r64[size_t(j)] = roundBits(Big(512.0) / Big(513.0 + 2 * j), 21).d();
        r64[size_t(256 + j)] = r64[size_t(j)] / 2;
    }
    for (int j = 0; j < 512; ++j) {
        const Big s = bsqrt(Big(1.0) / Big(r64[size_t(j)]));
        const Big sh = roundBits(s, 21);
        roots.push_back(sh.d());
        roots.push_back((s - sh).d());
        if (j < 256) {
            const Big l = -blog(Big(r64[size_t(j)]));
            const Big lh = roundBits(l, 21);
            logs.push_back(lh.d());
            logs.push_back((l - lh).d());
        }
    }
    expectDouble("ErfInvRecipTable_64f", 0, r64[0], 0.9980506896972656);
    expectDouble("ErfInvRecipTable_64f", 255, r64[255], 0.5004887580871582);
    expectDouble("ErfInvLogTable_64f hi", 0, logs[0], 0.0019512129947543144);
    expectDouble("ErfInvLogTable_64f lo", 0, logs[1], -3.14073134151186e-10);
    expectDouble("ErfInvRootTable_64f hi", 0, roots[0], 1.0009756088256836);
    expectDouble("ErfInvRootTable_64f lo", 0, roots[1], 4.735733253504558e-07);
    expectDouble("ErfInvRootTable_64f hi", 256, roots[512], 1.4155941009521484);
    expectDouble("ErfInvRootTable_64f lo", 256, roots[513], -1.4961238127293287e-07);
    printDoubles("ErfInvRecipTable_64f", r64, 1,
                 "1 / (1 + (2j + 1)/512) rounded to nearest at 21 significant bits (j < 256); entry 256 + j is\n"
                 "// entry j halved");
    printDoubles("ErfInvLogTable_64f", logs, 2,
                 "-ln ErfInvRecipTable_64f[j]: the head rounded to nearest at 21 significant bits, the remainder\n"
                 "// rounded to nearest");
    printDoubles("ErfInvRootTable_64f", roots, 2,
                 "sqrt(1 / ErfInvRecipTable_64f[j]): the head at 21 significant bits, the remainder");
}

// ---- rational fits of the double-double tail ----------------------------------------------------

struct Rational {
    std::vector<Big> p, q; // in the fit variable, q[0] = 1
};

// p(u) / q(u)
Big ratioAt(const Rational& r, const Big& u)
{
    Big a, b;
    horner(a.v, r.p, u);
    horner(b.v, r.q, u);
    return a / b;
}

double ratErrorOf(const Rational& r, const std::vector<Pt>& pts, bool* poleFree = nullptr)
{
    double worst = 0;
    Big b;
    bool sameSign = true;
    int sign = 0;
    for (const Pt& q : pts) {
        horner(b.v, r.q, q.u);
        const int s = mpfr_sgn(b.v);
        if (sign == 0)
            sign = s;
        sameSign = sameSign && s == sign;
        const Big e = ratioAt(r, q.u) / q.f - Big(1.0);
        worst = std::max(worst, std::fabs(e.d()));
    }
    if (poleFree)
        *poleFree = sameSign;
    return worst;
}

// Near-minimax p/q of degrees n and m for the relative error over the
// points, u in [lo, hi]: linearised least squares in s = (2u - lo - hi) /
// (hi - lo), weighted by the previous denominator (Loeb) and by Lawson's
// update, the best iterate kept; then back to the variable u, q(0) = 1.
Rational rationalFit(const std::vector<Pt>& pts, int n, int m, double lo, double hi, int iterations)
{
    const int K = n + 1 + m, N = int(pts.size());
    const Big alpha = Big(2.0) / (Big(hi) - Big(lo)), beta = -(Big(hi) + Big(lo)) / (Big(hi) - Big(lo));
    std::vector<Big> s(static_cast<size_t>(N)), qprev(size_t(N), Big(1.0)), lw(size_t(N), Big(1.0));
    for (int j = 0; j < N; ++j)
        s[size_t(j)] = alpha * pts[size_t(j)].u + beta;
    std::vector<Big> best;
    double bestErr = 1e300;
    std::vector<Big> row(static_cast<size_t>(K)), ata(static_cast<size_t>(K * K)), atb(static_cast<size_t>(K));
    Big r, t;
    for (int it = 0; it < iterations; ++it) {
        for (auto& x : ata)
            mpfr_set_ui(x.v, 0, MPFR_RNDN);
        for (auto& x : atb)
            mpfr_set_ui(x.v, 0, MPFR_RNDN);
        for (int j = 0; j < N; ++j) {
            const Big& f = pts[size_t(j)].f;
            mpfr_sqrt(r.v, lw[size_t(j)].v, MPFR_RNDN);
            mpfr_div(r.v, r.v, f.v, MPFR_RNDN);
            mpfr_div(r.v, r.v, qprev[size_t(j)].v, MPFR_RNDN);
            mpfr_abs(r.v, r.v, MPFR_RNDN);
            mpfr_set(t.v, r.v, MPFR_RNDN);
            for (int k = 0; k <= n; ++k) {
                mpfr_set(row[size_t(k)].v, t.v, MPFR_RNDN);
                mpfr_mul(t.v, t.v, s[size_t(j)].v, MPFR_RNDN);
            }
            mpfr_mul(t.v, r.v, f.v, MPFR_RNDN);
            mpfr_neg(t.v, t.v, MPFR_RNDN);
            for (int k = 1; k <= m; ++k) {
                mpfr_mul(t.v, t.v, s[size_t(j)].v, MPFR_RNDN);
                mpfr_set(row[size_t(n + k)].v, t.v, MPFR_RNDN);
            }
            mpfr_mul(t.v, r.v, f.v, MPFR_RNDN); // the right-hand side
            for (int a = 0; a < K; ++a) {
                mpfr_fma(atb[size_t(a)].v, row[size_t(a)].v, t.v, atb[size_t(a)].v, MPFR_RNDN);
                for (int b = a; b < K; ++b)
                    mpfr_fma(ata[size_t(a * K + b)].v, row[size_t(a)].v, row[size_t(b)].v, ata[size_t(a * K + b)].v,
                             MPFR_RNDN);
            }
        }
        for (int a = 0; a < K; ++a)
            for (int b = 0; b < a; ++b)
                ata[size_t(a * K + b)] = ata[size_t(b * K + a)];
        std::vector<Big> A = ata, x = atb;
        if (!solve(A, x, K)) {
            fail("singular least-squares system");
            break;
        }
        Rational rs;
        rs.p.assign(x.begin(), x.begin() + n + 1);
        rs.q.push_back(Big(1.0));
        rs.q.insert(rs.q.end(), x.begin() + n + 1, x.end());
        double worst = 0;
        Big emax(0.0);
        std::vector<Big> e(static_cast<size_t>(N));
        for (int j = 0; j < N; ++j) {
            horner(qprev[size_t(j)].v, rs.q, s[size_t(j)]);
            e[size_t(j)] = babs(ratioAt(rs, s[size_t(j)]) / pts[size_t(j)].f - Big(1.0));
            worst = std::max(worst, e[size_t(j)].d());
            if (emax < e[size_t(j)])
                emax = e[size_t(j)];
        }
        if (worst < bestErr) {
            bestErr = worst;
            best = x;
        }
        for (int j = 0; j < N; ++j) {
            lw[size_t(j)] = lw[size_t(j)] * e[size_t(j)] / emax;
            if (lw[size_t(j)] < Big(1e-30))
                lw[size_t(j)] = Big(1e-30);
        }
    }
    // back to u: each power of (alpha u + beta) expanded
    Rational out;
    const auto expand = [&](const std::vector<Big>& c) {
        std::vector<Big> res(c.size(), Big(0.0)), pw = {Big(1.0)};
        for (size_t k = 0; k < c.size(); ++k) {
            for (size_t i = 0; i < pw.size(); ++i)
                res[i] = res[i] + c[k] * pw[i];
            std::vector<Big> next(pw.size() + 1, Big(0.0));
            for (size_t i = 0; i < pw.size(); ++i) {
                next[i] = next[i] + pw[i] * beta;
                next[i + 1] = next[i + 1] + pw[i] * alpha;
            }
            pw = next;
        }
        return res;
    };
    std::vector<Big> ps(best.begin(), best.begin() + n + 1), qs = {Big(1.0)};
    qs.insert(qs.end(), best.begin() + n + 1, best.end());
    out.p = expand(ps);
    out.q = expand(qs);
    const Big q0 = out.q[0];
    for (auto& c : out.p)
        c = c / q0;
    for (auto& c : out.q)
        c = c / q0;
    return out;
}

// Coefficients as pairs (hi, lo) of doubles, and the 2^27 + 1 split of a
// double.
std::vector<double> pairs(const std::vector<Big>& c)
{
    std::vector<double> v;
    for (const Big& x : c) {
        const double h = x.d();
        v.push_back(h);
        v.push_back((x - Big(h)).d());
    }
    return v;
}
std::vector<Big> fromPairs(const std::vector<double>& v)
{
    std::vector<Big> c;
    for (size_t i = 0; i < v.size(); i += 2)
        c.push_back(Big(v[i]) + Big(v[i + 1]));
    return c;
}
void split27(double a, double& head, double& tail)
{
    volatile double c = 134217729.0 * a; // no fusing, no reassociation
    head = c - (c - a);
    tail = a - head;
}

constexpr double kTargetMiddle = 0x1p-72, kTargetNear = 0x1p-72, kTargetFar = 0x1p-72;

struct StoredRational {
    std::vector<double> num, den; // pairs
    double numSplit[2], denSplit[2];
};

StoredRational storeRational(const Rational& r, const std::vector<Pt>& pts, double target, const char* what)
{
    StoredRational s;
    s.num = pairs(r.p);
    s.den = pairs(r.q);
    split27(s.num[s.num.size() - 2], s.numSplit[0], s.numSplit[1]);
    split27(s.den[s.den.size() - 2], s.denSplit[0], s.denSplit[1]);
    Rational stored{fromPairs(s.num), fromPairs(s.den)};
    bool poleFree = false;
    const double err = ratErrorOf(stored, pts, &poleFree);
    std::fprintf(stderr, "%s: worst relative error %.3g = 2^%.1f (target 2^%.0f)\n", what, err, std::log2(err),
                 std::log2(target));
    if (!(err <= target) || !poleFree)
        fail(std::string(what) + " misses its error target or has a pole");
    return s;
}

void printRational(const char* type, const char* name, const StoredRational& s, bool last = true)
{
    std::printf("    // %s\n    {{", name);
    (void)type;
    for (size_t i = 0; i < s.num.size(); i += 2)
        std::printf("{%a, %a}%s", s.num[i], s.num[i + 1], i + 2 < s.num.size() ? ",\n      " : "},\n     {");
    for (size_t i = 0; i < s.den.size(); i += 2)
        std::printf("{%a, %a}%s", s.den[i], s.den[i + 1], i + 2 < s.den.size() ? ",\n      " : "},\n     ");
    std::printf("{%a, %a}, {%a, %a}}%s\n", s.numSplit[0], s.numSplit[1], s.denSplit[0], s.denSplit[1], last ? "" : ",");
}

void rationals()
{
    // Middle: erfinv(c) / c as a function of d = c^2 - 0.765625, c in
    // [0.125, 0.875).
    std::vector<Pt> mid;
    {
        const int M = 600;
        const double lo = -0.7500001, hi = 0.0000001;
        for (int j = 0; j < M; ++j) {
            const long double dt = 0.5L * (lo + hi) - 0.5L * (hi - lo) * std::cos(3.14159265358979323846L * j / (M - 1));
            const long double ct = std::sqrt(dt + 0.765625L);
            const Big y = fromLd(erfinvStart(ct));
            const Big c = berf(y);
            Pt p;
            p.u = c * c - Big(0.765625);
            p.f = y / c;
            mid.push_back(std::move(p));
        }
    }
    // Tail: erfcinv(m) / t as a function of t = sqrt(-ln m).
    const auto tail = [](double lo, double hi) {
        std::vector<Pt> v;
        const int M = 600;
        for (int j = 0; j < M; ++j) {
            const long double tt = 0.5L * (lo + hi) - 0.5L * (hi - lo) * std::cos(3.14159265358979323846L * j / (M - 1));
            const Big y = fromLd(erfcinvStart(std::exp(-tt * tt)));
            const Big m = erfcNear()(y);
            Pt p;
            p.u = bsqrt(-blog(m));
            p.f = y / p.u;
            v.push_back(std::move(p));
        }
        return v;
    };
    const std::vector<Pt> near = tail(1.44, 6.0625), far = tail(6.06, 27.2875);

    const StoredRational sm = storeRational(rationalFit(mid, 10, 10, -0.7500001, 0.0000001, 250), mid, kTargetMiddle,
                                            "middle rational (10/10 in d)");
    const StoredRational sn = storeRational(rationalFit(near, 11, 11, 1.44, 6.0625, 250), near, kTargetNear,
                                            "near tail rational (11/11 in t)");
    const StoredRational sf = storeRational(rationalFit(far, 11, 11, 6.06, 27.2875, 250), far, kTargetFar,
                                            "far tail rational (11/11 in t)");
    std::fprintf(stderr,
                 "middle: p0 %.17g p1 %.17g p5 %.17g p10 %.17g q1 %.17g q5 %.17g q10 %.17g\n"
                 "near: g0 %.17g g1 %.17g g11 %.17g h1 %.17g h11 %.17g\nfar: g0 %.17g g11 %.17g h1 %.17g h11 %.17g\n",
                 sm.num[0], sm.num[2], sm.num[10], sm.num[20], sm.den[2], sm.den[10], sm.den[20], sn.num[0],
                 sn.num[2], sn.num[22], sn.den[2], sn.den[22], sf.num[0], sf.num[22], sf.den[2], sf.den[22]);

    // The central polynomial's own error, for the record.
    {
        const double a[9][2] = {{0.886226925452758, -3.8332919812157375e-17},
                                {0.2320136665346545, -1.2109724793986283e-18},
                                {0.12755617530559818, 2.6932826951855787e-18},
                                {0.0865521292414006, 5.3829105528752144e-18},
                                {0.06495961779365295, 6.173933310229921e-20},
                                {0.051731273083680945, -2.2242512320521565e-18},
                                {0.04283768367207295, -3.2052209418105908e-18},
                                {0.03640535287477883, -7.743440446784187e-19},
                                {0.033731236049930925, -3.344281377853773e-18}};
        std::vector<Big> c;
        for (const auto& x : a)
            c.push_back(Big(x[0]) + Big(x[1]));
        double worst = 0;
        for (int j = 1; j <= 200; ++j) {
            const Big y = fromLd(erfinvStart(0.125L * j / 200));
            const Big x = berf(y);
            Big p;
            horner(p.v, c, x * x);
            worst = std::max(worst, std::fabs((p * x / y - Big(1.0)).d()));
        }
        std::fprintf(stderr, "central polynomial (given): worst relative error %.3g = 2^%.1f\n", worst, std::log2(worst));
    }

    std::printf("\n// The middle range: erfinv(c) / c ~ p(d) / q(d), d = c^2 - 0.765625 in [-0.75, 0); pairs (hi, lo),\n"
                "// q0 = 1, and the 2^27 + 1 splits of the top coefficients' heads.\n");
    std::printf("alignas(64) const VmErfInvMiddleSet ErfInvMiddleCoeffs_64f =\n");
    printRational("VmErfInvMiddleSet", "p0..p10, q0..q10", sm);
    std::printf(";\n");
    std::printf("\n// The tail: erfcinv(m) ~ t g(t) / h(t), t = sqrt(-ln m); the near set for m >= 2^-53 (t up to\n"
                "// 6.0611), the far set below (t up to 27.2844); pairs, h0 = 1, and the splits of g11 and h11.\n");
    std::printf("alignas(64) const VmErfInvTailSet ErfInvTailCoeffs_64f[2] = {\n");
    printRational("VmErfInvTailSet", "near: g0..g11, h0..h11", sn, false);
    printRational("VmErfInvTailSet", "far: g0..g11, h0..h11", sf, true);
    std::printf("};\n");
}

} // namespace

int main(int argc, char** argv)
{
    // (a section name as the argument runs that section alone, for work on the fits)
    const auto run = [&](const char* name) { return argc < 2 || std::strcmp(argv[1], name) == 0; };
    std::printf("// Tables of the inverse error-function kernels. Generated by tools/tablegen/erfinv_tables.cpp;\n"
                "// do not edit: change the generator and run it again.\n"
                "#include \"vmath/erfinv/erfinv_tables.h\"\n");
    if (run("nodes"))
        nodeTables();
    if (run("32f"))
        tables32();
    if (run("64f"))
        tables64();
    if (run("tails"))
        tailTables();
    if (run("rationals"))
        rationals();
    if (failures) {
        std::fprintf(stderr, "%d failures\n", failures);
        return 1;
    }
    return 0;
}
