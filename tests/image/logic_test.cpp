// Bitwise logic: two images, constants and the complement, over every type,
// layout and form against the bit rules, with AC4 alpha, the argument checks
// in their order, and OpenCV's bitwise functions on the same data.
#include "zylimage.h"

#include "common/image_kit.h"
#include "image/arith_unary.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#endif

namespace {

using namespace zyltest;

// One operation in one type and layout. r combines two sources into a third image, ir combines the
// first image into the second. stored is the number of samples a pixel takes in memory, computed
// how many of them are results. The two differ for AC4 alone (4 and 3), and checkTwo reads that
// difference as the demand that the fourth sample stays untouched.
template <class T>
struct TwoForms {
    const char* name;
    int stored, computed;
    std::function<StatusCode(const T*, int32_t, const T*, int32_t, T*, int32_t, RoiSize)> r;
    std::function<StatusCode(const T*, int32_t, T*, int32_t, RoiSize)> ir;
};

// Builds a TwoForms row by pasting tokens: TWO(uint8_t, And, 8u, AC4, 4, 3) gives the name
// "And_8u_AC4" and the functions zyliAnd_8u_AC4R and zyliAnd_8u_AC4IR. The sample type T is passed
// separately from the suffix t, so the two must be kept in agreement by hand.
#define TWO(T, op, t, lay, st, cp)                                                                                    \
    TwoForms<T>                                                                                                       \
    {                                                                                                                 \
        #op "_" #t "_" #lay, st, cp, zyli##op##_##t##_##lay##R, zyli##op##_##t##_##lay##IR                            \
    }
#define TWO_LAYOUTS(T, op, t)                                                                                         \
    std::vector<TwoForms<T>>                                                                                          \
    {                                                                                                                 \
        TWO(T, op, t, C1, 1, 1), TWO(T, op, t, C3, 3, 3), TWO(T, op, t, C4, 4, 4), TWO(T, op, t, AC4, 4, 3)           \
    }

// R into a separate destination, R with the destination on either source,
// IR, and rows back to back; nothing outside the region or in AC4 alpha
// changes.
template <class T, class Op>
void checkTwo(const TwoForms<T>& f, Op op)
{
    // A mask of channels that must keep their old samples inside the region: 8 is bit 3, the alpha
    // of AC4, and 0 excuses no channel from being written.
    const unsigned alpha = f.stored == f.computed ? 0u : 8u;
    std::vector<RoiSize> sizes = imageSizes<T>(f.stored);
    sizes.push_back({64, 64});
    for (const RoiSize roi : sizes) {
        GuardedImage<T> a(roi.width, roi.height, f.stored, sizeof(T)), b(roi.width, roi.height, f.stored, 3 * int(sizeof(T)));
        a.fillRandom();
        b.fillRandom();
        // Reads a and b when it is called, so neither source may change before the last
        // comparison; the runs below that write onto a source work on a copy for this reason. The
        // outer T() undoes the promotion to int that the 8 and 16-bit operands go through.
        const auto want = [&](int x, int y, int c) { return T(op(a.at(x, y, c), b.at(x, y, c))); };
        const std::string what = std::string(f.name) + " " + sizeName(roi);

        GuardedImage<T> d(roi.width, roi.height, f.stored, 5 * sizeof(T));
        d.fillRandom();
        // The destination holds random samples and is recorded before the call. expectImage then
        // judges the computed channels, and expectOnlyRegion compares everything else with this
        // record.
        auto before = d.snapshot();
        ASSERT_EQ(f.r(a.ptr(), a.step(), b.ptr(), b.step(), d.ptr(), d.step(), roi), StatusOk) << what;
        expectImage(d, f.computed, want, what + " R");
        d.expectOnlyRegion(before, alpha, what + " R");

        // IR reads its second image and writes the result over it, so it gets a copy of b and
        // leaves b itself intact for the expected values.
        GuardedImage<T> e = b;
        before = e.snapshot();
        ASSERT_EQ(f.ir(a.ptr(), a.step(), e.ptr(), e.step(), roi), StatusOk) << what;
        expectImage(e, f.computed, want, what + " IR");
        e.expectOnlyRegion(before, alpha, what + " IR");

        // Here the first source is also the destination. The image is reused with the samples of
        // a, and its record is taken again because the previous run changed it.
        e = a;
        before = e.snapshot();
        ASSERT_EQ(f.r(e.ptr(), e.step(), b.ptr(), b.step(), e.ptr(), e.step(), roi), StatusOk) << what;
        expectImage(e, f.computed, want, what + " R onto the first source");
        e.expectOnlyRegion(before, alpha, what + " R onto the first source");
    }
    // Back to back rows: one run.
    for (const RoiSize roi : {RoiSize{5, 3}, RoiSize{67, 9}}) {
        // With a step of exactly one row of samples there is no gap between rows. For 67 x 9
        // pixels of three uint16_t samples, n is 1809 and the step 402 bytes.
        const size_t n = size_t(roi.width) * roi.height * f.stored;
        const int32_t step = int32_t(roi.width * f.stored * sizeof(T));
        // The sources are single rows of n one-channel samples, used as plain buffers: the call
        // sees roi.height rows in them because the step says so.
        GuardedImage<T> ga(int(n), 1, 1), gb(int(n), 1, 1);
        ga.fillRandom();
        gb.fillRandom();
        std::vector<T> d(n, T(7));
        ASSERT_EQ(f.r(ga.ptr(), step, gb.ptr(), step, d.data(), step, roi), StatusOk) << f.name;
        for (size_t i = 0; i < n; ++i) {
            // The samples run on without gaps and a row holds a multiple of four of them in AC4,
            // so index 3, 7, 11 and so on is alpha in any row. These must still hold the 7 the
            // vector was filled with.
            const bool keep = f.stored != f.computed && i % 4 == 3;
            ASSERT_EQ(d[i], keep ? T(7) : T(op(ga.ptr()[i], gb.ptr()[i]))) << f.name << " packed, element " << i;
        }
    }
}

// Passes several faults in one call, so that the status shows which check comes first: null
// pointers, then steps, then the size. All images are the same buffer, which lets one snapshot at
// the end catch a write through any of the pointers.
template <class T>
void checkTwoArguments(const TwoForms<T>& f)
{
    GuardedImage<T> img(4, 2, f.stored);
    img.fillRandom();
    const auto before = img.snapshot();
    T* p = img.ptr();
    const int32_t s = img.step();
    const std::string n = f.name;
    EXPECT_EQ(f.r(nullptr, s, p, s, p, s, {4, 2}), StatusNullPointer) << n;
    EXPECT_EQ(f.r(p, s, nullptr, s, p, s, {4, 2}), StatusNullPointer) << n;
    // Null destination, zero step and zero width together: the pointer has to win over both other
    // faults.
    EXPECT_EQ(f.r(p, s, p, s, nullptr, 0, {0, 2}), StatusNullPointer) << n;
    EXPECT_EQ(f.ir(p, s, nullptr, s, {4, 2}), StatusNullPointer) << n;
    // The first and the last call in this loop also carry a bad size, which must stay hidden
    // behind the bad step. The two calls between them move the bad step to the second source and
    // the destination.
    for (const int32_t bad : {0, -1, INT32_MIN}) {
        EXPECT_EQ(f.r(p, bad, p, s, p, s, {0, 2}), StatusBadStep) << n;
        EXPECT_EQ(f.r(p, s, p, bad, p, s, {4, 2}), StatusBadStep) << n;
        EXPECT_EQ(f.r(p, s, p, s, p, bad, {4, 2}), StatusBadStep) << n;
        EXPECT_EQ(f.ir(p, bad, p, s, {4, -1}), StatusBadStep) << n;
    }
    // One bad dimension is enough, whether zero or negative. The last pair has both negative, and
    // their product would not fit an int32.
    for (const RoiSize bad : {RoiSize{0, 2}, RoiSize{4, 0}, RoiSize{-1, 2}, RoiSize{INT32_MIN, -1}}) {
        EXPECT_EQ(f.r(p, s, p, s, p, s, bad), StatusBadSize) << n;
        EXPECT_EQ(f.ir(p, s, p, s, bad), StatusBadSize) << n;
    }
    // The mask 0xF names all four channels, so even the samples inside the region must equal the
    // snapshot.
    img.expectOnlyRegion(before, 0xF, n + " failed calls wrote nothing");
}

// op chooses the reference: 0 is and, 1 is or, any other value xor. Nothing ties it to the
// functions in the table, so the caller has to pair them correctly. The lambdas return int, which
// checkTwo narrows back to T.
template <class T>
void checkTwoFamily(const std::vector<TwoForms<T>>& forms, int op)
{
    for (const auto& f : forms) {
        if (op == 0)
            checkTwo(f, [](T a, T b) { return a & b; });
        else if (op == 1)
            checkTwo(f, [](T a, T b) { return a | b; });
        else
            checkTwo(f, [](T a, T b) { return a ^ b; });
        checkTwoArguments(f);
    }
}

TEST(ImageLogic, TwoImages)
{
    checkTwoFamily(TWO_LAYOUTS(uint8_t, And, 8u), 0);
    checkTwoFamily(TWO_LAYOUTS(uint16_t, And, 16u), 0);
    checkTwoFamily(TWO_LAYOUTS(int32_t, And, 32s), 0);
    checkTwoFamily(TWO_LAYOUTS(uint8_t, Or, 8u), 1);
    checkTwoFamily(TWO_LAYOUTS(uint16_t, Or, 16u), 1);
    checkTwoFamily(TWO_LAYOUTS(int32_t, Or, 32s), 1);
    checkTwoFamily(TWO_LAYOUTS(uint8_t, Xor, 8u), 2);
    checkTwoFamily(TWO_LAYOUTS(uint16_t, Xor, 16u), 2);
    checkTwoFamily(TWO_LAYOUTS(int32_t, Xor, 32s), 2);
}

// 32s C1 and 8u C4 are the same bytes.
TEST(ImageLogic, OneChannel32sIsFourChannel8u)
{
    // Both calls get the same region of 9 x 3 pixels: 9 int32_t samples are 36 bytes, and so are 9
    // pixels of four bytes. The results must agree bit for bit in either byte order, as xor never
    // carries from one byte to the next.
    GuardedImage<int32_t> a(9, 3, 1), b(9, 3, 1), d1(9, 3, 1), d2(9, 3, 1);
    a.fillRandom();
    b.fillRandom();
    ASSERT_EQ(zyliXor_32s_C1R(a.ptr(), a.step(), b.ptr(), b.step(), d1.ptr(), d1.step(), {9, 3}), StatusOk);
    ASSERT_EQ(zyliXor_8u_C4R(reinterpret_cast<const uint8_t*>(a.ptr()), a.step(), reinterpret_cast<const uint8_t*>(b.ptr()),
                             b.step(), reinterpret_cast<uint8_t*>(d2.ptr()), d2.step(), {9, 3}),
              StatusOk);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(d1.at(x, y), d2.at(x, y)) << x << " " << y;
}

// The one-image table with a per-channel rule.
template <class T>
void runForms(const UnaryForms<T>& f, std::function<T(T, int)> ref, UnaryCheckOrder order)
{
    UnaryRule<T> rule;
    // The channel number is passed on because the constant tests pick c[ch] with it; the
    // complement ignores it. The last argument has no influence on a bitwise result and is
    // dropped.
    rule.refChannel = [ref](T x, int c, int) { return ref(x, c); };
    checkUnaryForms(f, rule);
    checkUnaryArguments(f, order);
}

// The variadic part is placed between the source and destination arguments and must bring its own
// trailing comma: "c, " yields zyliAndC_8u_C3R(s, ss, c, d, sd, r), while an empty part leaves the
// plain call of Not. The lambdas capture by reference, so constants named there have to outlive
// the run of the forms.
#define FORMS(T, name, st, cp, ...)                                                                                   \
    UnaryForms<T>                                                                                                     \
    {                                                                                                                 \
        #name, st, cp,                                                                                                \
            [&](const T* s, int32_t ss, T* d, int32_t sd, RoiSize r, int) {                                           \
                return zyli##name##R(s, ss, __VA_ARGS__ d, sd, r);                                                    \
            },                                                                                                        \
            [&](T* d, int32_t sd, RoiSize r, int) { return zyli##name##IR(__VA_ARGS__ d, sd, r); }                    \
    }

TEST(ImageLogic, Not)
{
    // ~x is computed as int and the cast keeps the low byte: 0x0F becomes -16 and then 0xF0.
    const auto ref = [](uint8_t x, int) { return uint8_t(~x); };
    runForms<uint8_t>(FORMS(uint8_t, Not_8u_C1, 1, 1, ), ref, UnaryCheckOrder::StepThenSize);
    runForms<uint8_t>(FORMS(uint8_t, Not_8u_C3, 3, 3, ), ref, UnaryCheckOrder::StepThenSize);
    runForms<uint8_t>(FORMS(uint8_t, Not_8u_C4, 4, 4, ), ref, UnaryCheckOrder::StepThenSize);
    runForms<uint8_t>(FORMS(uint8_t, Not_8u_AC4, 4, 3, ), ref, UnaryCheckOrder::StepThenSize);
}

template <class T>
T bitRef(int op, T x, T c)
{
    return op == 0 ? T(x & c) : op == 1 ? T(x | c) : T(x ^ c);
}

// Defines one test per type. The constants come from a fixed seed, drawn over the int32 range and
// cut to T, first drawn separately for each channel and then all equal to the first. C1 forms take
// the constant by value, the others the array, of which AC4 compares three results. ref reads op
// and c by reference, which holds because the forms run inside the same loop pass.
#define CONST_TESTS(T, t)                                                                                             \
    TEST(ImageLogic, Constants_##t)                                                                                   \
    {                                                                                                                 \
        std::mt19937 g(5);                                                                                            \
        const auto draw = [&] { return T(std::uniform_int_distribution<int64_t>(INT32_MIN, INT32_MAX)(g)); };         \
        for (const bool same : {false, true}) {                                                                       \
            T c[4] = {draw(), draw(), draw(), draw()};                                                                \
            if (same)                                                                                                 \
                c[1] = c[2] = c[3] = c[0];                                                                            \
            for (int op = 0; op < 3; ++op) {                                                                          \
                const auto ref = [&](T x, int ch) { return bitRef(op, x, c[ch]); };                                   \
                const UnaryCheckOrder o = UnaryCheckOrder::StepThenSize;                                              \
                if (op == 0) {                                                                                        \
                    runForms<T>(FORMS(T, AndC_##t##_C1, 1, 1, c[0], ), ref, o);                                       \
                    runForms<T>(FORMS(T, AndC_##t##_C3, 3, 3, c, ), ref, o);                                          \
                    runForms<T>(FORMS(T, AndC_##t##_C4, 4, 4, c, ), ref, o);                                          \
                    runForms<T>(FORMS(T, AndC_##t##_AC4, 4, 3, c, ), ref, o);                                         \
                } else if (op == 1) {                                                                                 \
                    runForms<T>(FORMS(T, OrC_##t##_C1, 1, 1, c[0], ), ref, o);                                        \
                    runForms<T>(FORMS(T, OrC_##t##_C3, 3, 3, c, ), ref, o);                                           \
                    runForms<T>(FORMS(T, OrC_##t##_C4, 4, 4, c, ), ref, o);                                           \
                    runForms<T>(FORMS(T, OrC_##t##_AC4, 4, 3, c, ), ref, o);                                          \
                } else {                                                                                              \
                    runForms<T>(FORMS(T, XorC_##t##_C1, 1, 1, c[0], ), ref, o);                                       \
                    runForms<T>(FORMS(T, XorC_##t##_C3, 3, 3, c, ), ref, o);                                          \
                    runForms<T>(FORMS(T, XorC_##t##_C4, 4, 4, c, ), ref, o);                                          \
                    runForms<T>(FORMS(T, XorC_##t##_AC4, 4, 3, c, ), ref, o);                                         \
                }                                                                                                     \
            }                                                                                                         \
        }                                                                                                             \
        /* A null constants pointer before a bad step, a bad step before a zero width. */                             \
        T img[8] = {};                                                                                                \
        EXPECT_EQ(zyliAndC_##t##_C3R(img, 0, nullptr, img, 0, RoiSize{0, 1}), StatusNullPointer);                     \
        EXPECT_EQ(zyliOrC_##t##_AC4IR(nullptr, img, 0, RoiSize{0, 1}), StatusNullPointer);                            \
        EXPECT_EQ(zyliXorC_##t##_C4IR(img, img, 0, RoiSize{0, 1}), StatusBadStep);                                    \
    }

CONST_TESTS(uint8_t, 8u)
CONST_TESTS(uint16_t, 16u)
CONST_TESTS(int32_t, 32s)

#ifdef ZYL_HAVE_OPENCV
// cv::bitwise_and / or / xor / not on whole images of every depth the
// exports take, 1, 3 and 4 channels.
TEST(ImageLogic, SameAsOpenCv)
{
    cv::setNumThreads(1);
    for (const int depth : {CV_8U, CV_16U, CV_32S})
        for (const int ch : {1, 3, 4})
            for (const RoiSize roi : {RoiSize{1, 1}, RoiSize{61, 7}, RoiSize{64, 64}}) {
                cv::Mat a(roi.height, roi.width, CV_MAKETYPE(depth, ch)), b(a.size(), a.type());
                cv::randu(a, cv::Scalar::all(-1e9), cv::Scalar::all(1e9));
                cv::randu(b, cv::Scalar::all(-1e9), cv::Scalar::all(1e9));
                // One step serves a, b and got: they have the same size and type and were each
                // allocated whole, so their rows follow without padding.
                const int32_t s = int32_t(a.step[0]);
                for (int op = 0; op < 4; ++op) {
                    // The complement is compared at 8 bits only, the depth whose forms the Not
                    // test lists.
                    if (op == 3 && depth != CV_8U)
                        continue;
                    cv::Mat want, got(a.size(), a.type());
                    if (op == 0)
                        cv::bitwise_and(a, b, want);
                    else if (op == 1)
                        cv::bitwise_or(a, b, want);
                    else if (op == 2)
                        cv::bitwise_xor(a, b, want);
                    else
                        cv::bitwise_not(a, want);
                    // Bitwise results do not depend on the type, only on the bytes of a row.
                    const uint8_t* pa = a.ptr<uint8_t>();
                    const uint8_t* pb = b.ptr<uint8_t>();
                    uint8_t* pd = got.ptr<uint8_t>();
                    // The region restated in bytes for the one-channel 8-bit forms: 61 pixels of
                    // three 32-bit samples become a width of 732.
                    const RoiSize bytes{roi.width * int(a.elemSize()), roi.height};
                    StatusCode st = op == 0   ? zyliAnd_8u_C1R(pa, s, pb, s, pd, s, bytes)
                                    : op == 1 ? zyliOr_8u_C1R(pa, s, pb, s, pd, s, bytes)
                                    : op == 2 ? zyliXor_8u_C1R(pa, s, pb, s, pd, s, bytes)
                                              : zyliNot_8u_C1R(pa, s, pd, s, bytes);
                    // For two combinations a typed form runs as well, with the region in pixels.
                    // It overwrites both got and st, so the checks below then judge the typed
                    // form.
                    if (depth == CV_16U && ch == 3 && op == 0)
                        st = zyliAnd_16u_C3R(a.ptr<uint16_t>(), s, b.ptr<uint16_t>(), s, got.ptr<uint16_t>(), s, roi);
                    if (depth == CV_32S && ch == 4 && op == 2)
                        st = zyliXor_32s_C4R(a.ptr<int32_t>(), s, b.ptr<int32_t>(), s, got.ptr<int32_t>(), s, roi);
                    ASSERT_EQ(st, StatusOk);
                    // want != got gives 255 for each differing sample and 0 elsewhere, so a
                    // largest value of 0 means that the images are identical.
                    EXPECT_EQ(cv::norm(want != got, cv::NORM_INF), 0.0) << "op " << op << " depth " << depth << " ch " << ch;
                }
            }
}
#endif

} // namespace
