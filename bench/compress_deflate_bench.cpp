// Deflate and inflate of libzylcompress against zlib and libdeflate, on the
// same data in one run: compression ratio (counter "ratio", original size /
// compressed size) and throughput of our levels and of the fastest encoder
// beside the peers' levels, and inflate throughput of each decoder on the
// same streams. Throughput counts original (uncompressed) bytes.
//
// Data: "mix", a generated mix of text, machine code, images and a little
// incompressible data; "cc1plus", the first 12 MiB of the compiler's own
// binary; "text", 12 MiB of headers and documentation of /usr.
//
//   build/bench/bench/zylcompress_bench --benchmark_filter=Inflate
//   build/bench/bench/zylcompress_bench --benchmark_filter='Deflate.*/mix'
#include "zylcompress.h"

#include "tests/common/deflate_streams.h"
#include "tests/common/mixed_data.h"

#include <benchmark/benchmark.h>

#if defined(ZYL_HAVE_Z)
#include <zlib.h>
#endif
#if defined(ZYL_HAVE_DEFLATE)
#include <libdeflate.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr size_t kSize = 12 << 20;

// The limit applies to the total size of v, not to this file. With v 1000 bytes short of the
// limit, a 5000-byte file adds its first 1000 bytes. A file that cannot be opened adds nothing.
void appendFile(std::vector<uint8_t>& v, const std::filesystem::path& p, size_t limit)
{
    std::ifstream f(p, std::ios::binary);
    std::vector<char> b(65536);
    while (v.size() < limit && f) {
        f.read(b.data(), std::streamsize(std::min(b.size(), limit - v.size())));
        // The last read of a file is usually short and puts the stream in a failed state, which
        // ends the loop. gcount still gives the bytes that did arrive, so they are kept.
        v.insert(v.end(), b.data(), b.data() + f.gcount());
    }
}

std::vector<uint8_t> compilerBinary()
{
    std::vector<uint8_t> v;
    // The first path that exists wins and the rest are ignored. If none exists the result is
    // empty, so the content of this set depends on the machine.
    for (const char* p : {"/usr/lib/gcc/x86_64-linux-gnu/12/cc1plus", "/usr/bin/g++-12", "/usr/bin/cmake"})
        if (std::filesystem::exists(p)) {
            appendFile(v, p, kSize);
            break;
        }
    return v;
}

std::vector<uint8_t> systemText()
{
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const char* root : {"/usr/include", "/usr/share/doc"}) {
        std::error_code ec;
        // The error code keeps a missing root from throwing: the iterator then equals the end and
        // the loop body never runs. Directories without read permission are passed over.
        for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (ec)
                break;
            const fs::path& p = it->path();
            const std::string ext = p.extension().string();
            if (it->is_regular_file(ec) && (ext == ".h" || ext == ".hpp" || p.filename() == "copyright" ||
                                               ext == ".txt" || ext == ".md"))
                files.push_back(p);
        }
    }
    // Directory order is unspecified. Sorting makes the same installed files give the same 12 MiB
    // on every run.
    std::sort(files.begin(), files.end());
    std::vector<uint8_t> v;
    for (const auto& p : files) {
        // Stops before opening further files once the set is full.
        if (v.size() >= kSize)
            break;
        appendFile(v, p, kSize);
    }
    return v;
}

struct DataSet {
    const char* name;
    std::vector<uint8_t> data;
};

const DataSet& dataset(int i)
{
    // The order here is the meaning of the first benchmark argument, and stream() and the two
    // argument helpers count on exactly three entries. All three are built on the first call,
    // which the benchmarks make before their timed loops.
    static const DataSet sets[] = {
        {"mix", zyltest::mixedCorpus(kSize, 2024)}, {"cc1plus", compilerBinary()}, {"text", systemText()}};
    return sets[i];
}

// Ends each compression benchmark. The size passed in is that of the last iteration's output: 12
// MiB packed into 4 MiB gives a ratio of 3.0. An empty output gives 0 instead of a division by
// zero.
void finish(benchmark::State& state, const DataSet& d, size_t compressed)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(d.data.size()));
    state.counters["ratio"] = compressed ? double(d.data.size()) / double(compressed) : 0.0;
    state.SetLabel(d.name);
}

// ---- compression -----------------------------------------------------------

void DeflateOursLevel(benchmark::State& state)
{
    const DataSet& d = dataset(int(state.range(0)));
    zyltest::Lz77Options o;
    o.level = int(state.range(1));
    o.symbolsPerBlock = 32767;
    // Lives outside the loop so that later iterations can reuse its storage, and so that its final
    // size is there for the ratio.
    std::vector<uint8_t> z;
    for (auto _ : state) {
        zyltest::encodeLz77(d.data.data(), d.data.size(), o, z);
        benchmark::DoNotOptimize(z.data());
    }
    finish(state, d, z.size());
}

// The fastest encoder: fixed codes (range 1 = 0), or two passes a block
// (statistics, tables, header, coding) of range(1) KiB.
void DeflateOursFastest(benchmark::State& state)
{
    const DataSet& d = dataset(int(state.range(0)));
    zyltest::FastestOptions o;
    o.fixed = state.range(1) == 0;
    // The argument is in KiB: 64 becomes 65536 bytes. Argument 0 selects fixed codes and leaves
    // the block size at 0.
    o.blockSize = size_t(state.range(1)) << 10;
    std::vector<uint8_t> z;
    for (auto _ : state) {
        zyltest::encodeFastest(d.data.data(), d.data.size(), o, z);
        benchmark::DoNotOptimize(z.data());
    }
    finish(state, d, z.size());
}

#if defined(ZYL_HAVE_Z)
std::vector<uint8_t> zlibCompress(const std::vector<uint8_t>& in, int level)
{
    z_stream z{};
    // Negative window bits ask for raw deflate with a 32 KiB window and no zlib header or trailer.
    // The decoders below expect that form.
    deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // The bound is taken after the init because it depends on the stream's parameters. With that
    // much room a single deflate call with Z_FINISH can complete the stream.
    std::vector<uint8_t> out(deflateBound(&z, uLong(in.size())));
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = uInt(in.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    // Cuts the buffer from the bound to the bytes written, because callers use the vector's size
    // as the compressed size.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

void DeflateZlib(benchmark::State& state)
{
    const DataSet& d = dataset(int(state.range(0)));
    std::vector<uint8_t> z;
    for (auto _ : state) {
        // The time includes setting up the zlib state and allocating the output, since both happen
        // inside the helper.
        z = zlibCompress(d.data, int(state.range(1)));
        benchmark::DoNotOptimize(z.data());
    }
    finish(state, d, z.size());
}
#endif

#if defined(ZYL_HAVE_DEFLATE)
std::vector<uint8_t> libdeflateCompress(const std::vector<uint8_t>& in, int level)
{
    libdeflate_compressor* c = libdeflate_alloc_compressor(level);
    std::vector<uint8_t> out(libdeflate_deflate_compress_bound(c, in.size()));
    // The compressor writes into the full-size buffer before resize shrinks it to the returned
    // length. A return of 0 would mean the output did not fit, which the bound rules out.
    out.resize(libdeflate_deflate_compress(c, in.data(), in.size(), out.data(), out.size()));
    libdeflate_free_compressor(c);
    return out;
}

void DeflateLibdeflate(benchmark::State& state)
{
    const DataSet& d = dataset(int(state.range(0)));
    std::vector<uint8_t> z;
    for (auto _ : state) {
        z = libdeflateCompress(d.data, int(state.range(1)));
        benchmark::DoNotOptimize(z.data());
    }
    finish(state, d, z.size());
}
#endif

// ---- decompression -----------------------------------------------------------

// Streams to decode: 0 zlib level 6, 1 libdeflate level 6, 2 our fastest
// encoder (256 KiB blocks), 3 our level 6. Each decoder reads the same ones.
const std::vector<uint8_t>& stream(int set, int kind)
{
    // Indexed by data set and kind; an empty entry means not built yet. Callers fetch the stream
    // before their timed loop, so encoding is not counted. The reference stays valid for the whole
    // run because the array is static.
    static std::vector<uint8_t> cache[3][4];
    std::vector<uint8_t>& s = cache[set][kind];
    if (s.empty()) {
        const auto& in = dataset(set).data;
        if (kind == 0) {
#if defined(ZYL_HAVE_Z)
            s = zlibCompress(in, 6);
#endif
        } else if (kind == 1) {
#if defined(ZYL_HAVE_DEFLATE)
            s = libdeflateCompress(in, 6);
#endif
        } else if (kind == 2) {
            // Only the block size is set, so whether fixed codes are used follows the default in
            // FastestOptions.
            zyltest::FastestOptions o;
            o.blockSize = 256 << 10;
            zyltest::encodeFastest(in.data(), in.size(), o, s);
        } else {
            // The level is not set here: the name "ours-6" relies on the default level of
            // Lz77Options. If that default changes, the label has to change too.
            zyltest::Lz77Options o;
            o.symbolsPerBlock = 32767;
            zyltest::encodeLz77(in.data(), in.size(), o, s);
        }
    }
    return s;
}

// Indexed by kind, so the order must match the branches in stream().
const char* const kStreamNames[] = {"zlib-6", "libdeflate-6", "ours-fastest", "ours-6"};

// The decoders' counterpart of finish(): it counts the decoded bytes and names both the data and
// the encoder, but records no ratio.
void label(benchmark::State& state, int set, int kind)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(dataset(set).data.size()));
    state.SetLabel(std::string(dataset(set).name) + " " + kStreamNames[kind]);
}

void InflateOurs(benchmark::State& state)
{
    const int set = int(state.range(0)), kind = int(state.range(1));
    const auto& z = stream(set, kind);
    const size_t n = dataset(set).data.size();
    // A plain array is left uninitialised, while a vector would first write zeros over it. The
    // capacity is exactly the original size, so a correct stream fills it completely.
    std::unique_ptr<uint8_t[]> out(new uint8_t[n]);
    zyltest::InflateOptions o;
    o.outBuf = out.get();
    o.outCap = n;
    for (auto _ : state) {
        const zyltest::Inflated r = zyltest::inflateRaw(z, o);
        // The size is checked as well as the status, so a stream that ends early but cleanly is
        // still reported.
        if (r.result != zyltest::InflateResult::Ok || r.size != n)
            state.SkipWithError("inflate failed");
        benchmark::DoNotOptimize(out.get());
    }
    // Compares the output of the last iteration only, after the loop, so the check costs no
    // measured time.
    if (std::memcmp(out.get(), dataset(set).data.data(), n))
        state.SkipWithError("wrong output");
    label(state, set, kind);
}

#if defined(ZYL_HAVE_Z)
void InflateZlib(benchmark::State& state)
{
    const int set = int(state.range(0)), kind = int(state.range(1));
    const auto& z = stream(set, kind);
    const size_t n = dataset(set).data.size();
    std::unique_ptr<uint8_t[]> out(new uint8_t[n]);
    for (auto _ : state) {
        z_stream s{};
        inflateInit2(&s, -15);
        s.next_in = const_cast<Bytef*>(z.data());
        s.avail_in = uInt(z.size());
        s.next_out = out.get();
        s.avail_out = uInt(n);
        // The whole input and an output buffer of the exact size are given at once, so one call
        // has to reach the end of the stream. Any other status counts as a failure.
        if (inflate(&s, Z_FINISH) != Z_STREAM_END)
            state.SkipWithError("zlib inflate failed");
        inflateEnd(&s);
        benchmark::DoNotOptimize(out.get());
    }
    label(state, set, kind);
}
#endif

#if defined(ZYL_HAVE_DEFLATE)
void InflateLibdeflate(benchmark::State& state)
{
    const int set = int(state.range(0)), kind = int(state.range(1));
    const auto& z = stream(set, kind);
    const size_t n = dataset(set).data.size();
    std::unique_ptr<uint8_t[]> out(new uint8_t[n]);
    // Allocated once and reused for every iteration, whereas the zlib benchmark sets up its state
    // inside the loop.
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    for (auto _ : state) {
        // With a null pointer for the actual size, libdeflate succeeds only if the stream yields
        // exactly n bytes, so no separate size check is needed.
        if (libdeflate_deflate_decompress(d, z.data(), z.size(), out.get(), n, nullptr) != LIBDEFLATE_SUCCESS)
            state.SkipWithError("libdeflate failed");
        benchmark::DoNotOptimize(out.get());
    }
    libdeflate_free_decompressor(d);
    label(state, set, kind);
}
#endif

// Registers every data set with every level, so four levels make 12 cases. The benchmark reads the
// set as range(0) and the level as range(1).
void levelArgs(benchmark::internal::Benchmark* b, std::initializer_list<int> levels)
{
    for (int set = 0; set < 3; ++set)
        for (int l : levels)
            b->Args({set, l});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

void streamArgs(benchmark::internal::Benchmark* b)
{
    for (int set = 0; set < 3; ++set)
        for (int kind = 0; kind < 4; ++kind)
            b->Args({set, kind});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

// levelArgs needs a list besides the benchmark, so a lambda supplies it; streamArgs takes only the
// benchmark and is passed directly. For this encoder the numbers are block sizes in KiB, with 0
// for fixed codes.
BENCHMARK(DeflateOursFastest)->Apply([](auto* b) { levelArgs(b, {0, 64, 256, 1024}); });
BENCHMARK(DeflateOursLevel)->Apply([](auto* b) { levelArgs(b, {0, 1, 2, 4, 6, 9, 11, 14, 16, 19, 21, 26, 29}); });
#if defined(ZYL_HAVE_Z)
BENCHMARK(DeflateZlib)->Apply([](auto* b) { levelArgs(b, {1, 2, 4, 6, 9}); });
#endif
#if defined(ZYL_HAVE_DEFLATE)
// libdeflate's levels go up to 12, while zlib's end at 9, so the two lists match by rank and not
// by number.
BENCHMARK(DeflateLibdeflate)->Apply([](auto* b) { levelArgs(b, {1, 3, 6, 9, 12}); });
#endif
BENCHMARK(InflateOurs)->Apply(streamArgs);
#if defined(ZYL_HAVE_Z)
BENCHMARK(InflateZlib)->Apply(streamArgs);
#endif
#if defined(ZYL_HAVE_DEFLATE)
BENCHMARK(InflateLibdeflate)->Apply(streamArgs);
#endif
