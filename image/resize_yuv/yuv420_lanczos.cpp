// 4:2:0 two-plane Lanczos resize of two or three lobes. The luma plane runs
// through the one-channel passes of the separable resizes, the chroma plane
// (interleaved U, V at half resolution) through two-channel passes with the
// same arithmetic, so each plane is exactly the one-channel Lanczos resize of
// that plane. Chroma position j uses the index and weights of luma position
// j: both planes share the ratio, so each is centred on its own grid.
#include "zylimage.h"

#include "image/interp/lanczos.h"
#include "image/resize/engine.h"
#include "image/resize_yuv/yuv420.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

using namespace yuvresize;

namespace {

// ---- two-channel row kernels ---------------------------------------------

// Pair i: the K byte pairs from byte cols[i] - 2 (K / 2 - 1) on, U and V
// weighted alike, summed in the order of the one-channel passes.
template <int K>
void ownRowKTap_8u32f_C2(const uint8_t* __restrict src, int32_t width, const int32_t* __restrict cols,
                         const float* __restrict w, float* __restrict out)
{
    constexpr int first = K / 2 - 1;
    int32_t i = 0;
#if defined(__AVX2__)
    // Four pairs a step: per pair one 32-bit load per two taps (exactly the
    // tap bytes), the U, V bytes of each tap spread into eight floats.
    const __m128i lo = _mm_setr_epi8(0, 1, 4, 5, 8, 9, 12, 13, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m128i hi = _mm_setr_epi8(2, 3, 6, 7, 10, 11, 14, 15, -1, -1, -1, -1, -1, -1, -1, -1);
    for (; i + 4 <= width; i += 4) {
        const uint8_t* p[4];
        for (int q = 0; q < 4; ++q)
            p[q] = src + cols[i + q] - 2 * first;
        __m256 x[K], wk[K];
        for (int g = 0; g < K / 2; ++g) {
            int32_t v[4];
            for (int q = 0; q < 4; ++q)
                std::memcpy(&v[q], p[q] + 4 * g, 4);
            const __m128i words = _mm_setr_epi32(v[0], v[1], v[2], v[3]);
            x[2 * g] = _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(_mm_shuffle_epi8(words, lo)));
            x[2 * g + 1] = _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(_mm_shuffle_epi8(words, hi)));
        }
        const float* wi = w + int64_t(i) * K;
        for (int k = 0; k < K; ++k)
            wk[k] = _mm256_setr_ps(wi[k], wi[k], wi[K + k], wi[K + k], wi[2 * K + k], wi[2 * K + k], wi[3 * K + k],
                                   wi[3 * K + k]);
        _mm256_storeu_ps(out + 2 * int64_t(i), f32::sumK<K>(x, wk));
    }
#endif
    for (; i < width; ++i) {
        const uint8_t* p = src + cols[i] - 2 * first;
        const float* wi = w + int64_t(i) * K;
        for (int c = 0; c < 2; ++c)
            out[2 * int64_t(i) + c] = Pass<uint8_t, 2, K, Arith::Fir>::fir(p + c, 2, wi);
    }
}

void ownRow4Tap_8u32f_C2(const uint8_t* src, int32_t width, const int32_t* cols, const float* w, float* out)
{
    ownRowKTap_8u32f_C2<4>(src, width, cols, w, out);
}

void ownRow6Tap_8u32f_C2(const uint8_t* src, int32_t width, const int32_t* cols, const float* w, float* out)
{
    ownRowKTap_8u32f_C2<6>(src, width, cols, w, out);
}

// The float passes of two interleaved channels with the two-channel rows.
template <int K>
struct PassC2 : Pass<uint8_t, 2, K, Arith::Fir> {
    static void row(const uint8_t* s, int32_t n, const int32_t* idx, const float* w, float* out)
    {
        if constexpr (K == 4)
            ownRow4Tap_8u32f_C2(s, n, idx, w, out);
        else
            ownRow6Tap_8u32f_C2(s, n, idx, w, out);
    }
};

template <int C, int K>
using PlanePass = std::conditional_t<C == 1, Pass<uint8_t, 1, K, Arith::Fir>, PassC2<K>>;

// ---- plane engine ----------------------------------------------------------

// One plane of one tile; (x, y) and w x h on the plane's grid, src at the
// tile's source origin. allInMemory: the caller's source holds the taps
// around the tile on every side.
template <int C, int K>
void ownResizeYUV420Lanczos_8u(const uint8_t* src, int32_t srcStep, uint8_t* dst, int32_t dstStep, int32_t x,
                               int32_t y, int32_t w, int32_t h, bool allInMemory, const Yuv420Obj* o,
                               uint8_t* buffer)
{
    using P = PlanePass<C, K>;
    if (w < 1 || h < 1)
        return;
    // The chroma plane has half the luma lengths.
    const int32_t srcW = o->h.srcLen / C, srcH = o->v.srcLen / C; // C is 1 or 2
    const int32_t dstW = o->h.dstLen / C, dstH = o->v.dstLen / C;
    int32_t ox = lanczosStart(o->h, x), oy = lanczosStart(o->v, y);
    if (C == 1) {
        ox = even(ox);
        oy = even(oy);
    }
    uint8_t* base = ownAlignUp(buffer, 32);
    auto* cols = reinterpret_cast<int32_t*>(base);
    int32_t* rowsIdx = cols + w;
    for (int32_t i = 0; i < w; ++i)
        cols[i] = C * (o->h.index[x + i] - ox);
    for (int32_t j = 0; j < h; ++j)
        rowsIdx[j] = o->v.index[y + j] - oy;
    const float* yw = o->v.weight;
    const float* xw = o->h.weight;

    ResampleFrame f{0, 0, 0, 0};
    if (!allInMemory) {
        const auto lead = [](int64_t count, int64_t off, int32_t n) {
            return int32_t(std::clamp<int64_t>(count - off, 0, n));
        };
        f.top = lead(o->v.leadCount, y, h);
        f.bottom = lead(o->v.trailCount, int64_t(dstH) - (y + h), h);
        f.left = lead(o->h.leadCount, x, w);
        f.right = lead(o->h.trailCount, int64_t(dstW) - (x + w), w);
        const ResampleSource g{ox, oy, srcW, srcH, BorderRule::Replicate, 0u};
        ownResampleFrame<P>(src, srcStep, dst, dstStep, x, y, w, h, rowsIdx, cols, yw, xw, g, f);
    }
    const int32_t iw = w - f.left - f.right, ih = h - f.top - f.bottom;
    if (iw < 1 || ih < 1)
        return;
    float* rows[K];
    ownResampleRows<float, K>(ownAlignUp(rowsIdx + h, 32), int64_t(iw) * C, rows);
    ownResampleBlock<P>(src, srcStep, ownRowPtr(dst, dstStep, f.top) + int64_t(f.left) * C, dstStep, iw, ih,
                        rowsIdx + f.top, cols + f.left, yw + int64_t(y + f.top) * K, xw + int64_t(x + f.left) * K,
                        rows);
}

// Index table, fractions and edge counts of one axis.
void ownResizeYUV420LanczosAxis(Yuv420Axis* a, float* fractions, uint32_t lobes)
{
    const int32_t L = int32_t(lobes);
    const double r = double(a->srcPeriod) / double(a->dstPeriod);
    int32_t lead = 0, trail = 0, trailHalf = 0;
    for (int32_t i = 0; i < a->dstLen; ++i) {
        const double xs = r * (double(i) + 0.5) - 0.5;
        const int32_t f = static_cast<int32_t>(std::floor(xs));
        a->index[i] = f;
        fractions[i] = float(xs - double(f));
        lead += f < L - 1;
        trail += f >= a->srcLen - L;
        trailHalf += i < a->dstLen / 2 && f >= a->srcLen / 2 - L;
    }
    a->leadCount = lead;
    a->trailCount = std::max(trail, trailHalf);
}

template <int K>
void ownResizeYUV420LanczosPlanes(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcUV, int32_t srcUVStep,
                                  uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstUV, int32_t dstUVStep, int32_t x,
                                  int32_t y, int32_t w, int32_t h, bool allInMemory, const Yuv420Obj* o,
                                  uint8_t* buffer)
{
    ownResizeYUV420Lanczos_8u<1, K>(pSrcY, srcYStep, pDstY, dstYStep, x, y, even(w), even(h), allInMemory, o, buffer);
    ownResizeYUV420Lanczos_8u<2, K>(pSrcUV, srcUVStep, pDstUV, dstUVStep, x / 2, y / 2, w / 2, h / 2, allInMemory, o,
                                    buffer);
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliResizeYUV420LanczosInit(RoiSize srcSize, RoiSize dstSize, uint32_t numLobes, ResizeYUV420Spec* pSpec, uint8_t* pInitBuf)
{
    if (pSpec == nullptr || pInitBuf == nullptr)
        return StatusNullPointer;
    if (srcSize.width == 0 || srcSize.height == 0 || dstSize.width == 0 || dstSize.height == 0)
        return StatusWarnNoOperation;
    if (srcSize.width < 2 || srcSize.height < 2 || dstSize.width < 2 || dstSize.height < 2)
        return StatusBadSize;
    if (numLobes != 2 && numLobes != 3)
        return StatusBadMode;
    // The source-size check comes before anything is written, so that a
    // refused call leaves no object that looks built.
    const int32_t minSrc = numLobes == 2 ? 8 : 12;
    if (srcSize.width < minSrc || srcSize.height < minSrc)
        return StatusBadSize;
    Yuv420Obj* o = objOf(pSpec);
    std::memset(o, 0, sizeof(*o));
    o->id = kYuv420Id;
    o->interpolation = 16;
    o->lobes = int32_t(numLobes);
    initAxis(o->v, srcSize.height, dstSize.height);
    initAxis(o->h, srcSize.width, dstSize.width);
    o->v.index = reinterpret_cast<int32_t*>(reinterpret_cast<uint8_t*>(o) + kHeader);
    o->h.index = o->v.index + o->v.dstLen;
    auto* fr = reinterpret_cast<float*>(ownAlignUp(pInitBuf, 64));
    ownResizeYUV420LanczosAxis(&o->v, fr, numLobes);
    ownResizeYUV420LanczosAxis(&o->h, fr + o->v.dstLen, numLobes);
    const int32_t K = 2 * int32_t(numLobes);
    o->v.weight = reinterpret_cast<float*>(ownAlignUp(o->h.index + o->h.dstLen, 32));
    o->h.weight = reinterpret_cast<float*>(ownAlignUp(o->v.weight + int64_t(K) * o->v.dstLen, 32));
    const uint32_t L = numLobes;
    o->border = ResizeBorderSize{int32_t(L), int32_t(L), int32_t(L), int32_t(L)};
    const auto build = numLobes == 2 ? ownLanczos2Weights_32f : ownLanczos3Weights_32f;
    build(fr + o->v.dstLen, uint32_t(o->h.dstLen), o->h.weight);
    build(fr, uint32_t(o->v.dstLen), o->v.weight);
    return ((srcSize.width | srcSize.height | dstSize.width | dstSize.height) & 1) ? StatusWarnSizeReduced : StatusOk;
}

ZYLIMAGE_API StatusCode zyliResizeYUV420Lanczos_8u_P2R(const uint8_t* pSrcY, int32_t srcYStep, const uint8_t* pSrcUV, int32_t srcUVStep, uint8_t* pDstY, int32_t dstYStep, uint8_t* pDstUV, int32_t dstUVStep, ImagePoint dstOffset, RoiSize dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeYUV420Spec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    const Yuv420Obj* o = nullptr;
    const bool anyNull = pSrcY == nullptr || pSrcUV == nullptr || pDstY == nullptr || pDstUV == nullptr || pSpec == nullptr || pBuffer == nullptr;
    const StatusCode st = computeChecks(dstSize, anyNull, pSpec, 16, dstOffset, &o);
    if (st != StatusOk)
        return st;
    const int32_t b = int32_t(border);
    if (b > 255 || ((b & 0xFF) != 1 && (b & 0xFF) != 0xF0))
        return StatusBadBorderType;
    const int32_t x = dstOffset.x, y = dstOffset.y;
    int32_t w, h;
    clipTile(o, dstOffset, dstSize, &w, &h);
    const bool inMem = (b & 0xF0) == 0xF0;
    if (o->lobes == 2)
        ownResizeYUV420LanczosPlanes<4>(pSrcY, srcYStep, pSrcUV, srcUVStep, pDstY, dstYStep, pDstUV, dstUVStep, x, y, w, h, inMem, o, pBuffer);
    else if (o->lobes == 3)
        ownResizeYUV420LanczosPlanes<6>(pSrcY, srcYStep, pSrcUV, srcUVStep, pDstY, dstYStep, pDstUV, dstUVStep, x, y, w, h, inMem, o, pBuffer);
    return tileResult(o, dstSize);
}

} // extern "C"
