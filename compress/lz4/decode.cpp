// LZ4 block decoders: one block into an empty output, and one block whose
// matches may also reach a prefix in front of the output or a dictionary
// standing in for the first bytes of the destination buffer.
//
// Every bound is tested on remaining sizes (never by forming a pointer past
// a buffer). While a sequence starts with 34 source bytes and 64 bytes of
// room left, the fast path moves literals and matches in 16- and 32-byte
// blocks, which may write past the sequence but never past the capacity;
// any sequence it cannot serve goes through the careful path from its
// token, which writes exactly its bytes.
//
// Counts reported with a warning: the consumed count is always the start of
// the first sequence that was not decoded whole, so a caller can take the
// block up again there. In dictionary mode the decoded count stops at the
// same sequence (bytes it wrote beyond are scratch); the plain and prefix
// modes fill the capacity and count what they wrote.
#include "zylcompress.h"

#include "compress/lz4/lz4.h"

#include <immintrin.h>

#include <cstdint>
#include <cstring>

namespace {

using namespace lz4;

enum class Mode { Plain, Prefix, Dict };

struct Result {
    StatusCode status;
    int64_t consumed;
    int64_t decoded;
};

// Reads a 255-continued extension onto len; false when the source ends first.
inline bool readExt(const uint8_t*& ip, const uint8_t* iend, int64_t& len)
{
    for (;;) {
        if (ip >= iend)
            return false;
        const uint8_t b = *ip++;
        len += b;
        if (b != 255)
            return true;
    }
}

// Byte-exact match copy with the repeat semantics of overlapping matches;
// offset 0 writes zero bytes.
inline void copyMatchExact(uint8_t* op, size_t offset, int64_t len)
{
    if (offset == 0) {
        std::memset(op, 0, size_t(len));
        return;
    }
    const uint8_t* m = op - offset;
    if (int64_t(offset) >= len) {
        std::memcpy(op, m, size_t(len));
        return;
    }
    for (int64_t i = 0; i < len; ++i)
        op[i] = m[i];
}

struct DictSpace {
    uint8_t* base = nullptr; // pDst: index 0 of the dictionary output space
    const uint8_t* dict = nullptr;
    int64_t dictSize = 0;
};

template <Mode M>
Result decodeBlock(const uint8_t* src, int64_t srcLen, uint8_t* out, int64_t cap, int64_t prefixLen,
                   const DictSpace& ds)
{
    const uint8_t* ip = src;
    const uint8_t* const iend = src + srcLen;
    uint8_t* op = out;
    uint8_t* const oend = out + cap;
    // Bytes of history in front of op.
    auto history = [&](const uint8_t* o) -> int64_t {
        if constexpr (M == Mode::Dict)
            return o - ds.base;
        else
            return (o - out) + prefixLen;
    };
    // Copies a match of len bytes at op; wide when the caller has checked
    // that 64 bytes of room follow the match.
    auto copyMatch = [&](uint8_t* o, size_t offset, int64_t len, bool wide) {
        if constexpr (M == Mode::Dict) {
            const int64_t j = (o - ds.base) - int64_t(offset);
            if (j < ds.dictSize) {
                const int64_t inDict = ds.dictSize - j;
                if (wide && inDict >= len + 64) {
                    const uint8_t* s = ds.dict + j;
                    for (int64_t i = 0; i < len; i += 32)
                        copy32(o + i, s + i);
                    return;
                }
                const int64_t n1 = inDict < len ? inDict : len;
                std::memcpy(o, ds.dict + j, size_t(n1));
                o += n1;
                len -= n1;
                if (len == 0)
                    return;
            }
        }
        if (wide)
            copyMatchWide(o, offset, len);
        else
            copyMatchExact(o, offset, len);
    };

    StatusCode status = srcLen == 1 ? StatusWarnSrcExhausted : StatusOk;
    // Lowest address a match may read (plain and prefix modes).
    const uint8_t* const low = out - prefixLen;
    const uint8_t* seq = ip;
    uint8_t* seqOp = op;
    for (;;) {
        // Fast path: whole sequences with wide moves. A sequence it cannot
        // serve is taken again from its token by the careful path.
        while (iend - ip >= 34 && oend - op > 64) {
            const uint8_t* const s0 = ip;
            const unsigned token = *ip++;
            int64_t lit = token >> 4;
            if (lit != 15) {
                copy16(op, ip);
            } else {
                if (!readExt(ip, iend, lit) || lit > (iend - ip) - 34 || lit >= (oend - op) - 64) {
                    ip = s0;
                    break;
                }
                for (int64_t i = 0; i < lit; i += 32)
                    copy32(op + i, ip + i);
            }
            op += lit;
            ip += lit;
            const size_t offset = size_t(ip[0]) | size_t(ip[1]) << 8;
            ip += 2;
            if constexpr (M == Mode::Dict) {
                if (int64_t(offset) > history(op))
                    return {StatusFailed, 0, 0};
            } else if (offset > size_t(op - low)) {
                return {StatusFailed, 0, 0};
            }
            int64_t ml = token & 15;
            if (M != Mode::Dict && ml != 15 && offset >= 8) {
                // Short match (4 to 18 bytes) from 8 or more bytes back:
                // three 8-byte moves, each reading only bytes already final
                // (the literals left at least 50 bytes of room).
                const uint8_t* m = op - offset;
                copy8(op, m);
                copy8(op + 8, m + 8);
                copy8(op + 16, m + 16);
                op += ml + 4;
                continue;
            }
            if (ml == 15 && !readExt(ip, iend, ml)) {
                ip = s0;
                op -= lit;
                break;
            }
            ml += 4;
            if (ml > INT32_MAX)
                return {StatusBadSize, 0, 0};
            if (ml >= (oend - op) - 64) {
                ip = s0;
                op -= lit;
                break;
            }
            copyMatch(op, offset, ml, true);
            op += ml;
        }
        seq = ip;
        seqOp = op;
        if (iend - ip < 2)
            break;
        {
            const unsigned token = *ip++;
            int64_t lit = token >> 4;
            if (lit == 15 && !readExt(ip, iend, lit)) {
                status = StatusWarnSrcExhausted;
                break;
            }
            const int64_t room = oend - op;
            const int64_t srcLeft = iend - ip;
            bool dstShort = lit > room;
            // Prefix mode keeps 8 bytes behind a run that a match follows;
            // the block's last run may end anywhere in the capacity.
            if constexpr (M == Mode::Prefix)
                dstShort = dstShort || (lit > room - 8 && lit != room && lit != srcLeft);
            if (dstShort) {
                status = StatusWarnDstFull;
                if (M != Mode::Dict && lit <= INT32_MAX) {
                    const int64_t k = room < srcLeft ? room : srcLeft;
                    std::memcpy(op, ip, size_t(k < lit ? k : lit));
                    op += k < lit ? k : lit;
                }
                break;
            }
            bool srcShort = lit > srcLeft - 8 && lit != srcLeft;
            if constexpr (M == Mode::Dict)
                srcShort = srcShort || (lit > room - 12 && lit != srcLeft);
            if (srcShort) {
                status = StatusWarnSrcExhausted;
                int64_t k = lit < srcLeft ? lit : srcLeft;
                k = k < room ? k : room;
                std::memcpy(op, ip, size_t(k));
                op += k;
                break;
            }
            std::memcpy(op, ip, size_t(lit));
            op += lit;
            ip += lit;
            if (ip == iend || op == oend) {
                seq = ip;
                seqOp = op;
                break;
            }
            const size_t offset = size_t(ip[0]) | size_t(ip[1]) << 8;
            ip += 2;
            if (int64_t(offset) > history(op))
                return {StatusFailed, 0, 0};
            int64_t ml = token & 15;
            if (ml == 15 && !readExt(ip, iend, ml)) {
                status = StatusWarnSrcExhausted;
                break;
            }
            ml += 4;
            if (ml > INT32_MAX)
                return {StatusBadSize, 0, 0};
            if (ml > oend - op) {
                status = StatusWarnDstFull;
                if constexpr (M != Mode::Dict) {
                    copyMatch(op, offset, oend - op, false);
                    op = oend;
                }
                break;
            }
            copyMatch(op, offset, ml, false);
            op += ml;
        }
    }
    if (status == StatusOk)
        return {status, ip - src, op - out};
    if constexpr (M == Mode::Dict)
        op = seqOp;
    return {status, seq - src, op - out};
}

} // namespace

extern "C" ZYLCOMPRESS_API StatusCode zylsDecodeLZ4_8u(const uint8_t* pSrc, int srcLen, uint8_t* pDst, int* pDstLen)
{
    if (!pSrc || !pDst || !pDstLen)
        return StatusNullPointer;
    if (srcLen <= 0 || *pDstLen <= 0)
        return StatusBadSize;
    const Result r = decodeBlock<Mode::Plain>(pSrc, srcLen, pDst, *pDstLen, 0, DictSpace{});
    if (r.status < 0)
        return r.status;
    *pDstLen = int(r.decoded);
    return r.status;
}

extern "C" ZYLCOMPRESS_API StatusCode zylsDecodeLZ4Dict_8u(const uint8_t* pSrc, int* pSrcLen, uint8_t* pDst, int dstIdx,
                                                          int* pDstLen, const uint8_t* pDict, int dictSize)
{
    Mode mode = Mode::Dict;
    if (!pDict || dictSize == 0)
        mode = Mode::Plain;
    else if (reinterpret_cast<uintptr_t>(pDict) + uintptr_t(intptr_t(dictSize)) ==
             reinterpret_cast<uintptr_t>(pDst) + uintptr_t(intptr_t(dstIdx)))
        mode = Mode::Prefix;
    if (!pSrc || !pSrcLen || !pDst || !pDstLen)
        return StatusNullPointer;
    if (*pSrcLen <= 0 || *pDstLen <= 0)
        return StatusBadSize;
    // A dictionary or prefix of negative size, or an output index before the
    // buffer, describes no history.
    if ((mode != Mode::Plain && dictSize < 0) || dstIdx < 0)
        return StatusBadSize;
    uint8_t* out = pDst + dstIdx;
    Result r;
    if (mode == Mode::Plain) {
        r = decodeBlock<Mode::Plain>(pSrc, *pSrcLen, out, *pDstLen, 0, DictSpace{});
    } else if (mode == Mode::Prefix) {
        r = decodeBlock<Mode::Prefix>(pSrc, *pSrcLen, out, *pDstLen, dictSize, DictSpace{});
    } else {
        DictSpace ds;
        ds.base = pDst;
        ds.dict = pDict;
        ds.dictSize = dictSize;
        r = decodeBlock<Mode::Dict>(pSrc, *pSrcLen, out, *pDstLen, 0, ds);
    }
    if (r.status < 0)
        return r.status;
    *pSrcLen = int(r.consumed);
    *pDstLen = int(r.decoded);
    return r.status;
}
