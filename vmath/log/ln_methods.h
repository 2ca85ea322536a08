// Vector methods of the real natural logarithms, as templates over the lane
// type (vmath/log/lanes.h). Each returns the lane's result and sets the
// lane's special mask: the lanes the kernel settles one by one instead.
//
// The vector path takes the positive normal numbers. The others are flagged:
// zeros, infinities and negative numbers go to the per-element routine, and
// positive denormals and NaNs, whose results are the method's own, are
// computed by the method's full scalar instance (Full = true), which
// normalises denormals and quietens NaNs. Either way every element gets the
// same bits as if the vector path had taken it.
#pragma once

#include "vmath/log/lanes.h"
#include "vmath/log/log_tables.h"

#include <bit>
#include <cstdint>

namespace vmlane {

// Constants by their encodings.
constexpr double db(uint64_t b) { return std::bit_cast<double>(b); }
constexpr float fb(uint32_t b) { return std::bit_cast<float>(b); }

// ---- 64f ---------------------------------------------------------------------------------

// The reduction shared by the three kernels: x = 2^e m with m in [1, 2)
// (denormals normalised in the full instance), r' = 1/m rounded to a
// sixteenth, k its table row, and u = m r' - 1, so that
// ln x = e ln 2 + T[k] + ln(1 + u).
template <bool Full, class F>
inline void ownVmLnReduce_64f(F x, F& e, UOf<F>& k, F& u)
{
    using U = UOf<F>;
    using I = IOf<F>;
    U s = asU(x);
    I bias = K<I>(1023);
    if constexpr (Full) {
        const MOf<F> tiny = (s & 0x7FF0000000000000ull) == 0;
        s = asU(sel(tiny, x * 0x1p54, x));
        bias = sel(tiny, K<I>(1023 + 54), bias);
    }
    const I ef = asI((s >> 52) & 0x7FF) - bias;
    const F m = asD((s & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    const F r16 = rint(rcpSignificand(m) * 16.0); // 8 .. 16
    const F rp = r16 * 0.0625;
    k = asU(dToSmall(r16)) & 7;
    e = smallToD(ef) + sel(rp < 0.75, K<F>(1.0), K<F>(0.0));
    u = vfma(m, rp, K<F>(-1.0));
}

// Everything but the positive normal numbers, by one signed comparison: the
// addition maps the encodings of the positive normal numbers, and only
// those, onto the lowest signed values.
template <class F>
inline MOf<F> ownVmNotPositiveNormal(F x)
{
    if constexpr (Lane<F>::single)
        return gtI(asI(asU(x) + 0x7F800000u), -0x01000001);
    else
        return gtI(asI(UOf<F>(asU(x) + 0x7FF0000000000000ull)), int64_t(-0x0020000000000001ll));
}

template <bool Full, class F>
inline F ownVmQuietNan_64f(F x, F y)
{
    if constexpr (Full)
        return sel(x != x, asD(asU(x) | 0x0008000000000000ull), y);
    else
        return y;
}

template <bool Full = false, class F>
inline F ownVmLnMethod_64f_A50(F x, MOf<F>& special)
{
    F e, u;
    UOf<F> k;
    ownVmLnReduce_64f<Full>(x, e, k, u);
    F p = vfma(K<F>(db(0xBFB9D45BAFA806C9)), u, K<F>(db(0x3FBCAC8227F9F69E)));
    p = vfma(p, u, K<F>(db(0xBFBFFFC5826CF903)));
    p = vfma(p, u, K<F>(db(0x3FC2490ABAA89CDE)));
    p = vfma(p, u, K<F>(db(0xBFC5555562046F41)));
    p = vfma(p, u, K<F>(db(0x3FC99999A2DFBB47)));
    p = vfma(p, u, K<F>(db(0xBFCFFFFFFFFDC42C)));
    p = vfma(p, u, K<F>(db(0x3FD555555554C04A)));
    p = vfma(p, u, K<F>(db(0xBFE0000000000007)));
    const F q = vfma(p, u * u, u);
    const F a = vfma(e, K<F>(db(0x3FE62E42FEFA39EF)), lut8(ownVmLnTable_64f, k));
    special = ownVmNotPositiveNormal(x);
    return ownVmQuietNan_64f<Full>(x, a + q);
}

template <bool Full = false, class F>
inline F ownVmLnMethod_64f_A26(F x, MOf<F>& special)
{
    F e, u;
    UOf<F> k;
    ownVmLnReduce_64f<Full>(x, e, k, u);
    F p = vfma(K<F>(db(0xBFC570FAD80A4B64)), u, K<F>(db(0x3FC9B53BE7EAD47D)));
    p = vfma(p, u, K<F>(db(0xBFCFFFF289B15435)));
    p = vfma(p, u, K<F>(db(0x3FD555502024AAB1)));
    p = vfma(p, u, K<F>(db(0xBFE00000006661EF)));
    const F q = vfma(p, u * u, u);
    const F a = vfma(e, K<F>(db(0x3FE62E42FEFA39EF)), lut8(ownVmLnTable_64f, k));
    special = ownVmNotPositiveNormal(x);
    return ownVmQuietNan_64f<Full>(x, a + q);
}

// The table entry, ln 2 and the rounding error of the first sum are carried
// as separate low parts.
template <bool Full = false, class F>
inline F ownVmLnMethod_64f_A53(F x, MOf<F>& special)
{
    F e, u;
    UOf<F> k;
    ownVmLnReduce_64f<Full>(x, e, k, u);
    const F a = vfma(e, K<F>(db(0x3FE62E42FEFA0000)), lut8(ownVmLnTable_64f_A53[0], k));
    const F s = a + u;
    F p = vfma(K<F>(db(0x3FB7811843796ACA)), u, K<F>(db(0xBFB9D4D94C6A34BD)));
    p = vfma(p, u, K<F>(db(0x3FBC718497BDD31F)));
    p = vfma(p, u, K<F>(db(0xBFBFFFC466AF551D)));
    p = vfma(p, u, K<F>(db(0x3FC24924A36E51FF)));
    p = vfma(p, u, K<F>(db(0xBFC55555626F41E5)));
    p = vfma(p, u, K<F>(db(0x3FC9999999959EA2)));
    p = vfma(p, u, K<F>(db(0xBFCFFFFFFFFDA662)));
    p = vfma(p, u, K<F>(db(0x3FD5555555555580)));
    p = vfma(p, u, K<F>(db(0xBFE0000000000008)));
    const F d = u - (s - a);
    const F d2 = vfma(p, u * u, d);
    const F lo = vfma(e, K<F>(db(0x3D7CF79ABC9E0000)), lut8(ownVmLnTable_64f_A53[1], k));
    special = ownVmNotPositiveNormal(x);
    return ownVmQuietNan_64f<Full>(x, s + (d2 + lo));
}

// ---- 32f ---------------------------------------------------------------------------------

// Sixteen rows of polynomial coefficients by the top four fraction bits of the
// significand in [3/4, 3/2), held column by column for the in-register reads.
alignas(64) inline constexpr float ownVmLnTable_32f_A21[4][16] = {
    {fb(0x3F800000u), fb(0x3F7FFF55u), fb(0x3F7FFB64u), fb(0x3F7FF0DBu), fb(0x3F7FDCBCu), fb(0x3F7FBCB5u),
     fb(0x3F7F8F2Cu), fb(0x3F7F532Cu), fb(0x3F7FA089u), fb(0x3F7FD0DCu), fb(0x3F7FEAC4u), fb(0x3F7FF79Du),
     fb(0x3F7FFD4Cu), fb(0x3F7FFF62u), fb(0x3F7FFFEFu), fb(0x3F800000u)},
    {fb(0xBEFFFE93u), fb(0xBEFFC28Bu), fb(0xBEFF0773u), fb(0xBEFDB76Bu), fb(0xBEFBD4FBu), fb(0xBEF96E20u),
     fb(0xBEF69561u), fb(0xBEF35E29u), fb(0xBF060F28u), fb(0xBF037AC6u), fb(0xBF01DE22u), fb(0xBF00E8DAu),
     fb(0xBF0061A0u), fb(0xBF001FA4u), fb(0xBF0005F1u), fb(0xBF00001Bu)},
    {fb(0x3EAA36BBu), fb(0x3EA68B39u), fb(0x3EA0B403u), fb(0x3E99B179u), fb(0x3E922487u), fb(0x3E8A71E0u),
     fb(0x3E82D7C6u), fb(0x3E76F776u), fb(0x3E4684FEu), fb(0x3E758F3Du), fb(0x3E8BEA95u), fb(0x3E982131u),
     fb(0x3EA088C4u), fb(0x3EA5FC8Du), fb(0x3EA9260Bu), fb(0x3EAA88FAu)},
    {fb(0xBE6831EFu), fb(0xBE40408Eu), fb(0xBE20CE25u), fb(0xBE07BB45u), fb(0xBDE70571u), fb(0xBDC611F1u),
     fb(0xBDAAF886u), fb(0xBD947E78u), fb(0xBF15EE8Du), fb(0xBF040BD7u), fb(0xBEE9B172u), fb(0xBECFB3F7u),
     fb(0xBEB95BABu), fb(0xBEA60C13u), fb(0xBE9546FBu), fb(0xBE86A5E0u)},
};

alignas(64) inline constexpr float ownVmLnTable_32f_A11[3][16] = {
    {fb(0x3F800000u), fb(0x3F7FF60Fu), fb(0x3F7FD55Au), fb(0x3F7F9762u), fb(0x3F7F39E1u), fb(0x3F7EBCF6u),
     fb(0x3F7E221Cu), fb(0x3F7D6B86u), fb(0x3F80C697u), fb(0x3F80757Fu), fb(0x3F8040E0u), fb(0x3F802072u),
     fb(0x3F800DF1u), fb(0x3F80049Cu), fb(0x3F8000DFu), fb(0x3F800000u)},
    {fb(0xBEFFBD9Fu), fb(0xBEFD4C8Bu), fb(0xBEF93411u), fb(0xBEF4074Eu), fb(0xBEEE2C74u), fb(0xBEE7EAF9u),
     fb(0xBEE17501u), fb(0xBEDAEDBBu), fb(0xBEDABF99u), fb(0xBEE64FD3u), fb(0xBEEF101Au), fb(0xBEF5881Bu),
     fb(0xBEFA2464u), fb(0xBEFD3C5Fu), fb(0xBEFF16CAu), fb(0xBEFFED39u)},
    {fb(0x3E9F5A07u), fb(0x3E8B868Eu), fb(0x3E760E62u), fb(0x3E5A55A8u), fb(0x3E42D74Fu), fb(0x3E2EC63Au),
     fb(0x3E1D832Du), fb(0x3E0E9119u), fb(0x3F1B0F68u), fb(0x3F0DDD15u), fb(0x3F0236CBu), fb(0x3EEFC41Fu),
     fb(0x3EDD5D70u), fb(0x3ECCE9A0u), fb(0x3EBE25FAu), fb(0x3EB0DA76u)},
};

// x = 2^E m with m in [3/4, 3/2) (denormals normalised in the full
// instance), r = m - 1 exact, i the interval of m.
template <bool Full, class F>
inline void ownVmLnReduce_32f(F x, F& e, UOf<F>& i, F& r)
{
    using U = UOf<F>;
    using I = IOf<F>;
    U s = asU(x);
    I adj = K<I>(0);
    if constexpr (Full) {
        const MOf<F> tiny = s < 0x00800000u;
        s = asU(sel(tiny, x * 0x1p32f, x));
        adj = sel(tiny, K<I>(32), adj);
    }
    const I t = asI(s - 0x3F400000u);
    const F m = asF((asU(t) & 0x007FFFFFu) + 0x3F400000u);
    e = toF((t >> 23) - adj);
    i = (asU(m) >> 19) & 15;
    r = m - 1.0f;
}

template <bool Full, class F>
inline F ownVmQuietNan_32f(F x, F y)
{
    if constexpr (Full)
        return sel(x != x, asF(asU(x) | 0x00400000u), y);
    else
        return y;
}

template <bool Full = false, class F>
inline F ownVmLnMethod_32f_A21(F x, MOf<F>& special)
{
    F e, r;
    UOf<F> i;
    ownVmLnReduce_32f<Full>(x, e, i, r);
    F t = vfma(r, lut16(ownVmLnTable_32f_A21[3], i), lut16(ownVmLnTable_32f_A21[2], i));
    t = vfma(r, t, lut16(ownVmLnTable_32f_A21[1], i));
    t = vfma(r, t, lut16(ownVmLnTable_32f_A21[0], i));
    const F y = vfma(r, t, e * fb(0x3F317218u));
    special = ownVmNotPositiveNormal(x);
    return ownVmQuietNan_32f<Full>(x, y);
}

template <bool Full = false, class F>
inline F ownVmLnMethod_32f_A11(F x, MOf<F>& special)
{
    F e, r;
    UOf<F> i;
    ownVmLnReduce_32f<Full>(x, e, i, r);
    F t = vfma(r, lut16(ownVmLnTable_32f_A11[2], i), lut16(ownVmLnTable_32f_A11[1], i));
    t = vfma(r, t, lut16(ownVmLnTable_32f_A11[0], i));
    const F y = vfma(r, t, e * fb(0x3F317218u));
    special = ownVmNotPositiveNormal(x);
    return ownVmQuietNan_32f<Full>(x, y);
}

// ln(1 + r) + hi + lo0 with the compensated sum of the reciprocal scheme.
template <class F>
inline F ownVmLnTail_32f_A24(F r, F hi, F lo0)
{
    const F s = hi + r;
    const F err = r - (s - hi);
    F q = vfma(r, K<F>(fb(0x3E4DA3BAu)), K<F>(fb(0xBE806B6Au)));
    q = vfma(q, r, K<F>(fb(0x3EAAAA84u)));
    q = vfma(q, r, K<F>(fb(0xBEFFFFE5u)));
    const F lo = vfma(r * r, q, lo0);
    return s + (lo + err);
}

// Direct path: rc = 1/x rounded to five significant bits (half up in
// magnitude), ln x = ln(1 + r) - e ln 2 - ln(1 + j/16). Lanes whose rc is not
// a positive normal number (the far ends of the range, and every argument the
// routine takes) are flagged; the routine or the significand path below
// settles them.
template <class F>
inline F ownVmLnMethod_32f_A24(F x, MOf<F>& special)
{
    const UOf<F> rb = (asU(rcp(x)) + 0x00040000u) & 0xFFF80000u;
    const F rc = asF(rb);
    const UOf<F> j = (rb >> 19) & 15;
    const F e = toF(asI(rb >> 23) - 127);
    const F r = vfma(x, rc, K<F>(-1.0f));
    const F hi = vfma(e, K<F>(-fb(0x3F317200u)), lut16(ownVmLnTable_32f_A24[0], j));
    const F lo0 = vfma(K<F>(-fb(0x35BFBE8Eu)), e, lut16(ownVmLnTable_32f_A24[1], j));
    special = (rb - 0x00800000u) >= 0x7F000000u;
    return ownVmLnTail_32f_A24(r, hi, lo0);
}

// Significand path, for a positive x whose rounded reciprocal is not normal:
// m in [1/2, 1), rc = 1/m rounded to a sixteenth (ties to even),
// ln x = E ln 2 + (ln 2 - ln(1 + j/16)) + ln(1 + r).
inline float ownVmLnSignificand_32f_A24(float x)
{
    const bool tiny = asU(x) < 0x00800000u;
    const uint32_t s = asU(tiny ? x * 0x1p32f : x);
    const float m = asF((s & 0x007FFFFFu) | 0x3F000000u);
    const float rc = rint(rcp(m) * 16.0f) * 0.0625f;
    const uint32_t j = (asU(rc) >> 19) & 15;
    const float e = rc == 2.0f ? 1.0f : 0.0f;
    const float r = std::fma(m, rc, -1.0f);
    const float ex = float(int32_t(s >> 23) - 127 - (tiny ? 32 : 0));
    const float ee = ex - e;
    const float hi = std::fma(ee, fb(0x3F317200u), ownVmLnTable_32f_A24[2][j]);
    const float lo0 = std::fma(fb(0x35BFBE8Eu), ee, ownVmLnTable_32f_A24[3][j]);
    return ownVmLnTail_32f_A24(r, hi, lo0);
}

} // namespace vmlane
