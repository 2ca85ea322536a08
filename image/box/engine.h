// The box filter of integer images on the band decomposition: a family of
// pieces for one element type, layout, accumulator and mean, and the choice
// of accumulator and mean for a mask.
#pragma once

#include "image/box/box.h"
#include "image/box/means.h"
#include "image/box/sums.h"
#include "image/filter/bands.h"

#include <cstdint>

namespace ownbox {

// A: the running sums; R: the row sums (A, or 16 bits under 32-bit sums).
// Out of place the bands serve integer images better than rows built one
// at a time: building a whole row costs about what filtering it does.
template <class T, Layout L, class A, class Put, class R = A>
struct IntFamily {
    static constexpr int N = kStored<L>;
    static constexpr int64_t kPixel = int64_t(sizeof(T)) * N;
    BoxGeom g;
    Put put;
    bool inPlace;

    BandReach reach() const { return g.reach(); }
    int64_t workBytes(int64_t width) const { return pieceBytes<A, N, R>(width, g.mw, g.mh, inPlace); }
    void piece(const uint8_t* win, int64_t winStep, uint8_t* out, int64_t outStep, Roi64 size, uint8_t* work) const
    {
        ownbox::piece<T, A, N, Put, R>(StridedRows{win, winStep}, out, outStep, size, g.mw, g.mh, put, work, false);
    }
    void pieceInPlace(uint8_t* first, int64_t step, Roi64 size, uint8_t* work) const
    {
        ownbox::piece<T, A, N, Put, R>(StridedRows{first - g.ay * step - g.ax * kPixel, step}, first, step, size, g.mw,
                                       g.mh, put, work, true);
    }
};

// Runs one family: refused only when no buffer the size query can report
// holds what the call needs.
template <class T, Layout L, class Family>
StatusCode runFamily(const T* src, int32_t srcStep, T* dst, int32_t dstStep, RoiSize roi, const Family& fam,
                     int32_t word, const T* value, uint8_t* buffer)
{
    const Roi64 size = ownRoi(roi);
    const bool inPlace = fam.inPlace;
    if (!ownBoxNeedFits(ownBandsBytes<int(sizeof(T)), L>(size, fam, word, inPlace)))
        return StatusSizeOverflow;
    ownBandsRun<int(sizeof(T)), L>(reinterpret_cast<const uint8_t*>(src), srcStep, reinterpret_cast<uint8_t*>(dst),
                                   dstStep, size, fam, word, value, buffer, inPlace);
    return StatusOk;
}

// The single-precision reciprocal of the area (formed in 64 bits).
inline float reciprocal(const BoxGeom& g)
{
    return 1.0f / float(g.area());
}

enum class Mean { Rne, HalfUp };

// The box filter of an integer image after the export's checks; values is
// the export's zeroed copy of the constant (four elements).
template <class T, Layout L, Mean M>
StatusCode filterInt(const T* src, int32_t srcStep, T* dst, int32_t dstStep, RoiSize roi, RoiSize mask, int32_t word,
                     const T* values, uint8_t* buffer)
{
    constexpr bool kAlpha = L == Layout::AC4;
    const BoxGeom g(mask);
    const bool inPlace = src == dst;
    const int64_t area = g.area();
    const float r = reciprocal(g);
    // The largest window sum's magnitude, against the accumulators.
    const int64_t top = area * (sizeof(T) == 1 ? 255 : 65535);
    const auto run = [&](auto fam) { return runFamily<T, L>(src, srcStep, dst, dstStep, roi, fam, word, values, buffer); };
    if constexpr (M == Mean::HalfUp) {
        using P = PutHalfUp<T, kAlpha>;
        const P put{r, std::is_same_v<T, int16_t> ? 32768 * area : 0};
        if (top < (int64_t(1) << 31))
            return run(IntFamily<T, L, uint32_t, P>{g, put, inPlace});
        return run(IntFamily<T, L, uint64_t, P>{g, put, inPlace});
    } else {
        using P = PutRne<T, kAlpha>;
        const P put{r};
        if constexpr (std::is_same_v<T, uint8_t>) {
            if constexpr (L == Layout::C1) {
                PutFixed8u fixed;
                if (ownFixedMean8u(g.mw, g.mh, fixed))
                    return run(IntFamily<T, L, uint16_t, PutFixed8u>{g, fixed, inPlace});
            }
            if (top < (int64_t(1) << 16))
                return run(IntFamily<T, L, uint16_t, P>{g, put, inPlace});
            // Row sums below 2^15 under 32-bit running sums.
            if (g.mw * 255 < (int64_t(1) << 15) && top < (int64_t(1) << 31))
                return run(IntFamily<T, L, uint32_t, P, uint16_t>{g, put, inPlace});
        }
        if (top < (int64_t(1) << 31))
            return run(IntFamily<T, L, uint32_t, P>{g, put, inPlace});
        return run(IntFamily<T, L, uint64_t, P>{g, put, inPlace});
    }
}

} // namespace ownbox
