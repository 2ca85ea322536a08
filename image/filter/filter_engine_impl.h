// The general filter's engine on the tap engine: which taps, which order of
// the sum and which store each kind of spec object takes. Included only by
// the per-type files that instantiate it.
//
// - 64f, and 32f with one channel: one chain over the window in its order;
//   it starts with the first product for the 3x3, 5x5, 1x3, 1x5, 3x1 and
//   5x1 kernels and from +0 for every other (visible only in the sign of a
//   zero sum).
// - 32f with three and four channels: a single-column kernel of two rows
//   or more takes the fixed pairwise association; every other kernel the
//   whole blocks of eight columns of every row first, then the leftovers.
// - Float taps over 8u, 16u and 16s images: the sum in single precision
//   (one-channel 16s in window order, the rest blocks first), plus the
//   offset, saturated and rounded by the spec object's rounding mode.
// - Integer taps (8u, 16s): the exact kernel sum (in floats while it stays
//   below 2^24, else in doubles, else in integers), divided by the divisor
//   and rounded by the mode exactly, offset added, saturated; a sum over 8u
//   pixels is taken modulo 2^32 first.
#pragma once

#include "image/filter/engine/tap_engine.h"
#include "image/filter/engine/tap_store.h"
#include "image/filter/filter_engine.h"

#include <type_traits>

namespace {

inline bool ownFilterFixedShape(int64_t kw, int64_t kh)
{
    return (kw == 3 && kh == 3) || (kw == 5 && kh == 5) || (kh == 1 && (kw == 3 || kw == 5))
        || (kw == 1 && (kh == 3 || kh == 5));
}

template <class T>
inline constexpr bool kIntegerKind(int32_t kind)
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return kind == kFilterInt8u;
    else if constexpr (std::is_same_v<T, int16_t>)
        return kind == kFilterInt16s;
    else
        return false;
}

// Exact integer sums the slow way, for kernels whose sums outgrow the
// doubles' exact range, or which wrap (8u: modulo 2^32).
template <class T, int Ch>
void ownFilterIntScalar(const FilterBlock& b, const int16_t* last, int64_t kw, int64_t kh,
                        const StoreDiv<T, double>& st)
{
    for (int64_t y = 0; y < b.height; ++y) {
        T* d = reinterpret_cast<T*>(b.dst + y * b.dstStep);
        for (int64_t e = 0; e < b.width * Ch; ++e) {
            int64_t s = 0;
            for (int64_t j = 0; j < kh; ++j) {
                const T* p = reinterpret_cast<const T*>(b.src + (y + j) * b.srcStep) + e;
                for (int64_t i = 0; i < kw; ++i)
                    s += int64_t(last[-(j * kw + i)]) * ownTapWiden<int64_t>(p + i * Ch);
            }
            if constexpr (std::is_same_v<T, uint8_t>)
                s = int32_t(uint32_t(uint64_t(s)));
            if (st.negate)
                s = -s;
            ownTapSet(d + e, ownTapClamp<T>(ownDivRoundExact(s, st.d, st.offset, st.mode)));
        }
    }
}

template <class T, int Ch>
void ownFilterIntEngine(const FilterBorderSpec* s, const FilterBlock& b)
{
    const uint8_t* base = reinterpret_cast<const uint8_t*>(s);
    const int64_t kw = s->kernelWidth, kh = s->kernelHeight, n = kw * kh;
    const int mode = s->roundMode & 0xF;
    const int32_t off = std::is_same_v<T, uint8_t> ? s->offset : 0;
    const int64_t top = std::is_same_v<T, uint8_t> ? 255 : 32768;
    const int64_t mag = s->tapMagnitude;
    const T* src = reinterpret_cast<const T*>(b.src);
    T* dst = reinterpret_cast<T*>(b.dst);
    if (mag <= (int64_t(1) << 24) / top - 1) {
        const float* last = reinterpret_cast<const float*>(base + ownFilterSpecFloatCopy(n)) + n - 1;
        const TapKernel<float> k{last, kw, kh, TapOrder::Window, false};
        const auto st = StoreDiv<T, float>::make(s->divisor, off, mode);
        ownTapRows<TapF32, Ch>(src, b.srcStep, dst, b.dstStep, b.width, b.height, k, st);
        return;
    }
    const auto st = StoreDiv<T, double>::make(s->divisor, off, mode);
    // 8u sums wrap at 2^31; 16s sums stay exact in doubles below 2^53.
    const int64_t limit = std::is_same_v<T, uint8_t> ? (int64_t(1) << 31) : (int64_t(1) << 53);
    if (mag < limit / top) {
        const double* last = reinterpret_cast<const double*>(base + ownFilterSpecSecond(n)) + n - 1;
        const TapKernel<double> k{last, kw, kh, TapOrder::Window, false};
        ownTapRows<TapF64, Ch>(src, b.srcStep, dst, b.dstStep, b.width, b.height, k, st);
        return;
    }
    ownFilterIntScalar<T, Ch>(b, reinterpret_cast<const int16_t*>(base + kFilterSpecFields) + n - 1, kw, kh, st);
}

} // namespace

template <class T, int Ch>
void ownFilterBorderEngine(const FilterBorderSpec* s, const FilterBlock& b)
{
    const uint8_t* base = reinterpret_cast<const uint8_t*>(s);
    const int64_t kw = s->kernelWidth, kh = s->kernelHeight, n = kw * kh;
    const T* src = reinterpret_cast<const T*>(b.src);
    T* dst = reinterpret_cast<T*>(b.dst);
    if constexpr (std::is_same_v<T, double>) {
        const double* last = reinterpret_cast<const double*>(base + kFilterSpecFields) + n - 1;
        const TapKernel<double> k{last, kw, kh, TapOrder::Window, ownFilterFixedShape(kw, kh)};
        ownTapRows<TapF64, Ch>(src, b.srcStep, dst, b.dstStep, b.width, b.height, k, StoreFloat<double>{});
    } else if constexpr (std::is_same_v<T, float>) {
        const float* last = reinterpret_cast<const float*>(base + kFilterSpecFields) + n - 1;
        if (Ch > 1 && kw == 1 && kh >= 2) {
            ownTapRowsTree(src, b.srcStep, dst, b.dstStep, b.width * Ch, b.height, last, kh, StoreFloat<float>{});
            return;
        }
        const TapKernel<float> k{last, kw, kh, Ch == 1 ? TapOrder::Window : TapOrder::BlocksFirst,
                                 Ch == 1 && ownFilterFixedShape(kw, kh)};
        ownTapRows<TapF32, Ch>(src, b.srcStep, dst, b.dstStep, b.width, b.height, k, StoreFloat<float>{});
    } else {
        if (kIntegerKind<T>(s->kind)) {
            ownFilterIntEngine<T, Ch>(s, b);
            return;
        }
        const float* last = reinterpret_cast<const float*>(base + kFilterSpecFields) + n - 1;
        const bool window = std::is_same_v<T, int16_t> && Ch == 1;
        const TapKernel<float> k{last, kw, kh, window ? TapOrder::Window : TapOrder::BlocksFirst, false};
        const StoreRound<T> st{float(s->offset), s->roundMode & 0xF};
        ownTapRows<TapF32, Ch>(src, b.srcStep, dst, b.dstStep, b.width, b.height, k, st);
    }
}
