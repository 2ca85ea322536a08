// Bilateral filter with border: sizes of the record and the work buffer, the
// record's weight tables, and the checks of the filter calls.
#include "image/bilateral/border.h"

#include <cmath>
#include <cstring>

namespace ownbil {

// Sizes, builds and checks the record that the disk-window bilateral filter reads, and passes
// filter calls on to the engines. A caller asks for the two sizes, has the record written, then
// filters; getSizes, init and filter are the shared bodies behind the exported calls. The record
// is an offset byte, padding, a header, the range part and then the spatial weights. ownSpecBytes,
// fillTables and checkCall each rely on that layout, so a change to one must be carried to the
// others. The short and long forms differ in header and size type, not in the weights.
int64_t ownDiskHalfRow(int64_t r, int64_t dy)
{
    // Needs |dy| <= r, or rem turns negative and has no root. With r = 3 and dy = 2, rem is 5 and
    // the result 2.
    const int64_t rem = r * r - dy * dy;
    int64_t s = int64_t(std::sqrt(double(rem)));
    // The double root can be off by rounding for a large rem, so the two loops settle on the exact
    // integer floor.
    while (s * s > rem)
        --s;
    while ((s + 1) * (s + 1) <= rem)
        ++s;
    return s;
}

// Pixels in a disk of radius r, centre included: each row gives its two halves and the middle. For
// r = 3 the rows are 1 + 5 + 5 + 7 + 5 + 5 + 1 = 29.
int64_t ownDiskCount(int64_t r)
{
    int64_t n = 0;
    for (int64_t dy = -r; dy <= r; ++dy)
        n += 2 * ownDiskHalfRow(r, dy) + 1;
    return n;
}

// Bytes of a record, or -1 for a radius past kMaxRadius, tested first so that the disk is not
// counted row by row for it. The fixed part must cover the up to 8 bytes that init skips as well
// as the header. Short form, 8u, one channel, r = 3: 40 + 4 * (29 + 256) = 1180.
int64_t ownSpecBytes(bool longForm, int64_t r, int32_t type, int32_t channels)
{
    if (r > kMaxRadius)
        return -1;
    const int64_t u = type == DataType8u ? 256 * int64_t(channels) : 1;
    // Radii 1 and 2 store one weight for each distinct non-zero distance. Three-channel 32f
    // records are charged for the whole disk too, though fillTables writes fewer weights there.
    const int64_t t = r == 1 ? 1 : r == 2 ? 3 : ownDiskCount(r);
    return (longForm ? 48 : 40) + 4 * (t + u);
}

// Bytes of the work buffer, or -1 when they exceed 63 bits. Each part is rounded up to 32 bytes on
// its own.
int64_t ownBufferBytes(int64_t w, int64_t h, int64_t r, int32_t type, int32_t channels)
{
    // 128-bit throughout: region sides and radius of up to 63 bits.
    using U = unsigned __int128;
    const U P = U(channels) * (type == DataType8u ? 1 : 4);
    auto a32 = [](U x) { return (x + 31) & ~U(31); };
    const U uw = U(w), uh = U(h), ur = U(r);
    const U extra = type == DataType32f && r <= 2 ? U(64) * (uw / 8 + 1) : U(0);
    U n;
    // A region at least one window wide and high is charged for bands and a strip, a smaller one
    // for its whole padded copy. For 8u, one channel, r = 1: 10 x 8 gives 2 * 32 + 2 * 32 + 64 =
    // 192, and 2 x 2 gives 16 rounded up to 32.
    if (uw >= 2 * ur + 1 && uh >= 2 * ur + 1)
        n = 2 * a32(uw * ur * P) + 2 * a32(uh * ur * P) + a32((2 * ur + (w > h ? uw : uh)) * 3 * ur * P);
    else
        n = a32((uw + 2 * ur) * (uh + 2 * ur) * P);
    n += extra;
    return n > U(INT64_MAX) ? -1 : int64_t(n);
}

namespace {

// The checks that GetBufferSize and Init share, after their pointer check.
StatusCode checkParams(int64_t w, int64_t h, int32_t radius, int32_t filter, int32_t type, int32_t channels,
                       int32_t distance)
{
    // The order of the tests decides which status a call with several bad arguments gets: the
    // region size comes before the radius, and so on down.
    if (w < 1 || h < 1)
        return StatusBadSize;
    if (radius < 1)
        return StatusBadMaskSize;
    if (filter != kFilterGauss || distance != kDistanceL1)
        return StatusBadMode;
    if (type != DataType8u && type != DataType32f)
        return StatusBadDataType;
    if (channels != 1 && channels != 3)
        return StatusBadChannelCount;
    return StatusOk;
}

// Record size, or -1 when the interface cannot state it.
int64_t specBytes(bool longForm, int32_t radius, int32_t type, int32_t channels)
{
    const int64_t s = ownSpecBytes(longForm, radius, type, channels);
    return !longForm && s > 0x7FFFFFFF ? -1 : s;
}

// Writes nothing when a pointer is null or a parameter is refused. S is the caller's size type, so
// the limits must be tested before the casts to it.
template <class S>
StatusCode getSizes(bool longForm, int32_t filter, int64_t w, int64_t h, int32_t radius, int32_t type,
                    int32_t channels, int32_t distance, S* pSpecSize, S* pBufferSize)
{
    if (!pSpecSize || !pBufferSize)
        return StatusNullPointer;
    const StatusCode st = checkParams(w, h, radius, filter, type, channels, distance);
    if (st != StatusOk)
        return st;
    // A record beyond what the size can hold (radii of about 13,000 and
    // more) is refused rather than wrapped.
    const int64_t spec = specBytes(longForm, radius, type, channels);
    if (spec < 0) {
        *pSpecSize = 0;
        *pBufferSize = 0;
        return StatusSizeOverflow;
    }
    *pSpecSize = S(spec);
    const int64_t buf = ownBufferBytes(w, h, radius, type, channels);
    // The limit of 0x7FFFFFFF holds for both forms. Here the record size already stored stays
    // valid and only the buffer size is zeroed.
    if (buf < 0 || buf > 0x7FFFFFFF) {
        *pBufferSize = 0;
        return StatusSizeOverflow;
    }
    *pBufferSize = S(buf);
    return StatusOk;
}

// Spatial weight of a squared distance.
float spatialWeight(float q, int64_t d2)
{
    const float a = q * float(d2);
    // Exponents of -25 or less count as no weight. With q = -0.25, a squared distance of 4 gives
    // exp(-1), about 0.37, and one of 100 gives 0.
    return a > -25.0f ? std::exp(a) : 0.0f;
}

// Writes the range part at t and the spatial weights right behind it. t must have room for the
// floats that ownSpecBytes counted for the same arguments.
void fillTables(float* t, int64_t r, int32_t type, int32_t channels, float rangeVariance, float spatialVariance)
{
    float* s;
    if (type == DataType8u) {
        const int64_t n = 256 * int64_t(channels);
        const float inv = 1.0f / rangeVariance;
        int64_t v = 0;
        for (; v < n; ++v) {
            const float a = (float(v * v) * -0.5f) * inv;
            // A NaN argument (zero variance at v = 0) cuts the table too.
            if (!(a > -25.0f))
                break;
            const float e = std::exp(a);
            // Weights only fall as v grows, so the first one too small ends the table. With a
            // variance of 100, v = 67 gives about 1.8e-10 and stays, while v = 68 gives about
            // 9.1e-11 and stops the loop.
            if (e < 1e-10f)
                break;
            t[v] = e;
        }
        // The caller's memory may hold anything, so the tail has to be zeroed explicitly.
        for (; v < n; ++v)
            t[v] = 0.0f;
        s = t + n;
    } else {
        // Float differences cannot index a table, so only the exponent's factor is stored.
        t[0] = -0.5f / rangeVariance;
        s = t + 1;
    }
    const float q = -0.5f / spatialVariance;
    if (r == 1) {
        s[0] = spatialWeight(q, 1);
    } else if (r == 2) {
        // Farthest first: squared distances 4, 2 and 1, each shared by four of the 12 pixels
        // around the centre.
        s[0] = spatialWeight(q, 4);
        s[1] = spatialWeight(q, 2);
        s[2] = spatialWeight(q, 1);
    } else if (type == DataType32f && channels == 3) {
        // One quadrant stands for the disk: first the axis from far to near, then the rows off the
        // axis. For r = 3 the squared distances are 9, 4, 1, then 8, 5, then 5, 2; these 7 weights
        // cover the 28 pixels around the centre.
        int64_t k = 0;
        for (int64_t d = r; d >= 1; --d)
            s[k++] = spatialWeight(q, d * d);
        for (int64_t dy = r - 1; dy >= 1; --dy)
            for (int64_t dx = ownDiskHalfRow(r, dy); dx >= 1; --dx)
                s[k++] = spatialWeight(q, dx * dx + dy * dy);
    } else {
        // The whole disk, row by row from the top and left to right, with exactly 1 at the centre.
        // For r = 3 the centre is entry 14 of 0 to 28.
        int64_t k = 0;
        for (int64_t dy = -r; dy <= r; ++dy) {
            const int64_t hw = ownDiskHalfRow(r, dy);
            for (int64_t dx = -hw; dx <= hw; ++dx)
                s[k++] = dx == 0 && dy == 0 ? 1.0f : spatialWeight(q, dx * dx + dy * dy);
        }
    }
    // With a single spatial weight, the product is folded into the range table, so one lookup
    // gives the full weight of a neighbour. Entry 0 then holds the spatial weight instead of 1.
    if (type == DataType8u && r == 1) {
        const int64_t n = 256 * int64_t(channels);
        const float kk = s[0];
        int64_t v = 0;
        for (; v < n; ++v) {
            const float p = t[v] * kk;
            // Products fall along with the table, so the first one below the limit, or a zero from
            // the cut tail, ends the loop.
            if (!(p >= 1e-10f))
                break;
            t[v] = p;
        }
        for (; v < n; ++v)
            t[v] = 0.0f;
    }
}

// Writes the record only after every check has passed, so a refused call leaves pSpec untouched.
// The region size is checked but not stored.
StatusCode init(bool longForm, int32_t filter, int64_t w, int64_t h, int32_t radius, int32_t type, int32_t channels,
                int32_t distance, float rangeVariance, float spatialVariance, uint8_t* pSpec)
{
    if (!pSpec)
        return StatusNullPointer;
    const StatusCode st = checkParams(w, h, radius, filter, type, channels, distance);
    if (st != StatusOk)
        return st;
    // Weights need a positive, finite variance with a finite reciprocal:
    // otherwise the centre's exponent is 0 times infinity.
    const auto usable = [](float v) { return v > 0.0f && std::isfinite(v) && std::isfinite(1.0f / v); };
    if (!usable(rangeVariance) || !usable(spatialVariance))
        return StatusBadArgument;
    // No size query reports a record for such a radius.
    if (specBytes(longForm, radius, type, channels) < 0)
        return StatusSizeOverflow;
    // The offset runs from 1 to 8 and never 0, which leaves room for the offset byte before the
    // 8-byte aligned record. An address ending in 3 gives 5, an aligned one gives 8.
    const uint8_t off = uint8_t(8 - (reinterpret_cast<uintptr_t>(pSpec) & 7));
    pSpec[0] = off;
    uint8_t* rec = pSpec + off;
    float* tables;
    if (longForm) {
        const HeaderL hd{kBorderTag, filter, distance, type, channels, radius, rangeVariance, spatialVariance};
        std::memcpy(rec, &hd, sizeof hd);
        // The tables start right behind the header, whose size depends on the form, so a record
        // must be read by filter calls of the form that wrote it.
        tables = reinterpret_cast<float*>(rec + sizeof hd);
    } else {
        const Header32 hd{kBorderTag, filter, distance, type, channels, radius, rangeVariance, spatialVariance};
        std::memcpy(rec, &hd, sizeof hd);
        tables = reinterpret_cast<float*>(rec + sizeof hd);
    }
    fillTables(tables, radius, type, channels, rangeVariance, spatialVariance);
    return StatusOk;
}

// The checks of a filter call and the record they find; 0 when they pass.
StatusCode checkCall(const void* src, const void* dst, int64_t w, int64_t h, int border, const uint8_t* pSpec,
                     const void* buffer, bool longForm, int32_t type, int32_t channels, Call& c)
{
    if (!src || !dst || !pSpec || !buffer)
        return StatusNullPointer;
    if (w < 1 || h < 1)
        return StatusBadSize;
    // The low four bits hold the border kind and the next four the flags. 0x11 passes; 0x10 fails,
    // as kind 0 is allowed only with all four flags set. A negative value turns into a large
    // unsigned one and fails the 0xFF test.
    const unsigned kind = unsigned(border) & 0xF;
    if (unsigned(border) > 0xFF || (border != 0xF0 && kind != 1 && kind != 3 && kind != 6))
        return StatusBadBorderType;
    const uint8_t* rec = pSpec + pSpec[0];
    int64_t ch, r;
    int32_t head[4];
    // Both header forms begin with the same four integers, so these can be compared without regard
    // to the form.
    std::memcpy(head, rec, sizeof head);
    if (longForm) {
        HeaderL hd;
        std::memcpy(&hd, rec, sizeof hd);
        ch = hd.channels;
        r = hd.radius;
        c.tables = reinterpret_cast<const float*>(rec + sizeof hd);
    } else {
        Header32 hd;
        std::memcpy(&hd, rec, sizeof hd);
        ch = hd.channels;
        r = hd.radius;
        c.tables = reinterpret_cast<const float*>(rec + sizeof hd);
    }
    // Type and channels must match the entry point: a record made for 8u gives StatusBadContext in
    // a 32f call.
    if (head[0] != kBorderTag || head[1] != kFilterGauss || head[2] != kDistanceL1 || head[3] != type ||
        ch != channels)
        return StatusBadContext;
    c.w = w;
    c.h = h;
    c.border = border;
    c.r = r;
    c.longForm = longForm;
    return StatusOk;
}

using Engine = void (*)(const Call&);

// Shared body of the filter calls. The engine returns no status, so whatever can be refused has to
// be refused before it runs.
StatusCode filter(const void* src, int64_t srcStep, void* dst, int64_t dstStep, int64_t w, int64_t h, int border,
                  const void* value, const uint8_t* pSpec, uint8_t* buffer, bool longForm, int32_t type,
                  int32_t channels, Engine engine)
{
    Call c{};
    const StatusCode st = checkCall(src, dst, w, h, border, pSpec, buffer, longForm, type, channels, c);
    if (st != StatusOk)
        return st;
    c.src = static_cast<const uint8_t*>(src);
    c.srcStep = srcStep;
    c.dst = static_cast<uint8_t*>(dst);
    c.dstStep = dstStep;
    c.value = value;
    c.buffer = buffer;
    engine(c);
    return StatusOk;
}

} // namespace
} // namespace ownbil

using namespace ownbil;

extern "C" {

// Short form: sizes are 32-bit, so a record too large for them gives StatusSizeOverflow.
ZYLIMAGE_API StatusCode zyliFilterBilateralBorderGetBufferSize(int32_t filter, RoiSize roiSize, int32_t radius, DataTypeCode dataType, int32_t numChannels, int32_t distMethod, int32_t* pSpecSize, int32_t* pBufferSize)
{
    return getSizes(false, filter, roiSize.width, roiSize.height, radius, dataType, numChannels, distMethod, pSpecSize,
                    pBufferSize);
}

ZYLIMAGE_API StatusCode zyliFilterBilateralBorderGetBufferSize_L(int32_t filter, RoiSizeL roiSize, int32_t radius, DataTypeCode dataType, int32_t numChannels, int32_t distMethod, int64_t* pSpecSize, int64_t* pBufferSize)
{
    return getSizes(true, filter, roiSize.width, roiSize.height, radius, dataType, numChannels, distMethod, pSpecSize,
                    pBufferSize);
}

// Takes the same filter, radius, type, channels and distance as the size query, or the record may
// not fit the memory given.
ZYLIMAGE_API StatusCode zyliFilterBilateralBorderInit(int32_t filter, RoiSize roiSize, int32_t radius, DataTypeCode dataType, int32_t numChannels, int32_t distMethod, float rangeVariance, float spatialVariance, uint8_t* pSpec)
{
    return init(false, filter, roiSize.width, roiSize.height, radius, dataType, numChannels, distMethod, rangeVariance,
                spatialVariance, pSpec);
}

ZYLIMAGE_API StatusCode zyliFilterBilateralBorderInit_L(int32_t filter, RoiSizeL roiSize, int32_t radius, DataTypeCode dataType, int32_t numChannels, int32_t distMethod, float rangeVariance, float spatialVariance, uint8_t* pSpec)
{
    return init(true, filter, roiSize.width, roiSize.height, radius, dataType, numChannels, distMethod, rangeVariance,
                spatialVariance, pSpec);
}

// The type, channel count and engine passed here must agree, since checkCall compares the record
// with the first two only.
ZYLIMAGE_API StatusCode zyliFilterBilateralBorder_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer)
{
    return filter(pSrc, srcStep, pDst, dstStep, roiSize.width, roiSize.height, borderType, pBorderValue, pSpec, pBuffer,
                  false, DataType8u, 1, ownFilterBilateralBorderEngine_8u_C1);
}

ZYLIMAGE_API StatusCode zyliFilterBilateralBorder_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const uint8_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer)
{
    return filter(pSrc, srcStep, pDst, dstStep, roiSize.width, roiSize.height, borderType, pBorderValue, pSpec, pBuffer,
                  false, DataType8u, 3, ownFilterBilateralBorderEngine_8u_C3);
}

ZYLIMAGE_API StatusCode zyliFilterBilateralBorder_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer)
{
    return filter(pSrc, srcStep, pDst, dstStep, roiSize.width, roiSize.height, borderType, pBorderValue, pSpec, pBuffer,
                  false, DataType32f, 1, ownFilterBilateralBorderEngine_32f_C1);
}

ZYLIMAGE_API StatusCode zyliFilterBilateralBorder_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, BorderKind borderType, const float* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer)
{
    return filter(pSrc, srcStep, pDst, dstStep, roiSize.width, roiSize.height, borderType, pBorderValue, pSpec, pBuffer,
                  false, DataType32f, 3, ownFilterBilateralBorderEngine_32f_C3);
}

// The long form runs the same engine as the short one; the flag makes checkCall read the long
// header and is passed on in the call.
ZYLIMAGE_API StatusCode zyliFilterBilateralBorder_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer)
{
    return filter(pSrc, srcStep, pDst, dstStep, roiSize.width, roiSize.height, borderType, pBorderValue, pSpec, pBuffer,
                  true, DataType8u, 1, ownFilterBilateralBorderEngine_8u_C1);
}

ZYLIMAGE_API StatusCode zyliFilterBilateralBorder_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, RoiSizeL roiSize, BorderKind borderType, const uint8_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer)
{
    return filter(pSrc, srcStep, pDst, dstStep, roiSize.width, roiSize.height, borderType, pBorderValue, pSpec, pBuffer,
                  true, DataType8u, 3, ownFilterBilateralBorderEngine_8u_C3);
}

} // extern "C"
