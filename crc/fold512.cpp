// The 512-bit folding routines: the wide fold on 512-bit registers, in
// functions of their own target (the rest of the library keeps the build's).
#include "crc/fold512.h"

ZYL_WIDE_CLMUL_FN __attribute__((flatten)) uint32_t ownsCRCFold512_8u(const uint8_t* p, int64_t n,
                                                                      const CrcFoldConsts& c, uint32_t init)
{
    return crcwide::foldRecord<crcwide::Zmm>(p, n, c, init);
}

ZYL_WIDE_CLMUL_FN __attribute__((flatten)) uint32_t ownsCRC16Dif_Fold512_8u(const uint8_t* p, int64_t n, uint32_t init)
{
    return crcwide::foldDif<crcwide::Zmm>(p, n, init);
}
