// LZO1X decoders on any input: the first byte sets the capacity, the rest
// is the stream. The checking decoder's success must agree with the fast
// decoder and, where the reference decoder also succeeds on a plain stream,
// with the reference output.
// fuzz-links: zylcompress
// fuzz-peers: lzo2
#include "zylcompress.h"

#include <lzo/lzo1x.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > (1 << 20))
        return 0;
    const uint32_t cap = 1 + uint32_t(data[0]) * 613;
    const uint8_t* src = data + 1;
    const uint32_t n = uint32_t(size - 1);
    std::vector<uint8_t> a(cap), b(cap), r(cap);
    uint32_t la = cap, lb = cap;
    const StatusCode sa = zylsDecodeLZOSafe_8u(src, n, a.data(), &la);
    if (sa != StatusOk && sa != StatusLzoOverrun)
        abort();
    if (sa != StatusOk && la != cap)
        abort();
    // The segments of the segmented form go through the checking decoder
    // in both.
    const bool segmented = n >= 11 && src[0] == 0x55;
    const StatusCode sb = zylsDecodeLZO_8u(src, n, b.data(), &lb);
    if ((sb != StatusOk && !(segmented && sb == sa)) || lb > cap)
        abort();
    if (sa == StatusOk) {
        if (la > cap || sb != StatusOk || lb != la || std::memcmp(a.data(), b.data(), la) != 0)
            abort();
        lzo_uint lr = cap;
        if (!segmented && lzo1x_decompress_safe(src, n, r.data(), &lr, nullptr) == LZO_E_OK &&
            (lr != la || std::memcmp(r.data(), a.data(), la) != 0))
            abort();
    }
    return 0;
}
