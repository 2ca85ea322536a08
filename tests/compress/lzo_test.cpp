/*
 * Drives the LZO encoder and two decoders, a checking one and a fast one, with hand-written
 * streams, round trips, tight buffers and damaged input. LzoEncoder prepares a state for one
 * method and turns sources into streams; decodeSafe turns a stream back and checks status and
 * length on the way. A state has to pass through Init before it can encode, and then serves many
 * sources in turn. segmented wraps such streams in the multi-part form by hand. Where
 * ZYL_HAVE_LZO2 is defined, lzo2 decodes our streams and we decode its streams.
 */
#include "zylcompress.h"

#include "common/fenced.h"
#include "common/test_data.h"
#include "compress/lz_data.h"

#include <gtest/gtest.h>
#if defined(ZYL_HAVE_LZO2)
#include <lzo/lzo1x.h>
#endif

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// The state starts as 0x5A bytes, so Init cannot lean on zeroed memory. Streams made in turn from
// one state must each decode on their own.
struct LzoEncoder {
    Bytes state = Bytes(131104, 0x5A);
    explicit LzoEncoder(uint32_t method) { EXPECT_EQ(zylsEncodeLZOInit_8u(method, 0, state.data()), StatusOk); }
    Bytes encode(const Bytes& src, StatusCode want = StatusOk)
    {
        // Room for the largest growth met here: the expanding source of 100004 bytes codes to
        // about 104352, and this gives 100004 + 6250 + 64 = 106318.
        Bytes dst(src.size() + src.size() / 16 + 64);
        uint32_t len = uint32_t(dst.size());
        EXPECT_EQ(zylsEncodeLZO_8u(src.data(), uint32_t(src.size()), dst.data(), &len, state.data()), want);
        dst.resize(len);
        return dst;
    }
};

// A cap of 0 still gets a one-byte buffer, while the decoder is told 0. A wanted failure returns
// an empty vector, so such callers can ignore the result.
Bytes decodeSafe(const Bytes& s, size_t cap, StatusCode want = StatusOk)
{
    zyltest::Fenced out(cap ? cap : 1);
    uint32_t len = uint32_t(cap);
    EXPECT_EQ(zylsDecodeLZOSafe_8u(s.data(), uint32_t(s.size()), out.data(), &len), want);
    if (want != StatusOk) {
        // A refused stream must leave the length as the caller set it, not at the bytes written so
        // far.
        EXPECT_EQ(len, cap);
        return {};
    }
    return Bytes(out.data(), out.data() + len);
}

TEST(LzoEncode, StreamsOfTheFormat)
{
    // The first byte of a short literal run is 17 plus its length, so three literals give 0x14.
    // The bytes 0x11, 0, 0 end the stream.
    for (uint32_t m : {0u, 1u, 2u})
        EXPECT_EQ(LzoEncoder(m).encode({'a', 'b', 'c'}), (Bytes{0x14, 'a', 'b', 'c', 0x11, 0, 0}));
    // Empty source: nothing written, not even the end of stream.
    LzoEncoder e(0);
    Bytes dst(8, 0xCC);
    uint32_t len = 8;
    EXPECT_EQ(zylsEncodeLZO_8u(dst.data(), 0, dst.data(), &len, e.state.data()), StatusOk);
    EXPECT_EQ(len, 0u);
    EXPECT_EQ(dst[0], 0xCC);
    // Short sources: one literal run and the end of stream.
    for (size_t n : {size_t(17), size_t(25)}) {
        // One length byte, n literals and three end bytes make n + 4. The length byte is 34 for 17
        // literals and 42 for 25.
        const Bytes s(n, 'q');
        const Bytes h = LzoEncoder(n == 17 ? 0 : 2).encode(s);
        ASSERT_EQ(h.size(), n + 4);
        EXPECT_EQ(h[0], n + 17);
    }
    // Methods 0 and 1 are one compressor.
    const Bytes t = zyltest::lzData(zyltest::LzKind::Text, 20000, 2);
    EXPECT_EQ(LzoEncoder(0).encode(t), LzoEncoder(1).encode(t));
}

TEST(LzoEncode, RoundTripsAndCapacity)
{
    for (uint32_t m : {0u, 2u}) {
        // One state serves the whole list, so leftovers of an earlier source that leaked into a
        // later stream would break the round trip.
        LzoEncoder e(m);
        for (const Bytes& src : zyltest::lzInputs()) {
            const Bytes s = e.encode(src);
            ASSERT_EQ(decodeSafe(s, src.size()), src) << m << " " << src.size();
#if defined(ZYL_HAVE_LZO2)
            Bytes back(src.size() + 1);
            lzo_uint bl = back.size();
            ASSERT_EQ(lzo1x_decompress_safe(s.data(), s.size(), back.data(), &bl, nullptr), LZO_E_OK);
            back.resize(bl);
            ASSERT_EQ(back, src);
#endif
            if (src.size() > 5000)
                continue;
            // One byte short: a warning, nothing past the capacity.
            zyltest::Fenced tight(s.size() - 1);
            uint32_t len = uint32_t(s.size() - 1);
            EXPECT_EQ(zylsEncodeLZO_8u(src.data(), uint32_t(src.size()), tight.data(), &len, e.state.data()),
                      StatusWarnDstFull);
        }
    }
}

// 19 literals and a 4-byte match from far back, over and over: 24 bytes of
// stream for every 23 of source, far beyond a capacity of n + n/128 + 16.
TEST(LzoEncode, ExpandingInputStaysInsideItsCapacity)
{
    const Bytes r = zyltest::lzData(zyltest::LzKind::Random, 90000, 6);
    Bytes src;
    // Each round adds 23 bytes, so the loop ends after 4348 rounds with 100004 bytes. That uses
    // 4348 * 19 = 82612 of the 90000 random bytes; a longer source would need more of them. Until
    // the source exceeds 3000 bytes, the four match bytes are 0 to 3.
    for (size_t i = 0; src.size() < 100000; ++i) {
        src.insert(src.end(), r.begin() + long(i * 19), r.begin() + long(i * 19) + 19);
        for (int k = 0; k < 4; ++k)
            src.push_back(src.size() > 3000 ? src[src.size() - 3000] : uint8_t(k));
    }
    for (uint32_t m : {0u, 2u}) {
        LzoEncoder e(m);
        const Bytes full = e.encode(src);
        // The bound is 100004 + 781 + 16 = 100801, well under the 104352 or so that 4348 rounds of
        // 24 bytes need.
        EXPECT_GT(full.size(), src.size() + src.size() / 128 + 16);
        ASSERT_EQ(decodeSafe(full, src.size()), src);
        const uint32_t cap = uint32_t(src.size() + src.size() / 128 + 16);
        zyltest::Fenced out(cap);
        uint32_t len = cap;
        EXPECT_EQ(zylsEncodeLZO_8u(src.data(), uint32_t(src.size()), out.data(), &len, e.state.data()),
                  StatusWarnDstFull);
        EXPECT_LE(len, cap);
    }
}

TEST(LzoEncode, Checks)
{
    uint32_t size = 7;
    EXPECT_EQ(zylsEncodeLZOGetSize(0, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsEncodeLZOGetSize(2, 0, &size), StatusOk);
    EXPECT_EQ(size, 131104u);
    EXPECT_EQ(zylsEncodeLZOGetSize(3, 0, &size), StatusBadArgument);
    // An unknown method also clears the size, here from the 131104 of the call before.
    EXPECT_EQ(size, 0u);
    Bytes st(131104), b(16);
    EXPECT_EQ(zylsEncodeLZOInit_8u(0, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsEncodeLZOInit_8u(3, 0, st.data()), StatusBadArgument);
    uint32_t len = 16;
    EXPECT_EQ(zylsEncodeLZO_8u(b.data(), 4, b.data(), &len, nullptr), StatusNullPointer);
    st[0] = 1;
    EXPECT_EQ(zylsEncodeLZO_8u(b.data(), 4, b.data(), &len, st.data()), StatusBadArgument);
}

TEST(LzoDecode, Cases)
{
    // One literal, then a match of distance 1 and length 100 (M3 with an
    // extension of 100 - 33), then the end.
    const Bytes run = {0x12, 'x', 0x20, 67, 0x00, 0x00, 0x11, 0x00, 0x00};
    // 0x12 - 17 is one literal, 67 + 33 is the match length 100, and a distance field of 0 means
    // distance 1. The match therefore repeats the byte just written, for 101 bytes in all.
    EXPECT_EQ(decodeSafe(run, 101), Bytes(101, 'x'));
    // One byte too little room, then a stream cut inside its end mark. The second fails although
    // its 101 bytes of output are complete.
    decodeSafe(run, 100, StatusLzoOverrun);
    decodeSafe(Bytes(run.begin(), run.end() - 1), 101, StatusLzoOverrun);
    // A first match reaching before the output start.
    decodeSafe({0x12, 'x', 0x20 | 5, 0x04, 0x00, 0x11, 0, 0}, 100, StatusLzoOverrun);
    // The empty stream, and anything after it.
    for (const Bytes& e : {Bytes{0x11, 0, 0}, Bytes{0x11, 0, 0, 0x99, 0x42}}) {
        Bytes out(4);
        uint32_t len = 4;
        EXPECT_EQ(zylsDecodeLZOSafe_8u(e.data(), uint32_t(e.size()), out.data(), &len), StatusOk);
        EXPECT_EQ(len, 0u);
    }
    Bytes out(4);
    uint32_t len = 99;
    EXPECT_EQ(zylsDecodeLZOSafe_8u(out.data(), 0, out.data(), &len), StatusOk);
    EXPECT_EQ(len, 0u);
    // Two streams back to back decode to both outputs; the second may copy
    // from the first.
    LzoEncoder e(0);
    const Bytes a = zyltest::lzData(zyltest::LzKind::Text, 3000, 1), b = zyltest::lzData(zyltest::LzKind::Runs, 2000, 2);
    Bytes both = e.encode(a);
    const Bytes sb = e.encode(b);
    // Both streams keep their end marks, so the decoder has to carry on after the first one, at
    // output position 3000.
    both.insert(both.end(), sb.begin(), sb.end());
    Bytes ab = a;
    ab.insert(ab.end(), b.begin(), b.end());
    EXPECT_EQ(decodeSafe(both, ab.size()), ab);
    EXPECT_EQ(zylsDecodeLZOSafe_8u(nullptr, 3, out.data(), &len), StatusNullPointer);
    EXPECT_EQ(zylsDecodeLZO_8u(out.data(), 3, out.data(), nullptr), StatusNullPointer);
}

// Layout: 0x55, the count n, n ^ 0x55 as a check, the decoded total in four little-endian bytes, n
// - 1 stream sizes in the same form, then the streams. With three parts the check byte is 0x56,
// the sizes sit at offsets 7 and 11, and the streams start at 15. The last stream has no size
// entry. The count must fit in a byte.
Bytes segmented(const std::vector<Bytes>& parts, uint32_t total)
{
    LzoEncoder e(0);
    std::vector<Bytes> streams;
    for (const Bytes& p : parts)
        streams.push_back(e.encode(p));
    const uint8_t n = uint8_t(parts.size());
    Bytes s = {0x55, n, uint8_t(n ^ 0x55)};
    for (int k = 0; k < 4; ++k)
        s.push_back(uint8_t(total >> (8 * k)));
    for (size_t i = 0; i + 1 < streams.size(); ++i)
        for (int k = 0; k < 4; ++k)
            s.push_back(uint8_t(streams[i].size() >> (8 * k)));
    for (const Bytes& t : streams)
        s.insert(s.end(), t.begin(), t.end());
    return s;
}

TEST(LzoDecode, SegmentedForm)
{
    const Bytes s = segmented({{'a', 'b', 'c'}, {'d', 'e', 'f'}, {'g', 'h', 'i', 'j'}}, 10);
    for (int fast = 0; fast < 2; ++fast) {
        Bytes out(10, 0);
        uint32_t len = 10;
        EXPECT_EQ((fast ? zylsDecodeLZO_8u : zylsDecodeLZOSafe_8u)(s.data(), uint32_t(s.size()), out.data(), &len),
                  StatusOk);
        EXPECT_EQ(len, 10u);
        EXPECT_EQ(out, (Bytes{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j'}));
    }
    // A total beyond the capacity, and segment sizes whose sum wraps 32 bits.
    Bytes out(10);
    uint32_t len = 9;
    EXPECT_EQ(zylsDecodeLZOSafe_8u(s.data(), uint32_t(s.size()), out.data(), &len), StatusLzoOverrun);
    EXPECT_EQ(len, 9u);
    // The second size, at offset 11, becomes 0xFFFFFFFF. Added to the first stream's 7 bytes in 32
    // bits it gives 6, which a plain comparison with the input size would let through.
    Bytes wrap = segmented({{'a', 'b', 'c'}, {'d', 'e', 'f'}, {'g', 'h', 'i', 'j'}}, 10);
    for (int k = 0; k < 4; ++k)
        wrap[11 + size_t(k)] = 0xFF;
    len = 10;
    EXPECT_EQ(zylsDecodeLZOSafe_8u(wrap.data(), uint32_t(wrap.size()), out.data(), &len), StatusLzoOverrun);
    EXPECT_EQ(zylsDecodeLZO_8u(wrap.data(), uint32_t(wrap.size()), out.data(), &len), StatusLzoOverrun);
    // The magic byte alone does not make a segmented input: a literal run
    // of 68 bytes (first byte 0x55) starting 3, 0.
    Bytes fake = {0x55, 3, 0};
    for (int i = 2; i < 68; ++i)
        fake.push_back(uint8_t(i));
    // 0x55 is 85, so the run holds 85 - 17 = 68 literals: 3, 0 and the values 2 to 67. A count of
    // 3 would need the check byte 0x56, so the 0 rules out the segmented form.
    const Bytes lits(fake.begin() + 1, fake.end());
    fake.insert(fake.end(), {0x11, 0, 0});
    EXPECT_EQ(decodeSafe(fake, 68), lits);
}

TEST(LzoDecode, FastDecoderOnGoodAndBadStreams)
{
    LzoEncoder e(2);
    for (const Bytes& src : zyltest::lzInputs()) {
        const Bytes s = e.encode(src);
        Bytes out(src.size() + 64);
        uint32_t len = uint32_t(src.size());
        ASSERT_EQ(zylsDecodeLZO_8u(s.data(), uint32_t(s.size()), out.data(), &len), StatusOk);
        out.resize(len);
        ASSERT_EQ(out, src);
    }
    // Mutated streams: always success, never outside the buffers.
    auto& g = zyltest::rng();
    const Bytes s = e.encode(zyltest::lzData(zyltest::LzKind::Mixed, 6000, 5));
    for (int trial = 0; trial < 2000; ++trial) {
        // Up to three bytes are overwritten, then the stream is cut to between one byte and its
        // full size, so it can end inside a token.
        Bytes b = s;
        for (int k = 0; k < 3; ++k)
            b[g() % b.size()] = uint8_t(g());
        b.resize(1 + g() % b.size());
        zyltest::Fenced in(b.size());
        std::memcpy(in.data(), b.data(), b.size());
        const uint32_t cap = 1 + uint32_t(g() % 7000);
        zyltest::Fenced out(cap);
        uint32_t len = cap;
        ASSERT_EQ(zylsDecodeLZO_8u(in.data(), uint32_t(b.size()), out.data(), &len), StatusOk);
        ASSERT_LE(len, cap);
        // The fast decoder has replaced len with its output size, so the capacity must be set
        // again.
        len = cap;
        const StatusCode st = zylsDecodeLZOSafe_8u(in.data(), uint32_t(b.size()), out.data(), &len);
        ASSERT_TRUE(st == StatusOk || st == StatusLzoOverrun);
    }
}

#if defined(ZYL_HAVE_LZO2)
TEST(LzoPeer, ReferenceStreamsDecodeWithOurs)
{
    ASSERT_EQ(lzo_init(), LZO_E_OK);
    Bytes wrk(LZO1X_999_MEM_COMPRESS);
    for (const Bytes& src : zyltest::lzInputs()) {
        for (int best = 0; best < 2; ++best) {
            if (best && src.size() > 70000)
                continue;
            // The lzo2 compressors treat len purely as an output and cannot be told a capacity, so
            // the buffer has to cover their worst case.
            Bytes s(src.size() + src.size() / 16 + 67);
            lzo_uint len = s.size();
            ASSERT_EQ(best ? lzo1x_999_compress(src.data(), src.size(), s.data(), &len, wrk.data())
                           : lzo1x_1_compress(src.data(), src.size(), s.data(), &len, wrk.data()),
                      LZO_E_OK);
            s.resize(len);
            ASSERT_EQ(decodeSafe(s, src.size()), src) << best << " " << src.size();
            Bytes out(src.size());
            uint32_t ol = uint32_t(src.size());
            ASSERT_EQ(zylsDecodeLZO_8u(s.data(), uint32_t(s.size()), out.data(), &ol), StatusOk);
            ASSERT_EQ(out, src);
        }
    }
}
#endif

} // namespace
