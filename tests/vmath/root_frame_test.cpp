// The block loops of the root kernels (vmath/root/root_frame.h) on a
// synthetic kernel: flagged lanes repaired in element order, a warning
// stored before the hook and read back after it, the last warning as the
// status, blocks and tails alike, in place, hand-written vector lanes and
// the per-element lanes giving one result.
#include "vmath/frame/driver.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// One record per hook invocation. The stored field holds the destination element as it was on
// entry, before gOverride can replace it, which is how the test shows that the repair was written
// first.
struct Call {
    int32_t status;
    int32_t index;
    const void* src;
    void* dst;
    const int32_t* word;
    float stored;
};

std::vector<Call> gCalls;
// Zero means the hook leaves the destination alone, so zero itself cannot serve as a replacement
// value.
float gOverride = 0;

void recordingCallout(int32_t status, int32_t index, const void* s1, const void* s2, void* d1, void* d2,
                      const int32_t* word)
{
    EXPECT_EQ(s1, s2);
    EXPECT_EQ(d1, d2);
    float* d = static_cast<float*>(d1);
    gCalls.push_back({status, index, s1, d1, word, d[index]});
    if (gOverride != 0)
        d[index] = gOverride;
}

constexpr int32_t kWord = 0;

// Lanes: x + 1. Special where x is negative: the repair writes -10 x and
// warns with the code -x when that is 18 or 19 (other negatives repair
// silently).
float lane(float x) { return x + 1.0f; }
// The comparison is false for both zeros and for NaN, so those lanes keep the result of lane;
// vlane has to flag the same set.
bool special(float x, float) { return x < 0; }
StatusCode repair(const float* x, float* r)
{
    *r = -10.0f * *x;
    return (*x == -18.0f || *x == -19.0f) ? StatusCode(-*x) : StatusOk;
}

#if defined(__AVX2__)
// Writes all eight sums, flagged lanes included, and returns one bit per lane. The sign mask alone
// would also flag -0.0 and negative NaNs; the ordered not-equal compare with zero clears both,
// which leaves the lanes that special would pick.
int vlane(const float* x, float* r)
{
    const __m256 v = _mm256_loadu_ps(x);
    _mm256_storeu_ps(r, _mm256_add_ps(v, _mm256_set1_ps(1.0f)));
    return _mm256_movemask_ps(v) & _mm256_movemask_ps(_mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_NEQ_OQ));
}
#else
int vlane(const float*, float*) { return 0; }
#endif

StatusCode kernelScalar(const float* x, float* d, int64_t n)
{
    return ownVmRun<VmPlan{.block = 16}, &recordingCallout>(VmIo1<float, float>{x, d}, n, &kWord,
                                                            ownVmLanes(lane, special), repair);
}
StatusCode kernelVector(const float* x, float* d, int64_t n)
{
    return ownVmRun<VmPlan{.block = 16}, &recordingCallout>(VmIo1<float, float>{x, d}, n, &kWord,
                                                            ownVmVectorLanes<8>(vlane, lane, special), repair);
}

TEST(RootFrame, RepairsInOrderAndTheLastWarningWins)
{
    // The lengths sit around the eight-lane vector and the 16-element block: 17 is one block and a
    // tail of one, 41 is two blocks and a tail of nine.
    for (auto kernel : {kernelScalar, kernelVector})
        for (int len : {1, 7, 8, 9, 15, 16, 17, 40, 41, 100})
            for (bool inPlace : {false, true}) {
                SCOPED_TRACE(testing::Message() << "len " << len << (inPlace ? " in place" : ""));
                std::vector<float> x(len), d(len, 7.0f);
                for (int i = 0; i < len; ++i)
                    x[i] = float(i);
                // Indices can coincide, as 0, len / 2 and len - 1 do at length 1; the map then
                // keeps a single entry. Input and expectations are both read from the map, so they
                // agree whichever entry stays, and its ascending order is the element order.
                std::map<int, float> codes = {{0, -1.0f}, {3, -19.0f}, {len / 2, -2.0f}, {len - 1, -18.0f}};
                if (len > 40)
                    codes[39] = -19.0f;
                for (auto [i, c] : codes)
                    if (i < len)
                        x[i] = c;
                // An in-place run overwrites x, so the expectations need this copy.
                const std::vector<float> x0 = x;
                float* out = inPlace ? x.data() : d.data();
                gCalls.clear();
                const StatusCode s = kernel(x.data(), out, len);
                std::vector<int> warned;
                StatusCode want = StatusOk;
                for (auto [i, c] : codes)
                    if (i < len && (c == -18.0f || c == -19.0f)) {
                        warned.push_back(i);
                        want = StatusCode(-c);
                    }
                EXPECT_EQ(s, want);
                ASSERT_EQ(gCalls.size(), warned.size());
                for (size_t k = 0; k < warned.size(); ++k) {
                    EXPECT_EQ(gCalls[k].index, warned[k]);
                    EXPECT_EQ(gCalls[k].status, StatusCode(-x0[warned[k]]));
                    EXPECT_EQ(gCalls[k].src, x.data());
                    EXPECT_EQ(gCalls[k].dst, out);
                    EXPECT_EQ(gCalls[k].word, &kWord);
                    EXPECT_EQ(gCalls[k].stored, -10.0f * x0[warned[k]]) << "stored before the hook";
                }
                for (int i = 0; i < len; ++i)
                    EXPECT_EQ(out[i], x0[i] < 0 ? -10.0f * x0[i] : x0[i] + 1.0f) << i;
            }
}

TEST(RootFrame, WhatTheHookLeavesIsTheResult)
{
    for (auto kernel : {kernelScalar, kernelVector}) {
        std::vector<float> x(20, 2.0f), d(20);
        // Element 18 lies in the tail after one full block. The repair stores 190 there and warns,
        // the hook overwrites it with 123, and element 17 stays at 2 + 1.
        x[18] = -19.0f;
        gOverride = 123.0f;
        EXPECT_EQ(kernel(x.data(), d.data(), 20), StatusWarnDomain);
        gOverride = 0;
        EXPECT_EQ(d[18], 123.0f);
        EXPECT_EQ(d[17], 3.0f);
    }
}

} // namespace
