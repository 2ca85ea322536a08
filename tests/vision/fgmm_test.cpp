// The Gaussian-mixture background model: the first frames as the model
// defines them, a plain reference of the per-pixel update over a moving
// square on a noisy background, the group path against it, the derived
// learning rate, replacement of the weakest component, and the checks.
#include "vision/fgmm_params.h"
#include "vision/vision_kit.h"

#include <cmath>
#include <vector>

using namespace zyltest;

namespace {

// A model in a buffer of the size GetBufferSize asks for, offset from any
// alignment so that Init has to align it.
struct Model {
    std::vector<uint8_t> buf;
    FGMMState* state = nullptr;
    RoiSize roi;

    Model(RoiSize r, int K, const FGMMParams& p) : roi(r)
    {
        int32_t size = 0;
        EXPECT_EQ(zyliFGMMGetBufferSize_8u_C3R(r, K, &size), StatusOk);
        buf.assign(size_t(size) + 7, 0xCD);
        state = reinterpret_cast<FGMMState*>(buf.data() + 7);
        EXPECT_EQ(zyliFGMMInit_8u_C3R(r, K, &p, state), StatusOk);
    }
    StatusCode frame(const std::vector<uint8_t>& img, std::vector<uint8_t>& mask, double rate,
                     const FGMMParams* p = nullptr)
    {
        mask.assign(size_t(roi.width) * roi.height, 0xEE);
        return zyliFGMMForeground_8u_C3R(img.data(), 3 * roi.width, mask.data(), roi.width, roi, state, p, rate);
    }
    std::vector<uint8_t> background()
    {
        std::vector<uint8_t> bg(size_t(3) * roi.width * roi.height, 0xEE);
        EXPECT_EQ(zyliFGMMBackground_8u_C3R(bg.data(), 3 * roi.width, roi, state), StatusOk);
        return bg;
    }
};

// The per-pixel rule, written plainly over a list of components in rank
// order.
struct RefPixel {
    struct Comp {
        float w, m[3], v;
    };
    std::vector<Comp> c;  // ranks 0 .. count-1 (pruned ones stay)
};

struct RefModel {
    FGMMParams p;
    int K;
    uint32_t frame = 0;
    std::vector<RefPixel> px;

    uint8_t update(RefPixel& P, const uint8_t* s, float a, float q, float keep, float floorW)
    {
        const float c[3] = {float(s[0]), float(s[1]), float(s[2])};
        int active = int(P.c.size());
        float S = 0;
        bool matched = false, bg = false;
        for (int k = 0; k < active; ++k) {
            auto& C = P.c[size_t(k)];
            float w = std::fma(C.w, keep, q);
            bool here = false;
            if (!matched) {
                float u[3];
                for (int j = 0; j < 3; ++j)
                    u[j] = C.m[j] - c[j];
                const float D = (u[0] * u[0] + u[1] * u[1]) + u[2] * u[2];
                if (S < p.backgroundWeight && D < p.backgroundFactor * C.v)
                    bg = true;
                if (D < p.matchFactor * C.v) {
                    w = w + a;
                    C.w = w;
                    const float rho = a / w;
                    for (int j = 0; j < 3; ++j)
                        C.m[j] = std::fma(-rho, u[j], C.m[j]);
                    float v = std::fma(rho, D - C.v, C.v);
                    v = std::isnan(v) || v < p.minVariance ? p.minVariance : v;
                    C.v = std::min(v, p.maxVariance);
                    matched = here = true;
                    for (int j = k - 1; j >= 0 && w >= P.c[size_t(j)].w; --j)
                        std::swap(P.c[size_t(j)], P.c[size_t(j) + 1]);
                }
            }
            const bool pruned = floorW > w;
            if (!here)
                P.c[size_t(k)].w = pruned ? 0.0f : w;
            active -= pruned;
            S = S + (pruned ? 0.0f : w);
        }
        if (active > 0 && S != 0) {
            const float r = 1.0f / S;
            for (int j = 0; j < active; ++j)
                P.c[size_t(j)].w *= r;
        }
        if (!matched) {
            const int n = int(P.c.size());
            const int rank = n < K ? n : K - 1;
            if (n < K)
                P.c.push_back({});
            auto& C = P.c[size_t(rank)];
            C.w = P.c.size() == 1 ? 1.0f : a;
            for (int j = 0; j < 3; ++j)
                C.m[j] = c[j];
            C.v = p.initialVariance;
            for (int j = 0; j < rank; ++j)
                P.c[size_t(j)].w *= keep;
            if (P.c.size() >= 2)
                for (int j = rank - 1; j >= 0; --j)
                    if (!(P.c[size_t(j)].w > a))
                        std::swap(P.c[size_t(j)], P.c[size_t(j) + 1]);
        }
        if (bg)
            return 0;
        if (!p.shadowEnabled)
            return 255;
        float cum = 0;
        for (const auto& C : P.c) {
            const float P2 = std::fma(C.m[2], C.m[2], std::fma(C.m[1], C.m[1], C.m[0] * C.m[0]));
            if (P2 == 0)
                return 255;
            const float B = std::fma(C.m[2], c[2], std::fma(C.m[1], c[1], C.m[0] * c[0]));
            if (!(B > P2) && !(B < p.shadowMinRatio * P2)) {
                const float t = B / P2;
                float e[3];
                for (int j = 0; j < 3; ++j)
                    e[j] = std::fma(t, C.m[j], -c[j]);
                const float E = std::fma(e[2], e[2], std::fma(e[0], e[0], e[1] * e[1]));
                if (E < (t * t) * (p.backgroundFactor * C.v))
                    return p.shadowLabel;
            }
            cum += C.w;
            if (cum > p.backgroundWeight)
                return 255;
        }
        return 255;
    }

    std::vector<uint8_t> frameOf(const std::vector<uint8_t>& img, double rate)
    {
        ++frame;
        const double alpha = rate >= 0 && frame > 1 ? rate : 1.0 / double(std::min(2u * frame, uint32_t(p.learnWindow)));
        const float a = float(alpha), q = float(-alpha * double(p.weightPrior)), keep = 1.0f - a;
        std::vector<uint8_t> mask(px.size());
        for (size_t i = 0; i < px.size(); ++i)
            mask[i] = update(px[i], &img[3 * i], a, q, keep, -q);
        return mask;
    }
};

// A still, noisy background; from frame 30 on a bright square enters from
// the left and moves one pixel a frame, with a darker, shadow-like rim on
// its right.
struct Square {
    bool on;
    int x0, y0, side;
};

Square squareAt(RoiSize r, int t)
{
    return {t >= 30, t - 30, r.height / 3, std::max(2, r.width / 8)};
}

std::vector<uint8_t> sceneFrame(RoiSize r, int t, std::mt19937_64& g)
{
    std::normal_distribution<double> noise(0.0, 3.0);
    std::vector<uint8_t> img(size_t(3) * r.width * r.height);
    const Square q = squareAt(r, t);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x)
            for (int c = 0; c < 3; ++c) {
                double v = 60 + 40 * c + ((x / 7 + y / 5) % 3) * 20;
                const bool rows = y >= q.y0 && y < q.y0 + q.side;
                if (q.on && rows && x >= q.x0 && x < q.x0 + q.side)
                    v = 230 - 30 * c;
                else if (q.on && rows && x >= q.x0 + q.side && x < q.x0 + q.side + 2)
                    v *= 0.7;
                v += noise(g);
                img[(size_t(y) * r.width + x) * 3 + c] = uint8_t(std::clamp(std::lround(v), 0L, 255L));
            }
    return img;
}

// Widths below 4 run the per-pixel rule only: mask for mask with the
// plain reference over 60 frames of the scene, derived and given rates.
TEST(FGMM, PerPixelRuleMatchesReference)
{
    for (int K : {1, 3, 5}) {
        const RoiSize roi{3, 40};
        const auto p = fgmmTestParams(K);
        Model m(roi, K, p);
        RefModel ref{p, K, 0, std::vector<RefPixel>(size_t(roi.width) * roi.height)};
        std::mt19937_64 g(7);
        std::vector<uint8_t> mask;
        for (int t = 0; t < 60; ++t) {
            const auto img = sceneFrame({15, 40}, t, g);
            std::vector<uint8_t> crop(size_t(3) * roi.width * roi.height);
            for (int y = 0; y < roi.height; ++y)
                std::copy_n(&img[size_t(y) * 45 + 3 * 6], 9, &crop[size_t(y) * 9]);
            const double rate = t < 20 ? -1.0 : 0.02;
            ASSERT_EQ(m.frame(crop, mask, rate), StatusOk);
            const auto want = ref.frameOf(crop, rate);
            for (size_t i = 0; i < mask.size(); ++i)
                ASSERT_EQ(int(mask[i]), int(want[i])) << "K " << K << " frame " << t << " pixel " << i;
        }
    }
}

// Whole frames (groups of four and the per-pixel rest): the group rule
// differs from the reference only in roundings and tie walks, so the masks
// agree almost everywhere; the square is found and the still background is
// not.
TEST(FGMM, MovingSquareIsForeground)
{
    const RoiSize roi{61, 30};
    const auto p = fgmmTestParams(4);
    Model m(roi, 4, p);
    RefModel ref{p, 4, 0, std::vector<RefPixel>(size_t(roi.width) * roi.height)};
    std::mt19937_64 g(11);
    std::vector<uint8_t> mask;
    size_t differ = 0, total = 0, squareHits = 0, squarePixels = 0, falsePositives = 0, background = 0;
    for (int t = 0; t < 80; ++t) {
        const auto img = sceneFrame(roi, t, g);
        ASSERT_EQ(m.frame(img, mask, -1.0), StatusOk);
        const auto want = ref.frameOf(img, -1.0);
        for (size_t i = 0; i < mask.size(); ++i) {
            ASSERT_TRUE(mask[i] == 0 || mask[i] == 255 || mask[i] == p.shadowLabel);
            differ += mask[i] != want[i];
            ++total;
        }
        const Square q = squareAt(roi, t);
        if (t < 20)
            continue;
        for (int y = 0; y < roi.height; ++y)
            for (int x = 0; x < roi.width; ++x) {
                const bool rows = y >= q.y0 && y < q.y0 + q.side;
                const bool in = q.on && rows && x >= q.x0 && x < q.x0 + q.side;
                const bool near = q.on && rows && x >= q.x0 - 8 && x < q.x0 + q.side + 4;
                const uint8_t v = mask[size_t(y) * roi.width + x];
                if (in)
                    ++squarePixels, squareHits += v == 255;
                else if (!near)
                    ++background, falsePositives += v != 0;
            }
    }
    EXPECT_LT(double(differ), 0.01 * double(total));
    EXPECT_GT(double(squareHits), 0.95 * double(squarePixels));
    EXPECT_LT(double(falsePositives), 0.01 * double(background));
    // The background image is the static scene, not the square.
    const auto bg = m.background();
    const auto still = sceneFrame(roi, 0, g);
    int far = 0;
    for (int y = 0; y < roi.height; ++y)
        for (int x = 0; x < 2; ++x)  // where the square passed long ago
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * roi.width + x) * 3 + c;
                far += std::abs(int(bg[i]) - int(still[i])) > 12;
            }
    EXPECT_EQ(far, 0);
}

// The first calls: one component per pixel of weight 1; shadow labels
// where the pixel explains itself; a rate of 0 with the same frame leaves
// the model and gives background; width 5 mixes both rules.
TEST(FGMM, FirstFramesAndSecondWithZeroRate)
{
    const RoiSize roi{5, 2};
    auto p = fgmmTestParams(3);
    std::vector<uint8_t> img(30);
    for (size_t i = 0; i < img.size(); ++i)
        img[i] = uint8_t(17 * i);
    img[3] = img[4] = img[5] = 0;  // a black pixel: P is zero
    std::vector<uint8_t> mask;
    {
        Model m(roi, 3, p);
        ASSERT_EQ(m.frame(img, mask, 0.3), StatusOk);
        for (size_t i = 0; i < mask.size(); ++i)
            EXPECT_EQ(mask[i], i == 1 ? 255 : p.shadowLabel) << i;
        const auto bg = m.background();
        EXPECT_EQ(bg, img);
        ASSERT_EQ(m.frame(img, mask, 0.0), StatusOk);
        for (size_t i = 0; i < mask.size(); ++i)
            EXPECT_EQ(mask[i], 0) << i;
        EXPECT_EQ(m.background(), img);
    }
    p.shadowEnabled = 0;
    Model m(roi, 3, p);
    ASSERT_EQ(m.frame(img, mask, 0.5), StatusOk);
    for (auto v : mask)
        EXPECT_EQ(v, 255);
    // Before any frame, no pixel has components: the background is black.
    Model fresh(roi, 3, p);
    for (auto v : fresh.background())
        EXPECT_EQ(v, 0);
}

// With every rank in use and nothing matching, the weakest rank is
// replaced and the count stays at K: alternating far colours on a one-
// component model keep giving foreground (without shadow detection: the
// new component would explain the pixel as its own shadow), and the
// background follows the last colour.
TEST(FGMM, WeakestComponentIsReplaced)
{
    const RoiSize roi{2, 1};
    auto p = fgmmTestParams(1);
    p.shadowEnabled = 0;
    Model m(roi, 1, p);
    std::vector<uint8_t> a(6, 20), b(6, 220), mask;
    for (int t = 0; t < 6; ++t) {
        const auto& img = t % 2 ? b : a;
        ASSERT_EQ(m.frame(img, mask, 0.1), StatusOk);
        if (t > 0) {
            EXPECT_EQ(mask[0], 255) << t;
        }
        EXPECT_EQ(m.background(), img) << t;
    }
}

// A record with too many components is refused and changes nothing; the
// derived learning rate; the checks of the four calls.
TEST(FGMM, ChecksAndRecordUpdates)
{
    const RoiSize roi{4, 3};
    auto p = fgmmTestParams(2);
    int32_t size = -1;
    EXPECT_EQ(zyliFGMMGetBufferSize_8u_C3R(roi, 2, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliFGMMGetBufferSize_8u_C3R({0, 3}, 0, &size), StatusBadSize);
    EXPECT_EQ(zyliFGMMGetBufferSize_8u_C3R(roi, 0, &size), StatusBadArgument);
    EXPECT_EQ(zyliFGMMGetBufferSize_8u_C3R(roi, 256, &size), StatusBadArgument);
    EXPECT_EQ(zyliFGMMGetBufferSize_8u_C3R({30000, 30000}, 8, &size), StatusBadSize);  // no int32 size
    EXPECT_EQ(size, -1);
    // The size rule of the state.
    const uint32_t N = 12, M = N * 2, T = (8 * 2 + 31) & ~31u;
    const uint32_t want = ((((8 * M + 62) & ~63u) + N + 3 * T + 191) & ~31u) + ((16 * M + 31) & ~31u) + 256;
    ASSERT_EQ(zyliFGMMGetBufferSize_8u_C3R(roi, 2, &size), StatusOk);
    EXPECT_EQ(uint32_t(size), want);
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    auto* st = reinterpret_cast<FGMMState*>(buf.data());
    EXPECT_EQ(zyliFGMMInit_8u_C3R(roi, 2, nullptr, st), StatusNullPointer);
    EXPECT_EQ(zyliFGMMInit_8u_C3R(roi, 2, &p, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliFGMMInit_8u_C3R({4, 0}, 2, &p, st), StatusBadSize);
    EXPECT_EQ(zyliFGMMInit_8u_C3R(roi, 0, &p, st), StatusBadArgument);
    ASSERT_EQ(zyliFGMMInit_8u_C3R(roi, 2, &p, st), StatusOk);
    std::vector<uint8_t> img(36, 50), mask(12, 0xEE), dst(36);
    EXPECT_EQ(zyliFGMMForeground_8u_C3R(nullptr, 12, mask.data(), 4, roi, st, &p, 0.1), StatusNullPointer);
    EXPECT_EQ(zyliFGMMForeground_8u_C3R(img.data(), 0, mask.data(), 4, {0, 0}, st, &p, 0.1), StatusBadStep);
    EXPECT_EQ(zyliFGMMForeground_8u_C3R(img.data(), 12, mask.data(), 4, {0, 3}, st, &p, 0.1), StatusBadSize);
    auto tooMany = p;
    tooMany.gaussCount = 3;
    EXPECT_EQ(zyliFGMMForeground_8u_C3R(img.data(), 12, mask.data(), 4, roi, st, &tooMany, 0.1), StatusBadArgument);
    tooMany.gaussCount = -1;
    EXPECT_EQ(zyliFGMMForeground_8u_C3R(img.data(), 12, mask.data(), 4, roi, st, &tooMany, 0.1), StatusBadArgument);
    for (auto v : mask)
        EXPECT_EQ(v, 0xEE);
    EXPECT_EQ(zyliFGMMBackground_8u_C3R(dst.data(), 0, roi, st), StatusBadStep);
    EXPECT_EQ(zyliFGMMBackground_8u_C3R(nullptr, 12, roi, st), StatusNullPointer);
    EXPECT_EQ(zyliFGMMBackground_8u_C3R(dst.data(), 12, {4, -1}, st), StatusBadSize);
    // The refused calls did not count as frames: a negative rate follows
    // 1/2, 1/4, 1/6 from here, which the reference reproduces exactly on a
    // per-pixel width.
    const RoiSize one{3, 1};
    Model m(one, 2, p);
    RefModel ref{p, 2, 0, std::vector<RefPixel>(3)};
    std::vector<uint8_t> f1(9), f2(9);
    for (int i = 0; i < 9; ++i)
        f1[size_t(i)] = uint8_t(40 + 3 * i), f2[size_t(i)] = uint8_t(44 + 3 * i);
    std::vector<uint8_t> mk;
    for (int t = 0; t < 8; ++t) {
        const auto& f = t % 3 ? f1 : f2;
        ASSERT_EQ(m.frame(f, mk, std::nan("")), StatusOk);
        EXPECT_EQ(mk, ref.frameOf(f, -1.0)) << t;
    }
}

}  // namespace
