// Double precision: the small-length kernel tables and the named computes,
// factor drivers, direct DFTs and chirp-z computes of the interleaved
// (64fc) and split (C_64f) any-length transforms, instantiations of
// transform/anylen/compute.h.
#include "zylsignal.h"

#include "transform/anylen/compute.h"

using namespace zylfft;

namespace {

// Every length, the powers of two included (which reach these tables only
// through hand-built plans: the engine gives those lengths power-of-two
// plans), through the butterfly of its length.
template <int N, int Dir, bool S>
constexpr FftCodelet64fc smallI()
{
    // The address of an instantiation is a constant expression, so the tables below can be filled
    // at compile time and need no set-up at run time.
    return &smallInterleaved<double, N, Dir, S>;
}
template <int N, int Dir, bool S>
constexpr FftCodeletC64f smallS()
{
    return &smallSplit<double, N, Dir, S>;
}

} // namespace

// One table row, with length N in column N - 1. It is a macro because F names a function template,
// which C++ cannot pass as a template argument.
#define ZYL_DFT_ROW(F, D, S)                                                                                          \
    {F<1, D, S>(),  F<2, D, S>(),  F<3, D, S>(),  F<4, D, S>(),  F<5, D, S>(),  F<6, D, S>(),                       \
     F<7, D, S>(),  F<8, D, S>(),  F<9, D, S>(),  F<10, D, S>(), F<11, D, S>(), F<12, D, S>(),                      \
     F<13, D, S>(), F<14, D, S>(), F<15, D, S>(), F<16, D, S>()}

// Dir is the sign of the exponent, so the rows with 1 are the inverse ones. Length 12, forward and
// scaled, is entry [2][11]; the unscaled one is [3][11]. Code that picks a row by number relies on
// this order.
const FftCodelet64fc DftCodeletTable64fc[4][16] = {ZYL_DFT_ROW(smallI, 1, true), ZYL_DFT_ROW(smallI, 1, false),
                                                   ZYL_DFT_ROW(smallI, -1, true), ZYL_DFT_ROW(smallI, -1, false)};
const FftCodeletC64f DftCodeletTableC64f[4][16] = {ZYL_DFT_ROW(smallS, 1, true), ZYL_DFT_ROW(smallS, 1, false),
                                                   ZYL_DFT_ROW(smallS, -1, true), ZYL_DFT_ROW(smallS, -1, false)};
#undef ZYL_DFT_ROW

namespace {

// The double precision parameters of AnyComputes: four lanes to a vector, against eight for float,
// and the 64-bit helper routines.
struct Double {
    using T = double;
    using C = Zyl64fc;
    using V = Vec<double, 4>;
    static constexpr int32_t kindInterleaved = DftPlanKindAny64fc, kindSplit = DftPlanKindAnyC64f;
    static constexpr int32_t directMax = kDftDirectMax64;
    static constexpr const FftCodelet64fc (&smallInterleaved)[4][16] = DftCodeletTable64fc;
    static constexpr const FftCodeletC64f (&smallSplit)[4][16] = DftCodeletTableC64f;
    // The same 500 and 2000 are written out again where the factor drivers below build their
    // FactorRun. The plan builder tests for at least 501 or 2001, which for whole numbers means
    // more than 500 or 2000, so these values belong together and should change together.
    static int64_t block(int32_t kind) { return kind == DftPlanKindAnyC64f ? 500 : 2000; }
    static double scaleOf(const DftPlanAny* p) { return p->scale64; }
    // The count is in doubles, so n complex values need 2 n, and it must fit int32_t after the
    // narrowing.
    static void mulC(double s, double* p, int64_t n) { zylsMulC_64f_I(s, p, int32_t(n)); }
    static void mulI(const C* a, C* b, int32_t n) { zylsMul_64fc_I(a, b, n); }
    static void zero(C* p, int32_t n) { zylsZero_64fc(p, n); }
    static StatusCode fwd(const C* s, C* d, const DftPlanAny* p, uint8_t* w) { return ownsDftFwd_64fc(s, d, p, w); }
    static StatusCode inv(const C* s, C* d, const DftPlanAny* p, uint8_t* w) { return ownsDftInv_64fc(s, d, p, w); }
    static StatusCode fftFwd(const C* s, C* d, const DftPlanPow2* p, uint8_t* w) { return ownsFftFwd_64fc(s, d, p, w); }
    static StatusCode fftInv(const C* s, C* d, const DftPlanPow2* p, uint8_t* w) { return ownsFftInv_64fc(s, d, p, w); }
};

using K = AnyComputes<Double>;
using V = Double::V;
using IO = InterleavedData<V>;
using SIO = SplitData<V>;

// Views hold plain double pointers, so const is removed here to let source and destination share
// one view type.
double* f(const void* p)
{
    return const_cast<double*>(static_cast<const double*>(p));
}

} // namespace

StatusCode ownsDftFwd_64fc(const Zyl64fc* src, Zyl64fc* dst, const DftPlanAny* plan, uint8_t* work)
{
    // The template flag is the direction: true forward, false inverse. The four computes differ
    // only in this flag and in the storage layout.
    return K::interleaved<true>(src, dst, plan, work);
}
StatusCode ownsDftInv_64fc(const Zyl64fc* src, Zyl64fc* dst, const DftPlanAny* plan, uint8_t* work)
{
    return K::interleaved<false>(src, dst, plan, work);
}
StatusCode ownsDftFwd_C_64f(const double* srcRe, const double* srcIm, double* dstRe, double* dstIm,
                            const DftPlanAny* plan, uint8_t* work)
{
    return K::split<true>(srcRe, srcIm, dstRe, dstIm, plan, work);
}
StatusCode ownsDftInv_C_64f(const double* srcRe, const double* srcIm, double* dstRe, double* dstIm,
                            const DftPlanAny* plan, uint8_t* work)
{
    return K::split<false>(srcRe, srcIm, dstRe, dstIm, plan, work);
}

void ownsDftFactorFwd_64fc(const DftPlanAny* plan, const Zyl64fc* src, Zyl64fc* dst, uint8_t* work)
{
    // The second argument of FactorRun is the exponent sign, -1 for forward. The work buffer is
    // used as an array of doubles, hence the alignment asked for by the driver declarations.
    FactorRun<V, -1, IO, IO>{plan, 2000}.run(IO{f(src)}, IO{f(dst)}, reinterpret_cast<double*>(work));
}
void ownsDftFactorInv_64fc(const DftPlanAny* plan, const Zyl64fc* src, Zyl64fc* dst, uint8_t* work)
{
    FactorRun<V, 1, IO, IO>{plan, 2000}.run(IO{f(src)}, IO{f(dst)}, reinterpret_cast<double*>(work));
}
void ownsDftFactorFwd_C_64f(const DftPlanAny* plan, const double* srcRe, const double* srcIm, double* dstRe,
                            double* dstIm, uint8_t* work)
{
    // Split data takes the smaller limit, 500, as Double::block does for this kind.
    FactorRun<V, -1, SIO, SIO>{plan, 500}.run(SIO{f(srcRe), f(srcIm)}, SIO{dstRe, dstIm},
                                               reinterpret_cast<double*>(work));
}
void ownsDftFactorInv_C_64f(const DftPlanAny* plan, const double* srcRe, const double* srcIm, double* dstRe,
                            double* dstIm, uint8_t* work)
{
    FactorRun<V, 1, SIO, SIO>{plan, 500}.run(SIO{f(srcRe), f(srcIm)}, SIO{dstRe, dstIm},
                                              reinterpret_cast<double*>(work));
}

void ownsDftDirect_64fc(const Zyl64fc* src, Zyl64fc* dst, int64_t n, int64_t direction, const void* table,
                        uint8_t*)
{
    // A positive direction means forward and selects exponent sign -1; zero or a negative value
    // runs the inverse. The length arrives as 64 bits and is narrowed, so it must fit int32_t. The
    // work buffer is not used.
    if (direction > 0)
        directDft<V, -1>(IO{f(src)}, IO{f(dst)}, int32_t(n), table);
    else
        directDft<V, 1>(IO{f(src)}, IO{f(dst)}, int32_t(n), table);
}
void ownsDftDirect_C_64f(const double* srcRe, const double* srcIm, double* dstRe, double* dstIm, int32_t n,
                         int32_t direction, const void* table, uint8_t*)
{
    // Same mapping of direction to sign as the interleaved form. The source pointers go through f
    // to lose const, while the destination pointers can be used as they are.
    if (direction > 0)
        directDft<V, -1>(SIO{f(srcRe), f(srcIm)}, SIO{dstRe, dstIm}, n, table);
    else
        directDft<V, 1>(SIO{f(srcRe), f(srcIm)}, SIO{dstRe, dstIm}, n, table);
}

// The length argument is unnamed and ignored: the compute gets only the plan, so a caller cannot
// choose another length here.
StatusCode ownsDftChirp_64fc(const DftPlanAny* plan, const Zyl64fc* src, Zyl64fc* dst, int32_t, int32_t direction,
                             uint8_t* work)
{
    // The sign is a template argument, so the run-time direction has to choose between two
    // instantiations. The status of the chosen one is returned unchanged.
    return direction > 0 ? K::chirp<-1>(plan, IO{f(src)}, IO{f(dst)}, work)
                         : K::chirp<1>(plan, IO{f(src)}, IO{f(dst)}, work);
}
StatusCode ownsDftChirp_C_64f(const DftPlanAny* plan, const double* srcRe, const double* srcIm, double* dstRe,
                              double* dstIm, int32_t direction, uint8_t* work)
{
    // Same choice for separate real and imaginary arrays.
    return direction > 0 ? K::chirp<-1>(plan, SIO{f(srcRe), f(srcIm)}, SIO{dstRe, dstIm}, work)
                         : K::chirp<1>(plan, SIO{f(srcRe), f(srcIm)}, SIO{dstRe, dstIm}, work);
}
