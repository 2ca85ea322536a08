// What the transform engine takes from the rest of the library: the
// highest-accuracy vector sine and cosine of the signal library's vector-math
// entry points (the plans' sine tables) and the scalar square root (the
// 1/sqrt(N) scales). The angles of a sine table are finite, so the statuses
// of those entry points are always success and are not looked at.
#pragma once

#include "signal/scalar/scalar.h"
#include "signal/vm/vmcalls.h"
