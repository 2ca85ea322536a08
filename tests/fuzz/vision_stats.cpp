// Masked statistics (the infinity, L1 and L2 norms of one image, of a
// difference and relative to a reference; the mean, the mean and deviation,
// masked and not; minimum and maximum with locations, masked and not) on 8u,
// 16u and 32f data, one channel or a channel of interest of three, over any
// mask, region, channel number, row padding and step, hostile ones included
// (short, zero, negative, not a multiple of the element, widths whose row
// length passes 2^31), with any optional output left out and now and then a
// required pointer null. Sources, masks and the outputs are guarded: nothing
// is read outside them, no source changes, and a refused call writes no
// output. The status is the one the argument checks give, in their order;
// on data without NaN every result is checked against a plain reference
// (exact for integers and for extremes, within rounding for float sums).
// fuzz-links: vision/stats vision/frame image/stats
#include "zylvision.h"

#include "frame/guarded.h"
#include "frame/vision_pixels.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using zylfuzz::Guarded;
using zylfuzz::Image;
using zylfuzz::Plane;
using zylfuzz::Reader;

// One bundle of all arguments that any of the forms takes, so that every row of kEntries can hold
// the same function pointer type. A form reads just the members its wrapper passes on; the rest
// may hold anything without changing the call.
struct Args {
    const void* s1;
    int32_t st1;
    const void* s2;
    int32_t st2;
    const uint8_t* m;
    int32_t ms;
    RoiSize roi;
    int32_t coi;
    double* d1;
    double* d2;
    float* f1;
    float* f2;
    PixelPoint* l1;
    PixelPoint* l2;
};

// Diff and Rel read a second image. MeanStdR and MinMaxR are the forms without a mask, and their
// references go over the whole region.
enum class Op { Norm, Diff, Rel, Mean, MeanStd, MeanStdR, MinMax, MinMaxR };
enum class Kind { Inf, L1, L2, None };

// One function under test with what the checks need to know about it. The type and c here have to
// agree with the element type and wrapper in the same row, since run() builds its images from them
// and the wrapper casts the pointers back.
struct Entry {
    Op op;
    Kind kind;
    int type;  // 0 8u, 1 16u, 2 32f
    int c;     // 1, or 3 with a channel of interest
    StatusCode (*f)(const Args&);
};

// The wrappers below are lambdas without captures, which convert to the plain function pointer in
// Entry. The ones ending in 3 add the channel of interest after the region; D passes two sources,
// R and U leave out the mask, and M and U write floats and points where the others write doubles.
#define ZF(T) static_cast<const T*>(a.s1)
#define ZS(T) static_cast<const T*>(a.s2)
#define N1(f, T) [](const Args& a) { return f(ZF(T), a.st1, a.m, a.ms, a.roi, a.d1); }
#define N3(f, T) [](const Args& a) { return f(ZF(T), a.st1, a.m, a.ms, a.roi, a.coi, a.d1); }
#define D1(f, T) [](const Args& a) { return f(ZF(T), a.st1, ZS(T), a.st2, a.m, a.ms, a.roi, a.d1); }
#define D3(f, T) [](const Args& a) { return f(ZF(T), a.st1, ZS(T), a.st2, a.m, a.ms, a.roi, a.coi, a.d1); }
#define S1(f, T) [](const Args& a) { return f(ZF(T), a.st1, a.m, a.ms, a.roi, a.d1, a.d2); }
#define S3(f, T) [](const Args& a) { return f(ZF(T), a.st1, a.m, a.ms, a.roi, a.coi, a.d1, a.d2); }
#define R1(f, T) [](const Args& a) { return f(ZF(T), a.st1, a.roi, a.d1, a.d2); }
#define R3(f, T) [](const Args& a) { return f(ZF(T), a.st1, a.roi, a.coi, a.d1, a.d2); }
#define M1(f, T) [](const Args& a) { return f(ZF(T), a.st1, a.m, a.ms, a.roi, a.f1, a.f2, a.l1, a.l2); }
#define M3(f, T) [](const Args& a) { return f(ZF(T), a.st1, a.m, a.ms, a.roi, a.coi, a.f1, a.f2, a.l1, a.l2); }
#define U1(f, T) [](const Args& a) { return f(ZF(T), a.st1, a.roi, a.f1, a.f2, a.l1, a.l2); }
#define U3(f, T) [](const Args& a) { return f(ZF(T), a.st1, a.roi, a.coi, a.f1, a.f2, a.l1, a.l2); }

// The first input byte picks a row by its index, so a row added or moved in the middle makes saved
// inputs test other functions. One byte reaches every row as long as there are at most 256.
const Entry kEntries[] = {
    {Op::Norm, Kind::Inf, 0, 1, N1(zyliNorm_Inf_8u_C1MR, uint8_t)},
    {Op::Norm, Kind::Inf, 1, 1, N1(zyliNorm_Inf_16u_C1MR, uint16_t)},
    {Op::Norm, Kind::Inf, 2, 1, N1(zyliNorm_Inf_32f_C1MR, float)},
    {Op::Norm, Kind::Inf, 0, 3, N3(zyliNorm_Inf_8u_C3CMR, uint8_t)},
    {Op::Norm, Kind::Inf, 1, 3, N3(zyliNorm_Inf_16u_C3CMR, uint16_t)},
    {Op::Norm, Kind::Inf, 2, 3, N3(zyliNorm_Inf_32f_C3CMR, float)},
    {Op::Diff, Kind::Inf, 0, 1, D1(zyliNormDiff_Inf_8u_C1MR, uint8_t)},
    {Op::Diff, Kind::Inf, 1, 1, D1(zyliNormDiff_Inf_16u_C1MR, uint16_t)},
    {Op::Diff, Kind::Inf, 2, 1, D1(zyliNormDiff_Inf_32f_C1MR, float)},
    {Op::Diff, Kind::Inf, 0, 3, D3(zyliNormDiff_Inf_8u_C3CMR, uint8_t)},
    {Op::Diff, Kind::Inf, 1, 3, D3(zyliNormDiff_Inf_16u_C3CMR, uint16_t)},
    {Op::Diff, Kind::Inf, 2, 3, D3(zyliNormDiff_Inf_32f_C3CMR, float)},
    {Op::Rel, Kind::Inf, 0, 1, D1(zyliNormRel_Inf_8u_C1MR, uint8_t)},
    {Op::Rel, Kind::Inf, 1, 1, D1(zyliNormRel_Inf_16u_C1MR, uint16_t)},
    {Op::Rel, Kind::Inf, 2, 1, D1(zyliNormRel_Inf_32f_C1MR, float)},
    {Op::Rel, Kind::Inf, 0, 3, D3(zyliNormRel_Inf_8u_C3CMR, uint8_t)},
    {Op::Rel, Kind::Inf, 1, 3, D3(zyliNormRel_Inf_16u_C3CMR, uint16_t)},
    {Op::Rel, Kind::Inf, 2, 3, D3(zyliNormRel_Inf_32f_C3CMR, float)},
    {Op::Norm, Kind::L1, 0, 1, N1(zyliNorm_L1_8u_C1MR, uint8_t)},
    {Op::Norm, Kind::L1, 1, 1, N1(zyliNorm_L1_16u_C1MR, uint16_t)},
    {Op::Norm, Kind::L1, 2, 1, N1(zyliNorm_L1_32f_C1MR, float)},
    {Op::Norm, Kind::L1, 0, 3, N3(zyliNorm_L1_8u_C3CMR, uint8_t)},
    {Op::Norm, Kind::L1, 1, 3, N3(zyliNorm_L1_16u_C3CMR, uint16_t)},
    {Op::Norm, Kind::L1, 2, 3, N3(zyliNorm_L1_32f_C3CMR, float)},
    {Op::Diff, Kind::L1, 0, 1, D1(zyliNormDiff_L1_8u_C1MR, uint8_t)},
    {Op::Diff, Kind::L1, 1, 1, D1(zyliNormDiff_L1_16u_C1MR, uint16_t)},
    {Op::Diff, Kind::L1, 2, 1, D1(zyliNormDiff_L1_32f_C1MR, float)},
    {Op::Diff, Kind::L1, 0, 3, D3(zyliNormDiff_L1_8u_C3CMR, uint8_t)},
    {Op::Diff, Kind::L1, 1, 3, D3(zyliNormDiff_L1_16u_C3CMR, uint16_t)},
    {Op::Diff, Kind::L1, 2, 3, D3(zyliNormDiff_L1_32f_C3CMR, float)},
    {Op::Rel, Kind::L1, 0, 1, D1(zyliNormRel_L1_8u_C1MR, uint8_t)},
    {Op::Rel, Kind::L1, 1, 1, D1(zyliNormRel_L1_16u_C1MR, uint16_t)},
    {Op::Rel, Kind::L1, 2, 1, D1(zyliNormRel_L1_32f_C1MR, float)},
    {Op::Rel, Kind::L1, 0, 3, D3(zyliNormRel_L1_8u_C3CMR, uint8_t)},
    {Op::Rel, Kind::L1, 1, 3, D3(zyliNormRel_L1_16u_C3CMR, uint16_t)},
    {Op::Rel, Kind::L1, 2, 3, D3(zyliNormRel_L1_32f_C3CMR, float)},
    {Op::Norm, Kind::L2, 0, 1, N1(zyliNorm_L2_8u_C1MR, uint8_t)},
    {Op::Norm, Kind::L2, 1, 1, N1(zyliNorm_L2_16u_C1MR, uint16_t)},
    {Op::Norm, Kind::L2, 2, 1, N1(zyliNorm_L2_32f_C1MR, float)},
    {Op::Norm, Kind::L2, 0, 3, N3(zyliNorm_L2_8u_C3CMR, uint8_t)},
    {Op::Norm, Kind::L2, 1, 3, N3(zyliNorm_L2_16u_C3CMR, uint16_t)},
    {Op::Norm, Kind::L2, 2, 3, N3(zyliNorm_L2_32f_C3CMR, float)},
    {Op::Diff, Kind::L2, 0, 1, D1(zyliNormDiff_L2_8u_C1MR, uint8_t)},
    {Op::Diff, Kind::L2, 1, 1, D1(zyliNormDiff_L2_16u_C1MR, uint16_t)},
    {Op::Diff, Kind::L2, 2, 1, D1(zyliNormDiff_L2_32f_C1MR, float)},
    {Op::Diff, Kind::L2, 0, 3, D3(zyliNormDiff_L2_8u_C3CMR, uint8_t)},
    {Op::Diff, Kind::L2, 1, 3, D3(zyliNormDiff_L2_16u_C3CMR, uint16_t)},
    {Op::Diff, Kind::L2, 2, 3, D3(zyliNormDiff_L2_32f_C3CMR, float)},
    {Op::Rel, Kind::L2, 0, 1, D1(zyliNormRel_L2_8u_C1MR, uint8_t)},
    {Op::Rel, Kind::L2, 1, 1, D1(zyliNormRel_L2_16u_C1MR, uint16_t)},
    {Op::Rel, Kind::L2, 2, 1, D1(zyliNormRel_L2_32f_C1MR, float)},
    {Op::Rel, Kind::L2, 0, 3, D3(zyliNormRel_L2_8u_C3CMR, uint8_t)},
    {Op::Rel, Kind::L2, 1, 3, D3(zyliNormRel_L2_16u_C3CMR, uint16_t)},
    {Op::Rel, Kind::L2, 2, 3, D3(zyliNormRel_L2_32f_C3CMR, float)},
    {Op::Mean, Kind::None, 0, 1, N1(zyliMean_8u_C1MR, uint8_t)},
    {Op::Mean, Kind::None, 0, 3, N3(zyliMean_8u_C3CMR, uint8_t)},
    {Op::Mean, Kind::None, 1, 1, N1(zyliMean_16u_C1MR, uint16_t)},
    {Op::Mean, Kind::None, 1, 3, N3(zyliMean_16u_C3CMR, uint16_t)},
    {Op::Mean, Kind::None, 2, 1, N1(zyliMean_32f_C1MR, float)},
    {Op::Mean, Kind::None, 2, 3, N3(zyliMean_32f_C3CMR, float)},
    {Op::MeanStd, Kind::None, 0, 1, S1(zyliMean_StdDev_8u_C1MR, uint8_t)},
    {Op::MeanStd, Kind::None, 0, 3, S3(zyliMean_StdDev_8u_C3CMR, uint8_t)},
    {Op::MeanStd, Kind::None, 1, 1, S1(zyliMean_StdDev_16u_C1MR, uint16_t)},
    {Op::MeanStd, Kind::None, 1, 3, S3(zyliMean_StdDev_16u_C3CMR, uint16_t)},
    {Op::MeanStd, Kind::None, 2, 1, S1(zyliMean_StdDev_32f_C1MR, float)},
    {Op::MeanStd, Kind::None, 2, 3, S3(zyliMean_StdDev_32f_C3CMR, float)},
    {Op::MeanStdR, Kind::None, 0, 1, R1(zyliMean_StdDev_8u_C1R, uint8_t)},
    {Op::MeanStdR, Kind::None, 0, 3, R3(zyliMean_StdDev_8u_C3CR, uint8_t)},
    {Op::MeanStdR, Kind::None, 1, 1, R1(zyliMean_StdDev_16u_C1R, uint16_t)},
    {Op::MeanStdR, Kind::None, 1, 3, R3(zyliMean_StdDev_16u_C3CR, uint16_t)},
    {Op::MeanStdR, Kind::None, 2, 1, R1(zyliMean_StdDev_32f_C1R, float)},
    {Op::MeanStdR, Kind::None, 2, 3, R3(zyliMean_StdDev_32f_C3CR, float)},
    {Op::MinMax, Kind::None, 0, 1, M1(zyliMinMaxIndx_8u_C1MR, uint8_t)},
    {Op::MinMaxR, Kind::None, 0, 1, U1(zyliMinMaxIndx_8u_C1R, uint8_t)},
    {Op::MinMax, Kind::None, 0, 3, M3(zyliMinMaxIndx_8u_C3CMR, uint8_t)},
    {Op::MinMaxR, Kind::None, 0, 3, U3(zyliMinMaxIndx_8u_C3CR, uint8_t)},
    {Op::MinMax, Kind::None, 1, 1, M1(zyliMinMaxIndx_16u_C1MR, uint16_t)},
    {Op::MinMaxR, Kind::None, 1, 1, U1(zyliMinMaxIndx_16u_C1R, uint16_t)},
    {Op::MinMax, Kind::None, 1, 3, M3(zyliMinMaxIndx_16u_C3CMR, uint16_t)},
    {Op::MinMaxR, Kind::None, 1, 3, U3(zyliMinMaxIndx_16u_C3CR, uint16_t)},
    {Op::MinMax, Kind::None, 2, 1, M1(zyliMinMaxIndx_32f_C1MR, float)},
    {Op::MinMaxR, Kind::None, 2, 1, U1(zyliMinMaxIndx_32f_C1R, float)},
    {Op::MinMax, Kind::None, 2, 3, M3(zyliMinMaxIndx_32f_C3CMR, float)},
    {Op::MinMaxR, Kind::None, 2, 3, U3(zyliMinMaxIndx_32f_C3CR, float)},
};
constexpr uint32_t kCount = sizeof kEntries / sizeof kEntries[0];

bool masked(Op op)
{
    return op != Op::MeanStdR && op != Op::MinMaxR;
}

bool twoImages(Op op)
{
    return op == Op::Diff || op == Op::Rel;
}

// The status the argument checks give, in the family's order.
StatusCode expected(const Entry& e, const Args& a)
{
    const int64_t eb = e.type == 0 ? 1 : e.type == 1 ? 2 : 4;
    // Computed in 64 bits, because the hostile widths overflow 32: 0x40000001 floats take 2^32 + 4
    // bytes, which would wrap to 4 and pass for a short row.
    const int64_t w = a.roi.width, bw = int64_t(e.c) * eb * w;
    const bool two = twoImages(e.op), mk = masked(e.op);
    // Only the norms and the plain mean insist on their output. The deviation and the minimum and
    // maximum forms accept null for each of theirs.
    const bool needOut = e.op == Op::Norm || e.op == Op::Diff || e.op == Op::Rel || e.op == Op::Mean;
    if (!a.s1 || (two && !a.s2) || (mk && !a.m) || (needOut && !a.d1))
        return StatusNullPointer;
    // This has to come before the steps are judged: a width of 0 or less makes bw 0 or negative,
    // and an ordinary step would then look long enough.
    if (a.roi.width < 1 || a.roi.height < 1)
        return StatusBadSize;
    // The comparison is signed, so zero and negative steps count as short too. A step that is both
    // short and misaligned is reported as short: ten 16u pixels need 20 bytes, and a step of 19
    // gives StatusBadStep.
    const bool shortSrc = a.st1 < bw || (two && a.st2 < bw);
    const bool shortMask = mk && a.ms < w;
    const bool odd = eb > 1 && (a.st1 % eb != 0 || (two && a.st2 % eb != 0));
    // The one-image norms of 16u and 32f and the means of 16u test the mask
    // step after the alignment; every other form tests it with the sources.
    const bool maskLate = (e.op == Op::Norm && eb > 1) || ((e.op == Op::Mean || e.op == Op::MeanStd) && eb == 2);
    if (shortSrc || (!maskLate && shortMask))
        return StatusBadStep;
    if (odd)
        return StatusStepNotMultiple;
    if (maskLate && shortMask)
        return StatusBadStep;
    // The channel counts from 1 and is looked at last, so any bad pointer, size or step hides a
    // bad channel.
    if (e.c == 3 && (a.coi < 1 || a.coi > 3))
        return StatusBadChannelOfInterest;
    return StatusOk;
}

// The tolerance follows the scale the caller gives, not the wanted value. A sum of large positive
// and negative floats can end near 0 with a rounding error that belongs to the size of its terms:
// terms adding up to 1000 in magnitude allow an error of 0.01.
bool near(double got, double want, double scale)
{
    return std::fabs(got - want) <= 1e-5 * scale + 1e-300;
}

// The values as the references read them, by column, row and channel, with no step or padding
// involved. The images handed to the library are made from these planes.
template <class T>
struct Data {
    Plane<T> a, b;
    Plane<uint8_t> m;
    bool wild;
};

// The reference of a norm over the selected pixels.
template <class T>
void checkNorm(const Entry& e, const Data<T>& d, int coi, StatusCode st, double got)
{
    const bool isFloat = std::is_same_v<T, float>;
    double n = 0, den = 0, scaleN = 0, scaleD = 0;
    for (int64_t y = 0; y < d.a.h; ++y)
        for (int64_t x = 0; x < d.a.w; ++x) {
            if (!d.m.at(x, y))
                continue;
            const T va = d.a.at(x, y, coi), vb = d.b.at(x, y, coi);
            // A float difference is rounded to single precision before its magnitude is taken. The
            // infinity norm is compared exactly below, so a difference kept in double precision
            // could fail to match.
            double q, r = std::fabs(double(vb));
            if (e.op == Op::Norm)
                q = std::fabs(double(va));
            else if constexpr (isFloat)
                q = std::fabs(double(float(va - vb)));
            else
                q = va > vb ? double(va - vb) : double(vb - va);
            if (e.kind == Kind::Inf) {
                n = q > n ? q : n;
                den = r > den ? r : den;
            } else if (e.kind == Kind::L1) {
                n += q;
                den += r;
            } else {
                n += q * q;
                den += r * r;
            }
            // Every term is a magnitude, so for L1 and L2 the scales come out equal to n and den.
            // They differ for the infinity norm, which is compared exactly and does not use them.
            scaleN += e.kind == Kind::L2 ? q * q : q;
            scaleD += e.kind == Kind::L2 ? r * r : r;
        }
    // Integer sums lose nothing in a double: the largest region is 48 by 6, and 288 squares of
    // 65535 come to about 1.2e12, far below 2^53.
    const bool exact = !isFloat || e.kind == Kind::Inf;
    if (e.op != Op::Rel) {
        // An empty mask is no special case for these two: n stays 0, the status is still StatusOk
        // and the result must be 0.
        if (st != StatusOk)
            abort();
        const double want = e.kind == Kind::L2 ? std::sqrt(n) : n;
        if (exact ? got != want : !near(got, want, e.kind == Kind::L2 ? std::sqrt(scaleN) : scaleN))
            abort();
        return;
    }
    // The reference is all 0 under the mask, or the mask selects nothing. The call still writes a
    // result along with the warning: NaN for 0 / 0 and positive infinity when n is above 0.
    if (den == 0) {
        if (st != StatusWarnDivByZero || (n == 0 ? !std::isnan(got) : got != INFINITY))
            abort();
        return;
    }
    if (st != StatusOk)
        abort();
    // The root is taken once, of the quotient. Dividing two roots can differ in the last bit,
    // which the exact comparison for integer data would reject.
    const double q = e.kind == Kind::L2 ? std::sqrt(n / den) : n / den;
    // With both scale factors at 2, the float forms of L1 and L2 get a relative tolerance of 4e-4.
    // When n is 0 the added 1e-300 keeps the division from giving NaN, and the result must then be
    // exactly 0.
    if (exact ? got != q : std::fabs(got - q) > 1e-4 * q * (1 + scaleN / (n + 1e-300)) * (1 + scaleD / den))
        abort();
}

template <class T>
void checkMean(const Entry& e, const Data<T>& d, int coi, StatusCode st, const Args& a)
{
    if (st != StatusOk)
        abort();
    const bool all = e.op == Op::MeanStdR;
    int64_t count = 0;
    double s = 0, ss = 0, sabs = 0;
    for (int64_t y = 0; y < d.a.h; ++y)
        for (int64_t x = 0; x < d.a.w; ++x)
            if (all || d.m.at(x, y)) {
                const double v = double(d.a.at(x, y, coi));
                ++count;
                s += v;
                ss += v * v;
                sabs += std::fabs(v);
            }
    const bool isFloat = std::is_same_v<T, float>;
    // Reached only with a mask, as a region that passed the checks has at least one pixel. The
    // status is StatusOk and the outputs that were asked for must be 0.
    if (count == 0) {
        if ((a.d1 && *a.d1 != 0) || (e.op != Op::Mean && a.d2 && *a.d2 != 0))
            abort();
        return;
    }
    // The plain mean divides, while the forms with a deviation multiply by the reciprocal. The two
    // round differently: 49 pixels of value 1 give 1 by division, but slightly less than 1 as 49 *
    // (1.0 / 49). Integer results are compared exactly, so the two formulas must stay apart.
    if (e.op == Op::Mean) {
        const double want = s / double(count);
        if (isFloat ? !near(*a.d1, want, sabs / double(count)) : *a.d1 != want)
            abort();
        return;
    }
    const double r = 1.0 / double(count);
    // The fused operation rounds mean square minus squared mean once. A separate multiply and
    // subtract could give other last bits and fail the exact integer comparison.
    const double mean = s * r, ex = ss * r, var = std::fma(-mean, mean, ex);
    if (a.d1 && (isFloat ? !near(*a.d1, mean, sabs * r) : *a.d1 != mean))
        abort();
    if (a.d2) {
        // Rounding can leave the variance of a flat region slightly below 0, where the root would
        // be NaN, hence the absolute value.
        if (!isFloat && *a.d2 != std::sqrt(std::fabs(var)))
            abort();
        // Float deviations are compared as squares, because the root magnifies errors near 0: a
        // variance off by 1e-8 around 0 means a deviation off by 1e-4. The tolerance scales with
        // the mean square, from which the variance is left after cancellation.
        if (isFloat && std::fabs(*a.d2 * *a.d2 - var) > 1e-4 * ex + 1e-12)
            abort();
    }
}

template <class T>
void checkMinMax(const Entry& e, const Data<T>& d, int coi, StatusCode st, const Args& a)
{
    const bool all = e.op == Op::MinMaxR;
    bool any = false;
    T lo{}, hi{};
    PixelPoint plo{0, 0}, phi{0, 0};
    for (int64_t y = 0; y < d.a.h; ++y)
        for (int64_t x = 0; x < d.a.w; ++x)
            if (all || d.m.at(x, y)) {
                const T v = d.a.at(x, y, coi);
                // The first selected pixel sets both extremes, whatever its value. After that the
                // comparisons are strict, so among equal values the first in row order keeps its
                // location: for 3, 1, 1 the minimum is at x = 1.
                if (!any || v < lo) {
                    lo = v;
                    plo = PixelPoint{int32_t(x), int32_t(y)};
                }
                if (!any || v > hi) {
                    hi = v;
                    phi = PixelPoint{int32_t(x), int32_t(y)};
                }
                any = true;
            }
    // The masked form reports StatusWarnNoOperation when the mask selects nothing or when all four
    // outputs were left out. The form without a mask returns StatusOk even with no output to
    // write.
    const bool asked = a.f1 || a.f2 || a.l1 || a.l2;
    const StatusCode want = all ? StatusOk : (any && asked) ? StatusOk : StatusWarnNoOperation;
    if (st != want)
        abort();
    // With nothing selected, the values must be 0 and both locations (0, 0), so the outputs are
    // written despite the warning. Converting 8u and 16u extremes to float is exact.
    const float flo = any ? float(lo) : 0.0f, fhi = any ? float(hi) : 0.0f;
    if ((a.f1 && *a.f1 != flo) || (a.f2 && *a.f2 != fhi))
        abort();
    if ((a.l1 && (a.l1->x != plo.x || a.l1->y != plo.y)) || (a.l2 && (a.l2->x != phi.x || a.l2->y != phi.y)))
        abort();
}

template <class T>
int run(const Entry& e, Reader& in)
{
    // Every choice first, then the values.
    const uint32_t shape = in.take(1), sel = in.take(1), nulls = in.take(1);
    const int64_t w = 1 + int64_t(in.take(1) % 48), h = 1 + int64_t(shape % 6);
    const uint32_t pads = in.take(1), maskPad = in.take(1), hostile = in.take(1), wide = in.take(1);
    const uint32_t second = in.take(1), maskKind = in.take(1);
    const bool wild = std::is_same_v<T, float> && (shape & 0x40);
    // For three channels the top bit of sel selects a possibly bad channel, drawn from the even
    // numbers -4 to 4, of which only 2 is valid. For example, 0x82 gives 4 and 0xFF gives -2,
    // while 5 without the top bit gives the valid channel 3.
    const int32_t coi = e.c == 1 ? 0 : (sel & 0x80) ? int32_t(int8_t(sel << 1)) % 6 : 1 + int32_t(sel % 3);
    const int64_t eb = int64_t(sizeof(T));
    Data<T> d{Plane<T>(w, h, e.c), Plane<T>(w, h, e.c), Plane<uint8_t>(w, h, 1), wild};
    zylfuzz::fillPlane(d.a, in, wild);
    // A second image of all 0 makes den 0, which leads checkNorm into its division by zero branch;
    // if the first is 0 as well, the expected result there is NaN.
    if (twoImages(e.op)) {
        // The second image now and then equal to the first, or all 0.
        if (second % 4 == 0)
            d.b.v = d.a.v;
        else if (second % 4 != 1)
            zylfuzz::fillPlane(d.b, in, wild);
    }
    if (masked(e.op))
        zylfuzz::fillMask(d.m, in, maskKind);

    // Row padding: whole elements mostly, sometimes a byte off.
    const auto pad = [&](uint32_t k) { return (k & 7) == 7 ? int64_t(1) : int64_t(k & 3) * eb; };
    // Bits 0 to 2 of pads choose the padding of the first source and bits 3 to 5 that of the
    // second, so the two steps vary independently. For float, a choice of 2 adds 8 bytes and a
    // choice of 7 adds one, which misaligns the step.
    const bool up = (pads & 0xC0) == 0xC0;
    auto ia = zylfuzz::imageOf(d.a, pad(pads), up);
    auto ib = zylfuzz::imageOf(d.b, pad(pads >> 3), false);
    auto im = zylfuzz::imageOf(d.m, int64_t(maskPad % 5), false);

    Args a{};
    a.s1 = ia->origin();
    a.st1 = int32_t(ia->step());
    a.s2 = twoImages(e.op) ? ib->origin() : nullptr;
    a.st2 = int32_t(ib->step());
    a.m = masked(e.op) ? im->origin() : nullptr;
    a.ms = int32_t(im->step());
    a.roi = RoiSize{int32_t(w), int32_t(h)};
    a.coi = coi;
    // Hostile steps and sizes now and then.
    if ((hostile & 0xF0) == 0xF0) {
        // One input in sixteen of the hostile byte comes here, and each case spoils a single
        // argument. Some cases leave a valid call, such as a short second step for a function with
        // one image; expected() sorts that out.
        const int32_t rowBytes = int32_t(w * e.c * eb);
        switch (hostile & 7) {
        case 0: a.st1 = rowBytes - 1; break;
        case 1: a.st2 = rowBytes - int32_t(eb); break;
        case 2: a.ms = int32_t(w) - 1; break;
        case 3: a.st1 = 0; break;
        case 4: a.ms = -a.ms; break;
        case 5: a.roi.height = (hostile & 8) ? 0 : -1; break;
        default: {
            // Widths whose row length in bytes passes what 32 bits hold.
            static const int32_t kW[] = {0x7FFFFFFF, 0x40000001, 0x2AAAAAAB, 0x15555556, INT32_MIN, 0};
            // The buffers stay at most 48 pixels wide, so these calls must be refused before any
            // pixel is read. The middle three pass 2^32 by a few bytes for element sizes of 4, 6
            // and 12: 0x2AAAAAAB * 6 is 2^32 + 2.
            a.roi.width = kW[wide % 6];
            a.roi.height = 1;
            break;
        }
        }
    }

    // All six outputs share one guarded block: doubles at 0 and 8, floats at 16 and 20, points at
    // 24 and 32. The same offsets are repeated in the untouched() calls below and have to change
    // together with these.
    Guarded out(2 * sizeof(double) + 2 * sizeof(float) + 2 * sizeof(PixelPoint));
    uint8_t* o = out.data();
    a.d1 = reinterpret_cast<double*>(o);
    a.d2 = reinterpret_cast<double*>(o + 8);
    a.f1 = reinterpret_cast<float*>(o + 16);
    a.f2 = reinterpret_cast<float*>(o + 20);
    a.l1 = reinterpret_cast<PixelPoint*>(o + 24);
    a.l2 = reinterpret_cast<PixelPoint*>(o + 32);
    // Taken before any pointer is set to null, so it covers the slots of left out outputs too.
    const std::vector<uint8_t> outBefore(o, o + out.size());
    // Optional outputs left out; a required pointer null when the top bits say.
    if (e.op == Op::MeanStd || e.op == Op::MeanStdR) {
        if (nulls & 1)
            a.d1 = nullptr;
        if (nulls & 2)
            a.d2 = nullptr;
    }
    if (e.op == Op::MinMax || e.op == Op::MinMaxR) {
        if (nulls & 1)
            a.f1 = nullptr;
        if (nulls & 2)
            a.f2 = nullptr;
        if (nulls & 4)
            a.l1 = nullptr;
        if (nulls & 8)
            a.l2 = nullptr;
    }
    if ((nulls & 0xE0) == 0xE0) {
        // Bits 3 and 4 say which pointer becomes null: 0xE8 picks s2. Where the function does not
        // take that pointer, or may do without it, the call stays valid and expected() says so.
        switch (nulls >> 3 & 3) {
        case 0: a.s1 = nullptr; break;
        case 1: a.s2 = nullptr; break;
        case 2: a.m = nullptr; break;
        default: a.d1 = nullptr; break;
        }
    }

    // The prediction needs the final arguments, so it comes after the last change to them. The
    // guards are then checked before the status is looked at, which covers refused and accepted
    // calls alike.
    const StatusCode want = expected(e, a);
    const StatusCode st = e.f(a);
    ia->check(false);
    ib->check(false);
    im->check(false);
    out.checkGuards();
    if (want != StatusOk) {
        if (st != want || std::memcmp(o, outBefore.data(), out.size()) != 0)
            abort();
        return 0;
    }
    // Warnings are not negative and pass here; the check functions judge them later. For wild data
    // this is the only test of the status.
    if (st < 0)
        abort();
    // Outputs that were left out stay as they were.
    const auto untouched = [&](const void* p, size_t off, size_t n) {
        if (p == nullptr && std::memcmp(o + off, outBefore.data() + off, n) != 0)
            abort();
    };
    untouched(a.d1, 0, 8);
    untouched(a.d2, 8, 8);
    untouched(a.f1, 16, 4);
    untouched(a.f2, 20, 4);
    untouched(a.l1, 24, 8);
    untouched(a.l2, 32, 8);
    // The norms have d1 as their sole output, so everything from byte 8 on must still match the
    // snapshot.
    if (e.op == Op::MinMax || e.op == Op::MinMaxR || e.op == Op::MeanStd || e.op == Op::MeanStdR ||
        e.op == Op::Mean) {
        // These write nothing but their own outputs.
    } else if (std::memcmp(o + 8, outBefore.data() + 8, out.size() - 8) != 0) {
        abort();
    }
    // Wild float data may hold NaN, for which the references give no dependable answer. Such runs
    // end with the guard, status and left out output checks.
    if (wild)
        return 0;
    // The channel counts from 1 in the call and from 0 in the planes. It is known to be 1 to 3
    // here, because expected() has returned StatusOk.
    const int c = e.c == 3 ? coi - 1 : 0;
    switch (e.op) {
    case Op::Norm:
    case Op::Diff:
    case Op::Rel: checkNorm(e, d, c, st, *a.d1); break;
    case Op::Mean:
    case Op::MeanStd:
    case Op::MeanStdR: checkMean(e, d, c, st, a); break;
    default: checkMinMax(e, d, c, st, a); break;
    }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    // The same reader goes on to run(), so this byte is used up before the choices there. With the
    // 84 rows of the table, a first byte of 90 picks row 6, the infinity norm of an 8u difference.
    const Entry& e = kEntries[in.take(1) % kCount];
    switch (e.type) {
    case 0: return run<uint8_t>(e, in);
    case 1: return run<uint16_t>(e, in);
    default: return run<float>(e, in);
    }
}
