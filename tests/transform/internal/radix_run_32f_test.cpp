// Single precision factor plans: the drivers against one lane at a time.
#include "radix_run_check.h"

#include "transform/anylen/driver.h"

using namespace zylfft;

namespace {

TEST(DftFactorRuns, SinglePrecisionDriversMatchOneLane)
{
    runcheck::checkRuns<float>(
        [](const DftPlanAny* p, float* s, float* d, uint8_t* w) {
            ownsDftFactorFwd_32fc(p, reinterpret_cast<const Zyl32fc*>(s), reinterpret_cast<Zyl32fc*>(d), w);
        },
        [](const DftPlanAny* p, float* sr, float* si, float* dr, float* di, uint8_t* w) {
            ownsDftFactorFwd_C_32f(p, sr, si, dr, di, w);
        });
}

} // namespace
