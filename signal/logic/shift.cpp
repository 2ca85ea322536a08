// Shifts of vectors by one constant count: left shifts keep the low bits of
// the element, right shifts are logical for unsigned and arithmetic for
// signed elements.
//
// A count of 0 is a copy (out of place) or nothing to do (in place); a count
// of the element width or more leaves zeros, handed to the zero function of
// the size, except for signed right shifts, which leave the sign fill.
// Otherwise the checks are a null pointer (StatusNullPointer), a length
// below 1 (StatusBadSize) and a negative count (StatusBadShift), in this
// order.
#include "zylsignal.h"

#include "signal/logic/lanes.h"
#include "signal/logic/shortcut.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

enum class Shift { Left, Right };

// The element bits that stay after shifting one element of N bytes by sh.
template <Shift D, size_t N>
constexpr uint32_t ownsKeptBits(int sh)
{
    constexpr uint32_t ones = N == 1 ? 0xFFu : 0xFFFFu;
    return D == Shift::Left ? (ones << sh) & ones : ones >> sh;
}

// Bytes and 16-bit elements, logical shifts: four bytes at a time as one
// 32-bit word (x86 is little-endian), the bits that crossed into a
// neighbouring element masked off; the elements after the last whole word
// one at a time, so nothing outside the vectors is touched. d may be s.
template <Shift D, size_t N>
void ownsShiftPacked(const void* src, void* dst, int64_t n, int sh)
{
    static_assert(N == 1 || N == 2);
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__);
    using L = typename ownsLane<N>::U;
    using W = typename ownsLane<4>::U;
    const uint32_t kept = ownsKeptBits<D, N>(sh);
    const uint32_t mask = kept * (N == 1 ? 0x01010101u : 0x00010001u);
    const W* sw = static_cast<const W*>(src);
    W* dw = static_cast<W*>(dst);
    const int64_t words = n * int64_t(N) / 4;
    for (int64_t i = 0; i < words; ++i)
        dw[i] = (D == Shift::Left ? sw[i] << sh : sw[i] >> sh) & mask;
    const L* s = static_cast<const L*>(src);
    L* d = static_cast<L*>(dst);
    for (int64_t i = words * 4 / int64_t(N); i < n; ++i)
        d[i] = L((D == Shift::Left ? uint32_t(s[i]) << sh : uint32_t(s[i]) >> sh) & kept);
}

// 32-bit left shifts, on the unsigned bits so that no signed value overflows.
void ownsShiftLeft_32(const void* src, void* dst, int64_t n, int sh)
{
    using L = typename ownsLane<4>::U;
    const L* s = static_cast<const L*>(src);
    L* d = static_cast<L*>(dst);
    for (int64_t i = 0; i < n; ++i)
        d[i] = s[i] << sh;
}

// Arithmetic right shifts of signed 16- and 32-bit elements, sh below the
// width (the caller turns larger counts into width - 1, the sign fill).
template <size_t N>
void ownsShiftRightSigned(const void* src, void* dst, int64_t n, int sh)
{
    using L = typename ownsLane<N>::S;
    constexpr int w = 8 * int(N);
    sh &= w - 1; // no change; tells the compiler the count fits the lane
    const L* s = static_cast<const L*>(src);
    L* d = static_cast<L*>(dst);
    for (int64_t i = 0; i < n; ++i)
        d[i] = L(s[i] >> sh);
}

template <Shift D, size_t N>
void ownsShiftLogicalKernel(const void* s, void* d, int64_t n, int sh)
{
    if constexpr (N == 4)
        ownsShiftLeft_32(s, d, n, sh);
    else
        ownsShiftPacked<D, N>(s, d, n, sh);
}

// Left shifts and logical right shifts.
template <Shift D, size_t N>
StatusCode ownsShiftC(const void* s, int32_t sh, void* d, int32_t len)
{
    constexpr int w = 8 * int(N);
    if (sh == 0)
        return ownsCopyShortcut<N>(s, d, len);
    if (sh >= w) {
        if (!s)
            return StatusNullPointer;
        return ownsZeroShortcut<N>(d, len);
    }
    if (!s || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (sh < 0)
        return StatusBadShift;
    ownsShiftLogicalKernel<D, N>(s, d, len, sh);
    return StatusOk;
}

template <Shift D, size_t N>
StatusCode ownsShiftC_I(int32_t sh, void* p, int32_t len)
{
    constexpr int w = 8 * int(N);
    if (sh >= w)
        return ownsZeroShortcut<N>(p, len);
    if (!p)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (sh < 0)
        return StatusBadShift;
    if (sh == 0)
        return StatusOk;
    ownsShiftLogicalKernel<D, N>(p, p, len, sh);
    return StatusOk;
}

// Arithmetic right shifts: counts of the width or more give the sign fill.
template <size_t N>
StatusCode ownsRShiftSignedC(const void* s, int32_t sh, void* d, int32_t len)
{
    constexpr int w = 8 * int(N);
    if (sh == 0)
        return ownsCopyShortcut<N>(s, d, len);
    if (!s || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (sh < 0)
        return StatusBadShift;
    ownsShiftRightSigned<N>(s, d, len, std::min(sh, w - 1));
    return StatusOk;
}

template <size_t N>
StatusCode ownsRShiftSignedC_I(int32_t sh, void* p, int32_t len)
{
    constexpr int w = 8 * int(N);
    if (!p)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (sh < 0)
        return StatusBadShift;
    if (sh == 0)
        return StatusOk;
    ownsShiftRightSigned<N>(p, p, len, std::min(sh, w - 1));
    return StatusOk;
}

} // namespace

extern "C" {

// ---- left shifts ------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsLShiftC_8u(const uint8_t* pSrc, int32_t shift, uint8_t* pDst, int32_t len)
{
    return ownsShiftC<Shift::Left, 1>(pSrc, shift, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsLShiftC_8u_I(int32_t shift, uint8_t* pSrcDst, int32_t len)
{
    return ownsShiftC_I<Shift::Left, 1>(shift, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsLShiftC_16u(const uint16_t* pSrc, int32_t shift, uint16_t* pDst, int32_t len)
{
    return ownsShiftC<Shift::Left, 2>(pSrc, shift, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsLShiftC_16u_I(int32_t shift, uint16_t* pSrcDst, int32_t len)
{
    return ownsShiftC_I<Shift::Left, 2>(shift, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsLShiftC_16s(const int16_t* pSrc, int32_t shift, int16_t* pDst, int32_t len)
{
    return ownsShiftC<Shift::Left, 2>(pSrc, shift, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsLShiftC_16s_I(int32_t shift, int16_t* pSrcDst, int32_t len)
{
    return ownsShiftC_I<Shift::Left, 2>(shift, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsLShiftC_32s(const int32_t* pSrc, int32_t shift, int32_t* pDst, int32_t len)
{
    return ownsShiftC<Shift::Left, 4>(pSrc, shift, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsLShiftC_32s_I(int32_t shift, int32_t* pSrcDst, int32_t len)
{
    return ownsShiftC_I<Shift::Left, 4>(shift, pSrcDst, len);
}
// ---- right shifts -----------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsRShiftC_8u(const uint8_t* pSrc, int32_t shift, uint8_t* pDst, int32_t len)
{
    return ownsShiftC<Shift::Right, 1>(pSrc, shift, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsRShiftC_8u_I(int32_t shift, uint8_t* pSrcDst, int32_t len)
{
    return ownsShiftC_I<Shift::Right, 1>(shift, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsRShiftC_16u(const uint16_t* pSrc, int32_t shift, uint16_t* pDst, int32_t len)
{
    return ownsShiftC<Shift::Right, 2>(pSrc, shift, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsRShiftC_16u_I(int32_t shift, uint16_t* pSrcDst, int32_t len)
{
    return ownsShiftC_I<Shift::Right, 2>(shift, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsRShiftC_16s(const int16_t* pSrc, int32_t shift, int16_t* pDst, int32_t len)
{
    return ownsRShiftSignedC<2>(pSrc, shift, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsRShiftC_16s_I(int32_t shift, int16_t* pSrcDst, int32_t len)
{
    return ownsRShiftSignedC_I<2>(shift, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsRShiftC_32s(const int32_t* pSrc, int32_t shift, int32_t* pDst, int32_t len)
{
    return ownsRShiftSignedC<4>(pSrc, shift, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsRShiftC_32s_I(int32_t shift, int32_t* pSrcDst, int32_t len)
{
    return ownsRShiftSignedC_I<4>(shift, pSrcDst, len);
}

} // extern "C"
