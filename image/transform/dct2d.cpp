// Two-dimensional orthonormal DCT of single-precision images of any size:
// sizing, set-up and the forward and inverse compute functions for C1, C3,
// C4 and AC4. Rows and columns run through the signal library's
// one-dimensional DCT; columns are copied into contiguous vectors of the work
// buffer, eight at a time where the image is wide; an 8x8 image goes to the
// 8x8 block transform.
#include "image/transform/spec2d.h"
#include "image/transform/transpose8.h"

#include <algorithm>
#include <climits>
#include <cstring>

struct DCT2DSpec {
    int32_t tag;  // 33 forward, 34 inverse
    int32_t width;
    int32_t height;
    int32_t reserved0;  // 0
    int32_t workSize;
    int32_t reserved1;  // 1
    int32_t is8x8;
    DCTSpec* row;
    DCTSpec* col;  // null when the sides are equal
};

static_assert(sizeof(DCT2DSpec) <= 64);

namespace {

constexpr int32_t kTagFwd = 33;
constexpr int32_t kTagInv = 34;

struct Sizes {
    int32_t spec = 0, init = 0, work = 0;
};

StatusCode size1(int32_t n, Sizes& s)
{
    // The inverse sizing reports the sizes of the forward one.
    return zylsDCTFwdGetSize_32f(n, 0, &s.spec, &s.init, &s.work);
}

int64_t workOf(int64_t W, int64_t H, const Sizes& x, const Sizes& y)
{
    return std::max(16 * W + x.work, 32 * H + y.work);
}

StatusCode getSize(RoiSize roi, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize)
{
    if (!pSpecSize || !pInitSize || !pWorkSize)
        return StatusNullPointer;
    const int32_t W = roi.width, H = roi.height;
    if (W < 1 || H < 1)
        return StatusBadSize;
    int64_t spec = 64, init = 0, work = 1024;
    if (!(W == 8 && H == 8)) {
        Sizes x, y;
        if (StatusCode st = size1(W, x))
            return st;
        if (H != W) {
            if (StatusCode st = size1(H, y))
                return st;
        } else {
            y.work = x.work;
        }
        spec = 64 + ownR64(x.spec) + ownR64(H != W ? y.spec : 0);
        init = ownR64(std::max(x.init, H != W ? y.init : 0));
        work = ownR64(workOf(W, H, x, y));
    }
    int64_t v[3] = {spec, init, work};
    for (auto& s : v) {
        if (s > 0)
            s += 64;
        if (s > INT32_MAX)
            return StatusBadSize;  // a size an int32 cannot hold is refused, not wrapped
    }
    *pSpecSize = int32_t(v[0]);
    *pInitSize = int32_t(v[1]);
    *pWorkSize = int32_t(v[2]);
    return StatusOk;
}

StatusCode init(bool fwd, uint8_t* pSpec, RoiSize roi, uint8_t* pInit)
{
    if (!pSpec)
        return StatusNullPointer;
    const int32_t W = roi.width, H = roi.height;
    if (W < 1 || H < 1)
        return StatusBadSize;
    DCT2DSpec* s = reinterpret_cast<DCT2DSpec*>(ownAlign64(pSpec));
    zylsZero_8u(reinterpret_cast<uint8_t*>(s), 64);
    s->tag = fwd ? kTagFwd : kTagInv;
    s->width = W;
    s->height = H;
    s->reserved0 = 0;
    s->reserved1 = 1;
    if (W == 8 && H == 8) {
        s->is8x8 = 1;
        s->workSize = 1024;
        return StatusOk;
    }
    auto init1 = fwd ? zylsDCTFwdInit_32f : zylsDCTInvInit_32f;
    Sizes x, y;
    if (StatusCode st = size1(W, x))
        return st;
    if (x.init > 0 && !pInit)
        return StatusNullPointer;
    uint8_t* place = reinterpret_cast<uint8_t*>(s) + 64;
    if (StatusCode st = init1(&s->row, W, 0, place, pInit))
        return st;
    if (H != W) {
        place = ownAlign64(place + x.spec);
        if (StatusCode st = size1(H, y))
            return st;
        if (y.init > 0 && !pInit)
            return StatusNullPointer;
        if (StatusCode st = init1(&s->col, H, 0, place, pInit))
            return st;
    } else {
        y.work = x.work;
    }
    const int64_t work = workOf(W, H, x, y);
    if (ownR64(work) + 64 > INT32_MAX)
        return StatusBadSize;
    s->workSize = int32_t(work);
    return StatusOk;
}

template <class T>
inline T* rowPtr(T* base, int64_t step, int64_t y)
{
    using B = std::conditional_t<std::is_const_v<T>, const uint8_t, uint8_t>;
    return reinterpret_cast<T*>(reinterpret_cast<B*>(base) + y * step);
}

// Pixel layout: NC channels transformed of PS floats per pixel.
template <int NC, int PS>
struct Px {
    static constexpr int nc = NC, ps = PS;
};

template <bool Fwd>
inline StatusCode t1(const float* src, float* dst, const DCTSpec* spec, uint8_t* work)
{
    return Fwd ? zylsDCTFwd_32f(src, dst, spec, work) : zylsDCTInv_32f(src, dst, spec, work);
}

template <bool Fwd>
inline void t8x8(const float* src, float* dst)
{
    if (Fwd)
        zyliDCT8x8Fwd_32f_C1(src, dst);
    else
        zyliDCT8x8Inv_32f_C1(src, dst);
}

// k adjacent columns from x on, H long, through k vectors of the buffer and back.
template <bool Fwd>
StatusCode columnBlock(float* img, int64_t step, int64_t x, int k, int64_t H, const DCTSpec* spec, uint8_t* work)
{
    float* v = reinterpret_cast<float*>(work);
    for (int64_t y = 0; y < H; ++y) {
        const float* r = rowPtr(img, step, y) + x;
        for (int j = 0; j < k; ++j)
            v[j * H + y] = r[j];
    }
    for (int j = 0; j < k; ++j)
        if (StatusCode st = t1<Fwd>(v + j * H, v + j * H, spec, work + 4 * k * H))
            return st;
    for (int64_t y = 0; y < H; ++y) {
        float* r = rowPtr(img, step, y) + x;
        for (int j = 0; j < k; ++j)
            r[j] = v[j * H + y];
    }
    return StatusOk;
}

// One pass over the rows of an eight-column block: row by row, the eight
// buffer values of the row (v[j n + y], column j) go out to `out` (when Out),
// then the eight of `in` take their places (when In), so the scatter of one
// block and the gather of the next visit each row once. Values are moved,
// never computed.
template <bool Out, bool In>
void moveCols8(float* out, const float* in, int64_t step, float* v, int64_t n)
{
    auto one = [&](int64_t y) {
        if constexpr (Out) {
            float* r = rowPtr(out, step, y);
            for (int j = 0; j < 8; ++j)
                r[j] = v[j * n + y];
        }
        if constexpr (In) {
            const float* r = rowPtr(in, step, y);
            for (int j = 0; j < 8; ++j)
                v[j * n + y] = r[j];
        }
    };
    const int64_t groups = n / 8;
#if defined(__AVX2__)
    // Eight rows a step through one in-register transpose each way.
    for (int64_t i = 0; i < groups; ++i) {
        const int64_t y = 8 * i;
        __m256 r[8];
        if constexpr (Out) {
            for (int j = 0; j < 8; ++j)
                r[j] = _mm256_loadu_ps(v + j * n + y);
            owniTranspose8x8_32f(r);
            for (int k = 0; k < 8; ++k)
                _mm256_storeu_ps(rowPtr(out, step, y + k), r[k]);
        }
        if constexpr (In) {
            for (int k = 0; k < 8; ++k)
                r[k] = _mm256_loadu_ps(rowPtr(in, step, y + k));
            owniTranspose8x8_32f(r);
            for (int j = 0; j < 8; ++j)
                _mm256_storeu_ps(v + j * n + y, r[j]);
        }
    }
#else
    for (int64_t i = 0; i < groups; ++i) {
        const int64_t y = 8 * i;
        for (int k = 0; k < 8; ++k)
            one(y + k);
    }
#endif
    for (int64_t y = 8 * groups; y < n; ++y)
        one(y);
}

// Blocks of eight columns from x = 0, in place. Where the rows fall on few
// cache sets (a step with a large power-of-two factor) the scatter of each
// block and the gather of the next are one pass over the rows; elsewhere the
// scatter follows its own gather, whose lines and pages are still cached.
template <bool Fwd>
StatusCode columnBlocks8(float* img, int64_t step, int64_t nb, int64_t H, const DCTSpec* spec, uint8_t* work)
{
    float* v = reinterpret_cast<float*>(work);
    const bool fuse = step % 1024 == 0;
    moveCols8<false, true>(nullptr, img, step, v, H);
    for (int64_t b = 0; b < nb; ++b) {
        for (int j = 0; j < 8; ++j)
            if (StatusCode st = t1<Fwd>(v + j * H, v + j * H, spec, work + 32 * H))
                return st;
        float* out = img + 8 * b;
        if (b + 1 == nb) {
            moveCols8<true, false>(out, nullptr, step, v, H);
        } else if (fuse) {
            moveCols8<true, true>(out, out + 8, step, v, H);
        } else {
            moveCols8<true, false>(out, nullptr, step, v, H);
            moveCols8<false, true>(nullptr, out + 8, step, v, H);
        }
    }
    return StatusOk;
}

// The channels of one row or one column (n pixels, stride apart in bytes)
// from src to dst, through one vector per channel.
template <bool Fwd, class P>
StatusCode channelVectors(const float* src, int64_t srcStride, float* dst, int64_t dstStride, int64_t n,
                          const DCTSpec* spec, uint8_t* work)
{
    float* v = reinterpret_cast<float*>(work);
    for (int64_t i = 0; i < n; ++i) {
        const float* p = rowPtr(src, srcStride, i);
        for (int k = 0; k < P::nc; ++k)
            v[k * n + i] = p[k];
    }
    for (int k = 0; k < P::nc; ++k)
        if (StatusCode st = t1<Fwd>(v + k * n, v + k * n, spec, work + 4 * P::nc * n))
            return st;
    for (int64_t i = 0; i < n; ++i) {
        float* p = rowPtr(dst, dstStride, i);
        for (int k = 0; k < P::nc; ++k)
            p[k] = v[k * n + i];
    }
    return StatusOk;
}

// Two adjacent pixel columns x, x + 1 of every channel in place, through
// 2 nc vectors of the buffer (at most eight, the column area): half the
// passes over the rows of one column at a time.
template <bool Fwd, class P>
StatusCode channelColumns2(float* img, int64_t step, int64_t x, int64_t H, const DCTSpec* spec, uint8_t* work)
{
    constexpr int nv = 2 * P::nc;
    float* v = reinterpret_cast<float*>(work);
    for (int64_t y = 0; y < H; ++y) {
        const float* p = rowPtr(img, step, y) + x * P::ps;
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < P::nc; ++k)
                v[(i * P::nc + k) * H + y] = p[i * P::ps + k];
    }
    for (int j = 0; j < nv; ++j)
        if (StatusCode st = t1<Fwd>(v + j * H, v + j * H, spec, work + 4 * nv * H))
            return st;
    for (int64_t y = 0; y < H; ++y) {
        float* p = rowPtr(img, step, y) + x * P::ps;
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < P::nc; ++k)
                p[i * P::ps + k] = v[(i * P::nc + k) * H + y];
    }
    return StatusOk;
}

template <bool Fwd, class P>
StatusCode block8x8(const float* src, int32_t srcStep, float* dst, int32_t dstStep, uint8_t* work)
{
    float* b = reinterpret_cast<float*>(work);
    if constexpr (P::nc == 1) {
        if (srcStep == 32 && dstStep == 32) {
            t8x8<Fwd>(src, dst);
            return StatusOk;
        }
    }
    for (int y = 0; y < 8; ++y) {
        const float* r = rowPtr(src, srcStep, y);
        for (int x = 0; x < 8; ++x)
            for (int k = 0; k < P::nc; ++k)
                b[64 * k + 8 * y + x] = r[x * P::ps + k];
    }
    for (int k = 0; k < P::nc; ++k)
        t8x8<Fwd>(b + 64 * k, b + 64 * k);
    for (int y = 0; y < 8; ++y) {
        float* r = rowPtr(dst, dstStep, y);
        for (int x = 0; x < 8; ++x)
            for (int k = 0; k < P::nc; ++k)
                r[x * P::ps + k] = b[64 * k + 8 * y + x];
    }
    return StatusOk;
}

template <bool Fwd, class P, bool OrderB = false>
StatusCode dct2D(const float* src, int32_t srcStep, float* dst, int32_t dstStep, const uint8_t* pSpec,
                 uint8_t* buffer)
{
    const DCT2DSpec* s = nullptr;
    if constexpr (OrderB) {
        if (!pSpec || !buffer)
            return StatusNullPointer;
        s = reinterpret_cast<const DCT2DSpec*>(ownAlign64(pSpec));
        if (s->tag != (Fwd ? kTagFwd : kTagInv))
            return StatusBadContext;
        if (!src || !dst)
            return StatusNullPointer;
        if (srcStep < 1 || dstStep < 1)
            return StatusBadStep;
    } else {
        if (!pSpec)
            return StatusNullPointer;
        s = reinterpret_cast<const DCT2DSpec*>(ownAlign64(pSpec));
        if (s->tag != (Fwd ? kTagFwd : kTagInv))
            return StatusBadContext;
        if (!src || !dst)
            return StatusNullPointer;
        if (srcStep < 1 || dstStep < 1)
            return StatusBadStep;
        if (!buffer && s->workSize != 0)
            return StatusNullPointer;
    }
    uint8_t* work = ownAlign64(buffer);
    if (s->is8x8)
        return block8x8<Fwd, P>(src, srcStep, dst, dstStep, work);
    const int64_t W = s->width, H = s->height;
    const DCTSpec* row = s->row;
    const DCTSpec* col = s->col ? s->col : s->row;
    constexpr int64_t px = 4 * P::ps;  // bytes per pixel
    if constexpr (P::nc == 1) {
        if (H == 1)
            return t1<Fwd>(src, dst, row, work);
        if (W == 1) {
            if (srcStep == 4 && dstStep == 4)
                return t1<Fwd>(src, dst, col, work);
            return channelVectors<Fwd, P>(src, srcStep, dst, dstStep, H, col, work);
        }
        for (int64_t y = 0; y < H; ++y)
            if (StatusCode st = t1<Fwd>(rowPtr(src, srcStep, y), rowPtr(dst, dstStep, y), row, work))
                return st;
        int64_t x = 8 * (W / 8);
        if (x > 0)
            if (StatusCode st = columnBlocks8<Fwd>(dst, dstStep, W / 8, H, col, work))
                return st;
        for (; x + 4 <= W; x += 4)
            if (StatusCode st = columnBlock<Fwd>(dst, dstStep, x, 4, H, col, work))
                return st;
        for (; x < W; ++x)
            if (StatusCode st = columnBlock<Fwd>(dst, dstStep, x, 1, H, col, work))
                return st;
        return StatusOk;
    } else {
        if (W == 1)
            return channelVectors<Fwd, P>(src, srcStep, dst, dstStep, H, col, work);
        for (int64_t y = 0; y < H; ++y)
            if (StatusCode st =
                    channelVectors<Fwd, P>(rowPtr(src, srcStep, y), px, rowPtr(dst, dstStep, y), px, W, row, work))
                return st;
        if (H == 1)
            return StatusOk;
        int64_t x = 0;
        for (; x + 2 <= W; x += 2)
            if (StatusCode st = channelColumns2<Fwd, P>(dst, dstStep, x, H, col, work))
                return st;
        if (x < W)
            if (StatusCode st = channelVectors<Fwd, P>(dst + x * P::ps, dstStep, dst + x * P::ps, dstStep, H, col, work))
                return st;
        return StatusOk;
    }
}

using C1 = Px<1, 1>;
using C3 = Px<3, 3>;
using C4 = Px<4, 4>;
using AC4 = Px<3, 4>;

}  // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliDCTFwdGetSize_32f(RoiSize roiSize, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize)
{
    return getSize(roiSize, pSpecSize, pInitSize, pWorkSize);
}

ZYLIMAGE_API StatusCode zyliDCTInvGetSize_32f(RoiSize roiSize, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize)
{
    return getSize(roiSize, pSpecSize, pInitSize, pWorkSize);
}

ZYLIMAGE_API StatusCode zyliDCTFwdInit_32f(DCT2DSpec* pSpec, RoiSize roiSize, uint8_t* pInit)
{
    return init(true, reinterpret_cast<uint8_t*>(pSpec), roiSize, pInit);
}

ZYLIMAGE_API StatusCode zyliDCTInvInit_32f(DCT2DSpec* pSpec, RoiSize roiSize, uint8_t* pInit)
{
    return init(false, reinterpret_cast<uint8_t*>(pSpec), roiSize, pInit);
}

ZYLIMAGE_API StatusCode zyliDCTFwd_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DCT2DSpec* pSpec, uint8_t* pBuffer)
{
    return dct2D<true, C1>(pSrc, srcStep, pDst, dstStep, reinterpret_cast<const uint8_t*>(pSpec), pBuffer);
}

ZYLIMAGE_API StatusCode zyliDCTFwd_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DCT2DSpec* pSpec, uint8_t* pBuffer)
{
    return dct2D<true, C3>(pSrc, srcStep, pDst, dstStep, reinterpret_cast<const uint8_t*>(pSpec), pBuffer);
}

ZYLIMAGE_API StatusCode zyliDCTFwd_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DCT2DSpec* pSpec, uint8_t* pBuffer)
{
    return dct2D<true, C4>(pSrc, srcStep, pDst, dstStep, reinterpret_cast<const uint8_t*>(pSpec), pBuffer);
}

ZYLIMAGE_API StatusCode zyliDCTFwd_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DCT2DSpec* pSpec, uint8_t* pBuffer)
{
    return dct2D<true, AC4>(pSrc, srcStep, pDst, dstStep, reinterpret_cast<const uint8_t*>(pSpec), pBuffer);
}

ZYLIMAGE_API StatusCode zyliDCTInv_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DCT2DSpec* pSpec, uint8_t* pBuffer)
{
    return dct2D<false, C1>(pSrc, srcStep, pDst, dstStep, reinterpret_cast<const uint8_t*>(pSpec), pBuffer);
}

ZYLIMAGE_API StatusCode zyliDCTInv_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DCT2DSpec* pSpec, uint8_t* pBuffer)
{
    return dct2D<false, C3>(pSrc, srcStep, pDst, dstStep, reinterpret_cast<const uint8_t*>(pSpec), pBuffer);
}

ZYLIMAGE_API StatusCode zyliDCTInv_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DCT2DSpec* pSpec, uint8_t* pBuffer)
{
    return dct2D<false, C4, true>(pSrc, srcStep, pDst, dstStep, reinterpret_cast<const uint8_t*>(pSpec), pBuffer);
}

ZYLIMAGE_API StatusCode zyliDCTInv_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, const DCT2DSpec* pSpec, uint8_t* pBuffer)
{
    return dct2D<false, AC4, true>(pSrc, srcStep, pDst, dstStep, reinterpret_cast<const uint8_t*>(pSpec), pBuffer);
}

}  // extern "C"
