// Work on spectra: multiplication of packed spectra (plain and by the
// conjugate), conversion between packed and full complex spectra, magnitude
// and phase of packed spectra, and magnitude, phase and polar conversion of
// complex images. Values that are only moved are copied bit for bit; a
// conjugate flips the sign bit of the imaginary part.
#include "image/transform/spec2d.h"

#include <bit>
#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

// Steps count bytes, not elements, so the offset is added to a byte pointer and then cast back,
// keeping the constness of T. The product is formed in 64 bits: row 50000 at a step of 65536 lies
// 3276800000 bytes in, more than an int32_t holds.
template <class T>
inline T* rowPtr(T* base, int64_t step, int64_t y)
{
    using B = std::conditional_t<std::is_const_v<T>, const uint8_t, uint8_t>;
    return reinterpret_cast<T*>(reinterpret_cast<B*>(base) + y * step);
}

// Works on the bit pattern, so zeros and NaNs change only in their sign bit: 0.0 becomes -0.0.
inline float flipSign(float x) { return std::bit_cast<float>(std::bit_cast<uint32_t>(x) ^ 0x80000000u); }

// ---- packed multiplication -------------------------------------------------------

template <int NC, int PS>
struct Px {
    // nc is the number of channels computed and ps the distance in floats between pixels. With nc
    // = 3 and ps = 4 the loops over k stop before the fourth float, which therefore keeps its old
    // value in the destination.
    static constexpr int nc = NC, ps = PS;
};

// D = A * B or A * conj(B) over one packed layout. Every output reads both
// values of both operands first, so D may be A, B or both (same pointer and
// step) and the result is that of distinct images.
template <class P, bool Conj>
void mulPacked(const float* A, int64_t aStep, const float* B, int64_t bStep, float* D, int64_t dStep, int64_t W,
               int64_t H)
{
    // Number of complex pairs in a row; pair u sits in pixel columns 2u - 1 and 2u. W = 8 gives 3
    // pairs in columns 1 to 6, with columns 0 and 7 handled separately; W = 5 gives 2 pairs in
    // columns 1 to 4 and only column 0 is left over.
    const int64_t m = (W - 1) / 2;
    // For the bins that are their own mirror image, whose imaginary part is zero and not stored.
    // Conjugation does not alter them, so one product serves both values of Conj.
    auto real = [&](int64_t r, int64_t c) {
        const float* a = rowPtr(A, aStep, r) + c * P::ps;
        const float* b = rowPtr(B, bStep, r) + c * P::ps;
        float* d = rowPtr(D, dStep, r) + c * P::ps;
        for (int k = 0; k < P::nc; ++k)
            d[k] = a[k] * b[k];
    };
    // A pair whose real part is at (r0, c0) and imaginary part at (r1, c1).
    auto pair = [&](const float* a0, const float* a1, const float* b0, const float* b1, float* d0, float* d1) {
        // All four inputs of a channel are loaded before either output is stored. With D equal to
        // A or B, storing d0 first would otherwise destroy a value that d1 still needs.
        for (int k = 0; k < P::nc; ++k) {
            const float a = a0[k], b = a1[k], c = b0[k], d = b1[k];
            // (a + bi)(c - di). For 1 + 2i and 3 + 4i this gives 3 + 8 = 11 and 6 - 4 = 2, while
            // the plain product below gives 3 - 8 = -5 and 4 + 6 = 10.
            if constexpr (Conj) {
                d0[k] = a * c + b * d;
                d1[k] = b * c - a * d;
            } else {
                d0[k] = a * c - b * d;
                d1[k] = a * d + b * c;
            }
        }
    };
    // Multiplies the pairs of row r, pixel columns 1 to 2m. Column 0 and, for even W, column W - 1
    // are left to real and vertical, because their values pair up down the column instead of along
    // the row.
    auto horizontal = [&](int64_t r) {
        const float* a = rowPtr(A, aStep, r);
        const float* b = rowPtr(B, bStep, r);
        float* d = rowPtr(D, dStep, r);
        if constexpr (P::nc == 1) {
            // Adjacent complex values from float 1 on. Both products rounded,
            // then one add/subtract: written out, since the compiler would
            // fuse a product into the alternating sum.
            int64_t u = 1;
#if defined(__AVX2__)
            // addsub subtracts in the even lanes and adds in the odd ones, which gives ar br - ai
            // bi and ai br + ar bi. Flipping the sign of t2 swaps the two operations and so yields
            // the product with conj(y).
            auto product = [](__m256 x, __m256 y) {
                const __m256 t1 = _mm256_mul_ps(x, _mm256_moveldup_ps(y));                          // ar br, ai br
                const __m256 t2 = _mm256_mul_ps(_mm256_permute_ps(x, 0xB1), _mm256_movehdup_ps(y));  // ai bi, ar bi
                return Conj ? _mm256_addsub_ps(t1, _mm256_xor_ps(t2, _mm256_set1_ps(-0.0f))) : _mm256_addsub_ps(t1, t2);
            };
            // Four pairs fill one vector of eight floats, and pair u starts at float 2u - 1. With
            // m = 6 the loop runs once, over floats 1 to 8, and leaves u = 5 for the masked step.
            for (; u + 3 <= m; u += 4)
                _mm256_storeu_ps(d + 2 * u - 1,
                                 product(_mm256_loadu_ps(a + 2 * u - 1), _mm256_loadu_ps(b + 2 * u - 1)));
            if (u <= m) {
                // The last one to three pairs through masked loads and stores.
                const int rest = int(2 * (m - u + 1));
                // Lanes with an index below rest are selected. For m = 6 and u = 5, rest is 4, so
                // floats 9 to 12 are processed. The unselected lanes are neither read nor written,
                // which protects the last column of an even W and whatever lies behind the row.
                const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(rest), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
                const __m256 t = product(_mm256_maskload_ps(a + 2 * u - 1, mask), _mm256_maskload_ps(b + 2 * u - 1, mask));
                _mm256_maskstore_ps(d + 2 * u - 1, mask, t);
                // Puts u past the end so that the scalar loop below finds nothing left to do; that
                // loop does the work only in builds without AVX2.
                u = m + 1;
            }
#endif
            // The four values are copied to locals before the stores, for the same in-place reason
            // as in pair.
            for (; u <= m; ++u) {
                const float ar = a[2 * u - 1], ai = a[2 * u], br = b[2 * u - 1], bi = b[2 * u];
                if constexpr (Conj) {
                    d[2 * u - 1] = ar * br + ai * bi;
                    d[2 * u] = ai * br - ar * bi;
                } else {
                    d[2 * u - 1] = ar * br - ai * bi;
                    d[2 * u] = ar * bi + ai * br;
                }
            }
        } else {
            // With several channels the real and imaginary parts of one channel lie a whole pixel
            // apart, not side by side. For ps = 4 and u = 1 the real parts start at float 4 and
            // the imaginary parts at float 8.
            for (int64_t u = 1; u <= m; ++u) {
                const int64_t re = (2 * u - 1) * P::ps, im = 2 * u * P::ps;
                pair(a + re, a + im, b + re, b + im, d + re, d + im);
            }
        }
    };
    // In column 0, and in the last column of an even W, the real part of frequency v is in row 2v
    // - 1 and the imaginary part in row 2v, directly below it.
    auto vertical = [&](int64_t v, int64_t c) {
        const int64_t o = c * P::ps;
        pair(rowPtr(A, aStep, 2 * v - 1) + o, rowPtr(A, aStep, 2 * v) + o, rowPtr(B, bStep, 2 * v - 1) + o,
             rowPtr(B, bStep, 2 * v) + o, rowPtr(D, dStep, 2 * v - 1) + o, rowPtr(D, dStep, 2 * v) + o);
    };
    // The calls below visit each stored value exactly once, which an in-place product depends on,
    // since a second visit would multiply a result again. For a 4 x 4 image, row 0 is real, pair,
    // real; rows 1 and 2 share vertical pairs in columns 0 and 3 and have a horizontal pair each;
    // row 3 is like row 0.
    const bool evenW = W % 2 == 0;
    real(0, 0);
    if (evenW)
        real(0, W - 1);
    horizontal(0);
    // Two rows per step, as a vertical pair spans both. H = 5 takes rows 1 and 2, then 3 and 4;
    // for H = 1 the loop does not run.
    for (int64_t v = 1; v <= (H - 1) / 2; ++v) {
        vertical(v, 0);
        if (evenW)
            vertical(v, W - 1);
        horizontal(2 * v - 1);
        horizontal(2 * v);
    }
    // An even H leaves one row over, H - 1, which holds vertical frequency H / 2 in its first and
    // last columns. Those values are real, as in row 0.
    if (H % 2 == 0) {
        real(H - 1, 0);
        if (evenW)
            real(H - 1, W - 1);
        horizontal(H - 1);
    }
}

// Argument checks in front of mulPacked. The steps are tested before the size here, whereas the
// conversion and magnitude functions test the size first, so a call with both wrong gets a
// different status from each group.
template <class P, bool Conj>
StatusCode mulPackR(const float* a, int32_t aStep, const float* b, int32_t bStep, float* d, int32_t dStep, RoiSize roi)
{
    if (!a || !b || !d)
        return StatusNullPointer;
    if (aStep < 1 || bStep < 1 || dStep < 1)
        return StatusBadStep;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    mulPacked<P, Conj>(a, aStep, b, bStep, d, dStep, roi.width, roi.height);
    return StatusOk;
}

// The overwritten image sd is the second operand as well as the destination. With Conj the result
// is therefore s * conj(sd), not sd * conj(s), and exchanging the arguments changes the sign of
// the imaginary parts.
template <class P, bool Conj>
StatusCode mulPackIR(const float* s, int32_t sStep, float* sd, int32_t sdStep, RoiSize roi)
{
    if (!s || !sd)
        return StatusNullPointer;
    if (sStep < 1 || sdStep < 1)
        return StatusBadStep;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // Passing sd twice with the same step meets mulPacked's condition for working in place.
    mulPacked<P, Conj>(s, sStep, sd, sdStep, sd, sdStep, roi.width, roi.height);
    return StatusOk;
}

// ---- packed and full spectra -----------------------------------------------------

// F(u, v) of channel k read from a packed spectrum (ps floats per pixel).
inline Zyl32fc fullAt(const float* P, int64_t step, int64_t W, int64_t H, int64_t u, int64_t v, int ps, int k)
{
    // r and c are the row and pixel column of the packed layout, not frequencies; the code below
    // maps (u, v) to them.
    auto at = [&](int64_t r, int64_t c) { return rowPtr(P, step, r)[c * ps + k]; };
    bool conj = false;
    // The right half is not stored. It follows from the symmetry of a real image's spectrum, F(u,
    // v) = conj F(W - u, H - v). For W = H = 8, (6, 3) is read as the conjugate of (2, 5). The
    // modulo keeps v = 0 at 0 instead of letting it become H, a row that does not exist.
    if (u > W / 2) {
        u = W - u;
        v = (H - v) % H;
        conj = true;
    }
    Zyl32fc z;
    // Frequencies 0 and W / 2 are their own mirrors in u, so their columns hold only half of the
    // vertical frequencies. The fold above leaves u strictly between 0 and W / 2, so a folded bin
    // does not arrive here.
    if (u == 0 || (W % 2 == 0 && u == W / 2)) {
        // Frequency W / 2 is kept in the last pixel column: for W = 8, u = 4 is read from column
        // 7.
        const int64_t c = u == 0 ? 0 : W - 1;
        // Second fold, down the column: for H = 8, v = 6 is read as the conjugate of v = 2, from
        // rows 3 and 4.
        if (v > H / 2) {
            v = H - v;
            conj = !conj;
        }
        // Bins at v = 0 and, for even H, v = H / 2 are real and take one stored float each; the
        // imaginary part is supplied as +0.0. The one for H / 2 sits in the last row.
        if (v == 0)
            z = {at(0, c), 0.0f};
        else if (H % 2 == 0 && v == H / 2)
            z = {at(H - 1, c), 0.0f};
        else
            z = {at(2 * v - 1, c), at(2 * v, c)};
    } else {
        // The inner columns keep all H vertical frequencies, so v is the row index itself.
        z = {at(v, 2 * u - 1), at(v, 2 * u)};
    }
    // Done last, so that both folds share one flip. A stored imaginary part of 0.0 comes out as
    // -0.0 here.
    if (conj)
        z.im = flipSign(z.im);
    return z;
}

// Row v of the full spectrum of every channel, interleaved like the image.
inline void expandRow(const float* P, int64_t step, int64_t W, int64_t H, int64_t v, int nc, Zyl32fc* out)
{
    // Uses nc as the pixel distance too, so it suits layouts without a skipped channel. out needs
    // room for W * nc values and must not overlap the packed image, since the right half of row v
    // is read from row H - v.
    for (int64_t u = 0; u < W; ++u)
        for (int k = 0; k < nc; ++k)
            out[u * nc + k] = fullAt(P, step, W, H, u, v, nc, k);
}

// Keeps the non-redundant part of a full spectrum. Frequencies u above W / 2 are not read, nor are
// v above H / 2 in columns 0 and W / 2; whether the source really has the symmetry is not tested.
// Since source and destination have different layouts, they must not overlap.
template <int NC>
StatusCode cplxToPack(const Zyl32fc* src, int32_t srcStep, RoiSize roi, float* dst, int32_t dstStep)
{
    if (!src || !dst)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (srcStep < 1 || dstStep < 1)
        return StatusBadStep;
    const int64_t W = roi.width, H = roi.height, m = (W - 1) / 2;
    // F takes frequencies and returns a copy; P takes a packed row and pixel column and returns a
    // reference to write through.
    auto F = [&](int64_t u, int64_t v, int k) { return rowPtr(src, srcStep, v)[u * NC + k]; };
    auto P = [&](int64_t r, int64_t c, int k) -> float& { return rowPtr(dst, dstStep, r)[c * NC + k]; };
    for (int k = 0; k < NC; ++k) {
        // The inner columns keep every row: the value at (u, v) goes to row v, pixel columns 2u -
        // 1 and 2u.
        for (int64_t v = 0; v < H; ++v)
            for (int64_t u = 1; u <= m; ++u) {
                const Zyl32fc z = F(u, v, k);
                P(v, 2 * u - 1, k) = z.re;
                P(v, 2 * u, k) = z.im;
            }
        // Packs frequency column u into pixel column c, the inverse of the column branch in
        // fullAt. For H = 6, row 0 takes v = 0, rows 1 to 4 take v = 1 and 2, and row 5 takes v =
        // 3. The imaginary parts at v = 0 and v = H / 2 are dropped.
        auto realColumn = [&](int64_t u, int64_t c) {
            P(0, c, k) = F(u, 0, k).re;
            for (int64_t v = 1; v <= (H - 1) / 2; ++v) {
                const Zyl32fc z = F(u, v, k);
                P(2 * v - 1, c, k) = z.re;
                P(2 * v, c, k) = z.im;
            }
            if (H % 2 == 0)
                P(H - 1, c, k) = F(u, H / 2, k).re;
        };
        realColumn(0, 0);
        // An odd W has no frequency W / 2, and its last pixel column already belongs to the last
        // pair.
        if (W % 2 == 0)
            realColumn(W / 2, W - 1);
    }
    return StatusOk;
}

// ---- magnitude and phase ---------------------------------------------------------

template <int NC, bool Magnitude>
StatusCode packRow(const float* src, int32_t srcStep, float* dst, int32_t dstStep, RoiSize roi, uint8_t* buffer)
{
    // The buffer is required whatever the image size, because each row is expanded there before
    // its conversion.
    if (!src || !dst || !buffer)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (srcStep < 1 || dstStep < 1)
        return StatusBadStep;
    // Rounding up skips at most 63 bytes, which the extra 64 bytes in packBufferSize cover.
    Zyl32fc* row = reinterpret_cast<Zyl32fc*>(ownAlign64(buffer));
    const int64_t W = roi.width, H = roi.height;
    // One expanded row is reused for the whole image, so the buffer depends on the width alone.
    // dst must not overlap src: row v also draws on row H - v, so with H = 8 writing row 1 would
    // spoil the input of row 7.
    for (int64_t v = 0; v < H; ++v) {
        expandRow(src, srcStep, W, H, v, NC, row);
        float* d = rowPtr(dst, dstStep, v);
        if (Magnitude)
            zylsMagnitude_32fc(row, d, int32_t(W * NC));
        else
            zylsPhase_32fc(row, d, int32_t(W * NC));
    }
    return StatusOk;
}

// One row of 8-byte complex values for all channels, plus 64 bytes for alignment: width 640 with 3
// channels needs 640 * 24 + 64 = 15424 bytes. The height is neither used nor checked.
StatusCode packBufferSize(int32_t channels, RoiSize roi, int32_t* pSize)
{
    if (!pSize)
        return StatusNullPointer;
    if (roi.width < 1)
        return StatusBadSize;
    if (channels != 1 && channels != 3)
        return StatusBadChannelCount;
    // Computed in 64 bits so that the limit test sees the true size. The largest accepted width
    // for one channel is 268435447.
    const int64_t n = int64_t(roi.width) * 8 * channels + 64;
    if (n > INT32_MAX)
        return StatusBadSize;  // a size an int32 cannot hold is refused, not wrapped
    *pSize = int32_t(n);
    return StatusOk;
}

// ---- complex images --------------------------------------------------------------

// One row service call per row (all channels at once); the first non-zero
// status is returned after every row.
template <class Row>
StatusCode rowsOf(int64_t H, Row row)
{
    StatusCode first = StatusOk;
    for (int64_t y = 0; y < H; ++y) {
        const StatusCode st = row(y);
        // Only the earliest non-zero status is kept; later rows are still processed and cannot
        // replace it.
        if (st && !first)
            first = st;
    }
    return first;
}

template <int NC, bool Magnitude>
StatusCode complexToReal(const Zyl32fc* src, int32_t srcStep, float* dst, int32_t dstStep, RoiSize roi)
{
    if (!src || !dst)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (srcStep < 1 || dstStep < 1)
        return StatusBadStep;
    // n is used only once the test below has passed; that test repeats the product in 64 bits.
    // With three channels the widest accepted row is 715827882 pixels.
    const int32_t n = int32_t(int64_t(roi.width) * NC);
    if (int64_t(roi.width) * NC > INT32_MAX)
        return StatusBadSize;
    // The channels of a row lie side by side, so a single call over width * NC elements treats
    // them all alike.
    return rowsOf(roi.height, [&](int64_t y) {
        return Magnitude ? zylsMagnitude_32fc(rowPtr(src, srcStep, y), rowPtr(dst, dstStep, y), n)
                         : zylsPhase_32fc(rowPtr(src, srcStep, y), rowPtr(dst, dstStep, y), n);
    });
}

// mag and phase are separate images that share one step, so both must have the same row pitch.
// Channels are interleaved in all three images.
template <int NC>
StatusCode polarToCart(const float* mag, const float* phase, int32_t srcStep, RoiSize roi, Zyl32fc* dst,
                       int32_t dstStep)
{
    if (!mag || !phase || !dst)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (srcStep < 1 || dstStep < 1)
        return StatusBadStep;
    if (int64_t(roi.width) * NC > INT32_MAX)
        return StatusBadSize;
    const int32_t n = int32_t(int64_t(roi.width) * NC);
    return rowsOf(roi.height, [&](int64_t y) {
        return zylsPolarToCart_32fc(rowPtr(mag, srcStep, y), rowPtr(phase, srcStep, y), rowPtr(dst, dstStep, y), n);
    });
}

using C1 = Px<1, 1>;
using C3 = Px<3, 3>;
using C4 = Px<4, 4>;
using AC4 = Px<3, 4>;

}  // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliMulPack_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return mulPackR<C1, false>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMulPack_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return mulPackR<C3, false>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMulPack_32f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return mulPackR<C4, false>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}

// The fourth float of each pixel is neither read nor written, so pDst keeps its previous fourth
// channel.
ZYLIMAGE_API StatusCode zyliMulPack_32f_AC4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return mulPackR<AC4, false>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}

// pSrcDst is both the second factor and the result.
ZYLIMAGE_API StatusCode zyliMulPack_32f_C1IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return mulPackIR<C1, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMulPack_32f_C3IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return mulPackIR<C3, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMulPack_32f_C4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return mulPackIR<C4, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMulPack_32f_AC4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return mulPackIR<AC4, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

// The conjugate is taken of pSrc2, not of pSrc1.
ZYLIMAGE_API StatusCode zyliMulPackConj_32f_C1R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return mulPackR<C1, true>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMulPackConj_32f_C3R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return mulPackR<C3, true>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMulPackConj_32f_C4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return mulPackR<C4, true>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMulPackConj_32f_AC4R(const float* pSrc1, int32_t src1Step, const float* pSrc2, int32_t src2Step, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return mulPackR<AC4, true>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}

// Here the conjugated factor is pSrcDst, the image that is overwritten.
ZYLIMAGE_API StatusCode zyliMulPackConj_32f_C1IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return mulPackIR<C1, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMulPackConj_32f_C3IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return mulPackIR<C3, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMulPackConj_32f_C4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return mulPackIR<C4, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMulPackConj_32f_AC4IR(const float* pSrc, int32_t srcStep, float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return mulPackIR<AC4, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize);
}

// Rebuilds all W x H complex values, so a destination row takes 8 * width bytes against 4 * width
// in the source.
ZYLIMAGE_API StatusCode zyliPackToCplxExtend_32f32fc_C1R(const float* pSrc, RoiSize roiSize, int32_t srcStep, Zyl32fc* pDst, int32_t dstStep)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roiSize.width < 1 || roiSize.height < 1)
        return StatusBadSize;
    if (srcStep < 1 || dstStep < 1)
        return StatusBadStep;
    for (int64_t v = 0; v < roiSize.height; ++v)
        expandRow(pSrc, srcStep, roiSize.width, roiSize.height, v, 1, rowPtr(pDst, dstStep, v));
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliCplxExtendToPack_32fc32f_C1R(const Zyl32fc* pSrc, int32_t srcStep, RoiSize roiSize, float* pDst, int32_t dstStep)
{
    return cplxToPack<1>(pSrc, srcStep, roiSize, pDst, dstStep);
}

ZYLIMAGE_API StatusCode zyliCplxExtendToPack_32fc32f_C3R(const Zyl32fc* pSrc, int32_t srcStep, RoiSize roiSize, float* pDst, int32_t dstStep)
{
    return cplxToPack<3>(pSrc, srcStep, roiSize, pDst, dstStep);
}

// Must be asked with the channel count of the later call; a size obtained for one channel is too
// small for the C3R form.
ZYLIMAGE_API StatusCode zyliMagnitudePackGetBufferSize_32f(int32_t numChannels, RoiSize roiSize, int32_t* pBufferSize)
{
    return packBufferSize(numChannels, roiSize, pBufferSize);
}

ZYLIMAGE_API StatusCode zyliPhasePackGetBufferSize_32f(int32_t numChannels, RoiSize roiSize, int32_t* pBufferSize)
{
    return packBufferSize(numChannels, roiSize, pBufferSize);
}

ZYLIMAGE_API StatusCode zyliMagnitudePack_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return packRow<1, true>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer);
}

ZYLIMAGE_API StatusCode zyliMagnitudePack_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return packRow<3, true>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer);
}

ZYLIMAGE_API StatusCode zyliPhasePack_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return packRow<1, false>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer);
}

ZYLIMAGE_API StatusCode zyliPhasePack_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize, uint8_t* pBuffer)
{
    return packRow<3, false>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer);
}

// Takes no work buffer, unlike the packed form, because the rows are already complex and go
// straight to the row call.
ZYLIMAGE_API StatusCode zyliMagnitude_32fc32f_C1R(const Zyl32fc* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return complexToReal<1, true>(pSrc, srcStep, pDst, dstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliMagnitude_32fc32f_C3R(const Zyl32fc* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return complexToReal<3, true>(pSrc, srcStep, pDst, dstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliPhase_32fc32f_C1R(const Zyl32fc* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return complexToReal<1, false>(pSrc, srcStep, pDst, dstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliPhase_32fc32f_C3R(const Zyl32fc* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return complexToReal<3, false>(pSrc, srcStep, pDst, dstStep, roiSize);
}

ZYLIMAGE_API StatusCode zyliPolarToCart_32fc_C1R(const float* pSrcMagn, const float* pSrcPhase, int32_t srcStep, RoiSize roiSize, Zyl32fc* pDst, int32_t dstStep)
{
    return polarToCart<1>(pSrcMagn, pSrcPhase, srcStep, roiSize, pDst, dstStep);
}

ZYLIMAGE_API StatusCode zyliPolarToCart_32fc_C3R(const float* pSrcMagn, const float* pSrcPhase, int32_t srcStep, RoiSize roiSize, Zyl32fc* pDst, int32_t dstStep)
{
    return polarToCart<3>(pSrcMagn, pSrcPhase, srcStep, roiSize, pDst, dstStep);
}

}  // extern "C"
