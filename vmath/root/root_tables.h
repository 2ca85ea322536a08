// Constant tables of the root kernels. Every entry follows a rule (the
// comment above each table in root_tables.inc); the generator in
// tools/tablegen/root_tables.cpp computes them with MPFR and checks the rows the
// kernels' documentation quotes.
#pragma once

#include <cstdint>

struct VmFloatPair {
    float hi;
    float lo;
};

struct VmDoublePair {
    double hi;
    double lo;
};

#include "vmath/root/root_tables.inc"

// The single-precision reciprocal square root repairs its subnormals from the
// same 65 values as the double-precision one.
inline constexpr const double (&vmInvSqrtTable_32f)[65] = vmInvSqrtTable_64f;

// Rows the kernels rely on beyond their rules.
static_assert(vmSqrtSeedTable[0] == 1.0 && vmSqrtSeedTable[511] == 0.50048828125);
static_assert(vmCbrtTable_32f[64] == 2.0f && vmCbrtHiLoTable_32f[64].lo == 0.0f);
static_assert(vmCbrtTable_64f[30] == 1.25 && vmCbrtHiLoTable_64f[30].lo == 0.0);
static_assert(vmInvCbrtSeedTable[96] == 0.5);
