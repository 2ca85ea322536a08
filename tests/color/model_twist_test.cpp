// Colour twist: every type and layout against the transform in its own
// association, saturation and rounding, the caller's rounding mode, and the
// four-channel form.
#include "model_kit.h"

#include <cfenv>

using namespace modeltest;

namespace {

using M34 = float[3][4];

// (c + w0 x0) + (w1 x1 + w2 x2), each operation rounded on its own.
float twistOne(const float* r, float x0, float x1, float x2)
{
    // The volatile stores force each product and sum to be rounded to float. Without them the
    // compiler could fuse a product into a sum or keep extra precision, and the exact comparison
    // of float results would fail.
    volatile float a = r[0] * x0;
    volatile float a2 = r[3] + a;
    volatile float b1 = r[1] * x1;
    volatile float b2 = r[2] * x2;
    volatile float b = b1 + b2;
    return a2 + b;
}
// Integer stores: the upper bound (and NaN) first, then the lower bound,
// then to nearest with ties to even.
template <class T>
T sat(float v)
{
    // The bounds are held in double, where those of the 8-bit and 16-bit types are exact, and v is
    // compared without loss.
    const double hi = std::numeric_limits<T>::max(), lo = std::numeric_limits<T>::min();
    // The bound is tested before rounding: 255.5 stops here as 255 and never becomes 256. NaN must
    // be caught here too, since it fails both comparisons and would reach the cast.
    if (std::isnan(v) || v >= hi)
        return T(hi);
    if (v <= lo)
        return T(lo);
    // nearbyint follows the current rounding mode, so this reference gives ties to even only while
    // the mode is to nearest, as it is by default.
    return T(std::nearbyint(double(v)));
}

// Builds the expected-pixel function for one matrix. The position arguments are ignored, because a
// pixel's result depends on its own three channels alone.
template <class T>
std::function<Tri<T>(Tri<T>, int, int)> twistRef(const M34& m)
{
    // The matrix is captured by reference, so it must outlive the returned function. Results go to
    // a separate triple, which keeps all three inputs intact until the last row is computed.
    return [&m](Tri<T> p, int, int) {
        Tri<T> o;
        for (int i = 0; i < 3; ++i) {
            const float v = twistOne(m[i], float(p[0]), float(p[1]), float(p[2]));
            if constexpr (std::is_floating_point_v<T>)
                o[size_t(i)] = v;
            else
                o[size_t(i)] = sat<T>(v);
        }
        return o;
    };
}

// These four aliases fix the signatures that runType accepts: separate images, one image in place,
// and the same two for planes.
template <class T>
using F = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, const float[3][4]);
template <class T>
using FI = StatusCode (*)(T*, int32_t, RoiSize, const float[3][4]);
// The planar form takes an array of plane pointers, and a single step serves all the planes of one
// side.
template <class T>
using FP = StatusCode (*)(const T* const*, int32_t, T* const*, int32_t, RoiSize, const float[3][4]);
template <class T>
using FPI = StatusCode (*)(T* const*, int32_t, RoiSize, const float[3][4]);

// Wraps the six layouts of one type as kit members and runs the same checks on each. The kit's
// call arguments have no place for a matrix, so every wrapper binds m by reference; m must stay
// alive until the loop ends.
template <class T>
void runType(std::string t, F<T> c3, FI<T> c3i, F<T> ac4, FI<T> ac4i, FP<T> p3, FPI<T> p3i, const M34& m)
{
    std::vector<Member<T>> ms = {
        Member<T>(t + "_C3R", Lay::C3, Lay::C3, [c3, &m](const Args<T>& a) { return c3(a.src, a.srcStep, a.dst, a.dstStep, a.roi, m); }),
        Member<T>(t + "_C3IR", Lay::C3, Lay::C3, inPlacePacked<T>([c3i, &m](T* p, int32_t s, RoiSize r) { return c3i(p, s, r, m); }, 3)),
        Member<T>(t + "_AC4R", Lay::AC4, Lay::AC4, [ac4, &m](const Args<T>& a) { return ac4(a.src, a.srcStep, a.dst, a.dstStep, a.roi, m); },
                  nullptr, Fourth::Keep),
        Member<T>(t + "_AC4IR", Lay::AC4, Lay::AC4, inPlacePacked<T>([ac4i, &m](T* p, int32_t s, RoiSize r) { return ac4i(p, s, r, m); }, 4),
                  nullptr, Fourth::Keep),
        Member<T>(t + "_P3R", Lay::P3, Lay::P3, [p3, &m](const Args<T>& a) { return p3(a.srcPlanes, a.srcStep, a.dstPlanes, a.dstStep, a.roi, m); }),
        Member<T>(t + "_IP3R", Lay::P3, Lay::P3, inPlacePlanes<T>([p3i, &m](T* const* p, int32_t s, RoiSize r) { return p3i(p, s, r, m); })),
    };
    // The reference is the same for all layouts and is therefore set here, which is why the loop
    // variable is not const. It must be set before runMember uses the member.
    for (auto& mb : ms) {
        mb.ref = twistRef<T>(m);
        runMember(mb);
        runChecks(mb);
        // A null matrix is refused before the size; steps below 1 after it.
        Image<T> s(mb.src, 2, 2), d(mb.dst, 2, 2);
        auto sp = s.ptrs();
        auto dp = d.ptrs();
        // Only the destination step is bad; the matrix is present and the size is 2 by 1, so the
        // step is what must be refused.
        Args<T> a{s.ptr(), sp.data(), s.step(), d.ptr(), dp.data(), -1, {2, 1}};
        EXPECT_EQ(mb.call(a), StatusBadStep) << mb.name;
    }
    Tri<T> px{T(1), T(2), T(3)};
    T buf[3] = {px[0], px[1], px[2]};
    // The size is zero as well, and the answer must still be the null pointer, which proves that
    // the matrix is tested first.
    EXPECT_EQ(c3(buf, 6, buf, 6, {0, 0}, nullptr), StatusNullPointer);
    EXPECT_EQ(c3i(buf, 6, {1, 1}, nullptr), StatusNullPointer);
}

TEST(ColorTwist, EveryTypeAndLayout)
{
    // Weights that mix the channels, push results past both ends, and give
    // exact halves on some integer inputs.
    static const M34 m = {{0.5f, 0.25f, 0.25f, 0.5f}, {1.5f, -0.75f, 0.125f, -20.0f}, {-0.3f, 0.9f, 1.2f, 7.25f}};
    // Row 0 gives 0.5 at (0, 0, 0), a tie that goes to 0, and 1.5 at (2, 0, 0), a tie that goes to
    // 2. Row 1 gives -20 at black and 362.5 at (255, 0, 0), so 8-bit results meet both bounds.
    runType<uint8_t>("ColorTwist32f_8u", zyliColorTwist32f_8u_C3R, zyliColorTwist32f_8u_C3IR, zyliColorTwist32f_8u_AC4R,
                     zyliColorTwist32f_8u_AC4IR, zyliColorTwist32f_8u_P3R, zyliColorTwist32f_8u_IP3R, m);
    runType<uint16_t>("ColorTwist32f_16u", zyliColorTwist32f_16u_C3R, zyliColorTwist32f_16u_C3IR, zyliColorTwist32f_16u_AC4R,
                      zyliColorTwist32f_16u_AC4IR, zyliColorTwist32f_16u_P3R, zyliColorTwist32f_16u_IP3R, m);
    runType<int16_t>("ColorTwist32f_16s", zyliColorTwist32f_16s_C3R, zyliColorTwist32f_16s_C3IR, zyliColorTwist32f_16s_AC4R,
                     zyliColorTwist32f_16s_AC4IR, zyliColorTwist32f_16s_P3R, zyliColorTwist32f_16s_IP3R, m);
    runType<float>("ColorTwist_32f", zyliColorTwist_32f_C3R, zyliColorTwist_32f_C3IR, zyliColorTwist_32f_AC4R,
                   zyliColorTwist_32f_AC4IR, zyliColorTwist_32f_P3R, zyliColorTwist_32f_IP3R, m);
}

TEST(ColorTwist, RoundingSaturationAndMode)
{
    // With all weights zero the result is the constant c whatever the pixel holds, so a chosen
    // value can be fed straight to the store step.
    auto one = [](float c) {
        const M34 m = {{0, 0, 0, c}, {0, 0, 0, c}, {0, 0, 0, c}};
        uint8_t p[3] = {1, 2, 3};
        EXPECT_EQ(zyliColorTwist32f_8u_C3IR(p, 3, {1, 1}, m), StatusOk);
        return int(p[0]);
    };
    // 254.5 is a tie and goes to the even 254, while 255.5 is already past the bound and is held
    // before any rounding.
    EXPECT_EQ(one(254.5f), 254);
    EXPECT_EQ(one(255.5f), 255);
    EXPECT_EQ(one(300.0f), 255);
    EXPECT_EQ(one(-0.5f), 0);
    EXPECT_EQ(one(-3.0f), 0);
    EXPECT_EQ(one(std::numeric_limits<float>::quiet_NaN()), 255);
    auto one16s = [](float c) {
        const M34 m = {{0, 0, 0, c}, {0, 0, 0, c}, {0, 0, 0, c}};
        int16_t p[3] = {};
        EXPECT_EQ(zyliColorTwist32f_16s_C3IR(p, 6, {1, 1}, m), StatusOk);
        return int(p[0]);
    };
    // For 16 bits signed the bound is 32767: 32767.5 would otherwise round to 32768, which the
    // type cannot hold.
    EXPECT_EQ(one16s(32767.5f), 32767);
    EXPECT_EQ(one16s(-40000.0f), -32768);
    EXPECT_EQ(one16s(std::numeric_limits<float>::quiet_NaN()), 32767);
    // Under the caller's toward-zero mode the results still round to
    // nearest, and the mode survives the call.
    const int old = std::fegetround();
    std::fesetround(FE_TOWARDZERO);
    // Cutting toward zero would give 2, so 3 shows that the caller's mode was not used.
    const int r = one(2.75f);
    const int after = std::fegetround();
    // The old mode is put back before the expectations, so a failure there cannot leave later
    // tests rounding toward zero.
    std::fesetround(old);
    EXPECT_EQ(r, 3);
    EXPECT_EQ(after, FE_TOWARDZERO);
    // Identity: integer images unchanged, float negative zero made positive.
    const M34 id = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    // Adding the zero constant to the product -0 gives +0 when rounding to nearest. The sign bit
    // is tested because -0 and +0 compare equal.
    float f[3] = {-0.0f, 2.5f, -7.0f};
    ASSERT_EQ(zyliColorTwist_32f_C3IR(f, 12, {1, 1}, id), StatusOk);
    EXPECT_FALSE(std::signbit(f[0]));
    EXPECT_EQ(f[1], 2.5f);
    EXPECT_EQ(f[2], -7.0f);
}

TEST(ColorTwist, FourChannelFloat)
{
    // The fourth column multiplies the fourth channel here instead of being added as a constant:
    // row 0 copies x3, row 1 copies x0 and row 3 copies x1.
    const float m[4][4] = {{0, 0, 0, 1}, {1, 0, 0, 0}, {0.5f, 0.25f, 0.125f, 2}, {0, 1, 0, 0}};
    std::mt19937 g(4);
    for (RoiSize r : {RoiSize{1, 1}, RoiSize{5, 3}, RoiSize{33, 2}}) {
        zyltest::GuardedImage<float> s(r.width, r.height, 4), d(r.width, r.height, 4);
        s.fillRandom(10.0);
        const auto before = d.snapshot();
        ASSERT_EQ(zyliColorTwist_32f_C4R(s.ptr(), s.step(), d.ptr(), d.step(), r, m), StatusOk);
        d.expectOnlyRegion(before, 0, "C4R");
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                for (int i = 0; i < 4; ++i) {
                    const float x0 = s.at(x, y, 0), x1 = s.at(x, y, 1), x2 = s.at(x, y, 2), x3 = s.at(x, y, 3);
                    // Only the channel 1 product is rounded on its own; channels 0, 2 and 3 are
                    // then fused in, in that order. This differs from twistOne, and the exact
                    // comparison depends on it.
                    const float want = std::fma(m[i][3], x3, std::fma(m[i][2], x2, std::fma(m[i][0], x0, m[i][1] * x1)));
                    ASSERT_EQ(d.at(x, y, i), want) << x << "," << y << " channel " << i;
                }
    }
    // The infinite x3 passes through row 0 unchanged. In row 1 its weight is zero and the product
    // is NaN, so zero weights may not be skipped.
    float p[4] = {1, 2, 3, std::numeric_limits<float>::infinity()}, o[4];
    ASSERT_EQ(zyliColorTwist_32f_C4R(p, 16, o, 16, {1, 1}, m), StatusOk);
    EXPECT_TRUE(std::isinf(o[0]));
    EXPECT_TRUE(std::isnan(o[1])); // 0 x infinity
    EXPECT_EQ(zyliColorTwist_32f_C4R(p, 16, o, 16, {0, 1}, nullptr), StatusNullPointer);
}

} // namespace
