// Constant tables of the inverse error-function kernels, as bit patterns.
// Built by tools/tablegen/erfinv_tables.cpp into vmath/erfinv/erfinv_tables.cpp;
// each table's rule (or fit and its error target) stands beside it there.
#pragma once

#include <cstdint>

// ---- single precision: polynomials in the position inside 1/8 or 1/16 of a binade -----------
// of d = 1 - |x| (erfinv), the folded argument (erfcinv: negated, behind zero
// entries) or 2 min(p, 1 - p) (the normal quantile).
extern const uint32_t ErfInvTable_32f_A21[192][4];
extern const uint32_t ErfInvTable_32f_A24[192][8];
extern const uint32_t ErfInvTable_32f_A11[384][2];
extern const uint32_t ErfcInvTable_32f_A21[200][4];
extern const uint32_t ErfcInvTable_32f_A24[200][8];
extern const uint32_t ErfcInvTable_32f_A11[400][2];
extern const uint32_t CdfNormInvTable_32f_A21[184][4];
extern const uint32_t CdfNormInvTable_32f_A24[184][8];
extern const uint32_t CdfNormInvTable_32f_A11[368][2];

// ---- double precision ------------------------------------------------------------------------
// Taylor nodes of erfinv: {y0, e0} (A50), {packed 59-bit y0, e0} (A53).
extern const uint64_t ErfInvTable_64f_A50[5505][2];
extern const uint64_t ErfInvTable_64f_A53[11009][2];
// Cubics {c3, c2, c1, c0} by sixteenth of a binade of d = 1 - |x|.
extern const uint64_t ErfInvTable_64f_A26[849][4];
// Quarter-binade polynomials of degree 11 ({c0..c11}) and 14 ({L0, L1, c2..c14, H0, H1}),
// sixteenth-binade cubics ({c0..c3}).
extern const uint64_t ErfcInvTable_64f_A50[216][12];
extern const uint64_t ErfcInvTable_64f_A53[216][17];
extern const uint64_t ErfcInvTable_64f_A26[864][4];
extern const uint64_t CdfNormInvTable_64f_A50[208][12];
extern const uint64_t CdfNormInvTable_64f_A53[208][17];
extern const uint64_t CdfNormInvTable_64f_A26[832][4];

// ---- the scalar routines' far tails ----------------------------------------------------------
struct VmErfcInvTailTable {
    double reciprocal[32]; // 1 / midpoints of the sixteenths of [1, 2) and [2, 4)
    double negLog[16];     // -ln reciprocal[i]
    double sqrtScale[32];  // sqrt(1 / reciprocal[j])
};
extern const VmErfcInvTailTable ErfcInvTailTable_32f;

// Double-double tail: reciprocals at 21 bits, their logarithms and root factors as pairs.
extern const double ErfInvRecipTable_64f[512];
extern const double ErfInvLogTable_64f[256][2];
extern const double ErfInvRootTable_64f[512][2];

// A rational function in double-double coefficients: numerator and denominator pairs (the
// denominator's constant 1), and the 2^27 + 1 splits of both top coefficients' heads.
template <int N>
struct VmErfInvRational {
    double num[N][2];
    double den[N][2];
    double numSplit[2];
    double denSplit[2];
};
using VmErfInvMiddleSet = VmErfInvRational<11>; // p0..p10, q0..q10 in d = c^2 - 0.765625
using VmErfInvTailSet = VmErfInvRational<12>;   // g0..g11, h0..h11 in t = sqrt(-ln m)
extern const VmErfInvMiddleSet ErfInvMiddleCoeffs_64f;
extern const VmErfInvTailSet ErfInvTailCoeffs_64f[2]; // near (m >= 2^-53), far
