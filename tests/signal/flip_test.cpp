/*
 * Checks the exports that reverse the order of elements and those that reverse the bytes within
 * each element. A table gives each export one common signature, and the table-driven tests run
 * every row through a bytewise reference and through the argument checks. Buffers with guard bytes
 * at several offsets show stray writes, and separate vectors repeat the call in place. Small
 * worked examples follow, and a last test, run only on request because of its memory use, passes
 * lengths and byte counts beyond 31 bits.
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

// Every export of the two families behind one signature: source,
// destination, length (in-place forms get the destination as their vector).
using Fn = StatusCode (*)(const void*, void*, int64_t);

// The export is a template argument, so each instantiation is a plain function whose address fits
// Fn. The length is narrowed to 32 bits here, so table-driven tests must pass only lengths that an
// int32_t holds.
template <class T, StatusCode (*F)(const T*, T*, int32_t)>
StatusCode outOf(const void* s, void* d, int64_t n)
{
    return F(static_cast<const T*>(s), static_cast<T*>(d), int32_t(n));
}
// Passes the length on at full width, for the exports that take 64 bits.
template <class T, StatusCode (*F)(const T*, T*, int64_t)>
StatusCode outOfL(const void* s, void* d, int64_t n)
{
    return F(static_cast<const T*>(s), static_cast<T*>(d), n);
}
// Ignores the source: the caller has to put the input into d before the call, and the result
// replaces it there.
template <class T, StatusCode (*F)(T*, int32_t)>
StatusCode inPlace(const void*, void* d, int64_t n)
{
    return F(static_cast<T*>(d), int32_t(n));
}
template <class T, StatusCode (*F)(T*, int64_t)>
StatusCode inPlaceL(const void*, void* d, int64_t n)
{
    return F(static_cast<T*>(d), n);
}

// Flip moves whole elements and keeps the bytes inside them; Swap keeps elements where they are
// and reverses their bytes.
enum class Kind { Flip, Swap };

struct Case {
    const char* name;
    Kind kind;
    // Not always sizeof(T): the 24-bit rows pass uint8_t pointers but count triples, so their size
    // is 3. Buffer sizes and the reference both depend on it.
    size_t size; // bytes per element
    bool inPlace;
    Fn fn;
};

// A row added here is covered by the reference test and the argument checks without further code.
const Case kCases[] = {
    {"Flip_8u", Kind::Flip, 1, false, outOf<uint8_t, zylsFlip_8u>},
    {"Flip_8u_I", Kind::Flip, 1, true, inPlace<uint8_t, zylsFlip_8u_I>},
    {"Flip_16u", Kind::Flip, 2, false, outOf<uint16_t, zylsFlip_16u>},
    {"Flip_16u_I", Kind::Flip, 2, true, inPlace<uint16_t, zylsFlip_16u_I>},
    {"Flip_32f", Kind::Flip, 4, false, outOf<float, zylsFlip_32f>},
    {"Flip_32f_I", Kind::Flip, 4, true, inPlace<float, zylsFlip_32f_I>},
    {"Flip_32fc", Kind::Flip, 8, false, outOf<Zyl32fc, zylsFlip_32fc>},
    {"Flip_32fc_I", Kind::Flip, 8, true, inPlace<Zyl32fc, zylsFlip_32fc_I>},
    {"Flip_64f", Kind::Flip, 8, false, outOf<double, zylsFlip_64f>},
    {"Flip_64f_I", Kind::Flip, 8, true, inPlace<double, zylsFlip_64f_I>},
    {"Flip_64fc", Kind::Flip, 16, false, outOf<Zyl64fc, zylsFlip_64fc>},
    {"Flip_64fc_I", Kind::Flip, 16, true, inPlace<Zyl64fc, zylsFlip_64fc_I>},
    {"Flip_32f_L", Kind::Flip, 4, false, outOfL<float, zylsFlip_32f_L>},
    {"Flip_32f_I_L", Kind::Flip, 4, true, inPlaceL<float, zylsFlip_32f_I_L>},
    {"Flip_32fc_L", Kind::Flip, 8, false, outOfL<Zyl32fc, zylsFlip_32fc_L>},
    {"Flip_32fc_I_L", Kind::Flip, 8, true, inPlaceL<Zyl32fc, zylsFlip_32fc_I_L>},
    {"Flip_64f_L", Kind::Flip, 8, false, outOfL<double, zylsFlip_64f_L>},
    {"Flip_64f_I_L", Kind::Flip, 8, true, inPlaceL<double, zylsFlip_64f_I_L>},
    {"Flip_64fc_L", Kind::Flip, 16, false, outOfL<Zyl64fc, zylsFlip_64fc_L>},
    {"Flip_64fc_I_L", Kind::Flip, 16, true, inPlaceL<Zyl64fc, zylsFlip_64fc_I_L>},
    {"SwapBytes_16u", Kind::Swap, 2, false, outOf<uint16_t, zylsSwapBytes_16u>},
    {"SwapBytes_16u_I", Kind::Swap, 2, true, inPlace<uint16_t, zylsSwapBytes_16u_I>},
    {"SwapBytes_24u", Kind::Swap, 3, false, outOf<uint8_t, zylsSwapBytes_24u>},
    {"SwapBytes_24u_I", Kind::Swap, 3, true, inPlace<uint8_t, zylsSwapBytes_24u_I>},
    {"SwapBytes_32u", Kind::Swap, 4, false, outOf<uint32_t, zylsSwapBytes_32u>},
    {"SwapBytes_32u_I", Kind::Swap, 4, true, inPlace<uint32_t, zylsSwapBytes_32u_I>},
    {"SwapBytes_64u", Kind::Swap, 8, false, outOf<uint64_t, zylsSwapBytes_64u>},
    {"SwapBytes_64u_I", Kind::Swap, 8, true, inPlace<uint64_t, zylsSwapBytes_64u_I>},
};

// The expected bytes, element by element.
std::vector<uint8_t> reference(const Case& c, const std::vector<uint8_t>& src, int64_t len)
{
    std::vector<uint8_t> want(src.size());
    for (int64_t i = 0; i < len; ++i)
        for (size_t b = 0; b < c.size; ++b) {
            // With 2-byte elements and len 3, Flip fills bytes 0 and 1 from source bytes 4 and 5.
            // With 3-byte elements, Swap fills bytes 0, 1, 2 from bytes 2, 1, 0 of the same
            // element.
            if (c.kind == Kind::Flip)
                want[i * c.size + b] = src[(len - 1 - i) * c.size + b];
            else
                want[i * c.size + b] = src[i * c.size + (c.size - 1 - b)];
        }
    return want;
}

// Every length up to a few 32-byte blocks from both ends, then larger ones.
std::vector<int> lengths(size_t size)
{
    std::vector<int> l;
    // The bound shrinks with the element size to keep the byte span alike: 1-byte elements run to
    // 203, 3-byte ones to 69 and 16-byte ones to 15.
    for (int i = 1; i <= int(200 / size) + 3; ++i)
        l.push_back(i);
    for (int n : {255, 256, 257, 1000, 4099, 65537})
        l.push_back(n);
    return l;
}


// A source whose guard bytes differ from the destination's, so that a byte
// read from beyond the source and stored beyond the destination shows.
Guarded<uint8_t> sourceBuffer(const std::vector<uint8_t>& data, size_t off)
{
    Guarded<uint8_t> s(data.size(), off);
    std::fill(s.raw.begin(), s.raw.end(), 0x5A);
    // The copy has to follow the fill, which covers the whole raw buffer and would otherwise wipe
    // the data.
    std::memcpy(s.p, data.data(), data.size());
    return s;
}

} // namespace

TEST(FlipSwap, MatchTheReferenceAtEveryLengthAndAlignment)
{
    for (const Case& c : kCases) {
        for (int len : lengths(c.size)) {
            const size_t bytes = len * c.size;
            const auto src = randomVector<uint8_t>(bytes);
            const auto want = reference(c, src, len);
            // Offset 3 breaks the natural alignment of 2-, 4-, 8- and 16-byte elements, while 36
            // keeps 4-byte alignment but not 8.
            for (size_t off : {size_t(0), c.size, size_t(3), size_t(36)}) {
                Guarded<uint8_t> d(bytes, off);
                if (c.inPlace) {
                    std::memcpy(d.p, src.data(), bytes);
                    // The wrapper drops its source argument, so null is fine here.
                    ASSERT_EQ(c.fn(nullptr, d.p, len), StatusOk) << c.name;
                } else {
                    // Gives the source another offset than the destination, so the two are not
                    // aligned alike: 0 goes with 5, 3 with 26 and 36 with 1.
                    const auto s = sourceBuffer(src, (off * 7 + 5) % 64);
                    ASSERT_EQ(c.fn(s.p, d.p, len), StatusOk) << c.name;
                    ASSERT_EQ(std::memcmp(s.p, src.data(), bytes), 0) << c.name << ": source changed";
                }
                ASSERT_EQ(std::memcmp(d.p, want.data(), bytes), 0) << c.name << " len " << len << " off " << off;
                ASSERT_TRUE(d.guardsIntact()) << c.name << " len " << len << " off " << off;
            }
            // In place in a vector of its own (the address sanitizer sees any
            // read past its end); an out-of-place form given one vector as
            // source and destination works in place.
            std::vector<uint8_t> v = src;
            ASSERT_EQ(c.fn(v.data(), v.data(), len), StatusOk) << c.name;
            ASSERT_EQ(v, want) << c.name << " in place, len " << len;
        }
    }
}

TEST(FlipSwap, Examples)
{
    // The re and im parts keep their order within an element; only the pairs are reversed.
    std::vector<Zyl32fc> c = {{1, 2}, {3, 4}, {5, 6}}, cd(3);
    ASSERT_EQ(zylsFlip_32fc(c.data(), cd.data(), 3), StatusOk);
    EXPECT_TRUE(cd[0].re == 5 && cd[0].im == 6 && cd[1].re == 3 && cd[1].im == 4 && cd[2].re == 1 && cd[2].im == 2);

    uint8_t one = 0x5A, oneOut = 0;
    ASSERT_EQ(zylsFlip_8u(&one, &oneOut, 1), StatusOk);
    EXPECT_EQ(oneOut, 0x5A);

    // The length 2 counts triples, so six bytes are processed.
    std::vector<uint8_t> t = {1, 2, 3, 4, 5, 6}, td(6);
    ASSERT_EQ(zylsSwapBytes_24u(t.data(), td.data(), 2), StatusOk);
    EXPECT_EQ(td, (std::vector<uint8_t>{3, 2, 1, 6, 5, 4}));

    uint16_t h = 0x1234;
    uint32_t w = 0x11223344;
    uint64_t q = 0x0102030405060708;
    ASSERT_EQ(zylsSwapBytes_16u_I(&h, 1), StatusOk);
    ASSERT_EQ(zylsSwapBytes_32u_I(&w, 1), StatusOk);
    ASSERT_EQ(zylsSwapBytes_64u_I(&q, 1), StatusOk);
    EXPECT_EQ(h, 0x3412);
    EXPECT_EQ(w, 0x44332211u);
    EXPECT_EQ(q, 0x0807060504030201u);
}

TEST(FlipSwap, Checks)
{
    // Every form, the 64-bit ones included: a null pointer before a bad
    // length, and nothing written.
    for (const Case& c : kCases) {
        // 64 bytes hold four of the largest elements, 16 bytes each, so the length 4 used below
        // fits every row.
        std::vector<uint8_t> s(64, 1), d(64, 7);
        const std::vector<uint8_t> untouched = d;
        // In-place wrappers never look at the source, so a null one means nothing for them.
        if (!c.inPlace) {
            EXPECT_EQ(c.fn(nullptr, d.data(), 4), StatusNullPointer) << c.name;
            EXPECT_EQ(c.fn(nullptr, d.data(), 0), StatusNullPointer) << c.name;
        }
        EXPECT_EQ(c.fn(s.data(), nullptr, 4), StatusNullPointer) << c.name;
        EXPECT_EQ(c.fn(s.data(), nullptr, 0), StatusNullPointer) << c.name;
        // INT32_MIN is the lowest value that survives the narrowing in the 32-bit wrappers, so one
        // list serves both widths.
        for (int64_t len : {int64_t(0), int64_t(-1), int64_t(INT32_MIN)})
            EXPECT_EQ(c.fn(s.data(), d.data(), len), StatusBadSize) << c.name << " len " << len;
        EXPECT_EQ(d, untouched) << c.name;
    }
    // A 64-bit length is not cut to 32 bits: this negative one has low half 1.
    std::vector<float> v = {1, 2};
    // The value is -4294967295. Cut to 32 bits it would be a valid length of 1, and since flipping
    // one element changes nothing, only the status can tell the difference.
    EXPECT_EQ(zylsFlip_32f_I_L(v.data(), -(int64_t(1) << 32) + 1), StatusBadSize);
    EXPECT_EQ(v, (std::vector<float>{1, 2}));
}

TEST(FlipSwap, BeyondThirtyTwoBits)
{
    if (!zyltest::bigTests())
        GTEST_SKIP() << "set ZYL_BIG_TESTS=1 (needs about 9 GiB)";
    {
        // More elements than an int32 counts.
        const int64_t n = (int64_t(1) << 31) + 3;
        std::vector<float> v(n);
        // Writes a sparse pattern, as the rest of the vector is already zero. The values stay
        // below 2^24, so float holds them exactly.
        for (int64_t i = 0; i < n; i += 4099)
            v[i] = float(i % 1000003);
        // A marker no sample can equal; n - 1 is not a multiple of 4099, so it replaces none of
        // them. It must arrive at index 0.
        v[n - 1] = -1.0f;
        ASSERT_EQ(zylsFlip_32f_I_L(v.data(), n), StatusOk);
        EXPECT_EQ(v[0], -1.0f);
        for (int64_t i = 0; i < n; i += 4099)
            ASSERT_EQ(v[n - 1 - i], float(i % 1000003)) << i;
    }
    {
        // Triples whose byte count passes 2^31.
        const int32_t n = 0x2AAAAAB0;
        // The count fits 32 bits but the byte count is 2^31 + 16, hence the widening before the
        // multiplication.
        std::vector<uint8_t> b(size_t(n) * 3);
        // 251 is an odd prime, so a triple displaced by a power-of-two distance shows other
        // values.
        for (size_t i = 0; i < b.size(); ++i)
            b[i] = uint8_t(i % 251);
        ASSERT_EQ(zylsSwapBytes_24u_I(b.data(), n), StatusOk);
        // Samples the outer two bytes of a triple, which trade places; the middle byte stays where
        // it was.
        for (size_t e = 0; e < size_t(n); e += 1021)
            ASSERT_TRUE(b[3 * e] == uint8_t((3 * e + 2) % 251) && b[3 * e + 2] == uint8_t((3 * e) % 251)) << e;
        // The very last byte, at index 2^31 + 15, must now hold what the first byte of its triple
        // held.
        ASSERT_EQ(b[b.size() - 1], uint8_t((b.size() - 3) % 251));
    }
}
