// The second interface's any-length entries: classification of the length,
// sizes, build and the compute entries. The factor plans, the direct DFT and
// the small-length kernels are the first engine's (same rules, same
// record); the chirp-z path is in chirp.cpp.
#include "transform/alt/dft.h"
#include "transform/alt/fft.h"

#include "zylsignal.h"

#include "transform/anylen/compute.h"
#include "transform/engine/services.h"
#include "transform/pow2/plan.h"
#include "transform/pow2/tables.h"

#include <cstring>

namespace {

// ---- inner power-of-two transforms -----------------------------------------------------------
// The second interface's power-of-two functions, for the powers of two and
// the chirp-z path's convolution length. Their plan is the first engine's
// record, so its work size is read the same way.
namespace innerPow2 {
StatusCode size(int32_t order, int32_t flag, int32_t hint, int32_t* s, int32_t* i, int32_t* w)
{
    return ownFftAltGetSize_32fc(order, flag, hint, s, i, w);
}
StatusCode init(DftPlanPow2** plan, int32_t order, int32_t flag, int32_t hint, uint8_t* mem, uint8_t* initBuf)
{
    return ownFftAltInit_32fc(plan, order, flag, hint, mem, initBuf);
}
StatusCode work(const DftPlanPow2* plan, int32_t* w)
{
    return ownsFftPlanWorkSize_32fc(plan, w);
}
StatusCode fwd(const Zyl32fc* s, Zyl32fc* d, const DftPlanPow2* p, uint8_t* w)
{
    return ownFftAltFwd_32fc(s, d, p, w);
}
StatusCode inv(const Zyl32fc* s, Zyl32fc* d, const DftPlanPow2* p, uint8_t* w)
{
    return ownFftAltInv_32fc(s, d, p, w);
}
} // namespace innerPow2

constexpr int64_t kHeader = kDftPlanAnyHeaderBytes;
constexpr int64_t kMaxLength = kDftMaxLength32;
constexpr int64_t kDirectMax = kDftDirectMax32;
constexpr int64_t kChirpMax = kDftChirpMax32;

int64_t r64(int64_t x)
{
    return ownsRound64(x);
}

// The scale fields of a flag into a zeroed header; false for a flag that is
// none of 1, 2, 4, 8.
bool setScale(AltDftSpec_32fc* s, int32_t n, int32_t flag)
{
    // Flag 1 scales the forward direction by 1/n, 2 the inverse by 1/n, and 4 both by 1/sqrt(n):
    // for n = 64 the factor is 1/64 with flags 1 and 2 but 1/8 with flag 4. Flag 8 returns early,
    // leaving both direction fields and the factor at zero.
    switch (flag) {
    case 1: s->forwardScaled = 1; break;
    case 2: s->inverseScaled = 1; break;
    case 4: s->forwardScaled = s->inverseScaled = 1; break;
    case 8: return true;
    default: return false;
    }
    s->scale32 = flag == 4 ? float(1.0 / ownsSqrtScalar_64f(double(n))) : 1.0f / float(n);
    return true;
}

enum class Path { Codelet, Pow2, Factor, Direct, Chirp, TooLong };

// The result is the exact exponent only for a power of two, which is what both callers pass. The
// largest one in an int32_t is 2^30, so the shift stays clear of the sign bit.
int orderOf(int32_t n)
{
    int k = 0;
    while ((int32_t(1) << k) < n)
        ++k;
    return k;
}

// Both the size query and the build choose their path here, so the sizes reported and the layout
// built follow the same decision. The order of the tests matters: powers of two are taken before
// the length limit is applied, and a factor plan is preferred to the direct and chirp-z paths.
Path classify(int32_t n)
{
    if (n <= 16)
        return Path::Codelet;
    if ((n & (n - 1)) == 0)
        return Path::Pow2;
    if (n > kMaxLength)
        return Path::TooLong;
    // The search works on a plan header, so it gets a zeroed throwaway one; only its yes or no is
    // used here.
    AltDftSpec_32fc probe;
    std::memset(&probe, 0, sizeof probe);
    probe.kind = DftPlanKindAny32fc;
    if (ownsDftFactorSearch_32f(&probe, n))
        return Path::Factor;
    if (n <= kDirectMax)
        return Path::Direct;
    return n <= kChirpMax ? Path::Chirp : Path::TooLong;
}

// The outputs are set to defaults first, so they hold defined values on every return, including
// errors. ownFftAltDftGetSize_32fc relies on this when it copies them out whatever the status.
StatusCode sizes(int32_t n, int32_t flag, int32_t hint, int64_t* spec, int64_t* init, int64_t* work)
{
    *spec = kHeader + 64;
    *init = 0;
    *work = 0;
    // This header exists only to check the flag; the scale fields written to it are dropped.
    AltDftSpec_32fc h;
    std::memset(&h, 0, sizeof h);
    if (!setScale(&h, n, flag))
        return StatusBadFftFlag;
    const Path p = classify(n);
    switch (p) {
    case Path::Codelet: return StatusOk;
    case Path::Pow2: {
        int32_t s = 0, i = 0, w = 0;
        StatusCode st = innerPow2::size(orderOf(n), flag, hint, &s, &i, &w);
        if (st != StatusOk)
            return st;
        *spec = kHeader + 64 + r64(s);
        *init = i > 0 ? r64(i) + 64 : i;
        *work = w > 0 ? r64(w) + 64 : w;
        return StatusOk;
    }
    case Path::Factor:
    case Path::Direct: {
        // The first engine's plan of the length: the same tables and sizes.
        int32_t s = 0, i = 0, w = 0;
        StatusCode st = ownsDftPlanAnyGetSize_32fc(n, flag, hint, &s, &i, &w);
        *spec = s;
        *init = i;
        *work = w;
        return st;
    }
    case Path::Chirp: {
        int64_t s = 0, i = 0, w = 0;
        StatusCode st = ownFftAltChirpGetSize(n, &s, &i, &w);
        if (st != StatusOk) {
            *init = r64(8 * int64_t(n)) + 64;
            return st;
        }
        *spec = kHeader + 64 + r64(s);
        *init = r64(8 * int64_t(n)) + r64(i) + 64;
        *work = r64(w) + 64;
        return StatusOk;
    }
    case Path::TooLong:
        // Both cases fail with the same status, but a length within kMaxLength still reports the
        // init size of its n-entry root table, while a longer one reports zero.
        if (n > kMaxLength)
            return StatusBadSize;
        *init = r64(8 * int64_t(n)) + 64;
        return StatusBadSize;
    }
    return StatusBadSize;
}

// Builds everything but the kind.
StatusCode build(int32_t n, int32_t flag, int32_t hint, AltDftSpec_32fc* spec, uint8_t* initBuf)
{
    // Zeroing comes first because the later steps and compute read unset fields as "no": pow2, the
    // two scale directions and workBytes.
    std::memset(spec, 0, sizeof(AltDftSpec_32fc));
    spec->length = n;
    spec->hint = hint;
    if (!setScale(spec, n, flag))
        return StatusBadFftFlag;
    uint8_t* mem = reinterpret_cast<uint8_t*>(spec);
    const Path path = classify(n);
    switch (path) {
    case Path::Codelet: return StatusOk;
    case Path::Pow2: {
        spec->pow2 = 1;
        StatusCode st = innerPow2::init(&spec->pow2Plan, orderOf(n), flag, hint, mem + kHeader, initBuf);
        if (st != StatusOk)
            return st;
        int32_t w = 0;
        // compute takes the work size from the header, so it must be recorded here; a positive
        // value makes a work buffer mandatory there.
        ownFftAltPow2WorkSize(spec->pow2Plan, &w);
        spec->workBytes = w;
        return StatusOk;
    }
    default: break;
    }
    if (n > kMaxLength)
        return StatusBadSize;
    // The remaining paths need the init buffer, so a null one is reported here, ahead of the error
    // for a length too long for chirp-z. Codelet lengths have returned already and never look at
    // it.
    if (!initBuf)
        return StatusNullPointer;
    if (path == Path::TooLong)
        return StatusBadSize;
    if (path != Path::Chirp) {
        StatusCode st = ownsDftPlanAnyInit_32fc(n, flag, hint, mem, initBuf);
        // The kind is what compute accepts a spec by, so it stays clear until
        // ownFftAltDftInit_32fc has seen the final status.
        spec->kind = 0;
        return st;
    }
    // The root table of n entries has its place first in the init buffer,
    // as for the other paths; the chirp-z tables follow it.
    uint8_t* cursor = ownsAlign64(initBuf) + r64(8 * int64_t(n));
    return ownFftAltChirpInit(spec, n, mem + kHeader, cursor);
}

// Applies a direction's scale to n complex values.
void scale(float s, Zyl32fc* dst, int32_t n)
{
    if (s == 1.0f)
        return;
    float* p = reinterpret_cast<float*>(dst);
    // Storing zeros differs from multiplying by zero, which would keep a NaN and turn an infinity
    // into one.
    if (s == 0.0f)
        std::memset(p, 0, 8 * size_t(n));
    else
        zylsMulC_32f_I(s, p, 2 * n);
}

// The shared body of the forward and inverse entries. The spec is checked before the data
// pointers, and the work pointer may be null when the plan asks for no work bytes. Codelet and
// power-of-two lengths return from their own branches; the other three paths write an unscaled
// result and meet at the scaling step.
template <bool Fwd>
StatusCode compute(const Zyl32fc* src, Zyl32fc* dst, const AltDftSpec_32fc* spec, uint8_t* work)
{
    if (!spec)
        return StatusNullPointer;
    if (spec->kind != DftPlanKindAny32fc)
        return StatusBadContext;
    const int32_t n = spec->length;
    // Factored and direct plans cannot run without work space, so a size that is not positive is
    // refused here instead of reaching them with a null work pointer.
    if (n >= 17 && !spec->pow2 && spec->workBytes <= 0 && (spec->factored || n <= kDirectMax))
        return StatusNoMemory;
    if (!src || !dst)
        return StatusNullPointer;
    if (!work && spec->workBytes > 0)
        return StatusNullPointer;
    const bool scaled = Fwd ? spec->forwardScaled : spec->inverseScaled;
    if (n <= 16) {
        // Rows 0 to 3 are inverse scaled, inverse unscaled, forward scaled and forward unscaled,
        // and the column is n - 1: a forward unscaled length 8 uses [3][7]. The codelet receives
        // the factor itself, so no scaling follows.
        DftCodeletTable32fc[Fwd ? (scaled ? 2 : 3) : (scaled ? 0 : 1)][n - 1](
            reinterpret_cast<const float*>(src), reinterpret_cast<float*>(dst), spec->scale32);
        return StatusOk;
    }
    uint8_t* w = spec->workBytes > 0 ? ownsAlign64(work) : nullptr;
    // The flag was given to this plan's own init, and returning here keeps the scaling step below
    // from being applied as well.
    if (spec->pow2)
        return Fwd ? innerPow2::fwd(src, dst, spec->pow2Plan, w) : innerPow2::inv(src, dst, spec->pow2Plan, w);
    if (spec->factored) {
        if (Fwd)
            ownFftAltMixedFwd_32fc(spec, src, dst, w);
        else
            ownFftAltMixedInv_32fc(spec, src, dst, w);
    } else if (n <= kDirectMax) {
        ownsDftDirect_32fc(src, dst, n, Fwd ? 1 : -1, spec->directTable, w);
    } else {
        StatusCode st = ownFftAltChirp_32fc(spec, src, dst, n, Fwd ? 1 : -1, reinterpret_cast<Zyl32fc*>(w));
        if (st != StatusOk)
            return st;
    }
    if (scaled)
        scale(spec->scale32, dst, n);
    return StatusOk;
}

} // namespace

const FftCodelet32fc (&AltDftCodeletTable)[4][16] = DftCodeletTable32fc;

StatusCode ownFftAltDftGetSize_32fc(int32_t length, int32_t flag, int32_t hint, int32_t* specBytes,
                                    int32_t* initBytes, int32_t* workBytes)
{
    if (!specBytes || !initBytes || !workBytes)
        return StatusNullPointer;
    if (length < 1)
        return StatusBadSize;
    int64_t s, i, w;
    StatusCode st = sizes(length, flag, hint, &s, &i, &w);
    // Sizes are computed in 64 bits and narrowed only after this check; if one does not fit, all
    // three are reported as zero.
    if (st == StatusOk && (s > INT32_MAX || i > INT32_MAX || w > INT32_MAX)) {
        s = i = w = 0;
        st = StatusBadSize;
    }
    *specBytes = int32_t(s);
    *initBytes = int32_t(i);
    *workBytes = int32_t(w);
    return st;
}

StatusCode ownFftAltDftInit_32fc(int32_t length, int32_t flag, int32_t hint, AltDftSpec_32fc* spec,
                                 uint8_t* initBuffer)
{
    if (!spec)
        return StatusNullPointer;
    if (length < 1)
        return StatusBadSize;
    StatusCode st = build(length, flag, hint, spec, initBuffer);
    // Written last, so a spec whose build failed is turned away by compute with StatusBadContext.
    // A length below 1 returns earlier and leaves the spec as it was.
    spec->kind = st == StatusOk ? DftPlanKindAny32fc : 0;
    return st;
}

StatusCode ownFftAltDftFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, const AltDftSpec_32fc* spec, uint8_t* work)
{
    return compute<true>(src, dst, spec, work);
}

StatusCode ownFftAltDftInv_32fc(const Zyl32fc* src, Zyl32fc* dst, const AltDftSpec_32fc* spec, uint8_t* work)
{
    return compute<false>(src, dst, spec, work);
}

// The Row entries repeat the typed ones with the untyped signatures that the engine's operations
// table in config.cpp takes.
StatusCode ownFftAltDftInitRow_32fc(int32_t length, int32_t flag, int32_t hint, uint8_t* plan, uint8_t* init)
{
    return ownFftAltDftInit_32fc(length, flag, hint, reinterpret_cast<AltDftSpec_32fc*>(plan), init);
}

StatusCode ownFftAltDftFwdRow_32fc(const void* src, void* dst, const void* plan, uint8_t* work)
{
    return compute<true>(static_cast<const Zyl32fc*>(src), static_cast<Zyl32fc*>(dst),
                         static_cast<const AltDftSpec_32fc*>(plan), work);
}

StatusCode ownFftAltDftInvRow_32fc(const void* src, void* dst, const void* plan, uint8_t* work)
{
    return compute<false>(static_cast<const Zyl32fc*>(src), static_cast<Zyl32fc*>(dst),
                          static_cast<const AltDftSpec_32fc*>(plan), work);
}

StatusCode ownFftAltPow2WorkSize(const DftPlanPow2* inner, int32_t* out)
{
    return innerPow2::work(inner, out);
}
