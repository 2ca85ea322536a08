// Streaming two-channel wavelet filter banks.
//
// The objects live at the caller's pointer (any alignment): a five-field
// header there, the channel records from 48 bytes past the pointer rounded up
// to 64. Every delay is a ring that keeps each value twice, so the newest
// values are always one contiguous run. A pass computes its first outputs
// (whose windows reach back into the history) on the ring, in single-
// precision products summed in double, and the rest with the single-
// precision kernels straight on the caller's data. Every call handles an
// even number of samples per channel, so the phase is back at its Init value
// when a call returns.
#include "zylsignal.h"

#include <cstdint>
#include <cmath>
#include <cstring>
#include <type_traits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace zyl::corr {
namespace {

// Splits a signal into low and high half-rate bands and merges two such bands back, keeping filter
// history between calls. GetSize gives the byte count, Init lays header, channels, taps and rings
// into one block joined by absolute pointers, and the transform calls check the header's tag, then
// run the low and the high channel in turn. A channel feeds first its offset ring, then the
// caller's samples, through a pass, which works on the history ring until its windows lie inside
// the input and then hands over to the kernels. The delay-line calls export and restore the same
// rings.
struct WaveletRing {
    // Holds 2n floats: once written, slot i and slot i + n carry the same value.
    float* data;
    int32_t n;
    // The next slot to write, in 0..n-1, which is also where the oldest value sits. After pushing
    // 1, 2, 3, 4 into a ring of n = 3, data is 4 2 3 4 2 3 and pos is 1, so data + pos reads 2 3
    // 4.
    int32_t pos;
};
// The size and Init code steps over records with literal byte counts (16 here, 32, 48 and 64
// below). These asserts stop a new field from silently shifting everything laid out after it.
static_assert(sizeof(WaveletRing) == 16);

// For L = 3 the pair groups are {h2, h1, h2, h1} and {h0, 0, h0, 0}: the doubled pair lets one
// 128-bit group serve two outputs whose windows start two samples apart.
struct WaveletFwdTaps {
    int32_t L;
    float* taps;
    float* pairs;  // ceil(L/2) groups {h[j], h[j-1], h[j], h[j-1]}, j = L-1-2m
    int64_t reserved;
};
struct WaveletInvTaps {
    int32_t L;
    float* taps;
    float* quads;  // four copies of each g[L-1-j], four zeros for odd L
    int64_t reserved;
};
static_assert(sizeof(WaveletFwdTaps) == 32 && sizeof(WaveletInvTaps) == 32);

// The history ring holds L input samples, and rev holds the taps reversed, so a window stored
// oldest first is multiplied index by index.
struct WaveletFwdBlock {
    WaveletFwdTaps* taps;
    WaveletRing* hist;
    int32_t L;
    float* rev;
    // 0 when the next sample pushed yields an output, 1 when that sample is skipped and the one
    // after it yields the output.
    int32_t phase;
    int64_t reserved;
};
// Upsampling puts a zero between coefficients, so an output meets just the even or just the odd
// taps. The ring therefore holds ceil(L/2) coefficients rather than L, and the taps are split into
// ev and od, both reversed.
struct WaveletInvBlock {
    WaveletInvTaps* taps;
    WaveletRing* hist;
    int32_t L;
    // 0 when the next output takes in a new coefficient and uses the even taps, 1 when it uses the
    // odd taps on coefficients already in the ring.
    int32_t phase;
    float* ev;
    int32_t nEven;
    // Null when L is 1, as there is no odd tap; nOdd is then 0.
    float* od;
    int32_t nOdd;
    int64_t reserved;
};
static_assert(sizeof(WaveletFwdBlock) == 48 && sizeof(WaveletInvBlock) == 64);

template <class Block>
struct WaveletChannel {
    Block* block;
    // Delays the channel's input by the offset; null when the offset needs no stored values.
    WaveletRing* offs;
    int64_t reserved[2];
};
static_assert(sizeof(WaveletChannel<WaveletFwdBlock>) == 32);

using FwdChannel = WaveletChannel<WaveletFwdBlock>;
using InvChannel = WaveletChannel<WaveletInvBlock>;

// Floats in the conversion buffer of the integer variants. It must stay even: a chunk of this
// length has to leave the phase where it found it and give a whole number of outputs per channel.
constexpr int32_t kConvLen = 1024;

// Rounds a byte count up to 16, so five floats (20 bytes) take 32. Every piece of a channel has
// such a size, which keeps all the records after it 16-byte aligned.
inline int64_t ownsR16(int64_t x) { return (x + 15) & ~int64_t(15); }
inline int64_t ownsCeilHalf(int64_t x) { return (x + 1) / 2; }

// ---- the header at the caller's (possibly unaligned) pointer

struct WtHeader {
    // Encodes direction and sample type together, so a state built for one variant is refused by
    // the calls of another.
    int32_t tag;
    void* low;
    void* high;
    float* conv;
    int32_t convLen;
};
inline WtHeader ownsReadHeader(const void* p)
{
    // The caller's pointer may be misaligned, so the fields are copied out one by one instead of
    // read through a struct pointer. The offsets 0, 8, 16, 24 and 32 must match those in
    // ownsWriteHeader.
    const uint8_t* b = static_cast<const uint8_t*>(p);
    WtHeader h;
    std::memcpy(&h.tag, b, 4);
    std::memcpy(&h.low, b + 8, 8);
    std::memcpy(&h.high, b + 16, 8);
    std::memcpy(&h.conv, b + 24, 8);
    std::memcpy(&h.convLen, b + 32, 4);
    return h;
}
inline void ownsWriteHeader(void* p, const WtHeader& h)
{
    uint8_t* b = static_cast<uint8_t*>(p);
    // Clears the gaps after the two 4-byte fields too, so all 40 header bytes have defined values.
    std::memset(b, 0, 40);
    std::memcpy(b, &h.tag, 4);
    std::memcpy(b + 8, &h.low, 8);
    std::memcpy(b + 16, &h.high, 8);
    std::memcpy(b + 24, &h.conv, 8);
    std::memcpy(b + 32, &h.convLen, 4);
}
inline uint8_t* ownsChannelBase(void* p)
{
    // A pointer at address 100 gives 128 + 48 = 176, and one at 128 gives 176 as well. In the
    // tightest case the gap is 48 bytes, enough for the 40-byte header, and the result is a
    // multiple of 16.
    return reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(p) + 63) & ~uintptr_t(63)) + 48;
}

// ---- sizes (64-bit)

inline int64_t ownsFwdTapsSize(int64_t L) { return 32 + ownsR16(4 * L) + 16 * ownsCeilHalf(L); }
inline int64_t ownsInvTapsSize(int64_t L) { return 32 + ownsR16(4 * L) + 32 * ownsCeilHalf(L); }

inline int64_t ownsFwdChannelSize(int64_t L, int64_t O)
{
    // Must add up to exactly what ownsWtFwdChannelInit lays out. The 96 is channel record 32,
    // block 48 and ring header 16. For L = 4 and O = 0 the sum is 32 + 16 + 32 + 32 + 16 + 96 =
    // 224 bytes.
    int64_t s = 32 + ownsR16(4 * L) + 16 * ownsCeilHalf(L) + ownsR16(8 * L) + ownsR16(4 * L) + 96;
    if (O >= 1)
        s += ownsR16(8 * O) + 16;
    return s;
}
inline int64_t ownsInvChannelSize(int64_t L, int64_t O)
{
    const int64_t ce = ownsCeilHalf(L), fl = L / 2;
    // The counterpart for ownsWtInvChannelInit, where 112 is channel record 32, block 64 and ring
    // header 16. L = 4 with O = 3 gives 256 here, 16 for the odd taps and 32 for a one-value
    // offset ring, 304 in all.
    int64_t s = 32 + ownsR16(4 * L) + 32 * ce + ownsR16(4 * ce) + ownsR16(8 * ce) + 112;
    if (L >= 2)
        s += ownsR16(4 * fl);
    if (O >= 2)
        s += ownsR16(8 * (O / 2)) + 16;
    return s;
}

inline int64_t ownsObjectSize(bool fwd, bool integer, int64_t lenLow, int64_t offsLow, int64_t lenHigh, int64_t offsHigh)
{
    const int64_t ch = fwd ? ownsFwdChannelSize(lenLow, offsLow) + ownsFwdChannelSize(lenHigh, offsHigh)
                           : ownsInvChannelSize(lenLow, offsLow) + ownsInvChannelSize(lenHigh, offsHigh);
    // The channels start at most 63 + 48 = 111 bytes past the caller's pointer. Counting the 48
    // and adding a further 64 covers that for any alignment, with the conversion buffer's 4096
    // bytes on top for the integer variants.
    return (integer ? 4 * kConvLen : 0) + ((48 + ch + 63) & ~int64_t(63)) + 64;
}

// ---- rings

WaveletRing* ownsRingInit(uint8_t* at, int32_t n)
{
    auto* r = reinterpret_cast<WaveletRing*>(at);
    r->data = reinterpret_cast<float*>(at + 16);
    r->n = n;
    r->pos = 0;
    // Zeroes both copies and the padding, so a new filter behaves as if zeros had come before the
    // first sample. Together with the 16-byte header this is the size the callers step over.
    std::memset(r->data, 0, size_t(ownsR16(8 * int64_t(n))));
    return r;
}
inline void ownsRingPush(WaveletRing* r, float v)
{
    // Both copies go in before pos moves. Without the second one, a run starting at pos would pick
    // up stale values once it crosses slot n.
    r->data[r->pos] = v;
    r->data[r->pos + r->n] = v;
    if (++r->pos == r->n)
        r->pos = 0;
}
// The ring's content replaced by the n values at v (oldest first).
inline void ownsRingLoad(WaveletRing* r, const float* v)
{
    // The copies are plain memcpy calls, so v must not point into this ring's own data. Loading
    // from another ring is fine.
    r->pos = 0;
    std::memcpy(r->data, v, size_t(r->n) * 4);
    std::memcpy(r->data + r->n, v, size_t(r->n) * 4);
}
// The newest values of the ring, oldest first: newest(r)[i], i < n.
inline const float* ownsRingOldest(const WaveletRing* r) { return r->data + r->pos; }
inline bool ownsRingValid(const WaveletRing* r) { return r && r->data && r->n >= 1 && uint32_t(r->pos) < uint32_t(r->n); }

// ---- taps records

int32_t ownsWtFilterInit(WaveletFwdTaps* rec, const float* taps, int32_t L)
{
    // With a null rec nothing is built and just the size is returned; otherwise the return value
    // is how far the caller moves its layout cursor. The taps are copied, so the caller's array is
    // not needed afterwards.
    if (rec) {
        rec->L = L;
        rec->taps = reinterpret_cast<float*>(reinterpret_cast<uint8_t*>(rec) + 32);
        rec->pairs = reinterpret_cast<float*>(reinterpret_cast<uint8_t*>(rec->taps) + ownsR16(4 * int64_t(L)));
        rec->reserved = 0;
        std::memcpy(rec->taps, taps, size_t(L) * 4);
        for (int32_t m = 0; m < (L + 1) / 2; ++m) {
            const int32_t j = L - 1 - 2 * m;
            // For odd L the last group has j = 0 and no partner tap, so a zero fills its place.
            const float a = taps[j], b = j >= 1 ? taps[j - 1] : 0.0f;
            float* g = rec->pairs + 4 * m;
            g[0] = a;
            g[1] = b;
            g[2] = a;
            g[3] = b;
        }
    }
    return int32_t(ownsFwdTapsSize(L));
}

int32_t ownsWtInvFilterInit(WaveletInvTaps* rec, const float* taps, int32_t L)
{
    if (rec) {
        rec->L = L;
        rec->taps = reinterpret_cast<float*>(reinterpret_cast<uint8_t*>(rec) + 32);
        rec->quads = reinterpret_cast<float*>(reinterpret_cast<uint8_t*>(rec->taps) + ownsR16(4 * int64_t(L)));
        rec->reserved = 0;
        std::memcpy(rec->taps, taps, size_t(L) * 4);
        // The count is rounded up to even, matching the 32 bytes per pair of taps in
        // ownsInvTapsSize. L = 3 gives four groups: g2, g1, g0 and zeros.
        const int32_t groups = 2 * ((L + 1) / 2);
        for (int32_t j = 0; j < groups; ++j) {
            const float v = j < L ? taps[L - 1 - j] : 0.0f;
            for (int e = 0; e < 4; ++e)
                rec->quads[4 * j + e] = v;
        }
    }
    return int32_t(ownsInvTapsSize(L));
}

// ---- channel records

int64_t ownsWtFwdChannelInit(uint8_t* at, const float* taps, int32_t L, int32_t O)
{
    // Lays out channel record, block, taps record, history ring, reversed taps and optional offset
    // ring, in that order. The links are absolute addresses, so a byte copy of the state placed
    // elsewhere would still point into the original.
    auto* ch = reinterpret_cast<FwdChannel*>(at);
    auto* blk = reinterpret_cast<WaveletFwdBlock*>(at + 32);
    std::memset(at, 0, 32 + 48);
    ch->block = blk;
    uint8_t* p = at + 80;
    blk->taps = reinterpret_cast<WaveletFwdTaps*>(p);
    p += ownsWtFilterInit(blk->taps, taps, L);
    blk->hist = ownsRingInit(p, L);
    p += 16 + ownsR16(8 * int64_t(L));
    blk->L = L;
    blk->rev = reinterpret_cast<float*>(p);
    for (int32_t i = 0; i < L; ++i)
        blk->rev[i] = taps[L - 1 - i];
    p += ownsR16(4 * int64_t(L));
    // With offset O, output k is the sum of h[j] x[2k - O - j]. An offset of -1 looks one sample
    // ahead, which is done by emitting on the second sample of a pair; offsets from 1 up delay the
    // input through a ring of O samples.
    blk->phase = O == -1 ? 1 : 0;
    ch->offs = O >= 1 ? ownsRingInit(p, O) : nullptr;
    return ownsFwdChannelSize(L, O);
}

int64_t ownsWtInvChannelInit(uint8_t* at, const float* taps, int32_t L, int32_t O)
{
    // Same scheme as the forward channel, but the odd taps are present just for L >= 2 and the
    // history ring follows the taps. The order has to agree with the terms of ownsInvChannelSize.
    auto* ch = reinterpret_cast<InvChannel*>(at);
    auto* blk = reinterpret_cast<WaveletInvBlock*>(at + 32);
    std::memset(at, 0, 32 + 64);
    ch->block = blk;
    const int32_t ce = (L + 1) / 2, fl = L / 2;
    blk->L = L;
    // For O >= 0 the offset is a delay in output samples, split into whole coefficients and one
    // odd step. O = 5 gives phase 1 and a ring of two coefficients: 2 * 2 + 1 = 5.
    blk->phase = O & 1;
    blk->nEven = ce;
    blk->nOdd = fl;
    uint8_t* p = at + 96;
    blk->taps = reinterpret_cast<WaveletInvTaps*>(p);
    p += ownsWtInvFilterInit(blk->taps, taps, L);
    blk->ev = reinterpret_cast<float*>(p);
    // For L = 5, ev becomes g4, g2, g0 and od becomes g3, g1, both with the tap for the oldest
    // coefficient first.
    for (int32_t i = 0; i < ce; ++i)
        blk->ev[i] = taps[2 * (ce - 1 - i)];
    p += ownsR16(4 * int64_t(ce));
    blk->od = nullptr;
    if (L >= 2) {
        blk->od = reinterpret_cast<float*>(p);
        for (int32_t i = 0; i < fl; ++i)
            blk->od[i] = taps[2 * (fl - 1 - i) + 1];
        p += ownsR16(4 * int64_t(fl));
    }
    blk->hist = ownsRingInit(p, ce);
    p += 16 + ownsR16(8 * int64_t(ce));
    ch->offs = O >= 2 ? ownsRingInit(p, O / 2) : nullptr;
    return ownsInvChannelSize(L, O);
}

// ---- consistency check

bool ownsFwdChannelValid(const FwdChannel* ch)
{
    if (!ch || !ch->block)
        return false;
    const WaveletFwdBlock* b = ch->block;
    const WaveletFwdTaps* t = b->taps;
    if (!t || t->L < 1 || !t->taps || !t->pairs)
        return false;
    if (!ownsRingValid(b->hist) || !b->rev || b->L < 1 || uint32_t(b->phase) > 1)
        return false;
    // A missing offset ring is a normal state, so the ring is checked just when its pointer is
    // set.
    return !ch->offs || ownsRingValid(ch->offs);
}

bool ownsInvChannelValid(const InvChannel* ch)
{
    if (!ch || !ch->block)
        return false;
    const WaveletInvBlock* b = ch->block;
    const WaveletInvTaps* t = b->taps;
    if (!t || t->L < 1 || !t->taps || !t->quads)
        return false;
    // od may be null, which is the L = 1 case, but when it is set it needs a positive count. The
    // unsigned cast of phase turns down negative values along with those above 1.
    if (!ownsRingValid(b->hist) || b->L < 1 || !b->ev || b->nEven < 1 || (b->od && b->nOdd < 1) || uint32_t(b->phase) > 1)
        return false;
    return !ch->offs || ownsRingValid(ch->offs);
}

template <class Ch>
bool ownsWtValid(const void* state, int32_t tag, const WtHeader& h)
{
    // The tag is compared before the channel pointers are followed, so memory that holds another
    // variant's state is turned down without reading its records as the wrong type.
    if (h.tag != tag || !h.low || !h.high)
        return false;
    bool ok;
    if constexpr (std::is_same_v<Ch, FwdChannel>)
        ok = ownsFwdChannelValid(static_cast<const FwdChannel*>(h.low)) && ownsFwdChannelValid(static_cast<const FwdChannel*>(h.high));
    else
        ok = ownsInvChannelValid(static_cast<const InvChannel*>(h.low)) && ownsInvChannelValid(static_cast<const InvChannel*>(h.high));
    (void)state;
    // The conversion buffer and its length go together: both set for the integer variants, both
    // zero for float.
    return ok && h.convLen >= 0 && ((h.conv == nullptr) == (h.convLen == 0));
}

// ---- delay lines

inline int32_t ownsFwdHistLen(const WaveletFwdBlock* b) { return b->L - 1 - b->phase; }
// Counts coefficients. At phase 0 a new one arrives before the next output, leaving ceil(L/2) - 1
// to keep; at phase 1 the floor(L/2) that meet the odd taps are needed. L = 4 gives 1 and 2.
inline int32_t ownsInvHistLen(const WaveletInvBlock* b) { return (b->L + b->phase - 1) / 2; }

template <class Ch>
void ownsChannelGetDly(const Ch* ch, float* out)
{
    // Writes the history first and the offset ring after it, both oldest first. For O >= 0 that
    // makes L + O - 1 floats for a forward channel and (L + O - 1) / 2 for an inverse one, so the
    // caller's buffer must hold that many.
    const auto* b = ch->block;
    int32_t v;
    if constexpr (std::is_same_v<Ch, FwdChannel>)
        v = ownsFwdHistLen(b);
    else
        v = ownsInvHistLen(b);
    const WaveletRing* h = b->hist;
    // The run from pos is n values long and ends with the newest, so its last v values start at
    // pos + n - v.
    if (v >= 1)
        std::memcpy(out, h->data + h->pos + h->n - v, size_t(v) * 4);
    if (ch->offs)
        std::memcpy(out + (v > 0 ? v : 0), ownsRingOldest(ch->offs), size_t(ch->offs->n) * 4);
}

template <class Ch>
void ownsChannelSetDly(Ch* ch, const float* in)
{
    auto* b = ch->block;
    int32_t v;
    if constexpr (std::is_same_v<Ch, FwdChannel>)
        v = ownsFwdHistLen(b);
    else
        v = ownsInvHistLen(b);
    WaveletRing* h = b->hist;
    if (v >= 1) {
        // Equality happens for inverse channels with even L at phase 1, where the whole ring is
        // needed. Otherwise the pushes leave some older values in place, and these drop out or are
        // skipped before an output could use them.
        if (v == h->n) {
            ownsRingLoad(h, in);
        } else {
            for (int32_t i = 0; i < v; ++i)
                ownsRingPush(h, in[i]);
        }
    }
    // Reads from the place ownsChannelGetDly wrote to, so a line taken from one state can be set
    // on another with the same lengths and offsets.
    if (ch->offs)
        ownsRingLoad(ch->offs, in + (v > 0 ? v : 0));
}

// ---- forward filtering

// out[k] = sum_j h[j] s[2k - j], k < K, reading s[-(L-1)] .. s[2K-2]; single
// precision, the oldest sample first.
void ownsWtFwdDecimate(const WaveletFwdBlock* b, const float* s, float* out, int32_t K)
{
    const int32_t L = b->L;
    const float* rev = b->rev;
    // With one tap there is no window to slide, so this is a scaled pick of every second sample.
    if (L == 1) {
        const float h0 = rev[0];
        for (int32_t k = 0; k < K; ++k)
            out[k] = h0 * s[2 * k];
        return;
    }
    int32_t k = 0;
#if defined(__AVX2__)
    // Eight outputs a step: the pair groups {h[j], h[j-1]} times eight
    // consecutive samples give two outputs per 128-bit half, summed by a
    // horizontal add. For odd L the lone tap h[0] multiplies the even samples
    // only (odd lanes cleared first), and the last outputs are left to the
    // plain sums so no sample after s[2K-2] is read.
    const int32_t pairs = L / 2;
    const bool odd = L & 1;
    const float* groups = b->taps->pairs;
    // For odd L a step loads up to s[2k + 15], one past the newest sample its eight outputs need,
    // s[2k + 14]. Stopping one output early keeps that load inside the input; for even L the loads
    // end exactly at s[2k + 14].
    const int32_t kEnd = odd ? K - 1 : K;
    for (; k + 8 <= kEnd; k += 8) {
        const float* w = s + 2 * int64_t(k) - (L - 1);
        __m256 a0 = _mm256_setzero_ps(), a1 = a0, a2 = a0, a3 = a0;
        for (int32_t m = 0; m < pairs; ++m) {
            // In one 256-bit load, lanes 0-1 belong to output k, 2-3 to k + 1, 4-5 to k + 2 and
            // 6-7 to k + 3. The second load, eight samples on, does the same for outputs k + 4 to
            // k + 7.
            const __m256 g = _mm256_broadcast_ps(reinterpret_cast<const __m128*>(groups + 4 * m));
            a0 = _mm256_add_ps(a0, _mm256_mul_ps(g, _mm256_loadu_ps(w + 2 * m)));
            a1 = _mm256_add_ps(a1, _mm256_mul_ps(g, _mm256_loadu_ps(w + 2 * m + 8)));
        }
        if (odd) {
            const __m256 g = _mm256_broadcast_ps(reinterpret_cast<const __m128*>(groups + 4 * pairs));
            const __m256 z = _mm256_setzero_ps();
            // The group's odd lanes are already zero, but an infinite or NaN sample times zero
            // would still give NaN. Clearing the sample lanes keeps a neighbour that is not part
            // of the sum from spoiling the output.
            a2 = _mm256_mul_ps(g, _mm256_blend_ps(_mm256_loadu_ps(w + 2 * pairs), z, 0xAA));
            a3 = _mm256_mul_ps(g, _mm256_blend_ps(_mm256_loadu_ps(w + 2 * pairs + 8), z, 0xAA));
            a0 = _mm256_add_ps(a0, a2);
            a1 = _mm256_add_ps(a1, a3);
        }
        const __m256 h = _mm256_hadd_ps(a0, a1);
        // h = [y0 y1 y4 y5 | y2 y3 y6 y7]
        const __m256 r = _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(h), 0xD8));
        _mm256_storeu_ps(out + k, r);
    }
#endif
    for (; k < K; ++k) {
        const float* w = s + 2 * int64_t(k) - (L - 1);
        float acc = 0.0f;
        for (int32_t c = 0; c < L; ++c)
            acc += w[c] * rev[c];
        out[k] = acc;
    }
}

// The dot product of rev with the newest L values of the ring: products in
// single precision, summed in double, rounded once.
inline float ownsRingDot(const float* taps, const float* newestFirstOld, int32_t L)
{
    // Both arrays run oldest first, so taps[0] meets the oldest value. The double sum can round
    // differently from the kernels' float sums, so where an output falls relative to the start of
    // a call can change its last bits.
    double acc = 0.0;
    for (int32_t c = 0; c < L; ++c)
        acc += double(newestFirstOld[c] * taps[c]);
    return float(acc);
}

int32_t ownsWtFwdPass(WaveletFwdBlock* b, const float* z, int32_t n, float* dst)
{
    // Consumes n samples, returns how many outputs it wrote, and leaves ring and phase ready for
    // the next one. n may be odd here, as when the offset ring has an odd length.
    const int32_t L = b->L;
    WaveletRing* H = b->hist;
    int32_t p = b->phase;
    const int32_t p0 = p;
    // Samples to run through the ring. V is at least L - 1, so later windows lie wholly inside z,
    // and V + p is even, so the next output falls on z[V], as the kernel expects. L = 4 gives 4 at
    // phase 0 and 3 at phase 1.
    const int32_t V = ((L + p) & 1) == 0 ? L : L - 1;
    const int32_t m = V < n ? V : n;
    int32_t written = 0;
    for (int32_t i = 0; i < m; ++i) {
        ownsRingPush(H, z[i]);
        if (((i + p) & 1) == 0)
            dst[written++] = ownsRingDot(b->rev, ownsRingOldest(H), L);
    }
    if (m & 1)
        p ^= 1;
    if (n > m) {
        // Outputs fall on the i where i + p0 is even: ceil(n/2) of them at phase 0, floor(n/2) at
        // phase 1.
        const int32_t total = (n - p0 + 1) / 2;
        const int32_t K = total - written;
        if (K > 0)
            ownsWtFwdDecimate(b, z + m, dst + written, K);
        written = total;
        // The kernel did not touch the ring, so it is refilled with the last L inputs. Here n > V
        // >= L - 1, hence n >= L and the read starts no earlier than z[0].
        ownsRingLoad(H, z + (n - L));
        if ((n - m) & 1)
            p ^= 1;
    }
    b->phase = p;
    return written;
}

void ownsWtFwdChannel(FwdChannel* ch, const float* s, int32_t n, float* dst)
{
    WaveletRing* E = ch->offs;
    if (!E) {
        ownsWtFwdPass(ch->block, s, n, dst);
        return;
    }
    const int32_t O = E->n;
    // The delayed input is the ring's content followed by s. With O = 3 and n = 8, three ring
    // values go first, then s[0..4], and s[5..7] stay behind in the ring. With n < O, just the n
    // oldest ring values are used.
    const int32_t m = O < n ? O : n;
    // The ring's oldest values are read before the ring changes.
    const int32_t w = ownsWtFwdPass(ch->block, ownsRingOldest(E), m, dst);
    // The second pass goes on from the phase and history the first one left, so an odd m needs no
    // special handling.
    if (n > m)
        ownsWtFwdPass(ch->block, s, n - m, dst + w);
    if (n >= O) {
        // The whole ring has been used up, so it is replaced by the last O inputs. In the shorter
        // case below, n pushes overwrite exactly the n values just filtered.
        ownsRingLoad(E, s + (n - O));
    } else {
        for (int32_t i = 0; i < n; ++i)
            ownsRingPush(E, s[i]);
    }
}

// ---- inverse filtering

inline float ownsInvEven(const WaveletInvBlock* b)
{
    const WaveletRing* H = b->hist;
    // Call this after the new coefficient has been pushed, since the newest value pairs with g[0].
    return ownsRingDot(b->ev, ownsRingOldest(H), b->nEven);
}
inline float ownsInvOdd(const WaveletInvBlock* b)
{
    if (!b->od)
        return 0.0f;
    const WaveletRing* H = b->hist;
    // For odd L the ring holds one value more than there are odd taps, so the oldest is skipped;
    // for even L the shift is zero.
    return ownsRingDot(b->od, ownsRingOldest(H) + (H->n - b->nOdd), b->nOdd);
}

// n outputs from the coefficients s (phase 0), single precision:
// out[2k] = sum_i g[2i] s[k-i], out[2k+1] = sum_i g[2i+1] s[k-i], reading
// back to s[-(ceil(L/2) - 1)]. Add: each sum is formed, then added.
template <bool Add>
void ownsWtInvUpsampleT(const WaveletInvBlock* b, const float* s, float* out, int32_t n)
{
    const int32_t ce = b->nEven, fl = b->nOdd;
    const float* ev = b->ev;
    const float* od = b->od;
    if (b->L == 1) {
        const float g0 = ev[0];
        for (int32_t m = 0; m < n; ++m) {
            if (m & 1) {
                // With a single tap the odd outputs are zero, so the adding variant leaves them as
                // they are.
                if (!Add)
                    out[m] = 0.0f;
            } else {
                // The adding form rounds product and sum together once, unlike the longer filters
                // below, which round the sum first and then add it.
                out[m] = Add ? std::fma(g0, s[m / 2], out[m]) : g0 * s[m / 2];
            }
        }
        return;
    }
    int32_t m = 0;
#if defined(__AVX2__)
    // Sixteen outputs a step: the even and the odd sums of eight consecutive
    // coefficients each (broadcast taps times shifted coefficient vectors),
    // interleaved on the store.
    for (; m + 16 <= n; m += 16) {
        const int64_t k = m / 2;
        __m256 e = _mm256_setzero_ps(), o = e;
        // The window starts ce - 1 coefficients back, so the last tap, g[0], meets s[k]. The
        // highest load ends at s[k + 7], which is also the newest coefficient the sixteen outputs
        // need.
        const float* we = s + k - (ce - 1);
        for (int32_t c = 0; c < ce; ++c)
            e = _mm256_add_ps(e, _mm256_mul_ps(_mm256_loadu_ps(we + c), _mm256_broadcast_ss(ev + c)));
        const float* wo = s + k - (fl - 1);
        for (int32_t c = 0; c < fl; ++c)
            o = _mm256_add_ps(o, _mm256_mul_ps(_mm256_loadu_ps(wo + c), _mm256_broadcast_ss(od + c)));
        // Unpacking gives e0 o0 e1 o1 | e4 o4 e5 o5 and e2 o2 e3 o3 | e6 o6 e7 o7. Joining the
        // lower halves, then the upper ones, puts the outputs in order.
        const __m256 lo = _mm256_unpacklo_ps(e, o), hi = _mm256_unpackhi_ps(e, o);
        __m256 r0 = _mm256_permute2f128_ps(lo, hi, 0x20), r1 = _mm256_permute2f128_ps(lo, hi, 0x31);
        if (Add) {
            r0 = _mm256_add_ps(_mm256_loadu_ps(out + m), r0);
            r1 = _mm256_add_ps(_mm256_loadu_ps(out + m + 8), r1);
        }
        _mm256_storeu_ps(out + m, r0);
        _mm256_storeu_ps(out + m + 8, r1);
    }
#endif
    for (; m < n; ++m) {
        const int64_t k = m / 2;
        float acc = 0.0f;
        if ((m & 1) == 0) {
            const float* w = s + k - (ce - 1);
            for (int32_t c = 0; c < ce; ++c)
                acc += w[c] * ev[c];
        } else {
            const float* w = s + k - (fl - 1);
            for (int32_t c = 0; c < fl; ++c)
                acc += w[c] * od[c];
        }
        out[m] = Add ? out[m] + acc : acc;
    }
}

template <bool Add>
int32_t ownsWtInvPass(WaveletInvBlock* b, const float* z, int32_t n, float* dst)
{
    // Here n counts outputs, not coefficients. The loop interleaves the two: a coefficient is
    // pushed on even steps, and odd steps reuse the ring as it stands.
    const int32_t L = b->L;
    WaveletRing* H = b->hist;
    int32_t p = b->phase;
    const int32_t p0 = p;
    // Outputs made on the ring before the kernel may take over. Afterwards the phase is 0 and at
    // least ceil(L/2) - 1 coefficients of z are used up, so the kernel's windows start inside z. L
    // = 5 at phase 0 gives Q = 4 and two used, exactly the two it looks back.
    const int32_t Q = ((L + p) & 1) == 0 ? L : L - 1;
    const int32_t k = Q < n ? Q : n;
    int32_t used = 0;
    for (int32_t i = 0; i < k; ++i) {
        float v;
        if (((i + p) & 1) == 0) {
            ownsRingPush(H, z[used++]);
            v = ownsInvEven(b);
        } else {
            v = ownsInvOdd(b);
        }
        dst[i] = Add ? dst[i] + v : v;
    }
    if (k & 1)
        p ^= 1;
    // Coefficients consumed over the whole pass, one for each even step: n = 6 takes three at
    // either phase.
    const int32_t total = (n - p0 + 1) / 2;
    if (n > k) {
        ownsWtInvUpsampleT<Add>(b, z + used, dst + k, n - k);
        const int32_t ce = b->nEven;
        // Restores the history the kernel bypassed. Since n > k, at least one more coefficient
        // followed the used ones, so total >= ce and the read stays within z.
        ownsRingLoad(H, z + (total - ce));
        if ((n - k) & 1)
            p ^= 1;
    }
    b->phase = p;
    return total;
}

template <bool Add>
void ownsWtInvChannel(InvChannel* ch, const float* s, int32_t N, float* dst)
{
    const int32_t n = 2 * N;
    WaveletRing* E = ch->offs;
    if (!E) {
        ownsWtInvPass<Add>(ch->block, s, n, dst);
        return;
    }
    const int32_t e = E->n;
    // A stored coefficient accounts for two outputs. With e = 2 and N = 8, the ring yields 4
    // outputs, s[0..5] the other 12, and s[6], s[7] are kept. The 64-bit product keeps the
    // comparison from overflowing for a long ring.
    const int32_t m = 2 * int64_t(e) < n ? 2 * e : n;
    ownsWtInvPass<Add>(ch->block, ownsRingOldest(E), m, dst);
    if (n > m)
        ownsWtInvPass<Add>(ch->block, s, n - m, dst + m);
    // Runs after both passes, because the first one reads directly from this ring's memory.
    if (N >= e) {
        ownsRingLoad(E, s + (N - e));
    } else {
        for (int32_t i = 0; i < N; ++i)
            ownsRingPush(E, s[i]);
    }
}

// ---- exports' bodies

constexpr int32_t kFwdTags[4] = {45, 46, 48, 49};  // 32f, 8u, 16u, 16s
constexpr int32_t kInvTags[4] = {54, 55, 57, 58};

inline bool ownsTypeIndex(int32_t type, int* idx)
{
    // Index 0 is float, which needs no conversion buffer; the other three do, and the callers test
    // for that with a nonzero index.
    switch (type) {
    case 13: *idx = 0; return true;
    case 1: *idx = 1; return true;
    case 5: *idx = 2; return true;
    case 7: *idx = 3; return true;
    default: return false;
    }
}

StatusCode ownsWtGetSize(bool fwd, int32_t type, int32_t lenLow, int32_t offsLow, int32_t lenHigh, int32_t offsHigh, int32_t* pSize)
{
    if (!pSize)
        return StatusNullPointer;
    int idx = 0;
    if (!ownsTypeIndex(type, &idx))
        return StatusBadDataType;
    const int32_t B = idx ? 4 * kConvLen : 0;
    // A bad length or offset still stores a small placeholder size, 64 bytes plus the conversion
    // buffer. A bad type or an overflow leaves *pSize untouched.
    if (lenLow < 1 || lenHigh < 1) {
        *pSize = B + 64;
        return StatusBadSize;
    }
    if (offsLow < -1 || offsHigh < -1) {
        *pSize = B + 64;
        return StatusBadWtFilter;
    }
    const int64_t s = ownsObjectSize(fwd, idx != 0, lenLow, offsLow, lenHigh, offsHigh);
    // The sum is formed in 64 bits so that long filters or offsets are caught here rather than
    // wrapping in the 32-bit result.
    if (s > INT32_MAX)
        return StatusSizeOverflow;
    *pSize = int32_t(s);
    return StatusOk;
}

// Every check comes before the first write, so a refused Init leaves the
// memory as it was (no tag over channels that were never built).
StatusCode ownsWtInit(bool fwd, int idx, void* pState, const float* tapsLow, int32_t lenLow, int32_t offsLow, const float* tapsHigh,
                      int32_t lenHigh, int32_t offsHigh)
{
    if (!pState || !tapsLow || !tapsHigh)
        return StatusNullPointer;
    if (lenLow < 1 || lenHigh < 1)
        return StatusBadSize;
    if (offsLow < -1 || offsHigh < -1)
        return StatusBadWtFilter;
    if (ownsObjectSize(fwd, idx != 0, lenLow, offsLow, lenHigh, offsHigh) > INT32_MAX)
        return StatusSizeOverflow;
    // The same computation from the same pointer gives the same layout, but the header keeps the
    // resulting addresses, so later calls read them instead of working them out again.
    uint8_t* base = ownsChannelBase(pState);
    WtHeader h{};
    h.low = base;
    const int64_t sl = fwd ? ownsWtFwdChannelInit(base, tapsLow, lenLow, offsLow) : ownsWtInvChannelInit(base, tapsLow, lenLow, offsLow);
    // The low channel's size decides where the high one begins, and both together where the
    // conversion buffer goes. The buffer comes last and stays uninitialised until a transform
    // fills it.
    h.high = base + sl;
    const int64_t sh = fwd ? ownsWtFwdChannelInit(base + sl, tapsHigh, lenHigh, offsHigh)
                           : ownsWtInvChannelInit(base + sl, tapsHigh, lenHigh, offsHigh);
    h.conv = idx ? reinterpret_cast<float*>(base + sl + sh) : nullptr;
    h.convLen = idx ? kConvLen : 0;
    h.tag = fwd ? kFwdTags[idx] : kInvTags[idx];
    // Written after both channels are complete, since the tag is what later calls accept the state
    // by.
    ownsWriteHeader(pState, h);
    return StatusOk;
}

template <class Ch>
StatusCode ownsWtGetDly(const void* pState, int32_t tag, float* low, float* high)
{
    if (!pState)
        return StatusNullPointer;
    const WtHeader h = ownsReadHeader(pState);
    if (!ownsWtValid<Ch>(pState, tag, h))
        return StatusBadContext;
    // The buffers are checked after the state, so a wrong state with null buffers reports
    // StatusBadContext, not StatusNullPointer.
    if (!low || !high)
        return StatusNullPointer;
    ownsChannelGetDly(static_cast<const Ch*>(h.low), low);
    ownsChannelGetDly(static_cast<const Ch*>(h.high), high);
    return StatusOk;
}

template <class Ch>
StatusCode ownsWtSetDly(void* pState, int32_t tag, const float* low, const float* high)
{
    if (!pState)
        return StatusNullPointer;
    const WtHeader h = ownsReadHeader(pState);
    if (!ownsWtValid<Ch>(pState, tag, h))
        return StatusBadContext;
    if (!low || !high)
        return StatusNullPointer;
    // Phase is not part of the delay line. It is back at its Init value between calls, so the
    // lengths used here are the same as in ownsWtGetDly.
    ownsChannelSetDly(static_cast<Ch*>(h.low), low);
    ownsChannelSetDly(static_cast<Ch*>(h.high), high);
    return StatusOk;
}

inline void ownsToFloat(const float* s, float* d, int32_t n) { std::memcpy(d, s, size_t(n) * 4); }
inline void ownsToFloat(const uint8_t* s, float* d, int32_t n) { zylsConvert_8u32f(s, d, n); }
inline void ownsToFloat(const uint16_t* s, float* d, int32_t n) { zylsConvert_16u32f(s, d, n); }
inline void ownsToFloat(const int16_t* s, float* d, int32_t n) { zylsConvert_16s32f(s, d, n); }
inline void ownsFromFloat(const float* s, uint8_t* d, int32_t n) { zylsConvert_32f8u_Sfs(s, d, n, RoundNear, 0); }
inline void ownsFromFloat(const float* s, uint16_t* d, int32_t n) { zylsConvert_32f16u_Sfs(s, d, n, RoundNear, 0); }
inline void ownsFromFloat(const float* s, int16_t* d, int32_t n) { zylsConvert_32f16s_Sfs(s, d, n, RoundNear, 0); }

template <class S>
StatusCode ownsWtFwd(const S* src, float* low, float* high, int32_t dstLen, void* pState, int32_t tag)
{
    // All pointers are checked first, then the state, then the length; a refused call changes
    // neither rings nor outputs.
    if (!pState || !src || !low || !high)
        return StatusNullPointer;
    const WtHeader h = ownsReadHeader(pState);
    if (!ownsWtValid<FwdChannel>(pState, tag, h))
        return StatusBadContext;
    if (dstLen < 1)
        return StatusBadSize;
    auto* cl = static_cast<FwdChannel*>(h.low);
    auto* chh = static_cast<FwdChannel*>(h.high);
    if constexpr (std::is_same_v<S, float>) {
        // The high channel reads src again after low has been written, so the low output must not
        // overlap the source.
        ownsWtFwdChannel(cl, src, 2 * dstLen, low);
        ownsWtFwdChannel(chh, src, 2 * dstLen, high);
    } else {
        const int64_t n = 2 * int64_t(dstLen);
        // For dstLen = 1000 there are 2000 samples: chunks of 1024 and 976, the second writing
        // from output 512. The count left is always even, so no chunk splits a sample pair.
        for (int64_t at = 0; at < n; at += kConvLen) {
            const int32_t cnt = int32_t(n - at < kConvLen ? n - at : kConvLen);
            ownsToFloat(src + at, h.conv, cnt);
            // Both channels filter the same converted samples, so a chunk is converted once; the
            // channels read the buffer without changing it.
            ownsWtFwdChannel(cl, h.conv, cnt, low + at / 2);
            ownsWtFwdChannel(chh, h.conv, cnt, high + at / 2);
        }
    }
    return StatusOk;
}

template <class D>
StatusCode ownsWtInv(const float* low, const float* high, int32_t srcLen, D* dst, void* pState, int32_t tag)
{
    if (!pState || !low || !high || !dst)
        return StatusNullPointer;
    const WtHeader h = ownsReadHeader(pState);
    if (!ownsWtValid<InvChannel>(pState, tag, h))
        return StatusBadContext;
    if (srcLen < 1)
        return StatusBadSize;
    auto* cl = static_cast<InvChannel*>(h.low);
    auto* chh = static_cast<InvChannel*>(h.high);
    if constexpr (std::is_same_v<D, float>) {
        // Order matters: the low channel stores into dst and the high one adds to it. For the same
        // reason high must not overlap dst, which is already written when high is read.
        ownsWtInvChannel<false>(cl, low, srcLen, dst);
        ownsWtInvChannel<true>(chh, high, srcLen, dst);
    } else {
        // Half the buffer length, because a coefficient expands to two outputs. For srcLen = 700
        // the chunks are 512 and 188, and the second one lands at dst + 1024.
        constexpr int32_t chunk = kConvLen / 2;
        for (int64_t at = 0; at < srcLen; at += chunk) {
            const int32_t cnt = int32_t(srcLen - at < chunk ? srcLen - at : chunk);
            ownsWtInvChannel<false>(cl, low + at, cnt, h.conv);
            ownsWtInvChannel<true>(chh, high + at, cnt, h.conv);
            // Converted after both channels are summed, so the result is rounded to an integer
            // once rather than once per channel.
            ownsFromFloat(h.conv, dst + 2 * at, 2 * cnt);
        }
    }
    return StatusOk;
}

} // namespace
} // namespace zyl::corr

using namespace zyl::corr;

extern "C" {

// srcType has to be the type of the Init used later: the float variant gets no room for the
// conversion buffer that the integer ones place after the channels.
ZYLSIGNAL_API StatusCode zylsWTFwdGetSize(DataTypeCode srcType, int32_t lenLow, int32_t offsLow, int32_t lenHigh, int32_t offsHigh, int32_t* pStateSize)
{
    return ownsWtGetSize(true, srcType, lenLow, offsLow, lenHigh, offsHigh, pStateSize);
}
ZYLSIGNAL_API StatusCode zylsWTInvGetSize(DataTypeCode dstType, int32_t lenLow, int32_t offsLow, int32_t lenHigh, int32_t offsHigh, int32_t* pStateSize)
{
    return ownsWtGetSize(false, dstType, lenLow, offsLow, lenHigh, offsHigh, pStateSize);
}

// The second argument to ownsWtInit is the type index: 0 here, then 1, 2 and 3 for the integer
// sources. It selects both the tag and whether a conversion buffer is set up.
ZYLSIGNAL_API StatusCode zylsWTFwdInit_32f(WaveletFwdState* pState, const float* pTapsLow, int32_t lenLow, int32_t offsLow, const float* pTapsHigh, int32_t lenHigh, int32_t offsHigh)
{
    return ownsWtInit(true, 0, pState, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh);
}
ZYLSIGNAL_API StatusCode zylsWTFwdInit_8u32f(WaveletFwdState* pState, const float* pTapsLow, int32_t lenLow, int32_t offsLow, const float* pTapsHigh, int32_t lenHigh, int32_t offsHigh)
{
    return ownsWtInit(true, 1, pState, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh);
}
ZYLSIGNAL_API StatusCode zylsWTFwdInit_16u32f(WaveletFwdState* pState, const float* pTapsLow, int32_t lenLow, int32_t offsLow, const float* pTapsHigh, int32_t lenHigh, int32_t offsHigh)
{
    return ownsWtInit(true, 2, pState, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh);
}
ZYLSIGNAL_API StatusCode zylsWTFwdInit_16s32f(WaveletFwdState* pState, const float* pTapsLow, int32_t lenLow, int32_t offsLow, const float* pTapsHigh, int32_t lenHigh, int32_t offsHigh)
{
    return ownsWtInit(true, 3, pState, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh);
}
// The inverse variants use the same index order, with the type now being that of the output
// samples.
ZYLSIGNAL_API StatusCode zylsWTInvInit_32f(WaveletInvState* pState, const float* pTapsLow, int32_t lenLow, int32_t offsLow, const float* pTapsHigh, int32_t lenHigh, int32_t offsHigh)
{
    return ownsWtInit(false, 0, pState, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh);
}
ZYLSIGNAL_API StatusCode zylsWTInvInit_32f8u(WaveletInvState* pState, const float* pTapsLow, int32_t lenLow, int32_t offsLow, const float* pTapsHigh, int32_t lenHigh, int32_t offsHigh)
{
    return ownsWtInit(false, 1, pState, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh);
}
ZYLSIGNAL_API StatusCode zylsWTInvInit_32f16u(WaveletInvState* pState, const float* pTapsLow, int32_t lenLow, int32_t offsLow, const float* pTapsHigh, int32_t lenHigh, int32_t offsHigh)
{
    return ownsWtInit(false, 2, pState, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh);
}
ZYLSIGNAL_API StatusCode zylsWTInvInit_32f16s(WaveletInvState* pState, const float* pTapsLow, int32_t lenLow, int32_t offsLow, const float* pTapsHigh, int32_t lenHigh, int32_t offsHigh)
{
    return ownsWtInit(false, 3, pState, pTapsLow, lenLow, offsLow, pTapsHigh, lenHigh, offsHigh);
}

// The literal is the kFwdTags entry for the same type index as the matching Init, so a line can be
// read just from a state of that exact variant.
ZYLSIGNAL_API StatusCode zylsWTFwdGetDlyLine_32f(const WaveletFwdState* pState, float* pDlyLow, float* pDlyHigh) { return ownsWtGetDly<FwdChannel>(pState, 45, pDlyLow, pDlyHigh); }
ZYLSIGNAL_API StatusCode zylsWTFwdGetDlyLine_8u32f(const WaveletFwdState* pState, float* pDlyLow, float* pDlyHigh) { return ownsWtGetDly<FwdChannel>(pState, 46, pDlyLow, pDlyHigh); }
ZYLSIGNAL_API StatusCode zylsWTFwdGetDlyLine_16u32f(const WaveletFwdState* pState, float* pDlyLow, float* pDlyHigh) { return ownsWtGetDly<FwdChannel>(pState, 48, pDlyLow, pDlyHigh); }
ZYLSIGNAL_API StatusCode zylsWTFwdGetDlyLine_16s32f(const WaveletFwdState* pState, float* pDlyLow, float* pDlyHigh) { return ownsWtGetDly<FwdChannel>(pState, 49, pDlyLow, pDlyHigh); }
ZYLSIGNAL_API StatusCode zylsWTFwdSetDlyLine_32f(WaveletFwdState* pState, const float* pDlyLow, const float* pDlyHigh) { return ownsWtSetDly<FwdChannel>(pState, 45, pDlyLow, pDlyHigh); }
ZYLSIGNAL_API StatusCode zylsWTFwdSetDlyLine_8u32f(WaveletFwdState* pState, const float* pDlyLow, const float* pDlyHigh) { return ownsWtSetDly<FwdChannel>(pState, 46, pDlyLow, pDlyHigh); }
ZYLSIGNAL_API StatusCode zylsWTFwdSetDlyLine_16u32f(WaveletFwdState* pState, const float* pDlyLow, const float* pDlyHigh) { return ownsWtSetDly<FwdChannel>(pState, 48, pDlyLow, pDlyHigh); }
ZYLSIGNAL_API StatusCode zylsWTFwdSetDlyLine_16s32f(WaveletFwdState* pState, const float* pDlyLow, const float* pDlyHigh) { return ownsWtSetDly<FwdChannel>(pState, 49, pDlyLow, pDlyHigh); }
// The inverse lines hold band coefficients instead of signal samples, so they are shorter than the
// forward ones for equal lengths and offsets.
ZYLSIGNAL_API StatusCode zylsWTInvGetDlyLine_32f(const WaveletInvState* pState, float* pDlyLow, float* pDlyHigh) { return ownsWtGetDly<InvChannel>(pState, 54, pDlyLow, pDlyHigh); }
ZYLSIGNAL_API StatusCode zylsWTInvGetDlyLine_32f8u(const WaveletInvState* pState, float* pDlyLow, float* pDlyHigh) { return ownsWtGetDly<InvChannel>(pState, 55, pDlyLow, pDlyHigh); }
ZYLSIGNAL_API StatusCode zylsWTInvGetDlyLine_32f16u(const WaveletInvState* pState, float* pDlyLow, float* pDlyHigh) { return ownsWtGetDly<InvChannel>(pState, 57, pDlyLow, pDlyHigh); }
ZYLSIGNAL_API StatusCode zylsWTInvGetDlyLine_32f16s(const WaveletInvState* pState, float* pDlyLow, float* pDlyHigh) { return ownsWtGetDly<InvChannel>(pState, 58, pDlyLow, pDlyHigh); }
ZYLSIGNAL_API StatusCode zylsWTInvSetDlyLine_32f(WaveletInvState* pState, const float* pDlyLow, const float* pDlyHigh) { return ownsWtSetDly<InvChannel>(pState, 54, pDlyLow, pDlyHigh); }
ZYLSIGNAL_API StatusCode zylsWTInvSetDlyLine_32f8u(WaveletInvState* pState, const float* pDlyLow, const float* pDlyHigh) { return ownsWtSetDly<InvChannel>(pState, 55, pDlyLow, pDlyHigh); }
ZYLSIGNAL_API StatusCode zylsWTInvSetDlyLine_32f16u(WaveletInvState* pState, const float* pDlyLow, const float* pDlyHigh) { return ownsWtSetDly<InvChannel>(pState, 57, pDlyLow, pDlyHigh); }
ZYLSIGNAL_API StatusCode zylsWTInvSetDlyLine_32f16s(WaveletInvState* pState, const float* pDlyLow, const float* pDlyHigh) { return ownsWtSetDly<InvChannel>(pState, 58, pDlyLow, pDlyHigh); }

// dstLen counts outputs per band, so pSrc must supply 2 * dstLen samples.
ZYLSIGNAL_API StatusCode zylsWTFwd_32f(const float* pSrc, float* pDstLow, float* pDstHigh, int32_t dstLen, WaveletFwdState* pState) { return ownsWtFwd(pSrc, pDstLow, pDstHigh, dstLen, pState, 45); }
ZYLSIGNAL_API StatusCode zylsWTFwd_8u32f(const uint8_t* pSrc, float* pDstLow, float* pDstHigh, int32_t dstLen, WaveletFwdState* pState) { return ownsWtFwd(pSrc, pDstLow, pDstHigh, dstLen, pState, 46); }
ZYLSIGNAL_API StatusCode zylsWTFwd_16u32f(const uint16_t* pSrc, float* pDstLow, float* pDstHigh, int32_t dstLen, WaveletFwdState* pState) { return ownsWtFwd(pSrc, pDstLow, pDstHigh, dstLen, pState, 48); }
ZYLSIGNAL_API StatusCode zylsWTFwd_16s32f(const int16_t* pSrc, float* pDstLow, float* pDstHigh, int32_t dstLen, WaveletFwdState* pState) { return ownsWtFwd(pSrc, pDstLow, pDstHigh, dstLen, pState, 49); }
// srcLen counts coefficients per band, so pDst receives 2 * srcLen samples.
ZYLSIGNAL_API StatusCode zylsWTInv_32f(const float* pSrcLow, const float* pSrcHigh, int32_t srcLen, float* pDst, WaveletInvState* pState) { return ownsWtInv(pSrcLow, pSrcHigh, srcLen, pDst, pState, 54); }
ZYLSIGNAL_API StatusCode zylsWTInv_32f8u(const float* pSrcLow, const float* pSrcHigh, int32_t srcLen, uint8_t* pDst, WaveletInvState* pState) { return ownsWtInv(pSrcLow, pSrcHigh, srcLen, pDst, pState, 55); }
ZYLSIGNAL_API StatusCode zylsWTInv_32f16u(const float* pSrcLow, const float* pSrcHigh, int32_t srcLen, uint16_t* pDst, WaveletInvState* pState) { return ownsWtInv(pSrcLow, pSrcHigh, srcLen, pDst, pState, 57); }
ZYLSIGNAL_API StatusCode zylsWTInv_32f16s(const float* pSrcLow, const float* pSrcHigh, int32_t srcLen, int16_t* pDst, WaveletInvState* pState) { return ownsWtInv(pSrcLow, pSrcHigh, srcLen, pDst, pState, 58); }

} // extern "C"
