// Float row filters that no operation calls: fixed three-tap kernels
// (difference, two smoothings, second difference), general three- and
// five-tap kernels with a border rule, and unbordered kernels. Each output
// keeps the grouping of its formula; the vector steps, aligned and
// streaming stores of the loop shapes do not change results, so every
// output is computed by one plain rule.
#include "vision/uncalled/uncalled.h"

#include "vision/uncalled/border_rule.h"

#include <cstdint>

namespace {

using Border = RowBorder;

// Rows of a bordered kernel: R the number of taps on each side (1 or 2),
// out(s[x-2], s[x-1], s[x], s[x+1], s[x+2]) the output rule.
template <Border B, int R, bool kFlags, class Out>
void rows(const float* src, float* const* rowPtrs, int64_t n, int64_t nrows, int64_t srcAdvance, const float* pValue,
          int64_t flags, Out out)
{
    // The row is R pixels longer than n, and all w of them are written. With n at least 1, w is at
    // least 2 for one tap and 3 for two, which keeps the mirrored indices inside the row.
    const int64_t w = n + R;
    // pValue is dereferenced only under the Const rule; the other rules do not touch it.
    const float value = B == Border::Const ? *pValue : 0.0f;
    for (int64_t y = 0; y < nrows; ++y) {
        // Output x reads src[x - 1] after d[x - 1] has been written, so a destination row that
        // overlaps its source would feed results back into the filter.
        float* d = rowPtrs[y];
        for (int64_t x = 0; x < w; ++x) {
            auto p = [&](int64_t k) { return owncvRowPixel<B, kFlags>(src, x + k, w, value, flags); };
            // The outer taps are fetched only when R is 2. A one-tap kernel gets 0 in those slots
            // and must ignore them, which also avoids reads two pixels outside the row when flags
            // select memory.
            d[x] = out(R == 2 ? p(-2) : 0.0f, p(-1), p(0), p(1), R == 2 ? p(2) : 0.0f);
        }
        // srcAdvance is the byte gap from the end of one row to the start of the next, not the
        // full row step: with w = 9 and srcAdvance = 4, rows start 36 + 4 = 40 bytes apart.
        src = reinterpret_cast<const float*>(reinterpret_cast<const char*>(src + w) + srcAdvance);
    }
}

// The centre is ignored: neighbours 2 and 9 give 7 whatever lies between them.
struct DiffForward {
    float operator()(float, float l, float, float r, float) const { return r - l; }
};
// Weights 3, 10, 3 sum to 16 and are not normalised, so a flat row of 2 comes out as 32. The
// neighbours are added before scaling, and regrouping could change the rounding.
struct ScharrSmooth {
    float operator()(float, float l, float c, float r, float) const { return (r + l) * 3.0f + c * 10.0f; }
};
// Weights 1, 2, 1, also left unscaled: 2, 5, 9 gives 11 + 10 = 21.
struct SobelSmooth {
    float operator()(float, float l, float c, float r, float) const { return (r + l) + 2.0f * c; }
};
// Zero on a straight slope, where the neighbours sum to twice the centre; 2, 5, 9 gives 11 - 10 =
// 1.
struct SecondDiff {
    float operator()(float, float l, float c, float r, float) const { return (r + l) - 2.0f * c; }
};

}  // namespace

// These entries honour flags, so a set bit takes precedence over the border rule on its side, in
// every row of the call. The operator is passed as a type and built on the spot.
#define ZYLCV_FIXED(name, B, Op)                                                                                   \
    void name(const float* src, float* const* rowPtrs, int64_t n, int64_t nrows, int64_t srcAdvance,              \
              const float* pBorderValue, int64_t flags)                                                            \
    {                                                                                                              \
        rows<Border::B, 1, true>(src, rowPtrs, n, nrows, srcAdvance, pBorderValue, flags, Op{});                  \
    }
// For the row 2, 5, 9 (n = 2) with flags 0, the first forward difference is 5 minus the border
// value under Const, 5 - 2 = 3 under Repl, 5 - 9 = -4 under Wrap and 5 - 5 = 0 under Mirror. With
// bit 0x40 set, all four use src[-1] instead.
ZYLCV_FIXED(ownRowDiffForward_32f_Const, Const, DiffForward)
ZYLCV_FIXED(ownRowDiffForward_32f_Repl, Repl, DiffForward)
ZYLCV_FIXED(ownRowDiffForward_32f_Wrap, Wrap, DiffForward)
ZYLCV_FIXED(ownRowDiffForward_32f_Mirror, Mirror, DiffForward)
ZYLCV_FIXED(ownRowScharrSmooth_32f_Const, Const, ScharrSmooth)
ZYLCV_FIXED(ownRowScharrSmooth_32f_Repl, Repl, ScharrSmooth)
ZYLCV_FIXED(ownRowScharrSmooth_32f_Wrap, Wrap, ScharrSmooth)
ZYLCV_FIXED(ownRowScharrSmooth_32f_Mirror, Mirror, ScharrSmooth)
ZYLCV_FIXED(ownRowSobelSmooth_32f_Const, Const, SobelSmooth)
ZYLCV_FIXED(ownRowSobelSmooth_32f_Repl, Repl, SobelSmooth)
ZYLCV_FIXED(ownRowSobelSmooth_32f_Wrap, Wrap, SobelSmooth)
ZYLCV_FIXED(ownRowSobelSmooth_32f_Mirror, Mirror, SobelSmooth)
ZYLCV_FIXED(ownRowSecondDiff_32f_Const, Const, SecondDiff)
ZYLCV_FIXED(ownRowSecondDiff_32f_Repl, Repl, SecondDiff)
ZYLCV_FIXED(ownRowSecondDiff_32f_Wrap, Wrap, SecondDiff)
ZYLCV_FIXED(ownRowSecondDiff_32f_Mirror, Mirror, SecondDiff)
#undef ZYLCV_FIXED

// (cached picks ordinary or streaming stores, which leave the values alone.)
#define ZYLCV_FILTER3(name, B)                                                                                     \
    void name(const float* src, float* const* rowPtrs, int64_t n, int64_t nrows, int64_t srcAdvance,              \
              const float* pBorderValue, const Coeffs3_32f* c, int64_t)                                            \
    {                                                                                                              \
        const float k0 = c->k[0], k1 = c->k[1], k2 = c->k[2];                                                      \
        rows<Border::B, 1, false>(src, rowPtrs, n, nrows, srcAdvance, pBorderValue, 0,                            \
                                  [=](float, float l, float m, float r, float) { return r * k2 + (l * k0 + m * k1); }); \
    }
ZYLCV_FILTER3(ownRowFilter3_32f_Const, Const)
ZYLCV_FILTER3(ownRowFilter3_32f_Repl, Repl)
ZYLCV_FILTER3(ownRowFilter3_32f_Wrap, Wrap)
ZYLCV_FILTER3(ownRowFilter3_32f_Mirror, Mirror)
#undef ZYLCV_FILTER3

#define ZYLCV_FILTER5SYM(name, B)                                                                                  \
    void name(const float* src, float* const* rowPtrs, int64_t n, int64_t nrows, int64_t srcAdvance,              \
              const float* pBorderValue, const Coeffs5Sym_32f* c, int64_t)                                         \
    {                                                                                                              \
        const float o = c->outer[0], i = c->inner[0], m = c->centre[0];                                           \
        rows<Border::B, 2, false>(src, rowPtrs, n, nrows, srcAdvance, pBorderValue, 0,                            \
                                  [=](float l2, float l1, float s, float r1, float r2) {                           \
                                      return s * m + (l2 + r2) * o + (l1 + r1) * i;                                \
                                  });                                                                              \
    }
ZYLCV_FILTER5SYM(ownRowFilter5Sym_32f_Const, Const)
ZYLCV_FILTER5SYM(ownRowFilter5Sym_32f_Repl, Repl)
ZYLCV_FILTER5SYM(ownRowFilter5Sym_32f_Wrap, Wrap)
ZYLCV_FILTER5SYM(ownRowFilter5Sym_32f_Mirror, Mirror)
ZYLCV_FILTER5SYM(ownRowFilter5Sym_32f_MirrorEdge, MirrorEdge)
#undef ZYLCV_FILTER5SYM

#define ZYLCV_FILTER5(name, B)                                                                                     \
    void name(const float* src, float* const* rowPtrs, int64_t n, int64_t nrows, int64_t srcAdvance,              \
              const float* pBorderValue, const Coeffs5_32f* c, int64_t)                                            \
    {                                                                                                              \
        const float k0 = c->k[0][0], k1 = c->k[1][0], k2 = c->k[2][0], k3 = c->k[3][0], k4 = c->k[4][0];          \
        rows<Border::B, 2, false>(src, rowPtrs, n, nrows, srcAdvance, pBorderValue, 0,                            \
                                  [=](float l2, float l1, float s, float r1, float r2) {                           \
                                      return l2 * k0 + s * k2 + r2 * k4 + (r1 * k3 + l1 * k1);                     \
                                  });                                                                              \
    }
ZYLCV_FILTER5(ownRowFilter5_32f_Const, Const)
ZYLCV_FILTER5(ownRowFilter5_32f_Repl, Repl)
ZYLCV_FILTER5(ownRowFilter5_32f_Wrap, Wrap)
ZYLCV_FILTER5(ownRowFilter5_32f_Mirror, Mirror)
ZYLCV_FILTER5(ownRowFilter5_32f_MirrorEdge, MirrorEdge)
#undef ZYLCV_FILTER5

void ownRowFilter3Flat_32f(const float* s, float* d, int64_t count, const Coeffs3_32f* c, int64_t)
{
    // No border rule here: output j covers s[j] to s[j + 2], so count + 2 samples must be readable
    // and the result is centred on s[j + 1]. The outer products are added first, unlike in the
    // bordered three-tap kernel, so the two can differ in the last bits.
    const float k0 = c->k[0], k1 = c->k[1], k2 = c->k[2];
    for (int64_t j = 0; j < count; ++j)
        d[j] = (s[j] * k0 + s[j + 2] * k2) + s[j + 1] * k1;
}

void ownRowFilter5Flat_32f(const float* s, float* d, int64_t count, const Coeffs5_32f* c, int64_t)
{
    // Only element 0 of each coefficient row is used. The window is s[j] to s[j + 4], so count + 4
    // samples must be readable.
    const float k0 = c->k[0][0], k1 = c->k[1][0], k2 = c->k[2][0], k3 = c->k[3][0], k4 = c->k[4][0];
    for (int64_t j = 0; j < count; ++j)
        d[j] = s[j] * k0 + s[j + 3] * k3 + s[j + 4] * k4 + (s[j + 1] * k1 + s[j + 2] * k2);
}

void ownRowFilter5SymFlat_32f(const float* s, float* d, int64_t count, const Coeffs5_32f* c, int64_t)
{
    // Symmetry is assumed, not checked: k[0] and k[1] are not read, and k[4] and k[3] serve both
    // sides. With centre 6, inner 4 and outer 1, samples 1 to 5 give 18 + (6 + 24) = 48.
    const float centre = c->k[2][0], inner = c->k[3][0], outer = c->k[4][0];
    for (int64_t j = 0; j < count; ++j)
        d[j] = s[j + 2] * centre + ((s[j] + s[j + 4]) * outer + (s[j + 1] + s[j + 3]) * inner);
}

// Takes any number of taps, one CoeffsN_32f entry per tap, and reads count + taps - 1 samples. As
// in the other flat kernels, d[j] is written after the last read of s[j], so d may equal s.
void ownRowFilterNFlat_32f(const float* s, float* d, int64_t count, const CoeffsN_32f* c, int64_t taps)
{
    for (int64_t j = 0; j < count; ++j) {
        float acc = 0.0f;
        int64_t t = 0;
        // Taps go in threes, the second and third products being summed before they join acc; this
        // order fixes the rounding. Five taps make one group and two single steps.
        for (; t + 3 <= taps; t += 3)
            acc = acc + s[j + t] * c[t].k[0] + (s[j + t + 1] * c[t + 1].k[0] + s[j + t + 2] * c[t + 2].k[0]);
        for (; t < taps; ++t)
            acc = acc + s[j + t] * c[t].k[0];
        // With zero taps neither loop runs and the output is 0.
        d[j] = acc;
    }
}
