// The single-precision 8x8 DCT kernel against its portable loop, bit for
// bit, both directions: random blocks of small and large magnitude, blocks
// whose sums overflow or cancel exactly, subnormals, signed zeros, infinities
// and NaNs (compared as NaN, whatever their sign and payload).
#include "image/transform/dct8x8.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

using namespace zyltest;

namespace {

using Blk = std::array<float, 64>;

void expectSameBits(const Blk& a, const Blk& b, const char* what, int block, bool inverse)
{
    for (int i = 0; i < 64; ++i) {
        const float x = a[size_t(i)], y = b[size_t(i)];
        if (std::isnan(x) && std::isnan(y))
            continue;
        uint32_t u, v;
        std::memcpy(&u, &x, 4);
        std::memcpy(&v, &y, 4);
        ASSERT_EQ(u, v) << what << " block " << block << " inverse " << inverse << " index " << i;
    }
}

TEST(ImageDct8x8Paths, KernelMatchesPortableLoop)
{
    constexpr float kMax = std::numeric_limits<float>::max();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kDen = std::numeric_limits<float>::denorm_min();
    std::vector<Blk> blocks;
    for (double scale : {1.0, 1e-3, 300.0, 1e30, 1e-38}) {
        for (int r = 0; r < 40; ++r) {
            const auto v = randomVector<float>(64, scale);
            Blk b;
            std::memcpy(b.data(), v.data(), 256);
            blocks.push_back(b);
        }
    }
    // Special blocks: each element of the block in turn reaches every output.
    const float specials[] = {0.0f, -0.0f, kDen, -kDen, kMax, -kMax, kInf, -kInf,
                              std::numeric_limits<float>::quiet_NaN(), 1.0f, -1.0f};
    for (float f : specials) {
        Blk b;
        b.fill(f);
        blocks.push_back(b);
        for (int i = 0; i < 64; i += 9) {
            Blk one{};
            one[size_t(i)] = f;
            blocks.push_back(one);
        }
    }
    // Alternating signs (exact cancellations) and a mixture of the specials.
    Blk alt, mix;
    for (int i = 0; i < 64; ++i) {
        alt[size_t(i)] = ((i + i / 8) % 2 ? -1.0f : 1.0f) * 0.75f;
        mix[size_t(i)] = specials[size_t(i) % std::size(specials)];
    }
    blocks.push_back(alt);
    blocks.push_back(mix);
    for (size_t k = 0; k < blocks.size(); ++k)
        for (bool inverse : {false, true}) {
            Blk want, got, io = blocks[k];
            owniDct8x8Portable_32f(blocks[k].data(), want.data(), inverse);
            owniDct8x8_32f(blocks[k].data(), got.data(), inverse);
            owniDct8x8_32f(io.data(), io.data(), inverse);
            expectSameBits(got, want, "out of place", int(k), inverse);
            expectSameBits(io, want, "in place", int(k), inverse);
        }
}

}  // namespace
