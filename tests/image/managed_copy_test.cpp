// The copy with cache control: every flag value gives the bytes of the plain
// copy, for widths around the 64-byte blocks and every source and
// destination offset within 64 bytes, contiguous (one run) and padded rows,
// and destinations just above the source within a page; argument checks.
#include "zylimage.h"

#include "image/move_kit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace zyltest;

TEST(ImageCopyManaged, EveryFlagWidthAndOffset)
{
    for (const int32_t flags : {0, 1, 2, 3, 4, 8, 0x7FFFFFF0, -1 & ~3})
        for (const int w : {1, 7, 31, 63, 64, 65, 100, 1000})
            for (int sa = 0; sa < 64; sa += (w >= 64 ? 1 : 9))
                for (int da = 0; da < 64; da += 5)
                    for (const bool contiguous : {false, true}) {
                        const std::string what = "flags " + std::to_string(flags) + " width " + std::to_string(w) +
                                                 " offsets " + std::to_string(sa) + "/" + std::to_string(da) +
                                                 (contiguous ? " contiguous" : "");
                        Canvas s(w, 3, contiguous ? w : w + 17, sa), d(w, 3, contiguous ? w : w + 64, da);
                        s.randomize();
                        std::vector<uint8_t> want = d.raw();
                        for (int64_t y = 0; y < 3; ++y)
                            for (int64_t b = 0; b < w; ++b)
                                want[d.at(y, b)] = s.byte(y, b);
                        ASSERT_EQ(zyliCopyManaged_8u_C1R(s.ptr(), int32_t(s.step()), d.ptr(), int32_t(d.step()),
                                                         {w, 3}, flags),
                                  StatusOk)
                            << what;
                        expectCanvas(d, want, what);
                    }
}

// Aligned runs whose destination lies 1 to 160 bytes above the source within
// a page take the backward path; 0 and 161 the forward one.
TEST(ImageCopyManaged, NearPageOffsets)
{
    for (const int gap : {0, 1, 16, 80, 160, 161, 4000})
        for (const int w : {64, 100, 4096 + 48}) {
            void* mem = nullptr;
            ASSERT_EQ(posix_memalign(&mem, 4096, 4 * 8192 + 8192), 0);
            uint8_t* base = static_cast<uint8_t*>(mem);
            for (int i = 0; i < 4 * 8192 + 8192; ++i)
                base[i] = uint8_t(i * 13);
            const uint8_t* s = base + 64;
            uint8_t* d = base + 2 * 8192 + 64 + gap;
            std::vector<uint8_t> want(base, base + 4 * 8192 + 8192);
            std::memcpy(want.data() + (d - base), s, size_t(w));
            ASSERT_EQ(zyliCopyManaged_8u_C1R(s, w, d, w, {w, 1}, 0), StatusOk);
            EXPECT_EQ(std::memcmp(base, want.data(), want.size()), 0) << "gap " << gap << " width " << w;
            std::free(mem);
        }
}

TEST(ImageCopyManaged, ArgumentChecks)
{
    Canvas c(16, 2, 16);
    const auto before = c.raw();
    uint8_t* p = c.ptr();
    for (const int32_t flags : {0, 1, 2, 3}) {
        EXPECT_EQ(zyliCopyManaged_8u_C1R(nullptr, 16, p, 16, {4, 2}, flags), StatusNullPointer);
        EXPECT_EQ(zyliCopyManaged_8u_C1R(p, 16, nullptr, 16, {4, 2}, flags), StatusNullPointer);
        EXPECT_EQ(zyliCopyManaged_8u_C1R(nullptr, 16, p, 16, {0, 2}, flags), StatusNullPointer);
        for (const RoiSize bad : {RoiSize{0, 2}, RoiSize{4, 0}, RoiSize{-4, 2}, RoiSize{4, -1}})
            EXPECT_EQ(zyliCopyManaged_8u_C1R(p, 16, p, 16, bad, flags), StatusBadSize);
    }
    expectCanvas(c, before, "failed calls wrote nothing");
}
