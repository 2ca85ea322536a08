// Reciprocal cube roots of single-precision vectors, with the sign of the
// argument.
//
// |x| = 2^(3(Q-42)) 2^R m with m in [1, 2): u = (m - c_j)/c_j from the
// interval midpoint c_j and a table of -1/c_j, then the scale
// (-1)^s 2^(42-Q) times t = (2^R c_j)^(-1/3) from a table times
// (1 + u)^(-1/3) = 1 + u p(u), p of degree 2 (A21), 3 with t as head and
// tail (A24) or 0 (A11). Zeros, denormals, infinities and NaNs go to
// ownVmInvCbrtSpecial_32f, which warns StatusWarnSingularity for +-0. No
// estimate is involved: the results are the same on every machine.
#include "zylvmath.h"

#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"
#include "vmath/root/root.h"
#include "vmath/root/lookup.h"
#include "vmath/root/root_tables.h"
#include "vmath/root/scalar.h"

#include <immintrin.h>

#include <cmath>

namespace {

// The floats nearest to the coefficients of (1 + u)^(-1/3).
constexpr float kC1 = -0x1.555556p-2f; // -1/3
// A21 and A24 use this term, while A11 stops at kC1. With |u| <= 1/65, the 2/9 u^2 that A11 drops
// is at most 5.3e-5 of the result.
constexpr float kC2 = 0x1.c71c72p-3f;  // 2/9
constexpr float kC3 = -0x1.61f9aep-3f; // -14/81
// Used by A24 alone. Its term is at most 0.144 / 65^4 = 8e-9 of the result, less than half a unit
// in the last place, so A21 can leave it out.
constexpr float kC4 = 0x1.26fabcp-3f;  // 35/243

// Zeros, denormals, infinities and NaNs.
inline bool ownVmInvCbrtFlag_32f(float x)
{
    // One signed comparison covers both ends of the range. The unsigned subtraction wraps: the
    // smallest normal 0x00800000 lands on INT32_MIN and the largest finite 0x7F7FFFFF on
    // -16777217, so normals fail the test. Zeros and denormals wrap to positive values, infinities
    // and NaNs start at -16777216, and both groups pass it.
    return int32_t((ownVmBits(x) & 0x7FFFFFFFu) - 0x80800000u) > -16777217;
}

// The part common to the three accuracies: |u| <= 1/65, scale a signed power of two, and index =
// 32 R + j within 0..95. Multiplying a table entry by scale therefore only moves its exponent.
struct VmInvCbrtReduced {
    float u;
    float scale;
    int index;
};

inline VmInvCbrtReduced ownVmInvCbrtReduce_32f(float x)
{
    const uint32_t b = ownVmBits(x);
    const float negM = ownVmFloat((b & 0x007FFFFFu) | 0xBF800000u);
    // Forcing bit 17 on adds 1/64 to the five leading fraction bits, the midpoint of an interval
    // 1/32 wide. Both operands are negative so that their difference, c - m, times the table's
    // -1/c gives (m - c)/c. They lie close enough for the subtraction to be exact.
    const float negC = ownVmFloat((b & 0x007E0000u) | 0xBF820000u);
    const int j = int((b >> 18) & 31);
    const float u = (negM - negC) * vmInvCbrtRcpTable_32f[j];
    const int E = int((b >> 23) & 0xFF);
    // Floor of (E - 1)/3 without a division, for E = 1..254: E = 3 gives 4095 >> 12 = 0 and E = 4
    // gives 5460 >> 12 = 1. The offset of 1 is needed because the bias 127 is 3 * 42 + 1.
    const int Q = (E * 1365) >> 12;
    const int R = E - 1 - 3 * Q;
    // Sign and exponent are built as one 9-bit number, with 169 = 127 + 42. Q is at most 84, so
    // the field stays within 85..169 and the subtraction cannot borrow from the sign bit.
    const float scale = ownVmFloat(((((b >> 23) & 0x100u) | 169u) - uint32_t(Q)) << 23);
    // Exponent field 0 gives R = -1 and an index of -32..-1, before the start of the table, so
    // flagged inputs read entry 0 instead.
    return {u, scale, ownVmInvCbrtFlag_32f(x) ? 0 : 32 * R + j};
}

inline float ownVmInvCbrtLane_32f_A21(float x)
{
    const VmInvCbrtReduced v = ownVmInvCbrtReduce_32f(x);
    const float t = vmInvCbrtTable_32f[v.index] * v.scale;
    const float p = std::fma(std::fma(v.u, kC3, kC2), v.u, kC1);
    // The correction is at most about 1/195 of t, so rounding errors in p and the product are
    // scaled down before the last addition. The vector version uses the same order; change both
    // together.
    return p * (t * v.u) + t;
}

inline float ownVmInvCbrtLane_32f_A24(float x)
{
    const VmInvCbrtReduced v = ownVmInvCbrtReduce_32f(x);
    const VmFloatPair T = vmInvCbrtHiLoTable_32f[v.index];
    const float tHi = T.hi * v.scale;
    const float tLo = T.lo * v.scale;
    const float p = std::fma(std::fma(std::fma(v.u, kC4, kC3), v.u, kC2), v.u, kC1);
    // The tail joins the small correction first. Added directly to tHi it would be mostly rounded
    // away.
    return std::fma(p, tHi * v.u, tLo) + tHi;
}

inline float ownVmInvCbrtLane_32f_A11(float x)
{
    const VmInvCbrtReduced v = ownVmInvCbrtReduce_32f(x);
    const float t = vmInvCbrtTable_32f[v.index] * v.scale;
    return kC1 * (t * v.u) + t;
}

#if defined(__AVX2__)

// The same on 8 lanes, operation for operation.
struct VmInvCbrtReducedV {
    __m256 u;
    __m256 scale;
    __m256i index;
    // Bit i is set when lane i needs ownVmInvCbrtSpecial_32f.
    int flags;
};

inline __m256i ownVmI(int32_t v) { return _mm256_set1_epi32(v); }
inline __m256 ownVmF(float v) { return _mm256_set1_ps(v); }

inline VmInvCbrtReducedV ownVmInvCbrtReduceV_32f(__m256 x)
{
    const __m256i b = _mm256_castps_si256(x);
    const __m256 negM = _mm256_castsi256_ps(_mm256_or_si256(_mm256_and_si256(b, ownVmI(0x007FFFFF)), ownVmI(int32_t(0xBF800000u))));
    const __m256 negC = _mm256_castsi256_ps(_mm256_or_si256(_mm256_and_si256(b, ownVmI(0x007E0000)), ownVmI(int32_t(0xBF820000u))));
    const __m256i j = _mm256_and_si256(_mm256_srli_epi32(b, 18), ownVmI(31));
    const __m256 u = _mm256_mul_ps(_mm256_sub_ps(negM, negC), ownVmLookup8(vmInvCbrtRcpTable_32f, j));
    const __m256i E = _mm256_and_si256(_mm256_srli_epi32(b, 23), ownVmI(0xFF));
    const __m256i Q = _mm256_srli_epi32(_mm256_mullo_epi32(E, ownVmI(1365)), 12);
    const __m256i R = _mm256_sub_epi32(_mm256_sub_epi32(E, ownVmI(1)), _mm256_add_epi32(Q, _mm256_add_epi32(Q, Q)));
    const __m256i top = _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi32(b, 23), ownVmI(0x100)), ownVmI(169));
    const __m256 scale = _mm256_castsi256_ps(_mm256_slli_epi32(_mm256_sub_epi32(top, Q), 23));
    // The same test as ownVmInvCbrtFlag_32f, and it must stay so. A true lane is all ones: andnot
    // clears its index, and its sign bit goes into the mask.
    const __m256i flag = _mm256_cmpgt_epi32(
        _mm256_sub_epi32(_mm256_and_si256(b, ownVmI(0x7FFFFFFF)), ownVmI(int32_t(0x80800000u))), ownVmI(-16777217));
    const __m256i index = _mm256_andnot_si256(flag, _mm256_add_epi32(_mm256_slli_epi32(R, 5), j));
    return {u, scale, index, _mm256_movemask_ps(_mm256_castsi256_ps(flag))};
}

// Reads and writes 8 floats at any alignment. Flagged lanes are stored too, with a finite but
// meaningless value, so the returned mask must be acted on.
inline int ownVmInvCbrtVec_32f_A21(const float* px, float* pr)
{
    const VmInvCbrtReducedV v = ownVmInvCbrtReduceV_32f(_mm256_loadu_ps(px));
    const __m256 t = _mm256_mul_ps(ownVmLookup8(vmInvCbrtTable_32f, v.index), v.scale);
    const __m256 p = _mm256_fmadd_ps(_mm256_fmadd_ps(v.u, ownVmF(kC3), ownVmF(kC2)), v.u, ownVmF(kC1));
    _mm256_storeu_ps(pr, _mm256_add_ps(_mm256_mul_ps(p, _mm256_mul_ps(t, v.u)), t));
    return v.flags;
}

inline int ownVmInvCbrtVec_32f_A24(const float* px, float* pr)
{
    const VmInvCbrtReducedV v = ownVmInvCbrtReduceV_32f(_mm256_loadu_ps(px));
    __m256 Th, Tl;
    ownVmLookupPairs8(vmInvCbrtHiLoTable_32f, v.index, Th, Tl);
    const __m256 tHi = _mm256_mul_ps(Th, v.scale);
    const __m256 tLo = _mm256_mul_ps(Tl, v.scale);
    const __m256 p = _mm256_fmadd_ps(
        _mm256_fmadd_ps(_mm256_fmadd_ps(v.u, ownVmF(kC4), ownVmF(kC3)), v.u, ownVmF(kC2)), v.u, ownVmF(kC1));
    _mm256_storeu_ps(pr, _mm256_add_ps(_mm256_fmadd_ps(p, _mm256_mul_ps(tHi, v.u), tLo), tHi));
    return v.flags;
}

inline int ownVmInvCbrtVec_32f_A11(const float* px, float* pr)
{
    const VmInvCbrtReducedV v = ownVmInvCbrtReduceV_32f(_mm256_loadu_ps(px));
    const __m256 t = _mm256_mul_ps(ownVmLookup8(vmInvCbrtTable_32f, v.index), v.scale);
    _mm256_storeu_ps(pr, _mm256_add_ps(_mm256_mul_ps(ownVmF(kC1), _mm256_mul_ps(t, v.u)), t));
    return v.flags;
}

#else

// These let the kernels below compile without AVX2. They store nothing, so their 0 must not be
// read as eight finished lanes.
inline int ownVmInvCbrtVec_32f_A21(const float*, float*) { return 0; }
inline int ownVmInvCbrtVec_32f_A24(const float*, float*) { return 0; }
inline int ownVmInvCbrtVec_32f_A11(const float*, float*) { return 0; }

#endif

} // namespace

StatusCode ownVmInvCbrtSpecial_32f(const float* src, float* r)
{
    const float x = *src;
    const uint32_t b = ownVmBits(x);
    // x / x keeps a NaN and makes it quiet, and 0 / x turns an infinity into a zero of the same
    // sign. Neither case warns.
    if ((b & 0x7F800000u) == 0x7F800000u) {
        *r = (b & 0x007FFFFFu) ? x / x : 0.0f / x;
        return StatusOk;
    }
    // A denormal float is a normal double, so no rescaling is needed here. For a zero, 1 / x gives
    // the infinity of its sign.
    const double a = std::fabs(double(x));
    if (a == 0.0) {
        *r = 1.0f / x;
        return StatusWarnSingularity;
    }
    int q = 0;
    const double r0 = ownVmInvCbrtSeeded_64f(a, q);
    // Builds 2^-q with the sign of x; q = -42, for example, gives exponent field 1065, or 2^42.
    // The product is rounded to float only once, at the end.
    const double scale = ownVmDouble((uint64_t(b >> 31) << 63) | (uint64_t(1023 - q) << 52));
    *r = float(r0 * scale);
    return StatusOk;
}

namespace {

// The scalar predicate passed here and the mask computed by vlane state the same rule, so they
// have to change together. The block of 64 holds eight full vectors.
template <class VLane, class Lane>
inline StatusCode ownVmInvCbrtRun_32f(const float* src, float* dst, int32_t len, const int32_t* word, VLane vlane,
                                      Lane lane)
{
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, word, ownVmVectorLanes<8>(vlane, lane, [](float x, float) { return ownVmInvCbrtFlag_32f(x); }),
        ownVmInvCbrtSpecial_32f);
}

} // namespace

// Lambdas instead of function pointers give each accuracy its own instance of the driver, into
// which the kernel can be inlined.
StatusCode ownVmInvCbrt_32f_A21(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmInvCbrtRun_32f(
        src, dst, len, &kWord, [](const float* x, float* r) { return ownVmInvCbrtVec_32f_A21(x, r); },
        [](float x) { return ownVmInvCbrtLane_32f_A21(x); });
}

StatusCode ownVmInvCbrt_32f_A24(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmInvCbrtRun_32f(
        src, dst, len, &kWord, [](const float* x, float* r) { return ownVmInvCbrtVec_32f_A24(x, r); },
        [](float x) { return ownVmInvCbrtLane_32f_A24(x); });
}

StatusCode ownVmInvCbrt_32f_A11(const float* src, float* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmInvCbrtRun_32f(
        src, dst, len, &kWord, [](const float* x, float* r) { return ownVmInvCbrtVec_32f_A11(x, r); },
        [](float x) { return ownVmInvCbrtLane_32f_A11(x); });
}

// The exports pick kernels by slot, so this order (middle, highest, fastest) must agree with the
// VmSlot constants.
constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordInvCbrt_32f{
    {ownVmInvCbrt_32f_A21, ownVmInvCbrt_32f_A24, ownVmInvCbrt_32f_A11}, {1.087f, 1.327f, 0.908f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsInvCbrt_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordInvCbrt_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsInvCbrt_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordInvCbrt_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsInvCbrt_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordInvCbrt_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
