// LZO1X encoder: one whole source per call into one stream closed by the
// end-of-stream instruction. Two compressors share the instruction writer:
//   hash (methods 0 and 1): one probe per position into 32768 32-bit
//     positions over the whole source; stale entries are checked before use;
//   windowed (method 2): windows of 49152 bytes, 16384 16-bit offsets
//     cleared per window, two probes a step and a growing skip over data
//     without matches.
//
// Every instruction's size is computed before it is written and tested
// against the room left, so no input can make the encoder write past its
// destination (19 literals and a far 4-byte match take 24 bytes for 23, far
// above any small-margin bound a stage could rely on).
#include "zylcompress.h"

#include "compress/lz4/lz4.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr uint32_t kStateSize = 131104;
constexpr size_t kTableOffset = 32;

inline uint32_t hashLzo(const uint8_t* p) { return lz4::crc32cStep(0, lz4::load32(p)); }

inline uint64_t runBytes(uint64_t c) { return (c + 254) / 255; }

inline uint8_t* putRun(uint8_t* op, uint64_t c)
{
    while (c > 255) {
        *op++ = 0;
        c -= 255;
    }
    *op++ = uint8_t(c);
    return op;
}

// Bytes of a literal run of L in front of a match (L 1..3 ride in the
// previous match).
inline uint64_t litHeader(uint64_t L) { return L < 4 ? 0 : L <= 18 ? 1 : 1 + runBytes(L - 18); }

inline uint64_t matchBytes(uint64_t len, uint64_t d)
{
    if (len <= 8 && d <= 2048)
        return 2;
    if (d <= 16384)
        return len <= 33 ? 3 : 3 + runBytes(len - 33);
    return len <= 9 ? 3 : 3 + runBytes(len - 9);
}

class Writer {
public:
    Writer(uint8_t* dst, uint64_t cap) : dst_(dst), op_(dst), cap_(cap) {}
    uint64_t written() const { return uint64_t(op_ - dst_); }
    uint64_t room() const { return cap_ - written(); }

    // Literal run and match; false (nothing written) when they do not fit.
    bool instruction(const uint8_t* lit, uint64_t L, uint64_t len, uint64_t d)
    {
        if (litHeader(L) + L + matchBytes(len, d) > room())
            return false;
        uint8_t* op = op_;
        if (L > 0 && L < 4) {
            op[-2] = uint8_t(op[-2] | L);
        } else if (L <= 18) {
            if (L)
                *op++ = uint8_t(L - 3);
        } else {
            *op++ = 0;
            op = putRun(op, L - 18);
        }
        std::memcpy(op, lit, size_t(L));
        op += L;
        const uint64_t dm = d - 1;
        if (len <= 8 && d <= 2048) {
            *op++ = uint8_t(((len - 1) << 5) | ((dm & 7) << 2));
            *op++ = uint8_t(dm >> 3);
        } else if (d <= 16384) {
            if (len <= 33) {
                *op++ = uint8_t(0x20 | (len - 2));
            } else {
                *op++ = 0x20;
                op = putRun(op, len - 33);
            }
            *op++ = uint8_t((dm & 63) << 2);
            *op++ = uint8_t(dm >> 6);
        } else {
            const uint64_t e = d - 16384;
            const uint8_t hi = uint8_t((e >> 11) & 8);
            if (len <= 9) {
                *op++ = uint8_t(0x10 | hi | (len - 2));
            } else {
                *op++ = uint8_t(0x10 | hi);
                op = putRun(op, len - 9);
            }
            *op++ = uint8_t((e & 63) << 2);
            *op++ = uint8_t((e >> 6) & 0xFF);
        }
        op_ = op;
        return true;
    }

    // Final literals and the end-of-stream instruction; false when they do
    // not fit, with every byte that fitted written.
    bool finish(const uint8_t* lit, uint64_t L)
    {
        uint8_t head[2 + 16];
        size_t h = 0;
        bool merge = false;
        if (written() == 0 && L <= 238) {
            head[h++] = uint8_t(L + 17);
        } else if (L > 0 && L < 4) {
            merge = true;
        } else if (L >= 4 && L <= 18) {
            head[h++] = uint8_t(L - 3);
        } else if (L >= 19) {
            // 0x00, then the run extension of L - 18: its zero bytes, then
            // the last byte.
            uint64_t c = L - 18;
            const uint64_t zeros = c > 255 ? (c - 1) / 255 : 0;
            c -= zeros * 255;
            if (!put0(1 + zeros))
                return false;
            head[h++] = uint8_t(c);
        }
        if (merge)
            op_[-2] = uint8_t(op_[-2] | L);
        static const uint8_t kEnd[3] = {0x11, 0, 0};
        return putBytes(head, h) && putBytes(lit, L) && putBytes(kEnd, 3);
    }

private:
    bool putBytes(const uint8_t* p, uint64_t n)
    {
        const uint64_t k = n < room() ? n : room();
        std::memcpy(op_, p, size_t(k));
        op_ += k;
        return k == n;
    }
    bool put0(uint64_t n)
    {
        const uint64_t k = n < room() ? n : room();
        std::memset(op_, 0, size_t(k));
        op_ += k;
        return k == n;
    }

    uint8_t* dst_;
    uint8_t* op_;
    uint64_t cap_;
};

// Table entries at the caller's address, which need not be aligned.
template <class T>
inline T getEntry(const uint8_t* tab, uint32_t i)
{
    T v;
    std::memcpy(&v, tab + sizeof(T) * i, sizeof(T));
    return v;
}
template <class T>
inline void setEntry(uint8_t* tab, uint32_t i, T v)
{
    std::memcpy(tab + sizeof(T) * i, &v, sizeof(T));
}

// Hash compressor; false when the destination ran out in the match stage.
bool hashStage(const uint8_t* src, uint64_t n, Writer& w, uint8_t* tab, uint64_t& lit)
{
    lit = 0;
    if (n < 14)
        return true;
    const uint64_t last = n - 14;
    const uint64_t endLimit = n - 13;
    uint64_t p = 4;
    while (p <= last) {
        const uint32_t idx = hashLzo(src + p) & 0x7FFF;
        const uint32_t c = getEntry<uint32_t>(tab, idx);
        setEntry<uint32_t>(tab, idx, uint32_t(p));
        if (c != 0 && c < p && p - c <= 49151 && lz4::load32(src + c) == lz4::load32(src + p)) {
            uint64_t len = 4;
            if (p + len < endLimit)
                len += uint64_t(lz4::commonBytes(src + p + 4, src + c + 4, int64_t(endLimit - p - 4)));
            if (!w.instruction(src + lit, p - lit, len, p - c))
                return false;
            p += len;
            lit = p;
        } else {
            ++p;
        }
    }
    return true;
}

// Windowed compressor; false when the destination ran out.
bool windowedStage(const uint8_t* src, uint64_t n, Writer& w, uint8_t* tab, uint64_t& lit)
{
    constexpr uint64_t kWindow = 49152;
    lit = 0;
    bool doubleProbe = true;
    for (uint64_t ws = 0; ws < n; ws += kWindow) {
        const uint64_t we = ws + (n - ws < kWindow ? n - ws : kWindow);
        std::memset(tab, 0, 16384 * 2);
        const uint64_t outBefore = w.written();
        if (we >= ws + 20) {
            const uint64_t limit = we - 20;
            uint64_t s = lit + 4 <= ws ? ws + 1 : lit + 5;
            uint64_t misses = 0;
            auto probe = [&](uint64_t pos, uint64_t& cand) {
                const uint32_t idx = hashLzo(src + pos) & 0x3FFF;
                cand = ws + getEntry<uint16_t>(tab, idx);
                setEntry<uint16_t>(tab, idx, uint16_t(pos - ws));
            };
            while (s < limit) {
                uint64_t hit = 0, cand = 0;
                bool found = false;
                if (misses >= 32) {
                    probe(s, cand);
                    if (lz4::load32(src + cand) == lz4::load32(src + s)) {
                        found = true;
                        hit = s;
                    } else {
                        const uint64_t q = misses / 32;
                        s += 1 + q;
                        misses += q;
                        continue;
                    }
                } else if (doubleProbe) {
                    uint64_t c0 = 0, c1 = 0;
                    probe(s, c0);
                    const bool second = s + 1 < limit;
                    if (second)
                        probe(s + 1, c1);
                    if (lz4::load32(src + c0) == lz4::load32(src + s)) {
                        found = true;
                        hit = s;
                        cand = c0;
                    } else if (second && lz4::load32(src + c1) == lz4::load32(src + s + 1)) {
                        found = true;
                        hit = s + 1;
                        cand = c1;
                    } else {
                        misses += 2;
                        s += 2;
                        continue;
                    }
                } else {
                    probe(s, cand);
                    if (lz4::load32(src + cand) == lz4::load32(src + s)) {
                        found = true;
                        hit = s;
                    } else {
                        misses += 1;
                        s += 1;
                        continue;
                    }
                }
                (void)found;
                // Length: 4, the next 8 bytes as one word, then 16-byte
                // blocks from offset 12 while they start below the limit.
                uint64_t len;
                const uint64_t x = lz4::load64(src + hit + 4) ^ lz4::load64(src + cand + 4);
                if (x) {
                    len = 4 + (__builtin_ctzll(x) >> 3);
                } else {
                    len = 12;
                    while (hit + len < limit) {
                        const int64_t k = lz4::commonBytes(src + hit + len, src + cand + len, 16);
                        len += uint64_t(k);
                        if (k < 16)
                            break;
                    }
                }
                if (!w.instruction(src + lit, hit - lit, len, hit - cand))
                    return false;
                s = hit + len;
                lit = s;
                misses = 0;
            }
        }
        doubleProbe = w.written() - outBefore <= 45056;
    }
    return true;
}

} // namespace

extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeLZOGetSize(uint32_t method, uint32_t maxSrcLen, uint32_t* pSize)
{
    (void)maxSrcLen;
    if (!pSize)
        return StatusNullPointer;
    if (method > 2) {
        *pSize = 0;
        return StatusBadArgument;
    }
    *pSize = kStateSize;
    return StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeLZOInit_8u(uint32_t method, uint32_t maxSrcLen, uint8_t* pState)
{
    (void)maxSrcLen;
    if (!pState)
        return StatusNullPointer;
    if (method > 2)
        return StatusBadArgument;
    const int32_t m = method == 2 ? 2 : 0;
    std::memcpy(pState, &m, 4);
    // An empty table makes the hash compressor's output reproducible.
    std::memset(pState + kTableOffset, 0, 131072);
    return StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeLZO_8u(const uint8_t* pSrc, uint32_t srcLen, uint8_t* pDst,
                                                      uint32_t* pDstLen, uint8_t* pState)
{
    if (!pSrc || !pDst || !pDstLen || !pState)
        return StatusNullPointer;
    if (srcLen == 0) {
        *pDstLen = 0;
        return StatusOk;
    }
    int32_t method;
    std::memcpy(&method, pState, 4);
    if (method != 0 && method != 2)
        return StatusBadArgument;
    Writer w(pDst, *pDstLen);
    uint64_t lit = 0;
    uint8_t* tab = pState + kTableOffset;
    if (method == 0) {
        if (!hashStage(pSrc, srcLen, w, tab, lit))
            return StatusWarnDstFull;
    } else if (!windowedStage(pSrc, srcLen, w, tab, lit)) {
        *pDstLen = uint32_t(w.written());
        return StatusWarnDstFull;
    }
    const bool ok = w.finish(pSrc + lit, srcLen - lit);
    *pDstLen = uint32_t(w.written());
    return ok ? StatusOk : StatusWarnDstFull;
}
