// Block sort against libbz2's whole compression of the same 900 KiB blocks,
// and ZFP fixed-rate block coding against libzfp; bytes per second of input.
#include "zylcompress.h"

#include <benchmark/benchmark.h>
#if defined(ZYL_HAVE_BZ2)
#include <bzlib.h>
#endif
#if defined(ZYL_HAVE_ZFP)
#include <zfp.h>
#endif

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// 921,600 bytes, the input size of every block-sort and bzip2 run here.
constexpr int kBlock = 900 * 1024;

// Text-like data (words of a small vocabulary) and random bytes.
const std::vector<uint8_t>& block(int kind)
{
    // Both inputs are made once, on the first call with either kind, and shared by reference, so
    // the two libraries read identical bytes.
    static const std::vector<uint8_t> text = [] {
        std::vector<uint8_t> v;
        std::mt19937 g(1);
        const char* words[] = {"the ", "compression ", "of ", "blocks ", "sorts ", "rotations\n", "and ", "a ",
                               "library ", "with ", "numbers ", "1234 "};
        // The inner loop checks the size as well, so the last word is cut where needed and the
        // block is exactly kBlock bytes long.
        while (v.size() < size_t(kBlock))
            for (const char* c = words[g() % 12]; *c && v.size() < size_t(kBlock); ++c)
                v.push_back(uint8_t(*c));
        return v;
    }();
    static const std::vector<uint8_t> random = [] {
        std::vector<uint8_t> v(kBlock);
        std::mt19937 g(2);
        for (auto& x : v)
            x = uint8_t(g());
        return v;
    }();
    // 0 selects the text and any other value the random bytes.
    return kind ? random : text;
}

void BWTFwd_zyl(benchmark::State& st)
{
    const auto& b = block(int(st.range(0)));
    int size = 0;
    // The scratch size depends on the block length and has to be asked for before the buffer is
    // made.
    zylsBWTFwdGetSize_8u(kBlock, &size);
    std::vector<uint8_t> buf(static_cast<size_t>(size)), out(kBlock);
    int idx = 0;
    for (auto _ : st) {
        zylsBWTFwd_8u(b.data(), out.data(), kBlock, &idx, buf.data());
        // Keeps the compiler from treating the output as unused.
        benchmark::DoNotOptimize(out.data());
    }
    st.SetBytesProcessed(int64_t(st.iterations()) * kBlock);
}
// Registers the text block as argument 0 and the random block as 1.
BENCHMARK(BWTFwd_zyl)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

#if defined(ZYL_HAVE_BZ2)
void Bzip2Compress_libbz2(benchmark::State& st)
{
    const auto& b = block(int(st.range(0)));
    // Random bytes do not shrink, so the output needs headroom: 921,600 + 18,432 + 1,000 = 941,032
    // bytes.
    std::vector<char> out(kBlock + kBlock / 50 + 1000);
    for (auto _ : st) {
        // The length is capacity on entry and compressed size on return, so it is set again for
        // each call; otherwise the next one would see only the previous result's size as room.
        unsigned int len = unsigned(out.size());
        BZ2_bzBuffToBuffCompress(out.data(), &len, const_cast<char*>(reinterpret_cast<const char*>(b.data())),
                                 unsigned(kBlock), 9, 0, 30);
        benchmark::DoNotOptimize(out.data());
    }
    st.SetBytesProcessed(int64_t(st.iterations()) * kBlock);
}
BENCHMARK(Bzip2Compress_libbz2)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
#endif

// ZFP: 4096 smooth blocks at a fixed rate of 8 bits a value (512 bits a block).
constexpr int kZfpBlocks = 4096;
// 262,144 floats, where each run of 64 consecutive values forms one 4 x 4 x 4 block.
const std::vector<float>& zfpData()
{
    static const std::vector<float> v = [] {
        std::vector<float> d(size_t(kZfpBlocks) * 64);
        // A slow wave of amplitude 100 runs across all blocks, plus a small ripple that repeats in
        // each block of 64.
        for (size_t i = 0; i < d.size(); ++i)
            d[i] = float(std::sin(double(i) * 0.001) * 100.0 + std::cos(double(i % 64) * 0.3));
        return d;
    }();
    return v;
}

void ZfpEncode_zyl(benchmark::State& st)
{
    const auto& d = zfpData();
    // At 512 bits a block takes 64 bytes, so 262,144 bytes hold the stream and 64 more are spare.
    // The state vector carries the coder's position between calls.
    std::vector<uint8_t> buf(kZfpBlocks * 64 + 64), state(576);
    for (auto _ : st) {
        // The order matters: Init binds the buffer and restarts at its beginning, Set fixes the
        // rate, then come the blocks and the flush. Repeating Init in each pass keeps the stream
        // within the buffer.
        zylsEncodeZfpInit_32f(buf.data(), int(buf.size()), state.data());
        // Equal minimum and maximum of 512 bits make the rate fixed. The libzfp side gets the same
        // four numbers.
        zylsEncodeZfpSet_32f(512, 512, 64, -1074, state.data());
        // Steps are in bytes: 4 floats make a row of 16, and 4 rows make a plane of 64.
        for (int b = 0; b < kZfpBlocks; ++b)
            zylsEncodeZfp444_32f(d.data() + 64 * b, 16, 64, state.data());
        // Writes out the bits still held in the state, so it belongs to the work being timed.
        zylsEncodeZfpFlush_32f(state.data());
        benchmark::DoNotOptimize(buf.data());
    }
    // A block is 64 floats of 4 bytes, 256 bytes, so one pass counts 1,048,576 bytes of
    // uncompressed data.
    st.SetBytesProcessed(int64_t(st.iterations()) * kZfpBlocks * 256);
}
BENCHMARK(ZfpEncode_zyl);

void ZfpDecode_zyl(benchmark::State& st)
{
    const auto& d = zfpData();
    std::vector<uint8_t> buf(kZfpBlocks * 64 + 64), state(576);
    // The stream is encoded once, outside the timing loop. The same state memory then serves the
    // decoder, which initialises it afresh.
    zylsEncodeZfpInit_32f(buf.data(), int(buf.size()), state.data());
    zylsEncodeZfpSet_32f(512, 512, 64, -1074, state.data());
    for (int b = 0; b < kZfpBlocks; ++b)
        zylsEncodeZfp444_32f(d.data() + 64 * b, 16, 64, state.data());
    zylsEncodeZfpFlush_32f(state.data());
    std::vector<float> out(64);
    for (auto _ : st) {
        zylsDecodeZfpInit_32f(buf.data(), int(buf.size()), state.data());
        // The decoder must get the parameters used for encoding, because they determine where each
        // block ends.
        zylsDecodeZfpSet_32f(512, 512, 64, -1074, state.data());
        // Blocks come back in the order they were written, the state moving on by one each time.
        // All of them land in the same 64 floats, so memory traffic stays small.
        for (int b = 0; b < kZfpBlocks; ++b)
            zylsDecodeZfp444_32f(state.data(), out.data(), 16, 64);
        benchmark::DoNotOptimize(out.data());
    }
    st.SetBytesProcessed(int64_t(st.iterations()) * kZfpBlocks * 256);
}
BENCHMARK(ZfpDecode_zyl);

#if defined(ZYL_HAVE_ZFP)
void ZfpEncode_libzfp(benchmark::State& st)
{
    const auto& d = zfpData();
    std::vector<uint8_t> buf(kZfpBlocks * 64 + 64);
    // The bit stream works directly on buf and does not own it, so the vector must outlive both
    // handles.
    bitstream* bs = stream_open(buf.data(), buf.size());
    zfp_stream* zs = zfp_stream_open(bs);
    zfp_stream_set_params(zs, 512, 512, 64, -1074);
    for (auto _ : st) {
        // Goes back to the start of the buffer; without it the second pass would write on past the
        // end.
        zfp_stream_rewind(zs);
        for (int b = 0; b < kZfpBlocks; ++b)
            zfp_encode_block_float_3(zs, d.data() + 64 * b);
        zfp_stream_flush(zs);
        benchmark::DoNotOptimize(buf.data());
    }
    st.SetBytesProcessed(int64_t(st.iterations()) * kZfpBlocks * 256);
    // Closing the zfp stream leaves the bit stream open, so each handle is closed on its own.
    zfp_stream_close(zs);
    stream_close(bs);
}
BENCHMARK(ZfpEncode_libzfp);

void ZfpDecode_libzfp(benchmark::State& st)
{
    const auto& d = zfpData();
    std::vector<uint8_t> buf(kZfpBlocks * 64 + 64);
    bitstream* bs = stream_open(buf.data(), buf.size());
    zfp_stream* zs = zfp_stream_open(bs);
    zfp_stream_set_params(zs, 512, 512, 64, -1074);
    for (int b = 0; b < kZfpBlocks; ++b)
        zfp_encode_block_float_3(zs, d.data() + 64 * b);
    // The flush has to come before the first rewind, or the last bits might not have reached the
    // buffer that the loop decodes.
    zfp_stream_flush(zs);
    float out[64];
    for (auto _ : st) {
        // Each pass reads the same encoded stream again from its first block.
        zfp_stream_rewind(zs);
        for (int b = 0; b < kZfpBlocks; ++b)
            zfp_decode_block_float_3(zs, out);
        benchmark::DoNotOptimize(out);
    }
    st.SetBytesProcessed(int64_t(st.iterations()) * kZfpBlocks * 256);
    zfp_stream_close(zs);
    stream_close(bs);
}
BENCHMARK(ZfpDecode_libzfp);
#endif

} // namespace
