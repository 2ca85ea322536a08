#include "image/interp/supershift.h"

namespace {
// One row of entries; never more than taps of them.
struct Row {
    int32_t* index;
    float* weight;
    uint32_t taps;
    uint32_t n = 0;
    void put(int64_t i, double w)
    {
        if (n < taps) {
            index[n] = int32_t(i);
            weight[n] = w > 1e-10 ? float(w) : 0.0f;
            ++n;
        }
    }
    void pad()
    {
        const int32_t last = n ? index[n - 1] : 0;
        while (n < taps)
            put(last, 0.0);
    }
};
} // namespace

void ownResizeSuperShiftWeights(uint32_t srcRatio, uint32_t dstRatio, uint32_t taps, double shiftFrac,
                                int32_t* pIndex, float* pWeights, uint32_t srcLength)
{
    if (dstRatio == 0 || taps == 0)
        return;
    const double b = double(srcRatio) / double(dstRatio);
    const double c0 = shiftFrac > 1e-10 ? shiftFrac : 1.0;
    int64_t first = 0;   // source index the next position starts in
    double carry = c0;   // its covered part of that pixel
    for (uint32_t k = 0; k + 1 < dstRatio; ++k) {
        Row row{pIndex + uint64_t(k) * taps, pWeights + uint64_t(k) * taps, taps};
        if (taps <= 2) {
            // One pixel step per position: (k, c), (k + 1, b - c).
            const double c = k == 0 ? c0 : carry;
            row.put(k, c);
            row.put(int64_t(k) + 1, b - c);
            carry = 1.0 - (b - c);
            first = int64_t(k) + 1;
            row.pad();
            continue;
        }
        int64_t i = first;
        row.put(i, carry);
        double r = b - carry;
        while (r >= 1.0 && row.n <= taps - 2) {
            row.put(++i, 1.0);
            r -= 1.0;
        }
        row.put(++i, r);
        row.pad();
        carry = 1.0 - r;
        first = i;
    }
    // The last position stops at the end of the source.
    const uint32_t k = dstRatio - 1;
    Row row{pIndex + uint64_t(k) * taps, pWeights + uint64_t(k) * taps, taps};
    int64_t i = dstRatio == 1 ? 0 : first;
    const double w0 = dstRatio == 1 ? c0 : carry;
    row.put(i, w0);
    double r = b - w0;
    bool stopped = false;
    if (taps >= 3) {
        while (r >= 1.0 && row.n < taps) {
            if (i + 1 >= int64_t(srcLength)) {
                stopped = true;
                break;
            }
            row.put(++i, 1.0);
            r -= 1.0;
        }
    }
    if (!stopped && i + 1 < int64_t(srcLength))
        row.put(i + 1, r);
    row.pad();
}
