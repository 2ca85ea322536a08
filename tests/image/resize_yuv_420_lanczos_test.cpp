// Two-plane 4:2:0 Lanczos resize: each plane must equal the one-channel
// Lanczos resize (float tables) of that plane, luma over the even source
// lengths and U, V over the half-size planes, for whole images and tilings,
// with replicated edges and with the pixels around the source in memory;
// the Init and compute checks.
#include "image/resize_kit.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Owns the memory of one 4:2:0 resize object and the scratch buffer its Init takes. The object's
// address is worked out from the vector at each call, so it stays right when an Obj420 is copied
// or moved; a pointer kept from an earlier spec() call would not.
struct Obj420 {
    std::vector<uint8_t> mem, init;
    // The object starts three bytes into the vector, normally an address that is not a multiple of
    // four, so the calls are tried on an unaligned object. makeLanczos allocates three bytes more
    // to make room for it.
    ResizeYUV420Spec* spec() { return reinterpret_cast<ResizeYUV420Spec*>(mem.data() + 3); }
};

// Sizes both buffers from GetSize, fills them with 0xCD so that Init cannot lean on zeroed memory,
// and expects the reduced-size warning from Init exactly when a length is odd.
Obj420 makeLanczos(RoiSize src, RoiSize dst, uint32_t lobes)
{
    int32_t size = 0, init = 0;
    const StatusCode st = zyliResizeYUV420GetSize(src, dst, 16, 0, &size, &init);
    EXPECT_TRUE(st == StatusOk || st == StatusWarnSizeReduced) << st;
    Obj420 o;
    o.mem.assign(size_t(size) + 3, 0xCD);
    o.init.assign(size_t(init), 0xCD);
    // The lowest bit of the OR is set if at least one of the four lengths is odd: 33x21 to 17x31
    // gives 63, odd; 40x30 to 24x18 gives 62, even.
    const bool odd = (src.width | src.height | dst.width | dst.height) & 1;
    EXPECT_EQ(zyliResizeYUV420LanczosInit(src, dst, lobes, o.spec(), o.init.data()), odd ? StatusWarnSizeReduced : StatusOk);
    return o;
}

// One plane through the one-channel Lanczos export with float tables and
// replicated edges.
std::vector<uint8_t> lanczosPlane(const uint8_t* p, int stride, RoiSize src, RoiSize dst, int lobes)
{
    rz::Spec sp;
    rz::build(sp, lobes == 2 ? rz::Kind::Lanczos2 : rz::Kind::Lanczos3, src, dst);
    // The mode is set before the work buffer is sized, so the size is asked of the object in the
    // state the resize will use.
    EXPECT_EQ(zyliResizeSetMode(2, sp.get()), StatusOk);
    // The result is packed at dst.width bytes a row, and callers index it with that stride.
    std::vector<uint8_t> buf = rz::workBuffer(sp.get(), dst, 1), out(size_t(dst.width) * dst.height);
    EXPECT_EQ(zyliResizeLanczos_8u_C1R(p, stride, out.data(), dst.width, {0, 0}, dst, 1, nullptr, sp.get(), buf.data()), StatusOk);
    return out;
}

// A 4:2:0 image with a margin of M replicated pixels (luma) and pairs
// (chroma) around it, so that the same memory serves border 1 and 0xF0.
struct Image420 {
    // W and H are the luma lengths as given, possibly odd. M counts luma pixels around the Y plane
    // but pairs around the UV plane.
    int W, H, M;
    std::vector<uint8_t> y, uv;
    int yStride() const { return W + 2 * M; }
    // In bytes: W / 2 pairs plus M pairs on each side, two bytes a pair. W = 33 and M = 4 give 2 *
    // (16 + 8) = 48.
    int uvStride() const { return 2 * (W / 2 + 2 * M); }
    const uint8_t* Y(int x, int r) const { return y.data() + size_t(r + M) * yStride() + (x + M); }
    // q counts pairs, not bytes, and r counts chroma rows; both may go down to -M, which is how
    // the margin is addressed.
    const uint8_t* UV(int q, int r) const { return uv.data() + size_t(r + M) * uvStride() + 2 * (q + M); }
};

// Fills the planes from a seeded generator, so each seed repeats the same image, then lays them
// out with their margins.
Image420 random420(int W, int H, unsigned seed)
{
    // The margin has to be at least as wide as the reach of the filter past an edge, since with
    // border 0xF0 those pixels are read from memory.
    const int M = 4;
    std::mt19937 g(seed);
    Image420 im{W, H, M, {}, {}};
    const int We = W & ~1, He = H & ~1, Wc = W / 2, Hc = H / 2;
    std::vector<uint8_t> y(size_t(W) * H), uv(size_t(2 * Wc) * Hc);
    for (auto& b : y)
        b = uint8_t(g());
    for (auto& b : uv)
        b = uint8_t(g());
    im.y.assign(size_t(im.yStride()) * (H + 2 * M), 0);
    im.uv.assign(size_t(im.uvStride()) * (Hc + 2 * M), 0);
    // The margin replicates the even part: the odd last column and row take
    // no part in the resize.
    for (int r = -M; r < H + M; ++r)
        for (int x = -M; x < W + M; ++x)
            im.y[size_t(r + M) * im.yStride() + (x + M)] =
                (x < We && r < He && x >= 0 && r >= 0) ? y[size_t(r) * W + x] : y[size_t(std::clamp(r, 0, He - 1)) * W + std::clamp(x, 0, We - 1)];
    // The clamp works on whole pairs, so U is replicated from U and V from V: with 16 pairs, pair
    // 17 repeats pair 15.
    for (int r = -M; r < Hc + M; ++r)
        for (int q = -M; q < Wc + M; ++q)
            for (int c = 0; c < 2; ++c)
                im.uv[size_t(r + M) * im.uvStride() + 2 * (q + M) + c] = uv[size_t(std::clamp(r, 0, Hc - 1)) * 2 * Wc + 2 * std::clamp(q, 0, Wc - 1) + c];
    return im;
}

// Tiles of tw x th (even) over a destination of d, each with its own source
// pointers at the reported offset.
void run420(const Image420& s, Obj420& o, RoiSize d, int tw, int th, int border, std::vector<uint8_t>* outY,
            std::vector<uint8_t>* outUV)
{
    // Only the even part of the destination is tiled. For 17x31 that is 16x30; luma rows stay 17
    // bytes apart while chroma rows are 16.
    const int dWe = d.width & ~1, dHe = d.height & ~1;
    // 0x5A marks bytes the resize has not written, which lets the caller check that an odd last
    // column and row stay untouched.
    outY->assign(size_t(d.width) * d.height, 0x5A);
    outUV->assign(size_t(dWe) * (dHe / 2), 0x5A);
    int32_t n = 0;
    // The warning depends on the tile's size, not on where it ends: a 10-wide tile at x = 20 of a
    // 24-wide destination is cut without one.
    const StatusCode want = (tw > dWe || th > dHe) ? StatusWarnSizeReduced : StatusOk;
    EXPECT_EQ(zyliResizeYUV420GetBufferSize(o.spec(), {tw, th}, &n), want);
    // One buffer serves all the tiles because each call passes the same tw x th, even where the
    // tile is cut at the edge.
    std::vector<uint8_t> buf(static_cast<size_t>(n));
    for (int y = 0; y < dHe; y += th)
        for (int x = 0; x < dWe; x += tw) {
            // The reported offset is in luma pixels, and the chroma source pointer takes half of
            // it on each axis.
            ImagePoint so{};
            ASSERT_EQ(zyliResizeYUV420GetSrcOffset(o.spec(), {x, y}, &so), StatusOk);
            // The chroma destination is row y / 2 at byte x, since pair x / 2 takes two bytes: the
            // tile at (10, 8) starts at row 4, byte 10, which is pair 5.
            const StatusCode st = zyliResizeYUV420Lanczos_8u_P2R(
                s.Y(so.x, so.y), s.yStride(), s.UV(so.x / 2, so.y / 2), s.uvStride(), outY->data() + size_t(y) * d.width + x, d.width,
                outUV->data() + size_t(y / 2) * dWe + x, dWe, {x, y}, {tw, th}, border, nullptr, o.spec(), buf.data());
            EXPECT_EQ(st, want);
        }
}

struct Case {
    RoiSize src, dst;
};
// 4x and 3x enlargements of the smallest sources, reductions (by more than
// the filter's rows from one destination row to the next in the last),
// mixed and odd lengths, equal sizes.
const Case kCases[] = {
    {{16, 12}, {64, 48}}, {{12, 12}, {48, 48}}, {{40, 30}, {24, 18}}, {{33, 21}, {17, 31}},
    {{64, 16}, {20, 40}}, {{24, 24}, {24, 24}}, {{90, 14}, {26, 12}}, {{24, 96}, {12, 14}},
};

// The expected planes come from three separate one-channel resizes, with U and V split apart
// first, and the same expectation serves each border and tiling.
TEST(ResizeYUV420Lanczos, PlanesEqualOneChannelResizes)
{
    unsigned seed = 5;
    for (const Case& c : kCases)
        for (uint32_t lobes : {2u, 3u}) {
            // Three lobes need six chroma samples a side, hence 12 luma pixels; InitChecks expects
            // a 10-wide source to be refused with three lobes and accepted with two.
            if (lobes == 3 && (c.src.width < 12 || c.src.height < 12))
                continue;
            const Image420 s = random420(c.src.width, c.src.height, seed++);
            // For 33x21 to 17x31 the luma goes from 32x20 to 16x30 and the chroma from 16x10 to
            // 8x15.
            const RoiSize se{c.src.width & ~1, c.src.height & ~1}, de{c.dst.width & ~1, c.dst.height & ~1};
            const RoiSize sc{se.width / 2, se.height / 2}, dc{de.width / 2, de.height / 2};
            const std::vector<uint8_t> wantY = lanczosPlane(s.Y(0, 0), s.yStride(), se, de, int(lobes));
            std::vector<uint8_t> u(size_t(sc.width) * sc.height), v(u.size());
            for (int r = 0; r < sc.height; ++r)
                for (int q = 0; q < sc.width; ++q) {
                    u[size_t(r) * sc.width + q] = s.UV(q, r)[0];
                    v[size_t(r) * sc.width + q] = s.UV(q, r)[1];
                }
            const std::vector<uint8_t> wantU = lanczosPlane(u.data(), sc.width, sc, dc, int(lobes));
            const std::vector<uint8_t> wantV = lanczosPlane(v.data(), sc.width, sc, dc, int(lobes));
            // Init gets the lengths as listed, odd ones included, so the rounding down to even is
            // the library's and is checked against the even sizes above.
            Obj420 o = makeLanczos(c.src, c.dst, lobes);
            const RoiSize tiles[] = {{de.width, de.height}, {6, 4}, {10, 8}};
            // Both borders must give the same bytes, because the margin in memory holds the pixels
            // that replication would supply.
            for (int border : {1, 0xF0})
                for (const RoiSize& t : tiles) {
                    std::vector<uint8_t> gy, guv;
                    run420(s, o, c.dst, t.width, t.height, border, &gy, &guv);
                    const std::string what = std::to_string(c.src.width) + "x" + std::to_string(c.src.height) + " to " +
                                             std::to_string(c.dst.width) + "x" + std::to_string(c.dst.height) + " lobes " +
                                             std::to_string(lobes) + " border " + std::to_string(border) + " tile " +
                                             std::to_string(t.width) + "x" + std::to_string(t.height);
                    // Mismatches are counted so that a failing case gives one message. The strides
                    // differ: gy rows are c.dst.width apart, wantY rows de.width.
                    int bad = 0;
                    for (int r = 0; r < de.height; ++r)
                        for (int x = 0; x < de.width; ++x)
                            bad += gy[size_t(r) * c.dst.width + x] != wantY[size_t(r) * de.width + x];
                    for (int r = 0; r < dc.height; ++r)
                        for (int q = 0; q < dc.width; ++q) {
                            bad += guv[size_t(r) * de.width + 2 * q] != wantU[size_t(r) * dc.width + q];
                            bad += guv[size_t(r) * de.width + 2 * q + 1] != wantV[size_t(r) * dc.width + q];
                        }
                    EXPECT_EQ(bad, 0) << what;
                    // An odd destination's last column and row are not written.
                    if (c.dst.width & 1) {
                        EXPECT_EQ(gy[size_t(c.dst.width) - 1], 0x5A) << what;
                    }
                    if (c.dst.height & 1) {
                        EXPECT_EQ(gy[size_t(c.dst.height - 1) * c.dst.width], 0x5A) << what;
                    }
                }
        }
}

// At 2x, luma column 47 reads source coordinate 47.5 / 2 - 0.5 = 23.25 and column 48 reads 23.75,
// each 0.25 from the step at 23.5, so their values add up to 255. Chroma pair 23 reads 11.25, also
// 0.25 before its step at 11.5, and must equal luma column 47.
TEST(ResizeYUV420Lanczos, ChromaSitsOnItsOwnGrid)
{
    // A step at luma column 24 and chroma pair 12, enlarged 2x: both planes
    // change at the same place (luma 47 | 48, pair 23 | 24), symmetrically.
    Image420 s = random420(48, 16, 1);
    // The margin is overwritten too, so that it still repeats the edge columns.
    for (int r = -s.M; r < 16 + s.M; ++r)
        for (int x = -s.M; x < 48 + s.M; ++x)
            const_cast<uint8_t*>(s.Y(x, r))[0] = x < 24 ? 0 : 255;
    for (int r = -s.M; r < 8 + s.M; ++r)
        for (int q = -s.M; q < 24 + s.M; ++q) {
            uint8_t* p = const_cast<uint8_t*>(s.UV(q, r));
            p[0] = p[1] = q < 12 ? 0 : 255;
        }
    for (uint32_t lobes : {2u, 3u}) {
        Obj420 o = makeLanczos({48, 16}, {96, 32}, lobes);
        std::vector<uint8_t> y, uv;
        // Rows are all alike in this image, so the checks below look at the first output row only.
        run420(s, o, {96, 32}, 96, 32, 1, &y, &uv);
        EXPECT_LT(y[47], 128);
        EXPECT_GT(y[48], 128);
        EXPECT_NEAR(int(y[47]), 255 - int(y[48]), 1);
        EXPECT_LT(uv[2 * 23], 128);
        EXPECT_GT(uv[2 * 24], 128);
        EXPECT_NEAR(int(uv[2 * 23]), 255 - int(uv[2 * 24 + 1]), 1);
        EXPECT_EQ(int(uv[2 * 23]), int(y[47])) << "the chroma step is the luma step on its own grid";
    }
}

TEST(ResizeYUV420Lanczos, InitChecks)
{
    std::vector<uint8_t> mem(20000, 0xCD), init(4096);
    auto* p = reinterpret_cast<ResizeYUV420Spec*>(mem.data());
    const std::vector<uint8_t> fresh = mem;
    // The size limits fall on the chroma plane, at twice the lobes a side: 7 wide is cut to 6, 3
    // pairs where two lobes need 4, and 10 wide has 5 pairs where three lobes need 6. A
    // destination length of 0 is only a warning, while 1 leaves no whole pair and is an error.
    const struct {
        RoiSize src, dst;
        uint32_t lobes;
        StatusCode want;
    } rows[] = {
        {{16, 16}, {0, 8}, 2, StatusWarnNoOperation}, {{16, 16}, {1, 8}, 2, StatusBadSize},
        {{16, 16}, {8, 8}, 4, StatusBadMode},         {{10, 16}, {8, 8}, 3, StatusBadSize},
        {{9, 9}, {6, 6}, 3, StatusBadSize},           {{7, 16}, {8, 8}, 2, StatusBadSize},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(zyliResizeYUV420LanczosInit(r.src, r.dst, r.lobes, p, init.data()), r.want) << r.lobes;
        EXPECT_EQ(mem, fresh) << "a refused Init writes nothing";
    }
    EXPECT_EQ(zyliResizeYUV420LanczosInit({16, 16}, {8, 8}, 2, nullptr, init.data()), StatusNullPointer);
    EXPECT_EQ(zyliResizeYUV420LanczosInit({16, 16}, {8, 8}, 2, p, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliResizeYUV420LanczosInit({10, 16}, {8, 8}, 2, p, init.data()), StatusOk);
    // 9x9 is cut to 8x8, whose 4x4 chroma just meets the two-lobe minimum. The queries below read
    // the object this call leaves in mem.
    EXPECT_EQ(zyliResizeYUV420LanczosInit({9, 9}, {6, 6}, 2, p, init.data()), StatusWarnSizeReduced);
    ResizeBorderSize b{};
    ASSERT_EQ(zyliResizeYUV420GetBorderSize(p, &b), StatusOk);
    EXPECT_EQ(b.left + b.top + b.right + b.bottom, 8);
    int32_t n = 0;
    EXPECT_EQ(zyliResizeYUV420GetBufferSize(p, {6, 6}, &n), StatusOk);
    // This comes to 256 + 512 + 64 = 832: 16 * 6 + 508 = 604, which the mask rounds down to 512.
    EXPECT_EQ(n, 4 * (32 + 32) + ((16 * 6 + 508) & ~127) + 64);
}

TEST(ResizeYUV420Lanczos, ComputeChecksAndClipping)
{
    Image420 s = random420(16, 16, 3);
    Obj420 o = makeLanczos({16, 16}, {20, 20}, 2);
    // Sized for a packed 20x20 destination: 400 luma bytes and ten chroma rows of 20.
    std::vector<uint8_t> y(400, 0x5A), uv(200, 0x5A), buf(8192);
    const std::vector<uint8_t> y0 = y, uv0 = uv;
    auto call = [&](ImagePoint off, RoiSize size, int border, const ResizeYUV420Spec* spec, const uint8_t* sy = nullptr) {
        return zyliResizeYUV420Lanczos_8u_P2R(sy ? sy : s.Y(0, 0), s.yStride(), s.UV(0, 0), s.uvStride(), y.data(), 20, uv.data(), 20, off, size, border,
                                              nullptr, spec, buf.data());
    };
    // A zero size wins over the null object, so it must be tested first; with a real size the null
    // object is an error.
    EXPECT_EQ(call({0, 0}, {0, 4}, 1, nullptr), StatusWarnNoOperation);
    EXPECT_EQ(call({0, 0}, {1, 4}, 1, o.spec()), StatusBadSize);
    EXPECT_EQ(call({0, 0}, {4, 4}, 1, nullptr), StatusNullPointer);
    EXPECT_EQ(call({-2, 0}, {4, 4}, 1, o.spec()), StatusOutOfRange);
    // Offset 20 is the first column outside the destination. Offset 3 below lies inside but would
    // split a chroma pair.
    EXPECT_EQ(call({20, 0}, {4, 4}, 1, o.spec()), StatusOutOfRange);
    EXPECT_EQ(call({3, 0}, {4, 4}, 1, o.spec()), StatusBadSrcOffset);
    // 0x1F0 has the accepted 0xF0 in its low byte, so the whole value has to be compared.
    for (int border : {0x1F0, 0x31, 0, 2})
        EXPECT_EQ(call({0, 0}, {4, 4}, border, o.spec()), StatusBadBorderType) << border;
    // A super-sampling object holds period tables: refused.
    std::vector<uint8_t> sm(8192);
    auto* ss = reinterpret_cast<ResizeYUV420Spec*>(sm.data());
    ASSERT_EQ(zyliResizeYUV420SuperInit({16, 16}, {8, 8}, ss), StatusOk);
    EXPECT_EQ(call({0, 0}, {4, 4}, 1, ss), StatusBadContext);
    // Covers the refused calls above together: not one of them may write to either plane.
    EXPECT_EQ(y, y0);
    EXPECT_EQ(uv, uv0);

    // A tile at (2, 0) of width 3 writes two luma columns and one chroma pair.
    ImagePoint so{};
    ASSERT_EQ(zyliResizeYUV420GetSrcOffset(o.spec(), {2, 0}, &so), StatusOk);
    EXPECT_EQ(zyliResizeYUV420Lanczos_8u_P2R(s.Y(so.x, so.y), s.yStride(), s.UV(so.x / 2, so.y / 2), s.uvStride(), y.data() + 2, 20, uv.data() + 2, 20,
                                             {2, 0}, {3, 4}, 1, nullptr, o.spec(), buf.data()),
              StatusWarnSizeReduced);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(y[size_t(r) * 20 + 1], 0x5A);
        EXPECT_EQ(y[size_t(r) * 20 + 4], 0x5A) << "third column of the tile";
    }
    // Byte 4 starts pair 2, just after the tile's only pair in bytes 2 and 3.
    EXPECT_EQ(uv[4], 0x5A);
    // A tile reaching past the destination is cut there, without a warning
    // when its size fits the destination.
    ASSERT_EQ(zyliResizeYUV420GetSrcOffset(o.spec(), {16, 16}, &so), StatusOk);
    std::vector<uint8_t> y2(400, 0x5A), uv2(200, 0x5A);
    // Only 4x4 of the 8x8 tile lies inside the 20x20 destination. The chroma pointer is at row 8,
    // byte 16, the same place on its own grid.
    EXPECT_EQ(zyliResizeYUV420Lanczos_8u_P2R(s.Y(so.x, so.y), s.yStride(), s.UV(so.x / 2, so.y / 2), s.uvStride(), y2.data() + 16 * 20 + 16, 20,
                                             uv2.data() + 8 * 20 + 16, 20, {16, 16}, {8, 8}, 1, nullptr, o.spec(), buf.data()),
              StatusOk);
    int written = 0;
    for (int r = 16; r < 20; ++r)
        for (int x = 16; x < 20; ++x)
            written += y2[size_t(r) * 20 + x] != 0x5A;
    // A written pixel may happen to be 0x5A, so more than half of the 16 is asked for, not all.
    EXPECT_GT(written, 8);
    EXPECT_EQ(y2[15 * 20 + 19], 0x5A);
}

} // namespace
