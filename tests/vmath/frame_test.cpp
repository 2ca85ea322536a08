// What every vector-math export shares: its argument checks and what it does
// to the caller's floating-point state.
#include "vm_exports.h"

#include <gtest/gtest.h>

#include <immintrin.h>

#include <climits>
#include <cstring>

namespace {

using vmtest::VmExport;
using vmtest::vmExports;

uint16_t x87ControlWord()
{
    uint16_t w;
    asm volatile("fnstcw %0" : "=m"(w));
    return w;
}

uint16_t x87StatusWord()
{
    uint16_t w;
    asm volatile("fnstsw %0" : "=m"(w));
    return w;
}

TEST(Frame, EveryFamilyRegistersItsExports)
{
    EXPECT_GE(vmExports().size(), 6u);
}

// A count below 1 is refused before the pointers are looked at; then any null
// pointer is refused; nothing is written and the caller's MXCSR is untouched.
TEST(Frame, ArgumentChecks)
{
    constexpr int kLen = 5;
    for (const VmExport& e : vmExports()) {
        SCOPED_TRACE(e.name);
        const size_t sb = vmtest::vmTypeSize(e.srcType), db = vmtest::vmTypeSize(e.dstType);
        std::vector<unsigned char> s1 = vmtest::vmSampleData(e.srcType, kLen, 1);
        std::vector<unsigned char> s2 = vmtest::vmSampleData(e.srcType, kLen, 2);
        std::vector<unsigned char> d1(kLen * db, 0x5A), d2(kLen * db, 0x6B);
        const auto untouched = [&] {
            return std::all_of(d1.begin(), d1.end(), [](unsigned char c) { return c == 0x5A; }) &&
                   std::all_of(d2.begin(), d2.end(), [](unsigned char c) { return c == 0x6B; });
        };
        const uint32_t callerCsr = 0x1F80 | 0x4000 | 0x8040 | 0x3; // round up, FTZ, DAZ, two flags
        const uint32_t saved = _mm_getcsr();
        _mm_setcsr(callerCsr);
        const StatusCode z = e.call(nullptr, nullptr, nullptr, nullptr, 0);
        const StatusCode neg = e.call(s1.data(), s2.data(), d1.data(), d2.data(), -1);
        const StatusCode zero = e.call(s1.data(), s2.data(), d1.data(), d2.data(), 0);
        const StatusCode low = e.call(nullptr, nullptr, nullptr, nullptr, INT_MIN);
        const uint32_t after = _mm_getcsr();
        _mm_setcsr(saved);
        EXPECT_EQ(z, StatusBadSize);
        EXPECT_EQ(neg, StatusBadSize);
        EXPECT_EQ(zero, StatusBadSize);
        EXPECT_EQ(low, StatusBadSize);
        EXPECT_EQ(after, callerCsr);
        EXPECT_TRUE(untouched());
        const int pointers = e.sources + e.destinations;
        for (int k = 0; k < pointers; ++k) {
            const void* a = s1.data();
            const void* b = e.sources == 2 ? s2.data() : nullptr;
            void* c = d1.data();
            void* d = e.destinations == 2 ? d2.data() : nullptr;
            // k counts the sources first, then the destinations.
            if (k == 0) {
                a = nullptr;
            } else if (k == 1 && e.sources == 2) {
                b = nullptr;
            } else if (k == e.sources) {
                c = nullptr;
            } else {
                d = nullptr;
            }
            EXPECT_EQ(e.call(a, b, c, d, kLen), StatusNullPointer) << "pointer " << k;
            EXPECT_TRUE(untouched()) << "pointer " << k;
        }
        (void)sb;
    }
}

// Whatever the caller's MXCSR (rounding, flush-to-zero, denormals-are-zero,
// unmasked exceptions, raised flags), the results are those of the standard
// environment and the register is exactly the caller's after the call. The
// x87 unit is left as it was.
TEST(Frame, CallerFloatingPointStateIsKept)
{
    constexpr int kLen = 300;
    const uint32_t callers[] = {
        0x1F80,                     // standard, no flags
        0x1F80 | 0x3F,              // standard, every flag raised before the call
        0x1F80 | 0x04,              // standard with divide-by-zero raised
        0x1F80 | 0x2000,            // round down
        0x1F80 | 0x4000 | 0x8040,   // round up, FTZ and DAZ
        0x1F80 | 0x6000 | 0x8000,   // toward zero, FTZ
        (0x1F80 & ~0x0080u) | 0x20, // invalid unmasked, precision flag raised
        0x0000 | 0x8040,            // everything unmasked, FTZ and DAZ
    };
    for (const VmExport& e : vmExports()) {
        SCOPED_TRACE(e.name);
        const size_t db = vmtest::vmTypeSize(e.dstType);
        const auto s1 = vmtest::vmSampleData(e.srcType, kLen, 3);
        const auto s2 = vmtest::vmSampleData(e.srcType, kLen, 4);
        std::vector<unsigned char> ref1(kLen * db), ref2(kLen * db);
        const uint32_t saved = _mm_getcsr();
        _mm_setcsr(0x1F80);
        const StatusCode refStatus = e.call(s1.data(), s2.data(), ref1.data(), ref2.data(), kLen);
        _mm_setcsr(saved);
        ASSERT_GE(refStatus, 0);
        const uint16_t cw = x87ControlWord();
        const uint16_t sw = x87StatusWord();
        for (uint32_t csr : callers) {
            std::vector<unsigned char> d1(kLen * db), d2(kLen * db);
            _mm_setcsr(csr);
            const StatusCode s = e.call(s1.data(), s2.data(), d1.data(), d2.data(), kLen);
            const uint32_t after = _mm_getcsr();
            _mm_setcsr(saved);
            EXPECT_EQ(after, csr) << std::hex << "caller MXCSR 0x" << csr;
            EXPECT_EQ(s, refStatus) << std::hex << "caller MXCSR 0x" << csr;
            EXPECT_EQ(std::memcmp(d1.data(), ref1.data(), d1.size()), 0) << std::hex << "caller MXCSR 0x" << csr;
            if (e.destinations == 2) {
                EXPECT_EQ(std::memcmp(d2.data(), ref2.data(), d2.size()), 0) << std::hex << "caller MXCSR 0x" << csr;
            }
        }
        EXPECT_EQ(x87ControlWord(), cw);
        EXPECT_EQ(x87StatusWord(), sw);
        // An x87 unit with the invalid exception unmasked and an inexact flag
        // pending: the kernels leave both as they are.
        const uint16_t unmasked = uint16_t(cw & ~0x0001);
        asm volatile("fldcw %0" : : "m"(unmasked));
        {
            volatile long double one = 1, three = 3;
            volatile long double q = one / three;
            (void)q;
        }
        const uint16_t pending = x87StatusWord();
        std::vector<unsigned char> d1(kLen * db), d2(kLen * db);
        e.call(s1.data(), s2.data(), d1.data(), d2.data(), kLen);
        const uint16_t cwAfter = x87ControlWord(), swAfter = x87StatusWord();
        asm volatile("fnclex");
        asm volatile("fldcw %0" : : "m"(cw));
        EXPECT_EQ(cwAfter, unmasked);
        EXPECT_EQ(swAfter & 0x3F, pending & 0x3F);
        EXPECT_NE(pending & 0x20, 0);
    }
}

} // namespace
