// Images for the image-library tests: a region inside a larger buffer with a
// padded step and guard bytes on all four sides, random contents of every
// element type, and checks that a call wrote only what it may.
#pragma once

#include "zylbase.h"

#include "common/scale_ref.h"
#include "common/test_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace zyltest {

// Sizes worth covering for a row kernel: 1x1, one row, one column, widths
// around 256-bit vector widths of the type, and a few odd larger ones.
template <class T>
std::vector<RoiSize> imageSizes(int channels)
{
    const int w = std::max(1, int(32 / sizeof(T)) / std::max(1, channels));
    std::vector<RoiSize> s = {{1, 1}, {1, 7}, {7, 1}, {w - 1 > 0 ? w - 1 : 1, 3}, {w, 2}, {w + 1, 3},
                              {2 * w + 3, 2}, {4 * w + 1, 5}, {37, 4}, {300, 3}, {1031, 2}};
    return s;
}

// An image of width x height pixels of `elems` elements of T, inside a buffer
// with `guard` bytes before and after every row and rows of guard bytes
// above and below. Every byte outside the region starts with a pattern that
// `expectOnlyRegion` checks afterwards.
template <class T>
class GuardedImage {
public:
    static constexpr int kGuardBytes = 32;

    GuardedImage(int width, int height, int elems, int extraStepBytes = 0)
        : width_(width), height_(height), elems_(elems)
    {
        rowBytes_ = int64_t(width) * elems * int64_t(sizeof(T));
        step_ = rowBytes_ + 2 * kGuardBytes + extraStepBytes;
        raw_.resize(size_t(step_ * (height + 2) + 64));
        // Keep the first pixel 32-byte aligned plus a type-sized offset, so
        // that unaligned rows are the rule.
        uintptr_t base = reinterpret_cast<uintptr_t>(raw_.data()) + size_t(step_) + kGuardBytes;
        offset_ = size_t((base + 31) / 32 * 32 + sizeof(T) - reinterpret_cast<uintptr_t>(raw_.data()));
        for (size_t i = 0; i < raw_.size(); ++i)
            raw_[i] = pattern(i);
    }

    T* ptr() { return reinterpret_cast<T*>(raw_.data() + offset_); }
    const T* ptr() const { return reinterpret_cast<const T*>(raw_.data() + offset_); }
    int32_t step() const { return int32_t(step_); }
    int width() const { return width_; }
    int height() const { return height_; }
    int elems() const { return elems_; }
    RoiSize roi() const { return {width_, height_}; }

    T& at(int x, int y, int c = 0)
    {
        return *reinterpret_cast<T*>(raw_.data() + offset_ + size_t(y) * step_ + (size_t(x) * elems_ + c) * sizeof(T));
    }
    T at(int x, int y, int c = 0) const { return const_cast<GuardedImage*>(this)->at(x, y, c); }

    // Random contents: integers over their whole range with the values where
    // rounding and saturation go wrong first mixed in; floats of mixed
    // magnitude in [-range, range].
    void fillRandom(double range = 1000.0)
    {
        std::vector<T> v;
        if constexpr (std::is_floating_point_v<T>)
            v = randomVector<T>(size_t(width_) * height_ * elems_, range);
        else
            v = withEdges<T>(size_t(width_) * height_ * elems_);
        size_t k = 0;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                for (int c = 0; c < elems_; ++c)
                    at(x, y, c) = v[k++];
    }

    template <class F>
    void fill(F f)
    {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                for (int c = 0; c < elems_; ++c)
                    at(x, y, c) = f(x, y, c);
    }

    std::vector<unsigned char> snapshot() const { return raw_; }

    // Every byte outside the region is as the constructor left it, and every
    // element of a channel in `kept` (a bit mask) is as in `before`.
    void expectOnlyRegion(const std::vector<unsigned char>& before, unsigned kept = 0,
                          const std::string& what = std::string()) const
    {
        std::vector<bool> inside(raw_.size(), false);
        for (int y = 0; y < height_; ++y)
            for (int64_t b = 0; b < rowBytes_; ++b) {
                const size_t i = offset_ + size_t(y) * step_ + size_t(b);
                const int c = int((b / int64_t(sizeof(T))) % elems_);
                inside[i] = !(kept >> c & 1u);
            }
        int reported = 0;
        for (size_t i = 0; i < raw_.size() && reported < 5; ++i) {
            if (inside[i])
                continue;
            const unsigned char want = i < before.size() ? before[i] : pattern(i);
            if (raw_[i] != want) {
                ADD_FAILURE() << what << ": byte " << i << " outside what may be written changed";
                ++reported;
            }
        }
    }

    void expectGuards(const std::string& what = std::string()) const
    {
        expectOnlyRegion(std::vector<unsigned char>(), 0, what);
    }

private:
    static unsigned char pattern(size_t i) { return static_cast<unsigned char>(0xA5 ^ (i * 29)); }

    int width_, height_, elems_;
    int64_t rowBytes_, step_;
    size_t offset_ = 0;
    std::vector<unsigned char> raw_;
};

// Bit-exact equality that treats two NaNs with the same bits as equal and
// tells the position of the first mismatch.
template <class T>
bool sameBits(T a, T b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <class T>
std::string show(T v)
{
    if constexpr (std::is_floating_point_v<T>) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.9g", double(v));
        return buf;
    } else {
        return std::to_string(int64_t(v));
    }
}

// Compares the computed channels of two images element by element, bit for
// bit; reports the first few mismatches.
template <class T, class Want>
void expectImage(const GuardedImage<T>& got, int computed, Want want, const std::string& what)
{
    int reported = 0;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x)
            for (int c = 0; c < computed; ++c) {
                const T w = want(x, y, c);
                const T g = got.at(x, y, c);
                if (!sameBits(g, w) && reported < 5) {
                    ADD_FAILURE() << what << ": at (" << x << ", " << y << ") channel " << c << " got " << show(g)
                                  << ", want " << show(w);
                    ++reported;
                }
            }
}

// Element type names for messages.
template <class T>
const char* typeName()
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return "8u";
    else if constexpr (std::is_same_v<T, int8_t>)
        return "8s";
    else if constexpr (std::is_same_v<T, uint16_t>)
        return "16u";
    else if constexpr (std::is_same_v<T, int16_t>)
        return "16s";
    else if constexpr (std::is_same_v<T, int32_t>)
        return "32s";
    else if constexpr (std::is_same_v<T, float>)
        return "32f";
    else if constexpr (std::is_same_v<T, double>)
        return "64f";
    else
        return "?";
}

inline std::string sizeName(RoiSize r)
{
    return std::to_string(r.width) + "x" + std::to_string(r.height);
}

} // namespace zyltest
