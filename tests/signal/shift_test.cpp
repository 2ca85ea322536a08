/*
 * Checks the constant-count shifts, left and right, in place and out of place, against a slow
 * model of one element. A table row ties an export to the flags from which the model works out the
 * expected bits, and two adapters give the exports one signature so the same loops can drive them.
 * The main test runs many lengths, counts and alignments and looks for wrong elements, a changed
 * source and damaged guard bytes. The others pin a few results worked by hand and the order of the
 * argument checks.
 */
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

using zyltest::Guarded;
using zyltest::randomVector;

namespace {

// Every export behind one signature: (source, count, destination, length);
// in-place forms take the destination as their vector.
using Fn = StatusCode (*)(const void*, int32_t, void*, int64_t);

// The export is a template argument, so each instance is an ordinary function that fits Fn. The
// length is narrowed to int32_t, so callers must pass values within that range.
template <class T, StatusCode (*F)(const T*, int32_t, T*, int32_t)>
StatusCode outOf(const void* s, int32_t sh, void* d, int64_t n)
{
    return F(static_cast<const T*>(s), sh, static_cast<T*>(d), int32_t(n));
}
// The source argument is ignored. The caller has to put the data into d before the call.
template <class T, StatusCode (*F)(int32_t, T*, int32_t)>
StatusCode inPlace(const void*, int32_t sh, void* d, int64_t n)
{
    return F(sh, static_cast<T*>(d), int32_t(n));
}

// The model sees left, isSigned and size but not fn, so a row whose flags disagree with its
// function fails the comparison.
struct Case {
    const char* name;
    bool left;
    bool isSigned;
    size_t size;
    bool inPlace;
    Fn fn;
};

const Case kCases[] = {
    {"LShiftC_8u", true, false, 1, false, outOf<uint8_t, zylsLShiftC_8u>},
    {"LShiftC_8u_I", true, false, 1, true, inPlace<uint8_t, zylsLShiftC_8u_I>},
    {"LShiftC_16u", true, false, 2, false, outOf<uint16_t, zylsLShiftC_16u>},
    {"LShiftC_16u_I", true, false, 2, true, inPlace<uint16_t, zylsLShiftC_16u_I>},
    {"LShiftC_16s", true, true, 2, false, outOf<int16_t, zylsLShiftC_16s>},
    {"LShiftC_16s_I", true, true, 2, true, inPlace<int16_t, zylsLShiftC_16s_I>},
    {"LShiftC_32s", true, true, 4, false, outOf<int32_t, zylsLShiftC_32s>},
    {"LShiftC_32s_I", true, true, 4, true, inPlace<int32_t, zylsLShiftC_32s_I>},
    {"RShiftC_8u", false, false, 1, false, outOf<uint8_t, zylsRShiftC_8u>},
    {"RShiftC_8u_I", false, false, 1, true, inPlace<uint8_t, zylsRShiftC_8u_I>},
    {"RShiftC_16u", false, false, 2, false, outOf<uint16_t, zylsRShiftC_16u>},
    {"RShiftC_16u_I", false, false, 2, true, inPlace<uint16_t, zylsRShiftC_16u_I>},
    {"RShiftC_16s", false, true, 2, false, outOf<int16_t, zylsRShiftC_16s>},
    {"RShiftC_16s_I", false, true, 2, true, inPlace<int16_t, zylsRShiftC_16s_I>},
    {"RShiftC_32s", false, true, 4, false, outOf<int32_t, zylsRShiftC_32s>},
    {"RShiftC_32s_I", false, true, 4, true, inPlace<int32_t, zylsRShiftC_32s_I>},
};

// One element shifted, from its definition: the bits of x as a w-bit
// integer, times or divided by 2^sh (rounding down), wrapped to w bits.
uint32_t shifted(const Case& c, uint32_t bits, int sh)
{
    const int w = int(8 * c.size);
    // A signed element is moved to the top of 64 bits and shifted back to spread its sign: 16-bit
    // 0xFFFB becomes -5.
    const int64_t x = c.isSigned ? (int64_t(bits) << (64 - w)) >> (64 - w) : int64_t(bits);
    // Counts of w or more are handled apart, because a C++ shift by 64 or more is undefined and
    // the tests go up to INT_MAX. Negative values round down by way of a ceiling on the magnitude:
    // -5 by 1 gives -((5 + 2 - 1) >> 1) = -3.
    int64_t r;
    if (c.left)
        r = sh >= w ? 0 : int64_t(uint64_t(x) << sh);
    else if (sh >= w)
        r = x < 0 ? -1 : 0;
    else
        r = x >= 0 ? x >> sh : -((-x + (int64_t(1) << sh) - 1) >> sh);
    // Keeps the low w bits. For w = 16 the mask is 0xFFFF, so 0x4000 shifted left by 1 becomes
    // 0x8000, without saturation.
    return uint32_t(uint64_t(r) & (uint64_t(-1) >> (64 - w)));
}

// Random elements with the edge values mixed in.
std::vector<uint8_t> elements(const Case& c, int len)
{
    auto v = randomVector<uint8_t>(len * c.size);
    // The last two are the sign bit alone and the value below it, for 16 bits 0x8000 and 0x7FFF.
    // The copy below takes the first c.size bytes, which are the low ones on a little-endian
    // machine.
    const uint32_t edges[] = {0, 1, 0xFFFFFFFFu, 0x80000000u >> (32 - 8 * c.size), (0x80000000u >> (32 - 8 * c.size)) - 1};
    for (int i = 0; i < len; i += 5)
        std::memcpy(v.data() + i * c.size, &edges[(i / 5) % 5], c.size);
    return v;
}

std::vector<int> lengths(size_t size)
{
    std::vector<int> l;
    // Covers each length up to three 64-byte blocks plus two elements: 194 for bytes, 98 for 16
    // bits, 50 for 32 bits. That gives many combinations of full blocks and leftovers.
    for (int i = 1; i <= int(3 * 64 / size) + 2; ++i)
        l.push_back(i);
    for (int n : {255, 256, 257, 1000, 4099})
        l.push_back(n);
    return l;
}

// Returns the index of the first differing element, not byte, or -1 if none differs. got must hold
// at least want.size() bytes.
int64_t firstDifference(const uint8_t* got, const std::vector<uint8_t>& want, size_t size)
{
    for (size_t i = 0; i < want.size(); ++i)
        if (got[i] != want[i])
            return int64_t(i / size);
    return -1;
}


// A source whose guard bytes differ from the destination's, so that a byte
// read from beyond the source and stored beyond the destination shows.
Guarded<uint8_t> sourceBuffer(const std::vector<uint8_t>& data, size_t off)
{
    Guarded<uint8_t> s(data.size(), off);
    // This overwrites the payload along with the guards, so the data has to be copied in
    // afterwards.
    std::fill(s.raw.begin(), s.raw.end(), 0x5A);
    std::memcpy(s.p, data.data(), data.size());
    return s;
}

} // namespace

TEST(Shift, MatchesTheDefinitionForEveryCount)
{
    for (const Case& c : kCases) {
        const int w = int(8 * c.size);
        std::vector<int> counts;
        for (int sh = 0; sh <= w + 1; ++sh)
            counts.push_back(sh);
        // Reduced modulo 32, the counts 33 and 64 would turn into 1 and 0, so an implementation
        // that lets the count wrap gives itself away.
        for (int sh : {33, 64, 1000, INT_MAX})
            counts.push_back(sh);
        for (int len : lengths(c.size)) {
            const size_t bytes = len * c.size;
            const auto src = elements(c, len);
            for (int sh : counts) {
                std::vector<uint8_t> want(bytes);
                for (int i = 0; i < len; ++i) {
                    // Clearing x first matters for narrow elements, since the copy fills c.size
                    // bytes and the model takes the rest as zero for unsigned types.
                    uint32_t x = 0;
                    std::memcpy(&x, src.data() + i * c.size, c.size);
                    const uint32_t y = shifted(c, x, sh);
                    std::memcpy(want.data() + i * c.size, &y, c.size);
                }
                // An offset of 3 bytes leaves 16-bit and 32-bit elements off their natural
                // alignment. The source below uses a different offset, so the two buffers are not
                // aligned alike.
                for (size_t off : {size_t(0), c.size, size_t(3)}) {
                    Guarded<uint8_t> d(bytes, off);
                    if (c.inPlace) {
                        std::memcpy(d.p, src.data(), bytes);
                        ASSERT_EQ(c.fn(nullptr, sh, d.p, len), StatusOk) << c.name;
                    } else {
                        const auto s = sourceBuffer(src, (off + 9) % 64);
                        ASSERT_EQ(c.fn(s.p, sh, d.p, len), StatusOk) << c.name;
                        ASSERT_EQ(std::memcmp(s.p, src.data(), bytes), 0) << c.name << ": source changed";
                    }
                    ASSERT_EQ(firstDifference(d.p, want, c.size), -1) << c.name << " len " << len << " shift " << sh << " off " << off;
                    ASSERT_TRUE(d.guardsIntact()) << c.name << " len " << len << " shift " << sh << " off " << off;
                }
                // In place in a vector of its own (the address sanitizer sees
                // any read past its end), also through the out-of-place forms.
                std::vector<uint8_t> v = src;
                // The out-of-place forms get the same pointer as source and destination here, so
                // full overlap has to work for them too.
                ASSERT_EQ(c.fn(v.data(), sh, v.data(), len), StatusOk) << c.name;
                ASSERT_EQ(firstDifference(v.data(), want, c.size), -1) << c.name << " in place, shift " << sh;
            }
        }
    }
}

TEST(Shift, Examples)
{
    int16_t a[2] = {-1, 0x4000}, b[2];
    ASSERT_EQ(zylsLShiftC_16s(a, 1, b, 2), StatusOk);
    EXPECT_EQ(b[0], -2);
    EXPECT_EQ(b[1], -32768) << "no saturation";
    // A count of 20 exceeds the 16-bit width: a negative value settles at -1 and a non-negative
    // one at 0.
    int16_t c[2] = {-5, 5};
    ASSERT_EQ(zylsRShiftC_16s(c, 20, b, 2), StatusOk);
    EXPECT_EQ(b[0], -1);
    EXPECT_EQ(b[1], 0);
    int32_t m = INT32_MIN;
    ASSERT_EQ(zylsRShiftC_32s_I(31, &m, 1), StatusOk);
    EXPECT_EQ(m, -1);
    // Bits pushed out at the top are lost: 0x81 << 3 is 0x408, which leaves 0x08, and 0xFF << 3 is
    // 0x7F8, which leaves 0xF8.
    uint8_t u[3] = {0x81, 0xFF, 0x01}, v[3];
    ASSERT_EQ(zylsLShiftC_8u(u, 3, v, 3), StatusOk);
    EXPECT_TRUE(v[0] == 0x08 && v[1] == 0xF8 && v[2] == 0x08);
    ASSERT_EQ(zylsRShiftC_8u(u, 7, v, 3), StatusOk);
    EXPECT_TRUE(v[0] == 1 && v[1] == 1 && v[2] == 0);
}

TEST(Shift, Checks)
{
    // Every form and every kind of count (0 copies, the width or more
    // zeroes): a null pointer, then a bad length, then a negative count;
    // nothing written.
    for (const Case& c : kCases) {
        const int w = int(8 * c.size);
        for (int sh : {0, 1, w - 1, w, w + 1, INT_MAX, -1, INT_MIN}) {
            std::vector<uint8_t> s(64, 0x81), d(64, 7);
            const auto untouched = d;
            // Length 0 is tried with the null pointers too, so the null check must win over the
            // length check.
            for (int64_t len : {int64_t(4), int64_t(0)}) {
                // The in-place adapter drops its source, so a null there would not be an error.
                if (!c.inPlace) {
                    EXPECT_EQ(c.fn(nullptr, sh, d.data(), len), StatusNullPointer) << c.name << " shift " << sh;
                }
                EXPECT_EQ(c.fn(s.data(), sh, nullptr, len), StatusNullPointer) << c.name << " shift " << sh;
            }
            // Negative counts pass through here as well and still want StatusBadSize, which puts
            // the length check ahead of the count check.
            for (int64_t len : {int64_t(0), int64_t(-1), int64_t(INT32_MIN)})
                EXPECT_EQ(c.fn(s.data(), sh, d.data(), len), StatusBadSize) << c.name << " shift " << sh;
            if (sh < 0) {
                EXPECT_EQ(c.fn(s.data(), sh, d.data(), 4), StatusBadShift) << c.name << " shift " << sh;
            }
            // Each call above is meant to fail, so the whole destination must still hold its fill.
            EXPECT_EQ(d, untouched) << c.name << " shift " << sh;
        }
    }
}
