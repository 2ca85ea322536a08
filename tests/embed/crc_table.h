// The CRC model and the table of cases every folding form is held to:
// lengths around every blocking boundary of the 16-, 64- and 256-byte steps,
// the built-in polynomials, 0x18BB7 and two outside the set, each from a zero
// and a nonzero start value (bits above the degree included).
#pragma once

#include "common/test_data.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace crctest {

// The CRC model written out: most significant bit first from the register
// value init, poly with its top term.
inline uint32_t refCrc(const uint8_t* p, size_t n, uint64_t poly, uint32_t init)
{
    int d = 63;
    while (!((poly >> d) & 1))
        --d;
    const uint64_t mask = (uint64_t(1) << d) - 1;
    uint64_t r = init & mask;
    for (size_t i = 0; i < n; ++i)
        for (int b = 7; b >= 0; --b) {
            const uint64_t in = (p[i] >> b) & 1;
            const uint64_t out = (r >> (d - 1)) & 1;
            r = (r << 1) & mask;
            if (in ^ out)
                r ^= poly & mask;
        }
    return static_cast<uint32_t>(r);
}

inline const std::vector<int> kWideLengths = {1,   2,   3,   15,  16,   17,   31,   32,         255,
                                              256, 257, 383, 384, 511,  512,  513,  767,        768,
                                              1023, 1024, 4096 + 7, (1 << 20) + 3};
// The six built-in polynomials, 0x18BB7, and one of degree 8 and one of 24
// that need a record.
inline const std::vector<uint64_t> kWidePolys = {0x11023, 0x11021, 0x1864CFB, 0x1800063, 0x1B2B117,
                                                 0x104C11DB7, 0x18BB7, 0x107, 0x15D6DCB};
inline constexpr bool builtIn(uint64_t poly)
{
    return poly != 0x107 && poly != 0x15D6DCB;
}
inline const std::vector<uint32_t> kWideInits = {0, 0xC3A55A3Cu};

// Random input long enough for every length.
inline const std::vector<uint8_t>& wideData()
{
    static const std::vector<uint8_t> d = zyltest::randomVector<uint8_t>((1 << 20) + 3);
    return d;
}

// The model's CRC of the first n bytes of wideData(), computed once.
inline uint32_t wideRef(int n, uint64_t poly, uint32_t init)
{
    static std::map<std::tuple<int, uint64_t, uint32_t>, uint32_t> cache;
    const auto key = std::make_tuple(n, poly, init);
    const auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    const uint32_t r = refCrc(wideData().data(), size_t(n), poly, init);
    cache.emplace(key, r);
    return r;
}

} // namespace crctest
