// Centred differences of the oriented-gradient histograms. Integer sources
// are differenced exactly in 32 bits and then converted; float sources are
// float subtractions. Three-channel pixels keep the channel with the largest
// gx^2 + gy^2, the lower channel winning ties.
#include "image/hog/hog.h"

#include <cstdint>
#include <type_traits>

namespace {

// Fills two float planes with the horizontal and vertical differences of each pixel. For every row
// the template first settles which rows serve as upper and lower neighbours, a null row standing
// for the constant border, and then works along the columns. One-channel images take plain loops
// and leave only the first and last column to the general path, which three-channel images use
// throughout. The type here widens integer pixels so that a difference keeps its sign and full
// range. The functions at the end fix pixel type and channel count behind one common signature.
template <class T>
using Diff = std::conditional_t<std::is_floating_point_v<T>, float, int32_t>;

// stride counts floats while srcStep counts bytes. The mirrored border reads index 1 and the last
// but one, so it needs two rows and two columns; the compute path provides them, as a window is at
// least one block of 4 pixels.
template <class T, int C>
void ownHogGradient(float* gx, float* gy, int32_t stride, const void* pSrcV, int32_t srcStep, RoiSize roi,
                    int32_t word, const void* pValueV)
{
    using D = Diff<T>;
    const T* pSrc = static_cast<const T*>(pSrcV);
    const T* val = static_cast<const T*>(pValueV);
    const int64_t w = roi.width, h = roi.height;
    const int kind = word & 0xF;
    // A set bit means the neighbours on that side are real pixels next to the region, and it
    // overrides the border kind for that side: 0x13 reads the row above and mirrors the other
    // three sides.
    const bool top = word & 0x10, bottom = word & 0x20, left = word & 0x40, right = word & 0x80;
    const auto row = [&](int64_t y) {
        return reinterpret_cast<const T*>(reinterpret_cast<const uint8_t*>(pSrc) + y * int64_t(srcStep));
    };
    // A neighbour row outside the region: a row in memory or of the region,
    // or null for the constant.
    const auto outRow = [&](int64_t y, bool inMemory, int64_t edge, int64_t mirror) -> const T* {
        if (inMemory)
            return row(y);
        if (kind == 6)
            return nullptr;
        // Mirroring does not repeat the edge: below a region of 100 rows it takes row 98, where
        // replication takes row 99.
        return row(kind == 3 ? mirror : edge);
    };
    for (int64_t y = 0; y < h; ++y) {
        const T* c = row(y);
        const T* up = y > 0 ? row(y - 1) : outRow(-1, top, 0, 1);
        const T* dn = y + 1 < h ? row(y + 1) : outRow(h, bottom, h - 1, h - 2);
        float* ox = gx + y * int64_t(stride);
        float* oy = gy + y * int64_t(stride);
        const auto at = [&](const T* r, int64_t x, int ch) -> D { return r ? D(r[x * C + ch]) : D(val[ch]); };
        // Takes the left and right neighbours ready made, but finds the upper and lower ones
        // itself through at.
        const auto pixel = [&](int64_t x, D lv[C], D rv[C]) {
            D bx = 0, by = 0;
            float best = 0;
            for (int ch = 0; ch < C; ++ch) {
                const D dx = D(rv[ch] - lv[ch]);
                const D dy = D(at(dn, x, ch) - at(up, x, ch));
                const float fx = float(dx), fy = float(dy);
                const float s = fx * fx + fy * fy;
                // Channel 0 is taken unconditionally, so a NaN measure there stays, as nothing
                // compares greater; a NaN in a later channel never wins.
                if (ch == 0 || s > best) {
                    best = s;
                    bx = dx;
                    by = dy;
                }
            }
            ox[x] = float(bx);
            oy[x] = float(by);
        };
        // The column counterpart of outRow; for a side in memory, x is -1 or w and the read goes
        // just past the row's end.
        const auto side = [&](int64_t x, bool inMemory, int64_t edge, int64_t mirror, int ch) -> D {
            if (inMemory)
                return D(c[x * C + ch]);
            if (kind == 6)
                return D(val[ch]);
            return D(c[(kind == 3 ? mirror : edge) * C + ch]);
        };
        // One channel: the inner columns as plain loops, the two edge
        // columns below.
        if constexpr (C == 1) {
            // Testing the two rows once keeps the null check out of the common loop; the other
            // loop serves rows with a constant neighbour.
            if (up && dn)
                for (int64_t x = 0; x < w; ++x)
                    oy[x] = float(D(D(dn[x]) - D(up[x])));
            else
                for (int64_t x = 0; x < w; ++x)
                    oy[x] = float(D(at(dn, x, 0) - at(up, x, 0)));
            // Both neighbours lie inside the region here, so no border rule is needed; a width of
            // 2 leaves this loop empty.
            for (int64_t x = 1; x + 1 < w; ++x)
                ox[x] = float(D(D(c[x + 1]) - D(c[x - 1])));
        }
        for (int64_t x = 0; x < w; ++x) {
            // For one channel only the edge columns go on; pixel rewrites their vertical
            // difference with the same value.
            if (C == 1 && x > 0 && x + 1 < w)
                continue;
            D lv[C], rv[C];
            for (int ch = 0; ch < C; ++ch) {
                // Only the outermost columns ask side for a neighbour.
                lv[ch] = x > 0 ? D(c[(x - 1) * C + ch]) : side(-1, left, 0, 1, ch);
                rv[ch] = x + 1 < w ? D(c[(x + 1) * C + ch]) : side(w, right, w - 1, w - 2, ch);
            }
            pixel(x, lv, rv);
        }
    }
}

} // namespace

// These wrappers match HogGradientFn, so ownHogCompute can take any of them as an argument; the
// untyped pointers must address pixels of the named type.
void ownHogGradient_8u_C1(float* a, float* b, int32_t s, const void* p, int32_t st, RoiSize r, int32_t w, const void* v)
{
    ownHogGradient<uint8_t, 1>(a, b, s, p, st, r, w, v);
}
void ownHogGradient_8u_C3(float* a, float* b, int32_t s, const void* p, int32_t st, RoiSize r, int32_t w, const void* v)
{
    ownHogGradient<uint8_t, 3>(a, b, s, p, st, r, w, v);
}
void ownHogGradient_16u_C1(float* a, float* b, int32_t s, const void* p, int32_t st, RoiSize r, int32_t w, const void* v)
{
    ownHogGradient<uint16_t, 1>(a, b, s, p, st, r, w, v);
}
void ownHogGradient_16u_C3(float* a, float* b, int32_t s, const void* p, int32_t st, RoiSize r, int32_t w, const void* v)
{
    ownHogGradient<uint16_t, 3>(a, b, s, p, st, r, w, v);
}
void ownHogGradient_16s_C1(float* a, float* b, int32_t s, const void* p, int32_t st, RoiSize r, int32_t w, const void* v)
{
    ownHogGradient<int16_t, 1>(a, b, s, p, st, r, w, v);
}
void ownHogGradient_16s_C3(float* a, float* b, int32_t s, const void* p, int32_t st, RoiSize r, int32_t w, const void* v)
{
    ownHogGradient<int16_t, 3>(a, b, s, p, st, r, w, v);
}
void ownHogGradient_32f_C1(float* a, float* b, int32_t s, const void* p, int32_t st, RoiSize r, int32_t w, const void* v)
{
    ownHogGradient<float, 1>(a, b, s, p, st, r, w, v);
}
void ownHogGradient_32f_C3(float* a, float* b, int32_t s, const void* p, int32_t st, RoiSize r, int32_t w, const void* v)
{
    ownHogGradient<float, 3>(a, b, s, p, st, r, w, v);
}
