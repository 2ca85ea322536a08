// What a call that only moves or averages pixels may write: the pixels it
// may copy (by their bytes, as a set) and the range of each channel over the
// pixels it may blend.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace zylfuzz {

template <class T>
class PixelSet {
public:
    explicit PixelSet(int channels) : c_(channels)
    {
        std::fill(lo_, lo_ + 4, std::numeric_limits<T>::max());
        std::fill(hi_, hi_ + 4, std::numeric_limits<T>::lowest());
    }

    // A pixel of `channels` elements: one that may be copied (member), one
    // whose values bound what may be blended (range), or both.
    void add(const void* pixel, bool member, bool range)
    {
        if (member)
            hashes_.push_back(hash(pixel));
        if (range)
            for (int i = 0; i < c_ && i < 4; ++i) {
                const T v = elem(pixel, i);
                lo_[i] = std::min(lo_[i], v);
                hi_[i] = std::max(hi_[i], v);
            }
        sorted_ = false;
    }

    bool has(const void* pixel)
    {
        if (!sorted_)
            std::sort(hashes_.begin(), hashes_.end()), sorted_ = true;
        return std::binary_search(hashes_.begin(), hashes_.end(), hash(pixel));
    }

    bool inRange(const void* pixel) const
    {
        for (int i = 0; i < c_ && i < 4; ++i) {
            const T v = elem(pixel, i);
            if (v < lo_[i] || v > hi_[i])
                return false;
        }
        return true;
    }

private:
    static T elem(const void* pixel, int i)
    {
        T v;
        std::memcpy(&v, static_cast<const uint8_t*>(pixel) + size_t(i) * sizeof(T), sizeof v);
        return v;
    }
    uint64_t hash(const void* pixel) const
    {
        const auto* p = static_cast<const uint8_t*>(pixel);
        uint64_t h = 1469598103934665603ull;
        for (size_t i = 0; i < size_t(c_) * sizeof(T); ++i)
            h = (h ^ p[i]) * 1099511628211ull;
        return h;
    }

    int c_;
    T lo_[4], hi_[4];
    std::vector<uint64_t> hashes_;
    bool sorted_ = true;
};

} // namespace zylfuzz
