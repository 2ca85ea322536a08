// Size and build functions of the any-length plans, for both precisions and
// both complex storage kinds: one body, with the byte rules, limits and
// factor rules of each precision and kind as parameters.
//
// The size pass and the build pass run the same classification over a plan
// record (a local one in the size pass), and every table's bytes come from
// one function used by both, so what Init places never exceeds what
// GetSize reported.
#include "transform/anylen/plan.h"

#include "zylsignal.h"

#include "transform/anylen/driver.h"
#include "transform/engine/services.h"
#include "transform/pow2/tables.h"
#include "transform/radix/butterfly.h"

#include <cstdint>
#include <cstring>

namespace {

// ---- rules by precision ---------------------------------------------------------------------

template <class T>
struct AnyRules;

// Limits, factor rules and helper calls for float. The templates below take everything that
// depends on the precision from here, so the size pass and the build pass read the same numbers.
template <>
struct AnyRules<float> {
    using C = Zyl32fc;
    static constexpr int32_t kindInterleaved = DftPlanKindAny32fc, kindSplit = DftPlanKindAnyC32f;
    static constexpr int32_t maxLength = kDftMaxLength32, directMax = kDftDirectMax32, chirpMax = kDftChirpMax32;
    // generalFactors stops looking for divisors once it has passed trialLimit with a large rest.
    // The other two bound the prime that may be left over: 150 when the length is a multiple of 4,
    // else 50.
    static constexpr int32_t trialLimit = 47, oddCofactor = 50, evenCofactor = 150;
    // the split plans' blocking threshold; the interleaved ones block at 2001
    static constexpr int32_t splitBlock = 2001;
    static constexpr int32_t group = 8; // butterflies a twiddle group of the interleaved table holds
    static StatusCode pow2Size(int32_t o, int32_t f, int32_t h, int32_t* s, int32_t* i, int32_t* w)
    {
        return ownsFftPlanGetSize_32fc(o, f, h, s, i, w);
    }
    static StatusCode pow2Init(DftPlanPow2** p, int32_t o, int32_t f, int32_t h, uint8_t* m, uint8_t* i)
    {
        return ownsFftPlanInit_32fc(p, o, f, h, m, i);
    }
    static StatusCode pow2Work(const DftPlanPow2* p, int32_t* w) { return ownsFftPlanWorkSize_32fc(p, w); }
    static int64_t tableSize(int32_t r) { return ownsDftFactorTableSize_32f(r); }
    static StatusCode anySize(int32_t n, int32_t f, int32_t h, int32_t* s, int32_t* i, int32_t* w)
    {
        return ownsDftPlanAnyGetSize_32fc(n, f, h, s, i, w);
    }
    static StatusCode anyInit(int32_t n, int32_t f, int32_t h, uint8_t* p, uint8_t* i)
    {
        return ownsDftPlanAnyInit_32fc(n, f, h, p, i);
    }
    static StatusCode fwd(const C* s, C* d, const DftPlanAny* p, uint8_t* w) { return ownsDftFwd_32fc(s, d, p, w); }
    static void setScale(DftPlanAny* p, int32_t n, int32_t flag)
    {
        // Flag 4 scales both directions by 1/sqrt(n), so a forward and an inverse run together
        // give 1/n; for n = 64 each applies 0.125. The root is taken in double and narrowed last.
        // Flags 1 and 2 scale a single direction by the full 1/n.
        p->scale32 = flag == 4 ? float(1.0 / ownsSqrtScalar_64f(double(n))) : 1.0f / float(n);
    }
    static void mulC(float v, float* p, int64_t n) { zylsMulC_32f_I(v, p, int32_t(n)); }
    static void conj(const C* s, C* d, int32_t n) { zylsConj_32fc(s, d, n); }
    static void zero(C* d, int32_t n) { zylsZero_32fc(d, n); }
};

// The double counterpart. Besides the wider limits, evenCofactor applies here to every even
// length, not just to multiples of 4; factorSearch makes that choice.
template <>
struct AnyRules<double> {
    using C = Zyl64fc;
    static constexpr int32_t kindInterleaved = DftPlanKindAny64fc, kindSplit = DftPlanKindAnyC64f;
    static constexpr int32_t maxLength = kDftMaxLength64, directMax = kDftDirectMax64, chirpMax = kDftChirpMax64;
    static constexpr int32_t trialLimit = 73, oddCofactor = 75, evenCofactor = 150;
    static constexpr int32_t splitBlock = 501;
    static constexpr int32_t group = 4;
    static StatusCode pow2Size(int32_t o, int32_t f, int32_t h, int32_t* s, int32_t* i, int32_t* w)
    {
        return ownsFftPlanGetSize_64fc(o, f, h, s, i, w);
    }
    static StatusCode pow2Init(DftPlanPow2** p, int32_t o, int32_t f, int32_t h, uint8_t* m, uint8_t* i)
    {
        return ownsFftPlanInit_64fc(p, o, f, h, m, i);
    }
    static StatusCode pow2Work(const DftPlanPow2* p, int32_t* w) { return ownsFftPlanWorkSize_64fc(p, w); }
    static int64_t tableSize(int32_t r) { return ownsDftFactorTableSize_64f(r); }
    static StatusCode anySize(int32_t n, int32_t f, int32_t h, int32_t* s, int32_t* i, int32_t* w)
    {
        return ownsDftPlanAnyGetSize_64fc(n, f, h, s, i, w);
    }
    static StatusCode anyInit(int32_t n, int32_t f, int32_t h, uint8_t* p, uint8_t* i)
    {
        return ownsDftPlanAnyInit_64fc(n, f, h, p, i);
    }
    static StatusCode fwd(const C* s, C* d, const DftPlanAny* p, uint8_t* w) { return ownsDftFwd_64fc(s, d, p, w); }
    static void setScale(DftPlanAny* p, int32_t n, int32_t flag)
    {
        p->scale64 = flag == 4 ? 1.0 / ownsSqrtScalar_64f(double(n)) : 1.0 / double(n);
    }
    static void mulC(double v, double* p, int64_t n) { zylsMulC_64f_I(v, p, int32_t(n)); }
    static void conj(const C* s, C* d, int32_t n) { zylsConj_64fc(s, d, n); }
    static void zero(C* d, int32_t n) { zylsZero_64fc(d, n); }
};

constexpr int64_t r64(int64_t x)
{
    return ownsRound64(x);
}

// A cursor over spec or init memory: counts bytes, and when it has memory
// places each reservation at the next 64-byte boundary.
struct Cursor {
    // Null in the size pass: take then only counts and returns null, and callers use that null to
    // skip the building.
    uint8_t* p;
    int64_t used;
    // Every reservation advances used by a rounded size, so offsets stay on 64-byte steps, but the
    // addresses are only as well aligned as p itself. Both passes must make the same calls in the
    // same order for the offsets to agree.
    uint8_t* take(int64_t bytes)
    {
        uint8_t* at = p ? p + used : nullptr;
        used += r64(bytes);
        return at;
    }
};

// ---- the preset factorisations ---------------------------------------------------------------

struct Preset {
    // Compared with the complex length actually transformed, which is n / 2 for a real transform
    // of even length n.
    int32_t n;
    // Ends at the first zero or after five factors.
    int8_t single[5];
    int8_t dbl[5]; // zero: the single-precision list
};

// The factors of an entry must multiply to its length, because factorPlan divides the length by
// each radix in turn. Entries are found by exact match, so their order is free. The factor order
// does matter, though normalise may still exchange the first and last: 66 is listed as 6, 11 and
// an interleaved plan stores 11, 6.
constexpr Preset kPresets[] = {
    {18, {6, 3}, {}},          {24, {3, 8}, {}},          {28, {4, 7}, {}},          {30, {5, 6}, {}},
    {36, {6, 6}, {}},          {40, {5, 8}, {}},          {42, {7, 6}, {}},          {48, {6, 8}, {}},
    {50, {10, 5}, {}},         {56, {7, 8}, {}},          {60, {10, 6}, {}},         {63, {7, 9}, {}},
    {66, {6, 11}, {}},         {70, {10, 7}, {}},         {75, {15, 5}, {}},         {80, {5, 16}, {}},
    {84, {14, 6}, {}},         {88, {11, 8}, {}},         {90, {10, 9}, {}},         {96, {6, 16}, {}},
    {98, {7, 14}, {}},         {100, {4, 5, 5}, {}},      {105, {15, 7}, {}},        {108, {9, 12}, {}},
    {110, {10, 11}, {}},       {112, {7, 16}, {}},        {120, {15, 8}, {}},        {126, {14, 9}, {}},
    {140, {10, 14}, {}},       {144, {12, 12}, {}},       {160, {10, 16}, {}},       {162, {6, 3, 9}, {}},
    {168, {14, 12}, {}},       {174, {6, 29}, {}},        {176, {11, 16}, {}},       {180, {15, 12}, {}},
    {192, {12, 16}, {}},       {208, {13, 16}, {}},       {210, {15, 14}, {}},       {216, {3, 9, 8}, {}},
    {224, {14, 16}, {}},       {240, {15, 16}, {}},       {250, {5, 10, 5}, {10, 5, 5}}, {252, {4, 9, 7}, {}},
    {255, {15, 17}, {}},       {288, {6, 3, 16}, {3, 6, 16}}, {320, {4, 5, 16}, {}}, {336, {7, 3, 16}, {}},
    {360, {5, 9, 8}, {}},      {384, {6, 8, 8}, {}},      {400, {5, 5, 16}, {}},     {432, {6, 9, 8}, {}},
    {440, {11, 5, 8}, {}},     {448, {7, 8, 8}, {}},      {456, {3, 8, 19}, {}},     {480, {6, 10, 8}, {6, 5, 16}},
    {500, {5, 5, 4, 5}, {}},   {504, {7, 9, 8}, {}},      {640, {8, 5, 16}, {}},     {656, {16, 41}, {}},
    {720, {15, 3, 16}, {}},    {864, {6, 9, 16}, {}},     {960, {15, 8, 8}, {}},     {1000, {5, 5, 5, 8}, {}},
    {1248, {12, 13, 8}, {}},   {1280, {16, 5, 16}, {}},   {1458, {2, 9, 9, 9}, {}},  {1728, {12, 9, 16}, {}},
    {1920, {8, 15, 16}, {}},   {1960, {5, 7, 7, 8}, {}},  {2916, {6, 6, 9, 9}, {}},  {4116, {7, 7, 12, 7}, {}},
};
static_assert(sizeof kPresets / sizeof kPresets[0] == 72, "the preset table has 72 lengths");

// A factor list before it is written into a plan.
struct FactorList {
    int32_t f[kDftMaxFactors + 2];
    int count = 0;
    // (At most 18 factors of at least 2, 4 and 3 reach 2^27; the bound keeps
    // the array safe whatever the rule.)
    void push(int32_t r)
    {
        // Overflow pins count at kDftMaxFactors + 2, one more than servable accepts, so a list
        // that lost a factor is refused instead of being used cut short.
        if (count >= 0 && count < kDftMaxFactors + 2)
            f[count++] = r;
        else
            count = kDftMaxFactors + 2;
    }
};

// Whether every pass the drivers would run for the list exists: radices up
// to 16 have their own butterflies; a larger one goes to the run-time
// butterfly, which takes odd radices up to kDftMaxRadix only (and reads
// their factor table, which the plans build for every odd radix of 14 or
// more). The factorisation never makes another, but a list that broke this
// would compute wrong values, so it is refused rather than built.
bool servable(const FactorList& l)
{
    // Two factors are the minimum because the plan stores lastStage = count - 2 and keeps the
    // final radix in the slot after it; one factor would make lastStage negative.
    if (l.count < 2 || l.count > kDftMaxFactors + 1)
        return false;
    for (int i = 0; i < l.count; ++i) {
        const int32_t r = l.f[i];
        if (r < 2)
            return false;
        if (r > 16 && (r % 2 == 0 || r > zylfft::kDftMaxRadix))
            return false;
    }
    return true;
}

// The general factorisation of m (steps 1 to 4 of the rule). evenBase: the
// length being factored is a multiple of 4 (single precision) or even
// (double precision), which raises the cofactor limit.
template <class T>
bool generalFactors(int64_t m, bool merge9, bool evenBase, FactorList& l)
{
    using R = AnyRules<T>;
    // Appends a prime, with two special cases for 3. A 3 that follows a 3 turns it into 9 when
    // merge9 is set, and a 3 that follows a lone leading 2 turns that into 6. So 54 = 2 * 27 grows
    // as 2, then 6, then 6 3, then 6 9.
    auto record = [&](int32_t p) {
        if (p == 3) {
            if (merge9 && l.count > 0 && l.f[l.count - 1] == 3) {
                l.f[l.count - 1] = 9;
                return;
            }
            l.push(3);
            // With a 4 in second place the leading 2 is left alone, since normalise will merge
            // that pair into 8.
            if (l.count >= 2 && l.f[0] == 2 && l.f[1] != 4) {
                l.f[0] = 6;
                --l.count;
            }
            return;
        }
        l.push(p);
    };
    while (m % 4 == 0) {
        l.push(4);
        m /= 4;
    }
    // One factor 2 is left. A 4 is appended and the first entry becomes 2, which keeps the product
    // right and puts the 2 in front: 104 = 8 * 13 gives 4, then 4 4, then 2 4. If the list was
    // empty, the new 4 is itself the first entry and simply becomes 2.
    if (m % 2 == 0) {
        l.push(4);
        l.f[0] = 2;
        m /= 2;
    }
    // Below 9 the odd rest is 1, 3, 5 or 7, so there is nothing to split.
    if (m >= 9) {
        // m shrinks as factors are removed, which also shortens the loop. Odd composites such as 9
        // or 15 never divide here, because their primes are already gone.
        for (int64_t p = 3; p * p <= m; p += 2) {
            while (m % p == 0) {
                record(int32_t(p));
                m /= p;
            }
            // In single precision the first p above 47 is 49, so the search gives up if the rest
            // is still 2401 or more; a smaller rest ends the loop by itself.
            if (p > R::trialLimit && m % p != 0 && p * p <= m)
                return false;
        }
    }
    // Nothing was divided out, so the length is an odd prime (or 1) and has no factor plan; it is
    // left to the direct or chirp path.
    if (l.count == 0)
        return false;
    // What is left is 1 (every prime divided out: nothing to append) or a
    // prime above the trial divisors.
    if (m > 1) {
        // In single precision 212 = 4 * 53 has the limit 150, so 53 passes, while 159 = 3 * 53 has
        // the limit 50 and is refused. A rest that passes must still satisfy servable.
        const int64_t limit = evenBase ? R::evenCofactor : R::oddCofactor;
        if (m > limit)
            return false;
        record(int32_t(m));
    }
    return l.count <= kDftMaxFactors + 1;
}

// Finds the factors for a length without touching a plan. False means no usable list, and l may
// then hold a partial one.
template <class T>
bool factorSearch(int32_t kind, int32_t n, FactorList& l)
{
    const bool dbl = sizeof(T) == 8;
    const bool split = kind == DftPlanKindAnyC32f || kind == DftPlanKindAnyC64f;
    const bool real = kind == DftPlanKindAnyR32f || kind == DftPlanKindAnyR64f;
    // An even real length is handled as a complex transform of half the length, so the factors are
    // those of n / 2.
    const int64_t m = real && n % 2 == 0 ? n / 2 : n;
    // Split plans and odd real lengths skip the presets, and through merge9 below they also keep
    // each 3 separate.
    const bool presets = !split && (!real || n % 2 == 0);
    l.count = 0;
    if (presets) {
        for (const Preset& p : kPresets) {
            if (p.n != m)
                continue;
            const int8_t* f = dbl && p.dbl[0] ? p.dbl : p.single;
            for (int i = 0; i < 5 && f[i]; ++i)
                l.push(f[i]);
            // A preset is final: if it were refused, the general rule would not be tried.
            return servable(l);
        }
    }
    const bool merge9 = presets;
    const bool evenBase = dbl ? m % 2 == 0 : m % 4 == 0;
    return generalFactors<T>(m, merge9, evenBase, l) && servable(l);
}

// Reorders the first factors (both storage kinds: the merge of a leading
// pair into 4 r_0 when r_1 is 4; then the first-pass exchange, which the
// kinds do differently) and writes the list into the plan's records.
void normalise(DftPlanAny* plan, FactorList l, bool split)
{
    // (No list of two factors has 4 second, so the merge keeps two.)
    if (l.count >= 3 && l.f[1] == 4 && l.f[0] != 6) {
        // 2 4 13 becomes 8 13, and a leading 4 4 becomes 16. A leading 6 is left out because it
        // would give 24, an even radix above 16, which servable refuses; that check has already
        // run and is not repeated after this step.
        l.f[0] *= 4;
        for (int i = 1; i + 1 < l.count; ++i)
            l.f[i] = l.f[i + 1];
        --l.count;
    }
    // Taken after the merge, since the merge shortens the list and moves its last entry.
    const int last = l.count - 1;
    int32_t& g = l.f[0];
    int32_t& f = l.f[last];
    if (split) {
        // Split plans move these even radices to the end whatever the last factor is: 8 13 becomes
        // 13 8.
        if (g == 2 || g == 4 || g == 6 || g == 8 || g == 16)
            std::swap(g, f);
    } else {
        // Interleaved plans exchange only for certain last factors: 6 9 becomes 9 6, but 8 13
        // stays because 13 is excluded. The order fixed here decides every stride and table size
        // that factorPlan derives.
        if (f <= 15 && f != 3 && f != 8 && f != 13 && (g == 6 || g == 8 || g == 16))
            std::swap(g, f);
    }
    // Stages 0 to lastStage carry twiddles; the final radix sits at lastStage + 1 and has none.
    plan->lastStage = l.count - 2;
    for (int i = 0; i < l.count; ++i)
        plan->factors[i].radix = l.f[i];
}

// ---- tables ---------------------------------------------------------------------------------

template <class T, class C>
C* twiddleTable(int32_t N, uint8_t* buf)
{
    C* t = reinterpret_cast<C*>(ownsAlign64(buf));
    const double w = 6.283185307179586 / double(N);
    auto direct = [&](int64_t k) {
        const double a = double(k) * w;
        t[k].re = T(ownsCosAnyArg_64f(a));
        t[k].im = T(-ownsSinAnyArg_64f(a));
    };
    if (N % 2 == 1) {
        for (int64_t k = 0; k <= N / 2; ++k)
            direct(k);
    } else if (N % 4 == 2) {
        // Half the length is odd here, so the only mirror is about a quarter turn: the cosine
        // changes sign and the sine stays.
        for (int64_t k = 0; k <= N / 4; ++k)
            direct(k);
        for (int64_t k = N / 4 + 1; k <= N / 2; ++k)
            t[k] = {-t[N / 2 - k].re, t[N / 2 - k].im};
    } else {
        // For N divisible by 4 an eighth of the circle is enough. With N = 12, entries 0 and 1 are
        // computed, 2 and 3 come from 1 and 0 with the parts exchanged, and 4 to 6 come from 2, 1
        // and 0. Each loop reads what an earlier one wrote, so their order is fixed.
        for (int64_t k = 0; k <= N / 8; ++k)
            direct(k);
        for (int64_t k = N / 8 + 1; k <= N / 4; ++k)
            t[k] = {-t[N / 4 - k].im, -t[N / 4 - k].re};
        for (int64_t k = N / 4 + 1; k <= N / 2; ++k)
            t[k] = {-t[N / 2 - k].re, t[N / 2 - k].im};
    }
    // The second half is the conjugate of the first, so this must run last.
    for (int64_t k = N / 2 + 1; k < N; ++k)
        t[k] = {t[N - k].re, -t[N - k].im};
    return t + N;
}

// Builds the table for one odd radix or a direct DFT in three parts: the r roots as cosines then
// negated sines, 2 r indices, and an r by r matrix. The sizes add up to what the
// ownsDftFactorTableSize functions return before rounding, so layout and size must change
// together. r has to divide N.
template <class T, class C>
uint8_t* gatherTwiddles(int32_t r, const C* base, int32_t N, uint8_t* dst)
{
    T* t = reinterpret_cast<T*>(ownsAlign64(dst));
    const int64_t step = N / r;
    for (int32_t j = 0; j < r; ++j) {
        t[j] = base[j * step].re;
        t[r + j] = base[j * step].im;
    }
    int32_t* index = reinterpret_cast<int32_t*>(t + 2 * r);
    // Doubled positions, running through the radix twice: for r = 3 they are 0 2 4 0 2 4.
    for (int32_t i = 0; i < 2 * r; ++i)
        index[i] = 2 * (i % r);
    // The index part takes 2 r values of four bytes, the 8 * r added here.
    T* m = reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(t) + 2 * r * sizeof(T) + 8 * r);
    const double inv = 1.0 / double(r);
    for (int32_t j = 0; j < r; ++j)
        for (int32_t k = 0; k < r; ++k) {
            const double a = (double(int64_t(j) * k) * 6.283185307179586) * inv;
            // Row j holds r cosines followed by r negated sines, so rows are 2 r apart.
            m[2 * int64_t(j) * r + k] = T(ownsCosAnyArg_64f(a));
            m[2 * int64_t(j) * r + r + k] = T(-ownsSinAnyArg_64f(a));
        }
    return reinterpret_cast<uint8_t*>(m + 2 * int64_t(r) * r);
}

// Stage twiddles w^(jk), w = e^(-2 pi i/(r s)), from the base table at index
// j k P o: row k - 1 the s cosines, then the s negated sines.
template <class T, class C>
void stageTwiddles(T* dst, int32_t r, int64_t s, int64_t P, int64_t o, const C* base)
{
    for (int32_t k = 1; k < r; ++k) {
        T* row = dst + (k - 1) * 2 * s;
        for (int64_t j = 0; j < s; ++j) {
            // r, s, P and o multiply to N, and j < s and k < r, so the index stays below N and
            // needs no reduction.
            const C& w = base[j * k * P * o];
            row[j] = w.re;
            row[s + j] = w.im;
        }
    }
}

// ---- factor plans ---------------------------------------------------------------------------

// Completes the records of a normalised list (remaining, stride, block
// factors) and, with memory, builds the stage twiddles, the factor tables
// and the digit-reversal table at the cursor; returns the spec bytes and
// stores workBytes.
template <class T>
int64_t factorPlan(DftPlanAny* plan, int32_t n, bool split, const typename AnyRules<T>::C* base, int32_t N,
                   Cursor& cur)
{
    using R = AnyRules<T>;
    const int64_t e = 2 * sizeof(T);
    const int L = plan->lastStage;
    DftFactorStage* st = plan->factors;
    const int32_t last = st[L + 1].radix;
    const int32_t block = split ? R::splitBlock : 2001;
    // The base table may belong to a longer length N that is a multiple of n; o is then the step
    // between the entries this plan needs.
    const int64_t o = base ? N / n : 1;
    const int64_t start = cur.used;

    int64_t rem = n, prod = 1;
    // For 4116 with radices 7 7 12 7, remaining becomes 588, 84, 7 and stride 1, 7, 49.
    // blockFactor restarts at 1 for the second stage, as 7 * 588 reaches 2001, and is 7 for the
    // third, as 7 * 84 does not.
    for (int i = 0; i <= L; ++i) {
        rem /= st[i].radix;
        st[i].remaining = int32_t(rem);
        st[i].stride = int32_t(prod);
        if (i == 0)
            st[i].blockFactor = 1;
        else
            st[i].blockFactor = int64_t(st[i - 1].radix) * st[i - 1].remaining >= block
                                    ? 1
                                    : st[i - 1].blockFactor * st[i - 1].radix;
        prod *= st[i].radix;
    }

    // Factor tables: interleaved plans for odd radices of 15 or more, shared
    // by a stage with the stage-radix table built last; split plans for odd
    // radices of 14 or more, shared with the table built just before.
    const int32_t tableFrom = split ? 14 : 15;
    auto needsTable = [&](int32_t r) { return r % 2 == 1 && r >= tableFrom; };
    int32_t lastStageTable = 0, lastTable = 0;
    const void* lastStagePtr = nullptr;
    const void* lastPtr = nullptr;
    int32_t gMax = 0, h = 0;
    // Returns the previous table when the radix repeats, so equal neighbours share one copy and
    // its bytes are counted once. The test uses the radix, not the pointer, and therefore decides
    // alike in the size pass, where pointers are null.
    auto table = [&](int32_t r, bool stage) -> const void* {
        const int32_t prev = split ? lastTable : lastStageTable;
        const void* prevPtr = split ? lastPtr : lastStagePtr;
        if (r == prev)
            return prevPtr;
        uint8_t* at = cur.take(R::tableSize(r));
        if (at && base)
            gatherTwiddles<T>(r, base, N, at);
        if (r > gMax)
            gMax = r;
        lastTable = r;
        lastPtr = at;
        if (stage) {
            lastStageTable = r;
            lastStagePtr = at;
        }
        return at;
    };
    for (int i = 0; i <= L; ++i) {
        const int32_t r = st[i].radix;
        const int64_t s = st[i].remaining;
        st[i].factorTable = needsTable(r) ? table(r, true) : nullptr;
        if (needsTable(r) && r > gMax)
            gMax = r;
        // The final radix takes its table here, before the twiddles of the last stage. This fixes
        // its place in the spec memory and must be the same in both passes.
        if (i == L)
            st[L + 1].factorTable = needsTable(last) ? table(last, false) : nullptr;
        int64_t bytes;
        if (split || r > 16)
            bytes = e * r * s;
        else
            bytes = e * r * R::group * ((s + R::group - 1) / R::group);
        uint8_t* at = cur.take(bytes);
        st[i].stageTable = at;
        if (at && base)
            stageTwiddles<T>(reinterpret_cast<T*>(at), r, s, st[i].stride, o, base);
        if (split) {
            if (needsTable(r) && r > h)
                h = r;
            // For wide radices whose butterfly count fills whole groups of 4 floats or 2 doubles,
            // the extra work space covers that many butterflies at once.
            if (r >= 14 && (sizeof(T) == 4 ? s % 4 == 0 : s % 2 == 0)) {
                const int32_t v = (sizeof(T) == 4 ? 4 : 2) * r;
                if (v > h)
                    h = v;
            }
        }
    }
    if (needsTable(last)) {
        if (last > gMax)
            gMax = last;
        if (last > h)
            h = last;
    }

    // The digit reversal over the radices since the last count reset,
    // times the product of the radices before it.
    const int32_t cLast = st[L].blockFactor;
    int32_t* perm = reinterpret_cast<int32_t*>(cur.take(4 * int64_t(cLast)));
    plan->permutation = perm;
    if (perm) {
        perm[0] = 0;
        int64_t t = 1;
        for (int i = L - 1; i >= 0; --i) {
            const int32_t v = st[i].radix;
            if (t < cLast) {
                // b runs downwards because b = 0 overwrites the entries that the other values of b
                // read. For radices 2 and 9 the result is 0 2 4 .. 16 and then 1 3 5 .. 17.
                for (int64_t b = v - 1; b >= 0; --b)
                    for (int64_t q = t - 1; q >= 0; --q)
                        perm[b * t + q] = int32_t(v * perm[q] + b);
                t *= v;
            } else {
                // These radices come before the count restarted, so they only scale the entries:
                // for 4116 the table 0 to 6 becomes 0, 7, .. 42.
                for (int64_t q = 0; q < t; ++q)
                    perm[q] *= v;
            }
        }
    }
    // Room for n complex results, the largest extra need found above, and 128 bytes. The clamp
    // keeps the field valid; getSize then refuses the length, because the rounded size plus 64 no
    // longer fits int32_t.
    const int64_t w = split ? e * (int64_t(n) + h) + 128 : e * (int64_t(n) + gMax) + 128;
    plan->workBytes = w > INT32_MAX ? INT32_MAX : int32_t(w);
    return cur.used - start;
}

// ---- the plan -------------------------------------------------------------------------------

struct Sizes {
    int64_t spec, init, work;
};

constexpr int64_t kH = kDftPlanAnyHeaderBytes;

// Declared ahead because the two call each other: a chirp plan builds an inner plan through
// anyPlan. The inner length has no prime factor above 5, so it does not lead to another chirp
// plan.
template <class T>
StatusCode chirpPlan(DftPlanAny* plan, int32_t n, const typename AnyRules<T>::C* base, int32_t N, Cursor& spec,
                     Cursor& init, Sizes* sz);

// Both passes of every kind: with memory (plan memory and init buffer) the
// build, else the size pass over a local record.
template <class T>
StatusCode anyPlan(int32_t kind, int32_t n, int32_t flag, int32_t hint, DftPlanAny* plan, uint8_t* mem,
                   uint8_t* initBuf, Sizes* sz)
{
    using R = AnyRules<T>;
    using C = typename R::C;
    const bool build = mem != nullptr;
    const int64_t e = 2 * sizeof(T);
    const bool split = kind == R::kindSplit;
    // Clears every path flag, pointer and workBytes, so each branch below sets only what it uses.
    // The memory may hold anything before this.
    std::memset(plan, 0, sizeof(DftPlanAny));
    plan->kind = kind;
    plan->length = n;
    plan->hint = hint;
    if (sz)
        *sz = {kH + 64, 0, 0};
    // The flags are separate choices, not bits to combine: 3 is refused like any other unlisted
    // value.
    switch (flag) {
    case 1: plan->forwardScaled = 1; break;
    case 2: plan->inverseScaled = 1; break;
    case 4: plan->forwardScaled = plan->inverseScaled = 1; break;
    case 8: break;
    default: return StatusBadFftFlag;
    }
    if (flag != 8)
        R::setScale(plan, n, flag);
    // These lengths need no tables or buffers, so a null init buffer is accepted for them.
    if (n <= 16)
        return StatusOk;

    Cursor spec{build ? mem + kH : nullptr, 0};
    // Handled before the length limit and the check of initBuf, since the power-of-two planner
    // applies its own rules to both. Order is the exponent, 5 for n = 32.
    if ((n & (n - 1)) == 0) {
        int order = 0;
        while ((int32_t(1) << order) < n)
            ++order;
        plan->pow2 = 1;
        if (!build) {
            int32_t s = 0, i = 0, w = 0;
            StatusCode st = R::pow2Size(order, flag, hint, &s, &i, &w);
            if (st != StatusOk)
                return st;
            *sz = {kH + r64(s) + 64, i ? r64(i) + 64 : 0, w ? r64(w) + 64 : 0};
            return StatusOk;
        }
        StatusCode st = R::pow2Init(&plan->pow2Plan, order, flag, hint, spec.p, initBuf);
        if (st != StatusOk)
            return st;
        int32_t w = 0;
        R::pow2Work(plan->pow2Plan, &w);
        plan->workBytes = w;
        return StatusOk;
    }
    if (n > R::maxLength)
        return StatusBadSize;
    if (build && !initBuf)
        return StatusNullPointer;
    // The start is moved to a 64-byte boundary; the 64 bytes added to the reported init size pay
    // for that shift.
    Cursor init{build ? ownsAlign64(initBuf) : nullptr, 0};
    C* base = reinterpret_cast<C*>(init.take(e * n));
    if (build)
        twiddleTable<T, C>(n, reinterpret_cast<uint8_t*>(base));

    FactorList list;
    // Order of preference: a factor plan, then a direct DFT for short lengths, then chirp-z. A
    // length that fits none of them ends in StatusBadSize.
    if (factorSearch<T>(kind, n, list)) {
        normalise(plan, list, split);
        plan->factored = 1;
        const int64_t s = factorPlan<T>(plan, n, split, base, n, spec);
        if (!build)
            *sz = {kH + s + 64, init.used + 64, r64(plan->workBytes) + 64};
        return StatusOk;
    }
    if (n <= R::directMax) {
        uint8_t* at = spec.take(R::tableSize(n));
        // The direct DFT treats the whole length as one radix, so it reuses the factor table
        // layout with r = n.
        plan->directTable = at;
        if (build)
            gatherTwiddles<T>(n, base, n, at);
        plan->workBytes = int32_t(e * n + 64);
        if (!build)
            *sz = {kH + spec.used + 64, init.used + 64, r64(e * n) + 64};
        return StatusOk;
    }
    if (n <= R::chirpMax) {
        Sizes c{};
        StatusCode st = chirpPlan<T>(plan, n, base, n, spec, init, build ? nullptr : &c);
        if (st != StatusOk)
            return st;
        if (!build)
            *sz = {kH + c.spec + 64, init.used + c.init + 64, c.work + 64};
        return StatusOk;
    }
    return StatusBadSize;
}

template <class T>
StatusCode chirpPlan(DftPlanAny* plan, int32_t n, const typename AnyRules<T>::C* base, int32_t N, Cursor& spec,
                     Cursor& init, Sizes* sz)
{
    using R = AnyRules<T>;
    using C = typename R::C;
    const int64_t e = 2 * sizeof(T);
    // At least 2 n - 1, which the mirrored filter below depends on.
    const int32_t M = ownsDftChirpLength(n);
    plan->convLength = M;
    int32_t is = 0, ii = 0, iw = 0;
    if (sz) {
        // Flag 8 asks for an unscaled inner plan; its scale is put into the filter instead.
        StatusCode st = R::anySize(M, 8, 0, &is, &ii, &iw);
        if (st != StatusOk)
            return st;
        sz->spec = r64(e * n) + r64(e * M) + is;
        sz->init = (N == n ? r64(2 * int64_t(n)) : 0) + ii + (e * M + iw + 64);
        sz->work = e * M + 2 * int64_t(iw) + 64;
        plan->workBytes = int32_t(e * M + iw + 64);
        return StatusOk;
    }
    C* chirp = reinterpret_cast<C*>(spec.take(e * n));
    C* filter = reinterpret_cast<C*>(spec.take(e * M));
    uint8_t* inner = spec.take(kH);
    plan->chirp = chirp;
    plan->chirpFilter = filter;
    plan->chirpPlan = reinterpret_cast<DftPlanAny*>(inner);
    // The table of 2n entries e^(-pi i k/n): its own, or the caller's.
    const C* t2 = base;
    // When base has just n entries, a table of twice the length is made, because the chirp needs
    // half steps of the n-th root. Otherwise base is used as it stands.
    if (N == n) {
        uint8_t* at = init.take(2 * e * n);
        twiddleTable<T, C>(2 * n, at);
        t2 = reinterpret_cast<const C*>(at);
    }
    ownsDftChirpFromRoots(t2, int64_t(n), chirp);
    R::conj(chirp, filter, n);
    R::zero(filter + n, M - n);
    // Copies the filter to the end so that negative offsets wrap round in a circular convolution
    // of length M. As M is at least 2 n - 1, M - k never falls below n and the copies do not touch
    // the first n values.
    for (int64_t k = 1; k < n; ++k)
        filter[M - k] = filter[k];
    // The inner plan (its own tables behind it in the spec memory, its
    // temporaries in the init buffer after the table above), then the
    // filter's transform with the init buffer as work memory.
    uint8_t* scratch = init.p + init.used;
    StatusCode st = R::anyInit(M, 8, 0, inner, scratch);
    if (st != StatusOk)
        return st;
    int32_t ss, si, sw;
    R::anySize(M, 8, 0, &ss, &si, &sw);
    // The inner build has finished with its temporaries; the work memory starts si bytes further
    // on. The transform runs in place.
    st = R::fwd(filter, filter, plan->chirpPlan, scratch + si);
    if (st != StatusOk)
        return st;
    // Multiplies 1/M into the filter once, so the unscaled inner transforms need no scaling step
    // at run time. The count is in real numbers, hence 2 * M.
    R::mulC(sizeof(T) == 4 ? T(1.0f / float(M)) : T(1.0 / double(M)), reinterpret_cast<T*>(filter), 2 * int64_t(M));
    plan->workBytes = int32_t(e * M + sw + 64);
    return StatusOk;
}

template <class T>
StatusCode getSize(int32_t kind, int32_t n, int32_t flag, int32_t hint, int32_t* spec, int32_t* init, int32_t* work)
{
    // A null pointer or a length below 1 returns before anything is written to the outputs.
    if (!spec || !init || !work)
        return StatusNullPointer;
    if (n < 1)
        return StatusBadSize;
    DftPlanAny plan;
    Sizes sz{};
    StatusCode st = anyPlan<T>(kind, n, flag, hint, &plan, nullptr, nullptr, &sz);
    // A refused flag or length still reports the header size and no buffers, whereas a size too
    // large for int32_t sets all three to zero.
    if (st != StatusOk) {
        *spec = int32_t(kH + 64);
        *init = 0;
        *work = 0;
        return st;
    }
    if (sz.spec > INT32_MAX || sz.init > INT32_MAX || sz.work > INT32_MAX) {
        *spec = *init = *work = 0;
        return StatusBadSize;
    }
    *spec = int32_t(sz.spec);
    *init = int32_t(sz.init);
    *work = int32_t(sz.work);
    return StatusOk;
}

template <class T>
StatusCode init(int32_t kind, int32_t n, int32_t flag, int32_t hint, uint8_t* mem, uint8_t* initBuf)
{
    if (!mem)
        return StatusNullPointer;
    if (n < 1)
        return StatusBadSize;
    // The plan record lies at the start of mem, with its tables behind it, so mem must outlive the
    // plan. It should be 64-byte aligned: the table builders align their address themselves, while
    // the plan records the address before that step.
    return anyPlan<T>(kind, n, flag, hint, reinterpret_cast<DftPlanAny*>(mem), mem, initBuf, nullptr);
}

} // namespace

// ---- exports of the file ---------------------------------------------------------------------

StatusCode ownsDftPlanAnyGetSize_32fc(int32_t n, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                                      int32_t* work)
{
    return getSize<float>(DftPlanKindAny32fc, n, flag, hint, spec, init, work);
}
StatusCode ownsDftPlanAnyGetSize_C_32f(int32_t n, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                                       int32_t* work)
{
    return getSize<float>(DftPlanKindAnyC32f, n, flag, hint, spec, init, work);
}
StatusCode ownsDftPlanAnyGetSize_64fc(int32_t n, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                                      int32_t* work)
{
    return getSize<double>(DftPlanKindAny64fc, n, flag, hint, spec, init, work);
}
StatusCode ownsDftPlanAnyGetSize_C_64f(int32_t n, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                                       int32_t* work)
{
    return getSize<double>(DftPlanKindAnyC64f, n, flag, hint, spec, init, work);
}

StatusCode ownsDftPlanAnyInit_32fc(int32_t n, int32_t flag, int32_t hint, uint8_t* plan, uint8_t* initBuf)
{
    return init<float>(DftPlanKindAny32fc, n, flag, hint, plan, initBuf);
}
StatusCode ownsDftPlanAnyInit_C_32f(int32_t n, int32_t flag, int32_t hint, uint8_t* plan, uint8_t* initBuf)
{
    return init<float>(DftPlanKindAnyC32f, n, flag, hint, plan, initBuf);
}
StatusCode ownsDftPlanAnyInit_64fc(int32_t n, int32_t flag, int32_t hint, uint8_t* plan, uint8_t* initBuf)
{
    return init<double>(DftPlanKindAny64fc, n, flag, hint, plan, initBuf);
}
StatusCode ownsDftPlanAnyInit_C_64f(int32_t n, int32_t flag, int32_t hint, uint8_t* plan, uint8_t* initBuf)
{
    return init<double>(DftPlanKindAnyC64f, n, flag, hint, plan, initBuf);
}

// Gives the list as found, before normalise, so the order can differ from a built plan. plan->kind
// must be set beforehand. On 0 the plan is unchanged.
int32_t ownsDftFactorSearch_32f(DftPlanAny* plan, int32_t n)
{
    FactorList l;
    if (!factorSearch<float>(plan->kind, n, l))
        return 0;
    plan->lastStage = l.count - 2;
    for (int i = 0; i < l.count; ++i)
        plan->factors[i].radix = l.f[i];
    return 1;
}

int32_t ownsDftFactorSearch_64f(DftPlanAny* plan, int32_t n)
{
    FactorList l;
    if (!factorSearch<double>(plan->kind, n, l))
        return 0;
    plan->lastStage = l.count - 2;
    for (int i = 0; i < l.count; ++i)
        plan->factors[i].radix = l.f[i];
    return 1;
}

int64_t ownsAlignedSize_32fc(int64_t n)
{
    // Eight bytes a value, rounded up to 64: n = 9 needs 72 and gives 128.
    return (8 * n + 63) & ~int64_t(63);
}
int64_t ownsAlignedSize_64fc(int64_t n)
{
    return (16 * n + 63) & ~int64_t(63);
}
int64_t ownsDftFactorTableSize_32f(int32_t r)
{
    // Sum of the three parts of gatherTwiddles: 8 r for the roots, 8 r for the indices, 8 r * r
    // for the matrix. r = 17 gives 2584, rounded to 2624.
    return (8 * int64_t(r) * (r + 2) + 63) & ~int64_t(63);
}
int64_t ownsDftFactorTableSize_64f(int32_t r)
{
    // The roots and the matrix double in size but the indices do not, which leaves 16 r * r + 24
    // r; r = 17 gives 5032, rounded to 5056.
    return ((16 * int64_t(r) + 24) * r + 63) & ~int64_t(63);
}

Zyl32fc* ownsDftTwiddleTable_32fc(int32_t N, uint8_t* buf)
{
    // Returns the end of the table, not its start. The start is buf moved to a 64-byte boundary,
    // so buf needs room for that shift.
    return twiddleTable<float, Zyl32fc>(N, buf);
}
Zyl64fc* ownsDftTwiddleTable_64fc(int32_t N, uint8_t* buf)
{
    return twiddleTable<double, Zyl64fc>(N, buf);
}
uint8_t* ownsDftGatherTwiddles_32fc(int32_t r, const Zyl32fc* base, int32_t N, uint8_t* dst)
{
    return gatherTwiddles<float>(r, base, N, dst);
}
uint8_t* ownsDftGatherTwiddles_64fc(int32_t r, const Zyl64fc* base, int32_t N, uint8_t* dst)
{
    return gatherTwiddles<double>(r, base, N, dst);
}

// Picks a convolution length M of at least 2 n - 1 for the chirp path.
int32_t ownsDftChirpLength(int32_t n)
{
    const int64_t t = 2 * int64_t(n) - 1;
    if (n <= 4096) {
        static constexpr int32_t kBase[5] = {128, 144, 160, 192, 200};
        // Candidates come in rising order, since 200 << j is below 128 << (j + 1), so the first
        // hit is the smallest. n = 150 needs 299 and gets 320; above 6400 the answer is 8192,
        // enough for n = 4096.
        for (int j = 0; j <= 5; ++j)
            for (int32_t b : kBase)
                if ((int64_t(b) << j) >= t)
                    return b << j;
        return 8192;
    }
    int64_t m = 1;
    // Longer lengths use the next power of two: n = 5000 needs 9999 and gets 16384. n must not
    // exceed 2^29 for the result to fit int32_t.
    while (m < t)
        m <<= 1;
    return int32_t(m);
}
