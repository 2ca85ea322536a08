// Norms and norms of differences: exact integer references with the
// truncating scale rule, float results within the bound of their partial
// sums, and NaN and infinities on every path.
#include "zylsignal.h"

#include "common/scale_ref.h"
#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using zyltest::i128;
using zyltest::randomVector;

namespace {

// V * 2^-sf truncated toward zero, saturated to T's maximum (V >= 0).
template <class T>
T refTrunc(i128 v, int sf)
{
    // The limit is held in 128 bits so that a result too large for T can still be compared with it
    // before it is narrowed.
    const i128 hi = std::numeric_limits<T>::max();
    i128 r;
    // A shift by 128 or more would be undefined, so scale factors from 120 up give 0 directly; the
    // sums in this file stay far below 2^120. In the other direction any nonzero v times 2^64
    // exceeds even the 64-bit maximum, so hi + 1 stands in for it. Taking that branch first also
    // keeps INT32_MIN from being negated. For example, v = 65535 with sf = 1 gives 32767.
    if (sf >= 0)
        r = sf >= 120 ? 0 : v >> sf;
    else
        r = v == 0 ? 0 : (sf <= -64 ? hi + 1 : v << -sf);
    // Clamping comes before the cast: 32768 with sf = -16 is 2^31, which becomes 2147483647 for
    // int32_t instead of wrapping.
    return T(r > hi ? hi : r);
}

// The values sit on both sides of the 16, 32 and 64 bit widths, where a plain shift would overflow
// or become undefined. INT32_MIN is included because its negation does not fit in an int.
const int kScaleFactors[] = {0, 1, 2, 15, 16, 17, 31, 32, 33, 63, 64, 1000, INT32_MAX,
                             -1, -2, -15, -16, -31, -32, -62, -63, -64, -1000, INT32_MIN};

// Every length up to 70 runs through all the remainders left by block sizes up to 64; the longer
// ones add lengths on and next to 128 and 192, and two large sizes for error growth.
std::vector<int> lengths()
{
    std::vector<int> l;
    for (int n = 1; n <= 70; ++n)
        l.push_back(n);
    for (int n : {127, 128, 129, 191, 192, 193, 255, 1000, 4099})
        l.push_back(n);
    return l;
}

// The relative bound of a sum of n positive terms over P partials in
// precision eps: about (n/P + log2 P + 2) eps.
double sumBound(int n, int partials, double eps)
{
    // The constant 8 covers log2 P + 2, which is 5 for 8 partials and 6 for 16, with some room
    // left. For n = 1000 and 8 partials the bound is 133 eps. The cast keeps n / partials from
    // being an integer division.
    return (double(n) / partials + 8) * eps;
}

} // namespace

// Each entry makes one bad call while the table is being built, so all the calls have returned
// before the first comparison. Two entries pass a null pointer together with length 0 and expect
// StatusNullPointer, which fixes the order of the checks: pointers first, then size.
TEST(Norm, ArgumentChecks)
{
    const int16_t s[1] = {1};
    const float f[1] = {1};
    const double d[1] = {1};
    const Zyl32fc cf[1] = {{1, 1}};
    const Zyl64fc cd[1] = {{1, 1}};
    // The outputs start at 7 so that the checks after the loop can tell whether a rejected call
    // wrote to them.
    float rf = 7;
    double rd = 7;
    int32_t r32 = 7;
    int64_t r64 = 7;
    struct Case {
        StatusCode got, want;
    } cases[] = {
        {zylsNorm_Inf_16s32f(nullptr, 0, &rf), StatusNullPointer},
        {zylsNorm_Inf_16s32f(s, 1, nullptr), StatusNullPointer},
        {zylsNorm_Inf_16s32f(s, 0, &rf), StatusBadSize},
        {zylsNorm_Inf_16s32s_Sfs(s, -1, &r32, 0), StatusBadSize},
        {zylsNorm_Inf_32f(f, 0, &rf), StatusBadSize},
        {zylsNorm_Inf_64f(nullptr, 1, &rd), StatusNullPointer},
        {zylsNorm_Inf_32fc32f(cf, 0, &rf), StatusBadSize},
        {zylsNorm_Inf_64fc64f(cd, 1, nullptr), StatusNullPointer},
        {zylsNorm_L1_16s32f(s, 0, &rf), StatusBadSize},
        {zylsNorm_L1_16s32s_Sfs(s, 1, nullptr, 0), StatusNullPointer},
        {zylsNorm_L1_16s64s_Sfs(s, 0, &r64, 0), StatusBadSize},
        {zylsNorm_L1_32f(f, 0, &rf), StatusBadSize},
        {zylsNorm_L1_64f(d, 0, &rd), StatusBadSize},
        {zylsNorm_L1_32fc64f(cf, 0, &rd), StatusBadSize},
        {zylsNorm_L1_64fc64f(nullptr, 1, &rd), StatusNullPointer},
        {zylsNorm_L2_16s32f(s, 0, &rf), StatusBadSize},
        {zylsNorm_L2_16s32s_Sfs(s, 0, &r32, 0), StatusBadSize},
        {zylsNorm_L2Sqr_16s64s_Sfs(nullptr, 1, &r64, 0), StatusNullPointer},
        {zylsNorm_L2_32f(f, 0, &rf), StatusBadSize},
        {zylsNorm_L2_32f_L(f, -5, &rf), StatusBadSize},
        {zylsNorm_L2_64f(d, 0, &rd), StatusBadSize},
        {zylsNorm_L2_64f_L(nullptr, 1, &rd), StatusNullPointer},
        {zylsNorm_L2_32fc64f(cf, 0, &rd), StatusBadSize},
        {zylsNorm_L2_32fc64f_L(cf, 1, nullptr), StatusNullPointer},
        {zylsNorm_L2_64fc64f(cd, 0, &rd), StatusBadSize},
        {zylsNorm_L2_64fc64f_L(cd, 0, &rd), StatusBadSize},
        {zylsNormDiff_Inf_16s32f(s, nullptr, 0, &rf), StatusNullPointer},
        {zylsNormDiff_Inf_16s32s_Sfs(s, s, 0, &r32, 0), StatusBadSize},
        {zylsNormDiff_Inf_32f(f, f, 0, &rf), StatusBadSize},
        {zylsNormDiff_Inf_64f(d, d, 1, nullptr), StatusNullPointer},
        {zylsNormDiff_Inf_32fc32f(cf, cf, 0, &rf), StatusBadSize},
        {zylsNormDiff_Inf_64fc64f(cd, nullptr, 1, &rd), StatusNullPointer},
        {zylsNormDiff_L1_16s32f(s, s, -1, &rf), StatusBadSize},
        {zylsNormDiff_L1_16s32s_Sfs(s, s, 0, &r32, 0), StatusBadSize},
        {zylsNormDiff_L1_16s64s_Sfs(nullptr, s, 1, &r64, 0), StatusNullPointer},
        {zylsNormDiff_L1_32f(f, f, 0, &rf), StatusBadSize},
        {zylsNormDiff_L1_64f(d, d, 0, &rd), StatusBadSize},
        {zylsNormDiff_L1_32fc64f(cf, cf, 0, &rd), StatusBadSize},
        {zylsNormDiff_L1_64fc64f(cd, cd, 0, &rd), StatusBadSize},
        {zylsNormDiff_L2_16s32f(s, s, 0, &rf), StatusBadSize},
        {zylsNormDiff_L2_16s32s_Sfs(s, s, 1, nullptr, 0), StatusNullPointer},
        {zylsNormDiff_L2Sqr_16s64s_Sfs(s, s, 0, &r64, 0), StatusBadSize},
        {zylsNormDiff_L2_32f(f, f, 0, &rf), StatusBadSize},
        {zylsNormDiff_L2_64f(d, d, 0, &rd), StatusBadSize},
        {zylsNormDiff_L2_32fc64f(cf, cf, 0, &rd), StatusBadSize},
        {zylsNormDiff_L2_64fc64f(cd, cd, 0, &rd), StatusBadSize},
    };
    // The index is the position in the table, which is the only thing that identifies a failing
    // call.
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
    EXPECT_EQ(rf, 7.0f);
    EXPECT_EQ(rd, 7.0);
    // Both integers still hold 7, and the sum is taken in 64 bits.
    EXPECT_EQ(r32 + r64, 14);
}

// Builds exact integer sums for each length, then compares every 16-bit norm with them for
// equality. Float results must equal the exact value converted to float, and scaled results must
// match refTrunc or, for the L2 root, a scaled double.
TEST(Norm, SixteenBitExact)
{
    // The lengths around 65536 matter because 65536 elements of magnitude 32768 sum to 2^31, just
    // past a signed 32-bit accumulator.
    for (int len : {1, 2, 3, 31, 64, 1000, 65536, 65537, 131073}) {
        auto a = zyltest::withEdges<int16_t>(size_t(len));
        auto b = zyltest::withEdges<int16_t>(size_t(len));
        // The longest input alternates opposite extremes, so every difference is 65535 in
        // magnitude. The L1 difference is then 131073 * 65535 = 8589869055, which needs more than
        // 32 bits.
        if (len == 131073)
            for (int i = 0; i < len; ++i) {
                a[i] = (i & 1) ? 32767 : -32768;
                b[i] = (i & 1) ? -32768 : 32767;
            }
        i128 mx = 0, l1 = 0, l2 = 0, dmx = 0, dl1 = 0, dl2 = 0;
        for (int i = 0; i < len; ++i) {
            // Widening first matters for the extremes: the magnitude of -32768 and a difference
            // such as -65535 do not fit in 16 bits.
            const i128 x = a[i], d = i128(a[i]) - b[i];
            mx = std::max(mx, x < 0 ? -x : x);
            l1 += x < 0 ? -x : x;
            l2 += x * x;
            dmx = std::max(dmx, d < 0 ? -d : d);
            dl1 += d < 0 ? -d : d;
            dl2 += d * d;
        }
        float f = 0;
        ASSERT_EQ(zylsNorm_Inf_16s32f(a.data(), len, &f), StatusOk);
        EXPECT_EQ(f, float(mx));
        zylsNorm_L1_16s32f(a.data(), len, &f);
        // The sum is exact and rounded once to float, so an implementation that accumulates in
        // float can miss this equality on long inputs.
        EXPECT_EQ(f, float(int64_t(l1)));
        zylsNorm_L2_16s32f(a.data(), len, &f);
        // The sum of squares stays below 2^53 even at the longest length, so its conversion to
        // double is exact. The expected value is then the double root rounded to float.
        EXPECT_EQ(f, float(std::sqrt(double(l2))));
        zylsNormDiff_Inf_16s32f(a.data(), b.data(), len, &f);
        EXPECT_EQ(f, float(dmx));
        zylsNormDiff_L1_16s32f(a.data(), b.data(), len, &f);
        EXPECT_EQ(f, float(int64_t(dl1)));
        zylsNormDiff_L2_16s32f(a.data(), b.data(), len, &f);
        EXPECT_EQ(f, float(std::sqrt(double(dl2))));
        for (int sf : kScaleFactors) {
            // A norm is never negative, so -1 cannot match an expected value if the first call
            // into either variable leaves it unwritten.
            int32_t r32 = -1;
            int64_t r64 = -1;
            zylsNorm_Inf_16s32s_Sfs(a.data(), len, &r32, sf);
            EXPECT_EQ(r32, refTrunc<int32_t>(mx, sf)) << len << " sf " << sf;
            zylsNorm_L1_16s32s_Sfs(a.data(), len, &r32, sf);
            EXPECT_EQ(r32, refTrunc<int32_t>(l1, sf)) << len << " sf " << sf;
            zylsNorm_L1_16s64s_Sfs(a.data(), len, &r64, sf);
            EXPECT_EQ(r64, refTrunc<int64_t>(l1, sf)) << len << " sf " << sf;
            zylsNorm_L2Sqr_16s64s_Sfs(a.data(), len, &r64, sf);
            EXPECT_EQ(r64, refTrunc<int64_t>(l2, sf)) << len << " sf " << sf;
            zylsNormDiff_Inf_16s32s_Sfs(a.data(), b.data(), len, &r32, sf);
            EXPECT_EQ(r32, refTrunc<int32_t>(dmx, sf));
            zylsNormDiff_L1_16s32s_Sfs(a.data(), b.data(), len, &r32, sf);
            EXPECT_EQ(r32, refTrunc<int32_t>(dl1, sf)) << len << " sf " << sf;
            zylsNormDiff_L1_16s64s_Sfs(a.data(), b.data(), len, &r64, sf);
            EXPECT_EQ(r64, refTrunc<int64_t>(dl1, sf));
            zylsNormDiff_L2Sqr_16s64s_Sfs(a.data(), b.data(), len, &r64, sf);
            EXPECT_EQ(r64, refTrunc<int64_t>(dl2, sf));
            // The root: the double root scaled exactly, truncated, saturated.
            for (int which = 0; which < 2; ++which) {
                const double root = std::sqrt(double(which ? dl2 : l2));
                // The exponent is -sf, clamped because -INT32_MIN would overflow. At 4000 either
                // way ldexp already gives 0 or infinity for these nonzero roots, so the clamp does
                // not change the result.
                const int e = sf > 4000 ? -4000 : (sf < -4000 ? 4000 : -sf);
                // Scaling is applied to the unrounded root. A root of 1.414 with sf = -2 becomes
                // 5.657 and then 5, whereas truncating first would give 4.
                const double v = std::ldexp(root, e);
                // The limit is tested before the cast because converting an out-of-range double,
                // or infinity, to int32_t is undefined. The cast itself truncates toward zero.
                const int32_t want = v >= 2147483647.0 ? INT32_MAX : int32_t(v);
                if (which)
                    zylsNormDiff_L2_16s32s_Sfs(a.data(), b.data(), len, &r32, sf);
                else
                    zylsNorm_L2_16s32s_Sfs(a.data(), len, &r32, sf);
                EXPECT_EQ(r32, want) << len << " sf " << sf;
            }
        }
    }
    // Hand-computed cases that do not depend on the reference code above.
    const int16_t m[] = {-32768}, m2[] = {-32768, -32768}, p34[] = {3, 4};
    int32_t r = 0;
    int64_t r64 = 0;
    zylsNorm_Inf_16s32s_Sfs(m, 1, &r, 0);
    EXPECT_EQ(r, 32768);
    // 32768 / 2^16 is 0.5, which truncates to 0; with -16 the result is 2^31 and saturates.
    zylsNorm_Inf_16s32s_Sfs(m, 1, &r, 16);
    EXPECT_EQ(r, 0);
    zylsNorm_Inf_16s32s_Sfs(m, 1, &r, -16);
    EXPECT_EQ(r, 0x7fffffff);
    // The root of 9 + 16 is 5; halved it is 2.5 and truncates to 2, doubled it is 10.
    zylsNorm_L2_16s32s_Sfs(p34, 2, &r, 1);
    EXPECT_EQ(r, 2);
    zylsNorm_L2_16s32s_Sfs(p34, 2, &r, -1);
    EXPECT_EQ(r, 10);
    zylsNorm_L2Sqr_16s64s_Sfs(m2, 2, &r64, 0);
    EXPECT_EQ(r64, int64_t(1) << 31);
    // The sum is exactly 2^31, one more than an int32_t can hold. With sf = 1 the answer must be
    // 2^30, which shows that saturation comes after scaling: clamping first would give 2^30 - 1.
    std::vector<int16_t> ms(65536, -32768);
    zylsNorm_L1_16s32s_Sfs(ms.data(), 65536, &r, 0);
    EXPECT_EQ(r, 0x7fffffff);
    zylsNorm_L1_16s32s_Sfs(ms.data(), 65536, &r, 1);
    EXPECT_EQ(r, 1 << 30);
    // The exact sum is 65537 * 32767 = 2147450879. Floats just below 2^31 are 128 apart, so the
    // nearest one is 2147450880.
    std::vector<int16_t> big(65537, 32767);
    float f = 0;
    zylsNorm_L1_16s32f(big.data(), 65537, &f);
    EXPECT_EQ(f, 2147450880.0f);
    const int16_t hi[] = {32767}, lo[] = {-32768};
    zylsNormDiff_Inf_16s32s_Sfs(hi, lo, 1, &r, 0);
    EXPECT_EQ(r, 65535);
    zylsNormDiff_Inf_16s32s_Sfs(hi, lo, 1, &r, 1);
    EXPECT_EQ(r, 32767);
    // 65535 squared is 4294836225, which fits in 32 unsigned bits but not in 32 signed ones.
    zylsNormDiff_L2Sqr_16s64s_Sfs(hi, lo, 1, &r64, 0);
    EXPECT_EQ(r64, 4294836225);
}

// Compares float and double norms with long double references. Maxima of real values must match
// exactly, while sums and roots get a relative bound that grows with the length.
TEST(Norm, FloatAccuracy)
{
    for (int len : lengths()) {
        // The buffers hold 2 * len values so that the same memory can be read as len complex
        // elements. The real-valued calls and their references use only the first len values.
        const auto a = randomVector<float>(size_t(2 * len), 10.0), b = randomVector<float>(size_t(2 * len), 10.0);
        const auto ad = randomVector<double>(size_t(2 * len), 10.0), bd = randomVector<double>(size_t(2 * len), 10.0);
        const auto* ca = reinterpret_cast<const Zyl32fc*>(a.data());
        const auto* cb = reinterpret_cast<const Zyl32fc*>(b.data());
        const auto* cad = reinterpret_cast<const Zyl64fc*>(ad.data());
        const auto* cbd = reinterpret_cast<const Zyl64fc*>(bd.data());
        // Unprefixed sums belong to the float data, those starting with c to its complex view,
        // those with x to the double data and those with xc to the complex view of that. A d
        // before the norm's name marks a difference.
        long double inf = 0, l1 = 0, l2 = 0, dinf = 0, dl1 = 0, dl2 = 0;
        long double cinf = 0, cl1 = 0, cl2 = 0, cdinf = 0, cdl1 = 0, cdl2 = 0;
        long double xinf = 0, xl1 = 0, xl2 = 0, xdl2 = 0, xcl2 = 0, xcdl2 = 0;
        for (int i = 0; i < len; ++i) {
            // The subtraction is done on floats and only its result is widened. The reference thus
            // includes the rounding of each difference, which is what allows the exact comparison
            // of the largest one.
            const long double x = a[i], d = (long double)(a[i] - b[i]);
            inf = std::max(inf, std::fabs(x));
            l1 += std::fabs(x);
            l2 += x * x;
            dinf = std::max(dinf, std::fabs(d));
            dl1 += std::fabs(d);
            dl2 += d * d;
            const long double re = ca[i].re, im = ca[i].im, mag = std::sqrt(re * re + im * im);
            cinf = std::max(cinf, mag);
            cl1 += mag;
            cl2 += re * re + im * im;
            // As above, the components are subtracted in their own precision before the squares
            // are taken in long double.
            const long double dr = ca[i].re - cb[i].re, di = ca[i].im - cb[i].im;
            cdinf = std::max(cdinf, std::sqrt(dr * dr + di * di));
            cdl1 += std::sqrt(dr * dr + di * di);
            cdl2 += dr * dr + di * di;
            const long double y = ad[i];
            xinf = std::max(xinf, std::fabs(y));
            xl1 += std::fabs(y);
            xl2 += y * y;
            const long double yd = (long double)(ad[i] - bd[i]);
            xdl2 += yd * yd;
            // The cast on the first factor makes the whole product long double; without it the
            // squares would be rounded to double.
            xcl2 += (long double)cad[i].re * cad[i].re + (long double)cad[i].im * cad[i].im;
            const long double er = cad[i].re - cbd[i].re, ei = cad[i].im - cbd[i].im;
            xcdl2 += er * er + ei * ei;
        }
        // These are half the spacing of floats and doubles just above 1, the largest relative
        // error of one correctly rounded operation.
        const double e32 = 0x1p-24, e64 = 0x1p-53;
        // Divides by the reference, so it is meaningful only for a nonzero norm.
        auto rel = [](long double got, long double want) { return double(std::fabs(got - want) / want); };
        float f = 0;
        double d = 0;
        zylsNorm_Inf_32f(a.data(), len, &f);
        // A maximum only selects an element and rounds nothing, so equality is required.
        EXPECT_EQ((long double)f, inf);
        zylsNormDiff_Inf_32f(a.data(), b.data(), len, &f);
        EXPECT_EQ((long double)f, dinf);
        zylsNorm_L1_32f(a.data(), len, &f);
        EXPECT_LE(rel(f, l1), sumBound(len, 8, e32)) << len;
        zylsNormDiff_L1_32f(a.data(), b.data(), len, &f);
        EXPECT_LE(rel(f, dl1), sumBound(len, 8, e32));
        zylsNorm_L2_32f(a.data(), len, &f);
        // A square root halves the relative error of its argument, so the bound for the plain sum
        // leaves slack here.
        EXPECT_LE(rel(f, std::sqrt(l2)), sumBound(len, 8, e32)) << len;
        zylsNorm_L2_32f_L(a.data(), len, &f);
        EXPECT_LE(rel(f, std::sqrt(l2)), sumBound(len, 8, e32));
        zylsNormDiff_L2_32f(a.data(), b.data(), len, &f);
        EXPECT_LE(rel(f, std::sqrt(dl2)), sumBound(len, 8, e32));
        zylsNorm_Inf_32fc32f(ca, len, &f);
        // Each magnitude takes a few roundings, but a maximum does not accumulate them, so the
        // bound is the same for every length.
        EXPECT_LE(rel(f, cinf), 3 * e32);
        zylsNormDiff_Inf_32fc32f(ca, cb, len, &f);
        EXPECT_LE(rel(f, cdinf), 3 * e32);
        zylsNorm_L1_32fc64f(ca, len, &d);
        // The extra 2 eps allow for the rounding in each magnitude before it is added.
        EXPECT_LE(rel(d, cl1), sumBound(len, 8, e32) + 2 * e32);
        zylsNormDiff_L1_32fc64f(ca, cb, len, &d);
        EXPECT_LE(rel(d, cdl1), sumBound(len, 8, e32) + 2 * e32);
        zylsNorm_L2_32fc64f(ca, len, &d);
        // Each complex element contributes two squares, hence 2 * len terms. The bound is in float
        // precision although the result is a double.
        EXPECT_LE(rel(d, std::sqrt(cl2)), sumBound(2 * len, 16, e32)) << len;
        zylsNorm_L2_32fc64f_L(ca, len, &d);
        EXPECT_LE(rel(d, std::sqrt(cl2)), sumBound(2 * len, 16, e32));
        zylsNormDiff_L2_32fc64f(ca, cb, len, &d);
        EXPECT_LE(rel(d, std::sqrt(cdl2)), sumBound(2 * len, 16, e32));
        zylsNorm_Inf_64f(ad.data(), len, &d);
        EXPECT_EQ((long double)d, xinf);
        zylsNorm_L1_64f(ad.data(), len, &d);
        EXPECT_LE(rel(d, xl1), sumBound(len, 4, e64));
        zylsNorm_L2_64f(ad.data(), len, &d);
        EXPECT_LE(rel(d, std::sqrt(xl2)), sumBound(len, 4, e64)) << len;
        zylsNorm_L2_64f_L(ad.data(), len, &d);
        EXPECT_LE(rel(d, std::sqrt(xl2)), sumBound(len, 4, e64));
        zylsNormDiff_L2_64f(ad.data(), bd.data(), len, &d);
        EXPECT_LE(rel(d, std::sqrt(xdl2)), sumBound(len, 4, e64));
        zylsNorm_L2_64fc64f(cad, len, &d);
        EXPECT_LE(rel(d, std::sqrt(xcl2)), sumBound(2 * len, 4, e64));
        zylsNormDiff_L2_64fc64f(cad, cbd, len, &d);
        // With 8 partials this bound is tighter than the one for the plain norm above: at length
        // 1000 it is 258 eps instead of 508.
        EXPECT_LE(rel(d, std::sqrt(xcdl2)), sumBound(2 * len, 8, e64));
    }
    const float neg0[] = {-0.0f}, m32[] = {-3, 2};
    float f = -1;
    zylsNorm_Inf_32f(neg0, 1, &f);
    // The sign bit is inspected directly because -0.0 compares equal to 0.0.
    EXPECT_EQ(std::signbit(f), false);
    zylsNorm_Inf_32f(m32, 2, &f);
    EXPECT_EQ(f, 3.0f);
    const Zyl32fc c34{3, 4};
    zylsNorm_Inf_32fc32f(&c34, 1, &f);
    EXPECT_EQ(f, 5.0f);
    const float x30[] = {3, 0}, x04[] = {0, 4};
    zylsNormDiff_L2_32f(x30, x04, 2, &f);
    EXPECT_EQ(f, 5.0f);
    // The true norm, about 1.4e21, would fit in a float, but each square is 1e40 and exceeds the
    // float range. The test fixes infinity as the expected result, so rescaling the input to avoid
    // the overflow would break it.
    std::vector<float> huge(200, 1e20f);
    zylsNorm_L2_32f(huge.data(), 200, &f);
    EXPECT_EQ(f, std::numeric_limits<float>::infinity());
}

// A NaN element gives a NaN norm on every path and at every position (the
// plain running maximum could drop it); an infinite one gives +Inf.
TEST(Norm, NanAndInfinity)
{
    const float qnan = std::numeric_limits<float>::quiet_NaN(), finf = std::numeric_limits<float>::infinity();
    for (int len : {1, 5, 63, 64, 130, 200, 1000}) {
        for (int at : {0, 1, len / 2, len - 1}) {
            // Happens only for length 1, where position 1 lies outside the real-valued input.
            if (at >= len)
                continue;
            for (int kind = 0; kind < 2; ++kind) {
                // The infinity is negative, so a norm that forgot to take the magnitude would not
                // return +Inf.
                const float bad = kind ? -finf : qnan;
                std::vector<float> a(size_t(2 * len), 0.5f), z(size_t(2 * len), 0.25f);
                // In the complex view this value lands in element at / 2, as the real part for an
                // even position and the imaginary part for an odd one. The other array stays
                // finite, so each difference involving the bad value remains NaN or infinite.
                a[at] = bad;
                // The double copies are made after the bad value is stored, so they carry it too.
                std::vector<double> ad(a.begin(), a.end()), zd(z.begin(), z.end());
                const auto* ca = reinterpret_cast<const Zyl32fc*>(a.data());
                const auto* cz = reinterpret_cast<const Zyl32fc*>(z.data());
                const auto* cad = reinterpret_cast<const Zyl64fc*>(ad.data());
                const auto* czd = reinterpret_cast<const Zyl64fc*>(zd.data());
                std::vector<float> fr;
                std::vector<double> dr;
                float f;
                double d;
                // The lambdas capture by reference and share f and d, so each one saves its result
                // before the next call overwrites it. Float and double results go to separate
                // lists. The difference maximum is also run with its operands swapped, to place
                // the bad value on either side.
                const std::function<void()> calls[] = {
                    [&] { zylsNorm_Inf_32f(a.data(), len, &f), fr.push_back(f); },
                    [&] { zylsNorm_L1_32f(a.data(), len, &f), fr.push_back(f); },
                    [&] { zylsNorm_L2_32f(a.data(), len, &f), fr.push_back(f); },
                    [&] { zylsNorm_Inf_32fc32f(ca, len, &f), fr.push_back(f); },
                    [&] { zylsNormDiff_Inf_32f(a.data(), z.data(), len, &f), fr.push_back(f); },
                    [&] { zylsNormDiff_Inf_32f(z.data(), a.data(), len, &f), fr.push_back(f); },
                    [&] { zylsNormDiff_L1_32f(a.data(), z.data(), len, &f), fr.push_back(f); },
                    [&] { zylsNormDiff_L2_32f(a.data(), z.data(), len, &f), fr.push_back(f); },
                    [&] { zylsNormDiff_Inf_32fc32f(ca, cz, len, &f), fr.push_back(f); },
                    [&] { zylsNorm_L1_32fc64f(ca, len, &d), dr.push_back(d); },
                    [&] { zylsNorm_L2_32fc64f(ca, len, &d), dr.push_back(d); },
                    [&] { zylsNormDiff_L1_32fc64f(ca, cz, len, &d), dr.push_back(d); },
                    [&] { zylsNormDiff_L2_32fc64f(ca, cz, len, &d), dr.push_back(d); },
                    [&] { zylsNorm_Inf_64f(ad.data(), len, &d), dr.push_back(d); },
                    [&] { zylsNorm_L1_64f(ad.data(), len, &d), dr.push_back(d); },
                    [&] { zylsNorm_L2_64f(ad.data(), len, &d), dr.push_back(d); },
                    [&] { zylsNorm_Inf_64fc64f(cad, len, &d), dr.push_back(d); },
                    [&] { zylsNorm_L1_64fc64f(cad, len, &d), dr.push_back(d); },
                    [&] { zylsNorm_L2_64fc64f(cad, len, &d), dr.push_back(d); },
                    [&] { zylsNormDiff_Inf_64f(ad.data(), zd.data(), len, &d), dr.push_back(d); },
                    [&] { zylsNormDiff_L1_64f(ad.data(), zd.data(), len, &d), dr.push_back(d); },
                    [&] { zylsNormDiff_L2_64f(ad.data(), zd.data(), len, &d), dr.push_back(d); },
                    [&] { zylsNormDiff_Inf_64fc64f(cad, czd, len, &d), dr.push_back(d); },
                    [&] { zylsNormDiff_L1_64fc64f(cad, czd, len, &d), dr.push_back(d); },
                    [&] { zylsNormDiff_L2_64fc64f(cad, czd, len, &d), dr.push_back(d); },
                };
                for (const auto& c : calls)
                    c();
                // The index in a failure message counts within this result list, not within calls:
                // double norm 0 is zylsNorm_L1_32fc64f, the tenth call.
                for (size_t i = 0; i < fr.size(); ++i) {
                    // NaN compares unequal even to itself, so that case needs isnan, while
                    // infinity can be compared directly.
                    if (kind)
                        EXPECT_EQ(fr[i], finf) << "float norm " << i << " len " << len << " at " << at;
                    else
                        EXPECT_TRUE(std::isnan(fr[i])) << "float norm " << i << " len " << len << " at " << at;
                }
                for (size_t i = 0; i < dr.size(); ++i) {
                    if (kind)
                        EXPECT_EQ(dr[i], double(finf)) << "double norm " << i << " len " << len << " at " << at;
                    else
                        EXPECT_TRUE(std::isnan(dr[i])) << "double norm " << i << " len " << len << " at " << at;
                }
            }
        }
    }
}
