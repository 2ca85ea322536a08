// Medians and minimum/maximum against OpenCV (single-threaded) where the two
// agree on the border: medianBlur replicates the edge (8u any odd size, 16u
// and 32f 3 and 5), erode and dilate with a rectangle and a replicated
// border. Medians are selections, so the results are equal bit for bit.
#ifdef ZYL_HAVE_OPENCV

#include "zylimage.h"

#include "common/image_kit.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zyltest::GuardedImage;

// The returned Mat is a header over the image's own memory, not a copy, so the image must outlive
// it and whatever OpenCV writes through it lands in the image. Rows come before columns in this
// constructor, hence height first, and the step is in bytes.
template <class T>
cv::Mat wrap(GuardedImage<T>& im)
{
    return cv::Mat(im.height(), im.width(), CV_MAKETYPE(cv::DataType<T>::depth, im.elems()), im.ptr(),
                   size_t(im.step()));
}

template <class T, class Fn>
void medianAgainst(Fn fn, DataTypeCode type, std::initializer_list<int> masks)
{
    cv::setNumThreads(1);
    // The second size leaves just two columns whose window lies wholly inside: with m = 31 the
    // region is 32 wide and the window reaches 15 each way, so columns 15 and 16 need no border.
    for (int m : masks)
        for (RoiSize r : {RoiSize{97, 41}, RoiSize{m + 1, 3 * m}}) {
            GuardedImage<T> src(r.width, r.height, 1), ours(r.width, r.height, 1), theirs(r.width, r.height, 1);
            src.fillRandom();
            int32_t size = 0;
            ASSERT_EQ(zyliFilterMedianBorderGetBufferSize(r, {m, m}, type, 1, &size), StatusOk);
            std::vector<uint8_t> buf(static_cast<size_t>(size));
            ASSERT_EQ(fn(src.ptr(), src.step(), ours.ptr(), ours.step(), r, {m, m}, BorderReplicate, T(0), buf.data()),
                      StatusOk);
            // medianBlur calls create on its destination, which keeps the memory when size and
            // type already match. That is why the result arrives in theirs; a mismatch would make
            // OpenCV allocate elsewhere and leave theirs as it was.
            cv::Mat d = wrap(theirs);
            cv::medianBlur(wrap(src), d, m);
            zyltest::expectImage(ours, 1, [&](int x, int y, int) { return theirs.at(x, y); },
                                 "medianBlur " + std::to_string(m));
        }
}

TEST(MedianOpenCV, MedianBlur)
{
    medianAgainst<uint8_t>(zyliFilterMedianBorder_8u_C1R, DataType8u, {3, 5, 7, 9, 15, 31});
    medianAgainst<uint16_t>(zyliFilterMedianBorder_16u_C1R, DataType16u, {3, 5});
    medianAgainst<float>(zyliFilterMedianBorder_32f_C1R, DataType32f, {3, 5});
}

// Both filters are deduced as one Fn, so they must have the same signature; the conditional that
// picks one of them relies on this.
template <class T, class Fn>
void morphAgainst(Fn mn, Fn mx, DataTypeCode type, int channels)
{
    cv::setNumThreads(1);
    for (RoiSize k : {RoiSize{3, 3}, RoiSize{5, 5}, RoiSize{15, 15}, RoiSize{7, 3}, RoiSize{1, 5}})
        for (int op = 0; op < 2; ++op) {
            const RoiSize r{83, 29};
            GuardedImage<T> src(r.width, r.height, channels), ours(r.width, r.height, channels),
                theirs(r.width, r.height, channels);
            src.fillRandom();
            int32_t size = 0;
            // One query serves both operations, so the minimum filter has to manage with the size
            // reported for the maximum.
            ASSERT_EQ(zyliFilterMaxBorderGetBufferSize(r, k, type, channels, &size), StatusOk);
            std::vector<uint8_t> buf(static_cast<size_t>(size));
            ASSERT_EQ((op ? mx : mn)(src.ptr(), src.step(), ours.ptr(), ours.step(), r, k, BorderReplicate, T(0),
                                     buf.data()),
                      StatusOk);
            // The anchor (-1, -1) passed below means the centre of this element. All the masks
            // have odd sides, so the centre is unambiguous: 7x3 is anchored at (3, 1).
            const cv::Mat e = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(k.width, k.height));
            cv::Mat d = wrap(theirs);
            if (op)
                cv::dilate(wrap(src), d, e, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
            else
                cv::erode(wrap(src), d, e, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
            zyltest::expectImage(ours, channels, [&](int x, int y, int c) { return theirs.at(x, y, c); },
                                 std::string(op ? "dilate " : "erode ") + zyltest::sizeName(k));
        }
}

TEST(MinMaxOpenCV, ErodeDilate)
{
    morphAgainst<uint8_t>(zyliFilterMinBorder_8u_C1R, zyliFilterMaxBorder_8u_C1R, DataType8u, 1);
    morphAgainst<float>(zyliFilterMinBorder_32f_C1R, zyliFilterMaxBorder_32f_C1R, DataType32f, 1);
}

} // namespace

#endif
