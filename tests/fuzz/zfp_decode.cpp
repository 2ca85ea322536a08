// ZFP block decoder: the first 16 bytes are the four parameters (any
// values), the rest the stream; blocks are decoded until one fails.
// fuzz-links: zylcompress
#include "zylcompress.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 17)
        return 0;
    int32_t p[4];
    std::memcpy(p, data, 16);
    // Keep the cost of one input bounded: at most 64 planes, 1 MiB of padding.
    p[0] %= 1 << 23;
    p[1] %= 1 << 23;
    std::vector<uint8_t> stream(data + 16, data + size), state(576);
    if (zylsDecodeZfpInit_32f(stream.data(), int(stream.size()), state.data()) != StatusOk)
        abort();
    zylsDecodeZfpSet_32f(p[0], p[1], p[2], p[3], state.data());
    float out[64 + 8];
    for (int k = 0; k < 10000; ++k) {
        const StatusCode st = zylsDecodeZfp444_32f(state.data(), out, 16, 64);
        if (st == StatusLimitReached)
            break;
        if (st != StatusOk)
            abort();
        uint64_t pos = 0;
        zylsDecodeZfpGetDecompressedSizeLong_32f(state.data(), &pos);
        if (pos > stream.size())
            abort();
    }
    return 0;
}
