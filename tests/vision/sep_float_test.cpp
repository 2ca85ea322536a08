// Separable filter, the forms with float taps (16u, 32f) in every layout
// against the two-pass reference of sep_check.h, bit for bit.
#include "vision/sep_check.h"

#include <gtest/gtest.h>

using namespace zyltest;

namespace {

template <class Ts_, class Td_, int Ch_>
struct Form {
    using Ts = Ts_;
    using Td = Td_;
    static constexpr int kCh = Ch_;
};
template <class P>
class SepFloatFilter : public ::testing::Test {};
using SepForms = ::testing::Types<Form<uint16_t, uint16_t, 1>, Form<uint16_t, uint16_t, 3>,
                                  Form<uint16_t, uint16_t, 4>, Form<float, float, 1>, Form<float, float, 3>,
                                  Form<float, float, 4>>;
TYPED_TEST_SUITE(SepFloatFilter, SepForms);

TYPED_TEST(SepFloatFilter, MatchesTheTwoPassRuleForEveryBorderRule)
{
    checkSepForm<typename TypeParam::Ts, typename TypeParam::Td, TypeParam::kCh>();
}

} // namespace
