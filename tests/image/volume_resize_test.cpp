// Volume resize: every type, both layouts and every interpolation against a
// plain per-voxel reference (taps clamped into the source volume, long
// double sums; the 8-bit linear fixed-point rules exactly), with factors
// above and below 1, shifts, boxes that clip; destination samples outside
// the box and the work buffer's end stay untouched. Then the identity, the
// statuses in their order, the buffer sizes and the control register.
#include "volume_resize_kit.h"

#include <cfenv>
#include <cstdlib>
#include <string>
#include <immintrin.h>

using namespace volrs_test;

namespace {

struct Case {
    int sw, sh, sd;
    VolumeCuboid srcVoi, dstVoi;
    Geometry g;
};

const Case kCases[] = {
    // enlarge by 2 on every axis, whole volumes
    {9, 7, 6, {0, 0, 0, 9, 7, 6}, {0, 0, 0, 18, 14, 12}, {{2, 2, 2}, {0, 0, 0}}},
    // reduce by 1/2, odd extents
    {13, 11, 9, {0, 0, 0, 13, 11, 9}, {0, 0, 0, 7, 6, 5}, {{0.5, 0.5, 0.5}, {0, 0, 0}}},
    // mixed factors and shifts; the destination box clips the mapped box
    {10, 9, 7, {1, 2, 0, 8, 6, 7}, {2, 1, 1, 9, 8, 12}, {{1.5, 0.75, 2.5}, {0.3, -1.2, 0.7}}},
    // a source box reaching past the volume (clipped) and a strong enlargement in x
    {6, 8, 5, {2, 1, 1, 40, 40, 40}, {0, 0, 0, 60, 20, 9}, {{7.3, 1.25, 1.6}, {-3.5, 0.4, -0.2}}},
    // one sample wide, two planes deep: every column a border column
    {1, 5, 2, {0, 0, 0, 1, 5, 2}, {0, 0, 0, 3, 9, 5}, {{3, 1.7, 2.2}, {0, 0, 0}}},
    // two samples high, reduction in z with a shift
    {7, 2, 8, {0, 0, 0, 7, 2, 8}, {0, 0, 0, 11, 4, 3}, {{1.5, 2, 0.35}, {0.5, 0, 0.25}}},
    // rows wide enough for the vector steps of the row passes, both ways
    {40, 6, 4, {0, 0, 0, 40, 6, 4}, {0, 0, 0, 57, 9, 6}, {{1.43, 1.5, 1.5}, {0.2, 0, 0}}},
    {45, 5, 4, {0, 0, 0, 45, 5, 4}, {0, 0, 0, 27, 4, 3}, {{0.6, 0.7, 0.7}, {-0.1, 0, 0}}},
    // a reduction in x strong enough that eight columns' taps span more than 16 samples
    {90, 4, 3, {0, 0, 0, 90, 4, 3}, {0, 0, 0, 27, 3, 3}, {{0.3, 0.8, 0.9}, {0.1, 0, 0}}},
};

template <class T>
T sample(std::mt19937& rng)
{
    if constexpr (std::is_same_v<T, uint8_t>) return T(rng() % 256);
    if constexpr (std::is_same_v<T, uint16_t>) return T(rng() % 4001);
    if constexpr (std::is_same_v<T, int16_t>) return T(int(rng() % 4001) - 2000);
    return float(int(rng() % 20001) - 10000) / 8.0f;
}

template <class T> T guardValue() { return std::is_same_v<T, float> ? T(-777.25f) : T(77); }

// Compares the destination of one call with the reference box by box.
template <class T>
void checkCase(const Case& c, int code, bool planar, const Vol<T>& src)
{
    Vol<T> dst(c.dstVoi.x + c.dstVoi.width + 1, c.dstVoi.y + c.dstVoi.height + 1, c.dstVoi.z + c.dstVoi.depth + 1, guardValue<T>());
    const StatusCode st = callResize(planar, src, c.srcVoi, dst, c.dstVoi, c.g, code);

    // The reference box: the clipped source box mapped and cut per axis.
    const int sv[3] = {c.sw, c.sh, c.sd};
    const int s0[3] = {c.srcVoi.x, c.srcVoi.y, c.srcVoi.z};
    const int sn[3] = {c.srcVoi.width, c.srcVoi.height, c.srcVoi.depth};
    const int d0[3] = {c.dstVoi.x, c.dstVoi.y, c.dstVoi.z};
    const int dn[3] = {c.dstVoi.width, c.dstVoi.height, c.dstVoi.depth};
    int a[3], b[3];
    bool any = true;
    for (int ax = 0; ax < 3; ++ax) any &= refAxisBox(c.g.f[ax], c.g.t[ax], s0[ax], std::min(sn[ax], sv[ax] - s0[ax]), d0[ax], dn[ax], a[ax], b[ax]);
    ASSERT_TRUE(any);
    ASSERT_EQ(st, StatusOk);

    std::vector<Taps> tx, ty, tz;
    for (int x = a[0]; x < b[0]; ++x) tx.push_back(refTaps(x, c.g.f[0], c.g.t[0], c.sw, code));
    for (int y = a[1]; y < b[1]; ++y) ty.push_back(refTaps(y, c.g.f[1], c.g.t[1], c.sh, code));
    for (int z = a[2]; z < b[2]; ++z) tz.push_back(refTaps(z, c.g.f[2], c.g.t[2], c.sd, code));
    const long double range = std::is_same_v<T, float> ? 1250.0L : std::is_same_v<T, uint8_t> ? 255.0L : 4000.0L;
    const long double tol = range * 4e-6L;
    int bad = 0;
    for (int z = 0; z < dst.d; ++z)
        for (int y = 0; y < dst.h; ++y)
            for (int x = 0; x < dst.w; ++x) {
                const T got = dst.at(x, y, z);
                const bool inside = x >= a[0] && x < b[0] && y >= a[1] && y < b[1] && z >= a[2] && z < b[2];
                if (!inside) {
                    if (got != guardValue<T>() && bad++ < 5) ADD_FAILURE() << "written outside the box at " << x << "," << y << "," << z;
                    continue;
                }
                const Taps &X = tx[size_t(x - a[0])], &Y = ty[size_t(y - a[1])], &Z = tz[size_t(z - a[2])];
                if constexpr (std::is_same_v<T, uint8_t>) {
                    if (code == 2) {
                        const uint8_t want = refFixed(src, X, Y, Z);
                        if (got != want && bad++ < 5) ADD_FAILURE() << "8u linear at " << x << "," << y << "," << z << ": " << int(got) << " want " << int(want);
                        continue;
                    }
                }
                const long double v = refValue(src, X, Y, Z);
                if constexpr (std::is_same_v<T, float>) {
                    if (std::fabs((long double)got - v) > tol && bad++ < 5) ADD_FAILURE() << "at " << x << "," << y << "," << z << ": " << got << " want " << (double)v;
                } else {
                    bool near = false;
                    const T want = code == 1 ? T(v) : refConvert<T>(v, X.band || Y.band, tol, near);
                    const bool ok = got == want || (near && std::abs(int(got) - int(want)) <= 1);
                    if (!ok && bad++ < 5) ADD_FAILURE() << "at " << x << "," << y << "," << z << ": " << int(got) << " want " << int(want) << " (" << (double)v << ")";
                }
            }
}

template <class T>
void runAllCases()
{
    std::mt19937 rng(1234);
    const int codes[] = {1, 2, 4, 5, 6, 7};
    for (size_t ci = 0; ci < std::size(kCases); ++ci) {
        const Case& c = kCases[ci];
        Vol<T> src(c.sw, c.sh, c.sd, T(0));
        for (int z = 0; z < c.sd; ++z)
            for (int y = 0; y < c.sh; ++y)
                for (int x = 0; x < c.sw; ++x) src.at(x, y, z) = sample<T>(rng);
        for (int code : codes)
            for (int planar = 0; planar < 2; ++planar) {
                SCOPED_TRACE(testing::Message() << "case " << ci << " code " << code << (planar ? " C1PV" : " C1V"));
                checkCase<T>(c, code, planar != 0, src);
            }
    }
}

TEST(VolumeResize, AgainstReference8u) { runAllCases<uint8_t>(); }
TEST(VolumeResize, AgainstReference16u) { runAllCases<uint16_t>(); }
TEST(VolumeResize, AgainstReference16s) { runAllCases<int16_t>(); }
TEST(VolumeResize, AgainstReference32f) { runAllCases<float>(); }

// Factor 1 and shift 0 reproduce the source box for the interpolating kinds;
// the smoothing cubic kinds do not.
template <class T>
void checkIdentity()
{
    std::mt19937 rng(7);
    Vol<T> src(11, 9, 7, T(0));
    for (int z = 0; z < 7; ++z)
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 11; ++x) src.at(x, y, z) = sample<T>(rng);
    const VolumeCuboid voi{2, 1, 1, 8, 7, 5};
    const Geometry g{{1, 1, 1}, {0, 0, 0}};
    for (int code : {1, 2, 4, 5, 6, 7})
        for (int planar = 0; planar < 2; ++planar) {
            Vol<T> dst(11, 9, 7, guardValue<T>());
            ASSERT_EQ(callResize(planar != 0, src, voi, dst, voi, g, code), StatusOk);
            bool same = true;
            for (int z = 1; z < 6; ++z)
                for (int y = 1; y < 8; ++y)
                    for (int x = 2; x < 10; ++x) same &= dst.at(x, y, z) == src.at(x, y, z);
            EXPECT_EQ(same, code != 5 && code != 7) << "code " << code;
        }
}

TEST(VolumeResize, IdentityReproducesTheSource)
{
    checkIdentity<uint8_t>();
    checkIdentity<uint16_t>();
    checkIdentity<int16_t>();
    checkIdentity<float>();
}

// Overshoot of the interpolating cubic kinds at a sharp step saturates at the
// type's limits, in the border bands and in the interior alike.
TEST(VolumeResize, CubicOvershootSaturates)
{
    Vol<uint16_t> u(12, 12, 4, 0);
    Vol<int16_t> s(12, 12, 4, 0);
    for (int z = 0; z < 4; ++z)
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                u.at(x, y, z) = x < 6 ? 0 : 65535;
                s.at(x, y, z) = x < 6 ? -32768 : 32767;
            }
    const VolumeCuboid sv{0, 0, 0, 12, 12, 4}, dv{0, 0, 0, 30, 30, 4};
    const Geometry g{{2.5, 2.5, 1}, {0, 0, 0}};
    Vol<uint16_t> du(30, 30, 4, 1);
    Vol<int16_t> ds(30, 30, 4, 1);
    ASSERT_EQ(callResize(false, u, sv, du, dv, g, 6), StatusOk);
    ASSERT_EQ(callResize(true, s, sv, ds, dv, g, 4), StatusOk);
    // Where the reference overshoots the range, the result is the limit
    // (not a wrapped value); the overshoot does occur on both sides.
    int clippedLow = 0, clippedHigh = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const Taps tx6 = refTaps(x, 2.5, 0, 12, 6), tx4 = refTaps(x, 2.5, 0, 12, 4), ty6 = refTaps(y, 2.5, 0, 12, 6), ty4 = refTaps(y, 2.5, 0, 12, 4);
            const Taps tz6 = refTaps(2, 1, 0, 4, 6), tz4 = refTaps(2, 1, 0, 4, 4);
            const long double vu = refValue(u, tx6, ty6, tz6), vs = refValue(s, tx4, ty4, tz4);
            if (vu < -1) { EXPECT_EQ(du.at(x, y, 2), 0); ++clippedLow; }
            if (vu > 65536) { EXPECT_EQ(du.at(x, y, 2), 65535); ++clippedHigh; }
            if (vs < -32769) { EXPECT_EQ(ds.at(x, y, 2), -32768); ++clippedLow; }
            if (vs > 32768) { EXPECT_EQ(ds.at(x, y, 2), 32767); ++clippedHigh; }
        }
    EXPECT_GT(clippedLow, 0);
    EXPECT_GT(clippedHigh, 0);
}

// Nearest: enlarging in z repeats planes, and a zero plane step makes every
// destination plane the first one's.
TEST(VolumeResize, NearestPlaneRepeats)
{
    Vol<uint16_t> src(5, 4, 3, 0);
    for (int z = 0; z < 3; ++z)
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x) src.at(x, y, z) = uint16_t(100 * z + 10 * y + x);
    const VolumeCuboid sv{0, 0, 0, 5, 4, 3}, dv{0, 0, 0, 5, 4, 9};
    int32_t size = 0;
    ASSERT_EQ(zylrResizeGetBufSize(sv, dv, 1, 1, &size), StatusOk);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    Vol<uint16_t> dst(5, 4, 9, 0);
    ASSERT_EQ(zylrResize_16u_C1V(src.data.data(), {5, 4, 3}, src.rowStep(), 0, sv, dst.data.data(), dst.rowStep(), dst.planeStep(), dv, 1, 1, 3, 0, 0, 0, 1, buf.data()), StatusOk);
    for (int z = 0; z < 9; ++z)
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x) ASSERT_EQ(dst.at(x, y, z), src.at(x, y, 0));
    ASSERT_EQ(zylrResize_16u_C1V(src.data.data(), {5, 4, 3}, src.rowStep(), src.planeStep(), sv, dst.data.data(), dst.rowStep(), dst.planeStep(), dv, 1, 1, 3, 0, 0, 0, 1, buf.data()), StatusOk);
    for (int z = 0; z < 9; ++z) EXPECT_EQ(dst.at(4, 3, z), src.at(4, 3, z / 3));
}

// Planes stored last to first (negative plane step) give the same result.
TEST(VolumeResize, NegativePlaneStep)
{
    std::mt19937 rng(3);
    Vol<float> src(6, 5, 6, 0.0f), rev(6, 5, 6, 0.0f);
    for (int z = 0; z < 6; ++z)
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x) rev.at(x, y, 5 - z) = src.at(x, y, z) = sample<float>(rng);
    const VolumeCuboid sv{0, 0, 0, 6, 5, 6}, dv{0, 0, 0, 9, 7, 11};
    for (int code : {2, 6}) {
        int32_t size = 0;
        ASSERT_EQ(zylrResizeGetBufSize(sv, dv, 1, code, &size), StatusOk);
        std::vector<uint8_t> buf(static_cast<size_t>(size));
        Vol<float> d1(9, 7, 11, 0.0f), d2(9, 7, 11, 0.0f);
        ASSERT_EQ(zylrResize_32f_C1V(src.data.data(), {6, 5, 6}, src.rowStep(), src.planeStep(), sv, d1.data.data(), d1.rowStep(), d1.planeStep(), dv, 1.5, 1.4, 1.9, 0, 0, 0, code, buf.data()), StatusOk);
        ASSERT_EQ(zylrResize_32f_C1V(&rev.at(0, 0, 5), {6, 5, 6}, rev.rowStep(), -rev.planeStep(), sv, d2.data.data(), d2.rowStep(), d2.planeStep(), dv, 1.5, 1.4, 1.9, 0, 0, 0, code, buf.data()), StatusOk);
        EXPECT_EQ(d1.data, d2.data) << "code " << code;
    }
}

// Byte steps act in whole samples: a step that is not a multiple of the
// sample size is rounded down.
TEST(VolumeResize, StepsRoundDownToWholeSamples)
{
    std::mt19937 rng(11);
    Vol<int16_t> src(7, 6, 5, 0);
    for (int z = 0; z < 5; ++z)
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 7; ++x) src.at(x, y, z) = sample<int16_t>(rng);
    const VolumeCuboid sv{0, 0, 0, 7, 6, 5}, dv{0, 0, 0, 10, 9, 7};
    int32_t size = 0;
    ASSERT_EQ(zylrResizeGetBufSize(sv, dv, 1, 6, &size), StatusOk);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    Vol<int16_t> d1(10, 9, 7, 0), d2(10, 9, 7, 0);
    ASSERT_EQ(zylrResize_16s_C1V(src.data.data(), {7, 6, 5}, src.rowStep(), src.planeStep(), sv, d1.data.data(), d1.rowStep(), d1.planeStep(), dv, 1.4, 1.5, 1.3, 0.1, 0, 0, 6, buf.data()), StatusOk);
    ASSERT_EQ(zylrResize_16s_C1V(src.data.data(), {7, 6, 5}, src.rowStep() + 1, src.planeStep() + 1, sv, d2.data.data(), d2.rowStep() + 1, d2.planeStep() + 1, dv, 1.4, 1.5, 1.3, 0.1, 0, 0, 6, buf.data()), StatusOk);
    EXPECT_EQ(d1.data, d2.data);
}

// The reported size holds the engine's regions for long thin boxes and
// strong enlargements alike (callResize checks the guard bytes after an
// exactly sized buffer; the sanitizers check the rest).
TEST(VolumeResize, WorkBufferFitsEveryShape)
{
    Vol<uint8_t> src(3, 3, 3, 0);
    for (int i = 0; i < 27; ++i) src.data[size_t(i)] = uint8_t(i * 9);
    const VolumeCuboid sv{0, 0, 0, 3, 3, 3};
    const int shapes[][3] = {{1, 1, 1}, {700, 1, 1}, {1, 700, 1}, {1, 1, 700}, {130, 70, 2}, {3, 3, 3}};
    for (const auto& sh : shapes)
        for (int code : {1, 2, 4, 7}) {
            const VolumeCuboid dv{0, 0, 0, sh[0], sh[1], sh[2]};
            Vol<uint8_t> d8(sh[0], sh[1], sh[2], 0);
            const Geometry g{{sh[0] / 3.0, sh[1] / 3.0, sh[2] / 3.0}, {0, 0, 0}};
            EXPECT_EQ(callResize(code % 2 == 0, src, sv, d8, dv, g, code), StatusOk);
            Vol<float> sf(3, 3, 3, 1.0f), df(sh[0], sh[1], sh[2], 0.0f);
            EXPECT_EQ(callResize(code % 2 != 0, sf, sv, df, dv, g, code), StatusOk);
            EXPECT_TRUE(std::all_of(df.planes.begin(), df.planes.end(), [&](float* p) { return std::all_of(p, p + sh[0], [](float v) { return std::fabs(v - 1.0f) < 1e-5f; }); }));
        }
}

TEST(VolumeResize, BufferSizes)
{
    struct Row { VolumeCuboid dst; int32_t nearest, linear, cubic; };
    const Row rows[] = {
        {{0, 0, 0, 100, 100, 100}, 1408, 113280, -1},
        {{0, 0, 0, 1, 1, 1}, 256, 2560, 7936},
        {{5, 6, 7, 64, 48, 10}, 576, 30528, 114752},
    };
    const VolumeCuboid src{0, 0, 0, 3, 3, 3};
    for (const Row& r : rows) {
        int32_t size = -5;
        ASSERT_EQ(zylrResizeGetBufSize(src, r.dst, 1, 1, &size), StatusOk);
        EXPECT_EQ(size, r.nearest);
        ASSERT_EQ(zylrResizeGetBufSize(src, r.dst, 1, 2, &size), StatusOk);
        EXPECT_EQ(size, r.linear);
        for (int code : {4, 5, 6, 7}) {
            ASSERT_EQ(zylrResizeGetBufSize({1, 2, 3, 900, 1, 7}, r.dst, 1, code, &size), StatusOk);
            if (r.cubic > 0) { EXPECT_EQ(size, r.cubic); }
        }
    }
    // A size past the int32 range is refused rather than wrapped.
    int32_t size = -5;
    EXPECT_EQ(zylrResizeGetBufSize(src, {0, 0, 0, 30000, 30000, 1}, 1, 2, &size), StatusSizeOverflow);
    EXPECT_EQ(size, -5);
}

TEST(VolumeResize, BufferSizeChecksInOrder)
{
    const VolumeCuboid ok{0, 0, 0, 4, 4, 4};
    int32_t size = -5;
    struct Row { VolumeCuboid s, d; int ch, code; bool nullSize; StatusCode want; };
    const Row rows[] = {
        {{0, 0, 0, 0, 4, 4}, ok, 3, 0, true, StatusNullPointer},
        {{0, 0, 0, 0, 4, 4}, ok, 1, 2, false, StatusBadSize},
        {{-1, 0, 0, 4, 4, 4}, ok, 1, 2, false, StatusBadSize},
        {ok, {0, 0, 0, 4, 4, 0}, 3, 0, false, StatusBadSize},
        {ok, {0, 0, -1, 4, 4, 4}, 1, 2, false, StatusBadSize},
        {ok, ok, 3, 0, false, StatusBadChannelCount},
        {ok, ok, 1, 0, false, StatusBadInterpolation},
        {ok, ok, 1, 3, false, StatusBadInterpolation},
        {ok, ok, 1, 8, false, StatusBadInterpolation},
        {ok, ok, 1, -4, false, StatusBadInterpolation},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(zylrResizeGetBufSize(r.s, r.d, r.ch, r.code, r.nullSize ? nullptr : &size), r.want);
        EXPECT_EQ(size, -5);
    }
}

// The compute exports: checks in order, nothing written on any failure or
// warning (a source origin outside the volume, a box the mapping misses).
TEST(VolumeResize, ComputeChecksInOrder)
{
    Vol<int16_t> src(6, 6, 6, 5), dst(8, 8, 8, 99);
    std::vector<uint8_t> buf(1 << 16);
    const VolumeSize sv{6, 6, 6};
    const VolumeCuboid s{0, 0, 0, 6, 6, 6}, d{0, 0, 0, 8, 8, 8};
    struct Row { const char* what; bool nullSrc, nullDst, nullBuf; VolumeSize vol; VolumeCuboid s, d; double f[3]; int code; StatusCode want; };
    const Row rows[] = {
        {"null buffer before sizes", false, false, true, {0, 6, 6}, s, d, {1, 1, 1}, 2, StatusNullPointer},
        {"null source", true, false, false, sv, s, d, {1, 1, 1}, 2, StatusNullPointer},
        {"null destination", false, true, false, sv, s, d, {1, 1, 1}, 2, StatusNullPointer},
        {"volume depth before cuboid", false, false, false, {6, 6, 0}, {0, 0, 0, 0, 6, 6}, d, {1, 1, 1}, 2, StatusBadSize},
        {"source cuboid before factor", false, false, false, sv, {0, 0, 0, 6, 0, 6}, d, {0, 1, 1}, 2, StatusBadSize},
        {"destination cuboid", false, false, false, sv, s, {0, 0, -2, 8, 8, 8}, {1, 1, 1}, 2, StatusBadSize},
        {"factor before code", false, false, false, sv, s, d, {1, -1, 1}, 3, StatusBadResizeFactor},
        {"zero factor", false, false, false, sv, s, d, {1, 1, 0}, 2, StatusBadResizeFactor},
        {"code before origin", false, false, false, sv, {6, 0, 0, 1, 1, 1}, d, {1, 1, 1}, 8, StatusBadInterpolation},
        {"origin outside", false, false, false, sv, {0, 0, 6, 1, 1, 1}, d, {1, 1, 1}, 2, StatusWarnVolumeRoiOutside},
        {"box missed", false, false, false, sv, s, {7, 0, 0, 1, 8, 8}, {1, 1, 1}, 2, StatusWarnNoOperation},
        {"huge factor", false, false, false, sv, {1, 0, 0, 5, 6, 6}, d, {1e300, 1, 1}, 4, StatusWarnNoOperation},
        {"cuboid end past int32", false, false, false, sv, s, {2147483000, 0, 0, 2147483000, 8, 8}, {1, 1, 1}, 2, StatusWarnNoOperation},
    };
    for (const Row& r : rows) {
        std::vector<const int16_t*> sp(src.planes.begin(), src.planes.end());
        const StatusCode v = zylrResize_16s_C1V(r.nullSrc ? nullptr : src.data.data(), r.vol, src.rowStep(), src.planeStep(), r.s, r.nullDst ? nullptr : dst.data.data(), dst.rowStep(), dst.planeStep(), r.d, r.f[0], r.f[1], r.f[2], 0, 0, 0, r.code, r.nullBuf ? nullptr : buf.data());
        const StatusCode pv = zylrResize_16s_C1PV(r.nullSrc ? nullptr : sp.data(), r.vol, src.rowStep(), r.s, r.nullDst ? nullptr : dst.planes.data(), dst.rowStep(), r.d, r.f[0], r.f[1], r.f[2], 0, 0, 0, r.code, r.nullBuf ? nullptr : buf.data());
        EXPECT_EQ(v, r.want) << r.what;
        EXPECT_EQ(pv, r.want) << r.what;
        EXPECT_TRUE(std::all_of(dst.data.begin(), dst.data.end(), [](int16_t x) { return x == 99; })) << r.what;
    }
}

// Box edges: a mapped edge exactly half-way includes the samples on both
// sides (2.5 starts at 2, 7.5 ends at 8).
TEST(VolumeResize, HalfWayEdgesInclude)
{
    Vol<float> src(4, 1, 1, 3.0f), dst(12, 1, 1, -1.0f);
    // x: source [1, 3) at factor 2.5 and shift 0 maps to [2.5, 7.5).
    const VolumeCuboid sv{1, 0, 0, 2, 1, 1}, dv{0, 0, 0, 12, 1, 1};
    ASSERT_EQ(callResize(false, src, sv, dst, dv, {{2.5, 1, 1}, {0, 0, 0}}, 1), StatusOk);
    for (int x = 0; x < 12; ++x) EXPECT_EQ(dst.at(x, 0, 0), x >= 2 && x < 8 ? 3.0f : -1.0f) << x;
}

// The cubic work runs with flush-to-zero; the caller's flush-to-zero bit,
// underflow mask and underflow flag come back as they were.
TEST(VolumeResize, CubicRestoresControlRegister)
{
    Vol<float> src(5, 5, 5, 1e-39f), dst(9, 9, 9, 0.0f);
    const VolumeCuboid sv{0, 0, 0, 5, 5, 5}, dv{0, 0, 0, 9, 9, 9};
    const uint32_t saved = _mm_getcsr();
    for (uint32_t state : {0x1F80u & ~0x0800u, 0x1F80u | 0x8000u | 0x0010u}) {
        // With underflow unmasked the work must not trap: it masks it itself.
        _mm_setcsr(state);
        const StatusCode st = callResize(false, src, sv, dst, dv, {{1.7, 1.7, 1.7}, {0, 0, 0}}, 7);
        const uint32_t after = _mm_getcsr();
        _mm_setcsr(saved);
        EXPECT_EQ(st, StatusOk);
        EXPECT_EQ(after & 0x8810u, state & 0x8810u);
    }
}

} // namespace

namespace {

// An impulse resized at factor 1 with a fractional shift returns the four
// weights of that fraction, in reverse tap order, along x (rows and planes
// of extent 1 at fraction 0 pass it through unchanged for these kinds).
TEST(VolumeResize, CubicWeightsThroughAnImpulse)
{
    struct Row { int code; double shift; float w[4]; };
    const Row rows[] = {
        {4, -0.5, {-0.0625f, 0.5625f, 0.5625f, -0.0625f}},
        {6, -0.5, {-0.0625f, 0.5625f, 0.5625f, -0.0625f}},
        {4, -0.25, {-0.0546875f, 0.8203125f, 0.2734375f, -0.0390625f}},
        {6, -0.25, {-0.0703125f, 0.8671875f, 0.2265625f, -0.0234375f}},
    };
    Vol<float> src(12, 1, 1, 0.0f);
    src.at(6, 0, 0) = 1.0f;
    const VolumeCuboid sv{0, 0, 0, 12, 1, 1}, dv{0, 0, 0, 12, 1, 1};
    for (const Row& r : rows) {
        Vol<float> dst(12, 1, 1, 9.0f);
        ASSERT_EQ(callResize(false, src, sv, dst, dv, {{1, 1, 1}, {r.shift, 0, 0}}, r.code), StatusOk);
        // Destination d samples p = d - shift, so the impulse at 6 meets tap m at d = 7 - m.
        for (int m = 0; m < 4; ++m) EXPECT_EQ(dst.at(6 - m + 1, 0, 0), r.w[m]) << "code " << r.code << " tap " << m;
    }
    // The smoothing kinds at fraction 0 spread a sample as 1/6, 2/3, 1/6 and
    // 1/12, 5/6, 1/12 (times the same sums along y and z).
    Vol<float> wide(12, 5, 5, 0.0f);
    wide.at(6, 2, 2) = 1.0f;
    const VolumeCuboid wv{0, 0, 0, 12, 5, 5};
    for (int code : {5, 7}) {
        Vol<float> dst(12, 5, 5, 9.0f);
        ASSERT_EQ(callResize(false, wide, wv, dst, wv, {{1, 1, 1}, {0, 0, 0}}, code), StatusOk);
        const double side = code == 5 ? 1.0 / 6 : 1.0 / 12, mid = code == 5 ? 2.0 / 3 : 5.0 / 6;
        EXPECT_NEAR(dst.at(6, 2, 2), mid * mid * mid, 1e-6);
        EXPECT_NEAR(dst.at(5, 2, 2), side * mid * mid, 1e-6);
        EXPECT_NEAR(dst.at(7, 1, 3), side * side * side, 1e-6);
        EXPECT_EQ(dst.at(8, 2, 2), 0.0f);
    }
}

// A contiguous source of more than 2^31 bytes: planes far past the 32-bit
// offset range are read from the right place (ZYL_BIG_TESTS=1 only).
TEST(VolumeResize, BigVolume)
{
    const char* big = std::getenv("ZYL_BIG_TESTS");
    if (big == nullptr || std::string(big) != "1") GTEST_SKIP() << "set ZYL_BIG_TESTS=1";
    const int W = 16384, H = 1024, D = 130; // 2.18e9 bytes
    std::vector<uint8_t> src(size_t(W) * H * D);
    for (int z = 0; z < D; ++z) std::memset(src.data() + size_t(z) * W * H, z, size_t(W) * H);
    const VolumeCuboid sv{0, 0, 0, W, H, D}, dv{0, 0, 0, 64, 4, 130};
    for (int code : {1, 2, 6}) {
        int32_t size = 0;
        ASSERT_EQ(zylrResizeGetBufSize(sv, dv, 1, code, &size), StatusOk);
        std::vector<uint8_t> buf(static_cast<size_t>(size)), dst(64 * 4 * 130, 0);
        ASSERT_EQ(zylrResize_8u_C1V(src.data(), {W, H, D}, W, W * H, sv, dst.data(), 64, 256, dv, 64.0 / W, 4.0 / H, 1, 0, 0, 0, code, buf.data()), StatusOk);
        for (int z = 0; z < D; ++z) EXPECT_EQ(dst[size_t(z) * 256 + 100], z) << "code " << code;
    }
}

} // namespace
