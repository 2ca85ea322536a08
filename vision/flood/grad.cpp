// Flood fills by gradient: a pixel joins when it lies within lower below and
// upper above a pixel of the region next to it. Taken pixels are told by a
// framed mark plane, so the frame ends every scan at the region's edges and
// the new value may be anything; runs are painted only after their own
// scans, so every test sees the values the image held before the call.
#include "zylvision.h"

#include "vision/flood/fill.h"

#include <cmath>
#include <type_traits>

namespace {

// Fills outward from a seed by comparing neighbouring pixels, so along a gentle slope the region
// may drift far from the seed's value. floodGrad validates and prepares GradTest; GradFill::run
// lays out the marks, grows the seed's run and drains a stack of runs, each of which looks for new
// runs in the rows on both sides before it is painted. A pixel is marked the moment it is taken,
// so it is never taken twice. Runs that find the stack full wait in the mark plane until resume
// puts them back. A GradFill serves one run call, as its count is not reset.
template <class T, int Ch>
struct GradTest {
    // Integers: lower and lower + upper; floats: the centre and half-width.
    using W = std::conditional_t<std::is_floating_point_v<T>, float, int32_t>;
    W a[Ch];
    W b[Ch];

    void init(const T* lower, const T* upper)
    {
        for (int c = 0; c < Ch; ++c) {
            if constexpr (std::is_floating_point_v<T>) {
                // a is the midpoint of the allowed differences with its sign turned, so adding it
                // centres them on 0. For differences from -2 to 4, a = -1 and b = 3: a difference
                // of 4 gives 3 and passes, -2.5 gives 3.5 and fails.
                a[c] = (lower[c] - upper[c]) * 0.5f;
                b[c] = (lower[c] + upper[c]) * 0.5f;
            } else {
                a[c] = int32_t(lower[c]);
                // Summed as int32, since two uint16 deltas can reach 131070.
                b[c] = int32_t(lower[c]) + int32_t(upper[c]);
            }
        }
    }
    // Candidate p against reference q.
    bool operator()(const T* p, const T* q) const
    {
        // For integers one unsigned comparison covers both limits. With lower 2 and upper 3, a
        // difference of -2 gives 0 <= 5 and passes, 4 gives 6 and fails, and -3 gives -1, which
        // wraps to 4294967295 and fails. A float NaN fails too, so a NaN pixel can be in the
        // region only as the seed.
        bool ok = true;
        for (int c = 0; c < Ch; ++c) {
            if constexpr (std::is_floating_point_v<T>)
                ok &= std::fabs(p[c] - q[c] + a[c]) <= b[c];
            else
                ok &= uint32_t(int32_t(p[c]) - int32_t(q[c]) + a[c]) <= uint32_t(b[c]);
        }
        return ok;
    }
};

// The caller's buffer holds the mark plane first and the span stack behind it. Mark 0 is free, 1
// is taken or frame, 2 is taken but waiting for room on the stack.
template <class T, int Ch, bool Eight>
class GradFill {
public:
    GradFill(T* img, int32_t step, RoiSize roi, const T* nv, const GradTest<T, Ch>& test, uint8_t* buf)
        : img_(img), step_(step), w_(roi.width), h_(roi.height), pitch_(int64_t(roi.width) + 2), test_(test),
          marks_(buf)
    {
        for (int c = 0; c < Ch; ++c)
            nv_[c] = nv[c];
        // For 4 x 3 pixels the plane takes 6 * 5 = 30 of the 286 bytes and leaves 256 for the
        // stack, before its start is rounded up. The stack's end is computed from gradBufferSize,
        // so the buffer must really be that long.
        const int64_t plane = pitch_ * (int64_t(h_) + 2);
        stack_.init(buf + plane, buf + flood::gradBufferSize(roi));
    }

    void run(RoiPoint seed, ConnectedComponentRecord* rec)
    {
        // The whole frame must be in place before the first scan, which may read marks in columns
        // -1 and w_ and in rows -1 and h_ without a bounds check.
        std::memset(marks_, 1, size_t(pitch_));
        for (int32_t y = 0; y < h_; ++y) {
            uint8_t* m = mrow(y);
            m[-1] = 1;
            std::memset(m, 0, size_t(w_));
            m[w_] = 1;
        }
        std::memset(marks_ + (int64_t(h_) + 1) * pitch_, 1, size_t(pitch_));

        const int32_t y0 = seed.y;
        const T* r = px(y0);
        uint8_t* m = mrow(y0);
        // The seed is taken without a test, so the region holds at least one pixel.
        m[seed.x] = 1;
        int32_t xr = seed.x, xl = seed.x;
        for (;;) {
            xr = blocksRight(m, r, xr);
            if (!m[xr + 1] && test_(r + int64_t(xr + 1) * Ch, r + int64_t(xr) * Ch))
                m[++xr] = 1;
            else
                break;
        }
        while (!m[xl - 1] && test_(r + int64_t(xl - 1) * Ch, r + int64_t(xl) * Ch))
            m[--xl] = 1;
        reg_.start(xl, xr, y0);
        // The seed has no parent, so its parent columns are chosen to make the first side scan in
        // drain cover all of row y0 + 1 and the second nothing. For a run 3..5 in a wide row,
        // 8-way stores 7 and 7, giving 2..6 and the empty 8..6; 4-way stores 6 and 5, giving 3..5
        // and the empty 6..5.
        if (Eight)
            push(y0, xl, xr, xr + 2 < w_ ? xr + 2 : w_, xr + 2, 1);
        else
            push(y0, xl, xr, xr + 1, xr, 1);
        drain();
        reg_.template write<T, Ch>(rec, nv_);
    }

private:
    // Marks of row y (-1 .. h), indexed by column (-1 .. w).
    uint8_t* mrow(int32_t y) const { return marks_ + (int64_t(y) + 1) * pitch_ + 1; }
    T* px(int32_t y) const { return flood::row(img_, step_, y); }

    // Expects the run's pixels to be marked 1 already. d leads from row y back to the row the run
    // was found from.
    void push(int32_t y, int32_t l, int32_t r, int32_t pl, int32_t pr, int32_t d)
    {
        if (!stack_.full()) {
            stack_.push(y, l, r, pl, pr, d);
            return;
        }
        // No room: the run keeps mark 2 (taken, not yet scanned or painted)
        // until the stack has room again.
        uint8_t* m = mrow(y);
        // Parent columns and direction are lost here, which is why resume has to scan both
        // neighbouring rows in full.
        for (int32_t x = l; x <= r; ++x)
            m[x] = 2;
        pend_.note(y);
    }

    // Does candidate column x of row cy pass against a pixel of the run
    // l..r of row sy?
    bool fromRun(const T* cr, int32_t x, const T* sr, int32_t l, int32_t r) const
    {
        const T* c = cr + int64_t(x) * Ch;
        // With 8-way neighbours, column 4 against a run 5..9 looks at columns 3 to 5, of which
        // only 5 is in the run.
        if constexpr (Eight) {
            for (int32_t k = x - 1; k <= x + 1; ++k)
                if (k >= l && k <= r && test_(c, sr + int64_t(k) * Ch))
                    return true;
            return false;
        } else {
            return x >= l && x <= r && test_(c, sr + int64_t(x) * Ch);
        }
    }

    // One channel: take 16 candidates at once while all are unmarked and
    // each passes against its left neighbour (what the one-at-a-time rule
    // would take too); returns the new right end.
    int32_t blocksRight(uint8_t* m, const T* cr, int32_t nr) const
    {
        if constexpr (Ch == 1) {
            // The bound keeps the sixteenth candidate inside the row. It is needed because &
            // evaluates both sides, so pixels are read even where a mark is set.
            while (nr + 16 < w_) {
                bool ok = true;
                for (int32_t i = 1; i <= 16; ++i)
                    ok &= (m[nr + i] == 0) & test_(cr + nr + i, cr + nr + i - 1);
                if (!ok)
                    break;
                std::memset(m + nr + 1, 1, 16);
                nr += 16;
            }
        }
        return nr;
    }

    void scan(int32_t y, int32_t a, int32_t b, int32_t sy, int32_t l, int32_t r, int32_t d)
    {
        uint8_t* m = mrow(y);
        // Stays null until a free column turns up, so no image address is formed for rows -1 and
        // h_, which are marked from end to end.
        const T* cr = nullptr;
        const T* sr = px(sy);
        for (int32_t x = a; x <= b;) {
            if (m[x]) {
                ++x;
                continue;
            }
            // Unmarked, so inside the region and readable.
            if (!cr)
                cr = px(y);
            if (!fromRun(cr, x, sr, l, r)) {
                ++x;
                continue;
            }
            m[x] = 1;
            int32_t nl = x, nr = x;
            // Leftwards the neighbour in the new run is enough: columns a to x - 1 were marked or
            // have failed fromRun, and those before a are taken or out of the source run's reach.
            // Rightwards nothing has been tried yet, so the next loop asks fromRun as well.
            while (!m[nl - 1] && test_(cr + int64_t(nl - 1) * Ch, cr + int64_t(nl) * Ch))
                m[--nl] = 1;
            for (;;) {
                nr = blocksRight(m, cr, nr);
                if (!m[nr + 1] && (test_(cr + int64_t(nr + 1) * Ch, cr + int64_t(nr) * Ch) ||
                                   fromRun(cr, nr + 1, sr, l, r)))
                    m[++nr] = 1;
                else
                    break;
            }
            push(y, nl, nr, l, r, d);
            // Column nr + 1 has just been found marked or refused by both tests, so it is skipped.
            x = nr + 2;
        }
    }

    void drain()
    {
        for (;;) {
            while (!stack_.empty()) {
                const FillSpan s = stack_.pop();
                const int32_t y = s.row, l = s.left, r = s.right, d = s.parentOffset;
                reg_.widen(l, r, y);
                // With 8-way neighbours the scans reach one column further on each side; at the
                // image's edges that lands on the frame.
                const int32_t lw = Eight ? l - 1 : l, rw = Eight ? r + 1 : r;
                // The row away from the parent is scanned across the full width. In the parent's
                // row, columns parentLeft to parentRight are already taken, so only the overhang
                // is scanned: for a 4-way run 2..9 with parent 4..6, that is 2..3 and 7..9. The
                // last argument is the way back to row y, hence d for row y - d and -d for row y +
                // d.
                scan(y - d, lw, rw, y, l, r, d);
                scan(y + d, lw, s.parentLeft - 1, y, l, r, -d);
                scan(y + d, s.parentRight + 1, rw, y, l, r, -d);
                // Painting must follow the three scans, which compare candidates with this run's
                // old values.
                T* p = px(y) + int64_t(l) * Ch;
                for (int32_t x = l; x <= r; ++x, p += Ch)
                    for (int c = 0; c < Ch; ++c)
                        p[c] = nv_[c];
                reg_.count += r - l + 1;
            }
            // An empty stack ends the fill only if no run is still waiting with mark 2.
            if (!pend_.any)
                return;
            resume();
        }
    }

    // Push runs of mark 2, as many as the stack takes, each as a seed run.
    void resume()
    {
        for (int32_t y = pend_.lo; y <= pend_.hi; ++y) {
            uint8_t* m = mrow(y);
            int32_t x = 0;
            while (x < w_) {
                if (m[x] != 2) {
                    ++x;
                    continue;
                }
                if (stack_.full()) {
                    // Rows before y hold no more waiting runs. hi and any are kept, so drain comes
                    // back for the rest once the stack is empty again.
                    pend_.lo = y;
                    return;
                }
                const int32_t l = x;
                // Stops at the latest on the frame's 1 in column w_. Waiting runs that touch are
                // joined into one, which does no harm as neither has been painted or counted.
                while (m[x] == 2)
                    m[x++] = 1;
                const int32_t r = x - 1;
                if (Eight)
                    stack_.push(y, l, r, r + 2 < w_ ? r + 2 : w_, r + 2, 1);
                else
                    stack_.push(y, l, r, r + 1, r, 1);
            }
        }
        pend_ = flood::Pending{};
    }

    T* img_;
    int32_t step_, w_, h_;
    int64_t pitch_;
    GradTest<T, Ch> test_;
    uint8_t* marks_;
    T nv_[Ch];
    flood::Stack stack_;
    flood::Pending pend_;
    flood::Region reg_;
};

template <class T, int Ch, bool Eight>
StatusCode floodGrad(T* img, int32_t step, RoiSize roi, RoiPoint seed, const T* nv, const T* lower,
                     const T* upper, bool ptrNull, ConnectedComponentRecord* rec, uint8_t* buf)
{
    const StatusCode st = flood::checks<T, Ch>(img, step, roi, seed, ptrNull, rec, buf, flood::gradBufferSize(roi));
    if (st != StatusOk)
        return st;
    // Must follow the checks, since lower and upper may be null until then. The integer entries
    // use unsigned types, so only floats can be negative.
    if constexpr (std::is_floating_point_v<T>)
        for (int c = 0; c < Ch; ++c)
            if (lower[c] < 0 || upper[c] < 0)
                return StatusOutOfRange;
    GradTest<T, Ch> test;
    test.init(lower, upper);
    // A new value equal to the seed's needs no special case, because marks and not pixel values
    // tell what is taken; the record is written as usual.
    GradFill<T, Ch, Eight>(img, step, roi, nv, test, buf).run(seed, rec);
    return StatusOk;
}

} // namespace

extern "C" {

// These fills need more room than the others: 4 x 4 pixels take 36 + 256 + 64 = 356 bytes, against
// 128 from zyliFloodFillGetSize.
ZYLVISION_API StatusCode zyliFloodFillGetSize_Grad(RoiSize roiSize, int32_t* pBufSize)
{
    return flood::reportSize(roiSize, flood::gradBufferSize, pBufSize);
}

ZYLVISION_API StatusCode zyliFloodFill_Grad4Con_8u_C1IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint8_t newVal, uint8_t minDelta, uint8_t maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodGrad<uint8_t, 1, false>(pImage, imageStep, roiSize, seed, &newVal, &minDelta, &maxDelta, false, pRegion, pBuffer);
}

ZYLVISION_API StatusCode zyliFloodFill_Grad8Con_8u_C1IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint8_t newVal, uint8_t minDelta, uint8_t maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodGrad<uint8_t, 1, true>(pImage, imageStep, roiSize, seed, &newVal, &minDelta, &maxDelta, false, pRegion, pBuffer);
}

ZYLVISION_API StatusCode zyliFloodFill_Grad4Con_16u_C1IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint16_t newVal, uint16_t minDelta, uint16_t maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodGrad<uint16_t, 1, false>(pImage, imageStep, roiSize, seed, &newVal, &minDelta, &maxDelta, false, pRegion, pBuffer);
}

ZYLVISION_API StatusCode zyliFloodFill_Grad8Con_16u_C1IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, uint16_t newVal, uint16_t minDelta, uint16_t maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodGrad<uint16_t, 1, true>(pImage, imageStep, roiSize, seed, &newVal, &minDelta, &maxDelta, false, pRegion, pBuffer);
}

ZYLVISION_API StatusCode zyliFloodFill_Grad4Con_32f_C1IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, float newVal, float minDelta, float maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodGrad<float, 1, false>(pImage, imageStep, roiSize, seed, &newVal, &minDelta, &maxDelta, false, pRegion, pBuffer);
}

ZYLVISION_API StatusCode zyliFloodFill_Grad8Con_32f_C1IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, float newVal, float minDelta, float maxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodGrad<float, 1, true>(pImage, imageStep, roiSize, seed, &newVal, &minDelta, &maxDelta, false, pRegion, pBuffer);
}

// Each of the three value pointers must lead to three elements, one a channel; a null in any of
// them gives StatusNullPointer.
ZYLVISION_API StatusCode zyliFloodFill_Grad4Con_8u_C3IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint8_t* pNewVal, const uint8_t* pMinDelta, const uint8_t* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodGrad<uint8_t, 3, false>(pImage, imageStep, roiSize, seed, pNewVal, pMinDelta, pMaxDelta, !pNewVal || !pMinDelta || !pMaxDelta, pRegion, pBuffer);
}

ZYLVISION_API StatusCode zyliFloodFill_Grad8Con_8u_C3IR(uint8_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint8_t* pNewVal, const uint8_t* pMinDelta, const uint8_t* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodGrad<uint8_t, 3, true>(pImage, imageStep, roiSize, seed, pNewVal, pMinDelta, pMaxDelta, !pNewVal || !pMinDelta || !pMaxDelta, pRegion, pBuffer);
}

ZYLVISION_API StatusCode zyliFloodFill_Grad4Con_16u_C3IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint16_t* pNewVal, const uint16_t* pMinDelta, const uint16_t* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodGrad<uint16_t, 3, false>(pImage, imageStep, roiSize, seed, pNewVal, pMinDelta, pMaxDelta, !pNewVal || !pMinDelta || !pMaxDelta, pRegion, pBuffer);
}

ZYLVISION_API StatusCode zyliFloodFill_Grad8Con_16u_C3IR(uint16_t* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const uint16_t* pNewVal, const uint16_t* pMinDelta, const uint16_t* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodGrad<uint16_t, 3, true>(pImage, imageStep, roiSize, seed, pNewVal, pMinDelta, pMaxDelta, !pNewVal || !pMinDelta || !pMaxDelta, pRegion, pBuffer);
}

ZYLVISION_API StatusCode zyliFloodFill_Grad4Con_32f_C3IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const float* pNewVal, const float* pMinDelta, const float* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodGrad<float, 3, false>(pImage, imageStep, roiSize, seed, pNewVal, pMinDelta, pMaxDelta, !pNewVal || !pMinDelta || !pMaxDelta, pRegion, pBuffer);
}

ZYLVISION_API StatusCode zyliFloodFill_Grad8Con_32f_C3IR(float* pImage, int32_t imageStep, RoiSize roiSize, RoiPoint seed, const float* pNewVal, const float* pMinDelta, const float* pMaxDelta, ConnectedComponentRecord* pRegion, uint8_t* pBuffer)
{
    return floodGrad<float, 3, true>(pImage, imageStep, roiSize, seed, pNewVal, pMinDelta, pMaxDelta, !pNewVal || !pMinDelta || !pMaxDelta, pRegion, pBuffer);
}

} // extern "C"
