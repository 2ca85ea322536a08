// Writes the seed corpora of the deflate fuzz targets (inflate,
// inflate_block, deflate_roundtrip): valid streams of every block type from
// zlib, libdeflate and our encoders, and the hostile cases inflate must
// reject. Build and run from the repository root after a release build:
//
//   g++ -std=c++20 -O1 -Iinclude -Itests tests/fuzz/seeds/deflate_seeds.cpp
//       -Lbuild/release -lzylcompress -lz -ldeflate -Wl,-rpath,$PWD/build/release
//       -o /tmp/deflate_seeds && /tmp/deflate_seeds tests/fuzz/corpus
// (one command).
#include "zylcompress.h"

#include "common/deflate_peers.h"
#include "common/deflate_streams.h"
#include "common/mixed_data.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

using namespace zyltest;
namespace fs = std::filesystem;

namespace {

// Corpus directory that all seeds go under, one subdirectory for each fuzz target. main sets it
// first; the seed functions then build a stream, put the option bytes of the target in front and
// pass it to write, which joins root, target and name.
fs::path root;

void write(const std::string& target, const std::string& name, const std::vector<uint8_t>& bytes)
{
    const fs::path dir = root / target;
    fs::create_directories(dir);
    FILE* f = std::fopen((dir / name).c_str(), "wb");
    // An empty vector may give a null data pointer, so fwrite is skipped and the file stays empty.
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

std::vector<uint8_t> withPrefix(std::initializer_list<uint8_t> prefix, const std::vector<uint8_t>& v)
{
    std::vector<uint8_t> r(prefix);
    r.insert(r.end(), v.begin(), v.end());
    return r;
}

// Inflate seeds carry an options byte; each stream goes in plainly and cut
// into pieces with a ring.
void inflateSeed(const std::string& name, const std::vector<uint8_t>& stream)
{
    write("inflate", name, withPrefix({0x00}, stream));
    write("inflate", name + "-cut", withPrefix({0xC9}, stream));
}

// A dynamic block with the given lengths (286 and 30), its header by our
// header writer; symbols follow through `body`.
struct Dynamic {
    BitStream bs;
    std::vector<DeflateHuffCode> lit, dist;
    // Derives the codes from the lengths and starts bs with the block header, so symbols can
    // follow at once. Nothing in this constructor checks the lengths, which lets callers ask for
    // incomplete or over-subscribed sets.
    Dynamic(const std::vector<uint16_t>& litLens, const std::vector<uint16_t>& distLens, bool final = true)
    {
        lit = canonicalCodesOf(litLens);
        dist = canonicalCodesOf(distLens);
        // Ample: 316 lengths at no more than 7 bits each, with 17 bits of block header and counts
        // and 57 bits for the code-length code, come to 2286 bits, or 286 bytes.
        uint8_t hdr[600];
        int32_t bytes, bits;
        zylsDeflateLZ77FastestGenHeader_8u(lit.data(), dist.data(), hdr, &bytes, &bits);
        bs.put(final, 1);
        bs.put(2, 2);
        bs.putBits(hdr, 3, bits);
    }
    void sym(int s) { bs.put(lit[size_t(s)].code, lit[size_t(s)].len); }
    void distSym(int s) { bs.put(dist[size_t(s)].code, dist[size_t(s)].len); }
};

// Lengths that use up the code space exactly: 226 codes of 8 bits and 60 of 9 give 226/256 +
// 60/512 = 1. Changing one length without balancing it makes the set incomplete or
// over-subscribed.
std::vector<uint16_t> flatLit()
{
    std::vector<uint16_t> l(286, 9);
    for (int i = 0; i < 226; ++i)
        l[size_t(i)] = 8;
    return l;
}
// Complete as well: 2 codes of 4 bits and 28 of 5 give 2/16 + 28/32 = 1.
std::vector<uint16_t> flatDist()
{
    std::vector<uint16_t> l(30, 5);
    l[0] = l[1] = 4;
    return l;
}

void inflateSeeds()
{
    const auto text = textLike(3000, 31);
    const auto mixed = mixedCorpus(20000, 32);
    for (int level : {0, 1, 6, 9})
        inflateSeed("zlib-text-" + std::to_string(level), zlibDeflate(text, level));
    inflateSeed("zlib-mixed-6", zlibDeflate(mixed, 6));
    inflateSeed("zlib-huffman-only", zlibDeflate(text, 6, Z_HUFFMAN_ONLY));
    inflateSeed("zlib-rle", zlibDeflate(mixed, 6, Z_RLE));
    inflateSeed("zlib-fixed", zlibDeflate(text, 6, Z_FIXED));
    inflateSeed("zlib-stored", zlibDeflate(text, 0));
    inflateSeed("libdeflate-12", libdeflateCompress(mixed, 12));
    inflateSeed("libdeflate-1", libdeflateCompress(text, 1));
    {
        Lz77Options o;
        std::vector<uint8_t> z;
        encodeLz77(mixed.data(), mixed.size(), o, z);
        inflateSeed("ours-level6", z);
        FastestOptions f;
        f.fixed = true;
        encodeFastest(text.data(), text.size(), f, z);
        inflateSeed("ours-fastest-fixed", z);
        f.fixed = false;
        f.blockSize = 1000;
        encodeFastest(text.data(), text.size(), f, z);
        inflateSeed("ours-fastest-dynamic", z);
    }
    {
        // Skewed byte counts give codes of up to 15 bits (two-level tables).
        std::vector<uint8_t> skew;
        // Fibonacci counts make the Huffman tree as deep as it can get, since each merge adds one
        // level. The counts run 1, 1, 2, 3 up to 2584 for the 18th value; the last four are capped
        // at 3000, which holds the input to 18764 bytes.
        uint32_t a = 1, b = 1;
        for (int s = 0; s < 22; ++s) {
            skew.insert(skew.end(), std::min<uint32_t>(a, 3000), uint8_t(s * 11));
            const uint32_t t = a + b;
            a = b;
            b = t;
        }
        auto r = randomBytes(skew.size(), 33);
        for (size_t i = 0; i < skew.size(); ++i)
            std::swap(skew[i], skew[r[i] % skew.size()]);
        inflateSeed("zlib-long-codes", zlibDeflate(skew, 6, Z_HUFFMAN_ONLY));
    }
    {
        // Far matches: distance 32768 and beyond what exists.
        auto far = randomBytes(32768 + 100, 34);
        far.insert(far.end(), far.begin(), far.begin() + 300);
        inflateSeed("zlib-distance-32768", zlibDeflate(far, 9));
    }
    // Hostile streams.
    const auto fixedBlock = [](const std::function<void(BitStream&)>& body) {
        // One final block with the fixed codes; the body writes all its symbols, the end of block
        // included.
        BitStream bs;
        bs.put(1, 1);
        bs.put(1, 2);
        body(bs);
        return bs.finish();
    };
    // The fixed literal/length code of deflate: four ranges, each with its own first code and
    // length. Codes go in starting with their top bit while the stream fills from the low bit,
    // hence reverseCode. For example 'a' (97) becomes 0x30 + 97 = 0x91 in 8 bits and 257 becomes 1
    // in 7 bits. 286 and 287 get codes here too, although they stand for nothing; the bad-literal
    // seeds use them.
    const auto fixedLit = [](BitStream& bs, int s) {
        if (s < 144)
            bs.put(reverseCode(0x30 + s, 8), 8);
        else if (s < 256)
            bs.put(reverseCode(0x190 + s - 144, 9), 9);
        else if (s < 280)
            bs.put(reverseCode(s - 256, 7), 7);
        else
            bs.put(reverseCode(0xC0 + s - 280, 8), 8);
    };
    inflateSeed("bad-distance-too-far", fixedBlock([&](BitStream& bs) {
        fixedLit(bs, 'a');
        fixedLit(bs, 257);
        bs.put(reverseCode(1, 5), 5); // distance 2: one byte of history
        fixedLit(bs, 256);
    }));
    // The fixed distance code has 32 patterns of 5 bits, but 30 and 31 stand for no distance. The
    // 40 literals give ample history, so the code is the only thing wrong with the match of length
    // 6 (symbol 260).
    for (int code : {30, 31})
        inflateSeed("bad-distance-code-" + std::to_string(code), fixedBlock([&](BitStream& bs) {
            for (int i = 0; i < 40; ++i)
                fixedLit(bs, 'a' + i % 3);
            fixedLit(bs, 260);
            bs.put(reverseCode(uint32_t(code), 5), 5);
            fixedLit(bs, 256);
        }));
    for (int s : {286, 287})
        inflateSeed("bad-literal-" + std::to_string(s), fixedBlock([&](BitStream& bs) {
            fixedLit(bs, 'q');
            fixedLit(bs, s);
            fixedLit(bs, 256);
        }));
    inflateSeed("fixed-end-of-block-only", fixedBlock([&](BitStream& bs) { fixedLit(bs, 256); }));
    {
        BitStream bs;
        bs.put(1, 1);
        bs.put(3, 2);
        inflateSeed("bad-block-type-3", bs.finish());
    }
    {
        BitStream bs;
        bs.put(1, 1);
        bs.put(0, 2);
        // Fills the byte after the 3 header bits, since the length fields of a stored block start
        // on a byte boundary.
        bs.put(0, 5);
        bs.put(5, 16);
        // For a length of 5 the matching complement is 0xFFFA.
        bs.put(0xFFFF, 16); // NLEN does not match
        for (int i = 0; i < 5; ++i)
            bs.put(uint32_t('s' + i), 8);
        inflateSeed("bad-stored-length", bs.finish());
    }
    {
        BitStream bs;
        bs.put(1, 1);
        bs.put(2, 2);
        bs.put(31, 5); // 288 literal/length codes
        bs.put(31, 5);
        bs.put(15, 4);
        for (int i = 0; i < 19; ++i)
            bs.put(3, 3);
        inflateSeed("bad-too-many-codes", bs.finish());
    }
    {
        // Incomplete and over-subscribed literal/length sets.
        std::vector<uint16_t> lit(286, 0), dist(30, 0);
        // 'a' takes half the code space and the end of block a quarter, so a quarter is left
        // without a code.
        lit['a'] = 1;
        lit[256] = 2;
        Dynamic inc(lit, dist);
        inc.sym('a');
        inc.sym(256);
        inflateSeed("bad-incomplete-literals", inc.bs.finish());
        // With 'b' and 'c' at 2 bits the sum is 1/2 + 3/4 = 5/4, more than the code space holds.
        lit['b'] = 2;
        lit['c'] = 2;
        Dynamic over(lit, dist);
        over.sym(256);
        inflateSeed("bad-oversubscribed-literals", over.bs.finish());
    }
    {
        // No distance codes, then a match; a single distance code of one
        // bit, then its unused half.
        std::vector<uint16_t> lit = flatLit(), none(30, 0), one(30, 0);
        Dynamic a(lit, none);
        a.sym('x');
        a.sym(258);
        // No distance has a code to write, so five raw zero bits stand in its place.
        a.bs.put(0, 5);
        a.sym(256);
        inflateSeed("bad-no-distance-codes", a.bs.finish());
        // Distance code 3 means distance 4 and has no extra bits. The single code is the bit 0, so
        // the first match is valid after ten literals and the second, with bit 1, is not.
        one[3] = 1;
        Dynamic b(lit, one);
        for (int i = 0; i < 10; ++i)
            b.sym('x' + i % 2);
        b.sym(258);
        b.distSym(3);
        b.sym(258);
        b.bs.put(1, 1); // the half without a code
        b.sym(256);
        inflateSeed("bad-unused-distance-half", b.bs.finish());
    }
    {
        // A block whose only code is the end of block (one bit); the other
        // half reached.
        std::vector<uint16_t> lit(286, 0), dist(30, 0);
        lit[256] = 1;
        Dynamic a(lit, dist, false);
        a.sym(256);
        // A Dynamic always starts its own stream, so a second block in the same stream gets its
        // header by hand.
        a.bs.put(1, 1);
        a.bs.put(2, 2);
        {
            uint8_t hdr[600];
            int32_t bytes, bits;
            zylsDeflateLZ77FastestGenHeader_8u(a.lit.data(), a.dist.data(), hdr, &bytes, &bits);
            a.bs.putBits(hdr, 3, bits);
        }
        a.bs.put(1, 1);
        inflateSeed("bad-unused-literal-half", a.bs.finish());
    }
    {
        // Short tables, then a block that needs the general kind, then one
        // without distance codes: nothing of an earlier block may show.
        std::vector<uint16_t> lit = flatLit(), dist = flatDist();
        Dynamic a(lit, dist, false);
        for (int i = 0; i < 50; ++i)
            a.sym('a' + i % 26);
        a.sym(256);
        std::vector<uint16_t> longLit(286, 0), longDist(30, 0);
        for (int i = 0; i < 14; ++i)
            longLit[size_t('a' + i)] = uint16_t(i + 1);
        // Completes the set: lengths 1 to 14 leave 1/16384 of the code space, which two codes of
        // 15 bits fill.
        longLit['a' + 14] = 15;
        longLit[256] = 15;
        longDist[0] = 1;
        longDist[1] = 1;
        Dynamic b(longLit, longDist, false);
        // Drops the header the constructor wrote into b.bs and goes on in the stream of the first
        // block; only the codes of b are kept. The header is written again below, this time with
        // the final flag.
        b.bs = a.bs;
        {
            b.bs.put(1, 1);
            b.bs.put(2, 2);
            uint8_t hdr[600];
            int32_t bytes, bits;
            zylsDeflateLZ77FastestGenHeader_8u(b.lit.data(), b.dist.data(), hdr, &bytes, &bits);
            b.bs.putBits(hdr, 3, bits);
        }
        for (int i = 0; i < 15; ++i)
            b.sym('a' + i);
        b.sym(256);
        inflateSeed("stale-short-then-general", b.bs.finish());
    }
    {
        // Repeat of a previous length with none before it; a run past the end.
        BitStream bs;
        bs.put(1, 1);
        bs.put(2, 2);
        bs.put(29, 5);
        bs.put(29, 5);
        bs.put(15, 4);
        // Code-length code: every symbol 5 bits except 13 of 4 bits.
        static constexpr uint8_t order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
        // Complete: symbols 0 to 12 at 4 bits and 13 to 18 at 5 bits give 13/16 + 6/32 = 1.
        std::vector<uint16_t> cl(19, 5);
        for (int s = 0; s < 13; ++s)
            cl[size_t(s)] = 4;
        // The lengths travel in the order the format fixes, not by symbol number.
        for (int i = 0; i < 19; ++i)
            bs.put(cl[order[i]], 3);
        const auto clc = canonicalCodesOf(cl);
        BitStream b2 = bs;
        bs.put(clc[16].code, clc[16].len);
        // Symbol 16 repeats the previous length 3 + 0 times, and there is no previous length.
        bs.put(0, 2);
        inflateSeed("bad-repeat-first", bs.finish());
        // Symbol 18 with 127 stands for 11 + 127 = 138 zeros; three of them make 414 lengths where
        // 286 + 30 = 316 are due.
        for (int i = 0; i < 3; ++i) {
            b2.put(clc[18].code, clc[18].len);
            b2.put(127, 7);
        }
        inflateSeed("bad-repeat-past-end", b2.finish());
    }
    {
        // Missing end-of-block code.
        std::vector<uint16_t> lit = flatLit(), dist = flatDist();
        lit[256] = 0;
        // Two 9-bit codes (255 and 256) become one of 8 bits, so the set stays complete and only
        // the end of block is missing.
        lit[255] = 8;
        Dynamic a(lit, dist);
        a.sym('a');
        inflateSeed("bad-no-end-of-block", a.bs.finish());
    }
    {
        const auto z = zlibDeflate(text, 6);
        inflateSeed("truncated", std::vector<uint8_t>(z.begin(), z.begin() + ptrdiff_t(z.size() / 2)));
    }
}

void blockSeeds()
{
    const auto block = [](uint8_t flags, const std::vector<uint16_t>& lit, const std::vector<uint16_t>& dist,
                           const std::vector<uint8_t>& tail) {
        // Seed layout: flags, literal/length count in two bytes with the low byte first, distance
        // count in one, then one byte for each length, then the tail. A count of 286 goes in as
        // 0x1E, 0x01.
        std::vector<uint8_t> v = {flags, uint8_t(lit.size()), uint8_t(lit.size() >> 8), uint8_t(dist.size())};
        for (uint16_t l : lit)
            v.push_back(uint8_t(l));
        for (uint16_t l : dist)
            v.push_back(uint8_t(l));
        v.insert(v.end(), tail.begin(), tail.end());
        return v;
    };
    // Symbols of a text through our coder with tables from its counts.
    const auto text = textLike(2000, 41);
    std::vector<uint16_t> lit(286, 0), dist(30, 0);
    std::vector<uint8_t> data;
    {
        int32_t ls[286] = {}, ds[30] = {};
        std::vector<int32_t> head(65536, -32768);
        const uint8_t* s = text.data();
        int32_t len = int32_t(text.size()), idx = 0;
        zylsDeflateLZ77FastestGetStat_8u(&s, &len, &idx, s, 32768, head.data(), 65536, ls, ds, 2);
        DeflateHuffCode dl[286], dd[30];
        zylsDeflateLZ77FastestGenHuffTable_8u(ls, ds, dl, dd);
        for (int i = 0; i < 286; ++i)
            lit[size_t(i)] = dl[i].len;
        for (int i = 0; i < 30; ++i)
            dist[size_t(i)] = dd[i].len;
        // Back to the starting value, so the second pass begins with the same table as the first;
        // s and len, passed by address before, are set again for the same reason.
        std::fill(head.begin(), head.end(), -32768);
        std::vector<uint8_t> out(text.size() * 2 + 16);
        uint16_t pending = 0;
        int32_t count = 0, dstIndex = 0;
        s = text.data();
        len = int32_t(text.size());
        idx = 1; // no header: the tables come with the seed
        zylsDeflateLZ77Fastest_8u(&s, &len, &idx, text.data() - 1, 32768, head.data(), 65536, &pending, &count,
            out.data(), int32_t(out.size()), &dstIndex, dl, dd, 2);
        out.resize(size_t(dstIndex));
        data = out;
    }
    write("inflate_block", "text-symbols", block(0x00, lit, dist, data));
    write("inflate_block", "text-symbols-over-fixed", block(0x01, lit, dist, data));
    write("inflate_block", "text-symbols-ring", block(0x30, lit, dist, data));
    write("inflate_block", "fixed-tables", block(0x04, {}, {}, randomBytes(300, 42)));
    std::vector<uint16_t> longLit(288, 0), noDist;
    for (int i = 0; i < 14; ++i)
        longLit[size_t(i)] = uint16_t(i + 1);
    longLit[14] = 15;
    longLit[256] = 15;
    write("inflate_block", "long-codes", block(0x03, longLit, {1, 1}, randomBytes(200, 43)));
    {
        // Distance codes of 11 to 15 bits (the second table level), many of
        // them, so that the fast loop meets them; history in front of the
        // output covers the distances.
        std::vector<uint16_t> longDist(16);
        for (int i = 0; i < 14; ++i)
            longDist[size_t(i)] = uint16_t(i + 1);
        longDist[14] = longDist[15] = 15;
        const auto lc = canonicalCodesOf(flatLit()), dc = canonicalCodesOf(longDist);
        BitStream bs;
        for (int i = 0; i < 400; ++i) {
            bs.put(lc[size_t('a' + i % 26)].code, lc[size_t('a' + i % 26)].len);
            bs.put(lc[257].code, lc[257].len); // length 3
            const int d = 10 + i % 6;          // codes 10..15: distances 33..256
            bs.put(dc[size_t(d)].code, dc[size_t(d)].len);
            // d / 2 - 1 is deflate's count of extra bits: 4 for code 10, 6 for code 15.
            bs.put(uint32_t(i), d / 2 - 1);    // extra bits
        }
        bs.put(lc[256].code, lc[256].len);
        write("inflate_block", "long-distance-codes", block(0x10, flatLit(), longDist, bs.finish()));
    }
    std::vector<uint16_t> single(257, 0);
    single[256] = 1;
    // Bits are read from the low end: 0x02 starts with a 0, the end of block code, while 0x01 in
    // the next seed starts with a 1, the half without a code.
    write("inflate_block", "single-end-of-block", block(0x01, single, noDist, {0x02}));
    write("inflate_block", "single-end-of-block-over-general", block(0x03, single, noDist, {0x01}));
    std::vector<uint16_t> over15 = lit;
    // Deflate allows no length above 15; each length has a whole byte in the seed, so 16 and 200
    // both go in unchanged.
    over15[7] = 16;
    write("inflate_block", "length-16", block(0x00, over15, dist, data));
    over15[7] = 200;
    write("inflate_block", "length-200", block(0x00, over15, dist, data));
    write("inflate_block", "no-distance-codes", block(0x01, flatLit(), noDist, randomBytes(64, 44)));
    for (uint8_t stage = 2; stage <= 6; ++stage) {
        std::vector<uint8_t> tail = {stage, 0x10, 0x01, 13, 0x00, 0x80};
        const auto r = randomBytes(40, 45 + stage);
        tail.insert(tail.end(), r.begin(), r.end());
        write("inflate_block", "resume-stage-" + std::to_string(stage), block(0x0C | 0x10, {}, {}, tail));
        write("inflate_block", "resume-stage-ring-" + std::to_string(stage), block(0x2C, {}, {}, tail));
    }
}

void roundTripSeeds()
{
    const std::vector<uint8_t> datas[] = {textLike(5000, 51), binaryLike(4000, 52), imageLike(6000, 53),
        randomBytes(1500, 54), std::vector<uint8_t>(3000, 'z'), mixedCorpus(18000, 55)};
    const uint8_t modes[][4] = {{0x06, 0x00, 0x36, 0x00}, {0x01, 0x08, 0x3F, 0x80}, {0x1D, 0x28, 0x80, 0x45},
        {0x4A, 0x23, 0x11, 0x22}, {0x6F, 0x8E, 0x2E, 0x33}, {0xC0, 0x10, 0x3E, 0x07}, {0x80, 0x03, 0x1A, 0x04},
        {0x80, 0xFF, 0x3F, 0x07}, {0x0A, 0x30, 0x16, 0x01}, {0x14, 0x18, 0x07, 0x06}};
    int i = 0;
    for (const auto& d : datas) {
        for (int k = 0; k < 3; ++k) {
            // The 18 seeds walk through the 10 mode rows in turn, so each row is used at least
            // once and rows 0 to 7 twice.
            const uint8_t* m = modes[(i * 3 + k) % 10];
            write("deflate_roundtrip", "seed-" + std::to_string(i) + "-" + std::to_string(k),
                withPrefix({m[0], m[1], m[2], m[3]}, d));
        }
        ++i;
    }
    // Preset dictionaries (the first half, or one eighth, of the data) for
    // both hash modes.
    write("deflate_roundtrip", "dictionary-6", withPrefix({0x26, 0x04, 0x36, 0x00}, datas[0]));
    write("deflate_roundtrip", "dictionary-10", withPrefix({0x2A, 0x01, 0x2E, 0x01}, datas[5]));
    write("deflate_roundtrip", "dictionary-1-chunks", withPrefix({0x21, 0x14, 0x36, 0x00}, datas[1]));
    // An empty source: the seed is just the four option bytes.
    for (const uint8_t* m : {modes[0], modes[5]})
        write("deflate_roundtrip", "empty-" + std::to_string(m[0]), withPrefix({m[0], m[1], m[2], m[3]}, {}));
}

} // namespace

int main(int argc, char** argv)
{
    root = argc > 1 ? argv[1] : "tests/fuzz/corpus";
    inflateSeeds();
    blockSeeds();
    roundTripSeeds();
    return 0;
}
