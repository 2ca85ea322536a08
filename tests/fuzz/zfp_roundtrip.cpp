// ZFP blocks of any bit patterns (non-finite values too) with parameters
// from the input: the encoder and the decoder agree on every block's bits
// and never leave the buffer, whose size the input also sets.
// fuzz-links: zylcompress
#include "zylcompress.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 18)
        return 0;
    int32_t p[4];
    std::memcpy(p, data, 16);
    p[0] %= 20000;
    p[1] %= 20000;
    const size_t bytes = 1 + (data[16] | data[17] << 8);
    const size_t nb = (size - 18 + 255) / 256;
    std::vector<float> v(nb * 64, 0.0f);
    if (size > 18)
        std::memcpy(v.data(), data + 18, size - 18);
    std::vector<uint8_t> buf(bytes), es(576), ds(576);
    zylsEncodeZfpInit_32f(buf.data(), int(bytes), es.data());
    zylsEncodeZfpSet_32f(p[0], p[1], p[2], p[3], es.data());
    std::vector<uint64_t> ends;
    for (size_t b = 0; b < nb; ++b) {
        if (zylsEncodeZfp444_32f(v.data() + 64 * b, 16, 64, es.data()) != StatusOk)
            break;
        uint64_t bits = 0;
        zylsEncodeZfpGetCompressedBitSize_32f(es.data(), &bits);
        ends.push_back(bits);
    }
    const bool flushed = zylsEncodeZfpFlush_32f(es.data()) == StatusOk;
    zylsDecodeZfpInit_32f(buf.data(), int(bytes), ds.data());
    zylsDecodeZfpSet_32f(p[0], p[1], p[2], p[3], ds.data());
    float out[64];
    for (size_t b = 0; b < ends.size(); ++b) {
        const StatusCode st = zylsDecodeZfp444_32f(ds.data(), out, 16, 64);
        if (!flushed)
            break;
        if (st != StatusOk)
            abort();
        uint64_t pos = 0;
        int32_t left;
        zylsDecodeZfpGetDecompressedSizeLong_32f(ds.data(), &pos);
        std::memcpy(&left, ds.data() + 20, 4);
        if (pos * 8 - uint64_t(left) != ends[b])
            abort();
    }
    return 0;
}
