// Constant tables of the inverse trigonometric kernels.
#pragma once

#include "vmath/log/log_tables.h"

// atan c_k as a 26-bit high part and the rest, c_k = 2^(floor(k/2) - 3) times
// 1.25 (even k) or 1.75 (odd k), k = 0 to 113: the same table as the complex
// logarithms' argument (tools/tablegen/log_tables.cpp builds it).
inline constexpr const double (&AtanCentreTable)[114][2] = ownVmAtan2Table_64f;

#include "vmath/invtrig/invtrig_tables.inc"
