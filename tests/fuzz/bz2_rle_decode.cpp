// Run-length decoder of bzip2 blocks, streamed through destinations whose
// room the first byte sets, then flushed.
// fuzz-links: zylcompress
#include "zylcompress.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int room = 1 + data[0] * 3;
    std::vector<uint8_t> src(data + 1, data + size), out(static_cast<size_t>(room)), st(264);
    zylsDecodeRLEStateInit_BZ2_8u(st.data());
    uint8_t* s = src.data();
    int left = static_cast<int>(src.size());
    size_t total = 0;
    for (int guard = 0; left > 0 && guard < 100000; ++guard) {
        uint8_t* d = out.data();
        int dl = room;
        const StatusCode r = zylsDecodeRLEState_BZ2_8u(&s, &left, &d, &dl, st.data());
        if ((r != StatusOk && r != StatusWarnDstFull) || d < out.data() || d > out.data() + room)
            abort();
        total += static_cast<size_t>(d - out.data());
    }
    for (int guard = 0; guard < 100000; ++guard) {
        uint8_t* d = out.data();
        int dl = room;
        if (zylsDecodeRLEStateFlush_BZ2_8u(st.data(), &d, &dl) == StatusOk)
            break;
        total += static_cast<size_t>(d - out.data());
    }
    if (total > src.size() * 52)
        abort(); // a group of five bytes stands for 259 at most
    return 0;
}
