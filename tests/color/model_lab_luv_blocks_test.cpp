// The 8-pixel Lab and Luv kernels against the per-pixel forms, bit for bit:
// every byte triple for the 8-bit forms, and float pixels that reach every
// select (thresholds, clamps, table ends, guards, zeros, NaN, infinities).
#include "zylcolor.h"

#include "color/model/luv_inverse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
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

} // namespace
