// Mirroring: every form and axis against the plain rule and OpenCV's flips,
// out of place and in place, AC4 alpha kept, the diagonal codes of the
// one-channel forms with their step and overlap checks, and the order of
// the argument checks.
#include "zylimage.h"

#include "common/core_spy.h"
#include "image/geometry_kit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

using zyltest::Plane;

using RFn = StatusCode (*)(const void*, int32_t, void*, int32_t, RoiSize, int32_t);
using IFn = StatusCode (*)(void*, int32_t, RoiSize, int32_t);

// Wraps a typed function in the untyped RFn signature so that forms of different element types fit
// in one table. F is a template argument, not a run-time one, so each instantiation is an ordinary
// function whose address can be stored. The pointers must be aligned for T.
template <class T, StatusCode (*F)(const T*, int32_t, T*, int32_t, RoiSize, int32_t)>
StatusCode asR(const void* s, int32_t ss, void* d, int32_t ds, RoiSize r, int32_t flip)
{
    return F(static_cast<const T*>(s), ss, static_cast<T*>(d), ds, r, flip);
}
// The same adapter for the forms that take a single image and overwrite it.
template <class T, StatusCode (*F)(T*, int32_t, RoiSize, int32_t)>
StatusCode asI(void* p, int32_t s, RoiSize r, int32_t flip)
{
    return F(static_cast<T*>(p), s, r, flip);
}

// One row of the table the tests loop over. The tests learn all they need about a layout from
// here, so a wrong entry makes the expected image wrong too.
struct Form {
    // elem() derives the element size from the first character, so the name is more than a label
    // for messages.
    const char* name;
    // Bytes per pixel over all channels, alpha included: 6 for three 16-bit channels, 8 for AC4 of
    // the same type.
    int P;
    bool ac4;
    bool diagonal; // a one-channel form: codes 3 and 4 too
    RFn r;
    IFn ir;
};

// The type suffix and layout are both pasted and stringized: 8u and C1 give the name "8u_C1" and
// the functions zyliMirror_8u_C1R and zyliMirror_8u_C1IR. The pixel size is not derived from T, so
// it has to agree with T and L by hand.
#define MIRROR_FORM(T, t, L, P, ac4, diag) \
    {#t "_" #L, P, ac4, diag, asR<T, zyliMirror_##t##_##L##R>, asI<T, zyliMirror_##t##_##L##IR>}

// The order matters: the large-image test picks entries by index. Each type takes four consecutive
// places, C1, C3, C4, AC4, so 4 is 16u_C1 and 18 is 32f_C4. Inserting a row earlier would silently
// shift those picks.
const Form kForms[] = {
    MIRROR_FORM(uint8_t, 8u, C1, 1, false, true),     MIRROR_FORM(uint8_t, 8u, C3, 3, false, false),
    MIRROR_FORM(uint8_t, 8u, C4, 4, false, false),    MIRROR_FORM(uint8_t, 8u, AC4, 4, true, false),
    MIRROR_FORM(uint16_t, 16u, C1, 2, false, true),   MIRROR_FORM(uint16_t, 16u, C3, 6, false, false),
    MIRROR_FORM(uint16_t, 16u, C4, 8, false, false),  MIRROR_FORM(uint16_t, 16u, AC4, 8, true, false),
    MIRROR_FORM(int16_t, 16s, C1, 2, false, true),    MIRROR_FORM(int16_t, 16s, C3, 6, false, false),
    MIRROR_FORM(int16_t, 16s, C4, 8, false, false),   MIRROR_FORM(int16_t, 16s, AC4, 8, true, false),
    MIRROR_FORM(int32_t, 32s, C1, 4, false, true),    MIRROR_FORM(int32_t, 32s, C3, 12, false, false),
    MIRROR_FORM(int32_t, 32s, C4, 16, false, false),  MIRROR_FORM(int32_t, 32s, AC4, 16, true, false),
    MIRROR_FORM(float, 32f, C1, 4, false, true),      MIRROR_FORM(float, 32f, C3, 12, false, false),
    MIRROR_FORM(float, 32f, C4, 16, false, false),    MIRROR_FORM(float, 32f, AC4, 16, true, false),
};

#undef MIRROR_FORM

// Bytes of an element: pixels of typed images start on element boundaries.
int elem(const Form& f)
{
    // A leading 8 gives one byte, a leading 1 (16u, 16s) two, and the rest (32s, 32f) four. A type
    // of another width would need its own case here.
    return f.name[0] == '8' ? 1 : f.name[0] == '1' ? 2 : 4;
}

// Bytes of a pixel that move.
int moved(const Form& f)
{
    // For AC4 three quarters of the pixel move, leaving the alpha bytes at its end: 16u_AC4 gives
    // 8 / 4 * 3 = 6.
    return f.ac4 ? f.P / 4 * 3 : f.P;
}

// Source pixel of destination pixel (x, y) for codes 0-2 in a w x h region.
void sourceOf(int flip, int w, int h, int x, int y, int& sx, int& sy)
{
    // Code 0 reverses the rows, 1 the columns and 2 both. In a 7x3 region destination (0, 0) comes
    // from (0, 2), (6, 0) and (6, 2) respectively. Any code other than 0 and 1 acts as 2, so the
    // diagonal codes must not come here.
    sx = flip == 0 ? x : w - 1 - x;
    sy = flip == 1 ? y : h - 1 - y;
}

// Builds the expected image pixel by pixel with sourceOf. Both planes must have the same size,
// since the loops run over the source's.
Plane mirrored(const Form& f, const Plane& src, const Plane& dst, int flip)
{
    // Starting from the old destination means that bytes the mirror must leave alone, such as AC4
    // alpha, are expected with their previous values.
    Plane want = dst;
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
            int sx, sy;
            sourceOf(flip, src.w, src.h, x, y, sx, sy);
            std::memcpy(want.px(x, y), src.px(sx, sy), size_t(moved(f)));
        }
    return want;
}

// The image can be both source and old destination because mirrored() writes to its own copy, so
// no source pixel is overwritten before it is read. Alpha therefore stays at its position while
// the colours move.
Plane mirroredInPlace(const Form& f, const Plane& img, int flip)
{
    return mirrored(f, img, img, flip);
}

// Widths fall just below, on and just above 16, 32 and 48. Odd sides have a middle row or column
// that maps to itself, as pixel (1, 1) of 3x3 does under code 2, while even sides have none.
const RoiSize kSizes[] = {{1, 1},  {1, 7},  {7, 1},  {2, 2},  {3, 3},  {15, 4}, {16, 3}, {17, 5},
                          {31, 2}, {32, 3}, {33, 2}, {47, 3}, {48, 2}, {49, 3}, {65, 3}, {100, 37}};

TEST(Mirror, EveryFormAndAxisOutOfPlace)
{
    for (const Form& f : kForms)
        for (int flip : {0, 1, 2})
            for (RoiSize r : kSizes)
                for (bool negative : {false, true}) {
                    // The two planes get different offsets, both multiples of the element size so
                    // that typed access stays aligned, and opposite values of the last flag.
                    Plane src(r.width, r.height, f.P, 3 * elem(f), 16, negative);
                    Plane dst(r.width, r.height, f.P, elem(f), 24, !negative);
                    // Must come before the call, because it takes the bytes that should survive
                    // from the destination as it is now.
                    const Plane want = mirrored(f, src, dst, flip);
                    const std::string what =
                        std::string(f.name) + " flip " + std::to_string(flip) + " " + zyltest::dims(r.width, r.height);
                    ASSERT_EQ(f.r(src.ptr(), src.step32(), dst.ptr(), dst.step32(), r, flip), StatusOk) << what;
                    zyltest::expectSame(dst, want, what);
                }
}

TEST(Mirror, EveryFormAndAxisInPlace)
{
    for (const Form& f : kForms)
        for (int flip : {0, 1, 2})
            for (RoiSize r : kSizes) {
                Plane img(r.width, r.height, f.P, 5 * elem(f));
                const Plane want = mirroredInPlace(f, img, flip);
                // Copied before the in-place form runs, so both routes start from the same
                // unmirrored pixels and can share one expected image.
                Plane viaR = img;
                const std::string what =
                    std::string(f.name) + " in place, flip " + std::to_string(flip) + " " + zyltest::dims(r.width, r.height);
                ASSERT_EQ(f.ir(img.ptr(), img.step32(), r, flip), StatusOk) << what;
                zyltest::expectSame(img, want, what);
                // The same pointer and step for source and destination make the two-image form
                // work in place.
                ASSERT_EQ(f.r(viaR.ptr(), viaR.step32(), viaR.ptr(), viaR.step32(), r, flip), StatusOk) << what;
                zyltest::expectSame(viaR, want, what + " through the R form");
            }
}

#ifdef ZYL_HAVE_OPENCV
TEST(Mirror, EqualsOpenCVFlips)
{
    cv::setNumThreads(1);
    for (const Form& f : kForms) {
        // cv::flip moves whole pixels, alpha included, so it cannot serve as the reference for
        // AC4.
        if (f.ac4)
            continue;
        for (int flip : {0, 1, 2})
            for (RoiSize r : {RoiSize{1, 1}, RoiSize{33, 17}, RoiSize{129, 6}}) {
                Plane src(r.width, r.height, f.P, elem(f)), dst(r.width, r.height, f.P, elem(f));
                ASSERT_EQ(f.r(src.ptr(), src.step32(), dst.ptr(), dst.step32(), r, flip), StatusOk);
                cv::Mat ref;
                // OpenCV reverses both directions for a negative code, and any positive one means
                // columns only. Code 2 passed unchanged would thus act like 1.
                cv::flip(src.mat(), ref, flip == 2 ? -1 : flip);
                // The infinity norm is the largest absolute difference, so zero means that all
                // elements are equal in value.
                EXPECT_EQ(cv::norm(ref, dst.mat(), cv::NORM_INF), 0.0) << f.name << " flip " << flip;
            }
    }
}
#endif

TEST(Mirror, DiagonalsOfOneChannelImages)
{
    for (const Form& f : kForms) {
        if (!f.diagonal)
            continue;
        // roiSize is the destination's: the source is height wide and width
        // high.
        for (RoiSize r : {RoiSize{1, 1}, RoiSize{3, 2}, RoiSize{1, 9}, RoiSize{9, 1}, RoiSize{15, 16}, RoiSize{16, 17},
                          RoiSize{33, 15}, RoiSize{65, 70}, RoiSize{130, 3}})
            for (int flip : {3, 4}) {
                Plane src(r.height, r.width, f.P, 2 * elem(f));
                Plane dst(r.width, r.height, f.P, elem(f));
                Plane want = dst;
                for (int y = 0; y < r.height; ++y)
                    for (int x = 0; x < r.width; ++x) {
                        // Code 3 swaps the coordinates; code 4 also reverses both. For a 3x2
                        // destination the source is 2 wide and 3 high, and destination (2, 0)
                        // comes from source (0, 2) with code 3 and from (1, 0) with code 4.
                        const uint8_t* from = flip == 3 ? src.px(y, x) : src.px(r.height - 1 - y, r.width - 1 - x);
                        std::memcpy(want.px(x, y), from, size_t(f.P));
                    }
                const std::string what =
                    std::string(f.name) + " flip " + std::to_string(flip) + " " + zyltest::dims(r.width, r.height);
                ASSERT_EQ(f.r(src.ptr(), src.step32(), dst.ptr(), dst.step32(), r, flip), StatusOk) << what;
                zyltest::expectSame(dst, want, what);
#ifdef ZYL_HAVE_OPENCV
                cv::Mat ref;
                cv::transpose(src.mat(), ref);
                // After the transpose, pixel (x, y) holds source (y, x). Reversing both directions
                // turns that into (height - 1 - y, width - 1 - x), the rule used above for code 4.
                if (flip == 4)
                    cv::flip(ref, ref, -1);
                EXPECT_EQ(cv::norm(ref, dst.mat(), cv::NORM_INF), 0.0) << what << " (OpenCV)";
#endif
            }
    }
}

TEST(Mirror, ArgumentChecks)
{
    for (const Form& f : kForms) {
        Plane a(6, 6, f.P), b(6, 6, f.P);
        const Plane a0 = a, b0 = b;
        const int32_t sa = a.step32(), sb = b.step32();
        // Codes -1 and 5 are refused by all forms, 3 and 4 just by those without a diagonal
        // mirror, hence the skip below.
        for (int flip : {-1, 5, 3, 4}) {
            if (f.diagonal && (flip == 3 || flip == 4))
                continue;
            EXPECT_EQ(f.r(a.ptr(), sa, b.ptr(), sb, {6, 6}, flip), StatusBadAxis) << f.name << " flip " << flip;
            EXPECT_EQ(f.ir(a.ptr(), sa, {6, 6}, flip), StatusBadAxis) << f.name << " flip " << flip;
        }
        // Pointers, then sizes, then the axis.
        EXPECT_EQ(f.r(nullptr, sa, b.ptr(), sb, {0, 6}, 7), StatusNullPointer) << f.name;
        EXPECT_EQ(f.r(a.ptr(), sa, nullptr, sb, {6, 6}, 0), StatusNullPointer) << f.name;
        // Width 0 and axis 7 are both invalid, so the status shows which check comes first.
        EXPECT_EQ(f.r(a.ptr(), sa, b.ptr(), sb, {0, 6}, 7), StatusBadSize) << f.name;
        EXPECT_EQ(f.ir(nullptr, sa, {0, 6}, 7), StatusNullPointer) << f.name;
        EXPECT_EQ(f.ir(a.ptr(), sa, {6, 0}, 7), StatusBadSize) << f.name;
        // Equal pointers and steps: the in-place checks.
        EXPECT_EQ(f.r(a.ptr(), sa, a.ptr(), sa, {6, -2}, 0), StatusBadSize) << f.name;
        // A refused call must not have written anything to either image.
        zyltest::expectSame(a, a0, std::string(f.name) + " failed calls");
        zyltest::expectSame(b, b0, std::string(f.name) + " failed calls");
    }
    // The four-channel 8-bit form sends codes 1 and 2 to the 32-bit
    // one-channel form and refuses 3 after the pointer and size checks.
    Plane a(6, 6, 4), b(6, 6, 4);
    EXPECT_EQ(zyliMirror_8u_C4R(nullptr, a.step32(), b.ptr(), b.step32(), {6, 6}, 3), StatusNullPointer);
    EXPECT_EQ(zyliMirror_8u_C4R(a.ptr(), a.step32(), b.ptr(), b.step32(), {0, 6}, 3), StatusBadSize);
    EXPECT_EQ(zyliMirror_8u_C4R(a.ptr(), a.step32(), b.ptr(), b.step32(), {6, 6}, 3), StatusBadAxis);
    EXPECT_EQ(zyliMirror_8u_C4R(a.ptr(), a.step32(), b.ptr(), b.step32(), {6, 6}, 4), StatusBadAxis);
}

TEST(Mirror, DiagonalChecks)
{
    for (const Form& f : kForms) {
        if (!f.diagonal)
            continue;
        for (int flip : {3, 4}) {
            Plane a(8, 8, f.P, 0, 64), b(8, 8, f.P, 0, 64);
            const Plane a0 = a, b0 = b;
            const int32_t s = a.step32();
            EXPECT_EQ(f.r(nullptr, s, b.ptr(), s, {8, 8}, flip), StatusNullPointer) << f.name;
            // The size is empty as well, so this also fixes that steps are checked before sizes.
            EXPECT_EQ(f.r(a.ptr(), 0, b.ptr(), s, {0, 0}, flip), StatusBadStep) << f.name;
            EXPECT_EQ(f.r(a.ptr(), s, b.ptr(), -s, {8, 8}, flip), StatusBadStep) << f.name;
            if (f.P > 1) {
                // A step of 3 or 6 bytes is long enough for the single 2 or 4 byte pixel, so it is
                // refused for not being a multiple of the element size, not for being too short.
                // One-byte elements divide every step, hence the condition.
                EXPECT_EQ(f.r(a.ptr(), f.P == 2 ? 3 : 6, b.ptr(), s, {1, 1}, flip), StatusBadStep) << f.name;
                EXPECT_EQ(f.r(a.ptr(), s, b.ptr(), s + f.P / 2, {8, 8}, flip), StatusBadStep) << f.name;
            }
            EXPECT_EQ(f.r(a.ptr(), s, b.ptr(), s, {8, 0}, flip), StatusBadSize) << f.name;
            // No in-place diagonal mirror.
            EXPECT_EQ(f.r(a.ptr(), s, a.ptr(), s, {8, 8}, flip), StatusBadMode) << f.name;
            // The destination one row below the source, same step.
            EXPECT_EQ(f.r(a.ptr(), s, a.px(0, 1), s, {4, 4}, flip), StatusBadMode) << f.name;
            // The overlap is refused in the other direction too: with four rows and a shift of
            // one, three rows are shared.
            EXPECT_EQ(f.r(a.px(0, 1), s, a.ptr(), s, {4, 4}, flip), StatusBadMode) << f.name;
            // These comparisons have to precede the last call, which succeeds and writes into a.
            zyltest::expectSame(a, a0, std::string(f.name) + " failed diagonal calls");
            zyltest::expectSame(b, b0, std::string(f.name) + " failed diagonal calls");
            // A destination wholly after the source is fine.
            EXPECT_EQ(f.r(a.ptr(), s, a.px(0, 4), s, {4, 4}, flip), StatusOk) << f.name;
        }
    }
}

// Large images take streaming stores (by layout: the size against the
// cache, or the alignment and size); the pixels must be the same, also when
// the destination's row ends leave no aligned run.
TEST(Mirror, LargeImagesGiveTheSameResultStreamed)
{
    // A named local, so it lasts to the end of the test and covers all the calls below; an unnamed
    // temporary would be gone by the next statement.
    zyltest::CacheAnswer answer(StatusOk, 4096);
    struct Case {
        int form; // index in kForms
        RoiSize size;
        int align; // a multiple of the element size
    };
    // The offsets follow the form's element size: 2 for the 16-bit entry 4, 4 for the 32-bit entry
    // 14, while 3 is possible for entry 2 because its elements are single bytes. No AC4 form is
    // listed.
    const Case cases[] = {
        {0, {1024, 600}, 0},  {0, {1031, 600}, 0}, {4, {1040, 1024}, 0}, {4, {1037, 1024}, 2}, {12, {736, 728}, 0},
        {16, {744, 728}, 0},  {5, {600, 600}, 0},  {5, {601, 600}, 2},   {13, {500, 380}, 0},  {6, {300, 300}, 0},
        {14, {301, 200}, 4},  {18, {200, 200}, 0}, {2, {512, 300}, 0},   {2, {513, 300}, 3},   {1, {700, 700}, 0},
        {6, {301, 300}, 8},   {13, {501, 380}, 4},
    };
    for (const Case& c : cases) {
        const Form& f = kForms[c.form];
        for (int flip : {0, 1, 2}) {
            // Source and destination share the same offset here, unlike in the small-image test.
            Plane src(c.size.width, c.size.height, f.P, c.align, 64);
            Plane dst(c.size.width, c.size.height, f.P, c.align, 64);
            const Plane want = mirrored(f, src, dst, flip);
            const std::string what = std::string(f.name) + " large, flip " + std::to_string(flip) + " " +
                                     zyltest::dims(c.size.width, c.size.height);
            ASSERT_EQ(f.r(src.ptr(), src.step32(), dst.ptr(), dst.step32(), src.roi(), flip), StatusOk) << what;
            zyltest::expectSame(dst, want, what);
        }
    }
}

} // namespace
