// The box-filter exports' one body per element kind: checks in the export's
// order, then the engine of its type and layout (in place when the source
// pointer is the destination pointer; the destination step then serves
// both).
#pragma once

#include "image/box/box.h"
#include "image/box/engine.h"
#include "image/box/float_sums.h"
#include "zylimage.h"

#include <cstdint>

template <class T, Layout L, ownbox::Mean M, BoxCheckOrder O>
StatusCode ownFilterBoxBorder(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize roiSize,
                              RoiSize maskSize, int32_t border, const T* borderValue, uint8_t* pBuffer)
{
    T local[4];
    const StatusCode s = ownCheckBoxBorder(O, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, borderValue,
                                           L == Layout::AC4 ? 3 : kStored<L>, pBuffer, local);
    if (s != StatusOk)
        return s;
    return ownbox::filterInt<T, L, M>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, local, pBuffer);
}

namespace ownbox {

// Float images of one, three or four channels: row sums times
// f = 1 / area (in double, rounded once), then the mh row sums.
template <int N>
struct FloatFamily {
    BoxGeom g;
    float f;
    bool inPlace;

    BandReach reach() const { return g.reach(); }
    int64_t workBytes(int64_t width) const { return floatPieceBytes(width, N, g.mh, inPlace); }
    void piece(const uint8_t* win, int64_t winStep, uint8_t* out, int64_t outStep, Roi64 size, uint8_t* work) const
    {
        floatPiece(StridedRows{win, winStep}, out, outStep, size, N, g.mw, g.mh, f, work, false);
    }
    void pieceRows(const BandRows& rows, uint8_t* out, int64_t outStep, Roi64 size, uint8_t* work) const
    {
        floatPiece(rows, out, outStep, size, N, g.mw, g.mh, f, work, false);
    }
    void pieceInPlace(uint8_t* first, int64_t step, Roi64 size, uint8_t* work) const
    {
        floatPiece(StridedRows{first - g.ay * step - g.ax * 4 * N, step}, first, step, size, N, g.mw, g.mh, f, work,
                   true);
    }
};

// AC4 float images: column sums, then the mw of them, times
// f = 1.0f / area in single precision.
struct Ac4Family {
    BoxGeom g;
    float f;
    bool inPlace;

    BandReach reach() const { return g.reach(); }
    int64_t workBytes(int64_t width) const { return ac4PieceBytes(width, g.mw, g.mh, inPlace); }
    void piece(const uint8_t* win, int64_t winStep, uint8_t* out, int64_t outStep, Roi64 size, uint8_t* work) const
    {
        ac4Piece(win, winStep, out, outStep, size, g.mw, g.mh, f, work);
    }
    void pieceInPlace(uint8_t* first, int64_t step, Roi64 size, uint8_t* work) const
    {
        ac4PieceInPlace(first, step, size, g.mw, g.mh, f, work);
    }
};

} // namespace ownbox

template <Layout L>
StatusCode ownFilterBoxBorder32f(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize,
                                 RoiSize maskSize, int32_t border, const float* borderValue, uint8_t* pBuffer,
                                 BoxCheckOrder order)
{
    float local[4];
    const StatusCode s = ownCheckBoxBorder(order, pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, borderValue,
                                           L == Layout::AC4 ? 3 : kStored<L>, pBuffer, local);
    if (s != StatusOk)
        return s;
    const BoxGeom g(maskSize);
    const bool inPlace = pSrc == pDst;
    if constexpr (L != Layout::AC4) {
        // A one-pixel mask copies the region.
        if (g.mw == 1 && g.mh == 1) {
            if (inPlace)
                return StatusOk;
            if constexpr (L == Layout::C1)
                return zyliCopy_32f_C1R(pSrc, srcStep, pDst, dstStep, roiSize);
            else if constexpr (L == Layout::C3)
                return zyliCopy_32f_C3R(pSrc, srcStep, pDst, dstStep, roiSize);
            else
                return zyliCopy_32f_C4R(pSrc, srcStep, pDst, dstStep, roiSize);
        }
    }
    if constexpr (L == Layout::AC4) {
        return ownbox::runFamily<float, L>(pSrc, srcStep, pDst, dstStep, roiSize,
                                           ownbox::Ac4Family{g, 1.0f / float(g.area()), inPlace}, border, local,
                                           pBuffer);
    } else {
        const float f = float(1.0 / double(g.area()));
        return ownbox::runFamily<float, L>(pSrc, srcStep, pDst, dstStep, roiSize,
                                           ownbox::FloatFamily<kStored<L>>{g, f, inPlace}, border, local, pBuffer);
    }
}
