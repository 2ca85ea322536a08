// The causal median filter against a sort of every window with its history,
// for every type on both paths (networks for masks up to 9, the sorted window
// above), in place and out of place, block by block, and with NaNs.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using zyltest::Guarded;
using zyltest::rng;

namespace {

template <class T>
using MedFn = StatusCode (*)(const T*, T*, int32_t, int32_t, const T*, T*, uint8_t*);
template <class T>
using MedFnI = StatusCode (*)(T*, int32_t, int32_t, const T*, T*, uint8_t*);

template <class T>
std::vector<T> medianData(size_t n, int mode)
{
    std::vector<T> v(n);
    if (mode == 0)
        return zyltest::randomVector<T>(n);
    std::uniform_int_distribution<int> d(0, 4);
    for (auto& x : v)
        x = T(d(rng()));
    return v;
}

// Outputs and output delay line of the filter, by sorting each window.
template <class T>
void reference(const std::vector<T>& x, int m, const T* din, std::vector<T>& y, std::vector<T>& dout)
{
    const int M = m % 2 ? m : m - 1;
    std::vector<T> e;
    for (int k = 0; k < M - 1; ++k)
        e.push_back(din ? din[k] : x[0]);
    e.insert(e.end(), x.begin(), x.end());
    y.resize(x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        std::vector<T> w(e.begin() + long(i), e.begin() + long(i) + M);
        std::sort(w.begin(), w.end());
        y[i] = w[size_t(M / 2)];
    }
    dout.assign(e.end() - (M - 1), e.end());
}

template <class T>
int32_t bufferSize(int m, DataTypeCode type)
{
    int32_t size = 0;
    const StatusCode st = zylsFilterMedianGetBufferSize(m, type, &size);
    EXPECT_EQ(st, m % 2 ? StatusOk : StatusWarnEvenMaskSize);
    return size;
}

template <class T>
void checkFilter(MedFn<T> fn, MedFnI<T> fnI, DataTypeCode type)
{
    std::vector<int> masks = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 31, 64};
    for (int m : masks)
        for (int mode : {0, 1})
            for (bool withHist : {false, true})
                for (size_t n : {1, 2, 3, 5, 9, 15, 31, 33, 47, 70, 200, 1500}) {
                    const auto x = medianData<T>(n, mode);
                    const int M = m % 2 ? m : m - 1;
                    const auto hist = medianData<T>(size_t(M - 1) + 1, mode);
                    const T* din = withHist ? hist.data() : nullptr;
                    std::vector<T> ry, rd;
                    reference(x, m, din, ry, rd);
                    const StatusCode want = m % 2 ? StatusOk : StatusWarnEvenMaskSize;
                    Guarded<uint8_t> buf(size_t(bufferSize<T>(m, type)), 1);
                    for (size_t off : {0, 1, 3}) {
                        Guarded<T> y(n, off * sizeof(T));
                        std::vector<T> dout(size_t(M - 1) + 1, T(99));
                        ASSERT_EQ(fn(x.data(), y.p, int32_t(n), m, din, dout.data(), buf.p), want);
                        ASSERT_TRUE(y.guardsIntact());
                        ASSERT_TRUE(buf.guardsIntact());
                        ASSERT_TRUE(std::equal(ry.begin(), ry.end(), y.p)) << "m " << m << " n " << n << " off " << off;
                        if (M > 1) {
                            ASSERT_TRUE(std::equal(rd.begin(), rd.end(), dout.begin())) << "m " << m << " n " << n;
                        }
                        ASSERT_EQ(dout.back(), T(99));
                    }
                    // In place, and with one array as both delay lines.
                    auto v = x;
                    std::vector<T> shared(hist.begin(), hist.end() - 1);
                    ASSERT_EQ(fnI(v.data(), int32_t(n), m, withHist ? shared.data() : nullptr,
                                  M > 1 ? shared.data() : nullptr, buf.p),
                              want);
                    ASSERT_EQ(v, ry) << "in place m " << m << " n " << n;
                    if (M > 1) {
                        ASSERT_TRUE(std::equal(rd.begin(), rd.end(), shared.begin()));
                    }
                }
}

TEST(FilterMedian, MatchesSortedWindows)
{
    checkFilter<uint8_t>(zylsFilterMedian_8u, zylsFilterMedian_8u_I, DataType8u);
    checkFilter<int16_t>(zylsFilterMedian_16s, zylsFilterMedian_16s_I, DataType16s);
    checkFilter<int32_t>(zylsFilterMedian_32s, zylsFilterMedian_32s_I, DataType32s);
    checkFilter<float>(zylsFilterMedian_32f, zylsFilterMedian_32f_I, DataType32f);
    checkFilter<double>(zylsFilterMedian_64f, zylsFilterMedian_64f_I, DataType64f);
}

// A signal filtered in blocks, each continuing from the last one's output
// delay line, gives the outputs of one call.
TEST(FilterMedian, BlocksContinueTheSignal)
{
    for (int m : {3, 5, 7, 9, 11, 25}) {
        const auto x = medianData<float>(500, 0);
        std::vector<uint8_t> buf(static_cast<size_t>(16 * m));
        std::vector<float> whole(500);
        ASSERT_EQ(zylsFilterMedian_32f(x.data(), whole.data(), 500, m, nullptr, nullptr, buf.data()), StatusOk);
        std::vector<float> parts(500), d1(static_cast<size_t>(m)), d2(static_cast<size_t>(m));
        size_t at = 0;
        const float* din = nullptr;
        for (size_t len : {1, 2, 100, 7, 390}) {
            std::vector<float>& dout = (din == d1.data()) ? d2 : d1;
            ASSERT_EQ(zylsFilterMedian_32f(x.data() + at, parts.data() + at, int32_t(len), m, din, dout.data(),
                                           buf.data()),
                      StatusOk);
            din = dout.data();
            at += len;
        }
        EXPECT_EQ(parts, whole) << m;
    }
}

TEST(FilterMedian, WorkedCases)
{
    std::vector<uint8_t> buf(1024);
    const int32_t x[4] = {5, 1, 9, 7};
    int32_t y[4];
    ASSERT_EQ(zylsFilterMedian_32s(x, y, 4, 3, nullptr, nullptr, buf.data()), StatusOk);
    EXPECT_EQ(std::vector<int32_t>(y, y + 4), (std::vector<int32_t>{5, 5, 5, 7}));
    ASSERT_EQ(zylsFilterMedian_32s(x, y, 4, 4, nullptr, nullptr, buf.data()), StatusWarnEvenMaskSize);
    EXPECT_EQ(std::vector<int32_t>(y, y + 4), (std::vector<int32_t>{5, 5, 5, 7}));
    // Mask 1 and 2: a copy; the delay lines are neither read nor written.
    int16_t s[3] = {3, -9, 4}, d[3] = {0, 0, 0}, dl[2] = {77, 77};
    ASSERT_EQ(zylsFilterMedian_16s(s, d, 3, 2, dl, dl, buf.data()), StatusWarnEvenMaskSize);
    EXPECT_EQ(std::vector<int16_t>(d, d + 3), (std::vector<int16_t>{3, -9, 4}));
    EXPECT_EQ(dl[0], 77);
    ASSERT_EQ(zylsFilterMedian_16s_I(s, 3, 1, nullptr, dl, buf.data()), StatusOk);
    EXPECT_EQ(dl[1], 77);
    // Mask 11 with one sample: the median of the history and x[0].
    const double hist[10] = {1, 9, 2, 8, 3, 7, 4, 6, 5, 10};
    double xs = 0.5, ys = 0, dout[10];
    ASSERT_EQ(zylsFilterMedian_64f(&xs, &ys, 1, 11, hist, dout, buf.data()), StatusOk);
    EXPECT_EQ(ys, 5.0);
    EXPECT_EQ(dout[0], 9.0);
    EXPECT_EQ(dout[8], 10.0);
    EXPECT_EQ(dout[9], 0.5);
}

// Windows with NaNs: the outgoing value is always found, so nothing outside
// the buffers is touched and every output is a value of its window.
TEST(FilterMedian, NaNWindowsStayInBounds)
{
    for (int m : {3, 9, 11, 17, 41}) {
        for (int rep = 0; rep < 20; ++rep) {
            auto x = medianData<float>(300, 1);
            for (int k = 0; k < 30; ++k)
                x[rng()() % 300] = (k % 2) ? NAN : -NAN;
            std::vector<float> hist(static_cast<size_t>(m - 1), NAN);
            Guarded<uint8_t> buf(size_t(16 * m), 3);
            Guarded<float> y(300, 4);
            Guarded<float> dout(size_t(m - 1), 0);
            ASSERT_EQ(zylsFilterMedian_32f(x.data(), y.p, 300, m, rep % 2 ? hist.data() : nullptr, dout.p, buf.p),
                      StatusOk);
            ASSERT_TRUE(buf.guardsIntact());
            ASSERT_TRUE(y.guardsIntact());
            std::vector<float> e;
            for (int k = 0; k < m - 1; ++k)
                e.push_back(rep % 2 ? hist[size_t(k)] : x[0]);
            e.insert(e.end(), x.begin(), x.end());
            for (int i = 0; i < 300; ++i) {
                const float v = y.p[i];
                bool inWindow = false;
                for (int k = i; k < i + m; ++k)
                    inWindow |= std::memcmp(&v, &e[size_t(k)], 4) == 0 || v == e[size_t(k)];
                ASSERT_TRUE(inWindow) << "m " << m << " i " << i;
            }
        }
    }
}

TEST(FilterMedian, ArgumentChecks)
{
    uint8_t buf[64];
    float x[2] = {1, 2}, y[2] = {7, 7};
    EXPECT_EQ(zylsFilterMedian_32f(nullptr, y, 2, 3, nullptr, nullptr, buf), StatusNullPointer);
    EXPECT_EQ(zylsFilterMedian_32f(x, y, 0, 0, nullptr, nullptr, nullptr), StatusBadSize);
    EXPECT_EQ(zylsFilterMedian_32f(x, y, 2, 0, nullptr, nullptr, nullptr), StatusBadMaskSize);
    EXPECT_EQ(zylsFilterMedian_32f(x, y, 2, 1, nullptr, nullptr, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsFilterMedian_32f_I(x, 2, -3, nullptr, nullptr, buf), StatusBadMaskSize);
    EXPECT_EQ(y[0], 7.0f);

    int32_t size = -1;
    EXPECT_EQ(zylsFilterMedianGetBufferSize(3, 1, &size), StatusOk);
    EXPECT_EQ(size, 48);
    EXPECT_EQ(zylsFilterMedianGetBufferSize(4, 19, &size), StatusWarnEvenMaskSize);
    EXPECT_EQ(size, 48);
    EXPECT_EQ(zylsFilterMedianGetBufferSize(2, 13, &size), StatusWarnEvenMaskSize);
    EXPECT_EQ(size, 16);
    EXPECT_EQ(zylsFilterMedianGetBufferSize(11, 11, &size), StatusOk);
    EXPECT_EQ(size, 176);
    size = -1;
    EXPECT_EQ(zylsFilterMedianGetBufferSize(5, 5, &size), StatusBadDataType);
    EXPECT_EQ(zylsFilterMedianGetBufferSize(0, 1, &size), StatusBadMaskSize);
    EXPECT_EQ(zylsFilterMedianGetBufferSize(0, 5, nullptr), StatusNullPointer);
    // 16 x mask must fit the int32 answer.
    EXPECT_EQ(zylsFilterMedianGetBufferSize(134217727, 1, &size), StatusOk);
    EXPECT_EQ(size, 16 * 134217727);
    EXPECT_EQ(zylsFilterMedianGetBufferSize(134217729, 1, &size), StatusSizeOverflow);
    EXPECT_EQ(size, 16 * 134217727);
}

} // namespace
