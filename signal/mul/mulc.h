// Kernels and helpers shared by the multiplication and division families
// (and by other subsystems that scale vectors by a complex constant).
#pragma once

#include "zylsignal.h"

#include "signal/fp/fpcontrol.h"

#include <cstdint>

// Complex floating-point products by a constant: real part fma(c, a, -rnd(b*d)),
// imaginary part fma(c, b, rnd(a*d)) for a source a + bi and the constant
// c + di. The 64fc kernel forms the imaginary part of its last n mod 4
// elements the other way round, fma(d, a, rnd(c*b)).
void ownsMulCKernel_32fc(const Zyl32fc* s, Zyl32fc c, Zyl32fc* d, int64_t n);
void ownsMulCKernel_64fc(const Zyl64fc* s, Zyl64fc c, Zyl64fc* d, int64_t n);

// The 64fc multiplication with its checks (pointers, then the length) and
// the constant taken by address and copied first, so a constant inside the
// destination is safe. The IIR filters call it as zylsMulC_64fc.
StatusCode ownsMulC_64fc(const Zyl64fc* pSrc, const Zyl64fc* pVal, Zyl64fc* pDst, int32_t len);
StatusCode ownsMulCI_64fc(const Zyl64fc* pVal, Zyl64fc* pSrcDst, int32_t len);
StatusCode ownsMulC_64fc_L(const Zyl64fc* pSrc, const Zyl64fc* pVal, Zyl64fc* pDst, int64_t len);
StatusCode ownsMulCI_64fc_L(const Zyl64fc* pVal, Zyl64fc* pSrcDst, int64_t len);

// The exact 16u product by a constant scaled by 2^-sf for sf <= 16 (the
// saturating, rounding, left-shift and sign bands); d may be s.
void ownsMulC_16u_Scaled(const uint16_t* s, uint16_t c, uint16_t* d, int64_t n, int sf);

// Copy and zero short cuts of the 64-bit-length forms, through the byte
// exports in pieces whose byte counts fit an int32: while more than
// 0x7FFFFFFF / sizeof(T) elements remain, pieces of that count rounded down
// to a multiple of 8; then the rest in one call, whose status is returned.
template <class T>
StatusCode ownsCopyPieces_L(const T* s, T* d, int64_t n)
{
    constexpr int64_t most = 0x7FFFFFFF / int64_t(sizeof(T));
    constexpr int64_t piece = most & ~int64_t(7);
    while (n > most) {
        zylsCopy_8u(reinterpret_cast<const uint8_t*>(s), reinterpret_cast<uint8_t*>(d), int32_t(piece * int64_t(sizeof(T))));
        s += piece;
        d += piece;
        n -= piece;
    }
    return zylsCopy_8u(reinterpret_cast<const uint8_t*>(s), reinterpret_cast<uint8_t*>(d), int32_t(n * int64_t(sizeof(T))));
}

template <class T>
StatusCode ownsZeroPieces_L(T* d, int64_t n)
{
    constexpr int64_t most = 0x7FFFFFFF / int64_t(sizeof(T));
    constexpr int64_t piece = most & ~int64_t(7);
    while (n > most) {
        zylsZero_8u(reinterpret_cast<uint8_t*>(d), int32_t(piece * int64_t(sizeof(T))));
        d += piece;
        n -= piece;
    }
    return zylsZero_8u(reinterpret_cast<uint8_t*>(d), int32_t(n * int64_t(sizeof(T))));
}

// Round to nearest for a scope when the caller's rounding field differs; on
// exit only the caller's rounding field is put back, so exception flags the
// work raised stay raised as they would without the switch.
class ownsNearestScope {
public:
    ownsNearestScope() : saved_(ownsSetRoundMode(kMxcsrRoundNearest)) {}
    ~ownsNearestScope()
    {
        if ((saved_ & kMxcsrRoundMask) != kMxcsrRoundNearest)
            ownsSetMxcsrMasked(saved_, kMxcsrRoundMask);
    }
    ownsNearestScope(const ownsNearestScope&) = delete;
    ownsNearestScope& operator=(const ownsNearestScope&) = delete;

private:
    uint32_t saved_;
};
