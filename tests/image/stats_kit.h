// Helpers of the norm and statistics tests: result arrays with guard
// elements after them, images stored without any slack (so that a read past
// the region's last element leaves the allocation and the address sanitizer
// sees it), bit views of doubles and floats, and an OpenCV matrix over a
// guarded image.
#pragma once

#include "zylbase.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#endif

namespace zyltest {

inline uint64_t bitsOf(double x)
{
    uint64_t b;
    std::memcpy(&b, &x, 8);
    return b;
}

inline uint32_t bitsOf(float x)
{
    uint32_t b;
    std::memcpy(&b, &x, 4);
    return b;
}

inline float floatOf(uint32_t b)
{
    float x;
    std::memcpy(&x, &b, 4);
    return x;
}

// n result elements followed by guard elements holding a pattern.
template <class T>
struct ResultArray {
    static constexpr int kGuard = 3;
    std::vector<T> v;
    int n;
    explicit ResultArray(int count)
        : v(size_t(count + kGuard)), n(count)
    {
        for (size_t i = 0; i < v.size(); ++i)
            std::memset(&v[i], int(0x5A + i), sizeof(T));
    }
    T* data() { return v.data(); }
    T operator[](int i) const { return v[size_t(i)]; }
    bool guardsIntact() const
    {
        for (size_t i = size_t(n); i < v.size(); ++i) {
            T g;
            std::memset(&g, int(0x5A + i), sizeof(T));
            if (std::memcmp(&g, &v[i], sizeof(T)) != 0)
                return false;
        }
        return true;
    }
    // Whether no element at all changed since construction.
    bool untouched() const
    {
        for (size_t i = 0; i < v.size(); ++i) {
            T g;
            std::memset(&g, int(0x5A + i), sizeof(T));
            if (std::memcmp(&g, &v[i], sizeof(T)) != 0)
                return false;
        }
        return true;
    }
};

// An image whose rows follow each other without a gap and whose last
// element is the last of its allocation.
template <class T>
struct TightImage {
    int width, height, elems;
    std::vector<T> v;
    TightImage(int w, int h, int e)
        : width(w), height(h), elems(e), v(size_t(w) * h * e)
    {
    }
    T* ptr() { return v.data(); }
    int32_t step() const { return int32_t(int64_t(width) * elems * int64_t(sizeof(T))); }
    RoiSize roi() const { return {width, height}; }
    T& at(int x, int y, int c = 0) { return v[(size_t(y) * width + x) * elems + c]; }
    void copyFrom(const GuardedImage<T>& g)
    {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < elems; ++c)
                    at(x, y, c) = g.at(x, y, c);
    }
};

#ifdef ZYL_HAVE_OPENCV
template <class T>
constexpr int cvDepthOf()
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return CV_8U;
    else if constexpr (std::is_same_v<T, uint16_t>)
        return CV_16U;
    else if constexpr (std::is_same_v<T, int16_t>)
        return CV_16S;
    else if constexpr (std::is_same_v<T, int32_t>)
        return CV_32S;
    else if constexpr (std::is_same_v<T, float>)
        return CV_32F;
    else
        return CV_64F;
}

// A matrix header over the region of a guarded image (no copy).
template <class T>
cv::Mat cvView(GuardedImage<T>& g)
{
    return cv::Mat(g.height(), g.width(), CV_MAKETYPE(cvDepthOf<T>(), g.elems()), g.ptr(), size_t(g.step()));
}
#endif

// Relative difference of a result from a reference, 0 when both are 0.
inline double relErr(double got, long double want)
{
    if (want == 0)
        return got == 0 ? 0.0 : double(std::fabs(got));
    return double(std::fabs((static_cast<long double>(got) - want) / want));
}

} // namespace zyltest
