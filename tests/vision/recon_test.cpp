// Morphological reconstruction against a plain iterate-until-stable
// geodesic dilation (erosion), every type, both connectivities, with the work
// buffer of exactly the reported size against a protected page; the checks
// and the buffer sizes.
#include "zylvision.h"

#include "common/fenced.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using zyltest::Fenced;

namespace {

// Shared signature of the reconstruction calls: mask and its step, marker and its step, ROI, work
// buffer, norm. Steps are in bytes. The marker is not const because the result is written over it,
// so a caller that needs the marker again must keep a copy.
template <class T>
using Recon = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, uint8_t*, int32_t);

// Bundles the two directions for one pixel type, so the templated checks below can run without
// knowing the function names.
template <class T>
struct Pair {
    Recon<T> dilate, erode;
    // Data type code handed to zyliMorphReconstructGetBufferSize. It has to belong to the same T
    // as the two function pointers, or the buffer is sized for another pixel type.
    int32_t code;
};

// Geodesic dilation (erosion) repeated until nothing changes; w x h images
// packed with stride w.
template <class T>
std::vector<T> reference(std::vector<T> j, const std::vector<T>& mask, int w, int h, bool dil, bool eight)
{
    // Holds a value on the permitted side of the mask: dilation may not rise above it, erosion may
    // not fall below it.
    auto lim = [&](T a, T k) { return dil ? std::min(a, k) : std::max(a, k); };
    // Marker values beyond the mask are pulled back before they can spread. For dilation, a marker
    // of 9 over a mask of 2 counts as 2; without this step the first round would hand the 9 to a
    // neighbour whose mask is 9.
    for (size_t i = 0; i < j.size(); ++i)
        j[i] = lim(j[i], mask[i]);
    // Values move in one direction only and are bounded by the mask, so the rounds must reach a
    // state without changes. One more round then confirms it and ends the loop.
    for (bool changed = true; changed;) {
        changed = false;
        // Reads come from j and writes go to n, so a value travels exactly one pixel per round
        // whatever the scan order.
        std::vector<T> n = j;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                T e = j[size_t(y) * w + x];
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        // With four neighbours the diagonal steps are skipped. The centre, dx = dy
                        // = 0, stays in and changes nothing, since e already starts from it.
                        if (!eight && dx != 0 && dy != 0)
                            continue;
                        const int xx = x + dx, yy = y + dy;
                        if (xx < 0 || yy < 0 || xx >= w || yy >= h)
                            continue;
                        const T v = j[size_t(yy) * w + xx];
                        e = dil ? std::max(e, v) : std::min(e, v);
                    }
                e = lim(e, mask[size_t(y) * w + x]);
                if (e != n[size_t(y) * w + x]) {
                    n[size_t(y) * w + x] = e;
                    changed = true;
                }
            }
        j = n;
    }
    return j;
}

// Runs one reconstruction on padded copies (pad elements after each row)
// and compares with the reference; the mask must come back unchanged.
template <class T>
void expectLikeReference(const Pair<T>& p, const std::vector<T>& mask, const std::vector<T>& marker, int w, int h,
                         bool dil, bool eight, const std::string& what)
{
    // The two strides differ on purpose, so a call that swaps the mask and marker steps lands on
    // wrong pixels. The fillers 77 and 55 lie outside the 0 to 9 range of the test data, so
    // padding that leaks into a result or gets overwritten stands out.
    const int ms = w + 3, ks = w + 1;
    std::vector<T> pm(size_t(ms) * h, T(77)), pk(size_t(ks) * h, T(55));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            pm[size_t(y) * ms + x] = mask[size_t(y) * w + x];
            pk[size_t(y) * ks + x] = marker[size_t(y) * w + x];
        }
    // Snapshot including the padding, so the later comparison covers every element of the mask
    // buffer and not just the ROI.
    const std::vector<T> pm0 = pm;
    int32_t size = 0;
    ASSERT_EQ(zyliMorphReconstructGetBufferSize({w, h}, p.code, 1, &size), StatusOk);
    Fenced buf{size_t(size)};
    const Recon<T> f = dil ? p.dilate : p.erode;
    // Steps are given in bytes: for w = 17 and uint16_t the mask step is 20 * 2 = 40 and the
    // marker step 18 * 2 = 36. The norm argument is 0 for eight neighbours and 1 for four.
    ASSERT_EQ(f(pm.data(), int32_t(ms * sizeof(T)), pk.data(), int32_t(ks * sizeof(T)), {w, h}, buf.data(),
                eight ? 0 : 1),
              StatusOk)
        << what;
    EXPECT_EQ(pm, pm0) << what;
    // The reference starts from the unpadded marker, because pk now holds the result.
    const std::vector<T> want = reference(marker, mask, w, h, dil, eight);
    // Limits the output to three mismatches per call, so a badly wrong image does not flood the
    // log.
    int bad = 0;
    for (int y = 0; y < h; ++y) {
        // The single padding element after each marker row must survive, which catches a row loop
        // that writes one pixel too many.
        EXPECT_EQ(pk[size_t(y) * ks + w], T(55)) << what;
        for (int x = 0; x < w; ++x)
            if (pk[size_t(y) * ks + x] != want[size_t(y) * w + x] && ++bad < 4)
                ADD_FAILURE() << what << " at " << x << "," << y << ": " << double(pk[size_t(y) * ks + x])
                              << " want " << double(want[size_t(y) * w + x]);
    }
}

// A serpentine corridor of mask value 9 in walls of 1: a value entering at
// one end must travel the whole width many times, going up and down.
template <class T>
std::vector<T> serpentine(int w, int h)
{
    // Even rows are open over the full width, odd rows are wall except for one gap. The gaps
    // alternate sides: row 1 opens at w - 1, row 3 at 0, row 5 at w - 1 again, which forces the
    // path to cross the whole width between two gaps.
    std::vector<T> m(size_t(w) * h, T(1));
    for (int y = 0; y < h; y += 2) {
        for (int x = 0; x < w; ++x)
            m[size_t(y) * w + x] = T(9);
        // With an odd height the last open row has no row below it, hence the test. With an even
        // height, such as 40, the last gap is a dead end of one pixel.
        if (y + 1 < h)
            m[size_t(y + 1) * w + ((y / 2) % 2 == 0 ? w - 1 : 0)] = T(9);
    }
    return m;
}

// A perfect maze of cw x ch cells (corridors 9, walls 1): its paths turn up
// and down many times, so the passes must alternate until they settle.
template <class T>
std::vector<T> maze(int cw, int ch, unsigned seed)
{
    // Cell (x, y) sits at pixel (2x + 1, 2y + 1), with a wall pixel between neighbouring cells and
    // around the border. 20 x 15 cells therefore give a 41 x 31 image.
    const int w = 2 * cw + 1, h = 2 * ch + 1;
    std::vector<T> m(size_t(w) * h, T(1));
    std::vector<uint8_t> seen(size_t(cw) * ch);
    // Depth-first walk: the top of the stack is the current cell and the entries below it are the
    // way back to the start.
    std::vector<std::pair<int, int>> st{{0, 0}};
    std::mt19937 g(seed);
    seen[0] = 1;
    m[size_t(1) * w + 1] = T(9);
    while (!st.empty()) {
        auto [x, y] = st.back();
        int opts[4], n = 0;
        const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
        for (int i = 0; i < 4; ++i) {
            const int nx = x + dx[i], ny = y + dy[i];
            // Only cells inside the grid and not yet visited are candidates. Each cell is
            // therefore entered once, the corridors never close a loop, and exactly one path joins
            // two cells.
            if (nx >= 0 && ny >= 0 && nx < cw && ny < ch && !seen[size_t(ny) * cw + nx])
                opts[n++] = i;
        }
        // Dead end: step back to the previous cell, which may still have unvisited neighbours. The
        // walk ends once the start cell itself is popped.
        if (n == 0) {
            st.pop_back();
            continue;
        }
        // The generator output is reduced directly instead of through a standard distribution,
        // whose results may differ between libraries, so a seed gives the same maze everywhere.
        const int i = opts[g() % n];
        const int nx = x + dx[i], ny = y + dy[i];
        seen[size_t(ny) * cw + nx] = 1;
        // Opens the wall pixel between the two cells, then the new cell. Going right from cell (0,
        // 0) opens pixels (2, 1) and (3, 1).
        m[size_t(2 * y + 1 + dy[i]) * w + 2 * x + 1 + dx[i]] = T(9);
        m[size_t(2 * ny + 1) * w + 2 * nx + 1] = T(9);
        st.push_back({nx, ny});
    }
    return m;
}

// Runs both directions and both connectivities over random images and then over the corridor
// images. The type string only labels failures.
template <class T>
void allCases(const Pair<T>& p, const char* type)
{
    // The fixed seed makes failures repeatable, and since it restarts on each call, every pixel
    // type sees the same sequence of values.
    std::mt19937 g(5);
    // Includes a single pixel, a single row and a single column, where some or all neighbours are
    // missing.
    const std::pair<int, int> sizes[] = {{1, 1}, {1, 7}, {7, 1}, {2, 3}, {3, 2}, {4, 4}, {17, 13}, {33, 5}, {67, 40}};
    for (bool dil : {true, false})
        for (bool eight : {false, true}) {
            const std::string base = std::string(type) + (dil ? " dilate" : " erode") + (eight ? " 8" : " 4");
            for (auto [w, h] : sizes)
                for (int trial = 0; trial < 3; ++trial) {
                    std::vector<T> mask(size_t(w) * h), marker(size_t(w) * h);
                    for (size_t i = 0; i < mask.size(); ++i) {
                        mask[i] = T(g() % 10);
                        // Mostly on the far side of the mask, a few beyond it.
                        const int r = int(g() % 10);
                        // Trials 0 and 1 set about eight in ten markers to the end value the
                        // operation moves away from, 0 for dilation and 9 for erosion, so the few
                        // others have room to spread. Trial 2 is fully random, which puts many
                        // markers beyond the mask and tests the initial clamping.
                        marker[i] = trial == 2 ? T(g() % 10) : dil ? T(r < 8 ? 0 : g() % 10) : T(r < 8 ? 9 : g() % 10);
                    }
                    expectLikeReference(p, mask, marker, w, h, dil, eight,
                                        base + " " + std::to_string(w) + "x" + std::to_string(h));
                }
            // The serpentine and a maze, entered at a corner (their mirror
            // for erosion: walls of 9 around corridors of 1).
            for (auto [w, h] : {std::pair{45, 29}, std::pair{5, 40}, std::pair{41, 31}}) {
                // Width 41 selects the maze, and its size must stay equal to 2 * 20 + 1 by 2 * 15
                // + 1. Changing the pair without the cell counts would give a mask of another size
                // than the marker.
                std::vector<T> mask = w == 41 ? maze<T>(20, 15, 9) : serpentine<T>(w, h);
                std::vector<T> marker(size_t(w) * h, T(dil ? 0 : 9));
                if (!dil)
                    for (auto& e : mask)
                        e = T(10 - e);
                // The maze border is wall, so its seed goes to pixel (1, 1), the first cell; the
                // serpentine is open at index 0. Seed 8 lies below the corridor value 9, so
                // dilation should fill the corridors with 8 and leave the walls at 1. For erosion,
                // seed 2 fills corridors of 1 and the walls stay 9.
                marker[w == 41 ? size_t(w) + 1 : 0] = T(dil ? 8 : 2);
                expectLikeReference(p, mask, marker, w, h, dil, eight, base + " corridor " + std::to_string(w));
            }
        }
}

TEST(MorphReconstruct, MatchesIteratedGeodesicReference)
{
    // The braces follow the field order of Pair: dilate, erode, type code.
    allCases<uint8_t>({zyliMorphReconstructDilate_8u_C1IR, zyliMorphReconstructErode_8u_C1IR, 1}, "8u");
    allCases<uint16_t>({zyliMorphReconstructDilate_16u_C1IR, zyliMorphReconstructErode_16u_C1IR, 5}, "16u");
    allCases<float>({zyliMorphReconstructDilate_32f_C1IR, zyliMorphReconstructErode_32f_C1IR, 13}, "32f");
    allCases<double>({zyliMorphReconstructDilate_64f_C1IR, zyliMorphReconstructErode_64f_C1IR, 19}, "64f");
}

// The mask is open only on the main diagonal, so consecutive open pixels touch at corners.
// Four-connected growth meets mask value 0 on every side and stops at the seed, while
// eight-connected growth runs to the far corner.
TEST(MorphReconstruct, DiagonalNeedsEightConnectivity)
{
    const int n = 6;
    std::vector<uint8_t> mask(n * n, 0), m4(n * n, 0), m8;
    for (int i = 0; i < n; ++i)
        mask[size_t(i) * n + i] = 200;
    m4[0] = 150;
    // Copied before the first call, since each call overwrites its marker.
    m8 = m4;
    std::vector<uint8_t> buf(1024);
    ASSERT_EQ(zyliMorphReconstructDilate_8u_C1IR(mask.data(), n, m4.data(), n, {n, n}, buf.data(), 1), StatusOk);
    ASSERT_EQ(zyliMorphReconstructDilate_8u_C1IR(mask.data(), n, m8.data(), n, {n, n}, buf.data(), 0), StatusOk);
    for (int i = 1; i < n; ++i) {
        EXPECT_EQ(m4[size_t(i) * n + i], 0);
        // The mask value 200 is only a ceiling: the result is the seed's 150, not the mask.
        EXPECT_EQ(m8[size_t(i) * n + i], 150);
    }
}

// Ties keep the running value: a row that starts at -0 stays -0 where it
// meets +0. NaNs have no order; whatever they give, the call must end.
TEST(MorphReconstruct, FloatTiesAndSpecialValues)
{
    for (bool dil : {true, false}) {
        // The mask is 1 for dilation and -1 for erosion, so it never limits the zeros and only the
        // handling of ties decides the sign.
        std::vector<float> k(40, dil ? 1.0f : -1.0f), m(40, 0.0f);
        m[0] = -0.0f;
        std::vector<uint8_t> b(1024);
        ASSERT_EQ((dil ? zyliMorphReconstructDilate_32f_C1IR : zyliMorphReconstructErode_32f_C1IR)(
                      k.data(), 160, m.data(), 160, {40, 1}, b.data(), 1),
                  StatusOk);
        for (float v : m)
            EXPECT_TRUE(v == 0.0f && std::signbit(v)) << dil;
    }

    const int w = 9, h = 7;
    std::vector<float> mask(w * h, 5.0f), marker(w * h, 0.0f);
    // One NaN goes into the marker and one into the mask, at different pixels, so both inputs of
    // the comparison are exercised. Only the status is checked afterwards.
    marker[size_t(3) * w + 4] = NAN;
    mask[size_t(2) * w + 2] = NAN;
    marker[0] = -0.0f;
    marker[size_t(w) * h - 1] = 3.0f;
    std::vector<uint8_t> buf(2048);
    for (int norm : {0, 1}) {
        std::vector<float> m = marker, k = mask;
        ASSERT_EQ(zyliMorphReconstructDilate_32f_C1IR(k.data(), w * 4, m.data(), w * 4, {w, h}, buf.data(), norm),
                  StatusOk);
        // The dilation has overwritten m, so the erosion gets a fresh marker; the mask k is input
        // only and can be reused.
        m = marker;
        ASSERT_EQ(zyliMorphReconstructErode_32f_C1IR(k.data(), w * 4, m.data(), w * 4, {w, h}, buf.data(), norm),
                  StatusOk);
    }
}

TEST(MorphReconstruct, ChecksAndBufferSizes)
{
    // 64 elements make an 8 x 8 image of uint16_t, whose shortest valid step is 8 * 2 = 16 bytes.
    std::vector<uint16_t> a(64, 1), b(64, 1);
    std::vector<uint8_t> buf(1024);
    EXPECT_EQ(zyliMorphReconstructDilate_16u_C1IR(nullptr, 16, b.data(), 16, {8, 8}, buf.data(), 0),
              StatusNullPointer);
    EXPECT_EQ(zyliMorphReconstructErode_16u_C1IR(a.data(), 16, b.data(), 16, {8, 8}, nullptr, 0), StatusNullPointer);
    EXPECT_EQ(zyliMorphReconstructDilate_16u_C1IR(a.data(), 16, b.data(), 16, {8, 0}, buf.data(), 0), StatusBadSize);
    // 15 is both too short and odd, and too short is the expected answer. The next call uses 17,
    // which is long enough but not a multiple of the 2-byte element.
    EXPECT_EQ(zyliMorphReconstructDilate_16u_C1IR(a.data(), 15, b.data(), 16, {8, 8}, buf.data(), 0), StatusBadStep);
    EXPECT_EQ(zyliMorphReconstructDilate_16u_C1IR(a.data(), 16, b.data(), 17, {8, 8}, buf.data(), 0),
              StatusStepNotMultiple);
    EXPECT_EQ(zyliMorphReconstructDilate_16u_C1IR(a.data(), 16, b.data(), 16, {8, 8}, buf.data(), 2),
              StatusBadArgument);
    // The 16-bit arrays are reused as storage: 2 x 4 doubles with a step of 16 take 64 of their
    // 128 bytes. The arguments are valid apart from the norm of -1.
    EXPECT_EQ(zyliMorphReconstructErode_64f_C1IR(reinterpret_cast<double*>(a.data()), 16,
                                                 reinterpret_cast<double*>(b.data()), 16, {2, 4}, buf.data(), -1),
              StatusBadArgument);
    // A flat marker below a flat mask is already stable, so nothing may change. The step of 9 for
    // a width of 8 also brings the padding column into the comparison.
    std::vector<uint8_t> c(72, 3), d(72, 1);
    EXPECT_EQ(zyliMorphReconstructDilate_8u_C1IR(c.data(), 9, d.data(), 9, {8, 8}, buf.data(), 1), StatusOk);
    EXPECT_EQ(d, std::vector<uint8_t>(72, 1));

    // Preset to a value no valid size can have, which shows that the refused calls leave the
    // output alone.
    int32_t n = -1;
    EXPECT_EQ(zyliMorphReconstructGetBufferSize({10, 20}, 1, 1, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliMorphReconstructGetBufferSize({0, 20}, 1, 1, &n), StatusBadSize);
    EXPECT_EQ(zyliMorphReconstructGetBufferSize({10, 20}, 7, 1, &n), StatusBadDataType);
    EXPECT_EQ(zyliMorphReconstructGetBufferSize({10, 20}, 1, 3, &n), StatusBadChannelCount);
    EXPECT_EQ(n, -1);
    // Exact sizes for a 10 x 20 ROI, paired with the type code. The 16u size is twice the 8u one,
    // but the float sizes do not scale with the element, so each is listed.
    const std::pair<int, int> sizes[] = {{1, 221}, {5, 442}, {13, 344}, {19, 508}};
    for (auto [type, want] : sizes) {
        EXPECT_EQ(zyliMorphReconstructGetBufferSize({10, 20}, type, 1, &n), StatusOk);
        EXPECT_EQ(n, want) << type;
    }
    // A size the int32 cannot carry is refused.
    n = -1;
    // A row this wide takes 800000000 bytes as double, so three such rows already pass the int32
    // limit of 2147483647.
    EXPECT_EQ(zyliMorphReconstructGetBufferSize({100000000, 1}, 19, 1, &n), StatusBadSize);
    EXPECT_EQ(n, -1);
}

} // namespace
