// Watershed by flooding: one first-in-first-out queue per grey level, the
// lowest non-empty one served first; a pixel takes its label when a
// labelled neighbour reaches it. The queues link nodes of a pool in the
// caller's buffer (one node per pixel, and every pixel enters a queue at
// most once), and a frame of border values around a copy of the labels
// spares the neighbour loops every edge test.
#include "vision/segment/watershed.h"

#include "vision/frame/frame.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// A node: the next node's index (-1 at the end), the pixel's offset in the
// bordered map and its offset in the relief. Nodes sit at any address, so
// they are read and written by copies.
struct Node {
    int32_t next;
    int32_t mapOffset;
    int64_t reliefOffset;
};
static_assert(sizeof(Node) == 16);

struct Pool {
    uint8_t* base;
    Node get(int32_t i) const
    {
        Node n;
        std::memcpy(&n, base + int64_t(i) * 16, 16);
        return n;
    }
    void put(int32_t i, const Node& n) const { std::memcpy(base + int64_t(i) * 16, &n, 16); }
};

struct Queue {
    int32_t head = -1, tail = -1;
};

} // namespace

template <class L>
void ownWatershedQueueFlood(const uint8_t* pSrc, int srcStep, L* pMarker, int markerStep, RoiSize roi, int norm,
                            int flags, uint8_t* pBuffer)
{
    constexpr L V = owncvWatershedBorder<L>();
    const int w = roi.width, h = roi.height;
    const int64_t n = int64_t(w) * h;
    const Pool pool{pBuffer};
    L* map = reinterpret_cast<L*>(pBuffer + 16 * n);
    const int64_t ms = int64_t(w) + 2;
    // The buffer has no alignment, so labels are read and written by copies.
    L* inner = map + ms + 1;

    for (int64_t y = 0; y < h + 2; ++y)
        for (int64_t x = 0; x < ms; ++x) {
            const bool frame = y == 0 || y == h + 1 || x == 0 || x == w + 1;
            const L v = frame ? V : owncvRow(pMarker, markerStep, y - 1)[x - 1];
            std::memcpy(map + y * ms + x, &v, sizeof(L));
        }
    auto at = [&](int64_t off) {
        L v;
        std::memcpy(&v, inner + off, sizeof(L));
        return v;
    };
    auto set = [&](int64_t off, L v) { std::memcpy(inner + off, &v, sizeof(L)); };

    Queue q[256];
    int32_t freeHead = n > 0 ? 0 : -1;
    // The free list in address order: node i's successor is i + 1; it is
    // linked lazily, since nodes are taken from the front in that order
    // until the first is given back.
    int32_t fresh = 0;
    auto push = [&](int level, int32_t mapOff, int64_t reliefOff) {
        int32_t i;
        if (freeHead >= 0 && freeHead < fresh) {
            i = freeHead;
            freeHead = pool.get(i).next;
        } else {
            i = fresh++;
            freeHead = fresh < n ? fresh : -1;
        }
        pool.put(i, Node{-1, mapOff, reliefOff});
        Queue& qq = q[level];
        if (qq.tail >= 0) {
            Node t = pool.get(qq.tail);
            t.next = i;
            pool.put(qq.tail, t);
        } else
            qq.head = i;
        qq.tail = i;
    };

    const int32_t s = int32_t(ms);
    const int32_t orth[4] = {-1, 1, -s, s};
    const int32_t diag[4] = {-s - 1, -s + 1, s - 1, s + 1};
    const int nn = norm == 0 ? 8 : 4;
    int32_t nb[8];
    std::copy(orth, orth + 4, nb);
    std::copy(diag, diag + 4, nb + 4);
    const int64_t rs = srcStep;
    const int64_t rd[8] = {-1, 1, -rs, rs, -rs - 1, -rs + 1, rs - 1, rs + 1};
    const bool bit6 = (flags & 0x40) != 0, bit7 = (flags & 0x80) != 0;

    for (int y = 0; y < h; ++y) {
        const uint8_t* rr = owncvRow(pSrc, srcStep, y);
        for (int x = 0; x < w; ++x) {
            const int32_t off = int32_t(int64_t(y) * ms + x);
            const L lab = at(off);
            if (lab == 0)
                continue;
            bool open = false;
            for (int k = 0; k < nn; ++k)
                open |= at(off + nb[k]) == 0;
            if (open)
                push(rr[x], off, int64_t(y) * srcStep + x);
            if ((bit6 || bit7) && lab != V) {
                // Of two touching seeds with different labels the first in
                // raster order becomes a border.
                bool touch = false;
                for (int k = 0; k < (bit7 ? 8 : 4); ++k) {
                    const L o = at(off + nb[k]);
                    touch |= o != 0 && o != V && o != lab;
                }
                if (touch)
                    set(off, V);
            }
        }
    }

    const int examined = bit6 ? 4 : 8;
    int level = 0;
    for (;;) {
        while (level < 256 && q[level].head < 0)
            ++level;
        if (level == 256)
            break;
        Queue& qq = q[level];
        const int32_t i = qq.head;
        const Node node = pool.get(i);
        qq.head = node.next;
        if (qq.head < 0)
            qq.tail = -1;
        Node back = node;
        back.next = freeHead;
        pool.put(i, back);
        freeHead = i;

        const int32_t p = node.mapOffset;
        for (int k = 0; k < nn; ++k) {
            const int32_t o = p + nb[k];
            if (at(o) != 0)
                continue;
            const int64_t ro = node.reliefOffset + rd[k];
            push(std::max(level, int(pSrc[ro])), o, ro);
            L lab = at(p);
            if (bit6 || bit7) {
                // Exactly one real label around the pixel, else a border.
                L one = 0;
                bool many = false;
                for (int j = 0; j < examined; ++j) {
                    const L v = at(o + nb[j]);
                    if (v == 0 || v == V)
                        continue;
                    if (one == 0)
                        one = v;
                    else if (v != one)
                        many = true;
                }
                lab = (one == 0 || many) ? V : one;
            }
            set(o, lab);
        }
    }

    for (int y = 0; y < h; ++y) {
        L* r = owncvRow(pMarker, markerStep, y);
        for (int x = 0; x < w; ++x)
            r[x] = at(int64_t(y) * ms + x);
    }
}

template void ownWatershedQueueFlood<uint8_t>(const uint8_t*, int, uint8_t*, int, RoiSize, int, int, uint8_t*);
template void ownWatershedQueueFlood<uint16_t>(const uint8_t*, int, uint16_t*, int, RoiSize, int, int, uint8_t*);
