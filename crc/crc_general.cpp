// The CRC of any polynomial of degree 8, 16, 24 or 32 from a given register
// value, and the records of folding constants that make it fast.
//
// Seven polynomials have their constants built in (0x18BB7 under its own
// routine); any other folds with a record the caller made once, and without
// one is computed bit by bit with a warning. The wide-vector query is asked
// as the interface promises; this build folds with 128-bit carry-less
// multiplication on either answer, which gives the same CRC.
#include "zylembed.h"

#include "crc/crc_model.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

static_assert(sizeof(CrcOptPoly) == sizeof(CrcFoldConsts));
static_assert(offsetof(CrcOptPoly, mu) == offsetof(CrcFoldConsts, mu));
static_assert(offsetof(CrcOptPoly, k) == offsetof(CrcFoldConsts, k));

namespace {

// The built-in table, in the order of its polynomials.
constexpr CrcFoldConsts kCrcPolyConstSet[6] = {kCrc16Consts,  kCrc16CcittConsts, kCrc24aConsts,
                                               kCrc24bConsts, kCrc24cConsts,     kCrc32Consts};

bool ownsCRCDegreeServed(int d)
{
    return d == 8 || d == 16 || d == 24 || d == 32;
}

// x^(8 n) mod P' of 0x18BB7 for n below 256: the share of the initial value.
constexpr std::array<uint32_t, 256> ownsDifInitShares()
{
    std::array<uint32_t, 256> t{};
    const uint64_t scaled = kCrc16DifConsts.poly << 16;
    for (int n = 16; n < 256; ++n)
        t[n] = ownsXPowMod(uint64_t(8) * n, scaled);
    return t;
}
constexpr auto kDifInitShare = ownsDifInitShares();

// Inlined into the export with its constants known, so that a short input
// costs the checks, the question and the fold. From 16 to 255 bytes the
// lanes fold from a zero register and the initial value I enters just
// before the Barrett step as I K(8 n), one product: the value reduced is
// I x^(8 n) + M x^32 either way, and a caller's chain of calls waits for
// that product and the Barrett step, not for the whole fold.
ZYL_CLMUL_FN inline uint32_t ownsCRC16Dif_Fold128_8u(const uint8_t* p, int64_t n, uint32_t init)
{
    if (n >= 16 && n < 256) {
        const uint32_t initTop = (init & 0xFFFFu) << 16;
        const __m128i e = _mm_clmulepi64_si128(_mm_cvtsi32_si128(static_cast<int>(initTop)),
                                               _mm_cvtsi32_si128(static_cast<int>(kDifInitShare[n])), 0x00);
        const __m128i a = crcfold::lanes(p, n, kCrc16DifConsts, 0);
        return crcfold::reduce(a, kCrc16DifConsts, kCrc16DifConsts.poly << 16, e) >> 16;
    }
    return ownsCRCFold128_8u(p, n, kCrc16DifConsts, init);
}

// Every other record folds here, out of line.
ZYL_CLMUL_FN __attribute__((noinline)) uint32_t ownsCRCFoldRecord(const uint8_t* p, int64_t n, const CrcFoldConsts& c,
                                                                  uint32_t init)
{
    return ownsCRCFold128_8u(p, n, c, init);
}

// Asks the question itself, so that the export keeps fewer values across
// its call.
__attribute__((noinline)) StatusCode ownsCRCOtherPoly(const uint8_t* pSrc, int len, uint64_t poly,
                                                      const CrcOptPoly* pOptPoly, uint32_t init, uint32_t* pCRC)
{
    (void)ownGetFeature(FeatureWideClmul);
    for (const CrcFoldConsts& c : kCrcPolyConstSet)
        if (c.poly == poly) {
            *pCRC = ownsCRCFoldRecord(pSrc, len, c, init);
            return StatusOk;
        }
    if (!ownsCRCDegreeServed(ownsPolyDegree(poly)))
        return StatusBadAlgType;
    if (!pOptPoly) {
        *pCRC = ownsCRCBitwise_8u(pSrc, len, poly, init);
        return StatusWarnCrcGeneric;
    }
    CrcFoldConsts c;
    std::memcpy(&c, pOptPoly, sizeof c);
    if (c.poly != poly)
        return StatusBadArgument;
    *pCRC = ownsCRCFoldRecord(pSrc, len, c, init);
    return StatusOk;
}

} // namespace

// Compiled for carry-less multiplication (the folding routines use it
// without asking), the fold of 0x18BB7 inlined whole.
extern "C" ZYLEMBED_API ZYL_CLMUL_FN __attribute__((flatten)) StatusCode
zylsCRC_8u(const uint8_t* pSrc, int len, uint64_t poly, const CrcOptPoly* pOptPoly, uint32_t init, uint32_t* pCRC)
{
    if (!pSrc || !pCRC)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (poly != kCrc16DifConsts.poly)
        return ownsCRCOtherPoly(pSrc, len, poly, pOptPoly, init, pCRC);
    (void)ownGetFeature(FeatureWideClmul);
    *pCRC = ownsCRC16Dif_Fold128_8u(pSrc, len, init);
    return StatusOk;
}

extern "C" ZYLEMBED_API StatusCode zylsGenCRCOptPoly_8u(uint64_t poly, CrcOptPoly* pOptPoly)
{
    if (!pOptPoly)
        return StatusNullPointer;
    if (!ownsCRCDegreeServed(ownsPolyDegree(poly)))
        return StatusBadAlgType;
    const CrcFoldConsts c = ownsMakeFoldConsts(poly);
    std::memcpy(pOptPoly, &c, sizeof c);
    return StatusOk;
}
