/*
 * Runs zyliMul on small inputs and compares the results with a reference that forms the exact
 * product first and scales it afterwards. Broad sweeps hand lists of forms, scale factors and
 * refMul to shared checkers, while the later tests call single forms on hand-worked values. A
 * positive scale factor divides by that power of two, a negative one multiplies, ties go to the
 * even value and the result saturates to the element type. The float test compares bit patterns,
 * because signed zeros, NaN payloads and denormals would slip past an ordinary comparison.
 */
#include "zylimage.h"

#include "image/arith_binary.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

#include <immintrin.h>

using namespace zyltest;

namespace {

// The exact product, then scaled.
template <class T>
T refMul(T a, T b, int sf)
{
    // Floats ignore sf. Integers are widened before multiplying, since 65535 x 65535 = 4294836225
    // would already overflow int.
    if constexpr (std::is_floating_point_v<T>)
        return T(b * a);
    else
        return refScale<T>(i128(a) * i128(b), sf);
}

// The largest product is 65025: at sf 16 it is about 0.99 and rounds to 1, at 17 about 0.496 and
// rounds to 0, so from 17 on the result is zero. At -8 a product of 1 becomes 256 and saturates.
// INT_MAX and INT_MIN catch shifts by the raw count and negation of sf.
const std::vector<int> kSf8u = {0, 1, 2, 7, 8, 15, 16, 17, 100, INT_MAX, -1, -3, -7, -8, -100, INT_MIN};
// Here the largest product is just under 2^32, so 32 still gives 1 and 33 gives 0; from -16 down,
// a nonzero product saturates.
const std::vector<int> kSf16u = {0, 1, 2, 15, 16, 17, 31, 32, 33, INT_MAX, -1, -8, -15, -16, INT_MIN};
// The largest product is (-32768)^2 = 2^30: 1 at sf 30, and a tie of 0.5 at 31 that goes to 0. At
// -15 a product of 1 saturates to 32767 while -1 lands exactly on -32768.
const std::vector<int> kSf16s = {0, 1, 2, 15, 16, 29, 30, 31, INT_MAX, -1, -8, -14, -15, -16, INT_MIN};

// Comparing bits tells -0 from 0 and lets a NaN equal itself, which == does not.
uint32_t bitsOf(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

float fromBits(uint32_t u)
{
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

// Sets flush-to-zero and denormals-are-zero for its lifetime.
struct FlushDenormals {
    // The member initializer runs before the constructor body, so the register is saved before it
    // is changed.
    unsigned saved = _mm_getcsr();
    // 0x8000 is flush-to-zero, for results; 0x0040 is denormals-are-zero, for operands.
    FlushDenormals() { _mm_setcsr(saved | 0x8040u); }
    ~FlushDenormals() { _mm_setcsr(saved); }
};

} // namespace

TEST(ImageMul, EveryTypeLayoutAndForm)
{
    for (const auto& f : ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_SFS, uint8_t, Mul, 8u))
        checkBinaryForms(f, kSf8u, refMul<uint8_t>);
    for (const auto& f : ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_SFS, uint16_t, Mul, 16u))
        checkBinaryForms(f, kSf16u, refMul<uint16_t>);
    for (const auto& f : ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_SFS, int16_t, Mul, 16s))
        checkBinaryForms(f, kSf16s, refMul<int16_t>);
    // Float forms take no scale factor, so a single 0 makes one pass.
    for (const auto& f : ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_FLT, float, Mul, 32f))
        checkBinaryForms(f, {0}, refMul<float>);
}

// C3 and C4 test the width alone before the pointers, 16u included.
TEST(ImageMul, ArgumentChecks)
{
    for (const auto& f : ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_SFS, uint8_t, Mul, 8u))
        checkBinaryArguments(f, false);
    for (const auto& f : ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_SFS, uint16_t, Mul, 16u))
        checkBinaryArguments(f, false);
    for (const auto& f : ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_SFS, int16_t, Mul, 16s))
        checkBinaryArguments(f, false);
    for (const auto& f : ZYLTEST_BINARY_LAYOUTS(ZYLTEST_BINARY_FLT, float, Mul, 32f))
        checkBinaryArguments(f, false);
}

// Products where the rounding and the bands show: (a, b, sf, product).
TEST(ImageMul, RoundingAndBands)
{
    struct Case8 {
        uint8_t a, b;
        int sf;
        uint8_t want;
    };
    // Ties show the rounding: 3/2 = 1.5 gives 2, 5/2 = 2.5 also gives 2, 7/2 = 3.5 gives 4. A zero
    // product stays 0 even at sf -8.
    for (const Case8 c : {Case8{16, 16, 0, 255}, {3, 1, 1, 2}, {5, 1, 1, 2}, {7, 1, 1, 4}, {255, 255, 8, 254},
                          {128, 1, 8, 0}, {128, 3, 8, 2}, {255, 255, 16, 1}, {128, 128, 16, 0}, {255, 255, 17, 0},
                          {1, 1, -7, 128}, {1, 2, -7, 255}, {1, 1, -8, 255}, {0, 200, -8, 0}}) {
        // 77 is not a wanted value in the table, so a destination left unwritten fails.
        uint8_t d = 77;
        ASSERT_EQ(zyliMul_8u_C1RSfs(&c.a, 1, &c.b, 1, &d, 1, {1, 1}, c.sf), StatusOk);
        EXPECT_EQ(d, c.want) << int(c.a) << " x " << int(c.b) << " sf " << c.sf;
    }
    struct Case16 {
        int16_t a, b;
        int sf;
        int16_t want;
    };
    // Negative ties go to even as well: -3/2 gives -2 and -1/2 gives 0. At sf -14, 1 x 2 reaches
    // 32768 and clamps to 32767, while -1 x 2 fits exactly as -32768.
    for (const Case16 c : {Case16{-32768, -32768, 0, 32767}, {200, 200, 0, 32767}, {-3, 1, 1, -2}, {-1, 1, 1, 0},
                           {3, 1, 1, 2}, {1, 1, 1, 0}, {-32768, -32768, 30, 1}, {-32768, 32767, 30, -1},
                           {-32768, -32768, 31, 0}, {1, 1, -14, 16384}, {1, 2, -14, 32767}, {-1, 2, -14, -32768},
                           {1, 1, -15, 32767}, {-1, 1, -15, -32768}, {0, -5, -15, 0}}) {
        int16_t d = 77;
        ASSERT_EQ(zyliMul_16s_C1RSfs(&c.a, 2, &c.b, 2, &d, 2, {1, 1}, c.sf), StatusOk);
        EXPECT_EQ(d, c.want) << c.a << " x " << c.b << " sf " << c.sf;
    }
    struct CaseU {
        uint16_t a, b;
        int sf;
        uint16_t want;
    };
    // 46341^2 = 2147488281 is just above 2^31, so at sf 32 it passes one half and gives 1; 46340^2
    // falls just below and gives 0.
    for (const CaseU c : {CaseU{256, 256, 0, 65535}, {65535, 65535, 16, 65534}, {256, 128, 16, 0},
                          {256, 384, 16, 2}, {65535, 65535, 31, 2}, {65535, 65535, 32, 1}, {46341, 46341, 32, 1},
                          {46340, 46340, 32, 0}, {65535, 65535, 33, 0}, {1, 1, -15, 32768}, {1, 2, -15, 65535},
                          {1, 1, -16, 65535}}) {
        for (const bool ac4 : {false, true}) {
            // The AC4 form reaches the same elements through its own rows.
            uint16_t a[4] = {c.a, c.a, c.a, 0}, b[4] = {c.b, c.b, c.b, 0}, d[4] = {77, 77, 77, 77};
            const StatusCode st = ac4 ? zyliMul_16u_AC4RSfs(a, 8, b, 8, d, 8, {1, 1}, c.sf)
                                      : zyliMul_16u_C1RSfs(a, 2, b, 2, d, 2, {1, 1}, c.sf);
            ASSERT_EQ(st, StatusOk);
            EXPECT_EQ(d[0], c.want) << c.a << " x " << c.b << " sf " << c.sf << (ac4 ? " AC4" : "");
        }
    }
}

// The in-place float AC4 form multiplies alpha by 1: every value comes back,
// except that a signalling NaN comes back quiet and, with denormals flushed,
// a denormal comes back as a zero of its sign. The two-source form never
// writes alpha.
TEST(ImageMul, FloatAlpha)
{
    // The exponent is all ones and the top mantissa bit is clear, which makes the NaN signalling.
    const float snan = fromBits(0xFF800001u);
    const float tiny = fromBits(0x80000005u); // negative denormal
    // The source alphas are 0, so multiplying by them instead of by 1 would wipe out the
    // destination alphas.
    const float src[12] = {2.0f, 3.0f, 4.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f};
    float dst[12] = {0.5f, 0.25f, 0.125f, -0.0f, 1.0f, 1.0f, 1.0f, snan, 1.0f, 1.0f, 1.0f, tiny};
    ASSERT_EQ(zyliMul_32f_AC4IR(src, 48, dst, 48, {3, 1}), StatusOk);
    EXPECT_EQ(dst[0], 1.0f);
    EXPECT_EQ(dst[2], 0.5f);
    EXPECT_EQ(bitsOf(dst[3]), 0x80000000u);
    // Quieting sets only bit 0x00400000; sign and payload stay.
    EXPECT_EQ(bitsOf(dst[7]), 0xFFC00001u);
    EXPECT_EQ(bitsOf(dst[11]), 0x80000005u);

    dst[11] = tiny;
    {
        // The scope ends before the comparisons, so they run in the caller's mode; the destructor
        // also restores it if the assertion returns early.
        FlushDenormals flush;
        ASSERT_EQ(zyliMul_32f_AC4IR(src, 48, dst, 48, {3, 1}), StatusOk);
    }
    EXPECT_EQ(bitsOf(dst[11]), 0x80000000u);

    // An alpha sent through arithmetic would show here: the NaN would turn quiet and the denormal
    // would become -0.
    float out[12] = {9, 9, 9, snan, 9, 9, 9, -0.0f, 9, 9, 9, tiny};
    {
        FlushDenormals flush;
        ASSERT_EQ(zyliMul_32f_AC4R(src, 48, src, 48, out, 48, {3, 1}), StatusOk);
    }
    EXPECT_EQ(out[0], 4.0f);
    EXPECT_EQ(bitsOf(out[3]), 0xFF800001u);
    EXPECT_EQ(bitsOf(out[7]), 0x80000000u);
    EXPECT_EQ(bitsOf(out[11]), 0x80000005u);

    const float inf = INFINITY, zero = 0.0f;
    float s = 0;
    ASSERT_EQ(zyliMul_32f_C1R(&inf, 4, &zero, 4, &s, 4, {1, 1}), StatusOk);
    EXPECT_TRUE(std::isnan(s));
}
