// Table section and symbols of a bzip2 block: the first byte sets the
// alphabet size, the second how many source bytes each call gets; the rest
// is the bit stream. The state is sized for a 900000-symbol block.
// fuzz-links: zylcompress
#include "zylcompress.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const int alpha = 3 + data[0] % 256;
    const int chunk = 1 + data[1] % 64;
    int ssize = 0;
    zylsDecodeHuffGetSize_BZ2_8u16u(900001, &ssize);
    std::vector<uint8_t> state(static_cast<size_t>(ssize));
    if (zylsDecodeHuffInit_BZ2_8u16u(alpha, state.data()) != StatusOk)
        abort();
    const uint8_t* p = data + 2;
    const uint8_t* end = data + size;
    int code = 0, bits = 0;
    StatusCode st = StatusWarnSrcExhausted;
    while (st == StatusWarnSrcExhausted && p < end) {
        int left = int(end - p) < chunk ? int(end - p) : chunk;
        const uint8_t* before = p;
        st = zylsUnpackHuffContext_BZ2_8u16u(&code, &bits, &p, &left, state.data());
        if (p < before || p > end || bits < 0 || bits > 32)
            abort();
    }
    if (st != StatusOk)
        return 0;
    std::vector<uint16_t> out(4096);
    for (int guard = 0; guard < 100000 && p < end; ++guard) {
        int left = int(end - p) < chunk ? int(end - p) : chunk;
        int ol = int(out.size());
        st = zylsDecodeHuff_BZ2_8u16u(&code, &bits, &p, &left, out.data(), &ol, state.data());
        if (ol < 0 || ol > int(out.size()) || bits < 0 || bits > 32)
            abort();
        for (int i = 0; i < ol; ++i)
            if (out[static_cast<size_t>(i)] >= alpha)
                abort();
        if (st != StatusWarnSrcExhausted && st != StatusWarnDstFull)
            break;
    }
    return 0;
}
