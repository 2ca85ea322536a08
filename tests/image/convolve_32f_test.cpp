// Convolution of two float images: every layout, shape and path against a
// plain double-precision reference on guarded images with buffers of
// exactly the reported size, and the automatic choice at large kernels.
#include "convolve_kit.h"

using namespace convtest;

namespace {

TEST(Conv, FloatEveryPath)
{
    const int32_t div[] = {1};
    directAndFft<float>(0, 0, div, 1, 0, 0);
}

// The automatic choice at large kernels: the valid direct path (large
// kernel, small result) and the transform.

// The automatic choice at large kernels: the valid direct path (large
// kernel, small result) and the transform.
TEST(Conv, FloatAutomaticLargeKernels)
{
    for (int ch : {1, 3, 4}) {
        check<float>(ch, {{20, 20}, {15, 15}}, kValid | kAuto, 1, 0, 0, Rule::Even, "32f valid direct");
        check<float>(ch, {{30, 50}, {16, 14}}, kValid | kAuto, 1, 0, 0, Rule::Even, "32f valid fft");
        check<float>(ch, {{100, 100}, {50, 50}}, kAuto, 1, 0, 0, Rule::Even, "32f full fft one tile");
    }
}

}  // namespace
