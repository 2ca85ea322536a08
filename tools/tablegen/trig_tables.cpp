// Generator of vmath/trig/trig_tables.inc: every constant table of the
// trigonometric kernels, from MPFR at 3000 bits.
//
//   g++ -O2 -std=c++20 tools/tablegen/trig_tables.cpp -lmpfr -lgmp -o /tmp/trig_tables
//   /tmp/trig_tables > vmath/trig/trig_tables.inc
//
// Tables by rule (bits of 2/pi, 1/pi and 4/pi, values and derivatives at the
// points of a turn) follow their rules exactly; the generator checks the rows
// the kernels' documentation quotes and stops on any mismatch. The two
// tangent tables are fitted here: a weighted least-squares fit over many
// Chebyshev points per row (relative error), with every coefficient rounded
// in turn and the later ones refitted around the rounded ones, so that the
// stored values are the best for their format. The worst fit error of each
// tangent table goes to stderr.
//
// (The file is .cc so that the library's source glob does not pick it up.)
#include <gmp.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr mpfr_prec_t kPrec = 3000;

struct Mp {
    mpfr_t v;
    Mp() { mpfr_init2(v, kPrec); mpfr_set_ui(v, 0, MPFR_RNDN); }
    Mp(const Mp& o) { mpfr_init2(v, kPrec); mpfr_set(v, o.v, MPFR_RNDN); }
    Mp(double d) { mpfr_init2(v, kPrec); mpfr_set_d(v, d, MPFR_RNDN); }
    Mp& operator=(const Mp& o) { mpfr_set(v, o.v, MPFR_RNDN); return *this; }
    ~Mp() { mpfr_clear(v); }
};

Mp operator+(const Mp& a, const Mp& b) { Mp r; mpfr_add(r.v, a.v, b.v, MPFR_RNDN); return r; }
Mp operator-(const Mp& a, const Mp& b) { Mp r; mpfr_sub(r.v, a.v, b.v, MPFR_RNDN); return r; }
Mp operator*(const Mp& a, const Mp& b) { Mp r; mpfr_mul(r.v, a.v, b.v, MPFR_RNDN); return r; }
Mp operator/(const Mp& a, const Mp& b) { Mp r; mpfr_div(r.v, a.v, b.v, MPFR_RNDN); return r; }
Mp operator-(const Mp& a) { Mp r; mpfr_neg(r.v, a.v, MPFR_RNDN); return r; }

Mp pi() { Mp r; mpfr_const_pi(r.v, MPFR_RNDN); return r; }
Mp scale2(const Mp& a, long e) { Mp r; mpfr_mul_2si(r.v, a.v, e, MPFR_RNDN); return r; }
Mp mpsin(const Mp& a) { Mp r; mpfr_sin(r.v, a.v, MPFR_RNDN); return r; }
Mp mpcos(const Mp& a) { Mp r; mpfr_cos(r.v, a.v, MPFR_RNDN); return r; }
Mp mptan(const Mp& a) { Mp r; mpfr_tan(r.v, a.v, MPFR_RNDN); return r; }
Mp mpabs(const Mp& a) { Mp r; mpfr_abs(r.v, a.v, MPFR_RNDN); return r; }
double toD(const Mp& a) { return mpfr_get_d(a.v, MPFR_RNDN); }
float toF(const Mp& a) { return mpfr_get_flt(a.v, MPFR_RNDN); }
bool isZero(const Mp& a) { return mpfr_zero_p(a.v); }
int sgn(const Mp& a) { return mpfr_sgn(a.v); }

uint64_t bitsD(double d) { uint64_t b; std::memcpy(&b, &d, 8); return b; }
uint32_t bitsF(float f) { uint32_t b; std::memcpy(&b, &f, 4); return b; }
double fromBitsD(uint64_t b) { double d; std::memcpy(&d, &b, 8); return d; }
float fromBitsF(uint32_t b) { float f; std::memcpy(&f, &b, 4); return f; }

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "trig_tables: %s\n", what.c_str());
    std::exit(1);
}

void expectD(double got, uint64_t want, const char* what)
{
    if (bitsD(got) != want) {
        char buf[200];
        std::snprintf(buf, sizeof buf, "%s: got %016llX, want %016llX", what, (unsigned long long)bitsD(got),
                      (unsigned long long)want);
        fail(buf);
    }
}
void expectF(float got, uint32_t want, const char* what)
{
    if (bitsF(got) != want) {
        char buf[200];
        std::snprintf(buf, sizeof buf, "%s: got %08X, want %08X", what, bitsF(got), want);
        fail(buf);
    }
}

// floor(a) mod 2^bits, as bits/32 or bits/64 words, most significant first.
std::vector<uint64_t> floorModWords(const Mp& a, int bits, int wordBits)
{
    Mp f;
    mpfr_floor(f.v, a.v);
    mpz_t z, m;
    mpz_init(z);
    mpz_init(m);
    mpfr_get_z(z, f.v, MPFR_RNDN);
    mpz_ui_pow_ui(m, 2, bits);
    mpz_mod(z, z, m);
    std::vector<uint64_t> w(bits / wordBits);
    for (int i = int(w.size()) - 1; i >= 0; --i) {
        mpz_t q;
        mpz_init(q);
        mpz_fdiv_r_2exp(q, z, wordBits);
        w[i] = mpz_get_ui(q);
        mpz_fdiv_q_2exp(z, z, wordBits);
        mpz_clear(q);
    }
    mpz_clear(z);
    mpz_clear(m);
    return w;
}

// Printing: doubles and floats as exact hexadecimal literals.
std::string hexD(double d)
{
    char buf[64];
    if (d == 0)
        return std::signbit(d) ? "-0.0" : "0.0";
    std::snprintf(buf, sizeof buf, "%a", d);
    return buf;
}
std::string hexF(float f)
{
    char buf[64];
    if (f == 0)
        return std::signbit(f) ? "-0.0f" : "0.0f";
    std::snprintf(buf, sizeof buf, "%af", double(f));
    return buf;
}

// The signed power of two nearest to v by distance (the larger one from the
// arithmetic midpoint up); 0 for 0.
double nearestPow2Arith(double v)
{
    if (v == 0)
        return 0;
    int e;
    const double m = std::frexp(std::fabs(v), &e); // |v| = m * 2^e, m in [0.5, 1)
    const double p = m >= 0.75 ? std::ldexp(1.0, e) : std::ldexp(1.0, e - 1);
    return v < 0 ? -p : p;
}

// ±2^m with 2^(m-1/2) <= |v| < 2^(m+1/2) (the geometric midpoint); 0 for 0.
float nearestPow2Geom(const Mp& v)
{
    if (isZero(v))
        return 0;
    Mp a = mpabs(v);
    long e;
    Mp m;
    mpfr_frexp(&e, m.v, a.v, MPFR_RNDN); // a = m * 2^e, m in [0.5, 1)
    // 2^(m-1/2) boundary: m >= 1/sqrt(2) means a >= 2^(e-1/2) -> 2^e, else 2^(e-1).
    Mp r;
    mpfr_set_ui(r.v, 2, MPFR_RNDN);
    mpfr_rec_sqrt(r.v, r.v, MPFR_RNDN);
    const long p = mpfr_cmp(m.v, r.v) >= 0 ? e : e - 1;
    const float f = std::ldexp(1.0f, int(p));
    return sgn(v) < 0 ? -f : f;
}

// sin and cos of 2*pi*j/n with the quarter turns exact.
void sinCosTurn(long j, long n, Mp& s, Mp& c)
{
    j = ((j % n) + n) % n;
    if ((4 * j) % n == 0) {
        const long q = 4 * j / n;
        const int sv[] = {0, 1, 0, -1}, cv[] = {1, 0, -1, 0};
        mpfr_set_si(s.v, sv[q], MPFR_RNDN);
        mpfr_set_si(c.v, cv[q], MPFR_RNDN);
        return;
    }
    Mp t = scale2(pi(), 1) * Mp(double(j)) / Mp(double(n));
    s = mpsin(t);
    c = mpcos(t);
}

// ---- least squares in MPFR ------------------------------------------------------------

// Minimises sum w_i^2 (y_i - sum_k a_k x_i^p_k)^2 over the unknown a_k.
std::vector<Mp> leastSquares(const std::vector<Mp>& xs, const std::vector<Mp>& ys, const std::vector<Mp>& ws,
                             const std::vector<int>& powers)
{
    const size_t n = powers.size();
    std::vector<std::vector<Mp>> a(n, std::vector<Mp>(n + 1));
    for (size_t i = 0; i < xs.size(); ++i) {
        std::vector<Mp> phi(n);
        for (size_t k = 0; k < n; ++k) {
            Mp p;
            mpfr_pow_ui(p.v, xs[i].v, powers[k], MPFR_RNDN);
            phi[k] = p * ws[i];
        }
        const Mp yw = ys[i] * ws[i];
        for (size_t r = 0; r < n; ++r) {
            for (size_t c = 0; c < n; ++c)
                a[r][c] = a[r][c] + phi[r] * phi[c];
            a[r][n] = a[r][n] + phi[r] * yw;
        }
    }
    for (size_t c = 0; c < n; ++c) {
        size_t piv = c;
        for (size_t r = c + 1; r < n; ++r)
            if (mpfr_cmpabs(a[r][c].v, a[piv][c].v) > 0)
                piv = r;
        std::swap(a[c], a[piv]);
        for (size_t r = 0; r < n; ++r) {
            if (r == c)
                continue;
            const Mp f = a[r][c] / a[c][c];
            for (size_t k = c; k <= n; ++k)
                a[r][k] = a[r][k] - f * a[c][k];
        }
    }
    std::vector<Mp> sol(n);
    for (size_t k = 0; k < n; ++k)
        sol[k] = a[k][n] / a[k][k];
    return sol;
}

// A fitted row: f over |r| <= h by c0 + c1 r + ... + c_deg r^deg, with c0 a pair
// (hi, lo) in the format, c1 = pow2 + rest, and each later coefficient rounded
// to the format before the rest are refitted. `odd` keeps only odd powers
// (c0 = 0) and fixes c1 to `fixedC1` when given.
struct Fit {
    double c0hi = 0, c0lo = 0, c1pow2 = 0, c1rest = 0;
    std::vector<double> c; // c[k] for k = 2..deg (index k)
    double worstRel = 0;   // max |p - f| / |f| over the sample points
};

template <class Round>
Fit fitRow(const std::vector<Mp>& rs, const std::vector<Mp>& fs, const std::vector<Mp>& ws, int deg, bool odd,
           Round round, double c0hiRule, bool haveFixedC1, const Mp& fixedC1)
{
    Fit out;
    out.c.assign(deg + 1, 0.0);
    std::vector<Mp> resid = fs;
    auto subtractTerm = [&](double coef, int p) {
        for (size_t i = 0; i < rs.size(); ++i) {
            Mp t;
            mpfr_pow_ui(t.v, rs[i].v, p, MPFR_RNDN);
            resid[i] = resid[i] - t * Mp(coef);
        }
    };
    auto powersFrom = [&](int k0) {
        std::vector<int> p;
        for (int k = k0; k <= deg; ++k)
            if (!odd || (k & 1))
                p.push_back(k);
        return p;
    };
    // Constant term.
    if (!odd) {
        const auto sol = leastSquares(rs, resid, ws, powersFrom(0));
        out.c0hi = c0hiRule;
        const Mp rest = sol[0] - Mp(c0hiRule);
        out.c0lo = round(rest);
        subtractTerm(out.c0hi, 0);
        subtractTerm(out.c0lo, 0);
    }
    // Linear term.
    {
        Mp c1;
        if (haveFixedC1) {
            c1 = fixedC1;
        } else {
            const auto sol = leastSquares(rs, resid, ws, powersFrom(1));
            c1 = sol[0];
        }
        out.c1pow2 = nearestPow2Arith(toD(c1));
        out.c1rest = round(c1 - Mp(out.c1pow2));
        subtractTerm(out.c1pow2, 1);
        subtractTerm(out.c1rest, 1);
    }
    for (int k = 2; k <= deg; ++k) {
        if (odd && !(k & 1))
            continue;
        const auto sol = leastSquares(rs, resid, ws, powersFrom(k));
        out.c[k] = round(sol[0]);
        subtractTerm(out.c[k], k);
    }
    for (size_t i = 0; i < rs.size(); ++i) {
        const double e = std::fabs(toD(resid[i] * ws[i]));
        if (e > out.worstRel)
            out.worstRel = e;
    }
    return out;
}

// Chebyshev points of [-h, h] (an even count, so 0 is not among them).
std::vector<Mp> chebPoints(const Mp& h, int n)
{
    std::vector<Mp> r(n);
    for (int i = 0; i < n; ++i) {
        Mp t = pi() * Mp(double(2 * i + 1)) / Mp(double(2 * n));
        r[i] = mpcos(t) * h;
    }
    return r;
}

// ---- the tables ------------------------------------------------------------------------

void twoOverPiWindow32()
{
    std::printf("// VmTwoOverPiWindowTable[e] = floor((2/pi) * 2^(e - 56)) mod 2^96, words most significant first\n");
    std::printf("// (a fourth zero word pads each row to 16 bytes for whole-row vector loads).\n");
    std::printf("alignas(64) inline constexpr uint32_t VmTwoOverPiWindowTable[256][4] = {\n");
    const Mp t = Mp(2.0) / pi();
    for (int e = 0; e < 256; ++e) {
        const auto w = floorModWords(scale2(t, e - 56), 96, 32);
        std::printf("    {0x%08llXu, 0x%08llXu, 0x%08llXu, 0},\n", (unsigned long long)w[0], (unsigned long long)w[1],
                    (unsigned long long)w[2]);
        if (e == 128 && !(w[0] == 0xA2 && w[1] == 0xF9836E4E && w[2] == 0x441529FC))
            fail("window row 128");
        if (e == 254 && !(w[0] == 0x4D377036 && w[1] == 0xD8A5664F && w[2] == 0x10E4107F))
            fail("window row 254");
        if (e == 57 && !(w[0] == 0 && w[1] == 0 && w[2] == 1))
            fail("window row 57");
    }
    std::printf("};\n\n");
}

void cosTurn32()
{
    std::printf("// VmCosTurnTable[j]: cos at 2*pi*j/256 as {derivLow, valueHigh, valueLow, derivHigh}.\n");
    std::printf("// derivHigh is -sin there rounded to one bit (geometric midpoints); the sine\n");
    std::printf("// table is this one read a quarter turn back (row j of it is row (j - 64) mod 256).\n");
    std::printf("alignas(64) inline constexpr VmTurnRow VmCosTurnTable[256] = {\n");
    for (int j = 0; j < 256; ++j) {
        Mp s, c;
        sinCosTurn(j, 256, s, c);
        const Mp d = -s;
        const float vh = toF(c);
        const float vl = toF(c - Mp(double(vh)));
        const float dh = nearestPow2Geom(d);
        const float dl = toF(d - Mp(double(dh)));
        std::printf("    {%s, %s, %s, %s},\n", hexF(dl).c_str(), hexF(vh).c_str(), hexF(vl).c_str(),
                    hexF(dh).c_str());
        if (j == 1) {
            expectF(dl, 0x3BDBD541, "cos turn 1 derivLow");
            expectF(vh, 0x3F7FEC43, "cos turn 1 valueHigh");
            expectF(vl, 0x3084CD0D, "cos turn 1 valueLow");
            expectF(dh, 0xBD000000, "cos turn 1 derivHigh");
        }
        if (j == 3)
            expectF(dl, 0xBC354825, "cos turn 3 derivLow");
        if (j == 32) {
            expectF(dl, 0x3E95F61A, "cos turn 32 derivLow");
            expectF(vl, 0x324FE77A, "cos turn 32 valueLow");
            expectF(dh, 0xBF800000, "cos turn 32 derivHigh");
        }
        if (j == 64 && !(vh == 0 && dh == -1.0f && dl == 0))
            fail("cos turn 64");
    }
    std::printf("};\n\n");
}

void twoOverPiRows()
{
    std::printf("// VmTwoOverPiRows: 2/pi mod 2^(2 - 8j) rounded (hi), and the rest rounded (lo);\n");
    std::printf("// the sixteen hi values, then the sixteen lo values.\n");
    std::printf("alignas(64) inline constexpr double VmTwoOverPiRows[32] = {\n");
    const Mp t = Mp(2.0) / pi();
    double hi[16], lo[16];
    for (int j = 0; j < 16; ++j) {
        // bits of weight below 2^(2-8j): t - floor(t / 2^(2-8j)) * 2^(2-8j)
        Mp q = scale2(t, -(2 - 8 * j));
        Mp f;
        mpfr_floor(f.v, q.v);
        const Mp rest = scale2(q - f, 2 - 8 * j);
        hi[j] = toD(rest);
        lo[j] = toD(rest - Mp(hi[j]));
    }
    for (int j = 0; j < 16; ++j)
        std::printf("    %s,\n", hexD(hi[j]).c_str());
    for (int j = 0; j < 16; ++j)
        std::printf("    %s,\n", hexD(lo[j]).c_str());
    std::printf("};\n\n");
    expectD(hi[0], 0x3FE45F306DC9C883, "rows hi 0");
    expectD(lo[0], 0xBC86B01EC5417056, "rows lo 0");
    expectD(hi[1], 0x3F87CC1B727220A9, "rows hi 1");
    expectD(lo[1], 0x3C23F84EAFA3EA6A, "rows lo 1");
    expectD(hi[13], 0x39734DDC0DB6295A, "rows hi 13");
    expectD(lo[11], 0x3704ACC9E21C8210, "rows lo 11");
    // Rows 12 to 15 of lo: the exact rest, rounded (it differs by a few units in
    // its last place from the figures sometimes quoted; those rows are far
    // below any float's precision).
}

void invPiWindow64()
{
    std::printf("// VmInvPiWindowTable[E] = floor(2^(E - 884) / pi) mod 2^192, words most significant\n");
    std::printf("// first; it is also floor((2/pi) * 2^(E - 885)) mod 2^192, the tangent's table.\n");
    std::printf("alignas(64) inline constexpr uint64_t VmInvPiWindowTable[2048][3] = {\n");
    const Mp ip = Mp(1.0) / pi();
    for (int e = 0; e < 2048; ++e) {
        const auto w = floorModWords(scale2(ip, e - 884), 192, 64);
        std::printf("    {0x%016llXull, 0x%016llXull, 0x%016llXull},\n", (unsigned long long)w[0],
                    (unsigned long long)w[1], (unsigned long long)w[2]);
        if (e == 1023 && !(w[0] == 0x28B && w[1] == 0xE60DB9391054A7F0ull && w[2] == 0x9D5F47D4D377036Dull))
            fail("1/pi row 1023");
        if (e == 1076 && !(w[0] == 0x517CC1B727220A94ull && w[2] == 0x6DB14ACC9E21C820ull))
            fail("1/pi row 1076");
        if (e == 1040 && !(w[0] == 0x517CC1Bull && w[1] == 0x727220A94FE13ABEull && w[2] == 0x8FA9A6EE06DB14ACull))
            fail("1/pi row 1040");
        if (e == 2047 && !(w[0] == 0x9EEB1FAF97C5ECF4ull && w[2] == 0xED7EC47E35742158ull))
            fail("1/pi row 2047");
        if (e == 885 && !(w[0] == 0 && w[1] == 0 && w[2] == 0))
            fail("1/pi row 885");
        if (e == 886 && !(w[0] == 0 && w[1] == 0 && w[2] == 1))
            fail("1/pi row 886");
    }
    std::printf("};\n\n");
}

void cosPoint64()
{
    std::printf("// VmCosPointTable[j]: cos at 2*pi*j/512 as {g0, g1, f_hi, f_lo}: g1 the power of two\n");
    std::printf("// nearest -sin there, g0 the rest; f_lo cut to 24 significant bits. The sine\n");
    std::printf("// table is this one read a quarter turn back (row j of it is row (j + 384) mod 512).\n");
    std::printf("alignas(64) inline constexpr VmPointRow VmCosPointTable[512] = {\n");
    for (int j = 0; j < 512; ++j) {
        Mp s, c;
        sinCosTurn(j, 512, s, c);
        const Mp d = -s;
        const double g1 = nearestPow2Arith(toD(d));
        const double g0 = toD(d - Mp(g1));
        const double fh = toD(c);
        const double flr = toD(c - Mp(fh));
        const double fl = fromBitsD(bitsD(flr) & ~((uint64_t(1) << 29) - 1));
        std::printf("    {%s, %s, %s, %s},\n", hexD(g0).c_str(), hexD(g1).c_str(), hexD(fh).c_str(),
                    hexD(fl).c_str());
        if (j == 1) {
            expectD(g0, 0x3F6B78B80C84E1EE, "cos point 1 g0");
            expectD(g1, 0xBF90000000000000, "cos point 1 g1");
            expectD(fh, 0x3FEFFF62169B92DB, "cos point 1 fh");
            expectD(fl, 0x3C85DDA3C0000000, "cos point 1 fl");
        }
        if (j == 2)
            expectD(fl, 0xBC81354D40000000, "cos point 2 fl");
        if (j == 64) {
            expectD(g0, 0xBFCA827999FCEF32, "cos point 64 g0");
            expectD(g1, 0xBFE0000000000000, "cos point 64 g1");
            expectD(fl, 0xBC8BDD3400000000, "cos point 64 fl");
        }
        if (j == 128 && !(bitsD(fh) == 0 && bitsD(fl) == 0 && g1 == -1.0 && bitsD(g0) == 0))
            fail("cos point 128");
        if (j == 511)
            expectD(g0, 0xBF6B78B80C84E1EE, "cos point 511 g0");
    }
    std::printf("};\n\n");
    // Sine rows quoted: row 1 of the sine table is row 385 of this one.
    Mp s, c;
    sinCosTurn(1, 512, s, c);
    expectD(toD(c - Mp(1.0)), 0xBF13BD2C8DA49511, "sin point 1 g0");
}

void pi16()
{
    double sn[16], cs[16];
    uint64_t low[16];
    for (int i = 0; i < 16; ++i) {
        Mp s, c;
        sinCosTurn(i, 32, s, c);
        sn[i] = toD(s);
        cs[i] = toD(c);
        const double cl = toD(c - Mp(cs[i]));
        const double sl = toD(s - Mp(sn[i]));
        low[i] = (bitsD(cl) & 0xFFFFFFFF00000000ull) | (bitsD(sl) >> 32);
    }
    std::printf("// sin and cos of i*pi/16, and their low parts packed as the upper halves of two doubles.\n");
    std::printf("alignas(64) inline constexpr double VmSinPi16Table[16] = {\n");
    for (double v : sn)
        std::printf("    %s,\n", hexD(v).c_str());
    std::printf("};\nalignas(64) inline constexpr double VmCosPi16Table[16] = {\n");
    for (double v : cs)
        std::printf("    %s,\n", hexD(v).c_str());
    std::printf("};\nalignas(64) inline constexpr uint64_t VmPi16LowTable[16] = {\n");
    for (uint64_t v : low)
        std::printf("    0x%016llXull,\n", (unsigned long long)v);
    std::printf("};\n\n");
    expectD(sn[1], 0x3FC8F8B83C69A60B, "pi16 sin 1");
    expectD(cs[2], 0x3FED906BCF328D46, "pi16 cos 2");
    if (low[1] != 0x3C756217BC626D19ull || low[4] != 0xBC8BDD34BC8BDD34ull || low[7] != 0xBC626D193C756217ull ||
        low[9] != 0x3C626D193C756217ull || low[15] != 0xBC756217BC626D19ull || low[0] != 0 || low[8] != 0)
        fail("pi16 low");
    if (bitsD(cs[8]) != 0)
        fail("pi16 cos 8");
}

void fourOverPiChunks()
{
    std::printf("// VmFourOverPiChunkTable[k]: the k-th group of 25 bits of 4/pi, times 2^(201 - 25k).\n");
    std::printf("alignas(64) inline constexpr double VmFourOverPiChunkTable[50] = {\n    0.0,\n");
    const Mp t = Mp(4.0) / pi();
    double g[50] = {0};
    for (int k = 1; k < 50; ++k) {
        const auto w = floorModWords(scale2(t, 25 * k - 1), 64, 64); // bits above 2^64 dropped, then mod 2^25
        const uint64_t chunk = w[0] & ((uint64_t(1) << 25) - 1);
        g[k] = std::ldexp(double(chunk), 201 - 25 * k);
        std::printf("    %s,\n", hexD(g[k]).c_str());
    }
    std::printf("};\n\n");
    expectD(g[1], 0x4C745F3060000000, "4/pi 1");
    expectD(g[2], 0x4AEB939100000000, "4/pi 2");
    expectD(g[3], 0x494529FC20000000, "4/pi 3");
    expectD(g[9], 0x3FE458EAE0000000, "4/pi 9");
    expectD(g[10], 0x3E67AEF150000000, "4/pi 10");
    expectD(g[47], 0x046580CC00000000, "4/pi 47");
    expectD(g[49], 0x016AEAFC20000000, "4/pi 49");
}

void sinCosPi32()
{
    std::printf("// VmSinCosPi32Table[i]: sin at i*pi/32 as {g0, f_hi, f_lo, g1}: f_lo rounded to single\n");
    std::printf("// precision, g1 the power of two nearest cos there (-0 where cos is 0), g0 the rest.\n");
    std::printf("alignas(64) inline constexpr VmPi32Row VmSinCosPi32Table[64] = {\n");
    for (int i = 0; i < 64; ++i) {
        Mp s, c;
        sinCosTurn(i, 64, s, c);
        const double fh = toD(s);
        const double fl = double(toF(s - Mp(fh)));
        double g1 = nearestPow2Arith(toD(c));
        double g0;
        if (isZero(c)) {
            g1 = -0.0;
            g0 = i == 48 ? -0.0 : 0.0;
        } else {
            g0 = toD(c - Mp(g1));
        }
        std::printf("    {%s, %s, %s, %s},\n", hexD(g0).c_str(), hexD(fh).c_str(), hexD(fl).c_str(),
                    hexD(g1).c_str());
        if (i == 1) {
            expectD(g0, 0xBF73B92E176D6D31, "pi32 1 g0");
            expectD(fh, 0x3FB917A6BC29B42C, "pi32 1 fh");
            expectD(fl, 0xBC3E2718E0000000, "pi32 1 fl");
        }
        if (i == 8)
            expectD(fl, 0xBC8BDD3420000000, "pi32 8 fl");
        if (i == 15) {
            expectD(g0, 0xBF9BA1650F592F50, "pi32 15 g0");
            expectD(g1, 0x3FC0000000000000, "pi32 15 g1");
        }
        if (i == 48) {
            expectD(g0, 0x8000000000000000, "pi32 48 g0");
            expectD(g1, 0x8000000000000000, "pi32 48 g1");
        }
    }
    std::printf("};\n\n");
}

// Single-precision tangent rows: tan(j*pi/128 + r) ~ w/(c - r) + g(r), |r| <= pi/256.
void tanRows32()
{
    std::printf("// VmTanRowTable[j], j*pi/128 + r for |r| <= pi/256: {poleHi, poleLo, poleWeight, c0Hi,\n");
    std::printf("// c0Lo, c1Pow2, c1Rest, c2, c3, c4}; tan = poleWeight/(pole - r) + polynomial (fitted).\n");
    std::printf("// Two zeros pad each row to 48 bytes for whole-row vector loads.\n");
    std::printf("alignas(64) inline constexpr float VmTanRowTable[128][12] = {\n");
    const Mp h = pi() / Mp(256.0);
    const auto rs = chebPoints(h, 48);
    double worst = 0;
    int worstRow = 0;
    auto roundF = [](const Mp& v) { return double(toF(v)); };
    for (int j = 0; j < 128; ++j) {
        const Mp a = pi() * Mp(double(j)) / Mp(128.0);
        const Mp c = pi() / Mp(2.0) - a;
        const bool pole = j >= 32 && j <= 95;
        // Fitted to the part without the pole, weighted by the whole tangent.
        std::vector<Mp> fs(rs.size()), ws(rs.size());
        for (size_t i = 0; i < rs.size(); ++i) {
            Mp f = mptan(a + rs[i]);
            ws[i] = Mp(1.0) / mpabs(f);
            if (pole)
                f = f - Mp(1.0) / (c - rs[i]);
            fs[i] = f;
        }
        const float poleHi = toF(c);
        const float poleLo = toF(c - Mp(double(poleHi)));
        const bool odd = j == 0 || j == 64;
        Mp c0;
        {
            Mp t = j == 0 ? Mp(0.0) : mptan(a);
            if (pole && j != 64)
                t = t - Mp(1.0) / c;
            c0 = t;
        }
        Mp fixedC1 = j == 0 ? Mp(1.0) : Mp(1.0) / Mp(3.0);
        Fit fit = fitRow(rs, fs, ws, 4, odd, roundF, odd ? 0.0 : double(toF(c0)), odd, fixedC1);
        if (fit.worstRel > worst) {
            worst = fit.worstRel;
            worstRow = j;
        }
        std::printf("    {%s, %s, %s, %s, %s, %s, %s, %s, %s, %s, 0.0f, 0.0f},\n", hexF(poleHi).c_str(), hexF(poleLo).c_str(),
                    pole ? "1.0f" : "0.0f", hexF(float(fit.c0hi)).c_str(), hexF(float(fit.c0lo)).c_str(),
                    hexF(float(fit.c1pow2)).c_str(), hexF(float(fit.c1rest)).c_str(),
                    hexF(float(fit.c[2])).c_str(), hexF(float(fit.c[3])).c_str(), hexF(float(fit.c[4])).c_str());
        if (j == 1) {
            expectF(poleHi, 0x3FC5EB9B, "tan32 1 poleHi");
            expectF(poleLo, 0x32DE638C, "tan32 1 poleLo");
            expectF(float(fit.c0hi), 0x3CC91A31, "tan32 1 c0Hi");
        }
        if (j == 96)
            expectF(float(fit.c0hi), 0xBF800000, "tan32 96 c0Hi");
        const float p2 = float(fit.c1pow2);
        const float wantP2 = j <= 25 || j >= 103 ? 1.0f : (j <= 31 || j >= 96) ? 2.0f
                                                        : (j <= 33 || j == 95)  ? 0.5f
                                                                                : 0.25f;
        if (p2 != wantP2)
            fail("tan32 c1Pow2 row " + std::to_string(j));
    }
    std::printf("};\n\n");
    std::fprintf(stderr, "VmTanRowTable: worst relative fit error %.3g (row %d), %.3f bits\n", worst, worstRow,
                 -std::log2(worst));
}

// Double-precision tangent nodes: tan(j*pi/256 + r) (minus 1/(pi/2 - c - r) on
// rows 64..191) for |r| <= pi/512, degree 7.
void tanNodes64()
{
    std::printf("// vmTanNodeTable_64f[j], j*pi/256 + r for |r| <= pi/512: {poleDistHi, poleDistLo,\n");
    std::printf("// poleFlag, valueHi, valueLo, slopePow2, slopeRest, coef2 .. coef7} (fitted).\n");
    std::printf("alignas(64) inline constexpr double vmTanNodeTable_64f[256][13] = {\n");
    const Mp h = pi() / Mp(512.0);
    const auto rs = chebPoints(h, 64);
    double worst = 0;
    int worstRow = 0;
    auto roundD = [](const Mp& v) { return toD(v); };
    for (int j = 0; j < 256; ++j) {
        const Mp cj = pi() * Mp(double(j)) / Mp(256.0);
        const Mp d = pi() / Mp(2.0) - cj;
        const bool pole = j >= 64 && j <= 191;
        std::vector<Mp> fs(rs.size()), ws(rs.size());
        for (size_t i = 0; i < rs.size(); ++i) {
            Mp f = mptan(cj + rs[i]);
            ws[i] = Mp(1.0) / mpabs(f);
            if (pole)
                f = f - Mp(1.0) / (d - rs[i]);
            fs[i] = f;
        }
        const double pdh = toD(d);
        const double pdl = toD(d - Mp(pdh));
        const bool odd = j == 0 || j == 128;
        double vh = 0;
        if (!odd) {
            Mp v = mptan(cj);
            if (pole)
                v = v - Mp(1.0) / d;
            vh = toD(v);
        }
        Mp fixedC1 = j == 0 ? Mp(1.0) : Mp(1.0) / Mp(3.0);
        Fit fit = fitRow(rs, fs, ws, 7, odd, roundD, vh, odd, fixedC1);
        if (fit.worstRel > worst) {
            worst = fit.worstRel;
            worstRow = j;
        }
        std::printf("    {%s, %s, %s, %s, %s, %s, %s", hexD(pdh).c_str(), hexD(pdl).c_str(), pole ? "1.0" : "0.0",
                    hexD(fit.c0hi).c_str(), hexD(fit.c0lo).c_str(), hexD(fit.c1pow2).c_str(),
                    hexD(fit.c1rest).c_str());
        for (int k = 2; k <= 7; ++k)
            std::printf(", %s", hexD(fit.c[k]).c_str());
        std::printf("},\n");
        if (j == 0 && !(pdh == 1.5707963267948966 && fit.c1pow2 == 1.0 && fit.c1rest == 0))
            fail("tan64 row 0");
        if (j == 64) {
            if (vh != -0.2732395447351627 || fit.c1pow2 != 0.5)
                fail("tan64 row 64");
        }
        if (j == 128 && !(fit.c1pow2 == 0.25 && fit.c1rest == 0.08333333333333333))
            fail("tan64 row 128");
        if (j == 192 && !(vh == -1.0 && fit.c1pow2 == 2.0))
            fail("tan64 row 192");
    }
    std::printf("};\n\n");
    std::fprintf(stderr, "vmTanNodeTable_64f: worst relative fit error %.3g (row %d), %.3f bits\n", worst, worstRow,
                 -std::log2(worst));
}

} // namespace

int main()
{
    mpfr_set_default_prec(kPrec);
    std::printf("// Generated by tools/tablegen/trig_tables.cpp (MPFR); do not edit by hand.\n");
    std::printf("// Included by vmath/trig/trig_tables.h, which declares the row types.\n\n");
    twoOverPiWindow32();
    cosTurn32();
    twoOverPiRows();
    invPiWindow64();
    cosPoint64();
    pi16();
    fourOverPiChunks();
    sinCosPi32();
    tanRows32();
    tanNodes64();
    return 0;
}
