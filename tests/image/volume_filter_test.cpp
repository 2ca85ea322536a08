// Volume filter with border and volume median: every data and weight type
// against a plain reference over the bordered volume (every accepted border
// kind, sides read from memory, strip walk and whole-volume path, odd and
// even kernels; the 32-bit forms bit for bit like the 64-bit ones), the sizes the queries report, the Init rules, and the
// argument checks in their order. Buffers are allocated at exactly the
// reported sizes.
#include "zylimage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

namespace {

// Windows that read a side from memory reach at most 2 samples past the box, so 3 is enough. A
// wider window with memory flags needs a larger margin.
constexpr int64_t M = 3; // samples of memory around the box on every side

// A source box with M samples of memory around it, filled with a pattern.
template <class T>
struct Source {
    // row and plane count elements; callers multiply them by sizeof(T) to get the byte steps.
    int64_t w, h, d, row, plane;
    std::vector<T> data;
    Source(int64_t w_, int64_t h_, int64_t d_, uint32_t seed) : w(w_), h(h_), d(d_)
    {
        // The extra element keeps the row step different from the bordered width, so code that
        // derives one from the other would read the wrong samples.
        row = w + 2 * M + 1;
        plane = row * (h + 2 * M);
        data.resize(size_t(plane * (d + 2 * M)));
        uint32_t s = seed;
        for (auto& v : data) {
            // A linear congruential step whose unsigned overflow is intended. The low bits of such
            // a sequence repeat after few steps, so the value is taken from bit 8 upward.
            s = s * 1103515245u + 12345u;
            const int r = int((s >> 8) % 251);
            // r runs from 0 to 250, which gives -20 to 42.5 in quarters for floating types, -12000
            // to 13000 for signed ones, 0 to 250 for bytes and 0 to 62500 for uint16_t. Every
            // value is exact in its type.
            if constexpr (std::is_floating_point_v<T>) v = T(r) * T(0.25) - T(20);
            else if constexpr (std::is_signed_v<T>) v = T(r * 100 - 12000);
            else v = T(r * (sizeof(T) == 1 ? 1 : 250));
        }
    }
    T at(int64_t x, int64_t y, int64_t z) const { return data[size_t((z + M) * plane + (y + M) * row + x + M)]; }
    // Gives the address of sample (0, 0, 0), so the filters can step back into the margin from it.
    const T* origin() const { return data.data() + (M * plane + M * row + M); }
};

// One axis of the bordered box: the in-box or in-memory coordinate, or -1
// for a constant sample.
int64_t axis(int64_t c, int64_t n, int kind, bool nearMem, bool farMem)
{
    if (c < 0 && !nearMem) {
        // INT64_MIN marks a constant sample. A small negative number could not, because it is a
        // real coordinate when that side is read from memory.
        if (kind == 6) return INT64_MIN;
        // Kind 1 repeats the edge sample; the other case mirrors around it without repeating it,
        // so -2 becomes 2. The limit n - 1 matters on short axes: with n = 1, -1 becomes 0.
        return kind == 1 ? 0 : std::min(-c, n - 1);
    }
    if (c >= n && !farMem) {
        if (kind == 6) return INT64_MIN;
        // The mirror at the far end: with n = 10, coordinate 10 becomes 8 and 11 becomes 7. The
        // limit 0 keeps a long reach over a short axis inside the box.
        return kind == 1 ? n - 1 : std::max<int64_t>(2 * (n - 1) - c, 0);
    }
    return c;
}

// Resolves each axis on its own and then reads once, so at an edge or corner one axis may come
// from memory while another is clamped or mirrored.
template <class T>
T sample(const Source<T>& s, int64_t x, int64_t y, int64_t z, int32_t border, T value)
{
    // The low four bits hold the border kind; the higher bits tested below mark single sides as
    // present in memory. With 0x30F0 all six sides are, and the kind is never consulted.
    const int kind = border & 0xF;
    const int64_t ax = axis(x, s.w, kind, border & 0x40, border & 0x80);
    const int64_t ay = axis(y, s.h, kind, border & 0x10, border & 0x20);
    const int64_t az = axis(z, s.d, kind, border & 0x1000, border & 0x2000);
    // One constant axis is enough to make the sample constant, even if the other two coordinates
    // lie inside the box or in memory.
    if (ax == INT64_MIN || ay == INT64_MIN || az == INT64_MIN) return value;
    return s.at(ax, ay, az);
}

// Integer types round to nearest, ties to even in the default rounding mode (4.5 to 4, 5.5 to 6),
// and then saturate. Floating types are only converted.
template <class T> T toData(double v)
{
    if constexpr (std::is_floating_point_v<T>) return T(v);
    else {
        // NaN is handled first because neither the clamp nor a cast to an integer gives it a
        // defined result: signed types take their minimum, unsigned ones 0.
        if (v != v) return std::is_signed_v<T> ? std::numeric_limits<T>::min() : T(0);
        const double r = std::nearbyint(v);
        // The clamp must come before the cast, since converting an out-of-range double to an
        // integer type is undefined.
        return T(std::clamp(r, double(std::numeric_limits<T>::min()), double(std::numeric_limits<T>::max())));
    }
}

// Computes one output sample from scratch. Weights and samples run forward together, so the kernel
// is not mirrored. The arithmetic copies the precision expected of each type pair, because the
// callers compare for equality and not within a tolerance.
template <class T, class W>
T weighted(const Source<T>& s, const std::vector<W>& w, int64_t kw, int64_t kh, int64_t kd, int32_t divisor, bool wide, int64_t x, int64_t y, int64_t z, int32_t border, T value)
{
    // An even size reaches one sample further before the output than after it: kw = 4 reads x - 2
    // to x + 1.
    const int64_t bx = kw / 2, by = kh / 2, bz = kd / 2; // reach before the output
    if constexpr (std::is_same_v<W, int16_t>) {
        int64_t exact = 0;
        // The 32-bit total is kept unsigned because signed overflow would be undefined; the cast
        // to int32_t further down restores the sign.
        uint32_t wrapped = 0;
        for (int64_t k = 0, t = 0; k < kd; ++k)
            for (int64_t j = 0; j < kh; ++j)
                for (int64_t i = 0; i < kw; ++i, ++t) {
                    const int64_t p = int64_t(sample(s, x - bx + i, y - by + j, z - bz + k, border, value)) * w[size_t(t)];
                    exact += p;
                    wrapped += uint32_t(p);
                }
        // The total is multiplied by the reciprocal, not divided: with a divisor such as 3 the two
        // can round differently, and the comparison is exact.
        if (wide) return toData<T>(double(exact) * (1.0 / divisor));
        // The narrow form does both the conversion of the total and the product in single
        // precision, so totals beyond 2^24 may already be rounded here.
        return toData<T>(double(float(int32_t(wrapped)) * float(1.0 / divisor)));
    } else {
        using A = std::conditional_t<std::is_same_v<W, double>, double, float>;
        A acc = 0;
        for (int64_t k = 0, t = 0; k < kd; ++k)
            for (int64_t j = 0; j < kh; ++j)
                for (int64_t i = 0; i < kw; ++i, ++t) acc = std::fma(A(w[size_t(t)]), A(sample(s, x - bx + i, y - by + j, z - bz + k, border, value)), acc);
        return toData<T>(double(acc));
    }
}

// Serves for data and weight types alike. A type not listed falls through to DataType64f, so a new
// type needs its own branch.
template <class T> DataTypeCode code()
{
    if constexpr (std::is_same_v<T, uint8_t>) return DataType8u;
    else if constexpr (std::is_same_v<T, uint16_t>) return DataType16u;
    else if constexpr (std::is_same_v<T, int16_t>) return DataType16s;
    else if constexpr (std::is_same_v<T, float>) return DataType32f;
    else return DataType64f;
}

// The branches return pointers of different function types, so if constexpr is needed: with a
// plain if, the deduced return types would conflict.
template <class T> auto filterFn()
{
    if constexpr (std::is_same_v<T, uint8_t>) return zylrFilterBorder_8u_C1V_L;
    else if constexpr (std::is_same_v<T, uint16_t>) return zylrFilterBorder_16u_C1V_L;
    else if constexpr (std::is_same_v<T, int16_t>) return zylrFilterBorder_16s_C1V_L;
    else if constexpr (std::is_same_v<T, float>) return zylrFilterBorder_32f_C1V_L;
    else return zylrFilterBorder_64f_C1V_L;
}
template <class T> auto filterFn32()
{
    if constexpr (std::is_same_v<T, uint8_t>) return zylrFilterBorder_8u_C1V;
    else if constexpr (std::is_same_v<T, uint16_t>) return zylrFilterBorder_16u_C1V;
    else if constexpr (std::is_same_v<T, int16_t>) return zylrFilterBorder_16s_C1V;
    else if constexpr (std::is_same_v<T, float>) return zylrFilterBorder_32f_C1V;
    else return zylrFilterBorder_64f_C1V;
}
template <class T> auto medianFn()
{
    if constexpr (std::is_same_v<T, uint8_t>) return zylrFilterMedian_8u_C1V;
    else if constexpr (std::is_same_v<T, uint16_t>) return zylrFilterMedian_16u_C1V;
    else if constexpr (std::is_same_v<T, int16_t>) return zylrFilterMedian_16s_C1V;
    else if constexpr (std::is_same_v<T, float>) return zylrFilterMedian_32f_C1V;
    else return zylrFilterMedian_64f_C1V;
}

// Kernel or window size, box size and border word of one run; the filter and the median tests both
// use it.
struct Shape { int64_t kw, kh, kd, w, h, d; int32_t border; };

// Strip walk, whole-volume path (kernel not smaller than the box), even
// sizes, sides in memory, and every accepted border kind.
const Shape shapes[] = {
    {3, 3, 3, 10, 10, 10, 1}, {3, 3, 3, 10, 10, 10, 6}, {3, 5, 3, 9, 11, 8, 1},
    {2, 1, 4, 7, 5, 6, 6}, {4, 2, 2, 9, 6, 5, 1}, {5, 5, 5, 4, 20, 20, 1},
    {3, 3, 3, 10, 10, 10, 0x1001}, {3, 3, 3, 8, 7, 6, 0x30F0}, {3, 3, 3, 8, 9, 7, 0x00A6},
    {1, 1, 1, 5, 4, 3, 6}, {3, 3, 1, 6, 5, 1, 0x3001}, {5, 3, 3, 70, 4, 5, 1},
};

// For each shape, queries the sizes, runs Init, filters through the 64-bit form and compares each
// sample with weighted(). It then repeats the sequence through the 32-bit form and compares that
// output with the first one.
template <class T, class W>
void checkFilter()
{
    for (const Shape& sh : shapes) {
        // The second pass reruns the shapes of kind 1 with kind 3 and leaves the memory flags
        // alone, so 0x1001 becomes 0x1003. Shapes of other kinds run once.
        for (int pass = 0; pass < 2; ++pass) {
            int32_t border = sh.border;
            if (pass == 1) {
                if ((border & 0xF) != 1) continue;
                border = (border & ~0xF) | 3;
            }
            const int64_t n = sh.kw * sh.kh * sh.kd;
            std::vector<W> w(static_cast<size_t>(n));
            // The weights cycle through -2, 3, 1, -1, 4, 2, 0. They are exact in each weight type,
            // and the lack of symmetry makes a mirrored kernel or swapped axes visible.
            for (int64_t i = 0; i < n; ++i) w[size_t(i)] = W(int((i * 5) % 7) - 2);
            // A divisor of 3 has no exact binary reciprocal, so the rounding of the scaling step
            // is tested too. Only the 16-bit weights use it.
            int32_t divisor = std::is_same_v<W, int16_t> ? 3 : 1;
            int64_t specSize = 0, bufSize = 0;
            ASSERT_EQ(zylrFilterBorderGetSize_L({sh.kw, sh.kh, sh.kd}, {sh.w, sh.h, sh.d}, code<T>(), code<W>(), 1, &specSize, &bufSize), StatusOk);
            std::vector<uint8_t> specMem(static_cast<size_t>(specSize)), buf(static_cast<size_t>(bufSize));
            auto* spec = reinterpret_cast<VolumeFilterBorderSpec*>(specMem.data());
            if constexpr (std::is_same_v<W, int16_t>) ASSERT_EQ(zylrFilterBorderInit_16s_L(w.data(), {sh.kw, sh.kh, sh.kd}, divisor, code<T>(), 1, spec), StatusOk);
            else if constexpr (std::is_same_v<W, float>) ASSERT_EQ(zylrFilterBorderInit_32f_L(w.data(), {sh.kw, sh.kh, sh.kd}, code<T>(), 1, spec), StatusOk);
            else ASSERT_EQ(zylrFilterBorderInit_64f_L(w.data(), {sh.kw, sh.kh, sh.kd}, code<T>(), 1, spec), StatusOk);
            Source<T> src(sh.w, sh.h, sh.d, uint32_t(sh.kw * 31 + sh.w));
            // The destination rows carry two spare elements, so its steps differ from those of the
            // source and a mix-up of the two would show.
            const int64_t drow = sh.w + 2, dplane = drow * sh.h;
            std::vector<T> dst(size_t(dplane * sh.d), T(0));
            // The value is passed with each border kind, but the reference uses it only for kind
            // 6.
            const T value = T(7);
            ASSERT_EQ(filterFn<T>()(src.origin(), src.plane * int64_t(sizeof(T)), src.row * int64_t(sizeof(T)), dst.data(), dplane * int64_t(sizeof(T)), drow * int64_t(sizeof(T)), {sh.w, sh.h, sh.d}, border, &value, spec, buf.data()), StatusOk);
            for (int64_t z = 0; z < sh.d; ++z)
                for (int64_t y = 0; y < sh.h; ++y)
                    for (int64_t x = 0; x < sh.w; ++x) {
                        // Of the integer weight runs, only uint16_t data is checked against the
                        // exact 64-bit total; the byte and int16_t runs use the 32-bit one.
                        const T want = weighted<T, W>(src, w, sh.kw, sh.kh, sh.kd, divisor, std::is_same_v<T, uint16_t>, x, y, z, border, value);
                        ASSERT_EQ(dst[size_t(z * dplane + y * drow + x)], want) << "kernel " << sh.kw << "x" << sh.kh << "x" << sh.kd << " box " << sh.w << "x" << sh.h << "x" << sh.d << " border " << std::hex << border << std::dec << " at " << x << "," << y << "," << z;
                    }
            // The 32-bit form, with the 32-bit query and Init, on the same data.
            int32_t specSize32 = 0, bufSize32 = 0;
            const VolumeSize k32{int32_t(sh.kw), int32_t(sh.kh), int32_t(sh.kd)}, d32{int32_t(sh.w), int32_t(sh.h), int32_t(sh.d)};
            ASSERT_EQ(zylrFilterBorderGetSize(k32, d32, code<T>(), code<W>(), 1, &specSize32, &bufSize32), StatusOk);
            // The steps that follow rely on both queries agreeing, as each form gets buffers of
            // just the size its own query reported.
            ASSERT_EQ(specSize32, specSize);
            ASSERT_EQ(bufSize32, bufSize);
            std::vector<uint8_t> specMem32(static_cast<size_t>(specSize32)), buf32(static_cast<size_t>(bufSize32));
            auto* spec32 = reinterpret_cast<VolumeFilterBorderSpec*>(specMem32.data());
            if constexpr (std::is_same_v<W, int16_t>) ASSERT_EQ(zylrFilterBorderInit_16s(w.data(), k32, divisor, code<T>(), 1, spec32), StatusOk);
            else if constexpr (std::is_same_v<W, float>) ASSERT_EQ(zylrFilterBorderInit_32f(w.data(), k32, code<T>(), 1, spec32), StatusOk);
            else ASSERT_EQ(zylrFilterBorderInit_64f(w.data(), k32, code<T>(), 1, spec32), StatusOk);
            std::vector<T> dst32(dst.size(), T(0));
            ASSERT_EQ(filterFn32<T>()(src.origin(), int32_t(src.plane * sizeof(T)), int32_t(src.row * sizeof(T)), dst32.data(), int32_t(dplane * sizeof(T)), int32_t(drow * sizeof(T)), d32, border, &value, spec32, buf32.data()), StatusOk);
            // Comparing bytes also covers the spare elements at the row ends, which began as zero
            // in both outputs.
            ASSERT_EQ(std::memcmp(dst32.data(), dst.data(), dst.size() * sizeof(T)), 0) << "32-bit form, border " << std::hex << border;
        }
    }
}

TEST(VolumeFilterBorder, EveryTypePairAgainstReference)
{
    checkFilter<uint8_t, int16_t>();
    checkFilter<int16_t, int16_t>();
    checkFilter<uint16_t, int16_t>();
    checkFilter<uint8_t, float>();
    checkFilter<int16_t, float>();
    checkFilter<uint16_t, float>();
    checkFilter<float, float>();
    checkFilter<double, double>();
}

// Large weights: the wide sums must not wrap, and results saturate.
TEST(VolumeFilterBorder, WideSumsSaturate)
{
    // The first argument only carries the element type. Source and weights are constant and the
    // edge is repeated, so each output has the same total, k * k * k * 32767 * fill.
    auto run = [](auto zero, int64_t k, auto fill, auto want, DataTypeCode dt) {
        using T = decltype(zero);
        // For bytes with k = 9 the total is 729 * 32767 * 255 = 6091221465, beyond 32 bits; the
        // 16-bit runs go further still. A wrapped sum could come out small or with the wrong sign.
        std::vector<int16_t> w(size_t(k * k * k), 32767);
        int32_t specSize, bufSize;
        ASSERT_EQ(zylrFilterBorderGetSize({int32_t(k), int32_t(k), int32_t(k)}, {6, 6, 6}, dt, DataType16s, 1, &specSize, &bufSize), StatusOk);
        std::vector<uint8_t> specMem(static_cast<size_t>(specSize)), buf(static_cast<size_t>(bufSize));
        auto* spec = reinterpret_cast<VolumeFilterBorderSpec*>(specMem.data());
        ASSERT_EQ(zylrFilterBorderInit_16s(w.data(), {int32_t(k), int32_t(k), int32_t(k)}, 1, dt, 1, spec), StatusOk);
        // The box is 6x6x6 without margins, hence 216 samples and steps of 36 and 6 elements. The
        // 9-wide kernel is larger than the box itself.
        std::vector<T> src(216, T(fill)), dst(216, T(0));
        ASSERT_EQ(filterFn<T>()(src.data(), 36 * sizeof(T), 6 * sizeof(T), dst.data(), 36 * sizeof(T), 6 * sizeof(T), {6, 6, 6}, 1, nullptr, spec, buf.data()), StatusOk);
        for (T v : dst) ASSERT_EQ(v, T(want));
    };
    run(uint8_t(0), 9, 255, 255, DataType8u);
    run(uint16_t(0), 5, 65535, 65535, DataType16u);
    run(int16_t(0), 3, -32768, -32768, DataType16s);
    run(int16_t(0), 3, 32767, 32767, DataType16s);
}

TEST(VolumeFilterBorder, SizesInitAndChecks)
{
    int32_t spec = 0, buf = 0;
    ASSERT_EQ(zylrFilterBorderGetSize({3, 3, 3}, {10, 10, 10}, DataType8u, DataType16s, 1, &spec, &buf), StatusOk);
    // The 27 weights take 54 bytes here and 108 in the float query below, which leaves 80 bytes in
    // both: 134 = 80 + 54 and 188 = 80 + 108.
    EXPECT_EQ(spec, 134);
    ASSERT_EQ(zylrFilterBorderGetSize({3, 3, 3}, {10, 10, 10}, DataType32f, DataType32f, 1, &spec, &buf), StatusOk);
    EXPECT_EQ(spec, 188);
    EXPECT_EQ(buf, 7200);
    // The size query accepts 16-bit weights with float data, although the 16-bit Init below
    // refuses that pair.
    EXPECT_EQ(zylrFilterBorderGetSize({3, 3, 3}, {10, 10, 10}, DataType32f, DataType16s, 1, &spec, &buf), StatusOk);
    EXPECT_EQ(zylrFilterBorderGetSize({3, 3, 3}, {10, 10, 0}, DataType8u, DataType16s, 1, &spec, &buf), StatusBadSize);
    EXPECT_EQ(zylrFilterBorderGetSize({3, 3, 3}, {10, 10, 10}, DataType64f, DataType32f, 1, &spec, &buf), StatusBadDataType);
    EXPECT_EQ(zylrFilterBorderGetSize({3, 3, 3}, {10, 10, 10}, DataType8u, DataType16s, 3, &spec, &buf), StatusUnsupportedParam);
    EXPECT_EQ(zylrFilterBorderGetSize({3, 3, 3}, {10, 10, 10}, DataType8u, DataType16s, 1, nullptr, &buf), StatusNullPointer);
    // Sizes an int32 cannot hold are refused, not cut to their low bits.
    EXPECT_EQ(zylrFilterBorderGetSize({3, 3, 3}, {2000, 2000, 2000}, DataType64f, DataType64f, 1, &spec, &buf), StatusSizeOverflow);
    int64_t specL, bufL;
    EXPECT_EQ(zylrFilterBorderGetSize_L({3, 3, 3}, {2000, 2000, 2000}, DataType64f, DataType64f, 1, &specL, &bufL), StatusOk);
    // The bound is the box with one more sample on each side, 2000 + 2, in samples of 8 bytes.
    // That is about 64 GB, so only the query is run.
    EXPECT_GT(bufL, int64_t(8) * 2002 * 2002 * 2002);
    // The sample count alone, about 2^62 * 16, is beyond int64_t, so the overflow has to be caught
    // in the 64-bit query too.
    EXPECT_EQ(zylrFilterBorderGetSize_L({3, 3, 3}, {INT64_MAX / 2, 4, 4}, DataType8u, DataType16s, 1, &specL, &bufL), StatusSizeOverflow);

    alignas(64) uint8_t mem[256];
    auto* s = reinterpret_cast<VolumeFilterBorderSpec*>(mem);
    const int16_t w16[8] = {1, 2, 1, 1, 1, 1, 1, 1};
    const float w32[8] = {1};
    const double w64[8] = {1};
    EXPECT_EQ(zylrFilterBorderInit_16s(nullptr, {3, 1, 1}, 4, DataType8u, 1, s), StatusNullPointer);
    // This call and the next ones are wrong in several ways at once, and the expected status shows
    // which check comes first: size, then data type, then channel count, then divisor.
    EXPECT_EQ(zylrFilterBorderInit_16s(w16, {0, 1, 1}, 0, DataType32f, 1, s), StatusBadSize);
    EXPECT_EQ(zylrFilterBorderInit_16s(w16, {3, 1, 1}, 0, DataType32f, 1, s), StatusBadDataType);
    EXPECT_EQ(zylrFilterBorderInit_16s(w16, {3, 1, 1}, 0, DataType8u, 2, s), StatusUnsupportedParam);
    EXPECT_EQ(zylrFilterBorderInit_16s(w16, {3, 1, 1}, 0, DataType8u, 1, s), StatusBadDivisor);
    EXPECT_EQ(zylrFilterBorderInit_64f(w64, {3, 1, 1}, DataType32f, 1, s), StatusBadDataType);
    EXPECT_EQ(zylrFilterBorderInit_32f(w32, {2, 2, 2}, DataType32f, 1, s), StatusOk);
    EXPECT_EQ(zylrFilterBorderInit_64f(w64, {2, 2, 2}, DataType64f, 1, s), StatusOk);
    // Each successful Init overwrites the same memory, so this one must stay last: the filter
    // checks below need s to hold a spec for int16_t data.
    ASSERT_EQ(zylrFilterBorderInit_16s(w16, {2, 2, 2}, 8, DataType16s, 1, s), StatusOk);

    // The filter's checks in order, with a 16s spec object.
    std::vector<int16_t> src(64, 1), dst(64, 5);
    int32_t sp, bs;
    ASSERT_EQ(zylrFilterBorderGetSize({2, 2, 2}, {4, 4, 4}, DataType16s, DataType16s, 1, &sp, &bs), StatusOk);
    std::vector<uint8_t> b(static_cast<size_t>(bs));
    const int16_t v = 0;
    struct Case { const int16_t* src; int32_t step; VolumeSize d; int32_t border; const int16_t* value; const VolumeFilterBorderSpec* spec; StatusCode want; };
    // Each entry breaks one argument. 0x10F0 has kind 0 and lacks the flag for the far side in z,
    // so nothing defines the samples there; 0x30F0 with all six sides is accepted further down.
    const Case cases[] = {
        {nullptr, 8, {4, 4, 4}, 1, &v, s, StatusNullPointer},
        {src.data(), 8, {4, 4, 4}, 1, &v, nullptr, StatusNullPointer},
        {src.data(), 0, {4, 4, 4}, 1, &v, s, StatusBadStep},
        {src.data(), 8, {4, 4, 0}, 1, &v, s, StatusBadSize},
        {src.data(), 8, {4, 4, 4}, 4, &v, s, StatusBadBorderType},
        {src.data(), 8, {4, 4, 4}, 0x10F0, &v, s, StatusBadBorderType},
        {src.data(), 8, {4, 4, 4}, 6, nullptr, s, StatusNullPointer},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(zylrFilterBorder_16s_C1V(c.src, 32, c.step, dst.data(), 32, 8, c.d, c.border, c.value, c.spec, b.data()), c.want) << i;
    }
    EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](int16_t x) { return x == 5; }));
    // A spec object of another data type is refused.
    std::vector<uint8_t> src8(64, 1), dst8(64, 0);
    EXPECT_EQ(zylrFilterBorder_8u_C1V(src8.data(), 16, 4, dst8.data(), 16, 4, {4, 4, 4}, 1, nullptr, s, b.data()), StatusBadContext);
    // 2x2x2 of ones over 8, every neighbour in memory: 4.5 gives 4 and 5.5 gives 6.
    const int16_t ones[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    // Init runs again because s still holds the weights of w16, which are not all one.
    ASSERT_EQ(zylrFilterBorderInit_16s(ones, {2, 2, 2}, 8, DataType16s, 1, s), StatusOk);
    for (int16_t base : {4, 5}) {
        std::vector<int16_t> vol(125);
        // In a 5x5x5 volume a step along any axis changes the index by 1, 5 or 25, all odd, so
        // neighbours alternate. Each 2x2x2 window then holds four of each value: (4 * 4 + 4 * 5) /
        // 8 = 4.5.
        for (int i = 0; i < 125; ++i) vol[size_t(i)] = int16_t(base + i % 2);
        // Element 31 = 25 + 5 + 1 is sample (1, 1, 1) of the volume. The even kernel reads one
        // sample before each output, so the 4x4x4 box needs this layer in front of it.
        ASSERT_EQ(zylrFilterBorder_16s_C1V(vol.data() + 31, 50, 10, dst.data(), 32, 8, {4, 4, 4}, 0x30F0, nullptr, s, b.data()), StatusOk);
        for (int16_t x : dst) ASSERT_EQ(x, base == 4 ? 4 : 6);
    }
}

// The same scheme as checkFilter, with sorting as the reference: for each output the whole window
// is collected through sample(), border included, and its middle value is the expected result.
template <class T>
void checkMedian()
{
    // All sides are odd, since even window sizes are refused. The windows go from a single sample
    // to 7x7x5, and one 5x5x5 window is wider than its box.
    const Shape mshapes[] = {
        {1, 1, 1, 5, 4, 3, 1}, {3, 1, 1, 9, 3, 2, 6}, {3, 3, 3, 10, 10, 10, 1}, {3, 3, 3, 70, 5, 4, 6},
        {5, 5, 5, 12, 9, 8, 1}, {5, 5, 5, 4, 6, 6, 6}, {3, 3, 3, 8, 7, 6, 0x30F0}, {5, 3, 1, 9, 8, 4, 0x1011},
        {7, 7, 5, 9, 9, 7, 1},
    };
    for (const Shape& sh : mshapes) {
        for (int pass = 0; pass < 2; ++pass) {
            int32_t border = sh.border;
            if (pass == 1) {
                if ((border & 0xF) != 1) continue;
                border = (border & ~0xF) | 3;
            }
            int32_t specSize, bufSize;
            const VolumeSize win{int32_t(sh.kw), int32_t(sh.kh), int32_t(sh.kd)}, box{int32_t(sh.w), int32_t(sh.h), int32_t(sh.d)};
            ASSERT_EQ(zylrFilterMedianGetSize(win, box, code<T>(), 1, &specSize, &bufSize), StatusOk);
            std::vector<uint8_t> specMem(static_cast<size_t>(specSize)), buf(static_cast<size_t>(bufSize));
            auto* spec = reinterpret_cast<VolumeFilterMedianSpec*>(specMem.data());
            // Init takes no box, unlike the size query, so the work buffer is tied to the box
            // while the spec depends on window, type and channel count.
            ASSERT_EQ(zylrFilterMedianInit(win, code<T>(), 1, spec), StatusOk);
            Source<T> src(sh.w, sh.h, sh.d, uint32_t(sh.w * 7 + sh.kd));
            const int64_t drow = sh.w + 1, dplane = drow * sh.h;
            std::vector<T> dst(size_t(dplane * sh.d), T(0));
            const T value = T(3);
            ASSERT_EQ(medianFn<T>()(src.origin(), int32_t(src.plane * sizeof(T)), int32_t(src.row * sizeof(T)), dst.data(), int32_t(dplane * sizeof(T)), int32_t(drow * sizeof(T)), box, border, &value, spec, buf.data()), StatusOk);
            std::vector<T> win_;
            for (int64_t z = 0; z < sh.d; ++z)
                for (int64_t y = 0; y < sh.h; ++y)
                    for (int64_t x = 0; x < sh.w; ++x) {
                        win_.clear();
                        for (int64_t k = 0; k < sh.kd; ++k)
                            for (int64_t j = 0; j < sh.kh; ++j)
                                for (int64_t i = 0; i < sh.kw; ++i) win_.push_back(sample(src, x - sh.kw / 2 + i, y - sh.kh / 2 + j, z - sh.kd / 2 + k, border, value));
                        std::sort(win_.begin(), win_.end());
                        // The sample count is odd, so size / 2 is the exact middle, index 13 of
                        // 27. The pattern contains no NaN, which std::sort could not order.
                        ASSERT_EQ(dst[size_t(z * dplane + y * drow + x)], win_[win_.size() / 2]) << "window " << sh.kw << "x" << sh.kh << "x" << sh.kd << " border " << std::hex << border << std::dec << " at " << x << "," << y << "," << z;
                    }
            // Row padding untouched.
            for (int64_t z = 0; z < sh.d; ++z)
                for (int64_t y = 0; y < sh.h; ++y) ASSERT_EQ(dst[size_t(z * dplane + y * drow + sh.w)], T(0));
        }
    }
}

TEST(VolumeMedian, EveryTypeAgainstSort)
{
    checkMedian<uint8_t>();
    checkMedian<uint16_t>();
    checkMedian<int16_t>();
    checkMedian<float>();
    checkMedian<double>();
}

TEST(VolumeMedian, FloatSpecialsSizesAndChecks)
{
    int32_t specSize, bufSize;
    ASSERT_EQ(zylrFilterMedianGetSize({3, 3, 3}, {10, 10, 10}, DataType8u, 1, &specSize, &bufSize), StatusOk);
    // The same 80 bytes that the weighted spec sizes leave after their weights; mem below is
    // declared with exactly this size.
    EXPECT_EQ(specSize, 80);
    EXPECT_EQ(bufSize, 10208);
    EXPECT_EQ(zylrFilterMedianGetSize({3, 4, 3}, {10, 10, 10}, DataType8u, 1, &specSize, &bufSize), StatusBadMaskSize);
    // The query reports a zero side as a bad mask but a negative one as a bad size. Init below
    // returns the bad size status for both.
    EXPECT_EQ(zylrFilterMedianGetSize({0, 3, 3}, {10, 10, 10}, DataType8u, 1, &specSize, &bufSize), StatusBadMaskSize);
    EXPECT_EQ(zylrFilterMedianGetSize({-1, 3, 3}, {10, 10, 10}, DataType8u, 1, &specSize, &bufSize), StatusBadSize);
    EXPECT_EQ(zylrFilterMedianGetSize({3, 3, 3}, {10, 10, 0}, DataType8u, 1, &specSize, &bufSize), StatusBadSize);
    EXPECT_EQ(zylrFilterMedianGetSize({3, 3, 3}, {10, 10, 10}, DataType32s, 1, &specSize, &bufSize), StatusBadDataType);
    EXPECT_EQ(zylrFilterMedianGetSize({3, 3, 3}, {10, 10, 10}, DataType8u, 2, &specSize, &bufSize), StatusUnsupportedParam);
    EXPECT_EQ(zylrFilterMedianGetSize({3, 3, 3}, {10, 10, 10}, DataType8u, 1, nullptr, &bufSize), StatusNullPointer);
    // A billion samples of 8 bytes do not fit in the int32_t result.
    EXPECT_EQ(zylrFilterMedianGetSize({3, 3, 3}, {1000, 1000, 1000}, DataType64f, 1, &specSize, &bufSize), StatusSizeOverflow);

    alignas(64) uint8_t mem[80];
    auto* spec = reinterpret_cast<VolumeFilterMedianSpec*>(mem);
    EXPECT_EQ(zylrFilterMedianInit({3, 4, 3}, DataType8u, 1, spec), StatusBadMaskSize);
    EXPECT_EQ(zylrFilterMedianInit({0, 3, 3}, DataType8u, 1, spec), StatusBadSize);
    EXPECT_EQ(zylrFilterMedianInit({-1, 3, 3}, DataType8u, 1, spec), StatusBadSize);
    EXPECT_EQ(zylrFilterMedianInit({3, 3, 3}, DataType32s, 1, spec), StatusBadDataType);
    EXPECT_EQ(zylrFilterMedianInit({3, 3, 3}, DataType8u, 3, spec), StatusUnsupportedParam);
    EXPECT_EQ(zylrFilterMedianInit({3, 3, 3}, DataType8u, 1, nullptr), StatusNullPointer);

    // 3x1x1 windows on a row in memory on every side: the network's NaN rule.
    ASSERT_EQ(zylrFilterMedianInit({3, 1, 1}, DataType8u, 1, spec), StatusOk); // any data type's spec serves
    ASSERT_EQ(zylrFilterMedianGetSize({3, 1, 1}, {1, 1, 1}, DataType32f, 1, &specSize, &bufSize), StatusOk);
    std::vector<uint8_t> buf(static_cast<size_t>(bufSize));
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // Each row is one whole window. The first two sort to inf and -inf in the middle; the third
    // has no valid order because of the NaN, so its expected value 1 is fixed by hand.
    const float rows[][3] = {{1, inf, inf}, {-inf, -inf, 1}, {nan, 1, 2}};
    const float want[] = {inf, -inf, 1};
    for (int i = 0; i < 3; ++i) {
        float out = 0;
        // The box is the single middle element, and 0x30F0 makes the filter take both neighbours
        // from the row itself. The source steps of 12 bytes are one row of three floats.
        ASSERT_EQ(zylrFilterMedian_32f_C1V(rows[i] + 1, 12, 12, &out, 4, 4, {1, 1, 1}, 0x30F0, nullptr, spec, buf.data()), StatusOk);
        EXPECT_EQ(out, want[i]) << i;
    }

    std::vector<uint8_t> src(64, 1), dst(64, 9);
    struct Case { const uint8_t* src; int32_t step; VolumeSize d; int32_t border; const uint8_t* value; StatusCode want; };
    const uint8_t v = 0;
    // One argument is wrong in each entry. The work buffer was sized for a one-sample float box,
    // so a case that is meant to succeed would need its own.
    const Case cases[] = {
        {nullptr, 4, {4, 4, 4}, 1, &v, StatusNullPointer},
        {src.data(), 0, {4, 4, 4}, 1, &v, StatusBadStep},
        {src.data(), 4, {4, 4, 0}, 1, &v, StatusBadSize},
        {src.data(), 4, {4, 4, 4}, 4, &v, StatusBadBorderType},
        {src.data(), 4, {4, 4, 4}, 6, nullptr, StatusNullPointer},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(zylrFilterMedian_8u_C1V(cases[i].src, 16, cases[i].step, dst.data(), 16, 4, cases[i].d, cases[i].border, cases[i].value, spec, buf.data()), cases[i].want) << i;
    EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint8_t x) { return x == 9; }));
    // A weighted spec object holds no window.
    alignas(64) uint8_t bmem[96];
    const float w1 = 1;
    ASSERT_EQ(zylrFilterBorderInit_32f(&w1, {1, 1, 1}, DataType8u, 1, reinterpret_cast<VolumeFilterBorderSpec*>(bmem)), StatusOk);
    // The data type is 8u on both sides, so the refusal comes from the kind of spec object and not
    // from its type.
    EXPECT_EQ(zylrFilterMedian_8u_C1V(src.data(), 16, 4, dst.data(), 16, 4, {4, 4, 4}, 1, nullptr, reinterpret_cast<const VolumeFilterMedianSpec*>(bmem), buf.data()), StatusBadContext);
}

// A volume beyond 2^31 bytes: plane offsets need 64 bits (ZYL_BIG_TESTS=1,
// about 4.4 GiB with the work buffer).
TEST(VolumeFilterBorder, VolumeBeyond2GiB)
{
    if (!std::getenv("ZYL_BIG_TESTS")) GTEST_SKIP() << "set ZYL_BIG_TESTS=1 (needs 4.4 GiB)";
    // A plane has 2^21 bytes, so plane 1024 starts at offset 2^31 and the last 16 planes lie
    // beyond what a signed 32-bit offset can reach.
    const int64_t W = 2048, H = 1024, D = 1040; // 2.18e9 bytes
    std::vector<uint8_t> vol(static_cast<size_t>(W * H * D));
    // Each plane holds one value, z % 200, so an offset that wrapped into another plane usually
    // gives a wrong value.
    for (int64_t z = 0; z < D; ++z) std::memset(vol.data() + z * W * H, int(z % 200), size_t(W * H));
    // The kernel extends in z only, and its weights are exact in binary, so the reference needs no
    // allowance for rounding error.
    const float w[3] = {0.25f, 0.5f, 0.25f};
    alignas(64) uint8_t specMem[96];
    auto* spec = reinterpret_cast<VolumeFilterBorderSpec*>(specMem);
    ASSERT_EQ(zylrFilterBorderInit_32f_L(w, {1, 1, 3}, DataType8u, 1, spec), StatusOk);
    int64_t specSize, bufSize;
    ASSERT_EQ(zylrFilterBorderGetSize_L({1, 1, 3}, {W, H, D}, DataType8u, DataType32f, 1, &specSize, &bufSize), StatusOk);
    std::vector<uint8_t> buf(static_cast<size_t>(bufSize));
    std::vector<uint8_t> out(vol.size());
    ASSERT_EQ(zylrFilterBorder_8u_C1V_L(vol.data(), W * H, W, out.data(), W * H, W, {W, H, D}, 1, nullptr, spec, buf.data()), StatusOk);
    // The first two and last two planes cover both borders and the region beyond 2^31; D / 2 is an
    // ordinary plane between them.
    for (int64_t z : {int64_t(0), int64_t(1), D / 2, D - 2, D - 1}) {
        // Neighbours are clamped to the box to match border kind 1. For z = 1039 the values are
        // 38, 39 and 39, so (38 + 78 + 39) / 4 = 38.75, which rounds to 39.
        const int prev = int(std::max<int64_t>(z - 1, 0) % 200), cur = int(z % 200), next = int(std::min(z + 1, D - 1) % 200);
        const uint8_t want = uint8_t(std::nearbyint((prev + 2 * cur + next) / 4.0));
        // Three positions per plane, the first, one past the middle and the last, stand for the
        // whole plane and keep the check short.
        for (int64_t i : {int64_t(0), W * H / 2 + 7, W * H - 1}) ASSERT_EQ(out[size_t(z * W * H + i)], want) << z;
    }
}

} // namespace
