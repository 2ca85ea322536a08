/*
 * Tests the fixed-polynomial CRC functions and the general one that takes any polynomial of a
 * served degree. Nearly every result is compared with the bit-serial model refCrc, and
 * published-style check values pin the model's conventions as well. Hiding processor features for
 * the length of a scope sends the same inputs down the different code paths, which must all agree.
 * Buffers bounded by protected pages or guard bytes expose accesses outside the input. Refused
 * calls must return the right status and leave their outputs as they were.
 */
#include "zylembed.h"

#include "common/core_spy.h"
#include "common/fenced.h"
#include "common/test_data.h"
#include "embed/crc_table.h"

#include <gtest/gtest.h>
#if defined(ZYL_HAVE_ISAL)
#include <isa-l/crc.h>
#endif

#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

namespace {

using zyltest::HideFeatures;

using crctest::refCrc;

// The nine ASCII digits without a terminating zero, the customary input for CRC check values.
const uint8_t kDigits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};

using Crc8u = StatusCode (*)(const uint8_t*, int, uint32_t*);
using Crc1u = StatusCode (*)(const uint8_t*, int, uint8_t*, int, int);
// One row per polynomial, so that each test runs the byte and the bit-string function of a
// polynomial against the same model. poly includes its top term, as refCrc requires, and check is
// the CRC of kDigits from a zero start.
struct Fixed {
    const char* name;
    Crc8u f8;
    Crc1u f1;
    uint64_t poly;
    uint32_t check;
};
const Fixed kFixed[] = {
    {"CRC16", zylsCRC16_8u, zylsCRC16_1u, 0x11023, 0x9867},
    {"CRC24a", zylsCRC24a_8u, zylsCRC24a_1u, 0x1864CFB, 0xCDE703},
    {"CRC24b", zylsCRC24b_8u, zylsCRC24b_1u, 0x1800063, 0x23EF52},
    {"CRC24c", zylsCRC24c_8u, zylsCRC24c_1u, 0x1B2B117, 0xF48279},
};

// Every length up to 300 covers all remainders of the 16-, 64- and 256-byte steps; the longer ones
// add block boundaries and long runs.
std::vector<int> crcLengths()
{
    std::vector<int> l;
    for (int i = 1; i <= 300; ++i)
        l.push_back(i);
    for (int n : {511, 512, 513, 1000, 4096, 4099, 65537})
        l.push_back(n);
    return l;
}

TEST(FixedCrc, CheckValues)
{
    for (const Fixed& f : kFixed) {
        uint32_t c = 0;
        EXPECT_EQ(f.f8(kDigits, 9, &c), StatusOk);
        EXPECT_EQ(c, f.check) << f.name;
    }
    // A single set top bit can be followed by hand: it brings in 0x1023, and the seven zero bits
    // after it give 2046, 408C, 8118, 1213 (a bit fell out, so 0x0230 ^ 0x1023), 2426, 484C and
    // 9098.
    const uint8_t b80 = 0x80;
    uint32_t c = 0;
    zylsCRC16_8u(&b80, 1, &c);
    EXPECT_EQ(c, 0x9098u);
}

// Every length on the folding and the bit-serial path equals the model, from
// odd addresses; inputs end against a protected page so that no path reads
// past them.
TEST(FixedCrc, BytesOnEveryPathEqualTheModel)
{
    const auto data = zyltest::randomVector<uint8_t>(70000);
    for (const Fixed& f : kFixed)
        for (uint64_t hide : {uint64_t(0), FeatureClmul}) {
            // The object must outlive the calls below, since the features stay hidden only during
            // its lifetime. A mask of 0 hides nothing and leaves the choice of path to the
            // processor.
            HideFeatures h(hide);
            for (int n : crcLengths()) {
                // The offset is at most 12, so even the longest input, 65537 bytes, stays inside
                // the 70000 bytes of data.
                const size_t off = size_t(n) % 13;
                // The nonzero content shows that c is output only: the expected CRC starts from 0,
                // so a function that took c as its start value would fail.
                uint32_t c = 0xDEAD;
                ASSERT_EQ(f.f8(data.data() + off, n, &c), StatusOk);
                ASSERT_EQ(c, refCrc(data.data() + off, size_t(n), f.poly, 0))
                    << f.name << " n=" << n << " hidden=" << hide;
            }
            for (int n = 1; n <= 40; ++n) {
                // The same bytes are placed at either end of the accessible memory, so a load that
                // strays before the input is caught as well as one that runs past it.
                zyltest::Fenced tail{size_t(n)}, head{size_t(n), false};
                std::memcpy(tail.data(), data.data(), size_t(n));
                std::memcpy(head.data(), data.data(), size_t(n));
                uint32_t c1 = 0, c2 = 0;
                f.f8(tail.data(), n, &c1);
                f.f8(head.data(), n, &c2);
                EXPECT_EQ(c1, refCrc(data.data(), size_t(n), f.poly, 0));
                EXPECT_EQ(c2, c1);
            }
        }
}

// The bit-string input: the masked bytes as a byte stream; the field ORed
// into its edge bytes.
void refField(const uint8_t* src, int so, uint8_t* dst, int dso, int bitLen, uint64_t poly)
{
    // The length is rounded up to whole bytes and does not include so: 13 bits give 2 bytes
    // whatever the start offset.
    const int n = (bitLen + 7) / 8;
    std::vector<uint8_t> m(src, src + n);
    // The low so bits of the first byte are cleared, not shifted out: so = 3 keeps 0xF8.
    m[0] &= uint8_t(0xFFu << (so & 31));
    // The last byte keeps its low bitLen % 8 bits, 0x1F for 13 bits. In a one-byte string both
    // masks meet in the same byte: so = 2 with 5 bits leaves 0xFC & 0x1F = 0x1C.
    if (bitLen % 8)
        m[size_t(n) - 1] &= uint8_t((1u << (bitLen % 8)) - 1);
    const uint32_t c = refCrc(m.data(), size_t(n), poly, 0);
    // The polynomials in kFixed have degree 16 or 24, and a value above 0x1FFFF has a term above
    // x^16.
    const int bytes = poly > 0x1FFFF ? 3 : 2;
    // An aligned field fills whole bytes, least significant first, and overwrites them; the byte
    // after it is not touched.
    if (dso == 0) {
        for (int i = 0; i < bytes; ++i)
            dst[i] = uint8_t(c >> (8 * i));
        return;
    }
    // A 24-bit CRC shifted by at most 7 needs 31 bits, so nothing is lost from v.
    const uint32_t v = c << dso;
    dst[0] |= uint8_t(v);
    for (int i = 1; i < bytes; ++i)
        dst[i] = uint8_t(v >> (8 * i));
    // A shifted field spills into one more byte. Like the first byte it is ORed, so bits already
    // there survive, while the bytes between are overwritten.
    dst[bytes] |= uint8_t(v >> (8 * bytes));
}

TEST(FixedCrc, BitStringsOnEveryPath)
{
    const auto data = zyltest::randomVector<uint8_t>(400);
    for (const Fixed& f : kFixed)
        for (uint64_t hide : {uint64_t(0), FeatureClmul}) {
            HideFeatures h(hide);
            // Every bit length up to 300 is tried, then every 37th; as 37 is odd, the longer
            // strings still go through all the remainders modulo 8.
            for (int bitLen = 1; bitLen <= 8 * 300; bitLen += (bitLen < 300 ? 1 : 37))
                for (int so : {0, 3, 7})
                    for (int dso : {0, 1, 5, 7}) {
                        // A field covers at most four bytes (24 bits plus a shift), so the two
                        // 0xC3 bytes must survive. The first four start at zero because the edge
                        // bytes are ORed.
                        uint8_t got[6] = {0, 0, 0, 0, 0xC3, 0xC3}, want[6] = {0, 0, 0, 0, 0xC3, 0xC3};
                        if (dso) {
                            // Only bits below dso are preset: dso = 5 gives 0x1F & 0x5A = 0x1A. A
                            // set bit inside the field would mix with the CRC.
                            got[0] = want[0] = uint8_t((1u << dso) - 1) & 0x5A; // bits below the field kept
                        }
                        const std::vector<uint8_t> before(data.begin(), data.end());
                        ASSERT_EQ(f.f1(data.data() + 5, so, got, dso, bitLen), StatusOk);
                        refField(data.data() + 5, so, want, dso, bitLen, f.poly);
                        ASSERT_EQ(std::memcmp(got, want, 6), 0)
                            << f.name << " bitLen=" << bitLen << " so=" << so << " dso=" << dso << " hidden=" << hide;
                        ASSERT_EQ(before, data) << "the source is only read";
                    }
            // A string of 1 to 8 bits reads one byte only.
            for (int bitLen = 1; bitLen <= 8; ++bitLen) {
                zyltest::Fenced one(1);
                one.data()[0] = 0xB7;
                uint8_t got[4] = {}, want[4] = {};
                f.f1(one.data(), 2, got, 0, bitLen);
                refField(one.data(), 2, want, 0, bitLen, f.poly);
                EXPECT_EQ(std::memcmp(got, want, 4), 0);
            }
        }
}

TEST(FixedCrc, BitStringWorkedCases)
{
    const uint8_t b31 = 0x31;
    uint8_t out[3] = {0, 0, 0xEE};
    // The CRC of the byte 0x31 is 0x2616, stored low byte first; the third byte, 0xEE, lies beyond
    // the aligned field.
    EXPECT_EQ(zylsCRC16_1u(&b31, 0, out, 0, 8), StatusOk);
    EXPECT_EQ(out[0], 0x16);
    EXPECT_EQ(out[1], 0x26);
    EXPECT_EQ(out[2], 0xEE);
    const uint8_t ff[2] = {0xFF, 0xFF};
    uint8_t z[3] = {0, 0, 0};
    // The masks turn the source into F8 1F, whose CRC is 0x8779. Shifted left by 4 it becomes
    // 0x087790, stored as 90 77 08.
    EXPECT_EQ(zylsCRC16_1u(ff, 3, z, 4, 13), StatusOk);
    EXPECT_EQ(z[0], 0x90);
    EXPECT_EQ(z[1], 0x77);
    EXPECT_EQ(z[2], 0x08);
}

TEST(FixedCrc, ArgumentChecks)
{
    uint8_t b[4] = {1, 2, 3, 4};
    uint32_t c = 77;
    for (const Fixed& f : kFixed) {
        EXPECT_EQ(f.f8(nullptr, 4, &c), StatusNullPointer);
        EXPECT_EQ(f.f8(b, 4, nullptr), StatusNullPointer);
        EXPECT_EQ(f.f8(b, 0, &c), StatusBadSize);
        EXPECT_EQ(f.f8(b, -1, &c), StatusBadSize);
        EXPECT_EQ(c, 77u);
        uint8_t d[4] = {9, 9, 9, 9};
        EXPECT_EQ(f.f1(nullptr, 0, d, 0, 8), StatusNullPointer);
        // The length is zero too, so this also fixes the order: null pointers are reported before
        // a bad size.
        EXPECT_EQ(f.f1(b, 0, nullptr, 0, 0), StatusNullPointer);
        EXPECT_EQ(f.f1(b, 0, d, 0, 0), StatusBadSize);
        EXPECT_EQ(f.f1(b, -1, d, 0, 0), StatusBadSize) << "the length test comes first";
        EXPECT_EQ(f.f1(b, -1, d, 0, 8), StatusBadShift);
        EXPECT_EQ(f.f1(b, 0, d, -1, 8), StatusBadShift);
        // Eight refusals or so may write nothing, not even a cleared field, so the preset 9s must
        // remain.
        for (uint8_t x : d)
            EXPECT_EQ(x, 9);
    }
}

// ---- General CRC ----

TEST(GeneralCrc, CheckValues)
{
    struct Case {
        uint64_t poly;
        uint32_t init, want;
        StatusCode st;
    } cases[] = {
        {0x11021, 0, 0x31C3, StatusOk},          {0x11021, 0xFFFF, 0x29B1, StatusOk},
        {0x104C11DB7, 0, 0x89A1897F, StatusOk},  {0x104C11DB7, 0xFFFFFFFF, 0x0376E6E7, StatusOk},
        {0x18BB7, 0, 0xD0DB, StatusOk},          {0x11023, 0, 0x9867, StatusOk},
        {0x107, 0, 0xF4, StatusWarnCrcGeneric},
    };
    for (const Case& k : cases) {
        uint32_t c = 0;
        EXPECT_EQ(zylsCRC_8u(kDigits, 9, k.poly, nullptr, k.init, &c), k.st) << std::hex << k.poly;
        EXPECT_EQ(c, k.want) << std::hex << k.poly;
    }
    // With a record made for it, the same polynomial gives the same CRC and a plain StatusOk in
    // place of the warning.
    CrcOptPoly r;
    ASSERT_EQ(zylsGenCRCOptPoly_8u(0x107, &r), StatusOk);
    uint32_t c = 0;
    EXPECT_EQ(zylsCRC_8u(kDigits, 9, 0x107, &r, 0, &c), StatusOk);
    EXPECT_EQ(c, 0xF4u);
}

TEST(GeneralCrc, RecordsFollowTheRule)
{
    // Expected contents of generated records. For degrees below 32 the constants are aligned to
    // the top of the 32-bit word: degree 16 leaves the low 16 bits zero, as in 0xAA510000, and
    // degree 24 the low 8, as in 0xD9FE8C00.
    struct Row {
        uint64_t poly, mu;
        uint32_t k64, k96, k2016, k2080;
    } rows[] = {
        {0x11021, 0x111303471, 0xAA510000, 0xEB230000, 0x20930000, 0x3F680000},
        {0x104C11DB7, 0x104D101DF, 0x490D678D, 0xF200AA66, 0x18516899, 0xA3DC8551},
        {0x18BB7, 0x1F65A57F8, 0x13680000, 0x2D560000, 0, 0},
        {0x11023, 0x111323677, 0xE4790000, 0x954E0000, 0, 0},
        {0x1864CFB, 0x1F845FE24, 0xD9FE8C00, 0xFD7E0C00, 0, 0},
    };
    for (const Row& w : rows) {
        CrcOptPoly r;
        ASSERT_EQ(zylsGenCRCOptPoly_8u(w.poly, &r), StatusOk);
        EXPECT_EQ(r.poly, w.poly);
        EXPECT_EQ(r.mu, w.mu) << std::hex << w.poly;
        EXPECT_EQ(r.k[0], w.k64);
        EXPECT_EQ(r.k[1], w.k96);
        // A zero in the row means that no value is listed for k[17] and k[18], not that they must
        // be zero.
        if (w.k2016) {
            EXPECT_EQ(r.k[17], w.k2016);
            EXPECT_EQ(r.k[18], w.k2080);
        }
    }
}

// Random polynomials of every served degree: folding with a record, the
// bitwise routine without one, and the model agree for every length, start
// value and address offset, with and without the wide-vector feature.
TEST(GeneralCrc, AnyPolynomialOnEveryPath)
{
    const auto data = zyltest::randomVector<uint8_t>(5010);
    std::vector<uint64_t> polys = {0x11023, 0x11021, 0x1864CFB, 0x1800063, 0x1B2B117, 0x104C11DB7, 0x18BB7};
    // Setting bit d and drawing only the bits below it fixes the degree exactly: d = 8 gives
    // values from 0x100 to 0x1FF.
    for (int d : {8, 16, 24, 32})
        for (int i = 0; i < 3; ++i)
            polys.push_back((uint64_t(1) << d) | (zyltest::rng()() & ((uint64_t(1) << d) - 1)));
    polys.push_back(0x100000000); // no x^0 term: still served
    std::vector<int> lens;
    for (int n = 1; n <= 300; ++n)
        lens.push_back(n);
    for (int n : {511, 512, 513, 1024, 4999})
        lens.push_back(n);
    for (uint64_t poly : polys) {
        CrcOptPoly rec;
        ASSERT_EQ(zylsGenCRCOptPoly_8u(poly, &rec), StatusOk);
        for (uint64_t hide : {uint64_t(0), FeatureWideClmul}) {
            HideFeatures h(hide);
            for (int n : lens) {
                // The offset runs from 1 to 9, so the longest input ends at byte 5008 at most,
                // within the 5010 available.
                const uint8_t* src = data.data() + 1 + n % 9; // odd and even addresses
                const uint32_t init = static_cast<uint32_t>(zyltest::rng()());
                const uint32_t want = refCrc(src, size_t(n), poly, init);
                uint32_t a = 0, b = 0;
                const StatusCode sa = zylsCRC_8u(src, n, poly, &rec, init, &a);
                const StatusCode sb = zylsCRC_8u(src, n, poly, nullptr, init, &b);
                ASSERT_EQ(sa, StatusOk);
                // Without a record the status depends on the polynomial: built-in ones return
                // StatusOk, others warn that the generic routine ran. The CRC must be right either
                // way.
                ASSERT_TRUE(sb == StatusOk || sb == StatusWarnCrcGeneric);
                ASSERT_EQ(a, want) << std::hex << poly << std::dec << " n=" << n;
                ASSERT_EQ(b, want) << std::hex << poly << std::dec << " n=" << n;
            }
        }
    }
}

// The export over the table of every folding form, at offsets 0 to 63 from a
// 64-byte boundary, the input ending before guard bytes: the outside
// polynomials with their records, and (once a length) without, bit by bit.
void expectExportTable()
{
    using namespace crctest;
    // Records are built once, before the loops; map elements stay in place, so pointers to them
    // remain valid throughout.
    std::map<uint64_t, CrcOptPoly> recs;
    for (uint64_t poly : kWidePolys)
        ASSERT_EQ(zylsGenCRCOptPoly_8u(poly, &recs[poly]), StatusOk);
    for (int n : kWideLengths)
        for (size_t off = 0; off < 64; ++off) {
            zyltest::Guarded<uint8_t> g(size_t(n), off);
            std::memcpy(g.p, wideData().data(), size_t(n));
            for (uint64_t poly : kWidePolys)
                for (uint32_t init : kWideInits) {
                    const uint32_t want = wideRef(n, poly, init);
                    uint32_t c = 0;
                    // Built-in polynomials need no record, so passing null here still has to give
                    // StatusOk.
                    const CrcOptPoly* rec = builtIn(poly) ? nullptr : &recs[poly];
                    ASSERT_EQ(zylsCRC_8u(g.p, n, poly, rec, init, &c), StatusOk);
                    ASSERT_EQ(c, want) << std::hex << poly << " init " << init << std::dec << " n=" << n
                                       << " offset " << off;
                    if (!builtIn(poly) && off == 0) {
                        c = 0;
                        ASSERT_EQ(zylsCRC_8u(g.p, n, poly, nullptr, init, &c), StatusWarnCrcGeneric);
                        ASSERT_EQ(c, want) << std::hex << poly << " without a record, n=" << std::dec << n;
                    }
                }
        }
}

TEST(GeneralCrc, TableOnThe128BitRoutines)
{
    // Hiding the wide feature keeps the export off the 512-bit routines even on a processor that
    // has them.
    HideFeatures h(FeatureWideClmul);
    expectExportTable();
}

TEST(GeneralCrc, TableOnThe512BitRoutines)
{
    if (!ownGetFeature(FeatureWideClmul))
        GTEST_SKIP() << "the processor lacks carry-less multiplication on 512-bit vectors (feature 0x800000000)";
    expectExportTable();
}

TEST(GeneralCrc, ShortInputsReadOnlyTheirBytes)
{
    const auto data = zyltest::randomVector<uint8_t>(64);
    // The last polynomial, 0x1A7, has degree 8 and is not built in, so it depends on the record
    // made below.
    for (uint64_t poly : {uint64_t(0x18BB7), uint64_t(0x104C11DB7), uint64_t(0x1864CFB), uint64_t(0x1A7)}) {
        CrcOptPoly rec;
        zylsGenCRCOptPoly_8u(poly, &rec);
        for (int n = 1; n <= 40; ++n)
            for (bool atEnd : {true, false}) {
                zyltest::Fenced f(size_t(n), atEnd);
                std::memcpy(f.data(), data.data(), size_t(n));
                uint32_t c = 0;
                // The start value has bits above most of these degrees; the model masks them, so
                // degree 16 starts from 0xCDEF and degree 8 from 0xEF.
                zylsCRC_8u(f.data(), n, poly, &rec, 0x89ABCDEF, &c);
                EXPECT_EQ(c, refCrc(data.data(), size_t(n), poly, 0x89ABCDEF)) << n;
            }
    }
    // Bits of init above the degree take no part.
    const uint8_t b = 0x5C;
    uint32_t c1 = 0, c2 = 0;
    zylsCRC_8u(&b, 1, 0x11021, nullptr, 0xFFFF0000, &c1);
    zylsCRC_8u(&b, 1, 0x11021, nullptr, 0, &c2);
    EXPECT_EQ(c1, c2);
}

TEST(GeneralCrc, ArgumentChecks)
{
    uint8_t b[4] = {1, 2, 3, 4};
    uint32_t c = 77;
    CrcOptPoly other;
    zylsGenCRCOptPoly_8u(0x1A7, &other);
    EXPECT_EQ(zylsCRC_8u(nullptr, 4, 0x11021, nullptr, 0, &c), StatusNullPointer);
    EXPECT_EQ(zylsCRC_8u(b, 4, 0x11021, nullptr, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsCRC_8u(b, 0, 0x11021, nullptr, 0, &c), StatusBadSize);
    // The top term is missing: the highest set bit of 0x1021 is bit 12, and degree 12 is not
    // served.
    EXPECT_EQ(zylsCRC_8u(b, 4, 0x1021, nullptr, 0, &c), StatusBadAlgType);
    // The degree is judged before the record, so a record for another polynomial does not change
    // the status.
    EXPECT_EQ(zylsCRC_8u(b, 4, 0x1021, &other, 0, &c), StatusBadAlgType);
    // 0x1D5 has a served degree, but the record was made for 0x1A7; folding with its constants
    // would give a wrong CRC, hence the refusal.
    EXPECT_EQ(zylsCRC_8u(b, 4, 0x1D5, &other, 0, &c), StatusBadArgument);
    EXPECT_EQ(zylsCRC_8u(b, 4, 0, &other, 0, &c), StatusBadAlgType);
    EXPECT_EQ(c, 77u);
    EXPECT_EQ(zylsCRC_8u(b, 4, 0x11021, &other, 0, &c), StatusOk) << "a built-in polynomial does not read the record";
    CrcOptPoly r;
    // A known fill lets the memcmp at the end show that no refused call wrote even part of the
    // record.
    std::memset(&r, 0xAB, sizeof r);
    const CrcOptPoly keep = r;
    EXPECT_EQ(zylsGenCRCOptPoly_8u(0x11021, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsGenCRCOptPoly_8u(0x1021, &r), StatusBadAlgType);
    EXPECT_EQ(zylsGenCRCOptPoly_8u(0, &r), StatusBadAlgType);
    // The highest set bit is bit 33, above the largest served degree of 32.
    EXPECT_EQ(zylsGenCRCOptPoly_8u(0x3FFFFFFFF, &r), StatusBadAlgType);
    EXPECT_EQ(std::memcmp(&r, &keep, sizeof r), 0);
}

#if defined(ZYL_HAVE_ISAL)
TEST(GeneralCrc, AgreesWithIsal)
{
    const auto data = zyltest::randomVector<uint8_t>(70000);
    for (int n : crcLengths()) {
        // The seed changes with the length and wraps to 16 bits, the width of this CRC's register.
        const uint16_t seed = static_cast<uint16_t>(n * 77);
        uint32_t c = 0;
        zylsCRC_8u(data.data(), n, 0x18BB7, nullptr, seed, &c);
        ASSERT_EQ(c, crc16_t10dif(seed, data.data(), uint64_t(n))) << n;
        const uint32_t s32 = static_cast<uint32_t>(n) * 2654435761u;
        // crc32_ieee inverts both its seed and its result, while zylsCRC_8u inverts neither; the
        // complement on the way in and on the way out makes the two comparable.
        zylsCRC_8u(data.data(), n, 0x104C11DB7, nullptr, ~s32, &c);
        ASSERT_EQ(~c, crc32_ieee(s32, data.data(), uint64_t(n))) << n;
    }
}
#endif

} // namespace
