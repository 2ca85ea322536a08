// Premultiplication and colour-key composition: every export against the
// reference of the formulas on guarded images.
#include "zylimage.h"

#include "common/image_kit.h"
#include "image/alpha_ref.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

using namespace zyltest;

// ---- premultiplication ------------------------------------------------------------

namespace {

// Expected product of a sample and an alpha, with the 8-bit or 16-bit formula chosen by the size
// of T.
template <class T>
T refPremul(T x, T p)
{
    if constexpr (sizeof(T) == 1)
        return alpharef::premul8(x, p);
    else
        return alpharef::premul16(x, p);
}

// The constant-alpha exports of one layout: r writes to a second image, ir works in place.
template <class T>
struct PremulForms {
    const char* name;
    // Samples stored per pixel, which sizes the test images; 4 for AC4 as well as C4.
    int stored;
    // Set when channel 3 receives the constant alpha itself. C4 instead multiplies its fourth
    // channel like the others, so with alpha 128 an AC4 pixel ends in 128 and a C4 pixel in its
    // scaled sample.
    bool ac4;
    std::function<StatusCode(const T*, int32_t, T, T*, int32_t, RoiSize)> r;
    std::function<StatusCode(T, T*, int32_t, RoiSize)> ir;
};
#define PREMUL_FORM(T, t, lay, stored, ac4)                                                                           \
    PremulForms<T>                                                                                                    \
    {                                                                                                                 \
        #t "_" #lay, stored, ac4, zyliAlphaPremulC_##t##_##lay##R, zyliAlphaPremulC_##t##_##lay##IR                   \
    }

// Checks constant alpha, per-pixel alpha and the four-plane forms for one type. Each out-of-place
// result is checked against the reference first, and the in-place form is then compared with that
// result. The order matters, because the in-place calls overwrite the sources that the reference
// lambdas read.
template <class T>
void checkPremul(const std::vector<PremulForms<T>>& forms, StatusCode (*own)(const T*, int32_t, T*, int32_t, RoiSize),
                 StatusCode (*ownI)(T*, int32_t, RoiSize),
                 StatusCode (*ap4)(const T* const*, int32_t, T, T* const*, int32_t, RoiSize),
                 StatusCode (*ap4I)(T, T* const*, int32_t, RoiSize),
                 StatusCode (*ownAp4)(const T* const*, int32_t, T* const*, int32_t, RoiSize),
                 StatusCode (*ownAp4I)(T* const*, int32_t, RoiSize))
{
    const T f = std::numeric_limits<T>::max();
    // The ends of the range, their neighbours, both sides of the middle and a third: for 8 bits 0,
    // 1, 127, 128, 254, 255 and 85.
    for (const T p : {T(0), T(1), T(f / 2), T(f / 2 + 1), T(f - 1), f, T(f / 3)})
        for (const RoiSize roi : imageSizes<T>(4)) {
            const std::string what = std::string(typeName<T>()) + " " + sizeName(roi) + " alpha " + show(p);
            for (const auto& fm : forms) {
                GuardedImage<T> s(roi.width, roi.height, fm.stored, 2), d(roi.width, roi.height, fm.stored, 4);
                s.fillRandom();
                const auto before = d.snapshot();
                ASSERT_EQ(fm.r(s.ptr(), s.step(), p, d.ptr(), d.step(), roi), StatusOk);
                expectImage(
                    d, fm.stored,
                    [&](int x, int y, int c) { return fm.ac4 && c == 3 ? p : refPremul<T>(s.at(x, y, c), p); },
                    what + " " + fm.name);
                // The mask of channels expected to stay untouched is 0 even for AC4, since these
                // exports write the alpha channel too.
                d.expectOnlyRegion(before, 0, what + " " + fm.name);
                // Overwrites s, which is safe for the test only because d already holds the
                // checked result.
                ASSERT_EQ(fm.ir(p, s.ptr(), s.step(), roi), StatusOk);
                expectImage(s, fm.stored, [&](int x, int y, int c) { return d.at(x, y, c); }, what + " " + fm.name + " IR");
            }
            // Each pixel's own alpha.
            GuardedImage<T> s(roi.width, roi.height, 4, 2), d(roi.width, roi.height, 4, 6);
            s.fillRandom();
            ASSERT_EQ(own(s.ptr(), s.step(), d.ptr(), d.step(), roi), StatusOk);
            // Channel 3 is copied unchanged and scales the other three. The lambda reads s, so the
            // in-place call has to come after this check.
            expectImage(
                d, 4,
                [&](int x, int y, int c) { return c == 3 ? s.at(x, y, 3) : refPremul<T>(s.at(x, y, c), s.at(x, y, 3)); },
                what + " own alpha");
            d.expectGuards(what);
            ASSERT_EQ(ownI(s.ptr(), s.step(), roi), StatusOk);
            expectImage(s, 4, [&](int x, int y, int c) { return d.at(x, y, c); }, what + " own alpha IR");

            // Planes.
            std::vector<GuardedImage<T>> ps, pd;
            for (int c = 0; c < 4; ++c) {
                ps.emplace_back(roi.width, roi.height, 1);
                pd.emplace_back(roi.width, roi.height, 1);
                ps.back().fillRandom();
                // Noise in the destination planes makes a pixel that the export skips visible.
                pd.back().fillRandom();
            }
            // Pointers are taken once both vectors are full, since growing a vector can move its
            // images. All planes have the same size and type, so the step of plane 0 is passed for
            // all four.
            const T* cs[4] = {ps[0].ptr(), ps[1].ptr(), ps[2].ptr(), ps[3].ptr()};
            T* cd[4] = {pd[0].ptr(), pd[1].ptr(), pd[2].ptr(), pd[3].ptr()};
            ASSERT_EQ(ap4(cs, ps[0].step(), p, cd, pd[0].step(), roi), StatusOk);
            for (int c = 0; c < 4; ++c)
                expectImage(
                    pd[size_t(c)], 1,
                    [&](int x, int y, int) { return c == 3 ? p : refPremul<T>(ps[size_t(c)].at(x, y), p); },
                    what + " AP4 constant");
            // In place, on a copy of the source planes: the same planes, the
            // alpha plane set to the constant too.
            std::vector<GuardedImage<T>> pi = ps;
            T* ii[4] = {pi[0].ptr(), pi[1].ptr(), pi[2].ptr(), pi[3].ptr()};
            ASSERT_EQ(ap4I(p, ii, pi[0].step(), roi), StatusOk);
            for (int c = 0; c < 4; ++c) {
                expectImage(pi[size_t(c)], 1, [&](int x, int y, int) { return pd[size_t(c)].at(x, y); },
                            what + " AP4 constant IR");
                pi[size_t(c)].expectGuards(what + " AP4 constant IR");
            }
            // Reuses pd, so the constant-alpha results in it are lost from here on; the in-place
            // comparison above had to come first.
            ASSERT_EQ(ownAp4(cs, ps[0].step(), cd, pd[0].step(), roi), StatusOk);
            for (int c = 0; c < 4; ++c)
                expectImage(
                    pd[size_t(c)], 1,
                    [&](int x, int y, int) {
                        // Plane 3 passes through unchanged and supplies the alpha for the same
                        // pixel of planes 0 to 2.
                        return c == 3 ? ps[3].at(x, y) : refPremul<T>(ps[size_t(c)].at(x, y), ps[3].at(x, y));
                    },
                    what + " AP4 own alpha");
            T* ci[4] = {ps[0].ptr(), ps[1].ptr(), ps[2].ptr(), ps[3].ptr()};
            // Runs last because it destroys the source planes. Plane 3 is both the alpha and one
            // of the outputs, and it must come out as it went in.
            ASSERT_EQ(ownAp4I(ci, ps[0].step(), roi), StatusOk);
            for (int c = 0; c < 4; ++c)
                expectImage(ps[size_t(c)], 1, [&](int x, int y, int) { return pd[size_t(c)].at(x, y); },
                            what + " AP4 own alpha IR");
        }
}

} // namespace

TEST(ImageAlphaPremul, EveryTypeAndLayout)
{
    checkPremul<uint8_t>({PREMUL_FORM(uint8_t, 8u, C1, 1, false), PREMUL_FORM(uint8_t, 8u, C3, 3, false),
                          PREMUL_FORM(uint8_t, 8u, C4, 4, false), PREMUL_FORM(uint8_t, 8u, AC4, 4, true)},
                         zyliAlphaPremul_8u_AC4R, zyliAlphaPremul_8u_AC4IR, zyliAlphaPremulC_8u_AP4R,
                         zyliAlphaPremulC_8u_AP4IR, zyliAlphaPremul_8u_AP4R, zyliAlphaPremul_8u_AP4IR);
    checkPremul<uint16_t>({PREMUL_FORM(uint16_t, 16u, C1, 1, false), PREMUL_FORM(uint16_t, 16u, C3, 3, false),
                           PREMUL_FORM(uint16_t, 16u, C4, 4, false), PREMUL_FORM(uint16_t, 16u, AC4, 4, true)},
                          zyliAlphaPremul_16u_AC4R, zyliAlphaPremul_16u_AC4IR, zyliAlphaPremulC_16u_AP4R,
                          zyliAlphaPremulC_16u_AP4IR, zyliAlphaPremul_16u_AP4R, zyliAlphaPremul_16u_AP4IR);
    // Literal values that do not depend on the reference. They pin rounding to nearest: 1 * 128 /
    // 255 is about 0.502 and gives 1, while 1 * 127 / 255 is about 0.498 and gives 0.
    uint8_t x[3] = {255, 1, 1}, y[3];
    ASSERT_EQ(zyliAlphaPremulC_8u_C1R(x, 3, 128, y, 3, {2, 1}), StatusOk);
    EXPECT_EQ(y[0], 128);
    EXPECT_EQ(y[1], 1);
    ASSERT_EQ(zyliAlphaPremulC_8u_C1R(x + 1, 1, 127, y, 1, {1, 1}), StatusOk);
    EXPECT_EQ(y[0], 0);
}

// ---- colour keys ----------------------------------------------------------------------

namespace {

// Key is deduced from the export's signature, so one body serves exports that take the key as a
// single value and those that take a pointer to one value per channel.
template <class T, int K, class Key>
void checkColorKey(StatusCode (*f)(const T*, int32_t, const T*, int32_t, T*, int32_t, RoiSize, Key))
{
    // Fixed seed, so a failure repeats with the same pixels.
    std::mt19937_64 g(11 + K);
    for (const RoiSize roi : imageSizes<T>(K)) {
        T key[4];
        for (auto& k : key)
            k = T(g());
        // Each channel of a equals the key about two times in three, so whole-pixel matches stay
        // common: about 8 in 27 for three channels and 16 in 81 for four. The off-by-one value
        // wraps at the top of the type, so 255 becomes 0 for 8 bits.
        GuardedImage<T> a(roi.width, roi.height, K, sizeof(T)), b(roi.width, roi.height, K);
        // Keys, near-keys (one channel off) and others.
        a.fill([&](int, int, int c) { return (g() % 3) ? key[c] : T(key[c] + 1); });
        b.fillRandom();
        GuardedImage<T> d(roi.width, roi.height, K, 2 * sizeof(T));
        const auto before = d.snapshot();
        StatusCode st;
        // Chosen at compile time, as only one of the two calls is valid for a given Key.
        if constexpr (std::is_pointer_v<Key>)
            st = f(a.ptr(), a.step(), b.ptr(), b.step(), d.ptr(), d.step(), roi, key);
        else
            st = f(a.ptr(), a.step(), b.ptr(), b.step(), d.ptr(), d.step(), roi, key[0]);
        ASSERT_EQ(st, StatusOk);
        expectImage(
            d, K,
            [&](int x, int y, int c) {
                // All K channels have to equal the key. A match takes the whole pixel from b, and
                // one differing channel keeps the whole pixel of a.
                bool match = true;
                for (int k = 0; k < K; ++k)
                    match = match && a.at(x, y, k) == key[k];
                return match ? b.at(x, y, c) : a.at(x, y, c);
            },
            std::string("colour key ") + typeName<T>() + " C" + std::to_string(K) + " " + sizeName(roi));
        d.expectOnlyRegion(before);
    }
}

} // namespace

TEST(ImageColorKey, EveryTypeAndLayout)
{
    checkColorKey<uint8_t, 1>(zyliCompColorKey_8u_C1R);
    checkColorKey<uint8_t, 3>(zyliCompColorKey_8u_C3R);
    checkColorKey<uint8_t, 4>(zyliCompColorKey_8u_C4R);
    checkColorKey<uint16_t, 1>(zyliCompColorKey_16u_C1R);
    checkColorKey<uint16_t, 3>(zyliCompColorKey_16u_C3R);
    checkColorKey<uint16_t, 4>(zyliCompColorKey_16u_C4R);
    checkColorKey<int16_t, 1>(zyliCompColorKey_16s_C1R);
    checkColorKey<int16_t, 3>(zyliCompColorKey_16s_C3R);
    checkColorKey<int16_t, 4>(zyliCompColorKey_16s_C4R);
}

// Key pixels (all four bytes) take the second source's colours, the others
// the code's composition; channel 4 of the destination is never written.
TEST(ImageColorKey, AlphaComposition)
{
    std::mt19937_64 g(12);
    const uint8_t key[4] = {10, 20, 30, 40};
    // Every code runs with both alphas full, with one of them zero, and with values in between.
    for (int code = 0; code < 6; ++code)
        for (const auto& [a1, a2] : std::vector<std::pair<uint8_t, uint8_t>>{{255, 255}, {0, 200}, {255, 0}, {77, 130}, {1, 254}})
            for (const RoiSize roi : imageSizes<uint8_t>(4)) {
                GuardedImage<uint8_t> a(roi.width, roi.height, 4), b(roi.width, roi.height, 4), d(roi.width, roi.height, 4);
                a.fill([&](int, int, int c) { return uint8_t((g() % 3) ? key[c] : g()); });
                b.fillRandom();
                // Random contents give the fourth channel a value of its own in each pixel, so a
                // stray write there is noticed.
                d.fillRandom();
                const auto before = d.snapshot();
                ASSERT_EQ(zyliAlphaCompColorKey_8u_AC4R(a.ptr(), a.step(), a1, b.ptr(), b.step(), a2, d.ptr(),
                                                        d.step(), roi, key, code),
                          StatusOk);
                // Compares three channels although four are stored; the fourth is left to the
                // region check below.
                expectImage(
                    d, 3,
                    [&](int x, int y, int c) {
                        // The fourth byte counts in the match although it is never written: 10,
                        // 20, 30, 41 is not a key pixel and gets composed.
                        const bool match = a.at(x, y, 0) == key[0] && a.at(x, y, 1) == key[1] &&
                                           a.at(x, y, 2) == key[2] && a.at(x, y, 3) == key[3];
                        return match ? b.at(x, y, c) : alpharef::keyComp(code, a.at(x, y, c), b.at(x, y, c), a1, a2);
                    },
                    "alpha colour key code " + std::to_string(code) + " " + sizeName(roi));
                // Mask 8 is bit 3, the fourth channel, which must still hold what the snapshot
                // recorded.
                d.expectOnlyRegion(before, 8u, "alpha colour key");
            }
    // A fixed pixel that misses the key, so it is composed. Under code 5 with both alphas at 255,
    // 200 and 200 give 255, the top of the range, and not 400 wrapped to 144. The 99 in the fourth
    // byte has to survive.
    const uint8_t p[4] = {200, 200, 200, 0}, noKey[4] = {1, 2, 3, 4};
    uint8_t r[4] = {0, 0, 0, 99};
    ASSERT_EQ(zyliAlphaCompColorKey_8u_AC4R(p, 4, 255, p, 4, 255, r, 4, {1, 1}, noKey, 5), StatusOk);
    EXPECT_EQ(r[0], 255);
    EXPECT_EQ(r[3], 99);
}
