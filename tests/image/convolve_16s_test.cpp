// Convolution of two 16-bit images: every layout, shape and path against a
// plain double-precision reference on guarded images with buffers of
// exactly the reported size, and the automatic choice at large kernels.
#include "convolve_kit.h"

using namespace convtest;

namespace {

TEST(Conv, SixteenBitEveryPath)
{
    const int32_t div[] = {1, 2, 3, -1, 7};
    directAndFft<int16_t>(-300, 300, div, 5, -20, 20);
    // Saturation at both ends with full-range values.
    check<int16_t>(3, {{9, 5}, {3, 3}}, kDirect, 1, -32768, 32767, Rule::Even, "full saturated");
    check<int16_t>(4, {{9, 5}, {3, 3}}, kValid | kDirect, -1, -32768, 32767, Rule::Even, "valid saturated");
}

// The automatic choice at large kernels: the valid direct path (large
// kernel, small result) and the transform.
TEST(Conv, SixteenBitAutomaticLargeKernels)
{
    for (int ch : {1, 3, 4}) {
        check<int16_t>(ch, {{22, 22}, {20, 20}}, kValid | kAuto, 2, -300, 300, Rule::Even, "16s valid direct");
        check<int16_t>(ch, {{90, 70}, {11, 12}}, kAuto, 3, -20, 20, Rule::Even, "16s full fft tiled");
    }
}

}  // namespace
