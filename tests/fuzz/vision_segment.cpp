// Segmentation on arbitrary markers: watershed of 8-bit reliefs (queue
// flooding and raster relaxation, 8- and 16-bit labels) and of float
// reliefs, gradient segmentation of one and three channels, marker
// labelling (in place and into 32-bit labels), speckle marking of every
// type and segment boundaries, with any norm, flag word, label range,
// difference, size limit, region and steps (hostile ones included). Work
// buffers are exactly the sizes reported and guarded like every image
// (guarded.h); a refused call writes nothing. Gradient segmentation,
// labelling, speckles and boundaries are checked against a direct
// evaluation; the watershed against its invariants (every label written is
// a seed's, 0 or the border value; seeds stay unless borders are drawn).
// fuzz-links: vision/segment vision/flood vision/frame signal/memory signal/vector
#include "zylvision.h"

#include "frame/guarded.h"
#include "frame/vision_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

namespace {

using zylfuzz::Guarded;
using zylfuzz::Image;
using zylfuzz::Plane;
using zylfuzz::Reader;

struct Shape {
    int64_t w, h;
};

// Braced initialisers are evaluated left to right, so the width is drawn before the height. Widths
// are 1 to 40 and heights 1 to 16, never empty.
Shape takeShape(Reader& in)
{
    return Shape{1 + int64_t(in.take(1) % 40), 1 + int64_t(in.take(1) % 16)};
}

// The step a call gets: the image's own, or now and then a hostile one,
// which the checks must refuse (`*bad`); `odd` steps only where the
// element is wider than a byte.
int32_t stepOf(const Image& img, int64_t rowBytes, int64_t eb, uint32_t sel, bool* bad)
{
    *bad = false;
    // Selectors 0xF1 to 0xF4 spoil the step; callers pass 0 for the image's own. They judge the
    // returned step itself when they work out the expected status.
    switch (sel) {
    case 0xF1: *bad = true; return int32_t(rowBytes - 1);
    case 0xF2: *bad = true; return 0;
    case 0xF3: *bad = true; return -int32_t(img.step());
    case 0xF4:
        // A step one byte too long is wrong just for elements wider than a byte; for bytes it is a
        // multiple of 1, and the image's own step is returned instead.
        if (eb > 1) {
            *bad = true;
            return int32_t(img.step()) + 1;
        }
        return int32_t(img.step());
    default: return int32_t(img.step());
    }
}

// Seeds and labels: a sparse marker image of few labels, or any values.
template <class L>
void fillMarkers(Plane<L>& m, Reader& in, uint32_t kind, L maxLabel)
{
    // One byte is drawn per pixel, so values stay at or below 255 for wide labels too. Bit 0 of
    // kind gives labels 1 to 4 at 24 of 256 byte values and 0 elsewhere; bit 1 gives 0 for half
    // the byte values and b % 8 for the rest; otherwise the byte is reduced to the label range.
    for (L& v : m.v) {
        const uint32_t b = in.take(1);
        if (kind & 1)
            v = L(b < 24 ? 1 + b % 4 : 0);
        else if (kind & 2)
            v = L(b < 128 ? 0 : b % 8);
        else
            v = L(b % (uint32_t(maxLabel) + 1));
    }
}

// Form 0 is an 8-bit relief with 8-bit labels, form 1 the same relief with 16-bit labels, form 2 a
// float relief with 16-bit labels. All three share the argument draws, the status rules and the
// label checks at the end.
int runWatershed(Reader& in)
{
    const uint32_t form = in.take(1) % 3, sel = in.take(1);
    const Shape s = takeShape(in);
    const int32_t norm = (sel & 0x80) ? int32_t(int8_t(in.take(1))) : int32_t(sel % 4);
    const uint32_t fsel = in.take(1);
    // Unless the top bit asks for four free bytes, bits 0 and 1 stay in place and bits 2 and 3
    // move up to 6 and 7: 0x0E becomes 0xC2.
    const int32_t flags = (fsel & 0x80) ? int32_t(in.take(4)) : int32_t((fsel & 3) | (fsel & 0x0C) << 4);
    const RoiSize roi{int32_t(s.w), int32_t(s.h)};
    int size = -1;
    const StatusCode gs = form == 0   ? zyliSegmentWatershedGetBufferSize_8u_C1R(roi, &size)
                          : form == 1 ? zyliSegmentWatershedGetBufferSize_8u16u_C1R(roi, &size)
                                      : zyliSegmentWatershedGetBufferSize_32f16u_C1R(roi, &size);
    // No formula is held against this size; it must just be positive. A size reported too small
    // would show when the flooding runs past the buffer into its guard.
    if (gs != StatusOk || size <= 0)
        abort();
    Guarded buf(size_t(size), (sel >> 4 & 3) * 16);
    const uint32_t hostile = in.take(1), pads = in.take(1), mkind = in.take(1);
    const bool wide = form != 0;
    // The border value has all bits of the label type set, so it differs between the two label
    // widths.
    const uint16_t border = wide ? 0xFFFF : 0xFF;
    Plane<uint16_t> marks(s.w, s.h, 1);
    // Markers are drawn in 16 bits for all forms; with narrow labels the limit of 0xFF makes the
    // later copy to bytes lossless.
    fillMarkers<uint16_t>(marks, in, mkind, wide ? 0xFFFF : 0xFF);
    std::unique_ptr<Image> relief, marker;
    Plane<uint8_t> r8(s.w, s.h, 1);
    Plane<float> r32(s.w, s.h, 1);
    if (form == 2) {
        zylfuzz::fillPlane(r32, in, (sel & 0x40) != 0);
        relief = zylfuzz::imageOf(r32, int64_t(pads & 3) * 4);
    } else {
        zylfuzz::fillPlane(r8, in, false);
        relief = zylfuzz::imageOf(r8, int64_t(pads & 3));
    }
    if (wide) {
        marker = zylfuzz::imageOf(marks, int64_t(pads >> 2 & 3) * 2);
    } else {
        Plane<uint8_t> m8(s.w, s.h, 1);
        for (size_t i = 0; i < m8.v.size(); ++i)
            m8.v[i] = uint8_t(marks.v[i]);
        marker = zylfuzz::imageOf(m8, int64_t(pads >> 2 & 3));
    }
    const int64_t rb = form == 2 ? 4 : 1, mb = wide ? 2 : 1;
    bool badR = false, badM = false;
    // 0xF1 to 0xF4 a hostile relief step, 0xE1 to 0xE4 a hostile marker step.
    const int32_t rs = stepOf(*relief, s.w * rb, rb, (hostile & 0xF0) == 0xF0 ? hostile : 0, &badR);
    // Setting bit 4 turns 0xE1 to 0xE4 into the selectors stepOf() knows, 0xE2 into 0xF2 for
    // example. Relief and marker steps are thus not spoiled in the same run.
    const int32_t ms = stepOf(*marker, s.w * mb, mb, (hostile & 0xF0) == 0xE0 ? hostile | 0x10 : 0, &badM);
    RoiSize r = roi;
    // The mask drops the top bit, so 0x55 and 0xD5 both empty the region, and 0x66 and 0xE6 below
    // both take the work buffer away.
    if ((hostile & 0x7F) == 0x55)
        r.height = 0;
    const bool nullBuf = (hostile & 0x7F) == 0x66;
    // The status the checks give, in their order.
    StatusCode want = StatusOk;
    // The products are 64-bit and the steps signed, so zero and negative steps fall under "too
    // short" without a test of their own.
    const bool shortStep = rs < r.width * rb || ms < r.width * mb;
    const bool notMultiple = (rb > 1 && rs % rb != 0) || (mb > 1 && ms % mb != 0);
    // Once pointers, size and steps pass, bit 0 of flags decides. Set, it is refused for float
    // reliefs and allows norms 0 and 1 for the others; clear, bit 1 must be set and the norm may
    // be 0 to 3. The unsigned cast makes a negative norm huge, so one comparison rejects both ends
    // of the range.
    if (nullBuf)
        want = StatusNullPointer;
    else if (r.width < 1 || r.height < 1)
        want = StatusBadSize;
    else if (shortStep)
        want = StatusBadStep;
    else if (notMultiple)
        want = StatusStepNotMultiple;
    else if (form == 2 && (flags & 1))
        want = StatusBadMode;
    else if (form != 2 && (flags & 1))
        want = uint32_t(norm) > 1 ? StatusBadArgument : StatusOk;
    else if (!(flags & 2) || uint32_t(norm) > 3)
        want = StatusBadArgument;
    (void)badR;
    (void)badM;
    uint8_t* b = nullBuf ? nullptr : buf.data();
    StatusCode st;
    if (form == 0)
        st = zyliSegmentWatershed_8u_C1IR(relief->origin(), rs, marker->origin(), ms, r, norm, flags, b);
    else if (form == 1)
        st = zyliSegmentWatershed_8u16u_C1IR(relief->origin(), rs, reinterpret_cast<uint16_t*>(marker->origin()), ms, r,
                                             norm, flags, b);
    else
        st = zyliSegmentWatershed_32f16u_C1IR(reinterpret_cast<const float*>(relief->origin()), rs,
                                              reinterpret_cast<uint16_t*>(marker->origin()), ms, r, norm, flags, b);
    buf.checkGuards();
    relief->check(false);
    if (st != want)
        abort();
    // The marker image holds seeds on entry and labels on return, so it is the one image a
    // successful call may change.
    marker->check(st == StatusOk);
    if (st != StatusOk)
        return 0;
    // Every label written is a seed's, 0 or the border value; without
    // borders every seed keeps its label.
    std::set<uint32_t> seeds;
    // Collects the non-zero labels of the input; a result label outside this set, other than 0 and
    // the border value, was made up by the flooding.
    for (uint16_t v : marks.v)
        if (v)
            seeds.insert(wide ? v : uint8_t(v));
    // Either of bits 6 and 7 draws borders, which may replace a seed, so the rule that seeds keep
    // their label is tested when both are clear.
    const bool borders = (flags & 0xC0) != 0;
    for (int64_t y = 0; y < s.h; ++y)
        for (int64_t x = 0; x < s.w; ++x) {
            uint32_t got;
            if (wide) {
                uint16_t g;
                // at() is read as bytes here, so the 16-bit label is copied out rather than read
                // through a cast pointer.
                std::memcpy(&g, marker->at(x, y), 2);
                got = g;
            } else {
                got = *marker->at(x, y);
            }
            const uint32_t was = wide ? marks.at(x, y) : uint8_t(marks.at(x, y));
            if (got != 0 && got != border && !seeds.count(got))
                abort();
            if (!borders && was != 0 && got != was)
                abort();
        }
    return 0;
}

// Gradient segmentation step by step: the frame, the first scan into 256
// first-in-first-out buckets by difference, then the growth from the
// cheapest bucket, each pixel taking the cheapest labelled neighbour (254
// losing ties), the boundary test and the spread to unlabelled neighbours.
std::vector<uint8_t> gradientReference(const Plane<uint8_t>& src, const Plane<uint8_t>& marks, int norm, int flags,
                                       bool* changed)
{
    // In the working copy 0 is a free pixel, 255 the frame or a pixel waiting in a bucket, 254 a
    // boundary, and 1 to 253 plain labels. Seeds of 255 therefore count as no label.
    const int64_t w = marks.w, h = marks.h;
    std::vector<uint8_t> m = marks.v;
    const auto at = [&](int64_t x, int64_t y) -> uint8_t& { return m[size_t(y * w + x)]; };
    // The outermost ring is overwritten, seeds included. Just inner pixels are queued, so
    // neighbour reads stay inside the image without a bounds test.
    for (int64_t x = 0; x < w; ++x)
        at(x, 0) = at(x, h - 1) = 255;
    for (int64_t y = 0; y < h; ++y)
        at(0, y) = at(w - 1, y) = 255;
    const auto diff = [&](int64_t p, int64_t q) {
        // The largest channel difference counts: (10, 20, 30) against (13, 15, 30) gives 5.
        int d = 0;
        for (int64_t c = 0; c < src.elems; ++c) {
            const int a = src.v[size_t(p * src.elems + c)], b = src.v[size_t(q * src.elems + c)];
            d = std::max(d, a > b ? a - b : b - a);
        }
        return d;
    };
    // The four direct neighbours come first, so n = 4 walks a prefix of the table. The order also
    // settles ties between labels and the order within a bucket; changing it changes the result.
    static const int kDx[8] = {-1, 1, 0, 0, -1, 1, -1, 1}, kDy[8] = {0, 0, -1, 1, -1, -1, 1, 1};
    const int n = norm == 0 ? 8 : 4;
    // Byte differences run from 0 to 255, one bucket for each. A read position per bucket keeps
    // first-in-first-out order without erasing from the front.
    std::vector<std::vector<int64_t>> bucket(256);
    std::vector<size_t> head(256, 0);
    // Smaller images consist of frame alone and have nothing to scan.
    if (w >= 3 && h >= 3)
        for (int64_t y = 1; y + 1 < h; ++y)
            for (int64_t x = 1; x + 1 < w; ++x) {
                if (at(x, y) != 0)
                    continue;
                int best = -1;
                for (int k = 0; k < n; ++k) {
                    // Pixels queued earlier in this same scan already hold 255 and so lend no
                    // label to the pixels after them; growth beyond the direct neighbours of seeds
                    // waits for the second phase.
                    const uint8_t v = at(x + kDx[k], y + kDy[k]);
                    if (v != 0 && v != 255) {
                        const int d = diff(y * w + x, (y + kDy[k]) * w + x + kDx[k]);
                        best = best < 0 || d < best ? d : best;
                    }
                }
                if (best >= 0) {
                    bucket[size_t(best)].push_back(y * w + x);
                    // Marking the pixel as waiting puts it into a single bucket once; without this
                    // the growth phase would queue it again from another neighbour.
                    at(x, y) = 255;
                }
            }
    int level = 0;
    while (level < 256 && head[size_t(level)] == bucket[size_t(level)].size())
        ++level;
    *changed = level < 256;
    // With nothing to grow the original markers are returned, not the working copy, so the frame
    // is not drawn in that case.
    if (!*changed)
        return marks.v;
    // Bit 7 widens the boundary test to eight neighbours, independent of the norm that guides the
    // growth.
    const int nb = (flags & 0x80) ? 8 : 4;
    for (;;) {
        while (level < 256 && head[size_t(level)] == bucket[size_t(level)].size())
            ++level;
        if (level == 256)
            break;
        const int64_t p = bucket[size_t(level)][head[size_t(level)]++];
        const int64_t px = p % w, py = p / w;
        // A pixel is queued when it has a labelled neighbour, and labels do not turn back into 0
        // or 255, so the loop below finds at least one label.
        int best = -1;
        uint8_t label = 0;
        for (int k = 0; k < n; ++k) {
            const uint8_t v = at(px + kDx[k], py + kDy[k]);
            if (v == 0 || v == 255)
                continue;
            const int d = diff(p, (py + kDy[k]) * w + px + kDx[k]);
            // On equal difference the later neighbour wins unless it is a boundary: labels 3 then
            // 5 give 5, 3 then 254 give 3, and 254 then 3 give 3.
            if (best < 0 || d < best || (d == best && v != 254)) {
                best = d;
                label = v;
            }
        }
        at(px, py) = label;
        // The pixel becomes a boundary when a neighbour carries a plain label other than the one
        // just chosen. The label has to be settled first, as it is what the neighbours are
        // compared with.
        if (flags & 0xC0)
            for (int k = 0; k < nb; ++k) {
                const uint8_t v = at(px + kDx[k], py + kDy[k]);
                if (v >= 1 && v <= 253 && v != label) {
                    at(px, py) = 254;
                    break;
                }
            }
        // Boundary pixels spread too, so free pixels behind them are still reached and may take
        // 254 when no other label is as cheap.
        for (int k = 0; k < n; ++k) {
            const int64_t qx = px + kDx[k], qy = py + kDy[k];
            if (at(qx, qy) == 0) {
                const int d = diff(p, qy * w + qx);
                bucket[size_t(d)].push_back(qy * w + qx);
                at(qx, qy) = 255;
                // Growth can uncover a cheaper step: at level 9, a neighbour with difference 2
                // sends the level back to 2. Without this the search, which otherwise moves
                // upwards, would pass over that bucket.
                level = std::min(level, d);
            }
        }
    }
    return m;
}

// Covers gradient segmentation with one or three channels. Sizes, steps and norm are judged here,
// while any flag word is accepted, so the expected status does not depend on the flags.
int runGradient(Reader& in)
{
    const bool three = in.take(1) & 1;
    const uint32_t sel = in.take(1);
    const Shape s = takeShape(in);
    const int32_t norm = (sel & 0x80) ? int32_t(int8_t(in.take(1))) : int32_t(sel % 2);
    // Bits 4 and 5 of sel become flag bits 6 and 7, the two that the reference reads; bit 6 of sel
    // asks for four free bytes instead.
    const int32_t flags = (sel & 0x40) ? int32_t(in.take(4)) : int32_t(sel & 0x30) << 2;
    const RoiSize roi{int32_t(s.w), int32_t(s.h)};
    int size = -1;
    // The size must be exact for both channel counts: a 10 by 4 region gives 680 + 115 = 795
    // bytes.
    if ((three ? zyliSegmentGradientGetBufferSize_8u_C3R(roi, &size) : zyliSegmentGradientGetBufferSize_8u_C1R(roi, &size)) !=
            StatusOk ||
        size != 17 * s.w * s.h + 115)
        abort();
    Guarded buf(size_t(size), sel & 8);
    const uint32_t hostile = in.take(1), pads = in.take(1), mkind = in.take(1);
    Plane<uint8_t> src(s.w, s.h, three ? 3 : 1), marks(s.w, s.h, 1);
    Plane<uint16_t> m16(s.w, s.h, 1);
    fillMarkers<uint16_t>(m16, in, mkind, 255);
    for (size_t i = 0; i < marks.v.size(); ++i)
        marks.v[i] = uint8_t(m16.v[i]);
    zylfuzz::fillPlane(src, in, false);
    auto is = zylfuzz::imageOf(src, int64_t(pads & 3));
    auto im = zylfuzz::imageOf(marks, int64_t(pads >> 2 & 3));
    bool bad;
    const int32_t ss = stepOf(*is, s.w * (three ? 3 : 1), 1, (hostile & 0xF0) == 0xF0 ? hostile : 0, &bad);
    const int32_t ms = stepOf(*im, s.w, 1, (hostile & 0xF0) == 0xE0 ? hostile | 0x10 : 0, &bad);
    StatusCode want = StatusOk;
    // All images hold bytes, so there is no multiple rule here and a wrong step can just be too
    // short, zero or negative. Steps are judged before the norm.
    if (ss < s.w * (three ? 3 : 1) || ms < s.w)
        want = StatusBadStep;
    else if (uint32_t(norm) > 1)
        want = StatusBadArgument;
    const StatusCode st = three ? zyliSegmentGradient_8u_C3IR(is->origin(), ss, im->origin(), ms, roi, norm, flags, buf.data())
                                : zyliSegmentGradient_8u_C1IR(is->origin(), ss, im->origin(), ms, roi, norm, flags, buf.data());
    buf.checkGuards();
    is->check(false);
    if (st != want)
        abort();
    im->check(st == StatusOk);
    if (st != StatusOk)
        return 0;
    bool grew = false;
    // The comparison is the same whether or not anything grew, because the reference hands back
    // the untouched markers when no pixel was queued.
    const std::vector<uint8_t> want2 = gradientReference(src, marks, norm, flags, &grew);
    for (int64_t y = 0; y < s.h; ++y)
        if (std::memcmp(im->at(0, y), &want2[size_t(y * s.w)], size_t(s.w)) != 0)
            abort();
    return 0;
}

// Regions of non-zero pixels labelled in raster order of their first pixel,
// labels handed out cyclically.
std::vector<int64_t> labelReference(const Plane<uint16_t>& m, int norm, int64_t minL, int64_t maxL, int* count)
{
    const int64_t w = m.w, h = m.h;
    // -1 stands for a pixel not yet visited. Labels start at 1 or more and background is 0, so
    // neither can be mistaken for it.
    std::vector<int64_t> out(size_t(w * h), -1);
    int64_t label = minL;
    *count = 0;
    std::vector<int64_t> stack;
    for (int64_t i = 0; i < w * h; ++i) {
        if (m.v[size_t(i)] == 0) {
            out[size_t(i)] = 0;
            continue;
        }
        if (out[size_t(i)] >= 0)
            continue;
        // Raster order makes this pixel the first of its region. Pixels get their label when
        // pushed, not when popped, so none enters the stack twice.
        stack.assign(1, i);
        out[size_t(i)] = label;
        while (!stack.empty()) {
            const int64_t p = stack.back();
            stack.pop_back();
            const int64_t px = p % w, py = p / w;
            for (int64_t dy = -1; dy <= 1; ++dy)
                for (int64_t dx = -1; dx <= 1; ++dx) {
                    if ((dx == 0 && dy == 0) || (norm == 1 && dx != 0 && dy != 0))
                        continue;
                    const int64_t qx = px + dx, qy = py + dy;
                    if (qx < 0 || qy < 0 || qx >= w || qy >= h)
                        continue;
                    const int64_t q = qy * w + qx;
                    if (m.v[size_t(q)] != 0 && out[size_t(q)] < 0) {
                        out[size_t(q)] = label;
                        stack.push_back(q);
                    }
                }
        }
        ++*count;
        // Labels wrap round: with a range of 3 to 5 the regions get 3, 4, 5, 3 and so on. The
        // count goes on rising, so it can exceed the number of different labels.
        label = label < maxL ? label + 1 : minL;
    }
    return out;
}

// Forms 0 and 1 label 8- and 16-bit markers in place; form 2 reads 8-bit markers and writes 32-bit
// labels to a second image. Which image may change, and which steps are judged, follows from that.
int runLabel(Reader& in)
{
    const uint32_t form = in.take(1) % 3, sel = in.take(1);
    const Shape s = takeShape(in);
    const int32_t norm = (sel & 0x80) ? int32_t(int8_t(in.take(1))) : int32_t(sel % 2);
    // The highest label allowed is one below the largest value of the label type. It also lets top
    // + 1 fit into 32 bits when the range is spoiled below.
    const int64_t top = form == 0 ? 254 : form == 1 ? 65534 : 0x7FFFFFFE;
    // The range holds one to six labels, short enough for ordinary inputs to have more regions
    // than labels and so exercise the wrap.
    int32_t minL = int32_t(1 + in.take(1) % 8), maxL = int32_t(minL + in.take(1) % 6);
    const uint32_t hostile = in.take(1);
    switch ((hostile & 0xF0) == 0xF0 ? hostile & 7 : 7) {
    case 0: minL = 0; break;
    case 1: maxL = int32_t(top + 1); break;
    case 2: maxL = minL - 1; break;
    // Not a spoiled range but the highest valid one, with three labels ending at the limit, to
    // test the wrap right at the edge of the type.
    case 3: maxL = int32_t(top), minL = int32_t(top - 2); break;
    default: break;
    }
    const RoiSize roi{int32_t(s.w), int32_t(s.h)};
    int size = -1;
    const StatusCode gs = form == 0   ? zyliLabelMarkersGetBufferSize_8u_C1R(roi, &size)
                          : form == 1 ? zyliLabelMarkersGetBufferSize_16u_C1R(roi, &size)
                                      : zyliLabelMarkersGetBufferSize_8u32s_C1R(roi, &size);
    // Six bytes per pixel and 32 more, whatever the label width: 272 for a 10 by 4 region.
    if (gs != StatusOk || size != 6 * s.w * s.h + 32)
        abort();
    Guarded buf(size_t(size), (sel >> 3 & 3) * 8), count(4);
    const std::vector<uint8_t> countBefore(count.data(), count.data() + 4);
    const uint32_t pads = in.take(1), mkind = in.take(1);
    Plane<uint16_t> marks(s.w, s.h, 1);
    fillMarkers<uint16_t>(marks, in, mkind, form == 1 ? 0xFFFF : 0xFF);
    std::unique_ptr<Image> im, id;
    if (form == 1) {
        im = zylfuzz::imageOf(marks, int64_t(pads & 3) * 2);
    } else {
        Plane<uint8_t> m8(s.w, s.h, 1);
        for (size_t i = 0; i < m8.v.size(); ++i)
            m8.v[i] = uint8_t(marks.v[i]);
        // The reference works on the 16-bit plane, so it gets back exactly the bytes the call is
        // given.
        for (size_t i = 0; i < m8.v.size(); ++i)
            marks.v[i] = m8.v[i];
        im = zylfuzz::imageOf(m8, int64_t(pads & 3));
    }
    Plane<int32_t> d(s.w, s.h, 1);
    // The destination starts with drawn values; background pixels must then be written as 0, not
    // left alone, to match the reference.
    zylfuzz::fillPlane(d, in, false);
    id = zylfuzz::imageOf(d, int64_t(pads >> 2 & 3) * 4);
    const int64_t mb = form == 1 ? 2 : 1;
    bool bad;
    // Selectors 0xE9 to 0xEC spoil the marker step and 0xD9 to 0xDC the destination step; 0xEA,
    // for example, becomes 0xF2. The destination step counts towards the status in form 2 alone.
    const int32_t ms = stepOf(*im, s.w * mb, mb, (hostile & 0xF8) == 0xE8 ? 0xF0 | (hostile & 7) : 0, &bad);
    const int32_t ds = stepOf(*id, s.w * 4, 4, (hostile & 0xF8) == 0xD8 ? 0xF0 | (hostile & 7) : 0, &bad);
    StatusCode want = StatusOk;
    if (ms < s.w * mb || (form == 2 && ds < s.w * 4))
        want = StatusBadStep;
    else if ((form == 1 && ms % 2 != 0) || (form == 2 && ds % 4 != 0))
        want = StatusStepNotMultiple;
    else if (minL < 1 || maxL < minL || maxL > top || uint32_t(norm) > 1)
        want = StatusBadArgument;
    int* pn = reinterpret_cast<int*>(count.data());
    StatusCode st;
    if (form == 0)
        st = zyliLabelMarkers_8u_C1IR(im->origin(), ms, roi, minL, maxL, norm, pn, buf.data());
    else if (form == 1)
        st = zyliLabelMarkers_16u_C1IR(reinterpret_cast<uint16_t*>(im->origin()), ms, roi, minL, maxL, norm, pn,
                                       buf.data());
    else
        st = zyliLabelMarkers_8u32s_C1R(im->origin(), ms, reinterpret_cast<int32_t*>(id->origin()), ds, roi, minL, maxL,
                                        norm, pn, buf.data());
    buf.checkGuards();
    count.checkGuards();
    if (st != want)
        abort();
    im->check(st == StatusOk && form != 2);
    id->check(st == StatusOk && form == 2);
    // A refused call must leave the region count as it was, just like the images.
    if (st != StatusOk) {
        if (std::memcmp(count.data(), countBefore.data(), 4) != 0)
            abort();
        return 0;
    }
    int n = 0;
    const std::vector<int64_t> want2 = labelReference(marks, norm, minL, maxL, &n);
    if (*pn != n)
        abort();
    for (int64_t y = 0; y < s.h; ++y)
        for (int64_t x = 0; x < s.w; ++x) {
            int64_t got;
            if (form == 0) {
                got = *im->at(x, y);
            } else if (form == 1) {
                uint16_t g;
                std::memcpy(&g, im->at(x, y), 2);
                got = g;
            } else {
                int32_t g;
                std::memcpy(&g, id->at(x, y), 4);
                got = g;
            }
            if (got != want2[size_t(y * s.w + x)])
                abort();
        }
    return 0;
}

template <class T>
bool joins(T a, T b, T diff)
{
    // Integers are subtracted in 64 bits, since -20000 and 20000 differ by 40000, more than a
    // 16-bit value holds. A negative limit joins nothing, not even equal values, because the
    // distance is at least 0.
    if constexpr (std::is_same_v<T, float>)
        return std::fabs(a - b) <= diff;
    else
        return (int64_t(a) > int64_t(b) ? int64_t(a) - int64_t(b) : int64_t(b) - int64_t(a)) <= int64_t(diff);
}

// Fills an image from a small set of values, marks its speckles and repeats the work with a plain
// flood fill. Some inputs leave early to test the size query with other types and channel counts.
template <class T>
int runSpeckles(Reader& in, DataTypeCode type)
{
    const uint32_t sel = in.take(1);
    const Shape s = takeShape(in);
    const int32_t norm = (sel & 0x80) ? int32_t(int8_t(in.take(1))) : 1;
    // Ordinary limits run from -1 to 10. A region has at least one pixel, so 0 and below must
    // leave the image unchanged.
    const int32_t maxSize = (sel & 0x40) ? int32_t(in.take(4)) : int32_t(in.take(1) % 12) - 1;
    const bool wild = std::is_same_v<T, float> && (sel & 0x20);
    // Values from a small range, so that regions form.
    Plane<T> img(s.w, s.h, 1);
    const uint32_t spread = 1 + in.take(1) % 8;
    for (T& v : img.v) {
        if constexpr (std::is_same_v<T, float>)
            v = wild ? zylfuzz::wildFloat(in) : float(in.take(1) % spread) / 2.0f;
        else
            v = T(int32_t(in.take(1) % spread) - (std::is_signed_v<T> ? 2 : 0));
    }
    // The replacement is drawn from the same small values as the pixels, so some inputs already
    // contain it; the reference leaves those pixels out of the regions.
    const T newVal = T(in.take(1) % 4);
    T maxDiff;
    if constexpr (std::is_same_v<T, float>)
        maxDiff = float(int8_t(in.take(1))) / 8.0f;
    else
        maxDiff = T(std::is_signed_v<T> ? int32_t(int8_t(in.take(1))) % 3 : int32_t(in.take(1) % 3));
    const RoiSize roi{int32_t(s.w), int32_t(s.h)};
    const uint32_t q = in.take(1);
    int size = -1;
    // The size query refuses other types and channel counts.
    if ((q & 0xF0) == 0xF0) {
        // Types 0 to 19 and 0 to 3 channels; the type is judged before the channel count, and a
        // refusal must leave the size at its starting -1.
        const int32_t ty = int32_t(in.take(1) % 20), ch = int32_t(in.take(1) % 4);
        const StatusCode g = zyliMarkSpecklesGetBufferSize(roi, DataTypeCode(ty), ch, &size);
        const bool goodType = ty == 1 || ty == 5 || ty == 7 || ty == 13;
        const StatusCode w = !goodType ? StatusBadDataType : ch != 1 ? StatusBadChannelCount : StatusOk;
        if (g != w || (g != StatusOk && size != -1))
            abort();
        return 0;
    }
    // Thirteen bytes per pixel and 64 more for all four types: 584 for a 10 by 4 region.
    if (zyliMarkSpecklesGetBufferSize(roi, type, 1, &size) != StatusOk || size != 13 * s.w * s.h + 64)
        abort();
    Guarded buf(size_t(size), (q & 7) * 8);
    auto im = zylfuzz::imageOf(img, int64_t(q >> 3 & 3) * int64_t(sizeof(T)));
    // The norm is the one argument spoiled here: anything but 1 is refused, while any limit or
    // difference is accepted.
    const StatusCode want = norm == 1 ? StatusOk : StatusBadSpeckleNorm;
    T* p = reinterpret_cast<T*>(im->origin());
    const int st32 = int(im->step());
    StatusCode st;
    if constexpr (std::is_same_v<T, uint8_t>)
        st = zyliMarkSpeckles_8u_C1IR(p, st32, roi, newVal, maxSize, maxDiff, norm, buf.data());
    else if constexpr (std::is_same_v<T, uint16_t>)
        st = zyliMarkSpeckles_16u_C1IR(p, st32, roi, newVal, maxSize, maxDiff, norm, buf.data());
    else if constexpr (std::is_same_v<T, int16_t>)
        st = zyliMarkSpeckles_16s_C1IR(p, st32, roi, newVal, maxSize, maxDiff, norm, buf.data());
    else
        st = zyliMarkSpeckles_32f_C1IR(p, st32, roi, newVal, maxSize, maxDiff, norm, buf.data());
    buf.checkGuards();
    if (st != want)
        abort();
    im->check(st == StatusOk);
    // Images with wild floats stop after the guard and status checks and are not compared with the
    // flood fill below.
    if (st != StatusOk || wild)
        return 0;
    // Regions grown over 4-neighbours within the difference, pixels
    // holding the new value left out; small ones take the new value.
    const int64_t w = s.w, h = s.h;
    std::vector<int64_t> region(size_t(w * h), -1);
    // Replacements go to a copy while the fill reads the original, so a region already replaced
    // cannot alter how later ones form.
    std::vector<T> out = img.v;
    std::vector<int64_t> stack, members;
    for (int64_t i = 0; i < w * h; ++i) {
        if (img.v[size_t(i)] == newVal || region[size_t(i)] >= 0)
            continue;
        // The stack empties as the region grows; members keeps the pixels, since their number is
        // known just when the fill ends and decides whether they are replaced.
        members.assign(1, i);
        stack.assign(1, i);
        region[size_t(i)] = i;
        while (!stack.empty()) {
            const int64_t c = stack.back();
            stack.pop_back();
            const int64_t cx = c % w, cy = c / w;
            const int64_t nx[4] = {cx + 1, cx - 1, cx, cx}, ny[4] = {cy, cy, cy - 1, cy + 1};
            for (int k = 0; k < 4; ++k) {
                if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h)
                    continue;
                const int64_t qq = ny[k] * w + nx[k];
                // The difference is taken to the pixel being expanded, not to the start, so values
                // may drift along a region: with a limit of 1, the row 0, 1, 2 is one region.
                if (region[size_t(qq)] < 0 && img.v[size_t(qq)] != newVal &&
                    joins(img.v[size_t(c)], img.v[size_t(qq)], maxDiff)) {
                    region[size_t(qq)] = i;
                    stack.push_back(qq);
                    members.push_back(qq);
                }
            }
        }
        // The limit is inclusive: with 3, a region of three pixels is replaced and one of four
        // stays.
        if (int64_t(members.size()) <= int64_t(maxSize))
            for (int64_t m : members)
                out[size_t(m)] = newVal;
    }
    for (int64_t y = 0; y < h; ++y)
        if (std::memcmp(im->at(0, y), &out[size_t(y * w)], size_t(w) * sizeof(T)) != 0)
            abort();
    return 0;
}

// Segment boundaries are drawn in place without a work buffer, so the image guards, the status and
// the raster pass at the end are the whole check.
template <class T>
int runBound(Reader& in)
{
    const uint32_t sel = in.take(1);
    const Shape s = takeShape(in);
    const int32_t norm = (sel & 0x80) ? int32_t(int8_t(in.take(1))) : int32_t(sel % 2);
    // Boundary values are 0 to 3 and pixels 0 to 4, so segments often already hold the boundary
    // value, which the pass treats specially.
    const T val = T(in.take(1) % 4);
    const uint32_t hostile = in.take(1), pads = in.take(1);
    Plane<T> img(s.w, s.h, 1);
    for (T& v : img.v)
        v = T(in.take(1) % 5);
    const int64_t eb = int64_t(sizeof(T));
    auto im = zylfuzz::imageOf(img, int64_t(pads & 3) * eb);
    bool bad;
    const int32_t step = stepOf(*im, s.w * eb, eb, hostile, &bad);
    // Selectors 0xE0 to 0xE7 give heights from 0 down to -7. The step is spoiled by 0xF1 to 0xF4,
    // so the two faults do not meet in one run.
    const RoiSize roi{int32_t(s.w), (hostile & 0xF8) == 0xE0 ? -int32_t(hostile & 7) : int32_t(s.h)};
    StatusCode want = StatusOk;
    if (roi.height < 1)
        want = StatusBadSize;
    else if (step < s.w * eb)
        want = StatusBadStep;
    else if (step % eb != 0)
        want = StatusStepNotMultiple;
    else if (uint32_t(norm) > 1)
        want = StatusBadArgument;
    StatusCode st;
    if constexpr (sizeof(T) == 1)
        st = zyliBoundSegments_8u_C1IR(im->origin(), step, roi, val, norm);
    else
        st = zyliBoundSegments_16u_C1IR(reinterpret_cast<uint16_t*>(im->origin()), step, roi, val, norm);
    if (st != want)
        abort();
    im->check(st == StatusOk);
    if (st != StatusOk)
        return 0;
    // One raster pass over the current values.
    Plane<T> out = img;
    // At width 1 both upper diagonals lie outside the image, so leaving them out changes nothing
    // in this pass.
    const bool eight = norm == 0 && s.w > 1;
    for (int64_t y = 0; y < s.h; ++y)
        for (int64_t x = 0; x < s.w; ++x) {
            // Pixels to the left and above may already have been turned into boundaries, and the
            // pass is meant to see them so. With boundary value 0, the row 1 2 3 becomes 1 0 3:
            // the 2 differs from the 1, but the 3 then sees a 0 and stays. Reading from an
            // unchanged copy would mark the 3 as well.
            const T v = out.at(x, y);
            bool mark = false;
            const auto look = [&](int64_t qx, int64_t qy) {
                // No test against the height is needed, as look() is called for the current row
                // and the one above.
                if (qx < 0 || qy < 0 || qx >= s.w)
                    return;
                const T u = out.at(qx, qy);
                mark = mark || (u != val && u != v);
            };
            look(x - 1, y);
            look(x, y - 1);
            if (eight) {
                look(x - 1, y - 1);
                look(x + 1, y - 1);
            }
            if (mark)
                out.at(x, y) = val;
        }
    for (int64_t y = 0; y < s.h; ++y)
        if (std::memcmp(im->at(0, y), &out.at(0, y), size_t(s.w * eb)) != 0)
            abort();
    return 0;
}

} // namespace

// The first byte picks one routine with its element type. The watershed takes two of the ten
// values, 0 and 9.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    switch (in.take(1) % 10) {
    case 0: return runWatershed(in);
    case 1: return runGradient(in);
    case 2: return runLabel(in);
    case 3: return runSpeckles<uint8_t>(in, DataType8u);
    case 4: return runSpeckles<uint16_t>(in, DataType16u);
    case 5: return runSpeckles<int16_t>(in, DataType16s);
    case 6: return runSpeckles<float>(in, DataType32f);
    case 7: return runBound<uint8_t>(in);
    case 8: return runBound<uint16_t>(in);
    default: return runWatershed(in);
    }
}
