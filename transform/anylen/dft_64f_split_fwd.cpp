// Double precision, forward split (C_64f): the compute and factor driver of
// the any-length transform.
#include "transform/anylen/dft_64f.h"

using namespace zylfft;
using namespace zylfft::anylen64f;

StatusCode ownsDftFwd_C_64f(const double* srcRe, const double* srcIm, double* dstRe, double* dstIm,
                            const DftPlanAny* plan, uint8_t* work)
{
    return K::split<true>(srcRe, srcIm, dstRe, dstIm, plan, work);
}

void ownsDftFactorFwd_C_64f(const DftPlanAny* plan, const double* srcRe, const double* srcIm, double* dstRe,
                            double* dstIm, uint8_t* work)
{
    FactorRun<V, -1, SIO, SIO>{plan, 500}.run(SIO{f(srcRe), f(srcIm)}, SIO{dstRe, dstIm},
                                               reinterpret_cast<double*>(work));
}
