// Generator of vmath/pow/pow_tables.inc: the constant tables of the power
// kernels, every entry by its rule, from MPFR.
//
//   g++ -O2 -std=c++20 tools/tablegen/pow_tables.cpp -lmpfr -lgmp -o /tmp/pow_tables
//   /tmp/pow_tables > vmath/pow/pow_tables.inc
//
// Each transcendental value is bracketed: computed rounded down and rounded
// up at 256 bits, and both bounds must give the same stored value (so no
// entry rests on a guess at a rounding boundary). The rows the kernels'
// documentation quotes are checked as the tables are built; a mismatch stops
// the generator. Two entries deliberately leave their rule (one unit in the
// last place): they are set after the rule and checked against the rule's
// value, so that a changed rule cannot hide them.
#include <gmp.h>
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr mpfr_prec_t kPrec = 256;

struct Mp {
    mpfr_t v;
    explicit Mp(mpfr_prec_t p = kPrec) { mpfr_init2(v, p); mpfr_set_ui(v, 0, MPFR_RNDN); }
    Mp(const Mp&) = delete;
    Mp& operator=(const Mp&) = delete;
    ~Mp() { mpfr_clear(v); }
};

// An exact value known between two bounds (equal when it is representable).
struct Bracket {
    Mp lo, hi;
};

void bracket(Bracket& b, const std::function<void(mpfr_ptr, mpfr_rnd_t)>& f)
{
    f(b.lo.v, MPFR_RNDD);
    f(b.hi.v, MPFR_RNDU);
    if (mpfr_cmp(b.lo.v, b.hi.v) > 0) {
        std::fprintf(stderr, "bracket out of order\n");
        std::exit(1);
    }
}

[[noreturn]] void fail(const char* what, int i)
{
    std::fprintf(stderr, "%s: entry %d does not round the same from both bounds\n", what, i);
    std::exit(1);
}

double toDouble(const Bracket& b, mpfr_rnd_t r, const char* what, int i)
{
    const double lo = mpfr_get_d(b.lo.v, r), hi = mpfr_get_d(b.hi.v, r);
    if (std::bit_cast<uint64_t>(lo) != std::bit_cast<uint64_t>(hi))
        fail(what, i);
    return lo;
}

float toFloat(const Bracket& b, mpfr_rnd_t r, const char* what, int i)
{
    const float lo = mpfr_get_flt(b.lo.v, r), hi = mpfr_get_flt(b.hi.v, r);
    if (std::bit_cast<uint32_t>(lo) != std::bit_cast<uint32_t>(hi))
        fail(what, i);
    return lo;
}

// Rounded to `bits` significant bits (as a double).
double toBits(const Bracket& b, int bits, mpfr_rnd_t r, const char* what, int i)
{
    Mp lo(bits), hi(bits);
    mpfr_set(lo.v, b.lo.v, r);
    mpfr_set(hi.v, b.hi.v, r);
    if (mpfr_cmp(lo.v, hi.v) != 0)
        fail(what, i);
    return mpfr_get_d(lo.v, MPFR_RNDN); // exact: bits <= 53
}

// Rounded to a multiple of 2^-k (RNDZ: toward zero, RNDN: to nearest).
double toMultiple(const Bracket& b, int k, mpfr_rnd_t r, const char* what, int i)
{
    Mp lo, hi;
    mpfr_mul_2si(lo.v, b.lo.v, k, MPFR_RNDN);
    mpfr_mul_2si(hi.v, b.hi.v, k, MPFR_RNDN);
    mpfr_rint(lo.v, lo.v, r);
    mpfr_rint(hi.v, hi.v, r);
    if (mpfr_cmp(lo.v, hi.v) != 0)
        fail(what, i);
    mpfr_mul_2si(lo.v, lo.v, -k, MPFR_RNDN);
    return mpfr_get_d(lo.v, MPFR_RNDN); // exact for the tables' magnitudes
}

// The bracket of (exact - v).
void minus(Bracket& out, const Bracket& b, double v)
{
    mpfr_sub_d(out.lo.v, b.lo.v, v, MPFR_RNDD);
    mpfr_sub_d(out.hi.v, b.hi.v, v, MPFR_RNDU);
    if (mpfr_zero_p(out.lo.v))
        mpfr_set_ui(out.lo.v, 0, MPFR_RNDN);
    if (mpfr_zero_p(out.hi.v))
        mpfr_set_ui(out.hi.v, 0, MPFR_RNDN);
}

// log2(a / b) for positive doubles a, b (bracketed; exact 0 when a == b).
void log2Ratio(Bracket& out, double a, double b)
{
    bracket(out, [&](mpfr_ptr x, mpfr_rnd_t rnd) {
        mpfr_set_d(x, a, MPFR_RNDN);
        mpfr_div_d(x, x, b, rnd); // log2 is increasing: round the ratio the same way
        mpfr_log2(x, x, rnd);
    });
}

// v - 1, an exact zero as +0.
void subOne(Bracket& v)
{
    mpfr_sub_ui(v.lo.v, v.lo.v, 1, MPFR_RNDD);
    mpfr_sub_ui(v.hi.v, v.hi.v, 1, MPFR_RNDU);
    if (mpfr_zero_p(v.lo.v))
        mpfr_set_ui(v.lo.v, 0, MPFR_RNDN);
    if (mpfr_zero_p(v.hi.v))
        mpfr_set_ui(v.hi.v, 0, MPFR_RNDN);
}

// Rounded to nearest, ties to even, as an integer.
long roundRatio(long p, long q) // p/q > 0
{
    Mp x;
    mpfr_set_si(x.v, p, MPFR_RNDN);
    mpfr_div_si(x.v, x.v, q, MPFR_RNDN); // 256 bits: the halfway cases are exact
    mpfr_rint(x.v, x.v, MPFR_RNDN);
    return mpfr_get_si(x.v, MPFR_RNDN);
}

// The rational p/q (q a power of two or small) rounded to `bits` significant bits.
double rationalBits(long double p, long double q, int bits, const char* what, int i)
{
    Bracket b;
    bracket(b, [&](mpfr_ptr x, mpfr_rnd_t rnd) {
        mpfr_set_ld(x, p, MPFR_RNDN);
        mpfr_div_d(x, x, double(q), rnd);
    });
    return toBits(b, bits, MPFR_RNDN, what, i);
}

uint32_t bitsF(float f) { return std::bit_cast<uint32_t>(f); }
uint64_t bitsD(double d) { return std::bit_cast<uint64_t>(d); }
float fb(uint32_t b) { return std::bit_cast<float>(b); }
double db(uint64_t b) { return std::bit_cast<double>(b); }

template <class T>
void expect(const char* table, int i, T got, T want)
{
    bool same;
    if constexpr (sizeof(T) == 4)
        same = bitsF(got) == bitsF(want);
    else
        same = bitsD(got) == bitsD(want);
    if (!same) {
        std::fprintf(stderr, "%s[%d] = %a, documented %a\n", table, i, double(got), double(want));
        std::exit(1);
    }
}

// ---- output -------------------------------------------------------------------------

std::string hexD(double d)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a", d);
    return buf;
}
std::string hexF(float f) { return hexD(double(f)) + "f"; }

void emit(const char* decl, const char* rule, const std::vector<std::string>& items, int perLine)
{
    std::printf("\n// %s\n%s = {", rule, decl);
    for (size_t i = 0; i < items.size(); ++i) {
        if (i % perLine == 0)
            std::printf("\n   ");
        std::printf(" %s,", items[i].c_str());
    }
    std::printf("\n};\n");
}

std::vector<std::string> dv(const std::vector<double>& v)
{
    std::vector<std::string> s;
    for (double d : v)
        s.push_back(hexD(d));
    return s;
}
std::vector<std::string> fv(const std::vector<float>& v)
{
    std::vector<std::string> s;
    for (float f : v)
        s.push_back(hexF(f));
    return s;
}
std::vector<std::string> dpairs(const std::vector<double>& h, const std::vector<double>& l)
{
    std::vector<std::string> s;
    for (size_t i = 0; i < h.size(); ++i)
        s.push_back("{" + hexD(h[i]) + ", " + hexD(l[i]) + "}");
    return s;
}
std::vector<std::string> fpairs(const std::vector<float>& h, const std::vector<float>& l)
{
    std::vector<std::string> s;
    for (size_t i = 0; i < h.size(); ++i)
        s.push_back("{" + hexF(h[i]) + ", " + hexF(l[i]) + "}");
    return s;
}

// 1/ln 2 cut toward zero to 23 significant bits.
const double kL = db(0x3FF7154740000000ull);
// The scale of the exponential tables scaled down (half the chord's error).
const double kF = db(0x3FEFFFFFFC27DD9Eull);

// ---- the tables -----------------------------------------------------------------------

// 2^(j/2048) rounded to double, j = 0..2048.
std::vector<double> twoPow2048()
{
    std::vector<double> d(2049);
    for (int j = 0; j <= 2048; ++j) {
        Bracket b;
        bracket(b, [&](mpfr_ptr x, mpfr_rnd_t rnd) {
            mpfr_set_si(x, j, MPFR_RNDN);
            mpfr_div_2ui(x, x, 11, MPFR_RNDN);
            mpfr_exp2(x, x, rnd);
        });
        d[j] = toDouble(b, MPFR_RNDN, "2^(j/2048)", j);
    }
    return d;
}

// Pairs (hi, lo) of 2^(j/128): hi to nearest double, lo = the rest cut toward
// zero (within one unit of the rest; the rule that gives the quoted rows).
void exp2Pairs(std::vector<double>& hi, std::vector<double>& lo)
{
    hi.assign(128, 0);
    lo.assign(128, 0);
    for (int j = 0; j < 128; ++j) {
        Bracket b, t;
        bracket(b, [&](mpfr_ptr x, mpfr_rnd_t rnd) {
            mpfr_set_si(x, j, MPFR_RNDN);
            mpfr_div_2ui(x, x, 7, MPFR_RNDN);
            mpfr_exp2(x, x, rnd);
        });
        hi[j] = toDouble(b, MPFR_RNDN, "vmPowExp2Table_64f", j);
        minus(t, b, hi[j]);
        lo[j] = toDouble(t, MPFR_RNDZ, "vmPowExp2Table_64f", j);
    }
}

// The three-step log2 reduction of the double routines: reciprocals and
// pairs (high on a grid of 2^-42, rest to nearest).
struct Reduction {
    std::vector<double> r, hi, lo;
};

void reductionPairs(Reduction& t, double num, const char* name, bool minusOneFromHalf)
{
    const int n = int(t.r.size());
    t.hi.assign(n, 0);
    t.lo.assign(n, 0);
    for (int i = 0; i < n; ++i) {
        Bracket v, rest;
        log2Ratio(v, num, t.r[i]);
        if (minusOneFromHalf && i >= n / 2)
            subOne(v);
        t.hi[i] = toMultiple(v, 42, MPFR_RNDZ, name, i);
        minus(rest, v, t.hi[i]);
        t.lo[i] = toDouble(rest, MPFR_RNDN, name, i);
    }
}

// (2^r c_j)^(k/2) or ^(2/3) values, c_j = (65 + 2j)/64, bracketed.
void twoThirds(Bracket& b, int r, int j)
{
    bracket(b, [&](mpfr_ptr x, mpfr_rnd_t rnd) {
        mpfr_set_si(x, 65 + 2 * j, MPFR_RNDN);
        mpfr_mul_2si(x, x, r - 6, MPFR_RNDN);
        mpfr_sqr(x, x, MPFR_RNDN); // exact at 256 bits
        mpfr_cbrt(x, x, rnd);
    });
}
void threeHalves(Bracket& b, int r, int j)
{
    bracket(b, [&](mpfr_ptr x, mpfr_rnd_t rnd) {
        mpfr_set_si(x, 65 + 2 * j, MPFR_RNDN);
        mpfr_mul_2si(x, x, r - 6, MPFR_RNDN);
        Mp s;
        mpfr_sqrt(s.v, x, rnd);
        mpfr_mul(x, x, s.v, rnd);
    });
}

} // namespace

int main()
{
    std::printf("// Generated by tools/tablegen/pow_tables.cpp (MPFR); do not edit by hand.\n"
                "// Included by vmath/pow/pow_tables.h, which declares the pair types.\n");

    // ---- exponential tables of 2048 entries --------------------------------------------
    // Two tables that differ in entry 0 only: one starts with F itself (the
    // kernels that round their result to single precision), the other with
    // exactly 1.0 (so that 1^y gives exactly 1 in double precision).
    const std::vector<double> d2048 = twoPow2048();
    std::vector<double> expF(2049), expOne(2049);
    for (int j = 0; j <= 2048; ++j) {
        expF[j] = d2048[j] * kF; // one rounding: the rule's product
        expOne[j] = expF[j];
    }
    expect("vmPowExpTableF_64f", 1242, expF[1242], db(0x3FF85C2C5C967FB4ull)); // the rule's value
    expF[1242] = db(0x3FF85C2C5C967FB5ull);
    expOne[1242] = expF[1242];
    expOne[0] = 1.0;
    expect("vmPowExpTableF_64f", 0, expF[0], db(0x3FEFFFFFFC27DD9Eull));
    expect("vmPowExpTableF_64f", 2048, expF[2048], 2 * kF);
    expect("vmPowExpTableOne_64f", 1, expOne[1], db(0x3FF00162F1A4047Dull));
    expect("vmPowExpTableOne_64f", 2047, expOne[2047], 1.9993231986762945);
    expect("vmPowExpTableOne_64f", 1024, expOne[1024], db(0x3FF6A09E63C75876ull));
    expect("vmPowExpTableOne_64f", 2047, expOne[2047], db(0x3FFFFD3A52872E44ull));

    // ---- log2 reduction of the double-precision vector paths -----------------------------
    std::vector<double> rc(1025), lh(1025), ll(1025);
    for (int i = 0; i <= 1024; ++i) {
        Bracket b, v, rest;
        bracket(b, [&](mpfr_ptr x, mpfr_rnd_t rnd) {
            mpfr_set_d(x, kL, MPFR_RNDN);
            mpfr_mul_ui(x, x, 1024, MPFR_RNDN);
            mpfr_div_ui(x, x, 1024 + i, rnd);
        });
        rc[i] = toBits(b, 23, MPFR_RNDN, "vmPowLog2Rcp_64f", i);
        log2Ratio(v, kL, rc[i]);
        if (i >= 512)
            subOne(v);
        lh[i] = toBits(v, 21, MPFR_RNDZ, "vmPowLog2Table_64f", i);
        minus(rest, v, lh[i]);
        ll[i] = toDouble(rest, MPFR_RNDN, "vmPowLog2Table_64f", i);
    }
    expect("vmPowLog2Rcp_64f", 0, rc[0], kL);
    expect("vmPowLog2Rcp_64f", 1, rc[1], db(0x3FF70F8340000000ull));
    expect("vmPowLog2Rcp_64f", 512, rc[512], db(0x3FEEC709C0000000ull));
    expect("vmPowLog2Rcp_64f", 1024, rc[1024], kL / 2);
    expect("vmPowLog2Table_64f", 0, lh[0], 0.0);
    expect("vmPowLog2Table_64f", 0, ll[0], 0.0);
    expect("vmPowLog2Table_64f", 1, lh[1], db(0x3F5712E100000000ull));
    expect("vmPowLog2Table_64f", 1, ll[1], db(0x3E0EE8A22F7C5987ull));
    expect("vmPowLog2Table_64f", 1, ll[1], 8.995622848800516e-10);
    expect("vmPowLog2Table_64f", 511, lh[511], db(0x3FE2B05000000000ull));
    expect("vmPowLog2Table_64f", 511, ll[511], db(0x3E9970145DF6A281ull));
    expect("vmPowLog2Table_64f", 512, lh[512], db(0xBFDA8FF900000000ull));
    expect("vmPowLog2Table_64f", 512, ll[512], db(0xBE86302155DF0DE3ull));
    expect("vmPowLog2Table_64f", 1023, lh[1023], -0.0007045930251479149);
    expect("vmPowLog2Table_64f", 1023, ll[1023], -2.772500466376389e-10);
    expect("vmPowLog2Table_64f", 1024, lh[1024], 0.0);
    expect("vmPowLog2Table_64f", 1024, ll[1024], 0.0);

    std::vector<double> eh, el;
    exp2Pairs(eh, el);
    expect("vmPowExp2Table_64f", 0, eh[0], 1.0);
    expect("vmPowExp2Table_64f", 0, el[0], 0.0);
    expect("vmPowExp2Table_64f", 1, eh[1], db(0x3FF0163DA9FB3335ull));
    expect("vmPowExp2Table_64f", 1, el[1], db(0x3C9B61299AB8CDB7ull));
    expect("vmPowExp2Table_64f", 64, eh[64], db(0x3FF6A09E667F3BCDull));
    expect("vmPowExp2Table_64f", 64, el[64], db(0xBC9BDD3413B26455ull));

    // ---- three-step log2 reduction of the double routines (and the single Powx routine) ----
    Reduction s1, s2, s3;
    s1.r.resize(33);
    s2.r.resize(33);
    s3.r.resize(129);
    for (int i = 0; i <= 32; ++i) {
        s1.r[i] = rationalBits(32, 32 + i, 15, "vmPowLog2Step1_64f", i);
        s2.r[i] = i <= 14 ? rationalBits(512, 512 + i, 15, "vmPowLog2Step2_64f", i)
                          : rationalBits(1024, 1024 - (32 - i), 15, "vmPowLog2Step2_64f", i);
    }
    for (int i = 0; i <= 128; ++i) {
        s3.r[i] = i <= 60 ? rationalBits((long double)kL * 32768, 32768 + i, 23, "vmPowLog2Step3_64f", i)
                          : rationalBits((long double)kL * 65536, 65536 - (128 - i), 23, "vmPowLog2Step3_64f", i);
    }
    reductionPairs(s1, 1.0, "vmPowLog2Step1_64f", true);
    reductionPairs(s2, 1.0, "vmPowLog2Step2_64f", false);
    reductionPairs(s3, kL, "vmPowLog2Step3_64f", false);
    expect("vmPowLog2Step1_64f", 0, s1.r[0], 1.0);
    expect("vmPowLog2Step1_64f", 1, s1.r[1], 0.969696044921875);
    expect("vmPowLog2Step1_64f", 16, s1.r[16], 0.666656494140625);
    expect("vmPowLog2Step1_64f", 32, s1.r[32], 0.5);
    expect("vmPowLog2Step2_64f", 1, s2.r[1], 0.998046875);
    expect("vmPowLog2Step2_64f", 14, s2.r[14], 0.973388671875);
    expect("vmPowLog2Step2_64f", 15, s2.r[15], 1.01690673828125);
    expect("vmPowLog2Step2_64f", 16, s2.r[16], 1.015869140625);
    expect("vmPowLog2Step2_64f", 31, s2.r[31], 1.0009765625);
    expect("vmPowLog2Step2_64f", 32, s2.r[32], 1.0);
    expect("vmPowLog2Step3_64f", 0, s3.r[0], kL);
    expect("vmPowLog2Step3_64f", 128, s3.r[128], kL);
    expect("vmPowLog2Step3_64f", 1, s3.r[1], 1.4426507949829102);
    expect("vmPowLog2Step3_64f", 1, s3.r[1], db(0x3FF7151900000000ull));
    expect("vmPowLog2Step3_64f", 60, s3.r[60], db(0x3FF70A7A40000000ull));
    expect("vmPowLog2Step3_64f", 61, s3.r[61], db(0x3FF71B5380000000ull));
    expect("vmPowLog2Step3_64f", 64, s3.r[64], 1.4441051483154297);
    expect("vmPowLog2Step3_64f", 127, s3.r[127], 1.4427168369293213);
    expect("vmPowLog2Step1_64f", 1, s1.hi[1], 0.0443954952202148);
    expect("vmPowLog2Step1_64f", 1, s1.hi[1], db(0x3FA6BB01A01F0000ull));
    expect("vmPowLog2Step1_64f", 1, s1.lo[1], db(0x3D3C995E7439DB71ull));
    expect("vmPowLog2Step1_64f", 16, s1.hi[16], -0.4150154853314234);
    expect("vmPowLog2Step2_64f", 15, s2.hi[15], -0.02418737399489146);
    expect("vmPowLog2Step2_64f", 15, s2.hi[15], db(0xBF98C49331230000ull));
    expect("vmPowLog2Step2_64f", 15, s2.lo[15], db(0xBD49AD075EFCABFAull));
    expect("vmPowLog2Step3_64f", 64, s3.hi[64], -0.001409557215993118);
    expect("vmPowLog2Step3_64f", 1, s3.hi[1], db(0x3F07201750000000ull));
    expect("vmPowLog2Step3_64f", 1, s3.lo[1], db(0x3D099925641F4F36ull));
    for (const Reduction* t : {&s1, &s2, &s3}) {
        const size_t last = t->r.size() - 1;
        if (t->hi[0] != 0 || t->lo[0] != 0 || t->hi[last] != 0 || t->lo[last] != 0) {
            std::fprintf(stderr, "a reduction table's end rows are not (0, 0)\n");
            return 1;
        }
    }

    // ---- the single-precision routine of the power of two vectors ------------------------------
    const double c32 = 1.44140625;
    std::vector<float> t1(9), t2(9), t3(17), h1(9), l1(9), h2(9), l2(9), h3(17), l3(17);
    for (int i = 0; i <= 8; ++i) {
        t1[i] = float(roundRatio(1024, 8 + i)) / 128;
        t2[i] = i <= 2 ? float(roundRatio(64 * 32, 32 + i)) / 64 : float(roundRatio(64 * 64, 64 - (8 - i))) / 64;
    }
    for (int k = 0; k <= 16; ++k) {
        // 512 c = 738
        t3[k] = k <= 4 ? float(roundRatio(738 * 256, 256 + k)) / 512 : float(roundRatio(738 * 512, 512 - (16 - k))) / 512;
    }
    auto split17 = [](Bracket& v, float& h, float& l, const char* name, int i) {
        Bracket rest;
        h = float(toMultiple(v, 17, MPFR_RNDZ, name, i));
        minus(rest, v, double(h));
        l = toFloat(rest, MPFR_RNDN, name, i);
    };
    for (int i = 0; i <= 8; ++i) {
        Bracket v1, v2;
        log2Ratio(v1, 1.0, t1[i]);
        if (i >= 4)
            subOne(v1);
        split17(v1, h1[i], l1[i], "vmPowSpecialStep1_32f", i);
        log2Ratio(v2, 1.0, t2[i]);
        split17(v2, h2[i], l2[i], "vmPowSpecialStep2_32f", i);
    }
    for (int k = 0; k <= 16; ++k) {
        Bracket v3;
        log2Ratio(v3, c32, t3[k]);
        split17(v3, h3[k], l3[k], "vmPowSpecialStep3_32f", k);
    }
    const float t1Want[9] = {1.0f, 0.890625f, 0.796875f, 0.7265625f, 0.6640625f, 0.6171875f, 0.5703125f, 0.53125f, 0.5f};
    const float t2Want[9] = {1.0f, 0.96875f, 0.9375f, 1.078125f, 1.0625f, 1.046875f, 1.03125f, 1.015625f, 1.0f};
    for (int i = 0; i <= 8; ++i) {
        expect("vmPowSpecialStep1_32f", i, t1[i], t1Want[i]);
        expect("vmPowSpecialStep2_32f", i, t2[i], t2Want[i]);
    }
    expect("vmPowSpecialStep3_32f", 0, t3[0], float(c32));
    expect("vmPowSpecialStep3_32f", 16, t3[16], float(c32));
    expect("vmPowSpecialStep3_32f", 1, t3[1], 1.435546875f);
    expect("vmPowSpecialStep3_32f", 5, t3[5], 1.47265625f);
    expect("vmPowSpecialStep3_32f", 15, t3[15], 1.443359375f);

    std::vector<float> p2h(128), p2l(128);
    for (int j = 0; j < 128; ++j) {
        Bracket b, rest;
        bracket(b, [&](mpfr_ptr x, mpfr_rnd_t rnd) {
            mpfr_set_si(x, j, MPFR_RNDN);
            mpfr_div_2ui(x, x, 7, MPFR_RNDN);
            mpfr_exp2(x, x, rnd);
        });
        p2h[j] = float(toMultiple(b, 22, MPFR_RNDN, "vmPowSpecialExp2_32f", j));
        minus(rest, b, double(p2h[j]));
        p2l[j] = toFloat(rest, MPFR_RNDN, "vmPowSpecialExp2_32f", j);
    }
    expect("vmPowSpecialExp2_32f", 0, p2h[0], 1.0f);
    expect("vmPowSpecialExp2_32f", 0, p2l[0], 0.0f);

    // ---- two-thirds powers ----------------------------------------------------------------
    std::vector<float> rz23(32), p23h(96), p23l(96);
    std::vector<double> p23dh(96), p23dl(96);
    int belowNearest = 0;
    for (int j = 0; j < 32; ++j) {
        Bracket b;
        bracket(b, [&](mpfr_ptr x, mpfr_rnd_t rnd) {
            mpfr_set_si(x, 64, MPFR_RNDN);
            mpfr_div_si(x, x, 65 + 2 * j, rnd);
        });
        rz23[j] = toFloat(b, MPFR_RNDZ, "vmPow2o3RcpZ_32f", j);
        belowNearest += bitsF(toFloat(b, MPFR_RNDN, "vmPow2o3RcpZ_32f", j)) != bitsF(rz23[j]);
    }
    if (belowNearest != 15) {
        std::fprintf(stderr, "vmPow2o3RcpZ_32f: %d entries below the nearest float, documented 15\n", belowNearest);
        return 1;
    }
    for (int i = 0; i < 96; ++i) {
        Bracket b, rest, restD;
        twoThirds(b, i / 32, i % 32);
        p23h[i] = toFloat(b, MPFR_RNDN, "vmPow2o3Table_32f", i);
        minus(rest, b, double(p23h[i]));
        p23l[i] = toFloat(rest, MPFR_RNDN, "vmPow2o3Table_32f", i);
        p23dh[i] = toDouble(b, MPFR_RNDN, "vmPow2o3Table_64f", i);
        minus(restD, b, p23dh[i]);
        p23dl[i] = toDouble(restD, MPFR_RNDN, "vmPow2o3Table_64f", i);
    }
    expect("vmPow2o3RcpZ_32f", 0, rz23[0], fb(0x3F7C0FC0u));
    expect("vmPow2o3RcpZ_32f", 31, rz23[31], fb(0x3F010204u));
    expect("vmPow2o3Table_32f", 0, p23h[0], fb(0x3F815473u));
    expect("vmPow2o3Table_32f", 0, p23l[0], fb(0x33300297u));
    expect("vmPow2o3Table_32f", 1, p23h[1], fb(0x3F83F82Au));
    expect("vmPow2o3Table_32f", 1, p23l[1], fb(0xB36DF18Au));
    expect("vmPow2o3Table_32f", 32, p23h[32], fb(0x3FCD4C64u));
    expect("vmPow2o3Table_32f", 32, p23l[32], fb(0xB33427D4u));
    expect("vmPow2o3Table_32f", 95, p23h[95], fb(0x407EAA38u));
    expect("vmPow2o3Table_32f", 95, p23l[95], fb(0x33FBE9B2u));
    expect("vmPow2o3Table_64f", 0, p23dh[0], 1.0103897266113473);
    expect("vmPow2o3Table_64f", 0, p23dl[0], -6.169095281764949e-17);
    expect("vmPow2o3Table_64f", 95, p23dh[95], 3.979139445309);
    expect("vmPow2o3Table_64f", 95, p23dl[95], -1.9650919830180775e-16);

    // ---- three-halves powers ----------------------------------------------------------------
    std::vector<float> p32h(64), p32l(64);
    std::vector<double> p32dh(64), p32dl(64);
    for (int j = 0; j < 64; ++j) {
        Bracket b, rest, restD;
        threeHalves(b, j / 32, j % 32);
        p32h[j] = toFloat(b, MPFR_RNDN, "vmPow3o2Table_32f", j);
        minus(rest, b, double(p32h[j]));
        p32l[j] = toFloat(rest, MPFR_RNDN, "vmPow3o2Table_32f", j);
        p32dh[j] = toDouble(b, MPFR_RNDN, "vmPow3o2Table_64f", j);
        minus(restD, b, p32dh[j]);
        p32dl[j] = toDouble(restD, MPFR_RNDN, "vmPow3o2Table_64f", j);
    }
    // Pair 56: the rest lies almost halfway between two doubles; the table
    // keeps the other neighbour.
    if (bitsD(p32dl[56]) != 0xBCBB570206A812D5ull && bitsD(p32dl[56]) != 0xBCBB570206A812D7ull) {
        std::fprintf(stderr, "vmPow3o2Table_64f[56]: rule gives %a\n", p32dl[56]);
        return 1;
    }
    p32dl[56] = db(0xBCBB570206A812D6ull);
    expect("vmPow3o2Table_32f", 0, p32h[0], fb(0x3F8302FEu));
    expect("vmPow3o2Table_32f", 0, p32l[0], fb(0x30BE8377u));
    expect("vmPow3o2Table_32f", 1, p32h[1], fb(0x3F891ACBu));
    expect("vmPow3o2Table_32f", 1, p32l[1], fb(0xB2145A60u));
    expect("vmPow3o2Table_32f", 31, p32h[31], fb(0x4032E6F4u));
    expect("vmPow3o2Table_32f", 31, p32l[31], fb(0x3372457Au));
    expect("vmPow3o2Table_32f", 32, p32h[32], fb(0x4039474Cu));
    expect("vmPow3o2Table_32f", 32, p32l[32], fb(0x33541B67u));
    expect("vmPow3o2Table_32f", 63, p32h[63], fb(0x40FD0181u));
    expect("vmPow3o2Table_32f", 63, p32l[63], fb(0xB47F3F3Fu));
    expect("vmPow3o2Table_64f", 0, p32dh[0], db(0x3FF0605FC05F41BCull));
    expect("vmPow3o2Table_64f", 0, p32dl[0], db(0xBC9CF0D581DCD522ull));
    expect("vmPow3o2Table_64f", 1, p32dh[1], db(0x3FF123595DAE9681ull));
    expect("vmPow3o2Table_64f", 1, p32dl[1], db(0x3C923BC1FCFE75C9ull));
    expect("vmPow3o2Table_64f", 31, p32dh[31], db(0x40065CDE87922BCDull));
    expect("vmPow3o2Table_64f", 31, p32dl[31], db(0xBC937726842087DDull));
    expect("vmPow3o2Table_64f", 32, p32dh[32], db(0x400728E986A0DB37ull));
    expect("vmPow3o2Table_64f", 32, p32dl[32], db(0x3C65B3F98F1A5162ull));
    expect("vmPow3o2Table_64f", 63, p32dh[63], db(0x401FA030100C0C0Eull));
    expect("vmPow3o2Table_64f", 63, p32dl[63], db(0x3C9218E3F5F3640Dull));

    // ---- output ---------------------------------------------------------------------------
    emit("alignas(64) inline constexpr double vmPowExpTableF_64f[2049]",
         "[j] = d(j) F rounded, d(j) = 2^(j/2048) rounded, F = 0x3FEFFFFFFC27DD9E; [1242] one unit above the "
         "rule; [2048] = 2F is never read",
         dv(expF), 4);
    emit("alignas(64) inline constexpr double vmPowExpTableOne_64f[2049]",
         "The same with [0] = 1.0 exactly (so that 1^y is exactly 1)", dv(expOne), 4);
    emit("alignas(64) inline constexpr double vmPowLog2Rcp_64f[1025]",
         "[i] = L/(1 + i/1024) to 23 significant bits, L = 1/ln 2 cut to 23 significant bits", dv(rc), 4);
    emit("alignas(64) inline constexpr VmPowPair_64f vmPowLog2Table_64f[1025]",
         "[i] = v = log2(L/rc[i]) - (i >= 512): hi cut to 21 significant bits, lo = the rest rounded",
         dpairs(lh, ll), 2);
    emit("alignas(64) inline constexpr VmPowPair_64f vmPowExp2Table_64f[128]",
         "[j] = 2^(j/128): hi rounded, lo = the rest cut toward zero", dpairs(eh, el), 2);
    emit("alignas(64) inline constexpr double vmPowLog2Step1Rcp_64f[33]",
         "[i] = 1/(1 + i/32) to 15 significant bits", dv(s1.r), 4);
    emit("alignas(64) inline constexpr VmPowPair_64f vmPowLog2Step1_64f[33]",
         "[i] = -log2(rcp[i]) - (i >= 16): hi cut to a multiple of 2^-42, lo the rest", dpairs(s1.hi, s1.lo), 2);
    emit("alignas(64) inline constexpr double vmPowLog2Step2Rcp_64f[33]",
         "[i] = 1/(1 + i/512) (i <= 14), 1/(1 - (32 - i)/1024) (i >= 15), to 15 significant bits", dv(s2.r), 4);
    emit("alignas(64) inline constexpr VmPowPair_64f vmPowLog2Step2_64f[33]",
         "[i] = -log2(rcp[i]): hi cut to a multiple of 2^-42, lo the rest", dpairs(s2.hi, s2.lo), 2);
    emit("alignas(64) inline constexpr double vmPowLog2Step3Rcp_64f[129]",
         "[i] = L/(1 + i/32768) (i <= 60), L/(1 - (128 - i)/65536) (i >= 61), to 23 significant bits", dv(s3.r), 4);
    emit("alignas(64) inline constexpr VmPowPair_64f vmPowLog2Step3_64f[129]",
         "[i] = log2(L/rcp[i]): hi cut to a multiple of 2^-42, lo the rest", dpairs(s3.hi, s3.lo), 2);
    emit("alignas(64) inline constexpr float vmPowSpecialStep1Rcp_32f[9]", "[i] = round(1024/(8 + i))/128",
         fv(t1), 9);
    emit("alignas(64) inline constexpr VmPowPair_32f vmPowSpecialStep1_32f[9]",
         "[i] = -log2(rcp[i]) - (i >= 4): hi cut to a multiple of 2^-17, lo the rest", fpairs(h1, l1), 3);
    emit("alignas(64) inline constexpr float vmPowSpecialStep2Rcp_32f[9]",
         "[j] = round(64/(1 + j/32))/64 (j <= 2), round(64/(1 - (8 - j)/64))/64 (j >= 3)", fv(t2), 9);
    emit("alignas(64) inline constexpr VmPowPair_32f vmPowSpecialStep2_32f[9]",
         "[j] = -log2(rcp[j]): hi cut to a multiple of 2^-17, lo the rest", fpairs(h2, l2), 3);
    emit("alignas(64) inline constexpr float vmPowSpecialStep3Rcp_32f[17]",
         "[k] = round(512c/(1 + k/256))/512 (k <= 4), round(512c/(1 - (16 - k)/512))/512 (k >= 5), c = 1.44140625",
         fv(t3), 6);
    emit("alignas(64) inline constexpr VmPowPair_32f vmPowSpecialStep3_32f[17]",
         "[k] = log2(c/rcp[k]): hi cut to a multiple of 2^-17, lo the rest", fpairs(h3, l3), 3);
    emit("alignas(64) inline constexpr VmPowPair_32f vmPowSpecialExp2_32f[128]",
         "[j] = 2^(j/128): hi rounded to a multiple of 2^-22, lo the rest rounded", fpairs(p2h, p2l), 3);
    emit("alignas(64) inline constexpr float vmPow2o3RcpZ_32f[32]", "[j] = 64/(65 + 2j) rounded toward zero",
         fv(rz23), 6);
    emit("alignas(64) inline constexpr VmPowPair_32f vmPow2o3Table_32f[96]",
         "[32r + j] = (2^r c_j)^(2/3), c_j = (65 + 2j)/64: hi rounded, lo the rest rounded", fpairs(p23h, p23l), 3);
    emit("alignas(64) inline constexpr VmPowPair_64f vmPow2o3Table_64f[96]", "[32r + j] = the same in double",
         dpairs(p23dh, p23dl), 2);
    emit("alignas(64) inline constexpr VmPowPair_32f vmPow3o2Table_32f[64]",
         "[j] = c_j^(3/2) (j < 32), (2 c_(j-32))^(3/2) (j >= 32): hi rounded, lo the rest rounded",
         fpairs(p32h, p32l), 3);
    emit("alignas(64) inline constexpr VmPowPair_64f vmPow3o2Table_64f[64]",
         "[j] = the same in double; [56].lo one unit from the rest rounded (it lies almost halfway)",
         dpairs(p32dh, p32dl), 2);
    return 0;
}
