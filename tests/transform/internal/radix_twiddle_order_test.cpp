// The twiddle passes take their whole vectors in one of two loops (one
// vector a block with the blocks inner; several a block, block by block):
// each must give the bits of the same butterflies run one lane at a time,
// whatever the span, block count, layout or placement. See radix_check.h.
#include "radix_check.h"

namespace zylfft::radixcheck {
namespace {

template <class T, int R>
void checkOrders(int r)
{
    using V = Vec<T, 32 / sizeof(T)>;
    using S = PVec<T, 1>;
    constexpr int64_t W = V::W;
    const Roots<T> roots(r);
    const OddRoots<T> g = roots.view(r);
    struct Shape {
        int64_t s, count;
    } shapes[] = {{W, 5}, {W, 1}, {16, 1}, {16, 6}, {2 * W + 3, 4}, {40, 2}};
    for (const Shape& sh : shapes) {
        const int64_t n = sh.count * r * sh.s;
        const std::vector<T> tw = stageTable<T>(r, sh.s);
        const std::vector<T> x = randomData<T>(size_t(2 * n));
        Arr<T> in(n, true);
        std::memcpy(in.base(), x.data(), x.size() * sizeof(T));
        for (bool splitOut : {true, false}) {
            Arr<T> a(n, splitOut), lane(n, splitOut);
            Passes<V, R, -1>::twiddle(splitOut, in, a, sh.s, sh.count, tw.data(), g);
            Passes<S, R, -1>::twiddle(splitOut, in, lane, sh.s, sh.count, tw.data(), g);
            expectSameBits(a, lane, "out of place", r, -1);
        }
        Arr<T> inPlace(n, true), lane(n, true);
        std::memcpy(inPlace.base(), x.data(), x.size() * sizeof(T));
        Passes<V, R, 1>::twiddle(true, inPlace, inPlace, sh.s, sh.count, tw.data(), g);
        Passes<S, R, 1>::twiddle(true, in, lane, sh.s, sh.count, tw.data(), g);
        expectSameBits(inPlace, lane, "in place", r, 1);
    }
}

TEST(DftTwiddleOrders, EveryLoopGivesTheBitsOfOneLane)
{
    checkOrders<float, 3>(3);
    checkOrders<float, 15>(15);
    checkOrders<float, 0>(17);
    checkOrders<double, 5>(5);
    checkOrders<double, 16>(16);
    checkOrders<double, 0>(19);
}

} // namespace
} // namespace zylfft::radixcheck
