// Layer-down states: their sizes, their layout in caller memory and Init
// (normalised symmetric kernel, tap tables, the cached chain of layer
// sizes).
#include "vision/pyramid/down_state.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// Sizes of the reported formulas (table case and small-image case).
int64_t tableFormula(const PyrKind& kd, int64_t w, int64_t h, int64_t k, int64_t n)
{
    // Kernel lengths are odd by the time sizes are asked for, so c is the number of taps on each
    // side of the centre: 2 for k = 5.
    const int64_t c = (k - 1) / 2;
    // Widths and heights below 2k count as 2k. With k = 5, a layer 7 wide is sized as if it were
    // 10 wide.
    const int64_t wc = kd.ch * std::max(w, 2 * k);
    const int64_t w4 = ownPyrRound4(wc), w8 = ownPyrRound8(wc);
    const int64_t hx = std::max(h, 2 * k);
    const int64_t m = std::max(hx, w4);
    // The branches differ mainly in element size. The k * (k + c) term is always twice the channel
    // count times the source element bytes: 2 for one-channel 8-bit, 12 for three-channel 16-bit,
    // 24 for three-channel float. The n term is one stored layer size per step, 8 bytes, or 16
    // with 64-bit sizes.
    if (kd.dataType == DataType8u) {
        if (kd.ch == 1)
            return 408 + 2 * w8 * hx + 4 * k * w4 + 2 * k * (k + c) + 176 * k + 96 * c + 4 * m + 8 * n;
        return 408 + 2 * w8 * hx + 4 * k * w4 + 6 * k * (k + c) + 172 * k + 96 * c + 4 * m + 8 * n;
    }
    if (kd.dataType == DataType16u) {
        if (kd.ch == 1)
            return 408 + 4 * w4 * (k + hx) + 4 * k * (k + c) + 174 * k + 96 * c + 4 * m + 8 * n;
        return 408 + 4 * w4 * (k + hx) + 12 * k * (k + c) + 166 * k + 96 * c + 4 * m + 8 * n;
    }
    if (kd.is64)
        return 440 + 4 * w4 * (k + hx) + 8 * k * (k + c) + 188 * k + 112 * c + 4 * m + 16 * n;
    if (kd.ch == 1)
        return 424 + 4 * w4 * (k + hx) + 8 * k * (k + c) + 188 * k + 112 * c + 4 * m + 8 * n;
    return 424 + 4 * w4 * (k + hx) + 24 * k * (k + c) + 172 * k + 112 * c + 4 * m + 8 * n;
}

// There is no n parameter because a small-image state stores no chain of layer sizes. The result
// is a lower bound on the reported size: ownPyrDownStateBytes takes the larger of this and what
// the layout really uses.
int64_t smallFormula(const PyrKind& kd, int64_t w, int64_t h, int64_t k)
{
    const int64_t c = (k - 1) / 2;
    const int64_t wh = w * h;
    if (kd.dataType == DataType8u) {
        if (kd.ch == 1)
            return 336 + wh + 2 * k + 4 * (k + h) * ownPyrRound8(w + k) + 4 * std::max(ownPyrRound8(w), h) +
                   k * (4 * ownPyrRound8(w) + 72) + 2 * k * (k + c);
        return 336 + 3 * wh + 2 * k + 4 * (k + h) * ownPyrRound8(3 * (w + k)) +
               12 * std::max(ownPyrRound8(3 * w), h) + k * (4 * ownPyrRound8(3 * w) + 72) + 6 * k * (k + c);
    }
    if (kd.dataType == DataType16u) {
        if (kd.ch == 1)
            return 336 + 4 * wh + 2 * k + 4 * (k + h) * ownPyrRound8(w + k) + 4 * std::max(ownPyrRound8(w), h) +
                   k * (4 * ownPyrRound8(w) + 72) + 4 * k * (k + c);
        return 336 + 6 * wh + 2 * k + 4 * (k + h) * ownPyrRound8(3 * (w + k)) +
               12 * std::max(ownPyrRound8(3 * w), h) + k * (4 * ownPyrRound8(3 * w) + 72) + 12 * k * (k + c);
    }
    if (kd.is64)
        return 280 + 4 * wh + 4 * k + 4 * (k + h) * (ownPyrRound4(w) + k) + 4 * std::max(ownPyrRound4(w), h) +
               k * (4 * ownPyrRound4(w) + 72) + 8 * k * (k + c);
    if (kd.ch == 1)
        return 336 + 4 * wh + 4 * k + 4 * (k + h) * ownPyrRound4(w + k) + 4 * std::max(ownPyrRound4(w), h) +
               k * (4 * ownPyrRound4(w) + 72) + 8 * k * (k + c);
    return 336 + 12 * wh + 4 * k + 4 * (k + h) * ownPyrRound4(3 * (w + k)) + 12 * std::max(ownPyrRound4(3 * w), h) +
           k * (4 * ownPyrRound4(3 * w) + 72) + 24 * k * (k + c);
}

// Sequential reservations: each region takes its bytes plus slack and
// starts at the first 32-byte boundary inside, so the total does not depend
// on where the caller's block starts.
struct Cursor {
    // Next unreserved address, which need not be aligned. It moves by fixed amounts only, which is
    // what keeps the total independent of the base.
    uintptr_t at;
    uintptr_t take(int64_t bytes, int64_t slack = 32)
    {
        // Rounding up skips at most 31 bytes, so the default slack of 32 always covers it. From at
        // = 100, take(10) returns 128 and moves at to 142, and the region ends at 138. A slack
        // below 31 could let a region run into the next one.
        const uintptr_t start = (at + 31) & ~uintptr_t(31);
        at += uintptr_t(bytes + slack);
        return start;
    }
};

int64_t srcElemBytes(const PyrKind& kd) { return kd.dataType == DataType8u ? 1 : kd.dataType == DataType16u ? 2 : 4; }

// Bytes the small-image filter of a w x h layer writes behind the row
// buffer.
int64_t smallNeed(const PyrKind& kd, int64_t w, int64_t h, int64_t k)
{
    const int be = kd.dataType == DataType8u ? 2 : 4;
    const int cb = kd.ch == 1 ? (kd.dataType == DataType8u ? 2 : 4) : int(srcElemBytes(kd));
    return ownPyrSmallBytes(be, cb, kd.ch, w, h, k);
}

} // namespace

// Returns the larger of two needs, because the same region serves the table filter and the
// small-image filter used further down the chain. For one-channel 8-bit, w = 64, h = 48, k = 5,
// the table part is 2 * 64 * 48 + 4 * 64 = 6400 bytes.
int64_t ownPyrDownRowBytes(const PyrKind& kd, int64_t w, int64_t h, int64_t k)
{
    const int64_t wc = kd.ch * std::max(w, 2 * k);
    const int64_t w4 = ownPyrRound4(wc), w8 = ownPyrRound8(wc);
    const int64_t hx = std::max(h, 2 * k);
    const int64_t m = std::max(hx, w4);
    // 8-bit layers keep 2-byte intermediates per element and the other types 4-byte ones, hence
    // the different factors. The 4 * m part is sized by the longer of the padded height and the
    // rounded row. ownPyrDownStateBytes repeats this expression, so change both together.
    const int64_t table = kd.dataType == DataType8u ? 2 * w8 * hx + 4 * m : 4 * w4 * hx + 4 * m;
    // Layers of the chain narrower or lower than the kernel take the
    // small-image filter, which needs its bordered copy behind the row
    // buffer: keep room for the largest such layer (w x k or k x h).
    const int64_t small = std::max(smallNeed(kd, w, std::min(k, h), k), smallNeed(kd, std::min(k, w), h, k));
    return std::max(table, small);
}

// Only computes addresses and writes nothing to the block, so a base of 0 with a null out is a
// valid way to ask for the size. Init repeats the call with the real address and must pass the
// same w, h, k and n, or the regions may not fit the size reported earlier.
int64_t ownPyrDownLayout(const PyrKind& kd, int64_t w, int64_t h, int64_t k, int64_t n, uintptr_t base,
                         PyrLayout* out)
{
    // The table case needs the kernel strictly shorter than both sides: k = 5 with w = 5 is
    // already a small image. The same test stands in ownPyrDownStateBytes, getSize and init, and
    // all four must agree, since the table regions stay zero in the other case.
    const bool table = k < w && k < h;
    const int64_t c = (k - 1) / 2;
    const int64_t tapBytes = kd.dataType == DataType32f ? 4 : 2;
    // The state structure itself sits at the base, unaligned if the caller's memory is. The
    // regions follow it.
    Cursor cur{base + uintptr_t(kd.is64 ? sizeof(PyrState64) : sizeof(PyrState32))};
    PyrLayout l{};
    l.taps = cur.take(k * tapBytes);
    if (!table) {
        const int64_t rb = std::max(4 * ((k + h) * (kd.ch * w + k) + std::max(ownPyrRound4(kd.ch * w), h)),
                                    smallNeed(kd, w, h, k));
        l.rowBuffer = cur.take(rb, 64);
        // An address only: the returned total counts no bytes for anything placed there.
        l.recordAfter = (cur.at + 31) & ~uintptr_t(31);
    } else {
        const int64_t wc = kd.ch * std::max(w, 2 * k);
        const int64_t w4 = ownPyrRound4(wc);
        l.rowBuffer = cur.take(ownPyrDownRowBytes(kd, w, h, k), kd.dataType == DataType8u ? 32 : 64);
        const int64_t sizeBytes = kd.is64 ? 16 : 8;
        const int64_t off = kd.dataType == DataType8u ? 8 : 40;
        // One region holds a pointer slot at its start and the layer sizes off bytes later. Init
        // stores n + 1 sizes, so the reserve of n + 4 (n + 2 with 64-bit sizes) leaves spare
        // entries. For 8-bit data and n = 6 that is 8 + 10 * 8 = 88 bytes, of which the sizes fill
        // 56.
        l.slot = cur.take(off + (n + (kd.is64 ? 2 : 4)) * sizeBytes);
        l.levelSizes = l.slot + uintptr_t(off);
        const int64_t recBytes = kd.is64 ? int64_t(sizeof(PyrRecord64)) : int64_t(sizeof(PyrRecord32));
        // The record is followed directly by four arrays of k pointers, at 8 bytes a pointer. Init
        // splits them up in the order window, left, right, filtered.
        l.record = cur.take(recBytes + 4 * k * 8);
        l.arrays = l.record + uintptr_t(recBytes);
        // Each of the k filtered rows gets 4 bytes per element whatever the data type, so 16-bit
        // row sums use only part of their row.
        l.filteredStride = 4 * w4;
        l.filtered = cur.take(k * l.filteredStride);
        // A border strip holds 3c source pixels of one row. Three-channel 8-bit data with k = 5
        // needs 3 * 2 * 3 * 1 = 18 bytes before rounding.
        l.stripStride = ownPyrRound32(3 * c * kd.ch * srcElemBytes(kd));
        l.left = cur.take(k * l.stripStride);
        l.right = cur.take(k * l.stripStride);
        // One 16-byte row per distinct tap, from the centre outwards. That is eight 16-bit copies
        // or four floats, and c + 1 rows suffice because the kernel is symmetric.
        l.tapTable = cur.take((c + 1) * 16);
        // Float kinds get a second table with 32 bytes per tap, integer kinds a float copy of
        // their taps. The member that does not apply stays 0 in the layout.
        if (kd.dataType == DataType32f)
            l.tapWide = cur.take((k + 1) * 32);
        else
            l.tapFloat = cur.take((c + 1) * 16);
    }
    if (out)
        *out = l;
    return int64_t(cur.at - base);
}

// The reported size is never below what the layout uses, so Init cannot lay regions out past it
// when given the same arguments.
int64_t ownPyrDownStateBytes(const PyrKind& kd, int64_t w, int64_t h, int64_t k, int64_t n)
{
    const int64_t mine = ownPyrDownLayout(kd, w, h, k, n, 0, nullptr);
    if (!(k < w && k < h))
        return std::max(mine, smallFormula(kd, w, h, k));
    // The reported formula, plus what the row buffer grew by for the
    // small-image layers of the chain.
    const int64_t wc = kd.ch * std::max(w, 2 * k);
    const int64_t w4 = ownPyrRound4(wc), w8 = ownPyrRound8(wc);
    const int64_t hx = std::max(h, 2 * k);
    const int64_t m = std::max(hx, w4);
    const int64_t tableRb = kd.dataType == DataType8u ? 2 * w8 * hx + 4 * m : 4 * w4 * hx + 4 * m;
    // Zero when the table part alone decides the row buffer size. Otherwise it is the extra that
    // the small layers demand, which the formula does not include.
    const int64_t grown = ownPyrDownRowBytes(kd, w, h, k) - tableRb;
    return std::max(mine, tableFormula(kd, w, h, k, n) + grown);
}

// Writes n + 1 entries for n steps: the base size at index 0, then one per step. A caller must
// therefore provide room for one entry more than the returned count. With a null out it only
// counts.
template <class Size>
int64_t ownPyrChain(Size base, float rate, Size* out)
{
    int64_t n = 0;
    Size s = base;
    if (out)
        std::memcpy(out, &s, sizeof s);
    // Runs until both sides are 1, so a 1 x 8 layer still steps on. The loop ends only if each
    // step shrinks the size, which is why getSize and init reject bad rates before calling.
    while (s.width >= 2 || s.height >= 2) {
        Size d;
        // The width field's type selects the 32-bit or 64-bit size function at compile time.
        if constexpr (sizeof(s.width) == 4)
            ownGetPyramidDownROI(s, &d, rate);
        else
            ownGetPyramidDownROI_L(s, &d, rate);
        s = d;
        ++n;
        if (out)
            std::memcpy(reinterpret_cast<uint8_t*>(out) + n * int64_t(sizeof(Size)), &s, sizeof s);
    }
    return n;
}

// The header only declares the template, so other source files can link only against the two
// instances made here.
template int64_t ownPyrChain<RoiSize>(RoiSize, float, RoiSize*);
template int64_t ownPyrChain<RoiSizeL>(RoiSizeL, float, RoiSizeL*);

namespace {

template <class I, class Size>
StatusCode getSize(const PyrKind& kd, Size src, float rate, int32_t k, I* pState, I* pBuf)
{
    if (!pState || !pBuf)
        return StatusNullPointer;
    if (src.width < 1 || src.height < 1)
        return StatusBadSize;
    // An even length has no centre tap to mirror around, so it is refused.
    if (ownPyrBadRate(rate) || k < 3 || k % 2 == 0)
        return StatusBadArgument;
    const int64_t w = src.width, h = src.height;
    // Every product below stays far inside 64 bits for 32-bit sizes; for
    // 64-bit sizes the bound keeps them there too.
    constexpr int64_t lim = int64_t(1) << 40;
    // k is widened before squaring, since a 32-bit product would overflow from k = 46341 on.
    if (w >= lim || h >= lim || int64_t(k) * k >= lim)
        return StatusBadSize;
    const bool table = k < w && k < h;
    int64_t buf = 0, n = 0;
    if (table) {
        // The buffer is where Init first writes the chain. If every step lowers the longer side by
        // at least one, the chain has at most max(w, h) entries. For 640 x 480 with 32-bit sizes
        // this reports 8 * 640 = 5120 bytes.
        buf = int64_t(kd.is64 ? 16 : 8) * std::max(w, h);
        n = ownPyrChain<Size>(src, rate, nullptr);
    }
    const int64_t st = ownPyrDownStateBytes(kd, w, h, k, n);
    // For the 32-bit entry points this turns sizes past 2^31 - 1 into an error instead of a
    // truncated number.
    if (st > std::numeric_limits<I>::max() || buf > std::numeric_limits<I>::max())
        return StatusBadSize;
    // For a small image *pBufSize is left as it was, because Init needs no buffer then.
    if (table)
        *pBuf = I(buf);
    *pState = I(st);
    return StatusOk;
}

// Compares each tap left of the centre with its mirror on the right. For k = 5 that is t[1] with
// t[3], then t[0] with t[4].
template <class T>
bool asymmetric(const T* t, int c)
{
    for (int j = 0; j < c; ++j) {
        if constexpr (std::is_floating_point_v<T>) {
            // FLT_MIN is an absolute tolerance and tiny, so for taps of ordinary magnitude this
            // amounts to a test for equality.
            if (std::fabs(t[c - 1 - j] - t[c + 1 + j]) > FLT_MIN)
                return true;
        } else if (t[c - 1 - j] != t[c + 1 + j]) {
            return true;
        }
    }
    return false;
}

// Checks arguments, lays out the block, links the record, then stores the normalised taps and the
// tables made from them. All error returns come before the first write to pMem, so a failed call
// leaves it unchanged.
template <class I, class Size, class Tap>
StatusCode init(const PyrKind& kd, PyramidDownState** ppState, Size src, float rate, const Tap* pKernel, int32_t k,
                int32_t mode, uint8_t* pMem, uint8_t* pBuffer)
{
    using State = PyramidDownStateT<I, Size>;
    using Rec = PyramidKernelRecordT<I>;
    // The mode is tested even before the pointers, so a wrong mode with null pointers reports
    // StatusBadArgument.
    if (mode != 2)
        return StatusBadArgument;
    if (!ppState || !pKernel || !pMem)
        return StatusNullPointer;
    // Decided ahead of the range checks because the buffer is mandatory only here. A small image
    // may pass a null pBuffer.
    const bool table = int64_t(k) < int64_t(src.width) && int64_t(k) < int64_t(src.height);
    if (table && !pBuffer)
        return StatusNullPointer;
    if (src.width < 1 || src.height < 1)
        return StatusBadSize;
    if (ownPyrBadRate(rate) || k < 3 || k % 2 == 0)
        return StatusBadArgument;
    const int64_t w = src.width, h = src.height;
    constexpr int64_t lim = int64_t(1) << 40;
    if (w >= lim || h >= lim || int64_t(k) * k >= lim)
        return StatusBadSize;

    // pBuffer is scratch for this call: the chain goes there first because its length n must be
    // known before the layout can place the stored copy.
    int64_t n = 0;
    if (table)
        n = ownPyrChain<Size>(src, rate, reinterpret_cast<Size*>(pBuffer));

    // The state starts wherever the caller's memory does: its fields are
    // built in a copy and stored bytewise (what Init leaves alone, such as
    // the level count of a small-image state, keeps its bytes).
    State local;
    std::memcpy(&local, pMem, sizeof local);
    State* st = &local;
    st->ready = 0;
    st->kernelLength = k;
    st->dataType = kd.dataType;
    st->srcWidth = I(w);
    st->srcHeight = I(h);
    PyrLayout l;
    // Uses the real address, so the region starts are truly 32-byte aligned. The pointers stored
    // from it are absolute, and copying the state elsewhere would leave them pointing into the old
    // block.
    ownPyrDownLayout(kd, w, h, k, n, reinterpret_cast<uintptr_t>(pMem), &l);
    st->kernelTaps = reinterpret_cast<void*>(l.taps);
    st->rowBuffer = reinterpret_cast<void*>(l.rowBuffer);

    const int c = (k - 1) / 2;
    Rec* rec = nullptr;
    if (table) {
        rec = reinterpret_cast<Rec*>(l.record);
        // The slot holds the record's own address and workSets points at the slot, so workSets[0]
        // leads back to this record. The fused five-tap filter fetches its row arrays that way.
        void** slot = reinterpret_cast<void**>(l.slot);
        *slot = rec;
        rec->workSets = slot;
        // The four arrays lie back to back, k pointers each, matching the 4 * k * 8 bytes reserved
        // behind the record.
        void** arrays = reinterpret_cast<void**>(l.arrays);
        rec->windowRows = arrays;
        rec->leftStrips = arrays + k;
        rec->rightStrips = arrays + 2 * k;
        rec->filteredRows = arrays + 3 * k;
        for (int i = 0; i < k; ++i) {
            // Source rows are known only when a layer is filtered, so the window starts empty. The
            // other three arrays get fixed storage here, though the filters rotate the
            // filteredRows pointers, so after a run their order need not match the addresses.
            rec->windowRows[i] = nullptr;
            rec->leftStrips[i] = reinterpret_cast<void*>(l.left + uintptr_t(i * l.stripStride));
            rec->rightStrips[i] = reinterpret_cast<void*>(l.right + uintptr_t(i * l.stripStride));
            rec->filteredRows[i] = reinterpret_cast<void*>(l.filtered + uintptr_t(i * l.filteredStride));
        }
        rec->tapTable = reinterpret_cast<void*>(l.tapTable);
        rec->tapTableFloat = kd.dataType == DataType32f ? nullptr : reinterpret_cast<void*>(l.tapFloat);
        // Set for float data only. With integer data the field keeps whatever the memory held and
        // must not be read.
        if (kd.dataType == DataType32f)
            rec->tapTableWide = reinterpret_cast<void*>(l.tapWide);
        st->kernelRecord = rec;
        st->levelSizes = reinterpret_cast<Size*>(l.levelSizes);
        // n steps mean n + 1 sizes, while levelCount below holds n itself.
        std::memcpy(st->levelSizes, pBuffer, size_t(n + 1) * sizeof(Size));
        st->levelCount = int32_t(n);
    } else {
        st->levelSizes = nullptr;
        // A small-image state has no record. This is just an address behind the row buffer, and
        // null for float data with 32-bit sizes, so kernelRecord must not be read as a filled
        // record in this case.
        st->kernelRecord = kd.dataType == DataType32f && !kd.is64 ? nullptr : reinterpret_cast<void*>(l.recordAfter);
    }

    // The kernel, symmetric, from its left half and centre.
    const bool odd = asymmetric(pKernel, c);
    Tap* s = reinterpret_cast<Tap*>(l.taps);
    if constexpr (std::is_floating_point_v<Tap>) {
        float sum = 0.0f;
        for (int i = 0; i < c; ++i)
            sum += pKernel[i];
        // The total of the mirrored kernel: each left tap counts twice, the centre once. For 1 4 6
        // 4 1 it is 6 + 2 * 5 = 16, giving stored taps 0.0625, 0.25, 0.375, 0.25, 0.0625.
        sum = pKernel[c] + 2.0f * sum;
        // A kernel that sums to about zero, such as a derivative, cannot be normalised and is
        // stored as given. The reciprocal may then be infinite but goes unused.
        const bool scale = std::fabs(sum) > FLT_MIN;
        const float r = 1.0f / sum;
        for (int i = 0; i <= c; ++i) {
            const float v = scale ? pKernel[i] * r : pKernel[i];
            s[i] = v;
            s[k - 1 - i] = v;
        }
    } else {
        // Summed in unsigned arithmetic so that long kernels wrap instead of overflowing a signed
        // integer.
        uint32_t sum = 0;
        for (int i = 0; i < c; ++i)
            sum += uint32_t(int32_t(pKernel[i]));
        const int32_t sumS = int32_t(uint32_t(int32_t(pKernel[c])) + 2u * sum);
        // Integer taps are scaled to a total near 8192 for 8-bit data and near 4096 for 16-bit
        // data.
        const int shift = kd.dataType == DataType8u ? 1 : 2;
        for (int i = 0; i <= c; ++i) {
            int16_t v = pKernel[i];
            if (sumS != 0) {
                // For 1 4 6 4 1 the quotients are 1024, 4096 and 6144, so 8-bit taps become 512,
                // 2048, 3072, 2048, 512, which total 8192. The division truncates and the loss is
                // not redistributed: 1 1 1 gives three taps of 2730, total 8190. The product fits
                // 32 bits for any 16-bit tap.
                const int32_t q = int32_t(pKernel[i]) * 16384 / sumS;
                // Keeps the low 16 bits, so a quotient too large for a tap, possible when taps of
                // mixed sign nearly cancel, wraps and does not saturate.
                v = int16_t(uint16_t(uint32_t(q >> shift)));
            }
            s[i] = v;
            // At i = c both stores hit the centre tap with the same value.
            s[k - 1 - i] = v;
        }
    }

    if (table) {
        if constexpr (std::is_floating_point_v<Tap>) {
            // Row j repeats the tap at distance j from the centre four times, so a vector load
            // gets it in every lane.
            float* tt = reinterpret_cast<float*>(rec->tapTable);
            for (int j = 0; j <= c; ++j)
                for (int q = 0; q < 4; ++q)
                    tt[4 * j + q] = s[c + j];
            // Unlike the folded table, this one holds all k taps in kernel order, eight copies
            // each.
            float* tw = reinterpret_cast<float*>(rec->tapTableWide);
            for (int j = 0; j < k; ++j)
                for (int q = 0; q < 8; ++q)
                    tw[8 * j + q] = s[j];
        } else {
            // Eight copies per tap put the centre tap at index 0 and its neighbours at 8 and 16,
            // which is where the five-tap filters read them.
            int16_t* tt = reinterpret_cast<int16_t*>(rec->tapTable);
            float* tf = reinterpret_cast<float*>(rec->tapTableFloat);
            for (int j = 0; j <= c; ++j) {
                for (int q = 0; q < 8; ++q)
                    tt[8 * j + q] = s[c + j];
                for (int q = 0; q < 4; ++q)
                    tf[4 * j + q] = float(s[c + j]);
            }
        }
        rec->extraRows = 0;
        int32_t fused = 0;
        // Only rates accepted by ownPyrRate2Open get a nonzero mode. The value 11 needs the
        // caller's raw taps to start 1, 4, 6 with k = 5: 2 8 12 8 2 normalises to the same taps
        // but gets 1. The right half is not looked at.
        if (ownPyrRate2Open(rate)) {
            if constexpr (std::is_floating_point_v<Tap>)
                fused = 1;
            else
                fused = k == 5 && pKernel[0] == 1 && pKernel[1] == 4 && pKernel[2] == 6 ? 11 : 1;
        }
        rec->fusedMode = fused;
    }
    // The one mode value that passes the check at the top.
    st->interpolation = 2;
    st->rate = rate;
    st->ready = 1;
    // The header reaches the caller's memory in one bytewise copy after all regions are filled, so
    // ready = 1 is stored only with a complete state.
    std::memcpy(pMem, &local, sizeof local);
    *ppState = reinterpret_cast<PyramidDownState*>(pMem);
    // The warning still comes with a finished state in *ppState, so callers should not treat it as
    // a failure.
    return odd ? StatusWarnAsymmetricKernel : StatusOk;
}

// Data type, channel count and 64-bit flag. The flag must match the integer type each entry point
// passes, because the layout takes structure and size widths from it while getSize and init take
// them from the template.
constexpr PyrKind k8u1{DataType8u, 1, false};
constexpr PyrKind k8u3{DataType8u, 3, false};
constexpr PyrKind k16u1{DataType16u, 1, false};
constexpr PyrKind k16u3{DataType16u, 3, false};
constexpr PyrKind k32f1{DataType32f, 1, false};
constexpr PyrKind k32f3{DataType32f, 3, false};
constexpr PyrKind k32f1L{DataType32f, 1, true};

} // namespace

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerDownGetSize_8u_C1R(RoiSize srcRoi, float rate, int32_t kernelSize,
                                                                      int32_t* pStateSize, int32_t* pBufSize)
{
    return getSize<int32_t>(k8u1, srcRoi, rate, kernelSize, pStateSize, pBufSize);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerDownGetSize_8u_C3R(RoiSize srcRoi, float rate, int32_t kernelSize,
                                                                      int32_t* pStateSize, int32_t* pBufSize)
{
    return getSize<int32_t>(k8u3, srcRoi, rate, kernelSize, pStateSize, pBufSize);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerDownGetSize_16u_C1R(RoiSize srcRoi, float rate,
                                                                       int32_t kernelSize, int32_t* pStateSize,
                                                                       int32_t* pBufSize)
{
    return getSize<int32_t>(k16u1, srcRoi, rate, kernelSize, pStateSize, pBufSize);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerDownGetSize_16u_C3R(RoiSize srcRoi, float rate,
                                                                       int32_t kernelSize, int32_t* pStateSize,
                                                                       int32_t* pBufSize)
{
    return getSize<int32_t>(k16u3, srcRoi, rate, kernelSize, pStateSize, pBufSize);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerDownGetSize_32f_C1R(RoiSize srcRoi, float rate,
                                                                       int32_t kernelSize, int32_t* pStateSize,
                                                                       int32_t* pBufSize)
{
    return getSize<int32_t>(k32f1, srcRoi, rate, kernelSize, pStateSize, pBufSize);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerDownGetSize_32f_C3R(RoiSize srcRoi, float rate,
                                                                       int32_t kernelSize, int32_t* pStateSize,
                                                                       int32_t* pBufSize)
{
    return getSize<int32_t>(k32f3, srcRoi, rate, kernelSize, pStateSize, pBufSize);
}

// Sizes and results are 64-bit here, so the 2^31 - 1 limit of the other variants does not apply,
// but sides of 2^40 or more are still refused.
extern "C" ZYLVISION_API StatusCode zyliPyramidLayerDownGetSize_32f_C1R_L(RoiSizeL srcRoi, float rate,
                                                                         int32_t kernelSize, int64_t* pStateSize,
                                                                         int64_t* pBufSize)
{
    return getSize<int64_t>(k32f1L, srcRoi, rate, kernelSize, pStateSize, pBufSize);
}

// Both 8-bit and 16-bit images take 16-bit integer taps. The pointer type selects the integer
// normalisation in init.
extern "C" ZYLVISION_API StatusCode zyliPyramidLayerDownInit_8u_C1R(PyramidDownState** ppState, RoiSize srcRoi,
                                                                   float rate, const int16_t* pKernel,
                                                                   int32_t kernelSize, int32_t mode,
                                                                   uint8_t* pMemState, uint8_t* pBuffer)
{
    return init<int32_t>(k8u1, ppState, srcRoi, rate, pKernel, kernelSize, mode, pMemState, pBuffer);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerDownInit_8u_C3R(PyramidDownState** ppState, RoiSize srcRoi,
                                                                   float rate, const int16_t* pKernel,
                                                                   int32_t kernelSize, int32_t mode,
                                                                   uint8_t* pMemState, uint8_t* pBuffer)
{
    return init<int32_t>(k8u3, ppState, srcRoi, rate, pKernel, kernelSize, mode, pMemState, pBuffer);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerDownInit_16u_C1R(PyramidDownState** ppState, RoiSize srcRoi,
                                                                    float rate, const int16_t* pKernel,
                                                                    int32_t kernelSize, int32_t mode,
                                                                    uint8_t* pMemState, uint8_t* pBuffer)
{
    return init<int32_t>(k16u1, ppState, srcRoi, rate, pKernel, kernelSize, mode, pMemState, pBuffer);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerDownInit_16u_C3R(PyramidDownState** ppState, RoiSize srcRoi,
                                                                    float rate, const int16_t* pKernel,
                                                                    int32_t kernelSize, int32_t mode,
                                                                    uint8_t* pMemState, uint8_t* pBuffer)
{
    return init<int32_t>(k16u3, ppState, srcRoi, rate, pKernel, kernelSize, mode, pMemState, pBuffer);
}

// Float taps select the floating-point branches of init: reciprocal scaling and the wide tap
// table.
extern "C" ZYLVISION_API StatusCode zyliPyramidLayerDownInit_32f_C1R(PyramidDownState** ppState, RoiSize srcRoi,
                                                                    float rate, const float* pKernel,
                                                                    int32_t kernelSize, int32_t mode,
                                                                    uint8_t* pMemState, uint8_t* pBuffer)
{
    return init<int32_t>(k32f1, ppState, srcRoi, rate, pKernel, kernelSize, mode, pMemState, pBuffer);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerDownInit_32f_C3R(PyramidDownState** ppState, RoiSize srcRoi,
                                                                    float rate, const float* pKernel,
                                                                    int32_t kernelSize, int32_t mode,
                                                                    uint8_t* pMemState, uint8_t* pBuffer)
{
    return init<int32_t>(k32f3, ppState, srcRoi, rate, pKernel, kernelSize, mode, pMemState, pBuffer);
}

extern "C" ZYLVISION_API StatusCode zyliPyramidLayerDownInit_32f_C1R_L(PyramidDownState** ppState, RoiSizeL srcRoi,
                                                                      float rate, const float* pKernel,
                                                                      int32_t kernelSize, int32_t mode,
                                                                      uint8_t* pMemState, uint8_t* pBuffer)
{
    return init<int64_t>(k32f1L, ppState, srcRoi, rate, pKernel, kernelSize, mode, pMemState, pBuffer);
}
