// The border rules of the uncalled row kernels: the value of a pixel at
// column -2, -1, width or width + 1 of a row.
#pragma once

#include <cstdint>

enum class RowBorder { Const, Repl, Wrap, Mirror, MirrorEdge };

// Pixel x (from -2 to w + 1) of a row of w pixels; with kFlags, bit 0x40 of
// flags reads the pixel left of the row from memory and bit 0x80 the one on
// the right.
template <RowBorder B, bool kFlags, class T>
inline T owncvRowPixel(const T* s, int64_t x, int64_t w, T value, int64_t flags)
{
    if (x >= 0 && x < w)
        return s[x];
    if (kFlags && ((x < 0 && (flags & 0x40)) || (x >= w && (flags & 0x80))))
        return s[x];
    switch (B) {
    case RowBorder::Const:
        return value;
    case RowBorder::Repl:
        return s[x < 0 ? 0 : w - 1];
    case RowBorder::Wrap:
        return s[x < 0 ? w + x : x - w];
    case RowBorder::Mirror:
        return s[x < 0 ? -x : 2 * (w - 1) - x];
    case RowBorder::MirrorEdge:
        return s[x < 0 ? -x - 1 : 2 * w - 1 - x];
    }
    return value;
}
