// The CRC of any polynomial of degree 8, 16, 24 or 32 from a given register
// value, and the records of folding constants that make it fast.
//
// Seven polynomials have their constants built in (0x18BB7 under its own
// routine); any other folds with a record the caller made once, and without
// one is computed bit by bit with a warning. The wide-vector question is
// asked once a call: yes takes the 512-bit routines, no the 128-bit ones;
// both give the same CRC.
#include "zylembed.h"

#include "crc/fold512.h"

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

// Every other record folds here, out of line, on the routine the question
// chose.
ZYL_CLMUL_FN __attribute__((noinline)) uint32_t ownsCRCFoldRecord(const uint8_t* p, int64_t n, const CrcFoldConsts& c,
                                                                  uint32_t init, bool wide)
{
    return wide ? ownsCRCFold512_8u(p, n, c, init) : ownsCRCFold128_8u(p, n, c, init);
}

// Asks the question itself, so that the export keeps fewer values across
// its call.
__attribute__((noinline)) StatusCode ownsCRCOtherPoly(const uint8_t* pSrc, int len, uint64_t poly,
                                                      const CrcOptPoly* pOptPoly, uint32_t init, uint32_t* pCRC)
{
    const bool wide = ownGetFeature(FeatureWideClmul) != 0;
    for (const CrcFoldConsts& c : kCrcPolyConstSet)
        if (c.poly == poly) {
            *pCRC = ownsCRCFoldRecord(pSrc, len, c, init, wide);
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
    *pCRC = ownsCRCFoldRecord(pSrc, len, c, init, wide);
    return StatusOk;
}

} // namespace

// Compiled for carry-less multiplication (the folding routines use it
// without asking), the 128-bit fold of 0x18BB7 inlined whole.
extern "C" ZYLEMBED_API ZYL_CLMUL_FN __attribute__((flatten)) StatusCode
zylsCRC_8u(const uint8_t* pSrc, int len, uint64_t poly, const CrcOptPoly* pOptPoly, uint32_t init, uint32_t* pCRC)
{
    if (!pSrc || !pCRC)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (poly != kCrc16DifConsts.poly)
        return ownsCRCOtherPoly(pSrc, len, poly, pOptPoly, init, pCRC);
    if (ownGetFeature(FeatureWideClmul))
        *pCRC = ownsCRC16Dif_Fold512_8u(pSrc, len, init);
    else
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
