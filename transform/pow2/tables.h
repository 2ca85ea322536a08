// The tables of the power-of-two plans: quarter-wave sine tables, the
// bit-reversal table, the twiddle layouts of the mid and big kernels and the
// large-order layout (tile tables, block twiddles, column twiddles). Every
// twiddle is a signed copy of one sine-table entry; no value is computed by
// a recurrence. Builders return the first free address after what they
// reserve; the size rules reserve what the builders write.
#pragma once

#include "transform/pow2/plan.h"

#include <cstdint>

// Round up to a multiple of 64 (bytes or addresses).
constexpr int64_t ownsRound64(int64_t x)
{
    return (x + 63) & ~int64_t(63);
}
template <class P>
inline P* ownsAlign64(P* p)
{
    return reinterpret_cast<P*>((reinterpret_cast<uintptr_t>(p) + 63) & ~uintptr_t(63));
}

// sin(2 pi k / 2^order), k = 0 .. 2^order / 4, at dst; the first 64-byte
// boundary after it is returned. Orders up to 10 copy the static table.
float* ownsFftSinTable_32f(int32_t order, float* dst);
double* ownsFftSinTable_64f(int32_t order, double* dst);

// n/4 entries 2 rev_(order-2)(k) and a zero terminator (nothing below order 2).
int32_t* ownsFftBitRevTable(int32_t order, int32_t* dst);

// The mid layouts (single orders 8 to 16, double 7 to 15) and the big layouts
// (single 15 to 18, double 14 to 17), read from a sine table of the given
// order (at least the table's order). Each returns dst plus its reservation
// (8n single, 16n double bytes), rounded up to 64.
float* ownsFftTwiddleInit_32fc(int32_t order, const float* sin, int32_t sinOrder, float* dst);
float* ownsFftTwiddleInitBig_32fc(int32_t order, const float* sin, int32_t sinOrder, float* dst);
double* ownsFftTwiddleInit_64fc(int32_t order, const double* sin, int32_t sinOrder, double* dst);
double* ownsFftTwiddleInitBig_64fc(int32_t order, const double* sin, int32_t sinOrder, double* dst);

// The pair list of the in-tile bit reversal of a tile of 2^b elements.
int32_t* ownsFftBitRevSwapList(int32_t b, int32_t* dst);
// 2^(order-2c) tile offsets rev_(order-2c)(h) << c, then the swap list of a
// 2c-bit tile; returns the 64-byte boundary after them.
int32_t* ownsFftLargeBitRevTables(int32_t order, int32_t c, int32_t* dst);

// Row bits of the large layouts by order: single 4 for orders 19-22 and 8
// above; double 4 for 18-21 and 8 above.
constexpr int ownsFftLargeRowBits32(int order)
{
    return order <= 22 ? 4 : 8;
}
constexpr int ownsFftLargeRowBits64(int order)
{
    return order <= 21 ? 4 : 8;
}
// Orders at and above which a row of the large layout is split once more.
constexpr int kFftLargeRecurse32 = 19;
constexpr int kFftLargeRecurse64 = 18;

// Large layouts (single orders 19 to 27, double 18 to 26): sizes of the
// tables alone, and the builders, which set the plan's table references and
// work bytes.
void ownsFftLargeSizes_32fc(int32_t order, int64_t* spec, int64_t* init, int64_t* work);
void ownsFftLargeSizes_64fc(int32_t order, int64_t* spec, int64_t* init, int64_t* work);
void ownsFftLargeInit_32fc(DftPlanPow2* plan, int32_t order, const float* sin, int32_t sinOrder, uint8_t* dst);
void ownsFftLargeInit_64fc(DftPlanPow2* plan, int32_t order, const double* sin, int32_t sinOrder, uint8_t* dst);
