// Morphology with border: flat dilation and erosion, opening, closing,
// top-hat, black-hat and gradient on every type and layout, over any mask
// (even sizes, empty, one element, larger than the region), region, border
// word (the accepted kinds with any in-memory sides and the high copy of the
// side flags, 0xF0, or any other word) and value, steps, in place or not;
// the mode switch of the compound object; and gray-scale dilation and
// erosion with any values, anchor and region up to (or past) the one the
// object was built for. Objects and work buffers are exactly the sizes
// reported, the source holds exactly the rows and margins the flagged sides
// expose, every buffer is guarded (guarded.h), and a refused call writes
// nothing. Flat and gray-scale results are checked against a direct
// evaluation of the border rule and the mask.
// fuzz-links: vision/morph image/border image/move signal/memory signal/vector
#include "zylvision.h"

#include "frame/guarded.h"
#include "frame/vision_morph_ref.h"
#include "frame/vision_pixels.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using zylfuzz::Guarded;
using zylfuzz::Image;
using zylfuzz::Margins;
using zylfuzz::Plane;
using zylfuzz::Reader;

using SizeFn = StatusCode (*)(RoiSize, RoiSize, int32_t*, int32_t*);
using InitFn = StatusCode (*)(RoiSize, const uint8_t*, RoiSize, void*, uint8_t*);
using OpFn = StatusCode (*)(const void*, int32_t, void*, int32_t, RoiSize, int32_t, const void*, const void*, uint8_t*);

// The order matters: it indexes Entry::op, and everything from kOpen on runs on the compound
// object instead of the plain one, which runFlatAdv tests with op >= kOpen. A new operation has to
// keep that split and get its own slot in every row of kEntries.
enum Operation { kDilate, kErode, kOpen, kClose, kTophat, kBlackhat, kGradient, kOps };

// One row per element type and channel count. The library functions differ in signature, so the
// wrappers below reduce them to common pointer types over void, and one template can then drive
// all rows.
struct Entry {
    int type;  // 0 8u, 1 16u, 2 16s, 3 32f
    int c;
    // size and init serve dilation and erosion; the adv pair serves the compound operations. The
    // two kinds of object are not interchangeable, so the pair is picked by the same flag that
    // picks the operation.
    SizeFn size, advSize;
    InitFn init, advInit;
    OpFn op[kOps];
};

// One-channel members take the value itself, the others a pointer to it.
#define ZV1(f, T, S)                                                                                                 \
    [](const void* s, int32_t ss, void* d, int32_t ds, RoiSize r, int32_t b, const void* v, const void* sp,          \
       uint8_t* buf) {                                                                                               \
        return f(static_cast<const T*>(s), ss, static_cast<T*>(d), ds, r, b, v ? *static_cast<const T*>(v) : T(0), \
                 static_cast<const S*>(sp), buf);                                                                    \
    }
// Unlike the one-channel wrapper, which turns a null value into 0, this one hands the null on, so
// the library's own null check can be exercised.
#define ZVN(f, T, S)                                                                                                 \
    [](const void* s, int32_t ss, void* d, int32_t ds, RoiSize r, int32_t b, const void* v, const void* sp,          \
       uint8_t* buf) {                                                                                               \
        return f(static_cast<const T*>(s), ss, static_cast<T*>(d), ds, r, b, static_cast<const T*>(v),             \
                 static_cast<const S*>(sp), buf);                                                                    \
    }
// The same wrapper fits both object kinds: S is the type the builder expects, and the caller
// passes raw memory.
#define ZINIT(f, S)                                                                                                  \
    [](RoiSize r, const uint8_t* m, RoiSize ms, void* sp, uint8_t* buf) { return f(r, m, ms, static_cast<S*>(sp), buf); }

// The row position is what the first input byte selects, so inserting or reordering rows changes
// what saved inputs exercise. The leading type number has to agree with the casts in its row,
// since the entry point chooses T from it.
const Entry kEntries[] = {
    {0, 1, zyliMorphologyBorderGetSize_8u_C1R, zyliMorphAdvGetSize_8u_C1R,
     ZINIT(zyliMorphologyBorderInit_8u_C1R, MorphBorderSpec), ZINIT(zyliMorphAdvInit_8u_C1R, MorphAdvSpec),
     {ZV1(zyliDilateBorder_8u_C1R, uint8_t, MorphBorderSpec), ZV1(zyliErodeBorder_8u_C1R, uint8_t, MorphBorderSpec),
      ZV1(zyliMorphOpenBorder_8u_C1R, uint8_t, MorphAdvSpec), ZV1(zyliMorphCloseBorder_8u_C1R, uint8_t, MorphAdvSpec),
      ZV1(zyliMorphTophatBorder_8u_C1R, uint8_t, MorphAdvSpec),
      ZV1(zyliMorphBlackhatBorder_8u_C1R, uint8_t, MorphAdvSpec),
      ZV1(zyliMorphGradientBorder_8u_C1R, uint8_t, MorphAdvSpec)}},
    {0, 3, zyliMorphologyBorderGetSize_8u_C3R, zyliMorphAdvGetSize_8u_C3R,
     ZINIT(zyliMorphologyBorderInit_8u_C3R, MorphBorderSpec), ZINIT(zyliMorphAdvInit_8u_C3R, MorphAdvSpec),
     {ZVN(zyliDilateBorder_8u_C3R, uint8_t, MorphBorderSpec), ZVN(zyliErodeBorder_8u_C3R, uint8_t, MorphBorderSpec),
      ZVN(zyliMorphOpenBorder_8u_C3R, uint8_t, MorphAdvSpec), ZVN(zyliMorphCloseBorder_8u_C3R, uint8_t, MorphAdvSpec),
      ZVN(zyliMorphTophatBorder_8u_C3R, uint8_t, MorphAdvSpec),
      ZVN(zyliMorphBlackhatBorder_8u_C3R, uint8_t, MorphAdvSpec),
      ZVN(zyliMorphGradientBorder_8u_C3R, uint8_t, MorphAdvSpec)}},
    {0, 4, zyliMorphologyBorderGetSize_8u_C4R, zyliMorphAdvGetSize_8u_C4R,
     ZINIT(zyliMorphologyBorderInit_8u_C4R, MorphBorderSpec), ZINIT(zyliMorphAdvInit_8u_C4R, MorphAdvSpec),
     {ZVN(zyliDilateBorder_8u_C4R, uint8_t, MorphBorderSpec), ZVN(zyliErodeBorder_8u_C4R, uint8_t, MorphBorderSpec),
      ZVN(zyliMorphOpenBorder_8u_C4R, uint8_t, MorphAdvSpec), ZVN(zyliMorphCloseBorder_8u_C4R, uint8_t, MorphAdvSpec),
      ZVN(zyliMorphTophatBorder_8u_C4R, uint8_t, MorphAdvSpec),
      ZVN(zyliMorphBlackhatBorder_8u_C4R, uint8_t, MorphAdvSpec),
      ZVN(zyliMorphGradientBorder_8u_C4R, uint8_t, MorphAdvSpec)}},
    {1, 1, zyliMorphologyBorderGetSize_16u_C1R, zyliMorphAdvGetSize_16u_C1R,
     ZINIT(zyliMorphologyBorderInit_16u_C1R, MorphBorderSpec), ZINIT(zyliMorphAdvInit_16u_C1R, MorphAdvSpec),
     {ZV1(zyliDilateBorder_16u_C1R, uint16_t, MorphBorderSpec), ZV1(zyliErodeBorder_16u_C1R, uint16_t, MorphBorderSpec),
      ZV1(zyliMorphOpenBorder_16u_C1R, uint16_t, MorphAdvSpec),
      ZV1(zyliMorphCloseBorder_16u_C1R, uint16_t, MorphAdvSpec),
      ZV1(zyliMorphTophatBorder_16u_C1R, uint16_t, MorphAdvSpec),
      ZV1(zyliMorphBlackhatBorder_16u_C1R, uint16_t, MorphAdvSpec),
      ZV1(zyliMorphGradientBorder_16u_C1R, uint16_t, MorphAdvSpec)}},
    {2, 1, zyliMorphologyBorderGetSize_16s_C1R, zyliMorphAdvGetSize_16s_C1R,
     ZINIT(zyliMorphologyBorderInit_16s_C1R, MorphBorderSpec), ZINIT(zyliMorphAdvInit_16s_C1R, MorphAdvSpec),
     {ZV1(zyliDilateBorder_16s_C1R, int16_t, MorphBorderSpec), ZV1(zyliErodeBorder_16s_C1R, int16_t, MorphBorderSpec),
      ZV1(zyliMorphOpenBorder_16s_C1R, int16_t, MorphAdvSpec), ZV1(zyliMorphCloseBorder_16s_C1R, int16_t, MorphAdvSpec),
      ZV1(zyliMorphTophatBorder_16s_C1R, int16_t, MorphAdvSpec),
      ZV1(zyliMorphBlackhatBorder_16s_C1R, int16_t, MorphAdvSpec),
      ZV1(zyliMorphGradientBorder_16s_C1R, int16_t, MorphAdvSpec)}},
    {3, 1, zyliMorphologyBorderGetSize_32f_C1R, zyliMorphAdvGetSize_32f_C1R,
     ZINIT(zyliMorphologyBorderInit_32f_C1R, MorphBorderSpec), ZINIT(zyliMorphAdvInit_32f_C1R, MorphAdvSpec),
     {ZV1(zyliDilateBorder_32f_C1R, float, MorphBorderSpec), ZV1(zyliErodeBorder_32f_C1R, float, MorphBorderSpec),
      ZV1(zyliMorphOpenBorder_32f_C1R, float, MorphAdvSpec), ZV1(zyliMorphCloseBorder_32f_C1R, float, MorphAdvSpec),
      ZV1(zyliMorphTophatBorder_32f_C1R, float, MorphAdvSpec), ZV1(zyliMorphBlackhatBorder_32f_C1R, float, MorphAdvSpec),
      ZV1(zyliMorphGradientBorder_32f_C1R, float, MorphAdvSpec)}},
    {3, 3, zyliMorphologyBorderGetSize_32f_C3R, zyliMorphAdvGetSize_32f_C3R,
     ZINIT(zyliMorphologyBorderInit_32f_C3R, MorphBorderSpec), ZINIT(zyliMorphAdvInit_32f_C3R, MorphAdvSpec),
     {ZVN(zyliDilateBorder_32f_C3R, float, MorphBorderSpec), ZVN(zyliErodeBorder_32f_C3R, float, MorphBorderSpec),
      ZVN(zyliMorphOpenBorder_32f_C3R, float, MorphAdvSpec), ZVN(zyliMorphCloseBorder_32f_C3R, float, MorphAdvSpec),
      ZVN(zyliMorphTophatBorder_32f_C3R, float, MorphAdvSpec), ZVN(zyliMorphBlackhatBorder_32f_C3R, float, MorphAdvSpec),
      ZVN(zyliMorphGradientBorder_32f_C3R, float, MorphAdvSpec)}},
    {3, 4, zyliMorphologyBorderGetSize_32f_C4R, zyliMorphAdvGetSize_32f_C4R,
     ZINIT(zyliMorphologyBorderInit_32f_C4R, MorphBorderSpec), ZINIT(zyliMorphAdvInit_32f_C4R, MorphAdvSpec),
     {ZVN(zyliDilateBorder_32f_C4R, float, MorphBorderSpec), ZVN(zyliErodeBorder_32f_C4R, float, MorphBorderSpec),
      ZVN(zyliMorphOpenBorder_32f_C4R, float, MorphAdvSpec), ZVN(zyliMorphCloseBorder_32f_C4R, float, MorphAdvSpec),
      ZVN(zyliMorphTophatBorder_32f_C4R, float, MorphAdvSpec), ZVN(zyliMorphBlackhatBorder_32f_C4R, float, MorphAdvSpec),
      ZVN(zyliMorphGradientBorder_32f_C4R, float, MorphAdvSpec)}},
};
constexpr uint32_t kEntryCount = sizeof kEntries / sizeof kEntries[0];

// Runs one flat or compound operation from building the object to checking the result. T must be
// the element type of the row, because the wrappers cast the untyped pointers back to it. Any
// broken expectation ends in abort(), which the fuzzer reports; a return of 0 means the run held.
template <class T>
int runFlatAdv(const Entry& e, Reader& in)
{
    // The high four bits of hostile choose the path: 0xE0 tests refusals of the size query and
    // builder, 0xF0 spoils one argument of the operation itself, and other values leave the
    // arguments as they are.
    const uint32_t shape = in.take(1), opts = in.take(1), hostile = in.take(1);
    const int op = int(in.take(1) % kOps);
    const bool adv = op >= kOpen;
    // Small masks over regions up to 40 x 12, or large ones over small regions.
    int64_t mw, mh, w, h;
    // With the top bit set, the low four bits give the mask width and bits 4 to 6 the region
    // height. For example 0xA3 gives mw = 4 and h = 3, with mh up to 16 and w up to 8 from further
    // bytes.
    if (shape & 0x80) {
        mw = 1 + (shape & 0x0F), mh = 1 + (in.take(1) & 0x0F), w = 1 + (in.take(1) & 7), h = 1 + (shape >> 4 & 7);
    } else {
        // Here the mask is at most 8 x 8. A shape of 0x1A gives mw = 3 and mh = 4.
        mw = 1 + (shape & 7), mh = 1 + (shape >> 3 & 7), w = 1 + in.take(1) % 40, h = 1 + in.take(1) % 12;
    }
    std::vector<uint8_t> mask(size_t(mw * mh));
    const uint32_t maskKind = in.take(1);
    // Two of the four residues give a full or an empty mask without using input. The others take a
    // byte per cell, and bit 7 of maskKind keeps the whole byte, so set cells may hold values
    // other than 1.
    for (size_t i = 0; i < mask.size(); ++i)
        mask[i] = maskKind % 4 == 0 ? 1 : maskKind % 4 == 1 ? 0 : uint8_t(in.take(1) & (maskKind & 0x80 ? 0xFF : 1));
    static constexpr int32_t kKinds[4] = {1, 3, 5, 6};
    int32_t border = zylfuzz::takeBorder(in, kKinds);
    // A constant border with the value pointer left out (for the members
    // that take a pointer).
    const bool noValue = (hostile & 0xFF) == 0xF8 && e.c > 1;
    // Only kind 6 needs the value, so the border is forced to it; otherwise a null pointer would
    // not have to be refused. The same hostile byte, 0xF8, later reaches case 8, which drops the
    // pointer.
    if (noValue)
        border = 6;
    const int c = e.c;
    std::vector<T> value(static_cast<size_t>(c));
    for (T& v : value)
        v = zylfuzz::element<T>(in, false);

    const RoiSize roi{int32_t(w), int32_t(h)}, msize{int32_t(mw), int32_t(mh)};
    int32_t specSize = -1, bufSize = -1;
    if ((hostile & 0xF0) == 0xE0) {
        // The size queries and builders refuse bad sizes and null pointers
        // and write nothing then.
        const RoiSize bad{int32_t(hostile & 1 ? 0 : w), int32_t(hostile & 1 ? h : -1)};
        const bool onMask = hostile & 2;
        const SizeFn sf = adv ? e.advSize : e.size;
        const InitFn inf = adv ? e.advInit : e.init;
        // Exactly the two int32_t results. The copy taken next shows whether a refused query
        // changed either of them.
        Guarded sizes(8);
        int32_t* ps = reinterpret_cast<int32_t*>(sizes.data());
        const std::vector<uint8_t> sizesBefore(sizes.data(), sizes.data() + 8);
        // Bit 2 nulls the first output but keeps the second valid, so a query that stored the
        // buffer size before noticing the null would be caught by the compare below.
        const StatusCode a = (hostile & 4) ? sf(roi, msize, nullptr, ps + 1) : sf(onMask ? roi : bad, onMask ? bad : msize, ps, ps + 1);
        sizes.checkGuards();
        if (a != ((hostile & 4) ? StatusNullPointer : StatusBadSize) ||
            std::memcmp(sizes.data(), sizesBefore.data(), 8) != 0)
            abort();
        // A refused builder should not touch the object, so its whole memory is compared with a
        // copy, not just its guards.
        Guarded obj(4096), scratch(64);
        const std::vector<uint8_t> objBefore(obj.data(), obj.data() + obj.size());
        const StatusCode b = (hostile & 8) ? inf(roi, nullptr, msize, obj.data(), scratch.data())
                                           : inf(onMask ? roi : bad, mask.data(), onMask ? bad : msize, obj.data(), scratch.data());
        obj.checkGuards();
        if (b != ((hostile & 8) ? StatusNullPointer : StatusBadSize) ||
            std::memcmp(obj.data(), objBefore.data(), obj.size()) != 0)
            abort();
        return 0;
    }
    // Both sizes must be positive even for an empty or one-element mask, as the allocations below
    // are made from them.
    const StatusCode gs = (adv ? e.advSize : e.size)(roi, msize, &specSize, &bufSize);
    if (gs != StatusOk || specSize <= 0 || bufSize <= 0)
        abort();
    // The second argument steps from 0 to 56 in eights, separately for the object and the buffer,
    // so that code relying on one fixed placement shows up.
    Guarded spec(size_t(specSize), (opts & 7) * 8), buf(size_t(bufSize), (opts >> 3 & 7) * 8);
    // The builder gets a copy that ends exactly at the last mask cell, while the plain vector
    // stays behind for the reference evaluation.
    Guarded maskMem(mask.size());
    std::memcpy(maskMem.data(), mask.data(), mask.size());
    // The object does not depend on the region: now and then it is built
    // for another one.
    const RoiSize initRoi = (opts & 0x20) ? RoiSize{int32_t(1 + in.take(1) % 64), int32_t(1 + in.take(1) % 64)} : roi;
    if ((adv ? e.advInit : e.init)(initRoi, maskMem.data(), msize, spec.data(), buf.data()) != StatusOk)
        abort();
    spec.checkGuards();
    buf.checkGuards();
    maskMem.checkGuards();
    if (adv && (opts & 0x40))
        zylfuzz::checkSetMode(in, opts, zyliMorphSetMode, spec);

    // The sides in memory: bits 4-7, and for the 8u one-channel dilation
    // (the closing's first pass) bits 8-11 too; 0xF0 is all four.
    const bool merges = e.type == 0 && c == 1 && (op == kDilate || op == kClose || op == kBlackhat);
    // Bits 4 to 7 stand for top, bottom, left and right. For a merging operation the bits 8 to 11
    // are folded onto them: border 0x316 has 0x10 of its own and gains 0x30 from the high copy, so
    // sides becomes 0x30.
    uint32_t sides = uint32_t(border) & 0xF0;
    if (merges && border != 0xF0)
        sides |= uint32_t(border) >> 4 & 0xF0;
    // An even mask size is rounded up to the next odd one, so the margins are equal on opposite
    // sides: mw = 4 gives gw = 5 and rx = 2, while mw = 3 gives rx = 1. A one-element mask needs
    // no margin at all.
    const int64_t gw = mw | 1, gh = mh | 1, rx = (gw - 1) / 2, ry = (gh - 1) / 2;
    // A side that is not flagged gets no margin, so the source holds nothing there that the
    // operation could rightly read.
    const Margins m{sides & 0x10 ? ry : 0, sides & 0x20 ? ry : 0, sides & 0x40 ? rx : 0, sides & 0x80 ? rx : 0};
    Plane<T> src(m.left + w + m.right, m.top + h + m.bottom, c);
    zylfuzz::fillPlane(src, in, false);
    const int64_t eb = int64_t(sizeof(T)), px = eb * c;
    // A padding of one byte for wider elements can give a step that is no multiple of the element
    // size, which the expected status below allows for. Otherwise the padding is 0 to 3 whole
    // elements.
    const auto pad = [&](uint32_t k) { return (k & 7) == 7 && eb > 1 ? int64_t(1) : int64_t(k & 3) * eb; };
    // Bits 0 to 2 pad the source, bits 3 to 5 the destination, and the top two together ask for an
    // in-place run.
    const uint32_t pads = in.take(1);
    // The source region inside its margins: a plane of the region alone for
    // the image, with the margins as the image's own in-memory margins.
    Plane<T> region(w, h, c);
    for (int64_t y = 0; y < h; ++y)
        for (int64_t x = 0; x < w; ++x)
            for (int64_t k = 0; k < c; ++k)
                region.at(x, y, k) = src.at(x + m.left, y + m.top, k);
    // The margin pixels are flattened row by row, then by pixel and channel. imageOf reads them
    // back through marginIn, so its order has to match this one; otherwise the image would differ
    // from src, from which the reference is computed.
    std::vector<uint8_t> marginBytes;
    for (int64_t y = 0; y < src.h; ++y)
        for (int64_t x = 0; x < src.w; ++x)
            if (x < m.left || x >= m.left + w || y < m.top || y >= m.top + h)
                for (int64_t k = 0; k < c; ++k) {
                    const T v = src.at(x, y, k);
                    const uint8_t* b = reinterpret_cast<const uint8_t*>(&v);
                    marginBytes.insert(marginBytes.end(), b, b + eb);
                }
    Reader marginIn{marginBytes.data(), marginBytes.size()};
    auto is = zylfuzz::imageOf(region, pad(pads), false, m, &marginIn);
    // The destination starts with known contents, so a refused call can be shown to have left them
    // alone.
    Plane<T> before(w, h, c);
    zylfuzz::fillPlane(before, in, false);
    auto id = zylfuzz::imageOf(before, pad(pads >> 3), false);
    // In place is tried only without margins and with equal paddings, so one step serves both
    // sides. For example pads 0xC9 gives both a selector of 1.
    const bool inPlace = (pads & 0xC0) == 0xC0 && m.top == 0 && m.bottom == 0 && m.left == 0 && m.right == 0 &&
                         pad(pads) == pad(pads >> 3);
    // Holds one element per channel and no more.
    Guarded val(static_cast<size_t>(px));
    std::memcpy(val.data(), value.data(), size_t(px));

    const void* s = is->origin();
    void* d = inPlace ? static_cast<void*>(is->origin()) : static_cast<void*>(id->origin());
    int32_t ss = int32_t(is->step()), ds = inPlace ? ss : int32_t(id->step());
    RoiSize r = roi;
    const void* v = val.data();
    uint8_t* b = buf.data();
    const void* sp = spec.data();
    // Hostile arguments now and then.
    switch ((hostile & 0xF0) == 0xF0 ? hostile & 0x0F : 15) {
    case 0: s = nullptr; break;
    case 1: b = nullptr; break;
    case 2: sp = nullptr; break;
    case 3: r.width = 0; break;
    case 4: r.height = -int32_t(h); break;
    // One byte short of a row. For wider elements it is misaligned too, but the length is tested
    // first, so the expected status is the bad step.
    case 5: ss = int32_t(w * px) - 1; break;
    // A negative step is less than any row length, so it falls under the same refusal as a short
    // one.
    case 6: ds = -ds; break;
    case 7: ss += eb > 1 && ss % eb == 0 ? 1 : 0; break;  // misaligned, never past the rows
    case 8: v = noValue ? nullptr : v; break;
    default: break;
    }
    // The status the checks give, in their order.
    const uint32_t ub = uint32_t(border);
    const int kind = border & 0xF;
    StatusCode want = StatusOk;
    // Computed from r and not from roi, as one of the cases above may have changed the width.
    const int64_t row = int64_t(r.width) * px;
    if (!s || !d || !sp || !b || (c > 1 && kind == 6 && !v))
        want = StatusNullPointer;
    else if (r.width < 1 || r.height < 1)
        want = StatusBadSize;
    else if (ss < row || ds < row)
        want = StatusBadStep;
    else if (eb > 1 && (ss % eb != 0 || ds % eb != 0))
        want = StatusStepNotMultiple;
    else {
        // Merging the high flags of the 8u dilation leaves the kind as it
        // is. The compound members accept any word with all four side flags
        // (their first pass may still refuse it); only the opening and
        // closing work in place (their first pass writes the work buffer),
        // and the top-hat and black-hat refuse one image as both before
        // that first pass.
        const bool known = kind == 1 || kind == 3 || kind == 5 || kind == 6;
        // The test for a single pass: no bits above the high side flags, and either a known kind
        // or exactly 0xF0.
        const bool passOk = ub <= 0xFFF && (ub == 0xF0 || known);
        // Wider than passOk. The word 0xF2 has an unknown kind but all four flags, so it passes
        // here and fails there. With a one-element mask run in place, the top-hat then reports the
        // in-place refusal, while the opening reports the bad border.
        const bool compoundOk = ub <= 0xFFF && (known || (ub & 0xF0) == 0xF0);
        // The gradient is stricter: it takes no high flags and no kind 5, and the border is judged
        // before the in-place test.
        if (op == kGradient)
            want = ub > 0xFF || (ub != 0xF0 && kind != 1 && kind != 3 && kind != 6) ? StatusBadBorderType
                   : inPlace                                                        ? StatusInplaceNotSupported
                                                                                    : StatusOk;
        else if (op == kDilate || op == kErode)
            want = !passOk ? StatusBadBorderType : inPlace ? StatusInplaceNotSupported : StatusOk;
        else if (!compoundOk)
            want = StatusBadBorderType;
        else if (inPlace && (op == kTophat || op == kBlackhat))
            want = StatusInplaceNotSupported;
        else if (!passOk)
            want = StatusBadBorderType;
    }

    const StatusCode st = e.op[op](s, ss, d, ds, r, border, v, sp, b);
    // Guards are examined before the status, so an overrun is caught on refused calls as well.
    spec.checkGuards();
    buf.checkGuards();
    val.checkGuards();
    if (st != want)
        abort();
    if (st != StatusOk) {
        // After a refusal both images must be unchanged, including the one not used as
        // destination.
        is->check(false);
        id->check(false);
        return 0;
    }
    // Exactly one image may have changed: the source when run in place, the destination otherwise.
    is->check(inPlace);
    id->check(!inPlace);
    // Compound results are not recomputed here; for them the status, guards and untouched memory
    // are the whole check. An in-place call that got this far is an opening or a closing, since
    // the rest refuse it.
    if (adv || inPlace)
        return 0;
    // The reference gets the sides actually in memory. For a dilation, 0x316 is passed as 0x36;
    // for an operation that does not merge, it becomes 0x16.
    const int32_t word = ub == 0xF0 ? 0xF0 : int32_t(sides) | kind;
    const std::vector<T> want2 = zylfuzz::flatReference(src, m, w, h, mask, mw, mh, op == kDilate, word, value.data());
    // Row by row, because the destination has padding and the reference does not. The compare is
    // by bytes, so for floats even the sign of a zero counts.
    for (int64_t y = 0; y < h; ++y)
        if (std::memcmp(id->at(0, y), &want2[size_t(y * w * c)], size_t(w * px)) != 0)
            abort();
    return 0;
}

// Gray-scale dilation and erosion: values, anchor and the object's region
// from the input; the call's region at most that one (or, now and then,
// past it, which must be refused).
template <class T, class V>
int runGray(Reader& in)
{
    // V is int32_t for 8u and float for 32f. Both branches of a plain conditional must compile for
    // either type, which is why the pointers are cast below although one branch runs.
    const bool is8u = std::is_same_v<T, uint8_t>;
    const uint32_t shape = in.take(1), opts = in.take(1);
    const int64_t mw = 1 + (shape & 7), mh = 1 + (shape >> 3 & 7);
    const int64_t w = 1 + in.take(1) % 24, h = 1 + in.take(1) % 10;
    // The range goes one past the mask on both ends: mw = 3 gives -1 to 3, of which 0 to 2 are
    // valid.
    const int32_t ax = int32_t(in.take(1) % uint32_t(mw + 2)) - 1, ay = int32_t(in.take(1) % uint32_t(mh + 2)) - 1;
    std::vector<V> values(size_t(mw * mh));
    for (V& v : values) {
        // Bit 7 of opts chooses full 32-bit values, which can overflow the sum with a pixel;
        // otherwise they stay within -128 to 127.
        if constexpr (is8u)
            v = (opts & 0x80) ? V(int32_t(in.take(4))) : V(int8_t(in.take(1)));
        else
            v = zylfuzz::niceFloat(in);
    }
    Guarded vals(values.size() * sizeof(V));
    std::memcpy(vals.data(), values.data(), vals.size());
    // The object may be built for up to three columns and one row more than the image: opts 6 adds
    // two columns and one row.
    const RoiSize objRoi{int32_t(w + (opts & 3)), int32_t(h + (opts >> 2 & 1))};
    const RoiSize msize{int32_t(mw), int32_t(mh)};
    const V* pv = reinterpret_cast<const V*>(vals.data());
    int32_t size = -1;
    const StatusCode gs = is8u ? zyliMorphGrayGetSize_8u_C1R(objRoi, reinterpret_cast<const int32_t*>(pv), msize, &size)
                               : zyliMorphGrayGetSize_32f_C1R(objRoi, reinterpret_cast<const float*>(pv), msize, &size);
    // The size is a fixed 32 bytes plus four for each mask cell, whatever the region: a 3 x 2 mask
    // needs 56.
    if (gs != StatusOk || size != 32 + 4 * mw * mh)
        abort();
    Guarded spec(size_t(size), (opts >> 3 & 7) * 4);
    const ImagePoint anchor{ax, ay};
    MorphGraySpec* sp = reinterpret_cast<MorphGraySpec*>(spec.data());
    const StatusCode is = is8u ? zyliMorphGrayInit_8u_C1R(sp, objRoi, reinterpret_cast<const int32_t*>(pv), msize, anchor)
                               : zyliMorphGrayInit_32f_C1R(sp, objRoi, reinterpret_cast<const float*>(pv), msize, anchor);
    spec.checkGuards();
    vals.checkGuards();
    const bool anchorIn = ax >= 0 && ax < mw && ay >= 0 && ay < mh;
    // A bad anchor is the builder's only expected refusal here. The run ends there because no
    // usable object exists.
    if (!anchorIn) {
        if (is != StatusBadAnchor)
            abort();
        return 0;
    }
    if (is != StatusOk)
        abort();
    Plane<T> src(w, h, 1), before(w, h, 1);
    zylfuzz::fillPlane(src, in, false);
    zylfuzz::fillPlane(before, in, false);
    // Bits 0 to 3 of pads set the two paddings and bit 7 picks dilation or erosion.
    const uint32_t pads = in.take(1), hostile = in.take(1);
    const int64_t eb = int64_t(sizeof(T));
    auto isrc = zylfuzz::imageOf(src, int64_t(pads & 3) * eb);
    auto idst = zylfuzz::imageOf(before, int64_t(pads >> 2 & 3) * eb);
    RoiSize r{int32_t(w), int32_t(h)};
    int32_t border = 1, ss = int32_t(isrc->step()), ds = int32_t(idst->step());
    switch ((hostile & 0xF0) == 0xF0 ? hostile & 0xF : 15) {
    // Any word can come out, including 1, which is then expected to work.
    case 0: border = int32_t(in.take(4)); break;
    // The accepted kind with a side flag added. Unlike the flat operations, these take no
    // in-memory sides.
    case 1: border = 0x11; break;
    // Measured from the object's region, so it is too wide whatever slack the object was given.
    case 2: r.width = objRoi.width + 1; break;
    case 3: r.height = objRoi.height + 1; break;
    case 4: ss = int32_t(w * eb) - 1; break;
    case 5: r.height = 0; break;
    // Two bytes more break the alignment of a float row; for 8u there is nothing to misalign, so
    // the step stays.
    case 6: ds += eb > 1 ? 2 : 0; break;
    default: break;
    }
    // The order decides which status wins. If the object is 10 wide and the steps are 10 bytes, a
    // width of 11 is refused as a bad step before the object's limit is looked at; with longer
    // steps it is a bad size.
    StatusCode want = StatusOk;
    if (r.width < 1 || r.height < 1)
        want = StatusBadSize;
    else if (ss < r.width * eb || ds < r.width * eb)
        want = StatusBadStep;
    else if (eb > 1 && (ss % eb != 0 || ds % eb != 0))
        want = StatusStepNotMultiple;
    else if (border != 1)
        want = StatusBadArgument;
    else if (r.width > objRoi.width || r.height > objRoi.height)
        want = StatusBadSize;
    const bool dilate = pads & 0x80;
    StatusCode st;
    if constexpr (is8u)
        st = dilate ? zyliGrayDilateBorder_8u_C1R(reinterpret_cast<const uint8_t*>(isrc->origin()), ss,
                                                  reinterpret_cast<uint8_t*>(idst->origin()), ds, r, border, sp)
                    : zyliGrayErodeBorder_8u_C1R(reinterpret_cast<const uint8_t*>(isrc->origin()), ss,
                                                 reinterpret_cast<uint8_t*>(idst->origin()), ds, r, border, sp);
    else
        st = dilate ? zyliGrayDilateBorder_32f_C1R(reinterpret_cast<const float*>(isrc->origin()), ss,
                                                   reinterpret_cast<float*>(idst->origin()), ds, r, border, sp)
                    : zyliGrayErodeBorder_32f_C1R(reinterpret_cast<const float*>(isrc->origin()), ss,
                                                  reinterpret_cast<float*>(idst->origin()), ds, r, border, sp);
    spec.checkGuards();
    isrc->check(false);
    if (st != want)
        abort();
    idst->check(st == StatusOk);
    if (st != StatusOk || r.width > w || r.height > h)
        return 0;
    // The direct rule: every cell, the replicated edge, source plus value.
    for (int64_t y = 0; y < h; ++y)
        for (int64_t x = 0; x < w; ++x) {
            // The start value is the neutral end of the range. For 8u it already bounds one side:
            // a dilation cannot fall below 0, nor an erosion rise above 255.
            double run = is8u ? (dilate ? 0.0 : 255.0) : (dilate ? -FLT_MAX : FLT_MAX);
            for (int64_t i = 0; i < mh; ++i)
                for (int64_t j = 0; j < mw; ++j) {
                    // Coordinates outside the image are moved to the nearest edge pixel: at y = 0
                    // with ay = 1, the first mask row reads row 0 instead of -1. The mask is not
                    // mirrored for either operation.
                    const int64_t ry = std::clamp<int64_t>(y + i - ay, 0, h - 1);
                    const int64_t rx = std::clamp<int64_t>(x + j - ax, 0, w - 1);
                    double s;
                    // The 8u sum is formed in unsigned arithmetic and turned back to signed, so it
                    // wraps instead of overflowing: 1 plus 2147483647 counts as -2147483648. The
                    // float sum is rounded to float before it is compared.
                    if constexpr (is8u)
                        s = double(int32_t(uint32_t(src.at(rx, ry)) + uint32_t(values[size_t(i * mw + j)])));
                    else
                        s = double(float(src.at(rx, ry) + values[size_t(i * mw + j)]));
                    // Both operations add the value; erosion differs only in taking the minimum.
                    run = dilate ? std::max(run, s) : std::min(run, s);
                }
            T want1;
            // Saturation comes last, after the extreme is found: 200 plus 100 gives 300 and is
            // stored as 255.
            if constexpr (is8u)
                want1 = T(std::clamp(run, 0.0, 255.0));
            else
                want1 = T(run);
            // Copied out as bytes and compared as a number, so unlike the flat check, zeros of
            // either sign are equal.
            T got;
            std::memcpy(&got, idst->at(x, y), sizeof(T));
            if (got != want1)
                abort();
        }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    // Two numbers past the table stand for the gray-scale runs. With eight rows, a first byte of
    // 18 leaves 8 and selects the 8u one.
    const uint32_t pick = in.take(1) % (kEntryCount + 2);
    if (pick == kEntryCount)
        return runGray<uint8_t, int32_t>(in);
    if (pick == kEntryCount + 1)
        return runGray<float, float>(in);
    const Entry& e = kEntries[pick];
    // Keeps T in step with the casts inside the row's wrappers; a new type number needs its own
    // case, or it would be run as float.
    switch (e.type) {
    case 0: return runFlatAdv<uint8_t>(e, in);
    case 1: return runFlatAdv<uint16_t>(e, in);
    case 2: return runFlatAdv<int16_t>(e, in);
    default: return runFlatAdv<float>(e, in);
    }
}
