// Transposition: every form against the plain rule and against OpenCV, out
// of place and in place, positive and negative steps, odd alignments, the
// redirects of equal pointers, the streaming path of large multi-channel
// images, and the argument checks.
#include "zylimage.h"

#include "common/core_spy.h"
#include "image/geometry_kit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using zyltest::Plane;

using RFn = StatusCode (*)(const void*, int32_t, void*, int32_t, RoiSize);
using IFn = StatusCode (*)(void*, int32_t, RoiSize);

// Adapts a typed library function to the untyped RFn signature, so that forms of different element
// types fit in one table. F is a template argument, so every form gets its own wrapper with its
// own plain function pointer; steps and size pass through unchanged.
template <class T, StatusCode (*F)(const T*, int32_t, T*, int32_t, RoiSize)>
StatusCode asR(const void* s, int32_t ss, void* d, int32_t ds, RoiSize r)
{
    return F(static_cast<const T*>(s), ss, static_cast<T*>(d), ds, r);
}
// The same for the in-place functions, which take one pointer and one step.
template <class T, StatusCode (*F)(T*, int32_t, RoiSize)>
StatusCode asI(void* p, int32_t s, RoiSize r)
{
    return F(static_cast<T*>(p), s, r);
}

// One row of the table that drives the tests. The element type is hidden behind r and ir, so the
// tests handle pixels only as runs of P bytes.
struct Form {
    const char* name;
    // Bytes per pixel, over all channels: three 16-bit channels make 6. It must match the function
    // in r, since the test planes are laid out from it.
    int P;
    // Follows the redirect rule rather than the channel count: 8u_C4 sets it too, and 32fc_C1 does
    // not.
    bool oneChannel; // equal pointers alone redirect to the in-place form
    RFn r;
    IFn ir;          // null: no in-place form, no redirect
};

// LargeImagesOfOtherShapesStream picks rows by index (0, 1, 5, 6, 7 and 11), so a row inserted or
// moved here changes which forms that test runs. Add new rows at the end or adjust those indices.
const Form kForms[] = {
    {"8u_C1", 1, true, asR<uint8_t, zyliTranspose_8u_C1R>, asI<uint8_t, zyliTranspose_8u_C1IR>},
    {"16u_C1", 2, true, asR<uint16_t, zyliTranspose_16u_C1R>, asI<uint16_t, zyliTranspose_16u_C1IR>},
    {"16s_C1", 2, true, asR<int16_t, zyliTranspose_16s_C1R>, asI<int16_t, zyliTranspose_16s_C1IR>},
    {"32s_C1", 4, true, asR<int32_t, zyliTranspose_32s_C1R>, asI<int32_t, zyliTranspose_32s_C1IR>},
    {"32f_C1", 4, true, asR<float, zyliTranspose_32f_C1R>, asI<float, zyliTranspose_32f_C1IR>},
    {"8u_C4", 4, true, asR<uint8_t, zyliTranspose_8u_C4R>, asI<uint8_t, zyliTranspose_8u_C4IR>},
    {"8u_C3", 3, false, asR<uint8_t, zyliTranspose_8u_C3R>, asI<uint8_t, zyliTranspose_8u_C3IR>},
    {"16u_C3", 6, false, asR<uint16_t, zyliTranspose_16u_C3R>, asI<uint16_t, zyliTranspose_16u_C3IR>},
    {"16s_C3", 6, false, asR<int16_t, zyliTranspose_16s_C3R>, asI<int16_t, zyliTranspose_16s_C3IR>},
    {"16u_C4", 8, false, asR<uint16_t, zyliTranspose_16u_C4R>, asI<uint16_t, zyliTranspose_16u_C4IR>},
    {"16s_C4", 8, false, asR<int16_t, zyliTranspose_16s_C4R>, asI<int16_t, zyliTranspose_16s_C4IR>},
    {"32s_C3", 12, false, asR<int32_t, zyliTranspose_32s_C3R>, asI<int32_t, zyliTranspose_32s_C3IR>},
    {"32f_C3", 12, false, asR<float, zyliTranspose_32f_C3R>, asI<float, zyliTranspose_32f_C3IR>},
    {"32s_C4", 16, false, asR<int32_t, zyliTranspose_32s_C4R>, asI<int32_t, zyliTranspose_32s_C4IR>},
    {"32f_C4", 16, false, asR<float, zyliTranspose_32f_C4R>, asI<float, zyliTranspose_32f_C4IR>},
    {"32fc_C1", 8, false, asR<Zyl32fc, zyliTranspose_32fc_C1R>, nullptr},
};

// The destination buffer as the call must leave it.
Plane transposed(const Plane& src, const Plane& dst)
{
    // Starting from a copy of dst keeps whatever bytes lie outside the pixels, so a later
    // comparison can also show stray writes. For that, the callers build the expectation before
    // the call under test. The copy also lets src and dst be the same plane, as the in-place test
    // needs.
    Plane want = dst;
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x)
            std::memcpy(want.px(y, x), src.px(x, y), size_t(src.P));
    return want;
}

// Mostly sizes one below, at and one above 16, 32 and 64, where whole blocks give way to leftover
// rows and columns, plus single rows and columns and some uneven shapes.
const RoiSize kSizes[] = {{1, 1},   {1, 17},  {17, 1},  {3, 5},   {4, 4},   {7, 9},   {8, 8},   {9, 17},
                          {15, 16}, {16, 15}, {16, 16}, {17, 17}, {31, 33}, {32, 32}, {33, 31}, {63, 65},
                          {64, 64}, {65, 63}, {129, 70}, {100, 37}};

// Runs each form over each size twice, once with aligned planes and once with odd offsets.
TEST(Transpose, EveryFormIsThePlainTranspose)
{
    for (const Form& f : kForms)
        for (RoiSize r : kSizes)
            for (int align : {1, 0}) {
                // With align 1 the source starts at offset 3 and the destination at offset 1, so
                // the two are misaligned differently; with align 0 both start at offset 0.
                Plane src(r.width, r.height, f.P, align == 0 ? 0 : 3);
                // The destination swaps width and height: a 129 by 70 source needs a plane 70 wide
                // and 129 high.
                Plane dst(r.height, r.width, f.P, align, align == 0 ? 64 : 24);
                const Plane want = transposed(src, dst);
                const std::string what = std::string(f.name) + " " + zyltest::dims(r.width, r.height);
                ASSERT_EQ(f.r(src.ptr(), src.step32(), dst.ptr(), dst.step32(), r), StatusOk) << what;
                zyltest::expectSame(dst, want, what);
            }
}

#ifdef ZYL_HAVE_OPENCV
TEST(Transpose, EqualsOpenCV)
{
    // Makes OpenCV run its functions sequentially. The setting is global and stays in force for
    // tests that run later in the same process.
    cv::setNumThreads(1);
    for (const Form& f : kForms)
        for (RoiSize r : {RoiSize{1, 1}, RoiSize{17, 33}, RoiSize{64, 64}, RoiSize{129, 70}, RoiSize{250, 3}}) {
            Plane src(r.width, r.height, f.P);
            Plane dst(r.height, r.width, f.P);
            ASSERT_EQ(f.r(src.ptr(), src.step32(), dst.ptr(), dst.step32(), r), StatusOk);
            cv::Mat ref;
            cv::transpose(src.mat(), ref);
            // The infinity norm of the difference is the largest absolute difference of any
            // element, so 0.0 demands equality everywhere and leaves no tolerance for the float
            // forms.
            EXPECT_EQ(cv::norm(ref, dst.mat(), cv::NORM_INF), 0.0) << f.name << " " << zyltest::dims(r.width, r.height);
        }
}
#endif

TEST(Transpose, NegativeStepsTransposeTheRegionAsAddressed)
{
    for (const Form& f : kForms)
        for (RoiSize r : {RoiSize{1, 5}, RoiSize{33, 17}, RoiSize{70, 40}}) {
            // The last argument asks for negative steps, here in source and destination together.
            // The offsets 1 and 5 keep both planes off even addresses as well.
            Plane src(r.width, r.height, f.P, 1, 8, true);
            Plane dst(r.height, r.width, f.P, 5, 8, true);
            const Plane want = transposed(src, dst);
            ASSERT_EQ(f.r(src.ptr(), src.step32(), dst.ptr(), dst.step32(), r), StatusOk);
            zyltest::expectSame(dst, want, std::string(f.name) + " negative steps");
        }
}

// Checks each in-place form on squares, then repeats the same image through the out-of-place
// function with equal pointers, which must give the same result.
TEST(Transpose, InPlaceSquares)
{
    for (const Form& f : kForms) {
        if (!f.ir)
            continue;
        for (int n : {1, 2, 15, 16, 17, 31, 32, 33, 65}) {
            Plane img(n, n, f.P);
            // The expected plane and the copy for the second call are both taken here, because the
            // in-place call below overwrites img.
            const Plane want = transposed(img, img);
            Plane viaR = img;
            const std::string what = std::string(f.name) + " in place " + std::to_string(n);
            ASSERT_EQ(f.ir(img.ptr(), img.step32(), img.roi()), StatusOk) << what;
            zyltest::expectSame(img, want, what);
            // Equal pointers (and, for several channels, equal steps) take
            // the same path; a one-channel form uses the destination step.
            const int32_t srcStep = f.oneChannel ? 12345 : viaR.step32();
            // For a one-channel form the source step passed is 12345, not the plane's real step.
            // Reading rows with it would miss the image, so a correct result shows that the
            // destination step alone is used.
            ASSERT_EQ(f.r(viaR.ptr(), srcStep, viaR.ptr(), viaR.step32(), viaR.roi()), StatusOk) << what;
            zyltest::expectSame(viaR, want, what + " through the R form");
        }
    }
}

// Rows with two wrong arguments fix the order of the checks: a null pointer is reported before a
// bad size, both out of place (null destination with width 0) and in place (null image of 4 by 5).
TEST(Transpose, ArgumentChecks)
{
    for (const Form& f : kForms) {
        Plane a(8, 8, f.P), b(8, 8, f.P);
        // Copies to compare with at the end: a refused call must leave both planes as they were.
        const Plane a0 = a, b0 = b;
        EXPECT_EQ(f.r(nullptr, a.step32(), b.ptr(), b.step32(), {8, 8}), StatusNullPointer) << f.name;
        EXPECT_EQ(f.r(a.ptr(), a.step32(), nullptr, b.step32(), {0, 8}), StatusNullPointer) << f.name;
        EXPECT_EQ(f.r(a.ptr(), a.step32(), b.ptr(), b.step32(), {0, 8}), StatusBadSize) << f.name;
        EXPECT_EQ(f.r(a.ptr(), a.step32(), b.ptr(), b.step32(), {8, -1}), StatusBadSize) << f.name;
        if (f.ir) {
            EXPECT_EQ(f.ir(nullptr, a.step32(), {4, 5}), StatusNullPointer) << f.name;
            // In place, the region has to be square, since a 4 by 5 region would need 5 by 4
            // pixels in the same buffer.
            EXPECT_EQ(f.ir(a.ptr(), a.step32(), {4, 5}), StatusBadSize) << f.name;
            EXPECT_EQ(f.ir(a.ptr(), a.step32(), {0, 0}), StatusBadSize) << f.name;
            // A redirected call of a non-square region fails like the
            // in-place form.
            EXPECT_EQ(f.r(a.ptr(), a.step32(), a.ptr(), a.step32(), {7, 8}), StatusBadSize) << f.name;
        }
        zyltest::expectSame(a, a0, std::string(f.name) + " failed calls");
        zyltest::expectSame(b, b0, std::string(f.name) + " failed calls");
    }
}

// Streaming is taken only for aligned images of whole blocks that are
// large against the cache; it must give the same bytes as the tiles.
TEST(Transpose, StreamingPathGivesTheTiledResult)
{
    // Holds one size that must take the streaming path and one that must not, for a form whose
    // path depends on the cache size.
    struct Case {
        const char* name;
        int P;
        RFn r;
        RoiSize streaming, tooNarrow;
    };
    // The streaming sizes give destination rows of whole 64-byte units: a height of 24 at 8 bytes
    // per pixel is 192 bytes, 80 at 12 is 960, and 68 at 16 is 1088. The narrow widths are 384 or
    // 256 exactly, or slightly more without being a multiple of the block, such as 385, 258 and
    // 257.
    const Case cases[] = {
        {"16u_C4", 8, asR<uint16_t, zyliTranspose_16u_C4R>, {392, 24}, {384, 24}},
        {"16s_C4", 8, asR<int16_t, zyliTranspose_16s_C4R>, {456, 72}, {385, 24}},
        {"32s_C3", 12, asR<int32_t, zyliTranspose_32s_C3R>, {260, 16}, {256, 16}},
        {"32f_C3", 12, asR<float, zyliTranspose_32f_C3R>, {324, 80}, {258, 16}},
        {"32s_C4", 16, asR<int32_t, zyliTranspose_32s_C4R>, {260, 4}, {256, 4}},
        {"32f_C4", 16, asR<float, zyliTranspose_32f_C4R>, {332, 68}, {257, 4}},
    };
    for (const Case& c : cases) {
        for (bool negative : {false, true}) {
            Plane src(c.streaming.width, c.streaming.height, c.P, 0, 64, negative);
            Plane dst(c.streaming.height, c.streaming.width, c.P, 0, 64, negative);
            const Plane want = transposed(src, dst);
            // Scripts the reply to the cache query. Even the smallest streaming image, 260 by 4 at
            // 16 bytes, is 16640 bytes and so far above 4096. Each block declares its own answer
            // before the call, and the counts below are per answer.
            zyltest::CacheAnswer answer(StatusOk, 4096);
            ASSERT_EQ(c.r(src.ptr(), src.step32(), dst.ptr(), dst.step32(), src.roi()), StatusOk);
            // Both paths give the same bytes, so the comparison cannot tell them apart; the single
            // query is what shows that the streaming branch was considered.
            EXPECT_EQ(zyltest::cacheQueries(), 1) << c.name;
            zyltest::expectSame(dst, want, std::string(c.name) + " streamed");
        }
        {
            // A query that writes nothing leaves 0: the image streams.
            Plane src(c.streaming.width, c.streaming.height, c.P, 0, 64);
            Plane dst(c.streaming.height, c.streaming.width, c.P, 0, 64);
            const Plane want = transposed(src, dst);
            // The failed query must not surface either: the transposition still returns StatusOk.
            zyltest::CacheAnswer answer(StatusNotSupported, 0);
            ASSERT_EQ(c.r(src.ptr(), src.step32(), dst.ptr(), dst.step32(), src.roi()), StatusOk);
            EXPECT_EQ(zyltest::cacheQueries(), 1) << c.name;
            zyltest::expectSame(dst, want, std::string(c.name) + " streamed, no cache size");
        }
        {
            Plane src(c.tooNarrow.width, c.tooNarrow.height, c.P, 0, 64);
            Plane dst(c.tooNarrow.height, c.tooNarrow.width, c.P, 0, 64);
            const Plane want = transposed(src, dst);
            // The answer is as small as before and 384 by 24 at 8 bytes is 73728 bytes, so only
            // the shape can keep this image from streaming. The shape is judged first, hence no
            // query at all.
            zyltest::CacheAnswer answer(StatusOk, 4096);
            ASSERT_EQ(c.r(src.ptr(), src.step32(), dst.ptr(), dst.step32(), src.roi()), StatusOk);
            EXPECT_EQ(zyltest::cacheQueries(), 0) << c.name << " too narrow to stream";
            zyltest::expectSame(dst, want, std::string(c.name) + " too narrow");
        }
        {
            // A destination off a 64-byte boundary never streams, nor does
            // an image that the cache holds.
            Plane src(c.streaming.width, c.streaming.height, c.P, 0, 64);
            // Same size as the streaming case, but the destination starts at offset 32, which
            // alone rules streaming out.
            Plane dst(c.streaming.height, c.streaming.width, c.P, 32, 64);
            zyltest::CacheAnswer answer(StatusOk, 4096);
            ASSERT_EQ(c.r(src.ptr(), src.step32(), dst.ptr(), dst.step32(), src.roi()), StatusOk);
            EXPECT_EQ(zyltest::cacheQueries(), 0) << c.name << " unaligned";
            // Here the expectation is built after the call from dst itself, so only the pixels are
            // compared; bytes around them match by construction.
            EXPECT_EQ(transposed(src, dst).raw, dst.raw) << c.name;
        }
    }
}

// Large images of every other pixel size and shape stream as well, without
// asking for the cache size; the edges of partial tiles included.
TEST(Transpose, LargeImagesOfOtherShapesStream)
{
    struct Case {
        const Form* form;
        RoiSize size;
    };
    // Each image is slightly over 10 MiB: 3301 by 3299 at 1 byte is 10889999 bytes, and 1931 by
    // 1811 at 3 bytes is 10491123. Most dimensions are odd, which leaves partial tiles at the
    // edges.
    const Case cases[] = {
        {&kForms[0], {3301, 3299}}, // 8u C1
        {&kForms[1], {2347, 2243}}, // 16u C1
        {&kForms[6], {1931, 1811}}, // 8u C3
        {&kForms[5], {1667, 1601}}, // 8u C4
        {&kForms[7], {1401, 1259}}, // 16u C3
        {&kForms[11], {1000, 900}}, // 32s C3, height not a multiple of 16
    };
    for (const Case& c : cases) {
        Plane src(c.size.width, c.size.height, c.form->P, 0, 64);
        Plane dst(c.size.height, c.size.width, c.form->P, 0, 64);
        const Plane want = transposed(src, dst);
        // Claims a cache of 1 GiB, which would hold any of these images. A path that asked would
        // count a query, and the check below expects none.
        zyltest::CacheAnswer answer(StatusOk, 1 << 30);
        ASSERT_EQ(c.form->r(src.ptr(), src.step32(), dst.ptr(), dst.step32(), src.roi()), StatusOk);
        EXPECT_EQ(zyltest::cacheQueries(), 0) << c.form->name;
        zyltest::expectSame(dst, want, std::string(c.form->name) + " large");
    }
}

} // namespace
