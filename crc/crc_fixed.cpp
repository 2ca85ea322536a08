// The fixed CRCs: the 16-bit CRC of 0x11023 and the three 24-bit CRCs of
// 0x1864CFB, 0x1800063 and 0x1B2B117, over byte streams and over bit strings.
//
// Byte streams below 17 bytes take the bit-serial update without asking for
// carry-less multiplication; longer ones fold when the processor has it. Bit
// strings ask on every call: with the feature, up to 16 bytes are reduced as
// one local block and longer strings fold, their masked edge bytes entering
// through the bit-serial update.
#include "zylembed.h"

#include "crc/crc_model.h"

#include <cstdint>
#include <cstring>

namespace {

StatusCode ownsCRCFixed_8u(const uint8_t* pSrc, int len, uint32_t* pCRC, const CrcFoldConsts& c)
{
    if (!pSrc || !pCRC)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    uint32_t r;
    if (len >= 17 && ownGetFeature(FeatureClmul))
        r = ownsCRCFold128_8u(pSrc, len, c, 0);
    else
        r = ownsCRCBitwise_8u(pSrc, len, c.poly, 0);
    *pCRC = r;
    return StatusOk;
}

// Bits below the source offset and above the end position are taken as zero
// in the values used; offsets act as shift counts (modulo 32).
StatusCode ownsCRCFixed_1u(const uint8_t* pSrc, int srcBitOffset, uint8_t* pDst, int dstBitOffset, int bitLen,
                           const CrcFoldConsts& c)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (bitLen < 1)
        return StatusBadSize;
    if (srcBitOffset < 0 || dstBitOffset < 0)
        return StatusBadShift;
    const int d = ownsPolyDegree(c.poly);
    const int64_t n = (int64_t(bitLen) + 7) / 8;
    const int rbits = bitLen % 8;
    const uint8_t firstMask = static_cast<uint8_t>(0xFFu << (srcBitOffset & 31));
    const uint8_t lastMask = rbits ? static_cast<uint8_t>((1u << rbits) - 1) : 0xFFu;
    const bool clmul = ownGetFeature(FeatureClmul) != 0;
    uint32_t r;
    if (n == 1) {
        const uint8_t b = pSrc[0] & firstMask & lastMask;
        r = ownsCRCBitwise_8u(&b, 1, c.poly, 0);
    } else if (clmul && n <= 16) {
        uint8_t blk[16];
        std::memcpy(blk, pSrc, static_cast<size_t>(n));
        blk[0] &= firstMask;
        blk[n - 1] &= lastMask;
        r = ownsCRCFold128_8u(blk, n, c, 0);
    } else {
        const uint8_t first = pSrc[0] & firstMask;
        const uint8_t last = pSrc[n - 1] & lastMask;
        r = ownsCRCBitwise_8u(&first, 1, c.poly, 0);
        if (n > 2)
            r = clmul ? ownsCRCFold128_8u(pSrc + 1, n - 2, c, r) : ownsCRCBitwise_8u(pSrc + 1, n - 2, c.poly, r);
        r = ownsCRCBitwise_8u(&last, 1, c.poly, r);
    }
    // The field from bit dstBitOffset: the edge bytes are ORed, the inner
    // ones overwritten.
    const int s = dstBitOffset & 31;
    const uint64_t v = uint64_t(r) << s;
    const int bytes = d / 8;
    if (s == 0) {
        for (int i = 0; i < bytes; ++i)
            pDst[i] = static_cast<uint8_t>(r >> (8 * i));
    } else {
        const uint32_t v32 = static_cast<uint32_t>(v);
        pDst[0] |= static_cast<uint8_t>(v32);
        for (int i = 1; i < bytes; ++i)
            pDst[i] = static_cast<uint8_t>(v32 >> (8 * i));
        pDst[bytes] |= static_cast<uint8_t>(bytes * 8 < 32 ? v32 >> (8 * bytes) : 0);
    }
    return StatusOk;
}

} // namespace

extern "C" ZYLEMBED_API StatusCode zylsCRC16_8u(const uint8_t* pSrc, int len, uint32_t* pCRC)
{
    return ownsCRCFixed_8u(pSrc, len, pCRC, kCrc16Consts);
}

extern "C" ZYLEMBED_API StatusCode zylsCRC24a_8u(const uint8_t* pSrc, int len, uint32_t* pCRC)
{
    return ownsCRCFixed_8u(pSrc, len, pCRC, kCrc24aConsts);
}

extern "C" ZYLEMBED_API StatusCode zylsCRC24b_8u(const uint8_t* pSrc, int len, uint32_t* pCRC)
{
    return ownsCRCFixed_8u(pSrc, len, pCRC, kCrc24bConsts);
}

extern "C" ZYLEMBED_API StatusCode zylsCRC24c_8u(const uint8_t* pSrc, int len, uint32_t* pCRC)
{
    return ownsCRCFixed_8u(pSrc, len, pCRC, kCrc24cConsts);
}

extern "C" ZYLEMBED_API StatusCode zylsCRC16_1u(const uint8_t* pSrc, int srcBitOffset, uint8_t* pDst,
                                               int dstBitOffset, int bitLen)
{
    return ownsCRCFixed_1u(pSrc, srcBitOffset, pDst, dstBitOffset, bitLen, kCrc16Consts);
}

extern "C" ZYLEMBED_API StatusCode zylsCRC24a_1u(const uint8_t* pSrc, int srcBitOffset, uint8_t* pDst,
                                                int dstBitOffset, int bitLen)
{
    return ownsCRCFixed_1u(pSrc, srcBitOffset, pDst, dstBitOffset, bitLen, kCrc24aConsts);
}

extern "C" ZYLEMBED_API StatusCode zylsCRC24b_1u(const uint8_t* pSrc, int srcBitOffset, uint8_t* pDst,
                                                int dstBitOffset, int bitLen)
{
    return ownsCRCFixed_1u(pSrc, srcBitOffset, pDst, dstBitOffset, bitLen, kCrc24bConsts);
}

extern "C" ZYLEMBED_API StatusCode zylsCRC24c_1u(const uint8_t* pSrc, int srcBitOffset, uint8_t* pDst,
                                                int dstBitOffset, int bitLen)
{
    return ownsCRCFixed_1u(pSrc, srcBitOffset, pDst, dstBitOffset, bitLen, kCrc24cConsts);
}
