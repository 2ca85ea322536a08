// Single precision, forward split (C_32f): the compute and factor driver of
// the any-length transform.
#include "transform/anylen/dft_32f.h"

using namespace zylfft;
using namespace zylfft::anylen32f;

StatusCode ownsDftFwd_C_32f(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm,
                            const DftPlanAny* plan, uint8_t* work)
{
    return K::split<true>(srcRe, srcIm, dstRe, dstIm, plan, work);
}

void ownsDftFactorFwd_C_32f(const DftPlanAny* plan, const float* srcRe, const float* srcIm, float* dstRe,
                            float* dstIm, uint8_t* work)
{
    FactorRun<V, -1, SIO, SIO>{plan, 2000}.run(SIO{f(srcRe), f(srcIm)}, SIO{dstRe, dstIm},
                                               reinterpret_cast<float*>(work));
}
