// LZ4 block decoders on any input: the first byte picks the mode (plain,
// dictionary output space, prefix in front of the output) and, in dictionary
// mode, the output index; the next two the capacity; the rest is the block.
// Whatever the reference decoder decodes whole, ours must decode to the same
// bytes, or stop early with a warning. Bytes in front of the output (gap,
// prefix) must come back untouched.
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
    if (size < 4 || size > (1 << 20))
        return 0;
    const unsigned mode = data[0] % 3;
    const int cap = 1 + int(data[1]) * 97 + int(data[2] & 7) * 4096;
    const std::vector<uint8_t> blk(data + 3, data + size);
    const int dictSize = 300;
    std::vector<uint8_t> dict(dictSize);
    for (size_t i = 0; i < dict.size(); ++i)
        dict[i] = uint8_t(i * 31 + 7);
    // In dictionary mode the output index may lie before, at or after the
    // dictionary's end; the buffer is exactly index + capacity long.
    int front = 0;
    if (mode == 1)
        front = data[0] / 3 == 0 ? dictSize : int(data[0] / 3) * 7;
    else if (mode == 2)
        front = dictSize;
    std::vector<uint8_t> buf(size_t(front) + size_t(cap));
    for (int i = 0; i < front; ++i)
        buf[size_t(i)] = mode == 2 ? dict[size_t(i)] : uint8_t(i * 13 + 5);
    const std::vector<uint8_t> before(buf.begin(), buf.begin() + front);
    int sl = int(blk.size()), dl = cap;
    StatusCode st;
    if (mode == 0)
        st = zylsDecodeLZ4_8u(blk.data(), sl, buf.data(), &dl);
    else if (mode == 1)
        st = zylsDecodeLZ4Dict_8u(blk.data(), &sl, buf.data(), front, &dl, dict.data(), dictSize);
    else
        st = zylsDecodeLZ4Dict_8u(blk.data(), &sl, buf.data() + front, 0, &dl, buf.data(), front);
    if (st != 0 && st != 32 && st != 33 && st != StatusFailed && st != StatusBadSize)
        abort();
    if (st >= 0 && (sl < 0 || sl > int(blk.size()) || dl < 0 || dl > cap))
        abort();
    if (front && std::memcmp(before.data(), buf.data(), size_t(front)) != 0)
        abort();
    // The reference's history: the dictionary, then (dictionary mode with
    // the index past its end) the buffer bytes between.
    if (mode == 1 && front < dictSize)
        return 0;
    std::vector<uint8_t> hist = dict;
    if (mode == 1)
        hist.insert(hist.end(), buf.begin() + dictSize, buf.begin() + front);
    std::vector<uint8_t> ref(static_cast<size_t>(cap));
    const char* b = reinterpret_cast<const char*>(blk.data());
    char* r0 = reinterpret_cast<char*>(ref.data());
    const int r = mode == 0 ? LZ4_decompress_safe(b, r0, int(blk.size()), cap)
                            : LZ4_decompress_safe_usingDict(b, r0, int(blk.size()), cap,
                                                            reinterpret_cast<const char*>(hist.data()),
                                                            int(hist.size()));
    // Our end rules are stricter (a literal run that a match follows ends 8
    // bytes before the block's end): where the reference decodes a block
    // whole, ours decodes it whole or stops with a warning, and every byte
    // it gives is the reference's.
    if (r > 0) {
        if (st < 0 || (st == StatusOk && dl != r) || dl > r ||
            (dl > 0 && std::memcmp(ref.data(), buf.data() + front, size_t(dl)) != 0))
            abort();
    }
    return 0;
}
