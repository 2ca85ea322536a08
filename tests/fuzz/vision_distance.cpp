// Distance transforms: the chamfer metric tables, the 3x3 and 5x5 chamfer
// transforms with integer (8u, 8u in place, 16u) and float maps over any
// metrics (the tables' own, regular, irregular, zero, negative, NaN, huge),
// the exact Euclidean transform and fast marching with any radius (0,
// positive, negative, NaN, infinite), over any region and steps, hostile
// ones included. Work buffers are exactly the sizes reported and every
// buffer is guarded (guarded.h); a refused call writes nothing. The exact
// transform is checked against a brute-force search; the chamfer maps
// against the cheapest paths over their steps (no value below it), the
// in-place form against the separate one and the 8-bit map against the
// 16-bit one; fast marching against the signs its modes promise.
// fuzz-links: vision/distance vision/frame
#include "zylvision.h"

#include "frame/guarded.h"
#include "frame/vision_pixels.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <queue>
#include <vector>

namespace {

using zylfuzz::Guarded;
using zylfuzz::Image;
using zylfuzz::Plane;
using zylfuzz::Reader;

// Features (zero pixels) sparse, dense, none or all.
void fillFeatures(Plane<uint8_t>& p, Reader& in)
{
    // Five fill modes, kinds 0 to 4, where a zero byte is a feature. The last one uses raw input
    // bytes, so a feature there needs an input byte of 0.
    const uint32_t kind = in.take(1) % 5;
    for (uint8_t& v : p.v) {
        const uint32_t b = in.take(1);
        // In the sparse mode a byte below 12 becomes a feature and the rest map to 1..200, never
        // to 0: 11 gives 0, 12 gives 13 and 200 gives 1. Kind 2 has no feature at all and kind 3
        // nothing but features. A byte is consumed for each pixel even in those two, so the input
        // that follows sits at the same place for every kind.
        v = kind == 0 ? uint8_t(b < 12 ? 0 : 1 + b % 200) : kind == 1 ? uint8_t(b & 1) : kind == 2 ? 7 : kind == 3 ? 0 : uint8_t(b);
    }
}

// The cheapest path from any feature over the given steps (edge a,
// diagonal b, knight c when c > 0), by Dijkstra in double.
std::vector<double> cheapest(const Plane<uint8_t>& s, double a, double b, double c)
{
    const int64_t w = s.w, h = s.h;
    // Infinity stays in every pixel when there is no feature to start from; the callers cap it
    // with the largest value of their map type before comparing.
    std::vector<double> d(size_t(w * h), INFINITY);
    using Item = std::pair<double, int64_t>;
    // std::greater turns the queue into a min-heap, so the pixel with the smallest distance comes
    // out first.
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> q;
    // All features start at distance 0 in one search, so each pixel ends with the cost from
    // whichever feature is cheapest to reach it from.
    for (int64_t i = 0; i < w * h; ++i)
        if (s.v[size_t(i)] == 0) {
            d[size_t(i)] = 0;
            q.push({0.0, i});
        }
    // The third number picks the cost: 0 for an edge step, 1 for a diagonal, 2 for a knight's
    // move.
    static const int kSteps[16][3] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},  {0, -1, 0},  {1, 1, 1},   {1, -1, 1},
                                      {-1, 1, 1}, {-1, -1, 1}, {1, 2, 2}, {2, 1, 2},  {-1, 2, 2},  {-2, 1, 2},
                                      {1, -2, 2}, {2, -1, 2}, {-1, -2, 2}, {-2, -1, 2}};
    while (!q.empty()) {
        const auto [dv, p] = q.top();
        q.pop();
        // An improved pixel is pushed again instead of being updated in the heap, so older entries
        // with a larger distance are still queued and have to be dropped here.
        if (dv > d[size_t(p)])
            continue;
        for (const auto& st : kSteps) {
            const double cost = st[2] == 0 ? a : st[2] == 1 ? b : c;
            // The 3x3 callers pass c = 0, which takes the knight's moves out of the search.
            if (cost <= 0)
                continue;
            // The column and the row are tested separately, because a step past the right edge
            // would otherwise land on the first pixel of the next row.
            const int64_t x = p % w + st[0], y = p / w + st[1];
            if (x < 0 || y < 0 || x >= w || y >= h)
                continue;
            const double nd = dv + cost;
            if (nd < d[size_t(y * w + x)]) {
                d[size_t(y * w + x)] = nd;
                q.push({nd, y * w + x});
            }
        }
    }
    return d;
}

int runMasks(Reader& in)
{
    // The remainder keeps the sign, so size runs over -7..7 and norm over -4..4, which covers the
    // sizes 3 and 5, the norms 0 to 2 and refused values on both sides.
    const int32_t size = int32_t(int8_t(in.take(1))) % 8, norm = int32_t(int8_t(in.take(1))) % 5;
    // The combined code is either raw input or built from the pair: size 5 and norm 2 give 52. A
    // negative norm borrows from the size: 3 and -1 give 29, which splits into size 2 and norm 9.
    const int32_t code = (in.take(1) & 1) ? int32_t(in.take(4)) : size * 10 + norm;
    // Twelve bytes hold exactly three 32-bit metrics, the most a mask has.
    Guarded f(12), g(12), k(12);
    const std::vector<uint8_t> fBefore(f.data(), f.data() + 12), gBefore(g.data(), g.data() + 12);
    float* pf = reinterpret_cast<float*>(f.data());
    const StatusCode s1 = zyliGetDistanceTransformMask_32f(size, norm, pf);
    const StatusCode s2 = zyliGetDistanceTransformMask_32s(size, norm, reinterpret_cast<int32_t*>(g.data()));
    const StatusCode s3 = zyliGetDistanceTransformMask(code, reinterpret_cast<float*>(k.data()));
    f.checkGuards();
    g.checkGuards();
    k.checkGuards();
    // The direct forms test the size first, so size 4 with norm 3 is a bad size. The cast to
    // unsigned also catches negative norms, since -1 becomes a huge number.
    const StatusCode want = size != 3 && size != 5 ? StatusBadSize : uint32_t(norm) > 2 ? StatusBadArgument : StatusOk;
    if (s1 != want || s2 != want)
        abort();
    if (want != StatusOk && (std::memcmp(f.data(), fBefore.data(), 12) != 0 || std::memcmp(g.data(), gBefore.data(), 12) != 0))
        abort();
    // The combined code splits into a size and a norm; the norm is tested
    // first.
    const int32_t cs = code / 10, cn = code % 10;
    // Here the order is the other way round: code 43 fails on its norm 3 although size 4 is wrong
    // too, while code 40 has a valid norm and fails on the size.
    const StatusCode want3 = uint32_t(cn) > 2 ? StatusBadArgument : cs != 3 && cs != 5 ? StatusBadSize : StatusOk;
    if (s3 != want3)
        abort();
    // An accepted code must give the same metrics as the direct float form. For a 3x3 mask the
    // comparison stops after 8 bytes, the edge and diagonal metrics, as the third one plays no
    // part there.
    if (s3 == StatusOk) {
        Guarded r(12);
        if (zyliGetDistanceTransformMask_32f(cs, cn, reinterpret_cast<float*>(r.data())) != StatusOk ||
            std::memcmp(r.data(), k.data(), size_t(cs == 3 ? 8 : 12)) != 0)
            abort();
    }
    // Null metrics: -8 for the direct forms; the combined form tests the
    // norm first.
    if (zyliGetDistanceTransformMask_32f(3, 0, nullptr) != StatusNullPointer ||
        zyliGetDistanceTransformMask(code, nullptr) != (uint32_t(cn) > 2 ? StatusBadArgument : StatusNullPointer))
        abort();
    return 0;
}

// The arguments of one call after possible spoiling. Null pointers are kept as flags, so that
// checkStatus can work out the expected status from the same record that the caller builds its
// call from.
struct Steps {
    int32_t src, dst;
    RoiSize roi;
    bool nullSrc, nullDst, nullMetrics, nullBuf;
};

// Hostile arguments now and then: null pointers, an empty region, short,
// zero, negative or misaligned steps.
Steps takeSteps(uint32_t hostile, int32_t src, int32_t dst, RoiSize roi, int64_t dstElem)
{
    Steps s{src, dst, roi, false, false, false, false};
    // Spoiling needs a high nibble of 15, and low nibbles 11 to 15 still change nothing, so most
    // inputs go through with sound arguments.
    if ((hostile & 0xF0) != 0xF0)
        return s;
    switch (hostile & 0x0F) {
    case 0: s.nullSrc = true; break;
    case 1: s.nullDst = true; break;
    case 2: s.nullMetrics = true; break;
    case 3: s.nullBuf = true; break;
    case 4: s.roi.width = 0; break;
    case 5: s.roi.height = -3; break;
    // One byte less than a row of the 8-bit source, which must be refused as a bad step.
    case 6: s.src = roi.width - 1; break;
    // One byte less than a destination row: ten floats need 40 and get 39. This is also no
    // multiple of 4, but the length is tested before the multiple.
    case 7: s.dst = int32_t(roi.width * dstElem) - 1; break;
    // Long enough but no multiple of the element size. A one-byte destination cannot be misaligned
    // this way, so its step stays as it was.
    case 8: s.dst = int32_t(dstElem > 1 ? dst + 1 : dst); break;
    case 9: s.src = -src; break;
    case 10: s.dst = 0; break;
    default: break;
    }
    return s;
}

StatusCode checkStatus(const Steps& s, int64_t dstElem, bool needBuf)
{
    // The order of these tests is part of what is checked: pointers, then region, then step
    // length, then step multiple. The callers add their own last test, of metrics or radius, only
    // when this returns StatusOk. The chamfer forms take no work buffer and pass needBuf false, so
    // a nullBuf flag does not count for them.
    if (s.nullSrc || s.nullDst || s.nullMetrics || (needBuf && s.nullBuf))
        return StatusNullPointer;
    if (s.roi.width < 1 || s.roi.height < 1)
        return StatusBadSize;
    // The comparison is signed, so zero and negative steps are refused here as well.
    if (s.src < s.roi.width || s.dst < s.roi.width * dstElem)
        return StatusBadStep;
    if (dstElem > 1 && s.dst % dstElem != 0)
        return StatusStepNotMultiple;
    return StatusOk;
}

int runChamferInt(Reader& in)
{
    const bool five = in.take(1) & 1;
    const uint32_t sel = in.take(1), hostile = in.take(1), pads = in.take(1);
    // The form hostile arguments go to: 8u, in place, 16u.
    const int which = int(in.take(1) % 3);
    const int64_t w = 1 + in.take(1) % 32, h = 1 + in.take(1) % 16;
    int32_t metrics[3];
    // Bit 0x80 takes the metrics from the input, as full 32-bit values or as signed bytes that are
    // often zero or negative. Without it they come from the table for one of the three norms.
    if (sel & 0x80) {
        for (int32_t& m : metrics)
            m = (sel & 0x40) ? int32_t(in.take(4)) : int32_t(int8_t(in.take(1)));
    } else {
        zyliGetDistanceTransformMask_32s(five ? 5 : 3, int(sel % 3), metrics);
        // Adds 0 to 4 to the edge or the diagonal metric, which gives masks close to the table's
        // but with irregular proportions.
        if (sel & 0x10)
            metrics[sel >> 5 & 1] += int32_t(in.take(1) % 5);
    }
    Plane<uint8_t> src(w, h, 1);
    fillFeatures(src, in);
    Plane<uint8_t> d8(w, h, 1);
    Plane<uint16_t> d16(w, h, 1);
    zylfuzz::fillPlane(d8, in, false);
    zylfuzz::fillPlane(d16, in, false);
    auto is = zylfuzz::imageOf(src, int64_t(pads & 3));
    // The in-place form overwrites its source, so it gets its own copy of the same pixels.
    auto inplace = zylfuzz::imageOf(src, int64_t(pads & 3));
    auto i8 = zylfuzz::imageOf(d8, int64_t(pads >> 2 & 3));
    // The padding is doubled to keep the 16-bit step a multiple of 2; an odd step would be
    // refused.
    auto i16 = zylfuzz::imageOf(d16, int64_t(pads >> 4 & 3) * 2);
    Guarded m(12);
    std::memcpy(m.data(), metrics, 12);
    const int32_t* pm = reinterpret_cast<const int32_t*>(m.data());
    const RoiSize roi{int32_t(w), int32_t(h)};
    const Steps s = takeSteps(hostile, int32_t(is->step()), int32_t(which == 2 ? i16->step() : i8->step()), roi,
                              which == 2 ? 2 : 1);
    StatusCode want = checkStatus(s, which == 2 ? 2 : 1, false);
    // The third metric counts for the 5x5 mask alone; a 3x3 call must succeed whatever it holds.
    const bool badMetrics = metrics[0] < 1 || metrics[1] < 1 || (five && metrics[2] < 1);
    if (want == StatusOk && badMetrics)
        want = StatusBadMetrics;
    const uint8_t* sp = s.nullSrc ? nullptr : is->origin();
    const int32_t* mp = s.nullMetrics ? nullptr : pm;
    // The form the hostile arguments go to gets them; the other two get
    // sound ones.
    using Map8 = StatusCode (*)(const uint8_t*, int, uint8_t*, int, RoiSize, const int32_t*);
    using InPlace = StatusCode (*)(uint8_t*, int, RoiSize, const int32_t*);
    using Map16 = StatusCode (*)(const uint8_t*, int, uint16_t*, int, RoiSize, const int32_t*);
    static const Map8 k8[2] = {zyliDistanceTransform_3x3_8u_C1R, zyliDistanceTransform_5x5_8u_C1R};
    static const InPlace kI[2] = {zyliDistanceTransform_3x3_8u_C1IR, zyliDistanceTransform_5x5_8u_C1IR};
    static const Map16 k16[2] = {zyliDistanceTransform_3x3_8u16u_C1R, zyliDistanceTransform_5x5_8u16u_C1R};
    const bool h0 = which == 0, h1 = which == 1, h2 = which == 2;
    // The flag five indexes each table: 0 for the 3x3 function, 1 for the 5x5 one. All three forms
    // run on every input, so the two that are not spoiled still have to return their normal
    // status.
    const StatusCode st8 = k8[five](h0 ? sp : is->origin(), h0 ? s.src : int32_t(is->step()),
                                    h0 && s.nullDst ? nullptr : i8->origin(), h0 ? s.dst : int32_t(i8->step()),
                                    h0 ? s.roi : roi, h0 ? mp : pm);
    // There is one image here, so either null flag makes its pointer null.
    const StatusCode stI = kI[five](h1 && (s.nullSrc || s.nullDst) ? nullptr : inplace->origin(),
                                    h1 ? s.src : int32_t(inplace->step()), h1 ? s.roi : roi, h1 ? mp : pm);
    const StatusCode st16 = k16[five](h2 ? sp : is->origin(), h2 ? s.src : int32_t(is->step()),
                                      h2 && s.nullDst ? nullptr : reinterpret_cast<uint16_t*>(i16->origin()),
                                      h2 ? s.dst : int32_t(i16->step()), h2 ? s.roi : roi, h2 ? mp : pm);
    m.checkGuards();
    is->check(false);
    // The in-place form has a single step for source and destination.
    StatusCode wantI = want;
    if (which == 1) {
        Steps t = s;
        // A spoiled destination step never reaches the in-place call. With hostile 0xF7 the status
        // in want is a bad step, but the source step is intact and the call must succeed; copying
        // the source step over the destination's gives that result.
        t.dst = t.src;
        wantI = checkStatus(t, 1, false);
        if (wantI == StatusOk && badMetrics)
            wantI = StatusBadMetrics;
    }
    const StatusCode good = badMetrics ? StatusBadMetrics : StatusOk;
    if (st8 != (which == 0 ? want : good) || stI != (which == 1 ? wantI : good) || st16 != (which == 2 ? want : good))
        abort();
    i8->check(st8 == StatusOk);
    inplace->check(stI == StatusOk);
    i16->check(st16 == StatusOk);
    // The maps are compared with each other, so all three have to exist.
    if (st8 != StatusOk || stI != StatusOk || st16 != StatusOk)
        return 0;
    // Features 0; no value below the cheapest path over the mask's steps
    // (capped at the type's largest value); the in-place map equals the
    // separate one, and the 8-bit map is the 16-bit one capped.
    const std::vector<double> low = cheapest(src, metrics[0], metrics[1], five ? metrics[2] : 0);
    for (int64_t y = 0; y < h; ++y)
        for (int64_t x = 0; x < w; ++x) {
            const uint8_t a = *i8->at(x, y), b = *inplace->at(x, y);
            uint16_t c;
            // The 16-bit value is copied out bytewise because the image hands out byte pointers.
            std::memcpy(&c, i16->at(x, y), 2);
            const double l = low[size_t(y * w + x)];
            // A 16-bit distance of 300 must show up as 255 in both 8-bit maps, and one of 200 as
            // 200.
            if (a != b || a != std::min<uint16_t>(c, 255))
                abort();
            // This is a lower bound: a map may lie above the cheapest path but not below it.
            // Without any feature the bound is infinite and capped at 65535, so every pixel must
            // then hold exactly 65535.
            if (src.at(x, y) == 0 ? c != 0 : double(c) < std::min(l, 65535.0))
                abort();
        }
    return 0;
}

int runChamferFloat(Reader& in)
{
    const bool five = in.take(1) & 1;
    const uint32_t sel = in.take(1), hostile = in.take(1), pads = in.take(1);
    const int64_t w = 1 + in.take(1) % 32, h = 1 + in.take(1) % 16;
    float metrics[3];
    if (sel & 0x80) {
        // The milder choice gives sixteenths from 0 to 15.9375, where 0 has to be refused.
        for (float& m : metrics)
            m = (sel & 0x40) ? zylfuzz::wildFloat(in) : float(in.take(1)) / 16.0f;
    } else {
        zyliGetDistanceTransformMask_32f(five ? 5 : 3, int(sel % 3), metrics);
    }
    Plane<uint8_t> src(w, h, 1);
    fillFeatures(src, in);
    Plane<float> d(w, h, 1);
    zylfuzz::fillPlane(d, in, false);
    auto is = zylfuzz::imageOf(src, int64_t(pads & 3));
    auto id = zylfuzz::imageOf(d, int64_t(pads >> 2 & 3) * 4);
    Guarded m(12);
    std::memcpy(m.data(), metrics, 12);
    const RoiSize roi{int32_t(w), int32_t(h)};
    const Steps s = takeSteps(hostile, int32_t(is->step()), int32_t(id->step()), roi, 4);
    StatusCode want = checkStatus(s, 4, false);
    // A NaN metric is not refused.
    const bool badMetrics = metrics[0] <= 0 || metrics[1] <= 0 || (five && metrics[2] <= 0);
    if (want == StatusOk && badMetrics)
        want = StatusBadMetrics;
    const uint8_t* sp = s.nullSrc ? nullptr : is->origin();
    float* dp = s.nullDst ? nullptr : reinterpret_cast<float*>(id->origin());
    const float* mp = s.nullMetrics ? nullptr : reinterpret_cast<const float*>(m.data());
    const StatusCode st = five ? zyliDistanceTransform_5x5_8u32f_C1R(sp, s.src, dp, s.dst, s.roi, mp)
                               : zyliDistanceTransform_3x3_8u32f_C1R(sp, s.src, dp, s.dst, s.roi, mp);
    m.checkGuards();
    is->check(false);
    if (st != want)
        abort();
    id->check(st == StatusOk);
    if (st != StatusOk)
        return 0;
    // With an infinite or NaN metric there is no meaningful path cost to compare with, so the test
    // ends after the status, the guards and the untouched source.
    const bool plain = std::isfinite(metrics[0]) && std::isfinite(metrics[1]) && (!five || std::isfinite(metrics[2]));
    if (!plain)
        return 0;
    // Features 0; others never below the cheapest path (rounding aside)
    // and never above FLT_MAX.
    const double b = five ? std::min(double(metrics[1]), 2.0 * metrics[0]) : metrics[1];
    const std::vector<double> low = cheapest(src, metrics[0], b, five ? metrics[2] : 0);
    for (int64_t y = 0; y < h; ++y)
        for (int64_t x = 0; x < w; ++x) {
            float g;
            std::memcpy(&g, id->at(x, y), 4);
            const double l = low[size_t(y * w + x)];
            // The negated comparison also rejects NaN and infinity. The factor leaves room for
            // float rounding along the path, while a feature must be exactly 0.
            if (src.at(x, y) == 0 ? g != 0 : !(g <= FLT_MAX) || double(g) < std::min(l, double(FLT_MAX)) * (1 - 1e-5))
                abort();
        }
    return 0;
}

int runTrue(Reader& in)
{
    const uint32_t hostile = in.take(1), pads = in.take(1);
    const int64_t w = 1 + in.take(1) % 40, h = 1 + in.take(1) % 24;
    const RoiSize roi{int32_t(w), int32_t(h)};
    int size = -1;
    if (zyliTrueDistanceTransformGetBufferSize_8u32f_C1R(roi, &size) != StatusOk)
        abort();
    // The buffer size depends on the longer side rounded up to a multiple of 4. A 10 by 6 region
    // gives m4 = 12 and 624 + 168 + 84 = 876 bytes.
    const int64_t m4 = (std::max(w, h) + 3) / 4 * 4;
    if (size != 52 * m4 + 28 * h + 84)
        abort();
    // The offset is 0, 4, 8 or 12 bytes, so the transform has to work with a buffer that is
    // aligned to 4 bytes and no further.
    Guarded buf(size_t(size), (pads >> 4 & 3) * 4);
    Plane<uint8_t> src(w, h, 1);
    fillFeatures(src, in);
    Plane<float> d(w, h, 1);
    zylfuzz::fillPlane(d, in, false);
    auto is = zylfuzz::imageOf(src, int64_t(pads & 3));
    auto id = zylfuzz::imageOf(d, int64_t(pads >> 2 & 3) * 4);
    const Steps s = takeSteps(hostile, int32_t(is->step()), int32_t(id->step()), roi, 4);
    // This transform takes no metrics, so a nullMetrics flag spoils nothing. takeSteps changes one
    // thing at a time, so clearing all the flags in that case loses no other fault.
    const StatusCode want = s.nullMetrics ? checkStatus(Steps{s.src, s.dst, s.roi, false, false, false, false}, 4, true)
                                          : checkStatus(s, 4, true);
    const StatusCode st = zyliTrueDistanceTransform_8u32f_C1R(s.nullSrc ? nullptr : is->origin(), s.src,
                                                              s.nullDst ? nullptr : reinterpret_cast<float*>(id->origin()),
                                                              s.dst, s.roi, s.nullBuf ? nullptr : buf.data());
    buf.checkGuards();
    is->check(false);
    if (st != want)
        abort();
    id->check(st == StatusOk);
    if (st != StatusOk)
        return 0;
    // The nearest feature by brute force.
    std::vector<int64_t> fx, fy;
    for (int64_t y = 0; y < h; ++y)
        for (int64_t x = 0; x < w; ++x)
            if (src.at(x, y) == 0)
                fx.push_back(x), fy.push_back(y);
    for (int64_t y = 0; y < h; ++y)
        for (int64_t x = 0; x < w; ++x) {
            int64_t best = -1;
            for (size_t k = 0; k < fx.size(); ++k) {
                // Squared distances are whole numbers and therefore exact: an offset of 3 and 4
                // gives 25, and the root is taken once at the end.
                const int64_t dd = (x - fx[k]) * (x - fx[k]) + (y - fy[k]) * (y - fy[k]);
                best = best < 0 || dd < best ? dd : best;
            }
            // Without any feature best stays -1, and every pixel must hold the square root of
            // FLT_MAX.
            const double want1 = best < 0 ? std::sqrt(double(FLT_MAX)) : std::sqrt(double(best));
            float g;
            std::memcpy(&g, id->at(x, y), 4);
            // The tolerance is relative, so it shrinks to nothing at a feature, where the result
            // has to be exactly 0.
            if (std::fabs(double(g) - want1) > 1e-6 * want1)
                abort();
        }
    return 0;
}

int runMarching(Reader& in)
{
    const uint32_t hostile = in.take(1), pads = in.take(1), rsel = in.take(1);
    const int64_t w = 1 + in.take(1) % 32, h = 1 + in.take(1) % 16;
    // Either anything a float can be, a value from 0 down to -7, or a whole number from 0 to 5.
    // The middle choice can yield -0.0, which does not compare below 0 and so counts as radius 0.
    const float radius = (rsel & 0x80) ? zylfuzz::wildFloat(in) : (rsel & 0x40) ? -float(rsel & 7) : float(rsel % 6);
    const RoiSize roi{int32_t(w), int32_t(h)};
    int size = -1;
    if (zyliFastMarchingGetBufferSize_8u32f_C1R(roi, &size) != StatusOk)
        abort();
    // The width is rounded up to a multiple of 32. A 10 by 6 region gives (32 + 5) * 9 + 40 = 373
    // bytes.
    const int64_t w32 = (w + 31) / 32 * 32;
    if (size != (w32 + 5) * (h + 3) + 40)
        abort();
    Guarded buf(size_t(size), (pads >> 4 & 3) * 4);
    Plane<uint8_t> src(w, h, 1);
    fillFeatures(src, in);
    Plane<float> d(w, h, 1);
    zylfuzz::fillPlane(d, in, false);
    auto is = zylfuzz::imageOf(src, int64_t(pads & 3));
    auto id = zylfuzz::imageOf(d, int64_t(pads >> 2 & 3) * 4);
    const Steps s = takeSteps(hostile, int32_t(is->step()), int32_t(id->step()), roi, 4);
    StatusCode want = s.nullMetrics ? checkStatus(Steps{s.src, s.dst, s.roi, false, false, false, false}, 4, true)
                                    : checkStatus(s, 4, true);
    // The radius is judged after all other arguments. A NaN radius fails this comparison and is
    // expected to be accepted.
    if (want == StatusOk && radius < 0)
        want = StatusBadArgument;
    const StatusCode st = zyliFastMarching_8u32f_C1R(s.nullSrc ? nullptr : is->origin(), s.src,
                                                     s.nullDst ? nullptr : reinterpret_cast<float*>(id->origin()), s.dst,
                                                     s.roi, radius, s.nullBuf ? nullptr : buf.data());
    buf.checkGuards();
    is->check(false);
    if (st != want)
        abort();
    id->check(st == StatusOk);
    // Written as a negation so that NaN leaves here too; the value checks below need a finite
    // radius.
    if (st != StatusOk || !(radius >= 0) || !std::isfinite(radius))
        return 0;
    // Object pixels positive; background 0 in the plain mode, and in the
    // band mode 0 or negative, never below the band's limit.
    const float limit = -(radius + 0.00001f);
    for (int64_t y = 0; y < h; ++y)
        for (int64_t x = 0; x < w; ++x) {
            float g;
            std::memcpy(&g, id->at(x, y), 4);
            // The comparisons are negated so that a NaN distance fails in the object and in the
            // band. Radius 0 selects the plain mode, where the background must be exactly 0.
            if (src.at(x, y) != 0 ? !(g > 0) : radius == 0 ? g != 0 : !(g <= 0 && g >= limit))
                abort();
        }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    // The first byte picks the target and the rest of the input belongs to it, so changing that
    // byte gives the same bytes another meaning.
    switch (in.take(1) % 5) {
    case 0: return runMasks(in);
    case 1: return runChamferInt(in);
    case 2: return runChamferFloat(in);
    case 3: return runTrue(in);
    default: return runMarching(in);
    }
}
