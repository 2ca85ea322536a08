// RGB and BGR to and from CIE Luv against a double-precision evaluation of
// the model (the lightness cube root by its anchor table and series of the
// form's length), every type and layout, plus the worked values.
#include "model_kit.h"

using namespace modeltest;

namespace {

constexpr double M[3][3] = {{0.412453f, 0.35758f, 0.180423f}, {0.212671f, 0.71516f, 0.072169f}, {0.019334f, 0.119193f, 0.950227f}};
constexpr double Mi[3][3] = {{3.240479f, -1.53715f, -0.498535f}, {-0.969256f, 1.875991f, 0.041556f}, {0.055648f, -0.204043f, 1.057311f}};
// The chromaticity of the white that M produces: with X + 15Y + 3Z = 19.2167, 4X over it is
// 0.197839 and 9Y over it is 0.468342. Greys therefore get u and v near 0.
constexpr double kUn = 0.197839f, kVn = 0.468342f;

// The anchors: cube root and reciprocal of (i + 1) / s + 0.0001, each
// rounded to single precision and then to six decimals.
double sixDecimals(double v)
{
    // The outer float conversion matters: the result is the single-precision value nearest to the
    // six-decimal number, not the decimal itself.
    return double(float(std::round(double(float(v)) * 1e6) / 1e6));
}

// Cube root of yn by anchor i and the series through t^deg.
double seriesCbrt(double yn, int i, int deg)
{
    // Index 128 has no table entry and keeps c = r = 1, which expands the series around exactly 1.
    // Only fullIndex can return it.
    double c = 1, r = 1;
    if (i < 128) {
        // The last four anchors divide by 128 and the others by 127.998046875. Anchor 127 is thus
        // 128 / 128 + 0.0001 = 1.0001.
        const double x = (i + 1) / (i >= 124 ? 128.0 : 127.998046875) + 0.0001;
        c = sixDecimals(std::cbrt(x));
        r = sixDecimals(1 / x);
    }
    // t is the relative distance of yn from the anchor's cube, so the root is c times the cube
    // root of 1 + t. The cube is taken from the rounded c, not from x, which keeps the rounding of
    // c out of the result; r only approximates its reciprocal.
    const double t = r * (yn - c * c * c);
    // Binomial coefficients of (1 + t) to the power 1/3. They end at the eighth power, so deg must
    // not exceed 8.
    const double k[9] = {1, 1.0 / 3, -1.0 / 9, 5.0 / 81, -10.0 / 243, 22.0 / 729, -154.0 / 6561, 374.0 / 19683, -935.0 / 59049};
    double s = 0, p = 1;
    // p holds the j-th power of t when the term is added, since it is multiplied up only after the
    // body.
    for (int j = 0; j <= deg; ++j, p *= t)
        s += k[j] * p;
    return c * s;
}

// Plain L, u, v before any scaling to integer codes; codes8 and codes16 apply the offsets and
// scales.
struct LuvR {
    double l, u, v;
};

// Luv of R, G, B on full scale f; the table index by `index`.
LuvR luv(double r, double g, double b, double f, int deg, std::function<int(double yn, double y)> index)
{
    // X, Y, Z stay on the source's scale f. Only the lightness needs Y divided by f, because in
    // the u and v ratios the scale cancels.
    double xyz[3];
    for (int k = 0; k < 3; ++k)
        xyz[k] = M[k][0] * r + M[k][1] * g + M[k][2] * b;
    const double yn = xyz[1] / f;
    // The index function is called only above the threshold, so dark pixels never touch the anchor
    // table.
    const double l = yn > double(0.008856f) ? 116 * seriesCbrt(yn, index(yn, xyz[1]), deg) - 16 : double(903.3f) * yn;
    double d = xyz[0] + 15 * xyz[1] + 3 * xyz[2];
    // Black would divide 0 by 0. Any non-zero divisor serves, because L is 0 then and multiplies u
    // and v to 0.
    if (d == 0)
        d = 3;
    return {l, 13 * l * (4 * xyz[0] / d - kUn), 13 * l * (9 * xyz[1] / d - kVn)};
}

int scaledIndex(double yn, double)
{
    // The factor is 128 - 1/512, so yn = 1 truncates to 127 and still lands on a table anchor.
    return std::min(int(yn * 127.998046875), 127);
}
int fullIndex(double yn, double)
{
    // Here yn = 1 gives 128, which selects the unit anchor in seriesCbrt and makes the root of 1
    // exact.
    return std::min(int(yn * 128), 128);
}
int wideIndex(double, double y)
{
    // The index comes from the truncated 16-bit Y rather than from yn: 512 codes share an anchor,
    // and 65535 >> 9 = 127.
    return std::min(int(y) >> 9, 127);
}

// R, G, B (times `scale`) of a decoded L, u, v; L = 0 is black.
Real rgbOfLuv(double l, double u, double v, double scale)
{
    // The early return also avoids the division by 13 * l below, so u and v are ignored for L = 0.
    if (l == 0)
        return {0, 0, 0};
    // The limit is 903.3 * 0.008856, the L at which the forward model changes branch. Unlike the
    // Lab inverse, the linear segment is inverted here, so dark codes do not lift towards 1.
    const double y = l < double(7.999625f) ? l / 903.3 : std::pow((l + 16) / 116, 3);
    const double up = u / (13 * l) + kUn, vp = v / (13 * l) + kVn;
    // With Y known, X and Z follow from the two chromaticities. For u = v = 0 they come back as
    // the white's proportions, so L = 50 gives a grey of (66 / 116) cubed = 0.1842.
    const double xyz[3] = {9 * up * y / (4 * vp), y, y * (12 - 3 * up - 20 * vp) / (4 * vp)};
    Real o;
    for (int k = 0; k < 3; ++k)
        o[size_t(k)] = scale * (Mi[k][0] * xyz[0] + Mi[k][1] * xyz[1] + Mi[k][2] * xyz[2]);
    return o;
}

template <class T>
void run(const Member<T>& m)
{
    runMember(m);
    runChecks(m);
}

Real codes8(LuvR q)
{
    // The scales are 255 / 354 and 255 / 262, mapping u from -134..220 and v from -140..122 onto
    // the byte range. Neutral becomes 134 * 0.720339 = 96.5, code 97, and 140 * 0.9732825 = 136.3,
    // code 136.
    return {q.l * 2.55, (q.u + 134) * double(0.720339f), (q.v + 140) * double(0.9732825f)};
}
Real codes16(LuvR q)
{
    // The same ranges spread over 65535. Only v carries an extra 0.5 before the rounding mode
    // applies: neutral v is 35018.70 + 0.5 = 35019.20.
    return {q.l * double(655.35f), (q.u + 134) * double(185.12712f), (q.v + 140) * double(250.13359f) + 0.5};
}

TEST(ColorLuv, ForwardEveryType)
{
    auto f8 = [](bool bgr) {
        return [bgr](Tri<uint8_t> p, int, int) {
            if (bgr)
                std::swap(p[0], p[2]);
            return codes8(luv(p[0], p[1], p[2], 255, 4, scaledIndex));
        };
    };
    for (auto [name, f, l, bgr] : {std::tuple{"RGBToLUV_8u_C3R", (PackedFn<uint8_t>)zyliRGBToLUV_8u_C3R, Lay::C3, false},
                                   std::tuple{"BGRToLUV_8u_C3R", (PackedFn<uint8_t>)zyliBGRToLUV_8u_C3R, Lay::C3, true},
                                   std::tuple{"RGBToLUV_8u_AC4R", (PackedFn<uint8_t>)zyliRGBToLUV_8u_AC4R, Lay::AC4, false}}) {
        Member<uint8_t> m(name, l, l, packed<uint8_t>(f), nullptr, l == Lay::AC4 ? Fourth::Keep : Fourth::None);
        m.real = f8(bgr);
        m.rnd = Rnd::Nearest;
        m.hi = 255;
        run(m);
    }
    // 16-bit: whole groups of four truncate L; the rest rounds it, except
    // 16u AC4, whose remainder truncates every code.
    auto members16 = [](auto tag, std::string name, auto f, Lay l, bool ac4Trunc, double bias) {
        using T = decltype(tag);
        Member<T> m(name, l, l, packed<T>(f), nullptr, l == Lay::AC4 ? Fourth::Keep : Fourth::None);
        // The bias lifts signed sources to 0..65535 before the model runs, so -32768 is black for
        // 16s just as 0 is for 16u.
        m.real = [bias](Tri<T> p, int, int) { return codes16(luv(p[0] + bias, p[1] + bias, p[2] + bias, 65535, 6, wideIndex)); };
        m.rndAt = [ac4Trunc](int k, int x, int w) {
            // With w = 10 the remainder is 2, so pixels 0 to 7 belong to groups and 8 and 9 are
            // single. The expected rounding thus depends on the position in the row, not only on
            // the channel.
            const bool group = x < w - w % 4;
            if (k == 0)
                return group || ac4Trunc ? Rnd::Trunc : Rnd::Nearest;
            return !group && ac4Trunc ? Rnd::Trunc : Rnd::Nearest;
        };
        m.hi = 65535;
        m.bias = bias;
        return m;
    };
    run(members16(uint16_t{}, "RGBToLUV_16u_C3R", zyliRGBToLUV_16u_C3R, Lay::C3, false, 0));
    run(members16(uint16_t{}, "RGBToLUV_16u_AC4R", zyliRGBToLUV_16u_AC4R, Lay::AC4, true, 0));
    run(members16(int16_t{}, "RGBToLUV_16s_C3R", zyliRGBToLUV_16s_C3R, Lay::C3, false, 32768));
    run(members16(int16_t{}, "RGBToLUV_16s_AC4R", zyliRGBToLUV_16s_AC4R, Lay::AC4, false, 32768));
    // Float: sources within 0..1 (outside it the table is not used).
    for (auto [name, f, l, bgr] : {std::tuple{"RGBToLUV_32f_C3R", (PackedFn<float>)zyliRGBToLUV_32f_C3R, Lay::C3, false},
                                   std::tuple{"BGRToLUV_32f_C3R", (PackedFn<float>)zyliBGRToLUV_32f_C3R, Lay::C3, true},
                                   std::tuple{"RGBToLUV_32f_AC4R", (PackedFn<float>)zyliRGBToLUV_32f_AC4R, Lay::AC4, false}}) {
        Member<float> m(name, l, l, packed<float>(f), nullptr, l == Lay::AC4 ? Fourth::Keep : Fourth::None);
        const bool ac4 = l == Lay::AC4;
        m.real = [bgr, ac4](Tri<float> p, int, int) {
            if (bgr)
                std::swap(p[0], p[2]);
            // The AC4 form uses the index that can reach 128, the C3 forms the one that stops at
            // 127; both run the series to the eighth power.
            const LuvR q = luv(p[0], p[1], p[2], 1, 8, ac4 ? fullIndex : scaledIndex);
            return Real{q.l, q.u, q.v};
        };
        m.gen = [](std::mt19937& g) { return float(std::uniform_real_distribution<double>(0, 1)(g)); };
        m.tol = 1e-5;
        m.atol = 2e-4;
        run(m);
    }
}

// Luv codes of random colours, channel by channel, for the inverse.
template <class T>
std::function<T(std::mt19937&)> luvCodes(int ch, double full, double bias)
{
    // A colour is drawn on the call for channel 0 and its codes are kept in c for the next calls.
    // Calls must therefore run through the channels in order, ch per pixel. Starting from colours
    // rather than free codes keeps L, u and v consistent with each other.
    return [ch, full, bias, k = 0, c = Real{}](std::mt19937& g) mutable {
        const int j = k++ % ch;
        if (j == 0) {
            std::uniform_real_distribution<double> u(0, full);
            const double r = std::round(u(g)), gg = std::round(u(g)), b = std::round(u(g));
            const LuvR q = luv(r, gg, b, full, 8, scaledIndex);
            c = full == 1 ? Real{q.l, q.u, q.v} : full == 255 ? codes8(q) : codes16(q);
            // Integer codes are floored and held in 0..full before the bias is removed, so the
            // cast to T cannot overflow; 16s codes end up in -32768..32767. Float values pass
            // unchanged.
            if (full > 1)
                for (auto& v : c)
                    v = std::clamp(std::floor(v), 0.0, full) - bias;
        }
        // The fourth channel gets a fixed 7, as it has no Luv meaning.
        return j < 3 ? T(c[size_t(j)]) : T(7);
    };
}

TEST(ColorLuv, InverseEveryType)
{
    auto m8 = [](std::string name, PackedFn<uint8_t> f, Lay l, bool bgr, Rnd group) {
        Member<uint8_t> m(name, l, l, packed<uint8_t>(f), nullptr, l == Lay::AC4 ? Fourth::Keep : Fourth::None);
        m.real = [bgr](Tri<uint8_t> p, int, int) {
            // Undoes codes8: byte 0 stands for u = -134 and v = -140, byte 255 for 220 and 122.
            Real v = rgbOfLuv(p[0] * 100.0 / 255, p[1] * 354.0 / 255 - 134, p[2] * 262.0 / 255 - 140, 255);
            if (bgr)
                std::swap(v[0], v[2]);
            return v;
        };
        // The group length depends on the layout. A row of 13 pixels has 8 grouped and 5 single
        // ones in C3, but 12 grouped and 1 single in AC4.
        const int block = l == Lay::AC4 ? 4 : 8;
        m.rndAt = [block, group](int, int x, int w) { return x < w - w % block ? group : Rnd::HalfUp; };
        m.hi = 255;
        m.gen = luvCodes<uint8_t>(elemsOf(l), 255, 0);
        return m;
    };
    run(m8("LUVToRGB_8u_C3R", zyliLUVToRGB_8u_C3R, Lay::C3, false, Rnd::Nearest));
    run(m8("LUVToBGR_8u_C3R", zyliLUVToBGR_8u_C3R, Lay::C3, true, Rnd::Nearest));
    // Grouped AC4 pixels truncate where the C3 groups round to nearest; the single pixels round
    // half up in both layouts.
    run(m8("LUVToRGB_8u_AC4R", zyliLUVToRGB_8u_AC4R, Lay::AC4, false, Rnd::Trunc));
    auto m16 = [](auto tag, std::string name, auto f, Lay l, double bias) {
        using T = decltype(tag);
        Member<T> m(name, l, l, packed<T>(f), nullptr, l == Lay::AC4 ? Fourth::Keep : Fourth::None);
        m.real = [bias](Tri<T> p, int, int) {
            return rgbOfLuv((p[0] + bias) * 100.0 / 65535, (p[1] + bias) * 354.0 / 65535 - 134, (p[2] + bias) * 262.0 / 65535 - 140, 65535);
        };
        // Groups are four pixels long in both 16-bit layouts, unlike the 8-bit forms.
        m.rndAt = [](int, int x, int w) { return x < w - w % 4 ? Rnd::Trunc : Rnd::HalfUp; };
        m.hi = 65535;
        m.bias = bias;
        m.slack = 0.05;
        m.gen = luvCodes<T>(elemsOf(l), 65535, bias);
        return m;
    };
    run(m16(uint16_t{}, "LUVToRGB_16u_C3R", zyliLUVToRGB_16u_C3R, Lay::C3, 0));
    run(m16(uint16_t{}, "LUVToRGB_16u_AC4R", zyliLUVToRGB_16u_AC4R, Lay::AC4, 0));
    run(m16(int16_t{}, "LUVToRGB_16s_C3R", zyliLUVToRGB_16s_C3R, Lay::C3, 32768));
    run(m16(int16_t{}, "LUVToRGB_16s_AC4R", zyliLUVToRGB_16s_AC4R, Lay::AC4, 32768));
    // Float: the groups store as computed, the single pixels clamp to 0..1.
    for (auto [name, f, l, bgr, block] : {std::tuple{"LUVToRGB_32f_C3R", (PackedFn<float>)zyliLUVToRGB_32f_C3R, Lay::C3, false, 8},
                                          std::tuple{"LUVToBGR_32f_C3R", (PackedFn<float>)zyliLUVToBGR_32f_C3R, Lay::C3, true, 8},
                                          std::tuple{"LUVToRGB_32f_AC4R", (PackedFn<float>)zyliLUVToRGB_32f_AC4R, Lay::AC4, false, 1}}) {
        Member<float> m(name, l, l, packed<float>(f), nullptr, l == Lay::AC4 ? Fourth::Keep : Fourth::None);
        m.real = [bgr, block](Tri<float> p, int x, int w) {
            Real v = rgbOfLuv(p[0], p[1], p[2], 1);
            if (bgr)
                std::swap(v[0], v[2]);
            // Block 1 needs its own test: w % 1 is 0, so the position check alone would mark no
            // pixel as single and AC4 would not be clamped. With block 8 and w = 10, pixels 8 and
            // 9 are clamped.
            if (block == 1 || x >= w - w % block)
                for (auto& c : v)
                    c = std::clamp(c, 0.0, 1.0);
            return v;
        };
        m.gen = luvCodes<float>(elemsOf(l), 1, 0);
        m.tol = 2e-5;
        m.atol = 2e-5;
        run(m);
    }
}

TEST(ColorLuv, ByteStepsAsGiven)
{
    // The last argument is the number of elements per pixel: 3 for the C3 forms and 4 for AC4.
    checkByteSteps<uint8_t>("RGBToLUV_8u_C3R", zyliRGBToLUV_8u_C3R, 3);
    checkByteSteps<uint8_t>("BGRToLUV_8u_C3R", zyliBGRToLUV_8u_C3R, 3);
    checkByteSteps<uint8_t>("RGBToLUV_8u_AC4R", zyliRGBToLUV_8u_AC4R, 4);
    checkByteSteps<uint16_t>("RGBToLUV_16u_C3R", zyliRGBToLUV_16u_C3R, 3);
    checkByteSteps<uint16_t>("RGBToLUV_16u_AC4R", zyliRGBToLUV_16u_AC4R, 4);
    checkByteSteps<int16_t>("RGBToLUV_16s_C3R", zyliRGBToLUV_16s_C3R, 3);
    checkByteSteps<int16_t>("RGBToLUV_16s_AC4R", zyliRGBToLUV_16s_AC4R, 4);
    checkByteSteps<float>("RGBToLUV_32f_C3R", zyliRGBToLUV_32f_C3R, 3);
    checkByteSteps<float>("BGRToLUV_32f_C3R", zyliBGRToLUV_32f_C3R, 3);
    checkByteSteps<float>("RGBToLUV_32f_AC4R", zyliRGBToLUV_32f_AC4R, 4);
    checkByteSteps<uint8_t>("LUVToRGB_8u_C3R", zyliLUVToRGB_8u_C3R, 3);
    checkByteSteps<uint8_t>("LUVToBGR_8u_C3R", zyliLUVToBGR_8u_C3R, 3);
    checkByteSteps<uint8_t>("LUVToRGB_8u_AC4R", zyliLUVToRGB_8u_AC4R, 4);
    checkByteSteps<uint16_t>("LUVToRGB_16u_C3R", zyliLUVToRGB_16u_C3R, 3);
    checkByteSteps<uint16_t>("LUVToRGB_16u_AC4R", zyliLUVToRGB_16u_AC4R, 4);
    checkByteSteps<int16_t>("LUVToRGB_16s_C3R", zyliLUVToRGB_16s_C3R, 3);
    checkByteSteps<int16_t>("LUVToRGB_16s_AC4R", zyliLUVToRGB_16s_AC4R, 4);
    checkByteSteps<float>("LUVToRGB_32f_C3R", zyliLUVToRGB_32f_C3R, 3);
    checkByteSteps<float>("LUVToBGR_32f_C3R", zyliLUVToBGR_32f_C3R, 3);
    checkByteSteps<float>("LUVToRGB_32f_AC4R", zyliLUVToRGB_32f_AC4R, 4);
}

TEST(ColorLuv, WorkedValues)
{
    using T8 = Tri<uint8_t>;
    using T16 = Tri<uint16_t>;
    EXPECT_EQ(onePixel<uint8_t>(zyliRGBToLUV_8u_C3R, {0, 0, 0}), (T8{0, 97, 136}));
    EXPECT_EQ(onePixel<uint8_t>(zyliRGBToLUV_8u_C3R, {255, 255, 255}), (T8{255, 97, 136}));
    // Red has u = 175.0151, so its code is 309.0151 * 0.720339 = 222.6, rounded to 223.
    EXPECT_EQ(onePixel<uint8_t>(zyliRGBToLUV_8u_C3R, {255, 0, 0}), (T8{136, 223, 173}));
    EXPECT_EQ(onePixel<uint8_t>(zyliRGBToLUV_8u_C3R, {0, 255, 0}), (T8{224, 37, 241}));
    EXPECT_EQ(onePixel<uint8_t>(zyliRGBToLUV_8u_C3R, {0, 0, 255}), (T8{82, 90, 9}));
    EXPECT_EQ(onePixel<uint8_t>(zyliBGRToLUV_8u_C3R, {0, 0, 255}), (T8{136, 223, 173}));
    // A row of four is one group; a lone pixel is a remainder pixel.
    auto group16 = [](Tri<uint16_t> p) {
        // Four pixels of three 16-bit elements take 24 bytes, the step used for both rows.
        uint16_t s[12], d[12];
        for (int i = 0; i < 12; ++i)
            s[i] = p[size_t(i % 3)];
        EXPECT_EQ(zyliRGBToLUV_16u_C3R(s, 24, d, 24, {4, 1}), StatusOk);
        return T16{d[0], d[1], d[2]};
    };
    EXPECT_EQ(group16({0, 0, 0}), (T16{0, 24807, 35019}));
    // White falls just short of 65535 in L, and the group truncates it to 65534.
    EXPECT_EQ(group16({65535, 65535, 65535}), (T16{65534, 24807, 35019}));
    EXPECT_EQ(group16({65535, 0, 0}), (T16{34891, 57207, 44462}));
    EXPECT_EQ(group16({0, 65535, 0})[0], 57497);
    EXPECT_EQ(group16({0, 65535, 0})[1], 9427);
    EXPECT_EQ(group16({0, 65535, 0})[2], 61882);
    // The unsigned codes of black less 32768: 24807 becomes -7961 and 35019 becomes 2251.
    EXPECT_EQ(onePixel<int16_t>(zyliRGBToLUV_16s_C3R, {-32768, -32768, -32768}), (Tri<int16_t>{-32768, -7961, 2251}));
    const Tri<float> w = onePixel<float>(zyliRGBToLUV_32f_C3R, {1, 1, 1});
    EXPECT_NEAR(w[0], 100.0f, 1e-3f);
    EXPECT_LT(std::fabs(w[1]), 0.001f);
    EXPECT_LT(std::fabs(w[2]), 0.001f);
    EXPECT_EQ(onePixel<float>(zyliRGBToLUV_32f_C3R, {0, 0, 0}), (Tri<float>{0, 0, 0}));
    const Tri<float> red = onePixel<float>(zyliRGBToLUV_32f_C3R, {1, 0, 0});
    EXPECT_NEAR(red[0], 53.2406f, 1e-3f);
    EXPECT_NEAR(red[1], 175.0151f, 1e-3f);
    EXPECT_NEAR(red[2], 37.7523f, 1e-3f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Tri<float> n = onePixel<float>(zyliRGBToLUV_32f_C3R, {nan, 0, 0});
    // Red enters X, Y and Z, so one NaN component must reach all three outputs.
    EXPECT_TRUE(std::isnan(n[0]) && std::isnan(n[1]) && std::isnan(n[2]));
    // Inverse: a lone pixel, and a group of eight.
    EXPECT_EQ(onePixel<uint8_t>(zyliLUVToRGB_8u_C3R, {0, 97, 136}), (T8{0, 0, 0}));
    // With L = 0 the chroma codes have no effect, however far they are from neutral.
    EXPECT_EQ(onePixel<uint8_t>(zyliLUVToRGB_8u_C3R, {0, 200, 3}), (T8{0, 0, 0}));
    // Neutral codes are rounded, so they decode to u = 0.66 and v = -0.27 rather than 0. Green
    // then comes to 0.9973 * 255 = 254.3, while red and blue exceed 255 and are held there.
    EXPECT_EQ(onePixel<uint8_t>(zyliLUVToRGB_8u_C3R, {255, 97, 136}), (T8{255, 254, 255}));
    EXPECT_EQ(onePixel<uint8_t>(zyliLUVToRGB_8u_C3R, {136, 223, 173}), (T8{255, 0, 0}));
    EXPECT_EQ(onePixel<uint8_t>(zyliLUVToRGB_8u_C3R, {82, 90, 9}), (T8{0, 0, 255}));
    EXPECT_EQ(onePixel<uint8_t>(zyliLUVToRGB_8u_C3R, {224, 37, 241}), (T8{1, 255, 0}));
    // Code -32768 is L = 0 after the bias, so the output is black in signed form whatever the
    // other two codes are.
    EXPECT_EQ(onePixel<int16_t>(zyliLUVToRGB_16s_C3R, {-32768, 100, -100}), (Tri<int16_t>{-32768, -32768, -32768}));
    EXPECT_EQ(onePixel<uint16_t>(zyliLUVToRGB_16u_C3R, {0, 24807, 35019}), (T16{0, 0, 0}));
    EXPECT_EQ(onePixel<uint16_t>(zyliLUVToRGB_16u_C3R, {34891, 57207, 44462}), (T16{65534, 0, 0}));
    const Tri<float> gray = onePixel<float>(zyliLUVToRGB_32f_C3R, {50, 0, 0});
    EXPECT_NEAR(gray[0], 0.18419f, 1e-5f);
    EXPECT_NEAR(gray[2], 0.18419f, 1e-5f);
    EXPECT_EQ(onePixel<float>(zyliLUVToRGB_32f_C3R, {0, 0, 0}), (Tri<float>{0, 0, 0}));
    for (float c : onePixel<float>(zyliLUVToRGB_32f_C3R, {100, 0, 0}))
        EXPECT_NEAR(c, 1.0f, 1e-5f);
}

} // namespace
