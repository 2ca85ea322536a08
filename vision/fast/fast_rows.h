// The row kernels of FAST-N: the segment test and score of a run of pixels
// of one image row. The detector calls ownFastRow; the internal tests hold
// its vector path against the portable one.
#pragma once

#include <cstdint>

struct FastCtx {
    int l, n, t, r;
    bool score, orient;
    float binScale;
    int32_t off[52];
    double sinA[52], cosA[52]; // the general orientation's weights
};

// The class (0, brighter 0x40, darker 0x80) of the pixel at p and, when
// `score` is given, its score; d receives the circle's differences.
int ownFastTest(const uint8_t* p, const FastCtx& c, int* score, int* d);

// Classes and (when `sc` is given) scores of pixels x0 to x1 - 1 of the row
// `row` (a pointer to column 0), written to cls and sc indexed from x0 (a
// score of 0 where the class is 0). Every circle must lie in the image.
// Returns the number of nonzero classes. When `sc2` is given the nonzero
// scores go there too, and some of the zeros: sc2 must hold zeros on entry
// (the detector's suppression reads the scores back from a row buffer
// after it has cleared suppressed corners in the output image).
int64_t ownFastRow(const uint8_t* row, int64_t x0, int64_t x1, const FastCtx& c, uint8_t* cls, uint8_t* sc,
                   uint8_t* sc2 = nullptr);

// The same, one pixel at a time.
int64_t ownFastRowScalar(const uint8_t* row, int64_t x0, int64_t x1, const FastCtx& c, uint8_t* cls, uint8_t* sc);
