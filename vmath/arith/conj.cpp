// Complex conjugates: the sign bit of the imaginary part inverted, nothing
// else touched (NaN payloads, signalling NaNs and denormals pass bit for
// bit). No arithmetic happens, so the floating-point environment is left
// alone.
#include "zylvmath.h"

#include "vmath/arith/arith.h"
#include "vmath/frame/fpbits.h"
#include "vmath/frame/frame.h"

#include <cstring>

// A single-precision element read as one 64-bit word has its imaginary sign
// in bit 63; a double-precision element is two words, the second flipped.
StatusCode ownVmConj_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t len)
{
    if (const StatusCode s = ownVmCheck(len, src, dst))
        return s;
    // Elements are only 4-byte aligned: the words move through memcpy.
    constexpr uint64_t kSign = uint64_t(1) << 63;
    if (static_cast<const void*>(src) == static_cast<const void*>(dst)) {
        unsigned char* p = reinterpret_cast<unsigned char*>(dst);
        for (int64_t i = 0; i < len; ++i) {
            uint64_t w;
            std::memcpy(&w, p + 8 * i, 8);
            w ^= kSign;
            std::memcpy(p + 8 * i, &w, 8);
        }
    } else {
        const unsigned char* __restrict s = reinterpret_cast<const unsigned char*>(src);
        unsigned char* __restrict d = reinterpret_cast<unsigned char*>(dst);
        for (int64_t i = 0; i < len; ++i) {
            uint64_t w;
            std::memcpy(&w, s + 8 * i, 8);
            w ^= kSign;
            std::memcpy(d + 8 * i, &w, 8);
        }
    }
    return StatusOk;
}

StatusCode ownVmConj_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t len)
{
    if (const StatusCode s = ownVmCheck(len, src, dst))
        return s;
    constexpr uint64_t kSign = uint64_t(1) << 63;
    if (static_cast<const void*>(src) == static_cast<const void*>(dst)) {
        uint64_t* p = reinterpret_cast<uint64_t*>(dst);
        for (int64_t i = 0; i < len; ++i)
            p[2 * i + 1] ^= kSign;
    } else {
        const uint64_t* __restrict s = reinterpret_cast<const uint64_t*>(src);
        uint64_t* __restrict d = reinterpret_cast<uint64_t*>(dst);
        for (int64_t i = 0; i < len; ++i) {
            d[2 * i] = s[2 * i];
            d[2 * i + 1] = s[2 * i + 1] ^ kSign;
        }
    }
    return StatusOk;
}

constexpr VmFunctionRecord<VmKernel1<Zyl32fc>> ownVmRecordConj_32fc{
    {ownVmConj_32fc, ownVmConj_32fc, ownVmConj_32fc}, {0.201f, 0.201f, 0.201f}};
constexpr VmFunctionRecord<VmKernel1<Zyl64fc>> ownVmRecordConj_64fc{
    {ownVmConj_64fc, ownVmConj_64fc, ownVmConj_64fc}, {0.402f, 0.402f, 0.402f}};

extern "C" {

ZYLVMATH_API StatusCode zylsConj_32fc_A24(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    return ownVmRecordConj_32fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsConj_64fc_A53(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    return ownVmRecordConj_64fc.kernel[VmSlotHighest](pSrc, pDst, len);
}

} // extern "C"
