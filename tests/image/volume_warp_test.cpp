// Volume affine warp: every type, both layouts and every code against a
// long-double reference per voxel (transforms whose inverse is exact, and a
// general one checked away from the box faces), boxes that clip, the two
// ways the layouts advance positions, the one-plane road and its buffer
// size, singular and non-finite matrices, and the statuses in order.
#include "image/volume_remap_ref.h"

#include <array>
#include <string>

namespace {

using volref::Volume;
using Matrix = std::array<double, 12>;

template <class T>
struct WarpFns {
    StatusCode (*pv)(const T* const[], VolumeSize, int32_t, VolumeCuboid, T* const[], int32_t, VolumeCuboid,
                     const double[3][4], int32_t, uint8_t*);
    StatusCode (*v)(const T*, VolumeSize, int32_t, int32_t, VolumeCuboid, T*, int32_t, int32_t, VolumeCuboid,
                    const double[3][4], int32_t, uint8_t*);
};
template <class T> WarpFns<T> warpFns();
template <> WarpFns<uint8_t> warpFns() { return {zylrWarpAffine_8u_C1PV, zylrWarpAffine_8u_C1V}; }
template <> WarpFns<uint16_t> warpFns() { return {zylrWarpAffine_16u_C1PV, zylrWarpAffine_16u_C1V}; }
template <> WarpFns<float> warpFns() { return {zylrWarpAffine_32f_C1PV, zylrWarpAffine_32f_C1V}; }

const double (*rows(const Matrix& m))[4] { return reinterpret_cast<const double(*)[4]>(m.data()); }

template <class T>
StatusCode runWarp(bool planar, Volume<T>& src, VolumeCuboid voi, Volume<T>& dst, VolumeCuboid dvoi, const Matrix& m,
                   int code, uint8_t* buf = nullptr)
{
    const VolumeSize ss{src.w, src.h, src.d};
    const WarpFns<T> f = warpFns<T>();
    if (planar) {
        auto sp = src.constPlanes();
        return f.pv(sp.data(), ss, src.rowStep, voi, dst.planes.data(), dst.rowStep, dvoi, rows(m), code, buf);
    }
    return f.v(src.blockPtr(), ss, src.rowStep, src.planeStep, voi, dst.blockPtr(), dst.rowStep, dst.planeStep, dvoi,
               rows(m), code, buf);
}

// The destination-to-source map in long double, by cofactors.
std::array<long double, 12> inverse(const Matrix& c)
{
    const long double a[3][3] = {{c[0], c[1], c[2]}, {c[4], c[5], c[6]}, {c[8], c[9], c[10]}};
    const long double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                            a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                            a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    long double inv[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int r0 = (j + 1) % 3, r1 = (j + 2) % 3, c0 = (i + 1) % 3, c1 = (i + 2) % 3;
            inv[i][j] = (a[r0][c0] * a[r1][c1] - a[r0][c1] * a[r1][c0]) / det;
        }
    const long double t[3] = {c[3], c[7], c[11]};
    std::array<long double, 12> out{};
    for (int i = 0; i < 3; ++i) {
        out[4 * i + 3] = 0;
        for (int j = 0; j < 3; ++j) {
            out[4 * i + j] = inv[i][j];
            out[4 * i + 3] -= inv[i][j] * t[j];
        }
    }
    return out;
}

template <class T>
T sentinel() { return T(77); }

template <class T>
class VolumeWarp : public ::testing::Test {};
using Types = ::testing::Types<uint8_t, uint16_t, float>;
TYPED_TEST_SUITE(VolumeWarp, Types);

TYPED_TEST(VolumeWarp, MatchesReferenceEveryCodeLayoutAndBox)
{
    using T = TypeParam;
    std::mt19937 g(21);
    Volume<T> src(9, 8, 7, volref::padValue<T>());
    volref::fillRandom(src, g);
    const long double scale = sizeof(T) == 1 ? 255 : sizeof(T) == 2 ? 65535 : 125;
    struct MatrixCase { Matrix m; bool exact; const char* what; };
    const double s = std::sqrt(0.5);
    const MatrixCase mats[] = {
        {{1, 0, 0, 1, 0, 1, 0, -2, 0, 0, 1, 0.5}, true, "shift"},
        {{2, 0, 0, -1.5, 0, 0.5, 0, 0.25, 0, 0, 1, 0}, true, "scales"},
        {{0, 0, -1, 8.5, 1, 0, 0, 1, 0, 1, 0, -1}, true, "axes exchanged and mirrored"},
        {{0.9 * s, -0.9 * s, 0.1, 3.3, 0.9 * s, 0.9 * s, 0, -2.1, 0.05, 0, 1.2, 0.7}, false, "rotation and shear"},
    };
    // Whole, clipped on every axis, and one column thick (at 4, and at 0
    // where the trilinear lower neighbour would lie before the volume).
    const VolumeCuboid vois[] = {{0, 0, 0, 9, 8, 7}, {2, 1, 3, 100, 100, 100}, {4, 0, 0, 1, 8, 7}, {0, 0, 0, 1, 8, 7}};
    const VolumeCuboid dvoi{1, 2, 1, 10, 7, 7};
    for (const MatrixCase& mc : mats) {
        const auto inv = inverse(mc.m);
        for (const VolumeCuboid& voi : vois) {
            const volref::Box b{voi.x, voi.y, voi.z, std::min(voi.x + voi.width, 9) - 1,
                                std::min(voi.y + voi.height, 8) - 1, std::min(voi.z + voi.depth, 7) - 1};
            for (int code : {1, 2, 4, 5, 6, 7}) {
                if (!mc.exact && code == 1)
                    continue;  // a position a rounding away from a half may pick either voxel
                for (bool planar : {false, true}) {
                    Volume<T> dst(12, 10, 9, sentinel<T>());
                    ASSERT_EQ(runWarp(planar, src, voi, dst, dvoi, mc.m, code), StatusOk);
                    int written = 0;
                    for (int z = 0; z < 9; ++z)
                        for (int y = 0; y < 10; ++y)
                            for (int x = 0; x < 12; ++x) {
                                const std::string where = std::string(mc.what) + ", code " + std::to_string(code) +
                                                          (planar ? " C1PV" : " C1V") + " at " + std::to_string(x) +
                                                          "," + std::to_string(y) + "," + std::to_string(z);
                                const T got = dst.get(planar, x, y, z);
                                const bool inBox = x >= 1 && x <= 10 && y >= 2 && y <= 8 && z >= 1 && z <= 7;
                                if (!inBox) {
                                    EXPECT_EQ(got, sentinel<T>()) << where;
                                    continue;
                                }
                                const long double p[3] = {
                                    inv[0] * x + inv[1] * y + inv[2] * z + inv[3],
                                    inv[4] * x + inv[5] * y + inv[6] * z + inv[7],
                                    inv[8] * x + inv[9] * y + inv[10] * z + inv[11]};
                                if (!mc.exact) {
                                    bool nearFace = false;
                                    const int lo[3] = {b.x0, b.y0, b.z0}, hi[3] = {b.x1, b.y1, b.z1};
                                    for (int a = 0; a < 3; ++a)
                                        nearFace |= std::fabs(p[a] - lo[a]) < 1e-9L || std::fabs(p[a] - hi[a]) < 1e-9L;
                                    if (nearFace) continue;
                                }
                                auto get = [&](int i, int j, int k) { return src.get(false, i, j, k); };
                                const auto ref = volref::sampleRef<T>(get, code, double(p[0]), double(p[1]),
                                                                      double(p[2]), b);
                                if (!ref) {
                                    EXPECT_EQ(got, sentinel<T>()) << where;
                                } else {
                                    ++written;
                                    volref::expectNear<T>(got, *ref, code, scale, where.c_str());
                                }
                            }
                    if (voi.width > 1) {
                        EXPECT_GT(written, 0) << mc.what;
                    }
                }
            }
        }
    }
}

TEST(VolumeWarpValues, RunningSumsAgainstFusedProducts)
{
    // Source column x = dst x + 0.1 dst y: row 10 starts at 0.9999999999999999
    // by ten additions (plane arrays) and at 1 by one fused product
    // (contiguous); the source box starts at column 1.
    Volume<uint8_t> src(4, 12, 4, 0);
    for (int y = 0; y < 12; ++y) src.set(1, y, 0, uint8_t(100 + y));
    const Matrix m{1, -0.1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    for (bool planar : {false, true}) {
        Volume<uint8_t> dst(1, 12, 1, 7);
        ASSERT_EQ(runWarp(planar, src, VolumeCuboid{1, 0, 0, 3, 12, 4}, dst, VolumeCuboid{0, 0, 0, 1, 11, 1}, m, 1),
                  StatusOk);
        EXPECT_EQ(dst.get(planar, 0, 10, 0), planar ? 7 : 110);
        EXPECT_EQ(dst.get(planar, 0, 0, 0), 7);  // source column 0 lies outside the box
    }
}

TEST(VolumeWarpValues, RunningSumsAgainstFusedProductsAlongARow)
{
    // Source column 0.1 x: voxel 10 lies at 0.9999999999999999 after ten
    // additions and at 1 by one fused product. The contiguous 32f trilinear
    // kernel accumulates like the plane-array ones.
    Volume<float> src(4, 4, 4, 0);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            for (int z = 0; z < 4; ++z) src.set(x, y, z, float(10 * x));
    const Matrix m{10, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    for (int code : {1, 2, 4})
        for (bool planar : {false, true}) {
            Volume<float> dst(11, 1, 1, -1);
            ASSERT_EQ(runWarp(planar, src, VolumeCuboid{1, 0, 0, 3, 4, 4}, dst, VolumeCuboid{0, 0, 0, 11, 1, 1}, m,
                              code),
                      StatusOk);
            const bool accumulates = planar || code == 2;
            EXPECT_EQ(dst.get(planar, 10, 0, 0), accumulates ? -1.0f : 10.0f) << code << planar;
            EXPECT_EQ(dst.get(planar, 9, 0, 0), -1.0f);
        }
}

TEST(VolumeWarpValues, SmallVolumesLowerTheCode)
{
    std::mt19937 g(8);
    Volume<uint16_t> thin(8, 8, 3, 0), narrow(6, 1, 5, 0);
    volref::fillRandom(thin, g);
    volref::fillRandom(narrow, g);
    const Matrix m{1.25, 0.1, 0, -0.3, 0, 0.8, 0.05, 0.2, 0, 0, 0.9, 0.4};
    auto same = [&](Volume<uint16_t>& src, int a, int b) {
        for (bool planar : {false, true}) {
            Volume<uint16_t> da(8, 8, 4, 5), db(8, 8, 4, 5);
            const VolumeCuboid voi{0, 0, 0, src.w, src.h, src.d}, dvoi{0, 0, 0, 8, 8, 4};
            ASSERT_EQ(runWarp(planar, src, voi, da, dvoi, m, a), StatusOk);
            ASSERT_EQ(runWarp(planar, src, voi, db, dvoi, m, b), StatusOk);
            for (int z = 0; z < 4; ++z)
                for (int y = 0; y < 8; ++y)
                    for (int x = 0; x < 8; ++x) ASSERT_EQ(da.get(planar, x, y, z), db.get(planar, x, y, z));
        }
    };
    same(thin, 6, 2);
    same(narrow, 5, 1);
}

TEST(VolumeWarpValues, OnePlaneGoesToThePlaneWarp)
{
    std::mt19937 g(9);
    Volume<float> src(9, 7, 1, 0);
    volref::fillRandom(src, g);
    // c2, c6 and the third row take no part on this road.
    const Matrix m{0.9, 0.2, 5.0, 1.5, -0.1, 1.1, -3.0, 0.5, 0.3, 0.2, 2.0, 9.0};
    const double plane[2][4] = {{0, 0.9, 0.2, 1.5}, {0, -0.1, 1.1, 0.5}};
    const VolumeCuboid voi{0, 0, 7, 9, 7, 2}, dvoi{0, 0, 3, 10, 8, 2};
    int32_t size = -1, size2 = -1;
    ASSERT_EQ(zylrWarpAffineGetBufSize(VolumeSize{9, 7, 1}, voi, dvoi, rows(m), 1, 2, &size), StatusOk);
    ASSERT_EQ(zyliWarpBilinearGetBufferSize(RoiSize{9, 7}, RoiRect{0, 0, 9, 7}, RoiRect{0, 0, 10, 8}, 0, plane, 2,
                                            &size2),
              StatusOk);
    EXPECT_EQ(size, size2);
    EXPECT_GT(size, 0);
    std::vector<uint8_t> buf(size);
    for (bool planar : {false, true}) {
        Volume<float> dst(10, 8, 3, -1);
        ASSERT_EQ(runWarp(planar, src, voi, dst, dvoi, m, 2, buf.data()), StatusOk);
        std::vector<float> ref(10 * 8, -1);
        ASSERT_EQ(zyliWarpBilinear_32f_C1R(src.blockPtr(), RoiSize{9, 7}, src.rowStep, RoiRect{0, 0, 9, 7}, ref.data(),
                                           40, RoiRect{0, 0, 10, 8}, plane, 2, buf.data()),
                  StatusOk);
        for (int z = 0; z < 3; ++z)
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 10; ++x)
                    EXPECT_EQ(dst.get(planar, x, y, z), z == 0 ? ref[y * 10 + x] : -1.0f);
        for (int code : {5, 7}) EXPECT_EQ(runWarp(planar, src, voi, dst, dvoi, m, code, buf.data()), StatusBadInterpolation);
        EXPECT_EQ(runWarp(planar, src, VolumeCuboid{9, 0, 0, 1, 1, 1}, dst, dvoi, m, 1, buf.data()),
                  StatusWarnRoiOutsideSource);
    }
    for (int code : {5, 7})
        EXPECT_EQ(zylrWarpAffineGetBufSize(VolumeSize{9, 7, 1}, voi, dvoi, rows(m), 1, code, &size),
                  StatusBadInterpolation);
}

TEST(VolumeWarpChecks, StatusesInOrder)
{
    Volume<float> src(10, 4, 4, 1), dst(5, 5, 5, 50);
    const Matrix id{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    const Matrix flat{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
    const Matrix tiny{1e-4, 0, 0, 0, 0, 1e-4, 0, 0, 0, 0, 1e-3, 0};  // det 1e-11
    Matrix nanM = id, infM = id;
    nanM[3] = std::numeric_limits<double>::quiet_NaN();
    infM[5] = INFINITY;
    const VolumeSize ss{10, 4, 4};
    const VolumeCuboid voi{0, 0, 0, 10, 4, 4}, dvoi{0, 0, 0, 5, 5, 5};
    struct Case {
        bool nullSrc, nullDst; const Matrix* m; VolumeSize ss; VolumeCuboid voi, dvoi; int code; StatusCode want;
    };
    const Case cases[] = {
        {true, false, &id, ss, voi, dvoi, 1, StatusNullPointer},
        {false, true, &id, ss, voi, dvoi, 1, StatusNullPointer},
        {false, false, nullptr, ss, voi, dvoi, 1, StatusNullPointer},
        {false, false, &flat, {10, 4, 0}, voi, dvoi, 0, StatusBadSize},
        {false, false, &flat, ss, {0, 0, 0, 10, 4, 0}, dvoi, 0, StatusBadSize},
        {false, false, &flat, ss, voi, {0, -1, 0, 5, 5, 5}, 0, StatusBadSize},
        {false, false, &flat, ss, {10, 0, 0, 1, 1, 1}, dvoi, 3, StatusBadMetrics},
        {false, false, &flat, {10, 4, 1}, voi, dvoi, 1, StatusBadMetrics},  // third row zero, one plane too
        {false, false, &tiny, ss, voi, dvoi, 1, StatusBadMetrics},
        {false, false, &nanM, ss, voi, dvoi, 1, StatusBadMetrics},
        {false, false, &infM, ss, voi, dvoi, 2, StatusBadMetrics},
        {false, false, &id, ss, {10, 0, 0, 1, 1, 1}, dvoi, 0, StatusBadInterpolation},
        {false, false, &id, ss, voi, dvoi, 8, StatusBadInterpolation},
        {false, false, &id, ss, voi, dvoi, 16, StatusBadInterpolation},
        {false, false, &id, ss, {10, 0, 0, 1, 1, 1}, dvoi, 1, StatusWarnVolumeRoiOutside},
        {false, false, &id, ss, {0, 0, 4, 1, 1, 1}, dvoi, 6, StatusWarnVolumeRoiOutside},
    };
    for (const Case& c : cases) {
        const double(*m)[4] = c.m ? rows(*c.m) : nullptr;
        EXPECT_EQ(zylrWarpAffine_32f_C1V(c.nullSrc ? nullptr : src.blockPtr(), c.ss, src.rowStep, src.planeStep, c.voi,
                                         c.nullDst ? nullptr : dst.blockPtr(), dst.rowStep, dst.planeStep, c.dvoi, m,
                                         c.code, nullptr),
                  c.want);
        auto sp = src.constPlanes();
        EXPECT_EQ(zylrWarpAffine_32f_C1PV(c.nullSrc ? nullptr : sp.data(), c.ss, src.rowStep, c.voi,
                                          c.nullDst ? nullptr : dst.planes.data(), dst.rowStep, c.dvoi, m, c.code,
                                          nullptr),
                  c.want);
    }
    for (int z = 0; z < 5; ++z)
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x) {
                EXPECT_EQ(dst.get(false, x, y, z), 50);
                EXPECT_EQ(dst.get(true, x, y, z), 50);
            }
    // A determinant of exactly 1e-10 passes.
    const Matrix edge{1e-10, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    EXPECT_EQ(runWarp(false, src, voi, dst, dvoi, edge, 1), StatusOk);
}

TEST(VolumeWarpChecks, BufferSize)
{
    const Matrix id{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    const Matrix flat{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
    const VolumeSize ss{10, 4, 4};
    const VolumeCuboid voi{0, 0, 0, 10, 4, 4}, dvoi{0, 0, 0, 5, 5, 5};
    int32_t size = -7;
    EXPECT_EQ(zylrWarpAffineGetBufSize(ss, voi, dvoi, rows(id), 1, 1, nullptr), StatusNullPointer);
    EXPECT_EQ(zylrWarpAffineGetBufSize(ss, voi, dvoi, nullptr, 1, 1, &size), StatusNullPointer);
    EXPECT_EQ(zylrWarpAffineGetBufSize(VolumeSize{10, 4, 0}, voi, dvoi, rows(id), 3, 0, &size), StatusBadSize);
    EXPECT_EQ(zylrWarpAffineGetBufSize(ss, VolumeCuboid{0, 0, -1, 1, 1, 1}, dvoi, rows(id), 3, 0, &size), StatusBadSize);
    EXPECT_EQ(zylrWarpAffineGetBufSize(ss, voi, VolumeCuboid{0, 0, 0, 1, 1, 0}, rows(id), 3, 0, &size), StatusBadSize);
    EXPECT_EQ(zylrWarpAffineGetBufSize(ss, voi, dvoi, rows(id), 3, 0, &size), StatusBadChannelCount);
    EXPECT_EQ(zylrWarpAffineGetBufSize(ss, voi, dvoi, rows(id), 1, 3, &size), StatusBadInterpolation);
    EXPECT_EQ(size, -7);
    EXPECT_EQ(zylrWarpAffineGetBufSize(ss, voi, dvoi, rows(flat), 1, 7, &size), StatusOk);  // no determinant test
    EXPECT_EQ(size, 0);
}

}  // namespace
