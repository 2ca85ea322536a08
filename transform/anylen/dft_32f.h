// Single precision traits of the any-length computes, shared by the
// files that instantiate them: one file per direction and layout, since the
// factor drivers of all four in one file take too long to compile.
#pragma once

#include "zylsignal.h"

#include "transform/anylen/compute.h"

namespace zylfft::anylen32f {

// Binds the precision-neutral any-length computes to float: AnyComputes<Single> takes its vector
// type, plan kinds, codelet tables and helper routines from here. The instantiating files reach
// those computes through the aliases K, V, IO and SIO, and wrap raw pointers with f first. The
// computes name a direction by the sign of the exponent, -1 forward and 1 inverse, while the
// exported routines take 1 forward and -1 inverse, so the chirp calls turn the sign round.
struct Single {
    using T = float;
    using C = Zyl32fc;
    using V = Vec<float, 8>;
    static constexpr int32_t kindInterleaved = DftPlanKindAny32fc, kindSplit = DftPlanKindAnyC32f;
    static constexpr int32_t directMax = kDftDirectMax32;
    static constexpr const FftCodelet32fc (&smallInterleaved)[4][16] = DftCodeletTable32fc;
    static constexpr const FftCodeletC32f (&smallSplit)[4][16] = DftCodeletTableC32f;
    static int64_t block(int32_t) { return 2000; }
    static float scaleOf(const DftPlanAny* p) { return p->scale32; }
    // The count is in floats, not complex values, and is narrowed to 32 bits, so it must fit
    // int32_t.
    static void mulC(float s, float* p, int64_t n) { zylsMulC_32f_I(s, p, int32_t(n)); }
    static void mulI(const C* a, C* b, int32_t n) { zylsMul_32fc_I(a, b, n); }
    static void zero(C* p, int32_t n) { zylsZero_32fc(p, n); }
    static StatusCode fwd(const C* s, C* d, const DftPlanAny* p, uint8_t* w) { return ownsDftFwd_32fc(s, d, p, w); }
    static StatusCode inv(const C* s, C* d, const DftPlanAny* p, uint8_t* w) { return ownsDftInv_32fc(s, d, p, w); }
    static StatusCode chirp(const DftPlanAny* p, const InterleavedData<V>& s, const InterleavedData<V>& d, uint8_t* w,
                            int dir)
    {
        // A dir of -1 leaves as direction 1, which ownsDftChirp_32fc maps back to K::chirp<-1>;
        // passed on unchanged, it would select the other direction.
        return ownsDftChirp_32fc(p, reinterpret_cast<const C*>(s.p), reinterpret_cast<C*>(d.p), p->length,
                                 dir < 0 ? 1 : -1, w);
    }
    static StatusCode chirp(const DftPlanAny* p, const SplitData<V>& s, const SplitData<V>& d, uint8_t* w, int dir)
    {
        return ownsDftChirp_C_32f(p, s.re, s.im, d.re, d.im, dir < 0 ? 1 : -1, w);
    }
    static StatusCode fftFwd(const C* s, C* d, const DftPlanPow2* p, uint8_t* w) { return ownsFftFwd_32fc(s, d, p, w); }
    static StatusCode fftInv(const C* s, C* d, const DftPlanPow2* p, uint8_t* w) { return ownsFftInv_32fc(s, d, p, w); }
};

using K = AnyComputes<Single>;
using V = Single::V;
using IO = InterleavedData<V>;
using SIO = SplitData<V>;

// Drops const so that one view type serves source and destination; the compiler then no longer
// stops a write through a source view.
inline float* f(const void* p)
{
    return const_cast<float*>(static_cast<const float*>(p));
}


} // namespace zylfft::anylen32f
