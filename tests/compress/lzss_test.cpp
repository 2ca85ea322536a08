/*
 * Checks the LZSS coder, whose calls advance the caller's pointers and counts, so that a stream
 * may be cut anywhere on both sides. Encoder feeds a source through code in pieces, collects the
 * output in out, and needs flush at the end to bring out the last partial byte. decodeAll does the
 * reverse with its own piece and room sizes. tokens reads a finished stream as text, which lets
 * tests state the exact literals and matches. Unfinished bits, matches and history live in the
 * state between calls, so one state must see the whole stream in order.
 */
#include "zylcompress.h"

#include "common/test_data.h"
#include "compress/lz_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
constexpr int kState = 327744;

// Tokens of a stream: "L" for a literal, "M<dist>,<len>" for a match.
std::vector<std::string> tokens(const Bytes& s, int bitsUsed)
{
    // Bits are read from the top of each byte down. A literal is a 1 and 8 bits of value, 9 in
    // all; a match is a 0, 15 bits of distance and 8 bits of length less 3, 24 in all, so lengths
    // run from 3 to 258.
    std::vector<std::string> t;
    auto bit = [&](int i) { return (s[size_t(i / 8)] >> (7 - i % 8)) & 1; };
    auto bits = [&](int i, int k) {
        int v = 0;
        for (int j = 0; j < k; ++j)
            v = v << 1 | bit(i + j);
        return v;
    };
    // bitsUsed must leave out the padding of the last byte, since its zero bits would read as the
    // start of a match.
    for (int i = 0; i < bitsUsed;) {
        if (bit(i)) {
            t.push_back("L");
            i += 9;
        } else {
            std::string m = "M";
            m += std::to_string(bits(i + 1, 15));
            m += ',';
            m += std::to_string(bits(i + 16, 8) + 3);
            t.push_back(m);
            i += 24;
        }
    }
    return t;
}

struct Encoder {
    Bytes st = Bytes(kState, 0x77);
    Bytes out;
    Encoder() { EXPECT_EQ(zylsEncodeLZSSInit_8u(st.data()), StatusOk); }
    // Codes src in calls of at most `piece` bytes with a room of `room`.
    void code(const Bytes& src, int piece, int room)
    {
        uint8_t* ip = const_cast<uint8_t*>(src.data());
        int left = int(src.size());
        while (left > 0) {
            int take = std::min(piece, left);
            const int before = take;
            Bytes chunk(static_cast<size_t>(room));
            uint8_t* op = chunk.data();
            int ol = room;
            const StatusCode s = zylsEncodeLZSS_8u(&ip, &take, &op, &ol, st.data());
            ASSERT_TRUE(s == StatusOk || s == StatusWarnDstFull);
            // StatusOk requires room to be left over: a call that takes the whole piece but fills
            // the last output byte still returns the warning.
            ASSERT_EQ(s == StatusOk, take == 0 && ol > 0);
            left -= before - take;
            out.insert(out.end(), chunk.data(), op);
        }
    }
    // Offers one byte of room at a time and repeats while the warning says that more is pending.
    void flush()
    {
        for (;;) {
            uint8_t b[2];
            uint8_t* op = b;
            int ol = 1;
            const StatusCode s = zylsEncodeLZSSFlush_8u(&op, &ol, st.data());
            out.insert(out.end(), b, op);
            if (s == StatusOk)
                return;
            ASSERT_EQ(s, StatusWarnDstFull);
        }
    }
};

Bytes decodeAll(const Bytes& s, size_t n, int piece, int room)
{
    Bytes st(kState, 0x33), out;
    EXPECT_EQ(zylsDecodeLZSSInit_8u(st.data()), StatusOk);
    uint8_t* ip = const_cast<uint8_t*>(s.data());
    int given = 0, left = int(s.size());
    int inHand = 0;
    // The stream holds no length or end mark, so n tells when to stop. The guard ends the loop if
    // the decoder makes no progress.
    for (int guard = 0; out.size() < n && guard < 10000000; ++guard) {
        const int more = std::min(piece, left);
        // Bytes the decoder has not taken stay in hand, and new ones are added behind them; ip is
        // moved by the decoder alone.
        inHand += more;
        left -= more;
        given += more;
        Bytes chunk(static_cast<size_t>(room));
        uint8_t* op = chunk.data();
        int ol = room;
        const StatusCode r = zylsDecodeLZSS_8u(&ip, &inHand, &op, &ol, st.data());
        EXPECT_TRUE(r == StatusOk || r == StatusWarnDstFull);
        out.insert(out.end(), chunk.data(), op);
        if (left == 0 && r == StatusOk)
            break;
    }
    out.resize(std::min(out.size(), n));
    return out;
}

TEST(Lzss, TokensOfAFreshStream)
{
    Encoder e;
    e.code(Bytes(300, 'z'), 300, 1000);
    e.flush();
    // 1 + 258 + 39 + 1 + 1 = 300 bytes, in 9 + 24 + 24 + 9 + 9 = 75 bits, which the flush rounds
    // up to 10 bytes.
    EXPECT_EQ(tokens(e.out, 75), (std::vector<std::string>{"L", "M1,258", "M1,39", "L", "L"}));
    EXPECT_EQ(e.out.size(), 10u);
    EXPECT_EQ(decodeAll(e.out, 300, 1000, 1000), Bytes(300, 'z'));
    // One to three bytes: literals only.
    for (int n = 1; n <= 3; ++n) {
        Encoder f;
        f.code(Bytes(size_t(n), 'a'), 10, 10);
        f.flush();
        EXPECT_EQ(tokens(f.out, 9 * n), std::vector<std::string>(size_t(n), "L"));
    }
}

TEST(Lzss, MatchAcrossCalls)
{
    const Bytes a = zyltest::lzData(zyltest::LzKind::Random, 1000, 3);
    Encoder e;
    e.code(a, 1000, 5000);
    const size_t firstBytes = e.out.size();
    Bytes st = e.st;
    e.code(a, 1000, 5000);
    e.flush();
    // 1000 literals (9000 bits) end the first call; the second call starts
    // with a match 1000 bytes back.
    EXPECT_EQ(firstBytes, 1125u);
    // 9000 bits fill 1125 bytes exactly, so the second call's first token starts on a byte
    // boundary and the tail can be read from bit 0.
    const Bytes tail(e.out.begin() + 1125, e.out.end());
    EXPECT_EQ(tokens(tail, 24)[0], "M1000,258");
    Bytes both = a;
    both.insert(both.end(), a.begin(), a.end());
    EXPECT_EQ(decodeAll(e.out, 2000, 50, 70), both);
}

TEST(Lzss, RoundTripsInPieces)
{
    for (const Bytes& src : zyltest::lzInputs()) {
        if (src.size() > 70000)
            continue;
        // Pairs of piece and room: everything at once with ample room, output much smaller than
        // the input, one output byte per call, and tiny sizes on both sides.
        const int pieces[][2] = {{int(src.size()), int(src.size()) * 2 + 8}, {777, 100}, {50000, 1}, {3, 5}};
        for (auto [piece, room] : pieces) {
            if (room == 1 && src.size() > 5000)
                continue;
            Encoder e;
            e.code(src, piece, room);
            e.flush();
            ASSERT_EQ(decodeAll(e.out, src.size(), 1 + piece % 97, room == 1 ? 1 : 4096), src)
                << src.size() << " " << piece << " " << room;
        }
    }
}

TEST(Lzss, DecoderPiecesAndFlush)
{
    // A long match decoded with room 1 goes on from the pending fields.
    Encoder e;
    e.code(Bytes(1000, 'k'), 1000, 2000);
    e.flush();
    EXPECT_EQ(decodeAll(e.out, 1000, 1, 1), Bytes(1000, 'k'));
    // A source that ends inside a token: StatusOk, and the token completes
    // with the next byte.
    Bytes st(kState);
    zylsDecodeLZSSInit_8u(st.data());
    Bytes out(10);
    uint8_t* ip = e.out.data();
    // One byte holds 8 of a literal's 9 bits. The state has to keep them, as the next call
    // supplies just the second byte.
    int il = 1;
    uint8_t* op = out.data();
    int ol = 10;
    EXPECT_EQ(zylsDecodeLZSS_8u(&ip, &il, &op, &ol, st.data()), StatusOk);
    EXPECT_EQ(op, out.data());
    il = 1;
    EXPECT_EQ(zylsDecodeLZSS_8u(&ip, &il, &op, &ol, st.data()), StatusOk);
    EXPECT_EQ(op, out.data() + 1);
    EXPECT_EQ(out[0], 'k');
    // Flush with nothing pending, and twice.
    Encoder f;
    uint8_t b[4];
    uint8_t* bp = b;
    int room = 4;
    EXPECT_EQ(zylsEncodeLZSSFlush_8u(&bp, &room, f.st.data()), StatusOk);
    EXPECT_EQ(room, 4);
    // The literal's 9 bits give one full byte now and leave one bit pending, so the first flush
    // writes a byte and the second has nothing to write.
    f.code({'q'}, 1, 4);
    EXPECT_EQ(zylsEncodeLZSSFlush_8u(&bp, &room, f.st.data()), StatusOk);
    EXPECT_EQ(room, 3);
    EXPECT_EQ(zylsEncodeLZSSFlush_8u(&bp, &room, f.st.data()), StatusOk);
    EXPECT_EQ(room, 3);
}

TEST(Lzss, Checks)
{
    Bytes st(kState), buf(16);
    uint8_t* p = buf.data();
    uint8_t* q = buf.data();
    int n = 4, r = 4, size = 0;
    EXPECT_EQ(zylsLZSSGetSize_8u(nullptr), StatusNullPointer);
    EXPECT_EQ(zylsLZSSGetSize_8u(&size), StatusOk);
    EXPECT_EQ(size, kState);
    EXPECT_EQ(zylsEncodeLZSSInit_8u(nullptr), StatusNullPointer);
    EXPECT_EQ(zylsDecodeLZSSInit_8u(nullptr), StatusNullPointer);
    zylsEncodeLZSSInit_8u(st.data());
    EXPECT_EQ(zylsEncodeLZSS_8u(&p, &n, &q, &r, nullptr), StatusNullPointer);
    // Without room the encoder warns and takes no input, whereas the flush and the decoder below
    // answer StatusBadSize.
    r = 0;
    EXPECT_EQ(zylsEncodeLZSS_8u(&p, &n, &q, &r, st.data()), StatusWarnDstFull);
    EXPECT_EQ(n, 4);
    r = 4;
    n = 0;
    EXPECT_EQ(zylsEncodeLZSS_8u(&p, &n, &q, &r, st.data()), StatusOk);
    EXPECT_EQ(zylsEncodeLZSSFlush_8u(&q, nullptr, st.data()), StatusNullPointer);
    r = 0;
    EXPECT_EQ(zylsEncodeLZSSFlush_8u(&q, &r, st.data()), StatusBadSize);
    zylsDecodeLZSSInit_8u(st.data());
    n = 4;
    EXPECT_EQ(zylsDecodeLZSS_8u(&p, &n, nullptr, &r, st.data()), StatusNullPointer);
    EXPECT_EQ(zylsDecodeLZSS_8u(&p, &n, &q, &r, st.data()), StatusBadSize);
}

} // namespace
