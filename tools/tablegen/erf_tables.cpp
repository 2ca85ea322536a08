// Generator of the error-function tables (vmath/erf/erf_tables.cpp).
//
//   g++ -std=c++20 -O2 tools/tablegen/erf_tables.cpp -lmpfr -lgmp -o /tmp/erf_tables
//   /tmp/erf_tables > vmath/erf/erf_tables.cpp
//
// Every entry follows its rule, computed with 320-bit MPFR arithmetic:
// erf, erfc, e^(-r^2) and the normal tail Q(t) = erfc(t / sqrt 2) / 2 with
// its density phi(t) = e^(-t^2 / 2) / sqrt(2 pi), scaled by powers of two and
// rounded as each table says. The rows that serve as known answers are
// checked as the tables are built; a mismatch, or a packed field that does
// not fit its bits, stops the generator.
#include <mpfr.h>

#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr mpfr_prec_t kPrec = 320;

struct Big {
    mpfr_t v;
    Big() { mpfr_init2(v, kPrec); mpfr_set_zero(v, 1); }
    explicit Big(double d) { mpfr_init2(v, kPrec); mpfr_set_d(v, d, MPFR_RNDN); }
    Big(const Big& o) { mpfr_init2(v, kPrec); mpfr_set(v, o.v, MPFR_RNDN); }
    Big& operator=(const Big& o) { mpfr_set(v, o.v, MPFR_RNDN); return *this; }
    ~Big() { mpfr_clear(v); }
};

Big operator+(const Big& a, const Big& b) { Big r; mpfr_add(r.v, a.v, b.v, MPFR_RNDN); return r; }
Big operator-(const Big& a, const Big& b) { Big r; mpfr_sub(r.v, a.v, b.v, MPFR_RNDN); return r; }
Big operator*(const Big& a, const Big& b) { Big r; mpfr_mul(r.v, a.v, b.v, MPFR_RNDN); return r; }
Big operator/(const Big& a, const Big& b) { Big r; mpfr_div(r.v, a.v, b.v, MPFR_RNDN); return r; }
Big scale2(const Big& a, long e) { Big r; mpfr_mul_2si(r.v, a.v, e, MPFR_RNDN); return r; }
Big ratio(long p, long q) { return Big(double(p)) / Big(double(q)); }

Big erfOf(const Big& a) { Big r; mpfr_erf(r.v, a.v, MPFR_RNDN); return r; }
Big erfcOf(const Big& a) { Big r; mpfr_erfc(r.v, a.v, MPFR_RNDN); return r; }
// e^(-a^2)
Big gauss(const Big& a) { Big r = a * a; mpfr_neg(r.v, r.v, MPFR_RNDN); mpfr_exp(r.v, r.v, MPFR_RNDN); return r; }
Big sqrtOf(const Big& a) { Big r; mpfr_sqrt(r.v, a.v, MPFR_RNDN); return r; }
Big pi() { Big r; mpfr_const_pi(r.v, MPFR_RNDN); return r; }

// 2/sqrt(pi), the derivative of erf at 0.
Big twoOverSqrtPi() { return Big(2.0) / sqrtOf(pi()); }
// Q(t) = erfc(t / sqrt 2) / 2 and phi(t) = e^(-t^2/2) / sqrt(2 pi).
Big upperTail(const Big& t) { return scale2(erfcOf(t / sqrtOf(Big(2.0))), -1); }
Big density(const Big& t) { return gauss(t / sqrtOf(Big(2.0))) / sqrtOf(Big(2.0) * pi()); }

float toFloat(const Big& a, mpfr_rnd_t rnd = MPFR_RNDN) { return mpfr_get_flt(a.v, rnd); }
double toDouble(const Big& a, mpfr_rnd_t rnd = MPFR_RNDN) { return mpfr_get_d(a.v, rnd); }
uint32_t bits(float f) { return std::bit_cast<uint32_t>(f); }
uint64_t bits(double d) { return std::bit_cast<uint64_t>(d); }
float flt(uint32_t b) { return std::bit_cast<float>(b); }
double dbl(uint64_t b) { return std::bit_cast<double>(b); }

// floor or nearest (ties to even) of a as an integer.
long toInt(const Big& a, bool nearest)
{
    Big r;
    if (nearest)
        mpfr_rint(r.v, a.v, MPFR_RNDN);
    else
        mpfr_floor(r.v, a.v);
    return mpfr_get_si(r.v, MPFR_RNDN);
}

int failures = 0;
void fail(const char* table, int row, const char* what)
{
    std::fprintf(stderr, "%s row %d: %s\n", table, row, what);
    ++failures;
}
template <class W>
void expect(const char* table, int row, int word, W got, W want)
{
    if (got != want) {
        std::fprintf(stderr, "%s row %d word %d: got 0x%0*" PRIX64 ", expected 0x%0*" PRIX64 "\n", table, row, word,
                     int(2 * sizeof(W)), uint64_t(got), int(2 * sizeof(W)), uint64_t(want));
        ++failures;
    }
}

template <class W>
using Rows = std::vector<std::vector<W>>;

template <class W>
void emit(const char* name, const Rows<W>& rows, const char* comment)
{
    std::printf("\n// %s\n", comment);
    std::printf("alignas(64) const %s %s[%zu][2] = {\n", sizeof(W) == 4 ? "uint32_t" : "uint64_t", name, rows.size());
    const int perLine = sizeof(W) == 4 ? 4 : 2;
    for (size_t i = 0; i < rows.size(); ++i) {
        std::printf("%s{0x%0*" PRIX64 ", 0x%0*" PRIX64 "},%s", i % perLine == 0 ? "    " : " ", int(2 * sizeof(W)),
                    uint64_t(rows[i][0]), int(2 * sizeof(W)), uint64_t(rows[i][1]),
                    (i % perLine == size_t(perLine) - 1 || i + 1 == rows.size()) ? "\n" : "");
    }
    std::printf("};\n");
}

int expOf(float f) { return int((bits(f) >> 23) & 0xFF); }
int expOf(double d) { return int((bits(d) >> 52) & 0x7FF); }

// ---- erf --------------------------------------------------------------------------------

void erfTables()
{
    const Big c = twoOverSqrtPi();
    {
        Rows<uint32_t> t;
        for (int j = 0; j < 504; ++j) {
            const Big r = ratio(j, 128);
            t.push_back({bits(toFloat(erfOf(r))), bits(toFloat(c * gauss(r)))});
        }
        const char* n = "ErfTable_32f_A21";
        expect<uint32_t>(n, 0, 0, t[0][0], 0);
        expect<uint32_t>(n, 0, 1, t[0][1], 0x3F906EBB);
        expect<uint32_t>(n, 128, 0, t[128][0], 0x3F57BB3D);
        expect<uint32_t>(n, 128, 1, t[128][1], 0x3ED488F8);
        expect<uint32_t>(n, 503, 0, t[503][0], 0x3F800000);
        expect<uint32_t>(n, 503, 1, t[503][1], 0x346E1D72);
        emit(n, t, "{erf r, (2/sqrt pi) e^(-r^2)} at r = j/128, each rounded to nearest");
    }
    {
        Rows<uint32_t> t;
        for (int j = 0; j < 1008; ++j) {
            if (j < 4) {
                t.push_back({0, bits(64.0f)});
                continue;
            }
            const Big r = ratio(j, 256);
            const Big e = erfOf(r);
            const float H = toFloat(e, MPFR_RNDZ);
            const long k = toInt((e - Big(double(H))) / scale2(Big(double(H)), -29), false);
            const uint32_t hs = bits(float(double(H) * 0x1p-120));
            if (k < 0 || k > 63 || hs > 0x03FFFFFFu || flt(hs) * 0x1p120f != H)
                fail("ErfTable_32f_A24", j, "head or count does not fit");
            t.push_back({uint32_t(k) << 26 | hs, bits(toFloat(scale2(gauss(r), 6)))});
        }
        const char* n = "ErfTable_32f_A24";
        expect<uint32_t>(n, 4, 0, t[4][0], 0x38906BB8);
        expect<uint32_t>(n, 4, 1, t[4][1], 0x427FF000);
        expect<uint32_t>(n, 256, 0, t[256][0], 0x2357BB3D);
        expect<uint32_t>(n, 256, 1, t[256][1], 0x41BC5AB2);
        expect<uint32_t>(n, 1006, 0, t[1006][0], 0x477FFFFF);
        expect<uint32_t>(n, 1006, 1, t[1006][1], 0x37530621);
        emit(n, t,
             "At r = j/256 (rows 0 to 3 stand for r = 0): word 0 packs H = erf r rounded toward zero, as the\n"
             "// pattern of H 2^-120 in bits 25..0, and k = floor((erf r - H) / (H 2^-29)) in bits 31..26;\n"
             "// word 1 is 64 e^(-r^2) rounded to nearest");
    }
    {
        Rows<uint64_t> t;
        for (int j = 0; j < 768; ++j) {
            const Big r = ratio(j, 128);
            t.push_back({bits(toDouble(erfOf(r))), bits(toDouble(c * gauss(r)))});
        }
        const char* n = "ErfTable_64f";
        expect<uint64_t>(n, 0, 0, t[0][0], 0);
        expect<uint64_t>(n, 0, 1, t[0][1], 0x3FF20DD750429B6Dull);
        expect<uint64_t>(n, 128, 0, t[128][0], 0x3FEAF767A741088Bull);
        expect<uint64_t>(n, 128, 1, t[128][1], 0x3FDA911F096FBC26ull);
        expect<uint64_t>(n, 767, 0, t[767][0], 0x3FF0000000000000ull);
        expect<uint64_t>(n, 767, 1, t[767][1], 0x3CB4B645BA991FDBull);
        emit(n, t, "{erf r, (2/sqrt pi) e^(-r^2)} at r = j/128, each rounded to nearest");
    }
    {
        Rows<uint64_t> t;
        for (int j = 0; j < 768; ++j) {
            if (j < 4) {
                t.push_back({0, bits(0x1p32)});
                continue;
            }
            const Big r = ratio(j, 128);
            const Big e = erfOf(r);
            const double H = toDouble(e, MPFR_RNDZ);
            const Big X = scale2((e - Big(H)) / Big(H), 84);
            const long k = toInt(scale2(X, -23), false);
            const uint64_t hs = bits(H * 0x1p-1016);
            if (k < 0 || k > 511 || hs > 0x007FFFFFFFFFFFFFull || dbl(hs) * 0x1p1016 != H)
                fail("ErfTable_64f_A53", j, "head or count does not fit");
            t.push_back({uint64_t(k) << 55 | hs, bits(toDouble(scale2(gauss(r), 32)))});
        }
        const char* n = "ErfTable_64f_A53";
        expect<uint64_t>(n, 4, 0, t[4][0], 0xDCA20C5645DD2537ull);
        expect<uint64_t>(n, 4, 1, t[4][1], 0x41EFF800FFEAAC00ull);
        expect<uint64_t>(n, 128, 0, t[128][0], 0x75EAF767A741088Aull);
        expect<uint64_t>(n, 128, 1, t[128][1], 0x41D78B56362CEF38ull);
        emit(n, t,
             "At r = j/128 (rows 0 to 3 stand for r = 0): word 0 packs H = erf r rounded toward zero, as the\n"
             "// pattern of H 2^-1016 in bits 54..0, and k = floor(X / 2^23), X = (erf r - H) / H 2^84, in\n"
             "// bits 63..55; word 1 is 2^32 e^(-r^2) rounded to nearest");
    }
}

// ---- normal distribution ---------------------------------------------------------------------

// {A, B} = {2^s Q(x0), 2^s phi(x0)} rounded to nearest at x0 = k/step, the
// last row zero.
Rows<uint32_t> plainCdf32(int rows, int step)
{
    Rows<uint32_t> t;
    for (int k = 0; k < rows - 1; ++k) {
        const Big x0 = ratio(k, step);
        t.push_back({bits(toFloat(scale2(upperTail(x0), 48))), bits(toFloat(scale2(density(x0), 48)))});
    }
    t.push_back({0, 0});
    return t;
}

void cdfNormTables32()
{
    const Rows<uint32_t> a21 = plainCdf32(908, 64);
    const char* n = "CdfNormTable_32f_A21";
    const uint32_t rows21[][3] = {{0, 0x57000000, 0x56CC422A},   {1, 0x56FCCF00, 0x56CC3BC8},
                                  {2, 0x56F99E33, 0x56CC28A3},   {64, 0x56227686, 0x5677C72C},
                                  {128, 0x54BA5E7C, 0x555D25A2}, {906, 0x0C9C14C9, 0x0E8AC715},
                                  {907, 0, 0}};
    for (const auto& r : rows21) {
        expect<uint32_t>(n, int(r[0]), 0, a21[r[0]][0], r[1]);
        expect<uint32_t>(n, int(r[0]), 1, a21[r[0]][1], r[2]);
    }
    emit(n, a21, "{2^48 Q(k/64), 2^48 phi(k/64)} rounded to nearest, Q the upper normal tail, phi its density;\n"
                 "// the last row zero");

    const Rows<uint32_t> a11 = plainCdf32(455, 32);
    for (int k = 0; k < 454; ++k)
        if (a11[k] != a21[2 * k])
            fail("CdfNormTable_32f_A11", k, "differs from row 2k of the A21 table");
    emit("CdfNormTable_32f_A11", a11, "{2^48 Q(k/32), 2^48 phi(k/32)} rounded to nearest; the last row zero");

    Rows<uint32_t> a24;
    for (int k = 0; k < 907; ++k) {
        const Big x0 = ratio(k, 64);
        const Big q = scale2(upperTail(x0), 64);
        const float A = toFloat(q, MPFR_RNDZ);
        const float B = toFloat(scale2(density(x0), 64));
        const long c = toInt((q - Big(double(A))) / scale2(Big(double(B)), -29), true);
        const int d = expOf(B) - expOf(A) + 1;
        if (c < 0 || c > 63 || d < 0 || d > 7)
            fail("CdfNormTable_32f_A24", k, "count or exponent offset does not fit");
        a24.push_back({bits(A), uint32_t(c) << 26 | uint32_t(d) << 23 | (bits(B) & 0x007FFFFFu)});
    }
    a24.push_back({0x00800000u, 0});
    n = "CdfNormTable_32f_A24";
    const uint32_t rows24[][3] = {{0, 0x5F000000, 0x004C422A},   {1, 0x5EFCCEFF, 0x8CCC3BC8},
                                  {2, 0x5EF99E32, 0x7CCC28A3},   {64, 0x5E227685, 0x70F7C72C},
                                  {128, 0x5CBA5E7C, 0x095D25A2}, {906, 0x149C14C8, 0x0A8AC715},
                                  {907, 0x00800000, 0}};
    for (const auto& r : rows24) {
        expect<uint32_t>(n, int(r[0]), 0, a24[r[0]][0], r[1]);
        expect<uint32_t>(n, int(r[0]), 1, a24[r[0]][1], r[2]);
    }
    emit(n, a24,
         "At x0 = k/64: word 0 is A = 2^64 Q(x0) rounded toward zero; word 1 packs c (bits 31..26, the\n"
         "// nearest integer to (2^64 Q(x0) - A) / (B 2^-29)), d (bits 25..23, the biased exponent of B\n"
         "// minus that of A, plus 1) and the fraction of B = 2^64 phi(x0) rounded to nearest; the last\n"
         "// row unpacks to A = 2^-126, B = 0");
}

Rows<uint64_t> plainCdf64(int rows, int step)
{
    Rows<uint64_t> t;
    for (int m = 0; m < rows - 1; ++m) {
        const Big k = ratio(m, step);
        t.push_back({bits(toDouble(scale2(upperTail(k), 128))), bits(toDouble(scale2(density(k), 128)))});
    }
    t.push_back({0, 0});
    return t;
}

void cdfNormTables64()
{
    const Rows<uint64_t> a50 = plainCdf64(4928, 128);
    const char* n = "CdfNormTable_64f_A50";
    const uint64_t rows50[][3] = {{0, 0x47e0000000000000ull, 0x47d9884533d43651ull},
                                  {1, 0x47dfccef97a34a16ull, 0x47d98812237cdf10ull},
                                  {128, 0x47c44ed0bb7cb20bull, 0x47cef8e58e331737ull},
                                  {4927, 0, 0}};
    for (const auto& r : rows50) {
        expect<uint64_t>(n, int(r[0]), 0, a50[r[0]][0], r[1]);
        expect<uint64_t>(n, int(r[0]), 1, a50[r[0]][1], r[2]);
    }
    emit(n, a50, "{2^128 Q(m/128), 2^128 phi(m/128)} rounded to nearest; the last row zero");

    const Rows<uint64_t> a26 = plainCdf64(2465, 64);
    for (int m = 0; m < 2464; ++m)
        if (a26[m] != a50[2 * m])
            fail("CdfNormTable_64f_A26", m, "differs from row 2m of the A50 table");
    emit("CdfNormTable_64f_A26", a26, "{2^128 Q(m/64), 2^128 phi(m/64)} rounded to nearest; the last row zero");

    Rows<uint64_t> a53;
    for (int m = 0; m < 4927; ++m) {
        const Big k = ratio(m, 128);
        const Big q = scale2(upperTail(k), 128);
        const double A = toDouble(q, MPFR_RNDZ);
        const double B = toDouble(scale2(density(k), 128));
        const long v = toInt((q - Big(A)) / scale2(Big(B), -61), true);
        const int o = expOf(B) - expOf(A) + 1;
        if (v < 0 || v > 511 || o < 0 || o > 7)
            fail("CdfNormTable_64f_A53", m, "count or exponent offset does not fit");
        a53.push_back({bits(A), uint64_t(v) << 55 | uint64_t(o) << 52 | (bits(B) & 0x000FFFFFFFFFFFFFull)});
    }
    a53.push_back({0x0010000000000000ull, 0});
    n = "CdfNormTable_64f_A53";
    const uint64_t rows53[][3] = {{0, 0x47e0000000000000ull, 0x0009884533d43651ull},
                                  {1, 0x47dfccef97a34a16ull, 0x1a998812237cdf10ull},
                                  {128, 0x47c44ed0bb7cb20bull, 0x179ef8e58e331737ull},
                                  {4927, 0x0010000000000000ull, 0}};
    for (const auto& r : rows53) {
        expect<uint64_t>(n, int(r[0]), 0, a53[r[0]][0], r[1]);
        expect<uint64_t>(n, int(r[0]), 1, a53[r[0]][1], r[2]);
    }
    emit(n, a53,
         "At k = m/128: word 0 is A = 2^128 Q(k) rounded toward zero; word 1 packs v (bits 63..55, the\n"
         "// nearest integer to (2^128 Q(k) - A) / (B 2^-61)), o (bits 54..52, the biased exponent of B\n"
         "// minus that of A, plus 1) and the fraction of B = 2^128 phi(k) rounded to nearest; the last\n"
         "// row unpacks to A = 2^-1022, B = 0");
}

// ---- complementary error function -------------------------------------------------------------

Rows<uint32_t> plainErfc32(int rows, int step)
{
    const Big c = twoOverSqrtPi();
    Rows<uint32_t> t;
    for (int j = 0; j < rows - 1; ++j) {
        const Big r = ratio(j, step);
        t.push_back({bits(toFloat(scale2(erfcOf(r), 48))), bits(toFloat(scale2(c * gauss(r), 48)))});
    }
    t.push_back({0, 0});
    return t;
}

void erfcTables32()
{
    const Rows<uint32_t> a21 = plainErfc32(645, 64);
    const char* n = "ErfcTable_32f_A21";
    const uint32_t rows21[][3] = {{0, 0x57800000, 0x57906EBB},
                                  {1, 0x577B7CA2, 0x579065B4},
                                  {64, 0x5621130B, 0x56D488F8},
                                  {643, 0x0C946596, 0x0EBB479F},
                                  {644, 0, 0}};
    for (const auto& r : rows21) {
        expect<uint32_t>(n, int(r[0]), 0, a21[r[0]][0], r[1]);
        expect<uint32_t>(n, int(r[0]), 1, a21[r[0]][1], r[2]);
    }
    emit(n, a21, "{2^48 erfc r, 2^48 (2/sqrt pi) e^(-r^2)} at r = j/64, rounded to nearest; the last row zero");

    const Rows<uint32_t> a11 = plainErfc32(323, 32);
    for (int j = 0; j < 323; ++j)
        if (a11[j] != a21[2 * j])
            fail("ErfcTable_32f_A11", j, "differs from row 2j of the A21 table");
    expect<uint32_t>("ErfcTable_32f_A11", 1, 0, a11[1][0], 0x5776F9D5);
    expect<uint32_t>("ErfcTable_32f_A11", 1, 1, a11[1][1], 0x57904AA3);
    expect<uint32_t>("ErfcTable_32f_A11", 321, 0, a11[321][0], 0x0CCB653B);
    expect<uint32_t>("ErfcTable_32f_A11", 321, 1, a11[321][1], 0x0F00259A);
    emit("ErfcTable_32f_A11", a11,
         "{2^48 erfc r, 2^48 (2/sqrt pi) e^(-r^2)} at r = j/32, rounded to nearest; the last row zero");

    const Big c = twoOverSqrtPi();
    Rows<uint32_t> a24;
    for (int j = 0; j < 643; ++j) {
        const Big r = ratio(j, 64);
        const Big e = scale2(erfcOf(r), 64);
        const float A = toFloat(e, MPFR_RNDZ);
        const float B = toFloat(scale2(c * gauss(r), 64));
        const long k = toInt((e - Big(double(A))) / scale2(Big(double(B)), -29), true);
        const int64_t low = int64_t(bits(B)) - int64_t(bits(A) & 0x7F800000u);
        if (k < 0 || k > 63 || low < 0 || low > 0x03FFFFFF)
            fail("ErfcTable_32f_A24", j, "count or derivative does not fit");
        a24.push_back({bits(A), uint32_t(k) << 26 | uint32_t(low)});
    }
    a24.push_back({0, 0});
    n = "ErfcTable_32f_A24";
    const uint32_t rows24[][3] = {{0, 0x5F800000, 0x00106EBB},
                                  {1, 0x5F7B7CA2, 0x1C9065B4},
                                  {2, 0x5F76F9D4, 0x64904AA3},
                                  {642, 0x14CB653A, 0x0680259A},
                                  {643, 0, 0}};
    for (const auto& r : rows24) {
        expect<uint32_t>(n, int(r[0]), 0, a24[r[0]][0], r[1]);
        expect<uint32_t>(n, int(r[0]), 1, a24[r[0]][1], r[2]);
    }
    emit(n, a24,
         "At r = j/64: word 0 is A = 2^64 erfc r rounded toward zero; word 1 packs k (bits 31..26, the\n"
         "// nearest integer to (2^64 erfc r - A) / (B 2^-29)) and, in bits 25..0, the pattern of\n"
         "// B = 2^64 (2/sqrt pi) e^(-r^2) (rounded to nearest) less the exponent field of A; the last row\n"
         "// zero");
}

} // namespace

int main()
{
    std::printf("// Tables of the error function, the normal distribution function and the complementary\n"
                "// error function. Generated by tools/tablegen/erf_tables.cpp; do not edit: change the\n"
                "// generator and run it again.\n"
                "#include \"vmath/erf/erf_tables.h\"\n");
    erfTables();
    cdfNormTables32();
    cdfNormTables64();
    erfcTables32();
    if (failures) {
        std::fprintf(stderr, "%d failures\n", failures);
        return 1;
    }
    return 0;
}
