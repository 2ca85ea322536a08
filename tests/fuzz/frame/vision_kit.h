// Helpers of the vision fuzz targets on top of guarded.h: images whose
// elements come from a generator (so that a target can choose their range:
// small integers for an exact reference, or any bits), and caller arrays in
// guarded memory that are checked unchanged after a call.
#pragma once

#include "guarded.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace zylfuzz {

// A region of w x h pixels of `channels` elements of T (margins included),
// each element gen(); padBytes of poisoned padding after each row but the
// last, any count of bytes (a step that is no multiple of the element size
// is a target's business).
template <class T, class Gen>
std::unique_ptr<Image> imageOf(int64_t w, int64_t h, int64_t channels, Margins m, int64_t padBytes, Gen&& gen,
                               bool up = false, size_t misalign = 0)
{
    const int64_t rows = m.top + h + m.bottom, cols = (m.left + w + m.right) * channels;
    std::vector<uint8_t> bytes(size_t(rows * cols) * sizeof(T));
    for (int64_t i = 0; i < rows * cols; ++i) {
        const T v = gen();
        std::memcpy(bytes.data() + size_t(i) * sizeof(T), &v, sizeof(T));
    }
    Reader r{bytes.data(), bytes.size()};
    return std::make_unique<Image>(w, h, channels * int64_t(sizeof(T)), m, padBytes, up, misalign, r);
}

// Element (x, y) of an image's region (either may lie in a margin).
template <class T>
T& elem(Image& im, int64_t x, int64_t y, int64_t c = 0)
{
    return *(reinterpret_cast<T*>(im.at(x, y)) + c);
}

// n elements of T in guarded memory, exactly filling it. (Not inlined: with
// a small known bound on n the compiler's overflow analysis of the guard
// fill misfires.)
template <class T>
class Array {
public:
    [[gnu::noinline]] explicit Array(const std::vector<T>& v, size_t misalign = 0)
        : g_(v.size() * sizeof(T), misalign), before_(v)
    {
        if (!v.empty())
            std::memcpy(g_.data(), v.data(), v.size() * sizeof(T));
    }
    [[gnu::noinline]] explicit Array(size_t n, size_t misalign = 0) : g_(n * sizeof(T), misalign), before_(n)
    {
        if (n)
            std::memcpy(before_.data(), g_.data(), n * sizeof(T));
    }
    T* data() { return reinterpret_cast<T*>(g_.data()); }
    size_t size() const { return before_.size(); }
    T get(size_t i) const
    {
        T v;
        std::memcpy(&v, g_.data() + i * sizeof(T), sizeof(T));
        return v;
    }
    // Guards intact; unless written, the contents as they were.
    void check(bool written = false) { checkFrom(written ? before_.size() : 0); }
    // Guards intact and the elements from `first` on as they were.
    void checkFrom(size_t first)
    {
        g_.checkGuards();
        if (first < before_.size() && std::memcmp(g_.data() + first * sizeof(T), before_.data() + first,
                                                  (before_.size() - first) * sizeof(T)) != 0)
            abort();
    }

private:
    Guarded g_;
    std::vector<T> before_;
};

// A snapshot of a guarded block, to show that a refused call left it alone.
inline std::vector<uint8_t> snapshot(const Guarded& g)
{
    return std::vector<uint8_t>(g.data(), g.data() + g.size());
}
inline void same(const Guarded& g, const std::vector<uint8_t>& s)
{
    if (s.size() != g.size() || (!s.empty() && std::memcmp(g.data(), s.data(), s.size()) != 0))
        abort();
}

} // namespace zylfuzz
