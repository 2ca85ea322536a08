// Histograms of oriented gradients against a plain reference: centred
// differences with the border rules, the orientation approximation and the
// two-bin split, the block weights from their formula, the fused sums and
// the two normalisations, for every source type and layout; the
// configuration rules, the weight table's worked values, the location list
// and the argument checks.
#include "zylimage.h"

#include "common/image_kit.h"
#include "image/filter_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

using namespace zyltest;

namespace {

// The parameters put the geometry first so that order, sigma and threshold can default. The
// aggregate below fills the fields in their declared order, which differs from the parameter
// order, so a field moved in HogConfig must be moved there too.
HogConfig config(int cell, int block, int stride, int bins, int ww, int wh, int order = 0, float sigma = 4.f,
                 float thr = 0.2f)
{
    return HogConfig{order, cell, block, stride, bins, sigma, thr, ww, wh};
}

// Owns the bytes of one initialised object: the size query decides the length and the init call
// fills it. The checks are EXPECT because a constructor cannot use the ASSERT macros, which return
// from the function. A refused configuration therefore only records failures and construction
// carries on.
struct Spec {
    std::vector<uint8_t> mem;
    HogSpec* get() { return reinterpret_cast<HogSpec*>(mem.data()); }
    explicit Spec(const HogConfig& c)
    {
        int32_t size = 0;
        EXPECT_EQ(zyliHOGGetSize(&c, &size), StatusOk);
        mem.assign(size_t(size), 0);
        EXPECT_EQ(zyliHOGInit(&c, get()), StatusOk);
    }
    // Weight w of block pixel (i, j), from the object's published layout.
    float weight(int bs, int i, int j, int w) const
    {
        float v;
        // The table starts 56 bytes in and holds four floats per block pixel, row by row. For bs =
        // 4, pixel (1, 2) and w = 3 the float index is (1 * 4 + 2) * 4 + 3 = 27, so the offset is
        // 56 + 108 = 164. The memcpy avoids reading a float through a byte pointer.
        std::memcpy(&v, mem.data() + 56 + ((size_t(i) * bs + j) * 4 + w) * 4, 4);
        return v;
    }
};

// The neighbour of a region pixel just outside one side.
template <class T>
double outside(const SourceImage<T>& s, int w, int h, int x, int y, int c, int word, const T* value)
{
    // The low four bits of the word select the rule. The four bits above mark sides whose outside
    // pixels are really in memory: 0x10 top, 0x20 bottom, 0x40 left, 0x80 right. A centred
    // difference moves along one axis only, so just one side is crossed at a time.
    const int kind = word & 0xF;
    const bool mem = (x < 0 && (word & 0x40)) || (x >= w && (word & 0x80)) || (y < 0 && (word & 0x10))
        || (y >= h && (word & 0x20));
    if (mem)
        return double(s.at(x, y, c));
    if (kind == 6)
        return double(value[c]);
    // Only the first pixel outside is ever asked for, so no general index rule is needed. Kind 3
    // mirrors without repeating the edge, so -1 becomes 1 and n becomes n - 2. The other kinds
    // that get here replicate, giving 0 and n - 1.
    const auto fix = [&](int i, int n) { return i < 0 ? (kind == 3 ? 1 : 0) : i >= n ? (kind == 3 ? n - 2 : n - 1) : i; };
    return double(s.at(fix(x, w), fix(y, h), c));
}

float theta(float x, float y)
{
    // Keeps the quotient defined for a zero gradient: x = y = 0 takes the first branch and gives 0
    // / eps + 0 = 0.
    const float eps = 2.220446e-16f;
    // The larger component goes into the denominator, and the added constant moves the result to
    // the right part of the full turn starting at 0. For (1, 1) this gives 1 / 1.28 = 0.78125,
    // close to a quarter of pi; for (-1, 0) it gives pi.
    if (x * x >= y * y)
        return x * y / (x * x + 0.28f * (y * y) + eps) + (x < 0 ? 3.1415927f : y >= 0 ? 0.f : 6.2831855f);
    return (y >= 0 ? 1.5707964f : 4.712389f) - x * y / (y * y + 0.28f * (x * x) + eps);
}

// Descriptor of the window at (wx, wy) of a w x h (trimmed) region.
template <class T>
std::vector<double> reference(const SourceImage<T>& s, int w, int h, int ch, const HogConfig& c, int wx, int wy,
                              int word, const T* value)
{
    // w and h must be the trimmed size. A column cut off by the trimming then counts as outside
    // and follows the border rule, even though the caller's region contains it.
    const int bs = c.blockSize, cs = c.cellSize, n = c.nbins;
    const auto px = [&](int x, int y, int k) {
        return (x >= 0 && y >= 0 && x < w && y < h) ? double(s.at(x, y, k)) : outside(s, w, h, x, y, k, word, value);
    };
    // Weight of a block pixel towards its cell slot, from the formulas.
    const auto w0 = [&](int i, int j) {
        // Beyond this limit the linear factor would go negative, and two negative factors would
        // multiply to a false positive weight. With cells of 4 and blocks of 8, row 5 still has
        // the factor 1 - 0.875 = 0.125, while row 6 would have 1 - 1.125 = -0.125.
        if (i >= bs - cs / 2 || j >= bs - cs / 2)
            return 0.0;
        // The linear share falls off from the centre of the first cell, whereas the Gaussian below
        // is centred on the block. The half-pixel offsets place both at pixel centres.
        const double sp = (1 - std::fabs((i + 0.5) / cs - 0.5)) * (1 - std::fabs((j + 0.5) / cs - 0.5));
        const double dy = i - bs / 2 + 0.5, dx = j - bs / 2 + 0.5;
        return sp * std::exp(-(dy * dy + dx * dx) / (2.0 * c.sigma * c.sigma));
    };
    // Blocks overlap whenever the stride is below the block size. A 64 x 128 window with blocks of
    // 16 and stride 8 has 7 x 15 = 105 blocks.
    const int nbx = (c.windowWidth - bs) / c.blockStride + 1, nby = (c.windowHeight - bs) / c.blockStride + 1;
    std::vector<double> out(size_t(nbx) * nby * 4 * n);
    for (int by = 0; by < nby; ++by)
        for (int bx = 0; bx < nbx; ++bx) {
            std::vector<double> hist(size_t(4 * n), 0.0); // [slot * n + bin]
            for (int i = 0; i < bs; ++i)
                for (int j = 0; j < bs; ++j) {
                    const int x = wx + bx * c.blockStride + j, y = wy + by * c.blockStride + i;
                    // Starting below zero lets the first channel win even with no gradient at all.
                    // The strict comparison further down keeps the earlier channel when two have
                    // equal magnitude.
                    float gx = 0, gy = 0, best = -1;
                    for (int k = 0; k < ch; ++k) {
                        const float dx = float(px(x + 1, y, k) - px(x - 1, y, k));
                        const float dy = float(px(x, y + 1, k) - px(x, y - 1, k));
                        if (dx * dx + dy * dy > best) {
                            best = dx * dx + dy * dy;
                            gx = dx;
                            gy = dy;
                        }
                    }
                    // Half a turn spans n bins, so v runs up to 2n and opposite directions end up
                    // in the same bin after the wrap.
                    const float v = float(n * 0.3183098861837907) * theta(gx, gy);
                    // Bin centres lie at half-integers, and f is the share that goes to the upper
                    // neighbour. An angle of 0 gives e = -0.5, k = -1 and f = 0.5, so the vote is
                    // split evenly between bins n - 1 and 0.
                    const float e = v - 0.5f, k = std::floor(e), f = e - k;
                    // The % operator keeps the sign of its left operand, so k = -1 needs the added
                    // n before the second modulo. With n = 8 that is -1 + 8 = 7, and b1 wraps to
                    // 0.
                    const int b0 = ((int(k) % n) + n) % n, b1 = (b0 + 1) % n;
                    const double m = std::sqrt(double(gx) * gx + double(gy) * gy);
                    // One formula serves all four cells by reflecting the pixel: slot 1 flips the
                    // row, slot 2 the column and slot 3 both. Slots therefore run down the left
                    // column of the block before the right one.
                    const double wt[4] = {w0(i, j), w0(bs - 1 - i, j), w0(i, bs - 1 - j), w0(bs - 1 - i, bs - 1 - j)};
                    for (int sl = 0; sl < 4; ++sl) {
                        hist[size_t(sl * n + b0)] += wt[sl] * m * (1 - f);
                        hist[size_t(sl * n + b1)] += wt[sl] * m * f;
                    }
                }
            // The small starting value keeps the division defined for a block without gradients,
            // whose entries then come out as 0 instead of NaN.
            double s1 = 2 * 1.1920929e-7;
            for (double v : hist)
                s1 += v * v;
            double s2 = 2.3841858e-7;
            for (double& v : hist) {
                // Entries are clipped after the first normalisation, and s2 must sum the clipped
                // values. The final division can lift an entry above the threshold again: a lone
                // entry clipped to 0.2 ends up near 1.
                v = std::min(v / std::sqrt(s1), double(c.threshold));
                s2 += v * v;
            }
            // Order 0 stores blocks row by row, any other value column by column. With 3 x 2
            // blocks, block bx = 2, by = 0 lands at position 2 in the first order and at 2 * 2 + 0
            // = 4 in the second.
            const size_t pos = c.blockOrder == 0 ? size_t(by) * nbx + bx : size_t(bx) * nby + by;
            for (size_t q = 0; q < hist.size(); ++q)
                out[pos * hist.size() + q] = hist[q] / std::sqrt(s2);
        }
    return out;
}

// The one-channel functions take the border value itself, the three-channel ones a pointer to one
// value per channel. The two pointer types let call() tell them apart at compile time.
template <class T>
using HogC1 = StatusCode (*)(const T*, int32_t, RoiSize, const RoiPoint*, int32_t, float*, const HogSpec*, BorderKind,
                             T, uint8_t*);
template <class T>
using HogC3 = StatusCode (*)(const T*, int32_t, RoiSize, const RoiPoint*, int32_t, float*, const HogSpec*, BorderKind,
                             const T*, uint8_t*);

template <class T, class F>
StatusCode call(F fn, const T* src, int32_t step, RoiSize roi, const RoiPoint* loc, int32_t n, float* dst,
                const HogSpec* spec, int word, const T* value, uint8_t* buf)
{
    // The branch has to be chosen at compile time, since each function type accepts only one of
    // the two argument lists.
    if constexpr (std::is_same_v<F, HogC1<T>>)
        return fn(src, step, roi, loc, n, dst, spec, word, value[0], buf);
    else
        return fn(src, step, roi, loc, n, dst, spec, word, value, buf);
}

// Runs one function over every case and border word, then rebuilds each descriptor with
// reference() from the same pixels. The fixed seed repeats the same images on each run.
template <class T, class F>
void checkForm(F fn, int ch, const char* name)
{
    std::mt19937 rng(47);
    struct Case {
        HogConfig cfg;
        RoiSize roi;
        std::vector<RoiPoint> loc;
    };
    // The first two cases contain a location that fits the given region but not the trimmed one.
    // In the first, x = 5 plus a width of 16 is 21, which is within 21 but beyond 20, so that
    // window has to be skipped.
    const Case cases[] = {
        {config(4, 8, 4, 8, 16, 24), {21, 30}, {{0, 0}, {5, 6}, {4, 4}}},     // trimmed to 20 x 28
        {config(2, 4, 2, 5, 8, 6, 1, 1.f, 0.3f), {11, 9}, {{2, 2}, {3, 2}, {0, 0}}}, // column order, odd bins
        {config(8, 16, 8, 9, 16, 16, 0, 8.f, 0.2f), {17, 16}, {{0, 0}}},
    };
    for (const Case& cs : cases)
        for (const int word : {0x01, 0x03, 0x06, 0xF0, 0x51, 0xA3, 0x36}) {
            SourceImage<T> src(cs.roi.width, cs.roi.height, ch, 1, rng, 300.0);
            if constexpr (!std::is_floating_point_v<T>)
                for (auto& v : src.data) // Smooth areas and ties matter as much as extremes.
                    if (rng() % 3 == 0)
                        v = T(std::is_signed_v<T> ? -7 : 7);
            const T value[3] = {T(5), T(90), T(std::is_signed_v<T> ? -40 : 40)};
            Spec spec(cs.cfg);
            int32_t bufSize = 0, descSize = 0;
            ASSERT_EQ(zyliHOGGetBufferSize(spec.get(), cs.roi, &bufSize), StatusOk);
            ASSERT_EQ(zyliHOGGetDescriptorSize(spec.get(), &descSize), StatusOk);
            std::vector<uint8_t> buf(static_cast<size_t>(bufSize));
            const size_t d = size_t(descSize) / 4;
            // Descriptor entries cannot be negative, so -1 marks floats that were never written.
            // The extra descriptor at the end shows a write beyond the last location.
            std::vector<float> dst(d * (cs.loc.size() + 1), -1.f);
            ASSERT_EQ(call<T>(fn, src.region(), src.step(), cs.roi, cs.loc.data(), int32_t(cs.loc.size()), dst.data(),
                              spec.get(), word, value, buf.data()),
                      StatusOk);
            const int bs = cs.cfg.blockSize, st = cs.cfg.blockStride;
            // Drops the columns and rows that no block on the stride grid can reach. For a width
            // of 21, blocks of 8 and stride 4, (21 - 8) % 4 = 1 leaves 20.
            const int w = cs.roi.width - (cs.roi.width - bs) % st, h = cs.roi.height - (cs.roi.height - bs) % st;
            // Counts descriptors written, not locations visited, because a skipped window leaves
            // no gap in the output.
            size_t at = 0;
            for (const RoiPoint p : cs.loc) {
                if (p.x + cs.cfg.windowWidth > w || p.y + cs.cfg.windowHeight > h)
                    continue;
                const auto want = reference(src, w, h, ch, cs.cfg, p.x, p.y, word, value);
                ASSERT_EQ(want.size(), d);
                for (size_t q = 0; q < d; ++q)
                    ASSERT_NEAR(dst[at * d + q], want[q], 2e-4)
                        << name << " word " << word << " location " << p.x << "," << p.y << " entry " << q;
                ++at;
            }
            for (size_t q = at * d; q < dst.size(); ++q)
                ASSERT_EQ(dst[q], -1.f) << name << ": written past the fitting windows";
        }
}

TEST(Hog, DescriptorsMatchReference)
{
    checkForm<uint8_t>(HogC1<uint8_t>(zyliHOG_8u32f_C1R), 1, "8u C1");
    checkForm<uint8_t>(HogC3<uint8_t>(zyliHOG_8u32f_C3R), 3, "8u C3");
    checkForm<uint16_t>(HogC1<uint16_t>(zyliHOG_16u32f_C1R), 1, "16u C1");
    checkForm<uint16_t>(HogC3<uint16_t>(zyliHOG_16u32f_C3R), 3, "16u C3");
    checkForm<int16_t>(HogC1<int16_t>(zyliHOG_16s32f_C1R), 1, "16s C1");
    checkForm<int16_t>(HogC3<int16_t>(zyliHOG_16s32f_C3R), 3, "16s C3");
    checkForm<float>(HogC1<float>(zyliHOG_32f_C1R), 1, "32f C1");
    checkForm<float>(HogC3<float>(zyliHOG_32f_C3R), 3, "32f C3");
}

TEST(Hog, ConfigurationRules)
{
    struct Row {
        HogConfig cfg;
        StatusCode want;
    };
    // Zero sigma or threshold is refused but NaN is accepted, so rewriting the check as "not
    // greater than zero" would fail the NaN row. For the sizes, (56 - 16) % 16 = 8 and (70 - 16) %
    // 8 = 6 leave windows the stride cannot tile.
    const Row rows[] = {
        {config(8, 24, 8, 9, 64, 128), StatusBadMode},  // three cells a block
        {config(8, 16, 8, 9, 64, 128), StatusOk},
        {config(1, 2, 1, 9, 8, 8), StatusBadMode},
        {config(17, 34, 17, 9, 34, 34), StatusBadMode},
        {config(8, 16, 8, 1, 64, 128), StatusBadMode},
        {config(8, 16, 8, 17, 64, 128), StatusBadMode},
        {config(8, 16, 8, 9, 64, 128, 0, 0.f), StatusBadMode},
        {config(8, 16, 8, 9, 64, 128, 0, 1.f, 0.f), StatusBadMode},
        {config(8, 16, 8, 9, 64, 128, 0, NAN, NAN), StatusOk},
        {config(8, 16, 16, 9, 56, 64), StatusBadSize},
        {config(8, 16, 12, 9, 56, 64), StatusBadMode},  // before the window
        {config(8, 16, 0, 9, 64, 128), StatusBadMode},  // a stride that cannot divide
        {config(8, 16, -8, 9, 64, 128), StatusBadMode},
        {config(8, 16, 8, 9, 15, 128), StatusBadSize},
        {config(8, 16, 8, 9, 70, 128), StatusBadSize},
        {config(2, 4, 2, 16, 1 << 20, 1 << 20), StatusBadSize}, // descriptor bytes beyond 32 bits
    };
    for (const Row& r : rows) {
        int32_t size = -1;
        EXPECT_EQ(zyliHOGGetSize(&r.cfg, &size), r.want) << r.cfg.cellSize << " " << r.cfg.blockSize << " "
                                                       << r.cfg.blockStride << " " << r.cfg.windowWidth;
        // Larger than the accepted rows need. The fill pattern lets the check below see whether a
        // refused configuration touched the first byte.
        std::vector<uint8_t> mem(size_t(16 * 64 * 64 + 72), 0xCD);
        EXPECT_EQ(zyliHOGInit(&r.cfg, reinterpret_cast<HogSpec*>(mem.data())), r.want);
        if (r.want != StatusOk) {
            EXPECT_EQ(mem[0], 0xCD) << "refused configuration written";
        }
    }
    const HogConfig ok = config(4, 8, 4, 8, 32, 48);
    int32_t size = 0;
    EXPECT_EQ(zyliHOGGetSize(&ok, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliHOGGetSize(nullptr, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliHOGGetSize(nullptr, &size), StatusNullPointer);
    EXPECT_EQ(zyliHOGInit(&ok, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliHOGInit(nullptr, nullptr), StatusNullPointer);
    ASSERT_EQ(zyliHOGGetSize(&ok, &size), StatusOk);
    // A block of 8 x 8 pixels with four floats each takes 1024 bytes, and the rest of the object
    // takes 72.
    EXPECT_EQ(size, 1096);
    Spec spec(ok);
    int32_t d = 0;
    ASSERT_EQ(zyliHOGGetDescriptorSize(spec.get(), &d), StatusOk);
    // The 32 x 48 window holds 7 x 11 = 77 blocks of 4 * 8 floats, which is 2464 floats or 9856
    // bytes.
    EXPECT_EQ(d, 9856);
    Spec big(config(8, 16, 8, 9, 64, 128));
    ASSERT_EQ(zyliHOGGetDescriptorSize(big.get(), &d), StatusOk);
    EXPECT_EQ(d, 3780 * 4);
}

TEST(Hog, WeightTable)
{
    Spec spec(config(2, 4, 2, 8, 4, 4, 0, 1.f));
    // Entry (1, 1) has the linear share 0.75 * 0.75 = 0.5625 and the Gaussian exp(-0.25) = 0.7788,
    // together 0.438075. The last row and column are out of reach of the first cell and must be
    // zero.
    const float w0[4][4] = {{0.059287f, 0.161159f, 0.053720f, 0},
                            {0.161159f, 0.438075f, 0.146025f, 0},
                            {0.053720f, 0.146025f, 0.048675f, 0},
                            {0, 0, 0, 0}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            EXPECT_NEAR(spec.weight(4, i, j, 0), w0[i][j], 2e-6) << i << "," << j;
            EXPECT_NEAR(spec.weight(4, i, j, 1), w0[3 - i][j], 2e-6) << i << "," << j;
            EXPECT_NEAR(spec.weight(4, i, j, 2), w0[i][3 - j], 2e-6) << i << "," << j;
            EXPECT_NEAR(spec.weight(4, i, j, 3), w0[3 - i][3 - j], 2e-6) << i << "," << j;
        }
}

TEST(Hog, FlatRegionAndSingleVote)
{
    const HogConfig cfg = config(2, 4, 2, 4, 4, 4);
    Spec spec(cfg);
    std::vector<uint8_t> img(16, 77), buf(16 * 12);
    std::vector<float> dst(16, -1.f);
    // A null location list with a count of 1 means the single window at the region's origin.
    ASSERT_EQ(zyliHOG_8u32f_C1R(img.data(), 4, {4, 4}, nullptr, 1, dst.data(), spec.get(), 1, 0, buf.data()), StatusOk);
    for (float v : dst)
        EXPECT_EQ(v, 0.f);
    // A horizontal ramp along +x splits every vote half and half between the
    // last bin and bin 0.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            img[size_t(y * 4 + x)] = uint8_t(10 * x);
    ASSERT_EQ(zyliHOG_8u32f_C1R(img.data(), 4, {4, 4}, nullptr, 1, dst.data(), spec.get(), 1, 0, buf.data()),
              StatusOk);
    // Votes of zero angle go only to bins 3 and 0, so the middle bins receive nothing and must be
    // exactly zero.
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(dst[size_t(c * 4 + 1)], 0.f);
        EXPECT_EQ(dst[size_t(c * 4 + 2)], 0.f);
        EXPECT_FLOAT_EQ(dst[size_t(c * 4 + 0)], dst[size_t(c * 4 + 3)]);
    }
}

TEST(Hog, ArgumentChecks)
{
    const HogConfig cfg = config(4, 8, 4, 8, 32, 48);
    Spec spec(cfg);
    std::vector<uint8_t> src(40 * 56 * 3 * 4), buf(40 * 56 * 12), bad(spec.mem);
    // One flipped bit in the first byte must be enough for the object to be rejected.
    bad[0] ^= 1;
    HogSpec* b = reinterpret_cast<HogSpec*>(bad.data());
    std::vector<float> dst(2464 * 3, -1.f);
    const RoiSize roi{40, 56};
    const RoiPoint two[2] = {{0, 0}, {0, 0}};
    int32_t n = 0;
    EXPECT_EQ(zyliHOGGetBufferSize(nullptr, roi, &n), StatusNullPointer);
    EXPECT_EQ(zyliHOGGetBufferSize(spec.get(), roi, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliHOGGetBufferSize(b, roi, &n), StatusBadContext);
    EXPECT_EQ(zyliHOGGetBufferSize(spec.get(), {40, 47}, &n), StatusBadSize);
    EXPECT_EQ(zyliHOGGetBufferSize(spec.get(), {31, 56}, &n), StatusBadSize);
    // The true size is 19,200,000,000 bytes. Cut to 32 bits it becomes 2,020,130,816, which is
    // positive and looks plausible, so a mere sign test would not catch it.
    EXPECT_EQ(zyliHOGGetBufferSize(spec.get(), {40000, 40000}, &n), StatusBadSize); // 12 bytes a pixel wraps
    ASSERT_EQ(zyliHOGGetBufferSize(spec.get(), roi, &n), StatusOk);
    EXPECT_EQ(n, 40 * 56 * 12);
    EXPECT_EQ(zyliHOGGetDescriptorSize(nullptr, &n), StatusNullPointer);
    EXPECT_EQ(zyliHOGGetDescriptorSize(spec.get(), nullptr), StatusNullPointer);
    EXPECT_EQ(zyliHOGGetDescriptorSize(b, &n), StatusBadContext);

    const uint16_t* s16 = reinterpret_cast<const uint16_t*>(src.data());
    const float* s32 = reinterpret_cast<const float*>(src.data());
    const uint8_t v3[3] = {0, 0, 0};
    const auto h8 = [&](const uint8_t* s, int step, RoiSize r, const RoiPoint* l, int c, float* d, const HogSpec* sp,
                        int word, uint8_t* bf) { return zyliHOG_8u32f_C1R(s, step, r, l, c, d, sp, word, 0, bf); };
    struct Row {
        StatusCode got, want;
    };
    // The calls run while the array is being filled, so all of them are done before the loop
    // compares codes. Several rows also fix the order of checks, such as a null border value being
    // reported before a misaligned step. The word -15 has the low byte 0xF1, which would pass if
    // the upper bits were ignored. The last row starts one row and one column in, so that its
    // in-memory neighbours exist.
    const Row rows[] = {
        {h8(src.data(), 40, roi, two, 2, dst.data(), nullptr, 1, buf.data()), StatusNullPointer},
        {h8(nullptr, 40, roi, two, 2, dst.data(), spec.get(), 1, buf.data()), StatusNullPointer},
        {h8(src.data(), 40, roi, two, 2, nullptr, spec.get(), 1, buf.data()), StatusNullPointer},
        {h8(src.data(), 40, roi, two, 2, dst.data(), spec.get(), 1, nullptr), StatusNullPointer},
        {zyliHOG_8u32f_C3R(src.data(), 120, roi, two, 2, dst.data(), spec.get(), 1, nullptr, buf.data()),
         StatusNullPointer},
        {h8(src.data(), 40, roi, two, 2, dst.data(), b, 1, buf.data()), StatusBadContext},
        {h8(src.data(), 0, roi, two, 2, dst.data(), spec.get(), 1, buf.data()), StatusBadStep},
        {h8(src.data(), 41, roi, two, 2, dst.data(), spec.get(), 1, buf.data()), StatusOk},
        {zyliHOG_16u32f_C1R(s16, 81, roi, two, 2, dst.data(), spec.get(), 1, 0, buf.data()), StatusStepNotMultiple},
        {zyliHOG_32f_C3R(s32, 482, roi, two, 2, dst.data(), spec.get(), 1, nullptr, buf.data()), StatusNullPointer},
        {zyliHOG_32f_C3R(s32, 482, roi, two, 2, dst.data(), spec.get(), 1, reinterpret_cast<const float*>(v3),
                         buf.data()),
         StatusStepNotMultiple},
        {h8(src.data(), 40, {31, 56}, two, 2, dst.data(), spec.get(), 1, buf.data()), StatusBadSize},
        {h8(src.data(), 40, {40, 47}, two, 2, dst.data(), spec.get(), 1, buf.data()), StatusBadSize},
        {h8(src.data(), 40, roi, two, 0, dst.data(), spec.get(), 1, buf.data()), StatusBadArgument},
        {h8(src.data(), 40, roi, nullptr, 2, dst.data(), spec.get(), 1, buf.data()), StatusNullPointer},
        {h8(src.data(), 40, roi, two, 2, dst.data(), spec.get(), 4, buf.data()), StatusBadBorderType},
        {h8(src.data(), 40, roi, two, 2, dst.data(), spec.get(), 0, buf.data()), StatusBadBorderType},
        {h8(src.data(), 40, roi, two, 2, dst.data(), spec.get(), 0x100 | 1, buf.data()), StatusBadBorderType},
        {h8(src.data(), 40, roi, two, 2, dst.data(), spec.get(), -15, buf.data()), StatusBadBorderType},
        {h8(src.data() + 41, 40, roi, two, 2, dst.data(), spec.get(), 0xF6, buf.data()), StatusOk},
    };
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(rows[i].got, rows[i].want) << "row " << i;
    for (size_t i = 2 * 2464; i < dst.size(); ++i)
        ASSERT_EQ(dst[i], -1.f);

    // Locations: a negative corner and a window past the right edge are
    // skipped, the rest packed.
    std::vector<float> one(2464), packed(3 * 2464, -1.f);
    // The pixels must vary, because flat windows would all give zero descriptors and the
    // comparisons below would prove nothing.
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint8_t(i * 37 + i / 40);
    // In the 40 x 56 region the 32 x 48 window fits at (4, 4), ending at 36 and 52, but at (12, 0)
    // it would end at 44. Two descriptors remain, and the third slot must stay untouched.
    const RoiPoint loc[4] = {{0, 0}, {-1, 0}, {4, 4}, {12, 0}};
    ASSERT_EQ(h8(src.data(), 40, roi, loc, 4, packed.data(), spec.get(), 1, buf.data()), StatusOk);
    ASSERT_EQ(h8(src.data(), 40, roi, nullptr, 1, one.data(), spec.get(), 1, buf.data()), StatusOk);
    for (size_t i = 0; i < 2464; ++i)
        ASSERT_EQ(packed[i], one[i]);
    ASSERT_EQ(h8(src.data(), 40, roi, loc + 2, 1, one.data(), spec.get(), 1, buf.data()), StatusOk);
    for (size_t i = 0; i < 2464; ++i)
        ASSERT_EQ(packed[2464 + i], one[i]);
    for (size_t i = 2 * 2464; i < packed.size(); ++i)
        ASSERT_EQ(packed[i], -1.f);
}

} // namespace
