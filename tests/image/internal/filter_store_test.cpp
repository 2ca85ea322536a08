// The tap engine's exact-quotient store on float sums: round_mode(S / d +
// offset) for sums up to the float lanes' limit, divisors of every kind and
// offsets that bring the quotients of large sums back into range, so that a
// quotient one off would show. Vector lanes and the single-lane form against
// the plain rational rounding.
#include "image/filter/engine/tap_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

// floor division and the mode's rounding of the remainder, written from
// the definition.
int64_t refQuotient(int64_t s, int64_t d, int64_t off, int mode)
{
    if (d < 0) {
        s = -s;
        d = -d;
    }
    int64_t q = s / d, r = s % d;
    if (r < 0) {
        q -= 1;
        r += d;
    }
    q += off;
    if (r == 0)
        return q;
    if (mode == 0)
        return q < 0 ? q + 1 : q;
    if (2 * r < d)
        return q;
    if (2 * r > d)
        return q + 1;
    if (mode == 2)
        return q >= 0 ? q + 1 : q;
    return (q & 1) ? q + 1 : q;
}

template <class T>
void checkStore(int32_t divisor, int mode, std::mt19937& rng)
{
    constexpr int64_t kLimit = (int64_t(1) << 24) - 1;
    std::uniform_int_distribution<int64_t> any(-kLimit, kLimit);
    const int64_t ad = divisor < 0 ? -int64_t(divisor) : divisor;
    for (int turn = 0; turn < 400; ++turn) {
        // Eight sums around a base: exact multiples, halves and their
        // neighbours, at the ends of the range too.
        int64_t base = turn < 4 ? (turn % 2 ? kLimit - 8 : -kLimit) : any(rng);
        if (turn % 3 == 0)
            base = base / ad * ad;
        int64_t s[8];
        for (int i = 0; i < 8; ++i) {
            const int64_t pick = i < 3 ? i : i < 6 ? ad / 2 + (i - 4) : ad - 1 + (i - 6);
            s[i] = std::clamp<int64_t>(base + pick, -kLimit, kLimit);
        }
        // The offset puts the first quotient in the middle of T's range.
        const int64_t mid = (int64_t(std::numeric_limits<T>::min()) + std::numeric_limits<T>::max()) / 2;
        const int64_t off = std::clamp<int64_t>(mid - refQuotient(s[0], divisor, 0, 0), -(1 << 24), 1 << 24);
        const auto st = StoreDiv<T, float>::make(divisor, int32_t(off), mode);
        alignas(32) float lanes[8];
        for (int i = 0; i < 8; ++i)
            lanes[i] = float(s[i]);
        T vec[8], one[8];
        st.vec(_mm256_load_ps(lanes), vec);
        for (int i = 0; i < 8; ++i)
            st.one(lanes[i], one + i);
        for (int i = 0; i < 8; ++i) {
            const int64_t want = std::clamp<int64_t>(refQuotient(s[i], divisor, off, mode),
                                                     std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
            ASSERT_EQ(int64_t(vec[i]), want) << "S " << s[i] << " d " << divisor << " offset " << off << " mode " << mode;
            ASSERT_EQ(int64_t(one[i]), want) << "S " << s[i] << " d " << divisor << " offset " << off << " mode " << mode;
        }
    }
}

TEST(FilterStore, ExactQuotientsOfFloatSums)
{
    std::mt19937 rng(11);
    for (int32_t d : {1, 2, 3, 5, 7, 9, 25, 31, 64, 1000, 65537, 3 << 20, (1 << 24) - 1, 1 << 24, -7, -3, -1000})
        for (int mode : {0, 1, 2}) {
            checkStore<uint8_t>(d, mode, rng);
            checkStore<int16_t>(d, mode, rng);
        }
}

} // namespace
