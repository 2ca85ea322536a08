// Constant tables of the power kernels. Every entry follows a rule (the
// comment above each table in pow_tables.inc); tools/tablegen/pow_tables.cpp
// computes them with MPFR and checks the rows the kernels' documentation
// quotes. Two tables are shared with the logarithms, whose generator builds
// them by the same rules.
#pragma once

#include "vmath/log/log_tables.h"
#include "vmath/root/root_tables.h"

#include <bit>
#include <cstdint>

// Constants by their encodings.
constexpr float vmPowF(uint32_t b) { return std::bit_cast<float>(b); }
constexpr double vmPowD(uint64_t b) { return std::bit_cast<double>(b); }

struct VmPowPair_32f {
    float hi;
    float lo;
};

struct VmPowPair_64f {
    double hi;
    double lo;
};

#include "vmath/pow/pow_tables.inc"

// The natural-log table of the single-precision power, {A, B, r}: r =
// round(16384/(64 + i))/256, A = -ln r cut toward zero to a multiple of
// 2^-14, B the rest; the complex logarithm's table by the same rule.
inline constexpr const float (&vmPowLnTable_32f)[65][3] = ownVmLnTable_32fc;
// Entry R - 512: ln(512/R) for R <= 724 (-0 for R = 512), ln(1024/R) above;
// the shifted logarithm's table by the same rule.
inline constexpr const double (&vmPowLnTable_64f)[513] = ownVmLog1pTable_64f;
// 64/(65 + 2j) to the nearest, negated: the two-thirds and three-halves
// powers reduce with c_j - m by the cube root's tables.
inline constexpr const float (&vmPowRcpNeg_32f)[32] = vmCbrtSpecialRcpTable_32f;
inline constexpr const double (&vmPowRcpNeg_64f)[32] = vmCbrtRcpTable_64f;

// The two exponential tables differ in entry 0 and stay apart.
static_assert(vmPowExpTableOne_64f[0] == 1.0 && vmPowExpTableF_64f[0] < 1.0);
static_assert(vmPowExpTableF_64f[1242] == vmPowExpTableOne_64f[1242]);
