// LZ4 block encoder with acceleration: positions tested in groups of four
// with a step that starts at the acceleration and grows by one every 16
// groups; after each match the two positions at its end are tried before
// the group search starts again. Table of 8192 16-bit slots below 64 KiB
// of source, 4096 32-bit slots from there on.
#include "zylcompress.h"

#include "compress/lz4/encode.h"
#include "compress/lz4/lz4.h"

#include <cstdint>

namespace {

using namespace lz4;

// Runs one encode over a table that must arrive zeroed. Entries are offsets from src_, so an empty
// slot reads as position 0, a real candidate that the four-byte comparison then confirms or
// rejects.
template <class Entry>
class FastEngine {
public:
    FastEngine(const uint8_t* src, int64_t n, Entry* tab, uint8_t* dst, int64_t accel)
        : src_(src), n_(n), tab_(tab), dst_(dst), base_(64 * accel)
    {
    }

    int64_t run()
    {
        const int64_t n = n_;
        uint8_t* op = dst_;
        int64_t a = 0;
        if (n < 46)
            return putLastLiterals(op, src_, n) - dst_;
        // Match starts stay below this limit. With n = 46 it is 2, so only position 1 is tried.
        const int64_t limit = n - 44;
        int64_t p = 1, q = 0;
        tab_[slot(1)] = Entry(1);
        // Only position 0 lies before position 1, so the two are compared directly without a table
        // lookup.
        if (load32(src_ + 1) == load32(src_)) {
            q = 0;
        } else if (!groupSearch(2, limit, p, q)) {
            return putLastLiterals(op, src_ + a, n - a) - dst_;
        }
        for (;;) {
            // The bound n - 5 - p keeps the last five bytes out of every match, since an LZ4 block
            // must end in literals.
            int64_t len = matchLength32(src_ + p, src_ + q, n - 5 - p);
            // Backward growth may pass neither the anchor a, whose earlier bytes are already
            // written, nor the source start: p = 20, a = 17, q = 5 allows 3 bytes.
            int64_t most = p - a < q ? p - a : q;
            int64_t k = 0;
            while (k < most && src_[p - 1 - k] == src_[q - 1 - k])
                ++k;
            p -= k;
            q -= k;
            len += k;
            op = putSequence(op, src_ + a, p - a, len, uint32_t(p - q));
            const int64_t e = p + len;
            a = e;
            if (e + 1 >= limit)
                break;
            tab_[slot(e - 2)] = Entry(e - 2);
            if (test(e, q)) {
                p = e;
                continue;
            }
            if (test(e + 1, q)) {
                p = e + 1;
                continue;
            }
            if (!groupSearch(e + 2, limit, p, q))
                break;
        }
        return putLastLiterals(op, src_ + a, n - a) - dst_;
    }

private:
    static constexpr bool kWide = sizeof(Entry) == 4;

    uint32_t slot(int64_t pos) const { return hash5(src_ + pos) & (kWide ? 0xFFFu : 0x1FFFu); }

    bool test(int64_t pos, int64_t& q)
    {
        const uint32_t h = slot(pos);
        const int64_t c = tab_[h];
        tab_[h] = Entry(pos);
        // Offsets are stored in 16 bits, so a farther candidate is unusable. The narrow table
        // needs no check because its source is shorter than 65536 bytes.
        if (kWide && pos - c > 65535)
            return false;
        // q changes even when the comparison fails; run() reads it only after a successful search.
        q = c;
        return load32(src_ + pos) == load32(src_ + c);
    }

    // Groups of four positions from p0; false when the search reached the
    // limit without a match.
    bool groupSearch(int64_t p0, int64_t limit, int64_t& p, int64_t& q)
    {
        int64_t pk = p0;
        int64_t k = 0;
        for (;; ++k) {
            // With acceleration 3, base_ is 192: group 15 gives 252 >> 6 = 3 and group 16 gives
            // 256 >> 6 = 4.
            const int64_t s = (base_ + 4 * k) >> 6;
            if (pk + 3 * s >= limit)
                break;
            const uint32_t h[4] = {slot(pk), slot(pk + s), slot(pk + 2 * s), slot(pk + 3 * s)};
            for (int j = 0; j < 4; ++j) {
                const int64_t pos = pk + j * s;
                const int64_t c = tab_[h[j]];
                // Storing before comparing lets a later position in the same group find this one.
                tab_[h[j]] = Entry(pos);
                if (kWide && pos - c > 65535)
                    continue;
                if (load32(src_ + pos) == load32(src_ + c)) {
                    p = pos;
                    q = c;
                    return true;
                }
            }
            pk += 4 * s;
        }
        // The wide table leaves the remaining tail as literals; the narrow one goes on testing
        // single positions up to the limit.
        if (kWide)
            return false;
        for (int64_t j = 0; pk < limit; ++j) {
            if (test(pk, q)) {
                p = pk;
                return true;
            }
            // Continues from the step the groups reached, now growing by one every 64 probes.
            pk += (base_ + 4 * k + j) >> 6;
        }
        return false;
    }

    const uint8_t* src_;
    int64_t n_;
    Entry* tab_;
    uint8_t* dst_;
    int64_t base_;
};

} // namespace

extern "C" ZYLCOMPRESS_API StatusCode zylsEncodeLZ4Fast_8u(const uint8_t* pSrc, int srcLen, uint8_t* pDst,
                                                          int* pDstLen, uint8_t* pHashTable, int acceleration)
{
    // Forwarded before the checks below, because the plain encoder makes its own.
    if (acceleration == 1)
        return ownsEncodeLZ4Plain(pSrc, srcLen, pDst, pDstLen, pHashTable);
    if (!pSrc || !pDst || !pDstLen || !pHashTable)
        return StatusNullPointer;
    if (srcLen < 1)
        return StatusBadSize;
    if (acceleration < 1)
        return StatusBadStep;
    int64_t len;
    // Below this length every position fits a uint16_t entry. Both table shapes take 16384 bytes,
    // so the caller's buffer size does not depend on srcLen.
    if (srcLen >= 65536) {
        ownsLz4ZeroTable(pHashTable, 4096, 4);
        FastEngine<int32_t> e(pSrc, srcLen, reinterpret_cast<int32_t*>(pHashTable), pDst, acceleration);
        len = e.run();
    } else {
        ownsLz4ZeroTable(pHashTable, 8192, 2);
        FastEngine<uint16_t> e(pSrc, srcLen, reinterpret_cast<uint16_t*>(pHashTable), pDst, acceleration);
        len = e.run();
    }
    *pDstLen = int(len);
    return StatusOk;
}
