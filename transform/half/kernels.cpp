// The dedicated half-precision kernels by name: each is the engine
// (transform/half/engine.cpp) with the plan of its length. The plans list
// the radices in the order of the passes; every length starts with a
// radix-4 pass, so that the partial sums of a constant input stay even
// integers and a constant 1 gives exactly n in X[0].
#include "transform/half/engine.h"

#include <cstdint>

namespace {

// Turns a transform length into a pass plan and hands it to ownsHalfDft, either through functions
// fixed to one length or through a lookup at run time. The template wrappers pick the plan by
// length and check at compile time that it exists; the named functions only bind a length and a
// direction, -1 for forward and 1 for inverse. Mixed lengths are reached through a table of
// function pointers that front.cpp searches, powers of two by direct calls. Results are unscaled
// unless a scaling step follows on dst. The only shared state is constant tables, so the code here
// needs no setup call.
constexpr HalfPlan kPlans[] = {
    {4, 1, {4}},
    {8, 2, {4, 2}},
    {12, 2, {4, 3}},
    {16, 2, {4, 4}},
    {24, 3, {4, 2, 3}},
    {32, 3, {4, 4, 2}},
    {36, 3, {4, 3, 3}},
    {48, 3, {4, 4, 3}},
    {60, 3, {4, 3, 5}},
    {64, 3, {4, 4, 4}},
    {72, 4, {4, 2, 3, 3}},
    {96, 4, {4, 4, 2, 3}},
    {108, 4, {4, 3, 3, 3}},
    {120, 4, {4, 2, 3, 5}},
    {128, 4, {4, 4, 4, 2}},
    {144, 4, {4, 4, 3, 3}},
    {180, 4, {4, 3, 3, 5}},
    {192, 4, {4, 4, 4, 3}},
    {216, 5, {4, 2, 3, 3, 3}},
    {240, 4, {4, 4, 3, 5}},
    {256, 4, {4, 4, 4, 4}},
    {288, 5, {4, 4, 2, 3, 3}},
    {300, 4, {4, 3, 5, 5}},
    {324, 5, {4, 3, 3, 3, 3}},
    {360, 5, {4, 2, 3, 3, 5}},
    {384, 5, {4, 4, 4, 2, 3}},
    {432, 5, {4, 4, 3, 3, 3}},
    {480, 5, {4, 4, 2, 3, 5}},
    {512, 5, {4, 4, 4, 4, 2}},
    {540, 5, {4, 3, 3, 3, 5}},
    {576, 5, {4, 4, 4, 3, 3}},
    {600, 5, {4, 2, 3, 5, 5}},
    {648, 6, {4, 2, 3, 3, 3, 3}},
    {720, 5, {4, 4, 3, 3, 5}},
    {768, 5, {4, 4, 4, 4, 3}},
    {864, 6, {4, 4, 2, 3, 3, 3}},
    {900, 5, {4, 3, 3, 5, 5}},
    {960, 5, {4, 4, 4, 3, 5}},
    {972, 6, {4, 3, 3, 3, 3, 3}},
    {1024, 5, {4, 4, 4, 4, 4}},
    {1080, 6, {4, 2, 3, 3, 3, 5}},
    {1152, 6, {4, 4, 4, 2, 3, 3}},
    {1200, 5, {4, 4, 3, 5, 5}},
    {1296, 6, {4, 4, 3, 3, 3, 3}},
    {1440, 6, {4, 4, 2, 3, 3, 5}},
    {1500, 5, {4, 3, 5, 5, 5}},
    {1536, 6, {4, 4, 4, 4, 2, 3}},
    {1620, 6, {4, 3, 3, 3, 3, 5}},
    {1728, 6, {4, 4, 4, 3, 3, 3}},
    {1800, 6, {4, 2, 3, 3, 5, 5}},
    {1920, 6, {4, 4, 4, 2, 3, 5}},
    {1944, 7, {4, 2, 3, 3, 3, 3, 3}},
    {2048, 6, {4, 4, 4, 4, 4, 2}},
    {2160, 6, {4, 4, 3, 3, 3, 5}},
    {2304, 6, {4, 4, 4, 4, 3, 3}},
    {2400, 6, {4, 4, 2, 3, 5, 5}},
    {2592, 7, {4, 4, 2, 3, 3, 3, 3}},
    {2700, 6, {4, 3, 3, 3, 5, 5}},
    {2880, 6, {4, 4, 4, 3, 3, 5}},
    {2916, 7, {4, 3, 3, 3, 3, 3, 3}},
    {3000, 6, {4, 2, 3, 5, 5, 5}},
    {3072, 6, {4, 4, 4, 4, 4, 3}},
    {3240, 7, {4, 2, 3, 3, 3, 3, 5}},
    {4096, 6, {4, 4, 4, 4, 4, 4}},
};

// Finds the plan by a linear search that can run at compile time. It returns a reference into
// kPlans, not a copy, so the result stays valid for the whole run.
template <int32_t N>
constexpr const HalfPlan& planOf()
{
    // Only the length is compared, so each length must appear once; a second row with the same n
    // would never be reached.
    for (const HalfPlan& p : kPlans)
        if (p.n == N)
            return p;
    // Reached when no row matches. The row for length 4 is then returned, so a caller must compare
    // its n with N: planOf<20>() yields n = 4, which is how halfKernel notices the miss.
    return kPlans[0];
}

// Runs the unscaled transform of length N. Dir is the sign of the exponent, the same convention
// that direct in front.cpp uses when it passes 1 for the inverse and -1 otherwise.
template <int32_t N, int Dir>
void halfKernel(const Zyl16fc* src, Zyl16fc* dst)
{
    // Needed because planOf falls back to the first row instead of failing. Without it, a length
    // missing from kPlans would compile and run a 4-point transform.
    static_assert(planOf<N>().n == N, "no plan of this length");
    ownsHalfDft(planOf<N>(), src, dst, Dir);
}

// Transforms first and scales dst in place afterwards. The factor is a binary16 bit pattern, not
// an integer: for N = 16 a factor of 1/16 is 0x2C00, and a constant input of 1 gives 16 in X[0],
// then 1 after scaling.
template <int32_t N, int Dir>
void halfKernelScaled(const Zyl16fc* src, Zyl16fc* dst, uint16_t scale)
{
    halfKernel<N, Dir>(src, dst);
    // The unscaled sums already sit in dst as binary16 at this point, so they have to fit before
    // the factor is applied. With N = 64, a constant 1000 sums to 64000 and fits below the largest
    // finite value, 65504, while a constant 1024 sums to 65536 and does not.
    ownsHalfScale(dst, N, scale);
}

} // namespace

// Run-time counterpart of planOf, covering mixed lengths and powers of two alike. The pointer
// refers to the constant table and must not be freed.
const HalfPlan* ownsHalfPlanOf(int32_t n)
{
    for (const HalfPlan& p : kPlans)
        if (p.n == n)
            return &p;
    // Zero, negative and unlisted lengths such as 20 end here. The direct transforms in front.cpp
    // turn this null into StatusBadSize, even when they go on to sum by definition rather than use
    // the plan.
    return nullptr;
}

// Answers from the same lookup that dftCompute uses to fetch the kernel. The size, init and
// compute steps of the DFT therefore agree on the form of the spec for a given length; if they
// differed, a spec holding only the header could reach the converting path, which needs the inner
// spec.
bool ownsHalfIsDftLength(int32_t n)
{
    return ownsHalfDftEntryOf(n) != nullptr;
}

// Searches the mixed lengths only. A power of two such as 1024 has a plan but no entry, so it
// returns null here although ownsHalfPlanOf finds it, and a DFT spec of that length takes the
// converting path.
const HalfDftEntry* ownsHalfDftEntryOf(int32_t n)
{
    for (const HalfDftEntry& e : ownsHalfDftEntries)
        if (e.n == n)
            return &e;
    return nullptr;
}

// ---- mixed lengths ---------------------------------------------------------------------------

void ownsDftFwd_L12_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    // The pattern for all the mixed-length functions below: a plain function whose address can go
    // into ownsHalfDftEntries, with length and direction fixed as template arguments. Here 12 =
    // 4*3 makes two passes.
    halfKernel<12, -1>(src, dst);
}

// The inverse is unscaled too, so a forward and inverse pair multiplies the input by 12, apart
// from rounding, unless the caller scales. dftCompute does that after the kernel, according to the
// flags in the spec.
void ownsDftInv_L12_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<12, 1>(src, dst);
}

void ownsDftFwd_L24_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    // 24 = 4*2*3: the power of two in it is 8, which fours alone cannot make, so one radix-2 pass
    // follows the radix-4 pass.
    halfKernel<24, -1>(src, dst);
}

void ownsDftInv_L24_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<24, 1>(src, dst);
}

void ownsDftFwd_L36_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<36, -1>(src, dst);
}

void ownsDftInv_L36_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<36, 1>(src, dst);
}

void ownsDftFwd_L48_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<48, -1>(src, dst);
}

void ownsDftInv_L48_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<48, 1>(src, dst);
}

void ownsDftFwd_L60_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    // 60 = 4*3*5 is the shortest length here that needs a radix-5 pass, which comes last.
    halfKernel<60, -1>(src, dst);
}

void ownsDftInv_L60_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<60, 1>(src, dst);
}

void ownsDftFwd_L72_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<72, -1>(src, dst);
}

void ownsDftInv_L72_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<72, 1>(src, dst);
}

void ownsDftFwd_L96_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<96, -1>(src, dst);
}

void ownsDftInv_L96_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<96, 1>(src, dst);
}

void ownsDftFwd_L108_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<108, -1>(src, dst);
}

void ownsDftInv_L108_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<108, 1>(src, dst);
}

void ownsDftFwd_L120_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<120, -1>(src, dst);
}

void ownsDftInv_L120_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<120, 1>(src, dst);
}

void ownsDftFwd_L144_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<144, -1>(src, dst);
}

void ownsDftInv_L144_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<144, 1>(src, dst);
}

void ownsDftFwd_L180_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<180, -1>(src, dst);
}

void ownsDftInv_L180_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<180, 1>(src, dst);
}

void ownsDftFwd_L192_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<192, -1>(src, dst);
}

void ownsDftInv_L192_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<192, 1>(src, dst);
}

void ownsDftFwd_L216_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<216, -1>(src, dst);
}

void ownsDftInv_L216_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<216, 1>(src, dst);
}

void ownsDftFwd_L240_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<240, -1>(src, dst);
}

void ownsDftInv_L240_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<240, 1>(src, dst);
}

void ownsDftFwd_L288_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<288, -1>(src, dst);
}

void ownsDftInv_L288_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<288, 1>(src, dst);
}

void ownsDftFwd_L300_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    // 300 = 4*3*5*5 needs four passes, as many as 256 does with fours alone; the number of passes
    // follows the factors, not the size.
    halfKernel<300, -1>(src, dst);
}

void ownsDftInv_L300_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<300, 1>(src, dst);
}

void ownsDftFwd_L324_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<324, -1>(src, dst);
}

void ownsDftInv_L324_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<324, 1>(src, dst);
}

void ownsDftFwd_L360_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<360, -1>(src, dst);
}

void ownsDftInv_L360_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<360, 1>(src, dst);
}

void ownsDftFwd_L384_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<384, -1>(src, dst);
}

void ownsDftInv_L384_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<384, 1>(src, dst);
}

void ownsDftFwd_L432_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<432, -1>(src, dst);
}

void ownsDftInv_L432_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<432, 1>(src, dst);
}

void ownsDftFwd_L480_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<480, -1>(src, dst);
}

void ownsDftInv_L480_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<480, 1>(src, dst);
}

void ownsDftFwd_L540_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<540, -1>(src, dst);
}

void ownsDftInv_L540_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<540, 1>(src, dst);
}

void ownsDftFwd_L576_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<576, -1>(src, dst);
}

void ownsDftInv_L576_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<576, 1>(src, dst);
}

void ownsDftFwd_L600_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<600, -1>(src, dst);
}

void ownsDftInv_L600_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<600, 1>(src, dst);
}

void ownsDftFwd_L648_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<648, -1>(src, dst);
}

void ownsDftInv_L648_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<648, 1>(src, dst);
}

void ownsDftFwd_L720_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<720, -1>(src, dst);
}

void ownsDftInv_L720_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<720, 1>(src, dst);
}

void ownsDftFwd_L768_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<768, -1>(src, dst);
}

void ownsDftInv_L768_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<768, 1>(src, dst);
}

void ownsDftFwd_L864_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<864, -1>(src, dst);
}

void ownsDftInv_L864_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<864, 1>(src, dst);
}

void ownsDftFwd_L900_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<900, -1>(src, dst);
}

void ownsDftInv_L900_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<900, 1>(src, dst);
}

void ownsDftFwd_L960_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<960, -1>(src, dst);
}

void ownsDftInv_L960_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<960, 1>(src, dst);
}

void ownsDftFwd_L972_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<972, -1>(src, dst);
}

void ownsDftInv_L972_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<972, 1>(src, dst);
}

// No function for 1024 stands between 972 and 1080, since powers of two are served by the FFT
// functions further down.
void ownsDftFwd_L1080_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<1080, -1>(src, dst);
}

void ownsDftInv_L1080_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<1080, 1>(src, dst);
}

void ownsDftFwd_L1152_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<1152, -1>(src, dst);
}

void ownsDftInv_L1152_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<1152, 1>(src, dst);
}

void ownsDftFwd_L1200_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<1200, -1>(src, dst);
}

void ownsDftInv_L1200_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<1200, 1>(src, dst);
}

void ownsDftFwd_L1296_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<1296, -1>(src, dst);
}

void ownsDftInv_L1296_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<1296, 1>(src, dst);
}

void ownsDftFwd_L1440_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<1440, -1>(src, dst);
}

void ownsDftInv_L1440_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<1440, 1>(src, dst);
}

void ownsDftFwd_L1500_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<1500, -1>(src, dst);
}

void ownsDftInv_L1500_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<1500, 1>(src, dst);
}

void ownsDftFwd_L1536_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<1536, -1>(src, dst);
}

void ownsDftInv_L1536_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<1536, 1>(src, dst);
}

void ownsDftFwd_L1620_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<1620, -1>(src, dst);
}

void ownsDftInv_L1620_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<1620, 1>(src, dst);
}

void ownsDftFwd_L1728_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<1728, -1>(src, dst);
}

void ownsDftInv_L1728_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<1728, 1>(src, dst);
}

void ownsDftFwd_L1800_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<1800, -1>(src, dst);
}

void ownsDftInv_L1800_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<1800, 1>(src, dst);
}

void ownsDftFwd_L1920_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<1920, -1>(src, dst);
}

void ownsDftInv_L1920_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<1920, 1>(src, dst);
}

void ownsDftFwd_L1944_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    // 1944 = 4*2*3*3*3*3*3 takes seven passes, the most in kPlans; 2592, 2916 and 3240 take seven
    // as well. Code that keeps per-pass data must allow for this count.
    halfKernel<1944, -1>(src, dst);
}

void ownsDftInv_L1944_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<1944, 1>(src, dst);
}

void ownsDftFwd_L2160_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<2160, -1>(src, dst);
}

void ownsDftInv_L2160_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<2160, 1>(src, dst);
}

void ownsDftFwd_L2304_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<2304, -1>(src, dst);
}

void ownsDftInv_L2304_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<2304, 1>(src, dst);
}

void ownsDftFwd_L2400_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<2400, -1>(src, dst);
}

void ownsDftInv_L2400_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<2400, 1>(src, dst);
}

void ownsDftFwd_L2592_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<2592, -1>(src, dst);
}

void ownsDftInv_L2592_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<2592, 1>(src, dst);
}

void ownsDftFwd_L2700_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<2700, -1>(src, dst);
}

void ownsDftInv_L2700_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<2700, 1>(src, dst);
}

void ownsDftFwd_L2880_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<2880, -1>(src, dst);
}

void ownsDftInv_L2880_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<2880, 1>(src, dst);
}

void ownsDftFwd_L2916_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<2916, -1>(src, dst);
}

void ownsDftInv_L2916_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<2916, 1>(src, dst);
}

void ownsDftFwd_L3000_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<3000, -1>(src, dst);
}

void ownsDftInv_L3000_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<3000, 1>(src, dst);
}

void ownsDftFwd_L3072_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    // 3072 = 4*4*4*4*4*3 needs only six passes, fewer than the shorter 2916, because most of its
    // factors are fours.
    halfKernel<3072, -1>(src, dst);
}

void ownsDftInv_L3072_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<3072, 1>(src, dst);
}

void ownsDftFwd_L3240_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<3240, -1>(src, dst);
}

void ownsDftInv_L3240_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<3240, 1>(src, dst);
}

// One entry for each plan that is not a power of two: 64 plans less the 11 powers from 4 to 4096
// leave 53. The bound is written out, so a new length needs a plan, two functions, an entry here
// and a larger bound, also in the declaration. Too large a bound would leave zeroed entries at the
// end, with length 0 and null function pointers, and a lookup of 0 would match them.
const HalfDftEntry ownsHalfDftEntries[53] = {
    {12, &ownsDftFwd_L12_16fc, &ownsDftInv_L12_16fc},
    {24, &ownsDftFwd_L24_16fc, &ownsDftInv_L24_16fc},
    {36, &ownsDftFwd_L36_16fc, &ownsDftInv_L36_16fc},
    {48, &ownsDftFwd_L48_16fc, &ownsDftInv_L48_16fc},
    {60, &ownsDftFwd_L60_16fc, &ownsDftInv_L60_16fc},
    {72, &ownsDftFwd_L72_16fc, &ownsDftInv_L72_16fc},
    {96, &ownsDftFwd_L96_16fc, &ownsDftInv_L96_16fc},
    {108, &ownsDftFwd_L108_16fc, &ownsDftInv_L108_16fc},
    {120, &ownsDftFwd_L120_16fc, &ownsDftInv_L120_16fc},
    {144, &ownsDftFwd_L144_16fc, &ownsDftInv_L144_16fc},
    {180, &ownsDftFwd_L180_16fc, &ownsDftInv_L180_16fc},
    {192, &ownsDftFwd_L192_16fc, &ownsDftInv_L192_16fc},
    {216, &ownsDftFwd_L216_16fc, &ownsDftInv_L216_16fc},
    {240, &ownsDftFwd_L240_16fc, &ownsDftInv_L240_16fc},
    {288, &ownsDftFwd_L288_16fc, &ownsDftInv_L288_16fc},
    {300, &ownsDftFwd_L300_16fc, &ownsDftInv_L300_16fc},
    {324, &ownsDftFwd_L324_16fc, &ownsDftInv_L324_16fc},
    {360, &ownsDftFwd_L360_16fc, &ownsDftInv_L360_16fc},
    {384, &ownsDftFwd_L384_16fc, &ownsDftInv_L384_16fc},
    {432, &ownsDftFwd_L432_16fc, &ownsDftInv_L432_16fc},
    {480, &ownsDftFwd_L480_16fc, &ownsDftInv_L480_16fc},
    {540, &ownsDftFwd_L540_16fc, &ownsDftInv_L540_16fc},
    {576, &ownsDftFwd_L576_16fc, &ownsDftInv_L576_16fc},
    {600, &ownsDftFwd_L600_16fc, &ownsDftInv_L600_16fc},
    {648, &ownsDftFwd_L648_16fc, &ownsDftInv_L648_16fc},
    {720, &ownsDftFwd_L720_16fc, &ownsDftInv_L720_16fc},
    {768, &ownsDftFwd_L768_16fc, &ownsDftInv_L768_16fc},
    {864, &ownsDftFwd_L864_16fc, &ownsDftInv_L864_16fc},
    {900, &ownsDftFwd_L900_16fc, &ownsDftInv_L900_16fc},
    {960, &ownsDftFwd_L960_16fc, &ownsDftInv_L960_16fc},
    {972, &ownsDftFwd_L972_16fc, &ownsDftInv_L972_16fc},
    {1080, &ownsDftFwd_L1080_16fc, &ownsDftInv_L1080_16fc},
    {1152, &ownsDftFwd_L1152_16fc, &ownsDftInv_L1152_16fc},
    {1200, &ownsDftFwd_L1200_16fc, &ownsDftInv_L1200_16fc},
    {1296, &ownsDftFwd_L1296_16fc, &ownsDftInv_L1296_16fc},
    {1440, &ownsDftFwd_L1440_16fc, &ownsDftInv_L1440_16fc},
    {1500, &ownsDftFwd_L1500_16fc, &ownsDftInv_L1500_16fc},
    {1536, &ownsDftFwd_L1536_16fc, &ownsDftInv_L1536_16fc},
    {1620, &ownsDftFwd_L1620_16fc, &ownsDftInv_L1620_16fc},
    {1728, &ownsDftFwd_L1728_16fc, &ownsDftInv_L1728_16fc},
    {1800, &ownsDftFwd_L1800_16fc, &ownsDftInv_L1800_16fc},
    {1920, &ownsDftFwd_L1920_16fc, &ownsDftInv_L1920_16fc},
    {1944, &ownsDftFwd_L1944_16fc, &ownsDftInv_L1944_16fc},
    {2160, &ownsDftFwd_L2160_16fc, &ownsDftInv_L2160_16fc},
    {2304, &ownsDftFwd_L2304_16fc, &ownsDftInv_L2304_16fc},
    {2400, &ownsDftFwd_L2400_16fc, &ownsDftInv_L2400_16fc},
    {2592, &ownsDftFwd_L2592_16fc, &ownsDftInv_L2592_16fc},
    {2700, &ownsDftFwd_L2700_16fc, &ownsDftInv_L2700_16fc},
    {2880, &ownsDftFwd_L2880_16fc, &ownsDftInv_L2880_16fc},
    {2916, &ownsDftFwd_L2916_16fc, &ownsDftInv_L2916_16fc},
    {3000, &ownsDftFwd_L3000_16fc, &ownsDftInv_L3000_16fc},
    {3072, &ownsDftFwd_L3072_16fc, &ownsDftInv_L3072_16fc},
    {3240, &ownsDftFwd_L3240_16fc, &ownsDftInv_L3240_16fc},
};

// ---- powers of two -------------------------------------------------------------------------

void ownsFftFwd_N4_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    // fftCompute reaches the lengths 4 to 64 through arrays indexed by order - 2, so this one,
    // order 2, is element 0.
    halfKernel<4, -1>(src, dst);
}

// The scaled variants have their own signature with a trailing factor and sit in separate arrays
// in fftCompute. They always multiply, so the choice between scaled and unscaled is made by the
// caller.
void ownsFftFwdScale_N4_16fc(const Zyl16fc* src, Zyl16fc* dst, uint16_t scale)
{
    halfKernelScaled<4, -1>(src, dst, scale);
}

void ownsFftInv_N4_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<4, 1>(src, dst);
}

void ownsFftInvScale_N4_16fc(const Zyl16fc* src, Zyl16fc* dst, uint16_t scale)
{
    halfKernelScaled<4, 1>(src, dst, scale);
}

void ownsFftFwd_N8_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    // Order 3, 8 = 4*2: the shortest power of two with a radix-2 pass. Every odd order ends with
    // one, as 32, 128, 512 and 2048 do.
    halfKernel<8, -1>(src, dst);
}

void ownsFftFwdScale_N8_16fc(const Zyl16fc* src, Zyl16fc* dst, uint16_t scale)
{
    halfKernelScaled<8, -1>(src, dst, scale);
}

void ownsFftInv_N8_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<8, 1>(src, dst);
}

void ownsFftInvScale_N8_16fc(const Zyl16fc* src, Zyl16fc* dst, uint16_t scale)
{
    halfKernelScaled<8, 1>(src, dst, scale);
}

void ownsFftFwd_N16_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<16, -1>(src, dst);
}

void ownsFftFwdScale_N16_16fc(const Zyl16fc* src, Zyl16fc* dst, uint16_t scale)
{
    halfKernelScaled<16, -1>(src, dst, scale);
}

void ownsFftInv_N16_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<16, 1>(src, dst);
}

void ownsFftInvScale_N16_16fc(const Zyl16fc* src, Zyl16fc* dst, uint16_t scale)
{
    halfKernelScaled<16, 1>(src, dst, scale);
}

void ownsFftFwd_N32_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<32, -1>(src, dst);
}

void ownsFftFwdScale_N32_16fc(const Zyl16fc* src, Zyl16fc* dst, uint16_t scale)
{
    halfKernelScaled<32, -1>(src, dst, scale);
}

void ownsFftInv_N32_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<32, 1>(src, dst);
}

void ownsFftInvScale_N32_16fc(const Zyl16fc* src, Zyl16fc* dst, uint16_t scale)
{
    halfKernelScaled<32, 1>(src, dst, scale);
}

void ownsFftFwd_N64_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    // Order 6 is the last element, index 4, of the arrays in fftCompute. Longer transforms use the
    // two other calling forms below.
    halfKernel<64, -1>(src, dst);
}

void ownsFftFwdScale_N64_16fc(const Zyl16fc* src, Zyl16fc* dst, uint16_t scale)
{
    halfKernelScaled<64, -1>(src, dst, scale);
}

void ownsFftInv_N64_16fc(const Zyl16fc* src, Zyl16fc* dst)
{
    halfKernel<64, 1>(src, dst);
}

void ownsFftInvScale_N64_16fc(const Zyl16fc* src, Zyl16fc* dst, uint16_t scale)
{
    halfKernelScaled<64, 1>(src, dst, scale);
}

// Length 128 has a single function per direction for both cases, with a flag in place of a second
// variant. Any nonzero value of scaled applies the factor.
void ownsFftFwd_N128_16fc(const Zyl16fc* src, Zyl16fc* dst, int32_t scaled, uint16_t scale)
{
    halfKernel<128, -1>(src, dst);
    // When the flag is 0 the factor is not read, so the 0x3C00 (1.0) that fftCompute passes in
    // that case has no effect on the result.
    if (scaled)
        ownsHalfScale(dst, 128, scale);
}

void ownsFftInv_N128_16fc(const Zyl16fc* src, Zyl16fc* dst, int32_t scaled, uint16_t scale)
{
    halfKernel<128, 1>(src, dst);
    if (scaled)
        ownsHalfScale(dst, 128, scale);
}

// Takes the length at run time and leaves scaling to the caller. fftCompute uses it for orders 8
// to 12, that is n from 256 to 4096.
void ownsFftFwdPow2_16fc(const Zyl16fc* src, Zyl16fc* dst, int32_t n)
{
    // The lookup result is dereferenced at once, so n must be a length in kPlans. The caller's
    // range of orders ensures this: 1 << 8 to 1 << 12 are all listed. Widening that range requires
    // new plans first.
    ownsHalfDft(*ownsHalfPlanOf(n), src, dst, -1);
}

// Same precondition on n as the forward form; only the sign handed to the engine differs.
void ownsFftInvPow2_16fc(const Zyl16fc* src, Zyl16fc* dst, int32_t n)
{
    ownsHalfDft(*ownsHalfPlanOf(n), src, dst, 1);
}
