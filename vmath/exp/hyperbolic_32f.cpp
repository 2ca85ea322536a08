// cosh, sinh and tanh of single-precision vectors.
//
// cosh and sinh reduce |x| by multiples of ln2 (ln2/16 in the highest slot)
// and rebuild the result from powers of two formed in the exponent field:
// by the addition theorem from 2^(n-1) +- 2^(-n-1), or from a fitted cubic
// per sixteenth of an octave. Magnitudes near the top of the range,
// infinities and NaNs go to a scalar routine in double precision, which also
// gives the overflow and its warning. tanh evaluates a piecewise polynomial
// in |x| (in double precision, one rounding) or one rational function, and
// finishes its few special lanes in line: it never warns.
#include "zylvmath.h"

#include "vmath/exp/exp.h"
#include "vmath/exp/exp_internal.h"
#include "vmath/frame/lanes.h"

#include <cmath>

namespace {

enum class Variant { A21, A24, A11 };

constexpr float kLog2e = ownVmConstF(0x3FB8AA3Bu);
constexpr float kLn2Hi = ownVmConstF(0x3F317000u); // 12 significant bits: k ln2Hi is exact
constexpr float kLn2Lo = ownVmConstF(0x3805FDF4u);
constexpr float kShift23 = ownVmConstF(0x4B400000u); // 1.5 2^23: rounds to integers
constexpr float kShift19 = ownVmConstF(0x49400000u); // 1.5 2^19: rounds to sixteenths

// Polynomials of the addition theorem: cosh r - 1 and sinh r.
constexpr float kC2 = ownVmConstF(0x3F000000u);
constexpr float kC3 = ownVmConstF(0x3E2AAA57u);
constexpr float kC4 = ownVmConstF(0x3D2AAA72u);
constexpr float kC5 = ownVmConstF(0x3C091461u);
constexpr float kC6 = ownVmConstF(0x3AB6A8A3u);
constexpr float kF1 = ownVmConstF(0x3F7FFBC9u);
constexpr float kF2 = ownVmConstF(0x3EFFFB2Fu);
constexpr float kF3 = ownVmConstF(0x3E2CCD2Eu);
constexpr float kF4 = ownVmConstF(0x3D2CA395u);

// n ln2 split: cosh and sinh of n ln2 from 2^(n-1) and 2^(-n-1), built in
// the exponent field (2^(-n-1) is +0 at n = 126).
template <class F>
struct VmHalfPowers {
    F a;   // |x|
    F r;   // |x| - n ln2
    F sum; // 2^(n-1) + 2^(-n-1)
    F dif; // 2^(n-1) - 2^(-n-1)
};

template <class F>
inline VmHalfPowers<F> ownVmHalfPowers(F x)
{
    using U = typename VmBitsOf<F>::type;
    const F a = vfloat(vbits(x) & 0x7FFFFFFFu);
    const F t = vfma(a, kLog2e, kShift23);
    const F k = t - kShift23;
    F r = vfma(-k, kLn2Hi, a);
    r = vfma(-k, kLn2Lo, r);
    const U n23 = vshl<23>(vbits(t));
    const F P = vfloat(n23 + 0x3F000000u);
    const F M = vfloat(U(0x3F000000u) - n23);
    return {a, r, P + M, P - M};
}

// The entry of the cubic tables and the power of two beyond them: entries
// 0..255 directly, above that 240 + (m mod 16) and 2^(m div 16 - 15), formed
// without a branch; the index stays in the table for every pattern.
template <class U>
inline U ownVmCubicEntry(U m, U* scale23)
{
    const U i = ((vshr<24>(U(255u) - m) & 0xF0u) | m) & 255u;
    *scale23 = vshl<19>(m - i);
    return i;
}

template <Variant V, class F>
inline F ownVmCoshLane(F x)
{
    using U = typename VmBitsOf<F>::type;
    if constexpr (V == Variant::A24) {
        const F a = vfloat(vbits(x) & 0x7FFFFFFFu);
        const F t = vfma(a, kLog2e, kShift19);
        const U m = vbits(t) ^ 0x49400000u;
        const F k = t - kShift19;
        F r = vfma(-k, kLn2Hi, a);
        r = vfma(-k, kLn2Lo, r);
        U scale;
        const U i4 = vshl<2>(ownVmCubicEntry(m, &scale));
        F e[4]; // the entry's row
        vrows<4>(ownVmCoshTable_32f_A24, i4, e);
        const F e0 = e[0], e1 = e[1], e2 = e[2], e3 = e[3];
        const F p = vfma(r, vfma(r, vfma(e3, r, e2), e1), e0);
        const F y = p + (e2 + e2);
        return vfloat(vbits(y) + scale);
    } else {
        const VmHalfPowers<F> h = ownVmHalfPowers(x);
        const F r2 = h.r * h.r;
        if constexpr (V == Variant::A21) {
            const F O = vfma(vfma(r2, kC5, kC3) * r2, h.r, h.r);
            const F E = vfma(vfma(r2, kC6, kC4), r2, kC2) * r2;
            return vfma(h.dif, O, E * h.sum) + h.sum;
        } else {
            const F Oc = vfma(r2, kF3, kF1);
            const F Ec = vfma(r2, kF4, kF2);
            return vfma(vfma(Ec * h.sum, h.r, Oc * h.dif), h.r, h.sum);
        }
    }
}

template <Variant V, class F>
inline F ownVmSinhLane(F x)
{
    using U = typename VmBitsOf<F>::type;
    const U sign = vbits(x) & 0x80000000u;
    F y;
    if constexpr (V == Variant::A24) {
        const F a = vfloat(vbits(x) & 0x7FFFFFFFu);
        const F t = vfma(a, kLog2e, kShift19);
        const U n = vbits(t) ^ 0x49400000u;
        const F k = t - kShift19;
        F r = vfma(-k, kLn2Hi, a);
        r = vfma(-k, kLn2Lo, r);
        U scale;
        const U j = ownVmCubicEntry(n, &scale);
        const U j4 = vshl<2>(j);
        F w[4]; // the entry's row
        vrows<4>(ownVmSinhTable_32f_A24, j4, w);
        const F w0 = w[0], w1 = w[1], w2 = w[2], w3 = w[3];
        const F p = vfma(r, vfma(r, vfma(w3, r, w2), w1), w0);
        // below entry 32 the cubic holds sinh(a) - a
        const F base = vsel(vgts(U(32u), j), a, w2 + w2);
        y = vfloat(vbits(p + base) + scale);
    } else {
        const VmHalfPowers<F> h = ownVmHalfPowers(x);
        const F r2 = h.r * h.r;
        if constexpr (V == Variant::A21) {
            const F sh = vfma(vfma(r2, kC5, kC3) * r2, h.r, h.r);
            const F ch = vfma(vfma(r2, kC6, kC4), r2, kC2) * r2;
            y = h.dif * ch;
            y = vfma(h.sum, sh, y);
            y = y + h.dif;
        } else {
            const F od = vfma(r2, kF3, kF1) * h.sum;
            const F ev = vfma(r2, kF4, kF2) * h.dif;
            y = vfma(ev, h.r, od);
            y = vfma(y, h.r, h.dif);
        }
    }
    return vfloat(vbits(y) | sign);
}

// Flagged: the pattern of |x| (signed) at or above / above a bound; this
// takes infinities and NaNs too.
template <class F>
inline auto ownVmAbsAbove(F x, uint32_t bound)
{
    using U = typename VmBitsOf<F>::type;
    return vgts(vbits(x) & 0x7FFFFFFFu, U(bound));
}

// e^|x| / 2 in double precision for |x| >= 31 ln2, where e^-|x| lies far
// below the last bit; n is the nearest integer to |x| 64/ln2.
template <bool Fused>
inline double ownVmHalfExp(double b)
{
    const double shifter = ownVmConstD(0x4338000000000000ull);
    double t = b * ownVmConstD(0x40571547652B82FEull);
    t = t + shifter;
    const int32_t n = int32_t(uint32_t(ownVmBits(t)));
    const double kd = t - shifter;
    double r;
    if constexpr (Fused) {
        r = std::fma(-kd, ownVmConstD(0x3F862E42FEFA0000ull), b);
        r = std::fma(-kd, ownVmConstD(0x3D1CF79ABC9E3B3Aull), r);
    } else {
        r = (b + kd * ownVmConstD(0xBF862E42FEFA0000ull)) + kd * ownVmConstD(0xBD1CF79ABC9E3B3Aull);
    }
    double q = std::fma(ownVmConstD(0x3F56C16A1C2A3FFDull), r, ownVmConstD(0x3F8111123AAF20D3ull));
    q = std::fma(q, r, ownVmConstD(0x3FA5555555558FCCull));
    q = std::fma(q, r, ownVmConstD(0x3FC55555555548F8ull));
    q = std::fma(q, r, 0.5);
    const double p = std::fma(r * q, r, r);
    const int j = n & 63;
    const int e = n >> 6;
    const double hi = ownVmExpTable64HiLo_64f[2 * j], lo = ownVmExpTable64HiLo_64f[2 * j + 1];
    const double v = hi + ((hi * p) + lo);
    return v * ownVmPow2(e - 1);
}

inline StatusCode ownVmCoshSpecial32(const float* px, float* r)
{
    const float x = *px;
    if (ownVmIsNonFinite(x)) {
        *r = x * x;
        return StatusOk;
    }
    const float a = std::fabs(x);
    if (a >= ownVmConstF(0x42B2D4FDu)) {
        *r = ownVmConstF(0x7F800000u);
        return StatusWarnOverflow;
    }
    *r = float(ownVmHalfExp<false>(double(a)));
    return StatusOk;
}

inline StatusCode ownVmSinhSpecial32(const float* px, float* r)
{
    const float x = *px;
    if (ownVmIsNonFinite(x)) {
        *r = x + x;
        return StatusOk;
    }
    const double c = std::fabs(double(x));
    if (c >= ownVmConstD(0x40565A9FA0000000ull)) {
        *r = float(double(x) * ownVmConstD(0x7FEFFFFFFFFFFFFFull)); // overflows to the signed infinity
        return StatusWarnOverflow;
    }
    *r = ownVmCopySign(float(ownVmHalfExp<true>(c)), x);
    return StatusOk;
}

// ---- tanh -------------------------------------------------------------------------

// The piecewise polynomials in a = |x|, evaluated in double precision from
// the highest coefficient down (c7 of the sextics is 0 and runs along).
template <int Degree>
inline double ownVmTanhPoly(const double* c, double a)
{
    double p = c[Degree];
    for (int k = Degree - 1; k >= 0; --k)
        p = std::fma(p, a, c[k]);
    return p;
}

template <Variant V>
struct VmTanhTable;
template <>
struct VmTanhTable<Variant::A21> {
    static constexpr const double* table = ownVmTanhTable_32f_A21;
    static constexpr int stride = 4, degree = 3, shift = 19;
    static constexpr uint32_t mask = 0x7FF80000u, base = 0x3CF80000u, top = 0x04280000u, flag = 0x7F000000u;
};
template <>
struct VmTanhTable<Variant::A24> {
    static constexpr const double* table = ownVmTanhTable_32f_A24;
    static constexpr int stride = 8, degree = 7, shift = 21;
    static constexpr uint32_t mask = 0x7FE00000u, base = 0x3DE00000u, top = 0x03400000u, flag = 0x7F000000u;
};

// The index into the table (times its stride) and the flag of the lanes
// finished in line.
template <Variant V, class U>
inline U ownVmTanhIndex(U bits, U* flagged)
{
    using T = VmTanhTable<V>;
    const U u = bits & T::mask;
    *flagged = vgts(u, U(T::flag));
    U d = u - T::base;
    d = vsel(vgts(U(0u), d), U(0u), d);
    d = vsel(vgts(d, U(T::top)), U(T::top), d);
    return vshl<(T::stride == 4 ? 2 : 3)>(vshr<T::shift>(d));
}

// Flagged lanes: a NaN gives x + x, anything else (|x| from about 1.8e38 on,
// the infinities) +-1.
template <class F, class U>
inline F ownVmTanhFinish(F x, F y, U flagged)
{
    const F sat = vfloat((vbits(x) & 0x80000000u) | 0x3F800000u);
    return vsel(flagged, vsel(vnan(x), x + x, sat), y);
}

template <Variant V>
inline float ownVmTanhLane(float x)
{
    using T = VmTanhTable<V>;
    uint32_t flagged;
    const uint32_t i = ownVmTanhIndex<V>(ownVmBits(x), &flagged);
    const double a = double(std::fabs(x));
    const double p = ownVmTanhPoly<T::degree>(T::table + i, a);
    const float y = ownVmFloat(ownVmBits(float(p)) | (ownVmBits(x) & 0x80000000u));
    return ownVmTanhFinish(x, y, flagged);
}

#if defined(__AVX2__)
// Four coefficients c[k..k+3] of four table rows, transposed: result m holds
// c[k+m] of the four rows. Two 128-bit halves a load, joined in pairs.
inline void ownVmTanhRows4(const double* const row[4], int k, __m256d c[4])
{
    const __m256d a = _mm256_loadu2_m128d(row[2] + k, row[0] + k);
    const __m256d b = _mm256_loadu2_m128d(row[3] + k, row[1] + k);
    const __m256d e = _mm256_loadu2_m128d(row[2] + k + 2, row[0] + k + 2);
    const __m256d f = _mm256_loadu2_m128d(row[3] + k + 2, row[1] + k + 2);
    c[0] = _mm256_unpacklo_pd(a, b);
    c[1] = _mm256_unpackhi_pd(a, b);
    c[2] = _mm256_unpacklo_pd(e, f);
    c[3] = _mm256_unpackhi_pd(e, f);
}

// The polynomial of four lanes: their rows read whole and transposed (much
// cheaper than a gather per coefficient).
template <Variant V>
inline __m256d ownVmTanhPoly4(const uint32_t* offset, __m256d a)
{
    using T = VmTanhTable<V>;
    const double* row[4] = {T::table + offset[0], T::table + offset[1], T::table + offset[2], T::table + offset[3]};
    __m256d c[8];
    ownVmTanhRows4(row, 0, c);
    if constexpr (T::degree == 7)
        ownVmTanhRows4(row, 4, c + 4);
    __m256d p = c[T::degree];
    for (int k = T::degree - 1; k >= 0; --k)
        p = _mm256_fmadd_pd(p, a, c[k]);
    return p;
}

template <Variant V>
inline VmF8 ownVmTanhLane(VmF8 x)
{
    VmI8 flagged;
    const VmI8 i = ownVmTanhIndex<V>(vbits(x), &flagged);
    // the offsets through general registers, two at a time
    const __m128i iLo = _mm256_castsi256_si128(i.v), iHi = _mm256_extracti128_si256(i.v, 1);
    const uint64_t q0 = uint64_t(_mm_cvtsi128_si64(iLo)), q1 = uint64_t(_mm_extract_epi64(iLo, 1));
    const uint64_t q2 = uint64_t(_mm_cvtsi128_si64(iHi)), q3 = uint64_t(_mm_extract_epi64(iHi, 1));
    const uint32_t offset[8] = {uint32_t(q0), uint32_t(q0 >> 32), uint32_t(q1), uint32_t(q1 >> 32),
                                uint32_t(q2), uint32_t(q2 >> 32), uint32_t(q3), uint32_t(q3 >> 32)};
    const VmF8 a = vfloat(vbits(x) & 0x7FFFFFFFu);
    const __m256d pLo = ownVmTanhPoly4<V>(offset, _mm256_cvtps_pd(_mm256_castps256_ps128(a.v)));
    const __m256d pHi = ownVmTanhPoly4<V>(offset + 4, _mm256_cvtps_pd(_mm256_extractf128_ps(a.v, 1)));
    const VmF8 p = _mm256_set_m128(_mm256_cvtpd_ps(pHi), _mm256_cvtpd_ps(pLo));
    const VmF8 y = vfloat(vbits(p) | (vbits(x) & 0x80000000u));
    return ownVmTanhFinish(x, y, flagged);
}

template <Variant V, int N>
inline VmMulti<VmF8, N> ownVmTanhLane(const VmMulti<VmF8, N>& x)
{
    return ownVmEach([](VmF8 v) { return ownVmTanhLane<V>(v); }, x);
}
#endif

// The fastest slot: one rational function in single precision, a divided by
// a quotient of even polynomials; exactly 1 from |x| = 5 on.
template <class F>
inline F ownVmTanhFastLane(F x)
{
    using U = typename VmBitsOf<F>::type;
    const F a = vfloat(vbits(x) & 0x7FFFFFFFu);
    const F s = a * a;
    const F D = vfma(vfma(s, ownVmConstF(0x3C520A84u), ownVmConstF(0x3EDEF102u)), s, 1.0f);
    const F N = vfma(vfma(vfma(s, ownVmConstF(0x3A2FC8E6u), ownVmConstF(0x3DD1C060u)), s, ownVmConstF(0xB859E195u)),
                     a, a);
    const F y = vsel(vle(5.0f, a), F(1.0f), N / D);
    return vfloat(vbits(y) ^ (vbits(x) & U(0x80000000u)));
}

constexpr int32_t kCoshWordA21 = 0;
constexpr int32_t kCoshWordA24 = 0;
constexpr int32_t kCoshWordA11 = 0;
constexpr int32_t kSinhWordA21 = 0;
constexpr int32_t kSinhWordA24 = 0;
constexpr int32_t kSinhWordA11 = 0;

constexpr uint32_t kFlag21 = 0x42AEAC4Eu; // 87.3365326
constexpr uint32_t kFlag24 = 0x42B16700u; // 88.701171875

} // namespace

// The three routines of each function compute the same: e^|x|/2 in double
// precision, rounded once (cosh correctly rounded over the range the kernels
// hand over), and the overflow from 89.4159927 on.
StatusCode ownVmCoshSpecialCase_32f_A21(const float* x, float* r) { return ownVmCoshSpecial32(x, r); }
StatusCode ownVmCoshSpecialCase_32f_A24(const float* x, float* r) { return ownVmCoshSpecial32(x, r); }
StatusCode ownVmCoshSpecialCase_32f_A11(const float* x, float* r) { return ownVmCoshSpecial32(x, r); }
StatusCode ownVmSinhSpecialCase_32f_A21(const float* x, float* r) { return ownVmSinhSpecial32(x, r); }
StatusCode ownVmSinhSpecialCase_32f_A24(const float* x, float* r) { return ownVmSinhSpecial32(x, r); }
StatusCode ownVmSinhSpecialCase_32f_A11(const float* x, float* r) { return ownVmSinhSpecial32(x, r); }

StatusCode ownVmCosh_32f_A21(const float* src, float* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, &kCoshWordA21,
        ownVmPackedLanes<float, 1>([](auto x) { return ownVmCoshLane<Variant::A21>(x); },
                                   [](auto x, auto) { return ownVmAbsAbove(x, kFlag21 - 1u); }),
        ownVmCoshSpecialCase_32f_A21);
}

StatusCode ownVmCosh_32f_A24(const float* src, float* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, &kCoshWordA24,
        ownVmPackedLanes<float, 1>([](auto x) { return ownVmCoshLane<Variant::A24>(x); },
                                   [](auto x, auto) { return ownVmAbsAbove(x, kFlag24); }),
        ownVmCoshSpecialCase_32f_A24);
}

StatusCode ownVmCosh_32f_A11(const float* src, float* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, &kCoshWordA11,
        ownVmPackedLanes<float, 1>([](auto x) { return ownVmCoshLane<Variant::A11>(x); },
                                   [](auto x, auto) { return ownVmAbsAbove(x, kFlag21 - 1u); }),
        ownVmCoshSpecialCase_32f_A11);
}

StatusCode ownVmSinh_32f_A21(const float* src, float* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, &kSinhWordA21,
        ownVmPackedLanes<float, 1>([](auto x) { return ownVmSinhLane<Variant::A21>(x); },
                                   [](auto x, auto) { return ownVmAbsAbove(x, kFlag21); }),
        ownVmSinhSpecialCase_32f_A21);
}

StatusCode ownVmSinh_32f_A24(const float* src, float* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, &kSinhWordA24,
        ownVmPackedLanes<float, 1>([](auto x) { return ownVmSinhLane<Variant::A24>(x); },
                                   [](auto x, auto) { return ownVmAbsAbove(x, kFlag24); }),
        ownVmSinhSpecialCase_32f_A24);
}

StatusCode ownVmSinh_32f_A11(const float* src, float* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, &kSinhWordA11,
        ownVmPackedLanes<float, 1>([](auto x) { return ownVmSinhLane<Variant::A11>(x); },
                                   [](auto x, auto) { return ownVmAbsAbove(x, kFlag21); }),
        ownVmSinhSpecialCase_32f_A11);
}

StatusCode ownVmTanh_32f_A21(const float* src, float* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}>(src, dst, len, nullptr,
                                            ownVmPackedLanes<float, 2>([](auto x) { return ownVmTanhLane<Variant::A21>(x); }));
}

StatusCode ownVmTanh_32f_A24(const float* src, float* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}>(src, dst, len, nullptr,
                                            ownVmPackedLanes<float, 2>([](auto x) { return ownVmTanhLane<Variant::A24>(x); }));
}

StatusCode ownVmTanh_32f_A11(const float* src, float* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}>(src, dst, len, nullptr,
                                            ownVmPackedLanes<float, 2>([](auto x) { return ownVmTanhFastLane(x); }));
}

constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordCosh_32f{
    {ownVmCosh_32f_A21, ownVmCosh_32f_A24, ownVmCosh_32f_A11}, {0.843f, 0.99f, 0.665f}};
constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordSinh_32f{
    {ownVmSinh_32f_A21, ownVmSinh_32f_A24, ownVmSinh_32f_A11}, {0.934f, 1.5f, 0.843f}};
constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordTanh_32f{
    {ownVmTanh_32f_A21, ownVmTanh_32f_A24, ownVmTanh_32f_A11}, {1.004f, 1.112f, 0.762f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsCosh_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordCosh_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCosh_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordCosh_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCosh_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordCosh_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSinh_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordSinh_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSinh_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordSinh_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSinh_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordSinh_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsTanh_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordTanh_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsTanh_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordTanh_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsTanh_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordTanh_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
