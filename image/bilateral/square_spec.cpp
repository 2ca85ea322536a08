// Sizes and initialisation of the square-window bilateral filter. Both
// 32-bit forms widen their arguments and run the 64-bit body; every size is
// formed in 128 bits, so no argument can wrap it.
#include "image/bilateral/square.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Answers how many bytes the filter's spec and work buffer need, and fills the spec with
// precomputed weight tables. The size queries check their arguments and go through ownSizes; the
// set-up calls go through ownInit, which lays header, spatial table and range table out in one
// caller-supplied block. Both paths use ownSpatialBytes and ownRangeBytes, so a change to the
// layout has to reach the query and the set-up together. Sizes of kLimit or more are refused,
// which lets the 32-bit query narrow its results to int32_t.
constexpr int64_t kLimit = int64_t(1) << 31;

int64_t ownElemBytes(DataTypeCode t)
{
    return t == 1 ? 1 : t == 13 ? 4 : 8;
}

// Room for the range table, which only type 1 has. 786432 bytes hold 196608 floats against the
// 195076 entries of three channels at distance 4 (65025 * 3 + 1); 3072 bytes hold 768 against at
// most 766 (255 * 3 + 1).
int64_t ownRangeBytes(DataTypeCode t, int32_t channels, int32_t distance)
{
    if (t != 1)
        return 0;
    return channels == 3 && distance == 4 ? 786432 : 3072;
}

unsigned __int128 ownSpatialBytes(int64_t side, DataTypeCode t)
{
    const unsigned __int128 b = (unsigned __int128)side * side * (t == 19 ? 8 : 4);
    // Rounding to 64 keeps the range table behind it at a multiple of 64 from the tables' start:
    // side 5 in floats takes 100 bytes, rounded to 128.
    return (b + 63) / 64 * 64;
}

// A window smaller than the region both ways needs 3 * r lines of the longer side plus 2 * r;
// otherwise the whole padded region is counted. For 640 x 480, side 5, type 1, one channel: r = 2,
// n = 6 * 644 = 3864, rounded to 3872, plus 32 is 3904, and 3967 with the last 63.
unsigned __int128 ownWorkBytes(RoiSizeL roi, int64_t side, DataTypeCode t, int32_t channels)
{
    using U = unsigned __int128;
    const int64_t r = (side - 1) / 2;
    U n;
    if (side < roi.width && side < roi.height)
        n = U(3 * r) * (U(std::max(roi.width, roi.height)) + U(2 * r));
    else
        n = (U(roi.width) + U(side - 1)) * (U(roi.height) + U(side - 1));
    U b = n * U(ownElemBytes(t)) * U(channels);
    b = (b + 31) / 32 * 32 + 32;
    return (b + 63) / 64 * 64 + 63;
}

// The last three checks, the same in the size query and the set-up.
StatusCode ownCheckTypes(DataTypeCode t, int32_t channels, int32_t distance)
{
    if (t != 1 && t != 13 && t != 19)
        return StatusBadDataType;
    if (channels != 1 && channels != 3)
        return StatusBadChannelCount;
    if ((channels == 1 && distance != 2) || (channels == 3 && distance != 2 && distance != 4))
        return StatusBadMode;
    return StatusOk;
}

StatusCode ownCheckKinds(int32_t filter, int64_t side, RoiSizeL roi, DataTypeCode t, int32_t channels,
                         int32_t distance)
{
    if (filter != 100)
        return StatusBadMode;
    if (side < 1 || side % 2 == 0)
        return StatusBadMaskSize;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    return ownCheckTypes(t, channels, distance);
}

// The work size is tested first. If it is too large, *pBufferSize becomes 0 and *pSpecSize is left
// alone; if only the spec is too large, *pBufferSize already holds its result and *pSpecSize
// becomes 0.
StatusCode ownSizes(RoiSizeL roi, int64_t side, DataTypeCode t, int32_t channels, int32_t distance,
                    int64_t* pSpecSize, int64_t* pBufferSize)
{
    const unsigned __int128 work = ownWorkBytes(roi, side, t, channels);
    if (work >= static_cast<unsigned __int128>(kLimit)) {
        *pBufferSize = 0;
        return StatusSizeOverflow;
    }
    *pBufferSize = int64_t(work);
    const unsigned __int128 spec = 128 + 63 + ownSpatialBytes(side, t) + ownRangeBytes(t, channels, distance);
    if (spec >= static_cast<unsigned __int128>(kLimit)) {
        *pSpecSize = 0;
        return StatusSizeOverflow;
    }
    *pSpecSize = int64_t(spec);
    return StatusOk;
}

// Checks run in another order than in ownCheckKinds: an empty region with a bad filter gives
// StatusBadSize here and StatusBadMode from the query. roi is only checked; nothing stored depends
// on it.
StatusCode ownInit(int32_t filter, RoiSizeL roi, int64_t side, DataTypeCode t, int32_t channels, int32_t distance,
                   double rangeVariance, double spatialVariance, uint8_t* pBlock)
{
    if (!pBlock)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (side < 1 || side % 2 == 0)
        return StatusBadMaskSize;
    if (filter != 100)
        return StatusBadMode;
    if (const StatusCode st = ownCheckTypes(t, channels, distance); st != StatusOk)
        return st;
    // Weights need a positive, finite variance with a finite reciprocal:
    // otherwise the centre's exponent is 0 times infinity.
    const auto usable = [](double v) { return v > 0.0 && std::isfinite(v) && std::isfinite(1.0 / v); };
    if (!usable(rangeVariance) || !usable(spatialVariance))
        return StatusBadArgument;
    // No block the size query can size holds the tables of a larger side.
    if (128 + 63 + ownSpatialBytes(side, t) + ownRangeBytes(t, channels, distance) >= static_cast<unsigned __int128>(kLimit))
        return StatusSizeOverflow;
    uint8_t* base = ownBilateralAlign(pBlock);
    auto* s = reinterpret_cast<FilterBilateralSpec*>(base);
    // The header has to fit in these 128 bytes, the same 128 that ownSizes adds, or the spatial
    // weights would overwrite it.
    uint8_t* tables = base + 128;
    s->maskWidth = side;
    s->maskHeight = side;
    // Both typed pointers name the same bytes, which hold doubles for type 19 and floats
    // otherwise, so a reader must pick by type.
    s->spatialWeights32f = reinterpret_cast<const float*>(tables);
    s->spatialWeights64f = reinterpret_cast<const double*>(tables);
    float* range = reinterpret_cast<float*>(tables + int64_t(ownSpatialBytes(side, t)));
    s->rangeWeights = range;
    const int64_t r = (side - 1) / 2;
    const double cs = 0.5 / spatialVariance;
    for (int64_t i = 0; i < side; ++i)
        for (int64_t j = 0; j < side; ++j) {
            // The exponent is 0 at the centre, whose weight is therefore 1. With spatial variance
            // 2, the offset (1, 1) gives -2 * 0.25 = -0.5 and a weight of about 0.607.
            const double a = double(-((i - r) * (i - r) + (j - r) * (j - r))) * cs;
            if (t == 19)
                reinterpret_cast<double*>(tables)[i * side + j] = std::exp(a);
            else
                reinterpret_cast<float*>(tables)[i * side + j] = std::exp(float(a));
        }
    if (t == 1) {
        const double cr = 1.0 / rangeVariance;
        // Largest index plus one: 255 per channel at distance 2, where k is squared below, and 255
        // * 255 = 65025 per channel at distance 4, where k enters as it is.
        int32_t count = distance == 2 ? 255 * channels + 1 : 65025 * channels + 1;
        for (int32_t k = 0; k < count; ++k) {
            const float tk = float(distance == 2 ? (double(k) * double(k) * 0.5) * cr : (double(k) * 0.5) * cr);
            // tk does not fall as k rises, so the first value past 35 ends the table and count
            // becomes the number of entries written. At distance 2 and variance 100, k = 83 gives
            // 34.445 and k = 84 gives 35.28, so count is 84.
            if (tk > 35.0f) {
                count = k;
                break;
            }
            range[k] = std::exp(-tk);
        }
        s->rangeWeightCount = count;
    }
    s->kind = (t == 1 ? 0 : t == 13 ? 2 : 4) + (channels == 3 ? 1 : 0);
    s->channels = channels;
    s->rangeVariance = rangeVariance;
    s->spatialVariance = spatialVariance;
    s->distance = distance;
    return StatusOk;
}

} // namespace

ZYLIMAGE_API StatusCode zyliFilterBilateralGetBufferSize(int32_t filter, RoiSize roiSize, int32_t maskSize,
                                                         DataTypeCode dataType, int32_t numChannels,
                                                         int32_t distMethod, int32_t* pSpecSize,
                                                         int32_t* pBufferSize)
{
    if (!pSpecSize || !pBufferSize)
        return StatusNullPointer;
    const RoiSizeL roi{roiSize.width, roiSize.height};
    const StatusCode st = ownCheckKinds(filter, maskSize, roi, dataType, numChannels, distMethod);
    if (st != StatusOk)
        return st;
    // Locals take the sizes, so a refused request leaves the caller's two outputs unchanged,
    // unlike in the _L form.
    int64_t spec = 0, buf = 0;
    const StatusCode sz = ownSizes(roi, maskSize, dataType, numChannels, distMethod, &spec, &buf);
    if (sz != StatusOk)
        return sz;
    *pSpecSize = int32_t(spec);
    *pBufferSize = int32_t(buf);
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliFilterBilateralGetBufferSize_L(int32_t filter, RoiSizeL roiSize, int64_t maskSize,
                                                           DataTypeCode dataType, int32_t numChannels,
                                                           int32_t distMethod, int64_t* pSpecSize,
                                                           int64_t* pBufferSize)
{
    // Arguments are judged before the output pointers here, the reverse of the 32-bit query: a
    // null output with an even mask gives StatusBadMaskSize.
    const StatusCode st = ownCheckKinds(filter, maskSize, roiSize, dataType, numChannels, distMethod);
    if (st != StatusOk)
        return st;
    if (!pSpecSize || !pBufferSize)
        return StatusNullPointer;
    return ownSizes(roiSize, maskSize, dataType, numChannels, distMethod, pSpecSize, pBufferSize);
}

ZYLIMAGE_API StatusCode zyliFilterBilateralInit(int32_t filter, RoiSize roiSize, int32_t maskSize,
                                                DataTypeCode dataType, int32_t numChannels, int32_t distMethod,
                                                double rangeVariance, double spatialVariance, uint8_t* pSpec)
{
    return ownInit(filter, RoiSizeL{roiSize.width, roiSize.height}, maskSize, dataType, numChannels, distMethod,
                   rangeVariance, spatialVariance, pSpec);
}

ZYLIMAGE_API StatusCode zyliFilterBilateralInit_L(int32_t filter, RoiSizeL roiSize, int64_t maskSize,
                                                  DataTypeCode dataType, int32_t numChannels, int32_t distMethod,
                                                  double rangeVariance, double spatialVariance, uint8_t* pSpec)
{
    return ownInit(filter, roiSize, maskSize, dataType, numChannels, distMethod, rangeVariance, spatialVariance,
                   pSpec);
}
