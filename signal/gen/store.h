// Storing a double-precision generator value: 16-bit forms round half away
// from zero (0.5 added to a positive value, subtracted from a negative one,
// then truncated) and keep the low 16 bits; floats round; doubles store.
#pragma once

#include <immintrin.h>

#include <cstdint>
#include <type_traits>

template <class Out>
inline Out ownsGenStore(double v)
{
    if constexpr (std::is_same_v<Out, int16_t>) {
        const double r = v > 0 ? v + 0.5 : (v < 0 ? v - 0.5 : v);
        return int16_t(_mm_cvttsd_si32(_mm_set_sd(r)));
    } else {
        return Out(v);
    }
}
