// Top-k selection: a stream of blocks against a stable sort of (the lists'
// first k entries, then the block) by descending value, for every method,
// contiguous and strided; the tie rule, NaNs and the argument checks.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <vector>

using zyltest::rng;

namespace {

// Keeps a value and its position together while sorting, so the position follows its value and can
// be split off again afterwards.
template <class T>
struct Entry {
    T v;
    int64_t p;
};

// Rank of a value for method 2 (bit pattern order: ascending rank is
// descending value) or by plain comparison.
template <class T>
uint32_t bitRank(T v)
{
    // Positive floats have their low 31 bits flipped, so larger ones rank first; negative floats
    // already grow in pattern as they fall in value. NaN 0x7FC00000 ranks 0x003FFFFF, before
    // infinity at 0x007FFFFF; +0 ranks 0x7FFFFFFF, just before -0 at 0x80000000. For int32_t the
    // same flip on all values sends the maximum to 0 and the minimum to 0xFFFFFFFF.
    uint32_t b;
    std::memcpy(&b, &v, 4);
    if constexpr (std::is_same_v<T, float>)
        return (b & 0x80000000u) ? b : b ^ 0x7FFFFFFFu;
    else
        return b ^ 0x7FFFFFFFu;
}

template <class T>
void reference(std::vector<T>& val, std::vector<int64_t>& idx, const std::vector<T>& block, int64_t p0, bool bits)
{
    // A block shorter than the list updates only that many entries. A block of 1 against a list of
    // 200 competes with entry 0 alone, and the loser is dropped.
    const size_t k = std::min(val.size(), block.size());
    std::vector<Entry<T>> all;
    // List entries go in before the block, so the stable sort lets an older entry win a tie and
    // orders equal block values by position.
    for (size_t i = 0; i < k; ++i)
        all.push_back({val[i], idx[i]});
    for (size_t q = 0; q < block.size(); ++q)
        all.push_back({block[q], p0 + int64_t(q)});
    // The plain comparison is a valid sort order only without NaNs, which blockData never
    // produces.
    std::stable_sort(all.begin(), all.end(), [&](const Entry<T>& a, const Entry<T>& b) {
        return bits ? bitRank(a.v) < bitRank(b.v) : a.v > b.v;
    });
    for (size_t i = 0; i < k; ++i) {
        val[i] = all[i].v;
        idx[i] = all[i].p;
    }
}

template <class T>
using TopKFn = StatusCode (*)(const T*, int64_t, int64_t, int64_t, T*, int64_t*, int64_t, int32_t, uint8_t*);
template <class T>
using InitFn = StatusCode (*)(T*, int64_t*, int64_t);

template <class T>
std::vector<T> blockData(size_t n, int spread)
{
    // The narrow range forces ties: 300 draws from -30 to 30 have only 61 possible values.
    std::vector<T> v(n);
    std::uniform_int_distribution<int> d(-spread, spread);
    for (auto& x : v)
        x = T(d(rng()));
    return v;
}

// Records of `stride` bytes with the value at their start.
template <class T>
std::vector<uint8_t> asRecords(const std::vector<T>& v, size_t stride)
{
    // The filler makes a read at a wrong offset give a wrong value. The stride must be at least 4,
    // or records would overwrite each other.
    std::vector<uint8_t> r(v.size() * stride + 4, 0x5C);
    for (size_t q = 0; q < v.size(); ++q)
        std::memcpy(r.data() + q * stride, &v[q], sizeof(T));
    return r;
}

template <class T>
void checkStream(TopKFn<T> topk, InitFn<T> init, DataTypeCode type)
{
    // Stride 4 is contiguous, 12 leaves gaps, and 7 puts most values at unaligned addresses. List
    // lengths run from shorter to longer than the blocks, so both sides get to limit k.
    for (int method : {0, 1, 2})
        for (size_t m : {1, 3, 17, 200})
            for (size_t stride : {4, 12, 7}) {
                std::vector<T> val(m);
                std::vector<int64_t> idx(m);
                ASSERT_EQ(init(val.data(), idx.data(), int64_t(m)), StatusOk);
                // The reference starts from the same placeholders and is carried through the
                // stream like the real lists, so an error in one block also affects later ones.
                auto refVal = val;
                auto refIdx = idx;
                int64_t p0 = 0;
                for (size_t n : {5, 1, 40, 300, 2, 64}) {
                    const auto block = blockData<T>(n, n > 10 ? 30 : 3);
                    int64_t size = 0;
                    ASSERT_EQ(zylsTopKGetBufferSize(int64_t(n), int64_t(m), type, method, &size), StatusOk);
                    // The extra byte lets the call receive an odd offset into the buffer with
                    // exactly the reported size behind it.
                    std::vector<uint8_t> buf(size_t(size) + 1);
                    const auto rec = asRecords(block, stride);
                    ASSERT_EQ(topk(reinterpret_cast<const T*>(rec.data()), p0, int64_t(stride), int64_t(n), val.data(),
                                   idx.data(), int64_t(m), method, buf.data() + 1),
                              StatusOk);
                    reference(refVal, refIdx, block, p0, method == 2);
                    ASSERT_EQ(val, refVal) << "method " << method << " m " << m << " n " << n;
                    ASSERT_EQ(idx, refIdx) << "method " << method << " m " << m << " n " << n;
                    // Advancing by the block length keeps positions unique across the stream, so
                    // idx shows which of several equal values was chosen.
                    p0 += int64_t(n);
                }
            }
}

TEST(TopK, StreamMatchesStableSelection)
{
    checkStream<float>(zylsTopK_32f, zylsTopKInit_32f, DataType32f);
    checkStream<int32_t>(zylsTopK_32s, zylsTopKInit_32s, DataType32s);
}

TEST(TopK, WorkedCase)
{
    for (int method : {0, 1, 2}) {
        float v[2] = {9, 5};
        int64_t p[2] = {100, 101};
        const float block[3] = {5, 9, 5};
        // Enough for method 2: ArgumentChecks expects 24 * (5 + 5) + 20480 = 20720 bytes for a
        // block of 5, the longest used with this size.
        std::vector<uint8_t> bufv(21000);
        uint8_t* buf = bufv.data();
        // The candidates are 9 at 100 and 5 at 101, then 5, 9, 5 at 200 to 202. The older 9 stays
        // first and the new one, at 201, pushes out the 5.
        ASSERT_EQ(zylsTopK_32f(block, 200, 4, 3, v, p, 2, method, buf), StatusOk);
        EXPECT_EQ(v[0], 9);
        EXPECT_EQ(v[1], 9);
        EXPECT_EQ(p[0], 100);
        EXPECT_EQ(p[1], 201);
        int32_t vi[2] = {9, 5};
        int64_t pi[2] = {100, 101};
        const int32_t bi[3] = {5, 9, 5};
        ASSERT_EQ(zylsTopK_32s(bi, 200, 4, 3, vi, pi, 2, method, buf), StatusOk);
        EXPECT_EQ(vi[1], 9);
        EXPECT_EQ(pi[1], 201);
    }
}

TEST(TopK, ShortBlockAndPlaceholders)
{
    for (int method : {0, 1, 2}) {
        std::vector<float> v(5);
        std::vector<int64_t> p(5);
        ASSERT_EQ(zylsTopKInit_32f(v.data(), p.data(), 5), StatusOk);
        uint32_t bits;
        std::memcpy(&bits, &v[4], 4);
        EXPECT_EQ(bits, 0xFF7FFFFFu);
        EXPECT_EQ(p[4], -1);
        // A block of two updates only the first two entries; a value equal
        // to the placeholder keeps the empty slot.
        const float block[2] = {-std::numeric_limits<float>::max(), INFINITY};
        std::vector<uint8_t> buf(21000);
        v[2] = 77; // beyond k: neither read nor written
        // Infinity at 11 takes entry 0. The block's lowest finite value at 10 then ties with a
        // placeholder and loses, so p[1] stays -1.
        ASSERT_EQ(zylsTopK_32f(block, 10, 4, 2, v.data(), p.data(), 5, method, buf.data()), StatusOk);
        EXPECT_EQ(v[0], INFINITY);
        EXPECT_EQ(p[0], 11);
        EXPECT_EQ(p[1], -1);
        EXPECT_EQ(v[2], 77);
        std::vector<int32_t> vi(3);
        ASSERT_EQ(zylsTopKInit_32s(vi.data(), p.data(), 3), StatusOk);
        EXPECT_EQ(vi[2], INT32_MIN);
        const int32_t bi[3] = {INT32_MIN, INT32_MAX, INT32_MIN};
        ASSERT_EQ(zylsTopK_32s(bi, 0, 4, 3, vi.data(), p.data(), 3, method, buf.data()), StatusOk);
        EXPECT_EQ(vi[0], INT32_MAX);
        EXPECT_EQ(p[0], 1);
        EXPECT_EQ(p[1], -1);
        EXPECT_EQ(p[2], -1);
    }
}

// NaNs: methods 0 and 1 never consider them and end with k entries from
// the block or the lists; method 2 ranks them by their sign.
TEST(TopK, NaNs)
{
    std::vector<uint8_t> buf(21000);
    for (int method : {0, 1}) {
        std::vector<float> v(4);
        std::vector<int64_t> p(4);
        zylsTopKInit_32f(v.data(), p.data(), 4);
        const float block[5] = {NAN, 3, NAN, NAN, -NAN};
        // The only number, 3, is at position 1; the other three entries must still be
        // placeholders, not NaNs.
        ASSERT_EQ(zylsTopK_32f(block, 0, 4, 5, v.data(), p.data(), 4, method, buf.data()), StatusOk);
        EXPECT_EQ(v[0], 3);
        EXPECT_EQ(p[0], 1);
        for (int i = 1; i < 4; ++i)
            EXPECT_EQ(p[size_t(i)], -1);
    }
    std::vector<float> v(4);
    std::vector<int64_t> p(4);
    zylsTopKInit_32f(v.data(), p.data(), 4);
    const float block[5] = {-0.0f, NAN, 0.0f, INFINITY, -NAN};
    ASSERT_EQ(zylsTopK_32f(block, 0, 4, 5, v.data(), p.data(), 4, 2, buf.data()), StatusOk);
    // Only positions are compared, as the NaN in v would not equal itself. The negative NaN ranks
    // below even the placeholders and is left out.
    EXPECT_EQ(p, (std::vector<int64_t>{1, 3, 2, 0}));
}

TEST(TopK, ArgumentChecks)
{
    float v[2];
    int64_t p[2];
    float x[2] = {1, 2};
    uint8_t buf[1000];
    EXPECT_EQ(zylsTopK_32f(nullptr, 0, 4, 2, v, p, 2, 0, buf), StatusNullPointer);
    EXPECT_EQ(zylsTopK_32f(x, 0, 4, 2, v, p, 2, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsTopK_32f(x, 0, 0, 2, v, p, 2, 0, buf), StatusBadSize);
    // Length 0 and method 7 are both wrong; the length is reported first.
    EXPECT_EQ(zylsTopK_32f(x, 0, 4, 0, v, p, 2, 7, buf), StatusBadSize);
    EXPECT_EQ(zylsTopK_32f(x, 0, 4, 2, v, p, 0, 0, buf), StatusBadSize);
    EXPECT_EQ(zylsTopK_32f(x, 0, 4, 2, v, p, 2, 3, buf), StatusBadArgument);
    EXPECT_EQ(zylsTopK_32s(reinterpret_cast<int32_t*>(x), 0, 4, 2, reinterpret_cast<int32_t*>(v), p, 2, -1, buf),
              StatusBadArgument);
    EXPECT_EQ(zylsTopKInit_32f(v, nullptr, 2), StatusNullPointer);
    EXPECT_EQ(zylsTopKInit_32s(reinterpret_cast<int32_t*>(v), p, 0), StatusBadSize);

    int64_t size = -1;
    // Unlike zylsTopK_32f, the size query checks lengths before the pointer.
    EXPECT_EQ(zylsTopKGetBufferSize(0, 5, 13, 0, nullptr), StatusBadSize);
    EXPECT_EQ(zylsTopKGetBufferSize(5, 5, 13, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsTopKGetBufferSize(5, 0, 13, 0, &size), StatusBadSize);
    EXPECT_EQ(zylsTopKGetBufferSize(5, 3, 19, 0, &size), StatusBadDataType);
    // The data type is checked before the method.
    EXPECT_EQ(zylsTopKGetBufferSize(5, 3, 19, 3, &size), StatusBadDataType);
    EXPECT_EQ(zylsTopKGetBufferSize(5, 3, 13, 3, &size), StatusBadArgument);
    EXPECT_EQ(size, -1);
    EXPECT_EQ(zylsTopKGetBufferSize(5, 3, 13, 1, &size), StatusOk);
    // The list length is capped by the block: here min(3, 5) = 3, and below min(30, 5) = 5.
    EXPECT_EQ(size, 24 * 3 + 768);
    EXPECT_EQ(zylsTopKGetBufferSize(5, 30, 11, 2, &size), StatusOk);
    EXPECT_EQ(size, 24 * (5 + 5) + 20480);
    // The radix method counts in 32 bits: longer combined lists are refused.
    size = -1;
    EXPECT_EQ(zylsTopKGetBufferSize(int64_t(1) << 32, 1, 13, 2, &size), StatusBadSize);
    // 24 bytes per entry for this many entries would not fit in int64_t.
    EXPECT_EQ(zylsTopKGetBufferSize(INT64_MAX, INT64_MAX, 13, 0, &size), StatusLimitReached);
    EXPECT_EQ(size, -1);
}

} // namespace
