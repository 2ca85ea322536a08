// The background model's vector path (two groups of four at once) against
// the scalar group rule, bit for bit: masks, counts, weights, indexes and
// records after every frame, over streams that prune, replace, tie, change
// the number of components in use and hit the variance bounds.
#include "vision/fgmm/fgmm.h"
#include "vision/fgmm_params.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct Model {
    std::vector<uint8_t> buf;
    FGMMState* s;
    Model(RoiSize roi, int K, const FGMMParams& p)
    {
        int32_t size = 0;
        EXPECT_EQ(zyliFGMMGetBufferSize_8u_C3R(roi, K, &size), StatusOk);
        buf.assign(size_t(size), 0);
        EXPECT_EQ(zyliFGMMInit_8u_C3R(roi, K, &p, reinterpret_cast<FGMMState*>(buf.data())), StatusOk);
        s = owncvFGMMAligned(buf.data());
    }
};

// Float planes bit for bit, except that any two NaNs agree: the sign of the
// NaN that 0 / 0 gives a mean (a zero rate on a zero weight) is not part
// of the rule, and the compiler is free to negate before or after.
bool sameFloats(const float* a, const float* b, int64_t n)
{
    for (int64_t i = 0; i < n; ++i)
        if (std::memcmp(a + i, b + i, 4) != 0 && !(std::isnan(a[i]) && std::isnan(b[i])))
            return false;
    return true;
}

// Every plane of the two states.
void expectSameState(const Model& a, const Model& b, int64_t N, int K, const std::string& what)
{
    ASSERT_EQ(std::memcmp(a.s->counts, b.s->counts, size_t(N)), 0) << what << ": counts";
    for (int k = 0; k < K; ++k) {
        ASSERT_TRUE(sameFloats(a.s->weights[k], b.s->weights[k], N)) << what << ": weights " << k;
        ASSERT_EQ(std::memcmp(a.s->index[k], b.s->index[k], 4 * size_t(N)), 0) << what << ": index " << k;
        ASSERT_TRUE(sameFloats(a.s->records[k], b.s->records[k], 4 * N)) << what << ": records " << k;
    }
}

struct Stream {
    const char* name;
    int maxGauss;
    void (*tweak)(FGMMParams&);
    double rates[4];    // taken in turn, frame by frame
    int inUse[3];       // components in use, changed every 7 frames (0: keep)
    bool scrambled;     // start from planted state rather than an empty one
};

// The same arbitrary state in both models: counts up to the maximum,
// unsorted weights from a set of dyadic values (so that decayed weights
// land exactly on the pruning floor and on the background bound), index
// permutations, and means a few steps from the pixel's colours with
// variances that put squared distances of the next frame exactly on the
// thresholds (4 and 8 on the background bound, 9 on the match bound).
void plant(Model& a, Model& b, int64_t N, int K, const std::vector<uint8_t>& home, std::mt19937& g)
{
    const float weights[] = {0.0f, 0.125f, 0.25f, 0.5f, 0.625f, 0.75f, 1.0f, 1.25f};
    const float variances[] = {0.25f, 0.5f, 1.0f, 2.0f};
    const int offsets[][3] = {{0, 0, 0}, {2, 0, 0}, {0, 2, 2}, {3, 0, 0}, {1, 1, 1}, {0, -2, 0}, {4, 4, 4}};
    for (int64_t i = 0; i < N; ++i) {
        const uint8_t n = uint8_t(g() % unsigned(K + 1));
        a.s->counts[i] = b.s->counts[i] = n;
        std::vector<int32_t> perm(static_cast<size_t>(K));
        for (int k = 0; k < K; ++k)
            perm[size_t(k)] = k;
        std::shuffle(perm.begin(), perm.end(), g);
        for (int k = 0; k < K; ++k) {
            a.s->weights[k][i] = b.s->weights[k][i] = weights[g() % 8];
            a.s->index[k][i] = b.s->index[k][i] = perm[size_t(k)];
            float* ra = a.s->records[k] + 4 * i;
            float* rb = b.s->records[k] + 4 * i;
            const unsigned which = g() % 3;
            const int* off = offsets[g() % 7];
            for (int c = 0; c < 3; ++c)
                ra[c] = rb[c] = float(home[size_t(9 * i + 3 * which + c)] + off[c]);
            ra[3] = rb[3] = variances[g() % 4];
        }
    }
}

TEST(FGMMGroups, VectorPathMatchesScalarGroups)
{
    const Stream streams[] = {
        {"derived rate", 4, [](FGMMParams&) {}, {-1, -1, -1, -1}, {}, false},
        {"given rates and ties", 3, [](FGMMParams&) {}, {0.5, 1.0, 0.0, 0.25}, {}, false},
        {"heavy pruning", 4, [](FGMMParams& p) { p.weightPrior = 3.0f; }, {0.3, 0.05, -1, 0.6}, {}, false},
        {"fewer in use", 5, [](FGMMParams&) {}, {0.1, -1, 0.2, 0.1}, {5, 2, 3}, false},
        {"none in use", 2, [](FGMMParams& p) { p.shadowEnabled = 0; }, {0.1, 0.1, 0.1, 0.1}, {2, 0, 1}, false},
        {"one component, no shadows", 1, [](FGMMParams& p) { p.shadowEnabled = 0; }, {-1, 0.2, -1, 0.9}, {}, false},
        {"variance bounds crossed", 3,
         [](FGMMParams& p) {
             p.minVariance = 300.0f, p.maxVariance = 20.0f, p.initialVariance = 4.0f, p.matchFactor = 60.0f;
         },
         {0.2, -1, 0.4, 0.1}, {}, false},
        {"unbounded variance, NaN bound", 3,
         [](FGMMParams& p) {
             p.minVariance = 0.0f, p.maxVariance = std::numeric_limits<float>::quiet_NaN();
             p.backgroundWeight = 0.0f, p.shadowMinRatio = 0.0f;
         },
         {0.3, 0.3, -1, 0.7}, {}, false},
        {"infinite variance", 2, [](FGMMParams& p) {
             p.initialVariance = p.maxVariance = std::numeric_limits<float>::infinity();
         }, {0.1, 0.2, 0.1, -1},
         {}, false},
        {"planted state", 4,
         [](FGMMParams& p) { p.weightPrior = 0.25f, p.backgroundWeight = 0.5f, p.shadowMinRatio = 0.0f; },
         {0.5, 0.5, 0.25, 0.5}, {}, true},
        {"planted state, fewer in use", 5,
         [](FGMMParams& p) {
             // Matches that are not background: the shadow walk of a pixel
             // holding more components than are in use.
             p.weightPrior = 0.25f, p.backgroundWeight = 100.0f, p.shadowMinRatio = 0.0f, p.backgroundFactor = 4.0f;
         },
         {0.5, 0.5, 0.25, -1}, {3, 3, 3}, true},
    };
    // Three groups of eight, a group of four and two single pixels a row.
    const RoiSize roi{30, 8};
    const int64_t N = int64_t(roi.width) * roi.height;
    for (const Stream& st : streams) {
        FGMMParams p = zyltest::fgmmTestParams(st.maxGauss);
        st.tweak(p);
        Model vec(roi, st.maxGauss, p), ref(roi, st.maxGauss, p);
        std::mt19937 g(29);
        // Each pixel wanders among a few colours of its own, with black,
        // white, a darker copy and random outliers.
        std::vector<uint8_t> home(size_t(9) * N);
        for (auto& v : home)
            v = uint8_t(g() % 256);
        std::vector<uint8_t> img(size_t(3) * N), mv(static_cast<size_t>(N)), mr(static_cast<size_t>(N));
        for (int t = 0; t < 48; ++t) {
            // A planted state is met by the pixels' own colours exactly.
            const bool planted = st.scrambled && t % 6 == 0;
            if (planted)
                plant(vec, ref, N, st.maxGauss, home, g);
            for (int64_t i = 0; i < N; ++i) {
                const unsigned pick = planted ? g() % 3 : g() % 16;
                for (int c = 0; c < 3; ++c) {
                    const int base = home[size_t(9 * i + 3 * (pick % 3) + c)];
                    int v = base + (planted ? 0 : int(g() % 5) - 2);
                    if (pick == 12)
                        v = 0;
                    else if (pick == 13)
                        v = 255;
                    else if (pick == 14)
                        v = base * 3 / 4;
                    else if (pick == 15)
                        v = int(g() % 256);
                    img[size_t(3 * i + c)] = uint8_t(std::clamp(v, 0, 255));
                }
            }
            if (st.inUse[0] != 0)
                vec.s->gaussCount = ref.s->gaussCount = st.inUse[(t / 7) % 3];
            const double rate = st.rates[t % 4];
            owncvFGMMUpdate(img.data(), 3 * roi.width, mv.data(), roi.width, roi, vec.s, rate, true);
            owncvFGMMUpdate(img.data(), 3 * roi.width, mr.data(), roi.width, roi, ref.s, rate, false);
            const std::string what = std::string(st.name) + ", frame " + std::to_string(t);
            ASSERT_EQ(mv, mr) << what;
            expectSameState(vec, ref, N, st.maxGauss, what);
        }
    }
}

}  // namespace
