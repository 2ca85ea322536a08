// Image norms: every export of every type and layout against a plain
// reference (integer norms exactly, float norms bit for bit against a model
// of their fixed lanes and within a bound of a long-double sum), the
// argument checks in order, the result guards, the relative norms' zero
// denominators, the exact band and strip cases, and OpenCV's cv::norm.
#include "zylimage.h"

#include "image/stats_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace zyltest;

namespace {

enum class Fam { Norm, NormDiff, NormRel };
// The order of the values matters: checkAgainstOpenCV casts a Nm to int and uses it as an index
// into its table of cv norm types.
enum class Nm { Inf, L1, L2 };

using NormFn = std::function<StatusCode(const void*, int32_t, const void*, int32_t, RoiSize, double*, int32_t)>;

// One exported function behind a signature shared by all families. A one-image norm ignores the
// second image and its step, and an export without a hint parameter ignores the hint, so the
// checks can call any entry the same way.
struct NormCall {
    std::string name;
    Fam fam;
    Nm norm;
    int channels;
    NormFn f;
};

#define ZN_NOHINT
// The leading comma is part of the expansion, so pasting ZN_HINT after the last argument appends
// the hint, while the empty ZN_NOHINT leaves the argument list as it was.
#define ZN_HINT , hint
#define ZN_CALL_Norm(fn, T, H) fn(static_cast<const T*>(a), sa, r, o ZN_##H)
#define ZN_CALL_NormDiff(fn, T, H) fn(static_cast<const T*>(a), sa, static_cast<const T*>(b), sb, r, o ZN_##H)
#define ZN_CALL_NormRel(fn, T, H) fn(static_cast<const T*>(a), sa, static_cast<const T*>(b), sb, r, o ZN_##H)
// Builds the printed name and the function name from the same tokens, so they cannot drift apart:
// NormDiff, L1, 16u and C3R give zyliNormDiff_L1_16u_C3R for both. The void casts keep parameters
// that a family does not use from raising warnings.
#define ZN_ENTRY(fam, nm, t, T, lay, C, H)                                                                            \
    NormCall{"zyli" #fam "_" #nm "_" #t "_" #lay, Fam::fam, Nm::nm, C,                                                \
             [](const void* a, int32_t sa, const void* b, int32_t sb, RoiSize r, double* o, int32_t hint) {         \
                 (void)b, (void)sb, (void)hint;                                                                      \
                 return ZN_CALL_##fam(zyli##fam##_##nm##_##t##_##lay, T, H);                                         \
             }}
// The channel count is given by hand next to each layout. It sizes the images and the result
// arrays in the checks, so it must agree with the layout token.
#define ZN_LAYOUTS(fam, nm, t, T, H) \
    ZN_ENTRY(fam, nm, t, T, C1R, 1, H), ZN_ENTRY(fam, nm, t, T, C3R, 3, H), ZN_ENTRY(fam, nm, t, T, C4R, 4, H)
// Yields 27 entries: three families by three norms by three layouts. The Inf lines pass NOHINT
// whatever H is, because the infinity norms take no hint even for float.
#define ZN_TYPE(t, T, H)                                                                                        \
    std::vector<NormCall>                                                                                       \
    {                                                                                                           \
        ZN_LAYOUTS(Norm, Inf, t, T, NOHINT), ZN_LAYOUTS(Norm, L1, t, T, H), ZN_LAYOUTS(Norm, L2, t, T, H),   \
            ZN_LAYOUTS(NormDiff, Inf, t, T, NOHINT), ZN_LAYOUTS(NormDiff, L1, t, T, H),                      \
            ZN_LAYOUTS(NormDiff, L2, t, T, H), ZN_LAYOUTS(NormRel, Inf, t, T, NOHINT),                       \
            ZN_LAYOUTS(NormRel, L1, t, T, H), ZN_LAYOUTS(NormRel, L2, t, T, H)                                  \
    }

// Any type other than the three integer ones falls into the float branch, so a new element type
// needs its own branch here.
template <class T>
std::vector<NormCall> normCalls()
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return ZN_TYPE(8u, uint8_t, NOHINT);
    else if constexpr (std::is_same_v<T, uint16_t>)
        return ZN_TYPE(16u, uint16_t, NOHINT);
    else if constexpr (std::is_same_v<T, int16_t>)
        return ZN_TYPE(16s, int16_t, NOHINT);
    else
        return ZN_TYPE(32f, float, HINT);
}

// The widths sit on and around multiples of 16, 32, 48 and 64, so rows end exactly on a block,
// just before one and just after one. With three channels, a width of 33 gives 99 elements: two
// blocks of 48 and a rest of 3. The heights above 1 show whether lanes carry over from row to row.
const std::vector<RoiSize> kSizes = {{1, 1}, {1, 5},  {7, 1},  {15, 2}, {16, 3},  {17, 2},  {31, 2},   {32, 2},
                                     {33, 3}, {47, 2}, {48, 2}, {49, 2}, {63, 2}, {64, 3}, {65, 2}, {100, 3},
                                     {300, 2}, {1031, 2}};

// ---- Integer references ----------------------------------------------------------

template <class T>
uint64_t magOf(T x)
{
    // The value is widened before it is negated, so the int16_t value -32768 gives 32768, which
    // int16_t itself cannot hold.
    return x < 0 ? uint64_t(-int64_t(x)) : uint64_t(x);
}

// Subtracts in 64 bits, so the widest 16-bit difference, 32767 - (-32768) = 65535, comes out
// whole.
template <class T>
uint64_t absDiffOf(T a, T b)
{
    return uint64_t(std::llabs(int64_t(a) - int64_t(b)));
}

// Per channel: the exact norm quantity (maximum, sum, sum of squares) of one
// image (b null) or of a difference.
template <class T>
std::vector<uint64_t> exactQuantity(Nm nm, const GuardedImage<T>& a, const GuardedImage<T>* b, int C)
{
    // Starting from zero is right for the maximum as well as the sums, since no magnitude is
    // negative.
    std::vector<uint64_t> q(size_t(C), 0);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (int c = 0; c < C; ++c) {
                const uint64_t m = b ? absDiffOf(a.at(x, y, c), b->at(x, y, c)) : magOf(a.at(x, y, c));
                // A square is at most 65535 * 65535 = 4294836225, so a 64-bit sum has room for
                // about 2^32 elements, far more than the test images have.
                if (nm == Nm::Inf)
                    q[size_t(c)] = std::max(q[size_t(c)], m);
                else
                    q[size_t(c)] += nm == Nm::L1 ? m : m * m;
            }
    return q;
}

// Makes the result of a division by zero from its bit pattern, so that the sign of the NaN is
// fixed. The tests compare bits, because a NaN is not equal even to itself.
double zeroDenValue(bool zeroNum)
{
    const uint64_t b = zeroNum ? 0xFFF8000000000000ull : 0x7FF0000000000000ull;
    double v;
    std::memcpy(&v, &b, 8);
    return v;
}

// The integer norms, as the exports compute them from exact sums.
template <class T>
std::vector<double> intReference(const NormCall& n, const GuardedImage<T>& a, const GuardedImage<T>& b)
{
    const int C = n.channels;
    std::vector<double> out(static_cast<size_t>(C));
    // The integer quantity is converted to double before the root is taken; for Inf and L1 the
    // conversion is the only step.
    const auto finish = [&](uint64_t q) { return n.norm == Nm::L2 ? std::sqrt(double(q)) : double(q); };
    if (n.fam != Fam::NormRel) {
        const auto q = exactQuantity<T>(n.norm, a, n.fam == Fam::NormDiff ? &b : nullptr, C);
        for (int c = 0; c < C; ++c)
            out[size_t(c)] = finish(q[size_t(c)]);
        return out;
    }
    // The numerator comes from the difference of the two images and the denominator from the
    // second image alone, so swapping a and b changes the result.
    const auto num = exactQuantity(n.norm, a, &b, C), den = exactQuantity<T>(n.norm, b, nullptr, C);
    for (int c = 0; c < C; ++c) {
        const uint64_t nq = num[size_t(c)], dq = den[size_t(c)];
        // The zero test comes first, on the integers, so no division by zero is ever carried out.
        // For L2, one channel takes the root of the quotient and several channels take the
        // quotient of the roots. Both give 2 for 8 over 2, but in general they round differently,
        // and the results are compared bit for bit.
        if (dq == 0)
            out[size_t(c)] = zeroDenValue(nq == 0);
        else if (n.norm != Nm::L2)
            out[size_t(c)] = double(nq) / double(dq);
        else if (C == 1)
            out[size_t(c)] = std::sqrt(double(nq) / double(dq));
        else
            out[size_t(c)] = std::sqrt(double(nq)) / std::sqrt(double(dq));
    }
    return out;
}

// ---- Float models of the fixed lanes ----------------------------------------------

using Img = GuardedImage<float>;

// When either argument is NaN the comparison is false and x is returned: maxR(NaN, 1) is 1, but
// maxR(1, NaN) is NaN. The argument order therefore decides whether a NaN survives, and calls must
// not be rewritten with the arguments swapped or with std::max.
float maxR(float r, float x)
{
    return r > x ? r : x;
}

// Every element of every row goes, in row order, to lane laneOf(i, n) of
// one set of lanes that lives for the whole image (i the element of the
// row, n the row's element count); acc folds the element into its lane.
template <class LaneOf, class AccF>
std::vector<float> runLanes(const Img& a, const Img* b, int C, size_t lanes, LaneOf laneOf, AccF acc)
{
    std::vector<float> L(lanes, 0.0f);
    // The row is treated as a flat run of elements: element i is channel i % C of pixel i / C.
    // With three channels, element 7 is channel 1 of pixel 2.
    const int n = a.width() * C;
    for (int y = 0; y < a.height(); ++y)
        for (int i = 0; i < n; ++i) {
            // Without a second image v is 0, and the folding functions used for one image ignore
            // it.
            const float u = a.at(i / C, y, i % C), v = b ? b->at(i / C, y, i % C) : 0.0f;
            // The lane number is not checked, so laneOf must stay below the lane count given by
            // the caller.
            float& l = L[size_t(laneOf(i, n))];
            l = acc(l, u, v);
        }
    return L;
}

float absF(float x)
{
    return std::fabs(x);
}

// Rest of a row after the blocks of `block` elements: lanes of 8 from
// `base`, the second group of 8 (from base + 8) taking elements 8-15 of a
// rest of 16 or more when `two8`.
int restLane(int i, int n, int block, int base, bool two8)
{
    // k is where the rest begins. For n = 52 and a block of 32, k is 32 and the rest holds 20
    // elements.
    const int k = n / block * block;
    const int r = i - k, rem = n - k;
    // In that row, element 42 has r = 10 and goes to base + 10, while element 50 has r = 18 and
    // wraps to base + 2. In a row of 44 the rest is only 12, so element 42 goes to base + 2
    // instead.
    if (two8 && rem >= 16 && r >= 8 && r < 16)
        return base + 8 + (r - 8);
    return base + r % 8;
}

// Models the one-image L1 sum in float. Float addition is not associative, so both the lane an
// element goes to and the order in which lanes are added are part of the expected result;
// regrouping any sum here can change the last bits.
std::vector<float> modelL1One(const Img& a, int C)
{
    std::vector<float> out;
    const auto acc = [](float l, float u, float) { return l + absF(u); };
    if (C == 3) {
        // Lanes 0-47 take whole blocks of 16 pixels and lanes 48-71 take the rest in groups of 8
        // pixels. Both 48 and 24 are multiples of 3, so a lane number modulo 3 is still the
        // channel. In a row of 99 elements, element 97 goes to lane 49, channel 1.
        const auto L = runLanes(a, nullptr, 3, 72, [](int i, int n) {
            const int k = n / 48 * 48;
            return i < k ? i % 48 : 48 + (i - k) % 24;
        }, acc);
        // S[j] gathers lanes j, j + 24 and j + 48. The middle group of eight adds lane j + 24
        // before lane j, unlike the other two groups, and this order affects rounding.
        float S[24], T[12], U[6];
        for (int k = 0; k < 8; ++k) {
            S[k] = (L[48 + k] + L[k]) + L[24 + k];
            S[8 + k] = (L[56 + k] + L[32 + k]) + L[8 + k];
            S[16 + k] = (L[64 + k] + L[16 + k]) + L[40 + k];
        }
        // Halving from 24 to 12, 6 and 3 always pairs lanes a multiple of 3 apart, so channels
        // never mix.
        for (int k = 0; k < 12; ++k)
            T[k] = S[k] + S[k + 12];
        for (int k = 0; k < 6; ++k)
            U[k] = T[k] + T[k + 6];
        for (int c = 0; c < 3; ++c)
            out.push_back(U[c] + U[c + 3]);
        return out;
    }
    // A block has 32 elements but only 16 lanes, so each lane takes two elements of a block. The
    // 32 still matters for where the rest starts: in a row of 48, elements 32-47 go to lanes
    // 16-23, not to the block lanes.
    const auto L = runLanes(a, nullptr, C, 24, [](int i, int n) {
        const int k = n / 32 * 32;
        return i < k ? i % 16 : 16 + (i - k) % 8;
    }, acc);
    float S[8];
    for (int i = 0; i < 8; ++i)
        S[i] = (L[16 + i] + L[i]) + L[i + 8];
    // Eight lanes hold two pixels of four channels, so lanes c and c + 4 belong to the same
    // channel.
    if (C == 4) {
        for (int c = 0; c < 4; ++c)
            out.push_back(S[c] + S[c + 4]);
    } else {
        float T[4];
        for (int i = 0; i < 4; ++i)
            T[i] = S[i] + S[i + 4];
        out.push_back((T[0] + T[2]) + (T[1] + T[3]));
    }
    return out;
}

// Models the L1 sum of differences. Three channels use the lanes of modelL1One, but one and four
// channels keep 32 block lanes and 16 rest lanes, so the two models round differently even when
// the second image is zero.
std::vector<float> modelL1Diff(const Img& a, const Img& b, int C)
{
    std::vector<float> out;
    // The difference is rounded to float before its magnitude is added; floatExact rounds it in
    // the same way.
    const auto acc = [](float l, float u, float v) { return l + absF(u - v); };
    if (C == 3) {
        const auto L = runLanes(a, &b, 3, 72, [](int i, int n) {
            const int k = n / 48 * 48;
            return i < k ? i % 48 : 48 + (i - k) % 24;
        }, acc);
        float S[24];
        for (int i = 0; i < 8; ++i) {
            S[i] = (L[48 + i] + L[i]) + L[24 + i];
            S[8 + i] = (L[56 + i] + L[32 + i]) + L[8 + i];
            S[16 + i] = (L[64 + i] + L[16 + i]) + L[40 + i];
        }
        // The 24 to 12 to 6 to 3 fold of modelL1One written as one expression, with the same pairs
        // in the same order.
        for (int c = 0; c < 3; ++c)
            out.push_back(((S[c] + S[c + 12]) + (S[c + 6] + S[c + 18])) + ((S[c + 3] + S[c + 15]) + (S[c + 9] + S[c + 21])));
        return out;
    }
    // Lanes 0-31 hold the blocks and 32-47 the rest; restLane decides when the upper eight rest
    // lanes are used.
    const auto L = runLanes(a, &b, C, 48, [](int i, int n) {
        const int k = n / 32 * 32;
        return i < k ? i % 32 : restLane(i, n, 32, 32, true);
    }, acc);
    float X[8], Y[8], V[8];
    // X takes the lower 16 block lanes with the first rest group and Y takes the upper 16 with the
    // second. They meet only in V, after each has been rounded on its own.
    for (int i = 0; i < 8; ++i) {
        X[i] = (L[32 + i] + L[i]) + L[8 + i];
        Y[i] = (L[40 + i] + L[16 + i]) + L[24 + i];
        V[i] = X[i] + Y[i];
    }
    if (C == 4) {
        for (int c = 0; c < 4; ++c)
            out.push_back(V[c] + V[c + 4]);
    } else {
        float U[4];
        for (int k = 0; k < 4; ++k)
            U[k] = V[k] + V[k + 4];
        out.push_back((U[0] + U[2]) + (U[1] + U[3]));
    }
    return out;
}

// Folds the 72 lanes of a three-channel L2 sum into one value per channel. G[k] gathers lanes k, k
// + 24 and k + 48. What fixes the rounding is which two are added first: for k from 8 to 15 the
// rest lane joins lane k + 24 first, otherwise lane k. The diff flag only swaps the operands of
// that first addition, which leaves a numeric sum unchanged.
std::vector<float> foldL2C3(const std::vector<float>& L, bool diff)
{
    float G[24], H[12], J[6];
    for (int k = 0; k < 24; ++k) {
        if (k >= 8 && k < 16)
            G[k] = diff ? (L[48 + k] + L[k + 24]) + L[k] : (L[k + 24] + L[48 + k]) + L[k];
        else
            G[k] = diff ? (L[48 + k] + L[k]) + L[k + 24] : (L[k] + L[48 + k]) + L[k + 24];
    }
    for (int l = 0; l < 12; ++l)
        H[l] = G[l] + G[l + 12];
    for (int l = 0; l < 6; ++l)
        J[l] = H[l] + H[l + 6];
    return {J[0] + J[3], J[1] + J[4], J[2] + J[5]};
}

// Adds eight lanes in a fixed tree: k with k + 4, then 0 with 2 and 1 with 3, then the two halves.
// A plain loop from left to right would round differently.
float fold8(const float* G)
{
    float U[4];
    for (int k = 0; k < 4; ++k)
        U[k] = G[k] + G[k + 4];
    return (U[0] + U[2]) + (U[1] + U[3]);
}

std::vector<float> modelL2One(const Img& a, int C)
{
    // The fused form rounds once, after the addition. A separate product and sum would round twice
    // and could miss the expected bits.
    const auto acc = [](float l, float u, float) { return std::fma(u, u, l); };
    if (C == 3) {
        const auto L = runLanes(a, nullptr, 3, 72, [](int i, int n) {
            const int k = n / 48 * 48;
            return i < k ? i % 48 : 48 + (i - k) % 24;
        }, acc);
        return foldL2C3(L, false);
    }
    // Places elements as restLane does with a block of 32, a base of 32 and two8 set. In a row of
    // 60 the rest is 28 long: element 45 has r = 13 and goes to lane 45, and element 50 has r = 18
    // and goes to lane 34.
    const auto L = runLanes(a, nullptr, C, 48, [](int i, int n) {
        const int k = n / 32 * 32;
        const int r = i - k, rem = n - k;
        if (i < k)
            return i % 32;
        return rem >= 16 ? (r < 16 ? 32 + r : 32 + (r - 16) % 8) : 32 + r % 8;
    }, acc);
    float R[8];
    // Each half adds a block lane, its rest lane and the block lane eight further on; the halves
    // are added last. Lanes 40-47 stay 0 when no row has a rest of 16 or more.
    for (int k = 0; k < 8; ++k)
        R[k] = ((L[k] + L[32 + k]) + L[8 + k]) + ((L[16 + k] + L[40 + k]) + L[24 + k]);
    if (C == 4)
        return {R[0] + R[4], R[1] + R[5], R[2] + R[6], R[3] + R[7]};
    return {fold8(R)};
}

// Models the L2 sum of differences. Its one- and four-channel lanes differ from those of
// modelL2One: blocks are 16 elements long and the rest always has eight lanes.
std::vector<float> modelL2Diff(const Img& a, const Img& b, int C)
{
    // There are two roundings for each element, one for the difference and one for the fused
    // square and add.
    const auto acc = [](float l, float u, float v) {
        const float d = u - v;
        return std::fma(d, d, l);
    };
    if (C == 3) {
        const auto L = runLanes(a, &b, 3, 72, [](int i, int n) {
            const int k = n / 48 * 48;
            return i < k ? i % 48 : 48 + (i - k) % 24;
        }, acc);
        return foldL2C3(L, true);
    }
    // A row of 24 puts 16 elements in block lanes and 8 in lanes 16-23; with the 32-element blocks
    // of modelL2One the whole row would be rest.
    const auto L = runLanes(a, &b, C, 24, [](int i, int n) {
        const int k = n / 16 * 16;
        return i < k ? i % 16 : 16 + (i - k) % 8;
    }, acc);
    float G[8];
    for (int j = 0; j < 8; ++j)
        G[j] = (L[16 + j] + L[j]) + L[j + 8];
    if (C == 4)
        return {G[0] + G[4], G[1] + G[5], G[2] + G[6], G[3] + G[7]};
    return {fold8(G)};
}

// Relative kernels: numerators and denominators.
std::pair<std::vector<float>, std::vector<float>> modelRel(const Img& a, const Img& b, int C, bool l2)
{
    // Only one and four channels are modelled. The branch below always walks four channels, so
    // floatModel must not call this with three.
    if (C == 1) {
        const auto laneOf = [](int i, int n) {
            const int k = n / 16 * 16;
            return i < k ? i % 16 : 16 + (i - k) % 8;
        };
        // The L2 branch subtracts in the other direction from the L1 branch, which has no effect
        // on the square or on the magnitude.
        const auto num = runLanes(a, &b, 1, 24, laneOf, [l2](float l, float u, float v) {
            const float d = v - u;
            return l2 ? std::fma(d, d, l) : l + absF(u - v);
        });
        // The second image is passed as the first argument of runLanes, so u is here the
        // denominator's element. It uses the same lanes as the numerator.
        const auto den = runLanes(b, nullptr, 1, 24, laneOf, [l2](float l, float u, float) {
            return l2 ? std::fma(u, u, l) : l + absF(u);
        });
        const auto fold = [](const std::vector<float>& L) {
            float X[8];
            for (int i = 0; i < 8; ++i)
                X[i] = (L[16 + i] + L[i]) + L[i + 8];
            return fold8(X);
        };
        return {{fold(num)}, {fold(den)}};
    }
    // With four channels there is one running sum per channel for the whole image, so pixels are
    // added strictly in row order and nothing is folded at the end.
    std::vector<float> n(4, 0.0f), d(4, 0.0f);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (int c = 0; c < 4; ++c) {
                const float u = a.at(x, y, c), v = b.at(x, y, c), t = u - v;
                // In a row of odd width the last pixel stands alone and, for L2, goes through the
                // fused form. At width 7, pixels 0-5 round the product and the sum separately and
                // pixel 6 rounds once. L1 makes no such distinction.
                const bool single = (a.width() & 1) && x == a.width() - 1;
                if (!l2) {
                    n[size_t(c)] += absF(t);
                    d[size_t(c)] += absF(v);
                } else if (single) {
                    n[size_t(c)] = std::fma(t, t, n[size_t(c)]);
                    d[size_t(c)] = std::fma(v, v, d[size_t(c)]);
                } else {
                    n[size_t(c)] = n[size_t(c)] + t * t;
                    d[size_t(c)] = d[size_t(c)] + v * v;
                }
            }
    return {n, d};
}

// One-channel infinity norms (the lanes fix where a NaN survives).
float modelInfC1(const Img& a, const Img* b)
{
    const bool diff = b != nullptr;
    const int w = a.width();
    // All lanes start at 0, and in the folds below an untouched lane can still replace a NaN,
    // because maxR returns its second argument then.
    std::vector<float> L(48, 0.0f); // P 0-15, Q 16-31, R 32-39, S 40-47
    for (int y = 0; y < a.height(); ++y) {
        const int k = w / 32 * 32, rem = w - k;
        for (int i = 0; i < w; ++i) {
            const float m = diff ? absF(a.at(i, y) - b->at(i, y)) : absF(a.at(i, y));
            int l;
            // A difference uses only the 16 P lanes for its blocks, while one image alternates
            // between P and Q every 16 elements. Element 20 of a full block goes to lane 4 for a
            // difference and to lane 20 for one image.
            if (i < k)
                l = diff ? i % 16 : (i % 32 < 16 ? i % 16 : 16 + i % 16);
            else {
                // A rest of 16 or more puts its first eight elements in R and the next eight in S;
                // all other rest elements go to R by r % 8.
                const int r = i - k;
                l = rem >= 16 && r < 16 ? (r < 8 ? 32 + r : 40 + r - 8) : 32 + r % 8;
            }
            L[size_t(l)] = maxR(L[size_t(l)], m);
        }
        // A last group of fewer than eight elements acts as if filled up with zeros. This cannot
        // change a maximum of magnitudes, but it replaces a NaN held in one of the filled R lanes.
        if (w % 8 != 0)
            for (int j = w % 8; j < 8; ++j)
                L[size_t(32 + j)] = maxR(L[size_t(32 + j)], 0.0f);
    }
    float V[8];
    // maxR yields NaN only if its second argument is NaN, so the order of the folds decides which
    // lanes can pass one on. For a difference the final 0 removes every NaN. For one image only
    // the last Q lane of each column, 24 + j, can pass a NaN to V[j].
    for (int j = 0; j < 8; ++j) {
        const float R = maxR(L[size_t(32 + j)], L[size_t(j)]);
        if (diff) {
            V[j] = maxR(maxR(maxR(R, L[size_t(8 + j)]), L[size_t(40 + j)]), 0.0f);
        } else {
            const float S = maxR(L[size_t(40 + j)], L[size_t(16 + j)]);
            V[j] = maxR(maxR(R, L[size_t(8 + j)]), maxR(S, L[size_t(24 + j)]));
        }
    }
    // The folds keep the upper half as the second argument, so only a NaN in V[7] gets through. A
    // one-image norm is therefore NaN exactly when lane 31 ends as NaN.
    float h[4], q[2];
    for (int i = 0; i < 4; ++i)
        h[i] = maxR(V[i], V[i + 4]);
    for (int i = 0; i < 2; ++i)
        q[i] = maxR(h[i], h[i + 2]);
    return maxR(q[0], q[1]);
}

// The single-precision results a float export must give bit for bit, or
// an empty vector where only a bound applies.
std::vector<double> floatModel(const NormCall& n, const Img& a, const Img& b, int32_t hint)
{
    const int C = n.channels;
    std::vector<double> out;
    // The sums stay in float until they are complete; the widening to double, and for L2 the root,
    // come last.
    const auto widen = [&](const std::vector<float>& v, bool root) {
        for (float x : v)
            out.push_back(root ? std::sqrt(double(x)) : double(x));
    };
    // Hint 2 selects the double-precision sums, which these lane models do not describe, so the
    // result stays empty. The infinity norms take no hint and are modelled either way.
    const bool accurate = hint == 2 && n.norm != Nm::Inf;
    if (n.fam == Fam::Norm && !accurate) {
        if (n.norm == Nm::L1)
            widen(modelL1One(a, C), false);
        else if (n.norm == Nm::L2)
            widen(modelL2One(a, C), true);
        else if (C == 1)
            out.push_back(double(modelInfC1(a, nullptr)));
    } else if (n.fam == Fam::NormDiff && !accurate) {
        if (n.norm == Nm::L1)
            widen(modelL1Diff(a, b, C), false);
        else if (n.norm == Nm::L2)
            widen(modelL2Diff(a, b, C), true);
        else if (C == 1)
            out.push_back(double(modelInfC1(a, &b)));
    } else if (n.fam == Fam::NormRel && n.norm != Nm::Inf && C != 3 && !accurate) {
        // Both sums are float, but their quotient and its root are taken in double. For L2 four
        // channels also take one root of the quotient, unlike the integer reference for several
        // channels.
        const auto nd = modelRel(a, b, C, n.norm == Nm::L2);
        for (int c = 0; c < C; ++c) {
            const double q = double(nd.first[size_t(c)]) / double(nd.second[size_t(c)]);
            out.push_back(n.norm == Nm::L2 ? std::sqrt(q) : q);
        }
    }
    return out;
}

// Long-double norms of float images and a bound of the relative error.
std::vector<long double> floatExact(const NormCall& n, const Img& a, const Img& b)
{
    const int C = n.channels;
    std::vector<long double> num(size_t(C), 0), den(size_t(C), 0);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (int c = 0; c < C; ++c) {
                const long double u = a.at(x, y, c), v = b.at(x, y, c);
                // L1 differences are rounded to float first (both roads).
                const float df = a.at(x, y, c) - b.at(x, y, c);
                // For Inf and L2 the difference is taken in long double. For L1 it is the rounded
                // df, so the strict bound for hint 2 does not count that rounding as an error.
                const long double m = n.fam == Fam::Norm ? std::fabs(u) : n.norm == Nm::L1 ? std::fabs((long double)df) : std::fabs(u - v);
                const long double mb = std::fabs(v);
                auto& q = num[size_t(c)];
                auto& qb = den[size_t(c)];
                if (n.norm == Nm::Inf) {
                    q = std::max(q, m);
                    qb = std::max(qb, mb);
                } else if (n.norm == Nm::L1) {
                    q += m;
                    qb += mb;
                } else {
                    q += m * m;
                    qb += mb * mb;
                }
            }
    std::vector<long double> out;
    for (int c = 0; c < C; ++c) {
        // The root of the numerator is taken before the division. A relative norm needs a nonzero
        // denominator; a zero one would make this value infinite or NaN.
        long double r = num[size_t(c)];
        if (n.norm == Nm::L2)
            r = std::sqrt(r);
        if (n.fam == Fam::NormRel)
            r /= n.norm == Nm::L2 ? std::sqrt(den[size_t(c)]) : den[size_t(c)];
        out.push_back(r);
    }
    return out;
}

// Equal elements are set only in channel 0 of every third pixel, from pixel 0 on. In a one-channel
// image one pixel wide that is every element, so its difference norms are exactly 0.
template <class T>
void fillImages(GuardedImage<T>& a, GuardedImage<T>& b)
{
    a.fillRandom(100.0);
    b.fillRandom(100.0);
    // Some equal elements, so that differences of zero occur.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); x += 3)
            b.at(x, y, 0) = a.at(x, y, 0);
}

// Integer results must match the reference in every bit. Float results must match the lane model
// where there is one, and must always lie within a bound of the long-double value, which also
// covers the cases that have no model.
template <class T>
void checkAllNorms()
{
    constexpr bool kFloat = std::is_same_v<T, float>;
    for (const NormCall& n : normCalls<T>()) {
        for (const RoiSize roi : kSizes) {
            GuardedImage<T> a(roi.width, roi.height, n.channels, 4), b(roi.width, roi.height, n.channels, 12);
            fillImages(a, b);
            // The integer entries drop the hint, so a second value would only repeat the same
            // call.
            for (const int32_t hint : kFloat ? std::vector<int32_t>{0, 2} : std::vector<int32_t>{0}) {
                const std::string what = n.name + " " + sizeName(roi) + " hint " + std::to_string(hint);
                ResultArray<double> out(n.channels);
                const StatusCode st = n.f(a.ptr(), a.step(), b.ptr(), b.step(), roi, out.data(), hint);
                EXPECT_TRUE(out.guardsIntact()) << what;
                if constexpr (!kFloat) {
                    const auto want = intReference(n, a, b);
                    bool zeroDen = false;
                    for (int c = 0; c < n.channels; ++c) {
                        EXPECT_EQ(bitsOf(out[c]), bitsOf(want[size_t(c)]))
                            << what << " channel " << c << ": " << out[c] << " want " << want[size_t(c)];
                        // With finite integer sums, NaN or infinity in the reference can come only
                        // from zeroDenValue. One such channel is enough to make the whole call
                        // return the warning.
                        zeroDen = zeroDen || std::isnan(want[size_t(c)]) || std::isinf(want[size_t(c)]);
                    }
                    EXPECT_EQ(st, zeroDen ? StatusWarnDivByZero : StatusOk) << what;
                } else {
                    EXPECT_EQ(st, StatusOk) << what;
                    const auto model = floatModel(n, a, b, hint);
                    // An empty model makes this loop do nothing, leaving only the bound below.
                    for (size_t c = 0; c < model.size(); ++c)
                        EXPECT_EQ(bitsOf(out[int(c)]), bitsOf(model[c])) << what << " channel " << c << ": " << out[int(c)]
                                                                          << " model " << model[c];
                    const auto exact = floatExact(n, a, b);
                    const double elems = double(roi.width) * roi.height * n.channels;
                    // The float bound grows with the element count, since each of eight lanes
                    // takes about an eighth of them, and 16 more steps allow for the folds. 6e-8
                    // is just above 2^-24, the relative rounding error of one float operation. A
                    // 300 x 2 one-channel image gives (75 + 16) * 6e-8, about 5.5e-6.
                    const double bound = n.norm == Nm::Inf ? 2e-7 : (hint == 2 ? 1e-13 : (elems / 8 + 16) * 6e-8);
                    for (int c = 0; c < n.channels; ++c)
                        EXPECT_LE(relErr(out[c], exact[size_t(c)]), bound) << what << " channel " << c;
                }
            }
        }
    }
}

TEST(ImageNorm, EveryExportAgainstReference_8u)
{
    checkAllNorms<uint8_t>();
}

TEST(ImageNorm, EveryExportAgainstReference_16u)
{
    checkAllNorms<uint16_t>();
}

TEST(ImageNorm, EveryExportAgainstReference_16s)
{
    checkAllNorms<int16_t>();
}

TEST(ImageNorm, EveryExportAgainstReference_32f)
{
    checkAllNorms<float>();
}

// Images whose last element ends their allocation: a read past any row
// would leave it. Results as from a padded copy.
template <class T>
void checkTight()
{
    // With one channel, the widths leave rests after the blocks: 13 has no full block of 16, 37 is
    // 32 + 5 and 70 is 64 + 6. Such rests are where a kernel would be most likely to load too
    // much.
    for (const NormCall& n : normCalls<T>())
        for (const RoiSize roi : {RoiSize{1, 1}, RoiSize{13, 3}, RoiSize{37, 2}, RoiSize{70, 1}}) {
            GuardedImage<T> a(roi.width, roi.height, n.channels), b(roi.width, roi.height, n.channels);
            fillImages(a, b);
            TightImage<T> ta(roi.width, roi.height, n.channels), tb(roi.width, roi.height, n.channels);
            // The tight images hold the same pixels, so even float results must agree in every
            // bit, wherever the rows are in memory.
            ta.copyFrom(a);
            tb.copyFrom(b);
            for (const int32_t hint : {0, 2}) {
                // Four values are enough for the widest layout; entries past the channel count
                // stay unset and are not compared.
                double w[4], g[4];
                const StatusCode sw = n.f(a.ptr(), a.step(), b.ptr(), b.step(), roi, w, hint);
                const StatusCode sg = n.f(ta.ptr(), ta.step(), tb.ptr(), tb.step(), roi, g, hint);
                EXPECT_EQ(sw, sg) << n.name;
                for (int c = 0; c < n.channels; ++c)
                    EXPECT_EQ(bitsOf(w[c]), bitsOf(g[c])) << n.name << " " << sizeName(roi) << " channel " << c;
            }
        }
}

TEST(ImageNorm, NoReadPastTheRegion)
{
    checkTight<uint8_t>();
    checkTight<uint16_t>();
    checkTight<int16_t>();
    checkTight<float>();
}

// Checks in order: null pointers (the output and the sources), then size
// and step, 16u testing the step first; nothing written on failure.
template <class T>
void checkArguments()
{
    const bool stepFirst = std::is_same_v<T, uint16_t>;
    for (const NormCall& n : normCalls<T>()) {
        GuardedImage<T> a(4, 2, n.channels), b(4, 2, n.channels);
        a.fillRandom();
        b.fillRandom();
        const bool two = n.fam != Fam::Norm;
        // One call with its arguments and the status it must return. The step stands for the first
        // image's step in one call and the second image's in another.
        struct Case {
            bool nullA, nullB, nullOut;
            RoiSize roi;
            int32_t step;
            StatusCode want;
        };
        const RoiSize ok{4, 2};
        // Several rows break two rules at once, and these fix the order. A null output with width
        // 0 and step 0 must report the pointer. Height 0 with step 0 must report the step for 16u
        // and the size for the other types.
        const std::vector<Case> cases = {
            {true, false, false, ok, a.step(), StatusNullPointer},
            {false, false, true, ok, a.step(), StatusNullPointer},
            {false, two, false, ok, a.step(), two ? StatusNullPointer : StatusOk},
            {false, false, true, {0, 2}, 0, StatusNullPointer},
            {false, false, false, {0, 2}, a.step(), StatusBadSize},
            {false, false, false, {4, -1}, a.step(), StatusBadSize},
            {false, false, false, ok, 0, StatusBadStep},
            {false, false, false, ok, -8, StatusBadStep},
            {false, false, false, {4, 0}, 0, stepFirst ? StatusBadStep : StatusBadSize},
        };
        for (const Case& k : cases) {
            ResultArray<double> out(n.channels);
            const StatusCode st = n.f(k.nullA ? nullptr : a.ptr(), k.step, k.nullB ? nullptr : b.ptr(),
                                      two ? b.step() : 0, k.roi, k.nullOut ? nullptr : out.data(), 0);
            // Only the missing second image of a one-image norm expects success. It proves nothing
            // about the checks and the call has written its output, so the assertions below must
            // be skipped.
            if (k.want == StatusOk)
                continue;
            EXPECT_EQ(st, k.want) << n.name << " case " << (&k - cases.data());
            EXPECT_TRUE(out.untouched()) << n.name;
            // This has to follow the untouched check: the second call passes valid pointers, so in
            // the null-pointer cases it can succeed and write to out. Its status is therefore
            // compared only in the size and step cases.
            if (two) {
                // The second step is checked like the first.
                const StatusCode s2 = n.f(a.ptr(), a.step(), b.ptr(), k.step, k.roi, out.data(), 0);
                if (!k.nullA && !k.nullB && !k.nullOut) {
                    EXPECT_EQ(s2, k.want) << n.name << " second step, case " << (&k - cases.data());
                }
            }
        }
    }
}

TEST(ImageNorm, ArgumentChecksInOrder)
{
    checkArguments<uint8_t>();
    checkArguments<uint16_t>();
    checkArguments<int16_t>();
    checkArguments<float>();
}

// ---- Exact values ---------------------------------------------------------------------

TEST(ImageNorm, SixteenBitExtremes)
{
    // A magnitude of 32768 and a difference of 65535 both lie outside int16_t, so a kernel that
    // stayed in signed 16 bits would wrap or saturate.
    int16_t lo = -32768, hi = 32767;
    double v = 0;
    EXPECT_EQ(zyliNorm_Inf_16s_C1R(&lo, 2, {1, 1}, &v), StatusOk);
    EXPECT_EQ(v, 32768.0);
    EXPECT_EQ(zyliNormDiff_Inf_16s_C1R(&lo, 2, &hi, 2, {1, 1}, &v), StatusOk);
    EXPECT_EQ(v, 65535.0);
    EXPECT_EQ(zyliNormDiff_Inf_16s_C1R(&hi, 2, &lo, 2, {1, 1}, &v), StatusOk);
    EXPECT_EQ(v, 65535.0);
    EXPECT_EQ(zyliNormDiff_L1_16s_C1R(&hi, 2, &lo, 2, {1, 1}, &v), StatusOk);
    EXPECT_EQ(v, 65535.0);
    EXPECT_EQ(zyliNormDiff_L2_16s_C1R(&hi, 2, &lo, 2, {1, 1}, &v), StatusOk);
    EXPECT_EQ(v, 65535.0);
    // Every square of -32768 counts as positive, whatever the pairing.
    for (const int C : {1, 3, 4}) {
        // Each square is 2^30, so two added together make 2^31, one more than a signed 32-bit
        // integer can hold. The odd width of 9 and 5 rows give 45 pixels for each channel.
        std::vector<int16_t> img(size_t(9 * 5 * C), int16_t(-32768));
        double r[4];
        const int32_t step = 9 * C * 2;
        const StatusCode st = C == 1   ? zyliNorm_L2_16s_C1R(img.data(), step, {9, 5}, r)
                              : C == 3 ? zyliNorm_L2_16s_C3R(img.data(), step, {9, 5}, r)
                                       : zyliNorm_L2_16s_C4R(img.data(), step, {9, 5}, r);
        EXPECT_EQ(st, StatusOk);
        for (int c = 0; c < C; ++c)
            EXPECT_EQ(r[c], std::sqrt(45.0 * 1073741824.0)) << C;
    }
}

// Tiles wider than a 32-bit lane could hold, and bands of several rows:
// the integer sums stay exact.
TEST(ImageNorm, TilesKeepIntegerSumsExact)
{
    {
        // The sum is 65536 * 65535 = 4294901760, above the signed 32-bit range and just below
        // 2^32.
        std::vector<uint16_t> img(size_t(32768) * 2, 65535);
        double v = 0;
        EXPECT_EQ(zyliNorm_L1_16u_C1R(img.data(), 65536, {32768, 2}, &v), StatusOk);
        EXPECT_EQ(v, 4294901760.0);
    }
    {
        // 50000 x 2 differences of 65535: tiles of 32768 and 17232 pixels.
        std::vector<uint16_t> a(size_t(50000) * 2, 65535), b(size_t(50000) * 2, 0);
        // The sum of 100000 differences is 6553500000, which no longer fits in 32 bits. The
        // relative call compares the image with itself, so a zero numerator over a nonzero
        // denominator must give plain 0 with StatusOk.
        double v = 0, r = 0;
        EXPECT_EQ(zyliNormDiff_L1_16u_C1R(a.data(), 100000, b.data(), 100000, {50000, 2}, &v), StatusOk);
        EXPECT_EQ(v, 2.0 * 50000 * 65535);
        EXPECT_EQ(zyliNormRel_L1_16u_C1R(a.data(), 100000, a.data(), 100000, {50000, 2}, &r), StatusOk);
        EXPECT_EQ(r, 0.0);
    }
    {
        // A 16u three-channel row of 70000 pixels, differences 65535: each
        // channel's numerator is 70000 x 65535, above 2^32.
        std::vector<uint16_t> a(size_t(70000) * 3, 65535), b(size_t(70000) * 3, 1);
        // The second image is all 1, so each difference is 65534 and a channel's numerator is
        // 4587380000, above 2^32 = 4294967296. Divided by the denominator of 70000 it gives
        // exactly 65534.
        double r[3];
        EXPECT_EQ(zyliNormRel_L1_16u_C3R(a.data(), 420000, b.data(), 420000, {70000, 1}, r), StatusOk);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(r[c], 70000.0 * 65534 / 70000.0);
    }
    {
        // 8u four channels of 255 in bands of 2056 rows.
        const int w = 1100, h = 1100;
        std::vector<uint8_t> img(size_t(w) * h * 4, 255);
        double r[4];
        EXPECT_EQ(zyliNorm_L1_8u_C4R(img.data(), w * 4, {w, h}, r), StatusOk);
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(r[c], 255.0 * w * h);
        // The squares of one channel add up to 65025 * 1210000 = 78680250000, well past 32 bits,
        // while the L1 sum above, 308550000, still fits.
        EXPECT_EQ(zyliNorm_L2_8u_C4R(img.data(), w * 4, {w, h}, r), StatusOk);
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(r[c], std::sqrt(65025.0 * w * h));
    }
    {
        // 8u L2 of one column of 33026 rows of 255: tiles of 33025 and 1.
        std::vector<uint8_t> a(33026, 255), b(33026, 0);
        double v = 0;
        EXPECT_EQ(zyliNormDiff_L2_8u_C1R(a.data(), 1, b.data(), 1, {1, 33026}, &v), StatusOk);
        EXPECT_EQ(v, std::sqrt(33026.0 * 65025));
    }
}

// One-image 8u L2 norms wider than 32768 pixels: the root of the sum of the
// squared norms of strips of 32768 columns.
TEST(ImageNorm, EightBitL2Strips)
{
    // The widths give one full strip, a full strip and one column, two full strips, and three full
    // strips and one column.
    for (const int w : {32768, 32769, 65536, 98305}) {
        // One buffer serves both calls: the one-channel norm reads its first w bytes and the
        // three-channel norm reads all of it.
        std::vector<uint8_t> img(size_t(w) * 3, 255);
        double v = 0, v3[3];
        EXPECT_EQ(zyliNorm_L2_8u_C1R(img.data(), w, {w, 1}, &v), StatusOk);
        double want = 0;
        for (int x0 = 0; x0 < w; x0 += 32768) {
            // The root of each strip is rounded and then squared again, so the total can differ in
            // its last bits from the root of one exact sum. The comparison is exact, so this
            // detour must stay.
            const double s = std::sqrt(65025.0 * std::min(32768, w - x0));
            want += s * s;
        }
        want = std::sqrt(want);
        EXPECT_EQ(v, want) << w;
        EXPECT_EQ(zyliNorm_L2_8u_C3R(img.data(), 3 * w, {w, 1}, v3), StatusOk);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(v3[c], want) << w;
    }
    // The relative norm of one channel takes pieces of 32768 columns past
    // that width, each summed exactly.
    std::vector<uint8_t> a(32769, 3), b(32769, 1);
    double r = 0;
    EXPECT_EQ(zyliNormRel_L2_8u_C1R(a.data(), 32769, b.data(), 32769, {32769, 1}, &r), StatusOk);
    EXPECT_EQ(r, std::sqrt((4.0 * 32768 + 4.0) / (32768.0 + 1.0)));
}

// Row steps of 16-bit and float images are taken in whole elements by the
// norms; the relative kernels of three and four 16-bit channels take the
// byte step as it is.
TEST(ImageNorm, StepsInWholeElements)
{
    // A step of 7 bytes holds three whole 16-bit elements, so rows start 6 bytes apart and the
    // nine values are read once each: their sum is 45 and their maximum 9.
    std::vector<uint16_t> img = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    double v = 0;
    EXPECT_EQ(zyliNorm_L1_16u_C1R(img.data(), 7, {3, 3}, &v), StatusOk);
    EXPECT_EQ(v, 45.0);
    EXPECT_EQ(zyliNorm_Inf_16u_C1R(img.data(), 7, {3, 3}, &v), StatusOk);
    EXPECT_EQ(v, 9.0);
    std::vector<float> f = {1, -2, 3, -4, 5, 6};
    // A step of 14 bytes likewise counts as three floats, 12 bytes, and the magnitudes 1 to 6 add
    // up to 21.
    EXPECT_EQ(zyliNorm_L1_32f_C1R(f.data(), 14, {3, 2}, &v, 0), StatusOk);
    EXPECT_EQ(v, 21.0);
    // Byte steps as given: rows 7 bytes apart, the second row's pixel at
    // byte 7 (unaligned). |(1,1,1) - (1,1,1)| + |(3,3,3) - (1,1,1)| over
    // |(1,1,1)| + |(1,1,1)| is 1 in every channel; rows rounded down to 6
    // bytes would read other values.
    std::vector<uint8_t> ba(14, 0), bb(14, 0);
    const uint16_t p1[3] = {1, 1, 1}, p3[3] = {3, 3, 3};
    // The second row starts at an odd byte, so its pixels are written with memcpy and not through
    // a uint16_t pointer.
    std::memcpy(ba.data(), p1, 6);
    std::memcpy(ba.data() + 7, p3, 6);
    std::memcpy(bb.data(), p1, 6);
    std::memcpy(bb.data() + 7, p1, 6);
    const auto* sa = reinterpret_cast<const uint16_t*>(ba.data());
    const auto* sb = reinterpret_cast<const uint16_t*>(bb.data());
    double r[3];
    EXPECT_EQ(zyliNormRel_L1_16u_C3R(sa, 7, sb, 7, {1, 2}, r), StatusOk);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(r[c], 1.0);
    // The maximum is not summed over the rows: the largest difference is 2 and the largest value
    // of the second image is 1, so the ratio is 2 where L1 gave 2 / 2 = 1.
    EXPECT_EQ(zyliNormRel_Inf_16u_C3R(sa, 7, sb, 7, {1, 2}, r), StatusOk);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(r[c], 2.0 / 1.0);
}

// Single-precision lanes: one column sums in one lane, so ones after 2^24
// are lost; the double-precision road (hint 2) keeps them. Every hint but
// 2 takes the lanes.
TEST(ImageNorm, FloatLanesAndTheAccuracyHint)
{
    // Floats from 2^24 upwards are 2 apart, so 2^24 + 1 is a tie that rounds back to 2^24. It
    // happens twice here, once for each 1.
    const float col[3] = {16777216.0f, 1.0f, 1.0f};
    double v = 0;
    for (const int32_t hint : {0, 1, 3, -1}) {
        EXPECT_EQ(zyliNorm_L1_32f_C1R(col, 4, {1, 3}, &v, hint), StatusOk);
        EXPECT_EQ(v, 16777216.0) << hint;
    }
    EXPECT_EQ(zyliNorm_L1_32f_C1R(col, 4, {1, 3}, &v, 2), StatusOk);
    EXPECT_EQ(v, 16777218.0);
    // In one row the two ones meet in the fold before they meet 2^24.
    const float row[4] = {16777216.0f, 1.0f, 0.0f, 1.0f};
    EXPECT_EQ(zyliNorm_L1_32f_C1R(row, 16, {4, 1}, &v, 0), StatusOk);
    EXPECT_EQ(v, 16777218.0);
    // The sum of about 6e38 is above the largest float, about 3.4e38, so the float lanes overflow
    // to infinity while the double sum holds it.
    const float big[2] = {3e38f, 3e38f};
    EXPECT_EQ(zyliNorm_L1_32f_C1R(big, 8, {2, 1}, &v, 0), StatusOk);
    EXPECT_TRUE(std::isinf(v));
    EXPECT_EQ(zyliNorm_L1_32f_C1R(big, 8, {2, 1}, &v, 2), StatusOk);
    EXPECT_EQ(v, 2.0 * double(3e38f));
}

// NaN stays in its channel; the one-channel infinity norms follow their
// lanes.
TEST(ImageNorm, FloatSpecialValues)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // Two pixels of three channels: channel 0 holds 1 and -0, channel 1 holds NaN and 4, and
    // channel 2 holds -2 and -infinity.
    std::vector<float> px = {1, nan, -2, -0.0f, 4, -inf};
    double r[3];
    EXPECT_EQ(zyliNorm_L1_32f_C3R(px.data(), 24, {2, 1}, r, 0), StatusOk);
    EXPECT_EQ(r[0], 1.0);
    EXPECT_TRUE(std::isnan(r[1]));
    EXPECT_TRUE(std::isinf(r[2]) && r[2] > 0);
    EXPECT_EQ(zyliNorm_L2_32f_C3R(px.data(), 24, {2, 1}, r, 0), StatusOk);
    EXPECT_TRUE(std::isnan(r[1]) && !std::isnan(r[0]) && !std::isnan(r[2]));
    // Fewer than 32 values: the wide accumulators (all 0) replace a NaN in
    // the first combination steps.
    std::vector<float> row(20, 1.0f);
    // In modelInfC1, element 3 and element 19 share rest lane 35, so the later 1 already replaces
    // the NaN there.
    row[3] = nan;
    double v = 0;
    EXPECT_EQ(zyliNorm_Inf_32f_C1R(row.data(), 80, {20, 1}, &v), StatusOk);
    EXPECT_EQ(v, 1.0);
    // The difference norm is never NaN.
    std::vector<float> wide(64, 2.0f), zero(64, 0.0f);
    // Element 63 is the last of its block, the one place where a one-image norm would keep a NaN
    // (lane 31). This makes it the hardest position for the difference norm, whose final
    // comparison with 0 removes the NaN.
    wide[63] = nan;
    EXPECT_EQ(zyliNormDiff_Inf_32f_C1R(wide.data(), 256, zero.data(), 256, {64, 1}, &v), StatusOk);
    EXPECT_FALSE(std::isnan(v));
    // Like infinities differ by NaN, opposite ones by +infinity.
    const float pi[1] = {inf}, ni[1] = {-inf};
    EXPECT_EQ(zyliNormDiff_Inf_32f_C1R(pi, 4, ni, 4, {1, 1}, &v), StatusOk);
    EXPECT_TRUE(std::isinf(v));
    EXPECT_EQ(zyliNorm_Inf_32f_C1R(ni, 4, {1, 1}, &v), StatusOk);
    EXPECT_TRUE(std::isinf(v) && v > 0);
}

// Zero denominators: NaN with the sign bit set when the numerator is zero
// too, +infinity otherwise, StatusWarnDivByZero; other channels keep their
// ratios.
TEST(ImageNorm, RelativeZeroDenominators)
{
    std::vector<uint8_t> zero(12, 0), one(12, 1);
    double r[4];
    EXPECT_EQ(zyliNormRel_L2_8u_C1R(zero.data(), 4, zero.data(), 4, {4, 3}, r), StatusWarnDivByZero);
    EXPECT_EQ(bitsOf(r[0]), 0xFFF8000000000000ull);
    EXPECT_EQ(zyliNormRel_Inf_8u_C1R(one.data(), 4, zero.data(), 4, {4, 3}, r), StatusWarnDivByZero);
    EXPECT_EQ(bitsOf(r[0]), 0x7FF0000000000000ull);
    // Middle channel of the second image zero.
    std::vector<float> a = {2, 5, 3, 2, 5, 3}, b = {1, 0, 1, 1, 0, 1};
    for (const int32_t hint : {0, 2}) {
        EXPECT_EQ(zyliNormRel_L1_32f_C3R(a.data(), 24, b.data(), 24, {2, 1}, r, hint), StatusWarnDivByZero);
        EXPECT_EQ(r[0], 1.0);
        EXPECT_EQ(bitsOf(r[1]), 0x7FF0000000000000ull);
        EXPECT_EQ(r[2], 2.0);
    }
    // A square below the float range is 0 in single precision (a zero
    // denominator) but not in double precision (hint 2).
    const float tiny[1] = {1e-30f}, x[1] = {1.0f};
    EXPECT_EQ(zyliNormRel_L2_32f_C1R(x, 4, tiny, 4, {1, 1}, r, 0), StatusWarnDivByZero);
    EXPECT_EQ(bitsOf(r[0]), 0x7FF0000000000000ull);
    EXPECT_EQ(zyliNormRel_L2_32f_C1R(x, 4, tiny, 4, {1, 1}, r, 2), StatusOk);
    // The expected value is about 1e30, so a tolerance of 1e16 is a relative error of about 1e-14.
    EXPECT_NEAR(r[0], 1.0 / double(1e-30f), 1e16);
}

#ifdef ZYL_HAVE_OPENCV
// cv::norm over all channels of an image equals our channel norms
// combined: the largest, the sum, the root of the sum of squares.
template <class T>
void checkAgainstOpenCV()
{
    cv::setNumThreads(1);
    // Indexed by the integer value of Nm, so the entries must keep the order Inf, L1, L2.
    const int types[3] = {cv::NORM_INF, cv::NORM_L1, cv::NORM_L2};
    for (const NormCall& n : normCalls<T>()) {
        GuardedImage<T> a(97, 13, n.channels), b(97, 13, n.channels);
        fillImages(a, b);
        ResultArray<double> out(n.channels);
        // A negative status leaves no results to combine, so that export is skipped.
        if (n.f(a.ptr(), a.step(), b.ptr(), b.step(), a.roi(), out.data(), 0) < 0)
            continue;
        double combined = 0;
        for (int c = 0; c < n.channels; ++c) {
            const double x = out[c];
            // For L2 each channel result is squared to undo its root before it is added; one root
            // over the total follows after the loop.
            combined = n.norm == Nm::Inf ? std::max(combined, x) : n.norm == Nm::L1 ? combined + x : combined + x * x;
        }
        if (n.norm == Nm::L2)
            combined = std::sqrt(combined);
        const int type = types[int(n.norm)];
        // Relative norms are compared only for one channel, because ratios of separate channels do
        // not combine into the ratio of the whole image: 1 / 1 and 1 / 3 would have to give 2 / 4,
        // and the two ratios alone do not tell that.
        double want;
        if (n.fam == Fam::Norm)
            want = cv::norm(cvView(a), type);
        else if (n.fam == Fam::NormDiff)
            want = cv::norm(cvView(a), cvView(b), type);
        else if (n.channels == 1)
            want = cv::norm(cvView(a), cvView(b), type | cv::NORM_RELATIVE);
        else
            continue;
        // The float tolerance is wider because the exports sum in single precision at hint 0,
        // while the integer sums are exact.
        EXPECT_LE(relErr(combined, want), (std::is_same_v<T, float> ? 1e-5 : 1e-12)) << n.name << " " << combined
                                                                                   << " cv " << want;
    }
}

TEST(ImageNorm, AgreesWithOpenCV)
{
    checkAgainstOpenCV<uint8_t>();
    checkAgainstOpenCV<uint16_t>();
    checkAgainstOpenCV<int16_t>();
    checkAgainstOpenCV<float>();
}
#endif

} // namespace
