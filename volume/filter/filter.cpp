// Volume filter with border and volume median filter: size queries, Init
// functions and filter exports. Every export checks in order and then runs
// the slice engine; the 32-bit forms widen and run the 64-bit bodies.
#include "zylimage.h"

#include "volume/filter/spec.h"

#include <cstdint>
#include <cstring>

namespace {

// Validates the arguments of the volume filters, works out the memory they need, prepares their
// spec objects and hands checked calls to the slice engine. A caller asks for the sizes, allocates
// the spec and work buffer, runs Init on the spec, then filters with both. Init records a kind in
// the spec, which the filter call tests before it runs a kernel. The work buffer is written during
// a call, so two calls running at once must not share one.
constexpr int32_t AllSides = 0x30F0;

inline VolumeSizeL ownrWidenV(VolumeSize v) { return VolumeSizeL{v.width, v.height, v.depth}; }

bool ownrMul(int64_t a, int64_t b, int64_t& r) { return !__builtin_mul_overflow(a, b, &r); }

// Border word check shared by both filters.
StatusCode ownrCheckBorderWord(int32_t borderType, const void* pValue)
{
    // 0x30F0 says that all six sides are in memory with a border kind of 0, the one case where no
    // kind is needed. 0x30F1 goes on and passes as kind 1, while 0x10F0 lacks a side and fails for
    // its kind of 0.
    if ((borderType & 0x30FF) == AllSides) return StatusOk;
    const int32_t kind = borderType & 0xF;
    if (kind != 1 && kind != 3 && kind != 6) return StatusBadBorderType;
    // Only kind 6 requires a border value; for kinds 1 and 3 the pointer may be null here.
    if (kind == 6 && pValue == nullptr) return StatusNullPointer;
    return StatusOk;
}

// Computes both sizes in 64 bits for the two exported forms and writes them only after every check
// has passed, so a failed call leaves the outputs unchanged.
StatusCode ownrFilterBorderGetSizeBody(VolumeSizeL k, VolumeSizeL d, DataTypeCode dataType, DataTypeCode kernelType, int32_t numChannels, int64_t* pSpecSize, int64_t* pBufferSize)
{
    if (pSpecSize == nullptr || pBufferSize == nullptr) return StatusNullPointer;
    if (k.width < 1 || k.height < 1 || k.depth < 1 || d.width < 1 || d.height < 1 || d.depth < 1) return StatusBadSize;
    const bool intData = dataType == DataType8u || dataType == DataType16u || dataType == DataType16s || dataType == DataType32f;
    int64_t ws;
    if ((kernelType == DataType16s || kernelType == DataType32f) && intData) ws = kernelType == DataType16s ? 2 : 4;
    else if (kernelType == DataType64f && dataType == DataType64f) ws = 8;
    else return StatusBadDataType;
    if (numChannels != 1) return StatusUnsupportedParam;
    int64_t n, spec;
    // Both helpers return -1 on overflow, which must be caught before they are added. For 8-bit
    // data, a 3x3x3 kernel and a 10x10x10 box, the slab takes 1760 bytes and the taps 256, so the
    // buffer is 2016.
    const int64_t slab = ownrFilterSlabBufSize(&k, &d, dataType, 1), taps = ownrFilterTapTableSize(&k);
    // The spec size is 80 bytes plus the weights: 27 float weights make 80 + 108 = 188. The bounds
    // on spec and slab keep the two final sums inside 64 bits.
    if (!ownrMul(k.width, k.height, n) || !ownrMul(n, k.depth, n) || !ownrMul(n, ws, spec) || spec > INT64_MAX - 80 || slab < 0 || taps < 0 || slab > INT64_MAX - taps) return StatusSizeOverflow;
    *pSpecSize = 80 + spec;
    *pBufferSize = slab + taps;
    return StatusOk;
}

// Integer data types each border kind may come with.
bool ownrKindFits(int32_t kind, DataTypeCode dataType)
{
    // kind here is the number Init stored in the spec, not the kind in the border word. 0 to 2
    // stand for 16-bit integer weights with 8u, 16s and 16u data, 3 to 5 for float weights with
    // the same data, 6 for 32f data and 7 for 64f.
    switch (dataType) {
    case DataType8u: return kind == 0 || kind == 3;
    case DataType16s: return kind == 1 || kind == 4;
    case DataType16u: return kind == 2 || kind == 5;
    case DataType32f: return kind == 6;
    default: return kind == 7;
    }
}

StatusCode ownrFilterBorderBody(const void* pSrc, int64_t srcPlaneStep, int64_t srcStep, void* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL d, int32_t borderType, const void* pBorderValue, const VolumeFilterBorderSpec* pSpec, uint8_t* pBuffer, DataTypeCode dataType)
{
    // The order of the checks decides which status a call with several bad arguments gets. The
    // null test has to come before the spec is read further down.
    if (pSrc == nullptr || pDst == nullptr || pSpec == nullptr || pBuffer == nullptr) return StatusNullPointer;
    if (srcPlaneStep < 1 || srcStep < 1 || dstPlaneStep < 1 || dstStep < 1) return StatusBadStep;
    if (d.width < 1 || d.height < 1 || d.depth < 1) return StatusBadSize;
    const StatusCode st = ownrCheckBorderWord(borderType, pBorderValue);
    if (st != StatusOk) return st;
    // A spec object built for another data type would send the kernel
    // to weights it does not have.
    if (!ownrKindFits(pSpec->kind, dataType)) return StatusBadContext;
    int32_t slot;
    switch (dataType) {
    case DataType8u: slot = pSpec->kind == 0 ? SlotBorder8u16s : SlotBorder8u32f; break;
    case DataType16s: slot = pSpec->kind == 1 ? SlotBorder16s16s : SlotBorder16s32f; break;
    case DataType16u: slot = pSpec->kind == 2 ? SlotBorder16u16s : SlotBorder16u32f; break;
    case DataType32f: slot = SlotBorder32f; break;
    default: slot = SlotBorder64f; break;
    }
    // d is a by-value copy, so the engine may overwrite its extents without the caller seeing it.
    return ownrFilterSliceEngine(pSrc, srcPlaneStep, srcStep, pDst, dstPlaneStep, dstStep, &d, borderType, pBorderValue, pSpec, pBuffer, dataType, 1, slot);
}

// Fills a spec for weight type W, told apart by its size of 2, 4 or 8 bytes. The kind it picks
// joins weight type and data type in one number, so the filter call can refuse a spec built for
// other data. The spec is written only after all checks, so a refused call leaves it as it was.
template <class W>
StatusCode ownrFilterBorderInitBody(const W* pKernel, VolumeSizeL k, int32_t divisor, DataTypeCode dataType, int32_t numChannels, VolumeFilterBorderSpec* pSpec)
{
    if (pKernel == nullptr || pSpec == nullptr) return StatusNullPointer;
    if (k.width < 1 || k.height < 1 || k.depth < 1) return StatusBadSize;
    int32_t kind;
    if constexpr (sizeof(W) == 2) {
        if (dataType == DataType8u) kind = 0;
        else if (dataType == DataType16s) kind = 1;
        else if (dataType == DataType16u) kind = 2;
        else return StatusBadDataType;
    } else if constexpr (sizeof(W) == 4) {
        if (dataType == DataType8u) kind = 3;
        else if (dataType == DataType16s) kind = 4;
        else if (dataType == DataType16u) kind = 5;
        else if (dataType == DataType32f) kind = 6;
        else return StatusBadDataType;
    } else {
        if (dataType != DataType64f) return StatusBadDataType;
        kind = 7;
    }
    if (numChannels != 1) return StatusUnsupportedParam;
    if constexpr (sizeof(W) == 2) {
        // The divisor matters for 16-bit weights alone; the float and double forms pass a 1 that
        // is not read.
        if (divisor == 0) return StatusBadDivisor;
    }
    int64_t n;
    // The bound of INT64_MAX / 8 keeps the byte count of the copy in range even for 8-byte
    // weights.
    if (!ownrMul(k.width, k.height, n) || !ownrMul(n, k.depth, n) || n > INT64_MAX / 8) return StatusSizeOverflow;
    // The weights sit directly behind the struct in the same block, so the caller must allocate
    // the size the query gave, not just the struct.
    W* weights = reinterpret_cast<W*>(reinterpret_cast<uint8_t*>(pSpec) + sizeof(VolumeFilterBorderSpec));
    pSpec->kw = k.width;
    pSpec->kh = k.height;
    pSpec->kd = k.depth;
    // The weights are copied, so the caller's kernel array may be freed after Init.
    std::memcpy(weights, pKernel, size_t(n) * sizeof(W));
    // This pointer leads into the spec's own block: a spec copied byte by byte to another address
    // would still point at the weights of the first one. Each weight type has its own field, so
    // the branches not taken must be dropped at compile time.
    if constexpr (sizeof(W) == 2) pSpec->weights16s = weights;
    else if constexpr (sizeof(W) == 4) pSpec->weights32f = weights;
    else pSpec->weights64f = weights;
    // The anchor is the reach after the output sample, and the engine takes the rest of the window
    // before it. Size 3 gives 1 and 1; size 4 gives 1 after and 2 before.
    pSpec->ax = int32_t((k.width - 1) / 2);
    pSpec->ay = int32_t((k.height - 1) / 2);
    pSpec->az = int32_t((k.depth - 1) / 2);
    pSpec->kind = kind;
    if constexpr (sizeof(W) == 2) {
        int64_t sum = 0;
        for (int64_t i = 0; i < n; ++i) sum += pKernel[i];
        // The divisor and flags are stored for 16-bit weights only, so they must not be read for
        // kinds 3 and up.
        pSpec->divisor = divisor;
        // Flags in 128 bits: a sum of many large weights times 255 or
        // -32768 can pass 64 bits.
        const __int128 s = sum;
        // This flag turns on at a weight sum of 8421505, which times 255 is 2147483775; 8421504
        // gives 2147483520 and stays within the limit.
        pSpec->wide8u = 255 * s > 2147483646 ? 1 : 0;
        // Here the turning point is a sum of 65536, since -32768 * 65536 = -2147483648 is just
        // past the limit.
        pSpec->wide16s = -32768 * s < -2147483647 ? 1 : 0;
    }
    return StatusOk;
}

int32_t ownrMedianSlot(DataTypeCode dataType)
{
    // A type not listed falls to the 64f slot, so the type must be settled before this call: Init
    // tests it first and the exports pass a fixed one.
    switch (dataType) {
    case DataType8u: return SlotMedian8u;
    case DataType16u: return SlotMedian16u;
    case DataType16s: return SlotMedian16s;
    case DataType32f: return SlotMedian32f;
    default: return SlotMedian64f;
    }
}

bool ownrMedianType(DataTypeCode t)
{
    return t == DataType8u || t == DataType16u || t == DataType16s || t == DataType32f || t == DataType64f;
}

StatusCode ownrFilterMedianBody(const void* pSrc, int32_t srcPlaneStep, int32_t srcStep, void* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t borderType, const void* pBorderValue, const VolumeFilterMedianSpec* pSpec, uint8_t* pBuffer, DataTypeCode dataType)
{
    if (pSrc == nullptr || pDst == nullptr || pSpec == nullptr || pBuffer == nullptr) return StatusNullPointer;
    if (srcPlaneStep < 1 || srcStep < 1 || dstPlaneStep < 1 || dstStep < 1) return StatusBadStep;
    if (dstVolume.width < 1 || dstVolume.height < 1 || dstVolume.depth < 1) return StatusBadSize;
    const StatusCode st = ownrCheckBorderWord(borderType, pBorderValue);
    if (st != StatusOk) return st;
    // Only a median spec object holds a window; any of its data types does.
    if (pSpec->kind < SlotMedian8u || pSpec->kind > SlotMedian64f) return StatusBadContext;
    VolumeSizeL d = ownrWidenV(dstVolume);
    // The slot comes from the data type of this call, not from the spec, which supplies the window
    // size and anchor. The work buffer therefore has to be sized for the type being filtered.
    return ownrFilterSliceEngine(pSrc, srcPlaneStep, srcStep, pDst, dstPlaneStep, dstStep, &d, borderType, pBorderValue, pSpec, pBuffer, dataType, 1, ownrMedianSlot(dataType));
}

} // namespace

// Median buffer sizes, for the image median filter too.
StatusCode ownFilterMedianGetBufSize(const VolumeSize* mask, const VolumeSize* dst, DataTypeCode dataType, int32_t numChannels, int32_t* pSpecSize, int32_t* pBufferSize);

// Reads mask and dst without a null test, so both must point to valid sizes.
StatusCode ownFilterMedianGetBufSize(const VolumeSize* mask, const VolumeSize* dst, DataTypeCode dataType, int32_t numChannels, int32_t* pSpecSize, int32_t* pBufferSize)
{
    if (pSpecSize == nullptr || pBufferSize == nullptr) return StatusNullPointer;
    if (dst->width < 1 || dst->height < 1 || dst->depth < 1) return StatusBadSize;
    // The AND keeps bit 0 only if all three sizes are odd: 3, 5 and 2 give 0 and are refused. A
    // size of 0 is refused here too, but -1 is odd and passes, so the range test further down is
    // still needed.
    if (((mask->width & mask->height & mask->depth) & 1) == 0) return StatusBadMaskSize;
    if (!ownrMedianType(dataType)) return StatusBadDataType;
    if (numChannels != 1) return StatusUnsupportedParam;
    const VolumeSizeL k = ownrWidenV(*mask), d = ownrWidenV(*dst);
    if (k.width < 1 || k.height < 1 || k.depth < 1) return StatusBadSize;
    // The sort space depends on the window and data type alone. For 8-bit data, a 3x3x3 mask and a
    // 10x10x10 box the parts are 1760, 256 and 8192, adding up to 10208.
    const int64_t slab = ownrFilterSlabBufSize(&k, &d, dataType, 1), taps = ownrFilterTapTableSize(&k), sort = ownrMedianSortBufSize(&k, dataType);
    if (slab < 0 || taps < 0 || sort < 0) return StatusSizeOverflow;
    const int64_t total = slab + taps + sort;
    // The int32 results must hold the sizes, or a caller would allocate too little.
    if (total > INT32_MAX) return StatusSizeOverflow;
    *pSpecSize = 80;
    *pBufferSize = int32_t(total);
    return StatusOk;
}

extern "C" {

// A buffer sized for a larger box also serves a smaller one with the same kernel and data type,
// since no term of the size shrinks as the box grows.
ZYLIMAGE_API StatusCode zylrFilterBorderGetSize(VolumeSize kernelVolume, VolumeSize dstVolume, DataTypeCode dataType, DataTypeCode kernelType, int32_t numChannels, int32_t* pSpecSize, int32_t* pBufferSize)
{
    // This test cannot be left to the body, which receives the addresses of the locals and does
    // not see the caller's pointers.
    if (pSpecSize == nullptr || pBufferSize == nullptr) return StatusNullPointer;
    int64_t spec = 0, buf = 0;
    const StatusCode st = ownrFilterBorderGetSizeBody(ownrWidenV(kernelVolume), ownrWidenV(dstVolume), dataType, kernelType, numChannels, &spec, &buf);
    if (st != StatusOk) return st;
    // The int32 results must hold the sizes, or a caller would allocate too little.
    if (spec > INT32_MAX || buf > INT32_MAX) return StatusSizeOverflow;
    *pSpecSize = int32_t(spec);
    *pBufferSize = int32_t(buf);
    return StatusOk;
}
ZYLIMAGE_API StatusCode zylrFilterBorderGetSize_L(VolumeSizeL kernelVolume, VolumeSizeL dstVolume, DataTypeCode dataType, DataTypeCode kernelType, int32_t numChannels, int64_t* pSpecSize, int64_t* pBufferSize)
{
    return ownrFilterBorderGetSizeBody(kernelVolume, dstVolume, dataType, kernelType, numChannels, pSpecSize, pBufferSize);
}

// The pointer type sets W, so this builds a spec of kind 0, 1 or 2 by data type and refuses 32f
// and 64f data.
ZYLIMAGE_API StatusCode zylrFilterBorderInit_16s(const int16_t* pKernel, VolumeSize kernelVolume, int32_t divisor, DataTypeCode dataType, int32_t numChannels, VolumeFilterBorderSpec* pSpec)
{
    return ownrFilterBorderInitBody(pKernel, ownrWidenV(kernelVolume), divisor, dataType, numChannels, pSpec);
}
ZYLIMAGE_API StatusCode zylrFilterBorderInit_16s_L(const int16_t* pKernel, VolumeSizeL kernelVolume, int32_t divisor, DataTypeCode dataType, int32_t numChannels, VolumeFilterBorderSpec* pSpec)
{
    return ownrFilterBorderInitBody(pKernel, kernelVolume, divisor, dataType, numChannels, pSpec);
}
// Builds kinds 3 to 6, so float weights serve the three integer types as well as 32f data. No
// divisor is stored, so scaling has to be in the weights already.
ZYLIMAGE_API StatusCode zylrFilterBorderInit_32f(const float* pKernel, VolumeSize kernelVolume, DataTypeCode dataType, int32_t numChannels, VolumeFilterBorderSpec* pSpec)
{
    return ownrFilterBorderInitBody(pKernel, ownrWidenV(kernelVolume), 1, dataType, numChannels, pSpec);
}
ZYLIMAGE_API StatusCode zylrFilterBorderInit_32f_L(const float* pKernel, VolumeSizeL kernelVolume, DataTypeCode dataType, int32_t numChannels, VolumeFilterBorderSpec* pSpec)
{
    return ownrFilterBorderInitBody(pKernel, kernelVolume, 1, dataType, numChannels, pSpec);
}
ZYLIMAGE_API StatusCode zylrFilterBorderInit_64f(const double* pKernel, VolumeSize kernelVolume, DataTypeCode dataType, int32_t numChannels, VolumeFilterBorderSpec* pSpec)
{
    return ownrFilterBorderInitBody(pKernel, ownrWidenV(kernelVolume), 1, dataType, numChannels, pSpec);
}
ZYLIMAGE_API StatusCode zylrFilterBorderInit_64f_L(const double* pKernel, VolumeSizeL kernelVolume, DataTypeCode dataType, int32_t numChannels, VolumeFilterBorderSpec* pSpec)
{
    return ownrFilterBorderInitBody(pKernel, kernelVolume, 1, dataType, numChannels, pSpec);
}

// Pointers become untyped on the way in, so the data type constant sets the sample size, the
// kernel and the specs accepted, for 8u kinds 0 and 3. The border value is passed on untyped too
// and must point to a sample of this type.
ZYLIMAGE_API StatusCode zylrFilterBorder_8u_C1V(const uint8_t* pSrc, int32_t srcPlaneStep, int32_t srcStep, uint8_t* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t borderType, const uint8_t* pBorderValue, const VolumeFilterBorderSpec* pSpec, uint8_t* pBuffer)
{
    return ownrFilterBorderBody(pSrc, srcPlaneStep, srcStep, pDst, dstPlaneStep, dstStep, ownrWidenV(dstVolume), borderType, pBorderValue, pSpec, pBuffer, DataType8u);
}
ZYLIMAGE_API StatusCode zylrFilterBorder_8u_C1V_L(const uint8_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, uint8_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int32_t borderType, const uint8_t* pBorderValue, const VolumeFilterBorderSpec* pSpec, uint8_t* pBuffer)
{
    return ownrFilterBorderBody(pSrc, srcPlaneStep, srcStep, pDst, dstPlaneStep, dstStep, dstVolume, borderType, pBorderValue, pSpec, pBuffer, DataType8u);
}

// Accepts specs of kind 2 or 5 and refuses others with StatusBadContext.
ZYLIMAGE_API StatusCode zylrFilterBorder_16u_C1V(const uint16_t* pSrc, int32_t srcPlaneStep, int32_t srcStep, uint16_t* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t borderType, const uint16_t* pBorderValue, const VolumeFilterBorderSpec* pSpec, uint8_t* pBuffer)
{
    return ownrFilterBorderBody(pSrc, srcPlaneStep, srcStep, pDst, dstPlaneStep, dstStep, ownrWidenV(dstVolume), borderType, pBorderValue, pSpec, pBuffer, DataType16u);
}
ZYLIMAGE_API StatusCode zylrFilterBorder_16u_C1V_L(const uint16_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, uint16_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int32_t borderType, const uint16_t* pBorderValue, const VolumeFilterBorderSpec* pSpec, uint8_t* pBuffer)
{
    return ownrFilterBorderBody(pSrc, srcPlaneStep, srcStep, pDst, dstPlaneStep, dstStep, dstVolume, borderType, pBorderValue, pSpec, pBuffer, DataType16u);
}

// Accepts kinds 1 and 4. A 16u spec is refused although its samples have the same size, because
// the kind also tells signed from unsigned data.
ZYLIMAGE_API StatusCode zylrFilterBorder_16s_C1V(const int16_t* pSrc, int32_t srcPlaneStep, int32_t srcStep, int16_t* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t borderType, const int16_t* pBorderValue, const VolumeFilterBorderSpec* pSpec, uint8_t* pBuffer)
{
    return ownrFilterBorderBody(pSrc, srcPlaneStep, srcStep, pDst, dstPlaneStep, dstStep, ownrWidenV(dstVolume), borderType, pBorderValue, pSpec, pBuffer, DataType16s);
}
ZYLIMAGE_API StatusCode zylrFilterBorder_16s_C1V_L(const int16_t* pSrc, int64_t srcPlaneStep, int64_t srcStep, int16_t* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int32_t borderType, const int16_t* pBorderValue, const VolumeFilterBorderSpec* pSpec, uint8_t* pBuffer)
{
    return ownrFilterBorderBody(pSrc, srcPlaneStep, srcStep, pDst, dstPlaneStep, dstStep, dstVolume, borderType, pBorderValue, pSpec, pBuffer, DataType16s);
}

// Accepts kind 6 alone; a spec of float weights built for integer data has kind 3, 4 or 5 and is
// refused.
ZYLIMAGE_API StatusCode zylrFilterBorder_32f_C1V(const float* pSrc, int32_t srcPlaneStep, int32_t srcStep, float* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t borderType, const float* pBorderValue, const VolumeFilterBorderSpec* pSpec, uint8_t* pBuffer)
{
    return ownrFilterBorderBody(pSrc, srcPlaneStep, srcStep, pDst, dstPlaneStep, dstStep, ownrWidenV(dstVolume), borderType, pBorderValue, pSpec, pBuffer, DataType32f);
}
ZYLIMAGE_API StatusCode zylrFilterBorder_32f_C1V_L(const float* pSrc, int64_t srcPlaneStep, int64_t srcStep, float* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int32_t borderType, const float* pBorderValue, const VolumeFilterBorderSpec* pSpec, uint8_t* pBuffer)
{
    return ownrFilterBorderBody(pSrc, srcPlaneStep, srcStep, pDst, dstPlaneStep, dstStep, dstVolume, borderType, pBorderValue, pSpec, pBuffer, DataType32f);
}

ZYLIMAGE_API StatusCode zylrFilterBorder_64f_C1V(const double* pSrc, int32_t srcPlaneStep, int32_t srcStep, double* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t borderType, const double* pBorderValue, const VolumeFilterBorderSpec* pSpec, uint8_t* pBuffer)
{
    return ownrFilterBorderBody(pSrc, srcPlaneStep, srcStep, pDst, dstPlaneStep, dstStep, ownrWidenV(dstVolume), borderType, pBorderValue, pSpec, pBuffer, DataType64f);
}
ZYLIMAGE_API StatusCode zylrFilterBorder_64f_C1V_L(const double* pSrc, int64_t srcPlaneStep, int64_t srcStep, double* pDst, int64_t dstPlaneStep, int64_t dstStep, VolumeSizeL dstVolume, int32_t borderType, const double* pBorderValue, const VolumeFilterBorderSpec* pSpec, uint8_t* pBuffer)
{
    return ownrFilterBorderBody(pSrc, srcPlaneStep, srcStep, pDst, dstPlaneStep, dstStep, dstVolume, borderType, pBorderValue, pSpec, pBuffer, DataType64f);
}

ZYLIMAGE_API StatusCode zylrFilterMedianGetSize(VolumeSize maskVolume, VolumeSize dstVolume, DataTypeCode dataType, int32_t numChannels, int32_t* pSpecSize, int32_t* pBufferSize)
{
    return ownFilterMedianGetBufSize(&maskVolume, &dstVolume, dataType, numChannels, pSpecSize, pBufferSize);
}

// Stores the window, its centre and a slot number as the kind. That number is what the filter call
// tests to tell a median spec from a border one.
ZYLIMAGE_API StatusCode zylrFilterMedianInit(VolumeSize maskVolume, DataTypeCode dataType, int32_t numChannels, VolumeFilterMedianSpec* pSpec)
{
    if (pSpec == nullptr) return StatusNullPointer;
    // Size is tested before oddness here, so a mask of 0 gives StatusBadSize, while the size query
    // reports StatusBadMaskSize for it.
    if (maskVolume.width < 1 || maskVolume.height < 1 || maskVolume.depth < 1) return StatusBadSize;
    if ((maskVolume.width & 1) == 0 || (maskVolume.height & 1) == 0 || (maskVolume.depth & 1) == 0) return StatusBadMaskSize;
    if (!ownrMedianType(dataType)) return StatusBadDataType;
    if (numChannels != 1) return StatusUnsupportedParam;
    pSpec->kind = ownrMedianSlot(dataType);
    pSpec->kw = maskVolume.width;
    pSpec->kh = maskVolume.height;
    pSpec->kd = maskVolume.depth;
    pSpec->ax = (maskVolume.width - 1) / 2;
    pSpec->ay = (maskVolume.height - 1) / 2;
    pSpec->az = (maskVolume.depth - 1) / 2;
    return StatusOk;
}

// A 3x3x3 window takes 8192 bytes of sort space with 8u data but 65536 with 64f, so a buffer sized
// for 8u must not be reused for the wider types below, even though the spec may be.
ZYLIMAGE_API StatusCode zylrFilterMedian_8u_C1V(const uint8_t* pSrc, int32_t srcPlaneStep, int32_t srcStep, uint8_t* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t borderType, const uint8_t* pBorderValue, const VolumeFilterMedianSpec* pSpec, uint8_t* pBuffer)
{
    return ownrFilterMedianBody(pSrc, srcPlaneStep, srcStep, pDst, dstPlaneStep, dstStep, dstVolume, borderType, pBorderValue, pSpec, pBuffer, DataType8u);
}

ZYLIMAGE_API StatusCode zylrFilterMedian_16u_C1V(const uint16_t* pSrc, int32_t srcPlaneStep, int32_t srcStep, uint16_t* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t borderType, const uint16_t* pBorderValue, const VolumeFilterMedianSpec* pSpec, uint8_t* pBuffer)
{
    return ownrFilterMedianBody(pSrc, srcPlaneStep, srcStep, pDst, dstPlaneStep, dstStep, dstVolume, borderType, pBorderValue, pSpec, pBuffer, DataType16u);
}

ZYLIMAGE_API StatusCode zylrFilterMedian_16s_C1V(const int16_t* pSrc, int32_t srcPlaneStep, int32_t srcStep, int16_t* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t borderType, const int16_t* pBorderValue, const VolumeFilterMedianSpec* pSpec, uint8_t* pBuffer)
{
    return ownrFilterMedianBody(pSrc, srcPlaneStep, srcStep, pDst, dstPlaneStep, dstStep, dstVolume, borderType, pBorderValue, pSpec, pBuffer, DataType16s);
}

ZYLIMAGE_API StatusCode zylrFilterMedian_32f_C1V(const float* pSrc, int32_t srcPlaneStep, int32_t srcStep, float* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t borderType, const float* pBorderValue, const VolumeFilterMedianSpec* pSpec, uint8_t* pBuffer)
{
    return ownrFilterMedianBody(pSrc, srcPlaneStep, srcStep, pDst, dstPlaneStep, dstStep, dstVolume, borderType, pBorderValue, pSpec, pBuffer, DataType32f);
}

ZYLIMAGE_API StatusCode zylrFilterMedian_64f_C1V(const double* pSrc, int32_t srcPlaneStep, int32_t srcStep, double* pDst, int32_t dstPlaneStep, int32_t dstStep, VolumeSize dstVolume, int32_t borderType, const double* pBorderValue, const VolumeFilterMedianSpec* pSpec, uint8_t* pBuffer)
{
    return ownrFilterMedianBody(pSrc, srcPlaneStep, srcStep, pDst, dstPlaneStep, dstStep, dstVolume, borderType, pBorderValue, pSpec, pBuffer, DataType64f);
}

} // extern "C"
