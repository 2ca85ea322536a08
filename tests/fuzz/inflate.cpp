// Inflate of whole raw deflate streams (block headers read by the test
// driver, Huffman data by zylsInflate_8u), against zlib's raw inflate: both
// accept the same streams and give the same bytes. A valid stream decoded
// again in pieces (source and room cut by the first input byte, the history
// in one buffer or in a ring) gives the same bytes and the same result.
//
// Input: one options byte, then the stream.
// fuzz-links: zylcompress
// fuzz-peers: z
#include "zylcompress.h"

#include "common/deflate_streams.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr size_t kMaxOut = 1 << 18;

bool zlibInflate(const uint8_t* data, size_t size, std::vector<uint8_t>& out)
{
    static std::vector<uint8_t> buf(kMaxOut + 1); // one buffer for every run
    z_stream z{};
    inflateInit2(&z, -15);
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = uInt(size);
    z.next_out = buf.data();
    z.avail_out = uInt(buf.size());
    const int rc = inflate(&z, Z_FINISH);
    out.assign(buf.begin(), buf.begin() + ptrdiff_t(z.total_out));
    inflateEnd(&z);
    return rc == Z_STREAM_END && out.size() <= kMaxOut;
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t opt = data[0];
    const uint8_t* s = data + 1;
    const size_t n = size - 1;

    zyltest::InflateOptions whole;
    whole.maxOut = kMaxOut;
    const zyltest::Inflated ours = zyltest::inflateRaw(s, n, whole);
    static std::vector<uint8_t> peer;
    const bool peerOk = zlibInflate(s, n, peer);
    const bool oursOk = ours.result == zyltest::InflateResult::Ok;
    check(ours.result != zyltest::InflateResult::ApiError);
    check(oursOk == peerOk);
    if (oursOk)
        check(ours.out == peer);

    static const size_t srcChunks[] = {1, 2, 3, 7, 16, 64, 1000, SIZE_MAX};
    static const size_t dstChunks[] = {1, 2, 5, 64, 259, 300, 4096, SIZE_MAX};
    static const uint32_t rings[] = {32768, 33000, 65536, 40000};
    zyltest::InflateOptions cut = whole;
    cut.srcChunk = srcChunks[opt & 7];
    cut.dstChunk = dstChunks[(opt >> 3) & 7];
    cut.ring = (opt & 0x40) != 0;
    cut.ringSize = rings[opt >> 7 ? 1 + (opt & 1) : 0];
    if (cut.ring && !oursOk)
        return 0; // a ring holds zeros before the stream, not an error
    const zyltest::Inflated again = zyltest::inflateRaw(s, n, cut);
    check(again.result == ours.result);
    check(again.out == ours.out);
    return 0;
}
