// One level of the separable two-dimensional wavelet transform with caller
// filters: sizing, set-up and the forward and inverse compute functions for
// one and three channels. Both directions work on strips of 256 band
// columns, so the two row buffers of the work buffer depend only on the
// filters: the column pass filters the rows the strip needs into the row
// buffers, the row pass filters (and downsamples, or upsamples) along them.
// Pixels outside the given regions are read as the caller supplies them.
#include "zylimage.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

namespace {

// Splits an image into four half-size bands, or merges four bands into an image twice as wide and
// high. A caller gets two byte counts from getSize, has init fill the spec, then runs wtFwd or
// wtInv with that spec and a work buffer. One of these tags opens the spec and ties it to a
// direction and channel count. The compute calls only read the spec and keep their running sums in
// the work buffer, so parallel calls may share a spec but not a buffer. Sizing, set-up and
// checking all use derive, which keeps them in step.
constexpr int32_t kTagFwd1 = 50, kTagInv1 = 51, kTagFwd3 = 52, kTagInv3 = 53;
// The 511 (2 * 256 - 1) and 256 in derive follow from this width, so a change here must be made
// there too.
constexpr int64_t kStrip = 256;

// The set-up behind the tag: both filters (length, anchor, a copy of the
// taps) and the values the passes derive from them.
struct WtBody {
    int32_t len[2], anchor[2];  // low, high
    int32_t rowLen;             // forward: D = R + A + 511; inverse: D_low
    int32_t rowLen2;            // inverse: D_high
    int32_t second;             // byte offset of the second row buffer
    int32_t R, Am1;             // forward
    int32_t b[2], e[2];         // inverse
    int32_t tapsOff[2];         // byte offsets of the tap copies from the body
};

// Works for multiples of a power of two: 17 becomes 32, while 16 stays 16.
inline int64_t ru16(int64_t x) { return (x + 15) & ~int64_t(15); }
inline int64_t ru32(int64_t x) { return (x + 31) & ~int64_t(31); }

// Rounds the address up to 16 and then skips 16 bytes, so the body starts 16 to 31 bytes in and
// leaves the tag at the front untouched. An address ending in hex 4 gives an offset of 12 + 16 =
// 28. The offset depends on the address, so a spec copied to memory with another alignment would
// be read at the wrong place.
WtBody* bodyOf(uint8_t* p)
{
    return reinterpret_cast<WtBody*>(((reinterpret_cast<uintptr_t>(p) + 15) & ~uintptr_t(15)) + 16);
}

const WtBody* bodyOf(const uint8_t* p) { return bodyOf(const_cast<uint8_t*>(p)); }

// Offsets are stored instead of pointers, so the taps are found relative to wherever the body
// lies.
const float* tapsOf(const WtBody* b, int f)
{
    return reinterpret_cast<const float*>(reinterpret_cast<const uint8_t*>(b) + b->tapsOff[f]);
}

// The tag sits at the very start of the spec, which need not be aligned for an int32, hence the
// memcpy.
int32_t tagOf(const void* p)
{
    int32_t t;
    std::memcpy(&t, p, 4);
    return t;
}

// Held in 64 bits so that sums and byte counts built from int32 lengths do not wrap before they
// are range checked.
struct Derived {
    int64_t R, A, D, dLow, dHigh, bl, el, bh, eh;
};

// R and A are the furthest reach of either filter before and after a sample; the b and e values
// are the extra band columns the inverse needs left and right of a strip. With both filters of
// length 4 and anchor 1: R = 2, A = 1, D = 514, bl = el = 1 and dLow = 258. The arguments must
// have passed checkFilters, or the reaches could turn negative.
Derived derive(int32_t lenLow, int32_t aLow, int32_t lenHigh, int32_t aHigh)
{
    Derived d{};
    d.R = std::max(lenLow - aLow - 1, lenHigh - aHigh - 1);
    d.A = std::max(aLow, aHigh);
    d.D = d.R + d.A + 511;
    d.bl = (lenLow - aLow - 1) / 2;
    d.el = (aLow + 1) / 2;
    d.bh = (lenHigh - aHigh - 1) / 2;
    d.eh = (aHigh + 1) / 2;
    d.dLow = d.bl + d.el + 256;
    d.dHigh = d.bh + d.eh + 256;
    return d;
}

// The minimum length of 2 matters to the inverse: it uses every second tap, and both the even and
// the odd taps must have at least one member.
StatusCode checkFilters(int32_t lenLow, int32_t aLow, int32_t lenHigh, int32_t aHigh)
{
    if (lenLow < 2 || lenHigh < 2)
        return StatusBadSize;
    if (aLow < 0 || aLow >= lenLow || aHigh < 0 || aHigh >= lenHigh)
        return StatusBadAnchor;
    return StatusOk;
}

// The outputs are written only on success. For one channel and two filters of length 4 with anchor
// 1, the forward work size is 2080 + 2056 + 16 = 4152 bytes: the first row buffer rounded up to
// 32, the second, and 16 more.
StatusCode getSize(bool fwd, int32_t nc, int32_t lenLow, int32_t aLow, int32_t lenHigh, int32_t aHigh,
                   int32_t* pSpecSize, int32_t* pBufferSize)
{
    if (!pSpecSize || !pBufferSize)
        return StatusNullPointer;
    if (nc != 1 && nc != 3)
        return StatusBadChannelCount;
    if (StatusCode st = checkFilters(lenLow, aLow, lenHigh, aHigh))
        return st;
    const Derived d = derive(lenLow, aLow, lenHigh, aHigh);
    int64_t spec = 0, work;
    for (int64_t L : {int64_t(lenLow), int64_t(lenHigh)}) {
        const int64_t half = (L + 1) / 2;
        if (fwd)
            spec += (nc == 1 ? 16 * half + ru16(4 * L) + 32 : ru16(12 * L) + 16) + 16 * L + 16;
        else
            spec += (nc == 1 ? 32 * half + ru16(4 * L) + 32 : ru16(4 * L) + ru16(4 * half) + ru16(4 * (L / 2)) + 48) +
                    16 * L + 32;
    }
    if (fwd) {
        spec += 128;
        work = ru32(4 * nc * d.D) + 4 * nc * d.D + 16;
    } else {
        spec += nc == 1 ? 224 : 240;
        work = ru32(4 * nc * d.dLow) + 4 * nc * d.dHigh + 16;
    }
    if (spec > INT32_MAX || work > INT32_MAX)
        return StatusBadSize;  // sizes an int32 cannot hold are refused, not wrapped
    *pSpecSize = int32_t(spec);
    *pBufferSize = int32_t(work);
    return StatusOk;
}

// All checks come before the first write, so a refused call leaves the spec as it was. The taps
// are copied, so the caller may release its arrays afterwards. Narrowing to int32 relies on
// getSize having accepted the same filters and channel count.
StatusCode init(int32_t tag, uint8_t* pSpec, const float* tLow, int32_t lenLow, int32_t aLow, const float* tHigh,
                int32_t lenHigh, int32_t aHigh)
{
    if (!pSpec || !tLow || !tHigh)
        return StatusNullPointer;
    if (StatusCode st = checkFilters(lenLow, aLow, lenHigh, aHigh))
        return st;
    const bool fwd = tag == kTagFwd1 || tag == kTagFwd3;
    const int nc = tag == kTagFwd1 || tag == kTagInv1 ? 1 : 3;
    const Derived d = derive(lenLow, aLow, lenHigh, aHigh);
    std::memcpy(pSpec, &tag, 4);
    WtBody* b = bodyOf(pSpec);
    *b = WtBody{};
    b->len[0] = lenLow;
    b->len[1] = lenHigh;
    b->anchor[0] = aLow;
    b->anchor[1] = aHigh;
    if (fwd) {
        b->rowLen = int32_t(d.D);
        // Rounding the first buffer's size to 32 keeps both row buffers at the same alignment
        // relative to a 32-byte boundary.
        b->second = int32_t(ru32(4 * nc * d.D));
        b->R = int32_t(d.R);
        b->Am1 = int32_t(d.A - 1);
    } else {
        b->rowLen = int32_t(d.dLow);
        b->rowLen2 = int32_t(d.dHigh);
        b->second = int32_t(ru32(4 * nc * d.dLow));
        b->b[0] = int32_t(d.bl);
        b->b[1] = int32_t(d.bh);
        b->e[0] = int32_t(d.el);
        b->e[1] = int32_t(d.eh);
    }
    // The low taps follow the body at the next multiple of 16 and the high taps follow them, again
    // rounded. Four low taps take 16 bytes, so the high taps start 16 bytes later.
    b->tapsOff[0] = int32_t(ru16(sizeof(WtBody)));
    b->tapsOff[1] = int32_t(b->tapsOff[0] + ru16(4 * int64_t(lenLow)));
    std::memcpy(reinterpret_cast<uint8_t*>(b) + b->tapsOff[0], tLow, 4 * size_t(lenLow));
    std::memcpy(reinterpret_cast<uint8_t*>(b) + b->tapsOff[1], tHigh, 4 * size_t(lenHigh));
    return StatusOk;
}

// The recorded set-up is consistent with what Init builds.
bool consistent(const WtBody* b, bool fwd)
{
    for (int f = 0; f < 2; ++f)
        if (b->len[f] < 2 || b->anchor[f] < 0 || b->anchor[f] >= b->len[f] || b->tapsOff[f] <= 0)
            return false;
    const Derived d = derive(b->len[0], b->anchor[0], b->len[1], b->anchor[1]);
    if (fwd)
        return b->R == d.R && b->Am1 == d.A - 1 && b->rowLen == d.D;
    return b->rowLen == d.dLow && b->rowLen2 == d.dHigh && b->b[0] == d.bl && b->b[1] == d.bh &&
           b->e[0] == d.el && b->e[1] == d.eh;
}

template <class T>
inline T* rowPtr(T* base, int64_t step, int64_t y)
{
    using B = std::conditional_t<std::is_const_v<T>, const uint8_t, uint8_t>;
    return reinterpret_cast<T*>(reinterpret_cast<B*>(base) + y * step);
}

struct Band {
    float* p;
    int64_t step;
};

struct CBand {
    const float* p;
    int64_t step;
};

// ---- forward ---------------------------------------------------------------------

template <int NC>
void forward(const float* src, int64_t srcStep, Band out[4], int64_t w, int64_t h, const WtBody* b, uint8_t* work)
{
    const float* tl = tapsOf(b, 0);
    const float* th = tapsOf(b, 1);
    const int64_t Ll = b->len[0], Lh = b->len[1], al = b->anchor[0], ah = b->anchor[1], R = b->R;
    const int64_t D = b->rowLen;
    float* first = reinterpret_cast<float*>(work);
    float* second = reinterpret_cast<float*>(work + b->second);
    for (int64_t x0 = 0; x0 < w; x0 += kStrip) {
        const int64_t sw = std::min(kStrip, w - x0);
        // A full strip with R = 2 and A = 1 needs 512 + 0 + 2 = 514 columns, exactly the row
        // length D. With w = 300 the second strip has sw = 44 and needs only 90.
        const int64_t ncols = 2 * sw + b->Am1 + R;  // source columns -R .. 2 sw + A - 2 of the strip
        for (int64_t y = 0; y < h; ++y) {
            // Column pass, one plane of the strip's columns per channel; each
            // sum from the topmost row, products rounded before they are added.
            for (int k = 0; k < NC; ++k) {
                // Channels are separated here, each in its own plane of D floats, so the row pass
                // can step through neighbouring samples.
                float* f1 = first + k * D;
                float* f2 = second + k * D;
                for (int pass = 0; pass < 2; ++pass) {
                    const float* t = pass ? th : tl;
                    const int64_t L = pass ? Lh : Ll, a = pass ? ah : al;
                    float* o = pass ? f2 : f1;
                    for (int64_t j = 0; j < L; ++j) {
                        // Tap m meets source row 2y + a - m, so the taps run backwards as the rows
                        // go down. For L = 4, a = 1 and y = 0, tap 3 meets row -2 and tap 0 meets
                        // row 1.
                        const float c = t[L - 1 - j];
                        const float* r = rowPtr(src, srcStep, 2 * y + a - L + 1 + j) + (2 * x0 - R) * NC + k;
                        // The first tap overwrites the buffer, which clears out the previous row's
                        // sums without a separate fill.
                        if (j == 0)
                            for (int64_t i = 0; i < ncols; ++i)
                                o[i] = c * r[i * NC];
                        else
                            for (int64_t i = 0; i < ncols; ++i)
                                o[i] = o[i] + c * r[i * NC];
                    }
                }
                // Row pass: filter and keep every second sample.
                auto down = [&](const float* row, const float* t, int64_t L, int64_t a, Band& band) {
                    float* d = rowPtr(band.p, band.step, y) + x0 * NC + k;
                    for (int64_t x = 0; x < sw; ++x) {
                        // Index R of the buffer is source column 2 * x0, so s points at column 2 *
                        // (x0 + x) + a. The loop below walks left from there; R is at least L - a
                        // - 1, so it never goes below index 0. Sums start at tap 0, and changing
                        // that order can change the rounding.
                        const float* s = row + 2 * x + a + R;
                        float acc = t[0] * s[0];
                        for (int64_t m = 1; m < L; ++m)
                            acc = acc + t[m] * s[-m];
                        d[x * NC] = acc;
                    }
                };
                down(f1, tl, Ll, al, out[0]);  // approx
                down(f2, tl, Ll, al, out[1]);  // detailX: high along columns, low along rows
                down(f1, th, Lh, ah, out[2]);  // detailY
                down(f2, th, Lh, ah, out[3]);  // detailXY
            }
        }
    }
}

// ---- inverse ---------------------------------------------------------------------

template <int NC>
void inverse(const CBand in[4], int64_t w, int64_t h, float* dst, int64_t dstStep, const WtBody* b, uint8_t* work)
{
    const float* t[2] = {tapsOf(b, 0), tapsOf(b, 1)};
    const int64_t L[2] = {b->len[0], b->len[1]}, a[2] = {b->anchor[0], b->anchor[1]};
    const int64_t bb[2] = {b->b[0], b->b[1]}, ee[2] = {b->e[0], b->e[1]};
    const int64_t Dl = b->rowLen, Dh = b->rowLen2;
    float* buf[2] = {reinterpret_cast<float*>(work), reinterpret_cast<float*>(work + b->second)};
    for (int64_t x0 = 0; x0 < w; x0 += kStrip) {
        const int64_t sw = std::min(kStrip, w - x0);
        for (int64_t y = 0; y < h; ++y)
            for (int q = 0; q < 2; ++q) {
                // Each band row yields two output rows, and q decides whether the even or the odd
                // taps apply.
                const int64_t Y = 2 * y + q;
                for (int k = 0; k < NC; ++k) {
                    // Row buffer r (0: low along rows, 1: high along rows) holds
                    // the column syntheses of its two bands: the low-pass band
                    // written, the high-pass band added product by product.
                    for (int r = 0; r < 2; ++r) {
                        float* o = buf[r] + k * (r ? Dh : Dl);
                        // Index i of the buffer holds band column x0 - bb + i. With one extra
                        // column on each side a full strip fills 1 + 256 + 1 = 258 entries, all of
                        // dLow.
                        const int64_t n = bb[r] + sw + ee[r], c0 = x0 - bb[r];
                        bool written = false;
                        for (int f = 0; f < 2; ++f) {
                            // r selects the row filter and f the column filter, so this index
                            // relies on the band order set by the entry points.
                            const CBand& band = in[r * 2 + f];  // approx, detailX / detailY, detailXY
                            // Only taps that make Y + a - kk even meet a band row; the others
                            // would meet the zeros of upsampling. For L = 4 and a = 1, Y = 0 uses
                            // taps 1 and 3 on band rows 0 and -1, and Y = 1 uses taps 0 and 2 on
                            // rows 1 and 0. The division is exact, so negative rows are not
                            // rounded towards zero.
                            for (int64_t kk = (Y + a[f]) % 2; kk < L[f]; kk += 2) {
                                const float c = t[f][kk];
                                const float* s = rowPtr(band.p, band.step, (Y + a[f] - kk) / 2) + c0 * NC + k;
                                if (!written)
                                    for (int64_t i = 0; i < n; ++i)
                                        o[i] = c * s[i * NC];
                                else
                                    for (int64_t i = 0; i < n; ++i)
                                        o[i] = o[i] + c * s[i * NC];
                                // The low filter has a tap of either parity, so it always does the
                                // overwriting and the high filter always adds.
                                written = true;
                            }
                        }
                    }
                    // Row synthesis: upsample and filter each buffer, sum them.
                    float* d = rowPtr(dst, dstStep, Y) + 2 * x0 * NC + k;
                    const float* f1 = buf[0] + k * Dl;
                    const float* f2 = buf[1] + k * Dh;
                    for (int64_t X = 0; X < 2 * sw; ++X) {
                        float acc = 0;
                        bool any = false;
                        for (int r = 0; r < 2; ++r) {
                            const float* row = r ? f2 : f1;
                            for (int64_t kk = (X + a[r]) % 2; kk < L[r]; kk += 2) {
                                // With a = 1, L = 4 and bb = 1, X = 0 and tap 3 read index -1 + 1
                                // = 0, while X = 511 and tap 0 read 256 + 1 = 257, the last entry
                                // of a full strip.
                                const float p = t[r][kk] * row[(X + a[r] - kk) / 2 + bb[r]];
                                // The first product is taken as it is; adding it to 0 would turn a
                                // negative zero into a positive one.
                                acc = any ? acc + p : p;
                                any = true;
                            }
                        }
                        d[X * NC] = acc;
                    }
                }
            }
    }
}

template <int NC>
StatusCode wtFwd(const float* pSrc, int32_t srcStep, float* const dsts[4], const int32_t steps[4], RoiSize roi,
                 const uint8_t* pSpec, uint8_t* pBuffer)
{
    if constexpr (NC == 1) {
        if (!pSrc || !dsts[0] || !dsts[1] || !dsts[2] || !dsts[3] || !pSpec || !pBuffer)
            return StatusNullPointer;
    } else {
        if (!pSpec || !pBuffer)
            return StatusNullPointer;
    }
    // Refuses a spec set up for the inverse or for the other channel count before anything in its
    // body is read.
    if (tagOf(pSpec) != (NC == 1 ? kTagFwd1 : kTagFwd3))
        return StatusBadContext;
    const WtBody* b = bodyOf(pSpec);
    if (!consistent(b, true))
        return StatusBadContext;
    // For three channels the image pointers are checked after the spec: a null source with a wrong
    // tag gives StatusBadContext here but StatusNullPointer for one channel.
    if constexpr (NC != 1) {
        if (!pSrc || !dsts[0] || !dsts[1] || !dsts[2] || !dsts[3])
            return StatusNullPointer;
    }
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // Zero and negative steps are refused, so images cannot be walked from the bottom up.
    if (srcStep < 1 || steps[0] < 1 || steps[1] < 1 || steps[2] < 1 || steps[3] < 1)
        return StatusBadStep;
    Band out[4];
    for (int i = 0; i < 4; ++i)
        out[i] = {dsts[i], steps[i]};
    forward<NC>(pSrc, srcStep, out, roi.width, roi.height, b, pBuffer);
    return StatusOk;
}

template <int NC>
StatusCode wtInv(const float* const srcs[4], const int32_t steps[4], RoiSize roi, float* pDst, int32_t dstStep,
                 const uint8_t* pSpec, uint8_t* pBuffer)
{
    if (!pSpec || !pBuffer)
        return StatusNullPointer;
    if (tagOf(pSpec) != (NC == 1 ? kTagInv1 : kTagInv3))
        return StatusBadContext;
    const WtBody* b = bodyOf(pSpec);
    if (!consistent(b, false))
        return StatusBadContext;
    if (!srcs[0] || !srcs[1] || !srcs[2] || !srcs[3] || !pDst)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    if (steps[0] < 1 || steps[1] < 1 || steps[2] < 1 || steps[3] < 1 || dstStep < 1)
        return StatusBadStep;
    CBand in[4];
    for (int i = 0; i < 4; ++i)
        in[i] = {srcs[i], steps[i]};
    inverse<NC>(in, roi.width, roi.height, pDst, dstStep, b, pBuffer);
    return StatusOk;
}

}  // namespace

// An opaque handle for callers: the entry points only cast it to bytes, and its layout is set by
// init and bodyOf.
struct WaveletSpec;

extern "C" {

ZYLIMAGE_API StatusCode zyliWTFwdGetSize_32f(int32_t numChannels, int32_t lenLow, int32_t anchorLow, int32_t lenHigh, int32_t anchorHigh, int32_t* pSpecSize, int32_t* pBufferSize)
{
    return getSize(true, numChannels, lenLow, anchorLow, lenHigh, anchorHigh, pSpecSize, pBufferSize);
}

// Sizes differ by direction: one channel with two filters of length 4 and anchor 1 needs 640 and
// 2104 bytes here, against 448 and 4152 for the forward transform.
ZYLIMAGE_API StatusCode zyliWTInvGetSize_32f(int32_t numChannels, int32_t lenLow, int32_t anchorLow, int32_t lenHigh, int32_t anchorHigh, int32_t* pSpecSize, int32_t* pBufferSize)
{
    return getSize(false, numChannels, lenLow, anchorLow, lenHigh, anchorHigh, pSpecSize, pBufferSize);
}

// pSpec must hold the spec size reported for the same direction, channel count and filters.
ZYLIMAGE_API StatusCode zyliWTFwdInit_32f_C1R(WaveletSpec* pSpec, const float* pTapsLow, int32_t lenLow, int32_t anchorLow, const float* pTapsHigh, int32_t lenHigh, int32_t anchorHigh)
{
    return init(kTagFwd1, reinterpret_cast<uint8_t*>(pSpec), pTapsLow, lenLow, anchorLow, pTapsHigh, lenHigh, anchorHigh);
}

ZYLIMAGE_API StatusCode zyliWTFwdInit_32f_C3R(WaveletSpec* pSpec, const float* pTapsLow, int32_t lenLow, int32_t anchorLow, const float* pTapsHigh, int32_t lenHigh, int32_t anchorHigh)
{
    return init(kTagFwd3, reinterpret_cast<uint8_t*>(pSpec), pTapsLow, lenLow, anchorLow, pTapsHigh, lenHigh, anchorHigh);
}

ZYLIMAGE_API StatusCode zyliWTInvInit_32f_C1R(WaveletSpec* pSpec, const float* pTapsLow, int32_t lenLow, int32_t anchorLow, const float* pTapsHigh, int32_t lenHigh, int32_t anchorHigh)
{
    return init(kTagInv1, reinterpret_cast<uint8_t*>(pSpec), pTapsLow, lenLow, anchorLow, pTapsHigh, lenHigh, anchorHigh);
}

ZYLIMAGE_API StatusCode zyliWTInvInit_32f_C3R(WaveletSpec* pSpec, const float* pTapsLow, int32_t lenLow, int32_t anchorLow, const float* pTapsHigh, int32_t lenHigh, int32_t anchorHigh)
{
    return init(kTagInv3, reinterpret_cast<uint8_t*>(pSpec), pTapsLow, lenLow, anchorLow, pTapsHigh, lenHigh, anchorHigh);
}

ZYLIMAGE_API StatusCode zyliWTFwd_32f_C1R(const float* pSrc, int32_t srcStep, float* pApproxDst, int32_t approxStep, float* pDetailXDst, int32_t detailXStep, float* pDetailYDst, int32_t detailYStep, float* pDetailXYDst, int32_t detailXYStep, RoiSize dstRoiSize, const WaveletSpec* pSpec, uint8_t* pBuffer)
{
    // The array order is fixed: forward writes its low and high combinations by index, and the
    // steps must follow the same order.
    float* const d[4] = {pApproxDst, pDetailXDst, pDetailYDst, pDetailXYDst};
    const int32_t s[4] = {approxStep, detailXStep, detailYStep, detailXYStep};
    return wtFwd<1>(pSrc, srcStep, d, s, dstRoiSize, reinterpret_cast<const uint8_t*>(pSpec), pBuffer);
}

ZYLIMAGE_API StatusCode zyliWTFwd_32f_C3R(const float* pSrc, int32_t srcStep, float* pApproxDst, int32_t approxStep, float* pDetailXDst, int32_t detailXStep, float* pDetailYDst, int32_t detailYStep, float* pDetailXYDst, int32_t detailXYStep, RoiSize dstRoiSize, const WaveletSpec* pSpec, uint8_t* pBuffer)
{
    float* const d[4] = {pApproxDst, pDetailXDst, pDetailYDst, pDetailXYDst};
    const int32_t s[4] = {approxStep, detailXStep, detailYStep, detailXYStep};
    return wtFwd<3>(pSrc, srcStep, d, s, dstRoiSize, reinterpret_cast<const uint8_t*>(pSpec), pBuffer);
}

ZYLIMAGE_API StatusCode zyliWTInv_32f_C1R(const float* pApproxSrc, int32_t approxStep, const float* pDetailXSrc, int32_t detailXStep, const float* pDetailYSrc, int32_t detailYStep, const float* pDetailXYSrc, int32_t detailXYStep, RoiSize srcRoiSize, float* pDst, int32_t dstStep, const WaveletSpec* pSpec, uint8_t* pBuffer)
{
    // Same order as in the forward calls, which lets inverse compute the band index from its two
    // filter choices.
    const float* const s[4] = {pApproxSrc, pDetailXSrc, pDetailYSrc, pDetailXYSrc};
    const int32_t st[4] = {approxStep, detailXStep, detailYStep, detailXYStep};
    return wtInv<1>(s, st, srcRoiSize, pDst, dstStep, reinterpret_cast<const uint8_t*>(pSpec), pBuffer);
}

ZYLIMAGE_API StatusCode zyliWTInv_32f_C3R(const float* pApproxSrc, int32_t approxStep, const float* pDetailXSrc, int32_t detailXStep, const float* pDetailYSrc, int32_t detailYStep, const float* pDetailXYSrc, int32_t detailXYStep, RoiSize srcRoiSize, float* pDst, int32_t dstStep, const WaveletSpec* pSpec, uint8_t* pBuffer)
{
    const float* const s[4] = {pApproxSrc, pDetailXSrc, pDetailYSrc, pDetailXYSrc};
    const int32_t st[4] = {approxStep, detailXStep, detailYStep, detailXYStep};
    return wtInv<3>(s, st, srcRoiSize, pDst, dstStep, reinterpret_cast<const uint8_t*>(pSpec), pBuffer);
}

}  // extern "C"
