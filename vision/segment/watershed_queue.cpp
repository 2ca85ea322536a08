// Watershed by flooding: one first-in-first-out queue per grey level, the
// lowest non-empty one served first; a pixel takes its label when a
// labelled neighbour reaches it. Every pixel enters a queue at most once,
// so the queues fit the caller's buffer as lists of chunks of entries:
// pushes and pops walk memory in order instead of chasing one node per
// pixel. A frame of border
// values around a copy of the labels spares the neighbour loops every edge
// test.
#include "vision/segment/watershed.h"

#include "vision/frame/frame.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// An entry: the pixel's offset in the bordered map and its row, from which
// its offset in the relief follows.
struct Entry {
    int32_t mapOffset;
    int32_t y;
};
static_assert(sizeof(Entry) == 8);

// Chunks of one 8-byte link (the next chunk of the same queue) and `per`
// entries. Level L's queue takes ceil(pushes(L) / per) chunks, so over at
// most min(256, n) levels and n pushes the pool needs
// 8 (per + 1) (n + min(256, n) (per - 1)) / per bytes; `per` is the largest
// power of two up to 128 for which that fits the 16 n bytes given (per 1
// always does). Chunks given back and taken again only lower the count.
int chunkEntries(int64_t n)
{
    const int64_t levels = std::min<int64_t>(256, n);
    int per = 128;
    while (per > 1 && 8 * (per + 1) * (n + levels * (per - 1)) > 16 * n * per)
        per /= 2;
    return per;
}

// Chunks sit at any address, so they are read and written by copies.
struct Pool {
    uint8_t* base;
    int64_t chunkBytes;
    int per;
    int32_t used = 0;   // chunks handed out so far
    int32_t spare = -1; // chunks given back, linked
    int32_t link(int32_t c) const
    {
        int32_t v;
        std::memcpy(&v, base + c * chunkBytes, 4);
        return v;
    }
    void setLink(int32_t c, int32_t v) const { std::memcpy(base + c * chunkBytes, &v, 4); }
    uint8_t* entry(int32_t c, int i) const { return base + c * chunkBytes + 8 + 8 * int64_t(i); }
};

struct Queue {
    int32_t head = -1, tail = -1; // chunks
    int headPos = 0, tailCount = 0;
    bool empty() const { return head < 0 || (head == tail && headPos == tailCount); }
};

inline void push(Pool& pool, Queue& q, int32_t mapOff, int32_t y)
{
    if (q.tail < 0 || q.tailCount == pool.per) {
        int32_t c = pool.spare;
        if (c >= 0)
            pool.spare = pool.link(c);
        else
            c = pool.used++;
        pool.setLink(c, -1);
        if (q.tail >= 0)
            pool.setLink(q.tail, c);
        else {
            q.head = c;
            q.headPos = 0;
        }
        q.tail = c;
        q.tailCount = 0;
    }
    const Entry e{mapOff, y};
    std::memcpy(pool.entry(q.tail, q.tailCount++), &e, 8);
}

// A used-up chunk goes back to the pool, and a queue emptied within one
// chunk starts that chunk again, so the chunks in play stay few and warm.
inline Entry pop(Pool& pool, Queue& q)
{
    if (q.headPos == pool.per) {
        const int32_t c = q.head;
        q.head = pool.link(c);
        q.headPos = 0;
        pool.setLink(c, pool.spare);
        pool.spare = c;
    }
    Entry e;
    std::memcpy(&e, pool.entry(q.head, q.headPos++), 8);
    if (q.head == q.tail && q.headPos == q.tailCount)
        q.headPos = q.tailCount = 0;
    return e;
}

// nn neighbours flooded (4 or 8), ex examined for the border rules (0 for
// none, else 4 or 8).
template <class L, int nn, int ex>
void flood(const uint8_t* pSrc, int srcStep, L* inner, int64_t ms, int w, int h, int touchCount, Pool& pool)
{
    constexpr L V = owncvWatershedBorder<L>();
    auto at = [&](int64_t off) {
        L v;
        std::memcpy(&v, inner + off, sizeof(L));
        return v;
    };
    auto set = [&](int64_t off, L v) { std::memcpy(inner + off, &v, sizeof(L)); };

    Queue q[256];
    const int32_t s = int32_t(ms);
    const int32_t nb[8] = {-1, 1, -s, s, -s - 1, -s + 1, s - 1, s + 1};
    const int dy[8] = {0, 0, -1, 1, -1, -1, 1, 1};
    // A map offset's relief offset: off + y * (srcStep - ms).
    const int64_t skew = int64_t(srcStep) - ms;
    constexpr int ahead = 8;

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
                push(pool, q[rr[x]], off, y);
            if (ex && lab != V) {
                // Of two touching seeds with different labels the first in
                // raster order becomes a border.
                bool touch = false;
                for (int k = 0; k < touchCount; ++k) {
                    const L o = at(off + nb[k]);
                    touch |= o != 0 && o != V && o != lab;
                }
                if (touch)
                    set(off, V);
            }
        }
    }

    int level = 0;
    for (;;) {
        while (level < 256 && q[level].empty())
            ++level;
        if (level == 256)
            break;
        Queue& qq = q[level];
        const Entry node = pop(pool, qq);
        const int32_t p = node.mapOffset;
        const uint8_t* rp = pSrc + (p + int64_t(node.y) * skew);
        // The queue walks the image out of order, so the labels and relief
        // around an entry a few places ahead are fetched early.
        if (qq.headPos + ahead < (qq.head == qq.tail ? qq.tailCount : pool.per)) {
            Entry e;
            std::memcpy(&e, pool.entry(qq.head, qq.headPos + ahead), 8);
            const L* m = inner + e.mapOffset;
            const uint8_t* r = pSrc + (e.mapOffset + int64_t(e.y) * skew);
            __builtin_prefetch(m - ms);
            __builtin_prefetch(m);
            __builtin_prefetch(m + ms);
            // Relief rows outside the image are not touched.
            __builtin_prefetch(r + (e.y > 0 ? -int64_t(srcStep) : 0));
            __builtin_prefetch(r);
            __builtin_prefetch(r + (e.y + 1 < h ? int64_t(srcStep) : 0));
        }
        const L from = at(p);
        for (int k = 0; k < nn; ++k) {
            const int32_t o = p + nb[k];
            if (at(o) != 0)
                continue;
            const int g = rp[nb[k] + int64_t(dy[k]) * skew];
            push(pool, q[std::max(level, g)], o, node.y + dy[k]);
            L lab = from;
            if (ex) {
                // Exactly one real label around the pixel, else a border.
                L one = 0;
                bool many = false;
                for (int j = 0; j < ex; ++j) {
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
}

} // namespace

template <class L>
void ownWatershedQueueFlood(const uint8_t* pSrc, int srcStep, L* pMarker, int markerStep, RoiSize roi, int norm,
                            int flags, uint8_t* pBuffer)
{
    constexpr L V = owncvWatershedBorder<L>();
    const int w = roi.width, h = roi.height;
    const int64_t n = int64_t(w) * h;
    const int per = chunkEntries(n);
    Pool pool{pBuffer, 8 * (int64_t(per) + 1), per};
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

    const bool bit6 = (flags & 0x40) != 0, bit7 = (flags & 0x80) != 0;
    const int touchCount = bit7 ? 8 : 4;
    if (norm == 0) {
        if (bit6)
            flood<L, 8, 4>(pSrc, srcStep, inner, ms, w, h, touchCount, pool);
        else if (bit7)
            flood<L, 8, 8>(pSrc, srcStep, inner, ms, w, h, touchCount, pool);
        else
            flood<L, 8, 0>(pSrc, srcStep, inner, ms, w, h, touchCount, pool);
    } else {
        if (bit6)
            flood<L, 4, 4>(pSrc, srcStep, inner, ms, w, h, touchCount, pool);
        else if (bit7)
            flood<L, 4, 8>(pSrc, srcStep, inner, ms, w, h, touchCount, pool);
        else
            flood<L, 4, 0>(pSrc, srcStep, inner, ms, w, h, touchCount, pool);
    }

    for (int y = 0; y < h; ++y) {
        L* r = owncvRow(pMarker, markerStep, y);
        for (int x = 0; x < w; ++x)
            std::memcpy(r + x, inner + int64_t(y) * ms + x, sizeof(L));
    }
}

template void ownWatershedQueueFlood<uint8_t>(const uint8_t*, int, uint8_t*, int, RoiSize, int, int, uint8_t*);
template void ownWatershedQueueFlood<uint16_t>(const uint8_t*, int, uint16_t*, int, RoiSize, int, int, uint8_t*);
