// Morphology with 64-bit sizes: dilation and erosion, opening, closing,
// top-hat, black-hat and gradient of every type and layout and of bit
// images, the mode switch, and the size queries and builders, over any mask
// (even sizes, empty, larger than the region), region, border word (the
// accepted kinds with bits 4-7 and 8-11 as sides in memory, 0xF0, or any
// other word) and value, steps, in place or not. Objects and work buffers
// are exactly the sizes reported, the source holds exactly the rows and
// margins the flagged sides expose, every buffer is guarded (guarded.h), and
// a refused call writes nothing. Dilation and erosion are checked against a
// direct evaluation of the border rule and the mask.
// fuzz-links: vision/morph image/border image/move signal/memory signal/vector
#include "zylvision.h"

#include "frame/guarded.h"
#include "frame/vision_bits.h"
#include "frame/vision_morph_ref.h"
#include "frame/vision_pixels.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using zylfuzz::Bits;
using zylfuzz::Guarded;
using zylfuzz::Image;
using zylfuzz::Margins;
using zylfuzz::Plane;
using zylfuzz::Reader;

using OpFn = StatusCode (*)(const void*, int64_t, void*, int64_t, RoiSizeL, int32_t, const void*, const void*, uint8_t*);

// Each input becomes at most one image call. The entry point uses the first byte to pick a row of
// the typed function table or the bit-image path, and one Reader then supplies all later choices
// in order, so adding or moving a take changes what stored inputs mean. The multi-byte path sizes
// and builds the spec, lays out the images, predicts the status, calls through the table and
// compares the outcome; the bit path takes the same steps with looser checks. A broken expectation
// ends in abort, a finished input returns 0. The order of the operations matters: values from
// kOpen up count as compound and use the other spec type.
enum Operation { kDilate, kErode, kOpen, kClose, kTophat, kBlackhat, kGradient, kOps };

// One element type and channel count with its seven functions. The wrappers cast from void
// pointers, so nothing but this table ties type to the element type the functions really take; a
// mismatch would compile.
struct Entry {
    int type;  // 0 8u, 1 16u, 2 16s, 3 32f
    int c;
    // The data type number handed to the library's size queries and compound Init, separate from
    // type, which only selects the template instance in the entry point.
    int32_t code;
    // Indexed by Operation, so the initialisers of a row must follow the order of the enum.
    OpFn op[kOps];
};

// Wraps a typed function in a lambda without captures, which converts to the plain pointer OpFn,
// so that functions with different element and spec types fit one table. S has to be
// MorphBasicSpec_L for dilation and erosion and MorphSpec_L for the compound operations, matching
// the Init that filled the block.
#define ZL(f, T, S)                                                                                                 \
    [](const void* s, int64_t ss, void* d, int64_t ds, RoiSizeL r, int32_t b, const void* v, const void* sp,       \
       uint8_t* buf) {                                                                                              \
        return f(static_cast<const T*>(s), ss, static_cast<T*>(d), ds, r, b, static_cast<const T*>(v),            \
                 static_cast<const S*>(sp), buf);                                                                   \
    }
// The entry point takes the first byte modulo the row count plus one, so a new row also shifts
// which row an existing input selects.
const Entry kEntries[] = {
    {0, 1, 1,
     {ZL(zyliDilate_8u_C1R_L, uint8_t, MorphBasicSpec_L), ZL(zyliErode_8u_C1R_L, uint8_t, MorphBasicSpec_L),
      ZL(zyliMorphOpen_8u_C1R_L, uint8_t, MorphSpec_L), ZL(zyliMorphClose_8u_C1R_L, uint8_t, MorphSpec_L),
      ZL(zyliMorphTophat_8u_C1R_L, uint8_t, MorphSpec_L), ZL(zyliMorphBlackhat_8u_C1R_L, uint8_t, MorphSpec_L),
      ZL(zyliMorphGradient_8u_C1R_L, uint8_t, MorphSpec_L)}},
    {0, 3, 1,
     {ZL(zyliDilate_8u_C3R_L, uint8_t, MorphBasicSpec_L), ZL(zyliErode_8u_C3R_L, uint8_t, MorphBasicSpec_L),
      ZL(zyliMorphOpen_8u_C3R_L, uint8_t, MorphSpec_L), ZL(zyliMorphClose_8u_C3R_L, uint8_t, MorphSpec_L),
      ZL(zyliMorphTophat_8u_C3R_L, uint8_t, MorphSpec_L), ZL(zyliMorphBlackhat_8u_C3R_L, uint8_t, MorphSpec_L),
      ZL(zyliMorphGradient_8u_C3R_L, uint8_t, MorphSpec_L)}},
    {0, 4, 1,
     {ZL(zyliDilate_8u_C4R_L, uint8_t, MorphBasicSpec_L), ZL(zyliErode_8u_C4R_L, uint8_t, MorphBasicSpec_L),
      ZL(zyliMorphOpen_8u_C4R_L, uint8_t, MorphSpec_L), ZL(zyliMorphClose_8u_C4R_L, uint8_t, MorphSpec_L),
      ZL(zyliMorphTophat_8u_C4R_L, uint8_t, MorphSpec_L), ZL(zyliMorphBlackhat_8u_C4R_L, uint8_t, MorphSpec_L),
      ZL(zyliMorphGradient_8u_C4R_L, uint8_t, MorphSpec_L)}},
    {1, 1, 5,
     {ZL(zyliDilate_16u_C1R_L, uint16_t, MorphBasicSpec_L), ZL(zyliErode_16u_C1R_L, uint16_t, MorphBasicSpec_L),
      ZL(zyliMorphOpen_16u_C1R_L, uint16_t, MorphSpec_L), ZL(zyliMorphClose_16u_C1R_L, uint16_t, MorphSpec_L),
      ZL(zyliMorphTophat_16u_C1R_L, uint16_t, MorphSpec_L), ZL(zyliMorphBlackhat_16u_C1R_L, uint16_t, MorphSpec_L),
      ZL(zyliMorphGradient_16u_C1R_L, uint16_t, MorphSpec_L)}},
    {2, 1, 7,
     {ZL(zyliDilate_16s_C1R_L, int16_t, MorphBasicSpec_L), ZL(zyliErode_16s_C1R_L, int16_t, MorphBasicSpec_L),
      ZL(zyliMorphOpen_16s_C1R_L, int16_t, MorphSpec_L), ZL(zyliMorphClose_16s_C1R_L, int16_t, MorphSpec_L),
      ZL(zyliMorphTophat_16s_C1R_L, int16_t, MorphSpec_L), ZL(zyliMorphBlackhat_16s_C1R_L, int16_t, MorphSpec_L),
      ZL(zyliMorphGradient_16s_C1R_L, int16_t, MorphSpec_L)}},
    {3, 1, 13,
     {ZL(zyliDilate_32f_C1R_L, float, MorphBasicSpec_L), ZL(zyliErode_32f_C1R_L, float, MorphBasicSpec_L),
      ZL(zyliMorphOpen_32f_C1R_L, float, MorphSpec_L), ZL(zyliMorphClose_32f_C1R_L, float, MorphSpec_L),
      ZL(zyliMorphTophat_32f_C1R_L, float, MorphSpec_L), ZL(zyliMorphBlackhat_32f_C1R_L, float, MorphSpec_L),
      ZL(zyliMorphGradient_32f_C1R_L, float, MorphSpec_L)}},
    {3, 3, 13,
     {ZL(zyliDilate_32f_C3R_L, float, MorphBasicSpec_L), ZL(zyliErode_32f_C3R_L, float, MorphBasicSpec_L),
      ZL(zyliMorphOpen_32f_C3R_L, float, MorphSpec_L), ZL(zyliMorphClose_32f_C3R_L, float, MorphSpec_L),
      ZL(zyliMorphTophat_32f_C3R_L, float, MorphSpec_L), ZL(zyliMorphBlackhat_32f_C3R_L, float, MorphSpec_L),
      ZL(zyliMorphGradient_32f_C3R_L, float, MorphSpec_L)}},
    {3, 4, 13,
     {ZL(zyliDilate_32f_C4R_L, float, MorphBasicSpec_L), ZL(zyliErode_32f_C4R_L, float, MorphBasicSpec_L),
      ZL(zyliMorphOpen_32f_C4R_L, float, MorphSpec_L), ZL(zyliMorphClose_32f_C4R_L, float, MorphSpec_L),
      ZL(zyliMorphTophat_32f_C4R_L, float, MorphSpec_L), ZL(zyliMorphBlackhat_32f_C4R_L, float, MorphSpec_L),
      ZL(zyliMorphGradient_32f_C4R_L, float, MorphSpec_L)}},
};
constexpr uint32_t kEntryCount = sizeof kEntries / sizeof kEntries[0];

// The word of the compound members: kinds 1, 3, 5, 6 with any sides, or no
// kind with all four sides in memory and no further first-pass side.
bool compoundWord(int32_t b)
{
    // Unsigned, so that a negative word has its top bits set and fails the range test below.
    const uint32_t ub = uint32_t(b);
    const int kind = b & 0xF;
    if (ub > 0xFFF)
        return false;
    // With one of these kinds, any combination of sides in bits 4-11 is accepted.
    if (kind == 1 || kind == 3 || kind == 5 || kind == 6)
        return true;
    // The shift lays bits 4-7 over bits 8-11, leaving the sides flagged in 8-11 alone. 0x3F0
    // leaves 0 and passes; 0x1E0 leaves 0x100 and fails. Bits 0-3 are not looked at here, so 0xF2
    // passes as 0xF0 does, and the gradient needs its own stricter test in runMulti.
    const uint32_t firstOnly = ub & 0xF00 & ~(ub << 4);
    return firstOnly == 0 && (ub & 0xF0) == 0xF0;
}

// Mask width and height, then region width and height. It is filled by position, and takeShape
// keeps all four at 1 or more.
struct Shape {
    int64_t mw, mh, w, h;
};

Shape takeShape(Reader& in)
{
    // The top bit chooses between a mask of up to 16 by 16 over a region of up to 8 by 8, where
    // the mask is often the larger, and a mask of up to 8 by 8 over a region of up to 40 by 12.
    // For example 0x1A gives a mask 3 wide and 4 high. Braced initialisers are evaluated left to
    // right, so the takes inside them happen in a fixed order.
    const uint32_t a = in.take(1);
    if (a & 0x80)
        return Shape{1 + (a & 0x0F), 1 + (in.take(1) & 0x0F), 1 + (in.take(1) & 7), 1 + (a >> 4 & 7)};
    return Shape{1 + (a & 7), 1 + (a >> 3 & 7), 1 + in.take(1) % 40, 1 + in.take(1) % 12};
}

// Runs one operation of a table row on images of T, which must be the element type behind e.op.
// The expected status is worked out from the final arguments before the call, and only a
// successful dilation or erosion goes on to the comparison with the reference.
template <class T>
int runMulti(const Entry& e, Reader& in)
{
    const Shape sh = takeShape(in);
    const uint32_t opts = in.take(1), hostile = in.take(1);
    const int op = int(in.take(1) % kOps);
    const bool compound = op >= kOpen;
    std::vector<uint8_t> mask(size_t(sh.mw * sh.mh));
    const uint32_t mk = in.take(1);
    // A quarter of the values of mk give a full mask and a quarter an empty one. The rest read a
    // byte per element, cut to 0 or 1 unless bit 7 of mk is set, which lets through mask bytes
    // such as 0x80.
    for (uint8_t& m : mask)
        m = mk % 4 == 0 ? 1 : mk % 4 == 1 ? 0 : uint8_t(in.take(1) & (mk & 0x80 ? 0xFF : 1));
    static constexpr int32_t kKinds[4] = {1, 3, 5, 6};
    const int32_t border = zylfuzz::takeBorder(in, kKinds);
    const int c = e.c;
    std::vector<T> value(static_cast<size_t>(c));
    for (T& v : value)
        v = zylfuzz::element<T>(in, false);
    const RoiSizeL roi{sh.w, sh.h}, msize{sh.mw, sh.mh};

    // Starting at -1 makes a query that reports success without storing a size fail the test
    // below.
    int64_t specSize = -1, bufSize = -1;
    StatusCode a, b;
    // The compound spec size depends on element type and channel count; the one for dilation and
    // erosion is asked for without them.
    if (compound) {
        a = zyliMorphGetSpecSize_L(roi, msize, e.code, c, &specSize);
        b = zyliMorphGetBufferSize_L(roi, msize, e.code, c, &bufSize);
    } else if (op == kDilate) {
        a = zyliDilateGetSpecSize_L(roi, msize, &specSize);
        b = zyliDilateGetBufferSize_L(roi, msize, e.code, c, &bufSize);
    } else {
        a = zyliErodeGetSpecSize_L(roi, msize, &specSize);
        b = zyliErodeGetBufferSize_L(roi, msize, e.code, c, &bufSize);
    }
    // The shapes are small, so a size above 16 MiB is treated as a failure instead of being
    // allocated.
    if (a != StatusOk || b != StatusOk || specSize <= 0 || bufSize <= 0 || specSize > (1 << 24) || bufSize > (1 << 24))
        abort();
    // The high nibble of hostile sets the course: 0xE tests the size queries and builders and
    // returns, 0xF spoils one argument of the image call further down, and other values leave the
    // arguments as built.
    if ((hostile & 0xF0) == 0xE0) {
        // The size queries and builders refuse bad sizes, types, channel
        // counts and null pointers, and write nothing then.
        Guarded out(8), obj(4096);
        int64_t* po = reinterpret_cast<int64_t*>(out.data());
        // Copies from before the call. Both blocks are compared afterwards, though each case hands
        // over at most one of them.
        const std::vector<uint8_t> ob(out.data(), out.data() + 8), sb(obj.data(), obj.data() + obj.size());
        const RoiSizeL bad{0, sh.h};
        StatusCode x, want;
        // Each case spoils one argument and keeps the others valid, so the expected status has a
        // single cause. The type codes 9 and 3 and the channel count 2 appear in no table row.
        switch (hostile & 7) {
        case 0: x = zyliDilateGetSpecSize_L(bad, msize, po), want = StatusBadSize; break;
        case 1: x = zyliErodeGetBufferSize_L(roi, msize, 9, c, po), want = StatusBadDataType; break;
        case 2: x = zyliDilateGetBufferSize_L(roi, msize, e.code, 2, po), want = StatusUnsupportedParam; break;
        case 3: x = zyliMorphGetSpecSize_L(roi, RoiSizeL{sh.mw, 0}, e.code, c, po), want = StatusBadSize; break;
        case 4: x = zyliMorphGetBufferSize_L(roi, msize, e.code, c, nullptr), want = StatusNullPointer; break;
        case 5:
            x = zyliMorphInit_L(roi, mask.data(), msize, 3, c, reinterpret_cast<MorphSpec_L*>(obj.data()));
            want = StatusBadDataType;
            break;
        case 6:
            x = zyliDilateInit_L(roi, nullptr, msize, reinterpret_cast<MorphBasicSpec_L*>(obj.data()));
            want = StatusNullPointer;
            break;
        default:
            x = zyliErodeInit_L(RoiSizeL{sh.w, -1}, mask.data(), msize, reinterpret_cast<MorphBasicSpec_L*>(obj.data()));
            want = StatusBadSize;
            break;
        }
        out.checkGuards();
        obj.checkGuards();
        if (x != want || std::memcmp(out.data(), ob.data(), 8) != 0 ||
            std::memcmp(obj.data(), sb.data(), obj.size()) != 0)
            abort();
        return 0;
    }
    // Bits 0-2 and 3-5 of opts each give a multiple of 8 from 0 to 56: 0x13 passes 24 for the spec
    // and 16 for the buffer.
    Guarded spec(size_t(specSize), (opts & 7) * 8), buf(size_t(bufSize), (opts >> 3 & 7) * 8);
    Guarded maskMem(mask.size());
    std::memcpy(maskMem.data(), mask.data(), mask.size());
    // Init must get the same region, mask size, type and channel count as the size queries,
    // because the block holds no more than they reported.
    const StatusCode is = compound ? zyliMorphInit_L(roi, maskMem.data(), msize, e.code, c,
                                                     reinterpret_cast<MorphSpec_L*>(spec.data()))
                          : op == kDilate ? zyliDilateInit_L(roi, maskMem.data(), msize,
                                                             reinterpret_cast<MorphBasicSpec_L*>(spec.data()))
                                          : zyliErodeInit_L(roi, maskMem.data(), msize,
                                                            reinterpret_cast<MorphBasicSpec_L*>(spec.data()));
    spec.checkGuards();
    maskMem.checkGuards();
    if (is != StatusOk)
        abort();
    // Only a compound spec has a mode to set; the block of a dilation or erosion is a different
    // type.
    if (compound && (opts & 0x40))
        zylfuzz::checkSetMode(in, opts, zyliMorphSetMode_L, spec);

    // Sides in memory: bits 4-7 and 8-11 of the word. A compound member's
    // first pass reads the reach of both passes beyond the sides of bits
    // 4-7 and its own beyond those of bits 8-11 alone.
    const uint32_t ub = uint32_t(border);
    // Bits 8-11 are moved down to 4-7 so that one bit names the same side in both. The word 0x421
    // gives low 0x20, high 0x40 and sides 0x60, and the reference later gets 0x61.
    const uint32_t low = ub & 0xF0, high = (ub >> 4) & 0xF0;
    const uint32_t sides = (ub & 0xF) == 0 && low == 0xF0 ? 0xF0 : low | high;
    // An even mask size is rounded up to the next odd one before halving, so masks 4 and 5 wide
    // both reach 2 columns to each side, and a mask of 1 reaches none.
    const int64_t gw = sh.mw | 1, gh = sh.mh | 1, rx = (gw - 1) / 2, ry = (gh - 1) / 2;
    const auto reach = [&](uint32_t bit, int64_t r) {
        // The gradient's two passes both read the source with the low
        // byte of the word.
        if (op == kGradient)
            return low & bit ? r : 0;
        if (!compound)
            return sides & bit ? r : 0;
        // For a mask 5 wide, a horizontal side in bits 4-7 needs 4 columns, one flagged only in
        // bits 8-11 needs 2, and an unflagged one needs none.
        return low & bit ? 2 * r : high & bit ? r : 0;
    };
    // Bits 0x10 and 0x20 take the vertical reach, 0x40 and 0x80 the horizontal one.
    const Margins m{reach(0x10, ry), reach(0x20, ry), reach(0x40, rx), reach(0x80, rx)};
    // This plane holds region and margins together and is what the reference reads. The library
    // gets an image assembled from the same elements, so the two must stay in step.
    Plane<T> src(m.left + sh.w + m.right, m.top + sh.h + m.bottom, c);
    zylfuzz::fillPlane(src, in, false);
    Plane<T> region(sh.w, sh.h, c);
    std::vector<uint8_t> marginBytes;
    const int64_t eb = int64_t(sizeof(T)), px = eb * c;
    for (int64_t y = 0; y < src.h; ++y)
        for (int64_t x = 0; x < src.w; ++x) {
            // Elements of the region are copied to their own plane; the others are queued as raw
            // bytes in row order, from which the margins of the guarded image are filled.
            const bool inside = x >= m.left && x < m.left + sh.w && y >= m.top && y < m.top + sh.h;
            for (int64_t k = 0; k < c; ++k) {
                if (inside) {
                    region.at(x - m.left, y - m.top, k) = src.at(x, y, k);
                } else {
                    const uint8_t* p = reinterpret_cast<const uint8_t*>(&src.at(x, y, k));
                    marginBytes.insert(marginBytes.end(), p, p + eb);
                }
            }
        }
    // Points into marginBytes, which must not grow or go away while this reader is in use.
    Reader marginIn{marginBytes.data(), marginBytes.size()};
    const uint32_t pads = in.take(1);
    // Padding is 0 to 3 whole elements, except that a low three bits of 7 gives a single byte for
    // wider types. That makes a step which is no multiple of the element size and leads to the
    // StatusStepNotMultiple branch below.
    const auto pad = [&](uint32_t k) { return (k & 7) == 7 && eb > 1 ? int64_t(1) : int64_t(k & 3) * eb; };
    auto is1 = zylfuzz::imageOf(region, pad(pads), false, m, &marginIn);
    // The destination starts with known contents, so that a write by a refused call shows.
    Plane<T> before(sh.w, sh.h, c);
    zylfuzz::fillPlane(before, in, false);
    auto id = zylfuzz::imageOf(before, pad(pads >> 3));
    // One image can serve as both only if the source has no margins; equal padding keeps the
    // common step the same as the destination would have had.
    const bool inPlace = (pads & 0xC0) == 0xC0 && m.top == 0 && m.bottom == 0 && m.left == 0 && m.right == 0 &&
                         pad(pads) == pad(pads >> 3);
    Guarded val(static_cast<size_t>(px));
    std::memcpy(val.data(), value.data(), size_t(px));

    const void* s = is1->origin();
    void* d = inPlace ? static_cast<void*>(is1->origin()) : static_cast<void*>(id->origin());
    int64_t ss = is1->step(), ds = inPlace ? ss : id->step();
    RoiSizeL r = roi;
    const void* v = val.data();
    uint8_t* bp = buf.data();
    const void* sp = spec.data();
    // Anything but a high nibble of 0xF maps to 15, which changes nothing.
    switch ((hostile & 0xF0) == 0xF0 ? hostile & 0x0F : 15) {
    case 0: d = nullptr; break;
    case 1: bp = nullptr; break;
    case 2: sp = nullptr; break;
    case 3: r.width = 0; break;
    case 4: r.height = -5; break;
    // One byte short of a full row.
    case 5: ss = sh.w * px - 1; break;
    case 6: ds = -ds; break;
    // Skipped when the padding has already broken the multiple, since one more byte could restore
    // it for two-byte elements.
    case 7: ss += eb > 1 && ss % eb == 0 ? 1 : 0; break;
    // Only kind 6 needs the border value, so the null pointer is tried with that kind alone.
    case 8: v = (border & 0xF) == 6 ? nullptr : v; break;
    // The first width above the 32-bit signed range. The step is too small for it as well, but the
    // size is expected to be refused first.
    case 9: r.width = int64_t(1) << 31; break;
    default: break;
    }
    const int kind = border & 0xF;
    // Other kinds pass only with all four sides in memory. Dilation and erosion may collect them
    // from both nibbles: 0x5A0 combines 0xA0 and 0x50 to 0xF0 and is accepted, while 0x5A2 leaves
    // a kind bit over and is refused. The gradient needs exactly 0xF0 in the low byte.
    const bool known = kind == 1 || kind == 3 || kind == 5 || kind == 6;
    StatusCode want = StatusOk;
    // Dilation and erosion must return precisely the predicted status; for compound operations
    // only success or refusal has to agree.
    bool exact = !compound;
    // The order of this chain is the order in which refusals are expected when several apply, so a
    // zero width on an in-place call must report the size. The size tests also come before the
    // step tests so that width times pixel size cannot overflow.
    if (!s || !d || !sp || !bp || (kind == 6 && !v))
        want = StatusNullPointer;
    else if (r.width < 1 || r.height < 1)
        want = StatusBadSize;
    else if ((r.width | r.height) > 0x7FFFFFFF)
        want = StatusSizeOverflow;
    else if (ss < r.width * px || ds < r.width * px)
        want = StatusBadStep;
    else if (eb > 1 && (ss % eb != 0 || ds % eb != 0))
        want = StatusStepNotMultiple;
    else if (compound ? !compoundWord(border) || (op == kGradient && !known && (ub & 0xFF) != 0xF0)
                      : !known && ((ub & 0xFF) | ((ub >> 4) & 0xF0)) != 0xF0)
        want = StatusBadBorderType;
    else if (inPlace && !compound)
        want = StatusInplaceNotSupported;
    else if (inPlace && op != kOpen && op != kClose) {
        // A compound member that reads its source after writing the
        // destination refuses one image as both; whether before or after its
        // passes check the word is its own, so only the refusal counts.
        want = StatusInplaceNotSupported;
        exact = false;
    }
    const StatusCode st = e.op[op](s, ss, d, ds, r, border, v, sp, bp);
    spec.checkGuards();
    buf.checkGuards();
    val.checkGuards();
    // In the looser comparison a refusal must still be a negative status, so a positive warning
    // does not count as one.
    if (exact ? st != want : (want == StatusOk) != (st == StatusOk) || (want != StatusOk && st >= 0))
        abort();
    if (st != StatusOk) {
        is1->check(false);
        id->check(false);
        return 0;
    }
    // In place, the result lands in the source image and the separate destination must stay as it
    // was; otherwise it is the other way round.
    is1->check(inPlace);
    id->check(!inPlace);
    // Compound results are not compared with a reference; for them the test ends with the guards,
    // the margins and the status.
    if (compound || inPlace)
        return 0;
    // The sides of bits 4-7 and 8-11 are in memory alike.
    const int32_t word = int32_t(sides) | kind;
    const std::vector<T> want2 =
        zylfuzz::flatReference(src, m, sh.w, sh.h, mask, sh.mw, sh.mh, op == kDilate, word, value.data());
    // Rows are compared as bytes, so for float even a zero of the other sign counts as a
    // difference. The reference is packed without padding, hence the index y * w * c.
    for (int64_t y = 0; y < sh.h; ++y)
        if (std::memcmp(id->at(0, y), &want2[size_t(y * sh.w * c)], size_t(sh.w * px)) != 0)
            abort();
    return 0;
}

// Bit images: safety, the region's bits only, and refusals of bad
// arguments; no result check.
int runBits(Reader& in)
{
    const Shape sh = takeShape(in);
    const uint32_t opts = in.take(1), hostile = in.take(1);
    const int op = int(in.take(1) % kOps);
    const bool compound = op >= kOpen;
    std::vector<uint8_t> mask(size_t(sh.mw * sh.mh));
    const uint32_t mk = in.take(1);
    // Unlike in runMulti, mask bytes here are only ever 0 or 1.
    for (uint8_t& m : mask)
        m = mk % 4 == 0 ? 1 : mk % 4 == 1 ? 0 : uint8_t(in.take(1) & 1);
    static constexpr int32_t kKinds[4] = {1, 3, 5, 6};
    const int32_t border = zylfuzz::takeBorder(in, kKinds);
    Guarded val(1);
    val.data()[0] = uint8_t(in.take(1));
    const RoiSizeL roi{sh.w, sh.h}, msize{sh.mw, sh.mh};
    int64_t specSize = -1, bufSize = -1;
    // Type code 0 with one channel is what the compound queries and Init get for bit images.
    // Everything not compound uses the dilation functions, so kErode also runs on a spec built by
    // zyliDilateInit_L.
    const StatusCode a = compound ? zyliMorphGetSpecSize_L(roi, msize, 0, 1, &specSize)
                                  : zyliDilateGetSpecSize_L(roi, msize, &specSize);
    const StatusCode b = compound ? zyliMorphGetBufferSize_L(roi, msize, 0, 1, &bufSize)
                                  : zyliDilateGetBufferSize_L(roi, msize, 0, 1, &bufSize);
    if (a != StatusOk || b != StatusOk || specSize <= 0 || bufSize <= 0 || specSize > (1 << 24) || bufSize > (1 << 24))
        abort();
    Guarded spec(size_t(specSize), (opts & 7) * 8), buf(size_t(bufSize), (opts >> 3 & 7) * 8);
    const StatusCode is = compound ? zyliMorphInit_L(roi, mask.data(), msize, 0, 1,
                                                     reinterpret_cast<MorphSpec_L*>(spec.data()))
                                   : zyliDilateInit_L(roi, mask.data(), msize,
                                                      reinterpret_cast<MorphBasicSpec_L*>(spec.data()));
    spec.checkGuards();
    if (is != StatusOk)
        abort();
    // Margins: the reach of both passes on every side, so that any side a
    // word may flag is in memory.
    const int64_t rx = sh.mw, ry = sh.mh;
    const uint32_t offs = in.take(1), pads = in.take(1);
    // The offsets move the region off byte boundaries: the source by 0 to 15 bits past its margin,
    // the destination by a multiple of 3 up to 45. With a mask 3 wide and offs 0x25, sbit is 6 + 5
    // = 11 and dbit is 6.
    const int64_t sbit = 2 * rx + (offs & 0x0F), dbit = (offs >> 4) * 3;
    // Bits rounded up to whole bytes. Continuing with a region 10 wide, the source needs (11 + 10
    // + 6 + 7) / 8 = 4 bytes a row and the destination (6 + 10 + 7) / 8 = 2.
    const int64_t sBytes = (sbit + sh.w + 2 * rx + 7) / 8, dBytes = (dbit + sh.w + 7) / 8;
    Bits src(2 * ry + sh.h + 2 * ry, sBytes + (pads & 3), sBytes, 2 * ry, sbit, sh.w, in);
    Bits dst(sh.h, dBytes + (pads >> 2 & 3), dBytes, 0, dbit, sh.w, in);
    const uint8_t* s = src.origin();
    uint8_t* d = dst.origin();
    int64_t ss = src.step, ds = dst.step;
    int32_t so = int32_t(sbit), dof = int32_t(dbit);
    RoiSizeL r = roi;
    uint8_t* bp = buf.data();
    // Set only where an argument is spoiled on purpose. No exact status is predicted here, since
    // the border word alone may also cause a refusal.
    bool bad = false;
    switch ((hostile & 0xF0) == 0xF0 ? hostile & 0x0F : 15) {
    case 0: s = nullptr, bad = true; break;
    case 1: bp = nullptr, bad = true; break;
    case 2: r.height = 0, bad = true; break;
    // One byte less than the region's own bits need, even before the offset is added.
    case 3: ss = (sh.w + 7) / 8 - 1, bad = true; break;
    case 4: so = -1, bad = true; break;
    case 5: dof = -9, bad = true; break;
    case 6: ds = -ds, bad = true; break;
    default: break;
    }
    const uint8_t* v = val.data();
    const void* sp = spec.data();
    StatusCode st;
    // The bit functions take a bit offset after each step, which does not fit OpFn, so they are
    // called from a switch instead of the table.
    switch (op) {
    case kDilate: st = zyliDilate_1u_C1R_L(s, ss, so, d, ds, dof, r, border, v, static_cast<const MorphBasicSpec_L*>(sp), bp); break;
    case kErode: st = zyliErode_1u_C1R_L(s, ss, so, d, ds, dof, r, border, v, static_cast<const MorphBasicSpec_L*>(sp), bp); break;
    case kOpen: st = zyliMorphOpen_1u_C1R_L(s, ss, so, d, ds, dof, r, border, v, static_cast<const MorphSpec_L*>(sp), bp); break;
    case kClose: st = zyliMorphClose_1u_C1R_L(s, ss, so, d, ds, dof, r, border, v, static_cast<const MorphSpec_L*>(sp), bp); break;
    case kTophat: st = zyliMorphTophat_1u_C1R_L(s, ss, so, d, ds, dof, r, border, v, static_cast<const MorphSpec_L*>(sp), bp); break;
    case kBlackhat: st = zyliMorphBlackhat_1u_C1R_L(s, ss, so, d, ds, dof, r, border, v, static_cast<const MorphSpec_L*>(sp), bp); break;
    default: st = zyliMorphGradient_1u_C1R_L(s, ss, so, d, ds, dof, r, border, v, static_cast<const MorphSpec_L*>(sp), bp); break;
    }
    spec.checkGuards();
    buf.checkGuards();
    val.checkGuards();
    // A spoiled argument must give a negative status; otherwise any status is accepted.
    if (bad && st >= 0)
        abort();
    src.check(false, sh.h);
    // The destination may change only on StatusOk; after any other status, positive ones included,
    // it must be as before.
    dst.check(st == StatusOk, sh.h);
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    // One value past the last row stands for bit images. With eight rows the divisor is 9, so a
    // first byte of 17 gives 8 and runs runBits, while 12 gives 3, the 16u row.
    const uint32_t pick = in.take(1) % (kEntryCount + 1);
    if (pick == kEntryCount)
        return runBits(in);
    const Entry& e = kEntries[pick];
    // Turns the row's type into the template argument; it has to agree with the element type of
    // the row's wrappers.
    switch (e.type) {
    case 0: return runMulti<uint8_t>(e, in);
    case 1: return runMulti<uint16_t>(e, in);
    case 2: return runMulti<int16_t>(e, in);
    default: return runMulti<float>(e, in);
    }
}
