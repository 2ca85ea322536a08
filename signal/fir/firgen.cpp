// FIR design by the window method: half of the ideal response from one tone
// per cut-off frequency (its start phase chosen so that the samples are the
// sines the response needs), divided by pi·m, windowed, optionally
// normalised, then mirrored.
#include "zylsignal.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kThreeHalfPi = 4.71238898038469;
constexpr double kTwoPi = 6.283185307179586;

enum class Design { Lowpass, Highpass, Bandpass, Bandstop };

// Samples cos(2 pi f n + phase), n = 0..len-1. A start phase that rounds up
// to the double nearest 2 pi (frequencies within a few units of the last
// place below 0.25 or 0.5) is the same angle as 0; the tone refuses 2 pi
// itself.
StatusCode tone(double* dst, int32_t len, double freq, double phase)
{
    if (phase >= kTwoPi)
        phase -= kTwoPi;
    // Rounding in the phase formulas or the subtraction above must not leave a tiny negative
    // phase.
    if (phase < 0.0)
        phase = 0.0;
    // The tone gets the address of the local copy, so whatever it writes back does not reach the
    // caller.
    return zylsTone_64f(dst, len, 1.0, freq, &phase, 2);
}

// Equals 2 pi f - pi/2 brought into 0..2 pi: f = 0.1 gives 1.7 pi, f = 0.3 gives 0.1 pi. With it,
// cosine sample n is sin(2 pi f (n + 1)), the sine at distance n + 1 from the centre tap.
double sineLowPhase(double f) { return f < 0.25 ? kTwoPi * f + kThreeHalfPi : kTwoPi * f - kHalfPi; }

double* align16(uint8_t* p)
{
    // Moves up by at most 15 bytes, which the reported buffer size allows for.
    return reinterpret_cast<double*>((reinterpret_cast<uintptr_t>(p) + 15) & ~uintptr_t(15));
}

inline bool inOpenHalf(double f) { return f > 0.0 && f < 0.5; } // false for NaN too

// t[h-1-i] = num(i) / D(i), D(i) = D(0) + i·pi, the divisors formed in
// blocks of `block` from the multiples of pi.
template <int block, class Num> void divideHalf(double* taps, int32_t h, bool odd, Num num)
{
    // Eight entries and the two step values below limit block to 4 or 8.
    static constexpr double kMulPi[8] = {0.0,
                                         3.141592653589793,
                                         6.283185307179586,
                                         9.42477796076938,
                                         12.566370614359172,
                                         15.707963267948966,
                                         18.84955592153876,
                                         21.991148575128552};
    const double blockStep = block == 8 ? 25.132741228718345 : 12.566370614359172;
    // Distances from the centre are 1, 2, 3... for an odd length and 0.5, 1.5, 2.5... for an even
    // one, so the first divisor is pi or pi/2. Index h-1 is the tap next to the centre and the
    // loop walks outwards.
    double start = odd ? kPi : kHalfPi;
    int32_t i = 0;
    for (; i + block <= h; i += block) {
        for (int j = 0; j < block; ++j)
            taps[h - 1 - (i + j)] = num(i + j) / (start + kMulPi[j]);
        // The divisor is accumulated by block, and by single pi steps in the tail, so another
        // block size can change the last bits of the taps.
        start += blockStep;
    }
    for (double d = start; i < h; ++i, d += kPi)
        taps[h - 1 - i] = num(i) / d;
}

void applyWindow(double* taps, int32_t n, int32_t winType)
{
    switch (winType) {
    case 0:
        zylsWinBartlett_64f_I(taps, n);
        break;
    case 1:
        zylsWinBlackmanOpt_64f_I(taps, n);
        break;
    case 2:
        zylsWinHamming_64f_I(taps, n);
        break;
    case 3:
        zylsWinHann_64f_I(taps, n);
        break;
    // Any other type leaves the taps as they are, which is a rectangular window, and is not
    // reported as an error.
    default:
        break;
    }
}

StatusCode design(Design kind, double fL, double fH, double* taps, int32_t n, int32_t winType, int32_t doNormal,
                  uint8_t* buffer)
{
    // The taps left of the centre. For n = 7, h = 3 and taps[3] is the centre; for n = 6, h = 3
    // and there is no centre tap.
    const int32_t h = n / 2;
    const bool odd = (n & 1) != 0;
    double* b1 = align16(buffer);
    // Starts behind the h + 1 samples of the first tone; both tones are needed at once for the
    // two-band designs.
    double* b2 = align16(reinterpret_cast<uint8_t*>(b1 + h + 1));
    const bool two = kind == Design::Bandpass || kind == Design::Bandstop;

    // The tones first: a failing tone leaves the taps untouched.
    double ph1 = 0.0, ph2 = 0.0;
    // The phases also carry the signs: adding pi/2 makes the tone a negative sine, 3 pi/2 a
    // positive one. A band-pass thus gets sin(fH) - sin(fL) by plain addition of b1 and b2, and an
    // odd band-stop the reverse.
    switch (kind) {
    case Design::Lowpass:
        ph1 = odd ? sineLowPhase(fL) : kPi * fL + kThreeHalfPi;
        break;
    case Design::Highpass:
        // The even high-pass uses plain cosines at half-sample distances; its response is odd
        // about the centre, which the sign flip in the final mirroring completes.
        ph1 = odd ? kTwoPi * fL + kHalfPi : kPi * fL;
        break;
    case Design::Bandpass:
        ph1 = odd ? kTwoPi * fL + kHalfPi : kPi * fL + kHalfPi;
        ph2 = odd ? sineLowPhase(fH) : kPi * fH + kThreeHalfPi;
        break;
    case Design::Bandstop:
        ph1 = odd ? sineLowPhase(fL) : kPi * fL + kHalfPi;
        ph2 = odd ? kTwoPi * fH + kHalfPi : kPi * fH + kThreeHalfPi;
        break;
    }
    StatusCode st = tone(b1, h + 1, fL, ph1);
    if (st == StatusOk && two)
        st = tone(b2, h + 1, fH, ph2);
    if (st != StatusOk)
        return st;

    // At the centre sin(2 pi f m) / (pi m) is 0/0, so its limit 2f is stored directly. Cut-offs
    // 0.1 and 0.3 give 0.4 for the band-pass and 0.6 for the band-stop.
    if (odd) {
        switch (kind) {
        case Design::Lowpass:
            taps[h] = 2.0 * fL;
            break;
        case Design::Highpass:
            taps[h] = 1.0 - 2.0 * fL;
            break;
        case Design::Bandpass:
            taps[h] = 2.0 * (fH - fL);
            break;
        case Design::Bandstop:
            taps[h] = 2.0 * (fL - fH) + 1.0;
            break;
        }
    }
    // In the even band-stop the alternating 1 and -1 is sin(pi (i + 0.5)), the all-pass response
    // at half-sample distances, from which the band-pass part is subtracted.
    if (!two)
        divideHalf<8>(taps, h, odd, [&](int32_t i) { return b1[i]; });
    else if (kind == Design::Bandstop && !odd)
        divideHalf<4>(taps, h, odd, [&](int32_t i) { return ((i & 1) ? -1.0 : 1.0) - (b1[i] + b2[i]); });
    else
        divideHalf<4>(taps, h, odd, [&](int32_t i) { return b2[i] + b1[i]; });

    // The window runs over all n taps so that the left half gets its proper weights; zeros give it
    // defined values on the right, which the mirroring later overwrites.
    zylsZero_64f(taps + (n - h), h);
    applyWindow(taps, n, winType);

    StatusCode result = StatusOk;
    double k = 1.0;
    if (doNormal != 0) {
        double g = 0.0;
        // The gain is measured where the filter should pass: frequency 0 for low-pass and
        // band-stop, 0.5 for high-pass, the band's middle for band-pass. Only the left half is
        // summed and doubled, as the right half is not filled yet.
        switch (kind) {
        case Design::Lowpass:
        case Design::Bandstop:
            for (int32_t i = 0; i < h; ++i)
                g += taps[i];
            g = 2.0 * g + (odd ? taps[h] : 0.0);
            break;
        case Design::Highpass:
            // Alternating signs evaluate the response at frequency 0.5. The overall sign may come
            // out reversed, which does not matter because only the magnitude of g is used.
            for (int32_t i = 0; i < h; ++i)
                g += (i & 1) ? taps[i] : -taps[i];
            g = 2.0 * g + (odd ? ((h & 1) ? taps[h] : -taps[h]) : 0.0);
            break;
        case Design::Bandpass: {
            const double fc = (fL + fH) * 0.5;
            // b1 is free again once the division is done. The phase makes sample i the cosine at
            // distance i + 1 for an odd length or i + 0.5 for an even one, matching taps[h - 1 -
            // i].
            st = tone(b1, h, fc, odd ? (fL + fH) * kPi : (fL + fH) * kHalfPi);
            if (st != StatusOk)
                return st;
            for (int32_t i = 0; i < h; ++i)
                g += taps[h - 1 - i] * b1[i];
            g = 2.0 * g + (odd ? taps[h] : 0.0);
            break;
        }
        }
        k = 1.0 / std::fabs(g);
        // A vanishing gain cannot be normalised: the taps stay as designed
        // and the caller is told.
        if (!std::isfinite(k)) {
            k = 1.0;
            result = StatusWarnDivByZero;
        }
    }
    // A symmetric filter of even length has zero response at frequency 0.5, so the even high-pass
    // is mirrored with opposite sign.
    const bool flip = kind == Design::Highpass && !odd;
    for (int32_t i = 0; i < h; ++i) {
        const double t = doNormal != 0 ? taps[i] * k : taps[i];
        taps[i] = t;
        taps[n - 1 - i] = flip ? -t : t;
    }
    // The loop stops short of the centre tap, which therefore gets the same factor here.
    if (odd && doNormal != 0)
        taps[h] *= k;
    return result;
}

StatusCode checkOne(double f, const double* taps, const uint8_t* buffer, int32_t n)
{
    // Pointers are tested first, so a null pointer is reported even when the length or frequency
    // is also bad.
    if (taps == nullptr || buffer == nullptr)
        return StatusNullPointer;
    if (!inOpenHalf(f) || n < 5)
        return StatusBadSize;
    return StatusOk;
}

StatusCode checkTwo(double fL, double fH, const double* taps, const uint8_t* buffer, int32_t n)
{
    if (taps == nullptr || buffer == nullptr)
        return StatusNullPointer;
    // Equal cut-offs are refused as well as reversed ones, since the band must have a positive
    // width.
    if (n < 5 || !inOpenHalf(fL) || !inOpenHalf(fH) || !(fH > fL))
        return StatusBadSize;
    return StatusOk;
}

} // namespace

ZYLSIGNAL_API StatusCode zylsFIRGenGetBufferSize(int32_t tapsLen, int32_t* pBufferSize)
{
    if (pBufferSize == nullptr)
        return StatusNullPointer;
    if (tapsLen < 5)
        return StatusBadSize;
    // Covers two tones of n / 2 + 1 doubles plus alignment. For 7 taps it gives 80 bytes: two
    // blocks of 32 and up to 15 lost to alignment make 79. Changing the tone lengths in design()
    // means changing this too.
    const int64_t size = 32 * int64_t(tapsLen / 4) + 48;
    if (size > INT32_MAX) // the size would not fit the 32-bit result
        return StatusBadSize;
    *pBufferSize = int32_t(size);
    return StatusOk;
}

ZYLSIGNAL_API StatusCode zylsFIRGenLowpass_64f(double rFreq, double* pTaps, int32_t tapsLen, int32_t winType,
                                               int32_t doNormal, uint8_t* pBuffer)
{
    const StatusCode st = checkOne(rFreq, pTaps, pBuffer, tapsLen);
    if (st != StatusOk)
        return st;
    // The second frequency is a placeholder that the one-tone designs do not read.
    return design(Design::Lowpass, rFreq, 0.0, pTaps, tapsLen, winType, doNormal, pBuffer);
}

ZYLSIGNAL_API StatusCode zylsFIRGenHighpass_64f(double rFreq, double* pTaps, int32_t tapsLen, int32_t winType,
                                                int32_t doNormal, uint8_t* pBuffer)
{
    const StatusCode st = checkOne(rFreq, pTaps, pBuffer, tapsLen);
    if (st != StatusOk)
        return st;
    return design(Design::Highpass, rFreq, 0.0, pTaps, tapsLen, winType, doNormal, pBuffer);
}

ZYLSIGNAL_API StatusCode zylsFIRGenBandpass_64f(double rLowFreq, double rHighFreq, double* pTaps, int32_t tapsLen,
                                                int32_t winType, int32_t doNormal, uint8_t* pBuffer)
{
    const StatusCode st = checkTwo(rLowFreq, rHighFreq, pTaps, pBuffer, tapsLen);
    if (st != StatusOk)
        return st;
    // The result can be StatusWarnDivByZero with complete but unnormalised taps, so a nonzero
    // status does not always mean that nothing was designed.
    return design(Design::Bandpass, rLowFreq, rHighFreq, pTaps, tapsLen, winType, doNormal, pBuffer);
}

ZYLSIGNAL_API StatusCode zylsFIRGenBandstop_64f(double rLowFreq, double rHighFreq, double* pTaps, int32_t tapsLen,
                                                int32_t winType, int32_t doNormal, uint8_t* pBuffer)
{
    const StatusCode st = checkTwo(rLowFreq, rHighFreq, pTaps, pBuffer, tapsLen);
    if (st != StatusOk)
        return st;
    // pBuffer must hold the size reported for this tapsLen; its contents are overwritten by the
    // tones.
    return design(Design::Bandstop, rLowFreq, rHighFreq, pTaps, tapsLen, winType, doNormal, pBuffer);
}
