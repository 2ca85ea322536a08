/*
 * Gives the second interface its power-of-two transforms by forwarding to the engine's own plan,
 * table and kernel routines under this interface's names. Sizing, building and the tables pass
 * straight through, statuses included. The two transform entries at the end run the engine's
 * shared interleaved driver with AltKernels as its policy, so a call goes from entry to driver and
 * back through the forwarding kernels above. A caller sizes the buffers first, then builds the
 * spec, then transforms with it.
 */
#include "transform/alt/fft.h"

#include "transform/pow2/driver.h"
#include "transform/pow2/tables.h"

// Bound by reference, not copied: this name and AltKernels::codelets reach the same entries.
const FftCodelet32fc (&AltPow2CodeletTable)[4][8] = FftCodeletTable32fc;

int32_t ownFftAltNormFlag(const DftDescriptor* d, int32_t* flag)
{
    return ownsDftScaleFlag(d, flag);
}

DftEngineStatus ownFftAltStatusToCode(StatusCode s)
{
    return ownsDftStatusToEngine(s);
}

StatusCode ownFftAltGetSize_32fc(int32_t order, int32_t flag, int32_t hint, int32_t* specBytes, int32_t* initBytes,
                                 int32_t* workBytes)
{
    return ownsFftPlanGetSize_32fc(order, flag, hint, specBytes, initBytes, workBytes);
}

StatusCode ownFftAltInit_32fc(AltFftSpec_32fc** spec, int32_t order, int32_t flag, int32_t hint, uint8_t* mem,
                              uint8_t* init)
{
    return ownsFftPlanInit_32fc(spec, order, flag, hint, mem, init);
}

// The count is in floats, so n complex values need 2n: 256 points take 512.
StatusCode ownFftAltScale_32f(float scale, float* data, int32_t count)
{
    if (!data)
        return StatusNullPointer;
    if (count < 1)
        return StatusBadSize;
    // Exact comparison: only a scale of precisely 1 skips the pass over the data.
    if (scale == 1.0f)
        return StatusOk;
    // Also true for -0. Storing the zeros, rather than multiplying, gives +0 even where the data
    // is negative, infinite or NaN; a product would leave -0 or NaN there.
    if (scale == 0.0f) {
        for (int32_t i = 0; i < count; ++i)
            data[i] = 0.0f;
        return StatusOk;
    }
    // The compiler vectorises this, tail included, without reading past
    // data[count - 1].
    for (int32_t i = 0; i < count; ++i)
        data[i] *= scale;
    return StatusOk;
}

void ownFftAltMidInv_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t n, const float* twiddles,
                          const int32_t* perm, Zyl32fc* work)
{
    ownsFftInvMid_32fc(src, dst, n, twiddles, perm, work);
}

void ownFftAltMidFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t n, const float* twiddles,
                          const int32_t* perm, Zyl32fc* work)
{
    ownsFftFwdMid_32fc(src, dst, n, twiddles, perm, work);
}

void ownFftAltBigInv_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t n, const float* twiddles,
                          const int32_t* perm, Zyl32fc* work)
{
    ownsFftInvBig_32fc(src, dst, n, twiddles, perm, work);
}

void ownFftAltBigFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, int32_t n, const float* twiddles,
                          const int32_t* perm, Zyl32fc* work)
{
    ownsFftFwdBig_32fc(src, dst, n, twiddles, perm, work);
}

void ownFftAltLargeInv_32fc(const AltFftSpec_32fc* spec, const Zyl32fc* src, Zyl32fc* dst, int32_t order,
                            Zyl32fc* work)
{
    ownsFftInvLarge_32fc(spec, src, dst, order, work);
}

void ownFftAltLargeFwd_32fc(const AltFftSpec_32fc* spec, const Zyl32fc* src, Zyl32fc* dst, int32_t order,
                            Zyl32fc* work)
{
    ownsFftFwdLarge_32fc(spec, src, dst, order, work);
}

int32_t* ownFftAltLargeBitRevTable(int32_t order, int32_t b, int32_t* table)
{
    return ownsFftLargeBitRevTables(order, b, table);
}

namespace {

// The engine's power-of-two driver over the named kernels above, with this
// interface's post-scaling.
struct AltKernels {
    using T = float;
    static constexpr int kindInterleaved = DftPlanKind32fc;
    // Orders 0 to 7 use codelets, 8 to 16 mid, 17 and 18 big, 19 and up large. The codelet rows
    // hold eight entries, so order 7 (128 points) is the last they can serve.
    static constexpr int codeletMax = 7, bigFrom = 17, largeFrom = 19;
    static constexpr const FftCodelet32fc (&codelets)[4][8] = FftCodeletTable32fc;
    static float scale(const AltFftSpec_32fc* s) { return s->scale32; }
    static void mulC(float s, float* p, int64_t n) { ownFftAltScale_32f(s, p, int32_t(n)); }

    // These casts rely on Zyl32fc being two adjacent floats, real part first, as the interleaved
    // driver lays them out.
    static const Zyl32fc* cx(const float* p) { return reinterpret_cast<const Zyl32fc*>(p); }
    static Zyl32fc* cx(float* p) { return reinterpret_cast<Zyl32fc*>(p); }
    // Narrowing n is harmless here: order 16 is 65536 points.
    template <bool Fwd>
    static void mid(const float* src, float* dst, int64_t n, const float* tw, const int32_t* perm, float* w)
    {
        (Fwd ? ownFftAltMidFwd_32fc : ownFftAltMidInv_32fc)(cx(src), cx(dst), int32_t(n), tw, perm, cx(w));
    }
    template <bool Fwd>
    static void big(const float* src, float* dst, int64_t n, const float* tw, const int32_t* perm, float* w)
    {
        (Fwd ? ownFftAltBigFwd_32fc : ownFftAltBigInv_32fc)(cx(src), cx(dst), int32_t(n), tw, perm, cx(w));
    }
    // Unlike mid and big, this takes the order and the whole spec, and its result already carries
    // the spec's scale, so mulC must not be applied after it.
    template <bool Fwd>
    static void large(const AltFftSpec_32fc* spec, const float* src, float* dst, int order, float* w)
    {
        (Fwd ? ownFftAltLargeFwd_32fc : ownFftAltLargeInv_32fc)(spec, cx(src), cx(dst), order, cx(w));
    }
};

const float* fl(const Zyl32fc* p)
{
    return reinterpret_cast<const float*>(p);
}
float* fl(Zyl32fc* p)
{
    return reinterpret_cast<float*>(p);
}

} // namespace

// The template flag true selects the Fwd arm in each AltKernels wrapper; the inverse entry below
// differs only in that flag.
StatusCode ownFftAltFwd_32fc(const Zyl32fc* src, Zyl32fc* dst, const AltFftSpec_32fc* spec, uint8_t* work)
{
    return zylfft::fftDriverInterleaved<AltKernels, true>(fl(src), fl(dst), spec, work);
}

StatusCode ownFftAltInv_32fc(const Zyl32fc* src, Zyl32fc* dst, const AltFftSpec_32fc* spec, uint8_t* work)
{
    return zylfft::fftDriverInterleaved<AltKernels, false>(fl(src), fl(dst), spec, work);
}
