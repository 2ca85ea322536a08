// The dedicated half-precision transforms: one engine for every length.
//
// A length's plan is its list of radices (2, 3, 4 and 5), read as the levels
// of a mixed-radix transform. The engine runs the plan as a sequence of
// self-sorting (Stockham) passes, decimation in frequency, so that input and
// output are in natural order and no reordering pass is needed; each pass is
// one butterfly of its radix over the whole vector, then the twiddles
// W_N^(p u s) of that pass. Everything is computed in half precision, one
// rounding per operation (transform/half/arith.h); twiddles are the nearest
// binary16 pairs (cos t, -sin t) of the forward angles, their conjugates for
// the inverse, and a twiddle of exponent 0 is no multiplication at all, so an
// impulse at 0 gives exactly 1 + 0i. The inverse mirrors the forward
// transform operation for operation (every quarter turn and every imaginary
// part of a constant flips), so it equals conj(forward(conj(x))).
//
// Kernels read all n values before writing any (the passes ping-pong between
// the destination and a stack buffer), so source and destination may
// overlap; they touch exactly n values of each.
#pragma once

#include "zylsignal.h"

#include <cstdint>

// Radix list of one length: product of radix[0..count-1] is n.
struct HalfPlan {
    int32_t n;
    int32_t count;
    int8_t radix[12];
};

// Longest length a plan may have (the stack buffers are sized by it).
inline constexpr int32_t kHalfMaxLength = 4096;

// The unscaled transform of plan p; dir -1 forward, +1 inverse.
void ownsHalfDft(const HalfPlan& p, const Zyl16fc* src, Zyl16fc* dst, int dir);

// dst[i] *= scale for 2n half values, one rounding each.
void ownsHalfScale(Zyl16fc* dst, int32_t n, uint16_t scale);

// The plan of length n among the dedicated lengths (the 53 mixed lengths, and
// the powers of two 4 .. 4096), null for any other length.
const HalfPlan* ownsHalfPlanOf(int32_t n);
// The mixed lengths alone: true for the 53 lengths of the DFT kernels.
bool ownsHalfIsDftLength(int32_t n);

// ---- named kernels -------------------------------------------------------
// Per-length DFT kernels (unscaled): the engine with that length's plan.
using HalfDftKernel = void (*)(const Zyl16fc* src, Zyl16fc* dst);
// Table of the 53 lengths: forward and inverse entries by length.
struct HalfDftEntry {
    int32_t n;
    HalfDftKernel fwd, inv;
};
extern const HalfDftEntry ownsHalfDftEntries[53];
// The entry of length n, or null.
const HalfDftEntry* ownsHalfDftEntryOf(int32_t n);

void ownsDftFwd_L12_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L12_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L24_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L24_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L36_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L36_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L48_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L48_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L60_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L60_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L72_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L72_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L96_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L96_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L108_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L108_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L120_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L120_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L144_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L144_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L180_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L180_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L192_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L192_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L216_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L216_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L240_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L240_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L288_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L288_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L300_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L300_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L324_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L324_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L360_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L360_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L384_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L384_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L432_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L432_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L480_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L480_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L540_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L540_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L576_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L576_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L600_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L600_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L648_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L648_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L720_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L720_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L768_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L768_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L864_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L864_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L900_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L900_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L960_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L960_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L972_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L972_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L1080_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L1080_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L1152_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L1152_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L1200_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L1200_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L1296_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L1296_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L1440_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L1440_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L1500_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L1500_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L1536_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L1536_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L1620_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L1620_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L1728_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L1728_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L1800_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L1800_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L1920_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L1920_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L1944_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L1944_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L2160_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L2160_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L2304_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L2304_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L2400_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L2400_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L2592_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L2592_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L2700_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L2700_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L2880_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L2880_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L2916_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L2916_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L3000_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L3000_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L3072_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L3072_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftFwd_L3240_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsDftInv_L3240_16fc(const Zyl16fc* src, Zyl16fc* dst);

// Power-of-two kernels: 4 .. 64 unscaled and scaled (by a binary16 scale,
// one rounding per value), 128 with a scaled switch, 256 .. 4096 general.
void ownsFftFwd_N4_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsFftInv_N4_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsFftFwdScale_N4_16fc(const Zyl16fc* src, Zyl16fc* dst, uint16_t scale);
void ownsFftInvScale_N4_16fc(const Zyl16fc* src, Zyl16fc* dst, uint16_t scale);
void ownsFftFwd_N8_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsFftInv_N8_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsFftFwdScale_N8_16fc(const Zyl16fc* src, Zyl16fc* dst, uint16_t scale);
void ownsFftInvScale_N8_16fc(const Zyl16fc* src, Zyl16fc* dst, uint16_t scale);
void ownsFftFwd_N16_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsFftInv_N16_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsFftFwdScale_N16_16fc(const Zyl16fc* src, Zyl16fc* dst, uint16_t scale);
void ownsFftInvScale_N16_16fc(const Zyl16fc* src, Zyl16fc* dst, uint16_t scale);
void ownsFftFwd_N32_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsFftInv_N32_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsFftFwdScale_N32_16fc(const Zyl16fc* src, Zyl16fc* dst, uint16_t scale);
void ownsFftInvScale_N32_16fc(const Zyl16fc* src, Zyl16fc* dst, uint16_t scale);
void ownsFftFwd_N64_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsFftInv_N64_16fc(const Zyl16fc* src, Zyl16fc* dst);
void ownsFftFwdScale_N64_16fc(const Zyl16fc* src, Zyl16fc* dst, uint16_t scale);
void ownsFftInvScale_N64_16fc(const Zyl16fc* src, Zyl16fc* dst, uint16_t scale);
void ownsFftFwd_N128_16fc(const Zyl16fc* src, Zyl16fc* dst, int32_t scaled, uint16_t scale);
void ownsFftInv_N128_16fc(const Zyl16fc* src, Zyl16fc* dst, int32_t scaled, uint16_t scale);
// n a power of two from 256 to 4096.
void ownsFftFwdPow2_16fc(const Zyl16fc* src, Zyl16fc* dst, int32_t n);
void ownsFftInvPow2_16fc(const Zyl16fc* src, Zyl16fc* dst, int32_t n);
