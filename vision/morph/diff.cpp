// The pixel-wise differences that end the top-hat, black-hat and gradient of
// both morphology families, and the clamp of negative results to zero.
#include "vision/morph/morph.h"

#include <algorithm>
#include <type_traits>

namespace {

template <class T>
inline T diffSat(T first, T second)
{
    if constexpr (std::is_same_v<T, float>) {
        return second - first;
    } else if constexpr (std::is_same_v<T, uint8_t> || std::is_same_v<T, uint16_t>) {
        return second > first ? T(second - first) : T(0);
    } else {
        const int32_t d = int32_t(second) - int32_t(first);
        return T(std::clamp(d, -32768, 32767));
    }
}

} // namespace

template <class T>
void ownMorphDiffRows(const T* a, int64_t as, const T* b, int64_t bs, T* o, int64_t os, int64_t n, int64_t h)
{
    for (int64_t y = 0; y < h; ++y) {
        const T* ra = reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(a) + y * as);
        const T* rb = reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(b) + y * bs);
        T* ro = reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(o) + y * os);
        for (int64_t i = 0; i < n; ++i)
            ro[i] = diffSat(ra[i], rb[i]);
    }
}

// Only values below zero change: NaN and -0 stay as they are.
template <class T>
void ownMorphClampRows(T* o, int64_t os, int64_t n, int64_t h)
{
    for (int64_t y = 0; y < h; ++y) {
        T* r = reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(o) + y * os);
        for (int64_t i = 0; i < n; ++i)
            r[i] = r[i] < T(0) ? T(0) : r[i];
    }
}

template void ownMorphDiffRows<uint8_t>(const uint8_t*, int64_t, const uint8_t*, int64_t, uint8_t*, int64_t, int64_t,
                                        int64_t);
template void ownMorphDiffRows<uint16_t>(const uint16_t*, int64_t, const uint16_t*, int64_t, uint16_t*, int64_t,
                                         int64_t, int64_t);
template void ownMorphDiffRows<int16_t>(const int16_t*, int64_t, const int16_t*, int64_t, int16_t*, int64_t, int64_t,
                                        int64_t);
template void ownMorphDiffRows<float>(const float*, int64_t, const float*, int64_t, float*, int64_t, int64_t, int64_t);
template void ownMorphClampRows<int16_t>(int16_t*, int64_t, int64_t, int64_t);
template void ownMorphClampRows<float>(float*, int64_t, int64_t, int64_t);
