// LZ4 and LZO coders of libzylcompress against liblz4 and liblzo2 on the
// same data in one run: throughput of the original (uncompressed) bytes and
// the compression ratio (counter "ratio", original / compressed).
//   LZ4 encoders: ours plain, accelerated (8) and high-compression (9) beside
//     LZ4_compress_default, LZ4_compress_fast (8) and LZ4_compress_HC (9);
//   LZ4 decoders: ours and LZ4_decompress_safe on the reference's blocks;
//   LZO: our hash and windowed compressors beside lzo1x_1_compress, and our
//     checking and fast decoders beside lzo1x_decompress_safe.
// Each input is one block (one stream).
//
// Data: "mix", a generated mix of text, machine code, images and a little
// incompressible data; "binary", the first 12 MiB of the compiler's own
// binary; "text", 12 MiB of headers and documentation of /usr.
//
//   build/bench/bench/zylcompress_bench --benchmark_filter='Lz4'
#include "zylcompress.h"

#include "tests/common/mixed_data.h"

#include <benchmark/benchmark.h>

#if defined(ZYL_HAVE_LZ4)
#include <lz4.h>
#include <lz4hc.h>
#endif
#if defined(ZYL_HAVE_LZO2)
#include <lzo/lzo1x.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
constexpr size_t kSize = 12 << 20;

// Fills v up to a total of limit bytes, counting what it already holds, so several files can be
// joined by repeated calls. An unreadable file leaves v as it was.
void appendFile(Bytes& v, const std::filesystem::path& p, size_t limit)
{
    std::ifstream f(p, std::ios::binary);
    std::vector<char> b(65536);
    while (v.size() < limit && f) {
        // Never asks for more than the room left, so v ends at exactly the limit when the file is
        // long enough.
        f.read(b.data(), std::streamsize(std::min(b.size(), limit - v.size())));
        v.insert(v.end(), b.data(), b.data() + f.gcount());
    }
}

// Uses only the first of the paths that exists, and returns an empty vector when there is none.
Bytes compilerBinary()
{
    Bytes v;
    for (const char* p : {"/usr/lib/gcc/x86_64-linux-gnu/12/cc1plus", "/usr/bin/g++-12", "/usr/bin/cmake"})
        if (std::filesystem::exists(p)) {
            appendFile(v, p, kSize);
            break;
        }
    return v;
}

Bytes systemText()
{
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const char* root : {"/usr/include", "/usr/share/doc"}) {
        std::error_code ec;
        // Errors go to ec instead of being thrown. A root that does not exist gives the end
        // iterator at once, and unreadable directories are skipped.
        for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (ec)
                break;
            const fs::path& p = it->path();
            const std::string ext = p.extension().string();
            if (it->is_regular_file(ec) &&
                (ext == ".h" || ext == ".hpp" || p.filename() == "copyright" || ext == ".txt" || ext == ".md"))
                files.push_back(p);
        }
    }
    // Gives a fixed order, because the file system may list entries in any order and only the
    // first 12 MiB are kept.
    std::sort(files.begin(), files.end());
    Bytes v;
    for (const auto& p : files) {
        if (v.size() >= kSize)
            break;
        appendFile(v, p, kSize);
    }
    return v;
}

// Loads all three inputs on the first call from a benchmark. Registration does not touch them, so
// listing the benchmarks or filtering them all out stays quick.
const Bytes& data(int which)
{
    static const Bytes sets[3] = {zyltest::mixedCorpus(kSize), compilerBinary(), systemText()};
    return sets[which];
}
// Same order as the sets in data(); registerAll() uses one index for both.
const char* const kNames[3] = {"mix", "binary", "text"};

// Rates count the original bytes for encoders and decoders alike, which makes their speeds
// comparable. An output length of 0 gives ratio 0 instead of dividing by zero.
void finish(benchmark::State& st, size_t in, size_t out)
{
    st.SetBytesProcessed(int64_t(st.iterations()) * int64_t(in));
    st.counters["ratio"] = out ? double(in) / double(out) : 0.0;
}

// Worst case for data that does not compress: LZ4 spends one extra length byte per 255 literals,
// plus a small constant. For 12,582,912 bytes this gives 12,582,912 + 49,344 + 32 = 12,632,288.
int lz4Bound(size_t n) { return int(n + n / 255 + 32); }

// ---- LZ4 encoders --------------------------------------------------------

void ZylLz4Encode(benchmark::State& st, int which, int kind)
{
    const Bytes& s = data(which);
    Bytes dst(size_t(lz4Bound(s.size()))), tab(16384), head(131072), chain(262144);
    // The high-compression coder takes its two work tables as an array of pointers, hash heads
    // first and chains second.
    uint8_t* t[2] = {head.data(), chain.data()};
    int len = 0;
    for (auto _ : st) {
        // Kind 0 is plain, 1 accelerated and anything else high-compression. PeerLz4Encode and
        // peerBlock use the same numbering, and so does the name table in registerAll().
        if (kind == 0) {
            zylsEncodeLZ4_8u(s.data(), int(s.size()), dst.data(), &len, tab.data());
        } else if (kind == 1) {
            zylsEncodeLZ4Fast_8u(s.data(), int(s.size()), dst.data(), &len, tab.data(), 8);
        } else {
            // The tables describe the previous pass over the input, so they are reset before each
            // one. The reset is part of the measured time.
            zylsEncodeLZ4HCHashTableInit_8u(t);
            // Both lengths are passed by pointer, so they are set again on each pass to offer the
            // whole input and the whole buffer.
            int n = int(s.size());
            len = int(dst.size());
            zylsEncodeLZ4HC_8u(s.data(), 0, &n, dst.data(), &len, t, nullptr, 0, 9);
        }
        benchmark::DoNotOptimize(dst.data());
    }
    finish(st, s.size(), size_t(len));
}

#if defined(ZYL_HAVE_LZ4)
void PeerLz4Encode(benchmark::State& st, int which, int kind)
{
    const Bytes& s = data(which);
    Bytes dst(size_t(lz4Bound(s.size())));
    const char* in = reinterpret_cast<const char*>(s.data());
    char* out = reinterpret_cast<char*>(dst.data());
    int len = 0;
    for (auto _ : st) {
        // These functions return the compressed length, or 0 if the output does not fit. The
        // buffer size from lz4Bound() leaves room for the worst case.
        if (kind == 0)
            len = LZ4_compress_default(in, out, int(s.size()), int(dst.size()));
        else if (kind == 1)
            len = LZ4_compress_fast(in, out, int(s.size()), int(dst.size()), 8);
        else
            len = LZ4_compress_HC(in, out, int(s.size()), int(dst.size()), 9);
        benchmark::DoNotOptimize(dst.data());
    }
    finish(st, s.size(), size_t(len));
}

// Decoders on the reference encoder's block (kind as above).
Bytes peerBlock(int which, int kind)
{
    const Bytes& s = data(which);
    Bytes dst(size_t(lz4Bound(s.size())));
    const char* in = reinterpret_cast<const char*>(s.data());
    char* out = reinterpret_cast<char*>(dst.data());
    int len = kind == 0   ? LZ4_compress_default(in, out, int(s.size()), int(dst.size()))
              : kind == 1 ? LZ4_compress_fast(in, out, int(s.size()), int(dst.size()), 8)
                          : LZ4_compress_HC(in, out, int(s.size()), int(dst.size()), 9);
    // The decoders take the compressed length from the vector's size, so the unused tail has to
    // go.
    dst.resize(size_t(len));
    return dst;
}

void ZylLz4Decode(benchmark::State& st, int which, int kind)
{
    const Bytes& s = data(which);
    // Both decoders read a block from the reference encoder, so their speeds differ only by the
    // decoder and not by how the data was packed.
    const Bytes blk = peerBlock(which, kind);
    Bytes out(s.size());
    for (auto _ : st) {
        // Holds the capacity before the call and is passed by pointer, so it starts afresh on each
        // iteration.
        int len = int(out.size());
        zylsDecodeLZ4_8u(blk.data(), int(blk.size()), out.data(), &len);
        benchmark::DoNotOptimize(out.data());
    }
    // Checked once after the loop, on the last output, so the comparison is not timed.
    if (out != s)
        st.SkipWithError("decoded bytes differ");
    finish(st, s.size(), blk.size());
}

void PeerLz4Decode(benchmark::State& st, int which, int kind)
{
    const Bytes& s = data(which);
    const Bytes blk = peerBlock(which, kind);
    Bytes out(s.size());
    for (auto _ : st) {
        // Takes both the compressed length and the output capacity, so it can stop at either
        // limit.
        LZ4_decompress_safe(reinterpret_cast<const char*>(blk.data()), reinterpret_cast<char*>(out.data()),
                            int(blk.size()), int(out.size()));
        benchmark::DoNotOptimize(out.data());
    }
    finish(st, s.size(), blk.size());
}
#endif

// ---- LZO -----------------------------------------------------------------

void ZylLzoEncode(benchmark::State& st, int which, int method)
{
    const Bytes& s = data(which);
    Bytes dst(s.size() + s.size() / 16 + 64), state(131104);
    // Runs once before the loop, and the same state then serves every iteration, so its cost is
    // not measured.
    zylsEncodeLZOInit_8u(uint32_t(method), 0, state.data());
    uint32_t len = 0;
    for (auto _ : st) {
        // On entry the length is the room in dst; afterwards it is read as the compressed size, so
        // it must be reset each time.
        len = uint32_t(dst.size());
        zylsEncodeLZO_8u(s.data(), uint32_t(s.size()), dst.data(), &len, state.data());
        benchmark::DoNotOptimize(dst.data());
    }
    finish(st, s.size(), len);
}

#if defined(ZYL_HAVE_LZO2)
Bytes lzoStream(int which)
{
    const Bytes& s = data(which);
    // LZO can expand data that does not compress, by up to a sixteenth plus 67 bytes. The work
    // memory size comes from the library's own macro.
    Bytes dst(s.size() + s.size() / 16 + 64 + 3), wrk(LZO1X_1_MEM_COMPRESS);
    lzo_uint len = dst.size();
    lzo1x_1_compress(s.data(), s.size(), dst.data(), &len, wrk.data());
    dst.resize(len);
    return dst;
}

void PeerLzoEncode(benchmark::State& st, int which)
{
    lzo_init();
    const Bytes& s = data(which);
    Bytes dst(s.size() + s.size() / 16 + 64 + 3), wrk(LZO1X_1_MEM_COMPRESS);
    lzo_uint len = 0;
    for (auto _ : st) {
        // lzo1x_1_compress stores the compressed length here, and the last one gives the ratio.
        len = dst.size();
        lzo1x_1_compress(s.data(), s.size(), dst.data(), &len, wrk.data());
        benchmark::DoNotOptimize(dst.data());
    }
    finish(st, s.size(), len);
}

// Both decoders take the same arguments, so a conditional picks the function: nonzero fast selects
// zylsDecodeLZO_8u, zero the checking zylsDecodeLZOSafe_8u.
void ZylLzoDecode(benchmark::State& st, int which, int fast)
{
    const Bytes& s = data(which);
    const Bytes str = lzoStream(which);
    Bytes out(s.size());
    for (auto _ : st) {
        uint32_t len = uint32_t(out.size());
        (fast ? zylsDecodeLZO_8u : zylsDecodeLZOSafe_8u)(str.data(), uint32_t(str.size()), out.data(), &len);
        benchmark::DoNotOptimize(out.data());
    }
    if (out != s)
        st.SkipWithError("decoded bytes differ");
    finish(st, s.size(), str.size());
}

void PeerLzoDecode(benchmark::State& st, int which)
{
    const Bytes& s = data(which);
    const Bytes str = lzoStream(which);
    Bytes out(s.size());
    for (auto _ : st) {
        lzo_uint len = out.size();
        // The last argument is work memory, which LZO1X decompression does not need.
        lzo1x_decompress_safe(str.data(), str.size(), out.data(), &len, nullptr);
        benchmark::DoNotOptimize(out.data());
    }
    finish(st, s.size(), str.size());
}
#endif

// Names are built at run time, which the BENCHMARK macro cannot do. With both peer libraries each
// input gets 12 LZ4 and 6 LZO cases, 54 in all; without them there are 15.
int registerAll()
{
    static const char* const lz4Kinds[3] = {"default", "fast8", "hc9"};
    for (int w = 0; w < 3; ++w) {
        const std::string d = std::string("/") + kNames[w];
        for (int k = 0; k < 3; ++k) {
            // For kind 1 and input 2 this is "/fast8/text", so the full name reads
            // "Lz4Encode/zyl/fast8/text" and a filter can select by any part.
            const std::string tag = std::string("/") + lz4Kinds[k] + d;
            // The values after the function are stored by the library and passed to it after the
            // State argument.
            benchmark::RegisterBenchmark(("Lz4Encode/zyl" + tag).c_str(), ZylLz4Encode, w, k)
                ->Unit(benchmark::kMillisecond);
#if defined(ZYL_HAVE_LZ4)
            benchmark::RegisterBenchmark(("Lz4Encode/lz4" + tag).c_str(), PeerLz4Encode, w, k)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("Lz4Decode/zyl" + tag).c_str(), ZylLz4Decode, w, k)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("Lz4Decode/lz4" + tag).c_str(), PeerLz4Decode, w, k)
                ->Unit(benchmark::kMillisecond);
#endif
        }
        benchmark::RegisterBenchmark(("LzoEncode/zyl-hash" + d).c_str(), ZylLzoEncode, w, 0)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("LzoEncode/zyl-windowed" + d).c_str(), ZylLzoEncode, w, 2)
            ->Unit(benchmark::kMillisecond);
#if defined(ZYL_HAVE_LZO2)
        benchmark::RegisterBenchmark(("LzoEncode/lzo1x_1" + d).c_str(), PeerLzoEncode, w)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("LzoDecode/zyl-safe" + d).c_str(), ZylLzoDecode, w, 0)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("LzoDecode/zyl-fast" + d).c_str(), ZylLzoDecode, w, 1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("LzoDecode/lzo-safe" + d).c_str(), PeerLzoDecode, w)
            ->Unit(benchmark::kMillisecond);
#endif
    }
    return 0;
}
// Initialising this constant runs the registration before main, so the cases exist when the
// library applies its filter. The returned value itself carries no meaning.
const int kRegistered = registerAll();

} // namespace
