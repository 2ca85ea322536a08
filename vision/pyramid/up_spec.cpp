// Layer up: the object's size and Init, and the calls (checks, the
// doubling road of the 1 4 6 4 1 kernel at rate 2, the general road over a
// bordered copy of the source).
#include "vision/pyramid/up.h"

#include <cstring>
#include <limits>

namespace {

// Size in bytes reserved for the object's header, chosen by the width of I. specBytes and upInit
// both use it, so the size reported and the place where the kernel copy starts stay in agreement.
template <class I>
int64_t headerBytes()
{
    return sizeof(I) == 8 ? kPyrUpHeader64 : kPyrUpHeader32;
}

// Bytes reported: the documented formula, or what the largest destination
// the rate allows needs when that is more (rates above 2).
template <class I>
int64_t specBytes(int64_t w, int64_t h, float rate, int64_t k, int ch, int32_t type)
{
    // Pixels in the source once it has a border of (k - 1) / 2 on each side, the same area as bw *
    // bh in layerUp. A 4x3 source with k = 5 gives 8 * 7 = 56.
    const int64_t a = (w + k - 1) * (h + k - 1);
    const int64_t m = std::max(w, h);
    int64_t formula;
    // The 64-bit branch has no ch because its one caller is single-channel; it is the float
    // formula at ch = 1 with 320 in place of 304. For 8u, one channel, 4x4 and k = 5 the last
    // branch gives 304 + 20 + 640 + 128 = 1092.
    if (sizeof(I) == 8)
        formula = 320 + 8 * k + 12 * a + 8 * (m + k - 1);
    else if (type == DataType32f)
        formula = 304 + 8 * k + 12 * ch * a + 8 * ch * (m + k - 1);
    else
        formula = 304 + 4 * k + 10 * ch * a + 16 * ch * (m + k - 1);
    // A NaN rate passes the checks but no layer-up call takes it: only the
    // formula counts then (its up range would be the whole int64 range).
    if (rate != rate)
        return formula;
    RoiSizeL lo, hi;
    // Only hi is used here. layerUp rejects any destination larger than hi for the same source and
    // rate, so hi is the worst case to size for.
    ownGetPyramidUpROI_L({w, h}, &lo, &hi, rate);
    const int elem = type == DataType8u ? 1 : type == DataType16u ? 2 : 4;
    const int64_t tapBytes = type == DataType32f ? 4 : 2;
    // Follows the layout upInit builds: header, up to 31 bytes of padding, k taps, up to 31 bytes
    // of padding, work area. A change to the layout or alignment there must be repeated here.
    const int64_t mine = headerBytes<I>() + 31 + k * tapBytes + 31 + ownPyrUpWorkBytes(w, h, hi.width, hi.height, ch, elem, k);
    return std::max(formula, mine);
}

// Checks run in a fixed order, size, then rate and kernel, then pointer, which decides the status
// when several arguments are bad. *pSize is written only on success.
template <class I, class Size>
StatusCode upGetSize(Size src, float rate, int32_t k, I* pSize, int ch, int32_t type)
{
    if (src.width < 1 || src.height < 1)
        return StatusBadSize;
    if (ownPyrBadRate(rate) || k < 3 || k % 2 == 0)
        return StatusBadArgument;
    if (!pSize)
        return StatusNullPointer;
    constexpr int64_t lim = int64_t(1) << 40;
    // A kernel length over this limit is reported as a bad size, not a bad argument: k = 1048577
    // is odd and passes the check above, but stops here.
    if (int64_t(src.width) >= lim || int64_t(src.height) >= lim || k >= (1 << 20))
        return StatusBadSize;
    const int64_t b = specBytes<I>(src.width, src.height, rate, k, ch, type);
    // The total must fit the caller's integer type. A 20000x20000 8u single-channel source with k
    // = 5 needs about 4.0 billion bytes, too many for int32_t, so the call returns StatusBadSize.
    if (b > std::numeric_limits<I>::max())
        return StatusBadSize;
    *pSize = I(b);
    return StatusOk;
}

// Lays the object out inside the caller's buffer: header, aligned kernel copy, aligned work area.
// The header holds absolute pointers into that buffer, so the buffer must outlive the object, and
// a bytewise copy elsewhere would still point at the old one.
template <class I, class Size, class Tap>
StatusCode upInit(PyramidLayerUpSpec** ppSpec, Size src, float rate, const Tap* t, int32_t k, int32_t mode,
                  uint8_t* pBuf, int32_t type)
{
    if (src.width < 1 || src.height < 1)
        return StatusBadSize;
    if (ownPyrBadRate(rate) || k < 3 || k % 2 == 0)
        return StatusBadArgument;
    if (!ppSpec || !t || !pBuf)
        return StatusNullPointer;
    // Tested after the pointers, so a null pointer together with a wrong mode reports the null
    // pointer. Nothing has been written to the buffer yet when any of these checks fails.
    if (mode != 2)
        return StatusBadArgument;
    using Spec = PyramidLayerUpSpecT<I>;
    // The object starts wherever the caller's buffer does: its header is
    // built in a copy and stored bytewise.
    Spec header;
    // Loads the bytes already in the buffer first, so header bytes that no assignment below
    // touches are written back unchanged.
    std::memcpy(&header, pBuf, sizeof header);
    Spec* sp = &header;
    sp->kernelLength = k;
    sp->dataType = type;
    // Kept as the upper limit for later calls: layerUp accepts a smaller source than this, but not
    // a wider or taller one.
    sp->srcWidth = I(src.width);
    sp->srcHeight = I(src.height);
    sp->mode = 2;
    sp->rate = rate;
    sp->flag14641 = 0;
    const uintptr_t base = reinterpret_cast<uintptr_t>(pBuf);
    // Rounds the address after the header up to a multiple of 32: an address ending in 0x50 moves
    // to 0x60, one already aligned stays. The padding depends on the buffer's own address, which
    // is why specBytes allows for the full 31 bytes.
    Tap* copy = reinterpret_cast<Tap*>((base + uintptr_t(headerBytes<I>()) + 31) & ~uintptr_t(31));
    sp->kernelCopy = copy;
    const int h = (k - 1) / 2;
    bool odd = false;
    // Compares the taps in pairs outwards from the centre. A mismatch only changes the returned
    // status; the copy made below takes its taps from the left half and the centre and mirrors
    // them.
    for (int i = 0; i < h; ++i) {
        if constexpr (std::is_floating_point_v<Tap>)
            odd = odd || std::fabs(t[h - 1 - i] - t[h + 1 + i]) > FLT_MIN;
        else
            odd = odd || t[h - 1 - i] != t[h + 1 + i];
    }
    if constexpr (std::is_floating_point_v<Tap>) {
        float s = 0.0f;
        for (int i = 0; i < h; ++i)
            s += 2.0f * t[i];
        // Sum of the mirrored kernel, left half counted twice plus the centre. Dividing by it
        // makes the taps add up to 1: 1 4 6 4 1 has s = 16 and becomes 0.0625 0.25 0.375 0.25
        // 0.0625.
        s = t[h] + s;
        // A kernel whose taps cancel out has no usable reciprocal, so r is ignored and the taps
        // are copied unscaled.
        const bool norm = std::fabs(s) > FLT_MIN;
        const float r = 1.0f / s;
        copy[h] = norm ? t[h] * r : t[h];
        for (int i = 0; i < h; ++i)
            copy[i] = copy[k - 1 - i] = norm ? t[i] * r : t[i];
    } else {
        // Matches the raw taps, so a multiple such as 2 8 12 8 2 leaves the flag at 0 and takes
        // the general road, although its scaled copy comes out the same.
        if (k == 5 && t[0] == 1 && t[1] == 4 && t[2] == 6 && t[3] == 4 && t[4] == 1)
            sp->flag14641 = 1;
        float s4 = 0.0f;
        for (int i = 0; i < h; ++i)
            s4 += float(8 * int32_t(t[i]));
        // Four times the sum of the mirrored kernel, so 1 4 6 4 1 gives 40 + 24 = 64. The factor 4
        // cancels in the divisions below, where the taps are multiplied by 4 as well.
        s4 = float(4 * int32_t(t[h])) + s4;
        if (std::fabs(s4) > FLT_MIN) {
            // Keeps the low 16 bits as a signed value and then halves it. A value outside the
            // int16_t range wraps instead of saturating: 40000 becomes -25536 and then -12768.
            auto low = [](int32_t v) { return int16_t(int16_t(uint16_t(uint32_t(v))) >> 1); };
            // Scales the centre so that, after the halving in low, the whole kernel adds up to
            // about 8192. For 1 4 6 4 1 this is 24 * 8192 / 32 + 0.5 = 6144.5, stored as 3072.
            const float vc = (float(4 * int32_t(t[h])) * 8192.0f) / (s4 * 0.5f) + 0.5f;
            copy[h] = low(pyru::truncSat32(vc));
            const float inv = 1.0f / s4;
            for (int i = 0; i < h; ++i) {
                // The side taps use the reciprocal and a fused multiply-add, which rounds once; a
                // separate multiply and add could round differently and change a tap. For 1 4 6 4
                // 1 they become 512 and 2048, and 2 * 512 + 2 * 2048 + 3072 = 8192.
                const float v = std::fma(inv, float(4 * int32_t(t[i])) * 16384.0f, 0.5f);
                copy[i] = copy[k - 1 - i] = low(pyru::truncSat32(v));
            }
        } else {
            // The sum is zero, so there is nothing to divide by and the taps are kept as given.
            copy[h] = t[h];
            for (int i = 0; i < h; ++i)
                copy[i] = copy[k - 1 - i] = t[i];
        }
    }
    // The second alignment step: the work area starts at the first multiple of 32 at or after the
    // end of the k taps.
    sp->workArea = reinterpret_cast<void*>((reinterpret_cast<uintptr_t>(copy + k) + 31) & ~uintptr_t(31));
    // The header goes back only once both pointers are set. The returned object is pBuf itself, so
    // there is no separate allocation to free.
    std::memcpy(pBuf, &header, sizeof header);
    *ppSpec = reinterpret_cast<PyramidLayerUpSpec*>(pBuf);
    // The warning still comes with a complete object. A kernel 1 4 6 3 1 is filtered as 1 4 6 4 1,
    // because the left half is mirrored.
    return odd ? StatusWarnAsymmetricKernel : StatusOk;
}

// 1 4 6 4 1 divided by 16. All five values are exact in binary, so the bytewise comparison in
// layerUp can match the taps upInit normalised.
constexpr float k14641f[5] = {0.0625f, 0.25f, 0.375f, 0.25f, 0.0625f};

// Checks the arguments, then picks a doubling routine or the general filter. pSpec must come from
// the Init of the same pixel type and size family, since L selects the header layout and T the
// type the kernel copy is read as. The work area is written during the call, so two calls must not
// share one object at the same time.
template <class T, int Ch, bool L>
StatusCode layerUp(const T* src, int64_t srcStep, int64_t w, int64_t h, T* dst, int64_t dstStep, int64_t dw,
                   int64_t dh, const PyramidLayerUpSpec* pSpec)
{
    using I = std::conditional_t<L, int64_t, int32_t>;
    using Spec = PyramidLayerUpSpecT<I>;
    constexpr int64_t s = sizeof(T);
    if (!src || !dst || !pSpec)
        return StatusNullPointer;
    if (w < 1 || h < 1)
        return StatusBadSize;
    // Steps are in bytes and must cover a full row: three float channels at width 10 need at least
    // 120.
    if (srcStep < Ch * s * w || dstStep < Ch * s * dw)
        return StatusBadStep;
    if (s > 1 && (srcStep % s != 0 || dstStep % s != 0))
        return StatusStepNotMultiple;
    // The object may start at any address, so the header is copied out before its fields are read.
    Spec header;
    std::memcpy(&header, pSpec, sizeof header);
    const Spec* sp = &header;
    const float rate = sp->rate;
    // Written as a negation so that a NaN rate, which upInit lets through, is rejected here. A
    // rate of exactly 1 is refused too.
    if (!(rate > 1.0f) || rate > 10.0f)
        return StatusBadArgument;
    RoiSizeL lo, hi;
    ownGetPyramidUpROI_L({w, h}, &lo, &hi, rate);
    // The destination is not tied to one size: any width and height within the range for this
    // source and rate is accepted.
    if (dh < lo.height || dw < lo.width || dh > hi.height || dw > hi.width)
        return StatusBadSize;
    // The work area was sized for the source Init was given.
    if (w > int64_t(sp->srcWidth) || h > int64_t(sp->srcHeight))
        return StatusBadSize;

    const int32_t k = sp->kernelLength;
    // Both sides must be even for the doubling routines. They are given dh but not dw, so an odd
    // width could not be passed on to them.
    const bool even = dw % 2 == 0 && dh % 2 == 0;
    void* work = sp->workArea;
    if constexpr (std::is_same_v<T, uint8_t>) {
        // Only 8u looks at the flag. upInit sets it for 16u kernels as well, but those calls go on
        // to the general filter.
        if (sp->flag14641 && rate == 2.0f && even) {
            ownPyrUp2x_8u<Ch>(src, srcStep, w, h, dst, dstStep, dh, work);
            return StatusOk;
        }
    }
    if constexpr (std::is_same_v<T, float>) {
        const float* g = static_cast<const float*>(sp->kernelCopy);
        // The length test must come first: a 3-tap copy holds 12 bytes while the comparison reads
        // 20. Because normalised taps are compared, a float kernel 2 8 12 8 2 takes this road too.
        if (k == 5 && rate == 2.0f && even && std::memcmp(g, k14641f, sizeof k14641f) == 0) {
            ownPyrUp2x_32f<Ch, L>(src, srcStep, w, h, dst, dstStep, dh, work);
            return StatusOk;
        }
    }
    // Half the kernel length, 2 for k = 5, is the border put around the source so that the filter
    // can read past its edges.
    const int64_t t = k / 2;
    const int64_t bw = w + 2 * t, bh = h + 2 * t;
    T* bsrc = static_cast<T*>(work);
    // The source is copied into the start of the work area with its border; the general filters
    // read this copy and not the caller's image.
    pyru::border<T>(src, srcStep, w, h, Ch, bsrc, t);
    uint8_t* after = static_cast<uint8_t*>(work) + ownPyrRound32(bw * bh * Ch * s);
    float* table = reinterpret_cast<float*>(after);
    // The table and the accumulator are sized for the longer destination side.
    const int64_t d = std::max(dw, dh);
    void* acc = table + (d + 2 * t);
    // Skips the table of d + 2 * t floats and Ch * d four-byte accumulators. With one channel, d =
    // 8 and t = 2 that is 48 + 32 = 80 bytes before rounding. This layout has to stay within what
    // ownPyrUpWorkBytes counts.
    void* rows = after + ownPyrRound32(4 * (d + 2 * t) + 4 * Ch * d);
    if constexpr (std::is_same_v<T, float>)
        ownPyrUpFilterFloat<Ch, L>(bsrc, bw, bh, t, dst, dstStep, dw, dh, rate,
                                   static_cast<const float*>(sp->kernelCopy), table, static_cast<float*>(rows));
    else
        ownPyrUpFilterInt<T, Ch>(bsrc, bw, bh, t, dst, dstStep, dw, dh, rate,
                                 static_cast<const int16_t*>(sp->kernelCopy), table, acc, rows);
    // Reaching this point means the general filter ran; the doubling roads have returned already.
    return StatusOk;
}

} // namespace


extern "C" ZYLVISION_API StatusCode zyliPyramidLayerUpGetSize_8u_C1R(RoiSize srcRoi, float rate, int32_t kernelSize,
                                                                    int32_t* pSpecSize)
{
    return upGetSize<int32_t>(srcRoi, rate, kernelSize, pSpecSize, 1, DataType8u);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerUpGetSize_8u_C3R(RoiSize srcRoi, float rate, int32_t kernelSize,
                                                                    int32_t* pSpecSize)
{
    return upGetSize<int32_t>(srcRoi, rate, kernelSize, pSpecSize, 3, DataType8u);
}

// The 16u calls share the fixed formula with 8u; only the computed need differs, through the
// two-byte element size.
extern "C" ZYLVISION_API StatusCode zyliPyramidLayerUpGetSize_16u_C1R(RoiSize srcRoi, float rate, int32_t kernelSize,
                                                                     int32_t* pSpecSize)
{
    return upGetSize<int32_t>(srcRoi, rate, kernelSize, pSpecSize, 1, DataType16u);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerUpGetSize_16u_C3R(RoiSize srcRoi, float rate, int32_t kernelSize,
                                                                     int32_t* pSpecSize)
{
    return upGetSize<int32_t>(srcRoi, rate, kernelSize, pSpecSize, 3, DataType16u);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerUpGetSize_32f_C1R(RoiSize srcRoi, float rate, int32_t kernelSize,
                                                                     int32_t* pSpecSize)
{
    return upGetSize<int32_t>(srcRoi, rate, kernelSize, pSpecSize, 1, DataType32f);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerUpGetSize_32f_C3R(RoiSize srcRoi, float rate, int32_t kernelSize,
                                                                     int32_t* pSpecSize)
{
    return upGetSize<int32_t>(srcRoi, rate, kernelSize, pSpecSize, 3, DataType32f);
}

// The only size query that counts in 64 bits. Its result belongs with the _L Init, which uses the
// same 64-bit header.
extern "C" ZYLVISION_API StatusCode zyliPyramidLayerUpGetSize_32f_C1R_L(RoiSizeL srcRoi, float rate,
                                                                       int32_t kernelSize, int64_t* pSpecSize)
{
    return upGetSize<int64_t>(srcRoi, rate, kernelSize, pSpecSize, 1, DataType32f);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerUpInit_8u_C1R(PyramidLayerUpSpec** ppSpec, RoiSize srcRoi,
                                                                 float rate, const int16_t* pKernel,
                                                                 int32_t kernelSize, int32_t mode, uint8_t* pBuffer)
{
    return upInit<int32_t>(ppSpec, srcRoi, rate, pKernel, kernelSize, mode, pBuffer, DataType8u);
}

// Passes on the same arguments as the C1R Init, because the channel count is not stored in the
// object. The buffer must therefore have the size reported by the C3R query, which is what makes
// room for three channels.
extern "C" ZYLVISION_API StatusCode zyliPyramidLayerUpInit_8u_C3R(PyramidLayerUpSpec** ppSpec, RoiSize srcRoi,
                                                                 float rate, const int16_t* pKernel,
                                                                 int32_t kernelSize, int32_t mode, uint8_t* pBuffer)
{
    return upInit<int32_t>(ppSpec, srcRoi, rate, pKernel, kernelSize, mode, pBuffer, DataType8u);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerUpInit_16u_C1R(PyramidLayerUpSpec** ppSpec, RoiSize srcRoi,
                                                                  float rate, const int16_t* pKernel,
                                                                  int32_t kernelSize, int32_t mode, uint8_t* pBuffer)
{
    return upInit<int32_t>(ppSpec, srcRoi, rate, pKernel, kernelSize, mode, pBuffer, DataType16u);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerUpInit_16u_C3R(PyramidLayerUpSpec** ppSpec, RoiSize srcRoi,
                                                                  float rate, const int16_t* pKernel,
                                                                  int32_t kernelSize, int32_t mode, uint8_t* pBuffer)
{
    return upInit<int32_t>(ppSpec, srcRoi, rate, pKernel, kernelSize, mode, pBuffer, DataType16u);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerUpInit_32f_C1R(PyramidLayerUpSpec** ppSpec, RoiSize srcRoi,
                                                                  float rate, const float* pKernel,
                                                                  int32_t kernelSize, int32_t mode, uint8_t* pBuffer)
{
    return upInit<int32_t>(ppSpec, srcRoi, rate, pKernel, kernelSize, mode, pBuffer, DataType32f);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerUpInit_32f_C3R(PyramidLayerUpSpec** ppSpec, RoiSize srcRoi,
                                                                  float rate, const float* pKernel,
                                                                  int32_t kernelSize, int32_t mode, uint8_t* pBuffer)
{
    return upInit<int32_t>(ppSpec, srcRoi, rate, pKernel, kernelSize, mode, pBuffer, DataType32f);
}

// Builds the object with the 64-bit header, so it is meant for zyliPyramidLayerUp_32f_C1R_L and
// not for the 32-bit calls.
extern "C" ZYLVISION_API StatusCode zyliPyramidLayerUpInit_32f_C1R_L(PyramidLayerUpSpec** ppSpec, RoiSizeL srcRoi,
                                                                    float rate, const float* pKernel,
                                                                    int32_t kernelSize, int32_t mode,
                                                                    uint8_t* pBuffer)
{
    return upInit<int64_t>(ppSpec, srcRoi, rate, pKernel, kernelSize, mode, pBuffer, DataType32f);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerUp_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoi,
                                                             uint8_t* pDst, int32_t dstStep, RoiSize dstRoi,
                                                             const PyramidLayerUpSpec* pSpec)
{
    return layerUp<uint8_t, 1, false>(pSrc, srcStep, srcRoi.width, srcRoi.height, pDst, dstStep, dstRoi.width,
                                      dstRoi.height, pSpec);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerUp_8u_C3R(const uint8_t* pSrc, int32_t srcStep, RoiSize srcRoi,
                                                             uint8_t* pDst, int32_t dstStep, RoiSize dstRoi,
                                                             const PyramidLayerUpSpec* pSpec)
{
    return layerUp<uint8_t, 3, false>(pSrc, srcStep, srcRoi.width, srcRoi.height, pDst, dstStep, dstRoi.width,
                                      dstRoi.height, pSpec);
}

// 16u goes through the general filter at every rate, including rate 2 with the 1 4 6 4 1 kernel.
extern "C" ZYLVISION_API StatusCode zyliPyramidLayerUp_16u_C1R(const uint16_t* pSrc, int32_t srcStep,
                                                              RoiSize srcRoi, uint16_t* pDst, int32_t dstStep,
                                                              RoiSize dstRoi, const PyramidLayerUpSpec* pSpec)
{
    return layerUp<uint16_t, 1, false>(pSrc, srcStep, srcRoi.width, srcRoi.height, pDst, dstStep, dstRoi.width,
                                       dstRoi.height, pSpec);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerUp_16u_C3R(const uint16_t* pSrc, int32_t srcStep,
                                                              RoiSize srcRoi, uint16_t* pDst, int32_t dstStep,
                                                              RoiSize dstRoi, const PyramidLayerUpSpec* pSpec)
{
    return layerUp<uint16_t, 3, false>(pSrc, srcStep, srcRoi.width, srcRoi.height, pDst, dstStep, dstRoi.width,
                                       dstRoi.height, pSpec);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerUp_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize srcRoi,
                                                              float* pDst, int32_t dstStep, RoiSize dstRoi,
                                                              const PyramidLayerUpSpec* pSpec)
{
    return layerUp<float, 1, false>(pSrc, srcStep, srcRoi.width, srcRoi.height, pDst, dstStep, dstRoi.width,
                                    dstRoi.height, pSpec);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerUp_32f_C3R(const float* pSrc, int32_t srcStep, RoiSize srcRoi,
                                                              float* pDst, int32_t dstStep, RoiSize dstRoi,
                                                              const PyramidLayerUpSpec* pSpec)
{
    return layerUp<float, 3, false>(pSrc, srcStep, srcRoi.width, srcRoi.height, pDst, dstStep, dstRoi.width,
                                    dstRoi.height, pSpec);
}

// L = true makes layerUp read the 64-bit header, so pSpec has to come from the _L Init.
extern "C" ZYLVISION_API StatusCode zyliPyramidLayerUp_32f_C1R_L(const float* pSrc, int64_t srcStep, RoiSizeL srcRoi,
                                                                float* pDst, int64_t dstStep, RoiSizeL dstRoi,
                                                                const PyramidLayerUpSpec* pSpec)
{
    return layerUp<float, 1, true>(pSrc, srcStep, srcRoi.width, srcRoi.height, pDst, dstStep, dstRoi.width,
                                   dstRoi.height, pSpec);
}
