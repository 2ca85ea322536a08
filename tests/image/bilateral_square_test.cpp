// The square-window bilateral filter against a per-pixel reference over the
// extended source (flagged sides from memory, the rule beyond them) for
// every type and layout, window side, border word and path (direct, strips,
// whole padded region); the sizes and tables of the set-up, and the
// argument checks of every stage.
#include "zylimage.h"

#include "common/fenced.h"
#include "common/image_kit.h"
#include "image/filter_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

using namespace zyltest;

namespace {

// Maps the pixel type to the data type code the set-up calls expect: 1 for uint8_t, 13 for float,
// and 19 for whatever else is passed, so a fourth pixel type would silently be set up as double.
template <class T>
constexpr DataTypeCode typeCode()
{
    return std::is_same_v<T, uint8_t> ? 1 : std::is_same_v<T, float> ? 13 : 19;
}

// Owns the memory of a spec block and hands it out at an odd address, so that the library has to
// find its own aligned start inside it. The vector must hold five bytes more than the size query
// returned, because p() skips five. A copy lives at another address, possibly with another
// distance to the 64-byte boundary, so pass the original to the filter after Init.
struct Block {
    std::vector<uint8_t> mem;
    uint8_t* p() { return mem.data() + 5; } // never 64-byte aligned itself
    // Reads a value of the initialised block at a byte offset counted from the first 64-byte
    // boundary at or after p(). With p() at 0x1005 the boundary is 0x1040, and offset 8 reads from
    // 0x1048. This ties the tests to the block's inner layout, so moving a field there means
    // changing the offsets here.
    template <class V>
    V field(int offset)
    {
        const uint8_t* a = reinterpret_cast<const uint8_t*>((reinterpret_cast<uintptr_t>(p()) + 63) & ~uintptr_t(63));
        // Copied bytewise, so the read is valid for V at whatever offset the caller names.
        V v;
        std::memcpy(&v, a + offset, sizeof(V));
        return v;
    }
};

// Filtered value of channel c at (x, y): the same weights and order.
template <class T>
double reference(const std::vector<SourceImage<T>>& planes, int ch, int x, int y, int c, int side, int word,
                 const T* value, int distance, double rv, double sv)
{
    using A = std::conditional_t<std::is_same_v<T, double>, double, float>;
    // The window reaches r pixels to each side of the centre; side has to be odd for that, 5
    // giving r = 2.
    const int r = (side - 1) / 2;
    // Reads channel k at a position that may lie outside the region. Three planes mean planar
    // data, where k picks the plane and its border constant and the channel within the plane is 0;
    // otherwise k is the channel of the one interleaved image and borderedPixel gets the whole
    // table of constants.
    const auto px = [&](int xx, int yy, int k) {
        return planes.size() == 3 ? A(borderedPixel(planes[size_t(k)], xx, yy, 0, word, r, r, r, r, value + k))
                                  : A(borderedPixel(planes[0], xx, yy, k, word, r, r, r, r, value));
    };
    // The sums are kept in A, float for bytes as well as for float images. Exact8u compares
    // rounded results exactly, so widening these to double could move a mean across a rounding
    // boundary.
    A S = 0, N = 0, q[3];
    for (int k = 0; k < ch; ++k)
        q[k] = px(x, y, k);
    // Rows outside, columns inside: floating-point sums depend on the order of their terms, so
    // swapping the loops can change the last bits of S and N.
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j) {
            // Exponent of the spatial weight, minus the squared distance over twice the variance.
            // With sv = 2, the diagonal neighbour (1, 1) gives -2 * 0.25 = -0.5 and a weight of
            // about 0.607; the centre gives exactly 1.
            const double a = double(-((i - r) * (i - r) + (j - r) * (j - r))) * (0.5 / sv);
            // Except for double, the exponent is narrowed before the exponential, so the float
            // overload runs on a float argument. Taking the exponential in double and narrowing
            // afterwards may round differently.
            const A sp = std::is_same_v<T, double> ? A(std::exp(a)) : A(std::exp(float(a)));
            A p[3];
            // All channels of the neighbour are needed although only channel c is averaged,
            // because the range weight is one number shared by the channels of a pixel.
            for (int k = 0; k < ch; ++k)
                p[k] = px(x + j - r, y + i - r, k);
            A w;
            if constexpr (std::is_same_v<T, uint8_t>) {
                // Byte differences are summed in integers, so d is exact and a table can be
                // indexed by it. Distance code 2 adds absolute differences, the other code adds
                // their squares.
                int d = 0;
                for (int k = 0; k < ch; ++k) {
                    const int e = int(p[k]) - int(q[k]);
                    d += distance == 2 ? std::abs(e) : e * e;
                }
                // Code 2 squares its sum here, code 4 has squared already. Differences of 3, -4
                // and 5 give d = 12 and t = 72 / rv with code 2, d = 50 and t = 25 / rv with code
                // 4. The work is done in double and narrowed once; multiplying by 1.0 / rv is not
                // the same as dividing by rv in the last bit.
                const float t = float(distance == 2 ? (double(d) * d * 0.5) * (1.0 / rv) : (double(d) * 0.5) * (1.0 / rv));
                // Beyond an exponent of 35 the weight is exactly zero rather than merely tiny,
                // which is what lets a range table end early. An exponent of exactly 35 still
                // counts.
                w = (t > 35.0f ? 0.0f : std::exp(-t)) * sp;
            } else {
                A D;
                // With one channel the absolute and the squared form both come down to the squared
                // difference, so the distance code is not consulted.
                if (ch == 1)
                    D = (p[0] - q[0]) * (p[0] - q[0]);
                else if (distance == 2) {
                    // The brackets fix the order of the additions, first two channels and then the
                    // third, since float addition is not associative. The squared form below adds
                    // in the same order.
                    const A s = (std::fabs(p[0] - q[0]) + std::fabs(p[1] - q[1])) + std::fabs(p[2] - q[2]);
                    D = s * s;
                } else
                    D = ((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1])) + (p[2] - q[2]) * (p[2] - q[2]);
                const A a2 = A(-0.5 / rv) * D;
                // The same cut as for bytes, except that an exponent of exactly -35 is already
                // dropped here. The factor -0.5 / rv is computed in double and narrowed before it
                // multiplies D.
                w = a2 > A(-35) ? std::exp(a2) * sp : A(0);
            }
            S += w;
            // A fused multiply-add rounds once per term; writing it as a product and a sum would
            // round twice and could differ in the last bits.
            N = std::fma(w, p[c], N);
        }
    // For finite pixels S is at least 1, because the centre has difference 0 and distance 0 and so
    // adds a weight of 1. The division therefore needs no guard against zero.
    return double(N / S);
}

// mode 0: C1, 1: C3, 2: P3.
template <class T>
void checkType(int mode)
{
    // A fixed seed, started afresh in each call, so a failing case comes back with the same
    // pixels.
    std::mt19937 rng(108);
    const int ch = mode == 0 ? 1 : 3;
    struct Case {
        RoiSize roi;
        int side;
    };
    // The 1x1 region with side 3 has eight of its nine window positions outside the region. Side 1
    // gives r = 0, where the centre is the whole window and the mean must return the pixel itself.
    const Case cases[] = {{{1, 1}, 3}, {{2, 9}, 3}, {{9, 7}, 3}, {{12, 10}, 5}, {{6, 6}, 5}, {{5, 4}, 1}, {{17, 3}, 1}};
    // One channel runs with distance code 2 alone, since the set-up refuses code 4 for it, as
    // ArgumentChecks shows.
    for (const Case& cs : cases)
        for (const int word : {0x01, 0x03, 0x06, 0xF0, 0x11, 0x83, 0x66, 0xB1})
            for (const int distance : ch == 1 ? std::vector<int>{2} : std::vector<int>{2, 4}) {
                const RoiSize roi = cs.roi;
                const int r = (cs.side - 1) / 2;
                std::vector<SourceImage<T>> planes;
                // Planar data is held as three one-channel images, the other layouts as a single
                // image; reference() tells them apart by this count.
                for (int k = 0; k < (mode == 2 ? 3 : 1); ++k) {
                    planes.emplace_back(roi.width, roi.height, mode == 1 ? 3 : 1, r + 1, rng, 60.0);
                    // Bytes are squeezed into 100 to 123. In one channel the largest difference,
                    // 23, gives an exponent of 529 / 60, about 8.8, so such neighbours keep a
                    // small but non-zero weight at rv = 30. Float and double images stay as
                    // generated.
                    for (auto& v : planes.back().data) // nearby values, so that range weights matter
                        v = std::is_same_v<T, uint8_t> ? T(100 + uint8_t(v) % 24) : v;
                }
                // Three different constants, so a filter that mixes up the channels of the border
                // value gives different results from the reference.
                const T value[3] = {T(7), T(120), T(33)};
                const double rv = std::is_same_v<T, uint8_t> ? 30.0 : 400.0, sv = 2.0;
                // The order of calls is fixed: query both sizes, allocate, initialise the block
                // with the same arguments, and only then filter. A failed ASSERT returns from
                // checkType alone, so the test goes on with the next type or mode.
                int32_t specSize = 0, bufSize = 0;
                ASSERT_EQ(zyliFilterBilateralGetBufferSize(100, roi, cs.side, typeCode<T>(), ch, distance, &specSize,
                                                           &bufSize),
                          StatusOk);
                // Five bytes on top of the reported size make up for the offset that p() adds.
                Block spec{std::vector<uint8_t>(size_t(specSize) + 5)};
                ASSERT_EQ(zyliFilterBilateralInit(100, roi, cs.side, typeCode<T>(), ch, distance, rv, sv, spec.p()),
                          StatusOk);
                // The buffer is followed by bytes that must stay as they are.
                std::vector<uint8_t> buf(size_t(bufSize) + 64, 0x5A);
                std::vector<GuardedImage<T>> dst;
                for (int k = 0; k < (mode == 2 ? 3 : 1); ++k)
                    dst.emplace_back(roi.width, roi.height, mode == 1 ? 3 : 1);
                // Each layout through one form against the reference, and its
                // 32-bit or 64-bit twin against that form, bit for bit.
                const bool large = std::is_same_v<T, uint8_t> ? mode == 1
                                   : std::is_same_v<T, float> ? mode == 0
                                                              : mode == 2;
                // Calls the entry point for T and mode, the 64-bit form if wide is set. Both forms
                // get the same images, spec block and work buffer, so a difference in the output
                // can come only from the form and from what the buffer held before.
                const auto run = [&](bool wide, std::vector<GuardedImage<T>>& out) -> StatusCode {
                    const RoiSizeL roiL{roi.width, roi.height};
                    const uint8_t* const sp = spec.p();
                    uint8_t* const b = buf.data();
                    if (mode == 2) {
                        const T* s[3] = {planes[0].region(), planes[1].region(), planes[2].region()};
                        const int32_t ss[3] = {planes[0].step(), planes[1].step(), planes[2].step()};
                        T* d[3] = {out[0].ptr(), out[1].ptr(), out[2].ptr()};
                        const int32_t ds[3] = {out[0].step(), out[1].step(), out[2].step()};
                        // The 64-bit planar form takes its steps as an array of 64-bit values, so
                        // the 32-bit ones are copied over, not cast by pointer.
                        const int64_t s64[3] = {ss[0], ss[1], ss[2]}, d64[3] = {ds[0], ds[1], ds[2]};
                        // The type is chosen at compile time because the branches for the other
                        // types would pass pointers of the wrong type and not compile. The layout
                        // is an ordinary run-time choice.
                        if constexpr (std::is_same_v<T, uint8_t>)
                            return wide ? zyliFilterBilateral_8u_P3R_L(s, s64, d, d64, roiL, word, value, sp, b)
                                        : zyliFilterBilateral_8u_P3R(s, ss, d, ds, roi, word, value, sp, b);
                        else if constexpr (std::is_same_v<T, float>)
                            return wide ? zyliFilterBilateral_32f_P3R_L(s, s64, d, d64, roiL, word, value, sp, b)
                                        : zyliFilterBilateral_32f_P3R(s, ss, d, ds, roi, word, value, sp, b);
                        else
                            return wide ? zyliFilterBilateral_64f_P3R_L(s, s64, d, d64, roiL, word, value, sp, b)
                                        : zyliFilterBilateral_64f_P3R(s, ss, d, ds, roi, word, value, sp, b);
                    }
                    const T* s = planes[0].region();
                    const int32_t ss = planes[0].step();
                    T* d = out[0].ptr();
                    const int32_t ds = out[0].step();
                    // Here mode is 0 or 1, as the planar case has returned above; the two layouts
                    // share one source and one destination pointer.
                    if constexpr (std::is_same_v<T, uint8_t>) {
                        if (mode == 0)
                            return wide ? zyliFilterBilateral_8u_C1R_L(s, ss, d, ds, roiL, word, value, sp, b)
                                        : zyliFilterBilateral_8u_C1R(s, ss, d, ds, roi, word, value, sp, b);
                        return wide ? zyliFilterBilateral_8u_C3R_L(s, ss, d, ds, roiL, word, value, sp, b)
                                    : zyliFilterBilateral_8u_C3R(s, ss, d, ds, roi, word, value, sp, b);
                    } else if constexpr (std::is_same_v<T, float>) {
                        if (mode == 0)
                            return wide ? zyliFilterBilateral_32f_C1R_L(s, ss, d, ds, roiL, word, value, sp, b)
                                        : zyliFilterBilateral_32f_C1R(s, ss, d, ds, roi, word, value, sp, b);
                        return wide ? zyliFilterBilateral_32f_C3R_L(s, ss, d, ds, roiL, word, value, sp, b)
                                    : zyliFilterBilateral_32f_C3R(s, ss, d, ds, roi, word, value, sp, b);
                    } else {
                        if (mode == 0)
                            return wide ? zyliFilterBilateral_64f_C1R_L(s, ss, d, ds, roiL, word, value, sp, b)
                                        : zyliFilterBilateral_64f_C1R(s, ss, d, ds, roi, word, value, sp, b);
                        return wide ? zyliFilterBilateral_64f_C3R_L(s, ss, d, ds, roiL, word, value, sp, b)
                                    : zyliFilterBilateral_64f_C3R(s, ss, d, ds, roi, word, value, sp, b);
                    }
                };
                // Copied before either call, so both forms start from the same pixels and guards.
                // The second run finds the work buffer as the first left it, so equal results also
                // mean that stale buffer contents do not matter.
                std::vector<GuardedImage<T>> twin = dst;
                const StatusCode st = run(large, dst);
                // Equal status codes are required first and success further down, so a case where
                // just one form fails shows up as a mismatch between the two.
                ASSERT_EQ(run(!large, twin), st);
                for (size_t k = 0; k < dst.size(); ++k) {
                    expectImage(twin[k], twin[k].elems(), [&](int x, int y, int c) { return dst[k].at(x, y, c); },
                                large ? "32-bit form" : "64-bit form");
                    twin[k].expectGuards("bilateral twin");
                }
                ASSERT_EQ(st, StatusOk);
                // Checked after both runs, so a write past the reported size by either form is
                // caught.
                for (size_t i = size_t(bufSize); i < buf.size(); ++i)
                    ASSERT_EQ(buf[i], 0x5A) << "work buffer overrun";
                for (auto& d : dst)
                    d.expectGuards("bilateral");
                for (int y = 0; y < roi.height; ++y)
                    for (int x = 0; x < roi.width; ++x)
                        for (int c = 0; c < ch; ++c) {
                            // The reference does not round to a byte; it returns the mean itself,
                            // which the tolerance below has to allow for.
                            const double want = reference(planes, ch, x, y, c, cs.side, word, value, distance, rv, sv);
                            // Planar results are spread over three images, so the channel number
                            // selects the image instead of the element within a pixel.
                            const double got = mode == 2 ? double(dst[size_t(c)].at(x, y)) : double(dst[0].at(x, y, c));
                            // Bytes may be off by 1.0, as rounding alone moves them by up to 0.5;
                            // Exact8u holds them to the exact value. The other types get a
                            // relative bound with a floor near zero: a float mean of 99 may be off
                            // by 0.01.
                            const double tol = std::is_same_v<T, uint8_t> ? 1.0
                                : std::is_same_v<T, float>                ? 1e-4 * (1 + std::fabs(want))
                                                                          : 1e-12 * (1 + std::fabs(want));
                            ASSERT_NEAR(got, want, tol) << "mode " << mode << " " << roi.width << "x" << roi.height
                                                        << " side " << cs.side << " word " << word << " distance "
                                                        << distance << " at " << x << "," << y << " channel " << c;
                        }
            }
}

TEST(BilateralSquare, MatchesReference)
{
    // Three layouts with three pixel types, each pair starting its own generator.
    for (int mode = 0; mode < 3; ++mode) {
        checkType<uint8_t>(mode);
        checkType<float>(mode);
        checkType<double>(mode);
    }
}

// 8u results are the reference's mean rounded to the nearest byte, exactly:
// the same weights, sums in the same order and the same rounding, on
// regions wide enough for whole runs of pixels filtered together and their
// tails; images of flat patches (ties with the centre), of only 0 and 255
// (differences beyond the range table), and of nearby values; range
// variances that cut the table short (to the centre alone for a tiny one)
// or keep it whole.
TEST(BilateralSquare, Exact8u)
{
    std::mt19937 rng(46);
    // The image number picks the fill pattern: 0 for patches, 1 for 0 and 255, anything else for
    // nearby values.
    struct Case {
        int mode, distance, side;
        RoiSize roi;
        int word, image;
        double rv;
    };
    // How far the range weights reach follows from rv. At 900 in one channel a difference of 250
    // gives 62500 / 1800, about 34.7, and still counts, while 251 gives just over 35 and is cut.
    // At 30 the two-valued images keep only neighbours equal to the centre, and at 1e9 even a
    // difference of 255 weighs almost 1.
    const Case cases[] = {
        {0, 2, 5, {45, 9}, 0x01, 0, 900.0},  {0, 2, 9, {40, 14}, 0x03, 1, 30.0},  {0, 2, 3, {37, 5}, 0xF0, 2, 1e-3},
        {0, 2, 5, {19, 6}, 0x66, 2, 1e9},    {1, 2, 5, {45, 9}, 0x01, 0, 900.0},  {1, 2, 9, {29, 12}, 0x06, 2, 400.0},
        {1, 4, 5, {33, 7}, 0xB1, 1, 2000.0}, {1, 4, 3, {26, 5}, 0x01, 2, 1e12},   {1, 2, 3, {23, 4}, 0x11, 1, 1e-3},
        {2, 2, 5, {30, 6}, 0x03, 0, 900.0},  {1, 2, 3, {150, 3}, 0x03, 2, 900.0}, {1, 4, 7, {139, 4}, 0x01, 0, 3000.0},
        // Several column chunks and a short last one, over many rows.
        {0, 2, 5, {157, 13}, 0x83, 0, 900.0}, {0, 2, 9, {83, 21}, 0x01, 2, 900.0}, {1, 2, 9, {91, 19}, 0x66, 0, 900.0},
        {1, 4, 5, {141, 12}, 0x03, 2, 3000.0}, {2, 2, 9, {81, 12}, 0xB1, 0, 900.0}, {0, 2, 7, {150, 10}, 0x11, 1, 900.0},
        {0, 2, 5, {250, 6}, 0x83, 0, 900.0}, {0, 2, 9, {205, 11}, 0x01, 2, 900.0},
        // One channel, the last chunk's groups left over from whole runs of
        // six: three, and one run of six with five over.
        {0, 2, 7, {75, 8}, 0x03, 0, 900.0}, {0, 2, 5, {187, 7}, 0x01, 2, 900.0},
        // Windows wider than the pairwise rows take, filtered row by row.
        {0, 2, 11, {45, 14}, 0x03, 0, 900.0}, {1, 2, 11, {37, 13}, 0x01, 2, 900.0}, {2, 4, 11, {29, 12}, 0x66, 1, 3000.0},
    };
    for (const Case& cs : cases) {
        const int ch = cs.mode == 0 ? 1 : 3, r = (cs.side - 1) / 2;
        std::vector<SourceImage<uint8_t>> planes;
        for (int k = 0; k < (cs.mode == 2 ? 3 : 1); ++k) {
            planes.emplace_back(cs.roi.width, cs.roi.height, cs.mode == 1 ? 3 : 1, r + 1, rng);
            auto& d = planes.back().data;
            // Fills the whole buffer, the surroundings of the region included, since border words
            // with flagged sides read from there. In pattern 0, bytes 0 to 6 vary between 90 and
            // 149, bytes 7 to 20 are 90, and so on. The runs count bytes, so in interleaved images
            // they begin and end in the middle of pixels.
            for (size_t i = 0; i < d.size(); ++i)
                d[i] = cs.image == 0   ? uint8_t((i / 7) % 3 ? 90 : 90 + rng() % 60)
                       : cs.image == 1 ? uint8_t(rng() % 2 ? 255 : 0)
                                       : uint8_t(120 + rng() % 9);
        }
        const uint8_t value[3] = {0, 255, 121};
        int32_t specSize = 0, bufSize = 0;
        ASSERT_EQ(zyliFilterBilateralGetBufferSize(100, cs.roi, cs.side, 1, ch, cs.distance, &specSize, &bufSize),
                  StatusOk);
        Block spec{std::vector<uint8_t>(size_t(specSize) + 5)};
        ASSERT_EQ(zyliFilterBilateralInit(100, cs.roi, cs.side, 1, ch, cs.distance, cs.rv, 2.0, spec.p()), StatusOk);
        // Exactly the reported size, with no bytes to spare.
        std::vector<uint8_t> buf(static_cast<size_t>(bufSize));
        std::vector<GuardedImage<uint8_t>> dst;
        for (int k = 0; k < (cs.mode == 2 ? 3 : 1); ++k)
            dst.emplace_back(cs.roi.width, cs.roi.height, cs.mode == 1 ? 3 : 1);
        StatusCode st;
        if (cs.mode == 2) {
            const uint8_t* s[3] = {planes[0].region(), planes[1].region(), planes[2].region()};
            const int32_t ss[3] = {planes[0].step(), planes[1].step(), planes[2].step()};
            uint8_t* d[3] = {dst[0].ptr(), dst[1].ptr(), dst[2].ptr()};
            const int32_t ds[3] = {dst[0].step(), dst[1].step(), dst[2].step()};
            st = zyliFilterBilateral_8u_P3R(s, ss, d, ds, cs.roi, cs.word, value, spec.p(), buf.data());
        } else {
            // The one-channel and three-channel forms have the same signature, so the call picks
            // the function and shares the arguments.
            st = (cs.mode == 0 ? zyliFilterBilateral_8u_C1R : zyliFilterBilateral_8u_C3R)(
                planes[0].region(), planes[0].step(), dst[0].ptr(), dst[0].step(), cs.roi, cs.word, value, spec.p(),
                buf.data());
        }
        ASSERT_EQ(st, StatusOk);
        // Limits the output of a broken case. The count is tested per pixel, not per channel, so a
        // three-channel case can report up to five mismatches before it stops.
        int bad = 0;
        for (int y = 0; y < cs.roi.height && bad < 3; ++y)
            for (int x = 0; x < cs.roi.width && bad < 3; ++x)
                for (int c = 0; c < ch; ++c) {
                    // The reference computed this mean in float for byte images, so narrowing it
                    // back loses nothing.
                    const float m = float(reference(planes, ch, x, y, c, cs.side, cs.word, value, cs.distance, cs.rv, 2.0));
                    // lrint follows the current rounding mode, by default to nearest with ties to
                    // even: 120.5 becomes 120 and 121.5 becomes 122. Rounding with a cast after
                    // adding 0.5 would differ on such ties.
                    const int want = int(std::clamp<long>(std::lrint(m), 0, 255));
                    const int got = cs.mode == 2 ? dst[size_t(c)].at(x, y) : dst[0].at(x, y, c);
                    if (got != want) {
                        ADD_FAILURE() << "mode " << cs.mode << " side " << cs.side << " distance " << cs.distance
                                      << " image " << cs.image << " rv " << cs.rv << " at " << x << "," << y
                                      << " channel " << c << ": got " << got << ", want " << want << " (" << m << ")";
                        ++bad;
                    }
                }
    }
}

// The whole window in memory (border word 0xF0), the source's rows packed
// without padding and its first or last byte against an unreadable page:
// vector rows and their tails read nothing beyond the windows, and the
// results stay the reference's.
TEST(BilateralSquare, Exact8uFencedSource)
{
    std::mt19937 rng(47);
    struct Case {
        int mode, side;
        RoiSize roi;
    };
    // Small regions with sides up to 9, so windows at the region's edge reach the outermost source
    // bytes, which lie next to the unreadable page.
    const Case cases[] = {{0, 9, {37, 6}}, {0, 5, {71, 3}}, {1, 9, {43, 5}}, {1, 5, {13, 2}}, {0, 3, {8, 1}}};
    for (const Case& cs : cases)
        for (const bool atEnd : {true, false}) {
            const int ch = cs.mode == 0 ? 1 : 3, r = (cs.side - 1) / 2;
            // The margin is r here, not r + 1 as in the other tests: a spare pixel around the
            // windows would hide a read that goes one too far.
            SourceImage<uint8_t> img(cs.roi.width, cs.roi.height, ch, r, rng);
            for (auto& v : img.data)
                v = uint8_t(100 + v % 40);
            // The source's padding after its last row is not part of it.
            const size_t bytes = img.data.size() - 3;
            // Sized to the bytes that are copied, so that their first or last one, depending on
            // atEnd, meets the unreadable page.
            Fenced f(bytes, atEnd);
            std::memcpy(f.data(), img.data.data(), bytes);
            // The region starts at the same offset in the fenced copy as in the original, and the
            // rows keep their step, so img.step() stays valid for it.
            const uint8_t* region = f.data() + (img.region() - img.data.data());
            int32_t specSize = 0, bufSize = 0;
            ASSERT_EQ(zyliFilterBilateralGetBufferSize(100, cs.roi, cs.side, 1, ch, 2, &specSize, &bufSize), StatusOk);
            Block spec{std::vector<uint8_t>(size_t(specSize) + 5)};
            // These variances keep every window position in play. In one channel the largest
            // difference is 39, an exponent of 1521 / 1800, and the corner of a side 9 window has
            // a spatial weight of exp(-4), about 0.018.
            ASSERT_EQ(zyliFilterBilateralInit(100, cs.roi, cs.side, 1, ch, 2, 900.0, 4.0, spec.p()), StatusOk);
            std::vector<uint8_t> buf(static_cast<size_t>(bufSize));
            GuardedImage<uint8_t> dst(cs.roi.width, cs.roi.height, ch);
            // With all sides taken from memory no border constant is needed, and the call must
            // accept a null pointer for it.
            ASSERT_EQ((cs.mode == 0 ? zyliFilterBilateral_8u_C1R : zyliFilterBilateral_8u_C3R)(
                          region, img.step(), dst.ptr(), dst.step(), cs.roi, 0xF0, nullptr, spec.p(), buf.data()),
                      StatusOk);
            dst.expectGuards("bilateral");
            // The reference reads from the ordinary image, whose bytes equal the fenced ones, so
            // its own accesses never touch the fence.
            const std::vector<SourceImage<uint8_t>> planes{img};
            // Stands in for the constants because reference() takes a pointer; with word 0xF0 the
            // values do not enter the result.
            const uint8_t zero[3] = {0, 0, 0};
            for (int y = 0; y < cs.roi.height; ++y)
                for (int x = 0; x < cs.roi.width; ++x)
                    for (int c = 0; c < ch; ++c) {
                        const float m = float(reference(planes, ch, x, y, c, cs.side, 0xF0, zero, 2, 900.0, 4.0));
                        ASSERT_EQ(int(dst.at(x, y, c)), int(std::clamp<long>(std::lrint(m), 0, 255)))
                            << "mode " << cs.mode << " side " << cs.side << " " << cs.roi.width << "x"
                            << cs.roi.height << " at " << x << "," << y << " channel " << c;
                    }
        }
}

TEST(BilateralSquare, SizesAndTables)
{
    int32_t spec = 0, buf = 0;
    ASSERT_EQ(zyliFilterBilateralGetBufferSize(100, {100, 100}, 5, 13, 1, 2, &spec, &buf), StatusOk);
    EXPECT_EQ(buf, 2623);
    // The sum behind 319: 128 bytes before the spatial table, 25 floats making 228, rounded up to
    // 256, and 63 bytes of slack for alignment.
    EXPECT_EQ(spec, 319);
    ASSERT_EQ(zyliFilterBilateralGetBufferSize(100, {100, 100}, 5, 1, 1, 2, &spec, &buf), StatusOk);
    // Same window as above, but byte data adds 3072 bytes to the 319 of the float block.
    EXPECT_EQ(spec, 3391);
    ASSERT_EQ(zyliFilterBilateralGetBufferSize(100, {2, 2}, 1, 1, 1, 2, &spec, &buf), StatusOk);
    EXPECT_EQ(buf, 127);
    ASSERT_EQ(zyliFilterBilateralGetBufferSize(100, {1, 1}, 3, 19, 3, 4, &spec, &buf), StatusOk);
    // Worked through: 216 bytes rounded up to 224, plus 32 gives 256, already a multiple of 64,
    // and 63 more for alignment make 319.
    EXPECT_EQ(buf, ((9 * 8 * 3 + 31) / 32 * 32 + 32 + 63) / 64 * 64 + 63);
    ASSERT_EQ(zyliFilterBilateralGetBufferSize(100, {4, 4}, 3, 1, 3, 4, &spec, &buf), StatusOk);
    // The three-channel byte block again has 128 bytes in front and 63 of slack; the nine spatial
    // weights take 36 bytes, rounded up to 64.
    EXPECT_EQ(spec, 128 + 63 + 64 + 786432);
    // Both start at 1, so the zero expected in buf64 after the first refused query must have been
    // written by the call.
    int64_t spec64 = 1, buf64 = 1;
    EXPECT_EQ(zyliFilterBilateralGetBufferSize_L(100, {int64_t(1) << 20, int64_t(1) << 20}, 1001, 19, 3, 2, &spec64,
                                                 &buf64),
              StatusSizeOverflow);
    EXPECT_EQ(buf64, 0);
    // A side of 2^40 + 1 is odd and so gets past the mask check, but its square is far beyond 64
    // bits; the size arithmetic has to notice that instead of wrapping.
    EXPECT_EQ(zyliFilterBilateralGetBufferSize_L(100, {3, 3}, (int64_t(1) << 40) + 1, 19, 3, 2, &spec64, &buf64),
              StatusSizeOverflow);
    EXPECT_EQ(buf64, 0);
    // The region alone has 2^40 pixels, more than a 32-bit size can express.
    EXPECT_EQ(zyliFilterBilateralGetBufferSize(100, {1 << 20, 1 << 20}, 1001, 19, 3, 2, &spec, &buf), StatusSizeOverflow);

    struct Row {
        double rv;
        int channels, distance;
        int32_t count;
    };
    // The expected counts follow from the cut at 35. With rv = 1, difference 8 gives 32 and 9
    // gives 40.5, so 0 to 8 remain, nine entries. With 1e9 all 256 byte differences remain. Three
    // squared channels reach 3 * 255 * 255 = 195075, hence 195076 entries with zero. With 1e-3 a
    // difference of 1 already gives 500, which leaves the centre alone.
    for (const Row& r : {Row{1.0, 1, 2, 9}, Row{1e9, 1, 2, 256}, Row{1e12, 3, 4, 195076}, Row{1e-3, 1, 2, 1}}) {
        // Queried anew for each row, because the block size depends on the number of channels.
        ASSERT_EQ(zyliFilterBilateralGetBufferSize(100, {8, 8}, 3, 1, r.channels, r.distance, &spec, &buf), StatusOk);
        Block b{std::vector<uint8_t>(size_t(spec) + 5)};
        ASSERT_EQ(zyliFilterBilateralInit(100, {8, 8}, 3, 1, r.channels, r.distance, r.rv, 1.0, b.p()), StatusOk);
        EXPECT_EQ(b.field<int32_t>(0), r.channels == 3 ? 1 : 0);
        EXPECT_EQ(b.field<int64_t>(8), 3);
        EXPECT_EQ(b.field<int32_t>(48), r.count) << r.rv;
        // Entry 4 of the 3x3 table, row 1 and column 1, where the distance is 0 and the weight
        // exactly 1.
        EXPECT_EQ(b.field<float>(128 + 4 * 4), 1.0f); // centre of the spatial table
    }
}

TEST(BilateralSquare, ArgumentChecks)
{
    int32_t spec = 0, buf = 0;
    // The calls run while the arrays of rows are being built, in the order written; the loops
    // after them merely compare the stored codes.
    struct Row {
        StatusCode got, want;
    };
    int64_t s64 = 0, b64 = 0;
    std::vector<uint8_t> junk(256);
    // Rows with several wrong arguments pin down the order of the checks. The 32-bit query reports
    // a null pointer before all else, whereas the 64-bit one reports the even side before the null
    // pointer. Init reports size, then mask, then mode, then data type. A distance code unfit for
    // the channel count counts as a bad mode.
    const Row sizes[] = {
        {zyliFilterBilateralGetBufferSize(7, {4, 4}, 2, 99, 1, 2, nullptr, &buf), StatusNullPointer},
        {zyliFilterBilateralGetBufferSize(7, {4, 4}, 3, 1, 1, 2, &spec, &buf), StatusBadMode},
        {zyliFilterBilateralGetBufferSize(100, {4, 4}, 2, 1, 1, 2, &spec, &buf), StatusBadMaskSize},
        {zyliFilterBilateralGetBufferSize(100, {0, 4}, 3, 1, 1, 2, &spec, &buf), StatusBadSize},
        {zyliFilterBilateralGetBufferSize(100, {4, 4}, 3, 2, 1, 2, &spec, &buf), StatusBadDataType},
        {zyliFilterBilateralGetBufferSize(100, {4, 4}, 3, 1, 4, 2, &spec, &buf), StatusBadChannelCount},
        {zyliFilterBilateralGetBufferSize(100, {4, 4}, 3, 1, 1, 4, &spec, &buf), StatusBadMode},
        {zyliFilterBilateralGetBufferSize_L(100, {4, 4}, 2, 1, 1, 2, nullptr, &b64), StatusBadMaskSize},
        {zyliFilterBilateralGetBufferSize_L(100, {4, 4}, 3, 1, 1, 2, &s64, nullptr), StatusNullPointer},
        {zyliFilterBilateralInit(100, {4, 4}, 3, 1, 1, 2, 1, 1, nullptr), StatusNullPointer},
        {zyliFilterBilateralInit(7, {0, 4}, 2, 1, 1, 2, 1, 1, junk.data()), StatusBadSize},
        {zyliFilterBilateralInit(7, {4, 4}, 2, 1, 1, 2, 1, 1, junk.data()), StatusBadMaskSize},
        {zyliFilterBilateralInit(7, {4, 4}, 3, 0, 1, 2, 1, 1, junk.data()), StatusBadMode},
        {zyliFilterBilateralInit_L(100, {4, 4}, 3, 0, 1, 2, 1, 1, junk.data()), StatusBadDataType},
        {zyliFilterBilateralInit(100, {4, 4}, 3, 13, 2, 2, 1, 1, junk.data()), StatusBadChannelCount},
        {zyliFilterBilateralInit(100, {4, 4}, 3, 13, 3, 3, 1, 1, junk.data()), StatusBadMode},
        {zyliFilterBilateralInit_L(100, {4, 4}, (int64_t(1) << 40) + 1, 13, 3, 2, 1, 1, junk.data()),
         StatusSizeOverflow},
    };
    for (size_t i = 0; i < std::size(sizes); ++i)
        EXPECT_EQ(sizes[i].got, sizes[i].want) << "size row " << i;
    // Every query above that received buf was refused, so none may have left a size in it.
    EXPECT_EQ(buf, 0);
    // Variances that give no weights, checked last; nothing is written.
    const double inf = std::numeric_limits<double>::infinity();
    // Besides zero, negative, NaN and infinite values the list has 1e-310, which is positive but
    // so small that its reciprocal overflows to infinity.
    for (const double bad : {0.0, -0.0, -2.0, std::numeric_limits<double>::quiet_NaN(), inf, -inf, 1e-310})
        for (const bool spatial : {false, true}) {
            SCOPED_TRACE(std::to_string(bad) + (spatial ? " spatial" : " range"));
            // One variance is bad at a time and the other is 1.0, so each of the two is shown to
            // be checked by itself.
            const double rv = spatial ? 1.0 : bad, sv = spatial ? bad : 1.0;
            std::vector<uint8_t> blk(4096, 0x5A);
            EXPECT_EQ(zyliFilterBilateralInit(100, {4, 4}, 3, 1, 1, 2, rv, sv, blk.data()), StatusBadArgument);
            EXPECT_EQ(zyliFilterBilateralInit(100, {4, 4}, 3, 13, 3, 2, rv, sv, blk.data()), StatusBadArgument);
            EXPECT_EQ(zyliFilterBilateralInit_L(100, {4, 4}, 3, 19, 1, 2, rv, sv, blk.data()), StatusBadArgument);
            // The distance code is wrong as well as the variance, and the mode error wins, which
            // shows that the variances come later in the order.
            EXPECT_EQ(zyliFilterBilateralInit(100, {4, 4}, 3, 1, 1, 3, rv, sv, blk.data()), StatusBadMode);
            // The block was filled with 0x5A, so a refused Init that had written its header or a
            // table would show here.
            EXPECT_EQ(blk, std::vector<uint8_t>(4096, 0x5A));
        }

    // A valid block for three float channels, which the calls below share, so their errors come
    // from the call's own arguments or from a mismatch with this block.
    ASSERT_EQ(zyliFilterBilateralGetBufferSize(100, {8, 8}, 3, 13, 3, 2, &spec, &buf), StatusOk);
    Block c3{std::vector<uint8_t>(size_t(spec) + 5)};
    ASSERT_EQ(zyliFilterBilateralInit(100, {8, 8}, 3, 13, 3, 2, 10, 1, c3.p()), StatusOk);
    // The destination starts at -1, a value the filter cannot produce from an all-zero source with
    // zero constants, so a stray write would be visible.
    std::vector<float> src(8 * 8 * 3 + 64), dst(8 * 8 * 3, -1.f);
    std::vector<uint8_t> work(static_cast<size_t>(buf));
    const float v[3] = {0, 0, 0};
    const RoiSize roi{8, 8};
    float* s1 = src.data();
    // The third source plane is null to begin with, for the planar row that must be refused, and
    // is filled in before the final call.
    const float* planes[3] = {s1, s1, nullptr};
    float* dplanes[3] = {dst.data(), dst.data(), dst.data()};
    const int32_t steps[3] = {32, 32, 32};
    // A row of eight three-channel float pixels has 96 bytes, so a step of 95 is one byte short.
    // Word 0x106 appears with a null constant and with a valid one, showing that the null pointer
    // is reported before the border word. The C1 and 64f calls have sound arguments of their own
    // but do not match the kind of the block.
    const Row calls[] = {
        {zyliFilterBilateral_32f_C3R(nullptr, 96, dst.data(), 96, roi, 1, v, c3.p(), work.data()), StatusNullPointer},
        {zyliFilterBilateral_32f_C3R(s1, 96, dst.data(), 96, roi, 1, v, c3.p(), nullptr), StatusNullPointer},
        {zyliFilterBilateral_32f_C3R(s1, 96, dst.data(), 96, roi, 0x106, nullptr, c3.p(), work.data()),
         StatusNullPointer},
        {zyliFilterBilateral_32f_C3R(s1, 96, dst.data(), 96, {8, 0}, 1, v, c3.p(), work.data()), StatusBadSize},
        {zyliFilterBilateral_32f_C3R(s1, 0, dst.data(), 96, roi, 1, v, c3.p(), work.data()), StatusBadStep},
        {zyliFilterBilateral_32f_C3R(s1, 96, dst.data(), 95, roi, 1, v, c3.p(), work.data()), StatusBadStep},
        {zyliFilterBilateral_32f_C3R(s1, 96, dst.data(), 96, roi, 0x106, v, c3.p(), work.data()), StatusBadBorderType},
        {zyliFilterBilateral_32f_C3R(s1, 96, dst.data(), 96, roi, 0x02, v, c3.p(), work.data()), StatusBadBorderType},
        {zyliFilterBilateral_32f_C3R(s1, 96, dst.data(), 96, roi, 0x04, v, c3.p(), work.data()), StatusBadBorderType},
        {zyliFilterBilateral_32f_C3R(s1, 96, dst.data(), 96, roi, 0x10, v, c3.p(), work.data()), StatusBadBorderType},
        {zyliFilterBilateral_32f_C1R(s1, 32, dst.data(), 32, roi, 1, v, c3.p(), work.data()), StatusBadContext},
        {zyliFilterBilateral_64f_C3R(reinterpret_cast<const double*>(s1), 192, reinterpret_cast<double*>(dst.data()),
                                     192, {4, 4}, 1, nullptr, c3.p(), work.data()),
         StatusBadContext},
        {zyliFilterBilateral_32f_P3R(planes, steps, dplanes, steps, roi, 1, v, c3.p(), work.data()), StatusNullPointer},
        {zyliFilterBilateral_32f_P3R(planes, nullptr, dplanes, steps, roi, 1, v, c3.p(), work.data()),
         StatusNullPointer},
    };
    for (size_t i = 0; i < std::size(calls); ++i)
        EXPECT_EQ(calls[i].got, calls[i].want) << "call row " << i;
    // None of the refused calls may have touched the destination.
    for (float x : dst)
        ASSERT_EQ(x, -1.f);
    // The planar form takes the three-channel kind.
    planes[2] = s1;
    // The block was initialised for three channels with no mention of layout, so the one that
    // served the C3 calls must be accepted here too. The three destination planes are the same
    // memory, so just the status is checked.
    EXPECT_EQ(zyliFilterBilateral_32f_P3R(planes, steps, dplanes, steps, roi, 1, v, c3.p(), work.data()),
              StatusOk);
}

} // namespace
