// The odd-length real plan in single precision.
#include "transform/real/odd_impl.h"

// Gives the single-precision entry points of the odd-length real transform, each handing its
// arguments unchanged to the zylreal template for float; sizes are asked first, then the plan is
// built, then forward and inverse computes share it.
StatusCode ownsDftRealOddSize_32f(int32_t n, int64_t* spec, int64_t* init, int64_t* work, int32_t* road)
{
    return zylreal::oddSize<float>(n, spec, init, work, road);
}

StatusCode ownsDftRealOddInit_32f(DftRealOdd* odd, int32_t n, uint8_t* mem, uint8_t* init, int32_t* work)
{
    return zylreal::oddInit<float>(odd, n, mem, init, work);
}

StatusCode ownsDftRealOddFwd_32f(const DftRealOdd* odd, int32_t n, const float* src, float* dst, uint8_t* work)
{
    return zylreal::oddFwd<float>(odd, n, src, dst, work);
}

StatusCode ownsDftRealOddInv_32f(const DftRealOdd* odd, int32_t n, const float* src, float* dst, uint8_t* work)
{
    return zylreal::oddInv<float>(odd, n, src, dst, work);
}
