/*
 * Checks the bitwise exports against a scalar model that works one element at a time. A table row
 * gives an export's operation, argument form and element size, with an adapter that hides its real
 * signature, so the same loops can drive the whole table. The main test builds the expected bytes
 * from the sources, the old destination and the constant, then compares them with what the export
 * wrote at many lengths, offsets and overlaps. Two smaller tests pin literal results and the order
 * of the argument checks. An export added to the table is picked up by both table-driven tests.
 */
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

using zyltest::Guarded;
using zyltest::randomVector;

namespace {

// Selects the model's operation in apply, where Not uses its first operand only.
enum class Op { And, Or, Xor, Not };
// Two vectors, two vectors in place, a constant, a constant in place (Not
// counts as a constant form whose constant is fixed).
enum class Form { Two, TwoI, Const, ConstI };

// Every export behind one signature: (first source, second source,
// destination, length, constant); each form takes the arguments it has.
using Fn = StatusCode (*)(const void*, const void*, void*, int64_t, uint32_t);

// The export is a template argument, so each instantiation is a plain function whose address fits
// Fn. The length is narrowed to int32_t, so callers must stay in that range; INT32_MIN passes
// through unchanged.
template <class T, StatusCode (*F)(const T*, const T*, T*, int32_t)>
StatusCode two(const void* a, const void* b, void* d, int64_t n, uint32_t)
{
    return F(static_cast<const T*>(a), static_cast<const T*>(b), static_cast<T*>(d), int32_t(n));
}
// Drops the second source. Out-of-place Not also uses this adapter, because it too takes one
// source and a destination.
template <class T, StatusCode (*F)(const T*, T*, int32_t)>
StatusCode twoI(const void* a, const void*, void* d, int64_t n, uint32_t)
{
    return F(static_cast<const T*>(a), static_cast<T*>(d), int32_t(n));
}
// T(c) keeps the low bits of the constant, so 0xFFFF reaches an 8-bit export as 0xFF.
template <class T, StatusCode (*F)(const T*, T, T*, int32_t)>
StatusCode withC(const void* a, const void*, void* d, int64_t n, uint32_t c)
{
    return F(static_cast<const T*>(a), T(c), static_cast<T*>(d), int32_t(n));
}
// Both source pointers are ignored, so a null source can't be detected through this adapter;
// Checks leaves that case out for ConstI.
template <class T, StatusCode (*F)(T, T*, int32_t)>
StatusCode withCI(const void*, const void*, void* d, int64_t n, uint32_t c)
{
    return F(T(c), static_cast<T*>(d), int32_t(n));
}
template <class T, StatusCode (*F)(T*, int32_t)>
StatusCode notI(const void*, const void*, void* d, int64_t n, uint32_t)
{
    return F(static_cast<T*>(d), int32_t(n));
}

// One export under test. Nothing ties size to the element type inside fn, so a row must give the
// byte width of the same T that its adapter uses.
struct Case {
    const char* name;
    Op op;
    Form form;
    size_t size;
    Fn fn;
};

// clang-format off
const Case kCases[] = {
    {"And_8u", Op::And, Form::Two, 1, two<uint8_t, zylsAnd_8u>},
    {"And_16u", Op::And, Form::Two, 2, two<uint16_t, zylsAnd_16u>},
    {"And_32u", Op::And, Form::Two, 4, two<uint32_t, zylsAnd_32u>},
    {"Or_8u", Op::Or, Form::Two, 1, two<uint8_t, zylsOr_8u>},
    {"Or_16u", Op::Or, Form::Two, 2, two<uint16_t, zylsOr_16u>},
    {"Or_32u", Op::Or, Form::Two, 4, two<uint32_t, zylsOr_32u>},
    {"Xor_8u", Op::Xor, Form::Two, 1, two<uint8_t, zylsXor_8u>},
    {"Xor_16u", Op::Xor, Form::Two, 2, two<uint16_t, zylsXor_16u>},
    {"Xor_32u", Op::Xor, Form::Two, 4, two<uint32_t, zylsXor_32u>},
    {"And_8u_I", Op::And, Form::TwoI, 1, twoI<uint8_t, zylsAnd_8u_I>},
    {"And_16u_I", Op::And, Form::TwoI, 2, twoI<uint16_t, zylsAnd_16u_I>},
    {"And_32u_I", Op::And, Form::TwoI, 4, twoI<uint32_t, zylsAnd_32u_I>},
    {"Or_8u_I", Op::Or, Form::TwoI, 1, twoI<uint8_t, zylsOr_8u_I>},
    {"Or_16u_I", Op::Or, Form::TwoI, 2, twoI<uint16_t, zylsOr_16u_I>},
    {"Or_32u_I", Op::Or, Form::TwoI, 4, twoI<uint32_t, zylsOr_32u_I>},
    {"Xor_8u_I", Op::Xor, Form::TwoI, 1, twoI<uint8_t, zylsXor_8u_I>},
    {"Xor_16u_I", Op::Xor, Form::TwoI, 2, twoI<uint16_t, zylsXor_16u_I>},
    {"Xor_32u_I", Op::Xor, Form::TwoI, 4, twoI<uint32_t, zylsXor_32u_I>},
    {"AndC_8u", Op::And, Form::Const, 1, withC<uint8_t, zylsAndC_8u>},
    {"AndC_16u", Op::And, Form::Const, 2, withC<uint16_t, zylsAndC_16u>},
    {"AndC_32u", Op::And, Form::Const, 4, withC<uint32_t, zylsAndC_32u>},
    {"OrC_8u", Op::Or, Form::Const, 1, withC<uint8_t, zylsOrC_8u>},
    {"OrC_16u", Op::Or, Form::Const, 2, withC<uint16_t, zylsOrC_16u>},
    {"OrC_32u", Op::Or, Form::Const, 4, withC<uint32_t, zylsOrC_32u>},
    {"XorC_8u", Op::Xor, Form::Const, 1, withC<uint8_t, zylsXorC_8u>},
    {"XorC_16u", Op::Xor, Form::Const, 2, withC<uint16_t, zylsXorC_16u>},
    {"XorC_32u", Op::Xor, Form::Const, 4, withC<uint32_t, zylsXorC_32u>},
    {"AndC_8u_I", Op::And, Form::ConstI, 1, withCI<uint8_t, zylsAndC_8u_I>},
    {"AndC_16u_I", Op::And, Form::ConstI, 2, withCI<uint16_t, zylsAndC_16u_I>},
    {"AndC_32u_I", Op::And, Form::ConstI, 4, withCI<uint32_t, zylsAndC_32u_I>},
    {"OrC_8u_I", Op::Or, Form::ConstI, 1, withCI<uint8_t, zylsOrC_8u_I>},
    {"OrC_16u_I", Op::Or, Form::ConstI, 2, withCI<uint16_t, zylsOrC_16u_I>},
    {"OrC_32u_I", Op::Or, Form::ConstI, 4, withCI<uint32_t, zylsOrC_32u_I>},
    {"XorC_8u_I", Op::Xor, Form::ConstI, 1, withCI<uint8_t, zylsXorC_8u_I>},
    {"XorC_16u_I", Op::Xor, Form::ConstI, 2, withCI<uint16_t, zylsXorC_16u_I>},
    {"XorC_32u_I", Op::Xor, Form::ConstI, 4, withCI<uint32_t, zylsXorC_32u_I>},
    {"Not_8u", Op::Not, Form::Const, 1, twoI<uint8_t, zylsNot_8u>},
    {"Not_16u", Op::Not, Form::Const, 2, twoI<uint16_t, zylsNot_16u>},
    {"Not_32u", Op::Not, Form::Const, 4, twoI<uint32_t, zylsNot_32u>},
    {"Not_8u_I", Op::Not, Form::ConstI, 1, notI<uint8_t, zylsNot_8u_I>},
    {"Not_16u_I", Op::Not, Form::ConstI, 2, notI<uint16_t, zylsNot_16u_I>},
    {"Not_32u_I", Op::Not, Form::ConstI, 4, notI<uint32_t, zylsNot_32u_I>},
};
// clang-format on

uint32_t ones(size_t size)
{
    // Shifting a 32-bit value by 32 is undefined, so four-byte elements take their own branch.
    // Size 2 gives (1 << 16) - 1 = 0xFFFF.
    return size == 4 ? 0xFFFFFFFFu : (1u << (8 * size)) - 1;
}

uint32_t element(const uint8_t* p, size_t size, int64_t i)
{
    // Starts at zero because memcpy fills only size bytes; on a little-endian machine those are
    // the low ones, which leaves the element zero-extended. Copying also allows p to be misaligned
    // for the element type.
    uint32_t v = 0;
    std::memcpy(&v, p + i * size, size);
    return v;
}

uint32_t apply(Op op, uint32_t x, uint32_t y, size_t size)
{
    switch (op) {
    case Op::And: return x & y;
    case Op::Or: return x | y;
    case Op::Xor: return x ^ y;
    // The complement sets the bits above a narrow element too: ~0x0F is 0xFFFFFFF0, and the mask
    // brings it back to 0xF0 for one byte.
    case Op::Not: return ~x & ones(size);
    }
    return 0;
}

// Expected destination element i: in place the destination's old value is
// the operand taken with the source (or the constant).
uint32_t expected(const Case& c, const uint8_t* a, const uint8_t* b, const uint8_t* dOld, int64_t i, uint32_t k)
{
    const size_t z = c.size;
    switch (c.form) {
    case Form::Two: return apply(c.op, element(a, z, i), element(b, z, i), z);
    // The second source b plays no part here: a is the source and dOld the other operand. dOld
    // must be a copy taken before the call, since the export overwrites the real destination.
    case Form::TwoI: return apply(c.op, element(dOld, z, i), element(a, z, i), z);
    case Form::Const: return apply(c.op, element(a, z, i), k, z);
    case Form::ConstI: return apply(c.op, element(dOld, z, i), k, z);
    }
    return 0;
}

// The whole expected destination.
std::vector<uint8_t> expectedAll(const Case& c, const uint8_t* a, const uint8_t* b, const uint8_t* dOld, int64_t len,
                                 uint32_t k)
{
    // Sized in bytes, so three 4-byte elements take 12.
    std::vector<uint8_t> want(len * c.size);
    for (int64_t i = 0; i < len; ++i) {
        const uint32_t v = expected(c, a, b, dOld, i, k);
        // Stores the low c.size bytes of v, the reverse of what element reads.
        std::memcpy(want.data() + i * c.size, &v, c.size);
    }
    return want;
}

// Index of the first element that differs, or -1.
int64_t firstDifference(const uint8_t* got, const std::vector<uint8_t>& want, size_t size)
{
    // Compares bytes but reports an element: a mismatch at byte 5 of 4-byte data returns 1. The
    // caller must supply at least want.size() bytes.
    for (size_t i = 0; i < want.size(); ++i)
        if (got[i] != want[i])
            return int64_t(i / size);
    return -1;
}

bool hasConstant(const Case& c)
{
    // Not is filed under the constant forms but its adapters ignore k, so repeating it for several
    // constants would only run the same call again.
    return (c.form == Form::Const || c.form == Form::ConstI) && c.op != Op::Not;
}

std::vector<int> lengths(size_t size)
{
    std::vector<int> l;
    // Runs through every length up to three 64-byte blocks and two elements more, so block loops
    // and their tails meet each possible remainder: 194 lengths for bytes, 98 for 16-bit and 50
    // for 32-bit elements.
    for (int i = 1; i <= int(3 * 64 / size) + 2; ++i)
        l.push_back(i);
    // Adds lengths on both sides of 256 and some long ones; 65537 is one more than a 16-bit
    // counter can tell apart from zero.
    for (int n : {255, 256, 257, 1000, 4099, 65537})
        l.push_back(n);
    return l;
}


// A source whose guard bytes differ from the destination's, so that a byte
// read from beyond the source and stored beyond the destination shows.
Guarded<uint8_t> sourceBuffer(const std::vector<uint8_t>& data, size_t off)
{
    Guarded<uint8_t> s(data.size(), off);
    // Fills the payload as well as the guards, so it has to come before the copy, which would
    // otherwise be wiped out.
    std::fill(s.raw.begin(), s.raw.end(), 0x5A);
    std::memcpy(s.p, data.data(), data.size());
    return s;
}

} // namespace

TEST(Logic, MatchesTheReferenceAtEveryLengthAndAlignment)
{
    for (const Case& c : kCases) {
        const uint32_t m = ones(c.size);
        // 0 turns AND into a zero fill and OR and XOR into a copy.
        std::vector<uint32_t> constants = {0};
        // For bytes the list is 0, 0xFF, 1, 0x80 and 0xE1. All ones leaves AND's input alone,
        // saturates OR and inverts under XOR; (m >> 1) + 1 is the top bit alone. Rows without a
        // constant keep the single 0, which their adapters ignore.
        if (hasConstant(c))
            constants = {0, m, 1, (m >> 1) + 1, 0x5A3C96E1u & m};
        for (int len : lengths(c.size)) {
            const size_t bytes = len * c.size;
            const auto a = randomVector<uint8_t>(bytes), b = randomVector<uint8_t>(bytes), d0 = randomVector<uint8_t>(bytes);
            for (uint32_t k : constants) {
                // The result doesn't depend on alignment, so it is computed once for all offsets.
                // d0 stands for the old destination, which the in-place forms read as an operand.
                const auto want = expectedAll(c, a.data(), b.data(), d0.data(), len, k);
                // 3 and 37 aren't multiples of 2 or 4, so the wider types are also tried at
                // addresses off their natural step.
                for (size_t off : {size_t(0), c.size, size_t(3), size_t(37)}) {
                    // The added 11 and 5 keep the three buffers at different offsets: with off 37
                    // they are 48, 42 and 37. Aligning one pointer therefore doesn't align the
                    // others.
                    const auto sa = sourceBuffer(a, (off + 11) % 64), sb = sourceBuffer(b, (off + 5) % 64);
                    Guarded<uint8_t> d(bytes, off);
                    // Needed for the in-place forms, whose expected values were computed from d0.
                    std::memcpy(d.p, d0.data(), bytes);
                    ASSERT_EQ(c.fn(sa.p, sb.p, d.p, len, k), StatusOk) << c.name;
                    ASSERT_EQ(firstDifference(d.p, want, c.size), -1)
                        << c.name << " len " << len << " off " << off << " constant " << k;
                    ASSERT_TRUE(d.guardsIntact()) << c.name << " len " << len << " off " << off;
                    ASSERT_EQ(std::memcmp(sa.p, a.data(), bytes), 0) << c.name << ": source changed";
                    ASSERT_EQ(std::memcmp(sb.p, b.data(), bytes), 0) << c.name << ": source changed";
                }
                // In place in a vector of its own (the address sanitizer sees
                // any read past its end).
                if (c.form == Form::TwoI || c.form == Form::ConstI) {
                    std::vector<uint8_t> v = d0;
                    ASSERT_EQ(c.fn(a.data(), b.data(), v.data(), len, k), StatusOk) << c.name;
                    ASSERT_EQ(firstDifference(v.data(), want, c.size), -1) << c.name << " in place, constant " << k;
                }
                // Out-of-place forms with the destination one of the sources.
                if (c.form == Form::Two || c.form == Form::Const) {
                    // The expected bytes still hold, since these forms depend on a, b and k alone.
                    // The export must read an element before storing over it, also when it works
                    // on whole blocks.
                    std::vector<uint8_t> v = a;
                    ASSERT_EQ(c.fn(v.data(), b.data(), v.data(), len, k), StatusOk) << c.name;
                    ASSERT_EQ(firstDifference(v.data(), want, c.size), -1)
                        << c.name << " destination = first source, constant " << k;
                }
                if (c.form == Form::Two) {
                    // Only Form::Two reads a second source, so only it can overlap there.
                    std::vector<uint8_t> w = b;
                    ASSERT_EQ(c.fn(a.data(), w.data(), w.data(), len, k), StatusOk) << c.name;
                    ASSERT_EQ(firstDifference(w.data(), want, c.size), -1) << c.name << " destination = second source";
                }
            }
        }
    }
}

TEST(Logic, Examples)
{
    const uint16_t x = 0x00FF;
    uint16_t y = 0;
    ASSERT_EQ(zylsNot_16u(&x, &y, 1), StatusOk);
    EXPECT_EQ(y, 0xFF00);
    std::vector<uint8_t> a(33, 0x0F), b(33, 0x3C);
    // 0x0F & 0x3C is 0x0C. The 33 bytes leave one over after two 16-byte blocks or one of 32.
    ASSERT_EQ(zylsAnd_8u_I(a.data(), b.data(), 33), StatusOk);
    EXPECT_EQ(b, std::vector<uint8_t>(33, 0x0C));
    std::vector<uint32_t> u = {0x80000001u, 0x7FFFFFFEu};
    // The constant flips the upper half only: 0x8000 becomes 0x7FFF while the low 0x0001 stays.
    ASSERT_EQ(zylsXorC_32u_I(0xFFFF0000u, u.data(), 2), StatusOk);
    EXPECT_EQ(u, (std::vector<uint32_t>{0x7FFF0001u, 0x8000FFFEu}));
}

TEST(Logic, Checks)
{
    // Every form and constant, short cuts included: a null pointer before a
    // bad length (a constant of 0 still checks the source that AND does not
    // read), and nothing written.
    for (const Case& c : kCases) {
        // These two follow the adapters: a pointer that the form drops never reaches the export,
        // so passing null there would not give an error.
        const bool needsA = c.form != Form::ConstI;
        const bool needsB = c.form == Form::Two;
        for (uint32_t k : {0u, 1u, ones(c.size)}) {
            std::vector<uint8_t> a(64, 1), b(64, 2), d(64, 7);
            const auto untouched = d;
            // Length 0 together with a null pointer makes both arguments bad, which shows that the
            // pointer is reported first. Length 4 has the pointer as its only fault.
            for (int64_t len : {int64_t(4), int64_t(0)}) {
                if (needsA) {
                    EXPECT_EQ(c.fn(nullptr, b.data(), d.data(), len, k), StatusNullPointer) << c.name << " " << k;
                }
                if (needsB) {
                    EXPECT_EQ(c.fn(a.data(), nullptr, d.data(), len, k), StatusNullPointer) << c.name << " " << k;
                }
                EXPECT_EQ(c.fn(a.data(), b.data(), nullptr, len, k), StatusNullPointer) << c.name << " " << k;
            }
            for (int64_t len : {int64_t(0), int64_t(-1), int64_t(INT32_MIN)})
                EXPECT_EQ(c.fn(a.data(), b.data(), d.data(), len, k), StatusBadSize) << c.name << " " << k;
            // Compared once after all the failing calls for this constant, so a write by any of
            // them shows up here.
            EXPECT_EQ(d, untouched) << c.name << " " << k;
        }
    }
}
