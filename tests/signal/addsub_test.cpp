/*
 * Compares the zyls add and subtract kernels with slow element-by-element references, computed in
 * a wider type for integers and as one operation for floats. For the scaled kernels refScale
 * supplies the rule: divide the exact result by 2 to the scale factor, round halves to even and
 * clamp to the element type. Templated helpers take a kernel and its in-place twin as function
 * pointers, run both over generated data and then probe the argument checks; the TEST bodies
 * supply the typed kernels. Subtraction takes the first source from the second, and the in-place
 * forms use their second argument as both source and destination.
 */
#include "zylsignal.h"

#include "common/scale_ref.h"
#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using zyltest::kernelLengths;
using zyltest::randomVector;

namespace {

using zyltest::i128;
using zyltest::refScale;
using zyltest::withEdges;

// Values sit on both sides of the points where a type changes behaviour. For int16_t addition, 16
// can still give 1 (32767 + 32767 = 65534, over 65536), while 17 turns even -65536 into -0.5,
// which rounds to 0. The INT32 limits exercise arithmetic on the factor itself, since negating
// INT32_MIN overflows.
const int kScaleFactors[] = {INT32_MIN, -200, -70, -65, -64, -63, -62, -40, -33, -32, -31, -30, -17, -16, -15, -9,
                             -8, -7, -3, -1, 0, 1, 2, 3, 5, 8, 9, 10, 15, 16, 17, 18, 31, 32, 33, 34, 62, 63,
                             64, 65, 66, 100, INT32_MAX};

// The arguments are first source, second source, destination, length and scale factor.
template <class T>
using Sfs2 = StatusCode (*)(const T*, const T*, T*, int32_t, int32_t);
// The second pointer is read and overwritten, so it must start out holding what the two-source
// form gets as its second source.
template <class T>
using SfsI = StatusCode (*)(const T*, T*, int32_t, int32_t);

// Compares a scaled form (and its in-place twin) with the rule over random
// data with edge values, every scale factor band and many lengths.
template <class T>
void checkScaled(const char* name, bool sub, Sfs2<T> fn, SfsI<T> fnI)
{
    // The lengths surround 8, 16, 32 and 64, where a vector kernel may switch between whole blocks
    // and a tail; 1027 gives many blocks plus a remainder of 3.
    for (int len : {1, 2, 3, 7, 8, 15, 16, 17, 31, 32, 33, 64, 65, 100, 1027}) {
        // b is five elements longer than a, so only its first len elements take part and the
        // in-place copy below is cut to that length.
        const auto a = withEdges<T>(len), b = withEdges<T>(len + 5);
        for (int sf : kScaleFactors) {
            // An element the kernel skips keeps the 99 and shows up as a mismatch wherever the
            // rule gives another value.
            std::vector<T> want(len), got(len, T(99));
            // The sum is formed in 128 bits because two int64_t values can need 65; a wrap here
            // would spoil the reference before it is scaled.
            for (int i = 0; i < len; ++i)
                want[i] = refScale<T>(sub ? i128(b[i]) - a[i] : i128(a[i]) + b[i], sf);
            // A failing ASSERT returns from this helper only, so the calling TEST goes on with its
            // next kernel.
            ASSERT_EQ(fn(a.data(), b.data(), got.data(), len, sf), StatusOk) << name;
            for (int i = 0; i < len; ++i)
                ASSERT_EQ(int64_t(got[i]), int64_t(want[i]))
                    << name << " len " << len << " sf " << sf << " i " << i << " a " << int64_t(a[i]) << " b " << int64_t(b[i]);
            // A null fnI means that no in-place form is under test, as with Add_64s_Sfs.
            if (fnI) {
                std::vector<T> io(b.begin(), b.begin() + len);
                ASSERT_EQ(fnI(a.data(), io.data(), len, sf), StatusOk) << name;
                ASSERT_EQ(io, want) << name << " in place, len " << len << " sf " << sf;
            }
        }
    }
    // Checks: pointers, then the length; nothing written; a zero-band scale
    // factor still checks everything first.
    T x[2] = {T(1), T(1)}, d[2] = {T(5), T(5)};
    EXPECT_EQ(fn(nullptr, x, d, 2, 0), StatusNullPointer) << name;
    // Factor 100 makes every possible result 0, yet the null source must still be reported.
    EXPECT_EQ(fn(x, nullptr, d, 2, 100), StatusNullPointer) << name;
    // Both the destination and the length are bad here, and the pointer error has to win.
    EXPECT_EQ(fn(x, x, nullptr, 0, 0), StatusNullPointer) << name;
    EXPECT_EQ(fn(x, x, d, 0, 100), StatusBadSize) << name;
    // The 5 is still there after the rejected calls, so none of them wrote to the destination.
    EXPECT_EQ(d[0], T(5)) << name;
    if (fnI) {
        EXPECT_EQ(fnI(nullptr, d, 2, 0), StatusNullPointer) << name;
        EXPECT_EQ(fnI(x, d, -1, 0), StatusBadSize) << name;
    }
}

// C is the complex struct and T its component type. Both components follow the scalar rule
// independently, so the reference works on 2 * len plain T values and only the kernel calls see
// them as C. Unlike checkScaled, this helper calls fnI without testing it for null, so one must be
// given.
template <class C, class T>
void checkScaledComplex(const char* name, bool sub, Sfs2<C> fn, SfsI<C> fnI)
{
    for (int len : {1, 2, 5, 16, 33}) {
        const auto a = withEdges<T>(2 * len), b = withEdges<T>(2 * len);
        for (int sf : kScaleFactors) {
            std::vector<T> want(2 * len), got(2 * len);
            for (int i = 0; i < 2 * len; ++i)
                want[i] = refScale<T>(sub ? i128(b[i]) - a[i] : i128(a[i]) + b[i], sf);
            ASSERT_EQ(fn(reinterpret_cast<const C*>(a.data()), reinterpret_cast<const C*>(b.data()),
                         reinterpret_cast<C*>(got.data()), len, sf),
                      StatusOk);
            ASSERT_EQ(got, want) << name << " len " << len << " sf " << sf;
            std::vector<T> io = b;
            ASSERT_EQ(fnI(reinterpret_cast<const C*>(a.data()), reinterpret_cast<C*>(io.data()), len, sf), StatusOk);
            ASSERT_EQ(io, want) << name << " in place";
        }
    }
    // The complex forms check the length before the pointers.
    EXPECT_EQ(fn(nullptr, nullptr, nullptr, 0, 0), StatusBadSize) << name;
    EXPECT_EQ(fn(nullptr, nullptr, nullptr, 1, 0), StatusNullPointer) << name;
    EXPECT_EQ(fnI(nullptr, nullptr, -1, 0), StatusBadSize) << name;
}

} // namespace

// The bool selects add or subtract in the reference and has to agree with the kernels passed
// beside it; the string only labels failures.
TEST(AddSfs, MatchesTheScaleRule)
{
    checkScaled<uint8_t>("Add_8u_Sfs", false, zylsAdd_8u_Sfs, zylsAdd_8u_ISfs);
    checkScaled<int16_t>("Add_16s_Sfs", false, zylsAdd_16s_Sfs, zylsAdd_16s_ISfs);
    checkScaled<uint16_t>("Add_16u_Sfs", false, zylsAdd_16u_Sfs, zylsAdd_16u_ISfs);
    checkScaled<int32_t>("Add_32s_Sfs", false, zylsAdd_32s_Sfs, zylsAdd_32s_ISfs);
    checkScaled<int64_t>("Add_64s_Sfs", false, zylsAdd_64s_Sfs, nullptr);
    checkScaledComplex<Zyl16sc, int16_t>("Add_16sc_Sfs", false, zylsAdd_16sc_Sfs, zylsAdd_16sc_ISfs);
    checkScaledComplex<Zyl32sc, int32_t>("Add_32sc_Sfs", false, zylsAdd_32sc_Sfs, zylsAdd_32sc_ISfs);
}

TEST(SubSfs, MatchesTheScaleRule)
{
    checkScaled<uint8_t>("Sub_8u_Sfs", true, zylsSub_8u_Sfs, zylsSub_8u_ISfs);
    checkScaled<int16_t>("Sub_16s_Sfs", true, zylsSub_16s_Sfs, zylsSub_16s_ISfs);
    checkScaled<uint16_t>("Sub_16u_Sfs", true, zylsSub_16u_Sfs, zylsSub_16u_ISfs);
    checkScaled<int32_t>("Sub_32s_Sfs", true, zylsSub_32s_Sfs, zylsSub_32s_ISfs);
    checkScaledComplex<Zyl16sc, int16_t>("Sub_16sc_Sfs", true, zylsSub_16sc_Sfs, zylsSub_16sc_ISfs);
    checkScaledComplex<Zyl32sc, int32_t>("Sub_32sc_Sfs", true, zylsSub_32sc_Sfs, zylsSub_32sc_ISfs);
}

TEST(AddSfs, ExhaustiveBytes)
{
    // Every pair of bytes at every scale factor that is not a band of its own.
    std::vector<uint8_t> a(65536), b(65536), d(65536);
    // The low byte of i goes to a and the high byte to b, so i = 0x1234 gives a = 0x34 and b =
    // 0x12, and the 65536 values cover the 256 x 256 pairs once each.
    for (int i = 0; i < 65536; ++i) {
        a[i] = uint8_t(i);
        b[i] = uint8_t(i >> 8);
    }
    // The range reaches past both ends: at -8 any nonzero sum is already at least 256 and clamps
    // to 255, and at 10 the largest sum, 510, is under half of 1024 and gives 0.
    for (int sf = -9; sf <= 11; ++sf) {
        ASSERT_EQ(zylsAdd_8u_Sfs(a.data(), b.data(), d.data(), 65536, sf), StatusOk);
        for (int i = 0; i < 65536; ++i)
            ASSERT_EQ(d[i], refScale<uint8_t>(a[i] + b[i], sf)) << "sf " << sf << " " << int(a[i]) << "+" << int(b[i]);
        ASSERT_EQ(zylsSub_8u_Sfs(a.data(), b.data(), d.data(), 65536, sf), StatusOk);
        // The difference is computed as int, so 3 - 5 stays -2 and is clamped to 0 instead of
        // wrapping to 254.
        for (int i = 0; i < 65536; ++i)
            ASSERT_EQ(d[i], refScale<uint8_t>(b[i] - a[i], sf)) << "sf " << sf;
    }
}

TEST(AddSub, ExamplesOfTheRule)
{
    // The operands are held as int64_t and narrowed to the type that op selects, so each must fit
    // that type. Because want is a literal and not a refScale result, the table checks the rule
    // independently of the reference.
    struct Case {
        int op; // 0 add 16s, 1 sub 16s, 2 add 8u, 3 sub 8u, 4 sub 16u, 5 add 16u, 6 add 32s, 7 sub 32s, 8 add 64s
        int64_t a, b;
        int sf;
        int64_t want;
    };
    // Halves go to the even neighbour: 1 + 2 at factor 1 is 1.5 and gives 2, while 1 + 0 is 0.5
    // and gives 0. Negative factors multiply: 1 at -15 is 32768 and clamps to 32767. In the op 7
    // row the difference 4294967295 halves to 2147483647.5, rounds up and clamps. In 64 bits, (1LL
    // << 62) + 1 at factor 63 is just above 0.5 and gives 1, which a sum held in a double would
    // miss.
    const Case cases[] = {
        {0, 1, 2, 1, 2}, {0, 1, 0, 1, 0}, {0, -1, 0, 1, 0}, {0, -3, 0, 1, -2}, {0, 32767, 32767, 1, 32767},
        {0, -32768, -32768, 16, -1}, {0, 32767, 32767, 16, 1}, {0, 16384, 16384, 16, 0},
        {0, 1, 0, -15, 32767}, {0, -1, 0, -15, -32768}, {0, 1, 0, -16, 32767}, {0, -1, 0, -16, -32768},
        {0, 0, 0, -16, 0}, {0, 30000, 30000, 0, 32767}, {0, 1000, 3000, 1, 2000},
        {1, 1000, 3000, 1, 1000}, {1, 3000, 1000, 1, -1000}, {1, 30000, -30000, 0, -32768},
        {1, -32768, 32767, 1, 32767}, {1, 32767, -32768, 1, -32768},
        {2, 1, 2, 1, 2}, {2, 1, 0, 1, 0}, {2, 2, 3, 1, 2}, {2, 255, 255, 1, 255}, {2, 255, 255, 9, 1},
        {2, 128, 128, 9, 0}, {2, 0, 0, -8, 0}, {2, 0, 1, -8, 255},
        {3, 1, 3, -8, 255}, {3, 3, 1, -8, 0}, {3, 5, 5, -8, 0},
        {4, 3, 0, 1, 0}, {4, 5, 6, -16, 65535}, {4, 6, 6, -16, 0}, {4, 0, 65535, 17, 0},
        {5, 65535, 65535, 17, 1}, {5, 65535, 65535, 18, 0},
        {6, 2147483647, 1, 0, 2147483647}, {6, -2147483648LL, -1, 0, -2147483648LL},
        {6, -2147483648LL, -2147483648LL, 32, -1}, {6, 2147483647, 1, 32, 0}, {6, -2, 0, -30, -2147483648LL},
        {6, 2, 0, -30, 2147483647},
        {7, -2147483648LL, 2147483647, 1, 2147483647},
        {8, 1, 0, 1, 0}, {8, 3, 0, 1, 2}, {8, -1, 0, 1, 0}, {8, (1LL << 62) - 1, 0, -1, INT64_MAX - 1},
        {8, 1LL << 62, 0, -1, INT64_MAX}, {8, -(1LL << 62), 0, -1, INT64_MIN}, {8, 1LL << 62, 0, 63, 0},
        {8, 1LL << 62, 1, 63, 1}, {8, INT64_MAX, 1, 0, INT64_MAX},
    };
    for (const auto& c : cases) {
        int64_t got = 0;
        switch (c.op) {
        // Op 0 counts as false and picks addition; the later pairs compare against an op number
        // because neither of their values is zero.
        case 0: case 1: {
            int16_t a = int16_t(c.a), b = int16_t(c.b), d;
            (c.op ? zylsSub_16s_Sfs : zylsAdd_16s_Sfs)(&a, &b, &d, 1, c.sf);
            got = d;
            break;
        }
        case 2: case 3: {
            uint8_t a = uint8_t(c.a), b = uint8_t(c.b), d;
            (c.op == 3 ? zylsSub_8u_Sfs : zylsAdd_8u_Sfs)(&a, &b, &d, 1, c.sf);
            got = d;
            break;
        }
        case 4: case 5: {
            uint16_t a = uint16_t(c.a), b = uint16_t(c.b), d;
            (c.op == 4 ? zylsSub_16u_Sfs : zylsAdd_16u_Sfs)(&a, &b, &d, 1, c.sf);
            got = d;
            break;
        }
        case 6: case 7: {
            int32_t a = int32_t(c.a), b = int32_t(c.b), d;
            (c.op == 7 ? zylsSub_32s_Sfs : zylsAdd_32s_Sfs)(&a, &b, &d, 1, c.sf);
            got = d;
            break;
        }
        case 8: {
            int64_t a = c.a, b = c.b, d;
            zylsAdd_64s_Sfs(&a, &b, &d, 1, c.sf);
            got = d;
            break;
        }
        }
        EXPECT_EQ(got, c.want) << "op " << c.op << " a " << c.a << " b " << c.b << " sf " << c.sf;
    }
    // The plain 16s forms saturate.
    int16_t a = 30000, b = 30000, d = 0;
    ASSERT_EQ(zylsAdd_16s(&a, &b, &d, 1), StatusOk);
    EXPECT_EQ(d, 32767);
    b = -30000;
    // The exact result is -30000 - 30000 = -60000, which clamps to -32768.
    ASSERT_EQ(zylsSub_16s(&a, &b, &d, 1), StatusOk);
    EXPECT_EQ(d, -32768);
    // b carries over between these calls: -30000 + 30000 gives 0, and the subtraction that follows
    // gives 0 - 30000 = -30000, so their order matters.
    ASSERT_EQ(zylsAdd_16s_I(&a, &b, 1), StatusOk);
    EXPECT_EQ(b, 0);
    ASSERT_EQ(zylsSub_16s_I(&a, &b, 1), StatusOk);
    EXPECT_EQ(b, -30000);
}

// At factor 17 the sum 7 + 9 = 16 becomes 16 / 131072 and rounds to 0. The destination starts at
// 123, so the zeros must come from the call, and the last check shows that a null source is still
// rejected in this band.
TEST(AddSfs, ZeroBandWritesZerosWithoutReading)
{
    std::vector<int16_t> a(50, 7), b(50, 9), d(50, 123);
    ASSERT_EQ(zylsAdd_16s_Sfs(a.data(), b.data(), d.data(), 50, 17), StatusOk);
    EXPECT_EQ(d, std::vector<int16_t>(50, 0));
    EXPECT_EQ(zylsAdd_16s_Sfs(nullptr, b.data(), d.data(), 50, 17), StatusNullPointer);
}

// The destination starts shift elements away from the first source in the same buffer. With shift
// 1 each result lands on the source element read next, so output i feeds output i + 1. Loading
// several elements before storing any would use stale values and differ from the reference.
TEST(Add64s, DestinationOverlappingASource)
{
    for (int shift : {-1, 0, 1, 3}) {
        std::vector<int64_t> buf(40);
        // Every third element is INT64_MAX, so its sum with a positive b leaves the 64-bit range
        // before the division by 4.
        for (int i = 0; i < 40; ++i)
            buf[i] = (i % 3 == 0) ? INT64_MAX : i * 1000003LL - 7;
        const std::vector<int64_t> b(randomVector<int64_t>(30));
        std::vector<int64_t> want(30);
        // Reference: ascending element order, both sources read first.
        std::vector<int64_t> ref = buf;
        for (int i = 0; i < 30; ++i)
            ref[5 + shift + i] = refScale<int64_t>(i128(ref[5 + i]) + b[i], 2);
        ASSERT_EQ(zylsAdd_64s_Sfs(buf.data() + 5, b.data(), buf.data() + 5 + shift, 30, 2), StatusOk);
        // The whole buffer is compared, so a stray write beside the 30 results also fails. Over
        // the shifts the writes span indexes 4 to 37, inside the 40 elements.
        EXPECT_EQ(buf, ref) << "shift " << shift;
    }
}

TEST(AddMixed, WideningAndUnsignedForms)
{
    for (int len : kernelLengths<int16_t>()) {
        const auto a = withEdges<int16_t>(len), b = withEdges<int16_t>(len);
        std::vector<float> f(len);
        // Two int16_t values add up to something between -65536 and 65534, which a float holds
        // exactly, so plain equality is the right test.
        ASSERT_EQ(zylsAdd_16s32f(a.data(), b.data(), f.data(), len), StatusOk);
        for (int i = 0; i < len; ++i)
            ASSERT_EQ(f[i], float(int(a[i]) + b[i]));
        ASSERT_EQ(zylsSub_16s32f(a.data(), b.data(), f.data(), len), StatusOk);
        for (int i = 0; i < len; ++i)
            ASSERT_EQ(f[i], float(int(b[i]) - a[i]));

        // acc is both second source and destination, so the expected values must be taken from it
        // before the call changes it. Factor 0 leaves only the clamp.
        std::vector<int32_t> acc = withEdges<int32_t>(len), want = acc;
        for (int i = 0; i < len; ++i)
            want[i] = refScale<int32_t>(i128(acc[i]) + a[i], 0);
        ASSERT_EQ(zylsAdd_16s32s_I(a.data(), acc.data(), len), StatusOk);
        ASSERT_EQ(acc, want);

        const auto u = withEdges<uint8_t>(len), v = withEdges<uint8_t>(len);
        std::vector<uint16_t> w(len);
        // No clamp is needed in this form, as 255 + 255 = 510 fits easily in 16 bits.
        ASSERT_EQ(zylsAdd_8u16u(u.data(), v.data(), w.data(), len), StatusOk);
        for (int i = 0; i < len; ++i)
            ASSERT_EQ(w[i], u[i] + v[i]);

        const auto p = withEdges<uint16_t>(len), q = withEdges<uint16_t>(len);
        std::vector<uint16_t> r(len);
        ASSERT_EQ(zylsAdd_16u(p.data(), q.data(), r.data(), len), StatusOk);
        // The operands are promoted to int, so 65535 + 65535 is 131070 here and the minimum clamps
        // it.
        for (int i = 0; i < len; ++i)
            ASSERT_EQ(r[i], std::min(65535, p[i] + q[i]));

        const auto x = withEdges<uint32_t>(len), y = withEdges<uint32_t>(len);
        std::vector<uint32_t> z(len), zi = y;
        ASSERT_EQ(zylsAdd_32u(x.data(), y.data(), z.data(), len), StatusOk);
        ASSERT_EQ(zylsAdd_32u_I(x.data(), zi.data(), len), StatusOk);
        for (int i = 0; i < len; ++i) {
            // The 64-bit sum keeps the carry that shows when the result must clamp.
            const uint64_t s = uint64_t(x[i]) + y[i];
            ASSERT_EQ(z[i], s > UINT32_MAX ? UINT32_MAX : uint32_t(s));
        }
        ASSERT_EQ(zi, z);
    }
    {
        // The sum -65536 does not fit in int16_t, so this fails unless the kernel widens before it
        // adds.
        int16_t lo[1] = {-32768};
        float f = 0;
        ASSERT_EQ(zylsAdd_16s32f(lo, lo, &f, 1), StatusOk);
        EXPECT_EQ(f, -65536.0f);
    }
    // This sum is exactly UINT32_MAX, the largest result that needs no clamp.
    uint32_t a = 4000000000u, b = 294967295u, d = 0;
    ASSERT_EQ(zylsAdd_32u(&a, &b, &d, 1), StatusOk);
    EXPECT_EQ(d, 4294967295u);
    // INT32_MIN - 1 must stay at the limit and not wrap round to INT32_MAX.
    int32_t acc = INT32_MIN;
    int16_t m1 = -1;
    ASSERT_EQ(zylsAdd_16s32s_I(&m1, &acc, 1), StatusOk);
    EXPECT_EQ(acc, INT32_MIN);

    // Checks of the mixed forms.
    int16_t s = 0;
    float f = 0;
    EXPECT_EQ(zylsAdd_16s32f(&s, nullptr, &f, 1), StatusNullPointer);
    EXPECT_EQ(zylsSub_16s32f(&s, &s, &f, 0), StatusBadSize);
    EXPECT_EQ(zylsAdd_16s32s_I(nullptr, &acc, 1), StatusNullPointer);
    // Null pointers together with length 0 give the pointer error, so this form tests its pointers
    // first.
    EXPECT_EQ(zylsAdd_8u16u(nullptr, nullptr, nullptr, 0), StatusNullPointer);
    EXPECT_EQ(zylsAdd_32u(&a, &b, &d, 0), StatusBadSize);
    EXPECT_EQ(zylsAdd_32u_I(&a, nullptr, 1), StatusNullPointer);
    EXPECT_EQ(zylsAdd_16u(nullptr, nullptr, nullptr, 1), StatusNullPointer);
}

namespace {

// F is the scalar type, C the element type the kernel takes, and parts the number of F in one C.
// It sizes the arrays and also selects which order of argument checks is expected, so it must
// match C.
template <class F, class C>
void checkFloat(const char* name, bool sub, StatusCode (*fn)(const C*, const C*, C*, int32_t),
                StatusCode (*fnI)(const C*, C*, int32_t), int parts)
{
    for (int len : kernelLengths<C>()) {
        const auto a = randomVector<F>(size_t(len) * parts), b = randomVector<F>(size_t(len) * parts);
        std::vector<F> d(size_t(len) * parts), io = b;
        ASSERT_EQ(fn(reinterpret_cast<const C*>(a.data()), reinterpret_cast<const C*>(b.data()),
                     reinterpret_cast<C*>(d.data()), len),
                  StatusOk);
        ASSERT_EQ(fnI(reinterpret_cast<const C*>(a.data()), reinterpret_cast<C*>(io.data()), len), StatusOk);
        // The loop runs over scalars, so complex parts are checked one by one. One IEEE operation
        // has a single correctly rounded result, which allows exact comparison; the cast to F
        // drops any extra precision of the expression.
        for (size_t i = 0; i < d.size(); ++i) {
            const F want = sub ? F(b[i] - a[i]) : F(b[i] + a[i]);
            ASSERT_EQ(d[i], want) << name << " len " << len;
            ASSERT_EQ(io[i], want) << name << " in place, len " << len;
        }
    }
    C x{};
    if (parts == 2) {
        EXPECT_EQ(fn(nullptr, nullptr, nullptr, 0), StatusBadSize) << name << ": complex forms check the length first";
        EXPECT_EQ(fnI(nullptr, nullptr, -2), StatusBadSize) << name;
    } else {
        EXPECT_EQ(fn(nullptr, nullptr, nullptr, 0), StatusNullPointer) << name;
        EXPECT_EQ(fnI(&x, &x, 0), StatusBadSize) << name;
    }
    EXPECT_EQ(fn(&x, nullptr, &x, 1), StatusNullPointer) << name;
    EXPECT_EQ(fnI(nullptr, &x, 1), StatusNullPointer) << name;
}

} // namespace

TEST(AddSubFloat, OneOperationPerElement)
{
    checkFloat<float, float>("Add_32f", false, zylsAdd_32f, zylsAdd_32f_I, 1);
    checkFloat<double, double>("Add_64f", false, zylsAdd_64f, zylsAdd_64f_I, 1);
    checkFloat<float, Zyl32fc>("Add_32fc", false, zylsAdd_32fc, zylsAdd_32fc_I, 2);
    checkFloat<double, Zyl64fc>("Add_64fc", false, zylsAdd_64fc, zylsAdd_64fc_I, 2);
    checkFloat<float, float>("Sub_32f", true, zylsSub_32f, zylsSub_32f_I, 1);
    checkFloat<double, double>("Sub_64f", true, zylsSub_64f, zylsSub_64f_I, 1);
    checkFloat<float, Zyl32fc>("Sub_32fc", true, zylsSub_32fc, zylsSub_32fc_I, 2);
    checkFloat<double, Zyl64fc>("Sub_64fc", true, zylsSub_64fc, zylsSub_64fc_I, 2);
    // No element is special-cased: infinities and NaN pass through.
    const float inf = std::numeric_limits<float>::infinity();
    // inf + 1 stays inf, -inf + -inf stays -inf and NaN + 2 stays NaN. NaN never equals itself,
    // hence the isnan test.
    float a[3] = {inf, -inf, std::nanf("")}, b[3] = {1, -inf, 2}, d[3];
    ASSERT_EQ(zylsAdd_32f(a, b, d, 3), StatusOk);
    EXPECT_EQ(d[0], inf);
    EXPECT_EQ(d[1], -inf);
    EXPECT_TRUE(std::isnan(d[2]));
    ASSERT_EQ(zylsSub_32f(a + 1, a + 1, d, 1), StatusOk);
    EXPECT_TRUE(std::isnan(d[0])) << "-inf - -inf";
}

// io starts as b and ends as b - a. Several later calls work on results left by earlier ones, so
// their order has to be kept.
TEST(AddSubL, ChunkedFloatForms)
{
    const auto a = randomVector<float>(2000), b = randomVector<float>(2000);
    std::vector<float> d(2000), io = b;
    ASSERT_EQ(zylsAdd_32f_L(a.data(), b.data(), d.data(), 2000), StatusOk);
    ASSERT_EQ(zylsSub_32f_I_L(a.data(), io.data(), 2000), StatusOk);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(d[i], b[i] + a[i]);
        ASSERT_EQ(io[i], b[i] - a[i]);
    }
    // e becomes {2, 4} from c + c, and taking c off again leaves {1, 2}.
    std::vector<Zyl64fc> c(10, Zyl64fc{1, 2}), e(10);
    ASSERT_EQ(zylsAdd_64fc_L(c.data(), c.data(), e.data(), 10), StatusOk);
    EXPECT_TRUE(e[9].re == 2 && e[9].im == 4);
    ASSERT_EQ(zylsSub_64fc_I_L(c.data(), e.data(), 10), StatusOk);
    EXPECT_TRUE(e[0].re == 1 && e[0].im == 2);
    // The wrappers test their length before any pointer.
    EXPECT_EQ(zylsAdd_32f_L(nullptr, nullptr, nullptr, 0), StatusBadSize);
    EXPECT_EQ(zylsAdd_32f_L(nullptr, nullptr, nullptr, 1), StatusNullPointer);
    EXPECT_EQ(zylsSub_64f_L(nullptr, nullptr, nullptr, -7), StatusBadSize);
    EXPECT_EQ(zylsAdd_32fc_I_L(nullptr, nullptr, 0), StatusBadSize);
    // z goes from 1 + 2 = 3 to 4 and back to 3 through the three calls.
    std::vector<double> x(5, 1.0), y(5, 2.0), z(5);
    ASSERT_EQ(zylsAdd_64f_L(x.data(), y.data(), z.data(), 5), StatusOk);
    ASSERT_EQ(zylsAdd_64f_I_L(x.data(), z.data(), 5), StatusOk);
    ASSERT_EQ(zylsSub_64f_I_L(x.data(), z.data(), 5), StatusOk);
    EXPECT_EQ(z, std::vector<double>(5, 3.0));
    std::vector<Zyl32fc> p(4, Zyl32fc{1, 1}), q(4);
    ASSERT_EQ(zylsAdd_32fc_L(p.data(), p.data(), q.data(), 4), StatusOk);
    // q is second source and destination at once: 2 - 1 leaves 1, then the in-place pair takes it
    // to 2 and back to 1.
    ASSERT_EQ(zylsSub_32fc_L(p.data(), q.data(), q.data(), 4), StatusOk);
    ASSERT_EQ(zylsAdd_32fc_I_L(p.data(), q.data(), 4), StatusOk);
    ASSERT_EQ(zylsSub_32fc_I_L(p.data(), q.data(), 4), StatusOk);
    EXPECT_TRUE(q[3].re == 1 && q[3].im == 1);
    ASSERT_EQ(zylsAdd_32f_I_L(a.data(), d.data(), 3), StatusOk);
    ASSERT_EQ(zylsSub_32f_L(a.data(), d.data(), d.data(), 3), StatusOk);
    // Only e[0] takes part, going from {1, 2} to {2, 4} and back.
    ASSERT_EQ(zylsAdd_64fc_I_L(c.data(), e.data(), 1), StatusOk);
    ASSERT_EQ(zylsSub_64fc_L(c.data(), e.data(), e.data(), 1), StatusOk);
    EXPECT_TRUE(e[0].re == 1 && e[0].im == 2);
}

TEST(AddSubL, ComplexBeyondThirtyTwoBits)
{
    if (!zyltest::bigTests())
        GTEST_SKIP() << "set ZYL_BIG_TESTS=1 (needs about 13 GiB)";
    // 0x40000000 complex elements are 0x80000000 floats: every one is added.
    const int32_t n = 0x40000000;
    std::vector<Zyl32fc> a(n, Zyl32fc{1, 2}), b(n, Zyl32fc{3, 4});
    // The last element differs from the others, so 10 + 3 = 13 and 20 + 4 = 24 show that the call
    // reached the true end.
    a[n - 1] = Zyl32fc{10, 20};
    ASSERT_EQ(zylsAdd_32fc_I(a.data(), b.data(), n), StatusOk);
    EXPECT_TRUE(b[0].re == 4 && b[0].im == 6);
    EXPECT_TRUE(b[n - 1].re == 13 && b[n - 1].im == 24);
}
