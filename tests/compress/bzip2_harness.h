// A whole bzip2 stream made from the library's stages, and libbz2's blocks
// read back through them: block headers, bitmaps, CRCs and the stream
// trailer are written and parsed here, with the same left-aligned bit
// buffer the Huffman stages continue.
#pragma once

#include "zylcompress.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace bz2test {

// Collects bits, most significant first. Between calls the unfinished byte sits in the top bits of
// code and count is 0 to 7; the Huffman stages receive both by address and carry on from there.
// For a stage's output call reserve, the stage, then commit, and call finish once at the very end.
struct BitOut {
    std::vector<uint8_t> bytes;
    int code = 0, count = 0; // pending bits, left-aligned

    // Appends the low n bits of v, highest first, with n at most 32; put(2, 2) appends 1 and then
    // 0. Higher bits of v are ignored.
    void put(uint32_t v, int n)
    {
        for (int i = n - 1; i >= 0; --i) {
            // The work is done unsigned because the first pending bit lands in bit 31, the sign
            // bit of code.
            uint32_t c = static_cast<uint32_t>(code);
            c |= ((v >> i) & 1u) << (31 - count);
            code = static_cast<int>(c);
            if (++count == 8) {
                bytes.push_back(static_cast<uint8_t>(c >> 24));
                code = 0;
                count = 0;
            }
        }
    }
    // A stage writes into the tail: room for `room` bytes, then trim.
    uint8_t* reserve(size_t room)
    {
        // Commit measures from this mark, so nothing may be put in between: such bytes would land
        // after the room and be cut off.
        mark = bytes.size();
        bytes.resize(mark + room);
        return bytes.data() + mark;
    }
    void commit(int written) { bytes.resize(mark + static_cast<size_t>(written)); }
    // Fills the last byte with zero bits. It ends the stream, since bits put afterwards would
    // start on a new byte.
    void finish()
    {
        if (count)
            bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(code) >> 24));
        code = count = 0;
    }
    size_t mark = 0;
};

// The reading counterpart of BitOut: code holds the unread bits of the current byte at its top and
// count says how many. Past the end it delivers zero bits instead of failing, so a cut stream
// shows up as a wrong marker, code or CRC.
struct BitIn {
    const uint8_t* p;
    const uint8_t* end;
    int code = 0, count = 0;

    uint32_t get(int n)
    {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) {
            // A byte is loaded only when a bit is needed, so at most 7 bits stay pending and p
            // stands right behind them when the Huffman stages take over.
            if (count == 0) {
                code = static_cast<int>(uint32_t(p < end ? *p++ : 0) << 24);
                count = 8;
            }
            const uint32_t c = static_cast<uint32_t>(code);
            v = (v << 1) | (c >> 31);
            code = static_cast<int>(c << 1);
            --count;
        }
        return v;
    }
};

// The stages' chain for one block (at most 900000 bytes after the
// run-length stage); false when a stage failed.
inline bool encodeBlock(const uint8_t* data, int n, BitOut& out, uint32_t* pBlockCrc, int sortKind = 3)
{
    uint32_t crc = 0;
    // Taken over the raw input, before run-length coding, so decodeStream can compare it only
    // after undoing that stage.
    zylsCRC32_BZ2_8u(data, n, &crc);
    *pBlockCrc = crc;
    // Run-length stage.
    std::vector<uint8_t> st(264), rle(static_cast<size_t>(n) + static_cast<size_t>(n) / 4 + 16);
    zylsEncodeRLEInit_BZ2_8u(st.data());
    uint8_t* src = const_cast<uint8_t*>(data);
    // The room above covers the worst growth: four equal bytes become five, hence n + n / 4.
    int srcLen = n, dstLen = int(rle.size());
    if (zylsEncodeRLE_BZ2_8u(&src, &srcLen, rle.data(), &dstLen, st.data()) != StatusOk)
        return false;
    // The flush needs one byte at most, the count of a run still open; fl goes in as room and
    // comes back as the bytes written.
    int m = dstLen, fl = 1;
    zylsEncodeRLEFlush_BZ2_8u(rle.data() + m, &fl, st.data());
    m += fl;
    rle.resize(static_cast<size_t>(m));
    uint8_t inUse[256];
    // Read after the flush, because the count byte it may write is a byte of the block too and
    // must appear in the bitmap.
    zylsRLEGetInUseTable_8u(inUse, st.data());
    // Block sort.
    int bufSize = 0;
    zylsBWTFwdGetBufSize_SelectSort_8u(m, &bufSize, sortKind);
    std::vector<uint8_t> buf(static_cast<size_t>(bufSize)), bwt(static_cast<size_t>(m));
    int origPtr = -1;
    StatusCode bst = zylsBWTFwd_SelectSort_8u(rle.data(), bwt.data(), m, &origPtr, buf.data(), sortKind);
    if (bst == StatusWarnBwtSortFallback && sortKind == 0) {
        // The budget ran out: sort again with prefix doubling.
        zylsBWTFwdGetBufSize_SelectSort_8u(m, &bufSize, 2);
        buf.resize(static_cast<size_t>(bufSize));
        bst = zylsBWTFwd_SelectSort_8u(rle.data(), bwt.data(), m, &origPtr, buf.data(), 2);
    }
    if (bst != StatusOk)
        return false;
    int nInUse = 0;
    // Replaces each byte by its rank among the used values; inUse is still needed below for the
    // bitmap.
    zylsReduceDictionary_8u_I(inUse, bwt.data(), m, &nInUse);
    std::vector<uint8_t> mtfState(256), mtf(static_cast<size_t>(m));
    zylsMTFInit_8u(mtfState.data());
    zylsMTFFwd_8u(bwt.data(), mtf.data(), m, mtfState.data());
    std::vector<uint16_t> sym(static_cast<size_t>(m) + 2);
    std::vector<int> freq(258, 0);
    uint8_t* ms = mtf.data();
    int msLen = m, symLen = int(sym.size());
    if (zylsEncodeZ1Z2_BZ2_8u16u(&ms, &msLen, sym.data(), &symLen, freq.data()) != StatusOk)
        return false;
    // The alphabet is two run digits, the ranks 1 to nInUse - 1 moved up by one, and the
    // end-of-block symbol as the highest code.
    const int alphaSize = nInUse + 2;
    // The run coder does not add the end-of-block symbol. It has to be stored, counted in freq and
    // included in symLen before the Huffman tables are sized and built.
    sym[static_cast<size_t>(symLen)] = static_cast<uint16_t>(alphaSize - 1);
    ++freq[static_cast<size_t>(alphaSize - 1)];
    ++symLen;
    int hs = 0;
    zylsEncodeHuffGetSize_BZ2_16u8u(symLen, &hs);
    std::vector<uint8_t> huff(static_cast<size_t>(hs));
    if (zylsEncodeHuffInit_BZ2_16u8u(alphaSize, freq.data(), sym.data(), symLen, huff.data()) != StatusOk)
        return false;
    // Block header.
    out.put(0x314159, 24);
    out.put(0x265359, 24);
    out.put(crc, 32);
    // The format's randomised flag; readBlockHeader accepts only 0.
    out.put(0, 1);
    out.put(uint32_t(origPtr), 24);
    // Two levels: 16 bits tell which groups of 16 values occur, then each such group gets 16 bits
    // of its own. Byte 97 sets bit 15 - 6 = 9 here and is entry 9 of group 6.
    uint32_t used16 = 0;
    for (int i = 0; i < 16; ++i)
        for (int j = 0; j < 16; ++j)
            if (inUse[i * 16 + j])
                used16 |= 1u << (15 - i);
    out.put(used16, 16);
    for (int i = 0; i < 16; ++i)
        if (used16 & (1u << (15 - i)))
            for (int j = 0; j < 16; ++j)
                out.put(inUse[i * 16 + j] ? 1 : 0, 1);
    // Table section and symbols continue the pending bits.
    int room = 1 << 16;
    uint8_t* d = out.reserve(static_cast<size_t>(room));
    if (zylsPackHuffContext_BZ2_16u8u(&out.code, &out.count, d, &room, huff.data()) != StatusOk)
        return false;
    out.commit(room);
    // Codes are at most 17 bits long, so three bytes a symbol are enough.
    room = symLen * 3 + 64;
    d = out.reserve(static_cast<size_t>(room));
    const uint16_t* sp = sym.data();
    int spLen = symLen;
    if (zylsEncodeHuff_BZ2_16u8u(&out.code, &out.count, &sp, &spLen, d, &room, huff.data()) != StatusOk)
        return false;
    out.commit(room);
    return true;
}

// A stream of one block per 'blockBytes' of input.
inline std::vector<uint8_t> encodeStream(const std::vector<uint8_t>& data, int blockBytes = 800000, int sortKind = 3)
{
    BitOut out;
    // The digit announces blocks of up to 900000 bytes whatever blockBytes is; decodeStream sizes
    // its buffers from it.
    out.bytes = {'B', 'Z', 'h', '9'};
    uint32_t combined = 0;
    for (size_t pos = 0; pos < data.size(); pos += static_cast<size_t>(blockBytes)) {
        const int n = int(std::min(data.size() - pos, static_cast<size_t>(blockBytes)));
        uint32_t crc = 0;
        if (!encodeBlock(data.data() + pos, n, out, &crc, sortKind))
            return {};
        // Rotates left by one bit and mixes in the block's CRC, so the order of the blocks
        // matters. 0x80000001 rotates to 0x00000003.
        combined = ((combined << 1) | (combined >> 31)) ^ crc;
    }
    out.put(0x177245, 24);
    out.put(0x385090, 24);
    out.put(combined, 32);
    // Blocks follow each other without byte alignment, so padding happens only here, after the
    // trailer.
    out.finish();
    return out.bytes;
}

// A block header and its bitmap: 1 read, 0 the stream trailer, -1 neither.
struct BlockHeader {
    uint32_t crc = 0;
    int origPtr = 0;
    uint8_t inUse[256] = {};
    int nInUse = 0;
};
// Leaves the reader at the first bit of the table section. It only adds to h, so h must be freshly
// constructed for each block.
inline int readBlockHeader(BitIn& in, BlockHeader& h)
{
    const uint32_t m1 = in.get(24), m2 = in.get(24);
    if (m1 == 0x177245 && m2 == 0x385090)
        return 0;
    if (m1 != 0x314159 || m2 != 0x265359)
        return -1;
    h.crc = in.get(32);
    if (in.get(1))
        return -1;
    h.origPtr = int(in.get(24));
    const uint32_t used16 = in.get(16);
    for (int i = 0; i < 16; ++i)
        if (used16 & (1u << (15 - i)))
            for (int j = 0; j < 16; ++j)
                if (in.get(1)) {
                    h.inUse[i * 16 + j] = 1;
                    ++h.nInUse;
                }
    return 1;
}

// Decodes a bzip2 stream with the library's stages; false on any failure
// or CRC mismatch.
inline bool decodeStream(const std::vector<uint8_t>& s, std::vector<uint8_t>& outData)
{
    // The shortest stream, with no block at all, has 4 header bytes, 6 marker bytes and 4 CRC
    // bytes.
    if (s.size() < 14 || s[0] != 'B' || s[1] != 'Z' || s[2] != 'h')
        return false;
    const int maxBlock = (s[3] - '0') * 100000;
    BitIn in{s.data() + 4, s.data() + s.size()};
    outData.clear();
    int decSize = 0;
    // One more than the block size, for the end-of-block symbol.
    zylsDecodeHuffGetSize_BZ2_8u16u(maxBlock + 1, &decSize);
    std::vector<uint8_t> dec(static_cast<size_t>(decSize));
    std::vector<uint16_t> sym(static_cast<size_t>(maxBlock) + 2);
    std::vector<uint8_t> work(4 * static_cast<size_t>(maxBlock)), pre(static_cast<size_t>(maxBlock));
    for (;;) {
        BlockHeader h;
        const int r = readBlockHeader(in, h);
        if (r <= 0)
            return r == 0;
        const uint32_t crc = h.crc;
        const int origPtr = h.origPtr;
        const uint8_t* inUse = h.inUse;
        const int nInUse = h.nInUse;
        const int alphaSize = nInUse + 2;
        zylsDecodeHuffInit_BZ2_8u16u(alphaSize, dec.data());
        // The stages advance p and left and continue in.code and in.count. Both calls share these
        // copies, and in.p is set afterwards so the next header is read from the exact bit where
        // the symbols ended.
        const uint8_t* p = in.p;
        int left = int(in.end - in.p);
        if (zylsUnpackHuffContext_BZ2_8u16u(&in.code, &in.count, &p, &left, dec.data()) != StatusOk)
            return false;
        int symLen = int(sym.size());
        const StatusCode hs = zylsDecodeHuff_BZ2_8u16u(&in.code, &in.count, &p, &left, sym.data(), &symLen, dec.data());
        if (hs != StatusOk)
            return false;
        in.p = p;
        // Goes in as capacity and comes back as the block's length before the run-length stage is
        // undone.
        int preLen = maxBlock;
        if (zylsDecodeBlock_BZ2_16u8u(sym.data(), symLen, pre.data(), &preLen, origPtr, nInUse, inUse, work.data()) !=
            StatusOk)
            return false;
        // Run-length stage back.
        std::vector<uint8_t> st(264);
        zylsDecodeRLEStateInit_BZ2_8u(st.data());
        const size_t base = outData.size();
        // Five bytes expand to at most 4 + 255 = 259, less than 52 for one, so 64 per byte plus
        // 256 leaves room to spare.
        outData.resize(base + static_cast<size_t>(preLen) * 64 + 256);
        uint8_t* sp = pre.data();
        int sl = preLen;
        uint8_t* dp = outData.data() + base;
        int dl = int(outData.size() - base);
        if (zylsDecodeRLEState_BZ2_8u(&sp, &sl, &dp, &dl, st.data()) != StatusOk || sl != 0)
            return false;
        // Continues at the same dp and dl to write out what the state still holds of a run.
        if (zylsDecodeRLEStateFlush_BZ2_8u(st.data(), &dp, &dl) != StatusOk)
            return false;
        outData.resize(static_cast<size_t>(dp - outData.data()));
        uint32_t c = 0;
        const int blockLen = int(outData.size() - base);
        // An empty block skips the call and is compared as CRC 0.
        if (blockLen > 0)
            zylsCRC32_BZ2_8u(outData.data() + base, blockLen, &c);
        if (c != crc)
            return false;
    }
}

} // namespace bz2test
