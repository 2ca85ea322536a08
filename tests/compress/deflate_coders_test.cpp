// The deflate stages after LZ77: the symbol coder, code tables from counts,
// dynamic block headers, the fastest encoder and its statistics pass, and
// the dictionary functions.
#include "zylcompress.h"

#include "common/deflate_peers.h"
#include "common/deflate_streams.h"
#include "common/mixed_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <vector>

using namespace zyltest;

namespace {

// Indexed by length symbol minus 257. Length 258 has its own last entry with no extra bits,
// although base 227 with five extra bits could also reach it.
const int kLenBase[29] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115,
    131, 163, 195, 227, 258};
const int kLenExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
const int kDistBase[30] = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025,
    1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
const int kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12,
    13, 13};

// Returns the index of the largest base not above len, for len from 3 to 258. Length 41 gives 16
// (base 35), so the symbol is 273 and the extra value 6 goes into 3 bits.
int lengthCode(int len)
{
    int c = 0;
    while (c < 28 && kLenBase[c + 1] <= len)
        ++c;
    return c;
}
// Same search for distances from 1 to 32768: 255 gives code 15 (base 193) with 62 in 6 extra bits.
int distanceCode(int d)
{
    int c = 0;
    while (c < 29 && kDistBase[c + 1] <= d)
        ++c;
    return c;
}

// Sum over codes of 2^-len, in units of 2^-15; 2^15 for a complete code.
uint32_t kraft(const DeflateHuffCode* c, int n)
{
    // Lengths must not exceed 15, or the shift count goes negative. A nine-bit code adds 64, so
    // 512 of them would fill the code space.
    uint32_t s = 0;
    for (int i = 0; i < n; ++i)
        if (c[i].len)
            s += 1u << (15 - c[i].len);
    return s;
}

// The canonical code of RFC 1951 for the lengths, bit-reversed.
void expectCanonical(const DeflateHuffCode* c, int n)
{
    int count[16] = {};
    for (int i = 0; i < n; ++i)
        ++count[c[i].len];
    // Symbols without a code must not push up the first code of length 1.
    count[0] = 0;
    uint32_t next[16] = {}, code = 0;
    for (int l = 1; l < 16; ++l) {
        // The first code of a length follows the last one of the length before, with a zero bit
        // appended. Within a length, codes then rise in symbol order.
        code = (code + uint32_t(count[l - 1])) << 1;
        next[l] = code;
    }
    for (int i = 0; i < n; ++i) {
        if (!c[i].len)
            continue;
        // DEFLATE sends Huffman codes from their top bit, while the bit writer fills bytes from
        // the low end, so tables hold codes reversed: 110 is stored as 011.
        uint32_t v = next[c[i].len]++, r = 0;
        for (int b = 0; b < c[i].len; ++b, v >>= 1)
            r = (r << 1) | (v & 1);
        EXPECT_EQ(r, c[i].code) << "symbol " << i;
    }
}

// Bit-by-bit reference of the symbol coder.
void referenceHuff(const uint8_t* lit, const uint16_t* dist, uint32_t count, const DeflateHuffCode* lc,
    const DeflateHuffCode* dc, BitStream& bs)
{
    for (uint32_t i = 0; i < count; ++i) {
        // A distance of 0 marks a literal. Otherwise lit holds the match length minus 3, and the
        // order is fixed: length code, its extra bits, distance code, its extra bits.
        if (!dist[i]) {
            bs.put(lc[lit[i]].code, lc[lit[i]].len);
            continue;
        }
        const int len = lit[i] + 3, c = lengthCode(len);
        bs.put(lc[257 + c].code, lc[257 + c].len);
        bs.put(uint32_t(len - kLenBase[c]), kLenExtra[c]);
        const int e = distanceCode(dist[i]);
        bs.put(dc[e].code, dc[e].len);
        bs.put(uint32_t(dist[i] - kDistBase[e]), kDistExtra[e]);
    }
}

void randomTables(DeflateHuffCode* lc, DeflateHuffCode* dc, uint64_t seed)
{
    // About one literal count in six becomes 0. Those symbols still receive codes from the
    // generator, so the tests can feed any symbol through these tables. The assertion below ends
    // only this helper, not the test that called it.
    auto r = randomBytes(316 * 4, seed);
    int32_t ls[286], ds[30];
    for (int i = 0; i < 286; ++i)
        ls[i] = r[size_t(i)] < 40 ? 0 : r[size_t(i)] * r[size_t(i) + 300];
    for (int i = 0; i < 30; ++i)
        ds[i] = r[size_t(600 + i)] < 30 ? 0 : r[size_t(700 + i)];
    ASSERT_EQ(StatusOk, zylsDeflateLZ77FastestGenHuffTable_8u(ls, ds, lc, dc));
}

} // namespace

// ---- symbol coder ---------------------------------------------------------

TEST(DeflateHuff, SameBitsAsABitwiseWriterAcrossTheWidePathThreshold)
{
    DeflateHuffCode lc[286], dc[30];
    randomTables(lc, dc, 1);
    auto r = randomBytes(3 * 5000, 2);
    std::vector<uint8_t> lit(5000);
    std::vector<uint16_t> dist(5000);
    // Roughly half the symbols become literals; the rest are matches with distances from 1 to
    // 32768.
    for (size_t i = 0; i < 5000; ++i) {
        lit[i] = r[i];
        dist[i] = r[5000 + i] < 128 ? 0 : uint16_t(1 + ((r[10000 + i] * 131u + r[5000 + i] * 7u) % 32768));
    }
    // Pins the extremes that random data may miss: the largest and smallest distance, and length
    // 258 (255 + 3), whose code carries no extra bits.
    dist[7] = 32768;
    dist[8] = 1;
    lit[9] = 255, dist[9] = 300;
    // The counts 2047, 2048 and 2049 sit on both sides of the switch between coding paths. The
    // pending counts run up to 16, a full uint16_t of unwritten bits.
    for (uint32_t count : {0u, 1u, 2u, 100u, 2047u, 2048u, 2049u, 5000u})
        for (int pending : {0, 5, 12, 16}) {
            BitStream ref;
            ref.put(0x1234 & ((1u << pending) - 1), pending);
            referenceHuff(lit.data(), dist.data(), count, lc, dc, ref);
            // Room for two guard bytes in front, two bytes of pending bits and six per symbol: the
            // longest match takes 15 + 5 + 15 + 13 = 48 bits.
            std::vector<uint8_t> out(count * 6 + 4, 0xEE);
            uint16_t bits = uint16_t(0x1234 & ((1u << pending) - 1));
            int32_t n = pending, idx = 2;
            out[0] = 0x77, out[1] = 0x88;
            ASSERT_EQ(StatusOk, zylsDeflateHuff_8u(lit.data(), dist.data(), count, &bits, &n, lc, dc, out.data(), &idx));
            // Whole bytes are flushed before returning, so fewer than eight bits may stay pending.
            // They must equal the reference's leftovers, or the next call would continue with
            // wrong bits.
            EXPECT_GE(n, 0);
            EXPECT_LT(n, 8);
            ASSERT_EQ(ref.index, idx - 2) << count << " " << pending;
            EXPECT_EQ(0, std::memcmp(ref.bytes.data(), out.data() + 2, size_t(ref.index))) << count;
            EXPECT_EQ(ref.count, n);
            EXPECT_EQ(ref.pending, bits);
            EXPECT_EQ(0x77, out[0]);
            for (size_t i = size_t(idx); i < out.size(); ++i)
                ASSERT_EQ(0xEE, out[i]) << "nothing written past the index";
        }
    // Split at 2047: the same bytes as one call.
    std::vector<uint8_t> a(6 * 5000 + 8), b(6 * 5000 + 8);
    // Pending bits, their count and the output index are the whole state between calls. The second
    // stream carries them over a seam that need not fall on a byte boundary, and both streams must
    // end in the same state.
    uint16_t pa = 0, pb = 0;
    int32_t na = 0, nb = 0, ia = 0, ib = 0;
    zylsDeflateHuff_8u(lit.data(), dist.data(), 2048, &pa, &na, lc, dc, a.data(), &ia);
    zylsDeflateHuff_8u(lit.data(), dist.data(), 2047, &pb, &nb, lc, dc, b.data(), &ib);
    zylsDeflateHuff_8u(lit.data() + 2047, dist.data() + 2047, 1, &pb, &nb, lc, dc, b.data(), &ib);
    EXPECT_EQ(ia, ib);
    EXPECT_EQ(0, std::memcmp(a.data(), b.data(), size_t(ia)));
    EXPECT_EQ(pa, pb);
    EXPECT_EQ(na, nb);
}

TEST(DeflateHuff, PendingBitsOnlyAndChecks)
{
    DeflateHuffCode lc[286] = {}, dc[30] = {};
    uint8_t lit[2] = {1, 2};
    uint16_t dist[2] = {0, 40000};
    uint8_t out[16] = {};
    // With no symbols the call only flushes: of the twelve bits in 0xABC, the low eight go out as
    // 0xBC and 0xA stays behind with a count of 4.
    uint16_t bits = 0xABC;
    int32_t n = 12, idx = 0;
    ASSERT_EQ(StatusOk, zylsDeflateHuff_8u(lit, dist, 0, &bits, &n, lc, dc, out, &idx));
    EXPECT_EQ(1, idx);
    EXPECT_EQ(0xBC, out[0]);
    EXPECT_EQ(4, n);
    EXPECT_EQ(0xA, bits);
    // Checks: null pointers, then the bit state, then distances without a code.
    EXPECT_EQ(StatusNullPointer, zylsDeflateHuff_8u(nullptr, dist, 1, &bits, &n, lc, dc, out, &idx));
    EXPECT_EQ(StatusNullPointer, zylsDeflateHuff_8u(lit, dist, 1, &bits, &n, lc, nullptr, out, &idx));
    // The pending word has sixteen bits, so a count of 17 cannot describe it.
    n = 17;
    EXPECT_EQ(StatusBadSize, zylsDeflateHuff_8u(lit, dist, 1, &bits, &n, lc, dc, out, &idx));
    n = 3, idx = -1;
    EXPECT_EQ(StatusBadSize, zylsDeflateHuff_8u(lit, dist, 1, &bits, &n, lc, dc, out, &idx));
    idx = 0;
    std::memset(out, 0x55, sizeof out);
    // The unusable distance 40000 comes second, after a literal. The call must refuse the whole
    // batch and leave index, bit count and output as they were.
    EXPECT_EQ(StatusOutOfRange, zylsDeflateHuff_8u(lit, dist, 2, &bits, &n, lc, dc, out, &idx));
    EXPECT_EQ(0, idx);
    EXPECT_EQ(3, n);
    EXPECT_EQ(0x55, out[0]);
}

TEST(DeflateHuff, CodeLengthsAboveFifteenStayWithinSixBytesASymbol)
{
    // Entries are {code, len}, and these lengths are far beyond what DEFLATE allows. Whatever bits
    // come out, the output bound callers size their buffers by must hold: six bytes a symbol plus
    // two. The bytes after that bound are guards.
    DeflateHuffCode lc[286], dc[30];
    for (auto& c : lc)
        c = {0xFFFF, 60000};
    for (auto& c : dc)
        c = {0xFFFF, 99};
    std::vector<uint8_t> lit(3000, 200);
    std::vector<uint16_t> dist(3000, 32768);
    for (uint32_t count : {10u, 3000u}) {
        std::vector<uint8_t> out(count * 6 + 2 + 16, 0xEE);
        uint16_t bits = 0;
        int32_t n = 0, idx = 0;
        ASSERT_EQ(StatusOk, zylsDeflateHuff_8u(lit.data(), dist.data(), count, &bits, &n, lc, dc, out.data(), &idx));
        EXPECT_LE(idx, int32_t(count * 6 + 2));
        for (size_t i = count * 6 + 2; i < out.size(); ++i)
            ASSERT_EQ(0xEE, out[i]);
    }
}

// ---- code tables from counts -------------------------------------------

TEST(DeflateGenHuffTable, FlatOneHeavyAndFibonacciCounts)
{
    DeflateHuffCode lc[286], dc[30];
    int32_t ls[286] = {}, ds[30] = {};
    ASSERT_EQ(StatusOk, zylsDeflateLZ77FastestGenHuffTable_8u(ls, ds, lc, dc));
    int n8 = 0, n9 = 0, d4 = 0, d5 = 0;
    for (const auto& c : lc)
        n8 += c.len == 8, n9 += c.len == 9;
    for (const auto& c : dc)
        d4 += c.len == 4, d5 += c.len == 5;
    // Zero counts still give every symbol a code, as even as possible: 226 of 8 bits and 60 of 9
    // fill the space exactly (226 * 2 + 60 = 512). For distances it is 2 * 2 + 28 = 32.
    EXPECT_EQ(226, n8);
    EXPECT_EQ(60, n9);
    EXPECT_EQ(2, d4);
    EXPECT_EQ(28, d5);
    ls[65] = 1000;
    ASSERT_EQ(StatusOk, zylsDeflateLZ77FastestGenHuffTable_8u(ls, ds, lc, dc));
    int n10 = 0;
    n9 = 0;
    for (const auto& c : lc)
        n9 += c.len == 9, n10 += c.len == 10;
    // The heavy symbol takes half the code space with one bit. The other 285 share the other half:
    // 227 * 2 + 58 = 512 tenth-bit slots out of 1024.
    EXPECT_EQ(1, lc[65].len);
    EXPECT_EQ(227, n9);
    EXPECT_EQ(58, n10);
    // Fibonacci counts: too deep at first, flattened to 15 bits.
    int32_t f[286] = {};
    // Each Fibonacci count is about the sum of all smaller ones, so a plain Huffman tree gains a
    // level per symbol and thirty of them go far past 15 bits.
    f[0] = f[1] = 1;
    for (int i = 2; i < 30; ++i)
        f[i] = f[i - 1] + f[i - 2];
    ASSERT_EQ(StatusOk, zylsDeflateLZ77FastestGenHuffTable_8u(f, ds, lc, dc));
    for (const auto& c : lc)
        EXPECT_LE(c.len, 15);
    // The end-of-block symbol had a count of 0 here, but a block cannot be closed without a code
    // for it.
    EXPECT_GT(lc[256].len, 0);
}

TEST(DeflateGenHuffTable, EveryTableIsACompleteCanonicalCodeWithinItsLimits)
{
    for (uint64_t seed = 1; seed < 16; ++seed) {
        auto r = randomBytes(2000, seed);
        int32_t ls[286], ds[30];
        // About a quarter of the counts are 0 and the others are spread over many magnitudes by
        // the shift, which gives trees of very uneven depth.
        for (int i = 0; i < 286; ++i)
            ls[i] = (r[size_t(i)] % 4 == 0) ? 0 : int32_t(r[size_t(i)]) << (r[size_t(i + 300)] % 12);
        for (int i = 0; i < 30; ++i)
            ds[i] = (r[size_t(i + 700)] % 3 == 0) ? 0 : int32_t(r[size_t(i + 800)]) << (r[size_t(i + 900)] % 12);
        DeflateHuffCode lc[286], dc[30];
        const StatusCode st = zylsDeflateLZ77FastestGenHuffTable_8u(ls, ds, lc, dc);
        // StatusError is accepted because it reports only that the lengths had to be forced into
        // the limits. The tables must pass the checks below either way.
        EXPECT_TRUE(st == StatusOk || st == StatusError);
        EXPECT_EQ(1u << 15, kraft(lc, 286)) << seed;
        EXPECT_EQ(1u << 15, kraft(dc, 30)) << seed;
        for (const auto& c : lc)
            ASSERT_TRUE(c.len >= 1 && c.len <= 15);
        // Distance codes are held to 9 bits, tighter than the 15 the format allows.
        for (const auto& c : dc)
            ASSERT_TRUE(c.len >= 1 && c.len <= 9);
        expectCanonical(lc, 286);
        expectCanonical(dc, 30);
    }
}

TEST(DeflateGenHuffTable, CountsTooSkewedForTheRetriesStillGiveUsableCodes)
{
    // Distance counts doubling from 1 to 2^29: raising
    // them by up to 4095 leaves them too skewed for 9 bits. The status says
    // so, and the tables are nevertheless complete codes within the limits.
    int32_t ls[286] = {}, ds[30];
    // Each count exceeds the sum of all before it (1 + 2 + 4 = 7 < 8), so the unrestricted tree is
    // a chain 29 levels deep.
    for (int i = 0; i < 30; ++i)
        ds[i] = 1 << i;
    DeflateHuffCode lc[286], dc[30];
    EXPECT_EQ(StatusError, zylsDeflateLZ77FastestGenHuffTable_8u(ls, ds, lc, dc));
    EXPECT_EQ(1u << 15, kraft(dc, 30));
    for (const auto& c : dc)
        EXPECT_LE(c.len, 9);
    expectCanonical(dc, 30);
    uint8_t hdr[600];
    int32_t bytes, bits;
    // Tables that came with StatusError must still be accepted by the header generator.
    EXPECT_EQ(StatusOk, zylsDeflateLZ77FastestGenHeader_8u(lc, dc, hdr, &bytes, &bits));
    EXPECT_EQ(StatusNullPointer, zylsDeflateLZ77FastestGenHuffTable_8u(ls, nullptr, lc, dc));
}

// ---- dynamic block header ---------------------------------------------

namespace {

// One entry of the run-length coded list of lengths: the symbol from 0 to 18 and the raw value of
// its extra bits, 0 when it has none. Equality lets whole lists be compared.
struct HeaderRecord {
    int sym, extra;
    bool operator==(const HeaderRecord&) const = default;
};

// Parses a header written by the generator: K, the code-length lengths and
// the records.
struct ParsedHeader {
    // The three counts are stored with their offsets added, so hlit is the real number of literal
    // and length codes. clen is indexed by symbol, not by the order in the stream.
    int hlit, hdist, k;
    int clen[19];
    std::vector<HeaderRecord> records;
};

// Reads the header back with its own bit reader and decoder, independent of the library. Fields
// come low bit first through get(), while Huffman codes are rebuilt from their top bit. bits is
// the exact header length, and the parse must end on it. Failures are recorded as expectations and
// the partial result is returned.
ParsedHeader parseHeader(const uint8_t* h, int bits)
{
    ParsedHeader p{};
    int pos = 0;
    const auto get = [&](int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i, ++pos)
            v |= uint32_t((h[pos >> 3] >> (pos & 7)) & 1) << i;
        return int(v);
    };
    // A set final-block flag, then block type 2, the dynamic Huffman block.
    EXPECT_EQ(1, get(1));
    EXPECT_EQ(2, get(2));
    p.hlit = get(5) + 257;
    p.hdist = get(5) + 1;
    p.k = get(4) + 4;
    static const int order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    // Only the first k lengths are in the stream, three bits each in this fixed order; the
    // remaining symbols get 0 and so have no code.
    for (int i = 0; i < 19; ++i)
        p.clen[order[i]] = i < p.k ? get(3) : 0;
    DeflateHuffCode cl[19];
    for (int s = 0; s < 19; ++s)
        cl[s] = {0, uint16_t(p.clen[s])};
    // Canonical codes of the code-length code, decoded bit by bit.
    int count[8] = {};
    for (int s = 0; s < 19; ++s)
        ++count[p.clen[s]];
    count[0] = 0;
    uint32_t next[8] = {}, code = 0, codes[19] = {};
    for (int l = 1; l < 8; ++l) {
        code = (code + uint32_t(count[l - 1])) << 1;
        next[l] = code;
    }
    for (int s = 0; s < 19; ++s)
        if (p.clen[s])
            codes[s] = next[p.clen[s]]++;
    // Counts the lengths described so far, literal and distance codes together, since the format
    // lets a run cross from one list into the other.
    int total = 0;
    while (pos < bits && total < p.hlit + p.hdist) {
        uint32_t c = 0;
        int sym = -1;
        // Grows the code by one bit until it matches a symbol of that length. Prefix codes make
        // the first match the only one; after seven bits without one, the header is bad and
        // parsing stops.
        for (int l = 1; l < 8 && sym < 0; ++l) {
            c = (c << 1) | uint32_t(get(1));
            for (int s = 0; s < 19; ++s)
                if (p.clen[s] == l && codes[s] == c)
                    sym = s;
        }
        EXPECT_GE(sym, 0);
        if (sym < 0)
            break;
        const int extra = sym == 16 ? get(2) : sym == 17 ? get(3) : sym == 18 ? get(7) : 0;
        p.records.push_back({sym, extra});
        // 16 repeats the previous length 3 to 6 times, 17 stands for 3 to 10 zeros and 18 for 11
        // to 138, so {18, 14} covers 25 lengths.
        total += sym == 16 ? extra + 3 : sym == 17 ? extra + 3 : sym == 18 ? extra + 11 : 1;
    }
    EXPECT_EQ(bits, pos);
    return p;
}

} // namespace

TEST(DeflateGenHeader, AllZeroCountTables)
{
    int32_t ls[286] = {}, ds[30] = {};
    DeflateHuffCode lc[286], dc[30];
    zylsDeflateLZ77FastestGenHuffTable_8u(ls, ds, lc, dc);
    uint8_t hdr[600];
    int32_t bytes = 0, bits = 0;
    ASSERT_EQ(StatusOk, zylsDeflateLZ77FastestGenHeader_8u(lc, dc, hdr, &bytes, &bits));
    EXPECT_EQ((bits + 7) / 8, bytes);
    const ParsedHeader p = parseHeader(hdr, bits);
    EXPECT_EQ(286, p.hlit);
    EXPECT_EQ(30, p.hdist);
    // The lengths in use are 8 and 9 for literals and 4 and 5 for distances. Of these, 4 comes
    // last in the stream order, at place 12, so everything after it is dropped. No length is zero,
    // so 0, 17 and 18 need no code.
    EXPECT_EQ(12, p.k);
    EXPECT_EQ(0, p.clen[0]);
    EXPECT_EQ(0, p.clen[17]);
    EXPECT_EQ(0, p.clen[18]);
    if (bits % 8) {
        EXPECT_EQ(0, hdr[bytes - 1] >> (bits % 8)) << "padding bits are zero";
    }
}

TEST(DeflateGenHeader, RunLengthRecords)
{
    struct Case {
        std::vector<std::pair<int, int>> lit; // (symbol, length) set before the rest is filled
        std::vector<HeaderRecord> start;      // expected first records
    };
    DeflateHuffCode lc[286], dc[30];
    // Sets symbol 0 to firstLen, the next run symbols to runLen and all others to 9. The lengths
    // need not form a complete code; only their runs matter to these checks.
    const auto fill = [&](int firstLen, int run, int runLen) {
        for (auto& c : lc)
            c = {0, 9};
        lc[0].len = uint16_t(firstLen);
        for (int i = 1; i <= run; ++i)
            lc[i].len = uint16_t(runLen);
    };
    for (auto& c : dc)
        c = {0, 5};
    uint8_t hdr[600];
    int32_t bytes, bits;
    // Ten equal lengths after a different one: 8, then 16/3 and 16/0.
    fill(7, 10, 8);
    lc[11].len = 7;
    zylsDeflateLZ77FastestGenHeader_8u(lc, dc, hdr, &bytes, &bits);
    auto p = parseHeader(hdr, bits);
    // The first 8 is sent as itself because 16 needs a previous length to repeat; then 6 + 3
    // repeats make up the ten.
    EXPECT_EQ((std::vector<HeaderRecord>{{7, 0}, {8, 0}, {16, 3}, {16, 0}, {7, 0}}),
        std::vector<HeaderRecord>(p.records.begin(), p.records.begin() + 5));
    // A length and seven more of it: the length, 16/3, the length.
    fill(6, 8, 8);
    lc[9].len = 6;
    zylsDeflateLZ77FastestGenHeader_8u(lc, dc, hdr, &bytes, &bits);
    p = parseHeader(hdr, bits);
    // After 1 + 6 lengths one is left, and a repeat covers at least three, so it is sent plainly.
    EXPECT_EQ((std::vector<HeaderRecord>{{6, 0}, {8, 0}, {16, 3}, {8, 0}, {6, 0}}),
        std::vector<HeaderRecord>(p.records.begin(), p.records.begin() + 5));
    // Zero runs: 11 as 18/0, 10 as 17/7, 2 as two zeros; 25 trailing
    // distance zeros as 18/14.
    for (auto& c : lc)
        c = {0, 9};
    for (int i = 1; i <= 11; ++i)
        lc[i].len = 0;
    for (int i = 13; i <= 22; ++i)
        lc[i].len = 0;
    lc[24].len = lc[25].len = 0;
    for (int i = 5; i < 30; ++i)
        dc[i].len = 0;
    zylsDeflateLZ77FastestGenHeader_8u(lc, dc, hdr, &bytes, &bits);
    p = parseHeader(hdr, bits);
    EXPECT_EQ((std::vector<HeaderRecord>{{9, 0}, {18, 0}, {9, 0}, {17, 7}, {9, 0}, {0, 0}, {0, 0}, {9, 0}}),
        std::vector<HeaderRecord>(p.records.begin(), p.records.begin() + 8));
    // Trailing zero distance lengths are coded as a run rather than cut off by a smaller distance
    // count.
    EXPECT_EQ((HeaderRecord{18, 14}), p.records.back());
}

TEST(DeflateGenHeader, LengthsAboveFifteenAreRefused)
{
    DeflateHuffCode lc[286], dc[30];
    for (auto& c : lc)
        c = {0, 9};
    for (auto& c : dc)
        c = {0, 5};
    uint8_t hdr[600];
    int32_t bytes = -1, bits = -1;
    lc[100].len = 16;
    EXPECT_EQ(StatusBadStreamData, zylsDeflateLZ77FastestGenHeader_8u(lc, dc, hdr, &bytes, &bits));
    lc[100].len = 9;
    dc[3].len = 40000;
    EXPECT_EQ(StatusBadStreamData, zylsDeflateLZ77FastestGenHeader_8u(lc, dc, hdr, &bytes, &bits));
    // A refused table must leave the output sizes alone, so -1 survives both calls.
    EXPECT_EQ(-1, bytes);
    EXPECT_EQ(StatusNullPointer, zylsDeflateLZ77FastestGenHeader_8u(lc, dc, hdr, nullptr, &bits));
}

// ---- statistics ---------------------------------------------------------

namespace {

// Holds the hash table and counters for the statistics pass. The table, position and counts carry
// over between run() calls, so results add up; only left is set anew each time.
struct Stat {
    std::vector<int32_t> head = std::vector<int32_t>(65536, -32768);
    int32_t ls[286] = {}, ds[30] = {};
    int32_t left = 0, idx = 0;
    StatusCode run(const std::vector<uint8_t>& v, int flush)
    {
        // An empty vector may return a null data pointer, which the function could refuse, so a
        // real byte stands in for it.
        static const uint8_t none = 0;
        const uint8_t* s = v.empty() ? &none : v.data();
        left = int32_t(v.size());
        return zylsDeflateLZ77FastestGetStat_8u(&s, &left, &idx, s, 32768, head.data(), 65536, ls, ds, flush);
    }
    int64_t literals() const
    {
        int64_t n = 0;
        for (int i = 0; i < 256; ++i)
            n += ls[i];
        return n;
    }
};

} // namespace

TEST(DeflateGetStat, EmptyDistinctAndRunSources)
{
    Stat e;
    e.ls[256] = 77;
    ASSERT_EQ(StatusOk, e.run({}, 2));
    EXPECT_EQ(0, e.literals());
    EXPECT_EQ(77, e.ls[256]);
    const std::vector<uint8_t> distinct = randomBytes(300, 77); // no repeated four-byte group
    Stat a;
    ASSERT_EQ(StatusOk, a.run(distinct, 0));
    // Without flushing, the pass stops when 258 bytes, one longest match, are left for later
    // input: 300 - 258 = 42.
    EXPECT_EQ(42, a.literals());
    EXPECT_EQ(258, a.left);
    Stat b;
    ASSERT_EQ(StatusOk, b.run(distinct, 2));
    EXPECT_EQ(300, b.literals());
    EXPECT_EQ(0, b.left);
    // 300 equal bytes split into one literal, a match of 258 at distance 1 and a match of the last
    // 41 at distance 255. End-of-block is not counted; that is left to the caller.
    Stat c;
    ASSERT_EQ(StatusOk, c.run(std::vector<uint8_t>(300, 'e'), 2));
    EXPECT_EQ(1, c.literals());
    EXPECT_EQ(1, c.ls[285]);
    EXPECT_EQ(1, c.ds[0]);
    EXPECT_EQ(1, c.ls[257 + lengthCode(41)]);
    EXPECT_EQ(1, c.ds[distanceCode(255)]);
    EXPECT_EQ(0, c.ls[256]);
    const uint8_t* s = distinct.data();
    int32_t len = 10, idx = 0;
    EXPECT_EQ(StatusNullPointer, zylsDeflateLZ77FastestGetStat_8u(&s, &len, &idx, s, 32768, c.head.data(), 65536,
                                     nullptr, c.ds, 2));
    EXPECT_EQ(StatusBadSize,
        zylsDeflateLZ77FastestGetStat_8u(&s, &len, &idx, s, 32768, c.head.data(), 65537, c.ls, c.ds, 2));
}

TEST(DeflateGetStat, PositionsNearTheLimitAreCountedInPart)
{
    // No rebase here: a source that would carry positions past 2^31 is
    // counted only as far as the positions reach.
    const auto text = textLike(5000, 8);
    Stat s;
    // Only 3000 positions are left for 5000 bytes. What was consumed must show up equally in left
    // and idx; the sum is done in 64 bits so that the check itself cannot overflow.
    s.idx = 0x7FFFFFFF - 3000;
    ASSERT_EQ(StatusOk, s.run(text, 2));
    EXPECT_GT(s.left, 0);
    EXPECT_EQ(int64_t(0x7FFFFFFF - 3000) + (5000 - s.left), s.idx);
}

// ---- fastest encoder ------------------------------------------------------

namespace {

// Match table for one stream, with each slot preset to minus the window size as the empty marker.
struct Fastest {
    std::vector<int32_t> head;
    int32_t win, hash;
    Fastest(int32_t w = 32768, int32_t h = 65536) : head(size_t(h), -w), win(w), hash(h) {}
};

} // namespace

TEST(DeflateFastest, ChecksInOrder)
{
    Fastest f;
    const auto text = textLike(1000, 9);
    const uint8_t* s = text.data();
    const uint8_t* nul = nullptr;
    int32_t len = 1000, idx = 0, count = 3, dstIndex = 0;
    uint16_t pending = 3;
    uint8_t dst[64];
    DeflateHuffCode lc[286], dc[30];
    fixedCodes(lc, dc);
    uint8_t hdr[600] = {};
    // The calls share len, idx, pending, count and dstIndex by reference. That works because each
    // refused call leaves them alone, so every case changes just the value it is about.
    const auto call = [&](const uint8_t** pp, int32_t dstLen, const DeflateHuffCode* l, const DeflateHuffCode* d,
                          const uint8_t* h, int32_t hb) {
        return zylsDeflateLZ77FastestPrecompHeader_8u(pp, &len, &idx, text.data(), f.win, f.head.data(), f.hash,
            &pending, &count, dst, dstLen, &dstIndex, l, d, h, hb, 2);
    };
    EXPECT_EQ(StatusNullPointer, call(nullptr, 64, nullptr, nullptr, nullptr, 0));
    EXPECT_EQ(StatusNullPointer, call(&nul, 64, nullptr, nullptr, nullptr, 0));
    // Code tables come as a pair; one without the other is refused.
    EXPECT_EQ(StatusNullPointer, call(&s, 64, lc, nullptr, hdr, 100));
    dstIndex = 64;
    EXPECT_EQ(StatusBadSize, call(&s, 64, nullptr, nullptr, nullptr, 0));
    dstIndex = 0;
    EXPECT_EQ(StatusBadSize, call(&s, -5, nullptr, nullptr, nullptr, 0));
    count = 17;
    EXPECT_EQ(StatusBadSize, call(&s, 64, nullptr, nullptr, nullptr, 0));
    count = 3;
    EXPECT_EQ(StatusBadSize, call(&s, 64, lc, dc, hdr, 0));
    EXPECT_EQ(StatusNullPointer, call(&s, 64, lc, dc, nullptr, 0)); // tables at position 0 need the header
    // The header must fit the room dstLen leaves after the index.
    dstIndex = 40;
    // 24 bytes are free, which is 192 bits. The three pending bits and the header without its
    // first three need 200.
    EXPECT_EQ(StatusBadSize, call(&s, 64, lc, dc, hdr, 200));
    EXPECT_EQ(40, dstIndex);
    EXPECT_EQ(1000, len);
    dstIndex = 0;
    EXPECT_EQ(StatusBadSize, zylsDeflateLZ77Fastest_8u(&s, &len, &idx, text.data(), 255, f.head.data(), f.hash,
                                 &pending, &count, dst, 64, &dstIndex, nullptr, nullptr, 2));
}

TEST(DeflateFastest, HeaderFollowsThePendingBits)
{
    const auto text = textLike(2000, 10);
    int32_t ls[286] = {}, ds[30] = {};
    DeflateHuffCode lc[286], dc[30];
    zylsDeflateLZ77FastestGenHuffTable_8u(ls, ds, lc, dc);
    uint8_t hdr[600];
    int32_t hb, hbits;
    zylsDeflateLZ77FastestGenHeader_8u(lc, dc, hdr, &hb, &hbits);
    // The encoder skips the header's first three bits, the final flag and block type, because the
    // caller already has them pending. With q = 8 and a 100-bit header, 105 bits give 13 bytes and
    // one pending bit. The input length is 0, so nothing but the header is written.
    for (int q : {3, 8, 13}) {
        Fastest f;
        std::vector<uint8_t> dst(4000);
        uint16_t pending = uint16_t(0x1FFF & ((1u << q) - 1));
        int32_t count = q, dstIndex = 0, len = 0, idx = 0;
        const uint8_t* s = text.data();
        ASSERT_EQ(StatusOk, zylsDeflateLZ77FastestPrecompHeader_8u(&s, &len, &idx, s, f.win, f.head.data(), f.hash,
                                &pending, &count, dst.data(), 4000, &dstIndex, lc, dc, hdr, hbits, 2));
        EXPECT_EQ((q + hbits - 3) / 8, dstIndex) << q;
        EXPECT_EQ((q + hbits - 3) % 8, count);
        BitStream ref;
        ref.put(0x1FFF & ((1u << q) - 1), q);
        ref.putBits(hdr, 3, hbits);
        EXPECT_EQ(0, std::memcmp(ref.bytes.data(), dst.data(), size_t(dstIndex)));
        EXPECT_EQ(ref.pending, pending);
    }
}

TEST(DeflateFastest, StoppingPointsAndRuns)
{
    const std::vector<uint8_t> distinct = randomBytes(300, 77);
    for (int flush : {0, 2}) {
        Fastest f;
        std::vector<uint8_t> dst(1000);
        uint16_t pending = 3;
        int32_t count = 3, dstIndex = 0, len = 300, idx = 0;
        const uint8_t* s = distinct.data();
        ASSERT_EQ(StatusOk, zylsDeflateLZ77Fastest_8u(&s, &len, &idx, s, f.win, f.head.data(), f.hash, &pending,
                                &count, dst.data(), 1000, &dstIndex, nullptr, nullptr, flush));
        // The same stopping point as in the statistics pass, so counts gathered there describe
        // what is coded here.
        EXPECT_EQ(flush ? 300 : 42, idx);
        EXPECT_EQ(flush ? 0 : 258, len);
    }
    // A run with an empty table: distance-1 matches, a few bytes a symbol.
    const std::vector<uint8_t> run(5000, 'k');
    std::vector<uint8_t> z;
    FastestOptions o;
    o.fixed = true;
    ASSERT_TRUE(encodeFastest(run.data(), run.size(), o, z));
    // A match covers at most 258 bytes, so about 20 are needed. At 13 bits for length 258 and
    // distance 1 in the fixed codes that is roughly 33 bytes, which leaves some slack.
    EXPECT_LT(z.size(), 60u);
    const Inflated back = inflateRaw(z);
    EXPECT_TRUE(back.result == InflateResult::Ok && back.out == run);
}

TEST(DeflateFastest, SmallRoomsLoseNoBitsAndWriteNothingPastThem)
{
    // Long codes (skewed tables) and rooms of a few bytes: every call stops
    // before a symbol that does not fit; continuing with new room gives a
    // stream that decodes to the data, and no call writes past its room.
    const auto data = mixedCorpus(30000, 12);
    int32_t ls[286] = {}, ds[30] = {};
    for (int i = 0; i < 286; ++i)
        ls[i] = 1 << (i % 14); // codes of up to 15 bits
    for (int i = 0; i < 30; ++i)
        ds[i] = 1 << (i % 9);
    DeflateHuffCode lc[286], dc[30];
    zylsDeflateLZ77FastestGenHuffTable_8u(ls, ds, lc, dc);
    int longest = 0;
    for (const auto& c : lc)
        longest = std::max<int>(longest, c.len);
    // Guards the test's own setup: without codes this long, the tight rooms would not be put under
    // real strain.
    EXPECT_GE(longest, 14);
    uint8_t hdr[600];
    int32_t hb, hbits;
    zylsDeflateLZ77FastestGenHeader_8u(lc, dc, hdr, &hb, &hbits);
    for (int room : {1, 2, 5, 9, 31, 33, 100}) {
        Fastest f;
        std::vector<uint8_t> out(200000, 0xEE);
        // The final flag and type 2 in three bits, which the encoder expects instead of the
        // header's own copy.
        uint16_t pending = 1 | (2 << 1);
        int32_t count = 3, total = 0, idx = 0;
        const uint8_t* s = data.data();
        int32_t len = int32_t(data.size());
        int calls = 0;
        // The cap ends the loop if calls stop making progress; the comparison after it then fails
        // instead of the test hanging.
        while (len > 0 && calls < 1000000) {
            ++calls;
            int32_t dstIndex = 0;
            // The first call must hold the whole header and also consume input. If idx stayed at
            // 0, the next round would send the header again.
            const int32_t r = idx == 0 ? std::max(room, 700) : room;
            std::vector<uint8_t> piece(size_t(r) + 64, 0xEE);
            const StatusCode st = idx == 0
                ? zylsDeflateLZ77FastestPrecompHeader_8u(&s, &len, &idx, s, f.win, f.head.data(), f.hash, &pending,
                      &count, piece.data(), r, &dstIndex, lc, dc, hdr, hbits, 2)
                : zylsDeflateLZ77Fastest_8u(&s, &len, &idx, s, f.win, f.head.data(), f.hash, &pending, &count,
                      piece.data(), r, &dstIndex, lc, dc, 2);
            ASSERT_EQ(StatusOk, st);
            ASSERT_LE(dstIndex, r);
            // Bits that found no room stay in the 16-bit pending word, and the next call takes
            // them up.
            ASSERT_LE(count, 16);
            for (size_t i = size_t(r); i < piece.size(); ++i)
                ASSERT_EQ(0xEE, piece[i]) << "room " << room << " call " << calls;
            std::memcpy(out.data() + total, piece.data(), size_t(dstIndex));
            total += dstIndex;
        }
        // Rebuilds a writer from the collected bytes and the last pending bits, then adds the
        // end-of-block code, which the encoder leaves to its caller.
        BitStream bs;
        bs.bytes.assign(out.begin(), out.begin() + total);
        bs.index = total;
        bs.pending = pending;
        bs.count = count;
        bs.put(lc[256].code, lc[256].len);
        const auto z = bs.finish();
        const Inflated back = inflateRaw(z);
        EXPECT_TRUE(back.result == InflateResult::Ok && back.out == data) << "room " << room;
    }
}

TEST(DeflateFastest, PositionsNearTheLimitAreCodedInPart)
{
    // Below winSize the rebase does not apply; the length would carry the
    // positions past 2^31. The call codes a part and reports it.
    const auto text = textLike(20000, 13);
    Fastest f;
    std::vector<uint8_t> dst(100);
    uint16_t pending = 3;
    // 30000 plus this length passes 2^31 - 1 by 20000. The length is far larger than the text, and
    // the 100-byte room keeps the call to a short part of it.
    int32_t count = 3, dstIndex = 0, idx = 30000, len = 0x7FFFFFFF - 10000;
    const uint8_t* s = text.data() + 1000;
    ASSERT_EQ(StatusOk, zylsDeflateLZ77Fastest_8u(&s, &len, &idx, text.data() + 1000, f.win, f.head.data(), f.hash,
                            &pending, &count, dst.data(), 100, &dstIndex, nullptr, nullptr, 2));
    // The distance s moved must be taken from len and added to idx alike, so a caller can resume
    // from the three values.
    EXPECT_EQ(int64_t(0x7FFFFFFF - 10000) - (s - (text.data() + 1000)), len);
    EXPECT_EQ(30000 + (s - (text.data() + 1000)), idx);
    EXPECT_LE(dstIndex, 100);
}

// ---- dictionary ------------------------------------------------------------

TEST(DeflateDictionary, WhatIsCopiedAndEntered)
{
    const auto dict = textLike(40000, 14);
    std::vector<uint8_t> win(32768, 0);
    std::vector<int32_t> head(4096, -32768), prev(32768, -32768);
    ASSERT_EQ(StatusOk, zylsDeflateDictionarySet_8u(dict.data(), 40000, head.data(), 4096, prev.data(), win.data(),
                            32768, 1));
    // Of a dictionary larger than the window, only the last 32768 bytes can be reached by a match,
    // so only they are kept.
    EXPECT_EQ(0, std::memcmp(win.data(), dict.data() + 40000 - 32768, 32768));
    int32_t top = -1;
    for (int32_t h : head)
        top = std::max(top, h);
    // Entered positions end at 32510, so each has at least 258 bytes from it to the end of the
    // dictionary. This is also why the 100-byte dictionary below enters nothing.
    EXPECT_EQ(32768 - 258, top); // the last 257 positions are left out
    // 100 bytes: copied, not entered.
    std::vector<int32_t> h2(4096, -32768);
    std::vector<uint8_t> w2(200, 0);
    ASSERT_EQ(StatusOk, zylsDeflateDictionarySet_8u(dict.data(), 100, h2.data(), 4096, prev.data(), w2.data(), 32768,
                            5));
    EXPECT_EQ(0, std::memcmp(w2.data(), dict.data(), 100));
    for (int32_t h : h2)
        EXPECT_EQ(-32768, h);
    // Three bytes: enough for the rolling hash only.
    std::vector<uint8_t> w3(8, 0);
    ASSERT_EQ(StatusOk, zylsDeflateDictionarySet_8u(dict.data(), 3, h2.data(), 4096, prev.data(), w3.data(), 32768, 1));
    // With a last argument of 1 three bytes are too few to hash, and nothing is even copied; with
    // 0 the same bytes are.
    EXPECT_EQ(0, w3[0]);
    ASSERT_EQ(StatusOk, zylsDeflateDictionarySet_8u(dict.data(), 3, h2.data(), 4096, prev.data(), w3.data(), 32768, 0));
    EXPECT_EQ(dict[0], w3[0]);
    EXPECT_EQ(StatusNullPointer,
        zylsDeflateDictionarySet_8u(dict.data(), 3, h2.data(), 4096, prev.data(), nullptr, 32768, 0));
    EXPECT_EQ(StatusBadSize,
        zylsDeflateDictionarySet_8u(dict.data(), 3, h2.data(), 4096, prev.data(), w3.data(), 100, 0));
}

TEST(DeflateDictionary, UpdateHashEntersEveryPositionWithItsBytes)
{
    const uint8_t src[4] = {1, 2, 3, 4};
    for (int mode : {0, 3, -1}) {
        std::vector<int32_t> head(256, -256), prev(256, -256);
        ASSERT_EQ(StatusOk, zylsDeflateUpdateHash_8u(src, 500, 4, head.data(), 256, prev.data(), 256, mode));
        int entered = 0;
        for (int32_t h : head)
            entered += h >= 500;
        // Mode 0 hashes three bytes, so four source bytes give entries at 500 and 501. The other
        // modes hash four and have room for one.
        EXPECT_EQ(mode == 0 ? 2 : 1, entered) << mode;
        // The rolling hash leaves the chains alone; the four-byte hash links
        // a second entry of the same bytes to the first.
        ASSERT_EQ(StatusOk, zylsDeflateUpdateHash_8u(src, 600, 4, head.data(), 256, prev.data(), 256, mode));
        // Chains are indexed by position modulo the window: 600 & 255 is 88, and that slot points
        // back to 500.
        EXPECT_EQ(mode == 0 ? -256 : 500, prev[600 & 255]) << mode;
    }
    std::vector<int32_t> head(256, -256), prev(256, -256);
    // Three bytes are too short for the four-byte hash, which is a normal case: the call succeeds
    // and enters nothing.
    EXPECT_EQ(StatusOk, zylsDeflateUpdateHash_8u(src, 0, 3, head.data(), 256, prev.data(), 256, 1));
    for (int32_t h : head)
        EXPECT_EQ(-256, h);
    EXPECT_EQ(StatusNullPointer, zylsDeflateUpdateHash_8u(src, 0, 3, head.data(), 256, nullptr, 256, 1));
}
