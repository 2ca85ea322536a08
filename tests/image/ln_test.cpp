#include "zylimage.h"

#include "image/arith_unary.h"
#include "image/explog_ref.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

using namespace zyltest;

namespace {

// A rule from its reference, scale factors and row status.
template <class T>
UnaryRule<T> makeRule(T (*ref)(T, int), std::vector<int> sfs,
                      std::function<StatusCode(const std::vector<T>&, int)> rowStatus = {})
{
    UnaryRule<T> r;
    r.ref = ref;
    r.scaleFactors = std::move(sfs);
    r.rowStatus = std::move(rowStatus);
    return r;
}

// The integer rule; zero (and any negative 16s element) gives the type's
// lowest value.
template <class T>
T refLn(T x, int sf)
{
    if (x <= 0)
        return std::numeric_limits<T>::min();
    return T(refScaledLn(int64_t(x), sf, std::numeric_limits<T>::max()));
}

// 8u and 16u: a zero anywhere in the row.
template <class T>
StatusCode zeroRowStatus(const std::vector<T>& row, int)
{
    for (const T x : row)
        if (x == 0)
            return StatusWarnLnZeroArg;
    return StatusOk;
}

// 16s: the first element that is not positive.
StatusCode firstRowStatus16s(const std::vector<int16_t>& row, int)
{
    for (const int16_t x : row)
        if (x <= 0)
            return x == 0 ? StatusWarnLnZeroArg : StatusWarnLnNegArg;
    return StatusOk;
}

// 32f: the last element that is zero or below zero (NaNs are neither).
// (Scanned from the end, as the exponent's test explains.)
StatusCode lastRowStatus32f(const std::vector<float>& row, int)
{
    for (size_t i = row.size(); i-- > 0;) {
        if (row[i] == 0.0f)
            return StatusWarnLnZeroArg;
        if (row[i] < 0.0f)
            return StatusWarnLnNegArg;
    }
    return StatusOk;
}

float refLn32f(float x, int)
{
    if (x < 0.0f)
        return std::numeric_limits<float>::quiet_NaN();
    return float(std::log(double(x)));
}

bool sameLn32f(float got, float want)
{
    if (std::isnan(want))
        return std::isnan(got);
    if (std::isinf(want) || want == 0.0f)
        return got == want;
    return std::fabs(double(got) - double(want)) <= 0x1p-20 * std::fabs(double(want));
}

template <class T>
std::vector<UnaryForms<T>> lnForms();

template <>
std::vector<UnaryForms<uint8_t>> lnForms()
{
    return {ZYLTEST_UNARY_SFS(uint8_t, Ln, 8u, C1, 1, 1), ZYLTEST_UNARY_SFS(uint8_t, Ln, 8u, C3, 3, 3)};
}
template <>
std::vector<UnaryForms<uint16_t>> lnForms()
{
    return {ZYLTEST_UNARY_SFS(uint16_t, Ln, 16u, C1, 1, 1), ZYLTEST_UNARY_SFS(uint16_t, Ln, 16u, C3, 3, 3)};
}
template <>
std::vector<UnaryForms<int16_t>> lnForms()
{
    return {ZYLTEST_UNARY_SFS(int16_t, Ln, 16s, C1, 1, 1), ZYLTEST_UNARY_SFS(int16_t, Ln, 16s, C3, 3, 3)};
}
template <>
std::vector<UnaryForms<float>> lnForms()
{
    return {ZYLTEST_UNARY_PLAIN(float, Ln, 32f, C1, 1, 1), ZYLTEST_UNARY_PLAIN(float, Ln, 32f, C3, 3, 3)};
}

// ---- The single-precision block logarithm, step by step -----------------

namespace emu {

float fromBits(uint32_t b)
{
    float f;
    std::memcpy(&f, &b, 4);
    return f;
}

uint32_t bitsOf(float f)
{
    uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}

struct Split {
    float m;
    int e;
};

// x = 2^e m, m in [sqrt(2)/2, sqrt(2)), the split at fraction 0x3504F2.
Split split(uint16_t x)
{
    const uint32_t b = bitsOf(float(x));
    const uint32_t frac = b & 0x7FFFFF;
    const int e = int(b >> 23) - 127;
    if (frac < 0x3504F2)
        return {fromBits(frac | 0x3F800000), e};
    return {fromBits(frac | 0x3F000000), e + 1};
}

uint16_t finish(float u, int e, int sf)
{
    if (e < -62)
        return 0;
    const float s = std::ldexp(1.0f, -sf);
    const float sl = s * 0.693147182f;
    const float b = u * u;
    float p = 0.237624556f * b;
    p = p + 0.285253823f;
    p = p * b;
    p = p + 0.400005966f;
    p = p * b;
    p = p + 0.666666627f;
    p = p * b;
    p = p + 2.0f;
    const float us = u * s;
    const float a = p * us;
    const float c = float(e) * sl;
    float y = a + c;
    y = std::fmin(std::fmax(y, -2147483520.0f), 2147483520.0f);
    const long r = std::lrint(y); // the current rounding mode
    return uint16_t(r < 0 ? 0 : (r > 65535 ? 65535 : r));
}

uint16_t divided(uint16_t x, int sf)
{
    const Split a = split(x);
    const float num = a.m - 1.0f, den = a.m + 1.0f;
    return finish(num / den, a.e, sf);
}

// Elements k and k + 4 of eight with one reciprocal.
void paired(const uint16_t* x, uint16_t* r, int sf)
{
    for (int k = 0; k < 4; ++k) {
        const Split a = split(x[k]), b = split(x[k + 4]);
        const float ap = a.m + 1.0f, bp = b.m + 1.0f;
        const float q = 1.0f / (ap * bp);
        const float ua = ((a.m - 1.0f) * bp) * q;
        const float ub = ((b.m - 1.0f) * ap) * q;
        r[k] = finish(ua, a.e, sf);
        r[k + 4] = finish(ub, b.e, sf);
    }
}

// A row of the 16u logarithm at sf -14..-2 whose source and destination
// lie at byte addresses as and ad: blocks of 256; a block of at least 32
// elements with both addresses even and equal modulo 16 takes the elements
// up to the destination's 16-byte boundary one by one, then eights, then
// the rest one by one.
std::vector<uint16_t> row(const std::vector<uint16_t>& x, uintptr_t as, uintptr_t ad, int sf)
{
    std::vector<uint16_t> r(x.size());
    for (size_t b = 0; b < x.size(); b += 256) {
        const size_t n = std::min<size_t>(256, x.size() - b);
        const uintptr_t bs = as + 2 * b, bd = ad + 2 * b;
        size_t i = 0;
        if (n >= 32 && bs % 2 == 0 && bd % 2 == 0 && bs % 16 == bd % 16) {
            const size_t head = (16 - bd % 16) % 16 / 2;
            for (; i < head; ++i)
                r[b + i] = divided(x[b + i], sf);
            for (; i + 8 <= n; i += 8)
                paired(&x[b + i], &r[b + i], sf);
        }
        for (; i < n; ++i)
            r[b + i] = divided(x[b + i], sf);
    }
    return r;
}

} // namespace emu

// Every 16u value, then the values again shifted by three places so that
// other partners share the reciprocals.
std::vector<uint16_t> every16u()
{
    std::vector<uint16_t> v(65536 + 3 * 1000);
    std::iota(v.begin(), v.begin() + 65536, uint16_t(0));
    for (size_t i = 65536; i < v.size(); ++i)
        v[i] = uint16_t((i - 65536) * 61 + 3);
    return v;
}

uintptr_t addr(const void* p)
{
    return reinterpret_cast<uintptr_t>(p);
}

} // namespace

TEST(ImageLn, EveryIntegerValueAndScaleFactorBand)
{
    {
        std::vector<uint8_t> s(256), d(256);
        std::iota(s.begin(), s.end(), uint8_t(0));
        for (const int sf : {INT_MIN, -2000, -1025, -1024, -1023, -100, -9, -8, -7, -6, -5, -4, -3, -2, -1, 0, 1, 2, 3,
                             4, 5, 10, INT_MAX}) {
            ASSERT_EQ(zyliLn_8u_C1RSfs(s.data(), 256, d.data(), 256, {256, 1}, sf), StatusWarnLnZeroArg) << sf;
            for (int x = 0; x < 256; ++x)
                EXPECT_EQ(d[x], refLn<uint8_t>(uint8_t(x), sf)) << "8u ln " << x << " sf " << sf;
        }
    }
    {
        std::vector<uint16_t> s(65536), d(65536);
        std::iota(s.begin(), s.end(), uint16_t(0));
        for (const int sf : {INT_MIN, -40, -17, -16, -15, -1, 0, 1, 2, 3, 4, 5, 6, 100, INT_MAX}) {
            ASSERT_EQ(zyliLn_16u_C1RSfs(s.data(), 1 << 17, d.data(), 1 << 17, {65536, 1}, sf), StatusWarnLnZeroArg)
                << sf;
            int reported = 0;
            for (int x = 0; x < 65536 && reported < 5; ++x)
                if (d[x] != refLn<uint16_t>(uint16_t(x), sf)) {
                    ADD_FAILURE() << "16u ln " << x << " sf " << sf << " gave " << d[x] << ", want "
                                  << refLn<uint16_t>(uint16_t(x), sf);
                    ++reported;
                }
        }
    }
    {
        std::vector<int16_t> s(65536), d(65536);
        std::iota(s.begin(), s.end(), int16_t(-32768));
        for (const int sf : {INT_MIN, -40, -16, -15, -14, -13, -8, -1, 0, 1, 2, 4, 5, 6, INT_MAX}) {
            ASSERT_EQ(zyliLn_16s_C1RSfs(s.data(), 1 << 17, d.data(), 1 << 17, {65536, 1}, sf), StatusWarnLnNegArg)
                << sf;
            int reported = 0;
            for (int i = 0; i < 65536 && reported < 5; ++i) {
                const int16_t want = refLn<int16_t>(s[i], sf);
                // Scale factors -1..-13 may be computed in single precision,
                // one off where the value is within a few places of a half.
                const bool close = sf <= -1 && sf >= -13 && s[i] > 1 && lnHalfDistance(s[i], sf) < 0x1p-20;
                if (d[i] != want && !(close && std::abs(d[i] - want) == 1)) {
                    ADD_FAILURE() << "16s ln " << s[i] << " sf " << sf << " gave " << d[i] << ", want " << want;
                    ++reported;
                }
            }
        }
    }
}

// The block routine against its single-precision steps: every value, each
// way a row meets the 16-byte grid, in place and not, and blocks too short
// for the paired path.
TEST(ImageLn, BlockRoutineStepByStep)
{
    const std::vector<uint16_t> x = every16u();
    const int32_t n = int32_t(x.size());
    // Room for the row at any even offset within 16 bytes of a 64-byte line.
    std::vector<uint16_t> srcBuf(x.size() + 64), dstBuf(x.size() + 64);
    const auto at = [](std::vector<uint16_t>& buf, int byteOffset) {
        const uintptr_t base = (addr(buf.data()) + 63) / 64 * 64;
        return reinterpret_cast<uint16_t*>(base + uintptr_t(byteOffset));
    };
    size_t pairedDiffers = 0;
    for (int sf = -14; sf <= -2; ++sf) {
        for (const int o : {0, 2, 6, 14}) {
            // In place: the paired path whenever a block is long enough.
            uint16_t* p = at(dstBuf, o);
            std::memcpy(p, x.data(), x.size() * 2);
            ASSERT_EQ(zyliLn_16u_C1IRSfs(p, n * 2, {n, 1}, sf), StatusWarnLnZeroArg);
            const std::vector<uint16_t> want = emu::row(x, addr(p), addr(p), sf);
            EXPECT_EQ(0, std::memcmp(p, want.data(), x.size() * 2)) << "in place, offset " << o << " sf " << sf;
            for (size_t i = 0; i < x.size(); ++i) {
                if (p[i] == emu::divided(x[i], sf))
                    continue;
                ++pairedDiffers;
            }
            // Apart: the same offset pairs, other offsets divide.
            for (const int od : {o, (o + 4) % 16}) {
                uint16_t* s = at(srcBuf, o);
                uint16_t* d = at(dstBuf, od);
                std::memcpy(s, x.data(), x.size() * 2);
                ASSERT_EQ(zyliLn_16u_C1RSfs(s, n * 2, d, n * 2, {n, 1}, sf), StatusWarnLnZeroArg);
                const std::vector<uint16_t> w = emu::row(x, addr(s), addr(d), sf);
                int reported = 0;
                for (int32_t i = 0; i < n && reported < 5; ++i)
                    if (d[i] != w[i]) {
                        ADD_FAILURE() << "offsets " << o << ", " << od << " sf " << sf << ": ln " << x[i] << " gave "
                                      << d[i] << ", want " << w[i];
                        ++reported;
                    }
            }
        }
        // Short rows and short last blocks (280 = 256 + 24, 300 = 256 + 44).
        for (const int32_t len : {1, 7, 8, 9, 31, 32, 33, 280, 300}) {
            std::vector<uint16_t> part(x.begin() + 1000, x.begin() + 1000 + len);
            uint16_t* p = at(dstBuf, 2);
            std::memcpy(p, part.data(), size_t(len) * 2);
            ASSERT_EQ(zyliLn_16u_C1IRSfs(p, len * 2, {len, 1}, sf), StatusOk);
            const std::vector<uint16_t> want = emu::row(part, addr(p), addr(p), sf);
            EXPECT_EQ(0, std::memcmp(p, want.data(), size_t(len) * 2)) << "length " << len << " sf " << sf;
        }
    }
    // The data reaches elements whose paired result is not the divided one.
    EXPECT_GT(pairedDiffers, 0u);
}

// Block results are the exact rule's, or one off where the value lies
// within a few single-precision places of a half.
TEST(ImageLn, BlockRoutineNearTheRule)
{
    std::vector<uint16_t> s(65536), d(65536);
    std::iota(s.begin(), s.end(), uint16_t(0));
    int offByOne = 0;
    for (int sf = -14; sf <= -2; ++sf) {
        ASSERT_EQ(zyliLn_16u_C1RSfs(s.data(), 1 << 17, d.data(), 1 << 17, {65536, 1}, sf), StatusWarnLnZeroArg);
        for (int x = 0; x < 65536; ++x) {
            const int want = refLn<uint16_t>(uint16_t(x), sf);
            if (d[x] == want)
                continue;
            ++offByOne;
            EXPECT_EQ(std::abs(int(d[x]) - want), 1) << "ln " << x << " sf " << sf;
            EXPECT_LT(lnHalfDistance(x, sf), 0x1p-20) << "ln " << x << " sf " << sf;
        }
    }
    EXPECT_GT(offByOne, 0); // the single-precision steps are visible
}

// The block routine converts in the caller's rounding mode and leaves it.
TEST(ImageLn, BlockRoutineFollowsTheRoundingMode)
{
    const std::vector<uint16_t> x = every16u();
    std::vector<uint16_t> d(x.size());
    const int32_t n = int32_t(x.size());
    for (const int mode : {FE_UPWARD, FE_TOWARDZERO, FE_DOWNWARD}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        const StatusCode st = zyliLn_16u_C1RSfs(x.data(), n * 2, d.data(), n * 2, {n, 1}, -8);
        const int after = std::fegetround();
        const std::vector<uint16_t> want = emu::row(x, addr(x.data()), addr(d.data()), -8);
        std::fesetround(FE_TONEAREST);
        EXPECT_EQ(st, StatusWarnLnZeroArg);
        EXPECT_EQ(after, mode);
        EXPECT_EQ(0, std::memcmp(d.data(), want.data(), x.size() * 2)) << "mode " << mode;
    }
}

TEST(ImageLn, EveryTypeLayoutAndForm)
{
    for (const auto& f : lnForms<uint8_t>())
        checkUnaryForms(f, makeRule<uint8_t>(refLn<uint8_t>, {0, 1, 3, 4, -1, -2, -3, -6, -9, INT_MIN},
                                              zeroRowStatus<uint8_t>));
    for (const auto& f : lnForms<uint16_t>()) {
        checkUnaryForms(f, makeRule<uint16_t>(refLn<uint16_t>, {0, 1, 4, 5, -1, -15, -16, -17, INT_MIN, INT_MAX},
                                               zeroRowStatus<uint16_t>));
        UnaryRule<uint16_t> block = makeRule<uint16_t>(refLn<uint16_t>, {-2, -8, -14}, zeroRowStatus<uint16_t>);
        block.same = [](uint16_t got, uint16_t want) { return std::abs(int(got) - int(want)) <= 1; };
        checkUnaryForms(f, block);
    }
    for (const auto& f : lnForms<int16_t>())
        checkUnaryForms(f, makeRule<int16_t>(refLn<int16_t>, {0, 2, 5, -14, -15, -16, INT_MIN}, firstRowStatus16s));
    UnaryRule<float> r32 = makeRule<float>(refLn32f, {0}, lastRowStatus32f);
    r32.fill = [](GuardedImage<float>& img) {
        img.fillRandom(1000.0);
        mixFloatSpecials(img);
    };
    r32.same = sameLn32f;
    for (const auto& f : lnForms<float>())
        checkUnaryForms(f, r32);
}

TEST(ImageLn, ArgumentChecks)
{
    for (const auto& f : lnForms<uint8_t>())
        checkUnaryArguments(f, UnaryCheckOrder::SizeThenStep);
    for (const auto& f : lnForms<uint16_t>())
        checkUnaryArguments(f, UnaryCheckOrder::SizeThenStep);
    for (const auto& f : lnForms<int16_t>())
        checkUnaryArguments(f, UnaryCheckOrder::SizeThenStep);
    for (const auto& f : lnForms<float>())
        checkUnaryArguments(f, UnaryCheckOrder::SizeThenStep);
}

// The values that show each band: (x, sf, result).
TEST(ImageLn, TellingValues)
{
    struct Case {
        int x, sf, want;
    };
    for (const Case c : {Case{1, 0, 0}, {2, 0, 1}, {5, 0, 2}, {13, 0, 3}, {255, 0, 6}, {6, -1, 4}, {191, -1, 11},
                         {17, -2, 11}, {18, -2, 12}, {19, -2, 12}, {255, -2, 22}, {255, -3, 44}, {255, -6, 255},
                         {255, 4, 0}, {1, INT_MIN, 0}, {2, INT_MIN, 255}, {1, -1024, 0}, {2, -1024, 255}}) {
        const uint8_t x = uint8_t(c.x);
        uint8_t d = 77;
        ASSERT_EQ(zyliLn_8u_C1RSfs(&x, 1, &d, 1, {1, 1}, c.sf), StatusOk);
        EXPECT_EQ(d, c.want) << "8u ln " << c.x << " sf " << c.sf;
    }
    for (const Case c : {Case{1808, 0, 7}, {1809, 0, 8}, {65535, 0, 11}, {8103, 1, 4}, {8104, 1, 5}, {59875, 1, 6},
                         {59874, 1, 5}, {2, -2, 3}, {10, -2, 9}, {65535, -2, 44}, {3, -8, 281}, {65535, -8, 2839},
                         {3, -14, 18000}, {20, -14, 49082}, {100, -14, 65535}, {7, -15, 63764}, {8, -15, 65535},
                         {2, -16, 45426}, {3, -16, 65535}, {2, -17, 65535}, {1, INT_MIN, 0}}) {
        const uint16_t x = uint16_t(c.x);
        uint16_t d = 77;
        ASSERT_EQ(zyliLn_16u_C1RSfs(&x, 2, &d, 2, {1, 1}, c.sf), StatusOk);
        EXPECT_EQ(d, c.want) << "16u ln " << c.x << " sf " << c.sf;
    }
    // A row of 300 (blocks of 256 and 44) gives what single elements give.
    std::vector<uint16_t> s(300), d(300);
    for (int i = 0; i < 300; ++i)
        s[i] = uint16_t(i * 211 + 1);
    ASSERT_EQ(zyliLn_16u_C1RSfs(s.data(), 600, d.data(), 600, {300, 1}, -8), StatusOk);
    for (int i = 0; i < 300; ++i) {
        uint16_t one = 0;
        ASSERT_EQ(zyliLn_16u_C1RSfs(&s[i], 2, &one, 2, {1, 1}, -8), StatusOk);
        EXPECT_EQ(d[i], one) << s[i];
    }
}

TEST(ImageLn, Warnings)
{
    const float inf = std::numeric_limits<float>::infinity();
    // 16s: the first non-positive element of a row decides.
    struct Case16 {
        std::vector<int16_t> row;
        StatusCode st;
    };
    for (const Case16& c : {Case16{{-5}, StatusWarnLnNegArg}, {{0}, StatusWarnLnZeroArg}, {{3, -1, 0}, StatusWarnLnNegArg},
                            {{0, -1}, StatusWarnLnZeroArg}, {{1, 32767}, StatusOk}}) {
        std::vector<int16_t> d(c.row.size(), 77);
        const int32_t w = int32_t(c.row.size());
        EXPECT_EQ(zyliLn_16s_C1RSfs(c.row.data(), 2 * w, d.data(), 2 * w, {w, 1}, 0), c.st);
        for (int i = 0; i < w; ++i)
            EXPECT_EQ(d[i], refLn<int16_t>(c.row[i], 0));
    }
    // 32f: the last zero or negative element of a row decides.
    struct Case32 {
        std::vector<float> row;
        StatusCode st;
    };
    for (const Case32& c : {Case32{{-1.0f, 0.0f}, StatusWarnLnZeroArg}, {{0.0f, -1.0f}, StatusWarnLnNegArg},
                            {{-0.0f, 2.0f}, StatusWarnLnZeroArg}, {{-inf}, StatusWarnLnNegArg},
                            {{std::numeric_limits<float>::quiet_NaN(), 1.0f}, StatusOk}}) {
        std::vector<float> d(c.row.size(), 7.0f);
        const int32_t w = int32_t(c.row.size());
        EXPECT_EQ(zyliLn_32f_C1R(c.row.data(), 4 * w, d.data(), 4 * w, {w, 1}), c.st);
        for (int i = 0; i < w; ++i) {
            if (c.row[i] == 0.0f) {
                EXPECT_EQ(d[i], -inf);
            } else if (c.row[i] < 0.0f || std::isnan(c.row[i])) {
                EXPECT_TRUE(std::isnan(d[i]));
            }
        }
    }
    // Regions: the first row that warns decides, every row is computed.
    GuardedImage<uint16_t> s(3, 3, 1), d(3, 3, 1);
    s.fill([](int x, int y, int) { return uint16_t(y == 1 && x == 2 ? 0 : 100 + x); });
    EXPECT_EQ(zyliLn_16u_C1RSfs(s.ptr(), s.step(), d.ptr(), d.step(), s.roi(), 0), StatusWarnLnZeroArg);
    EXPECT_EQ(d.at(2, 2), 5); // ln 102 = 4.62
    GuardedImage<float> f(2, 3, 1), g(2, 3, 1);
    f.fill([](int x, int y, int) { return y == 1 ? (x == 0 ? -2.0f : 1.0f) : (y == 2 && x == 1 ? 0.0f : 4.0f); });
    EXPECT_EQ(zyliLn_32f_C1R(f.ptr(), f.step(), g.ptr(), g.step(), f.roi()), StatusWarnLnNegArg);
    EXPECT_EQ(g.at(1, 2), -inf);
    EXPECT_EQ(zyliLn_32f_C1IR(f.ptr(), f.step(), f.roi()), StatusWarnLnNegArg);
    EXPECT_EQ(f.at(1, 2), -inf);
}
