// Constant tables of the error-function kernels, as bit patterns: two words
// an entry (32-bit words for single precision, 64-bit for double). Built by
// tools/tablegen/erf_tables.cpp into vmath/erf/erf_tables.cpp; each table's
// rule stands beside it there.
#pragma once

#include <cstdint>

// erf: {erf r, (2/sqrt pi) e^(-r^2)} by node (A21: r = j/128; 64f: j/128);
// A24 / A53 pack erf r as a head and a tail count, and scale e^(-r^2).
extern const uint32_t ErfTable_32f_A21[504][2];
extern const uint32_t ErfTable_32f_A24[1008][2];
extern const uint64_t ErfTable_64f[768][2];
extern const uint64_t ErfTable_64f_A53[768][2];

// Normal distribution: the upper tail Q and the density phi at the grid
// points, scaled by 2^48 / 2^64 (32f) and 2^128 (64f); A24 / A53 pack the
// head, a tail count and the density in two words.
extern const uint32_t CdfNormTable_32f_A21[908][2];
extern const uint32_t CdfNormTable_32f_A11[455][2];
extern const uint32_t CdfNormTable_32f_A24[908][2];
extern const uint64_t CdfNormTable_64f_A50[4928][2];
extern const uint64_t CdfNormTable_64f_A26[2465][2];
extern const uint64_t CdfNormTable_64f_A53[4928][2];

// Complementary error function: {2^s erfc r, 2^s (2/sqrt pi) e^(-r^2)},
// s = 48 (A21, A11) or 64 (A24, packed).
extern const uint32_t ErfcTable_32f_A21[645][2];
extern const uint32_t ErfcTable_32f_A11[323][2];
extern const uint32_t ErfcTable_32f_A24[644][2];
