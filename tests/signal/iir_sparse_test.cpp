// Sparse IIR: against a direct double sum, splits of the signal, the
// initial delay line, and the argument checks.
#include "zylsignal.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Checks the sparse recursive filter against a double sum built straight from its definition.
// Sparse queries the state size and has the state built in its own byte buffer, so st is usable
// only while that buffer lives. Taps and lags share one layout: K forward entries, then M feedback
// entries. One test compares a single long call, the same signal in pieces, and a restart from
// saved history; the other takes exact impulse values and refused arguments.
struct Sparse {
    std::vector<uint8_t> buf;
    SparseIirState* st = nullptr;
    Sparse(const std::vector<float>& taps, const std::vector<int32_t>& lags, int K, int M, const float* dly = nullptr)
    {
        // The size query takes the largest lag of each group, read here as the group's last entry,
        // so both groups must be ascending.
        int32_t size = 0;
        EXPECT_EQ(zylsIIRSparseGetStateSize_32f(K, M, lags[K - 1], lags[K + M - 1], &size), StatusOk);
        buf.assign(size + 64, 0xA5);
        // The offset of 3 gives Init an odd address; of the 64 extra bytes, 61 remain behind the
        // state as guards.
        EXPECT_EQ(zylsIIRSparseInit_32f(&st, taps.data(), lags.data(), K, M, dly, buf.data() + 3), StatusOk);
        this->size = size;
    }
    bool guardsIntact() const
    {
        for (size_t i = 3 + size; i < buf.size(); ++i)
            if (buf[i] != 0xA5)
                return false;
        return true;
    }
    int32_t size = 0;
};

// y[n] = sum b_i x[n - p_i] + sum a_j y[n - q_j], x and y zero before 0.
std::vector<double> reference(const std::vector<float>& t, const std::vector<int32_t>& lag, int K, int M,
                              const std::vector<float>& x)
{
    std::vector<double> y(x.size());
    for (size_t n = 0; n < x.size(); ++n) {
        double s = 0;
        // The int64_t cast keeps the difference signed: n = 2 with lag 5 gives -3 and skips the
        // term, where size_t would wrap to a huge index.
        for (int i = 0; i < K; ++i)
            if (int64_t(n) - lag[i] >= 0)
                s += double(t[i]) * x[n - lag[i]];
        for (int j = 0; j < M; ++j)
            if (int64_t(n) - lag[K + j] >= 0)
                s += double(t[K + j]) * y[n - lag[K + j]];
        y[n] = s;
    }
    return y;
}

TEST(IirSparse, MatchesDirectSumAcrossSplits)
{
    std::mt19937 g(11);
    std::uniform_real_distribution<float> d(-1, 1);
    struct Case {
        std::vector<int32_t> fwd, fbk;
    };
    const Case cases[] = {{{0}, {1}}, {{0, 3, 40}, {7, 100}}, {{5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 300}}, {{2, 1000}, {999}}};
    for (const Case& c : cases) {
        const int K = int(c.fwd.size()), M = int(c.fbk.size());
        std::vector<int32_t> lags = c.fwd;
        lags.insert(lags.end(), c.fbk.begin(), c.fbk.end());
        std::vector<float> taps(K + M);
        for (int i = 0; i < K; ++i)
            taps[i] = d(g);
        // Each feedback tap is at most 0.7 / M in magnitude, so the magnitudes add up to 0.7 at
        // most, below 1.
        for (int j = 0; j < M; ++j)
            taps[K + j] = d(g) * 0.7f / M; // keeps the feedback stable
        std::vector<float> x(5000);
        for (auto& v : x)
            v = d(g);
        const std::vector<double> ref = reference(taps, lags, K, M, x);
        Sparse whole(taps, lags, K, M), parts(taps, lags, K, M);
        std::vector<float> y1(x.size()), y2(x.size());
        ASSERT_EQ(zylsIIRSparse_32f(x.data(), y1.data(), int32_t(x.size()), whole.st), StatusOk);
        size_t at = 0, k = 0;
        // One round covers 2614 samples, so the list repeats and the final piece is clipped to 73.
        // Lengths 999, 1001, 300 and 301 cut close to the long lags used above.
        const int pieces[] = {1, 2, 999, 3, 1001, 7, 300, 301};
        while (at < x.size()) {
            const int p = int(std::min<size_t>(pieces[k++ % 8], x.size() - at));
            ASSERT_EQ(zylsIIRSparse_32f(x.data() + at, y2.data() + at, p, parts.st), StatusOk);
            at += p;
        }
        EXPECT_EQ(y1, y2);
        for (size_t i = 0; i < x.size(); ++i)
            ASSERT_NEAR(y1[i], ref[i], 2e-5 * (1 + std::abs(ref[i]))) << i;
        EXPECT_TRUE(whole.guardsIntact());
        EXPECT_TRUE(parts.guardsIntact());

        // A delay line of the last inputs and outputs continues the signal.
        const int P = c.fwd.back(), Q = c.fbk.back();
        // Newest first: for lags {2, 1000} and {999}, line[0] is x[1999], line[999] is x[1000] and
        // line[1000] is y1[1999]. The restart point 2000 must not be smaller than P or Q.
        std::vector<float> line(P + Q);
        for (int i = 0; i < P; ++i)
            line[i] = x[2000 - 1 - i];
        for (int i = 0; i < Q; ++i)
            line[P + i] = y1[2000 - 1 - i];
        Sparse cont(taps, lags, K, M, line.data());
        std::vector<float> y3(3000);
        ASSERT_EQ(zylsIIRSparse_32f(x.data() + 2000, y3.data(), 3000, cont.st), StatusOk);
        EXPECT_EQ(y3, std::vector<float>(y1.begin() + 2000, y1.end()));
    }
}

TEST(IirSparse, ImpulseAndChecks)
{
    const std::vector<float> taps = {1.0f, 0.5f};
    const std::vector<int32_t> lags = {0, 1};
    Sparse s(taps, lags, 1, 1);
    float x[6] = {1}, y[6];
    ASSERT_EQ(zylsIIRSparse_32f(x, y, 6, s.st), StatusOk);
    EXPECT_EQ(std::vector<float>(y, y + 6), (std::vector<float>{1, 0.5f, 0.25f, 0.125f, 0.0625f, 0.03125f}));
    EXPECT_EQ(zylsIIRSparse_32f(x, y, 0, s.st), StatusBadSize);
    // With a null source and a zero length together, the null pointer is the error reported.
    EXPECT_EQ(zylsIIRSparse_32f(nullptr, y, 0, s.st), StatusNullPointer);

    int32_t size;
    EXPECT_EQ(zylsIIRSparseGetStateSize_32f(1, 0, 0, 0, &size), StatusOk);
    EXPECT_EQ(zylsIIRSparseGetStateSize_32f(0, 1, 0, 1, &size), StatusBadFilterOrder);
    EXPECT_EQ(zylsIIRSparseGetStateSize_32f(1, 1, -1, 1, &size), StatusBadSparsePosition);
    EXPECT_EQ(zylsIIRSparseGetStateSize_32f(1, 1, 0, 1, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsIIRSparseGetStateSize_32f(1, 1, 0x7FFFFFFF, 0x7FFFFFFF, &size), StatusSizeOverflow);
    std::vector<uint8_t> buf(4096);
    SparseIirState* st;
    const float t3[3] = {1, 1, 1};
    struct Case {
        std::vector<int32_t> lags;
        int K, M;
        StatusCode want;
    };
    // In order: a feedback lag of 0, which would need y[n] itself; a repeated forward lag; a
    // negative one; descending feedback lags; no feedback taps. The last case shows that a
    // feedback lag need only ascend within its own group.
    const Case cases[] = {{{0, 3, 0}, 2, 1, StatusBadSparsePosition},
                          {{2, 2, 1}, 2, 1, StatusBadSparsePosition},
                          {{-1, 4, 1}, 2, 1, StatusBadSparsePosition},
                          {{0, 5, 3}, 1, 2, StatusBadSparsePosition},
                          {{0, 1, 2}, 3, 0, StatusBadFilterOrder},
                          {{0, 1, 2}, 2, 1, StatusOk}};
    for (const Case& c : cases)
        EXPECT_EQ(zylsIIRSparseInit_32f(&st, t3, c.lags.data(), c.K, c.M, nullptr, buf.data()), c.want);
    EXPECT_EQ(zylsIIRSparseInit_32f(nullptr, t3, lags.data(), 1, 1, nullptr, buf.data()), StatusNullPointer);
}

} // namespace
