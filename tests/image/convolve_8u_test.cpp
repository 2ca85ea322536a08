// Convolution of two 8-bit images: every layout, shape and path against a
// plain double-precision reference on guarded images with buffers of
// exactly the reported size, and the automatic choice at large kernels.
#include "convolve_kit.h"

using namespace convtest;

namespace {

TEST(Conv, EightBitEveryPath)
{
    const int32_t div[] = {1, 2, 4, 3, 1000, -2};
    directAndFft<uint8_t>(0, 255, div, 6, 0, 15);
}

// The automatic choice at large kernels: the valid direct path (large
// kernel, small result) and the transform.
TEST(Conv, EightBitAutomaticLargeKernels)
{
    for (int ch : {1, 3, 4}) {
        check<uint8_t>(ch, {{25, 25}, {19, 19}}, kValid | kAuto, 3, 0, 255, Rule::Even, "8u valid direct");
        check<uint8_t>(ch, {{40, 37}, {19, 19}}, kValid | kAuto, 1, 0, 15, Rule::Even, "8u valid fft");
        check<uint8_t>(ch, {{70, 80}, {12, 11}}, kAuto, 1, 0, 15, Rule::Even, "8u full fft tiled");
    }
}

}  // namespace
