// Bitwise logic: AND, OR and exclusive OR of two images or of an image and
// per-channel constants, and the complement of 8-bit images. Each result
// byte depends only on the operand bytes at its offset, so two-image rows of
// every type and layout run one byte engine, and the complement is the
// exclusive or with all ones; AC4 rows are merged, so the destination's
// fourth element keeps its value. One constant (C1, and equal constants of
// C3 and C4, which make the call a one-channel one over the whole row) goes
// to the vector routines of the signal library; other constants of C3, C4
// and AC4 pixels are laid out as per-channel pattern vectors.
#include "zylimage.h"
#include "zylsignal.h"

#include "image/arith/binary.h"
#include "image/arith/pattern.h"
#include "image/arith/unary.h"

#include <cstdint>
#include <cstring>

namespace {

// Used as a template argument, so the operation is settled at compile time and no loop tests it
// per element. The selections below name And and Or and treat whatever is left as Xor, so a new
// enumerator would compile and run as exclusive or until each of them is extended.
enum class Bit { And, Or, Xor };

// Pointers, then steps, then the size: the order of every logic export.
inline StatusCode ownCheckLogic(Roi64 roi, std::initializer_list<const void*> ptrs,
                                std::initializer_list<int64_t> steps)
{
    // A null pointer outranks the other errors: a call with a null source, a zero step and an
    // empty size returns StatusNullPointer.
    for (const void* p : ptrs)
        if (!p)
            return StatusNullPointer;
    // Zero and negative steps are both refused, so an image cannot be walked bottom-up by passing
    // a negative step. A step is not compared with the row length here.
    for (int64_t s : steps)
        if (s < 1)
            return StatusBadStep;
    // An empty region is an error and not a call that does nothing. Since all checks come before
    // the first row, a refused call leaves the destination untouched.
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // Callers use the result directly as a condition and return early when it converts to true,
    // which relies on StatusOk being zero.
    return StatusOk;
}

// ---- two images ------------------------------------------------------------------------

template <Bit B, class V>
inline V ownBit(V x, V c)
{
    // One body serves vectors, 8-byte words and single bytes, so a byte gets the same result
    // whichever loop reaches it. For 0xCC and 0xAA the three operations give 0x88, 0xEE and 0x66.
    // All three are commutative, so the order of the operands does not matter.
    if constexpr (B == Bit::And)
        return x & c;
    else if constexpr (B == Bit::Or)
        return x | c;
    else
        return x ^ c;
}

// The byte engine of two-image logic: d = a op b over n bytes, four vectors
// a step after aligning the destination, the last bytes in 8-byte words and singly; each block reads both
// sources before it writes, so d may be a or b.
template <Bit B>
void ownBitRow(const uint8_t* a, const uint8_t* b, uint8_t* d, int64_t n)
{
    using V = ownVec<uint8_t>;
    // E is the vector length in bytes, as the elements are bytes. The alignment test masks with E
    // - 1, which works only for a power of two.
    constexpr int64_t E = kVecElems<uint8_t>;
    // All loops share i and each goes on where the previous one stopped. The head loop needs no
    // test against n: it uses at most E - 1 bytes, and it runs only for rows of at least 8 * E.
    // With n = 0 no loop runs.
    int64_t i = 0;
    // Long rows: single bytes up to a destination aligned to a vector, so
    // no store splits a cache line.
    if (n >= 8 * E)
        for (; (reinterpret_cast<uintptr_t>(d + i) & (E - 1)) != 0; ++i)
            d[i] = ownBit<B>(a[i], b[i]);
    // With 32-byte vectors a 100-byte row is too short for the head loop and for this one: three
    // single vectors take bytes 0 to 95, no 8-byte word fits, and the last four bytes go one by
    // one.
    for (; i + 4 * E <= n; i += 4 * E) {
        // All eight loads must stay ahead of the first store. That covers d being exactly a or b,
        // but not a destination that starts a few bytes after a source: its stores would change
        // bytes the next block has yet to read.
        const V x0 = ownLoadVec(a + i), x1 = ownLoadVec(a + i + E), x2 = ownLoadVec(a + i + 2 * E),
                x3 = ownLoadVec(a + i + 3 * E);
        // The head loop aligns d alone, so a and b keep arbitrary offsets and their loads have to
        // accept any address.
        const V y0 = ownLoadVec(b + i), y1 = ownLoadVec(b + i + E), y2 = ownLoadVec(b + i + 2 * E),
                y3 = ownLoadVec(b + i + 3 * E);
        // Rows from 4 * E up to just under 8 * E come here without the head loop, so the stores
        // cannot assume an aligned destination either.
        ownStoreVec(d + i, ownBit<B>(x0, y0));
        ownStoreVec(d + i + E, ownBit<B>(x1, y1));
        ownStoreVec(d + i + 2 * E, ownBit<B>(x2, y2));
        ownStoreVec(d + i + 3 * E, ownBit<B>(x3, y3));
    }
    // Fewer than 4 * E bytes are left, so this runs at most three times.
    for (; i + E <= n; i += E)
        ownStoreVec(d + i, ownBit<B>(ownLoadVec(a + i), ownLoadVec(b + i)));
    // Fewer than E bytes are left. With 32-byte vectors a remainder of 31 takes three words here
    // and leaves seven bytes for the last loop.
    for (; i + 8 <= n; i += 8) {
        uint64_t x, y;
        // Copying through memcpy permits any alignment and avoids reading bytes through a uint64_t
        // pointer, which the aliasing rules forbid. Byte order plays no part, because the word is
        // stored the way it was loaded and no bit moves to another position.
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        // Both words are already in locals, so x can take the result and the store below may
        // overwrite either source.
        x = ownBit<B>(x, y);
        std::memcpy(d + i, &x, 8);
    }
    // At most seven bytes remain. A row must not be rounded up to a full word or vector, because
    // the bytes after it may belong to padding or to a neighbouring region.
    for (; i < n; ++i)
        d[i] = ownBit<B>(a[i], b[i]);
}

// The operation type handed to the shared two-image drivers ownArithR and ownArithIR. It supplies
// the argument check, the treatment of AC4 pixels and the row function, while the drivers walk the
// image. Its member names and signatures therefore have to stay in step with what the drivers
// expect.
template <Bit B>
struct LogicOp {
    template <Layout L, class T>
    static StatusCode check(Roi64 roi, int, std::initializer_list<const void*> ptrs,
                            std::initializer_list<int64_t> steps)
    {
        // Neither the layout, the element type nor the unnamed int has a say, so all two-image
        // exports report errors in the same order.
        return ownCheckLogic(roi, ptrs, steps);
    }
    template <class T>
    static Ac4Way way(bool)
    {
        // The row function knows nothing of channels and combines whatever bytes it is given, so
        // the protection of the fourth element in AC4 pixels rests on this answer and not on the
        // row code.
        return Ac4Way::Merge;
    }
    template <class T>
    static T neutral()
    {
        return T(0);
    }
    template <class T>
    static StatusCode row(const T* a, const T* b, T* d, int32_t n, int)
    {
        // n counts elements and the engine counts bytes: ten int32_t elements become 40. The
        // factors are widened to 64 bits first, as a long row of 4-byte elements could overflow a
        // 32-bit product. Viewing the elements through uint8_t pointers is allowed by the aliasing
        // rules.
        ownBitRow<B>(reinterpret_cast<const uint8_t*>(a), reinterpret_cast<const uint8_t*>(b),
                     reinterpret_cast<uint8_t*>(d), int64_t(n) * int64_t(sizeof(T)));
        // Bitwise results cannot overflow or saturate, so a row has nothing to report.
        return StatusOk;
    }
};

template <Bit B, Layout L, class T>
StatusCode ownLogicR(const T* a, int32_t sa, const T* b, int32_t sb, T* d, int32_t sd, RoiSize roi)
{
    // T is deduced from the pointers, so an export names just the operation and the layout. The
    // final 0 is an argument logic has no use for; LogicOp ignores the int in its check and in its
    // row function.
    return ownArithR<LogicOp<B>, L>(a, sa, b, sb, d, sd, ownRoi(roi), 0);
}

template <Bit B, Layout L, class T>
StatusCode ownLogicIR(const T* s, int32_t ss, T* sd, int32_t ssd, RoiSize roi)
{
    // sd is the second operand and the destination at once. This depends on ownBitRow reading both
    // sources of a block before it writes.
    return ownArithIR<LogicOp<B>, L>(s, ss, sd, ssd, ownRoi(roi), 0);
}

// ---- complement --------------------------------------------------------------------------

template <Layout L>
StatusCode ownNot(const uint8_t* s, int32_t ss, uint8_t* d, int32_t sd, RoiSize size)
{
    // The complement has a single operand, so it takes the one-source walk with a row function of
    // its own and does not go through LogicOp.
    const Roi64 roi = ownRoi(size);
    // The in-place exports pass the same pointer and step twice. Checking them twice does no harm
    // and lets both forms share this function.
    if (const StatusCode st = ownCheckLogic(roi, {s, d}, {ss, sd}))
        return st;
    // Exclusive or with 0xFF flips all eight bits: 0x35 becomes 0xCA. It equals 255 - x for an
    // unsigned byte, so no value needs special treatment.
    const ChanValues<uint8_t, 1> ones{{{0xFF, 0xFF, 0xFF, 0xFF}}};
    // The constant is the same for each channel, so a one-channel pattern serves all four layouts
    // and the channel position within a vector does not matter.
    const ChanPattern<uint8_t, 1, 1> pat(ones.v);
    // The pattern is captured by reference. That holds because the walk finishes before this
    // function returns; k must not be kept for later use.
    const auto k = [&pat](const uint8_t* x, uint8_t* z, int32_t n) {
        // There is one set of constants, so p[0] is the only pattern vector the expression may
        // read.
        ownPatternRow(x, z, n, pat, [](ownVec<uint8_t> e, const ownVec<uint8_t>* p) { return e ^ p[0]; });
        return StatusOk;
    };
    // The row function flips whatever it is handed, so L matters only here: the walk is what keeps
    // the fourth byte of AC4 pixels out of the result.
    return ownUnaryWalk<L>(k, ownImg(s, ss), ownImg(d, sd), roi);
}

// ---- constants ---------------------------------------------------------------------------

template <class T>
struct Lane {
    using U = T;
};
// The 32-bit constant routines take unsigned elements. The conversion keeps all the bits, so -1
// turns into 0xFFFFFFFF, and C++ allows an int32_t object to be accessed as uint32_t. The other
// element types are unsigned already and map to themselves.
template <>
struct Lane<int32_t> {
    using U = uint32_t;
};

// Chooses the signal routine by element size and operation, and returns its status as the status
// of the row. Sizes other than 1 and 2 fall to the 32-bit routines, so an 8-byte type would need a
// branch of its own.
template <Bit B, class U>
StatusCode ownLogicCRow(const U* s, U c, U* d, int32_t n)
{
    // The size test has to be if constexpr: in an ordinary if the branches for the other widths
    // would also be compiled, and their pointer types do not match U. The choice by B can be a
    // plain conditional because its three routines take the same arguments.
    if constexpr (sizeof(U) == 1)
        return B == Bit::And ? zylsAndC_8u(s, c, d, n) : B == Bit::Or ? zylsOrC_8u(s, c, d, n) : zylsXorC_8u(s, c, d, n);
    else if constexpr (sizeof(U) == 2)
        return B == Bit::And ? zylsAndC_16u(s, c, d, n) : B == Bit::Or ? zylsOrC_16u(s, c, d, n) : zylsXorC_16u(s, c, d, n);
    else
        return B == Bit::And ? zylsAndC_32u(s, c, d, n) : B == Bit::Or ? zylsOrC_32u(s, c, d, n) : zylsXorC_32u(s, c, d, n);
}

// c: one constant (C1) or a pointer to one a channel.
template <Bit B, Layout L, class T>
StatusCode ownLogicC(const T* ps, int32_t ss, const T* c, T* pd, int32_t sd, RoiSize size)
{
    using U = typename Lane<T>::U;
    // Takes one of two routes after the checks: a single value for the whole row through the
    // signal library, or a per-channel pattern. Both end in the same walk, so they differ in the
    // row function and not in the pixels they cover.
    const Roi64 roi = ownRoi(size);
    // The constants are checked with the images, so a null pValues returns StatusNullPointer. The
    // C1 exports pass the address of their own parameter, which is never null.
    if (const StatusCode st = ownCheckLogic(roi, {ps, c, pd}, {ss, sd}))
        return st;
    // From here on the elements are unsigned. U has the size of T, so the step needs no
    // adjustment.
    const Img<const U> s = ownImg(reinterpret_cast<const U*>(ps), int64_t(ss));
    const Img<U> d = ownImg(reinterpret_cast<U*>(pd), int64_t(sd));
    // AC4 starts as false even when its constants agree, because the one-channel route writes all
    // elements of the row and would change the fourth one. For C3 the constants {7, 7, 7} take
    // that route and {7, 7, 8} do not.
    bool equal = L != Layout::AC4;
    for (int k = 1; k < kComputed<L>; ++k)
        equal = equal && c[k] == c[0];
    if (equal) {
        // The first constant stands for all of them, since they have just been found equal. A
        // negative int32_t keeps its bit pattern in the conversion.
        const U c0 = U(c[0]);
        // The constant is copied into the row function. n has to count elements and not pixels for
        // this to be right: a C3 row of ten pixels is 30 values to the signal routine.
        const auto k = [c0](const U* x, U* z, int32_t n) { return ownLogicCRow<B>(x, c0, z, n); };
        return ownUnaryWalk<L>(k, s, d, roi);
    }
    // The period with which the constants repeat along a row. AC4 pixels take up four elements
    // like C4 ones, although one of them is not to change. C1 is compiled with 4 too but leaves
    // through the branch above.
    constexpr int C = L == Layout::C3 ? 3 : 4;
    ChanValues<U, 1> v;
    // All four slots are filled, and a slot with no constant of its own repeats the first: C3
    // constants {10, 20, 30} become {10, 20, 30, 10}. The test on k also keeps the read inside the
    // caller's array, which need not have a fourth entry for C3.
    for (int k = 0; k < 4; ++k)
        v.v[0][k] = U(c[k < kComputed<L> ? k : 0]);
    // With a period of 3 a 32-byte vector does not hold a whole number of pixels, so consecutive
    // vectors need the constants at different offsets. A single repeated vector would drift away
    // from the channels.
    const ChanPattern<U, C, 1> pat(v.v);
    // Unlike the constant above, the pattern is captured by reference, so it has to outlive the
    // walk, as it does here.
    const auto k = [&pat](const U* x, U* z, int32_t n) {
        // ownBit is the function the two-image rows use, so an image of constant pixels and a list
        // of constants give the same result.
        ownPatternRow(x, z, n, pat, [](ownVec<U> e, const ownVec<U>* p) { return ownBit<B>(e, p[0]); });
        return StatusOk;
    };
    // The pattern also has a value in the slot of the fourth AC4 element, so it is again the walk
    // for L that leaves this element alone.
    return ownUnaryWalk<L>(k, s, d, roi);
}

} // namespace

extern "C" {
// C linkage rules out overloading, so each combination of operation, type and layout needs its own
// name. The wrappers hold no logic: the operation and layout are template arguments, and the
// element type comes from the pointers. Here 0xF0 and 0x3C give 0x30.
ZYLIMAGE_API StatusCode zyliAnd_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::And, Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
// pSrcDst is read as the second operand and then overwritten: 0x0F in pSrc and 0x3C in pSrcDst
// leave 0x0C. pSrc itself is not written.
ZYLIMAGE_API StatusCode zyliAnd_8u_C1IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::And, Layout::C1>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// A pixel is three bytes, so a row of ten pixels combines 30. Channels are paired by position, and
// none of them affects another.
ZYLIMAGE_API StatusCode zyliAnd_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::And, Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAnd_8u_C3IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::And, Layout::C3>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// The fourth byte is combined like the other three. Callers who want it kept need the AC4 form.
ZYLIMAGE_API StatusCode zyliAnd_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::And, Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAnd_8u_C4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::And, Layout::C4>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// The fourth byte of each destination pixel comes from neither source but stays as it was before
// the call, so a fresh buffer needs it set separately.
ZYLIMAGE_API StatusCode zyliAnd_8u_AC4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::And, Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
// With {0x0F, 0x0F, 0x0F, 0x00} in pSrc and {0xFF, 0xFF, 0xFF, 0x80} in pSrcDst the pixel becomes
// {0x0F, 0x0F, 0x0F, 0x80}.
ZYLIMAGE_API StatusCode zyliAnd_8u_AC4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::And, Layout::AC4>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// The 16-bit rows run through the byte engine, which is exact because no bit of a logic result
// depends on its neighbours: 0x1234 and 0x0FF0 give 0x0230 whether taken as words or as bytes.
ZYLIMAGE_API StatusCode zyliAnd_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::And, Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAnd_16u_C1IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::And, Layout::C1>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// A pixel takes six bytes. Vector blocks may end in the middle of a pixel, or even of an element,
// without any effect on the result.
ZYLIMAGE_API StatusCode zyliAnd_16u_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::And, Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAnd_16u_C3IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::And, Layout::C3>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAnd_16u_C4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::And, Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAnd_16u_C4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::And, Layout::C4>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// The kept fourth element is a full 16-bit value, so both of its bytes remain as they were.
ZYLIMAGE_API StatusCode zyliAnd_16u_AC4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::And, Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAnd_16u_AC4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::And, Layout::AC4>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// The sign bit is treated like any other bit: -8 and 13 give 8, and -1 returns the other operand
// unchanged.
ZYLIMAGE_API StatusCode zyliAnd_32s_C1R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::And, Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAnd_32s_C1IR(const int32_t* pSrc, int32_t srcStep, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::And, Layout::C1>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// A pixel is 12 bytes. Two negative operands give a negative result, since both sign bits are set.
ZYLIMAGE_API StatusCode zyliAnd_32s_C3R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::And, Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAnd_32s_C3IR(const int32_t* pSrc, int32_t srcStep, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::And, Layout::C3>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAnd_32s_C4R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::And, Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAnd_32s_C4IR(const int32_t* pSrc, int32_t srcStep, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::And, Layout::C4>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// The first three int32_t elements are combined and the fourth, four bytes in all, is left as the
// destination had it.
ZYLIMAGE_API StatusCode zyliAnd_32s_AC4R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::And, Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAnd_32s_AC4IR(const int32_t* pSrc, int32_t srcStep, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::And, Layout::AC4>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// A bit is set if either source has it: 0x30 and 0x05 give 0x35. An all-zero source therefore
// copies the other one.
ZYLIMAGE_API StatusCode zyliOr_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::Or, Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
// Bits can only be added to pSrcDst, never cleared, so repeating the call with the same pSrc
// changes nothing more.
ZYLIMAGE_API StatusCode zyliOr_8u_C1IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::Or, Layout::C1>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOr_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::Or, Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOr_8u_C3IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::Or, Layout::C3>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// With {0x80, 0, 0, 0xFF} in one source the result has the top bit of the first channel set and
// the fourth channel at 0xFF.
ZYLIMAGE_API StatusCode zyliOr_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::Or, Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOr_8u_C4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::Or, Layout::C4>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// To set the fourth byte as well, use the C4 form; this one leaves it alone even where a source
// has bits there.
ZYLIMAGE_API StatusCode zyliOr_8u_AC4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::Or, Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOr_8u_AC4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::Or, Layout::AC4>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// 0x1200 and 0x0034 give 0x1234, which joins separately held high and low bytes.
ZYLIMAGE_API StatusCode zyliOr_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::Or, Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOr_16u_C1IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::Or, Layout::C1>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOr_16u_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::Or, Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
// Each element of pSrcDst can only stay the same or grow as an unsigned value, as no bit is
// cleared.
ZYLIMAGE_API StatusCode zyliOr_16u_C3IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::Or, Layout::C3>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOr_16u_C4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::Or, Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOr_16u_C4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::Or, Layout::C4>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOr_16u_AC4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::Or, Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOr_16u_AC4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::Or, Layout::AC4>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// The result is negative as soon as one operand is: -8 and 5 give -3.
ZYLIMAGE_API StatusCode zyliOr_32s_C1R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::Or, Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOr_32s_C1IR(const int32_t* pSrc, int32_t srcStep, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::Or, Layout::C1>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOr_32s_C3R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::Or, Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOr_32s_C3IR(const int32_t* pSrc, int32_t srcStep, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::Or, Layout::C3>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOr_32s_C4R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::Or, Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOr_32s_C4IR(const int32_t* pSrc, int32_t srcStep, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::Or, Layout::C4>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// An undefined fourth element in either source does no harm to the result, as the destination
// keeps its own.
ZYLIMAGE_API StatusCode zyliOr_32s_AC4R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::Or, Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOr_32s_AC4IR(const int32_t* pSrc, int32_t srcStep, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::Or, Layout::AC4>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// A result bit is set where the sources differ, so equal pixels give 0 and 0xF0 with 0x3C gives
// 0xCC.
ZYLIMAGE_API StatusCode zyliXor_8u_C1R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::Xor, Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
// Running the call twice with the same pSrc restores pSrcDst: 0x3C becomes 0xCC with 0xF0 and then
// 0x3C again. Passing one image as both arguments clears it.
ZYLIMAGE_API StatusCode zyliXor_8u_C1IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::Xor, Layout::C1>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXor_8u_C3R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::Xor, Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXor_8u_C3IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::Xor, Layout::C3>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// Comparing two images this way also shows differences in the fourth channel, which the AC4 form
// would not reveal.
ZYLIMAGE_API StatusCode zyliXor_8u_C4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::Xor, Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXor_8u_C4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::Xor, Layout::C4>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// When the result serves as a difference mask, the fourth byte says nothing about the sources; it
// is what the destination held before.
ZYLIMAGE_API StatusCode zyliXor_8u_AC4R(const uint8_t* pSrc1, int32_t src1Step, const uint8_t* pSrc2, int32_t src2Step, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::Xor, Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXor_8u_AC4IR(const uint8_t* pSrc, int32_t srcStep, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::Xor, Layout::AC4>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// 0x1234 and 0x00FF give 0x12CB: the low byte is flipped and the high byte stays.
ZYLIMAGE_API StatusCode zyliXor_16u_C1R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::Xor, Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXor_16u_C1IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::Xor, Layout::C1>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXor_16u_C3R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::Xor, Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXor_16u_C3IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::Xor, Layout::C3>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXor_16u_C4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::Xor, Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXor_16u_C4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::Xor, Layout::C4>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXor_16u_AC4R(const uint16_t* pSrc1, int32_t src1Step, const uint16_t* pSrc2, int32_t src2Step, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::Xor, Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXor_16u_AC4IR(const uint16_t* pSrc, int32_t srcStep, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::Xor, Layout::AC4>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// The result is negative exactly when the signs of the operands differ: -1 and 5 give -6, while -1
// and -6 give 5.
ZYLIMAGE_API StatusCode zyliXor_32s_C1R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::Xor, Layout::C1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXor_32s_C1IR(const int32_t* pSrc, int32_t srcStep, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::Xor, Layout::C1>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXor_32s_C3R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::Xor, Layout::C3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXor_32s_C3IR(const int32_t* pSrc, int32_t srcStep, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::Xor, Layout::C3>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXor_32s_C4R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::Xor, Layout::C4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXor_32s_C4IR(const int32_t* pSrc, int32_t srcStep, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::Xor, Layout::C4>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// The three computed elements can be restored by a second call with the same operand, and the
// fourth needs no restoring because it was not touched.
ZYLIMAGE_API StatusCode zyliXor_32s_AC4R(const int32_t* pSrc1, int32_t src1Step, const int32_t* pSrc2, int32_t src2Step, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicR<Bit::Xor, Layout::AC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXor_32s_AC4IR(const int32_t* pSrc, int32_t srcStep, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicIR<Bit::Xor, Layout::AC4>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}
// There is one source and no constant to pass. 0 becomes 255 and 200 becomes 55, which is the
// negative of an 8-bit image.
ZYLIMAGE_API StatusCode zyliNot_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownNot<Layout::C1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The same image goes in as source and destination, and a second call brings the first content
// back.
ZYLIMAGE_API StatusCode zyliNot_8u_C1IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownNot<Layout::C1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliNot_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownNot<Layout::C3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliNot_8u_C3IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownNot<Layout::C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// The fourth byte is inverted too, so an opaque alpha of 255 would turn into 0. The AC4 form
// avoids that.
ZYLIMAGE_API StatusCode zyliNot_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownNot<Layout::C4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliNot_8u_C4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownNot<Layout::C4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// Colour is inverted and the destination's own fourth byte stays. It is not copied from pSrc, so
// the two images can differ there.
ZYLIMAGE_API StatusCode zyliNot_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownNot<Layout::AC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliNot_8u_AC4IR(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownNot<Layout::AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// The constant arrives by value and its address is passed on, so ownLogicC can treat it as a list
// of one. The parameter lives until the call returns. A value of 0xF0 clears the low four bits:
// 0x3C becomes 0x30.
ZYLIMAGE_API StatusCode zyliAndC_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::And, Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
// The in-place form takes the constant first and hands the same image over as source and
// destination, so the row routines have to accept equal pointers.
ZYLIMAGE_API StatusCode zyliAndC_8u_C1IR(uint8_t value, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::And, Layout::C1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
// pValues holds one constant per channel. {0xFF, 0xFF, 0x00} keeps the first two channels and
// clears the third through the pattern route, while {0x0F, 0x0F, 0x0F} goes to the signal routine.
ZYLIMAGE_API StatusCode zyliAndC_8u_C3R(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::And, Layout::C3>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAndC_8u_C3IR(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::And, Layout::C3>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
// Four constants are read. A fourth one that differs from the rest is enough to move the call to
// the pattern route.
ZYLIMAGE_API StatusCode zyliAndC_8u_C4R(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::And, Layout::C4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAndC_8u_C4IR(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::And, Layout::C4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
// Equal constants take the pattern route here as well, because the one-channel routine would also
// mask the fourth byte.
ZYLIMAGE_API StatusCode zyliAndC_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::And, Layout::AC4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAndC_8u_AC4IR(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::And, Layout::AC4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
// Constants have the width of the elements: 0xFF00 clears the low byte, so 0x1234 becomes 0x1200.
ZYLIMAGE_API StatusCode zyliAndC_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t value, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::And, Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAndC_16u_C1IR(uint16_t value, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::And, Layout::C1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
// {0xFFFF, 0, 0xFFFF} clears the middle channel alone, since a constant of all ones leaves its
// channel unchanged.
ZYLIMAGE_API StatusCode zyliAndC_16u_C3R(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::And, Layout::C3>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAndC_16u_C3IR(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::And, Layout::C3>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAndC_16u_C4R(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::And, Layout::C4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAndC_16u_C4IR(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::And, Layout::C4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAndC_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::And, Layout::AC4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAndC_16u_AC4IR(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::And, Layout::AC4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
// The constant is handed to the 32-bit routine as unsigned. With -4 the two lowest bits are
// cleared, so 7 becomes 4 and -1 becomes -4.
ZYLIMAGE_API StatusCode zyliAndC_32s_C1R(const int32_t* pSrc, int32_t srcStep, int32_t value, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::And, Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAndC_32s_C1IR(int32_t value, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::And, Layout::C1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAndC_32s_C3R(const int32_t* pSrc, int32_t srcStep, const int32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::And, Layout::C3>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
// pValues is read into locals before the first row is written, so the constants used do not change
// during the walk.
ZYLIMAGE_API StatusCode zyliAndC_32s_C3IR(const int32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::And, Layout::C3>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAndC_32s_C4R(const int32_t* pSrc, int32_t srcStep, const int32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::And, Layout::C4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAndC_32s_C4IR(const int32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::And, Layout::C4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAndC_32s_AC4R(const int32_t* pSrc, int32_t srcStep, const int32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::And, Layout::AC4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliAndC_32s_AC4IR(const int32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::And, Layout::AC4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
// A value of 0x01 makes all bytes odd, and 0 leaves the image as it is. The value 0 gets no
// shortcut here: the rows are still processed.
ZYLIMAGE_API StatusCode zyliOrC_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Or, Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOrC_8u_C1IR(uint8_t value, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Or, Layout::C1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
// {0, 0, 0xFF} fills the third channel and leaves the other two unchanged, as 0 has no effect in
// an or.
ZYLIMAGE_API StatusCode zyliOrC_8u_C3R(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Or, Layout::C3>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOrC_8u_C3IR(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Or, Layout::C3>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
// {0, 0, 0, 0xFF} sets the fourth channel to 255 and keeps the others, which the AC4 form cannot
// do.
ZYLIMAGE_API StatusCode zyliOrC_8u_C4R(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Or, Layout::C4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOrC_8u_C4IR(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Or, Layout::C4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOrC_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Or, Layout::AC4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOrC_8u_AC4IR(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Or, Layout::AC4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
// 0x8000 sets the top bit of each element: 0x0012 becomes 0x8012, and a value that already has the
// bit stays.
ZYLIMAGE_API StatusCode zyliOrC_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t value, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Or, Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOrC_16u_C1IR(uint16_t value, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Or, Layout::C1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOrC_16u_C3R(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Or, Layout::C3>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOrC_16u_C3IR(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Or, Layout::C3>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOrC_16u_C4R(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Or, Layout::C4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOrC_16u_C4IR(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Or, Layout::C4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
// The constants for the first three channels are applied and the fourth element keeps the
// destination's value, whatever pValues contains.
ZYLIMAGE_API StatusCode zyliOrC_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Or, Layout::AC4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOrC_16u_AC4IR(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Or, Layout::AC4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
// A negative constant makes all results negative, since it sets their sign bit: 5 with -8 gives
// -3.
ZYLIMAGE_API StatusCode zyliOrC_32s_C1R(const int32_t* pSrc, int32_t srcStep, int32_t value, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Or, Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOrC_32s_C1IR(int32_t value, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Or, Layout::C1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOrC_32s_C3R(const int32_t* pSrc, int32_t srcStep, const int32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Or, Layout::C3>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOrC_32s_C3IR(const int32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Or, Layout::C3>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOrC_32s_C4R(const int32_t* pSrc, int32_t srcStep, const int32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Or, Layout::C4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOrC_32s_C4IR(const int32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Or, Layout::C4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOrC_32s_AC4R(const int32_t* pSrc, int32_t srcStep, const int32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Or, Layout::AC4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliOrC_32s_AC4IR(const int32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Or, Layout::AC4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
// 0xFF gives the same result as the complement, and 0x80 shifts an unsigned byte by half its
// range: 0x10 becomes 0x90 and 0x90 becomes 0x10.
ZYLIMAGE_API StatusCode zyliXorC_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t value, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Xor, Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXorC_8u_C1IR(uint8_t value, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Xor, Layout::C1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXorC_8u_C3R(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Xor, Layout::C3>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
// {0xFF, 0, 0} inverts the first channel only, and a second call with the same constants undoes
// it.
ZYLIMAGE_API StatusCode zyliXorC_8u_C3IR(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Xor, Layout::C3>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXorC_8u_C4R(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Xor, Layout::C4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXorC_8u_C4IR(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Xor, Layout::C4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
// {0xFF, 0xFF, 0xFF} inverts the colour and matches the AC4 complement; both leave the
// destination's fourth byte alone.
ZYLIMAGE_API StatusCode zyliXorC_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pValues, uint8_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Xor, Layout::AC4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXorC_8u_AC4IR(const uint8_t* pValues, uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Xor, Layout::AC4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
// 0xFFFF is the way to complement 16-bit images, as the dedicated complement exports cover 8-bit
// elements only.
ZYLIMAGE_API StatusCode zyliXorC_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t value, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Xor, Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXorC_16u_C1IR(uint16_t value, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Xor, Layout::C1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXorC_16u_C3R(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Xor, Layout::C3>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXorC_16u_C3IR(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Xor, Layout::C3>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
// {0xFFFF, 0xFFFF, 0xFFFF, 0} inverts three channels and passes the fourth from source to
// destination. The AC4 form would keep the destination's fourth element instead.
ZYLIMAGE_API StatusCode zyliXorC_16u_C4R(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Xor, Layout::C4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXorC_16u_C4IR(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Xor, Layout::C4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXorC_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, const uint16_t* pValues, uint16_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Xor, Layout::AC4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXorC_16u_AC4IR(const uint16_t* pValues, uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Xor, Layout::AC4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
// With -1 each element x becomes -x - 1: 5 gives -6 and 0 gives -1.
ZYLIMAGE_API StatusCode zyliXorC_32s_C1R(const int32_t* pSrc, int32_t srcStep, int32_t value, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Xor, Layout::C1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXorC_32s_C1IR(int32_t value, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Xor, Layout::C1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXorC_32s_C3R(const int32_t* pSrc, int32_t srcStep, const int32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Xor, Layout::C3>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXorC_32s_C3IR(const int32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Xor, Layout::C3>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
// Each channel has its own constant: with {-1, 0, 0, 1} the pixel {5, 6, 7, 8} becomes {-6, 6, 7,
// 9}.
ZYLIMAGE_API StatusCode zyliXorC_32s_C4R(const int32_t* pSrc, int32_t srcStep, const int32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Xor, Layout::C4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXorC_32s_C4IR(const int32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Xor, Layout::C4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}
ZYLIMAGE_API StatusCode zyliXorC_32s_AC4R(const int32_t* pSrc, int32_t srcStep, const int32_t* pValues, int32_t* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Xor, Layout::AC4>(pSrc, srcStep, pValues, pDst, dstStep, roiSize);
}
// In place, the kept fourth element is simply the one the image already had, so the colour can be
// changed without saving and restoring it.
ZYLIMAGE_API StatusCode zyliXorC_32s_AC4IR(const int32_t* pValues, int32_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownLogicC<Bit::Xor, Layout::AC4>(pSrcDst, srcDstStep, pValues, pSrcDst, srcDstStep, roiSize);
}

} // extern "C"
