// Helpers of the vision fuzz targets on top of guarded.h: images whose
// elements come from a generator (so that a target can choose their range:
// small integers for an exact reference, or any bits), and caller arrays in
// guarded memory that are checked unchanged after a call.
#pragma once

#include "guarded.h"

#include "zylbase.h"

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

// A border word: kind 1, 3 or 6 with any in-memory side flags (0x10 top,
// 0x20 bottom, 0x40 left, 0x80 right), 0xF0 (every side in memory), or now
// and then a word that no function takes. Each target judges the word by
// its own family's rule.
inline int32_t takeBorderWord(Reader& in)
{
    const uint32_t b = in.take(1);
    if ((b & 0xE0) == 0xE0) {
        static constexpr uint32_t kOdd[] = {0, 2, 4, 5, 7, 0x40, 0x100, 0x80000001u};
        return int32_t(kOdd[b & 7]);
    }
    if ((b & 0x1C) == 0x1C)
        return 0xF0;
    static constexpr int32_t kKinds[] = {1, 3, 6};
    return kKinds[b % 3] | int32_t(in.take(1) & 0xF0);
}

// Whether a word is one of kind 1, 3 (when mirror) or 6 with any flags, or 0xF0.
inline bool borderAccepted(int32_t word, bool mirror)
{
    const int kind = word & 0xF;
    return uint32_t(word) <= 0xFF && (word == 0xF0 || kind == 1 || kind == 6 || (mirror && kind == 3));
}

// The margins the in-memory sides of a word need: head rows and columns
// above and to the left, tail below and to the right.
inline Margins marginsOf(int32_t word, int64_t head, int64_t tail)
{
    const int32_t f = word & 0xF0;
    return Margins{f & 0x10 ? head : 0, f & 0x20 ? tail : 0, f & 0x40 ? head : 0, f & 0x80 ? tail : 0};
}

// The outcome of a call that writes `dst`: refused (an error status and
// `dst` untouched) unless valid, else StatusOk with only the region of
// `dst` written. Returns whether it wrote.
inline bool verdict(bool valid, StatusCode st, Image& dst)
{
    if (!valid) {
        if (st >= 0)
            abort();
        dst.check(false);
        return false;
    }
    if (st != StatusOk)
        abort();
    dst.check(true);
    return true;
}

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
