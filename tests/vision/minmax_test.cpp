// Minimum and maximum with their first locations, masked and not, against
// a brute-force search; every combination of requested outputs; the
// status rules of the masked forms.
#include "vision/vision_kit.h"

#include <limits>

using namespace zyltest;

namespace {

// The common shape of the exports: source and step, mask and mask step, size, channel of interest,
// then minimum, maximum and the location of each. Extremes come back as float for all three types,
// which holds 8-bit and 16-bit values exactly. A null output pointer means that result is not
// requested.
template <class T>
using MinMaxCall = std::function<StatusCode(const T*, int32_t, const uint8_t*, int32_t, RoiSize, int32_t, float*,
                                            float*, PixelPoint*, PixelPoint*)>;

// One export with the facts the tests branch on: the channel count sets the steps and the range of
// channels to try, and the masked flag decides about the mask argument and the expected status.
template <class T>
struct MinMaxFn {
    std::string name;
    int channels;
    bool masked;
    MinMaxCall<T> call;
};

// Builds the table of four exports for one type, with and without mask and for one or three
// channels. The lambdas swallow the arguments their export lacks, so a one-channel form can be
// called with any channel of interest and an unmasked form with any mask step.
#define MINMAX_SET(T, t)                                                                                      \
    std::vector<MinMaxFn<T>>                                                                                   \
    {                                                                                                          \
        {"MinMaxIndx_" #t "_C1MR", 1, true,                                                                    \
         [](const T* s, int32_t ss, const uint8_t* m, int32_t ms, RoiSize r, int32_t, float* a, float* b,     \
            PixelPoint* p, PixelPoint* q) { return zyliMinMaxIndx_##t##_C1MR(s, ss, m, ms, r, a, b, p, q); }}, \
            {"MinMaxIndx_" #t "_C1R", 1, false,                                                                \
             [](const T* s, int32_t ss, const uint8_t*, int32_t, RoiSize r, int32_t, float* a, float* b,      \
                PixelPoint* p, PixelPoint* q) { return zyliMinMaxIndx_##t##_C1R(s, ss, r, a, b, p, q); }},     \
            {"MinMaxIndx_" #t "_C3CMR", 3, true,                                                               \
             [](const T* s, int32_t ss, const uint8_t* m, int32_t ms, RoiSize r, int32_t c, float* a,         \
                float* b, PixelPoint* p, PixelPoint* q) {                                                      \
                 return zyliMinMaxIndx_##t##_C3CMR(s, ss, m, ms, r, c, a, b, p, q);                            \
             }},                                                                                               \
        {                                                                                                      \
            "MinMaxIndx_" #t "_C3CR", 3, false,                                                                \
                [](const T* s, int32_t ss, const uint8_t*, int32_t, RoiSize r, int32_t c, float* a, float* b, \
                   PixelPoint* p, PixelPoint* q) { return zyliMinMaxIndx_##t##_C3CR(s, ss, r, c, a, b, p, q); } \
        }                                                                                                      \
    }

// Declared without a definition, so a type outside the three specialisations below fails at link
// time instead of running with an empty table.
template <class T>
std::vector<MinMaxFn<T>> minMaxes();
template <>
std::vector<MinMaxFn<uint8_t>> minMaxes()
{
    return MINMAX_SET(uint8_t, 8u);
}
template <>
std::vector<MinMaxFn<uint16_t>> minMaxes()
{
    return MINMAX_SET(uint16_t, 16u);
}
template <>
std::vector<MinMaxFn<float>> minMaxes()
{
    return MINMAX_SET(float, 32f);
}

// An empty fixture, needed to run the typed tests once for each of the three element types.
template <class T>
class MinMaxIndx : public ::testing::Test {};
using MinMaxTypes = ::testing::Types<uint8_t, uint16_t, float>;
TYPED_TEST_SUITE(MinMaxIndx, MinMaxTypes);

// Few distinct values (ties everywhere, zeros of both signs in 32f), every
// combination of requested outputs: each requested output is the brute
// force's, the others are not touched.
TYPED_TEST(MinMaxIndx, FirstOccurrenceForEveryRequest)
{
    using T = TypeParam;
    std::uniform_int_distribution<int> d(0, 5);
    for (const auto& f : minMaxes<T>())
        for (RoiSize roi : imageSizes<T>(f.channels)) {
            GuardedImage<T> a(roi.width, roi.height, f.channels, int(sizeof(T)));
            // Value 5 turns into the type's maximum for integers and into -3.5 for float, so the
            // float data also has a negative minimum. The branch is chosen at compile time because
            // a lambda with a deduced return type cannot return float in one place and T in
            // another.
            a.fill([&](int, int, int) {
                const int k = d(rng());
                if constexpr (std::is_same_v<T, float>)
                    return k == 0 ? -0.0f : k == 5 ? -3.5f : float(k);
                else
                    return T(k == 5 ? std::numeric_limits<T>::max() : k);
            });
            // The sparse mask of 30 makes empty selections likely on small images; the unmasked
            // forms need all pixels selected, because the search below reads the mask for them
            // too.
            const auto m = randomMask(roi, f.masked ? 30 : 100);
            for (int coi = 1; coi <= f.channels; ++coi) {
                const int c = coi - 1;
                bool any = false;
                // These zeros are also the expected answer when the mask selects nothing:
                // requested extremes of 0 and locations of (0, 0).
                float mn = 0, mx = 0;
                PixelPoint pn{0, 0}, px{0, 0};
                for (int y = 0; y < roi.height; ++y)
                    for (int x = 0; x < roi.width; ++x) {
                        if (!m.at(x, y))
                            continue;
                        const float v = float(a.at(x, y, f.channels == 3 ? c : 0));
                        // The first selected pixel is taken whatever its value. After that the
                        // strict comparison keeps the earliest of equal values in row order: for
                        // 3, 1, 1 the minimum stays at column 1.
                        if (!any || v < mn)
                            mn = v, pn = {x, y};
                        if (!any || v > mx)
                            mx = v, px = {x, y};
                        any = true;
                    }
                // Each of the four bits requests one output: 1 the minimum, 2 the maximum, 4 and 8
                // their locations. Request 5, for example, asks for the minimum and where it is,
                // and leaves the other two pointers null.
                for (int req = 0; req < 16; ++req) {
                    // Neither 99 nor the location -7 can occur in the data, so a write to an
                    // output that was not requested, or a missing write to one that was, shows up.
                    float gmn = 99, gmx = 99;
                    PixelPoint gpn{-7, -7}, gpx{-7, -7};
                    const StatusCode st = f.call(a.ptr(), a.step(), f.masked ? m.ptr() : nullptr, m.step(), roi, coi,
                                                 req & 1 ? &gmn : nullptr, req & 2 ? &gmx : nullptr,
                                                 req & 4 ? &gpn : nullptr, req & 8 ? &gpx : nullptr);
                    const std::string what = f.name + " " + sizeName(roi) + " coi " + std::to_string(coi) +
                                             " request " + std::to_string(req);
                    StatusCode want = StatusOk;
                    // The masked forms give a warning when no pixel is selected, and also when
                    // nothing is requested. The unmasked forms return ok even for request 0.
                    if (f.masked && (!any || req == 0))
                        want = StatusWarnNoOperation;
                    EXPECT_EQ(st, want) << what;
                    EXPECT_EQ(gmn, req & 1 ? mn : 99.0f) << what;
                    EXPECT_EQ(gmx, req & 2 ? mx : 99.0f) << what;
                    EXPECT_EQ(gpn.x, req & 4 ? pn.x : -7) << what;
                    EXPECT_EQ(gpn.y, req & 4 ? pn.y : -7) << what;
                    EXPECT_EQ(gpx.x, req & 8 ? px.x : -7) << what;
                    EXPECT_EQ(gpx.y, req & 8 ? px.y : -7) << what;
                }
            }
        }
}

TYPED_TEST(MinMaxIndx, ArgumentChecksInOrder)
{
    using T = TypeParam;
    constexpr int e = int(sizeof(T));
    const int w = 5;
    for (const auto& f : minMaxes<T>()) {
        const int c = f.channels;
        std::vector<T> a(size_t(4 * c * w) + 8);
        std::vector<uint8_t> m(64, 1);
        const int32_t ok = c * e * w;
        const uint8_t* mk = f.masked ? m.data() : nullptr;
        float v = 7;
        // Both extremes go to the same variable, because this test looks at the status alone.
        auto call = [&](const T* s, int32_t ss, const uint8_t* mm, int32_t ms, RoiSize r, int32_t coi) {
            return f.call(s, ss, mm, ms, r, coi, &v, &v, nullptr, nullptr);
        };
        // Channel 0 is wrong for the three-channel forms as well, so the null pointer has to be
        // reported first. The size and step checks below use the same device.
        EXPECT_EQ(call(nullptr, ok, mk, w, {w, 2}, 0), StatusNullPointer) << f.name;
        if (f.masked) {
            // The width of 0 is a second error here; the null mask takes precedence over it.
            EXPECT_EQ(call(a.data(), ok, nullptr, w, {0, 2}, 0), StatusNullPointer) << f.name;
            // Here the image step is valid and the mask step is one byte short of the width, so
            // the status can come from the mask alone.
            EXPECT_EQ(call(a.data(), ok, mk, w - 1, {w, 2}, 1), StatusBadStep) << f.name;
        }
        EXPECT_EQ(call(a.data(), ok, mk, w, {w, 0}, 0), StatusBadSize) << f.name;
        // For the wider types this step is also unaligned, yet being too short is what counts.
        EXPECT_EQ(call(a.data(), ok - 1, mk, w, {w, 2}, 0), StatusBadStep) << f.name;
        // One byte above the minimum is long enough, so the outcome depends on the type. The 16u
        // and 32f forms object to the alignment, even where channel 0 is wrong too. For 8u the
        // step is valid, so three channels fail on channel 0 and one channel succeeds.
        EXPECT_EQ(call(a.data(), ok + 1, mk, w, {w, 2}, c == 3 ? 0 : 1), e > 1 ? StatusStepNotMultiple
                                                                          : c == 3 ? StatusBadChannelOfInterest
                                                                                   : StatusOk)
            << f.name;
        if (c == 3) {
            EXPECT_EQ(call(a.data(), ok, mk, w, {w, 2}, 4), StatusBadChannelOfInterest) << f.name;
        }
    }
}

// NaN is passed over by every float form and request: at a row's start
// (the first pixel and the rows holding the extremes), 8 and 16 columns
// after the maximum (its vector lanes), at a row's end, whole rows, all but
// one pixel and everywhere. The extreme of the selected numbers is
// reported at its first occurrence; a selection without a number reports
// its first pixel's NaN there. Masks select every pixel, or all but the
// first column.
TEST(MinMaxIndxValues, NaNIsPassedOver)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    using Place = bool (*)(int x, int y, int w, int h);
    // Each entry decides by position alone which pixels become NaN; lambdas without captures
    // convert to the plain function pointer. The maximum is planted at column 2 of row 2, so
    // columns 10, 18 and 34 lie 8, 16 and 32 behind it. The minimum at column w - 4 of row 1 sits
    // just before the run of NaN at the row's end.
    const std::pair<const char*, Place> places[] = {
        {"first pixel", [](int x, int y, int, int) { return x == 0 && y == 0; }},
        {"every row's start", [](int x, int, int, int) { return x == 0 || x == 1; }},
        {"after the maximum", [](int x, int y, int, int) { return y == 2 && (x == 10 || x == 18 || x == 34); }},
        {"every row's end", [](int x, int, int w, int) { return x >= w - 3; }},
        {"whole rows", [](int, int y, int, int) { return y == 0 || y == 3; }},
        {"all but the last pixel", [](int x, int y, int w, int h) { return x != w - 1 || y != h - 1; }},
        {"everywhere", [](int, int, int, int) { return true; }},
    };
    // Both widths are larger than 34, so the farthest column named in the table exists in each
    // image.
    for (const RoiSize roi : {RoiSize{37, 4}, RoiSize{70, 4}})
        for (const auto& [where, place] : places)
            for (const auto& f : minMaxes<float>())
                for (const bool firstColumn : {true, false}) {
                    // Leaving out the first column takes a mask, so the unmasked forms run just
                    // once per placement.
                    if (!f.masked && !firstColumn)
                        continue;
                    GuardedImage<float> a(roi.width, roi.height, f.channels, 4);
                    // NaN is placed first and overrides the planted extremes, so under some
                    // placements the search has to settle for other values, or for none.
                    a.fill([&](int x, int y, int c) {
                        if (place(x, y, roi.width, roi.height))
                            return nan;
                        if (x == 2 && y == 2)
                            return 100.0f;
                        if (x == roi.width - 4 && y == 1)
                            return -100.0f;
                        // The remainder lies between 0 and 100, so the background stays within -50
                        // to 50 and cannot reach the planted 100 and -100.
                        return float((x * 7 + y * 13 + c * 5) % 101 - 50);
                    });
                    GuardedImage<uint8_t> m(roi.width, roi.height, 1);
                    m.fill([&](int x, int, int) { return uint8_t(firstColumn || x > 0 ? 1 : 0); });
                    for (int coi = 1; coi <= f.channels; ++coi) {
                        const int c = f.channels == 3 ? coi - 1 : 0;
                        // The search starts from the first selected pixel, at column 0 or 1 of the
                        // first row. If all selected pixels are NaN, this start is never replaced
                        // and becomes the expected answer.
                        PixelPoint first{firstColumn ? 0 : 1, 0}, pn = first, px = first;
                        const float start = a.at(first.x, 0, c);
                        float mn = start, mx = start;
                        bool any = false;
                        for (int y = 0; y < roi.height; ++y)
                            for (int x = firstColumn ? 0 : 1; x < roi.width; ++x) {
                                const float v = a.at(x, y, c);
                                // NaN has to be skipped explicitly: taken as the first value it
                                // would stay forever, because every comparison with it is false.
                                if (std::isnan(v))
                                    continue;
                                if (!any || v < mn)
                                    mn = v, pn = {x, y};
                                if (!any || v > mx)
                                    mx = v, px = {x, y};
                                any = true;
                            }
                        // Request 0 is left out because the masked forms answer it with a warning,
                        // while all the calls here must return ok, even those that find no number.
                        for (int req = 1; req < 16; ++req) {
                            float gmn = 99, gmx = 99;
                            PixelPoint gpn{-7, -7}, gpx{-7, -7};
                            const std::string what = f.name + " " + sizeName(roi) + " NaN " + where + " coi " +
                                                     std::to_string(coi) + " request " + std::to_string(req) +
                                                     (firstColumn ? "" : " without the first column");
                            EXPECT_EQ(f.call(a.ptr(), a.step(), f.masked ? m.ptr() : nullptr, m.step(), roi, coi,
                                             req & 1 ? &gmn : nullptr, req & 2 ? &gmx : nullptr,
                                             req & 4 ? &gpn : nullptr, req & 8 ? &gpx : nullptr),
                                      StatusOk)
                                << what;
                            if (req & 1) {
                                // The expected value may itself be NaN, which is unequal to
                                // itself, so the comparison is made on the bits.
                                EXPECT_TRUE(sameBits(gmn, mn)) << what << ": minimum " << show(gmn);
                            }
                            if (req & 2) {
                                EXPECT_TRUE(sameBits(gmx, mx)) << what << ": maximum " << show(gmx);
                            }
                            if (req & 4) {
                                EXPECT_TRUE(gpn.x == pn.x && gpn.y == pn.y) << what << ": minimum at " << gpn.x << "," << gpn.y;
                            }
                            if (req & 8) {
                                EXPECT_TRUE(gpx.x == px.x && gpx.y == px.y) << what << ": maximum at " << gpx.x << "," << gpx.y;
                            }
                        }
                    }
                }
    // A row of NaN above numbers that are all one infinity: both extremes
    // are the first of them, in the second row.
    for (const float inf : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()})
        for (const auto& f : minMaxes<float>()) {
            GuardedImage<float> a(9, 3, f.channels, 4);
            // A search that starts its minimum at plus infinity and replaces it on a strictly
            // smaller value would never accept a plus infinity, nor note its place. The same holds
            // for the maximum and minus infinity, which is why both signs are tried.
            a.fill([&](int, int y, int) { return y == 0 ? nan : inf; });
            const std::vector<uint8_t> m(27, 1);
            float mn = 0, mx = 0;
            PixelPoint pn{-7, -7}, px{-7, -7};
            // Channel 2 is passed to all forms; the one-channel lambdas ignore it. The 27 mask
            // bytes are packed, so the mask step is the width of 9.
            ASSERT_EQ(f.call(a.ptr(), a.step(), f.masked ? m.data() : nullptr, 9, {9, 3}, 2, &mn, &mx, &pn, &px),
                      StatusOk)
                << f.name;
            EXPECT_TRUE(mn == inf && mx == inf) << f.name << " " << inf;
            // Both locations point to the start of the second row, the first pixel that holds a
            // number.
            EXPECT_TRUE(pn.x == 0 && pn.y == 1 && px.x == 0 && px.y == 1) << f.name << " " << inf;
        }
}

// Worked examples and the status of the masked forms at the origin.
TEST(MinMaxIndxValues, ExamplesAndStatus)
{
    // Read as two rows of three, the image is 7 3 9 over 3 1 9. The mask keeps the 3 at (1, 0),
    // the 3 at (0, 1) and the 9 at (2, 1).
    const uint8_t img[6] = {7, 3, 9, 3, 1, 9};
    const uint8_t mask[6] = {0, 1, 0, 1, 0, 1};
    float mn, mx;
    PixelPoint pn, px;
    ASSERT_EQ(zyliMinMaxIndx_8u_C1R(img, 3, {3, 2}, &mn, &mx, &pn, &px), StatusOk);
    EXPECT_EQ(mn, 1.0f);
    EXPECT_TRUE(pn.x == 1 && pn.y == 1);
    EXPECT_EQ(mx, 9.0f);
    // The 9 occurs at the end of both rows, and the one in the first row is reported.
    EXPECT_TRUE(px.x == 2 && px.y == 0);
    ASSERT_EQ(zyliMinMaxIndx_8u_C1MR(img, 3, mask, 3, {3, 2}, &mn, &mx, &pn, &px), StatusOk);
    EXPECT_EQ(mn, 3.0f);
    // Both selected 3s tie for the minimum; (1, 0) comes earlier because the rows are searched
    // from the top.
    EXPECT_TRUE(pn.x == 1 && pn.y == 0);
    EXPECT_EQ(mx, 9.0f);
    // The 9 in the first row is masked out, so the maximum moves to the second row.
    EXPECT_TRUE(px.x == 2 && px.y == 1);
    // Only (0, 0) selected, holding 0: a real result, status 0; values only
    // of an all-zero selection: the whole mask decides.
    const uint8_t zeros[4] = {0, 0, 0, 0}, first[4] = {1, 0, 0, 0}, last[4] = {0, 0, 0, 1};
    // The result, 0 at (0, 0), looks the same as that of an empty selection, so the status is what
    // tells the two apart.
    EXPECT_EQ(zyliMinMaxIndx_8u_C1MR(zeros, 2, first, 2, {2, 2}, &mn, &mx, &pn, &px), StatusOk);
    // The one selected pixel is the last, so the mask has to be searched to its end before the
    // selection can be called empty.
    EXPECT_EQ(zyliMinMaxIndx_8u_C1MR(zeros, 2, last, 2, {2, 2}, &mn, &mx, nullptr, nullptr), StatusOk);
    EXPECT_EQ(zyliMinMaxIndx_8u_C1MR(zeros, 2, zeros, 2, {2, 2}, &mn, &mx, nullptr, nullptr),
              StatusWarnNoOperation);
    // 16u all at the type's limit; 32f all infinite.
    const uint16_t full[6] = {65535, 65535, 65535, 65535, 65535, 65535};
    ASSERT_EQ(zyliMinMaxIndx_16u_C1R(full, 6, {3, 2}, &mn, &mx, &pn, &px), StatusOk);
    // All pixels tie at 65535, the largest 16-bit value, so both extremes must be found at the
    // origin.
    EXPECT_TRUE(mn == 65535.0f && mx == 65535.0f && pn.x == 0 && pn.y == 0 && px.x == 0 && px.y == 0);
    const float inf = std::numeric_limits<float>::infinity();
    const float infs[6] = {inf, inf, inf, -inf, -inf, -inf};
    // With a height of 1 just the first mask row applies, and it selects column 1 alone; both
    // extremes are that single plus infinity.
    ASSERT_EQ(zyliMinMaxIndx_32f_C1MR(infs, 12, mask, 3, {3, 1}, &mn, &mx, &pn, &px), StatusOk);
    EXPECT_TRUE(mn == inf && mx == inf && pn.x == 1 && px.x == 1);
    const float negs[6] = {-inf, -inf, -inf, -inf, -inf, -inf};
    // The six floats serve as two pixels of three channels, hence the step of 24 bytes.
    ASSERT_EQ(zyliMinMaxIndx_32f_C3CR(negs, 24, {2, 1}, 2, &mn, &mx, &pn, &px), StatusOk);
    EXPECT_TRUE(mn == -inf && mx == -inf && pn.x == 0 && px.x == 0);
    // Three channels: a larger value in another channel does not count; x
    // is the pixel's column.
    const uint8_t rgb[9] = {200, 1, 0, 0, 5, 0, 0, 2, 250};
    ASSERT_EQ(zyliMinMaxIndx_8u_C3CR(rgb, 9, {3, 1}, 2, &mn, &mx, &pn, &px), StatusOk);
    EXPECT_TRUE(mn == 1.0f && pn.x == 0 && mx == 5.0f && px.x == 1);
}

}  // namespace
