// Dot products: the short integer forms exactly against an integer sum, the
// 32-bit forms bit for bit against a model of their partial sums (and
// within a long-double bound), AC4 never reading alpha nor writing the
// fourth result, the block limits of the integer forms, the examples whose
// order shows, the checks; the column dot products in their three ways.
#include "zylimage.h"

#include "image/stats_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#endif

using namespace zyltest;

namespace {

// The signature shared by the exports of one element type, whatever the layout: two sources with
// their steps in bytes, the region and the results. It lets one loop run them all.
template <class T>
using DotFn = std::function<StatusCode(const T*, int32_t, const T*, int32_t, RoiSize, double*)>;

// One export with what the checks need. AC4 gets layout 0 because its pixels hold four elements
// just like C4, yet only three results come out.
template <class T>
struct DotCall {
    std::string name;
    int layout; // 1, 3, 4 or 0 for AC4
    DotFn<T> f;
};

// Pastes type and layout into both the printed name and the function name, so the two cannot drift
// apart. T is not a parameter: it comes from the enclosing template and must be the element type
// that t stands for.
#define ZD_E(t, l, L) DotCall<T>{"zyliDotProd_" #t "64f_" #l "R", L, zyliDotProd_##t##64f_##l##R}
#define ZD_TYPE(t) std::vector<DotCall<T>>{ZD_E(t, C1, 1), ZD_E(t, C3, 3), ZD_E(t, C4, 4), ZD_E(t, AC4, 0)}

// The branches have to be if constexpr: the ones not taken are discarded, otherwise each T would
// have to bind to the functions of the other element types, which does not compile. A type not
// named here ends in the float branch.
template <class T>
std::vector<DotCall<T>> dotCalls()
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return ZD_TYPE(8u);
    else if constexpr (std::is_same_v<T, uint16_t>)
        return ZD_TYPE(16u);
    else if constexpr (std::is_same_v<T, int16_t>)
        return ZD_TYPE(16s);
    else if constexpr (std::is_same_v<T, uint32_t>)
        return ZD_TYPE(32u);
    else if constexpr (std::is_same_v<T, int32_t>)
        return ZD_TYPE(32s);
    else
        return ZD_TYPE(32f);
}

// The fixed partial sums of the 32-bit forms, written from their rule.
template <class T>
std::vector<double> model32(const GuardedImage<T>& a, const GuardedImage<T>& b, int C)
{
    // Below, p counts elements within a row, not pixels. With C = 3, p = 7 is channel 1 of pixel
    // 2. The position starts again at 0 in each row, while the partial sums run on through all
    // rows.
    const int w = a.width();
    auto val = [&](const GuardedImage<T>& g, int y, int p) { return double(g.at(p / C, y, p % C)); };
    std::vector<double> out(static_cast<size_t>(C));
    if constexpr (!std::is_floating_point_v<T>) {
        // The number of partial sums is a multiple of C, so p % N never mixes channels: with 12
        // sums and three channels, sums 1, 4, 7 and 10 all belong to channel 1.
        const int N = C == 3 ? 12 : 8;
        std::vector<double> M(size_t(N), 0.0);
        // std::fma rounds once per step. A product of two 32-bit integers can need 64 bits, so
        // rounding it before the addition could change the last bits.
        for (int y = 0; y < a.height(); ++y)
            for (int p = 0; p < w * C; ++p)
                M[size_t(p % N)] = std::fma(val(a, y, p), val(b, y, p), M[size_t(p % N)]);
        // The brackets are part of the rule. Double addition is not associative, so another
        // grouping of the same eight sums can give a different last bit.
        if (C == 1)
            out[0] = ((M[0] + M[4]) + (M[2] + M[6])) + ((M[1] + M[5]) + (M[3] + M[7]));
        else if (C == 4)
            for (int c = 0; c < 4; ++c)
                out[size_t(c)] = M[size_t(c)] + M[size_t(c + 4)];
        else
            for (int c = 0; c < 3; ++c)
                out[size_t(c)] = (M[size_t(c)] + M[size_t(c + 6)]) + (M[size_t(c + 3)] + M[size_t(c + 9)]);
    } else {
        // Float rows feed two sets of sums: L takes the part made of full blocks and M the rest of
        // the row. Both sizes are multiples of C, which keeps the channels apart.
        const int NL = C == 3 ? 24 : 16, NM = C == 3 ? 12 : 8;
        // The length of the block part in elements. A C1 row of 37 pixels gives 32, a C4 row of 5
        // pixels gives 16 and a C3 row of 9 pixels gives 24. Narrow rows give 0 and use M alone.
        const int end = C == 1 ? 16 * (w / 16) : C == 4 ? 16 * (w / 4) : 24 * (w / 8);
        std::vector<double> L(size_t(NL), 0.0), M(size_t(NM), 0.0);
        for (int y = 0; y < a.height(); ++y)
            for (int p = 0; p < w * C; ++p) {
                // Positions in the rest count from end, not from the row start: with 37 C1 pixels,
                // elements 32 to 36 go to M[0] to M[4].
                double& s = p < end ? L[size_t(p % NL)] : M[size_t((p - end) % NM)];
                s = std::fma(val(a, y, p), val(b, y, p), s);
            }
        // Three channels fold 24 block sums and 12 rest sums into 12, adding the rest to the lower
        // block sums first. Entries three apart share a channel, so four of them make each result.
        if (C == 3) {
            double G[12];
            for (int t = 0; t < 12; ++t)
                G[t] = (M[size_t(t)] + L[size_t(t)]) + L[size_t(t + 12)];
            for (int c = 0; c < 3; ++c)
                out[size_t(c)] = (G[c] + G[c + 6]) + (G[c + 3] + G[c + 9]);
        } else {
            // Folds 16 block sums and 8 rest sums into four. For C4 the index j is the channel and
            // the work ends here; for C1 the four are still to be added, even pair first.
            double S[4];
            for (int j = 0; j < 4; ++j)
                S[j] = M[size_t(j + 4)] + ((L[size_t(j + 4)] + L[size_t(j + 12)]) + (M[size_t(j)] + (L[size_t(j)] + L[size_t(j + 8)])));
            if (C == 1)
                out[0] = (S[0] + S[2]) + (S[1] + S[3]);
            else
                for (int c = 0; c < 4; ++c)
                    out[size_t(c)] = S[c];
        }
    }
    return out;
}

// Runs every layout of T over the kit's image sizes. Results of 8 and 16-bit types must equal the
// integer sum; 32-bit types must stay within an error bound and, except for AC4, match model32 bit
// for bit.
template <class T>
void checkType()
{
    for (const auto& call : dotCalls<T>()) {
        // E is the number of elements stored per pixel, C the number of channels that produce a
        // result. They differ only for AC4, with 4 and 3.
        const int E = call.layout == 0 ? 4 : call.layout, C = call.layout == 0 ? 3 : E;
        for (RoiSize r : imageSizes<T>(E)) {
            GuardedImage<T> a(r.width, r.height, E, 4), b(r.width, r.height, E, 12);
            a.fillRandom(1000.0);
            b.fillRandom(1000.0);
            ResultArray<double> res(4);
            ASSERT_EQ(call.f(a.ptr(), a.step(), b.ptr(), b.step(), r, res.data()), StatusOk) << call.name;
            // A fresh ResultArray supplies the value that an untouched fourth element must still
            // have.
            EXPECT_TRUE(call.layout == 0 ? res[3] == ResultArray<double>(4)[3] : true) << call.name << " wrote a fourth result";
            EXPECT_TRUE(ResultArray<double>(4).guardsIntact() && res.guardsIntact());
            for (int c = 0; c < C; ++c) {
                long double exact = 0;
                for (int y = 0; y < r.height; ++y)
                    for (int x = 0; x < r.width; ++x)
                        exact += (long double)a.at(x, y, c) * (long double)b.at(x, y, c);
                // A product of 16-bit values stays below 2^32, so a double holds the running sum
                // exactly up to 2^53, enough for 2^21 such products. Hence equality and no
                // tolerance.
                if constexpr (sizeof(T) <= 2) {
                    EXPECT_EQ(res[c], double(exact)) << call.name << " " << r.width << "x" << r.height << " c" << c;
                } else {
                    long double mag = 0;
                    for (int y = 0; y < r.height; ++y)
                        for (int x = 0; x < r.width; ++x)
                            mag += std::fabs((long double)a.at(x, y, c) * (long double)b.at(x, y, c));
                    // Each accumulation step rounds by at most 2^-53 of its size, so the bound
                    // grows with the number of terms and the sum of magnitudes. A 10x1 image gives
                    // n = 12. Using the result itself instead would fail where signs cancel.
                    const long double n = (long double)r.width * r.height + 2;
                    EXPECT_LE(std::fabs((long double)res[c] - exact), mag * n * 0x1p-53L) << call.name << " c" << c;
                    // AC4 is held to the bound only; model32 describes the partial sums of the C1,
                    // C3 and C4 layouts.
                    if (call.layout != 0) {
                        const auto m = model32(a, b, E);
                        EXPECT_EQ(bitsOf(res[c]), bitsOf(m[size_t(c)])) << call.name << " " << r.width << "x" << r.height << " c" << c;
                    }
                }
            }
            // Only the alpha of the first image changes between the two calls. For float, one NaN
            // taken into a sum would make that result NaN, so equal bits show that alpha stayed
            // out.
            if (call.layout == 0) {
                // Alpha is never read.
                for (int y = 0; y < r.height; ++y)
                    for (int x = 0; x < r.width; ++x)
                        a.at(x, y, 3) = std::numeric_limits<T>::has_quiet_NaN ? std::numeric_limits<T>::quiet_NaN() : T(77);
                ResultArray<double> again(4);
                ASSERT_EQ(call.f(a.ptr(), a.step(), b.ptr(), b.step(), r, again.data()), StatusOk);
                for (int c = 0; c < 3; ++c)
                    EXPECT_EQ(bitsOf(again[c]), bitsOf(res[c])) << call.name;
            }
        }
    }
}

TEST(ImageDotProd, EveryTypeAndLayout)
{
    checkType<uint8_t>();
    checkType<uint16_t>();
    checkType<int16_t>();
    checkType<uint32_t>();
    checkType<int32_t>();
    checkType<float>();
}

// Small inputs with results worked out by hand, each chosen so that a wrong order, sign or width
// would show in the value.
TEST(ImageDotProd, OrderAndRangeExamples)
{
    double r[4] = {};
    // Positions p mod 8: 2^53 + 1 rounds in one bracket, 2 stays in the other.
    const int32_t a[8] = {134217728, 1, 1, 1, 0, 0, 0, 0}, b[8] = {67108864, 1, 1, 1, 0, 0, 0, 0};
    // The first product is 2^53. Its bracket adds 1, which rounds back to 2^53; the other bracket
    // makes 1 + 1 = 2, and the total is 2^53 + 2. Adding from left to right would stay at 2^53,
    // and rounding the exact sum 2^53 + 3 would give 2^53 + 4.
    ASSERT_EQ(zyliDotProd_32s64f_C1R(a, 32, b, 32, {8, 1}, r), StatusOk);
    EXPECT_EQ(r[0], 9007199254740994.0);
    const float fa[8] = {9007199254740992.0f, 1, 1, 1, 0, 0, 0, 0}, fb[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    // Eight pixels are less than one block of 16, so the float form works with its rest sums alone
    // and reaches the same 2^53 + 2.
    ASSERT_EQ(zyliDotProd_32f64f_C1R(fa, 32, fb, 32, {8, 1}, r), StatusOk);
    EXPECT_EQ(r[0], 9007199254740994.0);
    const uint32_t u = 4294967295u;
    // The exact square is 2^64 - 2^33 + 1. Doubles just below 2^64 lie 2^11 apart, so the final 1
    // is rounded away.
    ASSERT_EQ(zyliDotProd_32u64f_C1R(&u, 4, &u, 4, {1, 1}, r), StatusOk);
    EXPECT_EQ(r[0], 18446744065119617024.0);
    const int32_t m1 = -1;
    // The same bits as the unsigned example above, now read as -1: the result 1 shows that the
    // elements are converted as signed.
    ASSERT_EQ(zyliDotProd_32s64f_C1R(&m1, 4, &m1, 4, {1, 1}, r), StatusOk);
    EXPECT_EQ(r[0], 1.0);
    // NaN in one channel only.
    const float na[3] = {1, std::numeric_limits<float>::quiet_NaN(), 2}, nb[3] = {3, 4, 5};
    ASSERT_EQ(zyliDotProd_32f64f_C3R(na, 12, nb, 12, {1, 1}, r), StatusOk);
    EXPECT_EQ(r[0], 3.0);
    EXPECT_TRUE(std::isnan(r[1]));
    EXPECT_EQ(r[2], 10.0);
    // Largest values: exact products far above the 32-bit range.
    std::vector<uint16_t> big(size_t(4) * 300 * 7, 65535);
    // 300 pixels of four 2-byte elements make the step of 2400 bytes. Each channel adds 2100
    // products of 65535 * 65535, still below 2^53 and so exact.
    ASSERT_EQ(zyliDotProd_16u64f_C4R(big.data(), 2400, big.data(), 2400, {300, 7}, r), StatusOk);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(r[c], 2100.0 * 4294836225.0);
    std::vector<int16_t> neg(size_t(1000) * 3, -32768);
    // -32768 squared is 2^30, the largest product of two 16-bit signed values; two of them already
    // exceed a signed 32-bit sum.
    ASSERT_EQ(zyliDotProd_16s64f_C1R(neg.data(), 2000, neg.data(), 2000, {1000, 3}, r), StatusOk);
    EXPECT_EQ(r[0], 3000.0 * 1073741824.0);
    // 8u rows wider than the block limit: chunks of 33025 pixels and the rest.
    std::vector<uint8_t> wide(33027 * 2, 255);
    // 33025 products of 255 * 255 = 65025 come to 2147450625, which fits a signed 32-bit sum,
    // while one more would pass 2147483647. The width of 33027 leaves two pixels after the first
    // chunk.
    ASSERT_EQ(zyliDotProd_8u64f_C1R(wide.data(), 33027, wide.data(), 33027, {33027, 2}, r), StatusOk);
    EXPECT_EQ(r[0], 2.0 * 33027 * 65025);
    // A negative step takes the rows upward.
    const uint8_t rows[6] = {1, 2, 3, 4, 5, 6};
    // The pointer starts at the last row, {4, 5, 6}, and the step of -3 leads to {1, 2, 3}.
    // Channel 0 is 16 + 1 = 17 and channel 2 is 36 + 9 = 45.
    ASSERT_EQ(zyliDotProd_8u64f_C3R(rows + 3, -3, rows + 3, -3, {1, 2}, r), StatusOk);
    EXPECT_EQ(r[0], 17.0);
    EXPECT_EQ(r[2], 45.0);
}

// Calls with two faults at once fix which check comes first; the others have a single fault.
TEST(ImageDotProd, ChecksInOrder)
{
    const float a[4] = {1, 2, 3, 4};
    double r[4] = {7, 7, 7, 7};
    // The size is empty as well, so the returned status proves that pointers are checked before
    // sizes.
    EXPECT_EQ(zyliDotProd_32f64f_C1R(a, 16, a, 16, {0, 0}, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliDotProd_32f64f_AC4R(nullptr, 16, a, 16, {1, 1}, r), StatusNullPointer);
    EXPECT_EQ(zyliDotProd_32f64f_C1R(a, 16, a, 16, {0, 1}, r), StatusBadSize);
    // A zero step counts as a bad size here, not as a bad step.
    EXPECT_EQ(zyliDotProd_32f64f_C1R(a, 0, a, 16, {4, 1}, r), StatusBadSize);
    EXPECT_EQ(zyliDotProd_8u64f_C4R(reinterpret_cast<const uint8_t*>(a), 16, reinterpret_cast<const uint8_t*>(a), 0, {1, 1}, r), StatusBadSize);
    // The results keep their starting value 7, so a rejected call writes none of them.
    for (double v : r)
        EXPECT_EQ(v, 7.0);
}

#ifdef ZYL_HAVE_OPENCV
TEST(ImageDotProd, MatchesMatDot)
{
    GuardedImage<float> a(97, 31, 1), b(97, 31, 1);
    a.fillRandom(10.0);
    b.fillRandom(10.0);
    double r = 0;
    ASSERT_EQ(zyliDotProd_32f64f_C1R(a.ptr(), a.step(), b.ptr(), b.step(), a.roi(), &r), StatusOk);
    // Mat::dot adds float products in single-precision blocks: its error
    // scales with the magnitudes of the products, not with the result, which
    // random signs can bring close to 0. Ours sums in double precision.
    long double exact = 0, magnitude = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // One cast is enough to make the whole product long double. A product of two floats
            // has at most 48 significant bits, so it is exact.
            const long double p = (long double)a.at(x, y) * b.at(x, y);
            exact += p;
            magnitude += std::fabs(p);
        }
    EXPECT_LE(std::fabs(r - cvView(a).dot(cvView(b))), 1e-6 * double(magnitude));
    EXPECT_LE(double(std::fabs(r - exact)), 1e-12 * double(magnitude));
}
#endif

// Column dot products.
template <class T>
struct Rows {
    std::vector<std::vector<T>> data;
    // Points into the buffers of data, and is what the tested functions receive. A copied Rows
    // would still point at the buffers of the original, so pass it by reference.
    std::vector<const T*> ptr;
    std::vector<T> w;
    Rows(int count, int len, unsigned seed)
    {
        uint32_t s = seed;
        auto next = [&] {
            s = s * 1664525u + 1013904223u;
            // The shift leaves 24 bits, so the int32_t is never negative and the remainder lies in
            // 0 to 20000. Divided by 997 that gives 0 to about 20.06, mostly fractions that are
            // not exact in binary, so a different rounding order can show.
            return T(int32_t(s >> 8) % 20001) / T(997);
        };
        for (int i = 0; i < count; ++i) {
            data.emplace_back(size_t(len));
            for (auto& v : data.back())
                v = next();
            w.push_back(next());
        }
        for (auto& d : data)
            ptr.push_back(d.data());
    }
};

// Computes column x as the tested functions should. The row count and the alignment of the
// destination select one of three orders of operations, and these differ in their last bits.
template <class T>
T colModel(const Rows<T>& R, int x, bool aligned)
{
    const int n = int(R.ptr.size());
    auto r = [&](int i) { return R.ptr[size_t(i)][x]; };
    auto w = [&](int i) { return R.w[size_t(i)]; };
    // For float the product is rounded before the addition, two roundings in all; for double the
    // fused form rounds once.
    auto addProd = [&](T d, int i) {
        if constexpr (std::is_same_v<T, float>)
            return T(T(w(i) * r(i)) + d);
        else
            return std::fma(w(i), r(i), d);
    };
    // One or two rows use the same rule at any alignment. A first weight of 1 copies the element
    // and 0 gives +0 without multiplying, so NaN and infinity cannot come through a zero weight.
    if (n <= 2) {
        T d = w(0) == T(1) ? r(0) : w(0) == T(0) ? T(0) : T(r(0) * w(0));
        return n == 2 ? addProd(d, 1) : d;
    }
    if (!aligned) {
        T acc = 0;
        int k = 0;
        // Groups of eight rows are summed on their own and then added to acc. 17 rows make two
        // groups and leave row 16 over; with 7 rows there is no group at all.
        for (; k + 8 <= n; k += 8) {
            T g;
            if constexpr (std::is_same_v<T, float>) {
                T p[8];
                for (int j = 0; j < 8; ++j)
                    p[j] = T(w(k + j) * r(k + j));
                g = ((p[0] + p[4]) + (p[2] + p[6])) + ((p[1] + p[5]) + (p[3] + p[7]));
            } else {
                // For double, row k + j + 4 is multiplied and rounded first, then row k + j is
                // fused onto it. Swapping the two would move the rounding.
                T t[4];
                for (int j = 0; j < 4; ++j)
                    t[j] = std::fma(r(k + j), w(k + j), T(r(k + j + 4) * w(k + j + 4)));
                g = (t[0] + t[2]) + (t[1] + t[3]);
            }
            acc = T(acc + g);
        }
        // Leftover rows are taken from the last down to k, and fused for float too, unlike
        // addProd.
        for (int i = n - 1; i >= k; --i)
            acc = std::fma(w(i), r(i), acc);
        return acc;
    }
    // Reading three rows is allowed because n <= 2 has returned above. Row 1 is multiplied and
    // rounded first, then rows 0 and 2 are fused on.
    T d = std::fma(w(2), r(2), std::fma(w(0), r(0), T(w(1) * r(1))));
    int g = 3;
    for (; g + 3 <= n; g += 3)
        d = T(d + std::fma(w(g + 2), r(g + 2), std::fma(w(g), r(g), T(w(g + 1) * r(g + 1)))));
    // One or two rows can remain after the groups of three: of 8 rows, 0 to 5 go in groups, and 6
    // and 7 are added singly.
    for (; g < n; ++g)
        d = addProd(d, g);
    return d;
}

template <class T>
void checkCols(StatusCode (*f)(const T* const*, const T*, int32_t, T*, int32_t))
{
    // The counts cover the short rule (1 and 2), both sides of a group of eight (7, 8, 9) and each
    // possible remainder of the groups of three.
    for (int count : {1, 2, 3, 4, 5, 6, 7, 8, 9, 17})
        for (int len : {1, 5, 33, 70})
            for (bool aligned : {true, false}) {
                Rows<T> R(count, len, unsigned(count * 100 + len));
                std::vector<uint8_t> raw(size_t(len + 2) * sizeof(T) + 8, 0xAB);
                // The destination starts one element into the buffer, with one further byte to
                // break the alignment. At least sizeof(T) + 7 bytes stay free behind it.
                T* dst = reinterpret_cast<T*>(raw.data() + sizeof(T) + (aligned ? 0 : 1));
                ASSERT_EQ(f(R.ptr.data(), R.w.data(), count, dst, len), StatusOk);
                for (int x = 0; x < len; ++x) {
                    T got;
                    // Copied by bytes because dst may be misaligned for T, where a plain read
                    // through the pointer is undefined.
                    std::memcpy(&got, reinterpret_cast<uint8_t*>(dst) + size_t(x) * sizeof(T), sizeof(T));
                    ASSERT_EQ(bitsOf(got), bitsOf(colModel(R, x, aligned)))
                        << count << " rows, len " << len << (aligned ? "" : " unaligned") << " x " << x;
                }
                EXPECT_EQ(raw[0], 0xAB);
                EXPECT_EQ(raw.back(), 0xAB);
            }
}

TEST(ImageDotProdCol, ThreeWaysBitForBit)
{
    checkCols<float>(zyliDotProdCol_32f_L2);
    checkCols<double>(zyliDotProdCol_64f_L2);
}

TEST(ImageDotProdCol, WeightsZeroAndOneAndChecks)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float row[3] = {std::numeric_limits<float>::quiet_NaN(), inf, -2.5f};
    const float* rows[2] = {row, row};
    float d[3] = {9, 9, 9};
    // -0.0f compares equal to 0, so it must take the zero path: +0 for each element, even over NaN
    // and infinity, where a multiplication would give NaN.
    const float zero[1] = {-0.0f}, one[1] = {1.0f};
    ASSERT_EQ(zyliDotProdCol_32f_L2(rows, zero, 1, d, 3), StatusOk);
    for (float v : d)
        EXPECT_EQ(bitsOf(v), 0u);
    ASSERT_EQ(zyliDotProdCol_32f_L2(rows, one, 1, d, 3), StatusOk);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bitsOf(d[i]), bitsOf(row[i]));
    const float* withNull[3] = {row, row, nullptr};
    const float w3[3] = {1, 2, 3};
    float e[3] = {4, 4, 4};
    // The null pointer is the last of three rows, and e must still hold 4 afterwards, so all row
    // pointers are checked before anything is written.
    EXPECT_EQ(zyliDotProdCol_32f_L2(withNull, w3, 3, e, 3), StatusNullPointer);
    EXPECT_EQ(zyliDotProdCol_32f_L2(nullptr, w3, 3, e, 3), StatusNullPointer);
    EXPECT_EQ(zyliDotProdCol_32f_L2(rows, w3, 0, e, 3), StatusBadSize);
    EXPECT_EQ(zyliDotProdCol_32f_L2(rows, w3, 2, e, 0), StatusBadSize);
    for (float v : e)
        EXPECT_EQ(v, 4.0f);
}

} // namespace
