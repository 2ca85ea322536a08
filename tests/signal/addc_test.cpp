// A constant added to, subtracted from, or minus every element: integer forms
// against an exact 128-bit model of the scale rule, floating-point forms
// against one IEEE operation per part.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using zyltest::Guarded;
using zyltest::kernelLengths;
using zyltest::randomVector;

namespace {

using i128 = __int128;

// Tests the constant-operand vector operations by working out the wanted elements with a slow
// reference and comparing them with what the library writes. Integer checks take the exact 128-bit
// result and pass it through one rounding, scaling and clamping rule; floating-point checks use
// one plain operation per part and compare bits, treating NaNs as equal. The generic checkers
// receive library functions as pointers or callables, so many tests just bind names to a checker,
// while tables of literal results test the rule without the reference. The argument tests collect
// deferred failing calls, run them, and then inspect the shared sentinel buffers.
enum class Op { Add, Sub, Rev };

// Working in 128 bits keeps the sum or difference from wrapping before it is scaled. The operand
// order matters for Rev, which takes the element from the constant: x = 3 and c = 10 give 7.
i128 exact(Op op, i128 x, i128 c)
{
    return op == Op::Add ? x + c : (op == Op::Sub ? x - c : c - x);
}

// Supplies the label for failure messages; no comparison depends on it.
const char* opName(Op op)
{
    return op == Op::Add ? "AddC" : (op == Op::Sub ? "SubC" : "SubCRev");
}

// x / 2^sf rounded in a mode (0 toward zero, 1 nearest even, 2 nearest away
// from zero), from an explicit quotient and remainder.
i128 roundDiv(i128 x, int sf, int mode)
{
    // Shifting a signed 128-bit one much further would overflow. The callers' intermediates stay
    // below about 2^65 in magnitude, far less than half of 2^120, so zero is the right answer in
    // all three modes. INT32_MAX in the scale factor tables takes this exit.
    if (sf > 120)
        return 0;
    const i128 p = i128(1) << sf;
    i128 q = x / p, r = x % p;
    // C++ division truncates toward zero, which leaves a negative remainder for negative x. This
    // step turns the pair into a floor quotient with 0 <= r < p, as the cases below assume. For x
    // = -3 and sf = 1, q = -1 and r = -1 become q = -2 and r = 1.
    if (r < 0) {
        r += p;
        q -= 1;
    }
    const i128 half = p / 2;
    switch (mode) {
    case 0:
        // The floor of a negative inexact quotient lies one step too far from zero, so 1 is added
        // back: -3 / 2 has floor -2 and yields -1. Exact and non-negative quotients stay as they
        // are.
        return q + (q < 0 && r != 0);
    case 1:
        // A tie goes up only if the floor is odd, which lands on the even neighbour: 3 / 2 goes
        // from 1 to 2, while 5 / 2 stays at 2. The low-bit test also works for a negative q, so -3
        // / 2 stays at -2.
        return q + (r > half || (r == half && (q & 1)));
    default:
        // For a negative tie the floor is already the neighbour farther from zero, so only a
        // non-negative q is raised: 5 / 2 gives 3 and -5 / 2 stays at -3.
        return q + (r > half || (r == half && q >= 0));
    }
}

// The scale rule on an exact intermediate: rounding (sf > 0) or
// multiplication by 2^-sf (sf < 0), then the clamp to [lo, hi].
i128 refScaleIn(i128 x, int sf, int mode, i128 lo, i128 hi)
{
    i128 v;
    // The rounding mode matters only in this branch; at zero and negative scale factors the value
    // is an integer and nothing is rounded.
    if (sf > 0) {
        v = roundDiv(x, sf, mode);
    } else if (sf < 0) {
        // |x| * 2^s of 2^64 or more lies beyond every bound.
        const int64_t s = -int64_t(sf);
        // s was negated in 64 bits because the negation of INT32_MIN does not fit in 32. The
        // magnitude is needed to judge the size of the product before multiplying.
        const i128 mag = x < 0 ? -x : x;
        // Zero has to be tested first, since the next branch would turn it into a bound for large
        // s. That branch's s >= 64 test also keeps the shift count 64 - s positive. In the last
        // branch the product stays below 2^64: x = 1 with s = 63 gives 2^63, which fits uint64_t
        // but is clamped for int64_t.
        if (x == 0)
            v = 0;
        else if (s >= 64 || mag >= (i128(1) << (64 - s)))
            v = x > 0 ? hi : lo;
        else
            v = x * (i128(1) << s);
    } else {
        v = x;
    }
    // The clamp must follow the scaling. For int16_t, 32767 + 32767 = 65534 at sf = 1 is 32767;
    // clamping the sum first would give 16384 instead.
    return v < lo ? lo : (v > hi ? hi : v);
}

// The rule for the scaled forms without a mode argument: ties go to the even neighbour, and the
// bounds are those of T.
template <class T>
T refScale(i128 x, int sf)
{
    // The value has been clamped to the range of T, so this narrowing cast loses nothing.
    return T(refScaleIn(x, sf, 1, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// The values crowd around the points where behaviour changes for 8, 16 and 32 bits. The largest
// uint8_t sum, 510, is rounded to 1 at sf = 9 (510 / 512) and to 0 at sf = 10 (510 / 1024); 17 and
// 18, and 33 and 34, do the same for the wider unsigned ranges. The two INT32 extremes catch
// overflow when a scale factor is negated or used as a shift count.
const int kScaleFactors[] = {INT32_MIN, -200, -40, -33, -32, -31, -30, -29, -17, -16, -15, -14, -9, -8, -7, -6,
                             -3, -1, 0, 1, 2, 3, 5, 7, 8, 9, 10, 11, 15, 16, 17, 18, 19, 30, 31, 32, 33, 34,
                             63, 64, 100, INT32_MAX};

// Builds random data with boundary values at every third index, so extreme and ordinary elements
// sit side by side. A length of 25 or more is needed for the whole edge table to appear; a single
// element gets just the minimum of T.
template <class T>
std::vector<T> withEdges(size_t n)
{
    auto v = randomVector<T>(n);
    using L = std::numeric_limits<T>;
    const T edges[] = {L::min(), L::max(), T(0), T(1), T(2), T(3), T(L::max() / 2), T(L::min() / 2), T(L::max() - 1)};
    // The modulus is the number of entries in the table, so the two must change together. Index 24
    // is the first to reach the last entry, max - 1.
    for (size_t i = 0; i < n; i += 3)
        v[i] = edges[(i / 3) % 9];
    // Signed types also get small values from 0 down to -4, which exercise rounding just below
    // zero. This pass runs later and wins where the patterns meet: index 15 first receives 3 and
    // then 0.
    if constexpr (std::is_signed_v<T>)
        for (size_t i = 1; i < n; i += 7)
            v[i] = T(-T(i % 5));
    return v;
}

// The constants pair with the edge elements to force overflow in both directions, cancellation and
// ties.
template <class T>
std::vector<T> constantsFor()
{
    using L = std::numeric_limits<T>;
    std::vector<T> c = {T(0), T(1), T(2), T(3), L::max(), L::min(), T(L::max() / 2), T(L::max() - 1)};
    // min + 1 is the negation of max, the most negative value whose own negation still fits.
    if constexpr (std::is_signed_v<T>)
        c.insert(c.end(), {T(-1), T(-2), T(L::min() + 1)});
    // Two random values add cases that the fixed list would not suggest.
    for (T r : randomVector<T>(2))
        c.push_back(r);
    return c;
}

// Lengths sit on and beside powers of two, so an implementation working in blocks meets exact
// fits, a nearly full remainder and a single leftover element.
const int kLengths[] = {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 47, 63, 64, 65, 100, 257, 1029};

// Argument order is source, constant, destination, length, scale factor. The matching in-place
// type drops the source and puts the constant first.
template <class T>
using SfsFn = StatusCode (*)(const T*, T, T*, int32_t, int32_t);
// The vector is both input and output here, so callers must keep their own copy of the original
// elements.
template <class T>
using ISfsFn = StatusCode (*)(T, T*, int32_t, int32_t);

// Out of place and in place against the rule, over lengths, alignments,
// constants and every band, with guard bytes around the destination.
template <class T>
void checkScaled(Op op, const char* name, SfsFn<T> fn, ISfsFn<T> fnI)
{
    const auto constants = constantsFor<T>();
    for (int len : kLengths) {
        // This copy is never passed to the library. It serves as the reference input for the
        // wanted values and for the later check that the source was left alone.
        const auto src = withEdges<T>(len);
        // The second offset is one element's size, or 3 for byte types, so vectors are also tried
        // away from the default alignment.
        for (size_t off : {size_t(0), sizeof(T) > 1 ? size_t(1) * sizeof(T) : size_t(3)}) {
            Guarded<T> s(len, off);
            std::memcpy(s.p, src.data(), len * sizeof(T));
            for (T c : constants) {
                for (int sf : kScaleFactors) {
                    std::vector<T> want(len);
                    // The wanted values are computed before the call and from src, so nothing the
                    // library writes can influence them.
                    for (int i = 0; i < len; ++i)
                        want[i] = refScale<T>(exact(op, src[i], c), sf);
                    // The destination gets an offset different from the source's in both rounds:
                    // sizeof(T) when the source has 0, and 0 otherwise. Source and destination are
                    // therefore not aligned alike.
                    Guarded<T> d(len, off ? 0 : sizeof(T));
                    ASSERT_EQ(fn(s.p, c, d.p, len, sf), StatusOk) << name;
                    // Widening to int64_t makes a failure print numbers; uint8_t values would be
                    // printed as characters.
                    for (int i = 0; i < len; ++i)
                        ASSERT_EQ(int64_t(d.p[i]), int64_t(want[i]))
                            << name << " len " << len << " c " << int64_t(c) << " sf " << sf << " x " << int64_t(src[i]);
                    ASSERT_TRUE(d.guardsIntact()) << name << " len " << len;
                    // The in-place call overwrites its input, so each combination starts from a
                    // new copy of src.
                    Guarded<T> io(len, off);
                    std::memcpy(io.p, src.data(), len * sizeof(T));
                    ASSERT_EQ(fnI(c, io.p, len, sf), StatusOk) << name;
                    // Integers have one representation per value, so comparing bytes is the same
                    // as comparing elements.
                    ASSERT_EQ(std::memcmp(io.p, want.data(), len * sizeof(T)), 0)
                        << name << " in place, len " << len << " c " << int64_t(c) << " sf " << sf;
                    ASSERT_TRUE(io.guardsIntact()) << name;
                }
            }
            // All constants and scale factors in the loops above read the same source buffer, so
            // one comparison after them covers every out-of-place call made with this offset.
            ASSERT_EQ(std::memcmp(s.p, src.data(), len * sizeof(T)), 0) << name << ": the source was written";
        }
    }
}

// The constant travels by value in the integer complex forms, unlike the double complex forms
// further down, which take a pointer.
template <class C, class T>
using CSfsFn = StatusCode (*)(const C*, C, C*, int32_t, int32_t);
template <class C, class T>
using CISfsFn = StatusCode (*)(C, C*, int32_t, int32_t);

// Complex forms: the real part of the constant applies to every real part,
// the imaginary part to every imaginary part, each by the base type's rule.
template <class C, class T>
void checkScaledComplex(Op op, const char* name, CSfsFn<C, T> fn, CISfsFn<C, T> fnI)
{
    const auto k = constantsFor<T>();
    for (int len : {1, 2, 3, 5, 8, 9, 16, 17, 33, 100}) {
        // A vector of 2 * len parts stands for len complex elements, stored as real, imaginary,
        // real, imaginary. The pointer casts below rely on C being exactly two adjacent values of
        // T.
        const auto src = withEdges<T>(2 * len);
        for (size_t ci = 0; ci < k.size(); ++ci) {
            // The imaginary part comes from another place in the list, so swapped parts would
            // show. The first pair is k[0] with k[3], or (0, 3), and the second is k[1] with k[8],
            // or (1, -1).
            const C c{k[ci], k[(ci * 5 + 3) % k.size()]};
            for (int sf : kScaleFactors) {
                std::vector<T> want(2 * len);
                // Even indices hold real parts and odd ones imaginary parts, which is what i & 1
                // selects.
                for (int i = 0; i < 2 * len; ++i)
                    want[i] = refScale<T>(exact(op, src[i], (i & 1) ? c.im : c.re), sf);
                // The offset is the size of one part, half an element, so the destination need not
                // be aligned to a whole complex value.
                Guarded<C> d(len, sizeof(T));
                ASSERT_EQ(fn(reinterpret_cast<const C*>(src.data()), c, d.p, len, sf), StatusOk);
                ASSERT_EQ(std::memcmp(d.p, want.data(), want.size() * sizeof(T)), 0)
                    << name << " len " << len << " c (" << int64_t(c.re) << ", " << int64_t(c.im) << ") sf " << sf;
                ASSERT_TRUE(d.guardsIntact()) << name;
                // The copy is made here because the call changes it, while src must survive for
                // the next scale factor and constant.
                std::vector<T> io = src;
                ASSERT_EQ(fnI(c, reinterpret_cast<C*>(io.data()), len, sf), StatusOk);
                ASSERT_EQ(io, want) << name << " in place, len " << len << " sf " << sf;
            }
        }
    }
}

} // namespace

// Each line binds one element type to its two library functions. The template argument must match
// the element type in their signatures, or for complex types the type of one part, since it sets
// the clamp bounds.
TEST(AddCSfs, MatchesTheScaleRule)
{
    checkScaled<uint8_t>(Op::Add, "AddC_8u", zylsAddC_8u_Sfs, zylsAddC_8u_ISfs);
    checkScaled<int16_t>(Op::Add, "AddC_16s", zylsAddC_16s_Sfs, zylsAddC_16s_ISfs);
    checkScaled<uint16_t>(Op::Add, "AddC_16u", zylsAddC_16u_Sfs, zylsAddC_16u_ISfs);
    checkScaled<int32_t>(Op::Add, "AddC_32s", zylsAddC_32s_Sfs, zylsAddC_32s_ISfs);
    checkScaledComplex<Zyl16sc, int16_t>(Op::Add, "AddC_16sc", zylsAddC_16sc_Sfs, zylsAddC_16sc_ISfs);
    checkScaledComplex<Zyl32sc, int32_t>(Op::Add, "AddC_32sc", zylsAddC_32sc_Sfs, zylsAddC_32sc_ISfs);
}

// With unsigned types the difference can be negative, and the clamp then gives 0: for uint8_t, 4 -
// 10 at sf = 0 is 0 rather than 250.
TEST(SubCSfs, MatchesTheScaleRule)
{
    checkScaled<uint8_t>(Op::Sub, "SubC_8u", zylsSubC_8u_Sfs, zylsSubC_8u_ISfs);
    checkScaled<int16_t>(Op::Sub, "SubC_16s", zylsSubC_16s_Sfs, zylsSubC_16s_ISfs);
    checkScaled<uint16_t>(Op::Sub, "SubC_16u", zylsSubC_16u_Sfs, zylsSubC_16u_ISfs);
    checkScaled<int32_t>(Op::Sub, "SubC_32s", zylsSubC_32s_Sfs, zylsSubC_32s_ISfs);
    checkScaledComplex<Zyl16sc, int16_t>(Op::Sub, "SubC_16sc", zylsSubC_16sc_Sfs, zylsSubC_16sc_ISfs);
    checkScaledComplex<Zyl32sc, int32_t>(Op::Sub, "SubC_32sc", zylsSubC_32sc_Sfs, zylsSubC_32sc_ISfs);
}

// Swapping the operands moves the overflow to the other end: for int16_t, 100 - (-32768) = 32868
// becomes 32767.
TEST(SubCRevSfs, MatchesTheScaleRule)
{
    checkScaled<uint8_t>(Op::Rev, "SubCRev_8u", zylsSubCRev_8u_Sfs, zylsSubCRev_8u_ISfs);
    checkScaled<int16_t>(Op::Rev, "SubCRev_16s", zylsSubCRev_16s_Sfs, zylsSubCRev_16s_ISfs);
    checkScaled<uint16_t>(Op::Rev, "SubCRev_16u", zylsSubCRev_16u_Sfs, zylsSubCRev_16u_ISfs);
    checkScaled<int32_t>(Op::Rev, "SubCRev_32s", zylsSubCRev_32s_Sfs, zylsSubCRev_32s_ISfs);
    checkScaledComplex<Zyl16sc, int16_t>(Op::Rev, "SubCRev_16sc", zylsSubCRev_16sc_Sfs, zylsSubCRev_16sc_ISfs);
    checkScaledComplex<Zyl32sc, int32_t>(Op::Rev, "SubCRev_32sc", zylsSubCRev_32sc_Sfs, zylsSubCRev_32sc_ISfs);
}

TEST(ConstSfs, ExhaustiveBytes)
{
    // Every element with every constant, at every scale factor from below
    // the sign band to above the zero band.
    std::vector<uint8_t> x(256), d(256);
    // x holds each byte value once and at its own index, so i doubles as the element in the
    // reference below.
    for (int i = 0; i < 256; ++i)
        x[i] = uint8_t(i);
    // The table lets one loop nest cover the three operations, 256 elements by 256 constants by 23
    // scale factors each.
    const struct {
        Op op;
        SfsFn<uint8_t> fn;
    } forms[] = {{Op::Add, zylsAddC_8u_Sfs}, {Op::Sub, zylsSubC_8u_Sfs}, {Op::Rev, zylsSubCRev_8u_Sfs}};
    // The range goes past both points where results stop changing. At -8 the smallest positive
    // sum, 1, becomes 256 and is clamped to 255; at 10 even the largest, 510, is less than half of
    // 1024 and gives 0.
    for (const auto& f : forms)
        for (int c = 0; c < 256; ++c)
            for (int sf = -10; sf <= 12; ++sf) {
                ASSERT_EQ(f.fn(x.data(), uint8_t(c), d.data(), 256, sf), StatusOk);
                // FAIL is reached only on a mismatch and leaves the test, so the first wrong
                // element is the one reported.
                for (int i = 0; i < 256; ++i)
                    if (d[i] != refScale<uint8_t>(exact(f.op, i, c), sf))
                        FAIL() << opName(f.op) << "_8u x " << i << " c " << c << " sf " << sf << " gives " << int(d[i]);
            }
}

TEST(ConstSfs, Exhaustive16BitElements)
{
    // Every 16-bit element against a few constants, every band.
    std::vector<int16_t> xs(65536), ds(65536);
    std::vector<uint16_t> xu(65536), du(65536);
    // The same counter fills both vectors. From 32768 on, the conversion to int16_t wraps, so
    // xs[40000] is -25536 while xu[40000] is 40000, and each type still gets all of its values
    // once.
    for (int i = 0; i < 65536; ++i) {
        xs[i] = int16_t(i);
        xu[i] = uint16_t(i);
    }
    // These are reduced to the element type at each use, so -1 serves as 65535 and -32768 as 32768
    // in the unsigned runs.
    const int constants[] = {0, 1, -1, -32768, 32767, 12345};
    const struct {
        Op op;
        SfsFn<int16_t> s;
        SfsFn<uint16_t> u;
    } forms[] = {{Op::Add, zylsAddC_16s_Sfs, zylsAddC_16u_Sfs},
                 {Op::Sub, zylsSubC_16s_Sfs, zylsSubC_16u_Sfs},
                 {Op::Rev, zylsSubCRev_16s_Sfs, zylsSubCRev_16u_Sfs}};
    // The scale factors surround the limits of both types. For x = 1 and a zero constant, -14
    // gives 16384, -15 saturates int16_t but gives 32768 in uint16_t, and -16 saturates both. At
    // 17 the unsigned maximum 131070 still rounds to 1, and at 18 it gives 0.
    for (const auto& f : forms)
        for (int c : constants)
            for (int sf : {-17, -16, -15, -14, -8, -1, 0, 1, 2, 3, 8, 15, 16, 17, 18, 19}) {
                ASSERT_EQ(f.s(xs.data(), int16_t(c), ds.data(), 65536, sf), StatusOk);
                ASSERT_EQ(f.u(xu.data(), uint16_t(c), du.data(), 65536, sf), StatusOk);
                for (int i = 0; i < 65536; ++i) {
                    // The reference must receive the narrowed constant that the library got; the
                    // plain int -1 would give different sums for uint16_t.
                    if (ds[i] != refScale<int16_t>(exact(f.op, xs[i], int16_t(c)), sf))
                        FAIL() << opName(f.op) << "_16s x " << xs[i] << " c " << int16_t(c) << " sf " << sf;
                    if (du[i] != refScale<uint16_t>(exact(f.op, xu[i], uint16_t(c)), sf))
                        FAIL() << opName(f.op) << "_16u x " << xu[i] << " c " << uint16_t(c) << " sf " << sf;
                }
            }
}

TEST(ConstSfs, ExamplesOfTheRule)
{
    enum Type { U8, S16, U16, S32 };
    // The wanted results are literals and refScale is not consulted, so a mistake shared by the
    // reference and the library would be caught here. The 64-bit fields can hold the operands of
    // all four types, from -2147483648 up to 65535 and 2147483647.
    struct Case {
        Op op;
        Type t;
        int64_t x, c;
        int sf;
        int64_t want;
    };
    // Many rows come in pairs around a boundary. For U8 at sf = 9, 128 + 128 = 256 is exactly half
    // of 512 and goes to the even 0, while 129 + 128 = 257 gives 1. For the reversed S16 form at
    // sf = 1, 100 - 97 = 3 and 100 - 95 = 5 both give 2, from 1.5 and 2.5.
    const Case cases[] = {
        // constant added
        {Op::Add, S16, 1, 2, 1, 2}, {Op::Add, S16, 1, 0, 1, 0}, {Op::Add, S16, -3, 0, 1, -2},
        {Op::Add, S16, 32767, 32767, 1, 32767}, {Op::Add, S16, 1234, 5, 17, 0}, {Op::Add, S16, -32768, -32768, 16, -1},
        {Op::Add, S16, 32767, 1, 0, 32767},
        {Op::Add, U8, 255, 255, 9, 1}, {Op::Add, U8, 128, 128, 9, 0}, {Op::Add, U8, 129, 128, 9, 1},
        {Op::Add, U8, 255, 255, 10, 0}, {Op::Add, U8, 0, 0, -8, 0}, {Op::Add, U8, 5, 0, -8, 255},
        {Op::Add, U8, 0, 1, -8, 255}, {Op::Add, U8, 5, 1, -8, 255},
        {Op::Add, U16, 65535, 65535, 17, 1}, {Op::Add, U16, 32768, 32768, 17, 0}, {Op::Add, U16, 0, 0, -16, 0},
        {Op::Add, U16, 7, 0, -16, 65535},
        {Op::Add, S32, 2147483647, 1, 0, 2147483647}, {Op::Add, S32, -2147483648LL, -1, 0, -2147483648LL},
        {Op::Add, S32, -2147483648LL, -2147483648LL, 32, -1}, {Op::Add, S32, 2147483647, 1, 32, 0},
        {Op::Add, S32, 2, 0, -30, 2147483647}, {Op::Add, S32, -2, 0, -30, -2147483648LL}, {Op::Add, S32, 0, 0, -31, 0},
        // constant subtracted
        {Op::Sub, U8, 1, 3, -8, 0}, {Op::Sub, U8, 3, 3, -8, 0}, {Op::Sub, U8, 4, 3, -8, 255},
        {Op::Sub, U8, 4, 10, 0, 0}, {Op::Sub, U16, 3, 6, 1, 0}, {Op::Sub, U16, 5, 5, -16, 0},
        {Op::Sub, U16, 6, 5, -16, 65535}, {Op::Sub, S32, 2147483647, -2147483648LL, 1, 2147483647},
        // constant minus element
        {Op::Rev, S16, -32768, 100, 0, 32767}, {Op::Rev, S16, 97, 100, 1, 2}, {Op::Rev, S16, 95, 100, 1, 2},
        {Op::Rev, S16, 5, 100, 17, 0}, {Op::Rev, S16, 100, 100, -16, 0}, {Op::Rev, S16, 99, 100, -16, 32767},
        {Op::Rev, S16, 101, 100, -16, -32768},
        {Op::Rev, U8, 12, 10, 0, 0}, {Op::Rev, U8, 3, 10, 0, 7}, {Op::Rev, U8, 9, 10, -8, 255},
        {Op::Rev, U8, 10, 10, -8, 0}, {Op::Rev, U8, 0, 10, 9, 0}, {Op::Rev, U8, 200, 0, 0, 0},
        {Op::Rev, U16, 5, 0, 0, 0}, {Op::Rev, U16, 0, 0, 0, 0},
        {Op::Rev, S32, -2147483648LL, 2147483647, 1, 2147483647}, {Op::Rev, S32, 1, -2147483648LL, 0, -2147483648LL},
    };
    for (const auto& k : cases) {
        // No row wants this value, so a type without a case in the switch would fail instead of
        // passing by chance.
        int64_t got = -12345;
        switch (k.t) {
        case U8: {
            const uint8_t x = uint8_t(k.x);
            // No row wants 77 either, so a call that reports success without writing its
            // destination is noticed. The other cases use the same starting value.
            uint8_t d = 77;
            // The three functions share one signature, which is what allows a single auto pointer
            // to hold whichever is chosen. An operation other than Add or Sub falls through to the
            // reversed form.
            const auto fn = k.op == Op::Add ? zylsAddC_8u_Sfs : (k.op == Op::Sub ? zylsSubC_8u_Sfs : zylsSubCRev_8u_Sfs);
            EXPECT_EQ(fn(&x, uint8_t(k.c), &d, 1, k.sf), StatusOk);
            got = d;
            break;
        }
        case S16: {
            const int16_t x = int16_t(k.x);
            int16_t d = 77;
            const auto fn = k.op == Op::Add ? zylsAddC_16s_Sfs : (k.op == Op::Sub ? zylsSubC_16s_Sfs : zylsSubCRev_16s_Sfs);
            EXPECT_EQ(fn(&x, int16_t(k.c), &d, 1, k.sf), StatusOk);
            got = d;
            break;
        }
        case U16: {
            const uint16_t x = uint16_t(k.x);
            uint16_t d = 77;
            const auto fn = k.op == Op::Add ? zylsAddC_16u_Sfs : (k.op == Op::Sub ? zylsSubC_16u_Sfs : zylsSubCRev_16u_Sfs);
            EXPECT_EQ(fn(&x, uint16_t(k.c), &d, 1, k.sf), StatusOk);
            got = d;
            break;
        }
        case S32: {
            // The sum needs more than 32 bits in several rows: 2147483647 + 1 saturates at sf = 0,
            // yet at sf = 32 it is an exact half and goes to 0. A wrapped sum could not give both
            // results.
            const int32_t x = int32_t(k.x);
            int32_t d = 77;
            const auto fn = k.op == Op::Add ? zylsAddC_32s_Sfs : (k.op == Op::Sub ? zylsSubC_32s_Sfs : zylsSubCRev_32s_Sfs);
            EXPECT_EQ(fn(&x, int32_t(k.c), &d, 1, k.sf), StatusOk);
            got = d;
            break;
        }
        }
        EXPECT_EQ(got, k.want) << opName(k.op) << " type " << k.t << " x " << k.x << " c " << k.c << " sf " << k.sf;
    }

    // The unscaled 16s forms saturate; a zero constant leaves the vector alone.
    int16_t v[3] = {32767, -32768, 5};
    // The calls from here on work on v in turn, so each expectation depends on the result of the
    // call before it.
    ASSERT_EQ(zylsAddC_16s_I(0, v, 3), StatusOk);
    EXPECT_TRUE(v[0] == 32767 && v[1] == -32768 && v[2] == 5);
    ASSERT_EQ(zylsAddC_16s_I(1, v, 3), StatusOk);
    EXPECT_TRUE(v[0] == 32767 && v[1] == -32767 && v[2] == 6);
    // Starting from 32767, -32767 and 6, subtracting 2 gives 32765 and 4, and -32769 saturates to
    // -32768.
    ASSERT_EQ(zylsSubC_16s_I(2, v, 3), StatusOk);
    EXPECT_TRUE(v[0] == 32765 && v[1] == -32768 && v[2] == 4);

    // Complex parts saturate independently.
    Zyl16sc e{32767, -32768}, r{};
    // 32768 and -32769 leave the range at opposite ends, so one part's clamp must not affect the
    // other.
    ASSERT_EQ(zylsAddC_16sc_Sfs(&e, Zyl16sc{1, -1}, &r, 1, 0), StatusOk);
    EXPECT_TRUE(r.re == 32767 && r.im == -32768);
    // The same sums divided by 2^17 are about 0.25 and -0.25, and both round to zero. Had the
    // clamped parts been kept from the call above, r would be nonzero.
    ASSERT_EQ(zylsAddC_16sc_Sfs(&e, Zyl16sc{1, -1}, &r, 1, 17), StatusOk);
    EXPECT_TRUE(r.re == 0 && r.im == 0);
    Zyl16sc f{-32768, 32767};
    // The real part is 1 + 32768 = 32769 and saturates. The imaginary part is -1 - 32767 = -32768,
    // which fits exactly.
    ASSERT_EQ(zylsSubCRev_16sc_Sfs(&f, Zyl16sc{1, -1}, &r, 1, 0), StatusOk);
    EXPECT_TRUE(r.re == 32767 && r.im == -32768);
}

TEST(ConstSfs, ShortCutsOnLongVectors)
{
    // Long enough for the streaming copy and fill paths.
    const int n = 3 << 20;
    const auto src = randomVector<uint8_t>(n);
    // The starting value 1 equals neither of the fill results checked below, 0 and 255, so skipped
    // elements are visible after the fills.
    std::vector<uint8_t> d(n, 1);
    ASSERT_EQ(zylsAddC_8u_Sfs(src.data(), 0, d.data(), n, 0), StatusOk);
    EXPECT_EQ(d, src);
    // The differences run from -7 to 248, less than half of 512 in magnitude, so every element is
    // 0 whatever the source holds.
    ASSERT_EQ(zylsSubC_8u_Sfs(src.data(), 7, d.data(), n, 9), StatusOk);
    EXPECT_EQ(d, std::vector<uint8_t>(n, 0));
    // Adding 1 makes each sum at least 1, and 1 * 256 already exceeds 255, so the whole vector
    // saturates. With a zero constant the result would depend on the source.
    ASSERT_EQ(zylsAddC_8u_Sfs(src.data(), 1, d.data(), n, -8), StatusOk);
    EXPECT_EQ(d, std::vector<uint8_t>(n, 255));
    // Dividing n by the element size keeps each vector at the same 3 MiB, so the wider types are
    // just as long in memory as the bytes.
    std::vector<uint16_t> s16(n / 2, 3), d16(n / 2, 1);
    ASSERT_EQ(zylsAddC_16u_Sfs(s16.data(), 5, d16.data(), n / 2, -20), StatusOk);
    EXPECT_EQ(d16, std::vector<uint16_t>(n / 2, 65535));
    std::vector<int32_t> s32(n / 4, -9), d32(n / 4, 1);
    // Subtracting zero without scaling must copy, negative values included; the destination starts
    // at 1 so that missing writes show.
    ASSERT_EQ(zylsSubC_32s_Sfs(s32.data(), 0, d32.data(), n / 4, 0), StatusOk);
    EXPECT_EQ(d32, s32);
    std::vector<Zyl32sc> c32(n / 8, Zyl32sc{1, 2});
    // The sums are 4 and 6, tiny beside 2^33, so both parts must become zero, this time in place.
    ASSERT_EQ(zylsAddC_32sc_ISfs(Zyl32sc{3, 4}, c32.data(), n / 8, 33), StatusOk);
    for (const auto& e : c32)
        ASSERT_TRUE(e.re == 0 && e.im == 0);
}

// ---- 64-bit integers with a rounding mode -------------------------------------------

namespace {

// The mode a value other than 0, 1 and 2 rounds like, at a scale factor.
int effectiveMode(int mode, int sf)
{
    // Modes 0, 1 and 2 are used as given. Other values depend on the scale factor: 1 selects
    // nearest even, 2 to 64 nearest away from zero, and 65 up truncation. With mode 3, 5 at sf = 1
    // gives 2 and 10 at sf = 2 gives 3, although both are ties at 2.5.
    if (mode >= 0 && mode <= 2)
        return mode;
    // Zero and negative scale factors also get 2 here, which has no effect because refScaleIn does
    // not round for them.
    return sf == 1 ? 1 : (sf <= 64 ? 2 : 0);
}

// The 64-bit reference differs from refScale in taking a mode and in being used for addition only.
template <class T>
T ref64(T x, T c, int sf, int mode)
{
    const i128 lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    // Both operands are widened before the addition. Two unsigned maxima sum to 2^65 - 2, which
    // would wrap in 64 bits and hide the overflow from the clamp.
    return T(refScaleIn(i128(x) + i128(c), sf, effectiveMode(mode, sf), lo, hi));
}

// Boundary values fill the even indices and random ones the odd. The values around 2^62 matter for
// rounding: at sf = 63, 2^62 is an exact half, while the neighbours fall on either side of it.
template <class T>
std::vector<T> edges64(size_t n)
{
    auto v = randomVector<T>(n);
    using L = std::numeric_limits<T>;
    const T e[] = {L::min(), L::max(), T(0), T(1), T(2), T(3), T(5), T(T(1) << 62), T((T(1) << 62) + 1),
                   T((T(1) << 62) - 1), T(L::max() - 1), T(L::max() / 2), T(T(1) << 40), T(-T(1))};
    // The modulus matches the 14 entries and must follow the table if it changes. The table is
    // complete from length 27 on. For unsigned T the last entry, -1, wraps to the maximum.
    for (size_t i = 0; i < n; i += 2)
        v[i] = e[(i / 2) % 14];
    return v;
}

// Unlike the narrower forms, this one counts in uint32_t and takes the rounding mode as a sixth
// argument.
template <class T>
using Add64Fn = StatusCode (*)(const T*, T, T*, uint32_t, int32_t, RoundModeCode);

template <class T>
void check64(const char* name, Add64Fn<T> fn)
{
    // The dense run from 61 to 67 surrounds the width of the sum. The largest unsigned sum, 2^65 -
    // 2, still rounds to 1 at sf = 65 in nearest modes but gives 0 at 66; the smallest signed sum,
    // -2^64, is a tie at 65.
    const int sfs[] = {INT32_MIN, -200, -66, -65, -64, -63, -62, -61, -40, -2, -1, 0, 1, 2, 3, 31, 32,
                       33, 61, 62, 63, 64, 65, 66, 67, 100, INT32_MAX};
    // Twenty elements give the first ten table entries and ten random values as constants.
    const auto consts = edges64<T>(20);
    for (int len : {1, 2, 3, 4, 5, 8, 9, 17, 40}) {
        const auto src = edges64<T>(len);
        // Modes 3 and -1 lie outside the defined range, so they test the substitution in
        // effectiveMode as well as the arithmetic. The call must succeed for them too.
        for (T c : consts)
            for (int sf : sfs)
                for (int mode : {0, 1, 2, 3, -1}) {
                    std::vector<T> want(len);
                    for (int i = 0; i < len; ++i)
                        want[i] = ref64<T>(src[i], c, sf, mode);
                    Guarded<T> d(len, 8);
                    ASSERT_EQ(fn(src.data(), c, d.p, uint32_t(len), sf, mode), StatusOk);
                    for (int i = 0; i < len; ++i)
                        ASSERT_EQ(d.p[i], want[i]) << name << " x " << int64_t(src[i]) << " c " << int64_t(c)
                                                   << " (as unsigned " << uint64_t(src[i]) << ", " << uint64_t(c)
                                                   << ") sf " << sf << " mode " << mode;
                    ASSERT_TRUE(d.guardsIntact());
                    // There is no separate in-place function for these forms, so the same pointer
                    // is passed as source and destination.
                    std::vector<T> io = src;
                    ASSERT_EQ(fn(io.data(), c, io.data(), uint32_t(len), sf, mode), StatusOk);
                    ASSERT_EQ(io, want) << name << " in place, sf " << sf << " mode " << mode;
                }
    }
    // A destination that overlaps the source by one element either way:
    // ascending order, each element read before its position is written.
    for (int shift : {-1, 1})
        for (int sf : {0, 1, 2, 63, 64, -1, -70}) {
            // Thirty source elements start at index 5. The destination covers 4 to 33 or 6 to 35,
            // so both stay within the 40 elements and leave untouched margins.
            std::vector<T> buf = edges64<T>(40), ref = buf;
            // The reference runs on its own overlapping buffer in ascending order. With shift 1
            // each result becomes the next input: at sf = 0, ref[6] is ref[5] + 3, ref[7] is that
            // plus 3, and so on. A block that loaded several elements before storing would differ.
            for (int i = 0; i < 30; ++i)
                ref[5 + shift + i] = ref64<T>(ref[5 + i], T(3), sf, 1);
            ASSERT_EQ(fn(buf.data() + 5, T(3), buf.data() + 5 + shift, 30, sf, 1), StatusOk);
            // Comparing the whole buffers also catches writes outside the destination range.
            EXPECT_EQ(buf, ref) << name << " overlap " << shift << " sf " << sf;
        }
}

} // namespace

// The signed and unsigned runs share the checker but not the limits: for uint64_t the lower bound
// is zero and the sum can need 65 bits.
TEST(AddC64, MatchesTheRuleInEveryMode)
{
    check64<int64_t>("AddC_64s", zylsAddC_64s_Sfs);
    check64<uint64_t>("AddC_64u", zylsAddC_64u_Sfs);
}

TEST(AddC64, ExamplesOfTheRule)
{
    const int64_t maxS = INT64_MAX, minS = INT64_MIN;
    struct S {
        int64_t x, c;
        int sf, mode;
        int64_t want;
    };
    // The wanted values are again literals. At sf = 64, maxS + 2 is 2^63 + 1, just over half, so
    // it gives 1. At sf = 65, minS + minS is exactly -1/2, which is -1 when ties go away from zero
    // and 0 when they go to even.
    const S signedCases[] = {
        {-2, -2, 1, 1, -2}, {-1, 3, 1, 1, 1}, {1, 2, 1, 1, 2}, {5, 0, 1, 1, 2}, {5, 0, 1, 2, 3}, {-5, 0, 1, 2, -3},
        {-5, 0, 1, 0, -2}, {5, 0, 1, 0, 2}, {maxS, 1, 0, 1, maxS}, {minS, -1, 0, 1, minS},
        {int64_t(1) << 62, 0, 63, 1, 0}, {int64_t(1) << 62, 0, 63, 2, 1}, {(int64_t(1) << 62) + 1, 0, 63, 1, 1},
        {-(int64_t(1) << 62), 0, 63, 2, -1}, {-(int64_t(1) << 62), 0, 63, 1, 0},
        {maxS, 2, 64, 1, 1}, {minS, minS, 64, 0, -1}, {int64_t(1) << 62, int64_t(1) << 62, 64, 2, 1},
        {minS, minS, 65, 2, -1}, {minS, minS, 65, 1, 0}, {minS, minS, 66, 2, 0},
        {(int64_t(1) << 62) - 1, 0, -1, 1, maxS - 1}, {int64_t(1) << 62, 0, -1, 1, maxS},
        {-(int64_t(1) << 62), 0, -1, 1, minS}, {-(int64_t(1) << 62) + 1, 0, -1, 1, -maxS + 1},
        {-1, 0, -63, 1, minS}, {0, 0, -63, 1, 0}, {1, 0, -63, 1, maxS},
        // Other mode values: like 1 at scale factor 1, like 2 from 2 to 64,
        // toward zero at 65.
        {5, 0, 1, 3, 2}, {10, 0, 2, 3, 3}, {-10, 0, 2, 7, -3}, {minS, minS, 65, 3, 0},
    };
    for (const auto& k : signedCases) {
        // A starting value that no row wants reveals a destination left unwritten.
        int64_t d = 77;
        ASSERT_EQ(zylsAddC_64s_Sfs(&k.x, k.c, &d, 1, k.sf, k.mode), StatusOk);
        EXPECT_EQ(d, k.want) << "64s x " << k.x << " c " << k.c << " sf " << k.sf << " mode " << k.mode;
    }
    const uint64_t all = UINT64_MAX, top = uint64_t(1) << 63;
    // The fields are unsigned because values such as 2^63 and UINT64_MAX do not fit in the signed
    // struct above.
    struct U {
        uint64_t x, c;
        int sf, mode;
        uint64_t want;
    };
    // all + 1 is 2^64, a carry out of 64 bits and exactly half of 2^65: mode 1 gives 0 and mode 2
    // gives 1. With all + 2 the sum is just past the half and mode 1 gives 1 too. An addition that
    // dropped the carry would fail these rows.
    const U unsignedCases[] = {
        {all, 1, 0, 1, all}, {5, 0, 1, 0, 2}, {5, 0, 1, 1, 2}, {5, 0, 1, 2, 3}, {3, 0, 1, 1, 2},
        {all, 1, -1, 1, all}, {0, top, -1, 1, all}, {12345, top, -1, 0, all}, {1, 0, -63, 1, top}, {1, 0, -64, 1, all},
        {0, 0, -64, 1, 0}, {0, 9, -80, 1, all},
        {all, all, 64, 1, 2}, {0, top, 64, 1, 0}, {0, top, 64, 2, 1}, {all, 2, 65, 1, 1}, {all, 1, 65, 1, 0},
        {all, 1, 65, 2, 1}, {all, all, 65, 0, 0}, {all, all, 66, 2, 0},
        // A constant that is large but does not saturate alone: only the sum
        // decides (sf = -1, 2 + 0 is 4).
        {0, 2, -1, 1, 4}, {0, uint64_t(1) << 62, -1, 1, top}, {uint64_t(1) << 62, uint64_t(1) << 62, -1, 1, all},
        {1, (uint64_t(1) << 32) - 1, -32, 1, all}, {0, (uint64_t(1) << 32) - 1, -32, 1, all - ((uint64_t(1) << 32) - 1)},
        // Other mode values write the destination, rounded as the signed form
        // rounds them.
        {5, 0, 1, 3, 2}, {10, 0, 2, 3, 3}, {top, top, 65, 9, 0}, {top, 0, 64, -4, 1},
    };
    for (const auto& k : unsignedCases) {
        uint64_t d = 77;
        ASSERT_EQ(zylsAddC_64u_Sfs(&k.x, k.c, &d, 1, k.sf, k.mode), StatusOk);
        EXPECT_EQ(d, k.want) << "64u x " << k.x << " c " << k.c << " sf " << k.sf << " mode " << k.mode;
    }
    // A zero constant at scale factor 0 copies.
    const auto src = randomVector<uint64_t>(5000);
    // The destination starts at zero, so the comparison shows that the elements were really
    // written.
    std::vector<uint64_t> d(5000);
    ASSERT_EQ(zylsAddC_64u_Sfs(src.data(), 0, d.data(), 5000, 0, 1), StatusOk);
    EXPECT_EQ(d, src);
}

TEST(AddC64, LengthsBeyondInt32)
{
    if (!zyltest::bigTests())
        GTEST_SKIP() << "set ZYL_BIG_TESTS=1 (needs about 17 GiB)";
    // The length is an unsigned count: 2^31 + 3 elements are all processed.
    const uint32_t n = 0x80000003u;
    std::vector<int64_t> v(n, 6);
    // The last element differs from the rest, which proves the end of the vector was reached. 6 +
    // 1 = 7 gives 3.5 and then 4, while 10 + 1 = 11 gives 5.5 and then 6, each tie going to even.
    v[n - 1] = 10;
    ASSERT_EQ(zylsAddC_64s_Sfs(v.data(), 1, v.data(), n, 1, 1), StatusOk);
    EXPECT_EQ(v[0], 4);
    EXPECT_EQ(v[n - 2], 4);
    EXPECT_EQ(v[n - 1], 6);
}

// ---- floating point --------------------------------------------------------------------

namespace {

// Out and In take a 32-bit length, OutL and InL a 64-bit one. The lambdas in the test below map
// each value to a library function, with InL as the default case.
enum class Form { Out, In, OutL, InL };

// Comparing bytes tells -0.0 from 0.0, which == treats as equal, and it lets a NaN match itself.
template <class F>
bool sameBits(F a, F b)
{
    return std::memcmp(&a, &b, sizeof(F)) == 0;
}

// A NaN result is accepted whatever its sign or payload, since those can depend on the instruction
// used. All other values, signed zeros included, must agree bit for bit.
template <class F>
bool sameValue(F a, F b)
{
    return (std::isnan(a) && std::isnan(b)) || sameBits(a, b);
}

// The cast returns the result to F even if the expression was evaluated with more precision, so
// the reference has the type the library stores.
template <class F>
F refOp(Op op, F x, F c)
{
    return op == Op::Add ? F(x + c) : (op == Op::Sub ? F(x - c) : F(c - x));
}

// Calls one form of a family with P parts per element.
template <class F>
using FloatCall = std::function<StatusCode(Form, const F* s, const F* c, F* d, int64_t len)>;

// Special values are set at every fifth index, so a NaN or infinity has ordinary neighbours that
// must not be disturbed by it.
template <class F>
std::vector<F> withSpecials(size_t n)
{
    auto v = randomVector<F>(n);
    const F inf = std::numeric_limits<F>::infinity();
    const F sp[] = {F(0), -F(0), inf, -inf, std::numeric_limits<F>::quiet_NaN(), std::numeric_limits<F>::denorm_min(),
                    std::numeric_limits<F>::max(), F(1), F(-1.5)};
    // Nine is the size of the table. All the entries appear from length 41 on; shorter vectors see
    // only the first few, beginning with the two zeros.
    for (size_t i = 0; i < n; i += 5)
        v[i] = sp[(i / 5) % 9];
    return v;
}

// Every form against one IEEE operation per part (real AddC and SubC: a
// constant equal to zero copies the source bit for bit), over many lengths,
// alignments and constants, with guard bytes.
template <class F, int P>
void checkFloat(const char* name, Op op, bool zeroCopies, FloatCall<F> call)
{
    using Elem = F[P];
    std::vector<std::vector<F>> consts = {{F(0.5)}, {F(-3.25)}, {F(0)}, {-F(0)}, {std::numeric_limits<F>::infinity()},
                                          {F(1e-3)}};
    // Each constant is extended to P parts. A real one is unchanged, while a complex one gets the
    // imaginary part -7.125, different from the real parts, so mixed-up parts show.
    for (auto& c : consts)
        c.resize(P, P == 2 ? F(-7.125) : F(0));
    // After that step the complex zeros have a nonzero imaginary part, so a constant that is zero
    // in both parts is added separately.
    consts.push_back(std::vector<F>(P, F(0)));
    for (int len : kernelLengths<Elem>()) {
        const auto src = withSpecials<F>(size_t(len) * P);
        for (const auto& c : consts) {
            std::vector<F> want(src.size());
            // The test is true for -0.0 as well. Copying and adding differ for signed zeros: -0.0
            // + 0.0 is +0.0, but a copy keeps -0.0.
            const bool copy = zeroCopies && c[0] == F(0);
            for (size_t i = 0; i < src.size(); ++i)
                want[i] = copy ? src[i] : refOp(op, src[i], c[i % P]);
            for (Form form : {Form::Out, Form::In, Form::OutL, Form::InL}) {
                const bool inPlace = form == Form::In || form == Form::InL;
                // Out of place, the source is offset by one element and the destination is not, so
                // their alignments differ. In place, s serves as both and d stays unused, though
                // its guards are still checked.
                Guarded<F> s(src.size(), sizeof(F)), d(src.size(), inPlace ? sizeof(F) : 0);
                std::memcpy(s.p, src.data(), src.size() * sizeof(F));
                F* dst = inPlace ? s.p : d.p;
                ASSERT_EQ(call(form, s.p, c.data(), dst, len), StatusOk) << name << " form " << int(form);
                // Both the copied and the computed elements go through sameValue, so this loop
                // does not verify the payload of a copied NaN; the zero-constant test further down
                // does that.
                for (size_t i = 0; i < src.size(); ++i)
                    ASSERT_TRUE(sameValue(dst[i], want[i]))
                        << name << " form " << int(form) << " len " << len << " i " << i << " x " << src[i] << " c "
                        << c[i % P] << " got " << dst[i] << " want " << want[i];
                ASSERT_TRUE(s.guardsIntact() && d.guardsIntact()) << name;
                // In place the source has rightly been overwritten, so it is compared only when
                // the destination is another buffer.
                if (!inPlace) {
                    ASSERT_EQ(std::memcmp(s.p, src.data(), src.size() * sizeof(F)), 0) << name;
                }
            }
        }
    }
}

} // namespace

TEST(ConstFloat, OneOperationPerPart)
{
    using F4 = float;
    using F8 = double;
    // Real forms.
    checkFloat<F4, 1>("AddC_32f", Op::Add, true, [](Form f, const F4* s, const F4* c, F4* d, int64_t n) {
        // The in-place cases ignore s because checkFloat has passed the same buffer as d.
        // Narrowing n to int32_t loses nothing, since checkFloat counts in int.
        switch (f) {
        case Form::Out: return zylsAddC_32f(s, *c, d, int32_t(n));
        case Form::In: return zylsAddC_32f_I(*c, d, int32_t(n));
        case Form::OutL: return zylsAddC_32f_L(s, *c, d, n);
        default: return zylsAddC_32f_I_L(*c, d, n);
        }
    });
    checkFloat<F4, 1>("SubC_32f", Op::Sub, true, [](Form f, const F4* s, const F4* c, F4* d, int64_t n) {
        switch (f) {
        case Form::Out: return zylsSubC_32f(s, *c, d, int32_t(n));
        case Form::In: return zylsSubC_32f_I(*c, d, int32_t(n));
        case Form::OutL: return zylsSubC_32f_L(s, *c, d, n);
        default: return zylsSubC_32f_I_L(*c, d, n);
        }
    });
    // The flag is false here because 0 - x is a negation and not a copy, so a zero constant needs
    // the ordinary operation.
    checkFloat<F4, 1>("SubCRev_32f", Op::Rev, false, [](Form f, const F4* s, const F4* c, F4* d, int64_t n) {
        switch (f) {
        case Form::Out: return zylsSubCRev_32f(s, *c, d, int32_t(n));
        case Form::In: return zylsSubCRev_32f_I(*c, d, int32_t(n));
        case Form::OutL: return zylsSubCRev_32f_L(s, *c, d, n);
        default: return zylsSubCRev_32f_I_L(*c, d, n);
        }
    });
    checkFloat<F8, 1>("AddC_64f", Op::Add, true, [](Form f, const F8* s, const F8* c, F8* d, int64_t n) {
        switch (f) {
        case Form::Out: return zylsAddC_64f(s, *c, d, int32_t(n));
        case Form::In: return zylsAddC_64f_I(*c, d, int32_t(n));
        case Form::OutL: return zylsAddC_64f_L(s, *c, d, n);
        default: return zylsAddC_64f_I_L(*c, d, n);
        }
    });
    checkFloat<F8, 1>("SubC_64f", Op::Sub, true, [](Form f, const F8* s, const F8* c, F8* d, int64_t n) {
        switch (f) {
        case Form::Out: return zylsSubC_64f(s, *c, d, int32_t(n));
        case Form::In: return zylsSubC_64f_I(*c, d, int32_t(n));
        case Form::OutL: return zylsSubC_64f_L(s, *c, d, n);
        default: return zylsSubC_64f_I_L(*c, d, n);
        }
    });
    checkFloat<F8, 1>("SubCRev_64f", Op::Rev, false, [](Form f, const F8* s, const F8* c, F8* d, int64_t n) {
        switch (f) {
        case Form::Out: return zylsSubCRev_64f(s, *c, d, int32_t(n));
        case Form::In: return zylsSubCRev_64f_I(*c, d, int32_t(n));
        case Form::OutL: return zylsSubCRev_64f_L(s, *c, d, n);
        default: return zylsSubCRev_64f_I_L(*c, d, n);
        }
    });

    // Complex forms: no zero short cut.
    const auto c32 = [](const F4* c) { return Zyl32fc{c[0], c[1]}; };
    // checkFloat deals in flat arrays of parts, and these casts view two neighbouring floats as
    // one complex element. The length passed on counts complex elements, not parts.
    const auto as32 = [](const F4* p) { return reinterpret_cast<const Zyl32fc*>(p); };
    const auto as32m = [](F4* p) { return reinterpret_cast<Zyl32fc*>(p); };
    // The flag is false although the operation is an addition: a complex zero is really added,
    // which turns a -0.0 part plus 0.0 into +0.0.
    checkFloat<F4, 2>("AddC_32fc", Op::Add, false, [&](Form f, const F4* s, const F4* c, F4* d, int64_t n) {
        switch (f) {
        case Form::Out: return zylsAddC_32fc(as32(s), c32(c), as32m(d), int32_t(n));
        case Form::In: return zylsAddC_32fc_I(c32(c), as32m(d), int32_t(n));
        case Form::OutL: return zylsAddC_32fc_L(as32(s), c32(c), as32m(d), n);
        default: return zylsAddC_32fc_I_L(c32(c), as32m(d), n);
        }
    });
    checkFloat<F4, 2>("SubC_32fc", Op::Sub, false, [&](Form f, const F4* s, const F4* c, F4* d, int64_t n) {
        switch (f) {
        case Form::Out: return zylsSubC_32fc(as32(s), c32(c), as32m(d), int32_t(n));
        case Form::In: return zylsSubC_32fc_I(c32(c), as32m(d), int32_t(n));
        case Form::OutL: return zylsSubC_32fc_L(as32(s), c32(c), as32m(d), n);
        default: return zylsSubC_32fc_I_L(c32(c), as32m(d), n);
        }
    });
    checkFloat<F4, 2>("SubCRev_32fc", Op::Rev, false, [&](Form f, const F4* s, const F4* c, F4* d, int64_t n) {
        switch (f) {
        case Form::Out: return zylsSubCRev_32fc(as32(s), c32(c), as32m(d), int32_t(n));
        case Form::In: return zylsSubCRev_32fc_I(c32(c), as32m(d), int32_t(n));
        case Form::OutL: return zylsSubCRev_32fc_L(as32(s), c32(c), as32m(d), n);
        default: return zylsSubCRev_32fc_I_L(c32(c), as32m(d), n);
        }
    });
    const auto as64 = [](const F8* p) { return reinterpret_cast<const Zyl64fc*>(p); };
    const auto as64m = [](F8* p) { return reinterpret_cast<Zyl64fc*>(p); };
    // The double complex functions take the constant by address, so c is cast like the vectors
    // rather than built as a value.
    checkFloat<F8, 2>("AddC_64fc", Op::Add, false, [&](Form f, const F8* s, const F8* c, F8* d, int64_t n) {
        switch (f) {
        case Form::Out: return zylsAddC_64fc(as64(s), as64(c), as64m(d), int32_t(n));
        case Form::In: return zylsAddC_64fc_I(as64(c), as64m(d), int32_t(n));
        case Form::OutL: return zylsAddC_64fc_L(as64(s), as64(c), as64m(d), n);
        default: return zylsAddC_64fc_I_L(as64(c), as64m(d), n);
        }
    });
    checkFloat<F8, 2>("SubC_64fc", Op::Sub, false, [&](Form f, const F8* s, const F8* c, F8* d, int64_t n) {
        switch (f) {
        case Form::Out: return zylsSubC_64fc(as64(s), as64(c), as64m(d), int32_t(n));
        case Form::In: return zylsSubC_64fc_I(as64(c), as64m(d), int32_t(n));
        case Form::OutL: return zylsSubC_64fc_L(as64(s), as64(c), as64m(d), n);
        default: return zylsSubC_64fc_I_L(as64(c), as64m(d), n);
        }
    });
    checkFloat<F8, 2>("SubCRev_64fc", Op::Rev, false, [&](Form f, const F8* s, const F8* c, F8* d, int64_t n) {
        switch (f) {
        case Form::Out: return zylsSubCRev_64fc(as64(s), as64(c), as64m(d), int32_t(n));
        case Form::In: return zylsSubCRev_64fc_I(as64(c), as64m(d), int32_t(n));
        case Form::OutL: return zylsSubCRev_64fc_L(as64(s), as64(c), as64m(d), n);
        default: return zylsSubCRev_64fc_I_L(as64(c), as64m(d), n);
        }
    });
}

TEST(ConstFloat, ZeroConstantsAndSpecialValues)
{
    // A real constant equal to zero copies: -0.0 stays -0.0 and a signalling
    // NaN arrives bit for bit; in place nothing is touched.
    const uint32_t snan = 0x7F800123u;
    float src[3], d[3];
    // The bit pattern is copied as bytes because passing a signalling NaN through floating-point
    // operations can quiet it.
    std::memcpy(&src[0], &snan, 4);
    src[1] = -0.0f;
    src[2] = 2.5f;
    // Both zeros must count as zero. A short cut that compared bit patterns with +0.0 alone would
    // miss the second one.
    for (float c : {0.0f, -0.0f}) {
        ASSERT_EQ(zylsAddC_32f(src, c, d, 3), StatusOk);
        EXPECT_EQ(std::memcmp(d, src, sizeof d), 0);
        ASSERT_EQ(zylsSubC_32f(src, c, d, 3), StatusOk);
        EXPECT_EQ(std::memcmp(d, src, sizeof d), 0);
        // d is refilled so the two in-place calls start from a known state; they run one after the
        // other, and together they must change nothing.
        std::memcpy(d, src, sizeof d);
        ASSERT_EQ(zylsAddC_32f_I(c, d, 3), StatusOk);
        ASSERT_EQ(zylsSubC_32f_I_L(c, d, 3), StatusOk);
        EXPECT_EQ(std::memcmp(d, src, sizeof d), 0);
    }
    const double s64[2] = {-0.0, 1.0};
    double d64[2];
    // An actual addition would give +0.0 here, so a surviving sign bit shows that the element was
    // copied.
    ASSERT_EQ(zylsAddC_64f(s64, 0.0, d64, 2), StatusOk);
    EXPECT_TRUE(std::signbit(d64[0]));
    std::memcpy(d64, s64, sizeof d64);
    ASSERT_EQ(zylsAddC_64f_I(-0.0, d64, 2), StatusOk);
    EXPECT_TRUE(std::signbit(d64[0]));

    // A NaN constant is no zero: every result is NaN.
    ASSERT_EQ(zylsAddC_32f(src + 1, std::nanf(""), d, 2), StatusOk);
    EXPECT_TRUE(std::isnan(d[0]) && std::isnan(d[1]));

    // Complex constants of zero are added: (-0.0, 1) + (0, 0) is (+0.0, 1).
    const Zyl32fc z{-0.0f, 1.0f};
    Zyl32fc r{};
    ASSERT_EQ(zylsAddC_32fc(&z, Zyl32fc{0.0f, 0.0f}, &r, 1), StatusOk);
    EXPECT_FALSE(std::signbit(r.re));
    EXPECT_EQ(r.im, 1.0f);
    const Zyl64fc z64{-0.0, 1.0}, zero{0.0, 0.0};
    Zyl64fc r64{};
    ASSERT_EQ(zylsAddC_64fc(&z64, &zero, &r64, 1), StatusOk);
    EXPECT_FALSE(std::signbit(r64.re));

    // The constant minus the element: 0 - x, no short cut.
    const float v[2] = {1.0f, -0.0f};
    float w[2];
    // 0 - 1 is -1 and 0 - (-0.0) is +0.0. Copying would leave both elements with the wrong sign.
    ASSERT_EQ(zylsSubCRev_32f(v, 0.0f, w, 2), StatusOk);
    EXPECT_EQ(w[0], -1.0f);
    // The sign is checked separately because -0.0 == 0.0 is true.
    EXPECT_TRUE(w[1] == 0.0f && !std::signbit(w[1]));

    const float one = 1.0f;
    ASSERT_EQ(zylsSubC_32f(&one, 1.5f, w, 1), StatusOk);
    EXPECT_EQ(w[0], -0.5f);
    const Zyl32fc t{3, 3};
    ASSERT_EQ(zylsSubC_32fc(&t, Zyl32fc{1, 2}, &r, 1), StatusOk);
    EXPECT_TRUE(r.re == 2 && r.im == 1);
}

TEST(ConstFloat, FollowsTheCallersRoundingMode)
{
    // 1 + 1e-9 (float), 1e-9 - 1 (float) and 1 - 1e-30 (double) are inexact:
    // each rounding direction picks its own neighbour.
    const float up = std::nextafter(1.0f, 2.0f), below = std::nextafter(-1.0f, 0.0f);
    // These neighbours are one step from the exact endpoints: up lies just above 1, below just
    // above -1, and under just below 1.
    const double under = std::nextafter(1.0, 0.0);
    // Each row lists the wanted results of 1 + 1e-9, 1e-9 - 1 and 1 - 1e-30 in one mode. Toward
    // zero, for instance, the first stays at 1 while the other two shrink in magnitude to below
    // and under.
    const struct {
        int mode;
        float sum, rev;
        double diff;
    } cases[] = {{FE_UPWARD, up, below, 1.0},
                 {FE_DOWNWARD, 1.0f, -1.0f, under},
                 {FE_TOWARDZERO, 1.0f, below, under},
                 {FE_TONEAREST, 1.0f, -1.0f, 1.0}};
    const int old = std::fegetround();
    for (const auto& k : cases) {
        const float x = 1.0f;
        const double xd = 1.0;
        float d = 0, dr = 0;
        double dd = 0;
        // The changed mode covers just the three library calls. Their statuses are stored and
        // checked later, because a failed assertion returns at once and would leave the mode set
        // for the tests that follow.
        std::fesetround(k.mode);
        const StatusCode s1 = zylsAddC_32f(&x, 1e-9f, &d, 1);
        const StatusCode s2 = zylsSubCRev_32f(&x, 1e-9f, &dr, 1);
        const StatusCode s3 = zylsSubC_64f(&xd, 1e-30, &dd, 1);
        std::fesetround(old);
        ASSERT_TRUE(s1 == StatusOk && s2 == StatusOk && s3 == StatusOk);
        EXPECT_EQ(d, k.sum) << "mode " << k.mode;
        EXPECT_EQ(dr, k.rev) << "mode " << k.mode;
        EXPECT_EQ(dd, k.diff) << "mode " << k.mode;
    }
}

TEST(ConstFloat, ComplexDoubleConstantCopiedOnEntry)
{
    // The constant is the destination's first element: every element gets
    // the value it had on entry.
    using Fn = StatusCode (*)(const Zyl64fc*, Zyl64fc*, int32_t);
    using FnL = StatusCode (*)(const Zyl64fc*, Zyl64fc*, int64_t);
    // The two in-place signatures differ in the type of the length and the third has a separate
    // source, so the table needs three pointer types.
    const struct {
        Op op;
        Fn in;
        FnL inL;
        StatusCode (*out)(const Zyl64fc*, const Zyl64fc*, Zyl64fc*, int32_t);
    } forms[] = {{Op::Add, zylsAddC_64fc_I, zylsAddC_64fc_I_L, zylsAddC_64fc},
                 {Op::Sub, zylsSubC_64fc_I, zylsSubC_64fc_I_L, zylsSubC_64fc},
                 {Op::Rev, zylsSubCRev_64fc_I, zylsSubCRev_64fc_I_L, zylsSubCRev_64fc}};
    for (const auto& f : forms) {
        std::vector<Zyl64fc> v(9);
        for (int i = 0; i < 9; ++i)
            v[i] = Zyl64fc{1.5 + i, -2.0 * i + 0.25};
        // The constant is saved as a value before any call, just as the library has to do when its
        // pointer leads into the destination.
        const Zyl64fc c = v[0];
        std::vector<Zyl64fc> want(9);
        // Rereading the constant after the first write would show at once: for Add the real part
        // of element 1 should be 2.5 + 1.5 = 4, but the updated element 0 would make it 2.5 + 3 =
        // 5.5.
        for (int i = 0; i < 9; ++i)
            want[i] = Zyl64fc{refOp(f.op, v[i].re, c.re), refOp(f.op, v[i].im, c.im)};
        for (int form = 0; form < 3; ++form) {
            // Each form gets new copies. In the third form the source is a separate vector, so
            // only the constant overlaps the destination.
            std::vector<Zyl64fc> w = v, src = v;
            if (form == 0)
                ASSERT_EQ(f.in(&w[0], w.data(), 9), StatusOk);
            else if (form == 1)
                ASSERT_EQ(f.inL(&w[0], w.data(), 9), StatusOk);
            else
                ASSERT_EQ(f.out(src.data(), &w[0], w.data(), 9), StatusOk);
            for (int i = 0; i < 9; ++i)
                EXPECT_TRUE(w[i].re == want[i].re && w[i].im == want[i].im) << opName(f.op) << " form " << form << " i " << i;
        }
    }
}

TEST(ConstFloat, ChunksOfTheLongForms)
{
    if (!zyltest::bigTests())
        GTEST_SKIP() << "set ZYL_BIG_TESTS=1 (needs about 6 GiB)";
    // One element beyond the first chunk of 0x1FFFFFFF floats, and a zero
    // constant copying 0x10000000 doubles.
    const int64_t n = 0x20000001;
    std::vector<float> v(n, 1.0f);
    // The last element has its own value, so an operation that stopped at the chunk boundary or
    // repeated a chunk would not produce 4.5 here.
    v[n - 1] = 4.0f;
    ASSERT_EQ(zylsAddC_32f_I_L(0.5f, v.data(), n), StatusOk);
    EXPECT_EQ(v[0], 1.5f);
    EXPECT_EQ(v[n - 2], 1.5f);
    EXPECT_EQ(v[n - 1], 4.5f);
    v = {};
    const int32_t m = 0x10000000;
    // m doubles fill 2^31 bytes, one more than a signed 32-bit byte count can hold, while m itself
    // still fits the int32_t length.
    std::vector<double> a(m, 3.0), b(m, 0.0);
    // A distinct last element shows that the copy reached the end.
    a[m - 1] = -7.0;
    ASSERT_EQ(zylsAddC_64f(a.data(), 0.0, b.data(), m), StatusOk);
    EXPECT_EQ(b[0], 3.0);
    EXPECT_EQ(b[m - 1], -7.0);
}

// ---- argument checks ---------------------------------------------------------------------

TEST(ConstChecks, PointersThenLengthNothingWritten)
{
    // Sentinel buffers: no failing call may write them.
    uint8_t a8[4] = {9, 9, 9, 9};
    int16_t a16[4] = {9, 9, 9, 9};
    uint16_t au16[4] = {9, 9, 9, 9};
    int32_t a32[4] = {9, 9, 9, 9};
    int64_t a64[4] = {9, 9, 9, 9};
    uint64_t au64[4] = {9, 9, 9, 9};
    // Eight parts make four complex elements, the same element count as the other buffers.
    float af32[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    double af64[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    // Captured by the calls below as pointers, so the checks see the arrays.
    uint8_t* b8 = a8;
    int16_t* b16 = a16;
    uint16_t* u16 = au16;
    int32_t* b32 = a32;
    int64_t* b64 = a64;
    uint64_t* u64 = au64;
    float* f32 = af32;
    double* f64 = af64;
    // The complex views share storage with the wider integer and floating-point arrays, so
    // checking those arrays at the end covers the complex calls too.
    auto* c16 = reinterpret_cast<Zyl16sc*>(b32);
    auto* c32 = reinterpret_cast<Zyl32sc*>(b64);
    auto* cf = reinterpret_cast<Zyl32fc*>(f32);
    auto* cd = reinterpret_cast<Zyl64fc*>(f64);
    const Zyl64fc k{1, 1};
    // At this scale factor the integer results are zero whatever the input, so a short cut is
    // possible; the argument checks must still come before it.
    const int zeroBand = 100;

    // Calls are stored first and run in one loop at the end, so that a failure can be reported
    // with its description.
    struct Case {
        std::string what;
        std::function<StatusCode()> call;
        StatusCode want;
    };
    std::vector<Case> cases;
    const StatusCode N = StatusNullPointer, S = StatusBadSize;
    // Integer scaled forms: pointers before the length, also in the zero band.
    auto scaled = [&](const char* name, auto fn, auto fnI, auto* buf, auto c) {
        using T = std::remove_pointer_t<decltype(buf)>;
        // The captures are by value because the parameters of this helper are gone by the time the
        // stored calls run.
        cases.push_back({std::string(name) + " null src", [=] { return fn(nullptr, c, buf, 4, 0); }, N});
        // Both the pointer and the length are bad here. Wanting the null-pointer status fixes the
        // order of the two checks.
        cases.push_back({std::string(name) + " null dst, len 0", [=] { return fn(buf, c, (T*)nullptr, 0, zeroBand); }, N});
        cases.push_back({std::string(name) + " len 0", [=] { return fn(buf, c, buf, 0, 0); }, S});
        cases.push_back({std::string(name) + " len -1, zero band", [=] { return fn(buf, c, buf, -1, zeroBand); }, S});
        cases.push_back({std::string(name) + "_I null", [=] { return fnI(c, (T*)nullptr, 0, zeroBand); }, N});
        cases.push_back({std::string(name) + "_I len 0", [=] { return fnI(c, buf, 0, 0); }, S});
    };
    scaled("AddC_8u", zylsAddC_8u_Sfs, zylsAddC_8u_ISfs, b8, uint8_t(1));
    scaled("AddC_16s", zylsAddC_16s_Sfs, zylsAddC_16s_ISfs, b16, int16_t(1));
    scaled("AddC_16u", zylsAddC_16u_Sfs, zylsAddC_16u_ISfs, u16, uint16_t(1));
    scaled("AddC_32s", zylsAddC_32s_Sfs, zylsAddC_32s_ISfs, b32, int32_t(1));
    scaled("AddC_16sc", zylsAddC_16sc_Sfs, zylsAddC_16sc_ISfs, c16, Zyl16sc{1, 1});
    scaled("AddC_32sc", zylsAddC_32sc_Sfs, zylsAddC_32sc_ISfs, c32, Zyl32sc{1, 1});
    scaled("SubC_8u", zylsSubC_8u_Sfs, zylsSubC_8u_ISfs, b8, uint8_t(1));
    scaled("SubC_16s", zylsSubC_16s_Sfs, zylsSubC_16s_ISfs, b16, int16_t(1));
    scaled("SubC_16u", zylsSubC_16u_Sfs, zylsSubC_16u_ISfs, u16, uint16_t(1));
    scaled("SubC_32s", zylsSubC_32s_Sfs, zylsSubC_32s_ISfs, b32, int32_t(1));
    scaled("SubC_16sc", zylsSubC_16sc_Sfs, zylsSubC_16sc_ISfs, c16, Zyl16sc{1, 1});
    scaled("SubC_32sc", zylsSubC_32sc_Sfs, zylsSubC_32sc_ISfs, c32, Zyl32sc{1, 1});
    scaled("SubCRev_8u", zylsSubCRev_8u_Sfs, zylsSubCRev_8u_ISfs, b8, uint8_t(1));
    scaled("SubCRev_16s", zylsSubCRev_16s_Sfs, zylsSubCRev_16s_ISfs, b16, int16_t(1));
    scaled("SubCRev_16u", zylsSubCRev_16u_Sfs, zylsSubCRev_16u_ISfs, u16, uint16_t(1));
    scaled("SubCRev_32s", zylsSubCRev_32s_Sfs, zylsSubCRev_32s_ISfs, b32, int32_t(1));
    scaled("SubCRev_16sc", zylsSubCRev_16sc_Sfs, zylsSubCRev_16sc_ISfs, c16, Zyl16sc{1, 1});
    scaled("SubCRev_32sc", zylsSubCRev_32sc_Sfs, zylsSubCRev_32sc_ISfs, c32, Zyl32sc{1, 1});
    // The unscaled in-place forms have no scale factor argument, so their cases are written out
    // separately.
    cases.push_back({"AddC_16s_I null", [=] { return zylsAddC_16s_I(1, nullptr, 0); }, N});
    cases.push_back({"AddC_16s_I len 0", [=] { return zylsAddC_16s_I(1, b16, 0); }, S});
    cases.push_back({"SubC_16s_I null", [=] { return zylsSubC_16s_I(1, nullptr, 4); }, N});
    cases.push_back({"SubC_16s_I len -5", [=] { return zylsSubC_16s_I(1, b16, -5); }, S});

    // 64-bit forms: an unsigned length of which only 0 is bad.
    cases.push_back({"AddC_64s null src", [=] { return zylsAddC_64s_Sfs(nullptr, 1, b64, 0, 0, 1); }, N});
    // The scale factor 70 would make the sum zero, but the destination must be checked before a
    // zero fill could begin.
    cases.push_back({"AddC_64s null dst", [=] { return zylsAddC_64s_Sfs(b64, 1, nullptr, 4, 70, 1); }, N});
    cases.push_back({"AddC_64s len 0", [=] { return zylsAddC_64s_Sfs(b64, 1, b64, 0, 70, 1); }, S});
    cases.push_back({"AddC_64u null src", [=] { return zylsAddC_64u_Sfs(nullptr, 1, u64, 4, 0, 1); }, N});
    // Length 0 and mode 9 come along with the null destination; the pointer error must still be
    // the one returned.
    cases.push_back({"AddC_64u null dst", [=] { return zylsAddC_64u_Sfs(u64, 1, nullptr, 0, 0, 9); }, N});
    cases.push_back({"AddC_64u len 0", [=] { return zylsAddC_64u_Sfs(u64, 1, u64, 0, -70, 1); }, S});

    // Floating point: pointers, then the length; the _L forms test the
    // length first; a null 64fc constant is a null pointer.
    auto real = [&](const char* name, auto fn, auto fnI, auto fnL, auto fnIL, auto* buf) {
        using F = std::remove_pointer_t<decltype(buf)>;
        const F c = F(1);
        cases.push_back({std::string(name) + " null src, len 0", [=] { return fn((const F*)nullptr, c, buf, 0); }, N});
        cases.push_back({std::string(name) + " null dst", [=] { return fn(buf, c, (F*)nullptr, 4); }, N});
        cases.push_back({std::string(name) + " len 0", [=] { return fn(buf, c, buf, 0); }, S});
        // A zero constant can take the copying path, which must reject a bad length just as the
        // arithmetic path does.
        cases.push_back({std::string(name) + " zero constant, len 0", [=] { return fn(buf, F(0), buf, 0); }, S});
        cases.push_back({std::string(name) + "_I null", [=] { return fnI(c, (F*)nullptr, 0); }, N});
        cases.push_back({std::string(name) + "_I len -1", [=] { return fnI(F(0), buf, -1); }, S});
        // The order is reversed in the _L forms: with null pointers and length 0 together, the
        // size error is wanted.
        cases.push_back({std::string(name) + "_L len 0, null", [=] { return fnL((const F*)nullptr, c, (F*)nullptr, 0); }, S});
        cases.push_back({std::string(name) + "_L null", [=] { return fnL(buf, c, (F*)nullptr, 1); }, N});
        cases.push_back({std::string(name) + "_I_L len 0, null", [=] { return fnIL(c, (F*)nullptr, 0); }, S});
        cases.push_back({std::string(name) + "_I_L null", [=] { return fnIL(c, (F*)nullptr, 3); }, N});
    };
    real("AddC_32f", zylsAddC_32f, zylsAddC_32f_I, zylsAddC_32f_L, zylsAddC_32f_I_L, f32);
    real("SubC_32f", zylsSubC_32f, zylsSubC_32f_I, zylsSubC_32f_L, zylsSubC_32f_I_L, f32);
    real("SubCRev_32f", zylsSubCRev_32f, zylsSubCRev_32f_I, zylsSubCRev_32f_L, zylsSubCRev_32f_I_L, f32);
    real("AddC_64f", zylsAddC_64f, zylsAddC_64f_I, zylsAddC_64f_L, zylsAddC_64f_I_L, f64);
    real("SubC_64f", zylsSubC_64f, zylsSubC_64f_I, zylsSubC_64f_L, zylsSubC_64f_I_L, f64);
    real("SubCRev_64f", zylsSubCRev_64f, zylsSubCRev_64f_I, zylsSubCRev_64f_L, zylsSubCRev_64f_I_L, f64);
    // The type of c is left open, so the same helper serves constants passed by value and
    // constants passed by address.
    auto cplx = [&](const char* name, auto fn, auto fnI, auto fnL, auto fnIL, auto* buf, auto c) {
        using C = std::remove_pointer_t<decltype(buf)>;
        cases.push_back({std::string(name) + " null src, len 0", [=] { return fn((const C*)nullptr, c, buf, 0); }, N});
        cases.push_back({std::string(name) + " null dst", [=] { return fn(buf, c, (C*)nullptr, 4); }, N});
        cases.push_back({std::string(name) + " len 0", [=] { return fn(buf, c, buf, 0); }, S});
        cases.push_back({std::string(name) + "_I null", [=] { return fnI(c, (C*)nullptr, 0); }, N});
        cases.push_back({std::string(name) + "_I len 0", [=] { return fnI(c, buf, 0); }, S});
        cases.push_back({std::string(name) + "_L len 0, null", [=] { return fnL((const C*)nullptr, c, (C*)nullptr, 0); }, S});
        cases.push_back({std::string(name) + "_L null", [=] { return fnL((const C*)nullptr, c, buf, 2); }, N});
        cases.push_back({std::string(name) + "_I_L len -3", [=] { return fnIL(c, buf, -3); }, S});
        cases.push_back({std::string(name) + "_I_L null", [=] { return fnIL(c, (C*)nullptr, 1); }, N});
    };
    cplx("AddC_32fc", zylsAddC_32fc, zylsAddC_32fc_I, zylsAddC_32fc_L, zylsAddC_32fc_I_L, cf, Zyl32fc{1, 1});
    cplx("SubC_32fc", zylsSubC_32fc, zylsSubC_32fc_I, zylsSubC_32fc_L, zylsSubC_32fc_I_L, cf, Zyl32fc{1, 1});
    cplx("SubCRev_32fc", zylsSubCRev_32fc, zylsSubCRev_32fc_I, zylsSubCRev_32fc_L, zylsSubCRev_32fc_I_L, cf, Zyl32fc{1, 1});
    // The stored calls keep a copy of this pointer, so k must outlive the loop that runs them; as
    // a local of the test body it does.
    const Zyl64fc* kp = &k;
    cplx("AddC_64fc", zylsAddC_64fc, zylsAddC_64fc_I, zylsAddC_64fc_L, zylsAddC_64fc_I_L, cd, kp);
    cplx("SubC_64fc", zylsSubC_64fc, zylsSubC_64fc_I, zylsSubC_64fc_L, zylsSubC_64fc_I_L, cd, kp);
    cplx("SubCRev_64fc", zylsSubCRev_64fc, zylsSubCRev_64fc_I, zylsSubCRev_64fc_L, zylsSubCRev_64fc_I_L, cd, kp);
    // Only the double complex forms can have a null constant, as the others take theirs by value.
    // The vectors are valid here, so the constant alone causes the null-pointer status.
    auto nullConst = [&](const char* name, auto fn, auto fnI, auto fnL, auto fnIL) {
        const Zyl64fc* nc = nullptr;
        cases.push_back({std::string(name) + " null constant", [=] { return fn(cd, nc, cd, 4); }, N});
        cases.push_back({std::string(name) + "_I null constant", [=] { return fnI(nc, cd, 4); }, N});
        cases.push_back({std::string(name) + "_L null constant", [=] { return fnL(cd, nc, cd, 4); }, N});
        // Length 0 wins over the null constant, in line with the _L order tested above.
        cases.push_back({std::string(name) + "_L null constant, len 0", [=] { return fnL(cd, nc, cd, 0); }, S});
        cases.push_back({std::string(name) + "_I_L null constant", [=] { return fnIL(nc, cd, 4); }, N});
    };
    nullConst("AddC_64fc", zylsAddC_64fc, zylsAddC_64fc_I, zylsAddC_64fc_L, zylsAddC_64fc_I_L);
    nullConst("SubC_64fc", zylsSubC_64fc, zylsSubC_64fc_I, zylsSubC_64fc_L, zylsSubC_64fc_I_L);
    nullConst("SubCRev_64fc", zylsSubCRev_64fc, zylsSubCRev_64fc_I, zylsSubCRev_64fc_L, zylsSubCRev_64fc_I_L);

    for (const auto& c : cases)
        EXPECT_EQ(c.call(), c.want) << c.what;
    // The buffers are inspected once after all calls, so this shows that something was written,
    // but not by which call.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(b8[i] == 9 && b16[i] == 9 && u16[i] == 9 && b32[i] == 9 && b64[i] == 9 && u64[i] == 9) << "written";
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(f32[i] == 9 && f64[i] == 9) << "written";
}
