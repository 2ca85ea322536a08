/*
 * Computes normalised Lanczos weights for each destination fraction from kernel tables built at
 * compile time. The float builders step through the tap distances, interpolate each weight in the
 * table and divide by the sum of the row. The 16-bit builders run that same float path for one
 * position at a time and then scale to Q14. The tables are constant, so calls share no mutable
 * state.
 */
#include "image/interp/lanczos.h"

#include "image/interp/sinpi.h"

#include <immintrin.h>

#include <cmath>

namespace {
template <int N, int S>
constexpr std::array<float, N * S + 1> kernelTable()
{
    std::array<float, N * S + 1> t{};
    t[0] = 1.0f;
    for (int j = 1; j <= N * S; ++j) {
        // L(x) = sin(pi x) sin(pi x / N) / (pi^2 x^2 / N), x = j / S.
        const double x = double(j) / S;
        const double px = kPi * x;
        t[j] = float(ownSinPiRational(j, S) * ownSinPiRational(j, S * N) * N / (px * px));
    }
    return t;
}

template <int N, int S>
float tableWeight(const std::array<float, N * S + 1>& T, float t)
{
    // The negated range test also sends NaN here, before it could be turned into a table index.
    if (!(t > -float(N) && t < float(N)))
        return 0.0f;
    // With S = 200 a distance of -0.5 gives a = 100 and so reads entry 100 with no interpolation.
    const float a = std::fabs(t) * float(S);
    int j = int(a);
    // |t| < N keeps j below N * S; the guard keeps the table read inside it
    // should the product round up to N * S.
    j = j > N * S - 1 ? N * S - 1 : j;
    return T[j] + (T[j + 1] - T[j]) * (a - float(j));
}

template <int N, int S>
void weights(const std::array<float, N * S + 1>& T, const float* f, uint32_t n, float* w)
{
    for (uint32_t i = 0; i < n; ++i) {
        float v[2 * N];
        // For N = 2 and a fraction of 0 the distances are -1, 0, 1, 2 and the weights 0, 1, 0, 0.
        float t = -float(N - 1) - f[i];
        float sum = 0.0f;
        for (int k = 0; k < 2 * N; ++k, t += 1.0f) {
            v[k] = tableWeight<N, S>(T, t);
            sum += v[k];
        }
        for (int k = 0; k < 2 * N; ++k)
            w[2 * N * i + k] = v[k] / sum;
    }
}

template <int N>
void toQ14(const float* w, uint32_t n, int16_t* q)
{
    // Each weight is truncated on its own, so a row need not add up to 16384.
    for (uint32_t i = 0; i < uint32_t(2 * N) * n; ++i)
        q[i] = int16_t(_mm_cvttsd_si32(_mm_set_sd(double(w[i] * 16384.0f) + 1e-7)));
}
} // namespace

constexpr std::array<float, 401> kLanczos2 = kernelTable<2, 200>();
constexpr std::array<float, 301> kLanczos3 = kernelTable<3, 100>();
const std::array<float, 401> Lanczos2KernelTable = kLanczos2;
const std::array<float, 301> Lanczos3KernelTable = kLanczos3;

// Exact zeros at whole distances are what lets a fraction of 0 reproduce a single source pixel.
static_assert(kLanczos2[200] == 0.0f && kLanczos2[400] == 0.0f && kLanczos3[100] == 0.0f &&
              kLanczos3[200] == 0.0f && kLanczos3[300] == 0.0f);

void ownLanczos2Weights_32f(const float* f, uint32_t n, float* w)
{
    weights<2, 200>(kLanczos2, f, n, w);
}

void ownLanczos3Weights_32f(const float* f, uint32_t n, float* w)
{
    weights<3, 100>(kLanczos3, f, n, w);
}

void ownLanczos2Weights_16s(const float* f, uint32_t n, int16_t* q)
{
    // One position at a time, so that no scratch beyond a row is needed.
    for (uint32_t i = 0; i < n; ++i) {
        float w[4];
        weights<2, 200>(kLanczos2, f + i, 1, w);
        toQ14<2>(w, 1, q + 4 * i);
    }
}

void ownLanczos3Weights_16s(const float* f, uint32_t n, int16_t* q)
{
    for (uint32_t i = 0; i < n; ++i) {
        float w[6];
        weights<3, 100>(kLanczos3, f + i, 1, w);
        toQ14<3>(w, 1, q + 6 * i);
    }
}
