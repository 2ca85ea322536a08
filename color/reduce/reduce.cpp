// Bit reduction to fewer levels: plain quantisation, Floyd-Steinberg,
// Jarvis-Judice-Ninke and Stucki error diffusion, and ordered dithering with
// the 4x4 Bayer matrix, each dithering kind optionally with noise from
// tables built in the caller's work buffer from seed 0.
#include "zylcolor.h"

#include "color/reduce/rand.h"
#include "color/reduce/reduce.h"
#include "image/frame/roi.h"

#include <cmath>
#include <cstring>

namespace {

using namespace cc;

// Layout codes of the kernels.
constexpr int32_t kCodeC1 = 1, kCodeC3 = 3, kCodeAC4 = 4, kCodeC4 = 5;

// Number of channels to process, not the number stored: AC4 gives 3 although its pixels are four
// elements wide. An unknown code gives 0, which makes the channel loops of the dithering kernels
// do nothing.
inline int ownChannels(int32_t code)
{
    return code == kCodeC1 ? 1 : code == kCodeC3 || code == kCodeAC4 ? 3 : code == kCodeC4 ? 4 : 0;
}
// Elements from one pixel to the next. AC4 and C4 both step by 4; only the channel count tells
// them apart.
inline int ownStride(int32_t code)
{
    return code == kCodeC1 ? 1 : code == kCodeC3 ? 3 : 4;
}

// The matrix fractions k / 15 in single precision.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
// Masking with 3 repeats the 4x4 tile over the image, so (y 5, x 6) reads the same cell as (1, 2),
// 14 / 15 = 0.933. The fractions include both ends, 0 and 1.
inline float ownBayerFrac(int y, int x)
{
    return float(kBayer[y & 3][x & 3]) / 15.0f;
}

// ---- the work buffer ----------------------------------------------------------

constexpr int64_t kNoiseBytes = 6144;
// Distance between the two generator states that follow the tables, 56 bytes. The size query
// rounds each state up to 64, so it reserves slightly more than the kernels use.
constexpr int64_t kStateBytes = int64_t(sizeof(UniformRandState));

// Moves up to the next multiple of 64. An address ending in 5 moves by 59 bytes, and an aligned
// one stays put because the outer mask turns 64 into 0. The move is at most 63 bytes, which the
// extra 64 in the size query covers.
inline uint8_t* ownAlign64(uint8_t* p)
{
    return p + ((64 - (reinterpret_cast<uintptr_t>(p) & 63)) & 63);
}

// Pointers into the caller's work buffer, not owned here. They are usable only during the kernel
// call that built the tables, and stay null in the kernels without noise.
struct NoiseTables {
    const float* noise;
    const uint16_t* offset;
    // The pixel's entry: column x, row term 2y.
    float at(int64_t x, int32_t row2) const
    {
        // The column's random offset breaks up the repeat of the 1024 values along a row. With x =
        // 1030, row2 = 6 and offset[6] = 100 the sum is 1136, and the mask gives entry 112. The
        // mask also brings an offset of 1024 back into the table.
        const int32_t i = (int32_t(x) + row2 + int32_t(offset[x & 1023])) & 1023;
        return noise[i];
    }
};

// Builds both tables at the aligned base: indices 0..1024 from the 16-bit
// generator, values in [low, high) from the single-precision one, both from
// seed 0.
NoiseTables ownccNoiseTables(uint8_t* base, float low, float high)
{
    // Layout from the base: 1024 floats in bytes 0 to 4095, 1024 16-bit offsets up to byte 6143,
    // then the two generator states at 6144 and 6200. The error rows of the diffusion kernels
    // start after both states, so a change here must be matched there and in the size query.
    void* s16 = base + kNoiseBytes;
    void* s32 = base + kNoiseBytes + kStateBytes;
    auto* idx = reinterpret_cast<int16_t*>(base + 4096);
    auto* val = reinterpret_cast<float*>(base);
    (void)ownsRandUniformInit_16s(s16, 0, 1024, 0);
    (void)ownsRandUniform_16s(idx, 1024, s16);
    (void)ownsRandUniformInit_32f(s32, low, high, 0);
    (void)ownccRandUniform_32f(val, 1024, s32);
    // The fixed seed makes the tables depend on low and high alone, so equal arguments give equal
    // noise in every call and nothing in the buffer has to survive between calls.
    return {val, reinterpret_cast<const uint16_t*>(idx)};
}

template <class T>
inline T* ownRowAt(T* p, int64_t stepBytes, int64_t y)
{
    return ownRowPtr(p, stepBytes, y);
}

// ---- plain quantisation -------------------------------------------------------

template <class P>
StatusCode ownccReduceBits_None(const typename P::Src* pSrc, int64_t srcStep, typename P::Dst* pDst, int64_t dstStep,
                                RoiSize roi, int32_t n, int32_t code)
{
    // A code without a kernel layout reports success and leaves the destination untouched. The
    // exports here pass only 1, 3, 4 and 5.
    if (code < 1 || code > 5 || code == 2)
        return StatusOk;
    // N is the number of steps between levels, one less than the level count. The caller has
    // already made sure it is at least 1, so the division is defined. Five levels give N = 4, s =
    // 0.25 and h = 0.125.
    const float N = float(n), s = 1.0f / N, h = s * 0.5f;
    const int ch = code == kCodeAC4 ? 3 : code == kCodeC4 ? 4 : code;
    const int stride = ownStride(code);
    for (int64_t y = 0; y < roi.height; ++y) {
        const auto* sr = ownRowAt(pSrc, srcStep, y);
        auto* dr = ownRowAt(pDst, dstStep, y);
        for (int64_t x = 0; x < roi.width; ++x)
            for (int c = 0; c < ch; ++c) {
                const float v = P::norm(sr[x * stride + c]);
                // Truncation finds the level below, and the remainder decides whether to go one
                // step up. With N = 4, v = 0.40 gives k = 1, lower = 0.25 and remainder 0.15 >
                // 0.125, so level 0.5. An exact tie such as 0.375 stays at the lower level.
                const int32_t k = ownTruncI(N * v);
                const float lower = s * float(k);
                const float level = (v - lower > h) ? lower + s : lower;
                // Saturated before the bias: a float far below 0 truncates
                // to the bottom of int32.
                const int32_t out = ownClampI(ownTruncI(P::kFull * level), 0, int32_t(P::kFull)) - P::kBias;
                // The bias comes off only after the clamp, so the value stored lies between -kBias
                // and kFull - kBias. For AC4 the loop ends at the third channel and the fourth
                // destination element keeps its content.
                dr[x * stride + c] = typename P::Dst(out);
            }
    }
    return StatusOk;
}

// ---- error diffusion ----------------------------------------------------------

// The level below or above V against threshold T; err receives V - level.
inline float ownLevel(float V, float q, float r, float T)
{
    // r has to be the reciprocal of q, so that V * r counts whole steps. With q = 51 and T = 25.5,
    // V = 100 gives k = 1 and lower = 51; the remainder 49 exceeds T, so the result is 102. The
    // callers then store V - level = -2 as the error. They handle negative V before the call, as
    // truncation toward zero would pick the level above it.
    const int32_t k = ownTruncI(V * r);
    const float lower = q * float(k);
    return (V - lower > T) ? lower + q : lower;
}

// Floyd-Steinberg: two error rows of width + 2 cells (a guard cell at each
// end), cleared once per call and swapped after every row, across channels
// too, so a channel's first row takes the previous channel's last errors.
template <class P, bool kNoise>
StatusCode ownccReduceBits_FS(const typename P::Src* pSrc, int64_t srcStep, typename P::Dst* pDst, int64_t dstStep,
                              RoiSize roi, int32_t n, int32_t noise, int32_t code, uint8_t* pBuffer)
{
    // The buffer is required even without noise, because the error rows live in it.
    if (!pBuffer)
        return StatusNullPointer;
    uint8_t* base = ownAlign64(pBuffer);
    const float L = float(n);
    float q, r;
    // Sets q, the distance between output levels in the working scale of the samples, and r, the
    // factor that turns a sample into a count of such steps.
    P::stepOf(L, q, r);
    NoiseTables nt{};
    float* area = reinterpret_cast<float*>(base);
    if constexpr (kNoise) {
        // The thresholds are spread evenly around 50 * c, and the noise amount sets the width: 20
        // gives 30 * c to 70 * c, and 100 gives -50 * c to 150 * c.
        const float c = P::noiseFactor(L);
        nt = ownccNoiseTables(base, c * float(50 - noise), c * float(50 + noise));
        // With noise the tables and both states come first, so the error rows move behind them;
        // otherwise the clearing below would wipe the thresholds.
        area = reinterpret_cast<float*>(base + kNoiseBytes + 2 * kStateBytes);
    }
    const int64_t w = roi.width;
    // The caller's buffer may hold anything, and the first row already reads the row above it and
    // its own left guard, so all cells must start at zero.
    std::memset(area, 0, size_t(2 * w + 4) * sizeof(float));
    // Each pointer is set one cell in, so that index -1 and index w are valid guards. For w = 4
    // the rows start at cells 1 and 7 and together span cells 0 to 11, the 2 * w + 4 cells cleared
    // above. The guards are never written and stay 0.
    float* rows[2] = {area + 1, area + w + 3};
    const int ch = ownChannels(code), stride = ownStride(code);
    // Orders of the fused sums: the rounding sources add the left error last.
    constexpr bool kOrderB = P::kFloat || (P::kSrc == SrcKind::S16 && P::kDst == DstKind::U8);
    // For the float pairs, sums below this small positive bound, and not just negative ones, go to
    // the lowest output with no error kept.
    constexpr float kBottom = P::kFloat ? 1.1920929e-07f : 0.0f;
    const float half = q * 0.5f;
    int cur = 1;
    // Each channel is a complete pass over the image, and cur is not reset between passes. Putting
    // the channel loop inside the row loop would mix the errors of different channels and change
    // the output.
    for (int c = 0; c < ch; ++c)
        for (int64_t y = 0; y < roi.height; ++y) {
            const auto* sr = ownRowAt(pSrc, srcStep, y) + c;
            auto* dr = ownRowAt(pDst, dstStep, y) + c;
            const float* above = rows[1 - cur];
            float* now = rows[cur];
            for (int64_t j = 0; j < w; ++j) {
                const float s = P::work(sr[j * stride]);
                float t;
                // Both branches gather the same weighted errors: 7 from the left, 1 from above
                // left, 5 from above and 3 from above right. They differ only in the order of
                // rounding, which can change the last bit and so tip a pixel to another level.
                if constexpr (kOrderB) {
                    t = std::fma(now[j - 1], 7.0f, above[j - 1]);
                    t = std::fma(3.0f, above[j + 1], t);
                    t = std::fma(5.0f, above[j], t);
                } else {
                    t = std::fma(above[j + 1], 3.0f, above[j - 1]);
                    t = std::fma(5.0f, above[j], t);
                    t = std::fma(7.0f, now[j - 1], t);
                }
                // The weights add up to 16, and 0.0625 is 1 / 16. A left error of 8 and an error
                // above of 4 give 56 + 20 = 76, so 4.75 is added to the sample.
                const float V = std::fma(t, 0.0625f, s);
                // Sums at or beyond either end take the extreme output and leave a zero error.
                // What was cut off is dropped, so it does not build up across a saturated area and
                // spill past its edge.
                if (V >= P::kTop) {
                    dr[j * stride] = typename P::Dst(P::kHi);
                    now[j] = 0.0f;
                } else if (V < kBottom) {
                    dr[j * stride] = typename P::Dst(P::kLo);
                    now[j] = 0.0f;
                } else {
                    // The noise table replaces the fixed half step as the threshold, so noise
                    // changes which pixels go up but not the set of levels.
                    const float T = kNoise ? nt.at(j, int32_t(2 * y)) : half;
                    const float level = ownLevel(V, q, r, T);
                    // The error is taken from the level in floating point, before conversion to
                    // the output type, so rounding done by the conversion is not diffused.
                    now[j] = V - level;
                    dr[j * stride] = P::template conv<kOrderB>(level);
                }
            }
            // The row just written becomes the row above, and the older one is overwritten next.
            // It needs no clearing, since the current row is read only at j - 1, which is either
            // the guard or already written.
            cur = 1 - cur;
        }
    return StatusOk;
}

// Jarvis-Judice-Ninke (kind 2) and Stucki (kind 3): three error rows of
// width + 4 cells (two guards at each end) whose roles rotate after every
// row, cleared once per call.
template <class P, bool kNoise>
StatusCode ownccReduceBits_JS(const typename P::Src* pSrc, int64_t srcStep, typename P::Dst* pDst, int64_t dstStep,
                              RoiSize roi, int32_t n, int32_t noise, int32_t code, int32_t kind, uint8_t* pBuffer)
{
    // As in Floyd-Steinberg, the error rows make the buffer necessary with or without noise.
    if (!pBuffer)
        return StatusNullPointer;
    uint8_t* base = ownAlign64(pBuffer);
    const float L = float(n);
    float q, r;
    P::stepOf(L, q, r);
    NoiseTables nt{};
    float* area = reinterpret_cast<float*>(base);
    if constexpr (kNoise) {
        const float c = P::noiseFactor(L);
        nt = ownccNoiseTables(base, c * float(50 - noise), c * float(50 + noise));
        // Skips the same tables and states as the Floyd-Steinberg kernel; the three error rows
        // follow directly.
        area = reinterpret_cast<float*>(base + kNoiseBytes + 2 * kStateBytes);
    }
    const int64_t w = roi.width;
    // Three rows of w + 4 floats, the 12 * w + 48 bytes that the size query counts for these
    // kinds.
    std::memset(area, 0, size_t(3 * (w + 4)) * sizeof(float));
    // Weights: current row x-2, x-1; row above x-2..x+2; two above x-2..x+2.
    const bool stucki = kind == 3;
    // Indexed by column from x - 2. Only the two pixels to the left have an error in the current
    // row so far.
    const float wc[2] = {stucki ? 4.0f : 5.0f, stucki ? 8.0f : 7.0f};
    const float wa[5] = {stucki ? 2.0f : 3.0f, stucki ? 4.0f : 5.0f, stucki ? 8.0f : 7.0f, stucki ? 4.0f : 5.0f,
                         stucki ? 2.0f : 3.0f};
    const float wt[5] = {1.0f, stucki ? 2.0f : 3.0f, stucki ? 4.0f : 5.0f, stucki ? 2.0f : 3.0f, 1.0f};
    // The reciprocal of the weight sum. Stucki adds up to 12 + 20 + 10 = 42 and
    // Jarvis-Judice-Ninke to 12 + 23 + 13 = 48, so an error is passed on in full away from the
    // image borders. A change to the weights needs a new D.
    const float D = stucki ? 0.023809524f : 0.020833334f;
    // Each pointer sits two cells into its row, so indices -2 to w + 1 are valid. For w = 4 the
    // rows start at cells 2, 10 and 18 of 24.
    float* role[3] = {area + 2, area + w + 6, area + 2 * w + 10}; // two above, above, current
    const int ch = ownChannels(code), stride = ownStride(code);
    const float half = q * 0.5f;
    // The rotated roles carry over from one channel to the next, so the first two rows of a later
    // channel take errors from the last rows of the channel before.
    for (int c = 0; c < ch; ++c)
        for (int64_t y = 0; y < roi.height; ++y) {
            const auto* sr = ownRowAt(pSrc, srcStep, y) + c;
            auto* dr = ownRowAt(pDst, dstStep, y) + c;
            const float* two = role[0];
            const float* above = role[1];
            float* now = role[2];
            for (int64_t x = 0; x < w; ++x) {
                float col[4];
                // Sums the errors by column for x - 2 to x + 1. The current row joins only for the
                // two columns on the left, because its cells from x onward still hold errors of an
                // older row.
                for (int k = 0; k < 4; ++k) {
                    const int64_t i = x - 2 + k;
                    float v = above[i] * wa[k] + two[i] * wt[k];
                    if (k < 2)
                        v = v + now[i] * wc[k];
                    col[k] = v;
                }
                // Columns are added in the pairs 0 with 2 and 1 with 3, and column x + 2 follows,
                // the farther row first. Floating-point addition depends on the order, so
                // regrouping can change low bits and with them the chosen level.
                float E = (col[0] + col[2]) + (col[1] + col[3]);
                E = E + two[x + 2] * wt[4];
                E = E + above[x + 2] * wa[4];
                // With Stucki weights a single left error of 21 gives E = 8 * 21 = 168, which D
                // turns into an addition of about 4.
                const float V = P::work(sr[x * stride]) + E * D;
                if (V >= P::kTop) {
                    dr[x * stride] = typename P::Dst(P::kHi);
                    // A clipped pixel passes nothing on, as in the Floyd-Steinberg kernel. The
                    // lower bound here is plain zero for every pair, without the small cutoff used
                    // there.
                    now[x] = 0.0f;
                } else if (V < 0.0f) {
                    dr[x * stride] = typename P::Dst(P::kLo);
                    now[x] = 0.0f;
                } else {
                    const float T = kNoise ? nt.at(x, int32_t(2 * y)) : half;
                    const float level = ownLevel(V, q, r, T);
                    // Keeps the signed remainder for the next two pixels and the next two rows. It
                    // is negative when the level was rounded up.
                    now[x] = V - level;
                    dr[x * stride] = P::template conv<false>(level);
                }
            }
            // The row above becomes two above, the current row becomes the row above, and the
            // oldest row is reused for writing. The pointer has to be saved first, as the next
            // assignment overwrites it.
            float* old = role[0];
            role[0] = role[1];
            role[1] = role[2];
            role[2] = old;
        }
    return StatusOk;
}

// ---- ordered dithering --------------------------------------------------------

// kNoise: the noise value moves the matrix fraction before the scaling by
// the step. kC4: the four-channel kernels, whose written values add no half.
template <class P, bool kNoise, bool kC4>
StatusCode ownccReduceBits_Bayer(const typename P::Src* pSrc, int64_t srcStep, typename P::Dst* pDst, int64_t dstStep,
                                 RoiSize roi, int32_t n, int32_t noise, int32_t code, uint8_t* pBuffer)
{
    // Without noise the tables stay empty and are never read, so this kernel then accepts a null
    // buffer.
    NoiseTables nt{};
    if constexpr (kNoise) {
        if (!pBuffer)
            return StatusNullPointer;
        // Here the noise is a shift of the matrix fraction rather than a threshold of its own: an
        // amount of 20 gives values from -0.2 to 0.2. No error rows are needed, so the tables are
        // all that the buffer holds.
        nt = ownccNoiseTables(ownAlign64(pBuffer), float(-noise) * 0.01f, float(noise) * 0.01f);
    }
    float q, r;
    P::stepOf(float(n), q, r);
    // The four-channel kernel fixes both numbers at 4 and does not look at the code.
    const int ch = kC4 ? 4 : ownChannels(code), stride = kC4 ? 4 : ownStride(code);
    for (int64_t y = 0; y < roi.height; ++y) {
        const auto* sr = ownRowAt(pSrc, srcStep, y);
        auto* dr = ownRowAt(pDst, dstStep, y);
        for (int64_t x = 0; x < roi.width; ++x) {
            const float m = ownBayerFrac(int(y), int(x));
            // The threshold is computed once for each pixel and shared by its channels. With q =
            // 51 and the fraction 8 / 15 it is 27.2: a sample of 100 has remainder 49 and goes up
            // to 102, while 70 has remainder 19 and stays at 51.
            const float t = kNoise ? (m + nt.at(x, int32_t(2 * y))) * q : q * m;
            for (int c = 0; c < ch; ++c) {
                const float v = P::work(sr[x * stride + c]);
                // Finds the level at or below the sample, as ownLevel does, but keeps the
                // remainder apart for the comparison with the matrix threshold.
                const int32_t k = ownTruncI(v * r);
                const float b = float(k) * q;
                const float d = v - b;
                typename P::Dst out;
                if constexpr (kNoise && !kC4) {
                    // With noise (one to three channels) the rounding members
                    // add a half to the level.
                    const float s = (t < d) ? q : 0.0f;
                    // For 16-bit signed input with 8-bit output the level is still in the wider
                    // scale, so the shift by 8 brings it down: 25700.5 truncates to 25700 and
                    // gives 100. The half is added before the step, and the clamp keeps the result
                    // within a byte.
                    if constexpr (P::kSrc == SrcKind::S16 && P::kDst == DstKind::U8)
                        out = typename P::Dst(ownClampI(ownTruncI((b + 0.5f) + s) >> 8, 0, 255));
                    else
                        out = P::template conv<P::kFloat>(b + s);
                } else {
                    // The comparison is strict, so a sample that lies exactly on a level stays
                    // there even where the matrix fraction is 0.
                    out = P::template conv<false>((d > t) ? b + q : b);
                }
                dr[x * stride + c] = out;
            }
        }
    }
    return StatusOk;
}

// ---- the exports' body ----------------------------------------------------------

template <class T>
inline int64_t ownElemBytes(int32_t step)
{
    // Element steps: the byte step in whole elements, rounded toward zero so
    // that an upward step that is not a multiple keeps rows inside the image.
    return int64_t(step) / int64_t(sizeof(T)) * int64_t(sizeof(T));
}

// Shared body of all the exports: checks the arguments in a fixed order, which decides the status
// when several are wrong, and then picks the kernel. Nothing is written before the checks have
// passed. The buffer is checked later, by the kernels that need it.
template <class P>
StatusCode ownccReduceBits(const typename P::Src* pSrc, int32_t srcStep, typename P::Dst* pDst, int32_t dstStep,
                           RoiSize roi, int32_t noise, int32_t kind, int32_t levels, uint8_t* pBuffer, int32_t code)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // The unsigned cast turns a negative amount into a huge number, so one comparison enforces 0
    // to 100.
    if (uint32_t(noise) > 100u)
        return StatusBadNoise;
    // Accepts 2 to kMaxN + 1 levels. A count of 1 gives -1, which wraps to a huge value and is
    // rejected, so n below is at least 1 and no kernel divides by zero.
    if (uint32_t(levels - 2) > uint32_t(P::kMaxN - 1))
        return StatusBadLevels;
    if (uint32_t(kind) > 4u)
        return StatusBadDitherType;
    const int32_t n = levels - 1;
    using S = typename P::Src;
    using D = typename P::Dst;
    // Both forms of the step are kept because the kernels differ: plain quantisation and
    // four-channel ordered dithering use the byte step as given, the others the one cut to whole
    // elements. For a float image 1030 becomes 1028, and -1030 becomes -1028.
    const int64_t sb = srcStep, db = dstStep;
    const int64_t se = ownElemBytes<S>(srcStep), de = ownElemBytes<D>(dstStep);
    switch (kind) {
    // Plain quantisation takes neither noise nor buffer, so a valid noise amount has no effect
    // here.
    case 0:
        return ownccReduceBits_None<P>(pSrc, sb, pDst, db, roi, n, code);
    case 1:
        // A noise amount of 0 selects the variant with the fixed half-step threshold, which builds
        // no tables.
        return noise ? ownccReduceBits_FS<P, true>(pSrc, se, pDst, de, roi, n, noise, code, pBuffer)
                     : ownccReduceBits_FS<P, false>(pSrc, se, pDst, de, roi, n, 0, code, pBuffer);
    case 2:
    case 3:
        // Kinds 2 and 3 share one kernel, which receives the kind to choose its weights.
        return noise ? ownccReduceBits_JS<P, true>(pSrc, se, pDst, de, roi, n, noise, code, kind, pBuffer)
                     : ownccReduceBits_JS<P, false>(pSrc, se, pDst, de, roi, n, 0, code, kind, pBuffer);
    // Only kind 4, ordered dithering, gets here, because larger values were rejected above.
    default:
        if (code == kCodeC4)
            return noise ? ownccReduceBits_Bayer<P, true, true>(pSrc, sb, pDst, db, roi, n, noise, code, pBuffer)
                         : ownccReduceBits_Bayer<P, false, true>(pSrc, sb, pDst, db, roi, n, 0, code, pBuffer);
        return noise ? ownccReduceBits_Bayer<P, true, false>(pSrc, se, pDst, de, roi, n, noise, code, pBuffer)
                     : ownccReduceBits_Bayer<P, false, false>(pSrc, se, pDst, de, roi, n, 0, code, pBuffer);
    }
}

} // namespace

extern "C" {

// Reports the bytes that pBuffer must have for the same width, noise and kind. The size does not
// depend on the layout, since the channels are processed one after another through the same error
// rows.
ZYLCOLOR_API StatusCode zyliReduceBitsGetBufferSize(int32_t layout, RoiSize roiSize, int32_t noise, int32_t kind, int32_t* pBufferSize)
{
    if (!pBufferSize)
        return StatusNullPointer;
    // Only the width is checked, because the error rows are reused down the image and the height
    // does not affect the size.
    if (roiSize.width < 1)
        return StatusBadSize;
    // These layout values are a numbering of their own and not the kernel codes, where four
    // channels are 5.
    if (layout != 1 && layout != 3 && layout != 4 && layout != 9)
        return StatusUnsupportedParam;
    if (uint32_t(noise) > 100u)
        return StatusBadNoise;
    if (uint32_t(kind) > 4u)
        return StatusBadDitherType;
    int64_t size = 0;
    if (kind != 0) {
        const int64_t w = roiSize.width;
        // Floyd-Steinberg needs two rows of w + 2 floats, and kinds 2 and 3 need three rows of w +
        // 4. Ordered dithering needs space only for noise. The sum is formed in 64 bits so that a
        // large width cannot overflow it.
        size = kind == 1 ? 8 * w + 16 : kind == 4 ? 0 : 12 * w + 48;
        // Each 56-byte state is rounded up to 64, so noise adds 6144 + 128 = 6272 bytes.
        if (noise > 0)
            size += kNoiseBytes + 2 * ((kStateBytes + 15) / 16 * 16);
        // Room for the kernels to align the base. Width 640 with kind 1 and noise gives 5136 +
        // 6272 + 64 = 11472 bytes. A size of 0 stays 0 and means that the kernel reads no buffer.
        if (size)
            size += 64;
    }
    // Widths near the int32 limit need more than an int32 can report.
    if (size > INT32_MAX)
        return StatusBadSize;
    *pBufferSize = int32_t(size);
    // The output is written only on this path; after an error the caller's variable keeps its old
    // value.
    return StatusOk;
}

// Steps are in bytes in all these exports. With 8-bit elements on both sides, cutting the step to
// whole elements changes nothing.
ZYLCOLOR_API StatusCode zyliReduceBits_8u_C1R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair8u>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeC1);
}
ZYLCOLOR_API StatusCode zyliReduceBits_8u_C3R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair8u>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeC3);
}
// For ordered dithering the C4 code selects the separate four-channel kernel. The other kinds
// treat the fourth channel like the first three.
ZYLCOLOR_API StatusCode zyliReduceBits_8u_C4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair8u>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeC4);
}
// Only three channels are read and written, so the fourth element of each destination pixel keeps
// what the caller had there.
ZYLCOLOR_API StatusCode zyliReduceBits_8u_AC4R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair8u>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeAC4);
}
// With two-byte elements an odd step loses its last byte in every kind except plain quantisation:
// 101 is used as 100.
ZYLCOLOR_API StatusCode zyliReduceBits_16u_C1R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair16u>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeC1);
}
ZYLCOLOR_API StatusCode zyliReduceBits_16u_C3R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair16u>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeC3);
}
ZYLCOLOR_API StatusCode zyliReduceBits_16u_C4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair16u>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeC4);
}
ZYLCOLOR_API StatusCode zyliReduceBits_16u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair16u>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeAC4);
}
// Source and destination steps are cut separately, each by its own element size, so here only the
// source step can change.
ZYLCOLOR_API StatusCode zyliReduceBits_16u8u_C1R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair16u8u>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeC1);
}
ZYLCOLOR_API StatusCode zyliReduceBits_16u8u_C3R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair16u8u>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeC3);
}
ZYLCOLOR_API StatusCode zyliReduceBits_16u8u_C4R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair16u8u>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeC4);
}
ZYLCOLOR_API StatusCode zyliReduceBits_16u8u_AC4R(const uint16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair16u8u>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeAC4);
}
ZYLCOLOR_API StatusCode zyliReduceBits_16s_C1R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair16s>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeC1);
}
ZYLCOLOR_API StatusCode zyliReduceBits_16s_C3R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair16s>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeC3);
}
ZYLCOLOR_API StatusCode zyliReduceBits_16s_C4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair16s>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeC4);
}
ZYLCOLOR_API StatusCode zyliReduceBits_16s_AC4R(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair16s>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeAC4);
}
// Uses the pair type for signed 16-bit input with 8-bit output, a combination for which the
// kernels have special cases in the sum order and in noisy ordered dithering.
ZYLCOLOR_API StatusCode zyliReduceBits_16s8u_C1R(const int16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair16s8u>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeC1);
}
ZYLCOLOR_API StatusCode zyliReduceBits_16s8u_C3R(const int16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair16s8u>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeC3);
}
ZYLCOLOR_API StatusCode zyliReduceBits_16s8u_C4R(const int16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair16s8u>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeC4);
}
ZYLCOLOR_API StatusCode zyliReduceBits_16s8u_AC4R(const int16_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair16s8u>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeAC4);
}
// The source step is in bytes here too, not in floats: a tightly packed row of 640 samples has a
// step of 2560.
ZYLCOLOR_API StatusCode zyliReduceBits_32f8u_C1R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair32f8u>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeC1);
}
ZYLCOLOR_API StatusCode zyliReduceBits_32f8u_C3R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair32f8u>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeC3);
}
ZYLCOLOR_API StatusCode zyliReduceBits_32f8u_C4R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair32f8u>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeC4);
}
ZYLCOLOR_API StatusCode zyliReduceBits_32f8u_AC4R(const float* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair32f8u>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeAC4);
}
ZYLCOLOR_API StatusCode zyliReduceBits_32f16u_C1R(const float* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair32f16u>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeC1);
}
ZYLCOLOR_API StatusCode zyliReduceBits_32f16u_C3R(const float* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair32f16u>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeC3);
}
ZYLCOLOR_API StatusCode zyliReduceBits_32f16u_C4R(const float* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair32f16u>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeC4);
}
ZYLCOLOR_API StatusCode zyliReduceBits_32f16u_AC4R(const float* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair32f16u>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeAC4);
}
ZYLCOLOR_API StatusCode zyliReduceBits_32f16s_C1R(const float* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair32f16s>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeC1);
}
ZYLCOLOR_API StatusCode zyliReduceBits_32f16s_C3R(const float* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair32f16s>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeC3);
}
ZYLCOLOR_API StatusCode zyliReduceBits_32f16s_C4R(const float* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair32f16s>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeC4);
}
// As in the other AC4 exports, the source still advances four floats a pixel although the fourth
// is never read.
ZYLCOLOR_API StatusCode zyliReduceBits_32f16s_AC4R(const float* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t noise, int32_t ditherType, int32_t levels, uint8_t* pBuffer)
{
    return ownccReduceBits<Pair32f16s>(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, kCodeAC4);
}

} // extern "C"
