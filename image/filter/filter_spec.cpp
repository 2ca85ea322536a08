// The general filter's spec object: its initialisation from 16-bit,
// float and double kernels, the offset and accuracy mode, and the sizes of
// its memory. Every size is computed in 64 bits; one that does not fit the
// int32 the caller receives is StatusSizeOverflow.
#include "zylimage.h"

#include "image/filter/filter_spec.h"

#include <algorithm>
#include <cstring>

// Sizes and fills the memory of the general filter. The size queries turn kernel, region and types
// into byte counts, an initialiser then writes the header and the taps, last one first, into the
// caller's block, and the mode setter finally changes rounding and offset. The kind and tap
// magnitude left in the object later choose the engine's arithmetic. Some 16-bit kernels become
// float taps, and the size query and the initialiser must apply the same rule for that. Each
// initialiser resets the offset, so the mode setter has to run after it.
int64_t ownFilterBorderAreaCount(int64_t kw, int64_t kh, int64_t w, int64_t h, bool* small)
{
    // Sides below 2^32 each: the products are formed wide and capped far
    // above any size that fits an int32.
    const auto mul = [](int64_t a, int64_t b) {
        // Two sides just below 2^32 multiply to almost 2^64, which would wrap in int64 before the
        // cap could be tested.
        const __int128 p = __int128(a) * b;
        return p > (int64_t(1) << 56) ? (int64_t(1) << 56) : int64_t(p);
    };
    // Bands are enough only when the kernel is strictly smaller than the region in both
    // directions.
    const bool s = kw < w && kh < h;
    if (small)
        *small = s;
    // Otherwise the whole bordered region is reserved: a 3x3 kernel over 3x10 pixels fails 3 < 3
    // and takes 5 * 12 = 60 pixels.
    if (!s)
        return mul(w + kw - 1, h + kh - 1);
    return ownFilterBorderBandCount(kw, kh, w, h);
}

// Pixels of the largest bordered copy a band needs, taken over the horizontal and the vertical
// bands. One copy is in use at a time, so the larger count serves both. The filter calls this
// again with its own region to set its tile budget, so a change here changes the reported size and
// the tiling together.
int64_t ownFilterBorderBandCount(int64_t kw, int64_t kh, int64_t w, int64_t h)
{
    const auto mul = [](int64_t a, int64_t b) {
        const __int128 p = __int128(a) * b;
        return p > (int64_t(1) << 56) ? (int64_t(1) << 56) : int64_t(p);
    };
    // Half the side, rounded down, is the larger of the kernel's two margins: a side of 5 reaches
    // 2 and 2, a side of 4 reaches 1 and 2. A side of 2 is counted as 2 rather than 1.
    const int64_t bh = kh == 2 ? 2 : kh / 2, bw = kw == 2 ? 2 : kw / 2;
    // Filtering bh rows takes kh - 1 further source rows, each kw - 1 pixels wider than the
    // region. For a 3x3 kernel over 100x50, t = 3 * 102 = 306 and l = 3 * 52 = 156, so 306 is
    // returned. A one-row kernel has no band at the top or bottom.
    const int64_t t = kh > 1 ? mul(kh - 1 + bh, w + kw - 1) : 0;
    const int64_t l = mul(kw - 1 + bw, h + kh - 1);
    return kw == 1 ? t : std::max(t, l);
}

namespace {

int64_t borderAreaSize(int64_t kw, int64_t kh, int64_t w, int64_t h, int32_t dataType, int64_t ch)
{
    // The cap of 2^56 on the count leaves room for the multiplication by element size and
    // channels, at most 16 bytes a pixel here, within int64. The final 32 bytes cover the up to 31
    // that the filter skips to align the start of the buffer.
    const int64_t count = ownFilterBorderAreaCount(kw, kh, w, h, nullptr);
    return ownUp(count * ownFilterElementSize(dataType) * ch, 32) + 32;
}

// The engine work area the filter reserves by kernel form, image type,
// channels and kernel shape.
int64_t engineBufSize(int64_t kw, int64_t kh, int64_t w, int32_t dataType, int32_t kernelType, int64_t ch)
{
    const int64_t n = kw * kh;
    // Zero means that no form below applies, as for float taps with two channels. Nothing is then
    // reserved, not even the padding added at the end.
    int64_t x = 0;
    if (kernelType == DataType16s) {
        if (dataType == DataType8u) {
            if (ch == 1)
                x = kw == 1 ? 80 * kh + ownDown(8 * w + 24, 32)
                    : kh == 1 ? ownDown(16 * kw + 4 * w + 12, 16)
                              : ownDown(4 * (w + kh * ownDown(8 * kw + 8, 16)) + 28, 32);
            else if (ch == 3)
                x = kw == 1 ? 3 * (80 * kh + ownDown(8 * w + 24, 32)) : ownDown(4 * (3 * w + 4 * n) + 12, 16);
            else if (ch == 4)
                x = kw == 1 ? ownDown(32 * w + 96, 128) + 320 * kh : 16 * (n + w);
            // With this feature the area holds at least 64 bytes for each started group of four
            // taps in each kernel row: kw = 5 makes two groups, so 128 bytes a row. The reported
            // size can therefore depend on the enabled features.
            if (ownGetFeature(FeatureDotBytes))
                x = std::max(x, 64 * kh * ((kw + 3) / 4));
        } else if (dataType == DataType16s) {
            if (ch == 1)
                x = ownDown(4 * (w + 8 * n) + 12, 16);
            else if (ch == 3)
                x = ownDown(4 * (3 * w + 4 * n) + 124, 16);
            else if (ch == 4)
                x = ownDown(16 * (n + w) + 124, 16);
        }
    } else {
        // Signed and unsigned 16-bit images share their formulas for three and four channels; with
        // one channel each has its own.
        const bool sixteen = dataType == DataType16u || dataType == DataType16s;
        if (dataType == DataType8u) {
            if (ch == 1 || ch == 3) {
                if (kw == 1)
                    x = ownDown(4 * (ownDown(4 * kh + 4, 8) + 3 * w) + 56, 16);
                else if (ch == 1)
                    x = kh == 1 ? 16 * w : ownDown(16 * n + 8 * w + 40, 16) + ownDown(8 * w + 24, 32);
                else
                    x = kh == 1 ? 48 * w : ownDown(4 * (4 * n + 6 * w) + 40, 16) + ownDown(24 * w + 24, 32);
            } else if (ch == 4) {
                x = kw == 1 ? ownDown(16 * w + ownDown(16 * kh + 16, 32) + 56, 16) : kh == 1 ? 64 * w : 64 * w + 16 * n;
            }
        } else if (dataType == DataType16u && ch == 1) {
            x = kh == 1 ? 8 * w : kw == 1 ? ownDown(16 * kh + 4 * w + 12, 16) : ownDown(4 * w + 40, 16);
        } else if (sixteen && ch == 3) {
            x = kh == 1 ? 24 * w
                : kw == 1 ? ownDown(16 * kh + 12 * w + 12, 16)
                          : ownDown(4 * (4 * n + 6 * w) + 40, 16) + ownDown(24 * w + 24, 32);
        } else if (sixteen && ch == 4) {
            x = kh == 1 ? 32 * w : kw == 1 ? 16 * (kh + w) : 16 * n + 64 * w;
        } else if (dataType == DataType16s && ch == 1) {
            x = kw == 1 ? ownDown(4 * w + 28, 16)
                : kh == 1 ? 8 * w
                          : ownDown(16 * n + 8 * w + 40, 16) + ownDown(8 * w + 24, 32);
        } else if (dataType == DataType32f) {
            // Float images need an area that grows with the tap count alone, not with the region's
            // width.
            x = ch == 1 ? 32 * n : (ch == 3 || ch == 4) ? 16 * n : 0;
        }
    }
    return x == 0 ? 0 : ownDown(x + 191, 64);
}

// The first value an int32 cannot hold, hence the comparisons with >=.
constexpr int64_t kInt32Limit = int64_t(1) << 31;

// Accepts rounding modes 0, 1 and 2, with or without the accuracy flag. The unsigned comparison
// also rejects negative words.
bool validRoundWord(int32_t roundMode)
{
    return uint32_t(roundMode & ~kFilterAccuracyFlag) <= 2;
}

// Prepares the division of integer sums as one of three modes: 0 for a divisor of 1, 1 for a
// larger power of two, 2 for the rest, negative divisors included. The divisor must not be zero,
// which the caller has checked. The rounding word is stored with its accuracy flag.
void setDivisor(FilterBorderSpec* s, int32_t d, int32_t roundMode)
{
    s->divShift = 0;
    s->divHalf = 0;
    s->divMask = 0;
    s->divScale = 1.0f;
    s->divisor = d;
    s->divValue = float(d);
    s->divisorF = float(d);
    s->divValueD = double(d);
    if (d == 1) {
        // The neutral values set above already describe division by one.
        s->divMode = 0;
    } else if (d > 1 && (d & (d - 1)) == 0) {
        // For d = 8 the loop gives k = 3 and scale = 0.125, then divHalf = 4 and divMask = 7.
        // Halving is exact in float, so the scale has no rounding error. The test d > 1 comes
        // first, which keeps d - 1 from overflowing for the lowest int32.
        s->divMode = 1;
        int k = 0;
        float scale = 1.0f;
        for (int32_t v = d; v > 1; v >>= 1) {
            ++k;
            scale *= 0.5f;
        }
        s->divShift = k;
        s->divScale = scale;
        // In this mode divValue and divValueD hold the reciprocal, while divisor and divisorF keep
        // d itself.
        s->divValue = scale;
        s->divValueD = scale;
        s->divHalf = int32_t(1) << (k - 1);
        s->divMask = int32_t((int64_t(1) << k) - 1);
    } else {
        s->divMode = 2;
        s->divScale = 1.0f / float(d);
    }
    s->roundMode = roundMode;
}

} // namespace

extern "C" {

// Reports the bytes for the spec object and the work buffer. Sizes, types and channels are checked
// before the output pointers, so a bad size is reported even when a pointer is null. On overflow
// the buffer size is set to 0 and the spec size is left untouched.
ZYLIMAGE_API StatusCode zyliFilterBorderGetSize(RoiSize kernelSize, RoiSize dstRoiSize, DataTypeCode dataType, DataTypeCode kernelType, int32_t numChannels, int32_t* pSpecSize, int32_t* pBufferSize)
{
    if (kernelSize.width < 1 || kernelSize.height < 1 || dstRoiSize.width < 1 || dstRoiSize.height < 1)
        return StatusBadSize;
    const bool imageOk = dataType == DataType8u || dataType == DataType16u || dataType == DataType16s || dataType == DataType32f;
    const bool pairOk = (imageOk && (kernelType == DataType16s || kernelType == DataType32f))
        || (dataType == DataType64f && kernelType == DataType64f);
    if (!pairOk)
        return StatusBadDataType;
    if (numChannels < 1 || numChannels > 4 || (dataType == DataType64f && numChannels != 1))
        return StatusUnsupportedParam;
    if (!pSpecSize || !pBufferSize)
        return StatusNullPointer;

    const int64_t kw = kernelSize.width, kh = kernelSize.height, w = dstRoiSize.width, h = dstRoiSize.height;
    const int64_t n = kw * kh, ch = numChannels;
    // A kernel this large needs more than 2^31 bytes of spec object or
    // of buffer whatever the rest.
    if (n >= (int64_t(1) << 26)) {
        *pBufferSize = 0;
        return StatusSizeOverflow;
    }
    int64_t spec, total;
    if (dataType == DataType64f) {
        spec = ownUp(8 * n, 64) + 191;
        total = borderAreaSize(kw, kh, w, h, dataType, 1) + 64 * n + 128 + 126;
    } else {
        // Has to agree with the choice in the 16-bit initialiser, because the layout written there
        // must fit the size given here. One-channel 16s with a 3x3 16-bit kernel keeps integer
        // taps; a 2x3 or 3x1 kernel turns to float.
        const bool floatTaps = dataType == DataType16u || (dataType == DataType16s && kernelType == DataType32f)
            || (dataType == DataType16s && (kw == 1 || kh == 1 || ch == 3 || ch == 4 || (ch == 1 && kw < 3)));
        const int32_t engineType = floatTaps ? DataType32f : kernelType;
        // Log2 of the bytes per tap: 4 for float taps, 2 for 16-bit ones.
        const int64_t shift = floatTaps ? 2 : kernelType == DataType16s ? 1 : 2;
        total = borderAreaSize(kw, kh, w, h, dataType, ch) + engineBufSize(kw, kh, w, dataType, engineType, ch) + 63;
        spec = ownUp(n << shift, 64) + ownUp(ownUp(kw, 2) * kh * 80, 64) + 191;
        if (dataType == DataType32f && kernelType == DataType32f && ch == 1)
            spec += 64 * n;
    }
    // Tested while both totals are still 64-bit; after narrowing, an oversized total could look
    // valid.
    if (total >= kInt32Limit || spec >= kInt32Limit) {
        *pBufferSize = 0;
        return StatusSizeOverflow;
    }
    *pBufferSize = int32_t(total);
    *pSpecSize = int32_t(spec);
    return StatusOk;
}

// Buffer size for the plain 64f filter. It depends on the kernel alone, the width being only
// checked: a 3x3 kernel gives 64 * 9 + 128 = 704. On overflow the output is not written.
ZYLIMAGE_API StatusCode zyliFilterGetBufSize_64f_C1R(RoiSize kernelSize, int32_t roiWidth, int32_t* pBufferSize)
{
    if (!pBufferSize)
        return StatusNullPointer;
    if (kernelSize.width < 1 || kernelSize.height < 1 || roiWidth < 1)
        return StatusBadSize;
    const int64_t size = 64 * int64_t(kernelSize.width) * kernelSize.height + 128;
    if (size >= kInt32Limit)
        return StatusSizeOverflow;
    *pBufferSize = int32_t(size);
    return StatusOk;
}

// Initialises float taps for any of the four image types. An accuracy flag is dropped and answered
// with a warning, but the object is complete and usable then too.
ZYLIMAGE_API StatusCode zyliFilterBorderInit_32f(const float* pKernel, RoiSize kernelSize, DataTypeCode dataType, int32_t numChannels, int32_t roundMode, FilterBorderSpec* pSpec)
{
    if (!pKernel || !pSpec)
        return StatusNullPointer;
    if (kernelSize.width < 1 || kernelSize.height < 1)
        return StatusBadSize;
    if (dataType != DataType8u && dataType != DataType16u && dataType != DataType16s && dataType != DataType32f)
        return StatusBadDataType;
    if (numChannels < 1 || numChannels > 4)
        return StatusUnsupportedParam;
    if (!validRoundWord(roundMode))
        return StatusBadRoundMode;

    uint8_t* base = ownFilterSpecAlign(pSpec);
    auto* s = reinterpret_cast<FilterBorderSpec*>(base);
    const int64_t n = int64_t(kernelSize.width) * kernelSize.height;
    float* rev = reinterpret_cast<float*>(base + kFilterSpecFields);
    s->kernelWidth = kernelSize.width;
    s->kernelHeight = kernelSize.height;
    // The stored pointers are addresses inside this very block, so they go stale if its bytes are
    // copied elsewhere. The engine finds the taps from the object's base instead.
    s->kernelRev = rev;
    s->kernelBcast = base + kFilterSpecFields + ownUp(4 * n, 64);
    // The 16-bit initialiser passes taps that already lie in the storage. The copy loop would
    // overwrite the first taps before reading them, so they are reversed by swapping.
    if (pKernel == rev)
        std::reverse(rev, rev + n);
    else
        for (int64_t m = 0; m < n; ++m)
            rev[m] = pKernel[n - 1 - m];
    s->kind = dataType == DataType8u ? kFilterFloat8u
        : dataType == DataType16s    ? kFilterFloat16s
        : dataType == DataType16u    ? kFilterFloat16u
                                     : kFilterFloat32f;
    s->roundMode = roundMode & ~kFilterAccuracyFlag;
    s->offset = 0;
    s->offsetF = 0.0f;
    s->channels = numChannels;
    return (roundMode & kFilterAccuracyFlag) ? StatusWarnAccuracyFlagIgnored : StatusOk;
}

// Initialises 16-bit taps with a divisor, either as exact integers or, for some shapes and types,
// as float taps already divided.
ZYLIMAGE_API StatusCode zyliFilterBorderInit_16s(const int16_t* pKernel, RoiSize kernelSize, int32_t divisor, DataTypeCode dataType, int32_t numChannels, int32_t roundMode, FilterBorderSpec* pSpec)
{
    if (!pKernel || !pSpec)
        return StatusNullPointer;
    if (kernelSize.width < 1 || kernelSize.height < 1)
        return StatusBadSize;
    if (dataType != DataType8u && dataType != DataType16u && dataType != DataType16s)
        return StatusBadDataType;
    if (numChannels < 1 || numChannels > 4)
        return StatusUnsupportedParam;
    if (!validRoundWord(roundMode))
        return StatusBadRoundMode;
    if (divisor == 0)
        return StatusBadDivisor;

    const int32_t kw = kernelSize.width, kh = kernelSize.height;
    const int64_t n = int64_t(kw) * kh;
    uint8_t* base = ownFilterSpecAlign(pSpec);
    auto* s = reinterpret_cast<FilterBorderSpec*>(base);
    uint8_t* storage = base + kFilterSpecFields;
    const bool floatTaps = dataType == DataType16u
        || (dataType == DataType16s && (kw == 1 || kh == 1 || numChannels == 3 || numChannels == 4 || (numChannels == 1 && kw < 3)));
    if (floatTaps) {
        // The taps divided by the divisor in double precision, then the
        // float filter's initialisation on them in place.
        float* taps = reinterpret_cast<float*>(storage);
        // The division happens here, so the float path stores no divisor: a tap of 3 with divisor
        // 4 becomes 0.75.
        const double r = 1.0 / double(divisor);
        for (int64_t m = 0; m < n; ++m)
            taps[m] = float(double(pKernel[m]) * r);
        // Passing the aligned base relies on aligning it again changing nothing; only then does
        // the callee see its own storage as the kernel and reverse it in place.
        return zyliFilterBorderInit_32f(taps, kernelSize, dataType, numChannels, roundMode, reinterpret_cast<FilterBorderSpec*>(base));
    }

    s->kernelWidth = kw;
    s->kernelHeight = kh;
    int16_t* rev = reinterpret_cast<int16_t*>(storage);
    // The same taps are kept as int16, double and float, so the engine can pick the cheapest
    // arithmetic that is still exact without converting them for each block.
    double* wide = reinterpret_cast<double*>(base + ownFilterSpecSecond(n));
    float* narrow = reinterpret_cast<float*>(base + ownFilterSpecFloatCopy(n));
    s->kernelInt = rev;
    s->kernelRev = rev;
    s->kernelPairs = wide;
    s->kernelBcast = storage + ownUp(4 * n, 64);
    int32_t usable = 1;
    int64_t magnitude = 0;
    for (int64_t m = 0; m < n; ++m) {
        // The kernel is still being read while the storage is written, so here it must not lie
        // inside the spec object.
        const int16_t t = pKernel[n - 1 - m];
        rev[m] = t;
        wide[m] = t;
        narrow[m] = t;
        // The sum of absolute taps bounds any kernel sum. For 8u images the engine uses floats up
        // to 65792, doubles below 8421504 and integers beyond. Widening before the negation keeps
        // -32768 from overflowing.
        magnitude += t < 0 ? -int64_t(t) : int64_t(t);
        if (pKernel[m] == 32767 || pKernel[m] == -32768)
            usable = 0;
    }
    s->pairsUsable = usable;
    s->tapMagnitude = magnitude;
    setDivisor(s, divisor, roundMode);
    s->offset = 0;
    s->offsetF = 0.0f;
    s->kind = dataType == DataType8u ? kFilterInt8u : kFilterInt16s;
    s->channels = numChannels;
    // Three and four channels of 16s have left through the float path, so this concerns
    // two-channel images.
    if ((roundMode & kFilterAccuracyFlag) && dataType == DataType16s && numChannels != 1)
        return StatusWarnAccuracyFlagIgnored;
    return StatusOk;
}

// Initialises the double kernel for one-channel 64f images. The rounding word must be 1 apart from
// the flag, and it is not stored.
ZYLIMAGE_API StatusCode zyliFilterBorderInit_64f(const double* pKernel, RoiSize kernelSize, DataTypeCode dataType, int32_t numChannels, int32_t roundMode, FilterBorderSpec* pSpec)
{
    if (!pKernel || !pSpec)
        return StatusNullPointer;
    if (kernelSize.width < 1 || kernelSize.height < 1)
        return StatusBadSize;
    if (dataType != DataType64f)
        return StatusBadDataType;
    if (numChannels != 1)
        return StatusUnsupportedParam;
    if ((roundMode & ~kFilterAccuracyFlag) != 1)
        return StatusBadRoundMode;

    uint8_t* base = ownFilterSpecAlign(pSpec);
    auto* s = reinterpret_cast<FilterBorderSpec*>(base);
    const int64_t n = int64_t(kernelSize.width) * kernelSize.height;
    double* rev = reinterpret_cast<double*>(base + kFilterSpecFields);
    for (int64_t m = 0; m < n; ++m)
        rev[m] = pKernel[n - 1 - m];
    s->kernelWidth = kernelSize.width;
    s->kernelHeight = kernelSize.height;
    s->kernelRev64 = rev;
    s->kind = kFilterDouble64f;
    s->offset = 0;
    s->offsetF = 0.0f;
    s->channels = 1;
    // The double filter does not round: the flag is one it cannot honour.
    return (roundMode & kFilterAccuracyFlag) ? StatusWarnAccuracyFlagIgnored : StatusOk;
}

// Changes rounding accuracy and offset of an initialised object; it reads the stored kind, so it
// cannot come before an initialiser.
ZYLIMAGE_API StatusCode zyliFilterBorderSetMode(int32_t hint, int32_t offset, FilterBorderSpec* pSpec)
{
    if (!pSpec)
        return StatusNullPointer;
    auto* s = reinterpret_cast<FilterBorderSpec*>(ownFilterSpecAlign(pSpec));
    const int32_t kind = s->kind;
    // These kinds take no offset. A nonzero one is refused before anything in the object has
    // changed.
    const bool noOffset = kind == kFilterInt16s || kind == kFilterFloat16s || kind == kFilterFloat32f || kind == kFilterDouble64f;
    if (noOffset && offset != 0)
        return StatusBadMode;
    if (kind == kFilterDouble64f)
        return StatusOk;
    // Hint 2 asks for the accuracy flag, which only 8u and one-channel 16s integer kernels take;
    // other kinds keep their rounding word and still succeed.
    if (hint == 2) {
        if (kind == kFilterInt8u || (kind == kFilterInt16s && s->channels == 1))
            s->roundMode |= kFilterAccuracyFlag;
    } else {
        // Any other hint keeps just the low two bits, which hold the rounding modes 0 to 2.
        s->roundMode &= 3;
    }
    s->offset = offset;
    // The offset as the divided sums see it, formed in 64 bits.
    const bool integer = kind == kFilterInt8u || kind == kFilterInt16s || kind == kFilterInt16u;
    // Scaled by the divisor, the offset can be added before the division: offset 10 with divisor 4
    // is stored as 40, and (sum + 40) / 4 equals sum / 4 + 10. Float kinds have no stored divisor
    // and take the offset as it is.
    s->offsetF = integer ? float(int64_t(offset) * s->divisor) : float(offset);
    return StatusOk;
}

} // extern "C"
