// Constant tables of the logarithm kernels. The reduction tables are built by
// tools/tablegen/log_tables.cpp into vmath/log/tables.cpp; the fitted
// polynomial rows live beside the kernels that use them.
#pragma once

#include <cstdint>

// Natural logarithm of 64f: -ln c_k, and the same split at 2^-40 (rows hi, lo).
extern const double ownVmLnTable_64f[8];
extern const double ownVmLnTable_64f_A53[2][8];

// Natural logarithm of 32f, reciprocal scheme: rows Tr_hi, Tr_lo, Tm_hi, Tm_lo.
extern const float ownVmLnTable_32f_A24[4][16];

// Complex natural logarithm of 32fc: {A, B, r}.
extern const float ownVmLnTable_32fc[65][3];

// Shared by the double-precision table logarithms: {r, hi, lo}, and the
// arctangent breakpoints {hi, lo}.
extern const double ownVmLnRcpTable_64f[65][3];
extern const double ownVmAtan2Table_64f[114][2];

// Decimal logarithm of 32f: {hi, lo} by R, and the routine's {T0, T1, T2}.
extern const float ownVmLog10Table_32f_A24[129][2];
extern const float ownVmLog10RcpTable_32f[65][3];

// Decimal logarithm of 64f: by R - 512, {hi, lo} by R - 222, the routine's {a, b, c}.
extern const double ownVmLog10Table_64f[513];
extern const double ownVmLog10Table_64f_A53[223][2];
extern const double ownVmLog10RcpTable_64f[65][3];

// Shifted logarithm: {a, b} by R - 128 and the routine's {r, Lh, Ll} (32f);
// by R - 512, and {hi, lo} by R - 512 (64f).
extern const float ownVmLog1pTable_32f_A24[129][2];
extern const float ownVmLog1pRcpTable_32f[65][3];
extern const double ownVmLog1pTable_64f[513];
extern const double ownVmLog1pTable_64f_A53[513][2];

// Complex natural logarithm of 64fc: the fast slot's {ln(1 + k/256),
// 1/(1 + k/256)}, and the extended-precision table of the scalar routine.
extern const double ownVmLnTable_64fc_A26[257][2];

struct VmLnExtRow {
    float rho;     // reciprocal of the interval's midpoint, 11 significant bits
    double tauHi;  // -ln rho: a multiple of 2^-48
    double tauLo;  // and the rest
};
extern const VmLnExtRow ownVmLnExtTable_64fc[256];
