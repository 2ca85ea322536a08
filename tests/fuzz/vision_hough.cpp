// Hough lines (whole plane and a searched range), probabilistic Hough
// segments and line sampling, on feature images of scattered and drawn
// lines: steps of every kind (tiny, at the accepted limits and past them,
// NaN, infinite, negative), capacities from none to more than enough,
// thresholds, gaps and lengths (hostile ones too), searched ranges upside
// down, huge or NaN, any caller rounding mode, and upward images where a
// negative step is allowed. Work buffers, objects, line arrays and the
// sampled line are exactly the sizes reported or needed, all guarded;
// calls the size queries turn away get a token buffer and must be refused
// too. Checks: nothing but the outputs changes, refused calls change
// nothing (but the count the range form clears), lines lie on the grid and
// in the searched range, segment ends are feature pixels inside the image,
// the caller's rounding mode survives, and sampled lines match the
// digital line's closed form.
// fuzz-links: vision/hough vision/subpix signal/scalar
#include "zylvision.h"

#include "frame/vision_kit.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using zylfuzz::Array;
using zylfuzz::Guarded;
using zylfuzz::Image;
using zylfuzz::Margins;
using zylfuzz::Reader;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Buffers above this are not worth a fuzzing run.
constexpr int64_t kMaxBuffer = 1 << 18;

float rhoStep(uint32_t b, int32_t w, int32_t h)
{
    const float wh = float(w + h);
    const float k[] = {0.5f, 1.0f, 1.5f, 2.0f, 3.0f, 0.25f, wh, std::nextafter(wh, 2 * wh),
                       float(2 * (w + h) + 1), 3.0f * wh, 1e-3f, kNaN, kInf, 0.0f, -1.0f, 0.7f};
    return k[b % 16];
}

float thetaStep(uint32_t b)
{
    const float k[] = {float(3.14159265358979 / 180), 0.01f, 0.05f, 0.1f, 0.3f, 0.5f, 1.0f, 3.0f,
                       3.14159f, 3.2f, 1e-7f, kNaN, kInf, 0.0f, -0.1f, 0.0174f};
    return k[b % 16];
}

// Feature pixels: scattered ones and a few drawn lines.
std::unique_ptr<Image> features(Reader& in, int32_t w, int32_t h, int64_t pad, bool up)
{
    std::vector<uint8_t> px(static_cast<size_t>(w) * size_t(h));
    const uint32_t density = in.take(1) % 4;
    for (auto& p : px)
        p = (in.take(1) & 0x0F) < density ? uint8_t(1 + in.take(1) % 255) : 0;
    const uint32_t lines = in.take(1) % 4;
    for (uint32_t k = 0; k < lines; ++k) {
        const int32_t x0 = int32_t(in.take(1) % uint32_t(w)), y0 = int32_t(in.take(1) % uint32_t(h));
        const int32_t x1 = int32_t(in.take(1) % uint32_t(w)), y1 = int32_t(in.take(1) % uint32_t(h));
        const int32_t n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int32_t i = 0; i <= n; ++i) {
            const int32_t x = n ? x0 + (x1 - x0) * i / n : x0, y = n ? y0 + (y1 - y0) * i / n : y0;
            px[size_t(y) * size_t(w) + size_t(x)] = 255;
        }
    }
    size_t i = 0;
    return zylfuzz::imageOf<uint8_t>(w, h, 1, Margins{}, pad, [&] { return px[i++]; }, up);
}

int roundingMode(uint32_t b)
{
    const int k[] = {FE_TONEAREST, FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO};
    return k[b % 5];
}

// Both detectors of lines: whole plane, or a range of it.
int runLines(Reader& in, bool region)
{
    const RoiSize roi{int32_t(1 + in.take(1) % 48), int32_t(1 + in.take(1) % 24)};
    const PolarPoint32f delta{rhoStep(in.take(1), roi.width, roi.height), thetaStep(in.take(1))};
    const uint32_t o = in.take(1);
    int32_t m = int32_t(1 + in.take(1) % 8);
    if ((o & 3) == 3)
        m = (o & 4) ? 0 : 64;
    int32_t threshold = int32_t(in.take(1) % 12);
    if ((o & 0x18) == 0x18)
        threshold = -threshold;
    const bool up = (o & 0xE0) == 0xE0;
    auto img = features(in, roi.width, roi.height, int64_t(in.take(1) % 8), up);
    int32_t bufSize = -1;
    const StatusCode gs = zyliHoughLineGetSize_8u_C1R(roi, delta, m, &bufSize);
    if (gs == StatusOk && bufSize > kMaxBuffer)
        return 0;
    // A token buffer where the query refused: the detector must refuse too.
    Guarded buf(gs == StatusOk ? size_t(bufSize) : 64, in.take(1) % 32);
    Array<PolarPoint32f> lines(size_t(m > 0 ? m : 0));
    Array<int32_t> count(1);
    PolarPoint32f range[2];
    for (PolarPoint32f& p : range) {
        const uint32_t a = in.take(1), b = in.take(1);
        p.rho = float(int32_t(a % 64) - 32) * 1.5f;
        p.theta = float(b % 64) * 0.07f - 0.5f;
        if (a >= 0xF8) {
            const float k[] = {kNaN, 1e20f, -1e20f, kInf, -kInf, 4e9f, -4e9f, 0.0f};
            p.rho = k[a & 7];
        }
        if (b >= 0xF8) {
            const float k[] = {kNaN, 10.0f, -10.0f, 3.14159f, kInf, -kInf, 3.1415901f, -0.0f};
            p.theta = k[b & 7];
        }
    }
    Array<PolarPoint32f> dstRoi(std::vector<PolarPoint32f>(range, range + 2));

    const int mode = roundingMode(in.take(1));
    std::fesetround(mode);
    const StatusCode st = region
        ? zyliHoughLine_Region_8u32f_C1R(img->origin(), int32_t(img->step()), roi, lines.data(), dstRoi.data(), m,
                                         count.data(), delta, threshold, buf.data())
        : zyliHoughLine_8u32f_C1R(img->origin(), int32_t(img->step()), roi, delta, threshold, lines.data(), m,
                                  count.data(), buf.data());
    const int after = std::fegetround();
    std::fesetround(FE_TONEAREST);
    if (after != mode)
        abort();
    img->check(false);
    buf.checkGuards();
    const double T = std::trunc(3.14159 / double(delta.theta));
    const bool valid = m >= 1 && threshold >= 1 && !up && delta.rho > 0 && delta.theta > 0 &&
                       delta.rho <= float(roi.width + roi.height) && double(delta.theta) <= 3.14159;
    if (gs != StatusOk || !valid) {
        // Refused, before the range is looked at.
        if (st >= 0 || st == StatusBadRange)
            abort();
        count.check(false);
        lines.check(false);
        dstRoi.check(false);
        return 0;
    }
    const bool upside = region && !(range[1].theta >= range[0].theta && range[1].rho >= range[0].rho);
    if (upside) {
        if (st != StatusBadRange || count.get(0) != 0)
            abort();
        lines.check(false);
        dstRoi.check(false);
        count.check(true);
        return 0;
    }
    if (st != StatusOk && st != StatusWarnDstFull)
        abort();
    const int32_t n = count.get(0);
    if (n < 0 || n > m || (st == StatusWarnDstFull && n != m))
        abort();
    lines.check(true);
    count.check(true);
    // The range form leaves its clamped angles in the caller's record.
    float th[2] = {range[0].theta, range[1].theta};
    if (region) {
        dstRoi.check(true);
        for (int k = 0; k < 2; ++k) {
            const float v = range[k].theta;
            th[k] = double(v) < 3.14159 ? std::max(v, 0.0f) : float(3.14159);
            const PolarPoint32f got = dstRoi.get(size_t(k));
            if (std::memcmp(&got.theta, &th[k], 4) != 0 || std::memcmp(&got.rho, &range[k].rho, 4) != 0)
                abort();
        }
    } else {
        dstRoi.check(false);
    }
    // Every line on the grid: an angle index 0..T and a bin 0..R-1 (R
    // itself where a vote rounded past the last bin).
    const double R = std::trunc(double(float(2 * (roi.width + roi.height) + 1) / delta.rho));
    const double off = std::trunc((R - 1) / 2);
    // The products were rounded in the caller's mode.
    std::fesetround(mode);
    for (int32_t j = 0; j < n; ++j) {
        const PolarPoint32f l = lines.get(size_t(j));
        const double ti = std::round(double(l.theta) / double(delta.theta));
        const double bi = std::round(double(l.rho) / double(delta.rho)) + off;
        if (!(ti >= 0 && ti <= T && float(float(ti) * delta.theta) == l.theta))
            abort();
        if (!(bi >= 0 && bi <= R && float(float(bi - off) * delta.rho) == l.rho))
            abort();
        if (region && !(th[0] <= l.theta && l.theta <= th[1]))
            abort();
    }
    std::fesetround(FE_TONEAREST);
    return 0;
}

int runProb(Reader& in)
{
    const RoiSize roi{int32_t(1 + in.take(1) % 48), int32_t(1 + in.take(1) % 24)};
    const PolarPoint32f delta{rhoStep(in.take(1), roi.width, roi.height), thetaStep(in.take(1))};
    const uint32_t o = in.take(1);
    int32_t threshold = int32_t(1 + in.take(1) % 10), length = int32_t(in.take(1) % 20), gap = int32_t(in.take(1) % 6);
    int32_t m = int32_t(in.take(1) % 10) - 1;
    bool bad = false;
    switch (o & 7) {
    case 1: threshold = int32_t(in.take(1) % 2) - 1; bad = true; break;
    case 2: length = -1 - int32_t(in.take(1) % 4); bad = true; break;
    case 3: gap = INT32_MIN; bad = true; break;
    default: break;
    }
    const bool up = (o & 0x18) == 0x18;
    auto img = features(in, roi.width, roi.height, int64_t(in.take(1) % 8), up);

    int32_t specSize = -1, bufSize = -1;
    const StatusCode gs = zyliHoughProbLineGetSize_8u_C1R(roi, delta, &specSize, &bufSize);
    // Grids too large to size are not built either (Init writes the
    // object's whole direction table); too large to fuzz, not tried.
    if (gs == StatusSizeOverflow || (gs == StatusOk && (bufSize > kMaxBuffer || specSize > kMaxBuffer)))
        return 0;
    Guarded spec(gs == StatusOk ? size_t(specSize) : 32, in.take(1) % 8);
    const auto specBefore = zylfuzz::snapshot(spec);
    const StatusCode is = zyliHoughProbLineInit_8u32f_C1R(roi, delta, int32_t(in.take(1)), spec.data());
    if ((is == StatusOk) != (gs == StatusOk))
        abort();
    if (is != StatusOk) {
        zylfuzz::same(spec, specBefore);
        spec.checkGuards();
        return 0;
    }
    // The detector on another region than Init saw, sized for its own.
    RoiSize run = roi;
    if (o & 0x20) {
        run = RoiSize{int32_t(1 + in.take(1) % 48), int32_t(1 + in.take(1) % 24)};
        img = features(in, run.width, run.height, int64_t(in.take(1) % 8), up);
        if (zyliHoughProbLineGetSize_8u_C1R(run, delta, &specSize, &bufSize) != StatusOk || bufSize > kMaxBuffer)
            return 0;
    }
    Guarded buf(size_t(bufSize), in.take(1) % 8);
    Array<LineSegment32s> segs(size_t(m > 0 ? m : 0));
    Array<int32_t> count(1);
    const auto specHeld = zylfuzz::snapshot(spec);
    const int mode = roundingMode(in.take(1));
    std::fesetround(mode);
    const StatusCode st = zyliHoughProbLine_8u32f_C1R(img->origin(), int32_t(img->step()), run, threshold, length,
                                                      gap, segs.data(), m, count.data(), buf.data(),
                                                      reinterpret_cast<const HoughProbLineSpec*>(spec.data()));
    const int after = std::fegetround();
    std::fesetround(FE_TONEAREST);
    if (after != mode)
        abort();
    img->check(false);
    zylfuzz::same(spec, specHeld);
    spec.checkGuards();
    buf.checkGuards();
    if (bad) {
        if (st >= 0)
            abort();
        segs.check(false);
        count.check(false);
        return 0;
    }
    // Steps that leave no bin for this region are refused.
    if (st < 0) {
        const double R = std::trunc(double(float(2 * (run.width + run.height) + 1) / delta.rho));
        if (st != StatusBadArgument || R >= 1)
            abort();
        segs.check(false);
        count.check(false);
        return 0;
    }
    if (st != StatusOk && st != StatusWarnDstFull)
        abort();
    const int32_t n = count.get(0);
    if (n < 0 || n > std::max(m, 0) || (st == StatusWarnDstFull && n != std::max(m, 0)))
        abort();
    segs.check(true);
    count.check(true);
    for (int32_t j = 0; j < n; ++j) {
        const LineSegment32s s = segs.get(size_t(j));
        if (s.x1 < 0 || s.x2 < 0 || s.y1 < 0 || s.y2 < 0 || s.x1 >= run.width || s.x2 >= run.width ||
            s.y1 >= run.height || s.y2 >= run.height)
            abort();
        if (!*img->at(s.x1, s.y1) || !*img->at(s.x2, s.y2))
            abort();
        if (std::max(std::abs(s.x1 - s.x2), std::abs(s.y1 - s.y2)) < length)
            abort();
    }
    return 0;
}

struct SampleEntry {
    int elem, ch;
    StatusCode (*f)(const void*, int32_t, RoiSize, void*, ImagePoint, ImagePoint);
};

#define ZYLFUZZ_SL(T, name)                                                                                      \
    [](const void* s, int32_t ss, RoiSize r, void* d, ImagePoint a, ImagePoint b) {                              \
        return name(static_cast<const T*>(s), ss, r, static_cast<T*>(d), a, b);                                  \
    }

const SampleEntry kSample[] = {
    {1, 1, ZYLFUZZ_SL(uint8_t, zyliSampleLine_8u_C1R)},   {1, 3, ZYLFUZZ_SL(uint8_t, zyliSampleLine_8u_C3R)},
    {2, 1, ZYLFUZZ_SL(uint16_t, zyliSampleLine_16u_C1R)}, {2, 3, ZYLFUZZ_SL(uint16_t, zyliSampleLine_16u_C3R)},
    {4, 1, ZYLFUZZ_SL(float, zyliSampleLine_32f_C1R)},    {4, 3, ZYLFUZZ_SL(float, zyliSampleLine_32f_C3R)},
};

int32_t coord(uint32_t b, int32_t n)
{
    if (b >= 0xFA) {
        const int32_t k[] = {-1, n, INT32_MIN, INT32_MAX, n + 1, -n};
        return k[b - 0xFA];
    }
    return int32_t(b % uint32_t(n));
}

int64_t ceilDiv(int64_t a, int64_t b)
{
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

int runSample(Reader& in)
{
    const SampleEntry& e = kSample[in.take(1) % 6];
    const RoiSize roi{int32_t(1 + in.take(1) % 64), int32_t(1 + in.take(1) % 32)};
    const uint32_t o = in.take(1);
    const ImagePoint a{coord(in.take(1), roi.width), coord(in.take(1), roi.height)};
    const ImagePoint b{coord(in.take(1), roi.width), coord(in.take(1), roi.height)};
    const int64_t px = int64_t(e.elem) * e.ch;
    auto img = zylfuzz::imageOf<uint8_t>(roi.width * px, roi.height, 1, Margins{}, int64_t(o % 4) * e.elem,
                                         [&] { return uint8_t(in.take(1)); });
    const bool inside = a.x >= 0 && a.y >= 0 && b.x >= 0 && b.y >= 0 && a.x < roi.width && b.x < roi.width &&
                        a.y < roi.height && b.y < roi.height;
    const int64_t dx = int64_t(b.x) - a.x, dy = int64_t(b.y) - a.y;
    const int64_t major = std::max(std::abs(dx), std::abs(dy)), minor = std::min(std::abs(dx), std::abs(dy));
    const int64_t n = inside ? major + 1 : 1;
    Array<uint8_t> dst(size_t(n * px), (o >> 2 & 3) * size_t(e.elem));
    int32_t step = int32_t(img->step());
    RoiSize r = roi;
    const void* src = img->origin();
    void* d = dst.data();
    bool spoiled = false;
    if ((o & 0xF0) == 0xF0) {
        spoiled = true;
        switch (in.take(1) % 5) {
        case 0: src = nullptr; break;
        case 1: d = nullptr; break;
        case 2: r.height = 0; break;
        case 3: step = int32_t(roi.width * px - 1); break;
        default:
            if (e.elem > 1)
                step += 1;
            else
                r.width = -1;
            break;
        }
    }
    const StatusCode st = e.f(src, step, r, d, a, b);
    img->check(false);
    if (spoiled || !inside) {
        if (st >= 0 || (!spoiled && st != StatusOutOfRange))
            abort();
        dst.check(false);
        return 0;
    }
    if (st != StatusOk)
        abort();
    dst.check(true);
    // Pixel k: k steps along the major axis, round(k minor / major) along
    // the minor one with halves toward the start.
    const bool xMajor = std::abs(dx) > std::abs(dy);
    const int64_t sx = dx >= 0 ? 1 : -1, sy = dy >= 0 ? 1 : -1;
    for (int64_t k = 0; k < n; ++k) {
        const int64_t mm = major ? ceilDiv(2 * k * minor - major, 2 * major) : 0;
        const int64_t x = a.x + sx * (xMajor ? k : mm), y = a.y + sy * (xMajor ? mm : k);
        for (int64_t i = 0; i < px; ++i)
            if (dst.get(size_t(k * px + i)) != *(img->at(x * px + i, y)))
                abort();
    }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    switch (in.take(1) % 4) {
    case 0: return runLines(in, false);
    case 1: return runLines(in, true);
    case 2: return runProb(in);
    default: return runSample(in);
    }
}
