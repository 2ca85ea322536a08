// Forced into every object of the fuzz build (clang 14 only): builtins that
// g++ 12 has and clang 14 lacks, with the same results in the default
// rounding mode (ties to even). Fuzzing looks for memory faults, not for
// rounding differences under a changed MXCSR.
#pragma once
#if defined(__clang__) && __clang_major__ < 15
#define __builtin_roundeven(x) __builtin_rint(x)
#define __builtin_roundevenf(x) __builtin_rintf(x)
#endif
