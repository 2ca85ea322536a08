// Shared pieces of the exponential and hyperbolic kernels: constants by bit
// pattern, the constant tables, and the per-element steps that several
// families repeat (e^x in double precision for large arguments).
#pragma once

#include "vmath/frame/driver.h"
#include "vmath/frame/fpbits.h"

#include <bit>
#include <cstdint>

constexpr float ownVmConstF(uint32_t b) { return std::bit_cast<float>(b); }
constexpr double ownVmConstD(uint64_t b) { return std::bit_cast<double>(b); }

#include "vmath/exp/tables.inc"
