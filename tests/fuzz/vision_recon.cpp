// Morphological reconstruction by dilation and erosion of every type and
// both connectivities, with any marker (below, above or across the mask),
// any mask, region and steps (hostile ones included), and the size query
// with any type and channel count. The work buffer is exactly the size
// reported and every buffer is guarded (guarded.h); a refused call writes
// nothing. Results without NaN are checked against a priority flood of the
// definition: each pixel takes the best level at which a path of mask
// values joins it to a marker value, never past its own mask value.
// fuzz-links: vision/recon signal/memory signal/vector
#include "zylvision.h"

#include "frame/guarded.h"
#include "frame/vision_pixels.h"

#include <algorithm>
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

// Signature shared by the eight reconstruction entry points: mask and its step, marker and its
// step, region, work buffer, norm. The marker image is not const because the result replaces it.
template <class T>
using Fn = StatusCode (*)(const T*, int32_t, T*, int32_t, RoiSize, uint8_t*, int32_t);

// Reconstruction by dilation: R(p) = max over q and paths q..p of
// min(marker(q), the smallest mask value on the path); erosion the dual.
template <class T>
std::vector<T> reference(const Plane<T>& mask, const Plane<T>& marker, bool dilate, int norm)
{
    const int64_t w = mask.w, h = mask.h, n = w * h;
    // These two lambdas are the whole difference between dilation and erosion: which of two levels
    // wins, and how the mask caps a level. The flood below uses them alone and has no other branch
    // on the direction.
    const auto better = [&](T a, T b) { return dilate ? a > b : a < b; };
    const auto limit = [&](T a, T m) { return dilate ? std::min(a, m) : std::max(a, m); };
    std::vector<T> r(static_cast<size_t>(n));
    std::vector<bool> done(size_t(n), false);
    using Item = std::pair<T, int64_t>;
    // A priority queue hands out the item that compares greatest, so "less" here means "has the
    // worse level". The top is then the highest level for dilation and the lowest for erosion.
    const auto cmp = [&](const Item& a, const Item& b) { return better(b.first, a.first); };
    std::priority_queue<Item, std::vector<Item>, decltype(cmp)> q(cmp);
    for (int64_t i = 0; i < n; ++i) {
        // Each pixel starts as a source with its marker value cut to its own mask value. For
        // dilation, marker 9 over mask 5 starts at 5, marker 3 over mask 5 at 3.
        r[size_t(i)] = limit(marker.v[size_t(i)], mask.v[size_t(i)]);
        q.push({r[size_t(i)], i});
    }
    while (!q.empty()) {
        const auto [v, p] = q.top();
        q.pop();
        // A pixel improved after it was queued leaves its older entry behind; that entry is stale
        // and is dropped here instead of being searched for in the queue.
        if (done[size_t(p)] || v != r[size_t(p)])
            continue;
        // The level is final at the first valid pop: a step to a neighbour can keep or worsen a
        // level but not better it, so nothing still queued can offer this pixel more.
        done[size_t(p)] = true;
        const int64_t px = p % w, py = p / w;
        for (int64_t dy = -1; dy <= 1; ++dy)
            for (int64_t dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dy == 0) || (norm == 1 && dx != 0 && dy != 0))
                    continue;
                const int64_t x = px + dx, y = py + dy;
                if (x < 0 || y < 0 || x >= w || y >= h)
                    continue;
                const int64_t k = y * w + x;
                // For dilation, level 7 reaches a neighbour with mask 4 as 4 and one with mask 9
                // as 7. The mask values along the path so limit what arrives.
                const T c = limit(v, mask.v[size_t(k)]);
                if (!done[size_t(k)] && better(c, r[size_t(k)])) {
                    r[size_t(k)] = c;
                    q.push({c, k});
                }
            }
    }
    return r;
}

// Draws the arguments from the input, works out the status the call must return, runs it and
// compares the marker image with reference(). The order of the draws fixes what an input means, so
// moving one changes how stored inputs replay.
template <class T>
int run(Reader& in, int32_t type, Fn<T> dil, Fn<T> ero)
{
    const uint32_t sel = in.take(1), hostile = in.take(1), pads = in.take(1);
    const int64_t w = 1 + in.take(1) % 32, h = 1 + in.take(1) % 16;
    // With the top bit of sel set the norm is any value from -128 to 127, which reaches the
    // refusal; otherwise it is 0 or 1.
    const int32_t norm = (sel & 0x80) ? int32_t(int8_t(in.take(1))) : int32_t(sel & 1);
    const bool dilate = sel & 2, wild = sel & 4;
    const RoiSize roi{int32_t(w), int32_t(h)};
    int size = -1;
    if (zyliMorphReconstructGetBufferSize(roi, type, 1, &size) != StatusOk)
        abort();
    const int64_t e = int64_t(sizeof(T));
    // The reported size must match exactly, so a new buffer layout needs a new formula here. For a
    // 10 by 4 region: 205 bytes for 1-byte elements, 410 for 2, 328 for 4 and 492 for 8.
    const int64_t formula = e == 1 ? 4 * w + h + 161 : e == 2 ? 8 * w + 2 * h + 322 : e == 4 ? 16 * w + h + 164
                                                                                         : 32 * w + h + 168;
    if (size != formula)
        abort();
    Guarded buf(size_t(size), (sel >> 3 & 7) * 4);
    // A marker below the mask (as usual), above it, or unrelated.
    Plane<T> mask(w, h, 1), marker(w, h, 1);
    zylfuzz::fillPlane(mask, in, wild);
    const uint32_t rel = in.take(1) % 3;
    for (size_t i = 0; i < marker.v.size(); ++i) {
        const T m = zylfuzz::element<T>(in, wild);
        if (rel == 2)
            marker.v[i] = m;
        else if (in.take(1) < 200)
            marker.v[i] = (rel == 0) == dilate ? std::min(m, mask.v[i]) : std::max(m, mask.v[i]);
        else
            marker.v[i] = mask.v[i];
    }
    // One selector value asks for a single byte of padding on wider elements, where a mask step
    // need not be a multiple of the element; the expected status is taken from the step that
    // results.
    auto im = zylfuzz::imageOf(mask, (pads & 7) == 7 && e > 1 ? 1 : int64_t(pads & 3) * e);
    auto ik = zylfuzz::imageOf(marker, int64_t(pads >> 3 & 3) * e);
    int32_t ms = int32_t(im->step()), ks = int32_t(ik->step());
    RoiSize r = roi;
    uint8_t* b = buf.data();
    const T* mp = reinterpret_cast<const T*>(im->origin());
    T* kp = reinterpret_cast<T*>(ik->origin());
    // One argument is spoiled when the high four bits are all set, and even then low values 6 and
    // 7 leave the call valid.
    switch ((hostile & 0xF0) == 0xF0 ? hostile & 7 : 7) {
    case 0: b = nullptr; break;
    case 1: mp = nullptr; break;
    case 2: r.width = 0; break;
    case 3: ms = int32_t(w * e) - 1; break;
    case 4: ks = -ks; break;
    // Half an element more breaks the multiple rule: 2 bytes for a 4-byte type. Byte elements have
    // no such rule, so their step stays as it was.
    case 5: ks += e > 1 ? int32_t(e) / 2 : 0; break;
    default: break;
    }
    StatusCode want = StatusOk;
    if (!b || !mp)
        want = StatusNullPointer;
    else if (r.width < 1 || r.height < 1)
        want = StatusBadSize;
    else if (ms < r.width * e || ks < r.width * e)
        want = StatusBadStep;
    else if (e > 1 && (ms % e != 0 || ks % e != 0))
        want = StatusStepNotMultiple;
    else if (norm != 0 && norm != 1)
        want = StatusBadArgument;
    const StatusCode st = (dilate ? dil : ero)(mp, ms, kp, ks, r, b, norm);
    // Guards and the untouched mask are checked before the status, so they are covered for refused
    // calls too.
    buf.checkGuards();
    im->check(false);
    if (st != want)
        abort();
    ik->check(st == StatusOk);
    if (st != StatusOk)
        return 0;
    // NaN has no order, so neither the flood nor the final comparison would mean anything; such
    // inputs test the status and the guards alone.
    if constexpr (std::is_floating_point_v<T>) {
        for (size_t i = 0; i < mask.v.size(); ++i)
            if (std::isnan(mask.v[i]) || std::isnan(marker.v[i]))
                return 0;
    }
    const std::vector<T> want2 = reference(mask, marker, dilate, norm);
    for (int64_t y = 0; y < h; ++y)
        for (int64_t x = 0; x < w; ++x) {
            T g;
            std::memcpy(&g, ik->at(x, y), sizeof(T));
            if (!(g == want2[size_t(y * w + x)]))
                abort();
        }
    return 0;
}

// Tests the size query with sides from -128 to 127, types 0 to 23 and 0 to 4 channels. The value
// reported on success is left to run(), which knows the formula.
int runSize(Reader& in)
{
    const RoiSize roi{int32_t(int8_t(in.take(1))), int32_t(int8_t(in.take(1)))};
    const int32_t type = int32_t(in.take(1) % 24), ch = int32_t(in.take(1) % 5);
    Guarded out(4);
    const std::vector<uint8_t> before(out.data(), out.data() + 4);
    const StatusCode st = zyliMorphReconstructGetBufferSize(roi, type, ch, reinterpret_cast<int32_t*>(out.data()));
    out.checkGuards();
    // The order of the tests matters when several arguments are wrong: width 0 with type 2 must
    // give the size error, not the type error.
    const StatusCode want = roi.width < 1 || roi.height < 1                            ? StatusBadSize
                            : type != 1 && type != 5 && type != 13 && type != 19 ? StatusBadDataType
                            : ch != 1                                            ? StatusBadChannelCount
                                                                                 : StatusOk;
    if (st != want || (st != StatusOk && std::memcmp(out.data(), before.data(), 4) != 0))
        abort();
    if (zyliMorphReconstructGetBufferSize(RoiSize{4, 4}, 1, 1, nullptr) != StatusNullPointer)
        abort();
    return 0;
}

} // namespace

// The first byte picks the element type or the size query. The type number passed must agree with
// the template argument, since run() checks the buffer formula for sizeof(T) against the size
// reported for that number.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    switch (in.take(1) % 5) {
    case 0: return run<uint8_t>(in, 1, zyliMorphReconstructDilate_8u_C1IR, zyliMorphReconstructErode_8u_C1IR);
    case 1: return run<uint16_t>(in, 5, zyliMorphReconstructDilate_16u_C1IR, zyliMorphReconstructErode_16u_C1IR);
    case 2: return run<float>(in, 13, zyliMorphReconstructDilate_32f_C1IR, zyliMorphReconstructErode_32f_C1IR);
    case 3: return run<double>(in, 19, zyliMorphReconstructDilate_64f_C1IR, zyliMorphReconstructErode_64f_C1IR);
    default: return runSize(in);
    }
}
