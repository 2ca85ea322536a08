// Layer down of every kind against a plain reference of the filtering and
// resampling rules: integer kinds bit for bit (fast filters, small-image
// filter, fused rate-2 path), float kinds within a bound (the order of the
// horizontal sums is free), with guard bytes around the destination.
#include "zylvision.h"

#include "common/image_kit.h"
#include "common/test_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using namespace zyltest;

namespace {

// Builds a pyramid state through the library's size and init calls, runs one layer down on guarded
// images and compares the outcome with a model computed here. checkDown ties this together:
// refFiltered gives the filtered layer and refResample shrinks and converts it, while refFused5
// stands in for both on one-channel bytes with five taps at rate 2. The models use the taps read
// back from the built state, not the kernel passed in, so init has to run before them. Api maps a
// pixel type and channel count to its library functions, which lets one template body serve six
// kinds.
template <class T, int Ch>
struct Api;
template <>
struct Api<uint8_t, 1> {
    static constexpr auto gs = zyliPyramidLayerDownGetSize_8u_C1R;
    static constexpr auto init = zyliPyramidLayerDownInit_8u_C1R;
    static constexpr auto down = zyliPyramidLayerDown_8u_C1R;
};
template <>
struct Api<uint8_t, 3> {
    static constexpr auto gs = zyliPyramidLayerDownGetSize_8u_C3R;
    static constexpr auto init = zyliPyramidLayerDownInit_8u_C3R;
    static constexpr auto down = zyliPyramidLayerDown_8u_C3R;
};
template <>
struct Api<uint16_t, 1> {
    static constexpr auto gs = zyliPyramidLayerDownGetSize_16u_C1R;
    static constexpr auto init = zyliPyramidLayerDownInit_16u_C1R;
    static constexpr auto down = zyliPyramidLayerDown_16u_C1R;
};
template <>
struct Api<uint16_t, 3> {
    static constexpr auto gs = zyliPyramidLayerDownGetSize_16u_C3R;
    static constexpr auto init = zyliPyramidLayerDownInit_16u_C3R;
    static constexpr auto down = zyliPyramidLayerDown_16u_C3R;
};
template <>
struct Api<float, 1> {
    static constexpr auto gs = zyliPyramidLayerDownGetSize_32f_C1R;
    static constexpr auto init = zyliPyramidLayerDownInit_32f_C1R;
    static constexpr auto down = zyliPyramidLayerDown_32f_C1R;
};
template <>
struct Api<float, 3> {
    static constexpr auto gs = zyliPyramidLayerDownGetSize_32f_C3R;
    static constexpr auto init = zyliPyramidLayerDownInit_32f_C3R;
    static constexpr auto down = zyliPyramidLayerDown_32f_C3R;
};

// Both integer pixel types take 16-bit integer kernels, float pixels take float ones.
template <class T>
using TapOf = std::conditional_t<std::is_floating_point_v<T>, float, int16_t>;

// A built state in memory of exactly the reported size, 8 bytes past an
// 8-byte boundary (not 32-byte aligned).
template <class T, int Ch>
struct State {
    // The state lives in here from element 1 on, so this vector must outlive each use of p, and a
    // copied State would still point into the original's memory.
    std::vector<uint64_t> mem;
    PyramidDownState* p = nullptr;
    std::vector<TapOf<T>> taps; // as stored
    StatusCode status = 0;
    // The 64-bit calls used here exist for one-channel floats only, so is64 belongs with
    // State<float, 1>. Failures are reported with EXPECT because gtest's fatal ASSERT returns from
    // the function, which a constructor does not allow.
    State(RoiSize size, float rate, const std::vector<TapOf<T>>& kernel, bool is64 = false)
    {
        const int k = int(kernel.size());
        int64_t ss = 0, bs = 1;
        if (is64) {
            EXPECT_EQ(zyliPyramidLayerDownGetSize_32f_C1R_L({size.width, size.height}, rate, k, &ss, &bs), StatusOk);
        } else {
            int32_t s32 = 0, b32 = 1;
            EXPECT_EQ((Api<T, Ch>::gs(size, rate, k, &s32, &b32)), StatusOk);
            ss = s32;
            bs = b32;
        }
        // Rounds the byte count up to whole words and adds the skipped one: 100 bytes give 13 + 1
        // = 14 words. The nonzero pattern keeps a field that init leaves unset from reading as
        // zero by luck.
        mem.assign(size_t(ss + 7) / 8 + 1, 0x5A5A5A5A5A5A5A5Aull);
        // At least one byte, so data() is not null when no buffer is asked for. It is freed when
        // the constructor ends, so later calls on the state have to work without it.
        std::vector<uint8_t> buf(size_t(std::max<int64_t>(bs, 1)));
        uint8_t* m = reinterpret_cast<uint8_t*>(mem.data() + 1);
        mem.resize(mem.size());
        if (is64) {
            if constexpr (std::is_floating_point_v<T>)
                status = zyliPyramidLayerDownInit_32f_C1R_L(&p, {size.width, size.height}, rate, kernel.data(), k, 2,
                                                            m, buf.data());
        } else {
            status = Api<T, Ch>::init(&p, size, rate, kernel.data(), k, 2, m, buf.data());
        }
        // The state begins with a pointer to its stored taps. It is copied out bytewise, and the k
        // values behind it feed the models.
        const TapOf<T>* t;
        std::memcpy(&t, m, sizeof t);
        taps.assign(t, t + k);
    }
};

// Mirrors an index once without repeating the border sample: with n = 5, -1 becomes 1 and 5
// becomes 3. One reflection is enough only while the reach past the edge is below n, which the
// fast path's size test guarantees.
inline int64_t refl(int64_t i, int64_t n) { return i < 0 ? -i : (i >= n ? 2 * (n - 1) - i : i); }
// The same mirroring for any distance, using its period of 2(n - 1). With n = 3 and i = -5 the
// period is 4, the remainder is 3, and 4 - 3 gives index 1. A single sample returns early because
// its period would be zero.
inline int64_t fold(int64_t i, int64_t n)
{
    if (n == 1)
        return 0;
    const int64_t p = 2 * (n - 1);
    // C++ remainders take the sign of the dividend, so the period is added and reduced again to
    // bring negative indices into 0..p-1.
    int64_t m = ((i % p) + p) % p;
    return m < n ? m : p - m;
}

// The filtered layer (buffer values as double: exact for the integer
// kinds) by the rules of the path the size takes.
template <class T, int Ch>
std::vector<double> refFiltered(const GuardedImage<T>& src, const std::vector<TapOf<T>>& taps)
{
    const int64_t w = src.width(), h = src.height(), n = w * Ch;
    const int k = int(taps.size()), r = k / 2;
    std::vector<double> out(size_t(n * h));
    constexpr bool isF = std::is_floating_point_v<T>;
    // Bits dropped after the horizontal pass (shift) and after the vertical one (fb); conv drops
    // three more. For byte taps summing to 8192, a constant 128 goes to 128 * 8192 >> 8 = 4096,
    // then 4096 * 8192 >> 15 = 1024, and (1024 + 4) >> 3 is 128 again.
    const int shift = sizeof(T) == 1 ? 8 : 10;
    const int fb = sizeof(T) == 1 ? 15 : 11;
    auto px = [&](int64_t x, int64_t y, int c) { return src.at(int(x), int(y), c); };
    // The kernel must be shorter than both sides. The two paths round differently, so this test
    // has to agree with the library's own choice for the integer kinds to match bit for bit.
    if (k < w && k < h) {
        // Horizontal pass: exact for integers; double for floats.
        std::vector<double> H(size_t(n * h));
        for (int64_t y = 0; y < h; ++y)
            for (int64_t x = 0; x < w; ++x)
                for (int c = 0; c < Ch; ++c) {
                    if constexpr (isF) {
                        double a = 0;
                        for (int i = 0; i < k; ++i)
                            a += double(taps[size_t(i)]) * px(refl(x - r + i, w), y, c);
                        H[size_t(y * n + x * Ch + c)] = a;
                    } else {
                        int64_t a = 0;
                        for (int i = 0; i < k; ++i)
                            a += int64_t(taps[size_t(i)]) * px(refl(x - r + i, w), y, c);
                        // The row sum is shifted once, as a whole and without a rounding term; the
                        // small-image path below shifts each product instead.
                        H[size_t(y * n + x * Ch + c)] = double(a >> shift);
                    }
                }
        // Elements, not pixels, in whole groups of eight. They round through float and the rest
        // through integers, so a 7-pixel row of three channels has 21 elements, of which the first
        // 16 take the float way.
        const int64_t n8 = n / 8 * 8;
        for (int64_t y = 0; y < h; ++y)
            for (int64_t e = 0; e < n; ++e) {
                auto hv = [&](int d) { return H[size_t(refl(y + d, h) * n + e)]; };
                if constexpr (isF) {
                    double a = 0;
                    for (int i = 0; i < k; ++i)
                        a += double(taps[size_t(i)]) * hv(i - r);
                    out[size_t(y * n + e)] = a;
                } else {
                    // Taps are addressed by distance from the centre and only the upper half is
                    // read, which relies on symmetric kernels.
                    auto tf = [&](int j) { return float(taps[size_t(r + j)]); };
                    // The two mirrored rows are added as integers before the conversion, so the
                    // pair is rounded to float at most once.
                    auto pr = [&](int j) { return float(int32_t(hv(-j) + hv(j))); };
                    float v;
                    // Each fused multiply-add rounds once, so the order of the terms shows in the
                    // last bit. Three and five taps start at the outermost pair and add the centre
                    // last; longer kernels start at the centre and work outwards.
                    if (k == 3) {
                        v = std::fmaf(tf(0), float(hv(0)), pr(1) * tf(1));
                    } else if (k == 5) {
                        v = std::fmaf(tf(0), float(hv(0)), std::fmaf(tf(1), pr(1), pr(2) * tf(2)));
                    } else {
                        v = tf(0) * float(hv(0));
                        for (int j = 1; j <= r; ++j)
                            v = std::fmaf(tf(j), pr(j), v);
                    }
                    // Buffer values saturate at the range of 16 bits for bytes and 32 bits for
                    // words.
                    const double lo = sizeof(T) == 1 ? -32768.0 : -2147483648.0;
                    const double hi = sizeof(T) == 1 ? 32767.0 : 2147483647.0;
                    double res;
                    if (e < n8) {
                        // Scaling by a power of two is exact, so the only rounding is nearbyint's,
                        // in the current rounding mode. By default 2.5 goes to the even 2, while
                        // the tail's integer form turns the same value into 3.
                        res = std::nearbyint(std::ldexp(double(v), -fb));
                    } else {
                        int64_t s;
                        // With three or five taps the tail starts from the float sum and so keeps
                        // its rounding error. Longer kernels are summed exactly and then wrapped
                        // to 32 bits.
                        if (k == 3 || k == 5) {
                            s = int64_t(v);
                        } else {
                            s = int64_t(taps[size_t(r)]) * int64_t(hv(0));
                            for (int j = 1; j <= r; ++j)
                                s += int64_t(taps[size_t(r + j)]) * int64_t(hv(-j) + hv(j));
                            s = int32_t(uint32_t(uint64_t(s)));
                        }
                        res = double((s + (int64_t(1) << (fb - 1))) >> fb);
                    }
                    out[size_t(y * n + e)] = std::min(std::max(res, lo), hi);
                }
            }
        return out;
    }
    // Small layers: the whole window over a folded copy.
    for (int64_t j = 0; j < h; ++j)
        for (int64_t i = 0; i < w; ++i)
            for (int c = 0; c < Ch; ++c) {
                if constexpr (isF) {
                    double a = 0;
                    for (int nn = 0; nn < k; ++nn)
                        for (int t = 0; t < k; ++t)
                            a += double(taps[size_t(nn)]) * taps[size_t(t)] * px(fold(i + t - r, w), fold(j + nn - r, h), c);
                    out[size_t(j * n + i * Ch + c)] = a;
                } else {
                    int64_t a = 0;
                    for (int nn = 0; nn < k; ++nn) {
                        int64_t rs = 0;
                        // Each product is shifted before it is added, so every tap loses its own
                        // low bits: two products of 255 shifted by 8 add up to 0, although their
                        // sum 510 would give 1.
                        for (int t = 0; t < k; ++t)
                            rs += (int64_t(px(fold(i + t - r, w), fold(j + nn - r, h), c)) * taps[size_t(t)]) >> shift;
                        a += rs * taps[size_t(nn)];
                    }
                    a = int32_t(uint32_t(uint64_t(a))); // the window sum wraps in 32 bits
                    // Only one-channel layers get the rounding half. For bytes, a window sum of
                    // 16384 becomes 1 with one channel and 0 with three.
                    int64_t v = Ch == 1 ? (a + (int64_t(1) << (fb - 1))) >> fb : a >> fb;
                    if (sizeof(T) == 1)
                        v = std::min<int64_t>(std::max<int64_t>(v, -32768), 32767);
                    out[size_t(j * n + i * Ch + c)] = double(v);
                }
            }
    return out;
}

// Integer buffer values carry three fraction bits, which are rounded half up here: 12 gives (12 +
// 4) >> 3 = 2 and 11 gives 1. Negative results of signed kernels become 0 and large ones stop at
// the type's maximum.
template <class T>
T conv(double v)
{
    if constexpr (std::is_floating_point_v<T>)
        return T(v);
    else
        return T(std::min<int64_t>(std::max<int64_t>((int64_t(v) + 4) >> 3, 0), sizeof(T) == 1 ? 255 : 65535));
}

// The blend is done in float on purpose of matching bits; double would differ in the last place.
// Integer kinds add a half and cut towards zero, so 2.5 becomes 3 but -2.7 becomes -2.
template <class T>
double lerp(double a, double b, float f)
{
    if constexpr (std::is_floating_point_v<T>) {
        return double((1.0f - f) * float(a) + f * float(b));
    } else {
        const float s = (1.0f - f) * float(a) + f * float(b);
        return std::trunc(s + 0.5f);
    }
}

// Resample: the rate-2 shortcut or the two linear passes.
template <class T, int Ch>
std::vector<T> refResample(std::vector<double> buf, int64_t w, int64_t h, int64_t dw, int64_t dh, float rate)
{
    const int64_t n = w * Ch;
    std::vector<T> dst(size_t(dw * dh * Ch));
    const double r = rate;
    // The shortcut needs the rate close to 2 and both sides halved with rounding up; any other
    // destination size goes through the linear passes. Rounding up keeps 2 * y and the doubled
    // column inside the source: width 7 gives 4 columns, read from 0, 2, 4 and 6.
    if (r >= 1.99998 && r <= 2.00002 && dw == (w + 1) / 2 && dh == (h + 1) / 2) {
        for (int64_t y = 0; y < dh; ++y)
            for (int64_t e = 0; e < dw * Ch; ++e)
                dst[size_t(y * dw * Ch + e)] = conv<T>(buf[size_t(2 * y * n + (e / Ch) * 2 * Ch + e % Ch)]);
        return dst;
    }
    // The horizontal pass covers all source rows and keeps its results in buffer scale, already
    // rounded for integer kinds. conv comes only after the vertical pass.
    std::vector<double> hz(size_t(dw * Ch * h));
    for (int64_t y = 0; y < h; ++y)
        for (int64_t j = 0; j < dw; ++j) {
            // The position is a fresh float product for each column, not a running sum, so errors
            // do not build up. At rate 1.5, column 3 lies at 4.5 and blends samples 4 and 5
            // equally.
            const float x = float(j) * rate;
            const int64_t i = int64_t(x);
            const float f = x - float(i);
            for (int c = 0; c < Ch; ++c) {
                const double a = buf[size_t(y * n + i * Ch + c)];
                // The last column has no right neighbour and is taken as it is; blending would
                // read the start of the next row.
                hz[size_t(y * dw * Ch + j * Ch + c)] = i + 1 < w ? lerp<T>(a, buf[size_t(y * n + (i + 1) * Ch + c)], f) : a;
            }
        }
    for (int64_t e = 0; e < dw * Ch; ++e)
        for (int64_t q = 0; q < dh; ++q) {
            const float y = float(q) * rate;
            const int64_t p = int64_t(y);
            const float g = y - float(p);
            const double a = hz[size_t(p * dw * Ch + e)];
            dst[size_t(q * dw * Ch + e)] = conv<T>(p + 1 < h ? lerp<T>(a, hz[size_t((p + 1) * dw * Ch + e)], g) : a);
        }
    return dst;
}

// The fused five-tap rate-2 kernel of bytes: even columns, even rows, the
// block columns' lost carries.
std::vector<uint8_t> refFused5(const GuardedImage<uint8_t>& src, const std::vector<int16_t>& t)
{
    const int64_t w = src.width(), h = src.height(), hw = (w + 1) / 2, hh = (h + 1) / 2;
    // The centre tap and one side are enough, since the kernel is symmetric.
    const int32_t c0 = t[2], c1 = t[3], c2 = t[4];
    // One negative tap sends all columns through the plain sum.
    const bool neg = c0 < 0 || c1 < 0 || c2 < 0;
    // Horizontal sum at source column 2j, mirrored in both directions and narrowed to 16 bits. Odd
    // source columns are never a centre, only neighbours.
    auto hs = [&](int64_t y, int64_t j) {
        const int64_t i = 2 * j;
        auto x = [&](int64_t q) { return int32_t(src.at(int(refl(q, w)), int(refl(y, h)))); };
        return int16_t((c0 * x(i) + c1 * (x(i - 1) + x(i + 1)) + c2 * (x(i - 2) + x(i + 2))) >> 8);
    };
    // Columns below nb follow the block arithmetic and the others the plain sum. Width 37 gives n
    // = 18 and nb = 16, so columns 16 to 18 are plain.
    const int64_t n = w / 2, nb = neg ? 0 : n / 8 * 8;
    // Three quarters of one output step, as the final shift is by 18: a fraction of a quarter or
    // more rounds up.
    const int64_t R = 3 << 16;
    std::vector<uint8_t> d(size_t(hw * hh));
    for (int64_t i = 0; i < hh; ++i) {
        const int64_t y = 2 * i;
        uint32_t prevCarry = 0;
        for (int64_t j = 0; j < hw; ++j) {
            const int32_t a0 = hs(y - 2, j), a1 = hs(y - 1, j), a2 = hs(y, j), a3 = hs(y + 1, j), a4 = hs(y + 2, j);
            int64_t v;
            if (j < nb) {
                // The products are added as separate 16-bit halves. An even column drops the carry
                // out of its low half, and the odd column after it adds that carry to its own low
                // half as a small number. With A = 0x1C000 the even column keeps 0xC000, loses
                // 65536, and its neighbour gains 1. Columns must therefore run upwards in pairs
                // from an even start, which nb, a multiple of 8, ensures.
                const uint32_t p0 = uint32_t(c0 * a2), p1 = uint32_t(c1 * (a1 + a3)), p2 = uint32_t(c2 * (a0 + a4));
                const uint32_t A = (p0 & 0xFFFF) + (p1 & 0xFFFF) + (p2 & 0xFFFF), B = (p0 >> 16) + (p1 >> 16) + (p2 >> 16);
                if (j % 2 == 0) {
                    v = int64_t(A & 0xFFFF) + 65536 * int64_t(B);
                    prevCarry = A >> 16;
                } else {
                    v = int64_t((A + prevCarry) & 0xFFFF) + 65536 * int64_t(B);
                }
            } else {
                v = int64_t(c0) * a2 + int64_t(c1) * (a1 + a3) + int64_t(c2) * (a0 + a4);
            }
            d[size_t(i * hw + j)] = uint8_t(std::min<int64_t>(std::max<int64_t>((v + R) >> 18, 0), 255));
        }
    }
    return d;
}

// Runs one layer down and compares it with the model of the path the library should take. A fill
// of 0 means random data, a negative one extremes, and a positive one a constant per channel. A
// zero initSize width builds the state for the layer's own size. A fatal failure leaves only this
// function, so callers' loops go on.
template <class T, int Ch>
void checkDown(RoiSize size, float rate, const std::vector<TapOf<T>>& kernel, int fill, bool is64 = false,
               RoiSize initSize = {0, 0})
{
    const std::string what = std::string(typeName<T>()) + " C" + std::to_string(Ch) + " " + sizeName(size) +
                             " k" + std::to_string(kernel.size()) + " rate " + std::to_string(rate) +
                             (is64 ? " _L" : "");
    if (initSize.width == 0)
        initSize = size;
    State<T, Ch> st(initSize, rate, kernel, is64);
    ASSERT_GE(st.status, 0) << what;
    GuardedImage<T> src(size.width, size.height, Ch, 5 * int(sizeof(T)));
    // The constant fill adds the channel number and narrows to T, so 255 on three-channel bytes
    // gives 255, 0 and 1.
    if (fill == 0)
        src.fillRandom(1000.0);
    else if (fill < 0)
        // Only the extremes, in an irregular pattern: the largest sums of
        // either sign for kernels with negative taps.
        src.fill([&](int x, int y, int c) {
            const uint32_t m = uint32_t(x * 7 + y * 13 + c * 5 + x * y) * 2654435761u;
            return (m >> 29) & 1 ? std::numeric_limits<T>::max() : T(0);
        });
    else
        src.fill([&](int, int, int c) { return T(fill + c); });
    RoiSize d;
    ASSERT_EQ(zyliGetPyramidDownROI(size, &d, rate), StatusOk);
    GuardedImage<T> dst(d.width, d.height, Ch, 3 * int(sizeof(T)));
    // Snapshots taken before the call let writes outside the destination region, or into the
    // source, be noticed afterwards.
    const auto before = dst.snapshot();
    const auto srcBefore = src.snapshot();
    StatusCode s;
    if (is64) {
        // Decided at compile time because the pointer types fit no other kind; other combinations
        // get -1 without a call.
        if constexpr (std::is_floating_point_v<T> && Ch == 1)
            s = zyliPyramidLayerDown_32f_C1R_L(src.ptr(), src.step(), {size.width, size.height}, dst.ptr(), dst.step(),
                                               {d.width, d.height}, st.p);
        else
            s = -1;
    } else {
        s = Api<T, Ch>::down(src.ptr(), src.step(), size, dst.ptr(), dst.step(), d, st.p);
    }
    ASSERT_EQ(s, StatusOk) << what;
    dst.expectOnlyRegion(before, 0, what);
    EXPECT_TRUE(src.snapshot() == srcBefore) << what;

    const int k = int(kernel.size());
    const bool fast = k < size.width && k < size.height;
    const double r = rate;
    // These conditions have to mirror the library's choice: the fused path loses carries that the
    // general model keeps, so the wrong model could differ in the last bit.
    const bool fused = std::is_same_v<T, uint8_t> && Ch == 1 && fast && r > 1.99998 && r < 2.00002 && k == 5 &&
                       d.width == (size.width + 1) / 2 && d.height == (size.height + 1) / 2;
    std::vector<T> want;
    if constexpr (std::is_same_v<T, uint8_t> && Ch == 1) {
        if (fused)
            want = refFused5(src, st.taps);
    }
    if (!fused)
        want = refResample<T, Ch>(refFiltered<T, Ch>(src, st.taps), size.width, size.height, d.width, d.height, rate);
    // Floats within a bound of the sample range times the kernel's weight.
    double l1 = 0;
    for (auto t : st.taps)
        l1 += std::fabs(double(t));
    // The absolute tap sum bounds how much one pass can amplify an error, and there are two
    // passes, hence the square. A sum of 1 allows 0.004, a sum of 3 allows 0.036.
    const double tol = 4e-3 * l1 * l1;
    // Within the bound the measured value itself is returned as expected, so expectImage sees no
    // difference. A NaN fails the comparison and falls back to the model's value.
    expectImage(dst, Ch, [&](int x, int y, int c) -> T {
        const T v = want[size_t((int64_t(y) * d.width + x) * Ch + c)];
        if constexpr (std::is_floating_point_v<T>) {
            const T g = dst.at(x, y, c);
            return std::fabs(double(g) - double(v)) <= tol ? g : v;
        }
        return v;
    }, what);
}

struct Case {
    RoiSize size;
    float rate;
    int kernel; // index into kernels()
};

// The order matters: kCases and several tests pick kernels by index. Both lists have the same
// lengths at the same index, so one case table serves integer and float kinds.
template <class T>
std::vector<std::vector<TapOf<T>>> kernels()
{
    if constexpr (std::is_floating_point_v<T>)
        return {{1, 2, 1}, {1, 4, 6, 4, 1}, {1, 6, 15, 20, 15, 6, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {-0.5f, 2, -0.5f},
                {0.3f, 1.1f, 0.2f, 1.1f, 0.3f}};
    else
        return {{1, 2, 1}, {1, 4, 6, 4, 1}, {1, 6, 15, 20, 15, 6, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {-1, 3, -1},
                {-1, 1, 5, 1, -1}};
}

// Rates 2.00001 and 1.99999 lie inside the window of the rate-2 shortcut. In the second group a
// kernel can reach past a side more than once, as seven taps do over a width of 2, which is why
// fold is needed there.
const Case kCases[] = {
    // Fast filters: narrowest sizes, widths around groups of eight, tails.
    {{4, 4}, 2.0f, 0},    {{6, 6}, 2.0f, 1},    {{7, 9}, 1.5f, 1},   {{8, 8}, 2.0f, 2},    {{9, 12}, 2.5f, 2},
    {{11, 10}, 2.0f, 3},  {{16, 7}, 2.0f, 1},   {{17, 9}, 3.7f, 0},  {{31, 6}, 2.0f, 1},   {{33, 17}, 2.0f, 4},
    {{48, 11}, 2.0f, 5},  {{64, 13}, 1.01f, 2}, {{100, 21}, 2.0f, 0}, {{57, 40}, 2.00001f, 1}, {{41, 30}, 10.0f, 3},
    {{26, 9}, 1.99999f, 1}, {{40, 7}, 2.0f, 5}, {{203, 6}, 2.0f, 1},
    // Small-image filter: the kernel not shorter than a side.
    {{1, 1}, 2.0f, 0},    {{3, 3}, 2.0f, 1},    {{5, 100}, 2.0f, 1}, {{2, 9}, 1.5f, 2},    {{30, 3}, 2.5f, 0},
    {{3, 11}, 2.0f, 3},   {{9, 1}, 2.0f, 4},
};

template <class T, int Ch>
void runCases()
{
    const auto ks = kernels<T>();
    for (const auto& c : kCases)
        checkDown<T, Ch>(c.size, c.rate, ks[size_t(c.kernel)], 0);
}

TEST(PyramidLayerDown, Bytes) { runCases<uint8_t, 1>(); }
TEST(PyramidLayerDown, BytesThreeChannels) { runCases<uint8_t, 3>(); }
TEST(PyramidLayerDown, Words) { runCases<uint16_t, 1>(); }
TEST(PyramidLayerDown, WordsThreeChannels) { runCases<uint16_t, 3>(); }
TEST(PyramidLayerDown, Floats) { runCases<float, 1>(); }
TEST(PyramidLayerDown, FloatsThreeChannels) { runCases<float, 3>(); }
// The rate-2 vector roads of the integer kinds over every width up to 70
// (groups, tails and edges meeting), even and odd heights, random data and
// extremes, unsigned and signed five-tap kernels and a three-tap one.
template <class T, int Ch>
void rate2Widths()
{
    const auto ks = kernels<T>();
    // Both heights exceed five rows, so the width alone selects the path: with five taps, widths 1
    // to 5 use the small-image filter and 6 upwards the fast one.
    for (int kernel : {0, 1, 5})
        for (int fill : {0, -1, 255})
            for (int h : {6, 9})
                for (int w = 1; w <= 70; ++w)
                    checkDown<T, Ch>({w, h}, 2.0f, ks[size_t(kernel)], fill);
}

TEST(PyramidLayerDown, RateTwoEveryWidth)
{
    rate2Widths<uint8_t, 1>();
    rate2Widths<uint8_t, 3>();
    rate2Widths<uint16_t, 1>();
    rate2Widths<uint16_t, 3>();
}

// The integer layers round in the caller's rounding mode; the exact
// integer shortcuts must give way to it.
TEST(PyramidLayerDown, CallersRoundingMode)
{
    // The rounding mode belongs to the thread and would leak into later tests, so it is put back
    // at the end. The model runs under the same mode, since nearbyint and fmaf obey it.
    const int saved = std::fegetround();
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        // Both widths leave a tail after the groups of eight: 37 byte pixels of three channels are
        // 111 elements, 104 in groups and 7 behind them.
        for (int w : {37, 70}) {
            checkDown<uint8_t, 3>({w, 9}, 2.0f, kernels<uint8_t>()[1], 0);
            checkDown<uint16_t, 1>({w, 9}, 2.0f, kernels<uint16_t>()[1], 0);
        }
    }
    std::fesetround(saved);
}

// The state begins wherever the caller's memory does: built at every byte
// offset it gives the result of a state on an 8-byte boundary (its header
// fields are read and written bytewise, which the sanitizers check).
TEST(PyramidLayerDown, StateAtAnyByteOffset)
{
    const RoiSize src{24, 17};
    const std::vector<int16_t> k{1, 4, 6, 4, 1};
    RoiSize dst;
    ASSERT_EQ(zyliGetPyramidDownROI(src, &dst, 2.5f), StatusOk);
    std::vector<uint8_t> in(size_t(src.width) * src.height);
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = uint8_t(i * 37 % 251);
    int32_t ss = 0, bs = 0;
    ASSERT_EQ(zyliPyramidLayerDownGetSize_8u_C1R(src, 2.5f, 5, &ss, &bs), StatusOk);
    std::vector<uint8_t> want;
    for (int off = 0; off < 8; ++off) {
        // Eight spare bytes leave room for the largest offset, 7.
        std::vector<uint8_t> mem(size_t(ss) + 8), buf(static_cast<size_t>(bs)), out(size_t(dst.width) * dst.height);
        PyramidDownState* st = nullptr;
        ASSERT_EQ(zyliPyramidLayerDownInit_8u_C1R(&st, src, 2.5f, k.data(), 5, 2, mem.data() + off, buf.data()),
                  StatusOk);
        ASSERT_EQ(zyliPyramidLayerDown_8u_C1R(in.data(), src.width, src, out.data(), dst.width, dst, st), StatusOk);
        // The run at offset 0 supplies the expected bytes for the other seven, so this checks
        // agreement between placements, not the values themselves.
        if (off == 0)
            want = out;
        EXPECT_EQ(out, want) << "offset " << off;
    }
}

TEST(PyramidLayerDown, FloatsSixtyFourBitSizes)
{
    const auto ks = kernels<float>();
    for (const auto& c : kCases)
        checkDown<float, 1>(c.size, c.rate, ks[size_t(c.kernel)], 0, true);
}

// Constant layers come back unchanged with the binomial kernels, edges
// included, on the fast and the fused roads.
TEST(PyramidLayerDown, ConstantLayersStayConstant)
{
    // Three-channel fills reach v + 2, so the largest values here end at 252 and 65534 and do not
    // wrap.
    for (int v : {0, 1, 128, 250}) {
        checkDown<uint8_t, 1>({37, 23}, 2.0f, {1, 4, 6, 4, 1}, v);
        checkDown<uint8_t, 3>({37, 23}, 2.0f, {1, 6, 15, 20, 15, 6, 1}, v);
    }
    for (int v : {40000, 65532})
        checkDown<uint16_t, 3>({19, 11}, 2.5f, {1, 4, 6, 4, 1}, v);
}

// One state serves every layer of its chain, and a layer of the chain
// narrower than the kernel takes the small-image filter inside the memory
// the state reported.
TEST(PyramidLayerDown, OneStateServesTheChain)
{
    const std::vector<int16_t> k9(9, 1);
    // Built once for the largest layer; the loop reuses st.p as s shrinks and takes the expected
    // values from the same stored taps at each level.
    State<uint16_t, 1> st({10, 200}, 1.01f, k9);
    RoiSize s{10, 200};
    for (int level = 0; level < 4; ++level) {
        RoiSize d;
        ASSERT_EQ(zyliGetPyramidDownROI(s, &d, 1.01f), StatusOk);
        GuardedImage<uint16_t> src(s.width, s.height, 1), dst(d.width, d.height, 1);
        src.fillRandom();
        const auto before = dst.snapshot();
        ASSERT_EQ(zyliPyramidLayerDown_16u_C1R(src.ptr(), src.step(), s, dst.ptr(), dst.step(), d, st.p), StatusOk);
        dst.expectOnlyRegion(before, 0, sizeName(s));
        const auto want = refResample<uint16_t, 1>(refFiltered<uint16_t, 1>(src, st.taps), s.width, s.height, d.width,
                                                   d.height, 1.01f);
        expectImage(dst, 1, [&](int x, int y, int) { return want[size_t(y * d.width + x)]; }, sizeName(s));
        // Only the size is handed on to the next level; its pixels are filled anew.
        s = d;
    }
    // A source larger than the state was built for is refused.
    GuardedImage<uint16_t> big(11, 200, 1), out(10, 199, 1);
    EXPECT_EQ(zyliPyramidLayerDown_16u_C1R(big.ptr(), big.step(), {11, 200}, out.ptr(), out.step(), {10, 199}, st.p),
              StatusBadSize);
}

TEST(PyramidLayerDown, ArgumentChecksInOrder)
{
    State<uint16_t, 1> st({20, 20}, 2.0f, {1, 4, 6, 4, 1});
    std::vector<uint16_t> src(20 * 20), dst(10 * 10);
    const uint16_t* s = src.data();
    uint16_t* d = dst.data();
    auto f = zyliPyramidLayerDown_16u_C1R;
    // Steps are in bytes, so 20 words need 40 and 10 words need 20. Step 39 is both too short and
    // odd, and its answer shows that length is checked before divisibility; 41 is long enough and
    // fails on divisibility alone.
    EXPECT_EQ(f(nullptr, 40, {20, 20}, d, 20, {10, 10}, st.p), StatusNullPointer);
    EXPECT_EQ(f(s, 40, {20, 20}, d, 20, {10, 10}, nullptr), StatusNullPointer);
    EXPECT_EQ(f(s, 40, {0, 20}, d, 20, {10, 10}, st.p), StatusBadSize);
    EXPECT_EQ(f(s, 39, {20, 20}, d, 20, {10, 10}, st.p), StatusBadStep);
    EXPECT_EQ(f(s, 40, {20, 20}, d, 19, {10, 10}, st.p), StatusBadStep);
    EXPECT_EQ(f(s, 41, {20, 20}, d, 20, {10, 10}, st.p), StatusStepNotMultiple);
    EXPECT_EQ(f(s, 40, {20, 20}, d, 20, {0, 10}, st.p), StatusBadSize);
    // The destination step is widened to 40 so that the size, one column over the halved layer, is
    // what gets refused.
    EXPECT_EQ(f(s, 40, {20, 20}, d, 40, {11, 10}, st.p), StatusBadSize);
    EXPECT_EQ(f(s, 40, {20, 20}, d, 20, {10, 10}, st.p), StatusOk);
    // An odd step is fine for bytes.
    State<uint8_t, 1> s8({20, 20}, 2.0f, {1, 4, 6, 4, 1});
    std::vector<uint8_t> b(21 * 20), o(11 * 10);
    EXPECT_EQ(zyliPyramidLayerDown_8u_C1R(b.data(), 21, {20, 20}, o.data(), 11, {10, 10}, s8.p), StatusOk);

    // The rate comes after the steps; `ready` is looked at only when the
    // size is not in the cached chain.
    uint8_t* m = reinterpret_cast<uint8_t*>(st.mem.data() + 1);
    float rate;
    std::memcpy(&rate, m + 56, 4);
    const float bad = 1.0f;
    std::memcpy(m + 56, &bad, 4);
    EXPECT_EQ(f(s, 39, {20, 20}, d, 20, {10, 10}, st.p), StatusBadStep);
    EXPECT_EQ(f(s, 40, {20, 20}, d, 20, {10, 10}, st.p), StatusBadArgument);
    // The rate is restored first, or the following calls would fail on it and say nothing about
    // `ready`.
    std::memcpy(m + 56, &rate, 4);
    const int32_t zero = 0;
    std::memcpy(m + 60, &zero, 4);
    EXPECT_EQ(f(s, 40, {20, 20}, d, 20, {10, 10}, st.p), StatusOk);
    EXPECT_EQ(f(s, 40, {1, 1}, d, 20, {1, 1}, st.p), StatusBadArgument);
    EXPECT_EQ(f(s, 40, {19, 20}, d, 20, {10, 10}, st.p), StatusBadArgument);
}

} // namespace
