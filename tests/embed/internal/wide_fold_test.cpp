// The folding routines with 64-byte accumulators: the portable form on every
// machine, the 512-bit form where the processor has it, each against the
// 128-bit routines and the bit-serial model over the whole table, at every
// address offset within 64 bytes.
#include "crc/fold512.h"

#include "common/fenced.h"
#include "common/test_data.h"
#include "embed/crc_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>

namespace {

using namespace crctest;

using RecordFold = uint32_t (*)(const uint8_t*, int64_t, const CrcFoldConsts&, uint32_t);
using DifFold = uint32_t (*)(const uint8_t*, int64_t, uint32_t);

struct Form {
    const char* name;
    RecordFold record;
    DifFold dif;
};

const Form kNarrow = {"128-bit", ownsCRCFold128_8u, ownsCRC16Dif_Fold128_8u};
const Form kPortable = {"portable 512-bit", ownsCRCFold512Portable_8u, ownsCRC16Dif_Fold512Portable_8u};
const Form kNative = {"512-bit", ownsCRCFold512_8u, ownsCRC16Dif_Fold512_8u};

const CrcFoldConsts& record(uint64_t poly)
{
    static std::map<uint64_t, CrcFoldConsts> records;
    auto it = records.find(poly);
    if (it == records.end())
        it = records.emplace(poly, ownsMakeFoldConsts(poly)).first;
    return it->second;
}

// Every case of the table on p (n bytes of wideData()); 0x18BB7 on both its
// dedicated routine and its record.
void expectTable(const Form& f, const uint8_t* p, int n, const char* where)
{
    for (uint64_t poly : kWidePolys)
        for (uint32_t init : kWideInits) {
            const uint32_t want = wideRef(n, poly, init);
            ASSERT_EQ(f.record(p, n, record(poly), init), want)
                << f.name << " poly " << std::hex << poly << " init " << init << std::dec << " n=" << n << " " << where;
            if (poly == 0x18BB7) {
                ASSERT_EQ(f.dif(p, n, init), want) << f.name << " dedicated, init " << std::hex << init << std::dec
                                                   << " n=" << n << " " << where;
            }
        }
}

// Each length at offsets 0 to 63 from a 64-byte boundary, ending before
// guard bytes, and once ending against a protected page.
void expectEverywhere(const Form& f)
{
    const auto& data = wideData();
    for (int n : kWideLengths) {
        for (size_t off = 0; off < 64; ++off) {
            zyltest::Guarded<uint8_t> g(size_t(n), off);
            std::memcpy(g.p, data.data(), size_t(n));
            expectTable(f, g.p, n, ("offset " + std::to_string(off)).c_str());
            if (testing::Test::HasFatalFailure())
                return;
        }
        zyltest::Fenced fenced{size_t(n)};
        std::memcpy(fenced.data(), data.data(), size_t(n));
        expectTable(f, fenced.data(), n, "against a protected page");
        if (testing::Test::HasFatalFailure())
            return;
    }
}

TEST(WideFold, ReferenceAgreesWithTheLibraryBitwiseRoutine)
{
    const auto& data = wideData();
    for (int n : kWideLengths)
        for (uint64_t poly : kWidePolys)
            for (uint32_t init : kWideInits)
                ASSERT_EQ(ownsCRCBitwise_8u(data.data(), n, poly, init), wideRef(n, poly, init))
                    << std::hex << poly << " " << init << std::dec << " n=" << n;
}

TEST(WideFold, NarrowFormOverTheTable)
{
    expectEverywhere(kNarrow);
}

TEST(WideFold, PortableFormOverTheTable)
{
    expectEverywhere(kPortable);
}

TEST(WideFold, NativeFormOverTheTable)
{
    if (!ownGetFeature(FeatureWideClmul))
        GTEST_SKIP() << "the processor lacks carry-less multiplication on 512-bit vectors (feature 0x800000000)";
    expectEverywhere(kNative);
}

} // namespace
