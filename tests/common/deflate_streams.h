// Whole raw-deflate streams on top of the library's stages, for the tests and
// the fuzz targets: an inflate driver (block headers, stored blocks and code
// lengths read here, Huffman data by zylsInflate_8u, with the source and the
// room cut into pieces and the history kept in one buffer or in a ring), and
// encoders that put the deflate stages together into complete streams.
#pragma once

#include "zylcompress.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace zyltest {

// ---- Inflate driver ----------------------------------------------------------

struct InflateOptions {
    // Applies to huffman() only; block headers, stored blocks and code lengths take single bytes
    // through bits() or the refill loop in dynamic().
    size_t srcChunk = SIZE_MAX; // source bytes offered per call
    // In ring mode this also sets the size of the chunk buffer, kept between 1 byte and 1 MiB.
    size_t dstChunk = SIZE_MAX; // room offered per call
    bool ring = false;          // output in a buffer of dstChunk bytes, older history in a ring
    uint32_t ringSize = 32768;
    // Counts stream output alone. The constructor lowers it to outCap for a caller's buffer and
    // raises it by dictLen when the dictionary sits in front of flat output.
    size_t maxOut = size_t(1) << 30;
    // Used with a ring or with the driver's own flat buffer; when outBuf is set without a ring,
    // the constructor does not load it.
    const uint8_t* dict = nullptr; // history before the stream
    size_t dictLen = 0;
    uint8_t* outBuf = nullptr;     // flat output into this buffer (then Inflated::out stays empty)
    size_t outCap = 0;
};

// Truncated means the source ran out inside a block, TooBig that maxOut stopped the output, and
// ApiError that a library call returned something other than StatusOk or StatusBadStreamData.
// BadData can come from the driver's own checks or from the library.
enum class InflateResult { Ok, BadData, Truncated, TooBig, ApiError };

// Output made before an error is kept, so out and size describe the decoded prefix even when
// result is not Ok.
struct Inflated {
    InflateResult result = InflateResult::Ok;
    std::vector<uint8_t> out;
    size_t size = 0; // bytes of output
    // Status of the latest library call, which tells what lies behind an ApiError. It stays
    // StatusOk if the driver rejects the stream before making one.
    StatusCode lastStatus = StatusOk;
};

// Decodes one stream per object: run() moves the output away and the bit position is not rewound.
// The source, the dictionary and outBuf are borrowed and must outlive the call.
class InflateDriver {
public:
    InflateDriver(const uint8_t* data, size_t size, const InflateOptions& o) : data_(data), size_(size), o_(o)
    {
        // Must come before the ring branch, which fills in the window fields. Flat mode leaves
        // them zero, and the history is then the dstOffset bytes in front of dst.
        std::memset(&st_, 0, sizeof st_);
        if (o_.ring) {
            ring_.assign(o_.ringSize, 0);
            st_.window = ring_.data();
            st_.windowSize = o_.ringSize;
            chunk_.assign(std::max<size_t>(std::min<size_t>(o_.dstChunk, 1 << 20), 1), 0);
            // A dictionary longer than the ring overwrites its own start, so the last ringSize
            // bytes remain. With ringSize 4 and the dictionary ABCDEF the ring holds EFCD and
            // ringPos_ is 2, the oldest byte.
            for (size_t i = 0; i < o_.dictLen; ++i) {
                ring_[ringPos_] = o_.dict[i];
                ringPos_ = ringPos_ + 1 == o_.ringSize ? 0 : ringPos_ + 1;
            }
        } else if (o_.outBuf) {
            o_.maxOut = std::min(o_.maxOut, o_.outCap);
        } else if (o_.dictLen) {
            // The dictionary becomes the start of the output buffer, so matches reach it like
            // earlier output. Since used_ then includes it, maxOut grows by the same amount: 100
            // dictionary bytes and a limit of 1000 give a start at 100 and a stop at 1100. run()
            // cuts the first skip_ bytes off again.
            out_.assign(o_.dict, o_.dict + o_.dictLen);
            used_ = o_.dictLen;
            skip_ = o_.dictLen;
            o_.maxOut += o_.dictLen;
        }
    }

    Inflated run()
    {
        Inflated r;
        r.result = stream();
        // Bytes still waiting in the chunk must reach out_ before the size is taken, also after an
        // error.
        flushChunk();
        if (!o_.ring)
            out_.resize(o_.outBuf ? 0 : used_);
        if (!o_.outBuf)
            out_.erase(out_.begin(), out_.begin() + ptrdiff_t(skip_));
        // Has to be read before out_ is moved from. In ring mode out_ never held the dictionary,
        // so nothing is subtracted.
        r.size = o_.ring ? out_.size() : used_ - skip_;
        r.out = std::move(out_);
        r.lastStatus = last_;
        return r;
    }

private:
    const uint8_t* data_;
    size_t size_;
    InflateOptions o_;
    size_t pos_ = 0;
    // Bit buffer and its bit count, least significant bit first. The library's decoder gets
    // pointers to both, so whole bytes may be waiting here when a block ends, and later reads must
    // go through them before touching data_.
    uint32_t bb_ = 0, bc_ = 0;
    InflateState st_;
    std::vector<uint8_t> out_; // flat: a buffer of which used_ bytes are output
    size_t used_ = 0;
    std::vector<uint8_t> ring_;
    uint32_t ringPos_ = 0;
    std::vector<uint8_t> chunk_;
    size_t chunkUsed_ = 0;
    size_t skip_ = 0;
    StatusCode last_ = StatusOk;

    // Takes the next n bits, lowest first, loading bytes only when too few are buffered. A first
    // byte of 0x05 gives final = 1, then type = 2, and leaves 5 bits. On false the bits loaded so
    // far stay buffered and v is not set. Callers ask for at most 16, which keeps the mask shift
    // and the 32-bit buffer in range.
    bool bits(uint32_t n, uint32_t& v)
    {
        while (bc_ < n) {
            if (pos_ == size_)
                return false;
            bb_ |= uint32_t(data_[pos_++]) << bc_;
            bc_ += 8;
        }
        v = n ? bb_ & ((1u << n) - 1) : 0;
        // Shifting a 32-bit value by 32 is undefined, hence the separate case.
        bb_ = n < 32 ? bb_ >> n : 0;
        bc_ -= n;
        return true;
    }

    // Compared with o_.maxOut, so in flat mode it includes a dictionary placed in front, just as
    // the limit does.
    size_t produced() const { return o_.ring ? out_.size() + chunkUsed_ : used_; }
    // Flat output: room for n more bytes (the buffer grows geometrically).
    uint8_t* flatRoom(size_t n)
    {
        if (o_.outBuf)
            return o_.outBuf + used_;
        if (out_.size() < used_ + n)
            out_.resize(std::max(used_ + n, out_.size() * 2));
        return out_.data() + used_;
    }

    // Callers test maxOut first. In ring mode a full chunk is flushed at once, so there is a free
    // byte on entry.
    void emit(uint8_t b)
    {
        if (!o_.ring) {
            *flatRoom(1) = b;
            ++used_;
            return;
        }
        chunk_[chunkUsed_++] = b;
        if (chunkUsed_ == chunk_.size())
            flushChunk();
    }
    // Moves the finished chunk into the history ring and the result. ringPos_ changes here and not
    // as bytes are decoded: until then the chunk's bytes are history only through dstOffset, and
    // putting them in the ring earlier would count them twice.
    void flushChunk()
    {
        if (!o_.ring)
            return;
        for (size_t i = 0; i < chunkUsed_; ++i) {
            ring_[ringPos_] = chunk_[i];
            ringPos_ = ringPos_ + 1 == o_.ringSize ? 0 : ringPos_ + 1;
        }
        out_.insert(out_.end(), chunk_.begin(), chunk_.begin() + ptrdiff_t(chunkUsed_));
        chunkUsed_ = 0;
    }

    InflateResult stream()
    {
        // Blocks share the bit buffer and the history, so a block may start in mid-byte and refer
        // to earlier ones. Decoding ends with the block whose final bit is set; bytes after it are
        // not looked at.
        for (;;) {
            uint32_t final, type;
            if (!bits(1, final) || !bits(2, type))
                return InflateResult::Truncated;
            InflateResult r;
            if (type == 0)
                r = stored();
            else if (type == 1)
                r = (st_.tableKind = InflateTablesFixed, huffman());
            else if (type == 2)
                r = dynamic();
            else
                return InflateResult::BadData;
            if (r != InflateResult::Ok)
                return r;
            if (final)
                return InflateResult::Ok;
        }
    }

    InflateResult stored()
    {
        uint32_t v;
        // Drops the rest of the current byte, as stored data starts on a byte boundary. With 13
        // bits buffered, 5 go and the remaining 8 are the first byte of the length. It cannot
        // fail, since it asks for no more than is buffered.
        bits(bc_ % 8, v);
        uint32_t len, nlen;
        if (!bits(16, len) || !bits(16, nlen))
            return InflateResult::Truncated;
        // The second field is the one's complement of the first: length 5 needs 0xFFFA. Length 0
        // is valid and adds no output.
        if ((len ^ 0xFFFF) != nlen)
            return InflateResult::BadData;
        for (uint32_t i = 0; i < len; ++i) {
            uint32_t b;
            if (!bits(8, b))
                return InflateResult::Truncated;
            if (produced() >= o_.maxOut)
                return InflateResult::TooBig;
            emit(uint8_t(b));
        }
        return InflateResult::Ok;
    }

    InflateResult dynamic()
    {
        uint32_t hlit, hdist, hclen;
        if (!bits(5, hlit) || !bits(5, hdist) || !bits(4, hclen))
            return InflateResult::Truncated;
        hlit += 257;
        hdist += 1;
        hclen += 4;
        // The fields can express up to 288 and 32, but deflate has only 286 literal/length and 30
        // distance symbols. This also keeps total at 316 or less, within lens[320].
        if (hlit > 286 || hdist > 30)
            return InflateResult::BadData;
        static constexpr uint8_t order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
        // Lengths that are not sent stay 0, meaning the symbol is unused.
        uint8_t cl[19] = {};
        for (uint32_t i = 0; i < hclen; ++i) {
            uint32_t v;
            if (!bits(3, v))
                return InflateResult::Truncated;
            cl[order[i]] = uint8_t(v);
        }
        // The code-length code must be complete (as zlib requires).
        int count[8] = {};
        for (uint8_t l : cl)
            ++count[l];
        // Unused symbols must not shift the first code of length 1.
        count[0] = 0;
        // left counts the free codes at each length: it doubles per extra bit and loses the codes
        // used. Lengths 1, 2, 2 give 1, then 0, which is complete. Lengths 1, 2 leave 1 over,
        // which keeps doubling and is rejected below; a negative value means too many codes.
        int left = 1;
        for (int l = 1; l < 8; ++l) {
            left = 2 * left - count[l];
            if (left < 0)
                return InflateResult::BadData;
        }
        if (left != 0)
            return InflateResult::BadData;
        // First canonical code of each length. Lengths 1, 2, 2 give next[1] = 0 and next[2] = 2,
        // so the codes are 0, 10 and 11.
        uint32_t next[8] = {}, code = 0;
        for (int l = 1; l < 8; ++l) {
            code = (code + uint32_t(count[l - 1])) << 1;
            next[l] = code;
        }
        uint32_t codes[19] = {};
        for (int s = 0; s < 19; ++s)
            if (cl[s])
                codes[s] = next[cl[s]]++;
        // The code-length code looked up by the next 7 bits (reversed codes).
        uint8_t symOf[128] = {}, lenOf[128] = {};
        for (int s = 0; s < 19; ++s)
            if (cl[s]) {
                uint32_t r = 0, c = codes[s];
                for (int b = 0; b < cl[s]; ++b, c >>= 1)
                    r = (r << 1) | (c & 1);
                // Bits above the code belong to what follows, so each index ending in the reversed
                // code gets the same symbol. Code 10 of length 2 reverses to 1 and fills 1, 5, 9
                // and so on. As the code is complete, all 128 entries get a nonzero length, and
                // the loop below consumes bits on each pass.
                for (uint32_t i = r; i < 128; i += 1u << cl[s])
                    symOf[i] = uint8_t(s), lenOf[i] = cl[s];
            }
        // Literal and distance lengths are read as one sequence, because a repeat may run across
        // the border between them.
        uint16_t lens[320] = {};
        const uint32_t total = hlit + hdist;
        for (uint32_t i = 0; i < total;) {
            // Fewer than 7 bits may be left at the end of the source. The lookup still works with
            // zeros above them, and the length test below tells whether the code found was really
            // there.
            while (bc_ < 7 && pos_ < size_) {
                bb_ |= uint32_t(data_[pos_++]) << bc_;
                bc_ += 8;
            }
            const uint32_t peek = bb_ & 127;
            const int sym = symOf[peek];
            if (lenOf[peek] > bc_)
                return InflateResult::Truncated;
            uint32_t unused;
            bits(lenOf[peek], unused);
            if (sym < 16) {
                lens[i++] = uint16_t(sym);
                continue;
            }
            uint32_t rep, val = 0;
            // Symbol 16 repeats the previous length 3 to 6 times, so it cannot come first. Symbol
            // 17 stands for 3 to 10 zeros and 18 for 11 to 138.
            if (sym == 16) {
                if (i == 0)
                    return InflateResult::BadData;
                val = lens[i - 1];
                if (!bits(2, rep))
                    return InflateResult::Truncated;
                rep += 3;
            } else if (sym == 17) {
                if (!bits(3, rep))
                    return InflateResult::Truncated;
                rep += 3;
            } else {
                if (!bits(7, rep))
                    return InflateResult::Truncated;
                rep += 11;
            }
            // Checked before writing, so a run can neither pass the announced count nor leave the
            // array.
            if (i + rep > total)
                return InflateResult::BadData;
            while (rep--)
                lens[i++] = uint16_t(val);
        }
        if (lens[256] == 0) // no end-of-block code (zlib rejects such blocks)
            return InflateResult::BadData;
        std::vector<uint16_t> all(lens, lens + hlit);
        all.insert(all.end(), lens + hlit, lens + total);
        // The lengths go in back to back, the hdist distance lengths starting at index hlit. The
        // tables end up in st_, where huffman() uses them.
        last_ = zylsInflateBuildHuffTable(all.data(), hlit, hdist, &st_);
        if (last_ == StatusBadStreamData)
            return InflateResult::BadData;
        if (last_ != StatusOk)
            return InflateResult::ApiError;
        return huffman();
    }

    // Decodes one block's symbols with the tables selected in st_, calling the library until it
    // reports the block done. The limit is tested before each call, so a block that begins with
    // maxOut already reached is TooBig even if it would add nothing.
    InflateResult huffman()
    {
        // Lives outside the loop because each call gets back the value the previous one left,
        // which lets a block be resumed wherever a piece of source or room ran out.
        int32_t progress = InflateBlockDone;
        for (;;) {
            if (produced() >= o_.maxOut)
                return InflateResult::TooBig;
            const size_t avail = std::min(o_.srcChunk, size_ - pos_);
            const uint8_t* src = data_ + pos_;
            int32_t remain = int32_t(std::min<size_t>(avail, INT32_MAX));
            size_t roomWanted = std::min(o_.dstChunk, o_.maxOut - produced());
            uint8_t* dst;
            uint32_t dstOffset;
            if (o_.ring) {
                roomWanted = std::min(roomWanted, chunk_.size() - chunkUsed_);
                dst = chunk_.data() + chunkUsed_;
                dstOffset = uint32_t(chunkUsed_);
            } else {
                // Room grows with the output (a call may use less).
                roomWanted = std::min<size_t>({roomWanted, std::max<size_t>(used_, 65536), INT32_MAX});
                // May reallocate the buffer, so dst is taken anew for each call and no older
                // pointer into out_ may be kept.
                dst = flatRoom(roomWanted);
                dstOffset = uint32_t(std::min<size_t>(used_, UINT32_MAX));
            }
            int32_t room = int32_t(roomWanted);
            uint8_t* const dst0 = dst;
            last_ = zylsInflate_8u(&src, &remain, &bb_, &bc_, ringPos_, &dst, &room, dstOffset, &progress, &st_);
            // Consumption and output are measured by how far the library moved the two pointers;
            // this must precede the update of pos_.
            const size_t took = size_t(src - (data_ + pos_));
            const size_t wrote = size_t(dst - dst0);
            pos_ += took;
            if (o_.ring) {
                chunkUsed_ += wrote;
                if (chunkUsed_ == chunk_.size())
                    flushChunk();
            } else {
                used_ += wrote;
            }
            if (last_ == StatusBadStreamData)
                return InflateResult::BadData;
            if (last_ != StatusOk)
                return InflateResult::ApiError;
            if (progress == InflateBlockDone)
                return InflateResult::Ok;
            // Neither pointer moved and the source is used up, so another call would have nothing
            // new to work on.
            if (took == 0 && wrote == 0 && pos_ == size_) {
                if (progress == InflateNeedInput || room > 0)
                    return InflateResult::Truncated;
            }
            if (progress == InflateSuspended && produced() >= o_.maxOut)
                return InflateResult::TooBig;
        }
    }
};

inline Inflated inflateRaw(const uint8_t* data, size_t size, const InflateOptions& o = {})
{
    return InflateDriver(data, size, o).run();
}
inline Inflated inflateRaw(const std::vector<uint8_t>& v, const InflateOptions& o = {})
{
    return inflateRaw(v.data(), v.size(), o);
}

// ---- Encoders ---------------------------------------------------------------

// Bits after the last whole byte of a stream being written, as the deflate
// stages keep them.
struct BitStream {
    // May be longer than the stream: index is the number of whole bytes written, and finish() cuts
    // the rest.
    std::vector<uint8_t> bytes;
    // The low count bits are the ones not yet written. Library stages receive pointers to these
    // fields and to index, so put() calls and stages can alternate in mid-byte.
    uint16_t pending = 0;
    int32_t count = 0;
    int32_t index = 0;

    // Library stages write through a raw pointer, so room must be reserved before they run and
    // bytes.data() read afterwards, since growth moves the buffer.
    void reserveMore(size_t n)
    {
        if (bytes.size() < size_t(index) + n)
            bytes.resize(std::max(size_t(index) + n, bytes.size() * 2));
    }
    void put(uint32_t v, int n)
    {
        reserveMore(8);
        // The mask for n = 32 comes from 0u - 1, as shifting 1u by 32 is undefined. The 64-bit
        // accumulator holds the pending bits plus 32 new ones. With 6 bits pending and n = 5 there
        // are 11: one byte is written and 3 stay pending.
        uint64_t acc = pending | (uint64_t(v & ((n < 32 ? 1u << n : 0u) - 1)) << count);
        int c = count + n;
        while (c >= 8) {
            bytes[size_t(index++)] = uint8_t(acc);
            acc >>= 8;
            c -= 8;
        }
        pending = uint16_t(acc);
        count = c;
    }
    // Appends bits from up to but not including to, one at a time, because source and stream are
    // usually at different positions within a byte.
    void putBits(const uint8_t* p, int from, int to)
    {
        for (int i = from; i < to; ++i)
            put((p[i >> 3] >> (i & 7)) & 1, 1);
    }
    std::vector<uint8_t> finish()
    {
        // Fills the last byte with zero bits: 3 pending bits get 5 more. Nothing may be appended
        // after that, as a decoder expects the next block right behind the previous bit.
        if (count > 0)
            put(0, 8 - count);
        bytes.resize(size_t(index));
        return bytes;
    }
};

// The n low bits of c in reverse order (codes go least significant bit first).
inline uint32_t reverseCode(uint32_t c, int n)
{
    uint32_t r = 0;
    for (int i = 0; i < n; ++i, c >>= 1)
        r = (r << 1) | (c & 1);
    return r;
}

// Canonical codes (bit-reversed) of arbitrary lengths 0..15, incomplete and
// over-subscribed sets included.
inline std::vector<DeflateHuffCode> canonicalCodesOf(const std::vector<uint16_t>& lens)
{
    int count[16] = {};
    for (uint16_t l : lens)
        ++count[l];
    count[0] = 0;
    uint32_t next[16] = {}, code = 0;
    for (int l = 1; l < 16; ++l) {
        code = (code + uint32_t(count[l - 1])) << 1;
        next[l] = code;
    }
    std::vector<DeflateHuffCode> c(lens.size());
    for (size_t i = 0; i < lens.size(); ++i)
        c[i] = {uint16_t(lens[i] ? reverseCode(next[lens[i]]++, lens[i]) : 0), lens[i]};
    return c;
}

// Fills 286 and 30 entries with deflate's fixed codes, already reversed for writing. Symbol 65
// gets 0x30 + 65 = 0x71 in 8 bits, stored as 0x8E; symbol 256 gets seven zero bits.
inline void fixedCodes(DeflateHuffCode* lit, DeflateHuffCode* dist)
{
    const auto rev = reverseCode;
    for (int s = 0; s < 286; ++s) {
        uint32_t code, len;
        if (s < 144)
            code = 0x30 + s, len = 8;
        else if (s < 256)
            code = 0x190 + (s - 144), len = 9;
        else if (s < 280)
            code = s - 256, len = 7;
        else
            code = 0xC0 + (s - 280), len = 8;
        lit[s] = {uint16_t(rev(code, int(len))), uint16_t(len)};
    }
    for (int d = 0; d < 30; ++d)
        dist[d] = {uint16_t(rev(uint32_t(d), 5)), 5};
}

struct Lz77Options {
    int level = 6;                            // used when params is null
    const DeflateLevelParams* params = nullptr;
    bool lazy = false;                        // matcher with params
    bool fixed = false;                       // fixed codes instead of dynamic blocks
    // Size of the symbol buffers, and so the most symbols a block holds before its end code.
    int32_t symbolsPerBlock = 16384;
    uint32_t winSize = 32768;
    uint32_t hashSize = 32768;
    // Must be at least 1 for a non-empty source, or the offered range would not advance.
    size_t feed = SIZE_MAX;                   // source bytes made available per LZ77 call
    const uint8_t* dict = nullptr;            // preset dictionary (same hash mode as the matcher)
    size_t dictLen = 0;
};

// The LZ77 stage, the symbol coder, and the block header built from the
// counts: a raw deflate stream of one or more blocks. Returns false when a
// stage fails.
inline bool encodeLz77(const uint8_t* data, size_t size, const Lz77Options& o, std::vector<uint8_t>& out)
{
    // The dictionary must be hashed the way the chosen matcher hashes, or its entries would not be
    // found.
    const int hashMode = o.params ? o.params->maxChain : (o.level % 10 == 0 ? 0 : 1);
    // History and source in one buffer: the dictionary's kept tail, then the data.
    const size_t need = hashMode == 0 ? 3 : 4;
    // Only the last winSize bytes are kept; a dictionary shorter than one hashed string
    // contributes nothing.
    const size_t kept = o.dict && o.dictLen >= need ? std::min<size_t>(o.dictLen, o.winSize) : 0;
    // The extra byte keeps the buffer non-empty when there is neither kept history nor data.
    std::vector<uint8_t> all(o.dict ? kept + size + 1 : 0);
    // An unused entry reads as a position one full window before index 0, not as the valid
    // position 0.
    std::vector<int32_t> head(o.hashSize, -int32_t(o.winSize)), prev(o.winSize, -int32_t(o.winSize));
    if (o.dict && zylsDeflateDictionarySet_8u(o.dict, uint32_t(o.dictLen), head.data(), o.hashSize, prev.data(),
                      all.data(), o.winSize, hashMode) != StatusOk)
        return false;
    if (o.dict && size)
        std::memcpy(all.data() + kept, data, size);
    // Positions count from the start of the history, so the first source byte has index kept. This
    // must agree with base, which points at that same byte.
    int32_t srcIndex = int32_t(kept);
    static const uint8_t none = 0;
    const uint8_t* const base = o.dict ? all.data() + kept : data ? data : &none;
    size_t consumed = 0, offered = 0;
    std::vector<uint8_t> lit(size_t(o.symbolsPerBlock));
    std::vector<uint16_t> dist(size_t(o.symbolsPerBlock));
    BitStream bs;
    DeflateHuffCode fixLit[286], fixDist[30];
    fixedCodes(fixLit, fixDist);
    bool final = false;
    while (!final) {
        // Counts and slots start afresh for each block, while head, prev and srcIndex carry on, so
        // matches may reach into earlier blocks.
        DeflateFreqEntry lf[286] = {}, df[30] = {};
        int32_t slots = o.symbolsPerBlock;
        // Fill the block's buffers; each call is offered `feed` more bytes.
        for (;;) {
            // Capping feed at size first avoids overflow with SIZE_MAX. A size of 10 with feed 4
            // offers 4, 8, then 10 bytes; bytes not consumed are offered again along with the new
            // ones.
            offered = std::min(size, offered + std::min(o.feed, size));
            const uint8_t* s = base + consumed;
            uint32_t len = uint32_t(offered - consumed);
            const int flush = offered == size ? 2 : 0;
            uint8_t* lb = lit.data() + (o.symbolsPerBlock - slots);
            uint16_t* db = dist.data() + (o.symbolsPerBlock - slots);
            StatusCode st;
            if (o.params)
                st = o.lazy ? zylsDeflateLZ77Slow_8u(&s, &len, &srcIndex, s, o.winSize, head.data(), prev.data(),
                                  o.hashSize, lf, df, lb, db, &slots, o.params, flush)
                            : zylsDeflateLZ77Fast_8u(&s, &len, &srcIndex, s, o.winSize, head.data(), prev.data(),
                                  o.hashSize, lf, df, lb, db, &slots, o.params, flush);
            else
                st = zylsDeflateLZ77_8u(&s, &len, &srcIndex, s, o.winSize, head.data(), prev.data(), o.hashSize, lf,
                    df, lb, db, &slots, o.level, flush);
            if (st != StatusOk)
                return false;
            consumed = size_t(s - base);
            // Tested before slots, so a source that ends just as the buffers fill closes this
            // block instead of needing an empty one. An empty source also ends here and gives one
            // block with only its end code.
            if (consumed == size) {
                final = true;
                break;
            }
            if (slots == 0)
                break;
            if (flush == 2)
                return false; // a final call stops only when the buffers are full
        }
        const uint32_t count = uint32_t(o.symbolsPerBlock - slots);
        DeflateHuffCode dl[286], dd[30];
        bs.put(final ? 1 : 0, 1);
        if (o.fixed) {
            bs.put(1, 2);
            std::memcpy(dl, fixLit, sizeof dl);
            std::memcpy(dd, fixDist, sizeof dd);
        } else {
            int32_t ls[286], ds[30];
            for (int i = 0; i < 286; ++i)
                ls[i] = lf[i].freq;
            for (int i = 0; i < 30; ++i)
                ds[i] = df[i].freq;
            // The end-of-block symbol is written by hand once per block, so it needs a code
            // whatever the matcher counted.
            ls[256] = 1;
            zylsDeflateLZ77FastestGenHuffTable_8u(ls, ds, dl, dd);
            uint8_t hdr[600];
            int32_t hb = 0, hbits = 0;
            if (zylsDeflateLZ77FastestGenHeader_8u(dl, dd, hdr, &hb, &hbits) != StatusOk)
                return false;
            bs.put(2, 2);
            // The header's first three bits are skipped because the final flag and block type were
            // put just above.
            bs.putBits(hdr, 3, hbits);
        }
        // A match takes at most 15 + 5 bits for its length and 15 + 13 for its distance: 48 bits,
        // or 6 bytes per symbol.
        bs.reserveMore(size_t(count) * 6 + 16);
        if (zylsDeflateHuff_8u(lit.data(), dist.data(), count, &bs.pending, &bs.count, dl, dd, bs.bytes.data(),
                &bs.index) != StatusOk)
            return false;
        bs.put(dl[256].code, dl[256].len);
    }
    out = bs.finish();
    return true;
}

struct FastestOptions {
    bool fixed = false;        // one fixed-code block, fed in pieces of `feed` bytes
    // Must be at least 1 for a non-empty source, or the block loop would not advance.
    size_t blockSize = 65536;  // dynamic: bytes per block (two passes each)
    size_t feed = SIZE_MAX;
    int32_t winSize = 32768;
    int32_t hashSize = 65536;
    // Read by the dynamic path only. It changes the limit told to the library, so a negative value
    // tries a short destination.
    int32_t dstSlack = 0;      // extra room beyond the bound (negative: less)
};

inline bool encodeFastest(const uint8_t* data, size_t size, const FastestOptions& o, std::vector<uint8_t>& out)
{
    // Each pass has its own table. Were it shared, the coding pass would find entries from the
    // statistics pass pointing at or beyond its own position, and its matches would differ from
    // those counted.
    std::vector<int32_t> head(size_t(o.hashSize), -o.winSize), statHead(size_t(o.hashSize), -o.winSize);
    std::vector<uint8_t> dst(o.fixed ? size + size / 8 + 1024 : 0); // fixed codes: at most 9 bits a byte
    uint16_t pending = 0;
    int32_t count = 0, index = 0;
    const uint8_t* src = data;
    int32_t srcIndex = 0;
    static const uint8_t empty = 0;
    if (!data)
        src = &empty;
    if (o.fixed) {
        // Final flag 1 and block type 1, lowest bit first: three bits pending before any data.
        pending = 1 | (1 << 1);
        count = 3;
        size_t consumed = 0, offered = 0;
        for (;;) {
            offered = std::min(size, offered + std::min(o.feed, size));
            int32_t len = int32_t(offered - consumed);
            const uint8_t* s = src + consumed;
            const int flush = offered == size ? 2 : 0;
            const StatusCode st = zylsDeflateLZ77Fastest_8u(&s, &len, &srcIndex, s, o.winSize, head.data(),
                o.hashSize, &pending, &count, dst.data() + index, int32_t(dst.size()), &index, nullptr, nullptr, flush);
            if (st != StatusOk)
                return false;
            consumed = size_t(s - src);
            if (flush == 2) {
                if (consumed != size)
                    return false;
                break;
            }
        }
        BitStream bs;
        bs.bytes.assign(dst.begin(), dst.begin() + index);
        bs.index = index;
        bs.pending = pending;
        bs.count = count;
        // Symbol 256, the end of the block, is seven zero bits in the fixed code.
        bs.put(0, 7);
        out = bs.finish();
        return true;
    }
    BitStream bs;
    size_t done = 0;
    // Runs at least once, so an empty source still gives a final block.
    do {
        const size_t n = std::min(o.blockSize, size - done);
        const bool final = done + n == size;
        int32_t ls[286] = {}, ds[30] = {};
        {
            const uint8_t* s = src;
            // Works on copies, leaving src and srcIndex at the start of the block for the coding
            // pass.
            int32_t len = int32_t(n), idx = srcIndex;
            if (zylsDeflateLZ77FastestGetStat_8u(&s, &len, &idx, s, o.winSize, statHead.data(), o.hashSize, ls, ds,
                    2) != StatusOk)
                return false;
        }
        DeflateHuffCode dl[286], dd[30];
        zylsDeflateLZ77FastestGenHuffTable_8u(ls, ds, dl, dd);
        uint8_t hdr[600];
        int32_t hb = 0, hbits = 0;
        zylsDeflateLZ77FastestGenHeader_8u(dl, dd, hdr, &hb, &hbits);
        bs.put(final ? 1 : 0, 1);
        bs.put(2, 2);
        const uint8_t* s = src;
        int32_t len = int32_t(n);
        const int64_t bound = int64_t(n) * 2 + 700 + o.dstSlack;
        // A negative dstSlack can push bound below zero, which would turn into a huge size_t; the
        // minimum of 16 prevents that.
        bs.reserveMore(size_t(std::max<int64_t>(bound, 16)) + 16);
        StatusCode st;
        if (srcIndex == 0) {
            // The header goes in with the first call (after the three bits
            // already pending).
            st = zylsDeflateLZ77FastestPrecompHeader_8u(&s, &len, &srcIndex, s, o.winSize, head.data(), o.hashSize,
                &bs.pending, &bs.count, bs.bytes.data() + bs.index, int32_t(bs.index + bound), &bs.index, dl, dd,
                hdr, hbits, 2);
        } else {
            bs.putBits(hdr, 3, hbits);
            // The header has moved bs.index, so room is reserved again from there before the
            // pointer and the limit are read.
            bs.reserveMore(size_t(std::max<int64_t>(bound, 16)) + 16);
            st = zylsDeflateLZ77Fastest_8u(&s, &len, &srcIndex, s, o.winSize, head.data(), o.hashSize, &bs.pending,
                &bs.count, bs.bytes.data() + bs.index, int32_t(bs.index + bound), &bs.index, dl, dd, 2);
        }
        if (st != StatusOk || len != 0)
            return false;
        // srcIndex was advanced by the coding call, and src must follow it so that both passes of
        // the next block start at the same byte.
        src = s;
        bs.put(dl[256].code, dl[256].len);
        done += n;
    } while (done < size);
    out = bs.finish();
    return true;
}

} // namespace zyltest
