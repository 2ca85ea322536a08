/*
 * Checks four running checksums against slow reference versions, known check values and, where the
 * build has them, zlib and ISA-L. Each entry of kSums ties a library function to its reference and
 * to the feature masks to hide, and the sweeping tests walk that table with a HideFeatures object
 * in scope around the calls. The functions take the running value through a pointer and overwrite
 * it, so a result can be passed straight in as the start of the next block. Inversion conventions
 * differ between the CRCs, and start values here must follow them.
 */
#include "zylcompress.h"

#include "common/core_spy.h"
#include "common/fenced.h"
#include "common/test_data.h"

#include <gtest/gtest.h>
#if defined(ZYL_HAVE_Z)
#include <zlib.h>
#endif
#if defined(ZYL_HAVE_ISAL)
#include <isa-l/crc.h>
#endif

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using zyltest::HideFeatures;

// Plain bitwise references from the polynomials.
uint32_t refReflected(uint32_t r, const uint8_t* p, size_t n, uint32_t poly)
{
    // Low bit first, with the register taken and returned as it is. The CRC32 entry in kSums
    // inverts it on both sides; the CRC32C entry does not.
    for (size_t i = 0; i < n; ++i) {
        r ^= p[i];
        for (int k = 0; k < 8; ++k)
            r = (r & 1) ? (r >> 1) ^ poly : r >> 1;
    }
    return r;
}
uint32_t refBz2(uint32_t v, const uint8_t* p, size_t n)
{
    // High bit first, so each byte enters at the top of the register. Both inversions happen here,
    // which lets callers start from 0.
    uint32_t r = ~v;
    for (size_t i = 0; i < n; ++i) {
        r ^= uint32_t(p[i]) << 24;
        for (int k = 0; k < 8; ++k)
            r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
    }
    return ~r;
}
uint32_t refAdler(uint32_t v, const uint8_t* p, size_t n)
{
    // Both halves are reduced before the first byte, so an out-of-range start still gives a
    // defined result even for n = 0. The order in the loop matters: b adds the already updated a.
    uint64_t a = (v & 0xFFFF) % 65521, b = (v >> 16) % 65521;
    for (size_t i = 0; i < n; ++i) {
        a = (a + p[i]) % 65521;
        b = (b + a) % 65521;
    }
    return uint32_t(b << 16 | a);
}

using Fn = StatusCode (*)(const uint8_t*, int, uint32_t*);
// One row per function: f is under test, ref must give the same result from the same running
// value, and each mask in hide is one full pass of the sweeps, with 0 hiding nothing.
struct Checksum {
    const char* name;
    Fn f;
    uint32_t (*ref)(uint32_t, const uint8_t*, size_t);
    std::vector<uint64_t> hide; // feature sets forcing each path
};
const Checksum kSums[] = {
    {"CRC32", zylsCRC32_8u, [](uint32_t v, const uint8_t* p, size_t n) { return ~refReflected(~v, p, n, 0xEDB88320u); },
     {0, FeatureClmul}},
    {"CRC32_BZ2", zylsCRC32_BZ2_8u, refBz2, {0, FeatureClmul}},
    {"CRC32C", zylsCRC32C_8u, [](uint32_t v, const uint8_t* p, size_t n) { return refReflected(v, p, n, 0x82F63B78u); },
     {0, FeatureClmul, FeatureClmul | FeatureCrc32c}},
    {"Adler32", zylsAdler32_8u, refAdler, {0}},
};

TEST(Checksums, CheckValues)
{
    const uint8_t d[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    uint32_t v = 0;
    zylsCRC32_8u(d, 9, &v);
    EXPECT_EQ(v, 0xCBF43926u);
    v = 0;
    zylsCRC32_BZ2_8u(d, 9, &v);
    EXPECT_EQ(v, 0xFC891918u);
    // CRC32C leaves both inversions to its caller, hence the all-ones start and the ~v below.
    v = 0xFFFFFFFF;
    zylsCRC32C_8u(d, 9, &v);
    EXPECT_EQ(~v, 0xE3069283u);
    v = 1;
    zylsAdler32_8u(d, 9, &v);
    EXPECT_EQ(v, 0x091E01DEu);
    // A zero length still reduces the halves: 65535 % 65521 = 14, which is 0x000E in each.
    v = 0xFFFFFFFF;
    EXPECT_EQ(zylsAdler32_8u(d, 0, &v), StatusOk);
    EXPECT_EQ(v, 0x000E000Eu);
}

// Every path of every checksum equals the bitwise reference for lengths up
// to a few thousand bytes at every alignment, from random running values.
TEST(Checksums, EveryPathEveryLengthAndAlignment)
{
    const auto data = zyltest::randomVector<uint8_t>(80000);
    std::vector<int> lens;
    for (int n = 1; n <= 600; ++n)
        lens.push_back(n);
    for (int n : {1023, 1727, 1728, 1729, 2160, 3071, 3072, 3073, 4096, 6000, 11000, 65536, 70001})
        lens.push_back(n);
    for (const Checksum& c : kSums)
        for (uint64_t hide : c.hide) {
            HideFeatures h(hide);
            for (int n : lens) {
                // Since 7 is odd, any 32 consecutive lengths visit all 32 offsets; n = 5 gives 35
                // % 32 = 3.
                const size_t off = size_t(n * 7) % 32;
                const uint32_t v0 = static_cast<uint32_t>(zyltest::rng()());
                const uint32_t start = c.f == zylsAdler32_8u ? v0 % 65521 | (v0 >> 16) % 65521 << 16 : v0;
                uint32_t v = start;
                ASSERT_EQ(c.f(data.data() + off, n, &v), StatusOk);
                ASSERT_EQ(v, c.ref(start, data.data() + off, size_t(n)))
                    << c.name << " n=" << n << " off=" << off << " hidden=" << hide;
            }
        }
}

TEST(Checksums, ReadOnlyTheirBytesAndChain)
{
    const auto data = zyltest::randomVector<uint8_t>(5000);
    for (const Checksum& c : kSums)
        for (uint64_t hide : c.hide) {
            HideFeatures h(hide);
            for (int n : {1, 7, 15, 16, 17, 31, 33, 63, 64, 65, 100, 255, 257, 1000}) {
                for (bool atEnd : {true, false}) {
                    zyltest::Fenced f(size_t(n), atEnd);
                    std::memcpy(f.data(), data.data(), size_t(n));
                    uint32_t v = 1;
                    c.f(f.data(), n, &v);
                    EXPECT_EQ(v, c.ref(1, data.data(), size_t(n))) << c.name << " " << n;
                }
            }
            // One call equals two calls on the halves.
            for (int n : {2, 77, 4000}) {
                // For n = 77 the halves are 38 and 39 bytes. CRCs that invert on exit undo it on
                // the next entry, so the seam vanishes.
                uint32_t one = 1, two = 1;
                c.f(data.data(), n, &one);
                c.f(data.data(), n / 2, &two);
                c.f(data.data() + n / 2, n - n / 2, &two);
                EXPECT_EQ(one, two) << c.name;
            }
        }
}

TEST(Checksums, ArgumentChecks)
{
    uint8_t b[4] = {1, 2, 3, 4};
    for (Fn f : {zylsCRC32_8u, zylsCRC32_BZ2_8u, zylsCRC32C_8u}) {
        uint32_t v = 5;
        EXPECT_EQ(f(nullptr, 4, &v), StatusNullPointer);
        EXPECT_EQ(f(b, 4, nullptr), StatusNullPointer);
        EXPECT_EQ(f(b, 0, &v), StatusBadSize);
        EXPECT_EQ(f(b, -1, &v), StatusBadSize);
        EXPECT_EQ(v, 5u);
    }
    uint32_t v = 5;
    EXPECT_EQ(zylsAdler32_8u(b, 4, nullptr), StatusNullPointer);
    // Adler-32 treats a null source as a request for the initial value 1, unlike the CRCs above,
    // which refuse it.
    EXPECT_EQ(zylsAdler32_8u(nullptr, 4, &v), StatusOk);
    EXPECT_EQ(v, 1u);
    v = 0x12345678;
    EXPECT_EQ(zylsAdler32_8u(b, -3, &v), StatusOk);
    EXPECT_EQ(v, 0x12345678u);
}

#if defined(ZYL_HAVE_Z)
TEST(Checksums, AgreeWithZlib)
{
    const auto data = zyltest::randomVector<uint8_t>(300000);
    uLong zc = crc32(0, nullptr, 0), za = adler32(0, nullptr, 0);
    uint32_t c = 0, a = 1;
    size_t pos = 0;
    for (int n : {1, 5, 64, 1000, 5552, 5553, 65536, 200000}) {
        zc = crc32(zc, data.data() + pos, uInt(n));
        za = adler32(za, data.data() + pos, uInt(n));
        zylsCRC32_8u(data.data() + pos, n, &c);
        zylsAdler32_8u(data.data() + pos, n, &a);
        // The small steps shift the start between rounds; the last block begins at 1711 and ends
        // well inside the data.
        pos += size_t(n) % 1000;
        ASSERT_EQ(c, uint32_t(zc)) << n;
        ASSERT_EQ(a, uint32_t(za)) << n;
    }
    // Adler-32 of long runs of 0xFF from the largest halves.
    std::vector<uint8_t> ff(100000, 0xFF);
    // 0xFFF0 is 65520, the largest reduced half, so the sums start as high as they can.
    uint32_t x = 0xFFF0FFF0;
    zylsAdler32_8u(ff.data(), int(ff.size()), &x);
    EXPECT_EQ(x, uint32_t(adler32(0xFFF0FFF0, ff.data(), uInt(ff.size()))));
}
#endif

#if defined(ZYL_HAVE_ISAL)
TEST(Checksums, Crc32cAgreesWithIsal)
{
    const auto data = zyltest::randomVector<uint8_t>(100000);
    for (uint64_t hide : {uint64_t(0), FeatureClmul, FeatureClmul | FeatureCrc32c}) {
        HideFeatures h(hide);
        for (int n : {1, 8, 24, 100, 216, 864, 3072, 5000, 99999}) {
            uint32_t v = 0xFFFFFFFF;
            zylsCRC32C_8u(data.data() + 1, n, &v);
            // ISA-L's function takes a non-const pointer and returns the register without the
            // final inversion, so it is inverted here to match ~v.
            EXPECT_EQ(~v, crc32_iscsi(const_cast<uint8_t*>(data.data() + 1), n, 0xFFFFFFFF) ^ 0xFFFFFFFF) << n;
        }
    }
}
#endif

} // namespace
