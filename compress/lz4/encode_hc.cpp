// High-compression LZ4 encoder: hash chains over stream positions (a head
// table of 32768 entries and a chain of 65536, kept by the caller between
// calls), the longest match at each position, and a parse that looks for a
// wider match starting inside the current one and a third after it before
// it writes, shortening or dropping matches so that sequences overlap least.
//
// Positions are int32 stream positions; the bytes of a position come from
// the source, from the bytes in front of it (no dictionary), or from a
// dictionary that ends where the source begins. A block that does not fit
// the capacity is an error (StatusBadSize): the sequences written so far do
// not end in the literal run a valid block needs.
#include "zylcompress.h"

#include "compress/lz4/lz4.h"

#include <cstdint>
#include <cstring>

namespace {

using namespace lz4;

enum class HcMode { NoDict, Dict };

struct HcWindow {
    const uint8_t* src;
    int64_t srcIdx;
    const uint8_t* dictEnd; // Dict: the byte of position srcIdx - 1 is dictEnd[-1]
    int64_t lowest;         // lowest usable position (NoDict: 1)
};

class HcEncoder {
public:
    HcEncoder(const HcWindow& w, HcMode mode, int32_t* head, int32_t* chain, int attempts, int64_t n)
        : w_(w), mode_(mode), head_(head), chain_(chain), attempts_(attempts), next_(w.srcIdx),
          matchLimit_(w.srcIdx + n - 5)
    {
    }

    // Stream position p's byte address; p at or above srcIdx is a source byte.
    const uint8_t* at(int64_t p) const
    {
        if (mode_ == HcMode::Dict && p < w_.srcIdx)
            return w_.dictEnd - (w_.srcIdx - p);
        return w_.src + (p - w_.srcIdx);
    }
    uint8_t byteAt(int64_t p) const { return *at(p); }
    uint32_t load4At(int64_t p) const
    {
        if (mode_ == HcMode::NoDict || p >= w_.srcIdx || p + 3 < w_.srcIdx)
            return load32(at(p));
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k)
            v |= uint32_t(byteAt(p + k)) << (8 * k);
        return v;
    }

    // Equal bytes from source position s and candidate c, at most lim; a
    // dictionary run goes on in the source at the boundary.
    int64_t common(int64_t s, int64_t c, int64_t lim) const
    {
        const uint8_t* a = at(s);
        if (mode_ == HcMode::NoDict || c >= w_.srcIdx)
            return commonBytes(a, at(c), lim);
        const int64_t inDict = w_.srcIdx - c;
        int64_t k = commonBytes(a, at(c), inDict < lim ? inDict : lim);
        if (k == inDict && k < lim)
            k += commonBytes(a + k, w_.src, lim - k);
        return k;
    }

    bool usable(int64_t c) const { return mode_ == HcMode::NoDict ? c > 0 : c >= w_.lowest; }

    // Enters positions up to t; the head t displaced, or 0 when t was in.
    int64_t insert(int64_t t)
    {
        if (next_ > t)
            return 0;
        int64_t displaced = 0;
        for (int64_t p = next_; p <= t; ++p) {
            const uint32_t h = crc32cStep(0, load32(at(p))) & 0x7FFF;
            displaced = head_[h];
            chain_[p & 0xFFFF] = int32_t(displaced);
            head_[h] = int32_t(p);
        }
        next_ = t + 1;
        return displaced;
    }

    // Longest match at ip (stream position): length (below 4: none).
    int64_t findBest(int64_t ip, int64_t& ref)
    {
        int64_t c = insert(ip);
        int64_t best = 3;
        const int64_t lim = matchLimit_ - ip;
        int attempts = attempts_;
        while (usable(c)) {
            if (c >= ip || ip - c > 65534)
                break;
            if (best >= lim)
                break;
            if (load4At(ip + best - 3) == load4At(c + best - 3)) {
                const int64_t len = common(ip, c, lim);
                if (len > best) {
                    best = len;
                    ref = c;
                }
            }
            if (attempts < 2)
                break;
            --attempts;
            c = chain_[c & 0xFFFF];
        }
        return best;
    }

    // A match longer than longest around s that may start as low as l.
    int64_t findWider(int64_t s, int64_t l, int64_t longest, int64_t& start, int64_t& ref)
    {
        int64_t c = insert(s);
        const bool nearEnd = s + 32 > matchLimit_;
        const bool noDict = mode_ == HcMode::NoDict;
        const int64_t backLimit = noDict ? w_.srcIdx : w_.lowest;
        int attempts = attempts_;
        while (usable(c)) {
            if (c >= s) {
                if (!(noDict && nearEnd))
                    break;
            } else {
                if (s - c > 65534)
                    break;
                int64_t b = 0;
                if (!(noDict && nearEnd)) {
                    while (s - 1 - b >= l && c - 1 - b >= backLimit && byteAt(s - 1 - b) == byteAt(c - 1 - b))
                        ++b;
                }
                if (s + longest >= matchLimit_)
                    break;
                bool pass;
                if (!noDict && nearEnd && c < w_.srcIdx)
                    pass = byteAt(s + longest) != byteAt(c + longest);
                else
                    pass = load4At(s - b + longest - 3) != load4At(c - b + longest - 3);
                if (!pass) {
                    const int64_t total = b + common(s, c, matchLimit_ - s);
                    if (total > longest) {
                        longest = total;
                        start = s - b;
                        ref = c - b;
                    }
                }
            }
            if (attempts < 2)
                break;
            --attempts;
            c = chain_[c & 0xFFFF];
        }
        return longest;
    }

private:
    HcWindow w_;
    HcMode mode_;
    int32_t* head_;
    int32_t* chain_;
    int attempts_;
    int64_t next_;
    int64_t matchLimit_;
};

// The sequence writer and final literals, with the bounds of the format's
// high-compression writer; false when the capacity is not enough.
class HcWriter {
public:
    HcWriter(const uint8_t* src, int64_t srcIdx, uint8_t* dst, int64_t cap)
        : src_(src), srcIdx_(srcIdx), dst_(dst), cap_(cap)
    {
    }

    // Sequence of the match at stream position ip, length ml, source ref.
    bool sequence(int64_t ip, int64_t ml, int64_t ref)
    {
        const int64_t L = (ip - srcIdx_) - anchor_;
        int64_t op = op_;
        if (op >= cap_)
            return false;
        const int64_t mc = ml - 4;
        dst_[op++] = uint8_t(((L < 15 ? L : 15) << 4) | (mc < 15 ? mc : 15));
        if (L >= 15) {
            if (op + 1 >= cap_ || op + extBytes(L) >= cap_)
                return false;
            op = putLengthExt(dst_ + op, L) - dst_;
        }
        const int64_t litEnd = op + L;
        if (litEnd + 8 <= cap_)
            wildCopy8(dst_ + op, src_ + anchor_, L);
        else if (litEnd < cap_)
            std::memcpy(dst_ + op, src_ + anchor_, size_t(L));
        else
            return false;
        op = litEnd;
        if (op + 8 + mc / 255 > cap_)
            return false;
        const uint32_t off = uint32_t(ip - ref);
        dst_[op++] = uint8_t(off);
        dst_[op++] = uint8_t(off >> 8);
        if (mc >= 15) {
            if (op + extBytes(mc) >= cap_)
                return false;
            op = putLengthExt(dst_ + op, mc) - dst_;
        }
        op_ = op;
        anchor_ = (ip - srcIdx_) + ml;
        return true;
    }

    // Final literals from the anchor to n: 1 written, 0 destination full
    // before them, -1 not enough room.
    int finish(int64_t n)
    {
        const int64_t L = n - anchor_;
        if (op_ >= cap_)
            return 0;
        if (1 + L + (L + 240) / 255 > cap_ - op_)
            return -1;
        op_ = putLastLiterals(dst_ + op_, src_ + anchor_, L) - dst_;
        anchor_ = n;
        return 1;
    }

    int64_t anchor_ = 0;
    int64_t op_ = 0;

private:
    const uint8_t* src_;
    int64_t srcIdx_;
    uint8_t* dst_;
    int64_t cap_;
};

// The parse. Returns StatusOk, StatusWarnDstFull (no room at all before the
// final literals) or StatusBadSize.
StatusCode hcParse(HcEncoder& f, HcWriter& w, int64_t srcIdx, int64_t n)
{
    const int64_t searchLimit = srcIdx + n - 13;
    if (n >= 15) {
        int64_t ip = srcIdx + 1;
        int64_t ml, ref = 0, start0, ref0, ml0;
        int64_t ml2, start2 = 0, ref2 = 0, ml3, start3 = 0, ref3 = 0;
        while (ip < searchLimit) {
            ml = f.findBest(ip, ref);
            if (ml < 4) {
                ++ip;
                continue;
            }
            start0 = ip;
            ref0 = ref;
            ml0 = ml;
        search2:
            if (ip + ml < searchLimit)
                ml2 = f.findWider(ip + ml - 2, ip, ml, start2, ref2);
            else
                ml2 = ml;
            if (ml2 == ml) {
                if (!w.sequence(ip, ml, ref))
                    return StatusBadSize;
                ip += ml;
                continue;
            }
            if (start0 < ip && start2 < ip + ml0) {
                ip = start0;
                ref = ref0;
                ml = ml0;
            }
            if (start2 - ip < 3) {
                ip = start2;
                ref = ref2;
                ml = ml2;
                goto search2;
            }
        search3:
            if (start2 - ip < 18) {
                int64_t cut = ml < 18 ? ml : 18;
                if (ip + cut > start2 + ml2 - 4)
                    cut = start2 - ip + ml2 - 4;
                const int64_t shift = cut - (start2 - ip);
                if (shift > 0) {
                    start2 += shift;
                    ref2 += shift;
                    ml2 -= shift;
                }
            }
            if (start2 + ml2 < searchLimit)
                ml3 = f.findWider(start2 + ml2 - 3, start2, ml2, start3, ref3);
            else
                ml3 = ml2;
            if (ml3 == ml2) {
                if (start2 < ip + ml)
                    ml = start2 - ip;
                if (!w.sequence(ip, ml, ref))
                    return StatusBadSize;
                ip = start2;
                if (!w.sequence(ip, ml2, ref2))
                    return StatusBadSize;
                ip += ml2;
                continue;
            }
            if (start3 < ip + ml + 3) {
                if (start3 >= ip + ml) {
                    if (start2 < ip + ml) {
                        const int64_t shift = ip + ml - start2;
                        start2 += shift;
                        ref2 += shift;
                        ml2 -= shift;
                        if (ml2 < 4) {
                            start2 = start3;
                            ref2 = ref3;
                            ml2 = ml3;
                        }
                    }
                    if (!w.sequence(ip, ml, ref))
                        return StatusBadSize;
                    ip = start3;
                    ref = ref3;
                    ml = ml3;
                    start0 = start2;
                    ref0 = ref2;
                    ml0 = ml2;
                    goto search2;
                }
                start2 = start3;
                ref2 = ref3;
                ml2 = ml3;
                goto search3;
            }
            // Three ascending matches: write the first.
            if (start2 < ip + ml) {
                if (start2 - ip < 15) {
                    if (ml > 18)
                        ml = 18;
                    if (ip + ml > start2 + ml2 - 4)
                        ml = start2 - ip + ml2 - 4;
                    const int64_t shift = ml - (start2 - ip);
                    if (shift > 0) {
                        start2 += shift;
                        ref2 += shift;
                        ml2 -= shift;
                    }
                } else {
                    ml = start2 - ip;
                }
            }
            if (!w.sequence(ip, ml, ref))
                return StatusBadSize;
            ip = start2;
            ref = ref2;
            ml = ml2;
            start2 = start3;
            ref2 = ref3;
            ml2 = ml3;
            goto search3;
        }
    }
    const int r = w.finish(n);
    return r > 0 ? StatusOk : r == 0 ? StatusWarnDstFull : StatusBadSize;
}

int normaliseLevel(int level) { return level == 0 ? 9 : level < 2 ? 1 : level > 9 ? 9 : level; }

StatusCode encodeHc(const uint8_t* pSrc, int srcIdx, int* pSrcLen, uint8_t* pDst, int* pDstLen,
                    uint8_t** ppHashTables, HcMode mode, const uint8_t* dictEnd, int64_t lowest, int level)
{
    const int64_t n = *pSrcLen;
    HcWindow win{pSrc, srcIdx, dictEnd, lowest};
    HcEncoder f(win, mode, reinterpret_cast<int32_t*>(ppHashTables[0]), reinterpret_cast<int32_t*>(ppHashTables[1]),
                1 << (level - 1), n);
    HcWriter w(pSrc, srcIdx, pDst, *pDstLen);
    const StatusCode st = hcParse(f, w, srcIdx, n);
    if (st < 0)
        return st;
    *pSrcLen = int(w.anchor_);
    *pDstLen = int(w.op_);
    return st;
}

StatusCode checkCommon(const uint8_t* pSrc, int srcIdx, const int* pSrcLen, const uint8_t* pDst, const int* pDstLen,
                       uint8_t** ppHashTables)
{
    if (!pSrc || !pSrcLen || !pDst || !pDstLen || !ppHashTables || !ppHashTables[0] || !ppHashTables[1])
        return StatusNullPointer;
    if (*pSrcLen <= 0)
        return StatusBadSize;
    // Stream positions are int32: the block must end within their range.
    if (srcIdx < 0 || int64_t(srcIdx) + *pSrcLen > INT32_MAX)
        return StatusBadArgument;
    return StatusOk;
}

StatusCode ownsEncodeLZ4HC_8u(const uint8_t* pSrc, int srcIdx, int* pSrcLen, uint8_t* pDst, int* pDstLen,
                              uint8_t** ppHashTables, int level)
{
    const StatusCode st = checkCommon(pSrc, srcIdx, pSrcLen, pDst, pDstLen, ppHashTables);
    if (st != StatusOk)
        return st;
    return encodeHc(pSrc, srcIdx, pSrcLen, pDst, pDstLen, ppHashTables, HcMode::NoDict, nullptr, 1, level);
}

} // namespace

extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeLZ4HCHashTableGetSize_8u(int* pHashSize, int* pChainSize)
{
    if (!pHashSize || !pChainSize)
        return StatusNullPointer;
    *pHashSize = 131072;
    *pChainSize = 262144;
    return StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeLZ4HCHashTableInit_8u(uint8_t** ppHashTables)
{
    if (!ppHashTables || !ppHashTables[0])
        return StatusNullPointer;
    std::memset(ppHashTables[0], 0, 131072);
    if (!ppHashTables[1])
        return StatusNullPointer;
    std::memset(ppHashTables[1], 0, 262144);
    return StatusOk;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeLZ4HC_8u(const uint8_t* pSrc, int srcIdx, int* pSrcLen, uint8_t* pDst,
                                                        int* pDstLen, uint8_t** ppHashTables, const uint8_t* pDict,
                                                        int dictSize, int level)
{
    level = normaliseLevel(level);
    if (!pDict || dictSize == 0)
        return ownsEncodeLZ4HC_8u(pSrc, srcIdx, pSrcLen, pDst, pDstLen, ppHashTables, level);
    if (dictSize < 0)
        return StatusBadSize;
    if (srcIdx == dictSize && pDict + dictSize == pSrc)
        return ownsEncodeLZ4HC_8u(pSrc, srcIdx, pSrcLen, pDst, pDstLen, ppHashTables, level);
    const StatusCode st = checkCommon(pSrc, srcIdx, pSrcLen, pDst, pDstLen, ppHashTables);
    if (st != StatusOk)
        return st;
    const int64_t lowest = int64_t(srcIdx) > dictSize ? int64_t(srcIdx) - dictSize : 0;
    return encodeHc(pSrc, srcIdx, pSrcLen, pDst, pDstLen, ppHashTables, HcMode::Dict, pDict + dictSize, lowest, level);
}

extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeLZ4HCDictLimit_8u(const uint8_t* pSrc, int srcIdx, int* pSrcLen,
                                                                 uint8_t* pDst, int* pDstLen, uint8_t** ppHashTables,
                                                                 const uint8_t* pDict, int dictSize, int level,
                                                                 int dictLimit)
{
    level = normaliseLevel(level);
    if (!pDict || dictSize == 0)
        return ownsEncodeLZ4HC_8u(pSrc, srcIdx, pSrcLen, pDst, pDstLen, ppHashTables, level);
    if (dictSize < 0)
        return StatusBadSize;
    const StatusCode st = checkCommon(pSrc, srcIdx, pSrcLen, pDst, pDstLen, ppHashTables);
    if (st != StatusOk)
        return st;
    if (dictLimit == 0) {
        const int64_t lowest = int64_t(srcIdx) > dictSize ? int64_t(srcIdx) - dictSize : 0;
        return encodeHc(pSrc, srcIdx, pSrcLen, pDst, pDstLen, ppHashTables, HcMode::Dict, pDict + dictSize, lowest,
                        level);
    }
    // The explicit window: pDict holds positions 0 .. dictSize - 1, which
    // must end where the source begins, and the lowest usable position lies
    // inside it.
    if (dictLimit < 0 || dictLimit > dictSize || dictSize != srcIdx)
        return StatusBadArgument;
    return encodeHc(pSrc, srcIdx, pSrcLen, pDst, pDstLen, ppHashTables, HcMode::Dict, pDict + dictSize, dictLimit,
                    level);
}
