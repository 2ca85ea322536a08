// The encoding stages build a bzip2 stream of the input (blocks of a size
// the first byte sets); the decoding stages must give the input back.
// fuzz-links: zylcompress
#include "zylcompress.h"

#include "compress/bzip2_harness.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 50000)
        return 0;
    const std::vector<uint8_t> in(data + 1, data + size);
    const int block = 100 + data[0] * 97;
    const auto s = bz2test::encodeStream(in, block, data[0] % 4);
    if (s.empty())
        abort();
    std::vector<uint8_t> back;
    if (!bz2test::decodeStream(s, back) || back != in)
        abort();
    return 0;
}
