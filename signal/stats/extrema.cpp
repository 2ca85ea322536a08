// Extreme values of a vector: maxima, minima, extreme magnitudes and
// minimum-maximum pairs; the 64-bit-length forms run the int32 form chunk by
// chunk and merge the results.
#include "zylsignal.h"

#include "signal/stats/extrema.h"
#include "signal/stats/statcommon.h"

#include <cstdint>

extern "C" {

// Checks the arguments, fixes the element type and the kind of extreme, and leaves the scan to the
// templates in extrema.h. An int32 function runs ownsCheckStat, hands a nonzero status straight
// back, and otherwise calls ownsExtremeValue or ownsMinMaxValue. The _L functions run the same
// check on the 64-bit length, then pass their int32 counterpart to a chunk driver as a callback.
// The check has to come first because the templates read x[0] without looking at the length. No
// state is kept between calls, and results leave through the output pointers.
ZYLSIGNAL_API StatusCode zylsMax_16s(const int16_t* pSrc, int32_t len, int16_t* pMax)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMax))
        return st;
    *pMax = ownsExtremeValue<Extreme::Max>(pSrc, len);
    return StatusOk;
}

// With 4-byte elements ownsExtremeValue keeps 128 / 4 = 32 running values. A length of 100 gives
// three rounds of 32, a merge of the partials and 4 single steps; below 32 elements the single
// steps do all the work.
ZYLSIGNAL_API StatusCode zylsMax_32s(const int32_t* pSrc, int32_t len, int32_t* pMax)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMax))
        return st;
    *pMax = ownsExtremeValue<Extreme::Max>(pSrc, len);
    return StatusOk;
}

// A NaN fails the "strictly better" test both ways, so it replaces the running value and is itself
// replaced by the next element. {5, NaN, 2} therefore gives 2, and a NaN in the last place of such
// a short vector is returned.
ZYLSIGNAL_API StatusCode zylsMax_32f(const float* pSrc, int32_t len, float* pMax)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMax))
        return st;
    *pMax = ownsExtremeValue<Extreme::Max>(pSrc, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMax_32f_L(const float* pSrc, int64_t len, float* pMax)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMax))
        return st;
    // A chunk holds at most 2^29 - 1 = 536870911 floats, so its length fits the int32 parameter of
    // zylsMax_32f. A length of 2^29 makes two calls, with 536870911 elements and with 1. A
    // negative status from a call ends the loop before pMax is written.
    return ownsExtremeChunks_L<Extreme::Max, kExtremeChunk32f>(pSrc, len, pMax, zylsMax_32f);
}

ZYLSIGNAL_API StatusCode zylsMax_64f(const double* pSrc, int32_t len, double* pMax)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMax))
        return st;
    *pMax = ownsExtremeValue<Extreme::Max>(pSrc, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMax_64f_L(const double* pSrc, int64_t len, double* pMax)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMax))
        return st;
    // The double chunk is 2^28 - 1 elements, about half the float one, which keeps both chunk
    // sizes just under 2^31 bytes.
    return ownsExtremeChunks_L<Extreme::Max, kExtremeChunk64f>(pSrc, len, pMax, zylsMax_64f);
}

// Starting from the first element instead of a fixed constant means the result is one of the
// elements, even when all of them are 32767.
ZYLSIGNAL_API StatusCode zylsMin_16s(const int16_t* pSrc, int32_t len, int16_t* pMin)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin))
        return st;
    *pMin = ownsExtremeValue<Extreme::Min>(pSrc, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMin_32s(const int32_t* pSrc, int32_t len, int32_t* pMin)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin))
        return st;
    *pMin = ownsExtremeValue<Extreme::Min>(pSrc, len);
    return StatusOk;
}

// Equal values replace the running one, which shows only for zeros: {-0.0, 0.0} gives 0.0, the
// later of the two.
ZYLSIGNAL_API StatusCode zylsMin_32f(const float* pSrc, int32_t len, float* pMin)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin))
        return st;
    *pMin = ownsExtremeValue<Extreme::Min>(pSrc, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMin_32f_L(const float* pSrc, int64_t len, float* pMin)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin))
        return st;
    // The callback must compute the same extreme as the template argument, since the driver merges
    // chunk results with the Extreme::Min comparison.
    return ownsExtremeChunks_L<Extreme::Min, kExtremeChunk32f>(pSrc, len, pMin, zylsMin_32f);
}

ZYLSIGNAL_API StatusCode zylsMin_64f(const double* pSrc, int32_t len, double* pMin)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin))
        return st;
    *pMin = ownsExtremeValue<Extreme::Min>(pSrc, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMin_64f_L(const double* pSrc, int64_t len, double* pMin)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin))
        return st;
    return ownsExtremeChunks_L<Extreme::Min, kExtremeChunk64f>(pSrc, len, pMin, zylsMin_64f);
}

// Magnitudes are formed in unsigned arithmetic and clamped to fit the signed output. For -32768
// the unsigned negation gives 32768, which exceeds 32767 and is returned as 32767.
ZYLSIGNAL_API StatusCode zylsMaxAbs_16s(const int16_t* pSrc, int32_t len, int16_t* pMaxAbs)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMaxAbs))
        return st;
    *pMaxAbs = ownsExtremeValue<Extreme::MaxAbs>(pSrc, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMaxAbs_32s(const int32_t* pSrc, int32_t len, int32_t* pMaxAbs)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMaxAbs))
        return st;
    *pMaxAbs = ownsExtremeValue<Extreme::MaxAbs>(pSrc, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMaxAbs_32f(const float* pSrc, int32_t len, float* pMaxAbs)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMaxAbs))
        return st;
    *pMaxAbs = ownsExtremeValue<Extreme::MaxAbs>(pSrc, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMaxAbs_32f_L(const float* pSrc, int64_t len, float* pMaxAbs)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMaxAbs))
        return st;
    // Chunk results are already magnitudes, so the driver compares them as they are; only its
    // starting value, x[0], goes through ownsExtremeKey.
    return ownsExtremeChunks_L<Extreme::MaxAbs, kExtremeChunk32f>(pSrc, len, pMaxAbs, zylsMaxAbs_32f);
}

ZYLSIGNAL_API StatusCode zylsMaxAbs_64f(const double* pSrc, int32_t len, double* pMaxAbs)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMaxAbs))
        return st;
    *pMaxAbs = ownsExtremeValue<Extreme::MaxAbs>(pSrc, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMaxAbs_64f_L(const double* pSrc, int64_t len, double* pMaxAbs)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMaxAbs))
        return st;
    return ownsExtremeChunks_L<Extreme::MaxAbs, kExtremeChunk64f>(pSrc, len, pMaxAbs, zylsMaxAbs_64f);
}

// The result is the smallest magnitude, not the element that has it: {-3, 7} gives 3. A vector
// holding nothing but -32768 gives the clamped 32767.
ZYLSIGNAL_API StatusCode zylsMinAbs_16s(const int16_t* pSrc, int32_t len, int16_t* pMinAbs)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMinAbs))
        return st;
    *pMinAbs = ownsExtremeValue<Extreme::MinAbs>(pSrc, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinAbs_32s(const int32_t* pSrc, int32_t len, int32_t* pMinAbs)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMinAbs))
        return st;
    *pMinAbs = ownsExtremeValue<Extreme::MinAbs>(pSrc, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinAbs_32f(const float* pSrc, int32_t len, float* pMinAbs)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMinAbs))
        return st;
    *pMinAbs = ownsExtremeValue<Extreme::MinAbs>(pSrc, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinAbs_32f_L(const float* pSrc, int64_t len, float* pMinAbs)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMinAbs))
        return st;
    // The running magnitude is merged after each chunk, with no early exit once a zero has been
    // found.
    return ownsExtremeChunks_L<Extreme::MinAbs, kExtremeChunk32f>(pSrc, len, pMinAbs, zylsMinAbs_32f);
}

ZYLSIGNAL_API StatusCode zylsMinAbs_64f(const double* pSrc, int32_t len, double* pMinAbs)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMinAbs))
        return st;
    *pMinAbs = ownsExtremeValue<Extreme::MinAbs>(pSrc, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinAbs_64f_L(const double* pSrc, int64_t len, double* pMinAbs)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMinAbs))
        return st;
    return ownsExtremeChunks_L<Extreme::MinAbs, kExtremeChunk64f>(pSrc, len, pMinAbs, zylsMinAbs_64f);
}

// Both extremes come from a single pass with two sets of partials, 64 / sizeof(T) in each, so 64
// for bytes. Fewer than 64 elements go through the single-step loop alone.
ZYLSIGNAL_API StatusCode zylsMinMax_8u(const uint8_t* pSrc, int32_t len, uint8_t* pMin, uint8_t* pMax)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin, pMax))
        return st;
    ownsMinMaxValue(pSrc, len, pMin, pMax);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinMax_16s(const int16_t* pSrc, int32_t len, int16_t* pMin, int16_t* pMax)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin, pMax))
        return st;
    ownsMinMaxValue(pSrc, len, pMin, pMax);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinMax_16u(const uint16_t* pSrc, int32_t len, uint16_t* pMin, uint16_t* pMax)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin, pMax))
        return st;
    ownsMinMaxValue(pSrc, len, pMin, pMax);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinMax_32s(const int32_t* pSrc, int32_t len, int32_t* pMin, int32_t* pMax)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin, pMax))
        return st;
    ownsMinMaxValue(pSrc, len, pMin, pMax);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinMax_32u(const uint32_t* pSrc, int32_t len, uint32_t* pMin, uint32_t* pMax)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin, pMax))
        return st;
    ownsMinMaxValue(pSrc, len, pMin, pMax);
    return StatusOk;
}

// A NaN displaces the running minimum and maximum together, and the next element then displaces it
// in both. {1, NaN, 3} ends with 3 for both outputs.
ZYLSIGNAL_API StatusCode zylsMinMax_32f(const float* pSrc, int32_t len, float* pMin, float* pMax)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin, pMax))
        return st;
    ownsMinMaxValue(pSrc, len, pMin, pMax);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinMax_32f_L(const float* pSrc, int64_t len, float* pMin, float* pMax)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin, pMax))
        return st;
    // The minimum and maximum are merged independently, so they may come from different chunks.
    // Both outputs are written together after the last chunk, and neither is written by the driver
    // if a chunk reports a negative status.
    return ownsMinMaxChunks_L<kExtremeChunk32f>(pSrc, len, pMin, pMax, zylsMinMax_32f);
}

ZYLSIGNAL_API StatusCode zylsMinMax_64f(const double* pSrc, int32_t len, double* pMin, double* pMax)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin, pMax))
        return st;
    ownsMinMaxValue(pSrc, len, pMin, pMax);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinMax_64f_L(const double* pSrc, int64_t len, double* pMin, double* pMax)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin, pMax))
        return st;
    // The driver hands zylsMinMax_64f the addresses of its own locals, so the caller's outputs
    // never hold the result of a partial scan.
    return ownsMinMaxChunks_L<kExtremeChunk64f>(pSrc, len, pMin, pMax, zylsMinMax_64f);
}

} // extern "C"
