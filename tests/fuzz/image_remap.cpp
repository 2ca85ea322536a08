// Remap on any type, layout, interpolation word, source and destination
// size, source region (inside, overhanging, outside, negative) and steps,
// with maps that mix points over the region and its band with NaN,
// infinities, huge values and points far outside the source. The source,
// both maps and the destination are guarded (guarded.h): no read or write
// outside them, nothing written but the destination's pixels (never the
// AC4 alpha), and nothing at all on a refused call.
// fuzz-links: image/remap signal/scalar
#include "zylimage.h"

#include "frame/guarded.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

using zylfuzz::Guarded;
using zylfuzz::Image;
using zylfuzz::Margins;
using zylfuzz::Reader;

template <class T, class M>
using Fn = StatusCode (*)(const T*, RoiSize, int, RoiRect, const M*, int, const M*, int, T*, int, RoiSize, int);

template <class M>
M coordinate(Reader& in, int32_t dim)
{
    const uint32_t v = in.take(2);
    const M inf = std::numeric_limits<M>::infinity();
    const M special[] = {std::numeric_limits<M>::quiet_NaN(),
                         inf,
                         -inf,
                         M(1e30),
                         M(-1e30),
                         M(3e9),
                         M(-3e9),
                         M(2147483648.0),
                         M(-2147483648.0),
                         std::numeric_limits<M>::max(),
                         M(-0.0),
                         std::numeric_limits<M>::denorm_min(),
                         M(0.99999988079071045),
                         M(1.9999998807907104),
                         M(dim) - M(1),
                         M(dim) + M(0.5)};
    if (v >> 12 == 0)
        return special[v & 15];
    // Over the source and three pixels beyond each side.
    return M(double(v & 0xFFF) / 4096.0 * (dim + 6) - 3.0);
}

template <class T, class M>
int run(const Fn<T, M>* fns, Reader& in)
{
    const int layout = int(in.take(1) % 4);
    const int elems = layout == 0 ? 1 : layout == 1 ? 3 : 4;
    const uint32_t k = in.take(1);
    static constexpr int32_t kKinds[8] = {1, 2, 4, 6, 16, 0, 3, 17};
    const int32_t interp = kKinds[k & 7] | int32_t((k & 0x80u) << 24);
    const RoiSize src{int32_t(in.range(1, 1, 24)), int32_t(in.range(1, 1, 24))};
    RoiRect roi{int32_t(in.range(1, -2, 30)), int32_t(in.range(1, -2, 30)), int32_t(in.range(1, 0, 32)),
                int32_t(in.range(1, 0, 32))};
    const RoiSize dst{int32_t(in.range(1, 1, 16)), int32_t(in.range(1, 1, 12))};
    const uint32_t pads = in.take(1);
    const int64_t px = int64_t(elems) * int64_t(sizeof(T));

    // Maps: rows of dst.width coordinates and some padding.
    const int64_t mapRow = int64_t(dst.width) * int64_t(sizeof(M)) + (pads & 3) * int64_t(sizeof(M));
    const size_t mapBytes = size_t(mapRow * (dst.height - 1) + int64_t(dst.width) * int64_t(sizeof(M)));
    Guarded mx(mapBytes, (pads >> 2 & 1) * sizeof(M)), my(mapBytes, 0);
    for (int32_t y = 0; y < dst.height; ++y)
        for (int32_t x = 0; x < dst.width; ++x) {
            const M a = coordinate<M>(in, src.width), b = coordinate<M>(in, src.height);
            std::memcpy(mx.data() + y * mapRow + x * int64_t(sizeof(M)), &a, sizeof(M));
            std::memcpy(my.data() + y * mapRow + x * int64_t(sizeof(M)), &b, sizeof(M));
        }
    const std::vector<uint8_t> mxBefore(mx.data(), mx.data() + mapBytes), myBefore(my.data(), my.data() + mapBytes);

    Image s(src.width, src.height, px, Margins{}, (pads >> 3 & 3) * int64_t(sizeof(T)), false, 0, in);
    Image d(dst.width, dst.height, px, Margins{}, (pads >> 5 & 3) * int64_t(sizeof(T)), false, 0, in);
    const RoiRect callerRoi = roi;
    const StatusCode st = fns[layout](reinterpret_cast<const T*>(s.origin()), src, int(s.step()), roi,
                                      reinterpret_cast<const M*>(mx.data()), int(mapRow),
                                      reinterpret_cast<const M*>(my.data()), int(mapRow),
                                      reinterpret_cast<T*>(d.origin()), int(d.step()), dst, interp);
    if (std::memcmp(&roi, &callerRoi, sizeof roi) != 0)
        abort();
    s.check(false);
    d.check(st == StatusOk, layout == 3 ? int64_t(sizeof(T)) : 0);
    mx.checkGuards();
    my.checkGuards();
    if (std::memcmp(mx.data(), mxBefore.data(), mapBytes) != 0 || std::memcmp(my.data(), myBefore.data(), mapBytes) != 0)
        abort();
    return 0;
}

const Fn<uint8_t, float> k8u[4] = {zyliRemap_8u_C1R, zyliRemap_8u_C3R, zyliRemap_8u_C4R, zyliRemap_8u_AC4R};
const Fn<uint16_t, float> k16u[4] = {zyliRemap_16u_C1R, zyliRemap_16u_C3R, zyliRemap_16u_C4R, zyliRemap_16u_AC4R};
const Fn<int16_t, float> k16s[4] = {zyliRemap_16s_C1R, zyliRemap_16s_C3R, zyliRemap_16s_C4R, zyliRemap_16s_AC4R};
const Fn<float, float> k32f[4] = {zyliRemap_32f_C1R, zyliRemap_32f_C3R, zyliRemap_32f_C4R, zyliRemap_32f_AC4R};
const Fn<double, double> k64f[4] = {zyliRemap_64f_C1R, zyliRemap_64f_C3R, zyliRemap_64f_C4R, zyliRemap_64f_AC4R};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    switch (in.take(1) % 5) {
    case 0: return run(k8u, in);
    case 1: return run(k16u, in);
    case 2: return run(k16s, in);
    case 3: return run(k32f, in);
    default: return run(k64f, in);
    }
}
