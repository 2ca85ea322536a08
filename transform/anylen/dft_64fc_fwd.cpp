// Double precision, forward interleaved (64fc): the compute and factor driver of
// the any-length transform.
#include "transform/anylen/dft_64f.h"

using namespace zylfft;
using namespace zylfft::anylen64f;

StatusCode ownsDftFwd_64fc(const Zyl64fc* src, Zyl64fc* dst, const DftPlanAny* plan, uint8_t* work)
{
    return K::interleaved<true>(src, dst, plan, work);
}

void ownsDftFactorFwd_64fc(const DftPlanAny* plan, const Zyl64fc* src, Zyl64fc* dst, uint8_t* work)
{
    FactorRun<V, -1, IO, IO>{plan, 2000}.run(IO{f(src)}, IO{f(dst)}, reinterpret_cast<double*>(work));
}
