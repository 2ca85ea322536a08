// Subtraction of two vectors: second - first, element by element (in place:
// destination - source).
#include "zylsignal.h"

#include "signal/arith/addsub.h"
#include "signal/frame/length64.h"

namespace {

// Fixes the direction for the shared add/subtract templates at compile time. pSrc1 is what gets
// taken away: pSrc1[i] = 10 and pSrc2[i] = 25 give 15, not -15.
constexpr AddSub kSub = AddSub::Sub;

// Zero and sign bands of the scaled differences. Unsigned differences clamp
// negative results to 0.
constexpr ScaleBands kBands8u{10, -8};
// A difference lies in -65535..65535. At sf = 17 the largest is 65535 / 131072, below one half, so
// it rounds to 0; at sf = 16 it would still round to 1. At sf = -16 a difference of 1 becomes
// 65536, past the int16_t maximum. The complex form shares these bands.
constexpr ScaleBands kBands16s{17, -16};
// Here -16 is the first factor where a difference of 1 must saturate: 1 * 65536 exceeds 65535,
// while 1 * 32768 at sf = -15 still fits.
constexpr ScaleBands kBands16u{17, -16};
// Differences reach 2^32 - 1 in magnitude, so sf = 32 can still round to 1 and sf = 33 cannot. At
// sf = -31 a difference of 1 is 2^31, one past the maximum, and -1 lands exactly on the minimum.
constexpr ScaleBands kBands32s{33, -31};

} // namespace

extern "C" {

// ---- scaled and saturating integer differences -------------------------------

ZYLSIGNAL_API StatusCode zylsSub_8u_Sfs(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int32_t len, int32_t scaleFactor)
{
    // int16_t is wide enough for -255..255 plus the rounding bias. A difference of 15 at
    // scaleFactor 1 is 7.5 and goes to the even 8; 13 is 6.5 and goes to 6.
    return ownsAddSubSfs<kSub, uint8_t, int16_t>(pSrc1, pSrc2, pDst, len, scaleFactor, kBands8u);
}
ZYLSIGNAL_API StatusCode zylsSub_8u_ISfs(const uint8_t* pSrc, uint8_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    // pSrcDst is passed as second operand and as destination, which makes the result destination
    // minus source. Source 30 and destination 20 give -10, clamped to 0.
    return ownsAddSubSfs<kSub, uint8_t, int16_t>(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBands8u);
}
ZYLSIGNAL_API StatusCode zylsSub_16s(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int32_t len)
{
    // Scale factor 0 selects plain saturation: 30000 - (-10000) = 40000 is stored as 32767.
    return ownsAddSubSfs<kSub, int16_t, int32_t>(pSrc1, pSrc2, pDst, len, 0, kBands16s);
}
ZYLSIGNAL_API StatusCode zylsSub_16s_I(const int16_t* pSrc, int16_t* pSrcDst, int32_t len)
{
    return ownsAddSubSfs<kSub, int16_t, int32_t>(pSrc, pSrcDst, pSrcDst, len, 0, kBands16s);
}
ZYLSIGNAL_API StatusCode zylsSub_16s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int32_t len, int32_t scaleFactor)
{
    // Scaling is applied to the exact int32_t difference before clamping, so 40000 at scaleFactor
    // 1 gives 20000 and not half of a saturated 32767.
    return ownsAddSubSfs<kSub, int16_t, int32_t>(pSrc1, pSrc2, pDst, len, scaleFactor, kBands16s);
}
ZYLSIGNAL_API StatusCode zylsSub_16s_ISfs(const int16_t* pSrc, int16_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    // A negative factor multiplies: at scaleFactor -2 a difference of 3 gives 12, while 10000 is
    // above 32767 >> 2 = 8191 and saturates to 32767.
    return ownsAddSubSfs<kSub, int16_t, int32_t>(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBands16s);
}
ZYLSIGNAL_API StatusCode zylsSub_16sc_Sfs(const Zyl16sc* pSrc1, const Zyl16sc* pSrc2, Zyl16sc* pDst, int32_t len, int32_t scaleFactor)
{
    // Complex subtraction has no cross terms, so the bands and the int32_t intermediate of the
    // real 16s form hold for the re and im parts alike.
    return ownsAddSubSfsComplex<kSub, int16_t, Zyl16sc, int32_t>(pSrc1, pSrc2, pDst, len, scaleFactor, kBands16s);
}
ZYLSIGNAL_API StatusCode zylsSub_16sc_ISfs(const Zyl16sc* pSrc, Zyl16sc* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsAddSubSfsComplex<kSub, int16_t, Zyl16sc, int32_t>(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBands16s);
}
ZYLSIGNAL_API StatusCode zylsSub_16u_Sfs(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int32_t len, int32_t scaleFactor)
{
    // The intermediate must be signed and wider than 16 bits: 5 - 9 has to appear as -4 to be
    // clamped to 0 instead of wrapping to 65532.
    return ownsAddSubSfs<kSub, uint16_t, int32_t>(pSrc1, pSrc2, pDst, len, scaleFactor, kBands16u);
}
ZYLSIGNAL_API StatusCode zylsSub_16u_ISfs(const uint16_t* pSrc, uint16_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsAddSubSfs<kSub, uint16_t, int32_t>(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBands16u);
}
ZYLSIGNAL_API StatusCode zylsSub_32s_Sfs(const int32_t* pSrc1, const int32_t* pSrc2, int32_t* pDst, int32_t len, int32_t scaleFactor)
{
    // int64_t is required because INT32_MAX - INT32_MIN = 4294967295 does not fit in 32 bits.
    return ownsAddSubSfs<kSub, int32_t, int64_t>(pSrc1, pSrc2, pDst, len, scaleFactor, kBands32s);
}
ZYLSIGNAL_API StatusCode zylsSub_32s_ISfs(const int32_t* pSrc, int32_t* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsAddSubSfs<kSub, int32_t, int64_t>(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBands32s);
}
ZYLSIGNAL_API StatusCode zylsSub_32sc_Sfs(const Zyl32sc* pSrc1, const Zyl32sc* pSrc2, Zyl32sc* pDst, int32_t len, int32_t scaleFactor)
{
    // The part type int32_t sets the saturation bounds, and Zyl32sc is only the record the
    // pointers refer to.
    return ownsAddSubSfsComplex<kSub, int32_t, Zyl32sc, int64_t>(pSrc1, pSrc2, pDst, len, scaleFactor, kBands32s);
}
ZYLSIGNAL_API StatusCode zylsSub_32sc_ISfs(const Zyl32sc* pSrc, Zyl32sc* pSrcDst, int32_t len, int32_t scaleFactor)
{
    return ownsAddSubSfsComplex<kSub, int32_t, Zyl32sc, int64_t>(pSrc, pSrcDst, pSrcDst, len, scaleFactor, kBands32s);
}

// ---- widening difference -------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsSub_16s32f(const int16_t* pSrc1, const int16_t* pSrc2, float* pDst, int32_t len)
{
    // Pointers are checked before the length, so a null pointer with a zero length reports
    // StatusNullPointer.
    if (!pSrc1 || !pSrc2 || !pDst)
        return StatusNullPointer;
    // An empty vector is an error here, not a successful no-op.
    if (len < 1)
        return StatusBadSize;
    // The subtraction is done in int32_t and converted once, so no saturation or scale factor is
    // needed: 32767 - (-32768) is stored as 65535.0f.
    for (int32_t i = 0; i < len; ++i)
        pDst[i] = static_cast<float>(int32_t(pSrc2[i]) - int32_t(pSrc1[i])); // exact: |diff| <= 65535
    return StatusOk;
}

// ---- floating point ---------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsSub_32f(const float* pSrc1, const float* pSrc2, float* pDst, int32_t len)
{
    // Floating-point forms pass neither bands nor an intermediate type, since no scale factor
    // applies to them.
    return ownsAddSubFloat<kSub, float>(pSrc1, pSrc2, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsSub_32f_I(const float* pSrc, float* pSrcDst, int32_t len)
{
    return ownsAddSubFloat<kSub, float>(pSrc, pSrcDst, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsSub_64f(const double* pSrc1, const double* pSrc2, double* pDst, int32_t len)
{
    return ownsAddSubFloat<kSub, double>(pSrc1, pSrc2, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsSub_64f_I(const double* pSrc, double* pSrcDst, int32_t len)
{
    return ownsAddSubFloat<kSub, double>(pSrc, pSrcDst, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsSub_32fc(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int32_t len)
{
    // The template argument is the type of one part, float, although the pointers are to complex
    // records.
    return ownsAddSubFloatComplex<kSub, float>(pSrc1, pSrc2, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsSub_32fc_I(const Zyl32fc* pSrc, Zyl32fc* pSrcDst, int32_t len)
{
    return ownsAddSubFloatComplex<kSub, float>(pSrc, pSrcDst, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsSub_64fc(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int32_t len)
{
    return ownsAddSubFloatComplex<kSub, double>(pSrc1, pSrc2, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsSub_64fc_I(const Zyl64fc* pSrc, Zyl64fc* pSrcDst, int32_t len)
{
    return ownsAddSubFloatComplex<kSub, double>(pSrc, pSrcDst, pSrcDst, len);
}

// ---- 64-bit lengths -------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsSub_32f_L(const float* pSrc1, const float* pSrc2, float* pDst, int64_t len)
{
    // The offset o is 64-bit and the count n is 32-bit, which lets the ordinary entry point do
    // each piece. Elements do not depend on each other, so where the vector is cut does not change
    // the result.
    return ownsForChunks_L<float>(len, [&](int64_t o, int32_t n) { return zylsSub_32f(pSrc1 + o, pSrc2 + o, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsSub_32f_I_L(const float* pSrc, float* pSrcDst, int64_t len)
{
    // Source and destination move by the same o, so each piece updates its own range of pSrcDst.
    return ownsForChunks_L<float>(len, [&](int64_t o, int32_t n) { return zylsSub_32f_I(pSrc + o, pSrcDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsSub_32fc_L(const Zyl32fc* pSrc1, const Zyl32fc* pSrc2, Zyl32fc* pDst, int64_t len)
{
    // o counts complex records, because the pointer arithmetic is on Zyl32fc, so it must not be
    // doubled for the two parts.
    return ownsForChunks_L<Zyl32fc>(len, [&](int64_t o, int32_t n) { return zylsSub_32fc(pSrc1 + o, pSrc2 + o, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsSub_32fc_I_L(const Zyl32fc* pSrc, Zyl32fc* pSrcDst, int64_t len)
{
    return ownsForChunks_L<Zyl32fc>(len, [&](int64_t o, int32_t n) { return zylsSub_32fc_I(pSrc + o, pSrcDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsSub_64f_L(const double* pSrc1, const double* pSrc2, double* pDst, int64_t len)
{
    return ownsForChunks_L<double>(len, [&](int64_t o, int32_t n) { return zylsSub_64f(pSrc1 + o, pSrc2 + o, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsSub_64f_I_L(const double* pSrc, double* pSrcDst, int64_t len)
{
    return ownsForChunks_L<double>(len, [&](int64_t o, int32_t n) { return zylsSub_64f_I(pSrc + o, pSrcDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsSub_64fc_L(const Zyl64fc* pSrc1, const Zyl64fc* pSrc2, Zyl64fc* pDst, int64_t len)
{
    return ownsForChunks_L<Zyl64fc>(len, [&](int64_t o, int32_t n) { return zylsSub_64fc(pSrc1 + o, pSrc2 + o, pDst + o, n); });
}
ZYLSIGNAL_API StatusCode zylsSub_64fc_I_L(const Zyl64fc* pSrc, Zyl64fc* pSrcDst, int64_t len)
{
    // As in the other in-place forms, the argument order keeps destination minus source within
    // every piece.
    return ownsForChunks_L<Zyl64fc>(len, [&](int64_t o, int32_t n) { return zylsSub_64fc_I(pSrc + o, pSrcDst + o, n); });
}

} // extern "C"
