// Bit-image morphology: dilation, erosion, opening, closing, top-hat,
// black-hat and gradient of bit-packed images with any mask (even sizes,
// empty, wider or taller than the region), bit offsets (into later bytes),
// border word (the accepted kinds with any in-memory sides, 0xF0, or any
// other word) and value, steps, in place or not. Objects and work buffers
// are exactly the sizes reported and every buffer is guarded (guarded.h);
// the source holds exactly the rows and the bits the flagged sides expose;
// nothing is written but the region's bits of the destination, and nothing
// at all on a refused call. Dilation and erosion are checked against a
// direct evaluation of the bordered image.
// fuzz-links: vision/morph image/border image/move signal/memory signal/vector
#include "zylvision.h"

#include "frame/guarded.h"
#include "frame/vision_bits.h"
#include "frame/vision_morph_ref.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using zylfuzz::Guarded;
using zylfuzz::Reader;
using zylfuzz::Bits;

enum Operation { kDilate, kErode, kOpen, kClose, kTophat, kBlackhat, kGradient, kOps };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    const uint32_t shape = in.take(1), opts = in.take(1), hostile = in.take(1);
    const int op = int(in.take(1) % kOps);
    const bool adv = op >= kOpen;
    int64_t mw, mh, w, h;
    if ((shape & 0xC0) == 0xC0) {
        // Masks so wide that a bordered row passes the block row step.
        mw = 100 + (shape & 0x3F) * 2, mh = 1 + (in.take(1) & 3), w = 1 + (in.take(1) & 15), h = 1 + (in.take(1) & 7);
    } else if (shape & 0x80) {
        // Masks wider or taller than the region.
        mw = 1 + (shape & 0x1F), mh = 1 + (in.take(1) & 7), w = 1 + (in.take(1) & 7), h = 1 + (shape >> 5 & 1);
    } else {
        mw = 1 + (shape & 7), mh = 1 + (shape >> 3 & 7), w = 1 + in.take(1) % 70, h = 1 + in.take(1) % 12;
    }
    std::vector<uint8_t> mask(size_t(mw * mh));
    const uint32_t mk = in.take(1);
    for (uint8_t& m : mask)
        m = mk % 4 == 0 ? 1 : mk % 4 == 1 ? 0 : uint8_t(in.take(1) & (mk & 0x80 ? 0xFF : 1));
    static constexpr int32_t kKinds[4] = {1, 5, 6, 3};
    int32_t border = zylfuzz::takeBorder(in, kKinds);
    const uint8_t value = uint8_t(in.take(1));
    const RoiSize roi{int32_t(w), int32_t(h)}, msize{int32_t(mw), int32_t(mh)};

    // The object and buffer serve regions up to the width they were made
    // for (the compound buffer also up to the height): now and then they
    // are made for a larger one.
    const int64_t initW = w + in.take(1) % 40 * ((opts & 0x20) != 0);
    const int64_t initH = (adv ? h : 1) + in.take(1) % 16 * ((opts & 0x20) != 0);
    const RoiSize initRoi = (opts & 0x20) ? RoiSize{int32_t(initW), int32_t(initH)} : roi;
    int32_t specSize = -1, bufSize = -1;
    const StatusCode gs = adv ? zyliMorphAdvGetSize_1u_C1R(initRoi, msize, &specSize, &bufSize)
                              : zyliMorphologyBorderGetSize_1u_C1R(initRoi, msize, &specSize, &bufSize);
    if (gs != StatusOk || specSize <= 0 || bufSize <= 0)
        abort();
    if ((hostile & 0xF0) == 0xE0) {
        // Bad sizes and null pointers are refused and nothing is written.
        Guarded sizes(8), obj(256), scratch(64);
        int32_t* ps = reinterpret_cast<int32_t*>(sizes.data());
        const std::vector<uint8_t> sb(sizes.data(), sizes.data() + 8), ob(obj.data(), obj.data() + obj.size());
        const RoiSize bad{0, int32_t(h)};
        StatusCode a, b;
        if (hostile & 1) {
            a = adv ? zyliMorphAdvGetSize_1u_C1R(roi, bad, ps, ps + 1) : zyliMorphologyBorderGetSize_1u_C1R(bad, msize, ps, ps + 1);
            b = adv ? zyliMorphAdvInit_1u_C1R(bad, mask.data(), msize, reinterpret_cast<MorphAdvSpec*>(obj.data()), scratch.data())
                    : zyliMorphologyBorderInit_1u_C1R(roi, mask.data(), bad, reinterpret_cast<MorphBorderSpec_1u*>(obj.data()),
                                                      scratch.data());
        } else {
            a = adv ? zyliMorphAdvGetSize_1u_C1R(roi, msize, nullptr, ps) : zyliMorphologyBorderGetSize_1u_C1R(roi, msize, ps, nullptr);
            b = adv ? zyliMorphAdvInit_1u_C1R(roi, nullptr, msize, reinterpret_cast<MorphAdvSpec*>(obj.data()), scratch.data())
                    : zyliMorphologyBorderInit_1u_C1R(roi, mask.data(), msize, nullptr, scratch.data());
        }
        sizes.checkGuards();
        obj.checkGuards();
        scratch.checkGuards();
        const StatusCode want = (hostile & 1) ? StatusBadSize : StatusNullPointer;
        if (a != want || b != want || std::memcmp(sizes.data(), sb.data(), 8) != 0 ||
            std::memcmp(obj.data(), ob.data(), obj.size()) != 0)
            abort();
        return 0;
    }
    Guarded spec(size_t(specSize), (opts & 7) * 8), buf(size_t(bufSize), (opts >> 3 & 7) * 8);
    Guarded maskMem(mask.size());
    std::memcpy(maskMem.data(), mask.data(), mask.size());
    const StatusCode is = adv ? zyliMorphAdvInit_1u_C1R(initRoi, maskMem.data(), msize,
                                                        reinterpret_cast<MorphAdvSpec*>(spec.data()), buf.data())
                              : zyliMorphologyBorderInit_1u_C1R(initRoi, maskMem.data(), msize,
                                                                reinterpret_cast<MorphBorderSpec_1u*>(spec.data()),
                                                                buf.data());
    spec.checkGuards();
    buf.checkGuards();
    maskMem.checkGuards();
    if (is != StatusOk)
        abort();
    if (adv && (opts & 0x40))
        zylfuzz::checkSetMode(in, opts, zyliMorphSetMode, spec);

    // The margins the first pass may read: the anchor's reach on each
    // flagged side (0xF0 all four).
    const int64_t ax = (mw - 1) / 2, ay = (mh - 1) / 2, rc = mw - 1 - ax, br = mh - 1 - ay;
    const uint32_t sides = uint32_t(border) & 0xF0;
    const int64_t mt = sides & 0x10 ? ay : 0, mb = sides & 0x20 ? br : 0, ml = sides & 0x40 ? ax : 0,
                  mr = sides & 0x80 ? rc : 0;
    // Bit offsets: past the left margin, now and then into later bytes.
    const uint32_t offs = in.take(1);
    const int64_t sbit = ml + (offs & 0x0F), dbit = (offs >> 4) * 3;
    const uint32_t pads = in.take(1);
    const int64_t sBytes = (sbit + w + mr + 7) / 8, dBytes = (dbit + w + 7) / 8;
    Bits src(mt + h + mb, sBytes + (pads & 3), sBytes, mt, sbit, w, in);
    Bits dst(h, dBytes + (pads >> 2 & 3), dBytes, 0, dbit, w, in);
    const bool inPlace = (pads & 0xF0) == 0xF0 && mt == 0 && mb == 0;

    const uint8_t* s = src.origin();
    uint8_t* d = inPlace ? src.origin() : dst.origin();
    int32_t ss = int32_t(src.step), ds = inPlace ? ss : int32_t(dst.step);
    int32_t so = int32_t(sbit), dof = inPlace ? so : int32_t(dbit);
    RoiSize r = roi;
    uint8_t* b = buf.data();
    const void* sp = spec.data();
    switch ((hostile & 0xF0) == 0xF0 ? hostile & 0x0F : 15) {
    case 0: s = nullptr; break;
    case 1: b = nullptr; break;
    case 2: sp = nullptr; break;
    case 3: r.width = 0; break;
    case 4: r.height = -1; break;
    case 5: so = -1 - int32_t(offs & 7); break;
    case 6: dof = -8; break;
    case 7: ss = int32_t((w + 7) / 8) - 1; break;
    case 8: ds = -ds; break;
    case 9: so = -1, ds = 0; break;
    default: break;
    }
    const uint32_t ub = uint32_t(border);
    const int kind = border & 0xF;
    const bool badOffset = so < 0 || dof < 0;
    const bool badSize = r.width < 1 || r.height < 1;
    const int64_t rowBytes = (int64_t(r.width) + 7) / 8;
    const bool badStep = ss < rowBytes || ds < rowBytes;
    // The closing (and the black-hat, which runs it) tests the bit offsets
    // after the steps; every other member with the region.
    const bool lateOffsets = op == kClose || op == kBlackhat;
    StatusCode want = StatusOk;
    if (!s || !d || !sp || !b)
        want = StatusNullPointer;
    else if (lateOffsets ? badSize : badSize || badOffset)
        want = StatusBadSize;
    else if (badStep)
        want = StatusBadStep;
    else if (lateOffsets && badOffset)
        want = StatusBadSize;
    else {
        // The compound members accept any word with all four side flags
        // (its first pass may still refuse it), but not kind 3; the top-hat
        // and black-hat refuse one image as both before that first pass.
        const bool passOk = ub <= 0xFFF && (ub == 0xF0 || kind == 1 || kind == 5 || kind == 6);
        const bool known = kind == 1 || kind == 3 || kind == 5 || kind == 6;
        const bool compoundOk = ub <= 0xFFF && (known ? kind != 3 : (ub & 0xF0) == 0xF0);
        if (op == kGradient)
            want = ub > 0xFF || (ub != 0xF0 && kind != 1 && kind != 6) ? StatusBadBorderType
                   : inPlace                                           ? StatusInplaceNotSupported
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

    StatusCode st;
    const auto* fs = static_cast<const MorphBorderSpec_1u*>(sp);
    const auto* as = static_cast<const MorphAdvSpec*>(sp);
    switch (op) {
    case kDilate: st = zyliDilateBorder_1u_C1R(s, ss, so, d, ds, dof, r, border, value, fs, b); break;
    case kErode: st = zyliErodeBorder_1u_C1R(s, ss, so, d, ds, dof, r, border, value, fs, b); break;
    case kOpen: st = zyliMorphOpenBorder_1u_C1R(s, ss, so, d, ds, dof, r, border, value, as, b); break;
    case kClose: st = zyliMorphCloseBorder_1u_C1R(s, ss, so, d, ds, dof, r, border, value, as, b); break;
    case kTophat: st = zyliMorphTophatBorder_1u_C1R(s, ss, so, d, ds, dof, r, border, value, as, b); break;
    case kBlackhat: st = zyliMorphBlackhatBorder_1u_C1R(s, ss, so, d, ds, dof, r, border, value, as, b); break;
    default: st = zyliMorphGradientBorder_1u_C1R(s, ss, so, d, ds, dof, r, border, value, as, b); break;
    }
    spec.checkGuards();
    buf.checkGuards();
    if (st != want)
        abort();
    src.check(st == StatusOk && inPlace, h);
    dst.check(st == StatusOk && !inPlace, h);
    if (st != StatusOk || adv || inPlace)
        return 0;

    // The bordered image: the region, memory on the flagged sides, the edge
    // (kind 1) or the constant (kind 6; kind 5 the operation's neutral
    // pixel) elsewhere, rows beyond a built side repeating the edge row.
    const bool dil = op == kDilate;
    const bool all = ub == 0xF0;
    const int c = kind == 5 ? (dil ? 0 : 1) : value != 0;
    const bool repl = kind == 1;
    const auto P = [&](int64_t x, int64_t y) -> int {
        const bool up = y < 0, down = y >= h;
        if ((up && !(all || (sides & 0x10))) || (down && !(all || (sides & 0x20)))) {
            if (!repl)
                return c;
            y = up ? 0 : h - 1;
        }
        if (x < 0 && !(all || (sides & 0x40)))
            return repl ? src.get(0, y) : c;
        if (x >= w && !(all || (sides & 0x80)))
            return repl ? src.get(w - 1, y) : c;
        return src.get(x, y);
    };
    bool anySet = false;
    for (uint8_t m : mask)
        anySet = anySet || m;
    for (int64_t y = 0; y < h; ++y)
        for (int64_t x = 0; x < w; ++x) {
            int want1;
            if (!anySet) {
                want1 = src.get(x, y);
            } else {
                want1 = dil ? 0 : 1;
                for (int64_t i = 0; i < mh; ++i)
                    for (int64_t j = 0; j < mw; ++j)
                        if (mask[size_t(i * mw + j)]) {
                            const int p = P(x - ax + j, y - ay + i);
                            want1 = dil ? (want1 | p) : (want1 & p);
                        }
            }
            if (dst.now(x, y) != want1)
                abort();
        }
    return 0;
}
