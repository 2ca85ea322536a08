// The Inits of the cubic and Lanczos kinds: index tables and 4 or 2 * lobes
// weights per destination row and column, in float (mode 2) or Q14 (mode 1,
// 8-bit data); the fractions they are made from go to the caller's
// initialisation buffer, which the mode switch writes again.
#include "image/interp/axis.h"
#include "image/interp/cubic.h"
#include "image/interp/lanczos.h"
#include "image/resize/spec.h"
#include "signal/fp/fpcontrol.h"
#include "zylimage.h"

namespace {
// Flush-to-zero with underflow masked while the weights are rounded to
// float; the caller's two bits and underflow flag come back afterwards.
class WeightFpGuard {
public:
    // In MXCSR, 0x8000 is flush-to-zero and 0x0800 is the underflow mask, so this pair turns both
    // on. What the call returns is kept for the destructor to put back.
    WeightFpGuard() : saved_(ownsSetMxcsrMasked(0x8800, 0x8800)) {}
    // The restoring mask is wider than the setting one by 0x0010, the sticky underflow flag. An
    // underflow met while building weights therefore does not show up in the caller's status.
    ~WeightFpGuard() { ownsSetMxcsrMasked(saved_, 0x8810); }
    // A copy would carry the same saved state and write it back a second time, possibly while the
    // original guard is still meant to be in force.
    WeightFpGuard(const WeightFpGuard&) = delete;
    WeightFpGuard& operator=(const WeightFpGuard&) = delete;

private:
    uint32_t saved_;
};

// Header, axes, index tables and fractions; returns where the weight
// tables may start. k: taps on each side of a sample point.
uint8_t* firHeader(ResizeSpec* s, const RoiSizeL* src, const RoiSizeL* dst, int32_t dataType, int32_t id,
                   int32_t interp, int32_t k, int32_t mode, float* init)
{
    // Clearing goes first, because every field written below has to survive it.
    ownResizeClear(s, id);
    // Double data keep a double work type; all other types work in float.
    s->workType = dataType == DataType64f ? DataType64f : DataType32f;
    s->interpolation = interp;
    s->supportX = s->supportY = k;
    s->mode = mode;
    s->srcSizeL = *src;
    s->dstSizeL = *dst;
    s->dataType = dataType;
    s->initBuffer = init;
    ownResizeAxisInit(&s->axisY, src->height, dst->height);
    ownResizeAxisInit(&s->axisX, src->width, dst->width);
    // One block holds both index tables, rows before columns. For a destination 5 wide and 3 high,
    // the row table takes 12 bytes, the column table the next 20, and the returned pointer is 32
    // bytes past the start.
    s->axisY.index = reinterpret_cast<int32_t*>(ownResizeTables(s));
    s->axisX.index = s->axisY.index + dst->height;
    // The fractions use the same order in the caller's buffer: with 3 rows and 5 columns,
    // init[0..2] belong to the rows and init[3..7] to the columns. The Inits below rely on this
    // split when they pass init and init + dst->height.
    ownResizeSrcCoordTable(&s->axisY, init, k);
    ownResizeSrcCoordTable(&s->axisX, init + dst->height, s->supportX);
    // The border is k on all four sides: 2 for cubic and two-lobe Lanczos, 3 for three lobes.
    s->border = BorderSize{k, k, k, k};
    return reinterpret_cast<uint8_t*>(s->axisX.index + dst->width);
}

// Lays out the two weight tables after the index tables, each on a 32-byte boundary. wy and wx are
// references to the spec's own pointer fields, so assigning them also records the tables there. It
// needs axisY.dstLen, so firHeader must have run.
template <class W>
void placeWeights(ResizeSpec* s, uint8_t* p, int taps, W*& wy, W*& wx)
{
    wy = reinterpret_cast<W*>(ownAlignUp(p, 32));
    // Starts from the wy assigned just above. With 4 taps and 3 rows, float weights fill 48 bytes,
    // so the column table begins 64 bytes after wy; 16-bit weights fill 24, so it begins 32 bytes
    // after.
    wx = reinterpret_cast<W*>(ownAlignUp(wy + int64_t(taps) * s->axisY.dstLen, 32));
}
} // namespace

StatusCode ownResizeCubicInit(const RoiSizeL* src, const RoiSizeL* dst, int32_t dataType, int32_t id, float b,
                              float c, void* pSpec, float* init)
{
    // The guard lives until the function returns, so it covers the fractions made in firHeader as
    // well as both weight builds.
    WeightFpGuard fp;
    ResizeSpec* s = ownResizeSpec(pSpec);
    // 6 is the interpolation value that ownCubicResize passes to its rules in kinds.h, so the two
    // must stay equal. The 2s that follow are the taps on each side and the float mode.
    uint8_t* p = firHeader(s, src, dst, dataType, id, 6, 2, 2, init);
    s->cubicB = b;
    s->cubicC = c;
    placeWeights(s, p, 4, s->axisY.frac32f, s->axisX.frac32f);
    // The column fractions lie behind the dst->height row fractions, hence the offset; the row
    // call below starts at init itself.
    ownResizeCubicWeights(init + dst->height, b, c, uint32_t(dst->width), s->axisX.frac32f);
    ownResizeCubicWeights(init, b, c, uint32_t(dst->height), s->axisY.frac32f);
    return StatusOk;
}

StatusCode ownResizeCubicInit_8u(const RoiSizeL* src, const RoiSizeL* dst, int32_t dataType, int32_t id, float b,
                                 float c, void* pSpec, float* init)
{
    // Refused before the spec is touched, since only the 8-bit engines have a Q14 path.
    if (dataType != DataType8u)
        return StatusBadMode;
    WeightFpGuard fp;
    ResizeSpec* s = ownResizeSpec(pSpec);
    uint8_t* p = firHeader(s, src, dst, dataType, id, 6, 2, 1, init);
    s->cubicB = b;
    s->cubicC = c;
    // Only the 16-bit table pointers are placed here. The engines of the other element types read
    // frac32f, which is why ownFirModeCheck turns a mode 1 spec away for them.
    placeWeights(s, p, 4, s->axisY.frac16s, s->axisX.frac16s);
    // In Q14 a weight of 0.5 is stored as 8192 and 1.0 as 16384, so 16 bits hold values from -2 to
    // just under 2.
    ownResizeCubicWeightsBC_Q14(init + dst->height, b, c, uint32_t(dst->width), s->axisX.frac16s);
    ownResizeCubicWeightsBC_Q14(init, b, c, uint32_t(dst->height), s->axisY.frac16s);
    return StatusOk;
}

namespace {
StatusCode lanczosCheck(const RoiSizeL* src, int32_t lobes)
{
    // The lobe count is tested before the size, because the smallest size depends on it.
    if (lobes != 2 && lobes != 3)
        return StatusBadMode;
    if (src->width < 2 * lobes || src->height < 2 * lobes)
        return StatusBadSize;
    return StatusOk;
}
} // namespace

StatusCode ownResizeLanczosInit(const RoiSizeL* src, const RoiSizeL* dst, int32_t dataType, int32_t id,
                                int32_t lobes, void* pSpec, float* init)
{
    // Runs before the guard and the first write, so a refused call leaves the spec as it was.
    const StatusCode st = lanczosCheck(src, lobes);
    if (st != StatusOk)
        return st;
    WeightFpGuard fp;
    ResizeSpec* s = ownResizeSpec(pSpec);
    // 16 matches the value ownLanczosResize gives its rules. Passing lobes as k sets supportX, and
    // ownLanczosEngine picks four or six taps from supportX rather than from lanczosLobes.
    uint8_t* p = firHeader(s, src, dst, dataType, id, 16, lobes, 2, init);
    s->lanczosLobes = lobes;
    placeWeights(s, p, 2 * lobes, s->axisY.frac32f, s->axisX.frac32f);
    // Any count but 2 takes the three-lobe builder, which is sound only because lanczosCheck has
    // let through nothing but 2 and 3.
    const auto build = lobes == 2 ? ownLanczos2Weights_32f : ownLanczos3Weights_32f;
    build(init + dst->height, uint32_t(dst->width), s->axisX.frac32f);
    build(init, uint32_t(dst->height), s->axisY.frac32f);
    return StatusOk;
}

StatusCode ownResizeLanczosInit_8u(const RoiSizeL* src, const RoiSizeL* dst, int32_t dataType, int32_t id,
                                   int32_t lobes, void* pSpec, float* init)
{
    if (dataType != DataType8u)
        return StatusBadMode;
    const StatusCode st = lanczosCheck(src, lobes);
    if (st != StatusOk)
        return st;
    WeightFpGuard fp;
    ResizeSpec* s = ownResizeSpec(pSpec);
    uint8_t* p = firHeader(s, src, dst, dataType, id, 16, lobes, 1, init);
    s->lanczosLobes = lobes;
    // The tap count must agree with the builder chosen below: 4 weights per row or column for two
    // lobes, 6 for three.
    placeWeights(s, p, 2 * lobes, s->axisY.frac16s, s->axisX.frac16s);
    const auto build = lobes == 2 ? ownLanczos2Weights_16s : ownLanczos3Weights_16s;
    build(init + dst->height, uint32_t(dst->width), s->axisX.frac16s);
    build(init, uint32_t(dst->height), s->axisY.frac16s);
    return StatusOk;
}

namespace {
bool anyZero(const RoiSizeL& a, const RoiSizeL& b)
{
    return a.width == 0 || a.height == 0 || b.width == 0 || b.height == 0;
}

bool anyNegative(const RoiSizeL& a, const RoiSizeL& b)
{
    return a.width < 0 || a.height < 0 || b.width < 0 || b.height < 0;
}

// The limit itself is already too large. Negative lengths pass this test, so it has to follow the
// checks that reject them.
bool fitsL(const RoiSizeL& a, const RoiSizeL& b)
{
    return a.width < kResizeMaxLenL && a.height < kResizeMaxLenL && b.width < kResizeMaxLenL &&
           b.height < kResizeMaxLenL;
}

// 64f is not accepted, so no export here reaches the double work type in firHeader.
bool validType(int32_t t)
{
    return t == DataType8u || t == DataType16u || t == DataType16s || t == DataType32f;
}

// The fractions start at the buffer's first 4-byte boundary (the reported
// size holds 64 bytes to spare), so a buffer at any address is safe; the
// spec keeps that aligned address for the mode switch.
float* initBuf(uint8_t* p)
{
    // Skips at most 3 bytes: an address ending in 1 moves up by 3, and one already on a 4-byte
    // boundary stays.
    return reinterpret_cast<float*>(ownAlignUp(p, alignof(float)));
}

// The cubic checks shared by every form: pointers, zero, negative or too
// small sizes.
StatusCode cubicChecks(const RoiSizeL& src, const RoiSizeL& dst, const void* pSpec, const void* pInit)
{
    if (ownAnyNull(pSpec, pInit))
        return StatusNullPointer;
    // Zero is tested before negative, so a 0 x -5 size yields the no-operation warning, not an
    // error. The warning is not StatusOk, so callers return it and the spec is not filled.
    if (anyZero(src, dst))
        return StatusWarnNoOperation;
    // Four is the cubic tap count. The destination has no such minimum; one pixel is enough.
    if (anyNegative(src, dst) || src.width < 4 || src.height < 4)
        return StatusBadSize;
    return StatusOk;
}

StatusCode cubicInit32(RoiSize srcSize, RoiSize dstSize, float b, float c, ResizeSpec* pSpec, uint8_t* pInit)
{
    // Widened to the long form so that both families of exports share the same checks and Inits.
    const RoiSizeL src{srcSize.width, srcSize.height}, dst{dstSize.width, dstSize.height};
    StatusCode st = cubicChecks(src, dst, pSpec, pInit);
    if (st != StatusOk)
        return st;
    if (src.width >= kResizeMaxSrcWidth)
        return StatusSizeOverflow;
    return ownResizeCubicInit(&src, &dst, DataType8u, kResizeId, b, c, pSpec, initBuf(pInit));
}

// The Lanczos checks up to the lobe count.
StatusCode lanczosChecks(const RoiSizeL& src, const RoiSizeL& dst, int32_t lobes, const void* pSpec, const void* pInit)
{
    if (ownAnyNull(pSpec, pInit))
        return StatusNullPointer;
    if (anyZero(src, dst))
        return StatusWarnNoOperation;
    if (anyNegative(src, dst))
        return StatusBadSize;
    // Callers compute their minimum source size as 2 * lobes only after this has passed. A count
    // of 4 with a 2 x 2 source is thus reported as a bad mode, not a bad size.
    if (lobes != 2 && lobes != 3)
        return StatusBadMode;
    return StatusOk;
}

StatusCode lanczosInit32(RoiSize srcSize, RoiSize dstSize, int32_t lobes, ResizeSpec* pSpec, uint8_t* pInit)
{
    const RoiSizeL src{srcSize.width, srcSize.height}, dst{dstSize.width, dstSize.height};
    StatusCode st = lanczosChecks(src, dst, lobes, pSpec, pInit);
    if (st != StatusOk)
        return st;
    // A 5 x 5 source is accepted for two lobes, which need 4, and refused for three, which need 6.
    if (src.width < 2 * lobes || src.height < 2 * lobes)
        return StatusBadSize;
    if (src.width >= kResizeMaxSrcWidth)
        return StatusSizeOverflow;
    return ownResizeLanczosInit(&src, &dst, DataType8u, kResizeId, lobes, pSpec, initBuf(pInit));
}
} // namespace

extern "C" {

// The four 32-bit exports take one path, so equal sizes, B and C give equal tables; the element
// type matters only in the later compute call.
ZYLIMAGE_API StatusCode zyliResizeCubicInit_8u(RoiSize srcSize, RoiSize dstSize, float valueB, float valueC, ResizeSpec* pSpec, uint8_t* pInitBuf)
{
    return cubicInit32(srcSize, dstSize, valueB, valueC, pSpec, pInitBuf);
}
ZYLIMAGE_API StatusCode zyliResizeCubicInit_16u(RoiSize srcSize, RoiSize dstSize, float valueB, float valueC, ResizeSpec* pSpec, uint8_t* pInitBuf)
{
    return cubicInit32(srcSize, dstSize, valueB, valueC, pSpec, pInitBuf);
}
ZYLIMAGE_API StatusCode zyliResizeCubicInit_16s(RoiSize srcSize, RoiSize dstSize, float valueB, float valueC, ResizeSpec* pSpec, uint8_t* pInitBuf)
{
    return cubicInit32(srcSize, dstSize, valueB, valueC, pSpec, pInitBuf);
}
ZYLIMAGE_API StatusCode zyliResizeCubicInit_32f(RoiSize srcSize, RoiSize dstSize, float valueB, float valueC, ResizeSpec* pSpec, uint8_t* pInitBuf)
{
    return cubicInit32(srcSize, dstSize, valueB, valueC, pSpec, pInitBuf);
}
ZYLIMAGE_API StatusCode zyliResizeCubicInit_8u_L(RoiSizeL srcSize, RoiSizeL dstSize, float valueB, float valueC, int32_t mode, ResizeSpec* pSpec, uint8_t* pInitBuf)
{
    const StatusCode st = cubicChecks(srcSize, dstSize, pSpec, pInitBuf);
    if (st != StatusOk)
        return st;
    if (!fitsL(srcSize, dstSize))
        return StatusSizeOverflow;
    // Only 1 selects the Q14 tables; any other mode value is accepted and gets float ones.
    if (mode == 1)
        return ownResizeCubicInit_8u(&srcSize, &dstSize, DataType8u, kResizeIdL, valueB, valueC, pSpec, initBuf(pInitBuf));
    return ownResizeCubicInit(&srcSize, &dstSize, DataType8u, kResizeIdL, valueB, valueC, pSpec, initBuf(pInitBuf));
}
// There is no mode argument here: the tables are always float.
ZYLIMAGE_API StatusCode zyliResizeCubicInit_L(RoiSizeL srcSize, RoiSizeL dstSize, int32_t dataType, float valueB, float valueC, ResizeSpec* pSpec, uint8_t* pInitBuf)
{
    const StatusCode st = cubicChecks(srcSize, dstSize, pSpec, pInitBuf);
    if (st != StatusOk)
        return st;
    if (!validType(dataType))
        return StatusBadDataType;
    if (!fitsL(srcSize, dstSize))
        return StatusSizeOverflow;
    return ownResizeCubicInit(&srcSize, &dstSize, DataType8u, kResizeIdL, valueB, valueC, pSpec, initBuf(pInitBuf));
}

// As with cubic, the four 32-bit Lanczos exports share one body and build float tables.
ZYLIMAGE_API StatusCode zyliResizeLanczosInit_8u(RoiSize srcSize, RoiSize dstSize, int32_t numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf)
{
    return lanczosInit32(srcSize, dstSize, numLobes, pSpec, pInitBuf);
}
ZYLIMAGE_API StatusCode zyliResizeLanczosInit_16u(RoiSize srcSize, RoiSize dstSize, int32_t numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf)
{
    return lanczosInit32(srcSize, dstSize, numLobes, pSpec, pInitBuf);
}
ZYLIMAGE_API StatusCode zyliResizeLanczosInit_16s(RoiSize srcSize, RoiSize dstSize, int32_t numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf)
{
    return lanczosInit32(srcSize, dstSize, numLobes, pSpec, pInitBuf);
}
ZYLIMAGE_API StatusCode zyliResizeLanczosInit_32f(RoiSize srcSize, RoiSize dstSize, int32_t numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf)
{
    return lanczosInit32(srcSize, dstSize, numLobes, pSpec, pInitBuf);
}
ZYLIMAGE_API StatusCode zyliResizeLanczosInit_8u_L(RoiSizeL srcSize, RoiSizeL dstSize, int32_t numLobes, int32_t mode, ResizeSpec* pSpec, uint8_t* pInitBuf)
{
    const StatusCode st = lanczosChecks(srcSize, dstSize, numLobes, pSpec, pInitBuf);
    if (st != StatusOk)
        return st;
    if (srcSize.width < 2 * numLobes || srcSize.height < 2 * numLobes)
        return StatusBadSize;
    if (!fitsL(srcSize, dstSize))
        return StatusSizeOverflow;
    // As in the cubic form, every mode other than 1 falls through to the float tables.
    if (mode == 1)
        return ownResizeLanczosInit_8u(&srcSize, &dstSize, DataType8u, kResizeIdL, numLobes, pSpec, initBuf(pInitBuf));
    return ownResizeLanczosInit(&srcSize, &dstSize, DataType8u, kResizeIdL, numLobes, pSpec, initBuf(pInitBuf));
}
ZYLIMAGE_API StatusCode zyliResizeLanczosInit_L(RoiSizeL srcSize, RoiSizeL dstSize, int32_t dataType, int32_t numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf)
{
    const StatusCode st = lanczosChecks(srcSize, dstSize, numLobes, pSpec, pInitBuf);
    if (st != StatusOk)
        return st;
    // The type is checked ahead of the lobe-dependent minimum, so a call wrong in both respects
    // returns StatusBadDataType.
    if (!validType(dataType))
        return StatusBadDataType;
    if (srcSize.width < 2 * numLobes || srcSize.height < 2 * numLobes)
        return StatusBadSize;
    if (!fitsL(srcSize, dstSize))
        return StatusSizeOverflow;
    return ownResizeLanczosInit(&srcSize, &dstSize, dataType, kResizeIdL, numLobes, pSpec, initBuf(pInitBuf));
}

} // extern "C"
