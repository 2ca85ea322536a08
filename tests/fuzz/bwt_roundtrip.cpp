// Forward transform with every engine (the first byte picks the order in
// which they run), inverse from each index: the block comes back, and all
// engines give the same bytes.
// fuzz-links: zylcompress
#include "zylcompress.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 20000)
        return 0;
    const int n = int(size - 1);
    const std::vector<uint8_t> blk(data + 1, data + size);
    int bs = 0;
    zylsBWTFwdGetSize_8u(n, &bs);
    std::vector<uint8_t> buf(static_cast<size_t>(bs)), first, out(static_cast<size_t>(n)), back(static_cast<size_t>(n)), ib(static_cast<size_t>(4 * n + 1024));
    for (int k = 0; k < 5; ++k) {
        const int kind = (data[0] + k) % 5 - 1;
        int idx = -1;
        const StatusCode st = kind < 0 ? zylsBWTFwd_8u(blk.data(), out.data(), n, &idx, buf.data())
                                       : zylsBWTFwd_SelectSort_8u(blk.data(), out.data(), n, &idx, buf.data(), kind);
        if (kind == 0 && st == StatusWarnBwtSortFallback)
            continue;
        if (st != StatusOk || idx < 0 || idx >= n)
            abort();
        if (first.empty())
            first = out;
        else if (first != out)
            abort();
        if (zylsBWTInv_8u(out.data(), back.data(), n, idx, ib.data()) != StatusOk || back != blk)
            abort();
    }
    return 0;
}
