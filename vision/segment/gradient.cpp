// Gradient segmentation: labelled regions of a marker image grow over its
// unlabelled pixels in order of the intensity difference to the pixel they
// spread from, through 256 first-in-first-out buckets. Marker values: 0
// unlabelled, 1..253 labels, 254 the boundary value, 255 a barrier (also
// queued pixels and the frame of the working copy).
#include "zylvision.h"

#include "vision/frame/frame.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Nodes at 16-byte boundaries: the next node's index (-1 at the end), the
// pixel's index in the working copy and its byte offset in the source.
struct Node {
    int32_t next;
    int32_t index;
    int64_t srcOffset;
};
// The buffer formula counts 16 bytes per node and the working copy starts right after n nodes, so
// a larger node would push that copy past the buffer's end.
static_assert(sizeof(Node) == 16);

// Seeds the buckets with the unlabelled pixels that touch a label, then takes pixels from the
// lowest bucket, labels each from its neighbours and queues the unlabelled pixels around it. All
// of this happens in a working copy, which is written back at the end. A pixel is queued at most
// once, because it turns 255 when queued and gets a non-zero value when taken out.
template <int kChannels>
StatusCode segmentGradient(const uint8_t* pSrc, int srcStep, uint8_t* pMarker, int markerStep, RoiSize roi, int norm,
                           int flags, uint8_t* pBuffer)
{
    if (!pSrc || !pMarker || !pBuffer)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (owncvShortStep(srcStep, kChannels, roi.width) || owncvShortStep(markerStep, 1, roi.width))
        return StatusBadStep;
    if (uint32_t(norm) > 1u)
        return StatusBadArgument;

    const int w = roi.width, h = roi.height;
    const int64_t n = int64_t(w) * h;
    // Skips 0 to 15 bytes to reach a 16-byte boundary: an address ending in 5 moves by 11, an
    // aligned one by 0.
    Node* pool = reinterpret_cast<Node*>(pBuffer + ((16 - (reinterpret_cast<uintptr_t>(pBuffer) & 15)) & 15));
    uint8_t* m = reinterpret_cast<uint8_t*>(pool + n);
    for (int y = 0; y < h; ++y)
        std::memcpy(m + int64_t(y) * w, owncvRow(pMarker, markerStep, y), size_t(w));
    // The frame of 255 neither spreads nor gets queued, so only interior pixels are processed and
    // their neighbours always lie inside the ROI. Labels on the marker's border therefore do not
    // seed anything.
    for (int x = 0; x < w; ++x)
        m[x] = m[(int64_t(h) - 1) * w + x] = 255;
    for (int y = 0; y < h; ++y)
        m[int64_t(y) * w] = m[int64_t(y) * w + w - 1] = 255;

    // Neighbours: left, right, up, down, then up-left, up-right, down-left,
    // down-right.
    const int64_t ss = srcStep;
    // mo steps through the tightly packed working copy, so through the source in bytes; index k
    // must mean the same neighbour in both. The four direct neighbours come first so that nn = 4
    // can simply stop early.
    const int64_t mo[8] = {-1, 1, -w, w, -w - 1, -w + 1, w - 1, w + 1};
    const int64_t so[8] = {-kChannels, kChannels, -ss, ss, -ss - kChannels, -ss + kChannels, ss - kChannels, ss + kChannels};
    const int nn = norm == 0 ? 8 : 4;
    // The largest channel difference, 0 to 255, which is also the bucket number. Pixels (10, 20,
    // 30) and (12, 50, 25) give 30.
    auto diff = [&](int64_t a, int64_t b) {
        int d = std::abs(int(pSrc[a]) - int(pSrc[b]));
        for (int c = 1; c < kChannels; ++c)
            d = std::max(d, std::abs(int(pSrc[a + c]) - int(pSrc[b + c])));
        return d;
    };

    int32_t head[256], tail[256];
    std::fill(head, head + 256, -1);
    std::fill(tail, tail + 256, -1);
    int32_t freeHead = 0, fresh = 0;
    auto push = [&](int level, int64_t index, int64_t srcOff) {
        int32_t i;
        // Recycled nodes are used first. The free chain ends at the value of fresh, so freeHead ==
        // fresh means that nothing is left to recycle and an untouched node is taken.
        if (freeHead >= 0 && freeHead < fresh) {
            i = freeHead;
            freeHead = pool[i].next;
        } else {
            i = fresh++;
            freeHead = fresh < n ? fresh : -1;
        }
        pool[i] = {-1, int32_t(index), srcOff};
        if (tail[level] >= 0)
            pool[tail[level]].next = i;
        else
            head[level] = i;
        tail[level] = i;
    };

    int level = 256;
    if (w >= 3 && h >= 3)
        for (int y = 1; y < h - 1; ++y)
            for (int x = 1; x < w - 1; ++x) {
                const int64_t p = int64_t(y) * w + x;
                if (m[p] != 0)
                    continue;
                const int64_t sp = int64_t(y) * ss + int64_t(kChannels) * x;
                int best = 256;
                for (int k = 0; k < nn; ++k) {
                    const uint8_t v = m[p + mo[k]];
                    // The boundary value 254 counts as a source too; pixels queued earlier in this
                    // scan hold 255 and do not.
                    if (v != 0 && v != 255)
                        best = std::min(best, diff(sp, sp + so[k]));
                }
                if (best < 256) {
                    push(best, p, sp);
                    m[p] = 255;
                    level = std::min(level, best);
                }
            }
    // Nothing can grow, so the marker stays as it was, border included.
    if (level == 256)
        return StatusOk;

    for (;;) {
        while (level < 256 && head[level] < 0)
            ++level;
        if (level == 256)
            break;
        const int32_t i = head[level];
        // Copied by value because the slot is freed just below and the next push reuses it.
        const Node node = pool[i];
        head[level] = node.next;
        // Without this reset the next push would link behind a freed node and leave head at -1,
        // losing the pixel.
        if (head[level] < 0)
            tail[level] = -1;
        pool[i].next = freeHead;
        freeHead = i;

        const int64_t p = node.index, sp = node.srcOffset;
        int bestCost = 256;
        uint8_t choice = 0;
        for (int k = 0; k < nn; ++k) {
            const uint8_t v = m[p + mo[k]];
            if (v == 0 || v == 255)
                continue;
            // Costs are compared afresh with the labels present now, not those at queueing time.
            // Among equal costs the later label wins: left 3 and right 7, both at 5, give 7.
            const int d = diff(sp, sp + so[k]);
            // The boundary value loses ties.
            if (bestCost == 256 || d < bestCost || (d == bestCost && v != 254)) {
                bestCost = d;
                choice = v;
            }
        }
        m[p] = choice;
        // 0x80 looks at eight neighbours, 0x40 alone at four, whatever norm says. A pixel that
        // chose 3 beside a 7 becomes 254, and it still spreads below.
        if (flags & 0xC0) {
            const int nb = (flags & 0x80) ? 8 : 4;
            for (int k = 0; k < nb; ++k) {
                const uint8_t v = m[p + mo[k]];
                if (v >= 1 && v <= 253 && v != choice) {
                    m[p] = 254;
                    break;
                }
            }
        }
        for (int k = 0; k < nn; ++k) {
            const int64_t q = p + mo[k];
            if (m[q] != 0)
                continue;
            const int d = diff(sp, sp + so[k]);
            push(d, q, sp + so[k]);
            m[q] = 255;
            // A new pixel may be cheaper than the bucket in progress, so the search has to step
            // back to it.
            level = std::min(level, d);
        }
    }

    // Rows go back whole, so the marker's outermost pixels end up as 255; interior pixels that no
    // label reached stay 0.
    for (int y = 0; y < h; ++y)
        std::memcpy(owncvRow(pMarker, markerStep, y), m + int64_t(y) * w, size_t(w));
    return StatusOk;
}

StatusCode gradientBufferSize(RoiSize roi, int* pSize)
{
    if (!pSize)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // 16 bytes of node and 1 byte of working copy per pixel; the constant covers the alignment
    // skip. A 640 x 480 ROI needs 5222515 bytes.
    const int64_t s = 17 * int64_t(roi.width) * roi.height + 115;
    // A size an int cannot hold is refused rather than reported wrapped.
    if (s > INT32_MAX)
        return StatusBadSize;
    *pSize = int(s);
    return StatusOk;
}

} // namespace

extern "C" {

ZYLVISION_API StatusCode zyliSegmentGradientGetBufferSize_8u_C1R(RoiSize roiSize, int* pBufSize)
{
    return gradientBufferSize(roiSize, pBufSize);
}

// Three channels need no more room than one, since nodes hold source offsets rather than pixel
// values.
ZYLVISION_API StatusCode zyliSegmentGradientGetBufferSize_8u_C3R(RoiSize roiSize, int* pBufSize)
{
    return gradientBufferSize(roiSize, pBufSize);
}

ZYLVISION_API StatusCode zyliSegmentGradient_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pMarker, int markerStep,
                                                     RoiSize roiSize, int norm, int flags, uint8_t* pBuffer)
{
    return segmentGradient<1>(pSrc, srcStep, pMarker, markerStep, roiSize, norm, flags, pBuffer);
}

ZYLVISION_API StatusCode zyliSegmentGradient_8u_C3IR(const uint8_t* pSrc, int srcStep, uint8_t* pMarker, int markerStep,
                                                     RoiSize roiSize, int norm, int flags, uint8_t* pBuffer)
{
    return segmentGradient<3>(pSrc, srcStep, pMarker, markerStep, roiSize, norm, flags, pBuffer);
}

} // extern "C"
