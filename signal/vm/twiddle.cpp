// Single-precision sine and cosine kernels of the twiddle records, three
// accuracy slots each: slot 0 (A21) reduces and evaluates in single
// precision (about 2 ulp), slot 1 (A24) in double precision (within 1 ulp),
// slot 2 (A11) with a shorter reduction and polynomial (about 12 bits).
// Magnitudes above 2^19 (10000 in slot 2) take a long reduction by a 96-bit
// window of 1/(2 pi) and a table of 256 angles, within 1 ulp in every slot.
//
// The kernels check the length, then the pointers, before anything else.
// They work under the standard MXCSR (masked, nearest, no flush) and give
// the caller's register back whole; the x87 control word is touched only
// from the first infinite or NaN element on, and the caller's x87
// environment comes back whole as well.
#include "signal/vm/twiddle.h"

#include "signal/vm/records.h"
#include "signal/vm/vmcalls.h"

#include "vmath/frame/frame.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

#include "signal/vm/twiddle_tables.inc"

inline float ownsF(uint32_t b)
{
    return std::bit_cast<float>(b);
}

inline uint32_t ownsB(float x)
{
    return std::bit_cast<uint32_t>(x);
}

constexpr float kInvPiF = 0.31830987f;    // 0x3EA2F983
constexpr float kShifterF = 12582912.0f; // 1.5 * 2^23
const float kP1 = ownsF(0x40490FDB), kP2 = ownsF(0xB3BBBD2E), kP3 = ownsF(0xA7772CED);
const double kPiHi = std::bit_cast<double>(0x400921FB54440000ull);
const double kPiLo = std::bit_cast<double>(0x3D968C234C4C6629ull);

// Sine polynomials.
const float kS0c3 = ownsF(0xBE2AAAA6), kS0c5 = ownsF(0x3C088766), kS0c7 = ownsF(0xB94FB7FF), kS0c9 = ownsF(0x362EDEF8);
const double kS1c3 = std::bit_cast<double>(0xBFC55554BC836587ull), kS1c5 = std::bit_cast<double>(0x3F8110ED3804CA96ull),
             kS1c7 = std::bit_cast<double>(0xBF29F6FFEEA73463ull), kS1c9 = std::bit_cast<double>(0x3EC5DBDF0E4C7DEEull);
const float kS2a1 = ownsF(0x3F7FF87C), kS2a3 = ownsF(0xBE29E72F), kS2a5 = ownsF(0x3BF84524);

// Cosine polynomials (odd polynomials for sin r).
constexpr float kC0c3 = -0.16666659712791443f, kC0c5 = 0.008333060890436172f, kC0c7 = -0.0001980915985768661f,
                kC0c9 = 2.604164592412417e-06f;
constexpr double kC1c3 = -0.1666665955042783, kC1c5 = 0.00833306624608569, kC1c7 = -0.00019809602902257352,
                 kC1c9 = 2.605780638722852e-06;
constexpr float kC2c1 = 0.9998853206634521f, kC2c3 = -0.1659211963415146f, kC2c5 = 0.007576601579785347f;
constexpr float kHalfPiF = 1.5707963705062866f;

// ---- short reductions ------------------------------------------------------------------

// t = a / pi + 1.5 * 2^23 in one fused multiply-add: N = t - 1.5 * 2^23 is
// the nearest integer, its parity the lowest significand bit of t.
struct NearestMultiple {
    float n;
    uint32_t odd;
};

inline NearestMultiple ownsNearestPi(float a)
{
    const float t = std::fma(a, kInvPiF, kShifterF);
    return {t - kShifterF, ownsB(t) & 1u};
}

inline float ownsWithSign(float y, uint32_t sign)
{
    return ownsF(ownsB(y) ^ sign);
}

template <int Slot>
inline float ownsSinShort(float x)
{
    const uint32_t sx = ownsB(x) & 0x80000000u;
    const float a = std::fabs(x);
    const NearestMultiple q = ownsNearestPi(a);
    const uint32_t flip = q.odd << 31;
    if constexpr (Slot == 1) {
        const double n = q.n;
        double r = std::fma(-n, kPiHi, double(a));
        r = std::fma(-n, kPiLo, r);
        const double z = r * r;
        const double p = std::fma(std::fma(std::fma(z, kS1c9, kS1c7), z, kS1c5), z, kS1c3);
        const float y = float(std::fma(p * z, r, r));
        return ownsWithSign(y, flip ^ sx);
    } else if constexpr (Slot == 0) {
        float r = std::fma(-q.n, kP1, a);
        r = std::fma(-q.n, kP2, r);
        r = std::fma(-q.n, kP3, r);
        const float z = r * r;
        const float p = std::fma(std::fma(std::fma(z, kS0c9, kS0c7), z, kS0c5), z, kS0c3);
        const float rs = ownsWithSign(r, flip);
        return ownsWithSign(std::fma(p * z, rs, rs), sx);
    } else {
        float r = std::fma(-q.n, kP1, a);
        r = std::fma(-q.n, kP2, r);
        const float z = r * r;
        const float rs = ownsWithSign(r, flip);
        const float u = rs * kS2a1;
        const float p = std::fma(z, kS2a5, kS2a3) * z;
        return ownsWithSign(std::fma(p, rs, u), sx);
    }
}

// cos x = (-1)^N sin(a - (N - 1/2) pi) with N the integer nearest to
// (a + pi/2) / pi.
template <int Slot>
inline float ownsCosShort(float x)
{
    const float a = std::fabs(x);
    const float t = a + kHalfPiF;
    const float s = std::fma(t, kInvPiF, kShifterF);
    const uint32_t flip = (ownsB(s) & 1u) << 31;
    const float n = (s - kShifterF) - 0.5f;
    if constexpr (Slot == 1) {
        const double nd = n;
        double r = std::fma(-nd, kPiHi, double(a));
        r = std::fma(-nd, kPiLo, r);
        const double q = r * r;
        const double p = std::fma(std::fma(std::fma(kC1c9, q, kC1c7), q, kC1c5), q, kC1c3);
        const float y = float(std::fma(r, p * q, r));
        return ownsWithSign(y, flip);
    } else {
        float r = std::fma(-n, kP1, a);
        r = std::fma(-n, kP2, r);
        if constexpr (Slot == 0)
            r = std::fma(-n, kP3, r);
        const float rs = ownsWithSign(r, flip);
        const float q = r * r;
        float y;
        if constexpr (Slot == 0) {
            const float p = std::fma(std::fma(std::fma(kC0c9, q, kC0c7), q, kC0c5), q, kC0c3);
            y = std::fma(p, q * rs, rs);
        } else {
            y = std::fma(rs * q, std::fma(kC2c5, q, kC2c3), rs * kC2c1);
        }
        return t == kHalfPiF ? 1.0f : y;
    }
}

// ---- long reduction --------------------------------------------------------------------

// The leading 64 bits of the fractional part of |x| / (2 pi), from the
// 24-bit significand times the 96-bit window of the exponent's row (formed
// exactly in 128-bit arithmetic).
inline uint64_t ownsTurnFraction(float x)
{
    const uint32_t b = ownsB(x);
    const uint32_t e = (b >> 23) & 0xFF;
    const uint64_t m = (b & 0x7FFFFFu) | 0x800000u;
    const uint32_t* w = kInvTwoPiBits[e];
    const unsigned __int128 win = ((unsigned __int128)w[0] << 64) | ((unsigned __int128)w[1] << 32) | w[2];
    const unsigned __int128 p = (win * m) & (((unsigned __int128)1 << 96) - 1);
    return uint64_t(p >> 32);
}

constexpr float kTwoPiHi = 6.2831855f;      // 0x40C90FDB
const float kTwoPiLo = ownsF(0xB43BBD2E);   // -1.7484555e-07

float ownsSinLong(float x)
{
    const uint32_t sign = ownsB(x) & 0x80000000u;
    const uint64_t f = ownsTurnFraction(x);
    const float h = ownsF(0x3F800000u | uint32_t(f >> 41) | sign);
    const float v = ownsWithSign(float(uint32_t(f >> 18) & 0x7FFFFFu) * 0x1p-46f, sign);
    const float w = ownsWithSign(float(uint32_t(f) & 0x3FFFFu) * 0x1p-64f, sign);
    const float k = 49152.0f + h;
    const int j = int(ownsB(k) & 0xFF);
    const float u = h - (k - 49152.0f);
    const float s = u + v;
    const float g = ((u - s) + v) + w;
    const float r = s * kTwoPiHi;
    float rlo = std::fma(kTwoPiHi, s, -r);
    rlo = std::fma(kTwoPiLo, s, rlo);
    rlo = std::fma(kTwoPiHi, g, rlo);
    const float* t = kSinCosTable256[j];
    const float cLo = t[0], sHi = t[1], sLo = t[2], cHi = t[3];
    const float z = r * r;
    const float cf = cLo + cHi;
    float d = std::fma(-sHi, r, cf);
    float a = std::fma(d, rlo, sLo);
    a = std::fma(sHi, std::fma(z, 0.041666493f, -0.5f) * z, a);
    const float b = std::fma(cHi, r, sHi);
    const float e1 = std::fma(r, cHi, sHi - b);
    const float gg = std::fma(r, cLo, b);
    const float e2 = std::fma(cLo, r, b - gg);
    const float e = e2 + e1;
    d = std::fma(d, (std::fma(z, 0.008333292f, -0.16666667f) * z) * r, e);
    return gg + (a + d);
}

float ownsCosLong(float x)
{
    const uint64_t f = ownsTurnFraction(x); // |x|: cos is even
    const float A = ownsF(0x3F800000u | uint32_t(f >> 41));
    const float B = float(uint32_t(f >> 18) & 0x7FFFFFu) * 0x1p-46f;
    const float C = float(uint32_t(f) & 0x3FFFFu) * 0x1p-64f;
    const float k = 49152.0f + A;
    const int j = int(ownsB(k) & 0xFF);
    const float g = A - (k - 49152.0f);
    const float hi = g + B;
    const float lo = B + (g - hi);
    const float lo2 = lo + C;
    const float r = hi * kTwoPiHi;
    float rl = std::fma(hi, kTwoPiHi, -r);
    rl = std::fma(hi, kTwoPiLo, rl);
    rl = std::fma(lo2, kTwoPiHi, rl);
    const float* t = kCosSinTable256[j];
    const float T0 = t[0], T1 = t[1], T2 = t[2], T3 = t[3];
    const float q = r * r;
    const float D = std::fma(-T1, r, T0 + T3);
    float L = std::fma(D, rl, T2);
    const float cp = std::fma(q, 0.04166649281978607f, -0.5f) * q;
    L = std::fma(T1, cp, L);
    const float h1 = std::fma(T3, r, T1);
    const float e1 = std::fma(T3, r, T1 - h1);
    const float h2 = std::fma(T0, r, h1);
    const float e2 = std::fma(T0, r, h1 - h2);
    const float sp = (std::fma(q, 0.008333291858434677f, -0.1666666716337204f) * q) * r;
    const float l2 = std::fma(sp, D, e2 + e1);
    return h2 + (L + l2);
}

// ---- special elements and the kernel frame -------------------------------------------

// Exponent field all ones: an infinity gives x * 0 (the default NaN) and
// StatusWarnDomain, a NaN x * x (quieted, payload and sign kept) and 0.
int32_t ownsSinSpecial_32f(float x, float* result)
{
    if ((ownsB(x) & 0x7F800000u) != 0x7F800000u)
        return 0;
    volatile float zero = 0.0f;
    if (std::isinf(x)) {
        *result = x * zero;
        return StatusWarnDomain;
    }
    *result = x * x;
    return 0;
}

int32_t ownsCosSpecial_32f(const float* x, float* result)
{
    return ownsSinSpecial_32f(*x, result);
}

} // namespace

// Saves the x87 control word at `saved`; when any of its six exception
// masks is clear, writes the word with all six set at `word`, clears the
// pending x87 exceptions, loads it and returns 1; otherwise returns 0.
int32_t ownsMaskX87Exceptions(uint16_t* saved, uint16_t* word)
{
    uint16_t cw;
    __asm__ __volatile__("fnstcw %0" : "=m"(cw));
    *saved = cw;
    if ((cw & 0x3F) == 0x3F)
        return 0;
    *word = uint16_t(cw | 0x3F);
    __asm__ __volatile__("fnclex\n\tfldcw %0" : : "m"(*word));
    return 1;
}

namespace {

// The x87 side of a call: nothing until the first special element; then
// the whole environment is saved (flags included), the exceptions masked,
// and the environment restored at the end.
class TwiddleX87 {
public:
    void firstSpecial()
    {
        if (inspected_)
            return;
        inspected_ = true;
        // fnstenv masks every exception; the saved word goes back at once so
        // that the masking below sees the caller's word.
        __asm__ __volatile__("fnstenv %0\n\tfldcw %0" : "=m"(env_));
        uint16_t saved, word;
        ownsMaskX87Exceptions(&saved, &word);
    }
    ~TwiddleX87()
    {
        if (inspected_)
            __asm__ __volatile__("fldenv %0" : : "m"(env_));
    }

private:
    uint16_t env_[14] = {};
    bool inspected_ = false;
};

template <float (*Short)(float), float (*Long)(float), int32_t (*Special)(const float*, float*)>
StatusCode ownsTwiddleKernel(const float* src, float* dst, int32_t len, float threshold, const int32_t* word)
{
    if (len < 1)
        return StatusBadSize;
    if (!src || !dst)
        return StatusNullPointer;
    const VmEnvGuard<VmEnvRule::Standard> env;
    TwiddleX87 x87;
    StatusCode status = StatusOk;
    constexpr int kBlock = 32;
    float r[kBlock];
    for (int32_t off = 0; off < len; off += kBlock) {
        const int n = len - off < kBlock ? len - off : kBlock;
        const float* x = src + off;
        uint32_t longMask = 0, specialMask = 0;
        for (int k = 0; k < n; ++k) {
            r[k] = Short(x[k]);
            const uint32_t a = ownsB(x[k]) & 0x7FFFFFFFu;
            longMask |= uint32_t(std::fabs(x[k]) > threshold || a > 0x7F800000u) << k;
            specialMask |= uint32_t(a >= 0x7F800000u) << k;
        }
        for (uint32_t m = longMask & ~specialMask; m; m &= m - 1)
            r[std::countr_zero(m)] = Long(x[std::countr_zero(m)]);
        for (uint32_t m = specialMask; m; m &= m - 1) {
            const int k = std::countr_zero(m);
            x87.firstSpecial();
            const int32_t st = Special(x + k, r + k);
            if (st != 0) {
                // Store, report, and take back what the hook left there.
                dst[off + k] = r[k];
                ownVmErrorCallout(st, off + k, src, src, dst, dst, word);
                r[k] = dst[off + k];
                status = st;
            }
        }
        for (int k = 0; k < n; ++k)
            dst[off + k] = r[k];
    }
    return status;
}

float ownsSinShort0(float x) { return ownsSinShort<0>(x); }
float ownsSinShort1(float x) { return ownsSinShort<1>(x); }
float ownsSinShort2(float x) { return ownsSinShort<2>(x); }
float ownsCosShort0(float x) { return ownsCosShort<0>(x); }
float ownsCosShort1(float x) { return ownsCosShort<1>(x); }
float ownsCosShort2(float x) { return ownsCosShort<2>(x); }
int32_t ownsSinSpecialAt(const float* x, float* r) { return ownsSinSpecial_32f(*x, r); }

constexpr int32_t kWordSinA21 = 0, kWordSinA24 = 0, kWordSinA11 = 0;
constexpr int32_t kWordCosA21 = 0, kWordCosA24 = 0, kWordCosA11 = 0;

} // namespace

StatusCode ownsTwiddleSin_32f_A21(const float* src, float* dst, int32_t len)
{
    return ownsTwiddleKernel<ownsSinShort0, ownsSinLong, ownsSinSpecialAt>(src, dst, len, 524288.0f, &kWordSinA21);
}

StatusCode ownsTwiddleSin_32f_A24(const float* src, float* dst, int32_t len)
{
    return ownsTwiddleKernel<ownsSinShort1, ownsSinLong, ownsSinSpecialAt>(src, dst, len, 524288.0f, &kWordSinA24);
}

StatusCode ownsTwiddleSin_32f_A11(const float* src, float* dst, int32_t len)
{
    return ownsTwiddleKernel<ownsSinShort2, ownsSinLong, ownsSinSpecialAt>(src, dst, len, 10000.0f, &kWordSinA11);
}

StatusCode ownsTwiddleCos_32f_A21(const float* src, float* dst, int32_t len)
{
    return ownsTwiddleKernel<ownsCosShort0, ownsCosLong, ownsCosSpecial_32f>(src, dst, len, 524288.0f, &kWordCosA21);
}

StatusCode ownsTwiddleCos_32f_A24(const float* src, float* dst, int32_t len)
{
    return ownsTwiddleKernel<ownsCosShort1, ownsCosLong, ownsCosSpecial_32f>(src, dst, len, 524288.0f, &kWordCosA24);
}

StatusCode ownsTwiddleCos_32f_A11(const float* src, float* dst, int32_t len)
{
    return ownsTwiddleKernel<ownsCosShort2, ownsCosLong, ownsCosSpecial_32f>(src, dst, len, 10000.0f, &kWordCosA11);
}

constexpr VmFunctionRecord<VmKernel1<float>> ownsVmRecordTwiddleSin_32f{
    {ownsTwiddleSin_32f_A21, ownsTwiddleSin_32f_A24, ownsTwiddleSin_32f_A11}, {0.746f, 1.481f, 0.674f}};
constexpr VmFunctionRecord<VmKernel1<float>> ownsVmRecordTwiddleCos_32f{
    {ownsTwiddleCos_32f_A21, ownsTwiddleCos_32f_A24, ownsTwiddleCos_32f_A11}, {0.815f, 1.563f, 0.737f}};

StatusCode ownsVmCallTwiddleSin_32f_A24(const float* src, float* dst, int32_t len)
{
    return ownsVmRecordTwiddleSin_32f.kernel[VmSlotHighest](src, dst, len);
}

StatusCode ownsVmCallTwiddleCos_32f_A24(const float* src, float* dst, int32_t len)
{
    return ownsVmRecordTwiddleCos_32f.kernel[VmSlotHighest](src, dst, len);
}
