// Single precision: the small-length kernel tables, the direct DFTs and
// the chirp-z computes of the interleaved (32fc) and split (C_32f) any-length
// transforms. The computes and factor drivers are in dft_32fc_fwd.cpp,
// dft_32fc_inv.cpp, dft_32f_split_fwd.cpp and dft_32f_split_inv.cpp.
#include "zylsignal.h"

#include "transform/anylen/dft_32f.h"

using namespace zylfft;

namespace {

// Every length, the powers of two included (which reach these tables only
// through hand-built plans: the engine gives those lengths power-of-two
// plans), through the butterfly of its length.
template <int N, int Dir, bool S>
constexpr FftCodelet32fc smallI()
{
    return &smallInterleaved<float, N, Dir, S>;
}
template <int N, int Dir, bool S>
constexpr FftCodeletC32f smallS()
{
    return &smallSplit<float, N, Dir, S>;
}

} // namespace

#define ZYL_DFT_ROW(F, D, S)                                                                                          \
    {F<1, D, S>(),  F<2, D, S>(),  F<3, D, S>(),  F<4, D, S>(),  F<5, D, S>(),  F<6, D, S>(),                       \
     F<7, D, S>(),  F<8, D, S>(),  F<9, D, S>(),  F<10, D, S>(), F<11, D, S>(), F<12, D, S>(),                      \
     F<13, D, S>(), F<14, D, S>(), F<15, D, S>(), F<16, D, S>()}

const FftCodelet32fc DftCodeletTable32fc[4][16] = {ZYL_DFT_ROW(smallI, 1, true), ZYL_DFT_ROW(smallI, 1, false),
                                                   ZYL_DFT_ROW(smallI, -1, true), ZYL_DFT_ROW(smallI, -1, false)};
const FftCodeletC32f DftCodeletTableC32f[4][16] = {ZYL_DFT_ROW(smallS, 1, true), ZYL_DFT_ROW(smallS, 1, false),
                                                   ZYL_DFT_ROW(smallS, -1, true), ZYL_DFT_ROW(smallS, -1, false)};
#undef ZYL_DFT_ROW

using namespace zylfft::anylen32f;

void ownsDftDirect_32fc(const Zyl32fc* src, Zyl32fc* dst, int64_t n, int64_t direction, const void* table,
                        uint8_t*)
{
    if (direction > 0)
        directDft<V, -1>(IO{f(src)}, IO{f(dst)}, int32_t(n), table);
    else
        directDft<V, 1>(IO{f(src)}, IO{f(dst)}, int32_t(n), table);
}

void ownsDftDirect_C_32f(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm, int32_t n,
                         int32_t direction, const void* table, uint8_t*)
{
    if (direction > 0)
        directDft<V, -1>(SIO{f(srcRe), f(srcIm)}, SIO{dstRe, dstIm}, n, table);
    else
        directDft<V, 1>(SIO{f(srcRe), f(srcIm)}, SIO{dstRe, dstIm}, n, table);
}

StatusCode ownsDftChirp_32fc(const DftPlanAny* plan, const Zyl32fc* src, Zyl32fc* dst, int32_t, int32_t direction,
                             uint8_t* work)
{
    return direction > 0 ? K::chirp<-1>(plan, IO{f(src)}, IO{f(dst)}, work)
                         : K::chirp<1>(plan, IO{f(src)}, IO{f(dst)}, work);
}

StatusCode ownsDftChirp_C_32f(const DftPlanAny* plan, const float* srcRe, const float* srcIm, float* dstRe,
                              float* dstIm, int32_t direction, uint8_t* work)
{
    return direction > 0 ? K::chirp<-1>(plan, SIO{f(srcRe), f(srcIm)}, SIO{dstRe, dstIm}, work)
                         : K::chirp<1>(plan, SIO{f(srcRe), f(srcIm)}, SIO{dstRe, dstIm}, work);
}
