// Kernels the library carries that no operation calls: sub-pixel copy rows
// and chamfer distance passes. Nothing in the library uses them; the
// internal tests reach them here. They check nothing and return no status.
#pragma once

#include <cstdint>

// Bilinear weights of a sub-pixel copy, in one of two layouts: float
// weights for the float kernels, 1/16384 integer pairs for the 8-bit ones.
struct alignas(16) SubpixWeights {
    struct Float {
        float w00[4], w01[4], w10[4], w11[4];  // lanes equal
        float edgeTop, edgeBottom;             // the intersecting forms' vertical weights
    };
    struct Int {
        int16_t pairs0[8];  // (w00, w01) four times
        int16_t pairs1[8];  // (w10, w11) four times
        int32_t round[4];
        int64_t shift;  // the scaled 8u-to-16u kernels
    };
    union {
        Float f;
        Int i;
    };
};

void ownCopySubpixRow_32f(const float* src, float* dst, const SubpixWeights* weights, int64_t srcAdvance,
                          int64_t dstAdvance, int64_t height, int64_t width, int64_t srcStep);
void ownCopySubpixRowPair_8u32f(const uint8_t* src, float* dst, const SubpixWeights* weights, int64_t srcAdvance,
                                int64_t dstAdvance, int64_t height, int64_t width, int64_t srcStep, int64_t dstStep);
void ownCopySubpixRowPair_16u(const uint16_t* src, uint16_t* dst, const SubpixWeights* weights, int64_t srcAdvance,
                              int64_t dstAdvance, int64_t height, int64_t width, int64_t srcStep, int64_t dstStep);
void ownCopySubpixRow_8u(const uint8_t* src, uint8_t* dst, const SubpixWeights* weights, int64_t srcAdvance,
                         int64_t dstAdvance, int64_t height, int64_t width, int64_t srcStep);
void ownCopySubpixRow_8u16u_Sfs(const uint8_t* src, uint16_t* dst, const SubpixWeights* weights, int64_t srcAdvance,
                                int64_t dstAdvance, int64_t height, int64_t width, int64_t srcStep);
void ownCopySubpixRowM_8u16u_Sfs(const uint8_t* src, uint16_t* dst, const SubpixWeights* weights, int64_t srcAdvance,
                                 int64_t dstAdvance, int64_t height, int64_t width, int64_t srcStep);
void ownCopySubpixIntersectRow_32f(const float* src, float* dst, const SubpixWeights* weights, int64_t srcAdvance,
                                   int64_t dstAdvance, int64_t height, int64_t width, int64_t srcStep,
                                   int64_t leftCount, int64_t lastInner);
void ownCopySubpixIntersectRowB_32f(const float* src, float* dst, const SubpixWeights* weights, int64_t srcAdvance,
                                    int64_t dstAdvance, int64_t height, int64_t width, int64_t srcStep,
                                    int64_t leftCount, int64_t lastInner);
void ownCopySubpixIntersectRowPair_16u32f(const uint16_t* src, float* dst, const SubpixWeights* weights,
                                          int64_t srcAdvance, int64_t dstAdvance, int64_t height, int64_t width,
                                          int64_t srcStep, int64_t dstStep, int64_t leftCount, int64_t lastInner);

// Chamfer weights.
struct alignas(16) ChamferWeights3x3_32f {
    float orthogonal[4];  // lanes equal
    float diagonal[4];
};

struct ChamferWeights5x5_32f {
    float rowWeights[5];  // the row below at x-2 .. x+2: knight, diagonal, orthogonal, diagonal, knight
    float threshold;      // pixels below it (or NaN) are left as they are
    float rightWeight;    // the right-hand neighbour, and below at the row's two ends
};

struct ChamferWeights5x5_8u {
    uint8_t knight[8], diagonal[8], orthogonal[8];  // lanes equal
};

void ownDistPass3x3Back_32f(float* map, const ChamferWeights3x3_32f* weights, int64_t step, int64_t lastCol,
                            int64_t startRow);
void ownDistPass3x3BackOne_32f(float* map, const ChamferWeights3x3_32f* weights, int64_t step, int64_t lastCol,
                               int64_t startRow);
void ownDistPass5x5Back_32f(float* bottomRight, const ChamferWeights5x5_32f* weights, int64_t step,
                            int64_t innerCount, int64_t rows);
int64_t ownDistPass5x5Fwd_8u(const uint8_t* src, uint8_t* dst, const ChamferWeights5x5_8u* weights, int64_t step,
                             int64_t count);

// Float row filters. The bordered kernels write one output row per source
// row into rowPtrs[i], n + 1 outputs (three taps) or n + 2 (five taps), the
// pixels beyond the row's ends built by the border rule of the kernel's
// name; the fixed sets read them from memory instead when flags has 0x40
// (left) or 0x80 (right). The next source row starts srcAdvance bytes after
// the end of a row.
struct Coeffs3_32f {
    float k[3];  // for x-1, x, x+1 (flat: x, x+1, x+2)
};
struct alignas(16) Coeffs5_32f {
    float k[5][4];  // lanes equal
};
struct alignas(16) Coeffs5Sym_32f {
    float outer[4], inner[4], centre[4];
};
struct alignas(16) CoeffsN_32f {
    float k[4];  // one record a tap
};

#define ZYLCV_FIXED_ROW(name)                                                                                     \
    void name(const float* src, float* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance,              \
              const float* pBorderValue, int64_t flags)
ZYLCV_FIXED_ROW(ownRowDiffForward_32f_Const);
ZYLCV_FIXED_ROW(ownRowDiffForward_32f_Repl);
ZYLCV_FIXED_ROW(ownRowDiffForward_32f_Wrap);
ZYLCV_FIXED_ROW(ownRowDiffForward_32f_Mirror);
ZYLCV_FIXED_ROW(ownRowScharrSmooth_32f_Const);
ZYLCV_FIXED_ROW(ownRowScharrSmooth_32f_Repl);
ZYLCV_FIXED_ROW(ownRowScharrSmooth_32f_Wrap);
ZYLCV_FIXED_ROW(ownRowScharrSmooth_32f_Mirror);
ZYLCV_FIXED_ROW(ownRowSobelSmooth_32f_Const);
ZYLCV_FIXED_ROW(ownRowSobelSmooth_32f_Repl);
ZYLCV_FIXED_ROW(ownRowSobelSmooth_32f_Wrap);
ZYLCV_FIXED_ROW(ownRowSobelSmooth_32f_Mirror);
ZYLCV_FIXED_ROW(ownRowSecondDiff_32f_Const);
ZYLCV_FIXED_ROW(ownRowSecondDiff_32f_Repl);
ZYLCV_FIXED_ROW(ownRowSecondDiff_32f_Wrap);
ZYLCV_FIXED_ROW(ownRowSecondDiff_32f_Mirror);
#undef ZYLCV_FIXED_ROW

#define ZYLCV_GENERAL_ROW(name, C)                                                                                \
    void name(const float* src, float* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance,              \
              const float* pBorderValue, const C* coeffs, int64_t cached)
ZYLCV_GENERAL_ROW(ownRowFilter3_32f_Const, Coeffs3_32f);
ZYLCV_GENERAL_ROW(ownRowFilter3_32f_Repl, Coeffs3_32f);
ZYLCV_GENERAL_ROW(ownRowFilter3_32f_Wrap, Coeffs3_32f);
ZYLCV_GENERAL_ROW(ownRowFilter3_32f_Mirror, Coeffs3_32f);
ZYLCV_GENERAL_ROW(ownRowFilter5Sym_32f_Const, Coeffs5Sym_32f);
ZYLCV_GENERAL_ROW(ownRowFilter5Sym_32f_Repl, Coeffs5Sym_32f);
ZYLCV_GENERAL_ROW(ownRowFilter5Sym_32f_Wrap, Coeffs5Sym_32f);
ZYLCV_GENERAL_ROW(ownRowFilter5Sym_32f_Mirror, Coeffs5Sym_32f);
ZYLCV_GENERAL_ROW(ownRowFilter5Sym_32f_MirrorEdge, Coeffs5Sym_32f);
ZYLCV_GENERAL_ROW(ownRowFilter5_32f_Const, Coeffs5_32f);
ZYLCV_GENERAL_ROW(ownRowFilter5_32f_Repl, Coeffs5_32f);
ZYLCV_GENERAL_ROW(ownRowFilter5_32f_Wrap, Coeffs5_32f);
ZYLCV_GENERAL_ROW(ownRowFilter5_32f_Mirror, Coeffs5_32f);
ZYLCV_GENERAL_ROW(ownRowFilter5_32f_MirrorEdge, Coeffs5_32f);
#undef ZYLCV_GENERAL_ROW

// Unbordered: output j from source pixels j, j+1, ...
void ownRowFilter3Flat_32f(const float* src, float* dst, int64_t count, const Coeffs3_32f* coeffs, int64_t cached);
void ownRowFilter5Flat_32f(const float* src, float* dst, int64_t count, const Coeffs5_32f* coeffs, int64_t cached);
void ownRowFilter5SymFlat_32f(const float* src, float* dst, int64_t count, const Coeffs5_32f* coeffs, int64_t cached);
void ownRowFilterNFlat_32f(const float* src, float* dst, int64_t count, const CoeffsN_32f* coeffs, int64_t taps);

// 8-bit row filters with fixed integer kernels and 16-bit results, exact
// (no result leaves 16 bits). One output row per source row, rowPtrs[i];
// n + 1 outputs (three taps) or n + 2 (five taps). The first sets read the
// outside pixels from memory when flags has 0x40 (left) or 0x80 (right);
// the SidesCentre set also writes 8 s[x] secondOffset bytes after each
// output row. borderValue is read by the Const members, in its low byte.
void ownRowScharrSmooth_8u16s_Const(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue, int64_t flags);
void ownRowScharrSmooth_8u16s_Repl(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue, int64_t flags);
void ownRowScharrSmooth_8u16s_Wrap(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue, int64_t flags);
void ownRowScharrSmooth_8u16s_Mirror(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue, int64_t flags);
void ownRowDiffForward_8u16s_Const(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue, int64_t flags);
void ownRowDiffForward_8u16s_Repl(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue, int64_t flags);
void ownRowDiffForward_8u16s_Wrap(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue, int64_t flags);
void ownRowDiffForward_8u16s_Mirror(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue, int64_t flags);
void ownRowSecondDiff_8u16s_Const(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue, int64_t flags);
void ownRowSecondDiff_8u16s_Repl(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue, int64_t flags);
void ownRowSecondDiff_8u16s_Wrap(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue, int64_t flags);
void ownRowSecondDiff_8u16s_Mirror(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue, int64_t flags);
void ownRowSobelSmooth_8u16s_Const(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue, int64_t flags);
void ownRowSobelSmooth_8u16s_Repl(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue, int64_t flags);
void ownRowSobelSmooth_8u16s_Wrap(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue, int64_t flags);
void ownRowSobelSmooth_8u16s_Mirror(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue, int64_t flags);
int64_t ownRowSidesCentreN_8u16s_Const(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t secondOffset, int64_t borderValue);
int64_t ownRowSidesCentreN_8u16s_Repl(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t secondOffset);
int64_t ownRowSidesCentreN_8u16s_Wrap(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t secondOffset);
int64_t ownRowSidesCentreN_8u16s_Mirror(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t secondOffset);
int64_t ownRowBox3N_8u16s_Const(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue);
int64_t ownRowBox3N_8u16s_Repl(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRowBox3N_8u16s_Wrap(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRowBox3N_8u16s_Mirror(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRowScharrSmoothN_8u16s_Const(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue);
int64_t ownRowScharrSmoothN_8u16s_Repl(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRowScharrSmoothN_8u16s_Wrap(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRowScharrSmoothN_8u16s_Mirror(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRowDiffBackwardN_8u16s_Const(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue);
int64_t ownRowDiffBackwardN_8u16s_Repl(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRowDiffBackwardN_8u16s_Wrap(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRowDiffBackwardN_8u16s_Mirror(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRowSobelSmoothN_8u16s_Const(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue);
int64_t ownRowSobelSmoothN_8u16s_Repl(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRowSobelSmoothN_8u16s_Wrap(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRowSobelSmoothN_8u16s_Mirror(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRowSecondDiffN_8u16s_Const(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue);
int64_t ownRowSecondDiffN_8u16s_Repl(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRowSecondDiffN_8u16s_Wrap(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRowSecondDiffN_8u16s_Mirror(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRow5SecondDiff_8u16s_Const(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue);
int64_t ownRow5SecondDiff_8u16s_Repl(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRow5SecondDiff_8u16s_Wrap(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRow5SecondDiff_8u16s_Mirror(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRow5SecondDiff_8u16s_MirrorEdge(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRow5Deriv_8u16s_Const(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue);
int64_t ownRow5Deriv_8u16s_Repl(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRow5Deriv_8u16s_Wrap(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRow5Deriv_8u16s_Mirror(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRow5Deriv_8u16s_MirrorEdge(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRow5Box_8u16s_Const(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue);
int64_t ownRow5Box_8u16s_Repl(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRow5Box_8u16s_Wrap(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRow5Box_8u16s_Mirror(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRow5Box_8u16s_MirrorEdge(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRow5Smooth_8u16s_Const(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance, int64_t borderValue);
int64_t ownRow5Smooth_8u16s_Repl(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRow5Smooth_8u16s_Wrap(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRow5Smooth_8u16s_Mirror(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);
int64_t ownRow5Smooth_8u16s_MirrorEdge(const uint8_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows, int64_t srcAdvance);

// Row filters with 16-bit signed results over 8u or 16s rows. Outputs are
// saturated to -32768..32767 and rounded in the caller's rounding mode.
struct alignas(16) Coeffs3_16s {
    int16_t k0[8], k1[8], k2[8];  // the value in the first lane
    int16_t pairsA[8];            // k0, k1, k2, 0 twice
    int16_t pairsB[8];            // 0, k0, k1, k2 twice
    float scale[4];               // the scaled kernels
};
// An N-tap record: the scale in the 16 bytes before its address, then one
// vector a tap holding the tap's coefficient in every lane, then one vector
// per whole group of four taps (k[4g] .. k[4g+3] twice).
struct alignas(16) CoeffsN_16s {
    int16_t k[8];
};
struct alignas(16) Coeffs3v_32f {
    float k[3][4];
};
struct alignas(16) Coeffs3Sym_32f {
    float outer[4], centre[4];
};
struct alignas(16) CoeffsLow5_16s {
    int16_t pixel[8];  // k0, k1, k2, k1, ...: the one-pixel path
    int16_t outer[8], inner[8], centre[8];
};

void ownRowFilter3_8u16s(const uint8_t* src, int16_t* dst, const Coeffs3_16s* coeffs, int64_t count);
void ownRowFilter3Scale_8u16s(const uint8_t* src, int16_t* dst, const Coeffs3_16s* coeffs, int64_t count);
void ownRowFilter3Scale_16s(const int16_t* src, int16_t* dst, const Coeffs3_16s* coeffs, int64_t count);
void ownRowFilterNScale_16s(const int16_t* src, int16_t* dst, const CoeffsN_16s* coeffs, int64_t count, int64_t taps);
void ownRowFilterNFloat_16s(const int16_t* src, int16_t* dst, const CoeffsN_32f* coeffs, int64_t count, int64_t taps);
void ownRowFilter5Float_16s(const int16_t* src, int16_t* dst, const Coeffs5_32f* coeffs, int64_t count);
void ownRowFilter5SymFloat_16s(const int16_t* src, int16_t* dst, const Coeffs5_32f* coeffs, int64_t count);
void ownRowFilter3FloatClamp_16s(const int16_t* src, int16_t* dst, const Coeffs3v_32f* coeffs, int64_t count);
void ownRowFilter3Float_16s(const int16_t* src, int16_t* dst, const Coeffs3v_32f* coeffs, int64_t count);
void ownRowFilter3SymFloatClamp_16s(const int16_t* src, int16_t* dst, const Coeffs3Sym_32f* coeffs, int64_t count);
void ownRowFilter3SymFloat_16s(const int16_t* src, int16_t* dst, const Coeffs3Sym_32f* coeffs, int64_t count);
void ownRowFilterLow5Scale_16s(const int16_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows,
                               int64_t srcAdvance, const CoeffsLow5_16s* coeffs, double scaleEven, double scaleOdd);
void ownRowFilterLow5Div16_16s(const int16_t* src, int16_t* const* rowPtrs, int64_t n, int64_t rows,
                               int64_t srcAdvance, const CoeffsLow5_16s* coeffs, int64_t streaming);
