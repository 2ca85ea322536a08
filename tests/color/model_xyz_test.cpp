// RGB to and from CIE XYZ in every type and layout, against the matrices
// written out here, plus the worked values.
#include "model_kit.h"

#include <iterator>
#include <limits>
#include <tuple>

using namespace modeltest;

namespace {

// Divides by 2^n and rounds toward minus infinity, as an arithmetic shift does: -1 by 16 bits
// gives -1, where integer division would give 0. The sums used here are far below 2^53, so the
// double arithmetic is exact.
int64_t floorShift(int64_t a, int n)
{
    return int64_t(std::floor(double(a) / double(int64_t(1) << n)));
}
int64_t clampI(int64_t v, int64_t lo, int64_t hi)
{
    return v < lo ? lo : v > hi ? hi : v;
}
float clampF(float v, float lo, float hi)
{
    // The negated test sends NaN to the lower bound, which v < lo would not do.
    return !(v > lo) ? lo : v > hi ? hi : v;
}

// Each row yields X, Y or Z from the columns R, G and B. The rows sum to 0.950456, 1 and 1.088754,
// so white pushes only Z past full scale.
constexpr float F[3][3] = {{0.412453f, 0.35758f, 0.180423f}, {0.212671f, 0.71516f, 0.072169f}, {0.019334f, 0.119193f, 0.950227f}};

// The float forward sums: G's product, then the R and B terms fused.
float fwd(int k, float r, float g, float b)
{
    // The nesting fixes where rounding happens, and the exact comparisons rely on it; reordering
    // the terms can change the last bit.
    return std::fma(F[k][2], b, std::fma(F[k][0], r, F[k][1] * g));
}

// Two fixed-point weight sets exist, with 15 and 16 fraction bits, and they do not always agree,
// so the caller must say which one a pixel went through.
Tri<uint8_t> fwd8(Tri<uint8_t> p, bool q15)
{
    const int64_t r = p[0], g = p[1], b = p[2];
    // The 15-bit Y weights sum to exactly 32768, so white gives Y = 255.
    if (q15)
        return {uint8_t(clampI(floorShift(13515 * r + 11717 * g + 5912 * b, 15), 0, 255)),
                uint8_t(clampI(floorShift(6969 * r + 23434 * g + 2365 * b, 15), 0, 255)),
                uint8_t(clampI(floorShift(634 * r + 3906 * g + 31137 * b, 15), 0, 255))};
    // The 16-bit Y weights sum to 65534, so white gives 254. The X and Y sums cannot pass 255 and
    // need no clamp; the Z weights sum to 71352, which takes white to 277 before the limit.
    return {uint8_t(floorShift(27030 * r + 23434 * g + 11824 * b, 16)), uint8_t(floorShift(13937 * r + 46868 * g + 4729 * b, 16)),
            uint8_t(std::min<int64_t>(floorShift(1267 * r + 7811 * g + 62274 * b, 16), 255))};
}
Tri<uint8_t> inv8(Tri<uint8_t> p)
{
    // The inverse has negative weights, so both clamps are needed. For (105, 54, 4) the green sum
    // is -19837, which the shift floors to -1 and the clamp lifts to 0.
    const int64_t x = p[0], y = p[1], z = p[2];
    return {uint8_t(clampI(floorShift(212368 * x - 100738 * y - 32671 * z, 16), 0, 255)),
            uint8_t(clampI(floorShift(-63521 * x + 122944 * y + 2723 * z, 16), 0, 255)),
            uint8_t(clampI(floorShift(3646 * x - 13372 * y + 69291 * z, 16), 0, 255))};
}
// The unsigned forward form cuts the sum without adding a half: for (1, 1, 1) X is about 0.95 and
// becomes 0. The clamp precedes the cast because Z of white is about 71351.
Tri<uint16_t> fwd16u(Tri<uint16_t> p)
{
    Tri<uint16_t> o;
    for (int k = 0; k < 3; ++k)
        o[size_t(k)] = uint16_t(clampF(std::trunc(fwd(k, p[0], p[1], p[2])), 0, 65535));
    return o;
}
// Signed samples are moved up to 0..65535, converted there, and moved back. Unlike the unsigned
// form, a half is added, as the start of the fused chain R, G, B. For (0, 0, 0), X is 32768 *
// 0.950456 + 0.5, about 31145.04, cut to 31145 and stored as -1623.
Tri<int16_t> fwd16s(Tri<int16_t> p)
{
    const float r = p[0] + 32768.0f, g = p[1] + 32768.0f, b = p[2] + 32768.0f;
    Tri<int16_t> o;
    for (int k = 0; k < 3; ++k)
        o[size_t(k)] = int16_t(clampF(std::trunc(std::fma(b, F[k][2], std::fma(g, F[k][1], std::fma(r, F[k][0], 0.5f)))), 0, 65535) - 32768);
    return o;
}
constexpr float I[3][3] = {{3.240479f, -1.53715f, -0.498535f}, {-0.969256f, 1.875991f, 0.041556f}, {0.055648f, -0.204043f, 1.057311f}};
// Serves both 16-bit types: the signed one is shifted by 32768 on the way in and out, the unsigned
// one by 0. Both add a half before the cut, so results round to nearest.
template <class T, bool kSigned>
Tri<T> inv16(Tri<T> p)
{
    const float off = kSigned ? 32768.0f : 0.0f;
    const float x = p[0] + off, y = p[1] + off, z = p[2] + off;
    Tri<T> o;
    for (int k = 0; k < 3; ++k) {
        float v = std::trunc(std::fma(z, I[k][2], std::fma(y, I[k][1], std::fma(x, I[k][0], 0.5f))));
        // Blue of the unsigned type follows its own path and replaces the v just computed: the X
        // and Y terms are summed in single precision, the Z product and the half in double, and
        // the two parts are added in double. Near a whole number this can choose a different
        // integer from the single-precision chain.
        if (!kSigned && k == 2) {
            const double d = double(std::fma(0.055648f, x, -(0.204043f * y))) + std::fma(1.057311, double(z), 0.5);
            v = float(std::clamp(std::trunc(d), 0.0, 65535.0));
        }
        o[size_t(k)] = T(clampF(v, 0, 65535) - off);
    }
    return o;
}
// Only Z is held to 0..1; X and Y pass through as computed. NaN needs its own test, since
// std::clamp would return it, and here it must become 0.
Tri<float> fwd32f(Tri<float> p)
{
    float z = fwd(2, p[0], p[1], p[2]);
    z = std::isnan(z) ? 0.0f : std::clamp(z, 0.0f, 1.0f);
    return {fwd(0, p[0], p[1], p[2]), fwd(1, p[0], p[1], p[2]), z};
}
Tri<float> inv32f(Tri<float> p)
{
    const float x = p[0], y = p[1], z = p[2];
    // The inner sum has its signs flipped and is negated afterwards. That equals the plain sum
    // except that an exact zero can carry the other sign. The product rounded on its own is Y's
    // for red and blue but X's for green.
    const float r = std::fma(-0.498535f, z, -std::fma(-3.240479f, x, 1.53715f * y));
    const float g = std::fma(0.041556f, z, -std::fma(-1.875991f, y, 0.969256f * x));
    const float b = std::fma(1.057311f, z, std::fma(0.055648f, x, -0.204043f * y));
    // NaN stays NaN here, unlike the Z of the forward form.
    auto c = [](float v) { return std::isnan(v) ? v : std::clamp(v, 0.0f, 1.0f); };
    return {c(r), c(g), c(b)};
}

// The answer decides which 8-bit forward weight set the tests expect, so it must come from the
// same feature query on the running processor.
bool dotBytes()
{
    return ownGetFeature(FeatureDotBytes) != 0;
}

template <class T>
void runAll(const std::vector<Member<T>>& ms)
{
    for (const auto& m : ms) {
        runMember(m);
        runChecks(m);
    }
}

TEST(ColorXyz, EightBitAgainstFixedPointSets)
{
    const bool dot = dotBytes();
    // The expected set depends on the pixel's place in its row. Without the dot feature, pixels in
    // whole blocks use the 15-bit set and the remainder the 16-bit one: with width 13 and block 8,
    // x = 0 to 7 use 15 bits and 8 to 12 use 16. With the feature, every pixel uses the 16-bit
    // set.
    auto fwdAt = [dot](int block) {
        // Both values are captured by copy, since block is gone once the outer function returns.
        return [dot, block](Tri<uint8_t> p, int x, int w) { return fwd8(p, !dot && x < w - w % block); };
    };
    // The inverse has a single weight set, so the position does not matter.
    auto inv = [](Tri<uint8_t> p, int, int) { return inv8(p); };
    runAll<uint8_t>({
        {"RGBToXYZ_8u_C3R", Lay::C3, Lay::C3, packed<uint8_t>(zyliRGBToXYZ_8u_C3R), fwdAt(8)},
        {"RGBToXYZ_8u_AC4R", Lay::AC4, Lay::AC4, packed<uint8_t>(zyliRGBToXYZ_8u_AC4R), fwdAt(4), Fourth::Keep},
        {"XYZToRGB_8u_C3R", Lay::C3, Lay::C3, packed<uint8_t>(zyliXYZToRGB_8u_C3R), inv},
        {"XYZToRGB_8u_AC4R", Lay::AC4, Lay::AC4, packed<uint8_t>(zyliXYZToRGB_8u_AC4R), inv, Fourth::Zero},
    });
}

TEST(ColorXyz, EightBitForwardEveryTripleInWholeGroups)
{
    // Rows of 4096 pixels are whole groups, the vector blocks included:
    // every byte triple against the set the processor selects, the fourth
    // byte kept.
    const bool dot = dotBytes();
    // The two layouts differ in block length, 8 pixels for three channels and 4 for four, and 4096
    // is a multiple of both.
    for (const int ch : {3, 4}) {
        SCOPED_TRACE(ch);
        std::vector<uint8_t> src(size_t(ch) << 24), dst(src.size());
        // The index itself spells the triple, R in the top byte and B in the lowest, so 2^24
        // pixels cover every combination once.
        for (uint32_t k = 0; k < (1u << 24); ++k) {
            uint8_t* p = &src[size_t(ch) * k];
            p[0] = uint8_t(k >> 16), p[1] = uint8_t(k >> 8), p[2] = uint8_t(k);
            // The fourth destination byte gets a pattern that changes from pixel to pixel, while
            // the fourth source byte stays 0. Clearing it, or copying it from the source, would
            // therefore show.
            if (ch == 4)
                dst[size_t(ch) * k + 3] = uint8_t(k * 37 + 11);
        }
        const auto f = ch == 3 ? zyliRGBToXYZ_8u_C3R : zyliRGBToXYZ_8u_AC4R;
        ASSERT_EQ(f(src.data(), 4096 * ch, dst.data(), 4096 * ch, {4096, 4096}), StatusOk);
        for (uint32_t k = 0; k < (1u << 24); ++k) {
            const uint8_t* p = &src[size_t(ch) * k];
            const uint8_t* q = &dst[size_t(ch) * k];
            // There is no remainder in these rows, so one set applies to all pixels.
            const Tri<uint8_t> want = fwd8({p[0], p[1], p[2]}, !dot);
            if (q[0] != want[0] || q[1] != want[1] || q[2] != want[2] || (ch == 4 && q[3] != uint8_t(k * 37 + 11))) {
                ADD_FAILURE() << "(" << +p[0] << "," << +p[1] << "," << +p[2] << "): " << +q[0] << "," << +q[1] << "," << +q[2] << " vs "
                              << +want[0] << "," << +want[1] << "," << +want[2];
                // One mismatch is reported per layout; a wrong weight could otherwise print
                // millions of lines. The other channel count still runs.
                break;
            }
        }
    }
}

TEST(ColorXyz, SixteenBitAgainstSinglePrecision)
{
    auto f16u = [](Tri<uint16_t> p, int, int) { return fwd16u(p); };
    auto i16u = [](Tri<uint16_t> p, int, int) { return inv16<uint16_t, false>(p); };
    // The fourth-channel rule goes with the member and not with the layout: here it is Keep
    // forward and Zero back.
    runAll<uint16_t>({
        {"RGBToXYZ_16u_C3R", Lay::C3, Lay::C3, packed<uint16_t>(zyliRGBToXYZ_16u_C3R), f16u},
        {"RGBToXYZ_16u_AC4R", Lay::AC4, Lay::AC4, packed<uint16_t>(zyliRGBToXYZ_16u_AC4R), f16u, Fourth::Keep},
        {"XYZToRGB_16u_C3R", Lay::C3, Lay::C3, packed<uint16_t>(zyliXYZToRGB_16u_C3R), i16u},
        {"XYZToRGB_16u_AC4R", Lay::AC4, Lay::AC4, packed<uint16_t>(zyliXYZToRGB_16u_AC4R), i16u, Fourth::Zero},
    });
    auto f16s = [](Tri<int16_t> p, int, int) { return fwd16s(p); };
    auto i16s = [](Tri<int16_t> p, int, int) { return inv16<int16_t, true>(p); };
    // The signed forward form expects Zero for the fourth channel, where the unsigned one expects
    // Keep.
    runAll<int16_t>({
        {"RGBToXYZ_16s_C3R", Lay::C3, Lay::C3, packed<int16_t>(zyliRGBToXYZ_16s_C3R), f16s},
        {"RGBToXYZ_16s_AC4R", Lay::AC4, Lay::AC4, packed<int16_t>(zyliRGBToXYZ_16s_AC4R), f16s, Fourth::Zero},
        {"XYZToRGB_16s_C3R", Lay::C3, Lay::C3, packed<int16_t>(zyliXYZToRGB_16s_C3R), i16s},
        {"XYZToRGB_16s_AC4R", Lay::AC4, Lay::AC4, packed<int16_t>(zyliXYZToRGB_16s_AC4R), i16s, Fourth::Zero},
    });
}

TEST(ColorXyz, FloatAgainstFusedSums)
{
    auto f = [](Tri<float> p, int, int) { return fwd32f(p); };
    auto i = [](Tri<float> p, int, int) { return inv32f(p); };
    // In single precision both directions expect Keep.
    runAll<float>({
        {"RGBToXYZ_32f_C3R", Lay::C3, Lay::C3, packed<float>(zyliRGBToXYZ_32f_C3R), f},
        {"RGBToXYZ_32f_AC4R", Lay::AC4, Lay::AC4, packed<float>(zyliRGBToXYZ_32f_AC4R), f, Fourth::Keep},
        {"XYZToRGB_32f_C3R", Lay::C3, Lay::C3, packed<float>(zyliXYZToRGB_32f_C3R), i},
        {"XYZToRGB_32f_AC4R", Lay::AC4, Lay::AC4, packed<float>(zyliXYZToRGB_32f_AC4R), i, Fourth::Keep},
    });
}

TEST(ColorXyz, WorkedValues)
{
    // A lone pixel is a remainder pixel: the 16-bit set.
    EXPECT_EQ(onePixel<uint8_t>(zyliRGBToXYZ_8u_C3R, {255, 255, 255}), (Tri<uint8_t>{242, 254, 255}));
    // Red alone: 27030 * 255 / 65536 is 105.17, and the other two are 54.2 and 4.93, all cut down.
    EXPECT_EQ(onePixel<uint8_t>(zyliRGBToXYZ_8u_C3R, {255, 0, 0}), (Tri<uint8_t>{105, 54, 4}));
    // White does not come back whole: its Z was limited from 277 to 255, so blue returns as 231.
    EXPECT_EQ(onePixel<uint8_t>(zyliXYZToRGB_8u_C3R, {242, 254, 255}), (Tri<uint8_t>{255, 252, 231}));
    EXPECT_EQ(onePixel<uint8_t>(zyliXYZToRGB_8u_C3R, {105, 54, 4}), (Tri<uint8_t>{255, 0, 0}));
    // With the dot feature whole groups use the 16-bit set as well, and Y would be 254, so these
    // values hold only without it.
    if (!dotBytes()) {
        // White in a whole group of eight takes the 15-bit set.
        uint8_t s[24], d[24];
        std::memset(s, 255, sizeof s);
        ASSERT_EQ(zyliRGBToXYZ_8u_C3R(s, 24, d, 24, {8, 1}), StatusOk);
        EXPECT_EQ(d[0], 242);
        EXPECT_EQ(d[1], 255);
        EXPECT_EQ(d[2], 255);
    }
    EXPECT_EQ(onePixel<uint16_t>(zyliRGBToXYZ_16u_C3R, {65535, 65535, 65535}), (Tri<uint16_t>{62288, 65535, 65535}));
    EXPECT_EQ(onePixel<uint16_t>(zyliRGBToXYZ_16u_C3R, {1, 1, 1}), (Tri<uint16_t>{0, 1, 1}));
    // The same loss appears at 16 bits: Z was held at 65535, and blue comes out near 59385.6 with
    // the half added, cut to 59385.
    EXPECT_EQ(onePixel<uint16_t>(zyliXYZToRGB_16u_C3R, {62288, 65535, 65535}), (Tri<uint16_t>{65535, 65293, 59385}));
    EXPECT_EQ(onePixel<int16_t>(zyliRGBToXYZ_16s_C3R, {32767, 32767, 32767}), (Tri<int16_t>{29520, 32767, 32767}));
    EXPECT_EQ(onePixel<int16_t>(zyliRGBToXYZ_16s_C3R, {0, 0, 0}), (Tri<int16_t>{-1623, 0, 2908}));
    EXPECT_EQ(onePixel<int16_t>(zyliRGBToXYZ_16s_C3R, {-32768, -32768, -32768}), (Tri<int16_t>{-32768, -32768, -32768}));
    // These inputs are the unsigned ones above less 32768, and so are the results: 59385 - 32768 =
    // 26617.
    EXPECT_EQ(onePixel<int16_t>(zyliXYZToRGB_16s_C3R, {29520, 32767, 32767}), (Tri<int16_t>{32767, 32525, 26617}));
    const Tri<float> w = onePixel<float>(zyliRGBToXYZ_32f_C3R, {1, 1, 1});
    // X and Y are rounded sums and get a tolerance, while Z is cut from about 1.0888 to exactly 1.
    EXPECT_NEAR(w[0], 0.950456f, 1e-6f);
    EXPECT_NEAR(w[1], 1.0f, 1e-6f);
    EXPECT_EQ(w[2], 1.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A single NaN input spoils X and Y, but Z must still come out as 0.
    const Tri<float> n = onePixel<float>(zyliRGBToXYZ_32f_C3R, {nan, 0, 0});
    EXPECT_TRUE(std::isnan(n[0]) && std::isnan(n[1]));
    EXPECT_EQ(n[2], 0.0f);
    // Every output contains an X term, so the NaN reaches all three and the clamp must not hide
    // it.
    const Tri<float> back = onePixel<float>(zyliXYZToRGB_32f_C3R, {nan, 2, -1});
    EXPECT_TRUE(std::isnan(back[0]) && std::isnan(back[1]) && std::isnan(back[2]));
}

// Rows of whole 8-pixel blocks against rows of 4 pixels (the per-pixel form
// only), bit for bit, on sums that meet the clamps: signed zeros, NaNs,
// infinities, huge, tiny and subnormal values mixed with ordinary ones.
TEST(ColorXyz, FloatBlocksMatchPerPixelForm)
{
    using Conv32 = StatusCode (*)(const float*, int32_t, float*, int32_t, RoiSize);
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const float odd[] = {0.0f, -0.0f, nan, -nan, inf, -inf, 1e30f, -1e30f, 1e-40f, -1e-40f, 1.0f, -1.0f, 1.0000001f, 0.99999994f};
    constexpr int kW = 1024, kH = 16;
    for (auto [name, f, ch] : {std::tuple{"RGBToXYZ_32f_C3R", (Conv32)zyliRGBToXYZ_32f_C3R, 3},
                               std::tuple{"RGBToXYZ_32f_AC4R", (Conv32)zyliRGBToXYZ_32f_AC4R, 4},
                               std::tuple{"XYZToRGB_32f_C3R", (Conv32)zyliXYZToRGB_32f_C3R, 3},
                               std::tuple{"XYZToRGB_32f_AC4R", (Conv32)zyliXYZToRGB_32f_AC4R, 4}}) {
        SCOPED_TRACE(name);
        std::mt19937 g(78);
        std::vector<float> src(size_t(kW) * kH * ch);
        // About one value in three is drawn from the odd list and the rest lie between -0.5 and
        // 1.5, so special values meet ordinary ones within a pixel and both clamps are reached.
        for (float& v : src)
            v = g() % 3 == 0 ? odd[g() % std::size(odd)] : std::uniform_real_distribution<float>(-0.5f, 1.5f)(g);
        // Both outputs start from the same fill, so a fourth channel that is left alone compares
        // equal.
        std::vector<float> wide(src.size(), -7.0f), narrow(src.size(), -7.0f);
        ASSERT_EQ(f(src.data(), 4 * kW * ch, wide.data(), 4 * kW * ch, {kW, kH}), StatusOk);
        // The source has no gaps between rows, so a step of 4 pixels, 16 * ch bytes, walks the
        // same memory as 4096 short rows. Pixel k therefore has the same index in both outputs.
        ASSERT_EQ(f(src.data(), 16 * ch, narrow.data(), 16 * ch, {4, kW * kH / 4}), StatusOk);
        // Any NaN matches any other (which operand's NaN an instruction passes on is its own choice).
        auto differ = [&](size_t k) {
            for (size_t c = 0; c < size_t(ch); ++c)
                if (!same(wide[k + c], narrow[k + c]))
                    return true;
            return false;
        };
        for (size_t k = 0; k < src.size(); k += size_t(ch))
            if (differ(k)) {
                // Hexadecimal floats show every bit, which matters when two results differ only in
                // the last place.
                ADD_FAILURE() << std::hexfloat << "pixel " << src[k] << "," << src[k + 1] << "," << src[k + 2] << ": " << wide[k]
                              << "," << wide[k + 1] << "," << wide[k + 2] << " vs " << narrow[k] << "," << narrow[k + 1] << ","
                              << narrow[k + 2];
                break;
            }
    }
}

TEST(ColorXyz, ByteStepsAsGiven)
{
    // The last argument is the number of channels per pixel and must match the layout in the name:
    // 3 for C3, 4 for AC4.
    checkByteSteps<uint8_t>("RGBToXYZ_8u_C3R", zyliRGBToXYZ_8u_C3R, 3);
    checkByteSteps<uint8_t>("RGBToXYZ_8u_AC4R", zyliRGBToXYZ_8u_AC4R, 4);
    checkByteSteps<uint16_t>("RGBToXYZ_16u_C3R", zyliRGBToXYZ_16u_C3R, 3);
    checkByteSteps<uint16_t>("RGBToXYZ_16u_AC4R", zyliRGBToXYZ_16u_AC4R, 4);
    checkByteSteps<int16_t>("RGBToXYZ_16s_C3R", zyliRGBToXYZ_16s_C3R, 3);
    checkByteSteps<int16_t>("RGBToXYZ_16s_AC4R", zyliRGBToXYZ_16s_AC4R, 4);
    checkByteSteps<float>("RGBToXYZ_32f_C3R", zyliRGBToXYZ_32f_C3R, 3);
    checkByteSteps<float>("RGBToXYZ_32f_AC4R", zyliRGBToXYZ_32f_AC4R, 4);
    checkByteSteps<uint8_t>("XYZToRGB_8u_C3R", zyliXYZToRGB_8u_C3R, 3);
    checkByteSteps<uint8_t>("XYZToRGB_8u_AC4R", zyliXYZToRGB_8u_AC4R, 4);
    checkByteSteps<uint16_t>("XYZToRGB_16u_C3R", zyliXYZToRGB_16u_C3R, 3);
    checkByteSteps<uint16_t>("XYZToRGB_16u_AC4R", zyliXYZToRGB_16u_AC4R, 4);
    checkByteSteps<int16_t>("XYZToRGB_16s_C3R", zyliXYZToRGB_16s_C3R, 3);
    checkByteSteps<int16_t>("XYZToRGB_16s_AC4R", zyliXYZToRGB_16s_AC4R, 4);
    checkByteSteps<float>("XYZToRGB_32f_C3R", zyliXYZToRGB_32f_C3R, 3);
    checkByteSteps<float>("XYZToRGB_32f_AC4R", zyliXYZToRGB_32f_AC4R, 4);
}

} // namespace
