// LZO1X encoder on any input: the first bytes pick the method, the state's
// leftover table and the capacity; the rest is the source. A stream that
// fits decodes with our checking decoder and with the reference decoder to
// the source; one that does not fit stays inside its capacity.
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
    if (size < 4 || size > (1 << 20))
        return 0;
    const uint32_t method = data[0] % 3;
    const bool tight = data[1] & 1;
    const uint32_t slack = data[2] | uint32_t(data[3]) << 8;
    const uint8_t* src = data + 4;
    const uint32_t n = uint32_t(size - 4);
    std::vector<uint8_t> state(131104);
    if (zylsEncodeLZOInit_8u(method, n, state.data()) != StatusOk)
        abort();
    // A second call on the same state sees the first call's table.
    const uint32_t full = n + n / 16 + 64;
    std::vector<uint8_t> dst(full);
    uint32_t len = full;
    if (data[1] & 2) {
        if (zylsEncodeLZO_8u(src, n / 2, dst.data(), &len, state.data()) != StatusOk)
            abort();
        len = full;
    }
    const uint32_t cap = tight ? slack % (full + 1) : full;
    std::vector<uint8_t> out(cap + 1);
    len = cap;
    out[cap] = 0xA5;
    const StatusCode st = zylsEncodeLZO_8u(src, n, out.data(), &len, state.data());
    if (out[cap] != 0xA5)
        abort();
    if (st == StatusWarnDstFull)
        return 0;
    if (st != StatusOk || len > cap)
        abort();
    std::vector<uint8_t> back(n + 1);
    uint32_t bl = n + 1;
    if (n == 0) {
        if (len != 0)
            abort();
        return 0;
    }
    if (zylsDecodeLZOSafe_8u(out.data(), len, back.data(), &bl) != StatusOk || bl != n ||
        std::memcmp(back.data(), src, n) != 0)
        abort();
    lzo_uint lr = n + 1;
    if (lzo1x_decompress_safe(out.data(), len, back.data(), &lr, nullptr) != LZO_E_OK || lr != n ||
        std::memcmp(back.data(), src, n) != 0)
        abort();
    return 0;
}
