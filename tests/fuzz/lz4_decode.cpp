// LZ4 block decoders on any input: the first byte picks the mode (plain,
// dictionary output space, prefix in front of the output) and the capacity;
// the rest is the block. Whatever the reference decoder decodes whole, ours
// must decode to the same bytes, or stop early with a warning.
// fuzz-links: zylcompress
// fuzz-peers: lz4
#include "zylcompress.h"

#include <lz4.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3 || size > (1 << 20))
        return 0;
    const unsigned mode = data[0] % 3;
    const int cap = 1 + int(data[1]) * 97 + int(data[2] & 7) * 4096;
    std::vector<uint8_t> blk(data + 3, data + size);
    if (blk.empty())
        return 0;
    std::vector<uint8_t> dict(300);
    for (size_t i = 0; i < dict.size(); ++i)
        dict[i] = uint8_t(i * 31 + 7);
    std::vector<uint8_t> buf(dict.size() + size_t(cap));
    int sl = int(blk.size()), dl = cap;
    StatusCode st;
    if (mode == 0) {
        st = zylsDecodeLZ4_8u(blk.data(), sl, buf.data() + dict.size(), &dl);
    } else if (mode == 1) {
        st = zylsDecodeLZ4Dict_8u(blk.data(), &sl, buf.data(), int(dict.size()), &dl, dict.data(), int(dict.size()));
    } else {
        std::memcpy(buf.data(), dict.data(), dict.size());
        st = zylsDecodeLZ4Dict_8u(blk.data(), &sl, buf.data() + dict.size(), 0, &dl, buf.data(), int(dict.size()));
    }
    if (st != 0 && st != 32 && st != 33 && st != StatusFailed && st != StatusBadSize)
        abort();
    if (st >= 0 && (sl < 0 || sl > int(blk.size()) || dl < 0 || dl > cap))
        abort();
    std::vector<uint8_t> ref(static_cast<size_t>(cap));
    const int r = mode == 0 ? LZ4_decompress_safe(reinterpret_cast<const char*>(blk.data()),
                                                  reinterpret_cast<char*>(ref.data()), int(blk.size()), cap)
                            : LZ4_decompress_safe_usingDict(reinterpret_cast<const char*>(blk.data()),
                                                            reinterpret_cast<char*>(ref.data()), int(blk.size()), cap,
                                                            reinterpret_cast<const char*>(dict.data()),
                                                            int(dict.size()));
    // Our end rules are stricter (a literal run that a match follows ends 8
    // bytes before the block's end): where the reference decodes a block
    // whole, ours decodes it whole or stops with a warning, and every byte
    // it gives is the reference's.
    if (r > 0) {
        if (st < 0 || (st == StatusOk && dl != r) || dl > r ||
            std::memcmp(ref.data(), buf.data() + dict.size(), size_t(dl)) != 0)
            abort();
    }
    return 0;
}
