// Watershed of float reliefs: labels follow the best path (lowest flooding
// level; on flat reliefs, for the graph norms, the shortest plateau distance
// too: where a path rises the passes keep a counter of 1 against a rival's 0,
// so counters are compared only where nothing rises), border marking of the
// worked fixtures, one-column and flag equivalences, buffers and checks.
#include "zylvision.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <functional>
#include <queue>
#include <random>
#include <vector>

using namespace zyltest;

namespace {

// Runs one segmentation with a work buffer of the reported size, placed misalign bytes into its
// allocation, and checks for writes past that buffer and around the markers. The status is
// returned rather than tested, so callers have to check it themselves.
StatusCode segment(const GuardedImage<float>& rel, GuardedImage<uint16_t>& mk, int norm, int flag, int misalign = 0)
{
    int size = 0;
    EXPECT_EQ(zyliSegmentWatershedGetBufferSize_32f16u_C1R(rel.roi(), &size), StatusOk);
    std::vector<uint8_t> buf(size_t(size) + 64 + misalign, 0xCD);
    const StatusCode st = zyliSegmentWatershed_32f16u_C1IR(rel.ptr(), rel.step(), mk.ptr(), mk.step(), rel.roi(), norm,
                                                           flag, buf.data() + misalign);
    // The untouched tail starts at size + misalign, because the buffer handed over is shifted by
    // misalign bytes. The first bad byte ends the scan, so an overrun gives one failure rather
    // than dozens.
    for (size_t i = size_t(size) + misalign; i < buf.size(); ++i)
        if (buf[i] != 0xCD) {
            ADD_FAILURE() << "wrote past the work buffer";
            break;
        }
    mk.expectGuards("float watershed markers");
    return st;
}

// Best (level, counter) from the seeds of one label; a move costs `so` or
// `sd` counter units, and the counter restarts at 0 where the path rises.
std::vector<std::pair<float, int64_t>> bestPaths(const GuardedImage<float>& rel, const std::vector<int>& lab, int label,
                                                 bool eight, int64_t so, int64_t sd, bool levelOnly)
{
    const int w = rel.width(), h = rel.height();
    using Cost = std::pair<float, int64_t>;
    // Costs compare as pairs, the level first and the counter only between equal levels. An
    // infinite level marks a pixel that this label cannot reach.
    std::vector<Cost> d(size_t(w) * h, {INFINITY, 0});
    using Item = std::pair<Cost, int>;
    // std::greater turns the queue into a min-heap, so the cheapest path is extended first. A step
    // never lowers the cost, which is what makes a pixel's cost final once it is taken out.
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> q;
    for (int i = 0; i < w * h; ++i)
        if (lab[size_t(i)] == label) {
            // A seed starts at the height of its own pixel, not at zero or at the lowest level.
            d[size_t(i)] = {rel.at(i % w, i / w), 0};
            q.push({d[size_t(i)], i});
        }
    while (!q.empty()) {
        auto [c, i] = q.top();
        q.pop();
        // An improved pixel is pushed again rather than updated in the queue, so older and dearer
        // entries are skipped here.
        if (c > d[size_t(i)])
            continue;
        const int x = i % w, y = i / w;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const bool diag = dx != 0 && dy != 0;
                if ((dx == 0 && dy == 0) || (diag && !eight))
                    continue;
                const int xx = x + dx, yy = y + dy;
                // Pixels that carry a label, this one or another, are never entered. They act as
                // barriers, and the seed of a rival label keeps an infinite cost.
                if (xx < 0 || yy < 0 || xx >= w || yy >= h || lab[size_t(yy) * w + xx] != 0)
                    continue;
                const float g = rel.at(xx, yy);
                // From a path at level 2 with counter 3, a pixel of height 5 costs (5, 0), while
                // one of height 1 costs (2, 3 + step): the level is the highest point so far and
                // does not fall again.
                const Cost n = g > c.first ? Cost{g, 0} : Cost{c.first, levelOnly ? 0 : c.second + (diag ? sd : so)};
                const size_t j = size_t(yy) * w + xx;
                if (n < d[j]) {
                    d[j] = n;
                    q.push({n, int(j)});
                }
            }
    }
    return d;
}

TEST(SegmentWatershed32f, LabelsFollowTheBestPath)
{
    struct Norm {
        int norm;
        bool eight;
        int64_t so, sd;
        bool levelOnly;
    };
    // Norms 0 and 2 use eight neighbours, 1 and 3 four. Norm 2 charges 11 for a straight and 15
    // for a diagonal step, and norm 3 is held to the flooding level alone.
    const Norm norms[] = {{0, true, 1, 1, false}, {1, false, 1, 1, false}, {2, true, 11, 15, false}, {3, false, 1, 1, true}};
    std::mt19937 rng(12);
    const RoiSize sizes[] = {{1, 1}, {1, 8}, {8, 1}, {2, 3}, {9, 7}, {24, 19}, {45, 30}};
    for (RoiSize r : sizes)
        for (int levels : {1, 3, 1000})
            for (const Norm& m : norms) {
                const int w = r.width, h = r.height;
                GuardedImage<float> rel(w, h, 1);
                // With one level the relief is flat at -3; with 1000 it reaches 246.75. Steps of
                // 0.25 are exact in float, so levels can be compared for equality.
                rel.fill([&](int, int, int) { return float(rng() % levels) * 0.25f - 3.0f; });
                std::vector<int> lab(size_t(w) * h, 0);
                // One to six draws with labels 1 to 5; a later draw may hit an earlier pixel and
                // replace it. At least one seed always remains, so every pixel can be reached by
                // some label.
                for (int k = 0, n = 1 + int(rng() % 6); k < n; ++k)
                    lab[rng() % lab.size()] = 1 + int(rng() % 5);
                GuardedImage<uint16_t> mk(w, h, 1, 6);
                // Spreading the labels to 700, 1400 and up to 3500 lets the test below recognise
                // any value that is not one of the seeds' labels.
                mk.fill([&](int x, int y, int) { return uint16_t(lab[size_t(y) * w + x] * 700); });
                ASSERT_EQ(segment(rel, mk, m.norm, 2, 5), StatusOk);
                std::vector<std::vector<std::pair<float, int64_t>>> per(6);
                // Counters take part only on the flat relief; with more levels every label is
                // judged by its flooding level alone.
                for (int l = 1; l <= 5; ++l)
                    per[size_t(l)] = bestPaths(rel, lab, l, m.eight, m.so, m.sd, m.levelOnly || levels > 1);
                int bad = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const size_t i = size_t(y) * w + x;
                        auto best = per[1][i];
                        for (int l = 2; l <= 5; ++l)
                            best = std::min(best, per[size_t(l)][i]);
                        const int got = mk.at(x, y) / 700;
                        // Several labels may tie for the best cost, and any of them is accepted. A
                        // seed has to keep its own label, because all the others have an infinite
                        // cost there.
                        const bool ok = mk.at(x, y) % 700 == 0 && got >= 1 && got <= 5 && per[size_t(got)][i] == best;
                        if (!ok && bad++ < 3)
                            ADD_FAILURE() << "norm " << m.norm << " " << sizeName(r) << " levels " << levels << " at ("
                                          << x << ", " << y << "): label " << mk.at(x, y);
                    }
            }
}

// Segments a single row over a flat relief, so only the distance to the seeds decides, and returns
// the resulting markers.
std::vector<int> row(const std::vector<int>& lab, int norm, int flag)
{
    const int w = int(lab.size());
    GuardedImage<float> rel(w, 1, 1);
    GuardedImage<uint16_t> mk(w, 1, 1);
    rel.fill([](int, int, int) { return 1.0f; });
    mk.fill([&](int x, int, int) { return uint16_t(lab[size_t(x)]); });
    EXPECT_EQ(segment(rel, mk, norm, flag), StatusOk);
    std::vector<int> out;
    for (int x = 0; x < w; ++x)
        out.push_back(mk.at(x, 0));
    return out;
}

TEST(SegmentWatershed32f, Fixtures)
{
    using V = std::vector<int>;
    // With ten pixels and seeds at both ends there is no tie: pixel 4 is 4 steps from the left
    // seed and 5 from the right, and pixel 5 the other way round.
    const V seeds{1, 0, 0, 0, 0, 0, 0, 0, 0, 2};
    EXPECT_EQ(row(seeds, 1, 2), (V{1, 1, 1, 1, 1, 2, 2, 2, 2, 2}));
    EXPECT_EQ(row(seeds, 2, 2), (V{1, 1, 1, 1, 1, 2, 2, 2, 2, 2}));
    // With border marking only one side of the meeting line is lost: pixel 5, the first of the
    // right-hand region, becomes 0xFFFF, and pixel 4 keeps its label.
    EXPECT_EQ(row(seeds, 1, 0x42), (V{1, 1, 1, 1, 1, 0xFFFF, 2, 2, 2, 2}));
    EXPECT_EQ(row(seeds, 1, 0x102), row(seeds, 1, 2));

    // Regions touching only diagonally: kept by four-neighbour marking, one
    // pixel lost with eight.
    GuardedImage<float> rel(2, 2, 1);
    rel.fill([](int, int, int) { return 0.0f; });
    // Bit 0x40 asks for four-neighbour marking and 0x80 for eight. With both set, as in 0xC2, the
    // eight-neighbour result is expected.
    for (int flag : {0x42, 0x82, 0xC2}) {
        GuardedImage<uint16_t> mk(2, 2, 1);
        mk.fill([](int x, int y, int) { return uint16_t(x == y ? (x ? 2 : 1) : 0); });
        // Barriers of a third label stop the growth.
        mk.at(1, 0) = 7;
        mk.at(0, 1) = 7;
        ASSERT_EQ(segment(rel, mk, 1, flag), StatusOk);
        const bool eight = flag & 0x80;
        EXPECT_EQ(mk.at(0, 0), 1) << flag;
        EXPECT_EQ(mk.at(1, 0), 0xFFFF) << flag;
        EXPECT_EQ(mk.at(0, 1), 0xFFFF) << flag;
        // The pixels to the left and above are already borders and start no new one, so the
        // four-neighbour test leaves the 2 alone. Only the diagonal look at the 1 in the opposite
        // corner marks it.
        EXPECT_EQ(mk.at(1, 1), eight ? 0xFFFF : 2) << flag;
    }

    // No seed: nothing changes, with or without borders.
    GuardedImage<float> r2(7, 5, 1);
    r2.fill([](int x, int y, int) { return float(x - y); });
    for (int flag : {2, 0x42, 0x82}) {
        GuardedImage<uint16_t> none(7, 5, 1);
        none.fill([](int, int, int) { return uint16_t(0); });
        ASSERT_EQ(segment(r2, none, 0, flag), StatusOk);
        expectImage(none, 1, [](int, int, int) { return uint16_t(0); }, "no seed");
    }
}

// One column: every norm gives the four-neighbour result.
TEST(SegmentWatershed32f, OneColumnIsNormOne)
{
    std::mt19937 rng(4);
    GuardedImage<float> rel(1, 40, 1);
    rel.fill([&](int, int, int) { return float(rng() % 4); });
    std::vector<GuardedImage<uint16_t>> out;
    // Norm 1 has to come first, because out[0] is the reference for the others. It is looked up by
    // index each time, since growing the vector may move the images.
    for (int norm : {1, 0, 2, 3}) {
        out.emplace_back(1, 40, 1);
        // Rows 0, 9, 18, 27 and 36 get the labels 1, 10, 19, 28 and 37.
        out.back().fill([](int, int y, int) { return uint16_t(y % 9 == 0 ? 1 + y : 0); });
        ASSERT_EQ(segment(rel, out.back(), norm, 0xC2), StatusOk);
        expectImage(out.back(), 1, [&](int x, int y, int) { return out[0].at(x, y); }, "norm " + std::to_string(norm));
    }
}

TEST(SegmentWatershed32f, BoundedOnDenseSeedsAndChecks)
{
    const int w = 29, h = 17;
    GuardedImage<float> rel(w, h, 1);
    rel.fill([](int x, int y, int) { return float((x * 5 + y * 3) % 7); });
    // The patterns are a label of its own for every pixel, no seed at all, two labels alternating,
    // and a checkerboard of 0 and 0xFFFF, the value that also marks borders.
    std::function<int(int, int)> patterns[] = {[](int x, int y) { return 1 + x + y * 29; }, [](int, int) { return 0; },
                                               [](int x, int y) { return (x + y) % 2 ? 1 : 2; },
                                               [](int x, int y) { return (x + y) % 2 ? 0 : 0xFFFF; }};
    for (auto& pat : patterns)
        for (int norm = 0; norm < 4; ++norm)
            for (int flag : {2, 0x42, 0x82}) {
                GuardedImage<uint16_t> mk(w, h, 1, 2);
                mk.fill([&](int x, int y, int) { return uint16_t(pat(x, y)); });
                // Only the status, the end of the work buffer and the marker guards are checked
                // here; the labels themselves are covered by the tests above.
                EXPECT_EQ(segment(rel, mk, norm, flag, 17), StatusOk);
            }

    int s = -1;
    EXPECT_EQ(zyliSegmentWatershedGetBufferSize_32f16u_C1R({5, 3}, &s), StatusOk);
    // Comes to 285 bytes for 5 x 3; the size is pinned exactly, so a changed buffer layout has to
    // be reflected here.
    EXPECT_EQ(s, 9 * 8 * 3 + 3 + 66);
    EXPECT_EQ(zyliSegmentWatershedGetBufferSize_32f16u_C1R({5, 0}, &s), StatusBadSize);
    EXPECT_EQ(zyliSegmentWatershedGetBufferSize_32f16u_C1R({5, 3}, nullptr), StatusNullPointer);

    float r[64] = {0};
    uint16_t m[64] = {0};
    uint8_t buf[2048];
    const RoiSize q{4, 3};
    struct Case {
        StatusCode got, want;
        const char* what;
    };
    // The first case has both a null buffer and a width of 0, and the null pointer is the one
    // reported. A relief row of 4 floats takes 16 bytes, so 12 is short and 18 is long enough but
    // no multiple of 4. Flag 0 is a bad argument, whereas 1 and 3 are bad modes.
    const Case cases[] = {
        {zyliSegmentWatershed_32f16u_C1IR(r, 16, m, 8, {0, 3}, 1, 2, nullptr), StatusNullPointer, "null buffer"},
        {zyliSegmentWatershed_32f16u_C1IR(r, 16, m, 8, {4, 0}, 1, 2, buf), StatusBadSize, "height 0"},
        {zyliSegmentWatershed_32f16u_C1IR(r, 12, m, 8, q, 1, 2, buf), StatusBadStep, "relief step 4w-4"},
        {zyliSegmentWatershed_32f16u_C1IR(r, 18, m, 8, q, 1, 2, buf), StatusStepNotMultiple, "relief step 4w+2"},
        {zyliSegmentWatershed_32f16u_C1IR(r, 16, m, 6, q, 1, 2, buf), StatusBadStep, "marker step"},
        {zyliSegmentWatershed_32f16u_C1IR(r, 16, m, 9, q, 1, 2, buf), StatusStepNotMultiple, "marker step odd"},
        {zyliSegmentWatershed_32f16u_C1IR(r, 16, m, 8, q, 1, 0, buf), StatusBadArgument, "flag 0"},
        {zyliSegmentWatershed_32f16u_C1IR(r, 16, m, 8, q, 1, 1, buf), StatusBadMode, "flag 1"},
        {zyliSegmentWatershed_32f16u_C1IR(r, 16, m, 8, q, 1, 3, buf), StatusBadMode, "flag 3"},
        {zyliSegmentWatershed_32f16u_C1IR(r, 16, m, 8, q, 4, 2, buf), StatusBadArgument, "norm 4"},
        {zyliSegmentWatershed_32f16u_C1IR(r, 16, m, 8, q, -1, 2, buf), StatusBadArgument, "norm -1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

} // namespace
