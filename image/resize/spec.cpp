// The resize framework: the size query of every kind, the nearest and linear
// Inits, the queries that read a built spec object (border, work buffer,
// source offset and region of a tile) and the switch between the 8-bit
// fixed-point and the floating-point tables.
#include "image/resize/spec.h"

#include "image/interp/axis.h"
#include "image/interp/supershift.h"
#include "zylimage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Zeroes the header and nothing behind it. The Inits below rely on the zeros for the fields they
// do not set, such as the shifts and the antialiasing flag. The id written last is what specOk
// compares later.
void ownResizeClear(ResizeSpec* s, int32_t id)
{
    std::memset(static_cast<void*>(s), 0, sizeof(ResizeSpec));
    s->id = id;
}

// Stores the lengths of one axis and their ratio in lowest terms. For 1920 to 1280 the common
// divisor is 640 and the ratio becomes 3 : 2, so source positions repeat every 2 outputs. Both
// lengths must be at least 1 and fit in 32 bits; the callers check the sizes first.
void ownResizeAxisInit(ResizeAxis* a, int64_t srcLen, int64_t dstLen)
{
    a->srcLen = int32_t(srcLen);
    a->dstLen = int32_t(dstLen);
    const uint32_t g = ownGcd(uint32_t(srcLen), uint32_t(dstLen));
    a->srcLenReduced = uint32_t(srcLen) / g;
    a->dstLenReduced = uint32_t(dstLen) / g;
}

// The constants added in the size formulas, 384 and up, pay for this header and for the padding of
// the aligned tables behind it. A header that outgrows 256 bytes needs larger constants.
static_assert(sizeof(ResizeSpec) <= 256, "the size formulas leave room for a header of 256 bytes");

namespace {
// ---- size query -----------------------------------------------------------------

bool anyZero(Roi64 a, Roi64 b)
{
    return a.width == 0 || a.height == 0 || b.width == 0 || b.height == 0;
}

// Callers test anyZero first, so what is left to catch here are negative sizes. A zero in one size
// therefore wins over a negative value in the other and gives the no-operation warning.
bool anyBelowOne(Roi64 a, Roi64 b)
{
    return a.width < 1 || a.height < 1 || b.width < 1 || b.height < 1;
}

bool validInterpolation(int32_t i)
{
    // The value 0 passes here but has no branch in ownResizeGetSize, so it ends as StatusBadMode,
    // while a value such as 3 ends as StatusBadInterpolation.
    return i == 0 || i == 1 || i == 2 || i == 6 || i == 8 || i == 16;
}

int64_t r32(int64_t n)
{
    return ownA32(n);
}

// Super-sampling table entries of one axis: d (q + e + 1).
int64_t superEntries(int64_t src, int64_t dst)
{
    // Example: 10 to 4 reduces to 5 : 2, so q = 2 and r = 1, giving 2 * (2 + 1 + 1) = 8 entries. A
    // footprint of q + r / d pixels touches q pixels when r is 0, at most q + 1 when r is 1 and at
    // most q + 2 otherwise. The last + 1 is the extra entry superShiftInit needs for a fractional
    // shift; the size query is not told the shift, so it is reserved in each case.
    const uint32_t g = ownGcd(uint32_t(src), uint32_t(dst));
    const int64_t s = src / g, d = dst / g, q = s / d, r = s % d;
    return d * (q + (r == 0 ? 0 : r == 1 ? 1 : 2) + 1);
}

// Sizes for the filters that widen with the reduction; e is the size in bytes of one weight, 4 or
// 8. When the source is too small, spec and init are left unwritten.
StatusCode antialiasSizes(Roi64 src, Roi64 dst, int32_t interp, int64_t e, int64_t* spec, int64_t* init)
{
    const int64_t minSrc = interp == 2 ? 2 : 4;
    if (src.width < minSrc || src.height < minSrc)
        return StatusBadSize;
    const int64_t t = interp == 2 ? 2 : interp == 6 ? 4 : 6;
    const auto taps = [t](int64_t s, int64_t d) -> int64_t {
        // Enlarging keeps the plain tap count t, and reducing stretches it with the ratio. With t
        // = 2, 300 to 100 gives ceil(2 * 300 / 100) = 6, doubled to 12 weights an output, while
        // 100 to 300 stays at 2.
        const double ratio = double(s) / double(d);
        return ratio <= 1.0 ? t : 2 * int64_t(std::ceil(double(t) * double(s) / double(d)));
    };
    const int64_t W = dst.width, H = dst.height, u = r32(W), v = r32(H);
    // The two axes are counted apart, so an image reduced in width and enlarged in height gets a
    // wide row filter and a plain column filter.
    const int64_t mx = taps(src.width, W), my = taps(src.height, H);
    *spec = r32(e * W * mx) + r32(e * H * my) + 4 * (u + v) + (interp == 2 && src.width <= W ? r32(e * W) : 0) + 400;
    *init = 8 * (u + v) + 64;
    return StatusOk;
}

// Error returns leave spec and init as they were. The antialiasing warning at the end comes with
// valid sizes, which is why the callers stop on negative statuses and not on everything other than
// StatusOk.
StatusCode ownResizeGetSize(Roi64 src, Roi64 dst, int32_t dataType, int32_t interp, int32_t aa, int64_t* spec,
                            int64_t* init)
{
    const int64_t W = dst.width, H = dst.height, u = r32(W), v = r32(H);
    if (dataType == DataType64f) {
        if (aa != 0) {
            if (interp == 2 || interp == 6 || interp == 16)
                return antialiasSizes(src, dst, interp, 8, spec, init);
            return StatusBadMode;
        }
        if (interp != 2)
            return StatusBadMode;
        // Linear needs two neighbouring source pixels on each axis. The 12 bytes an output that
        // follow are a 4-byte index and an 8-byte fraction, as ownResizeLinearInit lays them out
        // for doubles.
        if (src.width < 2 || src.height < 2)
            return StatusBadSize;
        *spec = 12 * (u + v) + 384;
        *init = 64;
        return StatusOk;
    }
    // Same formulas as for doubles, but with 4-byte weights. Interpolations without an
    // antialiasing form fall through to the switch and get their plain sizes.
    if (aa != 0 && (interp == 2 || interp == 6 || interp == 16))
        return antialiasSizes(src, dst, interp, 4, spec, init);
    StatusCode st = StatusOk;
    switch (interp) {
    // Nearest stores one 4-byte index an output and no weights, so it also accepts a source of a
    // single pixel.
    case 1:
        *spec = 4 * (u + v) + 400;
        *init = 64;
        break;
    // Eight bytes an output: a 4-byte index and a 4-byte float fraction. The 16-bit tables of
    // ownResizeLinearInit_8u are built in the same memory, so setMode can change between the two
    // without a new size query.
    case 2:
        if (src.width < 2 || src.height < 2)
            return StatusBadSize;
        *spec = 8 * (u + v) + 400;
        *init = 64;
        break;
    // Cubic keeps 16 bytes of weights an output, room for four 4-byte values, next to the index.
    // Its init buffer grows with the destination, unlike the fixed 64 bytes of nearest and linear.
    case 6:
        if (src.width < 4 || src.height < 4)
            return StatusBadSize;
        *spec = 4 * (u + v) + ownA128(16 * W) + ownA128(16 * H) + 1168;
        *init = 4 * (u + v) + 64;
        break;
    // Lanczos differs from the cubic case in the weights, 24 bytes an output or six 4-byte values,
    // and in the larger constant.
    case 16:
        if (src.width < 4 || src.height < 4)
            return StatusBadSize;
        *spec = 4 * (u + v) + ownA128(24 * W) + ownA128(24 * H) + 1680;
        *init = 4 * (u + v) + 64;
        break;
    // Super-sampling averages source pixels and so cannot enlarge; equal lengths are accepted.
    // Each table entry costs 8 bytes, a 4-byte weight and a 4-byte source index.
    case 8: {
        if (src.width < W || src.height < H)
            return StatusBadSize;
        const int64_t nx = superEntries(src.width, W), ny = superEntries(src.height, H);
        *spec = ownA128(4 * nx) + ownA128(4 * ny) + 4 * (nx + ny) + 400;
        *init = 64;
        break;
    }
    default:
        return StatusBadMode;
    }
    if (aa != 0)
        st = StatusWarnAntialiasIgnored; // nearest and super-sampling have no antialiasing sizes
    return st;
}

// Runs the checks from cheap to specific and writes the two results at the very end, so any status
// other than StatusOk or the antialiasing warning leaves the caller's integers unchanged.
StatusCode getSize32(RoiSize srcSize, RoiSize dstSize, int32_t dataType, int32_t interp, int32_t aa, int32_t* pSpec,
                     int32_t* pInit)
{
    if (ownAnyNull(pSpec, pInit))
        return StatusNullPointer;
    const Roi64 src = ownRoi(srcSize), dst = ownRoi(dstSize);
    // An empty image is a warning and not an error, but no sizes are written for it either.
    if (anyZero(src, dst))
        return StatusWarnNoOperation;
    if (anyBelowOne(src, dst))
        return StatusBadSize;
    if (!validInterpolation(interp))
        return StatusBadInterpolation;
    int64_t spec = 0, init = 0;
    const StatusCode st = ownResizeGetSize(src, dst, dataType, interp, aa, &spec, &init);
    if (st < 0)
        return st;
    // The tables hold element offsets in 32 bits: wider sources cannot be
    // described (see kResizeMaxSrcWidth).
    if (src.width >= kResizeMaxSrcWidth)
        return StatusSizeOverflow;
    // The sums are formed in 64 bits so that this test sees the real value before it is narrowed.
    // A size of exactly 0x7FFFFFFF is refused too.
    if (spec >= 0x7FFFFFFF || init >= 0x7FFFFFFF)
        return StatusSizeOverflow;
    *pSpec = int32_t(spec);
    *pInit = int32_t(init);
    return st;
}

// All four lengths must lie below the limit. The _L functions test this before ownResizeAxisInit
// narrows the lengths to 32 bits.
bool fitsL(Roi64 a, Roi64 b)
{
    return a.width < kResizeMaxLenL && a.height < kResizeMaxLenL && b.width < kResizeMaxLenL &&
           b.height < kResizeMaxLenL;
}

// ---- nearest and linear Inits ----------------------------------------------------

RoiSizeL sizeL(Roi64 r)
{
    return RoiSizeL{r.width, r.height};
}

bool linearSourceOk(Roi64 src)
{
    return src.width >= 2 && src.height >= 2;
}

// The null test comes first, then empty, then negative sizes. An empty size returns a warning, yet
// the callers treat anything but StatusOk as a reason to stop, so no object is built in that case
// and pSpec must not be used afterwards.
StatusCode nearestInitChecks(Roi64 src, Roi64 dst, const void* pSpec)
{
    if (pSpec == nullptr)
        return StatusNullPointer;
    if (anyZero(src, dst))
        return StatusWarnNoOperation;
    if (anyBelowOne(src, dst))
        return StatusBadSize;
    return StatusOk;
}

StatusCode linearInitChecks(Roi64 src, Roi64 dst, const void* pSpec)
{
    const StatusCode st = nearestInitChecks(src, dst, pSpec);
    if (st != StatusOk)
        return st;
    return linearSourceOk(src) ? StatusOk : StatusBadSize;
}

// Repeats the width limit of getSize32, because an Init can be called without a size query before
// it.
StatusCode width32(Roi64 src)
{
    return src.width >= kResizeMaxSrcWidth ? StatusSizeOverflow : StatusOk;
}

// with64f tells whether doubles are allowed: the size query and the linear Init pass true, the
// nearest Init false.
bool validType(int32_t t, bool with64f)
{
    return t == DataType8u || t == DataType16u || t == DataType16s || t == DataType32f ||
           (with64f && t == DataType64f);
}
} // namespace

// Builds the object in place: header, then the row index table of dst->height entries, then the
// column index table of dst->width entries directly behind it. The caller has checked the sizes;
// nothing is checked here.
StatusCode ownResizeNearestInit(const RoiSizeL* src, const RoiSizeL* dst, int32_t dataType, int32_t id, void* pSpec)
{
    (void)dataType; // the nearest object records no data type
    ResizeSpec* s = ownResizeSpec(pSpec);
    ownResizeClear(s, id);
    // Nearest does no arithmetic on pixels, but the work type must still be set: specOk accepts a
    // small object only with 32f or 16s here.
    s->workType = DataType32f;
    s->interpolation = 1;
    // srcSizeL and dstSizeL stay zero for nearest. The queries take its lengths from the axes, and
    // setMode turns nearest down before it would use them.
    s->mode = 2;
    ownResizeAxisInit(&s->axisY, src->height, dst->height);
    ownResizeAxisInit(&s->axisX, src->width, dst->width);
    s->axisY.index = reinterpret_cast<int32_t*>(ownResizeTables(s));
    // Entries are counted in int32_t, so the column table starts 4 * dst->height bytes after the
    // row table. ownResizeTables gives the start of the space behind the header.
    s->axisX.index = s->axisY.index + dst->height;
    ownResizeNearestIndex(&s->axisY);
    ownResizeNearestIndex(&s->axisX);
    s->border = BorderSize{0, 0, 0, 0};
    return StatusOk;
}

namespace {
// Header fields and index tables of a linear object; returns where the
// fraction tables may start.
uint8_t* linearHeader(ResizeSpec* s, const RoiSizeL* src, const RoiSizeL* dst, int32_t dataType, int32_t id)
{
    // Clearing comes first; ownResizeLinearInit_8u changes the work type and mode after this
    // function has returned, since a later clear would wipe them.
    ownResizeClear(s, id);
    s->workType = dataType == DataType64f ? DataType64f : DataType32f;
    s->interpolation = 2;
    s->supportX = s->supportY = 1;
    s->mode = 2;
    s->srcSizeL = *src;
    s->dstSizeL = *dst;
    s->dataType = dataType;
    ownResizeAxisInit(&s->axisY, src->height, dst->height);
    ownResizeAxisInit(&s->axisX, src->width, dst->width);
    s->axisY.index = reinterpret_cast<int32_t*>(ownResizeTables(s));
    s->axisX.index = s->axisY.index + dst->height;
    s->border = BorderSize{1, 1, 1, 1};
    // The address just past the column index has only the alignment of an int32_t, so both callers
    // round it up to 32 bytes before placing fractions there.
    return reinterpret_cast<uint8_t*>(s->axisX.index + dst->width);
}
} // namespace

StatusCode ownResizeLinearInit(const RoiSizeL* src, const RoiSizeL* dst, int32_t dataType, int32_t id, void* pSpec)
{
    ResizeSpec* s = ownResizeSpec(pSpec);
    uint8_t* p = linearHeader(s, src, dst, dataType, id);
    if (dataType == DataType64f) {
        s->axisY.frac64f = reinterpret_cast<double*>(ownAlignUp(p, 32));
        // The row fractions take dst->height elements and the column table is aligned again after
        // them, so there may be a gap of up to 31 bytes between the two. The constant in the size
        // formula covers it.
        s->axisX.frac64f = reinterpret_cast<double*>(ownAlignUp(s->axisY.frac64f + dst->height, 32));
        ownResizeLinearCoeffs_64f(&s->axisY, s->axisY.frac64f, 1);
        ownResizeLinearCoeffs_64f(&s->axisX, s->axisX.frac64f, s->supportX);
    } else {
        s->axisY.frac32f = reinterpret_cast<float*>(ownAlignUp(p, 32));
        s->axisX.frac32f = reinterpret_cast<float*>(ownAlignUp(s->axisY.frac32f + dst->height, 32));
        ownResizeSrcCoordTable(&s->axisY, s->axisY.frac32f, 1);
        ownResizeSrcCoordTable(&s->axisX, s->axisX.frac32f, s->supportX);
    }
    return StatusOk;
}

StatusCode ownResizeLinearInit_8u(const RoiSizeL* src, const RoiSizeL* dst, int32_t dataType, int32_t id,
                                  void* pSpec)
{
    ResizeSpec* s = ownResizeSpec(pSpec);
    uint8_t* p = linearHeader(s, src, dst, dataType, id);
    // These two fields replace the floating-point values set by linearHeader and mark the object
    // as fixed-point. setMode compares mode to see whether a rebuild is needed, and the queries
    // accept 16s as a small object.
    s->workType = DataType16s;
    s->mode = 1;
    s->axisY.frac16s = reinterpret_cast<int16_t*>(ownAlignUp(p, 32));
    s->axisX.frac16s = reinterpret_cast<int16_t*>(ownAlignUp(s->axisY.frac16s + dst->height, 32));
    ownResizeLinearCoeffs_16s(&s->axisY, s->axisY.frac16s, 1, 0);
    ownResizeLinearCoeffs_16s(&s->axisX, s->axisX.frac16s, s->supportX, 1);
    return StatusOk;
}

// ---- queries ------------------------------------------------------------------

namespace {
// The family of entry points that a query belongs to: 32-bit sizes with float or fixed-point work,
// 32-bit sizes with doubles, and 64-bit sizes.
enum class Form { Small, F64, Large };

// Tells whether the object was built for the calling family. Small objects are not told apart by
// pixel type: an _8u query accepts one built by a _32f Init. The 64-bit family looks at the id
// alone, because its objects may carry any of the work types.
bool specOk(const ResizeSpec* s, Form f)
{
    switch (f) {
    case Form::Small:
        return s->id == kResizeId && (s->workType == DataType32f || s->workType == DataType16s);
    case Form::F64:
        return s->id == kResizeId && s->workType == DataType64f;
    default:
        return s->id == kResizeIdL;
    }
}

StatusCode borderSize(const ResizeSpec* pSpec, BorderSize* pBorder, Form f)
{
    if (ownAnyNull(pSpec, pBorder))
        return StatusNullPointer;
    const ResizeSpec* s = ownResizeSpec(pSpec);
    if (!specOk(s, f))
        return StatusBadContext;
    *pBorder = s->border;
    return StatusOk;
}

// Computes the work buffer for a destination tile of dstSize. A tile larger than the whole
// destination is cut to it; the size is then that of the cut tile and the status is a warning. On
// StatusBadMode nothing is written to size.
StatusCode ownResizeGetBufferSize(const ResizeSpec* s, const RoiSizeL* dstSize, int32_t C, int64_t* size)
{
    const int64_t W = std::min<int64_t>(dstSize->width, s->axisX.dstLen);
    const int64_t H = std::min<int64_t>(dstSize->height, s->axisY.dstLen);
    const int64_t kx = s->supportX, ky = s->supportY;
    const ResizeAxis &ax = s->axisX, &ay = s->axisY;
    // Space that depends on the lead and trail counts of the two axes. It is added to the sum only
    // for antialiasing objects.
    const int64_t counts = r32(16 * kx * ax.leadCount) + r32(16 * kx * ax.trailCount) +
                           r32(16 * ky * ay.leadCount) + r32(16 * ky * ay.trailCount);
    int64_t S = r32(4 * W) + r32(4 * H);
    const int32_t interp = s->interpolation;
    if (s->workType == DataType64f) {
        const int64_t E = s->antialiasing ? r32(8 * (2 * ky + 1)) + r32(8 * C * W) + counts : 0;
        if (interp == 2)
            S += E + r32(8 * (2 * ky + 1)) + (2 * ky + 1) * r32(8 * C * W);
        else if (interp == 1 || interp == 6 || interp == 16)
            S += E + r32(2 * ky + 1) + (2 * ky + 1) * r32(8 * C * W);
        else
            return StatusBadMode;
    } else if (interp == 2 || interp == 6 || interp == 16) {
        // Twice the vertical support in rows of C * W floats. For linear the support is 1, so a
        // 64-pixel, three-channel tile needs two rows of 768 bytes before rounding.
        S += 2 * ky * r32(4 * C * W);
        if (s->antialiasing)
            S += r32(4 * C * W) + r32(8 * (2 * ky + 1)) + counts;
    } else if (interp == 8) {
        // The vertical pattern repeats after dstLenReduced rows, so more rows than that are not
        // counted even when the tile is taller.
        const int64_t R = std::min<int64_t>(dstSize->height, ay.dstLenReduced);
        // Source columns under W outputs, plus 3 to spare: at 5 : 2 and W = 100 this is 100 * 5 /
        // 2 + 3 = 253. The next line limits it to the columns the source has.
        const float m0 = float(ax.srcLenReduced) * float(W) / float(ax.dstLenReduced) + 3.0f;
        const int64_t m = std::min<int64_t>(int64_t(m0), ax.srcLen);
        S += R * (4 * C * r32(m + 1) + 8) + 64;
    } else if (interp == 0) {
        return StatusBadMode;
    }
    *size = S + 64;
    return dstSize->width > ax.dstLen || dstSize->height > ay.dstLen ? StatusWarnSizeReduced : StatusOk;
}

// The empty tile is answered before the object is examined, so it gives the warning even with an
// object of another family. The null test has to precede both.
StatusCode bufferSize32(const ResizeSpec* pSpec, RoiSize dstSize, int32_t C, int32_t* pSize, Form f)
{
    if (ownAnyNull(pSpec, pSize))
        return StatusNullPointer;
    if (dstSize.width == 0 || dstSize.height == 0)
        return StatusWarnNoOperation;
    const ResizeSpec* s = ownResizeSpec(pSpec);
    if (!specOk(s, f))
        return StatusBadContext;
    if (C != 1 && C != 3 && C != 4)
        return StatusBadChannelCount;
    if (dstSize.width < 1 || dstSize.height < 1)
        return StatusBadSize;
    const RoiSizeL d{dstSize.width, dstSize.height};
    // Starts at 0 because ownResizeGetBufferSize leaves it untouched when it fails.
    int64_t size = 0;
    const StatusCode st = ownResizeGetBufferSize(s, &d, C, &size);
    if (size >= 0x7FFFFFFF)
        return StatusSizeOverflow;
    *pSize = int32_t(size);
    return st;
}

// floor(x) of a non-negative double as a 64-bit integer.
int64_t floorL(double x)
{
    return int64_t(std::floor(x));
}

// First source pixel of destination position d on one axis. There are three ways to it: the shared
// origin function for the interpolating kinds, the index table for unshifted super-sampling, and
// plain geometry once either axis has a shift.
int64_t srcOffsetAxis(const ResizeSpec* s, const ResizeAxis& a, double shift, int64_t d)
{
    if (s->interpolation != 8)
        return ownResizeSrcOrigin(a, d);
    if (s->shiftX == 0.0 && s->shiftY == 0.0) {
        const int64_t dR = a.dstLenReduced;
        // The table describes one period of dstLenReduced outputs with span entries each, so whole
        // periods are added by multiplication. For 10 to 4 (5 : 2) and d = 3: one period gives 5,
        // the entry of output 1 gives 2, and the offset is 7; output 3 does cover 7.5 to 10.
        return d / dR * int64_t(a.srcLenReduced) + a.index[(d % dR) * a.span];
    }
    // Output 0 starts at source pixel 0 whatever the shift, also for a negative one, where the
    // formula below could give a later pixel.
    if (d == 0)
        return 0;
    // The clamp keeps a footprint that begins before the source at 0. The 1e-10 keeps a product
    // that lands just under a whole number from losing a pixel. With 3 : 1, shift 0.5 and d = 2:
    // 1.5 * 3 = 4.5, so the offset is 4.
    return floorL(std::max((double(d) - shift) * double(a.srcLenReduced) / double(a.dstLenReduced), 0.0) + 1e-10);
}

// Number of source pixels for n outputs from d on, counted from o, which must be the offset
// srcOffsetAxis gave for the same d. The same three ways are used as there, so that start and end
// fit together.
int64_t srcLengthAxis(const ResizeSpec* s, const ResizeAxis& a, double shift, int64_t fullSrc, int64_t d, int64_t n,
                      int64_t o)
{
    const int64_t L = a.dstLen;
    // A tile that touches the end of the destination takes the source up to its last pixel; other
    // tiles end at the index entry of their last output.
    if (s->interpolation != 8)
        return d + n == L ? a.srcLen - o : a.index[d + n - 1] - o + 1;
    if (s->shiftX == 0.0 && s->shiftY == 0.0) {
        // K is one past the last output. When it closes a period (r = 0) the last pixel is the
        // period's last, otherwise it is the last entry of output r - 1. For 10 to 4, d = 1 and n
        // = 2: K = 3, q = 1, r = 1, last = 2 and o = 2, so 5 + 2 - 2 + 1 = 6 pixels, source 2 to
        // 7.
        const int64_t dR = a.dstLenReduced, K = d + n, q = (K - 1) / dR, r = K % dR;
        const int64_t last = r != 0 ? a.index[r * a.span - 1] : int64_t(a.srcLenReduced) - 1;
        return q * int64_t(a.srcLenReduced) + last - o + 1;
    }
    // The end is cut to the source length and rounded up, with the tolerance now subtracted so
    // that rounding noise does not add a pixel. With 3 : 1, shift 0.5, d = 2 and n = 2 in a long
    // enough source: 3.5 * 3 = 10.5 rounds to 11, less the offset 4 gives 7.
    const double e = std::min((double(d) - shift + double(n)) * double(a.srcLenReduced) / double(a.dstLenReduced),
                              double(fullSrc));
    return int64_t(std::ceil(e - 1e-10)) - o;
}

// The offset must name an existing destination pixel. The axis functions index their tables with
// it and do no range check of their own.
StatusCode offsetChecks(const ResizeSpec* s, int64_t x, int64_t y)
{
    if (x < 0 || y < 0)
        return StatusOutOfRange;
    if (x >= s->axisX.dstLen || y >= s->axisY.dstLen)
        return StatusOutOfRange;
    return StatusOk;
}

StatusCode srcOffset(const ResizeSpec* pSpec, RoiPointL off, RoiPointL* out, Form f)
{
    const ResizeSpec* s = ownResizeSpec(pSpec);
    if (!specOk(s, f))
        return StatusBadContext;
    const StatusCode st = offsetChecks(s, off.x, off.y);
    if (st != StatusOk)
        return st;
    ownResizeGetSrcOffset(s, &off, out);
    return StatusOk;
}

// Cuts the tile to the destination in place, then derives the source rectangle from the cut size.
// dOff must already have passed offsetChecks, which leaves at least one pixel on each axis.
StatusCode ownResizeGetSrcRoi(const ResizeSpec* s, RoiPointL* dOff, RoiSizeL* dSize, RoiPointL* sOff, RoiSizeL* sSize)
{
    // Taken before the next lines overwrite dSize, and measured against the whole destination. In
    // a destination 100 wide, width 50 at offset 60 is cut to 40 with StatusOk; width 120 gives
    // the warning.
    const bool reduced = dSize->width > s->axisX.dstLen || dSize->height > s->axisY.dstLen;
    dSize->width = std::min<int64_t>(dSize->width, s->axisX.dstLen - dOff->x);
    dSize->height = std::min<int64_t>(dSize->height, s->axisY.dstLen - dOff->y);
    // The offsets have to be known before the lengths, which are counted from them.
    ownResizeGetSrcOffset(s, dOff, sOff);
    sSize->width = srcLengthAxis(s, s->axisX, s->shiftX, s->srcSizeL.width, dOff->x, dSize->width, sOff->x);
    sSize->height = srcLengthAxis(s, s->axisY, s->shiftY, s->srcSizeL.height, dOff->y, dSize->height, sOff->y);
    return reduced ? StatusWarnSizeReduced : StatusOk;
}

// Unlike the buffer query, an empty tile is an error here. Offset and size are copies, so the
// cutting in ownResizeGetSrcRoi is not visible to the caller.
StatusCode srcRoi(const ResizeSpec* pSpec, RoiPointL off, RoiSizeL size, RoiPointL* outOff, RoiSizeL* outSize, Form f)
{
    if (size.width < 1 || size.height < 1)
        return StatusBadSize;
    const ResizeSpec* s = ownResizeSpec(pSpec);
    if (!specOk(s, f))
        return StatusBadContext;
    const StatusCode st = offsetChecks(s, off.x, off.y);
    if (st != StatusOk)
        return st;
    return ownResizeGetSrcRoi(s, &off, &size, outOff, outSize);
}

StatusCode srcOffset32(const ResizeSpec* pSpec, RoiPoint dstOffset, RoiPoint* pSrcOffset, Form f)
{
    if (ownAnyNull(pSpec, pSrcOffset))
        return StatusNullPointer;
    RoiPointL o{};
    const StatusCode st = srcOffset(pSpec, RoiPointL{dstOffset.x, dstOffset.y}, &o, f);
    if (st == StatusOk)
        *pSrcOffset = RoiPoint{int32_t(o.x), int32_t(o.y)};
    return st;
}

StatusCode srcRoi32(const ResizeSpec* pSpec, RoiPoint off, RoiSize size, RoiPoint* pOff, RoiSize* pSize, Form f)
{
    if (ownAnyNull(pSpec, pOff, pSize))
        return StatusNullPointer;
    RoiPointL o{};
    RoiSizeL z{};
    const StatusCode st = srcRoi(pSpec, RoiPointL{off.x, off.y}, RoiSizeL{size.width, size.height}, &o, &z, f);
    // The size-reduced warning still comes with a usable rectangle, so it is written for each
    // non-negative status. srcOffset32 has no such warning and writes on StatusOk.
    if (st >= 0) {
        *pOff = RoiPoint{int32_t(o.x), int32_t(o.y)};
        *pSize = RoiSize{int32_t(z.width), int32_t(z.height)};
    }
    return st;
}
} // namespace

// Used by both the offset and the region query, so the two agree on where a tile's source begins.
void ownResizeGetSrcOffset(const ResizeSpec* s, const RoiPointL* d, RoiPointL* o)
{
    o->x = srcOffsetAxis(s, s->axisX, s->shiftX, d->x);
    o->y = srcOffsetAxis(s, s->axisY, s->shiftY, d->y);
}

// ---- shifted super-sampling Init -----------------------------------------------

namespace {
// Builds a super-sampling object whose destination grid is displaced by a fraction of a pixel. The
// header is filled first, then the spans are derived from the shifts, then the tables are placed
// and filled; each step uses the results of the one before.
StatusCode superShiftInit(RoiSize srcSize, RoiSize dstSize, double shiftX, double shiftY, int32_t borderType,
                          int32_t wholePixels, int32_t numChannels, ResizeSpec* pSpec, int32_t dataType)
{
    if (pSpec == nullptr)
        return StatusNullPointer;
    const Roi64 src = ownRoi(srcSize), dst = ownRoi(dstSize);
    if (anyZero(src, dst))
        return StatusWarnNoOperation;
    // Both axes may shrink or keep their length, but not grow, in line with the size query.
    if (anyBelowOne(src, dst) || dst.width > src.width || dst.height > src.height)
        return StatusBadSize;
    if (borderType != BorderTransparent)
        return StatusBadBorderType;
    if (numChannels != 1 && numChannels != 3 && numChannels != 4)
        return StatusBadChannelCount;
    ResizeSpec* s = ownResizeSpec(pSpec);
    ownResizeClear(s, kResizeId);
    s->workType = DataType32f;
    s->interpolation = 8;
    s->mode = 2;
    s->srcSizeL = sizeL(src);
    s->dstSizeL = sizeL(dst);
    s->dataType = dataType;
    s->shiftWholePixels = wholePixels;
    // Tiny shifts become exactly 0, because srcOffsetAxis and srcLengthAxis compare with 0.0 to
    // decide whether the index tables can be used.
    s->shiftX = std::fabs(shiftX) < 1e-10 ? 0.0 : shiftX;
    s->shiftY = std::fabs(shiftY) < 1e-10 ? 0.0 : shiftY;
    ownResizeAxisInit(&s->axisY, src.height, dst.height);
    ownResizeAxisInit(&s->axisX, src.width, dst.width);
    // The covered part of the first source pixel: the destination grid
    // starts s = shift * srcLen / dstLen source pixels before the source's,
    // so the first footprint covers s - floor(s) of its first pixel.
    const auto frac = [](double shift, int64_t sl, int64_t dl) {
        // Example: a shift of 0.5 with 30 to 10 is 1.5 source pixels, leaving 0.5. Since floor
        // rounds down, a shift of -0.5 also yields -1.5 + 2 = 0.5, so the result stays
        // non-negative for either sign.
        const double v = shift * double(sl) / double(dl);
        return v - std::floor(v);
    };
    const double fy = frac(s->shiftY, src.height, dst.height), fx = frac(s->shiftX, src.width, dst.width);
    const auto span = [](const ResizeAxis& a, double f) {
        // Most source pixels one output can touch. At 5 : 2 that is 2 + 1 = 3, and 4 with a
        // fractional shift. The count must not exceed what superEntries reserved for an output, so
        // the two have to change together.
        const uint32_t q = a.srcLenReduced / a.dstLenReduced, r = a.srcLenReduced % a.dstLenReduced;
        return int32_t(q + (r == 0 ? 0 : r == 1 ? 1 : 2) + (std::fabs(f) > 0.0 ? 1 : 0));
    };
    s->axisY.span = span(s->axisY, fy);
    s->axisX.span = span(s->axisX, fx);
    // One period of outputs is enough, as the pattern repeats after dstLenReduced of them. Both
    // the index and the weight table of an axis have this many entries.
    const int64_t ny = int64_t(s->axisY.dstLenReduced) * s->axisY.span;
    const int64_t nx = int64_t(s->axisX.dstLenReduced) * s->axisX.span;
    // Order in memory: row index, column index, then row and column weights, each weight table
    // starting on a 32-byte boundary. The pointers must be set before the lambda below fills the
    // tables.
    s->axisY.index = reinterpret_cast<int32_t*>(ownResizeTables(s));
    s->axisX.index = s->axisY.index + ny;
    s->axisY.frac32f = reinterpret_cast<float*>(ownAlignUp(s->axisX.index + nx, 32));
    s->axisX.frac32f = reinterpret_cast<float*>(ownAlignUp(s->axisY.frac32f + ny, 32));
    const auto axis = [](ResizeAxis& a, double f) {
        // Equal lengths without a fraction reduce to 1 : 1 with a span of 1, so the whole table is
        // a single entry: source pixel 0 of the period with weight 1.
        if (a.srcLen == a.dstLen && f == 0.0) {
            a.index[0] = 0;
            a.frac32f[0] = 1.0f;
            return;
        }
        ownResizeSuperShiftWeights(a.srcLenReduced, a.dstLenReduced, uint32_t(a.span), f, a.index, a.frac32f,
                                   uint32_t(a.srcLen));
    };
    axis(s->axisY, fy);
    axis(s->axisX, fx);
    s->border = BorderSize{0, 0, 0, 0};
    return StatusOk;
}

// ---- the mode switch -------------------------------------------------------------

StatusCode setMode(int32_t mode, ResizeSpec* pSpec)
{
    if (pSpec == nullptr)
        return StatusNullPointer;
    if (mode != 1 && mode != 2)
        return StatusBadMode;
    ResizeSpec* s = ownResizeSpec(pSpec);
    // Nearest and shifted super-sampling objects are created in mode 2, so asking for mode 2
    // succeeds without work, while mode 1 is refused further down.
    if (s->mode == mode)
        return StatusOk;
    // The rebuild clears the header, so take what it needs first.
    const RoiSizeL src = s->srcSizeL, dst = s->dstSizeL;
    const int32_t id = s->id, interp = s->interpolation, lobes = s->lanczosLobes;
    const float b = s->cubicB, c = s->cubicC;
    // The cubic and Lanczos rebuilds work in the buffer whose address the header holds, so that
    // memory must still exist when the mode is switched.
    float* init = static_cast<float*>(s->initBuffer);
    if (mode == 1) {
        if (s->dataType != DataType8u)
            return StatusBadMode;
        switch (interp) {
        case 16:
            return ownResizeLanczosInit_8u(&src, &dst, DataType8u, id, lobes, pSpec, init);
        case 6:
            return ownResizeCubicInit_8u(&src, &dst, DataType8u, id, b, c, pSpec, init);
        case 2:
            return ownResizeLinearInit_8u(&src, &dst, DataType8u, id, pSpec);
        default:
            return StatusBadMode;
        }
    }
    // Rebuilding with DataType8u keeps the recorded type, and so a later call can switch back to
    // mode 1.
    switch (interp) {
    case 16:
        return ownResizeLanczosInit(&src, &dst, DataType8u, id, lobes, pSpec, init);
    case 6:
        return ownResizeCubicInit(&src, &dst, DataType8u, id, b, c, pSpec, init);
    case 2:
        return ownResizeLinearInit(&src, &dst, DataType8u, id, pSpec);
    default:
        return StatusBadMode;
    }
}

// Shared by the four 32-bit nearest Inits. One data type serves them all because
// ownResizeNearestInit ignores it.
StatusCode nearestInit(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec)
{
    const Roi64 src = ownRoi(srcSize), dst = ownRoi(dstSize);
    StatusCode st = nearestInitChecks(src, dst, pSpec);
    if (st == StatusOk)
        st = width32(src);
    if (st != StatusOk)
        return st;
    const RoiSizeL a = sizeL(src), b = sizeL(dst);
    return ownResizeNearestInit(&a, &b, DataType8u, kResizeId, pSpec);
}

StatusCode linearInit(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec, int32_t dataType)
{
    const Roi64 src = ownRoi(srcSize), dst = ownRoi(dstSize);
    StatusCode st = linearInitChecks(src, dst, pSpec);
    if (st == StatusOk)
        st = width32(src);
    if (st != StatusOk)
        return st;
    const RoiSizeL a = sizeL(src), b = sizeL(dst);
    // 8-bit objects start out in fixed-point mode; zyliResizeSetMode moves them to floating point.
    if (dataType == DataType8u)
        return ownResizeLinearInit_8u(&a, &b, dataType, kResizeId, pSpec);
    return ownResizeLinearInit(&a, &b, dataType, kResizeId, pSpec);
}
} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliResizeGetSize_8u(RoiSize srcSize, RoiSize dstSize, int32_t interpolation, int32_t antialiasing, int32_t* pSpecSize, int32_t* pInitBufSize)
{
    return getSize32(srcSize, dstSize, DataType8u, interpolation, antialiasing, pSpecSize, pInitBufSize);
}
// The 16-bit and float queries pass DataType8u on purpose of the formulas alone: ownResizeGetSize
// separates doubles from the rest and treats the other types alike.
ZYLIMAGE_API StatusCode zyliResizeGetSize_16u(RoiSize srcSize, RoiSize dstSize, int32_t interpolation, int32_t antialiasing, int32_t* pSpecSize, int32_t* pInitBufSize)
{
    return getSize32(srcSize, dstSize, DataType8u, interpolation, antialiasing, pSpecSize, pInitBufSize);
}
ZYLIMAGE_API StatusCode zyliResizeGetSize_16s(RoiSize srcSize, RoiSize dstSize, int32_t interpolation, int32_t antialiasing, int32_t* pSpecSize, int32_t* pInitBufSize)
{
    return getSize32(srcSize, dstSize, DataType8u, interpolation, antialiasing, pSpecSize, pInitBufSize);
}
ZYLIMAGE_API StatusCode zyliResizeGetSize_32f(RoiSize srcSize, RoiSize dstSize, int32_t interpolation, int32_t antialiasing, int32_t* pSpecSize, int32_t* pInitBufSize)
{
    return getSize32(srcSize, dstSize, DataType8u, interpolation, antialiasing, pSpecSize, pInitBufSize);
}
ZYLIMAGE_API StatusCode zyliResizeGetSize_64f(RoiSize srcSize, RoiSize dstSize, int32_t interpolation, int32_t antialiasing, int32_t* pSpecSize, int32_t* pInitBufSize)
{
    return getSize32(srcSize, dstSize, DataType64f, interpolation, antialiasing, pSpecSize, pInitBufSize);
}
ZYLIMAGE_API StatusCode zyliResizeGetSize_L(RoiSizeL srcSize, RoiSizeL dstSize, int32_t dataType, int32_t interpolation, int32_t antialiasing, int64_t* pSpecSize, int64_t* pInitBufSize)
{
    if (ownAnyNull(pSpecSize, pInitBufSize))
        return StatusNullPointer;
    const Roi64 src = ownRoi(srcSize), dst = ownRoi(dstSize);
    if (anyZero(src, dst))
        return StatusWarnNoOperation;
    if (anyBelowOne(src, dst))
        return StatusBadSize;
    if (!validInterpolation(interpolation))
        return StatusBadInterpolation;
    if (!validType(dataType, true))
        return StatusBadDataType;
    // Doubles have linear tables only in this family. The test here reports a bad data type, where
    // ownResizeGetSize by itself would answer with StatusBadMode.
    if (dataType == DataType64f && interpolation != 2)
        return StatusBadDataType;
    if (dataType == DataType64f && antialiasing == 1)
        return StatusBadMode;
    if (!fitsL(src, dst))
        return StatusSizeOverflow;
    int64_t spec = 0, init = 0;
    const StatusCode st = ownResizeGetSize(src, dst, dataType, interpolation, antialiasing, &spec, &init);
    if (st < 0)
        return st;
    *pSpecSize = spec;
    *pInitBufSize = init;
    return st;
}

ZYLIMAGE_API StatusCode zyliResizeGetBorderSize_8u(const ResizeSpec* pSpec, BorderSize* pBorderSize)
{
    return borderSize(pSpec, pBorderSize, Form::Small);
}
ZYLIMAGE_API StatusCode zyliResizeGetBorderSize_16u(const ResizeSpec* pSpec, BorderSize* pBorderSize)
{
    return borderSize(pSpec, pBorderSize, Form::Small);
}
ZYLIMAGE_API StatusCode zyliResizeGetBorderSize_16s(const ResizeSpec* pSpec, BorderSize* pBorderSize)
{
    return borderSize(pSpec, pBorderSize, Form::Small);
}
ZYLIMAGE_API StatusCode zyliResizeGetBorderSize_32f(const ResizeSpec* pSpec, BorderSize* pBorderSize)
{
    return borderSize(pSpec, pBorderSize, Form::Small);
}
ZYLIMAGE_API StatusCode zyliResizeGetBorderSize_64f(const ResizeSpec* pSpec, BorderSize* pBorderSize)
{
    return borderSize(pSpec, pBorderSize, Form::F64);
}
ZYLIMAGE_API StatusCode zyliResizeGetBorderSize_L(const ResizeSpec* pSpec, BorderSize* pBorderSize)
{
    return borderSize(pSpec, pBorderSize, Form::Large);
}

ZYLIMAGE_API StatusCode zyliResizeGetBufferSize_8u(const ResizeSpec* pSpec, RoiSize dstSize, int32_t numChannels, int32_t* pBufSize)
{
    return bufferSize32(pSpec, dstSize, numChannels, pBufSize, Form::Small);
}
ZYLIMAGE_API StatusCode zyliResizeGetBufferSize_16u(const ResizeSpec* pSpec, RoiSize dstSize, int32_t numChannels, int32_t* pBufSize)
{
    return bufferSize32(pSpec, dstSize, numChannels, pBufSize, Form::Small);
}
ZYLIMAGE_API StatusCode zyliResizeGetBufferSize_16s(const ResizeSpec* pSpec, RoiSize dstSize, int32_t numChannels, int32_t* pBufSize)
{
    return bufferSize32(pSpec, dstSize, numChannels, pBufSize, Form::Small);
}
ZYLIMAGE_API StatusCode zyliResizeGetBufferSize_32f(const ResizeSpec* pSpec, RoiSize dstSize, int32_t numChannels, int32_t* pBufSize)
{
    return bufferSize32(pSpec, dstSize, numChannels, pBufSize, Form::Small);
}
ZYLIMAGE_API StatusCode zyliResizeGetBufferSize_64f(const ResizeSpec* pSpec, RoiSize dstSize, int32_t numChannels, int32_t* pBufSize)
{
    return bufferSize32(pSpec, dstSize, numChannels, pBufSize, Form::F64);
}
// Passes the caller's pointer straight on, so there is no 32-bit limit on the result. The
// size-reduced warning still comes with a size written.
ZYLIMAGE_API StatusCode zyliResizeGetBufferSize_L(const ResizeSpec* pSpec, RoiSizeL dstSize, int32_t numChannels, int64_t* pBufSize)
{
    if (ownAnyNull(pSpec, pBufSize))
        return StatusNullPointer;
    if (dstSize.width == 0 || dstSize.height == 0)
        return StatusWarnNoOperation;
    const ResizeSpec* s = ownResizeSpec(pSpec);
    if (!specOk(s, Form::Large))
        return StatusBadContext;
    if (numChannels != 1 && numChannels != 3 && numChannels != 4)
        return StatusBadChannelCount;
    if (dstSize.width < 1 || dstSize.height < 1)
        return StatusBadSize;
    return ownResizeGetBufferSize(s, &dstSize, numChannels, pBufSize);
}

ZYLIMAGE_API StatusCode zyliResizeGetSrcOffset_8u(const ResizeSpec* pSpec, RoiPoint dstOffset, RoiPoint* pSrcOffset)
{
    return srcOffset32(pSpec, dstOffset, pSrcOffset, Form::Small);
}
ZYLIMAGE_API StatusCode zyliResizeGetSrcOffset_16u(const ResizeSpec* pSpec, RoiPoint dstOffset, RoiPoint* pSrcOffset)
{
    return srcOffset32(pSpec, dstOffset, pSrcOffset, Form::Small);
}
ZYLIMAGE_API StatusCode zyliResizeGetSrcOffset_16s(const ResizeSpec* pSpec, RoiPoint dstOffset, RoiPoint* pSrcOffset)
{
    return srcOffset32(pSpec, dstOffset, pSrcOffset, Form::Small);
}
ZYLIMAGE_API StatusCode zyliResizeGetSrcOffset_32f(const ResizeSpec* pSpec, RoiPoint dstOffset, RoiPoint* pSrcOffset)
{
    return srcOffset32(pSpec, dstOffset, pSrcOffset, Form::Small);
}
ZYLIMAGE_API StatusCode zyliResizeGetSrcOffset_64f(const ResizeSpec* pSpec, RoiPoint dstOffset, RoiPoint* pSrcOffset)
{
    return srcOffset32(pSpec, dstOffset, pSrcOffset, Form::F64);
}
ZYLIMAGE_API StatusCode zyliResizeGetSrcOffset_L(const ResizeSpec* pSpec, RoiPointL dstOffset, RoiPointL* pSrcOffset)
{
    if (ownAnyNull(pSpec, pSrcOffset))
        return StatusNullPointer;
    return srcOffset(pSpec, dstOffset, pSrcOffset, Form::Large);
}

ZYLIMAGE_API StatusCode zyliResizeGetSrcRoi_8u(const ResizeSpec* pSpec, RoiPoint dstRoiOffset, RoiSize dstRoiSize, RoiPoint* pSrcRoiOffset, RoiSize* pSrcRoiSize)
{
    return srcRoi32(pSpec, dstRoiOffset, dstRoiSize, pSrcRoiOffset, pSrcRoiSize, Form::Small);
}
ZYLIMAGE_API StatusCode zyliResizeGetSrcRoi_16u(const ResizeSpec* pSpec, RoiPoint dstRoiOffset, RoiSize dstRoiSize, RoiPoint* pSrcRoiOffset, RoiSize* pSrcRoiSize)
{
    return srcRoi32(pSpec, dstRoiOffset, dstRoiSize, pSrcRoiOffset, pSrcRoiSize, Form::Small);
}
ZYLIMAGE_API StatusCode zyliResizeGetSrcRoi_16s(const ResizeSpec* pSpec, RoiPoint dstRoiOffset, RoiSize dstRoiSize, RoiPoint* pSrcRoiOffset, RoiSize* pSrcRoiSize)
{
    return srcRoi32(pSpec, dstRoiOffset, dstRoiSize, pSrcRoiOffset, pSrcRoiSize, Form::Small);
}
ZYLIMAGE_API StatusCode zyliResizeGetSrcRoi_32f(const ResizeSpec* pSpec, RoiPoint dstRoiOffset, RoiSize dstRoiSize, RoiPoint* pSrcRoiOffset, RoiSize* pSrcRoiSize)
{
    return srcRoi32(pSpec, dstRoiOffset, dstRoiSize, pSrcRoiOffset, pSrcRoiSize, Form::Small);
}
ZYLIMAGE_API StatusCode zyliResizeGetSrcRoi_64f(const ResizeSpec* pSpec, RoiPoint dstRoiOffset, RoiSize dstRoiSize, RoiPoint* pSrcRoiOffset, RoiSize* pSrcRoiSize)
{
    return srcRoi32(pSpec, dstRoiOffset, dstRoiSize, pSrcRoiOffset, pSrcRoiSize, Form::F64);
}
ZYLIMAGE_API StatusCode zyliResizeGetSrcRoi_L(const ResizeSpec* pSpec, RoiPointL dstRoiOffset, RoiSizeL dstRoiSize, RoiPointL* pSrcRoiOffset, RoiSizeL* pSrcRoiSize)
{
    if (ownAnyNull(pSpec, pSrcRoiOffset, pSrcRoiSize))
        return StatusNullPointer;
    return srcRoi(pSpec, dstRoiOffset, dstRoiSize, pSrcRoiOffset, pSrcRoiSize, Form::Large);
}

ZYLIMAGE_API StatusCode zyliResizeSetMode(int32_t mode, ResizeSpec* pSpec)
{
    return setMode(mode, pSpec);
}

ZYLIMAGE_API StatusCode zyliResizeNearestInit_8u(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec)
{
    return nearestInit(srcSize, dstSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliResizeNearestInit_16u(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec)
{
    return nearestInit(srcSize, dstSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliResizeNearestInit_16s(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec)
{
    return nearestInit(srcSize, dstSize, pSpec);
}
ZYLIMAGE_API StatusCode zyliResizeNearestInit_32f(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec)
{
    return nearestInit(srcSize, dstSize, pSpec);
}
// The 64-bit form does check the data type, though the object does not record it. The length limit
// for all four sides takes the place of the width test in nearestInit.
ZYLIMAGE_API StatusCode zyliResizeNearestInit_L(RoiSizeL srcSize, RoiSizeL dstSize, int32_t dataType, ResizeSpec* pSpec)
{
    const Roi64 src = ownRoi(srcSize), dst = ownRoi(dstSize);
    StatusCode st = nearestInitChecks(src, dst, pSpec);
    if (st != StatusOk)
        return st;
    if (!validType(dataType, false))
        return StatusBadDataType;
    if (!fitsL(src, dst))
        return StatusSizeOverflow;
    return ownResizeNearestInit(&srcSize, &dstSize, dataType, kResizeIdL, pSpec);
}

ZYLIMAGE_API StatusCode zyliResizeLinearInit_8u(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec)
{
    return linearInit(srcSize, dstSize, pSpec, DataType8u);
}
ZYLIMAGE_API StatusCode zyliResizeLinearInit_16u(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec)
{
    return linearInit(srcSize, dstSize, pSpec, DataType16u);
}
// Any type other than 8u and 64f selects float tables in linearInit, so 16u serves here and in the
// _32f form. An object recorded this way is refused by setMode for mode 1.
ZYLIMAGE_API StatusCode zyliResizeLinearInit_16s(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec)
{
    return linearInit(srcSize, dstSize, pSpec, DataType16u);
}
ZYLIMAGE_API StatusCode zyliResizeLinearInit_32f(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec)
{
    return linearInit(srcSize, dstSize, pSpec, DataType16u);
}
ZYLIMAGE_API StatusCode zyliResizeLinearInit_64f(RoiSize srcSize, RoiSize dstSize, ResizeSpec* pSpec)
{
    return linearInit(srcSize, dstSize, pSpec, DataType64f);
}
ZYLIMAGE_API StatusCode zyliResizeLinearInit_8u_L(RoiSizeL srcSize, RoiSizeL dstSize, int32_t hint, ResizeSpec* pSpec)
{
    const Roi64 src = ownRoi(srcSize), dst = ownRoi(dstSize);
    const StatusCode st = linearInitChecks(src, dst, pSpec);
    if (st != StatusOk)
        return st;
    if (!fitsL(src, dst))
        return StatusSizeOverflow;
    // A hint of 2 picks the floating-point tables and other values the fixed-point ones. Either
    // object records 8u and can be switched later.
    if (hint == 2)
        return ownResizeLinearInit(&srcSize, &dstSize, DataType8u, kResizeIdL, pSpec);
    return ownResizeLinearInit_8u(&srcSize, &dstSize, DataType8u, kResizeIdL, pSpec);
}
ZYLIMAGE_API StatusCode zyliResizeLinearInit_L(RoiSizeL srcSize, RoiSizeL dstSize, int32_t dataType, ResizeSpec* pSpec)
{
    const Roi64 src = ownRoi(srcSize), dst = ownRoi(dstSize);
    const StatusCode st = linearInitChecks(src, dst, pSpec);
    if (st != StatusOk)
        return st;
    if (!validType(dataType, true))
        return StatusBadDataType;
    if (!fitsL(src, dst))
        return StatusSizeOverflow;
    // The 8-bit type goes to the fixed-point tables as in linearInit; doubles and the other types
    // share ownResizeLinearInit, which chooses the width of the fractions.
    if (dataType == DataType8u)
        return ownResizeLinearInit_8u(&srcSize, &dstSize, dataType, kResizeIdL, pSpec);
    return ownResizeLinearInit(&srcSize, &dstSize, dataType, kResizeIdL, pSpec);
}

// The border value is not used: superShiftInit accepts the transparent border alone, which needs
// no colour. The same holds for the three forms below, which differ in the data type they record.
ZYLIMAGE_API StatusCode zyliResizeSuperShiftInit_8u(RoiSize srcSize, RoiSize dstSize, double shiftX, double shiftY, int32_t borderType, const uint8_t* pBorderValue, int32_t wholePixels, int32_t numChannels, ResizeSpec* pSpec)
{
    (void)pBorderValue;
    return superShiftInit(srcSize, dstSize, shiftX, shiftY, borderType, wholePixels, numChannels, pSpec, DataType8u);
}
ZYLIMAGE_API StatusCode zyliResizeSuperShiftInit_16u(RoiSize srcSize, RoiSize dstSize, double shiftX, double shiftY, int32_t borderType, const uint16_t* pBorderValue, int32_t wholePixels, int32_t numChannels, ResizeSpec* pSpec)
{
    (void)pBorderValue;
    return superShiftInit(srcSize, dstSize, shiftX, shiftY, borderType, wholePixels, numChannels, pSpec, DataType16u);
}
ZYLIMAGE_API StatusCode zyliResizeSuperShiftInit_16s(RoiSize srcSize, RoiSize dstSize, double shiftX, double shiftY, int32_t borderType, const int16_t* pBorderValue, int32_t wholePixels, int32_t numChannels, ResizeSpec* pSpec)
{
    (void)pBorderValue;
    return superShiftInit(srcSize, dstSize, shiftX, shiftY, borderType, wholePixels, numChannels, pSpec, DataType16s);
}
ZYLIMAGE_API StatusCode zyliResizeSuperShiftInit_32f(RoiSize srcSize, RoiSize dstSize, double shiftX, double shiftY, int32_t borderType, const float* pBorderValue, int32_t wholePixels, int32_t numChannels, ResizeSpec* pSpec)
{
    (void)pBorderValue;
    return superShiftInit(srcSize, dstSize, shiftX, shiftY, borderType, wholePixels, numChannels, pSpec, DataType32f);
}

} // extern "C"
