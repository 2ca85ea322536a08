// The second interface's any-length back end: the size, build and compute
// entries of its any-length specs, the chirp-z path with its complex
// multiplies, and the radix-6 inverse twiddle pass of its grouped twiddle
// layout.
//
// The spec is the first engine's any-length plan record, header for header
// (same kind 13, same field list, same 832-byte reservation): one layout, so
// a spec of either interface is what the other expects and the two cannot
// mistake one another's specs. The plan rules (preset table, factor rules,
// tables), the factor-plan drivers, the direct DFT and the small-length
// kernels are the first engine's; what is this interface's own is the
// classification and checks of its entries, the chirp-z path and its
// multiplies.
#pragma once

#include "transform/anylen/plan.h"
#include "transform/engine/commit.h"
#include "transform/pow2/kernels.h"

#include "zylbase.h"

#include <cstdint>

using AltDftSpec_32fc = DftPlanAny;

// ---- entries --------------------------------------------------------------------------------
// (length, FftNormFlag, hint, spec bytes, init bytes, work bytes): the spec
// size includes 64 bytes of slack, init and work 64 whenever they are not 0;
// after a failure past the arguments 896, 0, 0 (or 896, the root table's
// init bytes, 0) beside the status. Sizes are summed in 64 bits; one above
// 2^31 - 1 gives StatusBadSize with all three 0.
StatusCode ownFftAltDftGetSize_32fc(int32_t length, int32_t flag, int32_t hint, int32_t* specBytes,
                                    int32_t* initBytes, int32_t* workBytes);
// Builds the spec at a 64-byte aligned address of the reported size, with
// an init buffer of the reported size (any alignment). The kind is written
// last: a spec whose Init failed is refused by every compute.
StatusCode ownFftAltDftInit_32fc(int32_t length, int32_t flag, int32_t hint, AltDftSpec_32fc* spec,
                                 uint8_t* initBuffer);
// (source, destination, spec, work buffer of the reported size, any
// alignment); in place allowed.
StatusCode ownFftAltDftFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, const AltDftSpec_32fc* spec, uint8_t* work);
StatusCode ownFftAltDftInv_32fc(const Zyl32fc* src, Zyl32fc* dst, const AltDftSpec_32fc* spec, uint8_t* work);

// The configuration row's any-length family, with the engine's types:
// ownFftAltDftGetSize_32fc is its size function as it stands.
StatusCode ownFftAltDftInitRow_32fc(int32_t length, int32_t flag, int32_t hint, uint8_t* plan, uint8_t* init);
StatusCode ownFftAltDftFwdRow_32fc(const void* src, void* dst, const void* plan, uint8_t* work);
StatusCode ownFftAltDftInvRow_32fc(const void* src, void* dst, const void* plan, uint8_t* work);

// Small lengths: rows inverse scaled, inverse, forward scaled, forward; entry
// n - 1 for length n (the first engine's table).
extern const FftCodelet32fc (&AltDftCodeletTable)[4][16];

// ---- mixed-radix drivers ---------------------------------------------------------------------
// Unscaled; work 64-byte aligned, the spec's work bytes.
void ownFftAltMixedFwd_32fc(const AltDftSpec_32fc* spec, const Zyl32fc* src, Zyl32fc* dst, uint8_t* work);
void ownFftAltMixedInv_32fc(const AltDftSpec_32fc* spec, const Zyl32fc* src, Zyl32fc* dst, uint8_t* work);

// ---- chirp-z path ---------------------------------------------------------------------------
// Sizes of the path's part of a spec of length n (its tables, the inner
// spec of the convolution length), in 64 bits.
StatusCode ownFftAltChirpGetSize(int32_t n, int64_t* specPart, int64_t* initPart, int64_t* workPart);
// The chirp table, the filter and the inner spec from specMemory (64-byte
// aligned), temporaries from initCursor; records the convolution length,
// the pointers and the work bytes in spec.
StatusCode ownFftAltChirpInit(AltDftSpec_32fc* spec, int32_t n, uint8_t* specMemory, uint8_t* initCursor);
// The forward transform (direction +1) or the inverse one (-1: the forward
// result with entries 1 .. n-1 reversed), unscaled; work 64-byte aligned.
StatusCode ownFftAltChirp_32fc(const AltDftSpec_32fc* spec, const Zyl32fc* src, Zyl32fc* dst, int32_t n,
                               int32_t direction, Zyl32fc* work);
// dst[k] = conj(src[k]); n zero elements. StatusNullPointer, then
// StatusBadSize for n < 1.
StatusCode ownFftAltConj_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t n);
StatusCode ownFftAltZero_32fc(Zyl32fc* dst, int32_t n);
// dst[k] = src1[k] * src2[k]; srcDst[k] = src[k] * srcDst[k]. Product
// re = fma(ar, br, -(ai bi)), im = fma(ar, bi, ai br). StatusNullPointer
// (pointers in argument order), then StatusBadSize for len < 1; dst may be
// either source.
StatusCode ownFftAltChirpMulA_32fc(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len);
StatusCode ownFftAltChirpMulB_32fc(const Zyl32fc* src, Zyl32fc* srcDst, int32_t len);

// ---- radix kernels --------------------------------------------------------------------------
// The inverse radix-6 twiddle pass over blocks of 6 count values: input k of
// butterfly q at k count + q, multiplied by conj(T(q, k)) of the grouped
// table (per group of 8 butterflies five lines of 8 factors, T(q, k) at
// 40 (q / 8) + 8 (k - 1) + q mod 8), then the length-6 inverse butterfly in
// place of its inputs; src may equal dst.
void ownFftAltRadix6TwiddleInv_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                    const Zyl32fc* twiddles);

// ---- radix passes --------------------------------------------------------------------------
// Interleaved in, interleaved out; no status, no checks. First pass of
// radix r: dst[j r count + p r + k] = sum_m src[perm[j] + p stride +
// m count stride] e^(-+2 pi i mk/r) for blocks j, positions p < count
// (perm a permutation of 0 .. blocks-1 when blocks >= stride; not read for
// one block of stride 1). Twiddle pass of radix r, in place at
// b r count + q count + k, the inputs j >= 1 times the grouped table's
// factor w(k, j) (forward) or its conjugate (inverse); src may equal dst.
// The generic passes: one block; the first pass without permutation, the
// roots from the radix table; the twiddle pass from the row layout (w(k, j)
// at k r + j); radices 2 .. 16 or odd up to 151, others write nothing.
void ownFftAltRadix3FirstFwd_32fc(const Zyl32fc* src, int32_t stride, Zyl32fc* dst, int32_t count, int32_t blocks,
                                 const int32_t* perm);
void ownFftAltRadix5FirstFwd_32fc(const Zyl32fc* src, int32_t stride, Zyl32fc* dst, int32_t count, int32_t blocks,
                                 const int32_t* perm);
void ownFftAltRadix6FirstFwd_32fc(const Zyl32fc* src, int32_t stride, Zyl32fc* dst, int32_t count, int32_t blocks,
                                 const int32_t* perm);
void ownFftAltRadix7FirstFwd_32fc(const Zyl32fc* src, int32_t stride, Zyl32fc* dst, int32_t count, int32_t blocks,
                                 const int32_t* perm);
void ownFftAltRadix8FirstFwd_32fc(const Zyl32fc* src, int32_t stride, Zyl32fc* dst, int32_t count, int32_t blocks,
                                 const int32_t* perm);
void ownFftAltRadix9FirstFwd_32fc(const Zyl32fc* src, int32_t stride, Zyl32fc* dst, int32_t count, int32_t blocks,
                                 const int32_t* perm);
void ownFftAltRadix11FirstFwd_32fc(const Zyl32fc* src, int32_t stride, Zyl32fc* dst, int32_t count, int32_t blocks,
                                 const int32_t* perm);
void ownFftAltRadix12FirstFwd_32fc(const Zyl32fc* src, int32_t stride, Zyl32fc* dst, int32_t count, int32_t blocks,
                                 const int32_t* perm);
void ownFftAltRadix13FirstFwd_32fc(const Zyl32fc* src, int32_t stride, Zyl32fc* dst, int32_t count, int32_t blocks,
                                 const int32_t* perm);
void ownFftAltRadix14FirstFwd_32fc(const Zyl32fc* src, int32_t stride, Zyl32fc* dst, int32_t count, int32_t blocks,
                                 const int32_t* perm);
void ownFftAltRadix16FirstFwd_32fc(const Zyl32fc* src, int32_t stride, Zyl32fc* dst, int32_t count, int32_t blocks,
                                 const int32_t* perm);
void ownFftAltRadix2TwiddleFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix3TwiddleFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix4TwiddleFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix5TwiddleFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix6TwiddleFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix7TwiddleFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix8TwiddleFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix9TwiddleFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix10TwiddleFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix11TwiddleFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix12TwiddleFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix13TwiddleFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix14TwiddleFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix15TwiddleFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix16TwiddleFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadixAnyFirstFwd_32fc(const Zyl32fc* src, int32_t stride, Zyl32fc* dst, int32_t radix, int32_t count,
                                  const void* table);
void ownFftAltRadixAnyTwiddleFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t radix, int32_t count,
                                    const void* table, const Zyl32fc* twiddles, float* work);
void ownFftAltRadix3FirstInv_32fc(const Zyl32fc* src, int32_t stride, Zyl32fc* dst, int32_t count, int32_t blocks,
                                 const int32_t* perm);
void ownFftAltRadix5FirstInv_32fc(const Zyl32fc* src, int32_t stride, Zyl32fc* dst, int32_t count, int32_t blocks,
                                 const int32_t* perm);
void ownFftAltRadix6FirstInv_32fc(const Zyl32fc* src, int32_t stride, Zyl32fc* dst, int32_t count, int32_t blocks,
                                 const int32_t* perm);
void ownFftAltRadix7FirstInv_32fc(const Zyl32fc* src, int32_t stride, Zyl32fc* dst, int32_t count, int32_t blocks,
                                 const int32_t* perm);
void ownFftAltRadix8FirstInv_32fc(const Zyl32fc* src, int32_t stride, Zyl32fc* dst, int32_t count, int32_t blocks,
                                 const int32_t* perm);
void ownFftAltRadix9FirstInv_32fc(const Zyl32fc* src, int32_t stride, Zyl32fc* dst, int32_t count, int32_t blocks,
                                 const int32_t* perm);
void ownFftAltRadix11FirstInv_32fc(const Zyl32fc* src, int32_t stride, Zyl32fc* dst, int32_t count, int32_t blocks,
                                 const int32_t* perm);
void ownFftAltRadix12FirstInv_32fc(const Zyl32fc* src, int32_t stride, Zyl32fc* dst, int32_t count, int32_t blocks,
                                 const int32_t* perm);
void ownFftAltRadix13FirstInv_32fc(const Zyl32fc* src, int32_t stride, Zyl32fc* dst, int32_t count, int32_t blocks,
                                 const int32_t* perm);
void ownFftAltRadix14FirstInv_32fc(const Zyl32fc* src, int32_t stride, Zyl32fc* dst, int32_t count, int32_t blocks,
                                 const int32_t* perm);
void ownFftAltRadix16FirstInv_32fc(const Zyl32fc* src, int32_t stride, Zyl32fc* dst, int32_t count, int32_t blocks,
                                 const int32_t* perm);
void ownFftAltRadix2TwiddleInv_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix3TwiddleInv_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix4TwiddleInv_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix5TwiddleInv_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix7TwiddleInv_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix8TwiddleInv_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix9TwiddleInv_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix10TwiddleInv_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix11TwiddleInv_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix12TwiddleInv_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix13TwiddleInv_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix14TwiddleInv_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix15TwiddleInv_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadix16TwiddleInv_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                   const Zyl32fc* twiddles);
void ownFftAltRadixAnyFirstInv_32fc(const Zyl32fc* src, int32_t stride, Zyl32fc* dst, int32_t radix, int32_t count,
                                  const void* table);
void ownFftAltRadixAnyTwiddleInv_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t radix, int32_t count,
                                    const void* table, const Zyl32fc* twiddles, float* work);
// Blocked twins of the drivers: the sub-transform of stage depth of
// src[t s_depth] into dst[0 .. r_depth c_depth - 1]; scratch unused.
void ownFftAltMixedBlockFwd_32fc(const AltDftSpec_32fc* spec, const Zyl32fc* src, Zyl32fc* dst, int32_t depth,
                                 uint8_t* scratch);
void ownFftAltMixedBlockInv_32fc(const AltDftSpec_32fc* spec, const Zyl32fc* src, Zyl32fc* dst, int32_t depth,
                                 uint8_t* scratch);
// Whether the drivers run the passes above for a factor spec (every radix
// of its plan served); otherwise they run the first engine's factor driver.
bool ownFftAltMixedServed(const AltDftSpec_32fc* spec);

// ---- tables ---------------------------------------------------------------------------------
// cos x and sin x of the tables (the library's scalar routines of every
// double).
double ownFftAltCos_64f(double x);
double ownFftAltSin_64f(double x);
// N entries e^(-2 pi i k/N) at buf rounded up to 64 (entries 0 .. N/8, N/4
// or N/2 computed, by N mod 4, the rest exact signed copies); returns that
// address plus 8 N. The first engine's base table, entry for entry.
Zyl32fc* ownFftAltRootTable_32fc(int32_t N, uint8_t* buf);
// The radix table of r at dst rounded up to 64: the r roots root[k N/r],
// the 2r float offsets 0, 2, .., 2r - 2 twice, the r x r matrix
// e^(-2 pi i jk/r) by rows (angle (2 pi (jk)) (1/r) in double); returns the
// address after its 8 r (r + 2) bytes.
uint8_t* ownFftAltRadixTable_32fc(int32_t r, const Zyl32fc* root, int32_t N, uint8_t* dst);
// (8 r (r + 2) + 63) rounded down to a multiple of 64.
int32_t ownFftAltRadixTableSize(int32_t r);
// The twiddle table of a stage of radix r, count c, span s at dst (64-byte
// aligned): entry (j, k) = root[j k s] of a root table of r c s entries.
// r <= 16: the grouped layout, r ceil(c/8) lines of 64 bytes, (j, k) at
// byte 64 ((j / 8)(r - 1) + k - 1) + 8 (j mod 8), the other slots zero;
// r > 16: c rows of r entries. Returns the bytes it takes.
int64_t ownFftAltStageTable_32fc(int32_t r, int32_t c, int64_t s, const Zyl32fc* root, uint8_t* dst);
// The work buffer an inner power-of-two spec needs: its work bytes plus 64,
// or 0; StatusNullPointer, StatusBadContext for a spec of another kind.
StatusCode ownFftAltPow2WorkSize(const DftPlanPow2* inner, int32_t* out);
