// Planar copies: every split and join over rows of 1 to 40 pixels and
// longer, contiguous (merged) and padded rows, planes at different
// alignments, negative steps; NaN payloads and negative zeros bit for bit;
// when each kernel asks for the cache size, and streamed copies giving the
// same bytes; rows ending against a protected page; argument checks.
#include "zylimage.h"

#include "common/core_spy.h"
#include "common/fenced.h"
#include "image/move_kit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace zyltest;

namespace {

// One planar copy export behind a single call shape. Untyped pointers let one loop drive all
// element types, and the interleaved image comes first in the call whether the form reads it or
// writes it, so callers need split only to know which side is the destination.
struct PlanarForm {
    const char* name;
    int elem, channels;
    bool split;
    // (interleaved, its step, planes, plane step, size)
    std::function<StatusCode(void*, int32_t, void* const*, int32_t, RoiSize)> f;
};

#define ZYLTEST_SPLIT(t, T, k)                                                                                        \
    PlanarForm                                                                                                        \
    {                                                                                                                 \
        #t "_C" #k "P" #k "R", int(sizeof(T)), k, true, [](void* s, int32_t ss, void* const* p, int32_t ps, RoiSize r) { \
            return zyliCopy_##t##_C##k##P##k##R(static_cast<const T*>(s), ss, reinterpret_cast<T* const*>(p), ps, r); \
        }                                                                                                             \
    }
// The lambda keeps the interleaved image as its first argument, but a join export wants its
// sources first, so the planes and their step are passed ahead of the destination here.
#define ZYLTEST_JOIN(t, T, k)                                                                                         \
    PlanarForm                                                                                                        \
    {                                                                                                                 \
        #t "_P" #k "C" #k "R", int(sizeof(T)), k, false, [](void* d, int32_t ds, void* const* p, int32_t ps, RoiSize r) { \
            return zyliCopy_##t##_P##k##C##k##R(reinterpret_cast<const T* const*>(p), ps, static_cast<T*>(d), ds, r); \
        }                                                                                                             \
    }
// Expands to C3P3, C4P4, P3C3, P4C4 in that order. With five types in the list, a form's index is
// 4 * type + position, so 6 is the 16s P3C3 form. StreamingDecision and PlainPathsDoNotAsk pick
// forms by that index, so reordering breaks them.
#define ZYLTEST_PLANAR_TYPE(t, T)                                                                                     \
    ZYLTEST_SPLIT(t, T, 3), ZYLTEST_SPLIT(t, T, 4), ZYLTEST_JOIN(t, T, 3), ZYLTEST_JOIN(t, T, 4)

std::vector<PlanarForm> planarForms()
{
    return {ZYLTEST_PLANAR_TYPE(8u, uint8_t), ZYLTEST_PLANAR_TYPE(16s, int16_t), ZYLTEST_PLANAR_TYPE(16u, uint16_t),
            ZYLTEST_PLANAR_TYPE(32s, int32_t), ZYLTEST_PLANAR_TYPE(32f, float)};
}

// An interleaved image and its planes (one step for all planes), with the
// expected bytes of whichever side the form writes.
struct PlanarCase {
    std::unique_ptr<Canvas> image;
    std::vector<std::unique_ptr<Canvas>> planes;
    // Addresses borrowed from the canvases in planes, in channel order; this is the pointer array
    // handed to the export.
    std::vector<void*> ptrs;

    // Both sides start as noise, so a destination byte the export misses shows up as a mismatch.
    // The plane alignments are reused in turn when there are fewer of them than channels: {elem,
    // 0} gives four planes the offsets elem, 0, elem, 0.
    PlanarCase(const PlanarForm& f, int w, int h, int64_t imageStep, int64_t planeStep, int imageAlign,
               const std::vector<int>& planeAligns)
    {
        const int64_t ir = int64_t(w) * f.channels * f.elem, pr = int64_t(w) * f.elem;
        image = std::make_unique<Canvas>(ir, h, imageStep, imageAlign);
        image->randomize();
        for (int c = 0; c < f.channels; ++c) {
            planes.push_back(std::make_unique<Canvas>(pr, h, planeStep, planeAligns[size_t(c) % planeAligns.size()]));
            planes.back()->randomize();
            ptrs.push_back(planes.back()->ptr());
        }
    }

    // Runs the form and compares every buffer with what it should hold.
    void run(const PlanarForm& f, int w, int h, const std::string& what)
    {
        // Slot 0 is the interleaved buffer and slot c + 1 is plane c. The copies are taken before
        // the call and cover the raw buffers, so bytes that should stay as they were are compared
        // too.
        std::vector<std::vector<uint8_t>> want;
        want.push_back(image->raw());
        for (auto& p : planes)
            want.push_back(p->raw());
        for (int64_t y = 0; y < h; ++y)
            for (int64_t x = 0; x < w; ++x)
                for (int c = 0; c < f.channels; ++c)
                    for (int b = 0; b < f.elem; ++b) {
                        // Byte offsets of one sample within its row on each side. For 16-bit C3
                        // with x = 2, c = 1, b = 0 they are (2 * 3 + 1) * 2 = 14 in the image and
                        // 2 * 2 = 4 in the plane.
                        const int64_t ib = (x * f.channels + c) * f.elem + b, pb = x * f.elem + b;
                        // Only the destination side of the expectation changes. The source keeps
                        // its snapshot, so the checks below also fail if the export writes to its
                        // input.
                        if (f.split)
                            want[size_t(c) + 1][planes[size_t(c)]->at(y, pb)] = image->byte(y, ib);
                        else
                            want[0][image->at(y, ib)] = planes[size_t(c)]->byte(y, pb);
                    }
        // The step of plane 0 stands for all planes, which holds because the constructor gives
        // each plane the same step.
        ASSERT_EQ(f.f(image->ptr(), int32_t(image->step()), ptrs.data(), int32_t(planes[0]->step()), {w, h}), StatusOk)
            << what;
        expectCanvas(*image, want[0], what + " interleaved");
        for (size_t c = 0; c < planes.size(); ++c)
            expectCanvas(*planes[c], want[c + 1], what + " plane " + std::to_string(c));
    }
};

void runPlanar(const PlanarForm& f, int w, int h, bool contiguous, int imageAlign, const std::vector<int>& planeAligns,
               int sign = 1)
{
    const int64_t ir = int64_t(w) * f.channels * f.elem, pr = int64_t(w) * f.elem;
    const std::string what = std::string(f.name) + " " + std::to_string(w) + "x" + std::to_string(h) +
                             (contiguous ? " contiguous" : " padded") + " align " + std::to_string(imageAlign) +
                             (sign < 0 ? " negative steps" : "");
    // Padding is a whole number of elements and differs between the two sides, so a kernel that
    // mixed up the steps would be caught. For 16s C3 at width 77 the steps are 462 + 6 = 468 and
    // 154 + 10 = 164 bytes, negated when sign is -1.
    PlanarCase pc(f, w, h, sign * (contiguous ? ir : ir + 3 * f.elem), sign * (contiguous ? pr : pr + 5 * f.elem),
                  imageAlign, planeAligns);
    pc.run(f, w, h, what);
}

} // namespace

TEST(ImageCopyPlanar, EveryFormAndRun)
{
    for (const PlanarForm& f : planarForms()) {
        // Every short width, so that each possible tail length after a vector loop occurs. Two
        // rows are enough to tell a merged run from separate rows.
        for (int w = 1; w <= 40; ++w)
            for (const bool contiguous : {false, true})
                runPlanar(f, w, 2, contiguous, f.elem, {0, f.elem, 3 * f.elem, 0});
        // Longer rows just below, at and above 64 pixels and well beyond. With align 1 the planes
        // sit 5, 0 and 7 elements off, so they do not share one alignment.
        for (const int w : {63, 64, 65, 100, 257, 1000})
            for (const bool contiguous : {false, true})
                for (const int align : {0, 1})
                    runPlanar(f, w, 3, contiguous, align * f.elem, {align * 5 * f.elem, 0, 7 * f.elem});
        runPlanar(f, 77, 4, false, 2 * f.elem, {f.elem, 0}, -1);
    }
}

// Odd addresses: the 16-bit kernels' plain paths.
TEST(ImageCopyPlanar, OddAddresses)
{
    // Offsets are in bytes here, not elements. The padded steps are multiples of the element size,
    // so for 16-bit data a row that starts on an odd address is followed by rows that do too.
    for (const PlanarForm& f : planarForms())
        for (const int w : {1, 15, 16, 33, 200})
            runPlanar(f, w, 3, false, 1, {3, 1, 0, 5});
}

// NaN payloads and negative zeros move bit for bit (the float forms are
// byte moves; this guards against any path that loads floats as numbers).
TEST(ImageCopyPlanar, FloatBits)
{
    const uint32_t bits[6] = {0x7F800001u, 0xFFC12345u, 0x80000000u, 0x00000001u, 0x7FFFFFFFu, 0xFF800000u};
    std::vector<float> img(3 * 40), p0(40), p1(40), p2(40);
    // The patterns are copied in as bytes, since passing them through float values could alter a
    // signalling NaN.
    for (size_t i = 0; i < img.size(); ++i)
        std::memcpy(&img[i], &bits[i % 6], 4);
    float* planes[3] = {p0.data(), p1.data(), p2.data()};
    // Steps are exact row sizes: 40 * 3 * 4 = 480 bytes interleaved and 40 * 4 = 160 per plane.
    ASSERT_EQ(zyliCopy_32f_C3P3R(img.data(), 480, planes, 160, {40, 1}), StatusOk);
    std::vector<float> back(3 * 40);
    const float* cplanes[3] = {p0.data(), p1.data(), p2.data()};
    ASSERT_EQ(zyliCopy_32f_P3C3R(cplanes, 160, back.data(), 480, {40, 1}), StatusOk);
    // Bytes are compared because float equality would reject equal NaNs and accept a zero of the
    // wrong sign.
    EXPECT_EQ(std::memcmp(img.data(), back.data(), 480), 0);
    uint32_t b;
    // Pixel 1 of plane 1 comes from img[1 * 3 + 1], which holds bits[4]. The round trip alone
    // would pass if split and join swapped planes in the same way; this checks the split by
    // itself.
    std::memcpy(&b, &p1[1], 4);
    EXPECT_EQ(b, bits[4]);
}

// When each kernel asks for the largest cache; a small answer streams, and
// every path gives the same bytes.
TEST(ImageCopyPlanar, StreamingDecision)
{
    struct Case {
        int form; // index in planarForms()
        int width, height;
        bool contiguous;
        // Expected number of cache size requests for the whole call, not per row: the padded 512 x
        // 4 case of form 3 asks once.
        int queries;
    };
    // 8u C3P3 merged from 0x100001 pixels, C4P4 from 0xC0001; P3C3 from
    // 0x100001 merged or not; P4C4 from a width of 512. 16s C3P3 merged from
    // 0x80001, C4P4 from 0x60001; P3C3 from 0x80001; P4C4 from a width of
    // 512. 32s C3P3 from 24 x pixels of 0x80001 bytes, C4P4 and P4C4 from
    // 32 x pixels, P3C3 from 0x40001 pixels.
    const std::vector<Case> cases = {
        {0, 1024, 1024, true, 0},  {0, 1024, 1025, true, 1},  {0, 1024, 1025, false, 0},
        {1, 1024, 768, true, 0},   {1, 1024, 769, true, 1},   {2, 1024, 1024, false, 0},
        {2, 1024, 1025, false, 1}, {3, 511, 4, true, 0},      {3, 512, 4, false, 1},
        {4, 1024, 512, true, 0},   {4, 1024, 513, true, 1},   {5, 1024, 384, true, 0},
        {5, 1024, 385, true, 1},   {6, 1024, 512, true, 0},   {6, 1024, 513, false, 1},
        {7, 511, 2, true, 0},      {7, 512, 2, true, 1},      {12, 21845, 1, false, 0},
        {12, 21846, 1, false, 1},  {13, 16384, 1, false, 0},  {13, 16385, 1, true, 1},
        {14, 512, 512, true, 0},   {14, 512, 513, false, 1},  {15, 16384, 1, false, 0},
        {15, 16385, 1, true, 1},
    };
    const auto forms = planarForms();
    for (const Case& c : cases) {
        const PlanarForm& f = forms[size_t(c.form)];
        for (const int32_t cache : {4096}) {
            // The same size runs with all planes at one offset and with planes at 0, 32, 16 and 48
            // bytes; the number of requests must not depend on it.
            for (const bool together : {true, false}) {
                const std::string what = std::string(f.name) + " " + std::to_string(c.width) + "x" +
                                         std::to_string(c.height) + " cache " + std::to_string(cache) +
                                         (together ? "" : " planes apart");
                const int64_t ir = int64_t(c.width) * f.channels * f.elem, pr = int64_t(c.width) * f.elem;
                PlanarCase pc(f, c.width, c.height, c.contiguous ? ir : ir + 64, c.contiguous ? pr : pr + 64, 0,
                              together ? std::vector<int>{0} : std::vector<int>{0, 32, 16, 48});
                // The canned answer has to be in place before the copy runs and stay alive until
                // the count has been read.
                CacheAnswer answer(StatusOk, cache);
                pc.run(f, c.width, c.height, what);
                EXPECT_EQ(cacheQueries(), c.queries) << what;
            }
        }
    }
}

// Odd addresses send the 16-bit three-channel join to its plain path, which
// never asks.
TEST(ImageCopyPlanar, PlainPathsDoNotAsk)
{
    const auto forms = planarForms();
    // The three-channel joins of 16s and 32s. 1024 x 520 is 532480 pixels, above both thresholds
    // listed in StreamingDecision, so a count of 0 comes from the addresses and not from the size.
    for (const int form : {6, 14}) {
        const PlanarForm& f = forms[size_t(form)];
        // The extra 2 bytes keep both steps even, so every row stays on an odd address.
        PlanarCase pc(f, 1024, 520, 1024 * 3 * f.elem + 2, 1024 * f.elem + 2, 1, {1});
        CacheAnswer answer(StatusOk, 4096);
        pc.run(f, 1024, 520, f.name);
        EXPECT_EQ(cacheQueries(), 0) << f.name;
    }
}

TEST(ImageCopyPlanar, NothingTouchedPastTheRow)
{
    for (const PlanarForm& f : planarForms())
        for (const int w : {1, 9, 31, 32, 33, 80}) {
            const size_t ib = size_t(w) * f.channels * f.elem, pb = size_t(w) * f.elem;
            // Buffers have exactly the row's size, so there is no slack to hide an access past the
            // last pixel on either side.
            Fenced img{ib};
            std::vector<std::unique_ptr<Fenced>> pl;
            std::vector<void*> ptrs;
            for (int c = 0; c < f.channels; ++c) {
                pl.push_back(std::make_unique<Fenced>(pb));
                ptrs.push_back(pl.back()->data());
                for (size_t i = 0; i < pb; ++i)
                    pl.back()->data()[i] = uint8_t(17 * c + i);
            }
            // The two fills disagree from the first byte (1 here, 0 in plane 0), so an export that
            // copied nothing would fail the comparison.
            for (size_t i = 0; i < ib; ++i)
                img.data()[i] = uint8_t(3 * i + 1);
            // A single row never needs a step, so 0 must be accepted.
            ASSERT_EQ(f.f(img.data(), 0, ptrs.data(), 0, {w, 1}), StatusOk) << f.name;
            // Comparing the two sides with each other works for both directions, so splits and
            // joins share this loop.
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < f.channels; ++c)
                    ASSERT_EQ(std::memcmp(img.data() + (x * f.channels + c) * f.elem, pl[size_t(c)]->data() + x * f.elem,
                                          size_t(f.elem)),
                              0)
                        << f.name << " width " << w;
        }
}

TEST(ImageCopyPlanar, ArgumentChecks)
{
    for (const PlanarForm& f : planarForms()) {
        PlanarCase pc(f, 8, 2, 8 * 4 * f.elem, 8 * f.elem, 0, {0});
        const std::vector<uint8_t> before = pc.image->raw();
        std::vector<std::vector<uint8_t>> planesBefore;
        for (auto& p : pc.planes)
            planesBefore.push_back(p->raw());
        void* img = pc.image->ptr();
        const std::string n = f.name;
        EXPECT_EQ(f.f(nullptr, 64, pc.ptrs.data(), 64, {8, 2}), StatusNullPointer) << n;
        EXPECT_EQ(f.f(img, 64, nullptr, 64, {8, 2}), StatusNullPointer) << n;
        // A null pointer is reported ahead of a bad size; the null plane with width -1 below pins
        // the same order.
        EXPECT_EQ(f.f(nullptr, 64, pc.ptrs.data(), 64, {0, 0}), StatusNullPointer) << n;
        for (int c = 0; c < f.channels; ++c) {
            // A fresh copy for each channel, so exactly one plane is null at a time and a check
            // that looked only at the first plane would fail.
            std::vector<void*> ptrs = pc.ptrs;
            ptrs[size_t(c)] = nullptr;
            EXPECT_EQ(f.f(img, 64, ptrs.data(), 64, {8, 2}), StatusNullPointer) << n << " plane " << c;
            EXPECT_EQ(f.f(img, 64, ptrs.data(), 64, {-1, 2}), StatusNullPointer) << n << " plane " << c;
        }
        for (const RoiSize bad : {RoiSize{0, 2}, RoiSize{8, 0}, RoiSize{-8, 2}, RoiSize{8, -2}})
            EXPECT_EQ(f.f(img, 64, pc.ptrs.data(), 64, bad), StatusBadSize) << n;
        // Compared after all the failing calls, so a write by any one of them shows here.
        expectCanvas(*pc.image, before, n + " failed calls wrote nothing");
        for (size_t c = 0; c < pc.planes.size(); ++c)
            expectCanvas(*pc.planes[c], planesBefore[c], n + " failed calls wrote no plane");
    }
}
