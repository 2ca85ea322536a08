// A whole bzip2 stream through the library's decoding stages: block
// headers and bitmaps parsed here, then the table section, the symbols, the
// one-call block decoder and the run-length decoder. Block capacities are
// bounded to keep each input cheap.
// fuzz-links: zylcompress
#include "zylcompress.h"

#include "compress/bzip2_harness.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {
constexpr int kCap = 1 << 17;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 14)
        return 0;
    // Reading starts past the four bytes of the stream header, which are not looked at.
    bz2test::BitIn in{data + 4, data + size};
    int ssize = 0;
    zylsDecodeHuffGetSize_BZ2_8u16u(kCap, &ssize);
    std::vector<uint8_t> dec(static_cast<size_t>(ssize)), pre(kCap), work(4 * static_cast<size_t>(kCap)), out(1 << 16), st(264);
    std::vector<uint16_t> sym(kCap + 1);
    for (int block = 0; block < 8; ++block) {
        bz2test::BlockHeader h;
        if (bz2test::readBlockHeader(in, h) <= 0)
            return 0;
        const int origPtr = h.origPtr;
        const uint8_t* inUse = h.inUse;
        const int nInUse = h.nInUse;
        if (in.p >= in.end)
            return 0;
        // The alphabet is two run symbols, nInUse - 1 move-to-front positions and the end-of-block
        // symbol: 10 byte values in use give 12 symbols.
        zylsDecodeHuffInit_BZ2_8u16u(nInUse + 2, dec.data());
        const uint8_t* p = in.p;
        int left = int(in.end - in.p);
        // in.code and in.count hold bits already taken from the bytes, so the header reader, the
        // table decoder and the symbol decoder must share them. p runs ahead as a local and goes
        // back to in.p only after the bounds check.
        if (zylsUnpackHuffContext_BZ2_8u16u(&in.code, &in.count, &p, &left, dec.data()) != StatusOk || left < 1)
            return 0;
        int symLen = int(sym.size());
        if (zylsDecodeHuff_BZ2_8u16u(&in.code, &in.count, &p, &left, sym.data(), &symLen, dec.data()) != StatusOk)
            return 0;
        if (symLen < 0 || symLen > int(sym.size()) || p > in.end)
            abort();
        in.p = p;
        int preLen = kCap;
        // The length test comes first, so an empty symbol list never reaches the block decoder.
        // preLen goes in as the room in pre and comes back as the bytes produced.
        if (symLen < 1 || zylsDecodeBlock_BZ2_16u8u(sym.data(), symLen, pre.data(), &preLen, origPtr, nInUse, inUse,
                                                    work.data()) != StatusOk)
            return 0;
        if (preLen < 1 || preLen > kCap)
            abort();
        zylsDecodeRLEStateInit_BZ2_8u(st.data());
        uint8_t* sp = pre.data();
        int sl = preLen;
        // The status is ignored and the output thrown away; guard ends the loop if sl stops
        // falling.
        for (int guard = 0; sl > 0 && guard < 10000; ++guard) {
            uint8_t* dp = out.data();
            int dl = int(out.size());
            zylsDecodeRLEState_BZ2_8u(&sp, &sl, &dp, &dl, st.data());
        }
        for (int guard = 0; guard < 10000; ++guard) {
            uint8_t* dp = out.data();
            int dl = int(out.size());
            if (zylsDecodeRLEStateFlush_BZ2_8u(st.data(), &dp, &dl) == StatusOk)
                break;
        }
    }
    return 0;
}
