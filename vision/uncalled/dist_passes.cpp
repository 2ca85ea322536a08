// Chamfer distance-transform passes that no operation calls: the backward
// 3x3 and 5x5 passes over a float map and the forward 5x5 pass over 8-bit
// distances. Each pixel takes the smallest of its own value and its
// neighbours' plus their step weights; the chain through the same row is
// serial, the rest independent per pixel.
#include "vision/uncalled/uncalled.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Steps between rows are in bytes, so the pointer moves as char*: an offset of 64 moves 16 floats.
// The 5x5 pass hands in negative offsets to climb.
inline float* rowAt(float* p, int64_t bytes)
{
    return reinterpret_cast<float*>(reinterpret_cast<char*>(p) + bytes);
}

// A NaN on either side makes the comparison false and returns a, so a NaN candidate is passed over
// but a NaN already in a stays.
inline float lower(float a, float b)
{
    return b < a ? b : a;
}

// The 3x3 backward pass; kOne uses the diagonal slot's weight for every
// neighbour.
template <bool kOne>
void pass3x3(float* map, const ChamferWeights3x3_32f* wts, int64_t step, int64_t lastCol, int64_t startRow)
{
    const float orth = kOne ? wts->diagonal[0] : wts->orthogonal[0];
    const float diag = wts->diagonal[0];
    // Two columns more than lastCol: a lastCol of 6 gives columns 7 down to 0.
    const int64_t n = lastCol + 2;
    // Bottom up, because each row needs the finished row below it. Row startRow + 1 is read but
    // not written, so it must exist.
    for (int64_t y = startRow; y >= 0; --y) {
        float* r = rowAt(map, step * y);
        const float* b = rowAt(map, step * (y + 1));
        // Right to left, so r[x + 1] already holds its new value and a small distance can spread
        // along the whole row.
        for (int64_t x = n - 1; x >= 0; --x) {
            float v = r[x];
            if (kOne) {
                // With one weight for all steps, the smallest neighbour is found first and the
                // weight added once.
                float m = b[x];
                if (x + 1 < n)
                    m = lower(lower(m, r[x + 1]), b[x + 1]);
                if (x > 0)
                    m = lower(m, b[x - 1]);
                v = lower(v, m + diag);
            } else {
                if (x + 1 < n) {
                    v = lower(v, r[x + 1] + orth);
                    v = lower(v, b[x + 1] + diag);
                }
                v = lower(v, b[x] + orth);
                if (x > 0)
                    v = lower(v, b[x - 1] + diag);
            }
            r[x] = v;
        }
    }
}

// The sum is taken as unsigned so it cannot wrap: 250 + 10 gives 255, not 4.
inline uint8_t addSat(uint8_t a, uint8_t b)
{
    const unsigned s = unsigned(a) + b;
    return uint8_t(s > 255 ? 255 : s);
}

}  // namespace

void ownDistPass3x3Back_32f(float* map, const ChamferWeights3x3_32f* weights, int64_t step, int64_t lastCol,
                            int64_t startRow)
{
    pass3x3<false>(map, weights, step, lastCol, startRow);
}

void ownDistPass3x3BackOne_32f(float* map, const ChamferWeights3x3_32f* weights, int64_t step, int64_t lastCol,
                               int64_t startRow)
{
    pass3x3<true>(map, weights, step, lastCol, startRow);
}

void ownDistPass5x5Back_32f(float* bottomRight, const ChamferWeights5x5_32f* weights, int64_t step,
                            int64_t innerCount, int64_t rows)
{
    // An innerCount of 6 gives n = 10, so bottomRight is column 5 and first lies five floats
    // before it.
    const int64_t n = innerCount + 4;
    // bottomRight is the fifth pixel from the right end of the lowest row.
    float* first = bottomRight - (n - 5);
    const float* k = weights->rowWeights;
    for (int64_t i = 0; i < rows; ++i) {
        // Rows climb from the lowest; the two rows below that one are read too and must hold valid
        // distances.
        float* r = rowAt(first, -step * i);
        const float* b1 = rowAt(r, step);
        const float* b2 = rowAt(r, 2 * step);
        for (int64_t x = n - 1; x >= 0; --x) {
            float v = r[x];
            // Pixels below the threshold keep their value, yet their neighbours still read them.
            if (v < weights->threshold || std::isnan(v))
                continue;
            if (x + 1 < n)
                v = lower(v, r[x + 1] + weights->rightWeight);
            for (int d = -2; d <= 2; ++d) {
                const int64_t c = x + d;
                if (c < 0 || c >= n)
                    continue;
                // In the first and last columns the pixel straight below costs rightWeight instead
                // of k[2].
                const float wgt = d == 0 && (x == 0 || x == n - 1) ? weights->rightWeight : k[d + 2];
                v = lower(v, b1[c] + wgt);
            }
            if (x + 1 < n)
                v = lower(v, b2[x + 1] + k[0]);
            if (x > 0)
                v = lower(v, b2[x - 1] + k[0]);
            r[x] = v;
        }
    }
}

// Needs count of at least 4, since the first block of four is written before count is tested. It
// also reads dst[-1] and, in the row above, two pixels beyond either end.
int64_t ownDistPass5x5Fwd_8u(const uint8_t* src, uint8_t* dst, const ChamferWeights5x5_8u* weights, int64_t step,
                             int64_t count)
{
    const uint8_t kn = weights->knight[0], dg = weights->diagonal[0], og = weights->orthogonal[0];
    const uint8_t* u1 = dst - step;
    const uint8_t* u2 = dst - 2 * step;
    int64_t x = 0;
    do {
        uint8_t M[4];
        for (int i = 0; i < 4; ++i) {
            const int64_t p = x + i;
            uint8_t m = addSat(u1[p - 2], kn);
            m = std::min({m, addSat(u1[p + 2], kn), addSat(u1[p - 1], dg), addSat(u1[p + 1], dg), addSat(u1[p], og),
                          addSat(u2[p - 1], kn), addSat(u2[p + 1], kn)});
            M[i] = src[p] == 0 ? uint8_t(0) : m;
        }
        // Kept apart from the loop above because each pixel needs the finished one to its left; a
        // zero source pixel has M of 0 and restarts the chain.
        for (int i = 0; i < 4; ++i)
            dst[x + i] = std::min(addSat(dst[x + i - 1], og), M[i]);
        x += 4;
    } while (count - x >= 4);
    // The 0 to 3 pixels left unwritten: a count of 10 writes 8 and returns 2.
    return count - x;
}
