// LZSS coder with a bit format of its own, most significant bit first:
//   literal: 1, then the byte (9 bits);
//   match:   0, then the distance (15 bits, 1 .. 32767), then length - 3
//            (8 bits, lengths 3 .. 258) (24 bits).
// Both sides stream call by call through caller buffers of any size and
// keep what they need in a caller state of 327744 bytes.
//
// Encoder state: 64-byte header, chain and head tables of 32768 int32
// stream positions each (hash chains over three bytes, at most 16
// candidates a position), and a 65536-byte history holding the last 32767
// or more stream bytes before the current input. Decoder state: header and
// the last 32768 output bytes.
//
// The encoder writes the whole bytes it holds before it codes a token, so
// its pending bits stay far inside the 64-bit accumulator however little
// room each call gives. The decoder's history is cleared at set-up, so a
// distance reaching before the stream start copies zeros, not whatever the
// caller's memory held; a distance of 0 writes zeros too.
#include "zylcompress.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr int32_t kEmpty = -32768;
constexpr int64_t kWindow = 32768;
constexpr int kMaxLen = 258;
constexpr int kStateSize = 327744;

// The three rows of 15-bit values the hash XORs together: the first four of
// each row fixed, the rest from a fixed generator.
struct HashTable {
    uint16_t row[3][256];
};
constexpr HashTable makeHashTable()
{
    HashTable t{};
    const uint16_t first[3][4] = {{18845, 15810, 11527, 28763}, {23403, 25964, 7330, 5756}, {23616, 7640, 29028, 30668}};
    uint64_t x = 0x2545F4914F6CDD1Dull;
    for (int r = 0; r < 3; ++r) {
        for (int i = 0; i < 256; ++i) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            t.row[r][i] = i < 4 ? first[r][i] : static_cast<uint16_t>((x >> 29) & 0x7FFF);
        }
    }
    return t;
}
constexpr HashTable kHash = makeHashTable();

inline uint32_t hash3(const uint8_t* p) { return kHash.row[0][p[0]] ^ kHash.row[1][p[1]] ^ kHash.row[2][p[2]]; }

// Header of both states (the rest of the 64 bytes is unused).
struct Header {
    int32_t streamPos;   // encoder: bytes consumed since set-up
    int32_t bitCount;
    uint32_t accHi;      // accumulator, pending bits at the top
    uint32_t accLo;
    int32_t histPos;     // encoder: stream position of history[0]
    int32_t pendDist;    // decoder: match cut short by a full destination
    int32_t pendLen;
};
static_assert(sizeof(Header) <= 64);

constexpr size_t kChainOff = 64;
constexpr size_t kHeadOff = kChainOff + 4 * kWindow;
constexpr size_t kEncHistOff = kHeadOff + 4 * kWindow;
constexpr size_t kDecHistOff = 64;

Header loadHeader(const uint8_t* s)
{
    Header h;
    std::memcpy(&h, s, sizeof h);
    return h;
}
void storeHeader(uint8_t* s, const Header& h) { std::memcpy(s, &h, sizeof h); }

// int32 tables at the caller's address, which need not be aligned.
inline int32_t getI32(const uint8_t* t, int64_t i)
{
    int32_t v;
    std::memcpy(&v, t + 4 * i, 4);
    return v;
}
inline void setI32(uint8_t* t, int64_t i, int32_t v) { std::memcpy(t + 4 * i, &v, 4); }

class BitOut {
public:
    BitOut(uint64_t acc, int count, uint8_t* dst, int64_t room) : acc_(acc), count_(count), dst_(dst), room_(room) {}
    void put(uint32_t v, int bits)
    {
        acc_ |= uint64_t(v) << (64 - count_ - bits);
        count_ += bits;
    }
    // Writes whole bytes; false when the room ran out.
    bool drain()
    {
        while (count_ >= 8 && room_ > 0) {
            *dst_++ = uint8_t(acc_ >> 56);
            acc_ <<= 8;
            count_ -= 8;
            --room_;
        }
        return room_ > 0;
    }
    uint64_t acc_;
    int count_;
    uint8_t* dst_;
    int64_t room_;
};

} // namespace

extern "C" ZYLCOMPRESS_API StatusCode zylsLZSSGetSize_8u(int* pSize)
{
    if (!pSize)
        return StatusNullPointer;
    *pSize = kStateSize;
    return StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeLZSSInit_8u(uint8_t* pState)
{
    if (!pState)
        return StatusNullPointer;
    std::memset(pState, 0, 64);
    for (int64_t i = 0; i < kWindow; ++i) {
        setI32(pState + kChainOff, i, kEmpty);
        setI32(pState + kHeadOff, i, kEmpty);
    }
    return StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeLZSS_8u(uint8_t** ppSrc, int* pSrcRemain, uint8_t** ppDst,
                                                       int* pDstRemain, uint8_t* pState)
{
    if (!ppSrc || !pSrcRemain || !ppDst || !pDstRemain || !pState)
        return StatusNullPointer;
    if (*pDstRemain <= 0)
        return StatusWarnDstFull;
    if (*pSrcRemain <= 0)
        return StatusOk;
    Header hd = loadHeader(pState);
    const int64_t e = hd.streamPos;
    int64_t n = *pSrcRemain;
    // Stream positions are int32; a stream ends at 2^31 - 1 bytes.
    if (e + n > INT32_MAX)
        return StatusBadSize;
    const uint8_t* src = *ppSrc;
    uint8_t* chain = pState + kChainOff;
    uint8_t* head = pState + kHeadOff;
    uint8_t* hist = pState + kEncHistOff;
    const int64_t h0 = hd.histPos;

    BitOut out((uint64_t(hd.accHi) << 32) | hd.accLo, hd.bitCount, *ppDst, *pDstRemain);
    // Pending whole bytes first.
    if (!out.drain()) {
        hd.accHi = uint32_t(out.acc_ >> 32);
        hd.accLo = uint32_t(out.acc_);
        hd.bitCount = out.count_;
        storeHeader(pState, hd);
        *pDstRemain -= int(out.dst_ - *ppDst);
        *ppDst = out.dst_;
        return StatusWarnDstFull;
    }

    // The first bytes of the source follow the history, so that a
    // comparison starting there runs on into the source.
    const int64_t appended = n < kMaxLen ? n : kMaxLen;
    std::memcpy(hist + (e - h0), src, size_t(appended));
    auto byteAt = [&](int64_t p) -> const uint8_t* { return p < e ? hist + (p - h0) : src + (p - e); };
    auto enter = [&](int64_t p) -> int64_t {
        const uint32_t h = hash3(src + (p - e));
        const int64_t cand = getI32(head, h);
        setI32(chain, p & (kWindow - 1), int32_t(cand));
        setI32(head, h, int32_t(p));
        return cand;
    };

    int64_t pos = e;
    const int64_t end = e + n;
    bool full = false;
    while (pos < end - 2) {
        const int64_t cand = enter(pos);
        const int64_t maxLen = end - 2 - pos < kMaxLen ? end - 2 - pos : kMaxLen;
        int64_t best = 2, from = 0;
        if (pos - cand <= 32767) {
            const uint8_t* cur = src + (pos - e);
            int64_t c = cand;
            for (int k = 0; k < 16 && best < maxLen; ++k) {
                const uint8_t* m = byteAt(c);
                if (m[best - 1] == cur[best - 1] && m[best] == cur[best]) {
                    int64_t len = 0;
                    while (len < maxLen && m[len] == cur[len])
                        ++len;
                    if (len > best) {
                        best = len;
                        from = c;
                    }
                }
                c = getI32(chain, c & (kWindow - 1));
                if (pos - c >= kWindow)
                    break;
            }
        }
        if (best >= 3) {
            out.put(uint32_t((pos - from) << 8 | (best - 3)), 24);
            for (int64_t k = 1; k < best; ++k)
                enter(pos + k);
            pos += best;
        } else {
            out.put(0x100u | src[pos - e], 9);
            ++pos;
        }
        if (!out.drain()) {
            full = true;
            break;
        }
    }
    if (!full) {
        while (pos < end) {
            out.put(0x100u | src[pos - e], 9);
            ++pos;
            if (!out.drain()) {
                full = true;
                break;
            }
        }
    }
    const int64_t used = pos - e;

    // History: the last 32768 consumed bytes at least, ending no later than
    // byte 65278 so that the next call can append its first 258.
    int64_t histPos = h0;
    if (used >= kWindow) {
        std::memcpy(hist, src + (used - kWindow), size_t(kWindow));
        histPos = e + used - kWindow;
    } else {
        const int64_t newEnd = e + used;
        if (newEnd - h0 > 65278) {
            const int64_t keepFrom = newEnd - kWindow;
            const int64_t inHist = (e + (used < appended ? used : appended)) - keepFrom;
            std::memmove(hist, hist + (keepFrom - h0), size_t(inHist));
            histPos = keepFrom;
        }
        if (used > appended)
            std::memcpy(hist + (e + appended - histPos), src + appended, size_t(used - appended));
    }
    hd.histPos = int32_t(histPos);
    hd.streamPos = int32_t(e + used);
    hd.bitCount = out.count_;
    hd.accHi = uint32_t(out.acc_ >> 32);
    hd.accLo = uint32_t(out.acc_);
    storeHeader(pState, hd);
    *ppSrc += used;
    *pSrcRemain -= int(used);
    *pDstRemain -= int(out.dst_ - *ppDst);
    *ppDst = out.dst_;
    return full || used < n ? StatusWarnDstFull : StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeLZSSFlush_8u(uint8_t** ppDst, int* pDstRemain, uint8_t* pState)
{
    if (!ppDst || !pDstRemain || !pState)
        return StatusNullPointer;
    if (*pDstRemain <= 0)
        return StatusBadSize;
    Header hd = loadHeader(pState);
    if (hd.bitCount <= 0)
        return StatusOk;
    uint64_t acc = (uint64_t(hd.accHi) << 32) | hd.accLo;
    uint8_t* d = *ppDst;
    int room = *pDstRemain;
    while (hd.bitCount > 0 && room > 0) {
        *d++ = uint8_t(acc >> 56);
        acc <<= 8;
        hd.bitCount = hd.bitCount > 8 ? hd.bitCount - 8 : 0;
        --room;
    }
    hd.accHi = uint32_t(acc >> 32);
    hd.accLo = uint32_t(acc);
    storeHeader(pState, hd);
    *pDstRemain = room;
    *ppDst = d;
    return room == 0 ? StatusWarnDstFull : StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsDecodeLZSSInit_8u(uint8_t* pState)
{
    if (!pState)
        return StatusNullPointer;
    std::memset(pState, 0, 64 + kWindow);
    return StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsDecodeLZSS_8u(uint8_t** ppSrc, int* pSrcRemain, uint8_t** ppDst,
                                                       int* pDstRemain, uint8_t* pState)
{
    if (!ppSrc || !pSrcRemain || !ppDst || !pDstRemain || !pState)
        return StatusNullPointer;
    if (*pDstRemain < 1)
        return StatusBadSize;
    Header hd = loadHeader(pState);
    uint8_t* hist = pState + kDecHistOff;
    const uint8_t* ip = *ppSrc;
    const uint8_t* const iend = ip + (*pSrcRemain > 0 ? *pSrcRemain : 0);
    uint8_t* const out = *ppDst;
    int64_t room = *pDstRemain;
    int64_t produced = 0;
    uint32_t acc = hd.accHi;
    int count = hd.bitCount;
    bool cut = false;

    // Copies len bytes of the match distance back (len <= room).
    auto copyMatch = [&](int64_t dist, int64_t len) {
        uint8_t* op = out + produced;
        if (dist == 0) {
            std::memset(op, 0, size_t(len));
        } else if (dist <= produced) {
            const uint8_t* m = op - dist;
            if (dist >= len)
                std::memcpy(op, m, size_t(len));
            else
                for (int64_t i = 0; i < len; ++i)
                    op[i] = m[i];
        } else {
            const int64_t fromHist = dist - produced < len ? dist - produced : len;
            std::memcpy(op, hist + (kWindow - (dist - produced)), size_t(fromHist));
            for (int64_t i = fromHist; i < len; ++i)
                op[i] = out[i - fromHist];
        }
        produced += len;
        room -= len;
    };
    auto fill = [&](int want) {
        while (count < want && ip < iend) {
            acc |= uint32_t(*ip++) << (24 - count);
            count += 8;
        }
    };

    StatusCode st = StatusOk;
    if (hd.pendLen > 0) {
        const int64_t k = hd.pendLen < room ? hd.pendLen : room;
        copyMatch(hd.pendDist, k);
        hd.pendLen -= int32_t(k);
        cut = hd.pendLen > 0;
        if (room == 0)
            st = StatusWarnDstFull;
    }
    while (st == StatusOk) {
        fill(9);
        if (acc >> 31) {
            if (count < 9)
                break;
            out[produced++] = uint8_t(acc >> 23);
            acc <<= 9;
            count -= 9;
            if (--room == 0)
                st = StatusWarnDstFull;
        } else {
            fill(24);
            if (count < 24)
                break;
            const int64_t dist = (acc >> 16) & 0x7FFF;
            const int64_t len = ((acc >> 8) & 0xFF) + 3;
            acc <<= 24;
            count -= 24;
            if (len > room) {
                hd.pendDist = int32_t(dist);
                hd.pendLen = int32_t(len - room);
                cut = true;
                copyMatch(dist, room);
            } else {
                copyMatch(dist, len);
            }
            if (room == 0)
                st = StatusWarnDstFull;
        }
    }
    if (!cut) {
        hd.pendDist = 0;
        hd.pendLen = 0;
    }
    if (produced >= kWindow) {
        std::memcpy(hist, out + (produced - kWindow), size_t(kWindow));
    } else if (produced > 0) {
        std::memmove(hist, hist + produced, size_t(kWindow - produced));
        std::memcpy(hist + (kWindow - produced), out, size_t(produced));
    }
    hd.accHi = acc;
    hd.bitCount = count;
    storeHeader(pState, hd);
    *pSrcRemain -= int(ip - *ppSrc);
    *ppSrc = const_cast<uint8_t*>(ip);
    *pDstRemain -= int(produced);
    *ppDst = out + produced;
    return st;
}
