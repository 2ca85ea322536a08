// What the transform engine takes from the rest of the library: the
// highest-accuracy vector sine and cosine of the vector-math kernels (the
// plans' sine tables) and the scalar square root (the 1/sqrt(N) scales),
// through the signal library's own entry points.
#pragma once

#include "signal/scalar/scalar.h"
#include "signal/vm/vmcalls.h"
