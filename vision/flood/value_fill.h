// The span traversal of the fills that tell taken pixels by their new value
// (equal-value fills and fills by range): a pixel is written the moment it is
// found, so a written pixel fails the test from then on. Where the new value
// would pass the test itself (fills by range), a visited plane of one bit a
// pixel takes over that role. Included only by the units that instantiate it.
#pragma once

#include "vision/flood/fill.h"

namespace flood {

template <class T, int Ch>
struct EqualTest {
    T s[Ch];
    bool operator()(const T* p) const
    {
        bool ok = true;
        for (int c = 0; c < Ch; ++c)
            ok &= p[c] == s[c];
        return ok;
    }
};

template <class T, int Ch>
struct RangeTest {
    T lo[Ch];
    T hi[Ch];
    bool operator()(const T* p) const
    {
        bool ok = true;
        for (int c = 0; c < Ch; ++c)
            ok &= lo[c] <= p[c] && p[c] <= hi[c];
        return ok;
    }
};

template <class T, int Ch, bool Eight, class Test, bool Visited>
class ValueFill {
public:
    ValueFill(T* img, int32_t step, RoiSize roi, const T* nv, const Test& test, uint8_t* buf)
        : img_(img), step_(step), w_(roi.width), h_(roi.height), roi_(roi), test_(test), buf_(buf)
    {
        for (int c = 0; c < Ch; ++c)
            nv_[c] = nv[c];
    }

    void run(RoiPoint seed, ConnectedComponentRecord* rec)
    {
        const int32_t y0 = seed.y;
        T* r = row(img_, step_, y0);
        if constexpr (Visited) {
            layout();
            visited_.clear(roi_);
        }
        take(r, seed.x, y0);
        int32_t l0 = seed.x, r0 = seed.x;
        while (l0 > 0 && free(r, l0 - 1, y0))
            take(r, --l0, y0);
        for (;;) {
            r0 = blocksRight(r, r0);
            if (r0 < w_ - 1 && free(r, r0 + 1, y0))
                take(r, ++r0, y0);
            else
                break;
        }
        reg_.count = r0 - l0 + 1;
        reg_.start(l0, r0, y0);
        if (h_ > 1) {
            if constexpr (!Visited)
                layout();
            push(y0, l0, r0, r0 + 1, r0, y0 == h_ - 1 ? -1 : 1);
            drain();
        }
        reg_.template write<T, Ch>(rec, nv_);
    }

private:
    // The stack from the buffer's start; the overflow plane, and the visited
    // plane where one is needed, at the end of the buffer of the reported
    // size.
    void layout()
    {
        uint8_t* end = buf_ + valueBufferSize(roi_);
        const int64_t pb = BitPlane::bytes(roi_);
        pending_.p = end - pb;
        pending_.width = w_;
        end -= pb;
        if constexpr (Visited) {
            visited_.p = end - pb;
            visited_.width = w_;
            end -= pb;
        }
        stack_.init(buf_, end);
    }

    bool free(const T* r, int32_t x, int32_t y) const
    {
        if constexpr (Visited)
            if (visited_.test(x, y))
                return false;
        return test_(r + int64_t(x) * Ch);
    }

    void take(T* r, int32_t x, int32_t y)
    {
        T* p = r + int64_t(x) * Ch;
        for (int c = 0; c < Ch; ++c)
            p[c] = nv_[c];
        if constexpr (Visited)
            visited_.set(x, y);
    }

    // One channel, pixels told by value: take 16 pixels at once while all
    // of them pass; returns the new right end.
    int32_t blocksRight(T* r, int32_t e) const
    {
        if constexpr (Ch == 1 && !Visited) {
            while (e + 16 < w_) {
                bool ok = true;
                for (int32_t i = 1; i <= 16; ++i)
                    ok &= test_(r + e + i);
                if (!ok)
                    break;
                for (int32_t i = 1; i <= 16; ++i)
                    r[e + i] = nv_[0];
                e += 16;
            }
        }
        return e;
    }

    void push(int32_t y, int32_t l, int32_t rr, int32_t pl, int32_t pr, int32_t d)
    {
        if (!stack_.full()) {
            stack_.push(y, l, rr, pl, pr, d);
            return;
        }
        if (!pend_.any)
            pending_.clear(roi_);
        for (int32_t x = l; x <= rr; ++x)
            pending_.set(x, y);
        pend_.note(y);
    }

    // Scan row y over a..b for runs of the region; each run found is written,
    // pushed with parent lp..rp and offset d, and counted.
    void scan(int32_t y, int32_t a, int32_t b, int32_t lp, int32_t rp, int32_t d)
    {
        T* r = row(img_, step_, y);
        int32_t x = a;
        while (x <= b) {
            if (!free(r, x, y)) {
                ++x;
                continue;
            }
            take(r, x, y);
            int32_t l = x, e = x;
            while (l > 0 && free(r, l - 1, y))
                take(r, --l, y);
            for (;;) {
                e = blocksRight(r, e);
                if (e < w_ - 1 && free(r, e + 1, y))
                    take(r, ++e, y);
                else
                    break;
            }
            reg_.count += e - l + 1;
            reg_.widen(l, e, y);
            push(y, l, e, lp, rp, d);
            x = e + 2;
        }
    }

    void drain()
    {
        for (;;) {
            while (!stack_.empty()) {
                const FillSpan s = stack_.pop();
                const int32_t y = s.row, l = s.left, r = s.right, d = s.parentOffset;
                const int32_t f = y - d, p = y + d;
                const int32_t lw = Eight && l > 0 ? l - 1 : l;
                const int32_t rw = Eight && r < w_ - 1 ? r + 1 : r;
                if (f >= 0 && f < h_)
                    scan(f, lw, rw, l, r, d);
                scan(p, lw, s.parentLeft - 1, l, r, -d);
                scan(p, s.parentRight + 1, rw, l, r, -d);
            }
            if (!pend_.any)
                return;
            resume();
        }
    }

    // Push the runs noted in the overflow plane, as many as the stack takes,
    // each with an empty parent so that both its neighbour rows are scanned.
    void resume()
    {
        for (int32_t y = pend_.lo; y <= pend_.hi; ++y) {
            int32_t x = 0;
            while (x < w_) {
                if (!pending_.test(x, y)) {
                    ++x;
                    continue;
                }
                if (stack_.full()) {
                    pend_.lo = y;
                    return;
                }
                const int32_t l = x;
                while (x < w_ && pending_.test(x, y))
                    pending_.reset(x++, y);
                stack_.push(y, l, x - 1, x, x - 1, y == h_ - 1 ? -1 : 1);
            }
        }
        pend_ = Pending{};
    }

    T* img_;
    int32_t step_, w_, h_;
    RoiSize roi_;
    Test test_;
    uint8_t* buf_;
    T nv_[Ch];
    Stack stack_;
    BitPlane pending_, visited_;
    Pending pend_;
    Region reg_;
};

} // namespace flood
