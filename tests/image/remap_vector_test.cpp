// The eight-pixel row kernels against the reference: every destination
// width from 1 to 70 (whole steps, a tail, or only a tail), sources whose
// last pixels the maps reach (tight rows that end at the image's last byte,
// so that a read past it shows under the sanitizers), regions inside the
// image and one column wide at column 0, the hostile coordinates of the
// sweeps (outside, NaN, infinite, huge), and maps that stay inside the
// region.
#include "image/remap_kit.h"

namespace {

struct Shape {
    int sw, sh;
    RoiRect roi;
    bool tight;
    int pad;
};

constexpr Shape kShapes[] = {
    {5, 4, {0, 0, 5, 4}, true, 0},     {2, 2, {0, 0, 2, 2}, true, 0},  {37, 6, {0, 0, 37, 6}, true, 0},
    {37, 6, {0, 0, 37, 6}, true, 8},   {37, 6, {3, 1, 20, 3}, false, 0}, {9, 5, {0, 0, 1, 5}, true, 0},
    {9, 5, {0, 2, 9, 1}, true, 0},    {23, 9, {0, 0, 23, 9}, true, 0},
};

// Tight sources whose whole image or bottom-right corner is the region,
// for maps that stay inside it: whole groups of pixels go the vector way
// and many reach the image's last pixel.
constexpr Shape kCorners[] = {
    {5, 4, {0, 0, 5, 4}, true, 0},  {23, 9, {0, 0, 23, 9}, true, 0}, {37, 6, {34, 3, 3, 3}, true, 0},
    {9, 7, {7, 5, 2, 2}, true, 0},
};

template <class T>
void widths(int layout, int kind, uint32_t seed)
{
    const std::string name = std::string(zyltest::typeName<T>()) + "_" + remaptest::kLayouts[layout].name +
                             " kind " + std::to_string(kind);
    for (const Shape& s : kShapes)
        for (int w = 1; w <= 70; ++w) {
            const std::string what = name + " src " + std::to_string(s.sw) + "x" + std::to_string(s.sh) +
                                     " width " + std::to_string(w);
            remaptest::runCase<T>(layout, kind, s.sw, s.sh, s.roi, w, 2, seed++, what, s.tight,
                                  s.pad * int(sizeof(T)));
            if (::testing::Test::HasFailure())
                return;
        }
    for (const Shape& s : kCorners)
        for (int w = 8; w <= 24; w += 8) {
            const std::string what = name + " inside src " + std::to_string(s.sw) + "x" + std::to_string(s.sh) +
                                     " width " + std::to_string(w);
            remaptest::runCase<T>(layout, kind, s.sw, s.sh, s.roi, w, 6, seed++, what, true, 0, true);
            if (::testing::Test::HasFailure())
                return;
        }
}

TEST(RemapRows, EveryWidthAgainstReference)
{
    enum Type { U8, U16, F32 };
    struct Case {
        Type type;
        int layout, kind;
    };
    const Case cases[] = {
        // layout 0 .. 3: C1, C3, C4, AC4; kind: 1 nearest, 2 linear,
        // 4 cubic, 6 Catmull-Rom, 16 Lanczos.
        {U8, 0, 1},  {U8, 1, 1},  {U8, 3, 1},  {U8, 0, 2},  {U8, 1, 2},  {U8, 0, 4},  {U8, 1, 4},
        {U8, 0, 6},  {U8, 1, 6},  {U8, 0, 16}, {U8, 1, 16}, {U16, 0, 2}, {F32, 0, 1}, {F32, 1, 1},
        {U16, 1, 1}, {F32, 2, 1}, {F32, 0, 2}, {F32, 0, 4}, {F32, 0, 6}, {F32, 0, 16},
    };
    uint32_t seed = 7;
    for (const Case& c : cases) {
        if (c.type == U8)
            widths<uint8_t>(c.layout, c.kind, seed);
        else if (c.type == U16)
            widths<uint16_t>(c.layout, c.kind, seed);
        else
            widths<float>(c.layout, c.kind, seed);
        seed += 1000;
    }
}

} // namespace
