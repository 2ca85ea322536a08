// One-call block decoder: a 32-byte in-use bitmap, a 3-byte index, a 3-byte
// capacity, then little-endian 16-bit symbols.
// fuzz-links: zylcompress
#include "zylcompress.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Thirty-eight header bytes and one whole symbol are the least a call needs: size 40 gives (40
    // - 38) / 2 = 1 symbol, and an odd last byte is dropped.
    if (size < 40)
        return 0;
    uint8_t inUse[256];
    int used = 0;
    for (int v = 0; v < 256; ++v) {
        // Bitmap bits run from the lowest up: value 10 is bit 2 of byte 1.
        inUse[v] = (data[v / 8] >> (v % 8)) & 1;
        used += inUse[v];
    }
    const int index = data[32] | data[33] << 8 | (data[34] & 0x3) << 16;
    const int cap = 1 + (data[35] | data[36] << 8 | (data[37] & 0x3) << 16);
    std::vector<uint16_t> sym((size - 38) / 2);
    std::memcpy(sym.data(), data + 38, sym.size() * 2);
    if (sym.empty())
        return 0;
    std::vector<uint8_t> out(static_cast<size_t>(cap)), work(4 * static_cast<size_t>(cap));
    int len = cap;
    const StatusCode st = zylsDecodeBlock_BZ2_16u8u(sym.data(), int(sym.size()), out.data(), &len, index, used, inUse,
                                                    work.data());
    if (st != StatusOk && st != StatusFailed && st != StatusBadSize)
        abort();
    // On success index must name a byte of the decoded block, so a length of 0 aborts here too.
    if (st == StatusOk && (len < 0 || len > cap || index >= len))
        abort();
    return 0;
}
