// Moving subsampled YCbCr between layouts: every layout says where the luma
// of pixel (x, y) and the chroma of sample (i, j) of its own chroma grid
// live. A repack copies the luma of every pixel of the rounded region and
// gives each destination chroma sample the source sample that covers its
// first pixel: the even row or the left pair when the destination has fewer
// samples (decimation), the same sample repeated when it has more.
#pragma once

#include "image/frame/roi.h"

#include <cstdint>
#include <cstring>

namespace cc {

// Interleaved 4:2:2: four bytes a pixel pair, kY0, kCb, kY1, kCr the byte
// positions of the pair's samples.
template <int kY0, int kCb, int kY1, int kCr>
struct C2 {
    static constexpr int kH = 2, kV = 1;
    uint8_t* p;
    int64_t step;
    uint8_t* row(int64_t y) const { return ownRowPtr(p, step, y); }
    uint8_t& luma(int64_t x, int64_t y) const { return row(y)[4 * (x >> 1) + ((x & 1) ? kY1 : kY0)]; }
    uint8_t& cb(int64_t i, int64_t j) const { return row(j)[4 * i + kCb]; }
    uint8_t& cr(int64_t i, int64_t j) const { return row(j)[4 * i + kCr]; }
    // A whole luma row cannot be copied as one block.
    static constexpr bool kPlanarLuma = false;
};
using YCbCr422C2 = C2<0, 1, 2, 3>;
using YCrCb422C2 = C2<0, 3, 2, 1>;
using CbYCr422C2 = C2<1, 0, 3, 2>;

// Three planes with a step each; kH, kV the chroma subsampling.
template <int H, int V>
struct P3 {
    static constexpr int kH = H, kV = V;
    uint8_t* py;
    uint8_t* pb;
    uint8_t* pr;
    int64_t sy, sb, sr;
    uint8_t* lumaRow(int64_t y) const { return ownRowPtr(py, sy, y); }
    uint8_t& luma(int64_t x, int64_t y) const { return lumaRow(y)[x]; }
    uint8_t& cb(int64_t i, int64_t j) const { return ownRowPtr(pb, sb, j)[i]; }
    uint8_t& cr(int64_t i, int64_t j) const { return ownRowPtr(pr, sr, j)[i]; }
    static constexpr bool kPlanarLuma = true;
};

// A luma plane and one plane of chroma pairs, Cb first (kCrFirst = false)
// or Cr first.
template <int H, int V, bool kCrFirst = false>
struct P2 {
    static constexpr int kH = H, kV = V;
    uint8_t* py;
    int64_t sy;
    uint8_t* pc;
    int64_t sc;
    uint8_t* lumaRow(int64_t y) const { return ownRowPtr(py, sy, y); }
    uint8_t& luma(int64_t x, int64_t y) const { return lumaRow(y)[x]; }
    uint8_t& cb(int64_t i, int64_t j) const { return ownRowPtr(pc, sc, j)[2 * i + (kCrFirst ? 1 : 0)]; }
    uint8_t& cr(int64_t i, int64_t j) const { return ownRowPtr(pc, sc, j)[2 * i + (kCrFirst ? 0 : 1)]; }
    static constexpr bool kPlanarLuma = true;
};

// Which source sample a destination chroma sample (i, j) takes: the one
// covering its first pixel.
struct CoverMap {
    template <class S, class D>
    static void at(int64_t i, int64_t j, int64_t& si, int64_t& sj)
    {
        constexpr int kHs = D::kH / S::kH > 0 ? D::kH / S::kH : 1, kHd = S::kH / D::kH > 0 ? S::kH / D::kH : 1;
        constexpr int kVs = D::kV / S::kV > 0 ? D::kV / S::kV : 1, kVd = S::kV / D::kV > 0 ? S::kV / D::kV : 1;
        si = i * kHs / kHd;
        sj = j * kVs / kVd;
    }
};

// 4:1:1 and 4:2:0 hold as many chroma samples: the two 4:1:1 rows of a row
// pair alternate in one 4:2:0 row, the upper row's first, and back.
struct Map411To420 {
    template <class, class>
    static void at(int64_t i, int64_t j, int64_t& si, int64_t& sj)
    {
        si = i >> 1;
        sj = 2 * j + (i & 1);
    }
};
struct Map420To411 {
    template <class, class>
    static void at(int64_t i, int64_t j, int64_t& si, int64_t& sj)
    {
        si = 2 * i + (j & 1);
        sj = j >> 1;
    }
};

// Repacks the w x h region (already rounded to whole chroma samples of both
// layouts). Sources are only read; the const_casts of the exports give
// them the same accessor types as the destinations.
template <class S, class D, class Map = CoverMap>
void ownccRepack(const S& src, const D& dst, int64_t w, int64_t h, Map = {})
{
    for (int64_t y = 0; y < h; ++y) {
        if constexpr (S::kPlanarLuma && D::kPlanarLuma) {
            std::memcpy(dst.lumaRow(y), src.lumaRow(y), size_t(w));
        } else {
            for (int64_t x = 0; x < w; ++x)
                dst.luma(x, y) = src.luma(x, y);
        }
    }
    for (int64_t j = 0; j < h / D::kV; ++j) {
        for (int64_t i = 0; i < w / D::kH; ++i) {
            int64_t si, sj;
            Map::template at<S, D>(i, j, si, sj);
            dst.cb(i, j) = src.cb(si, sj);
            dst.cr(i, j) = src.cr(si, sj);
        }
    }
}

} // namespace cc
