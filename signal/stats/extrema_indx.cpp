// Extreme values with the position of their first occurrence; a null
// position pointer gives the value-only function of the same name.
#include "zylsignal.h"

#include "signal/stats/extrema.h"
#include "signal/stats/statcommon.h"

#include <cstdint>

extern "C" {

// Finds an extreme together with the index where it first occurs. After the argument check, the
// single-extreme functions test the optional pIndx and, when it is null, delegate to their
// value-only counterpart; otherwise ownsExtremeIndex supplies a key and a 64-bit position. The
// minimum-maximum functions have no such fallback and send all their pointers through the check.
// The _L functions feed the matching int32 function to a chunk driver, which turns chunk-relative
// indices into indices of the whole vector. Plain extremes are read back from the source at the
// found position, while magnitudes are returned as the key.
ZYLSIGNAL_API StatusCode zylsMaxIndx_16s(const int16_t* pSrc, int32_t len, int16_t* pMax, int32_t* pIndx)
{
    // pIndx is left out of this check because null is a legal value for it, handled by the next
    // test.
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMax))
        return st;
    if (!pIndx)
        return zylsMax_16s(pSrc, len, pMax);
    int16_t key;
    int64_t pos;
    // Up to 32 elements are scanned in one pass that tracks the position. Longer vectors are
    // scanned in blocks of 2048 for the best key alone, and then the winning block is searched for
    // it.
    ownsExtremeIndex<Extreme::Max>(pSrc, len, &key, &pos);
    *pMax = pSrc[pos];
    *pIndx = int32_t(pos);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMaxIndx_32s(const int32_t* pSrc, int32_t len, int32_t* pMax, int32_t* pIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMax))
        return st;
    if (!pIndx)
        return zylsMax_32s(pSrc, len, pMax);
    int32_t key;
    int64_t pos;
    // With 5000 elements the blocks start at 0, 2048 and 4096. If the maximum sits at 3000 and
    // again at 4500, the second block wins, the third only ties and is ignored, and the search
    // from 2048 stops at 3000.
    ownsExtremeIndex<Extreme::Max>(pSrc, len, &key, &pos);
    *pMax = pSrc[pos];
    *pIndx = int32_t(pos);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMaxIndx_32f(const float* pSrc, int32_t len, float* pMax, int32_t* pIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMax))
        return st;
    // The two paths treat NaN differently: the value-only function lets a NaN replace the running
    // value, the indexed scan does not. For {5, NaN, 2} the first gives 2, the second gives 5 at
    // position 0.
    if (!pIndx)
        return zylsMax_32f(pSrc, len, pMax);
    float key;
    int64_t pos;
    // The value is taken from pSrc[pos] because key may be a zero of the other sign: the search
    // compares with ==, under which -0.0 and 0.0 are equal. Reading the element keeps value and
    // index in agreement.
    ownsExtremeIndex<Extreme::Max>(pSrc, len, &key, &pos);
    *pMax = pSrc[pos];
    *pIndx = int32_t(pos);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMaxIndx_32f_L(const float* pSrc, int64_t len, float* pMax, int64_t* pIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMax))
        return st;
    if (!pIndx)
        return zylsMax_32f_L(pSrc, len, pMax);
    // The driver passes the address of its own int32 index, so the callee always takes its indexed
    // path. An index of 5 in the second chunk becomes 536870911 + 5 = 536870916, which is why the
    // public index is 64-bit here.
    return ownsExtremeIndexChunks_L<Extreme::Max, kExtremeChunk32f>(pSrc, len, pMax, pIndx, zylsMaxIndx_32f);
}

ZYLSIGNAL_API StatusCode zylsMaxIndx_64f(const double* pSrc, int32_t len, double* pMax, int32_t* pIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMax))
        return st;
    if (!pIndx)
        return zylsMax_64f(pSrc, len, pMax);
    double key;
    int64_t pos;
    // If the first element is NaN, nothing compares as better than it, so the result is that NaN
    // at position 0.
    ownsExtremeIndex<Extreme::Max>(pSrc, len, &key, &pos);
    *pMax = pSrc[pos];
    *pIndx = int32_t(pos);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMaxIndx_64f_L(const double* pSrc, int64_t len, double* pMax, int64_t* pIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMax))
        return st;
    if (!pIndx)
        return zylsMax_64f_L(pSrc, len, pMax);
    // A later chunk counts only if strictly better than the running result, so a tie between
    // chunks keeps the earlier index.
    return ownsExtremeIndexChunks_L<Extreme::Max, kExtremeChunk64f>(pSrc, len, pMax, pIndx, zylsMaxIndx_64f);
}

ZYLSIGNAL_API StatusCode zylsMinIndx_16s(const int16_t* pSrc, int32_t len, int16_t* pMin, int32_t* pIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin))
        return st;
    if (!pIndx)
        return zylsMin_16s(pSrc, len, pMin);
    int16_t key;
    int64_t pos;
    // When no block beats element 0, no search is made and the position stays 0; a vector of equal
    // elements ends this way.
    ownsExtremeIndex<Extreme::Min>(pSrc, len, &key, &pos);
    *pMin = pSrc[pos];
    *pIndx = int32_t(pos);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinIndx_32s(const int32_t* pSrc, int32_t len, int32_t* pMin, int32_t* pIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin))
        return st;
    if (!pIndx)
        return zylsMin_32s(pSrc, len, pMin);
    int32_t key;
    int64_t pos;
    ownsExtremeIndex<Extreme::Min>(pSrc, len, &key, &pos);
    *pMin = pSrc[pos];
    *pIndx = int32_t(pos);
    return StatusOk;
}

// Blocks start from +Inf, the worst key for a minimum, and take an element only when it is
// strictly smaller, so a NaN inside a block never becomes its best.
ZYLSIGNAL_API StatusCode zylsMinIndx_32f(const float* pSrc, int32_t len, float* pMin, int32_t* pIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin))
        return st;
    if (!pIndx)
        return zylsMin_32f(pSrc, len, pMin);
    float key;
    int64_t pos;
    // Narrowing the position to int32 afterwards loses nothing, because it is below len, itself an
    // int32.
    ownsExtremeIndex<Extreme::Min>(pSrc, len, &key, &pos);
    *pMin = pSrc[pos];
    *pIndx = int32_t(pos);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinIndx_32f_L(const float* pSrc, int64_t len, float* pMin, int64_t* pIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin))
        return st;
    if (!pIndx)
        return zylsMin_32f_L(pSrc, len, pMin);
    // The driver starts with x[0] at index 0, so a first chunk whose minimum is its first element
    // changes nothing and the index is still right.
    return ownsExtremeIndexChunks_L<Extreme::Min, kExtremeChunk32f>(pSrc, len, pMin, pIndx, zylsMinIndx_32f);
}

ZYLSIGNAL_API StatusCode zylsMinIndx_64f(const double* pSrc, int32_t len, double* pMin, int32_t* pIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin))
        return st;
    if (!pIndx)
        return zylsMin_64f(pSrc, len, pMin);
    double key;
    int64_t pos;
    ownsExtremeIndex<Extreme::Min>(pSrc, len, &key, &pos);
    *pMin = pSrc[pos];
    *pIndx = int32_t(pos);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinIndx_64f_L(const double* pSrc, int64_t len, double* pMin, int64_t* pIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin))
        return st;
    if (!pIndx)
        return zylsMin_64f_L(pSrc, len, pMin);
    // The second chunk starts at element 268435455, so a local index of 10 there is reported as
    // 268435465.
    return ownsExtremeIndexChunks_L<Extreme::Min, kExtremeChunk64f>(pSrc, len, pMin, pIndx, zylsMinIndx_64f);
}

// The clamp makes -32768 and 32767 tie at 32767, and the earlier of the two gives the position.
ZYLSIGNAL_API StatusCode zylsMaxAbsIndx_16s(const int16_t* pSrc, int32_t len, int16_t* pMaxAbs, int32_t* pIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMaxAbs))
        return st;
    if (!pIndx)
        return zylsMaxAbs_16s(pSrc, len, pMaxAbs);
    int16_t key;
    int64_t pos;
    // The key is returned instead of pSrc[pos], which may be negative: {-3, 2} gives 3 at position
    // 0, where the element itself is -3.
    ownsExtremeIndex<Extreme::MaxAbs>(pSrc, len, &key, &pos);
    *pMaxAbs = key;
    *pIndx = int32_t(pos);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMaxAbsIndx_32s(const int32_t* pSrc, int32_t len, int32_t* pMaxAbs, int32_t* pIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMaxAbs))
        return st;
    if (!pIndx)
        return zylsMaxAbs_32s(pSrc, len, pMaxAbs);
    int32_t key;
    int64_t pos;
    // The search recomputes the clamped magnitude of each element it visits, so -2147483648 is
    // found under the key 2147483647.
    ownsExtremeIndex<Extreme::MaxAbs>(pSrc, len, &key, &pos);
    *pMaxAbs = key;
    *pIndx = int32_t(pos);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMaxAbsIndx_32f(const float* pSrc, int32_t len, float* pMaxAbs, int32_t* pIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMaxAbs))
        return st;
    if (!pIndx)
        return zylsMaxAbs_32f(pSrc, len, pMaxAbs);
    float key;
    int64_t pos;
    // With AVX2 the search compares eight floats at a time after masking off their sign bits, so
    // the elements are matched as magnitudes, as the key requires. The lowest set bit of the
    // comparison mask is the first match.
    ownsExtremeIndex<Extreme::MaxAbs>(pSrc, len, &key, &pos);
    *pMaxAbs = key;
    *pIndx = int32_t(pos);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMaxAbsIndx_32f_L(const float* pSrc, int64_t len, float* pMaxAbs, int64_t* pIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMaxAbs))
        return st;
    if (!pIndx)
        return zylsMaxAbs_32f_L(pSrc, len, pMaxAbs);
    // Values coming back from the chunks are magnitudes already and are compared directly with the
    // running one.
    return ownsExtremeIndexChunks_L<Extreme::MaxAbs, kExtremeChunk32f>(pSrc, len, pMaxAbs, pIndx, zylsMaxAbsIndx_32f);
}

ZYLSIGNAL_API StatusCode zylsMaxAbsIndx_64f(const double* pSrc, int32_t len, double* pMaxAbs, int32_t* pIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMaxAbs))
        return st;
    if (!pIndx)
        return zylsMaxAbs_64f(pSrc, len, pMaxAbs);
    double key;
    int64_t pos;
    // The search relies on the key being present in the winning block: its scalar loop has no end
    // test and stops only at an equal key.
    ownsExtremeIndex<Extreme::MaxAbs>(pSrc, len, &key, &pos);
    *pMaxAbs = key;
    *pIndx = int32_t(pos);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMaxAbsIndx_64f_L(const double* pSrc, int64_t len, double* pMaxAbs, int64_t* pIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMaxAbs))
        return st;
    if (!pIndx)
        return zylsMaxAbs_64f_L(pSrc, len, pMaxAbs);
    return ownsExtremeIndexChunks_L<Extreme::MaxAbs, kExtremeChunk64f>(pSrc, len, pMaxAbs, pIndx, zylsMaxAbsIndx_64f);
}

ZYLSIGNAL_API StatusCode zylsMinAbsIndx_16s(const int16_t* pSrc, int32_t len, int16_t* pMinAbs, int32_t* pIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMinAbs))
        return st;
    if (!pIndx)
        return zylsMinAbs_16s(pSrc, len, pMinAbs);
    int16_t key;
    int64_t pos;
    // For magnitudes the block scan starts from the type's maximum, 32767, which is also the
    // clamped magnitude of -32768. Such an element cannot beat that start, but the running best
    // begins at element 0, so a vector of -32768 still gives 32767 at position 0.
    ownsExtremeIndex<Extreme::MinAbs>(pSrc, len, &key, &pos);
    *pMinAbs = key;
    *pIndx = int32_t(pos);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinAbsIndx_32s(const int32_t* pSrc, int32_t len, int32_t* pMinAbs, int32_t* pIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMinAbs))
        return st;
    if (!pIndx)
        return zylsMinAbs_32s(pSrc, len, pMinAbs);
    int32_t key;
    int64_t pos;
    ownsExtremeIndex<Extreme::MinAbs>(pSrc, len, &key, &pos);
    *pMinAbs = key;
    *pIndx = int32_t(pos);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinAbsIndx_32f(const float* pSrc, int32_t len, float* pMinAbs, int32_t* pIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMinAbs))
        return st;
    if (!pIndx)
        return zylsMinAbs_32f(pSrc, len, pMinAbs);
    float key;
    int64_t pos;
    // Both zeros have the key 0.0, so {4, -0.0, 0.0} gives 0.0 at position 1.
    ownsExtremeIndex<Extreme::MinAbs>(pSrc, len, &key, &pos);
    *pMinAbs = key;
    *pIndx = int32_t(pos);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinAbsIndx_32f_L(const float* pSrc, int64_t len, float* pMinAbs, int64_t* pIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMinAbs))
        return st;
    if (!pIndx)
        return zylsMinAbs_32f_L(pSrc, len, pMinAbs);
    // All chunks are visited, even after a zero magnitude that no later one can beat.
    return ownsExtremeIndexChunks_L<Extreme::MinAbs, kExtremeChunk32f>(pSrc, len, pMinAbs, pIndx, zylsMinAbsIndx_32f);
}

ZYLSIGNAL_API StatusCode zylsMinAbsIndx_64f(const double* pSrc, int32_t len, double* pMinAbs, int32_t* pIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMinAbs))
        return st;
    if (!pIndx)
        return zylsMinAbs_64f(pSrc, len, pMinAbs);
    double key;
    int64_t pos;
    ownsExtremeIndex<Extreme::MinAbs>(pSrc, len, &key, &pos);
    *pMinAbs = key;
    *pIndx = int32_t(pos);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinAbsIndx_64f_L(const double* pSrc, int64_t len, double* pMinAbs, int64_t* pIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMinAbs))
        return st;
    if (!pIndx)
        return zylsMinAbs_64f_L(pSrc, len, pMinAbs);
    // Value and index are written together after the last chunk; a negative chunk status returns
    // earlier and leaves them as they were.
    return ownsExtremeIndexChunks_L<Extreme::MinAbs, kExtremeChunk64f>(pSrc, len, pMinAbs, pIndx, zylsMinAbsIndx_64f);
}

// Unlike the single-extreme functions, this one always runs the indexed scan, so both position
// pointers go through the check with the other outputs.
ZYLSIGNAL_API StatusCode zylsMinMaxIndx_8u(const uint8_t* pSrc, int32_t len, uint8_t* pMin, int32_t* pMinIndx, uint8_t* pMax,
                                  int32_t* pMaxIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin, pMinIndx, pMax, pMaxIndx))
        return st;
    int64_t a, b;
    // Each block is scanned twice, once for its minimum and once for its maximum, and the winning
    // blocks are remembered separately. {7, 7, 7} gives 7 at position 0 for both.
    ownsMinMaxIndex(pSrc, len, pMin, &a, pMax, &b);
    *pMinIndx = int32_t(a);
    *pMaxIndx = int32_t(b);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinMaxIndx_16s(const int16_t* pSrc, int32_t len, int16_t* pMin, int32_t* pMinIndx, int16_t* pMax,
                                  int32_t* pMaxIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin, pMinIndx, pMax, pMaxIndx))
        return st;
    int64_t a, b;
    ownsMinMaxIndex(pSrc, len, pMin, &a, pMax, &b);
    *pMinIndx = int32_t(a);
    *pMaxIndx = int32_t(b);
    return StatusOk;
}

// Comparisons use the unsigned element type, so 65535 is the largest value here, whereas the same
// bits in the 16s form are -1.
ZYLSIGNAL_API StatusCode zylsMinMaxIndx_16u(const uint16_t* pSrc, int32_t len, uint16_t* pMin, int32_t* pMinIndx, uint16_t* pMax,
                                  int32_t* pMaxIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin, pMinIndx, pMax, pMaxIndx))
        return st;
    int64_t a, b;
    ownsMinMaxIndex(pSrc, len, pMin, &a, pMax, &b);
    *pMinIndx = int32_t(a);
    *pMaxIndx = int32_t(b);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinMaxIndx_32s(const int32_t* pSrc, int32_t len, int32_t* pMin, int32_t* pMinIndx, int32_t* pMax,
                                  int32_t* pMaxIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin, pMinIndx, pMax, pMaxIndx))
        return st;
    int64_t a, b;
    // The positions are collected as int64_t because the shared template works with 64-bit
    // lengths, then narrowed for the int32 outputs.
    ownsMinMaxIndex(pSrc, len, pMin, &a, pMax, &b);
    *pMinIndx = int32_t(a);
    *pMaxIndx = int32_t(b);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinMaxIndx_32u(const uint32_t* pSrc, int32_t len, uint32_t* pMin, int32_t* pMinIndx, uint32_t* pMax,
                                  int32_t* pMaxIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin, pMinIndx, pMax, pMaxIndx))
        return st;
    int64_t a, b;
    ownsMinMaxIndex(pSrc, len, pMin, &a, pMax, &b);
    *pMinIndx = int32_t(a);
    *pMaxIndx = int32_t(b);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinMaxIndx_32f(const float* pSrc, int32_t len, float* pMin, int32_t* pMinIndx, float* pMax,
                                  int32_t* pMaxIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin, pMinIndx, pMax, pMaxIndx))
        return st;
    int64_t a, b;
    // The template writes the elements at the found positions, so a zero keeps the sign it has
    // there. A NaN in the first place stays as both results, at position 0.
    ownsMinMaxIndex(pSrc, len, pMin, &a, pMax, &b);
    *pMinIndx = int32_t(a);
    *pMaxIndx = int32_t(b);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinMaxIndx_32f_L(const float* pSrc, int64_t len, float* pMin, int64_t* pMinIndx, float* pMax,
                                    int64_t* pMaxIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin, pMinIndx, pMax, pMaxIndx))
        return st;
    // The minimum and the maximum each keep their own chunk offset, so updating one index leaves
    // the other alone.
    return ownsMinMaxIndexChunks_L<kExtremeChunk32f>(pSrc, len, pMin, pMinIndx, pMax, pMaxIndx, zylsMinMaxIndx_32f);
}

ZYLSIGNAL_API StatusCode zylsMinMaxIndx_64f(const double* pSrc, int32_t len, double* pMin, int32_t* pMinIndx, double* pMax,
                                  int32_t* pMaxIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin, pMinIndx, pMax, pMaxIndx))
        return st;
    int64_t a, b;
    // Doubles have no short-vector pass here: even a few elements go through the block scan and,
    // if element 0 is beaten, the search.
    ownsMinMaxIndex(pSrc, len, pMin, &a, pMax, &b);
    *pMinIndx = int32_t(a);
    *pMaxIndx = int32_t(b);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsMinMaxIndx_64f_L(const double* pSrc, int64_t len, double* pMin, int64_t* pMinIndx, double* pMax,
                                    int64_t* pMaxIndx)
{
    if (const StatusCode st = ownsCheckStat(len, pSrc, pMin, pMinIndx, pMax, pMaxIndx))
        return st;
    // The four outputs are stored only when all chunks have succeeded, and equal extremes in later
    // chunks leave the earlier positions in place.
    return ownsMinMaxIndexChunks_L<kExtremeChunk64f>(pSrc, len, pMin, pMinIndx, pMax, pMaxIndx, zylsMinMaxIndx_64f);
}

} // extern "C"
