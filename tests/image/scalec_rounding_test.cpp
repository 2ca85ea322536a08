#include "image/scalec_kit.h"

// Every rounding is in the caller's rounding mode, which the call leaves
// as it was; with every exception unmasked the results are the same and
// nothing traps.
TEST(ImageScaleC, CallersRoundingMode)
{
    forEveryScaleC(
        [](const char* name, auto f) {
            using S = typename ScaleCTypes<decltype(f)>::Src;
            using D = typename ScaleCTypes<decltype(f)>::Dst;
            GuardedImage<S> src(37, 2, 1);
            fillSource(src, 1e5);
            // Opaque constants: the reference must round them at run time,
            // in the mode under test, as the kernels do.
            volatile double mv = -1.7, av = 0.3;
            const double m = mv, a = av;
            for (const uint32_t field : {0x0000u, 0x2000u, 0x4000u, 0x6000u})
                for (const int hint : {0, 2}) {
                    GuardedImage<D> got(37, 2, 1), quiet(37, 2, 1);
                    std::vector<D> want;
                    StatusCode st = -1;
                    runUnderMxcsr(field | 0x1F80u, [&] {
                        st = f(src.ptr(), src.step(), m, a, got.ptr(), got.step(), src.roi(), hint);
                        for (int y = 0; y < 2; ++y)
                            for (int x = 0; x < 37; ++x)
                                want.push_back(refScaleC<S, D>(src.at(x, y), m, a, hint));
                    });
                    ASSERT_EQ(st, StatusOk);
                    expectImage(got, 1, [&](int x, int y, int) { return want[size_t(y) * 37 + x]; },
                                std::string(name) + " field " + std::to_string(field));
                    const uint32_t after = runUnderMxcsr(field, [&] {
                        st = f(src.ptr(), src.step(), m, a, quiet.ptr(), quiet.step(), src.roi(), hint);
                    });
                    ASSERT_EQ(st, StatusOk);
                    EXPECT_EQ(after & kMxcsrControl, field) << name;
                    expectImage(quiet, 1, [&](int x, int y, int) { return got.at(x, y); },
                                std::string(name) + " unmasked");
                }
        },
        [](const char*, auto, auto) {});
}
