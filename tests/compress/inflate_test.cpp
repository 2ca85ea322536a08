// Inflate: argument checks, progress and suspension at every stage, the
// history (destination, ring), the tables of any code set, and hostile data.
#include "zylcompress.h"

#include "common/deflate_peers.h"
#include "common/deflate_streams.h"
#include "common/mixed_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <queue>
#include <random>
#include <vector>

using namespace zyltest;

namespace {

// Huffman lengths (limited to maxLen by retrying with flatter weights) of
// random weights for n symbols, some of them unused.
std::vector<uint16_t> randomLengths(int n, int maxLen, std::mt19937_64& g, double skew)
{
    // Each try draws new weights, builds a Huffman tree and takes leaf depths as lengths. If the
    // deepest leaf exceeds maxLen, the skew shrinks by 0.7. Near 0 the used weights all come close
    // to 1 and the tree is nearly balanced, about 9 levels for 286 symbols, so the loop ends for
    // the limits used here.
    for (double s = skew;; s *= 0.7) {
        std::vector<double> w(static_cast<size_t>(n));
        std::exponential_distribution<double> e(1.0);
        int used = 0;
        for (auto& x : w) {
            // About one symbol in five gets weight 0 and stays without a code; the others weigh at
            // least 1.
            x = (g() % 5 == 0) ? 0 : std::exp(s * e(g));
            used += x > 0;
        }
        // A tree of one leaf has depth 0, which would mean a code of no bits, so at least two
        // symbols are put to use.
        if (used < 2) {
            w[0] = w[1] = 1;
        }
        using Node = std::pair<double, int>;
        std::priority_queue<Node, std::vector<Node>, std::greater<Node>> q;
        // Leaves take the numbers 0 to n - 1 and inner nodes follow from n, at most n - 1 of them,
        // so 2n entries are enough. -1 marks the root and the unused symbols.
        std::vector<int> parent(size_t(2 * n), -1);
        int next = n;
        for (int i = 0; i < n; ++i)
            if (w[size_t(i)] > 0)
                q.push({w[size_t(i)], i});
        while (q.size() > 1) {
            const Node a = q.top();
            q.pop();
            const Node b = q.top();
            q.pop();
            parent[size_t(a.second)] = parent[size_t(b.second)] = next;
            q.push({a.first + b.first, next++});
        }
        std::vector<uint16_t> lens(size_t(n), 0);
        int longest = 0;
        for (int i = 0; i < n; ++i) {
            if (w[size_t(i)] <= 0)
                continue;
            int d = 0;
            // Counts the steps from the leaf to the root. As the merging ends in one root, the
            // lengths form a complete code, which the table builder insists on for sets of two or
            // more codes.
            for (int p = i; parent[size_t(p)] >= 0; p = parent[size_t(p)])
                ++d;
            lens[size_t(i)] = uint16_t(d);
            longest = std::max(longest, d);
        }
        if (longest <= maxLen)
            return lens;
    }
}

// Literal/length lengths with a code for the end of block.
std::vector<uint16_t> randomLitLengths(int maxLen, std::mt19937_64& g, double skew)
{
    // When 256 has no code, the length of the first used symbol moves over to it. Moving a length
    // instead of adding one keeps the code complete.
    auto lit = randomLengths(286, maxLen, g, skew);
    if (!lit[256])
        for (auto& x : lit)
            if (x) {
                lit[256] = x; // the end of block takes an unused literal's place
                x = 0;
                break;
            }
    return lit;
}

// One block: random literals and matches, coded with the given lengths,
// with the end-of-block code; returns the bytes they stand for.
struct Block {
    std::vector<uint8_t> stream; // Huffman data only
    std::vector<uint8_t> out;
};

// Works in two steps: it first picks symbols and builds the bytes they stand for in b.out, then
// codes the symbols with our Huffman stage. The history only gives matches something to reach into
// and is cut off the result again.
Block randomBlock(const std::vector<uint16_t>& litLens, const std::vector<uint16_t>& distLens, size_t symbols,
    std::mt19937_64& g, const std::vector<uint8_t>& history = {})
{
    const auto lc = canonicalCodesOf(litLens);
    const auto dc = canonicalCodesOf(distLens);
    std::vector<int> lits, lengths, dists;
    for (int s = 0; s < 256; ++s)
        if (litLens[size_t(s)])
            lits.push_back(s);
    // The extra last entries, 259 here and 32769 below, close the range of the last code, so code
    // c covers lb[c] to lb[c + 1] - 1. Length code 8 gives 11 or 12, and the last one gives 258
    // alone.
    static const int lb[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115,
        131, 163, 195, 227, 258, 259};
    static const int db[] = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025,
        1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577, 32769};
    for (int c = 0; c < 29; ++c)
        if (litLens.size() > size_t(257 + c) && litLens[size_t(257 + c)])
            lengths.push_back(c);
    for (int c = 0; c < 30 && c < int(distLens.size()); ++c)
        if (distLens[size_t(c)])
            dists.push_back(c);
    Block b;
    b.out = history;
    std::vector<uint8_t> lit;
    std::vector<uint16_t> dist;
    for (size_t i = 0; i < symbols; ++i) {
        // A match needs a length code, a distance code and at least one byte to copy from, so
        // without history the first symbol is a literal. Otherwise about one symbol in three is a
        // match, or every one if no literal has a code.
        const bool match = !lengths.empty() && !dists.empty() && b.out.size() > 0 && (g() % 3 == 0 || lits.empty());
        if (!match) {
            if (lits.empty())
                break;
            const int s = lits[g() % lits.size()];
            lit.push_back(uint8_t(s));
            dist.push_back(0);
            b.out.push_back(uint8_t(s));
            continue;
        }
        const int lcode = lengths[g() % lengths.size()];
        const int len = lb[lcode] + int(g() % uint64_t(lb[lcode + 1] - lb[lcode]));
        // A distance code whose range reaches into the history.
        std::vector<int> ok;
        for (int c : dists)
            if (size_t(db[c]) <= b.out.size())
                ok.push_back(c);
        if (ok.empty()) {
            --i;
            b.out.push_back(uint8_t(lits.empty() ? 0 : lits[0]));
            if (lits.empty())
                break;
            lit.push_back(uint8_t(lits[0]));
            dist.push_back(0);
            continue;
        }
        const int dcode = ok[g() % ok.size()];
        // The upper end is cut to the bytes available. With 30 bytes of output, distance code 9
        // covers 25 to 32 but hi becomes 30, so d falls in 25 to 30.
        const int hi = std::min<int>(db[dcode + 1] - 1, int(b.out.size()));
        const int d = db[dcode] + int(g() % uint64_t(hi - db[dcode] + 1));
        lit.push_back(uint8_t(len - 3));
        dist.push_back(uint16_t(d));
        for (int k = 0; k < len; ++k)
            b.out.push_back(b.out[b.out.size() - size_t(d)]);
    }
    // A match takes at most 15 bits of length code, 5 extra bits, 15 bits of distance code and 13
    // extra bits, which is 48 bits or 6 bytes a symbol.
    b.stream.assign(lit.size() * 6 + 16, 0);
    uint16_t pending = 0;
    int32_t count = 0, idx = 0;
    EXPECT_EQ(StatusOk, zylsDeflateHuff_8u(lit.data(), dist.data(), uint32_t(lit.size()), &pending, &count, lc.data(),
                            dc.data(), b.stream.data(), &idx));
    BitStream bs;
    // The Huffman stage writes whole bytes and hands back the bits left over in pending and count.
    // The bit writer goes on from there, so the end-of-block code follows the last symbol without
    // a gap.
    bs.bytes.assign(b.stream.begin(), b.stream.begin() + idx);
    bs.index = idx;
    bs.pending = pending;
    bs.count = count;
    bs.put(lc[256].code, lc[256].len);
    b.stream = bs.finish();
    b.out.erase(b.out.begin(), b.out.begin() + ptrdiff_t(history.size()));
    return b;
}

// A zeroed state has no ring and no suspended stage. Holding it by pointer lets a State be
// returned and moved without copying the tables.
struct State {
    std::unique_ptr<InflateState> st = std::make_unique<InflateState>();
    State() { std::memset(st.get(), 0, sizeof(InflateState)); }
    StatusCode build(const std::vector<uint16_t>& lit, const std::vector<uint16_t>& dist)
    {
        // The builder takes one array, literal/length lengths first and distance lengths right
        // after, and two counts to divide it.
        std::vector<uint16_t> all(lit);
        all.insert(all.end(), dist.begin(), dist.end());
        return zylsInflateBuildHuffTable(all.data(), uint32_t(lit.size()), uint32_t(dist.size()), st.get());
    }
};

struct Decoded {
    StatusCode status = StatusOk;
    // Progress goes into a call as well as out of it. decodeBlock passes the last value back
    // unchanged, which is how the decoder knows that it must resume the stage kept in the state.
    int32_t progress = InflateBlockDone;
    std::vector<uint8_t> out;
    size_t consumed = 0;
    // Bits taken from the source but not yet used, and how many. They must go along from call to
    // call, and tests need the count to work out how many bits a block really used.
    uint32_t bits = 0, count = 0;
};

// One block through zylsInflate_8u, at most srcStep bytes and dstStep bytes
// of room a call, the output after `history` in one buffer.
Decoded decodeBlock(InflateState& st, const std::vector<uint8_t>& src, size_t srcStep = SIZE_MAX,
    size_t dstStep = SIZE_MAX, const std::vector<uint8_t>& history = {}, size_t maxOut = 1 << 20)
{
    Decoded r;
    std::vector<uint8_t> buf(history);
    // The 64 bytes after the room are filled with 0xEE as a guard zone, which is checked after the
    // loop.
    buf.resize(history.size() + maxOut + 64, 0xEE);
    size_t pos = 0, made = 0;
    // The limit turns a decoder that stops moving into a failed test instead of one that hangs.
    for (int guard = 0; guard < 10000000; ++guard) {
        const uint8_t* s = src.data() + pos;
        int32_t remain = int32_t(std::min(srcStep, src.size() - pos));
        uint8_t* d = buf.data() + history.size() + made;
        const int32_t roomGiven = int32_t(std::min(dstStep, maxOut - made));
        int32_t room = roomGiven;
        // The last count tells the decoder how many bytes before d it may copy from. It grows with
        // the output, so matches can reach back over earlier calls.
        r.status = zylsInflate_8u(&s, &remain, &r.bits, &r.count, 0, &d, &room, uint32_t(history.size() + made),
            &r.progress, &st);
        const size_t took = size_t(s - (src.data() + pos)), wrote = size_t(d - (buf.data() + history.size() + made));
        EXPECT_EQ(int32_t(wrote), roomGiven - room);
        pos += took;
        made += wrote;
        if (r.status != StatusOk || r.progress == InflateBlockDone)
            break;
        // Nothing moved, and either the source or the room is used up, so further calls cannot
        // help. The caller then sees a progress other than InflateBlockDone.
        if (took == 0 && wrote == 0 && (pos == src.size() || made == maxOut))
            break;
    }
    // Past the match end the copies may write within the room, never past it.
    for (size_t i = history.size() + maxOut; i < buf.size(); ++i)
        if (buf[i] != 0xEE) {
            ADD_FAILURE() << "byte written past the room at " << i - history.size();
            break;
        }
    r.out.assign(buf.begin() + ptrdiff_t(history.size()), buf.begin() + ptrdiff_t(history.size() + made));
    r.consumed = pos;
    return r;
}

// Fixed-code symbols.
void fixedLit(BitStream& bs, int s)
{
    // Each range has a first code and a length: 'L' is 76, so its code is 0x30 + 76 = 0x7C in 8
    // bits. Huffman codes go out from their top bit while the writer puts low bits first, hence
    // the reversal. Symbols 286 and 287 are accepted so that tests can write invalid data.
    if (s < 144)
        bs.put(reverseCode(0x30 + s, 8), 8);
    else if (s < 256)
        bs.put(reverseCode(0x190 + s - 144, 9), 9);
    else if (s < 280)
        bs.put(reverseCode(s - 256, 7), 7);
    else
        bs.put(reverseCode(0xC0 + s - 280, 8), 8);
}
// Length 200 finds base 195 at c = 26, so symbol 283 goes out with the extra value 5 in 5 bits.
// Distance 5 is code 4, with one extra bit of 0. Extra bits are plain numbers and are not
// reversed.
void fixedMatch(BitStream& bs, int len, int dist)
{
    static const int lb[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115,
        131, 163, 195, 227, 258};
    static const int le[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static const int db[] = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025,
        1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    static const int de[] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12,
        13, 13};
    int c = 0;
    while (c < 28 && lb[c + 1] <= len)
        ++c;
    fixedLit(bs, 257 + c);
    bs.put(uint32_t(len - lb[c]), le[c]);
    int e = 0;
    while (e < 29 && db[e + 1] <= dist)
        ++e;
    bs.put(reverseCode(uint32_t(e), 5), 5);
    bs.put(uint32_t(dist - db[e]), de[e]);
}

// Writes the symbols and the end of block without the three header bits, because zylsInflate_8u
// starts at the block's data and learns the kind of code from the state.
std::vector<uint8_t> fixedBody(const std::function<void(BitStream&)>& f)
{
    BitStream bs;
    f(bs);
    fixedLit(bs, 256);
    return bs.finish();
}

State fixedState()
{
    // Naming the kind is enough for the fixed code; no tables are built.
    State s;
    s.st->tableKind = InflateTablesFixed;
    return s;
}

} // namespace

TEST(Inflate, ArgumentChecksInOrderChangeNothing)
{
    State s = fixedState();
    uint8_t srcBuf[4] = {0xFF, 0xFF, 0, 0}, dstBuf[4] = {};
    const uint8_t* src = srcBuf;
    uint8_t* dst = dstBuf;
    const uint8_t* nulSrc = nullptr;
    uint8_t* nulDst = nullptr;
    int32_t remain = 4, room = 4, progress = 0;
    uint32_t bb = 0, bc = 0;
    InflateState* st = s.st.get();
    // remain, bb, room and progress are shared by all calls through the capture, so the checks
    // after the refused calls show whether one of them changed anything.
    const auto call = [&](const uint8_t** ps, uint32_t* pbc, uint8_t** pd, uint32_t pos, InflateState* pst) {
        return zylsInflate_8u(ps, &remain, &bb, pbc, pos, pd, &room, 0, &progress, pst);
    };
    EXPECT_EQ(StatusNullPointer, call(nullptr, &bc, &dst, 0, st));
    EXPECT_EQ(StatusNullPointer, call(&src, nullptr, &dst, 0, st));
    EXPECT_EQ(StatusNullPointer, call(&src, &bc, nullptr, 0, st));
    EXPECT_EQ(StatusNullPointer, call(&src, &bc, &dst, 0, nullptr));
    EXPECT_EQ(StatusNullPointer, zylsInflate_8u(&src, &remain, &bb, &bc, 0, &dst, &room, 0, nullptr, st));
    EXPECT_EQ(StatusNullPointer, call(&nulSrc, &bc, &dst, 0, st));
    EXPECT_EQ(StatusNullPointer, call(&src, &bc, &nulDst, 0, st));
    // One more than the 32 bits the buffer can hold. Each bad value below is put right or replaced
    // before the next check, so that one cause is tested at a time.
    bc = 33;
    EXPECT_EQ(StatusBadSize, call(&src, &bc, &dst, 0, st));
    bc = 0;
    st->windowSize = 100;
    EXPECT_EQ(StatusBadSize, call(&src, &bc, &dst, 101, st));
    st->tableKind = 3;
    EXPECT_EQ(StatusBadStreamData, call(&src, &bc, &dst, 100, st));
    EXPECT_EQ(srcBuf, src);
    EXPECT_EQ(dstBuf, dst);
    EXPECT_EQ(4, remain);
    EXPECT_EQ(4, room);
    EXPECT_EQ(0, progress);
    // A full 32-bit buffer is accepted, and windowPos equal to windowSize.
    st->tableKind = InflateTablesFixed;
    // Nine one bits are the code of literal 255, so this is valid data: the 32 buffered bits and
    // the two 0xFF bytes hold more than the four literals that fill the room.
    bc = 32;
    bb = 0xFFFFFFFF;
    EXPECT_EQ(StatusOk, call(&src, &bc, &dst, 100, st));
}

TEST(Inflate, ProgressValuesAndSuspendedStages)
{
    // Empty source, no bits: need input, nothing changes.
    {
        State s = fixedState();
        uint8_t dst[8];
        // A null source is refused even when it is empty, so the pointer has to point somewhere;
        // with remain 0 nothing is read through it.
        const uint8_t* src = dst;
        uint8_t* d = dst;
        int32_t remain = 0, room = 8, progress = 0;
        uint32_t bb = 0, bc = 0;
        ASSERT_EQ(StatusOk, zylsInflate_8u(&src, &remain, &bb, &bc, 0, &d, &room, 0, &progress, s.st.get()));
        EXPECT_EQ(InflateNeedInput, progress);
        EXPECT_EQ(dst, d);
        EXPECT_EQ(0u, bc);
    }
    // No room and a literal next: decoded and held; the next call writes it.
    const auto body = fixedBody([](BitStream& bs) {
        fixedLit(bs, 'L');
        for (int i = 0; i < 5; ++i)
            fixedLit(bs, 'a' + i);
        fixedMatch(bs, 200, 5);
    });
    {
        State s = fixedState();
        uint8_t out[300];
        const uint8_t* src = body.data();
        uint8_t* d = out;
        // The body is six literals and a match of 200 at distance 5, followed through four calls
        // with rooms of 0, 3, 100 and 200. All variables carry over, as a real caller's would.
        int32_t remain = int32_t(body.size()), room = 0, progress = 0;
        uint32_t bb = 0, bc = 0;
        ASSERT_EQ(StatusOk, zylsInflate_8u(&src, &remain, &bb, &bc, 0, &d, &room, 0, &progress, s.st.get()));
        EXPECT_EQ(InflateSuspended, progress);
        EXPECT_EQ(uint32_t(StageLiteral), s.st->stage);
        EXPECT_EQ(uint32_t('L'), s.st->pendingValue);
        room = 3;
        ASSERT_EQ(StatusOk, zylsInflate_8u(&src, &remain, &bb, &bc, 0, &d, &room, 0, &progress, s.st.get()));
        EXPECT_EQ('L', out[0]);
        // The match does not fit the remaining room: the room is filled and
        // the copy waits.
        room = 100;
        // Three bytes are out already. The literals 'c', 'd' and 'e' take 3 of the 100 bytes and
        // the match gets the other 97, so 200 - 97 = 103 bytes remain to copy. The history
        // argument is 3 here and 103 in the next call.
        ASSERT_EQ(StatusOk, zylsInflate_8u(&src, &remain, &bb, &bc, 0, &d, &room, 3, &progress, s.st.get()));
        EXPECT_EQ(InflateSuspended, progress);
        EXPECT_EQ(uint32_t(StageCopy), s.st->stage);
        EXPECT_EQ(0, room);
        EXPECT_EQ(uint32_t(200 - 97), s.st->pendingValue);
        EXPECT_EQ(5u, s.st->pendingDistance);
        room = 200;
        ASSERT_EQ(StatusOk, zylsInflate_8u(&src, &remain, &bb, &bc, 0, &d, &room, 103, &progress, s.st.get()));
        EXPECT_EQ(InflateBlockDone, progress);
        EXPECT_EQ(206, d - out);
        // The match starts at byte 6 and has distance 5, so each of its bytes equals the one five
        // places earlier.
        for (int i = 6; i < 206; ++i)
            ASSERT_EQ(out[i - 5], out[i]);
    }
    // Every split of the source and of the room suspends somewhere and
    // gives the same bytes, having used the same bits.
    std::mt19937_64 g(3);
    const auto ll = randomLitLengths(15, g, 3.0);
    const auto dl = randomLengths(30, 15, g, 3.0);
    const auto dyn = randomBlock(ll, dl, 400, g);
    for (int kind = 0; kind < 2; ++kind) {
        const std::vector<uint8_t>& stream = kind ? dyn.stream : body;
        // One state serves all decodes of a stream: a finished block leaves the tables in place,
        // and the next decode starts over from the block's first bit.
        State s = kind ? State() : fixedState();
        if (kind) {
            ASSERT_EQ(StatusOk, s.build(ll, dl));
        }
        const Decoded whole = decodeBlock(*s.st, stream);
        ASSERT_EQ(StatusOk, whole.status);
        ASSERT_EQ(InflateBlockDone, whole.progress);
        if (kind) {
            EXPECT_EQ(dyn.out, whole.out);
        }
        for (size_t step : {size_t(1), size_t(2), size_t(3), size_t(5)})
            for (size_t room : {size_t(1), size_t(2), size_t(7), size_t(259)}) {
                const Decoded cut = decodeBlock(*s.st, stream, step, room);
                EXPECT_EQ(InflateBlockDone, cut.progress) << kind << " " << step << " " << room;
                EXPECT_EQ(whole.out, cut.out) << kind << " " << step << " " << room;
                // The decoder may load bytes ahead, and how many depends on the cuts, so consumed
                // alone can differ. Ten bytes taken with 7 bits left over means 73 bits used, and
                // that figure must agree.
                EXPECT_EQ(whole.consumed * 8 - whole.count, cut.consumed * 8 - cut.count) << "the same bits used";
            }
    }
}

TEST(Inflate, EndOfBlockLeavesTheFollowingBits)
{
    State s = fixedState();
    BitStream bs;
    fixedLit(bs, 'E');
    fixedLit(bs, 256);
    // An 11-bit mark right after the end of block, followed by 40 more bytes that give the decoder
    // something to load too far ahead.
    bs.put(0x5A5, 11);
    for (int i = 0; i < 40; ++i)
        bs.put(uint32_t(i), 8);
    const auto z = bs.finish();
    const Decoded r = decodeBlock(*s.st, z);
    ASSERT_EQ(InflateBlockDone, r.progress);
    ASSERT_EQ(std::vector<uint8_t>{'E'}, r.out);
    // The bits after the code are next, in the buffer and then the source.
    const uint64_t next = (uint64_t(r.bits) & ((1ull << r.count) - 1)) | (uint64_t(z[r.consumed]) << r.count) |
        (uint64_t(z[r.consumed + 1]) << (r.count + 8));
    EXPECT_EQ(0x5A5u, next & 0x7FF);
}

TEST(Inflate, HistoryInTheDestinationAndInARing)
{
    // Distances reaching before this call's output: into the bytes the
    // caller says precede the destination, and on into a ring.
    const auto hist = randomBytes(3000, 21);
    // At its start the second match has 50 + 3000 = 3050 bytes before it in the destination, so it
    // takes 50 bytes from the ring and 50 from the history. The third has 3150 and begins 310 back
    // in the ring; with ringPos 300 that is 10 bytes before the ring's end, then 20 from index 0.
    const auto body = fixedBody([](BitStream& bs) {
        fixedMatch(bs, 50, 2900);  // from the destination history
        fixedMatch(bs, 100, 3100); // from the ring, on into the history
        fixedMatch(bs, 30, 3460);  // a ring piece that wraps to index 0
        for (int i = 0; i < 30; ++i)
            fixedLit(bs, 'z');
    });
    // One size is a power of two and the other is not, so a wrap done with a bit mask would fail
    // the second.
    for (uint32_t ringSize : {1024u, 1000u}) {
        // Output of the stream before the destination history: 1024 bytes
        // in the ring, the newest at index ringPos - 1.
        const auto older = randomBytes(ringSize, 22);
        const uint32_t ringPos = 300;
        std::vector<uint8_t> ring(ringSize);
        // k counts back from the newest byte: k = 1 goes to index 299, and k = 301 wraps to
        // ringSize - 1. Adding ringSize first keeps the unsigned value from going below zero.
        for (uint32_t k = 1; k <= ringSize; ++k)
            ring[(ringPos + ringSize - k) % ringSize] = older[ringSize - k];
        State s = fixedState();
        s.st->window = ring.data();
        s.st->windowSize = ringSize;
        std::vector<uint8_t> all(older);
        all.insert(all.end(), hist.begin(), hist.end());
        const size_t base = all.size();
        // The expected bytes come from a flat copy of the whole stream, ring part first, where the
        // same distances need no wrapping.
        for (auto [len, d] : {std::pair{50, 2900}, {100, 3100}, {30, 3460}})
            for (int i = 0; i < len; ++i)
                all.push_back(all[all.size() - size_t(d)]);
        all.insert(all.end(), 30, 'z');
        for (size_t step : {SIZE_MAX, size_t(1)}) {
            std::vector<uint8_t> buf(hist);
            buf.resize(hist.size() + 400);
            const uint8_t* src = body.data();
            int32_t remain = int32_t(body.size()), progress = 0;
            uint32_t bb = 0, bc = 0;
            uint8_t* d = buf.data() + hist.size();
            for (int guard = 0; guard < 100000; ++guard) {
                // Here step limits the room and not the source. ringPos stays the same in all
                // calls because the output goes to buf and the ring is left as it is, while the
                // history count grows with d.
                int32_t room = int32_t(std::min<size_t>(step, buf.data() + buf.size() - d));
                ASSERT_EQ(StatusOk, zylsInflate_8u(&src, &remain, &bb, &bc, ringPos, &d, &room,
                                        uint32_t(d - buf.data()), &progress, s.st.get()));
                if (progress == InflateBlockDone)
                    break;
            }
            ASSERT_EQ(InflateBlockDone, progress);
            for (size_t i = 0; i < all.size() - base; ++i)
                if (all[base + i] != buf[hist.size() + i]) {
                    ADD_FAILURE() << ringSize << " " << step << " at " << i << ": " << int(all[base + i]) << " "
                                  << int(buf[hist.size() + i]) << " hist0 " << int(hist[0]) << " older[974] "
                                  << int(older[974]) << " older[982] " << int(older[982]);
                    break;
                }
        }
    }
}

TEST(Inflate, DistancesBeyondTheHistoryAreBadData)
{
    const auto far = fixedBody([](BitStream& bs) {
        for (int i = 0; i < 40; ++i)
            fixedLit(bs, 'a' + i % 7);
        // With 40 bytes written, distance 41 reaches exactly one byte too far.
        fixedMatch(bs, 10, 41);
    });
    std::vector<uint8_t> ring(100, 1);
    struct Case {
        bool window;
        uint32_t size;
    };
    // No ring, and a ring pointer with size 0: both mean that there is no history before the
    // output.
    for (const Case c : {Case{false, 0}, Case{true, 0}}) {
        State s = fixedState();
        s.st->window = c.window ? ring.data() : nullptr;
        s.st->windowSize = c.size;
        for (size_t step : {SIZE_MAX, size_t(1)}) {
            const Decoded r = decodeBlock(*s.st, far, step);
            EXPECT_EQ(StatusBadStreamData, r.status) << c.window << " " << c.size;
            // The literals before the bad match have been delivered and stay counted, also when
            // the source comes byte by byte.
            EXPECT_EQ(40u, r.out.size());
        }
    }
    // Reaching just into a ring of 1 byte (41 = 40 + 1) is fine.
    State s = fixedState();
    s.st->window = ring.data();
    // decodeBlock passes windowPos 0, so the one byte before the output is ring[0], reached by
    // wrapping back from position 0.
    s.st->windowSize = 1;
    const auto near = fixedBody([](BitStream& bs) {
        for (int i = 0; i < 40; ++i)
            fixedLit(bs, 'a');
        fixedMatch(bs, 10, 41);
    });
    const Decoded ok = decodeBlock(*s.st, near);
    EXPECT_EQ(StatusOk, ok.status);
}

TEST(Inflate, InvalidSymbolsOfTheFixedCode)
{
    // Distance codes 30 and 31 and literal/length symbols 286 and 287, both
    // early (symbol by symbol) and after enough data for the fast loop.
    for (int lead : {0, 600})
        for (int bad : {30, 31, 286, 287}) {
            const auto body = fixedBody([&](BitStream& bs) {
                for (int i = 0; i < lead; ++i)
                    fixedLit(bs, 'a' + i % 5);
                fixedLit(bs, 'x');
                if (bad < 32) {
                    // Symbol 260 is length 6 and has no extra bits, so the five bits written next
                    // are read as the distance code.
                    fixedLit(bs, 260);
                    bs.put(reverseCode(uint32_t(bad), 5), 5);
                } else {
                    fixedLit(bs, bad);
                }
                // Plenty of valid data follows, so the decoder cannot answer that it needs more
                // input before it has judged the bad symbol.
                for (int i = 0; i < 300; ++i)
                    fixedLit(bs, 'b');
            });
            State s = fixedState();
            const Decoded r = decodeBlock(*s.st, body);
            EXPECT_EQ(StatusBadStreamData, r.status) << lead << " " << bad;
            EXPECT_EQ(size_t(lead + 1), r.out.size());
        }
}

TEST(Inflate, ResumeStatesThisDecoderCannotHaveLeft)
{
    State s = fixedState();
    uint8_t out[16];
    const uint8_t src[4] = {};
    // Stage numbers 0 and 7 do not belong to a suspended block. The other two name real stages but
    // with 14 and 40 extra bits, where deflate has at most 5 for a length and 13 for a distance.
    // InflateSuspended in progress is what makes the decoder look at the stage.
    for (auto [stage, extra] : {std::pair{0u, 0u}, {7u, 0u}, {StageLengthExtra, 14u}, {StageDistExtra, 40u}}) {
        s.st->stage = stage;
        s.st->pendingExtraBits = extra;
        const uint8_t* p = src;
        uint8_t* d = out;
        int32_t remain = 4, room = 16, progress = InflateSuspended;
        uint32_t bb = 0, bc = 0;
        EXPECT_EQ(StatusBadStreamData, zylsInflate_8u(&p, &remain, &bb, &bc, 0, &d, &room, 0, &progress, s.st.get()))
            << stage << " " << extra;
    }
}

TEST(Inflate, MatchesOfEveryShortDistanceAndLength)
{
    // Distances 1..40 with lengths 3..258 after enough output, decoded with
    // the room ending at the match or well after it: the same bytes as a
    // byte-by-byte copy, and nothing written past the room.
    std::vector<int> lengths;
    for (int l = 3; l <= 40; ++l)
        lengths.push_back(l);
    // Lengths around 64, 128 and the maximum of 258, where a copy in wide steps is likely to go
    // wrong at its end.
    for (int l : {63, 64, 65, 100, 127, 128, 129, 200, 255, 257, 258})
        lengths.push_back(l);
    for (int d = 1; d <= 40; ++d) {
        std::vector<uint8_t> want;
        const auto body = fixedBody([&](BitStream& bs) {
            // 48 literals come first, more than the largest distance of 40. Neighbouring letters
            // differ by 7 places in the alphabet, so a copy that is off by one shows.
            for (int i = 0; i < 48; ++i) {
                fixedLit(bs, 'A' + (i * 7 + d) % 26);
                want.push_back(uint8_t('A' + (i * 7 + d) % 26));
            }
            for (int l : lengths) {
                fixedMatch(bs, l, d);
                for (int k = 0; k < l; ++k)
                    want.push_back(want[want.size() - size_t(d)]);
                // '#' is not among the letters, so a match that ends too early or too late moves
                // it and the comparison fails.
                fixedLit(bs, '#');
                want.push_back('#');
            }
        });
        State s = fixedState();
        // With room for exactly the wanted bytes, the last copy ends one byte before the guard
        // zone, so a wide copy that runs over is caught. The other 300 bytes leave space for the
        // fast way of copying.
        for (size_t room : {want.size(), want.size() + 300}) {
            const Decoded r = decodeBlock(*s.st, body, SIZE_MAX, SIZE_MAX, {}, room);
            EXPECT_EQ(StatusOk, r.status);
            EXPECT_EQ(InflateBlockDone, r.progress) << d;
            EXPECT_EQ(want, r.out) << "distance " << d;
        }
    }
}

TEST(InflateTables, CodeSetsAcceptedAndRefused)
{
    const auto lens = [](std::initializer_list<std::pair<int, int>> set, int n) {
        std::vector<uint16_t> v(size_t(n), 0);
        for (auto [s, l] : set)
            v[size_t(s)] = uint16_t(l);
        return v;
    };
    struct Case {
        std::vector<uint16_t> lit, dist;
        StatusCode want;
        uint32_t kind;
    };
    std::vector<uint16_t> fixLens(288);
    for (int s = 0; s < 288; ++s)
        fixLens[size_t(s)] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    // Thirty codes of 5 bits fill only 30/32 of the code space. Making two of them 4 bits long
    // gives 28/32 + 2/16 = 1, a complete code.
    std::vector<uint16_t> dist5(30, 5);
    dist5[0] = dist5[1] = 4;
    // Lengths 1 to 14, then two codes of 15 bits for symbols 14 and 256, which together fill the
    // code space exactly. The 11-bit and 10-bit sets below follow the same pattern.
    std::vector<uint16_t> long15 = lens({{256, 15}}, 286);
    for (int i = 0; i < 14; ++i)
        long15[size_t(i)] = uint16_t(i + 1);
    long15[14] = 15;
    std::vector<uint16_t> lit11 = lens({{256, 11}}, 286), dist11 = lens({}, 30), dist10 = lens({}, 30);
    for (int i = 0; i < 10; ++i)
        lit11[size_t(i)] = uint16_t(i + 1), dist11[size_t(i)] = uint16_t(i + 1), dist10[size_t(i)] = uint16_t(i + 1);
    lit11[10] = 11;
    dist11[10] = dist11[11] = 11;
    dist10[9] = dist10[10] = 10;
    dist10.resize(30);
    // A single code of one bit is accepted for the end of block or for a distance, but other sets
    // with code space left over or used twice are refused. The rows with lit11 mark the edge
    // between the kinds: 10-bit distance codes still give the short one, 11-bit codes the general
    // one.
    const Case cases[] = {
        {lens({{256, 1}}, 257), {}, StatusOk, InflateTablesShort},
        {lens({{0, 1}}, 257), {}, StatusBadStreamData, 0},
        {lens({{0, 1}, {256, 2}}, 257), {}, StatusBadStreamData, 0},
        {lens({{0, 2}, {1, 2}, {256, 2}}, 257), {}, StatusBadStreamData, 0},
        {lens({{0, 2}, {1, 2}, {2, 2}, {3, 2}, {256, 2}}, 257), {}, StatusBadStreamData, 0},
        {lens({}, 286), {}, StatusBadStreamData, 0},
        {fixLens, dist5, StatusOk, InflateTablesShort},
        {long15, dist5, StatusOk, InflateTablesGeneral},
        {lit11, dist11, StatusOk, InflateTablesGeneral},
        {lit11, dist10, StatusOk, InflateTablesShort},
        {lens({{0, 1}, {1, 1}}, 256), {}, StatusBadStreamData, 0},
        {lens({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 11}, {11, 12},
             {12, 13}, {13, 14}, {14, 15}, {15, 15}},
             256),
            {}, StatusOk, InflateTablesGeneral},
        {fixLens, lens({{3, 1}}, 30), StatusOk, InflateTablesShort},
        {fixLens, lens({{3, 1}, {4, 2}}, 30), StatusBadStreamData, 0},
        {fixLens, std::vector<uint16_t>(30, 16), StatusBadStreamData, 0},
        {lens({{0, 1}, {256, 16}}, 257), {}, StatusBadStreamData, 0},
        {lens({{0, 1}, {256, 65535}}, 257), {}, StatusBadStreamData, 0},
    };
    for (const Case& c : cases) {
        State s;
        // A value that is no table kind, so the check below sees what the build stored and not
        // something left from before.
        s.st->tableKind = 77;
        EXPECT_EQ(c.want, s.build(c.lit, c.dist)) << c.lit.size() << " " << c.dist.size();
        if (c.want == StatusOk) {
            EXPECT_EQ(c.kind, s.st->tableKind);
        }
    }
    State s;
    // 319 lengths cover the largest request below, 288 + 31, so the counts are what is refused and
    // the array is long enough for them.
    std::vector<uint16_t> l(289 + 30, 8);
    EXPECT_EQ(StatusBadSize, zylsInflateBuildHuffTable(l.data(), 289, 0, s.st.get()));
    EXPECT_EQ(StatusBadSize, zylsInflateBuildHuffTable(l.data(), 288, 31, s.st.get()));
    EXPECT_EQ(StatusNullPointer, zylsInflateBuildHuffTable(nullptr, 288, 0, s.st.get()));
    EXPECT_EQ(StatusNullPointer, zylsInflateBuildHuffTable(l.data(), 288, 0, nullptr));
}

TEST(InflateTables, RandomCodeSetsDecodeWhatTheyCode)
{
    // Code sets of every shape (short and general kinds, codes of up to 15
    // bits in both tables, unused symbols), random symbols coded with them,
    // decoded in one call and in pieces.
    std::mt19937_64 g(41);
    for (int t = 0; t < 60; ++t) {
        const double skew = 0.5 + 0.1 * (t % 40);
        // Every third literal set is held to 11 bits and every fourth distance set to 10. Both
        // limits meet when t is a multiple of 12, which gives five pairs sure to fit the sizes
        // that the test above shows as short.
        const auto lit = randomLitLengths(t % 3 ? 15 : 11, g, skew);
        const auto dist = randomLengths(30, t % 4 ? 15 : 10, g, skew);
        const Block b = randomBlock(lit, dist, 3000, g);
        State s;
        ASSERT_EQ(StatusOk, s.build(lit, dist)) << t;
        const Decoded r = decodeBlock(*s.st, b.stream);
        ASSERT_EQ(StatusOk, r.status) << t;
        EXPECT_EQ(InflateBlockDone, r.progress) << t;
        EXPECT_EQ(b.out, r.out) << t << " kind " << s.st->tableKind;
        // The same state decodes again, now with 3 source bytes and 11 bytes of room a call, so
        // matches longer than 11 must be suspended and resumed.
        const Decoded cut = decodeBlock(*s.st, b.stream, 3, 11);
        EXPECT_EQ(b.out, cut.out) << t;
    }
}

TEST(InflateTables, NothingOfAnEarlierBlockShows)
{
    // A one-code set (the end of block, one bit) after a full set: the
    // other half is bad data, not a symbol of the earlier tables. The same
    // for a set without distance codes.
    std::mt19937_64 g(7);
    std::vector<uint16_t> fixLens(288);
    for (int s = 0; s < 288; ++s)
        fixLens[size_t(s)] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    std::vector<uint16_t> dist(30, 5);
    dist[0] = dist[1] = 4;
    for (bool general : {false, true}) {
        State s;
        auto full = fixLens;
        if (general)
            full = randomLitLengths(15, g, 4.0);
        // Fills the tables with a full code first, so that an entry the next build fails to
        // overwrite would decode as an old symbol.
        s.build(full, dist);
        std::vector<uint16_t> one(257, 0);
        one[256] = 1;
        ASSERT_EQ(StatusOk, s.build(one, {}));
        // The one code is the bit 0. A source of one bits falls in the unused half and must be
        // refused, while 0x00 ends the block at once.
        EXPECT_EQ(StatusBadStreamData, decodeBlock(*s.st, {0xFF, 0xFF}).status);
        EXPECT_EQ(InflateBlockDone, decodeBlock(*s.st, {0x00}).progress);
        // No distance codes: a length symbol is fine to decode, its distance
        // is not.
        s.build(full, dist);
        std::vector<uint16_t> noDist = fixLens;
        ASSERT_EQ(StatusOk, s.build(noDist, std::vector<uint16_t>(30, 0)));
        // fixLens gives the same codes as the fixed block, so the fixed-code writer can produce
        // data for these built tables.
        const auto body = fixedBody([](BitStream& bs) {
            fixedLit(bs, 'q');
            fixedMatch(bs, 5, 1);
        });
        const Decoded r = decodeBlock(*s.st, body);
        EXPECT_EQ(StatusBadStreamData, r.status) << general;
        // The literal before the match is delivered; the error comes when the distance is read.
        EXPECT_EQ(std::vector<uint8_t>{'q'}, r.out);
    }
}
