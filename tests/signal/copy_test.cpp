/*
 * Checks the library's copy, move, set, zero and bit-string copy functions by comparing their
 * output with a simple model: the source bytes, memmove, an expected value per element, or a loop
 * over single bits. Many destinations are Guarded buffers placed at chosen offsets, so a result
 * must be right and the surroundings must stay untouched. The tests also pin the status codes and
 * which argument check wins: the forms with a 32-bit length report a null pointer before a bad
 * length, while the _L forms look at the length first.
 */
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using zyltest::Guarded;
using zyltest::kernelLengths;
using zyltest::randomVector;

namespace {

// Element i of a possibly misaligned vector.
template <class T>
T at(const T* p, int i)
{
    // The bytes are copied out because dereferencing a T pointer that is not aligned for T is
    // undefined; the Set test places int16_t and wider data at offset 1. The index is scaled by
    // sizeof(T) by hand since the arithmetic is done on bytes.
    T v;
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(p) + sizeof(T) * i, sizeof(T));
    return v;
}

// Copy and Move share this signature, source first and destination second, so one checker serves
// both families.
template <class T>
using CopyFn = StatusCode (*)(const T*, T*, int32_t);

// Runs one function over the kernel lengths at three destination offsets, then over its argument
// checks. The failed assertions name the function, since the same lines run for many of them. A
// failing ASSERT leaves only this helper, so the calling test still goes on to the next element
// type.
template <class T>
void checkCopyLike(CopyFn<T> fn, const char* name)
{
    for (int len : kernelLengths<T>()) {
        // The last offset, 40, is a multiple of 8 but not of 16, so it gives a different 16-byte
        // alignment from offset 0.
        for (size_t off : {size_t(0), size_t(sizeof(T)), size_t(40)}) {
            const auto src = randomVector<T>(len);
            Guarded<T> dst(len, off);
            ASSERT_EQ(fn(src.data(), dst.p, len), StatusOk) << name << " len " << len;
            // Comparing bytes demands an exact bit copy, which a floating-point comparison would
            // not: it treats 0.0 and -0.0 as equal and a NaN as unequal to itself. It also works
            // for the complex structs without a comparison operator.
            EXPECT_EQ(std::memcmp(dst.p, src.data(), len * sizeof(T)), 0) << name << " len " << len << " off " << off;
            EXPECT_TRUE(dst.guardsIntact()) << name << " len " << len << " off " << off;
        }
    }
    T one{};
    // The four calls fix the order of checks. A null destination with length 0 is wrong in both
    // respects and must report the pointer; only with two valid pointers does a zero or negative
    // length give StatusBadSize.
    EXPECT_EQ(fn(nullptr, &one, 1), StatusNullPointer) << name;
    EXPECT_EQ(fn(&one, nullptr, 0), StatusNullPointer) << name << ": pointers before the length";
    EXPECT_EQ(fn(&one, &one, 0), StatusBadSize) << name;
    EXPECT_EQ(fn(&one, &one, -3), StatusBadSize) << name;
}

} // namespace

TEST(Copy, EveryElementSize)
{
    checkCopyLike<uint8_t>(zylsCopy_8u, "Copy_8u");
    checkCopyLike<int16_t>(zylsCopy_16s, "Copy_16s");
    checkCopyLike<Zyl16sc>(zylsCopy_16sc, "Copy_16sc");
    checkCopyLike<int32_t>(zylsCopy_32s, "Copy_32s");
    checkCopyLike<float>(zylsCopy_32f, "Copy_32f");
    checkCopyLike<Zyl32sc>(zylsCopy_32sc, "Copy_32sc");
    checkCopyLike<Zyl32fc>(zylsCopy_32fc, "Copy_32fc");
    checkCopyLike<int64_t>(zylsCopy_64s, "Copy_64s");
    checkCopyLike<double>(zylsCopy_64f, "Copy_64f");
    checkCopyLike<Zyl64sc>(zylsCopy_64sc, "Copy_64sc");
    checkCopyLike<Zyl64fc>(zylsCopy_64fc, "Copy_64fc");
    // Move of separate buffers is a copy.
    checkCopyLike<uint8_t>(zylsMove_8u, "Move_8u");
    checkCopyLike<int16_t>(zylsMove_16s, "Move_16s");
    checkCopyLike<Zyl16sc>(zylsMove_16sc, "Move_16sc");
    checkCopyLike<int32_t>(zylsMove_32s, "Move_32s");
    checkCopyLike<float>(zylsMove_32f, "Move_32f");
    checkCopyLike<Zyl32sc>(zylsMove_32sc, "Move_32sc");
    checkCopyLike<Zyl32fc>(zylsMove_32fc, "Move_32fc");
    checkCopyLike<int64_t>(zylsMove_64s, "Move_64s");
    checkCopyLike<double>(zylsMove_64f, "Move_64f");
    checkCopyLike<Zyl64sc>(zylsMove_64sc, "Move_64sc");
    checkCopyLike<Zyl64fc>(zylsMove_64fc, "Move_64fc");
}

TEST(Copy, LargeCopiesTakeEveryPath)
{
    // Beyond 32 KiB the copy picks by page offsets and, beyond 4 MiB, by the
    // cache size; every one of them must give the same bytes.
    for (int len : {32768, 40000, 4194305, 20 << 20}) {
        // The lengths sit on or beyond the limits: 32768 is exactly 32 KiB, 4194305 is one byte
        // past 4 MiB, and 20 << 20 is 20 MiB.
        const auto src = randomVector<uint8_t>(len + 4096);
        for (int shift : {0, 100, 200, 4000}) {
            // The aligned start can lie up to 4095 bytes into the buffer, so the extra 4096 bytes
            // keep d + len inside it. A fresh zeroed buffer for each shift keeps an earlier copy
            // from hiding missing bytes.
            std::vector<uint8_t> dst(len + 4096 + 64, 0);
            // Destination page offset `shift` bytes above the source's.
            const uintptr_t sOff = reinterpret_cast<uintptr_t>(src.data()) & 4095;
            // Masking with 4095 turns a negative difference into the forward distance to the
            // wanted page offset. With source offset 16, destination offset 32 and shift 0, -16
            // becomes 4080, and 32 + 4080 = 4112 is again offset 16 in its page.
            uint8_t* d = dst.data() + ((sOff + shift - (reinterpret_cast<uintptr_t>(dst.data()) & 4095)) & 4095);
            ASSERT_EQ(zylsCopy_8u(src.data(), d, len), StatusOk);
            ASSERT_EQ(std::memcmp(d, src.data(), len), 0) << len << " shift " << shift;
        }
    }
}

TEST(Move, ExactForEveryOverlap)
{
    for (int len : {1, 2, 31, 127, 128, 255, 256, 257, 1000, 16383, 16384, 32767, 32768, 100000}) {
        for (int shift : {-300, -33, -1, 0, 1, 7, 32, 300}) {
            // The padding must exceed the largest shift, 300 either way, so that source and
            // destination both stay inside the buffer.
            const int pad = 400;
            auto buf = randomVector<uint8_t>(len + 2 * pad);
            std::vector<uint8_t> want = buf;
            // memmove on a second copy of the buffer gives the expected result, as it is defined
            // for overlapping ranges. Comparing whole buffers afterwards also shows a write into
            // the padding or a change to source bytes outside the destination.
            std::memmove(want.data() + pad + shift, want.data() + pad, len);
            ASSERT_EQ(zylsMove_8u(buf.data() + pad, buf.data() + pad + shift, len), StatusOk);
            ASSERT_EQ(buf, want) << "len " << len << " shift " << shift;
        }
    }
    // By one element up and down.
    std::vector<float> v = {1, 2, 3, 4, 5};
    // Moving up by one needs the later elements to be read before they are overwritten. A plain
    // ascending loop would spread the first value and give 1, 1, 1, 1, 1.
    ASSERT_EQ(zylsMove_32f(v.data(), v.data() + 1, 4), StatusOk);
    EXPECT_EQ(v, (std::vector<float>{1, 1, 2, 3, 4}));
    // This starts from the result of the previous move: 1, 2, 3, 4 slide down one place and the
    // last element keeps its old 4.
    ASSERT_EQ(zylsMove_32f(v.data() + 1, v.data(), 4), StatusOk);
    EXPECT_EQ(v, (std::vector<float>{1, 2, 3, 4, 4}));
}

TEST(Set, EveryElementSizeAndValue)
{
    for (int len : kernelLengths<uint8_t>()) {
        // These offsets include 1 and 2, which are not multiples of the wider element sizes, so
        // the loops below read those elements through at().
        for (size_t off : {size_t(0), size_t(1), size_t(2), size_t(4), size_t(8), size_t(36)}) {
            Guarded<uint8_t> d8(len, off);
            ASSERT_EQ(zylsSet_8u(0x5C, d8.p, len), StatusOk);
            for (int i = 0; i < len; ++i)
                ASSERT_EQ(d8.p[i], 0x5C);
            EXPECT_TRUE(d8.guardsIntact());

            Guarded<int16_t> d16(len, off);
            ASSERT_EQ(zylsSet_16s(-12345, d16.p, len), StatusOk);
            for (int i = 0; i < len; ++i)
                ASSERT_EQ(at(d16.p, i), -12345) << len << " " << off;
            EXPECT_TRUE(d16.guardsIntact());

            Guarded<float> d32(len, off);
            ASSERT_EQ(zylsSet_32f(-0.0f, d32.p, len), StatusOk);
            for (int i = 0; i < len; ++i) {
                // -0.0f == 0.0f is true, so a float comparison would accept a fill with plain
                // zero. Only the raw bits show that the sign survived.
                uint32_t b;
                std::memcpy(&b, reinterpret_cast<const unsigned char*>(d32.p) + 4 * i, 4);
                ASSERT_EQ(b, 0x80000000u) << "negative zero keeps its bit pattern";
            }
            EXPECT_TRUE(d32.guardsIntact());

            Guarded<Zyl32fc> dc(len, off);
            ASSERT_EQ(zylsSet_32fc(Zyl32fc{1.5f, -2.5f}, dc.p, len), StatusOk);
            for (int i = 0; i < len; ++i)
                ASSERT_TRUE(at(dc.p, i).re == 1.5f && at(dc.p, i).im == -2.5f) << len << " " << off;
            EXPECT_TRUE(dc.guardsIntact());

            Guarded<Zyl16sc> ds(len, off);
            ASSERT_EQ(zylsSet_16sc(Zyl16sc{7, -9}, ds.p, len), StatusOk);
            for (int i = 0; i < len; ++i)
                ASSERT_TRUE(at(ds.p, i).re == 7 && at(ds.p, i).im == -9);
            EXPECT_TRUE(ds.guardsIntact());

            Guarded<Zyl64fc> dz(len, off);
            // The 16-byte complex types hand their value over by pointer, while the smaller ones
            // pass it directly. That is why this form has a null check on the value and can be
            // given a value stored in its own destination.
            const Zyl64fc v{3.25, -1e300};
            ASSERT_EQ(zylsSet_64fc(&v, dz.p, len), StatusOk);
            for (int i = 0; i < len; ++i)
                ASSERT_TRUE(at(dz.p, i).re == 3.25 && at(dz.p, i).im == -1e300) << len << " " << off;
            EXPECT_TRUE(dz.guardsIntact());
        }
    }
    std::vector<int32_t> a(5);
    ASSERT_EQ(zylsSet_32s(-7, a.data(), 5), StatusOk);
    EXPECT_EQ(a, std::vector<int32_t>(5, -7));
    std::vector<int64_t> b(3);
    ASSERT_EQ(zylsSet_64s(INT64_MIN, b.data(), 3), StatusOk);
    EXPECT_EQ(b, std::vector<int64_t>(3, INT64_MIN));
    std::vector<double> c(9);
    ASSERT_EQ(zylsSet_64f(2.5, c.data(), 9), StatusOk);
    EXPECT_EQ(c, std::vector<double>(9, 2.5));
    std::vector<Zyl32sc> e(4);
    ASSERT_EQ(zylsSet_32sc(Zyl32sc{INT32_MIN, 5}, e.data(), 4), StatusOk);
    EXPECT_TRUE(e[3].re == INT32_MIN && e[3].im == 5);
}

TEST(Set, SixteenByteValueInsideTheDestination)
{
    // The value pointer aims into the range being filled, so the call overwrites its own source.
    // All elements must end up with what d[50] held on entry, 50 and -50, although each started
    // out different.
    std::vector<Zyl64fc> d(100);
    for (int i = 0; i < 100; ++i)
        d[i] = Zyl64fc{double(i), -double(i)};
    ASSERT_EQ(zylsSet_64fc(&d[50], d.data(), 100), StatusOk);
    for (const auto& x : d)
        ASSERT_TRUE(x.re == 50.0 && x.im == -50.0);
    std::vector<Zyl64sc> s(10, Zyl64sc{1, 2});
    // Here the value sits in the last element, so a fill in ascending order reaches its source at
    // the very end.
    s[9] = Zyl64sc{-3, INT64_MAX};
    ASSERT_EQ(zylsSet_64sc(&s[9], s.data(), 10), StatusOk);
    for (const auto& x : s)
        ASSERT_TRUE(x.re == -3 && x.im == INT64_MAX);
}

TEST(Set, Checks)
{
    uint8_t b = 0;
    EXPECT_EQ(zylsSet_8u(1, nullptr, 0), StatusNullPointer);
    EXPECT_EQ(zylsSet_8u(1, &b, 0), StatusBadSize);
    // A rejected call must leave the destination alone; the fill value 1 would show here if a byte
    // had been written.
    EXPECT_EQ(b, 0);
    const Zyl64fc v{1, 2};
    Zyl64fc d{};
    // A null value pointer and a null destination both give StatusNullPointer, even though the
    // length is valid.
    EXPECT_EQ(zylsSet_64fc(nullptr, &d, 1), StatusNullPointer);
    EXPECT_EQ(zylsSet_64fc(&v, nullptr, 1), StatusNullPointer);
    EXPECT_EQ(zylsSet_64fc(&v, &d, -1), StatusBadSize);
    EXPECT_EQ(d.re, 0.0);
}

TEST(Zero, EveryElementSize)
{
    for (int len : kernelLengths<uint8_t>()) {
        Guarded<uint8_t> a(len, 3);
        // The buffer is first filled with a nonzero byte, so zeros found afterwards must come from
        // the call.
        std::memset(a.p, 0x77, len);
        ASSERT_EQ(zylsZero_8u(a.p, len), StatusOk);
        for (int i = 0; i < len; ++i)
            ASSERT_EQ(a.p[i], 0);
        EXPECT_TRUE(a.guardsIntact());

        Guarded<Zyl64fc> c(len, 8);
        std::memset(c.p, 0x77, len * sizeof(Zyl64fc));
        ASSERT_EQ(zylsZero_64fc(c.p, len), StatusOk);
        for (int i = 0; i < len; ++i)
            ASSERT_TRUE(c.p[i].re == 0.0 && c.p[i].im == 0.0);
        EXPECT_TRUE(c.guardsIntact());
    }
    // Past the string-store thresholds.
    for (int len : {32769, 600000}) {
        // The same count means four times as many bytes here as for the uint8_t vector below:
        // 32769 elements are 131076 bytes and 600000 are 2400000.
        std::vector<int32_t> v(len, -1);
        ASSERT_EQ(zylsZero_32s(v.data(), len), StatusOk);
        EXPECT_EQ(v, std::vector<int32_t>(len, 0));
        std::vector<uint8_t> w(len, 9);
        ASSERT_EQ(zylsZero_8u(w.data(), len), StatusOk);
        EXPECT_EQ(w, std::vector<uint8_t>(len, 0));
    }
    EXPECT_EQ(zylsZero_16s(nullptr, 0), StatusNullPointer);
    int16_t s = 5;
    EXPECT_EQ(zylsZero_16s(&s, 0), StatusBadSize);
    EXPECT_EQ(s, 5);
    // Each lambda captures nothing and so converts to a plain function pointer. The void pointer
    // hides the element type, which lets one loop drive the differently typed functions; size is
    // the element size in bytes and must match the cast.
    struct {
        StatusCode (*fn)(void*, int32_t);
        size_t size;
    } const zeros[] = {
        {[](void* p, int32_t n) { return zylsZero_16s(static_cast<int16_t*>(p), n); }, 2},
        {[](void* p, int32_t n) { return zylsZero_16sc(static_cast<Zyl16sc*>(p), n); }, 4},
        {[](void* p, int32_t n) { return zylsZero_32f(static_cast<float*>(p), n); }, 4},
        {[](void* p, int32_t n) { return zylsZero_32sc(static_cast<Zyl32sc*>(p), n); }, 8},
        {[](void* p, int32_t n) { return zylsZero_32fc(static_cast<Zyl32fc*>(p), n); }, 8},
        {[](void* p, int32_t n) { return zylsZero_64s(static_cast<int64_t*>(p), n); }, 8},
        {[](void* p, int32_t n) { return zylsZero_64f(static_cast<double*>(p), n); }, 8},
        {[](void* p, int32_t n) { return zylsZero_64sc(static_cast<Zyl64sc*>(p), n); }, 16},
    };
    for (const auto& z : zeros) {
        // One byte follows the 33 elements as a sentinel. With 2-byte elements the buffer has 67
        // bytes: 0 to 65 must become zero and byte 66 must keep 0xEE.
        std::vector<uint8_t> buf(33 * z.size + 1, 0xEE);
        ASSERT_EQ(z.fn(buf.data(), 33), StatusOk);
        for (size_t i = 0; i < 33 * z.size; ++i)
            ASSERT_EQ(buf[i], 0) << z.size;
        EXPECT_EQ(buf.back(), 0xEE) << z.size;
    }
}

// ---- bit strings ---------------------------------------------------------------

namespace {

// The upper part of pos picks the byte and the low three bits pick the bit within it. Position 9
// is bit 1 of byte 1, which is mask 0x40 when counting from the top and 0x02 when counting from
// the bottom.
bool getBit(const uint8_t* p, int64_t pos, bool msbFirst)
{
    const int b = int(pos & 7);
    return p[pos >> 3] & (msbFirst ? (0x80 >> b) : (1 << b));
}

// Changes one bit and keeps the other seven, so the model preserves destination bits outside the
// copied run. It must number bits exactly as getBit does.
void setBit(uint8_t* p, int64_t pos, bool v, bool msbFirst)
{
    const int b = int(pos & 7);
    const uint8_t m = uint8_t(msbFirst ? (0x80 >> b) : (1 << b));
    p[pos >> 3] = v ? uint8_t(p[pos >> 3] | m) : uint8_t(p[pos >> 3] & ~m);
}

} // namespace

TEST(CopyBits, ExamplesOfBothOrders)
{
    // The LE form counts bits from the top of a byte. The first three bits of 0xA0 are 1, 0, 1,
    // and placed from position 4 they give 0000 1010, or 0x0A.
    uint8_t src = 0xA0, dst = 0x00;
    ASSERT_EQ(zylsCopyLE_1u(&src, 0, &dst, 4, 3), StatusOk);
    EXPECT_EQ(dst, 0x0A);
    dst = 0;
    ASSERT_EQ(zylsCopyBE_1u(&src, 0, &dst, 4, 3), StatusOk);
    EXPECT_EQ(dst, 0x00);
    src = 0x05;
    // The BE form counts from the bottom. Bits 0 to 2 of 0x05 are 1, 0, 1 and land on bits 4 to 6,
    // giving 0x10 + 0x40 = 0x50; the same bits of 0xA0 were all zero, hence the 0x00 above.
    ASSERT_EQ(zylsCopyBE_1u(&src, 0, &dst, 4, 3), StatusOk);
    EXPECT_EQ(dst, 0x50);
    // Only the low three bits of an offset count.
    uint8_t s2[2] = {0x40, 0xFF}, d2 = 0, d3 = 0;
    ASSERT_EQ(zylsCopyLE_1u(s2, 9, &d2, 0, 1), StatusOk);
    ASSERT_EQ(zylsCopyLE_1u(s2, 1, &d3, 0, 1), StatusOk);
    EXPECT_EQ(d2, d3);
    EXPECT_EQ(d2, 0x80);
    // One bit changes exactly one destination bit; offset 13 is bit 5 of the
    // first byte, not of the second.
    uint8_t one = 0xFF, d4[2] = {0x00, 0x00};
    ASSERT_EQ(zylsCopyBE_1u(&one, 3, d4, 13, 1), StatusOk);
    EXPECT_EQ(d4[0], 0x20);
    EXPECT_EQ(d4[1], 0x00);
}

TEST(CopyBits, AgainstBitByBitModel)
{
    for (bool msb : {true, false}) {
        // The flag selects the function and the bit order of the model together: LE pairs with
        // most significant bit first, BE with least significant bit first.
        const auto fn = msb ? zylsCopyLE_1u : zylsCopyBE_1u;
        for (int len : {1, 2, 7, 8, 9, 15, 16, 17, 48, 49, 63, 64, 65, 100, 1023, 1024, 1025, 5000}) {
            for (int so = 0; so < 8; so += 3) {
                for (int dOff = 0; dOff < 8; dOff += 2) {
                    // Adding 7 rounds up to whole bytes. Seven bits from offset 6 end at bit 13,
                    // so (6 + 7 + 7) / 8 gives 2 bytes.
                    const int64_t sBytes = (so + len + 7) / 8, dBytes = (dOff + len + 7) / 8;
                    // Exact-size buffers: any read or write past them is caught
                    // by the sanitizer builds.
                    auto src = randomVector<uint8_t>(sBytes);
                    // Random starting content matters: the bits before dOff and after the run must
                    // survive, and a zeroed buffer would not show it if they were cleared.
                    auto dst = randomVector<uint8_t>(dBytes);
                    auto want = dst;
                    for (int i = 0; i < len; ++i)
                        setBit(want.data(), dOff + i, getBit(src.data(), so + i, msb), msb);
                    const auto srcCopy = src;
                    ASSERT_EQ(fn(src.data(), so, dst.data(), dOff, len), StatusOk);
                    ASSERT_EQ(dst, want) << (msb ? "LE" : "BE") << " len " << len << " so " << so << " do " << dOff;
                    ASSERT_EQ(src, srcCopy);
                }
            }
        }
    }
}

TEST(CopyBits, Checks)
{
    uint8_t s = 1, d = 0;
    EXPECT_EQ(zylsCopyLE_1u(nullptr, 0, &d, 0, 1), StatusNullPointer);
    EXPECT_EQ(zylsCopyBE_1u(&s, 0, nullptr, 0, 1), StatusNullPointer);
    // A negative bit offset reports StatusBadSize, the same code as a bad length.
    EXPECT_EQ(zylsCopyLE_1u(&s, -1, &d, 0, 1), StatusBadSize);
    EXPECT_EQ(zylsCopyLE_1u(&s, 0, &d, -1, 1), StatusBadSize);
    EXPECT_EQ(zylsCopyBE_1u(&s, 0, &d, 0, 0), StatusBadSize);
    EXPECT_EQ(d, 0);
}

// A 64-bit-length Copy and Zero of one element size: the bytes of the source,
// then zeros, and nothing outside the destination.
template <class T>
void checkCopyZeroL(StatusCode (*copyL)(const T*, T*, int64_t), StatusCode (*zeroL)(T*, int64_t))
{
    for (int len : {1, 3, 17, 1000}) {
        const auto src = randomVector<T>(size_t(len));
        // One destination serves both calls, so the copy has to be compared before the zeroing
        // wipes it. The single guard check at the end covers the writes of both.
        Guarded<T> d(size_t(len), sizeof(T));
        ASSERT_EQ(copyL(src.data(), d.p, len), StatusOk);
        EXPECT_EQ(std::memcmp(d.p, src.data(), size_t(len) * sizeof(T)), 0) << len;
        ASSERT_EQ(zeroL(d.p, len), StatusOk);
        const std::vector<uint8_t> zeros(size_t(len) * sizeof(T), 0);
        EXPECT_EQ(std::memcmp(d.p, zeros.data(), zeros.size()), 0) << len;
        EXPECT_TRUE(d.guardsIntact()) << len;
    }
}

TEST(CopyL, ChunkedFormsAndLengthFirst)
{
    checkCopyZeroL<float>(zylsCopy_32f_L, zylsZero_32f_L);
    checkCopyZeroL<Zyl32fc>(zylsCopy_32fc_L, zylsZero_32fc_L);
    checkCopyZeroL<double>(zylsCopy_64f_L, zylsZero_64f_L);
    checkCopyZeroL<Zyl64fc>(zylsCopy_64fc_L, zylsZero_64fc_L);
    const auto src = randomVector<double>(1000);
    std::vector<double> dst(1000);
    ASSERT_EQ(zylsCopy_64f_L(src.data(), dst.data(), 1000), StatusOk);
    EXPECT_EQ(dst, src);
    std::vector<float> z(77, 1.0f);
    ASSERT_EQ(zylsZero_32f_L(z.data(), 77), StatusOk);
    EXPECT_EQ(z, std::vector<float>(77, 0.0f));
    EXPECT_EQ(zylsCopy_32f_L(nullptr, nullptr, 0), StatusBadSize) << "length before pointers";
    EXPECT_EQ(zylsCopy_32fc_L(nullptr, nullptr, 5), StatusNullPointer);
    // Both arguments are invalid here, and the length decides the result. The 32-bit forms answer
    // StatusNullPointer in that situation.
    EXPECT_EQ(zylsZero_64fc_L(nullptr, -1), StatusBadSize);
    EXPECT_EQ(zylsZero_32fc_L(nullptr, 1), StatusNullPointer);
}

TEST(CopyL, BeyondThirtyTwoBits)
{
    if (!zyltest::bigTests())
        GTEST_SKIP() << "set ZYL_BIG_TESTS=1 (needs about 4.5 GiB)";
    // 0x20000001 floats: two chunks, the second of one element 0x7FFFFFFC
    // bytes further on.
    const int64_t n = 0x20000001;
    // n floats take 0x80000004 bytes, more than a signed 32-bit byte count can hold, and two such
    // vectors are needed. That is why the test runs only on request.
    std::vector<float> src(n), dst(n, 0.0f);
    // Marking one float in 4093 is enough to reveal misplaced data without generating random
    // values for the whole range. The 16-bit mask keeps each mark exactly representable as a
    // float.
    for (int64_t i = 0; i < n; i += 4093)
        src[i] = float(i & 0xFFFF);
    src[n - 1] = 42.0f;
    ASSERT_EQ(zylsCopy_32f_L(src.data(), dst.data(), n), StatusOk);
    EXPECT_EQ(dst[n - 1], 42.0f);
    EXPECT_TRUE(dst == src);
    ASSERT_EQ(zylsZero_32f_L(dst.data(), n), StatusOk);
    EXPECT_EQ(dst[n - 1], 0.0f);
    // The same bytes as 0x8000000 double complex and 0x10000000 doubles:
    // one element past their chunks of 0x7FFFFFF and 0xFFFFFFF.
    const int64_t nz = (n - 1) / 4;
    src[n - 2] = 7.0f; // in the last element
    // A double complex covers four floats, so nz elements end at float n - 2, which makes the 7.0f
    // the very last value copied. The destination was zeroed just before, so the match must come
    // from this call.
    ASSERT_EQ(zylsCopy_64fc_L(reinterpret_cast<const Zyl64fc*>(src.data()), reinterpret_cast<Zyl64fc*>(dst.data()), nz), StatusOk);
    EXPECT_EQ(dst[n - 2], 7.0f);
    EXPECT_EQ(std::memcmp(dst.data(), src.data(), size_t(n - 1) * 4), 0);
    // 2 * nz doubles cover the same n - 1 floats, so the 7.0f must be cleared. Float n - 1 lies
    // beyond them and still holds the zero written by the earlier float call.
    ASSERT_EQ(zylsZero_64f_L(reinterpret_cast<double*>(dst.data()), 2 * nz), StatusOk);
    EXPECT_EQ(dst[n - 2], 0.0f);
    EXPECT_EQ(dst[n - 1], 0.0f);
}
