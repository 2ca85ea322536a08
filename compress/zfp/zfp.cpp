// ZFP coding of 4 x 4 x 4 blocks of single-precision values with four
// parameters (fewest and most bits per block, most bit planes, minimum
// exponent): a common block exponent, 32-bit integers, the decorrelating
// lifting transform, sequency order, negabinary and embedded bit-plane
// coding with group tests. The stream is a sequence of 64-bit
// little-endian words written and read from bit 0 upward.
//
// Every word store and fetch is tested against the end of the buffer, so
// that parameters outside their meaningful ranges (fewest bits above the
// most, negative counts) can never move the coder outside the buffer; for
// meaningful parameters this changes no bit. The float work runs under the
// reset MXCSR (nearest, no flush-to-zero or denormals-are-zero), whatever
// the caller's, and the caller's register comes back unchanged.
#include "zylcompress.h"

#include "signal/fp/fpcontrol.h"

#include <immintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Compresses and restores float blocks through a caller-owned state that holds the parameters, the
// position in the byte buffer and up to one word of pending bits. Init must come first, because
// the other calls that take a state check the id it writes. Set or SetAccuracy may follow, then
// one call per block. Encoding gathers a strided block, turns it into integers and sends bit
// planes through the bit writer; Flush then stores the last partial word. Decoding mirrors each
// step with the bit reader. The parameters are not in the stream, so both sides must set the same
// ones.
constexpr int32_t kZfpId = 0x4B617398;

struct ZfpState {
    int32_t id;
    int32_t minBits;
    int32_t maxBits;
    int32_t maxPrec;
    int32_t minExp;
    // While writing, this counts the pending low bits of bitBuffer, 0 to 63. While reading, it
    // counts the unread bits, 0 to 64.
    int32_t bitCount;
    uint64_t bitBuffer;
    uint8_t* cur;
    uint8_t* begin;
    uint8_t* end;
    uint8_t* safeEnd;
    // Scratch for the decoder, filled anew for each coded block; nothing in it carries over to the
    // next call.
    int32_t coef[64];
};
// Callers allocate the size that GetStateSize reports, so a larger struct would overrun their
// buffers unless kStateSize grows with it.
static_assert(sizeof(ZfpState) <= 576);

constexpr int kStateSize = 576;

// Sequency order of the three-dimensional coefficients.
constexpr uint8_t kPerm[64] = {0,  1,  4,  16, 20, 17, 5,  2,  8,  32, 21, 6,  18, 24, 9,  33,
                               36, 3,  12, 48, 22, 25, 37, 40, 34, 10, 7,  19, 28, 13, 49, 52,
                               41, 38, 26, 23, 29, 53, 11, 35, 44, 14, 50, 56, 42, 27, 39, 45,
                               30, 54, 57, 60, 51, 15, 43, 46, 58, 61, 55, 31, 62, 59, 47, 63};

// Steps back from end by the bytes of one block of maxBits, rounded up to whole 8-byte words: 4171
// bits give 522 bytes, then 528. It depends on end and maxBits, so Init and Set both recompute it.
// Integer arithmetic lets the result fall below begin.
inline uint8_t* ownsSafeEnd(const ZfpState* s)
{
    const int64_t bytes = ((static_cast<int64_t>(s->maxBits) + 7) >> 3) + 7;
    return reinterpret_cast<uint8_t*>(reinterpret_cast<uintptr_t>(s->end) - static_cast<uintptr_t>(bytes & ~int64_t(7)));
}

inline ZfpState* ownsZfp(void* p)
{
    ZfpState* s = static_cast<ZfpState*>(p);
    return s && s->id == kZfpId ? s : nullptr;
}

// Yields 0 once cur reaches end, so the unsigned difference cannot wrap to a huge size.
inline size_t ownsRoom(const ZfpState* s)
{
    return s->cur < s->end ? static_cast<size_t>(s->end - s->cur) : 0;
}

// ---- bit writer ----

inline bool ownsPut(ZfpState* s, uint64_t v, int n)
{
    // n must be 0 to 64. Returning here for 0 also spares the full-word path a needless test.
    if (n == 0)
        return true;
    if (n < 64)
        v &= (uint64_t(1) << n) - 1;
    const int bc = s->bitCount;
    const uint64_t bb = s->bitBuffer | (v << bc);
    if (bc + n < 64) {
        s->bitBuffer = bb;
        s->bitCount = bc + n;
        return true;
    }
    // A full word needs 8 free bytes. On failure neither the buffer nor the counters have changed,
    // and the earlier pending bits can still be flushed.
    if (ownsRoom(s) < 8)
        return false;
    std::memcpy(s->cur, &bb, 8);
    s->cur += 8;
    // Bits of v that did not fit start the next word. With 60 bits pending and n = 9, 4 bits
    // complete the word and 5 remain. If nothing was pending, used is 64, and a shift by 64 would
    // be undefined.
    const int used = 64 - bc;
    s->bitBuffer = used < 64 ? v >> used : 0;
    s->bitCount = bc + n - 64;
    return true;
}

inline bool ownsPad(ZfpState* s, int64_t n)
{
    for (; n > 0; n -= 64)
        if (!ownsPut(s, 0, n > 64 ? 64 : static_cast<int>(n)))
            return false;
    return true;
}

// ---- bit reader ----

inline bool ownsFetch(ZfpState* s)
{
    const size_t room = ownsRoom(s);
    if (room >= 8) {
        std::memcpy(&s->bitBuffer, s->cur, 8);
        s->cur += 8;
        s->bitCount = 64;
    } else if (room > 0) {
        s->bitBuffer = *s->cur++;
        s->bitCount = 8;
    } else {
        return false;
    }
    return true;
}

// Collects n bits, 0 to 64, the first one read landing in bit 0. A request may straddle a fetch:
// with 5 bits left and n = 9, it takes 5, fetches, then takes 4. On failure out is not written,
// but the bits already taken stay consumed.
inline bool ownsGet(ZfpState* s, int n, uint64_t* out)
{
    uint64_t v = 0;
    int have = 0;
    while (have < n) {
        if (s->bitCount == 0 && !ownsFetch(s))
            return false;
        const int take = n - have < s->bitCount ? n - have : s->bitCount;
        const uint64_t mask = take == 64 ? ~uint64_t(0) : (uint64_t(1) << take) - 1;
        v |= (s->bitBuffer & mask) << have;
        s->bitBuffer = take == 64 ? 0 : s->bitBuffer >> take;
        s->bitCount -= take;
        have += take;
    }
    *out = v;
    return true;
}

inline bool ownsGetBit(ZfpState* s, uint32_t* bit)
{
    if (s->bitCount == 0 && !ownsFetch(s))
        return false;
    *bit = static_cast<uint32_t>(s->bitBuffer & 1);
    s->bitBuffer >>= 1;
    --s->bitCount;
    return true;
}

} // namespace

// Moves the reader n bits on; false when that needs bytes past the end.
bool ownsZfpSkipBits(void* state, int64_t n)
{
    // The state is cast without an id check, so it must come from Init. Skipping goes through the
    // normal reader, which keeps the end test in force; a zero or negative n succeeds at once.
    ZfpState* s = static_cast<ZfpState*>(state);
    uint64_t dummy;
    for (; n > 0; n -= 64)
        if (!ownsGet(s, n > 64 ? 64 : static_cast<int>(n), &dummy))
            return false;
    return true;
}

namespace {

// ---- transform ----

inline int32_t sra(uint32_t v, int n)
{
    return static_cast<int32_t>(v) >> n;
}

// Lifts four values that lie s apart. The halvings gather the average in x and leave differences
// in the rest: 4, 4, 4, 4 becomes 4, 0, 0, 0. Unsigned sums wrap, where signed overflow would be
// undefined; sra supplies the signed halving.
inline void ownsFwdLift(int32_t* p, int s)
{
    uint32_t x = static_cast<uint32_t>(p[0]), y = static_cast<uint32_t>(p[s]);
    uint32_t z = static_cast<uint32_t>(p[2 * s]), w = static_cast<uint32_t>(p[3 * s]);
    x += w; x = static_cast<uint32_t>(sra(x, 1)); w -= x;
    z += y; z = static_cast<uint32_t>(sra(z, 1)); y -= z;
    x += z; x = static_cast<uint32_t>(sra(x, 1)); z -= x;
    w += y; w = static_cast<uint32_t>(sra(w, 1)); y -= w;
    w += static_cast<uint32_t>(sra(y, 1)); y -= static_cast<uint32_t>(sra(w, 1));
    p[0] = static_cast<int32_t>(x);
    p[s] = static_cast<int32_t>(y);
    p[2 * s] = static_cast<int32_t>(z);
    p[3 * s] = static_cast<int32_t>(w);
}

// Undoes the forward steps in reverse order, but not exactly, since each halving dropped a low
// bit. The ramp 0, 1, 2, 3 goes forward to 1, -1, 0, 0 and comes back as -1, 1, 1, 3.
inline void ownsInvLift(int32_t* p, int s)
{
    uint32_t x = static_cast<uint32_t>(p[0]), y = static_cast<uint32_t>(p[s]);
    uint32_t z = static_cast<uint32_t>(p[2 * s]), w = static_cast<uint32_t>(p[3 * s]);
    y += static_cast<uint32_t>(sra(w, 1)); w -= static_cast<uint32_t>(sra(y, 1));
    y += w; w <<= 1; w -= y;
    z += x; x <<= 1; x -= z;
    y += z; z <<= 1; z -= y;
    w += x; x <<= 1; x -= w;
    p[0] = static_cast<int32_t>(x);
    p[s] = static_cast<int32_t>(y);
    p[2 * s] = static_cast<int32_t>(z);
    p[3 * s] = static_cast<int32_t>(w);
}

// Value (x, y, z) sits at index x + 4y + 16z, so strides 1, 4 and 16 lift along x, then y, then z.
void ownsFwdXform(int32_t* p)
{
    for (int z = 0; z < 4; ++z)
        for (int y = 0; y < 4; ++y)
            ownsFwdLift(p + 4 * y + 16 * z, 1);
    for (int x = 0; x < 4; ++x)
        for (int z = 0; z < 4; ++z)
            ownsFwdLift(p + 16 * z + x, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            ownsFwdLift(p + x + 4 * y, 16);
}

// Runs the axes in the opposite order, z, y, x. Because the lifts round, the order matters and
// must stay the mirror of ownsFwdXform.
void ownsInvXform(int32_t* p)
{
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            ownsInvLift(p + x + 4 * y, 16);
    for (int x = 0; x < 4; ++x)
        for (int z = 0; z < 4; ++z)
            ownsInvLift(p + 16 * z + x, 4);
    for (int z = 0; z < 4; ++z)
        for (int y = 0; y < 4; ++y)
            ownsInvLift(p + 4 * y + 16 * z, 1);
}

inline float ownsBitsToFloat(uint32_t b)
{
    float f;
    std::memcpy(&f, &b, 4);
    return f;
}

// Planes coded for a block of exponent emax: min(maxPrec, max(0, emax -
// minExp + 8)), in 64 bits.
inline int64_t ownsPrecision(const ZfpState* s, int emax)
{
    // With emax 1, minExp -10 and a large maxPrec this gives 19 planes. A negative maxPrec is
    // returned as it is, and callers treat any result of 0 or less as no planes.
    int64_t p = int64_t(emax) - s->minExp + 8;
    if (p < 0)
        p = 0;
    return p < s->maxPrec ? p : s->maxPrec;
}

StatusCode ownsEncodeBlock(const float* v, ZfpState* s)
{
    uint32_t top = 0;
    for (int i = 0; i < 64; ++i) {
        uint32_t b;
        std::memcpy(&b, v + i, 4);
        // With the sign cleared, float bit patterns order like their magnitudes, so an integer
        // maximum finds the largest value. Its exponent gives an emax with every finite |v| below
        // 2^emax: 1.0 has field 127 and emax 1.
        b &= 0x7FFFFFFFu;
        top = b > top ? b : top;
    }
    // Non-finite values would give 129, which the 8-bit field cannot hold:
    // such blocks are coded with 128 (their values are not meaningful, but
    // the stream stays readable).
    int emax = top ? static_cast<int>(top >> 23) - 126 : -127;
    if (emax > 128)
        emax = 128;
    const int64_t prec = ownsPrecision(s, emax);
    // An all-zero block, or one whose precision leaves no planes, costs a single 0 bit. Padding
    // brings it up to minBits, so equal minBits and maxBits of at least 9 give every block the
    // same length.
    if (emax == -127 || prec <= 0) {
        if (!ownsPut(s, 0, 1))
            return StatusLimitReached;
        if (s->minBits > 1 && !ownsPad(s, int64_t(s->minBits) - 1))
            return StatusLimitReached;
        return StatusOk;
    }
    // Bit 0 is the flag for a coded block and the next 8 bits are the biased exponent, so emax 1
    // writes 257. The decoder reads them as one bit, then eight.
    if (!ownsPut(s, (uint64_t(emax + 127) << 1) | 1, 9))
        return StatusLimitReached;
    // The scale is 2^(30 - emax), which brings finite values below 2^30 in magnitude; 1.0 becomes
    // 2^29. The cap of 254 keeps the factor finite, as field 255 would be infinity, so blocks with
    // emax below -97 are scaled by 2^127.
    const int field = 157 - emax < 254 ? 157 - emax : 254;
    const float scale = ownsBitsToFloat(static_cast<uint32_t>(field) << 23);
    alignas(32) int32_t q[64];
    // Truncates toward zero. NaN and out-of-range inputs give 0x80000000 from this instruction,
    // where a plain C++ cast would be undefined.
    for (int i = 0; i < 64; ++i)
        q[i] = _mm_cvtt_ss2si(_mm_set_ss(v[i] * scale));
    ownsFwdXform(q);
    uint32_t u[64];
    // Negabinary needs no sign bit, and small values of either sign keep their high planes zero: 1
    // maps to 1, 2 to 6 and -1 to 3.
    for (int i = 0; i < 64; ++i)
        u[i] = (static_cast<uint32_t>(q[kPerm[i]]) + 0xAAAAAAAAu) ^ 0xAAAAAAAAu;
    // Planes run from 31 down to kmin, so 19 planes stop at plane 13. A precision of 32 or more
    // codes all of them.
    const int kmin = prec < 32 ? static_cast<int>(32 - prec) : 0;
    int64_t bits = int64_t(s->maxBits) - 9;
    const int64_t budget = bits;
    // n is the length of the coefficient prefix already known to matter. It carries over from
    // plane to plane and never shrinks; the decoder must track it identically or lose its place in
    // the stream.
    int n = 0;
    for (int k = 32; bits > 0 && k-- > kmin;) {
        uint64_t x = 0;
        for (int i = 0; i < 64; ++i)
            x |= uint64_t((u[i] >> k) & 1u) << i;
        // The first n bits go out verbatim, cut short if the budget ends here. The tests for 64
        // avoid undefined full-width shifts.
        const int m = n < bits ? n : static_cast<int>(bits);
        bits -= m;
        if (!ownsPut(s, m == 64 ? x : x & ((uint64_t(1) << m) - 1), m))
            return StatusLimitReached;
        x = m == 64 ? 0 : x >> m;
        // One test bit tells whether any 1 remains in the plane; if so, bits follow up to and
        // including that 1. From n = 0 with only coefficient 2 set, the output is 1, 0, 0, 1, then
        // 0 for the empty rest, leaving n at 3.
        for (; n < 64 && bits > 0; x >>= 1, ++n) {
            --bits;
            const uint32_t any = x != 0;
            if (!ownsPut(s, any, 1))
                return StatusLimitReached;
            if (!any)
                break;
            // Position 63 gets no bit of its own: a positive test followed by zeros up to 62
            // already implies it.
            for (; n < 63 && bits > 0; x >>= 1, ++n) {
                --bits;
                const uint32_t b = static_cast<uint32_t>(x & 1);
                if (!ownsPut(s, b, 1))
                    return StatusLimitReached;
                if (b)
                    break;
            }
        }
    }
    // Counts the 9 header bits plus what the planes spent, then fills up to minBits, so the next
    // block starts where the decoder expects it.
    const int64_t used = 9 + (budget > 0 ? budget - bits : 0);
    if (used < s->minBits && !ownsPad(s, s->minBits - used))
        return StatusLimitReached;
    return StatusOk;
}

// *stored tells whether out holds values for the destination (an empty
// block's zeros are stored even when its padding runs past the end).
StatusCode ownsDecodeBlock(ZfpState* s, float* out, bool* stored)
{
    *stored = false;
    uint32_t flag;
    // Failing here or anywhere in a coded block leaves stored false, so the caller's destination
    // stays untouched.
    if (!ownsGetBit(s, &flag))
        return StatusLimitReached;
    if (!flag) {
        for (int i = 0; i < 64; ++i)
            out[i] = 0.0f;
        *stored = true;
        if (s->minBits > 1 && !ownsZfpSkipBits(s, int64_t(s->minBits) - 1))
            return StatusLimitReached;
        return StatusOk;
    }
    uint64_t eb;
    if (!ownsGet(s, 8, &eb))
        return StatusLimitReached;
    const int emax = static_cast<int>(eb) - 127;
    const int64_t prec = ownsPrecision(s, emax);
    // Repeats the encoder's plane range from the same parameters. With no planes left, the loop
    // below does not run and the coefficients stay zero.
    const int kmin = prec <= 0 ? 32 : prec < 32 ? static_cast<int>(32 - prec) : 0;
    uint32_t u[64] = {};
    int64_t bits = int64_t(s->maxBits) - 9;
    const int64_t budget = bits;
    int n = 0;
    for (int k = 32; bits > 0 && k-- > kmin;) {
        const int m = n < bits ? n : static_cast<int>(bits);
        bits -= m;
        uint64_t x;
        if (!ownsGet(s, m, &x))
            return StatusLimitReached;
        for (; n < 64 && bits > 0;) {
            --bits;
            uint32_t b;
            if (!ownsGetBit(s, &b))
                return StatusLimitReached;
            if (!b)
                break;
            // Mirrors the encoder's run: zeros advance n until a 1 arrives. Reaching 63, or the
            // end of the budget, also ends the run, and the 1 is then placed at the position
            // reached.
            for (; n < 63 && bits > 0; ++n) {
                --bits;
                if (!ownsGetBit(s, &b))
                    return StatusLimitReached;
                if (b)
                    break;
            }
            x += uint64_t(1) << n;
            ++n;
        }
        // Spreads the plane back over the coefficients, adding bit k to each one set, and stops as
        // soon as no set bits remain.
        for (int i = 0; x; ++i, x >>= 1)
            u[i] += static_cast<uint32_t>(x & 1) << k;
    }
    const int64_t used = 9 + (budget > 0 ? budget - bits : 0);
    if (used < s->minBits && !ownsZfpSkipBits(s, s->minBits - used))
        return StatusLimitReached;
    // Reverses the negabinary mapping and the reordering. kPerm holds each index from 0 to 63
    // once, so all of coef is overwritten before the inverse transform.
    for (int i = 0; i < 64; ++i)
        s->coef[kPerm[i]] = static_cast<int32_t>((u[i] ^ 0xAAAAAAAAu) - 0xAAAAAAAAu);
    ownsInvXform(s->coef);
    // The scale is 2^(emax - 30), the inverse of the encoder's: for emax 1, eb is 128, the field
    // is 98 and 2^29 returns to 1.0. An eb of 30 or less has no normal factor of that size, so the
    // block decodes to zeros.
    const int field = static_cast<int>(eb) - 30;
    const float scale = field > 0 ? ownsBitsToFloat(static_cast<uint32_t>(field) << 23) : 0.0f;
    for (int i = 0; i < 64; ++i)
        out[i] = static_cast<float>(s->coef[i]) * scale;
    *stored = true;
    return StatusOk;
}

StatusCode ownsZfpInit(uint8_t* pBuffer, uint64_t len, uint8_t* pState)
{
    ZfpState* s = reinterpret_cast<ZfpState*>(pState);
    s->id = kZfpId;
    // With these defaults nothing is padded or cut: 32 planes need at most 2048 plane bits, 96
    // group tests and the 9 header bits, well below maxBits.
    s->minBits = 0;
    s->maxBits = 4171;
    s->maxPrec = 64;
    s->minExp = -10740;
    // An empty bit buffer suits both directions: the writer starts at bit 0 and the reader fetches
    // on its first request.
    s->bitCount = 0;
    s->bitBuffer = 0;
    s->begin = s->cur = pBuffer;
    s->end = reinterpret_cast<uint8_t*>(reinterpret_cast<uintptr_t>(pBuffer) + len);
    s->safeEnd = ownsSafeEnd(s);
    return StatusOk;
}

} // namespace

extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeZfpGetStateSize_32f(int* pStateSize)
{
    if (!pStateSize)
        return StatusNullPointer;
    *pStateSize = kStateSize;
    return StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeZfpInit_32f(uint8_t* pDst, int dstLen, uint8_t* pState)
{
    if (!pState || !pDst)
        return StatusNullPointer;
    if (dstLen <= 0)
        return StatusBadSize;
    return ownsZfpInit(pDst, static_cast<uint64_t>(dstLen), pState);
}

extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeZfpInitLong_32f(uint8_t* pDst, uint64_t dstLen, uint8_t* pState)
{
    if (!pState || !pDst)
        return StatusNullPointer;
    if (dstLen == 0)
        return StatusBadSize;
    return ownsZfpInit(pDst, dstLen, pState);
}

extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeZfpSet_32f(int minBits, int maxBits, int maxPrec, int minExp,
                                                          uint8_t* pState)
{
    if (!pState)
        return StatusNullPointer;
    ZfpState* s = ownsZfp(pState);
    if (!s)
        return StatusBadContext;
    // Values are stored without range checks. All four are replaced, so a minExp from SetAccuracy
    // survives only if that call comes later.
    s->minBits = minBits;
    s->maxBits = maxBits;
    s->maxPrec = maxPrec;
    s->minExp = minExp;
    s->safeEnd = ownsSafeEnd(s);
    return StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeZfpSetAccuracy_32f(double accuracy, uint8_t* pState)
{
    if (!pState)
        return StatusNullPointer;
    ZfpState* s = ownsZfp(pState);
    if (!s)
        return StatusBadContext;
    // Takes the tolerance's binary exponent, rounded down: 0.001 gives -10. Zero, negative and NaN
    // tolerances fail this test and restore the default.
    if (accuracy > 0) {
        uint64_t b;
        std::memcpy(&b, &accuracy, 8);
        s->minExp = static_cast<int32_t>((b >> 52) & 0x7FF) - 1023;
    } else {
        s->minExp = -10740;
    }
    return StatusOk;
}

// Call this after the last block, and only when encoding; a decoder state keeps unread source bits
// in the same fields, and they would be written back into its buffer.
extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeZfpFlush_32f(uint8_t* pState)
{
    if (!pState)
        return StatusNullPointer;
    ZfpState* s = ownsZfp(pState);
    if (!s)
        return StatusBadContext;
    if (s->bitCount <= 0)
        return StatusOk;
    // With room, a whole word goes out, its unused high bits zero. Near the end only the needed
    // bytes are stored: 70 bits in a 12-byte buffer end at 9 bytes, in a larger one at 16.
    if (ownsRoom(s) >= 8) {
        std::memcpy(s->cur, &s->bitBuffer, 8);
        s->cur += 8;
    } else {
        while (s->bitCount > 0) {
            if (s->cur >= s->end)
                return StatusLimitReached;
            *s->cur++ = static_cast<uint8_t>(s->bitBuffer);
            s->bitBuffer >>= 8;
            s->bitCount -= 8;
        }
    }
    // The byte loop can leave bitCount negative, as 6 - 8 = -2, so both fields are reset for
    // further writing.
    s->bitBuffer = 0;
    s->bitCount = 0;
    return StatusOk;
}

// The checks of the size queries: the state when they pass, else null and
// the status.
inline const ZfpState* ownsZfpQuery(const uint8_t* pState, const void* pOut, StatusCode* st)
{
    if (!pState || !pOut) {
        *st = StatusNullPointer;
        return nullptr;
    }
    // The const_cast only fits the helper's signature; the state is just read here.
    const ZfpState* s = ownsZfp(const_cast<uint8_t*>(pState));
    *st = s ? StatusOk : StatusBadContext;
    return s;
}

// Counts stored bytes only, so up to 63 pending bits are missed before Flush. The result is cut to
// 32 bits; the Long form keeps it whole.
extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeZfpGetCompressedSize_32f(const uint8_t* pState, int* pCompressedSize)
{
    StatusCode st;
    const ZfpState* s = ownsZfpQuery(pState, pCompressedSize, &st);
    if (!s)
        return st;
    *pCompressedSize = static_cast<int>(static_cast<uint32_t>(s->cur - s->begin));
    return StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeZfpGetCompressedSizeLong_32f(const uint8_t* pState,
                                                                            uint64_t* pCompressedSize)
{
    StatusCode st;
    const ZfpState* s = ownsZfpQuery(pState, pCompressedSize, &st);
    if (!s)
        return st;
    *pCompressedSize = static_cast<uint64_t>(s->cur - s->begin);
    return StatusOk;
}

// Includes pending bits, so before Flush it gives the exact stream length, and afterwards it also
// counts the padding.
extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeZfpGetCompressedBitSize_32f(const uint8_t* pState,
                                                                           uint64_t* pCompressedBitSize)
{
    StatusCode st;
    const ZfpState* s = ownsZfpQuery(pState, pCompressedBitSize, &st);
    if (!s)
        return st;
    *pCompressedBitSize = static_cast<uint64_t>(s->cur - s->begin) * 8 + static_cast<uint64_t>(s->bitCount);
    return StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeZfp444_32f(const float* pSrc, int srcStep, int srcPlaneStep,
                                                          uint8_t* pState)
{
    if (!pSrc || !pState)
        return StatusNullPointer;
    ZfpState* s = ownsZfp(pState);
    if (!s)
        return StatusBadContext;
    MxcsrGuard fp(kMxcsrReset);
    alignas(32) float v[64];
    const uint8_t* base = reinterpret_cast<const uint8_t*>(pSrc);
    // Steps are in bytes. Rows of four floats are packed into index order x + 4y + 16z, and the
    // products are 64-bit so large steps do not overflow int.
    for (int z = 0; z < 4; ++z)
        for (int y = 0; y < 4; ++y)
            std::memcpy(v + 16 * z + 4 * y, base + int64_t(z) * srcPlaneStep + int64_t(y) * srcStep, 16);
    return ownsEncodeBlock(v, s);
}

extern "C" ZYLCOMPRESS_API StatusCode zylsDecodeZfp444_32f(uint8_t* pState, float* pDst, int dstStep,
                                                          int dstPlaneStep)
{
    if (!pDst || !pState)
        return StatusNullPointer;
    ZfpState* s = ownsZfp(pState);
    if (!s)
        return StatusBadContext;
    MxcsrGuard fp(kMxcsrReset);
    alignas(32) float v[64];
    bool stored;
    const StatusCode st = ownsDecodeBlock(s, v, &stored);
    // This depends on stored, not on the status: an empty block whose padding runs out still
    // writes its zeros while StatusLimitReached is returned.
    if (stored) {
        uint8_t* base = reinterpret_cast<uint8_t*>(pDst);
        for (int z = 0; z < 4; ++z)
            for (int y = 0; y < 4; ++y)
                std::memcpy(base + int64_t(z) * dstPlaneStep + int64_t(y) * dstStep, v + 16 * z + 4 * y, 16);
    }
    return st;
}

// The decoding side: the same operations under their second names.

extern "C" ZYLCOMPRESS_API StatusCode zylsDecodeZfpGetStateSize_32f(int* pStateSize)
{
    return zylsEncodeZfpGetStateSize_32f(pStateSize);
}

// The pointer is non-const because both directions share one state layout; block decoding only
// reads through it.
extern "C" ZYLCOMPRESS_API StatusCode zylsDecodeZfpInit_32f(uint8_t* pSrc, int srcLen, uint8_t* pState)
{
    return zylsEncodeZfpInit_32f(pSrc, srcLen, pState);
}

extern "C" ZYLCOMPRESS_API StatusCode zylsDecodeZfpInitLong_32f(uint8_t* pSrc, uint64_t srcLen, uint8_t* pState)
{
    return zylsEncodeZfpInitLong_32f(pSrc, srcLen, pState);
}

extern "C" ZYLCOMPRESS_API StatusCode zylsDecodeZfpSet_32f(int minBits, int maxBits, int maxPrec, int minExp,
                                                          uint8_t* pState)
{
    return zylsEncodeZfpSet_32f(minBits, maxBits, maxPrec, minExp, pState);
}

extern "C" ZYLCOMPRESS_API StatusCode zylsDecodeZfpSetAccuracy_32f(double accuracy, uint8_t* pState)
{
    return zylsEncodeZfpSetAccuracy_32f(accuracy, pState);
}

// Reports source bytes fetched, not the size of the decoded floats. Fetching works by words, so
// reading one bit of a long stream already gives 8.
extern "C" ZYLCOMPRESS_API StatusCode zylsDecodeZfpGetDecompressedSize_32f(const uint8_t* pState,
                                                                          int* pDecompressedSize)
{
    return zylsEncodeZfpGetCompressedSize_32f(pState, pDecompressedSize);
}

extern "C" ZYLCOMPRESS_API StatusCode zylsDecodeZfpGetDecompressedSizeLong_32f(const uint8_t* pState,
                                                                              uint64_t* pDecompressedSize)
{
    return zylsEncodeZfpGetCompressedSizeLong_32f(pState, pDecompressedSize);
}
