// A plain reference of the remap pixel rules, one pixel at a time, written
// from the rules themselves: zones, the band blend, and the arithmetic of
// every interpolation with its groupings and fused steps.
#pragma once

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace remapref {

// Type of the map coordinates and of most of the arithmetic: double for double pixels, float for
// all others, so 16-bit integers are interpolated in float too.
template <class T>
using Map = std::conditional_t<std::is_same_v<T, double>, double, float>;

enum Kind { Nearest = 1, Linear = 2, Cubic = 4, CatmullRom = 6, Lanczos = 16 };

// A whole image as a plain array of elements, `elems` per pixel.
template <class T>
struct Plane {
    // elems is the stride between pixels. It can exceed the number of channels a call writes, as
    // in a four-element layout where three are processed.
    int w = 0, h = 0, elems = 1;
    std::vector<T> v;
    // Unchecked row-major access. y is widened to size_t before the multiplication so that the
    // product is not formed in int.
    T& at(int x, int y, int c) { return v[(size_t(y) * w + x) * elems + c]; }
    T at(int x, int y, int c) const { return v[(size_t(y) * w + x) * elems + c]; }
};

// All bounds are inclusive. xMin to yMax limit the points that count as inside, while lastX and
// lastY are the last column and row of the whole image. Most taps may therefore read beyond the
// region but not beyond the image.
struct Region {
    int xMin, yMin, xMax, yMax, lastX, lastY;
};

// Truncation as the converting instruction does it: NaN and values beyond
// int32 give INT32_MIN.
template <class F>
int32_t cvtt(F v)
{
    // Written as a negated range test so that NaN, which fails both comparisons, also gives
    // INT32_MIN. Casting such values directly would be undefined in C++.
    if (!(v > -2147483649.0 && v < 2147483648.0))
        return INT32_MIN;
    return int32_t(v);
}

// Rounds in the current mode, by default ties to even (126.5 gives 126, 127.5 gives 128), then
// saturates. v must not be NaN: both comparisons would be false and the NaN would reach the cast.
template <class T, class F>
T toInt(F v)
{
    const double r = double(std::nearbyint(v));
    const double lo = std::is_same_v<T, uint8_t> ? 0 : std::is_same_v<T, uint16_t> ? 0 : -32768;
    const double hi = std::is_same_v<T, uint8_t> ? 255 : std::is_same_v<T, uint16_t> ? 65535 : 32767;
    return T(r < lo ? lo : r > hi ? hi : r);
}

// Final step of the fast paths and of most band blends. It rounds ties differently from helperOut,
// so the two can't be exchanged.
template <class T, class F>
T out(F v)
{
    if constexpr (std::is_integral_v<T>)
        return toInt<T>(v);
    else
        return T(v);
}

// Final step of the border paths. Integers saturate first and then round halves up, so 126.5 gives
// 127 where toInt gives 126.
template <class T>
T helperOut(double r)
{
    if constexpr (std::is_same_v<T, double>) {
        return r;
    } else if constexpr (std::is_same_v<T, float>) {
        // Results below the smallest normal float become +0, whatever their sign. NaN fails the
        // comparison and is passed on.
        return std::fabs(r) < 0x1p-126 ? 0.0f : float(r);
    } else {
        const double hi = std::is_same_v<T, uint8_t> ? 255 : std::is_same_v<T, uint16_t> ? 65535 : 32767;
        const double lo = std::is_same_v<T, int16_t> ? -32768 : 0;
        if (r > hi)
            return T(hi);
        if (r < lo)
            return T(lo);
        // NaN gets here because it fails both range tests above; integer pixels then receive 0.
        if (std::isnan(r))
            return T(0);
        return T(std::floor(r + 0.5));
    }
}

// Takes 64 bits because callers subtract 1 or 2 from an index that cvtt may have set to INT32_MIN,
// which would overflow an int.
inline int clampi(int64_t v, int n)
{
    return int(v < 0 ? 0 : v > n - 1 ? n - 1 : v);
}

// ---- Catmull-Rom

template <class T>
void crHelper(const Plane<T>& s, int x0[4], int y0[4], Map<T> fx, Map<T> fy, int count, T* d)
{
    // Weights of the four taps for a fraction f, in double. At 0.5 they are -0.0625, 0.5625,
    // 0.5625, -0.0625, and at 0 they are 0, 1, 0, 0, so a whole coordinate returns the pixel
    // itself.
    auto weights = [](Map<T> f, double* w) {
        const double t = double(f);
        // For float maps the square is rounded to float before it is widened. Squaring in double
        // would change the last bits of the first weight.
        const double q = std::is_same_v<Map<T>, float> ? double(float(f) * float(f)) : t * t;
        w[0] = ((-0.5 * t) * (t * t) + q) - 0.5 * t;
        w[1] = ((1.5 * t) * (t * t) - (2.5 * t) * t) + 1;
        w[2] = ((-1.5 * t) * (t * t) + (2 * t) * t) + 0.5 * t;
        w[3] = ((0.5 * t) * t) * t - (0.5 * t) * t;
    };
    double wx[4], wy[4];
    weights(fx, wx);
    weights(fy, wy);
    // Rows first, then the column of four row sums, each added in pairs. x0 and y0 are already
    // clamped, so the same edge pixel may be read by several taps.
    for (int c = 0; c < count; ++c) {
        double S[4];
        for (int r = 0; r < 4; ++r)
            S[r] = (double(s.at(x0[0], y0[r], c)) * wx[0] + double(s.at(x0[1], y0[r], c)) * wx[1]) +
                   (double(s.at(x0[2], y0[r], c)) * wx[2] + double(s.at(x0[3], y0[r], c)) * wx[3]);
        d[c] = helperOut<T>((S[0] * wy[0] + S[1] * wy[1]) + (S[2] * wy[2] + S[3] * wy[3]));
    }
}

// The same four polynomials as in crHelper, but factored, partly fused and kept in the map's
// precision. The two agree mathematically and not bit for bit, so neither can stand in for the
// other.
template <class F>
void crFast(F t, F* w)
{
    const F h = F(0.5) * t, u = t - 1, p = u * h, q = (t * t) * 3;
    w[0] = p * (F(1) - t);
    w[1] = std::fma(h, std::fma(t, F(-5), q), F(1));
    w[2] = h * (std::fma(t, F(4), -q) + 1);
    w[3] = t * p;
}

// ---- Lanczos

inline float lanczosTable(int n)
{
    // Values the kernels are pinned to; the rest as the library's table
    // (eight decimal places of the kernel).
    switch (n) {
    // The formula below divides by zero at n = 0, so this case has to be listed.
    case 0: return 1.0f;
    case 1: return 0.99981719f;
    case 50: return 0.60792708f;
    case 100: return -0.0f;
    case 150: return -0.13509491f;
    case 200: return 0.0f;
    case 250: return 0.02431709f;
    case 299: return 0.00001118f;
    case 300:
    case 301: return 0.0f;
    default: break;
    }
    // sinc(x) * sinc(x / 3) at x = n / 100. For n = 50 this is 1 * 0.5 / 0.8225, about 0.6079. The
    // result is rounded to eight decimals before it becomes a float.
    const long double pi = 3.141592653589793238462643383279L;
    const long double x = (long double)n / 100;
    const long double v = std::sin(pi * x) * std::sin(pi * x / 3) / (pi * x * pi * x / 3);
    return float(std::round(double(v * 1e8L)) / 1e8);
}

inline float lzTab(float d)
{
    // Distances beyond the kernel's radius of 3 are pulled back to it. Then n is 300, and entries
    // 300 and 301 are both 0, so the weight is 0 as well.
    const float a = std::fmin(std::fabs(d), 3.0f) * 100.0f;
    const int n = int(a);
    // Linear interpolation between neighbouring entries: a distance near 0.255 falls about halfway
    // between entries 25 and 26.
    return std::fma(a - float(n), lanczosTable(n + 1) - lanczosTable(n), lanczosTable(n));
}

// Six normalised weights from the sine itself. t0 is the signed distance of the first tap, -2
// minus the fraction; for a fraction of 0.5 the taps lie at -2.5, -1.5, -0.5, 0.5, 1.5 and 2.5.
// The distance is stepped in the map's precision and widened afterwards.
template <class F>
void lzExact(F t0, double* w)
{
    double sum = 0;
    F tk = t0;
    for (int k = 0; k < 6; ++k, tk += F(1)) {
        const double t = double(tk);
        double v = 0;
        // A NaN distance fails this test for each tap, so all weights and their sum stay 0. The
        // division below then gives 0 / 0, which is how a NaN coordinate becomes a NaN result.
        if (t > -3 && t < 3) {
            const double p = t * 3.141592653589793;
            const double s1 = p == 0 ? 1 : std::sin(p) / p;
            // Float maps divide by 3 in float, and that rounding carries into the second sine.
            const double u = std::is_same_v<F, float> ? double(float(tk) / 3.0f) : t / 3.0;
            const double q = u * 3.141592653589793;
            const double s2 = q == 0 ? 1 : std::sin(q) / q;
            v = s1 * s2;
        }
        w[k] = v;
        sum += v;
    }
    // Dividing by the sum makes the weights add up to 1, so a constant area keeps its value.
    for (int k = 0; k < 6; ++k)
        w[k] /= sum;
}

// Set by every pixel whose weights come from the sine: those the library
// computes with its own double-precision sine, which may differ from the C
// library's in the last bit.
inline thread_local bool usedSine = false;

template <class T>
void lzHelper(const Plane<T>& s, const int* X, const int* Y, Map<T> t0x, Map<T> t0y, int count, T* d)
{
    // Nothing here clears the flag again, so a caller that wants to know about one pixel or row
    // must reset it first.
    usedSine = true;
    double wx[6], wy[6];
    lzExact(t0x, wx);
    lzExact(t0y, wy);
    for (int c = 0; c < count; ++c) {
        double v = 0;
        // Rows are accumulated one after another from zero, not in pairs as in the fast path. The
        // order affects the last bits.
        for (int r = 0; r < 6; ++r) {
            auto a = [&](int k) { return double(s.at(X[k], Y[r], c)); };
            const double h = ((a(0) * wx[0] + a(1) * wx[1]) + (a(2) * wx[2] + a(3) * wx[3])) +
                             (a(4) * wx[4] + a(5) * wx[5]);
            v += h * wy[r];
        }
        d[c] = helperOut<T>(v);
    }
}

// ---- One pixel of an inside point.

template <class T>
void interpolate(int kind, bool blend, const Plane<T>& s, int S, int C, Map<T> x, Map<T> y, const Region& g, T* d)
{
    using F = Map<T>;
    // NaN goes on only to Catmull-Rom and to Lanczos with float maps, whose index conversion
    // accepts it. The other kinds cast the coordinate straight to int, which is undefined for NaN.
    const bool isNan = std::isnan(x) || std::isnan(y);
    if (isNan && kind != CatmullRom && !(kind == Lanczos && !std::is_same_v<T, double>))
        return; // left alone
    (void)S;
    // An inside coordinate is not negative, so adding a half and truncating rounds halves up: 2.5
    // takes column 3. The sum is formed in the map's precision, so 0.49999997f + 0.5f already
    // rounds to 1 and takes column 1.
    if (kind == Nearest) {
        const int cx = int(x + F(0.5)), cy = int(y + F(0.5));
        for (int c = 0; c < C; ++c)
            d[c] = s.at(cx, cy, c);
        return;
    }
    // The blend flag also picks the arithmetic of inside points. Without it these three types have
    // their own bilinear formulas; int16_t, double and all blended calls use the fused form
    // further down.
    const bool plainShared = !blend && (std::is_same_v<T, uint8_t> || std::is_same_v<T, uint16_t> ||
                                        std::is_same_v<T, float>);
    if (kind == Linear && plainShared) {
        // Picks the two taps and the fraction. The limit is the region's edge, not the image's: a
        // point on the last column uses last - 1 and last with fraction 1. If last is 0, i becomes
        // -1 and the fraction 1, so i0 is redirected to column 0 with weight 0.
        auto window = [](F v, int last, int& i0, int& i1, F& f) {
            int i = int(v);
            if (i > last)
                i = last;
            if (i == last)
                i = last - 1;
            f = v - F(i);
            i1 = i + 1;
            i0 = i < 0 ? i1 : i; // weight 0, never read outside the image
        };
        int x0, x1, y0, y1;
        F dx, dy;
        window(x, g.xMax, x0, x1, dx);
        window(y, g.yMax, y0, y1, dy);
        for (int c = 0; c < C; ++c) {
            if constexpr (std::is_same_v<T, uint8_t>) {
                // Fractions have 14 bits. Each row sum drops 8 bits, leaving a scale of 2^6, and
                // the second pass brings it to 2^20. The 33 is far below half of that, so the
                // result is in effect floored: 10 and 11 at 0.5 give 172032 >> 8 = 672, then 672 *
                // 16384 is 10.5 * 2^20 and yields 10.
                const int fx = int(std::nearbyint(dx * 16384.0f)), fy = int(std::nearbyint(dy * 16384.0f));
                const int top = (s.at(x0, y0, c) * (16384 - fx) + s.at(x1, y0, c) * fx) >> 8;
                const int bot = (s.at(x0, y1, c) * (16384 - fx) + s.at(x1, y1, c) * fx) >> 8;
                d[c] = T((top * (16384 - fy) + bot * fy + 33) >> 20);
            } else {
                const F p00 = F(s.at(x0, y0, c)), p01 = F(s.at(x1, y0, c)), p10 = F(s.at(x0, y1, c)),
                        p11 = F(s.at(x1, y1, c));
                F v;
                // One-element images weight both ends, while wider layouts add a scaled
                // difference. The two forms round differently, so the branch must stay.
                if (S == 1) {
                    v = (p00 * (1 - dx) + p01 * dx) * (1 - dy) + (p10 * (1 - dx) + p11 * dx) * dy;
                } else {
                    const F a = p00 + (p01 - p00) * dx, b = p10 + (p11 - p10) * dx;
                    v = a + (b - a) * dy;
                }
                d[c] = out<T>(v);
            }
        }
        return;
    }
    if (kind == Linear) {
        // On the image's last column or row the pair moves back by one and the fraction becomes 1.
        // This needs at least two pixels each way, which lowered() ensures by turning thinner
        // sources into Nearest.
        int ix = int(x), iy = int(y);
        if (ix == g.lastX)
            ix--;
        if (iy == g.lastY)
            iy--;
        const F fx = x - F(ix), fy = y - F(iy);
        for (int c = 0; c < C; ++c) {
            // Here p10 is the neighbour in x and p01 the one in y, the reverse of the naming in
            // the branch above.
            const F p00 = F(s.at(ix, iy, c)), p10 = F(s.at(ix + 1, iy, c)), p01 = F(s.at(ix, iy + 1, c)),
                    p11 = F(s.at(ix + 1, iy + 1, c));
            const F top = std::fma(fx, p10 - p00, p00), bottom = std::fma(fx, p11 - p01, p01);
            F v;
            // Blended one-element float images round the product before adding it. All the others
            // here fuse the two steps and round once.
            if (std::is_same_v<T, float> && blend && S == 1) {
                const F prod = fy * (bottom - top);
                v = top + prod;
            } else {
                v = std::fma(fy, bottom - top, top);
            }
            d[c] = out<T>(v);
        }
        return;
    }
    if (kind == Cubic) {
        // First of four consecutive taps, shifted so that they stay inside the image, and the
        // offset from it, between 0 and 3. With last = 9, 5.5 gives k = 4 and offset 1.5, while 9
        // gives k = 6 and offset 3. It needs at least four pixels along the axis.
        auto base = [](F v, int last, F& off) {
            int k = int(v);
            if (k > last - 2)
                k = last - 2;
            if (k > 0)
                k--;
            off = v - F(k);
            return k;
        };
        F ox, oy;
        const int kx = base(x, g.lastX, ox), ky = base(y, g.lastY, oy);
        if (!blend && std::is_same_v<T, uint8_t>) {
            // Lagrange weights of nodes 0 and 1 at m / 512, scaled by 16384. Nodes 2 and 3 are
            // their mirror images, hence the calls with 1536 - m, which is three whole steps minus
            // the offset. At offset 1.5 the weights are -1024, 9216, 9216, -1024.
            auto tab = [](int m, int which) {
                const double dd = m / 512.0;
                const double v = which == 0 ? -(dd - 1) * (dd - 2) * (dd - 3) / 6 : dd * (dd - 2) * (dd - 3) / 2;
                return int(std::lround(16384 * v));
            };
            auto w4 = [&](F off, int* w) {
                const int m = int(std::nearbyint(off * 512.0f));
                w[0] = tab(m, 0), w[1] = tab(m, 1), w[2] = tab(1536 - m, 1), w[3] = tab(1536 - m, 0);
            };
            int wx[4], wy[4];
            w4(ox, wx);
            w4(oy, wy);
            for (int c = 0; c < C; ++c) {
                int sum = 0;
                for (int r = 0; r < 4; ++r) {
                    int row = 0;
                    for (int k = 0; k < 4; ++k)
                        row += wx[k] * int(s.at(kx + k, ky + r, c));
                    // Dropping 8 bits per row keeps the second pass within int. Row sums can be
                    // negative, and the shift rounds them downwards.
                    sum += wy[r] * (row >> 8);
                }
                // Adds half of 2^20, so halves round up, unlike the bilinear case. The clamp is
                // needed because cubic weights can be negative and the sum can leave 0 to 255.
                const int v = (sum + 524288) >> 20;
                d[c] = T(v < 0 ? 0 : v > 255 ? 255 : v);
            }
            return;
        }
        if (!blend && std::is_same_v<T, float>) {
            // One row per tap, coefficients in rising powers of t, where t is measured from the
            // second tap (offset - 1).
            const float cf[4][4] = {{0, -1.0f / 3, 0.5f, -1.0f / 6}, {1, -0.5f, -1, 0.5f}, {0, 1, 0.5f, -0.5f},
                                    {0, -1.0f / 6, 0, 1.0f / 6}};
            auto w4 = [&](float t, float* w) {
                const float t2 = t * t, t3 = t * t2;
                for (int j = 0; j < 4; ++j) {
                    const float a = cf[j][3] * t3, b = cf[j][2] * t2, e = cf[j][1] * t;
                    w[j] = (a + b) + (e + cf[j][0]);
                }
            };
            float wx[4], wy[4];
            w4(float(ox) - 1.0f, wx);
            w4(float(oy) - 1.0f, wy);
            for (int c = 0; c < C; ++c) {
                float Sr[4];
                for (int r = 0; r < 4; ++r) {
                    float p[4];
                    for (int k = 0; k < 4; ++k)
                        p[k] = float(s.at(kx + k, ky + r, c));
                    const float a = p[0] * wx[0], b = p[1] * wx[1], e = p[2] * wx[2], f = p[3] * wx[3];
                    Sr[r] = (a + b) + (e + f);
                }
                // Columns pair taps 0 with 2 and 1 with 3, whereas the rows above pair neighbours.
                // Regrouping would alter the last bits of a float result.
                const float a = Sr[0] * wy[0], b = Sr[2] * wy[2], e = Sr[1] * wy[1], f = Sr[3] * wy[3];
                d[c] = T((a + b) + (e + f));
            }
            return;
        }
        // The same Lagrange weights, for 16-bit, double and blended calls, with shared factors and
        // t again measured from the second tap. For t = 0.5, a is -0.75 and b is -0.75, so w[1] is
        // 0.5625.
        auto w4 = [](F t, F* w) {
            const F q = t * t, a = q + F(-1), h = t * F(0.5), sx = t * (F(1) / F(6)), b = h + F(-1);
            w[1] = a * b;
            w[3] = sx * a;
            const F u = F(0.5) - sx, v = t * (F(-1) / F(3));
            w[0] = std::fma(q, u, v);
            const F e = t - q;
            w[2] = std::fma(h, e, t);
        };
        F wx[4], wy[4];
        w4((x - F(kx)) + F(-1), wx);
        w4((y - F(ky)) + F(-1), wy);
        for (int c = 0; c < C; ++c) {
            F r[4];
            for (int j = 0; j < 4; ++j) {
                F p[4];
                for (int k = 0; k < 4; ++k)
                    p[k] = F(s.at(kx + k, ky + j, c));
                // Double fuses taps 0 with 2 and 1 with 3 in both passes. Float fuses nothing, and
                // pairs neighbours in the rows but alternate taps in the column below.
                if constexpr (std::is_same_v<F, double>)
                    r[j] = std::fma(wx[0], p[0], wx[2] * p[2]) + std::fma(wx[1], p[1], wx[3] * p[3]);
                else
                    r[j] = (wx[0] * p[0] + wx[1] * p[1]) + (wx[2] * p[2] + wx[3] * p[3]);
            }
            F v;
            if constexpr (std::is_same_v<F, double>)
                v = std::fma(wy[0], r[0], wy[2] * r[2]) + std::fma(wy[1], r[1], wy[3] * r[3]);
            else
                v = (wy[0] * r[0] + wy[2] * r[2]) + (wy[1] * r[1] + wy[3] * r[3]);
            d[c] = out<T>(v);
        }
        return;
    }
    if (kind == CatmullRom) {
        // The nudge lets a coordinate just under a whole number count as that number. The fraction
        // is still taken from the original value and may be slightly negative: 2.99999995 in
        // double gives ix = 3 and fx = -5e-8.
        const F e = std::is_same_v<F, float> ? F(1.0000000116860974e-07) : F(1e-7);
        const int32_t ix = cvtt(F(x + e)), iy = cvtt(F(y + e));
        const F fx = x - F(ix), fy = y - F(iy);
        // All taps, ix - 1 to ix + 2, must lie in the image on both axes; otherwise the point goes
        // to the double-precision helper with clamped taps. On a source 5 wide this leaves columns
        // 1 and 2.
        if (!isNan && ix >= 1 && ix <= g.lastX - 2 && iy >= 1 && iy <= g.lastY - 2) {
            F wx[4], wy[4];
            crFast(fx, wx);
            crFast(fy, wy);
            for (int c = 0; c < C; ++c) {
                F Sr[4];
                // The third channel of double images with four elements and three processed
                // channels is summed unfused, left to right, unlike the first two.
                const bool plainChain = std::is_same_v<F, double> && S == 4 && C == 3 && c == 2;
                for (int r = 0; r < 4; ++r) {
                    F a[4];
                    for (int k = 0; k < 4; ++k)
                        a[k] = F(s.at(ix - 1 + k, iy - 1 + r, c));
                    // The grouping depends on type and channel count: double with one channel
                    // fuses alternate taps, double with more nests its fused steps, float with one
                    // channel fuses nothing, and float with more fuses neighbours. The column pass
                    // below repeats this choice with its own operand order.
                    if (std::is_same_v<F, double> && C == 1)
                        Sr[r] = std::fma(wx[0], a[0], wx[2] * a[2]) + std::fma(wx[1], a[1], wx[3] * a[3]);
                    else if (plainChain)
                        Sr[r] = ((wx[0] * a[0] + wx[1] * a[1]) + wx[2] * a[2]) + wx[3] * a[3];
                    else if (std::is_same_v<F, double>)
                        Sr[r] = std::fma(wx[3], a[3], std::fma(wx[2], a[2], std::fma(wx[0], a[0], wx[1] * a[1])));
                    else if (C == 1)
                        Sr[r] = (wx[0] * a[0] + wx[1] * a[1]) + (wx[2] * a[2] + wx[3] * a[3]);
                    else
                        Sr[r] = std::fma(wx[0], a[0], wx[1] * a[1]) + std::fma(wx[2], a[2], wx[3] * a[3]);
                }
                F R;
                if (std::is_same_v<F, double> && C == 1)
                    R = std::fma(Sr[0], wy[0], wy[2] * Sr[2]) + std::fma(Sr[1], wy[1], wy[3] * Sr[3]);
                else if (plainChain)
                    R = ((wy[0] * Sr[0] + wy[1] * Sr[1]) + wy[2] * Sr[2]) + wy[3] * Sr[3];
                else if (std::is_same_v<F, double>)
                    R = std::fma(Sr[3], wy[3], std::fma(Sr[2], wy[2], std::fma(Sr[0], wy[0], wy[1] * Sr[1])));
                else if (C == 1)
                    R = (wy[0] * Sr[0] + wy[2] * Sr[2]) + (wy[1] * Sr[1] + wy[3] * Sr[3]);
                else
                    R = std::fma(Sr[0], wy[0], wy[1] * Sr[1]) + std::fma(Sr[2], wy[2], wy[3] * Sr[3]);
                d[c] = out<T>(R);
            }
            return;
        }
        // Clamped taps around the same integer part as the fractions.
        int X[4], Y[4];
        // A NaN coordinate has index INT32_MIN, so its taps clamp to column or row 0. The result
        // is NaN anyway, through the fraction.
        for (int k = 0; k < 4; ++k) {
            X[k] = clampi(int64_t(ix) - 1 + k, g.lastX + 1);
            Y[k] = clampi(int64_t(iy) - 1 + k, g.lastY + 1);
        }
        crHelper(s, X, Y, fx, fy, C, d);
        return;
    }
    // Lanczos
    if constexpr (std::is_same_v<T, double>) {
        // NaN has already returned and inside points are not negative, so a plain cast is enough
        // here. Double has no table path: each of its Lanczos pixels goes through the sine helper.
        const int32_t ix = int32_t(x + 1e-7), iy = int32_t(y + 1e-7);
        const double t0x = (-2.0 - x) + ix, t0y = (-2.0 - y) + iy;
        int X[6], Y[6];
        for (int k = 0; k < 6; ++k) {
            X[k] = clampi(int64_t(ix) - 2 + k, g.lastX + 1);
            Y[k] = clampi(int64_t(iy) - 2 + k, g.lastY + 1);
        }
        lzHelper(s, X, Y, t0x, t0y, C, d);
    } else {
        const float e = 1.0000000116860974e-07f;
        const int32_t ix = cvtt(float(x + e)), iy = cvtt(float(y + e));
        const float fx = x - float(ix), fy = y - float(iy);
        // Six taps, ix - 2 to ix + 3, have to fit on both axes. On a source 10 wide that means ix
        // from 2 to 6; other points, and NaN, take the sine helper below.
        if (!isNan && ix >= 2 && ix <= g.lastX - 3 && iy >= 2 && iy <= g.lastY - 3) {
            float wx[6], wy[6];
            for (int k = 0; k < 6; ++k) {
                wx[k] = lzTab((-fx - 2) + float(k));
                wy[k] = lzTab((-fy - 2) + float(k));
            }
            // Table weights don't add up to exactly 1: at a fraction of 0.5 they total about
            // 0.9943. Each axis is divided by its own sum, and the two sums are grouped
            // differently.
            const float sx = ((wx[0] + wx[4]) + (wx[1] + wx[5])) + (wx[2] + wx[3]);
            const float sy = ((wy[0] + wy[2]) + (wy[1] + wy[3])) + (wy[4] + wy[5]);
            for (int k = 0; k < 6; ++k)
                wx[k] /= sx, wy[k] /= sy;
            for (int c = 0; c < C; ++c) {
                float H[6];
                for (int j = 0; j < 6; ++j) {
                    float a[6];
                    for (int k = 0; k < 6; ++k)
                        a[k] = float(s.at(ix - 2 + k, iy - 2 + j, c));
                    // One channel folds taps 4 and 5 into the two halves of the sum; several
                    // channels use three fused pairs of neighbours.
                    H[j] = C == 1 ? std::fma(wx[4], a[4], wx[0] * a[0] + wx[1] * a[1]) +
                                        std::fma(wx[5], a[5], wx[2] * a[2] + wx[3] * a[3])
                                  : (std::fma(wx[0], a[0], wx[1] * a[1]) + std::fma(wx[2], a[2], wx[3] * a[3])) +
                                        std::fma(wx[4], a[4], wx[5] * a[5]);
                }
                const float v = C == 1 ? (std::fma(wy[0], H[0], wy[4] * H[4]) + wy[2] * H[2]) +
                                             (std::fma(wy[1], H[1], wy[5] * H[5]) + wy[3] * H[3])
                                       : (std::fma(wy[0], H[0], wy[1] * H[1]) + std::fma(wy[2], H[2], wy[3] * H[3])) +
                                             std::fma(wy[4], H[4], wy[5] * H[5]);
                d[c] = out<T>(v);
            }
            return;
        }
        int X[6], Y[6];
        for (int k = 0; k < 6; ++k) {
            X[k] = clampi(int64_t(ix) - 2 + k, g.lastX + 1);
            Y[k] = clampi(int64_t(iy) - 2 + k, g.lastY + 1);
        }
        lzHelper(s, X, Y, -2.0f - fx, -2.0f - fy, C, d);
    }
}

// ---- One destination pixel: its zone, then the blend or the
// interpolation. kind is the one the call runs (after lowering).
template <class T>
void pixel(int kind, bool blend, const Plane<T>& s, int S, int C, Map<T> x, Map<T> y, const Region& g, T* d)
{
    using F = Map<T>;
    const F l = F(g.xMin), r = F(g.xMax), t = F(g.yMin), b = F(g.yMax);
    const bool xin = x >= l && x <= r, yin = y >= t && y <= b;
    // Must name the same kinds as the NaN test at the top of interpolate.
    const bool nanInside = kind == CatmullRom || (kind == Lanczos && !std::is_same_v<T, double>);
    // Has to come before the zone tests. Comparisons with NaN are false, so such a point would
    // pass the distance test of the band and then be cast to int.
    if (std::isnan(x) || std::isnan(y)) {
        // Sorted by the other coordinate; only a point it puts inside (or a
        // NaN pair) reaches the interpolations that take NaN in.
        const bool otherInside = std::isnan(x) ? (std::isnan(y) || yin) : xin;
        if (otherInside && nanInside)
            interpolate(kind, blend, s, S, C, x, y, g, d);
        return;
    }
    if (xin && yin) {
        // Inside points replace the destination. The blend flag is passed on because it changes
        // the arithmetic there.
        interpolate(kind, blend, s, S, C, x, y, g, d);
        return;
    }
    if (!blend)
        return;
    // The band reaches one pixel beyond the region, limits included. At exactly one pixel the
    // destination has weight 1 and keeps its value.
    if (x < l - 1 || x > r + 1 || y < t - 1 || y > b + 1)
        return;
    int col, row;
    F ax = 0, ay = 0;
    // One source pixel is used whatever the kind: the region's edge on an axis where the point is
    // outside, the truncated coordinate on the other. ax and ay are the distances to the region,
    // from 0 to 1.
    col = x < l ? g.xMin : x > r ? g.xMax : int(x);
    ax = x < l ? l - x : x > r ? x - r : 0;
    row = y < t ? g.yMin : y > b ? g.yMax : int(y);
    ay = y < t ? t - y : y > b ? y - b : 0;
    const bool xo = !xin, yo = !yin;
    // Double Lanczos weights source and destination separately, while the rest add a scaled
    // difference to the source. At corners the source weight is the product of both: half a pixel
    // out each way gives 0.25, and 0.75 for the destination.
    if (std::is_same_v<T, double> && kind == Lanczos) {
        F w, k;
        if (xo && yo) {
            k = (1 - ax) * (1 - ay);
            w = 1 - k;
        } else {
            w = xo ? ax : ay;
            k = 1 - w;
        }
        for (int c = 0; c < C; ++c) {
            const F wd = w * F(d[c]);
            d[c] = T(std::fma(k, F(s.at(col, row, c)), wd));
        }
        return;
    }
    // The corner case is 1 - (1 - ax) * (1 - ay) in one fused step, with the sign moved into ay -
    // 1.
    const F w = xo && yo ? std::fma(1 - ax, ay - 1, F(1)) : xo ? ax : ay;
    for (int c = 0; c < C; ++c) {
        const F sv = F(s.at(col, row, c));
        d[c] = out<T>(std::fma(w, F(d[c]) - sv, sv));
    }
}

// The kind a call runs for a source of w x h pixels.
inline int lowered(int kind, int w, int h)
{
    // The tests must run in this order, since each may lower the result of the one before: Lanczos
    // on 3 x 3 becomes Cubic, then Linear. They look at the source size, not the region's. The
    // size limits in interpolate rely on them.
    if (kind == Lanczos && (w < 6 || h < 6))
        kind = Cubic;
    if ((kind == Cubic || kind == CatmullRom) && (w < 4 || h < 4))
        kind = Linear;
    if (w == 1 || h == 1)
        kind = Nearest;
    return kind;
}

} // namespace remapref
