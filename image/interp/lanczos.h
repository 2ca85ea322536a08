// The Lanczos kernel of two or three lobes, sinc(x) sinc(x / n) for |x| < n,
// read from tables sampled 200 (two lobes) or 100 (three lobes) times per unit
// with linear interpolation between samples, and the per-position weights
// built from it: 2n weights for the taps index - (n - 1) .. index + n,
// normalised to sum to 1. Resizes build their axis tables with them; the
// subsampled-image and antialiasing resizes call the same builders.
#pragma once

#include <array>
#include <cstdint>

extern const std::array<float, 401> Lanczos2KernelTable;
extern const std::array<float, 301> Lanczos3KernelTable;

void ownLanczos2Weights_32f(const float* fractions, uint32_t count, float* weights);
void ownLanczos3Weights_32f(const float* fractions, uint32_t count, float* weights);
// Q14: trunc(float(w * 16384) + 1e-7), stored as the low 16 bits.
void ownLanczos2Weights_16s(const float* fractions, uint32_t count, int16_t* weights);
void ownLanczos3Weights_16s(const float* fractions, uint32_t count, int16_t* weights);
