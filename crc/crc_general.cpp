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

// A caller's record folds here, out of line, on the routine the question
// chose.
ZYL_CLMUL_FN __attribute__((noinline)) uint32_t ownsCRCFoldRecord(const uint8_t* p, int64_t n, const CrcFoldConsts& c,
                                                                  uint32_t init, bool wide)
{
    return wide ? ownsCRCFold512_8u(p, n, c, init) : ownsCRCFold128_8u(p, n, c, init);
}

// Each route below asks the wide-vector question itself, once, so that no
// frame keeps all six arguments across the question before the polynomial
// is known; every route asks it, the refused ones too.

// Entry I of the built-in table, its constants known to the compiler (so
// that no call widens the record's values again).
template <int I>
ZYL_CLMUL_FN __attribute__((noinline, flatten)) StatusCode ownsCRCFoldTable(const uint8_t* p, int64_t n, uint32_t init,
                                                                            uint32_t* pCRC)
{
    const bool wide = ownGetFeature(FeatureWideClmul) != 0;
    *pCRC = wide ? ownsCRCFold512_8u(p, n, kCrcPolyConstSet[I], init) : ownsCRCFold128_8u(p, n, kCrcPolyConstSet[I], init);
    return StatusOk;
}

using TableFold = StatusCode (*)(const uint8_t*, int64_t, uint32_t, uint32_t*);
constexpr TableFold kTableFolds[6] = {ownsCRCFoldTable<0>, ownsCRCFoldTable<1>, ownsCRCFoldTable<2>,
                                      ownsCRCFoldTable<3>, ownsCRCFoldTable<4>, ownsCRCFoldTable<5>};

// A polynomial outside the table: refused, bit by bit without a record, or
// folded with the caller's.
__attribute__((noinline)) StatusCode ownsCRCCallerPoly(const uint8_t* pSrc, int len, uint64_t poly,
                                                       const CrcOptPoly* pOptPoly, uint32_t init, uint32_t* pCRC)
{
    const bool wide = ownGetFeature(FeatureWideClmul) != 0;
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

// Every polynomial but 0x18BB7, the table's reached by a jump.
__attribute__((noinline)) StatusCode ownsCRCOtherPoly(const uint8_t* pSrc, int len, uint64_t poly,
                                                      const CrcOptPoly* pOptPoly, uint32_t init, uint32_t* pCRC)
{
    for (int i = 0; i < 6; ++i)
        if (kCrcPolyConstSet[i].poly == poly)
            return kTableFolds[i](pSrc, len, init, pCRC);
    return ownsCRCCallerPoly(pSrc, len, poly, pOptPoly, init, pCRC);
}

// 0x18BB7 on its own routines, the 128-bit one inlined whole.
ZYL_CLMUL_FN __attribute__((noinline, flatten)) StatusCode ownsCRCDifPoly(const uint8_t* pSrc, int len, uint32_t init,
                                                                          uint32_t* pCRC)
{
    if (ownGetFeature(FeatureWideClmul))
        *pCRC = ownsCRC16Dif_Fold512_8u(pSrc, len, init);
    else
        *pCRC = ownsCRC16Dif_Fold128_8u(pSrc, len, init);
    return StatusOk;
}

} // namespace

// The checks, then a jump to the polynomial's route.
extern "C" ZYLEMBED_API StatusCode zylsCRC_8u(const uint8_t* pSrc, int len, uint64_t poly, const CrcOptPoly* pOptPoly,
                                             uint32_t init, uint32_t* pCRC)
{
    if (!pSrc || !pCRC)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (poly == kCrc16DifConsts.poly)
        return ownsCRCDifPoly(pSrc, len, init, pCRC);
    return ownsCRCOtherPoly(pSrc, len, poly, pOptPoly, init, pCRC);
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
