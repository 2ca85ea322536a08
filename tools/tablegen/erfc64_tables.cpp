// Generator of the node tables of the double-precision erfc kernels
// (vmath/erf/erfc_64f_tables.inc).
//
//   g++ -std=c++20 -O2 tools/tablegen/erfc64_tables.cpp -lmpfr -lgmp -o /tmp/erfc64_tables
//   /tmp/erfc64_tables > vmath/erf/erfc_64f_tables.inc
//
// At the nodes x0 = k/128 (k/64 in the fastest table) every entry holds
// E = 2^128 erfc(x0) and G = 2^128 (2/sqrt pi) e^(-x0^2), computed with
// 192-bit MPFR arithmetic and rounded to nearest; the highest table rounds E
// toward zero and packs beside it the count m of G 2^-61 that the rounding
// dropped (bits 63..55) and the pattern of G less E's exponent field (bits
// 54..0). The last entry of every table is zero. The rows that serve as known
// answers are checked as the tables are built; a mismatch, or a packed field
// that does not fit its bits, stops the generator.
#include <mpfr.h>

#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr mpfr_prec_t kPrec = 192;

struct Big {
    mpfr_t v;
    Big() { mpfr_init2(v, kPrec); mpfr_set_zero(v, 1); }
    Big(const Big& o) { mpfr_init2(v, kPrec); mpfr_set(v, o.v, MPFR_RNDN); }
    Big& operator=(const Big& o) { mpfr_set(v, o.v, MPFR_RNDN); return *this; }
    ~Big() { mpfr_clear(v); }
};

uint64_t bits(double d) { return std::bit_cast<uint64_t>(d); }

int failures = 0;
void expect(const char* table, int row, int word, uint64_t got, uint64_t want)
{
    if (got != want) {
        std::fprintf(stderr, "%s row %d word %d: got 0x%016" PRIX64 ", expected 0x%016" PRIX64 "\n", table, row,
                     word, got, want);
        ++failures;
    }
}

struct Node {
    double E;      // 2^128 erfc(x0), to nearest
    double Ez;     // the same toward zero
    double G;      // 2^128 (2/sqrt pi) e^(-x0^2), to nearest
    long m;        // (2^128 erfc(x0) - Ez) / (G 2^-61), to nearest
};

// The values at x0 = k / step.
Node node(long k, long step)
{
    Big x0, e, g, t;
    mpfr_set_si(x0.v, k, MPFR_RNDN);
    mpfr_div_si(x0.v, x0.v, step, MPFR_RNDN); // exact: step is a power of two
    mpfr_erfc(e.v, x0.v, MPFR_RNDN);
    mpfr_mul_2si(e.v, e.v, 128, MPFR_RNDN);
    mpfr_sqr(g.v, x0.v, MPFR_RNDN);
    mpfr_neg(g.v, g.v, MPFR_RNDN);
    mpfr_exp(g.v, g.v, MPFR_RNDN);
    mpfr_const_pi(t.v, MPFR_RNDN);
    mpfr_sqrt(t.v, t.v, MPFR_RNDN);
    mpfr_div(g.v, g.v, t.v, MPFR_RNDN);
    mpfr_mul_2si(g.v, g.v, 129, MPFR_RNDN);
    Node n;
    n.E = mpfr_get_d(e.v, MPFR_RNDN);
    n.Ez = mpfr_get_d(e.v, MPFR_RNDZ);
    n.G = mpfr_get_d(g.v, MPFR_RNDN);
    mpfr_sub_d(t.v, e.v, n.Ez, MPFR_RNDN);
    mpfr_div_d(t.v, t.v, n.G, MPFR_RNDN);
    mpfr_mul_2si(t.v, t.v, 61, MPFR_RNDN);
    mpfr_rint(t.v, t.v, MPFR_RNDN);
    n.m = mpfr_get_si(t.v, MPFR_RNDN);
    return n;
}

using Rows = std::vector<std::vector<uint64_t>>;

void emit(const char* name, const Rows& rows, const char* comment)
{
    std::printf("\n// %s\n", comment);
    std::printf("alignas(64) inline constexpr uint64_t %s[%zu][2] = {\n", name, rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        std::printf("%s{0x%016" PRIX64 ", 0x%016" PRIX64 "},%s", i % 2 == 0 ? "    " : " ", rows[i][0], rows[i][1],
                    (i % 2 == 1 || i + 1 == rows.size()) ? "\n" : "");
    std::printf("};\n");
}

} // namespace

int main()
{
    constexpr int kRows = 3488; // nodes k/128 up to 27.2421875, the last one zero
    std::vector<Node> fine;
    for (int k = 0; k < kRows - 1; ++k)
        fine.push_back(node(k, 128));

    Rows a50, a53, a26;
    for (int k = 0; k < kRows - 1; ++k) {
        const Node& n = fine[size_t(k)];
        a50.push_back({bits(n.E), bits(n.G)});
        const uint64_t low = bits(n.G) - (bits(n.Ez) & 0x7FF0000000000000ull);
        if (n.m < 0 || n.m > 511 || low > 0x007FFFFFFFFFFFFFull) {
            std::fprintf(stderr, "ErfcTable_64f_A53 row %d: count or derivative does not fit\n", k);
            ++failures;
        }
        a53.push_back({bits(n.Ez), uint64_t(n.m) << 55 | low});
    }
    a50.push_back({0, 0});
    a53.push_back({0, 0});
    for (int k = 0; k < kRows / 2 - 1; ++k)
        a26.push_back(a50[size_t(2 * k)]);
    a26.push_back({0, 0});

    const uint64_t rows50[][3] = {{0, 0x47F0000000000000ull, 0x47F20DD750429B6Dull},
                                  {1, 0x47EFB7C9030853B3ull, 0x47F20D8F1975C85Dull},
                                  {128, 0x47C4226162FBDDD5ull, 0x47DA911F096FBC26ull},
                                  {3486, 0x04B44AE6C097E3B8ull, 0x051148391A9B5B70ull},
                                  {3487, 0, 0}};
    const uint64_t rows53[][3] = {{0, 0x47F0000000000000ull, 0x00020DD750429B6Dull},
                                  {1, 0x47EFB7C9030853B2ull, 0x71120D8F1975C85Dull},
                                  {128, 0x47C4226162FBDDD4ull, 0x451A911F096FBC26ull},
                                  {3486, 0x04B44AE6C097E3B7ull, 0x036148391A9B5B70ull},
                                  {3487, 0, 0}};
    const uint64_t rows26[][3] = {{1, 0x47EF6F9447BE0743ull, 0x47F20CB67BD452C7ull},
                                  {1742, 0x04C7C5A693980A40ull, 0x05243BDB9112E65Bull},
                                  {1743, 0, 0}};
    for (const auto& r : rows50)
        for (int w = 0; w < 2; ++w)
            expect("ErfcTable_64f_A50", int(r[0]), w, a50[r[0]][size_t(w)], r[w + 1]);
    for (const auto& r : rows53)
        for (int w = 0; w < 2; ++w)
            expect("ErfcTable_64f_A53", int(r[0]), w, a53[r[0]][size_t(w)], r[w + 1]);
    for (const auto& r : rows26)
        for (int w = 0; w < 2; ++w)
            expect("ErfcTable_64f_A26", int(r[0]), w, a26[r[0]][size_t(w)], r[w + 1]);

    std::printf("// Node tables of the double-precision erfc kernels. Generated by\n"
                "// tools/tablegen/erfc64_tables.cpp; do not edit: change the generator and run it again.\n");
    emit("ErfcTable_64f_A50", a50,
         "{E, G} at x0 = k/128: E = 2^128 erfc(x0), G = 2^128 (2/sqrt pi) e^(-x0^2), each rounded to\n"
         "// nearest; the last entry zero");
    emit("ErfcTable_64f_A53", a53,
         "{E, W} at x0 = k/128: E = 2^128 erfc(x0) rounded toward zero; W packs m (bits 63..55), the\n"
         "// nearest integer to (2^128 erfc(x0) - E) / (G 2^-61), and the pattern of G (as in the A50\n"
         "// table) less the exponent field of E (bits 54..0); the last entry zero");
    emit("ErfcTable_64f_A26", a26, "{E, G} at x0 = k/64: entry 2k of the A50 table; the last entry zero");
    if (failures) {
        std::fprintf(stderr, "%d failures\n", failures);
        return 1;
    }
    return 0;
}
