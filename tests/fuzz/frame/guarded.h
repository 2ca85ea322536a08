// Guarded memory for the image fuzz targets: every buffer the library is
// handed sits between guard bytes of a known pattern, poisoned for the
// address sanitizer when it is on (so a read of them is caught at once, not
// only a write), and checked after the call. Images keep their padding
// between rows poisoned too, and everything a call may not write (padding,
// the margins an in-memory border reads, the whole image on a refused call)
// is compared with a copy taken before it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZYLFUZZ_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZYLFUZZ_ASAN 1
#endif
#ifdef ZYLFUZZ_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace zylfuzz {

inline void poison(const void* p, size_t n)
{
#ifdef ZYLFUZZ_ASAN
    if (n)
        ASAN_POISON_MEMORY_REGION(p, n);
#else
    (void)p;
    (void)n;
#endif
}

inline void unpoison(const void* p, size_t n)
{
#ifdef ZYLFUZZ_ASAN
    if (n)
        ASAN_UNPOISON_MEMORY_REGION(p, n);
#else
    (void)p;
    (void)n;
#endif
}

// Input bytes, big end first; zeros once the input is used up.
struct Reader {
    const uint8_t* p;
    size_t n;
    uint32_t take(int bytes)
    {
        uint32_t v = 0;
        for (int i = 0; i < bytes; ++i) {
            v = v << 8 | (n ? *p : 0);
            if (n) {
                ++p;
                --n;
            }
        }
        return v;
    }
    // A value in [lo, lo + span) by unsigned arithmetic (span > 0).
    int64_t range(int bytes, int64_t lo, uint32_t span) { return lo + int64_t(take(bytes) % span); }
    // k bytes as k calls of take(1) would give them.
    void bytes(uint8_t* dst, size_t k)
    {
        const size_t have = k < n ? k : n;
        // An empty input may come as a null pointer, which memcpy must not see.
        if (have != 0)
            std::memcpy(dst, p, have);
        if (k != have)
            std::memset(dst + have, 0, k - have);
        p += have;
        n -= have;
    }
};

inline uint8_t pattern(size_t i)
{
    return uint8_t(i * 131 + 7);
}

// n bytes at `misalign` past a 64-byte boundary, with at least kGuard
// poisoned pattern bytes on each side.
class Guarded {
public:
    static constexpr size_t kGuard = 64;

    explicit Guarded(size_t n, size_t misalign = 0) : store_(n + 2 * kGuard + 64 + misalign), n_(n)
    {
        const uintptr_t b = (reinterpret_cast<uintptr_t>(store_.data()) + kGuard + 63) & ~uintptr_t(63);
        p_ = reinterpret_cast<uint8_t*>(b) + misalign;
        // The pattern repeats every 256 bytes.
        uint8_t block[256];
        for (size_t i = 0; i < 256; ++i)
            block[i] = pattern(i);
        for (size_t i = 0; i < store_.size(); i += 256)
            std::memcpy(store_.data() + i, block, std::min<size_t>(256, store_.size() - i));
        poison(store_.data(), size_t(p_ - store_.data()));
        poison(p_ + n_, size_t(store_.data() + store_.size() - (p_ + n_)));
    }
    Guarded(const Guarded&) = delete;
    Guarded& operator=(const Guarded&) = delete;
    ~Guarded() { unpoison(store_.data(), store_.size()); }

    uint8_t* data() { return p_; }
    const uint8_t* data() const { return p_; }
    size_t size() const { return n_; }

    // Aborts when a guard byte changed; the guards stay poisoned for the
    // next call.
    void checkGuards()
    {
        unpoison(store_.data(), store_.size());
        const size_t head = size_t(p_ - store_.data());
        for (size_t i = 0; i < store_.size(); i = i + 1 == head ? head + n_ : i + 1)
            if (store_[i] != pattern(i))
                abort();
        poison(store_.data(), size_t(p_ - store_.data()));
        poison(p_ + n_, size_t(store_.data() + store_.size() - (p_ + n_)));
    }

private:
    std::vector<uint8_t> store_;
    uint8_t* p_ = nullptr;
    size_t n_ = 0;
};

// Pixels beyond each side of a region that lie in memory (and may be read).
struct Margins {
    int64_t top = 0, bottom = 0, left = 0, right = 0;
};

// A region of width x height pixels of pixelBytes, inside rows that also
// hold the margins, `pad` bytes of padding after each row but the last; a
// negative step (up) walks from the last row upwards. The buffer holds
// exactly the bytes the rows span. The region and the margins come from the
// input; the padding is poisoned pattern bytes.
class Image {
public:
    Image(int64_t width, int64_t height, int64_t pixelBytes, Margins m, int64_t pad, bool up, size_t misalign,
          Reader& in)
        : w_(width), h_(height), px_(pixelBytes), m_(m), used_((m.left + width + m.right) * pixelBytes),
          span_(used_ + pad), rows_(m.top + height + m.bottom), mem_(size_t(span_ * (rows_ - 1) + used_), misalign),
          up_(up)
    {
        uint8_t* b = mem_.data();
        for (int64_t y = 0; y < rows_; ++y) {
            in.bytes(b + y * span_, size_t(used_));
            if (y + 1 < rows_) {
                for (int64_t x = used_; x < span_; ++x)
                    b[y * span_ + x] = pattern(size_t(y * span_ + x));
            }
        }
        before_.assign(b, b + mem_.size());
        for (int64_t y = 0; y + 1 < rows_; ++y)
            poison(b + y * span_ + used_, size_t(span_ - used_));
    }

    int64_t step() const { return up_ ? -span_ : span_; }
    // The region's first pixel (its top row, the last in memory when up).
    uint8_t* origin()
    {
        const int64_t row = up_ ? rows_ - 1 - m_.top : m_.top;
        return mem_.data() + row * span_ + m_.left * px_;
    }
    // The pixel (x, y) of the region (either may be negative in a margin).
    uint8_t* at(int64_t x, int64_t y) { return origin() + y * step() + x * px_; }

    // After a call: guards intact, and nothing changed but the region's
    // pixels where `written` (keeping the last alphaBytes of each pixel when
    // nonzero).
    void check(bool written, int64_t alphaBytes = 0) { checkRect(written, 0, 0, w_, h_, alphaBytes); }

    // The same for a call that may write only the w x h pixels at (x, y) of
    // the region.
    void checkRect(bool written, int64_t x0, int64_t y0, int64_t w, int64_t h, int64_t alphaBytes = 0)
    {
        mem_.checkGuards();
        const uint8_t* b = mem_.data();
        unpoison(b, mem_.size());
        auto same = [&](int64_t from, int64_t to) {
            if (to > from && std::memcmp(b + from, before_.data() + from, size_t(to - from)) != 0)
                abort();
        };
        for (int64_t r = 0; r < rows_; ++r) {
            // Region row of memory row r.
            const int64_t y = up_ ? rows_ - 1 - r - m_.top : r - m_.top;
            const int64_t row = r * span_, end = row + (r + 1 < rows_ ? span_ : used_);
            if (!written || y < y0 || y >= y0 + h || w <= 0) {
                same(row, end);
                continue;
            }
            // Only the rectangle's pixels (but their last alphaBytes) may change.
            const int64_t a = row + (m_.left + x0) * px_, e = row + (m_.left + x0 + w) * px_;
            same(row, a);
            same(e, end);
            if (alphaBytes)
                for (int64_t q = a; q < e; q += px_)
                    same(q + px_ - alphaBytes, q + px_);
        }
        for (int64_t r = 0; r + 1 < rows_; ++r)
            poison(b + r * span_ + used_, size_t(span_ - used_));
    }

    // What the image holds now becomes what later checks compare with (for
    // several calls on one image).
    void rebase()
    {
        const uint8_t* b = mem_.data();
        unpoison(b, mem_.size());
        before_.assign(b, b + mem_.size());
        for (int64_t r = 0; r + 1 < rows_; ++r)
            poison(b + r * span_ + used_, size_t(span_ - used_));
    }

private:
    int64_t w_, h_, px_;
    Margins m_;
    int64_t used_, span_, rows_;
    Guarded mem_;
    bool up_;
    std::vector<uint8_t> before_;
};

} // namespace zylfuzz
