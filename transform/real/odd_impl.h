// The odd-length real plan: factor search, tables, the factor drivers and
// their depth-first twins, the direct real DFT and the real chirp-z path,
// for both precisions; instantiated by precision in odd_32f.cpp and
// odd_64f.cpp (the radix passes are heavy templates).
#pragma once

#include "transform/real/odd.h"

#include "zylsignal.h"

#include "transform/anylen/driver.h"
#include "transform/pow2/tables.h"
#include "transform/real/radix.h"

#include <cstdint>
#include <cstring>

namespace zylreal {

// Computes unscaled DFTs of real data of odd length n, in both directions, by one of three ways
// that oddPlan picks when the plan is made. oddSize and oddInit run the same oddPlan, once with
// null memory to count bytes and once to fill the tables, so the sizes match what the build takes.
// oddFwd and oddInv only read the finished record and branch on its road; their scratch is the
// caller's work buffer. Factor puts its twiddle stages around one pass over the samples, which
// comes first going forward and last in the inverse.
template <class T>
struct OddRules;
// A composite length is factored if its largest prime is at most 47; other lengths are summed
// directly up to 50 and need the chirp above that. So 51 = 3 * 17 is factored, 47 is direct, and
// 53 is past both.
template <>
struct OddRules<float> {
    using C = Zyl32fc;
    static constexpr int32_t factorMax = 47, directMax = 50, chirpMax = kDftChirpMax32;
    static C* base(int32_t n, uint8_t* buf) { return ownsDftTwiddleTable_32fc(n, buf); }
    static StatusCode convSize(int32_t n, int32_t* s, int32_t* i, int32_t* w)
    {
        return ownsDftPlanAnyGetSize_32fc(n, 8, 0, s, i, w);
    }
    static StatusCode convInit(int32_t n, uint8_t* p, uint8_t* b) { return ownsDftPlanAnyInit_32fc(n, 8, 0, p, b); }
    static StatusCode fwd(C* v, const DftPlanAny* p, uint8_t* w) { return ownsDftFwd_32fc(v, v, p, w); }
    static StatusCode inv(C* v, const DftPlanAny* p, uint8_t* w) { return ownsDftInv_32fc(v, v, p, w); }
    static void mul(const C* a, C* v, int32_t n) { zylsMul_32fc_I(a, v, n); }
    static void zero(C* v, int32_t n) { zylsZero_32fc(v, n); }
};
// The wider limits can give a length another road than in float: 53 is summed directly here, and
// 159 = 3 * 53 has a factor plan.
template <>
struct OddRules<double> {
    using C = Zyl64fc;
    static constexpr int32_t factorMax = 73, directMax = 90, chirpMax = kDftChirpMax64;
    static C* base(int32_t n, uint8_t* buf) { return ownsDftTwiddleTable_64fc(n, buf); }
    static StatusCode convSize(int32_t n, int32_t* s, int32_t* i, int32_t* w)
    {
        return ownsDftPlanAnyGetSize_64fc(n, 8, 0, s, i, w);
    }
    static StatusCode convInit(int32_t n, uint8_t* p, uint8_t* b) { return ownsDftPlanAnyInit_64fc(n, 8, 0, p, b); }
    static StatusCode fwd(C* v, const DftPlanAny* p, uint8_t* w) { return ownsDftFwd_64fc(v, v, p, w); }
    static StatusCode inv(C* v, const DftPlanAny* p, uint8_t* w) { return ownsDftInv_64fc(v, v, p, w); }
    static void mul(const C* a, C* v, int32_t n) { zylsMul_64fc_I(a, v, n); }
    static void zero(C* v, int32_t n) { zylsZero_64fc(v, n); }
};

// Compared with r * m in elements, not bytes. factorPlan lays out blockFactor and perm by this
// limit and the drivers branch on it, so both must use the same test.
constexpr int64_t kBlockMax = 2000; // longest block whose remaining stages run back to back

// Bump allocation in 64-byte steps; counts only when p is null.
struct Cursor {
    // Must be 64-byte aligned when not null: take only keeps the offsets multiples of 64.
    uint8_t* p;
    int64_t used;
    uint8_t* take(int64_t bytes)
    {
        uint8_t* at = p ? p + used : nullptr;
        used += ownsRound64(bytes);
        return at;
    }
};

// This set decides the twiddle layout and whether a root table is built, so it must match the
// cases of the switches in Factor.
inline bool dedicated(int32_t r) { return r == 3 || r == 5 || r == 7 || r == 11 || r == 13; }

// The prime factors of odd n, ascending; 0 when n has no factor plan
// (prime, or a factor above the precision's limit).
template <class T>
int primeFactors(int32_t n, int32_t* f)
{
    int k = 0;
    int32_t c = n;
    // The bound shrinks with c: for 105, p = 3 leaves 35, p = 5 leaves 7, and the loop ends
    // because 49 > 7.
    for (int32_t p = 3; int64_t(p) * p <= c; p += 2)
        while (c % p == 0) {
            f[k++] = p;
            c /= p;
        }
    // A rest above 1 is a prime no smaller than those found, so f[k - 1] is the largest factor.
    if (c > 1)
        f[k++] = c;
    // Two factors are the minimum: one for a twiddle stage and one for the sample pass.
    if (k < 2 || f[k - 1] > OddRules<T>::factorMax)
        return 0;
    return k;
}

// Twiddle entries of a stage of radix r and sub-length m, by the layout its pass reads.
template <class T>
int64_t twiddleEntries(int32_t r, int32_t m)
{
    constexpr int G = zylreal::kRealGroup<T>;
    // Radices 3 and 5 store q in whole groups of G, so m is rounded up; k = 0 is left out because
    // its twiddle is 1.
    if (r == 3 || r == 5)
        return (int64_t(m) + G - 1) / G * G * (r - 1);
    if (dedicated(r))
        return int64_t(m) * (r - 1);
    return int64_t(m) * r;
}

// The factor plan: records, perm, roots and twiddles in spec memory from the
// base table of n (null in the size pass). Returns the generic radix
// largest (0 for none).
template <class T>
int32_t factorPlan(DftRealOdd* odd, int32_t n, const int32_t* f, int k, const typename OddRules<T>::C* base,
                   Cursor& spec)
{
    using C = typename OddRules<T>::C;
    // The last factor belongs to the sample pass, the others to the twiddle stages 0 .. c. For 105
    // = 3 * 5 * 7, c = 1 and the records hold (radix, remaining, stride) = (3, 35, 1), (5, 7, 3),
    // (7, 1, 15).
    const int c = k - 2;
    odd->lastStage = c;
    int64_t stride = 1, rest = n;
    int32_t g = 0;
    for (int i = 0; i <= c + 1; ++i) {
        DftFactorStage& s = odd->stages[i];
        const int32_t r = f[i];
        s.radix = r;
        if (!dedicated(r) && r > g)
            g = r;
        if (i <= c) {
            rest /= r;
            s.remaining = int32_t(rest);
            s.stride = int32_t(stride);
            if (i == 0)
                s.blockFactor = 1;
            else {
                const DftFactorStage& p = odd->stages[i - 1];
                // Number of blocks stage i handles in one call. It restarts at 1 under a parent
                // longer than kBlockMax, because the drivers recurse there and meet blocks singly:
                // for 3^7 = 2187 the stages 0 .. 5 get 1, 1, 3, 9, 27, 81.
                s.blockFactor = int64_t(p.radix) * p.remaining > kBlockMax ? 1 : p.blockFactor * p.radix;
            }
            stride *= r;
        } else {
            s.remaining = 1;
            s.stride = int32_t(stride);
            s.blockFactor = 1;
        }
    }
    // roots of the generic radices: r pairs e^(-2 pi i j/r)
    for (int i = 0; i <= c + 1; ++i) {
        DftFactorStage& s = odd->stages[i];
        if (dedicated(s.radix))
            continue;
        C* t = reinterpret_cast<C*>(spec.take(int64_t(s.radix) * int64_t(sizeof(C))));
        s.factorTable = t;
        // In the size pass both t and base are null, so nothing may be read or written.
        if (t)
            for (int64_t j = 0; j < s.radix; ++j)
                t[j] = base[j * (n / s.radix)];
    }
    // twiddles W(k, q) = e^(-2 pi i kq/(r m)) = base[kq n/(r m)]
    constexpr int G = zylreal::kRealGroup<T>;
    for (int i = 0; i <= c; ++i) {
        DftFactorStage& s = odd->stages[i];
        const int32_t r = s.radix, m = s.remaining;
        const int64_t e = twiddleEntries<T>(r, m);
        C* t = reinterpret_cast<C*>(spec.take(e * int64_t(sizeof(C))));
        s.stageTable = t;
        if (!t)
            continue;
        const int64_t step = s.stride; // n / (r m)
        const int64_t N = n;
        if (r == 3 || r == 5) {
            for (int64_t gi = 0; gi * G < m; ++gi)
                for (int64_t kk = 1; kk < r; ++kk)
                    for (int64_t l = 0; l < G; ++l) {
                        const int64_t q = gi * G + l;
                        // Each group holds r - 1 runs of G entries, one run per kk: for r = 5, q =
                        // G and kk = 3 the index is 4G + 2G = 6G.
                        C& at = t[gi * G * (r - 1) + (kk - 1) * G + l];
                        // Lanes past m in the last group are filled with zero, so the whole table
                        // is defined.
                        at = q < m ? base[(kk * q * step) % N] : C{0, 0};
                    }
        } else {
            // Here the entries of one q lie together, and a generic radix keeps kk = 0 as well.
            // The width w must agree with twiddleEntries, which sized the memory.
            const int64_t k0 = dedicated(r) ? 1 : 0, w = r - k0;
            for (int64_t q = 0; q < m; ++q)
                for (int64_t kk = k0; kk < r; ++kk)
                    t[q * w + kk - k0] = base[(kk * q * step) % N];
        }
    }
    // perm: the offsets of the last stage's blocks, digits from the first
    // stage whose blocks fit the threshold (s_d0 most significant)
    int d0 = 0;
    // Stages before d0 are walked by recursion, which moves the sample pointer itself, so their
    // offsets stay out of perm.
    while (d0 <= c && int64_t(odd->stages[d0].radix) * odd->stages[d0].remaining > kBlockMax)
        ++d0;
    // This is the product of the radices of stages d0 .. c - 1; it is 1 when there are none, and
    // perm then holds just the offset 0.
    const int64_t count = odd->stages[c].blockFactor;
    int32_t* perm = reinterpret_cast<int32_t*>(spec.take(count * 4));
    odd->perm = perm;
    if (perm) {
        perm[0] = 0;
        int64_t len = 1;
        for (int i = d0; i < c; ++i) {
            const int32_t r = odd->stages[i].radix, st = odd->stages[i].stride;
            // The list grows in place, so h runs downward: writes land at h * r or above and spare
            // the entries still to be read. For 3 * 5 * 7 * 11, {0, 1, 2} becomes 0, 3, 6, 9, 12,
            // 1, 4 and so on.
            for (int64_t h = len - 1; h >= 0; --h) {
                const int32_t e = perm[h];
                for (int32_t sI = r - 1; sI >= 0; --sI)
                    perm[h * r + sI] = e + sI * st;
            }
            len *= r;
        }
    }
    return g;
}

// ---- the factor drivers --------------------------------------------------------------------

template <class T>
struct Factor {
    const DftRealOdd* p;
    int c;

    const DftFactorStage& st(int i) const { return p->stages[i]; }
    const T* tw(int i) const { return static_cast<const T*>(st(i).stageTable); }
    const T* roots(int i) const { return static_cast<const T*>(st(i).factorTable); }

    // Inverse twiddle pass of stage i over `blocks` blocks.
    void stageInv(int i, const T* in, T* out, int64_t blocks, T* scr) const
    {
        const int32_t r = st(i).radix, m = st(i).remaining;
        const int32_t b = int32_t(blocks);
        // The fixed radices take all blocks in one call and need no scratch; the generic pass
        // takes a single block, hence its loop over steps of r * m elements.
        switch (r) {
        case 3: zylreal::twiddleInv<T, 3>(in, out, m, b, tw(i)); return;
        case 5: zylreal::twiddleInv<T, 5>(in, out, m, b, tw(i)); return;
        case 7: zylreal::twiddleInv<T, 7>(in, out, m, b, tw(i)); return;
        case 11: zylreal::twiddleInv<T, 11>(in, out, m, b, tw(i)); return;
        case 13: zylreal::twiddleInv<T, 13>(in, out, m, b, tw(i)); return;
        default: {
            const int64_t L = int64_t(r) * m;
            for (int64_t k = 0; k < blocks; ++k)
                zylreal::twiddleInvAny(in + k * L, out + k * L, r, m, roots(i), tw(i), scr);
        }
        }
    }
    void stageFwd(int i, const T* in, T* out, int64_t blocks, T* scr) const
    {
        const int32_t r = st(i).radix, m = st(i).remaining;
        const int32_t b = int32_t(blocks);
        switch (r) {
        case 3: zylreal::twiddleFwd<T, 3>(in, out, m, b, tw(i)); return;
        case 5: zylreal::twiddleFwd<T, 5>(in, out, m, b, tw(i)); return;
        case 7: zylreal::twiddleFwd<T, 7>(in, out, m, b, tw(i)); return;
        case 11: zylreal::twiddleFwd<T, 11>(in, out, m, b, tw(i)); return;
        case 13: zylreal::twiddleFwd<T, 13>(in, out, m, b, tw(i)); return;
        default: {
            const int64_t L = int64_t(r) * m;
            for (int64_t k = 0; k < blocks; ++k)
                zylreal::twiddleFwdAny(in + k * L, out + k * L, r, m, roots(i), tw(i), scr);
        }
        }
    }
    // The last pass: blocks of stage c into samples.
    void last(const T* in, T* dst, int64_t blocks, const int32_t* perm, T* scr) const
    {
        // Stage c leaves blocks of r * t elements, and block h is spread over the samples from dst
        // + perm[h] on. perm must hold at least `blocks` offsets.
        const int32_t t = st(c + 1).radix, r = st(c).radix, f = st(c).stride;
        const int32_t b = int32_t(blocks);
        switch (t) {
        case 3: zylreal::lastInv<T, 3>(in, f, dst, r, b, perm); return;
        case 5: zylreal::lastInv<T, 5>(in, f, dst, r, b, perm); return;
        case 7: zylreal::lastInv<T, 7>(in, f, dst, r, b, perm); return;
        case 11: zylreal::lastInv<T, 11>(in, f, dst, r, b, perm); return;
        case 13: zylreal::lastInv<T, 13>(in, f, dst, r, b, perm); return;
        default:
            for (int64_t h = 0; h < blocks; ++h)
                zylreal::lastInvAny(in + h * r * t, f, dst + perm[h], t, r, roots(c + 1), scr);
        }
    }
    // Mirror of last: gathers block h from src + perm[h] and leaves its r * t elements packed for
    // stage c.
    void first(const T* src, T* out, int64_t blocks, const int32_t* perm, T* scr) const
    {
        const int32_t t = st(c + 1).radix, r = st(c).radix, f = st(c).stride;
        const int32_t b = int32_t(blocks);
        switch (t) {
        case 3: zylreal::firstFwd<T, 3>(src, f, out, r, b, perm); return;
        case 5: zylreal::firstFwd<T, 5>(src, f, out, r, b, perm); return;
        case 7: zylreal::firstFwd<T, 7>(src, f, out, r, b, perm); return;
        case 11: zylreal::firstFwd<T, 11>(src, f, out, r, b, perm); return;
        case 13: zylreal::firstFwd<T, 13>(src, f, out, r, b, perm); return;
        default:
            for (int64_t h = 0; h < blocks; ++h)
                zylreal::firstFwdAny(src + perm[h], f, out + h * r * t, t, r, roots(c + 1), scr);
        }
    }

    // One block of stage d (r m elements at blk, writable) into its samples at dst.
    void invBlocked(T* blk, T* dst, int d, T* scratch) const
    {
        const int64_t r = st(d).radix, m = st(d).remaining, L = r * m;
        // The pass output takes the first L elements, and generic scratch or the next level starts
        // behind them. Radices are at least 3, so the nested lengths from stage 1 on add up to
        // less than n / 2.
        T* gen = scratch + L;
        // First true at the stage where factorPlan restarted its block count, which is what makes
        // blockFactor and perm valid relative to this dst.
        if (L <= kBlockMax && d < c) {
            const T* in = blk;
            for (int i = d; i <= c; ++i) {
                // The passes swap between two buffers so that none works in place; the contents of
                // blk are lost.
                T* out = (i - d) % 2 == 0 ? scratch : blk;
                stageInv(i, in, out, st(i).blockFactor, gen);
                in = out;
            }
            last(in, dst, st(c).blockFactor, p->perm, gen);
            return;
        }
        stageInv(d, blk, scratch, 1, gen);
        if (d == c) {
            const int32_t zero = 0;
            last(scratch, dst, 1, &zero, gen);
            return;
        }
        // Each sub-block is finished before the next begins, which keeps the data in use small.
        // Their samples interleave, so sub-block i starts i strides into dst. The memory at gen is
        // free again and serves the children.
        for (int64_t i = 0; i < r; ++i)
            invBlocked(scratch + i * m, dst + i * st(d).stride, d + 1, scratch + L);
    }

    // The samples of one block of stage d (from src) into its spectrum at blk.
    void fwdBlocked(const T* src, T* blk, int d, T* scratch) const
    {
        const int64_t r = st(d).radix, m = st(d).remaining, L = r * m;
        T* gen = scratch + L;
        if (L <= kBlockMax && d < c) {
            // Counted so that buf(d) is blk, where the caller expects the spectrum; the parity of
            // c + 1 - d then decides where the sample pass writes.
            auto buf = [&](int i) { return (i - d) % 2 == 0 ? blk : scratch; };
            first(src, buf(c + 1), st(c).blockFactor, p->perm, gen);
            for (int i = c; i >= d; --i)
                stageFwd(i, buf(i + 1), buf(i), st(i).blockFactor, gen);
            return;
        }
        if (d == c) {
            const int32_t zero = 0;
            first(src, scratch, 1, &zero, gen);
        } else {
            // Going forward the children come first: each leaves m elements in scratch, and stage
            // d then joins them into blk.
            for (int64_t i = 0; i < r; ++i)
                fwdBlocked(src + i * st(d).stride, scratch + i * m, d + 1, scratch + L);
        }
        stageFwd(d, scratch, blk, 1, gen);
    }

    void inv(const T* src, T* dst, T* work, int64_t n) const
    {
        if (n <= kBlockMax && c >= 1) {
            // Stage c must end in work so that the last pass does not read the dst it fills.
            // Counting back, stage 0 writes B when c is odd; if dst is also src, that would
            // overwrite input still being read, so B moves into work.
            const bool apart = c % 2 == 1 && src == dst;
            T* B = apart ? work + n : dst;
            T* scr = apart ? work + 2 * n : work + n;
            const T* in = src;
            for (int i = 0; i <= c; ++i) {
                // For c = 2 the data goes src to work, work to dst, dst to work, and the last pass
                // fills dst. This holds for src = dst too, since the first pass has used up src.
                T* out = (c - i) % 2 == 0 ? work : B;
                stageInv(i, in, out, st(i).blockFactor, scr);
                in = out;
            }
            last(in, dst, st(c).blockFactor, p->perm, scr);
            return;
        }
        // Long lengths and those with two factors start here. src is consumed into work before dst
        // is written, so src = dst needs no extra buffer.
        stageInv(0, src, work, 1, work + n);
        if (c == 0) {
            const int32_t zero = 0;
            last(work, dst, 1, &zero, work + n);
            return;
        }
        const int64_t e = st(0).radix, f = st(0).remaining;
        for (int64_t i = 0; i < e; ++i)
            invBlocked(work + i * f, dst + i * st(0).stride, 1, work + n);
    }

    void fwd(const T* src, T* dst, T* work, int64_t n) const
    {
        if (n <= kBlockMax && c >= 1) {
            // Stage 0 reads work and writes dst, so odd steps use work and even ones B. With c odd
            // the sample pass itself writes B, which must not be src while samples are still being
            // gathered.
            const bool apart = c % 2 == 1 && src == dst;
            T* B = apart ? work + n : dst;
            T* scr = apart ? work + 2 * n : work + n;
            auto buf = [&](int i) { return i == 0 ? dst : i % 2 == 1 ? work : B; };
            first(src, buf(c + 1), st(c).blockFactor, p->perm, scr);
            for (int i = c; i >= 0; --i)
                stageFwd(i, buf(i + 1), buf(i), st(i).blockFactor, scr);
            return;
        }
        if (c == 0) {
            const int32_t zero = 0;
            first(src, work, 1, &zero, work + n);
        } else {
            const int64_t e = st(0).radix, f = st(0).remaining;
            for (int64_t i = 0; i < e; ++i)
                fwdBlocked(src + i * st(0).stride, work + i * f, 1, work + n);
        }
        stageFwd(0, work, dst, 1, work + n);
    }
};

// ---- sizes and build -----------------------------------------------------------------------------

template <class T>
StatusCode oddPlan(DftRealOdd* odd, int32_t n, uint8_t* mem, uint8_t* initBuf, int64_t* spec, int64_t* init,
                   int64_t* work)
{
    using R = OddRules<T>;
    using C = typename R::C;
    const int64_t e = sizeof(T), ce = sizeof(C);
    // Counting and building must make the same take calls in the same order, or the build would
    // overrun the reported sizes.
    const bool build = mem != nullptr;
    Cursor sp{mem, 0};
    Cursor in{build ? ownsAlign64(initBuf) : nullptr, 0};
    // The base table lives in the init buffer because the computes use only the tables derived
    // from it in plan memory.
    C* base = reinterpret_cast<C*>(in.take(ce * n));
    if (build)
        R::base(n, reinterpret_cast<uint8_t*>(base));
    // 3^20 exceeds the int32_t range, so an odd n has at most 19 prime factors.
    int32_t f[32];
    const int k = primeFactors<T>(n, f);
    if (k > 0) {
        odd->road = DftRealRoadFactor;
        // Work holds two buffers of n elements, the second needed for in-place calls and nested
        // blocks, plus 2 * g elements of scratch for the generic passes.
        const int32_t g = factorPlan<T>(odd, n, f, k, base, sp);
        *work = ownsRound64((2 * int64_t(n) + 2 * g) * e + 128);
    } else if (n <= R::directMax) {
        odd->road = DftRealRoadDirect;
        C* t = reinterpret_cast<C*>(sp.take(ce * n));
        if (build)
            std::memcpy(t, base, size_t(ce * n));
        odd->direct = t;
        *work = ownsRound64(e * n);
    } else if (n <= R::chirpMax) {
        odd->road = DftRealRoadChirp;
        const int32_t L = ownsDftChirpLength(n);
        odd->convLength = L;
        int32_t is = 0, ii = 0, iw = 0;
        StatusCode st = R::convSize(L, &is, &ii, &iw);
        if (st != StatusOk)
            return st;
        C* chirp = reinterpret_cast<C*>(sp.take(ce * n));
        C* kern = reinterpret_cast<C*>(sp.take(ce * L));
        uint8_t* conv = sp.take(is);
        // The chirp is made of roots of order 2n, twice as fine as base, so it needs a table of
        // its own while building.
        C* t2 = reinterpret_cast<C*>(in.take(2 * ce * n));
        uint8_t* convInit = in.take(ii);
        uint8_t* convWork = in.take(ce * L + iw + 64);
        *work = ce * L + iw + 64;
        if (build) {
            odd->chirp = chirp;
            odd->chirpKernel = kern;
            odd->convPlan = reinterpret_cast<const DftPlanAny*>(conv);
            R::base(2 * n, reinterpret_cast<uint8_t*>(t2));
            ownsDftChirpFromRoots(t2, int64_t(n), chirp);
            R::zero(kern, L);
            kern[0] = C{chirp[0].re, -chirp[0].im};
            // Since 2jk = j^2 + k^2 - (k - j)^2, the DFT becomes a circular convolution with the
            // conjugate chirp. k - j also goes down to -(n - 1), so entry j is mirrored at L - j;
            // L must be at least 2n - 1 to keep the halves apart.
            for (int64_t j = 1; j < n; ++j)
                kern[j] = kern[L - j] = C{chirp[j].re, -chirp[j].im};
            st = R::convInit(L, conv, convInit);
            if (st != StatusOk)
                return st;
            st = R::fwd(kern, odd->convPlan, convWork);
            if (st != StatusOk)
                return st;
            // The inner transforms do not scale, so the 1/L of the round trip is put into the
            // kernel once.
            const T s = T(1.0 / double(L));
            T* kv = reinterpret_cast<T*>(kern);
            for (int64_t j = 0; j < 2 * int64_t(L); ++j)
                kv[j] *= s;
        }
    } else {
        return StatusBadSize;
    }
    *spec = sp.used;
    *init = in.used;
    return StatusOk;
}

// ---- direct DFT and chirp-z --------------------------------------------------------------------

template <class T>
void directFwd(const DftRealOdd* odd, int64_t n, const T* src, T* dst, T* work)
{
    using C = typename OddRules<T>::C;
    const C* b = static_cast<const C*>(odd->direct);
    // Every output needs all inputs, so the sums read a copy and dst may be src.
    std::memcpy(work, src, size_t(n) * sizeof(T));
    T s0 = 0;
    for (int64_t j = 0; j < n; ++j)
        s0 += work[j];
    dst[0] = s0;
    // n is odd, so there is no middle term: the pairs k = 1 .. (n - 1)/2 fill dst[1 .. n - 1], and
    // the other bins are their conjugates.
    for (int64_t k = 1; 2 * k < n; ++k) {
        T re = 0, im = 0;
        int64_t idx = 0;
        for (int64_t j = 0; j < n; ++j) {
            re = std::fma(work[j], b[idx].re, re);
            im = std::fma(work[j], b[idx].im, im);
            // Keeps idx = j * k mod n. Both idx and k are below n, so one subtraction is enough: n
            // = 17, k = 5 gives 0, 5, 10, 15, 3.
            idx += k;
            if (idx >= n)
                idx -= n;
        }
        dst[2 * k - 1] = re;
        dst[2 * k] = im;
    }
}

template <class T>
void directInv(const DftRealOdd* odd, int64_t n, const T* src, T* dst, T* work)
{
    using C = typename OddRules<T>::C;
    const C* b = static_cast<const C*>(odd->direct);
    std::memcpy(work, src, size_t(n) * sizeof(T));
    for (int64_t j = 0; j < n; ++j) {
        T acc = 0;
        int64_t idx = j;
        for (int64_t k = 1; 2 * k < n; ++k) {
            // Re Xk cos + Im Xk (-sin)
            acc = std::fma(work[2 * k - 1], b[idx].re, acc);
            acc = std::fma(work[2 * k], b[idx].im, acc);
            idx += j;
            if (idx >= n)
                idx -= n;
        }
        // Bins k and n - k are conjugates, so together they add twice the real part of one; X0
        // counts once.
        dst[j] = std::fma(T(2), acc, work[0]);
    }
}

template <class T>
StatusCode chirpFwd(const DftRealOdd* odd, int64_t n, const T* src, T* dst, uint8_t* work)
{
    using R = OddRules<T>;
    using C = typename R::C;
    const int32_t L = odd->convLength;
    C* v = reinterpret_cast<C*>(work);
    uint8_t* inner = work + ownsRound64(int64_t(L) * int64_t(sizeof(C)));
    const C* c = static_cast<const C*>(odd->chirp);
    for (int64_t j = 0; j < n; ++j)
        v[j] = C{c[j].re * src[j], c[j].im * src[j]};
    // The tail must be cleared, or old work contents would enter the convolution.
    R::zero(v + n, int32_t(L - n));
    StatusCode st = R::fwd(v, odd->convPlan, inner);
    if (st != StatusOk)
        return st;
    R::mul(static_cast<const C*>(odd->chirpKernel), v, L);
    st = R::inv(v, odd->convPlan, inner);
    if (st != StatusOk)
        return st;
    // The remaining factor c[k] of the identity. dst is first written after this, so an error
    // return leaves it untouched and src may be dst.
    R::mul(c, v, int32_t(n));
    dst[0] = v[0].re;
    for (int64_t k = 1; 2 * k < n; ++k) {
        dst[2 * k - 1] = v[k].re;
        dst[2 * k] = v[k].im;
    }
    return StatusOk;
}

template <class T>
StatusCode chirpInv(const DftRealOdd* odd, int64_t n, const T* src, T* dst, uint8_t* work)
{
    using R = OddRules<T>;
    using C = typename R::C;
    const int32_t L = odd->convLength;
    C* v = reinterpret_cast<C*>(work);
    uint8_t* inner = work + ownsRound64(int64_t(L) * int64_t(sizeof(C)));
    const C* c = static_cast<const C*>(odd->chirp);
    v[0] = C{src[0], 0};
    for (int64_t k = 1; 2 * k < n; ++k) {
        // The inverse is computed as the conjugate of the forward DFT of conj X. Bin n - k of X is
        // conj X_k, so its conjugate is X_k itself, with the sign of the imaginary part kept.
        v[k] = C{src[2 * k - 1], -src[2 * k]};
        v[n - k] = C{src[2 * k - 1], src[2 * k]};
    }
    R::mul(c, v, int32_t(n));
    R::zero(v + n, int32_t(L - n));
    StatusCode st = R::fwd(v, odd->convPlan, inner);
    if (st != StatusOk)
        return st;
    R::mul(static_cast<const C*>(odd->chirpKernel), v, L);
    st = R::inv(v, odd->convPlan, inner);
    if (st != StatusOk)
        return st;
    // The samples are real, so the outer conjugation changes nothing and only the real part of
    // c[j] * v[j] is formed.
    for (int64_t j = 0; j < n; ++j)
        dst[j] = std::fma(c[j].re, v[j].re, -c[j].im * v[j].im);
    return StatusOk;
}

template <class T>
StatusCode oddFwd(const DftRealOdd* odd, int32_t n, const T* src, T* dst, uint8_t* work)
{
    // Aligning can skip up to 63 bytes, which is why oddInit reports 64 more than oddPlan counts.
    uint8_t* w = ownsAlign64(work);
    switch (odd->road) {
    case DftRealRoadFactor: Factor<T>{odd, odd->lastStage}.fwd(src, dst, reinterpret_cast<T*>(w), n); return StatusOk;
    case DftRealRoadDirect: directFwd<T>(odd, n, src, dst, reinterpret_cast<T*>(w)); return StatusOk;
    // Every other road value lands here, so the record must come from an oddInit that returned
    // StatusOk.
    default: return chirpFwd<T>(odd, n, src, dst, w);
    }
}

template <class T>
StatusCode oddInv(const DftRealOdd* odd, int32_t n, const T* src, T* dst, uint8_t* work)
{
    uint8_t* w = ownsAlign64(work);
    switch (odd->road) {
    case DftRealRoadFactor: Factor<T>{odd, odd->lastStage}.inv(src, dst, reinterpret_cast<T*>(w), n); return StatusOk;
    case DftRealRoadDirect: directInv<T>(odd, n, src, dst, reinterpret_cast<T*>(w)); return StatusOk;
    default: return chirpInv<T>(odd, n, src, dst, w);
    }
}

template <class T>
StatusCode oddSize(int32_t n, int64_t* spec, int64_t* init, int64_t* work, int32_t* road)
{
    // Zeroed so that road reads DftRealRoadNone when the length has no road.
    DftRealOdd odd{};
    StatusCode st = oddPlan<T>(&odd, n, nullptr, nullptr, spec, init, work);
    *road = odd.road;
    return st;
}

template <class T>
StatusCode oddInit(DftRealOdd* odd, int32_t n, uint8_t* mem, uint8_t* initBuf, int32_t* work)
{
    // Pointers of the roads not taken stay null. The others point into mem, which must stay in
    // place as long as the record is used.
    std::memset(odd, 0, sizeof(DftRealOdd));
    int64_t s = 0, i = 0, w = 0;
    StatusCode st = oddPlan<T>(odd, n, mem, initBuf, &s, &i, &w);
    *work = int32_t(w + 64);
    return st;
}

} // namespace zylreal
