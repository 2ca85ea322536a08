// Flood fills in place, every kind (equal value, fixed range, gradient),
// type, channel count and connectivity: images from a small palette (so
// that regions are large, ragged and full of holes and the span stack
// overflows), any seed, new value and deltas (negative, NaN and infinite
// float ones too), a work buffer of exactly the reported size at any
// misalignment, and now and then one argument spoiled. The image keeps its
// padding poisoned and must change exactly in the pixels a plain
// breadth-first reference reaches; the record must describe them; a refused
// call (or the equal-value fill of a seed that already holds the new value)
// writes nothing at all.
// fuzz-links: vision/flood vision/frame
#include "zylvision.h"

#include "frame/vision_kit.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

namespace {

using zylfuzz::Array;
using zylfuzz::Guarded;
using zylfuzz::Image;
using zylfuzz::Margins;
using zylfuzz::Reader;

// The kinds differ in what a pixel is compared with: Equal wants the seed's own value, Range wants
// a value within the deltas around the seed, and Grad compares with the neighbour from which the
// fill arrives.
enum Kind { Equal, Range, Grad };

using Call = StatusCode (*)(void*, int32_t, RoiSize, RoiPoint, const void*, const void*, const void*,
                            ConnectedComponentRecord*, uint8_t*);

// One library function behind a common untyped signature. The fields type and ch must agree with
// the type and the value passing in the macro that made f, because the entry point picks the run
// instance from them and f casts its pointers accordingly.
struct Entry {
    Kind kind;
    int type;  // 0 8u, 1 16u, 2 32s, 3 32f
    int ch;
    bool eight;
    Call f;
};

// The lambda captures nothing and so converts to a plain function pointer. One-channel values are
// passed by value, which means that the wrapper reads through nv and must never get a null there;
// the deltas are ignored.
#define ZYLFUZZ_EQ1(T, name)                                                                                      \
    [](void* p, int32_t s, RoiSize r, RoiPoint sd, const void* nv, const void*, const void*,                      \
       ConnectedComponentRecord* rec, uint8_t* b) { return name(static_cast<T*>(p), s, r, sd, *static_cast<const T*>(nv), rec, b); }
// Three-channel values are passed on as pointers, so here a null reaches the library and can be
// tested.
#define ZYLFUZZ_EQ3(T, name)                                                                                      \
    [](void* p, int32_t s, RoiSize r, RoiPoint sd, const void* nv, const void*, const void*,                      \
       ConnectedComponentRecord* rec, uint8_t* b) { return name(static_cast<T*>(p), s, r, sd, static_cast<const T*>(nv), rec, b); }
// Serves both Range and Grad, whose functions take the same arguments. All three value pointers
// are read here and have to be valid.
#define ZYLFUZZ_RG1(T, name)                                                                                      \
    [](void* p, int32_t s, RoiSize r, RoiPoint sd, const void* nv, const void* lo, const void* hi,                \
       ConnectedComponentRecord* rec, uint8_t* b) {                                                               \
        return name(static_cast<T*>(p), s, r, sd, *static_cast<const T*>(nv), *static_cast<const T*>(lo),         \
                    *static_cast<const T*>(hi), rec, b);                                                          \
    }
#define ZYLFUZZ_RG3(T, name)                                                                                      \
    [](void* p, int32_t s, RoiSize r, RoiPoint sd, const void* nv, const void* lo, const void* hi,                \
       ConnectedComponentRecord* rec, uint8_t* b) {                                                               \
        return name(static_cast<T*>(p), s, r, sd, static_cast<const T*>(nv), static_cast<const T*>(lo),           \
                    static_cast<const T*>(hi), rec, b);                                                           \
    }

// The 32-bit integer type has only the one-channel equal-value form, so the dispatch at the end
// needs no three-channel case for it.
const Entry kEntries[] = {
    {Equal, 0, 1, false, ZYLFUZZ_EQ1(uint8_t, zyliFloodFill_4Con_8u_C1IR)},
    {Equal, 0, 1, true, ZYLFUZZ_EQ1(uint8_t, zyliFloodFill_8Con_8u_C1IR)},
    {Equal, 1, 1, false, ZYLFUZZ_EQ1(uint16_t, zyliFloodFill_4Con_16u_C1IR)},
    {Equal, 1, 1, true, ZYLFUZZ_EQ1(uint16_t, zyliFloodFill_8Con_16u_C1IR)},
    {Equal, 2, 1, false, ZYLFUZZ_EQ1(int32_t, zyliFloodFill_4Con_32s_C1IR)},
    {Equal, 2, 1, true, ZYLFUZZ_EQ1(int32_t, zyliFloodFill_8Con_32s_C1IR)},
    {Equal, 3, 1, false, ZYLFUZZ_EQ1(float, zyliFloodFill_4Con_32f_C1IR)},
    {Equal, 3, 1, true, ZYLFUZZ_EQ1(float, zyliFloodFill_8Con_32f_C1IR)},
    {Equal, 0, 3, false, ZYLFUZZ_EQ3(uint8_t, zyliFloodFill_4Con_8u_C3IR)},
    {Equal, 0, 3, true, ZYLFUZZ_EQ3(uint8_t, zyliFloodFill_8Con_8u_C3IR)},
    {Equal, 1, 3, false, ZYLFUZZ_EQ3(uint16_t, zyliFloodFill_4Con_16u_C3IR)},
    {Equal, 1, 3, true, ZYLFUZZ_EQ3(uint16_t, zyliFloodFill_8Con_16u_C3IR)},
    {Equal, 3, 3, false, ZYLFUZZ_EQ3(float, zyliFloodFill_4Con_32f_C3IR)},
    {Equal, 3, 3, true, ZYLFUZZ_EQ3(float, zyliFloodFill_8Con_32f_C3IR)},
    {Range, 0, 1, false, ZYLFUZZ_RG1(uint8_t, zyliFloodFill_Range4Con_8u_C1IR)},
    {Range, 0, 1, true, ZYLFUZZ_RG1(uint8_t, zyliFloodFill_Range8Con_8u_C1IR)},
    {Range, 1, 1, false, ZYLFUZZ_RG1(uint16_t, zyliFloodFill_Range4Con_16u_C1IR)},
    {Range, 1, 1, true, ZYLFUZZ_RG1(uint16_t, zyliFloodFill_Range8Con_16u_C1IR)},
    {Range, 3, 1, false, ZYLFUZZ_RG1(float, zyliFloodFill_Range4Con_32f_C1IR)},
    {Range, 3, 1, true, ZYLFUZZ_RG1(float, zyliFloodFill_Range8Con_32f_C1IR)},
    {Range, 0, 3, false, ZYLFUZZ_RG3(uint8_t, zyliFloodFill_Range4Con_8u_C3IR)},
    {Range, 0, 3, true, ZYLFUZZ_RG3(uint8_t, zyliFloodFill_Range8Con_8u_C3IR)},
    {Range, 1, 3, false, ZYLFUZZ_RG3(uint16_t, zyliFloodFill_Range4Con_16u_C3IR)},
    {Range, 1, 3, true, ZYLFUZZ_RG3(uint16_t, zyliFloodFill_Range8Con_16u_C3IR)},
    {Range, 3, 3, false, ZYLFUZZ_RG3(float, zyliFloodFill_Range4Con_32f_C3IR)},
    {Range, 3, 3, true, ZYLFUZZ_RG3(float, zyliFloodFill_Range8Con_32f_C3IR)},
    {Grad, 0, 1, false, ZYLFUZZ_RG1(uint8_t, zyliFloodFill_Grad4Con_8u_C1IR)},
    {Grad, 0, 1, true, ZYLFUZZ_RG1(uint8_t, zyliFloodFill_Grad8Con_8u_C1IR)},
    {Grad, 1, 1, false, ZYLFUZZ_RG1(uint16_t, zyliFloodFill_Grad4Con_16u_C1IR)},
    {Grad, 1, 1, true, ZYLFUZZ_RG1(uint16_t, zyliFloodFill_Grad8Con_16u_C1IR)},
    {Grad, 3, 1, false, ZYLFUZZ_RG1(float, zyliFloodFill_Grad4Con_32f_C1IR)},
    {Grad, 3, 1, true, ZYLFUZZ_RG1(float, zyliFloodFill_Grad8Con_32f_C1IR)},
    {Grad, 0, 3, false, ZYLFUZZ_RG3(uint8_t, zyliFloodFill_Grad4Con_8u_C3IR)},
    {Grad, 0, 3, true, ZYLFUZZ_RG3(uint8_t, zyliFloodFill_Grad8Con_8u_C3IR)},
    {Grad, 1, 3, false, ZYLFUZZ_RG3(uint16_t, zyliFloodFill_Grad4Con_16u_C3IR)},
    {Grad, 1, 3, true, ZYLFUZZ_RG3(uint16_t, zyliFloodFill_Grad8Con_16u_C3IR)},
    {Grad, 3, 3, false, ZYLFUZZ_RG3(float, zyliFloodFill_Grad4Con_32f_C3IR)},
    {Grad, 3, 3, true, ZYLFUZZ_RG3(float, zyliFloodFill_Grad8Con_32f_C3IR)},
};
constexpr uint32_t kEntryCount = sizeof kEntries / sizeof kEntries[0];

// A value of T from one input byte: small values (so that the ranges and
// steps meet), the ends of the type, and for floats the special values.
template <class T>
T value(uint32_t b)
{
    // Ordinary floats are whole numbers from -8 to 23. The six highest bytes pick the odd values,
    // 0xFA being NaN and 0xFF -3e38.
    if constexpr (std::is_floating_point_v<T>) {
        constexpr float kInf = std::numeric_limits<float>::infinity();
        static constexpr float kOdd[] = {std::numeric_limits<float>::quiet_NaN(), kInf, -kInf, -0.0f, 3e38f, -3e38f};
        if (b >= 0xFA)
            return kOdd[b - 0xFA];
        return float(int32_t(b % 32) - 8);
    } else {
        // From 0xF8 up an odd byte gives the largest value and an even one the smallest, which is
        // 0 for the unsigned types; other bytes give 0 to 11.
        if (b >= 0xF8)
            return (b & 1) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
        return T(b % 12);
    }
}

// A delta: half steps (exact in every form), sometimes hostile.
template <class T>
T delta(uint32_t b)
{
    // Ordinary float deltas run from 0 to 3.5, integer ones from 0 to 3, small enough to split the
    // palette values into several regions. The largest integer delta opens the range on its side
    // up to the end of the type.
    if constexpr (std::is_floating_point_v<T>) {
        constexpr float kInf = std::numeric_limits<float>::infinity();
        static constexpr float kOdd[] = {-0.5f, std::numeric_limits<float>::quiet_NaN(), kInf, -0.0f, -kInf, 1e30f};
        if (b >= 0xFA)
            return kOdd[b - 0xFA];
        return float(b % 8) * 0.5f;
    } else {
        if (b >= 0xFC)
            return std::numeric_limits<T>::max();
        return T(b % 4);
    }
}

// Ordinary equality, so a NaN differs even from itself and -0.0 equals 0.0. An equal-value fill
// from a NaN seed therefore covers the seed pixel alone.
template <class T>
bool ordEq(T a, T b)
{
    return a == b;
}

template <class T, int Ch>
int run(const Entry& e, Reader& in)
{
    constexpr bool kFloat = std::is_floating_point_v<T>;
    const uint32_t shape = in.take(1);
    // Long thin regions or small squares; now and then larger ones.
    RoiSize roi;
    if (shape & 0x80)
        roi = {int32_t(1 + in.take(1) % 64), int32_t(1 + in.take(1) % 24)};
    else
        roi = {int32_t(1 + in.take(1) % 24), int32_t(1 + in.take(1) % 8)};
    const int32_t W = roi.width, H = roi.height;

    // The palette: up to four colours of Ch values.
    const int colours = int(2 + (shape & 3) % 3);
    // Between two and four colours are filled in, and of each just the first Ch values. The low
    // bits of shape, 0 to 3, give 2, 3, 4 and 2 colours.
    T pal[4][3];
    for (int k = 0; k < colours; ++k)
        for (int c = 0; c < Ch; ++c)
            pal[k][c] = value<T>(in.take(1));
    T nv[3], lo[3], hi[3];
    for (int c = 0; c < Ch; ++c) {
        // Bit 0x40 takes each channel of the new value from some palette colour, so the seed may
        // already hold it and the early return below gets exercised.
        nv[c] = (shape & 0x40) ? pal[in.take(1) % uint32_t(colours)][c] : value<T>(in.take(1));
        lo[c] = delta<T>(in.take(1));
        hi[c] = delta<T>(in.take(1));
    }
    RoiPoint seed{int32_t(in.take(1) % uint32_t(W)), int32_t(in.take(1) % uint32_t(H))};
    const uint32_t opts = in.take(1);
    const int64_t elem = int64_t(sizeof(T));
    // Padding is counted in whole elements to keep the step a multiple of the element size.
    const int64_t pad = int64_t(opts & 3) * elem;
    // Rows from the palette: every byte picks a colour (the last input
    // byte repeating once the input runs out keeps large regions cheap).
    uint32_t last = 0;
    int slot = 0;
    std::vector<uint8_t> pick(static_cast<size_t>(W) * size_t(H));
    for (auto& p : pick) {
        if (in.n)
            last = in.take(1);
        p = uint8_t(last % uint32_t(colours));
    }
    // Yields the image one channel value at a time, slot / Ch being the pixel and slot % Ch the
    // channel.
    auto gen = [&]() -> T {
        const int px = slot / Ch, c = slot % Ch;
        ++slot;
        return pal[pick[size_t(px)]][c];
    };
    auto img = zylfuzz::imageOf<T>(W, H, Ch, Margins{}, pad, gen, false);

    int32_t bufSize = -1;
    // Gradient fills have a size query of their own; the other two kinds share one.
    const StatusCode gs = e.kind == Grad ? zyliFloodFillGetSize_Grad(roi, &bufSize) : zyliFloodFillGetSize(roi, &bufSize);
    if (gs != StatusOk || bufSize < 1)
        abort();
    Guarded buf(size_t(bufSize), in.take(1) % 8);
    Array<ConnectedComponentRecord> rec(1);
    // Each argument array holds exactly Ch values between guards, so a one-channel call is not
    // given three values by accident.
    Array<T> aNv(std::vector<T>(nv, nv + Ch)), aLo(std::vector<T>(lo, lo + Ch)), aHi(std::vector<T>(hi, hi + Ch));

    // The values before the call.
    std::vector<T> v(static_cast<size_t>(W) * size_t(H) * Ch);
    // Read back from the finished image and stored without padding. The reference must work on
    // this copy, as the call overwrites the pixels it has to compare.
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x)
            for (int c = 0; c < Ch; ++c)
                v[(size_t(y) * size_t(W) + size_t(x)) * Ch + size_t(c)] = zylfuzz::elem<T>(*img, x, y, c);
    auto at = [&](int32_t x, int32_t y) { return &v[(size_t(y) * size_t(W) + size_t(x)) * Ch]; };

    // One argument spoiled, or none.
    void* pImg = img->origin();
    int32_t step = int32_t(img->step());
    RoiSize r = roi;
    RoiPoint sd = seed;
    const void *pNv = aNv.data(), *pLo = aLo.data(), *pHi = aHi.data();
    ConnectedComponentRecord* pRec = rec.data();
    uint8_t* pBuf = buf.data();
    bool spoiled = (opts & 0xF0) == 0xF0;
    if (spoiled) {
        switch (in.take(1) % 13) {
        case 0: pImg = nullptr; break;
        case 1: pRec = nullptr; break;
        case 2: pBuf = nullptr; break;
        case 3: r.width = 0; break;
        case 4: r.height = -5; break;
        // One byte short of a full row.
        case 5: step = int32_t(W * Ch * elem - 1); break;
        case 6:
            // Half an element more makes the step long enough but no multiple. One-byte types have
            // no such step, so the seed goes just past the right edge instead.
            if (elem > 1)
                step += int32_t(elem / 2);
            else
                sd.x = W;
            break;
        case 7: sd.x = -1; break;
        case 8: sd.y = H; break;
        case 9: sd.y = INT32_MIN; break;
        case 10:
            // A region whose buffer no size query could report.
            r = RoiSize{70000, 70000};
            break;
        default:
            // A null value pointer can be tried with three channels only, because the one-channel
            // wrappers would read through it before the library sees it. Equal ignores the deltas,
            // so there the new value is the one pointer worth spoiling. One-channel entries get a
            // negative width instead.
            if (Ch == 3 && e.kind == Equal)
                pNv = nullptr;
            else if (Ch == 3)
                (in.take(1) & 1 ? pLo : in.take(1) & 1 ? pHi : pNv) = nullptr;
            else
                r.width = INT32_MIN;
            break;
        }
    }
    // Negative float gradient deltas are refused.
    bool badDelta = false;
    // The comparison is false for NaN and -0.0, so those deltas are accepted. Range fills take
    // negative deltas too, and such a range may hold no value at all.
    if constexpr (kFloat)
        if (e.kind == Grad)
            for (int c = 0; c < Ch; ++c)
                badDelta |= lo[c] < 0 || hi[c] < 0;

    const auto bufBefore = zylfuzz::snapshot(buf);
    const StatusCode st = e.f(pImg, step, r, sd, pNv, pLo, pHi, pRec, pBuf);
    aNv.check();
    aLo.check();
    aHi.check();
    if (spoiled || badDelta) {
        // For a spoiled argument any negative status will do, because it may come together with a
        // bad delta. A bad delta alone must give exactly StatusOutOfRange.
        if (st >= 0)
            abort();
        if (!spoiled && st != StatusOutOfRange)
            abort();
        img->check(false);
        rec.check(false);
        zylfuzz::same(buf, bufBefore);
        buf.checkGuards();
        return 0;
    }
    if (st != StatusOk)
        abort();

    // The early return: the seed already holds the new value.
    const T* s = at(seed.x, seed.y);
    bool holds = true;
    for (int c = 0; c < Ch; ++c)
        holds &= ordEq(s[c], nv[c]);
    // Equal fills stop here, and so does the 8-connected range fill of one-channel 8-bit images.
    // Every other form must carry on and report the region even though the seed already has the
    // new colour. The stop leaves the record and the work buffer untouched as well.
    if (holds && (e.kind == Equal || (e.kind == Range && e.type == 0 && Ch == 1 && e.eight))) {
        img->check(false);
        rec.check(false);
        zylfuzz::same(buf, bufBefore);
        buf.checkGuards();
        return 0;
    }

    // The reference: breadth-first over the pixels that pass.
    auto fixedPass = [&](const T* p) {
        for (int c = 0; c < Ch; ++c) {
            if (e.kind == Equal) {
                if (!ordEq(p[c], s[c]))
                    return false;
            } else if constexpr (kFloat) {
                // A NaN in the seed, the delta or the pixel makes the negated test fail, so the
                // pixel stays out. An infinite delta opens its side for a finite seed.
                const float l = s[c] - lo[c], h = s[c] + hi[c];
                if (!(l <= p[c] && p[c] <= h))
                    return false;
            } else {
                // Worked in 64 bits and clamped to the type, so nothing wraps round: an 8-bit seed
                // of 2 with deltas 3 and 1 accepts 0 to 3, and 255 plus 3 stays 255.
                const int64_t l = std::max<int64_t>(0, int64_t(s[c]) - lo[c]);
                const int64_t h = std::min<int64_t>(std::numeric_limits<T>::max(), int64_t(s[c]) + hi[c]);
                if (!(l <= p[c] && p[c] <= h))
                    return false;
            }
        }
        return true;
    };
    auto gradPass = [&](const T* cand, const T* ref) {
        for (int c = 0; c < Ch; ++c) {
            if constexpr (kFloat) {
                // The same as -lo <= cand - ref <= hi, written around the middle of the interval.
                // With lo = 1 and hi = 3, a is -1 and b is 2, so differences from -1 to 3 pass.
                // Halves of half steps are exact in float.
                const float a = (lo[c] - hi[c]) * 0.5f, b = (lo[c] + hi[c]) * 0.5f;
                if (!(std::fabs(cand[c] - ref[c] + a) <= b))
                    return false;
            } else {
                // The bounds may leave the range of the type without harm, since the comparison is
                // made in 64 bits.
                if (!(int64_t(ref[c]) - lo[c] <= cand[c] && cand[c] <= int64_t(ref[c]) + hi[c]))
                    return false;
            }
        }
        return true;
    };
    // Float gradient tests with NaN or huge pixels may round either way.
    bool exact = true;
    if constexpr (kFloat)
        if (e.kind == Grad)
            for (const T& x : v)
                exact &= std::isfinite(x) && std::fabs(x) < 1e6f;
    std::vector<uint8_t> in_(static_cast<size_t>(W) * size_t(H));
    // The queue is read by index and never shortened, so at the end its length is the area of the
    // region. An index also stays valid when push_back moves the storage.
    std::vector<int32_t> queue{seed.y * W + seed.x};
    // The seed belongs to the region without any test, even where it would fail its own, as with a
    // NaN value or a negative range delta.
    in_[size_t(seed.y * W + seed.x)] = 1;
    int32_t x0 = seed.x, x1 = seed.x, y0 = seed.y, y1 = seed.y;
    for (size_t qi = 0; qi < queue.size(); ++qi) {
        const int32_t px = queue[qi] % W, py = queue[qi] / W;
        x0 = std::min(x0, px);
        x1 = std::max(x1, px);
        y0 = std::min(y0, py);
        y1 = std::max(y1, py);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                // Corner neighbours count for the 8-connected forms only.
                if ((dx == 0 && dy == 0) || (!e.eight && dx != 0 && dy != 0))
                    continue;
                const int32_t qx = px + dx, qy = py + dy;
                if (qx < 0 || qy < 0 || qx >= W || qy >= H || in_[size_t(qy * W + qx)])
                    continue;
                // A gradient is measured from the pixel being expanded. One that fails from here
                // is not marked, since it may still pass from another neighbour.
                const bool pass = e.kind == Grad ? gradPass(at(qx, qy), at(px, py)) : fixedPass(at(qx, qy));
                if (!pass)
                    continue;
                // Marked when queued and not when expanded, so no pixel enters the queue twice and
                // the area stays right.
                in_[size_t(qy * W + qx)] = 1;
                queue.push_back(qy * W + qx);
            }
    }

    // The guards and the padding are checked even when the exact region cannot be predicted.
    img->check(true);
    buf.checkGuards();
    if (!exact)
        return 0;
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x)
            for (int c = 0; c < Ch; ++c) {
                const T want = in_[size_t(y * W + x)] ? nv[c] : at(x, y)[c];
                const T got = zylfuzz::elem<T>(*img, x, y, c);
                // Compares bits, so a NaN new value can match and -0.0 is told apart from 0.0.
                if (std::memcmp(&want, &got, sizeof(T)) != 0)
                    abort();
            }
    const ConnectedComponentRecord got = rec.get(0);
    // The box has inclusive corners, hence the + 1: a region of the seed alone has width and
    // height 1.
    if (got.area != double(queue.size()) || got.rect.x != x0 || got.rect.y != y0 || got.rect.width != x1 - x0 + 1 ||
        got.rect.height != y1 - y0 + 1)
        abort();
    // The record always has three values; those beyond the channel count must be positive zero.
    for (int c = 0; c < 3; ++c) {
        const double want = c < Ch ? double(nv[c]) : 0.0;
        if (std::memcmp(&want, &got.value[c], sizeof want) != 0)
            abort();
    }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    const uint32_t b = in.take(1);
    if (b == 0xFF) {
        // The size queries' own checks.
        int32_t s = -1;
        const RoiSize big{int32_t(in.take(4)), int32_t(in.take(4))};
        const StatusCode a = zyliFloodFillGetSize(big, &s), g = zyliFloodFillGetSize_Grad(big, &s);
        // The product of two 32-bit sides times 16 can reach 2^66, too much for 64 bits.
        const __int128 w = big.width, h = big.height;
        const bool ok = w >= 1 && h >= 1;
        // The query must succeed exactly when the size fits in an int32. For the plain form, at 6
        // bytes per pixel and 32 more, a square of side 18918 still fits and one of side 18919
        // does not. The gradient form needs 16 bytes per pixel plus one for each pixel of the
        // region with its border, and 64 more.
        if ((a == StatusOk) != (ok && w * h * 6 + 32 <= INT32_MAX) ||
            (g == StatusOk) != (ok && (w + 2) * (h + 2) + 16 * w * h + 64 <= INT32_MAX))
            abort();
        if (zyliFloodFillGetSize(big, nullptr) != StatusNullPointer ||
            zyliFloodFillGetSize_Grad(big, nullptr) != StatusNullPointer)
            abort();
        return 0;
    }
    const Entry& e = kEntries[b % kEntryCount];
    // The channel count is 1 or 3, so type * 4 + ch is different for every pair. Three-channel
    // float, 3 * 4 + 3 = 15, is the one pair in the table left to the default.
    switch (e.type * 4 + e.ch) {
    case 0 * 4 + 1: return run<uint8_t, 1>(e, in);
    case 0 * 4 + 3: return run<uint8_t, 3>(e, in);
    case 1 * 4 + 1: return run<uint16_t, 1>(e, in);
    case 1 * 4 + 3: return run<uint16_t, 3>(e, in);
    case 2 * 4 + 1: return run<int32_t, 1>(e, in);
    case 3 * 4 + 1: return run<float, 1>(e, in);
    default: return run<float, 3>(e, in);
    }
}
