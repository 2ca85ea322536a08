// The 8-bit fixed-kernel row filters that no export calls: all sixty
// members against a row extended by hand, the memory flags, the second row
// of the sides-and-centre set, and worked values.
#include "vision/uncalled/uncalled.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zyltest;

namespace {

// The ways a row is continued past its ends. Mirror leaves the edge pixel out of the reflection,
// while MirrorEdge repeats it.
enum class B { Const, Repl, Wrap, Mirror, MirrorEdge };

// Gives the pixel a filter should see at x, working out the border by hand. For x = -1 (k = 1),
// Repl gives s[0], Wrap s[w - 1], Mirror s[1] and MirrorEdge s[0]. For x = w, also k = 1, they
// give s[w - 1], s[0], s[w - 2] and s[w - 1].
int outside(const uint8_t* s, int w, int x, B b, int value)
{
    if (x >= 0 && x < w)
        return s[x];
    const bool left = x < 0;
    const int k = left ? -x : x - w + 1;  // 1 or 2 pixels out
    switch (b) {
    case B::Const:
        return value;
    case B::Repl:
        return left ? s[0] : s[w - 1];
    case B::Wrap:
        return left ? s[w - k] : s[k - 1];
    case B::Mirror:
        return left ? s[k] : s[w - 1 - k];
    case B::MirrorEdge:
        return left ? s[k - 1] : s[w - k];
    }
    // Not reached for the listed borders, as each case returns.
    return 0;
}

// run(src, rowPtrs, n, rows, advance, borderValue, flags): the member with
// its own argument list behind one shape.
using Run = std::function<void(const uint8_t*, int16_t* const*, int64_t, int64_t, int64_t, int64_t, int64_t)>;
using Rule = std::function<int(int l2, int l1, int c, int r1, int r2)>;

// One filter under test. reach is the number of pixels it looks at on each side, which also sets
// the length passed to it (width minus reach). flags tells whether it takes the memory flags, and
// rule computes the expected output from five neighbours.
struct Member {
    std::string name;
    B border;
    int reach;
    bool flags;
    Run run;
    Rule rule;
};

std::vector<Member> members()
{
    const Rule scharr = [](int, int l, int c, int r, int) { return 3 * l + 10 * c + 3 * r; };
    const Rule dfwd = [](int, int l, int, int r, int) { return r - l; };
    const Rule second = [](int, int l, int c, int r, int) { return l - 2 * c + r; };
    const Rule sobel = [](int, int l, int c, int r, int) { return l + 2 * c + r; };
    const Rule box3 = [](int, int l, int c, int r, int) { return l + c + r; };
    // The opposite sign to dfwd. The five-tap derivative d5 also takes left minus right, so on the
    // row 0, 1, 2, 3, 4 it gives 0 + 2 - 6 - 4 = -8 at the centre.
    const Rule dback = [](int, int l, int, int r, int) { return l - r; };
    const Rule sides = [](int, int l, int, int r, int) { return l + r; };
    const Rule s5 = [](int l2, int, int c, int, int r2) { return l2 - 2 * c + r2; };
    const Rule d5 = [](int l2, int l1, int, int r1, int r2) { return l2 + 2 * l1 - 2 * r1 - r2; };
    const Rule b5 = [](int l2, int l1, int c, int r1, int r2) { return l2 + l1 + c + r1 + r2; };
    const Rule m5 = [](int l2, int l1, int c, int r1, int r2) { return l2 + 4 * l1 + 6 * c + 4 * r1 + r2; };
    std::vector<Member> v;
// The macros paste the set and border names into the function's name and its label. Members with
// flags already have the shape of Run and are stored directly, so a return value would be dropped.
// The others need a lambda that leaves out the arguments they lack and also expects them to return
// 0.
#define WITH_FLAGS(set, b, rule) v.push_back({#set "_" #b, B::b, 1, true, set##_##b, rule})
#define NO_FLAGS_CONST(set, reach, rule)                                                                   \
    v.push_back({#set "_Const", B::Const, reach, false,                                                    \
                 [](const uint8_t* s, int16_t* const* r, int64_t n, int64_t rows, int64_t a, int64_t bv,   \
                    int64_t) { EXPECT_EQ(set##_Const(s, r, n, rows, a, bv), 0); },                         \
                 rule})
#define NO_FLAGS(set, b, reach, rule)                                                                      \
    v.push_back({#set "_" #b, B::b, reach, false,                                                          \
                 [](const uint8_t* s, int16_t* const* r, int64_t n, int64_t rows, int64_t a, int64_t,      \
                    int64_t) { EXPECT_EQ(set##_##b(s, r, n, rows, a), 0); },                               \
                 rule})
#define FOUR_WITH_FLAGS(set, rule) \
    WITH_FLAGS(set, Const, rule);  \
    WITH_FLAGS(set, Repl, rule);   \
    WITH_FLAGS(set, Wrap, rule);   \
    WITH_FLAGS(set, Mirror, rule)
#define FOUR(set, reach, rule)            \
    NO_FLAGS_CONST(set, reach, rule);     \
    NO_FLAGS(set, Repl, reach, rule);     \
    NO_FLAGS(set, Wrap, reach, rule);     \
    NO_FLAGS(set, Mirror, reach, rule)
    FOUR_WITH_FLAGS(ownRowScharrSmooth_8u16s, scharr);
    FOUR_WITH_FLAGS(ownRowDiffForward_8u16s, dfwd);
    FOUR_WITH_FLAGS(ownRowSecondDiff_8u16s, second);
    FOUR_WITH_FLAGS(ownRowSobelSmooth_8u16s, sobel);
    FOUR(ownRowBox3N_8u16s, 1, box3);
    FOUR(ownRowScharrSmoothN_8u16s, 1, scharr);
    FOUR(ownRowDiffBackwardN_8u16s, 1, dback);
    FOUR(ownRowSobelSmoothN_8u16s, 1, sobel);
    FOUR(ownRowSecondDiffN_8u16s, 1, second);
    FOUR(ownRow5SecondDiff_8u16s, 2, s5);
    NO_FLAGS(ownRow5SecondDiff_8u16s, MirrorEdge, 2, s5);
    FOUR(ownRow5Deriv_8u16s, 2, d5);
    NO_FLAGS(ownRow5Deriv_8u16s, MirrorEdge, 2, d5);
    FOUR(ownRow5Box_8u16s, 2, b5);
    NO_FLAGS(ownRow5Box_8u16s, MirrorEdge, 2, b5);
    FOUR(ownRow5Smooth_8u16s, 2, m5);
    NO_FLAGS(ownRow5Smooth_8u16s, MirrorEdge, 2, m5);
    // The sides-and-centre set writes its centre row 64 bytes after each
    // output row (the test's layout).
    v.push_back({"ownRowSidesCentreN_8u16s_Const", B::Const, 1, false,
                 [](const uint8_t* s, int16_t* const* r, int64_t n, int64_t rows, int64_t a, int64_t bv, int64_t) {
                     // The 1024 is in bytes, which is 512 int16 values. EveryMemberEveryRule reads
                     // the centre row at that index, so the two must change together.
                     EXPECT_EQ(ownRowSidesCentreN_8u16s_Const(s, r, n, rows, a, 1024, bv), 0);
                 },
                 sides});
#define SIDES(b)                                                                                                  \
    v.push_back({"ownRowSidesCentreN_8u16s_" #b, B::b, 1, false,                                                  \
                 [](const uint8_t* s, int16_t* const* r, int64_t n, int64_t rows, int64_t a, int64_t, int64_t) { \
                     EXPECT_EQ(ownRowSidesCentreN_8u16s_##b(s, r, n, rows, a, 1024), 0);                          \
                 },                                                                                               \
                 sides})
    SIDES(Repl);
    SIDES(Wrap);
    SIDES(Mirror);
    return v;
}

// Runs each member on three padded rows and compares every output with its rule, then checks that
// the element just past the row is untouched.
TEST(Rows8u16s, EveryMemberEveryRule)
{
    const auto all = members();
    // Four sets with flags and five without, at four borders each, make 36. Four five-tap sets at
    // five borders add 20, and the sides-and-centre set adds 4.
    EXPECT_EQ(all.size(), 60u);
    for (const auto& m : all)
        for (int w : {18, 19, 24, 33, 40})
            for (int64_t flags : m.flags ? std::vector<int64_t>{0, 0x40, 0x80, 0xC0, 0x3F} : std::vector<int64_t>{0}) {
                // Two real pixels lie on each side of a row, as many as the widest filter reaches,
                // so reads allowed by the memory flags stay inside src. The flag value 0x3F sets
                // neither of the two bits tested below, so it must act like 0.
                const int rows = 3, pad = 2, stride = w + 2 * pad;
                auto src = randomVector<uint8_t>(size_t(stride) * rows);
                // Output rows of 512 int16 (1024 bytes), 16-byte aligned,
                // with the sides-and-centre second rows right after.
                std::vector<int16_t> buf(size_t(rows) * 1024 + 16, -7);
                // Rounding up moves the start by at most 15 bytes, which the 16 spare elements
                // cover. Each row then owns 1024 elements, the first 512 for the output and the
                // rest for the centre row.
                int16_t* base = reinterpret_cast<int16_t*>((reinterpret_cast<uintptr_t>(buf.data()) + 15) & ~uintptr_t(15));
                std::vector<int16_t*> ptrs;
                for (int y = 0; y < rows; ++y)
                    ptrs.push_back(base + size_t(y) * 1024);
                // For width 18 the length passed is 17 for a three-tap member and 16 for a
                // five-tap one. The advance of 2 * pad = 4 bytes skips the right padding of one
                // row and the left padding of the next.
                m.run(src.data() + pad, ptrs.data(), w - m.reach, rows, 2 * pad, 201, flags);
                for (int y = 0; y < rows; ++y) {
                    const uint8_t* s = src.data() + size_t(y) * stride + pad;
                    auto p = [&](int x) {
                        // Bit 0x40 means that the pixels left of the row are read from memory, and
                        // 0x80 does the same on the right. The border rule then applies only to
                        // the other side, or to neither for 0xC0.
                        if ((x < 0 && (flags & 0x40)) || (x >= w && (flags & 0x80)))
                            return int(s[x]);
                        return outside(s, w, x, m.border, 201);
                    };
                    for (int x = 0; x < w; ++x) {
                        // No saturation is needed here: the largest rule result is 16 * 255 =
                        // 4080. Three-tap rules ignore the two outer neighbours.
                        const int want = m.rule(p(x - 2), p(x - 1), p(x), p(x + 1), p(x + 2));
                        ASSERT_EQ(ptrs[size_t(y)][x], want) << m.name << " width " << w << " flags " << flags << " x " << x;
                        if (m.name.find("SidesCentre") != std::string::npos) {
                            // The second row holds the centre pixel times 8, at most 2040, and no
                            // border enters into it.
                            ASSERT_EQ(ptrs[size_t(y)][512 + x], 8 * s[x]) << m.name;
                        }
                    }
                    // The buffer was filled with -7, so a write one element past the width would
                    // show here.
                    ASSERT_EQ(ptrs[size_t(y)][w], -7) << m.name;
                }
            }
}

TEST(Rows8u16s, WorkedValues)
{
    std::vector<uint8_t> c(20, 255);
    alignas(16) int16_t out[32];
    int16_t* p = out;
    // The weights 1, 4, 6, 4, 1 add up to 16, so a flat row of 255 gives 16 * 255 = 4080.
    // Repeating the edge keeps the row flat at its ends too.
    EXPECT_EQ(ownRow5Smooth_8u16s_Repl(c.data(), &p, 18, 1, 0), 0);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(out[i], 4080);
    EXPECT_EQ(ownRow5Deriv_8u16s_Repl(c.data(), &p, 18, 1, 0), 0);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(out[i], 0);
    std::vector<uint8_t> r = {5, 9, 2, 7, 1, 8, 3, 6, 4, 0, 11, 13};
    // At either end Mirror puts the same pixel on both sides, so the difference vanishes: r[1] -
    // r[1] at the left and r[10] - r[10] at the right.
    ownRowDiffForward_8u16s_Mirror(r.data(), &p, 11, 1, 0, 0, 0);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[11], 0);
    EXPECT_EQ(ownRowScharrSmoothN_8u16s_Repl(r.data(), &p, 11, 1, 0), 0);
    // The repeated edge adds its outer weight of 3 to the centre's 10, giving 3 * 11 + 13 * 13 =
    // 202.
    EXPECT_EQ(out[11], 3 * r[10] + 13 * r[11]);
}

}  // namespace
