// One block's Huffman data decoded with tables built from arbitrary code
// lengths (also lengths above 15, incomplete and over-subscribed sets, sets
// without distance codes), over tables an earlier build left behind, or with
// the fixed tables; optionally resumed from an arbitrary suspension state.
// Nothing may be read or written outside the buffers, and decoding the data
// one byte and one room byte at a time gives what one call gives.
//
// Input: flags, literal/length count (2 bytes), distance count, the lengths
// (one byte each), then the block data.
// fuzz-links: zylcompress
#include "zylcompress.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Run {
    StatusCode status = StatusOk;
    int32_t progress = 0;
    std::vector<uint8_t> out;
};

// Decodes the block with at most srcStep source bytes and dstStep bytes of
// room per call; history: `hist` bytes in front of the output, and a ring.
Run decode(InflateState st, const uint8_t* src, size_t n, size_t srcStep, size_t dstStep, int32_t progress,
    const std::vector<uint8_t>& hist, std::vector<uint8_t>* ring, uint32_t ringPos)
{
    Run r;
    std::vector<uint8_t> buf(hist);
    const size_t maxOut = 1 << 16;
    buf.resize(hist.size() + maxOut);
    size_t pos = 0, produced = 0;
    uint32_t bb = 0, bc = 0;
    st.window = ring ? ring->data() : nullptr;
    st.windowSize = ring ? uint32_t(ring->size()) : 0;
    for (int guard = 0; guard < 1 << 20; ++guard) {
        const uint8_t* s = src + pos;
        int32_t remain = int32_t(std::min(srcStep, n - pos));
        uint8_t* d = buf.data() + hist.size() + produced;
        int32_t room = int32_t(std::min(dstStep, maxOut - produced));
        r.status = zylsInflate_8u(&s, &remain, &bb, &bc, ring ? ringPos : 0, &d, &room,
            uint32_t(hist.size() + produced), &progress, &st);
        if (bc > 32 || (bc < 32 && (bb >> bc) != 0))
            std::abort();
        const size_t took = size_t(s - (src + pos)), wrote = size_t(d - (buf.data() + hist.size() + produced));
        pos += took;
        produced += wrote;
        r.progress = progress;
        if (r.status != StatusOk || progress == InflateBlockDone)
            break;
        if (took == 0 && wrote == 0 && (pos == n || produced == maxOut))
            break;
    }
    r.out.assign(buf.begin() + ptrdiff_t(hist.size()), buf.begin() + ptrdiff_t(hist.size() + produced));
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    const uint8_t flags = data[0];
    const uint32_t nLit = (data[1] | (uint32_t(data[2]) << 8)) % 300;
    const uint32_t nDist = data[3] % 34;
    size_t p = 4;
    if (size - p < nLit + nDist)
        return 0;
    std::vector<uint16_t> lens(nLit + nDist);
    for (auto& l : lens)
        l = data[p++];

    InflateState st;
    std::memset(&st, 0xA5, sizeof st); // whatever the memory held before
    if (flags & 1) {
        // Tables of an earlier block first: the fixed code's lengths build
        // a short set, a skewed set a general one.
        uint16_t prev[288 + 30];
        for (int s = 0; s < 288; ++s)
            prev[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
        for (int d = 0; d < 30; ++d)
            prev[288 + d] = uint16_t(d < 2 ? 1 + d : 5 + (d > 16));
        if (flags & 2)
            prev[0] = 12, prev[1] = 12, prev[2] = 11;
        zylsInflateBuildHuffTable(prev, 288, 30, &st);
    }
    if (flags & 4) {
        st.tableKind = InflateTablesFixed;
    } else if (zylsInflateBuildHuffTable(lens.data(), nLit, nDist, &st) != StatusOk) {
        return 0;
    }
    int32_t progress = InflateBlockDone;
    if (flags & 8) {
        // Resume from whatever suspension state the next bytes say.
        if (size - p < 8)
            return 0;
        st.stage = data[p] % 8;
        st.pendingValue = data[p + 1] | (uint32_t(data[p + 2]) << 8);
        st.pendingExtraBits = data[p + 3] % 20;
        st.pendingDistance = data[p + 4] | (uint32_t(data[p + 5]) << 8);
        progress = InflateSuspended;
        p += 6;
    }
    const std::vector<uint8_t> hist((flags & 16) ? 300 : 0, 0x5A);
    std::vector<uint8_t> ring(40000, 0x3C);
    const bool useRing = (flags & 32) != 0;
    const Run one = decode(st, data + p, size - p, SIZE_MAX, SIZE_MAX, progress, hist, useRing ? &ring : nullptr, 123);
    const Run bytes = decode(st, data + p, size - p, 1, (flags & 64) ? 1 : 7, progress, hist,
        useRing ? &ring : nullptr, 123);
    if (one.status != bytes.status)
        std::abort();
    if (one.status == StatusOk && one.progress == InflateBlockDone &&
        (bytes.progress != InflateBlockDone || bytes.out != one.out))
        std::abort();
    return 0;
}
