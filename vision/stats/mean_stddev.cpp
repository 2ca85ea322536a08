// Mean, and mean with population standard deviation, of one channel of a
// region, over a mask or every pixel.
//
// Integer sums are exact. Float sums go through eight single-precision
// lanes folded into double lanes in a fixed order that decides the result
// bits; a float deviation that is small next to the mean is taken again
// from a second pass over the squared distances from the mean.
#include "vision/frame/frame.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace {

// Two workers, meanOnly and meanStdDev, check their arguments, describe the region once as a
// MeanRows and pass it to a summing routine that returns sums with the count of selected pixels.
// Integer sources go through sumInt; float sources go through sumScheme1 for a mean alone and
// sumScheme2 when squares are needed too, so the two can round the same float mean differently.
// sumScheme4 runs only after sumScheme2, because it needs the finished mean. No state is kept
// between calls, and outputs are written only once the checks have passed.
template <class T, int C, bool kMasked>
struct MeanRows {
    const T* src;
    // In bytes, not elements: meanChecks holds it against C * sizeof(T) bytes per pixel.
    int32_t step;
    // Null when kMasked is false; mrow and on then leave it unread.
    const uint8_t* mask;
    int32_t maskStep;
    int coi;  // 0-based element read
    // 64-bit, so that x * C cannot overflow: a width near 2^31 times 3 would not fit an int32_t.
    int64_t w, h;

    // The channel offset is added here once, so callers index with x * C alone. With C = 3 and coi
    // = 1, pixel 4 is element 1 + 12 = 13 of the row.
    const T* row(int64_t y) const { return owncvRow(src, step, y) + coi; }
    const uint8_t* mrow(int64_t y) const { return kMasked ? owncvRow(mask, maskStep, y) : nullptr; }
    // Any nonzero mask byte selects the pixel, not just 255. Without a mask this is constantly
    // true, so the same loops serve both forms.
    static bool on(const uint8_t* m, int64_t x)
    {
        if constexpr (kMasked)
            return m[x] != 0;
        else
            return true;
    }
    // Exact for 8-bit and 16-bit sources too, as a float holds every integer up to 2^24.
    float v(const T* r, int64_t x) const { return float(r[x * C]); }
};

// Lane of pixel x of a row's vector part.
template <int C>
constexpr int laneOf(int64_t x)
{
    // For three channels the lane is that of the pixel's element in the interleaved row: pixels 0
    // to 7 go to lanes 0, 3, 6, 1, 4, 7, 2, 5, one each. Eight pixels span 24 elements, a multiple
    // of 8, so the pattern restarts with every block and callers may pass the offset within the
    // block.
    return C == 1 ? int(x % 8) : int((3 * x) % 8);
}

// D[k] <- (D[k] + F[k + 4]) + F[k], then F is cleared.
inline void foldLanes(double* D, float* F)
{
    // The upper lane goes in before the lower one, each widened first, so these additions round in
    // double. With D[0] = 10, F[4] = 2 and F[0] = 1, D[0] becomes 12 and then 13.
    for (int k = 0; k < 4; ++k) {
        D[k] = (D[k] + double(F[k + 4])) + double(F[k]);
    }
    // Clearing is part of the contract: a lane left filled would be counted again at the next
    // fold.
    for (int k = 0; k < 8; ++k)
        F[k] = 0.0f;
}

inline double reduce(const double* D)
{
    // Even and odd lanes are paired first. Adding D[0] to D[3] in sequence could round
    // differently.
    return (D[0] + D[2]) + (D[1] + D[3]);
}

// The sum of the selected values alone (the mean without deviation), with
// the fold every 480 lane additions.
template <class R, int C>
double sumScheme1(const R& r, int64_t* n)
{
    // F and c live across rows here, unlike in sumScheme2, so a fold can fall in the middle of a
    // row and cover pixels of several rows.
    float F[8] = {};
    double D[4] = {}, T = 0.0;
    int c = 0;
    // A width of 29 gives w16 = 16 and w8 = 24: one block of 16, one block of 8, then pixels 24 to
    // 28 in the scalar tail.
    const int64_t w8 = r.w & ~int64_t(7), w16 = r.w & ~int64_t(15);
    int64_t cnt = 0;
    for (int64_t y = 0; y < r.h; ++y) {
        const auto* row = r.row(y);
        const uint8_t* mk = r.mrow(y);
        for (int64_t s = 0; s < w16; s += 16) {
            for (int h = 0; h < 16; h += 8)
                for (int i = 0; i < 8; ++i) {
                    const bool on = r.on(mk, s + h + i);
                    // An unselected pixel adds 0.0f instead of branching, so its value, even a
                    // NaN, stays out of the sum.
                    F[laneOf<C>(i)] = F[laneOf<C>(i)] + owncvPick(on, r.v(row, s + h + i), 0.0f);
                    cnt += on;
                }
            // The test comes after this block's additions but before they are counted. The first
            // fold therefore happens in the 241st block of 16, with that block included; moving
            // the test would change which values are rounded together.
            if (c >= 480) {
                foldLanes(D, F);
                c = 0;
            }
            // A block of 16 pixels adds twice to each lane, hence 2; the block of 8 below counts
            // 1.
            c += 2;
        }
        // w8 - w16 is either 0 or 8, so at most one such block remains per row.
        if (w8 > w16) {
            for (int i = 0; i < 8; ++i) {
                const bool on = r.on(mk, w16 + i);
                F[laneOf<C>(i)] = F[laneOf<C>(i)] + owncvPick(on, r.v(row, w16 + i), 0.0f);
                cnt += on;
            }
            c += 1;
        }
        // The tail has its own single-precision sum per row and is widened only at the row's end,
        // so it never mixes with the lanes.
        float t = 0.0f;
        for (int64_t x = w8; x < r.w; ++x)
            if (r.on(mk, x)) {
                t = t + r.v(row, x);
                ++cnt;
            }
        T = T + double(t);
    }
    // Takes in whatever the lanes have gathered since the last periodic fold.
    foldLanes(D, F);
    *n = cnt;
    // Below 8 pixels no value ever entered the lanes, and T is the whole sum.
    return r.w < 8 ? T : reduce(D) + T;
}

// Sums of values and of squares in one pass; kTailInLanes puts the row's
// last pixels through the lanes as well (the unmasked one-channel form).
template <class R, int C, bool kTailInLanes>
void sumScheme2(const R& r, double* S, double* SS, int64_t* n)
{
    double D[4] = {}, E[4] = {}, T = 0.0, U = 0.0;
    // A width of 11 gives vec = 11 with the tail in the lanes, where pixels 8 to 10 go to lanes 0
    // to 2. Otherwise vec = 8 and those three go to t and u.
    const int64_t vec = kTailInLanes ? r.w : r.w & ~int64_t(7);
    int64_t cnt = 0;
    for (int64_t y = 0; y < r.h; ++y) {
        const auto* row = r.row(y);
        const uint8_t* mk = r.mrow(y);
        // Fresh for each row and folded at its end, so single-precision rounding builds up over
        // one row at most.
        float F[8] = {}, Q[8] = {}, t = 0.0f, u = 0.0f;
        const int64_t w8 = vec & ~int64_t(7);
        for (int64_t s = 0; s < w8; s += 8)
            for (int i = 0; i < 8; ++i) {
                const int64_t x = s + i;
                const bool on = r.on(mk, x);
                const float v = r.v(row, x);
                const int l = laneOf<C>(i);
                F[l] = F[l] + owncvPick(on, v, 0.0f);
                // The fused step is computed for every pixel and kept only for selected ones;
                // otherwise the lane keeps its old value.
                Q[l] = owncvPick(on, std::fma(v, v, Q[l]), Q[l]);
                cnt += on;
            }
        for (int64_t x = w8; x < vec; ++x) {  // the tail in the lanes
            const bool on = r.on(mk, x);
            const float v = r.v(row, x);
            // Plain x % 8 matches laneOf here, since this loop has work only in the one-channel
            // form.
            const int l = int(x % 8);
            F[l] = F[l] + owncvPick(on, v, 0.0f);
            Q[l] = owncvPick(on, std::fma(v, v, Q[l]), Q[l]);
            cnt += on;
        }
        for (int64_t x = vec; x < r.w; ++x)
            if (r.on(mk, x)) {
                const float v = r.v(row, x);
                t = t + v;
                // Written as a product and a sum, not as the fused step of the lanes. Making the
                // two alike can change the last bits.
                u = u + v * v;
                ++cnt;
            }
        T = T + double(t);
        U = U + double(u);
        foldLanes(D, F);
        foldLanes(E, Q);
    }
    *n = cnt;
    // With the tail in the lanes, T and U stay zero and are left out.
    if (kTailInLanes) {
        *S = reduce(D);
        *SS = reduce(E);
    } else if (r.w < 8) {
        *S = T;
        *SS = U;
    } else {
        *S = T + reduce(D);
        *SS = U + reduce(E);
    }
}

// The second pass: the sum of squared distances from m.
template <class R, int C, bool kTailInLanes>
double sumScheme4(const R& r, float m)
{
    // Blocks, lanes and tail follow the layout of sumScheme2, so both passes must be called with
    // the same kTailInLanes.
    double W[4] = {}, V = 0.0;
    const int64_t vec = kTailInLanes ? r.w : r.w & ~int64_t(7);
    for (int64_t y = 0; y < r.h; ++y) {
        const auto* row = r.row(y);
        const uint8_t* mk = r.mrow(y);
        float P[8] = {}, wt = 0.0f;
        const int64_t w8 = vec & ~int64_t(7);
        for (int64_t s = 0; s < w8; s += 8)
            for (int i = 0; i < 8; ++i) {
                // The distance is taken in single precision from a mean already rounded to float.
                const float d = r.v(row, s + i) - m;
                const int l = laneOf<C>(i);
                P[l] = owncvPick(r.on(mk, s + i), std::fma(d, d, P[l]), P[l]);
            }
        for (int64_t x = w8; x < vec; ++x) {  // the tail in the lanes
            const float d = r.v(row, x) - m;
            P[x % 8] = owncvPick(r.on(mk, x), std::fma(d, d, P[x % 8]), P[x % 8]);
        }
        for (int64_t x = vec; x < r.w; ++x)
            if (r.on(mk, x)) {
                const float d = r.v(row, x) - m;
                // Fused, unlike the tail of squares in sumScheme2.
                wt = std::fma(d, d, wt);
            }
        V = V + double(wt);
        foldLanes(W, P);
    }
    if (kTailInLanes)
        return reduce(W);
    return r.w < 8 ? V : reduce(W) + V;
}

// Exact integer sums of values and squares (a 16u square fits 32 bits).
template <class R, int C>
void sumInt(const R& r, uint64_t* S, uint64_t* SS, int64_t* n)
{
    uint64_t s = 0, ss = 0;
    int64_t cnt = 0;
    for (int64_t y = 0; y < r.h; ++y) {
        const auto* row = r.row(y);
        const uint8_t* mk = r.mrow(y);
        for (int64_t x = 0; x < r.w; ++x) {
            const bool on = r.on(mk, x);
            // 0u - 1 is all ones and 0u - 0 is zero, so the AND keeps a selected value and turns
            // any other into 0 without a branch.
            const uint64_t v = uint32_t(row[x * C]) & (0u - uint32_t(on));
            s += v;
            // The 64-bit total has room for over 2^32 pixels of value 65535.
            ss += v * v;
            cnt += on;
        }
    }
    *S = s;
    *SS = ss;
    *n = cnt;
}

// The checks of the family after the null pointers: size, steps by type,
// channel of interest.
template <class T, int C, bool kMasked>
StatusCode meanChecks(int32_t step, int32_t maskStep, RoiSize roi, int32_t coi)
{
    // The order of the checks decides which code is returned when several arguments are bad: size
    // comes first, channel last.
    if (roi.width < 1 || roi.height < 1)
        return StatusBadSize;
    // Bytes per pixel, for example 12 for three-channel float.
    const int64_t b = int64_t(C) * int64_t(sizeof(T));
    const bool shortSrc = owncvShortStep(step, b, roi.width);
    const bool shortMask = kMasked && owncvShortStep(maskStep, 1, roi.width);
    // For 16-bit sources the multiple test comes before the mask step. An odd source step with a
    // short mask step gives StatusStepNotMultiple here, but the like case in float gives
    // StatusBadStep.
    if constexpr (sizeof(T) == 2) {
        if (shortSrc)
            return StatusBadStep;
        if (step % 2 != 0)
            return StatusStepNotMultiple;
        if (shortMask)
            return StatusBadStep;
    } else {
        if (shortSrc || shortMask)
            return StatusBadStep;
        if (sizeof(T) == 4 && step % 4 != 0)
            return StatusStepNotMultiple;
    }
    // The channel is 1-based at the interface. One-channel forms skip this test, so the 0 they
    // pass is accepted.
    if (C == 3 && (coi < 1 || coi > 3))
        return StatusBadChannelOfInterest;
    return StatusOk;
}

template <class T, int C, bool kMasked>
StatusCode meanOnly(const T* pSrc, int32_t step, const uint8_t* pMask, int32_t maskStep, RoiSize roi, int32_t coi,
                    double* pMean)
{
    // The mean is the only result here, so a null pMean is an error, unlike in meanStdDev.
    if (pSrc == nullptr || (kMasked && pMask == nullptr) || pMean == nullptr)
        return StatusNullPointer;
    const StatusCode st = meanChecks<T, C, kMasked>(step, maskStep, roi, coi);
    if (st != StatusOk)
        return st;
    // The initialisers follow the field order of MeanRows. coi turns 0-based here, which is valid
    // only after meanChecks.
    const MeanRows<T, C, kMasked> r{pSrc, step, pMask, maskStep, C == 3 ? coi - 1 : 0, roi.width, roi.height};
    double S;
    // A mask that selects nothing leaves n at 0; the mean is then 0.0 and the status still
    // StatusOk.
    int64_t n;
    if constexpr (std::is_same_v<T, float>) {
        S = sumScheme1<decltype(r), C>(r, &n);
    } else {
        uint64_t s, ss;
        // The sum of squares comes along with the shared routine and is not used.
        sumInt<decltype(r), C>(r, &s, &ss, &n);
        S = double(s);
    }
    *pMean = n == 0 ? 0.0 : S / double(n);
    return StatusOk;
}

template <class T, int C, bool kMasked>
StatusCode meanStdDev(const T* pSrc, int32_t step, const uint8_t* pMask, int32_t maskStep, RoiSize roi, int32_t coi,
                      double* pMean, double* pStdDev)
{
    if (pSrc == nullptr || (kMasked && pMask == nullptr))
        return StatusNullPointer;
    const StatusCode st = meanChecks<T, C, kMasked>(step, maskStep, roi, coi);
    // Either output may be null. With both null the arguments are still checked, and the sums are
    // skipped.
    if (st != StatusOk || (pMean == nullptr && pStdDev == nullptr))
        return st;
    const MeanRows<T, C, kMasked> r{pSrc, step, pMask, maskStep, C == 3 ? coi - 1 : 0, roi.width, roi.height};
    constexpr bool kFloat = std::is_same_v<T, float>;
    // Shared by both float passes, so they split each row at the same place.
    constexpr bool kTailInLanes = kFloat && C == 1 && !kMasked;
    double S, SS;
    int64_t n;
    if constexpr (kFloat) {
        sumScheme2<decltype(r), C, kTailInLanes>(r, &S, &SS, &n);
    } else {
        uint64_t s, ss;
        sumInt<decltype(r), C>(r, &s, &ss, &n);
        S = double(s);
        SS = double(ss);
    }
    double mean = 0.0, dev = 0.0;
    // With no pixel selected both results stay 0.0, and the division by n is avoided.
    if (n != 0) {
        const double rn = 1.0 / double(n);
        double var;
        // Both branches compute SS / n - mean^2 but round different products: this one rounds
        // mean^2 and fuses SS * rn, the other does the reverse. For 2, 4, 4, 4, 5, 5, 7, 9: S =
        // 40, SS = 232, mean = 5, variance = 29 - 25 = 4, deviation = 2.
        if (kFloat && C == 3 && !kMasked) {
            mean = rn * S;
            const double q = mean * mean;
            var = std::fma(rn, SS, -q);
        } else {
            mean = S * rn;
            const double e = SS * rn;
            var = std::fma(-mean, mean, e);
        }
        // Rounding can leave a variance near zero slightly negative; fabs keeps the root from
        // becoming NaN.
        dev = owncvSqrt_64f(std::fabs(var));
    }
    if (pMean)
        *pMean = mean;
    if (pStdDev)
        *pStdDev = dev;
    if constexpr (kFloat) {
        // True when the deviation is below about 22% of the mean's magnitude, where subtracting
        // two close numbers loses digits. For 100 and 102 the mean is 101 and the deviation 1:
        // 510.05 > 1, so the second pass runs and gives A = 2 and sqrt(2 / 2) = 1.
        if (n != 0 && (mean * mean) * 0.05 > dev * dev) {
            const double A = sumScheme4<decltype(r), C, kTailInLanes>(r, float(mean));
            // Replaces the deviation stored above; the mean from the first pass stands.
            if (pStdDev)
                *pStdDev = owncvSqrt_64f(A / double(n));
        }
    }
    return StatusOk;
}

}  // namespace

extern "C" {

ZYLVISION_API StatusCode zyliMean_8u_C1MR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pMean)
{
    return meanOnly<uint8_t, 1, true>(pSrc, srcStep, pMask, maskStep, roiSize, 0, pMean);
}
// coi counts from 1 in the exported three-channel functions and passes through unchanged; the
// worker checks and shifts it.
ZYLVISION_API StatusCode zyliMean_8u_C3CMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pMean)
{
    return meanOnly<uint8_t, 3, true>(pSrc, srcStep, pMask, maskStep, roiSize, coi, pMean);
}
ZYLVISION_API StatusCode zyliMean_StdDev_8u_C1MR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pMean, double* pStdDev)
{
    return meanStdDev<uint8_t, 1, true>(pSrc, srcStep, pMask, maskStep, roiSize, 0, pMean, pStdDev);
}
ZYLVISION_API StatusCode zyliMean_StdDev_8u_C3CMR(const uint8_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pMean, double* pStdDev)
{
    return meanStdDev<uint8_t, 3, true>(pSrc, srcStep, pMask, maskStep, roiSize, coi, pMean, pStdDev);
}
// The unmasked forms pass a null mask and a zero mask step, which kMasked = false keeps from being
// checked or read.
ZYLVISION_API StatusCode zyliMean_StdDev_8u_C1R(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean, double* pStdDev)
{
    return meanStdDev<uint8_t, 1, false>(pSrc, srcStep, nullptr, 0, roiSize, 0, pMean, pStdDev);
}
ZYLVISION_API StatusCode zyliMean_StdDev_8u_C3CR(const uint8_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t coi, double* pMean, double* pStdDev)
{
    return meanStdDev<uint8_t, 3, false>(pSrc, srcStep, nullptr, 0, roiSize, coi, pMean, pStdDev);
}
ZYLVISION_API StatusCode zyliMean_16u_C1MR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pMean)
{
    return meanOnly<uint16_t, 1, true>(pSrc, srcStep, pMask, maskStep, roiSize, 0, pMean);
}
ZYLVISION_API StatusCode zyliMean_16u_C3CMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pMean)
{
    return meanOnly<uint16_t, 3, true>(pSrc, srcStep, pMask, maskStep, roiSize, coi, pMean);
}
ZYLVISION_API StatusCode zyliMean_StdDev_16u_C1MR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pMean, double* pStdDev)
{
    return meanStdDev<uint16_t, 1, true>(pSrc, srcStep, pMask, maskStep, roiSize, 0, pMean, pStdDev);
}
ZYLVISION_API StatusCode zyliMean_StdDev_16u_C3CMR(const uint16_t* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pMean, double* pStdDev)
{
    return meanStdDev<uint16_t, 3, true>(pSrc, srcStep, pMask, maskStep, roiSize, coi, pMean, pStdDev);
}
ZYLVISION_API StatusCode zyliMean_StdDev_16u_C1R(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean, double* pStdDev)
{
    return meanStdDev<uint16_t, 1, false>(pSrc, srcStep, nullptr, 0, roiSize, 0, pMean, pStdDev);
}
ZYLVISION_API StatusCode zyliMean_StdDev_16u_C3CR(const uint16_t* pSrc, int32_t srcStep, RoiSize roiSize, int32_t coi, double* pMean, double* pStdDev)
{
    return meanStdDev<uint16_t, 3, false>(pSrc, srcStep, nullptr, 0, roiSize, coi, pMean, pStdDev);
}
// From here on the sources are float, so results depend on the order of the additions and not just
// on the pixel values.
ZYLVISION_API StatusCode zyliMean_32f_C1MR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pMean)
{
    return meanOnly<float, 1, true>(pSrc, srcStep, pMask, maskStep, roiSize, 0, pMean);
}
ZYLVISION_API StatusCode zyliMean_32f_C3CMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pMean)
{
    return meanOnly<float, 3, true>(pSrc, srcStep, pMask, maskStep, roiSize, coi, pMean);
}
ZYLVISION_API StatusCode zyliMean_StdDev_32f_C1MR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, double* pMean, double* pStdDev)
{
    return meanStdDev<float, 1, true>(pSrc, srcStep, pMask, maskStep, roiSize, 0, pMean, pStdDev);
}
ZYLVISION_API StatusCode zyliMean_StdDev_32f_C3CMR(const float* pSrc, int32_t srcStep, const uint8_t* pMask, int32_t maskStep, RoiSize roiSize, int32_t coi, double* pMean, double* pStdDev)
{
    return meanStdDev<float, 3, true>(pSrc, srcStep, pMask, maskStep, roiSize, coi, pMean, pStdDev);
}
// The only instantiation that sends the row tail through the lanes. An all-nonzero mask given to
// the masked form can thus yield slightly different bits for the same pixels.
ZYLVISION_API StatusCode zyliMean_StdDev_32f_C1R(const float* pSrc, int32_t srcStep, RoiSize roiSize, double* pMean, double* pStdDev)
{
    return meanStdDev<float, 1, false>(pSrc, srcStep, nullptr, 0, roiSize, 0, pMean, pStdDev);
}
// The only instantiation that takes the branch with mean^2 rounded before the subtraction.
ZYLVISION_API StatusCode zyliMean_StdDev_32f_C3CR(const float* pSrc, int32_t srcStep, RoiSize roiSize, int32_t coi, double* pMean, double* pStdDev)
{
    return meanStdDev<float, 3, false>(pSrc, srcStep, nullptr, 0, roiSize, coi, pMean, pStdDev);
}

}  // extern "C"
