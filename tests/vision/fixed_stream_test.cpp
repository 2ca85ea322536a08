// Laplacian, cross-Sobel and 8-bit low-pass of images too large for the cache, whose
// destination rows are streamed past it where a row starts on the store
// width's boundary: the whole image, into rows that alternate between
// aligned and unaligned starts, equals the same image filtered in strips of
// 64 rows (small enough to stay in the cache), the rows above and below
// each strip read from memory.
#include "vision/vision_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// Rows of `rowBytes` plus 8 bytes from a 64-byte boundary: row starts cycle
// through offsets 0, 8, 16 and 24 modulo 32.
struct Rows {
    std::vector<uint8_t> raw;
    int32_t step;
    uint8_t* base;
    Rows(int64_t rowBytes, int h) : raw(size_t((rowBytes + 8) * h + 64), 0), step(int32_t(rowBytes + 8))
    {
        base = raw.data() + (64 - reinterpret_cast<uintptr_t>(raw.data()) % 64) % 64;
    }
    template <class T>
    T* row(int y)
    {
        return reinterpret_cast<T*>(base + int64_t(step) * y);
    }
};

// filter(src, dst, roi, border) for a region starting at the given rows.
template <class S, class D>
void expectStripsEqualWhole(int w, int h, const std::string& what,
                            const std::function<void(const S*, int32_t, D*, int32_t, RoiSize, int)>& filter)
{
    Rows src(int64_t(w) * sizeof(S), h), whole(int64_t(w) * sizeof(D), h), strips(int64_t(w) * sizeof(D), h);
    std::mt19937 g(11);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            src.row<S>(y)[x] = S(g() % 256);
    filter(src.row<S>(0), src.step, whole.row<D>(0), whole.step, {w, h}, 1);
    for (int y0 = 0; y0 < h; y0 += 64) {
        const int n = h - y0 < 64 ? h - y0 : 64;
        const int border = 1 | (y0 > 0 ? 0x10 : 0) | (y0 + n < h ? 0x20 : 0);
        filter(src.row<S>(y0), src.step, strips.row<D>(y0), strips.step, {w, n}, border);
    }
    for (int y = 0; y < h; ++y)
        ASSERT_EQ(std::memcmp(whole.row<D>(y), strips.row<D>(y), size_t(w) * sizeof(D)), 0) << what << " row " << y;
}

TEST(FixedFiltersLarge, StreamedRowsEqualCachedRows)
{
    std::vector<uint8_t> buf;
    auto sized = [&](StatusCode (*query)(RoiSize, MaskSizeCode, int32_t*), RoiSize roi, int mask) {
        int32_t n = 0;
        EXPECT_EQ(query(roi, mask, &n), StatusOk);
        buf.assign(size_t(n), 0);
        return buf.data();
    };
    for (int mask : {33, 55})
        expectStripsEqualWhole<float, float>(
            2048, 2048, "cross-Sobel 32f " + std::to_string(mask),
            [&](const float* s, int32_t ss, float* d, int32_t ds, RoiSize roi, int b) {
                uint8_t* p = sized(zyliFilterSobelCrossGetBufferSize_32f_C1R, roi, mask);
                ASSERT_EQ(zyliFilterSobelCrossBorder_32f_C1R(s, ss, d, ds, roi, mask, b, 0.0f, p), StatusOk);
            });
    for (int mask : {33, 55}) {
        expectStripsEqualWhole<uint8_t, int16_t>(
            4096, 4096, "cross-Sobel 8u16s " + std::to_string(mask),
            [&](const uint8_t* s, int32_t ss, int16_t* d, int32_t ds, RoiSize roi, int b) {
                uint8_t* p = sized(zyliFilterSobelCrossGetBufferSize_8u16s_C1R, roi, mask);
                ASSERT_EQ(zyliFilterSobelCrossBorder_8u16s_C1R(s, ss, d, ds, roi, mask, b, 0, p), StatusOk);
            });
        expectStripsEqualWhole<uint8_t, uint8_t>(
            4096, 4096, "low-pass 8u " + std::to_string(mask),
            [&](const uint8_t* s, int32_t ss, uint8_t* d, int32_t ds, RoiSize roi, int b) {
                uint8_t* p = sized(zyliFilterLowpassGetBufferSize_8u_C1R, roi, mask);
                ASSERT_EQ(zyliFilterLowpassBorder_8u_C1R(s, ss, d, ds, roi, mask, b, 0, p), StatusOk);
            });
        expectStripsEqualWhole<uint8_t, int16_t>(
            4096, 4096, "Laplacian 8u16s " + std::to_string(mask),
            [&](const uint8_t* s, int32_t ss, int16_t* d, int32_t ds, RoiSize roi, int b) {
                uint8_t* p = sized(zyliFilterLaplacianGetBufferSize_8u16s_C1R, roi, mask);
                ASSERT_EQ(zyliFilterLaplacianBorder_8u16s_C1R(s, ss, d, ds, roi, mask, b, 0, p), StatusOk);
            });
    }
}

}  // namespace
