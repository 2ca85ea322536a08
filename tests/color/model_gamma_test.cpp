// Gamma correction of integer images: the tables entry for entry against
// the rule, every layout and in-place form, and the entries the rule fixes.
#include "model_kit.h"

using namespace modeltest;

namespace {

// On tables the small gap between the pieces shows as a jump: 16-bit entry 1179 is 5306 and entry
// 1180 is 5326, where neighbours on the straight piece differ by 4 or 5.
double fwdCurve(double x)
{
    return x < 0.018 ? 4.5 * x : 1.099 * std::pow(x, 0.45) - 0.099;
}
// Here the gap makes the table step back once: 16-bit entry 5321 is 5321 / 4.5, so 1182, while
// 5322 takes the power piece and gives 1179. The inverse table is therefore not monotonic.
double invCurve(double y)
{
    return y < 0.0812 ? y / 4.5 : std::pow((y + 0.099) / 1.099, 1 / 0.45);
}
// The table rule: the curve times M, rounded to single precision, then to
// the nearest integer with ties to even.
template <class T>
T tableEntry(int i, double m, bool fwd)
{
    // The division is in double because m is. Going through float first matters at ties: dividing
    // by 255 and multiplying back may leave 4.5 a hair off in double, while the float is exactly
    // 4.5 and rounds to 4. nearbyint follows the current rounding mode, by default ties to even.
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

// Untyped pointers let the 8-bit and the 16-bit forms share this struct. members<T> casts them
// back, so its T must match the functions stored here.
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
    // The suffix is added to the family name, so a failure names the exact function. The AC4 forms
    // pass Fourth::Keep; the three-channel forms leave that argument out.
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
    Image<T> s(m.src, 2, 2), d(m.dst, 2, 2);
    auto sp = s.ptrs();
    auto dp = d.ptrs();
    Args<T> a{s.ptr(), sp.data(), 0, d.ptr(), dp.data(), -4, {2, 2}};
    EXPECT_EQ(m.call(a), StatusBadStep) << m.name;
    // With the bad steps left in place, an empty width must win over them.
    a.roi = {0, 2};
    EXPECT_EQ(m.call(a), StatusBadSize) << m.name;
}

TEST(ColorGamma, IntegerTablesEveryLayout)
{
    // One entry for each possible sample value, so a sample can index its table without a range
    // check.
    std::vector<uint8_t> f8(256), i8(256);
    std::vector<uint16_t> f16(65536), i16(65536);
    for (int i = 0; i < 256; ++i) {
        f8[size_t(i)] = tableEntry<uint8_t>(i, 255, true);
        i8[size_t(i)] = tableEntry<uint8_t>(i, 255, false);
    }
    for (int i = 0; i < 65536; ++i) {
        f16[size_t(i)] = tableEntry<uint16_t>(i, 65535, true);
        i16[size_t(i)] = tableEntry<uint16_t>(i, 65535, false);
    }
    auto by8 = [](const std::vector<uint8_t>& t) {
        // Captures the table by reference, so the vectors above must outlive every member built
        // from them.
        return [&t](Tri<uint8_t> p, int, int) { return Tri<uint8_t>{t[p[0]], t[p[1]], t[p[2]]}; };
    };
    auto by16 = [](const std::vector<uint16_t>& t) {
        return [&t](Tri<uint16_t> p, int, int) { return Tri<uint16_t>{t[p[0]], t[p[1]], t[p[2]]}; };
    };
    const Forms fwd8{"GammaFwd_8u", true, (void*)zyliGammaFwd_8u_C3R, (void*)zyliGammaFwd_8u_C3IR, (void*)zyliGammaFwd_8u_AC4R,
                     (void*)zyliGammaFwd_8u_AC4IR, (void*)zyliGammaFwd_8u_P3R, (void*)zyliGammaFwd_8u_IP3R};
    const Forms inv8{"GammaInv_8u", false, (void*)zyliGammaInv_8u_C3R, (void*)zyliGammaInv_8u_C3IR, (void*)zyliGammaInv_8u_AC4R,
                     (void*)zyliGammaInv_8u_AC4IR, (void*)zyliGammaInv_8u_P3R, (void*)zyliGammaInv_8u_IP3R};
    const Forms fwd16{"GammaFwd_16u", true, (void*)zyliGammaFwd_16u_C3R, (void*)zyliGammaFwd_16u_C3IR, (void*)zyliGammaFwd_16u_AC4R,
                      (void*)zyliGammaFwd_16u_AC4IR, (void*)zyliGammaFwd_16u_P3R, (void*)zyliGammaFwd_16u_IP3R};
    const Forms inv16{"GammaInv_16u", false, (void*)zyliGammaInv_16u_C3R, (void*)zyliGammaInv_16u_C3IR, (void*)zyliGammaInv_16u_AC4R,
                      (void*)zyliGammaInv_16u_AC4IR, (void*)zyliGammaInv_16u_P3R, (void*)zyliGammaInv_16u_IP3R};
    for (const auto& m : members<uint8_t>(fwd8, by8(f8)))
        runMember(m), runChecks(m), stepChecks(m);
    for (const auto& m : members<uint8_t>(inv8, by8(i8)))
        runMember(m), runChecks(m), stepChecks(m);
    for (const auto& m : members<uint16_t>(fwd16, by16(f16)))
        runMember(m), runChecks(m), stepChecks(m);
    for (const auto& m : members<uint16_t>(inv16, by16(i16)))
        runMember(m), runChecks(m), stepChecks(m);

    // Every entry of the 16-bit tables, through one long row.
    std::vector<uint16_t> all(3 * 21846), out(all.size());
    // A C3 row needs a multiple of three samples. 21846 pixels hold 65538, so the last two repeat
    // 65535 and are not compared.
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = uint16_t(i < 65536 ? i : 65535);
    // Steps are in bytes, hence twice the sample count.
    ASSERT_EQ(zyliGammaFwd_16u_C3R(all.data(), int32_t(2 * all.size()), out.data(), int32_t(2 * out.size()), {21846, 1}), StatusOk);
    for (size_t i = 0; i < 65536; ++i)
        ASSERT_EQ(out[i], f16[i]) << "forward entry " << i;
    ASSERT_EQ(zyliGammaInv_16u_C3R(all.data(), int32_t(2 * all.size()), out.data(), int32_t(2 * out.size()), {21846, 1}), StatusOk);
    for (size_t i = 0; i < 65536; ++i)
        ASSERT_EQ(out[i], i16[i]) << "inverse entry " << i;
    // Entries the rule fixes.
    EXPECT_EQ(f8[1], 4);
    // Entries 1 and 3 are exact ties, 4.5 and 13.5. Going to 4 and 14 shows ties to even, where
    // half-up would give 5 for the first.
    EXPECT_EQ(f8[3], 14);
    EXPECT_EQ(f8[128], 180);
    EXPECT_EQ(i8[21], 5);
    EXPECT_EQ(i8[128], 67);
    // Another tie: 41 * 4.5 = 184.5 goes down to the even 184, while entry 1179 is 5305.5 and goes
    // up to 5306.
    EXPECT_EQ(f16[41], 184);
    EXPECT_EQ(f16[1179], 5306);
    EXPECT_EQ(f16[1180], 5326);
    EXPECT_EQ(f16[32768], 46236);
    EXPECT_EQ(i16[5321], 1182);
    EXPECT_EQ(i16[5322], 1179);
    EXPECT_EQ(i16[32768], 17013);
    // Near white the inverse falls about twice as fast as its input, so one step below the top
    // loses two.
    EXPECT_EQ(i16[65534], 65533);
}

} // namespace
