// Separable filter: size queries, Inits, argument checks, and the forms with
// integer taps (16s, 8u16s, 8u) in every layout against a plain two-pass
// reference of the filter's rule (row sums tap by tap, each pass scaled by
// the float reciprocal of the divisor, constant rows from the tap sum), bit
// for bit.
#include "vision/sep_check.h"

#include <gtest/gtest.h>

#include <immintrin.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace zyltest;

namespace {

// A typed test receives a single type as its parameter, so source element, destination element and
// channel count are packed into one here and unpacked again in the test body.
template <class Ts_, class Td_, int Ch_>
struct Form {
    using Ts = Ts_;
    using Td = Td_;
    static constexpr int kCh = Ch_;
};
template <class P>
class SepFilter : public ::testing::Test {};
using SepForms = ::testing::Types<Form<int16_t, int16_t, 1>, Form<int16_t, int16_t, 3>, Form<int16_t, int16_t, 4>,
                                  Form<uint8_t, int16_t, 1>, Form<uint8_t, int16_t, 3>, Form<uint8_t, int16_t, 4>,
                                  Form<uint8_t, uint8_t, 1>, Form<uint8_t, uint8_t, 3>, Form<uint8_t, uint8_t, 4>>;
TYPED_TEST_SUITE(SepFilter, SepForms);

TYPED_TEST(SepFilter, MatchesTheTwoPassRuleForEveryBorderRule)
{
    checkSepForm<typename TypeParam::Ts, typename TypeParam::Td, TypeParam::kCh>();
}

// Each pass divides: taps {1, 2, 1} both ways with divisor 4 on a constant
// image give the constant back; a constant row of v = 5/S with divisor 3
// takes the reciprocal in three channels and the quotient in one.
TEST(SepFilterValues, DivisorTwiceAndConstantRows)
{
    // The taps sum to 4, so the row pass gives 100 * 4 / 4 = 100 and the column pass repeats it.
    // Dividing only once for both passes would leave 400.
    const std::vector<int16_t> k121 = {1, 2, 1};
    const SepSpec spec(k121, k121, 4, DataType16s, 1);
    std::vector<int16_t> img(8 * 3, 100), out(8 * 3, 0);
    std::vector<uint8_t> buf(4096);
    const RoiSizeL roi{8, 3};
    ASSERT_EQ(zyliFilterSeparable_16s_C1R_L(img.data(), 16, out.data(), 16, &roi, 1, 0, spec.p, buf.data()), StatusOk);
    for (int16_t v : out)
        EXPECT_EQ(v, 100);

    // A constant row (the row above, the only one the column taps take):
    // one channel divides S v by the divisor, three take the reciprocal, and
    // with S v = 98 and divisor 14 the two land on either side of 0.5.
    const std::vector<int16_t> seven = {7}, pick = {1, 0, 0};
    // The row above the 1 x 1 region is made of the border constant 14. Its sum is 14 * 7 = 98;
    // the row pass scales that to about 7 and the column pass to about 0.5, where the slightest
    // rounding difference decides between 0 and 1. Taking the source row instead would give 200 *
    // 7 / 14 / 14, which rounds to 7.
    const SepSpec c1(seven, pick, 14, DataType8u, 1), c3(seven, pick, 14, DataType8u, 3);
    const uint8_t src[3] = {200, 200, 200}, v1 = 14, v3[3] = {14, 14, 14};
    uint8_t d1 = 9, d3[3] = {9, 9, 9};
    const RoiSizeL r1{1, 1};
    ASSERT_EQ(zyliFilterSeparable_8u_C1R_L(src, 1, &d1, 1, &r1, 6, v1, c1.p, buf.data()), StatusOk);
    ASSERT_EQ(zyliFilterSeparable_8u_C3R_L(src, 3, d3, 3, &r1, 6, v3, c3.p, buf.data()), StatusOk);
    EXPECT_EQ(d1, 0);
    EXPECT_EQ(d3[0], 1);
    EXPECT_EQ(d3[2], 1);
}

TEST(SepSpecSizes, QueriesAndInits)
{
    int32_t s = 0;
    // Eight taps take 32 bytes as floats and 16 as words; taken from 159 and 143 both leave 127,
    // so the two sizes differ by the tap storage alone.
    ASSERT_EQ(zyliFilterSeparableGetSpecSize({3, 5}, DataType32f, 1, &s), StatusOk);
    EXPECT_EQ(s, 159);
    ASSERT_EQ(zyliFilterSeparableGetSpecSize({3, 5}, DataType16s, 1, &s), StatusOk);
    EXPECT_EQ(s, 143);
    ASSERT_EQ(zyliFilterSeparableGetBufferSize({100, 1}, {5, 3}, DataType8u, DataType32f, 3, &s), StatusOk);
    EXPECT_EQ(s, 5288);
    const int16_t k[3] = {1, 2, 3};
    const float kf[3] = {1, 2, 3};
    std::vector<uint8_t> mem(512);
    auto* sp = reinterpret_cast<FilterSeparableSpec*>(mem.data());
    // This width does not fit in 32 bits, so only the _L query, which takes the region by pointer
    // and returns a 64-bit size, can be given it.
    const RoiSizeL big{int64_t(1) << 40, 1};
    int64_t l = 0;
    struct Case {
        const char* what;
        StatusCode got, want;
    } cases[] = {
        {"spec L size before pointer", zyliFilterSeparableGetSpecSize_L({0, 3}, DataType16s, 1, nullptr),
         StatusBadSize},
        {"spec pointer first", zyliFilterSeparableGetSpecSize({0, 3}, DataType16s, 1, nullptr), StatusNullPointer},
        {"spec type", zyliFilterSeparableGetSpecSize({3, 3}, DataType8u, 1, &s), StatusBadDataType},
        {"spec channels", zyliFilterSeparableGetSpecSize({3, 3}, DataType16s, 2, &s), StatusUnsupportedParam},
        {"buffer compute type", zyliFilterSeparableGetBufferSize({3, 3}, {3, 3}, DataType8u, DataType8u, 1, &s),
         StatusBadDataType},
        {"buffer height", zyliFilterSeparableGetBufferSize({3, 0}, {3, 3}, DataType8u, DataType16s, 1, &s),
         StatusBadSize},
        {"buffer too large for 32 bits", zyliFilterSeparableGetBufferSize({1 << 30, 1}, {9, 9}, DataType8u,
                                                                          DataType16s, 4, &s),
         StatusBadSize},
        {"buffer L large", zyliFilterSeparableGetBufferSize_L(&big, {3, 3}, DataType8u, DataType16s, 1, &l), StatusOk},
        {"init 16s divisor 0", zyliFilterSeparableInit_16s(k, k, {3, 3}, 0, 0, DataType16s, 1, sp), StatusBadDivisor},
        {"init 16s type 16u", zyliFilterSeparableInit_16s(k, k, {3, 3}, 1, 0, DataType16u, 1, sp), StatusBadDataType},
        {"init 16s null", zyliFilterSeparableInit_16s(nullptr, k, {3, 3}, 1, 0, DataType16s, 1, sp),
         StatusNullPointer},
        {"init 32f type 16s", zyliFilterSeparableInit_32f(kf, kf, {3, 3}, DataType16s, 1, sp), StatusBadDataType},
        {"init 32f 1x1", zyliFilterSeparableInit_32f_L(kf, kf, {1, 1}, DataType8u, 4, sp), StatusOk},
    };
    // The calls already ran, in order, while the array was being initialised; the loop only
    // compares. The first two entries give a zero kernel width and a null result to both query
    // forms: the _L form answers with the size status, the 32-bit one with the null pointer
    // status.
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(SepFilterChecks, EntriesInOrderAndTheControlRegister)
{
    const std::vector<int16_t> ki = {1, 2, 1};
    const std::vector<float> kf = {1, 2, 1};
    // One spec per tap type, so that each can also be handed to a filter of the other kind; such a
    // mismatch is reported as StatusNullPointer.
    const SepSpec si(ki, ki, 1, DataType16s, 1), sf(kf, kf, 1, DataType32f, 1);
    // Source and destination share this buffer: an 8 x 4 region of words takes 64 bytes at step
    // 16, and the accepted calls write from byte 1024 on. Entries that read neighbours from memory
    // start the source further in, so the pixels before it are in the buffer too.
    std::vector<uint8_t> buf(1 << 14), img(4096);
    auto* p16 = reinterpret_cast<int16_t*>(img.data());
    auto* pu16 = reinterpret_cast<uint16_t*>(img.data());
    uint8_t* p8 = img.data();
    // A row of r is 16 bytes of words, so step 14 is too short, while 17 is long enough but not a
    // whole number of elements. w0 comes with a step of -1 to show that the size is checked before
    // the step.
    const RoiSizeL r{8, 4}, w0{0, 0};
    struct Case {
        const char* what;
        StatusCode got, want;
    } cases[] = {
        {"width 0", zyliFilterSeparable_16s_C1R_L(p16, -1, p16, 16, &w0, 1, 0, si.p, buf.data()), StatusBadSize},
        {"C3 null value", zyliFilterSeparable_16s_C3R_L(p16, 48, p16 + 512, 48, &r, 1, nullptr, si.p, buf.data()),
         StatusNullPointer},
        {"short step", zyliFilterSeparable_16s_C1R_L(p16, 14, p16 + 512, 16, &r, 1, 0, si.p, buf.data()),
         StatusBadStep},
        {"8u16s odd source step", zyliFilterSeparable_8u16s_C1R_L(p8, 9, p16 + 512, 16, &r, 1, 0, si.p, buf.data()),
         StatusOk},
        {"8u16s odd destination step", zyliFilterSeparable_8u16s_C1R_L(p8, 9, p16 + 512, 17, &r, 1, 0, si.p,
                                                                       buf.data()),
         StatusStepNotMultiple},
        {"16u with integer taps", zyliFilterSeparable_16u_C1R_L(pu16, 16, pu16 + 512, 16, &r, 1, 0, si.p, buf.data()),
         StatusNullPointer},
        {"8u with float taps", zyliFilterSeparable_8u_C1R_L(p8, 8, p8 + 1024, 8, &r, 1, 0, sf.p, buf.data()),
         StatusNullPointer},
        {"0xF4", zyliFilterSeparable_16s_C1R_L(p16, 16, p16 + 512, 16, &r, 0xF4, 0, si.p, buf.data()),
         StatusBadBorderType},
        {"0x04", zyliFilterSeparable_16s_C1R_L(p16, 16, p16 + 512, 16, &r, 0x04, 0, si.p, buf.data()),
         StatusBadBorderType},
        {"0x16", zyliFilterSeparable_16s_C1R_L(p16 + 64, 16, p16 + 512, 16, &r, 0x16, 0, si.p, buf.data()),
         StatusOk},
        {"0xF0", zyliFilterSeparable_16s_C1R_L(p16 + 128, 32, p16 + 1024, 16, &r, 0xF0, 0, si.p, buf.data()),
         StatusOk},
    };
    // 0xF4 and 0x04 share the low digit 4, which is refused with or without the side bits above
    // it; 0x16 and 0xF0 pass.
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;

    // A caller with the denormal exception unmasked keeps it so.
    const unsigned saved = _mm_getcsr();
    // Bit 0x100 of MXCSR masks the denormal exception; clearing it unmasks the exception.
    _mm_setcsr(saved & ~0x100u);
    const StatusCode ok = zyliFilterSeparable_16s_C1R_L(p16, 16, p16 + 512, 16, &r, 1, 0, si.p, buf.data());
    const unsigned after = _mm_getcsr();
    const StatusCode bad = zyliFilterSeparable_16s_C1R_L(p16, 16, p16 + 512, 16, &r, 0x04, 0, si.p, buf.data());
    const unsigned after2 = _mm_getcsr();
    // The register is restored before the first assertion on these calls, so a failure cannot
    // leave the changed state to later tests. Statuses and register values are therefore collected
    // first, for a call that succeeds and for one refused for its border word.
    _mm_setcsr(saved);
    EXPECT_EQ(ok, StatusOk);
    EXPECT_EQ(bad, StatusBadBorderType);
    EXPECT_EQ(after & 0x100u, 0u);
    EXPECT_EQ(after2 & 0x100u, 0u);
}

} // namespace
