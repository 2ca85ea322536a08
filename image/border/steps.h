// Border copies with 64-bit sizes that other families call by name (the
// bilateral and volume filters): the arguments of the out-of-place _L
// exports, the sizes by pointer. Each runs the body its export runs.
#pragma once

#include "zylbase.h"

#include <cstdint>

// Declares copies that place a source region inside a larger destination and produce the pixels
// around it from a constant, by mirroring or by replicating the edge. The caller gives the top and
// left margins; the bottom and right ones are what remains of the destination size. With a source
// 10 wide, a destination 16 wide and left 2, the right margin is 16 - 2 - 10 = 4. The outcome
// comes back as a StatusCode, so callers need to check it.
StatusCode ownCopyConstBorder_8u_C1R_L(const uint8_t* src, int64_t srcStep, const RoiSizeL* srcRoiSize, uint8_t* dst, int64_t dstStep, const RoiSizeL* dstRoiSize, int64_t top, int64_t left, uint8_t value);
// With several channels the constant comes through a pointer, one element per channel, where the
// C1 forms take it by value.
StatusCode ownCopyConstBorder_8u_C3R_L(const uint8_t* src, int64_t srcStep, const RoiSizeL* srcRoiSize, uint8_t* dst, int64_t dstStep, const RoiSizeL* dstRoiSize, int64_t top, int64_t left, const uint8_t* value);
StatusCode ownCopyConstBorder_16s_C1R_L(const int16_t* src, int64_t srcStep, const RoiSizeL* srcRoiSize, int16_t* dst, int64_t dstStep, const RoiSizeL* dstRoiSize, int64_t top, int64_t left, int16_t value);
// The fourth channel takes part here as ordinary data, so value must hold four elements.
StatusCode ownCopyConstBorder_16s_C4R_L(const int16_t* src, int64_t srcStep, const RoiSizeL* srcRoiSize, int16_t* dst, int64_t dstStep, const RoiSizeL* dstRoiSize, int64_t top, int64_t left, const int16_t* value);
StatusCode ownCopyConstBorder_32f_C1R_L(const float* src, int64_t srcStep, const RoiSizeL* srcRoiSize, float* dst, int64_t dstStep, const RoiSizeL* dstRoiSize, int64_t top, int64_t left, float value);
// No value parameter: the border is made from the source's own pixels.
StatusCode ownCopyMirrorBorder_8u_C1R_L(const uint8_t* src, int64_t srcStep, const RoiSizeL* srcRoiSize, uint8_t* dst, int64_t dstStep, const RoiSizeL* dstRoiSize, int64_t top, int64_t left);
StatusCode ownCopyMirrorBorder_8u_C3R_L(const uint8_t* src, int64_t srcStep, const RoiSizeL* srcRoiSize, uint8_t* dst, int64_t dstStep, const RoiSizeL* dstRoiSize, int64_t top, int64_t left);
StatusCode ownCopyReplicateBorder_8u_C1R_L(const uint8_t* src, int64_t srcStep, const RoiSizeL* srcRoiSize, uint8_t* dst, int64_t dstStep, const RoiSizeL* dstRoiSize, int64_t top, int64_t left);
StatusCode ownCopyReplicateBorder_8u_C3R_L(const uint8_t* src, int64_t srcStep, const RoiSizeL* srcRoiSize, uint8_t* dst, int64_t dstStep, const RoiSizeL* dstRoiSize, int64_t top, int64_t left);
StatusCode ownCopyReplicateBorder_16s_C1R_L(const int16_t* src, int64_t srcStep, const RoiSizeL* srcRoiSize, int16_t* dst, int64_t dstStep, const RoiSizeL* dstRoiSize, int64_t top, int64_t left);
StatusCode ownCopyReplicateBorder_16s_C4R_L(const int16_t* src, int64_t srcStep, const RoiSizeL* srcRoiSize, int16_t* dst, int64_t dstStep, const RoiSizeL* dstRoiSize, int64_t top, int64_t left);
