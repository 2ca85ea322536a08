// LZSS encoder on any input: the first byte seeds the cut points of source
// and the rooms; the stream, encoded in pieces and flushed, decodes to the
// source.
// fuzz-links: zylcompress
#include "zylcompress.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

// Feeds the encoder random slices of the source, each with a fresh output chunk, gathers the
// output in stream, drains the encoder with small flushes, then decodes the whole stream in one
// call and compares. ip moves through the source while left counts what the encoder has not yet
// taken, so the two must stay in step.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > (1 << 17))
        return 0;
    uint32_t seed = data[0] * 2654435761u + 7;
    const bool tiny = data[0] & 1;
    std::vector<uint8_t> in(data + 1, data + size);
    std::vector<uint8_t> enc(327744), dec(327744);
    zylsEncodeLZSSInit_8u(enc.data());
    zylsDecodeLZSSInit_8u(dec.data());
    std::vector<uint8_t> stream;
    uint8_t* ip = in.data();
    int left = int(in.size());
    for (int guard = 0; left > 0 && guard < 10000000; ++guard) {
        seed = seed * 1103515245u + 12345u;
        // A slice of 1 to 5000 bytes that never exceeds what is left; seed >> 16 stays below
        // 65536, so the cast to int cannot turn negative.
        int take = 1 + int(seed >> 16) % (left < 5000 ? left : 5000);
        const int room = tiny ? 1 + int((seed >> 4) % 3) : 1 + int((seed >> 4) % 9000);
        std::vector<uint8_t> chunk(static_cast<size_t>(room));
        uint8_t* op = chunk.data();
        int ol = room;
        const int before = take;
        const StatusCode st = zylsEncodeLZSS_8u(&ip, &take, &op, &ol, enc.data());
        if (st != StatusOk && st != StatusWarnDstFull)
            abort();
        // take now holds the bytes the encoder did not read, so a full chunk just leaves them for
        // the next round.
        left -= before - take;
        stream.insert(stream.end(), chunk.data(), op);
    }
    for (int guard = 0; guard < 100; ++guard) {
        uint8_t buf[4];
        uint8_t* op = buf;
        int ol = 4;
        const StatusCode st = zylsEncodeLZSSFlush_8u(&op, &ol, enc.data());
        stream.insert(stream.end(), buf, op);
        if (st == StatusOk)
            break;
    }
    std::vector<uint8_t> out(in.size() + 1);
    uint8_t* sp = stream.data();
    int sl = int(stream.size());
    uint8_t* op = out.data();
    int ol = int(out.size());
    zylsDecodeLZSS_8u(&sp, &sl, &op, &ol, dec.data());
    if (size_t(op - out.data()) < in.size() || std::memcmp(out.data(), in.data(), in.size()) != 0)
        abort();
    return 0;
}
