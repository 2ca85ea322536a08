/*
 * Checks the LZ4 block encoders and decoders against hand-written blocks, round trips and, where
 * ZYL_HAVE_LZ4 is defined, liblz4. Small helpers encode a source with work tables of their own and
 * decode the block again, and the tests compare bytes, statuses and the counts passed back through
 * pointers. In the stream tests one hash table is carried from block to block together with a
 * running position, so blocks must be encoded in stream order and decoded with the bytes that
 * precede them. Destinations that must not be overrun are fenced buffers.
 */
#include "zylcompress.h"

#include "common/fenced.h"
#include "common/test_data.h"
#include "compress/lz_data.h"

#include <gtest/gtest.h>
#if defined(ZYL_HAVE_LZ4)
#include <lz4.h>
#include <lz4hc.h>
#endif

#include <cstdint>
#include <cstring>
#include <tuple>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Size of a block that stores n bytes as literals only, plus 16 bytes of slack. One token byte is
// needed, and from 15 literals on one length byte plus one more for each full 255 above 15: for n
// = 300 that is 300 + 1 + (285 / 255 + 1) = 303, so 319 is returned.
int bound(size_t n) { return int(n + 1 + (n >= 15 ? (n - 15) / 255 + 1 : 0)) + 16; }

// The filler is deliberately not zero. The encoders that take this table get no init call here, so
// a block that depended on the table's initial contents would differ from the expected bytes.
Bytes table16k() { return Bytes(16384, 0xEE); }

// The encoder is given no capacity: len is output only, and the destination has to be large enough
// beforehand, which bound() provides. The helper returns a value, so it can use EXPECT but not
// ASSERT, which needs a void function.
Bytes encodePlain(const Bytes& src)
{
    Bytes dst(size_t(bound(src.size()))), tab = table16k();
    int len = -1;
    EXPECT_EQ(zylsEncodeLZ4_8u(src.data(), int(src.size()), dst.data(), &len, tab.data()), StatusOk);
    dst.resize(size_t(len));
    return dst;
}

// Same contract as encodePlain, with the acceleration as an extra argument; values below 1 are
// refused with StatusBadStep, so callers pass 1 or more.
Bytes encodeFast(const Bytes& src, int accel)
{
    Bytes dst(size_t(bound(src.size()))), tab = table16k();
    int len = -1;
    EXPECT_EQ(zylsEncodeLZ4Fast_8u(src.data(), int(src.size()), dst.data(), &len, tab.data(), accel), StatusOk);
    dst.resize(size_t(len));
    return dst;
}

// Owns the two work tables of the high-compression encoder and the pointer pair it takes. The
// vectors must be declared before p, because p is initialised from their data. Don't copy an
// object: the copied p would still point into the source object's vectors. The sizes are those
// that zylsEncodeLZ4HCHashTableGetSize_8u reports.
struct HcTables {
    Bytes head = Bytes(131072), chain = Bytes(262144);
    uint8_t* p[2] = {head.data(), chain.data()};
    HcTables() { EXPECT_EQ(zylsEncodeLZ4HCHashTableInit_8u(p), StatusOk); }
};

// Encodes src as a stream of its own: index 0, no dictionary and fresh tables, so the result
// depends only on src and level. Here n and len go both ways: n enters as the source size and
// returns the bytes consumed, len enters as the capacity and returns the block size.
Bytes encodeHc(const Bytes& src, int level)
{
    HcTables t;
    Bytes dst(static_cast<size_t>(bound(src.size())));
    int n = int(src.size()), len = int(dst.size());
    EXPECT_EQ(zylsEncodeLZ4HC_8u(src.data(), 0, &n, dst.data(), &len, t.p, nullptr, 0, level), StatusOk);
    EXPECT_EQ(n, int(src.size()));
    dst.resize(size_t(len));
    return dst;
}

// Our decoder, into a destination fenced at its end.
Bytes decodeOurs(const Bytes& blk, size_t n)
{
    // A capacity of 0 is refused with StatusBadSize, so an empty result is decoded into one byte.
    // Otherwise the destination has exactly n bytes, and a block that decodes to more hits the
    // fence or returns another status.
    zyltest::Fenced out(n ? n : 1);
    int len = int(out.size());
    // A one-byte block is the lone token 0 that a bounded encoder writes when no source byte fits.
    // The decoder answers it with warning 32 and no output, not with StatusOk.
    EXPECT_EQ(zylsDecodeLZ4_8u(blk.data(), int(blk.size()), out.data(), &len), blk.size() == 1 ? 32 : 0);
    return Bytes(out.data(), out.data() + len);
}

TEST(Lz4Encode, BlocksOfTheFormat)
{
    // Three bytes: one literal sequence.
    EXPECT_EQ(encodePlain({1, 2, 3}), (Bytes{0x30, 1, 2, 3}));
    // 100 zero bytes: a literal, a match of 94 at offset 1, five literals.
    const Bytes zeros100(100, 0);
    // Token 0x1F means one literal and a match whose length goes on in extension bytes. The offset
    // is 1, stored low byte first, and 0x4B is 75, giving 15 + 75 + 4 = 94. Token 0x50 adds the
    // five final literals, so 1 + 94 + 5 = 100 bytes come from 11.
    const Bytes z11 = {0x1F, 0x00, 0x01, 0x00, 0x4B, 0x50, 0, 0, 0, 0, 0};
    EXPECT_EQ(encodePlain(zeros100), z11);
    EXPECT_EQ(encodeFast(zeros100, 2), z11);
    // 15, 270 and 271 literals: extension bytes 0, 255 0 and 255 1.
    for (auto [n, ext] : {std::pair<int, Bytes>{15, {0}}, {270, {255, 0}}, {271, {255, 1}}}) {
        // Random bytes offer no match, so the block is a single literal run. The three sizes sit
        // at the steps of the length code: 15 needs an extension byte although it adds 0, and 270
        // = 15 + 255 needs a closing 0, because a byte of 255 always says that another follows.
        const Bytes src = zyltest::lzData(zyltest::LzKind::Random, size_t(n), 5);
        const Bytes blk = encodePlain(src);
        ASSERT_EQ(blk.size(), 1 + ext.size() + size_t(n));
        // Literal nibble 15 with match nibble 0: the last sequence of a block has literals but no
        // match.
        EXPECT_EQ(blk[0], 0xF0);
        EXPECT_TRUE(std::equal(ext.begin(), ext.end(), blk.begin() + 1));
    }
}

TEST(Lz4Encode, AccelerationOneIsThePlainEncoder)
{
    // The comparison is byte for byte, not just by size, so a change to the search in one encoder
    // has to be made in the other as well.
    for (const Bytes& src : zyltest::lzInputs())
        ASSERT_EQ(encodeFast(src, 1), encodePlain(src)) << src.size();
}

TEST(Lz4Encode, BoundedOutput)
{
    Bytes tab = table16k();
    // Runs the bounded encoder into a buffer of exactly cap bytes, so that one byte too many meets
    // the fence. It checks the status and how much of the source was taken, and returns the block
    // for comparison.
    auto safe = [&](const Bytes& src, int cap, int expSrc, StatusCode expSt) {
        zyltest::Fenced out{size_t(cap)};
        int n = int(src.size()), len = cap;
        EXPECT_EQ(zylsEncodeLZ4Safe_8u(src.data(), &n, out.data(), &len, tab.data()), expSt) << cap;
        EXPECT_EQ(n, expSrc) << cap;
        return Bytes(out.data(), out.data() + len);
    };
    const Bytes zeros100(100, 0);
    // Eleven bytes are exactly what the unbounded block needs, so nothing is cut and the status is
    // StatusOk.
    EXPECT_EQ(safe(zeros100, 11, 100, StatusOk), encodePlain(zeros100));
    Bytes b10(10, 0);
    b10[0] = 0x90;
    // One byte less, and the result is a plain literal run: token 0x90 and nine zeros fill the ten
    // bytes, so nine source bytes are reported as taken.
    EXPECT_EQ(safe(zeros100, 10, 9, StatusWarnDstFull), b10);
    // One byte has room for a token only. The block is the token 0 and no source byte is consumed,
    // which a caller must expect when it loops over the remaining source.
    EXPECT_EQ(safe(zeros100, 1, 0, StatusWarnDstFull), Bytes{0});
    // 1000 zero bytes in 13: the first match shortened to 783.
    const Bytes b13 = {0x1F, 0x00, 0x01, 0x00, 0xFF, 0xFF, 0xFE, 0x50, 0, 0, 0, 0, 0};
    // The match length is 15 + 255 + 255 + 254 + 4 = 783, the most that three extension bytes can
    // express, since the last one must stay below 255. The literal in front and the five behind
    // make 1 + 783 + 5 = 789 source bytes in 8 + 5 = 13 bytes.
    EXPECT_EQ(safe(Bytes(1000, 0), 13, 789, StatusWarnDstFull), b13);
    // 300 bytes without a repeated 4-byte string.
    Bytes uniq(300);
    for (int i = 0; i < 300; ++i)
        uniq[size_t(i)] = uint8_t(i * 7 + (i >> 8) * 3);
    EXPECT_EQ(safe(uniq, 303, 300, StatusOk).size(), 303u);
    const Bytes b302 = safe(uniq, 302, 299, StatusWarnDstFull);
    // With 302 bytes, one token and two length bytes leave room for 299 literals, and 299 - 15 =
    // 284 = 255 + 29.
    EXPECT_EQ(b302[1], 255);
    EXPECT_EQ(b302[2], 29);
}

// Every bounded block, whatever the capacity, decodes to the prefix it
// reports, and with room enough it is the unbounded block.
TEST(Lz4Encode, BoundedBlocksDecodeToTheirPrefix)
{
    // One table serves all sources and trials without being reset, so the encoder must cope with
    // entries left from earlier, different data. Trial 0 proves this by comparing with
    // encodePlain, which starts from a new table.
    Bytes tab = table16k();
    auto& g = zyltest::rng();
    for (const Bytes& src : zyltest::lzInputs()) {
        if (src.size() > 70000)
            continue;
        for (int trial = 0; trial < 6; ++trial) {
            // Trial 0 gets the full bound, the others a random capacity from 1 up to the bound.
            // Zero is left out because it is an argument error, not a short destination.
            const int cap = trial == 0 ? bound(src.size()) : 1 + int(g() % uint64_t(bound(src.size())));
            zyltest::Fenced out{size_t(cap)};
            int n = int(src.size()), len = cap;
            const StatusCode st = zylsEncodeLZ4Safe_8u(src.data(), &n, out.data(), &len, tab.data());
            ASSERT_TRUE(st == StatusOk || st == StatusWarnDstFull);
            ASSERT_LE(len, cap);
            // StatusOk and a fully consumed source must go together; a warning with n equal to the
            // source size would leave a caller unable to tell whether it has finished.
            ASSERT_EQ(st == StatusOk, n == int(src.size()));
            const Bytes blk(out.data(), out.data() + len);
            if (trial == 0) {
                ASSERT_EQ(blk, encodePlain(src));
            }
            // n is now the consumed count, so the decoder gets room for just that prefix and must
            // fill it.
            const Bytes dec = decodeOurs(blk, size_t(n));
            ASSERT_TRUE(std::equal(dec.begin(), dec.end(), src.begin()) && dec.size() == size_t(n))
                << src.size() << " cap " << cap;
        }
    }
}

// Argument errors are told apart by status: a missing pointer, a size below 1 and an acceleration
// below 1 each have their own.
TEST(Lz4Encode, Checks)
{
    Bytes src(100, 1), dst(200), tab = table16k();
    int len = 0, n = 100, cap = 200;
    EXPECT_EQ(zylsEncodeLZ4HashTableGetSize_8u(nullptr), StatusNullPointer);
    EXPECT_EQ(zylsEncodeLZ4HashTableGetSize_8u(&len), StatusOk);
    EXPECT_EQ(len, 16384);
    EXPECT_EQ(zylsEncodeLZ4HashTableInit_8u(nullptr, 1), StatusNullPointer);
    EXPECT_EQ(zylsEncodeLZ4HashTableInit_8u(tab.data(), 0), StatusBadSize);
    EXPECT_EQ(zylsEncodeLZ4_8u(src.data(), 100, dst.data(), &len, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsEncodeLZ4_8u(nullptr, 100, dst.data(), &len, tab.data()), StatusNullPointer);
    EXPECT_EQ(zylsEncodeLZ4_8u(src.data(), 0, dst.data(), &len, tab.data()), StatusBadSize);
    EXPECT_EQ(zylsEncodeLZ4Safe_8u(src.data(), nullptr, dst.data(), &cap, tab.data()), StatusNullPointer);
    EXPECT_EQ(zylsEncodeLZ4Safe_8u(src.data(), &n, dst.data(), &cap, nullptr), StatusNullPointer);
    cap = 0;
    EXPECT_EQ(zylsEncodeLZ4Safe_8u(src.data(), &n, dst.data(), &cap, tab.data()), StatusBadSize);
    EXPECT_EQ(zylsEncodeLZ4Fast_8u(src.data(), 100, dst.data(), &len, nullptr, 1), StatusNullPointer);
    // Source size and acceleration are both invalid here, and the size is the one reported; the
    // next two calls have a valid size and so get StatusBadStep.
    EXPECT_EQ(zylsEncodeLZ4Fast_8u(src.data(), 0, dst.data(), &len, tab.data(), 0), StatusBadSize);
    EXPECT_EQ(zylsEncodeLZ4Fast_8u(src.data(), 100, dst.data(), &len, tab.data(), 0), StatusBadStep);
    EXPECT_EQ(zylsEncodeLZ4Fast_8u(src.data(), 100, dst.data(), &len, tab.data(), -3), StatusBadStep);
}

// ---- Dictionary and stream encoders ---------------------------------------

// Decodes a block whose history is hist (in memory right before the output).
Bytes decodeWithHistory(const Bytes& blk, const Bytes& hist, size_t n)
{
    // Lays the history directly in front of the output and passes it as a dictionary ending where
    // the output starts. The spare byte lets n be 0 and also reveals a block that decodes to more
    // than n bytes: dl would then come back as n + 1.
    Bytes buf(hist.size() + n + 1);
    // An empty vector may return a null pointer from data(), which memcpy must not be given even
    // for a length of 0.
    if (!hist.empty())
        std::memcpy(buf.data(), hist.data(), hist.size());
    int sl = int(blk.size()), dl = int(n + 1);
    const StatusCode st = zylsDecodeLZ4Dict_8u(blk.data(), &sl, buf.data(), int(hist.size()), &dl,
                                               hist.empty() ? nullptr : buf.data(), int(hist.size()));
    EXPECT_EQ(st, blk.size() == 1 ? 32 : 0);
    return Bytes(buf.begin() + long(hist.size()), buf.begin() + long(hist.size()) + dl);
}

TEST(Lz4Dict, LoadDictEntries)
{
    Bytes tab(16384);
    int32_t* t = reinterpret_cast<int32_t*>(tab.data());
    // Resets the table, loads size bytes and counts the entries that are not 0. Without the reset,
    // entries of the previous call would be counted too. An entry holding position 0 can't be told
    // from an empty one.
    auto entered = [&](int size) {
        EXPECT_EQ(zylsEncodeLZ4DictHashTableInit_8u(tab.data(), 1), StatusOk);
        const Bytes d = zyltest::lzData(zyltest::LzKind::Random, 64, 3);
        EXPECT_EQ(zylsEncodeLZ4LoadDict_8u(tab.data(), d.data(), size), StatusOk);
        int nonzero = 0;
        for (int i = 0; i < 4096; ++i)
            nonzero += t[i] != 0;
        return nonzero;
    };
    EXPECT_EQ(entered(8), 0);
    // Position 0 enters as 0, so 9 bytes change nothing visible; 12 enter 3.
    EXPECT_EQ(entered(9), 0);
    // Positions 0 and 3 are entered, and only the second is visible. Position 3 needs nine bytes
    // from there on, which is why 12 is the first size that shows it.
    EXPECT_EQ(entered(12), 1);
    EXPECT_EQ(zylsEncodeLZ4LoadDict_8u(tab.data(), nullptr, 10), StatusNullPointer);
    EXPECT_EQ(zylsEncodeLZ4LoadDict_8u(tab.data(), tab.data(), 0), StatusBadSize);
}

// A stream of blocks in one buffer (prefix mode), in separate buffers with
// the preceding data as dictionary (external mode), bounded and unbounded.
TEST(Lz4Dict, StreamsDecodeWithTheirHistory)
{
    for (auto kind : {zyltest::LzKind::Text, zyltest::LzKind::Mixed, zyltest::LzKind::Random}) {
        const Bytes all = zyltest::lzData(kind, 300000, 9);
        for (int mode = 0; mode < 4; ++mode) {
            // Bit 0 of mode selects the bounded encoder and bit 1 the external dictionary, so the
            // four modes cover each combination.
            const bool bounded = mode & 1, external = mode & 2;
            Bytes tab(16384);
            ASSERT_EQ(zylsEncodeLZ4DictHashTableInit_8u(tab.data(), 1), StatusOk);
            // The first 20000 bytes are a loaded dictionary.
            const int dict0 = 20000;
            // The loaded bytes take stream positions 0 to 19999, so the first block must be
            // encoded at index 20000. The table stores positions in the stream, and the index of
            // each call has to continue that count.
            ASSERT_EQ(zylsEncodeLZ4LoadDict_8u(tab.data(), all.data(), dict0), StatusOk);
            int pos = dict0;
            int blockLen = 777;
            while (pos < int(all.size())) {
                const int n = std::min(blockLen, int(all.size()) - pos);
                // Gives block lengths of 777, 2332, 6997, 20992, 62977, 48930 and so on. The + 1
                // keeps the length from becoming 0, which the encoders refuse.
                blockLen = blockLen * 3 % 70001 + 1;
                const int histLen = std::min(pos, 70000);
                // History and source are copied into separate vectors, so in external mode they
                // are not adjacent and a match can't be followed from one to the other by address.
                // 70000 bytes are more than the 65535 that an LZ4 offset can reach, so the cut
                // loses no usable match.
                Bytes copyOfHist(all.begin() + (pos - histLen), all.begin() + pos);
                Bytes srcCopy(all.begin() + pos, all.begin() + pos + n);
                const uint8_t* src = external ? srcCopy.data() : all.data() + pos;
                const uint8_t* dict = external ? copyOfHist.data() : all.data();
                Bytes dst(static_cast<size_t>(bound(size_t(n))));
                int used = n, len = int(dst.size());
                if (bounded) {
                    // Half the source size is too little for random data, which forces partial
                    // blocks; the minimum of 16 still has room for some literals. Both StatusOk
                    // and the warning are non-negative, hence the >= 0 test below.
                    len = std::max(16, n / 2);
                    ASSERT_TRUE(zylsEncodeLZ4DictSafe_8u(src, pos, &used, dst.data(), &len, tab.data(), dict,
                                                         external ? histLen : pos) >= 0);
                } else {
                    ASSERT_EQ(zylsEncodeLZ4Dict_8u(src, pos, n, dst.data(), &len, tab.data(), dict,
                                                   external ? histLen : pos),
                              StatusOk);
                }
                dst.resize(size_t(len));
                const Bytes dec = decodeWithHistory(dst, copyOfHist, size_t(used));
                ASSERT_EQ(dec, Bytes(all.begin() + pos, all.begin() + pos + used)) << pos << " mode " << mode;
#if defined(ZYL_HAVE_LZ4)
                // The extra byte lets the reference decoder write more than used if the block is
                // too long, and its return value would then differ.
                Bytes ref(size_t(used) + 1);
                ASSERT_EQ(LZ4_decompress_safe_usingDict(reinterpret_cast<const char*>(dst.data()),
                                                        reinterpret_cast<char*>(ref.data()), len, used + 1,
                                                        reinterpret_cast<const char*>(copyOfHist.data()), histLen),
                          used);
                ref.resize(size_t(used));
                ASSERT_EQ(ref, dec);
#endif
                // The position advances by what was consumed, not by n, so the next block starts
                // at the first byte left over. A count of 0 would keep the loop from ending.
                ASSERT_GT(used, 0);
                pos += used;
            }
        }
    }
}

TEST(Lz4Dict, MatchFromTheDictionaryStopsAtItsEnd)
{
    // The source repeats the last 20 bytes of the dictionary and goes on with unrelated bytes. At
    // index 1000 it follows the dictionary in the stream but not in memory, so a comparison
    // running past the dictionary's end would read foreign bytes.
    const Bytes dict = zyltest::lzData(zyltest::LzKind::Random, 1000, 4);
    Bytes src(dict.end() - 20, dict.end());
    const Bytes more = zyltest::lzData(zyltest::LzKind::Random, 100, 5);
    src.insert(src.end(), more.begin(), more.end());
    Bytes tab(16384), dst(512);
    ASSERT_EQ(zylsEncodeLZ4DictHashTableInit_8u(tab.data(), 1), StatusOk);
    ASSERT_EQ(zylsEncodeLZ4LoadDict_8u(tab.data(), dict.data(), 1000), StatusOk);
    int len = 0;
    ASSERT_EQ(zylsEncodeLZ4Dict_8u(src.data(), 1000, int(src.size()), dst.data(), &len, tab.data(), dict.data(), 1000),
              StatusOk);
    dst.resize(size_t(len));
    // The other 100 bytes are random, so only the dictionary match can make the block shorter than
    // its source. The round trip then shows that the match has the right length.
    EXPECT_LT(len, int(src.size()));
    EXPECT_EQ(decodeWithHistory(dst, dict, src.size()), src);
}

// A table from another stream holds positions before this stream's start:
// they are never taken as candidates (the bytes in front of the stream
// start lie outside the caller's buffer, fenced here).
TEST(Lz4Dict, StaleTableNeverReachesBeforeTheStream)
{
    const Bytes data = zyltest::lzData(zyltest::LzKind::Text, 3000, 2);
    // Index 0 of the stream is buf.data(), since the source at offset 1000 is passed with index
    // 1000. A candidate at a negative position would therefore be read in front of the buffer.
    zyltest::Fenced buf{data.size(), false};
    std::memcpy(buf.data(), data.data(), data.size());
    // The first three values lie within the 65535 reach of an offset, so a distance check alone
    // would accept them. With INT32_MIN the distance from index 1000 doesn't fit in 32 signed bits
    // and could wrap to an acceptable one.
    for (int32_t stale : {-1, -40, -5000, INT32_MIN}) {
        for (int bounded = 0; bounded < 2; ++bounded) {
            std::vector<int32_t> tab(4096, stale);
            Bytes dst(static_cast<size_t>(bound(2000)));
            int n = 2000, len = int(dst.size());
            const StatusCode st =
                bounded ? zylsEncodeLZ4DictSafe_8u(buf.data() + 1000, 1000, &n, dst.data(), &len,
                                                   reinterpret_cast<uint8_t*>(tab.data()), nullptr, 0)
                        : zylsEncodeLZ4Dict_8u(buf.data() + 1000, 1000, 2000, dst.data(), &len,
                                               reinterpret_cast<uint8_t*>(tab.data()), nullptr, 0);
            ASSERT_EQ(st, StatusOk);
            dst.resize(size_t(len));
            EXPECT_EQ(decodeWithHistory(dst, Bytes(data.begin(), data.begin() + 1000), 2000),
                      Bytes(data.begin() + 1000, data.end()));
        }
    }
}

// Beyond the pointers and sizes, the stream index is checked: it must not be negative, and index
// plus source size must stay within int32_t. For INT32_MAX - 50 and 100 source bytes the end lies
// 50 past the limit.
TEST(Lz4Dict, Checks)
{
    Bytes src(100, 1), dst(200), tab(16384), dict(50, 2);
    int len = 0, n = 100, cap = 200;
    EXPECT_EQ(zylsEncodeLZ4DictHashTableInit_8u(nullptr, 1), StatusNullPointer);
    EXPECT_EQ(zylsEncodeLZ4DictHashTableInit_8u(tab.data(), 0), StatusBadSize);
    EXPECT_EQ(zylsEncodeLZ4Dict_8u(src.data(), 0, 100, dst.data(), &len, nullptr, nullptr, 0), StatusNullPointer);
    EXPECT_EQ(zylsEncodeLZ4Dict_8u(nullptr, 0, 100, dst.data(), &len, tab.data(), nullptr, 0), StatusNullPointer);
    EXPECT_EQ(zylsEncodeLZ4Dict_8u(src.data(), 0, 0, dst.data(), &len, tab.data(), nullptr, 0), StatusBadSize);
    EXPECT_EQ(zylsEncodeLZ4Dict_8u(src.data(), -1, 100, dst.data(), &len, tab.data(), nullptr, 0), StatusBadArgument);
    EXPECT_EQ(zylsEncodeLZ4Dict_8u(src.data(), 50, 100, dst.data(), &len, tab.data(), dict.data(), -1), StatusBadSize);
    EXPECT_EQ(zylsEncodeLZ4Dict_8u(nullptr, 50, 100, dst.data(), &len, tab.data(), dict.data(), 50), StatusNullPointer);
    // Stream positions past 2^31 - 1.
    EXPECT_EQ(zylsEncodeLZ4Dict_8u(src.data(), INT32_MAX - 50, 100, dst.data(), &len, tab.data(), dict.data(), 50),
              StatusBadArgument);
    EXPECT_EQ(zylsEncodeLZ4DictSafe_8u(src.data(), 0, &n, dst.data(), &cap, nullptr, nullptr, 0), StatusNullPointer);
    EXPECT_EQ(zylsEncodeLZ4DictSafe_8u(src.data(), 50, nullptr, dst.data(), &cap, tab.data(), dict.data(), 50),
              StatusNullPointer);
    cap = 0;
    EXPECT_EQ(zylsEncodeLZ4DictSafe_8u(src.data(), 50, &n, dst.data(), &cap, tab.data(), dict.data(), 50),
              StatusBadSize);
    // One byte is the smallest capacity accepted: it yields the token 0 and a warning, where 0 was
    // an error. The call relies on n still being 100 after the refused call above.
    cap = 1;
    ASSERT_EQ(zylsEncodeLZ4DictSafe_8u(src.data(), 50, &n, dst.data(), &cap, tab.data(), dict.data(), 50),
              StatusWarnDstFull);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(cap, 1);
    EXPECT_EQ(dst[0], 0);
}

// ---- High-compression encoder ---------------------------------------------

TEST(Lz4Hc, BlocksAndLevels)
{
    // Even 14 equal bytes come back as literals from this encoder. 14 still fits the literal
    // nibble, hence the token 0xE0 and no extension byte.
    const Bytes s14 = zyltest::lzData(zyltest::LzKind::Zeros, 14, 1);
    Bytes want = {0xE0};
    want.insert(want.end(), s14.begin(), s14.end());
    EXPECT_EQ(encodeHc(s14, 9), want);
    const Bytes t = zyltest::lzData(zyltest::LzKind::Text, 50000, 4);
    // Levels 0 and 12 give the block of level 9, and -4 gives that of level 1. The blocks can be
    // compared because encodeHc starts each call with fresh tables.
    EXPECT_EQ(encodeHc(t, 0), encodeHc(t, 9));
    EXPECT_EQ(encodeHc(t, 12), encodeHc(t, 9));
    EXPECT_EQ(encodeHc(t, -4), encodeHc(t, 1));
    EXPECT_LT(encodeHc(t, 9).size(), encodeHc(t, 1).size());
    EXPECT_LT(encodeHc(t, 9).size(), encodePlain(t).size());
}

TEST(Lz4Hc, WindowOf65534)
{
    // The first 2000 bytes are repeated at a distance of back. An LZ4 offset could express 65535,
    // but this encoder uses at most 65534, so a distance one larger finds no match. Stored purely
    // as literals, those 67535 bytes would need one token and 265 length bytes more than the
    // source.
    for (int back : {65534, 65535}) {
        Bytes src = zyltest::lzData(zyltest::LzKind::Random, size_t(back), 17);
        src.insert(src.end(), src.begin(), src.begin() + 2000);
        const Bytes blk = encodeHc(src, 9);
        if (back == 65534)
            EXPECT_LT(blk.size(), src.size() - 1500);
        else
            EXPECT_GT(blk.size(), src.size());
        EXPECT_EQ(decodeOurs(blk, src.size()), src);
    }
}

// Unlike the bounded encoder, this one doesn't shorten the block to a prefix: one byte too few
// gives StatusBadSize and leaves n and len as they were passed. The contents of the destination
// are not checked in that case.
TEST(Lz4Hc, CapacityTooSmallIsAnError)
{
    const Bytes src = zyltest::lzData(zyltest::LzKind::Text, 20000, 8);
    const Bytes full = encodeHc(src, 9);
    HcTables t;
    zyltest::Fenced out{full.size() - 1};
    int n = int(src.size()), len = int(full.size() - 1);
    EXPECT_EQ(zylsEncodeLZ4HC_8u(src.data(), 0, &n, out.data(), &len, t.p, nullptr, 0, 9), StatusBadSize);
    EXPECT_EQ(n, int(src.size()));
    EXPECT_EQ(len, int(full.size() - 1));
    // Exactly the block's size fits.
    HcTables t2;
    // New tables are needed here, as the failed call may have entered positions in t, and the
    // block must equal the one made from fresh tables.
    zyltest::Fenced exact{full.size()};
    len = int(full.size());
    EXPECT_EQ(zylsEncodeLZ4HC_8u(src.data(), 0, &n, exact.data(), &len, t2.p, nullptr, 0, 9), StatusOk);
    EXPECT_EQ(Bytes(exact.data(), exact.data() + len), full);
    // No room at all before the final literals of a short source.
    HcTables t3;
    // A short source with no room is the exception to the error above: the result is a warning,
    // with both counts set to 0.
    n = 10;
    len = 0;
    EXPECT_EQ(zylsEncodeLZ4HC_8u(src.data(), 0, &n, exact.data(), &len, t3.p, nullptr, 0, 9), StatusWarnDstFull);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(len, 0);
}

// Streams of blocks with the tables carried over: in place (the earlier
// data right before the source), with the earlier data as a dictionary
// elsewhere, and with an explicit window over the whole stream.
TEST(Lz4Hc, StreamsDecodeWithTheirHistory)
{
    const Bytes all = zyltest::lzData(zyltest::LzKind::Mixed, 250000, 12);
    for (int mode = 0; mode < 3; ++mode) {
        HcTables t;
        int pos = 0, blockLen = 5000;
        while (pos < int(all.size())) {
            const int n = std::min(blockLen, int(all.size()) - pos);
            // Yields 5000, 35100, 5756, 40392 and so on; the + 100 keeps each length above 0.
            // Lengths below the 65534 window let matches reach back across more than one block.
            blockLen = blockLen * 7 % 60011 + 100;
            // 65536 bytes of history are enough for any 16-bit offset. Mode 2 allows the search a
            // window of 70000, so decoding with this shorter history also shows that no match
            // reaches too far.
            const int hist = std::min(pos, 65536);
            const Bytes histCopy(all.begin() + (pos - hist), all.begin() + pos);
            const Bytes srcCopy(all.begin() + pos, all.begin() + pos + n);
            Bytes dst(static_cast<size_t>(bound(size_t(n))));
            int used = n, len = int(dst.size());
            StatusCode st;
            if (mode == 0)
                st = zylsEncodeLZ4HC_8u(all.data() + pos, pos, &used, dst.data(), &len, t.p, nullptr, 0, 6);
            else if (mode == 1)
                st = zylsEncodeLZ4HC_8u(srcCopy.data(), pos, &used, dst.data(), &len, t.p,
                                        hist ? histCopy.data() : nullptr, hist, 6);
            else
                st = zylsEncodeLZ4HCDictLimit_8u(srcCopy.data(), pos, &used, dst.data(), &len, t.p,
                                                 pos ? all.data() : nullptr, pos, 6, pos > 70000 ? pos - 70000 : 1);
            ASSERT_EQ(st, StatusOk) << pos << " mode " << mode;
            // There is room for the whole block here, so the source must be consumed completely;
            // the loop below advances by n on that assumption.
            ASSERT_EQ(used, n);
            dst.resize(size_t(len));
            ASSERT_EQ(decodeWithHistory(dst, histCopy, size_t(n)), srcCopy) << pos << " mode " << mode;
#if defined(ZYL_HAVE_LZ4)
            Bytes ref(static_cast<size_t>(n));
            ASSERT_EQ(LZ4_decompress_safe_usingDict(reinterpret_cast<const char*>(dst.data()),
                                                    reinterpret_cast<char*>(ref.data()), len, n,
                                                    reinterpret_cast<const char*>(histCopy.data()), hist),
                      n);
            ASSERT_EQ(ref, srcCopy);
#endif
            pos += n;
        }
    }
}

TEST(Lz4Hc, Checks)
{
    Bytes src(100, 1), dst(200), dict(64, 2);
    HcTables t;
    int hs = 5, cs = 6, n = 100, len = 200;
    // With one of the two pointers missing, the other value must not be written either, which is
    // why hs starts with a recognisable 5.
    EXPECT_EQ(zylsEncodeLZ4HCHashTableGetSize_8u(&hs, nullptr), StatusNullPointer);
    EXPECT_EQ(hs, 5);
    EXPECT_EQ(zylsEncodeLZ4HCHashTableGetSize_8u(&hs, &cs), StatusOk);
    EXPECT_EQ(hs, 131072);
    EXPECT_EQ(cs, 262144);
    EXPECT_EQ(zylsEncodeLZ4HCHashTableInit_8u(nullptr), StatusNullPointer);
    uint8_t* half[2] = {t.head.data(), nullptr};
    EXPECT_EQ(zylsEncodeLZ4HCHashTableInit_8u(half), StatusNullPointer);
    EXPECT_EQ(zylsEncodeLZ4HC_8u(src.data(), 0, &n, dst.data(), &len, half, nullptr, 0, 9), StatusNullPointer);
    // The source is null as well, but the negative dictionary size is what gets reported.
    EXPECT_EQ(zylsEncodeLZ4HC_8u(nullptr, 0, &n, dst.data(), &len, t.p, dict.data(), -1, 9), StatusBadSize);
    n = 0;
    EXPECT_EQ(zylsEncodeLZ4HC_8u(src.data(), 0, &n, dst.data(), &len, t.p, nullptr, 0, 9), StatusBadSize);
    n = 100;
    EXPECT_EQ(zylsEncodeLZ4HC_8u(src.data(), -1, &n, dst.data(), &len, t.p, nullptr, 0, 9), StatusBadArgument);
    EXPECT_EQ(zylsEncodeLZ4HC_8u(src.data(), INT32_MAX - 10, &n, dst.data(), &len, t.p, nullptr, 0, 9),
              StatusBadArgument);
    // The explicit window must lie in a dictionary that ends at the source.
    for (auto [dictSize, srcIdx, limit] : {std::tuple{64, 64, -1}, {64, 64, 65}, {64, 100, 1}, {64, 30, 1}})
        EXPECT_EQ(zylsEncodeLZ4HCDictLimit_8u(src.data(), srcIdx, &n, dst.data(), &len, t.p, dict.data(), dictSize, 9,
                                              limit),
                  StatusBadArgument)
            << dictSize << " " << srcIdx << " " << limit;
    // A dictionary of 64 bytes ending at index 64 starts at 0, so a limit of 1 lies inside it. In
    // the refused cases above, 65 is past its end; with a source index of 100 it starts at 36,
    // after the limit of 1; and with 30 it would start at -34.
    EXPECT_EQ(zylsEncodeLZ4HCDictLimit_8u(src.data(), 64, &n, dst.data(), &len, t.p, dict.data(), 64, 9, 1), StatusOk);
}

// ---- Decoders ----------------------------------------------------------------

struct DecodeCase {
    // One block with its capacity and expected outcome. The counts are compared only for
    // non-negative statuses, and consumed only through the dictionary decoder, because the plain
    // one doesn't report it.
    const char* what;
    Bytes block;
    int cap;
    StatusCode status;
    int consumed, decoded;
};

TEST(Lz4Decode, Cases)
{
    // 'ab' then a match of offset 2 and length 20, then 8 literals.
    Bytes good = {0x20, 'a', 'b', 0x02, 0x00, 0x80, '1', '2', '3', '4', '5', '6', '7', '8'};
    // Turns the token into two literals plus a match nibble of 15, which makes the extension byte
    // inserted below necessary. The finished block has 15 bytes and decodes to 2 + 20 + 8 = 30.
    good[3] = 0x02;
    good[0] = 0x2F;
    good.insert(good.begin() + 5, 1); // match extension: 15 + 1 + 4 = 20
    // consumed covers complete sequences, while decoded may include part of the next one. With 29
    // bytes for the whole block, the first sequence takes 6 source bytes and gives 22, then 7 of
    // the 8 literals fill the rest: consumed 6, decoded 29. In the trailing byte case the match is
    // 15 + 4 * 255 + 0 + 4 = 1039 long, so 1040 bytes come from 9 and the tenth stays unread.
    const DecodeCase cases[] = {
        {"one byte", {0x00}, 10, StatusWarnSrcExhausted, 0, 0},
        {"literals only", {0x30, 'x', 'y', 'z'}, 3, StatusOk, 4, 3},
        {"whole block", good, 30, StatusOk, 15, 30},
        {"one byte short: the capacity is filled", good, 29, StatusWarnDstFull, 6, 29},
        {"literals cut", {0x50, 'a', 'b'}, 10, StatusWarnSrcExhausted, 0, 2},
        {"literal run ending 5 before the end", {0x10, 'a', 1, 0, 0x00, 1, 2}, 40, StatusWarnSrcExhausted, 0, 1},
        {"trailing byte", {0x1F, 'a', 1, 0, 255, 255, 255, 255, 0, 0x33}, 2000, StatusOk, 9, 1040},
        {"match before the history", {0x10, 'a', 0x02, 0x00, 0x50, 1, 2, 3, 4, 5}, 40, StatusFailed, 0, 0},
        {"match at the history start", {0x10, 'a', 0x01, 0x00, 0x50, 1, 2, 3, 4, 5}, 40, StatusOk, 10, 10},
        {"extension runs off the end", {0xF0, 255, 255}, 1000, StatusWarnSrcExhausted, 0, 0},
        {"exactly full after literals", {0x20, 'a', 'b', 1, 0, 0x50, 1, 2, 3, 4, 5}, 2, StatusOk, 3, 2},
    };
    for (const DecodeCase& c : cases) {
        Bytes out(size_t(c.cap) + 64, 0xCC);
        int dl = c.cap;
        ASSERT_EQ(zylsDecodeLZ4_8u(c.block.data(), int(c.block.size()), out.data(), &dl), c.status) << c.what;
        if (c.status >= 0) {
            EXPECT_EQ(dl, c.decoded) << c.what;
        }
        // The dictionary decoder without a dictionary: the same, with counts.
        int sl = int(c.block.size());
        // The first call has overwritten dl with its decoded count, so the capacity must be set
        // again.
        dl = c.cap;
        ASSERT_EQ(zylsDecodeLZ4Dict_8u(c.block.data(), &sl, out.data(), 0, &dl, nullptr, 0), c.status) << c.what;
        if (c.status >= 0) {
            EXPECT_EQ(sl, c.consumed) << c.what;
            EXPECT_EQ(dl, c.decoded) << c.what;
        }
    }
}

TEST(Lz4Decode, PatternsAndLongLengthsInsideAndOutsideTheFastPath)
{
    // Offsets 1..40 with match lengths around the extension steps, placed
    // early (fast path) and at the end of blocks (careful path).
    for (int offset = 1; offset <= 40; ++offset) {
        // 18 is the longest match that fits the nibble (14 + 4), and 19 needs an extension byte of
        // 0. 273 gives an extension of 254 and 274 gives 255 followed by 0.
        for (int ml : {4, 18, 19, 100, 273, 274, 1000}) {
            for (int tail : {5, 100}) {
                Bytes src = zyltest::lzData(zyltest::LzKind::Random, size_t(offset), size_t(offset));
                const size_t start = src.size();
                // The copy runs byte by byte because the match overlaps its own output once ml
                // exceeds offset: later bytes repeat ones appended by this same loop.
                for (int i = 0; i < ml; ++i)
                    src.push_back(src[start + size_t(i) - size_t(offset)]);
                const Bytes t = zyltest::lzData(zyltest::LzKind::Random, size_t(tail), 77);
                src.insert(src.end(), t.begin(), t.end());
                // Build the block by hand: literals, one match, literals.
                Bytes blk;
                // Writes the extension of a length whose nibble is 15, so v must be at least 15.
                // For 270 it writes 255 and 0; the last byte must be written even if it is 0,
                // since it ends the length.
                auto putLen = [&](int v) {
                    v -= 15;
                    while (v >= 255) {
                        blk.push_back(255);
                        v -= 255;
                    }
                    blk.push_back(uint8_t(v));
                };
                const int lit = offset, mc = ml - 4;
                blk.push_back(uint8_t(((lit < 15 ? lit : 15) << 4) | (mc < 15 ? mc : 15)));
                if (lit >= 15)
                    putLen(lit);
                blk.insert(blk.end(), src.begin(), src.begin() + offset);
                // Offsets go up to 40 here, so the low byte holds the value and the high byte is
                // 0.
                blk.push_back(uint8_t(offset));
                blk.push_back(0);
                if (mc >= 15)
                    putLen(mc);
                blk.push_back(uint8_t((tail < 15 ? tail : 15) << 4));
                if (tail >= 15)
                    putLen(tail);
                blk.insert(blk.end(), t.begin(), t.end());
                ASSERT_EQ(decodeOurs(blk, src.size()), src) << offset << " " << ml;
            }
        }
    }
}

TEST(Lz4Decode, DictionaryModes)
{
    const Bytes dict = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
    // At dstIdx 10 (after the dictionary's stand-in): 'ab', then a match of
    // length 30 starting 3 bytes before the dictionary's end (it goes on at
    // index 10 of the buffer), then 5 literals.
    const Bytes blk = {0x2F, 'a', 'b', 5, 0, 11, 0x50, 'v', 'w', 'x', 'y', 'z'};
    // The offset 5 at output position 2 points three bytes before the output. The match therefore
    // takes '7', '8', '9' from the dictionary and then goes on with the output itself, starting
    // with 'a', 'b': a pattern of five bytes repeated over a length of 15 + 11 + 4 = 30.
    Bytes want = {'a', 'b'};
    for (int i = 0; i < 30; ++i)
        want.push_back(7 + i < 10 ? dict[size_t(7 + i)] : want[size_t(i - 3)]);
    for (uint8_t c : {'v', 'w', 'x', 'y', 'z'})
        want.push_back(c);
    // Indices 0 to 9 hold filler, not the dictionary, so a decoder reading its history from the
    // buffer would produce 0xCC bytes.
    Bytes buf(64, 0xCC);
    int sl = int(blk.size()), dl = 40;
    ASSERT_EQ(zylsDecodeLZ4Dict_8u(blk.data(), &sl, buf.data(), 10, &dl, dict.data(), 10), StatusOk);
    EXPECT_EQ(Bytes(buf.begin() + 10, buf.begin() + 10 + dl), want);
    EXPECT_EQ(sl, int(blk.size()));
    // The match does not fit: nothing of the sequence counts, so the block
    // can be taken up again from the consumed count.
    sl = int(blk.size());
    dl = 20;
    ASSERT_EQ(zylsDecodeLZ4Dict_8u(blk.data(), &sl, buf.data(), 10, &dl, dict.data(), 10), StatusWarnDstFull);
    EXPECT_EQ(sl, 0);
    EXPECT_EQ(dl, 0);
    // A match reaching before index 0 of the buffer.
    const Bytes far = {0x10, 'a', 12, 0, 0x50, 1, 2, 3, 4, 5};
    sl = int(far.size());
    dl = 40;
    EXPECT_EQ(zylsDecodeLZ4Dict_8u(far.data(), &sl, buf.data(), 10, &dl, dict.data(), 10), StatusFailed);
    // Prefix mode: the dictionary ends where the output starts.
    Bytes pre(64, 0);
    std::memcpy(pre.data(), dict.data(), 10);
    sl = int(blk.size());
    dl = 40;
    ASSERT_EQ(zylsDecodeLZ4Dict_8u(blk.data(), &sl, pre.data(), 10, &dl, pre.data(), 10), StatusOk);
    EXPECT_EQ(Bytes(pre.begin() + 10, pre.begin() + 10 + dl), want);
    // Without a dictionary, at dstIdx 10 the history starts at the output.
    sl = int(blk.size());
    dl = 40;
    EXPECT_EQ(zylsDecodeLZ4Dict_8u(blk.data(), &sl, buf.data(), 10, &dl, nullptr, 0), StatusFailed);
}

TEST(Lz4Decode, Checks)
{
    Bytes blk = {0x10, 'a'}, out(16), dict(4);
    int dl = 16, sl = 2;
    EXPECT_EQ(zylsDecodeLZ4_8u(nullptr, 2, out.data(), &dl), StatusNullPointer);
    EXPECT_EQ(zylsDecodeLZ4_8u(blk.data(), 2, out.data(), nullptr), StatusNullPointer);
    EXPECT_EQ(zylsDecodeLZ4_8u(blk.data(), 0, out.data(), &dl), StatusBadSize);
    dl = 0;
    EXPECT_EQ(zylsDecodeLZ4_8u(blk.data(), 2, out.data(), &dl), StatusBadSize);
    dl = 16;
    EXPECT_EQ(zylsDecodeLZ4Dict_8u(blk.data(), nullptr, out.data(), 0, &dl, nullptr, 0), StatusNullPointer);
    EXPECT_EQ(zylsDecodeLZ4Dict_8u(blk.data(), &sl, out.data(), 4, &dl, dict.data(), -1), StatusBadSize);
    EXPECT_EQ(zylsDecodeLZ4Dict_8u(blk.data(), &sl, out.data(), -1, &dl, dict.data(), 4), StatusBadSize);
    EXPECT_EQ(zylsDecodeLZ4Dict_8u(blk.data(), &sl, out.data(), -1, &dl, nullptr, 0), StatusBadSize);
    // The refused calls must leave both counts untouched, so a caller can correct the argument and
    // call again with the same variables.
    EXPECT_EQ(sl, 2);
    EXPECT_EQ(dl, 16);
}

// Random and mutated blocks into fenced destinations: statuses only, no
// access outside the buffers (the fences fault at once).
TEST(Lz4Decode, HostileBlocksStayInTheirBuffers)
{
    auto& g = zyltest::rng();
    const Bytes src = zyltest::lzData(zyltest::LzKind::Mixed, 5000, 3);
    const Bytes blk = encodePlain(src);
    const Bytes dict = zyltest::lzData(zyltest::LzKind::Random, 300, 8);
    for (int trial = 0; trial < 3000; ++trial) {
        Bytes b = blk;
        // A third of the trials use pure noise of 1 to 200 bytes. The rest change one to five
        // bytes of a valid block and then cut it, which gets past the first tokens and into the
        // longer copies.
        if (trial % 3 == 0) {
            b.resize(1 + g() % 200);
            for (auto& x : b)
                x = uint8_t(g());
        } else {
            for (int k = 0; k < 1 + trial % 5; ++k)
                b[g() % b.size()] = uint8_t(g());
            b.resize(1 + g() % b.size());
        }
        // The block is copied into a buffer of exactly its size, so that reading beyond its last
        // byte is caught like a write beyond the output.
        zyltest::Fenced in(b.size());
        std::memcpy(in.data(), b.data(), b.size());
        const int cap = 1 + int(g() % 6000);
        // Both calls write from index 300, which leaves exactly cap bytes before the end. The
        // first treats that point as the start of its history; the second has 300 bytes of
        // dictionary for the indices before it.
        zyltest::Fenced out(size_t(cap) + 300);
        int dl = cap;
        const StatusCode st = zylsDecodeLZ4_8u(in.data(), int(b.size()), out.data() + 300, &dl);
        ASSERT_TRUE(st == 0 || st == 32 || st == 33 || st == StatusFailed || st == StatusBadSize);
        int sl = int(b.size());
        dl = cap;
        const StatusCode sd = zylsDecodeLZ4Dict_8u(in.data(), &sl, out.data(), 300, &dl, dict.data(), 300);
        ASSERT_TRUE(sd == 0 || sd == 32 || sd == 33 || sd == StatusFailed || sd == StatusBadSize);
        if (sd >= 0) {
            ASSERT_LE(sl, int(b.size()));
            ASSERT_LE(dl, cap);
        }
    }
}

#if defined(ZYL_HAVE_LZ4)
// ---- Against liblz4 ------------------------------------------------------

const char* cc(const Bytes& b) { return reinterpret_cast<const char*>(b.data()); }

// The output has one spare byte, so a block that is too long returns a different count instead of
// just failing to fit. An ASSERT ends only this helper, and the calling test goes on with its next
// block.
void expectPeerDecodes(const Bytes& blk, const Bytes& src, const char* what)
{
    Bytes out(src.size() + 1);
    const int r = LZ4_decompress_safe(cc(blk), reinterpret_cast<char*>(out.data()), int(blk.size()), int(out.size()));
    ASSERT_EQ(r, int(src.size())) << what << " " << src.size();
    out.resize(src.size());
    ASSERT_EQ(out, src) << what;
}

TEST(Lz4Peer, OurBlocksDecodeWithTheReferenceDecoder)
{
    for (const Bytes& src : zyltest::lzInputs()) {
        expectPeerDecodes(encodePlain(src), src, "plain");
        for (int a : {2, 8, 100})
            expectPeerDecodes(encodeFast(src, a), src, "fast");
        for (int level : {1, 4, 9})
            expectPeerDecodes(encodeHc(src, level), src, "hc");
    }
}

TEST(Lz4Peer, ReferenceBlocksDecodeWithOurs)
{
    for (const Bytes& src : zyltest::lzInputs()) {
        Bytes blk(size_t(LZ4_compressBound(int(src.size()))));
        // Takes the length returned by the reference encoder, which is 0 on failure. Only the
        // first len bytes of the shared buffer belong to the current block; what follows may be
        // left from a previous one.
        auto check = [&](int len, const char* what) {
            ASSERT_GT(len, 0) << what;
            ASSERT_EQ(decodeOurs(Bytes(blk.begin(), blk.begin() + len), src.size()), src) << what << src.size();
        };
        check(LZ4_compress_default(cc(src), reinterpret_cast<char*>(blk.data()), int(src.size()), int(blk.size())),
              "default");
        check(LZ4_compress_fast(cc(src), reinterpret_cast<char*>(blk.data()), int(src.size()), int(blk.size()), 8),
              "fast");
        check(LZ4_compress_HC(cc(src), reinterpret_cast<char*>(blk.data()), int(src.size()), int(blk.size()), 9),
              "hc9");
        check(LZ4_compress_HC(cc(src), reinterpret_cast<char*>(blk.data()), int(src.size()), int(blk.size()), 12),
              "hc12");
    }
}

TEST(Lz4Peer, ReferenceStreamBlocksDecodeWithOursFromADictionary)
{
    const Bytes all = zyltest::lzData(zyltest::LzKind::Mixed, 200000, 21);
    LZ4_stream_t* s = LZ4_createStream();
    const int dictLen = 30000;
    // The stream refers to the caller's memory for its history, so all must stay in place and
    // unchanged while blocks are compressed. As the blocks follow the loaded part directly,
    // matches can reach into it.
    LZ4_loadDict(s, cc(all), dictLen);
    int pos = dictLen;
    while (pos < int(all.size())) {
        const int n = std::min(40000, int(all.size()) - pos);
        Bytes blk(size_t(LZ4_compressBound(n)));
        const int len = LZ4_compress_fast_continue(s, cc(all) + pos, reinterpret_cast<char*>(blk.data()), n,
                                                   int(blk.size()), 1);
        ASSERT_GT(len, 0);
        blk.resize(size_t(len));
        // Dictionary elsewhere in memory (the dictionary output space), and
        // the history in front of the output (prefix mode).
        const int hist = std::min(pos, 65536);
        const Bytes dict(all.begin() + (pos - hist), all.begin() + pos);
        // The first hist bytes stay zero, so a correct result proves that matches into the history
        // are resolved from dict and not from the buffer. The call after it decodes the same block
        // with the history really in front.
        Bytes buf(size_t(hist + n));
        int sl = len, dl = n;
        ASSERT_EQ(zylsDecodeLZ4Dict_8u(blk.data(), &sl, buf.data(), hist, &dl, dict.data(), hist), StatusOk);
        ASSERT_EQ(Bytes(buf.begin() + hist, buf.end()), Bytes(all.begin() + pos, all.begin() + pos + n));
        EXPECT_EQ(decodeWithHistory(blk, dict, size_t(n)), Bytes(all.begin() + pos, all.begin() + pos + n));
        pos += n;
    }
    LZ4_freeStream(s);
}
#endif

} // namespace
