// LMS adaptive FIR filter. The taps are kept reversed (w[j] = h[T-1-j]) so
// that the dot product and the update walk the taps and the window forward
// together, and the history is kept twice in a row so that the T-1 samples
// before any index lie contiguous. The sums run in an order that depends on
// the tap count only (single precision), so a stream split into calls of any
// sizes gives the same bits.
#include "zylsignal.h"

#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <cstring>

// Runs an FIR filter whose taps follow a reference signal: for each sample it forms the dot
// product of taps and window, then moves the taps by 2*mu times the error times that window. A
// size query, an init and the filter calls work on one caller-supplied buffer that holds header,
// taps and history. A tag written at init ties the state to the float or the 16-bit form, whose
// layouts and kernels differ. A filter call leaves the adapted taps and the last T samples behind
// for the next one, with the index at 0. Getters and the delay-line setter read or replace that
// same state between calls.
struct FIRLMSState {
    int32_t tag;
    float* taps;
    float* dly;
    int32_t index;
    int32_t tapsLen;
};

namespace {

constexpr int32_t kTag32f = 0x4C4D5331;
constexpr int32_t kTag16s = 0x4C4D5300;
constexpr int64_t kBlock16s = 2048; // samples converted at a time

// dlyZeroed is the part of the history area that a delay-line reset clears. dly is the whole area,
// which the 16-bit form makes larger for short filters because converted blocks go there too.
struct LmsLayout {
    int64_t header, taps, dlyZeroed, dly, total; // bytes; total includes the slack
};

inline int64_t roundUp(int64_t x, int64_t a) { return (x + a - 1) / a * a; }

// Worked out in 64 bits so that a large tap count cannot wrap before the total is compared with
// INT32_MAX. For t = 8 the float form gives 64 + 64 + 32 + 384 = 544 bytes, the 16-bit form 64 +
// 48 + 32 + 16512 = 16656.
LmsLayout ownsLmsLayout(int64_t t, bool wide16)
{
    LmsLayout l;
    if (!wide16) {
        l.header = 64;
        l.taps = roundUp(4 * t, 32);
        // The float filter touches at most 3T - 1 floats: a slot up to T-1, then T, then up to T
        // new samples. The rounding leaves at least 8T + 28.
        l.dlyZeroed = 4 * ((8 * t + 59) & ~int64_t(31));
        l.dly = l.dlyZeroed;
    } else {
        l.header = 48;
        l.taps = roundUp(4 * t, 16);
        l.dlyZeroed = 4 * ((8 * t + 27) & ~int64_t(15));
        // The first block can fill 2T + 2047 floats, or 8T + 8188 bytes, which 16T + 16384 covers.
        // From about 1024 taps on the other term is the larger one.
        l.dly = l.dlyZeroed > 16 * t + 16384 ? l.dlyZeroed : 16 * t + 16384;
    }
    // The extra 64 bytes pay for ownsLmsAt, which may skip up to 63 to reach its boundary.
    l.total = 64 + l.header + l.taps + l.dly;
    return l;
}

// Tap counts whose state size the caller's int32 cannot hold are refused.
inline bool ownsLmsTapsOk(int32_t t, bool wide16) { return t >= 1 && ownsLmsLayout(t, wide16).total <= INT32_MAX; }

// ---- single precision: the order of the sums ------------------------------------

// Eight lanes, lane l taking the taps j = l (mod 8); fused multiply-adds.
#if defined(__AVX2__) && defined(__FMA__)
inline __m256i ownsLaneMask(int32_t r)
{
    // Lane l is all ones when l < r, so r = 3 selects lanes 0 to 2. Masked loads give zero in the
    // other lanes and masked stores leave their memory alone, so a tail neither reads nor writes
    // past tap T-1.
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(r), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

inline __m256 ownsGroupFma(const float* w, const float* x, __m256 acc)
{
    return _mm256_fmadd_ps(_mm256_loadu_ps(w), _mm256_loadu_ps(x), acc);
}
inline __m256 ownsGroupFmaMasked(const float* w, const float* x, __m256i m, __m256 acc)
{
    return _mm256_fmadd_ps(_mm256_maskload_ps(w, m), _mm256_maskload_ps(x, m), acc);
}

inline float ownsReduce8(__m256 s)
{
    // Float addition is not associative, so the order (a0+a1)+(a2+a3) must stay the same as in the
    // scalar ownsReduce8.
    const __m128 a = _mm_add_ps(_mm256_castps256_ps128(s), _mm256_extractf128_ps(s, 1)); // a_l = s_l + s_(l+4)
    const __m128 b = _mm_add_ps(a, _mm_movehdup_ps(a));                                  // a0+a1, ., a2+a3, .
    return _mm_cvtss_f32(_mm_add_ss(b, _mm_movehl_ps(b, b)));
}

float ownsLmsDot_32f(const float* w, const float* x, int32_t t, __m256i tailMask)
{
    if (t <= 104) {
        __m256 s = _mm256_setzero_ps();
        int32_t j = 0;
        for (; j + 8 <= t; j += 8)
            s = ownsGroupFma(w + j, x + j, s);
        if (j < t)
            s = ownsGroupFmaMasked(w + j, x + j, tailMask, s);
        return ownsReduce8(s);
    }
    // Four accumulators let successive fused adds run without waiting for one another. T = 125
    // takes three blocks of 32, then 16, then 8, then a masked group of 5.
    __m256 a0 = _mm256_setzero_ps(), a1 = a0, a2 = a0, a3 = a0;
    int32_t j = 0;
    for (; j + 32 <= t; j += 32) {
        a0 = ownsGroupFma(w + j, x + j, a0);
        a1 = ownsGroupFma(w + j + 8, x + j + 8, a1);
        a2 = ownsGroupFma(w + j + 16, x + j + 16, a2);
        a3 = ownsGroupFma(w + j + 24, x + j + 24, a3);
    }
    // The folding order is part of the result: a3 + (a2 + a0) here, and a1 only after the 16-tap
    // tail. Regrouping would change the low bits.
    a0 = _mm256_add_ps(a3, _mm256_add_ps(a2, a0));
    if (t - j >= 16) {
        a0 = ownsGroupFma(w + j, x + j, a0);
        a1 = ownsGroupFma(w + j + 8, x + j + 8, a1);
        j += 16;
    }
    a1 = _mm256_add_ps(a1, a0);
    if (t - j >= 8) {
        a1 = ownsGroupFma(w + j, x + j, a1);
        j += 8;
    }
    // The mask has to be built from t % 8, which is exactly the number of taps j leaves over.
    if (j < t)
        a1 = ownsGroupFmaMasked(w + j, x + j, tailMask, a1);
    return ownsReduce8(a1);
}

// Changes the taps in place with one rounding per tap. x must be the window the dot product has
// just used, and c already contains the step size.
void ownsLmsUpdate_32f(float* w, const float* x, int32_t t, float c, __m256i tailMask)
{
    const __m256 cv = _mm256_set1_ps(c);
    int32_t j = 0;
    for (; j + 8 <= t; j += 8)
        _mm256_storeu_ps(w + j, _mm256_fmadd_ps(cv, _mm256_loadu_ps(x + j), _mm256_loadu_ps(w + j)));
    if (j < t)
        _mm256_maskstore_ps(w + j, tailMask,
                            _mm256_fmadd_ps(cv, _mm256_maskload_ps(x + j, tailMask), _mm256_maskload_ps(w + j, tailMask)));
}
#else
struct Lanes8 {
    float v[8] = {};
};
inline void ownsGroupFma(const float* w, const float* x, int32_t avail, Lanes8& s)
{
    // Lanes beyond the tail still go through an fma with zeros, the same operation the masked
    // vector form applies to them, so that even the sign of a zero lane agrees.
    for (int l = 0; l < 8; ++l)
        s.v[l] = l < avail ? std::fma(w[l], x[l], s.v[l]) : std::fma(0.0f, 0.0f, s.v[l]);
}
inline void ownsAdd(Lanes8& a, const Lanes8& b)
{
    for (int l = 0; l < 8; ++l)
        a.v[l] += b.v[l];
}
inline float ownsReduce8(const Lanes8& s)
{
    float a[4];
    for (int l = 0; l < 4; ++l)
        a[l] = s.v[l] + s.v[l + 4];
    return (a[0] + a[1]) + (a[2] + a[3]);
}
// Follows the vector form step for step, with std::fma giving the same single rounding. A change
// to the grouping or to the limit of 104 has to be made in both.
float ownsLmsDot_32f(const float* w, const float* x, int32_t t)
{
    if (t <= 104) {
        Lanes8 s;
        for (int32_t j = 0; j < t; j += 8)
            ownsGroupFma(w + j, x + j, t - j, s);
        return ownsReduce8(s);
    }
    Lanes8 a0, a1, a2, a3;
    int32_t j = 0;
    for (; j + 32 <= t; j += 32) {
        ownsGroupFma(w + j, x + j, 8, a0);
        ownsGroupFma(w + j + 8, x + j + 8, 8, a1);
        ownsGroupFma(w + j + 16, x + j + 16, 8, a2);
        ownsGroupFma(w + j + 24, x + j + 24, 8, a3);
    }
    // a2 + a0 and then a3 on top is the a3 + (a2 + a0) of the vector form.
    ownsAdd(a2, a0);
    ownsAdd(a3, a2);
    a0 = a3;
    if (t - j >= 16) {
        ownsGroupFma(w + j, x + j, 8, a0);
        ownsGroupFma(w + j + 8, x + j + 8, 8, a1);
        j += 16;
    }
    ownsAdd(a1, a0);
    if (t - j >= 8) {
        ownsGroupFma(w + j, x + j, 8, a1);
        j += 8;
    }
    if (j < t)
        ownsGroupFma(w + j, x + j, t - j, a1);
    return ownsReduce8(a1);
}
#endif

#if defined(__AVX2__) && defined(__FMA__)
// Up to 104 taps: all G groups stay in registers for the whole call, and so
// does the window of the sample between its dot product and its update.
template <int G>
void ownsLmsRegisters_32f(float* w, int32_t t, const float* win, const float* ref, float* dst, int64_t m, float g)
{
    // The last group holds 1 to 8 taps. T = 20 gives G = 3 and a mask over lanes 0 to 3, while a
    // multiple of 8 gives a full mask.
    const __m256i tail = ownsLaneMask(t - 8 * (G - 1));
    __m256 h[G];
    for (int k = 0; k < G - 1; ++k)
        h[k] = _mm256_loadu_ps(w + 8 * k);
    h[G - 1] = _mm256_maskload_ps(w + 8 * (G - 1), tail);
    for (int64_t n = 0; n < m; ++n) {
        const float* x = win + n;
        __m256 xv[G];
        for (int k = 0; k < G - 1; ++k)
            xv[k] = _mm256_loadu_ps(x + 8 * k);
        xv[G - 1] = _mm256_maskload_ps(x + 8 * (G - 1), tail);
        __m256 acc = _mm256_setzero_ps();
        for (int k = 0; k < G; ++k)
            acc = _mm256_fmadd_ps(h[k], xv[k], acc);
        const float y = ownsReduce8(acc);
        // dst[n] is stored before ref[n] is read, so the two must be separate arrays; in a shared
        // one the error would be taken against the output itself.
        dst[n] = y;
        const __m256 c = _mm256_set1_ps(g * (ref[n] - y));
        for (int k = 0; k < G; ++k)
            h[k] = _mm256_fmadd_ps(c, xv[k], h[k]);
    }
    // During the loop the adapted taps live in h only, and the copy in memory is out of date until
    // this write-back.
    for (int k = 0; k < G - 1; ++k)
        _mm256_storeu_ps(w + 8 * k, h[k]);
    _mm256_maskstore_ps(w + 8 * (G - 1), tail, h[G - 1]);
}

using LmsRegisterKernel = void (*)(float*, int32_t, const float*, const float*, float*, int64_t, float);
// Entry G-1 serves 8*(G-1)+1 to 8*G taps, so 13 entries end at 104. The limit tested before the
// lookup must not exceed that.
constexpr LmsRegisterKernel kLmsRegisterKernels[13] = {
    ownsLmsRegisters_32f<1>, ownsLmsRegisters_32f<2>,  ownsLmsRegisters_32f<3>,  ownsLmsRegisters_32f<4>,
    ownsLmsRegisters_32f<5>, ownsLmsRegisters_32f<6>,  ownsLmsRegisters_32f<7>,  ownsLmsRegisters_32f<8>,
    ownsLmsRegisters_32f<9>, ownsLmsRegisters_32f<10>, ownsLmsRegisters_32f<11>, ownsLmsRegisters_32f<12>,
    ownsLmsRegisters_32f<13>};
#endif

// m samples of the LMS step; the window of sample n starts at win + n.
void ownsFIRLMSKernel_32f(float* w, int32_t t, const float* win, const float* ref, float* dst, int64_t m, float g)
{
#if defined(__AVX2__) && defined(__FMA__)
    if (t <= 104) {
        // T = 20 gives 27 / 8 - 1 = 2, the kernel with three groups.
        kLmsRegisterKernels[(t + 7) / 8 - 1](w, t, win, ref, dst, m, g);
        return;
    }
    const __m256i tailMask = ownsLaneMask(t % 8);
#endif
    for (int64_t n = 0; n < m; ++n) {
        // The newest sample, win[n + T - 1], meets w[T-1], which is h[0]; the oldest meets w[0].
        const float* x = win + n;
#if defined(__AVX2__) && defined(__FMA__)
        const float y = ownsLmsDot_32f(w, x, t, tailMask);
#else
        const float y = ownsLmsDot_32f(w, x, t);
#endif
        dst[n] = y;
        const float c = g * (ref[n] - y);
#if defined(__AVX2__) && defined(__FMA__)
        ownsLmsUpdate_32f(w, x, t, c, tailMask);
#else
        // Fused like the vector update, so each tap is rounded once per sample in either build.
        for (int32_t j = 0; j < t; ++j)
            w[j] = std::fma(c, x[j], w[j]);
#endif
    }
}

// ---- 16-bit data --------------------------------------------------------------------

// Current rounding mode, then saturation: anything above the range (however
// large, infinity included) gives 32767, a NaN -32768.
inline int16_t ownsLmsRoundSat16(float y)
{
    // NaN has to be caught first: both range tests below are false for it, and converting it to an
    // integer is undefined.
    if (y != y)
        return int16_t(-32768);
    const float r = std::nearbyint(y);
    if (r >= 32767.0f)
        return int16_t(32767);
    if (r <= -32768.0f)
        return int16_t(-32768);
    // r now lies strictly between the two limits, so the conversion cannot overflow.
    return int16_t(int32_t(r));
}

// Four partial sums on 128-bit vectors: blocks of 8 (upper four products
// plus lower four, added lane by lane), then tails of 4, 2 and 1. A window
// that begins one float past a 16-byte boundary adds its blocks one lane
// over.
float ownsLmsDot_16s(const float* w, const float* x, int32_t t)
{
    if (t < 8) {
        float y = w[0] * x[0];
        for (int32_t j = 1; j < t; ++j)
            y = y + w[j] * x[j];
        return y;
    }
    // Rotating puts lane 3 into lane 0 and moves the others up by one. The return pairs lanes 0+2
    // and 1+3, and a rotation merely swaps those pairs, so it can change the result only when a
    // tail is added to the lanes afterwards.
    const bool rotate = (reinterpret_cast<uintptr_t>(x) & 15) == 4;
    __m128 s = _mm_setzero_ps();
    int32_t j = 0;
    for (; j + 8 <= t; j += 8) {
        const __m128 lo = _mm_mul_ps(_mm_loadu_ps(w + j), _mm_loadu_ps(x + j));
        const __m128 up = _mm_mul_ps(_mm_loadu_ps(w + j + 4), _mm_loadu_ps(x + j + 4));
        __m128 sum = _mm_add_ps(up, lo);
        if (rotate)
            sum = _mm_shuffle_ps(sum, sum, _MM_SHUFFLE(2, 1, 0, 3));
        s = _mm_add_ps(s, sum);
    }
    // T = 15 runs one block of 8 and then all three tails, of 4, 2 and 1.
    if (t - j >= 4) {
        s = _mm_add_ps(s, _mm_mul_ps(_mm_loadu_ps(w + j), _mm_loadu_ps(x + j)));
        j += 4;
    }
    alignas(16) float l[4];
    _mm_store_ps(l, s);
    if (t - j >= 2) {
        l[0] = l[0] + w[j] * x[j];
        l[1] = l[1] + w[j + 1] * x[j + 1];
        j += 2;
    }
    if (j < t)
        l[0] = l[0] + w[j] * x[j];
    return (l[0] + l[2]) + (l[1] + l[3]);
}

void ownsFIRLMSKernel32f_16s(float* w, int32_t t, const float* win, const int16_t* ref, int16_t* dst, int64_t m,
                             float g)
{
    for (int64_t n = 0; n < m; ++n) {
        // The __restrict promise holds because the window lies in the history area and the taps in
        // their own area of the state. A caller must keep the two apart.
        const float* __restrict x = win + n;
        const float y = ownsLmsDot_16s(w, x, t);
        dst[n] = ownsLmsRoundSat16(y);
        // The error is taken from the unrounded y, not from dst[n], so the taps still see the full
        // overshoot when the output saturates.
        const float c = g * (float(ref[n]) - y);
        float* __restrict wr = w;
        for (int32_t j = 0; j < t; ++j) // product and sum rounded apart
            wr[j] = wr[j] + c * x[j];
    }
}

// ---- state ------------------------------------------------------------------------------

inline FIRLMSState* ownsLmsAt(uint8_t* buffer)
{
    // Moves up to the next 64-byte boundary, or stays if already on one: an address ending in 0x08
    // moves by 56 bytes. The state handle is this address, not that of the buffer.
    return reinterpret_cast<FIRLMSState*>((reinterpret_cast<uintptr_t>(buffer) + 63) & ~uintptr_t(63));
}

StatusCode ownsLmsGetSize(int32_t t, int32_t* size, bool wide16)
{
    // When a check fails, *size is left untouched.
    if (size == nullptr)
        return StatusNullPointer;
    if (!ownsLmsTapsOk(t, wide16))
        return StatusBadTapsLength;
    *size = int32_t(ownsLmsLayout(t, wide16).total);
    return StatusOk;
}

template <class D> void ownsLmsStoreHistory(FIRLMSState* s, const D* dly)
{
    // Both callers clear the area beforehand, so without a delay line the history is silence.
    if (dly == nullptr)
        return;
    const int32_t t = s->tapsLen;
    // Both copies are filled so that a run of T samples can be read from any slot. For T = 4 the
    // area holds a b c d a b c d.
    for (int32_t k = 0; k < t; ++k)
        s->dly[k] = s->dly[t + k] = float(dly[k]);
}

template <class D>
StatusCode ownsLmsInit(FIRLMSState** out, const float* taps, int32_t t, const D* dly, int32_t index, uint8_t* buffer,
                       bool wide16)
{
    if (out == nullptr || buffer == nullptr)
        return StatusNullPointer;
    if (!ownsLmsTapsOk(t, wide16))
        return StatusBadTapsLength;
    const LmsLayout l = ownsLmsLayout(t, wide16);
    FIRLMSState* s = ownsLmsAt(buffer);
    *out = s;
    uint8_t* base = reinterpret_cast<uint8_t*>(s);
    // Starts at the aligned address and leaves out the 64 bytes of slack, so it stays inside the
    // reported size. The zeros also serve as taps and history when the caller passes null for
    // them.
    std::memset(base, 0, size_t(l.total - 64));
    s->tag = wide16 ? kTag16s : kTag32f;
    // These are absolute addresses into the buffer, so after init it must stay alive and must not
    // be moved or copied elsewhere.
    s->taps = reinterpret_cast<float*>(base + l.header);
    s->dly = reinterpret_cast<float*>(base + l.header + l.taps);
    // Stored as given, even if out of range; ownsLmsIndex reduces it when a filter call needs it.
    s->index = index;
    s->tapsLen = t;
    // T = 3 stores h0 h1 h2 as h2 h1 h0.
    if (taps != nullptr)
        for (int32_t j = 0; j < t; ++j)
            s->taps[j] = taps[t - 1 - j];
    ownsLmsStoreHistory(s, dly);
    return StatusOk;
}

// The 16-bit filter converts up to 2048 samples into the history, more than a short float state
// reserves. Checking the tag keeps a state with its own form.
inline bool ownsLmsTagOk(const FIRLMSState* s, bool wide16) { return s->tag == (wide16 ? kTag16s : kTag32f); }

// The index names a circular slot; one outside 0..T-1 is taken modulo T, so
// that no window starts outside the doubled history.
inline int32_t ownsLmsIndex(const FIRLMSState* s)
{
    const int32_t t = s->tapsLen;
    // The remainder takes the sign of the dividend: with T = 4 an index of 6 gives 2, and -1 gives
    // -1, which becomes 3.
    const int32_t i = s->index % t;
    return i < 0 ? i + t : i;
}

StatusCode ownsLmsFilter_32f(const float* src, const float* ref, float* dst, int32_t len, float mu, FIRLMSState* s)
{
    if (s == nullptr || src == nullptr || ref == nullptr || dst == nullptr)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (!ownsLmsTagOk(s, false))
        return StatusBadContext;
    const int32_t t = s->tapsLen;
    const int32_t i = ownsLmsIndex(s);
    // Must follow the read of i above. The history is written back oldest first from D[0], and
    // that is what index 0 means to the next call.
    s->index = 0;
    float* d = s->dly;
    const int32_t m0 = len < t ? len : t;
    // The first new sample takes the place of the oldest one, in the second copy. With T = 4 and i
    // = 2, src[0] lands in D[6] and its window is D[3..6].
    std::memcpy(d + i + t, src, sizeof(float) * size_t(m0));
    const float g = mu + mu;
    ownsFIRLMSKernel_32f(s->taps, t, d + i + 1, ref, dst, m0, g);
    if (len > t) {
        // From output T on the windows lie wholly in src, the first being src[1..T], so they are
        // read in place. dst is written meanwhile and must not overlap src.
        ownsFIRLMSKernel_32f(s->taps, t, src + 1, ref + t, dst + t, len - t, g);
        std::memmove(d, src + (len - t), sizeof(float) * size_t(t));
    } else {
        // The stream ends at D[i+T+len-1], so its last T samples start at D[i+len]. Source and
        // target can overlap, hence memmove. The second copy need not be renewed, since at index 0
        // new samples go in from D[T].
        std::memmove(d, d + i + len, sizeof(float) * size_t(t));
    }
    return StatusOk;
}

// The source is converted in blocks of 2048 into the history area; each
// block after the first starts at D[0] with the T-1 stream samples before it,
// taken from the area where they precede the call.
StatusCode ownsLmsFilter_16s(const int16_t* src, const int16_t* ref, int16_t* dst, int32_t len, float mu,
                             FIRLMSState* s)
{
    if (s == nullptr || src == nullptr || ref == nullptr || dst == nullptr)
        return StatusNullPointer;
    if (len < 1)
        return StatusBadSize;
    if (!ownsLmsTagOk(s, true))
        return StatusBadContext;
    const int64_t t = s->tapsLen;
    const int32_t i = ownsLmsIndex(s);
    s->index = 0;
    const float g = mu + mu;
    float* d = s->dly;
    // Layout invariant: D[base + j] = x(first - T + 1 + j).
    int64_t base = i + 1, first = 0;
    const int64_t m0 = len < kBlock16s ? len : kBlock16s;
    for (int64_t k = 0; k < m0; ++k)
        d[i + t + k] = float(src[k]);
    ownsFIRLMSKernel32f_16s(s->taps, int32_t(t), d + base, ref, dst, m0, g);
    // With T = 3000 and len = 5000, the block at 2048 keeps 951 older samples and refills from
    // src[0]; the block at 4096 keeps none and refills from src[1097].
    for (int64_t at = m0; at < len; at += kBlock16s) {
        const int64_t b = len - at < kBlock16s ? len - at : kBlock16s;
        const int64_t hist = t - 1 - at > 0 ? t - 1 - at : 0; // samples from before the call
        // Has to run before the refill overwrites D, and while base and first still describe the
        // previous block. By the invariant x(at - T + 1) then sits at D[base + at - first].
        if (hist > 0)
            std::memmove(d, d + base + (at - first), sizeof(float) * size_t(hist));
        const int64_t from = at - t + 1 + hist; // first source index needed
        // Source samples just before the block are converted again, after earlier outputs were
        // written, so dst must not overlap src.
        for (int64_t k = 0; k < t - 1 + b - hist; ++k)
            d[hist + k] = float(src[from + k]);
        ownsFIRLMSKernel32f_16s(s->taps, int32_t(t), d, ref + at, dst + at, b, g);
        // Restores the invariant for the new contents of D; the next move and the one after the
        // loop both rely on it.
        base = 0;
        first = at;
    }
    // Brings x(len-T) to x(len-1) to the front. If the call was shorter than T, the older samples
    // among them come along from the previous history.
    std::memmove(d, d + base + (len - first - 1), sizeof(float) * size_t(t));
    return StatusOk;
}

StatusCode ownsLmsGetTaps(const FIRLMSState* s, float* out, bool wide16)
{
    if (s == nullptr || out == nullptr)
        return StatusNullPointer;
    if (!ownsLmsTagOk(s, wide16))
        return StatusBadContext;
    const int32_t t = s->tapsLen;
    // Undoes the reversal, so the result can be handed to init as it is.
    for (int32_t k = 0; k < t; ++k)
        out[k] = s->taps[t - 1 - k];
    return StatusOk;
}

template <class D>
StatusCode ownsLmsSetDly(FIRLMSState* s, const D* dly, int32_t index, bool wide16)
{
    if (s == nullptr)
        return StatusNullPointer;
    if (!ownsLmsTagOk(s, wide16))
        return StatusBadContext;
    s->index = index;
    // Clears both copies even when dly is null, which makes such a call a plain reset of the
    // history. The taps are kept.
    std::memset(s->dly, 0, size_t(ownsLmsLayout(s->tapsLen, wide16).dlyZeroed));
    ownsLmsStoreHistory(s, dly);
    return StatusOk;
}

} // namespace

// The unnamed second argument has no effect on the size.
ZYLSIGNAL_API StatusCode zylsFIRLMSGetStateSize_32f(int32_t tapsLen, int32_t, int32_t* pStateSize)
{
    return ownsLmsGetSize(tapsLen, pStateSize, false);
}

ZYLSIGNAL_API StatusCode zylsFIRLMSGetStateSize32f_16s(int32_t tapsLen, int32_t, int32_t* pStateSize)
{
    return ownsLmsGetSize(tapsLen, pStateSize, true);
}

ZYLSIGNAL_API StatusCode zylsFIRLMSInit_32f(FIRLMSState** ppState, const float* pTaps, int32_t tapsLen,
                                            const float* pDlyLine, int32_t dlyIndex, uint8_t* pBuffer)
{
    return ownsLmsInit(ppState, pTaps, tapsLen, pDlyLine, dlyIndex, pBuffer, false);
}

ZYLSIGNAL_API StatusCode zylsFIRLMSInit32f_16s(FIRLMSState** ppState, const float* pTaps, int32_t tapsLen,
                                               const int16_t* pDlyLine, int32_t dlyIndex, uint8_t* pBuffer)
{
    return ownsLmsInit(ppState, pTaps, tapsLen, pDlyLine, dlyIndex, pBuffer, true);
}

ZYLSIGNAL_API StatusCode zylsFIRLMS_32f(const float* pSrc, const float* pRef, float* pDst, int32_t len, float mu,
                                        FIRLMSState* pState)
{
    return ownsLmsFilter_32f(pSrc, pRef, pDst, len, mu, pState);
}

ZYLSIGNAL_API StatusCode zylsFIRLMS32f_16s(const int16_t* pSrc, const int16_t* pRef, int16_t* pDst, int32_t len,
                                           float mu, FIRLMSState* pState)
{
    return ownsLmsFilter_16s(pSrc, pRef, pDst, len, mu, pState);
}

ZYLSIGNAL_API StatusCode zylsFIRLMSGetTaps_32f(const FIRLMSState* pState, float* pOutTaps)
{
    return ownsLmsGetTaps(pState, pOutTaps, false);
}

ZYLSIGNAL_API StatusCode zylsFIRLMSGetTaps32f_16s(const FIRLMSState* pState, float* pOutTaps)
{
    return ownsLmsGetTaps(pState, pOutTaps, true);
}

ZYLSIGNAL_API StatusCode zylsFIRLMSGetDlyLine_32f(const FIRLMSState* pState, float* pOutDlyLine, int32_t* pOutIndex)
{
    if (pState == nullptr || pOutDlyLine == nullptr || pOutIndex == nullptr)
        return StatusNullPointer;
    if (!ownsLmsTagOk(pState, false))
        return StatusBadContext;
    // After a filter call these are the last T samples, oldest first, with index 0. After init or
    // a set they are the caller's own slots with the index as given. Either pair can go back
    // through the setter.
    std::memcpy(pOutDlyLine, pState->dly, sizeof(float) * size_t(pState->tapsLen));
    *pOutIndex = pState->index;
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsFIRLMSGetDlyLine32f_16s(const FIRLMSState* pState, int16_t* pOutDlyLine,
                                                     int32_t* pOutIndex)
{
    if (pState == nullptr || pOutDlyLine == nullptr || pOutIndex == nullptr)
        return StatusNullPointer;
    if (!ownsLmsTagOk(pState, true))
        return StatusBadContext;
    // Every value came from a 16-bit sample, so truncation returns it exactly.
    for (int32_t k = 0; k < pState->tapsLen; ++k)
        pOutDlyLine[k] = int16_t(int32_t(pState->dly[k]));
    *pOutIndex = pState->index;
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsFIRLMSSetDlyLine_32f(FIRLMSState* pState, const float* pDlyLine, int32_t dlyIndex)
{
    return ownsLmsSetDly(pState, pDlyLine, dlyIndex, false);
}

ZYLSIGNAL_API StatusCode zylsFIRLMSSetDlyLine32f_16s(FIRLMSState* pState, const int16_t* pDlyLine, int32_t dlyIndex)
{
    return ownsLmsSetDly(pState, pDlyLine, dlyIndex, true);
}
