// LZO1X decoders: the checking decoder for untrusted input and the fast one
// for trusted input share one instruction loop; the checking one rejects
// every bound it meets with StatusLzoOverrun, the fast one stops there and
// reports what it decoded. Both read the segmented form (a header, a table
// of segment sizes and independent streams decoding into fixed slices of
// the output), whose segments always go through the checking decoder.
//
// Bounds are tested on remaining sizes with 64-bit lengths, so neither a
// long run extension nor a hostile segment table can wrap a sum.
#include "zylcompress.h"

#include "compress/lz4/lz4.h"

#include <cstdint>
#include <cstring>

namespace {

// Reads a run extension (zero bytes of 255 each, then a non-zero byte);
// false when the source ends first.
inline bool readRun(const uint8_t*& ip, const uint8_t* iend, uint64_t& len)
{
    const uint8_t* p = ip;
#if defined(__AVX2__)
    // Vector blocks are read only while 32 source bytes remain; the scalar loop below finishes the
    // tail. After the break it stops at once, because p already stands on a non-zero byte.
    while (iend - p >= 32) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const uint32_t z = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, _mm256_setzero_si256())));
        // A set bit in z marks a zero byte, so the lowest clear bit is the offset of the first
        // non-zero byte.
        if (z != 0xFFFFFFFFu) {
            p += __builtin_ctz(~z);
            break;
        }
        p += 32;
    }
#endif
    while (p < iend && *p == 0)
        ++p;
    // The zeros ran to the end of the source. ip and len are still as the caller passed them.
    if (p >= iend)
        return false;
    // The count is added to len, so callers pass len as 0. Bytes 0, 0, 5 give 2 * 255 + 5 = 515.
    len += uint64_t(p - ip) * 255 + *p;
    ip = p + 1;
    return true;
}

// The caller has already checked n against both sides. The wide path moves 32 bytes whatever n is,
// hence its own test of both buffers; the surplus lands inside the output, where later
// instructions overwrite it or it lies beyond the reported length.
inline void copyLiterals(uint8_t* op, const uint8_t* ip, uint64_t n, const uint8_t* iend, const uint8_t* oend)
{
    if (n <= 32 && iend - ip >= 32 && oend - op >= 32)
        lz4::copy32(op, ip);
    else
        std::memcpy(op, ip, size_t(n));
}

// Needs 1 <= dist <= bytes already written, and len within the room left. The wide copy can write
// 31 bytes past the match, so it runs only with 32 to spare; near the end of the output the copies
// below are exact.
inline void copyMatch(uint8_t* op, size_t dist, uint64_t len, const uint8_t* oend)
{
    if (uint64_t(oend - op) >= len + 32) {
        lz4::copyMatchWide(op, dist, int64_t(len));
        return;
    }
    const uint8_t* m = op - dist;
    if (dist >= len) {
        std::memcpy(op, m, size_t(len));
        return;
    }
    // Source and target overlap, so the copy must go forward a byte at a time: with dist 1 and len
    // 4 the last byte is repeated four times.
    for (uint64_t i = 0; i < len; ++i)
        op[i] = m[i];
}

// One input of concatenated streams into out[0 .. cap). Checked: returns
// StatusOk with *decoded, or StatusLzoOverrun. Unchecked: stops at the first
// bound and returns StatusOk with what it decoded.
template <bool Checked>
StatusCode decodeStreams(const uint8_t* src, uint64_t srcLen, uint8_t* out, uint64_t cap, uint64_t* decoded)
{
    const uint8_t* ip = src;
    const uint8_t* const iend = src + srcLen;
    uint8_t* op = out;
    uint8_t* const oend = out + cap;
    StatusCode fail = Checked ? StatusLzoOverrun : StatusOk;
#define LZO_NEED_SRC(k)                                                                                                \
    do {                                                                                                               \
        if (uint64_t(iend - ip) < uint64_t(k))                                                                         \
            goto stop;                                                                                                 \
    } while (0)
#define LZO_NEED_DST(k)                                                                                                \
    do {                                                                                                               \
        if (uint64_t(oend - op) < uint64_t(k))                                                                         \
            goto stop;                                                                                                 \
    } while (0)

    // Each turn decodes one stream. op carries on across streams and distances are checked against
    // out, so a match may reach into the output of an earlier stream.
    for (;;) {
        // Start of a stream: the first-byte rule.
        unsigned state = 0;
        LZO_NEED_SRC(1);
        // 18 stands for 1 literal, 255 for 238. A smaller first byte is left in place and read as
        // an ordinary instruction with state 0.
        if (*ip >= 18) {
            const uint64_t t = uint64_t(*ip++) - 17;
            LZO_NEED_SRC(t);
            LZO_NEED_DST(t);
            copyLiterals(op, ip, t, iend, oend);
            op += t;
            ip += t;
            // state tells how the next instruction byte below 16 is read: 0 means a literal run, 1
            // to 3 (literals that trailed a match) a 2-byte match, 4 (after a longer run) a 3-byte
            // match.
            state = t < 4 ? unsigned(t) : 4;
        }
        for (;;) {
            // The fast decoder needs no end instruction once the output is full. The checking one
            // reads on, since the end instruction is still due and takes no room.
            if (!Checked && op == oend)
                goto done;
            LZO_NEED_SRC(1);
            const unsigned b = *ip++;
            uint64_t len;
            uint64_t dist;
            unsigned trail;
            if (b >= 64) {
                LZO_NEED_SRC(1);
                // Lengths 3 to 8, distances 1 to 2048. Bytes 0x64, 2 give length 4 and distance 1
                // + 1 + 16 = 18.
                len = (b >> 5) + 1;
                dist = 1 + ((b >> 2) & 7) + (uint64_t(*ip++) << 3);
                trail = b & 3;
            } else if (b >= 32) {
                // Lengths 3 to 33 sit in the byte itself; longer ones follow as a run, so 0x20, 0,
                // 5 gives 260 + 33 = 293.
                len = b & 31;
                if (len == 0) {
                    if (!readRun(ip, iend, len))
                        goto stop;
                    len += 33;
                } else {
                    len += 2;
                }
                LZO_NEED_SRC(2);
                // The low two bits count trailing literals, the upper 14 hold the distance less
                // one.
                const unsigned w = unsigned(ip[0]) | unsigned(ip[1]) << 8;
                ip += 2;
                dist = 1 + (w >> 2);
                trail = w & 3;
            } else if (b >= 16) {
                len = b & 7;
                const bool extended = len == 0;
                if (extended) {
                    if (!readRun(ip, iend, len))
                        goto stop;
                    len += 9;
                } else {
                    len += 2;
                }
                LZO_NEED_SRC(2);
                const unsigned w = unsigned(ip[0]) | unsigned(ip[1]) << 8;
                ip += 2;
                // Bit 3 of b becomes bit 14 of the distance, so part spans 0 to 32767 and the
                // distance goes up to 49151.
                const uint64_t part = (uint64_t(b & 8) << 11) + (w >> 2);
                // Only the short length form can end a stream. With an extended length, part 0 is
                // a real match at distance 16384.
                if (!extended && part == 0) {
                    // End of stream; what follows is another stream.
                    if (ip == iend)
                        goto done;
                    break;
                }
                dist = 16384 + part;
                trail = w & 3;
            } else if (state == 0) {
                // Values 1 to 15 mean 4 to 18 literals. A zero starts a run: 0, 0, 1 gives 256 +
                // 18 = 274.
                uint64_t lit;
                if (b == 0) {
                    lit = 0;
                    if (!readRun(ip, iend, lit))
                        goto stop;
                    lit += 18;
                } else {
                    lit = b + 3;
                }
                LZO_NEED_SRC(lit);
                LZO_NEED_DST(lit);
                copyLiterals(op, ip, lit, iend, oend);
                op += lit;
                ip += lit;
                state = 4;
                continue;
            } else {
                LZO_NEED_SRC(1);
                // The same two bytes mean length 3 at distance 2049 to 3072 after a long literal
                // run, but length 2 at distance 1 to 1024 after trailing literals.
                if (state == 4) {
                    len = 3;
                    dist = 2049 + (b >> 2) + (uint64_t(*ip++) << 2);
                } else {
                    len = 2;
                    dist = 1 + (b >> 2) + (uint64_t(*ip++) << 2);
                }
                trail = b & 3;
            }
            if (dist > uint64_t(op - out))
                goto stop;
            LZO_NEED_DST(len);
            copyMatch(op, size_t(dist), len, oend);
            op += len;
            LZO_NEED_SRC(trail);
            LZO_NEED_DST(trail);
            for (unsigned i = 0; i < trail; ++i)
                op[i] = ip[i];
            op += trail;
            ip += trail;
            state = trail;
        }
    }
#undef LZO_NEED_SRC
#undef LZO_NEED_DST
done:
    *decoded = uint64_t(op - out);
    return StatusOk;
stop:
    // An instruction whose literals or match do not fit is dropped whole, not cut. The checking
    // decoder leaves *decoded alone.
    if (!Checked)
        *decoded = uint64_t(op - out);
    return fail;
}

inline uint32_t le32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The segmented-form recognition test.
bool isSegmented(const uint8_t* s, uint32_t srcLen)
{
    if (srcLen < 11 || s[0] != 0x55)
        return false;
    const unsigned n = s[1];
    if (n < 1 || n > 32 || s[2] != (n ^ 0x55))
        return false;
    // With n = 2 the table ends at byte 11; a first size of 20 puts end0 at 31, and bytes 28 to 30
    // must be the end instruction.
    const uint64_t end0 = 3 + 4 * uint64_t(n) + le32(s + 7);
    return end0 <= srcLen && s[end0 - 3] == 0x11 && s[end0 - 2] == 0 && s[end0 - 1] == 0;
}

StatusCode decodeSegments(const uint8_t* s, uint32_t srcLen, uint8_t* pDst, uint32_t* pDstLen)
{
    const unsigned n = s[1];
    const uint64_t total = le32(s + 3);
    const uint64_t body = 3 + 4 * uint64_t(n);
    uint64_t sum = 0;
    for (unsigned i = 0; i + 1 < n; ++i)
        sum += le32(s + 7 + 4 * i);
    // isSegmented has shown that body <= srcLen, so the subtraction cannot wrap. Bounding sum here
    // also keeps every segment, the last included, inside the source.
    if (total > *pDstLen || sum > srcLen - body)
        return StatusLzoOverrun;
    // The last slice takes the remainder: total 10 in 3 segments gives slices of 3, 3 and 4 bytes
    // at 0, 3 and 6.
    const uint64_t slice = total / n;
    StatusCode st = StatusOk;
    uint64_t decodedSum = 0;
    uint64_t at = body;
    for (unsigned i = 0; i < n; ++i) {
        const uint64_t len = i + 1 < n ? le32(s + 7 + 4 * i) : srcLen - at;
        const uint64_t cap = i + 1 < n ? slice : slice + total % n;
        uint64_t got = 0;
        // Each segment gets its own slice as output start, so matches cannot reach into another
        // slice. A failure does not end the loop; the last one is returned and *pDstLen stays
        // unchanged.
        const StatusCode r = decodeStreams<true>(s + at, len, pDst + i * slice, cap, &got);
        if (r != StatusOk)
            st = r;
        decodedSum += got;
        at += len;
    }
    if (st != StatusOk)
        return st;
    *pDstLen = uint32_t(decodedSum);
    return StatusOk;
}

template <bool Checked>
StatusCode decodeEntry(const uint8_t* pSrc, uint32_t srcLen, uint8_t* pDst, uint32_t* pDstLen)
{
    if (!pSrc || !pDst || !pDstLen)
        return StatusNullPointer;
    if (srcLen == 0) {
        *pDstLen = 0;
        return StatusOk;
    }
    if (srcLen >= 3) {
        if (pSrc[0] == 0x11 && pSrc[1] == 0 && pSrc[2] == 0) {
            *pDstLen = 0;
            return StatusOk;
        }
        // Tested before plain decoding, where a first byte of 0x55 would mean 68 literals.
        if (isSegmented(pSrc, srcLen))
            return decodeSegments(pSrc, srcLen, pDst, pDstLen);
    }
    if (!Checked && *pDstLen == 0)
        return StatusOk;
    uint64_t got = 0;
    // *pDstLen is the capacity going in and becomes the decoded size only on success.
    const StatusCode r = decodeStreams<Checked>(pSrc, srcLen, pDst, *pDstLen, &got);
    if (r == StatusOk)
        *pDstLen = uint32_t(got);
    return r;
}

} // namespace

extern "C" ZYLCOMPRESS_API StatusCode zylsDecodeLZOSafe_8u(const uint8_t* pSrc, uint32_t srcLen, uint8_t* pDst,
                                                          uint32_t* pDstLen)
{
    return decodeEntry<true>(pSrc, srcLen, pDst, pDstLen);
}

// For a plain stream a bound met early still returns StatusOk, so only the length in *pDstLen
// shows that output is short. Segmented input can return StatusLzoOverrun here too.
extern "C" ZYLCOMPRESS_API StatusCode zylsDecodeLZO_8u(const uint8_t* pSrc, uint32_t srcLen, uint8_t* pDst,
                                                      uint32_t* pDstLen)
{
    return decodeEntry<false>(pSrc, srcLen, pDst, pDstLen);
}
