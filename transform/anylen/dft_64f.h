// Double precision traits of the any-length computes, shared by the
// files that instantiate them: one file per direction and layout, since the
// factor drivers of all four in one file take too long to compile.
#pragma once

#include "zylsignal.h"

#include "transform/anylen/compute.h"

namespace zylfft::anylen64f {

// Binds the precision-neutral any-length computes to double, with four lanes to a vector.
// AnyComputes<Double> calls back through these static functions for the scale, the vector helpers,
// the power-of-two transforms and the named forward, inverse and chirp routines. The files that
// include this header use the result as K and build their views from IO or SIO with f.
struct Double {
    using T = double;
    using C = Zyl64fc;
    using V = Vec<double, 4>;
    static constexpr int32_t kindInterleaved = DftPlanKindAny64fc, kindSplit = DftPlanKindAnyC64f;
    static constexpr int32_t directMax = kDftDirectMax64;
    static constexpr const FftCodelet64fc (&smallInterleaved)[4][16] = DftCodeletTable64fc;
    static constexpr const FftCodeletC64f (&smallSplit)[4][16] = DftCodeletTableC64f;
    // Split plans block at a smaller size than interleaved ones. The factor drivers pass the same
    // 500 or 2000 to FactorRun as literals, so a change here has to be made there too.
    static int64_t block(int32_t kind) { return kind == DftPlanKindAnyC64f ? 500 : 2000; }
    static double scaleOf(const DftPlanAny* p) { return p->scale64; }
    // The count is in doubles and is narrowed to int32_t.
    static void mulC(double s, double* p, int64_t n) { zylsMulC_64f_I(s, p, int32_t(n)); }
    static void mulI(const C* a, C* b, int32_t n) { zylsMul_64fc_I(a, b, n); }
    static void zero(C* p, int32_t n) { zylsZero_64fc(p, n); }
    static StatusCode fwd(const C* s, C* d, const DftPlanAny* p, uint8_t* w) { return ownsDftFwd_64fc(s, d, p, w); }
    static StatusCode inv(const C* s, C* d, const DftPlanAny* p, uint8_t* w) { return ownsDftInv_64fc(s, d, p, w); }
    static StatusCode chirp(const DftPlanAny* p, const InterleavedData<V>& s, const InterleavedData<V>& d, uint8_t* w,
                            int dir)
    {
        // dir is the exponent sign, but the called routine expects 1 for forward, so -1 becomes 1
        // and 1 becomes -1. The length passed is the plan's own.
        return ownsDftChirp_64fc(p, reinterpret_cast<const C*>(s.p), reinterpret_cast<C*>(d.p), p->length,
                                 dir < 0 ? 1 : -1, w);
    }
    static StatusCode chirp(const DftPlanAny* p, const SplitData<V>& s, const SplitData<V>& d, uint8_t* w, int dir)
    {
        return ownsDftChirp_C_64f(p, s.re, s.im, d.re, d.im, dir < 0 ? 1 : -1, w);
    }
    static StatusCode fftFwd(const C* s, C* d, const DftPlanPow2* p, uint8_t* w) { return ownsFftFwd_64fc(s, d, p, w); }
    static StatusCode fftInv(const C* s, C* d, const DftPlanPow2* p, uint8_t* w) { return ownsFftInv_64fc(s, d, p, w); }
};

using K = AnyComputes<Double>;
using V = Double::V;
using IO = InterleavedData<V>;
using SIO = SplitData<V>;

// Removes const so that a source can be wrapped in the same view type as a destination; inline
// lets several files include the definition.
inline double* f(const void* p)
{
    return const_cast<double*>(static_cast<const double*>(p));
}


} // namespace zylfft::anylen64f
