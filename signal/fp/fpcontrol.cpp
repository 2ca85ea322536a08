// The portable form of the x87 control and status words.
#include "signal/fp/fpcontrol.h"

namespace {

// x87 exception bit -> portable bit, in x87 bit order.
constexpr uint32_t kPortableOfX87[6] = {kPortableInvalid,  kPortableDenormal,  kPortableZeroDivide,
                                        kPortableOverflow, kPortableUnderflow, kPortableInexact};

// Renumbers flags one bit at a time because the two layouts order them differently: 0x05 (invalid
// and zero divide) becomes 0x10 | 0x08 = 0x18.
uint32_t exceptionsToPortable(uint32_t bits)
{
    uint32_t p = 0;
    for (int i = 0; i < 6; ++i)
        if (bits & (1u << i))
            p |= kPortableOfX87[i];
    return p;
}

uint32_t exceptionsFromPortable(uint32_t p)
{
    uint32_t bits = 0;
    for (int i = 0; i < 6; ++i)
        if (p & kPortableOfX87[i])
            bits |= 1u << i;
    return bits;
}

} // namespace

// For example, 0x037F gives 0x8001F: all six masks set, and nothing added for nearest rounding or
// 64-bit precision, which are both zero in this form.
uint32_t ownsFpuControlToPortable(uint32_t cw)
{
    uint32_t p = exceptionsToPortable(cw & kFpuExceptionMask);
    // The two rounding bits keep their order and only move from bits 10-11 to 8-9, so 0xC00
    // becomes 0x300.
    p |= (cw & kFpuRoundMask) >> 2;
    switch (cw & kFpuPrecisionMask) {
    case kFpuPrecision53:
        p |= kPortablePrecision53;
        break;
    case kFpuPrecision24:
        p |= kPortablePrecision24;
        break;
    default: // 64-bit, and the reserved setting 0x100
        break;
    }
    if (cw & kFpuInfinityControl)
        p |= kPortableInfinity;
    return p;
}

uint32_t ownsFpuControlFromPortable(uint32_t p, uint32_t keep)
{
    // Clears the fields rebuilt below, so what survives from keep is only the reserved bits of the
    // low 16.
    uint32_t cw = keep & ~(kFpuExceptionMask | kFpuPrecisionMask | kFpuRoundMask | kFpuInfinityControl) & 0xFFFF;
    cw |= exceptionsFromPortable(p);
    cw |= (p & kPortableRoundMask) << 2;
    switch (p & kPortablePrecisionMask) {
    case 0:
        cw |= kFpuPrecision64;
        break;
    case kPortablePrecision53:
        cw |= kFpuPrecision53;
        break;
    // Takes 0x20000 and also 0x30000, where both precision bits are set.
    default:
        cw |= kFpuPrecision24;
        break;
    }
    if (p & kPortableInfinity)
        cw |= kFpuInfinityControl;
    return cw;
}

uint32_t ownsFpuStatusToPortable(uint32_t sw)
{
    return exceptionsToPortable(sw & kFpuExceptionMask);
}

uint32_t ownsControlFpuPortable(uint32_t value, uint32_t mask)
{
    const uint32_t cw = ownsGetFpuControl();
    const uint32_t old = ownsFpuControlToPortable(cw);
    // The merge happens in portable bits, so mask must be given in that layout; cw goes along only
    // to supply the reserved bits.
    ownsLoadFpuControl(ownsFpuControlFromPortable((value & mask) | (old & ~mask), cw));
    return old;
}

uint32_t ownsGetFpuStatusPortable()
{
    uint16_t sw;
    __asm__ __volatile__("fstsw %0" : "=m"(sw) : : "memory");
    return ownsFpuStatusToPortable(sw);
}

uint32_t ownsGetClearFpuStatusPortable()
{
    return ownsFpuStatusToPortable(ownsGetClearFpuStatus());
}
