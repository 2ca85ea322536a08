// Helpers shared by the statistics: the argument check of the family
// (null pointers first, then a length below 1), the conversion in the
// caller's rounding mode and the integer scaling of exact 64-bit sums.
#pragma once

#include "zylsignal.h"

#include "signal/arith/scale.h"

#include <immintrin.h>

#include <cstdint>

template <class... P>
inline StatusCode ownsCheckStat(int64_t len, const P*... ptrs)
{
    if (((ptrs == nullptr) || ...))
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    return StatusOk;
}

// Conversion of a value inside the int32 range by the rounding mode of the
// caller's MXCSR (cvtsd2si).
inline int32_t ownsConvertCurrent_64f32s(double x)
{
    return _mm_cvtsd_si32(_mm_set_sd(x));
}

// -sf for ldexp, limited to where every double result is settled (no
// negation overflow at INT32_MIN).
inline int ownsScaleExponent(int32_t sf)
{
    return sf > 4000 ? -4000 : (sf < -4000 ? 4000 : -sf);
}

// An exact sum scaled by 2^-sf: rounded half to even for sf > 0 (0 from 64
// on), shifted left with saturation for sf < 0, then saturated to int32.
inline int32_t ownsScaleSum_64s32s(int64_t s, int32_t sf)
{
    return ownsScaleOne<int32_t, __int128>(__int128(s), sf, ScaleBands{64, -32});
}
