// What the morphology fuzz targets share: the border word decoded from the
// input, the check of the compound objects' mode switch, and the flat
// dilation and erosion evaluated by the morphology tests' own reference
// (vision/morph_kit.h) on the target's source and margins.
#pragma once

#include "guarded.h"
#include "vision_pixels.h"

#include "vision/morph_kit.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace zylfuzz {

// The border word: one of `kinds` with any side flags (and now and then the
// high copy of the flags), all sides in memory, or any word.
inline int32_t takeBorder(Reader& in, const int32_t (&kinds)[4])
{
    const uint32_t sel = in.take(1);
    if ((sel & 0xE0) == 0xE0)
        return (sel & 0x10) ? int32_t(in.take(4)) : int32_t(in.take(2) & 0xFFF);
    if ((sel & 0x0C) == 0x0C)
        return 0xF0;
    const uint32_t flags = in.take(1);
    return kinds[sel & 3] | int32_t(flags & 0xF0) | ((sel & 0x10) ? int32_t(flags & 0x0F) << 8 : 0);
}

// The mode switch of a compound object: its accepted modes (0, 1, 4, 5) or
// any, refused with StatusBadMode.
template <class S>
void checkSetMode(Reader& in, uint32_t opts, StatusCode (*set)(int32_t, S*), Guarded& spec)
{
    const int32_t mode = (opts & 0x80) ? int32_t(int8_t(in.take(1))) : int32_t(in.take(1) % 2 + (opts & 1) * 4);
    const bool good = mode == 0 || mode == 1 || mode == 4 || mode == 5;
    if (set(mode, reinterpret_cast<S*>(spec.data())) != (good ? StatusOk : StatusBadMode))
        abort();
    spec.checkGuards();
}

// Flat dilation (erosion) of a w x h region whose source plane `mem`
// carries the margins `m` (the in-memory sides), for the border word
// `word` (kind 1, 3, 5 or 6 with the side flags of bits 4-7, or 0xF0), the
// mask and the constant `value` of kind 6.
template <class T>
std::vector<T> flatReference(const Plane<T>& mem, Margins m, int64_t w, int64_t h, const std::vector<uint8_t>& mask,
                             int64_t mw, int64_t mh, bool dilate, int32_t word, const T* value)
{
    morphkit::Source<T> s;
    s.W = int(w);
    s.H = int(h);
    s.ch = int(mem.elems);
    s.step = (w + 2 * morphkit::kMargin) * mem.elems * int64_t(sizeof(T));
    s.data.assign(size_t((w + 2 * morphkit::kMargin) * (h + 2 * morphkit::kMargin) * mem.elems), T(0));
    for (int64_t y = -m.top; y < h + m.bottom; ++y)
        for (int64_t x = -m.left; x < w + m.right; ++x)
            for (int64_t c = 0; c < mem.elems; ++c)
                s.data[size_t(((y + morphkit::kMargin) * (w + 2 * morphkit::kMargin) + x + morphkit::kMargin) *
                              mem.elems + c)] = mem.at(x + m.left, y + m.top, c);
    morphkit::Mask k{int(mw), int(mh), mask, ""};
    // Kind 5 is the constant of the operation's neutral value.
    std::vector<T> cv(size_t(mem.elems));
    for (size_t c = 0; c < cv.size(); ++c)
        cv[c] = (word & 0xF) == 5 ? morphkit::neutral<T>(dilate) : value[c];
    const int32_t kindWord = word == 0xF0 ? 0xF0 : (word & 0xF) == 5 ? (word & 0xF0) | 6 : word & 0xFF;
    return morphkit::reference(s, k, dilate, kindWord, cv.data());
}

} // namespace zylfuzz
