// Cross-checks of the flat morphology with OpenCV on symmetric structuring
// elements (where reflecting the mask for the second pass changes nothing)
// with a replicated or a constant border: dilation, erosion and the
// composite operations must agree exactly.
#if defined(ZYL_HAVE_OPENCV)

#include "zylvision.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <random>
#include <vector>

namespace {

// Any type other than the three integer ones falls through to 32-bit float, so a further element
// type needs its own branch here or the matrices get the wrong depth.
template <class T>
int cvDepth()
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return CV_8U;
    else if constexpr (std::is_same_v<T, uint16_t>)
        return CV_16U;
    else if constexpr (std::is_same_v<T, int16_t>)
        return CV_16S;
    else
        return CV_32F;
}

// The work buffer comes last in both signatures; they differ only in the type of the prepared
// object, which is why crossCheck keeps two tables of pointers.
template <class T>
using Basic = StatusCode (*)(const T*, int64_t, T*, int64_t, RoiSizeL, BorderKind, const T*, const MorphBasicSpec_L*,
                             uint8_t*);
template <class T>
using Comp = StatusCode (*)(const T*, int64_t, T*, int64_t, RoiSizeL, BorderKind, const T*, const MorphSpec_L*,
                            uint8_t*);

// The forms of one element type and channel count. ch sets the layout of the OpenCV matrices and,
// with type, the sizes asked from the library, so both must fit the functions listed after them.
template <class T>
struct Forms {
    int ch;
    int32_t type;
    Basic<T> dilate, erode;
    Comp<T> open, close, tophat, blackhat, gradient;
};

// Runs every operation on the same random image through both libraries, for each shape and border
// kind, and asks for equality without tolerance. A failed ASSERT ends the current form only; the
// next crossCheck call still runs.
template <class T>
void crossCheck(const Forms<T>& f)
{
    cv::setNumThreads(1);
    const int W = 61, H = 37;
    // Sizes are given as width, then height, so {1, 9} is a column and {9, 1} a row. All sides are
    // odd, which gives each shape a true centre for the anchor. A new shape must also be unchanged
    // by a turn of 180 degrees, or the second passes will differ.
    const cv::Mat shapes[] = {cv::getStructuringElement(cv::MORPH_RECT, {3, 3}),
                              cv::getStructuringElement(cv::MORPH_RECT, {5, 5}),
                              cv::getStructuringElement(cv::MORPH_RECT, {15, 15}),
                              cv::getStructuringElement(cv::MORPH_ELLIPSE, {7, 7}),
                              cv::getStructuringElement(cv::MORPH_CROSS, {15, 15}),
                              cv::getStructuringElement(cv::MORPH_RECT, {1, 9}),
                              cv::getStructuringElement(cv::MORPH_RECT, {9, 1})};
    cv::Mat src(H, W, CV_MAKETYPE(cvDepth<T>(), f.ch));
    // A fixed seed gives the same image in every run.
    std::mt19937 g(5);
    for (int y = 0; y < H; ++y) {
        // The row pointer is fetched anew for each row, so the fill does not depend on how the
        // matrix spaces its rows.
        T* r = src.ptr<T>(y);
        // Floats are quarters from -1000 / 4 = -250 to 250. These values and their differences are
        // exact in binary, so the hats and gradients can be compared for equality. Integer types
        // take the low bits of the generator and cover their whole range, negative values
        // included.
        for (int i = 0; i < W * f.ch; ++i)
            r[i] = std::is_floating_point_v<T> ? T(int(g() % 2001) - 1000) / T(4) : T(g());
    }
    const RoiSizeL roi{W, H};
    const T value[4] = {T(17), T(90), T(3), T(44)};
    // OpenCV takes the border value as four doubles, which hold each of these numbers exactly.
    const cv::Scalar cvValue{double(value[0]), double(value[1]), double(value[2]), double(value[3])};
    for (const cv::Mat& k : shapes) {
        // Copying from datastart to dataend is right only because the structuring elements are
        // 8-bit matrices stored without gaps between rows. The result is the packed row-major mask
        // that the library reads.
        std::vector<uint8_t> mask(k.datastart, k.dataend);
        const RoiSizeL ms{k.cols, k.rows};
        int64_t bs = 0, cs = 0, cb = 0;
        ASSERT_EQ(zyliDilateGetSpecSize_L(roi, ms, &bs), StatusOk);
        ASSERT_EQ(zyliMorphGetSpecSize_L(roi, ms, f.type, f.ch, &cs), StatusOk);
        // The one work buffer gets the size of the composite query and is also handed to dilation
        // and erosion below.
        ASSERT_EQ(zyliMorphGetBufferSize_L(roi, ms, f.type, f.ch, &cb), StatusOk);
        std::vector<uint8_t> basic(static_cast<size_t>(bs)), comp(static_cast<size_t>(cs)), buf(static_cast<size_t>(cb));
        // Both pointers refer to the storage of the vectors, which must not be resized once the
        // objects are initialised.
        auto* pb = reinterpret_cast<MorphBasicSpec_L*>(basic.data());
        auto* pc = reinterpret_cast<MorphSpec_L*>(comp.data());
        ASSERT_EQ(zyliDilateInit_L(roi, mask.data(), ms, pb), StatusOk);
        // Has to come before the mode is set, since the mode is stored in the initialised object.
        ASSERT_EQ(zyliMorphInit_L(roi, mask.data(), ms, f.type, f.ch, pc), StatusOk);
        // OpenCV keeps the negative hats that a constant border can give;
        // mode 4 keeps them here too (the second pass still reflects).
        ASSERT_EQ(zyliMorphSetMode_L(4, pc), StatusOk);
        for (int kind : {1, 6}) {
            // Kind 1 repeats the edge pixel, and kind 6 uses the given value outside the image.
            const int cvBorder = kind == 1 ? cv::BORDER_REPLICATE : cv::BORDER_CONSTANT;
            // The codes -1 and -2 stand for plain dilation and erosion, which are called directly
            // and not through morphologyEx; being negative, they cannot clash with the MORPH
            // constants. Exactly one of the two function pointers is set in each row, and the call
            // below picks the prepared object by testing it.
            const struct {
                int op;
                Basic<T> basic;
                Comp<T> comp;
                const char* name;
            } ops[] = {{-1, f.dilate, nullptr, "dilate"},
                       {-2, f.erode, nullptr, "erode"},
                       {cv::MORPH_OPEN, nullptr, f.open, "open"},
                       {cv::MORPH_CLOSE, nullptr, f.close, "close"},
                       {cv::MORPH_TOPHAT, nullptr, f.tophat, "tophat"},
                       {cv::MORPH_BLACKHAT, nullptr, f.blackhat, "blackhat"},
                       {cv::MORPH_GRADIENT, nullptr, f.gradient, "gradient"}};
            for (const auto& op : ops) {
                // OpenCV allocates its own result, while the library writes through a bare
                // pointer, so got needs its size and type beforehand.
                cv::Mat want, got(H, W, src.type());
                if (op.op == -1)
                    cv::dilate(src, want, k, {-1, -1}, 1, cvBorder, cvValue);
                else if (op.op == -2)
                    cv::erode(src, want, k, {-1, -1}, 1, cvBorder, cvValue);
                else
                    cv::morphologyEx(src, want, op.op, k, {-1, -1}, 1, cvBorder, cvValue);
                // The step of a matrix is in bytes, the unit these functions expect, so it is
                // passed on without scaling.
                const StatusCode st =
                    op.basic ? op.basic(src.ptr<T>(), int64_t(src.step), got.ptr<T>(), int64_t(got.step), roi, kind,
                                        value, pb, buf.data())
                             : op.comp(src.ptr<T>(), int64_t(src.step), got.ptr<T>(), int64_t(got.step), roi, kind,
                                       value, pc, buf.data());
                ASSERT_EQ(st, StatusOk) << op.name;
                // The infinity norm is the largest absolute difference over all elements and
                // channels, so zero means that every element agrees.
                ASSERT_EQ(cv::norm(want, got, cv::NORM_INF), 0.0)
                    << op.name << " " << k.cols << "x" << k.rows << " kind " << kind;
            }
        }
    }
}

TEST(MorphOpenCv, MatchesOpenCv)
{
    // The template argument decides the matrix depth and the second field the type code given to
    // the library; the two have to name the same element type.
    crossCheck<uint8_t>({1, 1, zyliDilate_8u_C1R_L, zyliErode_8u_C1R_L, zyliMorphOpen_8u_C1R_L,
                         zyliMorphClose_8u_C1R_L, zyliMorphTophat_8u_C1R_L, zyliMorphBlackhat_8u_C1R_L,
                         zyliMorphGradient_8u_C1R_L});
    crossCheck<uint8_t>({3, 1, zyliDilate_8u_C3R_L, zyliErode_8u_C3R_L, zyliMorphOpen_8u_C3R_L,
                         zyliMorphClose_8u_C3R_L, zyliMorphTophat_8u_C3R_L, zyliMorphBlackhat_8u_C3R_L,
                         zyliMorphGradient_8u_C3R_L});
    crossCheck<uint16_t>({1, 5, zyliDilate_16u_C1R_L, zyliErode_16u_C1R_L, zyliMorphOpen_16u_C1R_L,
                          zyliMorphClose_16u_C1R_L, zyliMorphTophat_16u_C1R_L, zyliMorphBlackhat_16u_C1R_L,
                          zyliMorphGradient_16u_C1R_L});
    crossCheck<int16_t>({1, 7, zyliDilate_16s_C1R_L, zyliErode_16s_C1R_L, zyliMorphOpen_16s_C1R_L,
                         zyliMorphClose_16s_C1R_L, zyliMorphTophat_16s_C1R_L, zyliMorphBlackhat_16s_C1R_L,
                         zyliMorphGradient_16s_C1R_L});
    crossCheck<float>({1, 13, zyliDilate_32f_C1R_L, zyliErode_32f_C1R_L, zyliMorphOpen_32f_C1R_L,
                       zyliMorphClose_32f_C1R_L, zyliMorphTophat_32f_C1R_L, zyliMorphBlackhat_32f_C1R_L,
                       zyliMorphGradient_32f_C1R_L});
    crossCheck<float>({4, 13, zyliDilate_32f_C4R_L, zyliErode_32f_C4R_L, zyliMorphOpen_32f_C4R_L,
                       zyliMorphClose_32f_C4R_L, zyliMorphTophat_32f_C4R_L, zyliMorphBlackhat_32f_C4R_L,
                       zyliMorphGradient_32f_C4R_L});
}

// The compound operations with border on the same shapes. The float hats
// make negative differences zero where OpenCV keeps them, so a constant
// border is compared for them on the integer types only.
template <class T>
using AdvFn = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, BorderKind, const T*, const MorphAdvSpec*,
                             uint8_t*);

// Adapts the one-channel functions, which take the border value itself, to the pointer form used
// with several channels. The wrapped function is a template argument, so each instance is a plain
// function that fits AdvFn. It reads v[0] for every border kind, so v must not be null.
template <class T, StatusCode (*F)(const T*, int32_t, T*, int32_t, RoiSize, BorderKind, T, const MorphAdvSpec*,
                                   uint8_t*)>
StatusCode one(const T* s, int32_t ss, T* d, int32_t ds, RoiSize r, BorderKind b, const T* v, const MorphAdvSpec* p,
               uint8_t* buf)
{
    return F(s, ss, d, ds, r, b, v[0], p, buf);
}

// Unlike Forms, this carries its own size and init functions, because here the element type and
// channel count are part of the function and not arguments.
template <class T>
struct AdvForms {
    int ch;
    // Gives the size of the object first and that of the work buffer second.
    StatusCode (*size)(RoiSize, RoiSize, int32_t*, int32_t*);
    StatusCode (*init)(RoiSize, const uint8_t*, RoiSize, MorphAdvSpec*, uint8_t*);
    AdvFn<T> open, close, tophat, blackhat, gradient;
};

// The counterpart of crossCheck for the functions with 32-bit sizes. There is no mode to set here,
// so the clamping of the float hats cannot be switched off and those cases have to be left out.
template <class T>
void crossCheckBorder(const AdvForms<T>& f)
{
    cv::setNumThreads(1);
    const int W = 45, H = 29;
    // Fewer shapes than above, under the same rule: odd sides and symmetry about the centre.
    const cv::Mat shapes[] = {cv::getStructuringElement(cv::MORPH_RECT, {3, 3}),
                              cv::getStructuringElement(cv::MORPH_RECT, {15, 15}),
                              cv::getStructuringElement(cv::MORPH_ELLIPSE, {7, 7}),
                              cv::getStructuringElement(cv::MORPH_CROSS, {5, 5}),
                              cv::getStructuringElement(cv::MORPH_RECT, {1, 9})};
    cv::Mat src(H, W, CV_MAKETYPE(cvDepth<T>(), f.ch));
    std::mt19937 g(9);
    for (int y = 0; y < H; ++y) {
        T* r = src.ptr<T>(y);
        for (int i = 0; i < W * f.ch; ++i)
            r[i] = std::is_floating_point_v<T> ? T(int(g() % 2001) - 1000) / T(4) : T(g());
    }
    const RoiSize roi{W, H};
    const T value[4] = {T(17), T(90), T(3), T(44)};
    const cv::Scalar cvValue{double(value[0]), double(value[1]), double(value[2]), double(value[3])};
    for (const cv::Mat& k : shapes) {
        std::vector<uint8_t> mask(k.datastart, k.dataend);
        int32_t ss = 0, bs = 0;
        ASSERT_EQ(f.size(roi, {k.cols, k.rows}, &ss, &bs), StatusOk);
        // Both vectors must exist before initialisation, which takes the work buffer as well as
        // the object. The same buffer then serves all the operations on this shape.
        std::vector<uint8_t> spec(static_cast<size_t>(ss)), buf(static_cast<size_t>(bs));
        auto* p = reinterpret_cast<MorphAdvSpec*>(spec.data());
        ASSERT_EQ(f.init(roi, mask.data(), {k.cols, k.rows}, p, buf.data()), StatusOk);
        for (int kind : {1, 6}) {
            const int cvBorder = kind == 1 ? cv::BORDER_REPLICATE : cv::BORDER_CONSTANT;
            const struct {
                int op;
                AdvFn<T> fn;
                const char* name;
            } ops[] = {{cv::MORPH_OPEN, f.open, "open"},
                       {cv::MORPH_CLOSE, f.close, "close"},
                       {cv::MORPH_TOPHAT, f.tophat, "tophat"},
                       {cv::MORPH_BLACKHAT, f.blackhat, "blackhat"},
                       {cv::MORPH_GRADIENT, f.gradient, "gradient"}};
            for (const auto& op : ops) {
                // Only the hats are affected; opening, closing and gradient are compared for every
                // type and both borders.
                const bool hat = op.op == cv::MORPH_TOPHAT || op.op == cv::MORPH_BLACKHAT;
                // Where OpenCV gives -2.5, the float hat here gives 0, so the comparison could not
                // hold. With the replicated border the float hats are still compared.
                if (hat && kind == 6 && std::is_floating_point_v<T>)
                    continue;
                cv::Mat want, got(H, W, src.type());
                cv::morphologyEx(src, want, op.op, k, {-1, -1}, 1, cvBorder, cvValue);
                // The steps are narrowed to 32 bits for these functions. The widest row here has
                // 45 pixels of 4 floats, 720 bytes, so nothing is lost.
                ASSERT_EQ(op.fn(src.ptr<T>(), int32_t(src.step), got.ptr<T>(), int32_t(got.step), roi, kind, value,
                                p, buf.data()),
                          StatusOk)
                    << op.name;
                ASSERT_EQ(cv::norm(want, got, cv::NORM_INF), 0.0)
                    << op.name << " " << k.cols << "x" << k.rows << " kind " << kind;
            }
        }
    }
}

TEST(MorphOpenCv, CompoundsWithBorderMatchOpenCv)
{
    // One-channel functions go through the adapter.
    crossCheckBorder<uint8_t>({1, zyliMorphAdvGetSize_8u_C1R, zyliMorphAdvInit_8u_C1R,
                               one<uint8_t, zyliMorphOpenBorder_8u_C1R>, one<uint8_t, zyliMorphCloseBorder_8u_C1R>,
                               one<uint8_t, zyliMorphTophatBorder_8u_C1R>,
                               one<uint8_t, zyliMorphBlackhatBorder_8u_C1R>,
                               one<uint8_t, zyliMorphGradientBorder_8u_C1R>});
    // With three channels the functions already take a pointer to the border values, so they go
    // into the table directly.
    crossCheckBorder<uint8_t>({3, zyliMorphAdvGetSize_8u_C3R, zyliMorphAdvInit_8u_C3R, zyliMorphOpenBorder_8u_C3R,
                               zyliMorphCloseBorder_8u_C3R, zyliMorphTophatBorder_8u_C3R,
                               zyliMorphBlackhatBorder_8u_C3R, zyliMorphGradientBorder_8u_C3R});
    crossCheckBorder<uint16_t>({1, zyliMorphAdvGetSize_16u_C1R, zyliMorphAdvInit_16u_C1R,
                                one<uint16_t, zyliMorphOpenBorder_16u_C1R>,
                                one<uint16_t, zyliMorphCloseBorder_16u_C1R>,
                                one<uint16_t, zyliMorphTophatBorder_16u_C1R>,
                                one<uint16_t, zyliMorphBlackhatBorder_16u_C1R>,
                                one<uint16_t, zyliMorphGradientBorder_16u_C1R>});
    crossCheckBorder<int16_t>({1, zyliMorphAdvGetSize_16s_C1R, zyliMorphAdvInit_16s_C1R,
                               one<int16_t, zyliMorphOpenBorder_16s_C1R>, one<int16_t, zyliMorphCloseBorder_16s_C1R>,
                               one<int16_t, zyliMorphTophatBorder_16s_C1R>,
                               one<int16_t, zyliMorphBlackhatBorder_16s_C1R>,
                               one<int16_t, zyliMorphGradientBorder_16s_C1R>});
    // Four-channel floats use all four border values; opening, closing and gradient check them
    // under the constant border, since the hats are skipped there.
    crossCheckBorder<float>({4, zyliMorphAdvGetSize_32f_C4R, zyliMorphAdvInit_32f_C4R, zyliMorphOpenBorder_32f_C4R,
                             zyliMorphCloseBorder_32f_C4R, zyliMorphTophatBorder_32f_C4R,
                             zyliMorphBlackhatBorder_32f_C4R, zyliMorphGradientBorder_32f_C4R});
}

} // namespace

#endif
