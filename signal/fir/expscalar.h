// The signal library's exponential of one scalar: a fused fast path over the
// common range and a full-range routine behind it. No status; special
// arguments give the IEEE special results (with overflow or underflow raised).
#pragma once

double ownsExpScalar_64f(double x);
double ownsExpAnyArg_64f(double x);
// The entry the other families call.
double ownsCallExpScalar_64f(double x);

// Single precision, computed in double and rounded once.
float ownsExpScalar_32f(float x);
float ownsExpAnyArg_32f(float x);
