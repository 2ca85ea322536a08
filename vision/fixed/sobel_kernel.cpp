// One-dimensional Sobel kernels: the coefficients of
// (1 + z)^(size - 1 - order) (1 - z)^order, built in place from a single 1
// in the last element by passes of neighbour sums, then of differences.
// Integer kernels wrap in 16 bits.
#include "vision/frame/frame.h"

#include <bit>
#include <cstdint>

namespace {

// Fills a caller's array with a smoothing or derivative kernel, in 16-bit integers or floats. Each
// exported generator validates its arguments, runs the shared build with its own add and subtract,
// then negates the result if sign is below zero. The array is the only storage, and a failed check
// leaves it untouched.
template <class T, class Op>
void pass(T* a, int32_t from, int32_t size, Op op)
{
    // Going upwards keeps a[i + 1] at its old value until a[i] has used it.
    for (int32_t i = from; i <= size - 2; ++i)
        a[i] = op(a[i], a[i + 1]);
}

template <class T, class Add, class Sub>
void build(T* a, int32_t size, int32_t order, Add add, Sub sub)
{
    for (int32_t i = 0; i < size - 1; ++i)
        a[i] = T(0);
    a[size - 1] = T(1);
    // Size 3, order 1: [0, 0, 1] becomes [0, 1, 1] after one sum and [-1, 0, 1] after one
    // difference.
    const int32_t smooth = size - 1 - order;
    for (int32_t j = 1; j <= smooth; ++j)
        pass(a, size - 1 - j, size, add);
    for (int32_t q = 1; q <= order; ++q)
        pass(a, size - 1 - smooth - q, size, sub);
}

StatusCode checks(const void* p, int32_t size, int32_t order)
{
    if (!p)
        return StatusNullPointer;
    if (size < 1 || size % 2 == 0 || order < 0 || order >= size)
        return StatusBadSize;
    return StatusOk;
}

}  // namespace

extern "C" {

ZYLVISION_API StatusCode zyliGenSobelKernel_16s(int16_t* pDst, int32_t kernelSize, int32_t dx, int32_t sign)
{
    const StatusCode st = checks(pDst, kernelSize, dx);
    if (st != StatusOk)
        return st;
    // At size 19, order 0, the middle coefficient 48620 is stored as -16916.
    build(
        pDst, kernelSize, dx, [](int16_t a, int16_t b) { return int16_t(uint16_t(a) + uint16_t(b)); },
        [](int16_t a, int16_t b) { return int16_t(uint16_t(a) - uint16_t(b)); });
    if (sign < 0)
        for (int32_t i = 0; i < kernelSize; ++i)
            pDst[i] = int16_t(0u - uint16_t(pDst[i]));
    return StatusOk;
}

ZYLVISION_API StatusCode zyliGenSobelKernel_32f(float* pDst, int32_t kernelSize, int32_t dx, int32_t sign)
{
    const StatusCode st = checks(pDst, kernelSize, dx);
    if (st != StatusOk)
        return st;
    build(
        pDst, kernelSize, dx, [](float a, float b) { return a + b; }, [](float a, float b) { return a - b; });
    // Flipping the sign bit also turns 0 into -0.
    if (sign < 0)
        for (int32_t i = 0; i < kernelSize; ++i)
            pDst[i] = std::bit_cast<float>(std::bit_cast<uint32_t>(pDst[i]) ^ 0x80000000u);
    return StatusOk;
}

}  // extern "C"
