// Single precision, inverse interleaved (32fc): the compute and factor driver of
// the any-length transform.
#include "transform/anylen/dft_32f.h"

using namespace zylfft;
using namespace zylfft::anylen32f;

StatusCode ownsDftInv_32fc(const Zyl32fc* src, Zyl32fc* dst, const DftPlanAny* plan, uint8_t* work)
{
    return K::interleaved<false>(src, dst, plan, work);
}

void ownsDftFactorInv_32fc(const DftPlanAny* plan, const Zyl32fc* src, Zyl32fc* dst, uint8_t* work)
{
    FactorRun<V, 1, IO, IO>{plan, 2000}.run(IO{f(src)}, IO{f(dst)}, reinterpret_cast<float*>(work));
}
