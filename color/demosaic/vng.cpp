// Bayer images to BGRA by variable numbers of gradients: per pixel, eight
// directional gradients over the 5x5 neighbourhood, the directions below a
// threshold from their smallest and largest, and the mean colour differences
// along them; the two outermost rows and columns copy the nearest
// interpolated ones.
#include "zylcolor.h"

#include "color/demosaic/bayer.h"
#include "image/frame/roi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

using namespace cc;

// One pixel: P(dy, dx) around it; gives own, and the two missing colours'
// differences, placed into B, G, R.
// (Rows are byte steps apart, whatever their alignment: samples are read
// through memcpy.)
template <class T>
struct VngPixel {
    // The centre sample. The 5x5 rule reads up to two rows and two columns on each side of it, so
    // callers pass only positions at least two samples inside the image.
    const unsigned char* p;
    int64_t st; // source step in bytes
    // Reads the sample dy rows and dx columns from the centre, either may be negative, widened to
    // 32 bits so that the differences and weighted sums built on it keep their sign.
    int32_t P(int dy, int dx) const
    {
        T v;
        std::memcpy(&v, p + dy * st + dx * int64_t(sizeof(T)), sizeof(T));
        return int32_t(v);
    }
    // Absolute difference of two neighbours. The gradient code passes only pairs of the same Bayer
    // colour, so the result measures change in the image and not the offset between colours.
    int32_t A(int dy0, int dx0, int dy1, int dx1) const { return std::abs(P(dy0, dx0) - P(dy1, dx1)); }
};

// Estimates a missing colour as the pixel's own sample plus the mean difference between that
// colour and the own colour over the n chosen directions. Each direction adds two samples' worth
// to both sums, hence the division by 2n. With own 100, sum 420, ownSum 400 and n 2, the
// difference is 20 / 4 = 5 and the result 105. n must not be zero, which the threshold in the
// callers ensures.
template <class T>
inline int32_t ownVngColour(int32_t own, int32_t sum, int32_t ownSum, int n)
{
    constexpr int32_t kMax = std::numeric_limits<T>::max();
    // Both sums stay at or below 16 times the sample maximum, under 2^24, so the conversion to
    // float is exact and only the division rounds.
    const float q = float(sum - ownSum) / float(2 * n);
    // Rounds in the current floating-point mode, to even by default: 5 / 2 = 2.5 becomes 2. The
    // vector code uses the same mode, so a pixel's value does not depend on which path computed
    // it.
    const int32_t v = own + int32_t(std::nearbyint(q));
    return std::clamp(v, 0, kMax);
}

// The factor of a channel: rounded product, NaN or 2^31 and beyond give 0.
template <class T>
inline int32_t ownVngFactor(int32_t v, float f)
{
    const float x = std::nearbyint(float(v) * f);
    // The range must be tested before the cast, because converting an out-of-range float to an
    // integer is undefined. Written as negated comparisons, the test also catches NaN, for which
    // both comparisons are false. The lower literal rounds to -2^31 as a float, so that value
    // gives 0 too, as it would after clamping.
    if (!(x < 2147483648.0f) || !(x > -2147483649.0f))
        return 0;
    // Products that merely exceed the sample range saturate: for bytes, 200 times 2 is 400 and
    // becomes 255.
    return std::clamp(int32_t(x), 0, int32_t(std::numeric_limits<T>::max()));
}

// One pixel's blue, green and red, before the factors.
template <class T>
inline void ownVngPixel(const VngPixel<T>& q, int colour, bool blueRow, int32_t out[3])
{
    // A green centre has its two missing colours beside it, one along the row and one along the
    // column; a blue or red centre has green on four sides and the opposite colour on the
    // diagonals. Hence the separate diagonal gradients and sums for the two cases.
    const bool green = colour == kGreen;
    // Each gradient has weights totalling 8, so all eight compare on one scale and none exceeds 8
    // times the sample maximum, 2040 for bytes.
    int32_t g[8];
    // N, S, W, E for every colour.
    g[0] = 2 * q.A(-2, 0, 0, 0) + 2 * q.A(-1, 0, 1, 0) + q.A(-2, -1, 0, -1) + q.A(-2, 1, 0, 1) + q.A(-1, -1, 1, -1) +
           q.A(-1, 1, 1, 1);
    g[1] = 2 * q.A(2, 0, 0, 0) + 2 * q.A(-1, 0, 1, 0) + q.A(2, -1, 0, -1) + q.A(2, 1, 0, 1) + q.A(-1, -1, 1, -1) +
           q.A(-1, 1, 1, 1);
    g[2] = 2 * q.A(0, -2, 0, 0) + 2 * q.A(0, -1, 0, 1) + q.A(-1, -2, -1, 0) + q.A(1, -2, 1, 0) + q.A(-1, -1, -1, 1) +
           q.A(1, -1, 1, 1);
    g[3] = 2 * q.A(0, 2, 0, 0) + 2 * q.A(0, -1, 0, 1) + q.A(-1, 2, -1, 0) + q.A(1, 2, 1, 0) + q.A(-1, -1, -1, 1) +
           q.A(1, -1, 1, 1);
    // NW, NE, SW, SE.
    if (!green) {
        g[4] = 2 * q.A(-2, -2, 0, 0) + 2 * q.A(-1, -1, 1, 1) + q.A(-1, -2, 0, -1) + q.A(-2, -1, -1, 0) +
               q.A(-1, 0, 0, 1) + q.A(0, -1, 1, 0);
        g[5] = 2 * q.A(-2, 2, 0, 0) + 2 * q.A(-1, 1, 1, -1) + q.A(-2, 1, -1, 0) + q.A(-1, 2, 0, 1) +
               q.A(-1, 0, 0, -1) + q.A(0, 1, 1, 0);
        g[6] = 2 * q.A(2, -2, 0, 0) + 2 * q.A(-1, 1, 1, -1) + q.A(1, -2, 0, -1) + q.A(2, -1, 1, 0) +
               q.A(-1, 0, 0, -1) + q.A(0, 1, 1, 0);
        g[7] = 2 * q.A(2, 2, 0, 0) + 2 * q.A(-1, -1, 1, 1) + q.A(1, 2, 0, 1) + q.A(2, 1, 1, 0) + q.A(-1, 0, 0, 1) +
               q.A(0, -1, 1, 0);
    } else {
        // Around a green centre, samples one diagonal step apart can be blue and red. All four
        // pairs here therefore lie two rows and two columns apart, which keeps each pair within
        // one colour; doubling the sum brings the weight back to 8.
        g[4] = 2 * (q.A(-2, -2, 0, 0) + q.A(-1, -1, 1, 1) + q.A(-1, -2, 1, 0) + q.A(-2, -1, 0, 1));
        g[5] = 2 * (q.A(-2, 2, 0, 0) + q.A(-1, 1, 1, -1) + q.A(-1, 2, 1, 0) + q.A(-2, 1, 0, -1));
        g[6] = 2 * (q.A(2, -2, 0, 0) + q.A(-1, 1, 1, -1) + q.A(1, -2, -1, 0) + q.A(2, -1, 0, 1));
        g[7] = 2 * (q.A(2, 2, 0, 0) + q.A(-1, -1, 1, 1) + q.A(-1, 0, 1, 2) + q.A(0, -1, 2, 1));
    }
    const int32_t gmin = *std::min_element(g, g + 8), gmax = *std::max_element(g, g + 8);
    // Half the largest gradient is the allowance above the smallest. Gradients from 10 to 100 give
    // 10 + 50 = 60, so directions below 60 count. The floor of 1 matters on flat areas: with all
    // gradients 0 the threshold is 1 and all eight directions pass. The smallest gradient is thus
    // always below the threshold, and at least one direction is chosen.
    const int32_t thr = gmin + std::max(1, gmax >> 1);
    // Own, first missing and second missing colour sums per direction.
    int32_t so = 0, s1 = 0, s2 = 0;
    int n = 0;
    // Takes direction d into the three sums if its gradient is strictly below the threshold. The
    // three values passed must each weigh two samples, since ownVngColour divides by twice the
    // count.
    auto add = [&](int d, int32_t o, int32_t a, int32_t b) {
        if (g[d] < thr) {
            so += o, s1 += a, s2 += b;
            ++n;
        }
    };
    const int32_t c = q.P(0, 0);
    // With north alone chosen, a centre of 100, 104 two rows up and 80 directly above, the own sum
    // is 204 and the green sum 160; -44 / 2 = -22 gives a green of 78.
    if (!green) {
        // a: green, b: the opposite colour.
        add(0, q.P(-2, 0) + c, 2 * q.P(-1, 0), q.P(-1, -1) + q.P(-1, 1));
        add(1, c + q.P(2, 0), 2 * q.P(1, 0), q.P(1, -1) + q.P(1, 1));
        add(2, q.P(0, -2) + c, 2 * q.P(0, -1), q.P(-1, -1) + q.P(1, -1));
        add(3, c + q.P(0, 2), 2 * q.P(0, 1), q.P(-1, 1) + q.P(1, 1));
        // Four greens surround the diagonal step, so their sum is halved to weigh two samples like
        // the other entries. The shift drops a half: 10 + 11 + 12 + 14 = 47 gives 23. The vector
        // version has to halve in the same way to match.
        add(4, q.P(-2, -2) + c, (q.P(-1, -2) + q.P(-1, 0) + q.P(-2, -1) + q.P(0, -1)) >> 1, 2 * q.P(-1, -1));
        add(5, q.P(-2, 2) + c, (q.P(-1, 0) + q.P(-1, 2) + q.P(-2, 1) + q.P(0, 1)) >> 1, 2 * q.P(-1, 1));
        add(6, c + q.P(2, -2), (q.P(0, -1) + q.P(1, -2) + q.P(1, 0) + q.P(2, -1)) >> 1, 2 * q.P(1, -1));
        add(7, c + q.P(2, 2), (q.P(0, 1) + q.P(1, 0) + q.P(1, 2) + q.P(2, 1)) >> 1, 2 * q.P(1, 1));
    } else {
        // a: the row colour, b: the column colour.
        add(0, q.P(-2, 0) + c, q.P(-2, -1) + q.P(-2, 1), 2 * q.P(-1, 0));
        add(1, c + q.P(2, 0), q.P(2, -1) + q.P(2, 1), 2 * q.P(1, 0));
        add(2, q.P(0, -2) + c, 2 * q.P(0, -1), q.P(-1, -2) + q.P(1, -2));
        add(3, c + q.P(0, 2), 2 * q.P(0, 1), q.P(-1, 2) + q.P(1, 2));
        // On the diagonals of a green centre, the neighbour one step away is itself green and
        // stands for the own colour twice; the centre sample is not part of these sums.
        add(4, 2 * q.P(-1, -1), q.P(-2, -1) + q.P(0, -1), q.P(-1, -2) + q.P(-1, 0));
        add(5, 2 * q.P(-1, 1), q.P(-2, 1) + q.P(0, 1), q.P(-1, 0) + q.P(-1, 2));
        add(6, 2 * q.P(1, -1), q.P(0, -1) + q.P(2, -1), q.P(1, -2) + q.P(1, 0));
        add(7, 2 * q.P(1, 1), q.P(0, 1) + q.P(2, 1), q.P(1, 0) + q.P(1, 2));
    }
    // m1 is the first missing colour and m2 the second. Which of blue and red they are depends on
    // the centre colour, and for a green centre on the row, so the branches below sort them into
    // blue, green, red.
    const int32_t m1 = ownVngColour<T>(c, s1, so, n), m2 = ownVngColour<T>(c, s2, so, n);
    if (colour == kBlue)
        out[0] = c, out[1] = m1, out[2] = m2;
    else if (colour == kRed)
        out[0] = m2, out[1] = m1, out[2] = c;
    else if (blueRow)
        out[0] = m1, out[1] = c, out[2] = m2;
    else
        out[0] = m2, out[1] = c, out[2] = m1;
}

#if defined(__AVX2__)
// Lanes of twice the sample width: 16 bits for bytes, 32 for 16-bit samples
// (every gradient and sum fits: at most 8 x 2 x the sample maximum).
template <class T>
struct VngLanes;

// The factor rule on eight 32-bit values: the rounded product, 0 for NaN and
// for 2^31 or beyond either way, clamped to [0, top].
inline __m256i ownVngFactor8(__m256i v, __m256 f, int32_t top)
{
    const __m256 x = _mm256_round_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(v), f), _MM_FROUND_CUR_DIRECTION | _MM_FROUND_NO_EXC);
    // These ordered comparisons are false for NaN, so its lane is masked to zero below. An
    // out-of-range conversion yields the integer indefinite value, which the same mask removes.
    const __m256 ok = _mm256_and_ps(_mm256_cmp_ps(x, _mm256_set1_ps(2147483648.0f), _CMP_LT_OQ),
                                    _mm256_cmp_ps(x, _mm256_set1_ps(-2147483648.0f), _CMP_GT_OQ));
    const __m256i i = _mm256_and_si256(_mm256_cvttps_epi32(x), _mm256_castps_si256(ok));
    return _mm256_min_epi32(_mm256_max_epi32(i, _mm256_setzero_si256()), _mm256_set1_epi32(top));
}
template <>
struct VngLanes<uint8_t> {
    // Sixteen 16-bit lanes. Signed comparison and minimum are usable because gradients and sums of
    // byte samples reach 4080 at most, far below 32767.
    static __m256i add(__m256i a, __m256i b) { return _mm256_add_epi16(a, b); }
    static __m256i sub(__m256i a, __m256i b) { return _mm256_sub_epi16(a, b); }
    static __m256i dif(__m256i a, __m256i b) { return _mm256_abs_epi16(_mm256_sub_epi16(a, b)); }
    static __m256i min(__m256i a, __m256i b) { return _mm256_min_epi16(a, b); }
    static __m256i max(__m256i a, __m256i b) { return _mm256_max_epi16(a, b); }
    static __m256i gt(__m256i a, __m256i b) { return _mm256_cmpgt_epi16(a, b); }
    // A logical shift serves here because the halved values, gradients and sums of samples, are
    // never negative.
    static __m256i half(__m256i a) { return _mm256_srli_epi16(a, 1); }
    static __m256i set(int v) { return _mm256_set1_epi16(int16_t(v)); }
    // The samples of the even and the odd pixels of 32 loaded bytes.
    static __m256i even(__m256i v) { return _mm256_and_si256(v, _mm256_set1_epi16(0x00FF)); }
    // The logical shift brings in zeros, so the odd samples arrive zero-extended in the same lane
    // positions as their even partners: lane k holds pixel 2k in one vector and 2k + 1 in the
    // other.
    static __m256i odd(__m256i v) { return _mm256_srli_epi16(v, 8); }
    // own + nearbyint(float(sum - ownSum) / float(2n)), clamped.
    static __m256i colour(__m256i own, __m256i diff, __m256 n2lo, __m256 n2hi)
    {
        const __m256 lo = _mm256_cvtepi32_ps(_mm256_cvtepi16_epi32(_mm256_castsi256_si128(diff)));
        const __m256 hi = _mm256_cvtepi32_ps(_mm256_cvtepi16_epi32(_mm256_extracti128_si256(diff, 1)));
        constexpr int kRound = _MM_FROUND_CUR_DIRECTION | _MM_FROUND_NO_EXC;
        const __m256i qlo = _mm256_cvttps_epi32(_mm256_round_ps(_mm256_div_ps(lo, n2lo), kRound));
        const __m256i qhi = _mm256_cvttps_epi32(_mm256_round_ps(_mm256_div_ps(hi, n2hi), kRound));
        // The pack works within each 128-bit half and leaves the quarters in the order low, high,
        // low, high of its two inputs; the permutation 0, 2, 1, 3 puts the lanes back in pixel
        // order.
        const __m256i q = _mm256_permute4x64_epi64(_mm256_packs_epi32(qlo, qhi), 0xD8);
        return _mm256_min_epi16(_mm256_max_epi16(_mm256_add_epi16(own, q), _mm256_setzero_si256()), _mm256_set1_epi16(255));
    }
    // Widens to two sets of eight 32-bit lanes for the float product. The results are already
    // clamped to 0..255, so the signed pack cannot change them, and the permutation restores lane
    // order.
    static __m256i factor(__m256i v, __m256 f)
    {
        const __m256i lo = ownVngFactor8(_mm256_cvtepi16_epi32(_mm256_castsi256_si128(v)), f, 255);
        const __m256i hi = ownVngFactor8(_mm256_cvtepi16_epi32(_mm256_extracti128_si256(v, 1)), f, 255);
        return _mm256_permute4x64_epi64(_mm256_packs_epi32(lo, hi), 0xD8);
    }
    // Converts twice the direction count to floats once, so that both missing colours of a half
    // block divide by the same prepared values.
    static void twice(__m256i n, __m256& n2lo, __m256& n2hi)
    {
        const __m256i n2 = _mm256_add_epi16(n, n);
        n2lo = _mm256_cvtepi32_ps(_mm256_cvtepi16_epi32(_mm256_castsi256_si128(n2)));
        n2hi = _mm256_cvtepi32_ps(_mm256_cvtepi16_epi32(_mm256_extracti128_si256(n2, 1)));
    }
    // Blue, green and red of the even and the odd pixels as 32 pixels of
    // four samples, the fourth kept from the destination.
    static void store(uint8_t* d, __m256i be, __m256i ge, __m256i re, __m256i bo, __m256i go, __m256i ro)
    {
        // Blue and green share a 16-bit lane; red is paired with it next and has a zero high byte,
        // which leaves the fourth byte of the pixel zero. Interleaving the even with the odd
        // pixels then restores neighbouring order.
        const __m256i e = _mm256_or_si256(be, _mm256_slli_epi16(ge, 8)), o = _mm256_or_si256(bo, _mm256_slli_epi16(go, 8));
        const __m256i elo = _mm256_unpacklo_epi16(e, re), ehi = _mm256_unpackhi_epi16(e, re);
        const __m256i olo = _mm256_unpacklo_epi16(o, ro), ohi = _mm256_unpackhi_epi16(o, ro);
        put(d, _mm256_unpacklo_epi32(elo, olo), _mm256_unpackhi_epi32(elo, olo), _mm256_unpacklo_epi32(ehi, ohi),
            _mm256_unpackhi_epi32(ehi, ohi), _mm256_set1_epi32(int32_t(0xFF000000u)));
    }
    // a, b, c, d: pixels 0-3 | 16-19, 4-7 | 20-23, 8-11 | 24-27, 12-15 | 28-31
    // (in units of a quarter of a 16-byte half).
    static void put(uint8_t* d, __m256i a, __m256i b, __m256i c, __m256i e, __m256i keep)
    {
        // Joins matching 128-bit halves into consecutive pixels and writes 128 bytes. The
        // destination is read first, and the bytes under keep are ORed into vectors whose fourth
        // sample must be zero, so the fourth sample keeps its value.
        auto* q = reinterpret_cast<__m256i*>(d);
        const __m256i v[4] = {_mm256_permute2x128_si256(a, b, 0x20), _mm256_permute2x128_si256(c, e, 0x20),
                              _mm256_permute2x128_si256(a, b, 0x31), _mm256_permute2x128_si256(c, e, 0x31)};
        for (int i = 0; i < 4; ++i)
            _mm256_storeu_si256(q + i, _mm256_or_si256(v[i], _mm256_and_si256(_mm256_loadu_si256(q + i), keep)));
    }
};
template <>
struct VngLanes<uint16_t> {
    // Eight 32-bit lanes: gradients of 16-bit samples reach 524280, too large for 16-bit lanes.
    // The members mirror the byte version, so ownVngHalf and ownVngRowVec work with either.
    static __m256i add(__m256i a, __m256i b) { return _mm256_add_epi32(a, b); }
    static __m256i sub(__m256i a, __m256i b) { return _mm256_sub_epi32(a, b); }
    static __m256i dif(__m256i a, __m256i b) { return _mm256_abs_epi32(_mm256_sub_epi32(a, b)); }
    static __m256i min(__m256i a, __m256i b) { return _mm256_min_epi32(a, b); }
    static __m256i max(__m256i a, __m256i b) { return _mm256_max_epi32(a, b); }
    static __m256i gt(__m256i a, __m256i b) { return _mm256_cmpgt_epi32(a, b); }
    static __m256i half(__m256i a) { return _mm256_srli_epi32(a, 1); }
    static __m256i set(int v) { return _mm256_set1_epi32(v); }
    static __m256i even(__m256i v) { return _mm256_and_si256(v, _mm256_set1_epi32(0xFFFF)); }
    static __m256i odd(__m256i v) { return _mm256_srli_epi32(v, 16); }
    // All eight lanes fit one float vector, so the second divisor is ignored; it is there to match
    // the byte version's signature.
    static __m256i colour(__m256i own, __m256i diff, __m256 n2, __m256)
    {
        constexpr int kRound = _MM_FROUND_CUR_DIRECTION | _MM_FROUND_NO_EXC;
        const __m256i q = _mm256_cvttps_epi32(_mm256_round_ps(_mm256_div_ps(_mm256_cvtepi32_ps(diff), n2), kRound));
        return _mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(own, q), _mm256_setzero_si256()), _mm256_set1_epi32(65535));
    }
    static __m256i factor(__m256i v, __m256 f) { return ownVngFactor8(v, f, 65535); }
    static void twice(__m256i n, __m256& n2, __m256& unused)
    {
        n2 = _mm256_cvtepi32_ps(_mm256_add_epi32(n, n));
        unused = n2;
    }
    static void store(uint8_t* d, __m256i be, __m256i ge, __m256i re, __m256i bo, __m256i go, __m256i ro)
    {
        // The same weaving as for bytes with everything twice as wide: 16 pixels of four 16-bit
        // samples fill the same 128 bytes, so the byte version's put finishes the job with a mask
        // for the top 16 bits of each pixel.
        const __m256i e = _mm256_or_si256(be, _mm256_slli_epi32(ge, 16)), o = _mm256_or_si256(bo, _mm256_slli_epi32(go, 16));
        const __m256i elo = _mm256_unpacklo_epi32(e, re), ehi = _mm256_unpackhi_epi32(e, re);
        const __m256i olo = _mm256_unpacklo_epi32(o, ro), ohi = _mm256_unpackhi_epi32(o, ro);
        VngLanes<uint8_t>::put(d, _mm256_unpacklo_epi64(elo, olo), _mm256_unpackhi_epi64(elo, olo),
                               _mm256_unpacklo_epi64(ehi, ohi), _mm256_unpackhi_epi64(ehi, ohi),
                               _mm256_set1_epi64x(int64_t(0xFFFF000000000000u)));
    }
};

// The pixels of one parity of the block at s (its odd pixels when kOdd),
// each neighbour taken from the 32 bytes at its offset; the same gradients,
// threshold and direction sums as the pixel rule.
template <class T, bool kGreen, bool kOdd>
inline void ownVngHalf(const unsigned char* s, int64_t st, bool blueRow, __m256i& ob, __m256i& og, __m256i& orr)
{
    using L = VngLanes<T>;
    // Loads a whole block shifted by the offset and keeps one parity, so each lane sees its own
    // neighbour. An offset of two columns reads two samples beyond the block, which stays within
    // the image row because inner pixels end at the third column from the right.
    auto p = [&](int dy, int dx) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + dy * st + dx * int64_t(sizeof(T))));
        return kOdd ? L::odd(v) : L::even(v);
    };
    auto a = [&](int dy0, int dx0, int dy1, int dx1) { return L::dif(p(dy0, dx0), p(dy1, dx1)); };
    auto two = [](__m256i v) { return L::add(v, v); };
    auto sum = [](auto first, auto... rest) {
        __m256i s = first;
        ((s = L::add(s, rest)), ...);
        return s;
    };
    __m256i g[8];
    g[0] = sum(two(a(-2, 0, 0, 0)), two(a(-1, 0, 1, 0)), a(-2, -1, 0, -1), a(-2, 1, 0, 1), a(-1, -1, 1, -1), a(-1, 1, 1, 1));
    g[1] = sum(two(a(2, 0, 0, 0)), two(a(-1, 0, 1, 0)), a(2, -1, 0, -1), a(2, 1, 0, 1), a(-1, -1, 1, -1), a(-1, 1, 1, 1));
    g[2] = sum(two(a(0, -2, 0, 0)), two(a(0, -1, 0, 1)), a(-1, -2, -1, 0), a(1, -2, 1, 0), a(-1, -1, -1, 1), a(1, -1, 1, 1));
    g[3] = sum(two(a(0, 2, 0, 0)), two(a(0, -1, 0, 1)), a(-1, 2, -1, 0), a(1, 2, 1, 0), a(-1, -1, -1, 1), a(1, -1, 1, 1));
    // Here kGreen is the template's flag, hiding the colour constant of that name which
    // ownVngPixel compares with. It is fixed at compile time because pixels of one parity in a row
    // are either all green or all not.
    if constexpr (!kGreen) {
        g[4] = sum(two(a(-2, -2, 0, 0)), two(a(-1, -1, 1, 1)), a(-1, -2, 0, -1), a(-2, -1, -1, 0), a(-1, 0, 0, 1), a(0, -1, 1, 0));
        g[5] = sum(two(a(-2, 2, 0, 0)), two(a(-1, 1, 1, -1)), a(-2, 1, -1, 0), a(-1, 2, 0, 1), a(-1, 0, 0, -1), a(0, 1, 1, 0));
        g[6] = sum(two(a(2, -2, 0, 0)), two(a(-1, 1, 1, -1)), a(1, -2, 0, -1), a(2, -1, 1, 0), a(-1, 0, 0, -1), a(0, 1, 1, 0));
        g[7] = sum(two(a(2, 2, 0, 0)), two(a(-1, -1, 1, 1)), a(1, 2, 0, 1), a(2, 1, 1, 0), a(-1, 0, 0, 1), a(0, -1, 1, 0));
    } else {
        g[4] = two(sum(a(-2, -2, 0, 0), a(-1, -1, 1, 1), a(-1, -2, 1, 0), a(-2, -1, 0, 1)));
        g[5] = two(sum(a(-2, 2, 0, 0), a(-1, 1, 1, -1), a(-1, 2, 1, 0), a(-2, 1, 0, -1)));
        g[6] = two(sum(a(2, -2, 0, 0), a(-1, 1, 1, -1), a(1, -2, -1, 0), a(2, -1, 0, 1)));
        g[7] = two(sum(a(2, 2, 0, 0), a(-1, -1, 1, 1), a(-1, 0, 1, 2), a(0, -1, 2, 1)));
    }
    __m256i gmin = g[0], gmax = g[0];
    for (int d = 1; d < 8; ++d)
        gmin = L::min(gmin, g[d]), gmax = L::max(gmax, g[d]);
    const __m256i thr = L::add(gmin, L::max(L::set(1), L::half(gmax)));
    __m256i so = _mm256_setzero_si256(), s1 = so, s2 = so, n = so;
    auto add = [&](int d, __m256i o, __m256i x, __m256i y) {
        // The mask is all ones where the gradient is below the threshold. As an integer that is
        // -1, so subtracting it from n counts the direction, while the ANDs let only chosen lanes
        // into the sums.
        const __m256i m = L::gt(thr, g[d]);
        so = L::add(so, _mm256_and_si256(m, o));
        s1 = L::add(s1, _mm256_and_si256(m, x));
        s2 = L::add(s2, _mm256_and_si256(m, y));
        n = L::sub(n, m);
    };
    const __m256i c = p(0, 0);
    if constexpr (!kGreen) {
        add(0, L::add(p(-2, 0), c), two(p(-1, 0)), L::add(p(-1, -1), p(-1, 1)));
        add(1, L::add(c, p(2, 0)), two(p(1, 0)), L::add(p(1, -1), p(1, 1)));
        add(2, L::add(p(0, -2), c), two(p(0, -1)), L::add(p(-1, -1), p(1, -1)));
        add(3, L::add(c, p(0, 2)), two(p(0, 1)), L::add(p(-1, 1), p(1, 1)));
        add(4, L::add(p(-2, -2), c), L::half(sum(p(-1, -2), p(-1, 0), p(-2, -1), p(0, -1))), two(p(-1, -1)));
        add(5, L::add(p(-2, 2), c), L::half(sum(p(-1, 0), p(-1, 2), p(-2, 1), p(0, 1))), two(p(-1, 1)));
        add(6, L::add(c, p(2, -2)), L::half(sum(p(0, -1), p(1, -2), p(1, 0), p(2, -1))), two(p(1, -1)));
        add(7, L::add(c, p(2, 2)), L::half(sum(p(0, 1), p(1, 0), p(1, 2), p(2, 1))), two(p(1, 1)));
    } else {
        add(0, L::add(p(-2, 0), c), L::add(p(-2, -1), p(-2, 1)), two(p(-1, 0)));
        add(1, L::add(c, p(2, 0)), L::add(p(2, -1), p(2, 1)), two(p(1, 0)));
        add(2, L::add(p(0, -2), c), two(p(0, -1)), L::add(p(-1, -2), p(1, -2)));
        add(3, L::add(c, p(0, 2)), two(p(0, 1)), L::add(p(-1, 2), p(1, 2)));
        add(4, two(p(-1, -1)), L::add(p(-2, -1), p(0, -1)), L::add(p(-1, -2), p(-1, 0)));
        add(5, two(p(-1, 1)), L::add(p(-2, 1), p(0, 1)), L::add(p(-1, 0), p(-1, 2)));
        add(6, two(p(1, -1)), L::add(p(0, -1), p(2, -1)), L::add(p(1, -2), p(1, 0)));
        add(7, two(p(1, 1)), L::add(p(0, 1), p(2, 1)), L::add(p(1, 0), p(1, 2)));
    }
    __m256 n2a, n2b;
    // No lane of n can be zero, since the smallest gradient in each lane passes its own threshold,
    // so the divisions below are defined.
    L::twice(n, n2a, n2b);
    const __m256i m1 = L::colour(c, L::sub(s1, so), n2a, n2b), m2 = L::colour(c, L::sub(s2, so), n2a, n2b);
    if constexpr (kGreen) {
        ob = blueRow ? m1 : m2, og = c, orr = blueRow ? m2 : m1;
    } else {
        // Blue on a blue row, red on the other.
        ob = blueRow ? c : m2, og = m1, orr = blueRow ? m2 : c;
    }
}

// Pixels [0, n) of an inner row in blocks of 32 bytes of samples, the even
// and the odd pixels of a block in lanes of their own; a row of at least one
// block ends with one that overlaps its predecessor (it writes the same
// values again). Gives the pixels done.
template <class T>
int64_t ownVngRowVec(const unsigned char* s, int64_t st, int64_t n, bool firstGreen, bool blueRow, const float* factors,
                     unsigned char* d)
{
    using L = VngLanes<T>;
    constexpr int64_t kB = 32 / int64_t(sizeof(T)), kE = int64_t(sizeof(T));
    // A row shorter than one block, 32 byte samples or 16 wide ones, is left entirely to the
    // scalar loop in the caller.
    if (n < kB)
        return 0;
    for (int64_t x = 0; x < n; x += kB) {
        // Moves the last block back to end exactly at n. With n 45 and blocks of 32, the blocks
        // start at 0 and 13; the step from 13 then gives 45 and ends the loop. Nothing past the
        // row's end is read or written.
        if (x + kB > n)
            x = n - kB;
        // Even and odd count from the block's start. A block moved back to an odd x, such as 13,
        // swaps which half is green, so the parity of x flips the flag.
        const bool evenGreen = firstGreen != bool(x & 1);
        const unsigned char* at = s + x * kE;
        __m256i be, ge, re, bo, go, ro;
        if (evenGreen) {
            ownVngHalf<T, true, false>(at, st, blueRow, be, ge, re);
            ownVngHalf<T, false, true>(at, st, blueRow, bo, go, ro);
        } else {
            ownVngHalf<T, false, false>(at, st, blueRow, be, ge, re);
            ownVngHalf<T, true, true>(at, st, blueRow, bo, go, ro);
        }
        if (factors) {
            const __m256 fb = _mm256_set1_ps(factors[0]), fg = _mm256_set1_ps(factors[1]), fr = _mm256_set1_ps(factors[2]);
            be = L::factor(be, fb), ge = L::factor(ge, fg), re = L::factor(re, fr);
            bo = L::factor(bo, fb), go = L::factor(go, fg), ro = L::factor(ro, fr);
        }
        L::store(d + 4 * x * kE, be, ge, re, bo, go, ro);
    }
    return n;
}
#endif

// Interpolates a w by h area whose pixels all have a full 5x5 neighbourhood. src and dst point at
// its first pixel, and code is the Bayer pattern as seen from there, so colours are looked up with
// local coordinates.
template <class T>
void ownccCFAToBGRA_VNGInner(const unsigned char* src, int64_t srcStep, int64_t w, int64_t h, const float* factors,
                             unsigned char* dst, int64_t dstStep, int code)
{
    // Factors apply in the order blue, green, red. A null pointer or three ones skip the products,
    // which would leave the values unchanged.
    const bool scale = factors && !(factors[0] == 1.0f && factors[1] == 1.0f && factors[2] == 1.0f);
    for (int64_t y = 0; y < h; ++y) {
        const unsigned char* srow = src + y * srcStep;
        unsigned char* drow = dst + y * dstStep;
        // A Bayer row holds green and one other colour, so its first two positions are enough to
        // tell a blue row from a red one.
        const bool blueRow = ownBayerColour(code, 0, y) == kBlue || ownBayerColour(code, 1, y) == kBlue;
        int64_t x = 0;
#if defined(__AVX2__)
        x = ownVngRowVec<T>(srow, srcStep, w, ownBayerColour(code, 0, y) == kGreen, blueRow, scale ? factors : nullptr, drow);
#endif
        // Does whatever the vector code left: the full row without AVX2 or when the row is
        // narrower than a block, otherwise nothing.
        for (; x < w; ++x) {
            int32_t v[3];
            ownVngPixel<T>(VngPixel<T>{srow + x * int64_t(sizeof(T)), srcStep}, ownBayerColour(code, x, y), blueRow, v);
            if (scale)
                for (int k = 0; k < 3; ++k)
                    v[k] = ownVngFactor<T>(v[k], factors[k]);
            const T out[3] = {T(v[0]), T(v[1]), T(v[2])};
            // Writes three samples only; the fourth of the destination pixel stays as it was, as
            // in the vector path.
            std::memcpy(drow + 4 * x * int64_t(sizeof(T)), out, sizeof out);
        }
    }
}

// Copies one destination pixel column (rows of the inner area) or row.
void ownCopyBytes(const uint8_t* from, uint8_t* to, int64_t step, int64_t bytes, int64_t rows)
{
    for (int64_t i = 0; i < rows; ++i)
        std::memcpy(to + i * step, from + i * step, size_t(bytes));
}

// Checks the arguments, cuts the region to the image, interpolates the part with full
// neighbourhoods and then fills the margin from it. Steps are in bytes for both sample types, and
// factors may be null.
template <class T>
StatusCode ownccCFAToBGRA_VNG_L(const T* pSrc, RoiRectL roi, RoiSizeL size, int64_t srcStep, const float* factors, T* pDst,
                                int64_t dstStep, int32_t grid)
{
    if (!pSrc || !pDst)
        return StatusNullPointer;
    if (roi.width > INT32_MAX || roi.height > INT32_MAX || size.width > INT32_MAX || size.height > INT32_MAX)
        return StatusSizeOverflow;
    // Five is the smallest size with an interpolated pixel: column 2 is then both the first and
    // the last inner one. The check comes before the one for an empty region, so an image that is
    // too small is reported even when nothing is asked for.
    if (size.width < 5 || size.height < 5)
        return StatusBadSize;
    // The unsigned cast rejects negative grids along with those above 3.
    if (uint32_t(grid) > 3u)
        return StatusBadArgument;
    if (roi.width <= 0 || roi.height <= 0)
        return StatusOk;
    const int64_t W = size.width, H = size.height;
    // Only image pixels are converted: the region is cut to the image, and
    // the destination moves with its origin.
    int64_t x = roi.x, y = roi.y, xe = roi.x + roi.width, ye = roi.y + roi.height;
    const int64_t cx = std::max<int64_t>(x, 0), cy = std::max<int64_t>(y, 0);
    xe = std::min(xe, W);
    ye = std::min(ye, H);
    if (cx >= xe || cy >= ye)
        return StatusOk;
    constexpr int64_t kPix = 4 * int64_t(sizeof(T));
    // pDst belongs to the region's requested origin, not to the image's. A region starting at x -3
    // therefore has its first image pixel written three pixels into the destination row.
    uint8_t* dst = reinterpret_cast<uint8_t*>(pDst) + (cy - y) * dstStep + (cx - x) * kPix;
    x = cx;
    y = cy;
    // Inclusive bounds of the interpolated part, columns 2 to W - 3 and rows 2 to H - 3 at the
    // widest. Everything else in the region is margin.
    const int64_t x0 = std::max<int64_t>(x, 2), x1 = std::min(xe - 1, W - 3);
    const int64_t y0 = std::max<int64_t>(y, 2), y1 = std::min(ye - 1, H - 3);
    // Without an interpolated column and row inside the region there is
    // nothing to copy the margin from: such regions are left as they are.
    if (x1 < x0 || y1 < y0)
        return StatusOk;
    // Destination address of an image pixel. It is valid only inside the cut region, since dst
    // stands for its corner (x, y).
    auto px = [&](int64_t X, int64_t Y) { return dst + (Y - y) * dstStep + (X - x) * kPix; };
    ownccCFAToBGRA_VNGInner<T>(reinterpret_cast<const unsigned char*>(pSrc) + y0 * srcStep + x0 * int64_t(sizeof(T)), srcStep,
                               x1 - x0 + 1, y1 - y0 + 1, factors, px(x0, y0), dstStep, ownBayerShift(grid, x0, y0));
    const int64_t rows = y1 - y0 + 1;
    // Runs only if the region starts left of column 2. An inner column exists at this point, so
    // column 2 lies in the region and has been computed. For an image 8 wide, columns 0 and 1 copy
    // 2, and 6 and 7 copy 5.
    for (int64_t X = x; X < std::min<int64_t>(2, xe); ++X)
        ownCopyBytes(px(2, y0), px(X, y0), dstStep, kPix, rows);
    for (int64_t X = std::max(W - 2, x); X < xe; ++X)
        ownCopyBytes(px(W - 3, y0), px(X, y0), dstStep, kPix, rows);
    const int64_t bytes = (xe - x) * kPix;
    // The rows must come after the columns: they copy the full width of the region, so the corners
    // get their values from side columns that are already filled.
    for (int64_t Y = y; Y < std::min<int64_t>(2, ye); ++Y)
        std::memcpy(px(x, Y), px(x, 2), size_t(bytes));
    for (int64_t Y = std::max(H - 2, y); Y < ye; ++Y)
        std::memcpy(px(x, Y), px(x, H - 3), size_t(bytes));
    return StatusOk;
}

} // namespace

extern "C" {

// Rebuilds the region and size in the wide types and shares the implementation with the _L entry,
// so both give the same results and statuses.
ZYLCOLOR_API StatusCode zyliCFAToBGRA_VNG_8u_C1C4R(const uint8_t* pSrc, RoiRect srcRoi, RoiSize srcSize, int32_t srcStep, const float* pFactors, uint8_t* pDst, int32_t dstStep, int32_t grid)
{
    return ownccCFAToBGRA_VNG_L<uint8_t>(pSrc, {srcRoi.x, srcRoi.y, srcRoi.width, srcRoi.height}, {srcSize.width, srcSize.height},
                                         srcStep, pFactors, pDst, dstStep, grid);
}
ZYLCOLOR_API StatusCode zyliCFAToBGRA_VNG_8u_C1C4R_L(const uint8_t* pSrc, RoiRectL srcRoi, RoiSizeL srcSize, int64_t srcStep, const float* pFactors, uint8_t* pDst, int64_t dstStep, int32_t grid)
{
    return ownccCFAToBGRA_VNG_L<uint8_t>(pSrc, srcRoi, srcSize, srcStep, pFactors, pDst, dstStep, grid);
}
ZYLCOLOR_API StatusCode zyliCFAToBGRA_VNG_16u_C1C4R(const uint16_t* pSrc, RoiRect srcRoi, RoiSize srcSize, int32_t srcStep, const float* pFactors, uint16_t* pDst, int32_t dstStep, int32_t grid)
{
    return ownccCFAToBGRA_VNG_L<uint16_t>(pSrc, {srcRoi.x, srcRoi.y, srcRoi.width, srcRoi.height}, {srcSize.width, srcSize.height},
                                          srcStep, pFactors, pDst, dstStep, grid);
}
// The steps are in bytes here too, not in 16-bit samples, although the pointers are typed.
ZYLCOLOR_API StatusCode zyliCFAToBGRA_VNG_16u_C1C4R_L(const uint16_t* pSrc, RoiRectL srcRoi, RoiSizeL srcSize, int64_t srcStep, const float* pFactors, uint16_t* pDst, int64_t dstStep, int32_t grid)
{
    return ownccCFAToBGRA_VNG_L<uint16_t>(pSrc, srcRoi, srcSize, srcStep, pFactors, pDst, dstStep, grid);
}

} // extern "C"
