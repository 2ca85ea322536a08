// Minimum, maximum and both, with and without positions: every export
// against a plain reference (exact for integers; floats bit for bit against
// a model of their fixed comparison orders, NaN, infinities and signed
// zeros included), first occurrences, any step, the argument checks, and
// OpenCV's cv::minMaxLoc.
#include "zylimage.h"

#include "image/stats_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace zyltest;

namespace {

// The enumerator names are pasted from the macro argument that also builds the export name, so
// they must stay spelled like the export families. The kind decides which of the two result arrays
// a test compares.
enum class Kind { Min, Max, MinMax };

// One export of the value-only families: (src, step, roi, minima, maxima);
// the minimum and maximum families use one of the two arrays.
using ExtFn = std::function<StatusCode(const void*, int32_t, RoiSize, void*, void*)>;

// One table row. stored is the channel count of the image in memory, reported the number of
// results: they differ for AC4R, with 4 stored and 3 reported. Tests size the image by the first
// and the result arrays by the second.
struct ExtCall {
    std::string name;
    Kind kind;
    int stored, reported;
    ExtFn f;
};

// These three adapt one argument list to the families' signatures. They use the names s, st, r, mn
// and mx of the lambda in ZE_ENTRY, so they expand correctly only inside it; renaming a lambda
// parameter means renaming it here too.
#define ZE_MIN(fn, T) fn(static_cast<const T*>(s), st, r, static_cast<T*>(mn))
#define ZE_MAX(fn, T) fn(static_cast<const T*>(s), st, r, static_cast<T*>(mx))
#define ZE_MINMAX(fn, T) fn(static_cast<const T*>(s), st, r, static_cast<T*>(mn), static_cast<T*>(mx))
// FAM picks the adapter, while fam builds both the printed name and the export's identifier, so a
// failure message names the function that was called. The casts to void keep the array that a
// single-extreme family does not use from raising an unused-parameter warning.
#define ZE_ENTRY(fam, FAM, t, T, lay, S, R)                                                \
    ExtCall{"zyli" #fam "_" #t "_" #lay, Kind::fam, S, R,                                  \
            [](const void* s, int32_t st, RoiSize r, void* mn, void* mx) {                 \
                (void)mn, (void)mx;                                                        \
                return ZE_##FAM(zyli##fam##_##t##_##lay, T);                               \
            }}
// The layout order is part of the contract: the OpenCV comparison picks its calls by index and
// expects C1R first in each group of four.
#define ZE_LAYOUTS(fam, FAM, t, T)                                                               \
    ZE_ENTRY(fam, FAM, t, T, C1R, 1, 1), ZE_ENTRY(fam, FAM, t, T, C3R, 3, 3),                    \
        ZE_ENTRY(fam, FAM, t, T, C4R, 4, 4), ZE_ENTRY(fam, FAM, t, T, AC4R, 4, 3)
// Twelve entries: 0 to 3 are the minimum, 4 to 7 the maximum, 8 to 11 both. Index 8 is therefore
// the one-channel call that gives both, which checkMinMaxLoc relies on.
#define ZE_TYPE(t, T)                                                                                        \
    std::vector<ExtCall>                                                                                     \
    {                                                                                                        \
        ZE_LAYOUTS(Min, MIN, t, T), ZE_LAYOUTS(Max, MAX, t, T), ZE_LAYOUTS(MinMax, MINMAX, t, T)             \
    }

template <class T>
std::vector<ExtCall> extCalls()
{
    // A type that is none of the three integers falls through to the float table, whose lambdas
    // cast the untyped pointers to float. A new pixel type needs a branch of its own here and in
    // indxCalls.
    if constexpr (std::is_same_v<T, uint8_t>)
        return ZE_TYPE(8u, uint8_t);
    else if constexpr (std::is_same_v<T, uint16_t>)
        return ZE_TYPE(16u, uint16_t);
    else if constexpr (std::is_same_v<T, int16_t>)
        return ZE_TYPE(16s, int16_t);
    else
        return ZE_TYPE(32f, float);
}

using IndxFn = std::function<StatusCode(const void*, int32_t, RoiSize, void*, int32_t*, int32_t*)>;

// The counterpart of ExtCall for one value and one position per channel. There is no combined
// family here, so a flag is enough to tell minimum from maximum. Value, column and row arrays each
// hold reported elements.
struct IndxCall {
    std::string name;
    bool isMin;
    int stored, reported;
    IndxFn f;
};

// MIN is passed by hand, not derived from fam, so it has to agree with the family name; the
// reference search takes its direction from it.
#define ZI_ENTRY(fam, t, T, lay, S, R, MIN)                                                            \
    IndxCall{"zyli" #fam "_" #t "_" #lay, MIN, S, R,                                                   \
             [](const void* s, int32_t st, RoiSize r, void* v, int32_t* x, int32_t* y) {              \
                 return zyli##fam##_##t##_##lay(static_cast<const T*>(s), st, r, static_cast<T*>(v), x, y); \
             }}
#define ZI_LAYOUTS(fam, t, T, MIN)                                                                           \
    ZI_ENTRY(fam, t, T, C1R, 1, 1, MIN), ZI_ENTRY(fam, t, T, C3R, 3, 3, MIN), ZI_ENTRY(fam, t, T, C4R, 4, 4, MIN), \
        ZI_ENTRY(fam, t, T, AC4R, 4, 3, MIN)
// Entries 0 to 3 are minima and 4 to 7 maxima, each group starting with C1R. checkMinMaxLoc uses
// indices 0 and 4.
#define ZI_TYPE(t, T) std::vector<IndxCall>{ZI_LAYOUTS(MinIndx, t, T, true), ZI_LAYOUTS(MaxIndx, t, T, false)}

template <class T>
std::vector<IndxCall> indxCalls()
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return ZI_TYPE(8u, uint8_t);
    else if constexpr (std::is_same_v<T, uint16_t>)
        return ZI_TYPE(16u, uint16_t);
    else if constexpr (std::is_same_v<T, int16_t>)
        return ZI_TYPE(16s, int16_t);
    else
        return ZI_TYPE(32f, float);
}

// Widths sit on and beside 8, 16, 32 and 64, where the models switch between block loops and
// tails. The pairs 8 and 9, 10 and 11, 14 and 15 also straddle the narrow-row limits in
// modelMinMax for four, one and three channels.
const std::vector<RoiSize> kSizes = {{1, 1}, {1, 6}, {3, 1}, {7, 2},  {8, 2},  {9, 3},   {10, 2},  {11, 2},
                                     {14, 2}, {15, 3}, {16, 2}, {31, 2}, {32, 2}, {33, 2}, {63, 2}, {64, 3},
                                     {65, 2}, {100, 3}, {257, 2}};

// ---- Float models of the comparison orders -----------------------------------------
// A NaN value leaves every running value as it was; a channel without a
// number gives its first pixel's NaN.

using Img = GuardedImage<float>;

float rMax(float r, float x)
{
    // x != x holds for NaN alone. On a tie the later operand wins, which shows only for zeros:
    // rMax(-0, +0) gives +0, but rMax(+0, -0) gives -0. That is why the models must copy the exact
    // order of the folds.
    return x != x ? r : r > x ? r : x;
}
float rMin(float r, float x)
{
    // Same tie rule as rMax: with equal operands x is returned, so rMin(-0, +0) is +0. A NaN in r
    // is replaced as soon as a number arrives, because the comparison with it is false.
    return x != x ? r : r < x ? r : x;
}

// The first number of channel c in row order, or the first pixel's NaN.
float firstNumber(const Img& a, int c)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!std::isnan(a.at(x, y, c)))
                return a.at(x, y, c);
    // Reached when the channel holds nothing but NaN. The first pixel's own bits are returned,
    // since the callers compare bit patterns.
    return a.at(0, 0, c);
}

bool holdsNumber(const Img& a, int c)
{
    // Works because firstNumber returns NaN only when its search found no number at all.
    return !std::isnan(firstNumber(a, c));
}

// Minimum or maximum of one channel.
float modelC1(const Img& a, bool isMin)
{
    // Argument order matters: the running value goes first, the new one second, so that ties
    // resolve toward the newer value.
    const auto f = [isMin](float r, float x) { return isMin ? rMin(r, x) : rMax(r, x); };
    const float first = firstNumber(a, 0);
    // Four accumulators of sixteen lanes, all started from a value of the image itself. Infinities
    // therefore survive: a channel of -inf alone has the maximum -inf, whereas modelC3 and modelC4
    // start from a finite limit and give -FLT_MAX.
    std::vector<std::vector<float>> K(4, std::vector<float>(16, first));
    const int w = a.width();
    for (int y = 0; y < a.height(); ++y) {
        int x = 0;
        // Folds the next n pixels into lanes 0 to n - 1 of accumulator k and moves x past them, so
        // the order of the take calls below is the order of the pixels.
        const auto take = [&](int k, int n) {
            for (int j = 0; j < n; ++j)
                K[size_t(k)][size_t(j)] = f(K[size_t(k)][size_t(j)], a.at(x + j, y));
            x += n;
        };
        // The first block of sixteen goes to accumulator 1 and the fourth to accumulator 0. With
        // mixed zeros this assignment decides which sign comes out, so it must match the final
        // fold.
        for (; x + 64 <= w;) {
            take(1, 16);
            take(2, 16);
            take(3, 16);
            take(0, 16);
        }
        // What is left of a row restarts at accumulator 1. For a width of 100, 64 pixels go
        // through the loop, 32 go to accumulators 1 and 2, and the last 4 to lanes 0 to 3 of
        // accumulator 1.
        if (w - x >= 32) {
            take(1, 16);
            take(2, 16);
        }
        if (w - x >= 16)
            take(1, 16);
        // With no pixels left this is a call with n = 0 and does nothing.
        take(1, w - x);
    }
    // The accumulators live across all rows and are joined once, lane by lane: 1 with 2, 3 with 0,
    // then the two results.
    std::vector<float> V(16);
    for (int j = 0; j < 16; ++j)
        V[size_t(j)] = f(f(K[1][size_t(j)], K[2][size_t(j)]), f(K[3][size_t(j)], K[0][size_t(j)]));
    // Halves the vector from 16 lanes to 8, 4, 2 and 1, the upper half as the second operand, so
    // on a tie of zeros the upper lane's sign stays.
    for (int half = 8; half >= 1; half /= 2)
        for (int j = 0; j < half; ++j)
            V[size_t(j)] = f(V[size_t(j)], V[size_t(j + half)]);
    return V[0];
}

std::vector<float> modelC3(const Img& a, bool isMin)
{
    const auto f = [isMin](float r, float x) { return isMin ? rMin(r, x) : rMax(r, x); };
    // The start value is the largest finite float, not infinity. A channel holding only +inf thus
    // reports FLT_MAX as its minimum, and one holding only -inf reports -FLT_MAX as its maximum.
    const float S = isMin ? FLT_MAX : -FLT_MAX;
    float P[4], Q[4], R[4];
    std::fill(P, P + 4, S);
    std::fill(Q, Q + 4, S);
    std::fill(R, R + 4, S);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); x += 4) {
            // Rows are taken four pixels, or twelve floats, at a time; px is 1 to 3 in a last
            // incomplete group.
            const int px = std::min(4, a.width() - x);
            float z[12];
            // Element j belongs to pixel j / 3 and channel j % 3. Places beyond the row take the
            // start value, so the padding cannot win over a real number and nothing outside the
            // row is read.
            for (int j = 0; j < 12; ++j)
                z[j] = j < 3 * px ? a.at(x + j / 3, y, j % 3) : S;
            for (int j = 0; j < 4; ++j) {
                P[j] = f(P[j], z[j]);
                // One pixel fills floats 0 to 2, which P covers; two pixels reach float 5 and need
                // Q; three reach float 8 and need R.
                if (px >= 2)
                    Q[j] = f(Q[j], z[4 + j]);
                if (px >= 3)
                    R[j] = f(R[j], z[8 + j]);
            }
        }
    // Twelve floats in three groups of four rotate the channels: P holds channels 0 1 2 0, Q holds
    // 1 2 0 1, R holds 2 0 1 2. Channel 0 is therefore P[0], P[3], Q[2] and R[1]. The nesting and
    // operand order decide the sign of a zero result.
    std::vector<float> out = {f(f(P[3], R[1]), f(Q[2], P[0])), f(f(Q[3], P[1]), f(R[2], Q[0])),
                              f(f(R[3], Q[1]), f(P[2], R[0]))};
    // A channel without a number would otherwise be left at the start value, so its first pixel's
    // NaN is put in.
    for (int c = 0; c < 3; ++c)
        if (!holdsNumber(a, c))
            out[size_t(c)] = a.at(0, 0, c);
    return out;
}

std::vector<float> modelC4(const Img& a, bool isMin, int R)
{
    const auto f = [isMin](float r, float x) { return isMin ? rMin(r, x) : rMax(r, x); };
    const float S = isMin ? FLT_MAX : -FLT_MAX;
    // Even columns and odd columns run in separate accumulators, which are joined once at the end
    // with the odd one as second operand.
    float E[4] = {S, S, S, S}, O[4] = {S, S, S, S};
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (int c = 0; c < 4; ++c) {
                // For zeros the split is visible: with -0 in column 0 and +0 in column 1, the
                // minimum comes out as +0 because the odd side wins the tie.
                float& l = (x & 1) ? O[c] : E[c];
                l = f(l, a.at(x, y, c));
            }
    std::vector<float> out;
    // R is 3 for the alpha layout. The fourth channel was accumulated above but is dropped here,
    // so its content has no influence.
    for (int c = 0; c < R; ++c)
        out.push_back(holdsNumber(a, c) ? f(E[c], O[c]) : a.at(0, 0, c));
    return out;
}

void pair(float x, float& m, float& M)
{
    // The maximum is tested only if the minimum did not move, which is sound as long as m <= M: a
    // value below m cannot exceed M. NaN fails both comparisons. Unlike rMin and rMax, a tie keeps
    // the old value, and with it the sign of a zero.
    if (x < m)
        m = x;
    else if (x > M)
        M = x;
}

// Minimum and maximum: running values, pair steps, per-row accumulators.
void modelMinMax(const Img& a, int S, int R, std::vector<float>& m, std::vector<float>& M)
{
    m.assign(size_t(R), 0);
    M.assign(size_t(R), 0);
    // Both ends start from the same number, which gives pair its m <= M. In a channel of NaN
    // alone, both stay NaN because the comparisons below are false.
    for (int c = 0; c < R; ++c)
        m[size_t(c)] = M[size_t(c)] = firstNumber(a, c);
    const int w = a.width();
    // Rows of at most this many pixels use pair steps alone. The limit shows in the results: ten
    // +inf pixels in one channel keep +inf as minimum, while sixteen pass through lanes started at
    // FLT_MAX and give FLT_MAX.
    const int narrow = S == 1 ? 10 : S == 3 ? 14 : 8;
    const auto pixel = [&](int x, int y) {
        for (int c = 0; c < R; ++c)
            pair(a.at(x, y, c), m[size_t(c)], M[size_t(c)]);
    };
    for (int y = 0; y < a.height(); ++y) {
        int x = 0;
        if (w > narrow) {
            // The split of a row depends on where the row lies in memory, so the model has to be
            // given the very image the export reads; a copy could be aligned differently. The
            // const_cast serves only to take an address, and nothing is written.
            const uintptr_t addr = reinterpret_cast<uintptr_t>(&const_cast<Img&>(a).at(0, y));
            int lead = 0;
            // A four-channel pixel is 16 bytes, so one leading pixel reaches a 32-byte boundary
            // from an offset of 16. From other nonzero offsets no whole number of pixels does, and
            // the lead stays 0.
            if (S == 4)
                lead = addr % 32 == 16 ? 1 : 0;
            else if (addr % 4 == 0)
                for (int k = 0; k < 8; ++k)
                    if ((addr + uintptr_t(4 * S * k)) % 32 == 0) {
                        // The smallest count of leading pixels that ends on a 32-byte boundary. At
                        // an offset of 8 bytes, one channel needs 6 pixels (8 + 24 = 32) and three
                        // channels need 2 (8 + 24 = 32 as well).
                        lead = k;
                        break;
                    }
            // The leading pixels go straight into the running values. The lead is at most 7 and
            // the row has more than 8 pixels here, so some of the row remains.
            for (; x < std::min(lead, w); ++x)
                pixel(x, y);
            // Per-row accumulators as lists of (lane content so far).
            std::vector<float> lanesMin(24, FLT_MAX), lanesMax(24, -FLT_MAX);
            // The lanes are set up again for each row and start at the finite limits, so an
            // infinity alone in them is clamped before it meets the running values.
            const int start = x;
            std::vector<std::pair<int, int>> order; // (lane, element index) for one channel fold
            if (S == 1) {
                // A: lanes 0-7, B: lanes 8-15.
                int i = 0;
                const int n = w - start;
                // Folds the next count pixels into the lanes from lane0 on and advances i. Minimum
                // and maximum see the same pixels in the same lanes.
                const auto put = [&](int lane0, int count) {
                    for (int j = 0; j < count; ++j) {
                        const float v = a.at(start + i + j, y);
                        lanesMin[size_t(lane0 + j)] = rMin(lanesMin[size_t(lane0 + j)], v);
                        lanesMax[size_t(lane0 + j)] = rMax(lanesMax[size_t(lane0 + j)], v);
                    }
                    i += count;
                };
                // Blocks of eight alternate between the two lane groups. For n = 57, 32 pixels go
                // here, 16 and then 8 in the two steps below, and the last one is left to the pair
                // steps.
                for (; i + 32 <= n;) {
                    put(0, 8);
                    put(8, 8);
                    put(0, 8);
                    put(8, 8);
                }
                if (n - i >= 16) {
                    put(0, 8);
                    put(8, 8);
                }
                if (n - i >= 8)
                    put(0, 8);
                float mn[8], mx[8];
                // The second group is folded into the first as the later operand, then eight lanes
                // shrink to four, two and one.
                for (int j = 0; j < 8; ++j) {
                    mn[j] = rMin(lanesMin[size_t(j)], lanesMin[size_t(8 + j)]);
                    mx[j] = rMax(lanesMax[size_t(j)], lanesMax[size_t(8 + j)]);
                }
                for (int half = 4; half >= 1; half /= 2)
                    for (int j = 0; j < half; ++j) {
                        mn[j] = rMin(mn[j], mn[j + half]);
                        mx[j] = rMax(mx[j], mx[j + half]);
                    }
                // Joining a row with the running value uses a strict comparison, so an equal value
                // from an earlier row stays. Here, unlike in rMin and rMax, the older zero keeps
                // its sign.
                m[0] = mn[0] < m[0] ? mn[0] : m[0];
                M[0] = mx[0] > M[0] ? mx[0] : M[0];
                // Hands the first pixel not covered by a block to the tail loop below.
                x = start + i;
            } else if (S == 3) {
                int px = start;
                // Eight pixels of three channels are 24 floats, one for each lane, so lane j holds
                // channel j % 3 in every block.
                for (; px + 8 <= w; px += 8)
                    for (int j = 0; j < 24; ++j) {
                        const float v = a.at(px + j / 3, y, j % 3);
                        lanesMin[size_t(j)] = rMin(lanesMin[size_t(j)], v);
                        lanesMax[size_t(j)] = rMax(lanesMax[size_t(j)], v);
                    }
                // Lane j of X, Y, Z is lane j, 8 + j, 16 + j here.
                static const int kOrder[3][8] = {{0, 12, 18, 6, 9, 21, 3, 15},
                                                 {16, 4, 10, 22, 1, 13, 19, 7},
                                                 {8, 20, 2, 14, 17, 5, 11, 23}};
                // Each row of kOrder lists the eight lanes of one channel: the indices in row c
                // all leave remainder c when divided by 3. Their sequence is the order of the
                // fold, so sorting them could change the sign of a zero result.
                for (int c = 0; c < 3; ++c) {
                    const auto fold = [&](const std::vector<float>& L, bool isMin) {
                        const auto f = [isMin](float p, float q) { return isMin ? rMin(p, q) : rMax(p, q); };
                        const auto e = [&](int k) { return L[size_t(kOrder[c][k])]; };
                        // A balanced tree over the eight lanes: neighbours first, then pairs of
                        // pairs, the right side being the later operand each time.
                        return f(f(f(e(0), e(1)), f(e(2), e(3))), f(f(e(4), e(5)), f(e(6), e(7))));
                    };
                    const float vm = fold(lanesMin, true), vM = fold(lanesMax, false);
                    m[size_t(c)] = vm < m[size_t(c)] ? vm : m[size_t(c)];
                    M[size_t(c)] = vM > M[size_t(c)] ? vM : M[size_t(c)];
                }
                x = px;
            } else {
                // P lanes 0-7 take pixel pairs (0,1) and (4,5); Q lanes 8-15
                // pairs (2,3) and (6,7).
                int px = start;
                for (; px + 8 <= w; px += 8)
                    for (int pr = 0; pr < 4; ++pr)
                        for (int j = 0; j < 8; ++j) {
                            // Pixel pairs alternate between the two lane groups; j / 4 is the
                            // pixel within the pair and j % 4 its channel. For pr = 3 and j = 5
                            // that is lane 13, pixel px + 7, channel 1.
                            const int lane = (pr & 1) * 8 + j;
                            const float v = a.at(px + 2 * pr + j / 4, y, j % 4);
                            lanesMin[size_t(lane)] = rMin(lanesMin[size_t(lane)], v);
                            lanesMax[size_t(lane)] = rMax(lanesMax[size_t(lane)], v);
                        }
                // Channel c lies in lanes c, 4 + c, 8 + c and 12 + c. The two groups are joined
                // first, then the two pixels of a pair. With R = 3 the alpha lanes are filled but
                // not read.
                for (int c = 0; c < R; ++c) {
                    const float vm = rMin(rMin(lanesMin[size_t(c)], lanesMin[size_t(8 + c)]),
                                          rMin(lanesMin[size_t(4 + c)], lanesMin[size_t(12 + c)]));
                    const float vM = rMax(rMax(lanesMax[size_t(c)], lanesMax[size_t(8 + c)]),
                                          rMax(lanesMax[size_t(4 + c)], lanesMax[size_t(12 + c)]));
                    m[size_t(c)] = vm < m[size_t(c)] ? vm : m[size_t(c)];
                    M[size_t(c)] = vM > M[size_t(c)] ? vM : M[size_t(c)];
                }
                x = px;
            }
        }
        // The rest of the row, or the whole of a narrow row, is applied directly to the running
        // values and so escapes the clamp to finite limits.
        if (S == 1) {
            for (; x < w; ++x)
                pair(a.at(x, y), m[0], M[0]);
        } else {
            for (; x < w; ++x)
                pixel(x, y);
        }
        // Once each reported channel spans the full finite range the walk stops after the current
        // row. This is visible in the result: an infinity in a later row no longer counts.
        bool all = true;
        for (int c = 0; c < R; ++c)
            all = all && m[size_t(c)] == -FLT_MAX && M[size_t(c)] == FLT_MAX;
        if (all)
            break;
    }
}

// Floats with NaN, infinities and both zeros mixed in.
void fillSpecial(Img& a, unsigned seed)
{
    std::mt19937 g(seed);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const float specials[] = {nan, inf, -inf, 0.0f, -0.0f, FLT_MAX, -FLT_MAX};
    a.fill([&](int, int, int) {
        // Seven of sixteen draws, on average, give a special value. The others are multiples of
        // 1/8 from -125 to 125, which a float holds exactly. The fixed seed makes a failure
        // repeatable.
        const unsigned r = g() % 16;
        if (r < 7)
            return specials[r];
        return float(int(g() % 2001) - 1000) / 8.0f;
    });
}

template <class T>
void checkExtremes(bool special)
{
    for (const ExtCall& f : extCalls<T>())
        for (const RoiSize roi : kSizes) {
            // The last argument changes with the width, between 4, 8 and 12, so the images are not
            // all built alike.
            GuardedImage<T> a(roi.width, roi.height, f.stored, 4 + 4 * (roi.width % 3));
            if constexpr (std::is_same_v<T, float>) {
                if (special)
                    fillSpecial(a, unsigned(roi.width * 31 + roi.height));
                else
                    a.fillRandom();
            } else {
                a.fillRandom();
            }
            const std::string what = f.name + " " + sizeName(roi);
            ResultArray<T> mn(f.reported), mx(f.reported);
            // A failed ASSERT leaves this helper at once, so the remaining exports and sizes of
            // the type are not run; the EXPECT checks let the loop go on.
            ASSERT_EQ(f.f(a.ptr(), a.step(), roi, mn.data(), mx.data()), StatusOk) << what;
            EXPECT_TRUE(mn.guardsIntact() && mx.guardsIntact()) << what;
            // Both vectors get full length although a single-extreme family fills one; the other
            // is not compared.
            std::vector<T> wantMin(size_t(f.reported)), wantMax(size_t(f.reported));
            if constexpr (std::is_same_v<T, float>) {
                const bool isMin = f.kind == Kind::Min;
                if (f.kind == Kind::MinMax) {
                    modelMinMax(a, f.stored, f.reported, wantMin, wantMax);
                } else {
                    // The model is chosen by the channels in memory, so AC4R uses the four-channel
                    // one with three results.
                    const auto v = f.stored == 1 ? std::vector<float>{modelC1(a, isMin)}
                                   : f.stored == 3 ? modelC3(a, isMin)
                                                   : modelC4(a, isMin, f.reported);
                    (isMin ? wantMin : wantMax) = v;
                }
            } else {
                for (int c = 0; c < f.reported; ++c) {
                    // Integer extremes do not depend on the order of evaluation, so a plain scan
                    // is an exact reference for every layout.
                    T lo = a.at(0, 0, c), hi = lo;
                    for (int y = 0; y < roi.height; ++y)
                        for (int x = 0; x < roi.width; ++x) {
                            lo = std::min(lo, a.at(x, y, c));
                            hi = std::max(hi, a.at(x, y, c));
                        }
                    wantMin[size_t(c)] = lo;
                    wantMax[size_t(c)] = hi;
                }
            }
            for (int c = 0; c < f.reported; ++c) {
                if (f.kind != Kind::Max) {
                    // Bits are compared because == would accept -0 for +0 and would reject a NaN
                    // that is right.
                    EXPECT_TRUE(sameBits(mn[c], wantMin[size_t(c)])) << what << " min " << c << ": " << show(mn[c])
                                                                     << " want " << show(wantMin[size_t(c)]);
                }
                if (f.kind != Kind::Min) {
                    EXPECT_TRUE(sameBits(mx[c], wantMax[size_t(c)])) << what << " max " << c << ": " << show(mx[c])
                                                                     << " want " << show(wantMax[size_t(c)]);
                }
            }
        }
}

TEST(ImageMinMax, EveryExportAgainstReference)
{
    checkExtremes<uint8_t>(false);
    checkExtremes<uint16_t>(false);
    checkExtremes<int16_t>(false);
    checkExtremes<float>(false);
}

TEST(ImageMinMax, FloatOrdersWithSpecialValues)
{
    // Integers have no special values, so the flag matters for the float table alone.
    checkExtremes<float>(true);
}

TEST(ImageMinMax, WorkedFloatCases)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    float v = 0, lo = 0, hi = 0;
    // Hand-computed results, independent of the models above. The step is in bytes: three floats
    // are 12. A leading NaN must not stick, so {NaN, 1, 2} has the maximum 2.
    const float r1[3] = {nan, 1, 2}, r2[3] = {1, nan, 2}, r3[3] = {1, nan, 3};
    EXPECT_EQ(zyliMax_32f_C1R(r1, 12, {3, 1}, &v), StatusOk);
    EXPECT_EQ(v, 2.0f);
    EXPECT_EQ(zyliMax_32f_C1R(r2, 12, {3, 1}, &v), StatusOk);
    EXPECT_EQ(v, 2.0f);
    EXPECT_EQ(zyliMinMax_32f_C1R(r3, 12, {3, 1}, &lo, &hi), StatusOk);
    EXPECT_EQ(lo, 1.0f);
    EXPECT_EQ(hi, 3.0f);
    EXPECT_EQ(zyliMinMax_32f_C1R(r1, 12, {3, 1}, &lo, &hi), StatusOk);
    EXPECT_EQ(lo, 1.0f);
    EXPECT_EQ(hi, 2.0f);
    const float ninf3[3] = {-inf, -inf, -inf};
    float v3[3];
    // Three channels start from -FLT_MAX, which -inf does not exceed. The one-channel call below
    // starts from the image's first number and reports -inf for the same data.
    EXPECT_EQ(zyliMax_32f_C3R(ninf3, 12, {1, 1}, v3), StatusOk);
    for (float x : v3)
        EXPECT_EQ(x, -FLT_MAX);
    EXPECT_EQ(zyliMax_32f_C1R(ninf3, 4, {1, 1}, &v), StatusOk);
    EXPECT_EQ(v, -inf);
    std::vector<float> pinf(16, inf);
    // With 16 pixels at least one block of eight goes through lanes started at FLT_MAX, whatever
    // the alignment: at most 7 lead, and 9 remain. The 10-pixel row below uses pair steps only and
    // keeps inf.
    EXPECT_EQ(zyliMinMax_32f_C1R(pinf.data(), 64, {16, 1}, &lo, &hi), StatusOk);
    EXPECT_EQ(lo, FLT_MAX);
    EXPECT_EQ(hi, inf);
    EXPECT_EQ(zyliMinMax_32f_C1R(pinf.data(), 40, {10, 1}, &lo, &hi), StatusOk);
    EXPECT_EQ(lo, inf);
    EXPECT_EQ(hi, inf);
    const float zeros[8] = {-0.0f, -0.0f, -0.0f, -0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    float z4[4];
    // The first pixel is all -0 and the second all +0. They fall into the even and odd
    // accumulators, and the tie goes to the odd one, so no result has its sign bit set.
    EXPECT_EQ(zyliMin_32f_C4R(zeros, 32, {2, 1}, z4), StatusOk);
    for (float x : z4)
        EXPECT_FALSE(std::signbit(x));
}

// Any step: zero repeats the first row, a negative one walks upward.
TEST(ImageMinMax, AnyStep)
{
    GuardedImage<int16_t> a(20, 3, 3);
    a.fillRandom();
    int16_t m0[3], m1[3], up[3], down[3];
    // With step 0 three rows read the first row three times, so the result must equal that of a
    // one-row call.
    EXPECT_EQ(zyliMin_16s_C3R(a.ptr(), 0, {20, 3}, m0), StatusOk);
    EXPECT_EQ(zyliMin_16s_C3R(a.ptr(), a.step(), {20, 1}, m1), StatusOk);
    // The pointer addresses the last row and the negated step leads back to the first. Visiting
    // the same rows in reverse must leave an integer maximum unchanged.
    EXPECT_EQ(zyliMax_16s_C3R(&a.at(0, 2), -a.step(), {20, 3}, up), StatusOk);
    EXPECT_EQ(zyliMax_16s_C3R(a.ptr(), a.step(), {20, 3}, down), StatusOk);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(m0[c], m1[c]);
        EXPECT_EQ(up[c], down[c]);
    }
    // Alpha never counts, and the fourth result element is not written.
    const uint8_t px[8] = {0, 0, 0, 255, 1, 2, 3, 250};
    // Sized for three results, so a write to a fourth element would land in the guard that the
    // last check reads.
    ResultArray<uint8_t> r(3);
    EXPECT_EQ(zyliMax_8u_AC4R(px, 8, {2, 1}, r.data()), StatusOk);
    EXPECT_EQ(r[0], 1);
    EXPECT_EQ(r[2], 3);
    EXPECT_TRUE(r.guardsIntact());
}

template <class T>
void checkExtArguments()
{
    for (const ExtCall& f : extCalls<T>()) {
        GuardedImage<T> a(3, 2, f.stored);
        ResultArray<T> mn(f.reported), mx(f.reported);
        // Tells which result pointers the family uses. The pointer it does not use stays valid
        // below, so the null status can come only from one that counts.
        const bool useMin = f.kind != Kind::Max, useMax = f.kind != Kind::Min;
        EXPECT_EQ(f.f(nullptr, a.step(), {3, 2}, mn.data(), mx.data()), StatusNullPointer) << f.name;
        // Null result and zero width together: the expected status fixes the order of the checks,
        // pointers before size.
        EXPECT_EQ(f.f(a.ptr(), a.step(), {0, 2}, useMin ? nullptr : mn.data(), useMax ? nullptr : mx.data()),
                  StatusNullPointer)
            << f.name;
        if (f.kind == Kind::MinMax) {
            // The call above passes null for both results of a combined export; this one proves
            // that the second pointer is checked by itself.
            EXPECT_EQ(f.f(a.ptr(), a.step(), {3, 2}, mn.data(), nullptr), StatusNullPointer) << f.name;
        }
        EXPECT_EQ(f.f(a.ptr(), a.step(), {0, 2}, mn.data(), mx.data()), StatusBadSize) << f.name;
        EXPECT_EQ(f.f(a.ptr(), a.step(), {3, -1}, mn.data(), mx.data()), StatusBadSize) << f.name;
        // Covers all the failing calls before it: an error must leave the result arrays as they
        // were.
        EXPECT_TRUE(mn.untouched() && mx.untouched()) << f.name;
    }
}

TEST(ImageMinMax, ArgumentChecks)
{
    checkExtArguments<uint8_t>();
    checkExtArguments<uint16_t>();
    checkExtArguments<int16_t>();
    checkExtArguments<float>();
}

// ---- With positions ------------------------------------------------------------------

template <class T>
void checkIndx(bool fewValues)
{
    for (const IndxCall& f : indxCalls<T>())
        for (const RoiSize roi : kSizes) {
            // The last argument is one or three elements' worth of bytes, depending on whether the
            // width is even or odd.
            GuardedImage<T> a(roi.width, roi.height, f.stored, int(sizeof(T)) * (1 + 2 * (roi.width % 2)));
            if (fewValues) {
                // Few distinct values: the extremes occur many times.
                std::mt19937 g(unsigned(roi.width + 7 * roi.height));
                // Four values: 0, 3, 6 and 9, or 0, -3, -6 and -9 for the signed type. In larger
                // images each extreme occurs many times, so an export that returned a later
                // occurrence would fail.
                a.fill([&](int, int, int) { return T(int(g() % 4) * (std::is_same_v<T, int16_t> ? -3 : 3)); });
            } else {
                a.fillRandom();
            }
            const std::string what = f.name + " " + sizeName(roi);
            ResultArray<T> v(f.reported);
            ResultArray<int32_t> x(f.reported), y(f.reported);
            ASSERT_EQ(f.f(a.ptr(), a.step(), roi, v.data(), x.data(), y.data()), StatusOk) << what;
            EXPECT_TRUE(v.guardsIntact() && x.guardsIntact() && y.guardsIntact()) << what;
            for (int c = 0; c < f.reported; ++c) {
                T best = a.at(0, 0, c);
                int bx = 0, by = 0;
                for (int yy = 0; yy < roi.height; ++yy)
                    for (int xx = 0; xx < roi.width; ++xx) {
                        const T e = a.at(xx, yy, c);
                        // The strict comparison makes the first occurrence in row order win, since
                        // an equal later value does not replace it.
                        if (f.isMin ? e < best : e > best) {
                            best = e;
                            bx = xx;
                            by = yy;
                        }
                    }
                // Equality is accepted beside equal bits, so zeros of either sign pass; the
                // positions below still have to be exact.
                EXPECT_TRUE(sameBits(v[c], best) || (v[c] == best)) << what << " channel " << c;
                EXPECT_EQ(x[c], bx) << what << " channel " << c;
                EXPECT_EQ(y[c], by) << what << " channel " << c;
            }
        }
}

TEST(ImageMinMaxIndx, EveryExportFirstOccurrence)
{
    for (const bool few : {false, true}) {
        checkIndx<uint8_t>(few);
        checkIndx<uint16_t>(few);
        checkIndx<int16_t>(few);
        checkIndx<float>(few);
    }
}

TEST(ImageMinMaxIndx, StepsLimitsAndSpecialValues)
{
    // A step of 0: every row is the first, every row index 0.
    GuardedImage<uint16_t> a(30, 4, 3);
    a.fillRandom();
    uint16_t v[3];
    int32_t x[3], y[3];
    // All four rows hold the same data, and ties go to the earliest, so the row index must be 0.
    EXPECT_EQ(zyliMaxIndx_16u_C3R(a.ptr(), 0, {30, 4}, v, x, y), StatusOk);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(y[c], 0);
    // A negative step counts rows from the first one given.
    GuardedImage<uint8_t> b(5, 3, 1);
    b.fill([](int px, int py, int) { return uint8_t(py == 0 && px == 3 ? 200 : 10); });
    uint8_t m = 0;
    // The walk starts at row 2 and goes up, so the pixel 200 stored in row 0 is met in the third
    // row walked and is reported with row index 2.
    EXPECT_EQ(zyliMaxIndx_8u_C1R(&b.at(0, 2), -b.step(), {5, 3}, &m, x, y), StatusOk);
    EXPECT_EQ(m, 200);
    EXPECT_EQ(x[0], 3);
    EXPECT_EQ(y[0], 2);
    // -32768 first occurs in the second row; a later row further left
    // loses.
    std::vector<int16_t> s = {5, 6, 7, 8, 1, -32768, 2, 3, -32768, 0, 0, 0};
    int16_t sv = 0;
    // A step of 8 bytes is four 16-bit pixels. The minimum stands at (1, 1) and again at (0, 2);
    // row order decides, not the smaller column.
    EXPECT_EQ(zyliMinIndx_16s_C1R(s.data(), 8, {4, 3}, &sv, x, y), StatusOk);
    EXPECT_EQ(sv, -32768);
    EXPECT_EQ(x[0], 1);
    EXPECT_EQ(y[0], 1);
    // Float zeros of both signs are equal: the first of either counts.
    const float inf = std::numeric_limits<float>::infinity();
    const float z[4] = {3.0f, -0.0f, 0.0f, 5.0f};
    float fv = 0;
    // -0 in column 1 and +0 in column 2 compare equal, so column 1 is expected. The value check
    // passes for either sign.
    EXPECT_EQ(zyliMinIndx_32f_C1R(z, 16, {4, 1}, &fv, x, y), StatusOk);
    EXPECT_EQ(fv, 0.0f);
    EXPECT_EQ(x[0], 1);
    const float ninf[6] = {-inf, -inf, -inf, -inf, -inf, -inf};
    float f3[3];
    // The versions with positions report the true infinity, unlike the value-only three-channel
    // maximum, which gives -FLT_MAX for such data.
    EXPECT_EQ(zyliMaxIndx_32f_C3R(ninf, 24, {2, 1}, f3, x, y), StatusOk);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(f3[c], -inf);
        EXPECT_EQ(x[c], 0);
        EXPECT_EQ(y[c], 0);
    }
    // A NaN first pixel is passed over like any other NaN.
    const float nanpx[6] = {std::numeric_limits<float>::quiet_NaN(), 1, 1, 2, 2, 2};
    // Only channel 0 of the first pixel is NaN. Its maximum is the 2 in column 1, and the
    // neighbouring channels, 1 then 2, must not be disturbed.
    EXPECT_EQ(zyliMaxIndx_32f_C3R(nanpx, 24, {2, 1}, f3, x, y), StatusOk);
    EXPECT_EQ(f3[0], 2.0f);
    EXPECT_EQ(x[0], 1);
    EXPECT_EQ(f3[1], 2.0f);
    EXPECT_EQ(x[1], 1);
    // Alpha is ignored.
    const uint8_t px[8] = {1, 2, 3, 255, 4, 5, 6, 0};
    // The nines mark elements the call must leave alone: index 3 of each array has to read 9
    // afterwards.
    uint8_t av[4] = {9, 9, 9, 9};
    int32_t ax[4] = {9, 9, 9, 9}, ay[4] = {9, 9, 9, 9};
    EXPECT_EQ(zyliMaxIndx_8u_AC4R(px, 8, {2, 1}, av, ax, ay), StatusOk);
    EXPECT_EQ(av[0], 4);
    EXPECT_EQ(ax[2], 1);
    EXPECT_EQ(av[3], 9);
    EXPECT_EQ(ax[3], 9);
    EXPECT_EQ(ay[3], 9);
}

template <class T>
void checkIndxArguments()
{
    for (const IndxCall& f : indxCalls<T>()) {
        GuardedImage<T> a(3, 2, f.stored);
        ResultArray<T> v(f.reported);
        ResultArray<int32_t> x(f.reported), y(f.reported);
        EXPECT_EQ(f.f(nullptr, a.step(), {3, 2}, v.data(), x.data(), y.data()), StatusNullPointer) << f.name;
        // As in the value-only checks, a null pointer combined with a zero width must report the
        // pointer.
        EXPECT_EQ(f.f(a.ptr(), a.step(), {0, 2}, nullptr, x.data(), y.data()), StatusNullPointer) << f.name;
        // Both position arrays are required; a caller cannot pass null for a coordinate it does
        // not need.
        EXPECT_EQ(f.f(a.ptr(), a.step(), {3, 2}, v.data(), nullptr, y.data()), StatusNullPointer) << f.name;
        EXPECT_EQ(f.f(a.ptr(), a.step(), {3, 2}, v.data(), x.data(), nullptr), StatusNullPointer) << f.name;
        EXPECT_EQ(f.f(a.ptr(), a.step(), {3, 0}, v.data(), x.data(), y.data()), StatusBadSize) << f.name;
        EXPECT_TRUE(v.untouched() && x.untouched() && y.untouched()) << f.name;
    }
}

// One float channel: whole rows are tested against the running extreme
// before they are reduced. Against a pixel-by-pixel model that passes NaN
// over (the maximum reports the pixel at its position). Widths reach the
// four-lane loop, the one-vector loop and the single pixels after them;
// rows improve in any of those parts.
TEST(ImageMinMaxIndx, FloatRowsTestedWholeMatchThePixelRules)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // The values of 5000 lie outside the random range of -1000 to 1000, so where no infinity
    // occurs they become the extremes.
    const float specials[] = {nan, inf, -inf, 0.0f, -0.0f, 5000.0f, -5000.0f};
    // One generator runs through all widths and patterns, so changing the loops or the number of
    // draws changes the data of later cases.
    std::mt19937 g(23);
    for (int w : {5, 31, 32, 45, 64, 77})
        for (int pattern = 0; pattern < 6; ++pattern) {
            const int h = 9;
            GuardedImage<float> a(w, h, 1, 4 * (w % 3));
            std::uniform_real_distribution<float> d(-1000, 1000);
            a.fill([&](int x, int y, int) {
                if (pattern == 0 && x == 0 && y == 0)
                    return nan;
                if (pattern == 1 && x == 0 && y % 2 == 1)
                    return nan; // rows that start with NaN
                if (pattern == 2)
                    return (g() % 3 == 0) ? specials[g() % 7] : float(int(g() % 5) - 2);
                // A flat image of zeros whose sign flips at row 4. Equal zeros are no improvement,
                // so both extremes must stay at (0, 0).
                if (pattern == 3)
                    return y < 4 ? 0.0f : -0.0f;
                // Even rows rise and odd rows fall toward the right, so new extremes appear in the
                // last column. At width 5 the maximum is 44 in row 8 and the minimum -39 in row 7.
                if (pattern == 4)
                    return float(x + y * w) * (y % 2 ? -1.0f : 1.0f); // improves at the row's end
                return g() % 16 == 0 ? specials[g() % 7] : d(g);
            });
            // Rows 3 and 5 start with NaN and hold the extremes in their last column, so a NaN at
            // the start of a row must not cause the row to be skipped.
            if (pattern == 1)
                a.at(w - 1, 3) = 1e6f, a.at(w - 1, 5) = -1e6f;
            const std::string what = "width " + std::to_string(w) + " pattern " + std::to_string(pattern);

            // The minimum is modelled in two steps: the value and its row first, then the first
            // column of that row equal to it. If nothing is below inf, the row stays 0.
            float lo = inf;
            int ly = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (a.at(x, y) < lo)
                        lo = a.at(x, y), ly = y;
            int lx = 0;
            while (lx < w && !(a.at(lx, ly) == lo))
                ++lx;
            // No match means row 0 holds no inf and no number lies below it; the column then falls
            // back to 0.
            lx = lx == w ? 0 : lx;

            float hi = -inf;
            int hx = 0, hy = 0;
            // The flag lets the first number in whatever its value, so an image whose numbers are
            // all -inf still reports where the first of them stands.
            bool any = false;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (!std::isnan(a.at(x, y)) && (!any || a.at(x, y) > hi))
                        hi = a.at(x, y), hx = x, hy = y, any = true;

            float v = 0;
            // The positions start at -1, which is no valid index, so a call that did not write
            // them would fail the comparison.
            int32_t x = -1, y = -1;
            ASSERT_EQ(zyliMinIndx_32f_C1R(a.ptr(), a.step(), a.roi(), &v, &x, &y), StatusOk) << what;
            // The minimum may come back as a zero of either sign, while the maximum below must
            // have the exact bits of the pixel at its position.
            EXPECT_TRUE(sameBits(v, lo) || v == lo) << what << " min " << v << " want " << lo;
            EXPECT_EQ(x, lx) << what << " min";
            EXPECT_EQ(y, ly) << what << " min";
            ASSERT_EQ(zyliMaxIndx_32f_C1R(a.ptr(), a.step(), a.roi(), &v, &x, &y), StatusOk) << what;
            EXPECT_TRUE(sameBits(v, a.at(hx, hy))) << what << " max " << v << " want " << a.at(hx, hy);
            EXPECT_EQ(x, hx) << what << " max";
            EXPECT_EQ(y, hy) << what << " max";
        }
}

// NaN placements every float minimum and maximum, with or without
// positions, passes over: at a row's start (the first pixel, the start of
// every row, the rows that hold the extremes), in its middle (16 and 8
// columns after the maximum, its own vector lanes), at its end, whole rows
// and all but one pixel. Each channel reports the extreme of its numbers
// at its first occurrence; an image wholly NaN reports the first pixel's
// NaN at (0, 0).
struct NaNPlacement {
    const char* name;
    // Decides by pixel, not by channel, which elements become NaN; width and height let a
    // placement follow the image's edges.
    std::function<bool(int x, int y, int w, int h)> nan;
};

const std::vector<NaNPlacement>& nanPlacements()
{
    // Built at the first call and shared afterwards. Some placements cover the planted extremes:
    // the row-end one hides the -100 at w - 2. Expected values therefore have to be searched for
    // and cannot be assumed to be 100 and -100.
    static const std::vector<NaNPlacement> p = {
        {"first pixel", [](int x, int y, int, int) { return x == 0 && y == 0; }},
        {"every row's start", [](int x, int, int, int) { return x == 0; }},
        {"after the maximum", [](int x, int y, int, int) { return y == 2 && (x == 17 || x == 9 || x == 33); }},
        {"middle of every row", [](int x, int, int w, int) { return x == w / 2 || x == w / 2 + 1; }},
        {"every row's end", [](int x, int, int w, int) { return x >= w - 3; }},
        {"whole rows", [](int, int y, int, int) { return y == 0 || y == 3; }},
        {"all but the last pixel", [](int x, int y, int w, int h) { return x != w - 1 || y != h - 1; }},
        {"everywhere", [](int, int, int, int) { return true; }},
    };
    return p;
}

// Numbers in -50..50 with 100 at (1, 2) and -100 at (w - 2, 1) in every
// channel, then the placement's NaN in every element of its pixels.
void fillWithNaN(Img& a, const NaNPlacement& p)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    a.fill([&](int x, int y, int c) {
        // Tested first so that a placement overrides the planted extremes. The channel term in the
        // last formula makes channels differ; for a 37 by 4 image with only the last pixel left,
        // channel 0 is (252 + 39) % 101 - 50 = 39.
        if (p.nan(x, y, a.width(), a.height()))
            return nan;
        if (x == 1 && y == 2)
            return 100.0f;
        if (x == a.width() - 2 && y == 1)
            return -100.0f;
        return float((x * 7 + y * 13 + c * 5) % 101 - 50);
    });
}

// The extreme of channel c's numbers at its first occurrence, or the first
// pixel's NaN at (0, 0).
struct Found {
    float v;
    int x, y;
};
Found numericExtreme(const Img& a, int c, bool isMin)
{
    // Starting from the first pixel gives the right answer for a channel of NaN alone: nothing
    // replaces it, and its bits and position (0, 0) are returned.
    Found f{a.at(0, 0, c), 0, 0};
    bool any = false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const float v = a.at(x, y, c);
            // The flag is needed because a comparison with the NaN in f.v would be false and keep
            // the first number out.
            if (!std::isnan(v) && (!any || (isMin ? v < f.v : v > f.v)))
                f = {v, x, y}, any = true;
        }
    return f;
}

TEST(ImageMinMax, NaNIsPassedOver)
{
    // Both widths exceed 33, so the NaN at column 33 exists, and 70 also reaches the 64-pixel loop
    // of the one-channel model. Four rows are enough for the planted rows 1 and 2 and the NaN row
    // 3.
    for (const RoiSize roi : {RoiSize{37, 4}, RoiSize{70, 4}})
        for (const NaNPlacement& p : nanPlacements()) {
            for (const ExtCall& f : extCalls<float>()) {
                Img a(roi.width, roi.height, f.stored, 4);
                fillWithNaN(a, p);
                const std::string what = f.name + " " + sizeName(roi) + ", NaN " + p.name;
                ResultArray<float> mn(f.reported), mx(f.reported);
                ASSERT_EQ(f.f(a.ptr(), a.step(), roi, mn.data(), mx.data()), StatusOk) << what;
                for (int c = 0; c < f.reported; ++c) {
                    if (f.kind != Kind::Max) {
                        // A plain search suffices here, because the data has no infinities and no
                        // negative zeros and so the order of the folds cannot show.
                        EXPECT_TRUE(sameBits(mn[c], numericExtreme(a, c, true).v)) << what << " min " << show(mn[c]);
                    }
                    if (f.kind != Kind::Min) {
                        EXPECT_TRUE(sameBits(mx[c], numericExtreme(a, c, false).v)) << what << " max " << show(mx[c]);
                    }
                }
            }
            for (const IndxCall& f : indxCalls<float>()) {
                Img a(roi.width, roi.height, f.stored, 4);
                fillWithNaN(a, p);
                const std::string what = f.name + " " + sizeName(roi) + ", NaN " + p.name;
                ResultArray<float> v(f.reported);
                ResultArray<int32_t> x(f.reported), y(f.reported);
                ASSERT_EQ(f.f(a.ptr(), a.step(), roi, v.data(), x.data(), y.data()), StatusOk) << what;
                for (int c = 0; c < f.reported; ++c) {
                    const Found want = numericExtreme(a, c, f.isMin);
                    EXPECT_TRUE(sameBits(v[c], want.v)) << what << " channel " << c << ": " << show(v[c]);
                    EXPECT_EQ(x[c], want.x) << what << " channel " << c;
                    EXPECT_EQ(y[c], want.y) << what << " channel " << c;
                }
            }
        }
    // A row of NaN above numbers that are all the infinity a walk starts
    // from: the first of them, in the second row.
    const float inf = std::numeric_limits<float>::infinity();
    // The fill depends on the direction: +inf for a minimum, -inf for a maximum. A search that
    // waits for a strict improvement on that start value would find nothing and give row 0 instead
    // of row 1.
    for (const IndxCall& f : indxCalls<float>()) {
        Img a(9, 3, f.stored, 4);
        a.fill([&](int, int y, int) { return y == 0 ? std::numeric_limits<float>::quiet_NaN() : f.isMin ? inf : -inf; });
        ResultArray<float> v(f.reported);
        ResultArray<int32_t> x(f.reported), y(f.reported);
        ASSERT_EQ(f.f(a.ptr(), a.step(), a.roi(), v.data(), x.data(), y.data()), StatusOk) << f.name;
        for (int c = 0; c < f.reported; ++c) {
            EXPECT_EQ(v[c], f.isMin ? inf : -inf) << f.name;
            EXPECT_EQ(x[c], 0) << f.name;
            EXPECT_EQ(y[c], 1) << f.name;
        }
    }
}

TEST(ImageMinMaxIndx, ArgumentChecks)
{
    checkIndxArguments<uint8_t>();
    checkIndxArguments<uint16_t>();
    checkIndxArguments<int16_t>();
    checkIndxArguments<float>();
}

#ifdef ZYL_HAVE_OPENCV
// cv::minMaxLoc reports the first occurrence in row order, as we do.
template <class T>
void checkMinMaxLoc()
{
    // Keeps OpenCV to one thread for the comparison.
    cv::setNumThreads(1);
    for (const RoiSize roi : {RoiSize{131, 37}, RoiSize{8, 5}}) {
        GuardedImage<T> a(roi.width, roi.height, 1, 4);
        std::mt19937 g(5);
        // Fifty distinct values over 131 * 37 = 4847 pixels make ties certain, so the positions
        // test the first-occurrence rule. Signed types and float run from -25 to 24, unsigned ones
        // from 0 to 49.
        a.fill([&](int, int, int) { return T(int(g() % 50) - (std::is_unsigned_v<T> ? 0 : 25)); });
        double lo = 0, hi = 0;
        cv::Point pl, ph;
        cv::minMaxLoc(cvView(a), &lo, &hi, &pl, &ph);
        T mn, mx, bmin, bmax;
        int32_t x0, y0, x1, y1;
        const std::vector<IndxCall> calls = indxCalls<T>();
        // Index 0 is the one-channel minimum and index 4 the one-channel maximum of the table;
        // reordering the layout macros would break these picks.
        ASSERT_EQ(calls[0].f(a.ptr(), a.step(), roi, &mn, &x0, &y0), StatusOk);
        ASSERT_EQ(calls[4].f(a.ptr(), a.step(), roi, &mx, &x1, &y1), StatusOk);
        // OpenCV returns doubles, which hold every value of the four pixel types exactly, so plain
        // equality is right.
        EXPECT_EQ(double(mn), lo);
        EXPECT_EQ(double(mx), hi);
        EXPECT_EQ(x0, pl.x);
        EXPECT_EQ(y0, pl.y);
        EXPECT_EQ(x1, ph.x);
        EXPECT_EQ(y1, ph.y);
        // Entry 8 is the one-channel export giving both extremes; it must agree with OpenCV on the
        // same image.
        ASSERT_EQ(extCalls<T>()[8].f(a.ptr(), a.step(), roi, &bmin, &bmax), StatusOk);
        EXPECT_EQ(double(bmin), lo);
        EXPECT_EQ(double(bmax), hi);
    }
}

TEST(ImageMinMax, AgreesWithOpenCVMinMaxLoc)
{
    checkMinMaxLoc<uint8_t>();
    checkMinMaxLoc<uint16_t>();
    checkMinMaxLoc<int16_t>();
    checkMinMaxLoc<float>();
}
#endif

} // namespace
