// Random data and small helpers shared by the test programs.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace zyltest {

inline std::mt19937_64& rng()
{
    static std::mt19937_64 g(0x5A17C0DEu);
    return g;
}

// Uniform random values over the whole range of T (integers), or in [-r, r]
// for floating point.
template <class T>
std::vector<T> randomVector(size_t n, double r = 1000.0)
{
    std::vector<T> v(n);
    if constexpr (std::is_floating_point_v<T>) {
        std::uniform_real_distribution<T> d(T(-r), T(r));
        for (auto& x : v)
            x = d(rng());
    } else {
        for (auto& x : v) {
            uint64_t bits[(sizeof(T) + 7) / 8];
            for (auto& b : bits)
                b = rng()();
            std::memcpy(&x, bits, sizeof(T));
        }
    }
    return v;
}

inline bool bigTests()
{
    const char* e = std::getenv("ZYL_BIG_TESTS");
    return e && std::strcmp(e, "1") == 0;
}

// Lengths worth covering for a vector kernel: every length up to three
// vector widths of 64 bytes, then a few larger and odd ones.
template <class T>
std::vector<int> kernelLengths()
{
    std::vector<int> l;
    const int w = int(3 * 64 / sizeof(T)) + 2;
    for (int i = 1; i <= w; ++i)
        l.push_back(i);
    for (int n : {255, 256, 257, 1000, 4099, 65537})
        l.push_back(n);
    return l;
}

// A buffer with guard bytes on both sides and an element offset from a
// 64-byte boundary, to catch writes outside the range and alignment faults.
template <class T>
struct Guarded {
    static constexpr size_t kGuard = 64;
    std::vector<unsigned char> raw;
    T* p;
    size_t n;
    size_t byteOffset;

    Guarded(size_t count, size_t offsetBytes = 0)
        : raw(count * sizeof(T) + 2 * kGuard + 128, 0xA5), n(count)
    {
        uintptr_t base = reinterpret_cast<uintptr_t>(raw.data()) + kGuard;
        base = (base + 63) & ~uintptr_t(63);
        byteOffset = base + offsetBytes - reinterpret_cast<uintptr_t>(raw.data());
        p = reinterpret_cast<T*>(raw.data() + byteOffset);
    }
    bool guardsIntact() const
    {
        for (size_t i = 0; i < byteOffset; ++i)
            if (raw[i] != 0xA5)
                return false;
        for (size_t i = byteOffset + n * sizeof(T); i < raw.size(); ++i)
            if (raw[i] != 0xA5)
                return false;
        return true;
    }
};

} // namespace zyltest
