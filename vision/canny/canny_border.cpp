// Canny edges of an 8-bit image with the border built inside: 3x3 Sobel or
// Scharr, or 5x5 Sobel derivatives, the L1 or L2 magnitude cut by the low
// threshold, a direction code per pixel in the candidate map, suppression
// one row behind the derivatives (a ring of magnitude rows, not a magnitude
// image) and hysteresis by an edge stack. Regions of fewer than 4 rows take
// their derivatives from the gradient-vector code and their directions
// from the gradient's angle.
#include "zylvision.h"

#include "image/gradient/gradient.h"
#include "vision/canny/canny.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

constexpr int64_t ownRup32(int64_t x)
{
    return (x + 31) & ~int64_t(31);
}

// Offsets from the 32-byte-aligned start of the work buffer. The edge
// stack has room for two words for every pixel, so that no texture can
// outgrow it; the extended source rows and the column sums of one output
// row follow it. Regions below 4 rows lay out their whole-region arrays
// from the start instead. The bordered copy comes after either.
struct BorderLayout {
    int64_t ring, stack, ext, sums;     // the row-pipelined engines (map at 0)
    int64_t sGy, sMag, sStack, sMap;    // the small-image engine (gx at 0)
    int64_t copy, total;
};

BorderLayout ownCannyBorderLayout(int64_t w, int64_t h, int c)
{
    const int64_t r = (c - 1) / 2, p = w + c - 1, q = h + c - 1, d = p * q, rp = ownRup32(p);
    BorderLayout l{};
    l.ring = ownRup32(d);
    l.stack = l.ring + ownRup32(16 * p);
    l.ext = l.stack + ownRup32(8 * d);
    l.sums = l.ext + (2 * r + 2) * rp;
    int64_t end = l.sums + 2 * ownRup32(2 * p);
    if (h < 4) {
        const int64_t n = (w + 2) * (h + 2);
        l.sGy = ownRup32(2 * w * h);
        l.sMag = l.sGy + ownRup32(2 * w * h);
        l.sStack = l.sMag + ownRup32(4 * n);
        l.sMap = l.sStack + ownRup32(8 * w * h);
        end = std::max(end, l.sMap + ownRup32(n));
    }
    l.copy = end;
    l.total = 64 + end + (std::min(w, h) < c ? ownRup32(d) : 0);
    return l;
}

// The source as the engines see it: the region, the border kind (1
// replicate, 6 constant, 0 all in memory) and the sides in memory.
struct BorderSrc {
    const uint8_t* src;
    int64_t step;
    int64_t w, h;
    int kind;
    bool top, bottom, left, right;
    uint8_t value;
    const uint8_t* vrow; // a row of the constant value, w + 2r bytes
};

// Source row yy (from -r to h - 1 + r) with its r columns on either side,
// as a pointer to column -r: memory itself when every pixel of it lies in
// memory, else `slot` filled by the border rule.
template <int R>
const uint8_t* ownExtRow(const BorderSrc& s, int64_t yy, uint8_t* slot)
{
    if ((yy < 0 && !s.top) || (yy >= s.h && !s.bottom)) {
        if (s.kind == 6)
            return s.vrow;
        yy = yy < 0 ? 0 : s.h - 1;
    }
    const uint8_t* row = s.src + yy * s.step;
    if (s.left && s.right)
        return row - R;
    std::memcpy(slot + R, row, size_t(s.w));
    for (int k = 1; k <= R; ++k) {
        slot[R - k] = s.left ? row[-k] : s.kind == 6 ? s.value : row[0];
        slot[R + s.w - 1 + k] = s.right ? row[s.w - 1 + k] : s.kind == 6 ? s.value : row[s.w - 1];
    }
    return slot;
}

// Magnitude and direction code of one pixel; a magnitude that does not
// exceed the low threshold is stored as 0 with code 4.
template <bool L2>
inline void ownMagCode(int32_t gx, int32_t gy, float low, float& mag, uint8_t& code)
{
    const float ax = float(gx < 0 ? -gx : gx), ay = float(gy < 0 ? -gy : gy);
    const float m = L2 ? std::sqrt(std::fma(ax, ax, ay * ay)) : ax + ay;
    const uint8_t k = ay > ax * kCannyTan67 ? 3 : ay < ax * kCannyTan22 ? 1 : (gx ^ gy) < 0 ? 2 : 4;
    const bool keep = m > low;
    mag = keep ? m : 0.0f;
    code = keep ? k : 4;
}

#if defined(__AVX2__)
// Magnitudes and codes of 16 pixels from their derivatives in 16-bit lanes.
template <bool L2>
inline void ownMagCode16(__m256i gx, __m256i gy, __m256 low, float* mag, uint8_t* code)
{
    const __m256i sgn = _mm256_xor_si256(gx, gy);
    gx = _mm256_abs_epi16(gx);
    gy = _mm256_abs_epi16(gy);
    const __m256 t22 = _mm256_set1_ps(kCannyTan22), t67 = _mm256_set1_ps(kCannyTan67);
    __m128i c16[2];
    for (int half = 0; half < 2; ++half) {
        const __m128i ix = half ? _mm256_extracti128_si256(gx, 1) : _mm256_castsi256_si128(gx);
        const __m128i iy = half ? _mm256_extracti128_si256(gy, 1) : _mm256_castsi256_si128(gy);
        const __m128i is = half ? _mm256_extracti128_si256(sgn, 1) : _mm256_castsi256_si128(sgn);
        const __m256 ax = _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(ix));
        const __m256 ay = _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(iy));
        const __m256 m = L2 ? _mm256_sqrt_ps(_mm256_fmadd_ps(ax, ax, _mm256_mul_ps(ay, ay))) : _mm256_add_ps(ax, ay);
        const __m256 c3 = _mm256_cmp_ps(ay, _mm256_mul_ps(ax, t67), _CMP_GT_OQ);
        const __m256 c1 = _mm256_cmp_ps(ay, _mm256_mul_ps(ax, t22), _CMP_LT_OQ);
        const __m256 keep = _mm256_cmp_ps(m, low, _CMP_GT_OQ);
        const __m256i diff = _mm256_srai_epi32(_mm256_cvtepi16_epi32(is), 31);
        __m256i k = _mm256_blendv_epi8(_mm256_set1_epi32(4), _mm256_set1_epi32(2), diff);
        k = _mm256_blendv_epi8(k, _mm256_set1_epi32(1), _mm256_castps_si256(c1));
        k = _mm256_blendv_epi8(k, _mm256_set1_epi32(3), _mm256_castps_si256(c3));
        k = _mm256_blendv_epi8(_mm256_set1_epi32(4), k, _mm256_castps_si256(keep));
        _mm256_storeu_ps(mag + 8 * half, _mm256_and_ps(m, keep));
        c16[half] = _mm_packs_epi32(_mm256_castsi256_si128(k), _mm256_extracti128_si256(k, 1));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(code), _mm_packus_epi16(c16[0], c16[1]));
}

inline __m256i ownLd16(const int16_t* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
#endif

// One output row from its 2R + 1 extended source rows: column sums first
// (smoothing and derivative weights down the window), then the horizontal
// weights. O and C are the 3x3 outer and centre weights.
template <int R, int O, int C, bool L2>
void ownCannyBorderGradRow(const uint8_t* const* rows, int64_t w, int16_t* __restrict vs, int16_t* __restrict vd,
                float* __restrict mag, uint8_t* __restrict code, float low)
{
    const int64_t p = w + 2 * R;
    if constexpr (R == 1) {
        const uint8_t *a = rows[0], *b = rows[1], *c = rows[2];
        for (int64_t x = 0; x < p; ++x) {
            vs[x] = int16_t(O * a[x] + C * b[x] + O * c[x]);
            vd[x] = int16_t(c[x] - a[x]);
        }
        int64_t x = 0;
#if defined(__AVX2__)
        const __m256 lo = _mm256_set1_ps(low);
        const __m256i o = _mm256_set1_epi16(int16_t(O)), cc = _mm256_set1_epi16(int16_t(C));
        for (; x + 16 <= w; x += 16) {
            const __m256i gx = _mm256_sub_epi16(ownLd16(vs + x + 2), ownLd16(vs + x));
            const __m256i gy = _mm256_add_epi16(
                _mm256_mullo_epi16(o, _mm256_add_epi16(ownLd16(vd + x), ownLd16(vd + x + 2))),
                _mm256_mullo_epi16(cc, ownLd16(vd + x + 1)));
            ownMagCode16<L2>(gx, gy, lo, mag + x, code + x);
        }
#endif
        for (; x < w; ++x) {
            const int32_t gx = vs[x + 2] - vs[x];
            const int32_t gy = O * vd[x] + C * vd[x + 1] + O * vd[x + 2];
            ownMagCode<L2>(gx, gy, low, mag[x], code[x]);
        }
    } else {
        const uint8_t *r0 = rows[0], *r1 = rows[1], *r2 = rows[2], *r3 = rows[3], *r4 = rows[4];
        for (int64_t x = 0; x < p; ++x) {
            vs[x] = int16_t(r0[x] + 4 * r1[x] + 6 * r2[x] + 4 * r3[x] + r4[x]);
            vd[x] = int16_t(r4[x] - r0[x] + 2 * (r3[x] - r1[x]));
        }
        int64_t x = 0;
#if defined(__AVX2__)
        const __m256 lo = _mm256_set1_ps(low);
        for (; x + 16 <= w; x += 16) {
            const __m256i gx = _mm256_add_epi16(_mm256_sub_epi16(ownLd16(vs + x + 4), ownLd16(vs + x)),
                                                _mm256_slli_epi16(_mm256_sub_epi16(ownLd16(vs + x + 3), ownLd16(vs + x + 1)), 1));
            const __m256i d1 = _mm256_add_epi16(ownLd16(vd + x + 1), ownLd16(vd + x + 3));
            const __m256i gy = _mm256_add_epi16(
                _mm256_add_epi16(_mm256_add_epi16(ownLd16(vd + x), ownLd16(vd + x + 4)), _mm256_slli_epi16(d1, 2)),
                _mm256_mullo_epi16(_mm256_set1_epi16(6), ownLd16(vd + x + 2)));
            ownMagCode16<L2>(gx, gy, lo, mag + x, code + x);
        }
#endif
        for (; x < w; ++x) {
            const int32_t gx = vs[x + 4] - vs[x] + 2 * (vs[x + 3] - vs[x + 1]);
            const int32_t gy = vd[x] + 4 * vd[x + 1] + 6 * vd[x + 2] + 4 * vd[x + 3] + vd[x + 4];
            ownMagCode<L2>(gx, gy, low, mag[x], code[x]);
        }
    }
}

// Suppression of row y: `code` holds the row's direction codes (map row at
// column 0); kept pixels become 0x80, and those above the high threshold
// are pushed. Along a row or a column a plateau keeps the pixel whose
// left or upper neighbour is lower; diagonally it keeps none.
void ownCannyBorderNmsRow_32f(const float* prev, const float* cur, const float* next, uint8_t* code, int64_t w,
                     int32_t* stack, int64_t& words, float high, int64_t y)
{
    int64_t x = 0;
#if defined(__AVX2__)
    // Eight pixels a step: all four neighbour tests at once, the code picks
    // one; a group without magnitudes costs one comparison.
    const __m256 zero = _mm256_setzero_ps(), hi = _mm256_set1_ps(high);
    for (; x + 8 <= w; x += 8) {
        const __m256 m = _mm256_loadu_ps(cur + x);
        const int any = ~_mm256_movemask_ps(_mm256_cmp_ps(m, zero, _CMP_EQ_OQ)) & 0xFF;
        if (!any)
            continue;
        auto gt = [&](const float* p) { return _mm256_cmp_ps(m, _mm256_loadu_ps(p), _CMP_GT_OQ); };
        auto ge = [&](const float* p) { return _mm256_cmp_ps(m, _mm256_loadu_ps(p), _CMP_GE_OQ); };
        const __m256 t1 = _mm256_and_ps(gt(cur + x - 1), ge(cur + x + 1));
        const __m256 t2 = _mm256_and_ps(gt(prev + x + 1), gt(next + x - 1));
        const __m256 t3 = _mm256_and_ps(gt(prev + x), ge(next + x));
        const __m256 t4 = _mm256_and_ps(gt(prev + x - 1), gt(next + x + 1));
        const __m256i k = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(code + x)));
        __m256 t = _mm256_blendv_ps(t4, t3, _mm256_castsi256_ps(_mm256_cmpeq_epi32(k, _mm256_set1_epi32(3))));
        t = _mm256_blendv_ps(t, t2, _mm256_castsi256_ps(_mm256_cmpeq_epi32(k, _mm256_set1_epi32(2))));
        t = _mm256_blendv_ps(t, t1, _mm256_castsi256_ps(_mm256_cmpeq_epi32(k, _mm256_set1_epi32(1))));
        int keep = _mm256_movemask_ps(t) & any;
        const int seed = _mm256_movemask_ps(_mm256_cmp_ps(m, hi, _CMP_GT_OQ)) & keep;
        while (keep) {
            const int i = __builtin_ctz(unsigned(keep));
            keep &= keep - 1;
            code[x + i] = kCannyCandidate;
            if (seed & (1 << i)) {
                stack[words] = int32_t(y);
                stack[words + 1] = int32_t(x + i);
                words += 2;
            }
        }
    }
#endif
    for (; x < w; ++x) {
        const float m = cur[x];
        if (m == 0.0f)
            continue;
        bool keep;
        switch (code[x]) {
        case 1: keep = m > cur[x - 1] && m >= cur[x + 1]; break;
        case 2: keep = m > prev[x + 1] && m > next[x - 1]; break;
        case 3: keep = m > prev[x] && m >= next[x]; break;
        default: keep = m > prev[x - 1] && m > next[x + 1]; break;
        }
        if (!keep)
            continue;
        code[x] = kCannyCandidate;
        if (m > high) {
            stack[words] = int32_t(y);
            stack[words + 1] = int32_t(x);
            words += 2;
        }
    }
}

// Clears the destination, marks the seeds and grows them.
void ownCannyBorderTrace_32s(const uint8_t* map, int64_t w, int64_t h, int32_t* stack, int64_t words, uint8_t* dst,
                    int64_t dstStep)
{
    owncvClearMask(dst, dstStep, w, h);
    for (int64_t i = 0; i < words; i += 2)
        dst[int64_t(stack[i]) * dstStep + stack[i + 1]] = 255;
    ownCannyTraceEdges(map, w, stack, words, dst, dstStep);
}

struct BorderRun {
    BorderSrc s;
    uint8_t* dst;
    int64_t dstStep;
    int filter, norm;
    float low, high;
};

template <int R, int O, int C, bool L2>
void ownCannyBorderRows(const BorderRun& run, uint8_t* a, const BorderLayout& l)
{
    const int64_t w = run.s.w, h = run.s.h, ms = w + 2, p = w + 2 * R, rp = ownRup32(p);
    uint8_t* map = a;
    float* ring = reinterpret_cast<float*>(a + l.ring);
    int32_t* stack = reinterpret_cast<int32_t*>(a + l.stack);
    uint8_t* ext = a + l.ext;
    int16_t* vs = reinterpret_cast<int16_t*>(a + l.sums);
    int16_t* vd = reinterpret_cast<int16_t*>(a + l.sums + ownRup32(2 * p));
    // Every code of the region is written by its row; only the frame needs
    // its zeros.
    std::memset(map, 0, size_t(ms));
    std::memset(map + (h + 1) * ms, 0, size_t(ms));
    for (int64_t y = 1; y <= h; ++y)
        map[y * ms] = map[y * ms + w + 1] = 0;
    std::memset(ring, 0, size_t(16 * ms));
    BorderSrc s = run.s;
    if (s.kind == 6 && !(s.top && s.bottom)) {
        std::memset(ext + (2 * R + 1) * rp, s.value, size_t(p));
        s.vrow = ext + (2 * R + 1) * rp;
    }
    // Rows y - 1, y, y + 1 in three ring rows; the fourth stays zero.
    float* rows[3] = {ring + 1, ring + ms + 1, ring + 2 * ms + 1};
    const float* zero = ring + 3 * ms + 1;
    constexpr int K = 2 * R + 1;
    const uint8_t* win[K];
    for (int64_t yy = -R; yy < R; ++yy)
        win[yy + R + 1] = ownExtRow<R>(s, yy, ext + ((yy + K) % K) * rp);
    auto produce = [&](int64_t y) {
        for (int k = 0; k + 1 < K; ++k)
            win[k] = win[k + 1];
        win[K - 1] = ownExtRow<R>(s, y + R, ext + ((y + R) % K) * rp);
        ownCannyBorderGradRow<R, O, C, L2>(win, w, vs, vd, rows[y % 3], map + (y + 1) * ms + 1, run.low);
    };
    int64_t words = 0;
    produce(0);
    for (int64_t y = 0; y < h; ++y) {
        const float* next = zero;
        if (y + 1 < h) {
            produce(y + 1);
            next = rows[(y + 1) % 3];
        }
        const float* prev = y > 0 ? rows[(y - 1) % 3] : zero;
        ownCannyBorderNmsRow_32f(prev, rows[y % 3], next, map + (y + 1) * ms + 1, w, stack, words, run.high, y);
    }
    ownCannyBorderTrace_32s(map, w, h, stack, words, run.dst, run.dstStep);
}

// Regions of 1 to 3 rows: whole-region derivatives from the gradient-vector
// code, directions from the angle of the gradient folded into [0, pi].
void ownCannyBorderSmall_8u(const BorderRun& run, int word, int mask, uint8_t* a, const BorderLayout& l)
{
    const int64_t w = run.s.w, h = run.s.h, ms = w + 2;
    int16_t* gx = reinterpret_cast<int16_t*>(a);
    int16_t* gy = reinterpret_cast<int16_t*>(a + l.sGy);
    float* mag = reinterpret_cast<float*>(a + l.sMag);
    int32_t* stack = reinterpret_cast<int32_t*>(a + l.sStack);
    uint8_t* map = a + l.sMap;
    // Right minus left for both filters, rows below minus rows above.
    static constexpr DerivMask kSobel3x{3, {-1, 0, 1}, {1, 2, 1}}, kSobel3y{3, {1, 2, 1}, {-1, 0, 1}};
    static constexpr DerivMask kScharrx{3, {-1, 0, 1}, {3, 10, 3}}, kScharry{3, {3, 10, 3}, {-1, 0, 1}};
    static constexpr DerivMask kSobel5x{5, {-1, -2, 0, 2, 1}, {1, 4, 6, 4, 1}};
    static constexpr DerivMask kSobel5y{5, {1, 4, 6, 4, 1}, {-1, -2, 0, 2, 1}};
    const uint8_t value = run.s.value;
    const GradientCall g{run.s.src, run.s.step, gx, gy, nullptr, nullptr, 2 * w, 2 * w, 0, 0, w, h, 1,
                         run.norm,  word,       &value, false};
    if (mask == MaskSize5x5)
        ownGradient_8u16s(g, kSobel5x, kSobel5y);
    else if (run.filter == 5)
        ownGradient_8u16s(g, kScharrx, kScharry);
    else
        ownGradient_8u16s(g, kSobel3x, kSobel3y);
    std::memset(mag, 0, size_t(4 * ms * (h + 2)));
    std::memset(map, 0, size_t(ms * (h + 2)));
    constexpr float b1 = 0.39269909262657166f, b3 = 1.1780972480773926f, b5 = 1.9634954929351807f,
                    b7 = 2.7488937377929688f;
    for (int64_t y = 0; y < h; ++y)
        for (int64_t x = 0; x < w; ++x) {
            const int32_t dx = gx[y * w + x], dy = gy[y * w + x];
            const float fx = float(dx), fy = float(dy);
            float m;
            if (run.norm == 2)
                m = float(std::fabs(double(dx)) + std::fabs(double(dy)));
            else
                m = float(std::sqrt(double(std::fma(fy, fy, fx * fx))));
            mag[(y + 1) * ms + x + 1] = run.low < m ? m : 0.0f;
            float t = float(std::atan2(double(dy), double(dx)));
            if (t < 0)
                t = t + 3.1415927410125732f;
            map[(y + 1) * ms + x + 1] = t < b1 ? 1 : t <= b3 ? 4 : t < b5 ? 3 : t <= b7 ? 2 : 1;
        }
    int64_t words = 0;
    for (int64_t y = 0; y < h; ++y) {
        const float* cur = mag + (y + 1) * ms + 1;
        ownCannyBorderNmsRow_32f(cur - ms, cur, cur + ms, map + (y + 1) * ms + 1, w, stack, words, run.high, y);
    }
    ownCannyBorderTrace_32s(map, w, h, stack, words, run.dst, run.dstStep);
}

// The bordered copy of a region smaller than the mask: the region with the
// sides in memory, framed by r pixels on every side, step w + 2r.
void ownBorderCopy(const BorderSrc& s, int r, uint8_t* copy)
{
    const int64_t p = s.w + 2 * r, q = s.h + 2 * r;
    const uint8_t* src = s.src - (s.top ? r * s.step : 0) - (s.left ? r : 0);
    const int64_t sw = s.w + (s.left ? r : 0) + (s.right ? r : 0);
    const int64_t sh = s.h + (s.top ? r : 0) + (s.bottom ? r : 0);
    const int64_t top = s.top ? 0 : r, left = s.left ? 0 : r;
    for (int64_t j = 0; j < q; ++j) {
        const int64_t sy = j - top;
        const bool rowIn = sy >= 0 && sy < sh;
        const uint8_t* row = src + std::clamp<int64_t>(sy, 0, sh - 1) * s.step;
        for (int64_t i = 0; i < p; ++i) {
            const int64_t sx = i - left;
            const bool in = rowIn && sx >= 0 && sx < sw;
            copy[j * p + i] = in || s.kind != 6 ? row[std::clamp<int64_t>(sx, 0, sw - 1)] : s.value;
        }
    }
}

} // namespace

extern "C" {

ZYLVISION_API StatusCode zyliCannyBorderGetSize(RoiSize roiSize, int32_t filterType, MaskSizeCode maskSize, int32_t normType, int32_t* pBufferSize)
{
    (void)filterType;
    (void)normType;
    if (!pBufferSize)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    if (maskSize != MaskSize3x3 && maskSize != MaskSize5x5)
        return StatusBadMaskSize;
    const int64_t s = ownCannyBorderLayout(roiSize.width, roiSize.height, maskSize == MaskSize3x3 ? 3 : 5).total;
    if (s > 0x7FFFFFFF)
        return StatusSizeOverflow;
    *pBufferSize = int32_t(s);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliCannyBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t filterType, MaskSizeCode maskSize, BorderKind borderType, uint8_t borderValue, float lowThreshold, float highThreshold, int32_t normType, uint8_t* pBuffer)
{
    if (filterType == 5 && maskSize == MaskSize5x5)
        return StatusBadMaskSize;
    if (maskSize != MaskSize3x3 && maskSize != MaskSize5x5)
        return StatusBadMaskSize;
    if (!pSrc || !pDst || !pBuffer)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    if (filterType != 2 && filterType != 5)
        return StatusBadArgument;
    if ((normType != 2 && normType != 4) || lowThreshold < 0 || lowThreshold > highThreshold)
        return StatusBadArgument;
    if (uint32_t(borderType) > 0xFF)
        return StatusBadBorderType;
    const int kind = borderType & 0xF;
    if (borderType != 0xF0 && kind != 1 && kind != 6)
        return StatusBadBorderType;
    const int c = maskSize == MaskSize3x3 ? 3 : 5, r = (c - 1) / 2;
    const int64_t w = roiSize.width, h = roiSize.height;
    const bool copy = std::min(w, h) < c && (borderType & 0xF0) != 0xF0;
    // The copy and the gradient-vector code refuse a source step below 1.
    if (srcStep < 1 && (copy || h < 4))
        return StatusBadStep;
    const BorderLayout l = ownCannyBorderLayout(w, h, c);
    uint8_t* a = owncvAlign32(pBuffer);
    BorderRun run{{pSrc, srcStep, w, h, kind, (borderType & 0x10) != 0, (borderType & 0x20) != 0,
                   (borderType & 0x40) != 0, (borderType & 0x80) != 0, borderValue, nullptr},
                  pDst, dstStep, filterType, normType, lowThreshold, highThreshold};
    int word = borderType;
    if (copy) {
        uint8_t* cp = a + l.copy;
        ownBorderCopy(run.s, r, cp);
        const int64_t p = w + 2 * r;
        run.s.src = cp + r * p + r;
        run.s.step = p;
        run.s.kind = 0;
        run.s.top = run.s.bottom = run.s.left = run.s.right = true;
        word = 0xF0;
    }
    const bool l2 = normType == 4;
    if (h < 4)
        ownCannyBorderSmall_8u(run, word, maskSize, a, l);
    else if (c == 5)
        l2 ? ownCannyBorderRows<2, 0, 0, true>(run, a, l) : ownCannyBorderRows<2, 0, 0, false>(run, a, l);
    else if (filterType == 5)
        l2 ? ownCannyBorderRows<1, 3, 10, true>(run, a, l) : ownCannyBorderRows<1, 3, 10, false>(run, a, l);
    else
        l2 ? ownCannyBorderRows<1, 1, 2, true>(run, a, l) : ownCannyBorderRows<1, 1, 2, false>(run, a, l);
    return StatusOk;
}

} // extern "C"
