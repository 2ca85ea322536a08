// Gaussian-mixture background model of an 8-bit three-channel stream: per
// pixel up to K colour components (means and one variance), ranked by
// weight, updated frame by frame; pixels no background component explains
// are foreground, or shadow when a component explains them darkened.
//
// The state lives in the caller's buffer as planes (structure of arrays):
// weights and component numbers by rank, records by component number, so
// that reordering by weight moves only weights and indexes. Pixels are
// taken in groups of four from a row's start, which step through the ranks
// in lock step (the group rule), and one by one after that; the two rules
// differ in the points the group comments name.
#include "vision/frame/frame.h"

#include "zylsignal.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>

struct FGMMState {
    uint32_t frame;
    uint8_t* counts;
    int32_t learnWindow;
    float initialVariance;
    float minVariance;
    float maxVariance;
    float backgroundFactor;
    float backgroundWeight;
    float matchFactor;
    float weightPrior;
    int32_t gaussCount;
    uint8_t shadowLabel;
    uint8_t shadowEnabled;
    float shadowMinRatio;
    int32_t maxGauss;
    float** weights;
    float** records;  // four floats a pixel: means of the three channels, variance
    int32_t** index;
};

namespace {

constexpr int64_t kHeaderBytes = 128;
static_assert(sizeof(FGMMState) <= kHeaderBytes);

// The count plane holds one byte a pixel.
constexpr int32_t kMaxGauss = 255;

// The buffer size in 64 bits (the 32-bit rule where it fits), or -1 when it
// does not fit an int32.
int64_t bufferSize(RoiSize roi, int32_t K)
{
    const uint64_t N = uint64_t(roi.width) * uint64_t(roi.height);
    const uint64_t M = N * uint64_t(K);
    const uint64_t T = (8 * uint64_t(K) + 31) & ~uint64_t(31);
    const uint64_t size = ((((8 * M + 62) & ~uint64_t(63)) + N + 3 * T + 191) & ~uint64_t(31)) +
                          ((16 * M + 31) & ~uint64_t(31)) + 256;
    return size > uint64_t(INT32_MAX) ? -1 : int64_t(size);
}

FGMMState* aligned(void* buffer)
{
    const uintptr_t p = (reinterpret_cast<uintptr_t>(buffer) + 31) & ~uintptr_t(31);
    return reinterpret_cast<FGMMState*>(p);
}

void applyParams(FGMMState* s, const FGMMParams* p)
{
    s->learnWindow = p->learnWindow;
    s->initialVariance = p->initialVariance;
    s->minVariance = p->minVariance;
    s->maxVariance = p->maxVariance;
    s->backgroundFactor = p->backgroundFactor;
    s->backgroundWeight = p->backgroundWeight;
    s->matchFactor = p->matchFactor;
    s->weightPrior = p->weightPrior;
    s->shadowLabel = p->shadowLabel;
    s->shadowEnabled = p->shadowEnabled;
    s->shadowMinRatio = p->shadowMinRatio;
}

// The per-frame constants.
struct Rates {
    float a, q, keep, floor;
};

// One pixel's view of the planes.
struct Px {
    const FGMMState* s;
    int64_t p;

    float& w(int k) const { return s->weights[k][p]; }
    int32_t& idx(int k) const { return s->index[k][p]; }
    float* rec(int k) const { return s->records[s->index[k][p]] + 4 * p; }
    void swapRanks(int j) const
    {
        std::swap(w(j), w(j + 1));
        std::swap(idx(j), idx(j + 1));
    }
};

inline float clampVariance(float v, const FGMMState* s)
{
    v = v > s->minVariance ? v : s->minVariance;  // a NaN variance becomes the minimum
    return std::min(v, s->maxVariance);
}

// Updates a matching component's record by the rate a / w.
inline void learn(float* r, const float* u, float D, float a, float w, const FGMMState* s)
{
    const float rho = a / w;
    for (int j = 0; j < 3; ++j)
        r[j] = std::fma(-rho, u[j], r[j]);
    const float dv = D - r[3];
    r[3] = clampVariance(std::fma(rho, dv, r[3]), s);
}

// The mask value of a pixel that no background component explained.
template <bool kGroup>
uint8_t shadowOrForeground(const Px& px, const float* c, int ranks, const FGMMState* s)
{
    float cum = 0.0f;
    for (int k = 0; k < ranks; ++k) {
        const float* r = px.rec(k);
        const float m1 = r[0], m2 = r[1], m3 = r[2], v = r[3];
        const float P = kGroup ? std::fma(m3, m3, std::fma(m1, m1, m2 * m2)) : std::fma(m3, m3, std::fma(m2, m2, m1 * m1));
        if (P == 0.0f)
            return 255;
        const float B = kGroup ? std::fma(m3, c[2], std::fma(m1, c[0], m2 * c[1]))
                               : std::fma(m3, c[2], std::fma(m2, c[1], m1 * c[0]));
        if (!(B > P) && !(B < s->shadowMinRatio * P)) {
            const float t = B / P;
            const float e1 = std::fma(t, m1, -c[0]), e2 = std::fma(t, m2, -c[1]), e3 = std::fma(t, m3, -c[2]);
            const float E = std::fma(e3, e3, std::fma(e1, e1, e2 * e2));
            const float bound = kGroup ? ((s->backgroundFactor * v) * t) * t : (t * t) * (s->backgroundFactor * v);
            if (E < bound)
                return s->shadowLabel;
        }
        cum = cum + px.w(k);
        if (cum > s->backgroundWeight)
            return 255;
    }
    return 255;
}

// The per-pixel rule.
uint8_t pixelSingle(const FGMMState* s, int64_t p, const uint8_t* src, const Rates& R)
{
    const Px px{s, p};
    const float c[3] = {float(src[0]), float(src[1]), float(src[2])};
    const int n = s->counts[p];
    const int K = s->gaussCount;
    int active = n;
    float S = 0.0f;
    bool matched = false, background = false;
    for (int k = 0; k < active; ++k) {
        float w = std::fma(px.w(k), R.keep, R.q);
        bool here = false;
        if (!matched) {
            float* r = px.rec(k);
            const float u[3] = {r[0] - c[0], r[1] - c[1], r[2] - c[2]};
            const float D = (u[0] * u[0] + u[1] * u[1]) + u[2] * u[2];
            if (S < s->backgroundWeight && D < s->backgroundFactor * r[3])
                background = true;
            if (D < s->matchFactor * r[3]) {
                w = w + R.a;
                px.w(k) = w;
                learn(r, u, D, R.a, w, s);
                for (int j = k - 1; j >= 0 && w >= px.w(j); --j)
                    px.swapRanks(j);
                matched = here = true;
            }
        }
        const bool pruned = R.floor > w;
        if (!here)
            px.w(k) = pruned ? 0.0f : w;
        if (pruned)
            --active;
        S = S + (pruned ? 0.0f : w);
    }
    if (active > 0 && S != 0.0f) {
        const float r = 1.0f / S;
        for (int j = 0; j < active; ++j)
            px.w(j) = px.w(j) * r;
    }
    int count = n;
    if (!matched && K > 0) {
        // A pixel may hold more components than are in use after the
        // number in use was lowered: it fills free ranks up to the maximum,
        // then replaces its weakest.
        int rank;
        if (n < K || (n > K && n < s->maxGauss)) {
            rank = n;
            count = n + 1;
        } else {
            rank = n - 1;
            count = n;
        }
        px.w(rank) = count == 1 ? 1.0f : R.a;
        for (int j = 0; j < rank; ++j)
            px.w(j) = px.w(j) * R.keep;
        float* r = px.rec(rank);
        r[0] = c[0], r[1] = c[1], r[2] = c[2], r[3] = s->initialVariance;
        if (count >= 2)
            for (int j = rank - 1; j >= 0; --j)
                if (!(px.w(j) > R.a))
                    px.swapRanks(j);
    }
    s->counts[p] = uint8_t(count);
    if (background)
        return 0;
    if (!s->shadowEnabled)
        return 255;
    return shadowOrForeground<false>(px, c, count, s);
}

// The group rule: four neighbouring pixels in lock step over the ranks.
void group4(const FGMMState* s, int64_t p0, const uint8_t* src, uint8_t* mask, const Rates& R)
{
    const int K = s->gaussCount;
    Px px[4];
    float c[4][3], S[4] = {}, wMatch[4] = {};
    int n[4], active[4];
    bool matched[4] = {}, background[4] = {};
    for (int i = 0; i < 4; ++i) {
        px[i] = Px{s, p0 + i};
        for (int j = 0; j < 3; ++j)
            c[i][j] = float(src[3 * i + j]);
        n[i] = s->counts[p0 + i];
        active[i] = n[i];
    }
    for (int k = 0; k < K; ++k) {
        bool any = false;
        for (int i = 0; i < 4; ++i)
            any = any || k < active[i];
        if (!any)
            break;
        bool here[4] = {};
        float w[4];
        for (int i = 0; i < 4; ++i) {
            w[i] = std::fma(px[i].w(k), R.keep, R.q);
            if (k < active[i] && !matched[i]) {
                float* r = px[i].rec(k);
                const float u[3] = {r[0] - c[i][0], r[1] - c[i][1], r[2] - c[i][2]};
                const float D = std::fma(u[2], u[2], std::fma(u[0], u[0], u[1] * u[1]));
                if (S[i] < s->backgroundWeight && D < s->backgroundFactor * r[3])
                    background[i] = true;
                if (D < s->matchFactor * r[3]) {
                    w[i] = w[i] + R.a;
                    px[i].w(k) = w[i];
                    learn(r, u, D, R.a, w[i], s);
                    matched[i] = here[i] = true;
                    wMatch[i] = w[i];
                }
            }
        }
        // The move-up walk goes on while any of the four swaps.
        for (int j = k - 1; j >= 0; --j) {
            bool swapped = false;
            for (int i = 0; i < 4; ++i)
                if (here[i] && wMatch[i] >= px[i].w(j)) {
                    px[i].swapRanks(j);
                    swapped = true;
                }
            if (!swapped)
                break;
        }
        for (int i = 0; i < 4; ++i) {
            const bool pruned = R.floor > w[i];
            if (!here[i])
                px[i].w(k) = pruned ? 0.0f : w[i];
            if (pruned)
                --active[i];
            S[i] = S[i] + (pruned ? 0.0f : w[i]);
        }
    }
    for (int i = 0; i < 4; ++i) {
        const float d = S[i] == 0.0f ? 1.0f : S[i];
        for (int j = 0; j < K; ++j)
            px[i].w(j) = px[i].w(j) / d;
        int count = n[i];
        if (!matched[i] && K > 0) {
            const int rank = std::min(n[i], K - 1);
            count = std::min(n[i] + 1, K);
            const float nw = count == 1 ? 1.0f : R.a;
            px[i].w(rank) = nw;
            for (int j = 0; j < K; ++j)
                if (j != rank)
                    px[i].w(j) = px[i].w(j) * R.keep;
            float* r = px[i].rec(rank);
            r[0] = c[i][0], r[1] = c[i][1], r[2] = c[i][2], r[3] = s->initialVariance;
            for (int j = K - 2; j >= 0; --j)
                if (j + 1 < count && !(px[i].w(j) > nw))
                    px[i].swapRanks(j);
        }
        s->counts[p0 + i] = uint8_t(count);
        uint8_t out;
        if (background[i])
            out = 0;
        else if (!s->shadowEnabled)
            out = 255;
        else
            out = shadowOrForeground<true>(px[i], c[i], std::min(count, K), s);
        mask[i] = out;
    }
}

}  // namespace

extern "C" {

ZYLVISION_API StatusCode zyliFGMMGetBufferSize_8u_C3R(RoiSize roi, int32_t maxGauss, int32_t* pBufSize)
{
    if (pBufSize == nullptr)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (maxGauss < 1 || maxGauss > kMaxGauss)
        return StatusBadArgument;
    const int64_t size = bufferSize(roi, maxGauss);
    if (size < 0)
        return StatusBadSize;
    *pBufSize = int32_t(size);
    return StatusOk;
}

ZYLVISION_API StatusCode zyliFGMMInit_8u_C3R(RoiSize roi, int32_t maxGauss, const FGMMParams* pParams,
                                             FGMMState* pState)
{
    if (pParams == nullptr || pState == nullptr)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (maxGauss < 1 || maxGauss > kMaxGauss)
        return StatusBadArgument;
    const int64_t size = bufferSize(roi, maxGauss);
    if (size < 0)
        return StatusBadSize;
    zylsZero_8u(reinterpret_cast<uint8_t*>(pState), int32_t(size));
    FGMMState* s = aligned(pState);
    const int64_t N = int64_t(roi.width) * roi.height;
    const int K = maxGauss;
    const int64_t T = (8 * int64_t(K) + 31) & ~int64_t(31);
    uint8_t* base = reinterpret_cast<uint8_t*>(s);
    s->frame = 0;
    s->counts = base + kHeaderBytes;
    applyParams(s, pParams);
    s->gaussCount = K;
    s->maxGauss = K;
    uint8_t* at = s->counts + ((N + 31) & ~int64_t(31));
    s->weights = reinterpret_cast<float**>(at);
    s->records = reinterpret_cast<float**>(at + T);
    s->index = reinterpret_cast<int32_t**>(at + 2 * T);
    at += 3 * T;
    for (int k = 0; k < K; ++k)
        s->weights[k] = reinterpret_cast<float*>(at + 4 * N * k);
    at += 4 * N * K;
    for (int k = 0; k < K; ++k)
        s->records[k] = reinterpret_cast<float*>(at + 16 * N * k);
    at += 16 * N * K;
    for (int k = 0; k < K; ++k) {
        s->index[k] = reinterpret_cast<int32_t*>(at + 4 * N * k);
        std::fill(s->index[k], s->index[k] + N, k);
    }
    return StatusOk;
}

ZYLVISION_API StatusCode zyliFGMMForeground_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pMask,
                                                   int32_t maskStep, RoiSize roi, FGMMState* pState,
                                                   const FGMMParams* pParams, double learningRate)
{
    if (pSrc == nullptr || pMask == nullptr || pState == nullptr)
        return StatusNullPointer;
    if (srcStep < 1 || maskStep < 1)
        return StatusBadStep;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    FGMMState* s = aligned(pState);
    if (pParams) {
        if (uint32_t(pParams->gaussCount) > uint32_t(s->maxGauss))
            return StatusBadArgument;
        applyParams(s, pParams);
        s->gaussCount = pParams->gaussCount;
    }
    s->frame = s->frame + 1;
    double alpha;
    if (learningRate >= 0.0 && s->frame > 1) {
        alpha = learningRate;
    } else {
        const uint32_t window = std::min(2u * s->frame, uint32_t(s->learnWindow));
        alpha = 1.0 / double(window);
    }
    Rates R;
    R.a = float(alpha);
    R.q = float(-alpha * double(s->weightPrior));
    R.keep = 1.0f - R.a;
    R.floor = -R.q;
    const int64_t w = roi.width;
    for (int64_t y = 0; y < roi.height; ++y) {
        const uint8_t* src = owncvRow(pSrc, srcStep, y);
        uint8_t* m = owncvRow(pMask, maskStep, y);
        const int64_t p = y * w;
        int64_t x = 0;
        for (; x + 4 <= w; x += 4)
            group4(s, p + x, src + 3 * x, m + x, R);
        for (; x < w; ++x)
            m[x] = pixelSingle(s, p + x, src + 3 * x, R);
    }
    return StatusOk;
}

ZYLVISION_API StatusCode zyliFGMMBackground_8u_C3R(uint8_t* pDst, int32_t dstStep, RoiSize roi, FGMMState* pState)
{
    if (pDst == nullptr || pState == nullptr)
        return StatusNullPointer;
    if (dstStep < 1)
        return StatusBadStep;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    const FGMMState* s = aligned(pState);
    for (int64_t y = 0; y < roi.height; ++y) {
        uint8_t* d = owncvRow(pDst, dstStep, y);
        for (int64_t x = 0; x < roi.width; ++x) {
            const Px px{s, y * roi.width + x};
            const int n = s->counts[px.p];
            float A[3] = {}, cum = 0.0f;
            for (int k = 0; k < n; ++k) {
                const float w = px.w(k);
                const float* r = px.rec(k);
                for (int j = 0; j < 3; ++j)
                    A[j] = std::fma(w, r[j], A[j]);
                cum = cum + w;
                if (cum > s->backgroundWeight)
                    break;
            }
            for (int j = 0; j < 3; ++j) {
                const float v = n == 0 ? 0.0f : A[j] / cum;
                // Integer in the caller's rounding mode, saturated; a NaN or
                // infinite quotient gives 0.
                d[3 * x + j] = std::isfinite(v) ? uint8_t(std::clamp(std::nearbyint(v), 0.0f, 255.0f)) : uint8_t(0);
            }
        }
    }
    return StatusOk;
}

}  // extern "C"
