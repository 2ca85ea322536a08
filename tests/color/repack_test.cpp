// Repacking subsampled YCbCr: every export against the byte copies its
// layouts call for, over odd sizes, with every byte outside the rounded
// region (guards included) left as it was.
#include "zylcolor.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using zyltest::GuardedImage;

namespace {

// A layout as the test sees it.
struct TL {
    // C2 is one packed plane with two bytes per pixel, P3 has luma and two chroma planes, and P2
    // has luma and one plane of interleaved chroma pairs.
    enum Kind { C2, P3, P2 } kind;
    // One chroma sample covers h by v luma pixels: 2, 1 is 4:2:2, 2, 2 is 4:2:0 and 4, 1 is 4:1:1.
    int h, v;           // chroma subsampling
    // Offsets inside the four-byte group that carries two pixels. The planar helpers below set
    // them to 0, since the plane accessors do not read them.
    int y0, cb, y1, cr; // C2 byte positions
    bool swap;          // P3: plane 1 holds Cr; P2: Cr first
};
const TL kYCbCr422{TL::C2, 2, 1, 0, 1, 2, 3, false};
const TL kYCrCb422{TL::C2, 2, 1, 0, 3, 2, 1, false};
// Here chroma comes first: the bytes run Cb, Y, Cr, Y, so luma sits at offsets 1 and 3.
const TL kCbYCr422{TL::C2, 2, 1, 1, 0, 3, 2, false};
TL p3(int h, int v, bool swap = false)
{
    return {TL::P3, h, v, 0, 0, 0, 0, swap};
}
TL p2(int h, int v, bool crFirst = false)
{
    return {TL::P2, h, v, 0, 0, 0, 0, crFirst};
}

// An image of a layout in guarded buffers; planes have steps of their own.
struct Img {
    TL l;
    int w, hgt;
    // The images are held through pointers, so growing the vector does not move them and the
    // addresses kept in ptr and cptr stay valid.
    std::vector<std::unique_ptr<GuardedImage<uint8_t>>> b;
    // cptr, ptr and step have the shape the planar exports take, so a test case can hand them over
    // as they are. cptr and ptr hold the same addresses.
    const uint8_t* cptr[3] = {};
    uint8_t* ptr[3] = {};
    int32_t step[3] = {};

    Img(TL layout, int width, int height) : l(layout), w(width), hgt(height)
    {
        // Chroma sizes round down, with at least one sample: a 5x3 image in 4:2:0 has 2x1 chroma
        // samples.
        const int cw = std::max(1, w / l.h), ch = std::max(1, hgt / l.v);
        if (l.kind == TL::C2) {
            add(w, hgt, 2, 0);
        } else if (l.kind == TL::P3) {
            // The last argument differs from plane to plane, so an export that uses one plane's
            // step for another is likely to read or write in the wrong place.
            add(w, hgt, 1, 3);
            add(cw, ch, 1, 5);
            add(cw, ch, 1, 11);
        } else {
            add(w, hgt, 1, 7);
            add(cw, ch, 2, 1);
        }
        // Sources and destinations alike start out random, so a byte that was not copied rarely
        // passes for a right one.
        for (auto& p : b)
            p->fillRandom();
    }
    void add(int pw, int ph, int elems, int extra)
    {
        b.push_back(std::make_unique<GuardedImage<uint8_t>>(pw, ph, elems, extra));
        // Planes are numbered in the order they are added, which is why the constructor adds luma
        // first.
        const size_t k = b.size() - 1;
        ptr[k] = b[k]->ptr();
        cptr[k] = ptr[k];
        step[k] = b[k]->step();
    }
    uint8_t& luma(int x, int y)
    {
        // Two pixels share a group: in CbYCr order, x = 5 is the second pixel of group 2 and lies
        // at byte 4 * 2 + 3 = 11.
        if (l.kind == TL::C2)
            return raw(0, y, 4 * (x / 2) + ((x & 1) ? l.y1 : l.y0));
        return raw(0, y, x);
    }
    // The row offset is computed in 64 bits. byte counts bytes rather than pixels, so one accessor
    // serves packed, planar and interleaved planes.
    uint8_t& raw(int plane, int y, int byte) { return *(b[size_t(plane)]->ptr() + int64_t(y) * step[plane] + byte); }
    // i and j count chroma samples, not pixels. With cr() this hides the layout, so the expected
    // result can be written once for every pair of layouts.
    uint8_t& cb(int i, int j)
    {
        if (l.kind == TL::C2)
            return raw(0, j, 4 * i + l.cb);
        if (l.kind == TL::P3)
            return raw(l.swap ? 2 : 1, j, i);
        // A pair takes two bytes, and swap puts Cr in the first, so Cb moves to the odd byte.
        return raw(1, j, 2 * i + (l.swap ? 1 : 0));
    }
    uint8_t& cr(int i, int j)
    {
        if (l.kind == TL::C2)
            return raw(0, j, 4 * i + l.cr);
        if (l.kind == TL::P3)
            return raw(l.swap ? 1 : 2, j, i);
        return raw(1, j, 2 * i + (l.swap ? 0 : 1));
    }
    // Copies of every plane, taken before a call, let the test show that the source was not
    // written.
    std::vector<std::vector<unsigned char>> snap() const
    {
        std::vector<std::vector<unsigned char>> s;
        for (auto& p : b)
            s.push_back(p->snapshot());
        return s;
    }
};

// One export with the layouts it converts between. The expected bytes are worked out from src, dst
// and map alone, so a new export needs just an entry in cases().
struct Case {
    std::string name;
    TL src, dst;
    // 4:1:1 needs widths in multiples of 4 and 4:2:0 heights in multiples of 2; the stricter side
    // of the pair decides.
    int wMul, hMul; // the region is rounded down to these
    std::function<StatusCode(Img& s, Img& d, RoiSize r)> call;
    int map = 0; // 1: 4:1:1 rows alternating into 4:2:0, 2: back
};

// Wraps a call as a lambda whose parameters must be named s, d and r, because expr uses those
// names. Commas are fine inside the call's own parentheses, but one outside them would split the
// macro argument.
#define RC(expr) [](Img& s, Img& d, RoiSize r) { (void)s; (void)d; return expr; }

// The entries differ in how the export takes its planes: C2 as one pointer and step, P2 as two
// such pairs, and P3 as arrays of three.
std::vector<Case> cases()
{
    std::vector<Case> c;
    // From CbYCr422
    c.push_back({"CbYCr422ToYCbCr422_8u_C2R", kCbYCr422, kYCbCr422, 2, 1,
                 RC(zyliCbYCr422ToYCbCr422_8u_C2R(s.cptr[0], s.step[0], d.ptr[0], d.step[0], r))});
    c.push_back({"CbYCr422ToYCbCr422_8u_C2P3R", kCbYCr422, p3(2, 1), 2, 1,
                 RC(zyliCbYCr422ToYCbCr422_8u_C2P3R(s.cptr[0], s.step[0], d.ptr, d.step, r))});
    c.push_back({"CbYCr422ToYCbCr420_8u_C2P3R", kCbYCr422, p3(2, 2), 2, 2,
                 RC(zyliCbYCr422ToYCbCr420_8u_C2P3R(s.cptr[0], s.step[0], d.ptr, d.step, r))});
    // The true flag puts Cr in plane 1 of the destination, the one difference from the entry
    // above.
    c.push_back({"CbYCr422ToYCrCb420_8u_C2P3R", kCbYCr422, p3(2, 2, true), 2, 2,
                 RC(zyliCbYCr422ToYCrCb420_8u_C2P3R(s.cptr[0], s.step[0], d.ptr, d.step, r))});
    c.push_back({"CbYCr422ToYCbCr420_8u_C2P2R", kCbYCr422, p2(2, 2), 2, 2,
                 RC(zyliCbYCr422ToYCbCr420_8u_C2P2R(s.cptr[0], s.step[0], d.ptr[0], d.step[0], d.ptr[1], d.step[1], r))});
    // Going from 4:2:2 to 4:1:1 drops every second chroma sample; nothing is averaged.
    c.push_back({"CbYCr422ToYCbCr411_8u_C2P3R", kCbYCr422, p3(4, 1), 4, 1,
                 RC(zyliCbYCr422ToYCbCr411_8u_C2P3R(s.cptr[0], s.step[0], d.ptr, d.step, r))});
    // Between 4:2:2 layouts
    c.push_back({"YCbCr422ToCbYCr422_8u_C2R", kYCbCr422, kCbYCr422, 2, 1,
                 RC(zyliYCbCr422ToCbYCr422_8u_C2R(s.cptr[0], s.step[0], d.ptr[0], d.step[0], r))});
    c.push_back({"YCbCr422ToYCrCb422_8u_C2R", kYCbCr422, kYCrCb422, 2, 1,
                 RC(zyliYCbCr422ToYCrCb422_8u_C2R(s.cptr[0], s.step[0], d.ptr[0], d.step[0], r))});
    c.push_back({"YCbCr422ToCbYCr422_8u_P3C2R", p3(2, 1), kCbYCr422, 2, 1,
                 RC(zyliYCbCr422ToCbYCr422_8u_P3C2R(s.cptr, s.step, d.ptr[0], d.step[0], r))});
    c.push_back({"YCbCr422ToYCrCb422_8u_P3C2R", p3(2, 1), kYCrCb422, 2, 1,
                 RC(zyliYCbCr422ToYCrCb422_8u_P3C2R(s.cptr, s.step, d.ptr[0], d.step[0], r))});
    c.push_back({"YCbCr422_8u_P3C2R", p3(2, 1), kYCbCr422, 2, 1,
                 RC(zyliYCbCr422_8u_P3C2R(s.cptr, s.step, d.ptr[0], d.step[0], r))});
    c.push_back({"YCbCr422_8u_C2P3R", kYCbCr422, p3(2, 1), 2, 1, RC(zyliYCbCr422_8u_C2P3R(s.cptr[0], s.step[0], d.ptr, d.step, r))});
    c.push_back({"YCrCb422ToYCbCr422_8u_C2P3R", kYCrCb422, p3(2, 1), 2, 1,
                 RC(zyliYCrCb422ToYCbCr422_8u_C2P3R(s.cptr[0], s.step[0], d.ptr, d.step, r))});
    // 4:2:2 to 4:2:0
    c.push_back({"YCbCr422ToYCbCr420_8u_C2P2R", kYCbCr422, p2(2, 2), 2, 2,
                 RC(zyliYCbCr422ToYCbCr420_8u_C2P2R(s.cptr[0], s.step[0], d.ptr[0], d.step[0], d.ptr[1], d.step[1], r))});
    c.push_back({"YCbCr422ToYCrCb420_8u_C2P2R", kYCbCr422, p2(2, 2, true), 2, 2,
                 RC(zyliYCbCr422ToYCrCb420_8u_C2P2R(s.cptr[0], s.step[0], d.ptr[0], d.step[0], d.ptr[1], d.step[1], r))});
    c.push_back({"YCbCr422ToYCbCr420_8u_C2P3R", kYCbCr422, p3(2, 2), 2, 2,
                 RC(zyliYCbCr422ToYCbCr420_8u_C2P3R(s.cptr[0], s.step[0], d.ptr, d.step, r))});
    c.push_back({"YCrCb422ToYCbCr420_8u_C2P3R", kYCrCb422, p3(2, 2), 2, 2,
                 RC(zyliYCrCb422ToYCbCr420_8u_C2P3R(s.cptr[0], s.step[0], d.ptr, d.step, r))});
    c.push_back({"YCbCr422ToYCrCb420_8u_C2P3R", kYCbCr422, p3(2, 2, true), 2, 2,
                 RC(zyliYCbCr422ToYCrCb420_8u_C2P3R(s.cptr[0], s.step[0], d.ptr, d.step, r))});
    // The width of the chroma rows stays the same and every second row is dropped, while the two
    // planes are merged into pairs.
    c.push_back({"YCbCr422ToYCbCr420_8u_P3P2R", p3(2, 1), p2(2, 2), 2, 2,
                 RC(zyliYCbCr422ToYCbCr420_8u_P3P2R(s.cptr, s.step, d.ptr[0], d.step[0], d.ptr[1], d.step[1], r))});
    c.push_back({"YCbCr422ToYCbCr420_8u_P3R", p3(2, 1), p3(2, 2), 2, 2,
                 RC(zyliYCbCr422ToYCbCr420_8u_P3R(s.cptr, s.step, d.ptr, d.step, r))});
    // 4:2:2 to 4:1:1
    c.push_back({"YCbCr422ToYCbCr411_8u_C2P2R", kYCbCr422, p2(4, 1), 4, 1,
                 RC(zyliYCbCr422ToYCbCr411_8u_C2P2R(s.cptr[0], s.step[0], d.ptr[0], d.step[0], d.ptr[1], d.step[1], r))});
    c.push_back({"YCbCr422ToYCbCr411_8u_C2P3R", kYCbCr422, p3(4, 1), 4, 1,
                 RC(zyliYCbCr422ToYCbCr411_8u_C2P3R(s.cptr[0], s.step[0], d.ptr, d.step, r))});
    c.push_back({"YCrCb422ToYCbCr411_8u_C2P3R", kYCrCb422, p3(4, 1), 4, 1,
                 RC(zyliYCrCb422ToYCbCr411_8u_C2P3R(s.cptr[0], s.step[0], d.ptr, d.step, r))});
    c.push_back({"YCbCr422ToYCbCr411_8u_P3P2R", p3(2, 1), p2(4, 1), 4, 1,
                 RC(zyliYCbCr422ToYCbCr411_8u_P3P2R(s.cptr, s.step, d.ptr[0], d.step[0], d.ptr[1], d.step[1], r))});
    c.push_back({"YCbCr422ToYCbCr411_8u_P3R", p3(2, 1), p3(4, 1), 4, 1,
                 RC(zyliYCbCr422ToYCbCr411_8u_P3R(s.cptr, s.step, d.ptr, d.step, r))});
    // 4:2:0 plane layouts
    c.push_back({"YCbCr420_8u_P2P3R", p2(2, 2), p3(2, 2), 2, 2,
                 RC(zyliYCbCr420_8u_P2P3R(s.cptr[0], s.step[0], s.cptr[1], s.step[1], d.ptr, d.step, r))});
    // Plane 1 receives the first byte of each pair, as above.
    c.push_back({"YCbCr420ToYCrCb420_8u_P2P3R", p2(2, 2), p3(2, 2), 2, 2,
                 RC(zyliYCbCr420ToYCrCb420_8u_P2P3R(s.cptr[0], s.step[0], s.cptr[1], s.step[1], d.ptr, d.step, r))});
    c.push_back({"YCbCr420_8u_P3P2R", p3(2, 2), p2(2, 2), 2, 2,
                 RC(zyliYCbCr420_8u_P3P2R(s.cptr, s.step, d.ptr[0], d.step[0], d.ptr[1], d.step[1], r))});
    // The source holds Cr in plane 1 and the destination wants Cb first, so the planes are crossed
    // while they are interleaved.
    c.push_back({"YCrCb420ToYCbCr420_8u_P3P2R", p3(2, 2, true), p2(2, 2), 2, 2,
                 RC(zyliYCrCb420ToYCbCr420_8u_P3P2R(s.cptr, s.step, d.ptr[0], d.step[0], d.ptr[1], d.step[1], r))});
    // 4:2:0 to 4:2:2
    c.push_back({"YCbCr420ToYCbCr422_8u_P2C2R", p2(2, 2), kYCbCr422, 2, 2,
                 RC(zyliYCbCr420ToYCbCr422_8u_P2C2R(s.cptr[0], s.step[0], s.cptr[1], s.step[1], d.ptr[0], d.step[0], r))});
    c.push_back({"YCbCr420ToCbYCr422_8u_P2C2R", p2(2, 2), kCbYCr422, 2, 2,
                 RC(zyliYCbCr420ToCbYCr422_8u_P2C2R(s.cptr[0], s.step[0], s.cptr[1], s.step[1], d.ptr[0], d.step[0], r))});
    c.push_back({"YCbCr420ToYCbCr422_8u_P2P3R", p2(2, 2), p3(2, 1), 2, 2,
                 RC(zyliYCbCr420ToYCbCr422_8u_P2P3R(s.cptr[0], s.step[0], s.cptr[1], s.step[1], d.ptr, d.step, r))});
    // Each chroma row of the source serves two rows of the destination, so the height still has to
    // be even.
    c.push_back({"YCbCr420ToYCbCr422_8u_P3R", p3(2, 2), p3(2, 1), 2, 2,
                 RC(zyliYCbCr420ToYCbCr422_8u_P3R(s.cptr, s.step, d.ptr, d.step, r))});
    c.push_back({"YCrCb420ToYCbCr422_8u_P3R", p3(2, 2, true), p3(2, 1), 2, 2,
                 RC(zyliYCrCb420ToYCbCr422_8u_P3R(s.cptr, s.step, d.ptr, d.step, r))});
    c.push_back({"YCrCb420ToYCbCr422_8u_P3C2R", p3(2, 2, true), kYCbCr422, 2, 2,
                 RC(zyliYCrCb420ToYCbCr422_8u_P3C2R(s.cptr, s.step, d.ptr[0], d.step[0], r))});
    c.push_back({"YCrCb420ToCbYCr422_8u_P3C2R", p3(2, 2, true), kCbYCr422, 2, 2,
                 RC(zyliYCrCb420ToCbYCr422_8u_P3C2R(s.cptr, s.step, d.ptr[0], d.step[0], r))});
    // 4:1:1 repacking
    c.push_back({"YCbCr411_8u_P2P3R", p2(4, 1), p3(4, 1), 4, 1,
                 RC(zyliYCbCr411_8u_P2P3R(s.cptr[0], s.step[0], s.cptr[1], s.step[1], d.ptr, d.step, r))});
    c.push_back({"YCbCr411_8u_P3P2R", p3(4, 1), p2(4, 1), 4, 1,
                 RC(zyliYCbCr411_8u_P3P2R(s.cptr, s.step, d.ptr[0], d.step[0], d.ptr[1], d.step[1], r))});
    // Neither side's chroma grid contains the other's, so the samples are rearranged, not dropped
    // or doubled. The region is rounded to 4 by 2 to keep the counts equal.
    c.push_back({"YCbCr411ToYCbCr420_8u_P2P3R", p2(4, 1), p3(2, 2), 4, 2,
                 RC(zyliYCbCr411ToYCbCr420_8u_P2P3R(s.cptr[0], s.step[0], s.cptr[1], s.step[1], d.ptr, d.step, r)), 1});
    c.push_back({"YCbCr411ToYCrCb420_8u_P2P3R", p2(4, 1), p3(2, 2, true), 4, 2,
                 RC(zyliYCbCr411ToYCrCb420_8u_P2P3R(s.cptr[0], s.step[0], s.cptr[1], s.step[1], d.ptr, d.step, r)), 1});
    c.push_back({"YCbCr411ToYCbCr420_8u_P3P2R", p3(4, 1), p2(2, 2), 4, 2,
                 RC(zyliYCbCr411ToYCbCr420_8u_P3P2R(s.cptr, s.step, d.ptr[0], d.step[0], d.ptr[1], d.step[1], r)), 1});
    c.push_back({"YCbCr411ToYCbCr420_8u_P3R", p3(4, 1), p3(2, 2), 4, 2,
                 RC(zyliYCbCr411ToYCbCr420_8u_P3R(s.cptr, s.step, d.ptr, d.step, r)), 1});
    c.push_back({"YCbCr411ToYCbCr422_8u_P2C2R", p2(4, 1), kYCbCr422, 4, 1,
                 RC(zyliYCbCr411ToYCbCr422_8u_P2C2R(s.cptr[0], s.step[0], s.cptr[1], s.step[1], d.ptr[0], d.step[0], r))});
    c.push_back({"YCbCr411ToYCbCr422_8u_P2P3R", p2(4, 1), p3(2, 1), 4, 1,
                 RC(zyliYCbCr411ToYCbCr422_8u_P2P3R(s.cptr[0], s.step[0], s.cptr[1], s.step[1], d.ptr, d.step, r))});
    c.push_back({"YCbCr411ToYCbCr422_8u_P3C2R", p3(4, 1), kYCbCr422, 4, 1,
                 RC(zyliYCbCr411ToYCbCr422_8u_P3C2R(s.cptr, s.step, d.ptr[0], d.step[0], r))});
    c.push_back({"YCbCr411ToYCrCb422_8u_P3C2R", p3(4, 1), kYCrCb422, 4, 1,
                 RC(zyliYCbCr411ToYCrCb422_8u_P3C2R(s.cptr, s.step, d.ptr[0], d.step[0], r))});
    c.push_back({"YCbCr411ToYCbCr422_8u_P3R", p3(4, 1), p3(2, 1), 4, 1,
                 RC(zyliYCbCr411ToYCbCr422_8u_P3R(s.cptr, s.step, d.ptr, d.step, r))});
    c.push_back({"YCbCr411ToYCrCb422_8u_P3R", p3(4, 1), p3(2, 1, true), 4, 1,
                 RC(zyliYCbCr411ToYCrCb422_8u_P3R(s.cptr, s.step, d.ptr, d.step, r))});
    // The way back: each 4:2:0 chroma row is dealt out to two 4:1:1 rows.
    c.push_back({"YCbCr420ToYCbCr411_8u_P2P3R", p2(2, 2), p3(4, 1), 4, 2,
                 RC(zyliYCbCr420ToYCbCr411_8u_P2P3R(s.cptr[0], s.step[0], s.cptr[1], s.step[1], d.ptr, d.step, r)), 2});
    c.push_back({"YCbCr420ToYCbCr411_8u_P3P2R", p3(2, 2), p2(4, 1), 4, 2,
                 RC(zyliYCbCr420ToYCbCr411_8u_P3P2R(s.cptr, s.step, d.ptr[0], d.step[0], d.ptr[1], d.step[1], r)), 2});
    c.push_back({"YCrCb420ToYCbCr411_8u_P3P2R", p3(2, 2, true), p2(4, 1), 4, 2,
                 RC(zyliYCrCb420ToYCbCr411_8u_P3P2R(s.cptr, s.step, d.ptr[0], d.step[0], d.ptr[1], d.step[1], r)), 2});
    return c;
}

} // namespace

// Every width up to a few 32-pixel spans, so each export's vector spans
// meet every length of byte-by-byte remainder, and widths whose 4:1:1
// chroma rows hold whole groups of 32 pairs.
TEST(Repack, EveryExportCopiesTheRightBytes)
{
    std::vector<int> widths;
    // Four is the smallest width that leaves a 4:1:1 export something to copy.
    for (int w = 4; w <= 70; ++w)
        widths.push_back(w);
    for (int w : {128, 129, 130, 131, 134})
        widths.push_back(w);
    for (const Case& c : cases())
        for (int w : widths)
            for (int h : {2, 3, 4, 5, 8}) {
                // want starts with random bytes of its own and is then overwritten from d, so that
                // bytes outside the region are expected to keep what d held.
                Img s(c.src, w, h), d(c.dst, w, h), want(c.dst, w, h);
                // The expected destination: what was there, then the copies.
                for (size_t k = 0; k < d.b.size(); ++k)
                    for (int y = 0; y < d.b[k]->height(); ++y)
                        for (int x = 0; x < d.b[k]->width(); ++x)
                            for (int e = 0; e < d.b[k]->elems(); ++e)
                                want.b[k]->at(x, y, e) = d.b[k]->at(x, y, e);
                // Division comes first, then multiplication: width 70 with a multiple of 4 gives
                // 68, and the last two columns must stay untouched.
                const int W = w / c.wMul * c.wMul, H = h / c.hMul * c.hMul;
                for (int y = 0; y < H; ++y)
                    for (int x = 0; x < W; ++x)
                        want.luma(x, y) = s.luma(x, y);
                for (int j = 0; j < H / c.dst.v; ++j)
                    for (int i = 0; i < W / c.dst.h; ++i) {
                        // The source sample that covers the first pixel.
                        int si = i * c.dst.h / c.src.h, sj = j * c.dst.v / c.src.v;
                        if (c.map == 1) {
                            // Even columns come from the upper of two 4:1:1 rows and odd columns
                            // from the lower: sample (5, 1) is read from (2, 3).
                            si = i / 2;
                            sj = 2 * j + i % 2;
                        } else if (c.map == 2) {
                            // The exact inverse of the mapping above: sample (2, 3) is read from
                            // (5, 1).
                            si = 2 * i + j % 2;
                            sj = j / 2;
                        }
                        want.cb(i, j) = s.cb(si, sj);
                        want.cr(i, j) = s.cr(si, sj);
                    }
                const auto sBefore = s.snap();
                // The size passed is the unrounded one, so the rounding is left to the export.
                ASSERT_EQ(c.call(s, d, {w, h}), StatusOk) << c.name;
                // Every byte of every plane as expected, the guards as they were.
                for (size_t k = 0; k < d.b.size(); ++k) {
                    // Counts wrong bytes per plane so that one broken export reports at most three
                    // of them here.
                    int bad = 0;
                    for (int y = 0; y < d.b[k]->height(); ++y)
                        for (int x = 0; x < d.b[k]->width() * d.b[k]->elems(); ++x)
                            if (d.raw(int(k), y, x) != want.raw(int(k), y, x) && bad++ < 3)
                                ADD_FAILURE() << c.name << " " << w << "x" << h << " plane " << k << " byte " << x
                                              << " of row " << y << ": " << int(d.raw(int(k), y, x)) << " not "
                                              << int(want.raw(int(k), y, x));
                    d.b[k]->expectGuards(c.name);
                }
                EXPECT_TRUE(s.snap() == sBefore) << c.name << " wrote its source";
            }
}

// Round trips and the worked bytes.
TEST(Repack, WorkedValues)
{
    uint8_t src[8] = {0x80, 0x10, 0x90, 0x11, 0xA0, 0x12, 0xB0, 0x13}, out[8] = {};
    ASSERT_EQ(zyliCbYCr422ToYCbCr422_8u_C2R(src, 8, out, 8, {4, 1}), StatusOk);
    const uint8_t want[8] = {0x10, 0x80, 0x11, 0x90, 0x12, 0xA0, 0x13, 0xB0};
    EXPECT_TRUE(std::equal(out, out + 8, want));
    uint8_t y[4] = {}, cb[1] = {}, cr[1] = {};
    uint8_t* planes[3] = {y, cb, cr};
    const int32_t steps[3] = {4, 1, 1};
    // One chroma pair covers all four pixels, so the first pair, 0x80 and 0x90, is kept and 0xA0
    // and 0xB0 are dropped.
    ASSERT_EQ(zyliCbYCr422ToYCbCr411_8u_C2P3R(src, 8, planes, steps, {4, 1}), StatusOk);
    EXPECT_EQ(cb[0], 0x80);
    EXPECT_EQ(cr[0], 0x90);
    EXPECT_EQ(y[3], 0x13);
}

TEST(Repack, ArgumentChecks)
{
    uint8_t a[64] = {}, b[64] = {}, c[64] = {};
    uint8_t* planes[3] = {a, b, c};
    const uint8_t* cplanes[3] = {a, b, c};
    const int32_t steps[3] = {8, 4, 4};
    uint8_t d[64] = {};
    // Sizes: minimums per export, some without a height test.
    EXPECT_EQ(zyliCbYCr422ToYCbCr422_8u_C2R(a, 8, d, 8, {1, 1}), StatusBadSize);
    EXPECT_EQ(zyliCbYCr422ToYCbCr411_8u_C2P3R(a, 8, planes, steps, {3, 1}), StatusBadSize);
    // A height of 0 succeeds here, while some near twins below reject it. The checks belong to
    // each export, so sharing one test between them would change results.
    EXPECT_EQ(zyliCbYCr422ToYCbCr411_8u_C2P3R(a, 8, planes, steps, {4, 0}), StatusOk);
    EXPECT_EQ(zyliYCbCr422ToCbYCr422_8u_C2R(a, 8, d, 8, {2, 0}), StatusBadSize);
    EXPECT_EQ(zyliYCbCr422ToYCrCb422_8u_C2R(a, 8, d, 8, {2, 0}), StatusOk);
    EXPECT_EQ(zyliYCbCr422ToYCbCr411_8u_C2P3R(a, 8, planes, steps, {4, 0}), StatusBadSize);
    EXPECT_EQ(zyliYCrCb422ToYCbCr411_8u_C2P3R(a, 8, planes, steps, {4, 0}), StatusOk);
    // A 4:2:0 destination needs two rows for its first chroma row, so a height of 1 is too small.
    EXPECT_EQ(zyliYCbCr422ToYCbCr420_8u_C2P3R(a, 8, planes, steps, {2, 1}), StatusBadSize);
    // Pointers before sizes, planes where each export puts them.
    uint8_t* holed[3] = {a, nullptr, c};
    const uint8_t* choled[3] = {a, nullptr, c};
    // The size is wrong as well, so this shows the null plane being found first.
    EXPECT_EQ(zyliCbYCr422ToYCbCr420_8u_C2P3R(a, 8, holed, steps, {0, 0}), StatusNullPointer);
    EXPECT_EQ(zyliYCbCr420_8u_P2P3R(a, 8, b, 8, holed, steps, {0, 2}), StatusNullPointer);
    // Unlike the export above, this one checks in three steps: a width of 0 fails before the
    // planes are looked at, then a null plane, and last a width of 1 that is too small.
    EXPECT_EQ(zyliYCbCr420ToYCrCb420_8u_P2P3R(a, 8, b, 8, holed, steps, {0, 2}), StatusBadSize);
    EXPECT_EQ(zyliYCbCr420ToYCrCb420_8u_P2P3R(a, 8, b, 8, holed, steps, {1, 2}), StatusNullPointer);
    EXPECT_EQ(zyliYCbCr420ToYCrCb420_8u_P2P3R(a, 8, b, 8, planes, steps, {1, 2}), StatusBadSize);
    EXPECT_EQ(zyliYCbCr422ToYCbCr420_8u_P3R(choled, steps, planes, steps, {0, 0}), StatusNullPointer);
    EXPECT_EQ(zyliYCbCr422_8u_C2P3R(a, 8, planes, nullptr, {2, 1}), StatusNullPointer);
    EXPECT_EQ(zyliYCbCr422ToYCbCr420_8u_C2P2R(a, 8, nullptr, 8, b, 8, {2, 2}), StatusNullPointer);
    EXPECT_EQ(zyliYCrCb420ToCbYCr422_8u_P3C2R(cplanes, steps, nullptr, 8, {2, 2}), StatusNullPointer);
    EXPECT_EQ(zyliYCbCr411ToYCbCr422_8u_P3R(cplanes, steps, planes, steps, {3, 1}), StatusBadSize);
    // Even a negative height succeeds, as this export tests just the width.
    EXPECT_EQ(zyliYCbCr411ToYCbCr422_8u_P3R(cplanes, steps, planes, steps, {4, -5}), StatusOk);
    EXPECT_EQ(zyliYCbCr411ToYCbCr420_8u_P3R(cplanes, steps, planes, steps, {4, 1}), StatusBadSize);
    EXPECT_EQ(zyliYCbCr411ToYCbCr420_8u_P3R(choled, steps, planes, steps, {0, 1}), StatusNullPointer);
    // d was the destination of calls that failed or had a height of 0, so it must still be all
    // zero.
    for (uint8_t v : d)
        EXPECT_EQ(v, 0);
}

// 4:1:1 to 4:2:0 and back restores every byte.
TEST(Repack, FourOneOneRoundTrip)
{
    // 16 by 6 is a multiple of 4 by 2, so no column or row is cut off and whole planes can be
    // compared.
    Img a(p3(4, 1), 16, 6), mid(p3(2, 2), 16, 6), back(p3(4, 1), 16, 6);
    ASSERT_EQ(zyliYCbCr411ToYCbCr420_8u_P3R(a.cptr, a.step, mid.ptr, mid.step, {16, 6}), StatusOk);
    const uint8_t* m[3] = {mid.ptr[0], mid.ptr[1], mid.ptr[2]};
    // Takes the chroma as pairs, because the way back starts from the P2 layout. Three rows at a
    // step of 16 use the first 48 bytes.
    uint8_t cbcr[64 * 3];
    ASSERT_EQ(zyliYCbCr420_8u_P3P2R(m, mid.step, back.ptr[0], back.step[0], cbcr, 16, {16, 6}), StatusOk);
    // Luma is already in place from the previous call, so source and destination luma are the same
    // memory here, and copying it onto itself must leave it unchanged.
    ASSERT_EQ(zyliYCbCr420ToYCbCr411_8u_P2P3R(back.ptr[0], back.step[0], cbcr, 16, back.ptr, back.step, {16, 6}), StatusOk);
    for (int k = 0; k < 3; ++k)
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < a.b[size_t(k)]->width(); ++x)
                EXPECT_EQ(back.raw(k, y, x), a.raw(k, y, x));
}

// Planes whose rows lie end to end (step equal to the width) copy the luma
// as one block: only the rounded region, and the same bytes as row by row.
TEST(Repack, EndToEndLumaRows)
{
    // 32, 64 and 70 are even, so the rounded rows touch. 33 rounds to 32 and leaves one byte per
    // row that a single block copy would overwrite.
    for (int w : {32, 33, 64, 70})
        for (int h : {4, 5}) {
            const int W = w & ~1, H = h & ~1;
            std::vector<uint8_t> y(size_t(w * h)), cb(size_t(w * h)), cr(size_t(w * h));
            for (size_t i = 0; i < y.size(); ++i) {
                // A different multiplier for each plane makes planes that were mixed up show.
                y[i] = uint8_t(i * 7 + 3);
                cb[i] = uint8_t(i * 5 + 1);
                cr[i] = uint8_t(i * 3 + 2);
            }
            // The luma destination has one row more than the image, to catch a block copy that
            // runs too far. 0xEE marks bytes that were not written.
            std::vector<uint8_t> dy(size_t(w * (h + 1)), 0xEE), db(size_t(w * h), 0xEE), dr(size_t(w * h), 0xEE);
            const uint8_t* src[3] = {y.data(), cb.data(), cr.data()};
            uint8_t* dst[3] = {dy.data(), db.data(), dr.data()};
            const int32_t steps[3] = {w, w / 2, w / 2};
            ASSERT_EQ(zyliYCbCr422ToYCbCr420_8u_P3R(src, steps, dst, steps, {w, h}), StatusOk);
            for (int r = 0; r <= h; ++r)
                for (int x = 0; x < w; ++x)
                    EXPECT_EQ(dy[size_t(r * w + x)], r < H && x < W ? y[size_t(r * w + x)] : 0xEE)
                        << w << "x" << h << " at " << x << "," << r;
            for (int j = 0; j < h; ++j)
                for (int i = 0; i < w / 2; ++i) {
                    const size_t at = size_t(j * (w / 2) + i);
                    // Just the first H / 2 rows and W / 2 columns may change; the rest of the
                    // plane is checked for the marker.
                    const bool in = j < H / 2 && i < W / 2;
                    // Row j of the result is row 2 * j of the source, so the odd chroma rows are
                    // dropped.
                    EXPECT_EQ(db[at], in ? cb[size_t(2 * j * (w / 2) + i)] : 0xEE);
                    EXPECT_EQ(dr[at], in ? cr[size_t(2 * j * (w / 2) + i)] : 0xEE);
                }
        }
    // The exports that test only the width copy nothing for a height of 0 or
    // less, rows end to end too.
    std::vector<uint8_t> y(64, 1), c(64, 2), dy(64, 0xEE), dc(64, 0xEE);
    const uint8_t* src[3] = {y.data(), c.data(), c.data()};
    // Both chroma pointers share one buffer, which does no harm since none of the calls may write.
    uint8_t* dst[3] = {dy.data(), dc.data(), dc.data()};
    const int32_t s411[3] = {8, 2, 2}, s422[3] = {8, 4, 4};
    // For -8 a block length of step times height would be negative, and huge if taken as unsigned,
    // so the height has to be tested before rows are joined.
    for (int h : {0, -1, -8}) {
        EXPECT_EQ(zyliYCbCr411ToYCbCr422_8u_P3R(src, s411, dst, s422, {8, h}), StatusOk);
        EXPECT_EQ(zyliYCbCr422ToYCbCr411_8u_P3R(src, s422, dst, s411, {8, h}), StatusOk);
        EXPECT_EQ(zyliYCbCr411_8u_P2P3R(y.data(), 8, c.data(), 4, dst, s411, {8, h}), StatusOk);
        EXPECT_EQ(zyliYCbCr411_8u_P3P2R(src, s411, dy.data(), 8, dc.data(), 4, {8, h}), StatusOk);
        EXPECT_EQ(zyliYCbCr422ToYCbCr411_8u_P3P2R(src, s422, dy.data(), 8, dc.data(), 4, {8, h}), StatusOk);
    }
    for (size_t i = 0; i < dy.size(); ++i)
        EXPECT_TRUE(dy[i] == 0xEE && dc[i] == 0xEE) << i;
}
