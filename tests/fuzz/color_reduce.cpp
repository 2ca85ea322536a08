// Bit reduction on any size, layout, type pair, level count, noise and
// dither kind (bad ones too): the buffer size comes from the query (whose
// status and size are checked against its rule) and the work buffer is
// exactly that size at any alignment, or null. Sources end at their
// buffer's last byte (32f sources mix values in and beyond 0..1 with NaN
// and infinities), destinations sit in guards (guarded.h). The status must
// follow the checks; a refused call writes nothing; every written element
// must be one of the levels; the alpha of AC4 is kept; a second call gives
// the same bytes (noise included). The one-bit form is checked bit for bit
// against its threshold and fixed-point Stucki rules, with the bits around
// the region kept.
// fuzz-links: zylcolor
#include "zylcolor.h"

#include "frame/guarded.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

using zylfuzz::Guarded;
using zylfuzz::Image;
using zylfuzz::Margins;
using zylfuzz::Reader;

// Aborting makes any mismatch end the process as a crash the fuzzer can record. The two numbers
// are statuses at some calls, but sizes, pixel values or level counts at others, so read them by
// the text in what.
[[noreturn]] void fail(const char* what, int st, int want)
{
    std::fprintf(stderr, "reduce: %s (status %d, expected %d)\n", what, st, want);
    abort();
}

// The three int32_t after the region are noise, dither kind and level count, in that order. They
// share one type, so a swap at a call would compile without complaint.
template <class S, class D>
using Fn = StatusCode (*)(const S*, int32_t, D*, int32_t, RoiSize, int32_t, int32_t, int32_t, uint8_t*);

// Layouts C1, C3, C4, AC4: elements a pixel and the query's layout code.
constexpr int kElems[4] = {1, 3, 4, 4};
// Indexed by the same layout number as kElems. C4 and AC4 both have 4 elements a pixel, so only
// the code (4 or 9) tells them apart in the query.
constexpr int32_t kCodes[4] = {1, 3, 4, 9};

// The source bytes: 32f values mostly in 0..1, some beyond and special.
template <class S>
std::vector<uint8_t> sourceBytes(Reader& in, size_t count)
{
    std::vector<uint8_t> b(count * sizeof(S));
    if constexpr (std::is_same_v<S, float>) {
        static const float kSpecial[8] = {std::numeric_limits<float>::quiet_NaN(),
                                          std::numeric_limits<float>::infinity(),
                                          -std::numeric_limits<float>::infinity(),
                                          -0.0f,
                                          1e30f,
                                          -1.0f,
                                          1.0000001f,
                                          0.5f};
        for (size_t i = 0; i < count; ++i) {
            // When u >> 20 is 15 the low three bits pick a special value. Otherwise the low 20
            // bits map linearly onto -0.1 to 1.15, so both ends overshoot the 0..1 range a little.
            const uint32_t u = in.take(3);
            const float v = u >> 20 == 0xF ? kSpecial[u & 7] : float(u & 0xFFFFF) / float(0xFFFFF) * 1.25f - 0.1f;
            std::memcpy(b.data() + 4 * i, &v, 4);
        }
    } else {
        for (auto& x : b)
            x = uint8_t(in.take(1));
    }
    return b;
}

// Finds the nearest level index k and accepts v within 1.01 of k * full / (levels - 1), which
// leaves room for rounding either way. With 4 levels in 8 bits the spacing is 85: 170 gives k = 2
// and passes, 100 gives k = 1 and fails by 15. Signed values are first shifted to 0..65535. levels
// must be at least 2, or the division is by zero; run calls this only after a call was accepted.
template <class D>
bool isLevel(D v, int32_t levels)
{
    const double full = sizeof(D) == 1 ? 255.0 : 65535.0;
    const double off = std::is_same_v<D, int16_t> ? 32768.0 : 0.0;
    const double q = (double(v) + off) * (levels - 1) / full;
    const double k = std::floor(q + 0.5);
    return std::fabs((double(v) + off) - k * full / (levels - 1)) <= 1.01;
}

// Draws a whole case from the input, works out the expected status itself, then compares. The
// order and width of the reads define what a stored input means, so a moved or added read turns
// old inputs into different cases.
template <class S, class D>
int run(const Fn<S, D>* fns, Reader& in)
{
    const int li = int(in.take(1) % 4);
    const int64_t ch = kElems[li];
    const uint32_t shape = in.take(1);
    // Zero and negative sizes come up only when the matching bit of shape is set, so most inputs
    // reach real work. The braces fix the order of evaluation: width is read before height.
    RoiSize roi{int32_t(in.range(1, shape & 0x80 ? -1 : 1, shape & 0x40 ? 80 : 20)),
                int32_t(in.range(1, shape & 0x20 ? -1 : 1, 12))};
    // 257, 1000 and 65536 are good only for 16-bit destinations; 0, 1, -1 and 65537 are bad for
    // both. Each table has a power-of-two length because its index is a bit mask.
    static constexpr int32_t kLevels[16] = {2, 3, 4, 7, 16, 255, 256, 2, 5, 65536, 1000, 0, 1, 257, -1, 65537};
    static constexpr int32_t kNoise[8] = {0, 0, 1, 50, 100, 0, 101, -1};
    static constexpr int32_t kKind[8] = {0, 1, 2, 3, 4, 4, 5, -1};
    const uint32_t opts = in.take(2);
    const int32_t levels = kLevels[opts & 15], noise = kNoise[opts >> 4 & 7], kind = kKind[opts >> 7 & 7];
    const uint32_t more = in.take(1);
    // The drawn code goes to the query alone. The query can therefore refuse while the reduction,
    // which gets its layout from the function chosen, is still expected to succeed.
    const int32_t code = (more & 0x0F) == 0x0F ? int32_t(in.take(1)) : kCodes[li];

    // The query, checked against its rule.
    int32_t size = -1;
    int want = StatusOk;
    // The first failing check decides the status, so the order matters when several arguments are
    // bad. Height is not tested here. The unsigned casts make negative values fail the upper bound
    // too.
    if (roi.width < 1)
        want = StatusBadSize;
    else if (code != 1 && code != 3 && code != 4 && code != 9)
        want = StatusUnsupportedParam;
    else if (uint32_t(noise) > 100)
        want = StatusBadNoise;
    else if (uint32_t(kind) > 4)
        want = StatusBadDitherType;
    const StatusCode qs = zyliReduceBitsGetBufferSize(code, roi, noise, kind, &size);
    if (qs != want)
        fail("size query status", qs, want);
    if (qs == StatusOk) {
        const int64_t w = roi.width;
        // Worked for width 20: kind 1 needs 8 * 20 + 16 = 176 bytes, noise adds 6272 and the last
        // step 64, 6512 in all. Kind 4 needs nothing without noise and 6336 with it; kind 0 needs
        // nothing in either case.
        int64_t need = kind == 0 || kind == 4 ? 0 : kind == 1 ? 8 * w + 16 : 12 * w + 48;
        if (kind != 0 && noise > 0)
            need += 6272;
        if (need)
            need += 64;
        if (size != need)
            fail("size query size", int(size), int(need));
    }
    const bool nullBuffer = (more & 0x30) == 0x30;
    Guarded buf(qs == StatusOk ? size_t(size) : 0, more >> 6 & 3 ? in.take(1) % 64 : 0);
    uint8_t* bp = nullBuffer ? nullptr : buf.data();

    // Negative sizes are clamped for the allocations only; the calls still get the region as
    // drawn.
    const int64_t W = roi.width > 0 ? roi.width : 0, H = roi.height > 0 ? roi.height : 0;
    const uint32_t pads = in.take(1);
    const std::vector<uint8_t> sb = sourceBytes<S>(in, size_t(W * H * ch));
    Reader sr{sb.data(), sb.size()};
    Image src(W, H, ch * int64_t(sizeof(S)), Margins{}, H > 1 ? int64_t(pads & 3) * int64_t(sizeof(S)) : 0,
              (pads & 4) && H > 0, (pads >> 3 & 1) * sizeof(S), sr);
    // Padding is a whole number of elements, so the step stays a multiple of the element size.
    const int64_t dpad = H > 1 ? int64_t(pads >> 4 & 3) * int64_t(sizeof(D)) : 0;
    Image dst(W, H, ch * int64_t(sizeof(D)), Margins{}, dpad, (pads & 0x40) && H > 0, 0, in);
    const S* sp = reinterpret_cast<const S*>(src.origin());
    D* dp = reinterpret_cast<D*>(dst.origin());
    const uint32_t nul = in.take(1);
    if (nul >= 0xF8)
        sp = nullptr;
    else if (nul >= 0xF0)
        dp = nullptr;

    want = StatusOk;
    // Follows the size rule above: the kinds and noise settings that need zero bytes are the ones
    // that may run with a null buffer.
    const bool needsBuffer = (kind >= 1 && kind <= 3) || (kind == 4 && noise > 0);
    // The order differs from the query's: null images come first, height counts as well, levels
    // sit between noise and dither kind, and a missing work buffer is reported last.
    if (!sp || !dp)
        want = StatusNullPointer;
    else if (roi.width < 1 || roi.height < 1)
        want = StatusBadSize;
    else if (uint32_t(noise) > 100)
        want = StatusBadNoise;
    else if (uint32_t(levels - 2) > (sizeof(D) == 1 ? 254u : 65534u)) // 16-bit destinations take up to 65536
        want = StatusBadLevels;
    else if (uint32_t(kind) > 4)
        want = StatusBadDitherType;
    else if (!bp && needsBuffer)
        want = StatusNullPointer;
    // A buffer the query did not size may only go with a kind that needs none.
    if (want == StatusOk && qs != StatusOk && needsBuffer)
        return 0;
    const StatusCode st = fns[li](sp, int32_t(src.step()), dp, int32_t(dst.step()), roi, noise, kind, levels, bp);
    if (st != want)
        fail("status", st, want);
    src.check(false);
    dst.check(st == StatusOk, li == 3 ? int64_t(sizeof(D)) : 0);
    buf.checkGuards();
    if (st != StatusOk)
        return 0;

    // Levels only, and the same bytes again.
    std::vector<D> again(size_t(W * H * ch));
    // The second result goes to a tightly packed array, so its step may differ from the first, and
    // the work buffer still holds what the first call left. Neither may change the pixels.
    if (fns[li](sp, int32_t(src.step()), again.data(), int32_t(W * ch * int64_t(sizeof(D))), roi, noise, kind, levels,
                bp) != StatusOk)
        fail("second call", st, want);
    // AC4 stops after three elements: its alpha is kept in dst but stays zero in again, so the two
    // would differ there.
    for (int64_t y = 0; y < H; ++y)
        for (int64_t x = 0; x < W; ++x)
            for (int64_t k = 0; k < (li == 3 ? 3 : ch); ++k) {
                D v;
                std::memcpy(&v, dst.at(x, y) + k * int64_t(sizeof(D)), sizeof(D));
                if (!isLevel(v, levels))
                    fail("not a level", int(v), levels);
                if (v != again[size_t((y * W + x) * ch + k)])
                    fail("second call differs", int(v), int(again[size_t((y * W + x) * ch + k)]));
            }
    return 0;
}

// The one-bit form: threshold or fixed-point Stucki, at a bit offset.
int runOneBit(Reader& in)
{
    const uint32_t shape = in.take(1);
    const RoiSize roi{int32_t(in.range(1, shape & 0x80 ? -1 : 1, shape & 0x40 ? 90 : 20)),
                      int32_t(in.range(1, shape & 0x20 ? -1 : 1, 10))};
    const uint32_t opts = in.take(1);
    static constexpr int32_t kKind[8] = {0, 3, 0, 3, 1, 2, 4, -1};
    const int32_t kind = kKind[opts & 7];
    // Gives 0 to 15, or -8 to 247 when the top bit is set, so offsets beyond one byte and negative
    // ones both occur.
    const int32_t offset = opts & 0x80 ? int32_t(in.take(1)) - 8 : int32_t(opts >> 3 & 15);
    const uint8_t threshold = uint8_t(in.take(1));
    // Noise runs from -20 to 235, yet the expected status and the expected bits below ignore it
    // and the seed.
    const int32_t noise = int32_t(in.take(1)) - 20, seed = int32_t(in.take(4));
    int32_t size = 0;
    // The size is always asked for kind 3, whatever kind was drawn.
    const bool sized = zyliReduceBitsGetBufferSize(1, roi, 0, 3, &size) == StatusOk;
    const uint32_t more = in.take(1);
    Guarded buf(sized ? size_t(size) : 0, more % 64);
    uint8_t* bp = (more & 0xC0) == 0xC0 ? nullptr : buf.data();

    const int64_t W = roi.width > 0 ? roi.width : 0, H = roi.height > 0 ? roi.height : 0;
    // Only the low three bits of the offset move the region; whole bytes are not skipped. Offset
    // 13 with width 20 gives first = 5 and rowBytes = (5 + 20 + 7) / 8 = 4, so bits 0 to 4 and 25
    // to 31 of each row must survive.
    const int64_t first = offset >= 0 ? offset & 7 : 0;
    const int64_t rowBytes = W ? (first + W + 7) / 8 : 0;
    const uint32_t pads = in.take(1);
    Image src(W, H, 1, Margins{}, H > 1 ? int64_t(pads & 7) : 0, (pads & 8) && H > 0, 0, in);
    Image dst(rowBytes, H, 1, Margins{}, H > 1 ? int64_t(pads >> 4 & 3) : 0, (pads & 0x40) && H > 0, 0, in);
    const uint8_t* sp = src.origin();
    uint8_t* dp = dst.origin();
    const uint32_t nul = in.take(1);
    if (nul >= 0xF8)
        sp = nullptr;
    else if (nul >= 0xF0)
        dp = nullptr;
    int want = StatusOk;
    if (!sp || !dp)
        want = StatusNullPointer;
    else if (roi.width < 1 || roi.height < 1 || offset < 0)
        want = StatusBadSize;
    else if (kind == 3 && !bp)
        want = StatusNullPointer;
    else if (kind != 0 && kind != 3)
        want = StatusBadDitherType;
    if (want == StatusOk && kind == 3 && !sized)
        return 0;
    // This copy must be taken before the call, as it is the reference for the bits outside the
    // region.
    std::vector<uint8_t> before(size_t(rowBytes * H));
    for (int64_t y = 0; rowBytes && y < H; ++y)
        std::memcpy(before.data() + y * rowBytes, dst.at(0, y), size_t(rowBytes));
    const StatusCode st = zyliReduceBits_8u1u_C1R(sp, int32_t(src.step()), dp, int32_t(dst.step()), offset, roi,
                                                  noise, seed, kind, threshold, bp);
    if (st != want)
        fail("one-bit status", st, want);
    src.check(false);
    dst.check(st == StatusOk);
    buf.checkGuards();
    if (st != StatusOk)
        return 0;
    // The bits by the rules, the bits around the region kept.
    std::vector<int32_t> t[3];
    // Two spare cells on each side let the five-wide kernel read x - 2 to x + 2 without edge
    // tests. They stay zero, so nothing flows in from outside the row.
    for (auto& r : t)
        r.assign(size_t(W + 4), 0);
    for (int64_t y = 0; y < H; ++y) {
        const uint8_t* s = src.at(0, y);
        const uint8_t* d = dst.at(0, y);
        // The three error rows rotate: for y = 4, t0 is t[1], t1 is t[0] from row 3 and t2 is t[2]
        // from row 2.
        int32_t* t0 = t[y % 3].data() + 2;
        const int32_t* t1 = t[(y + 2) % 3].data() + 2;
        const int32_t* t2 = t[(y + 1) % 3].data() + 2;
        for (int64_t i = -2; i < W + 2; ++i)
            t0[i] = 0;
        for (int64_t b = 0; b < rowBytes * 8; ++b) {
            const int64_t x = b - first;
            // Bit 0 of a row is the highest bit of its first byte.
            const bool bit = d[b / 8] >> (7 - b % 8) & 1;
            bool want1;
            if (x < 0 || x >= W) {
                want1 = before[size_t(y * rowBytes + b / 8)] >> (7 - b % 8) & 1;
            } else if (kind == 0) {
                // The comparison is strict: a pixel equal to the threshold gives 0.
                want1 = s[x] > threshold;
            } else {
                // Gathers errors from earlier pixels rather than pushing them forward. The weights
                // total 42, and 42 * 23 = 966 of 1024, so slightly less than the full error is
                // passed on.
                const int32_t S = 8 * (t0[x - 1] + t1[x]) + 4 * (t0[x - 2] + t1[x - 1] + t1[x + 1] + t2[x]) +
                    2 * (t1[x - 2] + t1[x + 2] + t2[x - 1] + t2[x + 1]) + (t2[x - 2] + t2[x + 2]);
                // With threshold 128, a first pixel of 100 gives v = 819200, below 1048576, so bit
                // 0 and error 800. A next pixel of 200 has S = 6400, v = 1785600 and e = 1743, so
                // bit 1 and error 1743 - 2047 = -304.
                const int32_t v = int32_t(s[x]) * 8192 + 23 * S;
                const int32_t e = v >> 10;
                want1 = v > int32_t(threshold) * 8192;
                t0[x] = want1 ? e - 2047 : e;
            }
            if (bit != want1)
                fail("one-bit value", int(bit), int(want1));
        }
    }
    return 0;
}

// The entries of this and the following tables must keep the order of kElems and kCodes, since run
// uses one index for all three.
const Fn<uint8_t, uint8_t> k8u[4] = {zyliReduceBits_8u_C1R, zyliReduceBits_8u_C3R, zyliReduceBits_8u_C4R, zyliReduceBits_8u_AC4R};
const Fn<uint16_t, uint16_t> k16u[4] = {zyliReduceBits_16u_C1R, zyliReduceBits_16u_C3R, zyliReduceBits_16u_C4R, zyliReduceBits_16u_AC4R};
const Fn<uint16_t, uint8_t> k16u8u[4] = {zyliReduceBits_16u8u_C1R, zyliReduceBits_16u8u_C3R, zyliReduceBits_16u8u_C4R, zyliReduceBits_16u8u_AC4R};
const Fn<int16_t, int16_t> k16s[4] = {zyliReduceBits_16s_C1R, zyliReduceBits_16s_C3R, zyliReduceBits_16s_C4R, zyliReduceBits_16s_AC4R};
const Fn<int16_t, uint8_t> k16s8u[4] = {zyliReduceBits_16s8u_C1R, zyliReduceBits_16s8u_C3R, zyliReduceBits_16s8u_C4R, zyliReduceBits_16s8u_AC4R};
const Fn<float, uint8_t> k32f8u[4] = {zyliReduceBits_32f8u_C1R, zyliReduceBits_32f8u_C3R, zyliReduceBits_32f8u_C4R, zyliReduceBits_32f8u_AC4R};
const Fn<float, uint16_t> k32f16u[4] = {zyliReduceBits_32f16u_C1R, zyliReduceBits_32f16u_C3R, zyliReduceBits_32f16u_C4R, zyliReduceBits_32f16u_AC4R};
const Fn<float, int16_t> k32f16s[4] = {zyliReduceBits_32f16s_C1R, zyliReduceBits_32f16s_C3R, zyliReduceBits_32f16s_C4R, zyliReduceBits_32f16s_AC4R};

} // namespace

// The first byte picks the type pair or the one-bit form, and the rest describes the case.
// Renumbering the cases or changing the modulus would send stored inputs to other functions.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    switch (in.take(1) % 9) {
    case 0: return run(k8u, in);
    case 1: return run(k16u, in);
    case 2: return run(k16u8u, in);
    case 3: return run(k16s, in);
    case 4: return run(k16s8u, in);
    case 5: return run(k32f8u, in);
    case 6: return run(k32f16u, in);
    case 7: return run(k32f16s, in);
    default: return runOneBit(in);
    }
}
