// The Gaussian-mixture background model over a few frames: any number of
// components (1 to 255, and past both ends), region, parameter record (the
// usual one, or every field from the input: zero or negative windows, NaN,
// infinite and negative variances and factors, any labels), component
// count in later records (0, the maximum, past it), learning rate (the
// derived one, fixed, NaN, huge) and steps, hostile ones included. The
// state is exactly the size reported and every buffer is guarded
// (guarded.h); a refused call writes nothing; the mask holds only 0, 255
// and the shadow label.
// fuzz-links: vision/fgmm signal/memory signal/vector
#include "zylvision.h"

#include "frame/guarded.h"
#include "frame/vision_pixels.h"
#include "vision/fgmm_params.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using zylfuzz::Guarded;
using zylfuzz::Image;
using zylfuzz::Plane;
using zylfuzz::Reader;

// Bit 0x80 of sel fills every field from the input; otherwise a usual record is taken and just its
// component count, window and shadow switch vary. K is the count the state is sized for.
FGMMParams takeParams(Reader& in, uint32_t sel, int32_t K)
{
    FGMMParams p{};
    if (sel & 0x80) {
        p.learnWindow = int32_t(in.take(4));
        // Gives -1 to 10, so a negative count, zero and counts above a small K all occur.
        p.gaussCount = int32_t(in.take(1) % 12) - 1;
        p.initialVariance = zylfuzz::wildFloat(in);
        p.minVariance = zylfuzz::wildFloat(in);
        p.maxVariance = zylfuzz::wildFloat(in);
        p.backgroundFactor = zylfuzz::wildFloat(in);
        p.backgroundWeight = zylfuzz::wildFloat(in);
        p.matchFactor = zylfuzz::wildFloat(in);
        p.weightPrior = zylfuzz::wildFloat(in);
        p.shadowLabel = uint8_t(in.take(1));
        p.shadowEnabled = uint8_t(in.take(1));
        p.shadowMinRatio = zylfuzz::wildFloat(in);
        return p;
    }
    // Bit 4 asks for count 0 and wins over bit 8, which asks for one more than the maximum. Init
    // must accept both, but a later record with K + 1 must be refused.
    p = zyltest::fgmmTestParams((sel & 4) ? 0 : (sel & 8) ? K + 1 : K);
    // The window runs from 1 to 1021 in steps of 4 and is never zero here.
    p.learnWindow = 1 + int32_t(in.take(1)) * 4;
    p.shadowEnabled = uint8_t(sel & 1);
    return p;
}

// Without bit 2 the rate is -1, which leaves the choice of rate to the model. Otherwise the top
// eight byte values pick the special rates and the others give k / 256, at most 247 / 256.
double takeRate(Reader& in, uint32_t sel)
{
    if (!(sel & 2))
        return -1.0;
    const uint32_t k = in.take(1);
    if (k >= 0xF8) {
        static const double special[] = {std::numeric_limits<double>::quiet_NaN(),
                                         std::numeric_limits<double>::infinity(),
                                         0.0,
                                         1.0,
                                         2.0,
                                         1e300,
                                         -0.0,
                                         1e-300};
        return special[k & 7];
    }
    return double(k) / 256.0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    // Runs from 1 to 256, so the largest byte already gives a count one past the limit of 255.
    int32_t K = 1 + int32_t(in.take(1));
    const int64_t w = 1 + in.take(1) % 16, h = 1 + in.take(1) % 8;
    const int frames = 1 + int(in.take(1) % 4);
    const uint32_t hostile = in.take(1), sel = in.take(1);
    const RoiSize roi{int32_t(w), int32_t(h)};
    // Bound the work: many components only over a few pixels.
    if (K > 16 && w * h > 4)
        K = 1 + K % 16;
    // Set after the work bound above, which would otherwise bring 256 back into range. Both counts
    // are refused by the size query, so they cost no work.
    if ((hostile & 0xFF) == 0xF2)
        K = 0;
    if ((hostile & 0xFF) == 0xF3)
        K = 256;
    Guarded sizeOut(4);
    const std::vector<uint8_t> sizeBefore(sizeOut.data(), sizeOut.data() + 4);
    int32_t* ps = (hostile & 0xFF) == 0xF0 ? nullptr : reinterpret_cast<int32_t*>(sizeOut.data());
    const RoiSize sized{(hostile & 0xFF) == 0xF1 ? 0 : roi.width, roi.height};
    const StatusCode gs = zyliFGMMGetBufferSize_8u_C3R(sized, K, ps);
    sizeOut.checkGuards();
    // The order is the output pointer, then the region, then the component count. A refused query
    // must also leave the four output bytes as they were.
    const StatusCode wantGs = !ps ? StatusNullPointer : sized.width < 1 ? StatusBadSize
                              : K < 1 || K > 255 ? StatusBadArgument
                                                 : StatusOk;
    if (gs != wantGs)
        abort();
    if (gs != StatusOk) {
        if (std::memcmp(sizeOut.data(), sizeBefore.data(), 4) != 0)
            abort();
        return 0;
    }
    const int32_t bytes = *ps;
    // N is the number of pixels, M the number of components over all pixels, and T is 8 bytes per
    // component rounded up to a multiple of 32.
    const int64_t N = w * h, M = N * K, T = (8 * int64_t(K) + 31) & ~int64_t(31);
    // For a 4 by 2 region with K = 3: N = 8, M = 24 and T = 32. The first part is 192 + 8 + 96 +
    // 191 = 487, rounded down to 480; the second is 384; with 256 more the size is 1120.
    const int64_t want = ((((8 * M + 62) & ~int64_t(63)) + N + 3 * T + 191) & ~int64_t(31)) + ((16 * M + 31) & ~int64_t(31)) + 256;
    if (bytes != want)
        abort();
    // The state starts at an offset of 0, 8, 16 or 24 bytes, so the model may rely on no more than
    // 8-byte alignment.
    Guarded state(size_t(bytes), (sel >> 4 & 3) * 8);
    FGMMState* st = reinterpret_cast<FGMMState*>(state.data());
    const FGMMParams params = takeParams(in, sel, K);
    Guarded rec(sizeof(FGMMParams));
    std::memcpy(rec.data(), &params, sizeof params);
    const FGMMParams* pp = (hostile & 0xFF) == 0xF4 ? nullptr : reinterpret_cast<const FGMMParams*>(rec.data());
    const StatusCode is = zyliFGMMInit_8u_C3R(roi, K, pp, st);
    state.checkGuards();
    rec.checkGuards();
    // Nothing but a null record is refused at this point; NaN variances and impossible counts must
    // be taken without an error.
    if (is != (pp ? StatusOk : StatusNullPointer))
        abort();
    if (is != StatusOk)
        return 0;
    const double rate = takeRate(in, sel);
    for (int f = 0; f < frames; ++f) {
        Plane<uint8_t> frame(w, h, 3), mask(w, h, 1);
        // Frames near each other now and then, so that components match.
        const uint32_t kind = in.take(1) & 3;
        for (uint8_t& v : frame.v)
            v = kind == 0 ? uint8_t(in.take(1)) : uint8_t(100 + in.take(1) % (4 * kind));
        zylfuzz::fillPlane(mask, in, false);
        const uint32_t pads = in.take(1);
        auto is2 = zylfuzz::imageOf(frame, int64_t(pads & 3));
        auto im = zylfuzz::imageOf(mask, int64_t(pads >> 2 & 3));
        int32_t ss = int32_t(is2->step()), ms = int32_t(im->step());
        uint8_t* mp = im->origin();
        const bool last = f + 1 == frames;
        // The step and pointer faults wait for the last frame, so a refused call meets a state
        // that earlier frames, if any, have already changed.
        if (last && (hostile & 0xFF) == 0xF5)
            ss = 0;
        if (last && (hostile & 0xFF) == 0xF6)
            ms = -ms;
        if (last && (hostile & 0xFF) == 0xF7)
            mp = nullptr;
        // A later record: the same, or one whose count passes the maximum.
        const FGMMParams* later = (f > 0 && (in.take(1) & 1)) ? reinterpret_cast<const FGMMParams*>(rec.data()) : nullptr;
        // The unsigned comparison refuses a count of -1 as well as one above K, while 0 and K
        // itself pass. The pointer and the steps are tested before the record.
        const StatusCode wantF = !mp ? StatusNullPointer : (ss < 1 || ms < 1) ? StatusBadStep
                                 : (later && uint32_t(later->gaussCount) > uint32_t(K)) ? StatusBadArgument
                                                                                         : StatusOk;
        // Taken anew for each frame, because a refused call must leave the state byte for byte as
        // the previous frame left it.
        const std::vector<uint8_t> stateBefore(state.data(), state.data() + state.size());
        const StatusCode fs = zyliFGMMForeground_8u_C3R(is2->origin(), ss, mp, ms, roi, st, later, rate);
        state.checkGuards();
        is2->check(false);
        if (fs != wantF)
            abort();
        im->check(fs == StatusOk);
        if (fs != StatusOk) {
            if (std::memcmp(state.data(), stateBefore.data(), state.size()) != 0)
                abort();
            return 0;
        }
        // Init and any later record carry the same label, so one value serves for all frames. It
        // may be 0 or 255 itself.
        const uint8_t shadow = params.shadowLabel;
        for (int64_t y = 0; y < h; ++y)
            for (int64_t x = 0; x < w; ++x) {
                const uint8_t v = *im->at(x, y);
                if (v != 0 && v != 255 && v != shadow)
                    abort();
            }
    }
    // The background image is read from the state that the frames above have built, so this call
    // has to come last.
    Plane<uint8_t> bg(w, h, 3);
    zylfuzz::fillPlane(bg, in, false);
    auto ib = zylfuzz::imageOf(bg, int64_t(in.take(1) % 4));
    int32_t bs = int32_t(ib->step());
    uint8_t* bp = ib->origin();
    if ((hostile & 0xFF) == 0xF8)
        bs = 0;
    if ((hostile & 0xFF) == 0xF9)
        bp = nullptr;
    const StatusCode bst = zyliFGMMBackground_8u_C3R(bp, bs, roi, st);
    state.checkGuards();
    // A null destination is reported before a bad step.
    if (bst != (!bp ? StatusNullPointer : bs < 1 ? StatusBadStep : StatusOk))
        abort();
    ib->check(bst == StatusOk);
    return 0;
}
