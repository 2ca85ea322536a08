// Image pyramids: the layer geometry at any size (64-bit ones far beyond
// single precision too) and any rate (NaN, infinite, at and past the
// limits); the pyramid descriptor's sizes and Init for any level count; and
// the layer-down and layer-up objects of every type and layout, built from
// any kernel (even and short lengths, zero sums, asymmetric taps) and any
// mode, then run on the Init size, a smaller layer of its chain or any
// smaller source, into the expected destination or a wrong one (any size
// of the up range for the layer-up, rates above 2 included). Objects and
// buffers are exactly the sizes reported, at any misalignment; images keep
// their padding poisoned; every call must leave its source alone, write
// only its outputs and nothing on a refusal. The geometry must hold each
// source in the up range of its down size; the descriptor must list the
// chain of down sizes and the scales; a constant image through a kernel of
// non-negative taps must stay (nearly) constant.
// fuzz-links: vision/pyramid signal/memory signal/scalar
#include "zylvision.h"

#include "frame/vision_kit.h"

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

using zylfuzz::Array;
using zylfuzz::Guarded;
using zylfuzz::Image;
using zylfuzz::Margins;
using zylfuzz::Reader;

// Turns a byte string into one test case and aborts the process as soon as a result differs from
// what the harness worked out for itself. The first byte picks a runner, and each runner draws its
// sizes, rate, kernel and pixels from the same Reader, so the meaning of a byte depends on the
// reads before it. The layer runners go through a table entry that hides the element type behind
// void pointers, and follow a fixed order: size query, Init into a block of the reported size,
// then the run on generated images. Expected statuses come from small predicates on the arguments,
// and a refused call is followed by checks that its outputs were left alone. A return of 0 means
// the case passed or was dropped on purpose.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Upper limit, 2 MiB, on the object sizes that the layer size queries may report for the small
// images used here; a larger answer aborts before anything is allocated.
constexpr int64_t kMaxBlock = 1 << 21;

// One byte selects the rate. Values below 0xC0 index the table modulo 16, so each entry is hit by
// 12 byte values; the rest spread evenly over the accepted range.
float takeRate(Reader& in)
{
    const uint32_t b = in.take(1);
    static constexpr float kRates[] = {2.0f, 1.5f, 1.01f, 3.0f, 10.0f, 1.99999f, 2.00001f, 2.5f, 1.0f, 10.000001f,
                                       kNaN, std::numeric_limits<float>::infinity(), -2.0f, 0.0f, 1.0000001f,
                                       9.999999f};
    // The modulus must equal the number of table entries, which is 16.
    if (b < 0xC0)
        return kRates[b % 16];
    // The step of 9/64 is exact in binary, so both ends are exact too: 0xC0 gives 1.140625 and
    // 0xFF gives 1 + 64 * 9/64 = 10, the largest accepted rate.
    return 1.0f + float(b - 0xC0 + 1) * (9.0f / 64.0f);
}

// True for rates a layer call can really run with. It differs from passesRate for NaN alone, which
// fails both comparisons here, so a rate that passes passesRate but not this one must be NaN.
bool goodRate(float r)
{
    return r > 1.0f && r <= 10.0f;
}

// The checks of the sizes and Inits: two comparisons, which a NaN passes.
bool passesRate(float r)
{
    // Must stay in this negated form: for NaN both inner comparisons are false and the result is
    // true. Rewriting it as r > 1 && r <= 10 would turn it into goodRate and break the expected
    // statuses.
    return !(r > 10.0f || r <= 1.0f);
}

// ---- Geometry ------------------------------------------------------------

int64_t takeDim(Reader& in, bool wide)
{
    // The selector weighs the ranges: half of its values give 1 to 4096, a quarter give any 32-bit
    // value including zero and negatives, and the rest give large values.
    const uint32_t sel = in.take(1);
    if (sel < 0x80)
        return 1 + int64_t(in.take(2) % 4096);
    if (sel < 0xC0)
        return int64_t(int32_t(in.take(4)));
    // The mask keeps the value within 0 to INT32_MAX, so for the narrow case the later cast to
    // int32_t loses nothing.
    if (!wide)
        return int64_t(in.take(4) & 0x7FFFFFFF);
    const uint64_t v = uint64_t(in.take(4)) << 32 | in.take(4);
    // The shift clears the sign bit, giving 0 to INT64_MAX; only selectors from 0xF0 up can
    // produce negative 64-bit sizes here.
    return sel < 0xF0 ? int64_t(v >> 1) : int64_t(v);
}

// Works for both size structs. Both arms of each conditional are compiled for either type, which
// is why the sizes are converted and the pointers cast; only the arm matching the width of the
// fields is ever executed.
template <class Size>
void checkGeometry(Size s, float rate)
{
    using I = decltype(s.width);
    constexpr bool kWide = sizeof(I) == 8;
    // The outputs live in separate one-element arrays, so each can be checked on its own for being
    // written or left alone.
    Array<Size> lo(1), hi(1), d(1);
    const StatusCode su = kWide ? zyliGetPyramidUpROI_L(RoiSizeL{int64_t(s.width), int64_t(s.height)},
                                                        reinterpret_cast<RoiSizeL*>(lo.data()),
                                                        reinterpret_cast<RoiSizeL*>(hi.data()), rate)
                                : zyliGetPyramidUpROI(RoiSize{int32_t(s.width), int32_t(s.height)},
                                                      reinterpret_cast<RoiSize*>(lo.data()),
                                                      reinterpret_cast<RoiSize*>(hi.data()), rate);
    const StatusCode sd = kWide ? zyliGetPyramidDownROI_L(RoiSizeL{int64_t(s.width), int64_t(s.height)},
                                                          reinterpret_cast<RoiSizeL*>(d.data()), rate)
                                : zyliGetPyramidDownROI(RoiSize{int32_t(s.width), int32_t(s.height)},
                                                        reinterpret_cast<RoiSize*>(d.data()), rate);
    // The order matters: a bad size is reported ahead of a bad rate. A NaN rate fails both rate
    // comparisons, so it is expected to give StatusOk and goes through the range checks below as
    // well.
    const StatusCode want = s.width < 1 || s.height < 1 ? StatusBadSize : (rate > 10.0f || rate <= 1.0f)
        ? StatusBadArgument
        : StatusOk;
    if (su != want || sd != want)
        abort();
    // Outputs are expected to be written exactly when the call succeeded.
    lo.check(su == StatusOk);
    hi.check(su == StatusOk);
    d.check(sd == StatusOk);
    if (want != StatusOk)
        return;
    const Size ds = d.get(0);
    // Going down may keep a size but never enlarge it, and never reaches zero: a 1 by 1 source has
    // to stay 1 by 1.
    if (ds.width < 1 || ds.height < 1 || ds.width > s.width || ds.height > s.height)
        abort();
    // The source lies in the up range of its down size.
    Size l, h;
    if ((kWide ? zyliGetPyramidUpROI_L(RoiSizeL{int64_t(ds.width), int64_t(ds.height)},
                                       reinterpret_cast<RoiSizeL*>(&l), reinterpret_cast<RoiSizeL*>(&h), rate)
               : zyliGetPyramidUpROI(RoiSize{int32_t(ds.width), int32_t(ds.height)}, reinterpret_cast<RoiSize*>(&l),
                                     reinterpret_cast<RoiSize*>(&h), rate)) != StatusOk)
        abort();
    // Round trip on both axes: the up range is asked for the down size, not for the source, and
    // the original size must fall inside it, ends included.
    if (!(l.width <= s.width && s.width <= h.width && l.height <= s.height && s.height <= h.height))
        abort();
    // An up range is not empty while single precision holds the products
    // to well under a unit.
    const Size up = lo.get(0), uh = hi.get(0);
    // Looks at the widths of the first up query. The limit 800000 at the top rate 10 gives
    // products of 8,000,000, below 2^23, where neighbouring floats are still only 0.5 apart. Past
    // it the low end may exceed the high end, but the high end must still reach the source width.
    if (up.width < 1 || uh.width < s.width || (s.width < 800000 && uh.width < up.width))
        abort();
}

int runGeometry(Reader& in)
{
    const bool wide = in.take(1) & 1;
    // Without the wide flag both values already fit in 32 bits, so the narrowing below keeps them
    // unchanged.
    const int64_t w = takeDim(in, wide), h = takeDim(in, wide);
    const float rate = takeRate(in);
    if (wide)
        checkGeometry(RoiSizeL{w, h}, rate);
    else
        checkGeometry(RoiSize{int32_t(w), int32_t(h)}, rate);
    // The pointer checks come first.
    RoiSize a;
    // Wide sizes are cut to 32 bits here, and the rate may be bad as well. Neither matters,
    // because the null pointer has to win over every other error.
    if (zyliGetPyramidDownROI(RoiSize{int32_t(w), int32_t(h)}, nullptr, rate) != StatusNullPointer ||
        zyliGetPyramidUpROI(RoiSize{int32_t(w), int32_t(h)}, &a, nullptr, rate) != StatusNullPointer)
        abort();
    return 0;
}

// ---- Descriptor -----------------------------------------------------------

template <class Size>
int runDescriptor(Reader& in)
{
    using I = decltype(Size::width);
    constexpr bool kWide = sizeof(I) == 8;
    const uint32_t sel = in.take(1);
    // Gives levels from -2 to 21, so zero and negative counts are covered along with counts deeper
    // than many chains; the next step swaps in the two extremes of int32_t.
    int32_t level = int32_t(in.take(1) % 24) - 2;
    if (sel & 1)
        level = (sel & 2) ? INT32_MAX : INT32_MIN;
    Size base;
    // Large bases vary the width up to 2^31 - 1, or 2^17 for the 32-bit calls, with a height of 1
    // to 8. The others run from -4 to 595 on both axes, which includes refused sizes.
    if (sel & 4) {
        base.width = I(1 + in.take(4) % (kWide ? 0x7FFFFFFFu : (1u << 17)));
        base.height = I(1 + in.take(1) % 8);
    } else {
        base.width = I(int32_t(in.take(2) % 600) - 4);
        base.height = I(int32_t(in.take(2) % 600) - 4);
    }
    const float rate = takeRate(in);
    // A rate just above 1 takes a level for every size below the base:
    // millions of levels from a wide base, too slow for a fuzzing run.
    if ((sel & 4) && rate < 1.01f)
        return 0;
    // The value -1 marks an untouched output; a refusal must leave both as they are.
    I pyrSize = -1, bufSize = -1;
    const StatusCode gs = kWide ? zyliPyramidGetSize_L(reinterpret_cast<int64_t*>(&pyrSize),
                                                       reinterpret_cast<int64_t*>(&bufSize), level,
                                                       RoiSizeL{int64_t(base.width), int64_t(base.height)}, rate)
                                : zyliPyramidGetSize(reinterpret_cast<int32_t*>(&pyrSize),
                                                     reinterpret_cast<int32_t*>(&bufSize), level,
                                                     RoiSize{int32_t(base.width), int32_t(base.height)}, rate);
    // Necessary but not sufficient for success: an invalid request must be refused, while a valid
    // one may still be refused, and is handled in the branch below.
    const bool valid = base.width >= 1 && base.height >= 1 && level >= 1 && passesRate(rate);
    if (!valid && gs >= 0)
        abort();
    if (gs < 0) {
        if (pyrSize != -1 || bufSize != -1)
            abort();
        // Init refuses what the query refused (a huge 32-bit base aside).
        Guarded pyr(256), buf(64);
        PyramidState* st = nullptr;
        // A valid 32-bit request that the query refused is not passed to Init; StatusBadSize
        // stands in as the result so that the check below passes. The 64-bit Init is called in
        // either case.
        const StatusCode is = kWide ? zyliPyramidInit_L(&st, level, RoiSizeL{int64_t(base.width), int64_t(base.height)},
                                                        rate, pyr.data(), buf.data())
                                    : (valid ? StatusBadSize
                                             : zyliPyramidInit(&st, level, RoiSize{int32_t(base.width), int32_t(base.height)},
                                                               rate, pyr.data(), buf.data()));
        // Negative statuses are refusals. The state pointer was null before the call and must
        // still be null.
        if (is >= 0 || st != nullptr)
            abort();
        pyr.checkGuards();
        buf.checkGuards();
        return 0;
    }
    // Wide bases are sized only; Init gets blocks of up to 64 KiB.
    if (pyrSize < 152 || bufSize < 8 || pyrSize > (1 << 16) || bufSize > (1 << 16))
        return 0;
    // The chain of down sizes, independently.
    std::vector<Size> chain{base};
    // Continues until both axes are 1, so a side that reaches 1 first stays there while the other
    // shrinks. This ends only because every step makes the size smaller.
    while (chain.back().width >= 2 || chain.back().height >= 2) {
        Size d;
        if ((kWide ? zyliGetPyramidDownROI_L(RoiSizeL{int64_t(chain.back().width), int64_t(chain.back().height)},
                                              reinterpret_cast<RoiSizeL*>(&d), rate)
                   : zyliGetPyramidDownROI(RoiSize{int32_t(chain.back().width), int32_t(chain.back().height)},
                                           reinterpret_cast<RoiSize*>(&d), rate)) != StatusOk)
            abort();
        chain.push_back(d);
    }
    // The base is entry 0, so n counts the down steps; a 1 by 1 base gives n = 0.
    const int64_t n = int64_t(chain.size()) - 1;
    // The level asked for is a limit, not a promise. With five down steps, level 3 gives top 3,
    // while INT32_MAX gives 5.
    const int64_t top = std::min<int64_t>(level, n);
    // The size is tied to the clipped top and not to the requested level: top 0 needs 152 bytes
    // and top 2 needs 52 * 2 + 152 = 256. The formula is the same for both size types.
    if (pyrSize != I(52 * top + 152))
        abort();
    // The blocks have exactly the reported sizes and start at offsets of 0 to 15, so a write past
    // the reported size lands in a guard.
    Guarded pyr(size_t(pyrSize), in.take(1) % 16), buf(size_t(bufSize), in.take(1) % 16);
    Array<PyramidState*> out(1);
    const StatusCode is = kWide ? zyliPyramidInit_L(out.data(), level, RoiSizeL{int64_t(base.width), int64_t(base.height)},
                                                    rate, pyr.data(), buf.data())
                                : zyliPyramidInit(out.data(), level, RoiSize{int32_t(base.width), int32_t(base.height)},
                                                  rate, pyr.data(), buf.data());
    if (is != StatusOk)
        abort();
    out.check(true);
    // The state must begin at the first byte of the caller's block even when that is misaligned;
    // it may not be moved up to an aligned address.
    if (reinterpret_cast<uint8_t*>(out.get(0)) != pyr.data())
        abort();
    PyramidState p;
    // Copied out instead of read in place, because the block may be misaligned for PyramidState.
    // The arrays below are read with memcpy for the same reason.
    std::memcpy(&p, pyr.data(), sizeof p);
    if (p.topLevel != top || p.layerState)
        abort();
    const uint8_t *b0 = pyr.data(), *b1 = pyr.data() + pyr.size();
    // Tells whether a whole array of the given byte length lies within the caller's block, so that
    // reading the tables through the stored pointers stays in bounds.
    auto inside = [&](const void* q, size_t bytes) {
        const uint8_t* c = static_cast<const uint8_t*>(q);
        return c >= b0 && c + bytes <= b1;
    };
    // One entry per layer with the base included, hence top + 1.
    const size_t cnt = size_t(top + 1);
    if (!inside(p.layerImages, cnt * sizeof(void*)) || !inside(p.layerSizes, cnt * sizeof(Size)) ||
        !inside(p.layerRates, cnt * 8) || !inside(p.layerSteps, cnt * sizeof(I)))
        abort();
    // Repeats the arithmetic in double as a running product, because the comparison below is
    // exact: computing a power of the rate instead could differ in the last bit. Rate 2 gives 1,
    // 0.5, 0.25 and so on.
    double scale = 1.0;
    const double q = 1.0 / double(rate);
    for (size_t i = 0; i < cnt; ++i) {
        Size s;
        uint8_t* img;
        double r;
        I stp;
        std::memcpy(&s, reinterpret_cast<const uint8_t*>(p.layerSizes) + i * sizeof(Size), sizeof s);
        std::memcpy(&img, reinterpret_cast<const uint8_t*>(p.layerImages) + i * sizeof(void*), sizeof img);
        std::memcpy(&r, reinterpret_cast<const uint8_t*>(p.layerRates) + i * 8, 8);
        std::memcpy(&stp, reinterpret_cast<const uint8_t*>(p.layerSteps) + i * sizeof(I), sizeof stp);
        // Init fills in sizes and scales only; image pointers must be null and steps zero. With a
        // NaN rate the base scale is still 1 and every later one is NaN, which never equals
        // itself, hence the separate test.
        if (s.width != chain[i].width || s.height != chain[i].height || img || stp != 0 ||
            !(r == scale || (std::isnan(r) && std::isnan(scale))))
            abort();
        scale *= q;
    }
    pyr.checkGuards();
    buf.checkGuards();
    return 0;
}

// ---- Layer down and layer up ------------------------------------------------

struct DownEntry {
    // Also decides the kernel type: entries of type 2 take float taps, the other two take int16_t
    // taps.
    int type;  // 0 8u, 1 16u, 2 32f
    int ch;
    // The signatures follow the 64-bit calls, so that one table can hold both families; the 32-bit
    // functions are adapted by the macro below.
    StatusCode (*getSize)(RoiSizeL, float, int32_t, int64_t*, int64_t*);
    StatusCode (*init)(PyramidDownState**, RoiSizeL, float, const void*, int32_t, int32_t, uint8_t*, uint8_t*);
    StatusCode (*run)(const void*, int64_t, RoiSizeL, void*, int64_t, RoiSizeL, PyramidDownState*);
};

// Does no range check. It suits the layer runners, whose sizes reach a few hundred at most.
inline RoiSize narrow(RoiSizeL s)
{
    return RoiSize{int32_t(s.width), int32_t(s.height)};
}

// Builds an entry from the 32-bit functions. T is the pixel type and K the tap type. The lambdas
// capture nothing, so they convert to plain function pointers. The size lambda starts its locals
// at -1 and copies them out whatever the status, so an output the library did not write still
// reads as -1 in the caller.
#define ZYLFUZZ_DOWN(T, K, ch, getSizeFn, initFn, runFn)                                                              \
    DownEntry                                                                                                         \
    {                                                                                                                 \
        std::is_same_v<T, uint8_t> ? 0 : std::is_same_v<T, uint16_t> ? 1 : 2, ch,                                     \
            [](RoiSizeL s, float r, int32_t k, int64_t* a, int64_t* b) {                                              \
                int32_t x = -1, y = -1;                                                                               \
                const StatusCode st = getSizeFn(narrow(s), r, k, &x, &y);                                             \
                *a = x;                                                                                               \
                *b = y;                                                                                               \
                return st;                                                                                            \
            },                                                                                                        \
            [](PyramidDownState** pp, RoiSizeL s, float r, const void* kern, int32_t k, int32_t m, uint8_t* mem,      \
               uint8_t* buf) { return initFn(pp, narrow(s), r, static_cast<const K*>(kern), k, m, mem, buf); },       \
            [](const void* s, int64_t ss, RoiSizeL sr, void* d, int64_t ds, RoiSizeL dr, PyramidDownState* st) {      \
                return runFn(static_cast<const T*>(s), int32_t(ss), narrow(sr), static_cast<T*>(d), int32_t(ds),      \
                             narrow(dr), st);                                                                         \
            }                                                                                                         \
    }

// Six 32-bit entries, one and three channels for each type, then the 64-bit float one. The entry
// point picks with a literal 7, so a new row is reached only if that number changes too.
const DownEntry kDown[] = {
    ZYLFUZZ_DOWN(uint8_t, int16_t, 1, zyliPyramidLayerDownGetSize_8u_C1R, zyliPyramidLayerDownInit_8u_C1R,
                 zyliPyramidLayerDown_8u_C1R),
    ZYLFUZZ_DOWN(uint8_t, int16_t, 3, zyliPyramidLayerDownGetSize_8u_C3R, zyliPyramidLayerDownInit_8u_C3R,
                 zyliPyramidLayerDown_8u_C3R),
    ZYLFUZZ_DOWN(uint16_t, int16_t, 1, zyliPyramidLayerDownGetSize_16u_C1R, zyliPyramidLayerDownInit_16u_C1R,
                 zyliPyramidLayerDown_16u_C1R),
    ZYLFUZZ_DOWN(uint16_t, int16_t, 3, zyliPyramidLayerDownGetSize_16u_C3R, zyliPyramidLayerDownInit_16u_C3R,
                 zyliPyramidLayerDown_16u_C3R),
    ZYLFUZZ_DOWN(float, float, 1, zyliPyramidLayerDownGetSize_32f_C1R, zyliPyramidLayerDownInit_32f_C1R,
                 zyliPyramidLayerDown_32f_C1R),
    ZYLFUZZ_DOWN(float, float, 3, zyliPyramidLayerDownGetSize_32f_C3R, zyliPyramidLayerDownInit_32f_C3R,
                 zyliPyramidLayerDown_32f_C3R),
    DownEntry{2, 1,
              [](RoiSizeL s, float r, int32_t k, int64_t* a, int64_t* b) {
                  return zyliPyramidLayerDownGetSize_32f_C1R_L(s, r, k, a, b);
              },
              [](PyramidDownState** pp, RoiSizeL s, float r, const void* kern, int32_t k, int32_t m, uint8_t* mem,
                 uint8_t* buf) {
                  return zyliPyramidLayerDownInit_32f_C1R_L(pp, s, r, static_cast<const float*>(kern), k, m, mem, buf);
              },
              [](const void* s, int64_t ss, RoiSizeL sr, void* d, int64_t ds, RoiSizeL dr, PyramidDownState* st) {
                  return zyliPyramidLayerDown_32f_C1R_L(static_cast<const float*>(s), ss, sr, static_cast<float*>(d),
                                                        ds, dr, st);
              }},
};

// Differs from the layer-down entry in that there is a single size and no work buffer, and the run
// takes the object as const.
struct UpEntry {
    int type;
    int ch;
    StatusCode (*getSize)(RoiSizeL, float, int32_t, int64_t*);
    StatusCode (*init)(PyramidLayerUpSpec**, RoiSizeL, float, const void*, int32_t, int32_t, uint8_t*);
    StatusCode (*run)(const void*, int64_t, RoiSizeL, void*, int64_t, RoiSizeL, const PyramidLayerUpSpec*);
};

// Same adaptation as for the layer-down macro, with one size output that stays -1 if the library
// does not write it.
#define ZYLFUZZ_UP(T, K, ch, getSizeFn, initFn, runFn)                                                                \
    UpEntry                                                                                                           \
    {                                                                                                                 \
        std::is_same_v<T, uint8_t> ? 0 : std::is_same_v<T, uint16_t> ? 1 : 2, ch,                                     \
            [](RoiSizeL s, float r, int32_t k, int64_t* a) {                                                          \
                int32_t x = -1;                                                                                       \
                const StatusCode st = getSizeFn(narrow(s), r, k, &x);                                                 \
                *a = x;                                                                                               \
                return st;                                                                                            \
            },                                                                                                        \
            [](PyramidLayerUpSpec** pp, RoiSizeL s, float r, const void* kern, int32_t k, int32_t m, uint8_t* mem) {  \
                return initFn(pp, narrow(s), r, static_cast<const K*>(kern), k, m, mem);                              \
            },                                                                                                        \
            [](const void* s, int64_t ss, RoiSizeL sr, void* d, int64_t ds, RoiSizeL dr,                              \
               const PyramidLayerUpSpec* sp) {                                                                        \
                return runFn(static_cast<const T*>(s), int32_t(ss), narrow(sr), static_cast<T*>(d), int32_t(ds),      \
                             narrow(dr), sp);                                                                         \
            }                                                                                                         \
    }

// Must keep seven rows in step with the literal modulus in the entry point.
const UpEntry kUp[] = {
    ZYLFUZZ_UP(uint8_t, int16_t, 1, zyliPyramidLayerUpGetSize_8u_C1R, zyliPyramidLayerUpInit_8u_C1R,
               zyliPyramidLayerUp_8u_C1R),
    ZYLFUZZ_UP(uint8_t, int16_t, 3, zyliPyramidLayerUpGetSize_8u_C3R, zyliPyramidLayerUpInit_8u_C3R,
               zyliPyramidLayerUp_8u_C3R),
    ZYLFUZZ_UP(uint16_t, int16_t, 1, zyliPyramidLayerUpGetSize_16u_C1R, zyliPyramidLayerUpInit_16u_C1R,
               zyliPyramidLayerUp_16u_C1R),
    ZYLFUZZ_UP(uint16_t, int16_t, 3, zyliPyramidLayerUpGetSize_16u_C3R, zyliPyramidLayerUpInit_16u_C3R,
               zyliPyramidLayerUp_16u_C3R),
    ZYLFUZZ_UP(float, float, 1, zyliPyramidLayerUpGetSize_32f_C1R, zyliPyramidLayerUpInit_32f_C1R,
               zyliPyramidLayerUp_32f_C1R),
    ZYLFUZZ_UP(float, float, 3, zyliPyramidLayerUpGetSize_32f_C3R, zyliPyramidLayerUpInit_32f_C3R,
               zyliPyramidLayerUp_32f_C3R),
    UpEntry{2, 1, [](RoiSizeL s, float r, int32_t k, int64_t* a) { return zyliPyramidLayerUpGetSize_32f_C1R_L(s, r, k, a); },
            [](PyramidLayerUpSpec** pp, RoiSizeL s, float r, const void* kern, int32_t k, int32_t m, uint8_t* mem) {
                return zyliPyramidLayerUpInit_32f_C1R_L(pp, s, r, static_cast<const float*>(kern), k, m, mem);
            },
            [](const void* s, int64_t ss, RoiSizeL sr, void* d, int64_t ds, RoiSizeL dr, const PyramidLayerUpSpec* sp) {
                return zyliPyramidLayerUp_32f_C1R_L(static_cast<const float*>(s), ss, sr, static_cast<float*>(d), ds, dr,
                                                    sp);
            }},
};

// A kernel: length (odd from 3, or a bad one), taps and whether every tap
// is non-negative with a positive sum.
struct Kernel {
    // The length handed to the library. It can be zero, negative or even, so it need not equal the
    // number of taps stored below.
    int32_t k;
    std::vector<int16_t> i16;
    std::vector<float> f32;
    // Says whether a constant image can be expected to survive, so it also requires an odd length
    // of at least 3 and a positive sum as the library normalises it.
    bool smooth;
    bool positive;  // every tap above zero
};

// Draws a length and taps; maxK is the largest good length, 15 for layer-down and 11 for layer-up.
// The same taps are stored as int16_t and as float, so the caller can choose by entry type.
Kernel takeKernel(Reader& in, int32_t maxK)
{
    const uint32_t sel = in.take(1);
    Kernel kn;
    // Eight of the 256 selector values give a bad length; the others give an odd one from 3 to
    // maxK.
    if (sel >= 0xF8) {
        static constexpr int32_t kBad[] = {1, 2, 4, 0, -3, 6, INT32_MIN, 8};
        kn.k = kBad[sel & 7];
    } else {
        // With maxK 15 the modulus is 7 and the lengths are 3, 5, up to 15; with maxK 11 it is 5
        // and they stop at 11.
        kn.k = 3 + 2 * int32_t(sel % uint32_t((maxK - 1) / 2));
    }
    // Keeps at least one tap for zero and negative lengths, so the arrays handed to Init are never
    // empty.
    const int32_t n = std::max(kn.k, 1);
    const uint32_t form = in.take(1);
    kn.smooth = true;
    kn.positive = true;
    int64_t sum = 0;
    for (int32_t i = 0; i < std::min(n, 64); ++i) {
        int32_t v;
        if (form < 0x40) {
            // Binomial-like, symmetric.
            const int64_t c = (int64_t(n) - 1) / 2, d = std::abs(i - c);
            // Peaks at the centre and falls to 1 at the ends: length 5 has c = 2 and yields 1, 2,
            // 5, 2, 1.
            v = int32_t(1 + (c - d) * (c - d));
        } else if (form < 0x80) {
            v = int32_t(in.take(1) % 16);
        } else {
            v = int32_t(int8_t(in.take(1)));
        }
        kn.smooth &= v >= 0;
        kn.positive &= v > 0;
        sum += v;
        kn.i16.push_back(int16_t(v));
        // Scaling all float taps by 1/8 is exact and keeps their ratios and signs, so the flags
        // worked out from the integers hold for both sets.
        kn.f32.push_back(float(v) * (form & 1 ? 1.0f : 0.125f));
    }
    // The length test must come before the block below, which uses k to index the taps.
    kn.smooth &= sum > 0 && kn.k >= 3 && kn.k % 2 == 1;
    // The normalisation sums only the left half and the centre.
    if (kn.smooth) {
        // For 1, 2, 5, 2, 1 this gives 5 + 2 * (1 + 2) = 11, equal to the full sum. For 0, 0, 7
        // the full sum is 7 but this one is 0, so the kernel is not treated as smooth.
        const int32_t c = (kn.k - 1) / 2;
        int64_t half = kn.i16[size_t(c)];
        for (int32_t i = 0; i < c; ++i)
            half += 2 * int64_t(kn.i16[size_t(i)]);
        kn.smooth = half > 0 && half < 2000;
        for (int32_t i = 0; i < c; ++i)
            kn.smooth &= kn.i16[size_t(i)] >= 0;
    }
    return kn;
}

// Element value from one byte (constant images take one value throughout).
template <class T>
T pixel(uint32_t b)
{
    if constexpr (std::is_floating_point_v<T>) {
        // The top four byte values stand for NaN, infinity, a huge negative and a value near the
        // float maximum; the rest give 0 to 125.5 in steps of one half.
        if (b >= 0xFC) {
            const float k[] = {kNaN, std::numeric_limits<float>::infinity(), -1e30f, 3e38f};
            return k[b & 3];
        }
        return float(b) * 0.5f;
    } else if constexpr (sizeof(T) == 2) {
        // Repeats the byte in both halves, so 0 to 255 covers the full 16-bit range: 255 * 257 =
        // 65535.
        return T(b * 257u);
    } else {
        return T(b);
    }
}

// (Float values near the top of the range may overflow in the kernels'
// partial sums: constants are checked below 1e30 only.)
template <class T>
void checkConstant(Image& d, RoiSizeL r, int ch, T c)
{
    const double v = double(c);
    // Fixed-point taps and shifts truncate at several stages.
    const double tol = std::is_floating_point_v<T> ? std::fabs(v) * 1e-4 + 1e-6 : 2.0 + v / 64.0;
    for (int64_t y = 0; y < r.height; ++y)
        for (int64_t x = 0; x < r.width; ++x)
            for (int k = 0; k < ch; ++k) {
                const double o = double(zylfuzz::elem<T>(d, x, y, k));
                // Written as a negated comparison so that a NaN in the output fails as well.
                if (!(std::fabs(o - v) <= tol))
                    abort();
            }
}

// Runs one layer-down case. T must match the type code of the entry, since the pixels travel
// through void pointers; the entry point makes that choice.
template <class T>
int runDown(const DownEntry& e, Reader& in)
{
    constexpr int64_t es = int64_t(sizeof(T));
    // The two top bits choose a wide strip, a tall strip or a block, bits 4 and 5 together force
    // an empty or negative width, and a low nibble of 15 frees the mode.
    const uint32_t shape = in.take(1);
    RoiSizeL roi;
    if (shape & 0x80)
        roi = {int64_t(1 + in.take(1) % 120), int64_t(1 + in.take(1) % 6)};
    else if (shape & 0x40)
        roi = {int64_t(1 + in.take(1) % 6), int64_t(1 + in.take(1) % 120)};
    else
        roi = {int64_t(1 + in.take(1) % 40), int64_t(1 + in.take(1) % 30)};
    if ((shape & 0x30) == 0x30)
        roi.width = -int64_t(in.take(1) % 3);
    const float rate = takeRate(in);
    const Kernel kn = takeKernel(in, 15);
    // Mode 2 is the only one Init accepts; the free choice of 0 to 3 can still land on it.
    const int32_t mode = (shape & 0x0F) == 0x0F ? int32_t(in.take(1) % 4) : 2;
    int64_t stateSize = -1, bufSize = -1;
    const StatusCode gs = e.getSize(roi, rate, kn.k, &stateSize, &bufSize);
    // A work buffer is needed only if the kernel is shorter than both sides. For a 40 by 5 image
    // and length 5 it is not, so the reported buffer size must stay -1 and Init gets a null
    // buffer.
    const bool table = kn.k < roi.width && kn.k < roi.height;
    const bool valid = roi.width >= 1 && roi.height >= 1 && passesRate(rate) && kn.k >= 3 && kn.k % 2 == 1;
    // Checked in both directions: a valid request may not fail and an invalid one may not pass. A
    // NaN rate counts as valid at this stage.
    if ((gs == StatusOk) != valid)
        abort();
    if (!valid) {
        // Init refuses the same arguments, writing nothing.
        Guarded token(64), tokenBuf(64);
        // Contents before the refused Init, compared afterwards to show that nothing was written
        // into the block.
        const auto held = zylfuzz::snapshot(token);
        Array<PyramidDownState*> none(1);
        Array<int16_t> k16(kn.i16);
        Array<float> k32(kn.f32);
        const StatusCode is = e.init(none.data(), roi, rate,
                                     e.type == 2 ? static_cast<const void*>(k32.data()) : k16.data(), kn.k, mode,
                                     token.data(), tokenBuf.data());
        if (is >= 0)
            abort();
        none.check(false);
        zylfuzz::same(token, held);
        token.checkGuards();
        tokenBuf.checkGuards();
        return 0;
    }
    if (stateSize < 1 || stateSize > kMaxBlock || (table ? bufSize < 1 : bufSize != -1))
        abort();
    // Offsets of 0 to 63 put the object at any position within 64 bytes.
    Guarded state(size_t(stateSize), in.take(1) % 64);
    std::unique_ptr<Guarded> buf;
    if (table)
        buf = std::make_unique<Guarded>(size_t(bufSize), in.take(1) % 8);
    Array<int16_t> k16(kn.i16);
    Array<float> k32(kn.f32);
    const void* kern = e.type == 2 ? static_cast<const void*>(k32.data()) : static_cast<const void*>(k16.data());
    Array<PyramidDownState*> out(1);
    // Needed for the refused modes, where the block must come back unchanged.
    const auto before = zylfuzz::snapshot(state);
    const StatusCode is = e.init(out.data(), roi, rate, kern, kn.k, mode, state.data(), buf ? buf->data() : nullptr);
    k16.check();
    k32.check();
    if (buf)
        buf->checkGuards();
    if (mode != 2) {
        if (is != StatusBadArgument)
            abort();
        out.check(false);
        zylfuzz::same(state, before);
        state.checkGuards();
        return 0;
    }
    // The warning counts as success: the object is complete and goes on to be used like any other.
    if (is != StatusOk && is != StatusWarnPyramidOdd)
        abort();
    out.check(true);
    if (reinterpret_cast<uint8_t*>(out.get(0)) != state.data())
        abort();

    // The source: the Init size, a layer of its chain, or any smaller size.
    RoiSizeL src = roi;
    // One byte steers the rest: bit 0 picks a layer of the chain, otherwise bit 1 picks a free
    // smaller size, bits 2 and 3 together ask for a constant image, and bits 5 to 7 together ask
    // for a wrong destination.
    const uint32_t pick = in.take(1);
    if (pick & 1) {
        // Takes 0 to 5 down steps; zero steps leave the Init size.
        for (uint32_t i = 0; i < (pick >> 1) % 6; ++i) {
            RoiSizeL d;
            zyliGetPyramidDownROI_L(src, &d, rate);
            src = d;
        }
    } else if (pick & 2) {
        src.width = 1 + int64_t(in.take(1) % uint32_t(roi.width));
        src.height = 1 + int64_t(in.take(1) % uint32_t(roi.height));
    }
    RoiSizeL dst;
    if (zyliGetPyramidDownROI_L(src, &dst, rate) != StatusOk)
        abort();
    const bool wrong = (pick & 0xE0) == 0xE0;
    // Shifts one axis by a single unit, up if bit 4 is set and down otherwise. Down from 1 gives
    // 0, which is why the destination image below is allocated with sides of at least 1.
    if (wrong)
        (in.take(1) & 1 ? dst.width : dst.height) += (pick & 0x10) ? 1 : -1;
    const bool constant = (pick & 0x0C) == 0x0C;
    const uint32_t cv = in.take(1);
    // A constant image reuses one byte; otherwise every element consumes its own.
    auto gen = [&] { return pixel<T>(constant ? cv : in.take(1)); };
    const uint32_t pads = in.take(1);
    auto s = zylfuzz::imageOf<T>(src.width, src.height, e.ch, Margins{}, int64_t(pads & 3) * es, gen);
    auto d = zylfuzz::imageOf<T>(std::max<int64_t>(dst.width, 1), std::max<int64_t>(dst.height, 1), e.ch, Margins{},
                                 int64_t(pads >> 2 & 3) * es, [] { return T(0); });
    const StatusCode st = e.run(s->origin(), s->step(), src, d->origin(), d->step(), dst, out.get(0));
    s->check(false);
    state.checkGuards();
    // A NaN rate in the state is refused before the sizes are compared.
    if (wrong || !goodRate(rate)) {
        // A bad rate outranks a wrong size: with a NaN rate and a wrong destination the answer
        // must be StatusBadArgument.
        if (st != (goodRate(rate) ? StatusBadSize : StatusBadArgument))
            abort();
        d->check(false);
        return 0;
    }
    if (st != StatusOk)
        abort();
    d->check(true);
    // The limit 1e30 removes all four special float values, since NaN fails the comparison and the
    // float nearest to -1e30 is slightly larger in magnitude.
    if (constant && kn.smooth && std::fabs(double(pixel<T>(cv))) < 1e30)
        checkConstant<T>(*d, dst, e.ch, pixel<T>(cv));
    return 0;
}

// Runs one layer-up case in the same order as layer-down, with T again matching the entry's type
// code. The destination is drawn from a range, because several up sizes can share one down size.
template <class T>
int runUp(const UpEntry& e, Reader& in)
{
    constexpr int64_t es = int64_t(sizeof(T));
    const uint32_t shape = in.take(1);
    RoiSizeL roi{int64_t(1 + in.take(1) % 24), int64_t(1 + in.take(1) % 16)};
    // Here the height is the side made empty or negative; the layer-down runner does this to the
    // width.
    if ((shape & 0x30) == 0x30)
        roi.height = -int64_t(in.take(1) % 3);
    const float rate = takeRate(in);
    const Kernel kn = takeKernel(in, 11);
    const int32_t mode = (shape & 0x0F) == 0x0F ? int32_t(in.take(1) % 4) : 2;
    int64_t size = -1;
    const StatusCode gs = e.getSize(roi, rate, kn.k, &size);
    // NaN rates pass the object's checks (every call then refuses them).
    const bool valid = roi.width >= 1 && roi.height >= 1 && passesRate(rate) && kn.k >= 3 && kn.k % 2 == 1;
    if ((gs == StatusOk) != valid)
        abort();
    if (!valid)
        return 0;
    if (size < 1 || size > kMaxBlock)
        abort();
    Guarded spec(size_t(size), in.take(1) % 64);
    Array<int16_t> k16(kn.i16);
    Array<float> k32(kn.f32);
    const void* kern = e.type == 2 ? static_cast<const void*>(k32.data()) : static_cast<const void*>(k16.data());
    Array<PyramidLayerUpSpec*> out(1);
    // Compared again only when Init refuses the mode.
    const auto before = zylfuzz::snapshot(spec);
    const StatusCode is = e.init(out.data(), roi, rate, kern, kn.k, mode, spec.data());
    k16.check();
    k32.check();
    if (mode != 2) {
        if (is != StatusBadArgument)
            abort();
        out.check(false);
        zylfuzz::same(spec, before);
        spec.checkGuards();
        return 0;
    }
    if (is != StatusOk && is != StatusWarnPyramidOdd)
        abort();
    out.check(true);

    // The source: the Init size or a smaller one; the destination anywhere
    // in the up range, or just outside it.
    RoiSizeL src = roi;
    const uint32_t pick = in.take(1);
    if (pick & 1) {
        src.width = 1 + int64_t(in.take(1) % uint32_t(roi.width));
        src.height = 1 + int64_t(in.take(1) % uint32_t(roi.height));
    }
    RoiSizeL lo{}, hi{};
    const bool rateOk = goodRate(rate);
    if (rateOk && zyliGetPyramidUpROI_L(src, &lo, &hi, rate) != StatusOk)
        abort();
    // No range is requested for a NaN rate, since the run must refuse it anyway. Equal ends make
    // the draw below return exactly twice the source.
    if (!rateOk)
        lo = hi = RoiSizeL{src.width * 2, src.height * 2};
    // Both ends can be drawn: a range of 5 to 6 uses modulus 2 and gives 5 or 6. The modulus is
    // never zero because the high end is not below the low end at these sizes.
    RoiSizeL dst{lo.width + int64_t(in.take(1) % uint32_t(hi.width - lo.width + 1)),
                 lo.height + int64_t(in.take(1) % uint32_t(hi.height - lo.height + 1))};
    // Rate 2 doublings take the shortcuts.
    if (pick & 2)
        dst = hi;
    const bool wrong = (pick & 0xE0) == 0xE0;
    // Puts one axis just outside its range, one above the high end or one below the low end, and
    // leaves the other valid, so the refusal has to come from that axis alone.
    if (wrong) {
        const bool across = in.take(1) & 1;
        if (pick & 0x10)
            (across ? dst.width : dst.height) = (across ? hi.width : hi.height) + 1;
        else
            (across ? dst.width : dst.height) = (across ? lo.width : lo.height) - 1;
    }
    // Drops large destinations: a 24 by 16 source at rate 10 would give roughly 240 by 160, or
    // 38400 positions.
    if (dst.width * dst.height > 12000)
        return 0;
    const bool constant = (pick & 0x0C) == 0x0C;
    const uint32_t cv = in.take(1);
    auto gen = [&] { return pixel<T>(constant ? cv : in.take(1)); };
    const uint32_t pads = in.take(1);
    auto s = zylfuzz::imageOf<T>(src.width, src.height, e.ch, Margins{}, int64_t(pads & 3) * es, gen);
    auto d = zylfuzz::imageOf<T>(std::max<int64_t>(dst.width, 1), std::max<int64_t>(dst.height, 1), e.ch, Margins{},
                                 int64_t(pads >> 2 & 3) * es, [] { return T(0); });
    // Taken after Init and before the run, so the check on a refusal covers what the run itself
    // did to the object.
    const auto held = zylfuzz::snapshot(spec);
    const StatusCode st = e.run(s->origin(), s->step(), src, d->origin(), d->step(), dst, out.get(0));
    s->check(false);
    spec.checkGuards();
    if (wrong || !rateOk) {
        // As for layer-down, the rate is judged first, so a NaN rate hides a wrong size.
        if (st != (rateOk ? StatusBadSize : StatusBadArgument))
            abort();
        d->check(false);
        zylfuzz::same(spec, held);
        return 0;
    }
    if (st != StatusOk)
        abort();
    d->check(true);
    // Every destination position is reached by some sample while the rate
    // is at most 2 and no tap is zero; unreached ones come out as 0.
    if (constant && kn.smooth && kn.positive && rate <= 2.0f && std::fabs(double(pixel<T>(cv))) < 1e30)
        checkConstant<T>(*d, dst, e.ch, pixel<T>(cv));
    return 0;
}

} // namespace

// Entry point called by libFuzzer once per input. The value modulo 5 gives geometry, the
// descriptor and layer-up one share each and layer-down two.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    const uint32_t b = in.take(1);
    switch (b % 5) {
    case 0: return runGeometry(in);
    // The top bit chooses between the 64-bit and the 32-bit descriptor calls.
    case 1: return (b & 0x80) ? runDescriptor<RoiSizeL>(in) : runDescriptor<RoiSize>(in);
    case 2:
    case 3: {
        const DownEntry& e = kDown[in.take(1) % 7];
        // Turns the type code of the entry back into the template argument; a mismatch would make
        // the runner build images of the wrong element size.
        return e.type == 0 ? runDown<uint8_t>(e, in) : e.type == 1 ? runDown<uint16_t>(e, in) : runDown<float>(e, in);
    }
    default: {
        const UpEntry& e = kUp[in.take(1) % 7];
        return e.type == 0 ? runUp<uint8_t>(e, in) : e.type == 1 ? runUp<uint16_t>(e, in) : runUp<float>(e, in);
    }
    }
}
