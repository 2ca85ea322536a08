// Streams in both directions between our deflate stages and the free
// implementations: what we write decodes with zlib and libdeflate (and with
// our inflate), and what they write decodes with ours, also fed in pieces,
// with tiny rooms and with the history in a ring.
#include "zylcompress.h"

#include "common/deflate_peers.h"
#include "common/deflate_streams.h"
#include "common/mixed_data.h"

#include <gtest/gtest.h>

#include <string>

using namespace zyltest;

namespace {

// The name goes into the failure messages; the data is what the encoders code and the decoders
// must give back.
struct Sample {
    std::string name;
    std::vector<uint8_t> data;
};

// Tests pick entries by position: [2] is the short text, [3] the mixed corpus and [6] the periods.
// A new sample belongs at the end, or those indexes would quietly point at other data.
std::vector<Sample> samples()
{
    std::vector<Sample> s;
    s.push_back({"empty", {}});
    s.push_back({"one", {'x'}});
    s.push_back({"short text", textLike(300, 11)});
    s.push_back({"mixed", mixedCorpus(200000, 5)});
    s.push_back({"zeros", std::vector<uint8_t>(70000, 0)});
    s.push_back({"random", randomBytes(40000, 12)});
    // Periods 1..40 in turn, and repeats from just inside the largest window.
    std::vector<uint8_t> periods;
    // One random unit of d bytes is repeated until 700 bytes are written, 40 * 700 = 28000 in
    // total. With d = 3 that is unit[0], unit[1], unit[2], unit[0] and so on, which an encoder can
    // code as matches at distance 3.
    for (int d = 1; d <= 40; ++d) {
        const auto unit = randomBytes(size_t(d), uint64_t(d));
        for (int i = 0; i < 700; ++i)
            periods.push_back(unit[size_t(i % d)]);
    }
    s.push_back({"periods", periods});
    auto far = randomBytes(32768 + 300, 13);
    far.insert(far.end(), far.begin(), far.begin() + 600);
    s.push_back({"far", far});
    return s;
}

const std::vector<Sample>& allSamples()
{
    // Built on the first call and then shared, so the references that tests take to an entry's
    // data stay valid.
    static const std::vector<Sample> s = samples();
    return s;
}

// Every decoder we know agrees with the original.
void expectDecodes(const std::vector<uint8_t>& stream, const std::vector<uint8_t>& original, const std::string& what)
{
    // The peers are told the original size, while our inflate gets the stream alone. The checks
    // are EXPECT, so one failing decoder does not hide what the other two say.
    const PeerInflated z = zlibInflate(stream, original.size());
    EXPECT_TRUE(z.ok && z.out == original) << what << ": zlib";
    const PeerInflated l = libdeflateInflate(stream, original.size());
    EXPECT_TRUE(l.ok && l.out == original) << what << ": libdeflate";
    const Inflated o = inflateRaw(stream);
    EXPECT_TRUE(o.result == InflateResult::Ok && o.out == original) << what << ": ours";
}

} // namespace

// Levels 0 to 29 are the whole accepted range; the LZ77 argument test has -1 and 30 refused. The
// empty sample goes through too, with length 0 and a data pointer that may be null.
TEST(DeflateInterop, EveryLevelDecodesWithThePeers)
{
    for (const Sample& s : allSamples())
        for (int level = 0; level <= 29; ++level) {
            Lz77Options o;
            o.level = level;
            std::vector<uint8_t> z;
            ASSERT_TRUE(encodeLz77(s.data.data(), s.data.size(), o, z)) << s.name << " level " << level;
            expectDecodes(z, s.data, s.name + " level " + std::to_string(level));
        }
}

TEST(DeflateInterop, FixedCodesSmallTablesAndPiecewiseInput)
{
    const std::vector<uint8_t>& mixed = allSamples()[3].data;
    struct Case {
        int level;
        bool fixed;
        uint32_t win, hash;
        int32_t symbols;
        size_t feed;
    };
    // Windows of 256 and 32768 and hash sizes of 256 and 65536 are the ends of what the matchers
    // accept. A feed of 262 lies just above the 261 bytes that the LZ77 tests find a call without
    // flush needs before it codes a symbol.
    const Case cases[] = {
        {1, true, 32768, 32768, 16384, SIZE_MAX},
        {6, true, 32768, 4096, 3000, SIZE_MAX},
        {0, false, 256, 256, 1000, 700},
        {10, false, 4096, 65536, 65535, 262},
        {4, false, 1024, 512, 500, 5000},
        {7, false, 32768, 65536, 2, SIZE_MAX},
        {19, false, 32768, 32768, 1, 20000},
        {25, true, 8192, 256, 65535, 300},
    };
    for (const Case& c : cases) {
        Lz77Options o;
        o.level = c.level;
        o.fixed = c.fixed;
        o.winSize = c.win;
        o.hashSize = c.hash;
        o.symbolsPerBlock = c.symbols;
        o.feed = c.feed;
        // The rows with 2 and 1 symbols per block run on the 300-byte text: a new block for every
        // symbol or two of the 200000-byte corpus would make a huge, slow stream.
        const std::vector<uint8_t>& data = c.symbols < 10 ? allSamples()[2].data : mixed;
        std::vector<uint8_t> z;
        ASSERT_TRUE(encodeLz77(data.data(), data.size(), o, z)) << c.level;
        expectDecodes(z, data, "case level " + std::to_string(c.level) + " win " + std::to_string(c.win));
    }
}

TEST(DeflateInterop, MatcherParametersOfTheCallersOwn)
{
    const std::vector<uint8_t>& mixed = allSamples()[3].data;
    // From all zeros up to values of 300, which is more than 258, the longest match deflate can
    // code. The zero set goes to the greedy matcher alone, because the lazy one refuses it, so
    // five sets give nine encodes.
    const DeflateLevelParams params[] = {{0, 0, 0, 0}, {1, 4, 4, 4}, {7, 5, 300, 4}, {64, 300, 4, 300},
        {2000, 258, 258, 258}};
    for (const DeflateLevelParams& p : params)
        for (bool lazy : {false, true}) {
            if (lazy && p.maxChain == 0)
                continue;
            Lz77Options o;
            o.params = &p;
            o.lazy = lazy;
            std::vector<uint8_t> z;
            ASSERT_TRUE(encodeLz77(mixed.data(), mixed.size(), o, z)) << p.maxChain << " " << lazy;
            expectDecodes(z, mixed, "params " + std::to_string(p.maxChain) + (lazy ? " lazy" : " greedy"));
        }
}

TEST(DeflateInterop, PresetDictionary)
{
    const auto dict = textLike(40000, 21);
    // The first 6000 bytes are a copy of the dictionary from offset 30000. With the full 40000
    // bytes as dictionary they lie 10000 back, inside the 32768-byte window; the 3000 bytes after
    // them are new text.
    std::vector<uint8_t> data(dict.begin() + 30000, dict.begin() + 36000);
    const auto more = textLike(3000, 22);
    data.insert(data.end(), more.begin(), more.end());
    for (int level : {0, 1, 6, 9, 20}) {
        // A dictionary of 2 bytes is shorter than the smallest match of 3. The full one is longer
        // than the window, so its first bytes are out of reach.
        for (size_t dictLen : {size_t(2), size_t(100), size_t(300), dict.size()}) {
            Lz77Options o;
            o.level = level;
            o.dict = dict.data();
            o.dictLen = dictLen;
            std::vector<uint8_t> z;
            ASSERT_TRUE(encodeLz77(data.data(), data.size(), o, z));
            const PeerInflated zi = zlibInflate(z.data(), z.size(), data.size(), dict.data(), dictLen);
            EXPECT_TRUE(zi.ok && zi.out == data) << level << " " << dictLen;
            InflateOptions io;
            io.dict = dict.data();
            io.dictLen = dictLen;
            const Inflated ours = inflateRaw(z, io);
            EXPECT_TRUE(ours.result == InflateResult::Ok && ours.out == data) << level << " " << dictLen;
            // The data is 9000 bytes, so the limit is 2250. It is within reach because the 6000
            // copied bytes cost little as long matches. Level 0 is left out of this size check but
            // still has to decode.
            if (dictLen == dict.size() && level != 0) {
                EXPECT_LT(z.size(), data.size() / 4) << "the dictionary is used";
            }
        }
    }
}

TEST(DeflateInterop, FastestEncoderDecodesWithThePeers)
{
    for (const Sample& s : allSamples()) {
        // The first member chooses fixed or dynamic codes, as the label below reads it: three sets
        // of each.
        for (const FastestOptions& o : {FastestOptions{true}, FastestOptions{true, 0, 1000},
                 FastestOptions{true, 0, 300, 256, 256}, FastestOptions{false, 65536},
                 FastestOptions{false, 5000, SIZE_MAX, 1024, 4096}, FastestOptions{false, 1 << 20}}) {
            std::vector<uint8_t> z;
            ASSERT_TRUE(encodeFastest(s.data.data(), s.data.size(), o, z)) << s.name;
            expectDecodes(z, s.data, s.name + (o.fixed ? " fastest fixed" : " fastest dynamic"));
        }
    }
}

TEST(InflateInterop, ZlibStreamsOfEveryLevelAndStrategy)
{
    for (const Sample& s : allSamples())
        for (int strategy : {Z_DEFAULT_STRATEGY, Z_FILTERED, Z_HUFFMAN_ONLY, Z_RLE, Z_FIXED})
            for (int level = 0; level <= 9; ++level) {
                // The default strategy runs at all ten levels, the other four at levels 1, 4 and
                // 7, which makes 10 + 4 * 3 = 22 streams for each sample.
                if (strategy != Z_DEFAULT_STRATEGY && level % 3 != 1)
                    continue;
                const auto z = zlibDeflate(s.data, level, strategy);
                const Inflated o = inflateRaw(z);
                EXPECT_TRUE(o.result == InflateResult::Ok && o.out == s.data)
                    << s.name << " level " << level << " strategy " << strategy;
            }
}

TEST(InflateInterop, ZlibSmallWindowsAndMemoryLevels)
{
    const std::vector<uint8_t>& mixed = allSamples()[3].data;
    // Small windows limit how far matches reach, and a low memory level makes zlib end blocks
    // after fewer symbols, so our decoder has many more tables to build.
    for (int wb : {9, 10, 12, 15})
        for (int mem : {1, 5, 9}) {
            const auto z = zlibDeflate(mixed, 6, Z_DEFAULT_STRATEGY, wb, mem);
            const Inflated o = inflateRaw(z);
            EXPECT_TRUE(o.result == InflateResult::Ok && o.out == mixed) << wb << " " << mem;
        }
}

TEST(InflateInterop, LibdeflateStreamsOfEveryLevel)
{
    for (const Sample& s : allSamples())
        for (int level = 0; level <= 12; ++level) {
            const auto z = libdeflateCompress(s.data, level);
            const Inflated o = inflateRaw(z);
            EXPECT_TRUE(o.result == InflateResult::Ok && o.out == s.data) << s.name << " level " << level;
        }
}

TEST(InflateInterop, PiecesRoomsAndRings)
{
    const std::vector<uint8_t>& mixed = allSamples()[3].data;
    const std::vector<uint8_t> streams[] = {zlibDeflate(mixed, 6), libdeflateCompress(mixed, 12),
        zlibDeflate(mixed, 1, Z_FIXED), zlibDeflate(allSamples()[6].data, 9)};
    // Runs parallel to `streams`: entry k is what stream k must decode to, so the two lists have
    // to change together.
    const std::vector<uint8_t>* originals[] = {&mixed, &mixed, &mixed, &allSamples()[6].data};
    struct Case {
        size_t src, dst;
        bool ring;
        uint32_t ringSize;
    };
    // A ring of 32768 bytes just holds the largest deflate distance. The rows also take a ring of
    // 40000, which is no power of two, and rooms both far smaller and larger than the ring.
    const Case cases[] = {{1, SIZE_MAX, false, 0}, {SIZE_MAX, 1, false, 0}, {7, 3, false, 0},
        {100, 300, false, 0}, {4096, 4096, true, 32768}, {SIZE_MAX, 1000, true, 32768},
        {13, 65536, true, 40000}, {SIZE_MAX, 250, true, 65536}, {3, 1, true, 32768}};
    for (size_t k = 0; k < 4; ++k)
        for (const Case& c : cases) {
            InflateOptions o;
            o.srcChunk = c.src;
            o.dstChunk = c.dst;
            o.ring = c.ring;
            o.ringSize = c.ringSize ? c.ringSize : 32768;
            const Inflated r = inflateRaw(streams[k], o);
            EXPECT_TRUE(r.result == InflateResult::Ok && r.out == *originals[k])
                << "stream " << k << " src " << c.src << " dst " << c.dst << " ring " << c.ring;
        }
}

TEST(InflateInterop, EveryCutOfTheSourceAndOfTheRoom)
{
    // A stream of a stored, a fixed and a dynamic block (zlib's, one after
    // the other: stored data, Z_FIXED, then a default block), and the same
    // with a bad distance at its end: cut after every byte (and every
    // multiple of it), and with every room size up to 40, the bytes and
    // the final result are those of one call.
    const auto text = textLike(1200, 31);
    std::vector<uint8_t> stream;
    {
        // The zeroed struct makes zlib use its own allocator, and the -15 below asks for a raw
        // stream without header or checksum.
        z_stream z{};
        deflateInit2(&z, 0, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
        std::vector<uint8_t> out(8192);
        z.next_out = out.data();
        z.avail_out = uInt(out.size());
        // One deflate call per part is enough because the 8192 bytes of output hold the whole
        // stream of 1200 input bytes. The full flush ends the block on a byte boundary before
        // deflateParams changes the coding.
        const auto feed = [&](size_t from, size_t n, int flush) {
            z.next_in = const_cast<Bytef*>(text.data() + from);
            z.avail_in = uInt(n);
            deflate(&z, flush);
        };
        feed(0, 100, Z_FULL_FLUSH);
        deflateParams(&z, 6, Z_FIXED);
        feed(100, 400, Z_FULL_FLUSH);
        deflateParams(&z, 9, Z_DEFAULT_STRATEGY);
        feed(500, 700, Z_FINISH);
        out.resize(z.total_out);
        deflateEnd(&z);
        stream = out;
    }
    const Inflated whole = inflateRaw(stream);
    ASSERT_TRUE(whole.result == InflateResult::Ok && whole.out == text);
    std::vector<uint8_t> bad = stream;
    // Three bytes go and four come, so the bad stream is one byte longer than the good one. Which
    // error it gives is not fixed here; the loops below compare with this one-call result, output
    // before the error included.
    bad.resize(bad.size() - 3);
    bad.insert(bad.end(), {0xFF, 0xFF, 0xFF, 0xFF});
    const Inflated badWhole = inflateRaw(bad);
    ASSERT_NE(InflateResult::Ok, badWhole.result);
    // k = 1 feeds single bytes and k = stream.size() gives the good stream in one piece, so each
    // byte boundary is a cut at least once.
    for (size_t k = 1; k <= stream.size(); ++k) {
        InflateOptions o;
        o.srcChunk = k;
        const Inflated r = inflateRaw(stream, o);
        ASSERT_TRUE(r.result == InflateResult::Ok && r.out == text) << "cut every " << k;
        const Inflated b = inflateRaw(bad, o);
        ASSERT_EQ(badWhole.result, b.result) << k;
        ASSERT_EQ(badWhole.out, b.out) << k;
    }
    for (size_t room = 1; room <= 40; ++room) {
        InflateOptions o;
        o.dstChunk = room;
        const Inflated r = inflateRaw(stream, o);
        ASSERT_TRUE(r.result == InflateResult::Ok && r.out == text) << "room " << room;
        const Inflated b = inflateRaw(bad, o);
        ASSERT_EQ(badWhole.result, b.result) << room;
        ASSERT_EQ(badWhole.out, b.out) << room;
    }
}
