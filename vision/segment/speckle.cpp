// Speckle marking: 4-connected regions whose neighbouring pixels differ by
// at most a given amount; regions of at most a given size take the new
// value. Which pixels change depends on the regions alone, so they are
// found by runs and union-find: one raster pass joins each pixel to its
// left and upper neighbours and counts the pixels of each provisional
// label, a pass over the labels sums the counts of each region, and a last
// raster pass marks the pixels of the small ones.
#include "zylvision.h"

#include "vision/frame/frame.h"
#include "vision/segment/union_find.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

// |a - b| <= maxDiff, exactly: integer differences are formed in 32 bits.
template <class T>
inline bool near(T a, T b, T maxDiff)
{
    if constexpr (std::is_floating_point_v<T>)
        return std::fabs(a - b) <= maxDiff;
    else {
        const int32_t d = int32_t(a) - int32_t(b);
        return (d < 0 ? -d : d) <= int32_t(maxDiff);
    }
}

// Bit i set where b[i] (0 or 1) is set, for i < cnt <= 64.
inline uint64_t bits64(const uint8_t* b, int cnt)
{
#if defined(__AVX2__)
    if (cnt == 64) {
        const __m256i lo = _mm256_slli_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(b)), 7);
        const __m256i hi = _mm256_slli_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + 32)), 7);
        return uint64_t(uint32_t(_mm256_movemask_epi8(lo))) | uint64_t(uint32_t(_mm256_movemask_epi8(hi))) << 32;
    }
#endif
    uint64_t m = 0;
    for (int i = 0; i < cnt; ++i)
        m |= uint64_t(b[i]) << i;
    return m;
}

template <class T>
StatusCode markSpeckles(T* pSrcDst, int step, RoiSize roi, T newVal, int maxSpeckleSize, T maxDiff, int norm,
                        uint8_t* pBuffer)
{
    if (!pSrcDst || !pBuffer)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (norm != 1)
        return StatusBadSpeckleNorm;
    const int w = roi.width, h = roi.height;
    const int64_t n = int64_t(w) * h;
    // Labels of the pixels (0 for those of the new value), then the parent
    // and the pixel count of each provisional label: a label starts a run,
    // so there are at most n; 12 n + 11 bytes of the 13 n + 64.
    int32_t* lab = reinterpret_cast<int32_t*>(pBuffer + ((4 - (reinterpret_cast<uintptr_t>(pBuffer) & 3)) & 3));
    int32_t* parent = lab + n;
    int32_t* count = parent + n + 1;
    parent[0] = 0;
    count[0] = 0;
    int32_t next = 1;

    constexpr int chunk = 64;
    uint8_t ok[chunk], left[chunk], upper[chunk], upLeft[chunk];
    for (int y = 0; y < h; ++y) {
        const T* row = owncvRow(static_cast<const T*>(pSrcDst), step, y);
        const T* up = y > 0 ? owncvRow(static_cast<const T*>(pSrcDst), step, y - 1) : row;
        int32_t* lr = lab + int64_t(y) * w;
        const int32_t* lu = y > 0 ? lr - w : lr;
        const bool hasUp = y > 0;
        // The open run: its first pixel and its label so far (0: none
        // yet); g: the end of the last closed run.
        int a = 0, g = 0;
        int32_t l = 0;
        bool open = false;
        auto close = [&](int e) {
            if (l == 0) {
                l = next++;
                parent[l] = l;
                count[l] = 0;
            }
            std::fill(lr + g, lr + a, 0);
            std::fill(lr + a, lr + e, l);
            count[l] += e - a;
            g = e;
            open = false;
        };
        for (int x0 = 0; x0 < w; x0 += chunk) {
            const int cnt = std::min(chunk, w - x0);
            // Per pixel: a pixel of a region; joined to its left neighbour;
            // joined to its upper neighbour; the upper neighbour joined to
            // its own left one. Plain loops the compiler vectorises.
            for (int i = 0; i < cnt; ++i)
                ok[i] = uint8_t(!(row[x0 + i] == newVal));
            const int i0 = x0 == 0 ? 1 : 0;
            left[0] = upLeft[0] = 0;
            for (int i = i0; i < cnt; ++i) {
                const T v = row[x0 + i], lv = row[x0 + i - 1];
                left[i] = uint8_t(ok[i] & !(lv == newVal) & near(lv, v, maxDiff));
            }
            for (int i = 0; i < cnt; ++i) {
                const T v = row[x0 + i], uv = up[x0 + i];
                upper[i] = uint8_t(hasUp & ok[i] & !(uv == newVal) & near(uv, v, maxDiff));
            }
            for (int i = i0; i < cnt; ++i) {
                const T v = up[x0 + i], lv = up[x0 + i - 1];
                upLeft[i] = uint8_t(!(v == newVal) & !(lv == newVal) & near(lv, v, maxDiff));
            }
            const uint64_t O = bits64(ok, cnt), Lm = bits64(left, cnt), U = bits64(upper, cnt),
                           UL = bits64(upLeft, cnt);
            // Upper neighbours that may bring a new label: the first of
            // each stretch of a run whose upper pixels are joined along
            // their row (such a stretch lies in one run above, of one
            // label).
            const uint64_t K = U & ~((U << 1) & UL & Lm);
            uint64_t starts = O & ~Lm;
            int cur = 0; // where the open run goes on in this chunk
            if (open && !(Lm & 1))
                close(x0);
            for (;;) {
                if (!open) {
                    if (!starts)
                        break;
                    cur = __builtin_ctzll(starts);
                    a = x0 + cur;
                    l = 0;
                    open = true;
                }
                // The run covers bits cur .. eb - 1 of this chunk.
                const uint64_t after = cur + 1 < 64 ? ~Lm & (~uint64_t(0) << (cur + 1)) : 0;
                const int eb = after ? __builtin_ctzll(after) : 64;
                const uint64_t span = (eb < 64 ? (uint64_t(1) << eb) - 1 : ~uint64_t(0)) & (~uint64_t(0) << cur);
                for (uint64_t k = K & span; k; k &= k - 1) {
                    const int32_t u = lu[x0 + __builtin_ctzll(k)];
                    l = l == 0 ? u : (u == l ? l : ownSegJoin(parent, l, u));
                }
                starts &= ~span;
                if (eb >= cnt)
                    break; // goes on into the next chunk, or to the row's end
                close(x0 + eb);
            }
        }
        if (open)
            close(w);
        std::fill(lr + g, lr + w, 0);
    }

    // Roots are the smallest labels of their regions and every other
    // label's parent is smaller, so ascending passes resolve the roots, sum
    // the counts into them, then turn every count into the region's mark.
    for (int32_t k = 1; k < next; ++k)
        if (parent[k] != k) {
            parent[k] = parent[parent[k]];
            count[parent[k]] += count[k];
        }
    for (int32_t k = 1; k < next; ++k)
        count[k] = parent[k] == k ? int32_t(count[k] <= maxSpeckleSize) : count[parent[k]];

    for (int y = 0; y < h; ++y) {
        T* row = owncvRow(pSrcDst, step, y);
        const int32_t* lr = lab + int64_t(y) * w;
        for (int x = 0; x < w; ++x)
            row[x] = count[lr[x]] ? newVal : row[x];
    }
    return StatusOk;
}

} // namespace

extern "C" {

ZYLVISION_API StatusCode zyliMarkSpecklesGetBufferSize(RoiSize roiSize, DataTypeCode dataType, int numChannels,
                                                       int* pBufSize)
{
    if (!pBufSize)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    if (dataType != 1 && dataType != 5 && dataType != 7 && dataType != 13)
        return StatusBadDataType;
    if (numChannels != 1)
        return StatusBadChannelCount;
    const int64_t s = 13 * int64_t(roiSize.width) * roiSize.height + 64;
    // A size an int cannot hold is refused rather than reported wrapped.
    if (s > INT32_MAX)
        return StatusBadSize;
    *pBufSize = int(s);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliMarkSpeckles_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, RoiSize roiSize, uint8_t newVal,
                                                  int maxSpeckleSize, uint8_t maxPixDiff, int norm, uint8_t* pBuffer)
{
    return markSpeckles(pSrcDst, srcDstStep, roiSize, newVal, maxSpeckleSize, maxPixDiff, norm, pBuffer);
}

ZYLVISION_API StatusCode zyliMarkSpeckles_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, RoiSize roiSize, uint16_t newVal,
                                                   int maxSpeckleSize, uint16_t maxPixDiff, int norm, uint8_t* pBuffer)
{
    return markSpeckles(pSrcDst, srcDstStep, roiSize, newVal, maxSpeckleSize, maxPixDiff, norm, pBuffer);
}

ZYLVISION_API StatusCode zyliMarkSpeckles_16s_C1IR(int16_t* pSrcDst, int srcDstStep, RoiSize roiSize, int16_t newVal,
                                                   int maxSpeckleSize, int16_t maxPixDiff, int norm, uint8_t* pBuffer)
{
    return markSpeckles(pSrcDst, srcDstStep, roiSize, newVal, maxSpeckleSize, maxPixDiff, norm, pBuffer);
}

ZYLVISION_API StatusCode zyliMarkSpeckles_32f_C1IR(float* pSrcDst, int srcDstStep, RoiSize roiSize, float newVal,
                                                   int maxSpeckleSize, float maxPixDiff, int norm, uint8_t* pBuffer)
{
    return markSpeckles(pSrcDst, srcDstStep, roiSize, newVal, maxSpeckleSize, maxPixDiff, norm, pBuffer);
}

} // extern "C"
