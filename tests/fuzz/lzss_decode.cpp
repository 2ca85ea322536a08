// LZSS decoder on any input: the first byte seeds the cut points of source
// and destination; decoding in pieces must give the bytes of one whole call.
// fuzz-links: zylcompress
#include "zylcompress.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 4097)
        return 0;
    uint32_t seed = data[0] * 2654435761u + 1;
    std::vector<uint8_t> in(data + 1, data + size);
    const int stateSize = 327744;
    std::vector<uint8_t> s1(stateSize), s2(stateSize);
    zylsDecodeLZSSInit_8u(s1.data());
    zylsDecodeLZSSInit_8u(s2.data());
    // Whole: all input, room for the most any input of this size can give.
    const int most = int(in.size()) * 86 + 300;
    std::vector<uint8_t> whole(static_cast<size_t>(most));
    uint8_t* ip = in.data();
    int il = int(in.size());
    uint8_t* op = whole.data();
    int ol = most;
    const StatusCode st = zylsDecodeLZSS_8u(&ip, &il, &op, &ol, s1.data());
    if (st != StatusOk && st != StatusWarnDstFull)
        abort();
    const size_t wholeLen = size_t(op - whole.data());
    // Pieces.
    std::vector<uint8_t> parts;
    ip = in.data();
    il = 0;
    int left = int(in.size());
    for (int guard = 0; guard < 100000 && parts.size() < wholeLen; ++guard) {
        seed = seed * 1103515245u + 12345u;
        const int take = left > 0 ? int(seed >> 16) % (left + 1) : 0;
        il += take;
        left -= take;
        // Mostly wide rooms, one call in four a narrow one: every history
        // move costs a window, so narrow rooms alone make inputs slow.
        const int room = 1 + int((seed >> 8) % ((seed >> 4 & 3) == 0 ? 300u : 40000u));
        std::vector<uint8_t> chunk(static_cast<size_t>(room));
        op = chunk.data();
        ol = room;
        const StatusCode sp = zylsDecodeLZSS_8u(&ip, &il, &op, &ol, s2.data());
        if (sp != StatusOk && sp != StatusWarnDstFull)
            abort();
        parts.insert(parts.end(), chunk.data(), op);
        if (left == 0 && sp == StatusOk)
            break;
    }
    if (parts.size() < wholeLen && left == 0)
        abort();
    const size_t k = parts.size() < wholeLen ? parts.size() : wholeLen;
    if (k && std::memcmp(parts.data(), whole.data(), k) != 0)
        abort();
    return 0;
}
