// Minimum and maximum of one channel with the first location of each, over
// a mask or every pixel.
//
// No location is carried per pixel: the walk keeps the running extremes and
// the row in which each last strictly changed, then searches that row for
// the first pixel that holds the extreme. The unmasked forms hand one-sided
// requests and value-only requests to the image statistics.
#include "vision/frame/frame.h"

#include "zylimage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

// Starting value of a running minimum and filler for unselected pixels: no value of T is greater,
// so folding it in changes nothing. Float takes infinity because a row holding nothing but
// +infinity would otherwise end at the largest finite float, a value that occurs nowhere in the
// row and that the later search could not find.
template <class T>
constexpr T typeMax()
{
    if constexpr (std::is_same_v<T, float>)
        return std::numeric_limits<float>::infinity();
    else
        return std::numeric_limits<T>::max();
}

// Counterpart for the running maximum. Float needs its own branch, since
// numeric_limits<float>::min() is the smallest positive normal number and not the lowest value.
// T(0) is the lowest value for the unsigned types used here; a signed T would need another branch.
template <class T>
constexpr T typeMin()
{
    if constexpr (std::is_same_v<T, float>)
        return -std::numeric_limits<float>::infinity();
    else
        return T(0);
}

// One channel of an image together with its optional mask. row() adds the channel offset once, so
// code that holds a row pointer reads pixel x as r[x * C]. With C = 3 and coi = 1 the pixels 0, 1,
// 2 are the elements 1, 4, 7 of the row.
template <class T, int C>
struct Rows {
    const T* src;
    int32_t step;
    const uint8_t* mask;  // null: every pixel
    int32_t maskStep;
    // Zero-based here, while the exports take 1 to 3; masked() and unmasked() subtract the one.
    int coi;
    int64_t w, h;

    const T* row(int64_t y) const { return owncvRow(src, step, y) + coi; }
    const uint8_t* mrow(int64_t y) const { return mask ? owncvRow(mask, maskStep, y) : nullptr; }
};

// Result of walk(). Both extremes are floats for every T, which loses nothing for 8-bit and 16-bit
// values. When nothing was selected, the values and the locations are all zero.
struct Extremes {
    float mn, mx;
    PixelPoint minAt, maxAt;
    bool any;       // a pixel was examined
    int64_t y0, x0; // the first examined pixel
};

// The smallest and largest selected value of one row; false when the row
// selects nothing. Unselected pixels take the values that change neither
// extreme, without a branch.
template <class T, int C>
bool rowExtremes(const T* r, const uint8_t* m, int64_t w, T* lo, T* hi)
{
    // Neutral starts: they come back unchanged when the row selects nothing or holds only NaN, so
    // walk() sees no strict improvement in such a row.
    T a = typeMax<T>(), b = typeMin<T>();
    uint32_t any = 0;
    if (m) {
        if constexpr (std::is_same_v<T, float>) {
            int64_t x = 0;
#if defined(__AVX2__)
            if constexpr (C == 1) {
                // Eight lanes; min and max of (v, lane) are the comparisons
                // above, lane by lane.
                const __m256 hiInf = _mm256_set1_ps(typeMax<T>()), loInf = _mm256_set1_ps(typeMin<T>());
                __m256 A = hiInf, B = loInf;
                __m256i seen = _mm256_setzero_si256();
                // Whole groups of eight only; x stays where the loop stops and the scalar loop
                // below goes on from there. With w = 21 the lanes take pixels 0 to 15 and the
                // scalar loop takes 16 to 20. The load reads adjacent floats, which are
                // neighbouring pixels only when C is 1.
                for (; x + 8 <= w; x += 8) {
                    uint64_t mb;
                    std::memcpy(&mb, m + x, 8);
                    // Each mask byte is widened to 32 bits, so that it lines up with the float
                    // lane of its pixel.
                    const __m256i m32 = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(int64_t(mb)));
                    // All ones where the mask byte is zero. The blends below take the infinity in
                    // those lanes and the pixel in the others.
                    const __m256 off = _mm256_castsi256_ps(_mm256_cmpeq_epi32(m32, _mm256_setzero_si256()));
                    const __m256 v = _mm256_loadu_ps(r + x);
                    // The operand order matters: _mm256_min_ps and _mm256_max_ps return the second
                    // operand when either one is NaN. With the lane second, a NaN pixel leaves the
                    // lane as it was; swapped, the NaN would enter the lane.
                    A = _mm256_min_ps(_mm256_blendv_ps(v, hiInf, off), A);
                    B = _mm256_max_ps(_mm256_blendv_ps(v, loInf, off), B);
                    // Collects the mask bytes apart from the values, because a lane still at
                    // infinity does not tell whether its pixels were unselected, NaN or truly
                    // infinite.
                    seen = _mm256_or_si256(seen, m32);
                }
                alignas(32) float la[8], lb[8];
                alignas(32) uint32_t ls[8];
                _mm256_store_ps(la, A);
                _mm256_store_ps(lb, B);
                _mm256_store_si256(reinterpret_cast<__m256i*>(ls), seen);
                for (int i = 0; i < 8; ++i) {
                    a = la[i] < a ? la[i] : a;
                    b = lb[i] > b ? lb[i] : b;
                    any |= ls[i];
                }
            }
#endif
            for (; x < w; ++x) {
                const bool on = m[x] != 0;
                // Floats cannot be neutralised with bit masks as the integers are below, so each
                // side picks its own filler. A NaN pixel fails both comparisons that follow and
                // leaves a and b alone.
                const float l = owncvPick(on, r[x * C], typeMax<T>()), h = owncvPick(on, r[x * C], typeMin<T>());
                a = l < a ? l : a;
                b = h > b ? h : b;
                any |= m[x];
            }
        } else {
            for (int64_t x = 0; x < w; ++x) {
                // All ones for a selected pixel, zero otherwise, whatever nonzero value the mask
                // byte has. For 8 bits and v = 90, a selected pixel gives 90 | 0 = 90 and 90 & 255
                // = 90; an unselected one gives 90 | 255 = 255 for the minimum and 90 & 0 = 0 for
                // the maximum.
                const T mk = T(0) - T(m[x] != 0);
                const T v = r[x * C];
                a = std::min(a, T(v | T(~mk)));
                b = std::max(b, T(v & mk));
                any |= m[x];
            }
        }
    } else if constexpr (std::is_same_v<T, float>) {
        int64_t x = 0;
#if defined(__AVX2__)
        if constexpr (C == 1) {
            // The lanes start at the same neutral values as a and b, so a row of fewer than eight
            // pixels passes through the fold below unchanged.
            __m256 A = _mm256_set1_ps(a), B = _mm256_set1_ps(b);
            for (; x + 8 <= w; x += 8) {
                const __m256 v = _mm256_loadu_ps(r + x);
                // Pixel first and lane second, as in the masked loop, so that a NaN pixel is
                // passed over.
                A = _mm256_min_ps(v, A);
                B = _mm256_max_ps(v, B);
            }
            alignas(32) float la[8], lb[8];
            _mm256_store_ps(la, A);
            _mm256_store_ps(lb, B);
            for (int i = 0; i < 8; ++i) {
                a = la[i] < a ? la[i] : a;
                b = lb[i] > b ? lb[i] : b;
            }
        }
#endif
        for (; x < w; ++x) {
            const float v = r[x * C];
            a = v < a ? v : a;
            b = v > b ? v : b;
        }
        // Without a mask every pixel counts as examined, and checks() has ensured a width of at
        // least 1.
        any = 1;
    } else {
        for (int64_t x = 0; x < w; ++x) {
            const T v = r[x * C];
            a = v < a ? v : a;
            b = v > b ? v : b;
        }
        any = 1;
    }
    *lo = a;
    *hi = b;
    // True means that a pixel was selected, not that a number was found: a row of selected NaN
    // returns true with both outputs still at their infinities.
    return any != 0;
}

// The lowest selected column of row r holding v, or `none`.
template <class T, int C>
int64_t firstEqual(const T* r, const uint8_t* m, int64_t w, T v, int64_t none)
{
    // The mask is tested again because an unselected pixel may hold the same value. For v = 7, row
    // 7 3 7 and mask 0 1 1 the answer is column 2. A NaN pixel equals nothing and is never
    // returned.
    for (int64_t x = 0; x < w; ++x)
        if ((!m || m[x]) && r[x * C] == v)
            return x;
    return none;
}

// The walk of every form: rows from the first examined one, strict
// improvements noting the row, then the search of the two noted rows.
template <class T, int C>
Extremes walk(const Rows<T, C>& R)
{
    // This all-zero result is what an empty selection returns; masked() relies on the zero
    // locations to recognise that case.
    Extremes e{0.0f, 0.0f, {0, 0}, {0, 0}, false, 0, 0};
    int64_t y0 = 0, x0 = 0;
    if (R.mask) {
        bool found = false;
        // Finds the first selected pixel in row order. The break leaves x0 at its column, but the
        // outer loop still increments y0 before it tests found, hence the decrement after the
        // loop.
        for (y0 = 0; y0 < R.h && !found; ++y0) {
            const uint8_t* m = R.mrow(y0);
            for (x0 = 0; x0 < R.w; ++x0)
                if (m[x0]) {
                    found = true;
                    break;
                }
        }
        if (!found)
            return e;
        --y0;
    }
    e.any = true;
    // Starting values: the type's limits, so that the first examined pixel
    // takes over in its own row (the noted rows start at that row).
    T mn = typeMax<T>(), mx = typeMin<T>();
    int64_t rowMin = y0, rowMax = y0;
    for (int64_t y = y0; y < R.h; ++y) {
        T lo, hi;
        // rowExtremes() applies the mask itself, so rows from y0 on may still select nothing and
        // are passed over.
        if (!rowExtremes<T, C>(R.row(y), R.mrow(y), R.w, &lo, &hi))
            continue;
        // Strict comparison keeps the earliest row on a tie: row minima 5, 3, 3 leave rowMin at
        // the second row. Together with the lowest column from firstEqual() this gives the first
        // location in row order.
        if (lo < mn) {
            mn = lo;
            rowMin = y;
        }
        if (hi > mx) {
            mx = hi;
            rowMax = y;
        }
    }
    // A noted row without its value (only NaN data leads here) is the
    // first examined row, the extreme still at its start, an infinity: it
    // is then looked for in the later rows too; a channel without a number
    // reports the first examined pixel (NaN).
    const auto locate = [&](T v, int64_t noted, float& val, PixelPoint& at) {
        val = float(v);
        // The noted row normally holds the value, so the search ends there and costs one extra row
        // per extreme.
        for (int64_t y = noted; y < R.h; ++y) {
            const int64_t x = firstEqual<T, C>(R.row(y), R.mrow(y), R.w, v, -1);
            if (x >= 0) {
                at = PixelPoint{int32_t(x), int32_t(y)};
                return;
            }
        }
        // Reached when no selected pixel from the noted row on equals v. Without a mask x0 and y0
        // are still 0, so the pixel reported is the top left one.
        at = PixelPoint{int32_t(x0), int32_t(y0)};
        val = float(R.row(y0)[x0 * C]);
    };
    locate(mn, rowMin, e.mn, e.minAt);
    locate(mx, rowMax, e.mx, e.maxAt);
    return e;
}

// Argument checks shared by both forms. When several arguments are wrong, the order decides which
// status is returned: null pointers, size, steps too short, step not a multiple of the element
// size, channel. The mask is looked at only when kMasked is true.
template <class T, int C, bool kMasked>
StatusCode checks(const T* pSrc, int32_t step, const uint8_t* pMask, int32_t maskStep, RoiSize roi, int32_t coi)
{
    if (pSrc == nullptr || (kMasked && pMask == nullptr))
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (owncvShortStep(step, int64_t(C) * int64_t(sizeof(T)), roi.width) ||
        (kMasked && owncvShortStep(maskStep, 1, roi.width)))
        return StatusBadStep;
    if (owncvStepNotMultiple(step, int(sizeof(T))))
        return StatusStepNotMultiple;
    // The single-channel exports pass 0 as coi, so the range is tested only for three channels.
    if (C == 3 && (coi < 1 || coi > 3))
        return StatusBadChannelOfInterest;
    return StatusOk;
}

// Body of the masked exports. Each of the four outputs may be null. The values are written before
// the status is worked out, so an empty selection stores zeros and also returns the warning.
template <class T, int C>
StatusCode masked(const T* pSrc, int32_t step, const uint8_t* pMask, int32_t maskStep, RoiSize roi, int32_t coi,
                  float* pMin, float* pMax, PixelPoint* pMinLoc, PixelPoint* pMaxLoc)
{
    const StatusCode st = checks<T, C, true>(pSrc, step, pMask, maskStep, roi, coi);
    if (st != StatusOk)
        return st;
    const Rows<T, C> R{pSrc, step, pMask, maskStep, C == 3 ? coi - 1 : 0, roi.width, roi.height};
    const Extremes e = walk<T, C>(R);
    if (pMin)
        *pMin = e.mn;
    if (pMax)
        *pMax = e.mx;
    if (pMinLoc)
        *pMinLoc = e.minAt;
    if (pMaxLoc)
        *pMaxLoc = e.maxAt;
    // The status tells an empty selection apart from a pixel that sits at
    // the origin or holds 0.
    auto atUnselectedOrigin = [&](PixelPoint p) { return p.x == 0 && p.y == 0 && pMask[0] == 0; };
    // A location at the origin while the mask is zero there can only come from the empty result,
    // since walk() reports selected pixels. One location is therefore enough to decide the status
    // without reading the mask again.
    if (pMinLoc)
        return atUnselectedOrigin(*pMinLoc) ? StatusWarnNoOperation : StatusOk;
    if (pMaxLoc)
        return atUnselectedOrigin(*pMaxLoc) ? StatusWarnNoOperation : StatusOk;
    // With no output requested the warning is returned even if the mask selects pixels.
    if (!pMin && !pMax)
        return StatusWarnNoOperation;
    // An empty selection yields exactly 0, so any other value proves that a pixel was selected.
    // The negated comparison lets NaN count as such a value too.
    if ((pMin && !(*pMin == 0.0f)) || (pMax && !(*pMax == 0.0f)))
        return StatusOk;
    // The requested values are all 0, which a selected pixel may hold as well, so the mask has to
    // be scanned. The first nonzero byte settles it.
    for (int64_t y = 0; y < roi.height; ++y) {
        const uint8_t* m = owncvRow(pMask, maskStep, y);
        for (int64_t x = 0; x < roi.width; ++x)
            if (m[x])
                return StatusOk;
    }
    return StatusWarnNoOperation;
}

// The image statistics an unmasked form hands its simpler requests to.
template <class T, int C>
struct Stats;

// Builds one Stats specialization by pasting the type tag and channel count into the function
// names: (uint8_t, 8u, 3) makes min() call zyliMin_8u_C3R. The common names let unmasked() choose
// by T and C alone. The pointers must have room for one entry per channel.
#define ZYLCV_STATS(T, t, c)                                                                                       \
    template <>                                                                                                    \
    struct Stats<T, c == 1 ? 1 : 3> {                                                                              \
        static void min(const T* s, int32_t st, RoiSize r, T* v) { zyliMin_##t##_C##c##R(s, st, r, v); }          \
        static void max(const T* s, int32_t st, RoiSize r, T* v) { zyliMax_##t##_C##c##R(s, st, r, v); }          \
        static void minMax(const T* s, int32_t st, RoiSize r, T* a, T* b) { zyliMinMax_##t##_C##c##R(s, st, r, a, b); } \
        static void minIndx(const T* s, int32_t st, RoiSize r, T* v, int32_t* x, int32_t* y)                      \
        {                                                                                                          \
            zyliMinIndx_##t##_C##c##R(s, st, r, v, x, y);                                                          \
        }                                                                                                          \
        static void maxIndx(const T* s, int32_t st, RoiSize r, T* v, int32_t* x, int32_t* y)                      \
        {                                                                                                          \
            zyliMaxIndx_##t##_C##c##R(s, st, r, v, x, y);                                                          \
        }                                                                                                          \
    };
ZYLCV_STATS(uint8_t, 8u, 1)
ZYLCV_STATS(uint16_t, 16u, 1)
ZYLCV_STATS(float, 32f, 1)
ZYLCV_STATS(uint8_t, 8u, 3)
ZYLCV_STATS(uint16_t, 16u, 3)
ZYLCV_STATS(float, 32f, 3)
#undef ZYLCV_STATS

template <class T, int C>
StatusCode unmasked(const T* pSrc, int32_t step, RoiSize roi, int32_t coi, float* pMin, float* pMax,
                    PixelPoint* pMinLoc, PixelPoint* pMaxLoc)
{
    const StatusCode st = checks<T, C, false>(pSrc, step, nullptr, 0, roi, coi);
    if (st != StatusOk)
        return st;
    // A side is wanted when its value or its location is requested; the two flags choose between
    // the paths below.
    const bool minSide = pMin || pMinLoc, maxSide = pMax || pMaxLoc;
    const int c = C == 3 ? coi - 1 : 0;
    using S = Stats<T, C>;
    // Room for three channels, as the C3 statistics take no channel argument; the requested one is
    // picked with c afterwards.
    T v[3], v2[3];
    int32_t xs[3], ys[3];
    // Exactly one side is wanted. The form with a location is called only when a location was
    // requested, and xs and ys are read only in that case.
    if (minSide != maxSide) {
        const bool loc = minSide ? pMinLoc != nullptr : pMaxLoc != nullptr;
        if (loc)
            minSide ? S::minIndx(pSrc, step, roi, v, xs, ys) : S::maxIndx(pSrc, step, roi, v, xs, ys);
        else
            minSide ? S::min(pSrc, step, roi, v) : S::max(pSrc, step, roi, v);
        float* pv = minSide ? pMin : pMax;
        PixelPoint* pl = minSide ? pMinLoc : pMaxLoc;
        // A caller may ask for the location alone, so the value pointer is tested too.
        if (pv)
            *pv = float(v[c]);
        if (pl)
            *pl = PixelPoint{xs[c], ys[c]};
        return StatusOk;
    }
    // Both flags are equal here, so this means that no output was requested. The unmasked form
    // returns StatusOk for it, unlike masked(), which returns a warning.
    if (!minSide)
        return StatusOk;
    // Both sides are wanted and neither location is, so pMin and pMax must both be non-null and
    // can be written without a test.
    if (!pMinLoc && !pMaxLoc) {
        S::minMax(pSrc, step, roi, v, v2);
        *pMin = float(v[c]);
        *pMax = float(v2[c]);
        return StatusOk;
    }
    // Both sides with at least one location: a single walk serves both extremes. The null mask
    // makes every pixel count.
    const Rows<T, C> R{pSrc, step, nullptr, 0, c, roi.width, roi.height};
    const Extremes e = walk<T, C>(R);
    if (pMin)
        *pMin = e.mn;
    if (pMax)
        *pMax = e.mx;
    if (pMinLoc)
        *pMinLoc = e.minAt;
    if (pMaxLoc)
        *pMaxLoc = e.maxAt;
    return StatusOk;
}

}  // namespace

extern "C" {

// Single-channel masked form. The 0 passed for coi is not used, since masked() takes channel 0
// when C is 1.
ZYLVISION_API StatusCode zyliMinMaxIndx_8u_C1MR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex)
{
    return masked<uint8_t, 1>(pSrc, srcStep, pMask, maskStep, roiSize, 0, pMinVal, pMaxVal, pMinIndex, pMaxIndex);
}
ZYLVISION_API StatusCode zyliMinMaxIndx_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex)
{
    return unmasked<uint8_t, 1>(pSrc, srcStep, roiSize, 0, pMinVal, pMaxVal, pMinIndex, pMaxIndex);
}
// coi counts from 1 here, so coi = 3 reads the third element of each pixel; other values than 1 to
// 3 are rejected by checks().
ZYLVISION_API StatusCode zyliMinMaxIndx_8u_C3CMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex)
{
    return masked<uint8_t, 3>(pSrc, srcStep, pMask, maskStep, roiSize, coi, pMinVal, pMaxVal, pMinIndex, pMaxIndex);
}
ZYLVISION_API StatusCode zyliMinMaxIndx_8u_C3CR(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t coi, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex)
{
    return unmasked<uint8_t, 3>(pSrc, srcStep, roiSize, coi, pMinVal, pMaxVal, pMinIndex, pMaxIndex);
}
ZYLVISION_API StatusCode zyliMinMaxIndx_16u_C1MR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex)
{
    return masked<uint16_t, 1>(pSrc, srcStep, pMask, maskStep, roiSize, 0, pMinVal, pMaxVal, pMinIndex, pMaxIndex);
}
ZYLVISION_API StatusCode zyliMinMaxIndx_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex)
{
    return unmasked<uint16_t, 1>(pSrc, srcStep, roiSize, 0, pMinVal, pMaxVal, pMinIndex, pMaxIndex);
}
ZYLVISION_API StatusCode zyliMinMaxIndx_16u_C3CMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex)
{
    return masked<uint16_t, 3>(pSrc, srcStep, pMask, maskStep, roiSize, coi, pMinVal, pMaxVal, pMinIndex, pMaxIndex);
}
ZYLVISION_API StatusCode zyliMinMaxIndx_16u_C3CR(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t coi, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex)
{
    return unmasked<uint16_t, 3>(pSrc, srcStep, roiSize, coi, pMinVal, pMaxVal, pMinIndex, pMaxIndex);
}
// NaN pixels are passed over as long as the selection holds a number; a selection of NaN alone
// reports its first pixel.
ZYLVISION_API StatusCode zyliMinMaxIndx_32f_C1MR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex)
{
    return masked<float, 1>(pSrc, srcStep, pMask, maskStep, roiSize, 0, pMinVal, pMaxVal, pMinIndex, pMaxIndex);
}
// Which requests are given as null decides the path: walk() runs only when both sides and at least
// one location are wanted.
ZYLVISION_API StatusCode zyliMinMaxIndx_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex)
{
    return unmasked<float, 1>(pSrc, srcStep, roiSize, 0, pMinVal, pMaxVal, pMinIndex, pMaxIndex);
}
ZYLVISION_API StatusCode zyliMinMaxIndx_32f_C3CMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex)
{
    return masked<float, 3>(pSrc, srcStep, pMask, maskStep, roiSize, coi, pMinVal, pMaxVal, pMinIndex, pMaxIndex);
}
ZYLVISION_API StatusCode zyliMinMaxIndx_32f_C3CR(const float* pSrc, int32_t srcStep, RoiSize roiSize, int32_t coi, float* pMinVal, float* pMaxVal, PixelPoint* pMinIndex, PixelPoint* pMaxIndex)
{
    return unmasked<float, 3>(pSrc, srcStep, roiSize, coi, pMinVal, pMaxVal, pMinIndex, pMaxIndex);
}

}  // extern "C"
