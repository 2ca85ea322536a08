// The border handling of flat dilation and erosion: only the pixels beyond
// the region that the mask reaches are built (edge strips of about 3 ry rows
// or 3 rx columns, or the whole bordered image when the mask is as wide or
// as high as the region), with the image library's border copies; the
// interior is computed straight from the caller's image.
#include "vision/morph/morph.h"

#include "zylimage.h"

namespace {

// Slots by operation, type (0 8u, 1 16s, 2 16u, 3 32f) and layout (0 one
// channel, 1 four, 2 three); the 16-bit types come with one channel.
constexpr MorphSlot kSlots[2][4][3] = {
    {{ownMorphDriver<uint8_t, 1, true>, ownMorphDriver<uint8_t, 4, true>, ownMorphDriver<uint8_t, 3, true>},
     {ownMorphDriver<int16_t, 1, true>, nullptr, nullptr},
     {ownMorphDriver<uint16_t, 1, true>, nullptr, nullptr},
     {ownMorphDriver<float, 1, true>, ownMorphDriver<float, 4, true>, ownMorphDriver<float, 3, true>}},
    {{ownMorphDriver<uint8_t, 1, false>, ownMorphDriver<uint8_t, 4, false>, ownMorphDriver<uint8_t, 3, false>},
     {ownMorphDriver<int16_t, 1, false>, nullptr, nullptr},
     {ownMorphDriver<uint16_t, 1, false>, nullptr, nullptr},
     {ownMorphDriver<float, 1, false>, ownMorphDriver<float, 4, false>, ownMorphDriver<float, 3, false>}},
};

// The same for the full integer rectangles with the border inside the
// passes (none for floats).
constexpr MorphSidesSlot kSides[2][4][3] = {
    {{ownMorphSidesDriver<uint8_t, 1, true>, ownMorphSidesDriver<uint8_t, 4, true>,
      ownMorphSidesDriver<uint8_t, 3, true>},
     {ownMorphSidesDriver<int16_t, 1, true>, nullptr, nullptr},
     {ownMorphSidesDriver<uint16_t, 1, true>, nullptr, nullptr},
     {nullptr, nullptr, nullptr}},
    {{ownMorphSidesDriver<uint8_t, 1, false>, ownMorphSidesDriver<uint8_t, 4, false>,
      ownMorphSidesDriver<uint8_t, 3, false>},
     {ownMorphSidesDriver<int16_t, 1, false>, nullptr, nullptr},
     {ownMorphSidesDriver<uint16_t, 1, false>, nullptr, nullptr},
     {nullptr, nullptr, nullptr}},
};

StatusCode plainCopy(int64_t es, int32_t ch, const void* s, int32_t ss, void* d, int32_t ds, RoiSize r)
{
    if (es == 1) {
        if (ch == 1)
            return zyliCopy_8u_C1R(static_cast<const uint8_t*>(s), ss, static_cast<uint8_t*>(d), ds, r);
        if (ch == 3)
            return zyliCopy_8u_C3R(static_cast<const uint8_t*>(s), ss, static_cast<uint8_t*>(d), ds, r);
        // A four-byte pixel moves as one 32-bit element.
        return zyliCopy_32s_C1R(static_cast<const int32_t*>(s), ss, static_cast<int32_t*>(d), ds, r);
    }
    if (es == 2)
        return zyliCopy_16s_C1R(static_cast<const int16_t*>(s), ss, static_cast<int16_t*>(d), ds, r);
    const auto* fs = static_cast<const float*>(s);
    auto* fd = static_cast<float*>(d);
    if (ch == 1)
        return zyliCopy_32f_C1R(fs, ss, fd, ds, r);
    if (ch == 3)
        return zyliCopy_32f_C3R(fs, ss, fd, ds, r);
    return zyliCopy_32f_C4R(fs, ss, fd, ds, r);
}

// The border copy of a kind for a pixel layout; floats move as 32-bit
// patterns.
void borderCopy(int32_t kind, int64_t es, int32_t ch, const uint8_t* s, int64_t ss, RoiSize sr, uint8_t* d,
                int64_t ds, RoiSize dr, int64_t top, int64_t left, const void* value)
{
    const int32_t s32 = int32_t(ss), d32 = int32_t(ds), t = int32_t(top), l = int32_t(left);
    if (es == 1) {
        const uint8_t* v = static_cast<const uint8_t*>(value);
        switch (kind * 8 + ch) {
        case 8 + 1: zyliCopyReplicateBorder_8u_C1R(s, s32, sr, d, d32, dr, t, l); break;
        case 8 + 3: zyliCopyReplicateBorder_8u_C3R(s, s32, sr, d, d32, dr, t, l); break;
        case 8 + 4: zyliCopyReplicateBorder_8u_C4R(s, s32, sr, d, d32, dr, t, l); break;
        case 24 + 1: zyliCopyMirrorBorder_8u_C1R(s, s32, sr, d, d32, dr, t, l); break;
        case 24 + 3: zyliCopyMirrorBorder_8u_C3R(s, s32, sr, d, d32, dr, t, l); break;
        case 24 + 4: zyliCopyMirrorBorder_8u_C4R(s, s32, sr, d, d32, dr, t, l); break;
        case 48 + 1: zyliCopyConstBorder_8u_C1R(s, s32, sr, d, d32, dr, t, l, v[0]); break;
        case 48 + 3: zyliCopyConstBorder_8u_C3R(s, s32, sr, d, d32, dr, t, l, v); break;
        case 48 + 4: zyliCopyConstBorder_8u_C4R(s, s32, sr, d, d32, dr, t, l, v); break;
        default: break;
        }
        return;
    }
    if (es == 2) {
        // Signed data move as 16-bit patterns.
        const auto* sh = reinterpret_cast<const uint16_t*>(s);
        auto* dh = reinterpret_cast<uint16_t*>(d);
        switch (kind) {
        case 1: zyliCopyReplicateBorder_16u_C1R(sh, s32, sr, dh, d32, dr, t, l); break;
        case 3: zyliCopyMirrorBorder_16u_C1R(sh, s32, sr, dh, d32, dr, t, l); break;
        case 6: zyliCopyConstBorder_16u_C1R(sh, s32, sr, dh, d32, dr, t, l, *static_cast<const uint16_t*>(value)); break;
        default: break;
        }
        return;
    }
    const auto* si = reinterpret_cast<const int32_t*>(s);
    auto* di = reinterpret_cast<int32_t*>(d);
    const int32_t* v = static_cast<const int32_t*>(value);
    switch (kind * 8 + ch) {
    case 8 + 1: zyliCopyReplicateBorder_32s_C1R(si, s32, sr, di, d32, dr, t, l); break;
    case 8 + 3: zyliCopyReplicateBorder_32s_C3R(si, s32, sr, di, d32, dr, t, l); break;
    case 8 + 4: zyliCopyReplicateBorder_32s_C4R(si, s32, sr, di, d32, dr, t, l); break;
    case 24 + 1: zyliCopyMirrorBorder_32s_C1R(si, s32, sr, di, d32, dr, t, l); break;
    case 24 + 3: zyliCopyMirrorBorder_32s_C3R(si, s32, sr, di, d32, dr, t, l); break;
    case 24 + 4: zyliCopyMirrorBorder_32s_C4R(si, s32, sr, di, d32, dr, t, l); break;
    case 48 + 1: zyliCopyConstBorder_32s_C1R(si, s32, sr, di, d32, dr, t, l, v[0]); break;
    case 48 + 3: zyliCopyConstBorder_32s_C3R(si, s32, sr, di, d32, dr, t, l, v); break;
    case 48 + 4: zyliCopyConstBorder_32s_C4R(si, s32, sr, di, d32, dr, t, l, v); break;
    default: break;
    }
}

RoiSize sz(int64_t w, int64_t h)
{
    return RoiSize{int32_t(w), int32_t(h)};
}

} // namespace

StatusCode ownMorphBorderEngine(const void* pSrc, int32_t srcStep, void* pDst, int32_t dstStep, RoiSize roi,
                                RoiSize odd, int32_t borderWord, const void* pBorderValue, uint8_t* pBuffer,
                                int32_t dataType, int32_t channels, int32_t operation, const uint8_t* pMask,
                                const MorphBorderSpec* pSpec)
{
    const int64_t es = dataType == 13 ? 4 : dataType == 1 ? 1 : 2;
    const int32_t ch = channels;
    const int64_t px = es * ch;
    const int64_t W = roi.width, H = roi.height, mw = odd.width, mh = odd.height;
    const int64_t rx = (mw - 1) / 2, ry = (mh - 1) / 2;
    const int32_t flags = ownMorphReadSpec(pSpec).shapeFlags;
    if ((mw == 1 && mh == 1) || (flags & kMorphEmpty))
        return plainCopy(es, ch, pSrc, srcStep, pDst, dstStep, roi);
    const int type = dataType == 1 ? 0 : dataType == 7 ? 1 : dataType == 5 ? 2 : 3;
    const MorphSlot slot = kSlots[operation][type][ch == 1 ? 0 : ch == 4 ? 1 : 2];
    const uint8_t* mask = flags & kMorphFull ? nullptr : pMask;

    unsigned S = unsigned(borderWord) & 0xF0u;
    if (mw == 1)
        S |= 0xC0u;
    if (mh == 1)
        S |= 0x30u;
    uint8_t* const work = pBuffer + ((0 - reinterpret_cast<uintptr_t>(pBuffer)) & 31);
    uint8_t* const strip = work + ownMorphBorderKernelBufSize(roi, odd, dataType, ch);
    const auto run = [&](const uint8_t* s, int64_t ss, uint8_t* d, int64_t ds, int64_t w, int64_t h) {
        slot(s, ss, d, ds, sz(w, h), odd, mask, flags, work);
    };
    const uint8_t* s = static_cast<const uint8_t*>(pSrc);
    uint8_t* d = static_cast<uint8_t*>(pDst);
    if (S == 0xF0u) {
        run(s, srcStep, d, dstStep, W, H);
        return StatusOk;
    }
    const int32_t kind = borderWord & 0xF;
    if (!mask) {
        const MorphSidesSlot sides = kSides[operation][type][ch == 1 ? 0 : ch == 4 ? 1 : 2];
        if (sides && sides(s, srcStep, d, dstStep, roi, odd, int32_t(unsigned(kind) | S), pBorderValue, work))
            return StatusOk;
    }
    const bool memTop = S & 0x10u, memBottom = S & 0x20u, memLeft = S & 0x40u, memRight = S & 0x80u;
    const int64_t wl = memLeft ? rx : 0, wr = memRight ? rx : 0;

    if (mw >= W || mh >= H) {
        // The whole region with its border, widened by the sides in memory.
        const int64_t bw = W + 2 * rx, bh = H + 2 * ry, bstep = bw * px;
        const int64_t wt = memTop ? ry : 0, wb = memBottom ? ry : 0;
        borderCopy(kind, es, ch, s - wt * srcStep - wl * px, srcStep, sz(W + wl + wr, H + wt + wb), strip, bstep,
                   sz(bw, bh), ry - wt, rx - wl, pBorderValue);
        run(strip + ry * bstep + rx * px, bstep, d, dstStep, W, H);
        return StatusOk;
    }

    int64_t Wc = W, Hc = H;
    const int64_t hstep = (W + 2 * rx) * px, vstep = 3 * rx * px;
    if (!memTop) {
        borderCopy(kind, es, ch, s - wl * px, srcStep, sz(W + wl + wr, 2 * ry), strip, hstep, sz(W + 2 * rx, 3 * ry),
                   ry, rx - wl, pBorderValue);
        run(strip + ry * hstep + rx * px, hstep, d, dstStep, W, ry);
        s += ry * srcStep;
        d += ry * dstStep;
        Hc = H - ry;
    }
    if (!memBottom) {
        borderCopy(kind, es, ch, s + (Hc - 2 * ry) * srcStep - wl * px, srcStep, sz(W + wl + wr, 2 * ry), strip,
                   hstep, sz(W + 2 * rx, 3 * ry), 0, rx - wl, pBorderValue);
        run(strip + ry * hstep + rx * px, hstep, d + (Hc - ry) * dstStep, dstStep, W, ry);
        Hc -= ry;
    }
    if (!memLeft) {
        borderCopy(kind, es, ch, s - ry * srcStep, srcStep, sz(2 * rx, Hc + 2 * ry), strip, vstep,
                   sz(3 * rx, Hc + 2 * ry), 0, rx, pBorderValue);
        run(strip + ry * vstep + rx * px, vstep, d, dstStep, rx, Hc);
        s += rx * px;
        d += rx * px;
        Wc = W - rx;
    }
    if (!memRight) {
        borderCopy(kind, es, ch, s - ry * srcStep + (Wc - 2 * rx) * px, srcStep, sz(2 * rx, Hc + 2 * ry), strip,
                   vstep, sz(3 * rx, Hc + 2 * ry), 0, 0, pBorderValue);
        run(strip + ry * vstep + rx * px, vstep, d + (Wc - rx) * px, dstStep, rx, Hc);
        Wc -= rx;
    }
    run(s, srcStep, d, dstStep, Wc, Hc);
    return StatusOk;
}
