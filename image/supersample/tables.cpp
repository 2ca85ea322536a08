// Super-sampling Inits and the coverage tables they build.
#include "image/supersample/tables.h"

#include "zylimage.h"

// Builds the spec for a super-sampling downscale: public Inits check sizes, then
// ownResizeSuperSpecInit reduces each axis, lays out the tables behind the spec and fills them.
// This function walks one period, handing the uncovered part of a shared source pixel on to the
// next position. For 5:2 with span 3, position 0 gets offsets 0, 1, 2 with weights 1, 1, 0.5 and
// position 1 gets 2, 3, 4 with 0.5, 1, 1.
void ownResizeSuperAxisTables(uint32_t n, uint32_t m, uint32_t span, int32_t* index, float* weight)
{
    const double c = double(n) / double(m);
    // Rounding residue up to 1e-10 becomes an exact zero weight.
    const auto store = [](double w) { return w > 1e-10 ? float(w) : 0.0f; };
    double g = 1.0; // the part of the position's first source pixel it owns
    for (uint32_t i = 0; i < m; ++i) {
        int32_t* ix = index + uint64_t(i) * span;
        float* wt = weight + uint64_t(i) * span;
        const int64_t h = int64_t(double(i) * c);
        ix[0] = int32_t(h);
        wt[0] = store(g);
        double l = c - g;
        uint32_t k = 1;
        // Stops one slot short of span, so the last slot is left for the remainder, which may
        // itself be a full 1.0.
        while (k + 2 <= span && l >= 1.0) {
            ix[k] = int32_t(h + k);
            wt[k] = 1.0f;
            l -= 1.0;
            ++k;
        }
        // For 5:3 the last position starts at 3; if rounding leaves l at 1.0 or above, offset 4 is
        // taken whole and the next would be 5, outside the period, so the slots left are padded
        // with 4.
        if (i + 1 == m) {
            // l is only about 0 at the end of the period: keep offsets below N.
            if (h + k >= int64_t(n)) {
                for (; k < span; ++k) {
                    ix[k] = int32_t(n - 1);
                    wt[k] = 0.0f;
                }
                break;
            }
        }
        if (k < span) {
            ix[k] = int32_t(h + k);
            wt[k] = store(l);
            ++k;
        }
        for (; k < span; ++k) {
            ix[k] = ix[k - 1];
            wt[k] = 0.0f;
        }
        // What this position left of its last pixel is the next one's first weight: 0.667 used
        // leaves 0.333.
        g = 1.0 - l;
    }
}

namespace {
void axis(ResizeAxis* a, int64_t srcLen, int64_t dstLen)
{
    ownResizeAxisInit(a, srcLen, dstLen);
    // Needs the reduced lengths, so it must follow ownResizeAxisInit.
    a->span = int32_t(ownResizeSuperSpan(a->srcLenReduced, a->dstLenReduced));
}

void fill(ResizeAxis* a, int64_t srcLen, int64_t dstLen)
{
    // Equal lengths fall outside the N > M the table builder expects; one entry of weight 1 copies
    // the pixel.
    if (srcLen == dstLen) {
        a->index[0] = 0;
        a->frac32f[0] = 1.0f;
        return;
    }
    ownResizeSuperAxisTables(a->srcLenReduced, a->dstLenReduced, uint32_t(a->span), a->index, a->frac32f);
}
} // namespace

StatusCode ownResizeSuperSpecInit(const RoiSizeL* src, const RoiSizeL* dst, int32_t dataType, int32_t id, void* pSpec)
{
    ResizeSpec* s = ownResizeSpec(pSpec);
    ownResizeClear(s, id);
    s->workType = dataType == DataType64f ? DataType64f : DataType32f;
    s->interpolation = 8;
    s->mode = 2;
    s->srcSizeL = *src;
    s->dstSizeL = *dst;
    s->dataType = dataType;
    axis(&s->axisY, src->height, dst->height);
    axis(&s->axisX, src->width, dst->width);
    // Widened before multiplying, so the entry count is not limited to 32 bits.
    const int64_t ny = int64_t(s->axisY.dstLenReduced) * s->axisY.span;
    const int64_t nx = int64_t(s->axisX.dstLenReduced) * s->axisX.span;
    // One block holds Y offsets, X offsets, Y weights, X weights, each weight table aligned up to
    // 32. The spans must be known before this, and the pointers set before fill writes through
    // them.
    s->axisY.index = reinterpret_cast<int32_t*>(ownResizeTables(s));
    s->axisX.index = s->axisY.index + ny;
    s->axisY.frac32f = reinterpret_cast<float*>(ownAlignUp(s->axisX.index + nx, 32));
    s->axisX.frac32f = reinterpret_cast<float*>(ownAlignUp(s->axisY.frac32f + ny, 32));
    fill(&s->axisY, src->height, dst->height);
    fill(&s->axisX, src->width, dst->width);
    s->border = BorderSize{0, 0, 0, 0};
    return StatusOk;
}

namespace {
StatusCode sizeChecks(const void* pSpec, int64_t sw, int64_t sh, int64_t dw, int64_t dh)
{
    if (pSpec == nullptr)
        return StatusNullPointer;
    // Zero is tested before negative, so 0 x -5 gives the no-operation warning, not StatusBadSize.
    // Equal sizes pass; enlarging either axis does not.
    if (sw == 0 || sh == 0 || dw == 0 || dh == 0)
        return StatusWarnNoOperation;
    if (sw < 0 || sh < 0 || dw < 0 || dh < 0 || dw > sw || dh > sh)
        return StatusBadSize;
    return StatusOk;
}

StatusCode superInit(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec)
{
    const StatusCode st = sizeChecks(pSpec, srcSize.width, srcSize.height, dstSize.width, dstSize.height);
    if (st != StatusOk)
        return st;
    const RoiSizeL a{srcSize.width, srcSize.height}, b{dstSize.width, dstSize.height};
    // The four typed Inits all come through here, so their specs are identical and record
    // DataType8u.
    return ownResizeSuperSpecInit(&a, &b, DataType8u, kResizeId, pSpec);
}
} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliResizeSuperInit_8u(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec)
{
    return superInit(srcSize, dstSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliResizeSuperInit_16u(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec)
{
    return superInit(srcSize, dstSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliResizeSuperInit_16s(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec)
{
    return superInit(srcSize, dstSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliResizeSuperInit_32f(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec)
{
    return superInit(srcSize, dstSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliResizeSuperInit_L(RoiSizeL srcSize, RoiSizeL dstSize, DataTypeCode dataType, ResizeSpec* pSpec)
{
    const StatusCode st = sizeChecks(pSpec, srcSize.width, srcSize.height, dstSize.width, dstSize.height);
    if (st != StatusOk)
        return st;
    // The limit itself is already refused, and this comes before the type check, so an oversized
    // request with a bad type reports StatusSizeOverflow.
    if (srcSize.width >= kResizeMaxLenL || srcSize.height >= kResizeMaxLenL || dstSize.width >= kResizeMaxLenL ||
        dstSize.height >= kResizeMaxLenL)
        return StatusSizeOverflow;
    if (dataType != DataType8u && dataType != DataType16u && dataType != DataType16s && dataType != DataType32f)
        return StatusBadDataType;
    return ownResizeSuperSpecInit(&srcSize, &dstSize, dataType, kResizeIdL, pSpec);
}

} // extern "C"
