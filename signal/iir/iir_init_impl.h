// Size queries, Inits and delay-line accessors of the IIR states, shared by
// the plain and the zero-phase exports.
#pragma once

#include "signal/iir/iir_block.h"
#include "signal/iir/iir_math.h"
#include "signal/iir/iir_state.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace zyl::iir {

// The public element types map onto the kernel types of the same layout.
template <class C>
struct TapOf {
    using type = C;
};
template <>
struct TapOf<Zyl32fc> {
    using type = Cx<float>;
};
template <>
struct TapOf<Zyl64fc> {
    using type = Cx<double>;
};

inline StatusCode stateSize(const Kind& k, int32_t order, int32_t* pSize)
{
    if (!pSize)
        return StatusNullPointer;
    if (order < 1)
        return StatusBadFilterOrder;
    const Layout L = iirLayout(k, order);
    if (L.size > kMaxStateBytes)
        return StatusSizeOverflow;
    *pSize = int32_t(L.size);
    return StatusOk;
}

inline int64_t lineLength(const Kind& k, int32_t orderField)
{
    if (k.tag == k03.tag)
        return 2 * int64_t(orderField);
    return orderField;
}

// Normalises the taps into the state and reports whether every divisor was
// usable. Nothing is written when one is not.
template <class T>
bool normalise(const Kind& k, const T* taps, int32_t n, T* out);

// Builds the state in pBuf. On a zero divisor the state pointer is stored but
// the tag is cleared, so that no call accepts the half-built state.
template <class C, class DL>
StatusCode initState(const Kind& k, IIRState** ppState, const C* pTaps, int32_t order, const DL* pDly, uint8_t* pBuf)
{
    using T = typename TapOf<C>::type;
    if (!pTaps || !ppState || !pBuf)
        return StatusNullPointer;
    if (order < 1)
        return StatusBadFilterOrder;
    const Layout L = iirLayout(k, order);
    if (L.size > kMaxStateBytes)
        return StatusSizeOverflow;
    uint8_t* st = static_cast<uint8_t*>(zylAlignPtr(pBuf, 32));
    *ppState = reinterpret_cast<IIRState*>(st);
    const T* taps = reinterpret_cast<const T*>(pTaps);
    T* ntaps = reinterpret_cast<T*>(st + L.taps);
    if (!normalise(k, taps, order, ntaps)) {
        setField32(st, kOffTag, 0);
        setField32(st, kOffZpFlag, 0);
        return StatusDivByZero;
    }
    setField32(st, kOffTag, k.tag);
    setFieldPtr(st, kOffTaps, ntaps);
    T* dly = reinterpret_cast<T*>(st + L.dly);
    setFieldPtr(st, kOffDly, dly);
    int32_t orderField = order;
    if (k.form == Form::Biquad)
        orderField = 2 * order;
    else if (k.form == Form::Df1)
        orderField = k.prec == Prec::R32 ? 4 * order : 2 * order;
    setField32(st, kOffOrder, orderField);
    setField32(st, kOffSections, k.form == Form::Arb ? 0 : order);
    setField32(st, kOffZpFlag, 0);
    if (k.tag == k03.tag) {
        double* df1 = reinterpret_cast<double*>(st + L.df1);
        setFieldPtr(st, kOffZpLine, df1);
        const int64_t m = 4 * int64_t(order);
        for (int64_t i = 0; i < m; ++i)
            df1[i] = pDly ? double(reinterpret_cast<const int32_t*>(pDly)[i]) : 0.0;
        for (int64_t i = 0; i < 2 * int64_t(order); ++i)
            dly[i] = T{};
    } else {
        const T* src = reinterpret_cast<const T*>(pDly);
        for (int64_t i = 0; i < orderField; ++i)
            dly[i] = src ? src[i] : zeroOf(T{});
        if (k.form == Form::Arb)
            dly[order] = zeroOf(T{});
        setField32(st, phaseOffset(k.prec), 0);
        setField32(st, phaseOffset(k.prec) + 4, 0);
    }
    if (k.tag != k92.tag) {
        setFieldPtr(st, kOffFir, st + L.fir);
        setFieldPtr(st, kOffBlock, st + L.block);
        setFieldPtr(st, kOffWork, st + L.work);
        setFieldPtr(st, kOffWork2, L.work2 ? st + L.work2 : nullptr);
    }
    if (L.step)
        setFieldPtr(st, kOffStep, st + L.step);
    if (usesBlockMatrix(k, order)) {
        if constexpr (std::is_same_v<T, float>) {
            blockMatrix32f(int(order), ntaps, st + L.block);
        } else {
            using W = typename std::conditional<IsCx<T>::value, Cx<double>, double>::type;
            W b[9], a[8];
            for (int i = 0; i <= order; ++i) {
                if constexpr (IsCx<T>::value)
                    b[i] = W{double(ntaps[i].re), double(ntaps[i].im)};
                else
                    b[i] = W(ntaps[i]);
            }
            for (int i = 0; i < order; ++i) {
                if constexpr (IsCx<T>::value)
                    a[i] = W{double(ntaps[order + 1 + i].re), double(ntaps[order + 1 + i].im)};
                else
                    a[i] = W(ntaps[order + 1 + i]);
            }
            T* m = static_cast<T*>(zylAlignPtr(st + L.block, 64));
            buildBlockMatrix<T, W>(b, a, order, m);
        }
    }
    return StatusOk;
}

// Accessors: tags accepted by one data-type combination.
struct Accepts {
    int32_t a, b, c;
    bool has(int32_t t) const { return t == a || t == b || (c != 0 && t == c); }
};

const Kind& kindOfTag(int32_t tag);

template <class C>
StatusCode getLine(const IIRState* pState, C* pDly, Accepts acc)
{
    using T = typename TapOf<C>::type;
    if (!pState || !pDly)
        return StatusNullPointer;
    const int32_t tag = tagOfState(pState);
    if (!acc.has(tag))
        return StatusBadContext;
    const int32_t n = field32(pState, kOffOrder);
    const T* d = fieldPtr<T>(pState, kOffDly);
    T* o = reinterpret_cast<T*>(pDly);
    for (int64_t i = 0; i < n; ++i)
        o[i] = d[i];
    return StatusOk;
}

template <class C>
StatusCode setLine(IIRState* pState, const C* pDly, Accepts acc, bool resetGrid)
{
    using T = typename TapOf<C>::type;
    if (!pState)
        return StatusNullPointer;
    const int32_t tag = tagOfState(pState);
    if (!acc.has(tag))
        return StatusBadContext;
    const int32_t n = field32(pState, kOffOrder);
    T* d = fieldPtr<T>(pState, kOffDly);
    const T* s = reinterpret_cast<const T*>(pDly);
    for (int64_t i = 0; i < n; ++i)
        d[i] = s ? s[i] : zeroOf(T{});
    if (resetGrid) {
        const Kind& k = kindOfTag(tag);
        setField32(pState, phaseOffset(k.prec), 0);
        setField32(pState, phaseOffset(k.prec) + 4, 0);
    }
    return StatusOk;
}

} // namespace zyl::iir
