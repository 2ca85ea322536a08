// The compute passes shared by the two-dimensional FFT (power-of-two sides)
// and DFT (any sides). Rows and columns go through the one-dimensional
// transforms of the engine; columns are copied into contiguous vectors of the
// work buffer and back, in blocks of adjacent columns, so no transform ever
// runs with a stride. The scatter of one block and the gather of the next
// share one pass over the rows: on large power-of-two images the rows of a
// block lie on as many pages and on a few cache sets, and each visit costs.
// Ops supplies the spec object type, the kind tags and the one-dimensional
// transforms.
#pragma once

#include "image/transform/spec2d.h"

#include <algorithm>
#include <cstring>

namespace zyl_xform {

template <class T>
inline T* rowPtr(T* base, int64_t step, int64_t y)
{
    using B = std::conditional_t<std::is_const_v<T>, const uint8_t, uint8_t>;
    return reinterpret_cast<T*>(reinterpret_cast<B*>(base) + y * step);
}

// Checks every compute function makes, in order; on success the aligned
// spec object and work buffer.
template <class Ops>
inline StatusCode check(const void* spec, int32_t tag, const void* src, int32_t srcStep, const void* dst,
                        int32_t dstStep, uint8_t* buffer, const typename Ops::Spec2D*& s, uint8_t*& work)
{
    if (!spec)
        return StatusNullPointer;
    s = ownAlign64(static_cast<const typename Ops::Spec2D*>(spec));
    if (s->tag != tag)
        return StatusBadContext;
    if (!src || !dst)
        return StatusNullPointer;
    if (srcStep < 1 || dstStep < 1)
        return StatusBadStep;
    if (!buffer && s->workSize != 0)
        return StatusNullPointer;
    work = buffer ? ownAlign64(buffer) : nullptr;
    return StatusOk;
}

// ncols adjacent complex columns, H long, from src (read) to dst (written),
// each transformed in place in the work buffer. The two may be one image.
template <class Ops, bool Fwd>
StatusCode complexColumns(const Zyl32fc* src, int64_t srcStep, Zyl32fc* dst, int64_t dstStep, int64_t ncols,
                          int64_t H, const typename Ops::SpecC* spec, uint8_t* work, int64_t wide)
{
    Zyl32fc* v = reinterpret_cast<Zyl32fc*>(work);
    int64_t c = 0;
    if (H >= 2 && ncols >= wide) {
        // Where the rows of a block fall on few cache sets (a step with a
        // large power-of-two factor) or lie in two images, the scatter of
        // each block and the gather of the next are one pass over the rows,
        // each row visited once per block; between two images the passes
        // alternate in direction, each starting on the pages the one before
        // ended on. Elsewhere the scatter follows its own gather, whose lines
        // and pages are still cached.
        const int64_t nb = ncols / 8;
        const bool apart = static_cast<const void*>(src) != static_cast<const void*>(dst);
        const bool fuse = apart || dstStep % 1024 == 0;
        owniMoveCols8_32fc(nullptr, 0, src, srcStep, v, H, false);
        for (int64_t b = 0; b < nb; ++b) {
            for (int j = 0; j < 8; ++j)
                if (StatusCode st = Ops::c(Fwd, v + j * H, v + j * H, spec, work + 64 * H))
                    return st;
            const Zyl32fc* next = b + 1 < nb ? src + 8 * (b + 1) : nullptr;
            if (fuse) {
                owniMoveCols8_32fc(dst + 8 * b, dstStep, next, srcStep, v, H, apart && b % 2 == 0);
            } else {
                owniMoveCols8_32fc(dst + 8 * b, dstStep, nullptr, 0, v, H, false);
                owniMoveCols8_32fc(nullptr, 0, next, srcStep, v, H, false);
            }
        }
        c = 8 * nb;
    }
    // The rest (fewer than 8 columns, or all of them when the image is
    // narrow) in one pass.
    const int64_t k = ncols - c;
    if (k == 0)
        return StatusOk;
    for (int64_t y = 0; y < H; ++y) {
        const Zyl32fc* r = rowPtr(src, srcStep, y) + c;
        for (int64_t j = 0; j < k; ++j)
            v[j * H + y] = r[j];
    }
    for (int64_t j = 0; j < k; ++j)
        if (StatusCode st = Ops::c(Fwd, v + j * H, v + j * H, spec, work + 8 * k * H))
            return st;
    for (int64_t y = 0; y < H; ++y) {
        Zyl32fc* r = rowPtr(dst, dstStep, y) + c;
        for (int64_t j = 0; j < k; ++j)
            r[j] = v[j * H + y];
    }
    return StatusOk;
}

// Complex image to complex image; rows first, then columns, both directions.
template <class Ops, bool Fwd>
StatusCode complex2D(const Zyl32fc* src, int32_t srcStep, Zyl32fc* dst, int32_t dstStep, const void* spec,
                     uint8_t* buffer)
{
    const typename Ops::Spec2D* s = nullptr;
    uint8_t* work = nullptr;
    if (StatusCode st = check<Ops>(spec, Ops::kTagC, src, srcStep, dst, dstStep, buffer, s, work))
        return st;
    const int64_t W = Ops::width(s), H = Ops::height(s);
    const auto* rowC = s->rowC;
    const auto* colC = s->colC ? s->colC : s->rowC;
    if constexpr (Ops::kDirectComplex) {
        if (H == 1)
            return Ops::c(Fwd, src, dst, rowC, work);
        if (W == 1 && srcStep == 8 && dstStep == 8)
            return Ops::c(Fwd, src, dst, colC, work);
        if (W == 1)
            return complexColumns<Ops, Fwd>(src, srcStep, dst, dstStep, 1, H, colC, work, 8);
    }
    for (int64_t y = 0; y < H; ++y)
        if (StatusCode st = Ops::c(Fwd, rowPtr(src, srcStep, y), rowPtr(dst, dstStep, y), rowC, work))
            return st;
    return complexColumns<Ops, Fwd>(dst, dstStep, dst, dstStep, W, H, colC, work, 8);
}

// Pixel layout of the real forms: NC channels transformed of PS floats per
// pixel (AC4: 3 of 4, the fourth never read or written).
template <int NC, int PS>
struct Px {
    static constexpr int nc = NC, ps = PS;
};

// Real column x (float column of each channel) from src to dst: one vector of
// H floats per channel, transformed in place.
template <class Ops, bool Fwd, class P>
StatusCode realColumn(const float* src, int64_t srcStep, float* dst, int64_t dstStep, int64_t x, int64_t H,
                      const typename Ops::SpecR* spec, uint8_t* work)
{
    float* v = reinterpret_cast<float*>(work);
    for (int64_t y = 0; y < H; ++y) {
        const float* r = rowPtr(src, srcStep, y) + x * P::ps;
        for (int k = 0; k < P::nc; ++k)
            v[k * H + y] = r[k];
    }
    for (int k = 0; k < P::nc; ++k)
        if (StatusCode st = Ops::r(Fwd, v + k * H, v + k * H, spec, work + 4 * P::nc * H))
            return st;
    for (int64_t y = 0; y < H; ++y) {
        float* r = rowPtr(dst, dstStep, y) + x * P::ps;
        for (int k = 0; k < P::nc; ++k)
            r[k] = v[k * H + y];
    }
    return StatusOk;
}

// The complex column pairs (pixel columns 2u - 1, 2u, u = 1 .. (W - 1) / 2)
// of every channel, from src to dst.
template <class Ops, bool Fwd, class P>
StatusCode pairColumns(const float* src, int64_t srcStep, float* dst, int64_t dstStep, int64_t W, int64_t H,
                       const typename Ops::SpecC* spec, uint8_t* work)
{
    const int64_t pairs = (W - 1) / 2;
    if constexpr (P::nc == 1) {
        // One channel: the pairs are adjacent complex columns from float 1 on.
        return complexColumns<Ops, Fwd>(reinterpret_cast<const Zyl32fc*>(src + 1), srcStep,
                                        reinterpret_cast<Zyl32fc*>(dst + 1), dstStep, pairs, H, spec, work, 8);
    } else {
        Zyl32fc* v = reinterpret_cast<Zyl32fc*>(work);
        for (int64_t u = 0; u < pairs;) {
            const int64_t nb = pairs - u >= 2 ? 2 : 1;  // 2 pixel pairs fill up to 8 vectors
            const int64_t nv = nb * P::nc;
            for (int64_t y = 0; y < H; ++y) {
                const float* r = rowPtr(src, srcStep, y) + (2 * u + 1) * P::ps;
                for (int64_t b = 0; b < nb; ++b)
                    for (int k = 0; k < P::nc; ++k) {
                        const float* e = r + 2 * b * P::ps + k;
                        v[(b * P::nc + k) * H + y] = Zyl32fc{e[0], e[P::ps]};
                    }
            }
            for (int64_t j = 0; j < nv; ++j)
                if (StatusCode st = Ops::c(Fwd, v + j * H, v + j * H, spec, work + 8 * nv * H))
                    return st;
            for (int64_t y = 0; y < H; ++y) {
                float* r = rowPtr(dst, dstStep, y) + (2 * u + 1) * P::ps;
                for (int64_t b = 0; b < nb; ++b)
                    for (int k = 0; k < P::nc; ++k) {
                        float* e = r + 2 * b * P::ps + k;
                        const Zyl32fc z = v[(b * P::nc + k) * H + y];
                        e[0] = z.re;
                        e[P::ps] = z.im;
                    }
            }
            u += nb;
        }
        return StatusOk;
    }
}

// One row of every channel, from src to dst through per-channel vectors.
template <class Ops, bool Fwd, class P>
StatusCode channelRow(const float* src, float* dst, int64_t W, const typename Ops::SpecR* spec, uint8_t* work)
{
    float* v = reinterpret_cast<float*>(work);
    for (int64_t x = 0; x < W; ++x)
        for (int k = 0; k < P::nc; ++k)
            v[k * W + x] = src[x * P::ps + k];
    for (int k = 0; k < P::nc; ++k)
        if (StatusCode st = Ops::r(Fwd, v + k * W, v + k * W, spec, work + 4 * P::nc * W))
            return st;
    for (int64_t x = 0; x < W; ++x)
        for (int k = 0; k < P::nc; ++k)
            dst[x * P::ps + k] = v[k * W + x];
    return StatusOk;
}

template <class Ops, bool Fwd, class P>
StatusCode rows(const float* src, int64_t srcStep, float* dst, int64_t dstStep, int64_t W, int64_t H,
                const typename Ops::SpecR* spec, uint8_t* work)
{
    for (int64_t y = 0; y < H; ++y) {
        StatusCode st;
        if constexpr (P::nc == 1)
            st = Ops::r(Fwd, rowPtr(src, srcStep, y), rowPtr(dst, dstStep, y), spec, work);
        else
            st = channelRow<Ops, Fwd, P>(rowPtr(src, srcStep, y), rowPtr(dst, dstStep, y), W, spec, work);
        if (st)
            return st;
    }
    return StatusOk;
}

// The column passes of a packed spectrum (column 0, the pairs, and for even W
// the last column), from src to dst.
template <class Ops, bool Fwd, class P>
StatusCode packedColumns(const float* src, int64_t srcStep, float* dst, int64_t dstStep, int64_t W, int64_t H,
                         const typename Ops::SpecR* colR, const typename Ops::SpecC* colC, uint8_t* work)
{
    if constexpr (P::nc == 1) {
        // One channel: the first and the last column (even W) in one pass,
        // two vectors of H floats (the buffer holds them beside the real
        // transform's work).
        if (W % 2 == 0) {
            float* v = reinterpret_cast<float*>(work);
            for (int64_t y = 0; y < H; ++y) {
                const float* r = rowPtr(src, srcStep, y);
                v[y] = r[0];
                v[H + y] = r[W - 1];
            }
            for (int k = 0; k < 2; ++k)
                if (StatusCode st = Ops::r(Fwd, v + k * H, v + k * H, colR, work + 8 * H))
                    return st;
            for (int64_t y = 0; y < H; ++y) {
                float* r = rowPtr(dst, dstStep, y);
                r[0] = v[y];
                r[W - 1] = v[H + y];
            }
            return pairColumns<Ops, Fwd, P>(src, srcStep, dst, dstStep, W, H, colC, work);
        }
    }
    if (StatusCode st = realColumn<Ops, Fwd, P>(src, srcStep, dst, dstStep, 0, H, colR, work))
        return st;
    if (StatusCode st = pairColumns<Ops, Fwd, P>(src, srcStep, dst, dstStep, W, H, colC, work))
        return st;
    if (W % 2 == 0)
        return realColumn<Ops, Fwd, P>(src, srcStep, dst, dstStep, W - 1, H, colR, work);
    return StatusOk;
}

// Real image to packed spectrum: rows, then the columns in place in dst.
template <class Ops, class P>
StatusCode forwardReal(const float* src, int32_t srcStep, float* dst, int32_t dstStep, const void* spec,
                       uint8_t* buffer)
{
    const typename Ops::Spec2D* s = nullptr;
    uint8_t* work = nullptr;
    if (StatusCode st = check<Ops>(spec, Ops::kTagR, src, srcStep, dst, dstStep, buffer, s, work))
        return st;
    const int64_t W = Ops::width(s), H = Ops::height(s);
    const auto* rowR = s->rowR;
    const auto* colR = s->colR ? s->colR : s->rowR;
    if (P::nc == 1 && H == 1)
        return Ops::r(true, src, dst, rowR, work);
    if (W == 1) {
        if (P::nc == 1 && srcStep == 4 && dstStep == 4)
            return Ops::r(true, src, dst, colR, work);
        return realColumn<Ops, true, P>(src, srcStep, dst, dstStep, 0, H, colR, work);
    }
    if (StatusCode st = rows<Ops, true, P>(src, srcStep, dst, dstStep, W, H, rowR, work))
        return st;
    if (H == 1)
        return StatusOk;
    return packedColumns<Ops, true, P>(dst, dstStep, dst, dstStep, W, H, colR, s->colC, work);
}

// Packed spectrum to real image: the columns from src to dst, then the rows
// in place in dst; src is read only by the column passes.
template <class Ops, class P>
StatusCode inverseReal(const float* src, int32_t srcStep, float* dst, int32_t dstStep, const void* spec,
                       uint8_t* buffer)
{
    const typename Ops::Spec2D* s = nullptr;
    uint8_t* work = nullptr;
    if (StatusCode st = check<Ops>(spec, Ops::kTagR, src, srcStep, dst, dstStep, buffer, s, work))
        return st;
    const int64_t W = Ops::width(s), H = Ops::height(s);
    const auto* rowR = s->rowR;
    const auto* colR = s->colR ? s->colR : s->rowR;
    if (H == 1) {
        if constexpr (P::nc == 1)
            return Ops::r(false, src, dst, rowR, work);
        else
            return channelRow<Ops, false, P>(src, dst, W, rowR, work);
    }
    if (W == 1) {
        if (P::nc == 1 && srcStep == 4 && dstStep == 4)
            return Ops::r(false, src, dst, colR, work);
        return realColumn<Ops, false, P>(src, srcStep, dst, dstStep, 0, H, colR, work);
    }
    if (StatusCode st = packedColumns<Ops, false, P>(src, srcStep, dst, dstStep, W, H, colR, s->colC, work))
        return st;
    return rows<Ops, false, P>(dst, dstStep, dst, dstStep, W, H, rowR, work);
}

}  // namespace zyl_xform
