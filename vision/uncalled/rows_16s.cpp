// Row filters with 16-bit signed results that no operation calls: integer
// three- and N-tap kernels with an optional float scale, float three-,
// five- and N-tap kernels, and two low-precision five-tap kernels over
// whole images with a replicated border. Where a kernel's vector steps and
// one-pixel path compute differently (tap groupings, a float clamp before
// rounding, 16-bit lanes that wrap), both are kept with the blocking that
// chooses between them.
#include "vision/uncalled/uncalled.h"

#include <cmath>
#include <cstdint>

namespace {

inline int16_t sat16(int64_t v)
{
    return int16_t(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}

// The rounding of a vector step: to a 32-bit integer (out of range: the
// integer indefinite value), then saturated.
inline int16_t roundVector(float v)
{
    if (!(v > -2147483648.0f && v < 2147483648.0f))
        return -32768;
    return sat16(std::lrint(v));
}

// The one-pixel rounding: clamped in float first.
inline int16_t roundClamped(float v)
{
    if (v < -32768.0f)
        v = -32768.0f;
    if (v > 32767.0f)
        v = 32767.0f;
    return sat16(std::lrint(v));  // (a NaN falls through to the indefinite value)
}

template <class S>
inline int32_t sum3(const S* s, int64_t x, const Coeffs3_16s* c)
{
    return int32_t(c->k0[0]) * s[x] + int32_t(c->k1[0]) * s[x + 1] + int32_t(c->k2[0]) * s[x + 2];
}

template <class S, bool kScale>
void filter3(const S* s, int16_t* d, const Coeffs3_16s* c, int64_t count)
{
    // (Blocks of eight and the single pixels compute the same exact sum.)
    for (int64_t x = 0; x < count; ++x) {
        const int32_t v = sum3(s, x, c);
        d[x] = kScale ? sat16(std::lrint(float(v) * c->scale[0])) : sat16(v);
    }
}

// Blocks of four while eight or more outputs remain, then single pixels.
template <class Vec, class One>
void floatBlocks(int64_t count, Vec vec, One one)
{
    int64_t x = 0;
    if (count >= 8)
        for (; count - x >= 8; x += 4)
            for (int i = 0; i < 4; ++i)
                vec(x + i);
    for (; x < count; ++x)
        one(x);
}

inline float five(const int16_t* s, int64_t x, const Coeffs5_32f* c)
{
    return float(s[x]) * c->k[0][0] + float(s[x + 3]) * c->k[3][0] + float(s[x + 4]) * c->k[4][0] +
           (float(s[x + 1]) * c->k[1][0] + float(s[x + 2]) * c->k[2][0]);
}

inline float three(const int16_t* s, int64_t x, const Coeffs3v_32f* c)
{
    return (float(s[x]) * c->k[0][0] + float(s[x + 2]) * c->k[2][0]) + float(s[x + 1]) * c->k[1][0];
}

inline float threeSym(const int16_t* s, int64_t x, const Coeffs3Sym_32f* c)
{
    return c->outer[0] * (float(s[x]) + float(s[x + 2])) + c->centre[0] * float(s[x + 1]);
}

// The low-precision five-tap rows: vector steps in wrapping 16-bit lanes,
// one-pixel steps exact in 32 bits; out(x, lanes16, exact32) stores.
template <class Out16, class Out32>
void low5(const int16_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance,
          const CoeffsLow5_16s* c, Out16 vec, Out32 one)
{
    const int64_t w = n + 2;
    for (int64_t y = 0; y < rows && rowPtrs[y] != nullptr; ++y) {
        int16_t* d = rowPtrs[y];
        auto px = [&](int64_t x) { return int32_t(src[x < 0 ? 0 : x >= w ? w - 1 : x]); };
        int64_t x = 0;
        if (n >= 8)
            for (; n - x >= 8; x += 8)
                for (int i = 0; i < 8; ++i) {
                    const int64_t p = x + i;
                    const uint32_t o = uint16_t(c->outer[0]), in = uint16_t(c->inner[0]), ce = uint16_t(c->centre[0]);
                    const uint32_t l2r2 = uint16_t(px(p - 2) + px(p + 2)), l1r1 = uint16_t(px(p - 1) + px(p + 1));
                    const uint16_t v = uint16_t(uint16_t(o * l2r2) + uint16_t(in * l1r1) + uint16_t(ce * uint32_t(uint16_t(px(p)))));
                    d[p] = vec(p, int16_t(v));
                }
        for (; x < w; ++x) {
            const int32_t k0 = c->pixel[0], k1 = c->pixel[1], k2 = c->pixel[2];
            const int32_t v = k0 * px(x - 2) + k1 * px(x - 1) + k2 * px(x) + k1 * px(x + 1) + k0 * px(x + 2);
            d[x] = one(v);
        }
        src = reinterpret_cast<const int16_t*>(reinterpret_cast<const char*>(src + w) + srcAdvance);
    }
}

}  // namespace

void ownRowFilter3_8u16s(const uint8_t* src, int16_t* dst, const Coeffs3_16s* coeffs, int64_t count)
{
    filter3<uint8_t, false>(src, dst, coeffs, count);
}

void ownRowFilter3Scale_8u16s(const uint8_t* src, int16_t* dst, const Coeffs3_16s* coeffs, int64_t count)
{
    filter3<uint8_t, true>(src, dst, coeffs, count);
}

void ownRowFilter3Scale_16s(const int16_t* src, int16_t* dst, const Coeffs3_16s* coeffs, int64_t count)
{
    filter3<int16_t, true>(src, dst, coeffs, count);
}

void ownRowFilterNScale_16s(const int16_t* src, int16_t* dst, const CoeffsN_16s* coeffs, int64_t count, int64_t taps)
{
    const float scale = reinterpret_cast<const float*>(coeffs)[-4];
    auto k = [&](int64_t t) { return int32_t(coeffs[t].k[0]); };
    int64_t x = 0;
    if (count >= 16)
        for (; count - x >= 16; x += 8)
            for (int64_t p = x; p < x + 8; ++p) {
                // Whole groups of four taps as exact sums, then the rest
                // tap by tap.
                float acc = 0.0f;
                int64_t t = 0;
                for (; t + 4 <= taps; t += 4) {
                    int32_t g = 0;
                    for (int64_t u = t; u < t + 4; ++u)
                        g += k(u) * src[p + u];
                    acc = acc + float(g);
                }
                for (; t < taps; ++t)
                    acc = acc + float(k(t) * src[p + t]);
                dst[p] = sat16(std::lrint(acc * scale));
            }
    for (; x < count; ++x) {
        float acc = 0.0f;
        for (int64_t t = 0; t < taps; ++t)
            acc = acc + float(k(t) * src[x + t]);
        dst[x] = sat16(std::lrint(acc * scale));
    }
}

void ownRowFilterNFloat_16s(const int16_t* src, int16_t* dst, const CoeffsN_32f* coeffs, int64_t count, int64_t taps)
{
    for (int64_t x = 0; x < count; ++x) {
        float acc = 0.0f;
        int64_t t = 0;
        for (; t + 3 <= taps; t += 3)
            acc = acc + float(src[x + t]) * coeffs[t].k[0] +
                  (float(src[x + t + 1]) * coeffs[t + 1].k[0] + float(src[x + t + 2]) * coeffs[t + 2].k[0]);
        for (; t < taps; ++t)
            acc = acc + float(src[x + t]) * coeffs[t].k[0];
        dst[x] = roundClamped(acc);
    }
}

void ownRowFilter5Float_16s(const int16_t* src, int16_t* dst, const Coeffs5_32f* c, int64_t count)
{
    floatBlocks(count, [&](int64_t x) { dst[x] = roundVector(five(src, x, c)); },
                [&](int64_t x) { dst[x] = roundClamped(five(src, x, c)); });
}

void ownRowFilter5SymFloat_16s(const int16_t* src, int16_t* dst, const Coeffs5_32f* c, int64_t count)
{
    floatBlocks(
        count,
        [&](int64_t x) {
            const float v = c->k[4][0] * (float(src[x]) + float(src[x + 4])) +
                            (c->k[3][0] * (float(src[x + 1]) + float(src[x + 3])) + c->k[2][0] * float(src[x + 2]));
            dst[x] = roundVector(v);
        },
        [&](int64_t x) { dst[x] = roundClamped(five(src, x, c)); });
}

void ownRowFilter3FloatClamp_16s(const int16_t* src, int16_t* dst, const Coeffs3v_32f* c, int64_t count)
{
    floatBlocks(count, [&](int64_t x) { dst[x] = roundClamped(three(src, x, c)); },
                [&](int64_t x) { dst[x] = roundClamped(three(src, x, c)); });
}

void ownRowFilter3Float_16s(const int16_t* src, int16_t* dst, const Coeffs3v_32f* c, int64_t count)
{
    floatBlocks(count, [&](int64_t x) { dst[x] = roundVector(three(src, x, c)); },
                [&](int64_t x) { dst[x] = roundClamped(three(src, x, c)); });
}

void ownRowFilter3SymFloatClamp_16s(const int16_t* src, int16_t* dst, const Coeffs3Sym_32f* c, int64_t count)
{
    floatBlocks(count, [&](int64_t x) { dst[x] = roundClamped(threeSym(src, x, c)); },
                [&](int64_t x) { dst[x] = roundClamped(threeSym(src, x, c)); });
}

void ownRowFilter3SymFloat_16s(const int16_t* src, int16_t* dst, const Coeffs3Sym_32f* c, int64_t count)
{
    floatBlocks(count, [&](int64_t x) { dst[x] = roundVector(threeSym(src, x, c)); },
                [&](int64_t x) { dst[x] = roundClamped(threeSym(src, x, c)); });
}

void ownRowFilterLow5Scale_16s(const int16_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows,
                               int64_t srcAdvance, const CoeffsLow5_16s* coeffs, double scaleEven, double scaleOdd)
{
    low5(
        src, rowPtrs, n, rows, srcAdvance, coeffs,
        [&](int64_t x, int16_t v) { return sat16(std::llrint(double(v) * (x % 2 == 0 ? scaleEven : scaleOdd))); },
        [&](int32_t v) { return int16_t(uint16_t(std::llrint(double(v) * scaleEven))); });
}

void ownRowFilterLow5Div16_16s(const int16_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows,
                               int64_t srcAdvance, const CoeffsLow5_16s* coeffs, int64_t)
{
    // (streaming picks the store kind only.)
    low5(
        src, rowPtrs, n, rows, srcAdvance, coeffs, [](int64_t, int16_t v) { return int16_t(v >> 4); },
        [](int32_t v) { return int16_t(uint16_t(v >> 4)); });
}
