// The median filters with border: checks, work-buffer areas and the choice
// of row kernel. Every type and layout is one template; each export file
// instantiates it for its own type.
#pragma once

#include "zylimage.h"

#include "image/filter/bands.h"
#include "image/frame/roi.h"
#include "image/median/kernels.h"
#include "image/median/window.h"

#include <cstdint>

namespace ownmed {

inline int64_t r32(int64_t v)
{
    return v > INT64_MAX - 31 ? INT64_MAX : (v + 31) & ~int64_t(31);
}
inline int64_t r64(int64_t v)
{
    return v > INT64_MAX - 63 ? INT64_MAX : (v + 63) & ~int64_t(63);
}
inline int64_t r128(int64_t v)
{
    return v > INT64_MAX - 127 ? INT64_MAX : (v + 127) & ~int64_t(127);
}

// Where the row ring and the kernels' scratch lie in the work buffer, and
// its size; every sum saturates at INT64_MAX.
struct Areas {
    int64_t ring;    // bytes of the ring area at offset 0
    int64_t scratch; // the kernels' scratch starts at the first 8-byte
                     // boundary from this offset
    int64_t total;
};

inline bool ownIsSmallMask(int64_t mw, int64_t mh)
{
    return (mw == 1 && (mh == 3 || mh == 5)) || (mh == 1 && (mw == 3 || mw == 5)) || (mw == 3 && mh == 3) ||
           (mw == 5 && mh == 5);
}

// e: element bytes; type: DataTypeCode; ch: 1, 3 or 4.
inline Areas ownMedianAreas(int64_t W, int64_t H, int64_t mw, int64_t mh, int64_t e, int32_t type, int64_t ch)
{
    const int64_t kx = (mw - 1) / 2, ky = (mh - 1) / 2;
    const bool strip = mw < W && mh < H;
    const int64_t bw = ownSatAdd(W, mw - 1), bh = ownSatAdd(H, mh - 1);
    Areas a{};
    if (ch == 1) {
        const int64_t A = strip ? r32(ownSatMul(e, std::max(ownSatMul(bw, mh + ky), ownSatMul(mw + kx, bh))))
                                : r32(ownSatMul(e, ownSatMul(bw, bh)));
        const int64_t P = ownSatMul(2 * mh, r32(ownSatMul(W, e)));
        const int64_t S = strip ? ownSatAdd(r64(ownSatMul(2 * ky * e, W)), r64(ownSatMul(2 * kx * e, H))) : 0;
        int64_t K = 0;
        const int64_t n = mw * mh, big = std::max(mw, mh);
        if (type == DataType8u) {
            if (big >= 257)
                K = ownSatMul(W + mw, 1024);
            else if (big >= 17)
                K = ownSatMul(W + mw, 512);
            else if (big >= 7)
                K = ownSatMul(W + mw, 256);
            else if (!ownIsSmallMask(mw, mh))
                K = r32(4 * n);
        } else if (type == DataType16u || type == DataType16s) {
            K = ownIsSmallMask(mw, mh) ? 0 : r32(ownSatMul(8, n));
        } else if (!ownIsSmallMask(mw, mh)) {
            int64_t k;
            if (mw == 1 || mh == 1)
                k = ownSatMul(4, n);
            else if (n > 624)
                k = ownSatAdd(r128(ownSatMul(8, n)), 28672);
            else
                k = 3 * r64(4 * n) + r64(4 * big);
            if (n >= 51 && n <= 624)
                k += 4 * n + 20576;
            K = r32(k);
        }
        // The filters never copy bands back (the ring serves in place), so
        // the band area lends the ring room and leaves the scratch room to
        // start on an 8-byte boundary.
        a.ring = ownSatAdd(A, P - 16);
        a.scratch = ownSatAdd(A, P - 8);
        a.total = ownSatAdd(ownSatAdd(ownSatAdd(A, P), S), K);
    } else {
        const int64_t aa = strip ? std::max(ownSatMul(bw, mh + ky - 1), ownSatMul(mw + kx - 1, bh)) : ownSatMul(bw, bh);
        const int64_t A = r32(ownSatMul(ch * e, aa));
        const int64_t K = e == 2 && (mw >= 7 || mh >= 7 || mw + mh == 8) ? ownSatMul(8, mw * mh) : 0;
        a.ring = A;
        a.scratch = A;
        a.total = ownSatAdd(A, K);
    }
    return a;
}

template <class T>
constexpr int32_t kTypeCode = std::is_same_v<T, uint8_t> ? DataType8u
                              : std::is_same_v<T, uint16_t> ? DataType16u
                              : std::is_same_v<T, int16_t> ? DataType16s
                                                           : DataType32f;

template <class T, Layout L>
StatusCode ownCopyRegion(const T* s, int32_t ss, T* d, int32_t ds, RoiSize r)
{
#define OWN_MED_COPY(TY, SUF)                                                                                          \
    if constexpr (std::is_same_v<T, TY>) {                                                                             \
        if constexpr (L == Layout::C1)                                                                                 \
            return zyliCopy_##SUF##_C1R(s, ss, d, ds, r);                                                              \
        else if constexpr (L == Layout::C3)                                                                            \
            return zyliCopy_##SUF##_C3R(s, ss, d, ds, r);                                                              \
        else if constexpr (L == Layout::C4)                                                                            \
            return zyliCopy_##SUF##_C4R(s, ss, d, ds, r);                                                              \
        else                                                                                                           \
            return zyliCopy_##SUF##_AC4R(s, ss, d, ds, r);                                                             \
    }
    OWN_MED_COPY(uint8_t, 8u)
    OWN_MED_COPY(uint16_t, 16u)
    OWN_MED_COPY(int16_t, 16s)
    OWN_MED_COPY(float, 32f)
#undef OWN_MED_COPY
    return StatusOk;
}

// Runs the kernel that the mask asks for over the region.
template <class T, Layout L>
void ownMedianRun(const T* src, int64_t srcStep, T* dst, int64_t dstStep, Roi64 size, int64_t mw, int64_t mh,
                  int word, const T* value, uint8_t* buf, const Areas& ar, bool inPlace)
{
    const Reach m{(mh - 1) / 2, (mh - 1) / 2, (mw - 1) / 2, (mw - 1) / 2};
    uint8_t* const scratch = buf + ar.scratch + ((0 - reinterpret_cast<uintptr_t>(buf + ar.scratch)) & 7);
    const auto go = [&](const auto& k) {
        ownWindowRows<T, L>(src, srcStep, dst, dstStep, size, m, word, value, buf, ar.ring, inPlace, k);
    };
    if (mw == 1 && mh == 3)
        go(Net<T, L, 1, 3>{});
    else if (mw == 1 && mh == 5)
        go(Net<T, L, 1, 5>{});
    else if (mw == 3 && mh == 1)
        go(Net<T, L, 3, 1>{});
    else if (mw == 5 && mh == 1)
        go(Net<T, L, 5, 1>{});
    else if (mw == 3 && mh == 3)
        go(Net<T, L, 3, 3>{});
    else if (mw == 5 && mh == 5)
        go(Net<T, L, 5, 5>{});
    else if constexpr (std::is_same_v<T, uint8_t>) {
        const int64_t big = std::max(mw, mh);
        // Up to a side of 16 the sliding histogram's 2 * mh updates a pixel
        // cost less than adding and taking out 256-bin column histograms.
        if (L == Layout::C1 && big >= 17 && mh > 1) {
            // The column histograms fit the kernel area the size query
            // reserves for the larger side: 1 byte a counter and 32 bytes of
            // block counts a column, or 2 or 4 bytes a counter.
            uint8_t* const cols = scratch;
            if (big <= 256 && mh <= 255 && mw * mh <= 65535)
                go(ColHistLazy{mw, mh, cols});
            else if (big <= 256)
                go(ColHist<uint16_t, uint32_t>{mw, mh, reinterpret_cast<uint16_t*>(cols)});
            else
                go(ColHist<uint32_t, uint32_t>{mw, mh, reinterpret_cast<uint32_t*>(cols)});
        } else {
            go(Hist<L>{mw, mh});
        }
    }
    else
        go(Select<T, L>{mw, mh, reinterpret_cast<typename Key<T>::K*>(scratch)});
}

// The exported filter: arguments as the exports take them; value: the
// caller's constant (one pixel for C1 as a pointer to it, or the caller's
// pointer for several channels).
template <class T, Layout L>
StatusCode ownMedianBorder(const T* pSrc, int32_t srcStep, T* pDst, int32_t dstStep, RoiSize roi, RoiSize mask,
                           int32_t border, const T* value, uint8_t* pBuffer)
{
    constexpr bool one = L == Layout::C1;
    if (!pSrc || !pDst || !pBuffer)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if constexpr (one && sizeof(T) == 2) {
        if ((srcStep & 1) || (dstStep & 1))
            return StatusStepNotMultiple;
    } else if constexpr (one && sizeof(T) == 4) {
        if ((srcStep & 3) || (dstStep & 3))
            return StatusStepNotMultiple;
    }
    const int64_t mw = mask.width, mh = mask.height;
    if (mw < 1 || mh < 1 || !(mw & 1) || !(mh & 1))
        return StatusBadMaskSize;
    const bool inPlace = static_cast<const void*>(pSrc) == static_cast<const void*>(pDst);
    const unsigned word = static_cast<unsigned>(border);
    const unsigned kind = word & 0xF;
    bool ok = word <= 255 && (word == 0xF0 || kind == 1 || kind == 6);
    // The 16-bit signed one-channel filter also mirrors for these masks.
    if constexpr (one && std::is_same_v<T, int16_t>) {
        const bool vol = (mw == 7 && mh == 7) || (mw == 1 && mh == 15) || (mw == 15 && mh == 1) ||
                         (mw == 15 && mh == 15);
        if (word <= 255 && kind == 3 && vol && !inPlace)
            ok = true;
    }
    if (!ok)
        return StatusBadBorderType;
    if constexpr (!one) {
        if (kind == 6 && word != 0xF0 && !value)
            return StatusNullPointer;
    }
    if (mw == 1 && mh == 1) {
        if (one && inPlace)
            return StatusOk;
        return ownCopyRegion<T, L>(pSrc, srcStep, pDst, dstStep, roi);
    }
    int w = int(word);
    if (mw == 1)
        w |= 0xC0;
    if (mh == 1)
        w |= 0x30;
    // The constant as one built pixel (four elements for AC4, the fourth 0).
    T v[4] = {};
    if (kind == 6 && value)
        for (int c = 0; c < kComputed<L>; ++c)
            v[c] = value[c];
    const Areas ar = ownMedianAreas(roi.width, roi.height, mw, mh, sizeof(T), kTypeCode<T>, kStored<L>);
    ownMedianRun<T, L>(pSrc, srcStep, pDst, dstStep, ownRoi(roi), mw, mh, w, v, pBuffer, ar, inPlace);
    return StatusOk;
}

} // namespace ownmed
