// zlib and libdeflate as raw-deflate oracles, through their public APIs.
#pragma once

#include <libdeflate.h>
#include <zlib.h>

#include <cstdint>
#include <vector>

namespace zyltest {

// Raw deflate (no zlib framing) by zlib.
inline std::vector<uint8_t> zlibDeflate(const std::vector<uint8_t>& in, int level, int strategy = Z_DEFAULT_STRATEGY,
    int windowBits = 15, int memLevel = 8)
{
    z_stream z{};
    deflateInit2(&z, level, Z_DEFLATED, -windowBits, memLevel, strategy);
    std::vector<uint8_t> out(deflateBound(&z, uLong(in.size())) + 64);
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = uInt(in.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

struct PeerInflated {
    bool ok = false;      // the stream ended with its final block
    bool tooBig = false;  // more output than maxOut
    std::vector<uint8_t> out;
};

// Raw inflate by zlib; a dictionary, when given, is the history before the
// stream.
inline PeerInflated zlibInflate(const uint8_t* data, size_t size, size_t maxOut, const uint8_t* dict = nullptr,
    size_t dictLen = 0)
{
    PeerInflated r;
    z_stream z{};
    inflateInit2(&z, -15);
    if (dict && dictLen)
        inflateSetDictionary(&z, dict, uInt(dictLen));
    r.out.resize(maxOut + 1);
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = uInt(size);
    z.next_out = r.out.data();
    z.avail_out = uInt(r.out.size());
    const int rc = inflate(&z, Z_FINISH);
    r.ok = rc == Z_STREAM_END && z.total_out <= maxOut;
    r.tooBig = z.total_out > maxOut;
    r.out.resize(z.total_out);
    inflateEnd(&z);
    return r;
}
inline PeerInflated zlibInflate(const std::vector<uint8_t>& v, size_t maxOut)
{
    return zlibInflate(v.data(), v.size(), maxOut);
}

inline std::vector<uint8_t> libdeflateCompress(const std::vector<uint8_t>& in, int level)
{
    libdeflate_compressor* c = libdeflate_alloc_compressor(level);
    std::vector<uint8_t> out(libdeflate_deflate_compress_bound(c, in.size()) + 16);
    out.resize(libdeflate_deflate_compress(c, in.data(), in.size(), out.data(), out.size()));
    libdeflate_free_compressor(c);
    return out;
}

// Raw inflate by libdeflate; the output size must be known (or bounded).
inline PeerInflated libdeflateInflate(const std::vector<uint8_t>& in, size_t maxOut)
{
    PeerInflated r;
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    r.out.resize(maxOut);
    size_t got = 0;
    const libdeflate_result rc =
        libdeflate_deflate_decompress(d, in.data(), in.size(), r.out.data(), r.out.size(), &got);
    r.ok = rc == LIBDEFLATE_SUCCESS;
    r.tooBig = rc == LIBDEFLATE_INSUFFICIENT_SPACE;
    r.out.resize(r.ok ? got : 0);
    libdeflate_free_decompressor(d);
    return r;
}

} // namespace zyltest
