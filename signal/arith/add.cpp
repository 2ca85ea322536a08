// Addition of two vectors: first + second, element by element.
#include "zylsignal.h"

#include "signal/arith/addsub.h"
#include "signal/frame/length64.h"

#include <algorithm>

namespace {

// Sums two vectors position by position for integer, complex and floating-point elements. The
// exports are mostly thin: they hand pointers, length and, for scaled sums, a scale factor with
// the band limits of the element type to a shared template. In-place forms of these pass the same
// pointer as second operand and destination. The 64-bit signed and the 32-bit unsigned sums have
// their own bodies here, and the widening sums are written out in their exports. Forms with a
// 64-bit length cut the vector into pieces and run the 32-bit-length export on each. No state is
// kept between calls.
constexpr AddSub kAdd = AddSub::Add;

// Zero and sign bands of the scaled sums.
constexpr ScaleBands kBands8u{10, -8};
// Sums run from -65536 to 65534. At 17 the extreme is -65536 / 131072 = -0.5, a tie that goes to
// the even 0; at 16 it would still be -1. At -16 even a sum of 1 becomes 65536 and saturates.
constexpr ScaleBands kBands16s{17, -16};
// The unsigned sum reaches 131070, one bit more than the signed magnitude allows for: at 17 it
// still rounds to 1, so zeros start at 18.
constexpr ScaleBands kBands16u{18, -16};
// The lowest sum is -2^32, which at 33 is the tie -0.5 and gives 0. At -31 a sum of 1 becomes
// 2^31, one above the largest int32_t.
constexpr ScaleBands kBands32s{33, -31};
// Same derivation one size up: -2^64 / 2^65 is -0.5, and 1 * 2^63 is already past INT64_MAX.
constexpr ScaleBands kBands64s{65, -63};

// The 64-bit sum has 65 bits: it is formed in 128 bits. With a destination
// that partly overlaps a source the elements are taken one at a time in
// ascending order, both sources read before the position is written.
StatusCode ownsAdd_64s_Sfs(const int64_t* a, const int64_t* b, int64_t* d, int32_t len, int sf)
{
    // Pointers are tested before the length, so a call with a null pointer and a length of 0
    // reports the null pointer.
    if (!a || !b || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // The result is zero whatever the operands hold, so this exit comes before the overlap test:
    // no source element is read and the order of writing does not matter.
    if (ownsScaleBand(sf, kBands64s) == ScaleBand::Zero) {
        ownsZeroBody(d, len);
        return StatusOk;
    }
    // True for a partial overlap only; s == d is excluded because each position is then read
    // before it is written. With len 4, d = s + 1 overlaps and d = s + 4 does not.
    const auto overlaps = [&](const int64_t* s) {
        return s != d && s < d + len && d < s + len;
    };
    if (overlaps(a) || overlaps(b)) {
        // The order is part of the result here. With d = a + 1 the first sum is stored in a[1] and
        // is then the operand of the second step, so this loop must not be reversed or split into
        // vectors.
        for (int32_t i = 0; i < len; ++i) {
            // The cast applies to a[i] before the addition and so widens the whole sum; adding
            // first would overflow int64_t for INT64_MAX + 1.
            const __int128 x = __int128(a[i]) + b[i];
            d[i] = ownsScaleOne<int64_t, __int128>(x, sf, kBands64s);
        }
        return StatusOk;
    }
    // Reached for separate arrays and for a destination equal to a source. The lambda forms the
    // exact 128-bit sum of one pair, and the loop scales it with the same limits as above.
    ownsScaleLoop<int64_t, __int128>(a, b, d, len, sf, kBands64s,
                                     [](int64_t x, int64_t y) { return ownsAddSubExact<kAdd, __int128, int64_t>(x, y); });
    return StatusOk;
}

// Saturating sum that stays within 32 bits: the second operand is cut to the room left above the
// first. For a = 0xFFFFFFF0 and b = 0x20 the room is 0xF, so the result is 0xFFFFFFFF instead of a
// wrapped 0x10.
StatusCode ownsAdd_32u(const uint32_t* a, const uint32_t* b, uint32_t* d, int32_t len)
{
    if (!a || !b || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // UINT32_MAX - a[i] cannot go below zero, and the clamped addition cannot wrap, so no wider
    // type or later comparison is needed.
    for (int32_t i = 0; i < len; ++i)
        d[i] = a[i] + std::min(b[i], UINT32_MAX - a[i]);
    return StatusOk;
}

} // namespace

extern "C" {

// ---- scaled and saturating integer sums -------------------------------------

ZYLSIGNAL_API StatusCode zylsAdd_8u_Sfs(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int32_t len, int32_t scaleFactor)
{
    // int16_t is wide enough for the intermediate, since two bytes add up to 510 at most.
    return ownsAddSubSfs<kAdd, uint8_t, int16_t>(pSrc1, pSrc2, pDst, len, scaleFactor, kBands8u);
}
ZYLSIGNAL_API StatusCode zylsAdd_8u_ISfs(const uint8_t* pSrc, uint8_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    // The vector being updated goes in as the second source and as the destination. Integer
    // addition commutes, so the operand order does not affect the result.
    return ownsAddSubSfs<kAdd, uint8_t, int16_t>(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBands8u);
}
ZYLSIGNAL_API StatusCode zylsAdd_16s(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int32_t len)
{
    // A fixed scale factor of 0 leaves plain saturation: 30000 + 10000 gives 32767.
    return ownsAddSubSfs<kAdd, int16_t, int32_t>(pSrc1, pSrc2, pDst, len, 0, kBands16s);
}
ZYLSIGNAL_API StatusCode zylsAdd_16s_I(const int16_t* pSrc, int16_t* pSrcDst, int32_t len)
{
    return ownsAddSubSfs<kAdd, int16_t, int32_t>(pSrc, pSrcDst, pSrcDst, len, 0, kBands16s);
}
ZYLSIGNAL_API StatusCode zylsAdd_16s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    return ownsAddSubSfs<kAdd, int16_t, int32_t>(pSrc1, pSrc2, pDst, len, scaleFactor, kBands16s);
}
ZYLSIGNAL_API StatusCode zylsAdd_16s_ISfs(const int16_t* pSrc, int16_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsAddSubSfs<kAdd, int16_t, int32_t>(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBands16s);
}
ZYLSIGNAL_API StatusCode zylsAdd_16sc_Sfs(const Zyl16sc* pSrc1, const Zyl16sc* pSrc2, Zyl16sc* pDst, int32_t len, int32_t scaleFactor)
{
    // Real and imaginary parts add independently, each with the range of a real 16-bit sum, hence
    // the limits of the real form.
    return ownsAddSubSfsComplex<kAdd, int16_t, Zyl16sc, int32_t>(pSrc1, pSrc2, pDst, len, scaleFactor, kBands16s);
}
ZYLSIGNAL_API StatusCode zylsAdd_16sc_ISfs(const Zyl16sc* pSrc, Zyl16sc* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsAddSubSfsComplex<kAdd, int16_t, Zyl16sc, int32_t>(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBands16s);
}
ZYLSIGNAL_API StatusCode zylsAdd_16u(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int32_t len)
{
    // The intermediate is a signed 32-bit type, which holds the largest sum, 131070, with room to
    // spare.
    return ownsAddSubSfs<kAdd, uint16_t, int32_t>(pSrc1, pSrc2, pDst, len, 0, kBands16u);
}
ZYLSIGNAL_API StatusCode zylsAdd_16u_Sfs(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int32_t len, int32_t scaleFactor)
{
    return ownsAddSubSfs<kAdd, uint16_t, int32_t>(pSrc1, pSrc2, pDst, len, scaleFactor, kBands16u);
}
ZYLSIGNAL_API StatusCode zylsAdd_16u_ISfs(const uint16_t* pSrc, uint16_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsAddSubSfs<kAdd, uint16_t, int32_t>(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBands16u);
}
ZYLSIGNAL_API StatusCode zylsAdd_32s_Sfs(const int32_t* pSrc1, const int32_t* pSrc2, int32_t* pDst, int32_t len, int32_t scaleFactor)
{
    // A sum of two 32-bit values needs 33 bits, so the intermediate has to be int64_t.
    return ownsAddSubSfs<kAdd, int32_t, int64_t>(pSrc1, pSrc2, pDst, len, scaleFactor, kBands32s);
}
ZYLSIGNAL_API StatusCode zylsAdd_32s_ISfs(const int32_t* pSrc, int32_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsAddSubSfs<kAdd, int32_t, int64_t>(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBands32s);
}
ZYLSIGNAL_API StatusCode zylsAdd_32sc_Sfs(const Zyl32sc* pSrc1, const Zyl32sc* pSrc2, Zyl32sc* pDst, int32_t len, int32_t scaleFactor)
{
    return ownsAddSubSfsComplex<kAdd, int32_t, Zyl32sc, int64_t>(pSrc1, pSrc2, pDst, len, scaleFactor, kBands32s);
}
ZYLSIGNAL_API StatusCode zylsAdd_32sc_ISfs(const Zyl32sc* pSrc, Zyl32sc* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsAddSubSfsComplex<kAdd, int32_t, Zyl32sc, int64_t>(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBands32s);
}
ZYLSIGNAL_API StatusCode zylsAdd_64s_Sfs(const int64_t* pSrc1, const int64_t* pSrc2, int64_t* pDst, int32_t len, int32_t scaleFactor)
{
    // Uses the local body rather than the shared template, which is where the handling of partly
    // overlapping arrays comes from.
    return ownsAdd_64s_Sfs(pSrc1, pSrc2, pDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsAdd_32u(const uint32_t* pSrc1, const uint32_t* pSrc2, uint32_t* pDst, int32_t len)
{
    return ownsAdd_32u(pSrc1, pSrc2, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsAdd_32u_I(const uint32_t* pSrc, uint32_t* pSrcDst, int32_t len)
{
    // There is no scale factor in this family; sums above UINT32_MAX stop at that value.
    return ownsAdd_32u(pSrc, pSrcDst, pSrcDst, len);
}

// ---- widening sums -------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsAdd_8u16u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint16_t* pDst, int32_t len)
{
    if (!pSrc1 || !pSrc2 || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // Both bytes promote to int before the addition, and 255 + 255 = 510 fits the 16-bit
    // destination, so nothing has to saturate.
    for (int32_t i = 0; i < len; ++i)
        pDst[i] = static_cast<uint16_t>(pSrc1[i] + pSrc2[i]);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsAdd_16s32f(const int16_t* pSrc1, const int16_t* pSrc2, float* pDst, int32_t len)
{
    if (!pSrc1 || !pSrc2 || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // The addition is done in integers and converted once. A float represents each integer up to
    // 2^24 exactly, so the rounding mode has no influence.
    for (int32_t i = 0; i < len; ++i)
        pDst[i] = static_cast<float>(int32_t(pSrc1[i]) + int32_t(pSrc2[i])); // exact: |sum| <= 65536
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsAdd_16s32s_I(const int16_t* pSrc, int32_t* pSrcDst, int32_t len)
{
    if (!pSrc || !pSrcDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // The accumulator is widened first, so a sum past the 32-bit range is clamped rather than
    // wrapped: 2147483647 + 1 stays 2147483647. Over repeated calls the clamping makes the order
    // of the added vectors matter.
    for (int32_t i = 0; i < len; ++i)
        pSrcDst[i] = ownsSaturate<int32_t>(int64_t(pSrcDst[i]) + pSrc[i]);
    return StatusOk;
}

// ---- floating point ---------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsAdd_32f(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len)
{
    // Floating-point sums take no scale factor and no band limits; the arguments go on to the
    // template as they came.
    return ownsAddSubFloat<kAdd, float>(pSrc1, pSrc2, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsAdd_32f_I(const float* pSrc, float* pSrcDst, int32_t len)
{
    return ownsAddSubFloat<kAdd, float>(pSrc, pSrcDst, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsAdd_64f(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len)
{
    return ownsAddSubFloat<kAdd, double>(pSrc1, pSrc2, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsAdd_64f_I(const double* pSrc, double* pSrcDst, int32_t len)
{
    return ownsAddSubFloat<kAdd, double>(pSrc, pSrcDst, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsAdd_32fc(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len)
{
    // The template is given the base type of the parts, float, unlike the integer complex forms,
    // which also name the complex type.
    return ownsAddSubFloatComplex<kAdd, float>(pSrc1, pSrc2, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsAdd_32fc_I(const Zyl32fc* pSrc, Zyl32fc* pSrcDst, int32_t len)
{
    return ownsAddSubFloatComplex<kAdd, float>(pSrc, pSrcDst, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsAdd_64fc(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len)
{
    return ownsAddSubFloatComplex<kAdd, double>(pSrc1, pSrc2, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsAdd_64fc_I(const Zyl64fc* pSrc, Zyl64fc* pSrcDst, int32_t len)
{
    return ownsAddSubFloatComplex<kAdd, double>(pSrc, pSrcDst, pSrcDst, len);
}

// ---- 64-bit lengths -------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsAdd_32f_L(const float* pSrc1, const float* pSrc2, float* pDst, int64_t len)
{
    // o is an offset in elements and n the length of one piece, small enough for int32_t. The sum
    // at a position depends on that position alone, so cutting separate arrays into pieces does
    // not change the result. The lambda refers to the parameters of this call and must not outlive
    // it.
    return ownsForChunks_L<float>(len, [&](int64_t o, int32_t n) { return zylsAdd_32f(pSrc1 + o, pSrc2 + o, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsAdd_32f_I_L(const float* pSrc, float* pSrcDst, int64_t len)
{
    // Source and destination advance by the same offset, so each piece is itself a complete
    // in-place call.
    return ownsForChunks_L<float>(len, [&](int64_t o, int32_t n) { return zylsAdd_32f_I(pSrc + o, pSrcDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsAdd_32fc_L(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int64_t len)
{
    // The template argument is the complex type, so lengths and offsets count complex elements,
    // not parts.
    return ownsForChunks_L<Zyl32fc>(len, [&](int64_t o, int32_t n) { return zylsAdd_32fc(pSrc1 + o, pSrc2 + o, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsAdd_32fc_I_L(const Zyl32fc* pSrc, Zyl32fc* pSrcDst, int64_t len)
{
    return ownsForChunks_L<Zyl32fc>(len, [&](int64_t o, int32_t n) { return zylsAdd_32fc_I(pSrc + o, pSrcDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsAdd_64f_L(const double* pSrc1, const double* pSrc2, double* pDst, int64_t len)
{
    return ownsForChunks_L<double>(len, [&](int64_t o, int32_t n) { return zylsAdd_64f(pSrc1 + o, pSrc2 + o, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsAdd_64f_I_L(const double* pSrc, double* pSrcDst, int64_t len)
{
    return ownsForChunks_L<double>(len, [&](int64_t o, int32_t n) { return zylsAdd_64f_I(pSrc + o, pSrcDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsAdd_64fc_L(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int64_t len)
{
    return ownsForChunks_L<Zyl64fc>(len, [&](int64_t o, int32_t n) { return zylsAdd_64fc(pSrc1 + o, pSrc2 + o, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsAdd_64fc_I_L(const Zyl64fc* pSrc, Zyl64fc* pSrcDst, int64_t len)
{
    return ownsForChunks_L<Zyl64fc>(len, [&](int64_t o, int32_t n) { return zylsAdd_64fc_I(pSrc + o, pSrcDst + o, n); });
}

} // extern "C"
