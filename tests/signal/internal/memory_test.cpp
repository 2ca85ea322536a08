// The byte-range workers, with the cache answer set by the test.
#include "signal/frame/length64.h"
#include "signal/memory/memory.h"

#include "common/core_spy.h"
#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

using zyltest::CacheAnswer;
using zyltest::cacheQueries;
using zyltest::randomVector;

namespace {

// A destination whose page offset lies `shift` bytes above the source's.
uint8_t* atPageShift(std::vector<uint8_t>& dst, const uint8_t* src, int shift)
{
    // The low 12 bits of an address are its position inside a 4096-byte page.
    const uintptr_t s = reinterpret_cast<uintptr_t>(src) & 4095;
    const uintptr_t d = reinterpret_cast<uintptr_t>(dst.data()) & 4095;
    // The difference may drop below zero; unsigned wrap-around and the mask bring it back into 0
    // to 4095. With the source at offset 4000, dst at 100 and shift 200, 4100 & 4095 is 4, so the
    // result sits at offset 104, which is 4200 modulo 4096. The result can lie 4095 bytes into
    // dst, so dst needs that much room beyond the copied length.
    return dst.data() + ((s + shift - d) & 4095);
}

} // namespace

TEST(CopyBytes, CacheQueryOnlyAboveFourMiB)
{
    const auto src = randomVector<uint8_t>(4194305);
    std::vector<uint8_t> dst(4194305 + 64);
    // 4194304 is 4 << 20, so the last two lengths differ by one byte and pin the limit exactly.
    // The querying length comes last, so its query cannot disturb the zero counts expected before
    // it.
    for (auto [n, queried] : {std::pair{32767, false}, std::pair{4194304, false}, std::pair{4194305, true}}) {
        CacheAnswer answer(StatusOk, 1 << 30);
        ownsCopyBytes(src.data(), dst.data(), n);
        EXPECT_EQ(cacheQueries() > 0, queried) << n;
        EXPECT_EQ(std::memcmp(dst.data(), src.data(), n), 0) << n;
    }
}

TEST(CopyBytes, EveryPathIsExact)
{
    // Page offsets 100 apart run the backward path, 200 apart the string
    // path; a reported size of 0 makes a 5 MiB copy stream, a failing query
    // keeps it on the cached paths.
    const auto src = randomVector<uint8_t>((5 << 20) + 100);
    for (const auto& [status, size] : {std::pair{StatusOk, 0}, std::pair{StatusOk, 1 << 30},
                                      std::pair{StatusNotSupported, 0}}) {
        CacheAnswer answer(status, size);
        // 40000 is a multiple of 32 and 40001 leaves one byte over. Both stay below 4 MiB, while
        // the third length is above it and so depends on the reported cache size.
        for (int n : {40000, 40001, (5 << 20) + 37}) {
            // Page offsets wrap at 4096, so shift 4095 means one byte below the source's offset.
            for (int shift : {0, 1, 100, 159, 160, 200, 4095}) {
                for (int srcOff : {0, 3, 32}) {
                    // The page shift uses up at most 4095 bytes, so zeroed bytes remain after the
                    // range for the check of d[n].
                    std::vector<uint8_t> dst(n + 8192, 0);
                    uint8_t* d = atPageShift(dst, src.data() + srcOff, shift);
                    ASSERT_EQ(ownsCopyBytes(src.data() + srcOff, d, n), d);
                    ASSERT_EQ(std::memcmp(d, src.data() + srcOff, n), 0)
                        << "n " << n << " shift " << shift << " status " << status << " size " << size;
                    ASSERT_EQ(d[n], 0) << "no byte past the range";
                }
            }
        }
    }
}

TEST(CopyKernel, SmallAndUnaligned)
{
    const auto src = randomVector<uint8_t>(20000);
    for (int n = 1; n <= 600; ++n) {
        for (int off : {0, 1, 17, 31}) {
            // The copy starts at index 3, so bytes 2 and n + 3 are the direct neighbours of the
            // range and must keep 0xCC.
            std::vector<uint8_t> dst(n + 70, 0xCC);
            ownsCopyKernel_8u(src.data() + off, dst.data() + 3, n);
            ASSERT_EQ(std::memcmp(dst.data() + 3, src.data() + off, n), 0) << n;
            ASSERT_EQ(dst[2], 0xCC);
            ASSERT_EQ(dst[n + 3], 0xCC) << n;
        }
    }
}

TEST(MoveBytes, EveryOverlap)
{
    for (int n : {1, 5, 31, 32, 33, 127, 128, 129, 255, 256, 257, 300, 16383, 16384, 32767, 32768, 70000}) {
        // A negative shift puts the destination below the source, a positive one above it. Where
        // the ranges overlap, a plain copy in the wrong direction would read bytes it has already
        // overwritten.
        for (int shift : {-257, -256, -64, -33, -32, -1, 0, 1, 2, 31, 32, 33, 64, 255, 256, 257}) {
            // The lowest start is 300 - 257 = 43 and the furthest end is n + 317 + 257 = n + 574,
            // both inside the n + 700 bytes.
            for (int base : {300, 301, 317}) {
                auto buf = randomVector<uint8_t>(n + 700);
                auto want = buf;
                // memmove takes the destination first, ownsMoveBytes the source first.
                std::memmove(want.data() + base + shift, want.data() + base, n);
                ownsMoveBytes(buf.data() + base, buf.data() + base + shift, n);
                // Comparing the whole buffers also catches a write outside the moved range.
                ASSERT_EQ(buf, want) << "n " << n << " shift " << shift << " base " << base;
            }
        }
    }
}

TEST(Fills, PatternsAtEveryAlignment)
{
    // Steps by 1 up to 70 and then by 23, which lands exactly on 300.
    for (int n = 1; n <= 300; n += (n < 70 ? 1 : 23)) {
        for (int off = 0; off < 16; ++off) {
            // The widest element takes 16 bytes; the other 64 bytes hold the offset of up to 15
            // and the guard after the last element.
            std::vector<uint8_t> buf(n * 16 + 64, 0xEE);
            uint8_t* d = buf.data() + off;
            ownsFillKernel_8u(0x3C, d, n);
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(d[i], 0x3C);
            ASSERT_EQ(d[n], 0xEE);

            // Putting 0xEE back before the next width keeps the previous pattern out of the new
            // elements and their guard.
            std::fill(buf.begin(), buf.end(), 0xEE);
            ownsFillKernel_16s(0xBEEF, d, n);
            for (int i = 0; i < n; ++i) {
                uint16_t v;
                // d can be an odd address, so the value is copied out and not read through a
                // uint16_t pointer.
                std::memcpy(&v, d + 2 * i, 2);
                ASSERT_EQ(v, 0xBEEF) << n << " " << off;
            }
            ASSERT_EQ(d[2 * n], 0xEE);

            std::fill(buf.begin(), buf.end(), 0xEE);
            ownsFillKernel_32s(0x01234567u, d, n);
            for (int i = 0; i < n; ++i) {
                uint32_t v;
                std::memcpy(&v, d + 4 * i, 4);
                ASSERT_EQ(v, 0x01234567u) << n << " " << off;
            }
            ASSERT_EQ(d[4 * n], 0xEE);

            std::fill(buf.begin(), buf.end(), 0xEE);
            ownsSetLarge_64s(0x0123456789ABCDEFull, d, n);
            for (int i = 0; i < n; ++i) {
                uint64_t v;
                std::memcpy(&v, d + 8 * i, 8);
                ASSERT_EQ(v, 0x0123456789ABCDEFull) << n << " " << off;
            }
            ASSERT_EQ(d[8 * n], 0xEE);

            std::fill(buf.begin(), buf.end(), 0xEE);
            // The halves differ, so an element with its halves swapped or one of them repeated
            // fails the comparison.
            const uint64_t val[2] = {0x1111222233334444ull, 0x5555666677778888ull};
            ownsFillKernel_64sc(val, d, n);
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(std::memcmp(d + 16 * i, val, 16), 0) << n << " " << off;
            ASSERT_EQ(d[16 * n], 0xEE);
        }
    }
}

TEST(Fills, StreamingDecisions)
{
    // A reported size of 0: a 3 MiB byte fill does not stream (the byte and
    // 16/32-bit fills need a positive size), a fill of 300000 64-bit
    // elements does (its test has no sign check). Either way every element
    // is written, and nothing past them.
    CacheAnswer answer(StatusOk, 0);
    std::vector<uint8_t> bytes((3 << 20) + 1, 0);
    ownsSetLarge_8u(0x7A, bytes.data(), 3 << 20);
    EXPECT_EQ(cacheQueries(), 1);
    EXPECT_EQ(bytes[(3 << 20) - 1], 0x7A);
    EXPECT_EQ(bytes[3 << 20], 0);
    std::vector<uint64_t> wide(300001, 0);
    // Starting one element in makes wide[0] a guard in front; 1 + 300000 elements then reach
    // exactly to the vector's end.
    ownsSetLarge_64s(~0ull, wide.data() + 1, 300000);
    EXPECT_EQ(wide[0], 0u);
    for (size_t i = 1; i < wide.size(); ++i)
        ASSERT_EQ(wide[i], ~0ull);

    // With a small cache each fill streams; every misaligned start still
    // fills element by element in phase.
    CacheAnswer small(StatusOk, 4096);
    for (int off : {0, 1, 2, 4, 8, 16, 36}) {
        std::vector<uint8_t> buf(16 * 1100000 + 64, 0);
        uint8_t* d = buf.data() + off;
        ownsSetLarge_16s(0xA1B2, d, 2000000);
        // The step samples about 200 elements; the last one is checked on its own because the
        // samples miss it.
        for (int i = 0; i < 2000000; i += 9973) {
            uint16_t v;
            std::memcpy(&v, d + 2 * i, 2);
            ASSERT_EQ(v, 0xA1B2) << off;
        }
        uint16_t last;
        std::memcpy(&last, d + 2 * 1999999, 2);
        EXPECT_EQ(last, 0xA1B2);
        EXPECT_EQ(d[4000000], 0);
        // The buffer is not cleared between the three fills. That works because each is longer
        // than the one before, 4000000, 4000004 and 16000016 bytes, so the byte after each range
        // is still zero.
        ownsSetLarge_32s(0xDEADBEEF, d, 1000001);
        uint32_t w;
        std::memcpy(&w, d + 4 * 1000000, 4);
        EXPECT_EQ(w, 0xDEADBEEFu) << off;
        EXPECT_EQ(d[4000004], 0);
        const uint64_t val[2] = {1, 2};
        ownsFillKernel_64sc(val, d, 1000001);
        EXPECT_EQ(std::memcmp(d + 16 * 1000000, val, 16), 0) << off;
        EXPECT_EQ(std::memcmp(d + 16 * 77777, val, 16), 0) << off;
        EXPECT_EQ(d[16 * 1000001], 0);
    }

    // A failing query: nothing streams, everything is still filled.
    CacheAnswer failing(StatusNotSupported, 0);
    std::vector<uint8_t> big((5 << 20) + 3, 0);
    // The fill starts at index 3 and ends on the vector's last byte, index (5 << 20) + 2.
    ownsSetLarge_8u(1, big.data() + 3, 5 << 20);
    EXPECT_EQ(big[2], 0);
    EXPECT_EQ(big[(5 << 20) + 2], 1);
}

TEST(Zero, WorkersAndChecks)
{
    for (int n : {1, 31, 255, 256, 1000, 32768, 32769, 100000}) {
        std::vector<uint8_t> buf(n + 2, 0xFF);
        ASSERT_EQ(ownsZeroBytes(buf.data() + 1, n), buf.data() + 1);
        EXPECT_EQ(buf[0], 0xFF);
        EXPECT_EQ(buf[n + 1], 0xFF);
        for (int i = 1; i <= n; ++i)
            ASSERT_EQ(buf[i], 0) << n;
        // Without this refill the second worker would pass on the zeros left by the first. The two
        // also report differently: ownsZeroBytes returns the destination, ownsZeroFill a status.
        std::fill(buf.begin(), buf.end(), 0xFF);
        ASSERT_EQ(ownsZeroFill(buf.data() + 1, n), StatusOk);
        EXPECT_EQ(buf[n], 0);
        EXPECT_EQ(buf[n + 1], 0xFF);
    }
    uint8_t b = 5;
    EXPECT_EQ(ownsZeroFill(nullptr, 5), StatusNullPointer);
    EXPECT_EQ(ownsZeroFill(&b, 0), StatusBadSize);
    EXPECT_EQ(b, 5);
}

TEST(Chunks, SplitStopAndKeepWarnings)
{
    std::vector<std::pair<int64_t, int32_t>> calls;
    auto record = [&](int64_t off, int32_t n) {
        calls.emplace_back(off, n);
        return StatusOk;
    };
    // A length of 0 is refused before the callback runs, so nothing is recorded.
    EXPECT_EQ(ownsForChunks_L<float>(0, record), StatusBadSize);
    EXPECT_TRUE(calls.empty());
    // 0x1FFFFFFF floats take 0x7FFFFFFC bytes, the most whole floats whose byte count fits a
    // signed 32-bit integer. One float more must open a second chunk.
    EXPECT_EQ(ownsForChunks_L<float>(0x1FFFFFFF, record), StatusOk);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].second, 0x1FFFFFFF);
    calls.clear();
    EXPECT_EQ(ownsForChunks_L<float>(0x20000000, record), StatusOk);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], (std::pair<int64_t, int32_t>{0x1FFFFFFF, 1})) << "0x7FFFFFFC bytes on";
    calls.clear();
    // Three full chunks and 5 elements left over make four calls. The recorded offsets count
    // elements, not bytes.
    EXPECT_EQ(ownsForChunks_L<Zyl64fc>(3 * 0x07FFFFFFLL + 5, record), StatusOk);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[3], (std::pair<int64_t, int32_t>{3 * 0x07FFFFFFLL, 5}));
    EXPECT_EQ(ownsChunkLen<Zyl32fc>, 0x0FFFFFFF);
    EXPECT_EQ(ownsChunkLen<double>, 0x0FFFFFFF);

    // An error stops at once; a warning of an early chunk survives a clean
    // last chunk.
    int n = 0;
    // Four chunks are due, but the second returns an error, so n stops at 2.
    EXPECT_EQ(ownsForChunks_L<double>(4 * 0x0FFFFFFFLL, [&](int64_t, int32_t) { return ++n == 2 ? StatusDivByZero : StatusOk; }),
              StatusDivByZero);
    EXPECT_EQ(n, 2);
    n = 0;
    // The warning comes from the first of three chunks; all three still run, and the later
    // StatusOk must not replace it.
    EXPECT_EQ(ownsForChunks_L<double>(3 * 0x0FFFFFFFLL, [&](int64_t, int32_t) { return ++n == 1 ? StatusWarnDivByZero : StatusOk; }),
              StatusWarnDivByZero);
    EXPECT_EQ(n, 3);
}
