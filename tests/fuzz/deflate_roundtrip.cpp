// Every deflate encoder path on arbitrary data: the LZ77 stage at a level or
// with arbitrary matcher parameters, dynamic or fixed blocks, table sizes,
// block sizes and pieces of input chosen by the first bytes; the fastest
// encoder with the fixed codes or two passes per block; at a level, the
// front of the data may serve as a preset dictionary for the rest. zlib's raw
// inflate and ours must give the data back.
//
// Input: four option bytes, then the data.
// fuzz-links: zylcompress
// fuzz-peers: z
#include "zylcompress.h"

#include "common/deflate_streams.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

bool zlibRoundTrip(const std::vector<uint8_t>& z, const uint8_t* data, size_t size, const uint8_t* dict,
    size_t dictLen)
{
    z_stream s{};
    inflateInit2(&s, -15);
    if (dictLen)
        inflateSetDictionary(&s, dict, uInt(dictLen));
    std::vector<uint8_t> out(size + 1);
    s.next_in = const_cast<Bytef*>(z.data());
    s.avail_in = uInt(z.size());
    s.next_out = out.data();
    s.avail_out = uInt(out.size());
    const int rc = inflate(&s, Z_FINISH);
    inflateEnd(&s);
    return rc == Z_STREAM_END && s.total_out == size && std::equal(data, data + size, out.begin());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* in, size_t size)
{
    if (size < 4)
        return 0;
    const uint8_t a = in[0], b = in[1], c = in[2], d = in[3];
    const uint8_t* data = in + 4;
    // Tiny blocks (one header each) get short data, to keep runs quick.
    size_t n = (in[3] & 0x40) && !(in[0] & 0x80) ? std::min<size_t>(size - 4, 600) : size - 4;
    const uint8_t* dict = nullptr;
    size_t dictLen = 0;
    static const uint32_t sizes[] = {256, 512, 1024, 4096, 8192, 16384, 32768, 65536};
    static const size_t feeds[] = {SIZE_MAX, 1, 100, 261, 262, 300, 1000, 5000};
    std::vector<uint8_t> z;
    if (a & 0x80) {
        zyltest::FastestOptions o;
        o.fixed = (a & 0x40) != 0;
        o.blockSize = 64 + size_t(b) * 97;
        o.feed = feeds[c & 7];
        o.winSize = int32_t(std::min<uint32_t>(sizes[(c >> 3) & 7], 32768));
        o.hashSize = int32_t(sizes[d & 7]);
        check(zyltest::encodeFastest(data, n, o, z));
    } else {
        zyltest::Lz77Options o;
        DeflateLevelParams params{};
        if (a & 0x40) {
            params = {(b & 0x1F) * (b & 0x20 ? 1 : 17), 4 + (c & 0x3F) * 4, 4 + (d & 0x3F) * 4, 4 + (b >> 6) * 70};
            o.params = &params;
            o.lazy = (a & 0x20) != 0 && params.maxChain > 0;
        } else {
            o.level = (a & 0x1F) % 30;
            if ((a & 0x20) && n * (b & 7) / 8 > 0) {
                // The first eighths of the data are the dictionary.
                dict = data;
                dictLen = n * (b & 7) / 8;
                data += dictLen;
                n -= dictLen;
                o.dict = dict;
                o.dictLen = dictLen;
            }
        }
        o.fixed = (c & 0x80) != 0;
        o.symbolsPerBlock = (d & 0x40) ? 1 + (d & 0x3F) : 1024 << (d >> 7);
        o.feed = feeds[(b >> 3) & 7];
        o.winSize = sizes[c & 7] > 32768 ? 32768 : sizes[c & 7];
        o.hashSize = sizes[(c >> 3) & 7];
        check(zyltest::encodeLz77(data, n, o, z));
    }
    check(zlibRoundTrip(z, data, n, dict, dictLen));
    zyltest::InflateOptions io;
    io.dict = dict;
    io.dictLen = dictLen;
    const zyltest::Inflated back = zyltest::inflateRaw(z, io);
    check(back.result == zyltest::InflateResult::Ok);
    check(back.out.size() == n && std::equal(data, data + n, back.out.begin()));
    return 0;
}
