// Studio-range YCbCr to RGB fixed-point forms written out from their
// formulas, for the full-resolution and the subsampled tests.
#pragma once

#include "color/color_kit.h"

namespace colortest {

// ---- YCbCr to RGB ------------------------------------------------------------

struct Set {
    int64_t kY, kR, kGb, kGr, kB;
};
inline const Set setA{76284, 104595, 25690, 53281, 132186};
inline const Set setB{76282, 104593, 25689, 53279, 132184};
inline const Set set709{76284, 117506, 13959, 34996, 138609};

// k0 is added before the division by 65536: 32768 rounds to nearest and 0 floors.
inline Trip rgb32(const Set& k, int64_t k0, Trip p)
{
    const int64_t y = p.a - 16, u = p.b - 128, v = p.c - 128;
    return {sat8(floorDiv(k.kY * y + k.kR * v + k0, 65536)), sat8(floorDiv(k.kY * y - k.kGb * u - k.kGr * v + k0, 65536)),
            sat8(floorDiv(k.kY * y + k.kB * u + k0, 65536))};
}

// d is added before the division by 2 to the power s. In p12 and p13 it is half the divisor, in
// q709 a quarter (4 of 16).
struct F16 {
    int64_t cY, cR, cGb, cGr, cB, d, s;
};
inline const F16 p12{4769, 6537, 1605, 3330, 8263, 4, 3};
inline const F16 p13{9535, 13074, 3211, 6660, 16523, 8, 4};
inline const F16 q709{9535, 14688, 1745, 4375, 17326, 4, 4};

inline Trip rgb16(const F16& f, Trip p)
{
    const int64_t y = 128 * (p.a - 16), u = 128 * (p.b - 128), v = 128 * (p.c - 128);
    const int64_t l = hi(y, f.cY), e = int64_t(1) << f.s;
    return {sat8(floorDiv(l + hi(v, f.cR) + f.d, e)), sat8(floorDiv(l - hi(u, f.cGb) - hi(v, f.cGr) + f.d, e)),
            sat8(floorDiv(l + hi(u, f.cB) + f.d, e))};
}
// Form T: truncating, green from the negated coefficients.
inline Trip rgbT(Trip p)
{
    const int64_t y = 128 * (p.a - 16), u = 128 * (p.b - 128), v = 128 * (p.c - 128);
    const int64_t l = hi(y, 9536);
    return {sat8(floorDiv(l + hi(v, 13074), 16)), sat8(floorDiv(l + hi(u, -3203) + hi(v, -6660), 16)),
            sat8(floorDiv(l + hi(u, 16523), 16))};
}

inline Trip ycbcrTo601B(Trip p)
{
    return rgb32(setB, 32768, p);
}
inline Trip ycbcrTo601A(Trip p)
{
    return rgb32(setA, 32768, p);
}
inline Trip ycbcrTo601A0(Trip p)
{
    return rgb32(setA, 0, p);
}
inline Trip ycbcrTo709(Trip p)
{
    return rgb32(set709, 32768, p);
}
inline Trip ycbcrP12(Trip p)
{
    return rgb16(p12, p);
}
inline Trip ycbcrP13(Trip p)
{
    return rgb16(p13, p);
}
inline Trip ycbcrQ(Trip p)
{
    return rgb16(q709, p);
}
// Raw samples with the offsets folded in, floors.
inline Trip ycbcrTrunc32(Trip p)
{
    // The constants are close to the setA products but not equal: 16 * 76284 + 128 * 104595 =
    // 14608704 against 14608761. Results can therefore differ from ycbcrTo601A0 near a step.
    const int64_t l = 76284 * int64_t(p.a);
    return {sat8(floorDiv(l + 104595 * p.c - 14608761, 65536)), sat8(floorDiv(l - 25690 * p.b - 53281 * p.c + 8887730, 65536)),
            sat8(floorDiv(l + 132186 * p.b - 18140365, 65536))};
}
// Luma is not expanded, so 16 stays 16 and 235 stays 235; the 8 is half the divisor of 16.
inline Trip hdtvLane(Trip p)
{
    const int64_t y = 16 * p.a + 8, u = 128 * (p.b - 128), v = 128 * (p.c - 128);
    return {sat8(floorDiv(y + hi(v, 12616), 16)), sat8(floorDiv(y - (hi(u, 1499) + hi(v, 3760)), 16)),
            sat8(floorDiv(y + hi(u, 14877), 16))};
}
// Sums full products with one division, so it can differ by one from hdtvLane.
inline Trip hdtvScalar(Trip p)
{
    const int64_t y = 65536 * int64_t(p.a) + 32768, u = p.b - 128, v = p.c - 128;
    return {sat8(floorDiv(y + 100925 * v, 65536)), sat8(floorDiv(y - 11993 * u - 30081 * v, 65536)),
            sat8(floorDiv(y + 119013 * u, 65536))};
}

} // namespace colortest
