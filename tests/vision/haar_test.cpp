// Haar classifier stages: the object (sizes, grouping, window, tilting), the
// upright and mixed applications against a plain reference of their
// arithmetic on tables sized exactly region + window (so a read past them
// is caught under the sanitizers), the traversals' agreement, a two-stage
// cascade on a synthetic face-like pattern, and the argument checks.
#include "vision/vision_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

using namespace zyltest;

namespace {

// One classifier stage in the caller's order, held twice: the float arrays feed the 32f Init calls
// and the int32 arrays the 32s ones. rects, wf and wi have one entry per rectangle, the other
// arrays one per feature. Nothing stores where a feature's rectangles begin; firstRect derives it
// from counts, so the rectangles must stay contiguous and in feature order.
struct Stage {
    std::vector<ImageRect> rects;
    std::vector<int32_t> counts;
    std::vector<float> wf, tf, v1f, v2f;
    std::vector<int32_t> wi, ti, v1i, v2i;
    // Filled in just by the mixed test. The upright tests leave it empty, so it must not be
    // indexed unless the mixed reference is running.
    std::vector<uint8_t> tilted;  // per feature, for the mixed reference
};

// A table of exactly rows x cols elements, rows packed (step = 4 cols).
template <class T>
struct Table {
    int rows = 0, cols = 0;
    std::vector<T> v;
    Table(int r, int c) : rows(r), cols(c), v(size_t(r) * c) {}
    int32_t step() const { return int32_t(cols * sizeof(T)); }
    // Coordinates are signed 64-bit so that a corner left of or above the table shows up as a
    // negative number in the range check, before the cast to size_t would turn it into a huge
    // index.
    T at(int64_t y, int64_t x) const
    {
        EXPECT_TRUE(y >= 0 && y < rows && x >= 0 && x < cols) << y << "," << x;
        return v[size_t(y) * cols + size_t(x)];
    }
};

// The 64 spare bytes absorb the 4-byte shift that specAt applies. The zero fill matters too:
// InitChecks looks for any nonzero byte to prove that a refused Init wrote nothing.
std::vector<uint8_t> alignedSpec(int32_t size)
{
    return std::vector<uint8_t>(size_t(size) + 64, 0);
}

// Object memory starting at an odd address inside the vector: nothing may
// lean on the caller's pointer being aligned.
HaarClassifierSpec* specAt(std::vector<uint8_t>& mem)
{
    // Four bytes in, the address is still a multiple of 4 but no longer of 8 or 16 on a heap that
    // hands out 16-byte aligned blocks. The pointer is recomputed from the vector at each call, so
    // it stays the same object as long as the vector is not resized.
    return reinterpret_cast<HaarClassifierSpec*>(mem.data() + 4);
}

// Builds the float stage at random and derives the integer one from it, so both describe the same
// features at different precision. Draws come from the caller's generator in a fixed sequence, so
// adding or moving a draw changes all data that follows. The tilted branch needs winW of at least
// 2, or its range 1 to winW / 2 is empty.
Stage randomStage(int n, int maxRects, int winW, int winH, bool tiltedRects, std::mt19937_64& g)
{
    Stage s;
    std::uniform_int_distribution<int> cnt(1, maxRects);
    std::uniform_real_distribution<float> wd(-3.0f, 3.0f), td(-40.0f, 40.0f), vd(-1.0f, 1.0f);
    for (int i = 0; i < n; ++i) {
        const int c = cnt(g);
        s.counts.push_back(c);
        for (int k = 0; k < c; ++k) {
            ImageRect r;
            if (!tiltedRects) {
                // The size is drawn first because it limits the position: in a window 9 wide, a
                // width of 4 leaves x from 0 to 5, so x + width never passes 9.
                r.width = std::uniform_int_distribution<int>(1, winW)(g);
                r.height = std::uniform_int_distribution<int>(1, winH)(g);
                r.x = std::uniform_int_distribution<int>(0, winW - r.width)(g);
                r.y = std::uniform_int_distribution<int>(0, winH - r.height)(g);
            } else {
                // Top corner (x, y), w down-right, h down-left, inside winW x winH.
                r.height = std::uniform_int_distribution<int>(1, winW / 2)(g);
                r.width = std::uniform_int_distribution<int>(1, winW / 2)(g);
                // The left corner lies at column x - height, so this lower bound keeps it at -1 or
                // more. That is still inside the tilted table, because referenceStage starts one
                // column further in for tilted features. The upper bound keeps the right corner x
                // + width within winW.
                r.x = std::uniform_int_distribution<int>(r.height - 1, winW - r.width)(g);
                // The bottom corner is at y + width + height, which this keeps within winH. With a
                // 10 x 10 window and both extents at 5 the only choice left is y = 0.
                r.y = std::uniform_int_distribution<int>(0, std::max(0, winH - r.width - r.height))(g);
            }
            s.rects.push_back(r);
            const float w = wd(g);
            s.wf.push_back(w);
            // Scaling by 4 before rounding keeps some of the fraction: 1.3 becomes 5, and the
            // range is -12 to 12. The threshold below is rounded without a scale and the two
            // values are scaled by 100, so integer and float stages are not expected to decide
            // alike; each is compared with its own reference.
            s.wi.push_back(int32_t(std::lround(w * 4)));
        }
        const float t = td(g);
        s.tf.push_back(t);
        s.ti.push_back(int32_t(std::lround(t)));
        s.v1f.push_back(vd(g));
        s.v2f.push_back(vd(g));
        s.v1i.push_back(int32_t(std::lround(s.v1f.back() * 100)));
        s.v2i.push_back(int32_t(std::lround(s.v2f.back() * 100)));
    }
    return s;
}

// Stored order of upright Init: two-rectangle features, three, then others.
std::vector<int> storedOrder(const Stage& s, bool grouped)
{
    std::vector<int> order;
    // The mixed reference takes this path, since its stage is either already regrouped by
    // reordered or comes from a tilted Init, which keeps the caller's order.
    if (!grouped) {
        for (size_t i = 0; i < s.counts.size(); ++i)
            order.push_back(int(i));
        return order;
    }
    // One pass per group keeps the caller's order inside a group: counts {2, 3, 1, 2} give 0, 3,
    // 1, 2. The order matters to the reference because float feature values are added one after
    // another and their rounding depends on the sequence.
    for (int g = 0; g < 3; ++g)
        for (size_t i = 0; i < s.counts.size(); ++i) {
            const int c = s.counts[i];
            // Group 0 takes two rectangles, group 1 three, and group 2 all other counts, so a
            // single-rectangle feature comes after a three-rectangle one.
            if ((c == 2 ? 0 : c == 3 ? 1 : 2) == g)
                order.push_back(int(i));
        }
    return order;
}

// Running sum of the counts: {2, 3, 1, 2} gives first rectangles 0, 2, 5, 6. The indices follow
// the caller's feature order, so they stay valid when features are visited in stored order.
std::vector<int> firstRect(const Stage& s)
{
    std::vector<int> f(s.counts.size());
    int k = 0;
    for (size_t i = 0; i < s.counts.size(); ++i) {
        f[i] = k;
        k += s.counts[i];
    }
    return f;
}

// Corner elements (row, col) of a rectangle relative to the reference
// element: P0, P1, P2, P3 with sum I(P0) - I(P1) - I(P2) + I(P3).
void corners(const ImageRect& r, bool tilted, int64_t* rc)
{
    // Widened before adding, so that corner sums are not computed in the rectangle's own integer
    // type.
    const int64_t x = r.x, y = r.y, w = r.width, h = r.height;
    if (!tilted) {
        // Bottom right, bottom left, top right, top left. For {2, 3, 4, 5} that is (8, 6), (8, 2),
        // (3, 6), (3, 2) as (row, column).
        const int64_t p[8] = {y + h, x + w, y + h, x, y, x + w, y, x};
        std::memcpy(rc, p, sizeof p);
    } else {
        // Bottom, left, right, top: width runs down-right from the top corner and height
        // down-left. For {3, 1, 2, 2} the corners are (5, 3), (3, 1), (3, 5), (1, 3) as (row,
        // column).
        const int64_t p[8] = {y + w + h, x + w - h, y + h, x - h, y + w, x + w, y, x};
        std::memcpy(rc, p, sizeof p);
    }
}

// The arithmetic to imitate. F32 reads float tables and sums in float, S32F reads int32 tables but
// weighs and sums in float, and S32 is integer throughout with a scale factor on the feature sum.
enum class Form { F32, S32F, S32 };

// Plain reference of one stage at every positive pixel; returns the count.
template <class TabT, class NormT>
int referenceStage(Form form, bool mixed, const Stage& s, const Table<TabT>& I, const Table<TabT>* J,
                   const std::vector<NormT>& norm, std::vector<uint8_t>& mask, RoiSize roi, double stage, int sf)
{
    // An upright Init regroups features, so the reference has to walk them in the same stored
    // order to add the float values in the same sequence. A mixed stage is handed over in stored
    // order already.
    const auto order = storedOrder(s, !mixed);
    const auto first = firstRect(s);
    int count = 0;
    for (int py = 0; py < roi.height; ++py)
        for (int px = 0; px < roi.width; ++px) {
            // A zero means an earlier stage rejected the pixel: it is neither evaluated nor
            // counted, and stays zero. This is what lets stages be chained over one mask.
            uint8_t& m = mask[size_t(py) * roi.width + px];
            if (!m)
                continue;
            const NormT N = norm[size_t(py) * roi.width + px];
            float sf32 = 0.0f;
            int32_t si = 0;
            for (int i : order) {
                // The test of mixed comes first because s.tilted is empty for upright stages.
                const bool tilt = mixed && s.tilted[i];
                const Table<TabT>& T = tilt ? *J : I;
                // Tilted corners count from the element one row and one column further on. A left
                // corner at column -1, the smallest randomStage makes, then lands on column 0 for
                // the first pixel.
                const int64_t oy = tilt ? py + 1 : py, ox = tilt ? px + 1 : px;
                const int c = s.counts[i];
                std::vector<double> rs;  // exact rectangle values (wrapped for ints)
                std::vector<float> rf;
                std::vector<int64_t> ri;
                for (int k = 0; k < c; ++k) {
                    int64_t p[8];
                    corners(s.rects[first[i] + k], tilt, p);
                    const TabT a = T.at(oy + p[0], ox + p[1]), b = T.at(oy + p[2], ox + p[3]),
                               cc = T.at(oy + p[4], ox + p[5]), d = T.at(oy + p[6], ox + p[7]);
                    if constexpr (std::is_same_v<TabT, float>) {
                        rf.push_back(((a - b) - cc) + d);
                    } else {
                        // Unsigned arithmetic wraps modulo 2^32, where signed overflow would be
                        // undefined. Intermediate differences may therefore wrap freely, and the
                        // result is right whenever the true rectangle sum fits in int32.
                        const int32_t v = int32_t(uint32_t(a) - uint32_t(b) - uint32_t(cc) + uint32_t(d));
                        rf.push_back(float(v));
                        ri.push_back(v);
                    }
                }
                if (form == Form::S32) {
                    int64_t F = 0;
                    for (int k = 0; k < c; ++k)
                        F += int64_t(s.wi[first[i] + k]) * ri[k];
                    // The feature sum is scaled up by 2^-sf rather than the threshold down, so no
                    // bits are lost. It multiplies because the sum can be negative. With sf = -2 a
                    // sum of 10 counts as 40, which is not below 3 x 10 = 30, so the second value
                    // is chosen. sf must be 0 or negative here, and small enough in size for a
                    // 64-bit shift.
                    const bool below = (F * (int64_t(1) << -sf)) < int64_t(N) * s.ti[i];
                    si += below ? s.v1i[i] : s.v2i[i];
                    continue;
                }
                float F = 0.0f;
                int k = 0;
                // With int32 tables and float sums, long features are accumulated in parallel
                // lanes: 4 for the upright call, 8 for the mixed one. Each fma rounds, so the
                // grouping of terms can change the last bits of F and flip a close comparison. A
                // feature with fewer rectangles than lanes is summed one by one.
                const int lanes = form == Form::S32F ? (mixed ? 8 : 4) : 0;
                if (lanes && c >= lanes) {
                    float l[8] = {};
                    // Whole groups go to the lanes and the rest to the loop below. For 11
                    // rectangles and 8 lanes, 0 to 7 fill the lanes and 8 to 10 follow singly; for
                    // 9 rectangles and 4 lanes each lane gets two and one is left over.
                    const int m4 = c - c % lanes;
                    for (; k < m4; ++k)
                        l[k % lanes] = std::fma(rf[k], s.wf[first[i] + k], l[k % lanes]);
                    // Float addition is not associative, so the lanes are folded in this exact
                    // pairing, odd lanes and even lanes separately and then together. Simplifying
                    // it to a running sum could change the rounded result.
                    F = lanes == 4 ? (l[1] + l[3]) + (l[0] + l[2])
                                   : ((l[1] + l[5]) + (l[3] + l[7])) + ((l[0] + l[4]) + (l[2] + l[6]));
                }
                // Carries on from the lane total, or from 0 if no lanes were used. The plain
                // product for the first rectangle of an upright F32 feature rounds as an fma onto
                // zero does, differing at most in the sign of a zero, which the comparison
                // ignores.
                for (; k < c; ++k)
                    F = (k == 0 && form == Form::F32 && !mixed) ? s.wf[first[i]] * rf[0]
                                                                : std::fma(rf[k], s.wf[first[i] + k], F);
                // The comparison is strict, so a sum equal to threshold x norm selects the second
                // value. The product is formed in single precision, like the sum it is compared
                // with.
                sf32 = sf32 + (F < s.tf[i] * float(N) ? s.v1f[i] : s.v2f[i]);
            }
            // Also strict: a stage sum equal to the threshold keeps the pixel. The double argument
            // is narrowed here to the type the tested call takes, so -0.2 becomes the same float
            // as -0.2f.
            const bool reject = form == Form::S32 ? si < int32_t(stage) : sf32 < float(stage);
            // A kept pixel's mask byte is left as it was rather than set to a fixed value, and the
            // tests compare whole masks to check this.
            if (reject)
                m = 0;
            else
                ++count;
        }
    return count;
}

// Tables and norms for one region, built from a single random source so that the float and int32
// forms describe the same pixels. Norms are packed at roi.width per row, which is why the callers
// pass a step of 4 * roi.width.
struct Fixture {
    RoiSize roi;
    RoiSize win;
    // If and Jf must stay declared ahead of Ii and Ji: members are initialised in declaration
    // order, and the integer tables take their dimensions from the float ones.
    Table<float> If, Jf;
    Table<int32_t> Ii, Ji;
    std::vector<float> normF;
    std::vector<int32_t> normI;
    // Source of (roi + win) pixels; upright tables of one more row and
    // column, tilted ones of two more; the region reads exactly up to them.
    Fixture(RoiSize r, RoiSize w, std::mt19937_64& g)
        : roi(r), win(w), If(r.height + w.height + 1, r.width + w.width + 1),
          Jf(r.height + w.height + 2, r.width + w.width + 2), Ii(If.rows, If.cols), Ji(Jf.rows, Jf.cols)
    {
        // A 37 x 5 region with a 9 x 7 window gives a 46 x 12 source, upright tables of 13 rows by
        // 47 columns and tilted ones of 14 by 48.
        const int sw = r.width + w.width, sh = r.height + w.height;
        std::vector<uint8_t> src(size_t(sw) * sh);
        for (auto& v : src)
            v = uint8_t(g());
        const RoiSize sr{sw, sh};
        // EXPECT rather than ASSERT, because the fatal macros return from the enclosing function
        // and cannot be used in a constructor.
        EXPECT_EQ(zyliIntegral_8u32f_C1R(src.data(), sw, If.v.data(), If.step(), sr, 0.0f), StatusOk);
        EXPECT_EQ(zyliIntegral_8u32s_C1R(src.data(), sw, Ii.v.data(), Ii.step(), sr, 0), StatusOk);
        EXPECT_EQ(zyliTiltedIntegral_8u32f_C1R(src.data(), sw, Jf.v.data(), Jf.step(), sr, 0.0f), StatusOk);
        EXPECT_EQ(zyliTiltedIntegral_8u32s_C1R(src.data(), sw, Ji.v.data(), Ji.step(), sr, 0), StatusOk);
        std::uniform_real_distribution<float> nd(0.5f, 3.0f);
        for (int i = 0; i < r.width * r.height; ++i) {
            normF.push_back(nd(g));
            // Truncated after scaling by 8, so 1.3 becomes 10. As the float norm is at least 0.5,
            // the integer one is at least 4 and cannot truncate to zero.
            normI.push_back(int32_t(normF.back() * 8));
        }
    }
};

TEST(HaarObject, SizesGroupingAndWindow)
{
    const int32_t counts2[] = {2};
    int32_t size = 0;
    const int32_t two[] = {2};
    EXPECT_EQ(zyliHaarClassifierGetSize(DataType32f, {10, 4}, two, 1, &size), StatusOk);
    // The exact byte counts are pinned, so a change in the object's layout shows up here. For the
    // same region and counts the integer object is 112 bytes smaller than the float one.
    EXPECT_EQ(size, 376);
    EXPECT_EQ(zyliHaarClassifierGetSize(DataType32s, {10, 4}, two, 1, &size), StatusOk);
    EXPECT_EQ(size, 264);
    // The first count is valid and the second is not, so the check has to reach past the first
    // feature.
    const int32_t bad[] = {2, 0};
    struct {
        DataTypeCode t;
        RoiSize roi;
        const int32_t* c;
        int32_t n;
        int32_t* out;
        StatusCode want;
    } cases[] = {
        {DataType32f, {10, 4}, nullptr, 1, &size, StatusNullPointer},
        {DataType32f, {10, 4}, counts2, 1, nullptr, StatusNullPointer},
        {DataType32f, {10, 4}, counts2, 0, &size, StatusBadSize},
        {DataType32f, {0, 4}, counts2, 1, &size, StatusBadSize},
        {DataType32f, {10, 0}, counts2, 1, &size, StatusBadSize},
        {DataType32f, {10, 4}, bad, 2, &size, StatusBadSize},
        {DataType8u, {10, 4}, counts2, 1, &size, StatusBadDataType},
    };
    for (auto& c : cases) {
        // A marker value: a refused call must leave the caller's size alone, so it has to read -7
        // again afterwards.
        size = -7;
        EXPECT_EQ(zyliHaarClassifierGetSize(c.t, c.roi, c.c, c.n, c.out), c.want);
        EXPECT_EQ(size, -7);
    }
    // A size the 32-bit answer cannot hold is refused, not wrapped.
    const int32_t huge[] = {INT32_MAX / 2, INT32_MAX / 2};
    // The two counts add up to 2147483646, which still fits in int32. It is the byte size computed
    // from them that does not.
    EXPECT_EQ(zyliHaarClassifierGetSize(DataType32s, {1, 1}, huge, 2, &size), StatusBadSize);

    // Counts {2, 3, 1, 2}: stored as features 0 and 3, then 1, then 2.
    const int32_t counts[] = {2, 3, 1, 2};
    std::vector<ImageRect> rects(8, ImageRect{0, 0, 1, 1});
    // Index 5 because features 0 and 1 use rectangles 0 to 4. It reaches column 2 + 4 = 6 and row
    // 3 + 5 = 8, while the 1 x 1 rectangles at the origin reach 1, so it alone sets the window
    // checked below.
    rects[5] = {2, 3, 4, 5};  // feature 2's rectangle: window 6 x 8
    std::vector<float> w(8, 1.0f), t(4, 0.0f), v1(4, 1.0f), v2(4, 0.0f);
    ASSERT_EQ(zyliHaarClassifierGetSize(DataType32f, {16, 16}, counts, 4, &size), StatusOk);
    auto mem = alignedSpec(size);
    HaarClassifierSpec* spec = specAt(mem);
    ASSERT_EQ(zyliHaarClassifierInit_32f(spec, rects.data(), w.data(), t.data(), v1.data(), v2.data(), counts, 4),
              StatusOk);
    const uint8_t* base = reinterpret_cast<const uint8_t*>(spec);
    const int wantIndex[] = {0, 3, 1, 2}, wantCount[] = {2, 2, 3, 1};
    for (int i = 0; i < 4; ++i) {
        // Feature records start 64 bytes into the object and are 32 bytes long. The rectangle
        // count is at offset 0; the word at offset 28 holds the caller's feature index shifted
        // left by 8, with the low byte free for the tilt flag. Feature 3, stored second, therefore
        // reads 768. memcpy avoids relying on alignment.
        int32_t c, tilt;
        std::memcpy(&c, base + 64 + 32 * i, 4);
        std::memcpy(&tilt, base + 64 + 32 * i + 28, 4);
        EXPECT_EQ(c, wantCount[i]) << i;
        EXPECT_EQ(tilt, wantIndex[i] << 8) << i;
    }
    RoiSize win{};
    EXPECT_EQ(zyliGetHaarClassifierSize_32f(spec, &win), StatusOk);
    EXPECT_EQ(win.width, 6);
    EXPECT_EQ(win.height, 8);
    EXPECT_EQ(zyliGetHaarClassifierSize_32s(spec, nullptr), StatusNullPointer);
}

TEST(HaarObject, InitChecks)
{
    const int32_t one[] = {1}, zero[] = {0};
    const float f1[] = {1.0f};
    const int32_t i1[] = {1};
    auto mem = alignedSpec(1024);
    HaarClassifierSpec* spec = specAt(mem);
    ImageRect r{0, 0, 1, 1};
    EXPECT_EQ(zyliHaarClassifierInit_32f(nullptr, &r, f1, f1, f1, f1, one, 1), StatusNullPointer);
    EXPECT_EQ(zyliHaarClassifierInit_32f(spec, &r, f1, f1, f1, nullptr, one, 1), StatusNullPointer);
    EXPECT_EQ(zyliHaarClassifierInit_32s(spec, &r, i1, i1, i1, i1, one, 0), StatusBadSize);
    EXPECT_EQ(zyliHaarClassifierInit_32s(spec, &r, i1, i1, i1, i1, zero, 1), StatusBadSize);
    // The refused calls above must not have written a byte, and that includes the four bytes in
    // front of the object.
    EXPECT_TRUE(std::all_of(mem.begin(), mem.end(), [](uint8_t b) { return b == 0; }));
    struct {
        ImageRect r;
        bool tilted;
        StatusCode want;
    } cases[] = {
        {{0, 0, 0, 1}, false, StatusBadArgument}, {{0, 0, 1, 0}, false, StatusBadArgument},
        {{-1, 0, 1, 1}, false, StatusBadArgument}, {{0, -1, 1, 1}, false, StatusBadArgument},
        {{0, 0, 3, 2}, true, StatusBadArgument},  {{1, 0, 3, 2}, true, StatusOk},
        {{INT32_MAX, 0, 1, 1}, false, StatusBadArgument},
    };
    // A tilted rectangle needs x - height of at least -1: {0, 0, 3, 2} gives -2 and is refused,
    // {1, 0, 3, 2} gives -1 and passes. The INT32_MAX row has a right edge that int32 cannot hold.
    // One refused row follows the accepted one, so the corner read after the loop also depends on
    // a refusal leaving the object as it was.
    for (auto& c : cases) {
        const StatusCode st = c.tilted ? zyliTiltedHaarClassifierInit_32f(spec, &c.r, f1, f1, f1, f1, one, 1)
                                       : zyliHaarClassifierInit_32f(spec, &c.r, f1, f1, f1, f1, one, 1);
        EXPECT_EQ(st, c.want) << c.r.x << "," << c.r.y << "," << c.r.width << "," << c.r.height;
    }
    // The accepted tilted rectangle's left corner is one column left of the
    // reference element: P1 = (-1, 2).
    int32_t p1[2];
    // Past the 64-byte header, the single 32-byte feature record and the 8 bytes of P0. Corners
    // are stored as (column, row), the reverse of the pairs that corners() returns.
    std::memcpy(p1, reinterpret_cast<uint8_t*>(spec) + 64 + 32 + 8, 8);
    EXPECT_EQ(p1[0], -1);
    EXPECT_EQ(p1[1], 2);
}

TEST(HaarObject, TiltFeaturesOnce)
{
    const int32_t counts[] = {1, 1};
    const ImageRect rects[] = {{1, 2, 3, 4}, {0, 0, 2, 2}};
    const int32_t w[] = {1, 1}, t[] = {0, 0}, v[] = {0, 0};
    auto mem = alignedSpec(1024);
    HaarClassifierSpec* spec = specAt(mem);
    ASSERT_EQ(zyliHaarClassifierInit_32s(spec, rects, w, t, v, v, counts, 2), StatusOk);
    const uint8_t none[] = {0, 0}, first[] = {1, 0};
    EXPECT_EQ(zyliTiltHaarFeatures_32s(nullptr, 1, spec), StatusNullPointer);
    // With no feature selected the call succeeds without changing the object, so the whole memory
    // is compared with this copy.
    const auto before = mem;
    EXPECT_EQ(zyliTiltHaarFeatures_32s(none, 1, spec), StatusOk);
    EXPECT_EQ(mem, before);
    EXPECT_EQ(zyliTiltHaarFeatures_32s(first, 1, spec), StatusOk);
    // Integer form, nonzero selector: (x, y + 2w), (x - w, y + w), (x + w, y + w), (x, y).
    int32_t p[8], tilt;
    // With two features the corners begin after the header and two 32-byte records, at 64 + 64.
    // Eight int32 values are the four (column, row) corners of feature 0's only rectangle.
    std::memcpy(p, reinterpret_cast<uint8_t*>(spec) + 64 + 64, 32);
    std::memcpy(&tilt, reinterpret_cast<uint8_t*>(spec) + 64 + 28, 4);
    // From x = 1, y = 2, width = 3: (1, 2 + 6), (1 - 3, 2 + 3), (1 + 3, 2 + 3), (1, 2). The height
    // of 4 plays no part in the integer form.
    const int32_t want[8] = {1, 8, -2, 5, 4, 5, 1, 2};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(p[k], want[k]) << k;
    // Feature index 0 shifted left by 8, plus the tilt flag in the low byte.
    EXPECT_EQ(tilt, 1);
    // A feature already turned is refused, since its stored corners no longer describe an upright
    // rectangle.
    EXPECT_EQ(zyliTiltHaarFeatures_32s(first, 1, spec), StatusBadArgument);

    // Float form, selector 0: the rectangle's bottom-left corner becomes the
    // tilted rectangle's bottom corner.
    const float wf[] = {1, 1}, tf[] = {0, 0}, vf[] = {0, 0};
    // Initialising again over the same memory clears the tilt flag, which is what allows feature 0
    // to be turned a second time.
    ASSERT_EQ(zyliHaarClassifierInit_32f(spec, rects, wf, tf, vf, vf, counts, 2), StatusOk);
    EXPECT_EQ(zyliTiltHaarFeatures_32f(first, 0, spec), StatusOk);
    std::memcpy(p, reinterpret_cast<uint8_t*>(spec) + 64 + 64, 32);
    // The bottom corner is (x, y + height) = (1, 6). Going up-left by the height of 4 gives (-3,
    // 2), going up-right by the width of 3 gives (4, 3), and both steps together give the top
    // corner (0, -1). Here width and height take each other's diagonal compared with a tilted
    // Init.
    const int32_t want0[8] = {1, 6, -3, 2, 4, 3, 0, -1};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(p[k], want0[k]) << k;
    auto tiltedInit = alignedSpec(1024);
    const ImageRect tilted[] = {{3, 0, 2, 2}};
    ASSERT_EQ(zyliTiltedHaarClassifierInit_32f(specAt(tiltedInit), tilted, wf, tf, vf, vf, counts, 1), StatusOk);
    // No feature is selected, yet the call is refused: an object from a tilted Init is not
    // accepted for turning at all.
    EXPECT_EQ(zyliTiltHaarFeatures_32f(none, 0, specAt(tiltedInit)), StatusBadArgument);
}

// maxRects is an upper limit drawn per feature. Limits above 4, and above 8 for the mixed calls,
// are what let features reach the lane sums and their leftovers.
struct ApplyCase {
    RoiSize roi;
    int features, maxRects;
};

TEST(HaarApply, MatchesReferenceInEveryFormAndTraversal)
{
    // The fixed seed makes failures repeatable. The cases share one generator, so inserting a case
    // changes the data of those after it.
    std::mt19937_64 g(11);
    const ApplyCase cases[] = {{{1, 1}, 1, 2}, {{37, 5}, 6, 9}, {{300, 3}, 4, 12}, {{19, 11}, 8, 5}};
    for (const auto& c : cases) {
        const RoiSize win{9, 7};
        Fixture fx(c.roi, win, g);
        Stage s = randomStage(c.features, c.maxRects, win.width, win.height, false, g);
        int32_t size = 0;
        // The float size is used for both objects; the sizes test shows the integer object needing
        // less for the same input.
        ASSERT_EQ(zyliHaarClassifierGetSize(DataType32f, c.roi, s.counts.data(), c.features, &size), StatusOk);
        auto mf = alignedSpec(size), mi = alignedSpec(size);
        HaarClassifierSpec* sf = specAt(mf);
        HaarClassifierSpec* si = specAt(mi);
        ASSERT_EQ(zyliHaarClassifierInit_32f(sf, s.rects.data(), s.wf.data(), s.tf.data(), s.v1f.data(),
                                             s.v2f.data(), s.counts.data(), c.features),
                  StatusOk);
        ASSERT_EQ(zyliHaarClassifierInit_32s(si, s.rects.data(), s.wi.data(), s.ti.data(), s.v1i.data(),
                                             s.v2i.data(), s.counts.data(), c.features),
                  StatusOk);
        RoiSize got{};
        zyliGetHaarClassifierSize_32f(sf, &got);
        // The stage's own window may be smaller than win, as the rectangles are random, but never
        // larger. The tables are sized from win, so this has to hold before the apply calls read
        // them.
        ASSERT_LE(got.width, win.width);
        ASSERT_LE(got.height, win.height);
        const size_t area = size_t(c.roi.width) * c.roi.height;
        auto mask0 = std::vector<uint8_t>(area);
        // About a quarter of the pixels start rejected. The others get varied values from 1 to
        // 255, so a call that normalised kept bytes to one value would be caught.
        for (auto& m : mask0)
            m = uint8_t(g() % 4 ? (g() % 255 + 1) : 0);
        const float stageF = -0.5f;
        // Single precision table, every traversal.
        {
            auto want = mask0;
            const int wc = referenceStage(Form::F32, false, s, fx.If, (Table<float>*)nullptr, fx.normF, want,
                                          c.roi, stageF, 0);
            const int32_t A = int32_t(area);
            // The count passed in need not match the mask: for 300 x 3 the values are 0, 112, 225
            // and 900. Whatever it says on entry, the resulting mask and count must be the same.
            for (int32_t entry : {0, A >> 3, A >> 2, A}) {
                // A fresh copy each time, because the call zeroes rejected pixels in place and the
                // next entry value must start from the same mask.
                auto mask = mask0;
                int32_t pos = entry;
                ASSERT_EQ(zyliApplyHaarClassifier_32f_C1R(fx.If.v.data() + 0, fx.If.step(), fx.normF.data(),
                                                          4 * c.roi.width, mask.data(), c.roi.width, c.roi, &pos,
                                                          stageF, sf),
                          StatusOk);
                EXPECT_EQ(mask, want) << c.roi.width << " entry " << entry;
                EXPECT_EQ(pos, wc);
            }
        }
        {
            auto want = mask0, mask = mask0;
            const int wc = referenceStage(Form::S32F, false, s, fx.Ii, (Table<int32_t>*)nullptr, fx.normF, want,
                                          c.roi, stageF, 0);
            int32_t pos = 0;
            // Takes the float object with the int32 table; the integer object belongs to the 32s
            // call below.
            ASSERT_EQ(zyliApplyHaarClassifier_32s32f_C1R(fx.Ii.v.data(), fx.Ii.step(), fx.normF.data(),
                                                         4 * c.roi.width, mask.data(), c.roi.width, c.roi, &pos,
                                                         stageF, sf),
                      StatusOk);
            EXPECT_EQ(mask, want);
            EXPECT_EQ(pos, wc);
        }
        // Scale -2 multiplies feature sums by 4 before the threshold test, while 0 compares them
        // as they are.
        for (int scale : {0, -2}) {
            auto want = mask0, mask = mask0;
            const int wc = referenceStage(Form::S32, false, s, fx.Ii, (Table<int32_t>*)nullptr, fx.normI, want,
                                          c.roi, -20, scale);
            int32_t pos = 0;
            ASSERT_EQ(zyliApplyHaarClassifier_32s_C1RSfs(fx.Ii.v.data(), fx.Ii.step(), fx.normI.data(),
                                                         4 * c.roi.width, mask.data(), c.roi.width, c.roi, &pos,
                                                         -20, si, scale),
                      StatusOk);
            EXPECT_EQ(mask, want) << "scale " << scale;
            EXPECT_EQ(pos, wc);
        }
    }
}

// The stage as an upright Init stores it: two-rectangle features, three,
// then the others.
Stage reordered(const Stage& s)
{
    const auto order = storedOrder(s, true);
    const auto first = firstRect(s);
    Stage o;
    // Copies each feature together with its slice of rectangles. Counts {2, 3, 1, 2} come out as
    // {2, 2, 3, 1}, with the rectangles in the order 0, 1, 6, 7, 2, 3, 4, 5. The tilt flag moves
    // along, so s.tilted must have one entry per feature.
    for (int i : order) {
        const size_t f = size_t(i);
        o.counts.push_back(s.counts[f]);
        o.tilted.push_back(s.tilted[f]);
        for (int k = 0; k < s.counts[f]; ++k) {
            const size_t q = size_t(first[f] + k);
            o.rects.push_back(s.rects[q]);
            o.wf.push_back(s.wf[q]);
            o.wi.push_back(s.wi[q]);
        }
        o.tf.push_back(s.tf[f]);
        o.ti.push_back(s.ti[f]);
        o.v1f.push_back(s.v1f[f]);
        o.v2f.push_back(s.v2f[f]);
        o.v1i.push_back(s.v1i[f]);
        o.v2i.push_back(s.v2i[f]);
    }
    return o;
}

TEST(HaarApply, MixedMatchesReference)
{
    std::mt19937_64 g(12);
    for (const ApplyCase& c : {ApplyCase{{1, 1}, 2, 3}, ApplyCase{{23, 6}, 7, 11}, ApplyCase{{9, 4}, 3, 17}}) {
        const RoiSize win{10, 10};
        Fixture fx(c.roi, win, g);
        const size_t area = size_t(c.roi.width) * c.roi.height;
        // kind 0: an upright Init with every other feature turned by the tilt
        // call (selector 1 keeps the top corner); kind 1: a tilted Init. The
        // rectangles fit both readings inside the window.
        for (int kind = 0; kind < 2; ++kind) {
            Stage s = randomStage(c.features, c.maxRects, win.width, win.height, true, g);
            std::vector<uint8_t> tm(size_t(c.features));
            s.tilted.resize(size_t(c.features));
            // Kind 1 marks all features, kind 0 those with an odd index. The flags follow the
            // caller's feature order, not the stored one, and reordered later carries them over
            // for the reference.
            for (int i = 0; i < c.features; ++i)
                s.tilted[size_t(i)] = tm[size_t(i)] = uint8_t(kind || i % 2);
            // The integer tilt uses the width for both diagonal extents.
            Stage si = s;
            // Squaring with the smaller side makes a 4 x 2 rectangle 2 x 2, so the width-only
            // integer tilt and the reference's corners agree. Taking the smaller side also means
            // no rectangle grows out of the window.
            if (!kind)
                for (size_t q = 0; q < si.rects.size(); ++q)
                    si.rects[q].width = si.rects[q].height = std::min(si.rects[q].width, si.rects[q].height);
            int32_t size = 0;
            ASSERT_EQ(zyliHaarClassifierGetSize(DataType32f, c.roi, s.counts.data(), c.features, &size), StatusOk);
            auto mf = alignedSpec(size), mi = alignedSpec(size);
            HaarClassifierSpec* specF = specAt(mf);
            HaarClassifierSpec* specI = specAt(mi);
            if (kind) {
                ASSERT_EQ(zyliTiltedHaarClassifierInit_32f(specF, s.rects.data(), s.wf.data(), s.tf.data(),
                                                           s.v1f.data(), s.v2f.data(), s.counts.data(), c.features),
                          StatusOk);
                ASSERT_EQ(zyliTiltedHaarClassifierInit_32s(specI, si.rects.data(), si.wi.data(), si.ti.data(),
                                                           si.v1i.data(), si.v2i.data(), si.counts.data(),
                                                           c.features),
                          StatusOk);
            } else {
                ASSERT_EQ(zyliHaarClassifierInit_32f(specF, s.rects.data(), s.wf.data(), s.tf.data(), s.v1f.data(),
                                                     s.v2f.data(), s.counts.data(), c.features),
                          StatusOk);
                ASSERT_EQ(zyliTiltHaarFeatures_32f(tm.data(), 1, specF), StatusOk);
                ASSERT_EQ(zyliHaarClassifierInit_32s(specI, si.rects.data(), si.wi.data(), si.ti.data(),
                                                     si.v1i.data(), si.v2i.data(), si.counts.data(), c.features),
                          StatusOk);
                ASSERT_EQ(zyliTiltHaarFeatures_32s(tm.data(), 1, specI), StatusOk);
            }
            // The grouping is applied to upright Inits only; a tilted Init keeps the caller's
            // order, so its stage goes to the reference unchanged.
            const Stage rf = kind ? s : reordered(s), ri = kind ? si : reordered(si);
            std::vector<uint8_t> mask0(area);
            for (auto& m : mask0)
                m = uint8_t(g() % 3 ? 1 + g() % 9 : 0);
            {
                auto want = mask0, mask = mask0;
                const int wc = referenceStage(Form::F32, true, rf, fx.If, &fx.Jf, fx.normF, want, c.roi, -0.2, 0);
                // An impossible count on entry: the call has to replace it, not add to it or trust
                // it.
                int32_t pos = -1;
                ASSERT_EQ(zyliApplyMixedHaarClassifier_32f_C1R(fx.If.v.data(), fx.If.step(), fx.Jf.v.data(),
                                                               fx.Jf.step(), fx.normF.data(), 4 * c.roi.width,
                                                               mask.data(), c.roi.width, c.roi, &pos, -0.2f, specF),
                          StatusOk);
                EXPECT_EQ(mask, want) << "kind " << kind;
                EXPECT_EQ(pos, wc);
            }
            {
                auto want = mask0, mask = mask0;
                const int wc = referenceStage(Form::S32F, true, rf, fx.Ii, &fx.Ji, fx.normF, want, c.roi, -0.2, 0);
                int32_t pos = -1;
                ASSERT_EQ(zyliApplyMixedHaarClassifier_32s32f_C1R(fx.Ii.v.data(), fx.Ii.step(), fx.Ji.v.data(),
                                                                  fx.Ji.step(), fx.normF.data(), 4 * c.roi.width,
                                                                  mask.data(), c.roi.width, c.roi, &pos, -0.2f,
                                                                  specF),
                          StatusOk);
                EXPECT_EQ(mask, want) << "kind " << kind;
                EXPECT_EQ(pos, wc);
            }
            {
                auto want = mask0, mask = mask0;
                // Scale -1 doubles the integer feature sums before they are compared.
                const int wc = referenceStage(Form::S32, true, ri, fx.Ii, &fx.Ji, fx.normI, want, c.roi, -10, -1);
                int32_t pos = -1;
                ASSERT_EQ(zyliApplyMixedHaarClassifier_32s_C1RSfs(fx.Ii.v.data(), fx.Ii.step(), fx.Ji.v.data(),
                                                                  fx.Ji.step(), fx.normI.data(), 4 * c.roi.width,
                                                                  mask.data(), c.roi.width, c.roi, &pos, -10,
                                                                  specI, -1),
                          StatusOk);
                EXPECT_EQ(mask, want) << "kind " << kind;
                EXPECT_EQ(pos, wc);
            }
        }
    }
}

// One tilted rectangle of weight 1 over impulse sources: the pixels it
// covers at region pixel (0, 0).
TEST(HaarApply, TiltedRectangleCoverage)
{
    // A tilted rectangle of width w and height h covers 2wh pixels, so 1 x 1 covers two and 2 x 2
    // covers eight. The lists are in row-major order, matching the scan that fills got.
    struct {
        ImageRect r;
        std::vector<std::pair<int, int>> covered;  // (row, column)
    } cases[] = {
        {{2, 0, 1, 1}, {{1, 2}, {1, 3}}},
        {{3, 1, 2, 2}, {{2, 3}, {2, 4}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {4, 3}, {4, 4}}},
    };
    for (auto& c : cases) {
        const int32_t one[] = {1};
        // An impulse inside the rectangle gives a sum of 1, not below 0.5, so the feature yields 1
        // and the pixel is kept. Outside, the sum 0 yields 0, which is under the stage threshold
        // of 0.5, and the pixel is rejected.
        const float w[] = {1.0f}, t[] = {0.5f}, v1[] = {0.0f}, v2[] = {1.0f};
        auto mem = alignedSpec(1024);
        HaarClassifierSpec* spec = specAt(mem);
        ASSERT_EQ(zyliTiltedHaarClassifierInit_32f(spec, &c.r, w, t, v1, v2, one, 1), StatusOk);
        const int S = 8;
        std::vector<std::pair<int, int>> got;
        for (int y = 0; y < S; ++y)
            for (int x = 0; x < S; ++x) {
                std::vector<uint8_t> src(S * S, 0);
                src[size_t(y * S + x)] = 1;
                std::vector<float> I((S + 1) * (S + 1)), J((S + 2) * (S + 2));
                ASSERT_EQ(zyliIntegral_8u32f_C1R(src.data(), S, I.data(), 4 * (S + 1), {S, S}, 0.0f), StatusOk);
                ASSERT_EQ(zyliTiltedIntegral_8u32f_C1R(src.data(), S, J.data(), 4 * (S + 2), {S, S}, 0.0f),
                          StatusOk);
                const float norm = 1.0f;
                // Has to be nonzero before each call, or the pixel would be skipped and look
                // uncovered.
                uint8_t m = 1;
                int32_t pos = 0;
                ASSERT_EQ(zyliApplyMixedHaarClassifier_32f_C1R(I.data(), 4 * (S + 1), J.data(), 4 * (S + 2), &norm,
                                                               4, &m, 1, {1, 1}, &pos, 0.5f, spec),
                          StatusOk);
                if (m)
                    got.emplace_back(y, x);
            }
        EXPECT_EQ(got, c.covered) << c.r.x << "," << c.r.y;
        EXPECT_EQ(got.size(), size_t(2 * c.r.width * c.r.height));
    }
}

// The pattern: a darker eye band over a lighter cheek band, with a light
// bridge between the eyes. Stage 1 asks for the eye band darker than the
// band below; stage 2 for the bridge lighter than the eyes beside it.
TEST(HaarApply, TwoStageCascadeFindsFacePattern)
{
    const int W = 64, H = 48, fw = 12, fh = 12, fx0 = 37, fy0 = 21;
    std::mt19937_64 g(5);
    std::vector<uint8_t> img(size_t(W * H));
    for (auto& v : img)
        v = uint8_t(100 + g() % 40);
    for (int y = 0; y < fh; ++y)
        for (int x = 0; x < fw; ++x) {
            uint8_t v = 200;                          // face
            if (y >= 2 && y < 5)
                v = (x >= 5 && x < 7) ? 210 : 40;     // eyes, light bridge
            img[size_t((fy0 + y) * W + fx0 + x)] = v;
        }
    // Leaves room for the 12 x 12 window at the last region pixel. The result is 52 x 36, with the
    // pattern's corner at (37, 21) inside it.
    const RoiSize roi{W - fw, H - fh};
    std::vector<int32_t> I(size_t((W + 1) * (H + 1)));
    ASSERT_EQ(zyliIntegral_8u32s_C1R(img.data(), W, I.data(), 4 * (W + 1), {W, H}, 0), StatusOk);
    std::vector<float> norm(size_t(roi.width * roi.height), 1.0f);

    // Stage 1: one two-rectangle feature: eyes (rows 2-4) minus the band
    // below (rows 5-7), below -3000 to count.
    const ImageRect r1[] = {{0, 2, 12, 3}, {0, 5, 12, 3}};
    // On the pattern an eye row sums to 10 x 40 + 2 x 210 = 820, so the eye band is 2460 and the
    // band below 12 x 3 x 200 = 7200. The difference of -4740 is below -3000 and yields 1.
    // Background noise of 100 to 139 can reach no lower than -1404.
    const float w1[] = {1.0f, -1.0f}, t1[] = {-3000.0f}, a1[] = {1.0f}, b1[] = {0.0f};
    const int32_t c1[] = {2};
    // Stage 2: one three-rectangle feature: 2 x bridge minus both eyes' inner
    // parts, above 2000 to count.
    const ImageRect r2[] = {{5, 2, 2, 3}, {3, 2, 2, 3}, {7, 2, 2, 3}};
    // The bridge sums to 6 x 210 = 1260 and each eye part to 6 x 40 = 240, so the feature is 2520
    // - 480 = 2040, just over 2000. The weights cancel on a flat area, giving 0. The two values
    // are swapped against stage 1 because here the high side must pass.
    const float w2[] = {2.0f, -1.0f, -1.0f}, t2[] = {2000.0f}, a2[] = {0.0f}, b2[] = {1.0f};
    const int32_t c2[] = {3};
    int32_t size = 0;
    // Sized for the stage with three rectangles and used for both objects.
    ASSERT_EQ(zyliHaarClassifierGetSize(DataType32f, roi, c2, 1, &size), StatusOk);
    auto m1 = alignedSpec(size), m2 = alignedSpec(size);
    ASSERT_EQ(zyliHaarClassifierInit_32f(specAt(m1), r1, w1, t1, a1, b1, c1, 1), StatusOk);
    ASSERT_EQ(zyliHaarClassifierInit_32f(specAt(m2), r2, w2, t2, a2, b2, c2, 1), StatusOk);
    std::vector<uint8_t> mask(size_t(roi.width * roi.height), 255);
    int32_t pos = roi.width * roi.height;
    ASSERT_EQ(zyliApplyHaarClassifier_32s32f_C1R(I.data(), 4 * (W + 1), norm.data(), 4 * roi.width, mask.data(),
                                                 roi.width, roi, &pos, 0.5f, specAt(m1)),
              StatusOk);
    EXPECT_GT(pos, 0);
    const int32_t afterFirst = pos;
    // Runs on the mask and count left by the first stage, so it can only remove pixels, which is
    // why the count may not grow.
    ASSERT_EQ(zyliApplyHaarClassifier_32s32f_C1R(I.data(), 4 * (W + 1), norm.data(), 4 * roi.width, mask.data(),
                                                 roi.width, roi, &pos, 0.5f, specAt(m2)),
              StatusOk);
    EXPECT_LE(pos, afterFirst);
    EXPECT_EQ(pos, 1);
    // The survivor sits where the pattern was drawn and still has the 255 it started with.
    EXPECT_EQ(mask[size_t(fy0 * roi.width + fx0)], 255);
}

TEST(HaarApply, EdgesOfTheDecision)
{
    // One feature: the pixel itself (1 x 1) below threshold x norm gives 1,
    // else 0; stage threshold 1: kept exactly when value < threshold x norm;
    // a stage sum equal to the stage threshold keeps the pixel.
    const int W = 6, H = 1;
    // Two rows of source although the region is one row high, giving a table of 7 columns by 3
    // rows.
    std::vector<uint8_t> src = {0, 10, 20, 30, 40, 50, 0, 0, 0, 0, 0, 0};
    std::vector<int32_t> I(size_t((W + 1) * 3));
    ASSERT_EQ(zyliIntegral_8u32s_C1R(src.data(), W, I.data(), 4 * (W + 1), {W, 2}, 0), StatusOk);
    const ImageRect r{0, 0, 1, 1};
    const int32_t one[] = {1}, w[] = {1}, t[] = {10}, v1[] = {1}, v2[] = {0};
    auto mem = alignedSpec(1024);
    ASSERT_EQ(zyliHaarClassifierInit_32s(specAt(mem), &r, w, t, v1, v2, one, 1), StatusOk);
    const std::vector<int32_t> norm = {3, 3, 3, 3, 3, 3};  // threshold x norm = 30
    const RoiSize roi{W - 1, H};
    // The value 30 equals threshold x norm and is dropped, which pins the strict comparison. Under
    // scale -2 the value 10 already counts as 40, and only 0 stays below.
    struct {
        int sf;
        std::vector<uint8_t> want;
    } cases[] = {
        {0, {7, 7, 7, 0, 0}},   // 0, 10, 20 < 30
        {-2, {7, 0, 0, 0, 0}},  // 0, 40, 80 against 30
    };
    for (auto& c : cases) {
        std::vector<uint8_t> mask = {7, 7, 7, 7, 7};
        int32_t pos = 0;
        ASSERT_EQ(zyliApplyHaarClassifier_32s_C1RSfs(I.data(), 4 * (W + 1), norm.data(), 4 * W, mask.data(), W,
                                                     roi, &pos, 1, specAt(mem), c.sf),
                  StatusOk);
        EXPECT_EQ(mask, c.want) << c.sf;
        EXPECT_EQ(pos, int32_t(std::count(c.want.begin(), c.want.end(), 7)));
    }
    // An all-zero mask stays so, and counts 0 whatever the count on entry.
    std::vector<uint8_t> zero(5, 0);
    int32_t pos = 99;
    ASSERT_EQ(zyliApplyHaarClassifier_32s_C1RSfs(I.data(), 4 * (W + 1), norm.data(), 4 * W, zero.data(), W, roi,
                                                 &pos, 1, specAt(mem), 0),
              StatusOk);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(zero, std::vector<uint8_t>(5, 0));
}

TEST(HaarApply, ArgumentChecksInOrder)
{
    float I[64] = {}, N[16] = {};
    uint8_t M[16] = {1};
    int32_t pos = 5;
    const ImageRect r{0, 0, 1, 1};
    const int32_t one[] = {1};
    const float f1[] = {1.0f};
    auto mem = alignedSpec(1024);
    HaarClassifierSpec* spec = specAt(mem);
    ASSERT_EQ(zyliHaarClassifierInit_32f(spec, &r, f1, f1, f1, f1, one, 1), StatusOk);
    auto blank = alignedSpec(1024);  // never initialised: no work area
    const RoiSize roi{2, 2};
    // Each row is passed to both calls, and up and mixed give the status expected from each.
    // Faults in J or js concern the mixed call alone, so the upright one succeeds there. The first
    // row is wrong in several ways at once and shows that null pointers are reported ahead of a
    // bad size.
    struct {
        const float* I;
        int32_t is;
        const float* J;
        int32_t js;
        const float* N;
        int32_t ns;
        uint8_t* M;
        int32_t ms;
        RoiSize roi;
        int32_t* pos;
        HaarClassifierSpec* spec;
        StatusCode up, mixed;
    } cases[] = {
        {nullptr, 12, I, 16, nullptr, 8, nullptr, 2, {0, 0}, nullptr, nullptr, StatusNullPointer,
         StatusNullPointer},
        {I, 12, nullptr, 16, N, 8, M, 2, roi, &pos, spec, StatusOk, StatusNullPointer},
        {I, 12, I, 16, N, 8, M, 2, roi, nullptr, spec, StatusNullPointer, StatusNullPointer},
        {I, 12, I, 16, N, 8, M, 2, {0, 2}, &pos, spec, StatusBadSize, StatusBadSize},
        {I, 4, I, 16, N, 8, M, 2, roi, &pos, spec, StatusBadStep, StatusBadStep},
        {I, 12, I, 4, N, 8, M, 2, roi, &pos, spec, StatusOk, StatusBadStep},
        {I, 12, I, 16, N, 8, M, 1, roi, &pos, spec, StatusBadStep, StatusBadStep},
        {I, 13, I, 16, N, 8, M, 2, roi, &pos, spec, StatusStepNotMultiple, StatusStepNotMultiple},
        {I, 12, I, 18, N, 8, M, 2, roi, &pos, spec, StatusOk, StatusStepNotMultiple},
        {I, 12, I, 16, N, 8, M, 2, roi, &pos, specAt(blank), StatusNullPointer, StatusOk},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto& c = cases[i];
        // Taken anew for each row, as the calls that succeed are allowed to write to M.
        uint8_t before[16];
        std::memcpy(before, M, 16);
        pos = 5;
        EXPECT_EQ(zyliApplyHaarClassifier_32f_C1R(c.I, c.is, c.N, c.ns, c.M, c.ms, c.roi, c.pos, 0.5f, c.spec), c.up)
            << i;
        // A refused call must leave both the count and the mask untouched.
        if (c.up != StatusOk) {
            EXPECT_EQ(pos, 5) << i;
            EXPECT_EQ(std::memcmp(before, M, 16), 0) << i;
        }
        EXPECT_EQ(zyliApplyMixedHaarClassifier_32f_C1R(c.I, c.is, c.J, c.js, c.N, c.ns, c.M, c.ms, c.roi, c.pos,
                                                       0.5f, c.spec),
                  c.mixed)
            << i;
    }
    int32_t Ii[64] = {}, Ni[16] = {};
    const int32_t i1[] = {1};
    // Turns the same memory into an integer object, since the calls below take one.
    ASSERT_EQ(zyliHaarClassifierInit_32s(spec, &r, i1, i1, i1, i1, one, 1), StatusOk);
    // A positive scale factor is refused by both integer calls.
    EXPECT_EQ(zyliApplyHaarClassifier_32s_C1RSfs(Ii, 12, Ni, 8, M, 2, roi, &pos, 0, spec, 1), StatusBadArgument);
    EXPECT_EQ(zyliApplyMixedHaarClassifier_32s_C1RSfs(Ii, 12, Ii, 16, Ni, 8, M, 2, roi, &pos, 0, spec, 1),
              StatusBadArgument);
    // A scale far beyond the width of a 64-bit shift is still accepted. Just the status is
    // checked, as referenceStage could not form this shift.
    EXPECT_EQ(zyliApplyHaarClassifier_32s_C1RSfs(Ii, 12, Ni, 8, M, 2, roi, &pos, 0, spec, -80), StatusOk);
}

}  // namespace
