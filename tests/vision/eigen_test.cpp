// Structure-tensor eigenvalues: the argument checks, the buffer size, a flat
// image and a straight edge, and (with OpenCV) the eigenvalues, eigenvectors
// and minimal eigenvalues of textured images beside cornerEigenValsAndVecs
// and cornerMinEigenVal with a 3x3 or 5x5 Sobel and a 3x3 block. Their
// scale and unnormalised block sum against this library's 1 / 4080 (or
// 1 / 65280) and 1/9 leave a fixed ratio: this library's values are 255
// times OpenCV's for 8-bit sources and 1/255 of them for float ones.
#include "vision/vision_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#if defined(ZYL_HAVE_OPENCV)
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

using namespace zyltest;

namespace {

// Exactly the bytes the query of the eigenvalue-and-vector or (minimal) the
// minimal-eigenvalue functions reports.
std::vector<uint8_t> buffer(RoiSize roi, int ap, int avg, bool eightBit, bool minimal = false)
{
    // Stays 0 if the query fails, so the caller then gets an empty vector along with the recorded
    // failure. EXPECT is used because the function returns a value.
    int32_t n = 0;
    if (minimal)
        EXPECT_EQ(eightBit ? zyliMinEigenValGetBufferSize_8u32f_C1R(roi, ap, avg, &n)
                           : zyliMinEigenValGetBufferSize_32f_C1R(roi, ap, avg, &n),
                  StatusOk);
    else
        EXPECT_EQ(eightBit ? zyliEigenValsVecsGetBufferSize_8u32f_C1R(roi, ap, avg, &n)
                           : zyliEigenValsVecsGetBufferSize_32f_C1R(roi, ap, avg, &n),
                  StatusOk);
    // No slack is added, so a caller must pass the same roi, aperture, window and source type as
    // in its later call.
    return std::vector<uint8_t>(size_t(n));
}

TEST(EigenVals, ChecksInOrder)
{
    // Six floats per pixel: two eigenvalues, then two vectors of two components. A 16-pixel row
    // therefore takes 16 * 6 * 4 = 384 bytes, the destination step used in the table.
    std::vector<float> dst(6 * 16 * 16);
    std::vector<uint8_t> src(16 * 16), buf = buffer({16, 16}, 3, 3, true);
    const RoiSize roi{16, 16};
    // Each row but the last changes one argument of a valid call, so the status points to a single
    // check. 380 is shorter than a row, while 386 is long enough but no multiple of 4. 0x1001 is
    // the accepted kind 1 with one bit set above 0xFFF.
    struct Case {
        const char* what;
        RoiSize roi;
        int32_t srcStep, dstStep;
        int kernel, ap, avg, border;
        StatusCode want;
    } cases[] = {
        {"size", {0, 16}, 16, 384, 0, 3, 3, 1, StatusBadSize},
        {"source step", roi, 15, 384, 0, 3, 3, 1, StatusBadStep},
        {"destination step", roi, 16, 380, 0, 3, 3, 1, StatusBadStep},
        {"destination multiple", roi, 16, 386, 0, 3, 3, 1, StatusStepNotMultiple},
        {"kernel type 3", roi, 16, 384, 3, 3, 3, 1, StatusBadArgument},
        {"kernel type -1", roi, 16, 384, -1, 3, 3, 1, StatusBadArgument},
        {"aperture 4", roi, 16, 384, 0, 4, 3, 1, StatusBadSize},
        {"Scharr aperture 5", roi, 16, 384, 1, 5, 3, 1, StatusBadSize},
        {"window 7", roi, 16, 384, 0, 3, 7, 1, StatusBadSize},
        {"kind 2", roi, 16, 384, 0, 3, 3, 2, StatusBadBorderType},
        {"above 0xFFF", roi, 16, 384, 0, 3, 3, 0x1001, StatusBadBorderType},
        {"kind 5 passes to the derivatives, which refuse it", roi, 16, 384, 0, 3, 3, 5, StatusBadBorderType},
        {"source step equal to the width", roi, 16, 384, 0, 3, 3, 1, StatusOk},
    };
    // The one work buffer fits every row, because the only call expected to run uses the aperture
    // and window of 3 it was sized for.
    for (const Case& c : cases)
        EXPECT_EQ(zyliEigenValsVecsBorder_8u32f_C1R(src.data(), c.srcStep, dst.data(), c.dstStep, c.roi, c.kernel,
                                                    c.ap, c.avg, c.border, 0, buf.data()),
                  c.want)
            << c.what;
    EXPECT_EQ(zyliMinEigenVal_8u32f_C1R(nullptr, 16, dst.data(), 64, roi, 0, 3, 3, buf.data()), StatusNullPointer);
    // One float per pixel makes the shortest step 64. 63 is both too short and no multiple of 4,
    // so this also fixes the order: the length is checked before the multiple.
    EXPECT_EQ(zyliMinEigenVal_8u32f_C1R(src.data(), 16, dst.data(), 63, roi, 0, 3, 3, buf.data()), StatusBadStep);
    // A step of 66 covers the 64-byte row but is no multiple of 4. The work buffer serves merely
    // as a non-null source, since the call is expected to end at the step check.
    EXPECT_EQ(zyliMinEigenVal_32f_C1R(reinterpret_cast<float*>(buf.data()), 66, dst.data(), 64, roi, 0, 3, 3,
                                      buf.data()),
              StatusStepNotMultiple);
    int32_t n;
    EXPECT_EQ(zyliMinEigenValGetBufferSize_32f_C1R(roi, 5, 2, &n), StatusBadSize);
    EXPECT_EQ(zyliMinEigenValGetBufferSize_32f_C1R(roi, 5, 5, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliMinEigenValGetBufferSize_8u32f_C1R(roi, 3, 7, &n), StatusBadSize);
    EXPECT_EQ(zyliMinEigenValGetBufferSize_8u32f_C1R(roi, 3, 3, nullptr), StatusNullPointer);
    // The minimal-eigenvalue queries are the eigenvalue-and-vector ones.
    for (const RoiSize r : {RoiSize{1, 1}, RoiSize{61, 37}, RoiSize{640, 3}})
        for (const int ap : {3, 5})
            for (const int avg : {3, 5}) {
                // Different start values, so that two queries which wrote nothing could not
                // compare equal.
                int32_t a = -1, b = -2;
                ASSERT_EQ(zyliMinEigenValGetBufferSize_8u32f_C1R(r, ap, avg, &a), StatusOk);
                ASSERT_EQ(zyliEigenValsVecsGetBufferSize_8u32f_C1R(r, ap, avg, &b), StatusOk);
                EXPECT_EQ(a, b) << r.width << " " << ap << " " << avg;
                ASSERT_EQ(zyliMinEigenValGetBufferSize_32f_C1R(r, ap, avg, &a), StatusOk);
                ASSERT_EQ(zyliEigenValsVecsGetBufferSize_32f_C1R(r, ap, avg, &b), StatusOk);
                EXPECT_EQ(a, b) << r.width << " " << ap << " " << avg;
            }
}

// A flat image gives zeros everywhere (no threshold fires, the norm floor
// keeps the vectors finite); a straight vertical edge has Syy = 0, below a
// thousandth of Sxx, so all six outputs are zero there too.
TEST(EigenVals, FlatImageAndStraightEdge)
{
    const RoiSize roi{20, 12};
    for (int kernel : {0, 1, 2}) {
        // The edge lies between columns 9 and 10 and is the same in every row, so there is no
        // vertical gradient.
        GuardedImage<uint8_t> flat(20, 12, 1), edge(20, 12, 1);
        flat.fill([](int, int, int) { return uint8_t(90); });
        edge.fill([](int x, int, int) { return uint8_t(x < 10 ? 20 : 200); });
        auto buf = buffer(roi, 3, 3, true);
        // d is a one-channel image six times as wide, which puts the six outputs of pixel x in
        // columns 6 * x to 6 * x + 5. That is why the check below runs to 120.
        GuardedImage<float> d(6 * 20, 12, 1), m(20, 12, 1);
        for (const auto* src : {&flat, &edge}) {
            ASSERT_EQ(zyliEigenValsVecs_8u32f_C1R(src->ptr(), src->step(), d.ptr(), d.step(), roi, kernel, 3, 3,
                                                  buf.data()),
                      StatusOk);
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 120; ++x)
                    ASSERT_EQ(d.at(x, y), 0.0f) << kernel << " at " << x << ", " << y;
            d.expectGuards();
        }
        // The minimal eigenvalue is taken with a window of 5 and so needs a buffer of its own; the
        // one above was sized for a window of 3.
        auto mbuf = buffer(roi, 3, 5, true, true);
        ASSERT_EQ(zyliMinEigenVal_8u32f_C1R(flat.ptr(), flat.step(), m.ptr(), m.step(), roi, kernel, 3, 5,
                                            mbuf.data()),
                  StatusOk);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 20; ++x)
                ASSERT_EQ(m.at(x, y), 0.0f);
    }
}

#if defined(ZYL_HAVE_OPENCV)
// Eigenvalues within a relative bound of OpenCV's, eigenvectors parallel to
// theirs; zeros only where the tensor's determinant or smaller diagonal is
// below a thousandth of its larger diagonal.
template <class S>
void compareWithOpenCV(bool bordered, int ap)
{
    // Neither size is a multiple of 4, so rows do not end on an even group of four pixels.
    const int W = 61, H = 37;
    GuardedImage<S> src(W, H, 1);
    std::mt19937 g(5);
    src.fill([&](int x, int y, int) {
        // The waves stay within 60 of 128 and the noise within 10, so values lie between 58 and
        // 198 and fit a byte. The 8-bit source drops the fraction, the float one keeps it.
        const double v = 128 + 60 * std::sin(x * 0.37 + y * 0.11) * std::cos(y * 0.29 - x * 0.05) + int(g() % 21) - 10;
        return S(v);
    });
    const bool eightBit = sizeof(S) == 1;
    // Wraps the pixels of src without copying them, so src must outlive m and both libraries read
    // the same data.
    const cv::Mat m(H, W, eightBit ? CV_8U : CV_32F, src.ptr(), size_t(src.step()));
    cv::Mat ev, mn;
    cv::setNumThreads(1);
    // Replicated borders are the reference for the plain and the bordered calls alike, so both
    // must agree with it right up to the image edge.
    cv::cornerEigenValsAndVecs(m, ev, 3, ap, cv::BORDER_REPLICATE);
    cv::cornerMinEigenVal(m, mn, 3, ap, cv::BORDER_REPLICATE);
    // Brings OpenCV's eigenvalues to this library's scale. The same factor holds for both
    // apertures; the vectors need none.
    const double k = eightBit ? 255.0 : 1.0 / 255.0;

    auto buf = buffer({W, H}, ap, 3, eightBit), mbuf = buffer({W, H}, ap, 3, eightBit, true);
    GuardedImage<float> d(6 * W, H, 1), dm(W, H, 1);
    // Must be if constexpr: the discarded branch is not instantiated, and its calls would not
    // compile with the other pixel type's pointer.
    if constexpr (sizeof(S) == 1) {
        if (bordered) {
            ASSERT_EQ(zyliEigenValsVecsBorder_8u32f_C1R(src.ptr(), src.step(), d.ptr(), d.step(), {W, H}, 0, ap, 3, 1,
                                                        0, buf.data()),
                      StatusOk);
            ASSERT_EQ(zyliMinEigenValBorder_8u32f_C1R(src.ptr(), src.step(), dm.ptr(), dm.step(), {W, H}, 0, ap, 3, 1,
                                                      0, mbuf.data()),
                      StatusOk);
        } else {
            ASSERT_EQ(zyliEigenValsVecs_8u32f_C1R(src.ptr(), src.step(), d.ptr(), d.step(), {W, H}, 0, ap, 3,
                                                  buf.data()),
                      StatusOk);
            ASSERT_EQ(zyliMinEigenVal_8u32f_C1R(src.ptr(), src.step(), dm.ptr(), dm.step(), {W, H}, 0, ap, 3,
                                                mbuf.data()),
                      StatusOk);
        }
    } else {
        if (bordered) {
            ASSERT_EQ(zyliEigenValsVecsBorder_32f_C1R(src.ptr(), src.step(), d.ptr(), d.step(), {W, H}, 0, ap, 3, 1,
                                                      0.0f, buf.data()),
                      StatusOk);
            ASSERT_EQ(zyliMinEigenValBorder_32f_C1R(src.ptr(), src.step(), dm.ptr(), dm.step(), {W, H}, 0, ap, 3, 1,
                                                    0.0f, mbuf.data()),
                      StatusOk);
        } else {
            ASSERT_EQ(zyliEigenValsVecs_32f_C1R(src.ptr(), src.step(), d.ptr(), d.step(), {W, H}, 0, ap, 3, buf.data()),
                      StatusOk);
            ASSERT_EQ(zyliMinEigenVal_32f_C1R(src.ptr(), src.step(), dm.ptr(), dm.step(), {W, H}, 0, ap, 3,
                                              mbuf.data()),
                      StatusOk);
        }
    }
    int bad = 0, zeros = 0;
    for (int y = 0; y < H && bad < 5; ++y)
        for (int x = 0; x < W && bad < 5; ++x) {
            const cv::Vec6f c = ev.at<cv::Vec6f>(y, x);
            const double l1 = c[0] * k, l2 = c[1] * k, mref = mn.at<float>(y, x) * k;
            // One tolerance, taken from the first eigenvalue, serves both eigenvalues and the
            // minimum. For l1 = 10 it is 0.002001; the constant part keeps it above zero where l1
            // vanishes.
            const double tol = 2e-4 * std::fabs(l1) + 1e-6;
            // Checked before the zero test below, so the minimal eigenvalue is compared even at
            // pixels whose eigenvalues and vectors are skipped.
            if (std::fabs(dm.at(x, y) - mref) > tol) {
                ADD_FAILURE() << "min at " << x << ", " << y << ": " << dm.at(x, y) << " want " << mref;
                ++bad;
            }
            const float* o = &d.at(6 * x, y);
            // Here the library has set its outputs to zero by its own threshold, which OpenCV does
            // not share, so there is nothing to compare. The pixel is only counted.
            if (o[0] == 0.0f && o[1] == 0.0f) {
                ++zeros;
                continue;
            }
            // An eigenvector's sign is arbitrary, so the absolute value accepts opposite
            // directions. For unit vectors 0.999 allows an angle of about 2.6 degrees.
            const double dot1 = std::fabs(o[2] * c[2] + o[3] * c[3]), dot2 = std::fabs(o[4] * c[4] + o[5] * c[5]);
            if (std::fabs(o[0] - l1) > tol || std::fabs(o[1] - l2) > tol || dot1 < 0.999 || dot2 < 0.999) {
                ADD_FAILURE() << "eigen at " << x << ", " << y << ": " << o[0] << " " << o[1] << " (" << o[2] << ", "
                              << o[3] << ") want " << l1 << " " << l2 << " (" << c[2] << ", " << c[3] << ")";
                ++bad;
            }
        }
    // Without this bound an all-zero result would skip every eigenvalue comparison above. Of the
    // 61 * 37 = 2257 pixels fewer than 1128 may be zero.
    EXPECT_LT(zeros, W * H / 2);
    d.expectGuards();
    dm.expectGuards();
}

TEST(EigenValsOpenCV, EightBitPlainAndBordered)
{
    // A failed ASSERT leaves only compareWithOpenCV, so the remaining combinations still run.
    for (int ap : {3, 5}) {
        compareWithOpenCV<uint8_t>(false, ap);
        compareWithOpenCV<uint8_t>(true, ap);
    }
}

TEST(EigenValsOpenCV, FloatPlainAndBordered)
{
    // Same texture as the 8-bit test but with its fractions kept, and with the inverse scale
    // factor, 1 / 255.
    for (int ap : {3, 5}) {
        compareWithOpenCV<float>(false, ap);
        compareWithOpenCV<float>(true, ap);
    }
}
#endif

}  // namespace
