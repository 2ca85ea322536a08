// The second interface's chirp-z path: a length n without a factor plan as a
// circular convolution of length M (a power of two or a length with a factor
// plan, so the inner transforms never come back here), and the complex
// multiplies it runs.
#include "transform/alt/dft.h"

#include "zylsignal.h"

#include "transform/pow2/tables.h"

#include <cmath>
#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

int64_t r64(int64_t x)
{
    return ownsRound64(x);
}

// re = ar br - ai bi, im = ar bi + ai br, the products by ai rounded first
// and each completed by one fused operation with the exact product by ar.
inline Zyl32fc mul(Zyl32fc a, Zyl32fc b)
{
    return {std::fma(a.re, b.re, -(a.im * b.im)), std::fma(a.re, b.im, a.im * b.re)};
}

// Vector blocks and the scalar tail round in the same order, so a result does not depend on its
// position in the array. The factors are not interchangeable to the last bit, because the products
// with a's imaginary part are the ones rounded first. d may be the same array as a or b: each
// block is loaded whole before it is stored.
void chirpProducts(const Zyl32fc* a, const Zyl32fc* b, Zyl32fc* d, int32_t len)
{
    int32_t k = 0;
#if defined(__AVX2__)
    const float* pa = reinterpret_cast<const float*>(a);
    const float* pb = reinterpret_cast<const float*>(b);
    float* pd = reinterpret_cast<float*>(d);
    for (; k + 8 <= len; k += 8) {
        const __m256 a0 = _mm256_loadu_ps(pa + 2 * k), a1 = _mm256_loadu_ps(pa + 2 * k + 8);
        const __m256 b0 = _mm256_loadu_ps(pb + 2 * k), b1 = _mm256_loadu_ps(pb + 2 * k + 8);
        // (ai bi, ai br) rounded, then ar br -/+ that in one fused step.
        const __m256 t0 = _mm256_mul_ps(_mm256_movehdup_ps(a0), _mm256_permute_ps(b0, 0xB1));
        const __m256 t1 = _mm256_mul_ps(_mm256_movehdup_ps(a1), _mm256_permute_ps(b1, 0xB1));
        // Even lanes subtract and odd lanes add, as real and imaginary parts need: for
        // (1+2i)(3+4i), t is (8, 6), giving 3-8 = -5 and 4+6 = 10.
        _mm256_storeu_ps(pd + 2 * k, _mm256_fmaddsub_ps(_mm256_moveldup_ps(a0), b0, t0));
        _mm256_storeu_ps(pd + 2 * k + 8, _mm256_fmaddsub_ps(_mm256_moveldup_ps(a1), b1, t1));
    }
#endif
    for (; k < len; ++k)
        d[k] = mul(a[k], b[k]);
}

StatusCode innerSize(int32_t M, int64_t* s, int64_t* i, int64_t* w)
{
    int32_t s32 = 0, i32 = 0, w32 = 0;
    StatusCode st = ownFftAltDftGetSize_32fc(M, 8, 0, &s32, &i32, &w32);
    *s = s32;
    *i = i32;
    *w = w32;
    return st;
}

} // namespace

StatusCode ownFftAltChirpMulA_32fc(const Zyl32fc* src1, const Zyl32fc* src2, Zyl32fc* dst, int32_t len)
{
    if (!src1 || !src2 || !dst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    chirpProducts(src1, src2, dst, len);
    return StatusOk;
}

StatusCode ownFftAltChirpMulB_32fc(const Zyl32fc* src, Zyl32fc* srcDst, int32_t len)
{
    if (!src || !srcDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    chirpProducts(src, srcDst, srcDst, len);
    return StatusOk;
}

StatusCode ownFftAltConj_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t n)
{
    if (!src || !dst)
        return StatusNullPointer;
    if (n < 1)
        return StatusBadSize;
    return zylsConj_32fc(src, dst, n);
}

StatusCode ownFftAltZero_32fc(Zyl32fc* dst, int32_t n)
{
    if (!dst)
        return StatusNullPointer;
    if (n < 1)
        return StatusBadSize;
    return zylsZero_32fc(dst, n);
}

// The spec part holds n chirp values, M filter values and the inner plan, in the order
// ownFftAltChirpInit lays them out. The init part also counts the inner work area, because the
// build itself transforms the filter. On failure the outputs are not written.
StatusCode ownFftAltChirpGetSize(int32_t n, int64_t* specPart, int64_t* initPart, int64_t* workPart)
{
    const int64_t M = ownsDftChirpLength(n);
    int64_t s = 0, i = 0, w = 0;
    StatusCode st = innerSize(int32_t(M), &s, &i, &w);
    if (st != StatusOk)
        return st;
    *specPart = r64(8 * int64_t(n)) + r64(8 * M) + r64(s);
    *initPart = r64(2 * int64_t(n)) + r64(i) + r64(8 * M + r64(w) + 64);
    *workPart = r64(w) + r64(r64(w) + 8 * M + 64);
    return StatusOk;
}

StatusCode ownFftAltChirpInit(AltDftSpec_32fc* spec, int32_t n, uint8_t* specMemory, uint8_t* initCursor)
{
    const int32_t M = ownsDftChirpLength(n);
    spec->convLength = M;
    Zyl32fc* chirp = reinterpret_cast<Zyl32fc*>(ownsAlign64(specMemory));
    Zyl32fc* filter = reinterpret_cast<Zyl32fc*>(reinterpret_cast<uint8_t*>(chirp) + r64(8 * int64_t(n)));
    auto* inner = reinterpret_cast<AltDftSpec_32fc*>(reinterpret_cast<uint8_t*>(filter) + r64(8 * int64_t(M)));
    spec->chirp = chirp;
    spec->chirpFilter = filter;
    spec->chirpPlan = inner;

    // chirp[k] = e^(-pi i k^2/n) from the roots of 2n.
    uint8_t* root = ownsAlign64(initCursor);
    ownsDftTwiddleTable_32fc(2 * n, root);
    const Zyl32fc* t2 = reinterpret_cast<const Zyl32fc*>(root);
    uint8_t* cursor = root + r64(16 * int64_t(n));
    // The exponent k^2 matters only modulo 2n, so 2n roots are enough: for n = 19 and k = 7, 49
    // becomes 11.
    ownsDftChirpFromRoots(t2, int64_t(n), chirp);

    ownFftAltConj_32fc(chirp, filter, n);
    if (M > n)
        ownFftAltZero_32fc(filter + n, M - n);
    // The convolution also reads the filter at negative offsets. Since k^2 is even in k, value k
    // is repeated at M - k, offset -1 landing at M - 1. This needs M >= 2n - 1, or the two halves
    // would overlap.
    for (int64_t k = 1; k < n; ++k)
        filter[M - k] = filter[k];

    StatusCode st = ownFftAltDftInit_32fc(M, 8, 0, inner, cursor);
    if (st != StatusOk)
        return st;
    // The filter is kept as its spectrum, so a compute call runs two inner transforms, not three.
    st = ownFftAltDftFwd_32fc(filter, filter, inner, cursor);
    if (st != StatusOk)
        return st;
    // An unscaled forward and inverse pair of length M multiplies by M; folding 1/M into the
    // filter cancels that at no cost per call.
    const float s = 1.0f / float(M);
    zylsMulC_32f_I(s, reinterpret_cast<float*>(filter), 2 * M);
    const int64_t w = int64_t(inner->workBytes) + 8 * int64_t(M) + 64;
    if (w > INT32_MAX)
        return StatusBadSize;
    spec->workBytes = int32_t(w);
    return StatusOk;
}

StatusCode ownFftAltChirp_32fc(const AltDftSpec_32fc* spec, const Zyl32fc* src, Zyl32fc* dst, int32_t n,
                               int32_t direction, Zyl32fc* work)
{
    const int32_t M = spec->convLength;
    const auto* chirp = static_cast<const Zyl32fc*>(spec->chirp);
    const auto* filter = static_cast<const Zyl32fc*>(spec->chirpFilter);
    uint8_t* innerWork = reinterpret_cast<uint8_t*>(work + M);
    // dst is first written by the final multiplication, after src has been read completely, so src
    // and dst may be the same array.
    ownFftAltChirpMulA_32fc(chirp, src, work, n);
    if (M > n)
        ownFftAltZero_32fc(work + n, M - n);
    StatusCode st = ownFftAltDftFwd_32fc(work, work, spec->chirpPlan, innerWork);
    if (st != StatusOk)
        return st;
    ownFftAltChirpMulB_32fc(filter, work, M);
    st = ownFftAltDftInv_32fc(work, work, spec->chirpPlan, innerWork);
    if (st != StatusOk)
        return st;
    ownFftAltChirpMulA_32fc(chirp, work, dst, n);
    // The inverse is the forward result with index j read as n - j, index 0 staying put: n = 5
    // swaps 1 with 4 and 2 with 3, and n = 6 also leaves 3 alone. Scaling is left to the caller.
    if (direction < 0)
        for (int32_t j = 1; j < n - j; ++j) {
            const Zyl32fc t = dst[j];
            dst[j] = dst[n - j];
            dst[n - j] = t;
        }
    return StatusOk;
}
