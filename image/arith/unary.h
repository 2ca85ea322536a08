// The one-image arithmetic frame (square, square root, exponent, logarithm,
// absolute value, complement, ...): the row walk, AC4 rows and in-place
// forms, shared by every member. A family is an Op policy:
//
//   Op::row(s, d, n, sf)       the row routine on n <= INT32_MAX elements;
//                              d may be s (in place)
//   Op::check<L, T>(roi, sf, pointers, steps)
//                              the family's argument checks, in its order
//   Op::way<T>(inPlace)        Ac4Way::Merge or Ac4Way::Gather
//   Op::kJoinRows (optional)   false where rows must reach the routine one
//                              by one (contiguous rows are otherwise joined)
//
// Row statuses are kept as the chunked walk keeps them (the first warning);
// a family that reports otherwise wraps the walk.
#pragma once

#include "image/frame/ac4.h"
#include "image/frame/roi.h"
#include "image/frame/tile_l.h"

#include <cstdint>
#include <initializer_list>
#include <type_traits>

// Checks most one-image families make: pointers, then sizes, then steps
// below 1.
inline StatusCode ownCheckUnary(Roi64 roi, std::initializer_list<const void*> ptrs,
                                std::initializer_list<int64_t> steps)
{
    for (const void* p : ptrs)
        if (!p)
            return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    for (int64_t s : steps)
        if (s < 1)
            return StatusBadStep;
    return StatusOk;
}

// Op::kJoinRows = false keeps rows apart for the row routine.
template <class Op>
constexpr bool ownJoinsRows()
{
    if constexpr (requires { Op::kJoinRows; })
        return Op::kJoinRows;
    else
        return true;
}

// The walk for a row kernel object k(s, d, n) on n <= INT32_MAX elements (d
// may be s), for families whose rows carry per-call constants; `way` says
// how AC4 rows run (Merge or Gather). Contiguous rows are joined unless
// `join` is false (a status that depends on where rows end: a rule that
// keeps the first row's warning, say).
template <Layout L, class T, class K>
StatusCode ownUnaryWalk(K k, Img<const T> s, Img<T> d, Roi64 roi, Ac4Way way = Ac4Way::Merge, bool join = true)
{
    constexpr int64_t px = kStored<L>;
    const int64_t pixelBytes = int64_t(sizeof(T)) * px;
    const Roi64 joined = join ? ownJoinRows(roi, pixelBytes, {s.step, d.step}) : roi;
    const auto walk = [&](auto w) {
        return ownWalkChunks(joined, ownChunkPixels(pixelBytes), [&](int64_t y, int64_t x, int64_t n) {
            if constexpr (L == Layout::AC4)
                return ownRunAC4<decltype(w)::value>(k, s.at(y, x, px), d.at(y, x, px), n);
            else
                return k(s.at(y, x, px), d.at(y, x, px), int32_t(n * px));
        });
    };
    if (L == Layout::AC4 && way == Ac4Way::Gather)
        return walk(std::integral_constant<Ac4Way, Ac4Way::Gather>());
    return walk(std::integral_constant<Ac4Way, Ac4Way::Merge>());
}

template <class Op, Layout L, class T>
StatusCode ownUnaryRows(Img<const T> s, Img<T> d, Roi64 roi, int sf, bool inPlace)
{
    const auto k = [sf](const T* x, T* z, int32_t n) { return Op::row(x, z, n, sf); };
    if constexpr (L == Layout::AC4)
        return ownUnaryWalk<L>(k, s, d, roi, Op::template way<T>(inPlace), ownJoinsRows<Op>());
    else
        return ownUnaryWalk<L>(k, s, d, roi, Ac4Way::Merge, ownJoinsRows<Op>());
}

template <class Op, Layout L, class T>
StatusCode ownUnaryR(const T* s, int64_t ss, T* d, int64_t sd, Roi64 roi, int sf)
{
    if (const StatusCode st = Op::template check<L, T>(roi, sf, {s, d}, {ss, sd}))
        return st;
    return ownUnaryRows<Op, L, T>(ownImg(s, ss), ownImg(d, sd), roi, sf, false);
}

template <class Op, Layout L, class T>
StatusCode ownUnaryIR(T* sd, int64_t ssd, Roi64 roi, int sf)
{
    if (const StatusCode st = Op::template check<L, T>(roi, sf, {sd}, {ssd}))
        return st;
    const T* csd = sd;
    return ownUnaryRows<Op, L, T>(ownImg(csd, ssd), ownImg(sd, ssd), roi, sf, true);
}
