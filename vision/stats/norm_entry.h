// The common body of the masked norms: checks in the family's order, the
// kernel, and the last step (root, quotient) of each kind.
#pragma once

#include "vision/stats/masked.h"

// Which result a norm export gives.
enum class NormForm { Norm, Diff, Rel };

// K is the kind's kernel set: K::template run<T, C, Q>(rows, roi) returns the
// double the kind ends with before its root (the maximum, the sum or the sum
// of squares) for quantity Q; K::kRoot says whether the result is its root.
template <class K, class T, int C, NormForm F>
inline StatusCode owncvNormEntry(const T* p1, int32_t s1, const T* p2, int32_t s2, const uint8_t* m, int32_t ms,
                                 RoiSize roi, int32_t coi, double* pValue)
{
    const bool two = F != NormForm::Norm;
    if (p1 == nullptr || (two && p2 == nullptr) || m == nullptr || pValue == nullptr)
        return StatusNullPointer;
    const StatusCode st = owncvMaskedChecks<T>(roi, C, s1, two ? &s2 : nullptr, ms, coi);
    if (st != StatusOk)
        return st;
    const MaskedRows<T> rows{p1, s1, two ? p2 : p1, two ? s2 : s1, m, ms, C, C == 3 ? coi - 1 : 0};
    if constexpr (F == NormForm::Norm) {
        const double v = K::template run<T, C, NormQ::Value>(rows, roi);
        *pValue = K::kRoot ? owncvSqrt_64f(v) : v;
    } else if constexpr (F == NormForm::Diff) {
        const double v = K::template run<T, C, NormQ::Diff>(rows, roi);
        *pValue = K::kRoot ? owncvSqrt_64f(v) : v;
    } else {
        double n, d;
        K::template runRel<T, C>(rows, roi, &n, &d);
        return owncvRelQuotient(n, d, K::kRoot, pValue);
    }
    return StatusOk;
}
