// Motion history: pixels where the silhouette shows motion take the current
// timestamp; pixels whose last motion is older than the duration are
// cleared.
#include "vision/frame/frame.h"

#include <cstdint>
#include <type_traits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

// Updates a float image of motion times in place from a silhouette image of 8-bit, 16-bit or float
// pixels. The exported functions lead to one template that checks the arguments, forms the oldest
// time to keep and walks the rows. Each row applies one per-pixel rule, eight pixels at a time
// where AVX2 is available and singly for the rest, and both forms must give the same result.
template <class S>
inline bool moving(S v)
{
    if constexpr (std::is_same_v<S, float>)
        return v != 0.0f || v != v;  // NaN and denormals count as motion
    else
        return v != 0;
}

template <class S>
inline float updated(S s, float v, float timestamp, float limit)
{
    // Motion wins over age. With timestamp 10 and duration 3 the limit is 7: a stored 6.5 is
    // cleared, while exactly 7 stays. A stored NaN compares false and stays too.
    return moving(s) ? timestamp : v < limit ? 0.0f : v;
}

#if defined(__AVX2__)
// All-ones in the lanes of eight pixels without motion.
template <class S>
inline __m256 still8(const S* s)
{
    if constexpr (std::is_same_v<S, float>) {
        return _mm256_cmp_ps(_mm256_loadu_ps(s), _mm256_setzero_ps(), _CMP_EQ_OQ);  // NaN is motion
    } else {
        // Pixels are widened to 32 bits so that each comparison result covers one float lane of
        // the history; only eight source pixels are read.
        __m256i v;
        if constexpr (sizeof(S) == 1)
            v = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s)));
        else
            v = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)));
        return _mm256_castsi256_ps(_mm256_cmpeq_epi32(v, _mm256_setzero_si256()));
    }
}

// The rule on eight pixels: bit operations only, so kept values (NaN
// payloads included) pass through unchanged.
template <class S>
inline void update8(const S* s, float* h, __m256 ts, __m256 limit)
{
    const __m256 v = _mm256_loadu_ps(h);
    // The ordered comparison is false for NaN, so such lanes are kept, and lanes below the limit
    // become +0.0 as in the scalar rule.
    const __m256 kept = _mm256_andnot_ps(_mm256_cmp_ps(v, limit, _CMP_LT_OQ), v);
    _mm256_storeu_ps(h, _mm256_blendv_ps(ts, kept, still8(s)));
}

template <class S>
void updateRow(const S* s, float* h, int64_t width, float timestamp, float limit)
{
    const __m256 ts = _mm256_set1_ps(timestamp), lim = _mm256_set1_ps(limit);
    int64_t x = 0;
    // A width of 45 runs one block of 32, one of 8 and five single pixels, so nothing past the
    // row's end is touched.
    for (; x + 32 <= width; x += 32) {
        update8(s + x, h + x, ts, lim);
        update8(s + x + 8, h + x + 8, ts, lim);
        update8(s + x + 16, h + x + 16, ts, lim);
        update8(s + x + 24, h + x + 24, ts, lim);
    }
    for (; x + 8 <= width; x += 8)
        update8(s + x, h + x, ts, lim);
    for (; x < width; ++x)
        h[x] = updated(s[x], h[x], timestamp, limit);
}
#else
template <class S>
void updateRow(const S* s, float* h, int64_t width, float timestamp, float limit)
{
    for (int64_t x = 0; x < width; ++x)
        h[x] = updated(s[x], h[x], timestamp, limit);
}
#endif

template <class S>
StatusCode update(const S* pSil, int32_t silStep, float* pMhi, int32_t mhiStep, RoiSize roi, float timestamp,
                  float duration)
{
    if (pSil == nullptr || pMhi == nullptr)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (owncvShortStep(silStep, sizeof(S), roi.width) || owncvShortStep(mhiStep, 4, roi.width))
        return StatusBadStep;
    if (owncvStepNotMultiple(silStep, int(sizeof(S))) || mhiStep % 4 != 0)
        return StatusStepNotMultiple;
    // A NaN duration passes this test and leads to the NaN limit described below.
    if (duration < 0.0f)
        return StatusOutOfRange;
    // A NaN limit keeps every pixel without motion as it is.
    const float limit = timestamp - duration;
    for (int64_t y = 0; y < roi.height; ++y)
        updateRow(owncvRow(pSil, silStep, y), owncvRow(pMhi, mhiStep, y), roi.width, timestamp, limit);
    return StatusOk;
}

}  // namespace

extern "C" {

// The silhouette's pointer type selects the template instance; pMHI is both input and output.
ZYLVISION_API StatusCode zyliUpdateMotionHistory_8u32f_C1IR(const uint8_t* pSilhouette, int32_t silhStep, float* pMHI, int32_t mhiStep, RoiSize roiSize, float timestamp, float duration)
{
    return update(pSilhouette, silhStep, pMHI, mhiStep, roiSize, timestamp, duration);
}
ZYLVISION_API StatusCode zyliUpdateMotionHistory_16u32f_C1IR(const uint16_t* pSilhouette, int32_t silhStep, float* pMHI, int32_t mhiStep, RoiSize roiSize, float timestamp, float duration)
{
    return update(pSilhouette, silhStep, pMHI, mhiStep, roiSize, timestamp, duration);
}
ZYLVISION_API StatusCode zyliUpdateMotionHistory_32f_C1IR(const float* pSilhouette, int32_t silhStep, float* pMHI, int32_t mhiStep, RoiSize roiSize, float timestamp, float duration)
{
    return update(pSilhouette, silhStep, pMHI, mhiStep, roiSize, timestamp, duration);
}

}  // extern "C"
