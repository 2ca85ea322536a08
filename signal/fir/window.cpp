// Bartlett, Hann, Hamming and Blackman windows. The weights are never
// stored: a running sum, a cosine recurrence or a rotation makes them while
// the data is walked once, from both ends inward (or, for 16-bit data, from
// the centre outward), each weight serving element k and element n-1-k.
#include "zylsignal.h"

#include "signal/fir/window.h"
#include "signal/scalar/scalar.h"
#include "signal/vm/vmcalls.h"

#include <immintrin.h>

#include <cmath>
#include <cstdint>

using zylwin::scale;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kFourPi = 12.566370614359172;

// Weights w[0..h-1] from next(), applied to both ends; an odd centre is copied.
template <class E, class Next>
void walkFromEnds(const E* src, E* dst, int32_t n, Next&& next)
{
    // next() is called once per pair in the order k = 0, 1, ..., h-1, so it may carry state from
    // call to call. The type it returns, float or double, selects the scale overload and so the
    // precision of the product.
    const int32_t h = n / 2;
    for (int32_t k = 0; k < h; ++k) {
        const auto w = next();
        // Loading both ends before storing either keeps the loop correct when src and dst are the
        // same buffer.
        const E a = src[k];
        const E b = src[n - 1 - k];
        dst[k] = scale(a, w);
        dst[n - 1 - k] = scale(b, w);
    }
    if (n & 1)
        dst[h] = src[h];
}

// For three elements the Bartlett, Hann and Blackman weights are 0, 1, 0 for any alpha. Writing
// them directly avoids the recurrence and keeps the middle element bit for bit.
template <class E> void endsZeroCentreKept(const E* src, E* dst)
{
    const E mid = src[1];
    dst[0] = E{};
    dst[1] = mid;
    dst[2] = E{};
}

// ---- Bartlett ----------------------------------------------------------

template <class E, class W> void bartlettPortable(const E* src, E* dst, int32_t n, W s, int32_t k0, W w)
{
    // Continues from pair k0, and w must be the weight of that pair, so a vector loop can hand
    // over its remainder. With n = 9 the step is 0.25: pairs 0 to 3 get 0, 0.25, 0.5 and 0.75, and
    // element 4 is copied as the peak.
    const int32_t h = n / 2;
    for (int32_t k = k0; k < h; ++k) {
        const E a = src[k];
        const E b = src[n - 1 - k];
        dst[k] = scale(a, w);
        dst[n - 1 - k] = scale(b, w);
        w += s;
    }
    if (n & 1)
        dst[h] = src[h];
}

// The step type W sets the precision of the running sum. The first weight is exactly 0, so this
// form leaves the zero ends to scale.
template <class E, class W> void ownsWinBartlett(const E* src, E* dst, int32_t n, W s)
{
    if (n == 3) {
        endsZeroCentreKept(src, dst);
        return;
    }
    bartlettPortable(src, dst, n, s, 0, W(0));
}

// Single and double precision store their zero ends directly.
template <class E, class W> void ownsWinBartlettFloat(const E* src, E* dst, int32_t n, W s)
{
    if (n == 3) {
        endsZeroCentreKept(src, dst);
        return;
    }
    bartlettPortable(src, dst, n, s, 0, W(0));
    // These stores come after the walk because the walk also writes both ends with weight 0.
    dst[0] = E{};
    dst[n - 1] = E{};
}

void ownsWinBartlett_32f(const float* src, float* dst, int32_t n)
{
    // The step is a single-precision division, so the weights of this type are built from a float
    // step from the start.
    const float s = 2.0f / float(n - 1);
    if (n == 3) {
        endsZeroCentreKept(src, dst);
        return;
    }
    int32_t k = 0;
    float w = 0.0f;
#if defined(__AVX2__)
    // Lanes start at j·s and advance by 8·s a group; the back half takes the
    // same weights in reversed lane order.
    const int32_t h = n / 2;
    // With fewer than eight pairs no full group fits, and the scalar walk does everything from k =
    // 0 and w = 0.
    if (h >= 8) {
        const __m256 sv = _mm256_set1_ps(s);
        // The first group is made by multiplication, so lane j holds j·s rounded once. Later
        // groups add the 8·s step and gather rounding from one group to the next.
        __m256 wv = _mm256_mul_ps(_mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7), sv);
        const __m256 step = _mm256_set1_ps(8.0f * s);
        const __m256i rev = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
        // The condition k + 8 <= h keeps the front group and its mirrored group apart: the back
        // one starts at n - 8 - k, which is at least h. Both are loaded before either is stored,
        // so the buffer may be shared.
        for (; k + 8 <= h; k += 8) {
            const __m256 a = _mm256_loadu_ps(src + k);
            const __m256 b = _mm256_loadu_ps(src + n - 8 - k);
            _mm256_storeu_ps(dst + k, _mm256_mul_ps(a, wv));
            // Element n - 8 - k + j mirrors element k + 7 - j, hence the reversed lanes. For n =
            // 20 and k = 0, elements 12 to 19 take the weights 7s down to 0.
            _mm256_storeu_ps(dst + n - 8 - k, _mm256_mul_ps(b, _mm256_permutevar8x32_ps(wv, rev)));
            wv = _mm256_add_ps(wv, step);
        }
        // After the last step, lane 0 holds the weight of the next unprocessed pair, which is what
        // bartlettPortable expects. For n = 20 it is 8s, and pairs 8 and 9 follow in scalar code.
        w = _mm256_cvtss_f32(wv);
    }
#endif
    bartlettPortable(src, dst, n, s, k, w);
    // A product with weight 0 would leave -0 for a negative input and NaN for an infinity or NaN.
    // Storing the constant makes both ends +0 for every input.
    dst[0] = 0.0f;
    dst[n - 1] = 0.0f;
}

void ownsWinBartlett_64f(const double* src, double* dst, int32_t n)
{
    const double s = 2.0 / double(n - 1);
    if (n == 3) {
        endsZeroCentreKept(src, dst);
        return;
    }
    int32_t k = 0;
    double w = 0.0;
#if defined(__AVX2__)
    const int32_t h = n / 2;
    // Four pairs make one group. For n = 11, h is 5: the vector loop covers k = 0 to 3, the scalar
    // walk takes k = 4 from w = 0.8, and element 5 is copied.
    if (h >= 4) {
        const __m256d sv = _mm256_set1_pd(s);
        __m256d wv = _mm256_mul_pd(_mm256_setr_pd(0, 1, 2, 3), sv);
        const __m256d step = _mm256_set1_pd(4.0 * s);
        for (; k + 4 <= h; k += 4) {
            const __m256d a = _mm256_loadu_pd(src + k);
            const __m256d b = _mm256_loadu_pd(src + n - 4 - k);
            _mm256_storeu_pd(dst + k, _mm256_mul_pd(a, wv));
            // The selector 0x1B reverses the four lanes, matching the mirrored order of the back
            // half.
            _mm256_storeu_pd(dst + n - 4 - k, _mm256_mul_pd(b, _mm256_permute4x64_pd(wv, 0x1B)));
            wv = _mm256_add_pd(wv, step);
        }
        w = _mm256_cvtsd_f64(wv);
    }
#endif
    bartlettPortable(src, dst, n, s, k, w);
    dst[0] = 0.0;
    dst[n - 1] = 0.0;
}

// The quotient is formed in double and narrowed once, so the step is the rounded value of 2/(n-1)
// even for lengths that a float cannot hold exactly.
float bartlettStep16(int32_t n) { return float(2.0 / double(n - 1)); }

// ---- Hann and Hamming ----------------------------------------------------

// y[k] = B·cos(kθ) two values a step: (y[k+4], y[k+5]) = 2cos 2θ·(y[k+2],
// y[k+3]) − (y[k], y[k+1]).
struct PairRecurrence {
    // y holds four consecutive values of the sequence, and idx picks the next one to hand out from
    // the first two. t2 is 2·cos 2θ, and fused chooses whether the products are rounded before the
    // subtraction, which affects the last bits of every later weight.
    double y[4];
    double t2;
    bool fused;
    int idx = 0;
    double next()
    {
        // The state moves on two places when a third value is asked for, not right after the
        // second, so no step is spent beyond the last weight. Both new values must be computed
        // before y is shifted, since they use the old y[0] and y[1].
        if (idx == 2) {
            double n0, n1;
            if (fused) {
                n0 = std::fma(t2, y[2], -y[0]);
                n1 = std::fma(t2, y[3], -y[1]);
            } else {
                n0 = t2 * y[2] - y[0];
                n1 = t2 * y[3] - y[1];
            }
            y[0] = y[2];
            y[1] = y[3];
            y[2] = n0;
            y[3] = n1;
            idx = 0;
        }
        return y[idx++];
    }
};

// c1 and c2 are cos θ and cos 2θ. y[1] is B·cos θ, written as one recurrence step from the even
// symmetry y[-1] = y[1]. For B = 0.5 and n = 9, θ is 45 degrees and the seeds are about 0.5,
// 0.354, 0 and -0.354, so A = 0.5 gives weights 0, 0.146, 0.5 and 0.854.
PairRecurrence hannPairs(double B, double c1, double c2)
{
    const double t1 = 2.0 * c1;
    PairRecurrence r{};
    r.y[0] = B;
    r.y[1] = B * t1 - B * c1;
    r.y[2] = r.y[1] * t1 - r.y[0];
    r.y[3] = r.y[2] * t1 - r.y[1];
    r.t2 = 2.0 * c2;
    r.fused = false;
    return r;
}

// y[k+1] = 2cos θ·y[k] − y[k−1], from y[0] = B.
struct StepRecurrence {
    // prev is the value to return next and cur the one after it, so the recurrence runs one
    // element ahead of its output.
    double prev, cur, t1;
    double next()
    {
        const double out = prev;
        const double nx = t1 * cur - prev;
        prev = cur;
        cur = nx;
        return out;
    }
};

// Needs a single cosine, where hannPairs needs two. The seed for k = 1 uses the same expression as
// there.
StepRecurrence stepSeeds(double B, double c1)
{
    const double t1 = 2.0 * c1;
    return StepRecurrence{B, B * t1 - B * c1, t1};
}

// A and B describe the window A - B·cos(kθ) with θ = 2·pi/(n-1). The recurrence runs in double and
// the finished weight is narrowed to float. Callers set pairs for real data and clear it for
// complex data.
template <class E> void hannHamming32(const E* src, E* dst, int32_t n, double A, double B, bool pairs)
{
    if (pairs) {
        const double x = 1.0 / double(n - 1);
        double c[2] = {kTwoPi * x, kFourPi * x};
        ownsVmCallCos_64f_A50(c, c, 2);
        // pairWalk is defined further down and is found at instantiation through the namespace of
        // its PairRecurrence argument. Naming it with explicit template arguments before its
        // declaration relies on C++20 lookup rules.
        pairWalk<E, float>(src, dst, n, A, hannPairs(B, c[0], c[1]));
    } else {
        double c = kTwoPi / double(n - 1);
        ownsVmCallCos_64f_A50(&c, &c, 1);
        StepRecurrence r = stepSeeds(B, c);
        walkFromEnds(src, dst, n, [&] { return float(A - r.next()); });
    }
}

// Two weights a step with the recurrence held in registers: the latency of
// one product and one difference per step is all the loop waits for.
template <class E, class W>
void pairWalk(const E* src, E* dst, int32_t n, double A, PairRecurrence r)
{
    // Takes r by value and reads its seeds and t2. The fused flag and idx are not consulted, so r
    // must be freshly seeded and meant for separately rounded products.
    const int32_t h = n / 2;
    double y0 = r.y[0], y1 = r.y[1], y2 = r.y[2], y3 = r.y[3];
    const double t2 = r.t2;
    int32_t k = 0;
    for (; k + 2 <= h; k += 2) {
        // The subtraction is done in double and then converted to W, so single-precision weights
        // are rounded once at this point.
        const W w0 = W(A - y0), w1 = W(A - y1);
        // All four elements are loaded before the first store. Since k + 1 < h, the indices k,
        // k+1, n-2-k and n-1-k are distinct.
        const E a0 = src[k], a1 = src[k + 1], b0 = src[n - 1 - k], b1 = src[n - 2 - k];
        dst[k] = scale(a0, w0);
        dst[k + 1] = scale(a1, w1);
        dst[n - 1 - k] = scale(b0, w0);
        dst[n - 2 - k] = scale(b1, w1);
        // Both new values are formed from the old registers before the shift, as the four-value
        // window must move as a whole.
        const double n0 = t2 * y2 - y0, n1 = t2 * y3 - y1;
        y0 = y2;
        y1 = y3;
        y2 = n0;
        y3 = n1;
    }
    // An odd number of pairs leaves one, whose value is already in y0. For n = 7, h is 3: one
    // double step covers k = 0 and 1, this block covers k = 2, and element 3 is copied.
    if (k < h) {
        const W w0 = W(A - y0);
        const E a0 = src[k], b0 = src[n - 1 - k];
        dst[k] = scale(a0, w0);
        dst[n - 1 - k] = scale(b0, w0);
    }
    if (n & 1)
        dst[h] = src[h];
}

void hannHamming_64f(const double* src, double* dst, int32_t n, double A, double B)
{
    const double x = 1.0 / double(n - 1);
    // The angles are products with the reciprocal 1/(n-1), not direct quotients. Changing the form
    // may change the cosine's last bit, and the recurrence carries such a change through all
    // weights.
    pairWalk<double, double>(src, dst, n, A, hannPairs(B, ownsCosAnyArg_64f(x * kTwoPi), ownsCosAnyArg_64f(x * kFourPi)));
}

void hannHamming_64fc(const Zyl64fc* src, Zyl64fc* dst, int32_t n, double A, double B)
{
    // Complex double data use the one-value recurrence, and the lambda returns a double so nothing
    // is narrowed.
    StepRecurrence r = stepSeeds(B, ownsCosAnyArg_64f(kTwoPi / double(n - 1)));
    walkFromEnds(src, dst, n, [&] { return A - r.next(); });
}

// 16-bit windows from the centre outward: G lanes hold cos and sin of their
// distance from the centre in single precision and are rotated by G·θ with
// fused operations after each group; c, s are cos θ and sin θ.
template <int G, class E, class Weight>
void centreOut16(const E* src, E* dst, int32_t n, double c, double s, Weight weight)
{
    // Four lanes are seeded in double whatever G is; with G = 2 the last two go unused. c2 and s2
    // are the cosine and sine of 2θ from the double-angle formulas.
    double lc[4], ls[4];
    const double c2 = 2.0 * c * c - 1.0, s2 = 2.0 * c * s;
    double stepC, stepS;
    if (n & 1) {
        // With odd n the centre is an element, so the lanes start at the distances θ, 2θ, 3θ and
        // 4θ. The third comes from the angle sum 2θ + θ and the fourth from doubling 2θ.
        lc[0] = c;
        ls[0] = s;
        lc[1] = c2;
        ls[1] = s2;
        lc[2] = c2 * c - s2 * s;
        ls[2] = s2 * c + c2 * s;
        lc[3] = 2.0 * c2 * c2 - 1.0;
        ls[3] = 2.0 * s2 * c2;
    } else {
        // With even n the centre falls between two elements, so the distances are θ/2, 3θ/2, 5θ/2
        // and 7θ/2. C and S are the half-angle values; their positive roots are right because θ/2
        // is at most 60 degrees for n >= 4.
        const double C = ownsSqrtStub_64f(0.5 * c + 0.5);
        const double S = ownsSqrtStub_64f(0.5 - 0.5 * c);
        lc[0] = C;
        ls[0] = S;
        lc[1] = c * C - s * S;
        ls[1] = s * C + c * S;
        lc[2] = c2 * C - s2 * S;
        ls[2] = s2 * C + c2 * S;
        lc[3] = c2 * lc[1] - s2 * ls[1];
        ls[3] = s2 * lc[1] + c2 * ls[1];
    }
    if (G == 4) {
        // Each group covers G elements, so the rotation is by 4θ here and by 2θ in the other
        // branch. The step has to match the group size, or later groups would repeat or skip
        // angles.
        stepC = 2.0 * c2 * c2 - 1.0;
        stepS = 2.0 * s2 * c2;
    } else {
        stepC = c2;
        stepS = s2;
    }
    // Seeds and step were derived in double and are narrowed here, so single-precision error
    // starts with the rotation.
    float fc[G], fs[G];
    for (int l = 0; l < G; ++l) {
        fc[l] = float(lc[l]);
        fs[l] = float(ls[l]);
    }
    const float rc = float(stepC), rs = float(stepS);
    const int32_t h = n / 2;
    // The outermost pair is left out: the callers write elements 0 and n-1 themselves. For n = 9,
    // count is 3 and the loop covers elements 5 to 7 and 3 to 1. For n = 8 it covers 4 to 6 and 3
    // to 1. For n = 3 it is 0.
    const int32_t count = h - 1;
    // Right element of distance index d and its mirror on the left.
    const int32_t right0 = (n & 1) ? h + 1 : h;
    const int32_t left0 = (n & 1) ? h - 1 : h - 1;
    // The centre lies at distance 0, where the Hann, Hamming and Blackman weights are 1, so it is
    // copied.
    if (n & 1)
        dst[h] = src[h];
    for (int32_t g = 0; g < count; g += G) {
        // The last group may be partial. Lanes beyond the remaining pairs are skipped, so no
        // element past the interior is touched.
        const int32_t lanes = count - g < G ? count - g : G;
        for (int l = 0; l < lanes; ++l) {
            // The callback gets the cosine and sine of the distance from the centre, not from the
            // first element. That half-turn shift is why the Hann weight appears as A + B·cos here
            // and as A - B·cos in the walks from the ends.
            const float w = weight(fc[l], fs[l]);
            const int32_t d = g + l;
            const E a = src[right0 + d];
            const E b = src[left0 - d];
            dst[right0 + d] = scale(a, w);
            dst[left0 - d] = scale(b, w);
        }
        for (int l = 0; l < G; ++l) {
            // sn and cs are both computed from the old pair before either lane is overwritten.
            // Storing the sine first would feed a rotated value into the cosine.
            const float sn = std::fma(rc, fs[l], rs * fc[l]);
            const float cs = std::fma(rc, fc[l], -(rs * fs[l]));
            fs[l] = sn;
            fc[l] = cs;
        }
    }
}

// The fraction is dropped toward zero: an end sample of 99 times 0.08 is 7.92 and becomes 7, and
// -99 becomes -7.
inline int16_t truncEnd(int16_t x, float f) { return int16_t(std::trunc(float(x) * f)); }
inline Zyl16sc truncEnd(Zyl16sc x, float f) { return Zyl16sc{truncEnd(x.re, f), truncEnd(x.im, f)}; }

template <int G, class E> void ownsWinHannHamming16(const E* src, E* dst, int32_t n, int32_t flag)
{
    // Both ends are read before dst is touched, so the in-place forms still see the original
    // samples.
    const E first = src[0], last = src[n - 1];
    if (flag == 0) {
        dst[0] = E{};
        dst[n - 1] = E{};
    } else {
        const float endFactor = 0.54f - 0.46f; // 0.08000001311302185
        dst[0] = truncEnd(first, endFactor);
        dst[n - 1] = truncEnd(last, endFactor);
    }
    const double theta = kTwoPi / double(n - 1);
    const double c = ownsCosAnyArg_64f(theta);
    // The sine is taken as the positive root, which holds because θ = 2·pi/(n-1) lies between 0
    // and pi for n >= 3.
    const double s = ownsSqrtStub_64f(1.0 - c * c);
    const float A = flag ? 0.54f : 0.5f, B = flag ? 0.46f : 0.5f;
    // A zero flag means Hann with 0.5 and 0.5, any other value Hamming with 0.54 and 0.46. The
    // sine argument is ignored because neither window needs it.
    centreOut16<G>(src, dst, n, c, s, [=](float cs, float) { return std::fma(B, cs, A); });
}

} // namespace

void ownsWinHannHamming_16s(const int16_t* src, int16_t* dst, int32_t n, int32_t flag)
{
    // Real samples go in groups of four and complex ones in groups of two. The group size also
    // sets how often the single-precision rotation is applied, so changing it can alter results.
    ownsWinHannHamming16<4>(src, dst, n, flag);
}
void ownsWinHannHamming_16sc(const Zyl16sc* src, Zyl16sc* dst, int32_t n, int32_t flag)
{
    ownsWinHannHamming16<2>(src, dst, n, flag);
}

namespace {

// ---- Blackman ------------------------------------------------------------

template <int G, class E> void blackman16(const E* src, E* dst, int32_t n, float alpha)
{
    // The window is zero at both ends for any alpha, so they are stored directly. centreOut16 does
    // not read these two elements, which makes it correct to clear them first even in place.
    dst[0] = E{};
    dst[n - 1] = E{};
    double theta = kTwoPi / double(n - 1);
    double sn, cs;
    if (G == 4)
        ownsVmCallSinCos_64f_A50(&theta, &sn, &cs, 1);
    else
        ownsVmCallSinCos_64f_A53(&theta, &sn, &cs, 1);
    centreOut16<G>(src, dst, n, cs, sn, [=](float c, float s) {
        // The weight is 0.5 + 0.5·c + alpha·s^2 at the given distance from the centre. With alpha
        // = -0.16, a quarter turn (c = 0, s = 1) gives 0.34, and the centre gives 1.
        return std::fma(alpha, s * s, std::fma(0.5f, c, 0.5f));
    });
}

// Two-pointer forms weight the odd centre too; in place it is left alone.
template <class E> void blackman32(const E* src, E* dst, int32_t n, float alpha)
{
    if (n == 3) {
        endsZeroCentreKept(src, dst);
        return;
    }
    double c1 = kTwoPi / double(n - 1);
    ownsVmCallCos_64f_A50(&c1, &c1, 1);
    // Seeds 0.5 and 0.5·cos θ, written out in place of a stepSeeds call; the third field is the
    // multiplier 2·cos θ.
    StepRecurrence r{0.5, 0.5 * (2.0 * c1) - 0.5 * c1, 2.0 * c1};
    // With t = 0.5·cos φ, the window 0.5 - 0.5·cos φ + alpha·sin^2 φ becomes (0.5 + alpha) - t -
    // 4·alpha·t^2, so one cosine per weight is enough. For alpha = -0.16, t = 0 gives 0.34 and t =
    // -0.5 gives 1.
    const float a = 0.5f + alpha, b = -4.0f * alpha;
    auto weight = [&] {
        const float t = float(r.next());
        return (a - t) + (t * t) * b;
    };
    const int32_t h = n / 2;
    for (int32_t k = 0; k < h; ++k) {
        const float w = weight();
        const E x0 = src[k], x1 = src[n - 1 - k];
        dst[k] = scale(x0, w);
        dst[n - 1 - k] = scale(x1, w);
    }
    // weight() has been called h times by now, so this call yields the value for the centre. The
    // test compares pointers, so a two-pointer call on a single buffer also keeps the centre
    // unchanged.
    if ((n & 1) && src != dst)
        dst[h] = scale(src[h], weight());
}

template <class E> void blackman64(const E* src, E* dst, int32_t n, double alpha)
{
    if (n == 3) {
        endsZeroCentreKept(src, dst);
        return;
    }
    const double theta = kTwoPi / double(n - 1);
    double c[2] = {theta, 2.0 * theta};
    ownsVmCallCos_64f_A53(c, c, 2);
    const double c1 = c[0];
    PairRecurrence r{};
    r.y[0] = 0.5;
    // The seeds are half the cosines of θ, 2θ and 3θ, written as polynomials in cos θ: c1^2 - 0.5
    // is half of cos 2θ, and c1·(2·c1^2 - 1.5) is half of cos 3θ.
    r.y[1] = 0.5 * c1;
    r.y[2] = c1 * c1 - 0.5;
    r.y[3] = c1 * std::fma(2.0 * c1, c1, -1.5);
    r.t2 = 2.0 * c[1];
    // Selects the fused recurrence in PairRecurrence::next, so the walk must go through next() and
    // not through pairWalk, which rounds its products separately.
    r.fused = true;
    // The quadratic in y is the same as in blackman32, with the constants kept in double. For n =
    // 9 and alpha = -0.16, pair 2 sits at 90 degrees, where y is about 0 and the weight about
    // 0.34. walkFromEnds copies the odd centre in both calling forms.
    const double m4a = -4.0 * alpha, a5 = alpha + 0.5;
    walkFromEnds(src, dst, n, [&] {
        const double y = r.next();
        return std::fma(y * y, m4a, a5 - y);
    });
}

// Returns -1/(4·cos^2(pi/(n-1))), the alpha for which the second weight, sin^2(θ/2)·(1 +
// 4·alpha·cos^2(θ/2)) with θ/2 = pi/(n-1), is zero. n = 4 gives -1, n = 5 gives -0.5, and long
// windows approach -0.25. At n = 3 the cosine would vanish, so callers must ensure n >= 4.
double blackmanOptAlpha(int32_t n, bool accurate)
{
    double c = kPi / double(n - 1);
    // The flag picks the cosine routine: the double-precision exports pass true, the 16-bit and
    // single-precision ones false.
    if (accurate)
        ownsVmCallCos_64f_A53(&c, &c, 1);
    else
        ownsVmCallCos_64f_A50(&c, &c, 1);
    const double q = 0.5 / c;
    return -(q * q);
}

} // namespace

// ---- exports ---------------------------------------------------------------
ZYLSIGNAL_API StatusCode zylsWinBartlett_16s(const int16_t* pSrc, int16_t* pDst, int32_t len)
{
    // Pointers are tested before the length, so a null pointer with a bad length reports
    // StatusNullPointer. The same order holds for the other exports except the BlackmanOpt group.
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    // Lengths below 3 are refused. At length 1 the step 2/(len-1) would divide by zero, and at
    // length 2 there would be ends but no interior.
    if (len < 3)
        return StatusBadSize;
    ownsWinBartlett(pSrc, pDst, len, bartlettStep16(len));
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBartlett_16s_I(int16_t* pSrcDst, int32_t len)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    // The buffer is passed as both source and destination, which works because the pair loop loads
    // both mirrored elements before it stores.
    ownsWinBartlett(pSrcDst, pSrcDst, len, bartlettStep16(len));
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBartlett_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    ownsWinBartlett(pSrc, pDst, len, bartlettStep16(len));
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBartlett_16sc_I(Zyl16sc* pSrcDst, int32_t len)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    ownsWinBartlett(pSrcDst, pSrcDst, len, bartlettStep16(len));
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBartlett_32f(const float* pSrc, float* pDst, int32_t len)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    // Real single-precision data go through the routine with the AVX2 path, so the weights may
    // differ in the last bits between builds with and without it.
    ownsWinBartlett_32f(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBartlett_32f_I(float* pSrcDst, int32_t len)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    ownsWinBartlett_32f(pSrcDst, pSrcDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBartlett_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    // Complex data take the scalar running sum for the whole half. Its rounding differs from the
    // grouped sums of the real type, so the two are not guaranteed to use identical weights.
    ownsWinBartlettFloat(pSrc, pDst, len, 2.0f / float(len - 1));
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBartlett_32fc_I(Zyl32fc* pSrcDst, int32_t len)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    ownsWinBartlettFloat(pSrcDst, pSrcDst, len, 2.0f / float(len - 1));
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBartlett_64f(const double* pSrc, double* pDst, int32_t len)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    ownsWinBartlett_64f(pSrc, pDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBartlett_64f_I(double* pSrcDst, int32_t len)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    ownsWinBartlett_64f(pSrcDst, pSrcDst, len);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBartlett_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    ownsWinBartlettFloat(pSrc, pDst, len, double(2.0f / float(len - 1)));
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBartlett_64fc_I(Zyl64fc* pSrcDst, int32_t len)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    ownsWinBartlettFloat(pSrcDst, pSrcDst, len, double(2.0f / float(len - 1)));
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinHann_16s(const int16_t* pSrc, int16_t* pDst, int32_t len)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    ownsWinHannHamming_16s(pSrc, pDst, len, 0);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinHann_16s_I(int16_t* pSrcDst, int32_t len)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    ownsWinHannHamming_16s(pSrcDst, pSrcDst, len, 0);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinHann_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    ownsWinHannHamming_16sc(pSrc, pDst, len, 0);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinHann_16sc_I(Zyl16sc* pSrcDst, int32_t len)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    ownsWinHannHamming_16sc(pSrcDst, pSrcDst, len, 0);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinHann_32f(const float* pSrc, float* pDst, int32_t len)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    // At length 3 the first weight is 0 and the centre is 1, so the shortcut saves both cosine
    // calls.
    if (len == 3)
        endsZeroCentreKept(pSrc, pDst);
    else
        hannHamming32(pSrc, pDst, len, 0.5, 0.5, true);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinHann_32f_I(float* pSrcDst, int32_t len)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    if (len == 3)
        endsZeroCentreKept(pSrcDst, pSrcDst);
    else
        hannHamming32(pSrcDst, pSrcDst, len, 0.5, 0.5, true);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinHann_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    // The final argument false selects the one-value recurrence for complex data, after the same
    // three-element shortcut.
    if (len == 3)
        endsZeroCentreKept(pSrc, pDst);
    else
        hannHamming32(pSrc, pDst, len, 0.5, 0.5, false);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinHann_32fc_I(Zyl32fc* pSrcDst, int32_t len)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    if (len == 3)
        endsZeroCentreKept(pSrcDst, pSrcDst);
    else
        hannHamming32(pSrcDst, pSrcDst, len, 0.5, 0.5, false);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinHann_64f(const double* pSrc, double* pDst, int32_t len)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    // Length 3 needs no branch here: the single pair gets 0.5 - 0.5 = 0 from the first seed, and
    // pairWalk copies the centre.
    hannHamming_64f(pSrc, pDst, len, 0.5, 0.5);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinHann_64f_I(double* pSrcDst, int32_t len)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    hannHamming_64f(pSrcDst, pSrcDst, len, 0.5, 0.5);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinHann_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    hannHamming_64fc(pSrc, pDst, len, 0.5, 0.5);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinHann_64fc_I(Zyl64fc* pSrcDst, int32_t len)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    hannHamming_64fc(pSrcDst, pSrcDst, len, 0.5, 0.5);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinHamming_16s(const int16_t* pSrc, int16_t* pDst, int32_t len)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    // Flag 1 selects Hamming, whose ends are scaled by about 0.08 and truncated instead of being
    // cleared.
    ownsWinHannHamming_16s(pSrc, pDst, len, 1);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinHamming_16s_I(int16_t* pSrcDst, int32_t len)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    ownsWinHannHamming_16s(pSrcDst, pSrcDst, len, 1);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinHamming_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    ownsWinHannHamming_16sc(pSrc, pDst, len, 1);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinHamming_16sc_I(Zyl16sc* pSrcDst, int32_t len)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    ownsWinHannHamming_16sc(pSrcDst, pSrcDst, len, 1);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinHamming_32f(const float* pSrc, float* pDst, int32_t len)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    // There is no three-element shortcut as in the Hann form, because the Hamming ends keep 0.54 -
    // 0.46 = 0.08 of their value. At length 3 the recurrence yields that weight for the one pair.
    hannHamming32(pSrc, pDst, len, 0.54, 0.46, true);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinHamming_32f_I(float* pSrcDst, int32_t len)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    hannHamming32(pSrcDst, pSrcDst, len, 0.54, 0.46, true);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinHamming_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    hannHamming32(pSrc, pDst, len, 0.54, 0.46, false);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinHamming_32fc_I(Zyl32fc* pSrcDst, int32_t len)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    hannHamming32(pSrcDst, pSrcDst, len, 0.54, 0.46, false);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinHamming_64f(const double* pSrc, double* pDst, int32_t len)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    hannHamming_64f(pSrc, pDst, len, 0.54, 0.46);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinHamming_64f_I(double* pSrcDst, int32_t len)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    hannHamming_64f(pSrcDst, pSrcDst, len, 0.54, 0.46);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinHamming_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    // The same complex walk as the Hann export, with A and B changed. They sum to 1, so the copied
    // odd centre matches the true peak weight.
    hannHamming_64fc(pSrc, pDst, len, 0.54, 0.46);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinHamming_64fc_I(Zyl64fc* pSrcDst, int32_t len)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    hannHamming_64fc(pSrcDst, pSrcDst, len, 0.54, 0.46);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackman_16s(const int16_t* pSrc, int16_t* pDst, int32_t len, float alpha)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    // The group size also decides which sine and cosine routine seeds the rotation in blackman16,
    // so the 16s and 16sc forms use different ones.
    blackman16<4>(pSrc, pDst, len, alpha);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackman_16s_I(int16_t* pSrcDst, int32_t len, float alpha)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    blackman16<4>(pSrcDst, pSrcDst, len, alpha);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackman_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len, float alpha)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    blackman16<2>(pSrc, pDst, len, alpha);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackman_16sc_I(Zyl16sc* pSrcDst, int32_t len, float alpha)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    blackman16<2>(pSrcDst, pSrcDst, len, alpha);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackman_32f(const float* pSrc, float* pDst, int32_t len, float alpha)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    // With separate buffers and an odd length, the centre is multiplied by its computed weight, so
    // it may differ slightly from the in-place result.
    blackman32(pSrc, pDst, len, alpha);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackman_32f_I(float* pSrcDst, int32_t len, float alpha)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    blackman32(pSrcDst, pSrcDst, len, alpha);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackman_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len, float alpha)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    blackman32(pSrc, pDst, len, alpha);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackman_32fc_I(Zyl32fc* pSrcDst, int32_t len, float alpha)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    blackman32(pSrcDst, pSrcDst, len, alpha);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackman_64f(const double* pSrc, double* pDst, int32_t len, double alpha)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    // alpha is a double here, while the 16-bit and single-precision forms take a float.
    blackman64(pSrc, pDst, len, alpha);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackman_64f_I(double* pSrcDst, int32_t len, double alpha)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    blackman64(pSrcDst, pSrcDst, len, alpha);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackman_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len, double alpha)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    blackman64(pSrc, pDst, len, alpha);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackman_64fc_I(Zyl64fc* pSrcDst, int32_t len, double alpha)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    blackman64(pSrcDst, pSrcDst, len, alpha);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackmanStd_16s(const int16_t* pSrc, int16_t* pDst, int32_t len)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    // alpha = -0.16 gives the classic window 0.42 - 0.5·cos φ + 0.08·cos 2φ, since 0.5 + alpha/2
    // is 0.42 and -alpha/2 is 0.08.
    blackman16<4>(pSrc, pDst, len, -0.16f);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackmanStd_16s_I(int16_t* pSrcDst, int32_t len)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    blackman16<4>(pSrcDst, pSrcDst, len, -0.16f);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackmanStd_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    blackman16<2>(pSrc, pDst, len, -0.16f);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackmanStd_16sc_I(Zyl16sc* pSrcDst, int32_t len)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    blackman16<2>(pSrcDst, pSrcDst, len, -0.16f);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackmanStd_32f(const float* pSrc, float* pDst, int32_t len)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    blackman32(pSrc, pDst, len, -0.16f);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackmanStd_32f_I(float* pSrcDst, int32_t len)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    blackman32(pSrcDst, pSrcDst, len, -0.16f);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackmanStd_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    blackman32(pSrc, pDst, len, -0.16f);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackmanStd_32fc_I(Zyl32fc* pSrcDst, int32_t len)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    blackman32(pSrcDst, pSrcDst, len, -0.16f);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackmanStd_64f(const double* pSrc, double* pDst, int32_t len)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    // The constant is a double literal. A float literal would round -0.16 first and shift every
    // interior weight.
    blackman64(pSrc, pDst, len, -0.16);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackmanStd_64f_I(double* pSrcDst, int32_t len)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    blackman64(pSrcDst, pSrcDst, len, -0.16);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackmanStd_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    blackman64(pSrc, pDst, len, -0.16);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackmanStd_64fc_I(Zyl64fc* pSrcDst, int32_t len)
{
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    if (len < 3)
        return StatusBadSize;
    blackman64(pSrcDst, pSrcDst, len, -0.16);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackmanOpt_16s(const int16_t* pSrc, int16_t* pDst, int32_t len)
{
    // In this group the length is tested before the pointers, because alpha is derived from len
    // first. A null pointer with a length of 3 therefore returns StatusBadSize, where the
    // fixed-alpha exports return StatusNullPointer.
    if (len < 4)
        return StatusBadSize;
    // alpha is computed in double and narrowed once. It depends on the length alone, so it could
    // be reused for equal lengths.
    const float alpha = float(blackmanOptAlpha(len, false));
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    blackman16<4>(pSrc, pDst, len, alpha);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackmanOpt_16s_I(int16_t* pSrcDst, int32_t len)
{
    if (len < 4)
        return StatusBadSize;
    const float alpha = float(blackmanOptAlpha(len, false));
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    blackman16<4>(pSrcDst, pSrcDst, len, alpha);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackmanOpt_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t len)
{
    if (len < 4)
        return StatusBadSize;
    const float alpha = float(blackmanOptAlpha(len, false));
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    blackman16<2>(pSrc, pDst, len, alpha);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackmanOpt_16sc_I(Zyl16sc* pSrcDst, int32_t len)
{
    if (len < 4)
        return StatusBadSize;
    const float alpha = float(blackmanOptAlpha(len, false));
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    blackman16<2>(pSrcDst, pSrcDst, len, alpha);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackmanOpt_32f(const float* pSrc, float* pDst, int32_t len)
{
    if (len < 4)
        return StatusBadSize;
    // A length of 5 gives alpha = -0.5, and the weights are then about 0, 0 and 1 up to the
    // centre.
    const float alpha = float(blackmanOptAlpha(len, false));
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    blackman32(pSrc, pDst, len, alpha);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackmanOpt_32f_I(float* pSrcDst, int32_t len)
{
    if (len < 4)
        return StatusBadSize;
    const float alpha = float(blackmanOptAlpha(len, false));
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    blackman32(pSrcDst, pSrcDst, len, alpha);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackmanOpt_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t len)
{
    if (len < 4)
        return StatusBadSize;
    // The minimum of 4 also means that the three-element shortcut in blackman32 is not reached
    // from this group.
    const float alpha = float(blackmanOptAlpha(len, false));
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    blackman32(pSrc, pDst, len, alpha);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackmanOpt_32fc_I(Zyl32fc* pSrcDst, int32_t len)
{
    if (len < 4)
        return StatusBadSize;
    const float alpha = float(blackmanOptAlpha(len, false));
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    blackman32(pSrcDst, pSrcDst, len, alpha);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackmanOpt_64f(const double* pSrc, double* pDst, int32_t len)
{
    if (len < 4)
        return StatusBadSize;
    // Passing true selects the cosine routine that blackman64 itself uses for its seeds, and alpha
    // stays in double throughout.
    const double alpha = double(blackmanOptAlpha(len, true));
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    blackman64(pSrc, pDst, len, alpha);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackmanOpt_64f_I(double* pSrcDst, int32_t len)
{
    if (len < 4)
        return StatusBadSize;
    const double alpha = double(blackmanOptAlpha(len, true));
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    blackman64(pSrcDst, pSrcDst, len, alpha);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackmanOpt_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t len)
{
    if (len < 4)
        return StatusBadSize;
    const double alpha = double(blackmanOptAlpha(len, true));
    if (pSrc == nullptr || pDst == nullptr)
        return StatusNullPointer;
    blackman64(pSrc, pDst, len, alpha);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsWinBlackmanOpt_64fc_I(Zyl64fc* pSrcDst, int32_t len)
{
    if (len < 4)
        return StatusBadSize;
    // The in-place form derives alpha in the same way as the two-buffer form, and walkFromEnds
    // copies the odd centre in both, so the two give the same values.
    const double alpha = double(blackmanOptAlpha(len, true));
    if (pSrcDst == nullptr)
        return StatusNullPointer;
    blackman64(pSrcDst, pSrcDst, len, alpha);
    return StatusOk;
}

