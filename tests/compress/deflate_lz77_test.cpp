// The LZ77 stage: argument checks, the level table's modes, where calls stop,
// the symbols and counts they store, the rebase, and the lazy decisions.
#include "zylcompress.h"

#include "common/mixed_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// A match carries lit = -1 and a literal dist = 0. Code that builds a Symbol must keep to this,
// because the defaulted comparison looks at all three members.
struct Symbol {
    int len; // 0: literal
    int dist;
    int lit;
    bool operator==(const Symbol&) const = default;
};

// One encoder state and the calls made on it.
struct Lz77 {
    uint32_t win = 32768, hash = 32768;
    // head has one entry per hash value and prev one per window position. Both start at -win, so
    // an unused entry stands for a position a whole window before position 0. They live across
    // calls of run, which is what lets a later call match into earlier pieces.
    std::vector<int32_t> head, prev;
    // run does not clear these counts, so a test that compares them needs a fresh Lz77 for each
    // encode.
    DeflateFreqEntry lit[286] = {}, dist[30] = {};
    // 70000 entries are more than the 65535 slots run offers by default. Each call stores from the
    // start again, so run copies the symbols out before it returns.
    std::vector<uint8_t> litBuf;
    std::vector<uint16_t> distBuf;

    explicit Lz77(uint32_t w = 32768, uint32_t h = 32768)
        : win(w), hash(h), head(h, -int32_t(w)), prev(w, -int32_t(w)), litBuf(70000), distBuf(70000)
    {
    }

    // srcIndex is the position after the call. A test that goes on with the same state must pass
    // it to the next run, together with a source pointer moved on by `consumed`.
    struct Result {
        StatusCode status;
        uint32_t consumed;
        int32_t srcIndex;
        std::vector<Symbol> symbols;
    };

    // level >= 0: the entry; otherwise the matcher of `lazy` with params.
    Result run(const uint8_t* src, uint32_t len, int32_t srcIndex, int flush, int level,
        const DeflateLevelParams* params = nullptr, bool lazy = false, int32_t slots = 65535,
        const uint8_t* window = nullptr)
    {
        // The stage moves the pointer, length, position and free slots it is given, so it works on
        // copies and the differences tell what the call did.
        const uint8_t* s = src;
        uint32_t n = len;
        int32_t idx = srcIndex, free = slots;
        StatusCode st;
        const uint8_t* w = window ? window : src;
        if (level >= 0)
            st = zylsDeflateLZ77_8u(&s, &n, &idx, w, win, head.data(), prev.data(), hash, lit, dist, litBuf.data(),
                distBuf.data(), &free, level, flush);
        else if (lazy)
            st = zylsDeflateLZ77Slow_8u(&s, &n, &idx, w, win, head.data(), prev.data(), hash, lit, dist,
                litBuf.data(), distBuf.data(), &free, params, flush);
        else
            st = zylsDeflateLZ77Fast_8u(&s, &n, &idx, w, win, head.data(), prev.data(), hash, lit, dist,
                litBuf.data(), distBuf.data(), &free, params, flush);
        // Consumed is taken from the pointer, and the check below holds the length counter to the
        // same figure.
        Result r{st, uint32_t(s - src), idx, {}};
        EXPECT_EQ(len - n, r.consumed);
        // slots - free symbols were stored. A distance of 0 marks a literal; otherwise the byte is
        // the length less 3, so the byte 5 with distance 9 reads as a match of 8 bytes at distance
        // 9.
        for (int32_t k = 0; k < slots - free; ++k)
            r.symbols.push_back(distBuf[size_t(k)] ? Symbol{litBuf[size_t(k)] + 3, distBuf[size_t(k)], -1}
                                                    : Symbol{0, 0, litBuf[size_t(k)]});
        return r;
    }
};

// Replays symbols over the history and the source: the bytes they stand for
// must be the source's consumed bytes.
void expectReproduces(const std::vector<Symbol>& syms, const uint8_t* src, uint32_t consumed,
    const std::vector<uint8_t>& history = {})
{
    // The output starts with the history so that distances can reach back into it; the checks at
    // the end skip it again. A failed ASSERT leaves this helper but not the calling test.
    std::vector<uint8_t> out(history);
    for (const Symbol& s : syms) {
        if (s.len == 0) {
            out.push_back(uint8_t(s.lit));
            continue;
        }
        ASSERT_LE(size_t(s.dist), out.size());
        // Copying byte by byte is required, since a match may overlap its own output: distance 1
        // and length 258 repeats the last byte 258 times.
        for (int i = 0; i < s.len; ++i)
            out.push_back(out[out.size() - size_t(s.dist)]);
    }
    ASSERT_EQ(out.size() - history.size(), consumed);
    EXPECT_EQ(0, std::memcmp(out.data() + history.size(), src, consumed));
}

} // namespace

TEST(DeflateLZ77, ArgumentChecksInOrder)
{
    Lz77 z;
    std::vector<uint8_t> src(100, 1);
    const uint8_t* s = src.data();
    uint32_t n = 100;
    int32_t idx = 0, free = 10;
    const DeflateLevelParams ok{4, 8, 8, 8};
    // Level first, even before null pointers.
    EXPECT_EQ(StatusBadSize, zylsDeflateLZ77_8u(nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, 30, 2));
    EXPECT_EQ(StatusBadSize, zylsDeflateLZ77_8u(nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, -1, 2));
    const uint8_t* nullSrc = nullptr;
    struct Case {
        const uint8_t** pp;
        int32_t* head;
        uint32_t win, hash;
        DeflateLevelParams p;
        bool lazy;
        StatusCode want;
    };
    // The refused sizes sit next to the limits: 255 and 32769 around the window range 256 to
    // 32768, 255 and 65537 around the hash range 256 to 65536. The all-zero parameters are
    // accepted by the greedy matcher and refused by the lazy one.
    const Case cases[] = {
        {nullptr, z.head.data(), 32768, 32768, ok, false, StatusNullPointer},
        {&nullSrc, z.head.data(), 32768, 32768, ok, false, StatusNullPointer},
        {&s, nullptr, 32768, 32768, ok, false, StatusNullPointer},
        {&s, z.head.data(), 255, 32768, ok, false, StatusBadSize},
        {&s, z.head.data(), 32769, 32768, ok, false, StatusBadSize},
        {&s, z.head.data(), 32768, 255, ok, false, StatusBadSize},
        {&s, z.head.data(), 32768, 65537, ok, false, StatusBadSize},
        {&s, z.head.data(), 32768, 32768, {-1, 8, 8, 8}, false, StatusBadArgument},
        {&s, z.head.data(), 32768, 32768, {4, 3, 8, 8}, false, StatusBadArgument},
        {&s, z.head.data(), 32768, 32768, {4, 8, 8, 3}, false, StatusBadArgument},
        {&s, z.head.data(), 32768, 32768, {0, 0, 0, 0}, false, StatusOk},
        {&s, z.head.data(), 32768, 32768, {0, 0, 0, 0}, true, StatusBadArgument},
        {&s, z.head.data(), 32768, 32768, {1, 4, 3, 4}, true, StatusBadArgument},
        {&s, z.head.data(), 32768, 32768, {1, 4, 4, 4}, true, StatusOk},
    };
    for (const Case& c : cases) {
        // Both matchers share one signature, so a row can choose between them with a flag.
        const auto fn = c.lazy ? zylsDeflateLZ77Slow_8u : zylsDeflateLZ77Fast_8u;
        EXPECT_EQ(c.want, fn(c.pp, &n, &idx, src.data(), c.win, c.head, z.prev.data(), c.hash, z.lit, z.dist,
                              z.litBuf.data(), z.distBuf.data(), &free, &c.p, 0))
            << c.win << " " << c.hash << " " << c.p.maxChain;
        // This holds for the accepted rows as well: without flush, 100 bytes are fewer than the
        // 261 a symbol needs, so a valid call codes nothing either.
        EXPECT_EQ(100u, n);
        EXPECT_EQ(0, idx);
        EXPECT_EQ(10, free);
    }
    EXPECT_EQ(StatusNullPointer, zylsDeflateLZ77Fast_8u(&s, &n, &idx, src.data(), 32768, z.head.data(), z.prev.data(),
                                     32768, z.lit, z.dist, z.litBuf.data(), z.distBuf.data(), &free, nullptr, 0));
}

TEST(DeflateLZ77, SingleProbeLevelsTouchOnlyTheHeadsAndTakeThreeByteMatches)
{
    // Three-byte repeats only: "abcXabcY..." with distinct fillers.
    std::vector<uint8_t> src;
    // The fillers run from 100 to 249 and so never equal 'a', 'b' or 'c' (97 to 99). They start
    // over at i = 150, so before that group a repeat is exactly three bytes long, and only the
    // last 50 groups allow longer ones.
    for (int i = 0; i < 200; ++i) {
        src.insert(src.end(), {'a', 'b', 'c'});
        src.push_back(uint8_t(100 + i % 150));
    }
    for (int level : {0, 10, 20}) {
        Lz77 z;
        // Comparing prev before and after shows that these levels keep no chains; a write to a
        // single entry would fail the test.
        const auto prevBefore = z.prev;
        const auto r = z.run(src.data(), uint32_t(src.size()), 0, 2, level);
        ASSERT_EQ(StatusOk, r.status);
        EXPECT_EQ(src.size(), r.consumed);
        EXPECT_EQ(prevBefore, z.prev) << level;
        bool three = false;
        for (const Symbol& s : r.symbols)
            three |= s.len == 3;
        EXPECT_TRUE(three) << level;
        expectReproduces(r.symbols, src.data(), r.consumed);
    }
    // These levels must pass over the three-byte repeats, so a match of 3 here is a failure even
    // though it would decode correctly.
    for (int level : {1, 5, 14, 29}) {
        Lz77 z;
        const auto r = z.run(src.data(), uint32_t(src.size()), 0, 2, level);
        for (const Symbol& s : r.symbols)
            EXPECT_TRUE(s.len == 0 || s.len >= 4) << level;
        expectReproduces(r.symbols, src.data(), r.consumed);
    }
}

TEST(DeflateLZ77, WhereCallsStop)
{
    const auto text = zyltest::textLike(300, 3);
    for (int level : {1, 4, 6, 9, 12, 19, 25}) {
        Lz77 z;
        auto r = z.run(text.data(), 300, 0, 0, level);
        // A symbol may start while 261 bytes are left, so from 300 bytes the call gets to at least
        // 300 - 261 = 39. What remains is left for the next call, which may bring the rest of a
        // match.
        EXPECT_GE(r.consumed, 39u) << level;
        EXPECT_LE(r.consumed, 300u - 3) << level;
        Lz77 f;
        r = f.run(text.data(), 300, 0, 2, level);
        EXPECT_EQ(300u, r.consumed);
        ASSERT_GE(r.symbols.size(), 3u);
        for (size_t i = r.symbols.size() - 3; i < r.symbols.size(); ++i)
            EXPECT_EQ(0, r.symbols[i].len) << level << ": the last three bytes are literals";
        expectReproduces(r.symbols, text.data(), 300);
    }
    for (int level : {0, 10}) {
        Lz77 f;
        const auto r = f.run(text.data(), 300, 0, 2, level);
        // Levels 0 and 10 accept matches of three bytes, so they are held to two closing literals
        // instead of three.
        for (size_t i = r.symbols.size() - 2; i < r.symbols.size(); ++i)
            EXPECT_EQ(0, r.symbols[i].len) << level;
    }
    // Fewer than 261 bytes without flush: nothing; exactly 261: one symbol.
    for (int level : {1, 6}) {
        Lz77 z;
        auto r = z.run(text.data(), 260, 0, 0, level);
        EXPECT_EQ(0u, r.consumed);
        EXPECT_TRUE(r.symbols.empty());
        // The first call took nothing, so the same state can be offered the text again from
        // position 0.
        r = z.run(text.data(), 261, 0, 0, level);
        EXPECT_EQ(1u, r.symbols.size()) << level;
    }
}

TEST(DeflateLZ77, RunsGiveDistanceOneMatches)
{
    // The first byte has nothing before it and must be a literal. From the second on, the run
    // matches itself at distance 1 and fills the longest length, 258, although the match overlaps
    // its source.
    const std::vector<uint8_t> run(2000, 'r');
    for (int level : {1, 4, 6, 9, 19}) {
        Lz77 z;
        const auto r = z.run(run.data(), 2000, 0, 2, level);
        ASSERT_GE(r.symbols.size(), 2u);
        EXPECT_EQ(0, r.symbols[0].len);
        EXPECT_EQ(258, r.symbols[1].len) << level;
        EXPECT_EQ(1, r.symbols[1].dist);
        expectReproduces(r.symbols, run.data(), 2000);
    }
}

TEST(DeflateLZ77, CountsAreTheSymbolsStored)
{
    const auto data = zyltest::mixedCorpus(60000, 9);
    for (int level : {0, 3, 7, 13, 18, 26}) {
        Lz77 z;
        const auto r = z.run(data.data(), uint32_t(data.size()), 0, 2, level);
        // The counts are worked out again from the stored symbols with separate base tables. At
        // most 60000 symbols come from 60000 bytes, so 16 bits are enough.
        uint16_t lit[286] = {}, dist[30] = {};
        for (const Symbol& s : r.symbols) {
            if (!s.len) {
                ++lit[s.lit];
                continue;
            }
            int c = 0;
            static const int lb[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83,
                99, 115, 131, 163, 195, 227, 258};
            // Finds the last base not above the length: 12 stops at c = 8 (base 11, next 13) and
            // counts symbol 265. The limit of 28 keeps lb[c + 1] inside the table and gives 258
            // its own symbol.
            while (c < 28 && lb[c + 1] <= s.len)
                ++c;
            ++lit[257 + c];
            int e = 0;
            static const int db[] = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769,
                1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
            // The same search for distances: 100 stops at e = 13, whose base is 97, as the next is
            // 129.
            while (e < 29 && db[e + 1] <= s.dist)
                ++e;
            ++dist[e];
        }
        for (int i = 0; i < 286; ++i)
            EXPECT_EQ(lit[i], z.lit[i].freq) << level << " symbol " << i;
        for (int i = 0; i < 30; ++i)
            EXPECT_EQ(dist[i], z.dist[i].freq) << level << " distance " << i;
        // The stage stores no end of block and must not count one.
        EXPECT_EQ(0, z.lit[256].freq);
        expectReproduces(r.symbols, data.data(), r.consumed);
    }
}

TEST(DeflateLZ77, SlotsAndPiecesOfInput)
{
    const auto data = zyltest::textLike(20000, 4);
    for (int level : {2, 6, 9}) {
        // One slot: the lazy matcher's greedy path still stores a symbol.
        Lz77 z;
        auto r = z.run(data.data(), 1000, 0, 0, level, nullptr, false, 1);
        EXPECT_EQ(1u, r.symbols.size()) << level;
        // Slots 0 or less: nothing.
        r = z.run(data.data(), 1000, 0, 0, level, nullptr, false, 0);
        EXPECT_EQ(0u, r.consumed);
        // Calls on consecutive pieces reproduce the data, matches crossing
        // into earlier pieces included.
        Lz77 p;
        std::vector<Symbol> all;
        uint32_t done = 0;
        int32_t idx = 0;
        while (done < data.size()) {
            // With 97 slots and at most 1500 bytes a call, a call may stop because its slots are
            // full or because its input runs low. Flush is set when the offer reaches the end of
            // the data; without it the tail would not be coded and the loop would not finish.
            const uint32_t offer = std::min<uint32_t>(uint32_t(data.size()) - done, 1500);
            const bool last = done + offer == data.size();
            const auto q = p.run(data.data() + done, offer, idx, last ? 2 : 0, level, nullptr, false, 97);
            ASSERT_EQ(StatusOk, q.status);
            all.insert(all.end(), q.symbols.begin(), q.symbols.end());
            done += q.consumed;
            idx = q.srcIndex;
            // The stream starts at position 0, so the position and the bytes done must stay equal
            // over all calls.
            ASSERT_EQ(int32_t(done), idx);
        }
        expectReproduces(all, data.data(), done);
    }
}

TEST(DeflateLZ77, LazyDefersToALongerMatchAtTheNextPosition)
{
    // "bcde" earlier gives a 4-byte match at p, "cdefg" a 5-byte one at p + 1.
    std::vector<uint8_t> src = zyltest::randomBytes(600, 5);
    // Copied to offset 10, the text has "cdefg" at 16 and again at 25. The byte after the first is
    // 'Y' and after the second 'Z', so that match ends at exactly five bytes.
    const char* text = "bcdeXXcdefgYYabcdefgZ";
    std::memcpy(src.data() + 10, text, std::strlen(text));
    src.resize(800, 'q');
    const DeflateLevelParams p{32, 8, 32, 16};
    Lz77 z;
    const auto r = z.run(src.data(), uint32_t(src.size()), 0, 2, -1, &p, true);
    expectReproduces(r.symbols, src.data(), r.consumed);
    // At 24 "bcde" matches 4 bytes (at 10), at 25 "cdefg" 5 bytes (at 16).
    size_t pos = 0, i = 0;
    // Adds up the bytes the symbols cover until position 24. If a match ran across 24 the sum
    // would jump past it, and the ASSERT below would stop the test before the wrong symbols are
    // compared.
    for (; i < r.symbols.size() && pos < 24; ++i)
        pos += r.symbols[i].len ? size_t(r.symbols[i].len) : 1;
    ASSERT_EQ(24u, pos);
    EXPECT_EQ((Symbol{0, 0, 'b'}), r.symbols[i]);
    EXPECT_EQ((Symbol{5, 9, -1}), r.symbols[i + 1]);
}

TEST(DeflateLZ77, RebaseNearTheEndOfThePositions)
{
    // A stream whose positions come close to 2^31: the rebase renumbers the
    // history, and matches into it are still found.
    const auto data = zyltest::textLike(6000, 6);
    for (int level : {0, 1, 6}) {
        Lz77 z;
        const int32_t start = 0x7FFFFFFF - 40000; // the second call rebases
        auto r = z.run(data.data(), 3000, start, 0, level);
        ASSERT_EQ(StatusOk, r.status);
        const int32_t next = r.srcIndex;
        const uint32_t done = r.consumed;
        r = z.run(data.data() + done, uint32_t(data.size() - done), next, 2, level);
        ASSERT_EQ(StatusOk, r.status);
        // The new numbering puts the start of this call at winSize. If the first call took d
        // bytes, this one takes 6000 - d and ends at 32768 + 6000 - d.
        EXPECT_EQ(int32_t(32768 + data.size() - done), r.srcIndex) << level << ": renumbered from winSize";
        bool far = false;
        size_t pos = done;
        for (const Symbol& s : r.symbols) {
            // pos - done is how much this call has produced so far, so a larger distance points
            // into the first call's bytes. Finding one proves that the renumbered tables still
            // lead to the old data.
            far |= s.len && size_t(s.dist) > pos - done;
            pos += s.len ? size_t(s.len) : 1;
        }
        EXPECT_TRUE(far) << level << ": a match reaches back before the call";
        std::vector<uint8_t> hist(data.begin(), data.begin() + done);
        expectReproduces(r.symbols, data.data() + done, r.consumed, hist);
    }
}

TEST(DeflateLZ77, SourceLengthsBeyondThePositionRangeAreCodedInPart)
{
    // A length that would carry positions past 2^31: the call codes a part
    // (here until its slots are full) and reports it; it never reads past
    // what it codes plus its lookahead.
    std::vector<uint8_t> src(20000, 0);
    for (int level : {0, 4, 8}) {
        Lz77 z;
        // The length is a false claim, as the buffer has 20000 bytes. Twenty slots of at most 258
        // bytes cover 5160, so a call that stops when its slots are full, and looks only a little
        // ahead, stays inside the buffer.
        const auto r = z.run(src.data(), 0xFFFFFFFFu, 0, 2, level, nullptr, false, 20);
        ASSERT_EQ(StatusOk, r.status);
        EXPECT_GE(r.symbols.size(), 19u); // the lazy loop may keep its last slot
        EXPECT_LE(r.symbols.size(), 20u);
        // More bytes than slots means that the zeros were coded as matches, not as 20 literals.
        EXPECT_GT(r.consumed, 20u);
        EXPECT_EQ(int32_t(r.consumed), r.srcIndex);
        expectReproduces(r.symbols, src.data(), r.consumed);
    }
}
