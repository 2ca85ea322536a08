// Fills of one channel and fills under a mask: every export over rows of 1
// to 40 pixels and longer, every channel offset, destinations at many
// offsets, every kind of mask, contiguous (merged) and padded rows; other
// channels and AC4 alpha keep every bit; float values bit for bit; argument
// checks.
#include "zylimage.h"

#include "common/fenced.h"
#include "image/move_kit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zyltest;

namespace {

// The test values live in byte vectors. Copying with memcpy reads them as any type without
// breaking the aliasing or alignment rules.
template <class T>
T fromBytes(const void* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Hides the element type of an export behind void pointers, so that one loop can test them all.
// elem is the size of an element in bytes, and value points at the raw bytes of one element.
struct ChannelForm {
    const char* name;
    int elem, channels;
    std::function<StatusCode(const void* value, void*, int32_t, RoiSize)> f;
};

// Pastes the type and channel count into the export's name, so 8u and 3 call zyliSet_8u_C3CR. The
// export has no channel argument: the caller selects the channel by moving the destination
// pointer.
#define ZYLTEST_SETC(t, T, k)                                                                                         \
    ChannelForm                                                                                                       \
    {                                                                                                                 \
        #t "_C" #k "CR", int(sizeof(T)), k, [](const void* v, void* d, int32_t s, RoiSize r) {                        \
            return zyliSet_##t##_C##k##CR(fromBytes<T>(v), static_cast<T*>(d), s, r);                                 \
        }                                                                                                             \
    }

// Only layouts of three and four channels appear, as these forms write one channel among several.
std::vector<ChannelForm> channelForms()
{
    return {ZYLTEST_SETC(8u, uint8_t, 3),   ZYLTEST_SETC(8u, uint8_t, 4),   ZYLTEST_SETC(16s, int16_t, 3),
            ZYLTEST_SETC(16s, int16_t, 4),  ZYLTEST_SETC(16u, uint16_t, 3), ZYLTEST_SETC(16u, uint16_t, 4),
            ZYLTEST_SETC(32s, int32_t, 3),  ZYLTEST_SETC(32s, int32_t, 4),  ZYLTEST_SETC(32f, float, 3),
            ZYLTEST_SETC(32f, float, 4)};
}

// channels sets the size of a pixel and computed the number of leading elements written. For AC4
// they are 4 and 3, so the last element must survive.
struct MaskedSetForm {
    const char* name;
    int elem, channels, computed;
    bool byValue;
    std::function<StatusCode(const void* value, void*, int32_t, RoiSize, const uint8_t*, int32_t)> f;
};

// The single-channel export takes its value as an argument, not through a pointer, so the wrapper
// reads it first and value must not be null.
#define ZYLTEST_SETM1(t, T)                                                                                           \
    MaskedSetForm                                                                                                     \
    {                                                                                                                 \
        #t "_C1MR", int(sizeof(T)), 1, 1, true,                                                                       \
            [](const void* v, void* d, int32_t s, RoiSize r, const uint8_t* m, int32_t ms) {                          \
                return zyliSet_##t##_C1MR(fromBytes<T>(v), static_cast<T*>(d), s, r, m, ms);                          \
            }                                                                                                         \
    }
// Here the value pointer goes straight to the export, which lets the argument checks pass null.
#define ZYLTEST_SETM(t, T, lay, ch, comp)                                                                             \
    MaskedSetForm                                                                                                     \
    {                                                                                                                 \
        #t "_" #lay "MR", int(sizeof(T)), ch, comp, false,                                                            \
            [](const void* v, void* d, int32_t s, RoiSize r, const uint8_t* m, int32_t ms) {                          \
                return zyliSet_##t##_##lay##MR(static_cast<const T*>(v), static_cast<T*>(d), s, r, m, ms);            \
            }                                                                                                         \
    }
// Expands to four initializers separated by commas, so it fits only inside a braced list. AC4
// passes 4 channels but 3 computed ones.
#define ZYLTEST_SETM_TYPE(t, T)                                                                                       \
    ZYLTEST_SETM1(t, T), ZYLTEST_SETM(t, T, C3, 3, 3), ZYLTEST_SETM(t, T, C4, 4, 4), ZYLTEST_SETM(t, T, AC4, 4, 3)

// Five element types with four layouts each, 20 forms in all.
std::vector<MaskedSetForm> maskedSetForms()
{
    return {ZYLTEST_SETM_TYPE(8u, uint8_t), ZYLTEST_SETM_TYPE(16s, int16_t), ZYLTEST_SETM_TYPE(16u, uint16_t),
            ZYLTEST_SETM_TYPE(32s, int32_t), ZYLTEST_SETM_TYPE(32f, float)};
}

// Distinct bytes, so that a pattern out of phase shows; for 32-bit elements
// a signalling NaN with a payload and a negative zero among them.
std::vector<uint8_t> valueBytes(int elem)
{
    // Room for four elements whatever the layout, so one buffer serves all forms of that element
    // size. The factor 0x13 is odd, so the at most 16 bytes differ from each other even after
    // wrapping at 256.
    std::vector<uint8_t> v(size_t(elem) * 4);
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = uint8_t(0x13 * (i + 1) + 5);
    // The test is on size alone, so the 32-bit integer forms get the same patterns. They fill the
    // first two elements; the last two keep the generated bytes.
    if (elem == 4) {
        const uint32_t bits[2] = {0x7F800001u, 0x80000000u};
        std::memcpy(v.data(), bits, 8);
    }
    return v;
}

// Runs one masked fill and compares the whole buffer, padding included, with a model built byte by
// byte. The parameter align is in bytes, so callers that mean elements multiply by the element
// size.
void runMaskedSet(const MaskedSetForm& f, int w, int h, bool contiguous, int align, MaskKind k)
{
    const int px = f.elem * f.channels;
    const int64_t row = int64_t(w) * px;
    const std::string what = std::string(f.name) + " " + std::to_string(w) + "x" + std::to_string(h) +
                             (contiguous ? " contiguous" : " padded") + " align " + std::to_string(align) + " mask " +
                             maskName(k);
    // The padding differs, 40 bytes for the image and 7 for the mask, so using one step for both
    // would show from the second row on.
    Canvas d(row, h, contiguous ? row : row + 40, align), m(w, h, contiguous ? w : w + 7);
    d.randomize();
    fillMask(m, k);
    const auto value = valueBytes(f.elem);
    // Taken after randomize and before the call, so bytes that the mask leaves out are expected to
    // keep their random content.
    std::vector<uint8_t> want = d.raw();
    // Any nonzero mask byte selects its pixel, and only the first computed elements of that pixel
    // change. With 32f AC4 that is bytes 0 to 11 of 16.
    for (int64_t y = 0; y < h; ++y)
        for (int64_t x = 0; x < w; ++x)
            if (m.byte(y, x))
                for (int b = 0; b < f.computed * f.elem; ++b)
                    want[d.at(y, x * px + b)] = value[size_t(b)];
    ASSERT_EQ(f.f(value.data(), d.ptr(), int32_t(d.step()), {w, h}, m.ptr(), int32_t(m.step())), StatusOk) << what;
    expectCanvas(d, want, what);
}

} // namespace

TEST(ImageSetChannel, EveryFormChannelAndWidth)
{
    for (const ChannelForm& f : channelForms()) {
        const int px = f.elem * f.channels;
        const auto value = valueBytes(f.elem);
        // The widths sit on and beside multiples of 8, 16 and 32, where a vector loop hands over
        // to its tail.
        for (const int w : {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 40, 100, 257})
            for (int c = 0; c < f.channels; ++c)
                for (const int align : {0, 1, 5}) {
                    const int64_t row = int64_t(w) * px;
                    // Offsets 1 and 5 are odd, so elements of two and four bytes are also written
                    // at unaligned addresses.
                    Canvas d(row, 3, row + 9, align);
                    d.randomize();
                    std::vector<uint8_t> want = d.raw();
                    for (int64_t y = 0; y < 3; ++y)
                        for (int64_t x = 0; x < w; ++x)
                            for (int b = 0; b < f.elem; ++b)
                                want[d.at(y, x * px + c * f.elem + b)] = value[size_t(b)];
                    const std::string what = std::string(f.name) + " width " + std::to_string(w) + " channel " +
                                             std::to_string(c) + " align " + std::to_string(align);
                    // The pointer is moved to channel c of the first pixel. For c above 0 the
                    // row's last pixel then ends before a full pixel counted from that pointer, so
                    // a store of whole pixels would reach into the padding.
                    ASSERT_EQ(f.f(value.data(), d.ptr() + c * f.elem, int32_t(d.step()), {w, 3}), StatusOk) << what;
                    expectCanvas(d, want, what);
                }
    }
}

TEST(ImageSetChannel, ArgumentChecks)
{
    for (const ChannelForm& f : channelForms()) {
        Canvas d(8 * f.elem * f.channels, 2, 8 * f.elem * f.channels);
        const auto before = d.raw();
        const auto value = valueBytes(f.elem);
        EXPECT_EQ(f.f(value.data(), nullptr, 64, {8, 2}), StatusNullPointer) << f.name;
        // Both the pointer and the size are wrong here; the null pointer must be reported first.
        EXPECT_EQ(f.f(value.data(), nullptr, 64, {0, 2}), StatusNullPointer) << f.name;
        // An empty region is an error, not a call that succeeds and does nothing.
        for (const RoiSize bad : {RoiSize{0, 2}, RoiSize{8, 0}, RoiSize{-1, -1}})
            EXPECT_EQ(f.f(value.data(), d.ptr(), int32_t(d.step()), bad), StatusBadSize) << f.name;
        expectCanvas(d, before, std::string(f.name) + " failed calls wrote nothing");
    }
}

TEST(ImageSetMasked, EveryFormRunAndMask)
{
    // Every width from 1 to 40 is tried, with the destination offset by two elements.
    for (const MaskedSetForm& f : maskedSetForms())
        for (int w = 1; w <= 40; ++w)
            for (const MaskKind k : maskKinds())
                for (const bool contiguous : {false, true})
                    runMaskedSet(f, w, 2, contiguous, 2 * f.elem, k);
    // Longer rows around 64 and beyond, at offsets that are whole elements, so the destination
    // keeps its element alignment.
    for (const MaskedSetForm& f : maskedSetForms())
        for (const int w : {63, 64, 65, 100, 257, 1000})
            for (const MaskKind k : maskKinds())
                for (const bool contiguous : {false, true})
                    for (const int align : {0, 3})
                        runMaskedSet(f, w, 3, contiguous, align * f.elem, k);
}

TEST(ImageSetMasked, EveryDestinationOffset)
{
    // Here the offset counts bytes from 0 to 31, so it also covers addresses that are not a
    // multiple of the element size.
    for (const MaskedSetForm& f : maskedSetForms())
        for (const int w : {1, 17, 31, 32, 33, 100})
            for (int align = 0; align < 32; ++align)
                for (const MaskKind k : {MaskKind::Alternate, MaskKind::Dense})
                    runMaskedSet(f, w, 2, false, align, k);
}

TEST(ImageSetMasked, WideContiguousRows)
{
    // Two contiguous rows of 32768 merge into a run of 65536 pixels, one more than a 16-bit
    // counter can hold.
    for (const MaskedSetForm& f : maskedSetForms())
        runMaskedSet(f, 32768, 2, true, 0, MaskKind::Even);
}

TEST(ImageSetMasked, NothingReadPastTheRow)
{
    for (const MaskedSetForm& f : maskedSetForms())
        for (const int w : {1, 6, 31, 33, 90}) {
            const int px = f.elem * f.channels;
            // Both buffers have exactly the size of one row, without padding, so an access beyond
            // the last pixel or mask byte leaves the buffer.
            Fenced d{size_t(w) * px}, m{size_t(w)};
            std::memset(d.data(), 0x77, size_t(w) * px);
            // Even pixels are selected with 200, which is neither 1 nor 255, so a kernel that
            // tests for one particular value fails.
            for (int i = 0; i < w; ++i)
                m.data()[i] = uint8_t(i % 2 ? 0 : 200);
            const auto value = valueBytes(f.elem);
            // With a single row the steps are never needed, and a step of 0 must be accepted.
            ASSERT_EQ(f.f(value.data(), d.data(), 0, {w, 1}, m.data(), 0), StatusOk) << f.name;
            for (int i = 0; i < w * px; ++i) {
                const int x = i / px, b = i % px;
                // A byte changes only if its pixel is selected and it lies in a computed element;
                // the others keep the 0x77 background.
                const bool set = m.data()[x] && b < f.computed * f.elem;
                ASSERT_EQ(d.data()[i], set ? value[size_t(b)] : 0x77) << f.name << " width " << w << " byte " << i;
            }
        }
}

TEST(ImageSetMasked, ArgumentChecks)
{
    for (const MaskedSetForm& f : maskedSetForms()) {
        const int px = f.elem * f.channels;
        Canvas d(8 * px, 2, 8 * px + 8), m(8, 2, 8);
        // The mask selects all pixels, so a failing call that stored anything would change the
        // image.
        fillMask(m, MaskKind::AllFF);
        const auto before = d.raw();
        const auto value = valueBytes(f.elem);
        const int32_t s = int32_t(d.step());
        const std::string n = f.name;
        EXPECT_EQ(f.f(value.data(), nullptr, s, {8, 2}, m.ptr(), 8), StatusNullPointer) << n;
        EXPECT_EQ(f.f(value.data(), d.ptr(), s, {8, 2}, nullptr, 8), StatusNullPointer) << n;
        // The size is invalid too, so this fixes the order of the checks: null pointers before
        // sizes.
        EXPECT_EQ(f.f(value.data(), d.ptr(), s, {0, 0}, nullptr, 8), StatusNullPointer) << n;
        // C1MR has no value pointer to check, and its wrapper would itself read through the null.
        if (!f.byValue) {
            EXPECT_EQ(f.f(nullptr, d.ptr(), s, {0, 2}, m.ptr(), 8), StatusNullPointer) << n;
        }
        for (const RoiSize bad : {RoiSize{0, 2}, RoiSize{8, 0}, RoiSize{-2, 2}})
            EXPECT_EQ(f.f(value.data(), d.ptr(), s, bad, m.ptr(), 8), StatusBadSize) << n;
        // One comparison after all the failing calls covers them together, padding included.
        expectCanvas(d, before, n + " failed calls wrote nothing");
    }
}
