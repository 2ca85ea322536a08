// Harris corners and line suppression on one structure-tensor engine: the
// derivatives of a region (Sobel or Scharr from the gradient-vector code,
// or central differences), their products, the window means of the
// products, and a finishing step per pixel. The region is cut into border
// strips, which build what lies beyond the image, and interior tiles of a
// fixed pixel budget, so that the work planes stay small.
#include "zylvision.h"
#include "zylimage.h"

#include "signal/scalar/scalar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Computes a per-pixel result from the mean products of image derivatives over an a by a window:
// either the Harris response or a feature pixel passed on or zeroed. Each exported compute call
// checks its arguments, describes the last step in a Finish, and lets ownStructureSplit cut the
// region into pieces. ownPieceRun takes the pieces one after another through derivatives,
// products, means and finish, all in the caller's one buffer. The buffer query repeats the split
// rule, the tile sizes and the plane layout, so a change to any of these must be made on both
// sides.
constexpr int64_t ownR32(int64_t x)
{
    return (x + 31) & ~int64_t(31);
}
constexpr int64_t ownR64(int64_t x)
{
    return (x + 63) & ~int64_t(63);
}

// The finishing steps: the Harris response, or the feature pixel kept off
// line-like structure.
struct Finish {
    bool harris;
    float k, c;          // Harris: k and scale * a^4
    float threshold;     // line suppression
    const uint8_t* feat; // its feature image at the region's first pixel
    int64_t featStep;
};

// filter is 2 for Sobel, 5 for Scharr and 8 for central differences. The window a reaches b pixels
// before and f pixels after its pixel, with b + f = a - 1, and r is the reach of the derivative
// mask.
struct Geometry {
    int filter, mask, a, b, f, r;
};

// Source of a strip or tile: the region's first pixel, its step, the border
// word and value.
template <class S>
struct Piece {
    const S* src;
    int64_t step;
    int64_t w, h;
    // The low four bits give the border kind; 0x10, 0x20, 0x40 and 0x80 say that pixels beyond the
    // top, bottom, left and right side can be read from memory.
    int word;
    S value;
};

template <class S>
const S* ownAt(const S* p, int64_t step, int64_t x, int64_t y)
{
    // Steps are in bytes, so the row offset is added to a char pointer and x only after the cast
    // back. Negative x and y reach the margins before the region.
    return reinterpret_cast<const S*>(reinterpret_cast<const char*>(p) + y * step) + x;
}

// Central differences over the extended region (W2 x H2 from `e`), the
// pixels beyond a side that is not in memory built by the kind: replicate,
// mirror without the edge pixel (a lone pixel is its own mirror) or the
// constant.
template <class S, class D>
void ownCentralDiff(const Piece<S>& e, D* ix, int64_t ixStride, D* iy, int64_t iyStride)
{
    const int kind = e.word & 0xF;
    const bool top = e.word & 0x10, bottom = e.word & 0x20, left = e.word & 0x40, right = e.word & 0x80;
    // One pixel beyond a built side: the edge, the constant, or the mirror
    // image, which lies in memory past a lone pixel when the other side
    // does (and is the pixel itself otherwise).
    auto fold = [&](int64_t i, int64_t n, bool otherInMemory, bool& constant) {
        constant = false;
        if (i >= 0 && i < n)
            return i;
        if (kind == 1)
            return std::clamp<int64_t>(i, 0, n - 1);
        if (kind == 3) {
            // With n 5, index -1 becomes 1 and 5 becomes 3. For n 1 the mirror index falls outside
            // and is used only if the opposite side is in memory.
            const int64_t j = i < 0 ? -i : 2 * (n - 1) - i;
            return (j >= 0 && j < n) || otherInMemory ? j : int64_t(0);
        }
        constant = true;
        return int64_t(0);
    };
    auto P = [&](int64_t x, int64_t y) -> double {
        bool cx = false, cy = false;
        // A coordinate past a side that is in memory is left alone and read directly; only the
        // built sides are folded.
        if (!((x < 0 && left) || (x >= e.w && right)))
            x = fold(x, e.w, x < 0 ? right : left, cx);
        if (!((y < 0 && top) || (y >= e.h && bottom)))
            y = fold(y, e.h, y < 0 ? bottom : top, cy);
        if (cx || cy)
            return double(e.value);
        return double(*ownAt(e.src, e.step, x, y));
    };
    for (int64_t y = 0; y < e.h; ++y)
        for (int64_t x = 0; x < e.w; ++x) {
            // ix is right minus left, iy is upper minus lower, neither halved. The sign of iy
            // reaches the result only through sxy, which the finishing steps square.
            ix[y * ixStride + x] = D(P(x + 1, y) - P(x - 1, y));
            iy[y * iyStride + x] = D(P(x, y - 1) - P(x, y + 1));
        }
}

StatusCode ownDeriv(const Piece<float>& e, float* ix, float* iy, int64_t stride, const Geometry& g, uint8_t* scratch)
{
    if (g.filter == 8) {
        ownCentralDiff(e, ix, stride, iy, stride);
        return StatusOk;
    }
    const RoiSize roi{int32_t(e.w), int32_t(e.h)};
    const int32_t s = int32_t(4 * stride);
    return g.filter == 2 ? zyliGradientVectorSobel_32f_C1R(e.src, int32_t(e.step), ix, s, iy, s, nullptr, 0, nullptr, 0,
                                                           roi, g.mask, 2, e.word, e.value, scratch)
                         : zyliGradientVectorScharr_32f_C1R(e.src, int32_t(e.step), ix, s, iy, s, nullptr, 0, nullptr,
                                                            0, roi, g.mask, 2, e.word, e.value, scratch);
}

StatusCode ownDeriv(const Piece<uint8_t>& e, int16_t* ix, int16_t* iy, int64_t stride, const Geometry& g,
                    uint8_t* scratch)
{
    if (g.filter == 8) {
        ownCentralDiff(e, ix, stride, iy, stride);
        return StatusOk;
    }
    const RoiSize roi{int32_t(e.w), int32_t(e.h)};
    const int32_t s = int32_t(2 * stride);
    return g.filter == 2 ? zyliGradientVectorSobel_8u16s_C1R(e.src, int32_t(e.step), ix, s, iy, s, nullptr, 0, nullptr,
                                                             0, roi, g.mask, 2, e.word, e.value, scratch)
                         : zyliGradientVectorScharr_8u16s_C1R(e.src, int32_t(e.step), ix, s, iy, s, nullptr, 0,
                                                              nullptr, 0, roi, g.mask, 2, e.word, e.value, scratch);
}

// One region (strip or tile): `e` is its extended region, (ox, oy) the
// region's first pixel inside it, and `built` says which margins of the
// window planes are beyond the image (only strips have them).
template <class S, class Dst>
StatusCode ownPieceRun(const Piece<S>& e, int64_t ox, int64_t oy, int64_t w, int64_t h, const Geometry& g,
                       bool strip, Dst* dst, int64_t dstStep, const Finish& fin, uint8_t* buffer)
{
    using D = std::conditional_t<std::is_same_v<S, uint8_t>, int16_t, float>;
    const int64_t W2 = e.w, H2 = e.h, a = g.a;
    // Alignment can skip up to 63 bytes of the caller's buffer, which the 64 in ownPieceBytes
    // covers.
    uint8_t* base = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(buffer) + 63) & ~uintptr_t(63));
    // Rows are padded to 32 bytes: 35 int16 elements take 70 bytes, padded to 96, a stride of 48.
    const int64_t ds = ownR32(int64_t(sizeof(D)) * W2) / int64_t(sizeof(D)); // derivative stride, elements
    const int64_t ps = ownR32(4 * W2) / 4;                                 // product stride
    // The planes lie back to back: ix, iy, three product planes, then the scratch that the
    // derivative code and later the box filter use in turn.
    D* ix = reinterpret_cast<D*>(base);
    D* iy = ix + H2 * ds;
    float* pl[3];
    pl[0] = reinterpret_cast<float*>(iy + H2 * ds);
    pl[1] = pl[0] + H2 * ps;
    pl[2] = pl[1] + H2 * ps;
    uint8_t* scratch = reinterpret_cast<uint8_t*>(pl[2] + H2 * ps);
    StatusCode st = ownDeriv(e, ix, iy, ds, g, scratch);
    if (strip && st != StatusOk)
        return st;
    for (int64_t y = 0; y < H2; ++y)
        for (int64_t x = 0; x < W2; ++x) {
            const float gx = float(ix[y * ds + x]), gy = float(iy[y * ds + x]);
            pl[0][y * ps + x] = gx * gx;
            pl[1][y * ps + x] = gx * gy;
            pl[2][y * ps + x] = gy * gy;
        }
    // The means: Sxx over the derivative planes, Sxy over Ixx, Syy over Ixy,
    // each written after its plane was read.
    const float* mean[3];
    int64_t ms = ps;
    // A window of one pixel needs no averaging, so the products are used directly, shifted to the
    // region's first pixel.
    if (a == 1) {
        for (int k = 0; k < 3; ++k)
            mean[k] = pl[k] + oy * ps + ox;
    } else {
        ms = ownR32(4 * w) / 4;
        // k must run upwards: each output overwrites a plane that was the input of an earlier
        // round or is no longer needed. The ix and iy planes together hold one float plane even
        // when they are int16.
        float* out[3] = {reinterpret_cast<float*>(ix), pl[0], pl[1]};
        const int64_t cw = w + a - 1, ch = h + a - 1, cs = ownR32(4 * cw) / 4;
        float* copy = reinterpret_cast<float*>(scratch);
        uint8_t* boxWork = strip ? scratch + 4 * cs * ch : scratch;
        const float zero = 0.0f;
        const int kind = e.word & 0xF;
        for (int k = 0; k < 3; ++k) {
            const float* src = pl[k];
            int64_t srcStride = ps;
            int64_t sx = ox - g.b, sy = oy - g.b; // the window plane's origin in the extended region
            if (strip) {
                // Margins beyond the image: mirror, replicate, or products of 0.
                auto fold = [&](int64_t i, int64_t n, bool& z) {
                    z = false;
                    if (i >= 0 && i < n)
                        return i;
                    if (kind == 1)
                        return std::clamp<int64_t>(i, 0, n - 1);
                    if (kind == 3) {
                        if (n == 1)
                            return int64_t(0);
                        // Reflection with period 2n - 2 works for margins longer than the plane.
                        // With n 4 the period is 6, so -2 becomes 4 and then 2, and 5 becomes 1.
                        const int64_t p = 2 * n - 2;
                        const int64_t j = ((i % p) + p) % p;
                        return j < n ? j : p - j;
                    }
                    // Other kinds count products beyond the plane as zero; the border value enters
                    // only through the derivatives.
                    z = true;
                    return int64_t(0);
                };
                for (int64_t y = 0; y < ch; ++y) {
                    bool zy;
                    const int64_t yy = fold(sy + y, H2, zy);
                    for (int64_t x = 0; x < cw; ++x) {
                        bool zx;
                        const int64_t xx = fold(sx + x, W2, zx);
                        copy[y * cs + x] = zx || zy ? 0.0f : src[yy * ps + xx];
                    }
                }
                src = copy;
                srcStride = cs;
                sx = sy = 0;
            }
            // src is moved to the first window centre, b pixels in on both axes, and 0xF0 declares
            // all four sides readable, so the filter takes its margins from the plane itself.
            st = zyliFilterBoxBorder_32f_C1R(src + (sy + g.b) * srcStride + sx + g.b, int32_t(4 * srcStride), out[k],
                                             int32_t(4 * ms), {int32_t(w), int32_t(h)}, {int32_t(a), int32_t(a)},
                                             0xF0, &zero, boxWork);
            if (strip && st != StatusOk)
                return st;
            mean[k] = out[k];
        }
    }
    for (int64_t y = 0; y < h; ++y) {
        Dst* drow = reinterpret_cast<Dst*>(reinterpret_cast<char*>(dst) + y * dstStep);
        for (int64_t x = 0; x < w; ++x) {
            const float sxx = mean[0][y * ms + x], sxy = mean[1][y * ms + x], syy = mean[2][y * ms + x];
            const float t = sxx + syy, t2 = t * t, q = sxy * sxy;
            if constexpr (std::is_same_v<Dst, float>) {
                // Determinant minus k times the squared trace, then scaled. sxx 4, syy 3, sxy 1
                // and k 0.04 give 12 - (0.04 * 49 + 1) = 9.04 before c.
                const float u = std::fma(fin.k, t2, q);
                drow[x] = std::fma(sxx, syy, -u) * fin.c;
            } else {
                const float det = std::fma(sxx, syy, -q);
                const float m = fin.threshold * det;
                // The feature pixel survives unless threshold * det is below the squared trace.
                // With sxx 4, syy 3, sxy 1 the determinant is 11 and the squared trace 49:
                // threshold 10 keeps the pixel, 4 clears it. In a flat window both sides are 0 and
                // the pixel is kept.
                drow[x] = !(m < t2) ? fin.feat[y * fin.featStep + x] : 0;
            }
        }
    }
    return StatusOk;
}

// A strip of w x h at the region's first pixel `src` with the word `word`:
// its extended region grows only into the sides in memory.
template <class S, class Dst>
void ownHarrisStrip(const S* src, int64_t step, int64_t w, int64_t h, int word, S value, const Geometry& g, Dst* dst,
              int64_t dstStep, const Finish& fin, uint8_t* buffer)
{
    const int64_t l = (word & 0x40) ? g.b : 0, rr = (word & 0x80) ? g.f : 0;
    const int64_t t = (word & 0x10) ? g.b : 0, bb = (word & 0x20) ? g.f : 0;
    const Piece<S> e{ownAt(src, step, -l, -t), step, w + l + rr, h + t + bb, word, value};
    ownPieceRun(e, l, t, w, h, g, true, dst, dstStep, fin, buffer);
}

template <class S, class Dst>
void ownHarrisTile(const S* src, int64_t step, int64_t w, int64_t h, const Geometry& g, Dst* dst, int64_t dstStep,
             const Finish& fin, uint8_t* buffer)
{
    const Piece<S> e{ownAt(src, step, -g.b, -g.b), step, w + g.a - 1, h + g.a - 1, 0xF0, S(0)};
    ownPieceRun(e, g.b, g.b, w, h, g, false, dst, dstStep, fin, buffer);
}

void ownHarrisTileSize(int64_t W, int64_t H, int64_t a, int n, int64_t& tw, int64_t& th)
{
    // n is the pixel budget of the extended tile. For n 8827 and a 5 the root is 93, the width 89
    // rounds up to 96, and the height is 8827 / 100 - 4 = 84, so the extended tile has 100 * 88 =
    // 8800 pixels.
    const int64_t s = int64_t(ownsSqrtScalar_32f(float(n)));
    const int64_t tw0 = (std::max<int64_t>(s - (a - 1), 0) + 15) / 16 * 16;
    const int64_t th0 = n / (tw0 + a - 1) - (a - 1);
    // At least eight windows wide and high, even if that exceeds the budget, but never more than
    // the region.
    tw = std::min(std::max(tw0, 8 * a), W);
    th = std::min(std::max(th0, 8 * a), H);
}

// The region split: border strips (each treating its sides towards the
// rest of the region as in memory), then interior tiles.
template <class S, class Dst>
void ownStructureSplit(const S* src, int64_t srcStep, Dst* dst, int64_t dstStep, int64_t W, int64_t H, int word,
                       S value, const Geometry& g, int budget, const Finish& fin, uint8_t* buffer)
{
    // An interior tile extends b pixels before and f after, and the derivative mask reads r
    // further; a pixel at least head or tail away from the edges therefore needs nothing beyond
    // the image.
    const int64_t head = g.b + g.r, tail = g.f + g.r;
    auto dAt = [&](int64_t x, int64_t y) {
        return reinterpret_cast<Dst*>(reinterpret_cast<char*>(dst) + y * dstStep) + x;
    };
    auto fAt = [&](int64_t x, int64_t y) { return fin.feat ? fin.feat + y * fin.featStep + x : nullptr; };
    // The feature image has to move together with the destination, or a piece would read features
    // of another place. The Harris forms have none and keep null.
    auto sub = [&](int64_t x, int64_t y) {
        Finish f2 = fin;
        f2.feat = fAt(x, y);
        return f2;
    };
    if (head + tail >= W || head + tail >= H) {
        ownHarrisStrip(src, srcStep, W, H, word, value, g, dst, dstStep, fin, buffer);
        return;
    }
    const int64_t T = (word & 0x10) ? 0 : head, L = (word & 0x40) ? 0 : head;
    const int64_t R = (word & 0x80) ? 0 : tail, V = (word & 0x20) ? 0 : tail;
    // Top and bottom strips span the full width and own the corners. Each adds the bit of the side
    // facing the rest of the region: 0x20 here.
    if (T > 0)
        ownHarrisStrip(src, srcStep, W, T, word | 0x20, value, g, dst, dstStep, sub(0, 0), buffer);
    // 0xB0 marks top, bottom and right as readable; the right strip uses 0x70 for top, bottom and
    // left.
    if (L > 0)
        ownHarrisStrip(ownAt(src, srcStep, 0, T), srcStep, L, H - T - V, word | 0xB0, value, g, dAt(0, T), dstStep,
                 sub(0, T), buffer);
    if (R > 0)
        ownHarrisStrip(ownAt(src, srcStep, W - tail, T), srcStep, tail, H - T - V, word | 0x70, value, g, dAt(W - tail, T),
                 dstStep, sub(W - tail, T), buffer);
    if (V > 0)
        ownHarrisStrip(ownAt(src, srcStep, 0, H - tail), srcStep, W, tail, word | 0x10, value, g, dAt(0, H - tail),
                 dstStep, sub(0, H - tail), buffer);
    const int64_t iw = W - L - R, ih = H - T - V;
    if (iw < 1 || ih < 1)
        return;
    int64_t tw, th;
    ownHarrisTileSize(iw, ih, g.a, budget, tw, th);
    // The last tile in a row or column is cut to what is left: an interior width of 200 with tw 96
    // gives 96, 96 and 8.
    for (int64_t y = 0; y < ih; y += th)
        for (int64_t x = 0; x < iw; x += tw) {
            const int64_t cw = std::min(tw, iw - x), chh = std::min(th, ih - y);
            ownHarrisTile(ownAt(src, srcStep, L + x, T + y), srcStep, cw, chh, g, dAt(L + x, T + y), dstStep,
                    sub(L + x, T + y), buffer);
        }
}

// Work bytes of one region of w x h (tile or strip), or a failing status.
StatusCode ownPieceBytes(bool tile, int64_t w, int64_t h, int mask, int64_t a, int dataType, int64_t& bytes)
{
    const int64_t W1 = w + a - 1, H1 = h + a - 1, d = dataType == DataType8u ? 2 : 4;
    if (W1 > 0x7FFFFFFF || H1 > 0x7FFFFFFF)
        return StatusSizeOverflow;
    int32_t G = 0, X = 0;
    StatusCode st = zyliGradientVectorGetBufferSize({int32_t(W1), int32_t(H1)}, mask, dataType, 1, &G);
    if (st != StatusOk)
        return st;
    st = zyliFilterBoxBorderGetBufferSize({int32_t(w), int32_t(h)}, {int32_t(a), int32_t(a)}, DataType32f, 1, &X);
    if (st != StatusOk)
        return st;
    const int64_t P = H1 * ownR32(4 * W1);
    // Tile scratch serves the derivatives and then the box filter, not both at once, so the larger
    // need counts. ownR64(2 * d * W1) equals two padded derivative rows: for d 2 and W1 35 it is
    // 192, twice 96.
    if (tile)
        bytes = H1 * (3 * ownR32(4 * W1) + ownR64(2 * d * W1)) + std::max<int64_t>(G, X) + 64;
    else {
        // A strip also keeps a padded product plane of P bytes in front of the box work, hence P +
        // X as one candidate. Q adds another for strips one pixel wide or high: w 1, h 10 in float
        // gives 3 * 12 * 4 = 144.
        const int64_t Q = (w == 1 || h == 1) ? (w + 2) * (h + 2) * (dataType == DataType32f ? 4 : 1) : 0;
        bytes = 3 * P + 2 * H1 * ownR32(d * W1) + 64 + std::max({P + X, int64_t(G), Q});
    }
    return StatusOk;
}

StatusCode ownHarrisTileBufSize(int64_t w, int64_t h, int mask, int64_t a, int dataType, int64_t& bytes)
{
    return ownPieceBytes(true, w, h, mask, a, dataType, bytes);
}

StatusCode ownHarrisStripBufSize(int64_t w, int64_t h, int mask, int64_t a, int dataType, int64_t& bytes)
{
    return ownPieceBytes(false, w, h, mask, a, dataType, bytes);
}

StatusCode ownStructureBufferSize(RoiSize roi, int32_t mask, int32_t a, int32_t dataType, int32_t channels,
                                  int32_t* pSize)
{
    if (!pSize)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (mask != MaskSize5x5 && mask != MaskSize3x3)
        return StatusBadMaskSize;
    if (dataType != DataType32f && dataType != DataType8u)
        return StatusBadDataType;
    if (channels != 1)
        return StatusBadChannelCount;
    if (a == 0)
        return StatusBadSize;
    // Every compute function refuses a window below 1; sized as 1 here.
    const int64_t aa = std::max(a, 1), r = mask == MaskSize3x3 ? 1 : 2;
    // Must equal head and tail in ownStructureSplit. A window of 5 with the 3x3 mask gives 3 and
    // 3.
    const int64_t head = (aa - 1) / 2 + r, tail = aa / 2 + r, W = roi.width, H = roi.height;
    int64_t best = 0, s = 0;
    // Pieces reuse one buffer in turn, so the largest need decides, not the sum.
    auto take = [&](bool tile, int64_t w, int64_t h) {
        const StatusCode st = tile ? ownHarrisTileBufSize(w, h, mask, aa, dataType, s)
                                   : ownHarrisStripBufSize(w, h, mask, aa, dataType, s);
        best = std::max(best, s);
        return st;
    };
    StatusCode st = StatusOk;
    // Opposite of the small region test in ownStructureSplit; the tile budgets must also match
    // those passed by the compute calls.
    if (head + tail < W && head + tail < H) {
        int64_t tw, th;
        ownHarrisTileSize(W, H, aa, dataType == DataType8u ? 8827 : 7111, tw, th);
        // Remainders of the cut add smaller tiles: 200 x 100 with tiles of 96 x 84 leaves 8 and
        // 16. All four strips are listed because the query does not know the border word.
        const int64_t mw = W % tw, mh = H % th;
        const struct {
            bool tile, on;
            int64_t w, h;
        } parts[] = {{true, true, tw, th},        {true, mh != 0, tw, mh},       {true, mw != 0, mw, th},
                     {true, mw && mh, mw, mh},    {false, true, W, head},        {false, true, head, H},
                     {false, true, tail, H},      {false, true, W, tail}};
        for (const auto& p : parts)
            if (p.on && (st = take(p.tile, p.w, p.h)) != StatusOk)
                return st;
    } else if ((st = take(false, W, H)) != StatusOk)
        return st;
    if (best > 0x7FFFFFFF)
        return StatusSizeOverflow;
    *pSize = int32_t(best);
    return StatusOk;
}

// The checks the Harris forms and line suppression share after their null
// pointers and steps: filter, mask, border word, window.
StatusCode ownStructureCheck(int32_t filter, int32_t mask, int32_t word, int32_t a, bool mirrorOk)
{
    if (filter != 2 && filter != 5 && filter != 8)
        return StatusBadFilterCombo;
    if ((mask != MaskSize3x3 && mask != MaskSize5x5) || (mask == MaskSize5x5 && filter != 2))
        return StatusBadMaskSize;
    const int kind = word & 0xF;
    // 0xF0, all sides in memory, passes without a kind. Otherwise the kind must be 1, 6 or, where
    // mirrorOk allows, 3, and the unsigned test refuses negative words.
    if (uint32_t(word) > 0xFF || (word != 0xF0 && kind != 1 && kind != 6 && !(mirrorOk && kind == 3)))
        return StatusBadBorderType;
    if (a < 1)
        return StatusBadSize;
    return StatusOk;
}

Geometry ownGeometry(int32_t filter, int32_t mask, int32_t a)
{
    // An even window leans forward: a 4 gives b 1 and f 2, a 5 gives 2 and 2.
    return Geometry{filter, mask, a, (a - 1) / 2, a / 2, mask == MaskSize3x3 ? 1 : 2};
}

template <class S>
StatusCode ownHarris(const S* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roi, int32_t filterType,
                     int32_t filterMask, int32_t avgWndSize, float k, float scale, int32_t borderType, S borderValue,
                     uint8_t* pBuffer)
{
    constexpr bool k8 = std::is_same_v<S, uint8_t>;
    if (!pSrc || !pDst || !pBuffer)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if ((!k8 && srcStep % 4 != 0) || dstStep % 4 != 0)
        return StatusStepNotMultiple;
    StatusCode st = ownStructureCheck(filterType, filterMask, borderType, avgWndSize, true);
    if (st != StatusOk)
        return st;
    // A zero source step is refused with the negative ones: the derivative
    // code cannot read such a source.
    if (srcStep < 1 || dstStep < 0)
        return StatusBadStep;
    // Later pieces read source pixels next to earlier output, so results written over the source
    // would change their derivatives.
    if (!k8 && static_cast<const void*>(pSrc) == static_cast<const void*>(pDst))
        return StatusInplaceNotSupported;
    // Multiplying by a^4 turns the response of window means into that of window sums: each mean is
    // its sum over a * a, and the response is quadratic in them. For a 3 the factor is 81.
    const double a4 = double(avgWndSize) * avgWndSize * avgWndSize * avgWndSize;
    const Finish fin{true, k, float(double(scale) * a4), 0, nullptr, 0};
    ownStructureSplit(pSrc, srcStep, pDst, dstStep, roi.width, roi.height, borderType, borderValue,
                      ownGeometry(filterType, filterMask, avgWndSize), k8 ? 8827 : 7111, fin, pBuffer);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLVISION_API StatusCode zyliHarrisCornerGetBufferSize(RoiSize roiSize, int32_t filterMask, int32_t avgWndSize, int32_t dataType, int32_t numChannels, int32_t* pBufferSize)
{
    return ownStructureBufferSize(roiSize, filterMask, avgWndSize, dataType, numChannels, pBufferSize);
}

ZYLVISION_API StatusCode zyliLineSuppressionGetBufferSize(RoiSize roiSize, int32_t filterMask, int32_t avgWndSize, int32_t dataType, int32_t numChannels, int32_t* pBufferSize)
{
    return ownStructureBufferSize(roiSize, filterMask, avgWndSize, dataType, numChannels, pBufferSize);
}

ZYLVISION_API StatusCode zyliHarrisCorner_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t filterType, int32_t filterMask, int32_t avgWndSize, float k, float scale, int32_t borderType, float borderValue, uint8_t* pBuffer)
{
    return ownHarris(pSrc, srcStep, pDst, dstStep, roiSize, filterType, filterMask, avgWndSize, k, scale, borderType,
                     borderValue, pBuffer);
}

ZYLVISION_API StatusCode zyliHarrisCorner_8u32f_C1R(const uint8_t* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, int32_t filterType, int32_t filterMask, int32_t avgWndSize, float k, float scale, int32_t borderType, uint8_t borderValue, uint8_t* pBuffer)
{
    return ownHarris(pSrc, srcStep, pDst, dstStep, roiSize, filterType, filterMask, avgWndSize, k, scale, borderType,
                     borderValue, pBuffer);
}

ZYLVISION_API StatusCode zyliLineSuppression_8u_C1R(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pFeature, int32_t featureStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t filterType, int32_t filterMask, int32_t avgWndSize, float threshold, int32_t borderType, uint8_t borderValue, uint8_t* pBuffer)
{
    if (!pSrc || !pDst || !pFeature || !pBuffer)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    // Mirror borders are refused here, unlike in the Harris forms.
    const StatusCode st = ownStructureCheck(filterType, filterMask, borderType, avgWndSize, false);
    if (st != StatusOk)
        return st;
    if (srcStep < 1 || featureStep < 0 || dstStep < 0)
        return StatusBadStep;
    if (pFeature == pDst)
        return StatusInplaceNotSupported;
    const Finish fin{false, 0, 0, threshold, pFeature, featureStep};
    // The budget equals the one the size query uses for 8-bit data, so the buffer must have been
    // sized with that data type.
    ownStructureSplit(pSrc, srcStep, pDst, dstStep, roiSize.width, roiSize.height, borderType, borderValue,
                      ownGeometry(filterType, filterMask, avgWndSize), 8827, fin, pBuffer);
    return StatusOk;
}

} // extern "C"
