// The odd-length real plan in double precision.
#include "transform/real/odd_impl.h"

// Instantiates the odd-length real transform for double: size query, build, forward and inverse
// each pass straight through to zylreal. A plan built here holds double tables, so it must be
// computed with the _64f functions.
StatusCode ownsDftRealOddSize_64f(int32_t n, int64_t* spec, int64_t* init, int64_t* work, int32_t* road)
{
    return zylreal::oddSize<double>(n, spec, init, work, road);
}

StatusCode ownsDftRealOddInit_64f(DftRealOdd* odd, int32_t n, uint8_t* mem, uint8_t* init, int32_t* work)
{
    return zylreal::oddInit<double>(odd, n, mem, init, work);
}

StatusCode ownsDftRealOddFwd_64f(const DftRealOdd* odd, int32_t n, const double* src, double* dst, uint8_t* work)
{
    return zylreal::oddFwd<double>(odd, n, src, dst, work);
}

StatusCode ownsDftRealOddInv_64f(const DftRealOdd* odd, int32_t n, const double* src, double* dst, uint8_t* work)
{
    return zylreal::oddInv<double>(odd, n, src, dst, work);
}
