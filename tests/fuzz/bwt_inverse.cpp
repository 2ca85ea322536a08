// Inverse Burrows-Wheeler transform: the first four bytes are the index
// (any value, negative too), the rest the transformed block.
// fuzz-links: zylcompress
#include "zylcompress.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 5)
        return 0;
    int32_t index;
    std::memcpy(&index, data, 4);
    const int n = static_cast<int>(size - 4);
    std::vector<uint8_t> src(data + 4, data + size), dst(static_cast<size_t>(n)), buf(static_cast<size_t>(4 * n + 1024));
    const StatusCode st = zylsBWTInv_8u(src.data(), dst.data(), n, index, buf.data());
    if (st != (index >= 0 && index < n ? StatusOk : StatusBadSize))
        abort();
    return 0;
}
