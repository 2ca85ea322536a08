// Histograms: the spec object object with its levels, and the counts of
// integer and float images, one histogram per channel, bin i holding the
// values v with L[i] <= v < L[i + 1].
//
// HistogramSpec, at the caller's address with no alignment step (every
// field is read and written as bytes there): data type, channel count,
// uniform flag, kind tag "hist" (its fourth word), four level counts, four
// level-table pointers, four float bin widths (80 bytes), then the level
// tables channel after channel: int32 levels for the integer types (the
// ceiling of explicit levels, the truncation of uniform ones), floats for
// 32f. The tables are found from the object's own address and the counts,
// so a copy of an object reads its own levels.
//
// Integer images count every value into a table of counters per channel
// and add the table up over each bin; 16-bit images with uniform levels of
// integer width and fewer than 65536 pixels find each bin by a division
// instead. Float images search the levels (linearly for few, by bisection
// for many) or, with uniform levels, estimate the bin with one multiply-add
// and check it against the stored levels when it lies within 0.001 of a
// bin edge.
//
// Counters are 32-bit and wrap past 2^32 - 1 values in one bin. The
// functions refuse (StatusBadArgument, like a wrong tag) an object built
// for another element type or with fewer channels than they count, whose
// tables or work-buffer size would not match.
#include "zylimage.h"

#include "image/stats/simd.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

constexpr int32_t kHistTag = 0x74736968;
constexpr int64_t kHeader = 80;

// Field offsets.
constexpr int kOffType = 0, kOffChannels = 4, kOffUniform = 8, kOffTag = 12, kOffCounts = 16, kOffTables = 32,
              kOffWidths = 64;

inline char* bytes(HistogramSpec* s)
{
    return reinterpret_cast<char*>(s);
}
inline const char* bytes(const HistogramSpec* s)
{
    return reinterpret_cast<const char*>(s);
}

inline int32_t field(const HistogramSpec* s, int off)
{
    return ownLd<int32_t>(bytes(s) + off);
}

inline int32_t levelCount(const HistogramSpec* s, int c)
{
    return field(s, kOffCounts + 4 * c);
}

// The level table of channel c: right after the header and the tables of
// the channels before it.
inline const char* levelTable(const HistogramSpec* s, int c)
{
    int64_t before = 0;
    for (int k = 0; k < c; ++k)
        before += levelCount(s, k);
    return bytes(s) + kHeader + 4 * before;
}

inline bool validType(int32_t t)
{
    return t == DataType8u || t == DataType16u || t == DataType16s || t == DataType32f;
}

inline bool validChannels(int32_t c)
{
    return c == 1 || c == 3 || c == 4;
}

// Float to int32 by truncation toward zero; NaN and values outside the
// int32 range give -2147483648, as the truncating conversion does.
inline int32_t truncOrMin(double v)
{
    if (!(v >= -2147483648.0 && v < 2147483648.0))
        return INT32_MIN;
    return int32_t(v);
}

// The smallest integer not below a float level (the same rule for integer
// values as the level itself), -2147483648 where the truncation fails.
inline int32_t ceilLevel(float v)
{
    if (!(v >= -2147483648.0f && v < 2147483648.0f))
        return INT32_MIN;
    const int32_t t = int32_t(v);
    return float(t) < v ? t + 1 : t;
}

// Writes the header (tag cleared) and the table pointers and counts of a
// build; the tag goes last, after the levels.
void ownWriteHeader(HistogramSpec* s, int32_t type, int32_t channels, int32_t uniform, const int32_t* counts)
{
    char* b = bytes(s);
    ownSt<int32_t>(b + kOffType, type);
    ownSt<int32_t>(b + kOffChannels, channels);
    ownSt<int32_t>(b + kOffUniform, uniform);
    ownSt<int32_t>(b + kOffTag, 0);
    int64_t at = kHeader;
    for (int c = 0; c < 4; ++c) {
        const bool used = c < channels;
        ownSt<int32_t>(b + kOffCounts + 4 * c, used ? counts[c] : 0);
        ownSt<void*>(b + kOffTables + 8 * c, used ? static_cast<void*>(b + at) : nullptr);
        if (used)
            at += 4 * int64_t(counts[c]);
    }
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliHistogramGetBufferSize(DataTypeCode dataType, RoiSize roiSize, const int32_t* nLevels,
                                                   int32_t numChannels, int32_t uniform, int32_t* pSpecSize,
                                                   int32_t* pBufferSize)
{
    (void)uniform;
    if (!nLevels || !pSpecSize || !pBufferSize)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    if (!validChannels(numChannels))
        return StatusBadChannelCount;
    int64_t total = 0;
    for (int c = 0; c < numChannels; ++c) {
        if (nLevels[c] < 2)
            return StatusBadHistLevels;
        total += nLevels[c];
    }
    // Level counts whose object would not fit an int32 size.
    if (kHeader + 4 * total > INT32_MAX)
        return StatusSizeOverflow;
    *pSpecSize = int32_t(kHeader + 4 * total);
    *pBufferSize = 0;
    if (dataType == DataType8u)
        *pBufferSize = 1024 * numChannels;
    else if (dataType == DataType16u || dataType == DataType16s)
        *pBufferSize = 262144 * numChannels;
    else if (dataType != DataType32f)
        return StatusBadDataType;
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliHistogramInit(DataTypeCode dataType, const float* const* pLevels, const int32_t* nLevels,
                                          int32_t numChannels, HistogramSpec* pSpec)
{
    if (!validType(dataType))
        return StatusBadDataType;
    if (!pLevels || !nLevels || !pSpec)
        return StatusNullPointer;
    if (!validChannels(numChannels))
        return StatusBadChannelCount;
    for (int c = 0; c < numChannels; ++c) {
        if (!pLevels[c])
            return StatusNullPointer;
        if (nLevels[c] < 2)
            return StatusBadHistLevels;
        for (int32_t i = 0; i + 1 < nLevels[c]; ++i)
            if (pLevels[c][i] >= pLevels[c][i + 1])
                return StatusBadRange;
    }
    ownWriteHeader(pSpec, dataType, numChannels, 0, nLevels);
    for (int c = 0; c < numChannels; ++c) {
        char* t = const_cast<char*>(levelTable(pSpec, c));
        for (int32_t i = 0; i < nLevels[c]; ++i) {
            if (dataType == DataType32f)
                ownSt<float>(t + 4 * int64_t(i), pLevels[c][i]);
            else
                ownSt<int32_t>(t + 4 * int64_t(i), ceilLevel(pLevels[c][i]));
        }
    }
    ownSt<int32_t>(bytes(pSpec) + kOffTag, kHistTag);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliHistogramUniformInit(DataTypeCode dataType, const float* lowerLevel,
                                                 const float* upperLevel, const int32_t* nLevels, int32_t numChannels,
                                                 HistogramSpec* pSpec)
{
    if (!validType(dataType))
        return StatusBadDataType;
    if (!lowerLevel || !upperLevel || !nLevels || !pSpec)
        return StatusNullPointer;
    if (!validChannels(numChannels))
        return StatusBadChannelCount;
    for (int c = 0; c < numChannels; ++c) {
        if (nLevels[c] < 2)
            return StatusBadHistLevels;
        if (lowerLevel[c] >= upperLevel[c])
            return StatusBadRange;
    }
    ownWriteHeader(pSpec, dataType, numChannels, 1, nLevels);
    StatusCode st = StatusOk;
    for (int c = 0; c < numChannels; ++c) {
        const int32_t n = nLevels[c];
        const double lo = lowerLevel[c], hi = upperLevel[c];
        const double w = (hi - lo) / double(n - 1);
        char* t = const_cast<char*>(levelTable(pSpec, c));
        if (dataType == DataType32f) {
            ownSt<float>(t, lowerLevel[c]);
            for (int32_t i = 1; i + 1 < n; ++i)
                ownSt<float>(t + 4 * int64_t(i), float(std::fma(double(i), w, lo)));
            ownSt<float>(t + 4 * int64_t(n - 1), upperLevel[c]);
            ownSt<float>(bytes(pSpec) + kOffWidths + 4 * c, float(w));
        } else {
            ownSt<int32_t>(t, truncOrMin(lo));
            for (int32_t i = 1; i + 1 < n; ++i)
                ownSt<int32_t>(t + 4 * int64_t(i), truncOrMin(std::fma(double(i), w, lo)));
            ownSt<int32_t>(t + 4 * int64_t(n - 1), truncOrMin(hi));
            if (w < 1.0)
                st = StatusWarnSizeReduced;
        }
    }
    ownSt<int32_t>(bytes(pSpec) + kOffTag, kHistTag);
    return st;
}

ZYLIMAGE_API StatusCode zyliHistogramGetLevels(const HistogramSpec* pSpec, float* const* ppLevels)
{
    if (!pSpec || !ppLevels)
        return StatusNullPointer;
    if (field(pSpec, kOffTag) != kHistTag)
        return StatusBadArgument;
    const int32_t channels = std::clamp(field(pSpec, kOffChannels), 0, 4);
    for (int c = 0; c < channels; ++c)
        if (levelCount(pSpec, c) >= 1 && !ppLevels[c])
            return StatusNullPointer;
    const bool isFloat = field(pSpec, kOffType) == DataType32f;
    for (int c = 0; c < channels; ++c) {
        const int32_t n = levelCount(pSpec, c);
        const char* t = levelTable(pSpec, c);
        for (int32_t i = 0; i < n; ++i)
            ppLevels[c][i] = isFloat ? ownLd<float>(t + 4 * int64_t(i)) : float(ownLd<int32_t>(t + 4 * int64_t(i)));
    }
    return StatusOk;
}

} // extern "C"

namespace {

// ---- Integer images ----------------------------------------------------------------

template <class T>
constexpr int32_t kTypeCode = std::is_same_v<T, uint8_t>    ? DataType8u
                              : std::is_same_v<T, uint16_t> ? DataType16u
                              : std::is_same_v<T, int16_t>  ? DataType16s
                                                            : DataType32f;

// The object a compute function may use: the tag, and an element type and
// channel count that match its tables and its work buffer.
template <class T, int C>
StatusCode ownCheckSpec(const HistogramSpec* spec)
{
    if (field(spec, kOffTag) != kHistTag)
        return StatusBadArgument;
    if (field(spec, kOffType) != kTypeCode<T> || field(spec, kOffChannels) < C)
        return StatusBadArgument;
    for (int c = 0; c < C; ++c)
        if (levelCount(spec, c) < 2)
            return StatusBadArgument;
    return StatusOk;
}

// Checks shared by every compute function, in order: pointers (then each
// channel's histogram pointer), size, step against the row's bytes, the
// object.
template <class T, int C>
StatusCode ownHistChecks(const T* src, int32_t step, RoiSize roi, int32_t* const* hist, const HistogramSpec* spec,
                         bool needBuffer, const uint8_t* buffer)
{
    if (!src || !hist || !spec || (needBuffer && !buffer))
        return StatusNullPointer;
    for (int c = 0; c < C; ++c)
        if (!hist[c])
            return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (int64_t(step) < int64_t(roi.width) * C * int64_t(sizeof(T)))
        return StatusBadStep;
    return ownCheckSpec<T, C>(spec);
}

inline void ownClear(int32_t* hist, int32_t bins)
{
    std::memset(hist, 0, size_t(bins) * 4);
}

// 8u: counts into four partial tables per channel (neighbouring pixels
// never wait on one counter), then each bin's sum over the table between
// its clamped levels.
template <int C>
void ownHist8u(const uint8_t* src, int64_t step, int64_t w, int64_t h, int32_t* const* hist, const HistogramSpec* spec)
{
    constexpr int P = 4;
    uint32_t t[C][P][256] = {};
    for (int64_t y = 0; y < h; ++y) {
        const uint8_t* p = ownRowAt(src, step, y);
        int64_t x = 0;
        if constexpr (C == 1) {
            for (; x + 8 <= w; x += 8) {
                uint64_t v;
                std::memcpy(&v, p + x, 8);
                ++t[0][0][v & 0xFF];
                ++t[0][1][(v >> 8) & 0xFF];
                ++t[0][2][(v >> 16) & 0xFF];
                ++t[0][3][(v >> 24) & 0xFF];
                ++t[0][0][(v >> 32) & 0xFF];
                ++t[0][1][(v >> 40) & 0xFF];
                ++t[0][2][(v >> 48) & 0xFF];
                ++t[0][3][v >> 56];
            }
        } else {
            for (; x + 4 <= w; x += 4)
                for (int k = 0; k < 4; ++k)
                    for (int c = 0; c < C; ++c)
                        ++t[c][k][p[(x + k) * C + c]];
        }
        for (; x < w; ++x)
            for (int c = 0; c < C; ++c)
                ++t[c][x & (P - 1)][p[x * C + c]];
    }
    // A bin's count is the difference of two running totals of the table,
    // exact modulo 2^32 as the counters are.
    for (int c = 0; c < C; ++c) {
        uint32_t run[257];
        run[0] = 0;
        for (int v = 0; v < 256; ++v)
            run[v + 1] = run[v] + (t[c][0][v] + t[c][1][v] + t[c][2][v] + t[c][3][v]);
        const int32_t n = levelCount(spec, c);
        const char* L = levelTable(spec, c);
        int32_t lo = std::clamp(ownLd<int32_t>(L), 0, 256);
        for (int32_t i = 0; i + 1 < n; ++i) {
            const int32_t hi = std::clamp(ownLd<int32_t>(L + 4 * int64_t(i + 1)), 0, 256);
            hist[c][i] = lo < hi ? int32_t(run[hi] - run[lo]) : 0;
            lo = hi;
        }
    }
}

// 16-bit: the table path through the work buffer, 65536 counters a
// channel (index v + 32768 for 16s).
template <class T, int C>
void ownHistTable16(const T* src, int64_t step, int64_t w, int64_t h, int32_t* const* hist, const HistogramSpec* spec,
                    uint8_t* buffer)
{
    constexpr int32_t kBias = std::is_signed_v<T> ? 32768 : 0;
    for (int c = 0; c < C; ++c)
        ownClear(hist[c], levelCount(spec, c) - 1);
    std::memset(buffer, 0, size_t(65536) * 4 * C);
    // The buffer need not be aligned: counters go through byte copies.
    const auto bump = [&](int c, int32_t idx) {
        uint8_t* q = buffer + (size_t(c) * 65536 + size_t(idx)) * 4;
        ownSt<uint32_t>(q, ownLd<uint32_t>(q) + 1);
    };
    for (int64_t y = 0; y < h; ++y) {
        const T* p = ownRowAt(src, step, y);
        for (int64_t x = 0; x < w; ++x)
            for (int c = 0; c < C; ++c)
                bump(c, int32_t(ownLd<T>(p + x * C + c)) + kBias);
    }
    constexpr int32_t kLo = std::is_signed_v<T> ? -32768 : 0, kHi = std::is_signed_v<T> ? 32768 : 65536;
    for (int c = 0; c < C; ++c) {
        const int32_t n = levelCount(spec, c);
        const char* L = levelTable(spec, c);
        const uint8_t* tab = buffer + size_t(c) * 65536 * 4;
        for (int32_t i = 0; i + 1 < n; ++i) {
            const int32_t lo = std::clamp(ownLd<int32_t>(L + 4 * int64_t(i)), kLo, kHi);
            const int32_t hi = std::clamp(ownLd<int32_t>(L + 4 * int64_t(i + 1)), kLo, kHi);
            uint32_t s = 0;
            for (int32_t v = lo; v < hi; ++v)
                s += ownLd<uint32_t>(tab + size_t(v + kBias) * 4);
            if (lo < hi)
                hist[c][i] = int32_t(s);
        }
    }
}

// 16-bit direct path: uniform levels whose span divides into the bins, and
// fewer than 65536 pixels; each value's bin is (v - first) / width.
template <class T, int C>
bool ownHistDirect16(const T* src, int64_t step, int64_t w, int64_t h, int32_t* const* hist, const HistogramSpec* spec)
{
    if (field(spec, kOffUniform) == 0 || w * h >= 65536)
        return false;
    int64_t first[C], span[C], width[C];
    for (int c = 0; c < C; ++c) {
        const int32_t n = levelCount(spec, c);
        const char* L = levelTable(spec, c);
        first[c] = ownLd<int32_t>(L);
        span[c] = int64_t(ownLd<int32_t>(L + 4 * int64_t(n - 1))) - first[c];
        if (span[c] % (n - 1) != 0)
            return false;
        width[c] = span[c] / (n - 1);
    }
    for (int c = 0; c < C; ++c)
        ownClear(hist[c], levelCount(spec, c) - 1);
    for (int64_t y = 0; y < h; ++y) {
        const T* p = ownRowAt(src, step, y);
        for (int64_t x = 0; x < w; ++x)
            for (int c = 0; c < C; ++c) {
                const int64_t d = int64_t(ownLd<T>(p + x * C + c)) - first[c];
                if (d >= 0 && d < span[c]) {
                    int32_t& k = hist[c][d / width[c]];
                    k = int32_t(uint32_t(k) + 1);
                }
            }
    }
    return true;
}

template <class T, int C>
StatusCode ownHistInt(const T* src, int32_t step, RoiSize roi, int32_t* const* hist, const HistogramSpec* spec,
                      uint8_t* buffer)
{
    if (const StatusCode s = ownHistChecks<T, C>(src, step, roi, hist, spec, true, buffer))
        return s;
    if constexpr (sizeof(T) == 1)
        ownHist8u<C>(src, step, roi.width, roi.height, hist, spec);
    else if (!ownHistDirect16<T, C>(src, step, roi.width, roi.height, hist, spec))
        ownHistTable16<T, C>(src, step, roi.width, roi.height, hist, spec, buffer);
    return StatusOk;
}

template <class T>
StatusCode ownHistIntC1(const T* src, int32_t step, RoiSize roi, int32_t* hist, const HistogramSpec* spec,
                        uint8_t* buffer)
{
    int32_t* const h[1] = {hist};
    return ownHistInt<T, 1>(src, step, roi, hist ? h : nullptr, spec, buffer);
}

// ---- Float images ------------------------------------------------------------------

// Bin of v by the levels, -1 when outside [L0, L(n-1)).
inline int32_t linearBin(const char* L, int32_t n, float v)
{
    for (int32_t j = 0; j + 1 < n; ++j)
        if (ownLd<float>(L + 4 * int64_t(j + 1)) > v)
            return j;
    return -1;
}

inline int32_t bisectBin(const char* L, int32_t n, float v)
{
    int32_t base = 0, len = n - 1;
    while (len > 1) {
        const int32_t half = len / 2;
        if (ownLd<float>(L + 4 * int64_t(base + half)) > v) {
            len = half;
        } else {
            base += half;
            len -= half;
        }
    }
    return base;
}

struct UniformChannel {
    const char* L;
    int32_t n;
    float first, last, inv, a;
};

// The uniform estimate of the bin of v (already in range): e = v * inv - a
// (fused), b its truncation; within 0.001 of an integer the stored levels
// decide among b - 1, b, b + 1. An estimate that is not finite or falls
// outside the bins, which only meaningless bin widths give, is settled by
// bisection.
inline int32_t uniformBin(const UniformChannel& u, float v)
{
    const float e = std::fma(v, u.inv, -u.a);
    if (!(e >= 0.0f && e < float(u.n - 1)))
        return bisectBin(u.L, u.n, v);
    const int32_t b = int32_t(e);
    const float frac = e - float(b);
    if (frac >= 0.001f && frac <= 0.999f)
        return b;
    for (int32_t j = std::max(b - 1, 0); j <= std::min(b + 1, u.n - 2); ++j)
        if (ownLd<float>(u.L + 4 * int64_t(j)) <= v && v < ownLd<float>(u.L + 4 * int64_t(j + 1)))
            return j;
    return -1;
}

enum class Search { Uniform, Bisect, Linear };

// One channel, uniform levels: the counts go to four partial tables
// (neighbouring pixels never wait on one counter) when the bins fit them,
// else straight to the histogram. Eight pixels at a time compute the same
// range test, fused estimate, truncation and fraction as uniformBin; the
// lanes whose fraction lies clear of an edge take the truncation, the
// other in-range lanes go through uniformBin itself, so every pixel lands
// where the one-pixel code puts it.
void ownHist32fUniformC1(const float* src, int64_t step, int64_t w, int64_t h, int32_t* hist,
                         const UniformChannel& u)
{
    constexpr int P = 4;
    constexpr int32_t kLocalBins = 256;
    const int32_t bins = u.n - 1;
    uint32_t local[P][kLocalBins];
    uint32_t* t[P];
    const bool split = bins <= kLocalBins;
    for (int k = 0; k < P; ++k) {
        t[k] = split ? local[k] : reinterpret_cast<uint32_t*>(hist);
        if (split)
            std::memset(local[k], 0, size_t(bins) * 4);
    }
    const auto one = [&](float v, int k) {
        if (!(u.first <= v && v < u.last))
            return;
        const int32_t b = uniformBin(u, v);
        if (b >= 0)
            ++t[k][b];
    };
    for (int64_t y = 0; y < h; ++y) {
        const float* p = ownRowAt(src, step, y);
        int64_t x = 0;
#if defined(__AVX2__)
        const __m256 first = _mm256_set1_ps(u.first), last = _mm256_set1_ps(u.last);
        const __m256 inv = _mm256_set1_ps(u.inv), na = _mm256_set1_ps(-u.a);
        const __m256 zero = _mm256_setzero_ps(), top = _mm256_set1_ps(float(bins));
        const __m256 lo = _mm256_set1_ps(0.001f), hi = _mm256_set1_ps(0.999f);
        for (; x + 8 <= w; x += 8) {
            const __m256 v = _mm256_loadu_ps(p + x);
            const __m256 in = _mm256_and_ps(_mm256_cmp_ps(first, v, _CMP_LE_OQ), _mm256_cmp_ps(v, last, _CMP_LT_OQ));
            const int mIn = _mm256_movemask_ps(in);
            if (mIn == 0)
                continue;
            const __m256 e = _mm256_fmadd_ps(v, inv, na);
            const __m256i bi = _mm256_cvttps_epi32(e);
            const __m256 frac = _mm256_sub_ps(e, _mm256_cvtepi32_ps(bi));
            const __m256 inBins = _mm256_and_ps(_mm256_cmp_ps(e, zero, _CMP_GE_OQ), _mm256_cmp_ps(e, top, _CMP_LT_OQ));
            const __m256 clear = _mm256_and_ps(_mm256_cmp_ps(frac, lo, _CMP_GE_OQ), _mm256_cmp_ps(frac, hi, _CMP_LE_OQ));
            const int mEasy = _mm256_movemask_ps(_mm256_and_ps(in, _mm256_and_ps(inBins, clear)));
            alignas(32) int32_t b[8];
            _mm256_store_si256(reinterpret_cast<__m256i*>(b), bi);
            if (mEasy == 0xFF) {
                for (int j = 0; j < 8; ++j)
                    ++t[j & (P - 1)][b[j]];
                continue;
            }
            for (int j = 0; j < 8; ++j) {
                if (mEasy >> j & 1)
                    ++t[j & (P - 1)][b[j]];
                else if (mIn >> j & 1)
                    one(ownLd<float>(p + x + j), j & (P - 1));
            }
        }
#endif
        for (; x < w; ++x)
            one(ownLd<float>(p + x), int(x & (P - 1)));
    }
    if (split)
        for (int32_t i = 0; i < bins; ++i)
            hist[i] = int32_t(local[0][i] + local[1][i] + local[2][i] + local[3][i]);
}

template <int C>
StatusCode ownHist32f(const float* src, int32_t step, RoiSize roi, int32_t* const* hist, const HistogramSpec* spec)
{
    if (const StatusCode s = ownHistChecks<float, C>(src, step, roi, hist, spec, false, nullptr))
        return s;
    int32_t n[C];
    const char* L[C];
    int64_t total = 0;
    int32_t largest = 0;
    for (int c = 0; c < C; ++c) {
        n[c] = levelCount(spec, c);
        L[c] = levelTable(spec, c);
        total += n[c];
        largest = std::max(largest, n[c]);
        ownClear(hist[c], n[c] - 1);
    }
    constexpr int64_t kBisectAbove = C == 1 ? 102 : C == 3 ? 321 : 427;
    const Search how = field(spec, kOffUniform) == 1 && largest >= 4 ? Search::Uniform
                       : total > kBisectAbove                        ? Search::Bisect
                                                                     : Search::Linear;
    UniformChannel u[C];
    for (int c = 0; c < C; ++c) {
        const float s = ownLd<float>(bytes(spec) + kOffWidths + 4 * c);
        u[c].L = L[c];
        u[c].n = n[c];
        u[c].first = ownLd<float>(L[c]);
        u[c].last = ownLd<float>(L[c] + 4 * int64_t(n[c] - 1));
        u[c].inv = 1.0f / s;
        u[c].a = u[c].first * u[c].inv;
    }
    const int64_t w = roi.width, h = roi.height;
    if constexpr (C == 1) {
        if (how == Search::Uniform) {
            ownHist32fUniformC1(src, step, w, h, hist[0], u[0]);
            return StatusOk;
        }
    }
    for (int64_t y = 0; y < h; ++y) {
        const float* p = ownRowAt(src, step, y);
        for (int64_t x = 0; x < w; ++x)
            for (int c = 0; c < C; ++c) {
                const float v = ownLd<float>(p + x * C + c);
                if (!(u[c].first <= v && v < u[c].last))
                    continue;
                const int32_t b = how == Search::Uniform  ? uniformBin(u[c], v)
                                  : how == Search::Bisect ? bisectBin(L[c], n[c], v)
                                                          : linearBin(L[c], n[c], v);
                if (b >= 0) {
                    int32_t& k = hist[c][b];
                    k = int32_t(uint32_t(k) + 1);
                }
            }
    }
    return StatusOk;
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliHistogram_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer)
{
    return ownHistIntC1<uint8_t>(pSrc, srcStep, roiSize, pHist, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliHistogram_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer)
{
    return ownHistInt<uint8_t, 3>(pSrc, srcStep, roiSize, pHist, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliHistogram_8u_C4R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer)
{
    return ownHistInt<uint8_t, 4>(pSrc, srcStep, roiSize, pHist, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliHistogram_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer)
{
    return ownHistIntC1<uint16_t>(pSrc, srcStep, roiSize, pHist, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliHistogram_16u_C3R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer)
{
    return ownHistInt<uint16_t, 3>(pSrc, srcStep, roiSize, pHist, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliHistogram_16u_C4R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer)
{
    return ownHistInt<uint16_t, 4>(pSrc, srcStep, roiSize, pHist, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliHistogram_16s_C1R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer)
{
    return ownHistIntC1<int16_t>(pSrc, srcStep, roiSize, pHist, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliHistogram_16s_C3R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer)
{
    return ownHistInt<int16_t, 3>(pSrc, srcStep, roiSize, pHist, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliHistogram_16s_C4R(const int16_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer)
{
    return ownHistInt<int16_t, 4>(pSrc, srcStep, roiSize, pHist, pSpec, pBuffer);
}

ZYLIMAGE_API StatusCode zyliHistogram_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBuffer;
    int32_t* const h[1] = {pHist};
    return ownHist32f<1>(pSrc, srcStep, roiSize, pHist ? h : nullptr, pSpec);
}

ZYLIMAGE_API StatusCode zyliHistogram_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBuffer;
    return ownHist32f<3>(pSrc, srcStep, roiSize, pHist, pSpec);
}

ZYLIMAGE_API StatusCode zyliHistogram_32f_C4R(const float* pSrc, int32_t srcStep, RoiSize roiSize, int32_t* const* pHist, const HistogramSpec* pSpec, uint8_t* pBuffer)
{
    (void)pBuffer;
    return ownHist32f<4>(pSrc, srcStep, roiSize, pHist, pSpec);
}

} // extern "C"
