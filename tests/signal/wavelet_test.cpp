// Streaming wavelet filter banks: object sizes, Init and consistency checks,
// delay lines, the forward and inverse transforms against their defining
// sums over the whole stream (any split into calls, every offset, integer
// forms), and perfect reconstruction.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using zyltest::rng;

namespace {

// Owns the raw bytes of one forward or inverse state. Init is given memory full of 0x5A, so it
// cannot lean on zeroed storage, and the object ends exactly where the vector ends.
struct Obj {
    std::vector<uint8_t> mem;
    // Points into mem, so it stays valid when an Obj is moved, because the vector hands over its
    // buffer. A copied Obj would still point into the source's buffer.
    void* p;
    // Objects at an odd address: the header needs no alignment.
    explicit Obj(int32_t size) : mem(size_t(size) + 7, 0x5A), p(mem.data() + 7) {}
    // The casts check nothing; the same bytes can be viewed as either direction, and ContextChecks
    // relies on the library to tell them apart.
    WaveletFwdState* fwd() { return static_cast<WaveletFwdState*>(p); }
    WaveletInvState* inv() { return static_cast<WaveletInvState*>(p); }
};

// Sizes, allocates and initialises a forward state. The type codes select the source format: 13 is
// 32f, 1 is 8u, 5 is 16u and 7 is 16s. Failures are recorded with EXPECT because gtest's ASSERT
// macros cannot be used in a function that returns a value.
Obj makeFwd(const std::vector<float>& lo, int ol, const std::vector<float>& hi, int oh, int type = 13)
{
    int32_t size = 0;
    // The size depends on the type, both lengths and both offsets, so the same values must go to
    // GetSize and to Init.
    EXPECT_EQ(zylsWTFwdGetSize(type, int(lo.size()), ol, int(hi.size()), oh, &size), StatusOk);
    Obj o(size);
    // Starts as an error so that a type code without a case below fails the check instead of
    // returning an uninitialised object.
    StatusCode st = StatusError;
    switch (type) {
    case 13: st = zylsWTFwdInit_32f(o.fwd(), lo.data(), int(lo.size()), ol, hi.data(), int(hi.size()), oh); break;
    case 1: st = zylsWTFwdInit_8u32f(o.fwd(), lo.data(), int(lo.size()), ol, hi.data(), int(hi.size()), oh); break;
    case 5: st = zylsWTFwdInit_16u32f(o.fwd(), lo.data(), int(lo.size()), ol, hi.data(), int(hi.size()), oh); break;
    case 7: st = zylsWTFwdInit_16s32f(o.fwd(), lo.data(), int(lo.size()), ol, hi.data(), int(hi.size()), oh); break;
    }
    EXPECT_EQ(st, StatusOk);
    return o;
}

// Inverse counterpart of makeFwd, where the type code names the destination format, since the
// coefficients are float in all four forms.
Obj makeInv(const std::vector<float>& lo, int ol, const std::vector<float>& hi, int oh, int type = 13)
{
    int32_t size = 0;
    EXPECT_EQ(zylsWTInvGetSize(type, int(lo.size()), ol, int(hi.size()), oh, &size), StatusOk);
    Obj o(size);
    StatusCode st = StatusError;
    switch (type) {
    case 13: st = zylsWTInvInit_32f(o.inv(), lo.data(), int(lo.size()), ol, hi.data(), int(hi.size()), oh); break;
    case 1: st = zylsWTInvInit_32f8u(o.inv(), lo.data(), int(lo.size()), ol, hi.data(), int(hi.size()), oh); break;
    case 5: st = zylsWTInvInit_32f16u(o.inv(), lo.data(), int(lo.size()), ol, hi.data(), int(hi.size()), oh); break;
    case 7: st = zylsWTInvInit_32f16s(o.inv(), lo.data(), int(lo.size()), ol, hi.data(), int(hi.size()), oh); break;
    }
    EXPECT_EQ(st, StatusOk);
    return o;
}

// y[k] = sum_j h[j] x[2k - O - j], x zero before the stream.
std::vector<double> refFwd(const std::vector<float>& h, int O, const std::vector<float>& x, double* mag)
{
    // One output per two input samples. The largest index reached is 2k - O, so O must be at least
    // -1: at -1 the last output reads the last sample, and a smaller offset would read past x.
    std::vector<double> y(x.size() / 2);
    *mag = 1e-30;
    // With h = {0.5, 0.5}, O = 0 and x = 1, 2, 3, ..., y[0] is 0.5 * 1 and y[1] is 0.5 * 3 + 0.5 *
    // 2 = 2.5. The signed index lets terms before the stream be skipped, and mag collects the
    // largest single product to scale the caller's tolerance.
    for (size_t k = 0; k < y.size(); ++k) {
        double s = 0;
        for (size_t j = 0; j < h.size(); ++j) {
            const long i = long(2 * k) - O - long(j);
            if (i >= 0) {
                s += double(h[j]) * x[size_t(i)];
                *mag = std::max(*mag, std::fabs(double(h[j]) * x[size_t(i)]));
            }
        }
        y[k] = s;
    }
    return y;
}

// out[m] = sum_j g[j] u[m - j], u[2k + P] = c[k].
std::vector<double> refInv(const std::vector<float>& g, int O, const std::vector<float>& c)
{
    // Offset -1 places the coefficients on odd positions just as offset 1 does.
    const long P = O == -1 ? 1 : O;
    std::vector<double> out(2 * c.size(), 0.0);
    // Each coefficient is spread forward over the outputs it touches: with g = {1, 1} and P = 1,
    // c[0] adds to out[1] and out[2]. Contributions past the end are dropped, as they would belong
    // to a later call.
    for (size_t k = 0; k < c.size(); ++k)
        for (size_t j = 0; j < g.size(); ++j) {
            const long m = 2 * long(k) + P + long(j);
            if (m < long(out.size()))
                out[size_t(m)] += double(g[j]) * c[k];
        }
    return out;
}

std::vector<float> randomTaps(int L)
{
    std::uniform_real_distribution<float> d(-1, 1);
    std::vector<float> t(static_cast<size_t>(L));
    for (auto& v : t)
        v = d(rng());
    return t;
}

// The four forms of each direction by their type code, so that one test body
// runs them all; integer forms take and give the float values converted.
StatusCode fwdRun(int type, const float* x, float* lo, float* hi, int n, WaveletFwdState* st)
{
    // All three integer copies are made whatever the type, so x must hold 2 * n values that fit
    // uint8_t, uint16_t and int16_t alike; converting an out-of-range float is undefined. A float
    // run loses nothing, since its fractions are cut off in unused copies only.
    std::vector<uint8_t> x8(x, x + 2 * n);
    std::vector<uint16_t> x16u(x, x + 2 * n);
    std::vector<int16_t> x16s(x, x + 2 * n);
    switch (type) {
    case 1: return zylsWTFwd_8u32f(x8.data(), lo, hi, n, st);
    case 5: return zylsWTFwd_16u32f(x16u.data(), lo, hi, n, st);
    case 7: return zylsWTFwd_16s32f(x16s.data(), lo, hi, n, st);
    default: return zylsWTFwd_32f(x, lo, hi, n, st);
    }
}
// Get, Set and run take the type apart from the object, so a test can deliberately pass a type the
// object was not built for and expect StatusBadContext.
StatusCode fwdGet(int type, const WaveletFwdState* st, float* lo, float* hi)
{
    switch (type) {
    case 1: return zylsWTFwdGetDlyLine_8u32f(st, lo, hi);
    case 5: return zylsWTFwdGetDlyLine_16u32f(st, lo, hi);
    case 7: return zylsWTFwdGetDlyLine_16s32f(st, lo, hi);
    default: return zylsWTFwdGetDlyLine_32f(st, lo, hi);
    }
}
StatusCode fwdSet(int type, WaveletFwdState* st, const float* lo, const float* hi)
{
    switch (type) {
    case 1: return zylsWTFwdSetDlyLine_8u32f(st, lo, hi);
    case 5: return zylsWTFwdSetDlyLine_16u32f(st, lo, hi);
    case 7: return zylsWTFwdSetDlyLine_16s32f(st, lo, hi);
    default: return zylsWTFwdSetDlyLine_32f(st, lo, hi);
    }
}
// Turns n coefficients per band into 2 * n outputs. Integer results land in a temporary of their
// own type and are then widened to float, which holds any 8-bit or 16-bit value exactly, so
// callers can compare them with ==.
StatusCode invRun(int type, const float* lo, const float* hi, int n, float* out, WaveletInvState* st)
{
    std::vector<uint8_t> o8(size_t(2 * n));
    std::vector<uint16_t> o16u(size_t(2 * n));
    std::vector<int16_t> o16s(size_t(2 * n));
    // Needs no initial value because the default case covers all remaining types.
    StatusCode r;
    switch (type) {
    case 1: r = zylsWTInv_32f8u(lo, hi, n, o8.data(), st); std::copy(o8.begin(), o8.end(), out); break;
    case 5: r = zylsWTInv_32f16u(lo, hi, n, o16u.data(), st); std::copy(o16u.begin(), o16u.end(), out); break;
    case 7: r = zylsWTInv_32f16s(lo, hi, n, o16s.data(), st); std::copy(o16s.begin(), o16s.end(), out); break;
    default: r = zylsWTInv_32f(lo, hi, n, out, st); break;
    }
    return r;
}
StatusCode invGet(int type, const WaveletInvState* st, float* lo, float* hi)
{
    switch (type) {
    case 1: return zylsWTInvGetDlyLine_32f8u(st, lo, hi);
    case 5: return zylsWTInvGetDlyLine_32f16u(st, lo, hi);
    case 7: return zylsWTInvGetDlyLine_32f16s(st, lo, hi);
    default: return zylsWTInvGetDlyLine_32f(st, lo, hi);
    }
}
StatusCode invSet(int type, WaveletInvState* st, const float* lo, const float* hi)
{
    switch (type) {
    case 1: return zylsWTInvSetDlyLine_32f8u(st, lo, hi);
    case 5: return zylsWTInvSetDlyLine_32f16u(st, lo, hi);
    case 7: return zylsWTInvSetDlyLine_32f16s(st, lo, hi);
    default: return zylsWTInvSetDlyLine_32f(st, lo, hi);
    }
}

// Pins exact byte counts. For the same one-tap filters the 16s form asks for 4608 - 512 = 4096
// bytes more than the float form.
TEST(Wavelet, Sizes)
{
    int32_t s = -1;
    EXPECT_EQ(zylsWTFwdGetSize(13, 1, 0, 1, 0, &s), StatusOk);
    EXPECT_EQ(s, 512);
    EXPECT_EQ(zylsWTFwdGetSize(7, 1, 0, 1, 0, &s), StatusOk);
    EXPECT_EQ(s, 4608);
    EXPECT_EQ(zylsWTInvGetSize(13, 1, 0, 1, 0, &s), StatusOk);
    EXPECT_EQ(s, 576);
    EXPECT_EQ(zylsWTFwdGetSize(13, 4, 0, 4, 1, &s), StatusOk);
    EXPECT_EQ(s, 640);
    EXPECT_EQ(zylsWTInvGetSize(13, 8, 3, 8, 3, &s), StatusOk);
    EXPECT_EQ(s, 960);
    // The marker shows that an unknown type code leaves the answer untouched, unlike a bad length,
    // which reports an error and still writes a size.
    s = 77;
    EXPECT_EQ(zylsWTFwdGetSize(19, 1, 0, 1, 0, &s), StatusBadDataType);
    EXPECT_EQ(s, 77);
    EXPECT_EQ(zylsWTFwdGetSize(13, 1, 0, 1, 0, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsWTFwdGetSize(13, 0, 0, 1, 0, &s), StatusBadSize);
    EXPECT_EQ(s, 64);
    EXPECT_EQ(zylsWTInvGetSize(5, 0, 0, 1, 0, &s), StatusBadSize);
    EXPECT_EQ(s, 4160);
    // An offset of -1 is the smallest accepted; -2 is refused as a bad filter.
    EXPECT_EQ(zylsWTFwdGetSize(13, 1, 0, 1, -2, &s), StatusBadWtFilter);
    EXPECT_EQ(zylsWTFwdGetSize(13, 1, -1, 1, -1, &s), StatusOk);
    // Sizes that do not fit the answer are refused, not wrapped.
    EXPECT_EQ(zylsWTFwdGetSize(13, 0x10000000, 0, 1, 0, &s), StatusSizeOverflow);
    // The offset counts towards the size as well, so a single tap with the largest int32 offset is
    // already too much.
    EXPECT_EQ(zylsWTInvGetSize(13, 1, 0x7FFFFFFF, 1, 0, &s), StatusSizeOverflow);
}

// Runs one bad length, one bad offset and one null tap pointer against patterned memory, then
// scans all of it: a failed Init must not leave a half-written header behind.
TEST(Wavelet, InitChecksWriteNothing)
{
    const float t[2] = {1, 1};
    std::vector<uint8_t> mem(4096, 0x33);
    auto* f = reinterpret_cast<WaveletFwdState*>(mem.data());
    auto* iv = reinterpret_cast<WaveletInvState*>(mem.data());
    EXPECT_EQ(zylsWTFwdInit_32f(f, t, 0, 0, t, 2, 0), StatusBadSize);
    EXPECT_EQ(zylsWTInvInit_32f16s(iv, t, 2, 0, t, 2, -2), StatusBadWtFilter);
    EXPECT_EQ(zylsWTFwdInit_16u32f(f, nullptr, 2, 0, t, 2, 0), StatusNullPointer);
    for (uint8_t b : mem)
        ASSERT_EQ(b, 0x33);
    // Such memory is refused by every later call.
    float dl[4], dh[4], src[4] = {};
    // The 0x33 pattern is still in place here, so these calls see memory that was never
    // initialised.
    EXPECT_EQ(zylsWTFwdGetDlyLine_32f(f, dl, dh), StatusBadContext);
    EXPECT_EQ(zylsWTFwd_32f(src, dl, dh, 2, f), StatusBadContext);
}

// The state remembers its direction and sample format, and a call of another form must notice the
// mismatch.
TEST(Wavelet, ContextChecks)
{
    Obj o = makeFwd({1}, 0, {1}, 0);
    Obj iv = makeInv({1}, 0, {1}, 0, 1);
    float src[4] = {1, 2, 3, 4}, lo[2], hi[2], out[4];
    EXPECT_EQ(zylsWTFwd_32f(src, lo, nullptr, 2, o.fwd()), StatusNullPointer);
    EXPECT_EQ(zylsWTFwd_32f(src, lo, hi, 0, o.fwd()), StatusBadSize);
    // The float object is offered to the 16s form.
    EXPECT_EQ(zylsWTFwd_16s32f(reinterpret_cast<int16_t*>(src), lo, hi, 2, o.fwd()), StatusBadContext);
    // A forward object passed as an inverse one is refused, although both were built for type 13.
    EXPECT_EQ(zylsWTInv_32f(lo, hi, 2, out, reinterpret_cast<WaveletInvState*>(o.p)), StatusBadContext);
    EXPECT_EQ(zylsWTInv_32f(lo, hi, 2, out, iv.inv()), StatusBadContext);
    uint8_t o8[4];
    EXPECT_EQ(zylsWTInv_32f8u(lo, hi, 0, o8, iv.inv()), StatusBadSize);
    EXPECT_EQ(zylsWTInvGetDlyLine_32f8u(iv.inv(), nullptr, hi), StatusNullPointer);
    // A null state is reported as a null pointer, not as a bad context.
    EXPECT_EQ(zylsWTInvGetDlyLine_32f8u(nullptr, lo, hi), StatusNullPointer);
}

TEST(Wavelet, ForwardFixtures)
{
    // Even and odd samples with one tap and offsets 0 and -1.
    Obj a = makeFwd({1}, 0, {1}, -1);
    const float x[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    float lo[4], hi[4];
    ASSERT_EQ(zylsWTFwd_32f(x, lo, hi, 4, a.fwd()), StatusOk);
    // With one tap the sum reduces to x[2k - O], so offset 0 picks the even samples and offset -1
    // the odd ones.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(lo[k], x[2 * k]);
        EXPECT_EQ(hi[k], x[2 * k + 1]);
    }
    // Averages across two calls, the first window reaching into zeros.
    Obj b = makeFwd({0.5f, 0.5f}, 0, {-0.5f, 0.5f}, 0);
    // The first window is 0.5 * 1 + 0.5 * 0 = 0.5 and the second 0.5 * 3 + 0.5 * 2 = 2.5. The high
    // band gives -0.5 * 3 + 0.5 * 2 = -0.5.
    ASSERT_EQ(zylsWTFwd_32f(x, lo, hi, 2, b.fwd()), StatusOk);
    EXPECT_EQ(lo[0], 0.5f);
    EXPECT_EQ(lo[1], 2.5f);
    EXPECT_EQ(hi[0], -0.5f);
    EXPECT_EQ(hi[1], -0.5f);
    // The value 4.5 is 0.5 * 5 + 0.5 * 4, where the 4 is the last sample of the previous call and
    // must come from the delay line.
    ASSERT_EQ(zylsWTFwd_32f(x + 4, lo, hi, 2, b.fwd()), StatusOk);
    EXPECT_EQ(lo[0], 4.5f);
    EXPECT_EQ(lo[1], 6.5f);
    // 16s conversion is exact.
    Obj c = makeFwd({1}, 0, {1}, 0, 7);
    // Both channels have one tap at offset 0, so samples 0 and 2 are the ones that reach the
    // outputs.
    const int16_t s16[4] = {-32768, 32767, -32768, 32767};
    ASSERT_EQ(zylsWTFwd_16s32f(s16, lo, hi, 2, c.fwd()), StatusOk);
    EXPECT_EQ(lo[0], -32768.0f);
    EXPECT_EQ(lo[1], -32768.0f);
}

// A sample outside every output's window (the last odd one) never reaches
// an output, even when it is infinite: odd-length filters add no zero-tap
// products.
TEST(Wavelet, SamplesOutsideTheWindowsStayOut)
{
    for (int L : {3, 5, 7}) {
        Obj o = makeFwd(randomTaps(L), 0, randomTaps(L), 0);
        std::vector<float> x(64, 1.0f), lo(32), hi(32);
        // The last output, k = 31, reads back from x[62]. If an odd filter were padded with a zero
        // tap that touched x[63], 0 * infinity would give NaN and fail the finite check.
        x[63] = std::numeric_limits<float>::infinity();
        ASSERT_EQ(zylsWTFwd_32f(x.data(), lo.data(), hi.data(), 32, o.fwd()), StatusOk);
        for (int k = 0; k < 32; ++k) {
            ASSERT_TRUE(std::isfinite(lo[size_t(k)])) << L << " " << k;
            ASSERT_TRUE(std::isfinite(hi[size_t(k)])) << L << " " << k;
        }
    }
}

// Random taps and offsets, random even splits of one stream, every form: the
// outputs equal the defining sum.
TEST(Wavelet, ForwardMatchesDefinitionAcrossSplits)
{
    // The delay line reaches 12 + 5 - 1 = 16 samples, while a piece may be one output, or two
    // samples, so history can have to survive several short calls.
    std::uniform_int_distribution<int> len(1, 12), off(-1, 5), piece(1, 700);
    for (int trial = 0; trial < 60; ++trial) {
        const std::vector<float> hl = randomTaps(len(rng())), hh = randomTaps(len(rng()));
        const int ol = off(rng()), oh = off(rng());
        // Cycles through the four forms, giving each 15 of the 60 trials.
        const int type = trial % 4 == 0 ? 13 : trial % 4 == 1 ? 1 : trial % 4 == 2 ? 5 : 7;
        const int total = 2 * (300 + trial * 20);
        std::vector<float> x(static_cast<size_t>(total));
        std::vector<uint8_t> x8(x.size());
        std::vector<uint16_t> x16u(x.size());
        std::vector<int16_t> x16s(x.size());
        // One random byte feeds all formats. The 16u values go up to 51000, above the signed
        // 16-bit range, and the 16s values run from -25600 to 25400. x holds exactly what the
        // tested form reads, so one reference serves all four.
        for (int i = 0; i < total; ++i) {
            const int v = int(rng()() % 256);
            x8[size_t(i)] = uint8_t(v);
            x16u[size_t(i)] = uint16_t(v * 200);
            x16s[size_t(i)] = int16_t(v * 200 - 25600);
            x[size_t(i)] = type == 13 ? float(v) / 7.0f : type == 1 ? float(v) : type == 5 ? float(v * 200) : float(v * 200 - 25600);
        }
        Obj o = makeFwd(hl, ol, hh, oh, type);
        std::vector<float> lo(size_t(total / 2)), hi(size_t(total / 2));
        int at = 0;
        while (at < total / 2) {
            // Clipping the last piece makes the loop end exactly at the stream's end. The count n
            // is in outputs per band, which is why the source advances by 2 * at and the bands by
            // at.
            const int n = std::min(piece(rng()), total / 2 - at);
            StatusCode st = StatusError;
            float* l = lo.data() + at;
            float* h = hi.data() + at;
            switch (type) {
            case 13: st = zylsWTFwd_32f(x.data() + 2 * at, l, h, n, o.fwd()); break;
            case 1: st = zylsWTFwd_8u32f(x8.data() + 2 * at, l, h, n, o.fwd()); break;
            case 5: st = zylsWTFwd_16u32f(x16u.data() + 2 * at, l, h, n, o.fwd()); break;
            case 7: st = zylsWTFwd_16s32f(x16s.data() + 2 * at, l, h, n, o.fwd()); break;
            }
            ASSERT_EQ(st, StatusOk);
            at += n;
        }
        double ml = 0, mh = 0;
        const std::vector<double> rl = refFwd(hl, ol, x, &ml), rh = refFwd(hh, oh, x, &mh);
        for (size_t k = 0; k < lo.size(); ++k) {
            // The tolerance grows with the largest product and the tap count, because the 16-bit
            // inputs give far larger sums than the 8-bit ones. The floor of 1e-30 in refFwd keeps
            // it above zero.
            ASSERT_NEAR(lo[k], rl[k], 2e-6 * ml * double(hl.size())) << "trial " << trial << " k " << k;
            ASSERT_NEAR(hi[k], rh[k], 2e-6 * mh * double(hh.size())) << "trial " << trial << " k " << k;
        }
    }
}

// Uses the float form alone, since rounding to integers would swamp the tolerance.
TEST(Wavelet, InverseMatchesDefinitionAcrossSplits)
{
    std::uniform_int_distribution<int> len(1, 12), off(-1, 6), piece(1, 700);
    std::uniform_real_distribution<float> d(-100, 100);
    for (int trial = 0; trial < 60; ++trial) {
        const std::vector<float> gl = randomTaps(len(rng())), gh = randomTaps(len(rng()));
        const int ol = off(rng()), oh = off(rng());
        const int N = 300 + 17 * trial;
        std::vector<float> cl(static_cast<size_t>(N)), ch(static_cast<size_t>(N));
        for (int i = 0; i < N; ++i) {
            cl[size_t(i)] = d(rng());
            ch[size_t(i)] = d(rng());
        }
        Obj o = makeInv(gl, ol, gh, oh);
        std::vector<float> out(static_cast<size_t>(2 * N));
        int at = 0;
        while (at < N) {
            const int n = std::min(piece(rng()), N - at);
            // The same state object serves all pieces, so filter tails that cross a split must be
            // carried into the next call.
            ASSERT_EQ(zylsWTInv_32f(cl.data() + at, ch.data() + at, n, out.data() + 2 * at, o.inv()), StatusOk);
            at += n;
        }
        const std::vector<double> rl = refInv(gl, ol, cl), rh = refInv(gh, oh, ch);
        // The output is the sum of both channels. Half the upsampled positions are zero, so at
        // most 6 of 12 taps per channel meet a coefficient and the sum stays within 12 * 100 =
        // 1200, which makes a fixed tolerance workable.
        for (size_t m = 0; m < out.size(); ++m)
            ASSERT_NEAR(out[m], rl[m] + rh[m], 3e-4) << "trial " << trial << " m " << m << " L " << gl.size() << "/" << gh.size()
                                                    << " O " << ol << "/" << oh;
    }
}

TEST(Wavelet, InverseFixtures)
{
    // One tap in both channels interleaves them (offset 1 and -1 alike).
    for (int oh : {1, -1}) {
        // The low channel fills positions 2k and the high channel 2k + 1.
        Obj o = makeInv({1}, 0, {1}, oh);
        const float l[3] = {1, 2, 3}, h[3] = {10, 20, 30};
        float out[6];
        ASSERT_EQ(zylsWTInv_32f(l, h, 3, out, o.inv()), StatusOk);
        const float want[6] = {1, 10, 2, 20, 3, 30};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(out[i], want[i]) << oh;
    }
    // Integer destinations round to nearest even and saturate.
    Obj u8 = makeInv({1}, 0, {1}, 1, 1);
    // The outputs before conversion are 2.5, 3.5, -1 and 300. Ties go to 2 and 4, which neither
    // truncation nor rounding halves up would both produce, and the other two clamp to 0 and 255.
    const float l[2] = {2.5f, -1}, h[2] = {3.5f, 300};
    uint8_t o8[4];
    ASSERT_EQ(zylsWTInv_32f8u(l, h, 2, o8, u8.inv()), StatusOk);
    EXPECT_EQ(o8[0], 2);
    EXPECT_EQ(o8[1], 4);
    EXPECT_EQ(o8[2], 0);
    EXPECT_EQ(o8[3], 255);
    Obj s16 = makeInv({1}, 0, {1}, 1, 7);
    // One value beyond each end of the int16_t range, so both limits are hit in a single output
    // pair.
    const float big[1] = {40000.0f}, z[1] = {-40000.0f};
    int16_t o16[2];
    ASSERT_EQ(zylsWTInv_32f16s(big, z, 1, o16, s16.inv()), StatusOk);
    EXPECT_EQ(o16[0], 32767);
    EXPECT_EQ(o16[1], -32768);
    Obj u16 = makeInv({1}, 0, {1}, 1, 5);
    // Here 70000 must clamp to 65535; wrapping would give 4464.
    const float ul[2] = {2.5f, -1}, uh[2] = {3.5f, 70000};
    uint16_t ou[4];
    ASSERT_EQ(zylsWTInv_32f16u(ul, uh, 2, ou, u16.inv()), StatusOk);
    EXPECT_EQ(ou[0], 2);
    EXPECT_EQ(ou[1], 4);
    EXPECT_EQ(ou[2], 0);
    EXPECT_EQ(ou[3], 65535);
}

// Analysis then synthesis returns the input delayed by two samples, in one
// call or in several, also through the integer forms.
TEST(Wavelet, PerfectReconstruction)
{
    for (int pieces : {1, 2, 4}) {
        // Analysis gives lo[k] = (x[2k] + x[2k-1]) / 2 and hi[k] = (x[2k-1] - x[2k]) / 2.
        Obj f = makeFwd({0.5f, 0.5f}, 0, {-0.5f, 0.5f}, 0);
        // Synthesis at offset 1 gives out[2k+1] = lo[k] + hi[k] = x[2k-1] and out[2k+2] = lo[k] -
        // hi[k] = x[2k], hence the delay of two.
        Obj b = makeInv({1, 1}, 1, {1, -1}, 1);
        std::vector<float> x(2048);
        for (size_t i = 0; i < x.size(); ++i)
            x[i] = float(i % 97) + 1;
        std::vector<float> lo(1024), hi(1024), y(2048);
        // The piece counts divide 1024 evenly, so no remainder is left over.
        const int step = 1024 / pieces;
        for (int p = 0; p < pieces; ++p) {
            ASSERT_EQ(zylsWTFwd_32f(x.data() + 2 * p * step, lo.data() + p * step, hi.data() + p * step, step, f.fwd()), StatusOk);
            ASSERT_EQ(zylsWTInv_32f(lo.data() + p * step, hi.data() + p * step, step, y.data() + 2 * p * step, b.inv()), StatusOk);
        }
        // These two outputs stand for samples before the stream, which are zero. The inputs run
        // from 1 to 97, so a misplaced sample could not pass for such a zero, and their halves are
        // exact in float, which permits == below.
        EXPECT_EQ(y[0], 0.0f);
        EXPECT_EQ(y[1], 0.0f);
        for (size_t i = 2; i < y.size(); ++i)
            ASSERT_EQ(y[i], x[i - 2]) << i;
    }
}

// Delay lines of every form: zeros after Init, Set then Get round-trips,
// a fresh object given the delay line of a running one continues it exactly,
// and the accessors of another form refuse the object.
TEST(Wavelet, DelayLines)
{
    std::uniform_int_distribution<int> len(1, 9), off(-1, 5);
    const int kTypes[4] = {13, 1, 5, 7};
    for (int trial = 0; trial < 48; ++trial) {
        const std::vector<float> hl = randomTaps(len(rng())), hh = randomTaps(len(rng()));
        const int ol = off(rng()), oh = off(rng());
        // Odd trials test the forward direction and even ones the inverse; trial / 2 steps the
        // type, so each pairing gets six trials. The other type is the next in the table and
        // therefore differs.
        const bool fwd = trial & 1;
        const int type = kTypes[(trial / 2) % 4], other = kTypes[(trial / 2 + 1) % 4];
        SCOPED_TRACE(::testing::Message() << "trial " << trial << " type " << type << (fwd ? " fwd" : " inv"));
        // The samples below are never negative, so -9 marks entries that Get did not write.
        std::vector<float> a(64, -9.0f), c(64, -9.0f), x(200), lo(50), hi(50), lo2(50), hi2(50);
        // Integers in range of every source type.
        for (auto& v : x)
            v = type == 13 ? float(rng()() % 1000) / 10.0f : float(rng()() % 250);
        if (fwd) {
            Obj o = makeFwd(hl, ol, hh, oh, type), o2 = makeFwd(hl, ol, hh, oh, type);
            ASSERT_EQ(fwdGet(type, o.fwd(), a.data(), c.data()), StatusOk);
            // The clamp matters for one tap at offset -1, where L + O - 1 is -1 and the line is
            // empty.
            const int nl = std::max(0, int(hl.size()) + ol - 1), nh = std::max(0, int(hh.size()) + oh - 1);
            for (int i = 0; i < nl; ++i)
                EXPECT_EQ(a[size_t(i)], 0.0f);
            // The marker just past the line must survive, so Get may write nl and nh values and no
            // more.
            EXPECT_EQ(a[size_t(nl)], -9.0f);
            EXPECT_EQ(c[size_t(nh)], -9.0f);
            // 37 outputs consume 74 samples, so a line of three then holds x[71], x[72] and x[73],
            // oldest first.
            ASSERT_EQ(fwdRun(type, x.data(), lo.data(), hi.data(), 37, o.fwd()), StatusOk);
            ASSERT_EQ(fwdGet(type, o.fwd(), a.data(), c.data()), StatusOk);
            // The delay line is the last L + O - 1 samples.
            for (int i = 0; i < nl; ++i)
                ASSERT_EQ(a[size_t(i)], x[size_t(74 - nl + i)]);
            // a and c go straight into the Set below, so the refused Get must leave them as they
            // were.
            EXPECT_EQ(fwdGet(other, o.fwd(), a.data(), c.data()), StatusBadContext);
            EXPECT_EQ(fwdSet(other, o2.fwd(), a.data(), c.data()), StatusBadContext);
            ASSERT_EQ(fwdSet(type, o2.fwd(), a.data(), c.data()), StatusOk);
            std::vector<float> a2(64), c2(64);
            ASSERT_EQ(fwdGet(type, o2.fwd(), a2.data(), c2.data()), StatusOk);
            for (int i = 0; i < nl; ++i)
                ASSERT_EQ(a2[size_t(i)], a[size_t(i)]);
            for (int i = 0; i < nh; ++i)
                ASSERT_EQ(c2[size_t(i)], c[size_t(i)]);
            // Both objects continue from sample 74. They run the same arithmetic on the same
            // history, so the results must match exactly, not just closely.
            ASSERT_EQ(fwdRun(type, x.data() + 74, lo.data(), hi.data(), 20, o.fwd()), StatusOk);
            ASSERT_EQ(fwdRun(type, x.data() + 74, lo2.data(), hi2.data(), 20, o2.fwd()), StatusOk);
            for (int k = 0; k < 20; ++k) {
                ASSERT_EQ(lo[size_t(k)], lo2[size_t(k)]);
                ASSERT_EQ(hi[size_t(k)], hi2[size_t(k)]);
            }
        } else {
            Obj o = makeInv(hl, ol, hh, oh, type), o2 = makeInv(hl, ol, hh, oh, type);
            std::vector<float> y0(74);
            // The low band comes from x and the high band from x + 100, and the second run goes on
            // at 37 and 137, so the bands never overlap.
            ASSERT_EQ(invRun(type, x.data(), x.data() + 100, 37, y0.data(), o.inv()), StatusOk);
            ASSERT_EQ(invGet(type, o.inv(), a.data(), c.data()), StatusOk);
            EXPECT_EQ(invGet(other, o.inv(), a.data(), c.data()), StatusBadContext);
            EXPECT_EQ(invSet(other, o2.inv(), a.data(), c.data()), StatusBadContext);
            ASSERT_EQ(invSet(type, o2.inv(), a.data(), c.data()), StatusOk);
            std::vector<float> a2(64, -9.0f), c2(64, -9.0f);
            ASSERT_EQ(invGet(type, o2.inv(), a2.data(), c2.data()), StatusOk);
            // The length of the inverse line is not computed here; entries that no longer hold the
            // marker are the ones compared.
            for (int i = 0; i < 64; ++i) {
                if (a2[size_t(i)] != -9.0f) {
                    ASSERT_EQ(a2[size_t(i)], a[size_t(i)]);
                }
                if (c2[size_t(i)] != -9.0f) {
                    ASSERT_EQ(c2[size_t(i)], c[size_t(i)]);
                }
            }
            std::vector<float> y1(40), y2(40);
            // The real proof of the transfer: whatever the line contains, the restored object must
            // produce the same 40 outputs as the running one.
            ASSERT_EQ(invRun(type, x.data() + 37, x.data() + 137, 20, y1.data(), o.inv()), StatusOk);
            ASSERT_EQ(invRun(type, x.data() + 37, x.data() + 137, 20, y2.data(), o2.inv()), StatusOk);
            for (int m = 0; m < 40; ++m)
                ASSERT_EQ(y1[size_t(m)], y2[size_t(m)]) << m;
        }
    }
    // Forward L = 4, O = 3: six values, three of them from the offset ring.
    Obj o = makeFwd({1, 2, 3, 4}, 3, {1}, 0);
    const float set[6] = {1, 2, 3, 4, 5, 6};
    // One tap at offset 0 has a line of 1 + 0 - 1 = 0 values, but the array still gives the call a
    // real pointer.
    const float none[1] = {0};
    ASSERT_EQ(zylsWTFwdSetDlyLine_32f(o.fwd(), set, none), StatusOk);
    float got[8] = {}, gh[1];
    ASSERT_EQ(zylsWTFwdGetDlyLine_32f(o.fwd(), got, gh), StatusOk);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(got[i], set[i]);
}

} // namespace
