// The two-image arithmetic frame (addition, subtraction, multiplication,
// division): argument checks, the row walk and the _L forms, shared by every
// member. A family is an Op policy:
//
//   Op::row(a, b, d, n, sf)    the row routine on n <= INT32_MAX elements,
//                              d = b op a (second operand first in the name's
//                              sense: b - a, b / a); d may be b
//   Op::check<L, T>(roi, sf, pointers, steps)
//                              the family's argument checks, in its order
//   Op::way<T>(inPlace)        how AC4 rows are run (image/frame/ac4.h)
//   Op::neutral<T>()           alpha's partner for Ac4Way::Neutral
//
// In-place forms run the same routine with pSrcDst as second source and
// destination.
#pragma once

#include "image/frame/ac4.h"
#include "image/frame/roi.h"
#include "image/frame/tile_l.h"

#include <cstdint>
#include <initializer_list>
#include <type_traits>

// Which sizes the C3 and C4 forms test before the pointers.
enum class SizeFirst { None, Width, Both };

// Checks of addition, subtraction and multiplication: C3 and C4 test the
// width (16u: width and height) first, then the pointers, then the sizes.
// Steps are not tested.
template <Layout L, SizeFirst F>
inline StatusCode ownCheckArith(Roi64 roi, std::initializer_list<const void*> ptrs)
{
    if constexpr (L == Layout::C3 || L == Layout::C4) {
        if (F != SizeFirst::None && roi.width < 1)
            return StatusBadSize;
        if (F == SizeFirst::Both && roi.height < 1)
            return StatusBadSize;
    }
    for (const void* p : ptrs)
        if (!p)
            return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    return StatusOk;
}

template <class Op, Layout L, class T>
StatusCode ownArithRows(Img<const T> a, Img<const T> b, Img<T> d, Roi64 roi, int sf, bool inPlace)
{
    constexpr int64_t px = kStored<L>;
    const auto k = [sf](const T* x, const T* y, T* z, int32_t n) { return Op::row(x, y, z, n, sf); };
    const int64_t pixelBytes = int64_t(sizeof(T)) * px;
    const Roi64 joined = ownJoinRows(roi, pixelBytes, {a.step, b.step, d.step});
    const auto walk = [&](auto way) {
        return ownWalkChunks(joined, ownChunkPixels(pixelBytes), [&](int64_t y, int64_t x, int64_t n) {
            if constexpr (L == Layout::AC4)
                return ownRunAC4<decltype(way)::value>(k, a.at(y, x, px), b.at(y, x, px), d.at(y, x, px), n,
                                                       Op::template neutral<T>());
            else
                return k(a.at(y, x, px), b.at(y, x, px), d.at(y, x, px), int32_t(n * px));
        });
    };
    if constexpr (L == Layout::AC4) {
        switch (Op::template way<T>(inPlace)) {
        case Ac4Way::Merge:
            return walk(std::integral_constant<Ac4Way, Ac4Way::Merge>());
        case Ac4Way::Gather:
            return walk(std::integral_constant<Ac4Way, Ac4Way::Gather>());
        case Ac4Way::Neutral:
            break;
        }
        return walk(std::integral_constant<Ac4Way, Ac4Way::Neutral>());
    } else {
        return walk(std::integral_constant<Ac4Way, Ac4Way::Merge>());
    }
}

// The R form: d = b op a.
template <class Op, Layout L, class T>
StatusCode ownArithR(const T* a, int64_t sa, const T* b, int64_t sb, T* d, int64_t sd, Roi64 roi, int sf)
{
    if (const StatusCode st = Op::template check<L, T>(roi, sf, {a, b, d}, {sa, sb, sd}))
        return st;
    return ownArithRows<Op, L, T>(ownImg(a, sa), ownImg(b, sb), ownImg(d, sd), roi, sf, false);
}

// The IR form: sd = sd op s.
template <class Op, Layout L, class T>
StatusCode ownArithIR(const T* s, int64_t ss, T* sd, int64_t ssd, Roi64 roi, int sf)
{
    if (const StatusCode st = Op::template check<L, T>(roi, sf, {s, sd}, {ss, ssd}))
        return st;
    const T* csd = sd;
    return ownArithRows<Op, L, T>(ownImg(s, ss), ownImg(csd, ssd), ownImg(sd, ssd), roi, sf, true);
}

// The _L forms: the 32-bit export when the region fits, otherwise the same
// body with 64-bit sizes.
template <class Op, Layout L, class T>
StatusCode ownArithRL(StatusCode (*f32)(const T*, int32_t, const T*, int32_t, T*, int32_t, RoiSize, int32_t),
                      const T* a, int64_t sa, const T* b, int64_t sb, T* d, int64_t sd, RoiSizeL roi, int sf)
{
    return ownTileL(
        {sa, sb, sd}, roi, int64_t(sizeof(T)) * kStored<L>,
        [&](RoiSize r) { return f32(a, int32_t(sa), b, int32_t(sb), d, int32_t(sd), r, sf); },
        [&](Roi64 r) { return ownArithR<Op, L>(a, sa, b, sb, d, sd, r, sf); });
}

template <class Op, Layout L, class T>
StatusCode ownArithRL(StatusCode (*f32)(const T*, int32_t, const T*, int32_t, T*, int32_t, RoiSize), const T* a,
                      int64_t sa, const T* b, int64_t sb, T* d, int64_t sd, RoiSizeL roi)
{
    return ownTileL(
        {sa, sb, sd}, roi, int64_t(sizeof(T)) * kStored<L>,
        [&](RoiSize r) { return f32(a, int32_t(sa), b, int32_t(sb), d, int32_t(sd), r); },
        [&](Roi64 r) { return ownArithR<Op, L>(a, sa, b, sb, d, sd, r, 0); });
}

template <class Op, Layout L, class T>
StatusCode ownArithIRL(StatusCode (*f32)(const T*, int32_t, T*, int32_t, RoiSize, int32_t), const T* s, int64_t ss,
                       T* sd, int64_t ssd, RoiSizeL roi, int sf)
{
    return ownTileL(
        {ss, ssd}, roi, int64_t(sizeof(T)) * kStored<L>,
        [&](RoiSize r) { return f32(s, int32_t(ss), sd, int32_t(ssd), r, sf); },
        [&](Roi64 r) { return ownArithIR<Op, L>(s, ss, sd, ssd, r, sf); });
}

template <class Op, Layout L, class T>
StatusCode ownArithIRL(StatusCode (*f32)(const T*, int32_t, T*, int32_t, RoiSize), const T* s, int64_t ss, T* sd,
                       int64_t ssd, RoiSizeL roi)
{
    return ownTileL(
        {ss, ssd}, roi, int64_t(sizeof(T)) * kStored<L>,
        [&](RoiSize r) { return f32(s, int32_t(ss), sd, int32_t(ssd), r); },
        [&](Roi64 r) { return ownArithIR<Op, L>(s, ss, sd, ssd, r, 0); });
}

// Policy parts shared by addition, subtraction and multiplication: their
// checks, and AC4 rows merged (integers; the alpha lane is harmless) or
// gathered (float: alpha is never read or written), except the in-place
// float forms, which rewrite alpha as alpha op neutral.
struct SaturatingArith {
    template <Layout L, class T>
    static StatusCode check(Roi64 roi, int, std::initializer_list<const void*> ptrs, std::initializer_list<int64_t>)
    {
        return ownCheckArith<L, std::is_same_v<T, uint16_t> ? SizeFirst::Both : SizeFirst::Width>(roi, ptrs);
    }
    template <class T>
    static Ac4Way way(bool inPlace)
    {
        if constexpr (std::is_floating_point_v<T>)
            return inPlace ? Ac4Way::Neutral : Ac4Way::Gather;
        else
            return Ac4Way::Merge;
    }
};
