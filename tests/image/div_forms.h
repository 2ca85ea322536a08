// The two-image form test for the divisions, whose calls end with a warning
// wherever a divisor is zero: every form of arith_binary.h's BinaryForms
// (the _L ones when present) against a reference, with the status each call
// must return worked out from the data; plus the exact rounded quotient
// every integer division is measured against.
#pragma once

#include "image/arith_binary.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace zyltest {

enum class RefRound { Zero, NearEven, HalfAway };

// n * 2^-sf / d, exactly, rounded as asked and saturated to T; a zero
// divisor gives T's maximum for a positive dividend, its minimum for a
// negative one and 0 for 0. Beyond +-64 no result changes any more.
template <class T>
T refDivExact(int64_t d, int64_t n, int64_t sf, RefRound mode = RefRound::NearEven)
{
    using L = std::numeric_limits<T>;
    if (d == 0)
        return n > 0 ? L::max() : (n < 0 ? L::min() : T(0));
    sf = sf > 64 ? 64 : (sf < -64 ? -64 : sf);
    i128 num = i128(n) << (sf < 0 ? -sf : 0);
    i128 den = i128(d) << (sf > 0 ? sf : 0);
    if (den < 0) {
        num = -num;
        den = -den;
    }
    i128 q = num / den, r = num % den;
    if (r < 0) {
        r += den;
        q -= 1;
    }
    if (r != 0) {
        if (mode == RefRound::Zero)
            q += num < 0 ? 1 : 0;
        else if (2 * r > den || (2 * r == den && (mode == RefRound::HalfAway ? num > 0 : (q & 1) != 0)))
            q += 1;
    }
    return static_cast<T>(q < L::min() ? L::min() : (q > L::max() ? L::max() : q));
}

// Like checkBinaryForms, but each call must return StatusWarnDivByZero when
// zeroDivisor(a) holds for a computed element of the first source and
// StatusOk otherwise. `prepare` may plant values in the sources after they
// are filled at random.
template <class T, class Ref, class Zero, class Prepare>
void checkDivForms(const BinaryForms<T>& f, const std::vector<int>& scaleFactors, Ref ref, Zero zeroDivisor,
                   Prepare prepare)
{
    const unsigned alpha = f.stored == f.computed ? 0u : 8u;
    for (const RoiSize roi : imageSizes<T>(f.stored)) {
        GuardedImage<T> a(roi.width, roi.height, f.stored, sizeof(T));
        GuardedImage<T> b(roi.width, roi.height, f.stored, 3 * sizeof(T));
        a.fillRandom();
        b.fillRandom();
        prepare(a, b);
        const auto statusOfRows = [&](int y0, int y1) {
            for (int y = y0; y < y1; ++y)
                for (int x = 0; x < roi.width; ++x)
                    for (int c = 0; c < f.computed; ++c)
                        if (zeroDivisor(a.at(x, y, c)))
                            return StatusWarnDivByZero;
            return StatusOk;
        };
        const StatusCode status = statusOfRows(0, roi.height);
        for (const int sf : scaleFactors) {
            const std::string what = std::string(f.name) + " " + sizeName(roi) + " sf " + std::to_string(sf);
            const auto want = [&](int x, int y, int c) { return ref(a.at(x, y, c), b.at(x, y, c), sf); };

            GuardedImage<T> d(roi.width, roi.height, f.stored, 5 * sizeof(T));
            d.fillRandom();
            auto before = d.snapshot();
            ASSERT_EQ(f.r(a.ptr(), a.step(), b.ptr(), b.step(), d.ptr(), d.step(), roi, sf), status) << what;
            expectImage(d, f.computed, want, what + " R");
            d.expectOnlyRegion(before, alpha, what + " R");

            GuardedImage<T> e = b;
            before = e.snapshot();
            ASSERT_EQ(f.ir(a.ptr(), a.step(), e.ptr(), e.step(), roi, sf), status) << what;
            expectImage(e, f.computed, want, what + " IR");
            e.expectOnlyRegion(before, alpha, what + " IR");

            if (!f.rl)
                continue;
            d.fillRandom();
            before = d.snapshot();
            ASSERT_EQ(f.rl(a.ptr(), a.step(), b.ptr(), b.step(), d.ptr(), d.step(), RoiSizeL{roi.width, roi.height}, sf),
                      status)
                << what;
            expectImage(d, f.computed, want, what + " R_L");
            d.expectOnlyRegion(before, alpha, what + " R_L");

            // Through the walk, a row at a time.
            if (roi.height == 1 || sf == scaleFactors.front()) {
                e = b;
                before = e.snapshot();
                for (int y = 0; y < roi.height; ++y) {
                    ASSERT_EQ(f.irl(&a.at(0, y), kWalkStep, &e.at(0, y), kWalkStep, RoiSizeL{roi.width, 1}, sf),
                              statusOfRows(y, y + 1))
                        << what << " row " << y;
                }
                expectImage(e, f.computed, want, what + " IR_L walk");
                e.expectOnlyRegion(before, alpha, what + " IR_L walk");
            }
        }
    }
}

template <class T, class Ref, class Zero>
void checkDivForms(const BinaryForms<T>& f, const std::vector<int>& scaleFactors, Ref ref, Zero zeroDivisor)
{
    checkDivForms(f, scaleFactors, ref, zeroDivisor, [](GuardedImage<T>&, GuardedImage<T>&) {});
}

} // namespace zyltest
