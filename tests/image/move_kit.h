// Byte images for the data-movement tests: a region of rows inside a larger
// buffer, at any alignment, with any step (padded, contiguous, zero or
// negative), guard bytes all round. A test writes the bytes it expects into
// a copy of the buffer and compares the whole buffer, so a byte written
// outside the region (or a channel that must be kept) shows as a mismatch.
#pragma once

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace zyltest {

class Canvas {
public:
    static constexpr int64_t kGuard = 96;

    // rowBytes bytes a row, `height` rows, `step` bytes apart (0 and negative
    // allowed; otherwise at least rowBytes), the first row's start `align`
    // bytes past a 64-byte boundary.
    Canvas(int64_t rowBytes, int64_t height, int64_t step, int align = 0)
        : rowBytes_(rowBytes), height_(height), step_(step)
    {
        const int64_t span = step == 0 ? rowBytes : std::llabs(step) * (height - 1) + rowBytes;
        raw_.resize(size_t(span + 2 * kGuard + 128));
        uintptr_t b = reinterpret_cast<uintptr_t>(raw_.data()) + kGuard;
        b = (b + 63) / 64 * 64 + unsigned(align);
        base_ = int64_t(b - reinterpret_cast<uintptr_t>(raw_.data()));
        if (step < 0)
            base_ += -step * (height - 1);
        for (size_t i = 0; i < raw_.size(); ++i)
            raw_[i] = uint8_t(0x5A ^ (i * 31));
    }

    template <class T = uint8_t>
    T* ptr()
    {
        return reinterpret_cast<T*>(raw_.data() + base_);
    }
    int64_t step() const { return step_; }
    int64_t rowBytes() const { return rowBytes_; }
    int64_t height() const { return height_; }
    // Index in the buffer of byte b of row y.
    size_t at(int64_t y, int64_t b) const { return size_t(base_ + step_ * y + b); }
    uint8_t& byte(int64_t y, int64_t b) { return raw_[at(y, b)]; }

    void randomize()
    {
        for (auto& v : raw_)
            v = uint8_t(rng()());
    }
    // Random bytes inside the region only.
    void randomizeRegion()
    {
        for (int64_t y = 0; y < height_; ++y)
            for (int64_t b = 0; b < rowBytes_; ++b)
                byte(y, b) = uint8_t(rng()());
    }

    std::vector<uint8_t>& raw() { return raw_; }
    const std::vector<uint8_t>& raw() const { return raw_; }

private:
    int64_t rowBytes_, height_, step_;
    int64_t base_ = 0;
    std::vector<uint8_t> raw_;
};

// The whole buffer equals `want`; reports the first mismatches with their
// row and byte when they fall inside the region.
inline void expectCanvas(const Canvas& c, const std::vector<uint8_t>& want, const std::string& what)
{
    if (c.raw() == want)
        return;
    int reported = 0;
    for (size_t i = 0; i < want.size() && reported < 4; ++i) {
        if (c.raw()[i] == want[i])
            continue;
        ADD_FAILURE() << what << ": byte " << i << " is " << int(c.raw()[i]) << ", want " << int(want[i]);
        ++reported;
    }
}

// Steps worth covering for rows of rowBytes bytes: contiguous, padded by an
// odd count, padded to a multiple of 64.
inline std::vector<int64_t> stepsFor(int64_t rowBytes)
{
    return {rowBytes, rowBytes + 7, (rowBytes + 64 + 63) / 64 * 64};
}

// Row byte widths where the copy and fill kernels change path.
inline std::vector<int> moveWidths()
{
    return {1, 2, 3, 7, 31, 32, 33, 63, 64, 65, 127, 255, 256, 257, 511, 512, 513, 1000, 2051};
}

// Mask contents worth covering: nothing, everything (0xFF and 1 alike),
// alternating pixels, and random masks of sparse, even and dense selection
// whose nonzero bytes take any value.
enum class MaskKind { None, AllFF, AllOne, Alternate, Sparse, Even, Dense };

inline std::vector<MaskKind> maskKinds()
{
    return {MaskKind::None, MaskKind::AllFF, MaskKind::AllOne, MaskKind::Alternate,
            MaskKind::Sparse, MaskKind::Even, MaskKind::Dense};
}

inline const char* maskName(MaskKind k)
{
    switch (k) {
    case MaskKind::None: return "none";
    case MaskKind::AllFF: return "all 0xFF";
    case MaskKind::AllOne: return "all 1";
    case MaskKind::Alternate: return "alternate";
    case MaskKind::Sparse: return "sparse";
    case MaskKind::Even: return "even";
    default: return "dense";
    }
}

inline void fillMask(Canvas& m, MaskKind k)
{
    for (int64_t y = 0; y < m.height(); ++y)
        for (int64_t x = 0; x < m.rowBytes(); ++x) {
            const uint64_t r = rng()();
            const uint8_t any = uint8_t(1 + (r >> 8) % 255);
            uint8_t v = 0;
            switch (k) {
            case MaskKind::None: v = 0; break;
            case MaskKind::AllFF: v = 0xFF; break;
            case MaskKind::AllOne: v = 1; break;
            case MaskKind::Alternate: v = (x + y) % 2 ? any : 0; break;
            case MaskKind::Sparse: v = r % 8 == 0 ? any : 0; break;
            case MaskKind::Even: v = r % 2 ? any : 0; break;
            case MaskKind::Dense: v = r % 8 ? any : 0; break;
            }
            m.byte(y, x) = v;
        }
}

} // namespace zyltest
