// Inputs for the LZ-family coder tests: kinds of data that exercise the
// matchers differently, deterministic per seed.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace zyltest {

enum class LzKind { Random, Zeros, Text, Periodic, Runs, Mixed };

inline std::vector<uint8_t> lzData(LzKind kind, size_t n, uint64_t seed = 1)
{
    std::mt19937_64 g(seed * 0x9E3779B97F4A7C15ull + uint64_t(kind));
    std::vector<uint8_t> v(n);
    switch (kind) {
    case LzKind::Random:
        for (auto& b : v)
            b = uint8_t(g());
        break;
    case LzKind::Zeros:
        break;
    case LzKind::Text: {
        static const char* const words[] = {"the ", "of ", "and ", "compression ", "block ", "match ", "literal ",
                                            "offset ", "stream ", "window ", "hash ", "chain ", "\n", ", "};
        std::string s;
        while (s.size() < n)
            s += words[g() % (sizeof words / sizeof words[0])];
        for (size_t i = 0; i < n; ++i)
            v[i] = uint8_t(s[i]);
        break;
    }
    case LzKind::Periodic: {
        const size_t period = 1 + g() % 19;
        for (size_t i = 0; i < n; ++i)
            v[i] = uint8_t('a' + (i % period) * 7 % 26);
        break;
    }
    case LzKind::Runs:
        for (size_t i = 0; i < n;) {
            const size_t len = 1 + g() % 300;
            const uint8_t b = uint8_t(g() % 4);
            for (size_t k = 0; k < len && i < n; ++k)
                v[i++] = b;
        }
        break;
    case LzKind::Mixed:
        // Random stretches, copies of earlier stretches at every distance
        // (also beyond 64 KiB), and short runs.
        for (size_t i = 0; i < n;) {
            const size_t len = 1 + g() % 200;
            const unsigned what = unsigned(g() % 4);
            for (size_t k = 0; k < len && i < n; ++k, ++i) {
                if (what == 0 || i < 300)
                    v[i] = uint8_t(g());
                else if (what == 1)
                    v[i] = v[i - 1 - (g() % 7 == 0 ? 0 : k % 3)];
                else
                    v[i] = v[i - (what == 2 ? 300 : (i > 70000 ? 70000 : i))];
            }
        }
        break;
    }
    return v;
}

inline std::vector<std::vector<uint8_t>> lzInputs()
{
    std::vector<std::vector<uint8_t>> in;
    for (size_t n : {size_t(1), size_t(2), size_t(3), size_t(14), size_t(15), size_t(45), size_t(46), size_t(47),
                     size_t(64), size_t(100), size_t(255), size_t(1000), size_t(4099), size_t(65535),
                     size_t(65536), size_t(200000)})
        for (LzKind k : {LzKind::Random, LzKind::Zeros, LzKind::Text, LzKind::Periodic, LzKind::Runs, LzKind::Mixed})
            in.push_back(lzData(k, n, n));
    return in;
}

} // namespace zyltest
