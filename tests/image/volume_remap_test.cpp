// Volume remap and the resize box: every type, both layouts and every code
// against a long-double reference per voxel (maps holding positions on and
// off the box, NaN, infinities and huge values; boxes that clip and boxes
// one voxel thick), the worked values of the kernels, the fallbacks for
// small volumes and one plane, and the statuses in their order.
#include "image/volume_remap_ref.h"

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <string>

namespace {

using volref::Volume;

// The two entry points for one element type, so that a templated test can call either layout
// without naming the type. Each specialization of remapFns fills them by position, planar first
// and block second.
template <class T>
struct RemapFns {
    // Planar form: arrays of plane pointers, with one row step for the source, one shared by the
    // three maps and one for the destination. There are no plane steps, as each plane has its own
    // pointer.
    StatusCode (*pv)(const T* const[], VolumeSize, int32_t, VolumeCuboid, const float* const[], const float* const[],
                     const float* const[], int32_t, T* const[], int32_t, VolumeSize, int32_t);
    // Block form: one pointer per volume, with a row step followed by a plane step wherever the
    // planar form has just the row step. The three maps again share their steps.
    StatusCode (*v)(const T*, VolumeSize, int32_t, int32_t, VolumeCuboid, const float*, const float*, const float*,
                    int32_t, int32_t, T*, int32_t, int32_t, VolumeSize, int32_t);
};
// Declared without a body, so an element type that has no specialization fails to link instead of
// running something generic. T appears in the return type alone, and callers must therefore spell
// out remapFns<T>().
template <class T> RemapFns<T> remapFns();
template <> RemapFns<uint8_t> remapFns() { return {zylrRemap_8u_C1PV, zylrRemap_8u_C1V}; }
template <> RemapFns<uint16_t> remapFns() { return {zylrRemap_16u_C1PV, zylrRemap_16u_C1V}; }
template <> RemapFns<float> remapFns() { return {zylrRemap_32f_C1PV, zylrRemap_32f_C1V}; }

// The coordinate maps for x, y and z. All three are built with the same size and therefore have
// equal steps, which lets runRemap pass the steps of x for the whole set. Everything starts at 0,
// so a map that a test leaves unset holds coordinate 0.
struct Maps {
    Volume<float> x, y, z;
    Maps(int w, int h, int d) : x(w, h, d, 0), y(w, h, d, 0), z(w, h, d, 0) {}
};

// Runs one remap through the chosen layout and returns its status unchanged. The destination size
// comes from dst and not from the maps, so the maps must cover at least that many voxels per axis.
// Results land in the layout that was chosen, and they have to be read back with the same planar
// flag.
template <class T>
StatusCode runRemap(bool planar, Volume<T>& src, VolumeCuboid voi, Maps& m, Volume<T>& dst, int code)
{
    const VolumeSize ss{src.w, src.h, src.d}, ds{dst.w, dst.h, dst.d};
    const RemapFns<T> f = remapFns<T>();
    if (planar) {
        // These vectors own the pointer arrays handed to the call, so they are named locals that
        // live until it has returned.
        auto sp = src.constPlanes();
        auto xp = m.x.constPlanes(), yp = m.y.constPlanes(), zp = m.z.constPlanes();
        // The separate planes are allocated with w + 3 elements per row like the block, which is
        // why the block's rowStep is right for them too.
        return f.pv(sp.data(), ss, src.rowStep, voi, xp.data(), yp.data(), zp.data(), m.x.rowStep, dst.planes.data(),
                    dst.rowStep, ds, code);
    }
    return f.v(src.blockPtr(), ss, src.rowStep, src.planeStep, voi, m.x.blockPtr(), m.y.blockPtr(), m.z.blockPtr(),
               m.x.rowStep, m.x.planeStep, dst.blockPtr(), dst.rowStep, dst.planeStep, ds, code);
}

// A map coordinate for an axis of n voxels: mostly quarter steps across and
// a little beyond the volume, sometimes a bound exactly, a value a hair off
// one, NaN, an infinity, a huge value or -0.
float mapValue(std::mt19937& g, int n, int lo, int hi)
{
    // Eight of the sixteen outcomes are special values and the other eight fall to the default, so
    // about half of the coordinates are ordinary. A voxel takes three such draws, and one rejected
    // axis is enough to leave it unwritten.
    switch (g() % 16) {
    case 0: return float(lo);
    case 1: return float(hi);
    // The bounds here are small integers, so adding 0.001 survives float rounding and the position
    // is really outside. With hi = 8, it must be rejected and not snapped back to column 8.
    case 2: return float(hi) + 0.001f;
    case 3: return float(lo) - 0.001f;
    // NaN separates the two families in the reference. Nearest and trilinear leave the voxel
    // unwritten, while the cubic codes pass their range test, since both comparisons are false,
    // and then give every neighbour on that axis weight 0.
    case 4: return std::numeric_limits<float>::quiet_NaN();
    case 5: return (g() & 1) ? INFINITY : -INFINITY;
    case 6: return (g() & 1) ? 3e38f : -3e38f;
    // Compares equal to 0, so it counts as inside whenever the box starts at 0.
    case 7: return -0.0f;
    // Multiples of a quarter from -1 to n + 0.75. For n = 9 the draw is 0 to 43, less 4 gives -4
    // to 39, and a quarter of that is -1 to 9.75. Quarters are exact in float, so whole positions
    // and exact halves come up often.
    default: return float(int(g() % (4 * n + 8)) - 4) / 4.0f;
    }
}

// Fills a destination before the call, so a voxel that still holds it counts as unwritten. The
// worked nearest test spells this value as a literal 77, so the two must change together.
template <class T>
T sentinel() { return T(77); }

// Holds no state; it exists to instantiate the typed test once per element type.
template <class T>
class VolumeRemap : public ::testing::Test {};
using Types = ::testing::Types<uint8_t, uint16_t, float>;
TYPED_TEST_SUITE(VolumeRemap, Types);

TYPED_TEST(VolumeRemap, MatchesReferenceEveryCodeLayoutAndBox)
{
    using T = TypeParam;
    // The fixed seed makes a failure repeatable. Source and maps draw from this one generator in
    // sequence, so adding a draw or a box changes the data of everything after it.
    std::mt19937 g(11);
    // The constructor puts the pad value everywhere and fillRandom then replaces the real voxels,
    // leaving it in the padding alone.
    Volume<T> src(9, 8, 7, volref::padValue<T>());
    volref::fillRandom(src, g);
    // The largest magnitude a source voxel can have, from which expectNear derives its tolerance.
    // Random floats are -1000 to 1000 divided by 8, hence 125. For bytes the trilinear tolerance
    // is 2e-6 * 255, about 0.0005, and the cubic one is four times that.
    const long double scale = sizeof(T) == 1 ? 255 : sizeof(T) == 2 ? 65535 : 125;
    struct BoxCase { VolumeCuboid voi; const char* what; };
    const BoxCase boxes[] = {
        {{0, 0, 0, 9, 8, 7}, "whole volume"},
        {{2, 1, 3, 100, 100, 100}, "box clipped on every axis"},
        {{3, 2, 0, 4, 1, 1}, "one row of the first plane"},
        {{0, 0, 6, 1, 8, 1}, "first column of the last plane"},
    };
    for (const BoxCase& bc : boxes) {
        // The reference takes inclusive bounds, already clipped to the source. The second box has
        // x = 2 and width 100, so its last column is min(102, 9) - 1 = 8.
        const volref::Box b{bc.voi.x, bc.voi.y, bc.voi.z, std::min(bc.voi.x + bc.voi.width, 9) - 1,
                            std::min(bc.voi.y + bc.voi.height, 8) - 1, std::min(bc.voi.z + bc.voi.depth, 7) - 1};
        // Drawn anew for each box because mapValue aims at that box's bounds. The size differs
        // from the source on every axis, so mixing up the source and destination sizes would show.
        Maps m(13, 5, 4);
        for (int z = 0; z < 4; ++z)
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 13; ++x) {
                    m.x.set(x, y, z, mapValue(g, 9, b.x0, b.x1));
                    m.y.set(x, y, z, mapValue(g, 8, b.y0, b.y1));
                    m.z.set(x, y, z, mapValue(g, 7, b.z0, b.z1));
                }
        for (int code : {1, 2, 4, 5, 6, 7}) {
            for (bool planar : {false, true}) {
                // A fresh destination for each code and layout, so nothing written by an earlier
                // run can stand in for a missing write.
                Volume<T> dst(13, 5, 4, sentinel<T>());
                ASSERT_EQ(runRemap(planar, src, bc.voi, m, dst, code), StatusOk);
                for (int z = 0; z < 4; ++z)
                    for (int y = 0; y < 5; ++y)
                        for (int x = 0; x < 13 + 3; ++x) {
                            const std::string where = std::string(bc.what) + ", code " + std::to_string(code) +
                                                      (planar ? " C1PV" : " C1V") + " at " + std::to_string(x) +
                                                      "," + std::to_string(y) + "," + std::to_string(z);
                            if (x >= 13) {  // row padding
                                // The block stops at its last voxel, so row 4 of plane 3 has no
                                // padding there to look at. The separate planes have full padding
                                // on every row and are checked throughout.
                                if (planar || y < 4 || z < 3) {
                                    EXPECT_EQ(dst.get(planar, x, y, z), sentinel<T>()) << where;
                                }
                                continue;
                            }
                            // Reads the whole volume, not just the box, because cubic neighbours
                            // may lie outside the box. With the box on plane 0 alone, a cubic
                            // sample at z = 0 refers to planes 0, 0, 1 and 2. The block serves for
                            // both layouts, as set() stores each voxel in both.
                            auto get = [&](int i, int j, int k) { return src.get(false, i, j, k); };
                            const auto ref = volref::sampleRef<T>(get, code, m.x.get(false, x, y, z),
                                                                  m.y.get(false, x, y, z), m.z.get(false, x, y, z), b);
                            if (!ref) {
                                EXPECT_EQ(dst.get(planar, x, y, z), sentinel<T>()) << where;
                            } else {
                                volref::expectNear<T>(dst.get(planar, x, y, z), *ref, code, scale, where.c_str());
                            }
                        }
            }
        }
    }
}

// Maps that put one position into every voxel of the destination row.
struct PointMaps : Maps {
    // One column per point, in the order given, with a single row and plane.
    explicit PointMaps(const std::vector<std::array<float, 3>>& p) : Maps(int(p.size()), 1, 1)
    {
        for (size_t i = 0; i < p.size(); ++i) {
            x.set(int(i), 0, 0, p[i][0]);
            y.set(int(i), 0, 0, p[i][1]);
            z.set(int(i), 0, 0, p[i][2]);
        }
    }
};

// Samples the given points with the whole source as the box and returns the stored values in the
// same order. A point that was not written comes back as the sentinel.
template <class T>
std::vector<T> remapPoints(bool planar, Volume<T>& src, const std::vector<std::array<float, 3>>& p, int code)
{
    PointMaps m(p);
    Volume<T> dst(int(p.size()), 1, 1, sentinel<T>());
    // EXPECT and not ASSERT, because an ASSERT can't be used in a function that returns a value.
    EXPECT_EQ(runRemap(planar, src, VolumeCuboid{0, 0, 0, src.w, src.h, src.d}, m, dst, code), StatusOk);
    std::vector<T> out;
    for (int i = 0; i < int(p.size()); ++i) out.push_back(dst.get(planar, i, 0, 0));
    return out;
}

TEST(VolumeRemapValues, WorkedCubicStoresAndFaces)
{
    for (bool planar : {false, true}) {
        // Lagrange, 2 2 3 3 at x = 4.5: the exact half 2.5 stores 2 on the
        // interior path and 3 on the edge path (plane 0).
        Volume<uint8_t> v(10, 10, 10, 0);
        // Lagrange weights halfway between columns 4 and 5 are -1/16, 9/16, 9/16 and -1/16, so 2 2
        // 3 3 gives 1 + 1.5 = 2.5. Position z = 4 keeps all neighbours inside the volume, while z
        // = 0 needs a repeated plane and takes the edge path.
        for (int z : {0, 4})
            for (int i = 0; i < 4; ++i) v.set(3 + i, 4, z, uint8_t(i < 2 ? 2 : 3));
        EXPECT_EQ(remapPoints(planar, v, {{4.5f, 4, 4}, {4.5f, 4, 0}}, 4), (std::vector<uint8_t>{2, 3}));
        // Catmull-Rom beyond the range saturates; a NaN coordinate stores 0.
        Volume<uint8_t> c(10, 10, 10, 0), c2(10, 10, 10, 0);
        // At the midpoint Catmull-Rom has the same four weights. The first row gives 2 * 255 *
        // 9/16 = 286.875, above the byte range, and the second gives -2 * 255 / 16 = -31.875,
        // below it.
        const uint8_t a[4] = {0, 255, 255, 0}, b[4] = {255, 0, 0, 255};
        for (int i = 0; i < 4; ++i) {
            c.set(3 + i, 4, 4, a[i]);
            c2.set(3 + i, 4, 4, b[i]);
        }
        // The voxel at the origin is nonzero so that the NaN point can't get its 0 by reading it;
        // the 0 has to come from the weights.
        c2.set(0, 0, 0, 200);
        EXPECT_EQ(remapPoints(planar, c, {{4.5f, 4, 4}}, 6)[0], 255);
        EXPECT_EQ(remapPoints(planar, c2, {{4.5f, 4, 4}, {NAN, 0, 0}}, 6), (std::vector<uint8_t>{0, 0}));
        Volume<float> f(10, 10, 10, 0);
        // The same overshooting row as floats, where 286.875 must come through unclamped.
        for (int i = 0; i < 4; ++i) f.set(3 + i, 4, 4, a[i]);
        // Three values along the x edge. At x = 0.5 the neighbour at -1 is column 0 again, so the
        // sum is (-0.25 + 9 * 0.25 + 9 * 0.75 - 1.25) / 16 = 0.46875, which is exact in float and
        // can be compared for equality.
        f.set(0, 0, 0, 0.25f);
        f.set(1, 0, 0, 0.75f);
        f.set(2, 0, 0, 1.25f);
        EXPECT_EQ(remapPoints(planar, f, {{4.5f, 4, 4}}, 6)[0], 286.875f);
        EXPECT_EQ(remapPoints(planar, f, {{0.5f, 0, 0}}, 4)[0], 0.46875f);
    }
}

TEST(VolumeRemapValues, WorkedNearestAndTrilinear)
{
    for (bool planar : {false, true}) {
        Volume<uint8_t> v(6, 4, 4, 0);
        // Each voxel holds its own x, so a result names the column it came from and y and z have
        // no influence.
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 4; ++y)
                for (int z = 0; z < 4; ++z) v.set(x, y, z, uint8_t(x));
        // Ties to even in the nearest indices; bounds exact; a hair past the
        // upper bound is not written.
        EXPECT_EQ(remapPoints(planar, v, {{2.5f, 0, 0}, {3.5f, 0, 0}, {5, 3, 3}, {5.001f, 0, 0}, {-0.0f, 0, 0}}, 1),
                  (std::vector<uint8_t>{2, 4, 5, 77, 0}));
        // Trilinear halves between 0 and 1, 1 and 2: 0.5 stores 0, 1.5 stores 2;
        // the upper bound takes the last column.
        EXPECT_EQ(remapPoints(planar, v, {{0.5f, 1, 1}, {1.5f, 1, 1}, {5, 3, 3}}, 2), (std::vector<uint8_t>{0, 2, 5}));
        // A constant volume at the top of the range: the eight weights at these fractions must add
        // up closely enough that the result neither drops to 65534 nor wraps past 65535.
        Volume<uint16_t> w(4, 4, 4, 65535);
        EXPECT_EQ(remapPoints(planar, w, {{1.3f, 2.7f, 0.9f}}, 2)[0], 65535);
    }
}

// Runs two codes over the same source and maps, to show that a small volume makes the first behave
// as the second. Both destinations start at 7, so voxels that are skipped must be the same ones
// too.
template <class T>
void expectSameOutput(Volume<T>& src, int codeA, int codeB)
{
    std::mt19937 g(3);
    Maps m(6, 3, 3);
    for (int z = 0; z < 3; ++z)
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 6; ++x) {
                // Quarter steps from 0 to w - 0.25, so some positions lie past the last voxel.
                // With width 1 the choices are 0, 0.25, 0.5 and 0.75, and only 0 is inside.
                m.x.set(x, y, z, float(g() % (4 * src.w)) / 4.0f);
                m.y.set(x, y, z, float(g() % (4 * src.h)) / 4.0f);
                m.z.set(x, y, z, float(g() % (4 * src.d)) / 4.0f);
            }
    for (bool planar : {false, true}) {
        Volume<T> a(6, 3, 3, 7), b(6, 3, 3, 7);
        const VolumeCuboid voi{0, 0, 0, src.w, src.h, src.d};
        ASSERT_EQ(runRemap(planar, src, voi, m, a, codeA), StatusOk);
        ASSERT_EQ(runRemap(planar, src, voi, m, b, codeB), StatusOk);
        EXPECT_EQ(a.block, b.block);
    }
}

TEST(VolumeRemapValues, SmallVolumesLowerTheCode)
{
    std::mt19937 g(4);
    // Each volume is short on one axis and has at least five voxels on the others, so that single
    // axis is what lowers the code.
    Volume<float> thin(8, 8, 3, 0), narrow(1, 6, 5, 0);
    volref::fillRandom(thin, g);
    volref::fillRandom(narrow, g);
    expectSameOutput(thin, 6, 2);   // depth 3: cubic runs trilinear
    expectSameOutput(thin, 1, 1);
    expectSameOutput(narrow, 4, 1); // width 1: anything runs nearest
    expectSameOutput(narrow, 2, 1);
}

TEST(VolumeRemapValues, OnePlaneGoesToThePlaneRemap)
{
    std::mt19937 g(5);
    Volume<uint16_t> src(7, 6, 1, 0);
    volref::fillRandom(src, g);
    Maps m(5, 4, 3);
    for (int z = 0; z < 3; ++z)
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x) {
                // From -0.5 to 6.75 against a box covering columns 1 to 5, so positions fall on
                // both sides of it. The z map is left at 0.
                m.x.set(x, y, z, float(g() % 30) / 4.0f - 0.5f);
                m.y.set(x, y, z, float(g() % 26) / 4.0f - 0.5f);
            }
    for (bool planar : {false, true}) {
        Volume<uint16_t> dst(5, 4, 3, 9);
        const VolumeCuboid voi{1, 0, 7, 5, 6, 3};  // z and depth play no part
        ASSERT_EQ(runRemap(planar, src, voi, m, dst, 2), StatusOk);
        // The expected plane is packed, 5 values of 2 bytes, which is the step of 10 in the call
        // below. It starts at 9 like dst, so skipped pixels compare equal as well.
        std::vector<uint16_t> plane(5 * 4, 9);
        ASSERT_EQ(zyliRemap_16u_C1R(src.blockPtr(), RoiSize{7, 6}, src.rowStep, RoiRect{1, 0, 5, 6},
                                    m.x.blockPtr(), m.x.rowStep, m.y.blockPtr(), m.y.rowStep, plane.data(), 10,
                                    RoiSize{5, 4}, 2),
                  StatusOk);
        // Just the first destination plane is produced; planes 1 and 2 must keep their 9 although
        // the maps hold positions for them.
        for (int z = 0; z < 3; ++z)
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 5; ++x)
                    EXPECT_EQ(dst.get(planar, x, y, z), z == 0 ? plane[y * 5 + x] : 9) << x << "," << y << "," << z;
        Volume<uint16_t> untouched(5, 4, 3, 9);
        // Codes 5 and 7 are accepted for a deeper volume, as the reference test shows, but are
        // refused here.
        for (int code : {5, 7}) {
            EXPECT_EQ(runRemap(planar, src, voi, m, untouched, code), StatusBadInterpolation);
        }
        // The box starts at column 7 of a 7-wide source. With one plane the warning is the plane
        // remap's own, not StatusWarnVolumeRoiOutside.
        EXPECT_EQ(runRemap(planar, src, VolumeCuboid{7, 0, 0, 1, 1, 1}, m, untouched, 1), StatusWarnRoiOutsideSource);
        for (int z = 0; z < 3; ++z)
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 5; ++x) EXPECT_EQ(untouched.get(planar, x, y, z), 9);
    }
}

TEST(VolumeRemapChecks, StatusesInOrder)
{
    Volume<uint8_t> src(10, 4, 4, 1), dst(3, 2, 2, 50);
    Maps m(3, 2, 2);
    const VolumeSize ss{10, 4, 4}, ds{3, 2, 2};
    const VolumeCuboid voi{0, 0, 0, 10, 4, 4};
    // One all-zero map serves for x, y and z, since the cases are about arguments and not
    // positions.
    const float* mp = m.x.blockPtr();
    struct Case {
        const uint8_t* s; const float* z; VolumeSize ss; VolumeCuboid voi; VolumeSize ds; int code; StatusCode want;
    };
    // Many rows break a later rule as well, which pins the order: null pointers, then sizes, then
    // the code, then a box off the source. The first row has a null source, an empty box and code
    // 0 and must report the pointer; the box at x = 10 with code 3 must report the code.
    const Case cases[] = {
        {nullptr, mp, ss, {0, 0, 0, 0, 0, 0}, ds, 0, StatusNullPointer},
        {src.blockPtr(), nullptr, ss, voi, ds, 1, StatusNullPointer},  // z map tested though unused
        {src.blockPtr(), mp, {10, 0, 4}, {-1, 0, 0, 1, 1, 1}, ds, 0, StatusBadSize},
        {src.blockPtr(), mp, ss, {0, 0, 0, 1, 0, 1}, ds, 0, StatusBadSize},
        {src.blockPtr(), mp, ss, voi, {3, 2, 0}, 0, StatusBadSize},
        {src.blockPtr(), mp, ss, {10, 0, 0, 1, 1, 1}, ds, 3, StatusBadInterpolation},
        {src.blockPtr(), mp, ss, voi, ds, 8, StatusBadInterpolation},
        {src.blockPtr(), mp, ss, voi, ds, 16, StatusBadInterpolation},
        {src.blockPtr(), mp, ss, voi, ds, -1, StatusBadInterpolation},
        {src.blockPtr(), mp, ss, {10, 0, 0, 1, 1, 1}, ds, 1, StatusWarnVolumeRoiOutside},
        {src.blockPtr(), mp, ss, {0, 0, 4, 1, 1, 1}, ds, 2, StatusWarnVolumeRoiOutside},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zylrRemap_8u_C1V(c.s, c.ss, src.rowStep, src.planeStep, c.voi, mp, mp, c.z, m.x.rowStep,
                                   m.x.planeStep, dst.blockPtr(), dst.rowStep, dst.planeStep, c.ds, c.code),
                  c.want);
        auto sp = src.constPlanes();
        auto xp = m.x.constPlanes();
        // A null source or z map is passed as a null array, not as an array of null planes.
        EXPECT_EQ(zylrRemap_8u_C1PV(c.s ? sp.data() : nullptr, c.ss, src.rowStep, c.voi, xp.data(), xp.data(),
                                    c.z ? xp.data() : nullptr, m.x.rowStep, dst.planes.data(), dst.rowStep, c.ds,
                                    c.code),
                  c.want);
    }
    // Checked once after all the cases, as none of them may write a voxel, the two that end in a
    // warning included.
    EXPECT_TRUE(std::all_of(dst.block.begin(), dst.block.end(), [](uint8_t b) { return b == 50; }));
    for (int z = 0; z < 2; ++z)
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) EXPECT_EQ(dst.get(true, x, y, z), 50);
}

TEST(VolumeRemapChecks, StepsAreUsedAsGiven)
{
    // A 16u row step of an odd byte count drops the remainder; a negative
    // destination row step walks each plane upwards.
    Volume<uint16_t> src(4, 4, 4, 0);
    // The decimal digits of a voxel are its z, y and x, so 321 can only be plane 3, row 2, column
    // 1.
    for (int z = 0; z < 4; ++z)
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) src.set(x, y, z, uint16_t(100 * z + 10 * y + x));
    Maps m(1, 2, 1);
    // Row 0 asks for (1, 2, 3) and row 1 for (2, 1, 0).
    m.x.set(0, 0, 0, 1); m.y.set(0, 0, 0, 2); m.z.set(0, 0, 0, 3);
    m.x.set(0, 1, 0, 2); m.y.set(0, 1, 0, 1); m.z.set(0, 1, 0, 0);
    std::vector<uint16_t> out(8, 0);
    // The source step is 7 * 2 + 1 = 15 bytes, which must act as 14. The destination starts at
    // element 4 and steps by -8 bytes, or 4 elements back, so row 0 goes to out[4] and row 1 to
    // out[0].
    ASSERT_EQ(zylrRemap_16u_C1V(src.blockPtr(), VolumeSize{4, 4, 4}, src.rowStep + 1, src.planeStep,
                                VolumeCuboid{0, 0, 0, 4, 4, 4}, m.x.blockPtr(), m.y.blockPtr(), m.z.blockPtr(),
                                m.x.rowStep, m.x.planeStep, out.data() + 4, -8, 16, VolumeSize{1, 2, 1}, 1),
              StatusOk);
    EXPECT_EQ(out[4], 321);
    EXPECT_EQ(out[0], 12);
}

TEST(VolumeResizeCuboid, WorkedBoxesAndStatuses)
{
    struct Case {
        VolumeCuboid src; double f[3]; double s[3]; int code; StatusCode want; VolumeCuboid out;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The start and the end are scaled separately. Columns 3 to 8 at factor 0.5 become 1.5 and 4,
    // giving start 1 and width 3. A shift of -5 moves them to -2 and 3, and the part below 0 is
    // cut off. Rows with several bad arguments fix the order: size, factor, code.
    const Case cases[] = {
        {{3, 4, 5, 5, 6, 7}, {1, 1, 1}, {0, 0, 0}, 1, StatusOk, {3, 4, 5, 5, 6, 7}},
        {{3, 0, 0, 5, 1, 1}, {2, 1, 1}, {0, 0, 0}, 2, StatusOk, {6, 0, 0, 10, 1, 1}},
        {{3, 0, 0, 5, 1, 1}, {0.5, 1, 1}, {0, 0, 0}, 4, StatusOk, {1, 0, 0, 3, 1, 1}},
        {{1, 0, 0, 1, 1, 1}, {0.5, 1, 1}, {0, 0, 0}, 5, StatusOk, {0, 0, 0, 1, 1, 1}},
        {{0, 0, 0, 1, 1, 1}, {1, 1, 0.25}, {0, 0, 0}, 6, StatusWarnNoOperation, {}},
        {{0, 0, 0, 1, 1, 1}, {0.25, 1, 1}, {0, 0, 0}, 6, StatusWarnNoOperation, {}},
        {{3, 0, 0, 5, 1, 1}, {1, 1, 1}, {-5, 0, 0}, 7, StatusOk, {0, 0, 0, 3, 1, 1}},
        {{3, 0, 0, 5, 1, 1}, {1, 1, 1}, {-10, 0, 0}, 7, StatusWarnNoOperation, {}},
        {{3, 0, 0, 5, 1, 1}, {1, nan, 1}, {0, 0, 0}, 1, StatusWarnNoOperation, {}},
        {{3, 0, 0, 5, 1, 1}, {1, 1, 1e10}, {0, 0, 0}, 1, StatusWarnNoOperation, {}},
        {{3, 0, 0, 5, 1, 1}, {1, 1, 0}, {0, 0, 0}, 3, StatusBadResizeFactor, {}},
        {{3, 0, 0, 5, 1, 1}, {1, -1, 1}, {0, 0, 0}, 1, StatusBadResizeFactor, {}},
        {{3, 0, 0, 5, 1, 1}, {1, 1, 1}, {0, 0, 0}, 3, StatusBadInterpolation, {}},
        {{3, 0, 0, 5, 1, 1}, {1, 1, 1}, {0, 0, 0}, 8, StatusBadInterpolation, {}},
        {{3, 0, 0, 0, 1, 1}, {0, 0, 0}, {0, 0, 0}, 0, StatusBadSize, {}},
        {{0, 0, -1, 1, 1, 1}, {1, 1, 1}, {0, 0, 0}, 1, StatusBadSize, {}},
        // An end past 2^31 - 1 does not wrap into a valid box.
        {{2147483000, 0, 0, 2000, 1, 1}, {1, 1, 1}, {0, 0, 0}, 1, StatusWarnNoOperation, {}},
    };
    for (const Case& c : cases) {
        // Starts at -9 in every field, because any status other than StatusOk, warnings included,
        // must leave the output box as it was.
        VolumeCuboid out{-9, -9, -9, -9, -9, -9};
        EXPECT_EQ(zylrGetResizeCuboid(c.src, &out, c.f[0], c.f[1], c.f[2], c.s[0], c.s[1], c.s[2], c.code), c.want);
        const VolumeCuboid want = c.want == StatusOk ? c.out : VolumeCuboid{-9, -9, -9, -9, -9, -9};
        EXPECT_EQ(std::memcmp(&out, &want, sizeof out), 0) << out.x << " " << out.width;
    }
    // Every other argument is bad too, so the null output pointer has to be tested first.
    EXPECT_EQ(zylrGetResizeCuboid(VolumeCuboid{0, 0, 0, 0, 0, 0}, nullptr, 0, 0, 0, 0, 0, 0, 0), StatusNullPointer);
    // Every accepted code gives the same box.
    VolumeCuboid a{}, b{};
    ASSERT_EQ(zylrGetResizeCuboid(VolumeCuboid{2, 3, 4, 9, 8, 7}, &a, 1.7, 0.3, 2.2, 0.25, -1, 3, 7), StatusOk);
    ASSERT_EQ(zylrGetResizeCuboid(VolumeCuboid{2, 3, 4, 9, 8, 7}, &b, 1.7, 0.3, 2.2, 0.25, -1, 3, 1), StatusOk);
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}

}  // namespace

namespace {

// Plane offsets beyond 2^31 bytes: a 4 x 4 x 4 volume whose planes lie 2^30
// bytes apart in a lazily committed mapping (only the touched pages cost
// memory), through the remap and the warp, source and destination.
TEST(VolumeRemapValues, PlaneOffsetsBeyond2GiB)
{
    // The step itself fits in int32_t, but plane 2 starts at 2^31 bytes and plane 3 at 3 * 2^30,
    // so offsets have to be formed in 64 bits.
    constexpr int32_t kPlane = 1 << 30;
    // Three plane steps reach the start of the last plane, and 64 bytes are ample for its 16
    // voxels.
    const size_t bytes = size_t(kPlane) * 3 + 64;
    void* p = mmap(nullptr, 2 * bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED)
        GTEST_SKIP() << "no address space for the sparse volumes";
    uint8_t* src = static_cast<uint8_t*>(p);
    uint8_t* dst = src + bytes;
    // Values run from 100 to 163, distinct for each voxel and within a byte, so a result
    // identifies its source.
    for (int z = 0; z < 4; ++z)
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) src[size_t(z) * kPlane + y * 4 + x] = uint8_t(100 + 16 * z + 4 * y + x);
    // The first point is the whole position (1, 2, 3) on the far plane. The second lies between
    // planes 2 and 3 and gives 100 + 16 * 2.5 + 4 + 2.5 = 146.5.
    float mx[2] = {1, 2.5f}, my[2] = {2, 1}, mz[2] = {3, 2.5f};
    ASSERT_EQ(zylrRemap_8u_C1V(src, VolumeSize{4, 4, 4}, 4, kPlane, VolumeCuboid{0, 0, 0, 4, 4, 4}, mx, my, mz, 8, 0,
                               dst, 2, kPlane, VolumeSize{2, 1, 1}, 2),
              StatusOk);
    EXPECT_EQ(dst[0], 100 + 48 + 8 + 1);
    EXPECT_EQ(dst[1], 146);  // 146.5, ties to even
    // With the identity, each destination voxel equals the source voxel at the same place,
    // whichever way the matrix is applied.
    const double id[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    ASSERT_EQ(zylrWarpAffine_8u_C1V(src, VolumeSize{4, 4, 4}, 4, kPlane, VolumeCuboid{0, 0, 0, 4, 4, 4}, dst, 4,
                                    kPlane, VolumeCuboid{1, 1, 2, 3, 3, 2}, id, 1, nullptr),
              StatusOk);
    // The two opposite corners of the destination box, on planes 3 and 2. The remap above wrote
    // plane 0 alone, so these values can only come from the warp.
    EXPECT_EQ(dst[size_t(3) * kPlane + 3 * 4 + 3], 100 + 48 + 12 + 3);
    EXPECT_EQ(dst[size_t(2) * kPlane + 1 * 4 + 1], 100 + 32 + 4 + 1);
    munmap(p, 2 * bytes);
}

}  // namespace

namespace {

// A box whose last column (2^24 + 3) has no float of its own: as a float
// it rounds up to 2^24 + 4, which the position then matches. The source
// ends at a page that cannot be read, so an index one past the box would
// fault; the nearest sample takes the last column.
TEST(VolumeRemapValues, LastColumnBeyondFloatPrecision)
{
    // Above 2^24 floats are 2 apart, so the odd last column 2^24 + 3 can't be held and the tie
    // goes to 2^24 + 4.
    constexpr int32_t kW = (1 << 24) + 4;
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    // Rounded up to whole pages, because mprotect works on pages and the guard page must begin
    // right where the body ends.
    const size_t body = (size_t(kW) * 16 + page - 1) / page * page;
    void* p = mmap(nullptr, body + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED)
        GTEST_SKIP() << "no address space for the wide volume";
    uint8_t* end = static_cast<uint8_t*>(p) + body;
    ASSERT_EQ(mprotect(end, page, PROT_NONE), 0);
    // Placed so that the last voxel is the last readable byte; any slack from the rounding lies in
    // front of the volume.
    uint8_t* src = end - size_t(kW) * 16;  // 4 rows, 4 planes, nothing after
    // Row 15 of the 16 is plane 3, row 3.
    src[size_t(kW) * 15 + kW - 1] = 201;    // last column, row 3, plane 3
    float mx[1] = {16777220.0f}, my[1] = {3}, mz[1] = {3};
    // The stored value is compared for nearest alone. Trilinear and cubic must return StatusOk
    // without touching the guard page.
    for (int code : {1, 2, 6}) {
        uint8_t out = 7;
        ASSERT_EQ(zylrRemap_8u_C1V(src, VolumeSize{kW, 4, 4}, kW, 4 * kW, VolumeCuboid{0, 0, 0, kW, 4, 4}, mx, my, mz, 4,
                                   4, &out, 1, 1, VolumeSize{1, 1, 1}, code),
                  StatusOk);
        if (code == 1) {
            EXPECT_EQ(out, 201);
        }
    }
    munmap(p, body + page);
}

}  // namespace
