// One-image forms that take a region whose rows lie back to back as one long
// row, to spare the per-row overhead of narrow images. The joined row goes
// through the same chunked walk as any other, so a region of more elements
// than an int32 holds is handed on in whole chunks, never as a wrapped count.
#pragma once

#include "image/arith/unary.h"

#include <cstdint>

template <Layout L, class T>
inline Roi64 ownJoinedRoi(Roi64 roi, int64_t step)
{
    static_assert(L != Layout::AC4, "AC4 rows keep their alpha pixel by pixel");
    const int64_t rowBytes = roi.width * kStored<L> * int64_t(sizeof(T));
    return step == rowBytes ? Roi64{roi.width * roi.height, 1} : roi;
}

template <class Op, Layout L, class T>
StatusCode ownUnaryJoinedR(const T* s, int64_t ss, T* d, int64_t sd, Roi64 roi, int sf)
{
    if (const StatusCode st = Op::template check<L, T>(roi, sf, {s, d}, {ss, sd}))
        return st;
    const Roi64 run = ss == sd ? ownJoinedRoi<L, T>(roi, ss) : roi;
    return ownUnaryRows<Op, L, T>(ownImg(s, ss), ownImg(d, sd), run, sf, false);
}

template <class Op, Layout L, class T>
StatusCode ownUnaryJoinedIR(T* sd, int64_t ssd, Roi64 roi, int sf)
{
    if (const StatusCode st = Op::template check<L, T>(roi, sf, {sd}, {ssd}))
        return st;
    const T* csd = sd;
    return ownUnaryRows<Op, L, T>(ownImg(csd, ssd), ownImg(sd, ssd), ownJoinedRoi<L, T>(roi, ssd), sf, true);
}
