// Test planes for functions that only move pixels (transposes, mirrors,
// channel swaps): pixels of any byte count inside a padded buffer, with a
// chosen alignment of the first pixel and rows that may run towards lower
// addresses. A call is checked against a reference by comparing the whole
// buffer, so that a byte written outside the region shows as well.
#pragma once

#include "zylbase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#endif

namespace zyltest {

struct Plane {
    int w = 0, h = 0, P = 0;
    int64_t step = 0;   // bytes between rows, any sign
    int64_t origin = 0; // offset of pixel (0, 0) in raw
    std::vector<uint8_t> raw;

    // `align` is the first pixel's address modulo 64; `pad` the bytes after
    // each row; a negative step puts row 0 at the highest address.
    Plane(int width, int height, int pixelBytes, int align = 1, int64_t pad = 24, bool negative = false)
        : w(width), h(height), P(pixelBytes)
    {
        const int64_t rowBytes = int64_t(w) * P;
        int64_t absStep = rowBytes + pad;
        if (align % 64 == 0)
            absStep = (absStep + 63) / 64 * 64; // keeps every row aligned
        step = negative ? -absStep : absStep;
        raw.resize(size_t(absStep * h + 256));
        std::mt19937 g(uint32_t(w * 131 + h * 7 + P));
        for (auto& b : raw)
            b = uint8_t(g());
        const uintptr_t base = reinterpret_cast<uintptr_t>(raw.data());
        int64_t o = 64 + (negative ? absStep * (h - 1) : 0);
        while ((base + uintptr_t(o)) % 64 != uintptr_t(align % 64))
            ++o;
        origin = o;
    }

    uint8_t* px(int x, int y) { return raw.data() + origin + int64_t(y) * step + int64_t(x) * P; }
    const uint8_t* px(int x, int y) const { return raw.data() + origin + int64_t(y) * step + int64_t(x) * P; }
    uint8_t* ptr() { return px(0, 0); }
    template <class T>
    T* as() { return reinterpret_cast<T*>(ptr()); }
    int32_t step32() const { return int32_t(step); }
    RoiSize roi() const { return {w, h}; }

#ifdef ZYL_HAVE_OPENCV
    cv::Mat mat() { return cv::Mat(h, w, CV_8UC(P), ptr(), size_t(step)); }
#endif
};

// The whole buffers must be equal; tells the first differing pixel.
inline void expectSame(const Plane& got, const Plane& want, const std::string& what)
{
    if (got.raw == want.raw)
        return;
    for (int y = 0; y < got.h; ++y)
        for (int x = 0; x < got.w; ++x)
            if (std::memcmp(got.px(x, y), want.px(x, y), size_t(got.P)) != 0) {
                ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") differs";
                return;
            }
    ADD_FAILURE() << what << ": a byte outside the region changed";
}

inline std::string dims(int w, int h)
{
    return std::to_string(w) + "x" + std::to_string(h);
}

} // namespace zyltest
