// Image square: integers squared exactly, scaled by 2^-sf, rounded half to
// even and saturated (the vector squares do it, so an image and a vector
// square give the same elements); floats as the single-precision product
// x * x. Four-channel integer regions and float regions whose rows lie back
// to back are taken as one long row.
#include "zylimage.h"
#include "zylsignal.h"

#include "image/arith/unary.h"

#include <immintrin.h>

#include <cstdint>
#include <type_traits>

namespace {

// One float row squared; s may be d.
void ownSqrRow_32f(const float* s, float* d, int64_t n)
{
    // The index runs on through every stage below, each one starting where the last stopped. With
    // AVX2 a row of 31 elements takes one pass of 16, one step of 8, one step of 4 and then 3
    // single elements. A count of 0 satisfies none of the conditions, so neither pointer is
    // touched, and ownSqrRowStream_32f relies on that when its head or tail is empty.
    int64_t i = 0;
#if defined(__AVX2__)
    // Both vectors are loaded before either is stored, and each result goes back to the position
    // it was read from, so s equal to d works. The unaligned loads and stores put no demand on the
    // address of either row.
    for (; i + 16 <= n; i += 16) {
        const __m256 a = _mm256_loadu_ps(s + i);
        const __m256 b = _mm256_loadu_ps(s + i + 8);
        _mm256_storeu_ps(d + i, _mm256_mul_ps(a, a));
        _mm256_storeu_ps(d + i + 8, _mm256_mul_ps(b, b));
    }
    // A plain test is enough here because the loop above leaves at most 15 elements, so a second
    // group of 8 cannot occur.
    if (i + 8 <= n) {
        const __m256 a = _mm256_loadu_ps(s + i);
        _mm256_storeu_ps(d + i, _mm256_mul_ps(a, a));
        i += 8;
    }
    // At most 7 elements are left by now, so one 128-bit step takes 4 of them and leaves no more
    // than 3 for the scalar loop.
    if (i + 4 <= n) {
        const __m128 a = _mm_loadu_ps(s + i);
        _mm_storeu_ps(d + i, _mm_mul_ps(a, a));
        i += 4;
    }
#endif
    // Finishes the last 0 to 3 elements after the vector steps, or does the entire row when AVX2
    // is not enabled at compile time.
    for (; i < n; ++i)
        d[i] = s[i] * s[i];
}

// The same with non-temporal stores, for two-image work too large to stay
// in the caches: the destination is brought to a 64-byte boundary, then
// whole lines are streamed past the caches.
void ownSqrRowStream_32f(const float* s, float* d, int64_t n)
{
#if defined(__AVX2__)
    // The address is taken as an integer because its remainders by 4 and by 64 decide whether and
    // where streaming can begin.
    const uintptr_t at = reinterpret_cast<uintptr_t>(d);
    // An in-place row keeps to ordinary stores. A destination that is not a multiple of 4 bytes
    // could never reach a 64-byte boundary in whole floats. The minimum of 32 elements guarantees
    // a full streamed line: the head takes at most 15, which leaves at least 17.
    if (s != d && at % 4 == 0 && n >= 32) {
        // Counts the floats up to the next 64-byte boundary. With at % 64 equal to 20 there are 44
        // bytes to go, so head is 11. An address already on the boundary gives 64, which the
        // second remainder turns into 0 rather than 16.
        const int64_t head = int64_t((64 - at % 64) % 64 / 4);
        // The head is written with ordinary stores, since streaming stores need the alignment that
        // is only reached after it.
        ownSqrRow_32f(s, d, head);
        int64_t i = head;
        // The destination d + i is on a 64-byte boundary at every pass, because 16 floats are 64
        // bytes. _mm256_stream_ps requires 32-byte alignment and faults without it, so the step
        // and the head count must change together. The source has no such guarantee and is read
        // with unaligned loads.
        for (; i + 16 <= n; i += 16) {
            const __m256 a = _mm256_loadu_ps(s + i);
            const __m256 b = _mm256_loadu_ps(s + i + 8);
            _mm256_stream_ps(d + i, _mm256_mul_ps(a, a));
            _mm256_stream_ps(d + i + 8, _mm256_mul_ps(b, b));
        }
        // Streaming stores are weakly ordered. The fence makes them visible before any later
        // store, such as one that tells another thread the row is ready.
        _mm_sfence();
        // Up to 15 elements can remain. With n = 100 and a head of 11, five passes bring i to 91
        // and the last 9 elements are squared here.
        ownSqrRow_32f(s + i, d + i, n - i);
        return;
    }
#endif
    // Rows that fail the conditions above, and builds without AVX2, get the same results through
    // ordinary stores.
    ownSqrRow_32f(s, d, n);
}

// From this many bytes of work (read plus written) the two-image float
// forms stream their stores.
inline constexpr int64_t kSqrStreamBytes = 6291457;

// The operation passed as a template argument to ownUnaryR and ownUnaryIR. The element type picks
// the row overload, check judges the arguments, and way picks the AC4 treatment.
struct SqrOp {
    static StatusCode row(const uint8_t* s, uint8_t* d, int32_t n, int sf)
    {
        // Equal pointers go to the in-place vector square, which takes a single pointer. With sf =
        // 1 an element of 5 gives 25 / 2 = 12.5 and is stored as 12; with sf = 0 an element of 20
        // gives 400 and is stored as 255.
        return s == d ? zylsSqr_8u_ISfs(d, n, sf) : zylsSqr_8u_Sfs(s, d, n, sf);
    }
    static StatusCode row(const uint16_t* s, uint16_t* d, int32_t n, int sf)
    {
        // An element of 300 squares to 90000, stored as 65535 with sf = 0 but as 45000 with sf =
        // 1.
        return s == d ? zylsSqr_16u_ISfs(d, n, sf) : zylsSqr_16u_Sfs(s, d, n, sf);
    }
    static StatusCode row(const int16_t* s, int16_t* d, int32_t n, int sf)
    {
        // A square is never negative, so only the upper limit can saturate: -200 gives 40000,
        // stored as 32767 with sf = 0 and as 20000 with sf = 1.
        return s == d ? zylsSqr_16s_ISfs(d, n, sf) : zylsSqr_16s_Sfs(s, d, n, sf);
    }
    // The scale argument is unnamed because floats are not scaled; it is there so that all row
    // overloads share one signature. No element value counts as an error, so the status is
    // StatusOk for any row.
    static StatusCode row(const float* s, float* d, int32_t n, int)
    {
        ownSqrRow_32f(s, d, n);
        return StatusOk;
    }
    // L and T appear in no parameter and so must be named by the caller. The scale factor is
    // ignored, which means no value of it is rejected here.
    template <Layout L, class T>
    static StatusCode check(Roi64 roi, int, std::initializer_list<const void*> ptrs,
                            std::initializer_list<int64_t> steps)
    {
        return ownCheckUnary(roi, ptrs, steps);
    }
    // Integer AC4 rows square all four lanes and keep three; float rows
    // square the colour channels only.
    template <class T>
    static Ac4Way way(bool)
    {
        // Signed 16-bit data is merged like the unsigned types: a square has no invalid input, so
        // the extra fourth result is merely dropped.
        return std::is_floating_point_v<T> ? Ac4Way::Gather : Ac4Way::Merge;
    }
};

// The two-image float rows with streamed stores.
struct SqrStreamOp : SqrOp {
    // Declaring row here hides all the inherited overloads, so this operation serves float rows
    // only, while check and way still come from SqrOp.
    static StatusCode row(const float* s, float* d, int32_t n, int)
    {
        ownSqrRowStream_32f(s, d, n);
        return StatusOk;
    }
};

// The two-image float C1, C3 and C4 forms: streamed stores once the work
// outgrows the caches.
template <Layout L>
StatusCode ownSqr_32f_R(const float* s, int64_t ss, float* d, int64_t sd, Roi64 roi)
{
    // Bytes read plus written, 8 a float element, at least kSqrStreamBytes.
    constexpr int64_t perElement = 8 * kStored<L>;
    // The threshold is divided rounding up, so the comparison is in pixels. With one stored
    // element a pixel, perElement is 8 and the limit is 786433: a 1024 x 768 region (786432
    // pixels) stays below it and 1025 x 768 streams. The sign tests come first because two
    // negative sizes would multiply to a positive product.
    if (roi.width > 0 && roi.height > 0 && roi.width * roi.height >= (kSqrStreamBytes + perElement - 1) / perElement)
        return ownUnaryR<SqrStreamOp, L>(s, ss, d, sd, roi, 0);
    // Regions with a zero or negative side also come here, so they are judged by the same argument
    // check as small images.
    return ownUnaryR<SqrOp, L>(s, ss, d, sd, roi, 0);
}

} // namespace

extern "C" {

// C linkage allows no overloading, so each type and layout has its own exported name. The pointer
// type selects the SqrOp row, and the template argument gives the layout.
ZYLIMAGE_API StatusCode zyliSqr_8u_C1RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<SqrOp, Layout::C1>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
// In-place forms have one pointer and one step, and go to ownUnaryIR instead of ownUnaryR.
ZYLIMAGE_API StatusCode zyliSqr_8u_C1IRSfs(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<SqrOp, Layout::C1>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqr_8u_C3RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<SqrOp, Layout::C3>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqr_8u_C3IRSfs(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<SqrOp, Layout::C3>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqr_8u_C4RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<SqrOp, Layout::C4>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqr_8u_C4IRSfs(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<SqrOp, Layout::C4>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
// AC4 is a separate layout from C4: the fourth channel is not part of the result, and SqrOp::way
// chooses Merge for this type.
ZYLIMAGE_API StatusCode zyliSqr_8u_AC4RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<SqrOp, Layout::AC4>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqr_8u_AC4IRSfs(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<SqrOp, Layout::AC4>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqr_16u_C1RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<SqrOp, Layout::C1>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqr_16u_C1IRSfs(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<SqrOp, Layout::C1>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqr_16u_C3RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<SqrOp, Layout::C3>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqr_16u_C3IRSfs(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<SqrOp, Layout::C3>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqr_16u_C4RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<SqrOp, Layout::C4>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqr_16u_C4IRSfs(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<SqrOp, Layout::C4>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqr_16u_AC4RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<SqrOp, Layout::AC4>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqr_16u_AC4IRSfs(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<SqrOp, Layout::AC4>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
// The 16s forms differ from the 16u ones only in pointer type, which is enough to select the
// signed row and its limit of 32767.
ZYLIMAGE_API StatusCode zyliSqr_16s_C1RSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<SqrOp, Layout::C1>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqr_16s_C1IRSfs(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<SqrOp, Layout::C1>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqr_16s_C3RSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<SqrOp, Layout::C3>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqr_16s_C3IRSfs(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<SqrOp, Layout::C3>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqr_16s_C4RSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<SqrOp, Layout::C4>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqr_16s_C4IRSfs(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<SqrOp, Layout::C4>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqr_16s_AC4RSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<SqrOp, Layout::AC4>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliSqr_16s_AC4IRSfs(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<SqrOp, Layout::AC4>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
// The float forms take no scale factor. This one goes through ownSqr_32f_R, which chooses between
// ordinary and streamed stores by region size.
ZYLIMAGE_API StatusCode zyliSqr_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSqr_32f_R<Layout::C1>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize));
}
// In-place float work skips the size test and uses SqrOp directly, since ownSqrRowStream_32f would
// not stream a row onto itself anyway.
ZYLIMAGE_API StatusCode zyliSqr_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<SqrOp, Layout::C1>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliSqr_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSqr_32f_R<Layout::C3>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize));
}
ZYLIMAGE_API StatusCode zyliSqr_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<SqrOp, Layout::C3>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliSqr_32f_C4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownSqr_32f_R<Layout::C4>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize));
}
ZYLIMAGE_API StatusCode zyliSqr_32f_C4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<SqrOp, Layout::C4>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
// Unlike the C1, C3 and C4 two-image forms, this one uses SqrOp at any size and so never streams
// its stores.
ZYLIMAGE_API StatusCode zyliSqr_32f_AC4R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<SqrOp, Layout::AC4>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliSqr_32f_AC4IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<SqrOp, Layout::AC4>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}

} // extern "C"
