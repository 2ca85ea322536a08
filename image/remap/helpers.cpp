/*
 * Builds the weight tables and the double-precision slow path of the remap kernels. Two
 * compile-time functions fill the Lanczos and Lagrange tables that the fast kernels look weights
 * up in. For points near the image edge a kernel first asks the tap index functions for clamped
 * positions, turns them into column offsets and row steps, and then calls one of the typed entry
 * points. These forward to two templates, which compute both axes' weights once, sum the taps
 * channel by channel and convert the result to the element type. The order of operations is part
 * of the result, so sums should not be regrouped.
 */
#include "image/remap/remap.h"

#include "image/interp/sinpi.h"
#include "signal/scalar/scalar.h"

#include <immintrin.h>

#include <cmath>
#include <cstring>

namespace {

// L3(n / 100) to eight decimal places; the rows the kernels are pinned to
// are taken as they stand.
constexpr std::array<float, 302> lanczosTable()
{
    std::array<float, 302> t{};
    t[0] = 1.0f;
    // Entry 0 is set by hand because the formula divides by px squared, which is zero there.
    for (int n = 1; n < 300; ++n) {
        const double px = kPi * n / 100.0;
        const double v = 3.0 * ownSinPiRational(n, 100) * ownSinPiRational(n, 300) / (px * px);
        const double scaled = v * 1e8;
        // The cast truncates toward zero, so the signed half turns it into rounding to nearest for
        // either sign.
        const int64_t k = int64_t(scaled + (scaled >= 0 ? 0.5 : -0.5));
        t[size_t(n)] = float(double(k) / 1e8);
    }
    t[1] = 0.99981719f;
    t[50] = 0.60792708f;
    t[100] = -0.0f;
    t[150] = -0.13509491f;
    t[200] = 0.0f;
    t[250] = 0.02431709f;
    t[299] = 0.00001118f;
    // Interpolation reads entries n and n + 1; a distance held at 3 gives n = 300, so entry 301
    // must exist and be zero.
    t[300] = t[301] = 0.0f;
    return t;
}

// round(16384 L(m / 512)) from exact integers: L0 = -(d-1)(d-2)(d-3)/6,
// L1 = d(d-2)(d-3)/2 with d = m / 512; no value is a half.
constexpr int16_t roundDiv(int64_t num, int64_t den)
{
    // Division truncates toward zero, so half a divisor is added with the sign of num; den must be
    // positive. For -7 / 4 this is (-14 - 4) / 8 = -2.
    const int64_t q = (2 * num + (num >= 0 ? den : -den)) / (2 * den);
    return int16_t(q);
}

// Stores two of the four cubic weights per position; the other two are the same pair read at 1536
// - m, in reverse order.
constexpr std::array<LagrangePair, 1537> lagrangeTable()
{
    std::array<LagrangePair, 1537> t{};
    const int64_t cube = int64_t(512) * 512 * 512;
    for (int64_t m = 0; m <= 1536; ++m) {
        const int64_t a = -(m - 512) * (m - 1024) * (m - 1536) * 16384;
        const int64_t b = m * (m - 1024) * (m - 1536) * 16384;
        t[size_t(m)] = LagrangePair{roundDiv(a, 6 * cube), roundDiv(b, 2 * cube)};
    }
    return t;
}

constexpr std::array<LagrangePair, 1537> kLagrange = lagrangeTable();
// Spot checks at known positions. At m = 768, halfway between the middle taps, the mirrored four
// are -1024, 9216, 9216, -1024, which add up to 16384, the fixed-point one.
static_assert(kLagrange[0].a == 16384 && kLagrange[0].b == 0 && kLagrange[256].a == 5120 &&
              kLagrange[256].b == 15360 && kLagrange[512].a == 0 && kLagrange[512].b == 16384 &&
              kLagrange[768].a == -1024 && kLagrange[768].b == 9216 && kLagrange[1024].a == 0 &&
              kLagrange[1024].b == 0 && kLagrange[1536].a == 0 && kLagrange[1536].b == 0);

// Truncation of x + 1e-7 that NaN and values beyond the int32 range turn
// into INT32_MIN (the conversion's own answer), widened so that the taps
// around it cannot wrap.
int64_t tapBase(double x)
{
    // The small bias lets a coordinate a hair below an integer, such as 4.99999995, count as that
    // integer.
    return _mm_cvttsd_si32(_mm_set_sd(x + 1e-7));
}

// Writes the N tap positions around x, each clamped to 0 .. n - 1 so that edge pixels repeat; n
// must be at least 1. With N = 4, x = 0.3 and n = 10, the raw taps -1, 0, 1, 2 become 0, 0, 1, 2.
template <int N>
void tapIndex(double x, int32_t n, int32_t* idx)
{
    const int64_t b = tapBase(x) - (N / 2 - 1);
    for (int k = 0; k < N; ++k) {
        int64_t v = b + k;
        v = v < 0 ? 0 : v;
        v = v > n - 1 ? n - 1 : v;
        idx[k] = int32_t(v);
    }
}

// Row steps are in bytes and need not be a multiple of the element size, so the move goes through
// a char pointer.
template <class T>
const T* byteOffset(const T* p, int64_t bytes)
{
    return reinterpret_cast<const T*>(reinterpret_cast<const char*>(p) + bytes);
}

// Result conversion of the double-precision helpers.
template <class T>
T fromDouble(double r)
{
    if constexpr (std::is_same_v<T, double>) {
        return r;
    } else if constexpr (std::is_same_v<T, float>) {
        // Magnitudes below the smallest normal float become +0; NaN fails the comparison and is
        // passed on.
        return std::fabs(r) < 1.1754943508222875e-38 ? 0.0f : float(r);
    } else {
        constexpr double hi = std::is_same_v<T, uint8_t> ? 255.0 : std::is_same_v<T, uint16_t> ? 65535.0 : 32767.0;
        constexpr double lo = std::is_same_v<T, int16_t> ? -32768.0 : 0.0;
        if (r > hi)
            return T(hi);
        if (r < lo)
            return T(lo);
        // NaN fails both range tests above and must be caught before the integer cast, which is
        // undefined for it.
        if (!(r == r))
            return T(0);
        // Halves round upward whatever the rounding mode: 2.5 gives 3 and -2.5 gives -2.
        return T(std::floor(r + 0.5));
    }
}

// Catmull-Rom weights in double, no fused operations; q is the square the
// float helpers form in single precision.
void catmullRomWeights(double t, double q, double* w)
{
    // At t = 0.5 the four weights are -0.0625, 0.5625, 0.5625, -0.0625, with sum 1.
    w[0] = ((-0.5 * t) * (t * t) + q) - 0.5 * t;
    w[1] = ((1.5 * t) * (t * t) - (2.5 * t) * t) + 1.0;
    w[2] = ((-1.5 * t) * (t * t) + (2.0 * t) * t) + 0.5 * t;
    w[3] = ((0.5 * t) * t) * t - (0.5 * t) * t;
}

// src points at the first tap. cols[1..3] are pixel offsets from that tap's column, while
// rows[1..3] are steps from the previous tap row; entry 0 of both is not read. Clamped taps 0, 0,
// 1, 2 thus give column offsets 0, 1, 2 but row steps 0, 1, 1.
template <class T, class F>
void catmullRom4x4(const T* src, int32_t srcStep, int32_t stride, T* dst, int32_t count, F fx, F fy,
                   const int32_t* cols, const int32_t* rows)
{
    if (count < 1)
        return;
    double wx[4], wy[4];
    const double tx = double(fx), ty = double(fy);
    if constexpr (std::is_same_v<F, float>) {
        // The square is rounded to float before widening, so it can differ from tx * tx.
        catmullRomWeights(tx, double(fx * fx), wx);
        catmullRomWeights(ty, double(fy * fy), wy);
    } else {
        catmullRomWeights(tx, tx * tx, wx);
        catmullRomWeights(ty, ty * ty, wy);
    }
    const int64_t o1 = int64_t(cols[1]) * stride, o2 = int64_t(cols[2]) * stride, o3 = int64_t(cols[3]) * stride;
    for (int32_t c = 0; c < count; ++c) {
        const T* p = src + c;
        double s[4];
        // p moves on cumulatively, so the rows must be visited in order.
        for (int r = 0; r < 4; ++r) {
            if (r > 0)
                p = byteOffset(p, int64_t(rows[r]) * srcStep);
            const double a0 = double(p[0]), a1 = double(p[o1]), a2 = double(p[o2]), a3 = double(p[o3]);
            s[r] = (a0 * wx[0] + a1 * wx[1]) + (a2 * wx[2] + a3 * wx[3]);
        }
        const double v = (s[0] * wy[0] + s[1] * wy[1]) + (s[2] * wy[2] + s[3] * wy[3]);
        dst[c] = fromDouble<T>(v);
    }
}

// Exact Lanczos-3 weights of the six taps at t0 + k, normalised.
template <class F>
void lanczosWeights(F t0, double* w)
{
    constexpr double pi = 3.141592653589793;
    F tk = t0;
    double sum = 0.0;
    for (int k = 0; k < 6; ++k, tk += F(1)) {
        const double t = double(tk);
        double v = 0.0;
        // Taps at distance 3 or more weigh nothing. NaN fails this test too, leaving six zero
        // weights whose zero sum makes the normalised weights NaN; integer pixels then end as 0.
        if (t > -3.0 && t < 3.0) {
            const double p = t * pi;
            // The quotient's limit at zero is 1, taken directly to avoid 0 / 0.
            const double s1 = p == 0.0 ? 1.0 : ownsSinAnyArg_64f(p) / p;
            // For float coordinates the division by 3 is rounded in single precision, which
            // affects the last digits of the weight.
            double u;
            if constexpr (std::is_same_v<F, float>)
                u = double(tk / 3.0f);
            else
                u = t / 3.0;
            const double q = u * pi;
            const double s2 = q == 0.0 ? 1.0 : ownsSinAnyArg_64f(q) / q;
            v = s1 * s2;
        }
        w[k] = v;
        sum = sum + v;
    }
    // Dividing by the sum keeps a constant image area at its value, up to rounding.
    for (int k = 0; k < 6; ++k)
        w[k] = w[k] / sum;
}

// Contiguous (cols, rows null) or through the tables.
template <class T, class F>
void lanczos6x6(const T* src, int32_t srcStep, int32_t stride, T* dst, int32_t count, F t0x, F t0y,
                const int32_t* cols, const int32_t* rows)
{
    if (count < 1)
        return;
    double wx[6], wy[6];
    lanczosWeights(t0x, wx);
    lanczosWeights(t0y, wy);
    // cols[0] is replaced by 0 because callers may keep the absolute column there, already applied
    // to src. Without tables the taps are k pixels apart and the rows one srcStep apart.
    int64_t off[6];
    for (int k = 0; k < 6; ++k)
        off[k] = int64_t(cols ? (k ? cols[k] : 0) : k) * stride;
    for (int32_t c = 0; c < count; ++c) {
        const T* p = src + c;
        double v = 0.0;
        for (int r = 0; r < 6; ++r) {
            if (r > 0)
                p = byteOffset(p, int64_t(rows ? rows[r] : 1) * srcStep);
            const double h = ((double(p[off[0]]) * wx[0] + double(p[off[1]]) * wx[1]) +
                              (double(p[off[2]]) * wx[2] + double(p[off[3]]) * wx[3])) +
                             (double(p[off[4]]) * wx[4] + double(p[off[5]]) * wx[5]);
            // Rows are added one after another, unlike the paired sums across a row.
            v = v + h * wy[r];
        }
        dst[c] = fromDouble<T>(v);
    }
}

} // namespace

const std::array<float, 302> LanczosTable = lanczosTable();
const std::array<LagrangePair, 1537> LagrangeWeightTable = kLagrange;

void ownTap4Index(double x, int32_t n, int32_t* idx)
{
    tapIndex<4>(x, n, idx);
}

// Covers two pixels before the base to three after: x = 4.3 with n = 6 gives 2, 3, 4, 5, 5, 5.
void ownTap6Index(double x, int32_t n, int32_t* idx)
{
    tapIndex<6>(x, n, idx);
}

void ownInterpCatmullRom4x4_8u(const uint8_t* src, int32_t srcStep, int32_t pixelStride, uint8_t* dst, int32_t count,
                               float fx, float fy, const int32_t* cols, const int32_t* rows)
{
    catmullRom4x4(src, srcStep, pixelStride, dst, count, fx, fy, cols, rows);
}

void ownInterpCatmullRom4x4_16u(const uint16_t* src, int32_t srcStep, int32_t pixelStride, uint16_t* dst,
                                int32_t count, float fx, float fy, const int32_t* cols, const int32_t* rows)
{
    catmullRom4x4(src, srcStep, pixelStride, dst, count, fx, fy, cols, rows);
}

void ownInterpCatmullRom4x4_16s(const int16_t* src, int32_t srcStep, int32_t pixelStride, int16_t* dst, int32_t count,
                                float fx, float fy, const int32_t* cols, const int32_t* rows)
{
    catmullRom4x4(src, srcStep, pixelStride, dst, count, fx, fy, cols, rows);
}

void ownInterpCatmullRom4x4_32f(const float* src, int32_t srcStep, int32_t pixelStride, float* dst, int32_t count,
                                float fx, float fy, const int32_t* cols, const int32_t* rows)
{
    catmullRom4x4(src, srcStep, pixelStride, dst, count, fx, fy, cols, rows);
}

// Double fractions take the branch that squares in double precision.
void ownInterpCatmullRom4x4_64f(const double* src, int32_t srcStep, int32_t pixelStride, double* dst, int32_t count,
                                double fx, double fy, const int32_t* cols, const int32_t* rows)
{
    catmullRom4x4(src, srcStep, pixelStride, dst, count, fx, fy, cols, rows);
}

// Does no clamping: the 36 taps from src onward must lie in the image. t0x and t0y are the signed
// distances of the first tap, so a fraction of 0.25 is passed as -2.25.
void ownLanczosPixel6x6_64f(const double* src, int32_t srcStep, int32_t pixelStride, double* dst, int32_t count,
                            double t0x, double t0y)
{
    lanczos6x6<double, double>(src, srcStep, pixelStride, dst, count, t0x, t0y, nullptr, nullptr);
}

void ownLanczosPixel6x6Clamp_64f(const double* src, int32_t srcStep, int32_t pixelStride, double* dst, int32_t count,
                                 double t0x, double t0y, const int32_t* cols, const int32_t* rows)
{
    lanczos6x6(src, srcStep, pixelStride, dst, count, t0x, t0y, cols, rows);
}

// The negative lobes can push a sum outside 0 .. 255, so the conversion's saturation is needed
// here.
void ownLanczosPixel6x6Clamp_8u(const uint8_t* src, int32_t srcStep, int32_t pixelStride, uint8_t* dst, int32_t count,
                                float t0x, float t0y, const int32_t* cols, const int32_t* rows)
{
    lanczos6x6(src, srcStep, pixelStride, dst, count, t0x, t0y, cols, rows);
}

void ownLanczosPixel6x6Clamp_16u(const uint16_t* src, int32_t srcStep, int32_t pixelStride, uint16_t* dst,
                                 int32_t count, float t0x, float t0y, const int32_t* cols, const int32_t* rows)
{
    lanczos6x6(src, srcStep, pixelStride, dst, count, t0x, t0y, cols, rows);
}

void ownLanczosPixel6x6Clamp_16s(const int16_t* src, int32_t srcStep, int32_t pixelStride, int16_t* dst,
                                 int32_t count, float t0x, float t0y, const int32_t* cols, const int32_t* rows)
{
    lanczos6x6(src, srcStep, pixelStride, dst, count, t0x, t0y, cols, rows);
}

void ownLanczosPixel6x6Clamp_32f(const float* src, int32_t srcStep, int32_t pixelStride, float* dst, int32_t count,
                                 float t0x, float t0y, const int32_t* cols, const int32_t* rows)
{
    lanczos6x6(src, srcStep, pixelStride, dst, count, t0x, t0y, cols, rows);
}
