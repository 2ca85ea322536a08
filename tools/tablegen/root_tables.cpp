// Generator of vmath/root/root_tables.inc: the constant tables of the root
// kernels, every entry by its rule, from MPFR.
//
//   g++ -O2 -std=c++20 tools/tablegen/root_tables.cpp -lmpfr -lgmp -o /tmp/root_tables
//   /tmp/root_tables > vmath/root/root_tables.inc
//
// Each value is computed twice, rounded down and rounded up at 256 bits, and
// both bounds must give the same stored value (so no entry rests on a guess
// at a rounding boundary). The generator then checks the rows the kernels'
// documentation quotes and stops on any mismatch.
//
// (The file is .cc so that the library's source glob does not pick it up.)
#include <gmp.h>
#include <mpfr.h>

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

// f(result, rounding) computes the value with the given rounding; the result
// is bracketed by calling it rounded down and rounded up.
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
    if (lo != hi)
        fail(what, i);
    return lo;
}

float toFloat(const Bracket& b, mpfr_rnd_t r, const char* what, int i)
{
    const float lo = mpfr_get_flt(b.lo.v, r), hi = mpfr_get_flt(b.hi.v, r);
    if (lo != hi)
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

// The bracket of (exact - v), v a double.
void minus(Bracket& out, const Bracket& b, double v)
{
    mpfr_sub_d(out.lo.v, b.lo.v, v, MPFR_RNDD);
    mpfr_sub_d(out.hi.v, b.hi.v, v, MPFR_RNDU);
    // An exact difference of zero is +0, whatever the rounding direction.
    if (mpfr_zero_p(out.lo.v))
        mpfr_set_ui(out.lo.v, 0, MPFR_RNDN);
    if (mpfr_zero_p(out.hi.v))
        mpfr_set_ui(out.hi.v, 0, MPFR_RNDN);
}

// 2^r * q / d as an exact rational (q, d small integers).
void setRational(mpfr_ptr x, long q, long d, int r, mpfr_rnd_t rnd)
{
    mpfr_set_si(x, q, MPFR_RNDN);
    mpfr_div_si(x, x, d, rnd);
    mpfr_mul_2si(x, x, r, rnd);
}

// cbrt(2^r q / d) and its reciprocal, bracketed.
void cbrtOf(Bracket& b, long q, long d, int r)
{
    bracket(b, [&](mpfr_ptr x, mpfr_rnd_t rnd) {
        setRational(x, q, d, r, rnd);
        mpfr_cbrt(x, x, rnd);
    });
}
void invCbrtOf(Bracket& b, long q, long d, int r)
{
    Bracket c;
    cbrtOf(c, q, d, r);
    mpfr_ui_div(b.lo.v, 1, c.hi.v, MPFR_RNDD);
    mpfr_ui_div(b.hi.v, 1, c.lo.v, MPFR_RNDU);
}
void invSqrtOf(Bracket& b, long q, long d, int r)
{
    bracket(b, [&](mpfr_ptr x, mpfr_rnd_t rnd) {
        // 1/sqrt is decreasing: the argument is rounded the other way.
        setRational(x, q, d, r, rnd == MPFR_RNDD ? MPFR_RNDU : MPFR_RNDD);
        mpfr_rec_sqrt(x, x, rnd);
    });
}

uint32_t bitsF(float f) { uint32_t b; std::memcpy(&b, &f, 4); return b; }
uint64_t bitsD(double d) { uint64_t b; std::memcpy(&b, &d, 8); return b; }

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

float fb(uint32_t b) { float f; std::memcpy(&f, &b, 4); return f; }
double db(uint64_t b) { double d; std::memcpy(&d, &b, 8); return d; }

} // namespace

int main()
{
    std::printf("// Generated by tools/tablegen/root_tables.cpp (MPFR); do not edit by hand.\n"
                "// Included by vmath/root/root_tables.h, which declares the pair types.\n");

    // ---- reciprocal square root seeds ----
    std::vector<double> sqrtSeed(512);
    for (int i = 0; i < 512; ++i) {
        Bracket b;
        invSqrtOf(b, 256 + i % 256, 256, i / 256);
        sqrtSeed[i] = toBits(b, 11, MPFR_RNDN, "vmSqrtSeedTable", i);
    }
    expect("vmSqrtSeedTable", 0, sqrtSeed[0], 1.0);
    expect("vmSqrtSeedTable", 1, sqrtSeed[1], 0.998046875);
    expect("vmSqrtSeedTable", 128, sqrtSeed[128], 0.81640625);
    expect("vmSqrtSeedTable", 255, sqrtSeed[255], 0.7080078125);
    expect("vmSqrtSeedTable", 256, sqrtSeed[256], 0.70703125);
    expect("vmSqrtSeedTable", 511, sqrtSeed[511], 0.50048828125);

    std::vector<double> invSqrt(65);
    for (int i = 0; i <= 64; ++i) {
        // y = 1 + i/32 (i <= 32), 2 + (i - 32)/16 (i >= 32)
        Bracket b;
        if (i <= 32)
            invSqrtOf(b, 32 + i, 32, 0);
        else
            invSqrtOf(b, 32 + (i - 32), 16, 0);
        mpfr_mul_2si(b.lo.v, b.lo.v, 13, MPFR_RNDD);
        mpfr_mul_2si(b.hi.v, b.hi.v, 13, MPFR_RNDU);
        mpfr_rint(b.lo.v, b.lo.v, MPFR_RNDN);
        mpfr_rint(b.hi.v, b.hi.v, MPFR_RNDN);
        if (mpfr_cmp(b.lo.v, b.hi.v) != 0)
            fail("vmInvSqrtTable", i);
        invSqrt[i] = std::ldexp(mpfr_get_d(b.lo.v, MPFR_RNDN), -13);
    }
    expect("vmInvSqrtTable", 0, invSqrt[0], 1.0);
    expect("vmInvSqrtTable", 1, invSqrt[1], db(0x3FEF830000000000ull));
    expect("vmInvSqrtTable", 16, invSqrt[16], 0.8165283203125);
    expect("vmInvSqrtTable", 32, invSqrt[32], 0.7071533203125);
    expect("vmInvSqrtTable", 48, invSqrt[48], 0.577392578125);
    expect("vmInvSqrtTable", 63, invSqrt[63], 0.50390625);
    expect("vmInvSqrtTable", 64, invSqrt[64], 0.5);

    // ---- single-precision cube root ----
    std::vector<float> cbrt32(96), cbrt32Lo(96), cbrtSpRcp(32), cbrtSp(96), cbrtSpLo(96);
    for (int i = 0; i < 96; ++i) {
        const int r = i / 32, j = i % 32;
        Bracket b, t;
        cbrtOf(b, 32, 32 + j, r + 1); // cbrt(2^(r+1) / (1 + j/32))
        cbrt32[i] = toFloat(b, MPFR_RNDN, "vmCbrtTable_32f", i);
        minus(t, b, cbrt32[i]);
        cbrt32Lo[i] = toFloat(t, MPFR_RNDN, "vmCbrtHiLoTable_32f", i);
        Bracket c, ct;
        cbrtOf(c, 65 + 2 * j, 64, r); // cbrt(2^r c_j)
        cbrtSp[i] = toFloat(c, MPFR_RNDZ, "vmCbrtSpecialTable_32f", i);
        minus(ct, c, cbrtSp[i]);
        cbrtSpLo[i] = toFloat(ct, MPFR_RNDN, "vmCbrtSpecialTable_32f", i);
    }
    for (int j = 0; j < 32; ++j) {
        Bracket b;
        bracket(b, [&](mpfr_ptr x, mpfr_rnd_t rnd) { setRational(x, -64, 65 + 2 * j, 0, rnd); });
        cbrtSpRcp[j] = toFloat(b, MPFR_RNDN, "vmCbrtSpecialRcpTable_32f", j);
    }
    expect("vmCbrtTable_32f", 0, cbrt32[0], fb(0x3FA14518u));
    expect("vmCbrtTable_32f", 31, cbrt32[31], fb(0x3F80AC77u));
    expect("vmCbrtTable_32f", 32, cbrt32[32], fb(0x3FCB2FF5u));
    expect("vmCbrtTable_32f", 64, cbrt32[64], 2.0f);
    expect("vmCbrtTable_32f", 95, cbrt32[95], fb(0x3FCC41BBu));
    expect("vmCbrtHiLoTable_32f", 0, cbrt32Lo[0], fb(0xB2CE51AFu));
    expect("vmCbrtHiLoTable_32f", 64, cbrt32Lo[64], 0.0f);
    expect("vmCbrtSpecialRcpTable_32f", 0, cbrtSpRcp[0], fb(0xBF7C0FC1u));
    expect("vmCbrtSpecialRcpTable_32f", 31, cbrtSpRcp[31], fb(0xBF010204u));
    expect("vmCbrtSpecialTable_32f", 0, cbrtSp[0], fb(0x3F80A9C9u));
    expect("vmCbrtSpecialTable_32f", 0, cbrtSpLo[0], fb(0x32075326u));
    expect("vmCbrtSpecialTable_32f", 30, cbrtSp[30], 1.25f);
    expect("vmCbrtSpecialTable_32f", 30, cbrtSpLo[30], 0.0f);
    expect("vmCbrtSpecialTable_32f", 95, cbrtSp[95], fb(0x3FFF54E3u));
    expect("vmCbrtSpecialTable_32f", 95, cbrtSpLo[95], fb(0x31F23E6Au));

    // ---- double-precision cube root ----
    std::vector<double> cbrtRcp64(32), cbrt64(96), cbrt64Lo(96), cbrtSeed64(32), twoPowHi(3), twoPowLo(3);
    for (int j = 0; j < 32; ++j) {
        Bracket b;
        bracket(b, [&](mpfr_ptr x, mpfr_rnd_t rnd) { setRational(x, -64, 65 + 2 * j, 0, rnd); });
        cbrtRcp64[j] = toDouble(b, MPFR_RNDN, "vmCbrtRcpTable_64f", j);
        // floor(256 (1 + j/32)^(-1/3)) / 256
        Bracket s;
        invCbrtOf(s, 32 + j, 32, 0);
        mpfr_mul_2si(s.lo.v, s.lo.v, 8, MPFR_RNDD);
        mpfr_mul_2si(s.hi.v, s.hi.v, 8, MPFR_RNDU);
        mpfr_floor(s.lo.v, s.lo.v);
        mpfr_floor(s.hi.v, s.hi.v);
        if (mpfr_cmp(s.lo.v, s.hi.v) != 0)
            fail("vmCbrtSeedTable_64f", j);
        cbrtSeed64[j] = std::ldexp(mpfr_get_d(s.lo.v, MPFR_RNDN), -8);
    }
    for (int i = 0; i < 96; ++i) {
        const int r = i / 32, j = i % 32;
        Bracket c, t;
        cbrtOf(c, 65 + 2 * j, 64, r);
        cbrt64[i] = toDouble(c, MPFR_RNDZ, "vmCbrtTable_64f", i);
        minus(t, c, cbrt64[i]);
        cbrt64Lo[i] = toDouble(t, MPFR_RNDN, "vmCbrtHiLoTable_64f", i);
    }
    for (int r = 0; r < 3; ++r) {
        Bracket c, t;
        cbrtOf(c, 1, 1, r);
        twoPowHi[r] = toBits(c, 26, MPFR_RNDZ, "vmCbrtTwoPowTable_64f", r);
        minus(t, c, twoPowHi[r]);
        twoPowLo[r] = toDouble(t, MPFR_RNDN, "vmCbrtTwoPowTable_64f", r);
    }
    expect("vmCbrtRcpTable_64f", 0, cbrtRcp64[0], db(0xBFEF81F81F81F820ull));
    expect("vmCbrtRcpTable_64f", 31, cbrtRcp64[31], db(0xBFE0204081020408ull));
    expect("vmCbrtTable_64f", 0, cbrt64[0], db(0x3FF01539221D4C97ull));
    expect("vmCbrtTable_64f", 30, cbrt64[30], 1.25);
    expect("vmCbrtTable_64f", 32, cbrt64[32], db(0x3FF443604B34D9B2ull));
    expect("vmCbrtTable_64f", 95, cbrt64[95], db(0x3FFFEA9C61E47CD3ull));
    expect("vmCbrtHiLoTable_64f", 0, cbrt64Lo[0], db(0x3C76EA1C3189CBD5ull));
    expect("vmCbrtHiLoTable_64f", 95, cbrt64Lo[95], db(0x3C9F1C28650186E4ull));
    expect("vmCbrtSeedTable_64f", 0, cbrtSeed64[0], 1.0);
    expect("vmCbrtSeedTable_64f", 1, cbrtSeed64[1], 253.0 / 256);
    expect("vmCbrtSeedTable_64f", 2, cbrtSeed64[2], 250.0 / 256);
    expect("vmCbrtSeedTable_64f", 31, cbrtSeed64[31], 204.0 / 256);
    expect("vmCbrtTwoPowTable_64f", 0, twoPowHi[0], 1.0);
    expect("vmCbrtTwoPowTable_64f", 0, twoPowLo[0], 0.0);
    expect("vmCbrtTwoPowTable_64f", 1, twoPowHi[1], db(0x3FF428A2F8000000ull));
    expect("vmCbrtTwoPowTable_64f", 1, twoPowLo[1], db(0x3E38D728AE223DDBull));
    expect("vmCbrtTwoPowTable_64f", 2, twoPowHi[2], db(0x3FF965FEA0000000ull));
    expect("vmCbrtTwoPowTable_64f", 2, twoPowLo[2], db(0x3E54F5B8F20AC166ull));

    // ---- reciprocal cube root ----
    std::vector<float> invCbrt32(96), invCbrt32Lo(96);
    std::vector<double> invCbrt64(96), invCbrt64Lo(96), invCbrtSeed(97);
    for (int i = 0; i < 96; ++i) {
        const int r = i / 32, j = i % 32;
        Bracket c, t, t64;
        invCbrtOf(c, 65 + 2 * j, 64, r); // (2^r c_j)^(-1/3)
        invCbrt32[i] = toFloat(c, MPFR_RNDZ, "vmInvCbrtTable_32f", i);
        minus(t, c, invCbrt32[i]);
        invCbrt32Lo[i] = toFloat(t, MPFR_RNDN, "vmInvCbrtHiLoTable_32f", i);
        invCbrt64[i] = toDouble(c, MPFR_RNDZ, "vmInvCbrtTable_64f", i);
        minus(t64, c, invCbrt64[i]);
        invCbrt64Lo[i] = toDouble(t64, MPFR_RNDN, "vmInvCbrtHiLoTable_64f", i);
    }
    for (int i = 0; i <= 96; ++i) {
        Bracket s;
        invCbrtOf(s, 32 + i % 32, 32, i / 32);
        mpfr_mul_2si(s.lo.v, s.lo.v, 8, MPFR_RNDD);
        mpfr_mul_2si(s.hi.v, s.hi.v, 8, MPFR_RNDU);
        mpfr_rint(s.lo.v, s.lo.v, MPFR_RNDN);
        mpfr_rint(s.hi.v, s.hi.v, MPFR_RNDN);
        if (mpfr_cmp(s.lo.v, s.hi.v) != 0)
            fail("vmInvCbrtSeedTable", i);
        invCbrtSeed[i] = std::ldexp(mpfr_get_d(s.lo.v, MPFR_RNDN), -8);
    }
    expect("vmInvCbrtTable_32f", 0, invCbrt32[0], fb(0x3F7EAE2Du));
    expect("vmInvCbrtTable_32f", 31, invCbrt32[31], fb(0x3F4BB820u));
    expect("vmInvCbrtTable_32f", 32, invCbrt32[32], fb(0x3F4A23D4u));
    expect("vmInvCbrtTable_32f", 64, invCbrt32[64], fb(0x3F207047u));
    expect("vmInvCbrtTable_32f", 95, invCbrt32[95], fb(0x3F0055C7u));
    expect("vmInvCbrtHiLoTable_32f", 0, invCbrt32Lo[0], fb(0x3378220Fu));
    expect("vmInvCbrtHiLoTable_32f", 95, invCbrt32Lo[95], fb(0x334E979Cu));
    expect("vmInvCbrtTable_64f", 0, invCbrt64[0], 0.994845269278865);
    expect("vmInvCbrtTable_64f", 1, invCbrt64[1], 0.9848461475960543);
    expect("vmInvCbrtTable_64f", 31, invCbrt64[31], 0.7957782855321781);
    expect("vmInvCbrtTable_64f", 32, invCbrt64[32], 0.7896092134994284);
    expect("vmInvCbrtTable_64f", 64, invCbrt64[64], 0.6267132480763876);
    expect("vmInvCbrtTable_64f", 95, invCbrt64[95], 0.501308906495622);
    expect("vmInvCbrtHiLoTable_64f", 0, invCbrt64Lo[0], 4.163484819169657e-18);
    expect("vmInvCbrtHiLoTable_64f", 32, invCbrt64Lo[32], 1.0020059374665409e-16);
    expect("vmInvCbrtHiLoTable_64f", 95, invCbrt64Lo[95], 2.0700886261589685e-17);
    expect("vmInvCbrtSeedTable", 0, invCbrtSeed[0], 1.0);
    expect("vmInvCbrtSeedTable", 1, invCbrtSeed[1], 253.0 / 256);
    expect("vmInvCbrtSeedTable", 2, invCbrtSeed[2], 251.0 / 256);
    expect("vmInvCbrtSeedTable", 31, invCbrtSeed[31], 204.0 / 256);
    expect("vmInvCbrtSeedTable", 32, invCbrtSeed[32], 203.0 / 256);
    expect("vmInvCbrtSeedTable", 33, invCbrtSeed[33], 201.0 / 256);
    expect("vmInvCbrtSeedTable", 64, invCbrtSeed[64], 161.0 / 256);
    expect("vmInvCbrtSeedTable", 95, invCbrtSeed[95], 129.0 / 256);
    expect("vmInvCbrtSeedTable", 96, invCbrtSeed[96], 128.0 / 256);
    {
        int below = 0, below64 = 0;
        // 48 (single) and 57 (double) entries lie one unit below the nearest value.
        for (int i = 0; i < 96; ++i) {
            Bracket c;
            invCbrtOf(c, 65 + 2 * (i % 32), 64, i / 32);
            below += toFloat(c, MPFR_RNDN, "count", i) != invCbrt32[i];
            below64 += toDouble(c, MPFR_RNDN, "count", i) != invCbrt64[i];
        }
        if (below != 48 || below64 != 57) {
            std::fprintf(stderr, "truncated entries below the nearest: %d and %d\n", below, below64);
            return 1;
        }
    }

    // ---- output ----
    auto dv = [](const std::vector<double>& v) {
        std::vector<std::string> s;
        for (double d : v)
            s.push_back(hexD(d));
        return s;
    };
    auto fv = [](const std::vector<float>& v) {
        std::vector<std::string> s;
        for (float f : v)
            s.push_back(hexF(f));
        return s;
    };
    auto fpairs = [](const std::vector<float>& h, const std::vector<float>& l) {
        std::vector<std::string> s;
        for (size_t i = 0; i < h.size(); ++i)
            s.push_back("{" + hexF(h[i]) + ", " + hexF(l[i]) + "}");
        return s;
    };
    auto dpairs = [](const std::vector<double>& h, const std::vector<double>& l) {
        std::vector<std::string> s;
        for (size_t i = 0; i < h.size(); ++i)
            s.push_back("{" + hexD(h[i]) + ", " + hexD(l[i]) + "}");
        return s;
    };
    emit("alignas(64) inline constexpr double vmSqrtSeedTable[512]",
         "[256p + j] = 1/sqrt((1 + j/256) 2^p) to the nearest with 11 significant bits", dv(sqrtSeed), 4);
    emit("alignas(64) inline constexpr double vmInvSqrtTable_64f[65]",
         "[i] = round(2^13 / sqrt(y_i)) / 2^13, y_i = 1 + i/32 (i <= 32), 2 + (i - 32)/16 (i >= 32)", dv(invSqrt), 4);
    emit("alignas(64) inline constexpr float vmCbrtTable_32f[96]",
         "[32r + j] = cbrt(2^(r+1) / (1 + j/32)), nearest float", fv(cbrt32), 6);
    emit("alignas(64) inline constexpr VmFloatPair vmCbrtHiLoTable_32f[96]",
         "[32r + j] = the same value as head and tail (exact - head, nearest float)", fpairs(cbrt32, cbrt32Lo), 3);
    emit("alignas(64) inline constexpr float vmCbrtSpecialRcpTable_32f[32]", "[j] = -64/(65 + 2j), nearest float",
         fv(cbrtSpRcp), 6);
    emit("alignas(64) inline constexpr VmFloatPair vmCbrtSpecialTable_32f[96]",
         "[32r + j] = cbrt(2^r c_j), c_j = (65 + 2j)/64: head truncated to float, tail nearest",
         fpairs(cbrtSp, cbrtSpLo), 3);
    emit("alignas(64) inline constexpr double vmCbrtRcpTable_64f[32]", "[j] = -64/(65 + 2j), nearest double",
         dv(cbrtRcp64), 4);
    emit("alignas(64) inline constexpr double vmCbrtTable_64f[96]",
         "[32r + j] = cbrt(2^r c_j) truncated to double", dv(cbrt64), 4);
    emit("alignas(64) inline constexpr VmDoublePair vmCbrtHiLoTable_64f[96]",
         "[32r + j] = head: vmCbrtTable_64f, tail: exact - head, nearest double", dpairs(cbrt64, cbrt64Lo), 2);
    emit("alignas(64) inline constexpr double vmCbrtSeedTable_64f[32]",
         "[j] = floor(256 (1 + j/32)^(-1/3)) / 256", dv(cbrtSeed64), 4);
    emit("alignas(64) inline constexpr VmDoublePair vmCbrtTwoPowTable_64f[3]",
         "[r] = 2^(r/3): head truncated to 26 significant bits, tail nearest double", dpairs(twoPowHi, twoPowLo),
         1);
    emit("alignas(64) inline constexpr float vmInvCbrtRcpTable_32f[32]", "[j] = -64/(65 + 2j), nearest float",
         fv(cbrtSpRcp), 6);
    emit("alignas(64) inline constexpr float vmInvCbrtTable_32f[96]",
         "[32r + j] = (2^r c_j)^(-1/3) truncated to float", fv(invCbrt32), 6);
    emit("alignas(64) inline constexpr VmFloatPair vmInvCbrtHiLoTable_32f[96]",
         "[32r + j] = head: vmInvCbrtTable_32f, tail: exact - head, nearest float", fpairs(invCbrt32, invCbrt32Lo),
         3);
    emit("alignas(64) inline constexpr double vmInvCbrtRcpTable_64f[32]", "[j] = -64/(65 + 2j), nearest double",
         dv(cbrtRcp64), 4);
    emit("alignas(64) inline constexpr double vmInvCbrtTable_64f[96]",
         "[32r + j] = (2^r c_j)^(-1/3) truncated to double", dv(invCbrt64), 4);
    emit("alignas(64) inline constexpr VmDoublePair vmInvCbrtHiLoTable_64f[96]",
         "[32r + j] = head: vmInvCbrtTable_64f, tail: exact - head, nearest double",
         dpairs(invCbrt64, invCbrt64Lo), 2);
    emit("alignas(64) inline constexpr double vmInvCbrtSeedTable[97]",
         "[i] = round(256 (2^(i div 32) (1 + (i mod 32)/32))^(-1/3)) / 256", dv(invCbrtSeed), 4);
    return 0;
}
