// Zero-run decoder: the input is little-endian 16-bit symbols after one byte
// that sets the destination room of each call; the calls go on until the
// source is used up or no progress is made.
// fuzz-links: zylcompress
#include "zylcompress.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const int room = 1 + data[0] * 7;
    std::vector<uint16_t> sym((size - 1) / 2);
    std::memcpy(sym.data(), data + 1, sym.size() * 2);
    std::vector<uint8_t> out(static_cast<size_t>(room));
    uint16_t* p = sym.data();
    int left = static_cast<int>(sym.size());
    while (left > 0) {
        int dl = room;
        const int before = left;
        const StatusCode st = zylsDecodeZ1Z2_BZ2_16u8u(&p, &left, out.data(), &dl);
        if (st != StatusOk && st != StatusWarnDstFull)
            abort();
        if (dl < 0 || dl > room || left < 0 || p != sym.data() + (sym.size() - static_cast<size_t>(left)))
            abort();
        if (left == before && dl == 0)
            break;
    }
    return 0;
}
