// Bayer images to RGB: bilinear over mirrored neighbours in the two-pixel
// band along the image edges, and inside it green along the direction of the
// smaller same-colour difference.
#include "zylcolor.h"

#include "color/demosaic/bayer.h"
#include "image/frame/roi.h"

#include <algorithm>
#include <cstdlib>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

using namespace cc;

// One inner pixel: green along the direction of the smaller same-colour
// difference, the other colours from the nearest four of theirs.
template <class T>
inline void ownccCFAInnerPixel(const T* p, int64_t st, int c, bool redRow, T* d)
{
    const uint32_t hm = (uint32_t(p[-1]) + p[1] + 1) >> 1;
    const uint32_t vm = (uint32_t(p[-st]) + p[st] + 1) >> 1;
    uint32_t r, g, b;
    if (c == kGreen) {
        g = p[0];
        if (redRow)
            r = hm, b = vm;
        else
            r = vm, b = hm;
    } else {
        const uint32_t dm = (uint32_t(p[-st - 1]) + p[-st + 1] + p[st - 1] + p[st + 1] + 2) >> 2;
        const uint32_t qm = (uint32_t(p[-1]) + p[1] + p[-st] + p[st] + 2) >> 2;
        const uint32_t dv = uint32_t(std::abs(int32_t(p[-2 * st]) - int32_t(p[2 * st])));
        const uint32_t dh = uint32_t(std::abs(int32_t(p[-2]) - int32_t(p[2])));
        g = dv > dh ? hm : dh > dv ? vm : qm;
        if (c == kRed)
            r = p[0], b = dm;
        else
            r = dm, b = p[0];
    }
    d[0] = T(r);
    d[1] = T(g);
    d[2] = T(b);
}

#if defined(__AVX2__)
// Sample-width operations of the vector rows: 32 bytes of samples a vector.
template <class T>
struct CfaLanes;
template <>
struct CfaLanes<uint8_t> {
    static __m256i avg(__m256i a, __m256i b) { return _mm256_avg_epu8(a, b); }
    static __m256i max(__m256i a, __m256i b) { return _mm256_max_epu8(a, b); }
    static __m256i min(__m256i a, __m256i b) { return _mm256_min_epu8(a, b); }
    static __m256i add(__m256i a, __m256i b) { return _mm256_add_epi8(a, b); }
    static __m256i sub(__m256i a, __m256i b) { return _mm256_sub_epi8(a, b); }
    static __m256i eq(__m256i a, __m256i b) { return _mm256_cmpeq_epi8(a, b); }
    static __m256i one() { return _mm256_set1_epi8(1); }
    // Every sample of the even (first, third, ...) elements.
    static __m256i even() { return _mm256_set1_epi16(0x00FF); }
};
template <>
struct CfaLanes<uint16_t> {
    static __m256i avg(__m256i a, __m256i b) { return _mm256_avg_epu16(a, b); }
    static __m256i max(__m256i a, __m256i b) { return _mm256_max_epu16(a, b); }
    static __m256i min(__m256i a, __m256i b) { return _mm256_min_epu16(a, b); }
    static __m256i add(__m256i a, __m256i b) { return _mm256_add_epi16(a, b); }
    static __m256i sub(__m256i a, __m256i b) { return _mm256_sub_epi16(a, b); }
    static __m256i eq(__m256i a, __m256i b) { return _mm256_cmpeq_epi16(a, b); }
    static __m256i one() { return _mm256_set1_epi16(1); }
    static __m256i even() { return _mm256_set1_epi32(0x0000FFFF); }
};

// (a + b + c + d + 2) >> 2 without a wider sample: from the halved pair sums
// h1, h2 and their dropped bits l1, l2, the sum is 2 (h1 + h2) + l1 + l2 + 2,
// whose quarter is (h1 + h2 + 1) >> 1, plus one where both bits are set and
// h1 + h2 is even.
template <class T>
inline __m256i ownCfaQuarter(__m256i a, __m256i b, __m256i c, __m256i d)
{
    using L = CfaLanes<T>;
    const __m256i one = L::one();
    const __m256i xab = _mm256_xor_si256(a, b), xcd = _mm256_xor_si256(c, d);
    const __m256i h1 = L::sub(L::avg(a, b), _mm256_and_si256(xab, one));
    const __m256i h2 = L::sub(L::avg(c, d), _mm256_and_si256(xcd, one));
    const __m256i fix = _mm256_and_si256(_mm256_andnot_si256(_mm256_xor_si256(h1, h2), _mm256_and_si256(xab, xcd)), one);
    return L::add(L::avg(h1, h2), fix);
}

// Byte picks that interleave three channel vectors into pixels within each
// 16-byte half: kPick[k][c] gathers channel c's bytes of the k-th 16 output
// bytes (0x80 elsewhere).
template <class T>
struct CfaPicks {
    alignas(32) int8_t v[3][3][32];
    constexpr CfaPicks() : v{}
    {
        constexpr int e = int(sizeof(T));
        for (int k = 0; k < 3; ++k)
            for (int c = 0; c < 3; ++c)
                for (int i = 0; i < 32; ++i) {
                    const int j = 16 * k + (i & 15), pix = j / (3 * e), ch = (j / e) % 3, byte = j % e;
                    v[k][c][i] = int8_t(ch == c ? pix * e + byte : 0x80);
                }
    }
};
template <class T>
inline constexpr CfaPicks<T> kCfaPicks{};

// Writes 32 bytes of samples of each channel as interleaved pixels.
template <class T>
inline void ownCfaStore3(T* d, __m256i r, __m256i g, __m256i b)
{
    const auto& m = kCfaPicks<T>.v;
    __m256i o[3];
    for (int k = 0; k < 3; ++k) {
        const __m256i mr = _mm256_load_si256(reinterpret_cast<const __m256i*>(m[k][0]));
        const __m256i mg = _mm256_load_si256(reinterpret_cast<const __m256i*>(m[k][1]));
        const __m256i mb = _mm256_load_si256(reinterpret_cast<const __m256i*>(m[k][2]));
        o[k] = _mm256_or_si256(_mm256_or_si256(_mm256_shuffle_epi8(r, mr), _mm256_shuffle_epi8(g, mg)),
                               _mm256_shuffle_epi8(b, mb));
    }
    // Each half holds 48 bytes of its own pixels: the low halves first.
    auto* q = reinterpret_cast<__m256i*>(d);
    _mm256_storeu_si256(q, _mm256_permute2x128_si256(o[0], o[1], 0x20));
    _mm256_storeu_si256(q + 1, _mm256_permute2x128_si256(o[2], o[0], 0x30));
    _mm256_storeu_si256(q + 2, _mm256_permute2x128_si256(o[1], o[2], 0x31));
}

// Pixels [0, n) of a row run in vectors of 32 bytes of samples, the same
// terms as the pixel rules: up, down and up2, down2 are the rows one and two
// above and below (the band rows' green means all four axial neighbours and
// reads no second rows). A run of at least one vector ends with one that
// overlaps its predecessor (it writes the same values again). Gives the
// pixels done.
template <class T, bool kBand>
int64_t ownccCFARowVec(const T* s, const T* up, const T* down, const T* up2, const T* down2, int64_t n, bool firstGreen,
                       bool redRow, T* d)
{
    using L = CfaLanes<T>;
    constexpr int64_t kN = 32 / int64_t(sizeof(T));
    auto ld = [](const T* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); };
    if (n < kN)
        return 0;
    const __m256i evenGreen = firstGreen ? L::even() : _mm256_xor_si256(L::even(), _mm256_set1_epi8(-1));
    const __m256i oddGreen = _mm256_xor_si256(evenGreen, _mm256_set1_epi8(-1));
    for (int64_t x = 0; x < n;) {
        if (x + kN > n)
            x = n - kN;
        const __m256i green = x & 1 ? oddGreen : evenGreen;
        const T* p = s + x;
        const __m256i c = ld(p), l = ld(p - 1), r = ld(p + 1), u = ld(up + x), dn = ld(down + x);
        const __m256i hm = L::avg(l, r), vm = L::avg(u, dn);
        const __m256i qm = ownCfaQuarter<T>(l, r, u, dn);
        const __m256i dm = ownCfaQuarter<T>(ld(up + x - 1), ld(up + x + 1), ld(down + x - 1), ld(down + x + 1));
        __m256i gs = qm;
        if constexpr (!kBand) {
            const __m256i u2 = ld(up2 + x), d2 = ld(down2 + x), l2 = ld(p - 2), r2 = ld(p + 2);
            const __m256i dv = L::sub(L::max(u2, d2), L::min(u2, d2)), dh = L::sub(L::max(l2, r2), L::min(l2, r2));
            const __m256i top = L::max(dv, dh);
            // dv <= dh: the vertical (or, on a tie, the four-way) mean; dv >
            // dh: the horizontal one.
            const __m256i t = _mm256_blendv_epi8(vm, qm, L::eq(top, dv));
            gs = _mm256_blendv_epi8(hm, t, L::eq(top, dh));
        }
        const __m256i gOut = _mm256_blendv_epi8(gs, c, green);
        const __m256i own = _mm256_blendv_epi8(c, hm, green), other = _mm256_blendv_epi8(dm, vm, green);
        if (redRow)
            ownCfaStore3<T>(d + 3 * x, own, gOut, other);
        else
            ownCfaStore3<T>(d + 3 * x, other, gOut, own);
        x += kN;
    }
    return n;
}
#endif

// The inner area of one phase (the cell code at the area's first pixel):
// reads two rows and columns around the area, writes width x 3 samples a row.
template <class T, int kCode>
void ownccCFAToRGBInner(const T* src, int64_t srcStep, int64_t w, int64_t h, T* dst, int64_t dstStep)
{
    for (int64_t y = 0; y < h; ++y) {
        const T* s = src + y * srcStep;
        T* d = dst + y * dstStep;
        const bool redRow = ownBayerColour(kCode, 0, y) == kRed || ownBayerColour(kCode, 1, y) == kRed;
        int64_t x = 0;
#if defined(__AVX2__)
        x = ownccCFARowVec<T, false>(s, s - srcStep, s + srcStep, s - 2 * srcStep, s + 2 * srcStep, w,
                                     ownBayerColour(kCode, 0, y) == kGreen, redRow, d);
#endif
        for (; x < w; ++x)
            ownccCFAInnerPixel<T>(s + x, srcStep, ownBayerColour(kCode, x, y), redRow, d + 3 * x);
    }
}

template <class T>
using InnerFn = void (*)(const T*, int64_t, int64_t, int64_t, T*, int64_t);

// Bilinear at one band pixel, neighbours beyond the image mirrored without
// repeating the edge pixel.
template <class T>
void ownccCFAToRGBBandPixel(const T* src, int64_t srcStep, int64_t W, int64_t H, int code, int64_t X, int64_t Y, T* out)
{
    auto mx = [W](int64_t x) { return x < 0 ? -x : x >= W ? 2 * (W - 1) - x : x; };
    auto my = [H](int64_t y) { return y < 0 ? -y : y >= H ? 2 * (H - 1) - y : y; };
    auto at = [&](int64_t dx, int64_t dy) -> uint32_t { return src[my(Y + dy) * srcStep + mx(X + dx)]; };
    const int c = ownBayerColour(code, X, Y);
    const uint32_t self = at(0, 0);
    uint32_t r, g, b;
    if (c == kGreen) {
        const uint32_t hm = (at(-1, 0) + at(1, 0) + 1) >> 1, vm = (at(0, -1) + at(0, 1) + 1) >> 1;
        g = self;
        if (ownRowColour(code, X, Y) == kRed)
            r = hm, b = vm;
        else
            r = vm, b = hm;
    } else {
        const uint32_t axial = (at(0, -1) + at(0, 1) + at(-1, 0) + at(1, 0) + 2) >> 2;
        const uint32_t diag = (at(-1, -1) + at(1, -1) + at(-1, 1) + at(1, 1) + 2) >> 2;
        g = axial;
        if (c == kRed)
            r = self, b = diag;
        else
            r = diag, b = self;
    }
    out[0] = T(r);
    out[1] = T(g);
    out[2] = T(b);
}

template <class T>
StatusCode ownccCFAToRGB(const T* pSrc, RoiRect srcRoi, RoiSize srcSize, int32_t srcStep, T* pDst, int32_t dstStep,
                         int32_t grid)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (srcSize.width < 2 || srcSize.height < 2)
        return StatusBadSize;
    if (uint32_t(grid) > 3u)
        return StatusBadArgument;
    // A region that does not start inside the image, or is empty, has no
    // pixel to convert.
    if (srcRoi.x < 0 || srcRoi.y < 0 || srcRoi.x >= srcSize.width || srcRoi.y >= srcSize.height || srcRoi.width < 1 ||
        srcRoi.height < 1)
        return StatusBadSize;
    const int64_t W = srcSize.width, H = srcSize.height, x = srcRoi.x, y = srcRoi.y;
    const int64_t w = std::min<int64_t>(srcRoi.width, W - x), h = std::min<int64_t>(srcRoi.height, H - y);
    // Steps in whole elements, rounded toward zero: an odd upward step then
    // keeps every row inside the caller's image.
    const int64_t ss = int64_t(srcStep) / int64_t(sizeof(T)), ds = int64_t(dstStep) / int64_t(sizeof(T));
    const int64_t cx0 = std::max<int64_t>(x, 2), cx1 = std::min<int64_t>(x + w - 1, W - 3);
    const int64_t cy0 = std::max<int64_t>(y, 2), cy1 = std::min<int64_t>(y + h - 1, H - 3);
    // The band: every region pixel outside the inner columns or rows.
    for (int64_t Y = y; Y < y + h; ++Y) {
        const bool bandRow = Y < 2 || Y > H - 3;
        // Columns [a, b) left to others: on inner rows the inner kernel's, on
        // band rows a vector run over those whose neighbours are all inside.
        int64_t a = std::max<int64_t>(x, 2), b = std::min<int64_t>(x + w, W - 2);
        if (bandRow) {
            a = std::max<int64_t>(x, 1);
            b = a;
#if defined(__AVX2__)
            const int64_t e = std::min<int64_t>(x + w, W - 1);
            if (e > a) {
                const T* s = pSrc + Y * ss;
                const int64_t up = Y == 0 ? 1 : Y - 1, dn = Y == H - 1 ? H - 2 : Y + 1;
                const bool redRow = ownBayerColour(grid, 0, Y) == kRed || ownBayerColour(grid, 1, Y) == kRed;
                b = a + ownccCFARowVec<T, true>(s + a, pSrc + up * ss + a, pSrc + dn * ss + a, nullptr, nullptr, e - a,
                                                ownBayerColour(grid, a, Y) == kGreen, redRow,
                                                pDst + (Y - y) * ds + 3 * (a - x));
            }
#endif
        }
        for (int64_t X = x; X < x + w; ++X) {
            if (X >= a && X < b) {
                X = b - 1;
                continue;
            }
            ownccCFAToRGBBandPixel(pSrc, ss, W, H, grid, X, Y, pDst + (Y - y) * ds + 3 * (X - x));
        }
    }
    if (cx1 >= cx0 && cy1 >= cy0) {
        static constexpr InnerFn<T> kInner[4] = {ownccCFAToRGBInner<T, 0>, ownccCFAToRGBInner<T, 1>,
                                                 ownccCFAToRGBInner<T, 2>, ownccCFAToRGBInner<T, 3>};
        kInner[ownBayerShift(grid, cx0, cy0)](pSrc + cy0 * ss + cx0, ss, cx1 - cx0 + 1, cy1 - cy0 + 1,
                                              pDst + (cy0 - y) * ds + 3 * (cx0 - x), ds);
    }
    return StatusOk;
}

} // namespace

extern "C" {

ZYLCOLOR_API StatusCode zyliCFAToRGB_8u_C1C3R(const uint8_t* pSrc, RoiRect srcRoi, RoiSize srcSize, int32_t srcStep, uint8_t* pDst, int32_t dstStep, int32_t grid, int32_t interpolation)
{
    (void)interpolation;
    return ownccCFAToRGB(pSrc, srcRoi, srcSize, srcStep, pDst, dstStep, grid);
}
ZYLCOLOR_API StatusCode zyliCFAToRGB_16u_C1C3R(const uint16_t* pSrc, RoiRect srcRoi, RoiSize srcSize, int32_t srcStep, uint16_t* pDst, int32_t dstStep, int32_t grid, int32_t interpolation)
{
    (void)interpolation;
    return ownccCFAToRGB(pSrc, srcRoi, srcSize, srcStep, pDst, dstStep, grid);
}

} // extern "C"
