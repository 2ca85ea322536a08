// Subtraction of a constant from every element (element minus constant):
// integer forms scaled by a scale factor, floating-point forms plain.
#include "zylsignal.h"

#include "signal/arith/addc.h"
#include "signal/arith/nonzero.h"

namespace {

// Selects element minus constant in the shared constant templates; the opposite direction is a
// different ConstOp value.
constexpr ConstOp kSub = ConstOp::Sub;

// Zero and sign bands of the scaled differences. Unsigned differences clamp
// negative results to 0, so their zero bands start where the largest positive
// difference rounds to 0.
constexpr ScaleBands kBands8u{9, -8};
// Differences span -65535..65535: at sf = 17 even the largest is under one half, and at sf = -16
// even 1 is scaled past 32767. Shared by the 16sc form.
constexpr ScaleBands kBands16s{17, -16};
// The largest positive difference, 65535 - 0, gives 1 at sf = 16 and 0 from sf = 17 on.
constexpr ScaleBands kBands16u{17, -16};
// With differences up to 2^32 - 1, sf = 33 is the first factor at which everything rounds to 0.
// Shared by the 32sc form.
constexpr ScaleBands kBands32s{33, -31};

// ---- 8u -------------------------------------------------------------------------

void ownsSubC_8u_Sat(const uint8_t* s, uint8_t c, uint8_t* d, int64_t n)
{
    // The templates take the constant as an array; the final 1 says it has one entry, so the
    // address of the by-value parameter is enough. With c = 20 an element of 10 gives -10, stored
    // as 0.
    ownsConstSat<kSub, uint8_t, int16_t, 1>(s, &c, d, n);
}

// sh is 1..8 when called from ownsSubC_8u. At sh = 8 a difference of 255 rounds to 1, and 128 is
// exactly one half and goes to the even 0.
void ownsSubC_8u_ShiftRight(const uint8_t* s, uint8_t c, uint8_t* d, int64_t n, int sh)
{
    ownsConstShiftRight<kSub, uint8_t, int16_t, 1>(s, &c, d, n, sh);
}

// sh is the positive shift count, 1..7 from ownsSubC_8u. At sh = 3 a difference of 20 gives 160,
// while 40 is above 255 >> 3 = 31 and saturates to 255.
void ownsSubC_8u_ShiftLeft(const uint8_t* s, uint8_t c, uint8_t* d, int64_t n, int sh)
{
    ownsConstShiftLeft<kSub, uint8_t, int16_t, 1>(s, &c, d, n, sh);
}

// The sign band for bytes: a positive difference saturates to 255, and zero or negative ones give
// 0, so only the comparison matters.
void ownsGreaterC_8u(const uint8_t* s, uint8_t c, uint8_t* d, int64_t n)
{
    // Comparing directly avoids forming the difference, so no wider type is needed. Each element
    // is read before it is written, so d may be s.
    for (int64_t i = 0; i < n; ++i)
        d[i] = s[i] > c ? 0xFF : 0x00;
}

// Picks one loop per scale band and accepts any sf. The order of the tests matters: the zero band
// must be tested before sf > 0, which would otherwise catch it too.
void ownsSubC_8u(const uint8_t* s, uint8_t c, uint8_t* d, int32_t len, int sf)
{
    if (sf == 0) {
        // Subtracting 0 without scaling leaves each element as it is, so a copy gives the same
        // result.
        if (c == 0)
            ownsConstCopy(s, d, len);
        else
            ownsSubC_8u_Sat(s, c, d, len);
    } else if (sf >= kBands8u.zeroFrom) {
        // From sf = 9 the largest difference, 255 / 512, is below one half, so the sources need
        // not be read.
        ownsZeroBody(d, len);
    } else if (sf > 0) {
        // Only 1..8 arrives here, which keeps the shift count and the rounding bias within the
        // int16_t intermediate.
        ownsSubC_8u_ShiftRight(s, c, d, len, sf);
    } else if (sf > kBands8u.signTo) {
        // sf is -7..-1 here. Negating it only after the signTo test also keeps INT_MIN, whose
        // negation would overflow, away from this line.
        ownsSubC_8u_ShiftLeft(s, c, d, len, -sf);
    } else if (c != 0) {
        // From sf = -8 down, a difference of 1 already becomes 256 or more, so the factor itself
        // no longer matters.
        ownsGreaterC_8u(s, c, d, len);
    } else {
        // For unsigned bytes s > 0 is the same as s != 0, so the mask gives what ownsGreaterC_8u
        // would give with c = 0.
        ownsNonZeroMask_8u(s, d, len);
    }
}

// ---- 16s ------------------------------------------------------------------------

void ownsSubC_16s_Sat(const int16_t* s, int16_t c, int16_t* d, int64_t n)
{
    // The int32_t intermediate holds the exact difference, so 32767 - (-1) = 32768 is clamped to
    // 32767 instead of wrapping.
    ownsConstSat<kSub, int16_t, int32_t, 1>(s, &c, d, n);
}

// sh is 1..16 from ownsSubC_16s. At sh = 16 a difference of 65535 plus the bias 32767 is 98302,
// which needs the 32-bit intermediate and shifts down to 1.
void ownsSubC_16s_ShiftRight(const int16_t* s, int16_t c, int16_t* d, int64_t n, int sh)
{
    ownsConstShiftRight<kSub, int16_t, int32_t, 1>(s, &c, d, n, sh);
}

// sh is 1..15 from ownsSubC_16s. At 15 a difference of 1 saturates to 32767, and -1 gives exactly
// -32768.
void ownsSubC_16s_ShiftLeft(const int16_t* s, int16_t c, int16_t* d, int64_t n, int sh)
{
    ownsConstShiftLeft<kSub, int16_t, int32_t, 1>(s, &c, d, n, sh);
}

void ownsSubC_16s_SignSat(const int16_t* s, int16_t c, int16_t* d, int64_t n)
{
    // The sign must come from the widened difference: -32768 - 32767 is -65535, which in 16 bits
    // would wrap to 1 and saturate the wrong way.
    ownsConstSignSat<kSub, int16_t, int32_t, 1>(s, &c, d, n);
}

// Same band order as ownsSubC_8u, but signed results can saturate at either end, so the sign band
// needs three outcomes and has no shortcut for c = 0.
void ownsSubC_16s(const int16_t* s, int16_t c, int16_t* d, int32_t len, int sf)
{
    if (sf == 0) {
        // The copy is valid only at sf = 0; with any other factor a zero constant still leaves the
        // elements to be scaled.
        if (c == 0)
            ownsConstCopy(s, d, len);
        else
            ownsSubC_16s_Sat(s, c, d, len);
    } else if (sf >= kBands16s.zeroFrom) {
        ownsZeroBody(d, len);
    } else if (sf > 0) {
        ownsSubC_16s_ShiftRight(s, c, d, len, sf);
    } else if (sf > kBands16s.signTo) {
        // sf is -15..-1 here, so -sf is a valid shift count for the int32_t intermediate.
        ownsSubC_16s_ShiftLeft(s, c, d, len, -sf);
    } else {
        ownsSubC_16s_SignSat(s, c, d, len);
    }
}

// ---- 16u ------------------------------------------------------------------------

// Every band but the zero band, chosen by sf; the sign band gives 65535
// where the constant is below the element.
void ownsSubC_16u_Scaled(const uint16_t* s, uint16_t c, uint16_t* d, int64_t n, int sf)
{
    // The bands go in together with sf because the choice between saturating, shifting and sign is
    // made inside the template.
    ownsConstScaled<kSub, uint16_t, int32_t, 1>(s, &c, d, n, sf, kBands16u);
}

// Only the copy and the zero band are taken out here. Both tests come before the general call,
// which then sees every other sf.
void ownsSubC_16u(const uint16_t* s, uint16_t c, uint16_t* d, int32_t len, int sf)
{
    if (sf == 0 && c == 0)
        ownsConstCopy(s, d, len);
    else if (sf >= kBands16u.zeroFrom)
        ownsZeroBody(d, len);
    else
        ownsSubC_16u_Scaled(s, c, d, len, sf);
}

// ---- 32s, 16sc, 32sc: all bands in the body ---------------------------------------

void ownsSubC_32s(const int32_t* s, int32_t c, int32_t* d, int32_t len, int sf)
{
    // Both conditions are needed: with c = 0 and sf = 1 an element of 5 must still become 2, since
    // 2.5 goes to the even neighbour.
    if (sf == 0 && c == 0)
        ownsConstCopy(s, d, len);
    else
        ownsConstScaled<kSub, int32_t, int64_t, 1>(s, &c, d, len, sf, kBands32s);
}

// Treats the vector as interleaved parts, with one scale factor for both.
void ownsSubC_16sc(const Zyl16sc* s, Zyl16sc c, Zyl16sc* d, int32_t len, int sf)
{
    // The order re, im must match the order of the parts in the record, as the template pairs
    // cc[0] and cc[1] with them.
    const int16_t cc[2] = {c.re, c.im};
    // The 2 is the number of constants per element; len is passed on undoubled.
    ownsConstScaled<kSub, int16_t, int32_t, 2, int32_t>(ownsPartsOf(s), cc, ownsPartsOf(d), len, sf, kBands16s);
}

void ownsSubC_32sc(const Zyl32sc* s, Zyl32sc c, Zyl32sc* d, int32_t len, int sf)
{
    const int32_t cc[2] = {c.re, c.im};
    // int64_t is needed per part for the same reason as in the real 32s form: one difference can
    // take 33 bits.
    ownsConstScaled<kSub, int32_t, int64_t, 2, Zyl32sc>(ownsPartsOf(s), cc, ownsPartsOf(d), len, sf, kBands32s);
}

// ---- 64fc: the constant by address ---------------------------------------------------

StatusCode ownsSubC_64fc(const Zyl64fc* s, const Zyl64fc* pVal, Zyl64fc* d, int32_t len)
{
    // The complex double constant travels as an address from the entry point down to the template.
    return ownsConst_64fc<kSub>(s, pVal, d, len);
}
StatusCode ownsSubCI_64fc(const Zyl64fc* pVal, Zyl64fc* sd, int32_t len)
{
    // sd is both source and destination. The wrapper's parameters follow the in-place entry
    // points, constant first, while the template wants the source first.
    return ownsConst_64fc<kSub>(sd, pVal, sd, len);
}
StatusCode ownsSubC_64fc_L(const Zyl64fc* s, const Zyl64fc* pVal, Zyl64fc* d, int64_t len)
{
    return ownsConst_64fc_L<kSub>(s, pVal, d, len);
}
StatusCode ownsSubCI_64fc_L(const Zyl64fc* pVal, Zyl64fc* sd, int64_t len)
{
    return ownsConst_64fc_L<kSub>(sd, pVal, sd, len);
}

} // namespace

extern "C" {

// ---- scaled integer differences ----------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsSubC_8u_Sfs(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int32_t len, int32_t scaleFactor)
{
    // val is passed by value, so only the two vector pointers can be null.
    if (!pSrc || !pDst)
        return StatusNullPointer;
    // Rejecting lengths below 1 here means the band loops are always given at least one element.
    if (len < 1)
        return StatusBadSize;
    // scaleFactor is not range-checked because every int32_t value falls into some band; it can
    // therefore never cause an error status.
    ownsSubC_8u(pSrc, val, pDst, len, scaleFactor);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsSubC_8u_ISfs(uint8_t val, uint8_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    // Moves the constant to second place and uses the same vector as source and destination; the
    // checks are those of zylsSubC_8u_Sfs.
    return zylsSubC_8u_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsSubC_16s_Sfs(const int16_t* pSrc, int16_t val, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsSubC_16s(pSrc, val, pDst, len, scaleFactor);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsSubC_16s_ISfs(int16_t val, int16_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return zylsSubC_16s_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsSubC_16s_I(int16_t val, int16_t* pSrcDst, int32_t len)
{
    // A fixed factor of 0 makes this the saturating form: element -30000 with val 10000 gives
    // -32768.
    return zylsSubC_16s_Sfs(pSrcDst, val, pSrcDst, len, 0);
}
ZYLSIGNAL_API StatusCode zylsSubC_16u_Sfs(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // Results below 0 are clamped: element 100 with val 300 gives 0 whatever the factor.
    ownsSubC_16u(pSrc, val, pDst, len, scaleFactor);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsSubC_16u_ISfs(uint16_t val, uint16_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return zylsSubC_16u_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsSubC_16sc_Sfs(const Zyl16sc* pSrc, Zyl16sc val, Zyl16sc* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // The complex constant is passed by value, and ownsSubC_16sc splits it into its parts.
    ownsSubC_16sc(pSrc, val, pDst, len, scaleFactor);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsSubC_16sc_ISfs(Zyl16sc val, Zyl16sc* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return zylsSubC_16sc_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsSubC_32s_Sfs(const int32_t* pSrc, int32_t val, int32_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // val = 0 with scaleFactor 0 ends in a plain copy; everything else goes through 64-bit
    // differences.
    ownsSubC_32s(pSrc, val, pDst, len, scaleFactor);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsSubC_32s_ISfs(int32_t val, int32_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return zylsSubC_32s_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsSubC_32sc_Sfs(const Zyl32sc* pSrc, Zyl32sc val, Zyl32sc* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsSubC_32sc(pSrc, val, pDst, len, scaleFactor);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsSubC_32sc_ISfs(Zyl32sc val, Zyl32sc* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return zylsSubC_32sc_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}

// ---- floating point ---------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsSubC_32f(const float* pSrc, float val, float* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // No scale factor and no clamping to integer bounds here, so the constant is passed straight
    // through.
    ownsConstFloatReal<kSub>(pSrc, val, pDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsSubC_32f_I(float val, float* pSrcDst, int32_t len)
{
    // In place there is one vector, so one pointer check covers reading and writing.
    if (!pSrcDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConstFloatReal<kSub>(pSrcDst, val, pSrcDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsSubC_64f(const double* pSrc, double val, double* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConstFloatReal<kSub>(pSrc, val, pDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsSubC_64f_I(double val, double* pSrcDst, int32_t len)
{
    if (!pSrcDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConstFloatReal<kSub>(pSrcDst, val, pSrcDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsSubC_32fc(const Zyl32fc* pSrc, Zyl32fc val, Zyl32fc* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // re goes first, as in the integer complex forms, so that real parts meet the real constant.
    const float c[2] = {val.re, val.im};
    // The arguments give the part type and two constants per element, while len stays a count of
    // complex elements.
    ownsConstFloat<kSub, float, 2>(ownsPartsOf(pSrc), c, ownsPartsOf(pDst), len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsSubC_32fc_I(Zyl32fc val, Zyl32fc* pSrcDst, int32_t len)
{
    if (!pSrcDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    const float c[2] = {val.re, val.im};
    ownsConstFloat<kSub, float, 2>(ownsPartsOf(pSrcDst), c, ownsPartsOf(pSrcDst), len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsSubC_64fc(const Zyl64fc* pSrc, const Zyl64fc* pVal, Zyl64fc* pDst, int32_t len)
{
    // pVal has to be tested before the next statement reads through it.
    if (!pSrc || !pVal || !pDst)
        return StatusNullPointer;
    // The copy is taken before anything is written. If pVal points into pDst, the stored results
    // could otherwise change the constant for later elements.
    const Zyl64fc rec = *pVal;
    return ownsSubC_64fc(pSrc, &rec, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsSubC_64fc_I(const Zyl64fc* pVal, Zyl64fc* pSrcDst, int32_t len)
{
    if (!pVal || !pSrcDst)
        return StatusNullPointer;
    // In place this matters for a call with pVal = &pSrcDst[0]: element 0 becomes 0, and the
    // others must still have the old value subtracted.
    const Zyl64fc rec = *pVal;
    return ownsSubCI_64fc(&rec, pSrcDst, len);
}

// ---- 64-bit lengths ---------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsSubC_32f_L(const float* pSrc, float val, float* pDst, int64_t len)
{
    // val is the same for every piece, and each piece goes through the checks of zylsSubC_32f with
    // its own 32-bit count.
    return ownsForChunks_L<float>(len, [&](int64_t o, int32_t n) { return zylsSubC_32f(pSrc + o, val, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsSubC_32f_I_L(float val, float* pSrcDst, int64_t len)
{
    return ownsForChunks_L<float>(len, [&](int64_t o, int32_t n) { return zylsSubC_32f_I(val, pSrcDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsSubC_64f_L(const double* pSrc, double val, double* pDst, int64_t len)
{
    return ownsForChunks_L<double>(len, [&](int64_t o, int32_t n) { return zylsSubC_64f(pSrc + o, val, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsSubC_64f_I_L(double val, double* pSrcDst, int64_t len)
{
    return ownsForChunks_L<double>(len, [&](int64_t o, int32_t n) { return zylsSubC_64f_I(val, pSrcDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsSubC_32fc_L(const Zyl32fc* pSrc, Zyl32fc val, Zyl32fc* pDst, int64_t len)
{
    // o is in complex records, so both parts of an element always stay in the same piece.
    return ownsForChunks_L<Zyl32fc>(len, [&](int64_t o, int32_t n) { return zylsSubC_32fc(pSrc + o, val, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsSubC_32fc_I_L(Zyl32fc val, Zyl32fc* pSrcDst, int64_t len)
{
    return ownsForChunks_L<Zyl32fc>(len, [&](int64_t o, int32_t n) { return zylsSubC_32fc_I(val, pSrcDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsSubC_64fc_L(const Zyl64fc* pSrc, const Zyl64fc* pVal, Zyl64fc* pDst, int64_t len)
{
    // Unlike the forms above, this one has no lambda: the template below takes the 64-bit length
    // and the constant's address directly, and its status is returned.
    return ownsSubC_64fc_L(pSrc, pVal, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsSubC_64fc_I_L(const Zyl64fc* pVal, Zyl64fc* pSrcDst, int64_t len)
{
    return ownsSubCI_64fc_L(pVal, pSrcDst, len);
}

} // extern "C"
