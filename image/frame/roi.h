// Images as the exports see them: a pointer to the first element of a region
// of interest and a row step in bytes, which may be zero or negative (a zero
// step makes every row the same row). Everything here counts in 64 bits, so
// the 32-bit forms and the _L forms share one body.
#pragma once

#include "zylbase.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

// Unaligned scalar access: rows may start anywhere when a step is not a
// whole number of elements.
template <class T>
inline T ownLd(const void* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class T>
inline void ownSt(void* p, T v)
{
    std::memcpy(p, &v, sizeof v);
}

// Row y of an image whose first row starts at p, rows step bytes apart.
template <class T>
inline T* ownRowPtr(T* p, int64_t step, int64_t y)
{
    using Byte = std::conditional_t<std::is_const_v<T>, const char, char>;
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(p) + step * y);
}

// One image operand of a call.
template <class T>
struct Img {
    T* ptr;
    int64_t step;

    T* row(int64_t y) const { return ownRowPtr(ptr, step, y); }
    // The pixel x of row y, for pixels of `pixel` elements.
    T* at(int64_t y, int64_t x, int64_t pixel) const { return row(y) + x * pixel; }
};

template <class T>
inline Img<T> ownImg(T* p, int64_t step)
{
    return Img<T>{p, step};
}

// Channel layouts of an interleaved image. AC4 stores four elements a pixel
// and computes the first three; the destination's fourth (alpha) keeps its
// value.
enum class Layout { C1, C2, C3, C4, AC4 };

template <Layout L>
inline constexpr int kStored = L == Layout::C1 ? 1 : L == Layout::C2 ? 2 : L == Layout::C3 ? 3 : 4;

template <Layout L>
inline constexpr int kComputed = L == Layout::AC4 ? 3 : kStored<L>;

// Calls f(row pointers...) for every row from the first to the last.
template <class F, class... T>
inline void ownWalkRows(int64_t height, F&& f, const Img<T>&... im)
{
    for (int64_t y = 0; y < height; ++y)
        f(im.row(y)...);
}

// Width and height as 64-bit values, from either size record.
struct Roi64 {
    int64_t width;
    int64_t height;
};

inline Roi64 ownRoi(RoiSize r)
{
    return {r.width, r.height};
}

inline Roi64 ownRoi(RoiSizeL r)
{
    return {r.width, r.height};
}

inline bool ownAnyNull()
{
    return false;
}

template <class P, class... R>
inline bool ownAnyNull(P p, R... rest)
{
    return p == nullptr || ownAnyNull(rest...);
}
