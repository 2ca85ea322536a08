// The any-length plan: the record the engine builds in the transform spec
// memory for every complex DFT whose length is not a power of two (and for
// the chirp-z path's convolution length, which may be one), its size and
// build functions, the factor search, the factor plans of both storage
// kinds, the base and factor tables, and the chirp-z set-up.
//
// At build time the length is classified once: a small-length kernel
// (n <= 16), an inner power-of-two plan, a factor (mixed-radix) plan, the
// direct DFT (n <= 50, double 75) or the chirp-z path (up to 67,108,863,
// double 33,554,431); the computes (transform/anylen/driver.h) take the
// path the plan recorded.
#pragma once

#include "transform/pow2/plan.h"

#include "zylbase.h"

#include <cstdint>

// Plan kinds.
enum : int32_t {
    DftPlanKindAny32fc = 13,
    DftPlanKindAnyC32f = 14,
    DftPlanKindAnyR32f = 15,
    DftPlanKindAny64fc = 16,
    DftPlanKindAnyC64f = 17,
    DftPlanKindAnyR64f = 18,
};

// One factor of a factor plan. Records 0 .. lastStage are the twiddle
// stages (stage 0 runs last and writes the destination); the entry after
// them holds the last factor, the radix of the first pass, which the
// computes apply first to the permuted input.
struct DftFactorStage {
    int32_t radix;       // r_i
    int32_t remaining;   // m_i = n / (r_0 ... r_i): the sub-length stage i combines
    int32_t stride;      // l_i = r_0 ... r_(i-1)
    int32_t blockFactor; // the sub-transforms of length r_i m_i one block of the stage loop holds
    const void* factorTable; // the root table of an odd radix of 14 (interleaved: 15) or more
    const void* stageTable;  // the stage's twiddle table
};
static_assert(sizeof(DftFactorStage) == 32, "factor records take 32 bytes");

constexpr int kDftMaxFactors = 20;

struct DftPlanAny {
    int32_t kind;
    int32_t length;
    int32_t forwardScaled;
    int32_t inverseScaled;
    float scale32;  // single-precision kinds: 1/n or 1/sqrt(n), 0 for flag 8
    int32_t hint;
    double scale64; // double-precision kinds
    int32_t workBytes; // work buffer the computes need (before aligning it to 64); 0 for none
    int32_t pow2;      // 1: the computes run the inner power-of-two plan
    int32_t realLayout; // set by the real-data plans of odd length only
    int32_t convLength; // chirp-z convolution length M
    const void* directTable; // the factor table of radix n of the direct DFT
    const void* realTables[2];
    const void* chirp;       // n entries e^(-pi i k^2/n)
    const void* chirpFilter; // M entries: the transformed wrapped conjugate chirp, times 1/M
    DftPlanPow2* pow2Plan;
    DftPlanAny* chirpPlan;   // interleaved plan of length M
    int32_t factored;
    int32_t lastStage;       // number of factors minus 2
    const int32_t* permutation;
    DftFactorStage factors[kDftMaxFactors + 1];
};

// The header's reservation in the size accounting.
constexpr int64_t kDftPlanAnyHeaderBytes = 832;
static_assert(sizeof(DftPlanAny) <= kDftPlanAnyHeaderBytes, "the any-length plan header fits its reservation");

// Longest lengths of the plans, of the direct DFT and of the chirp-z path.
constexpr int32_t kDftMaxLength32 = 134217727;
constexpr int32_t kDftMaxLength64 = 67108863;
constexpr int32_t kDftDirectMax32 = 50;
constexpr int32_t kDftDirectMax64 = 75;
constexpr int32_t kDftChirpMax32 = 67108863;
constexpr int32_t kDftChirpMax64 = 33554431;

// ---- size and build functions of the complex kinds --------------------------------------------
// (n, FftNormFlag, hint, spec bytes, init bytes, work bytes), each a multiple
// of 64; after a failure past the header, 896, 0 and 0 beside the status.
StatusCode ownsDftPlanAnyGetSize_32fc(int32_t n, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                                      int32_t* work);
StatusCode ownsDftPlanAnyGetSize_C_32f(int32_t n, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                                       int32_t* work);
StatusCode ownsDftPlanAnyGetSize_64fc(int32_t n, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                                      int32_t* work);
StatusCode ownsDftPlanAnyGetSize_C_64f(int32_t n, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                                       int32_t* work);
// (n, flag, hint, plan memory of the reported spec size, 64-byte aligned,
// init buffer)
StatusCode ownsDftPlanAnyInit_32fc(int32_t n, int32_t flag, int32_t hint, uint8_t* plan, uint8_t* init);
StatusCode ownsDftPlanAnyInit_C_32f(int32_t n, int32_t flag, int32_t hint, uint8_t* plan, uint8_t* init);
StatusCode ownsDftPlanAnyInit_64fc(int32_t n, int32_t flag, int32_t hint, uint8_t* plan, uint8_t* init);
StatusCode ownsDftPlanAnyInit_C_64f(int32_t n, int32_t flag, int32_t hint, uint8_t* plan, uint8_t* init);

// ---- factor search ------------------------------------------------------------------------------
// The factor list of n in the plan record (kind set): the preset table for
// the interleaved kinds (and even real lengths), else the general rule. 1
// when a list was stored (factors' radices and lastStage), 0 when the
// length has none. The list is the one the builders then reorder; a list
// holding a radix no pass serves is refused (0).
int32_t ownsDftFactorSearch_32f(DftPlanAny* plan, int32_t n);
int32_t ownsDftFactorSearch_64f(DftPlanAny* plan, int32_t n);

// ---- tables -------------------------------------------------------------------------------------
// (8n + 63) and (16n + 63) rounded down to a multiple of 64.
int64_t ownsAlignedSize_32fc(int64_t n);
int64_t ownsAlignedSize_64fc(int64_t n);
// Bytes of the factor table of radix r.
int64_t ownsDftFactorTableSize_32f(int32_t r);
int64_t ownsDftFactorTableSize_64f(int32_t r);
// N entries e^(-2 pi i k/N) at the first 64-byte boundary of buf; returns
// the address after them.
Zyl32fc* ownsDftTwiddleTable_32fc(int32_t N, uint8_t* buf);
Zyl64fc* ownsDftTwiddleTable_64fc(int32_t N, uint8_t* buf);
// The factor table of radix r from a base table of length N (a multiple of
// r) at the first 64-byte boundary of dst; returns the address after it.
uint8_t* ownsDftGatherTwiddles_32fc(int32_t r, const Zyl32fc* base, int32_t N, uint8_t* dst);
uint8_t* ownsDftGatherTwiddles_64fc(int32_t r, const Zyl64fc* base, int32_t N, uint8_t* dst);

// The factor table as the kernels read it: the r roots, split (r cosines,
// then r negated sines), 2r int32 indices 2 (i mod r), then the r x r
// matrix of e^(-2 pi i jk/r) by rows, each row its r cosines and then its
// r negated sines.
template <class T>
struct DftFactorTableView {
    const T* cs;
    const T* sn;
    const int32_t* index;
    const T* matrix;
};
template <class T>
inline DftFactorTableView<T> ownsDftFactorTableView(const void* table, int32_t r)
{
    const T* t = static_cast<const T*>(table);
    return {t, t + r, reinterpret_cast<const int32_t*>(t + 2 * r), t + 2 * r + (2 * r * 4 + sizeof(T) - 1) / sizeof(T)};
}

// The convolution length of the chirp-z path for n.
int32_t ownsDftChirpLength(int32_t n);

// The chirp c[k] = t2[k^2 mod 2n], k < n, from the table t2 of the 2n roots
// e^(-pi i k/n). The index is carried from k to k + 1 by adding 2k + 1, in
// 64 bits, so no k^2 is ever formed.
template <class C>
inline void ownsDftChirpFromRoots(const C* t2, int64_t n, C* chirp)
{
    const int64_t twoN = 2 * n;
    int64_t idx = 0;
    for (int64_t k = 0; k < n; ++k) {
        chirp[k] = t2[idx];
        idx += 2 * k + 1;
        if (idx >= twoN)
            idx -= twoN;
    }
}
