// LZ4 encoders on any input: the first bytes pick the encoder and its
// parameters, the rest is the source. Every block decodes, with our decoder
// and with the reference decoder, to the source (or, bounded, to the prefix
// the encoder reports).
// fuzz-links: zylcompress
// fuzz-peers: lz4
#include "zylcompress.h"

#include <lz4.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Decodes the first len bytes of blk twice and aborts unless both results are exactly the n bytes
// of want. Our decoder writes at index histLen, right behind a copy of the history; the reference
// decoder writes to a separate buffer and reads the history where the caller keeps it.
void expectDecodes(const std::vector<uint8_t>& blk, int len, const uint8_t* want, int n, const uint8_t* hist,
                   int histLen)
{
    std::vector<uint8_t> buf(size_t(histLen) + size_t(n) + 16);
    if (histLen)
        std::memcpy(buf.data(), hist, size_t(histLen));
    // The 16 spare bytes let a block that decodes to too much show up as a wrong length.
    int sl = len, dl = n + 16;
    const StatusCode st = zylsDecodeLZ4Dict_8u(blk.data(), &sl, buf.data(), histLen, &dl,
                                               histLen ? buf.data() : nullptr, histLen);
    // A one-byte block is a lone token without literals, so it gives no output and must come back
    // with the warning.
    if (st != (len == 1 ? StatusWarnSrcExhausted : StatusOk) || dl != n ||
        std::memcmp(buf.data() + histLen, want, size_t(n)) != 0)
        abort();
    std::vector<uint8_t> ref(size_t(n) + 16);
    const int r = LZ4_decompress_safe_usingDict(reinterpret_cast<const char*>(blk.data()),
                                                reinterpret_cast<char*>(ref.data()), len, n + 16,
                                                reinterpret_cast<const char*>(hist), histLen);
    if (r != n || std::memcmp(ref.data(), want, size_t(n)) != 0)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 5 || size > (1 << 20))
        return 0;
    const unsigned kind = data[0] % 7;
    const int param = data[1] | data[2] << 8;
    const int split = int(data[3] | data[4] << 8);
    const uint8_t* src = data + 5;
    const int n = int(size - 5);
    if (n < 1)
        return 0;
    // Room for incompressible input: the literals, a token, one length byte per 255 literals and
    // some slack; n = 1000 gives 1020.
    const int bound = n + 1 + n / 255 + 16;
    // Kinds 0 to 2 pass this table on without an init call, so their blocks must decode whatever
    // bytes it starts with.
    std::vector<uint8_t> dst(static_cast<size_t>(bound)), tab(16384, uint8_t(param));
    int len = 0;
    switch (kind) {
    case 0:
        if (zylsEncodeLZ4_8u(src, n, dst.data(), &len, tab.data()) != StatusOk)
            abort();
        expectDecodes(dst, len, src, n, nullptr, 0);
        break;
    case 1:
        if (zylsEncodeLZ4Fast_8u(src, n, dst.data(), &len, tab.data(), 1 + param % 300) != StatusOk)
            abort();
        expectDecodes(dst, len, src, n, nullptr, 0);
        break;
    case 2: {
        int used = n;
        // With n = 1000 and param = 2050 the capacity is 1 + 2050 % 1020 = 11. The call overwrites
        // len, so the check below computes the capacity again.
        len = 1 + param % bound;
        const StatusCode st = zylsEncodeLZ4Safe_8u(src, &used, dst.data(), &len, tab.data());
        if ((st != StatusOk && st != StatusWarnDstFull) || len > 1 + param % bound || used > n)
            abort();
        // Only the used bytes that the encoder reports as consumed have to come back.
        expectDecodes(dst, len, src, used, nullptr, 0);
        break;
    }
    case 3:
    case 4: {
        // A stream of two blocks: the first half as a loaded dictionary or
        // an earlier block, the second in place after it or copied away.
        const int d = split % n;
        const int m = n - d;
        if (m < 1)
            return 0;
        std::vector<uint8_t> away(src + d, src + n);
        zylsEncodeLZ4DictHashTableInit_8u(tab.data(), 1);
        if (d > 0)
            zylsEncodeLZ4LoadDict_8u(tab.data(), src, d);
        // Bit 0 picks the placement; kind 4 takes its capacity from the bits above it.
        const bool inPlace = param & 1;
        const uint8_t* s = inPlace ? src + d : away.data();
        StatusCode st;
        int used = m;
        if (kind == 3) {
            st = zylsEncodeLZ4Dict_8u(s, d, m, dst.data(), &len, tab.data(), d ? src : nullptr, d);
        } else {
            len = 1 + (param >> 1) % bound;
            st = zylsEncodeLZ4DictSafe_8u(s, d, &used, dst.data(), &len, tab.data(), d ? src : nullptr, d);
        }
        if (st != StatusOk && st != StatusWarnDstFull)
            abort();
        // LZ4 offsets have 16 bits, so no match reaches further back than this; d = 70000 passes
        // the history from src + 4464 on.
        const int hist = d < 65536 ? d : 65536;
        expectDecodes(dst, len, src + d, used, src + d - hist, hist);
        break;
    }
    default: {
        std::vector<uint8_t> head(131072), chain(262144);
        uint8_t* t[2] = {head.data(), chain.data()};
        zylsEncodeLZ4HCHashTableInit_8u(t);
        int used = n;
        len = kind == 5 ? bound : 1 + param % bound;
        const StatusCode st = zylsEncodeLZ4HC_8u(src, 0, &used, dst.data(), &len, t, nullptr, 0, param % 11);
        // Only kind 6 can have too little room, so for kind 5 this status aborts below. Any
        // success must have consumed the whole source.
        if (st == StatusBadSize && kind == 6)
            return 0;
        if (st != StatusOk || used != n)
            abort();
        expectDecodes(dst, len, src, n, nullptr, 0);
        break;
    }
    }
    return 0;
}
