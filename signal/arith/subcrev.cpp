// Subtraction of every element from a constant (constant minus element):
// integer forms scaled by a scale factor, floating-point forms plain. No
// constant is a short cut here: 0 - x is computed like any other difference.
#include "zylsignal.h"

#include "signal/arith/addc.h"

namespace {

// Reverses the operands of subc.cpp: the constant is the minuend, so val = 100 and an element of
// 40 give 60.
constexpr ConstOp kRev = ConstOp::Rev;

// Reversing the operands leaves the range at -255..255, so the bands equal those of element minus
// constant: 255 / 512 rounds to 0, and 1 * 256 exceeds 255.
constexpr ScaleBands kBands8u{9, -8};
// Differences stay within 65535 in magnitude, which is still 1 after rounding at sf = 16 and 0 at
// sf = 17.
constexpr ScaleBands kBands16s{17, -16};
// Only positive differences survive the clamp; at sf = -16 the smallest of them, 1, is already
// above 65535.
constexpr ScaleBands kBands16u{17, -16};
// Differences can need 33 bits: sf = 33 is where the largest first rounds to 0, and sf = -31 is
// where 1 first exceeds the maximum.
constexpr ScaleBands kBands32s{33, -31};

// A zero constant leaves no positive difference for bytes: at scale factor 0
// and in the sign band every result is 0.
void ownsSubCRev_8u(const uint8_t* s, uint8_t c, uint8_t* d, int32_t len, int sf)
{
    // The band is worked out here only to recognise the two cases below; ownsConstScaled is given
    // sf and the bands again and covers the rest.
    const ScaleBand band = ownsScaleBand(sf, kBands8u);
    // With c = 0 the shift bands give 0 as well, because 0 - s is never positive, but they take
    // the general path.
    if (c == 0 && (band == ScaleBand::Saturate || band == ScaleBand::Sign))
        ownsZeroBody(d, len);
    else
        ownsConstScaled<kRev, uint8_t, int16_t, 1>(s, &c, d, len, sf, kBands8u);
}

// ---- 64fc: the constant by address ---------------------------------------------------

StatusCode ownsSubCRev_64fc(const Zyl64fc* s, const Zyl64fc* pVal, Zyl64fc* d, int32_t len)
{
    // The same template as for element minus constant; only the ConstOp argument turns the
    // difference round.
    return ownsConst_64fc<kRev>(s, pVal, d, len);
}
StatusCode ownsSubCRevI_64fc(const Zyl64fc* pVal, Zyl64fc* sd, int32_t len)
{
    // sd is passed as source and destination, with the constant between them as the template
    // expects.
    return ownsConst_64fc<kRev>(sd, pVal, sd, len);
}
StatusCode ownsSubCRev_64fc_L(const Zyl64fc* s, const Zyl64fc* pVal, Zyl64fc* d, int64_t len)
{
    return ownsConst_64fc_L<kRev>(s, pVal, d, len);
}
StatusCode ownsSubCRevI_64fc_L(const Zyl64fc* pVal, Zyl64fc* sd, int64_t len)
{
    return ownsConst_64fc_L<kRev>(sd, pVal, sd, len);
}

} // namespace

extern "C" {

// ---- scaled integer differences ----------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsSubCRev_8u_Sfs(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int32_t len, int32_t scaleFactor)
{
    // Null pointers are reported before a bad length, so a call with both faults returns
    // StatusNullPointer.
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // Any scaleFactor is accepted; extreme values end in the zero or sign band.
    ownsSubCRev_8u(pSrc, val, pDst, len, scaleFactor);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsSubCRev_8u_ISfs(uint8_t val, uint8_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    // The source and destination are the same vector, so the null and length checks of the called
    // form are sufficient.
    return zylsSubCRev_8u_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsSubCRev_16s_Sfs(const int16_t* pSrc, int16_t val, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // The address of the by-value parameter serves as a one-entry constant array. Negating with
    // val = 0 shows why int32_t is needed: 0 - (-32768) = 32768 is stored as 32767 at factor 0 and
    // as 16384 at factor 1.
    ownsConstScaled<kRev, int16_t, int32_t, 1>(pSrc, &val, pDst, len, scaleFactor, kBands16s);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsSubCRev_16s_ISfs(int16_t val, int16_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return zylsSubCRev_16s_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsSubCRev_16u_Sfs(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // val = 100 and an element of 300 give -200, clamped to 0; an element of 40 at scaleFactor -3
    // gives 60 * 8 = 480.
    ownsConstScaled<kRev, uint16_t, int32_t, 1>(pSrc, &val, pDst, len, scaleFactor, kBands16u);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsSubCRev_16u_ISfs(uint16_t val, uint16_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return zylsSubCRev_16u_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsSubCRev_32s_Sfs(const int32_t* pSrc, int32_t val, int32_t* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // In 64 bits 0 - INT32_MIN is exactly 2147483648, which saturates to INT32_MAX at factor 0 and
    // scales to 1073741824 at factor 1.
    ownsConstScaled<kRev, int32_t, int64_t, 1>(pSrc, &val, pDst, len, scaleFactor, kBands32s);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsSubCRev_32s_ISfs(int32_t val, int32_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return zylsSubCRev_32s_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsSubCRev_16sc_Sfs(const Zyl16sc* pSrc, Zyl16sc val, Zyl16sc* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // Entry 0 is used for the real parts and entry 1 for the imaginary ones, so this order must
    // follow the record layout.
    const int16_t c[2] = {val.re, val.im};
    // Each part is val's part minus the element's part, scaled and clamped on its own; one part
    // may saturate while the other does not.
    ownsConstScaled<kRev, int16_t, int32_t, 2, int32_t>(ownsPartsOf(pSrc), c, ownsPartsOf(pDst), len, scaleFactor, kBands16s);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsSubCRev_16sc_ISfs(Zyl16sc val, Zyl16sc* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return zylsSubCRev_16sc_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}
ZYLSIGNAL_API StatusCode zylsSubCRev_32sc_Sfs(const Zyl32sc* pSrc, Zyl32sc val, Zyl32sc* pDst, int32_t len, int32_t scaleFactor)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    const int32_t c[2] = {val.re, val.im};
    // The saturation bounds come from int32_t and the exact differences from int64_t, as in the
    // real 32s form; the 2 matches the size of c.
    ownsConstScaled<kRev, int32_t, int64_t, 2, Zyl32sc>(ownsPartsOf(pSrc), c, ownsPartsOf(pDst), len, scaleFactor, kBands32s);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsSubCRev_32sc_ISfs(Zyl32sc val, Zyl32sc* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return zylsSubCRev_32sc_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}

// ---- floating point ---------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsSubCRev_32f(const float* pSrc, float val, float* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // The 1 is the count of constants, so &val is read as a single-entry array. val = 0 goes the
    // same way as any other constant.
    ownsConstFloat<kRev, float, 1>(pSrc, &val, pDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsSubCRev_32f_I(float val, float* pSrcDst, int32_t len)
{
    if (!pSrcDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // Source and destination are the same pointer, so each element is replaced by val minus its
    // old value.
    ownsConstFloat<kRev, float, 1>(pSrcDst, &val, pSrcDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsSubCRev_64f(const double* pSrc, double val, double* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConstFloat<kRev, double, 1>(pSrc, &val, pDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsSubCRev_64f_I(double val, double* pSrcDst, int32_t len)
{
    if (!pSrcDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsConstFloat<kRev, double, 1>(pSrcDst, &val, pSrcDst, len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsSubCRev_32fc(const Zyl32fc* pSrc, Zyl32fc val, Zyl32fc* pDst, int32_t len)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // The parts are laid out as an array because the template works on plain floats and not on
    // Zyl32fc.
    const float c[2] = {val.re, val.im};
    ownsConstFloat<kRev, float, 2>(ownsPartsOf(pSrc), c, ownsPartsOf(pDst), len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsSubCRev_32fc_I(Zyl32fc val, Zyl32fc* pSrcDst, int32_t len)
{
    if (!pSrcDst)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    const float c[2] = {val.re, val.im};
    ownsConstFloat<kRev, float, 2>(ownsPartsOf(pSrcDst), c, ownsPartsOf(pSrcDst), len);
    return StatusOk;
}
ZYLSIGNAL_API StatusCode zylsSubCRev_64fc(const Zyl64fc* pSrc, const Zyl64fc* pVal, Zyl64fc* pDst, int32_t len)
{
    // All three pointers are checked first, since pVal is dereferenced right after.
    if (!pSrc || !pVal || !pDst)
        return StatusNullPointer;
    // Keeps the constant fixed for the whole vector even if pVal points into pDst, where results
    // are about to be written.
    const Zyl64fc rec = *pVal;
    return ownsSubCRev_64fc(pSrc, &rec, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsSubCRev_64fc_I(const Zyl64fc* pVal, Zyl64fc* pSrcDst, int32_t len)
{
    if (!pVal || !pSrcDst)
        return StatusNullPointer;
    // With pVal = &pSrcDst[0] the first result is 0; without the earlier copy that 0 could take
    // the constant's place for the remaining elements.
    const Zyl64fc rec = *pVal;
    return ownsSubCRevI_64fc(&rec, pSrcDst, len);
}

// ---- 64-bit lengths ---------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsSubCRev_32f_L(const float* pSrc, float val, float* pDst, int64_t len)
{
    // Every piece subtracts from the same val and depends on no other piece, so the result equals
    // that of one long loop.
    return ownsForChunks_L<float>(len, [&](int64_t o, int32_t n) { return zylsSubCRev_32f(pSrc + o, val, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsSubCRev_32f_I_L(float val, float* pSrcDst, int64_t len)
{
    return ownsForChunks_L<float>(len, [&](int64_t o, int32_t n) { return zylsSubCRev_32f_I(val, pSrcDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsSubCRev_64f_L(const double* pSrc, double val, double* pDst, int64_t len)
{
    return ownsForChunks_L<double>(len, [&](int64_t o, int32_t n) { return zylsSubCRev_64f(pSrc + o, val, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsSubCRev_64f_I_L(double val, double* pSrcDst, int64_t len)
{
    return ownsForChunks_L<double>(len, [&](int64_t o, int32_t n) { return zylsSubCRev_64f_I(val, pSrcDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsSubCRev_32fc_L(const Zyl32fc* pSrc, Zyl32fc val, Zyl32fc* pDst, int64_t len)
{
    // The offset advances whole Zyl32fc records, and n counts them too.
    return ownsForChunks_L<Zyl32fc>(len, [&](int64_t o, int32_t n) { return zylsSubCRev_32fc(pSrc + o, val, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsSubCRev_32fc_I_L(Zyl32fc val, Zyl32fc* pSrcDst, int64_t len)
{
    return ownsForChunks_L<Zyl32fc>(len, [&](int64_t o, int32_t n) { return zylsSubCRev_32fc_I(val, pSrcDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsSubCRev_64fc_L(const Zyl64fc* pSrc, const Zyl64fc* pVal, Zyl64fc* pDst, int64_t len)
{
    // The 64-bit length goes straight to the shared template instead of through 32-bit pieces.
    return ownsSubCRev_64fc_L(pSrc, pVal, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsSubCRev_64fc_I_L(const Zyl64fc* pVal, Zyl64fc* pSrcDst, int64_t len)
{
    // Constant first, vector second, as in zylsSubCRev_64fc_I; the wrapper puts them in the
    // template's order.
    return ownsSubCRevI_64fc_L(pVal, pSrcDst, len);
}

} // extern "C"
