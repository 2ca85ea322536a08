// The any-length real plan: sizes, build and the twelve computes.
//
// Even n: the complex any-length plan of m = n/2 (small kernel, factor
// plan, direct DFT or chirp-z, as that plan chooses) and the split passes
// with tables of the length n. Odd n up to 16: the complex plan of n over a
// copy on the stack (the real samples widened to complex values, or the
// Hermitian spectrum unfolded). Odd n from 17 on: the real factor plan, the
// direct real DFT or the real chirp-z path (transform/real/odd.h), in the
// Perm layout, scaled afterwards.
#include "transform/real/real.h"

#include "zylsignal.h"

#include "transform/anylen/driver.h"
#include "transform/engine/services.h"
#include "transform/pow2/tables.h"
#include "transform/real/passes.h"

#include <cstdint>
#include <cstring>

namespace {

// Declared without a body, so instantiating the templates below for a type other than the two
// specialised ones fails at compile time.
template <class T>
struct AnyRules;

// The inner complex plan is sized and built with flag 8, the flag for which anyInit sets no
// scaling. The real layer therefore applies the factor itself, once, and the inner transform must
// stay unscaled.
template <>
struct AnyRules<float> {
    using T = float;
    using C = Zyl32fc;
    // The limit is exclusive: anyGetSize and anyInit refuse n >= limit, so the largest float
    // length is 2^27 - 1.
    static constexpr int32_t kind = DftPlanKindAnyR32f, limit = 1 << 27;
    static StatusCode innerSize(int32_t n, int32_t* s, int32_t* i, int32_t* w)
    {
        return ownsDftPlanAnyGetSize_32fc(n, 8, 0, s, i, w);
    }
    static StatusCode innerInit(int32_t n, int32_t hint, uint8_t* p, uint8_t* b)
    {
        return ownsDftPlanAnyInit_32fc(n, 8, hint, p, b);
    }
    static C* base(int32_t n, uint8_t* buf) { return ownsDftTwiddleTable_32fc(n, buf); }
    static StatusCode fwd(const C* s, C* d, const DftPlanAny* p, uint8_t* w) { return ownsDftFwd_32fc(s, d, p, w); }
    static StatusCode inv(const C* s, C* d, const DftPlanAny* p, uint8_t* w) { return ownsDftInv_32fc(s, d, p, w); }
    static float scale(const DftPlanAnyReal* p) { return p->scale32; }
    static StatusCode oddSize(int32_t n, int64_t* s, int64_t* i, int64_t* w, int32_t* road)
    {
        return ownsDftRealOddSize_32f(n, s, i, w, road);
    }
    static StatusCode oddInit(DftRealOdd* o, int32_t n, uint8_t* m, uint8_t* b, int32_t* w)
    {
        return ownsDftRealOddInit_32f(o, n, m, b, w);
    }
    static StatusCode oddFwd(const DftRealOdd* o, int32_t n, const T* s, T* d, uint8_t* w)
    {
        return ownsDftRealOddFwd_32f(o, n, s, d, w);
    }
    static StatusCode oddInv(const DftRealOdd* o, int32_t n, const T* s, T* d, uint8_t* w)
    {
        return ownsDftRealOddInv_32f(o, n, s, d, w);
    }
};

template <>
struct AnyRules<double> {
    using T = double;
    using C = Zyl64fc;
    // Half the float limit, again exclusive, so a length of 2^26 is refused for double and
    // accepted for float.
    static constexpr int32_t kind = DftPlanKindAnyR64f, limit = 1 << 26;
    static StatusCode innerSize(int32_t n, int32_t* s, int32_t* i, int32_t* w)
    {
        return ownsDftPlanAnyGetSize_64fc(n, 8, 0, s, i, w);
    }
    static StatusCode innerInit(int32_t n, int32_t hint, uint8_t* p, uint8_t* b)
    {
        return ownsDftPlanAnyInit_64fc(n, 8, hint, p, b);
    }
    static C* base(int32_t n, uint8_t* buf) { return ownsDftTwiddleTable_64fc(n, buf); }
    static StatusCode fwd(const C* s, C* d, const DftPlanAny* p, uint8_t* w) { return ownsDftFwd_64fc(s, d, p, w); }
    static StatusCode inv(const C* s, C* d, const DftPlanAny* p, uint8_t* w) { return ownsDftInv_64fc(s, d, p, w); }
    static double scale(const DftPlanAnyReal* p) { return p->scale64; }
    static StatusCode oddSize(int32_t n, int64_t* s, int64_t* i, int64_t* w, int32_t* road)
    {
        return ownsDftRealOddSize_64f(n, s, i, w, road);
    }
    static StatusCode oddInit(DftRealOdd* o, int32_t n, uint8_t* m, uint8_t* b, int32_t* w)
    {
        return ownsDftRealOddInit_64f(o, n, m, b, w);
    }
    static StatusCode oddFwd(const DftRealOdd* o, int32_t n, const T* s, T* d, uint8_t* w)
    {
        return ownsDftRealOddFwd_64f(o, n, s, d, w);
    }
    static StatusCode oddInv(const DftRealOdd* o, int32_t n, const T* s, T* d, uint8_t* w)
    {
        return ownsDftRealOddInv_64f(o, n, s, d, w);
    }
};

constexpr int32_t kStackMax = 16; // odd lengths staged on the stack

// Entries of one split table: k = 0 .. floor((n+3)/4) - 1.
template <class T>
int64_t splitBytes(int32_t n)
{
    // An entry is two values of T. For n = 20 in float, (20 + 3) / 4 = 5 entries give 5 * 2 * 4 =
    // 40 bytes before the rounding. anyGetSize and anyInit both use this function, so the reserved
    // size and the table offsets agree.
    return ownsRound64(int64_t((n + 3) / 4) * 2 * int64_t(sizeof(T)));
}

// Odd lengths with a road of their own (the real factor plan, the direct
// real DFT, the real chirp-z path).
bool oddRoad(int64_t n)
{
    // 17 is the first length for which this is true. Lengths 1 to 15 that are odd go over the
    // stack copy instead, and 16 itself is even.
    return n % 2 == 1 && n > kStackMax;
}

// The three results are written together at the end of a successful path, so an error leaves them
// as they were. The unnamed hint parameter plays no part in the sizes.
template <class T>
StatusCode anyGetSize(int32_t n, int32_t flag, int32_t, int32_t* spec, int32_t* init, int32_t* work)
{
    using R = AnyRules<T>;
    if (!spec || !init || !work)
        return StatusNullPointer;
    if (n <= 0)
        return StatusBadSize;
    if (flag != 1 && flag != 2 && flag != 4 && flag != 8)
        return StatusBadFftFlag;
    // Tested after the flag, so a call with both a bad flag and a length that is too large reports
    // the flag.
    if (n >= R::limit)
        return StatusBadSize;
    const bool even = n % 2 == 0;
    if (oddRoad(n)) {
        int64_t os = 0, oi = 0, ow = 0;
        int32_t road = 0;
        StatusCode st = R::oddSize(n, &os, &oi, &ow, &road);
        if (st != StatusOk)
            return st;
        // anyInit puts the header at mem exactly as given, followed at once by the odd plan's
        // memory. The 64 extra bytes leave the caller room to align the pointer first. The sums
        // are 64-bit, so they can be compared with INT32_MAX before they are narrowed.
        const int64_t s = 64 + kDftPlanAnyRealHeaderBytes + os, i = oi + 64, w = ownsRound64(ow) + 64;
        if (s > INT32_MAX || i > INT32_MAX || w > INT32_MAX)
            return StatusBadSize;
        *spec = int32_t(s);
        *init = int32_t(i);
        *work = int32_t(w);
        return StatusOk;
    }
    int32_t is = 0, ii = 0, iw = 0;
    // An even length needs a complex plan of half the length, since two neighbouring reals form
    // one complex value. A short odd length needs one of the full length.
    StatusCode st = R::innerSize(even ? n / 2 : n, &is, &ii, &iw);
    if (st != StatusOk)
        return st;
    // The plan's alignment, the header, the tables (even n), the inner plan.
    int64_t s = 64 + kDftPlanAnyRealHeaderBytes + is, i = ii, w = iw;
    if (even) {
        s += 2 * splitBytes<T>(n);
        // Above 16 the base twiddles, n complex values, are built in the init buffer. The inner
        // plan uses the same buffer afterwards, not at the same time, so the larger of the two
        // needs is enough and they are not added. In float, n = 20 takes 20 * 2 * 4 = 160 bytes,
        // rounded, plus 64.
        if (n > kStackMax) {
            const int64_t b = ownsRound64(int64_t(n) * 2 * int64_t(sizeof(T))) + 64;
            if (b > i)
                i = b;
        }
    }
    if (s > INT32_MAX || i > INT32_MAX || w > INT32_MAX)
        return StatusBadSize;
    *spec = int32_t(s);
    *init = int32_t(i);
    *work = int32_t(w);
    return StatusOk;
}

// Lays out mem for even n as header, forward table, inverse table, inner plan, and for odd n as
// header followed directly by the odd or inner plan. The layout must match the sums in anyGetSize,
// which has to be called with the same n and flag.
template <class T>
StatusCode anyInit(int32_t n, int32_t flag, int32_t hint, uint8_t* mem, uint8_t* initBuf)
{
    using R = AnyRules<T>;
    using C = typename R::C;
    if (!mem)
        return StatusNullPointer;
    if (n <= 0)
        return StatusBadSize;
    auto* plan = reinterpret_cast<DftPlanAnyReal*>(mem);
    zylsZero_8u(mem, int32_t(sizeof(DftPlanAnyReal)));
    plan->kind = R::kind;
    plan->length = n;
    plan->hint = hint;
    // Flag 1 scales the forward direction by 1/n, flag 2 the inverse by 1/n, and flag 4 both by
    // 1/sqrt(n), so a round trip gains 1/n in total. With n = 25, flag 4 gives 0.2 each way. Flag
    // 8 leaves the scale fields at zero from the clearing above, which is why the computes test
    // the scaled flags before they read a scale.
    switch (flag) {
    case 1:
    case 2:
        plan->fwdScaled = flag == 1;
        plan->invScaled = flag == 2;
        plan->scale64 = 1.0 / double(n);
        plan->scale32 = float(plan->scale64);
        break;
    case 4:
        plan->fwdScaled = plan->invScaled = 1;
        plan->scale64 = 1.0 / ownsSqrtScalar_64f(double(n));
        plan->scale32 = float(plan->scale64);
        break;
    case 8: break;
    default: return StatusBadFftFlag;
    }
    if (n >= R::limit)
        return StatusBadSize;
    // Up to 16 the twiddles fit the stack buffer below, so a null init buffer is accepted there.
    if (n > kStackMax && !initBuf)
        return StatusNullPointer;
    const bool even = n % 2 == 0;
    uint8_t* inner = mem + kDftPlanAnyRealHeaderBytes;
    // The odd road fills plan->odd and the work size itself. The split tables and plan->inner stay
    // null, so the computes must test oddRoad before they touch either.
    if (oddRoad(n))
        return R::oddInit(&plan->odd, n, inner, initBuf, &plan->workBytes);
    if (even) {
        // Tables A' and B' from the base twiddles e^(-2 pi i k/n).
        alignas(64) uint8_t small[kStackMax * 2 * sizeof(T) + 64];
        // The stack buffer holds 16 complex values and 64 spare bytes, the same allowance as the
        // init buffer gets in anyGetSize.
        uint8_t* buf = n > kStackMax ? initBuf : small;
        // The entries wanted lie in front of the pointer that is returned. Stepping back by n
        // makes base[k] the twiddle of index k.
        const C* base = R::base(n, buf) - n;
        T* a = reinterpret_cast<T*>(inner);
        T* b = reinterpret_cast<T*>(inner + splitBytes<T>(n));
        // Each entry serves the mirrored bins k and n/2 - k, so a quarter of the circle is enough.
        // For n = 20 the entries are k = 0 to 4.
        for (int32_t k = 0; k < (n + 3) / 4; ++k) {
            const T c = base[k].re, s = base[k].im; // cos, -sin
            // Table A' holds cos/2 and (1 - sin)/2, table B' holds cos and -sin. For n = 12 and k
            // = 1 the angle is 30 degrees, so c = 0.866 and s = -0.5, which gives A' = (0.433,
            // 0.25) and B' = (0.866, -0.5).
            a[2 * k] = T(0.5) * c;
            // The sum is formed in double, so for float it is rounded to T once, at the end.
            a[2 * k + 1] = T(0.5 + 0.5 * double(s));
            b[2 * k] = c;
            b[2 * k + 1] = s;
        }
        plan->splitFwd = a;
        plan->splitInv = b;
        inner += 2 * splitBytes<T>(n);
    }
    const int32_t len = even ? n / 2 : n;
    // This must follow the table loop. The inner build may overwrite initBuf, and by now the
    // twiddles needed from it have been copied into a and b.
    StatusCode st = R::innerInit(len, hint, inner, initBuf);
    if (st != StatusOk)
        return st;
    const auto* ip = reinterpret_cast<const DftPlanAny*>(inner);
    // The header now holds addresses inside mem, as do splitFwd and splitInv for even n. A plan
    // copied or moved to other memory would still point at the old block.
    plan->inner = ip;
    plan->workBytes = ip->workBytes;
    return StatusOk;
}

// For n = 8, Perm is X0, X4, Re1, Im1 up to Im3. Pack is X0, Re1, Im1 up to Im3, X4. Ccs is X0, 0,
// Re1, Im1 up to Im3, X4, 0 and takes ten elements instead of eight.
enum Layout { Perm, Pack, Ccs };

// The plan is tested for null before its kind is read. The kind differs between float and double
// plans, so a plan of the other precision is refused with StatusBadContext. A null work buffer is
// an error only if the plan asks for work bytes.
template <class T>
StatusCode checkPlan(const T* src, const T* dst, const DftPlanAnyReal* plan, const uint8_t* work)
{
    if (!plan)
        return StatusNullPointer;
    if (plan->kind != AnyRules<T>::kind)
        return StatusBadContext;
    if (!src || !dst)
        return StatusNullPointer;
    if (!work && plan->workBytes > 0)
        return StatusNullPointer;
    return StatusOk;
}

// The staged copy of a short odd length.
template <class T>
struct Stage {
    // Large enough because this path sees odd lengths of at most 15. The transform runs in place
    // in this array.
    alignas(64) typename AnyRules<T>::C v[kStackMax];
    uint8_t* innerWork;
    Stage(const DftPlanAnyReal*, uint8_t* work) : innerWork(work) {}
};

template <class T>
void scaleAll(T* d, int64_t n, T s)
{
    for (int64_t j = 0; j < n; ++j)
        d[j] *= s;
}

// All three paths start from the same checks and scale. L is a template constant, so the layout
// tests cost nothing at run time. The Ccs destination needs n + 2 elements for even n and n + 1
// for odd n; the other two layouts need n.
template <class T, Layout L>
StatusCode anyFwd(const T* src, T* dst, const DftPlanAnyReal* p, uint8_t* work)
{
    using R = AnyRules<T>;
    using C = typename R::C;
    StatusCode st = checkPlan(src, dst, p, work);
    if (st != StatusOk)
        return st;
    // An unscaled direction takes 1, because the stored scale may be zero or may belong to the
    // other direction.
    const T s = p->fwdScaled ? R::scale(p) : T(1);
    const int64_t n = p->length;
    if (oddRoad(n)) {
        // Pack and Perm coincide; CCS holds the pairs one element up, which
        // apart from the source is the Perm layout one element on, X0 then
        // moved down.
        const uintptr_t a = reinterpret_cast<uintptr_t>(src), b = reinterpret_cast<uintptr_t>(dst);
        const uintptr_t bytes = uintptr_t(n) * sizeof(T);
        // Writing one element on is allowed only if the source lies wholly outside the n + 1
        // elements of dst. With n = 17 in float, that is 68 bytes of source against 72 of
        // destination. In place, the output would run one element ahead of the input, so the
        // unshifted way is taken.
        const bool shifted = L == Ccs && (a + bytes <= b || b + bytes + sizeof(T) <= a);
        T* out = shifted ? dst + 1 : dst;
        st = R::oddFwd(&p->odd, int32_t(n), src, out, work);
        if (st != StatusOk)
            return st;
        // Done before the Ccs rearrangement, while the n results are still contiguous from out. X0
        // is thus scaled once, before it is copied.
        if (p->fwdScaled)
            scaleAll(out, n, s);
        // With n = 17, the shifted result has X0 in dst[1] and the pairs already in dst[2] to
        // dst[17]. Otherwise the 16 pair values move up from dst[1], and memmove is needed as the
        // two ranges overlap. Either way dst[1] is free afterwards for the zero Im X0.
        if (L == Ccs) {
            if (shifted)
                dst[0] = dst[1];
            else
                std::memmove(dst + 2, dst + 1, size_t(n - 1) * sizeof(T));
            dst[1] = 0;
        }
        return StatusOk;
    }
    if (n % 2 == 1) {
        Stage<T> g(p, work);
        // The samples are all copied before dst is written, so src and dst may be the same array.
        for (int64_t j = 0; j < n; ++j)
            g.v[j] = C{src[j], 0};
        st = R::fwd(g.v, g.v, p->inner, g.innerWork);
        if (st != StatusOk)
            return st;
        // Pack and Perm: pair k at 2k-1, 2k; CCS: at 2k, 2k+1 after X0, 0.
        const int64_t o = L == Ccs ? 0 : -1;
        dst[0] = g.v[0].re * s;
        // Runs over k = 1 to (n - 1) / 2; the remaining bins are conjugates of these and are not
        // stored. With n = 5, k = 1 and 2 fill dst[1] to dst[4], or dst[2] to dst[5] for Ccs. With
        // n = 1 the loop does not run.
        for (int64_t k = 1; 2 * k < n + 1; ++k) {
            dst[2 * k + o] = g.v[k].re * s;
            dst[2 * k + 1 + o] = g.v[k].im * s;
        }
        if (L == Ccs)
            dst[1] = 0;
        return StatusOk;
    }
    // The n reals are read as n/2 complex values, the even samples as real parts and the odd ones
    // as imaginary parts. Their spectrum mixes two half-length spectra, which the post pass
    // separates in dst.
    st = R::fwd(reinterpret_cast<const C*>(src), reinterpret_cast<C*>(dst), p->inner, work);
    if (st != StatusOk)
        return st;
    // The tables of this plan start at k = 0, so the pointer skips that one complex entry. The
    // scale goes into this pass, which saves a separate loop over dst. It leaves Perm order, with
    // X(n/2) in dst[1].
    zylreal::realPostPass<T>(dst, n / 2, static_cast<const T*>(p->splitFwd) + 2, s);
    if (L == Pack) {
        // X(n/2) is saved before the pairs slide down over it. For n = 2 nothing is moved and
        // dst[1] keeps its value.
        const T h = dst[1];
        std::memmove(dst + 1, dst + 2, size_t(n - 2) * sizeof(T));
        dst[n - 1] = h;
    } else if (L == Ccs) {
        // X(n/2) has to be copied out before dst[1] is cleared for Im X0.
        dst[n] = dst[1];
        dst[n + 1] = 0;
        dst[1] = 0;
    }
    return StatusOk;
}

// Runs the forward steps in reverse. For even n, dst also serves as the half-length spectrum
// between the pre pass and the inverse transform.
template <class T, Layout L>
StatusCode anyInv(const T* src, T* dst, const DftPlanAnyReal* p, uint8_t* work)
{
    using R = AnyRules<T>;
    using C = typename R::C;
    StatusCode st = checkPlan(src, dst, p, work);
    if (st != StatusOk)
        return st;
    const T s = p->invScaled ? R::scale(p) : T(1);
    const int64_t n = p->length;
    if (oddRoad(n)) {
        if (L == Ccs) {
            // X0, then the pairs one down: element 1 (Im X0) is never read
            dst[0] = src[0];
            // Brings Ccs to the Perm layout that the odd plan reads. For n = 17, src[2] to src[17]
            // go to dst[1] to dst[16]. memmove allows src and dst to be the same array.
            std::memmove(dst + 1, src + 2, size_t(n - 1) * sizeof(T));
            st = R::oddInv(&p->odd, int32_t(n), dst, dst, work);
        } else {
            st = R::oddInv(&p->odd, int32_t(n), src, dst, work);
        }
        if (st != StatusOk)
            return st;
        if (p->invScaled)
            scaleAll(dst, n, s);
        return StatusOk;
    }
    if (n % 2 == 1) {
        Stage<T> g(p, work);
        const int64_t o = L == Ccs ? 0 : -1;
        g.v[0] = C{src[0], 0};
        // Rebuilds the full spectrum from its stored half, since X(n-k) is the conjugate of X(k)
        // for a real signal. With n = 5, k = 1 fills v[1] and v[4], and k = 2 fills v[2] and v[3].
        for (int64_t k = 1; 2 * k < n + 1; ++k) {
            const T re = src[2 * k + o], im = src[2 * k + 1 + o];
            g.v[k] = C{re, im};
            g.v[n - k] = C{re, -im};
        }
        st = R::inv(g.v, g.v, p->inner, g.innerWork);
        if (st != StatusOk)
            return st;
        // The imaginary parts are zero apart from rounding, because the unfolded spectrum is
        // Hermitian, so they are dropped.
        for (int64_t j = 0; j < n; ++j)
            dst[j] = g.v[j].re * s;
        return StatusOk;
    }
    const T* tab = static_cast<const T*>(p->splitInv) + 2;
    const int64_t m = n / 2;
    // X0 and X(n/2) are taken before the pass writes elements 0 and 1, so a
    // CCS array transformed in place never feeds Im X0 (element 1) back.
    if (L == Perm) {
        zylreal::realPrePass<T>(src, 0, dst, m, src[0], src[1], tab, s);
    } else if (L == Ccs) {
        zylreal::realPrePass<T>(src, 0, dst, m, src[0], src[n], tab, s);
    } else if (src != dst) {
        // In Pack, pair k starts at 2k - 1 instead of 2k, hence the offset of -1, and X(n/2) is
        // the last element.
        zylreal::realPrePass<T>(src, -1, dst, m, src[0], src[n - 1], tab, s);
    } else {
        // In place, the Pack pairs are first moved up by one to give Perm order. The last element
        // must be saved first, as the move overwrites it.
        const T h = dst[n - 1];
        std::memmove(dst + 2, dst + 1, size_t(n - 2) * sizeof(T));
        dst[1] = h;
        zylreal::realPrePass<T>(dst, 0, dst, m, dst[0], dst[1], tab, s);
    }
    // The pre pass has already applied the scale, so the result of this unscaled inverse is final.
    return R::inv(reinterpret_cast<const C*>(dst), reinterpret_cast<C*>(dst), p->inner, work);
}

} // namespace

// The sizes are valid for anyInit with the same n and precision.
StatusCode ownsDftRealGetSize_32f(int32_t n, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                                  int32_t* work)
{
    return anyGetSize<float>(n, flag, hint, spec, init, work);
}

StatusCode ownsDftRealGetSize_64f(int32_t n, int32_t flag, int32_t hint, int32_t* spec, int32_t* init,
                                  int32_t* work)
{
    return anyGetSize<double>(n, flag, hint, spec, init, work);
}

// The memory passed as plan becomes the plan itself, so it must outlive every compute that uses
// it.
StatusCode ownsDftRealInit_32f(int32_t n, int32_t flag, int32_t hint, uint8_t* plan, uint8_t* init)
{
    return anyInit<float>(n, flag, hint, plan, init);
}

StatusCode ownsDftRealInit_64f(int32_t n, int32_t flag, int32_t hint, uint8_t* plan, uint8_t* init)
{
    return anyInit<double>(n, flag, hint, plan, init);
}

StatusCode ownsDftFwd_RToPerm_32f(const float* src, float* dst, const DftPlanAnyReal* plan, uint8_t* work)
{
    return anyFwd<float, Perm>(src, dst, plan, work);
}
StatusCode ownsDftFwd_RToPack_32f(const float* src, float* dst, const DftPlanAnyReal* plan, uint8_t* work)
{
    return anyFwd<float, Pack>(src, dst, plan, work);
}
StatusCode ownsDftFwd_RToCCS_32f(const float* src, float* dst, const DftPlanAnyReal* plan, uint8_t* work)
{
    return anyFwd<float, Ccs>(src, dst, plan, work);
}
StatusCode ownsDftInv_PermToR_32f(const float* src, float* dst, const DftPlanAnyReal* plan, uint8_t* work)
{
    return anyInv<float, Perm>(src, dst, plan, work);
}
// For odd n this gives the same result as the Perm version, since the two layouts differ only by
// the place of X(n/2), which an odd length does not have.
StatusCode ownsDftInv_PackToR_32f(const float* src, float* dst, const DftPlanAnyReal* plan, uint8_t* work)
{
    return anyInv<float, Pack>(src, dst, plan, work);
}
// Im X0 in src[1] is ignored, so a nonzero value there does not change the output.
StatusCode ownsDftInv_CCSToR_32f(const float* src, float* dst, const DftPlanAnyReal* plan, uint8_t* work)
{
    return anyInv<float, Ccs>(src, dst, plan, work);
}
// The double computes need a plan from ownsDftRealInit_64f; one from the float init returns
// StatusBadContext.
StatusCode ownsDftFwd_RToPerm_64f(const double* src, double* dst, const DftPlanAnyReal* plan, uint8_t* work)
{
    return anyFwd<double, Perm>(src, dst, plan, work);
}
StatusCode ownsDftFwd_RToPack_64f(const double* src, double* dst, const DftPlanAnyReal* plan, uint8_t* work)
{
    return anyFwd<double, Pack>(src, dst, plan, work);
}
StatusCode ownsDftFwd_RToCCS_64f(const double* src, double* dst, const DftPlanAnyReal* plan, uint8_t* work)
{
    return anyFwd<double, Ccs>(src, dst, plan, work);
}
StatusCode ownsDftInv_PermToR_64f(const double* src, double* dst, const DftPlanAnyReal* plan, uint8_t* work)
{
    return anyInv<double, Perm>(src, dst, plan, work);
}
StatusCode ownsDftInv_PackToR_64f(const double* src, double* dst, const DftPlanAnyReal* plan, uint8_t* work)
{
    return anyInv<double, Pack>(src, dst, plan, work);
}
StatusCode ownsDftInv_CCSToR_64f(const double* src, double* dst, const DftPlanAnyReal* plan, uint8_t* work)
{
    return anyInv<double, Ccs>(src, dst, plan, work);
}
