// Gamma correction of float images: every layout and in-place form against
// the curve in double precision, the range check and the worked values.
#include "model_kit.h"

using namespace modeltest;

namespace {

// The straight piece also takes negative x, which std::pow with exponent 0.45 would turn into NaN.
// NaN fails the comparison and comes out of the power piece as NaN. The pieces do not quite meet:
// at 0.018 the line gives 0.081 and the power about 0.0812.
double fwdCurve(double x)
{
    return x < 0.018 ? 4.5 * x : 1.099 * std::pow(x, 0.45) - 0.099;
}
// Undoes fwdCurve piece by piece, splitting on the output side at 0.0812. Negative y stays on the
// straight piece, so -0.45 goes back to -0.1.
double invCurve(double y)
{
    return y < 0.0812 ? y / 4.5 : std::pow((y + 0.099) / 1.099, 1 / 0.45);
}
// The table rule: the curve times M, rounded to single precision, then to
// the nearest integer with ties to even.
template <class T>
T tableEntry(int i, double m, bool fwd)
{
    const double v = (fwd ? fwdCurve(i / m) : invCurve(i / m)) * m;
    return T(std::nearbyint(float(v)));
}

template <class T>
using InPlaceFn = StatusCode (*)(T*, int32_t, RoiSize);
template <class T>
using PlanarFn = StatusCode (*)(const T* const*, int32_t, T* const*, int32_t, RoiSize);
template <class T>
using PlanarIFn = StatusCode (*)(T* const*, int32_t, RoiSize);

template <class T>
std::function<StatusCode(const Args<T>&)> planar(PlanarFn<T> f)
{
    return [f](const Args<T>& a) { return f(a.srcPlanes, a.srcStep, a.dstPlanes, a.dstStep, a.roi); };
}

// One direction's six entry points, erased to void* so that both directions share a type. Each
// pointer must be cast back to its exact signature before the call, as the compiler can no longer
// check it.
struct Forms {
    const char* name;
    bool fwd;
    void* c3;
    void* c3i;
    void* ac4;
    void* ac4i;
    void* p3;
    void* p3i;
};

template <class T>
std::vector<Member<T>> members(const Forms& f, std::function<Tri<T>(Tri<T>, int, int)> ref)
{
    const std::string n = f.name;
    return {
        Member<T>(n + "_C3R", Lay::C3, Lay::C3, packed<T>(PackedFn<T>(f.c3)), ref),
        Member<T>(n + "_C3IR", Lay::C3, Lay::C3, inPlacePacked<T>(InPlaceFn<T>(f.c3i), 3), ref),
        Member<T>(n + "_AC4R", Lay::AC4, Lay::AC4, packed<T>(PackedFn<T>(f.ac4)), ref, Fourth::Keep),
        Member<T>(n + "_AC4IR", Lay::AC4, Lay::AC4, inPlacePacked<T>(InPlaceFn<T>(f.ac4i), 4), ref, Fourth::Keep),
        Member<T>(n + "_P3R", Lay::P3, Lay::P3, planar<T>(PlanarFn<T>(f.p3)), ref),
        Member<T>(n + "_IP3R", Lay::P3, Lay::P3, inPlacePlanes<T>(PlanarIFn<T>(f.p3i)), ref),
    };
}

// Steps below 1 come after the size.
template <class T>
void stepChecks(const Member<T>& m)
{
    // Real 2 x 2 buffers back the call, so the steps and later the width are the only bad
    // arguments.
    Image<T> s(m.src, 2, 2), d(m.dst, 2, 2);
    auto sp = s.ptrs();
    auto dp = d.ptrs();
    Args<T> a{s.ptr(), sp.data(), 0, d.ptr(), dp.data(), -4, {2, 2}};
    EXPECT_EQ(m.call(a), StatusBadStep) << m.name;
    // Both steps are still bad here, so getting the size status shows which check runs first.
    a.roi = {0, 2};
    EXPECT_EQ(m.call(a), StatusBadSize) << m.name;
}

TEST(ColorGamma, FloatEveryLayout)
{
    // The second range has a negative lower end and a width of 257, so a form that ignored the
    // offset or the scale would pass the first range and miss here.
    for (auto [lo, hi] : {std::pair{0.0f, 1.0f}, std::pair{-2.0f, 255.0f}}) {
        const double d = double(hi) - double(lo);
        // The returned reference holds lo, d and fwd by value, because it is stored in m.real and
        // called after this lambda has returned.
        auto curve = [lo, d](bool fwd) {
            return [lo, d, fwd](Tri<float> p, int, int) {
                Real r;
                for (int k = 0; k < 3; ++k) {
                    // Maps the range to 0..1, applies the curve and maps back below. With -2..255,
                    // a sample of 126.5 gives x = 0.5, and forward lo + d * 0.70552 is about
                    // 179.32. Nothing is clamped to the range.
                    const double x = (p[size_t(k)] - lo) / d;
                    r[size_t(k)] = lo + d * (fwd ? fwdCurve(x) : invCurve(x));
                }
                return r;
            };
        };
        for (bool fwd : {true, false}) {
            const Forms f = fwd ? Forms{"GammaFwd_32f", true, (void*)zyliGammaFwd_32f_C3R, (void*)zyliGammaFwd_32f_C3IR,
                                        (void*)zyliGammaFwd_32f_AC4R, (void*)zyliGammaFwd_32f_AC4IR, (void*)zyliGammaFwd_32f_P3R,
                                        (void*)zyliGammaFwd_32f_IP3R}
                                : Forms{"GammaInv_32f", false, (void*)zyliGammaInv_32f_C3R, (void*)zyliGammaInv_32f_C3IR,
                                        (void*)zyliGammaInv_32f_AC4R, (void*)zyliGammaInv_32f_AC4IR, (void*)zyliGammaInv_32f_P3R,
                                        (void*)zyliGammaInv_32f_IP3R};
            // The float forms take the range after the common arguments.
            using F3 = StatusCode (*)(const float*, int32_t, float*, int32_t, RoiSize, float, float);
            using F3I = StatusCode (*)(float*, int32_t, RoiSize, float, float);
            using FP = StatusCode (*)(const float* const*, int32_t, float* const*, int32_t, RoiSize, float, float);
            using FPI = StatusCode (*)(float* const*, int32_t, RoiSize, float, float);
            const float l = lo, h = hi;
            // The in-place entries start with an empty call and are filled in by index below, so
            // the order of this list must stay in step with the indices 1, 3 and 5.
            std::vector<Member<float>> ms = {
                Member<float>(std::string(f.name) + "_C3R", Lay::C3, Lay::C3,
                              [g = F3(f.c3), l, h](const Args<float>& a) { return g(a.src, a.srcStep, a.dst, a.dstStep, a.roi, l, h); }),
                Member<float>(std::string(f.name) + "_C3IR", Lay::C3, Lay::C3, nullptr),
                Member<float>(std::string(f.name) + "_AC4R", Lay::AC4, Lay::AC4,
                              [g = F3(f.ac4), l, h](const Args<float>& a) { return g(a.src, a.srcStep, a.dst, a.dstStep, a.roi, l, h); },
                              nullptr, Fourth::Keep),
                Member<float>(std::string(f.name) + "_AC4IR", Lay::AC4, Lay::AC4, nullptr, nullptr, Fourth::Keep),
                Member<float>(std::string(f.name) + "_P3R", Lay::P3, Lay::P3,
                              [g = FP(f.p3), l, h](const Args<float>& a) { return g(a.srcPlanes, a.srcStep, a.dstPlanes, a.dstStep, a.roi, l, h); }),
                Member<float>(std::string(f.name) + "_IP3R", Lay::P3, Lay::P3, nullptr),
            };
            // The in-place members: copy, then call with the range.
            auto ip = [l, h](F3I g, int ch) {
                // Binds the range into a callable of the plain in-place shape, pointer, step and
                // size, which inPlacePacked takes with the channel count.
                return inPlacePacked<float>([g, l, h](float* p, int32_t s, RoiSize r) { return g(p, s, r, l, h); }, ch);
            };
            ms[1].call = ip(F3I(f.c3i), 3);
            ms[3].call = ip(F3I(f.ac4i), 4);
            ms[5].call = inPlacePlanes<float>(
                [g = FPI(f.p3i), l, h](float* const* p, int32_t s, RoiSize r) { return g(p, s, r, l, h); });
            for (auto& m : ms) {
                m.real = curve(fwd);
                m.tol = 1e-5;
                // The absolute tolerance grows with the range: 1e-5 for 0..1 and 0.00257 for
                // -2..255.
                m.atol = 1e-5 * d;
                // Samples run 5 % of the width past both ends, so values outside the range are
                // covered too: about -14.85 to 267.85 for -2..255.
                m.gen = [lo, d](std::mt19937& g) { return float(lo + d * std::uniform_real_distribution<double>(-0.05, 1.05)(g)); };
                runMember(m);
                runChecks(m);
                stepChecks(m);
            }
        }
    }
}

TEST(ColorGamma, FloatRangeAndWorkedValues)
{
    float v[3] = {0.5f, 0.01f, 1.0f}, o[3];
    // Null pointers, zero steps and a zero size are all wrong as well, so this status shows that
    // the range is checked before them. Equal ends already count as a bad range.
    EXPECT_EQ(zyliGammaFwd_32f_C3R(nullptr, 0, nullptr, 0, {0, 0}, 1.0f, 1.0f), StatusBadValueRange);
    EXPECT_EQ(zyliGammaInv_32f_IP3R(nullptr, 0, {0, 0}, 2.0f, 1.0f), StatusBadValueRange);
    // The step is in bytes: one pixel of three 4-byte floats is 12.
    ASSERT_EQ(zyliGammaFwd_32f_C3R(v, 12, o, 12, {1, 1}, 0, 1), StatusOk);
    EXPECT_NEAR(o[0], 0.70552f, 1e-5f);
    // 0.01 lies on the straight piece: 4.5 * 0.01.
    EXPECT_FLOAT_EQ(o[1], 0.045f);
    EXPECT_NEAR(o[2], 1.0f, 1e-6f);
    // 0.5 takes the power piece, ((0.5 + 0.099) / 1.099) ^ (1 / 0.45), and 0.05 the straight one,
    // 0.05 / 4.5.
    float w[3] = {0.5f, 0.05f, -0.1f};
    ASSERT_EQ(zyliGammaInv_32f_C3R(w, 12, o, 12, {1, 1}, 0, 1), StatusOk);
    EXPECT_NEAR(o[0], 0.25959f, 1e-5f);
    EXPECT_NEAR(o[1], 0.011111f, 1e-6f);
    // 128 on 0..255 is x = 0.50196, whose curve value 0.70693 times 255 is 180.268. The other two
    // samples are judged by the next call, on 0..1.
    float x[3] = {128.0f, -0.1f, 2.0f};
    ASSERT_EQ(zyliGammaFwd_32f_C3R(x, 12, o, 12, {1, 1}, 0, 255), StatusOk);
    EXPECT_NEAR(o[0], 180.268f, 1e-3f);
    ASSERT_EQ(zyliGammaFwd_32f_C3R(x, 12, o, 12, {1, 1}, 0, 1), StatusOk);
    // Values outside the range follow the curve instead of being clamped: -0.1 * 4.5 here, and
    // 1.099 * 2 ^ 0.45 - 0.099 for the next one.
    EXPECT_FLOAT_EQ(o[1], -0.45f);
    EXPECT_NEAR(o[2], 1.40228f, 1e-5f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    float n[3] = {nan, 0.3f, 0.3f};
    ASSERT_EQ(zyliGammaFwd_32f_C3R(n, 12, o, 12, {1, 1}, 0, 1), StatusOk);
    EXPECT_TRUE(std::isnan(o[0]));
    // A NaN bound passes the range check and spoils every channel. A check of the form hi <= lo is
    // false for NaN and lets it through; turning it into !(lo < hi) would reject the call and fail
    // this test.
    ASSERT_EQ(zyliGammaFwd_32f_C3R(v, 12, o, 12, {1, 1}, nan, 1), StatusOk);
    EXPECT_TRUE(std::isnan(o[0]) && std::isnan(o[1]) && std::isnan(o[2]));
}

} // namespace
