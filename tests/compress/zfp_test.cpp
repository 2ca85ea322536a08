/*
 * Checks the coder for blocks of 4 x 4 x 4 floats: exact bit counts, argument checks, round trips,
 * buffer ends and independence from the caller's floating-point settings. Coder sets up an
 * encoding state over its own buffer; tests then encode blocks one by one, flush, and read the
 * result with a separate decoding state. Init has to come before the parameters, and both before
 * the first block. The decoder must be given the same parameters, as the tests never find them in
 * the stream. With ZYL_HAVE_ZFP defined, streams and decoded values are also compared with libzfp.
 */
#include "zylcompress.h"

#include "common/fenced.h"
#include "common/test_data.h"

#include <gtest/gtest.h>
#include <immintrin.h>
#if defined(ZYL_HAVE_ZFP)
#include <zfp.h>
#endif

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

// The limits for one block, in the order of the Set calls: least and most bits, most bit planes,
// and the exponent of the lowest plane kept.
struct Params {
    int minBits, maxBits, maxPrec, minExp;
};
// The last three rows mix the limits: all four at work together, a bare cap of 137 bits that cuts
// blocks short, and a single plane padded up to 1000 bits.
const Params kParams[] = {
    {0, 4171, 64, -10740}, // set-up defaults: every plane
    {640, 640, 64, -10740}, // fixed rate
    {0, 4171, 12, -10740},  // fixed precision
    {0, 4171, 64, -12},     // fixed accuracy
    {100, 300, 20, -30},
    {0, 137, 64, -10740},
    {1000, 4171, 1, -10740},
};

// Blocks of many kinds: smooth, noisy, sparse, one value, mixed signs and
// exponents from 2^-90 to 2^100, and zeros.
std::vector<std::vector<float>> zfpBlocks(int count)
{
    std::vector<std::vector<float>> v;
    // The fixed seed gives the same blocks on each run, and a shorter list is the beginning of a
    // longer one.
    std::mt19937_64 g(99);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int b = 0; b < count; ++b) {
        std::vector<float> x(64);
        const int kind = b % 6;
        // Exponents run from -90 to 99. The scale is drawn even for the kinds that do not use it.
        const double scale = std::ldexp(1.0, int(g() % 190) - 90);
        for (int i = 0; i < 64; ++i) {
            // x runs fastest: i = 27 is x 3, y 2, z 1, as 16 + 8 + 3 = 27.
            const int ix = i % 4, iy = (i / 4) % 4, iz = i / 16;
            switch (kind) {
            case 0: x[size_t(i)] = float(scale * (ix + 2 * iy - iz + 0.1 * u(g))); break;
            case 1: x[size_t(i)] = float(scale * u(g)); break;
            case 2: x[size_t(i)] = g() % 5 == 0 ? float(scale * u(g)) : 0.0f; break;
            case 3: x[size_t(i)] = 1.0f; break;
            case 4: x[size_t(i)] = float(std::sin(ix * 0.7 + iy * 1.3) * std::exp(iz) * scale); break;
            default: x[size_t(i)] = 0.0f; break;
            }
        }
        v.push_back(x);
    }
    return v;
}

// Encoding calls receive just the state, so the state must lead to buf. Resizing buf, or copying a
// Coder and dropping the original, would leave the state pointing at the wrong memory.
struct Coder {
    std::vector<uint8_t> state = std::vector<uint8_t>(576);
    std::vector<uint8_t> buf;
    explicit Coder(size_t bytes, const Params& p) : buf(bytes, 0)
    {
        EXPECT_EQ(zylsEncodeZfpInit_32f(buf.data(), int(bytes), state.data()), StatusOk);
        EXPECT_EQ(zylsEncodeZfpSet_32f(p.minBits, p.maxBits, p.maxPrec, p.minExp, state.data()), StatusOk);
    }
    uint64_t bits() const
    {
        uint64_t b = 0;
        zylsEncodeZfpGetCompressedBitSize_32f(state.data(), &b);
        return b;
    }
};

TEST(Zfp, EdgeCasesOfTheStream)
{
    Coder c(64, kParams[0]);
    int size = -1;
    EXPECT_EQ(zylsEncodeZfpGetCompressedSize_32f(c.state.data(), &size), StatusOk);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(c.bits(), 0u);
    const float zero[64] = {};
    // Steps are in bytes: 16 from row to row and 64 from plane to plane is a densely packed block.
    // An all-zero block costs a single 0 bit.
    ASSERT_EQ(zylsEncodeZfp444_32f(zero, 16, 64, c.state.data()), StatusOk);
    EXPECT_EQ(c.bits(), 1u);
    ASSERT_EQ(zylsEncodeZfpFlush_32f(c.state.data()), StatusOk);
    zylsEncodeZfpGetCompressedSize_32f(c.state.data(), &size);
    // The flush pads to a whole 64-bit word, so one bit becomes 8 bytes, and the bit position
    // moves with it.
    EXPECT_EQ(size, 8);
    EXPECT_EQ(c.bits(), 64u);
    // Ones: the flag 1, then emax + 127 = 128.
    Coder o(1024, kParams[0]);
    std::vector<float> ones(64, 1.0f);
    ASSERT_EQ(zylsEncodeZfp444_32f(ones.data(), 16, 64, o.state.data()), StatusOk);
    zylsEncodeZfpFlush_32f(o.state.data());
    // Bit 0 is the flag and bits 1 to 8 hold 128, whose one set bit comes last and lands in the
    // next byte: 1 | 128 << 1 = 0x101.
    EXPECT_EQ(o.buf[0], 0x01);
    EXPECT_EQ(o.buf[1] & 1, 1) << "emax + 127 = 128 least significant bit first";
    EXPECT_EQ((o.buf[0] | (o.buf[1] << 8)) & 0x1FF, 0x101);
    // Flush with 3 bytes of room and 20 pending bits; with 2 bytes.
    for (int room : {3, 2}) {
        std::vector<uint8_t> st(576), big(8 + size_t(room));
        zylsEncodeZfpInit_32f(big.data(), 8 + room, st.data());
        // An empty block padded to 84 bits: one word stored, 20 bits pending.
        zylsEncodeZfpSet_32f(84, 84, 64, -10740, st.data());
        ASSERT_EQ(zylsEncodeZfp444_32f(zero, 16, 64, st.data()), StatusOk);
        uint64_t bits = 0;
        zylsEncodeZfpGetCompressedBitSize_32f(st.data(), &bits);
        ASSERT_EQ(bits, 84u);
        // 84 - 64 = 20 pending bits need 3 bytes. With 2 bytes the flush reports the limit, yet
        // the size afterwards is the full buffer of 10.
        EXPECT_EQ(zylsEncodeZfpFlush_32f(st.data()), room == 3 ? StatusOk : StatusLimitReached);
        zylsEncodeZfpGetCompressedSize_32f(st.data(), &size);
        EXPECT_EQ(size, 8 + room);
    }
    std::vector<uint8_t> st(576), b(8);
    zylsEncodeZfpInit_32f(b.data(), 8, st.data());
    double accs[] = {0.001, 1.0, 0.0, -1.0, 1e-310, INFINITY};
    // The exponent is that of the largest power of two not above the accuracy: 2^-10 is about
    // 0.00098, so 0.001 gives -10. Zero and negative values switch the limit off with -10740. The
    // last two equal the exponent field of the double less 1023: the subnormal 1e-310 has field 0
    // and gives -1023, infinity has 2047 and gives 1024.
    int want[] = {-10, 0, -10740, -10740, -1023, 1024};
    for (int i = 0; i < 6; ++i) {
        ASSERT_EQ(zylsEncodeZfpSetAccuracy_32f(accs[i], st.data()), StatusOk);
        int32_t minExp;
        // Reads the minimum exponent straight from the state, so this test depends on its place at
        // byte 16.
        std::memcpy(&minExp, st.data() + 16, 4);
        EXPECT_EQ(minExp, want[i]) << accs[i];
    }
    EXPECT_EQ(zylsEncodeZfpInit_32f(b.data(), 0, st.data()), StatusBadSize);
    // A length that does not fit in 32 bits. The buffer really has 8 bytes, so nothing may be
    // encoded after this.
    EXPECT_EQ(zylsEncodeZfpInitLong_32f(b.data(), uint64_t(1) << 32, st.data()), StatusOk);
    EXPECT_EQ(zylsEncodeZfpInitLong_32f(b.data(), 0, st.data()), StatusBadSize);
}

TEST(Zfp, ArgumentChecks)
{
    std::vector<uint8_t> st(576, 0), b(64);
    float v[64] = {};
    int size = 0;
    uint64_t s64 = 0;
    EXPECT_EQ(zylsEncodeZfpGetStateSize_32f(&size), StatusOk);
    EXPECT_EQ(size, 576);
    EXPECT_EQ(zylsDecodeZfpGetStateSize_32f(nullptr), StatusNullPointer);
    EXPECT_EQ(zylsEncodeZfpInit_32f(nullptr, 8, st.data()), StatusNullPointer);
    EXPECT_EQ(zylsEncodeZfpInit_32f(b.data(), -1, st.data()), StatusBadSize);
    // A zeroed state that never saw Init is refused with StatusBadContext. Null pointers are
    // reported first: the same state with a null block gives StatusNullPointer.
    EXPECT_EQ(zylsEncodeZfpSet_32f(0, 1, 2, 3, st.data()), StatusBadContext);
    EXPECT_EQ(zylsEncodeZfpSetAccuracy_32f(1, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsEncodeZfpFlush_32f(st.data()), StatusBadContext);
    EXPECT_EQ(zylsEncodeZfp444_32f(v, 16, 64, st.data()), StatusBadContext);
    EXPECT_EQ(zylsEncodeZfp444_32f(nullptr, 16, 64, st.data()), StatusNullPointer);
    EXPECT_EQ(zylsDecodeZfp444_32f(st.data(), v, 16, 64), StatusBadContext);
    EXPECT_EQ(zylsDecodeZfp444_32f(st.data(), nullptr, 16, 64), StatusNullPointer);
    EXPECT_EQ(zylsEncodeZfpGetCompressedSizeLong_32f(st.data(), &s64), StatusBadContext);
    EXPECT_EQ(zylsDecodeZfpGetDecompressedSize_32f(st.data(), nullptr), StatusNullPointer);
}

TEST(Zfp, RoundTripStepsAndPositions)
{
    const auto blocks = zfpBlocks(60);
    for (const Params& p : kParams) {
        // At most 4171 bits per block are 522 bytes, so 600 for each leaves room for the final
        // padding too.
        Coder c(blocks.size() * 600 + 64, p);
        std::vector<uint64_t> ends;
        // Rows 5 floats apart, planes 23 apart: the steps are the caller's.
        std::vector<float> grid(4 * 23 + 16);
        for (const auto& b : blocks) {
            for (int z = 0; z < 4; ++z)
                for (int y = 0; y < 4; ++y)
                    std::memcpy(&grid[size_t(z * 23 + y * 5)], &b[size_t(z * 16 + y * 4)], 16);
            // 20 bytes are 5 floats and 92 bytes are 23, matching the gaps of the grid.
            ASSERT_EQ(zylsEncodeZfp444_32f(grid.data(), 20, 92, c.state.data()), StatusOk);
            ends.push_back(c.bits());
        }
        ASSERT_EQ(zylsEncodeZfpFlush_32f(c.state.data()), StatusOk);
        if (p.minBits == p.maxBits) {
            // At a fixed rate a block takes exactly its share, here 640 bits.
            EXPECT_EQ(ends[0], uint64_t(p.maxBits));
        }
        std::vector<uint8_t> ds(576);
        int csize = 0;
        zylsEncodeZfpGetCompressedSize_32f(c.state.data(), &csize);
        ASSERT_EQ(zylsDecodeZfpInit_32f(c.buf.data(), csize, ds.data()), StatusOk);
        ASSERT_EQ(zylsDecodeZfpSet_32f(p.minBits, p.maxBits, p.maxPrec, p.minExp, ds.data()), StatusOk);
        for (size_t k = 0; k < blocks.size(); ++k) {
            std::vector<float> out(4 * 23 + 16, -9.0f);
            ASSERT_EQ(zylsDecodeZfp444_32f(ds.data(), out.data(), 20, 92), StatusOk);
            uint64_t pos;
            zylsDecodeZfpGetDecompressedSizeLong_32f(ds.data(), &pos);
            int32_t left;
            std::memcpy(&left, ds.data() + 20, 4);
            // pos counts the bytes fetched from the stream and left the fetched bits not yet used,
            // kept at byte 20 of the state. With 16 bytes fetched and 44 bits left, 128 - 44 = 84
            // bits are used. Comparing after each block catches a drift at the block where it
            // begins.
            EXPECT_EQ(pos * 8 - uint64_t(left), ends[k]) << "the decoder reads what the encoder wrote";
            float m = 0;
            for (float x : blocks[k])
                m = std::max(m, std::fabs(x));
            for (int z = 0; z < 4; ++z)
                for (int y = 0; y < 4; ++y)
                    for (int x = 0; x < 4; ++x) {
                        const float want = blocks[k][size_t(16 * z + 4 * y + x)];
                        const float got = out[size_t(z * 23 + y * 5 + x)];
                        // The other rows drop data on purpose, so for them this test checks
                        // positions and not values. For a zero block m is 0, and the result has to
                        // be exactly zero.
                        if (p.maxBits == 4171 && p.maxPrec == 64 && p.minExp == -10740) {
                            EXPECT_LE(std::fabs(got - want), m * 1e-6f) << k;
                        }
                    }
            // Row 0 fills floats 0 to 3 and row 1 starts at 5, so float 4 must keep its filler.
            EXPECT_EQ(out[4], -9.0f) << "nothing between the rows";
        }
    }
}

// The decoding side's Long set-up and accuracy setting are the encoding
// side's operations: the same state bytes from the same start, and a stream
// coded at an accuracy decodes through them as through the four parameters.
TEST(Zfp, DecodingSideLongSetUpAndAccuracy)
{
    std::vector<uint8_t> buf(4096);
    for (uint64_t len : {uint64_t(1), uint64_t(8), uint64_t(1000), uint64_t(1) << 32, uint64_t(0)}) {
        // The same filler on both sides lets whole states be compared, including bytes that a
        // refused set-up leaves alone.
        std::vector<uint8_t> es(576, 0x3C), ds(576, 0x3C);
        const StatusCode se = zylsEncodeZfpInitLong_32f(buf.data(), len, es.data());
        EXPECT_EQ(zylsDecodeZfpInitLong_32f(buf.data(), len, ds.data()), se) << len;
        EXPECT_EQ(se, len ? StatusOk : StatusBadSize) << len;
        EXPECT_EQ(es, ds) << len;
        if (se != StatusOk)
            continue;
        // NaN is here for equality of the two sides; no particular exponent is expected for it.
        for (double acc : {0.001, 1.0, 0.0, -1.0, 1e-310, double(INFINITY), double(NAN)}) {
            ASSERT_EQ(zylsEncodeZfpSetAccuracy_32f(acc, es.data()), StatusOk);
            ASSERT_EQ(zylsDecodeZfpSetAccuracy_32f(acc, ds.data()), StatusOk);
            EXPECT_EQ(es, ds) << len << " " << acc;
        }
    }
    std::vector<uint8_t> blank(576, 0);
    EXPECT_EQ(zylsDecodeZfpSetAccuracy_32f(0.5, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsDecodeZfpSetAccuracy_32f(0.5, blank.data()), StatusBadContext);
    EXPECT_EQ(zylsDecodeZfpInitLong_32f(nullptr, 8, blank.data()), StatusNullPointer);
    // Refused calls must not have written to the state.
    EXPECT_EQ(blank, std::vector<uint8_t>(576, 0));

    const double acc = std::ldexp(1.0, -10);
    const auto blocks = zfpBlocks(24);
    std::vector<uint8_t> es(576), stream(blocks.size() * 600 + 64);
    ASSERT_EQ(zylsEncodeZfpInitLong_32f(stream.data(), stream.size(), es.data()), StatusOk);
    ASSERT_EQ(zylsEncodeZfpSetAccuracy_32f(acc, es.data()), StatusOk);
    for (const auto& b : blocks)
        ASSERT_EQ(zylsEncodeZfp444_32f(b.data(), 16, 64, es.data()), StatusOk);
    ASSERT_EQ(zylsEncodeZfpFlush_32f(es.data()), StatusOk);
    std::vector<uint8_t> viaAcc(576), viaSet(576);
    ASSERT_EQ(zylsDecodeZfpInitLong_32f(stream.data(), stream.size(), viaAcc.data()), StatusOk);
    ASSERT_EQ(zylsDecodeZfpSetAccuracy_32f(acc, viaAcc.data()), StatusOk);
    ASSERT_EQ(zylsDecodeZfpInit_32f(stream.data(), int(stream.size()), viaSet.data()), StatusOk);
    // An accuracy of 2^-10 stands for a minimum exponent of -10 with the other limits at their
    // defaults.
    ASSERT_EQ(zylsDecodeZfpSet_32f(0, 4171, 64, -10, viaSet.data()), StatusOk);
    for (const auto& b : blocks) {
        std::vector<float> a(64), c(64);
        ASSERT_EQ(zylsDecodeZfp444_32f(viaAcc.data(), a.data(), 16, 64), StatusOk);
        ASSERT_EQ(zylsDecodeZfp444_32f(viaSet.data(), c.data(), 16, 64), StatusOk);
        EXPECT_EQ(std::memcmp(a.data(), c.data(), 256), 0);
        float m = 0;
        for (float x : b)
            m = std::max(m, std::fabs(x));
        // For large blocks the precision of a float outweighs the accuracy asked for: at m = 1e6
        // the bound is 1.0 instead of 4 * 2^-10, about 0.004.
        for (int i = 0; i < 64; ++i)
            EXPECT_LE(std::fabs(a[size_t(i)] - b[size_t(i)]), std::max(4 * acc, 1e-6 * m)) << i;
    }
    uint64_t used = 0, wrote = 0;
    zylsDecodeZfpGetDecompressedSizeLong_32f(viaAcc.data(), &used);
    zylsEncodeZfpGetCompressedSizeLong_32f(es.data(), &wrote);
    // The decoder must not have fetched more than the flushed stream holds.
    EXPECT_LE(used, wrote);
}

TEST(Zfp, TinyBlocksDecodeToZeros)
{
    std::vector<float> tiny(64);
    // Values from 2^-100 to just below 2^-99. They are not zero, so the zeros expected below come
    // from the coding; the output starts as ones to show that it is written.
    for (int i = 0; i < 64; ++i)
        tiny[size_t(i)] = std::ldexp(1.0f + i / 64.0f, -100);
    Coder c(1024, kParams[0]);
    ASSERT_EQ(zylsEncodeZfp444_32f(tiny.data(), 16, 64, c.state.data()), StatusOk);
    zylsEncodeZfpFlush_32f(c.state.data());
    std::vector<uint8_t> ds(576);
    zylsDecodeZfpInit_32f(c.buf.data(), 1024, ds.data());
    std::vector<float> out(64, 1.0f);
    ASSERT_EQ(zylsDecodeZfp444_32f(ds.data(), out.data(), 16, 64), StatusOk);
    for (float x : out)
        EXPECT_EQ(x, 0.0f);
}

TEST(Zfp, BufferEndsAreKept)
{
    // An 8-byte buffer: the block that completes the first word succeeds,
    // the next completed word fails.
    std::vector<uint8_t> st(576), b(8);
    zylsEncodeZfpInit_32f(b.data(), 8, st.data());
    // Padded blocks of 40 bits end at 40, 80, 120 and 160. Bit 64 is passed in the second block
    // and bit 128 in the fourth, which is where a second word would need room.
    zylsEncodeZfpSet_32f(40, 40, 64, -10740, st.data());
    const float zero[64] = {};
    EXPECT_EQ(zylsEncodeZfp444_32f(zero, 16, 64, st.data()), StatusOk);
    EXPECT_EQ(zylsEncodeZfp444_32f(zero, 16, 64, st.data()), StatusOk) << "completes the first word";
    EXPECT_EQ(zylsEncodeZfp444_32f(zero, 16, 64, st.data()), StatusOk) << "120 bits";
    EXPECT_EQ(zylsEncodeZfp444_32f(zero, 16, 64, st.data()), StatusLimitReached) << "the second word";
    // Parameters outside their ranges never move the coder past the buffer:
    // padding beyond the most bits, negative counts, decoding past the end.
    const auto blocks = zfpBlocks(12);
    // In turn: a minimum above the maximum, a negative maximum, negative minimum and precision,
    // and a precision above 64.
    for (Params p : {Params{5000, 100, 64, -10740}, Params{0, -5000, 64, -10740}, Params{-7, 9, -3, 0},
                     Params{300, 4171, 200, -10740}}) {
        // Several lengths are not multiples of 8, so a whole word at the end would not fit.
        for (size_t len : {size_t(1), size_t(7), size_t(8), size_t(100), size_t(700)}) {
            zyltest::Fenced f(len);
            std::vector<uint8_t> es(576);
            zylsEncodeZfpInit_32f(f.data(), int(len), es.data());
            zylsEncodeZfpSet_32f(p.minBits, p.maxBits, p.maxPrec, p.minExp, es.data());
            for (const auto& blk : blocks)
                if (zylsEncodeZfp444_32f(blk.data(), 16, 64, es.data()) != StatusOk)
                    break;
            zylsEncodeZfpFlush_32f(es.data());
            std::vector<uint8_t> ds(576);
            zylsDecodeZfpInit_32f(f.data(), int(len), ds.data());
            zylsDecodeZfpSet_32f(p.minBits, p.maxBits, p.maxPrec, p.minExp, ds.data());
            std::vector<float> out(64);
            // Twenty reads for at most twelve blocks written push the decoder beyond the data.
            // Statuses merely end the loops; the fence is what matters here.
            for (int k = 0; k < 20; ++k)
                if (zylsDecodeZfp444_32f(ds.data(), out.data(), 16, 64) != StatusOk)
                    break;
        }
    }
}

// The caller's rounding mode, flush-to-zero and denormals-are-zero change
// no bit, and the caller's register comes back as it was.
TEST(Zfp, FixedFloatingPointEnvironment)
{
    const auto blocks = zfpBlocks(30);
    std::vector<float> sub(64);
    for (int i = 0; i < 64; ++i)
        sub[size_t(i)] = std::ldexp(float(i + 1), -100) * (i % 2 ? 1.0f : 1e10f);
    auto run = [&](uint32_t csr, std::vector<uint8_t>& stream, std::vector<float>& dec) {
        Coder c(60000, kParams[0]);
        const uint32_t saved = _mm_getcsr();
        _mm_setcsr(csr);
        for (const auto& b : blocks)
            zylsEncodeZfp444_32f(b.data(), 16, 64, c.state.data());
        zylsEncodeZfp444_32f(sub.data(), 16, 64, c.state.data());
        zylsEncodeZfpFlush_32f(c.state.data());
        std::vector<uint8_t> ds(576);
        zylsDecodeZfpInit_32f(c.buf.data(), 60000, ds.data());
        dec.assign(64 * (blocks.size() + 1), 0.0f);
        for (size_t k = 0; k <= blocks.size(); ++k)
            zylsDecodeZfp444_32f(ds.data(), dec.data() + 64 * k, 16, 64);
        // Read before the saved value goes back, and compared afterwards so that a failure cannot
        // leave the test's own settings changed. Equality covers the sticky exception flags as
        // well as the modes.
        const uint32_t after = _mm_getcsr();
        _mm_setcsr(saved);
        EXPECT_EQ(after, csr);
        stream = c.buf;
    };
    std::vector<uint8_t> s0, s1;
    std::vector<float> d0, d1;
    run(0x1F80, s0, d0);
    // 0x1F80 is the usual default: exceptions masked, rounding to nearest. The additions are
    // rounding toward zero (0x6000), flush-to-zero (0x8000) and denormals-are-zero (0x0040).
    run(0x1F80 | 0x6000 | 0x8000 | 0x0040, s1, d1);
    EXPECT_EQ(s0, s1);
    EXPECT_EQ(std::memcmp(d0.data(), d1.data(), d0.size() * 4), 0);
}

#if defined(ZYL_HAVE_ZFP)
// Streams and decoded values bit for bit against libzfp's fixed-parameter
// coding, for blocks whose exponent is above -97 (below, this library's
// rule scales differently and decodes to zeros). libzfp may be built with
// narrower stream words: the bits are the same, only its flush pads less.
TEST(ZfpOracle, BitExactAgainstLibzfp)
{
    const auto blocks = zfpBlocks(300);
    for (const Params& p : kParams) {
        const size_t bytes = blocks.size() * 600 + 64;
        Coder c(bytes, p);
        std::vector<uint8_t> ref(bytes, 0);
        bitstream* bs = stream_open(ref.data(), bytes);
        zfp_stream* zs = zfp_stream_open(bs);
        // libzfp reads a minimum exponent below -1074 as its reversible mode;
        // for single precision -1074 codes the same planes as -10740.
        zfp_stream_set_params(zs, unsigned(p.minBits), unsigned(p.maxBits), unsigned(p.maxPrec),
                              p.minExp < -1074 ? -1074 : p.minExp);
        for (const auto& b : blocks) {
            ASSERT_EQ(zylsEncodeZfp444_32f(b.data(), 16, 64, c.state.data()), StatusOk);
            zfp_encode_block_float_3(zs, b.data());
        }
        zfp_stream_flush(zs);
        zylsEncodeZfpFlush_32f(c.state.data());
        const size_t refSize = stream_size(bs);
        int size = 0;
        zylsEncodeZfpGetCompressedSize_32f(c.state.data(), &size);
        // Our flush fills 8-byte words, so the reference size is rounded up before comparing: 13
        // would become 16. The extra bytes have to be zero.
        ASSERT_EQ(size_t(size), (refSize + 7) & ~size_t(7))
            << p.minBits << " " << p.maxBits << " " << p.maxPrec << " " << p.minExp;
        EXPECT_EQ(std::memcmp(c.buf.data(), ref.data(), refSize), 0);
        for (size_t i = refSize; i < size_t(size); ++i)
            EXPECT_EQ(c.buf[i], 0);
        // Decode the same stream with both.
        zfp_stream_rewind(zs);
        std::vector<uint8_t> ds(576);
        zylsDecodeZfpInit_32f(c.buf.data(), size, ds.data());
        zylsDecodeZfpSet_32f(p.minBits, p.maxBits, p.maxPrec, p.minExp, ds.data());
        for (size_t k = 0; k < blocks.size(); ++k) {
            float a[64], b[64];
            ASSERT_EQ(zylsDecodeZfp444_32f(ds.data(), a, 16, 64), StatusOk);
            zfp_decode_block_float_3(zs, b);
            ASSERT_EQ(std::memcmp(a, b, sizeof a), 0) << "block " << k;
        }
        // Closing the zfp stream does not close the bit stream, which needs its own call; the
        // memory itself belongs to ref.
        zfp_stream_close(zs);
        stream_close(bs);
    }
}
#endif

} // namespace
