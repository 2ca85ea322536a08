// The single-precision 8x8 block DCT: the kernel the exports run and the
// portable loop it must match bit for bit.
#pragma once

void owniDct8x8_32f(const float* in, float* out, bool inverse);
void owniDct8x8Portable_32f(const float* in, float* out, bool inverse);
