// Double precision factor plans: the drivers against one lane at a time.
#include "radix_run_check.h"

#include "transform/anylen/driver.h"

using namespace zylfft;

namespace {

TEST(DftFactorRuns, DoublePrecisionDriversMatchOneLane)
{
    runcheck::checkRuns<double>(
        [](const DftPlanAny* p, double* s, double* d, uint8_t* w) {
            ownsDftFactorFwd_64fc(p, reinterpret_cast<const Zyl64fc*>(s), reinterpret_cast<Zyl64fc*>(d), w);
        },
        [](const DftPlanAny* p, double* sr, double* si, double* dr, double* di, uint8_t* w) {
            ownsDftFactorFwd_C_64f(p, sr, si, dr, di, w);
        });
}

} // namespace
