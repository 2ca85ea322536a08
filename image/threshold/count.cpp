// Counting the pixels of each channel whose value lies in [lower, upper],
// both ends included (32f: counted when x < lower fails and x <= upper
// holds, so NaN values are never counted). The bounds are laid out as
// per-channel pattern vectors and every vector adds its lane matches into
// counters of its phase: 8-bit lanes for 8u, folded into 64-bit totals
// every 255 vectors, 32-bit lanes for 32f. The region is walked in chunks
// of whole pixels, rows back to back as one run.
#include "zylimage.h"

#include "image/arith/pattern.h"
#include "image/frame/roi.h"
#include "image/frame/tile_l.h"

#include <cstdint>
#include <type_traits>

namespace {

template <class T>
inline bool ownInRange(T x, T lo, T hi)
{
    return !(x < lo) && x <= hi;
}

// Adds the matches of n elements (whole pixels of C channels, phase 0 at
// s) to total[channel].
template <class T, int C>
void ownCountRow(const T* s, int64_t n, const ChanPattern<T, C, 2>& pat, const T* lo, const T* hi, int64_t* total)
{
    constexpr int64_t E = kVecElems<T>;
    constexpr int P = ChanPattern<T, C, 2>::kPhases;
    // Lane counters: 8-bit for 8u (at most 255 additions between folds),
    // 32-bit for 32f (a chunk holds fewer than 2^31 vectors).
    using Acc = std::conditional_t<sizeof(T) == 1, ownVec<uint8_t>, ownVec<uint32_t>>;
    constexpr int64_t foldEvery = sizeof(T) == 1 ? 255 : INT64_MAX;
    Acc acc[P] = {};
    const auto fold = [&] {
        for (int ph = 0; ph < P; ++ph) {
            for (int64_t j = 0; j < E; ++j)
                total[(ph + j) % C] += int64_t(acc[ph][j]);
            acc[ph] = Acc{};
        }
    };
    const auto match = [&](const T* p, int ph) {
        const ownVec<T> x = ownLoadVec(p);
        const auto m = ~(x < pat.v[ph][0]) & (x <= pat.v[ph][1]);
        acc[ph] -= reinterpret_cast<const Acc&>(m);
    };
    int64_t i = 0, since = 0;
    constexpr int64_t step = P * E;
    for (; i + step <= n; i += step) {
        if constexpr (P == 3) {
            match(s + i, 0);
            match(s + i + E, int(E % 3));
            match(s + i + 2 * E, int(2 * E % 3));
        } else {
            match(s + i, 0);
        }
        if (++since == foldEvery) {
            fold();
            since = 0;
        }
    }
    fold();
    for (; i < n; ++i) {
        const int c = int(i % C);
        total[c] += ownInRange(s[i], lo[c], hi[c]) ? 1 : 0;
    }
}

template <Layout L, class T>
StatusCode ownCountInRange(const T* src, int32_t step, RoiSize size, int32_t* counts, const T* lower, const T* upper)
{
    if (!src || !counts || !lower || !upper)
        return StatusNullPointer;
    if (step < 1)
        return StatusBadStep;
    const Roi64 roi = ownRoi(size);
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    constexpr int computed = kComputed<L>;
    for (int c = 0; c < computed; ++c)
        if (lower[c] > upper[c])
            return StatusBadRange;
    constexpr int C = L == Layout::C1 ? 1 : L == Layout::C3 ? 3 : 4;
    ChanValues<T, 2> v;
    T lo[4], hi[4];
    for (int c = 0; c < 4; ++c) {
        lo[c] = v.v[0][c] = lower[c < computed ? c : 0];
        hi[c] = v.v[1][c] = upper[c < computed ? c : 0];
    }
    const ChanPattern<T, C, 2> pat(v.v);
    constexpr int64_t px = kStored<L>;
    const int64_t pixelBytes = px * int64_t(sizeof(T));
    const Img<const T> s = ownImg(src, int64_t(step));
    const Roi64 joined = ownJoinRows(roi, pixelBytes, {int64_t(step)});
    int64_t total[4] = {};
    ownWalkChunks(joined, ownChunkPixels(pixelBytes), [&](int64_t y, int64_t x, int64_t n) {
        ownCountRow<T, C>(s.at(y, x, px), n * px, pat, lo, hi, total);
        return StatusOk;
    });
    // Totals beyond an int32 are reported as its largest value.
    for (int c = 0; c < computed; ++c)
        counts[c] = total[c] > INT32_MAX ? INT32_MAX : int32_t(total[c]);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliCountInRange_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* pCounts, uint8_t lowerBound, uint8_t upperBound)
{
    return ownCountInRange<Layout::C1>(pSrc, srcStep, roiSize, pCounts, &lowerBound, &upperBound);
}
ZYLIMAGE_API StatusCode zyliCountInRange_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* pCounts, const uint8_t* pLowerBound, const uint8_t* pUpperBound)
{
    return ownCountInRange<Layout::C3>(pSrc, srcStep, roiSize, pCounts, pLowerBound, pUpperBound);
}
ZYLIMAGE_API StatusCode zyliCountInRange_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* pCounts, const uint8_t* pLowerBound, const uint8_t* pUpperBound)
{
    return ownCountInRange<Layout::AC4>(pSrc, srcStep, roiSize, pCounts, pLowerBound, pUpperBound);
}
ZYLIMAGE_API StatusCode zyliCountInRange_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* pCounts, float lowerBound, float upperBound)
{
    return ownCountInRange<Layout::C1>(pSrc, srcStep, roiSize, pCounts, &lowerBound, &upperBound);
}
ZYLIMAGE_API StatusCode zyliCountInRange_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* pCounts, const float* pLowerBound, const float* pUpperBound)
{
    return ownCountInRange<Layout::C3>(pSrc, srcStep, roiSize, pCounts, pLowerBound, pUpperBound);
}
ZYLIMAGE_API StatusCode zyliCountInRange_32f_AC4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* pCounts, const float* pLowerBound, const float* pUpperBound)
{
    return ownCountInRange<Layout::AC4>(pSrc, srcStep, roiSize, pCounts, pLowerBound, pUpperBound);
}

} // extern "C"
