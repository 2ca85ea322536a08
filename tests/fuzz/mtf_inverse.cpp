// Inverse move-to-front from an arbitrary list state, then dictionary
// expansion with an in-use table: the first 256 bytes are the state, the
// next 256 the in-use table (any byte values), then the data.
// fuzz-links: zylcompress
#include "zylcompress.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 513)
        return 0;
    std::vector<uint8_t> state(data, data + 256), inUse(data + 256, data + 512), src(data + 512, data + size);
    std::vector<uint8_t> dst(src.size());
    const int n = static_cast<int>(src.size());
    if (zylsMTFInv_8u(src.data(), dst.data(), n, state.data()) != StatusOk)
        abort();
    int used = 0;
    for (uint8_t x : inUse)
        used += x;
    const StatusCode st = zylsExpandDictionary_8u_I(inUse.data(), dst.data(), n, used > 0 ? used : 1);
    if (st != StatusOk && st != StatusFailed)
        abort();
    std::vector<uint8_t> fwd(256);
    zylsMTFInit_8u(fwd.data());
    zylsReduceDictionary_8u_I(inUse.data(), dst.data(), n, &used);
    return 0;
}
