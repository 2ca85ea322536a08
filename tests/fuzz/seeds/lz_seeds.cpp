// Writes the seed corpora of the LZ4, LZO and LZSS fuzz targets: valid
// inputs of every kind each target reads and the hostile cases the tests
// know. Build and run from the repository root:
//   g++ -std=c++20 -O2 -Iinclude -I. -Itests tests/fuzz/seeds/lz_seeds.cpp \
//       -Lbuild/release -lzylcompress -llz4 -llzo2 -o /tmp/lz_seeds
//   LD_LIBRARY_PATH=build/release /tmp/lz_seeds tests/fuzz/corpus
#include "zylcompress.h"

#include "compress/lz_data.h"

#include <lz4.h>
#include <lz4hc.h>
#include <lzo/lzo1x.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
// Corpus directory that all seeds go under, one subdirectory for each fuzz target. main sets it
// from its argument, then builds blocks with the peer libraries and our encoders or by hand, puts
// the header bytes of the target in front and hands the result to put.
std::string root;

void put(const std::string& target, const std::string& name, const Bytes& b)
{
    const std::string dir = root + "/" + target;
    std::filesystem::create_directories(dir);
    FILE* f = std::fopen((dir + "/" + name).c_str(), "wb");
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
}

Bytes cat(Bytes head, const Bytes& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

const char* kindName(zyltest::LzKind k)
{
    // Indexed by the enum value, so the names must follow the order of the LzKind enumerators.
    static const char* const n[] = {"random", "zeros", "text", "periodic", "runs", "mixed"};
    return n[int(k)];
}

const zyltest::LzKind kKinds[] = {zyltest::LzKind::Random, zyltest::LzKind::Zeros,    zyltest::LzKind::Text,
                                  zyltest::LzKind::Periodic, zyltest::LzKind::Runs, zyltest::LzKind::Mixed};

Bytes lz4Default(const Bytes& s)
{
    // LZ4_compressBound covers the worst case, so the call cannot run out of room and its result
    // is the length to cut d to.
    Bytes d(size_t(LZ4_compressBound(int(s.size()))));
    d.resize(size_t(LZ4_compress_default(reinterpret_cast<const char*>(s.data()), reinterpret_cast<char*>(d.data()),
                                         int(s.size()), int(d.size()))));
    return d;
}
Bytes lz4Hc(const Bytes& s)
{
    Bytes d(size_t(LZ4_compressBound(int(s.size()))));
    d.resize(size_t(LZ4_compress_HC(reinterpret_cast<const char*>(s.data()), reinterpret_cast<char*>(d.data()),
                                    int(s.size()), int(d.size()), 9)));
    return d;
}
Bytes ours(const Bytes& s)
{
    Bytes d(s.size() + s.size() / 255 + 32), tab(16384);
    int len = 0;
    zylsEncodeLZ4_8u(s.data(), int(s.size()), d.data(), &len, tab.data());
    d.resize(size_t(len));
    return d;
}
Bytes lzo1(const Bytes& s, bool best)
{
    Bytes d(s.size() + s.size() / 16 + 64 + 3);
    std::vector<uint8_t> wrk(LZO1X_999_MEM_COMPRESS);
    lzo_uint len = d.size();
    if (best)
        lzo1x_999_compress(s.data(), s.size(), d.data(), &len, wrk.data());
    else
        lzo1x_1_compress(s.data(), s.size(), d.data(), &len, wrk.data());
    d.resize(len);
    return d;
}
Bytes lzss(const Bytes& s)
{
    Bytes st(327744), out(s.size() * 2 + 16);
    zylsEncodeLZSSInit_8u(st.data());
    uint8_t* ip = const_cast<uint8_t*>(s.data());
    int il = int(s.size());
    uint8_t* op = out.data();
    int ol = int(out.size());
    zylsEncodeLZSS_8u(&ip, &il, &op, &ol, st.data());
    // The flush writes what the encoder still holds back and goes on at the same op, so op minus
    // the start is the whole length.
    zylsEncodeLZSSFlush_8u(&op, &ol, st.data());
    out.resize(size_t(op - out.data()));
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    root = argv[1];
    // LZO has to be initialised before any of its compressors runs.
    lzo_init();
    for (auto k : kKinds) {
        for (size_t n : {size_t(40), size_t(700), size_t(5000)}) {
            const Bytes s = zyltest::lzData(k, n, n);
            const std::string tag = std::string(kindName(k)) + "-" + std::to_string(n);
            // Decoders: mode byte, capacity bytes, block.
            const Bytes capFit = {0, uint8_t(n / 97 + 1), 0};
            // Since n / 97 rounds down, the + 1 brings 97 times the byte to at least n: 700 gives
            // 8, and 8 * 97 = 776. The prefix seeds leave it out and stay below: 7 * 97 = 679.
            put("lz4_decode", "plain-default-" + tag, cat(capFit, lz4Default(s)));
            put("lz4_decode", "plain-hc-" + tag, cat(capFit, lz4Hc(s)));
            put("lz4_decode", "dict-ours-" + tag, cat({1, uint8_t(n / 97 + 1), 0}, ours(s)));
            put("lz4_decode", "prefix-ours-" + tag, cat({2, uint8_t(n / 97), 0}, ours(s)));
            put("lzo_decode", "lzo1-" + tag, cat({uint8_t(n / 613 + 1)}, lzo1(s, false)));
            put("lzo_decode", "lzo999-" + tag, cat({uint8_t(n / 613 + 1)}, lzo1(s, true)));
            put("lzss_decode", "ours-" + tag, cat({uint8_t(n)}, lzss(s)));
            // Round trips: header bytes, source.
            for (int kind = 0; kind < 7; ++kind)
                put("lz4_roundtrip", "kind" + std::to_string(kind) + "-" + tag,
                    cat({uint8_t(kind), 0x35, 0x01, uint8_t(n / 3), uint8_t(n / 3 >> 8)}, s));
            for (int m = 0; m < 3; ++m)
                put("lzo_roundtrip", "method" + std::to_string(m) + "-" + tag, cat({uint8_t(m), 2, 0x40, 0}, s));
            // The target takes tiny rooms of 1 to 3 bytes when its first byte is odd, and rooms of
            // up to 9000 when it is even.
            put("lzss_roundtrip", "tiny-rooms-" + tag, cat({1}, s));
            put("lzss_roundtrip", "rooms-" + tag, cat({2}, s));
        }
    }

    // LZ4 hostile blocks.
    put("lz4_decode", "one-byte", {0, 1, 0, 0x00});
    // One literal, then a match of 4 bytes at offset 2, while only one byte has been written. The
    // closing 0x50 is the usual last sequence of five literals.
    put("lz4_decode", "match-before-history", {0, 1, 0, 0x10, 'a', 2, 0, 0x50, 1, 2, 3, 4, 5});
    put("lz4_decode", "match-before-dictionary", {1, 1, 0, 0x10, 'a', 0x2E, 1, 0x50, 1, 2, 3, 4, 5});
    // Token 0x1F with the extension 40 is a match of 15 + 40 + 4 = 59 bytes; at offset 20 after
    // one literal it starts 19 bytes before the output and runs on into it.
    put("lz4_decode", "match-into-dictionary", {1, 1, 0, 0x1F, 'a', 20, 0, 40, 0x50, 1, 2, 3, 4, 5});
    // Dictionary mode with the output index past the dictionary's end (a
    // match into the buffer bytes between) and before it (a match from the
    // dictionary running on into this block's own output at its end index).
    put("lz4_decode", "dict-index-past-end-match-into-gap", {253, 1, 0, 0x15, 'a', 100, 0, 0x50, 1, 2, 3, 4, 5});
    put("lz4_decode", "dict-index-before-end-match-across-end",
        {4, 4, 0, 0x1F, 'a', 1, 0, 255, 40, 0x50, 1, 2, 3, 4, 5});
    put("lz4_decode", "prefix-match", {2, 1, 0, 0x1F, 'a', 20, 0, 40, 0x50, 1, 2, 3, 4, 5});
    put("lz4_decode", "offset-zero", {0, 1, 0, 0x1F, 'a', 0, 0, 3, 0x50, 1, 2, 3, 4, 5});
    // The literal count is 15 + 255 + 255 so far, and the source ends before a byte below 255
    // closes it.
    put("lz4_decode", "extension-off-the-end", {0, 1, 0, 0xF0, 255, 255});
    put("lz4_decode", "literals-cut", {0, 1, 0, 0x50, 'a', 'b'});
    put("lz4_decode", "literals-short-of-the-end", {0, 1, 0, 0x10, 'a', 1, 0, 0x00, 1, 2});
    Bytes longMatch = {0, 255, 7, 0x1F, 'z', 1, 0};
    // 400 bytes of 255 and a 3 make a match of 15 + 102000 + 3 + 4 = 102022 bytes.
    longMatch.insert(longMatch.end(), 400, 255);
    longMatch.push_back(3);
    longMatch.insert(longMatch.end(), {0x50, 1, 2, 3, 4, 5});
    put("lz4_decode", "long-match-past-capacity", longMatch);
    Bytes longLit = {0, 20, 0, 0xF0};
    // 15 + 30 * 255 = 7665 literals announced, none present.
    longLit.insert(longLit.end(), 30, 255);
    longLit.push_back(0);
    put("lz4_decode", "long-literals-past-source", longLit);

    // LZO hostile streams.
    put("lzo_decode", "empty-stream", {1, 0x11, 0, 0});
    {
        const Bytes t = lzo1(zyltest::lzData(zyltest::LzKind::Text, 300, 1), false);
        // The end marker is three bytes, so a cut of four also takes the last byte before it.
        put("lzo_decode", "cut", cat({1}, Bytes(t.begin(), t.end() - 4)));
    }
    // 0x15 copies 21 - 17 = 4 literals; the match then asks for distance (0xFC >> 2) + 1 = 64.
    put("lzo_decode", "distance-too-far", {1, 0x15, 'a', 'b', 'c', 'd', 0x20 | 5, 0xFC, 0x00, 0x11, 0, 0});
    // A zero distance in this kind of match marks the end of a stream, normally as 0x11 with
    // length 3; here the extended length is 3 + 7 + 2 = 12.
    put("lzo_decode", "m4-extended-zero-distance", {1, 0x15, 'a', 'b', 'c', 'd', 0x10, 3, 0, 0, 0x11, 0, 0});
    {
        const Bytes a = lzo1(zyltest::lzData(zyltest::LzKind::Text, 500, 2), false);
        const Bytes b = lzo1(zyltest::lzData(zyltest::LzKind::Runs, 500, 3), false);
        put("lzo_decode", "two-streams", cat(cat({2}, a), b));
        // Segmented: three segments of a 10-byte total.
        Bytes seg = {2, 0x55, 3, 3 ^ 0x55, 10, 0, 0, 0};
        const Bytes s0 = lzo1({'a', 'b', 'c'}, false), s1 = lzo1({'d', 'e', 'f'}, false),
                    s2 = lzo1({'g', 'h', 'i', 'j'}, false);
        // Only the first two sizes are stored, four bytes each with the low byte first; the third
        // segment is what remains.
        for (const Bytes* s : {&s0, &s1})
            for (int k = 0; k < 4; ++k)
                seg.push_back(uint8_t(s->size() >> (8 * k)));
        put("lzo_decode", "segmented-3", cat(cat(cat(seg, s0), s1), s2));
        Bytes wrap = seg;
        // The size of the second segment becomes 0xFFFFFFFF, so a 32-bit sum of the sizes wraps
        // round.
        wrap[8 + 4] = 0xFF;
        wrap[8 + 5] = 0xFF;
        wrap[8 + 6] = 0xFF;
        wrap[8 + 7] = 0xFF;
        put("lzo_decode", "segmented-sizes-wrap", cat(cat(cat(wrap, s0), s1), s2));
        Bytes over = seg;
        over[5] = 0x7F;
        put("lzo_decode", "segmented-total-over-capacity", cat(cat(cat(over, s0), s1), s2));
        // The fourth byte would have to be 3 ^ 0x55 = 0x56 for a segmented header.
        put("lzo_decode", "magic-not-segmented", cat({2, 0x55, 3, 0}, a));
    }
    // LZO encoder: literals of 19 and far 4-byte repeats, the input that
    // expands by one byte in 23.
    {
        Bytes s = zyltest::lzData(zyltest::LzKind::Random, 20000, 11);
        Bytes x;
        for (size_t i = 0; x.size() < 60000; ++i) {
            x.insert(x.end(), s.begin() + long(i * 19 % 19000), s.begin() + long(i * 19 % 19000) + 19);
            // Fixed before the loop below, so that its four reads take neighbouring bytes from
            // 3000 back while x grows; up to 3000 bytes there is nothing that far back and k is
            // used.
            const size_t far = x.size() > 3000 ? x.size() - 3000 : 0;
            for (int k = 0; k < 4; ++k)
                x.push_back(x.size() > 3000 ? x[far + size_t(k)] : uint8_t(k));
        }
        put("lzo_roundtrip", "expanding-19-plus-far-4-hash", cat({0, 1, 0, 0}, x));
        put("lzo_roundtrip", "expanding-19-plus-far-4-windowed", cat({2, 1, 0, 0}, x));
    }
    // LZSS hostile streams.
    put("lzss_decode", "distance-before-start", {1, 0x7F, 0xFF, 0xFF, 0x00});
    put("lzss_decode", "distance-zero", {1, 0x00, 0x00, 0xFF, 0x80});
    // Without cat, the first of the 64 bytes serves as the header byte.
    put("lzss_decode", "all-ones", Bytes(64, 0xFF));
    put("lzss_decode", "all-zeros", Bytes(64, 0x00));
    return 0;
}
