// Convolution through the 2-D real Fourier transform in tiles (overlap-save):
// the kernel's spectrum once, then per tile the image block staged in float,
// transformed, multiplied by the kernel spectrum and transformed back; the
// part of the tile that equals the linear convolution goes to the
// destination, copied (float) or scaled, rounded to nearest even and
// saturated (8u, 16s).
#include "image/convolve/conv.h"
#include "image/convolve/pad.h"

#include <algorithm>
#include <cmath>

namespace {

template <int CH>
StatusCode fwd(float* t, int32_t step, const FFT2DSpec* s, uint8_t* w)
{
    if constexpr (CH == 1)
        return zyliFFTFwd_RToPack_32f_C1R(t, step, t, step, s, w);
    else if constexpr (CH == 3)
        return zyliFFTFwd_RToPack_32f_C3R(t, step, t, step, s, w);
    else
        return zyliFFTFwd_RToPack_32f_C4R(t, step, t, step, s, w);
}

template <int CH>
StatusCode inv(float* t, int32_t step, const FFT2DSpec* s, uint8_t* w)
{
    if constexpr (CH == 1)
        return zyliFFTInv_PackToR_32f_C1R(t, step, t, step, s, w);
    else if constexpr (CH == 3)
        return zyliFFTInv_PackToR_32f_C3R(t, step, t, step, s, w);
    else
        return zyliFFTInv_PackToR_32f_C4R(t, step, t, step, s, w);
}

// The product overwrites b and leaves a intact, so the kernel spectrum in a serves every tile.
template <int CH>
void mulPack(const float* a, float* b, int32_t step, RoiSize size)
{
    if constexpr (CH == 1)
        zyliMulPack_32f_C1R(a, step, b, step, b, step, size);
    else if constexpr (CH == 3)
        zyliMulPack_32f_C3R(a, step, b, step, b, step, size);
    else
        zyliMulPack_32f_C4R(a, step, b, step, b, step, size);
}

template <class D>
inline D saturateEven(float v)
{
    // The clamp keeps the float within the range of D before the integer casts.
    if constexpr (std::is_same_v<D, uint8_t>)
        return D(int32_t(__builtin_roundevenf(std::min(std::max(v, 0.0f), 255.0f))));
    else
        return D(int32_t(__builtin_roundevenf(std::min(std::max(v, -32768.0f), 32767.0f))));
}

template <class T, int CH>
StatusCode convFft(const ConvPlan* p)
{
    const bool full = p->pathCode == ConvPathFullFft;
    const int64_t tw = p->tileSize[0], th = p->tileSize[1];
    const int64_t sx = p->tileStep[0], sy = p->tileStep[1];
    const int64_t W = p->imageSize.width, H = p->imageSize.height;
    const int64_t kw = p->kernelSize.width, kh = p->kernelSize.height;
    const int64_t dw = p->dstSize.width, dh = p->dstSize.height;
    // Row step in bytes of a packed tile, 4 bytes per float.
    const int32_t tstep = int32_t(tw * CH * 4);
    const RoiSize tsize{int32_t(tw), int32_t(th)};

    // Tiles are read as floats: cut the buffer from its first 64-byte
    // boundary (the reported size holds the 64 bytes this may take).
    uint8_t* b = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(p->pBuffer) + 63) & ~uintptr_t(63));
    // The parts follow one another in the order spec, init, work, kernel tile, image tile. The
    // offsets come from the plan's byte counts, so a change in order or size must be matched where
    // the buffer is sized.
    auto* spec = reinterpret_cast<FFT2DSpec*>(b);
    uint8_t* init = b + p->specBytes;
    uint8_t* work = init + p->initBytes;
    auto* tileA = reinterpret_cast<float*>(work + p->workBytes);
    float* tileB = tileA + tw * th * CH;

    StatusCode st = zyliFFTInit_R_32f(p->orderX, p->orderY, 2, 0, spec, init);
    // Any status but StatusOk ends the call here, while the checks after the transforms stop only
    // at negative ones.
    if (st != StatusOk)
        return st;
    const T* img = static_cast<const T*>(p->pImage);
    // The kernel sits at the tile's origin, so output column c of a tile is the sum over m of
    // kernel[m] * block[c - m], with indices wrapping at the tile width.
    ownPadTo32f<T, CH>(static_cast<const T*>(p->pKernel), p->kernelStep, p->kernelSize, tileA, tsize);
    st = fwd<CH>(tileA, tstep, spec, work);
    if (st < 0)
        return st;

    for (int64_t y0 = 0; y0 < dh; y0 += sy) {
        for (int64_t x0 = 0; x0 < dw; x0 += sx) {
            int64_t ox, oy, bx, by, bw, bh;
            if (full) {
                // The first tile has no pixels before it and keeps its output from column 0. Later
                // tiles start kw - 1 pixels early and drop that many columns, which the
                // wrap-around spoils. With kw = 5, sx = 60 and tw = 64, the tile at x0 = 60 reads
                // from column 56 and its outputs 4 .. 63 become destination columns 60 .. 119.
                ox = x0 == 0 ? 0 : kw - 1;
                oy = y0 == 0 ? 0 : kh - 1;
                // The step must be at least kw - 1, or the second tile would start before the
                // image; the same holds for rows.
                bx = x0 - ox;
                by = y0 - oy;
                // The block is cut at the image edge, while the full result runs kw - 1 columns
                // beyond it.
                bw = std::min(sx + ox, W - bx);
                bh = std::min(sy + oy, H - by);
            } else {
                // Valid column x is full column x + kw - 1, so each tile, the first included,
                // drops kw - 1 columns and its block starts at x0 itself. With kw = 5 and sx = 60,
                // 64 pixels give 60 results.
                ox = kw - 1;
                oy = kh - 1;
                bx = x0;
                by = y0;
                bw = std::min(kw + sx - 1, W - x0);
                bh = std::min(kh + sy - 1, H - y0);
            }
            // A full-shape tile past the image's last column or row (a
            // kernel taller than the image) stages an empty block.
            const bool empty = bw <= 0 || bh <= 0;
            const T* src = empty ? img
                                 : reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(img) + by * p->imageStep)
                    + bx * CH;
            ownPadTo32f<T, CH>(src, p->imageStep, empty ? RoiSize{0, 0} : RoiSize{int32_t(bw), int32_t(bh)}, tileB,
                               tsize);
            // Forward transform, product and inverse all work in tileB, which is staged afresh for
            // each tile.
            st = fwd<CH>(tileB, tstep, spec, work);
            if (st < 0)
                return st;
            mulPack<CH>(tileA, tileB, tstep, tsize);
            st = inv<CH>(tileB, tstep, spec, work);
            if (st < 0)
                return st;
            // The last tile in each direction may be narrower or lower than the step, and writing
            // is cut to the destination.
            const int64_t w = std::min(sx, dw - x0), h = std::min(sy, dh - y0);
            for (int64_t r = 0; r < h; ++r) {
                const float* t = tileB + (oy + r) * tw * CH + ox * CH;
                T* d = reinterpret_cast<T*>(static_cast<uint8_t*>(p->pDst) + (y0 + r) * p->dstStep) + x0 * CH;
                // Float results are copied as they are; the divisor is not applied on this branch.
                if constexpr (std::is_same_v<T, float>) {
                    std::copy(t, t + w * CH, d);
                } else {
                    // This local hides the inverse transform function of the same name within the
                    // block.
                    const float inv = p->invDivisor;
                    for (int64_t i = 0; i < w * CH; ++i)
                        d[i] = saturateEven<T>(t[i] * inv);
                }
            }
        }
    }
    // The status of the last transform run, which can be positive because only negative ones
    // return early.
    return st;
}

template <class T>
StatusCode byChannels(const ConvPlan* p)
{
    switch (p->channels) {
    case 1: return convFft<T, 1>(p);
    case 3: return convFft<T, 3>(p);
    // Any channel count other than 1 or 3 is handled as four channels.
    default: return convFft<T, 4>(p);
    }
}

}  // namespace

StatusCode ownConvFft_8u(const ConvPlan* p) { return byChannels<uint8_t>(p); }
StatusCode ownConvFft_16s(const ConvPlan* p) { return byChannels<int16_t>(p); }
StatusCode ownConvFft_32f(const ConvPlan* p) { return byChannels<float>(p); }
