// The any-length plans and passes beyond what the exports show: the factor
// lists and records of the worked lengths, and every first and twiddle pass
// (radices 2 to 16 and the run-time odd radix, both directions, both
// precisions, interleaved and split) against a long-double pass with the
// same twiddles, and bit for bit against the same butterflies run one lane
// at a time, whichever of its loading paths a pass takes.
#include "transform/anylen/compute.h"
#include "transform/anylen/plan.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace zylfft;
using zyltest::rng;

namespace {

// ---- factor lists ----------------------------------------------------------------------------

std::vector<int> searched(bool dbl, int32_t kind, int32_t n)
{
    DftPlanAny p{};
    p.kind = kind;
    const int32_t ok = dbl ? ownsDftFactorSearch_64f(&p, n) : ownsDftFactorSearch_32f(&p, n);
    std::vector<int> v;
    if (ok)
        for (int i = 0; i <= p.lastStage + 1; ++i)
            v.push_back(p.factors[i].radix);
    return v;
}

// The lists the search stores: presets, the 3 -> 9 and 2 * 3 -> 6 merges,
// a cofactor of 1 never appended, the cofactor limits of each precision.
TEST(DftFactors, SearchGivesTheWorkedLists)
{
    struct Case {
        bool dbl;
        int32_t kind, n;
        std::vector<int> want;
    } cases[] = {
        {false, DftPlanKindAny32fc, 54, {6, 9}},
        {false, DftPlanKindAny32fc, 72, {2, 4, 9}},
        {false, DftPlanKindAny32fc, 2000, {4, 4, 5, 5, 5}},
        {false, DftPlanKindAny32fc, 1023, {3, 11, 31}},
        {false, DftPlanKindAny32fc, 22, {2, 11}},
        {false, DftPlanKindAny32fc, 27, {9, 3}},
        {false, DftPlanKindAnyC32f, 27, {3, 3, 3}},
        {false, DftPlanKindAnyC32f, 24, {2, 4, 3}},
        {false, DftPlanKindAnyC32f, 544, {2, 4, 4, 17}},
        {false, DftPlanKindAny32fc, 3072, {4, 4, 4, 4, 4, 3}},
        {false, DftPlanKindAny32fc, 18, {6, 3}},
        {false, DftPlanKindAny32fc, 2916, {6, 6, 9, 9}},
        {false, DftPlanKindAny32fc, 288, {6, 3, 16}},
        {true, DftPlanKindAny64fc, 288, {3, 6, 16}},
        {false, DftPlanKindAny32fc, 2491, {}},
        {false, DftPlanKindAny32fc, 142, {}},
        {true, DftPlanKindAny64fc, 142, {2, 71}},
        {false, DftPlanKindAny32fc, 53, {}},
        {false, DftPlanKindAny32fc, 4 * 149, {4, 149}},
        {false, DftPlanKindAny32fc, 4 * 151, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(searched(c.dbl, c.kind, c.n), c.want) << c.n << (c.dbl ? " double" : " single") << " kind " << c.kind;
}

// A built plan of the kind, for its records.
struct BuiltPlan {
    std::vector<uint8_t> spec, init;
    DftPlanAny* p = nullptr;
    BuiltPlan(bool dbl, bool split, int32_t n)
    {
        int32_t s = 0, i = 0, w = 0;
        auto size = dbl ? (split ? &ownsDftPlanAnyGetSize_C_64f : &ownsDftPlanAnyGetSize_64fc)
                        : (split ? &ownsDftPlanAnyGetSize_C_32f : &ownsDftPlanAnyGetSize_32fc);
        auto build = dbl ? (split ? &ownsDftPlanAnyInit_C_64f : &ownsDftPlanAnyInit_64fc)
                         : (split ? &ownsDftPlanAnyInit_C_32f : &ownsDftPlanAnyInit_32fc);
        EXPECT_EQ(size(n, 8, 0, &s, &i, &w), StatusOk);
        spec.resize(size_t(s) + 64);
        init.resize(size_t(i) + 64);
        p = reinterpret_cast<DftPlanAny*>(ownsAlign64(spec.data()));
        EXPECT_EQ(build(n, 8, 0, reinterpret_cast<uint8_t*>(p), init.data()), StatusOk);
    }
    // Stage radices r_0 .. r_L, then the first-pass radix.
    std::vector<int> radices() const
    {
        std::vector<int> v;
        for (int i = 0; i <= p->lastStage + 1; ++i)
            v.push_back(p->factors[i].radix);
        return v;
    }
};

// The reordering of each storage kind, the records, the shared factor
// tables and the work size of the worked lengths.
TEST(DftFactors, PlansReorderAndFillTheRecords)
{
    struct Case {
        bool dbl, split;
        int32_t n;
        std::vector<int> radices;
        int32_t workBytes; // 0: not checked
    } cases[] = {
        {false, true, 24, {3, 8}, 0},
        {false, true, 27, {3, 3, 3}, 0},
        {false, true, 544, {17, 4, 8}, 5024},
        {false, true, 3876, {19, 3, 17, 4}, 0},
        {false, false, 2000, {5, 5, 5, 16}, 0},
        {false, false, 54, {9, 6}, 0}, // searched 6, 9; the first-pass exchange
        {true, false, 2000, {5, 5, 5, 16}, 0},
        {true, true, 2000, {5, 5, 5, 16}, 0},
    };
    for (const Case& c : cases) {
        BuiltPlan b(c.dbl, c.split, c.n);
        ASSERT_EQ(b.p->factored, 1) << c.n;
        EXPECT_EQ(b.radices(), c.radices) << c.n << (c.split ? " split" : " interleaved");
        if (c.workBytes) {
            EXPECT_EQ(b.p->workBytes, c.workBytes) << c.n;
        }
        int64_t prod = 1;
        for (int i = 0; i <= b.p->lastStage; ++i) {
            const DftFactorStage& st = b.p->factors[i];
            EXPECT_EQ(st.stride, prod) << c.n << " stage " << i;
            prod *= st.radix;
            EXPECT_EQ(int64_t(st.remaining) * prod, c.n) << c.n << " stage " << i;
            EXPECT_NE(st.stageTable, nullptr);
            // every radix above 16 is odd and has its root table
            if (st.radix > 16) {
                EXPECT_TRUE(st.radix % 2 == 1 && st.factorTable) << c.n;
            }
        }
        EXPECT_EQ(b.p->factors[b.p->lastStage].remaining, b.p->factors[b.p->lastStage + 1].radix) << c.n;
    }
    // 3876: stages 19, 3, 17: the tables of 17 and 19 are distinct; 19 x 4 x
    // 19 (split) shares one table between its two stages.
    BuiltPlan a(false, true, 19 * 4 * 19);
    ASSERT_EQ(a.radices(), (std::vector<int>{19, 19, 4}));
    EXPECT_NE(a.p->factors[0].factorTable, nullptr);
    EXPECT_EQ(a.p->factors[0].factorTable, a.p->factors[1].factorTable);
}

// ---- passes ---------------------------------------------------------------------------------

template <class T>
std::vector<T> randomData(size_t n)
{
    std::vector<T> v(n);
    std::uniform_real_distribution<T> d(T(-1), T(1));
    for (auto& x : v)
        x = d(rng());
    return v;
}

constexpr long double kTwoPi = 6.283185307179586476925286766559L;

// Roots of an odd radix for the run-time butterfly: cos and -sin of 2 pi q/r.
template <class T>
struct Roots {
    std::vector<T> cs, sn;
    explicit Roots(int r) : cs(size_t(r)), sn(size_t(r))
    {
        for (int q = 0; q < r; ++q) {
            cs[size_t(q)] = T(std::cos(kTwoPi * q / r));
            sn[size_t(q)] = T(-std::sin(kTwoPi * q / r));
        }
    }
    OddRoots<T> view(int r) const { return {r, cs.data(), sn.data()}; }
};

// Data of n complex values in a layout: split arrays or interleaved pairs,
// 64-byte aligned.
template <class T>
struct Arr {
    int64_t n;
    std::vector<T> raw;
    bool split;
    Arr(int64_t len, bool sp) : n(len), raw(size_t(2 * len + 64)), split(sp) {}
    T* base() { return ownsAlign64(raw.data()); }
    T re(int64_t i) { return split ? base()[i] : base()[2 * i]; }
    T im(int64_t i) { return split ? base()[n + i] : base()[2 * i + 1]; }
    void set(int64_t i, T r, T m)
    {
        if (split) {
            base()[i] = r;
            base()[n + i] = m;
        } else {
            base()[2 * i] = r;
            base()[2 * i + 1] = m;
        }
    }
    template <class V>
    SplitData<V> splitData()
    {
        return {base(), base() + n};
    }
    template <class V>
    InterleavedData<V> interleavedData()
    {
        return {base()};
    }
};

// Stage twiddles of radix r and span s as the passes read them (row k - 1:
// s cosines, then s negated sines of 2 pi jk/(r s)).
template <class T>
std::vector<T> stageTable(int r, int64_t s)
{
    std::vector<T> t(size_t(2 * (r - 1) * s + 8));
    for (int k = 1; k < r; ++k)
        for (int64_t j = 0; j < s; ++j) {
            const long double a = kTwoPi * (long double)(j * k) / (long double)(r * s);
            t[size_t((k - 1) * 2 * s + j)] = T(std::cos(a));
            t[size_t((k - 1) * 2 * s + s + j)] = T(-std::sin(a));
        }
    return t;
}

// The pass functions of radix R (0: the run-time odd radix) for a vector
// type and the layouts.
template <class V, int R, int Dir>
struct Passes {
    using T = typename V::Elem;
    static void first(bool splitSrc, Arr<T>& src, Arr<T>& dst, int64_t s, int32_t m, int32_t count,
                      const int32_t* perm, const OddRoots<T>& g)
    {
        if (splitSrc)
            firstPass<V, R, Dir>(src.template splitData<V>(), dst.template splitData<V>(), s, m, count, perm, g);
        else
            firstPass<V, R, Dir>(src.template interleavedData<V>(), dst.template splitData<V>(), s, m, count, perm,
                                 g);
    }
    static void twiddle(bool splitOut, Arr<T>& in, Arr<T>& out, int64_t s, int64_t count, const T* tw,
                        const OddRoots<T>& g)
    {
        if (splitOut)
            twiddlePass<V, R, Dir>(in.template splitData<V>(), out.template splitData<V>(), s, count, tw, g);
        else
            twiddlePass<V, R, Dir>(in.template splitData<V>(), out.template interleavedData<V>(), s, count, tw, g);
    }
};

template <class T>
void expectSameBits(Arr<T>& a, Arr<T>& b, const char* what, int r, int dir)
{
    EXPECT_EQ(std::memcmp(a.base(), b.base(), size_t(2 * a.n) * sizeof(T)), 0)
        << what << ", radix " << r << " dir " << dir;
}

// Relative L2 distance of a from the long-double values.
template <class T>
long double distance(Arr<T>& a, const std::vector<long double>& re, const std::vector<long double>& im)
{
    long double num = 0, den = 0;
    for (int64_t i = 0; i < a.n; ++i) {
        const long double er = a.re(i) - re[size_t(i)], ei = a.im(i) - im[size_t(i)];
        num += er * er + ei * ei;
        den += re[size_t(i)] * re[size_t(i)] + im[size_t(i)] * im[size_t(i)];
    }
    return std::sqrt(num / den);
}

// One radix: the twiddle pass (spans with full and partial vectors, both
// output layouts, in place) and the first pass by its three paths (single,
// table, gather; both source layouts).
template <class T, int R, int Dir>
void checkRadix(int r)
{
    using V = Vec<T, 32 / sizeof(T)>;
    using S = PVec<T, 1>;
    const Roots<T> roots(r);
    const OddRoots<T> g = roots.view(r);
    const long double eps = std::numeric_limits<T>::epsilon();
    const long double tol = 4 * eps * std::log2((long double)(4 * r));
    // e^(Dir 2 pi i q/r), q < r
    std::vector<long double> wc(static_cast<size_t>(r)), ws(static_cast<size_t>(r));
    for (int q = 0; q < r; ++q) {
        wc[size_t(q)] = std::cos(kTwoPi * q / r);
        ws[size_t(q)] = Dir * std::sin(kTwoPi * q / r);
    }

    for (int64_t s : {int64_t(1), int64_t(5), int64_t(16), int64_t(21)}) {
        const int64_t count = 3, n = count * r * s;
        const std::vector<T> tw = stageTable<T>(r, s);
        Arr<T> in(n, true);
        const std::vector<T> x = randomData<T>(size_t(2 * n));
        std::memcpy(in.base(), x.data(), x.size() * sizeof(T));
        std::vector<long double> wr(static_cast<size_t>(n)), wi(static_cast<size_t>(n));
        for (int64_t b = 0; b < count; ++b)
            for (int64_t j = 0; j < s; ++j)
                for (int q = 0; q < r; ++q) {
                    long double ar = 0, ai = 0;
                    for (int k = 0; k < r; ++k) {
                        const long double tr = k ? tw[size_t((k - 1) * 2 * s + j)] : 1;
                        const long double ti = k ? Dir * -(long double)tw[size_t((k - 1) * 2 * s + s + j)] : 0;
                        const long double xr = in.re(b * r * s + k * s + j), xi = in.im(b * r * s + k * s + j);
                        const long double zr = xr * tr - xi * ti, zi = xr * ti + xi * tr;
                        const size_t a = size_t((k * q) % r);
                        ar += zr * wc[a] - zi * ws[a];
                        ai += zr * ws[a] + zi * wc[a];
                    }
                    wr[size_t(b * r * s + q * s + j)] = ar;
                    wi[size_t(b * r * s + q * s + j)] = ai;
                }
        for (bool splitOut : {true, false}) {
            Arr<T> a(n, splitOut), lane(n, splitOut);
            Passes<V, R, Dir>::twiddle(splitOut, in, a, s, count, tw.data(), g);
            Passes<S, R, Dir>::twiddle(splitOut, in, lane, s, count, tw.data(), g);
            expectSameBits(a, lane, "twiddle pass against one lane", r, Dir);
            EXPECT_LE(distance(a, wr, wi), tol) << "twiddle pass, radix " << r << " s " << s << " dir " << Dir;
        }
        Arr<T> inPlace(n, true);
        std::memcpy(inPlace.base(), x.data(), x.size() * sizeof(T));
        Passes<V, R, Dir>::twiddle(true, inPlace, inPlace, s, count, tw.data(), g);
        Arr<T> a(n, true);
        Passes<V, R, Dir>::twiddle(true, in, a, s, count, tw.data(), g);
        expectSameBits(a, inPlace, "twiddle pass in place", r, Dir);
    }

    // First pass: count sub-transforms of m butterflies, input stride s.
    struct Shape {
        int64_t s;
        int32_t m, count;
        const char* path;
    } shapes[] = {{1, 11, 1, "single"}, {1, 16, 1, "single"}, {6, 5, 6, "table"},
                  {12, 3, 12, "table"}, {7, 9, 3, "gather"}, {1, 4, 2, "gather"}};
    for (const Shape& sh : shapes) {
        // perm: a permutation of 0 .. count-1 for the table path, spread
        // offsets for the gather path, so lanes cross sub-transforms.
        std::vector<int32_t> perm(size_t(sh.count));
        for (int32_t i = 0; i < sh.count; ++i)
            perm[size_t(i)] = sh.count == sh.s ? (i * 5 + 1) % sh.count : int32_t(i * (sh.s > 1 ? 1 : sh.m * r));
        const int64_t span = sh.s * sh.m * r + sh.count * sh.m * r; // covers every index read
        const int64_t outN = int64_t(sh.count) * sh.m * r;
        for (bool splitSrc : {true, false}) {
            Arr<T> src(span, splitSrc);
            const std::vector<T> x = randomData<T>(size_t(2 * span));
            std::memcpy(src.base(), x.data(), x.size() * sizeof(T));
            Arr<T> a(outN, true), lane(outN, true);
            Passes<V, R, Dir>::first(splitSrc, src, a, sh.s, sh.m, sh.count, perm.data(), g);
            Passes<S, R, Dir>::first(splitSrc, src, lane, sh.s, sh.m, sh.count, perm.data(), g);
            expectSameBits(a, lane, sh.path, r, Dir);
            std::vector<long double> yr(static_cast<size_t>(outN)), yi(static_cast<size_t>(outN));
            for (int32_t i = 0; i < sh.count; ++i)
                for (int32_t k = 0; k < sh.m; ++k)
                    for (int q = 0; q < r; ++q) {
                        long double ar = 0, ai = 0;
                        for (int j = 0; j < r; ++j) {
                            const int64_t at = perm[size_t(i)] + sh.s * k + sh.s * sh.m * j;
                            const size_t a = size_t((j * q) % r);
                            ar += src.re(at) * wc[a] - src.im(at) * ws[a];
                            ai += src.re(at) * ws[a] + src.im(at) * wc[a];
                        }
                        yr[size_t((int64_t(i) * sh.m + k) * r + q)] = ar;
                        yi[size_t((int64_t(i) * sh.m + k) * r + q)] = ai;
                    }
            EXPECT_LE(distance(a, yr, yi), tol) << sh.path << " first pass, radix " << r << " dir " << Dir;
        }
    }
}

template <class T, int R>
void checkBoth(int r)
{
    checkRadix<T, R, -1>(r);
    checkRadix<T, R, 1>(r);
}

template <class T>
void checkAllRadices()
{
    checkBoth<T, 2>(2);
    checkBoth<T, 3>(3);
    checkBoth<T, 4>(4);
    checkBoth<T, 5>(5);
    checkBoth<T, 6>(6);
    checkBoth<T, 7>(7);
    checkBoth<T, 8>(8);
    checkBoth<T, 9>(9);
    checkBoth<T, 10>(10);
    checkBoth<T, 11>(11);
    checkBoth<T, 12>(12);
    checkBoth<T, 13>(13);
    checkBoth<T, 14>(14);
    checkBoth<T, 15>(15);
    checkBoth<T, 16>(16);
    // the run-time butterfly, at odd radices the written-out ones also
    // serve and above them
    for (int r : {3, 5, 9, 15, 17, 19, 31, 71, 151})
        checkBoth<T, 0>(r);
}

TEST(DftPasses, SinglePrecisionPassesMatchTheReferenceAndOneLane)
{
    checkAllRadices<float>();
}

TEST(DftPasses, DoublePrecisionPassesMatchTheReferenceAndOneLane)
{
    checkAllRadices<double>();
}

} // namespace
