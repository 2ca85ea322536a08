// Inpainting: set-up checks and sizes, and the filling of masked stripes and
// scattered holes (one and three channels, both methods, radii whose disc
// does and does not fit the box, holes at the image edge) against a plain
// reference of the filling order, the gradient rules and the weights.
#include "vision/vision_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

using namespace zyltest;

namespace {

// ---- reference ----------------------------------------------------------

struct RefImage {
    int W, H, ch;
    // Channels are interleaved without row padding: in a 40-wide image with 3 channels, x = 2, y =
    // 1, k = 1 sits at (40 + 2) * 3 + 1 = 127.
    std::vector<uint8_t> v;
    uint8_t& at(int x, int y, int k) { return v[size_t((y * W + x) * ch + k)]; }
};

// Plain inpainting of `img` (ROI-sized, packed) in place.
void referenceInpaint(RefImage& img, const std::vector<uint8_t>& mask, const std::vector<float>& dist, float radius,
                      int flag)
{
    // The work runs in a fixed sequence: box around the hole, fill order, starting gradients, then
    // one pixel at a time. Each filled pixel counts as known for the later ones, so the order of
    // filling affects the values.
    const int W = img.W, H = img.H, ch = img.ch;
    // The extents start inverted so that the first hole pixel sets all four of them.
    int N = 0, mx0 = W, my0 = H, mx1 = -1, my1 = -1;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (mask[size_t(y * W + x)]) {
                ++N;
                mx0 = std::min(mx0, x);
                mx1 = std::max(mx1, x);
                my0 = std::min(my0, y);
                my1 = std::max(my1, y);
            }
    if (!N)
        return;
    // R drops the fraction of the radius (1.9 gives 1). The box is the hole's extent plus R + 1 on
    // each side, clipped to the image: columns 3 to 34 and rows 11 to 13 of the 40 by 24 stripe
    // with R = 1 give columns 1 to 36 and rows 9 to 15, so BW = 36 and BH = 7.
    const int R = int(radius);
    const int bx = std::max(mx0 - R - 1, 0), by = std::max(my0 - R - 1, 0);
    const int bx1 = std::min(mx1 + R + 1, W - 1), by1 = std::min(my1 + R + 1, H - 1);
    const int BW = bx1 - bx + 1, BH = by1 - by + 1;
    // These three take box coordinates and shift them into the image; from here on x and y count
    // from the corner of the box.
    auto hole = [&](int x, int y) { return mask[size_t((by + y) * W + bx + x)] != 0; };
    auto I = [&](int x, int y, int k) -> int { return img.at(bx + x, by + y, k); };
    auto D = [&](int x, int y) { return dist[size_t((by + y) * W + bx + x)]; };

    // Fill order: positive distances in the box, the first N in raster
    // order, by (distance, index).
    std::vector<std::pair<float, int>> order;
    // The cap of N applies before sorting. Where the map is positive outside the hole too, such
    // pixels use up places, and hole pixels further down can be left out however small their
    // distance.
    for (int y = 0; y < BH; ++y)
        for (int x = 0; x < BW; ++x)
            if (D(x, y) > 0.0f && int(order.size()) < N)
                order.push_back({D(x, y), y * BW + x});
    // Equal distances compare by index next, so ties are filled in raster order.
    std::stable_sort(order.begin(), order.end());

    // Gradients [pixel][channel][axis].
    std::vector<int> G(size_t(BW * BH * ch * 2), 0);
    auto g = [&](int x, int y, int k, int a) -> int& { return G[size_t(((y * BW + x) * ch + k) * 2 + a)]; };
    const bool abs = flag == 1;
    // Example with a = 10, v = 20, b = 40: method 1 adds the absolute steps, 20 + 10 = 30, while
    // method 0 takes the signed 2 * (40 - 10) = 60. Method 1 gradients are therefore never
    // negative.
    auto two = [&](int a, int v, int b) { return abs ? std::abs(b - v) + std::abs(v - a) : 2 * (b - a); };
    // The one-sided forms for the same numbers: hiOnly(20, 40) is 40 for method 1 and 20 for
    // method 0, loOnly(10, 20) is 20 and 10.
    auto hiOnly = [&](int v, int b) { return abs ? 2 * std::abs(b - v) : b - v; };
    auto loOnly = [&](int a, int v) { return abs ? 2 * std::abs(v - a) : v - a; };
    // Wide band: known pixels with a hole pixel within R rows and columns.
    for (int y = 0; y < BH; ++y)
        for (int x = 0; x < BW; ++x) {
            if (hole(x, y))
                continue;
            bool near = false;
            // The search window is a square clipped to the box, not the disc used for the weights,
            // so it also takes in corners that lie further away than R.
            for (int qy = std::max(y - R, 0); qy <= std::min(y + R, BH - 1); ++qy)
                for (int qx = std::max(x - R, 0); qx <= std::min(x + R, BW - 1); ++qx)
                    near |= hole(qx, qy);
            if (!near)
                continue;
            for (int k = 0; k < ch; ++k) {
                const int v = I(x, y, k);
                // An axis with a single row or column has no neighbour to subtract and gets 0; the
                // one-row case reaches this for the vertical axis. At the ends of the box the
                // difference is one-sided.
                g(x, y, k, 0) = BW < 2 ? 0
                                : x == 0 ? hiOnly(v, I(1, y, k))
                                : x == BW - 1 ? loOnly(I(x - 1, y, k), v)
                                              : two(I(x - 1, y, k), v, I(x + 1, y, k));
                g(x, y, k, 1) = BH < 2 ? 0
                                : y == 0 ? hiOnly(v, I(x, 1, k))
                                : y == BH - 1 ? loOnly(I(x, y - 1, k), v)
                                              : two(I(x, y - 1, k), v, I(x, y + 1, k));
            }
        }
    // Ring: known pixels 4-adjacent to the hole; outside neighbours count
    // as known copies of the pixel.
    for (int y = 0; y < BH; ++y)
        for (int x = 0; x < BW; ++x) {
            // This pass must follow the wide band. There, a pixel beside the hole took its
            // difference across an unfilled value; here that axis is overwritten, so starting
            // gradients of known pixels do not depend on what the hole contains.
            if (hole(x, y))
                continue;
            const bool l = x > 0 && hole(x - 1, y), r = x < BW - 1 && hole(x + 1, y);
            const bool u = y > 0 && hole(x, y - 1), d = y < BH - 1 && hole(x, y + 1);
            if (!(l || r || u || d))
                continue;
            for (int k = 0; k < ch; ++k) {
                const int v = I(x, y, k);
                const int lv = x > 0 ? I(x - 1, y, k) : v, rv = x < BW - 1 ? I(x + 1, y, k) : v;
                const int uv = y > 0 ? I(x, y - 1, k) : v, dv = y < BH - 1 ? I(x, y + 1, k) : v;
                // Only the side away from the hole is used, and a pixel with hole on both sides
                // gets 0. At x == 0 with hole to the right, lv equals v and the result is 0 as
                // well.
                if (l || r)
                    g(x, y, k, 0) = !r ? hiOnly(v, rv) : !l ? loOnly(lv, v) : 0;
                if (u || d)
                    g(x, y, k, 1) = !d ? hiOnly(v, dv) : !u ? loOnly(uv, v) : 0;
            }
        }
    // Distance gradients x 4096 at hole pixels (method 0).
    std::vector<int> T(size_t(BW * BH * 2), 0);
    // Method 1 does not use the distance gradients, so T stays zero for it.
    if (flag == 0)
        for (int y = 0; y < BH; ++y)
            for (int x = 0; x < BW; ++x) {
                if (!hole(x, y))
                    continue;
                // A central difference spans two pixels, hence 2048 rather than 4096: distances 1
                // and 3 on either side give 2048 * 2 = 4096, the same as a one-sided step from 1
                // to 2. The conversion to int cuts towards zero.
                int tx = 0, ty = 0;
                if (BW >= 2)
                    tx = x == 0 ? int(4096.0f * (D(1, y) - D(0, y)))
                         : x == BW - 1 ? int(4096.0f * (D(x, y) - D(x - 1, y)))
                                       : int(2048.0 * double(D(x + 1, y) - D(x - 1, y)));
                if (BH >= 2)
                    ty = y == 0 ? int(4096.0f * (D(x, 1) - D(x, 0)))
                         : y == BH - 1 ? int(4096.0f * (D(x, y) - D(x, y - 1)))
                                       : int(2048.0f * (D(x, y + 1) - D(x, y - 1)));
                // The values are held in 16 bits, so a slope has to stay below 8 per pixel. The
                // steepest one in the random case, 3.75 against 0 at the image edge, gives 15360.
                T[size_t(2 * (y * BW + x))] = int16_t(tx);
                T[size_t(2 * (y * BW + x) + 1)] = int16_t(ty);
            }

    // This map changes as pixels are filled, whereas hole() keeps giving the original mask.
    std::vector<uint8_t> unknown(size_t(BW * BH));
    for (int y = 0; y < BH; ++y)
        for (int x = 0; x < BW; ++x)
            unknown[size_t(y * BW + x)] = hole(x, y);
    // Positions outside the box count as unknown, which lets the code below ask about neighbours
    // without its own range checks.
    auto isKnown = [&](int x, int y) { return x >= 0 && y >= 0 && x < BW && y < BH && !unknown[size_t(y * BW + x)]; };
    const float r2 = radius * radius;
    for (const auto& e : order) {
        const int x = e.second % BW, y = e.second / BW;
        // The margin of R + 1 keeps the window of a hole pixel within the box unless the image
        // edge clipped it, so for hole pixels the other branch is taken only near the image edge.
        const bool inside = x - R >= 0 && y - R >= 0 && x + R < BW && y + R < BH;
        // Neighbours in visiting order with their distance weight (table)
        // or -1 (formed on the spot).
        struct Nb {
            int qx, qy;
            float tw;
        };
        // The visiting order matters: the sums are in float and the result is compared exactly, so
        // another order could round differently.
        std::vector<Nb> nbs;
        if (inside) {
            for (int cy = -R; cy <= R; ++cy)
                for (int cx = -R; cx <= R; ++cx) {
                    // The disc test uses the full radius here but the truncated R near the edge.
                    // With radius 2.5 the offset (2, 1) has d2 = 5, which passes 6.25 here and
                    // fails 4 there.
                    const float d2 = float(cx * cx + cy * cy);
                    if (d2 > r2 || (cx == 0 && cy == 0) || !isKnown(x + cx, y + cy))
                        continue;
                    const float sd = std::sqrt(d2);
                    // With d the distance, method 0 weighs by 1 / d^3 and method 1 by 1 / (d * (1
                    // + d^4)). At d = 2 that is 0.125 and 1 / 34.
                    nbs.push_back({x + cx, y + cy, flag == 0 ? 1.0f / (d2 * sd) : 1.0f / (sd * (1.0f + d2 * d2))});
                }
        } else {
            // The pixel itself is not excluded by its offset as above; it drops out because a hole
            // pixel is still marked unknown while it is being filled.
            for (int qy = std::max(y - R, 0); qy <= std::min(y + R, BH - 1); ++qy)
                for (int qx = std::max(x - R, 0); qx <= std::min(x + R, BW - 1); ++qx)
                    if ((x - qx) * (x - qx) + (y - qy) * (y - qy) <= R * R && isKnown(qx, qy))
                        nbs.push_back({qx, qy, -1.0f});
        }
        const int tx = T[size_t(2 * (y * BW + x))], ty = T[size_t(2 * (y * BW + x) + 1)];
        // Method 1 keeps one weight sum per channel in M, since its weights depend on that
        // channel's gradients. The weights of method 0 depend only on the distance map and the
        // offset, so all channels share V. Both start just above zero, so with no known neighbour
        // the division is 0 / 1e-30 and the pixel becomes 0.
        float A[3] = {0, 0, 0}, M[3] = {1e-30f, 1e-30f, 1e-30f}, X[3] = {0, 0, 0}, Y[3] = {0, 0, 0};
        float V = 1e-30f;
        for (const Nb& n : nbs) {
            const int ux = x - n.qx, uy = y - n.qy, d2 = ux * ux + uy * uy;
            if (flag == 1) {
                for (int k = 0; k < ch; ++k) {
                    const int g0 = g(n.qx, n.qy, k, 0), g1 = g(n.qx, n.qy, k, 1);
                    // The cross product of gradient and offset, divided by the gradient's length,
                    // favours neighbours that lie across the gradient. With g = (30, 0) and an
                    // offset of (0, 2), c = 60 and 60 / 30 = 2; times 1 / 34 the weight is 1 / 17.
                    const int c = std::abs(g0 * uy - g1 * ux);
                    float w;
                    // A flat neighbour also has c == 0, so this test avoids 0 / 0. The two forms
                    // agree apart from rounding when c is not 0. When it is 0, the edge form lacks
                    // the 1 / d factor: at d = 2 it gives 1e-6 / 17 against 1e-6 / 34 inside.
                    if (inside)
                        w = n.tw * (c == 0 ? 1e-6f : float(c) / std::sqrt(float(g0 * g0 + g1 * g1)));
                    else
                        w = (c == 0 ? 1e-6f : float(c) / std::sqrt(float(d2) * float(g0 * g0 + g1 * g1))) /
                            (float(d2) * float(d2) + 1.0f);
                    A[k] += w * float(I(n.qx, n.qy, k));
                    M[k] += w;
                }
            } else {
                const float dot = float(tx * ux + ty * uy);
                // An offset at right angles to the distance gradient would weigh exactly nothing;
                // the tiny floor keeps the weight above zero, yet small enough for the fallback
                // below to take over.
                const float dc = std::fabs(dot) < 2.5e-25f ? 2.5e-25f : dot;
                // The 1 / 4096 takes the scale of T out again, and a difference in distance of 1
                // halves the weight. A direct neighbour with dot = 4096 and that difference thus
                // gets w = 0.5.
                const float level = (1.0f / 4096.0f) / (1.0f + std::fabs(D(n.qx, n.qy) - D(x, y)));
                // Both forms are the same product grouped differently. The grouping decides the
                // rounding, so they should not be merged.
                const float w = inside ? std::fabs(level * n.tw * dc)
                                       : std::fabs((1.0f / (float(d2) * std::sqrt(float(d2)))) * (level * dc));
                for (int k = 0; k < ch; ++k) {
                    A[k] += w * float(I(n.qx, n.qy, k));
                    X[k] -= w * (float(g(n.qx, n.qy, k, 0)) * float(ux));
                    Y[k] -= w * (float(g(n.qx, n.qy, k, 1)) * float(uy));
                }
                V += w;
            }
        }
        const int nx[4] = {x, x - 1, x + 1, x}, ny[4] = {y - 1, y, y, y + 1};
        // The decision is taken once, before the loop, because channel 0 adds to V in its
        // fallback. Testing V again for channel 1 would find it large and skip the fallback there.
        const bool fbShared = V < 1e-4f;
        for (int k = 0; k < ch; ++k) {
            const bool fb = flag == 1 ? M[k] < 1e-4f : fbShared;
            if (!fb)
                continue;
            // Inside the disc: 255 x the sum replaces the sum and the weight
            // grows by 255 per known neighbour; near the box edge each known
            // neighbour adds its value and 1 in turn.
            float sum = 0.0f, cnt = 0.0f;
            // For method 0 this is the shared V, which is why only channel 0 may add to it below.
            float& wsum = flag == 1 ? M[k] : V;
            for (int j = 0; j < 4; ++j)
                if (isKnown(nx[j], ny[j])) {
                    sum += float(I(nx[j], ny[j], k));
                    cnt += 1.0f;
                    // With three known neighbours of 200, the edge form adds 600 to A and 3 to the
                    // weight; the inside form sets A to 255 * 600 and adds 765. Both come to about
                    // 200.
                    if (!inside) {
                        A[k] += float(I(nx[j], ny[j], k));
                        if (flag == 1 || k == 0)
                            wsum += 1.0f;
                    }
                }
            if (inside) {
                A[k] = 255.0f * sum;
                if (flag == 1 || k == 0)
                    wsum += 255.0f * cnt;
            }
            // With both sums cleared, the correction below is 0 / 1e-20 = 0 and the plain mean
            // remains.
            X[k] = Y[k] = 0.0f;
        }
        for (int k = 0; k < ch; ++k) {
            double out;
            if (flag == 1) {
                out = std::trunc(double(A[k] / M[k] + 0.5f));
            } else {
                // The sum of X and Y over their joint length lies within about 1.42 of zero, so
                // the correction shifts a value by little more than one level. X = 3 and Y = 4
                // give 7 / 5 = 1.4. The 1e-20 covers the case where both are 0.
                const float xy = X[k] + Y[k];
                const float len = float(std::sqrt(double(X[k]) * X[k] + double(Y[k]) * Y[k]));
                out = std::trunc((0.5 + double(A[k] / V)) + double(xy) / (double(len) + 1e-20));
            }
            // Clamping comes before the conversion because a double outside the range of uint8_t
            // has no defined result there.
            img.at(bx + x, by + y, k) = uint8_t(std::clamp(out, 0.0, 255.0));
        }
        // The pixel becomes known only after its value is written; the gradient update below and
        // all later pixels then read the filled value.
        unknown[size_t(y * BW + x)] = 0;
        // Gradient update around the filled pixel.
        for (int k = 0; k < ch; ++k) {
            const int v = I(x, y, k);
            // An axis with no known neighbour on either side is left alone by the branches below,
            // and its gradient stays at the initial 0.
            const bool uk = isKnown(x, y - 1), dk = isKnown(x, y + 1), lk = isKnown(x - 1, y), rk = isKnown(x + 1, y);
            if (uk && dk)
                g(x, y, k, 1) = two(I(x, y - 1, k), v, I(x, y + 1, k));
            else if (uk)
                g(x, y, k, 1) = loOnly(I(x, y - 1, k), v);
            else if (dk)
                g(x, y, k, 1) = hiOnly(v, I(x, y + 1, k));
            if (lk && rk)
                g(x, y, k, 0) = two(I(x - 1, y, k), v, I(x + 1, y, k));
            else if (lk)
                g(x, y, k, 0) = loOnly(I(x - 1, y, k), v);
            else if (rk)
                g(x, y, k, 0) = hiOnly(v, I(x + 1, y, k));
            // The pixel above gains a known neighbour, so its vertical gradient is renewed. It may
            // itself still be unknown when only the one beyond it is known. That entry is not read
            // before the pixel is filled, and the fill then recomputes it with both sides known.
            if (y >= 1) {
                if (y >= 2 && isKnown(x, y - 2))
                    g(x, y - 1, k, 1) = two(I(x, y - 2, k), I(x, y - 1, k), v);
                else if (uk)
                    g(x, y - 1, k, 1) = hiOnly(I(x, y - 1, k), v);
            }
            if (y <= BH - 2) {
                if (y <= BH - 3 && isKnown(x, y + 2))
                    g(x, y + 1, k, 1) = two(v, I(x, y + 1, k), I(x, y + 2, k));
                else if (dk)
                    g(x, y + 1, k, 1) = loOnly(v, I(x, y + 1, k));
            }
            // The same renewal along the row: the left neighbour here, the right one after it,
            // each touching the horizontal gradient only.
            if (x >= 1) {
                if (x >= 2 && isKnown(x - 2, y))
                    g(x - 1, y, k, 0) = two(I(x - 2, y, k), I(x - 1, y, k), v);
                else if (lk)
                    g(x - 1, y, k, 0) = hiOnly(I(x - 1, y, k), v);
            }
            if (x <= BW - 2) {
                if (x <= BW - 3 && isKnown(x + 2, y))
                    g(x + 1, y, k, 0) = two(v, I(x + 1, y, k), I(x + 2, y, k));
                else if (rk)
                    g(x + 1, y, k, 0) = loOnly(v, I(x + 1, y, k));
            }
        }
    }
}

// ---- helpers ------------------------------------------------------------

// City-block distance of every hole pixel to the nearest known pixel (0
// outside the hole), in pixels: the kind of map a caller passes.
std::vector<float> cityDistance(const std::vector<uint8_t>& mask, int W, int H)
{
    std::vector<float> d(mask.size());
    // Large enough to exceed any real distance in these small images; if no pixel is known, the
    // hole keeps about this value.
    const float big = 1e9f;
    for (size_t i = 0; i < mask.size(); ++i)
        d[i] = mask[i] ? big : 0.0f;
    for (int pass = 0; pass < 2; ++pass)
        for (int yy = 0; yy < H; ++yy)
            for (int xx = 0; xx < W; ++xx) {
                // The first pass carries distances from the left and from above, the second runs
                // backwards and carries them from the right and from below. A single row with a
                // hole of five becomes 1 2 3 4 5 and then 1 2 3 2 1.
                const int x = pass ? W - 1 - xx : xx, y = pass ? H - 1 - yy : yy, s = pass ? 1 : -1;
                float& v = d[size_t(y * W + x)];
                if (x + s >= 0 && x + s < W)
                    v = std::min(v, d[size_t(y * W + x + s)] + 1.0f);
                if (y + s >= 0 && y + s < H)
                    v = std::min(v, d[size_t((y + s) * W + x)] + 1.0f);
            }
    return d;
}

struct FillRun {
    std::vector<uint8_t> out;  // ROI-sized, packed
    // When the set-up fails, runInpaint returns early: fill still reads StatusOk and out is empty,
    // so init has to be looked at as well.
    StatusCode init = StatusOk, fill = StatusOk;
};

FillRun runInpaint(const std::vector<uint8_t>& src, int W, int H, int ch, const std::vector<uint8_t>& mask,
               const std::vector<float>& dist, float radius, int flag)
{
    FillRun r;
    const RoiSize roi{W, H};
    int32_t stateSize = 0, bufSize = 0;
    EXPECT_EQ(zyliInpaintGetSize(mask.data(), W, roi, radius, flag, ch, &stateSize, &bufSize), StatusOk);
    // Exact sizes (and an odd state address) so that any overrun shows.
    std::vector<uint8_t> state(size_t(stateSize) + 1);
    std::vector<uint8_t> buf(static_cast<size_t>(bufSize));
    // The set-up places the state in the caller's memory, so the vector behind it must live until
    // the fill is done.
    InpaintState* st = nullptr;
    r.init = ch == 1 ? zyliInpaintInit_8u_C1R(&st, dist.data(), 4 * W, mask.data(), W, roi, radius, flag,
                                              state.data() + 1, buf.data())
                     : zyliInpaintInit_8u_C3R(&st, dist.data(), 4 * W, mask.data(), W, roi, radius, flag,
                                              state.data() + 1, buf.data());
    if (r.init != StatusOk)
        return r;
    // The state has to begin at the very address passed in, without being moved up to an aligned
    // one.
    EXPECT_EQ(static_cast<void*>(st), static_cast<void*>(state.data() + 1));
    r.out.assign(src.size(), 0);
    // The fill gets a fresh buffer, so it cannot lean on anything the set-up left behind in buf.
    std::vector<uint8_t> work(size_t(bufSize) + 1);
    r.fill = ch == 1 ? zyliInpaint_8u_C1R(src.data(), W, r.out.data(), W, roi, st, work.data())
                     : zyliInpaint_8u_C3R(src.data(), 3 * W, r.out.data(), 3 * W, roi, st, work.data());
    return r;
}

std::vector<uint8_t> texture(int W, int H, int ch, std::mt19937_64& g)
{
    // Every value draws one number from g for noise between -10 and 10, so the state of the
    // generator after this call depends on W, H and ch.
    std::vector<uint8_t> v(size_t(W * H * ch));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int k = 0; k < ch; ++k)
                v[size_t((y * W + x) * ch + k)] =
                    uint8_t(std::clamp(90.0 + 60.0 * std::sin(0.31 * x + 0.17 * y + k) + 3.0 * x - 2.0 * y +
                                           double(g() % 21) - 10.0,
                                       0.0, 255.0));
    return v;
}

// ---- tests --------------------------------------------------------------

struct FillCase {
    const char* name;
    int W, H;
    int kind;  // 0 stripe, 1 blobs at the edges, 2 random holes with random distances
    float radius;
};

TEST(Inpaint, MatchesReference)
{
    const FillCase cases[] = {
        {"stripe r1", 40, 24, 0, 1.0f},      {"stripe r1.9", 40, 24, 0, 1.9f},
        {"stripe r2.5", 40, 24, 0, 2.5f},    {"edges r3", 31, 17, 1, 3.0f},
        {"random r1.5", 23, 19, 2, 1.5f},    {"random r4", 23, 19, 2, 4.0f},
        {"one row r2", 17, 1, 0, 2.0f},
    };
    // One generator with a fixed seed serves all combinations; adding or moving a case changes the
    // data of those after it.
    std::mt19937_64 g(3);
    for (const FillCase& c : cases)
        for (int ch : {1, 3})
            for (int flag : {0, 1}) {
                std::vector<uint8_t> mask(size_t(c.W * c.H), 0);
                if (c.kind == 0) {
                    // For the single-row image the rows run from -1 to 1 and the check on y leaves
                    // just row 0. The mask values vary on purpose, as any nonzero value marks the
                    // hole.
                    for (int y = c.H / 2 - 1; y <= c.H / 2 + 1; ++y)
                        for (int x = 3; x < c.W - 5; ++x)
                            if (y >= 0 && y < c.H)
                                mask[size_t(y * c.W + x)] = uint8_t(1 + x % 200);
                } else if (c.kind == 1) {
                    // The blobs touch the top left corner, the right edge and the whole bottom
                    // row, so with radius 3 many windows are clipped by the image.
                    for (int y = 0; y < c.H; ++y)
                        for (int x = 0; x < c.W; ++x)
                            if ((x < 4 && y < 5) || (x > c.W - 4 && y > 6 && y < 11) || y == c.H - 1)
                                mask[size_t(y * c.W + x)] = 255;
                } else {
                    for (auto& m : mask)
                        m = g() % 3 == 0 ? 7 : 0;
                }
                std::vector<float> dist = cityDistance(mask, c.W, c.H);
                // Known pixels keep distance 0 and stay out of the fill order; the hole gets one
                // of five values from 0.75 to 3.75, unrelated to its shape.
                if (c.kind == 2)
                    for (size_t i = 0; i < dist.size(); ++i)
                        if (mask[i])
                            dist[i] = float(1 + g() % 5) * 0.75f;  // ties and odd orders
                const auto src = texture(c.W, c.H, ch, g);
                const FillRun got = runInpaint(src, c.W, c.H, ch, mask, dist, c.radius, flag);
                ASSERT_EQ(got.init, StatusOk) << c.name;
                ASSERT_EQ(got.fill, StatusOk) << c.name;
                RefImage want{c.W, c.H, ch, src};
                referenceInpaint(want, mask, dist, c.radius, flag);
                // Reporting stops after five differing values per combination.
                int bad = 0;
                for (size_t i = 0; i < src.size() && bad < 5; ++i)
                    if (got.out[i] != want.v[i]) {
                        ADD_FAILURE() << c.name << " ch " << ch << " flag " << flag << " at pixel "
                                      << i / size_t(ch) % size_t(c.W) << "," << i / size_t(ch) / size_t(c.W)
                                      << ": " << int(got.out[i]) << " want " << int(want.v[i]);
                        ++bad;
                    }
            }
}

// A stripe across a smooth ramp is filled close to the ramp by both methods.
TEST(Inpaint, StripeOnRampIsFilledSmoothly)
{
    const int W = 48, H = 32;
    std::vector<uint8_t> src(size_t(W * H)), mask(size_t(W * H), 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The ramp ends at 40 + 3 * 47 = 181, so nothing wraps.
            src[size_t(y * W + x)] = uint8_t(40 + 3 * x);
            if (y >= 14 && y < 18 && x >= 6 && x < 42)
                mask[size_t(y * W + x)] = 1;
        }
    const auto dist = cityDistance(mask, W, H);
    for (int flag : {0, 1}) {
        // The hole is zeroed so that a fill which took values from unfilled pixels would come out
        // visibly dark.
        auto damaged = src;
        for (size_t i = 0; i < src.size(); ++i)
            if (mask[i])
                damaged[i] = 0;
        const FillRun r = runInpaint(damaged, W, H, 1, mask, dist, 3.0f, flag);
        ASSERT_EQ(r.fill, StatusOk);
        int worst = 0;
        for (size_t i = 0; i < src.size(); ++i) {
            if (!mask[i])
                EXPECT_EQ(r.out[i], damaged[i]);
            else
                worst = std::max(worst, std::abs(int(r.out[i]) - int(src[i])));
        }
        // The ramp rises 3 levels per pixel, so the allowance is a little over one pixel's step.
        EXPECT_LE(worst, 4) << "flag " << flag;
    }
}

// Only the pixels the order lists are filled, and a pixel with no known
// pixel within the radius nor among its direct neighbours becomes 0.
TEST(Inpaint, IsolatedPixelWithoutKnownNeighboursBecomesZero)
{
    const int W = 9, H = 9;
    std::vector<uint8_t> mask(size_t(W * H), 0), src(size_t(W * H), 200);
    for (int y = 2; y <= 6; ++y)
        for (int x = 2; x <= 6; ++x)
            mask[size_t(y * W + x)] = 1;
    // The centre first (smallest distance), everything else later.
    std::vector<float> dist(size_t(W * H), 0.0f);
    for (int y = 2; y <= 6; ++y)
        for (int x = 2; x <= 6; ++x)
            dist[size_t(y * W + x)] = 5.0f;
    // With radius 1.5 the centre reaches only its 3 by 3 surroundings, all of them hole in the 5
    // by 5 block. Distance 1 against 5 puts it first, before any of them is filled.
    dist[size_t(4 * W + 4)] = 1.0f;
    for (int flag : {0, 1}) {
        const FillRun r = runInpaint(src, W, H, 1, mask, dist, 1.5f, flag);
        ASSERT_EQ(r.fill, StatusOk);
        EXPECT_EQ(r.out[size_t(4 * W + 4)], 0) << flag;
        // The corner is two pixels from the centre, so the 0 written there is out of its reach and
        // it sees only values of 200.
        EXPECT_EQ(r.out[size_t(2 * W + 2)], 200) << flag;  // corner: known neighbours
    }
}

TEST(Inpaint, EmptyMaskOnlyCopies)
{
    const int W = 7, H = 5;
    std::vector<uint8_t> mask(size_t(W * H), 0), src(size_t(W * H * 3));
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint8_t(i * 7);
    // The map is positive everywhere, yet nothing may be filled, since the mask marks no hole.
    std::vector<float> dist(size_t(W * H), 1.0f);
    // Starting from -1 shows that both sizes are really written, the zero one included.
    int32_t s = -1, b = -1;
    ASSERT_EQ(zyliInpaintGetSize(mask.data(), W, {W, H}, 2.0f, 0, 3, &s, &b), StatusOk);
    EXPECT_EQ(s, 192);
    EXPECT_EQ(b, 0);
    std::vector<uint8_t> state(192);
    InpaintState* st = nullptr;
    // The work buffer size is 0 here, so a null buffer must be accepted by the set-up and by the
    // fill.
    ASSERT_EQ(zyliInpaintInit_8u_C3R(&st, dist.data(), 4 * W, mask.data(), W, {W, H}, 2.0f, 0, state.data(), nullptr),
              StatusOk);
    std::vector<uint8_t> out(src.size(), 0);
    ASSERT_EQ(zyliInpaint_8u_C3R(src.data(), 3 * W, out.data(), 3 * W, {W, H}, st, nullptr), StatusOk);
    EXPECT_EQ(out, src);
    // In place too.
    auto same = src;
    ASSERT_EQ(zyliInpaint_8u_C3R(same.data(), 3 * W, same.data(), 3 * W, {W, H}, st, nullptr), StatusOk);
    EXPECT_EQ(same, src);
}

TEST(Inpaint, ArgumentChecksInOrder)
{
    const int W = 6, H = 4;
    std::vector<uint8_t> mask(size_t(W * H), 0);
    // One hole pixel makes the work buffer necessary; with an empty mask a null buffer would be
    // accepted and the null cases below would not fail.
    mask[8] = 1;
    std::vector<float> dist(size_t(W * H), 1.0f);
    int32_t s = 0, b = 0;
    struct {
        const uint8_t* m;
        int32_t step;
        RoiSize roi;
        float radius;
        int32_t flag, ch;
        int32_t* ps;
        StatusCode want;
    } sizeCases[] = {
        {nullptr, W, {W, H}, 1, 0, 1, &s, StatusNullPointer},
        {mask.data(), W - 1, {W, 0}, 1, 0, 1, &s, StatusBadStep},  // step before size
        {mask.data(), W, {W, 0}, 1, 0, 1, &s, StatusBadSize},
        {mask.data(), W, {W, H}, 1, 0, 1, nullptr, StatusNullPointer},
        {mask.data(), W, {W, H}, 0.99f, 0, 1, &s, StatusBadArgument},
        {mask.data(), W, {W, H}, NAN, 0, 1, &s, StatusBadArgument},
        {mask.data(), W, {W, H}, 1, 2, 1, &s, StatusBadArgument},
        {mask.data(), W, {W, H}, 1, 0, 2, &s, StatusUnsupportedParam},
        {mask.data(), W, {W, H}, 1e9f, 0, 1, &s, StatusBadSize},
    };
    // A row with two wrong arguments fixes which check comes first: step W - 1 with height 0 must
    // report the step.
    for (size_t i = 0; i < std::size(sizeCases); ++i) {
        auto& c = sizeCases[i];
        EXPECT_EQ(zyliInpaintGetSize(c.m, c.step, c.roi, c.radius, c.flag, c.ch, c.ps, &b), c.want) << i;
    }
    ASSERT_EQ(zyliInpaintGetSize(mask.data(), W, {W, H}, 1.9f, 0, 1, &s, &b), StatusOk);
    std::vector<uint8_t> state(static_cast<size_t>(s)), buf(static_cast<size_t>(b));
    InpaintState* st = nullptr;
    // The distance step is tested in two ways: 4 * W - 4 is one float too short, while 4 * W + 2
    // is long enough but does not divide by 4.
    struct {
        InpaintState** pp;
        const float* d;
        int32_t dstep;
        const uint8_t* m;
        int32_t mstep;
        RoiSize roi;
        float radius;
        int32_t flag;
        uint8_t* sb;
        uint8_t* bb;
        StatusCode want;
    } initCases[] = {
        {&st, dist.data(), 4 * W, nullptr, W, {W, H}, 1, 0, state.data(), buf.data(), StatusNullPointer},
        {&st, dist.data(), 4 * W, mask.data(), W - 1, {0, H}, 1, 0, state.data(), buf.data(), StatusBadSize},
        {&st, dist.data(), 4 * W, mask.data(), W - 1, {W, H}, 1, 0, state.data(), buf.data(), StatusBadStep},
        {nullptr, dist.data(), 4 * W, mask.data(), W, {W, H}, 1, 0, state.data(), buf.data(), StatusNullPointer},
        {&st, dist.data(), 4 * W - 4, mask.data(), W, {W, H}, 1, 0, state.data(), buf.data(), StatusBadStep},
        {&st, dist.data(), 4 * W + 2, mask.data(), W, {W, H}, 1, 0, state.data(), buf.data(),
         StatusStepNotMultiple},
        {&st, dist.data(), 4 * W, mask.data(), W, {W, H}, 1, 0, nullptr, buf.data(), StatusNullPointer},
        {&st, dist.data(), 4 * W, mask.data(), W, {W, H}, 1, 0, state.data(), nullptr, StatusNullPointer},
        {&st, dist.data(), 4 * W, mask.data(), W, {W, H}, 0.5f, 0, state.data(), buf.data(), StatusBadArgument},
        {&st, dist.data(), 4 * W, mask.data(), W, {W, H}, 1, -1, state.data(), buf.data(), StatusBadArgument},
    };
    for (size_t i = 0; i < std::size(initCases); ++i) {
        auto& c = initCases[i];
        // The state is filled with a marker before each call, so a rejected set-up that had
        // already written into it would show.
        std::fill(state.begin(), state.end(), uint8_t(0xAB));
        EXPECT_EQ(zyliInpaintInit_8u_C1R(c.pp, c.d, c.dstep, c.m, c.mstep, c.roi, c.radius, c.flag, c.sb, c.bb),
                  c.want)
            << i;
        EXPECT_TRUE(std::all_of(state.begin(), state.end(), [](uint8_t v) { return v == 0xAB; })) << i;
    }
    // The loop above overwrote the state, so a valid one-channel state is built here for the fill
    // cases, with the radius the buffers were sized for.
    ASSERT_EQ(zyliInpaintInit_8u_C1R(&st, dist.data(), 4 * W, mask.data(), W, {W, H}, 1.9f, 0, state.data(),
                                     buf.data()),
              StatusOk);
    // Both images have room for three channels, so the three-channel rows stay within bounds.
    // Source 9 and destination 1 differ, which makes an early copy visible.
    std::vector<uint8_t> src(size_t(W * H * 3), 9), dst(src.size(), 1);
    // The size must equal the one given at set-up, so one column fewer and one row more are both
    // refused. A single step is used for source and destination.
    struct {
        const uint8_t* s;
        uint8_t* d;
        RoiSize roi;
        int32_t step;
        InpaintState* st;
        uint8_t* bb;
        bool c3;
        StatusCode want;
    } fillCases[] = {
        {nullptr, dst.data(), {W, H}, W, st, buf.data(), false, StatusNullPointer},
        {src.data(), dst.data(), {W, H}, W, nullptr, buf.data(), false, StatusNullPointer},
        {src.data(), dst.data(), {0, H}, W, st, buf.data(), false, StatusBadSize},
        {src.data(), dst.data(), {W - 1, H}, W, st, buf.data(), false, StatusBadSize},
        {src.data(), dst.data(), {W, H + 1}, W, st, buf.data(), false, StatusBadSize},
        {src.data(), dst.data(), {W, H}, W - 1, st, buf.data(), false, StatusBadStep},
        {src.data(), dst.data(), {W, H}, 3 * W - 1, st, buf.data(), true, StatusBadStep},
        {src.data(), dst.data(), {W, H}, W, st, nullptr, false, StatusNullPointer},
        // A one-channel state given to the three-channel form.
        {src.data(), dst.data(), {W, H}, 3 * W, st, buf.data(), true, StatusBadArgument},
    };
    for (size_t i = 0; i < std::size(fillCases); ++i) {
        auto& c = fillCases[i];
        std::fill(dst.begin(), dst.end(), uint8_t(1));
        const StatusCode got = c.c3 ? zyliInpaint_8u_C3R(c.s, c.step, c.d, c.step, c.roi, c.st, c.bb)
                                    : zyliInpaint_8u_C1R(c.s, c.step, c.d, c.step, c.roi, c.st, c.bb);
        EXPECT_EQ(got, c.want) << i;
        // A rejected call must leave the destination untouched, so the checks have to come before
        // the copying.
        EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint8_t v) { return v == 1; })) << i;
    }
}

}  // namespace
