// Addition of a constant to every element: integer forms scaled by a scale
// factor (64-bit forms with a rounding mode), floating-point forms plain.
#include "zylsignal.h"

#include "signal/arith/addc.h"
#include "signal/arith/nonzero.h"

namespace {

// Adds one constant to each element of a vector. An integer export checks pointers, then length,
// and calls the body of its type, which picks a loop by scale factor: copy or saturate at 0,
// rounded right shift above it, zeros when the factor is large, saturating left shift below 0, and
// full saturation by sign when it is far below. The 64-bit forms add a rounding mode and compute
// in 128 bits. Floating-point exports use the shared loops directly, and a real constant of zero
// becomes a copy. Most in-place forms run the same code with source and destination equal.
constexpr ConstOp kAdd = ConstOp::Add;

// Zero and sign bands of the scaled sums.
constexpr ScaleBands kBands8u{10, -8};
// The 8u, 16s and 16u bodies compare the scale factor with these fields themselves, while the
// 32-bit and complex bodies pass the record on. The 64-bit bodies have their limits written into
// their tests.
constexpr ScaleBands kBands16s{17, -16};
// At 17 the largest sum, 131070, is still nearly 1 and rounds to it; at 18 it is just under one
// half and rounds to 0.
constexpr ScaleBands kBands16u{18, -16};
constexpr ScaleBands kBands32s{33, -31};

// ---- 8u -------------------------------------------------------------------------

void ownsAddC_8u_Sat(const uint8_t* s, uint8_t c, uint8_t* d, int64_t n)
{
    // The shared loops take the constant as an array of parts; with one part the address of the
    // parameter serves as that array.
    ownsConstSat<kAdd, uint8_t, int16_t, 1>(s, &c, d, n);
}

// The sum halved, ties to even, without widening: the rounded-up average,
// less 1 where the sum is 1 more than a multiple of 4 (the low two bits of
// element XOR constant are 01).
void ownsAddC_8u_Rnd1(const uint8_t* s, uint8_t c, uint8_t* d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        // Unsigned arithmetic in 32 bits leaves room for x + c + 1, which is at most 511. The
        // average is therefore at most 255 and needs no clamp.
        const unsigned x = s[i];
        const unsigned avg = (x + c + 1) >> 1;
        // For 2 + 3 = 5 the average is 3 and the XOR is 1, so 1 is taken off and 2.5 becomes the
        // even 2. For 3 + 4 = 7 the average is 4 and the low bits of the XOR are 11, so 3.5 stays
        // at 4.
        d[i] = uint8_t(avg - (((x ^ c) & 3) == 1));
    }
}

void ownsAddC_8u_ShiftRight(const uint8_t* s, uint8_t c, uint8_t* d, int64_t n, int sh)
{
    // Called for shifts 2 to 9. At a shift of 2 the bias is 1: a sum of 6 gives (6 + 1 + 1) >> 2 =
    // 2, and a sum of 10 gives (10 + 1 + 0) >> 2 = 2, both ties going to the even neighbour.
    ownsConstShiftRight<kAdd, uint8_t, int16_t, 1>(s, &c, d, n, sh);
}

void ownsAddC_8u_ShiftLeft(const uint8_t* s, uint8_t c, uint8_t* d, int64_t n, int sh)
{
    // Called for shifts 1 to 7. At 3 the largest sum that still fits is 255 >> 3 = 31, giving 248;
    // 32 and above become 255.
    ownsConstShiftLeft<kAdd, uint8_t, int16_t, 1>(s, &c, d, n, sh);
}

// Expects checked pointers and a positive length. The order of the tests matters: the zero band
// must be tested before the general right shift, and the sign band is what remains after the left
// shifts.
void ownsAddC_8u(const uint8_t* s, uint8_t c, uint8_t* d, int32_t len, int sf)
{
    if (sf == 0) {
        // Adding 0 without scaling changes nothing, so the vector is copied, or left untouched
        // when source and destination are the same.
        if (c == 0)
            ownsConstCopy(s, d, len);
        else
            ownsAddC_8u_Sat(s, c, d, len);
    } else if (sf == 1) {
        ownsAddC_8u_Rnd1(s, c, d, len);
    } else if (sf >= kBands8u.zeroFrom) {
        // From 10 on even 510 / 1024 is below one half, so zeros are written without reading the
        // source.
        ownsZeroBody(d, len);
    } else if (sf > 0) {
        ownsAddC_8u_ShiftRight(s, c, d, len, sf);
    } else if (sf > kBands8u.signTo) {
        // The negation is reached for -7 to -1 only, so a scale factor of INT32_MIN is not
        // negated.
        ownsAddC_8u_ShiftLeft(s, c, d, len, -sf);
    } else if (c != 0) {
        // From -8 down a sum of 1 already scales to 256 or more, so a nonzero constant saturates
        // the whole vector and the source need not be read.
        zylsSet_8u(0xFF, d, len); // every sum is positive
    } else {
        // With a zero constant the sum is the element itself: 0 stays 0 and anything else
        // saturates to 255.
        ownsNonZeroMask_8u(s, d, len);
    }
}

// ---- 16s ------------------------------------------------------------------------

void ownsAddC_16s_Sat(const int16_t* s, int16_t c, int16_t* d, int64_t n)
{
    ownsConstSat<kAdd, int16_t, int32_t, 1>(s, &c, d, n);
}

// As the 8u halving, with both operands biased to unsigned (XOR 0x8000),
// which leaves their low bits and the parity of the sum alone.
void ownsAddC_16s_Rnd1(const int16_t* s, int16_t c, int16_t* d, int64_t n)
{
    // The bias adds 0x8000 to each operand, so their average is too high by 0x8000 as well, which
    // the last XOR takes off again.
    const uint32_t cb = uint16_t(c) ^ 0x8000u;
    for (int64_t i = 0; i < n; ++i) {
        const uint32_t x = uint16_t(s[i]) ^ 0x8000u;
        // For -3 + 0 the biased operands are 0x7FFD and 0x8000. The rounded-up average is 0x7FFF,
        // the low bits of the XOR are 01, and the result 0x7FFE unbiases to -2, the even neighbour
        // of -1.5.
        const uint32_t avg = ((x + cb + 1) >> 1) - (((x ^ cb) & 3) == 1);
        d[i] = int16_t(uint16_t(avg ^ 0x8000u));
    }
}

void ownsAddC_16s_ShiftRight(const int16_t* s, int16_t c, int16_t* d, int64_t n, int sh)
{
    // Serves shifts 2 to 16. The 32-bit intermediate holds the sum together with the rounding
    // bias.
    ownsConstShiftRight<kAdd, int16_t, int32_t, 1>(s, &c, d, n, sh);
}

void ownsAddC_16s_ShiftLeft(const int16_t* s, int16_t c, int16_t* d, int64_t n, int sh)
{
    // Serves shifts 1 to 15, with separate limits for positive and negative sums.
    ownsConstShiftLeft<kAdd, int16_t, int32_t, 1>(s, &c, d, n, sh);
}

void ownsAddC_16s_SignSat(const int16_t* s, int16_t c, int16_t* d, int64_t n)
{
    // Takes the sign of the exact 32-bit sum, not of a wrapped 16-bit one: 32767 + 1 counts as
    // positive.
    ownsConstSignSat<kAdd, int16_t, int32_t, 1>(s, &c, d, n);
}

void ownsAddC_16s(const int16_t* s, int16_t c, int16_t* d, int32_t len, int sf)
{
    // The tests follow the order of the 8u form, and again a scale factor is negated only after it
    // is known to lie above the sign band.
    if (sf == 0) {
        if (c == 0)
            ownsConstCopy(s, d, len);
        else
            ownsAddC_16s_Sat(s, c, d, len);
    } else if (sf == 1) {
        ownsAddC_16s_Rnd1(s, c, d, len);
    } else if (sf >= kBands16s.zeroFrom) {
        ownsZeroBody(d, len);
    } else if (sf > 0) {
        ownsAddC_16s_ShiftRight(s, c, d, len, sf);
    } else if (sf > kBands16s.signTo) {
        ownsAddC_16s_ShiftLeft(s, c, d, len, -sf);
    } else {
        // No constant fixes the sign of every sum here, as elements may be negative, so there is
        // no fill as in the unsigned forms and the source has to be read.
        ownsAddC_16s_SignSat(s, c, d, len);
    }
}

// ---- 16u ------------------------------------------------------------------------

// Every band but the zero band and the fill of a nonzero constant's sign
// band, chosen by sf; below -15 only a zero constant arrives here.
void ownsAddC_16u_Scaled(const uint16_t* s, uint16_t c, uint16_t* d, int64_t n, int sf)
{
    ownsConstScaled<kAdd, uint16_t, int32_t, 1>(s, &c, d, n, sf, kBands16u);
}

void ownsAddC_16u(const uint16_t* s, uint16_t c, uint16_t* d, int32_t len, int sf)
{
    // The copy, the zeros and the fill are taken out here because they need no arithmetic. The
    // fill writes -1 through a signed pointer: all bits are set, which reads back as 65535.
    if (sf == 0 && c == 0)
        ownsConstCopy(s, d, len);
    else if (sf >= kBands16u.zeroFrom)
        ownsZeroBody(d, len);
    else if (sf <= kBands16u.signTo && c != 0)
        zylsSet_16s(-1, reinterpret_cast<int16_t*>(d), len); // every sum is positive
    else
        ownsAddC_16u_Scaled(s, c, d, len, sf);
}

// ---- 32s, 16sc, 32sc: all bands in the body ---------------------------------------

void ownsAddC_32s(const int32_t* s, int32_t c, int32_t* d, int32_t len, int sf)
{
    // The copy is the one short cut; zeros and sign saturation are chosen inside the shared
    // routine, with sums formed in 64 bits.
    if (sf == 0 && c == 0)
        ownsConstCopy(s, d, len);
    else
        ownsConstScaled<kAdd, int32_t, int64_t, 1>(s, &c, d, len, sf, kBands32s);
}

// Complex forms have no copy short cut: a zero constant runs the saturating
// loop, which changes nothing.
void ownsAddC_16sc(const Zyl16sc* s, Zyl16sc c, Zyl16sc* d, int32_t len, int sf)
{
    // The order re, im has to match the order of the parts in memory, since the loop pairs part k
    // of each element with cc[k].
    const int16_t cc[2] = {c.re, c.im};
    // The length counts complex elements, and the loop handles two parts for each. The last
    // template argument is a type as large as a whole element, so that the zero band clears both
    // parts; here int32_t covers two int16_t.
    ownsConstScaled<kAdd, int16_t, int32_t, 2, int32_t>(ownsPartsOf(s), cc, ownsPartsOf(d), len, sf, kBands16s);
}

void ownsAddC_32sc(const Zyl32sc* s, Zyl32sc c, Zyl32sc* d, int32_t len, int sf)
{
    const int32_t cc[2] = {c.re, c.im};
    // The whole-element type is the complex struct itself, 8 bytes for two int32_t parts.
    ownsConstScaled<kAdd, int32_t, int64_t, 2, Zyl32sc>(ownsPartsOf(s), cc, ownsPartsOf(d), len, sf, kBands32s);
}

// ---- 64s, 64u with a rounding mode -------------------------------------------------
//
// The sum of two 64-bit operands needs 65 bits; it is formed in 128. Each
// band and rounding runs its own loop. Where the destination overlaps the
// source the loops still work element by element in ascending order.

using i128 = __int128;
using u128 = unsigned __int128;

// Zero drops the fraction, Near sends ties to the even neighbour, and Away sends ties away from
// zero. So 2.5 becomes 2, 2 and 3, and -1.5 becomes -1, -2 and -2.
enum class Rnd { Zero, Near, Away };

// The rounding a mode value selects at a scale factor of 1..65. Values other
// than 0, 1 and 2 round like 1 at 1, like 2 from 2 to 64, and toward zero
// at 65, in both the signed and the unsigned form.
Rnd ownsRndOf(int mode, int sf)
{
    // Callers handle factors of 66 and above beforehand. An unlisted mode thus gives Near at 1,
    // Away at 64 and Zero at 65.
    switch (mode) {
    case RoundZero:
        return Rnd::Zero;
    case RoundNear:
        return Rnd::Near;
    case RoundFinancial:
        return Rnd::Away;
    default:
        return sf == 1 ? Rnd::Near : (sf <= 64 ? Rnd::Away : Rnd::Zero);
    }
}

// Applies op to one element at a time. The lambdas passed in hold their constants by value, so
// writing to d cannot change them during the loop.
template <class T, class Op>
void ownsLoop64(const T* s, T* d, int64_t n, Op op)
{
    for (int64_t i = 0; i < n; ++i)
        d[i] = op(s[i]);
}

// Used where the constant alone decides the result, so it takes no source.
template <class T>
void ownsFill64(T* d, int64_t n, T v)
{
    for (int64_t i = 0; i < n; ++i)
        d[i] = v;
}

// S / 2^sf rounded (1 <= sf <= 65): the arithmetic shift rounds toward minus
// infinity, the added constants move each rounding onto it.
template <Rnd R, class W>
inline W ownsRoundShift64(W x, int sf, W half)
{
    // With sf = 1 and half = 1, x = 5 gives (5 + 0 + 0) >> 1 = 2 for Near and 6 >> 1 = 3 for Away.
    // For x = -3, Away computes (-3 + 1 - 1) >> 1 = -2, while Zero adds 2 * half - 1 = 1 and gets
    // -2 >> 1 = -1.
    if constexpr (R == Rnd::Near)
        return (x + half - 1 + ((x >> sf) & 1)) >> sf;
    else if constexpr (R == Rnd::Away)
        return (x + half - W(x < 0)) >> sf;
    else
        return (x + (x < 0 ? 2 * half - 1 : W(0))) >> sf;
}

template <Rnd R>
void ownsAddC_64s_Round(const int64_t* s, int64_t c, int64_t* d, int64_t n, int sf)
{
    // Needs sf of at least 1, or the shift count would be negative.
    const i128 half = i128(1) << (sf - 1);
    // The cast back needs no clamp: already at a shift of 1 the sum range -2^64 to 2^64 - 2 halves
    // to exactly the int64_t range.
    ownsLoop64(s, d, n, [=](int64_t x) { return int64_t(ownsRoundShift64<R>(i128(x) + c, sf, half)); });
}

void ownsAddC_64s(const int64_t* s, int64_t c, int64_t* d, int64_t n, int sf, int mode)
{
    if (sf == 0) {
        // There is no copy for a zero constant; the loop then stores each element back unchanged.
        ownsLoop64(s, d, n, [=](int64_t x) { return ownsSaturate<int64_t>(i128(x) + c); });
    } else if (sf >= 66) {
        // The limit is 66, not 65, because of the rounding modes: at 65 the lowest sum, -2^64, is
        // -0.5, which Away turns into -1. At 66 the magnitude is at most one quarter and each mode
        // gives 0.
        ownsZeroBody(d, n);
    } else if (sf > 0) {
        // The rounding is resolved once, outside the loop, so that each instantiation runs without
        // a test of the mode per element.
        switch (ownsRndOf(mode, sf)) {
        case Rnd::Zero:
            ownsAddC_64s_Round<Rnd::Zero>(s, c, d, n, sf);
            break;
        case Rnd::Near:
            ownsAddC_64s_Round<Rnd::Near>(s, c, d, n, sf);
            break;
        case Rnd::Away:
            ownsAddC_64s_Round<Rnd::Away>(s, c, d, n, sf);
            break;
        }
    } else if (sf >= -62) {
        const int sh = -sf;
        // These are the largest and smallest sums that survive the shift. At sh = 62 they are 1
        // and -2: -2 * 2^62 is exactly INT64_MIN, while 2 * 2^62 is one past INT64_MAX.
        const i128 hi = i128(INT64_MAX) >> sh, lo = i128(INT64_MIN) >> sh;
        ownsLoop64(s, d, n, [=](int64_t x) { return ownsShiftLeftSat<int64_t>(i128(x) + c, sh, hi, lo); });
    } else {
        // From -63 down a sum of 1 already exceeds INT64_MAX and -1 reaches INT64_MIN or passes
        // it, so the sign of the exact sum settles the result.
        ownsLoop64(s, d, n, [=](int64_t x) { return ownsSignSat<int64_t, i128>(i128(x) + c); });
    }
}

template <Rnd R>
void ownsAddC_64u_Round(const uint64_t* s, uint64_t c, uint64_t* d, int64_t n, int sf)
{
    const u128 half = u128(1) << (sf - 1);
    ownsLoop64(s, d, n, [=](uint64_t x) {
        // The widened sum keeps its carry, the 65th bit, which the shift then brings back into
        // range.
        const u128 v = u128(x) + c;
        // Without negative values, Zero is a bare shift and Away just adds half. For v = 5 and sf
        // = 1 the results are 2 for Zero, 3 for Away and 2 for Near. The largest sum, 2^65 - 2,
        // halves to UINT64_MAX, so no clamp is needed.
        if constexpr (R == Rnd::Zero)
            return uint64_t(v >> sf);
        else if constexpr (R == Rnd::Away)
            return uint64_t((v + half) >> sf);
        else
            return uint64_t(ownsRoundShift64<Rnd::Near>(v, sf, half));
    });
}

void ownsAddC_64u(const uint64_t* s, uint64_t c, uint64_t* d, int64_t n, int sf, int mode)
{
    if (sf == 0) {
        // For a nonzero constant the loop needs no wider type: an unsigned sum that wraps comes
        // out smaller than x. With x = UINT64_MAX and c = 2 it wraps to 1, and UINT64_MAX is
        // stored.
        if (c == 0)
            ownsConstCopy(s, d, n);
        else
            ownsLoop64(s, d, n, [=](uint64_t x) { return x + c < x ? UINT64_MAX : x + c; });
    } else if (sf >= 66) {
        // The largest sum, 2^65 - 2, is below one half after division by 2^66, so it is 0 in each
        // rounding mode. At 65 it can still round up to 1.
        ownsZeroBody(d, n);
    } else if (sf > 0) {
        switch (ownsRndOf(mode, sf)) {
        case Rnd::Zero:
            ownsAddC_64u_Round<Rnd::Zero>(s, c, d, n, sf);
            break;
        case Rnd::Near:
            ownsAddC_64u_Round<Rnd::Near>(s, c, d, n, sf);
            break;
        case Rnd::Away:
            ownsAddC_64u_Round<Rnd::Away>(s, c, d, n, sf);
            break;
        }
    } else if (sf >= -63) {
        const int sh = -sf;
        // sh is 1 to 63 here, which keeps 64 - sh a valid shift count. With sh = 4, a constant of
        // 2^60 leaves 1 after the shift and takes this branch.
        if (c >> (64 - sh) != 0) {
            // c * 2^sh alone reaches 2^64: every result saturates.
            ownsFill64(d, n, UINT64_MAX);
        } else {
            // The largest sum that fits after the shift, 2^60 - 1 for sh = 4. It is compared with
            // a 128-bit sum: x = UINT64_MAX and c = 1 would wrap to 0 in 64 bits and pass as
            // small.
            const u128 limit = u128(UINT64_MAX >> sh);
            ownsLoop64(s, d, n, [=](uint64_t x) {
                const u128 v = u128(x) + c;
                return v > limit ? UINT64_MAX : uint64_t(v << sh);
            });
        }
    } else if (c != 0) {
        // From -64 down any nonzero sum scales to 2^64 or more, and with a nonzero constant each
        // sum is at least 1.
        ownsFill64(d, n, UINT64_MAX);
    } else {
        ownsLoop64(s, d, n, [](uint64_t x) { return x != 0 ? UINT64_MAX : uint64_t(0); });
    }
}

// ---- 64fc: the constant by address ---------------------------------------------------

StatusCode ownsAddC_64fc(const Zyl64fc* s, const Zyl64fc* pVal, Zyl64fc* d, int32_t len)
{
    // The shared body checks source, destination and length but reads pVal unchecked, so the
    // caller must have tested it.
    return ownsConst_64fc<kAdd>(s, pVal, d, len);
}
StatusCode ownsAddCI_64fc(const Zyl64fc* pVal, Zyl64fc* sd, int32_t len)
{
    // The constant comes first in this signature and second in the shared call; the vector is
    // passed as source and destination.
    return ownsConst_64fc<kAdd>(sd, pVal, sd, len);
}
StatusCode ownsAddC_64fc_L(const Zyl64fc* s, const Zyl64fc* pVal, Zyl64fc* d, int64_t len)
{
    // Unlike the form above, this one tests pVal itself, after the length.
    return ownsConst_64fc_L<kAdd>(s, pVal, d, len);
}
StatusCode ownsAddCI_64fc_L(const Zyl64fc* pVal, Zyl64fc* sd, int64_t len)
{
    return ownsConst_64fc_L<kAdd>(sd, pVal, sd, len);
}

} // namespace

extern "C" {

// ---- scaled integer sums ------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsAddC_8u_Sfs(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int32_t len, int32_t scaleFactor)
{
    // Validation happens here and not in the bodies. Null pointers are reported before a bad
    // length, and any scale factor is accepted, since each value falls into some band.
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsAddC_8u(pSrc, val, pDst, len, scaleFactor);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsAddC_8u_ISfs(uint8_t val, uint8_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    // The checks are left to the two-pointer form, which sees the same array twice; each element
    // is read before it is overwritten.
    return zylsAddC_8u_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsAddC_16s_Sfs(const int16_t* pSrc, int16_t val, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsAddC_16s(pSrc, val, pDst, len, scaleFactor);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsAddC_16s_ISfs(int16_t val, int16_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return zylsAddC_16s_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsAddC_16s_I(int16_t val, int16_t* pSrcDst, int32_t len)
{
    // A scale factor of 0 makes this the plain saturating sum: 32000 + 1000 gives 32767.
    return zylsAddC_16s_Sfs(pSrcDst, val, pSrcDst, len, 0);
}
ZYLSIGNAL_API StatusCode zylsAddC_16u_Sfs(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsAddC_16u(pSrc, val, pDst, len, scaleFactor);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsAddC_16u_ISfs(uint16_t val, uint16_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return zylsAddC_16u_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsAddC_16sc_Sfs(const Zyl16sc* pSrc, Zyl16sc val, Zyl16sc* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // The constant is passed by value, so it cannot change while the destination is written.
    ownsAddC_16sc(pSrc, val, pDst, len, scaleFactor);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsAddC_16sc_ISfs(Zyl16sc val, Zyl16sc* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return zylsAddC_16sc_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsAddC_32s_Sfs(const int32_t* pSrc, int32_t val, int32_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsAddC_32s(pSrc, val, pDst, len, scaleFactor);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsAddC_32s_ISfs(int32_t val, int32_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return zylsAddC_32s_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsAddC_32sc_Sfs(const Zyl32sc* pSrc, Zyl32sc val, Zyl32sc* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsAddC_32sc(pSrc, val, pDst, len, scaleFactor);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsAddC_32sc_ISfs(Zyl32sc val, Zyl32sc* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return zylsAddC_32sc_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}

// ---- 64-bit integers with a rounding mode -----------------------------------------------

ZYLSIGNAL_API StatusCode zylsAddC_64s_Sfs(const int64_t* pSrc, int64_t val, int64_t* pDst, uint32_t len, int32_t scaleFactor, RoundModeCode rndMode)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    // The length is unsigned, so 0 is the one invalid value. It is widened to 64 bits for the
    // loops, and lengths above INT32_MAX work as well.
    if (len == 0)
        return StatusBadSize;
    ownsAddC_64s(pSrc, val, pDst, len, scaleFactor, rndMode);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsAddC_64u_Sfs(const uint64_t* pSrc, uint64_t val, uint64_t* pDst, uint32_t len, int32_t scaleFactor, RoundModeCode rndMode)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len == 0)
        return StatusBadSize;
    // The mode is not validated here; the body maps unlisted values to a rounding that depends on
    // the scale factor.
    ownsAddC_64u(pSrc, val, pDst, len, scaleFactor, rndMode);
    return StatusOk;
}

// ---- floating point ---------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsAddC_32f(const float* pSrc, float val, float* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // The zero test matters for the result: -0.0 + 0.0 would give +0.0 in the default rounding
    // mode, while the copy keeps -0.0.
    ownsConstFloatReal<kAdd>(pSrc, val, pDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsAddC_32f_I(float val, float* pSrcDst, int32_t len)
{
    if (!pSrcDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConstFloatReal<kAdd>(pSrcDst, val, pSrcDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsAddC_64f(const double* pSrc, double val, double* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConstFloatReal<kAdd>(pSrc, val, pDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsAddC_64f_I(double val, double* pSrcDst, int32_t len)
{
    if (!pSrcDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConstFloatReal<kAdd>(pSrcDst, val, pSrcDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsAddC_32fc(const Zyl32fc* pSrc, Zyl32fc val, Zyl32fc* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    const float c[2] = {val.re, val.im};
    // Complex forms go straight to the adding loop. A zero constant is really added, so unlike the
    // real form a part of -0.0 plus +0.0 becomes +0.0 in the default rounding mode.
    ownsConstFloat<kAdd, float, 2>(ownsPartsOf(pSrc), c, ownsPartsOf(pDst), len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsAddC_32fc_I(Zyl32fc val, Zyl32fc* pSrcDst, int32_t len)
{
    if (!pSrcDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    const float c[2] = {val.re, val.im};
    ownsConstFloat<kAdd, float, 2>(ownsPartsOf(pSrcDst), c, ownsPartsOf(pSrcDst), len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsAddC_64fc(const Zyl64fc* pSrc, const Zyl64fc* pVal, Zyl64fc* pDst, int32_t len)
{
    if (!pSrc || !pVal || !pDst)
        return StatusNullPointer;
    // The constant may be an element of the destination, so its value is taken before anything is
    // written. This happens before the length is tested, so pVal must be readable even when len is
    // 0.
    const Zyl64fc rec = *pVal;
    return ownsAddC_64fc(pSrc, &rec, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsAddC_64fc_I(const Zyl64fc* pVal, Zyl64fc* pSrcDst, int32_t len)
{
    if (!pVal || !pSrcDst)
        return StatusNullPointer;
    // In place, pVal may point into the vector being updated; the local copy keeps the original
    // value for all elements.
    const Zyl64fc rec = *pVal;
    return ownsAddCI_64fc(&rec, pSrcDst, len);
}

// ---- 64-bit lengths ---------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsAddC_32f_L(const float* pSrc, float val, float* pDst, int64_t len)
{
    // Each piece repeats the test for a zero constant with the same val, so all pieces are either
    // copied or added.
    return ownsForChunks_L<float>(len, [&](int64_t o, int32_t n) { return zylsAddC_32f(pSrc + o, val, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsAddC_32f_I_L(float val, float* pSrcDst, int64_t len)
{
    return ownsForChunks_L<float>(len, [&](int64_t o, int32_t n) { return zylsAddC_32f_I(val, pSrcDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsAddC_64f_L(const double* pSrc, double val, double* pDst, int64_t len)
{
    return ownsForChunks_L<double>(len, [&](int64_t o, int32_t n) { return zylsAddC_64f(pSrc + o, val, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsAddC_64f_I_L(double val, double* pSrcDst, int64_t len)
{
    return ownsForChunks_L<double>(len, [&](int64_t o, int32_t n) { return zylsAddC_64f_I(val, pSrcDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsAddC_32fc_L(const Zyl32fc* pSrc, Zyl32fc val, Zyl32fc* pDst, int64_t len)
{
    // val is a parameter held by value, so each piece adds the same constant whatever has been
    // written so far.
    return ownsForChunks_L<Zyl32fc>(len, [&](int64_t o, int32_t n) { return zylsAddC_32fc(pSrc + o, val, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsAddC_32fc_I_L(Zyl32fc val, Zyl32fc* pSrcDst, int64_t len)
{
    return ownsForChunks_L<Zyl32fc>(len, [&](int64_t o, int32_t n) { return zylsAddC_32fc_I(val, pSrcDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsAddC_64fc_L(const Zyl64fc* pSrc, const Zyl64fc* pVal, Zyl64fc* pDst, int64_t len)
{
    // Calling zylsAddC_64fc per piece would read pVal again after earlier pieces had been written,
    // so the shared long form is used. Its checks run in another order: a length of 0 with a null
    // pVal gives StatusBadSize here and StatusNullPointer in the 32-bit-length form.
    return ownsAddC_64fc_L(pSrc, pVal, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsAddC_64fc_I_L(const Zyl64fc* pVal, Zyl64fc* pSrcDst, int64_t len)
{
    // The constant is saved once before the first piece, which matters most in place, where it may
    // be one of the elements being updated.
    return ownsAddCI_64fc_L(pVal, pSrcDst, len);
}

} // extern "C"
