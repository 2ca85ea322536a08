// Masked copies: every export over runs of 1 to 40 pixels and longer, every
// kind of mask, destinations at every offset within 32 bytes, contiguous
// (merged) and padded rows; AC4 alpha never changed; rows ending against a
// protected page; argument checks.
#include "zylimage.h"

#include "common/fenced.h"
#include "image/move_kit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zyltest;

namespace {

// One masked copy export behind a signature shared by every type and layout. Pixel and step
// arguments stay in bytes, so the same byte-wise check serves them all.
struct MaskedForm {
    const char* name;
    // Also the width of one mask byte's reach: mask byte x governs destination bytes x * px up to
    // (x + 1) * px.
    int px;   // bytes a pixel
    int elem; // element bytes of an AC4 pixel; 0 for whole pixels
    std::function<StatusCode(const void*, int32_t, void*, int32_t, RoiSize, const uint8_t*, int32_t)> f;
};

// The lambda casts the untyped pointers back to T before the call. Its name is pasted from the
// same tokens as the export, so 8u with C3 gives "8u_C3MR" and calls zyliCopy_8u_C3MR.
#define ZYLTEST_MASKED(t, T, lay, px, elem)                                                                           \
    MaskedForm                                                                                                        \
    {                                                                                                                 \
        #t "_" #lay "MR", px, elem,                                                                                   \
            [](const void* s, int32_t ss, void* d, int32_t ds, RoiSize r, const uint8_t* m, int32_t ms) {             \
                return zyliCopy_##t##_##lay##MR(static_cast<const T*>(s), ss, static_cast<T*>(d), ds, r, m, ms);      \
            }                                                                                                         \
    }
// e is the element size in bytes. For 16s, C3 gets 6-byte pixels and AC4 gets 8-byte pixels with
// elem 2, of which the first 6 bytes are copied.
#define ZYLTEST_MASKED_TYPE(t, T, e)                                                                                  \
    ZYLTEST_MASKED(t, T, C1, e, 0), ZYLTEST_MASKED(t, T, C3, 3 * e, 0), ZYLTEST_MASKED(t, T, C4, 4 * e, 0),          \
        ZYLTEST_MASKED(t, T, AC4, 4 * e, e)

std::vector<MaskedForm> maskedForms()
{
    // Five element types in four layouts, 20 forms in all.
    return {ZYLTEST_MASKED_TYPE(8u, uint8_t, 1), ZYLTEST_MASKED_TYPE(16s, int16_t, 2),
            ZYLTEST_MASKED_TYPE(16u, uint16_t, 2), ZYLTEST_MASKED_TYPE(32f, float, 4),
            ZYLTEST_MASKED_TYPE(32s, int32_t, 4)};
}

// Byte-wise model of a masked copy. Any nonzero mask byte selects its pixel, and m.rowBytes()
// equals the width in pixels because the mask holds one byte per pixel.
std::vector<uint8_t> expectedMasked(const MaskedForm& f, Canvas& s, const Canvas& d, Canvas& m)
{
    // Starting from the full destination storage makes row padding and unselected pixels part of
    // the expectation, so a stray write there fails too.
    std::vector<uint8_t> want = d.raw();
    for (int64_t y = 0; y < d.height(); ++y)
        for (int64_t x = 0; x < m.rowBytes(); ++x)
            if (m.byte(y, x))
                for (int b = 0; b < (f.elem ? 3 * f.elem : f.px); ++b)
                    want[d.at(y, x * f.px + b)] = s.byte(y, x * f.px + b);
    return want;
}

// Builds one random source, destination and mask, predicts the result and compares the whole
// destination storage after the call.
void runMasked(const MaskedForm& f, int w, int h, bool contiguous, int align, MaskKind k)
{
    // Canvas rows are measured in bytes: 5 pixels of 16s C3 make a 30-byte row.
    const int64_t row = int64_t(w) * f.px;
    const std::string what = std::string(f.name) + " " + std::to_string(w) + "x" + std::to_string(h) +
                             (contiguous ? " contiguous" : " padded") + " align " + std::to_string(align) + " mask " +
                             maskName(k);
    // When padded, source, destination and mask get different paddings (5, 32 and 3 bytes), so a
    // kernel that advanced one row pointer by another's step would show.
    Canvas s(row, h, contiguous ? row : row + 5, 1), d(row, h, contiguous ? row : row + 32, align),
        m(w, h, contiguous ? w : w + 3);
    s.randomize();
    d.randomize();
    fillMask(m, k);
    // Must come before the call, which overwrites the destination the model starts from.
    const auto want = expectedMasked(f, s, d, m);
    ASSERT_EQ(f.f(s.ptr(), int32_t(s.step()), d.ptr(), int32_t(d.step()), {w, h}, m.ptr(), int32_t(m.step())),
              StatusOk)
        << what;
    expectCanvas(d, want, what);
}

} // namespace

TEST(ImageCopyMasked, EveryFormRunAndMask)
{
    // Short runs, two rows each. AC4 destinations sit one element off, a multiple of the element
    // size; the other layouts start 3 bytes off.
    for (const MaskedForm& f : maskedForms())
        for (int w = 1; w <= 40; ++w)
            for (const MaskKind k : maskKinds())
                for (const bool contiguous : {false, true})
                    runMasked(f, w, 2, contiguous, f.elem ? f.elem : 3, k);
    // Longer runs on both sides of 64 pixels. The offset counts elements for AC4 and bytes for the
    // rest, so 7 means 14 bytes for 16s AC4.
    for (const MaskedForm& f : maskedForms())
        for (const int w : {63, 64, 65, 100, 257, 1000})
            for (const MaskKind k : maskKinds())
                for (const bool contiguous : {false, true})
                    for (const int align : {0, 7})
                        runMasked(f, w, 3, contiguous, align * (f.elem ? f.elem : 1), k);
}

// Every destination offset within 32 bytes, where the alignment head of the
// vector kernels changes.
TEST(ImageCopyMasked, EveryDestinationOffset)
{
    for (const MaskedForm& f : maskedForms())
        for (const int w : {1, 31, 32, 33, 100})
            for (int align = 0; align < 32; ++align)
                for (const MaskKind k : {MaskKind::Alternate, MaskKind::Even})
                    runMasked(f, w, 2, false, align, k);
}

// Merged only below 32768 a side (2 and 8-byte pixels while width x height
// fits an int32): a wide contiguous image gives the row-by-row result.
TEST(ImageCopyMasked, WideContiguousRows)
{
    // Whole-pixel layouts only; AC4 has a nonzero elem and is skipped.
    for (const MaskedForm& f : maskedForms())
        if (f.elem == 0)
            runMasked(f, 32768, 2, true, 0, MaskKind::Even);
}

// Runs ending against a protected page: no kernel reads or writes a byte past
// the last pixel of the source, the mask or the destination.
TEST(ImageCopyMasked, NothingReadPastTheRun)
{
    for (const MaskedForm& f : maskedForms())
        for (const int w : {1, 5, 31, 33, 70}) {
            // Each buffer is exactly one run long, so an access past its end faults instead of
            // passing unnoticed.
            Fenced s{size_t(w) * f.px}, d{size_t(w) * f.px}, m{size_t(w)};
            for (int i = 0; i < w * f.px; ++i) {
                // The two patterns differ by 4 * i + 1, which is odd and so never 0 modulo 256.
                // Source and destination therefore disagree at every index, and a missed or
                // unwanted copy always shows.
                s.data()[i] = uint8_t(i * 7 + 1);
                d.data()[i] = uint8_t(i * 3);
            }
            // Selects pixels 0, 3, 6 and so on, with 9 rather than 255, so a kernel that tests
            // only for all bits set or for the top bit fails.
            for (int i = 0; i < w; ++i)
                m.data()[i] = uint8_t(i % 3 ? 0 : 9);
            // With a single row no step is ever applied, and a step of 0 must be accepted.
            ASSERT_EQ(f.f(s.data(), 0, d.data(), 0, {w, 1}, m.data(), 0), StatusOk) << f.name;
            for (int i = 0; i < w * f.px; ++i) {
                const int x = i / f.px, b = i % f.px;
                // For 16s AC4, byte 14 is pixel 1, offset 6: that is alpha, expected unchanged
                // even where the mask selects the pixel.
                const bool copied = m.data()[x] && (f.elem == 0 || b < 3 * f.elem);
                ASSERT_EQ(d.data()[i], copied ? s.data()[i] : uint8_t(i * 3)) << f.name << " width " << w << " byte " << i;
            }
        }
}

TEST(ImageCopyMasked, ArgumentChecks)
{
    for (const MaskedForm& f : maskedForms()) {
        Canvas c(8 * f.px, 2, 8 * f.px + 4), m(8, 2, 8);
        // Every pixel is selected, so a call that failed only after it began copying has nothing
        // masked off to hide behind.
        fillMask(m, MaskKind::AllFF);
        const auto before = c.raw();
        void* p = c.ptr();
        const int32_t s = int32_t(c.step());
        const std::string n = f.name;
        EXPECT_EQ(f.f(nullptr, s, p, s, {8, 2}, m.ptr(), 8), StatusNullPointer) << n;
        EXPECT_EQ(f.f(p, s, nullptr, s, {8, 2}, m.ptr(), 8), StatusNullPointer) << n;
        EXPECT_EQ(f.f(p, s, p, s, {8, 2}, nullptr, 8), StatusNullPointer) << n;
        // Null mask and zero width together: the null pointer must be reported first.
        EXPECT_EQ(f.f(p, s, p, s, {0, 2}, nullptr, 8), StatusNullPointer) << n;
        for (const RoiSize bad : {RoiSize{0, 2}, RoiSize{8, 0}, RoiSize{-8, 2}, RoiSize{8, -1}})
            EXPECT_EQ(f.f(p, s, p, s, bad, m.ptr(), 8), StatusBadSize) << n;
        expectCanvas(c, before, n + " failed calls wrote nothing");
    }
}
