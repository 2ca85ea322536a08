// Bitwise logic on vectors: AND, OR, exclusive OR and complement of 8-, 16-
// and 32-bit elements, between two vectors or with a constant.
//
// Checks: a null pointer (StatusNullPointer), then a length below 1
// (StatusBadSize). A constant that makes the work a copy or a fill of zeros
// (AND with 0, OR or XOR with 0) hands it to the copy or zero function of
// the size, whose checks then apply; in place, OR and XOR with 0 write
// nothing.
#include "zylsignal.h"

#include "signal/logic/lanes.h"
#include "signal/logic/shortcut.h"

#include <cstddef>
#include <cstdint>

namespace {

// Applies one bitwise operation to each element of a vector, with the operation and the element
// size in bytes fixed as template arguments. The exported functions are thin: they pick these
// arguments and call a checking layer for two vectors, for a vector and a constant, or for a
// constant in place. That layer validates, diverts a zero constant to a cheaper route and
// otherwise runs a plain loop over unsigned views of the data. Complement has no operation of its
// own and goes through exclusive OR with all ones. No state is kept between calls.
enum class BitOp { And, Or, Xor };

// The operation is chosen at compile time, so the loops carry no branch for it. 8- and 16-bit
// operands are promoted to int by the operators, and the cast brings the result back to the
// element width.
template <BitOp Op, class T>
inline T ownsBitOp(T a, T b)
{
    if constexpr (Op == BitOp::And)
        return T(a & b);
    else if constexpr (Op == BitOp::Or)
        return T(a | b);
    else
        return T(a ^ b);
}

// d[i] = a[i] op b[i]; d may be a or b.
template <BitOp Op, size_t N>
void ownsLogicKernel(const void* pa, const void* pb, void* pd, int64_t n)
{
    using L = typename ownsLane<N>::U;
    // The pointers arrive untyped and are viewed through ownsLane, whose types may alias the
    // caller's elements and need no alignment.
    const L* a = static_cast<const L*>(pa);
    const L* b = static_cast<const L*>(pb);
    L* d = static_cast<L*>(pd);
    // Each element is read before it is written, so d may coincide with a source. A shifted
    // overlap is different: with d = a + 1, a result would be read back as the next input.
    for (int64_t i = 0; i < n; ++i)
        d[i] = ownsBitOp<Op>(a[i], b[i]);
}

// d[i] = s[i] op c; d may be s.
template <BitOp Op, size_t N>
void ownsLogicKernelC(const void* ps, typename ownsLane<N>::U c, void* pd, int64_t n)
{
    using L = typename ownsLane<N>::U;
    const L* s = static_cast<const L*>(ps);
    L* d = static_cast<L*>(pd);
    // c is held by value, so it stays the same while d is written.
    for (int64_t i = 0; i < n; ++i)
        d[i] = ownsBitOp<Op>(s[i], c);
}

// There is no shortcut here, since no constant is known in advance. The length counts elements,
// not bytes: with N = 4, a length of 10 covers 40 bytes.
template <BitOp Op, size_t N>
StatusCode ownsLogic(const void* a, const void* b, void* d, int32_t len)
{
    if (!a || !b || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsLogicKernel<Op, N>(a, b, d, len);
    return StatusOk;
}

// The constant decides first: AND with 0 zeroes the destination (after
// checking the source, which it does not read), OR and XOR with 0 copy.
template <BitOp Op, size_t N>
StatusCode ownsLogicC(const void* s, typename ownsLane<N>::U c, void* d, int32_t len)
{
    if (c == 0) {
        // Zero is the only constant singled out. AND with all ones is also a copy, and OR with all
        // ones a fill, but both take the ordinary loop below.
        if constexpr (Op == BitOp::And) {
            // The zero function is given only d and len, so a null source has to be caught here.
            if (!s)
                return StatusNullPointer;
            return ownsZeroShortcut<N>(d, len);
        } else {
            return ownsCopyShortcut<N>(s, d, len);
        }
    }
    if (!s || !d)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    ownsLogicKernelC<Op, N>(s, c, d, len);
    return StatusOk;
}

// One buffer serves as source and destination, which makes OR and XOR with 0 a matter of checks
// alone.
template <BitOp Op, size_t N>
StatusCode ownsLogicC_I(typename ownsLane<N>::U c, void* p, int32_t len)
{
    // Once this is passed, a zero constant can only belong to OR or XOR.
    if (Op == BitOp::And && c == 0)
        return ownsZeroShortcut<N>(p, len);
    if (!p)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    // Placed after the checks so that a null pointer or a bad length is still reported when there
    // is nothing to write.
    if (c == 0)
        return StatusOk;
    ownsLogicKernelC<Op, N>(p, c, p, len);
    return StatusOk;
}

} // namespace

extern "C" {

// ---- AND --------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsAnd_8u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int32_t len)
{
    // The 1 is the element size in bytes; it selects the uint8_t view.
    return ownsLogic<BitOp::And, 1>(pSrc1, pSrc2, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsAnd_8u_I(const uint8_t* pSrc, uint8_t* pSrcDst, int32_t len)
{
    // pSrcDst is both the first operand and the destination. The three operations are commutative,
    // so the operand order does not affect the result.
    return ownsLogic<BitOp::And, 1>(pSrcDst, pSrc, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsAnd_16u(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int32_t len)
{
    return ownsLogic<BitOp::And, 2>(pSrc1, pSrc2, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsAnd_16u_I(const uint16_t* pSrc, uint16_t* pSrcDst, int32_t len)
{
    return ownsLogic<BitOp::And, 2>(pSrcDst, pSrc, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsAnd_32u(const uint32_t* pSrc1, const uint32_t* pSrc2, uint32_t* pDst, int32_t len)
{
    return ownsLogic<BitOp::And, 4>(pSrc1, pSrc2, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsAnd_32u_I(const uint32_t* pSrc, uint32_t* pSrcDst, int32_t len)
{
    return ownsLogic<BitOp::And, 4>(pSrcDst, pSrc, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsAndC_8u(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int32_t len)
{
    // Keeps the bits set in val: 0xAB with 0x0F gives 0x0B. A val of 0 clears pDst without reading
    // pSrc.
    return ownsLogicC<BitOp::And, 1>(pSrc, val, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsAndC_8u_I(uint8_t val, uint8_t* pSrcDst, int32_t len)
{
    // A val of 0 turns this into a fill with zeros.
    return ownsLogicC_I<BitOp::And, 1>(val, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsAndC_16u(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int32_t len)
{
    return ownsLogicC<BitOp::And, 2>(pSrc, val, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsAndC_16u_I(uint16_t val, uint16_t* pSrcDst, int32_t len)
{
    return ownsLogicC_I<BitOp::And, 2>(val, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsAndC_32u(const uint32_t* pSrc, uint32_t val, uint32_t* pDst, int32_t len)
{
    return ownsLogicC<BitOp::And, 4>(pSrc, val, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsAndC_32u_I(uint32_t val, uint32_t* pSrcDst, int32_t len)
{
    return ownsLogicC_I<BitOp::And, 4>(val, pSrcDst, len);
}
// ---- OR ---------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsOr_8u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int32_t len)
{
    // Sets each bit that is set in either source: 0x12 and 0x81 give 0x93.
    return ownsLogic<BitOp::Or, 1>(pSrc1, pSrc2, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsOr_8u_I(const uint8_t* pSrc, uint8_t* pSrcDst, int32_t len)
{
    return ownsLogic<BitOp::Or, 1>(pSrcDst, pSrc, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsOr_16u(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int32_t len)
{
    return ownsLogic<BitOp::Or, 2>(pSrc1, pSrc2, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsOr_16u_I(const uint16_t* pSrc, uint16_t* pSrcDst, int32_t len)
{
    return ownsLogic<BitOp::Or, 2>(pSrcDst, pSrc, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsOr_32u(const uint32_t* pSrc1, const uint32_t* pSrc2, uint32_t* pDst, int32_t len)
{
    return ownsLogic<BitOp::Or, 4>(pSrc1, pSrc2, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsOr_32u_I(const uint32_t* pSrc, uint32_t* pSrcDst, int32_t len)
{
    return ownsLogic<BitOp::Or, 4>(pSrcDst, pSrc, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsOrC_8u(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int32_t len)
{
    // Forces the bits of val to one: 0x12 with 0x80 gives 0x92. A val of 0 makes it a copy.
    return ownsLogicC<BitOp::Or, 1>(pSrc, val, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsOrC_8u_I(uint8_t val, uint8_t* pSrcDst, int32_t len)
{
    // With val 0 the buffer is left as it is, once the checks have passed.
    return ownsLogicC_I<BitOp::Or, 1>(val, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsOrC_16u(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int32_t len)
{
    return ownsLogicC<BitOp::Or, 2>(pSrc, val, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsOrC_16u_I(uint16_t val, uint16_t* pSrcDst, int32_t len)
{
    return ownsLogicC_I<BitOp::Or, 2>(val, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsOrC_32u(const uint32_t* pSrc, uint32_t val, uint32_t* pDst, int32_t len)
{
    return ownsLogicC<BitOp::Or, 4>(pSrc, val, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsOrC_32u_I(uint32_t val, uint32_t* pSrcDst, int32_t len)
{
    return ownsLogicC_I<BitOp::Or, 4>(val, pSrcDst, len);
}
// ---- XOR --------------------------------------------------------------------

ZYLSIGNAL_API StatusCode zylsXor_8u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int32_t len)
{
    // Keeps the bits in which the sources differ, so passing the same vector twice yields zeros.
    return ownsLogic<BitOp::Xor, 1>(pSrc1, pSrc2, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsXor_8u_I(const uint8_t* pSrc, uint8_t* pSrcDst, int32_t len)
{
    // A second call with the same pSrc restores the earlier contents of pSrcDst, provided the two
    // buffers do not overlap.
    return ownsLogic<BitOp::Xor, 1>(pSrcDst, pSrc, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsXor_16u(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int32_t len)
{
    return ownsLogic<BitOp::Xor, 2>(pSrc1, pSrc2, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsXor_16u_I(const uint16_t* pSrc, uint16_t* pSrcDst, int32_t len)
{
    return ownsLogic<BitOp::Xor, 2>(pSrcDst, pSrc, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsXor_32u(const uint32_t* pSrc1, const uint32_t* pSrc2, uint32_t* pDst, int32_t len)
{
    return ownsLogic<BitOp::Xor, 4>(pSrc1, pSrc2, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsXor_32u_I(const uint32_t* pSrc, uint32_t* pSrcDst, int32_t len)
{
    return ownsLogic<BitOp::Xor, 4>(pSrcDst, pSrc, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsXorC_8u(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int32_t len)
{
    // Flips the bits set in val: 0x5A with 0x0F gives 0x55.
    return ownsLogicC<BitOp::Xor, 1>(pSrc, val, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsXorC_8u_I(uint8_t val, uint8_t* pSrcDst, int32_t len)
{
    return ownsLogicC_I<BitOp::Xor, 1>(val, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsXorC_16u(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int32_t len)
{
    return ownsLogicC<BitOp::Xor, 2>(pSrc, val, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsXorC_16u_I(uint16_t val, uint16_t* pSrcDst, int32_t len)
{
    return ownsLogicC_I<BitOp::Xor, 2>(val, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsXorC_32u(const uint32_t* pSrc, uint32_t val, uint32_t* pDst, int32_t len)
{
    return ownsLogicC<BitOp::Xor, 4>(pSrc, val, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsXorC_32u_I(uint32_t val, uint32_t* pSrcDst, int32_t len)
{
    return ownsLogicC_I<BitOp::Xor, 4>(val, pSrcDst, len);
}
// ---- NOT: exclusive OR with all ones ----------------------------------------

ZYLSIGNAL_API StatusCode zylsNot_8u(const uint8_t* pSrc, uint8_t* pDst, int32_t len)
{
    // The mask is not zero, so the copy shortcut is never taken: 0x0F becomes 0xF0.
    return ownsLogicC<BitOp::Xor, 1>(pSrc, 0xFF, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsNot_8u_I(uint8_t* pSrcDst, int32_t len)
{
    return ownsLogicC_I<BitOp::Xor, 1>(0xFF, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsNot_16u(const uint16_t* pSrc, uint16_t* pDst, int32_t len)
{
    // The mask has to span the whole element; 0x00FF would flip only the low byte.
    return ownsLogicC<BitOp::Xor, 2>(pSrc, 0xFFFF, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsNot_16u_I(uint16_t* pSrcDst, int32_t len)
{
    return ownsLogicC_I<BitOp::Xor, 2>(0xFFFF, pSrcDst, len);
}
ZYLSIGNAL_API StatusCode zylsNot_32u(const uint32_t* pSrc, uint32_t* pDst, int32_t len)
{
    return ownsLogicC<BitOp::Xor, 4>(pSrc, 0xFFFFFFFFu, pDst, len);
}
ZYLSIGNAL_API StatusCode zylsNot_32u_I(uint32_t* pSrcDst, int32_t len)
{
    // Calling this twice on the same buffer restores it, as each bit is flipped back.
    return ownsLogicC_I<BitOp::Xor, 4>(0xFFFFFFFFu, pSrcDst, len);
}

} // extern "C"
