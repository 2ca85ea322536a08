// The inverse radix-6 twiddle pass of the second interface's grouped
// twiddle layout.
#include "transform/alt/dft.h"

#include <cmath>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

// sqrt(3)/2 rounded to single precision.
constexpr float kW6 = 0.8660253882408142f;

// x conj(t): the products by t.im rounded, each completed by one fused
// operation with the exact product by t.re.
inline Zyl32fc mulConj(Zyl32fc x, Zyl32fc t)
{
    return {std::fma(x.re, t.re, x.im * t.im), std::fma(x.im, t.re, -(x.re * t.im))};
}

inline Zyl32fc add(Zyl32fc a, Zyl32fc b)
{
    return {a.re + b.re, a.im + b.im};
}
inline Zyl32fc sub(Zyl32fc a, Zyl32fc b)
{
    return {a.re - b.re, a.im - b.im};
}
inline Zyl32fc half(Zyl32fc a)
{
    return {0.5f * a.re, 0.5f * a.im};
}

// One butterfly: inputs at p[k * c], factors T(q, k) at t[8 (k - 1)].
void butterfly(const Zyl32fc* p, Zyl32fc* o, int64_t c, const Zyl32fc* t)
{
    Zyl32fc y[6];
    y[0] = p[0];
    for (int k = 1; k < 6; ++k)
        y[k] = mulConj(p[k * c], t[8 * (k - 1)]);
    const Zyl32fc a = add(y[0], y[3]), b = sub(y[0], y[3]);
    const Zyl32fc cc = add(y[2], y[5]), d = sub(y[2], y[5]);
    const Zyl32fc e = add(y[4], y[1]), f = sub(y[4], y[1]);
    const Zyl32fc g = sub(d, f), h = add(d, f);
    const Zyl32fc s = add(cc, e), tt = sub(cc, e);
    const Zyl32fc u = sub(b, half(h)), v = sub(a, half(s));
    const Zyl32fc wg{kW6 * g.re, kW6 * g.im}, wt{kW6 * tt.re, kW6 * tt.im};
    o[0] = add(a, s);
    o[c] = {u.re - wg.im, u.im + wg.re};
    o[2 * c] = {v.re + wt.im, v.im - wt.re};
    o[3 * c] = add(b, h);
    o[4 * c] = {v.re - wt.im, v.im + wt.re};
    o[5 * c] = {u.re + wg.im, u.im - wg.re};
}

#if defined(__AVX2__)
// Four butterflies a vector, the lane pairs interleaved as in memory.
struct Group {
    __m256 re[5], im[5]; // duplicated real and imaginary parts of the factors
};

inline Group loadGroup(const Zyl32fc* t, int half4)
{
    Group g;
    const float* f = reinterpret_cast<const float*>(t) + 8 * half4;
    for (int k = 0; k < 5; ++k) {
        const __m256 v = _mm256_loadu_ps(f + 16 * k);
        g.re[k] = _mm256_moveldup_ps(v);
        g.im[k] = _mm256_movehdup_ps(v);
    }
    return g;
}

// i z for interleaved z: (-z.im, z.re).
inline __m256 timesI(__m256 z)
{
    const __m256 sw = _mm256_permute_ps(z, 0xB1);
    return _mm256_xor_ps(sw, _mm256_setr_ps(-0.0f, 0.0f, -0.0f, 0.0f, -0.0f, 0.0f, -0.0f, 0.0f));
}

inline void butterfly4(const float* p, float* o, int64_t c, const Group& tw)
{
    const __m256 hf = _mm256_set1_ps(0.5f), w = _mm256_set1_ps(kW6);
    __m256 y[6];
    y[0] = _mm256_loadu_ps(p);
    for (int k = 1; k < 6; ++k) {
        const __m256 x = _mm256_loadu_ps(p + 2 * k * c);
        const __m256 t = _mm256_mul_ps(_mm256_permute_ps(x, 0xB1), tw.im[k - 1]);
        y[k] = _mm256_fmsubadd_ps(x, tw.re[k - 1], t);
    }
    const __m256 a = _mm256_add_ps(y[0], y[3]), b = _mm256_sub_ps(y[0], y[3]);
    const __m256 cc = _mm256_add_ps(y[2], y[5]), d = _mm256_sub_ps(y[2], y[5]);
    const __m256 e = _mm256_add_ps(y[4], y[1]), f = _mm256_sub_ps(y[4], y[1]);
    const __m256 g = _mm256_sub_ps(d, f), h = _mm256_add_ps(d, f);
    const __m256 s = _mm256_add_ps(cc, e), tt = _mm256_sub_ps(cc, e);
    const __m256 u = _mm256_sub_ps(b, _mm256_mul_ps(hf, h)), v = _mm256_sub_ps(a, _mm256_mul_ps(hf, s));
    const __m256 ig = timesI(_mm256_mul_ps(w, g)), it = timesI(_mm256_mul_ps(w, tt));
    _mm256_storeu_ps(o, _mm256_add_ps(a, s));
    _mm256_storeu_ps(o + 2 * c, _mm256_add_ps(u, ig));
    _mm256_storeu_ps(o + 4 * c, _mm256_sub_ps(v, it));
    _mm256_storeu_ps(o + 6 * c, _mm256_add_ps(b, h));
    _mm256_storeu_ps(o + 8 * c, _mm256_add_ps(v, it));
    _mm256_storeu_ps(o + 10 * c, _mm256_sub_ps(u, ig));
}
#endif

} // namespace

void ownFftAltRadix6TwiddleInv_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t count, int32_t blocks,
                                    const Zyl32fc* twiddles)
{
    const int64_t c = count, stride = 6 * c;
    if (c <= 0 || blocks <= 0)
        return;
    // Groups of 8 butterflies outside, blocks inside: each group's factors
    // are read once for all blocks.
    for (int64_t q0 = 0; q0 < c; q0 += 8) {
        const Zyl32fc* t = twiddles + 5 * q0;
        const int64_t lanes = c - q0 < 8 ? c - q0 : 8;
        int64_t q = 0;
#if defined(__AVX2__)
        for (int half4 = 0; half4 < 2 && q + 4 <= lanes; ++half4, q += 4) {
            const Group tw = loadGroup(t, half4);
            for (int64_t b = 0; b < blocks; ++b)
                butterfly4(reinterpret_cast<const float*>(src + b * stride + q0 + q),
                           reinterpret_cast<float*>(dst + b * stride + q0 + q), c, tw);
        }
#endif
        for (; q < lanes; ++q)
            for (int64_t b = 0; b < blocks; ++b)
                butterfly(src + b * stride + q0 + q, dst + b * stride + q0 + q, c, t + q);
    }
}
