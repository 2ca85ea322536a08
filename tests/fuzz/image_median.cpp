// The median filters: with border on every type and layout (AC4 keeps the
// alpha), any odd or even mask from 1x1 to far larger than the region (the
// histogram, network, sorting and volume roads), any border word and value
// (or none); the colour, cross and weighted-centre medians; the float and
// double medians with any anchor; the median of three planes. Work buffers
// are exactly what the size queries report, sources hold exactly the pixels
// the windows reach beyond the region (in-memory sides, the surround of the
// filters without border), and every buffer is guarded (guarded.h): only the
// destination region changes, nothing on a refused call. Each written value
// is checked against the median of its window (the colour median: one of the
// window's colours).
// fuzz-links: image/median image/move volume/filter signal/vector signal/memory
#include "zylimage.h"

#include "frame/guarded.h"
#include "frame/values.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

namespace {

using zylfuzz::borderWord;
using zylfuzz::Guarded;
using zylfuzz::Image;
using zylfuzz::Margins;
using zylfuzz::Reader;

template <class T>
using BorderOne = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, RoiSize, BorderKind, T, uint8_t*);
template <class T>
using BorderMany = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, RoiSize, BorderKind, const T*, uint8_t*);
template <class T>
using Fixed = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, MaskSizeCode);

template <class T>
struct BorderForms {
    int32_t dataType;
    BorderOne<T> c1;
    BorderMany<T> many[3]; // C3, C4, AC4
};
const BorderForms<uint8_t> kBorder8u{1, zyliFilterMedianBorder_8u_C1R,
                                     {zyliFilterMedianBorder_8u_C3R, zyliFilterMedianBorder_8u_C4R,
                                      zyliFilterMedianBorder_8u_AC4R}};
const BorderForms<uint16_t> kBorder16u{5, zyliFilterMedianBorder_16u_C1R,
                                       {zyliFilterMedianBorder_16u_C3R, zyliFilterMedianBorder_16u_C4R,
                                        zyliFilterMedianBorder_16u_AC4R}};
const BorderForms<int16_t> kBorder16s{7, zyliFilterMedianBorder_16s_C1R,
                                      {zyliFilterMedianBorder_16s_C3R, zyliFilterMedianBorder_16s_C4R,
                                       zyliFilterMedianBorder_16s_AC4R}};
const BorderForms<float> kBorder32f{13, zyliFilterMedianBorder_32f_C1R, {}};

// Colour medians (C3, AC4) and cross medians (C1, C3, AC4).
const Fixed<uint8_t> kColor8u[2] = {zyliFilterMedianColor_8u_C3R, zyliFilterMedianColor_8u_AC4R};
const Fixed<int16_t> kColor16s[2] = {zyliFilterMedianColor_16s_C3R, zyliFilterMedianColor_16s_AC4R};
const Fixed<float> kColor32f[2] = {zyliFilterMedianColor_32f_C3R, zyliFilterMedianColor_32f_AC4R};
const Fixed<uint8_t> kCross8u[3] = {zyliFilterMedianCross_8u_C1R, zyliFilterMedianCross_8u_C3R,
                                    zyliFilterMedianCross_8u_AC4R};
const Fixed<uint16_t> kCross16u[3] = {zyliFilterMedianCross_16u_C1R, zyliFilterMedianCross_16u_C3R,
                                      zyliFilterMedianCross_16u_AC4R};
const Fixed<int16_t> kCross16s[3] = {zyliFilterMedianCross_16s_C1R, zyliFilterMedianCross_16s_C3R,
                                     zyliFilterMedianCross_16s_AC4R};

constexpr int32_t kWords[16] = {1, 6, 0xF0, 0x11, 0x26, 0x41, 0x86, 0xF1, 0xF6, 0x36, 0xC1, 0x3, 0x13, 0x96, 0x61, 0x21};


// A mask side: mostly odd and small, now and then even, zero, or long (the
// histogram kernels of long masks, the volume road of 15).
int32_t maskSide(Reader& in)
{
    const uint32_t v = in.take(1);
    if (v < 0xE0)
        return int32_t(1 + 2 * (v % 5));
    static constexpr int32_t kOdd[16] = {0, 2, 4, 6, 11, 13, 15, 17, 21, 31, 33, 63, 255, 257, 259, -1};
    return kOdd[v & 15];
}

template <class T>
T element(const uint8_t* p, int c)
{
    T v;
    std::memcpy(&v, p + size_t(c) * sizeof(T), sizeof v);
    return v;
}

template <class T>
bool isNan(T v)
{
    return v != v;
}

// The middle of n values (n odd), false for a NaN among them.
template <class T>
bool middle(std::vector<T>& v, T& out)
{
    for (const T& x : v)
        if (isNan(x))
            return false;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    out = v[v.size() / 2];
    return true;
}

template <class T>
int runBorder(const BorderForms<T>& fm, Reader& in)
{
    const uint32_t how = in.take(1);
    const int layout = fm.many[0] ? int(how & 3) : 0; // C1, C3, C4, AC4
    const bool nullValue = how >> 2 & 1, inPlace = how >> 3 & 1;
    const int C = layout == 0 ? 1 : layout == 1 ? 3 : 4, written = layout == 3 ? 3 : C;
    const RoiSize roi{int32_t(in.range(1, how >> 4 & 1 ? -1 : 1, 14)), int32_t(in.range(1, 1, 14))};
    RoiSize mask{maskSide(in), maskSide(in)};
    // A long side only with a short other side and region: the windows stay cheap to check.
    if (std::max(mask.width, mask.height) > 15 && int64_t(mask.width) * mask.height > 800)
        mask.height = std::min(mask.height, 1);
    const int32_t word = borderWord(in, kWords);
    T value[4];
    for (T& v : value) {
        const uint32_t b = in.take(int(sizeof(T)));
        std::memcpy(&v, &b, sizeof v);
    }
    Guarded valueMem(size_t(layout == 3 ? 3 : C) * sizeof(T));
    std::memcpy(valueMem.data(), value, valueMem.size());
    int32_t bufSize = -1;
    const StatusCode qs = zyliFilterMedianBorderGetBufferSize(roi, mask, fm.dataType, layout == 3 ? 4 : C, &bufSize);
    if (qs == StatusOk && (bufSize < 0 || bufSize > (1 << 22)))
        abort();
    const uint32_t pads = in.take(1);
    Guarded buf(qs == StatusOk ? size_t(bufSize) : 64, pads >> 6);

    const int64_t kx = mask.width > 0 ? (mask.width - 1) / 2 : 0, ky = mask.height > 0 ? (mask.height - 1) / 2 : 0;
    const uint32_t w = uint32_t(word), flags = w <= 0xFF ? (w & 0xF0) : 0;
    const Margins m{flags & 0x10 ? ky : 0, flags & 0x20 ? ky : 0, flags & 0x40 ? kx : 0, flags & 0x80 ? kx : 0};
    const int64_t px = C * int64_t(sizeof(T)), W = std::max(roi.width, 1), H = std::max(roi.height, 1);
    // A step that is not a whole element: the one-channel forms refuse it
    // (the others do not look at steps).
    const int64_t odd = (pads >> 4 & 1) && (layout == 0 || sizeof(T) == 1) ? 1 : 0;
    Image s(W, H, px, m, int64_t(pads & 3) * int64_t(sizeof(T)) + odd, false, 0, in);
    Image d(W, H, px, Margins{}, int64_t(pads >> 2 & 3) * int64_t(sizeof(T)), false, 0, in);
    // In place: the source is the destination (windows then read results).
    Image& out = inPlace ? s : d;
    const T* sp = reinterpret_cast<const T*>(s.origin());
    T* dp = reinterpret_cast<T*>(out.origin());
    const int32_t ss = int32_t(s.step()), ds = int32_t(out.step());
    std::vector<uint8_t> src;
    for (int64_t y = -m.top; y < H + m.bottom; ++y)
        src.insert(src.end(), s.at(-m.left, y), s.at(W + m.right, y));
    const StatusCode st = layout == 0 ? fm.c1(sp, ss, dp, ds, roi, mask, word, value[0], buf.data())
                                      : fm.many[layout - 1](sp, ss, dp, ds, roi, mask, word,
                                                            nullValue ? nullptr : reinterpret_cast<const T*>(valueMem.data()),
                                                            buf.data());
    const int64_t alpha = layout == 3 ? int64_t(sizeof(T)) : 0;
    if (inPlace) {
        s.check(st >= 0, alpha);
    } else {
        s.check(false);
        d.check(st >= 0, alpha);
    }
    buf.checkGuards();
    valueMem.checkGuards();
    if (st < 0 || inPlace)
        return 0;
    if (odd && sizeof(T) > 1)
        abort(); // a step between elements taken
    if (roi.width < 1 || roi.height < 1 || mask.width < 1 || mask.height < 1 || mask.width % 2 == 0 ||
        mask.height % 2 == 0)
        abort(); // a filter took a size the checks refuse

    // The reference: replicate, the constant or memory on each side (the
    // mirror of the volume road is not modelled).
    const int kind = int(w & 0xF);
    if (kind == 3)
        return 0;
    const int64_t rowBytes = (m.left + W + m.right) * px;
    auto pixel = [&](int64_t x, int64_t y, int c, T& v) {
        const int64_t xl = -m.left, xh = W - 1 + m.right, yl = -m.top, yh = H - 1 + m.bottom;
        const bool in = x >= xl && x <= xh && y >= yl && y <= yh;
        if (!in && word != 0xF0 && kind == 6) {
            v = value[c];
            return;
        }
        x = std::clamp(x, xl, xh);
        y = std::clamp(y, yl, yh);
        std::memcpy(&v, src.data() + (y - yl) * rowBytes + (x - xl) * px + c * int64_t(sizeof(T)), sizeof v);
    };
    std::vector<T> win(size_t(mask.width) * size_t(mask.height));
    for (int64_t y = 0; y < H; ++y)
        for (int64_t x = 0; x < W; ++x)
            for (int c = 0; c < written; ++c) {
                size_t k = 0;
                for (int64_t j = -ky; j <= ky; ++j)
                    for (int64_t i = -kx; i <= kx; ++i)
                        pixel(x + i, y + j, c, win[k++]);
                T want;
                if (middle(win, want) && !(element<T>(d.at(x, y), c) == want))
                    abort();
            }
    return 0;
}

// The filters without border: the source holds `reach` pixels around the
// region on every side.
template <class T>
struct Surround {
    Image s, d;
    Surround(RoiSize roi, int64_t px, Margins m, uint32_t pads, Reader& in)
        : s(std::max(roi.width, 1), std::max(roi.height, 1), px, m, int64_t(pads & 3) * int64_t(sizeof(T)), false, 0,
            in),
          d(std::max(roi.width, 1), std::max(roi.height, 1), px, Margins{}, int64_t(pads >> 2 & 3) * int64_t(sizeof(T)),
            false, 0, in)
    {
    }
};

MaskSizeCode maskCode(Reader& in)
{
    static constexpr MaskSizeCode kCodes[8] = {33, 55, 33, 55, 13, 31, 35, 0};
    return kCodes[in.take(1) & 7];
}

// Colour medians: each written pixel is a colour of its window.
template <class T>
int runColor(const Fixed<T>* fns, Reader& in)
{
    const uint32_t how = in.take(1);
    const int layout = int(how & 1); // C3, AC4
    const MaskSizeCode mask = maskCode(in);
    const int64_t r = mask == 55 ? 2 : 1, C = layout ? 4 : 3, px = C * int64_t(sizeof(T));
    const RoiSize roi{int32_t(in.range(1, how >> 1 & 1 ? -1 : 1, 16)), int32_t(in.range(1, 1, 16))};
    Surround<T> io(roi, px, Margins{r, r, r, r}, in.take(1), in);
    const StatusCode st = fns[layout](reinterpret_cast<const T*>(io.s.origin()), int32_t(io.s.step()),
                                      reinterpret_cast<T*>(io.d.origin()), int32_t(io.d.step()), roi, mask);
    io.s.check(false);
    io.d.check(st >= 0, layout ? int64_t(sizeof(T)) : 0);
    if (st < 0)
        return 0;
    for (int64_t y = 0; y < roi.height; ++y)
        for (int64_t x = 0; x < roi.width; ++x) {
            bool found = false;
            for (int64_t j = -r; j <= r && !found; ++j)
                for (int64_t i = -r; i <= r && !found; ++i)
                    found = std::memcmp(io.d.at(x, y), io.s.at(x + i, y + j), 3 * sizeof(T)) == 0;
            if (!found)
                abort();
        }
    return 0;
}

// Cross medians: each channel the middle of the pixel's cross.
template <class T>
int runCross(const Fixed<T>* fns, Reader& in)
{
    const uint32_t how = in.take(1);
    const int layout = int(how % 3); // C1, C3, AC4
    const MaskSizeCode mask = maskCode(in);
    const int64_t r = mask == 55 ? 2 : 1, C = layout == 0 ? 1 : layout == 1 ? 3 : 4, px = C * int64_t(sizeof(T));
    const int written = layout == 0 ? 1 : 3;
    const RoiSize roi{int32_t(in.range(1, how >> 2 & 1 ? -1 : 1, 16)), int32_t(in.range(1, 1, 16))};
    Surround<T> io(roi, px, Margins{r, r, r, r}, in.take(1), in);
    const StatusCode st = fns[layout](reinterpret_cast<const T*>(io.s.origin()), int32_t(io.s.step()),
                                      reinterpret_cast<T*>(io.d.origin()), int32_t(io.d.step()), roi, mask);
    io.s.check(false);
    io.d.check(st >= 0, layout == 2 ? int64_t(sizeof(T)) : 0);
    if (st < 0)
        return 0;
    std::vector<T> win;
    for (int64_t y = 0; y < roi.height; ++y)
        for (int64_t x = 0; x < roi.width; ++x)
            for (int c = 0; c < written; ++c) {
                win.clear();
                win.push_back(element<T>(io.s.at(x, y), c));
                for (int64_t k = 1; k <= r; ++k) {
                    win.push_back(element<T>(io.s.at(x - k, y), c));
                    win.push_back(element<T>(io.s.at(x + k, y), c));
                    win.push_back(element<T>(io.s.at(x, y - k), c));
                    win.push_back(element<T>(io.s.at(x, y + k), c));
                }
                T want;
                if (middle(win, want) && element<T>(io.d.at(x, y), c) != want)
                    abort();
            }
    return 0;
}

// The weighted-centre 3x3 median: the centre counted `weight` times (an
// even weight as the odd one below; 9 and more copy the centre).
int runWeighted(Reader& in)
{
    const uint32_t how = in.take(1);
    const int32_t weight = int32_t(how & 15) - 1;
    const RoiSize roi{int32_t(in.range(1, how >> 4 & 1 ? -1 : 1, 16)), int32_t(in.range(1, 1, 16))};
    Surround<uint8_t> io(roi, 1, Margins{1, 1, 1, 1}, in.take(1), in);
    const StatusCode st = zyliFilterMedianWeightedCenter3x3_8u_C1R(io.s.origin(), int32_t(io.s.step()), io.d.origin(),
                                                                   int32_t(io.d.step()), roi, weight);
    io.s.check(false);
    io.d.check(st >= 0);
    if (st < 0)
        return 0;
    const int32_t odd = weight % 2 ? weight : weight - 1;
    std::vector<uint8_t> win;
    for (int64_t y = 0; y < roi.height; ++y)
        for (int64_t x = 0; x < roi.width; ++x) {
            uint8_t want = *io.s.at(x, y);
            if (odd < 9) {
                win.clear();
                for (int64_t j = -1; j <= 1; ++j)
                    for (int64_t i = -1; i <= 1; ++i)
                        if (i || j)
                            win.push_back(*io.s.at(x + i, y + j));
                win.insert(win.end(), size_t(odd), want);
                middle(win, want);
            }
            if (*io.d.at(x, y) != want)
                abort();
        }
    return 0;
}

// Float (C3, C4) and double medians with any anchor.
template <class T>
int runAnchored(Reader& in)
{
    const uint32_t how = in.take(1);
    const int C = std::is_same_v<T, double> ? 1 : how & 1 ? 4 : 3;
    const RoiSize roi{int32_t(in.range(1, how >> 1 & 1 ? -1 : 1, 14)), int32_t(in.range(1, 1, 14))};
    RoiSize mask{maskSide(in), maskSide(in)};
    if (int64_t(mask.width) * mask.height > 400)
        mask.height = std::min(mask.height, 1);
    // An anchor inside the mask, or anywhere.
    const uint32_t a = in.take(1);
    ImagePoint anchor{mask.width > 0 ? int32_t(a & 15) % mask.width : 0, mask.height > 0 ? int32_t(a >> 4) % mask.height : 0};
    if (how >> 2 & 1)
        anchor = {int32_t(a & 15) - 2, int32_t(a >> 4) - 2};
    const bool noBuffer = how >> 3 & 1;
    int32_t bufSize = -1;
    const StatusCode qs = std::is_same_v<T, double> ? zyliFilterMedianGetBufferSize_64f(roi, mask, C, &bufSize)
                                                    : zyliFilterMedianGetBufferSize_32f(roi, mask, C, &bufSize);
    if (qs == StatusOk && (bufSize < 0 || bufSize > (1 << 22)))
        abort();
    const uint32_t pads = in.take(1);
    Guarded buf(qs == StatusOk ? size_t(bufSize) : 64, pads >> 6);
    const bool inside = anchor.x >= 0 && anchor.y >= 0 && anchor.x < mask.width && anchor.y < mask.height;
    const Margins m = inside ? Margins{anchor.y, mask.height - 1 - anchor.y, anchor.x, mask.width - 1 - anchor.x}
                             : Margins{};
    const int64_t px = C * int64_t(sizeof(T));
    Surround<T> io(roi, px, m, pads, in);
    const T* sp = reinterpret_cast<const T*>(io.s.origin());
    T* dp = reinterpret_cast<T*>(io.d.origin());
    uint8_t* b = noBuffer ? nullptr : buf.data();
    StatusCode st;
    if constexpr (std::is_same_v<T, double>)
        st = zyliFilterMedian_64f_C1R(sp, int32_t(io.s.step()), dp, int32_t(io.d.step()), roi, mask, anchor, b);
    else
        st = (C == 3 ? zyliFilterMedian_32f_C3R : zyliFilterMedian_32f_C4R)(sp, int32_t(io.s.step()), dp,
                                                                          int32_t(io.d.step()), roi, mask, anchor, b);
    io.s.check(false);
    io.d.check(st >= 0);
    buf.checkGuards();
    if (st < 0)
        return 0;
    if (!inside || mask.width % 2 == 0 || mask.height % 2 == 0)
        abort(); // a filter took a mask or anchor the checks refuse
    std::vector<T> win;
    for (int64_t y = 0; y < roi.height; ++y)
        for (int64_t x = 0; x < roi.width; ++x)
            for (int c = 0; c < C; ++c) {
                win.clear();
                for (int64_t j = 0; j < mask.height; ++j)
                    for (int64_t i = 0; i < mask.width; ++i)
                        win.push_back(element<T>(io.s.at(x - anchor.x + i, y - anchor.y + j), c));
                T want;
                if (middle(win, want) && !(element<T>(io.d.at(x, y), c) == want))
                    abort();
            }
    return 0;
}

// The median of three planes sharing one step.
int runPlanes(Reader& in)
{
    const uint32_t how = in.take(1);
    const RoiSize roi{int32_t(in.range(1, how & 1 ? -1 : 1, 24)), int32_t(in.range(1, 1, 24))};
    const int64_t pad = int64_t(how >> 1 & 3), W = std::max(roi.width, 1), H = std::max(roi.height, 1);
    Image p0(W, H, 1, Margins{}, pad, false, 0, in), p1(W, H, 1, Margins{}, pad, false, 0, in),
        p2(W, H, 1, Margins{}, pad, false, 0, in);
    Image d(W, H, 1, Margins{}, int64_t(how >> 3 & 3), how >> 5 & 1, 0, in);
    const uint8_t* planes[3] = {p0.origin(), p1.origin(), how >> 6 & 1 ? nullptr : p2.origin()};
    const StatusCode st = zyliMedian_8u_P3C1R(planes, int32_t(p0.step()), d.origin(), int32_t(d.step()), roi);
    p0.check(false);
    p1.check(false);
    p2.check(false);
    d.check(st >= 0);
    if (st < 0)
        return 0;
    for (int64_t y = 0; y < roi.height; ++y)
        for (int64_t x = 0; x < roi.width; ++x) {
            const uint8_t a = *p0.at(x, y), b = *p1.at(x, y), c = *p2.at(x, y);
            if (*d.at(x, y) != std::max(std::min(a, b), std::min(std::max(a, b), c)))
                abort();
        }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    const uint32_t pick = in.take(1);
    switch (pick % 16) {
    case 0: return runBorder(kBorder8u, in);
    case 1: return runBorder(kBorder16u, in);
    case 2: return runBorder(kBorder16s, in);
    case 3: return runBorder(kBorder32f, in);
    case 4: return runColor(kColor8u, in);
    case 5: return runColor(kColor16s, in);
    case 6: return runColor(kColor32f, in);
    case 7: return runCross(kCross8u, in);
    case 8: return runCross(kCross16u, in);
    case 9: return runCross(kCross16s, in);
    case 10: return runWeighted(in);
    case 11: return runAnchored<float>(in);
    case 12: return runAnchored<double>(in);
    case 13: return runPlanes(in);
    default: return runBorder(kBorder8u, in); // the 8u road has the most kernels
    }
}
