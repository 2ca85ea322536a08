// Lookup tables built from caller levels and values: every element type,
// layout code (also refused ones) and interpolation kind (also refused
// ones), level counts from refused ones to a few hundred, levels ascending,
// unsorted, repeated, outside the type's range and at the 32-bit limits
// (NaN, infinities and huge values for 32f), values beyond the type; the
// object and every caller array are exactly their sizes inside guards, as
// are the source and destination images (guarded.h). The object is then
// applied out of place and in place (the two must agree), on images small
// enough for the 16-bit level search and large enough for the tables; the
// nearest and linear kinds are checked against the builders' rules per
// sample. The palettes run likewise, each palette exactly 2^bits entries.
// fuzz-links: image/lut
#include "zylimage.h"

#include "frame/guarded.h"
#include "frame/values.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

namespace {

using zylfuzz::Guarded;
using zylfuzz::Image;
using zylfuzz::Margins;
using zylfuzz::number;
using zylfuzz::Reader;

template <class T>
using Apply = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, const LutSpec*);
template <class T>
using ApplyIn = StatusCode (*)(T*, int32_t, RoiSize, const LutSpec*);
template <class T, class L>
using Init = StatusCode (*)(InterpolationKind, int32_t, RoiSize, const L*[], const L*[], const int32_t[], LutSpec*);

// C1, C3, C4, AC4.
template <class T, class L>
struct Forms {
    int32_t dataType;
    Init<T, L> init;
    Apply<T> apply[4];
    ApplyIn<T> applyIn[4];
};

const Forms<uint8_t, int32_t> k8u{1,
                                  zyliLUT_Init_8u,
                                  {zyliLUT_8u_C1R, zyliLUT_8u_C3R, zyliLUT_8u_C4R, zyliLUT_8u_AC4R},
                                  {zyliLUT_8u_C1IR, zyliLUT_8u_C3IR, zyliLUT_8u_C4IR, zyliLUT_8u_AC4IR}};
const Forms<uint16_t, int32_t> k16u{5,
                                    zyliLUT_Init_16u,
                                    {zyliLUT_16u_C1R, zyliLUT_16u_C3R, zyliLUT_16u_C4R, zyliLUT_16u_AC4R},
                                    {zyliLUT_16u_C1IR, zyliLUT_16u_C3IR, zyliLUT_16u_C4IR, zyliLUT_16u_AC4IR}};
const Forms<int16_t, int32_t> k16s{7,
                                   zyliLUT_Init_16s,
                                   {zyliLUT_16s_C1R, zyliLUT_16s_C3R, zyliLUT_16s_C4R, zyliLUT_16s_AC4R},
                                   {zyliLUT_16s_C1IR, zyliLUT_16s_C3IR, zyliLUT_16s_C4IR, zyliLUT_16s_AC4IR}};
const Forms<float, float> k32f{13,
                               zyliLUT_Init_32f,
                               {zyliLUT_32f_C1R, zyliLUT_32f_C3R, zyliLUT_32f_C4R, zyliLUT_32f_AC4R},
                               {zyliLUT_32f_C1IR, zyliLUT_32f_C3IR, zyliLUT_32f_C4IR, zyliLUT_32f_AC4IR}};

constexpr int32_t kLayoutCode[4] = {1, 3, 4, 9};
constexpr int32_t kKinds[8] = {1, 2, 6, 1, 2, 6, 4, 0};

int32_t levelCount(Reader& in)
{
    const uint32_t v = in.take(1);
    if (v < 0xF0)
        return int32_t(2 + v % 12);
    static constexpr int32_t kOdd[16] = {0, 1, -1, 2, 3, 4, 5, 16, 17, 33, 64, 100, 255, 256, 300, 2};
    return kOdd[v & 15];
}

// Levels and values of one channel, over the range [lo, hi] of the type.
template <class L>
void channel(Reader& in, int32_t n, double lo, double hi, std::vector<L>& lev, std::vector<L>& val)
{
    lev.resize(size_t(std::max(n, 0)));
    val.resize(lev.size());
    const uint32_t form = in.take(1) % 6;
    const double span = hi - lo;
    for (size_t i = 0; i < lev.size(); ++i) {
        double l;
        switch (form) {
        case 0: l = lo + span * double(i) / double(lev.size()); break;              // ascending, spread
        case 1: l = lo + span * double(in.take(2)) / 65536.0; break;                // anywhere
        case 2: l = double(in.range(1, -2, 9)) * 8 + double(i) * 3; break;          // small, near zero
        case 3: l = number(in, lo - span / 4, hi + span / 4); break;                // beyond the type
        case 4: l = i % 2 ? lo + span * 0.25 : lo + span * 0.75; break;             // repeated, unsorted
        default: l = i == 0 ? -2147483648.0 : i + 1 == lev.size() ? 2147483647.0 : lo + span / 2; break;
        }
        double v = number(in, lo - span / 8, hi + span / 8);
        if (std::is_integral_v<L>) {
            // Integers stay in range; the 32-bit extremes now and then.
            auto fit = [](double x) {
                return x != x ? 0.0 : std::clamp(std::trunc(x), -2147483648.0, 2147483647.0);
            };
            l = fit(l);
            v = fit(v);
        }
        lev[i] = L(l);
        val[i] = L(v);
    }
    if (form == 0 && in.take(1) & 1)
        std::reverse(lev.begin(), lev.end());
}

template <class T>
constexpr double kMin = std::is_same_v<T, float> ? -1000.0 : double(std::numeric_limits<T>::min());
template <class T>
constexpr double kMax = std::is_same_v<T, float> ? 1000.0 : double(std::numeric_limits<T>::max());

template <class T>
T saturate(double v)
{
    return T(std::clamp(v, kMin<T>, kMax<T>));
}

// The values the object may map integer sample x to on one channel (the
// tables of the builders' rules, or the level search of small 16-bit
// nearest images), or false where the rule is not modelled.
struct Allowed {
    int64_t v[4];
    int n = 0;
    void only(int64_t x) { v[0] = x, n = 1; }
    bool has(int64_t x) const { return std::find(v, v + n, x) != v + n; }
};

template <class T>
bool reference(int kind, bool search, const int32_t* l, const int32_t* v, int32_t n, int64_t x, Allowed& out)
{
    if (search) {
        if (x < l[0] || x >= l[n - 1]) {
            out.only(x);
            return true;
        }
        int32_t i = 0, span = n - 1;
        while (span > 1) {
            const int32_t half = span / 2;
            if (l[i + half] <= x)
                i += half, span -= half;
            else
                span = half;
        }
        out.only(int64_t(saturate<T>(v[i])));
        return true;
    }
    if (kind == 6)
        return false;
    const int64_t MIN = int64_t(kMin<T>), MAX = int64_t(kMax<T>);
    out.only(x); // below the first level, or nothing else
    for (int32_t k = 0; k + 1 < n; ++k) {
        if (kind == 1) {
            const int64_t lo = std::max<int64_t>(l[k], MIN);
            const int64_t hi = std::min<int64_t>(std::max<int64_t>(l[k + 1], MIN), MAX + 1);
            if (lo < hi && x >= lo && x < hi)
                out.only(int64_t(saturate<T>(v[k])));
            continue;
        }
        if (l[k + 1] <= l[k])
            continue;
        const int64_t lo = std::clamp<int64_t>(l[k], MIN, MAX), hi = std::clamp<int64_t>(l[k + 1], MIN, MAX + 1);
        if (x < lo || x >= hi)
            continue;
        if (hi - lo == 1) {
            out.only(int64_t(saturate<T>(v[k])));
            continue;
        }
        // The rule's two arithmetic forms (which entries take which depends
        // on how the table is cut into groups of four), each with the value
        // difference wrapped to 32 bits as the text forms it or exact.
        const double d = 1.0 / (double(l[k + 1]) - double(l[k])), base = double(v[k]) + 0.5;
        const double t = double(x - l[k]);
        const double dvs[2] = {double(int32_t(uint32_t(v[k + 1]) - uint32_t(v[k]))), double(v[k + 1]) - double(v[k])};
        out.n = 0;
        for (const double dv : dvs) {
            out.v[out.n++] = int64_t(saturate<T>(std::trunc(std::fma(t, dv * d, base))));
            out.v[out.n++] = int64_t(saturate<T>(std::trunc(std::fma(d, t * dv, base))));
        }
    }
    if (l[n - 1] <= MAX && x >= std::max<int64_t>(l[n - 1], MIN))
        out.only(x);
    return true;
}

// The float evaluation of the nearest and linear kinds.
bool reference32f(int kind, const float* l, const float* v, int32_t n, float x, float& out)
{
    if (kind == 6)
        return false;
    out = x;
    for (int32_t i = 0; i + 1 < n; ++i)
        if (l[i] <= x && x < l[i + 1]) {
            if (kind == 1) {
                out = v[i];
            } else {
                const double slope = double((v[i + 1] - v[i]) / (l[i + 1] - l[i]));
                out = float(std::fma(double(x - l[i]), slope, double(v[i])));
            }
            break;
        }
    return true;
}

template <class T, class L>
int runLut(const Forms<T, L>& fm, Reader& in)
{
    const uint32_t how = in.take(1);
    // The layout, or any code (the arrays then hold what a layout of that
    // code maps, or one channel for a code no layout has).
    const int32_t layoutCode = how >> 2 & 1 ? int32_t(in.take(1) % 12) : kLayoutCode[how & 3];
    int layout = 0;
    while (layout < 4 && kLayoutCode[layout] != layoutCode)
        ++layout;
    if (layout == 4)
        layout = 0;
    const int32_t kind = kKinds[how >> 3 & 7];
    const int mapped = layout == 0 ? 1 : layout == 2 ? 4 : 3, C = layout == 0 ? 1 : layout == 1 ? 3 : 4;
    // Small (the level search) or over 4096 pixels (the tables).
    const bool large = how >> 6 & 1;
    const RoiSize roi = large ? RoiSize{int32_t(in.range(1, 65, 8)), int32_t(in.range(1, 64, 4))}
                              : RoiSize{int32_t(in.range(1, 0, 12)), int32_t(in.range(1, 1, 8))};
    const uint32_t nulls = how >> 7 & 1 ? in.take(1) : 0;

    std::vector<int32_t> counts(static_cast<size_t>(mapped));
    std::vector<std::vector<L>> lev(static_cast<size_t>(mapped)), val(static_cast<size_t>(mapped));
    for (int c = 0; c < mapped; ++c) {
        counts[size_t(c)] = levelCount(in);
        channel<L>(in, counts[size_t(c)], kMin<T>, kMax<T>, lev[size_t(c)], val[size_t(c)]);
    }
    // Every array exactly its size.
    std::vector<std::unique_ptr<Guarded>> levMem, valMem;
    Guarded levPtrs(size_t(mapped) * sizeof(L*)), valPtrs(size_t(mapped) * sizeof(L*)), cnt(size_t(mapped) * 4);
    std::memcpy(cnt.data(), counts.data(), cnt.size());
    for (int c = 0; c < mapped; ++c) {
        levMem.push_back(std::make_unique<Guarded>(lev[size_t(c)].size() * sizeof(L)));
        valMem.push_back(std::make_unique<Guarded>(val[size_t(c)].size() * sizeof(L)));
        if (!lev[size_t(c)].empty()) {
            std::memcpy(levMem.back()->data(), lev[size_t(c)].data(), levMem.back()->size());
            std::memcpy(valMem.back()->data(), val[size_t(c)].data(), valMem.back()->size());
        }
        const L* lp = nulls >> (2 * c) & 1 ? nullptr : reinterpret_cast<const L*>(levMem.back()->data());
        const L* vp = nulls >> (2 * c + 1) & 1 ? nullptr : reinterpret_cast<const L*>(valMem.back()->data());
        std::memcpy(levPtrs.data() + c * sizeof(L*), &lp, sizeof lp);
        std::memcpy(valPtrs.data() + c * sizeof(L*), &vp, sizeof vp);
    }
    const int32_t* pc = reinterpret_cast<const int32_t*>(cnt.data());
    int32_t size = -1;
    const StatusCode qs = zyliLUT_GetSize(kind, fm.dataType, layoutCode, roi, pc, &size);
    if (qs < 0)
        return 0;
    if (size < 0 || size > (1 << 21))
        abort();
    Guarded spec(size_t(size), in.take(1) & 63);
    auto* ps = reinterpret_cast<LutSpec*>(spec.data());
    const StatusCode is = fm.init(kind, layoutCode, roi, reinterpret_cast<const L**>(valPtrs.data()),
                                  reinterpret_cast<const L**>(levPtrs.data()), pc, ps);
    spec.checkGuards();
    levPtrs.checkGuards();
    valPtrs.checkGuards();
    cnt.checkGuards();
    for (int c = 0; c < mapped; ++c) {
        levMem[size_t(c)]->checkGuards();
        valMem[size_t(c)]->checkGuards();
        if (!lev[size_t(c)].empty() &&
            (std::memcmp(levMem[size_t(c)]->data(), lev[size_t(c)].data(), levMem[size_t(c)]->size()) != 0 ||
             std::memcmp(valMem[size_t(c)]->data(), val[size_t(c)].data(), valMem[size_t(c)]->size()) != 0))
            abort();
    }
    if (is < 0)
        return 0;
    const std::vector<uint8_t> specBefore(spec.data(), spec.data() + spec.size());

    // Out of place, then in place on a copy of the source.
    const int64_t px = C * int64_t(sizeof(T)), W = std::max(roi.width, 1), H = std::max(roi.height, 1);
    const uint32_t pads = in.take(1);
    Image s(W, H, px, Margins{}, int64_t(pads & 3) * int64_t(sizeof(T)), false, 0, in);
    Image d(W, H, px, Margins{}, int64_t(pads >> 2 & 3) * int64_t(sizeof(T)), false, 0, in);
    std::vector<uint8_t> copy;
    for (int64_t y = 0; y < H; ++y)
        copy.insert(copy.end(), s.at(0, y), s.at(W, y));
    Reader again{copy.data(), copy.size()};
    Image ip(W, H, px, Margins{}, int64_t(pads >> 4 & 3) * int64_t(sizeof(T)), false, 0, again);
    // A layout the object was not built for must be refused.
    const int use = pads >> 6 & 1 ? int(pads >> 7) * 2 + (layout == 0 ? 1 : 0) : layout;
    const bool other = use != layout;
    const StatusCode st = fm.apply[use](reinterpret_cast<const T*>(s.origin()), int32_t(s.step()),
                                        reinterpret_cast<T*>(d.origin()), int32_t(d.step()), roi, ps);
    const StatusCode sti = fm.applyIn[use](reinterpret_cast<T*>(ip.origin()), int32_t(ip.step()), roi, ps);
    const int64_t alpha = use == 3 ? int64_t(sizeof(T)) : 0;
    s.check(false);
    if (other) {
        // Another layout's pixels are not this image's: only the refusal
        // is checked.
        d.check(false);
        ip.check(false);
        if (st >= 0 || sti >= 0)
            abort();
        return 0;
    }
    d.check(st >= 0, alpha);
    ip.check(sti >= 0, alpha);
    spec.checkGuards();
    if (std::memcmp(spec.data(), specBefore.data(), spec.size()) != 0)
        abort();
    if ((st >= 0) != (sti >= 0))
        abort();
    if (st < 0)
        return 0;
    const int written = layout == 3 ? 3 : C;
    const bool search = std::is_integral_v<T> && sizeof(T) == 2 && kind == 1 && (layout == 0 || layout == 1) &&
                        int64_t(roi.width) * roi.height <= 4096;
    int64_t checked = 0; // the rules per sample on the first 512 pixels
    for (int64_t y = 0; y < H; ++y)
        for (int64_t x = 0; x < W; ++x) {
            if (std::memcmp(d.at(x, y), ip.at(x, y), size_t(written) * sizeof(T)) != 0)
                abort(); // in place and out of place differ
            for (int c = 0; c < written && checked < 512; ++c) {
                T a, b;
                std::memcpy(&a, s.at(x, y) + c * int64_t(sizeof(T)), sizeof a);
                std::memcpy(&b, d.at(x, y) + c * int64_t(sizeof(T)), sizeof b);
                if constexpr (std::is_integral_v<T>) {
                    Allowed want;
                    if (reference<T>(kind, search, lev[size_t(c)].data(), val[size_t(c)].data(), counts[size_t(c)],
                                     a, want) &&
                        !want.has(b))
                        abort();
                } else {
                    float want;
                    if (reference32f(kind, lev[size_t(c)].data(), val[size_t(c)].data(), counts[size_t(c)], a, want) &&
                        std::memcmp(&want, &b, sizeof b) != 0 && !(want != want && b != b))
                        abort();
                }
            }
            ++checked;
        }
    return 0;
}

// Palettes: destination = palette[source & (2^bits - 1)].
template <class S, class D, int E>
using Palette1 = StatusCode (*)(const S*, int32_t, D*, int32_t, RoiSize, const D*, int32_t);
template <class S>
using PaletteN = StatusCode (*)(const S*, int32_t, S*, int32_t, RoiSize, const S* const*, int32_t);

struct PaletteForm {
    int srcBytes;  // 1 or 2
    int channels;  // of the source
    int entry;     // bytes of a palette entry
    int dstPixel;  // bytes of a destination pixel
    int palettes;  // 1, or one per mapped channel
    bool alpha;    // AC4: the destination's fourth element kept
    StatusCode (*call)(const void*, int32_t, void*, int32_t, RoiSize, const void*, int32_t);
};

#define ZYLFUZZ_ONE(S, D, name)                                                                                   \
    [](const void* s, int32_t ss, void* d, int32_t ds, RoiSize r, const void* p, int32_t b) {                     \
        return name(static_cast<const S*>(s), ss, static_cast<D*>(d), ds, r, static_cast<const D*>(p), b);        \
    }
#define ZYLFUZZ_MANY(S, name)                                                                                     \
    [](const void* s, int32_t ss, void* d, int32_t ds, RoiSize r, const void* p, int32_t b) {                     \
        return name(static_cast<const S*>(s), ss, static_cast<S*>(d), ds, r, static_cast<const S* const*>(p), b); \
    }

const PaletteForm kPalettes[13] = {
    {1, 1, 1, 1, 1, false, ZYLFUZZ_ONE(uint8_t, uint8_t, zyliLUTPalette_8u_C1R)},
    {1, 3, 1, 3, 3, false, ZYLFUZZ_MANY(uint8_t, zyliLUTPalette_8u_C3R)},
    {1, 4, 1, 4, 4, false, ZYLFUZZ_MANY(uint8_t, zyliLUTPalette_8u_C4R)},
    {1, 4, 1, 4, 3, true, ZYLFUZZ_MANY(uint8_t, zyliLUTPalette_8u_AC4R)},
    {1, 1, 3, 3, 1, false, ZYLFUZZ_ONE(uint8_t, uint8_t, zyliLUTPalette_8u24u_C1R)},
    {1, 1, 4, 4, 1, false, ZYLFUZZ_ONE(uint8_t, uint32_t, zyliLUTPalette_8u32u_C1R)},
    {2, 1, 2, 2, 1, false, ZYLFUZZ_ONE(uint16_t, uint16_t, zyliLUTPalette_16u_C1R)},
    {2, 3, 2, 6, 3, false, ZYLFUZZ_MANY(uint16_t, zyliLUTPalette_16u_C3R)},
    {2, 4, 2, 8, 4, false, ZYLFUZZ_MANY(uint16_t, zyliLUTPalette_16u_C4R)},
    {2, 4, 2, 8, 3, true, ZYLFUZZ_MANY(uint16_t, zyliLUTPalette_16u_AC4R)},
    {2, 1, 1, 1, 1, false, ZYLFUZZ_ONE(uint16_t, uint8_t, zyliLUTPalette_16u8u_C1R)},
    {2, 1, 3, 3, 1, false, ZYLFUZZ_ONE(uint16_t, uint8_t, zyliLUTPalette_16u24u_C1R)},
    {2, 1, 4, 4, 1, false, ZYLFUZZ_ONE(uint16_t, uint32_t, zyliLUTPalette_16u32u_C1R)},
};
#undef ZYLFUZZ_ONE
#undef ZYLFUZZ_MANY

int runPalette(Reader& in)
{
    const PaletteForm& f = kPalettes[in.take(1) % 13];
    const uint32_t how = in.take(1);
    const int32_t maxBits = f.srcBytes == 1 ? 8 : 16;
    // Mostly valid, sometimes 0, negative or one too many.
    int32_t bits = int32_t(1 + how % uint32_t(maxBits));
    if (how >> 5 == 7)
        bits = int32_t(how & 3) == 0 ? 0 : int32_t(how & 3) == 1 ? -1 : maxBits + 1;
    const RoiSize roi{int32_t(in.range(1, how >> 4 & 1 ? -1 : 1, 20)), int32_t(in.range(1, 1, 12))};
    const uint32_t pads = in.take(1);
    const int64_t entries = bits >= 1 && bits <= 16 ? int64_t(1) << bits : 1;
    std::vector<std::unique_ptr<Guarded>> tables;
    for (int c = 0; c < f.palettes; ++c) {
        tables.push_back(std::make_unique<Guarded>(size_t(entries * f.entry)));
        uint8_t* t = tables.back()->data();
        for (int64_t i = 0; i < entries * f.entry; ++i)
            t[i] = uint8_t(in.take(1) ^ uint32_t(i * 29));
    }
    Guarded ptrs(size_t(f.palettes) * sizeof(void*));
    for (int c = 0; c < f.palettes; ++c) {
        const void* p = pads >> 6 == 3 && c == 1 ? nullptr : tables[size_t(c)]->data();
        std::memcpy(ptrs.data() + c * sizeof(void*), &p, sizeof p);
    }
    const int64_t W = std::max(roi.width, 1), H = std::max(roi.height, 1);
    // A step one byte shorter than a row (on unpadded rows) is refused.
    const bool shortStep = pads >> 4 & 1 && (pads & 3) == 0;
    Image s(W, H, f.srcBytes * f.channels, Margins{}, int64_t(pads & 3) * f.srcBytes, false, 0, in);
    const int64_t dstElem = f.palettes == 1 ? (f.entry == 3 ? 1 : f.entry) : f.srcBytes;
    Image d(W, H, f.dstPixel, Margins{}, int64_t(pads >> 2 & 3) * dstElem, false, 0, in);
    const void* table = f.palettes == 1 ? static_cast<const void*>(tables[0]->data()) : ptrs.data();
    const StatusCode st = f.call(s.origin(), int32_t(s.step()) - (shortStep ? 1 : 0), d.origin(), int32_t(d.step()),
                                 roi, table, bits);
    s.check(false);
    const int64_t alpha = f.alpha ? f.srcBytes : 0;
    d.check(st >= 0, alpha);
    ptrs.checkGuards();
    for (auto& t : tables)
        t->checkGuards();
    if (st < 0)
        return 0;
    if (shortStep || bits < 1 || bits > maxBits || roi.width < 1)
        abort(); // a call the checks refuse
    const int64_t mask = entries - 1;
    const int mapped = f.alpha ? 3 : f.channels;
    const int outElem = f.palettes == 1 ? f.dstPixel : f.srcBytes;
    for (int64_t y = 0; y < H; ++y)
        for (int64_t x = 0; x < W; ++x)
            for (int c = 0; c < mapped; ++c) {
                uint32_t sample = 0;
                std::memcpy(&sample, s.at(x, y) + c * f.srcBytes, size_t(f.srcBytes));
                const uint8_t* e = tables[size_t(f.palettes == 1 ? 0 : c)]->data() + (int64_t(sample) & mask) * f.entry;
                if (std::memcmp(d.at(x, y) + c * outElem, e, size_t(f.entry)) != 0)
                    abort();
            }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    switch (in.take(1) % 6) {
    case 0: return runLut(k8u, in);
    case 1: return runLut(k16u, in);
    case 2: return runLut(k16s, in);
    case 3: return runLut(k32f, in);
    default: return runPalette(in);
    }
}
