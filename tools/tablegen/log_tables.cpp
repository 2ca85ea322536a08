// Generator of the logarithms' reduction tables (vmath/log/tables.cpp).
//
//   g++ -std=c++20 -O2 tools/tablegen/log_tables.cpp -lmpfr -lgmp -o /tmp/log_tables
//   /tmp/log_tables > vmath/log/tables.cpp
//
// Every table is built from its rule with 256-bit MPFR arithmetic; the high
// parts that are fixed values rather than a rounding rule are listed here as
// data and only their low parts are computed. Rows that serve as known answers
// are checked as the tables are built; a mismatch stops the generator.
#include <mpfr.h>

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr mpfr_prec_t kPrec = 256;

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
// Negation as 0 - a, so that -ln 1 is +0 as the tables want it.
Big operator-(const Big& a) { Big r; mpfr_sub(r.v, Big(0.0).v, a.v, MPFR_RNDN); return r; }

Big ln(const Big& a) { Big r; mpfr_log(r.v, a.v, MPFR_RNDN); return r; }
Big lg(const Big& a) { Big r; mpfr_log10(r.v, a.v, MPFR_RNDN); return r; }
Big atan(const Big& a) { Big r; mpfr_atan(r.v, a.v, MPFR_RNDN); return r; }
Big ratio(long p, long q) { return Big(double(p)) / Big(double(q)); }

double rn(const Big& a) { return mpfr_get_d(a.v, MPFR_RNDN); }
float rn32(const Big& a) { return mpfr_get_flt(a.v, MPFR_RNDN); }

// a rounded to a multiple of 2^-k: to nearest (ties to even) or down.
Big toMultiple(const Big& a, int k, bool down = false)
{
    Big r;
    mpfr_mul_2si(r.v, a.v, k, MPFR_RNDN);
    if (down)
        mpfr_floor(r.v, r.v);
    else
        mpfr_rint(r.v, r.v, MPFR_RNDN);
    mpfr_mul_2si(r.v, r.v, -k, MPFR_RNDN);
    return r;
}

// a rounded to nearest with p significant bits.
Big toBits(const Big& a, int p)
{
    Big r = a;
    mpfr_prec_round(r.v, p, MPFR_RNDN);
    mpfr_prec_round(r.v, kPrec, MPFR_RNDN);
    return r;
}

// Nearest integer (no ties occur where it is used).
long nearestInt(long p, long q) { return long(std::floor(double(p) / double(q) + 0.5)); }

uint64_t bits(double d) { return std::bit_cast<uint64_t>(d); }
uint32_t bits(float f) { return std::bit_cast<uint32_t>(f); }
double dbl(uint64_t b) { return std::bit_cast<double>(b); }
float flt(uint32_t b) { return std::bit_cast<float>(b); }

int failures = 0;
void expect(const char* table, int row, double got, uint64_t want)
{
    if (bits(got) != want) {
        std::fprintf(stderr, "%s row %d: got 0x%016" PRIX64 ", expected 0x%016" PRIX64 "\n", table, row, bits(got), want);
        ++failures;
    }
}
void expect(const char* table, int row, float got, uint32_t want)
{
    if (bits(got) != want) {
        std::fprintf(stderr, "%s row %d: got 0x%08X, expected 0x%08X\n", table, row, bits(got), want);
        ++failures;
    }
}

std::string lit(double d)
{
    char b[64];
    if (d == 0)
        return std::signbit(d) ? "-0.0" : "0.0";
    std::snprintf(b, sizeof b, "%a", d);
    return b;
}
std::string lit(float f)
{
    char b[64];
    if (f == 0)
        return std::signbit(f) ? "-0.0f" : "0.0f";
    std::snprintf(b, sizeof b, "%af", double(f));
    return b;
}

template <class T>
void emitRows(const char* decl, const std::vector<std::vector<T>>& rows, const char* comment)
{
    std::printf("\n// %s\n", comment);
    std::printf("alignas(64) const %s = {\n", decl);
    for (const auto& r : rows) {
        std::printf("    {");
        for (size_t i = 0; i < r.size(); ++i)
            std::printf("%s%s", i ? ", " : "", lit(r[i]).c_str());
        std::printf("},\n");
    }
    std::printf("};\n");
}

template <class T>
void emitList(const char* decl, const std::vector<T>& v, const char* comment, int perLine = 4)
{
    std::printf("\n// %s\n", comment);
    std::printf("alignas(64) const %s = {\n", decl);
    for (size_t i = 0; i < v.size(); ++i)
        std::printf("%s%s,%s", i % perLine == 0 ? "    " : " ", lit(v[i]).c_str(),
                    (i % perLine == size_t(perLine) - 1 || i + 1 == v.size()) ? "\n" : "");
    std::printf("};\n");
}

const Big kOne(1.0);
const Big kLn2 = ln(Big(2.0));
const Big kLg2 = lg(Big(2.0));

// ---- natural logarithm of 64f --------------------------------------------------------

void lnTables64f()
{
    const long num[8] = {1, 9, 5, 11, 3, 13, 7, 15};
    const long den[8] = {1, 8, 4, 8, 4, 16, 8, 16};
    std::vector<double> t;
    std::vector<double> hi53, lo53;
    const uint64_t wantT[8] = {0, 0xBFBE27076E2AF2E6, 0xBFCC8FF7C79A9A22, 0xBFD4618BC21C5EC2,
                               0x3FD269621134DB92, 0x3FCA93ED3C8AD9E3, 0x3FC1178E8227E47C, 0x3FB08598B59E3A07};
    const uint64_t wantHi[8] = {0, 0xBFBE27076E2B0000, 0xBFCC8FF7C79A8000, 0xBFD4618BC21C4000,
                                0x3FD269621134C000, 0x3FCA93ED3C8B0000, 0x3FC1178E82280000, 0x3FB08598B59E0000};
    const uint64_t wantLo[8] = {0, 0x3D2A342C2AF0003C, 0xBD4A21AC25D81EF3, 0xBD5EC27D0B7B37B3,
                                0x3D5B92783BEB7677, 0xBD530E486A0AC42D, 0xBD4B8421CC74BE04, 0x3D4D034451FECDFB};
    for (int k = 0; k < 8; ++k) {
        const Big v = -ln(ratio(num[k], den[k]));
        t.push_back(rn(v));
        const Big hi = toMultiple(v, 40);
        hi53.push_back(rn(hi));
        lo53.push_back(rn(v - hi));
        expect("ownVmLnTable_64f", k, t.back(), wantT[k]);
        expect("ownVmLnTable_64f_A53 hi", k, hi53.back(), wantHi[k]);
        expect("ownVmLnTable_64f_A53 lo", k, lo53.back(), wantLo[k]);
    }
    emitList("double ownVmLnTable_64f[8]", t, "-ln c_k, c = 1, 9/8, 5/4, 11/8, 3/4, 13/16, 7/8, 15/16");
    emitRows<double>("double ownVmLnTable_64f_A53[2][8]", {hi53, lo53},
                     "The same logarithms split: rows of the multiples of 2^-40 and of the rests");
}

// ---- natural logarithm of 32f, reciprocal scheme ----------------------------------------

void lnTable32fA24()
{
    std::vector<float> trh, trl, tmh, tml;
    for (int j = 0; j < 16; ++j) {
        const Big r = -ln(ratio(16 + j, 16));
        const Big m = kLn2 + r;
        const Big rh = toMultiple(r, 15), mh = toMultiple(m, 15);
        trh.push_back(rn32(rh));
        trl.push_back(rn32(r - rh));
        tmh.push_back(rn32(mh));
        tml.push_back(rn32(m - mh));
    }
    expect("ownVmLnTable_32f_A24 Tr_hi", 1, trh[1], 0xBD786000u);
    expect("ownVmLnTable_32f_A24 Tr_lo", 1, trl[1], 0x37679FF7u);
    expect("ownVmLnTable_32f_A24 Tm_hi", 0, tmh[0], 0x3F317200u);
    expect("ownVmLnTable_32f_A24 Tm_lo", 0, tml[0], 0x35BFBE8Eu);
    expect("ownVmLnTable_32f_A24 Tm_hi", 15, tmh[15], 0x3D020000u);
    expect("ownVmLnTable_32f_A24 Tm_lo", 15, tml[15], 0x372EC4F4u);
    expect("ownVmLnTable_32f_A24 Tr_lo", 12, trl[12], 0xB77AF382u);
    emitRows<float>("float ownVmLnTable_32f_A24[4][16]", {trh, trl, tmh, tml},
                    "Columns Tr_hi, Tr_lo (-ln(1 + j/16)) and Tm_hi, Tm_lo (ln 2 - ln(1 + j/16)), each split\n"
                    "// into a multiple of 2^-15 and the rest");
}

// ---- complex natural logarithm of 32fc ------------------------------------------------------

void lnTable32fc()
{
    std::vector<std::vector<float>> rows;
    for (int j = 0; j <= 64; ++j) {
        const long n = nearestInt(1L << 14, 64 + j);
        const Big r = ratio(n, 256);
        const Big v = -ln(r);
        const Big a = toMultiple(v, 14, true);
        rows.push_back({rn32(a), rn32(v - a), rn32(r)});
    }
    expect("ownVmLnTable_32fc A", 1, rows[1][0], 0x3C810000u);
    expect("ownVmLnTable_32fc B", 1, rows[1][1], 0x35ACB127u);
    expect("ownVmLnTable_32fc r", 1, rows[1][2], 0x3F7C0000u);
    expect("ownVmLnTable_32fc A", 32, rows[32][0], 0x3ECE9800u);
    expect("ownVmLnTable_32fc B", 32, rows[32][1], 0x372FA858u);
    expect("ownVmLnTable_32fc r", 32, rows[32][2], 0x3F2B0000u);
    expect("ownVmLnTable_32fc A", 64, rows[64][0], 0x3F317000u);
    expect("ownVmLnTable_32fc B", 64, rows[64][1], 0x3805FDF4u);
    expect("ownVmLnTable_32fc r", 64, rows[64][2], 0x3F000000u);
    emitRows("float ownVmLnTable_32fc[65][3]", rows,
             "{A, B, r}: r = 1/(1 + j/64) rounded to a multiple of 2^-8, A = -ln r rounded down to a\n"
             "// multiple of 2^-14, B the rest");
}

// ---- shared: reciprocal table of the double-precision logarithm, arctangent breakpoints ----

const uint64_t kLnRcpHi[65] = {
    0,
    0x3F90205658A00000, 0x3F9F7A9B16800000, 0x3FA788595A380000, 0x3FAEEA31C0080000,
    0x3FB333D7F8180000, 0x3FB700D30AEA0000, 0x3FBA956D3ECA0000, 0x3FBE3707EE300000,
    0x3FC0CE7ECDCD0000, 0x3FC299D30C608000, 0x3FC4462B9DC98000, 0x3FC5F830A1A60000,
    0x3FC7B00916518000, 0x3FC95A5ADCF70000, 0x3FCAF68956110000, 0x3FCC97F8079D8000,
    0x3FCE2A877A6B0000, 0x3FCFC218BE620000, 0x3FD0A504E97BC000, 0x3FD16B5CCBAD0000,
    0x3FD22981FBEF8000, 0x3FD2E9E2BCE12000, 0x3FD3A1AC802F4000, 0x3FD4668BF41F0000,
    0x3FD5178D9AB56000, 0x3FD5D5BDDF596000, 0x3FD68AC83E9C6000, 0x3FD736580F3AE000,
    0x3FD7EF5861CC6000, 0x3FD89EB3AF432000, 0x3FD9441434A04000, 0x3FD9F7240CC0E000,
    0x3FDAA00CAE22A000, 0x3FDB4AB7BDF08000, 0x3FDBEACD9E272000, 0x3FDC8C77E019C000,
    0x3FDD2FBE93204000, 0x3FDDD4AA04E1C000, 0x3FDE6E62A6DA4000, 0x3FDF168F7FB06000,
    0x3FDFB358AF7A4000, 0x3FE02232CCB34800, 0x3FE0720E5C40E000, 0x3FE0BBF2FD23E000,
    0x3FE10D53CBC08000, 0x3FE151C3F6F29800, 0x3FE19DB6BA0BA800, 0x3FE1EA5F6E70E800,
    0x3FE230B0D8BEC000, 0x3FE2779E1EC94000, 0x3FE2BF29F9842000, 0x3FE30757344F1000,
    0x3FE35028AD9D9000, 0x3FE39240DDE5D000, 0x3FE3DC5296586000, 0x3FE41F8FF8472000,
    0x3FE4635BCF40E000, 0x3FE4A7B87BF1F800, 0x3FE4E4F832C56000, 0x3FE52A6D269BC800,
    0x3FE568AA0194F000, 0x3FE5AF405C364800, 0x3FE5EE82AA241800, 0x3FE62E42FEFA3800,
};

void lnRcpTable64f()
{
    std::vector<std::vector<double>> rows;
    for (int j = 0; j <= 64; ++j) {
        const Big r = toMultiple(ratio(64, 64 + j), 11);
        const Big v = -ln(r);
        const double hi = dbl(kLnRcpHi[j]);
        const Big rest = v - Big(hi);
        // The listed high parts are multiples of 2^-42 close to -ln r.
        if (std::fabs(rn(rest)) > 3e-12 || std::ldexp(hi, 42) != std::floor(std::ldexp(hi, 42))) {
            std::fprintf(stderr, "ownVmLnRcpTable_64f row %d: high part off its rule\n", j);
            ++failures;
        }
        rows.push_back({rn(r), hi, rn(rest)});
    }
    expect("ownVmLnRcpTable_64f r", 1, rows[1][0], bits(0.984375));
    expect("ownVmLnRcpTable_64f r", 2, rows[2][0], bits(0.9697265625));
    expect("ownVmLnRcpTable_64f r", 32, rows[32][0], bits(0.66650390625));
    expect("ownVmLnRcpTable_64f r", 63, rows[63][0], bits(0.50390625));
    expect("ownVmLnRcpTable_64f lo", 1, rows[1][2], 0xBD894F716C1B8BDFull);
    expect("ownVmLnRcpTable_64f lo", 2, rows[2][2], 0xBD7F5EA936C720C1ull);
    expect("ownVmLnRcpTable_64f lo", 32, rows[32][2], 0x3D4B6291B174879Dull);
    expect("ownVmLnRcpTable_64f lo", 63, rows[63][2], 0x3D2202380CDA46BEull);
    expect("ownVmLnRcpTable_64f lo", 64, rows[64][2], 0x3D2EF35793C76730ull);
    emitRows("double ownVmLnRcpTable_64f[65][3]", rows,
             "{r, hi, lo}: r = 64/(64 + j) rounded to a multiple of 2^-11, hi + lo = -ln r with hi a\n"
             "// multiple of 2^-42; row 64 is the two-part ln 2 that goes with the table");
}

void atan2Table64f()
{
    std::vector<std::vector<double>> rows;
    for (int k = 0; k < 114; ++k) {
        const Big c = Big(std::ldexp(k % 2 ? 1.75 : 1.25, k / 2 - 3));
        const Big a = atan(c);
        const Big hi = toBits(a, 26);
        rows.push_back({rn(hi), rn(a - hi)});
    }
    expect("ownVmAtan2Table_64f hi", 0, rows[0][0], 0x3FC3D6EEE8000000ull);
    expect("ownVmAtan2Table_64f lo", 0, rows[0][1], 0x3DF8CC4D8B0D1D86ull);
    expect("ownVmAtan2Table_64f hi", 6, rows[6][0], 0x3FECAC7C58000000ull);
    expect("ownVmAtan2Table_64f lo", 6, rows[6][1], 0xBE0EE4186F251EC5ull);
    expect("ownVmAtan2Table_64f hi", 7, rows[7][0], 0x3FF0D38F30000000ull);
    expect("ownVmAtan2Table_64f lo", 7, rows[7][1], 0xBE4D22FB0B7A1B84ull);
    expect("ownVmAtan2Table_64f hi", 113, rows[113][0], 0x3FF921FB58000000ull);
    expect("ownVmAtan2Table_64f lo", 113, rows[113][1], 0xBE4DDE9740145FCCull);
    emitRows("double ownVmAtan2Table_64f[114][2]", rows,
             "{hi, lo}: atan c_k, c_k = 2^(floor(k/2) - 3) times 5/4 (even k) or 7/4 (odd k), as a\n"
             "// 26-bit high part and the rest");
}

// ---- decimal logarithm of 32f ---------------------------------------------------------------

void log10Tables32f()
{
    const Big l2hi(double(flt(0x3E9A2100u))), l2lo(double(flt(0xB64AF600u)));
    std::vector<std::vector<float>> rows;
    for (int n = 0; n <= 128; ++n) {
        const Big r = n <= 33 ? ratio(222 + n, 2) : Big(double(n + 94));
        const Big v = lg(Big(222.0) / r);
        const Big d = toMultiple(v, 14);
        const Big hi = n == 0 ? Big(-126.0) * l2hi : Big(-127.0) * l2hi + d;
        const Big lo = v - Big(127.0) * (l2hi + l2lo) - hi;
        rows.push_back({rn32(hi), rn32(lo)});
        if (double(rows.back()[0]) != rn(hi)) {
            std::fprintf(stderr, "ownVmLog10Table_32f_A24 row %d: high part not exact\n", n);
            ++failures;
        }
    }
    expect("ownVmLog10Table_32f_A24 hi", 0, rows[0][0], 0xC217B87Cu);
    expect("ownVmLog10Table_32f_A24 lo", 0, rows[0][1], 0x39C7CA28u);
    expect("ownVmLog10Table_32f_A24 hi", 34, rows[34][0], 0xC217F7DEu);
    expect("ownVmLog10Table_32f_A24 lo", 34, rows[34][1], 0x39CD2EDAu);
    expect("ownVmLog10Table_32f_A24 hi", 128, rows[128][0], 0xC218ECBEu);
    expect("ownVmLog10Table_32f_A24 lo", 128, rows[128][1], 0x39C96014u);
    emitRows("float ownVmLog10Table_32f_A24[129][2]", rows,
             "{hi, lo} for the float R_n with top 16 bits 0x42DE + n (111, 111.5, ..., 127.5, 128, 129, ...,\n"
             "// 222): log10(222/R_n) - 127 log10 2, hi from a multiple of 2^-14");

    const uint32_t t1[65] = {
        0x00000000, 0x3BE00000, 0x3C620000, 0x3CAB0000, 0x3CE58000, 0x3D01C000, 0x3D1FE000, 0x3D3E8000,
        0x3D4E0000, 0x3D6D8000, 0x3D7D8000, 0x3D8EE800, 0x3D972000, 0x3DA7C000, 0x3DB02800, 0x3DB8B000,
        0x3DC9F000, 0x3DD2B800, 0x3DDB9000, 0x3DE48000, 0x3DED8800, 0x3DFFE000, 0x3E049800, 0x3E094C00,
        0x3E0E0E00, 0x3E12DE00, 0x3E17BA00, 0x3E1CA400, 0x3E219C00, 0x3E26A200, 0x3E2BB800, 0x3E30DC00,
        0x3E360E00, 0x3E3B5200, 0x3E3B5200, 0x3E40A600, 0x3E460A00, 0x3E4B7E00, 0x3E510400, 0x3E510400,
        0x3E569C00, 0x3E5C4800, 0x3E620400, 0x3E620400, 0x3E67D400, 0x3E6DB800, 0x3E73B000, 0x3E73B000,
        0x3E79BE00, 0x3E7FE000, 0x3E7FE000, 0x3E830C00, 0x3E830C00, 0x3E863380, 0x3E896680, 0x3E896680,
        0x3E8CA580, 0x3E8CA580, 0x3E8FF100, 0x3E8FF100, 0x3E934900, 0x3E934900, 0x3E96AE00, 0x3E96AE00,
        0x3E9A2080,
    };
    std::vector<std::vector<float>> rcp;
    for (int j = 0; j <= 64; ++j) {
        const long n = nearestInt(8192, 64 + j);
        const Big r = ratio(n, 128);
        const Big t0 = Big(double(flt(0x42DE5C00u))) * r;
        const Big v = -lg(r);
        const float hi = flt(t1[j]);
        if (std::fabs(rn(v - Big(double(hi)))) > 1e-3) {
            std::fprintf(stderr, "ownVmLog10RcpTable_32f row %d: high part off\n", j);
            ++failures;
        }
        rcp.push_back({rn32(t0), hi, rn32(v - Big(double(hi)))});
        if (double(rcp.back()[0]) != rn(t0)) {
            std::fprintf(stderr, "ownVmLog10RcpTable_32f row %d: T0 not exact\n", j);
            ++failures;
        }
    }
    emitRows("float ownVmLog10RcpTable_32f[65][3]", rcp,
             "{T0, T1, T2}: r_j = 1/(1 + j/64) rounded to a multiple of 1/128, T0 = 111.1796875 r_j,\n"
             "// T1 + T2 = -log10 r_j");
}

// ---- decimal logarithm of 64f ----------------------------------------------------------------

void log10Tables64f()
{
    std::vector<double> t;
    for (int r = 512; r <= 1024; ++r)
        t.push_back(rn(lg(ratio(r <= 724 ? 512 : 1024, r))));
    expect("ownVmLog10Table_64f", 513, t[1], 0xBF4BC48A867884B7ull);
    expect("ownVmLog10Table_64f", 724, t[212], 0xBFC3428E2540096Dull);
    expect("ownVmLog10Table_64f", 725, t[213], 0x3FC331F403985097ull);
    expect("ownVmLog10Table_64f", 1000, t[488], 0x3F851824C7587EB0ull);
    expect("ownVmLog10Table_64f", 1023, t[511], 0x3F3BCEF518E29612ull);
    emitList("double ownVmLog10Table_64f[513]", t,
             "Entry R - 512: log10(512/R) for R <= 724, log10(1024/R) above");

    const Big l2hi(dbl(0x3FD34413509F0000ull)), l2lo(dbl(0x3D7E7FBCC47C0000ull));
    std::vector<std::vector<double>> a53;
    for (int r = 222; r <= 444; ++r) {
        if (r == 222) {
            a53.push_back({rn(Big(-1022.0) * l2hi), rn(Big(-1022.0) * l2lo)});
            continue;
        }
        const Big v = lg(ratio(444, r));
        const Big d = toMultiple(v, 40);
        const Big hi = d - Big(1023.0) * l2hi;
        a53.push_back({rn(hi), rn(v - d - Big(1023.0) * l2lo)});
        if (mpfr_cmp_d(hi.v, rn(hi)) != 0) {
            std::fprintf(stderr, "ownVmLog10Table_64f_A53 row %d: high part not exact\n", r);
            ++failures;
        }
    }
    expect("ownVmLog10Table_64f_A53 hi", 222, a53[0][0], 0xC0733A7146F6B080ull);
    expect("ownVmLog10Table_64f_A53 lo", 222, a53[0][1], 0xBE1E707CE619C200ull);
    expect("ownVmLog10Table_64f_A53 hi", 256, a53[34][0], 0xC0733B6EC42D4D20ull);
    expect("ownVmLog10Table_64f_A53 lo", 256, a53[34][1], 0xBE1E785C9C4620D4ull);
    expect("ownVmLog10Table_64f_A53 hi", 444, a53[222][0], 0xC0733F424BCAD840ull);
    expect("ownVmLog10Table_64f_A53 lo", 444, a53[222][1], 0xBE1E781CD54AE100ull);
    emitRows("double ownVmLog10Table_64f_A53[223][2]", a53,
             "{hi, lo} for R = 222..444: log10(444/R) - 1023 log10 2, hi from a multiple of 2^-40");

    std::vector<std::vector<double>> rcp;
    for (int j = 0; j <= 64; ++j) {
        const long n = nearestInt(8192, 64 + j);
        const Big r = ratio(n, 128);
        const Big v = -lg(r);
        const Big b = toMultiple(v, 42);
        rcp.push_back({rn(Big(0.43359375) * r), rn(b), rn(v - b)});
    }
    expect("ownVmLog10RcpTable_64f a", 1, rcp[1][0], 0x3FDB510000000000ull);
    expect("ownVmLog10RcpTable_64f a", 64, rcp[64][0], 0x3FCBC00000000000ull);
    emitRows("double ownVmLog10RcpTable_64f[65][3]", rcp,
             "{a, b, c}: R_j = 1/(1 + j/64) rounded to a multiple of 1/128, a = 0.43359375 R_j,\n"
             "// b + c = -log10 R_j with b a multiple of 2^-42");
}

// ---- shifted logarithm -------------------------------------------------------------------------

void log1pTables32f()
{
    const Big l2hi(double(flt(0x3F317200u))), l2lo(double(flt(0x35BFBE00u)));
    std::vector<std::vector<float>> rows;
    for (int r = 128; r <= 256; ++r) {
        if (r == 128) {
            rows.push_back({rn32(Big(-126.0) * l2hi), rn32(Big(-126.0) * l2lo)});
            continue;
        }
        const Big v = ln(ratio(256, r));
        const Big lh = toMultiple(v, 14);
        const Big a = lh - Big(127.0) * l2hi;
        rows.push_back({rn32(a), rn32((v - lh) - Big(127.0) * l2lo)});
        if (double(rows.back()[0]) != rn(a)) {
            std::fprintf(stderr, "ownVmLog1pTable_32f_A24 row %d: a not exact\n", r);
            ++failures;
        }
    }
    expect("ownVmLog1pTable_32f_A24 a", 128, rows[0][0], 0xC2AEAC38u);
    expect("ownVmLog1pTable_32f_A24 b", 128, rows[0][1], 0xB93CBF08u);
    expect("ownVmLog1pTable_32f_A24 a", 129, rows[1][0], 0xC2AEB034u);
    expect("ownVmLog1pTable_32f_A24 b", 129, rows[1][1], 0xB93CE972u);
    expect("ownVmLog1pTable_32f_A24 a", 255, rows[127][0], 0xC2B00D1Cu);
    expect("ownVmLog1pTable_32f_A24 b", 255, rows[127][1], 0xB936392Bu);
    expect("ownVmLog1pTable_32f_A24 a", 256, rows[128][0], 0xC2B00F1Cu);
    expect("ownVmLog1pTable_32f_A24 b", 256, rows[128][1], 0xB93E3E84u);
    emitRows("float ownVmLog1pTable_32f_A24[129][2]", rows,
             "{a, b} for R = 128..256: ln(256/R) - 127 ln 2 in the kernel's two-part ln 2, a from a\n"
             "// multiple of 2^-14");

    const uint32_t lh[65] = {
        0x00000000, 0x3C810000, 0x3D020000, 0x3D44C000, 0x3D843000, 0x3D955000, 0x3DB80000, 0x3DDB5000,
        0x3DED4000, 0x3E08BC00, 0x3E11EC00, 0x3E248800, 0x3E2DFC00, 0x3E412000, 0x3E4AD400, 0x3E54A000,
        0x3E688000, 0x3E729800, 0x3E7CC800, 0x3E838A00, 0x3E88BC00, 0x3E934B00, 0x3E98A800, 0x3E9E1300,
        0x3EA38C00, 0x3EA91500, 0x3EAEAE00, 0x3EB45600, 0x3EBA0F00, 0x3EBFD800, 0x3EC5B200, 0x3ECB9D00,
        0x3ED19A00, 0x3ED7A900, 0x3ED7A900, 0x3EDDCB00, 0x3EE40000, 0x3EEA4800, 0x3EF0A400, 0x3EF0A400,
        0x3EF71500, 0x3EFD9B00, 0x3F021B00, 0x3F021B00, 0x3F0573C0, 0x3F08D7C0, 0x3F0C4780, 0x3F0C4780,
        0x3F0FC300, 0x3F134B00, 0x3F134B00, 0x3F16DFC0, 0x3F16DFC0, 0x3F1A8140, 0x3F1E3040, 0x3F1E3040,
        0x3F21ED00, 0x3F21ED00, 0x3F25B800, 0x3F25B800, 0x3F299180, 0x3F299180, 0x3F2D7A00, 0x3F2D7A00,
        0x3F317200,
    };
    std::vector<std::vector<float>> rcp;
    for (int j = 0; j <= 64; ++j) {
        const long n = nearestInt(8192, 64 + j);
        const Big r = ratio(n, 128);
        const Big v = -ln(r);
        const float hi = flt(lh[j]);
        if (std::fabs(rn(v - Big(double(hi)))) > 2.6e-5 || std::ldexp(hi, 18) != std::floor(std::ldexp(hi, 18))) {
            std::fprintf(stderr, "ownVmLog1pRcpTable_32f row %d: high part off its rule\n", j);
            ++failures;
        }
        rcp.push_back({rn32(r), hi, rn32(v - Big(double(hi)))});
    }
    expect("ownVmLog1pRcpTable_32f Ll", 64, rcp[64][2], 0x35BFBE8Eu);
    emitRows("float ownVmLog1pRcpTable_32f[65][3]", rcp,
             "{r, Lh, Ll}: r = round(128/(1 + j/64))/128, Lh + Ll = -ln r with Lh a multiple of 2^-18");
}

void log1pTables64f()
{
    std::vector<double> t;
    for (int r = 512; r <= 1024; ++r)
        t.push_back(r == 512 ? -0.0 : rn(ln(ratio(r <= 724 ? 512 : 1024, r))));
    expect("ownVmLog1pTable_64f", 513, t[1], 0xBF5FF802A9AB10E6ull);
    expect("ownVmLog1pTable_64f", 724, t[212], 0xBFD62C82F2B9C795ull);
    expect("ownVmLog1pTable_64f", 725, t[213], 0x3FD61965CDB02C1Full);
    expect("ownVmLog1pTable_64f", 1023, t[511], 0x3F50020055655889ull);
    emitList("double ownVmLog1pTable_64f[513]", t,
             "Entry R - 512: ln(512/R) for R <= 724 (-0 for R = 512), ln(1024/R) above");

    const Big l2hi(dbl(0x3FE62E42FEFA0000ull)), l2lo(dbl(0x3D7CF79ABC9E0000ull));
    std::vector<std::vector<double>> a53;
    for (int r = 512; r <= 1024; ++r) {
        if (r == 512) {
            a53.push_back({rn(Big(-1022.0) * l2hi), rn(Big(-1022.0) * l2lo)});
            continue;
        }
        const Big v = ln(ratio(1024, r));
        const Big h = toMultiple(v, 40);
        const Big hi = h - Big(1023.0) * l2hi;
        a53.push_back({rn(hi), rn(v - Big(1023.0) * (l2hi + l2lo) - hi)});
    }
    expect("ownVmLog1pTable_64f_A53 hi", 512, a53[0][0], 0xC086232BDD7A8300ull);
    expect("ownVmLog1pTable_64f_A53 lo", 512, a53[0][1], 0xBE1CE91EEF3FB100ull);
    expect("ownVmLog1pTable_64f_A53 hi", 513, a53[1][0], 0xC086232FDC7AD828ull);
    expect("ownVmLog1pTable_64f_A53 lo", 513, a53[1][1], 0xBE1CEFCFFDA73B6Aull);
    expect("ownVmLog1pTable_64f_A53 hi", 1024, a53[512][0], 0xC08628B76E3A4180ull);
    expect("ownVmLog1pTable_64f_A53 lo", 1024, a53[512][1], 0xBE1CF05CD5EED880ull);
    emitRows("double ownVmLog1pTable_64f_A53[513][2]", a53,
             "{hi, lo} for R = 512..1024: ln(1024/R) - 1023 ln 2 in the kernel's two-part ln 2, hi\n"
             "// from a multiple of 2^-40");
}

// ---- complex natural logarithm of 64fc ------------------------------------------------------------

void lnTables64fc()
{
    std::vector<std::vector<double>> rows;
    for (int k = 0; k <= 256; ++k) {
        const Big m = ratio(256 + k, 256);
        rows.push_back({rn(ln(m)), rn(kOne / m)});
    }
    expect("ownVmLnTable_64fc_A26 L", 1, rows[1][0], bits(0.003898640415657323));
    expect("ownVmLnTable_64fc_A26 R", 1, rows[1][1], bits(0.9961089494163424));
    expect("ownVmLnTable_64fc_A26 L", 256, rows[256][0], bits(0.6931471805599453));
    emitRows("double ownVmLnTable_64fc_A26[257][2]", rows, "{L, R}: ln(1 + k/256) and 1/(1 + k/256)");

    // The extended-precision table of the scalar routine: rho an 11-bit
    // reciprocal of the interval's midpoint, tau = -ln rho split at 2^-48.
    std::printf("\n// {rho, tau_hi, tau_lo}: rho = 1/(1 + (i + 1/2)/256) rounded to a multiple of 2^-11,\n"
                "// tau_hi + tau_lo = -ln rho with tau_hi a multiple of 2^-48\n");
    std::printf("alignas(64) const VmLnExtRow ownVmLnExtTable_64fc[256] = {\n");
    for (int i = 0; i < 256; ++i) {
        const Big rho = toMultiple(ratio(512, 513 + 2 * i), 11);
        const Big v = -ln(rho);
        const Big hi = toMultiple(v, 48);
        const float r = rn32(rho);
        if (double(r) != rn(rho)) {
            std::fprintf(stderr, "ownVmLnExtTable_64fc row %d: rho not exact\n", i);
            ++failures;
        }
        std::printf("    {%s, %s, %s},\n", lit(r).c_str(), lit(rn(hi)).c_str(), lit(rn(v - hi)).c_str());
        const uint32_t want[] = {0x3F7F8000u, 0x3F7E8000u, 0x3F7D8000u};
        if (i < 3)
            expect("ownVmLnExtTable_64fc rho", i, r, want[i]);
        if (i == 127)
            expect("ownVmLnExtTable_64fc rho", i, r, 0x3F2AE000u);
        if (i == 128)
            expect("ownVmLnExtTable_64fc rho", i, r, 0x3F2A8000u);
        if (i == 255)
            expect("ownVmLnExtTable_64fc rho", i, r, 0x3F002000u);
    }
    std::printf("};\n");
}

} // namespace

int main()
{
    std::printf("// Reduction tables of the logarithms. Generated by tools/tablegen/log_tables.cpp;\n"
                "// do not edit: change the generator and run it again.\n"
                "#include \"vmath/log/log_tables.h\"\n");
    lnTables64f();
    lnTable32fA24();
    lnTable32fc();
    lnRcpTable64f();
    atan2Table64f();
    log10Tables32f();
    log10Tables64f();
    log1pTables32f();
    log1pTables64f();
    lnTables64fc();
    if (failures) {
        std::fprintf(stderr, "%d mismatches\n", failures);
        return 1;
    }
    return 0;
}
