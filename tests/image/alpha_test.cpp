// Composition of images with per-pixel alpha: every type, layout and code
// against the reference of the formulas, in place and not, on guarded
// images; pixman's Porter-Duff operators on 8-bit ARGB; argument checks.
#include "zylimage.h"

#include "common/image_kit.h"
#include "image/alpha_ref.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#ifdef ZYL_HAVE_PIXMAN
#include <pixman.h>
#endif

using namespace zyltest;

namespace {

// The value that stands for full opacity in type T: 1.0 for float, the type's maximum for
// integers, such as 32767 for int16_t. A double holds each of these exactly, up to 4294967295, so
// converting back to T loses nothing.
template <class T>
constexpr double kFull = std::is_floating_point_v<T> ? 1.0 : double(std::numeric_limits<T>::max());

// Values for code `code`: 8u and 16u anything (their arithmetic is defined
// for every value), the wider types in range, premultiplied colours at most
// their alpha (outside that the wider types' results are not defined).
template <class T>
struct Values {
    // The generator moves on with every draw, so the values depend on the seed and on the order of
    // the calls. Adding or reordering draws changes all later pixels of a run.
    std::mt19937_64 g;
    int code;
    explicit Values(int c, unsigned seed) : g(seed), code(c) {}
    // Random values miss the ends of the range too often, so one draw in eight gives 0 and one in
    // eight gives hi. Integers spend one more on the middle, where roundings turn: for hi = 255
    // that is 127 or 128.
    T any(double hi)
    {
        if constexpr (std::is_floating_point_v<T>) {
            const unsigned k = unsigned(g() % 8);
            if (k == 0)
                return T(0);
            if (k == 1)
                return T(hi);
            return T(std::uniform_real_distribution<double>(0, hi)(g));
        } else {
            const unsigned k = unsigned(g() % 8);
            const T top = T(hi);
            if (k == 0)
                return T(0);
            if (k == 1)
                return top;
            if (k == 2)
                return T(top / 2 + (g() & 1));
            // The + 1 lets top itself come up. The sum is made in 64 bits because for a top of
            // 4294967295 it would wrap to 0 in 32 bits, and a remainder by zero is undefined.
            return T(uint64_t(g()) % (uint64_t(top) + 1));
        }
    }
    // True for uint8_t and uint16_t only. int16_t is as small but signed, so it follows the rules
    // of the wide types.
    bool narrow() const { return sizeof(T) <= 2 && !std::is_signed_v<T>; }
    T alpha() { return any(kFull<T>); }
    // Needs the pixel's alpha, which is the bound passed on for codes 6 and up. Code 5 adds its
    // two sources, so each colour is drawn with half the range: 0.5 + 0.5 for float still ends at
    // 1.0.
    T colour(T a)
    {
        if (narrow())
            return any(kFull<T>);
        if (code >= 6)
            return any(double(a));
        return any(code == 5 ? kFull<T> / 2 : kFull<T>);
    }
};

// Fills a four-channel image (alpha in channel 3) or a set of planes.
template <class T>
void fillPixels(GuardedImage<T>& im, Values<T>& v)
{
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            // Alpha has to be drawn before the colours, since colour() takes it as their bound.
            const T a = v.alpha();
            im.at(x, y, 3) = a;
            for (int c = 0; c < 3; ++c)
                im.at(x, y, c) = v.colour(a);
        }
}

// Reference of one pixel (AC4), one alpha (AC1) and one plane element.
template <class T>
void refPixel(int code, const T* p, const T* q, T* r)
{
    // p and q are whole pixels of the first and second source with alpha in element 3. The 8u and
    // 16u references work on one channel at a time, while those of the wider types fill all four
    // elements of r in one call.
    if constexpr (std::is_same_v<T, uint8_t>) {
        for (int c = 0; c < 4; ++c) {
            const bool full = code < 6 && c == 3;
            // Codes below 6 multiply a colour by its own alpha, so the alpha channel is passed as
            // a colour of full value: 255 x 128 / 255 gives back 128. From code 6 on the colours
            // are already multiplied, and alpha goes through the formula like any other channel.
            r[c] = alpharef::comp8(code, full ? 255 : p[c], p[3], full ? 255 : q[c], q[3]);
        }
    } else if constexpr (std::is_same_v<T, uint16_t>) {
        for (int c = 0; c < 4; ++c) {
            const bool full = code < 6 && c == 3;
            // The last argument is false here but true in refAlpha and refPlane: four-channel 16u
            // pixels are compared with another variant of comp16 than alpha images and planes. The
            // flag must stay matched to the layout under test.
            r[c] = alpharef::comp16(code, full ? 65535 : p[c], p[3], full ? 65535 : q[c], q[3], false);
        }
    } else if constexpr (std::is_same_v<T, int16_t>) {
        alpharef::pixel16s(code, p, q, r);
    } else if constexpr (std::is_same_v<T, int32_t>) {
        alpharef::pixel32s(code, p, q, r);
    } else if constexpr (std::is_same_v<T, uint32_t>) {
        alpharef::pixel32u(code, p, q, r);
    } else {
        alpharef::pixel32f(code, p, q, r);
    }
}

// Expected result for an image that holds nothing but alpha. Codes k and k + 6 fold into one
// operation k. For 8u and 16u that operation is run in its premultiplied form with the alpha
// standing in as its own colour, while the wider types have references that take k directly.
template <class T>
T refAlpha(int code, T a, T b)
{
    const int op = code % 6;
    if constexpr (std::is_same_v<T, uint8_t>)
        return alpharef::comp8(op + 6, a, a, b, b);
    else if constexpr (std::is_same_v<T, uint16_t>)
        return alpharef::comp16(op + 6, a, a, b, b, true);
    else if constexpr (std::is_same_v<T, int16_t>)
        return alpharef::alpha16s(op, a, b);
    else if constexpr (std::is_same_v<T, int32_t>)
        return alpharef::alpha32s(op, a, b);
    else if constexpr (std::is_same_v<T, uint32_t>)
        return alpharef::alpha32u(op, a, b);
    else
        return alpharef::alpha32f(op, a, b);
}

// Expected colour element of a planar image: A and B are the colours, a and b the alphas of the
// same pixel. The alpha plane is not computed here but by refAlpha.
template <class T>
T refPlane(int code, T A, T a, T B, T b)
{
    // Only uint8_t and uint16_t reach this at run time, but checkPerPixel names the function for
    // every type, so the second branch must also compile for the signed, 32-bit and float types.
    if constexpr (std::is_same_v<T, uint8_t>)
        return alpharef::comp8(code, A, a, B, b);
    else
        return alpharef::comp16(code, A, a, B, b, true);
}

// The functions under test for one element type. The macros below fill the members by position,
// and ac1 and ac4 share a signature, so swapping those two would still compile and then compare
// the wrong layouts. Types without planar functions leave ap4 and ap4i empty, which checkPerPixel
// tests for.
template <class T>
struct PixForms {
    std::function<StatusCode(const T*, int32_t, const T*, int32_t, T*, int32_t, RoiSize, int32_t)> ac1, ac4;
    // In the in-place forms the second source is also the destination, so its pointer is not const
    // and there is one step fewer.
    std::function<StatusCode(const T*, int32_t, T*, int32_t, RoiSize, int32_t)> ac4i;
    std::function<StatusCode(const T* const*, int32_t, const T* const*, int32_t, T* const*, int32_t, RoiSize, int32_t)>
        ap4;
    std::function<StatusCode(const T* const*, int32_t, T* const*, int32_t, RoiSize, int32_t)> ap4i;
};

#define PIX_FORMS(T, t)                                                                                               \
    PixForms<T>                                                                                                       \
    {                                                                                                                 \
        zyliAlphaComp_##t##_AC1R, zyliAlphaComp_##t##_AC4R, zyliAlphaComp_##t##_AC4IR, nullptr, nullptr               \
    }
#define PIX_FORMS_PLANAR(T, t)                                                                                        \
    PixForms<T>                                                                                                       \
    {                                                                                                                 \
        zyliAlphaComp_##t##_AC1R, zyliAlphaComp_##t##_AC4R, zyliAlphaComp_##t##_AC4IR, zyliAlphaComp_##t##_AP4R,      \
            zyliAlphaComp_##t##_AP4IR                                                                                 \
    }

// Runs each code over each size. The four-channel result is checked against the reference first
// and then serves as the expected result of the in-place form. The same pixels are next split into
// alpha images and, where the type has them, into planes, so all layouts see the same values.
template <class T>
void checkPerPixel(const PixForms<T>& f)
{
    for (int code = 0; code < 12; ++code) {
        // Made anew for each code because the range of the colours depends on it. The seed is
        // fixed by code and type size, so a failure can be repeated, while successive sizes go on
        // drawing from the same sequence.
        Values<T> v(code, 1234u + unsigned(code) * 17 + sizeof(T));
        for (const RoiSize roi : imageSizes<T>(4)) {
            const std::string what =
                std::string(typeName<T>()) + " " + sizeName(roi) + " code " + std::to_string(code);
            // Four channels.
            GuardedImage<T> a(roi.width, roi.height, 4, sizeof(T)), b(roi.width, roi.height, 4, 3 * sizeof(T));
            fillPixels(a, v);
            fillPixels(b, v);
            GuardedImage<T> d(roi.width, roi.height, 4, 2 * sizeof(T));
            // The destination is filled before the snapshot, and the snapshot is taken before the
            // call, since it is what the check of the region below compares with.
            d.fillRandom();
            auto before = d.snapshot();
            // A failed ASSERT leaves only this function: the remaining sizes and codes of this
            // type are skipped, but the test goes on with the next type.
            ASSERT_EQ(f.ac4(a.ptr(), a.step(), b.ptr(), b.step(), d.ptr(), d.step(), roi, code), StatusOk) << what;
            expectImage(
                d, 4,
                [&](int x, int y, int c) {
                    // The lambda is asked for one channel but computes the whole pixel, because a
                    // channel's result depends on the alphas of both sources.
                    T p[4], q[4], r[4];
                    for (int k = 0; k < 4; ++k) {
                        p[k] = a.at(x, y, k);
                        q[k] = b.at(x, y, k);
                    }
                    refPixel<T>(code, p, q, r);
                    return r[c];
                },
                what + " AC4");
            d.expectOnlyRegion(before, 0, what + " AC4");
            // The in-place call overwrites its second source, so it works on a copy. b itself is
            // still read below to build the alpha images and the planes.
            GuardedImage<T> e = b;
            ASSERT_EQ(f.ac4i(a.ptr(), a.step(), e.ptr(), e.step(), roi, code), StatusOk) << what;
            expectImage(e, 4, [&](int x, int y, int c) { return d.at(x, y, c); }, what + " AC4IR");

            // Alpha images: the alpha channels as one-channel images.
            GuardedImage<T> a1(roi.width, roi.height, 1, sizeof(T)), b1(roi.width, roi.height, 1);
            a1.fill([&](int x, int y, int) { return a.at(x, y, 3); });
            b1.fill([&](int x, int y, int) { return b.at(x, y, 3); });
            GuardedImage<T> d1(roi.width, roi.height, 1, 5 * sizeof(T));
            before = d1.snapshot();
            ASSERT_EQ(f.ac1(a1.ptr(), a1.step(), b1.ptr(), b1.step(), d1.ptr(), d1.step(), roi, code), StatusOk);
            expectImage(
                d1, 1, [&](int x, int y, int) { return refAlpha<T>(code, a1.at(x, y), b1.at(x, y)); }, what + " AC1");
            d1.expectOnlyRegion(before, 0, what + " AC1");

            // An empty function tests false, so a type without planar forms goes on with the next
            // size.
            if (!f.ap4)
                continue;
            // Planes of the same pixels.
            std::vector<GuardedImage<T>> pa, pb, pd;
            // Each call takes one step for all four planes of an image, so the planes of a set are
            // built with identical arguments and the step of plane 0 stands for the rest.
            for (int c = 0; c < 4; ++c) {
                pa.emplace_back(roi.width, roi.height, 1, 0);
                pb.emplace_back(roi.width, roi.height, 1, 0);
                pd.emplace_back(roi.width, roi.height, 1, 0);
                pa.back().fill([&](int x, int y, int) { return a.at(x, y, c); });
                pb.back().fill([&](int x, int y, int) { return b.at(x, y, c); });
            }
            // The pointers are collected only after the vectors have stopped growing, because
            // growth may move the images they hold.
            const T* sa[4] = {pa[0].ptr(), pa[1].ptr(), pa[2].ptr(), pa[3].ptr()};
            const T* sb[4] = {pb[0].ptr(), pb[1].ptr(), pb[2].ptr(), pb[3].ptr()};
            T* sd[4] = {pd[0].ptr(), pd[1].ptr(), pd[2].ptr(), pd[3].ptr()};
            ASSERT_EQ(f.ap4(sa, pa[0].step(), sb, pb[0].step(), sd, pd[0].step(), roi, code), StatusOk) << what;
            for (int c = 0; c < 4; ++c) {
                expectImage(
                    pd[size_t(c)], 1,
                    [&](int x, int y, int) {
                        // Planes 0 to 2 are composed with the alpha from plane 3 of their own
                        // source. Plane 3 has no colour and follows the rule for alpha images.
                        return c < 3 ? refPlane<T>(code, a.at(x, y, c), a.at(x, y, 3), b.at(x, y, c), b.at(x, y, 3))
                                     : refAlpha<T>(code, a.at(x, y, 3), b.at(x, y, 3));
                    },
                    what + " AP4 plane " + std::to_string(c));
                pd[size_t(c)].expectGuards(what + " AP4");
            }
            // In place: the colour planes see the second source's alpha as
            // it was before the call.
            T* sbd[4] = {pb[0].ptr(), pb[1].ptr(), pb[2].ptr(), pb[3].ptr()};
            ASSERT_EQ(f.ap4i(sa, pa[0].step(), sbd, pb[0].step(), roi, code), StatusOk) << what;
            for (int c = 0; c < 4; ++c)
                expectImage(
                    pb[size_t(c)], 1, [&](int x, int y, int) { return pd[size_t(c)].at(x, y); },
                    what + " AP4IR plane " + std::to_string(c));
        }
    }
}

} // namespace

TEST(ImageAlphaComp, EveryTypeLayoutAndCode)
{
    checkPerPixel(PIX_FORMS_PLANAR(uint8_t, 8u));
    checkPerPixel(PIX_FORMS_PLANAR(uint16_t, 16u));
    checkPerPixel(PIX_FORMS(int16_t, 16s));
    checkPerPixel(PIX_FORMS(int32_t, 32s));
    checkPerPixel(PIX_FORMS(uint32_t, 32u));
    checkPerPixel(PIX_FORMS(float, 32f));
}

// Every pair of 8u alphas with colours at both ends, through the vector
// blocks and the single pixels of a row.
TEST(ImageAlphaComp, Every8uAlphaPair)
{
    // 515 pixels hold every second alpha twice and then 0, 1 and 2 once more. The width leaves a
    // remainder of 3 for blocks of 4, 8, 16 or 32 pixels, so the end of a row is covered too.
    const int w = 256 * 2 + 3;
    std::vector<uint8_t> a(size_t(4) * w * 256), b(a.size()), d(a.size());
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &a[(size_t(y) * w + x) * 4];
            uint8_t* q = &b[(size_t(y) * w + x) * 4];
            const int k = x % 256;
            // The row gives the first alpha and the column modulo 256 the second, so the 256 rows
            // meet all 65536 pairs.
            p[3] = uint8_t(y);
            q[3] = uint8_t(k);
            for (int c = 0; c < 3; ++c) {
                // The products wrap at 256. As 7 is odd, 256 neighbouring columns give each colour
                // value once, and the 85 shifts the channels apart. The colours may exceed their
                // alpha, which 8u defines for the premultiplied codes as well.
                p[c] = uint8_t((x + c * 85) * 7);
                q[c] = uint8_t(255 - p[c] + c);
            }
        }
    for (int code = 0; code < 12; ++code) {
        ASSERT_EQ(zyliAlphaComp_8u_AC4R(a.data(), 4 * w, b.data(), 4 * w, d.data(), 4 * w, {w, 256}, code), StatusOk);
        for (size_t i = 0; i < d.size(); i += 4) {
            uint8_t r[4];
            refPixel<uint8_t>(code, &a[i], &b[i], r);
            for (int c = 0; c < 4; ++c)
                ASSERT_EQ(d[i + size_t(c)], r[c]) << "code " << code << " pixel " << i / 4 << " channel " << c;
        }
    }
}

// Values the formulas give at points where their roundings show.
TEST(ImageAlphaComp, KnownValues)
{
    {
        const uint8_t p[4] = {200, 13, 255, 200}, q[4] = {100, 100, 255, 61};
        uint8_t r[4];
        ASSERT_EQ(zyliAlphaComp_8u_AC4R(p, 4, q, 4, r, 4, {1, 1}, 6), StatusOk);
        EXPECT_EQ(r[0], 222); // 200 + 100 x 55 / 255
        const uint8_t s[4] = {13, 0, 0, 41};
        ASSERT_EQ(zyliAlphaComp_8u_AC4R(s, 4, q, 4, r, 4, {1, 1}, 1), StatusOk);
        // The exact quotient is about 0.500008, so rounding it once to nearest would give 1. The
        // expected 0 tells the two roundings apart.
        EXPECT_EQ(r[0], 0); // 13 x 41 x 61 = 32513, just above half of 65025
        const uint8_t h1[4] = {10, 20, 30, 128}, h2[4] = {40, 50, 60, 128};
        ASSERT_EQ(zyliAlphaComp_8u_AC4R(h1, 4, h2, 4, r, 4, {1, 1}, 0), StatusOk);
        // 128 + 128 x 127 / 255 = 191.75, which rounds to 192.
        EXPECT_EQ(r[3], 192);
    }
    {
        const uint16_t p[4] = {0, 12345, 0, 0}, q[4] = {40000, 0, 0, 30000};
        uint16_t r[4];
        ASSERT_EQ(zyliAlphaComp_16u_AC4R(p, 8, q, 8, r, 8, {1, 1}, 0), StatusOk);
        // The first source is fully transparent, so what remains is the second colour times its
        // alpha: 40000 x 30000 / 65535 = 18310.83.
        EXPECT_EQ(r[0], 18311);
        const uint16_t c1[1] = {12345}, al1[1] = {40000}, al2[1] = {50000}, c2[1] = {0};
        uint16_t out[1], outA[1];
        // The three colour planes share one buffer in the sources and in the destination. Each of
        // them computes the same value, so it does not matter which is written last.
        const uint16_t* s1[4] = {c1, c1, c1, al1};
        const uint16_t* s2[4] = {c2, c2, c2, al2};
        uint16_t* dd[4] = {out, out, out, outA};
        ASSERT_EQ(zyliAlphaComp_16u_AP4R(s1, 2, s2, 2, dd, 2, {1, 1}, 1), StatusOk);
        EXPECT_EQ(out[0], 5749); // 12345 x 40000 x 50000 / 65535^2 = 5748.76
        const uint16_t h[4] = {1, 2, 3, 32768};
        ASSERT_EQ(zyliAlphaComp_16u_AC4R(h, 8, h, 8, r, 8, {1, 1}, 0), StatusOk);
        // 32768 + 32768 x 32767 / 65535 = 49151.75, which rounds to 49152.
        EXPECT_EQ(r[3], 49152);
    }
    {
        // Each column is one alpha pair, reached by moving the pointers along the arrays. Opaque
        // over 5 stays 32767, transparent over 20000 gives 20000, 16384 x 16384 / 32767 = 8192.25
        // gives 8192, and 30000 + 30000 stops at 32767.
        const int16_t a[4] = {32767, 0, 16384, 30000}, b[4] = {5, 20000, 16384, 30000};
        int16_t r[4];
        ASSERT_EQ(zyliAlphaComp_16s_AC1R(a, 8, b, 8, r, 8, {1, 1}, 0), StatusOk);
        EXPECT_EQ(r[0], 32767);
        ASSERT_EQ(zyliAlphaComp_16s_AC1R(a + 1, 8, b + 1, 8, r, 8, {1, 1}, 6), StatusOk);
        EXPECT_EQ(r[0], 20000);
        ASSERT_EQ(zyliAlphaComp_16s_AC1R(a + 2, 8, b + 2, 8, r, 8, {1, 1}, 1), StatusOk);
        EXPECT_EQ(r[0], 8192);
        ASSERT_EQ(zyliAlphaComp_16s_AC1R(a + 3, 8, b + 3, 8, r, 8, {1, 1}, 5), StatusOk);
        EXPECT_EQ(r[0], 32767);
        // The first pixel is opaque, so code 0 has to return it unchanged, including the negative
        // colour.
        const int16_t p[4] = {100, -200, 300, 32767}, q[4] = {7, 8, 9, 1000};
        ASSERT_EQ(zyliAlphaComp_16s_AC4R(p, 8, q, 8, r, 8, {1, 1}, 0), StatusOk);
        EXPECT_EQ(std::vector<int16_t>(r, r + 4), std::vector<int16_t>(p, p + 4));
    }
    {
        const int32_t m = INT32_MAX;
        // The second alpha is full, so the factor is 1. The positive maximum comes back exactly,
        // while the negative colour is expected one unit nearer to zero; the pair fixes this
        // difference between the signs.
        const int32_t p[4] = {-2147483647, m, 0, 0}, q[4] = {0, 0, 0, m};
        int32_t r[4];
        ASSERT_EQ(zyliAlphaComp_32s_AC4R(p, 16, q, 16, r, 16, {1, 1}, 7), StatusOk);
        EXPECT_EQ(r[0], -2147483646);
        EXPECT_EQ(r[1], m);
        // Code 1 multiplies two maxima and has to return the maximum, although the product needs
        // far more than 32 bits. Code 5 adds them and has to stop at the maximum instead of
        // wrapping.
        const int32_t x[2] = {m, m};
        ASSERT_EQ(zyliAlphaComp_32s_AC1R(x, 4, x + 1, 4, r, 4, {1, 1}, 1), StatusOk);
        EXPECT_EQ(r[0], m);
        ASSERT_EQ(zyliAlphaComp_32s_AC1R(x, 4, x + 1, 4, r, 4, {1, 1}, 5), StatusOk);
        EXPECT_EQ(r[0], m);
    }
    {
        const uint32_t u = UINT32_MAX;
        // 3000000000 is above INT32_MAX, so a path through signed 32-bit values would show. With
        // an opaque first source code 0 returns it exactly; added to itself by code 11 it would be
        // 6000000000 and is held at the maximum.
        const uint32_t p[4] = {3000000000u, 1, 2, u}, q[4] = {5, 6, 7, 12345};
        uint32_t r[4];
        ASSERT_EQ(zyliAlphaComp_32u_AC4R(p, 16, q, 16, r, 16, {1, 1}, 0), StatusOk);
        EXPECT_EQ(r[0], 3000000000u);
        const uint32_t x[2] = {u, 0};
        ASSERT_EQ(zyliAlphaComp_32u_AC1R(x, 4, x, 4, r, 4, {1, 1}, 1), StatusOk);
        EXPECT_EQ(r[0], u);
        ASSERT_EQ(zyliAlphaComp_32u_AC1R(x, 4, x + 1, 4, r, 4, {1, 1}, 4), StatusOk);
        EXPECT_EQ(r[0], u);
        ASSERT_EQ(zyliAlphaComp_32u_AC4R(p, 16, p, 16, r, 16, {1, 1}, 11), StatusOk);
        EXPECT_EQ(r[0], u);
    }
    {
        // All values are sums of powers of two, so exact comparison is valid: 0.5 + 0.5 x 0.5 =
        // 0.75. Float sums are not cut off at 1, as 0.75 + 0.5 = 1.25 and the alpha of 2.0 below
        // show.
        const float a[2] = {0.5f, 0.75f}, b[2] = {0.5f, 0.5f};
        float r[2];
        ASSERT_EQ(zyliAlphaComp_32f_AC1R(a, 8, b, 8, r, 8, {1, 1}, 0), StatusOk);
        EXPECT_EQ(r[0], 0.75f);
        ASSERT_EQ(zyliAlphaComp_32f_AC1R(a + 1, 8, b + 1, 8, r, 8, {1, 1}, 5), StatusOk);
        EXPECT_EQ(r[0], 1.25f);
        const float one[4] = {1, 1, 1, 1};
        float q[4];
        ASSERT_EQ(zyliAlphaComp_32f_AC4R(one, 16, one, 16, q, 16, {1, 1}, 5), StatusOk);
        EXPECT_EQ(q[3], 2.0f);
    }
}

// Codes k and k + 6 are one operation on alpha images; steps are used as
// given (a negative one walks upwards); nine rows are all composed.
TEST(ImageAlphaComp, AlphaImagesAndSteps)
{
    std::mt19937_64 g(77);
    std::vector<uint8_t> a(9 * 40), b(a.size()), d1(a.size()), d2(a.size());
    for (auto& x : a)
        x = uint8_t(g());
    for (auto& x : b)
        x = uint8_t(g());
    for (int k = 0; k < 6; ++k) {
        ASSERT_EQ(zyliAlphaComp_8u_AC1R(a.data(), 40, b.data(), 40, d1.data(), 40, {40, 9}, k), StatusOk);
        ASSERT_EQ(zyliAlphaComp_8u_AC1R(a.data(), 40, b.data(), 40, d2.data(), 40, {40, 9}, k + 6), StatusOk);
        EXPECT_EQ(d1, d2) << k;
        std::vector<uint8_t> up(a.size());
        // All three images start at their last row and step back by 40 bytes, so each destination
        // row still meets the same two source rows as before. The result has to equal d1 without
        // any flip.
        ASSERT_EQ(zyliAlphaComp_8u_AC1R(a.data() + 8 * 40, -40, b.data() + 8 * 40, -40, up.data() + 8 * 40, -40,
                                        {40, 9}, k),
                  StatusOk);
        EXPECT_EQ(up, d1) << k;
    }
}

// Float alpha rows that overlap (other than in place) are composed one
// element at a time, first to last.
TEST(ImageAlphaComp, OverlappingFloatAlphaRows)
{
    for (int code = 0; code < 6; ++code) {
        // One element more than the 40 composed, because the destination starts one element after
        // the second source.
        std::vector<float> a(40), buf(41), want(41);
        for (int i = 0; i < 40; ++i) {
            a[size_t(i)] = float(i % 7) / 8.0f;
            buf[size_t(i)] = float((i * 3) % 11) / 16.0f;
        }
        buf[40] = 0.5f;
        want = buf;
        // Each result becomes the second source of the next element. For code 0, want[1] becomes
        // 0, and the next step gives 0.125 + 0 x 0.875 = 0.125 instead of using the 3/16 that
        // stood there. Reading the sources ahead in blocks would use the old values and differ.
        for (int i = 0; i < 40; ++i)
            want[size_t(i) + 1] = alpharef::alpha32f(code, a[size_t(i)], want[size_t(i)]);
        ASSERT_EQ(zyliAlphaComp_32f_AC1R(a.data(), 160, buf.data(), 160, buf.data() + 1, 160, {40, 1}, code), StatusOk);
        for (size_t i = 0; i < buf.size(); ++i)
            ASSERT_EQ(buf[i], want[i]) << "code " << code << " at " << i;
    }
}

// Pointers (every plane of the planar forms), then sizes, then the code.
TEST(ImageAlphaComp, ArgumentChecks)
{
    uint8_t buf[64] = {};
    uint8_t dst[64];
    const uint8_t* planes[4] = {buf, buf, buf, buf};
    // The null entry is at index 3, the alpha plane, so the check has to look at all four pointers
    // and not just at the colours.
    const uint8_t* nullThird[4] = {buf, buf, buf, nullptr};
    uint8_t* dplanes[4] = {dst, dst, dst, dst};
    uint8_t* dNullLast[4] = {dst, dst, dst, nullptr};
    const RoiSize one{1, 1};
    struct Case {
        const char* what;
        std::function<StatusCode()> call;
        StatusCode want;
    };
    // Several cases break more than one rule at once, which fixes the order of the checks: a null
    // pointer with size 0 x 0 and code 99 has to report the pointer, and width 0 with code 99 the
    // size. The lambdas refer to the local buffers and are called while these still exist.
    const std::vector<Case> cases = {
        {"null first", [&] { return zyliAlphaComp_8u_AC4R(nullptr, 4, buf, 4, dst, 4, {0, 0}, 99); }, StatusNullPointer},
        {"null second", [&] { return zyliAlphaComp_16u_AC1R(reinterpret_cast<uint16_t*>(buf), 2, nullptr, 2,
                                                            reinterpret_cast<uint16_t*>(dst), 2, one, 0); },
         StatusNullPointer},
        {"null destination", [&] { return zyliAlphaComp_32f_AC4R(reinterpret_cast<float*>(buf), 16,
                                                                 reinterpret_cast<float*>(buf), 16, nullptr, 16, one, 0); },
         StatusNullPointer},
        {"width 0", [&] { return zyliAlphaComp_8u_AC4R(buf, 4, buf, 4, dst, 4, {0, 1}, 99); }, StatusBadSize},
        {"height -1", [&] { return zyliAlphaComp_32s_AC1R(reinterpret_cast<int32_t*>(buf), 4,
                                                          reinterpret_cast<int32_t*>(buf), 4,
                                                          reinterpret_cast<int32_t*>(dst), 4, {1, -1}, 99); },
         StatusBadSize},
        {"code 12", [&] { return zyliAlphaComp_8u_AC4R(buf, 4, buf, 4, dst, 4, one, 12); }, StatusBadAlphaType},
        {"code -1", [&] { return zyliAlphaComp_16s_AC4IR(reinterpret_cast<int16_t*>(buf), 8,
                                                         reinterpret_cast<int16_t*>(dst), 8, one, -1); },
         StatusBadAlphaType},
        {"planar array", [&] { return zyliAlphaComp_8u_AP4R(planes, 1, nullptr, 1, dplanes, 1, {0, 0}, 99); },
         StatusNullPointer},
        {"planar fourth plane", [&] { return zyliAlphaComp_8u_AP4R(planes, 1, nullThird, 1, dplanes, 1, {0, 0}, 99); },
         StatusNullPointer},
        {"planar destination plane", [&] { return zyliAlphaComp_8u_AP4R(planes, 1, planes, 1, dNullLast, 1, one, 0); },
         StatusNullPointer},
        {"planar in place array", [&] { return zyliAlphaComp_8u_AP4IR(planes, 1, nullptr, 1, one, 0); },
         StatusNullPointer},
        {"planar size", [&] { return zyliAlphaComp_8u_AP4R(planes, 1, planes, 1, dplanes, 1, {1, 0}, 99); },
         StatusBadSize},
        {"planar code", [&] { return zyliAlphaComp_8u_AP4IR(planes, 1, dplanes, 1, one, 12); }, StatusBadAlphaType},
    };
    for (const Case& c : cases) {
        // The pattern is renewed before each call, so a rejected call that writes anything to the
        // buffer is found and blamed on its own case.
        std::fill(std::begin(dst), std::end(dst), uint8_t(0x5A));
        EXPECT_EQ(c.call(), c.want) << c.what;
        for (uint8_t v : dst)
            ASSERT_EQ(v, 0x5A) << c.what << ": written";
    }
}

#ifdef ZYL_HAVE_PIXMAN
// pixman's OVER, IN, OUT and ADD on premultiplied a8r8g8b8 round as the
// premultiplied codes do (one division by 255 to nearest per product, sums
// saturated); its ATOP and XOR round each product before the sum, which
// may differ by one.
TEST(ImageAlphaComp, SameAsPixman)
{
    const int w = 203, h = 37;
    std::mt19937_64 g(4);
    std::vector<uint32_t> src(size_t(w) * h), dst(src.size());
    for (auto* v : {&src, &dst})
        for (auto& px : *v) {
            // A quarter of the pixels are fully opaque or fully transparent, the two alphas where
            // a composition may take a shortcut. The others are spread over all 256 values.
            const unsigned a = (g() % 4 == 0) ? (g() % 2 ? 255u : 0u) : unsigned(g() % 256);
            uint32_t p = a << 24;
            // Each colour is at most its alpha, as premultiplied pixels require. Alpha sits in the
            // top byte, which on a little-endian machine is byte 3 of the pixel and so channel 3
            // of the function under test.
            for (int c = 0; c < 3; ++c)
                p |= uint32_t(a ? g() % (a + 1) : 0) << (8 * c);
            px = p;
        }
    struct Op {
        pixman_op_t op;
        int code;
        int tolerance;
    };
    for (const Op o : {Op{PIXMAN_OP_OVER, 6, 0}, Op{PIXMAN_OP_IN, 7, 0}, Op{PIXMAN_OP_OUT, 8, 0},
                       Op{PIXMAN_OP_ADD, 11, 0}, Op{PIXMAN_OP_ATOP, 9, 1}, Op{PIXMAN_OP_XOR, 10, 1}}) {
        // pixman composes into its destination, so it gets a copy. dst stays unchanged as the
        // second source of the call below and as the start of the next operator.
        std::vector<uint32_t> want = dst, got(dst.size());
        pixman_image_t* s = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, src.data(), w * 4);
        pixman_image_t* d = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, want.data(), w * 4);
        pixman_image_composite32(o.op, s, nullptr, d, 0, 0, 0, 0, 0, 0, w, h);
        // The images only wrap the memory of the vectors, so releasing them leaves the composed
        // pixels in want.
        pixman_image_unref(s);
        pixman_image_unref(d);
        ASSERT_EQ(zyliAlphaComp_8u_AC4R(reinterpret_cast<const uint8_t*>(src.data()), w * 4,
                                        reinterpret_cast<const uint8_t*>(dst.data()), w * 4,
                                        reinterpret_cast<uint8_t*>(got.data()), w * 4, {w, h}, o.code),
                  StatusOk);
        // The largest difference over all channels is kept, so each operator reports one number to
        // hold against its tolerance instead of one failure per pixel.
        int worst = 0;
        for (size_t i = 0; i < got.size(); ++i)
            for (int c = 0; c < 4; ++c)
                worst = std::max(worst, std::abs(int(got[i] >> (8 * c) & 255) - int(want[i] >> (8 * c) & 255)));
        EXPECT_LE(worst, o.tolerance) << "code " << o.code;
    }
}
#endif
