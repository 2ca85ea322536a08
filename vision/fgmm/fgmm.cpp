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
// differ in the points the group comments name. With vectors, two groups
// share eight lanes (weights and indexes straight from their planes, the
// records of a rank transposed in and out), every group-wide decision taken
// per half; the scalar group rule stays for the rest of a row and for the
// test that holds the two to the same bits.
#include "vision/fgmm/fgmm.h"

#include "vision/frame/frame.h"

#include "zylsignal.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>
#endif


namespace {

// The count plane starts this many bytes after the state, so the struct must not outgrow it.
constexpr int64_t kHeaderBytes = 128;
static_assert(sizeof(FGMMState) <= kHeaderBytes);

// The count plane holds one byte a pixel.
constexpr int32_t kMaxGauss = 255;

// The buffer size in 64 bits (the 32-bit rule where it fits), or -1 when it
// does not fit an int32.
int64_t bufferSize(RoiSize roi, int32_t K)
{
    // 8 bytes per component and pixel cover weight and index, 16 cover the record, N the counts
    // and 3 T the pointer tables; the rest is header and alignment room. For 4 x 2 pixels and K =
    // 3: N = 8, M = 24, T = 32, giving 480 + 384 + 256 = 1120 bytes.
    const uint64_t N = uint64_t(roi.width) * uint64_t(roi.height);
    const uint64_t M = N * uint64_t(K);
    const uint64_t T = (8 * uint64_t(K) + 31) & ~uint64_t(31);
    const uint64_t size = ((((8 * M + 62) & ~uint64_t(63)) + N + 3 * T + 191) & ~uint64_t(31)) +
                          ((16 * M + 31) & ~uint64_t(31)) + 256;
    return size > uint64_t(INT32_MAX) ? -1 : int64_t(size);
}

// gaussCount is left out on purpose: init sets it to the maximum, and the frame call sets it after
// checking it against that maximum.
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
    // a is the learning rate, keep = 1 - a the decay, q the negative prior term and floor = -q the
    // weight below which a component is pruned. With a rate of 0.01 and a prior of 0.05, a weight
    // of 0.2 decays to 0.2 * 0.99 - 0.0005 = 0.1975.
    float a, q, keep, floor;
};

// One pixel's view of the planes.
struct Px {
    const FGMMState* s;
    int64_t p;

    float& w(int k) const { return s->weights[k][p]; }
    int32_t& idx(int k) const { return s->index[k][p]; }
    // Goes from rank to component number to record plane; a record is four floats a pixel, three
    // means and then the variance. The pointer follows the component, not the rank, so it still
    // names the same component after swapRanks.
    float* rec(int k) const { return s->records[s->index[k][p]] + 4 * p; }
    void swapRanks(int j) const
    {
        std::swap(w(j), w(j + 1));
        std::swap(idx(j), idx(j + 1));
    }
};

inline float clampVariance(float v, const FGMMState* s)
{
    // The upper bound is applied last, so it wins if the two bounds ever cross.
    v = v > s->minVariance ? v : s->minVariance;  // a NaN variance becomes the minimum
    return std::min(v, s->maxVariance);
}

// Updates a matching component's record by the rate a / w.
inline void learn(float* r, const float* u, float D, float a, float w, const FGMMState* s)
{
    // w is the weight already raised for this match. As u is mean minus pixel, the negative rate
    // pulls the mean towards the pixel: a = 0.1 and w = 0.5 give rho = 0.2, so a mean of 100 under
    // a pixel of 110 becomes 102. D was taken before this move, and the variance steps towards it
    // by the same rate.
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
    // Adds up the weights of the ranks tried, so that only the strongest components, up to
    // backgroundWeight, may explain a shadow.
    float cum = 0.0f;
    for (int k = 0; k < ranks; ++k) {
        const float* r = px.rec(k);
        const float m1 = r[0], m2 = r[1], m3 = r[2], v = r[3];
        // The two rules nest the fused operations differently, which changes the rounding; the
        // template keeps each one's own order.
        const float P = kGroup ? std::fma(m3, m3, std::fma(m1, m1, m2 * m2)) : std::fma(m3, m3, std::fma(m2, m2, m1 * m1));
        // A black mean has no direction to scale along, and P is the divisor below.
        if (P == 0.0f)
            return 255;
        const float B = kGroup ? std::fma(m3, c[2], std::fma(m1, c[0], m2 * c[1]))
                               : std::fma(m3, c[2], std::fma(m2, c[1], m1 * c[0]));
        // B / P is the brightness ratio t that best scales the mean onto the pixel; it must lie
        // between shadowMinRatio and 1. For mean (100, 100, 100) and pixel (60, 60, 60), P = 30000
        // and B = 18000, so t = 0.6 and the remaining colour error is 0. Comparing B with
        // multiples of P puts the division off until the range is met.
        if (!(B > P) && !(B < s->shadowMinRatio * P)) {
            const float t = B / P;
            const float e1 = std::fma(t, m1, -c[0]), e2 = std::fma(t, m2, -c[1]), e3 = std::fma(t, m3, -c[2]);
            const float E = std::fma(e3, e3, std::fma(e1, e1, e2 * e2));
            // The variance limit shrinks with the square of t, as the colour itself was scaled by
            // t.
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
    // Bounds the walk and is lowered by each pruned rank while the loop runs. It is not what gets
    // stored: the saved count comes from n, so pruning zeroes a weight without giving the rank
    // back.
    int active = n;
    float S = 0.0f;
    bool matched = false, background = false;
    for (int k = 0; k < active; ++k) {
        // Every visited weight decays, whether or not its component matches.
        float w = std::fma(px.w(k), R.keep, R.q);
        bool here = false;
        if (!matched) {
            float* r = px.rec(k);
            const float u[3] = {r[0] - c[0], r[1] - c[1], r[2] - c[2]};
            const float D = (u[0] * u[0] + u[1] * u[1]) + u[2] * u[2];
            // S holds the weights of the ranks before k, so a component counts as background only
            // while the stronger ones sum to less than backgroundWeight. This test and the match
            // below use separate factors, so a pixel can be background through one component and
            // match a later one.
            if (S < s->backgroundWeight && D < s->backgroundFactor * r[3])
                background = true;
            if (D < s->matchFactor * r[3]) {
                w = w + R.a;
                // Stored before the walk below, because swapRanks exchanges the values in the
                // planes.
                px.w(k) = w;
                learn(r, u, D, R.a, w, s);
                // Moves the matched component up past weights that are no larger; a tie goes to
                // the component just matched. The ranks above already carry this frame's decay, so
                // the comparison is between updated weights.
                for (int j = k - 1; j >= 0 && w >= px.w(j); --j)
                    px.swapRanks(j);
                matched = here = true;
            }
        }
        const bool pruned = R.floor > w;
        // After a match, rank k may hold the weight of a component that was moved down, so writing
        // w here again would overwrite it.
        if (!here)
            px.w(k) = pruned ? 0.0f : w;
        if (pruned)
            --active;
        S = S + (pruned ? 0.0f : w);
    }
    // Scales the ranks still active so that the weights sum to 1; a zero sum is left as it is
    // rather than divided by.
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
        // With K = 3 and a maximum of 5, a pixel with 2 components gets a third, one with 3 has
        // its last replaced, and one with 4 gets a fifth. As K is above 0 here, n = 0 takes the
        // first branch and rank is never negative.
        if (n < K || (n > K && n < s->maxGauss)) {
            rank = n;
            count = n + 1;
        } else {
            rank = n - 1;
            count = n;
        }
        // The newcomer gets a and the others shrink by 1 - a, which keeps a sum of 1 at 1. A sole
        // component takes the whole weight.
        px.w(rank) = count == 1 ? 1.0f : R.a;
        for (int j = 0; j < rank; ++j)
            px.w(j) = px.w(j) * R.keep;
        // Writes into whatever component number the index plane holds at this rank. The numbers of
        // a pixel are all different, so no other rank's record is touched.
        float* r = px.rec(rank);
        r[0] = c[0], r[1] = c[1], r[2] = c[2], r[3] = s->initialVariance;
        // The new component starts at the last rank in use and rises past weights not above its
        // own.
        if (count >= 2)
            for (int j = rank - 1; j >= 0; --j)
                if (!(px.w(j) > R.a))
                    px.swapRanks(j);
    }
    s->counts[p] = uint8_t(count);
    // The model is fully updated by now; only the mask value is still to be chosen.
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
    // The loop goes on while any of the four pixels has ranks left, so a pixel that has run out
    // still takes part in the weight steps below.
    for (int k = 0; k < K; ++k) {
        bool any = false;
        for (int i = 0; i < 4; ++i)
            any = any || k < active[i];
        if (!any)
            break;
        bool here[4] = {};
        float w[4];
        for (int i = 0; i < 4; ++i) {
            // Computed for each pixel, also past its own last rank. A free rank of weight 0
            // becomes q there, falls below the floor when q is negative, and is stored as 0 again.
            w[i] = std::fma(px[i].w(k), R.keep, R.q);
            if (k < active[i] && !matched[i]) {
                float* r = px[i].rec(k);
                const float u[3] = {r[0] - c[i][0], r[1] - c[i][1], r[2] - c[i][2]};
                // The fused order differs from the single-pixel rule and must stay equal to the
                // one in group8, or the two stop agreeing to the bit.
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
        // Runs after the walk for the same reason as in pixelSingle: a matched pixel's rank k may
        // now hold another weight and must not be stored over.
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
        // Unlike the single-pixel rule, this one divides instead of multiplying by a reciprocal,
        // and covers all K ranks. A divisor of 1 leaves the weights of an empty sum unchanged.
        const float d = S[i] == 0.0f ? 1.0f : S[i];
        for (int j = 0; j < K; ++j)
            px[i].w(j) = px[i].w(j) / d;
        int count = n[i];
        if (!matched[i] && K > 0) {
            // Once the number in use has been lowered, a pixel without a match is cut back to K
            // here: n = 5 with K = 3 replaces rank 2 and stores a count of 3. The single-pixel
            // rule keeps the larger count.
            const int rank = std::min(n[i], K - 1);
            count = std::min(n[i] + 1, K);
            const float nw = count == 1 ? 1.0f : R.a;
            px[i].w(rank) = nw;
            for (int j = 0; j < K; ++j)
                if (j != rank)
                    px[i].w(j) = px[i].w(j) * R.keep;
            float* r = px[i].rec(rank);
            r[0] = c[i][0], r[1] = c[i][1], r[2] = c[i][2], r[3] = s->initialVariance;
            // The count test skips ranks beyond this pixel's last, so its first possible swap is
            // between the new rank and the one above it. The loop has the same bounds for each
            // pixel, which is what group8 mirrors.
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
        // The count passed to the shadow test is capped because a matched pixel may still hold
        // more than K components.
        mask[i] = out;
    }
}

#if defined(__AVX2__)
// Two groups of four side by side in eight lanes: every group-wide
// decision (ranks visited, the move-up walk) is taken per half.
inline int perGroup(int bits)
{
    // Widens a lane mask to whole groups: 0x04 becomes 0x0F, and 0x21 becomes 0xFF.
    return (bits & 0x0F ? 0x0F : 0) | (bits & 0xF0 ? 0xF0 : 0);
}

inline __m256 lanes(int bits)
{
    // Bit i of the mask turns into all ones in lane i, the form that blends and masked additions
    // need; bitsOf goes the other way.
    const __m256i sel = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
    return _mm256_castsi256_ps(_mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(bits), sel), sel));
}

inline int bitsOf(__m256 m)
{
    return _mm256_movemask_ps(m);
}

// Swaps ranks j and j + 1 (weights and indexes) in the given lanes.
inline void swapRanks8(const FGMMState* s, int j, int64_t p, __m256 m)
{
    float* a = s->weights[j] + p;
    float* b = s->weights[j + 1] + p;
    const __m256 wa = _mm256_loadu_ps(a), wb = _mm256_loadu_ps(b);
    _mm256_storeu_ps(a, _mm256_blendv_ps(wa, wb, m));
    _mm256_storeu_ps(b, _mm256_blendv_ps(wb, wa, m));
    // The indexes pass through float registers only to be moved. Loads, blends and stores do no
    // arithmetic, so the integer bits survive.
    float* ia = reinterpret_cast<float*>(s->index[j] + p);
    float* ib = reinterpret_cast<float*>(s->index[j + 1] + p);
    const __m256 xa = _mm256_loadu_ps(ia), xb = _mm256_loadu_ps(ib);
    _mm256_storeu_ps(ia, _mm256_blendv_ps(xa, xb, m));
    _mm256_storeu_ps(ib, _mm256_blendv_ps(xb, xa, m));
}

// The records of rank k of eight pixels, as planes of first, second and
// third means and variances.
struct Rec8 {
    __m256 m[3], v;
    // Keeps the addresses the records were read from, so that storeRecords can write them back
    // without looking up the indexes again.
    float* at[8];
};

inline void loadRecords(const FGMMState* s, int k, int64_t p, Rec8& r)
{
    const int32_t* idx = s->index[k] + p;
    float* const* planes = s->records;
    for (int i = 0; i < 8; ++i)
        r.at[i] = planes[idx[i]] + 4 * (p + i);
    // Pixel i shares a register with pixel i + 4 because the unpack instructions work inside each
    // 128-bit half; after the transpose, lane i belongs to pixel i.
    const __m256 t0 = _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(r.at[0])), _mm_loadu_ps(r.at[4]), 1);
    const __m256 t1 = _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(r.at[1])), _mm_loadu_ps(r.at[5]), 1);
    const __m256 t2 = _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(r.at[2])), _mm_loadu_ps(r.at[6]), 1);
    const __m256 t3 = _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(r.at[3])), _mm_loadu_ps(r.at[7]), 1);
    const __m256 u0 = _mm256_unpacklo_ps(t0, t1), u1 = _mm256_unpackhi_ps(t0, t1);
    const __m256 u2 = _mm256_unpacklo_ps(t2, t3), u3 = _mm256_unpackhi_ps(t2, t3);
    r.m[0] = _mm256_castpd_ps(_mm256_unpacklo_pd(_mm256_castps_pd(u0), _mm256_castps_pd(u2)));
    r.m[1] = _mm256_castpd_ps(_mm256_unpackhi_pd(_mm256_castps_pd(u0), _mm256_castps_pd(u2)));
    r.m[2] = _mm256_castpd_ps(_mm256_unpacklo_pd(_mm256_castps_pd(u1), _mm256_castps_pd(u3)));
    r.v = _mm256_castpd_ps(_mm256_unpackhi_pd(_mm256_castps_pd(u1), _mm256_castps_pd(u3)));
}

// Writes the records of the given lanes back.
inline void storeRecords(const Rec8& r, int bits)
{
    // The inverse transpose: t[i] ends up with the whole record of pixel i in its low half and
    // that of pixel i + 4 in its high half.
    const __m256 u0 = _mm256_unpacklo_ps(r.m[0], r.m[1]), u1 = _mm256_unpackhi_ps(r.m[0], r.m[1]);
    const __m256 u2 = _mm256_unpacklo_ps(r.m[2], r.v), u3 = _mm256_unpackhi_ps(r.m[2], r.v);
    const __m256 t[4] = {_mm256_shuffle_ps(u0, u2, 0x44), _mm256_shuffle_ps(u0, u2, 0xEE),
                         _mm256_shuffle_ps(u1, u3, 0x44), _mm256_shuffle_ps(u1, u3, 0xEE)};
    if (bits == 0xFF) {
        for (int i = 0; i < 4; ++i) {
            _mm_storeu_ps(r.at[i], _mm256_castps256_ps128(t[i]));
            _mm_storeu_ps(r.at[i + 4], _mm256_extractf128_ps(t[i], 1));
        }
        return;
    }
    // Masked stores: which lanes matched is data, not a pattern to predict.
    for (int i = 0; i < 4; ++i) {
        // Negating the bit gives 0 or all ones, so a lane that did not match leaves its record in
        // memory untouched.
        _mm_maskstore_ps(r.at[i], _mm_set1_epi32(-((bits >> i) & 1)), _mm256_castps256_ps128(t[i]));
        _mm_maskstore_ps(r.at[i + 4], _mm_set1_epi32(-((bits >> (i + 4)) & 1)), _mm256_extractf128_ps(t[i], 1));
    }
}

// One channel of eight three-byte pixels as floats, from the first 16 and
// the next 8 bytes: byte 3i + j of the pixels for lane i of channel j.
alignas(16) constexpr int8_t kFromLow[3][16] = {
    {0, 3, 6, 9, 12, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {1, 4, 7, 10, 13, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {2, 5, 8, 11, 14, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}};
// Entries are byte positions less 16: lane 6 of channel 0 is byte 18 of the pixels, hence 2.
alignas(16) constexpr int8_t kFromHigh[3][16] = {
    {-1, -1, -1, -1, -1, -1, 2, 5, -1, -1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, 0, 3, 6, -1, -1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, 1, 4, 7, -1, -1, -1, -1, -1, -1, -1, -1}};

inline __m256 channel(__m128i lo, __m128i hi, int j)
{
    const __m128i a = _mm_load_si128(reinterpret_cast<const __m128i*>(kFromLow[j]));
    const __m128i b = _mm_load_si128(reinterpret_cast<const __m128i*>(kFromHigh[j]));
    // A shuffle index of -1 yields a zero byte, so the two partial results fill each other's gaps
    // and can be joined with OR.
    const __m128i bytes = _mm_or_si128(_mm_shuffle_epi8(lo, a), _mm_shuffle_epi8(hi, b));
    return _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(bytes));
}

// The group rule on eight pixels (two groups of four), bit for bit what
// group4 gives for each of the two groups.
void group8(const FGMMState* s, int64_t p0, const uint8_t* src, uint8_t* mask, const Rates& R)
{
    const int K = s->gaussCount;
    const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
    // 16 and 8 bytes make exactly the 24 of eight pixels, so the loads do not run past the end of
    // the row.
    const __m128i hi = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + 16));
    const __m256 c[3] = {channel(lo, hi, 0), channel(lo, hi, 1), channel(lo, hi, 2)};
    const __m256i n = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s->counts + p0)));
    const __m256 keep = _mm256_set1_ps(R.keep), q = _mm256_set1_ps(R.q), a = _mm256_set1_ps(R.a);
    const __m256 floorW = _mm256_set1_ps(R.floor), zero = _mm256_setzero_ps();
    const __m256 bgWeight = _mm256_set1_ps(s->backgroundWeight), bgFactor = _mm256_set1_ps(s->backgroundFactor);
    const __m256 matchFactor = _mm256_set1_ps(s->matchFactor);
    const __m256 minVar = _mm256_set1_ps(s->minVariance), maxVar = _mm256_set1_ps(s->maxVariance);
    __m256i active = n;
    __m256 S = zero, wMatch = zero;
    int matchedBits = 0, backgroundBits = 0;
    for (int k = 0; k < K; ++k) {
        // below marks the pixels that still own rank k; liveBits spreads that to whole groups, as
        // group4 carries all four on while any has ranks left.
        const int below = bitsOf(_mm256_castsi256_ps(_mm256_cmpgt_epi32(active, _mm256_set1_epi32(k))));
        const int liveBits = perGroup(below);
        if (liveBits == 0)
            break;
        float* wp = s->weights[k] + p0;
        __m256 w = _mm256_fmadd_ps(_mm256_loadu_ps(wp), keep, q);
        const int testBits = below & ~matchedBits;
        int hereBits = 0;
        __m256 here = zero;
        // Records are fetched only while some pixel still looks for a match; after that, the
        // remaining ranks need nothing but the weight decay.
        if (testBits) {
            Rec8 r;
            loadRecords(s, k, p0, r);
            const __m256 test = lanes(testBits);
            __m256 u[3];
            for (int j = 0; j < 3; ++j)
                u[j] = _mm256_sub_ps(r.m[j], c[j]);
            const __m256 D = _mm256_fmadd_ps(u[2], u[2], _mm256_fmadd_ps(u[0], u[0], _mm256_mul_ps(u[1], u[1])));
            const __m256 bg = _mm256_and_ps(_mm256_cmp_ps(S, bgWeight, _CMP_LT_OQ),
                                            _mm256_cmp_ps(D, _mm256_mul_ps(bgFactor, r.v), _CMP_LT_OQ));
            backgroundBits |= bitsOf(_mm256_and_ps(bg, test));
            here = _mm256_and_ps(_mm256_cmp_ps(D, _mm256_mul_ps(matchFactor, r.v), _CMP_LT_OQ), test);
            hereBits = bitsOf(here);
            if (hereBits) {
                w = _mm256_blendv_ps(w, _mm256_add_ps(w, a), here);
                // Stored in the matching lanes only, and before the walk, which swaps the values
                // in memory.
                _mm256_storeu_ps(wp, _mm256_blendv_ps(_mm256_loadu_ps(wp), w, here));
                // Computed in all lanes, but storeRecords writes only the matching ones, so the
                // results elsewhere are dropped.
                const __m256 rho = _mm256_div_ps(a, w);
                for (int j = 0; j < 3; ++j)
                    r.m[j] = _mm256_fnmadd_ps(rho, u[j], r.m[j]);
                const __m256 v = _mm256_fmadd_ps(rho, _mm256_sub_ps(D, r.v), r.v);
                // The operand order matters: the maximum instruction returns its second operand
                // when either one is a NaN.
                r.v = _mm256_min_ps(maxVar, _mm256_max_ps(v, minVar));  // NaN becomes the minimum
                storeRecords(r, hereBits);
                wMatch = _mm256_blendv_ps(wMatch, w, here);
                matchedBits |= hereBits;
                // Each group walks for as long as one of its own lanes swapped at the last step,
                // so one group stopping does not stop the other.
                int walkBits = perGroup(hereBits);
                for (int j = k - 1; j >= 0 && walkBits; --j) {
                    const __m256 wj = _mm256_loadu_ps(s->weights[j] + p0);
                    const __m256 up = _mm256_and_ps(_mm256_and_ps(here, lanes(walkBits)),
                                                    _mm256_cmp_ps(wMatch, wj, _CMP_GE_OQ));
                    const int upBits = bitsOf(up);
                    if (upBits)
                        swapRanks8(s, j, p0, up);
                    walkBits = perGroup(upBits);
                }
            }
        }
        const __m256 pruned = _mm256_cmp_ps(floorW, w, _CMP_GT_OQ);
        const __m256 kept = _mm256_andnot_ps(pruned, w);
        if ((liveBits & ~hereBits) == 0xFF) {  // the common rank: every lane decays
            _mm256_storeu_ps(wp, kept);
            // A true comparison lane is -1 as an integer, so adding the mask lowers the active
            // count by one exactly where the rank was pruned.
            active = _mm256_add_epi32(active, _mm256_castps_si256(pruned));
            S = _mm256_add_ps(S, kept);
            continue;
        }
        const __m256 live = lanes(liveBits);
        // Leaves out the lanes that matched, whose rank k may have changed in the walk, and the
        // groups that are already finished. The weights are read again below because the walk may
        // have altered them.
        const int storeBits = liveBits & ~hereBits;
        if (storeBits)
            _mm256_storeu_ps(wp, _mm256_blendv_ps(_mm256_loadu_ps(wp), kept, lanes(storeBits)));
        active = _mm256_add_epi32(active, _mm256_castps_si256(_mm256_and_ps(pruned, live)));
        // A finished group must keep its sum, as group4 would have left its loop by then.
        S = _mm256_blendv_ps(S, _mm256_add_ps(S, kept), live);
    }
    const __m256 d = _mm256_blendv_ps(S, _mm256_set1_ps(1.0f), _mm256_cmp_ps(S, zero, _CMP_EQ_OQ));
    // With K = 0 no component may be created, and the mask also keeps the rank of K - 1 = -1
    // computed below from being used.
    const int newBits = K > 0 ? ~matchedBits & 0xFF : 0;
    const __m256 fresh = lanes(newBits);
    const __m256i rank = _mm256_min_epi32(n, _mm256_set1_epi32(K - 1));
    const __m256i grown = _mm256_min_epi32(_mm256_add_epi32(n, _mm256_set1_epi32(1)), _mm256_set1_epi32(K));
    const __m256i count = _mm256_blendv_epi8(n, grown, _mm256_castps_si256(fresh));
    // Lanes that matched may get a value here too, but it is used only under the fresh mask.
    const __m256 nw = _mm256_blendv_ps(a, _mm256_set1_ps(1.0f),
                                       _mm256_castsi256_ps(_mm256_cmpeq_epi32(count, _mm256_set1_epi32(1))));
    for (int j = 0; j < K; ++j) {
        float* wp = s->weights[j] + p0;
        __m256 v = _mm256_div_ps(_mm256_loadu_ps(wp), d);
        if (newBits) {
            // Merges two steps of group4: each weight is divided by the sum, then in unmatched
            // pixels scaled by keep, except at the new rank, which takes nw.
            const __m256 atRank = _mm256_castsi256_ps(_mm256_cmpeq_epi32(rank, _mm256_set1_epi32(j)));
            v = _mm256_blendv_ps(v, _mm256_blendv_ps(_mm256_mul_ps(v, keep), nw, atRank), fresh);
        }
        _mm256_storeu_ps(wp, v);
    }
    alignas(32) int32_t rk[8], cnt[8];
    alignas(32) float cf[3][8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(cnt), count);
    if (newBits) {
        _mm256_store_si256(reinterpret_cast<__m256i*>(rk), rank);
        for (int j = 0; j < 3; ++j)
            _mm256_store_ps(cf[j], c[j]);
        // The new records go in before the walk below, while the index at rank rk still names the
        // component being replaced.
        for (int i = 0; i < 8; ++i)
            if (newBits & (1 << i)) {
                float* r = s->records[s->index[rk[i]][p0 + i]] + 4 * (p0 + i);
                r[0] = cf[0][i], r[1] = cf[1][i], r[2] = cf[2][i], r[3] = s->initialVariance;
            }
        for (int j = K - 2; j >= 0; --j) {
            const __m256 inCount = _mm256_castsi256_ps(_mm256_cmpgt_epi32(count, _mm256_set1_epi32(j + 1)));
            // The unordered not-greater comparison is true for a NaN, just as the negated test of
            // group4 is.
            const __m256 notAbove = _mm256_cmp_ps(_mm256_loadu_ps(s->weights[j] + p0), nw, _CMP_NGT_UQ);
            const __m256 down = _mm256_and_ps(_mm256_and_ps(fresh, inCount), notAbove);
            if (bitsOf(down))
                swapRanks8(s, j, p0, down);
        }
    }
    // Counts never exceed 255, so the saturating packs only narrow them.
    const __m128i c16 = _mm_packs_epi32(_mm256_castsi256_si128(count), _mm256_extracti128_si256(count, 1));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(s->counts + p0), _mm_packus_epi16(c16, c16));
    // 0 for background, else 255; then the shadow walk where it is on.
    const __m256i fg = _mm256_xor_si256(_mm256_castps_si256(lanes(backgroundBits)), _mm256_set1_epi32(-1));
    // Signed packing keeps -1 as -1, which is 255 as a mask byte.
    const __m128i f16 = _mm_packs_epi32(_mm256_castsi256_si128(fg), _mm256_extracti128_si256(fg, 1));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(mask), _mm_packs_epi16(f16, f16));
    const int walkBits = s->shadowEnabled ? ~backgroundBits & 0xFF : 0;
    if (walkBits == 0)
        return;
    // The colours were already spilled to memory if some pixel got a new component.
    if (!newBits)
        for (int j = 0; j < 3; ++j)
            _mm256_store_ps(cf[j], c[j]);
    for (int i = 0; i < 8; ++i)
        if (walkBits & (1 << i)) {
            const float ci[3] = {cf[0][i], cf[1][i], cf[2][i]};
            // Replaces the 255 written above with the result of the shadow walk; background pixels
            // keep their 0.
            mask[i] = shadowOrForeground<true>(Px{s, p0 + i}, ci, std::min(cnt[i], K), s);
        }
}
#endif

}  // namespace

void owncvFGMMUpdate(const uint8_t* pSrc, int32_t srcStep, uint8_t* pMask, int32_t maskStep, RoiSize roi,
                     FGMMState* s, double learningRate, bool vectorGroups)
{
    // Counted before the rate is chosen, so the first frame is number 1.
    s->frame = s->frame + 1;
    double alpha;
    // The first frame ignores the caller's rate, and a negative or NaN rate selects the automatic
    // one. With a learnWindow of 500 that is 1/2 on frame 1, 1/20 on frame 10, and 1/500 from
    // frame 250 on.
    if (learningRate >= 0.0 && s->frame > 1) {
        alpha = learningRate;
    } else {
        const uint32_t window = std::min(2u * s->frame, uint32_t(s->learnWindow));
        alpha = 1.0 / double(window);
    }
    Rates R;
    R.a = float(alpha);
    // The product is formed in double and rounded once; floor is then its exact negation.
    R.q = float(-alpha * double(s->weightPrior));
    R.keep = 1.0f - R.a;
    R.floor = -R.q;
    const int64_t w = roi.width;
    for (int64_t y = 0; y < roi.height; ++y) {
        const uint8_t* src = owncvRow(pSrc, srcStep, y);
        uint8_t* m = owncvRow(pMask, maskStep, y);
        // Planes are indexed by y * width without any step, so the region must have the width, and
        // no more than the height, given at initialization.
        const int64_t p = y * w;
        int64_t x = 0;
#if defined(__AVX2__)
        // A row of 15 pixels splits into 8 + 4 + 3. Because group8 equals two calls of group4, the
        // split between them does not affect the result, whereas the last one to three pixels
        // follow the single-pixel rule.
        if (vectorGroups)
            for (; x + 8 <= w; x += 8)
                group8(s, p + x, src + 3 * x, m + x, R);
#else
        (void)vectorGroups;
#endif
        for (; x + 4 <= w; x += 4)
            group4(s, p + x, src + 3 * x, m + x, R);
        for (; x < w; ++x)
            m[x] = pixelSingle(s, p + x, src + 3 * x, R);
    }
}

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
    // A size beyond int32 is reported as a bad size, and the output is not written.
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
    // Zeroing gives each pixel a count of 0 and zero weights, which is the empty model the update
    // starts from.
    zylsZero_8u(reinterpret_cast<uint8_t*>(pState), int32_t(size));
    FGMMState* s = owncvFGMMAligned(pState);
    const int64_t N = int64_t(roi.width) * roi.height;
    const int K = maxGauss;
    // Room for K pointers of 8 bytes, rounded up to 32: K = 5 needs 40 bytes and gets 64.
    const int64_t T = (8 * int64_t(K) + 31) & ~int64_t(31);
    uint8_t* base = reinterpret_cast<uint8_t*>(s);
    s->frame = 0;
    s->counts = base + kHeaderBytes;
    applyParams(s, pParams);
    s->gaussCount = K;
    s->maxGauss = K;
    uint8_t* at = s->counts + ((N + 31) & ~int64_t(31));
    // Three pointer tables come first, then the weight, record and index planes in that order. The
    // tables hold absolute addresses into this buffer, so a state copied to another place would
    // still point at the old one.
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
        // Component k starts at rank k for every pixel. Later code only swaps entries, so each
        // pixel's numbers stay a permutation and no two ranks share a record.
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
    FGMMState* s = owncvFGMMAligned(pState);
    // Without parameters the settings of the last call, or of the initialization, stay in force.
    if (pParams) {
        // The unsigned comparison rejects negative counts as well: -1 becomes 4294967295. Zero is
        // accepted, and then no new components are created. The check comes before applyParams, so
        // a rejected call leaves the state unchanged.
        if (uint32_t(pParams->gaussCount) > uint32_t(s->maxGauss))
            return StatusBadArgument;
        applyParams(s, pParams);
        s->gaussCount = pParams->gaussCount;
    }
    owncvFGMMUpdate(pSrc, srcStep, pMask, maskStep, roi, s, learningRate, true);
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
    const FGMMState* s = owncvFGMMAligned(pState);
    for (int64_t y = 0; y < roi.height; ++y) {
        uint8_t* d = owncvRow(pDst, dstStep, y);
        for (int64_t x = 0; x < roi.width; ++x) {
            const Px px{s, y * roi.width + x};
            const int n = s->counts[px.p];
            float A[3] = {}, cum = 0.0f;
            // Averages the strongest components until their weights pass backgroundWeight; the one
            // that crosses the limit is included. Weights 0.6, 0.3 and 0.1 with a limit of 0.7 use
            // two ranks, and means of 100 and 130 give (60 + 39) / 0.9 = 110.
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
                // Divides by the weight actually summed, as the loop usually stops short of 1. A
                // pixel that has seen no frame yet has no components and comes out black.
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
