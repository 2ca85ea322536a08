// The 8-pixel Lab and Luv kernels against the per-pixel forms, bit for bit:
// every byte triple for the 8-bit forms, and float and 16-bit pixels that
// reach every select (thresholds, clamps, table ends, guards, zeros, NaN,
// infinities).
#include "zylcolor.h"

#include "color/model/luv_inverse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

namespace {

using Conv8 = StatusCode (*)(const uint8_t*, int32_t, uint8_t*, int32_t, RoiSize);
using Conv32 = StatusCode (*)(const float*, int32_t, float*, int32_t, RoiSize);

// Every (c0, c1, c2) once, in pixels of ch bytes with a varied fourth byte.
std::vector<uint8_t> everyTriple(int ch)
{
    std::vector<uint8_t> v(size_t(ch) << 24);
    for (uint32_t k = 0; k < (1u << 24); ++k) {
        uint8_t* p = &v[size_t(ch) * k];
        p[0] = uint8_t(k >> 16), p[1] = uint8_t(k >> 8), p[2] = uint8_t(k);
        if (ch == 4)
            p[3] = uint8_t(k * 37 + 11);
    }
    return v;
}

template <class T>
void expectSame(const std::vector<T>& src, const std::vector<T>& got, const std::vector<T>& want, int ch)
{
    for (size_t k = 0; k < src.size(); k += size_t(ch))
        if (std::memcmp(&got[k], &want[k], sizeof(T) * size_t(ch)) != 0) {
            ADD_FAILURE() << std::hexfloat << "pixel " << k / size_t(ch) << " (" << +src[k] << "," << +src[k + 1] << "," << +src[k + 2]
                          << "): " << +got[k] << "," << +got[k + 1] << "," << +got[k + 2] << " vs " << +want[k] << "," << +want[k + 1]
                          << "," << +want[k + 2];
            return;
        }
}

// Rows of whole 8-pixel blocks (4096 wide) against rows of 4 (the per-pixel
// form only); then in place, 4095 wide (7 pixels of every row per pixel).
void blocksMatch8(const char* name, Conv8 f, int ch)
{
    SCOPED_TRACE(name);
    const std::vector<uint8_t> src = everyTriple(ch);
    std::vector<uint8_t> wide(src.size(), 0xa5), narrow(src.size(), 0xa5);
    ASSERT_EQ(f(src.data(), 4096 * ch, wide.data(), 4096 * ch, {4096, 4096}), StatusOk);
    ASSERT_EQ(f(src.data(), 4 * ch, narrow.data(), 4 * ch, {4, 1 << 22}), StatusOk);
    expectSame(src, wide, narrow, ch);
    std::vector<uint8_t> inPlace = src;
    ASSERT_EQ(f(inPlace.data(), 4096 * ch, inPlace.data(), 4096 * ch, {4095, 4096}), StatusOk);
    for (size_t k = 0; k < src.size(); k += size_t(ch)) {
        const uint8_t* want = (k / size_t(ch)) % 4096 != 4095 ? &wide[k] : &src[k];
        if (std::memcmp(&inPlace[k], want, 3) != 0) { // (a kept fourth byte differs by design)
            ADD_FAILURE() << "in place, pixel " << k / size_t(ch);
            return;
        }
    }
}

TEST(ColorLabLuvBlocks, EightBitForwardMatchesPerPixelForEveryTriple)
{
    blocksMatch8("RGBToLab_8u_C3R", zyliRGBToLab_8u_C3R, 3);
    blocksMatch8("BGRToLab_8u_C3R", zyliBGRToLab_8u_C3R, 3);
    blocksMatch8("RGBToLUV_8u_C3R", zyliRGBToLUV_8u_C3R, 3);
    blocksMatch8("BGRToLUV_8u_C3R", zyliBGRToLUV_8u_C3R, 3);
    blocksMatch8("RGBToLUV_8u_AC4R", zyliRGBToLUV_8u_AC4R, 4);
}

TEST(ColorLabLuvBlocks, EightBitLabInverseMatchesPerPixelForEveryTriple)
{
    blocksMatch8("LabToRGB_8u_C3R", zyliLabToRGB_8u_C3R, 3);
    blocksMatch8("LabToBGR_8u_C3R", zyliLabToBGR_8u_C3R, 3);
}

// The Luv inverse rounds whole groups of pixels its own way, and every group
// of a wide row now goes through the kernel: compare it with the group form.
template <class T, class Group>
std::vector<T> groupForm(const std::vector<T>& src, int ch, bool bgr, const Group& group)
{
    std::vector<T> out(src.size());
    for (size_t k = 0; k < src.size(); k += size_t(ch)) {
        const cc::Px<float> o = group(cc::Px<float>{float(src[k]), float(src[k + 1]), float(src[k + 2]), 0});
        out[k] = T(bgr ? o.c2 : o.c0), out[k + 1] = T(o.c1), out[k + 2] = T(bgr ? o.c0 : o.c2);
        if (ch == 4)
            out[k + 3] = src[k + 3];
    }
    return out;
}

TEST(ColorLabLuvBlocks, EightBitLuvInverseMatchesGroupFormForEveryTriple)
{
    struct Case {
        const char* name;
        Conv8 f;
        int ch;
        bool bgr;
    };
    for (const Case& c : {Case{"LUVToRGB_8u_C3R", zyliLUVToRGB_8u_C3R, 3, false}, Case{"LUVToBGR_8u_C3R", zyliLUVToBGR_8u_C3R, 3, true},
                          Case{"LUVToRGB_8u_AC4R", zyliLUVToRGB_8u_AC4R, 4, false}}) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> src = everyTriple(c.ch);
        std::vector<uint8_t> wide(src);
        ASSERT_EQ(c.f(src.data(), 4096 * c.ch, wide.data(), 4096 * c.ch, {4096, 4096}), StatusOk);
        const std::vector<uint8_t> want = c.ch == 4 ? groupForm(src, 4, false, cc::FromLuv8Group<true>{})
                                                    : groupForm(src, 3, c.bgr, cc::FromLuv8Group<false>{});
        expectSame(src, wide, want, c.ch);
    }
}

// Float pixels from a pool of edge values and random values in 0..hi (with
// negatives and values beyond hi), channels sometimes tied.
std::vector<float> floatSweep(int ch, size_t n, const std::vector<float>& edges, float lo, float hi)
{
    std::mt19937 rng(78);
    std::uniform_real_distribution<float> u(lo, hi);
    std::uniform_int_distribution<int> pick(0, 5);
    std::uniform_int_distribution<size_t> edge(0, edges.size() - 1);
    std::vector<float> v(size_t(ch) * n);
    for (size_t k = 0; k < n; ++k) {
        float c[3];
        for (float& e : c)
            e = pick(rng) == 0 ? edges[edge(rng)] : u(rng);
        if (pick(rng) == 0)
            c[2] = c[1] = c[0];
        float* p = &v[size_t(ch) * k];
        p[0] = c[0], p[1] = c[1], p[2] = c[2];
        if (ch == 4)
            p[3] = float(k);
    }
    return v;
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN(), kInf = std::numeric_limits<float>::infinity();

// RGB edges: black, white, signed zeros, the values whose Y (or X, Z) sits
// at the cube-root threshold, the table's last anchor and beyond it, far
// outside 0..1, NaN and infinities.
const std::vector<float> kRgbEdges = {0.0f, -0.0f, 1.0f, 0.008856f, 0.0088561f, 0.0088559f, 0.008856f / 0.950456f, 0.008856f * 1.0887539f,
                                      0.99999f, 1.0000001f, 1.0001f, 1.01f, -0.01f, -1.0f, 5.0f, 1e20f, -1e20f, 1e-30f, kNaN, kInf, -kInf};
// Lab and Luv edges: L near 0, 9e-5, the black slope's end, 100; chroma 0
// and large; NaN and infinities.
const std::vector<float> kLuvEdges = {0.0f, -0.0f, 9.0e-5f, 8.9e-5f, 9.1e-5f, 7.999625f, 7.9996245f, 7.9996255f, 100.0f, -100.0f, 1e-30f,
                                      1e30f, -1e30f, kNaN, kInf, -kInf};

void blocksMatch32f(const char* name, Conv32 f, int ch, const std::vector<float>& src)
{
    SCOPED_TRACE(name);
    constexpr int kW = 4096;
    const int h = int(src.size() / size_t(ch * kW));
    std::vector<float> wide(src.size(), -7.0f), narrow(src.size(), -7.0f);
    ASSERT_EQ(f(src.data(), 4 * kW * ch, wide.data(), 4 * kW * ch, {kW, h}), StatusOk);
    ASSERT_EQ(f(src.data(), 16 * ch, narrow.data(), 16 * ch, {4, kW * h / 4}), StatusOk);
    expectSame(src, wide, narrow, ch);
}

TEST(ColorLabLuvBlocks, FloatForwardMatchesPerPixel)
{
    const size_t n = size_t(4096) * 64;
    const std::vector<float> rgb3 = floatSweep(3, n, kRgbEdges, -0.05f, 1.05f), rgb4 = floatSweep(4, n, kRgbEdges, -0.05f, 1.05f);
    blocksMatch32f("RGBToLab_32f_C3R", zyliRGBToLab_32f_C3R, 3, rgb3);
    blocksMatch32f("BGRToLab_32f_C3R", zyliBGRToLab_32f_C3R, 3, rgb3);
    blocksMatch32f("RGBToLUV_32f_C3R", zyliRGBToLUV_32f_C3R, 3, rgb3);
    blocksMatch32f("BGRToLUV_32f_C3R", zyliBGRToLUV_32f_C3R, 3, rgb3);
    blocksMatch32f("RGBToLUV_32f_AC4R", zyliRGBToLUV_32f_AC4R, 4, rgb4);
}

TEST(ColorLabLuvBlocks, FloatLabInverseMatchesPerPixel)
{
    const std::vector<float> lab = floatSweep(3, size_t(4096) * 64, kLuvEdges, -130.0f, 130.0f);
    blocksMatch32f("LabToRGB_32f_C3R", zyliLabToRGB_32f_C3R, 3, lab);
    blocksMatch32f("LabToBGR_32f_C3R", zyliLabToBGR_32f_C3R, 3, lab);
}

TEST(ColorLabLuvBlocks, FloatLuvInverseMatchesPerPixelForms)
{
    // u and v around the values that make v' vanish (v = -v'n 13 L) as well.
    std::vector<float> luv = floatSweep(3, size_t(4096) * 64, kLuvEdges, -130.0f, 130.0f);
    std::mt19937 rng(81);
    std::uniform_real_distribution<float> l(0.0f, 100.0f);
    for (size_t k = 0; k < luv.size(); k += 30) {
        luv[k] = l(rng);
        luv[k + 2] = -cc::kVn * 13.0f * luv[k] * (1.0f + float(int(k % 7) - 3) * 1e-6f);
    }
    std::vector<float> luv4(luv.size() / 3 * 4);
    for (size_t k = 0; k < luv.size() / 3; ++k)
        for (int c = 0; c < 4; ++c)
            luv4[4 * k + size_t(c)] = c < 3 ? luv[3 * k + size_t(c)] : float(k);
    blocksMatch32f("LUVToRGB_32f_AC4R", zyliLUVToRGB_32f_AC4R, 4, luv4);
    for (const bool bgr : {false, true}) {
        SCOPED_TRACE(bgr ? "LUVToBGR_32f_C3R" : "LUVToRGB_32f_C3R");
        std::vector<float> wide(luv.size(), -7.0f);
        ASSERT_EQ((bgr ? zyliLUVToBGR_32f_C3R : zyliLUVToRGB_32f_C3R)(luv.data(), 4 * 4096 * 3, wide.data(), 4 * 4096 * 3,
                                                                    {4096, int(luv.size() / (3 * 4096))}),
                  StatusOk);
        expectSame(luv, wide, groupForm(luv, 3, bgr, cc::FromLuv32fGroup{}), 3);
    }
}

// 16-bit codes (as unsigned values; the signed forms take them less 32768)
// from edge values and random values, channels sometimes tied; `fix` may
// then adjust a pixel.
template <class Fix>
std::vector<uint16_t> codeSweep(int ch, size_t n, const std::vector<uint16_t>& edges, const Fix& fix)
{
    std::mt19937 rng(80);
    std::uniform_int_distribution<int> u(0, 65535), pick(0, 5);
    std::uniform_int_distribution<size_t> edge(0, edges.size() - 1);
    std::vector<uint16_t> v(size_t(ch) * n);
    for (size_t k = 0; k < n; ++k) {
        uint16_t* p = &v[size_t(ch) * k];
        for (int c = 0; c < 3; ++c)
            p[c] = pick(rng) == 0 ? edges[edge(rng)] : uint16_t(u(rng));
        if (pick(rng) == 0)
            p[2] = p[1] = p[0];
        if (ch == 4)
            p[3] = uint16_t(k * 37 + 11);
        fix(p, rng);
    }
    return v;
}

template <class T>
std::vector<T> asType(const std::vector<uint16_t>& codes)
{
    std::vector<T> v(codes.size());
    for (size_t k = 0; k < v.size(); ++k)
        v[k] = T(std::is_signed_v<T> ? int(codes[k]) - 32768 : int(codes[k]));
    return v;
}

template <class TS, class TD>
using ConvT = StatusCode (*)(const TS*, int32_t, TD*, int32_t, RoiSize);

// Rows of 4096 pixels (whole 8-pixel blocks) against rows of 4 (the
// per-pixel forms only, as whole groups); then rows of 4095, whose last 7
// pixels go through the per-pixel forms (3 of them as the rest of a row)
// and must equal those 7 pixels converted alone, the pixel after them
// untouched; then, for one element type, in place.
template <class TS, class TD>
void blocksMatch(const char* name, ConvT<TS, TD> f, int chS, int chD, const std::vector<TS>& src)
{
    SCOPED_TRACE(name);
    constexpr int kW = 4096;
    const int h = int(src.size() / size_t(chS * kW));
    const int32_t ss = int32_t(sizeof(TS)) * chS, ds = int32_t(sizeof(TD)) * chD;
    const size_t nd = size_t(kW) * size_t(h) * size_t(chD);
    const TD fill = TD(0x5a5a);
    auto pixelsDiffer = [&](const std::vector<TD>& got, const std::vector<TD>& want, size_t px) {
        if (std::memcmp(&got[px * size_t(chD)], &want[px * size_t(chD)], sizeof(TD) * size_t(chD)) == 0)
            return false;
        const TS* s = &src[px * size_t(chS)];
        const TD* g = &got[px * size_t(chD)];
        const TD* w = &want[px * size_t(chD)];
        ADD_FAILURE() << "pixel " << px << " (" << +s[0] << "," << +s[1] << "," << +s[2] << "): " << +g[0] << "," << +g[1] << "," << +g[2]
                      << " vs " << +w[0] << "," << +w[1] << "," << +w[2];
        return true;
    };
    std::vector<TD> wide(nd, fill), narrow(nd, fill);
    ASSERT_EQ(f(src.data(), kW * ss, wide.data(), kW * ds, {kW, h}), StatusOk);
    ASSERT_EQ(f(src.data(), 4 * ss, narrow.data(), 4 * ds, {4, kW * h / 4}), StatusOk);
    for (size_t px = 0; px < size_t(kW) * size_t(h); ++px)
        if (pixelsDiffer(wide, narrow, px))
            return;
    std::vector<TD> odd(nd, fill), rest(nd, fill);
    ASSERT_EQ(f(src.data(), kW * ss, odd.data(), kW * ds, {kW - 1, h}), StatusOk);
    ASSERT_EQ(f(src.data() + 4088 * chS, kW * ss, rest.data() + 4088 * chD, kW * ds, {7, h}), StatusOk);
    for (size_t px = 0; px < size_t(kW) * size_t(h); ++px) {
        const size_t x = px % kW;
        if (x == kW - 1) {
            for (int c = 0; c < chD; ++c)
                if (odd[px * size_t(chD) + size_t(c)] != fill) {
                    ADD_FAILURE() << "pixel " << px << " written past the row";
                    return;
                }
        } else if (pixelsDiffer(odd, x < 4088 ? wide : rest, px)) {
            return;
        }
    }
    if constexpr (std::is_same_v<TS, TD>) {
        std::vector<TD> inPlace = src;
        ASSERT_EQ(f(inPlace.data(), kW * ss, inPlace.data(), kW * ds, {kW, h}), StatusOk);
        for (size_t k = 0; k < nd; k += size_t(chD)) {
            const bool same = std::memcmp(&inPlace[k], &wide[k], 3 * sizeof(TD)) == 0 && (chD == 3 || inPlace[k + 3] == src[k + 3]);
            if (!same) {
                ADD_FAILURE() << "in place, pixel " << k / size_t(chD);
                return;
            }
        }
    }
}

TEST(ColorLabLuvBlocks, SixteenBitLabMatchesPerPixel)
{
    // Every byte triple in; the 16-bit codes back, L, a and b over their
    // whole range with black and both ends.
    const std::vector<uint8_t> bytes = everyTriple(3);
    blocksMatch<uint8_t, uint16_t>("BGRToLab_8u16u_C3R", zyliBGRToLab_8u16u_C3R, 3, 3, bytes);
    const std::vector<uint16_t> lab = codeSweep(3, size_t(4096) * 256, {0, 1, 32767, 32768, 65534, 65535}, [](uint16_t*, std::mt19937&) {});
    blocksMatch<uint16_t, uint8_t>("LabToBGR_16u8u_C3R", zyliLabToBGR_16u8u_C3R, 3, 3, lab);
}

// The unsigned and the signed form of one layout on the same codes.
void bothTypes(int ch, const std::vector<uint16_t>& codes, const char* nameU, ConvT<uint16_t, uint16_t> fu, const char* nameS,
               ConvT<int16_t, int16_t> fs)
{
    blocksMatch<uint16_t, uint16_t>(nameU, fu, ch, ch, codes);
    blocksMatch<int16_t, int16_t>(nameS, fs, ch, ch, asType<int16_t>(codes));
}

TEST(ColorLabLuvBlocks, SixteenBitLuvForwardMatchesPerPixel)
{
    // Sources about the lightness threshold (Y 580.378) and the table's
    // index steps (Y a multiple of 512), black and white.
    const std::vector<uint16_t> edges = {0, 1, 2, 511, 512, 513, 579, 580, 581, 582, 1023, 1024, 32767, 32768, 65023, 65024, 65534, 65535};
    auto none = [](uint16_t*, std::mt19937&) {};
    const size_t n = size_t(4096) * 64;
    bothTypes(3, codeSweep(3, n, edges, none), "RGBToLUV_16u_C3R", zyliRGBToLUV_16u_C3R, "RGBToLUV_16s_C3R", zyliRGBToLUV_16s_C3R);
    bothTypes(4, codeSweep(4, n, edges, none), "RGBToLUV_16u_AC4R", zyliRGBToLUV_16u_AC4R, "RGBToLUV_16s_AC4R", zyliRGBToLUV_16s_AC4R);
}

TEST(ColorLabLuvBlocks, SixteenBitLuvInverseMatchesPerPixel)
{
    // L codes 0 (raised), 1 and the black slope's end; u and v codes at both
    // ends; and every tenth pixel a v code about the one that makes v'
    // vanish for its L.
    const std::vector<uint16_t> edges = {0, 1, 2, 5243, 5242, 5244, 32768, 65534, 65535};
    auto nearZeroVp = [](uint16_t* p, std::mt19937& rng) {
        if (rng() % 10 != 0)
            return;
        p[0] = uint16_t(1 + rng() % 15000);
        const double l = p[0] * 0.0015259022;
        const double vc = (-13.0 * l * double(cc::kVn) + 140.0) / 0.0039978637;
        p[2] = uint16_t(std::lround(vc) + int(rng() % 7) - 3);
    };
    const size_t n = size_t(4096) * 64;
    bothTypes(3, codeSweep(3, n, edges, nearZeroVp), "LUVToRGB_16u_C3R", zyliLUVToRGB_16u_C3R, "LUVToRGB_16s_C3R", zyliLUVToRGB_16s_C3R);
    bothTypes(4, codeSweep(4, n, edges, nearZeroVp), "LUVToRGB_16u_AC4R", zyliLUVToRGB_16u_AC4R, "LUVToRGB_16s_AC4R", zyliLUVToRGB_16s_AC4R);
}

} // namespace
