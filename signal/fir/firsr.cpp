// Single-rate FIR filters: sizes, Init, and the filtering frame that stages
// the delay line and picks the direct kernels or overlap-save through the
// complex power-of-two transform. Real data go through the complex
// transform two blocks at a time (one in the real, one in the imaginary
// part): with real taps the two convolutions do not mix.
#include "signal/fir/firsr.h"

#include "signal/fir/firkernels.h"

#include <climits>
#include <type_traits>

using namespace zylfir;

namespace {

// Selects the SR traits below. The 16-bit filters have no kind of their own: they run as R32f and
// C32fc. R32f_C32fc means real taps on complex data.
enum class Kind { R32f, C32fc, R64f, C64fc, R32f_C32fc };

// Gives the templates one set of names over the two complex transforms. Forward and inverse work
// in place, and the FftDivInvByN flag covers the scaling: transform() applies no factor of its own
// after the inverse.
template <class C> struct Fft;
template <> struct Fft<Zyl32fc> {
    using Spec = FFTSpec_C_32fc;
    // At order 27 one block of 8-byte samples takes 2^27 * 8 = 2^30 bytes; one order higher would
    // reach 2^31 and no longer fit the 32-bit sizes.
    static constexpr int32_t maxOrder = 27;
    static StatusCode size(int32_t o, int32_t* s, int32_t* i, int32_t* w) { return zylsFFTGetSize_C_32fc(o, FftDivInvByN, 0, s, i, w); }
    static void init(Spec** p, int32_t o, uint8_t* m, uint8_t* b) { zylsFFTInit_C_32fc(p, o, FftDivInvByN, 0, m, b); }
    static void fwd(Zyl32fc* z, const void* s, uint8_t* w) { zylsFFTFwd_CToC_32fc(z, z, static_cast<const Spec*>(s), w); }
    static void inv(Zyl32fc* z, const void* s, uint8_t* w) { zylsFFTInv_CToC_32fc(z, z, static_cast<const Spec*>(s), w); }
    static void mul(const Zyl32fc* h, Zyl32fc* z, int32_t n) { zylsMul_32fc_I(h, z, n); }
};
template <> struct Fft<Zyl64fc> {
    using Spec = FFTSpec_C_64fc;
    // One lower than for single precision because a sample is 16 bytes: 2^26 * 16 is again 2^30
    // bytes.
    static constexpr int32_t maxOrder = 26;
    static StatusCode size(int32_t o, int32_t* s, int32_t* i, int32_t* w) { return zylsFFTGetSize_C_64fc(o, FftDivInvByN, 0, s, i, w); }
    static void init(Spec** p, int32_t o, uint8_t* m, uint8_t* b) { zylsFFTInit_C_64fc(p, o, FftDivInvByN, 0, m, b); }
    static void fwd(Zyl64fc* z, const void* s, uint8_t* w) { zylsFFTFwd_CToC_64fc(z, z, static_cast<const Spec*>(s), w); }
    static void inv(Zyl64fc* z, const void* s, uint8_t* w) { zylsFFTInv_CToC_64fc(z, z, static_cast<const Spec*>(s), w); }
    static void mul(const Zyl64fc* h, Zyl64fc* z, int32_t n) { zylsMul_64fc_I(h, z, n); }
};

// Per-kind traits. E is the data sample, Tap the coefficient and C the transform element. fftTaps
// and fftIters are the lower limits at which AlgAuto switches to the transform. block counts
// samples and in every kind fills exactly the 32768-byte area that sizes() reserves, so raising it
// means raising that constant too.
template <Kind K> struct SR;

template <> struct SR<Kind::R32f> {
    using E = float;
    using Tap = float;
    using C = Zyl32fc;
    // algInThird tells which spec field holds the algorithm. When false, longTaps carries the tap
    // layout flag and algType the algorithm; when true, longTaps itself carries the algorithm and
    // algType is not written.
    static constexpr bool realData = true, realTaps = true, algInThird = false;
    static constexpr int32_t fftTaps = 52, fftIters = 256, block = 8192;
    // Bytes for the tap copies. It equals the larger layout of build() exactly: n = 32 gives 256 *
    // 4 + 512 = 1536 bytes, and build() clears 64 * 6 = 384 floats.
    static int64_t region(int64_t n) { return 256 * (n / 8) + 512; }
    static void build(float* r, const float* h, int32_t n)
    {
        // Short layout: every tap repeated eight times, in natural order. The limit must stay
        // equal to the one in longFlag(), because kernel() uses that flag to choose the routine
        // that reads this layout.
        if (n < 32) {
            for (int32_t i = 0; i < n; ++i)
                for (int j = 0; j < 8; ++j)
                    r[8 * i + j] = h[i];
            return;
        }
        // Long layout: rows of eight floats where column c holds the reversed taps moved down by c
        // rows, so summing column c against the inputs row by row gives output c. With n = 32
        // there are 39 rows; row 0 has only h[31] in column 0, and row 38 only h[0] in column 7.
        // Cells outside a column's taps must be zero, hence the clearing first.
        zeroN(r, 64 * int64_t((n + 16) / 8));
        for (int64_t row = 0; row < int64_t(n) + 7; ++row)
            for (int64_t c = 0; c < 8; ++c)
                if (row - c >= 0 && row - c < n)
                    r[8 * row + c] = h[n - 1 - (row - c)];
    }
    static int32_t longFlag(int32_t n) { return n >= 32; }
    static void kernel(const FIRSRSpec* s, const E* x, E* y, int32_t count)
    {
        const float* t = static_cast<const float*>(s->tapCopies);
        if (s->longTaps)
            ownsFIRSRDirect_32f(t, x, y, count, s->tapsLen, 1);
        else
            ownsFIRSRDirectShort_32f(t, x, y, count, s->tapsLen);
    }
};

template <> struct SR<Kind::R64f> {
    using E = double;
    using Tap = double;
    using C = Zyl64fc;
    static constexpr bool realData = true, realTaps = true, algInThird = false;
    static constexpr int32_t fftTaps = 34, fftIters = 512, block = 4096;
    // 32 bytes a tap is exactly the short layout of four doubles. The long layout needs at most 2n
    // + 11 doubles, which is within 4n for every n that uses it.
    static int64_t region(int64_t n) { return a64(32 * n); }
    static void build(double* r, const double* h, int32_t n)
    {
        // Must agree with longFlag(), since the kernel is told the layout only through longTaps.
        if (n < 9) {
            for (int32_t i = 0; i < n; ++i)
                for (int j = 0; j < 4; ++j)
                    r[4 * i + j] = h[i];
            return;
        }
        // Long layout: two copies of the reversed taps with zeros between and after. The second
        // starts at an odd index, so it sits 8 bytes off the 16-byte grid of the first. For n = 9,
        // m is 10, 24 doubles are cleared, and the copies take 0..8 and 11..19.
        const int64_t m = (int64_t(n) + 2) & ~int64_t(1);
        zeroN(r, (2 * m + 7) & ~int64_t(7));
        const int64_t second = (int64_t(n) + 2) | 1;
        for (int32_t j = 0; j < n; ++j) {
            r[j] = h[n - 1 - j];
            r[second + j] = h[n - 1 - j];
        }
    }
    static int32_t longFlag(int32_t n) { return n >= 9; }
    static void kernel(const FIRSRSpec* s, const E* x, E* y, int32_t count)
    {
        ownsFIRSRDirect_64f(static_cast<const double*>(s->tapCopies), x, y, count, s->tapsLen, s->longTaps);
    }
};

template <> struct SR<Kind::C32fc> {
    using E = Zyl32fc;
    using Tap = Zyl32fc;
    using C = Zyl32fc;
    static constexpr bool realData = false, realTaps = false, algInThird = true;
    static constexpr int32_t fftTaps = 18, fftIters = 128, block = 4096;
    static int64_t region(int64_t n) { return a64(32 * n); }
    // Eight floats a tap in natural order: four times the real part, then the imaginary part with
    // alternating sign. Multiplied with a sample whose parts are swapped, (xi, xr), the pair (-im,
    // im) gives the cross terms -xi*im and xr*im of the complex product.
    static void build(float* r, const Zyl32fc* h, int32_t n)
    {
        for (int32_t k = 0; k < n; ++k) {
            float* b = r + 8 * int64_t(k);
            b[0] = b[1] = b[2] = b[3] = h[k].re;
            b[4] = b[6] = -h[k].im;
            b[5] = b[7] = h[k].im;
        }
    }
    static void kernel(const FIRSRSpec* s, const E* x, E* y, int32_t count)
    {
        ownsFIRSRDirect_32fc(static_cast<const float*>(s->tapCopies), x, y, count, s->tapsLen);
    }
};

template <> struct SR<Kind::C64fc> {
    using E = Zyl64fc;
    using Tap = Zyl64fc;
    using C = Zyl64fc;
    static constexpr bool realData = false, realTaps = false, algInThird = true;
    static constexpr int32_t fftTaps = 21, fftIters = 256, block = 2048;
    static int64_t region(int64_t n) { return 64 * n; }
    // Same shape as the C32fc layout but with the signs of the imaginary half reversed, starting
    // with +im. The two layouts are therefore not interchangeable, and a change here has to go
    // together with the kernel.
    static void build(double* r, const Zyl64fc* h, int32_t n)
    {
        for (int32_t k = 0; k < n; ++k) {
            double* b = r + 8 * int64_t(k);
            b[0] = b[1] = b[2] = b[3] = h[k].re;
            b[4] = b[6] = h[k].im;
            b[5] = b[7] = -h[k].im;
        }
    }
    static void kernel(const FIRSRSpec* s, const E* x, E* y, int32_t count)
    {
        ownsFIRSRDirect_64fc(static_cast<const double*>(s->tapCopies), x, y, count, s->tapsLen);
    }
};

template <> struct SR<Kind::R32f_C32fc> {
    using E = Zyl32fc;
    using Tap = float;
    using C = Zyl32fc;
    static constexpr bool realData = false, realTaps = true, algInThird = true;
    static constexpr int32_t fftTaps = 52, fftIters = 128, block = 4096;
    // Same formula as R32f, though build() stores just n reversed floats, so the rest of the
    // region stays unwritten.
    static int64_t region(int64_t n) { return 256 * (n / 8) + 512; }
    static void build(float* r, const float* h, int32_t n)
    {
        for (int32_t j = 0; j < n; ++j)
            r[j] = h[n - 1 - j];
    }
    static void kernel(const FIRSRSpec* s, const E* x, E* y, int32_t count)
    {
        ownsFIRSRDirect32f_32fc(static_cast<const float*>(s->tapCopies), x, y, count, s->tapsLen);
    }
};

// Transform order: the smallest k >= 1 with 2^k > n, plus one, so that a
// block of 2^order holds the history and more new samples than taps.
int32_t fftOrder(int64_t n)
{
    // For n = 52 the loop stops at k = 6 and the order is 7: blocks of 128 with 51 samples of
    // history and 77 new ones. For n = 1 the result is 2, a block of 4.
    int32_t k = 1;
    while ((int64_t(1) << k) <= n)
        ++k;
    return k + 1;
}

// region, spec and buf are byte counts; the three fft fields are what the transform asks for its
// spec, its init scratch and its work buffer. sizes() fills this for both getSize() and init(), so
// the reported size and the layout come from the same numbers.
template <Kind K> struct Sizes {
    int64_t region, spec, buf;
    int32_t order, fftSpec, fftInit, fftWork;
};

// All sizes in 64 bits; a taps length whose sizes leave 32 bits (or whose
// transform order the transform refuses) is refused.
template <Kind K> StatusCode sizes(int32_t n, Sizes<K>& z)
{
    using T = SR<K>;
    using C = typename T::C;
    z.region = T::region(n);
    z.order = fftOrder(n);
    if (z.order > Fft<C>::maxOrder)
        return StatusSizeOverflow;
    if (Fft<C>::size(z.order, &z.fftSpec, &z.fftInit, &z.fftWork) != StatusOk)
        return StatusSizeOverflow;
    const int64_t nc = int64_t(1) << z.order;
    // Here d is the bytes of one data sample, not the delay length it stands for in the filter
    // functions.
    const int64_t d = sizeof(typename T::E);
    // One area serves first as init scratch and then as work buffer for transforming the taps, so
    // it takes the larger of the two needs.
    const int64_t fb = z.fftInit > z.fftWork ? z.fftInit : z.fftWork;
    // 191 is 63 bytes of slack for aligning the caller's pointer plus the 128 bytes in front of
    // the tap copies. The transform parts are counted whatever the algorithm, which is not known
    // at this point.
    z.spec = 191 + z.region + z.fftSpec + fb + nc * int64_t(sizeof(C));
    // In order: the staging area of direct(), two delay lines of n - 1 samples, the 32768-byte
    // block area, one transform block, and the transform's work buffer. filter() and filter16()
    // compute their offsets by hand from this same order, so all three must change together.
    z.buf = a64(2 * int64_t(n) * d) + a64(2 * (int64_t(n) - 1) * d) + 32768 + nc * int64_t(sizeof(C)) + z.fftWork;
    if (z.spec > INT32_MAX || z.buf > INT32_MAX)
        return StatusSizeOverflow;
    return StatusOk;
}

// Writes the outputs only on success; on an error the caller's variables keep their old values.
template <Kind K> StatusCode getSize(int32_t n, int32_t* pSpecSize, int32_t* pBufSize)
{
    Sizes<K> z;
    const StatusCode st = sizes<K>(n, z);
    if (st != StatusOk)
        return st;
    *pSpecSize = int32_t(z.spec);
    *pBufSize = int32_t(z.buf);
    return StatusOk;
}

// Lays out the caller's memory as header, tap copies, transform spec, transform buffer and tap
// spectrum. The header stores absolute pointers into that memory, so an initialised spec must stay
// where it is: a byte copy elsewhere would still point into the old block.
template <Kind K> StatusCode init(const typename SR<K>::Tap* taps, int32_t n, int32_t algType, FIRSRSpec* mem)
{
    using T = SR<K>;
    using C = typename T::C;
    if (n < 1)
        return StatusBadSize;
    if (!taps || !mem)
        return StatusNullPointer;
    // The unsigned cast makes negative values large, so one comparison rejects both ends.
    if (uint32_t(algType) > 2)
        return StatusBadAlgType;
    Sizes<K> z;
    const StatusCode st = sizes<K>(n, z);
    if (st != StatusOk)
        return st;
    FIRSRSpec* s = align64(mem);
    s->tapsLen = n;
    // The header gets a fixed 128 bytes, which FIRSRSpec must not outgrow.
    uint8_t* copies = reinterpret_cast<uint8_t*>(s) + 128;
    s->tapCopies = copies;
    // Only the real-data kinds define longFlag(), so this has to be a compile-time branch.
    if constexpr (!T::algInThird)
        s->longTaps = T::longFlag(n);
    using R = std::conditional_t<std::is_same_v<typename T::E, double> || std::is_same_v<typename T::E, Zyl64fc>, double, float>;
    // Built for every algorithm, AlgFft included: AlgAuto may choose the direct path on any call,
    // and filter16() uses nothing else.
    T::build(reinterpret_cast<R*>(copies), taps, n);
    // With AlgDirect the transform fields stay unset, and filter() does not read them in that
    // case.
    if (algType != AlgDirect) {
        const int32_t nc = int32_t(1) << z.order;
        uint8_t* specMem = copies + z.region;
        uint8_t* fbuf = specMem + z.fftSpec;
        C* spectrum = reinterpret_cast<C*>(fbuf + (z.fftInit > z.fftWork ? z.fftInit : z.fftWork));
        s->fftSpecMem = specMem;
        s->fftBuf = fbuf;
        s->fftTaps = spectrum;
        s->fftLen = nc;
        typename Fft<C>::Spec* fs = nullptr;
        Fft<C>::init(&fs, z.order, specMem, fbuf);
        s->fftSpec = fs;
        // The spectrum comes from the taps in natural order, not the reversed order of some direct
        // layouts, since multiplying spectra already performs the convolution. Zeros fill the rest
        // of the block.
        for (int32_t i = 0; i < n; ++i) {
            if constexpr (T::realTaps)
                spectrum[i] = C{taps[i], 0};
            else
                spectrum[i] = taps[i];
        }
        zeroN(spectrum + n, nc - int64_t(n));
        Fft<C>::fwd(spectrum, fs, fbuf);
    }
    // Must mirror the choice of field in filter(), which reads the algorithm back through the same
    // algInThird test.
    if constexpr (T::algInThird)
        s->longTaps = algType;
    else
        s->algType = algType;
    return StatusOk;
}

// The new delay line (last n-1 samples of history followed by the source),
// written before the history is used.
template <class E> void newDelay(const E* src, const E* S, E* D, int32_t d, int32_t count)
{
    if (!D || d < 1)
        return;
    // r is how many old samples survive when the source is shorter than the delay line. With d = 5
    // and count = 2, r is 3: D receives S[2..4] and then src[0..1]. With count = 10, r is 0 and D
    // receives src[5..9].
    const int32_t r = d > count ? d - count : 0;
    if (S)
        copyN(S + (d - r), D, r);
    else
        zeroN(D, r);
    copyN(src + (int64_t(count) - d + r), D + r, d - r);
}

// Each output needs a contiguous window of n samples, oldest first. The first n - 1 outputs reach
// back into the history, so they run on a staged copy; the others read the source in place. With n
// = 4 and count = 10, three outputs come from the stage and seven straight from src. dst must not
// overlap src, since later windows reread earlier source samples.
template <Kind K> void direct(const FIRSRSpec* s, const typename SR<K>::E* src, const typename SR<K>::E* S, typename SR<K>::E* D, typename SR<K>::E* dst, int32_t count, typename SR<K>::E* stage)
{
    const int32_t d = s->tapsLen - 1;
    newDelay(src, S, D, d, count);
    const int32_t m = count < d ? count : d;
    if (m > 0) {
        if (S)
            copyN(S, stage, d);
        else
            zeroN(stage, d);
        // The stage holds at most 2 * (n - 1) samples, within the 2 * n reserved at the start of
        // the buffer.
        copyN(src, stage + d, m);
        SR<K>::kernel(s, stage, dst, m);
    }
    // Reached only when m equals d, so the first window here is src[0..d] and needs no history.
    if (count > m)
        SR<K>::kernel(s, src, dst + m, count - m);
}

// Fills one transform block with the inputs x[first .. first+nc-1] of the
// history-plus-source stream, zeros past the source; writes `put(i, v)`.
template <class E, class Put> void gather(const E* src, const E* S, int32_t d, int64_t count, int64_t first, int64_t nc, Put put)
{
    int64_t t = 0;
    for (; t < nc && first + t < 0; ++t)
        put(t, S ? S[d + first + t] : E{});
    for (; t < nc && first + t < count; ++t)
        put(t, src[first + t]);
    for (; t < nc; ++t)
        put(t, E{});
}

// Overlap-save: each block starts d samples before its first output, and the first d results are
// dropped because circular wrap-around spoils them, leaving L good ones. With n = 52 and count =
// 256, L is 77, giving 4 blocks in two transform passes for real data; the last block yields 25
// outputs. dst must not overlap src, because later blocks are gathered after earlier outputs are
// written.
template <Kind K> void transform(const FIRSRSpec* s, const typename SR<K>::E* src, const typename SR<K>::E* S, typename SR<K>::E* D, typename SR<K>::E* dst, int32_t count, uint8_t* work)
{
    using T = SR<K>;
    using E = typename T::E;
    using C = typename T::C;
    const int32_t d = s->tapsLen - 1;
    newDelay(src, S, D, d, count);
    const int64_t nc = s->fftLen;
    const int64_t L = nc - d;
    C* z = reinterpret_cast<C*>(work);
    uint8_t* fw = work + nc * int64_t(sizeof(C));
    const C* h = static_cast<const C*>(s->fftTaps);
    const int64_t blocks = (count + L - 1) / L;
    const int64_t step = T::realData ? 2 : 1;
    for (int64_t b = 0; b < blocks; b += step) {
        const int64_t first = b * L - d;
        if constexpr (T::realData) {
            gather(src, S, d, count, first, nc, [&](int64_t t, E v) { z[t].re = v; });
            // An odd number of blocks leaves the last one without a partner. Its imaginary part is
            // cleared, since the work area still holds whatever was there before.
            if (b + 1 < blocks)
                gather(src, S, d, count, first + L, nc, [&](int64_t t, E v) { z[t].im = v; });
            else
                for (int64_t t = 0; t < nc; ++t)
                    z[t].im = 0;
        } else {
            gather(src, S, d, count, first, nc, [&](int64_t t, E v) { z[t] = v; });
        }
        Fft<C>::fwd(z, s->fftSpec, fw);
        Fft<C>::mul(h, z, int32_t(nc));
        Fft<C>::inv(z, s->fftSpec, fw);
        for (int64_t q = 0; q < step && b + q < blocks; ++q) {
            const int64_t o = (b + q) * L;
            const int64_t len = count - o < L ? count - o : L;
            E* y = dst + o;
            // Skips the d wrapped results at the front of the block.
            const C* zz = z + d;
            if constexpr (T::realData) {
                if (q == 0)
                    for (int64_t t = 0; t < len; ++t)
                        y[t] = zz[t].re;
                else
                    for (int64_t t = 0; t < len; ++t)
                        y[t] = zz[t].im;
            } else {
                copyN(zz, y, len);
            }
        }
    }
}

// Runs the whole call at once where the pointers allow it, and otherwise in blocks through scratch
// memory so that the output may share storage with the source or the history. Both ways carry the
// same n - 1 samples of state from dlySrc to dlyDst.
template <Kind K>
StatusCode filter(const typename SR<K>::E* src, typename SR<K>::E* dst, int32_t numIters, const FIRSRSpec* pSpec, const typename SR<K>::E* dlySrc, typename SR<K>::E* dlyDst, uint8_t* buf)
{
    using T = SR<K>;
    using E = typename T::E;
    if (!pSpec || !src || !dst || !buf)
        return StatusNullPointer;
    if (numIters < 1)
        return StatusBadSize;
    const FIRSRSpec* s = align64(pSpec);
    const int32_t n = s->tapsLen;
    const int32_t d = n - 1;
    const int32_t alg = T::algInThird ? s->longTaps : s->algType;
    // AlgAuto needs both limits: for R32f, 52 taps with 256 samples use the transform, with 255
    // the direct kernels. The choice rests on the full numIters, so a short last block of a
    // blocked run keeps the same algorithm.
    const bool fft = alg == AlgFft || (alg == AlgAuto && n >= T::fftTaps && numIters >= T::fftIters);
    const int64_t de = sizeof(E);
    E* stage = reinterpret_cast<E*>(buf);
    // Offsets repeat the terms of z.buf in sizes(): stage, then A and B, then the output block,
    // then the transform area.
    E* A = reinterpret_cast<E*>(buf + a64(2 * int64_t(n) * de));
    E* B = A + d;
    E* blockArea = reinterpret_cast<E*>(buf + a64(2 * int64_t(n) * de) + a64(2 * int64_t(d) * de));
    uint8_t* fftArea = reinterpret_cast<uint8_t*>(blockArea) + 32768;
    auto run = [&](const E* x, const E* S, E* D, E* y, int32_t count) {
        if (fft)
            transform<K>(s, x, S, D, y, count, fftArea);
        else
            direct<K>(s, x, S, D, y, count, stage);
    };
    const bool blocked = src == dst || dst == dlySrc;
    if (!blocked) {
        const E* S = dlySrc;
        // newDelay() writes D before the history is read, so a shared delay buffer needs its old
        // contents saved in A first. Two null pointers also match and simply give a zero history.
        if (dlyDst == dlySrc && d > 0) {
            if (dlySrc)
                copyN(dlySrc, A, d);
            else
                zeroN(A, d);
            S = A;
        }
        run(src, S, dlyDst, dst, numIters);
        return StatusOk;
    }
    // The history is saved before any output is written, because dst may be the same memory as
    // dlySrc.
    if (dlySrc)
        copyN(dlySrc, A, d);
    else
        zeroN(A, d);
    for (int32_t done = 0; done < numIters;) {
        const int32_t k = numIters - done < T::block ? numIters - done : T::block;
        // Output goes to blockArea and reaches dst only after the block's source has been used.
        // When src equals dst, the samples from done + k onward are then still unfiltered input
        // for the next round.
        run(src + done, A, B, blockArea, k);
        copyN(B, A, d);
        copyN(blockArea, dst + done, k);
        done += k;
    }
    // Written last, from the private copy, so dlyDst may equal dlySrc here too.
    if (dlyDst)
        copyN(A, dlyDst, d);
    return StatusOk;
}

// 16-bit data through single precision in blocks, always direct.
template <Kind K, class I>
StatusCode filter16(const I* src, I* dst, int32_t numIters, const FIRSRSpec* pSpec, const I* dlySrc, I* dlyDst, uint8_t* buf)
{
    using T = SR<K>;
    using E = typename T::E;
    constexpr int32_t f = sizeof(E) / sizeof(float); // int16 values per sample
    // 4096 real or 2048 complex samples, so that the in and out blocks take 16384 bytes each and
    // together fill the 32768-byte block area.
    constexpr int32_t blk = 16384 / int32_t(sizeof(E));
    if (!pSpec || !src || !dst || !buf)
        return StatusNullPointer;
    if (numIters < 1)
        return StatusBadSize;
    const FIRSRSpec* s = align64(pSpec);
    const int32_t n = s->tapsLen;
    const int32_t d = n - 1;
    const int64_t fe = sizeof(E);
    E* stage = reinterpret_cast<E*>(buf);
    E* cur = reinterpret_cast<E*>(buf + a64(2 * int64_t(n) * fe));
    E* oth = cur + d;
    uint8_t* blocks = buf + a64(2 * int64_t(n) * fe) + a64(2 * int64_t(d) * fe);
    E* in = reinterpret_cast<E*>(blocks);
    E* out = reinterpret_cast<E*>(blocks + 16384);
    const int16_t* s16 = reinterpret_cast<const int16_t*>(src);
    int16_t* d16 = reinterpret_cast<int16_t*>(dst);
    // A single tap has no history, and the conversion is not called with a zero length.
    if (d > 0) {
        if (dlySrc)
            zylsConvert_16s32f(reinterpret_cast<const int16_t*>(dlySrc), reinterpret_cast<float*>(cur), f * d);
        else
            zeroN(cur, d);
    }
    // Each block is converted into its own float buffer before any result is stored, so src and
    // dst may be the same array. The algorithm held in the spec is ignored.
    for (int32_t done = 0; done < numIters;) {
        const int32_t k = numIters - done < blk ? numIters - done : blk;
        zylsConvert_16s32f(s16 + int64_t(f) * done, reinterpret_cast<float*>(in), f * k);
        direct<K>(s, in, cur, oth, out, k, stage);
        zylsConvert_32f16s_Sfs(reinterpret_cast<const float*>(out), d16 + int64_t(f) * done, f * k, RoundNear, 0);
        // Swapping the pointers makes the delay line just written the history of the next block
        // without copying it.
        E* t = cur;
        cur = oth;
        oth = t;
        done += k;
    }
    // After the last swap cur is the newest delay line. Its values began as 16-bit integers, which
    // a float holds exactly, so rounding with scale 0 returns them unchanged and calls can be
    // chained without loss.
    if (dlyDst && d > 0)
        zylsConvert_32f16s_Sfs(reinterpret_cast<const float*>(cur), reinterpret_cast<int16_t*>(dlyDst), f * d, RoundNear, 0);
    return StatusOk;
}

} // namespace

extern "C" {

// Callers of the 16-bit filters ask with DataType32f for zylsFIRSR_16s and DataType32fc for
// zylsFIRSR_16sc, because those filters run on the specs of these kinds. Arguments are checked in
// the order length, type, pointers, which decides the status when several are wrong.
ZYLSIGNAL_API StatusCode zylsFIRSRGetSize(int32_t tapsLen, int32_t dataType, int32_t* pSpecSize, int32_t* pBufSize)
{
    if (tapsLen < 1)
        return StatusBadSize;
    if (dataType != DataType32f && dataType != DataType32fc && dataType != DataType64f && dataType != DataType64fc)
        return StatusBadDataType;
    if (!pSpecSize || !pBufSize)
        return StatusNullPointer;
    switch (dataType) {
    case DataType32f:
        return getSize<Kind::R32f>(tapsLen, pSpecSize, pBufSize);
    case DataType32fc:
        return getSize<Kind::C32fc>(tapsLen, pSpecSize, pBufSize);
    case DataType64f:
        return getSize<Kind::R64f>(tapsLen, pSpecSize, pBufSize);
    // Only DataType64fc can get here; the check above has turned away other values.
    default:
        return getSize<Kind::C64fc>(tapsLen, pSpecSize, pBufSize);
    }
}

// Separate entry because real taps with complex data cannot be expressed by the single dataType
// argument.
ZYLSIGNAL_API StatusCode zylsFIRSRGetSize32f_32fc(int32_t tapsLen, int32_t* pSpecSize, int32_t* pBufSize)
{
    if (tapsLen < 1)
        return StatusBadSize;
    if (!pSpecSize || !pBufSize)
        return StatusNullPointer;
    return getSize<Kind::R32f_C32fc>(tapsLen, pSpecSize, pBufSize);
}

// init() stores no mark of the kind in the spec, so a spec must be passed only to the filter that
// matches its init function; a mismatch would go unnoticed and misread the tap layout.
ZYLSIGNAL_API StatusCode zylsFIRSRInit_32f(const float* pTaps, int32_t tapsLen, int32_t algType, FIRSRSpec* pSpec)
{
    return init<Kind::R32f>(pTaps, tapsLen, algType, pSpec);
}
ZYLSIGNAL_API StatusCode zylsFIRSRInit_32fc(const Zyl32fc* pTaps, int32_t tapsLen, int32_t algType, FIRSRSpec* pSpec)
{
    return init<Kind::C32fc>(pTaps, tapsLen, algType, pSpec);
}
ZYLSIGNAL_API StatusCode zylsFIRSRInit_64f(const double* pTaps, int32_t tapsLen, int32_t algType, FIRSRSpec* pSpec)
{
    return init<Kind::R64f>(pTaps, tapsLen, algType, pSpec);
}
ZYLSIGNAL_API StatusCode zylsFIRSRInit_64fc(const Zyl64fc* pTaps, int32_t tapsLen, int32_t algType, FIRSRSpec* pSpec)
{
    return init<Kind::C64fc>(pTaps, tapsLen, algType, pSpec);
}
ZYLSIGNAL_API StatusCode zylsFIRSRInit32f_32fc(const float* pTaps, int32_t tapsLen, int32_t algType, FIRSRSpec* pSpec)
{
    return init<Kind::R32f_C32fc>(pTaps, tapsLen, algType, pSpec);
}

// The spec is only read during filtering; the state between calls lives in the delay lines and the
// scratch in pBuf. Calls running at the same time therefore each need their own pBuf.
ZYLSIGNAL_API StatusCode zylsFIRSR_32f(const float* pSrc, float* pDst, int32_t numIters, const FIRSRSpec* pSpec, const float* pDlySrc, float* pDlyDst, uint8_t* pBuf)
{
    return filter<Kind::R32f>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf);
}
ZYLSIGNAL_API StatusCode zylsFIRSR_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t numIters, const FIRSRSpec* pSpec, const Zyl32fc* pDlySrc, Zyl32fc* pDlyDst, uint8_t* pBuf)
{
    return filter<Kind::C32fc>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf);
}
ZYLSIGNAL_API StatusCode zylsFIRSR_64f(const double* pSrc, double* pDst, int32_t numIters, const FIRSRSpec* pSpec, const double* pDlySrc, double* pDlyDst, uint8_t* pBuf)
{
    return filter<Kind::R64f>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf);
}
ZYLSIGNAL_API StatusCode zylsFIRSR_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t numIters, const FIRSRSpec* pSpec, const Zyl64fc* pDlySrc, Zyl64fc* pDlyDst, uint8_t* pBuf)
{
    return filter<Kind::C64fc>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf);
}
ZYLSIGNAL_API StatusCode zylsFIRSR32f_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t numIters, const FIRSRSpec* pSpec, const Zyl32fc* pDlySrc, Zyl32fc* pDlyDst, uint8_t* pBuf)
{
    return filter<Kind::R32f_C32fc>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf);
}
// Takes a spec made by zylsFIRSRInit_32f.
ZYLSIGNAL_API StatusCode zylsFIRSR_16s(const int16_t* pSrc, int16_t* pDst, int32_t numIters, const FIRSRSpec* pSpec, const int16_t* pDlySrc, int16_t* pDlyDst, uint8_t* pBuf)
{
    return filter16<Kind::R32f>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf);
}
// Takes a spec made by zylsFIRSRInit_32fc.
ZYLSIGNAL_API StatusCode zylsFIRSR_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t numIters, const FIRSRSpec* pSpec, const Zyl16sc* pDlySrc, Zyl16sc* pDlyDst, uint8_t* pBuf)
{
    return filter16<Kind::C32fc>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf);
}

} // extern "C"
