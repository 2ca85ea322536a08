// Two-plane 4:2:0 super-sampling downscale: each plane must equal the
// one-channel super-sampling resize of that plane (luma over the even source
// lengths, U and V over the half-size planes), whole images and tilings
// alike; the sizing functions and the argument checks.
#include "image/supersample_kit.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// The spec starts 5 bytes into the byte vector, so the library gets a deliberately odd address and
// must not assume alignment. The pointer is recomputed from mem on each call and stays usable only
// as long as mem is neither resized nor destroyed.
struct Obj420 {
    std::vector<uint8_t> mem;
    ResizeYUV420Spec* spec() { return reinterpret_cast<ResizeYUV420Spec*>(mem.data() + 5); }
};

Obj420 make420(RoiSize src, RoiSize dst)
{
    int32_t size = 0, init = 0;
    // Mode 8 takes reductions and equal sizes; SizingAndChecks pins StatusBadSize for it when a
    // destination length exceeds the source.
    const StatusCode st = zyliResizeYUV420GetSize(src, dst, 8, 0, &size, &init);
    EXPECT_TRUE(st == StatusOk || st == StatusWarnSizeReduced) << st;
    EXPECT_EQ(init, 64);
    Obj420 o;
    // The 5 extra bytes make up for the shift in spec(). The 0xCD fill means init cannot rely on
    // zeroed memory.
    o.mem.assign(size_t(size) + 5, 0xCD);
    // ORing the four lengths leaves bit 0 set if at least one is odd: 9, 9, 4, 4 give 13, so init
    // must warn that it rounded a size down.
    const bool odd = (src.width | src.height | dst.width | dst.height) & 1;
    EXPECT_EQ(zyliResizeYUV420SuperInit(src, dst, o.spec()), odd ? StatusWarnSizeReduced : StatusOk);
    return o;
}

// One plane through the one-channel super-sampling export.
std::vector<uint8_t> superPlane(const std::vector<uint8_t>& p, int stride, RoiSize src, RoiSize dst)
{
    ss::Spec sp;
    ss::build(sp, src, dst);
    int32_t n = 0;
    EXPECT_EQ(zyliResizeGetBufferSize_8u(sp.get(), dst, 1, &n), StatusOk);
    std::vector<uint8_t> buf(static_cast<size_t>(n)), out(size_t(dst.width) * dst.height);
    // One call covers the whole plane, so the reference does not depend on tiling. Output rows are
    // packed at dst.width, while the source stride may be wider than src.width, which is how an
    // odd last luma column gets skipped.
    EXPECT_EQ(zyliResizeSuper_8u_C1R(p.data(), stride, out.data(), dst.width, {0, 0}, dst, sp.get(), buf.data()), StatusOk);
    return out;
}

struct Image420 {
    int W, H; // as given (odd allowed)
    std::vector<uint8_t> y, uv;
    // Bytes per chroma row, with an odd width rounded down to whole pairs: W = 9 gives 4 pairs, 8
    // bytes, while luma rows stay 9 bytes long.
    int uvStride() const { return 2 * (W / 2); }
};

Image420 random420(int W, int H, unsigned seed)
{
    std::mt19937 g(seed);
    // Luma keeps the odd column and row, chroma drops them: 9x9 gives 81 luma bytes and 8 * 4 = 32
    // chroma bytes.
    Image420 im{W, H, std::vector<uint8_t>(size_t(W) * H), std::vector<uint8_t>(size_t(2 * (W / 2)) * (H / 2))};
    for (auto& b : im.y)
        b = uint8_t(g());
    for (auto& b : im.uv)
        b = uint8_t(g());
    return im;
}

// Tiles of tw x th (even) over a destination of dW x dH, each with its own
// source pointers at the reported offset.
void run420(const Image420& s, RoiSize d, int tw, int th, std::vector<uint8_t>* outY, std::vector<uint8_t>* outUV)
{
    Obj420 o = make420({s.W, s.H}, d);
    const int dWe = d.width & ~1, dHe = d.height & ~1;
    // Luma rows keep the full, possibly odd, destination width, but chroma rows are dWe bytes. The
    // comparisons must index with these same strides. The 0x5A fill exposes bytes that no tile
    // wrote.
    outY->assign(size_t(d.width) * d.height, 0x5A);
    outUV->assign(size_t(dWe) * (dHe / 2), 0x5A);
    int32_t n = 0;
    // The sizing call warns when the tile exceeds the even destination, not the given one: a 4x6
    // tile on a 4x4 destination warns.
    EXPECT_EQ(zyliResizeYUV420GetBufferSize(o.spec(), {tw, th}, &n), (tw > dWe || th > dHe) ? StatusWarnSizeReduced : StatusOk);
    std::vector<uint8_t> buf(static_cast<size_t>(n));
    // The last tile of a row or column may overhang and is passed at full size, leaving the
    // clipping to the resize call. With dWe = 32 and tw = 6 the last tile starts at 30 and has 2
    // columns left.
    for (int y = 0; y < dHe; y += th)
        for (int x = 0; x < dWe; x += tw) {
            ImagePoint so{};
            ASSERT_EQ(zyliResizeYUV420GetSrcOffset(o.spec(), {x, y}, &so), StatusOk);
            // A chroma pair takes 2 bytes and spans 2 luma columns, so so.x and x serve unchanged
            // as byte offsets in the chroma rows; only the row number is halved. This holds
            // because tile origins and source offsets are even.
            const StatusCode st = zyliResizeYUV420Super_8u_P2R(
                s.y.data() + size_t(so.y) * s.W + so.x, s.W, s.uv.data() + size_t(so.y / 2) * s.uvStride() + so.x, s.uvStride(),
                outY->data() + size_t(y) * d.width + x, d.width, outUV->data() + size_t(y / 2) * dWe + x, dWe, {x, y}, {tw, th}, o.spec(), buf.data());
            // Overhanging the edge is no reason for a warning; a tile larger than the whole even
            // destination is.
            EXPECT_EQ(st, (tw > dWe || th > dHe) ? StatusWarnSizeReduced : StatusOk);
        }
}

struct Case {
    RoiSize src, dst;
};
// 2:1 both ways, 3:2 (1920 to 1280 in small), 8:3, 4:3 / 5:4, one-axis
// cases, equal sizes, ratios without a fixed kernel, odd lengths, and the
// block ratios again on wider rows.
const Case kCases[] = {
    {{32, 16}, {16, 8}},  {{48, 24}, {32, 16}}, {{64, 32}, {24, 12}}, {{40, 30}, {30, 24}}, {{40, 20}, {20, 20}},
    {{40, 20}, {40, 10}}, {{18, 14}, {18, 14}}, {{46, 26}, {14, 10}}, {{9, 9}, {4, 4}},     {{33, 21}, {12, 7}},
    {{80, 16}, {10, 4}},  {{176, 24}, {44, 6}},
    // 2:1, 3:1 and 3:2 both ways with chroma rows wide enough for the vector blocks
    {{140, 12}, {70, 6}}, {{222, 18}, {74, 6}}, {{198, 12}, {132, 8}},
};

TEST(ResizeYUV420Super, PlanesEqualOneChannelResizes)
{
    unsigned seed = 11;
    for (const Case& c : kCases) {
        const Image420 s = random420(c.src.width, c.src.height, seed++);
        // Lengths are rounded down to even before halving, which keeps one ratio for luma and
        // chroma: 33x21 to 12x7 becomes 32x20 to 12x6 for luma and 16x10 to 6x3 for chroma.
        const RoiSize se{c.src.width & ~1, c.src.height & ~1}, de{c.dst.width & ~1, c.dst.height & ~1};
        const RoiSize sc{se.width / 2, se.height / 2}, dc{de.width / 2, de.height / 2};
        const std::string what = std::to_string(c.src.width) + "x" + std::to_string(c.src.height) + " to " + std::to_string(c.dst.width) + "x" + std::to_string(c.dst.height);

        // References: luma over the even lengths, U and V as planes of their own.
        const auto wantY = superPlane(s.y, s.W, se, de);
        std::vector<uint8_t> u(size_t(sc.width) * sc.height), v(u.size());
        for (int r = 0; r < sc.height; ++r)
            for (int q = 0; q < sc.width; ++q) {
                // Splits the interleaved pairs, U at byte 2q and V at 2q + 1, since the reference
                // resize takes one channel.
                u[size_t(r) * sc.width + q] = s.uv[size_t(r) * s.uvStride() + 2 * q];
                v[size_t(r) * sc.width + q] = s.uv[size_t(r) * s.uvStride() + 2 * q + 1];
            }
        const auto wantU = superPlane(u, sc.width, sc, dc), wantV = superPlane(v, sc.width, sc, dc);

        // The whole image first, then two small tilings; 4x6 and 6x2 tiles are 3 and 1 chroma rows
        // high.
        for (const RoiSize t : {de, RoiSize{4, 6}, RoiSize{6, 2}}) {
            std::vector<uint8_t> gy, guv;
            run420(s, c.dst, t.width, t.height, &gy, &guv);
            // Mismatches are counted over both planes, so a broken kernel gives one failure per
            // tiling instead of one per byte.
            int bad = 0;
            for (int r = 0; r < de.height; ++r)
                for (int x = 0; x < de.width; ++x)
                    bad += gy[size_t(r) * c.dst.width + x] != wantY[size_t(r) * de.width + x];
            for (int r = 0; r < dc.height; ++r)
                for (int q = 0; q < dc.width; ++q) {
                    bad += guv[size_t(r) * de.width + 2 * q] != wantU[size_t(r) * dc.width + q];
                    bad += guv[size_t(r) * de.width + 2 * q + 1] != wantV[size_t(r) * dc.width + q];
                }
            EXPECT_EQ(bad, 0) << what << " tile " << t.width << "x" << t.height;
            // An odd destination's last column and row are not written.
            if (c.dst.width & 1) {
                EXPECT_EQ(gy[size_t(c.dst.width) - 1], 0x5A) << what;
            }
        }
    }
}

TEST(ResizeYUV420Super, ChromaSitsOnLumaGrid)
{
    // A vertical edge at luma column 12 (chroma pair 6) of a 48-wide image
    // reduced 3:1 falls at destination luma column 4 and chroma pair 2 in
    // both planes: the planes stay aligned.
    Image420 s{48, 12, std::vector<uint8_t>(48 * 12), std::vector<uint8_t>(48 * 6)};
    for (int r = 0; r < 12; ++r)
        for (int x = 0; x < 48; ++x)
            s.y[size_t(r) * 48 + x] = x < 12 ? 0 : 240;
    for (int r = 0; r < 6; ++r)
        for (int q = 0; q < 24; ++q)
            s.uv[size_t(r) * 48 + 2 * q] = s.uv[size_t(r) * 48 + 2 * q + 1] = q < 6 ? 16 : 200;
    std::vector<uint8_t> y, uv;
    run420(s, {16, 4}, 16, 4, &y, &uv);
    // The edge falls between averaging blocks: column 3 averages source columns 9 to 11, all 0,
    // and column 4 averages 12 to 14, all 240. No blended value may appear.
    for (int x = 0; x < 16; ++x)
        EXPECT_EQ(y[x], x < 4 ? 0 : 240) << x;
    for (int q = 0; q < 8; ++q)
        EXPECT_EQ(uv[2 * q], q < 2 ? 16 : 200) << q;
}

TEST(ResizeYUV420, SizingAndChecks)
{
    int32_t s = 0, i = 0;
    EXPECT_EQ(zyliResizeYUV420GetSize({8, 8}, {16, 16}, 16, 0, &s, &i), StatusOk);
    EXPECT_EQ(s, 2960);
    EXPECT_EQ(i, 320);
    const struct {
        RoiSize src, dst;
        int interp;
        uint32_t aa;
        StatusCode want;
    } rows[] = {
        {{8, 8}, {1, 1}, 8, 0, StatusBadSize},           {{8, 8}, {0, 4}, 8, 0, StatusWarnNoOperation},
        {{8, 8}, {4, 4}, 2, 0, StatusBadMode},           {{8, 8}, {4, 4}, 4, 0, StatusBadInterpolation},
        {{8, 8}, {10, 4}, 8, 0, StatusBadSize},          {{8, 8}, {4, 4}, 8, 1, StatusWarnAntialiasIgnored},
        {{9, 8}, {4, 4}, 8, 1, StatusWarnSizeReduced},   {{8, 8}, {4, 4}, 16, 1, StatusBadMode},
        {{6, 8}, {4, 4}, 16, 0, StatusBadSize},
    };
    // Some rows also pin which status wins: a 9-wide source with antialiasing requested reports
    // the reduced size, not the ignored antialiasing.
    for (const auto& r : rows)
        EXPECT_EQ(zyliResizeYUV420GetSize(r.src, r.dst, r.interp, r.aa, &s, &i), r.want) << r.interp;
    // The destination is empty too, so the null check has to come before the no-operation result.
    EXPECT_EQ(zyliResizeYUV420GetSize({8, 8}, {0, 4}, 8, 0, nullptr, &i), StatusNullPointer);

    // The spec pointer refers to a 4-byte integer here, so the enlargement must be refused before
    // anything is written through it.
    EXPECT_EQ(zyliResizeYUV420SuperInit({8, 8}, {10, 8}, reinterpret_cast<ResizeYUV420Spec*>(&s)), StatusBadSize);
    Obj420 o = make420({640, 480}, {480, 360});
    ImagePoint p{};
    // The ratio is 4:3 on both axes, so x = 30 maps to 40 and y = 6 to 8.
    EXPECT_EQ(zyliResizeYUV420GetSrcOffset(o.spec(), {30, 6}, &p), StatusOk);
    EXPECT_EQ(p.x, 40);
    EXPECT_EQ(p.y, 8);
    EXPECT_EQ(zyliResizeYUV420GetSrcOffset(o.spec(), {3, 0}, &p), -227);
    EXPECT_EQ(zyliResizeYUV420GetSrcOffset(o.spec(), {480, 0}, &p), StatusOutOfRange);
    RoiSize rs{};
    EXPECT_EQ(zyliResizeYUV420GetSrcRoi(o.spec(), {0, 0}, {480, 360}, &p, &rs), StatusOk);
    EXPECT_EQ((std::vector<int>{p.x, p.y, rs.width, rs.height}), (std::vector<int>{0, 0, 640, 480}));
    // Columns 6 to 11 cover source columns 8 to 15. Four rows need 4 * 4 / 3 = 5.33 source rows,
    // reported as 6.
    EXPECT_EQ(zyliResizeYUV420GetSrcRoi(o.spec(), {6, 0}, {6, 4}, &p, &rs), StatusOk);
    EXPECT_EQ((std::vector<int>{p.x, rs.width, rs.height}), (std::vector<int>{8, 8, 6}));
    // Starting from 9 shows that the call really stores the zeros.
    ResizeBorderSize b{9, 9, 9, 9};
    EXPECT_EQ(zyliResizeYUV420GetBorderSize(o.spec(), &b), StatusOk);
    EXPECT_EQ(b.left + b.top + b.right + b.bottom, 0);
    EXPECT_EQ(zyliResizeYUV420GetBufferSize(o.spec(), {1, 4}, &s), StatusBadSize);
    EXPECT_EQ(zyliResizeYUV420GetBufferSize(o.spec(), {500, 4}, &s), StatusWarnSizeReduced);

    std::vector<uint8_t> img(640 * 480, 1), out(480 * 360, 0x5A), buf(1 << 16);
    std::vector<uint8_t> junk(512, 0);
    auto call = [&](ImagePoint off, RoiSize t, ResizeYUV420Spec* sp, const uint8_t* src = nullptr) {
        // Both planes share one source and one destination buffer, which is fine because each call
        // made through this lambda is expected to be refused.
        return zyliResizeYUV420Super_8u_P2R(src ? src : img.data(), 640, img.data(), 640, out.data(), 480, out.data(), 480, off, t, sp, buf.data());
    };
    // The three null-spec calls fix the order of checks: empty tile, then tile too small, then
    // null pointer.
    EXPECT_EQ(call({0, 0}, {0, 4}, nullptr), StatusWarnNoOperation);
    EXPECT_EQ(call({0, 0}, {4, 1}, nullptr), StatusBadSize);
    EXPECT_EQ(call({0, 0}, {4, 4}, nullptr), StatusNullPointer);
    EXPECT_EQ(call({0, 0}, {4, 4}, reinterpret_cast<ResizeYUV420Spec*>(junk.data())), StatusBadContext);
    EXPECT_EQ(call({0, 360}, {4, 4}, o.spec()), StatusOutOfRange);
    EXPECT_EQ(call({2, 1}, {4, 4}, o.spec()), -227);
    // None of the refused calls may have touched the destination.
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint8_t v) { return v == 0x5A; }));
}

} // namespace
