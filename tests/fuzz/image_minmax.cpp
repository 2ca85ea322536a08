// The minimum and maximum filters with border on every type and layout
// (AC4 keeps the alpha), any region and mask size (1x1, even sides, masks
// as large as the region or larger), any border word (replicate, mirror and
// constant with any in-memory sides, all sides in memory, refused words)
// and border value (or none), row padding and upward rows; and the 3x3
// erosion and dilation of 64f images. The work buffer is exactly what the
// size query reports, the source holds the region and exactly the rows and
// columns the mask reaches beyond each in-memory side, and every buffer is
// guarded (guarded.h): only the destination region changes, nothing on a
// refused call. Each written pixel must be the extremum of its window over
// the source extended by the border rule.
// fuzz-links: image/minmax image/move signal/vector signal/memory
#include "zylimage.h"

#include "frame/guarded.h"
#include "frame/values.h"

#include <algorithm>
#include <cmath>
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
using One = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, RoiSize, BorderKind, T, uint8_t*);
template <class T>
using Many = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, RoiSize, BorderKind, const T*, uint8_t*);

// [max, min]: C1, then C3, C4, AC4.
template <class T>
struct Forms {
    int32_t dataType;
    One<T> c1[2];
    Many<T> many[2][3];
};

const Forms<uint8_t> k8u{1,
                         {zyliFilterMaxBorder_8u_C1R, zyliFilterMinBorder_8u_C1R},
                         {{zyliFilterMaxBorder_8u_C3R, zyliFilterMaxBorder_8u_C4R, zyliFilterMaxBorder_8u_AC4R},
                          {zyliFilterMinBorder_8u_C3R, zyliFilterMinBorder_8u_C4R, zyliFilterMinBorder_8u_AC4R}}};
const Forms<uint16_t> k16u{5,
                           {zyliFilterMaxBorder_16u_C1R, zyliFilterMinBorder_16u_C1R},
                           {{zyliFilterMaxBorder_16u_C3R, zyliFilterMaxBorder_16u_C4R, zyliFilterMaxBorder_16u_AC4R},
                            {zyliFilterMinBorder_16u_C3R, zyliFilterMinBorder_16u_C4R, zyliFilterMinBorder_16u_AC4R}}};
const Forms<int16_t> k16s{7,
                          {zyliFilterMaxBorder_16s_C1R, zyliFilterMinBorder_16s_C1R},
                          {{zyliFilterMaxBorder_16s_C3R, zyliFilterMaxBorder_16s_C4R, zyliFilterMaxBorder_16s_AC4R},
                           {zyliFilterMinBorder_16s_C3R, zyliFilterMinBorder_16s_C4R, zyliFilterMinBorder_16s_AC4R}}};
const Forms<float> k32f{13,
                        {zyliFilterMaxBorder_32f_C1R, zyliFilterMinBorder_32f_C1R},
                        {{zyliFilterMaxBorder_32f_C3R, zyliFilterMaxBorder_32f_C4R, zyliFilterMaxBorder_32f_AC4R},
                         {zyliFilterMinBorder_32f_C3R, zyliFilterMinBorder_32f_C4R, zyliFilterMinBorder_32f_AC4R}}};

constexpr int32_t kWords[16] = {1, 3, 6, 0xF0, 0x11, 0x23, 0x46, 0x86, 0xF1, 0xF3, 0xF6, 0x16, 0x31, 0xC3, 0x96, 0x63};


int32_t maskSide(Reader& in)
{
    const uint32_t v = in.take(1);
    if (v < 0xF0)
        return int32_t(1 + v % 9);
    return v < 0xF8 ? int32_t(10 + (v & 7) * 4) : int32_t(v & 7) - 4; // large, or zero and negative
}

bool isNan(double v) { return v != v; }

// The window's extremum over the source extended by the border rule: sides
// flagged in memory are read, others replicate, mirror or hold the value;
// false when the rule does not give a pixel (a mirror wider than the
// source) or the window holds a NaN.
template <class T>
struct Extended {
    Image& s;
    int64_t w, h;
    int kind;
    int64_t xlo, xhi, ylo, yhi; // what is readable
    const T* value;

    bool coord(int64_t v, int64_t lo, int64_t hi, int64_t& out) const
    {
        if (v >= lo && v <= hi) {
            out = v;
            return true;
        }
        if (kind == 1) {
            out = std::clamp(v, lo, hi);
            return true;
        }
        if (kind == 3) {
            out = v < lo ? lo + (lo - v) : hi - (v - hi);
            return out >= lo && out <= hi;
        }
        return false; // the constant
    }
    // Element c of pixel (x, y) of the extended image, or false.
    bool at(int64_t x, int64_t y, int c, T& v, bool& ok) const
    {
        int64_t u, t;
        const bool inx = coord(x, xlo, xhi, u), iny = coord(y, ylo, yhi, t);
        if (kind == 3 && (!inx || !iny)) {
            ok = false;
            return false;
        }
        if (!inx || !iny) {
            v = value[c];
            return true;
        }
        std::memcpy(&v, s.at(u, t) + c * int64_t(sizeof(T)), sizeof v);
        return true;
    }
};

template <class T>
int run(const Forms<T>& fm, Reader& in)
{
    const uint32_t how = in.take(1);
    const int extremum = int(how & 1); // 0 max, 1 min
    const int layout = int(how >> 1 & 3); // C1, C3, C4, AC4
    const bool nullValue = how >> 3 & 1;
    const int C = layout == 0 ? 1 : layout == 1 ? 3 : 4, written = layout == 3 ? 3 : C;
    const RoiSize roi{int32_t(in.range(1, how >> 4 & 1 ? -1 : 1, how >> 5 & 1 ? 40 : 16)),
                      int32_t(in.range(1, 1, how >> 6 & 1 ? 40 : 16))};
    const RoiSize mask{maskSide(in), maskSide(in)};
    const int32_t word = borderWord(in, kWords);
    T value[4];
    for (T& v : value) {
        const uint32_t b = in.take(sizeof(T) > 2 ? 4 : int(sizeof(T)));
        std::memcpy(&v, &b, sizeof v);
    }
    Guarded valueMem(size_t(layout == 3 ? 3 : C) * sizeof(T));
    std::memcpy(valueMem.data(), value, valueMem.size());

    const int32_t qc = layout == 3 ? 4 : C;
    int32_t bufSize = -1;
    const StatusCode qs = extremum ? zyliFilterMinBorderGetBufferSize(roi, mask, fm.dataType, qc, &bufSize)
                                   : zyliFilterMaxBorderGetBufferSize(roi, mask, fm.dataType, qc, &bufSize);
    if (qs == StatusOk && (bufSize < 0 || bufSize > (1 << 22)))
        abort();
    const uint32_t pads = in.take(1);
    Guarded buf(qs == StatusOk ? size_t(bufSize) : 64, pads >> 6);

    // What the mask reaches beyond each side.
    const int64_t ax = mask.width > 0 ? (mask.width - 1) / 2 : 0, re = mask.width > 0 ? mask.width - 1 - ax : 0;
    const int64_t ay = mask.height > 0 ? (mask.height - 1) / 2 : 0, be = mask.height > 0 ? mask.height - 1 - ay : 0;
    const uint32_t w = uint32_t(word);
    const uint32_t flags = w <= 0xFF ? (w & 0xF0) : 0;
    const Margins m{flags & 0x10 ? ay : 0, flags & 0x20 ? be : 0, flags & 0x40 ? ax : 0, flags & 0x80 ? re : 0};
    const int64_t px = C * int64_t(sizeof(T));
    const bool upSrc = pads >> 4 & 1, upDst = pads >> 5 & 1;
    const int64_t W = std::max(roi.width, 1), H = std::max(roi.height, 1);
    Image s(W, H, px, m, int64_t(pads & 3) * int64_t(sizeof(T)), upSrc, 0, in);
    Image d(W, H, px, Margins{}, int64_t(pads >> 2 & 3) * int64_t(sizeof(T)), upDst, 0, in);

    StatusCode st;
    const T* sp = reinterpret_cast<const T*>(s.origin());
    T* dp = reinterpret_cast<T*>(d.origin());
    if (layout == 0)
        st = fm.c1[extremum](sp, int32_t(s.step()), dp, int32_t(d.step()), roi, mask, word, value[0], buf.data());
    else
        st = fm.many[extremum][layout - 1](sp, int32_t(s.step()), dp, int32_t(d.step()), roi, mask, word,
                                           nullValue ? nullptr : reinterpret_cast<const T*>(valueMem.data()),
                                           buf.data());
    s.check(false);
    d.check(st >= 0, layout == 3 ? int64_t(sizeof(T)) : 0);
    buf.checkGuards();
    valueMem.checkGuards();
    if (st < 0)
        return 0;
    if (roi.width < 1 || roi.height < 1 || mask.width < 1 || mask.height < 1)
        abort(); // a filter took a size the checks refuse
    // A built border reads the rows through the steps, which need not work
    // upwards; the results are then not defined.
    const bool built = flags != 0xF0 && !(mask.width == 1 && mask.height == 1);
    if ((upSrc || upDst) && built)
        return 0;

    // The reference: the extended source, then rows, then columns.
    const Extended<T> ext{s,
                          W,
                          H,
                          word == 0xF0 ? 0 : int(w & 0xF),
                          -m.left,
                          W - 1 + m.right,
                          -m.top,
                          H - 1 + m.bottom,
                          value};
    const bool takeMin = extremum == 1;
    auto better = [&](T a, T b) { return takeMin ? b < a : a < b; };
    const int64_t EH = H + mask.height - 1;
    std::vector<T> rows(size_t(W * EH * written));
    std::vector<uint8_t> bad(size_t(W * EH), 0);
    for (int64_t y = 0; y < EH; ++y)
        for (int64_t x = 0; x < W; ++x)
            for (int c = 0; c < written; ++c) {
                T best{};
                bool ok = true;
                for (int64_t k = 0; k < mask.width && ok; ++k) {
                    T v{};
                    ext.at(x - ax + k, y - ay, c, v, ok);
                    if (!ok)
                        break;
                    if (isNan(double(v)))
                        ok = false;
                    else if (k == 0 || better(best, v))
                        best = v;
                }
                rows[size_t((y * W + x) * written + c)] = best;
                if (!ok)
                    bad[size_t(y * W + x)] = 1;
            }
    for (int64_t y = 0; y < H; ++y)
        for (int64_t x = 0; x < W; ++x) {
            bool ok = true;
            for (int64_t k = 0; k < mask.height; ++k)
                ok = ok && !bad[size_t((y + k) * W + x)];
            if (!ok)
                continue;
            const uint8_t* p = d.at(x, y);
            for (int c = 0; c < written; ++c) {
                T best = rows[size_t((y * W + x) * written + c)];
                for (int64_t k = 1; k < mask.height; ++k) {
                    const T v = rows[size_t(((y + k) * W + x) * written + c)];
                    if (better(best, v))
                        best = v;
                }
                T got;
                std::memcpy(&got, p + c * int64_t(sizeof(T)), sizeof got);
                if (!(got == best))
                    abort();
            }
        }
    return 0;
}

// 3x3 dilation and erosion of 64f images: the region and one pixel around.
int run3x3(Reader& in)
{
    const uint32_t how = in.take(1);
    const bool erode = how & 1;
    const RoiSize roi{int32_t(in.range(1, how >> 1 & 1 ? -1 : 1, 24)), int32_t(in.range(1, 1, 24))};
    const uint32_t pads = in.take(1);
    const int64_t srcPad = int64_t(pads & 3) * 8, dstPad = int64_t(pads >> 2 & 3) * 8;
    const int64_t W = std::max(roi.width, 1), H = std::max(roi.height, 1);
    // A source step with a part pixel more (steps count in whole pixels),
    // or, on unpadded rows, one short of what the rows need (refused).
    const int64_t extra = int64_t(pads >> 5), cut = pads >> 4 & 1 && srcPad == 0 ? 1 + extra : 0;
    Image s(W, H, 8, Margins{1, 1, 1, 1}, srcPad, false, 0, in);
    Image d(W, H, 8, Margins{}, dstPad, false, 0, in);
    const int32_t ss = int32_t(s.step() + (cut ? -cut : extra)), ds = int32_t(d.step());
    const auto* sp = reinterpret_cast<const double*>(s.origin());
    auto* dp = reinterpret_cast<double*>(d.origin());
    const StatusCode st = erode ? zyliErode3x3_64f_C1R(sp, ss, dp, ds, roi) : zyliDilate3x3_64f_C1R(sp, ss, dp, ds, roi);
    s.check(false);
    d.check(st >= 0);
    if (cut && st >= 0)
        abort();
    if (st < 0)
        return 0;
    for (int64_t y = 0; y < H; ++y)
        for (int64_t x = 0; x < W; ++x) {
            double best = 0;
            bool ok = true;
            for (int64_t j = -1; j <= 1; ++j)
                for (int64_t i = -1; i <= 1; ++i) {
                    double v;
                    std::memcpy(&v, s.at(x + i, y + j), sizeof v);
                    if (isNan(v))
                        ok = false;
                    else if ((i == -1 && j == -1) || (erode ? v < best : v > best))
                        best = v;
                }
            double got;
            std::memcpy(&got, d.at(x, y), sizeof got);
            if (ok && !(got == best))
                abort();
        }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    switch (in.take(1) % 5) {
    case 0: return run(k8u, in);
    case 1: return run(k16u, in);
    case 2: return run(k16s, in);
    case 3: return run(k32f, in);
    default: return run3x3(in);
    }
}
