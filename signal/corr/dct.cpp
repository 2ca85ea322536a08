// Orthonormal DCT-II (forward) and DCT-III (inverse) of any length.
//
// Four length classes: fixed codelets (1, 2, 4, 8), direct sums over a table
// of 4n cosines (short lengths), a real FFT of length n between an even/odd
// reordering and a twiddle pass (powers of two from 16), and the chirp-z
// algorithm on a power-of-two complex FFT (every other length), with even
// lengths packed into n/2 complex values. All tables are built at Init in
// double precision; a transform only reorders, multiplies and transforms.
// GCC 12's vectorizer fuses the complex products of the twiddle and chirp
// loops into vfmaddsub even with contraction off; every product here must
// be rounded on its own, so the vectorizer stays out of this file.
#pragma GCC optimize("no-tree-vectorize", "no-tree-slp-vectorize")

#include "signal/corr/rfft.h"
#include "signal/scalar/scalar.h"

#include "zylsignal.h"

#include <cmath>
#include <cstring>
#include <type_traits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace zyl::corr {
namespace {

// Transforms float or double vectors by orthonormal DCT-II and DCT-III through a spec in caller
// memory. The call order is size query, Init, then transforms. Length and precision select one of
// four classes; query and Init test them in the same sequence, and the byte counts of one must
// match the table layout of the other. Init puts a header on a 64-byte boundary, the tables after
// it, and stores pointers to them, so a built spec must not be moved. A transform reads the spec,
// keeps scratch data in the work buffer and may run in place.
template <class T>
struct DctHeader {
    // Compared on each run with the tag of the called transform, so a spec serves one direction
    // and one precision.
    int32_t tag;
    int32_t n;
    int32_t hint;
    // Read as zero or positive: when positive, a null work buffer is refused. It leaves out the 64
    // spare bytes that the size query adds for alignment.
    int32_t workBytes;
    int32_t reserved;
    T s0;           // 1/sqrt(n)
    T s1;           // sqrt(2)/sqrt(n)
    int32_t tiny;
    int32_t pow2;
    int32_t chirp;
    int32_t m;      // complex FFT length of the chirp class
    // Which pointers are set depends on the class: cosTab for direct sums, tw and fft for powers
    // of two, and tw, split, chirpQ, filter and fft for the chirp. The others stay null.
    const T* cosTab;
    const T* tw;
    const T* split;
    const T* chirpQ;
    const T* filter;
    const void* fft;
};
// Both headers must fit below kTables, where the first table starts.
static_assert(sizeof(DctHeader<float>) == 96 && sizeof(DctHeader<double>) == 104);

constexpr int32_t kTagFwd32 = 23, kTagInv32 = 24, kTagFwd64 = 25, kTagInv64 = 26;
constexpr int64_t kTables = 128;

// One below a power of two, so the largest power of two that passes is 2^27 for float and 2^26 for
// double.
template <class T>
constexpr int32_t kPow2Limit = sizeof(T) == 4 ? 268435455 : 134217727;
// One chirp limit for the size query and Init, so Init never builds a spec
// the caller could not have sized.
template <class T>
constexpr int32_t kChirpLimit = sizeof(T) == 4 ? 33554431 : 16777215;
// For float, length 35 still uses direct sums and 36 goes to the chirp class. Tiny lengths and
// powers of two are taken out before this bound is tested.
template <class T>
constexpr int32_t kDirectBelow = sizeof(T) == 4 ? 36 : 46;

template <class T>
using CSpec = std::conditional_t<std::is_same_v<T, float>, FFTSpec_C_32fc, FFTSpec_C_64fc>;
template <class T>
using CVal = std::conditional_t<std::is_same_v<T, float>, Zyl32fc, Zyl64fc>;

// The unnamed first pointer carries no data; its type selects the precision, so templates can call
// one name. The FFTs are asked for no scaling (FftNoDivByAny), and the tables built at Init carry
// those factors.
inline StatusCode ownsRGetSize(float*, int32_t o, int32_t* s, int32_t* i, int32_t* w) { return ownsRealFftGetSize_32f(o, FftNoDivByAny, s, i, w); }
inline StatusCode ownsRGetSize(double*, int32_t o, int32_t* s, int32_t* i, int32_t* w) { return ownsRealFftGetSize_64f(o, FftNoDivByAny, s, i, w); }
inline StatusCode ownsRInit(const void** pp, float*, int32_t o, uint8_t* s, uint8_t* i)
{
    RealFft<float>* r = nullptr;
    const StatusCode st = ownsRealFftInit_32f(&r, o, FftNoDivByAny, s, i);
    *pp = r;
    return st;
}
inline StatusCode ownsRInit(const void** pp, double*, int32_t o, uint8_t* s, uint8_t* i)
{
    RealFft<double>* r = nullptr;
    const StatusCode st = ownsRealFftInit_64f(&r, o, FftNoDivByAny, s, i);
    *pp = r;
    return st;
}
inline StatusCode ownsCGetSize(float*, int32_t o, int32_t* s, int32_t* i, int32_t* w) { return zylsFFTGetSize_C_32fc(o, FftNoDivByAny, 0, s, i, w); }
inline StatusCode ownsCGetSize(double*, int32_t o, int32_t* s, int32_t* i, int32_t* w) { return zylsFFTGetSize_C_64fc(o, FftNoDivByAny, 0, s, i, w); }
inline StatusCode ownsCInit(const void** pp, float*, int32_t o, uint8_t* s, uint8_t* i)
{
    FFTSpec_C_32fc* c = nullptr;
    const StatusCode st = zylsFFTInit_C_32fc(&c, o, FftNoDivByAny, 0, s, i);
    *pp = c;
    return st;
}
inline StatusCode ownsCInit(const void** pp, double*, int32_t o, uint8_t* s, uint8_t* i)
{
    FFTSpec_C_64fc* c = nullptr;
    const StatusCode st = zylsFFTInit_C_64fc(&c, o, FftNoDivByAny, 0, s, i);
    *pp = c;
    return st;
}
// The header keeps the FFT spec as a void pointer. The cast here must match what the Init overload
// of the same precision stored.
inline StatusCode ownsCFwd(Zyl32fc* d, const void* s, uint8_t* w) { return zylsFFTFwd_CToC_32fc(d, d, static_cast<const FFTSpec_C_32fc*>(s), w); }
inline StatusCode ownsCFwd(Zyl64fc* d, const void* s, uint8_t* w) { return zylsFFTFwd_CToC_64fc(d, d, static_cast<const FFTSpec_C_64fc*>(s), w); }
inline StatusCode ownsCInv(Zyl32fc* d, const void* s, uint8_t* w) { return zylsFFTInv_CToC_32fc(d, d, static_cast<const FFTSpec_C_32fc*>(s), w); }
inline StatusCode ownsCInv(Zyl64fc* d, const void* s, uint8_t* w) { return zylsFFTInv_CToC_64fc(d, d, static_cast<const FFTSpec_C_64fc*>(s), w); }
inline StatusCode ownsRFwd(float* d, const void* s, uint8_t* w) { return ownsRealFftFwdPerm(d, d, static_cast<const RealFft<float>*>(s), w); }
inline StatusCode ownsRFwd(double* d, const void* s, uint8_t* w) { return ownsRealFftFwdPerm(d, d, static_cast<const RealFft<double>*>(s), w); }
inline StatusCode ownsRInv(float* d, const void* s, uint8_t* w) { return ownsRealFftInvPerm(d, d, static_cast<const RealFft<float>*>(s), w); }
inline StatusCode ownsRInv(double* d, const void* s, uint8_t* w) { return ownsRealFftInvPerm(d, d, static_cast<const RealFft<double>*>(s), w); }

inline bool ownsIsPow2(int32_t n) { return (n & (n - 1)) == 0; }
// Smallest o with 2^o >= n; the callers pass powers of two, for which it is exact.
inline int32_t ownsLog2(int64_t n)
{
    int32_t o = 0;
    while ((int64_t(1) << o) < n)
        ++o;
    return o;
}
inline bool ownsTiny(int32_t n) { return n == 1 || n == 2 || n == 4 || n == 8; }

// Chirp lengths: c complex points, m the least power of two >= 2c - 1.
inline void ownsChirpLengths(int32_t n, int64_t* c, int64_t* m)
{
    *c = (n & 1) ? n : n / 2;
    // The filter spans offsets -(c - 1) .. c - 1, so 2c - 1 points keep the circular convolution
    // from wrapping into the first c outputs. Length 100 gives c = 50 and m = 128, length 101
    // gives c = 101 and m = 256.
    int64_t v = 1;
    while (v < 2 * *c - 1)
        v <<= 1;
    *m = v;
}

constexpr double kPi = 3.14159265358979323846264338327950288;

// ------------------------------------------------------------ size query

template <class T>
StatusCode ownsDctGetSize(int32_t n, int32_t* pSpec, int32_t* pInit, int32_t* pWork)
{
    if (n < 1)
        return StatusBadSize;
    if (!pSpec || !pInit || !pWork)
        return StatusNullPointer;
    constexpr int64_t e = sizeof(T);
    int64_t spec, init, work;
    if (ownsTiny(n)) {
        // Header plus 64 bytes of room to align it: 96 + 64 or 104 + 64.
        spec = sizeof(T) == 4 ? 160 : 168;
        init = work = 0;
    } else if (ownsIsPow2(n)) {
        if (n > kPow2Limit<T>)
            return StatusBadSize;
        int32_t s = 0, i = 0, w = 0;
        const StatusCode st = ownsRGetSize(static_cast<T*>(nullptr), ownsLog2(n), &s, &i, &w);
        if (st != StatusOk)
            return st;
        // 192 covers up to 63 bytes lost to alignment and the 128 in front of the tables; n
        // twiddle values and the FFT spec follow.
        spec = 192 + int64_t(s) + e * n;
        init = i > 0 ? int64_t(i) + 64 : 0;
        work = 64 + int64_t(w) + e * n;
    } else if (n < kDirectBelow<T>) {
        // The spec holds 4n cosines. The work area holds n values: the folded halves in the
        // forward direction, the scaled coefficients in the inverse.
        spec = 192 + 4 * e * n;
        init = 0;
        work = 64 + e * n;
    } else {
        if (n > kChirpLimit<T>)
            return StatusBadSize;
        int64_t c, m;
        ownsChirpLengths(n, &c, &m);
        int32_t s = 0, i = 0, w = 0;
        const StatusCode st = ownsCGetSize(static_cast<T*>(nullptr), ownsLog2(m), &s, &i, &w);
        if (st != StatusOk)
            return st;
        // Init runs one forward FFT over the filter with the init buffer as its work area, so the
        // buffer must hold the larger of the two needs.
        const int64_t ib = i > w ? i : w;
        // 3c + m complex values: chirp, split and twiddle tables of c each and the filter of m.
        // For float and length 100 that is 2 * 4 * (150 + 128) = 2224 bytes.
        spec = 192 + int64_t(s) + 2 * e * (3 * c + m);
        init = ib > 0 ? ib + 64 : 0;
        work = 64 + int64_t(w) + 2 * e * m;
    }
    // The sums are formed in 64 bits and tested before the outputs are written, so a failing query
    // leaves those untouched.
    if (spec > INT32_MAX || init > INT32_MAX || work > INT32_MAX)
        return StatusSizeOverflow;
    *pSpec = int32_t(spec);
    *pInit = int32_t(init);
    *pWork = int32_t(work);
    return StatusOk;
}

// ------------------------------------------------------------ builders

template <class T>
void ownsDctCosTable(int32_t n, T* table)
{
    // One full period in 4n steps, table[j] = cos(pi j / 2n). The angle of sample i and
    // coefficient k then becomes the index (2i + 1) k modulo 4n.
    const double r = 1.0 / (4.0 * double(n));
    for (int64_t j = 0; j < 4 * int64_t(n); ++j)
        table[j] = T(ownsCosAnyArg_64f((double(j) * (2.0 * kPi)) * r));
}

template <class T>
StatusCode ownsDctPow2Init(DctHeader<T>* h, uint8_t* tables, uint8_t* init, bool fwd)
{
    const int32_t n = h->n;
    int32_t s = 0, i = 0, w = 0;
    StatusCode st = ownsRGetSize(static_cast<T*>(nullptr), ownsLog2(n), &s, &i, &w);
    if (st != StatusOk)
        return st;
    const int64_t work = int64_t(sizeof(T)) * n + w;
    if (work > INT32_MAX)
        return StatusSizeOverflow;
    h->workBytes = int32_t(work);
    T* W = reinterpret_cast<T*>(tables);
    h->tw = W;
    const double rn = ownsSqrtStub_64f(double(n));
    // The forward factor is sqrt(2/n). The inverse takes half of it, because a spectrum bin and
    // its mirrored conjugate both add to each output sample.
    const double t = (fwd ? ownsSqrtStub_64f(2.0) : ownsSqrtStub_64f(2.0) * 0.5) / rn;
    // Pair 0 serves outputs 0 and n/2. Both reduce to 1/sqrt(n), since at n/2 the factor sqrt(2)
    // cancels cos(pi/4).
    W[0] = T(1.0 / rn);
    W[1] = T(0);
    const double r = 1.0 / (2.0 * double(n));
    for (int64_t k = 1; k < n / 2; ++k) {
        const double phi = (kPi * double(k)) * r;
        // The cosine is stored negated, so the power-of-two transforms subtract this product where
        // the chirp code adds it; the twiddle tables of the two classes are not interchangeable.
        W[2 * k] = T(-t * ownsCosAnyArg_64f(phi));
        W[2 * k + 1] = T(t * ownsSinAnyArg_64f(phi));
    }
    return ownsRInit(&h->fft, static_cast<T*>(nullptr), ownsLog2(n), tables + int64_t(sizeof(T)) * n, init);
}

template <class T>
StatusCode ownsDctChirpInit(DctHeader<T>* h, uint8_t* tables, uint8_t* init, bool fwd)
{
    const int32_t n = h->n;
    int64_t c, m;
    ownsChirpLengths(n, &c, &m);
    h->m = int32_t(m);
    const int32_t order = ownsLog2(m);
    int32_t s = 0, i = 0, w = 0;
    StatusCode st = ownsCGetSize(static_cast<T*>(nullptr), order, &s, &i, &w);
    if (st != StatusOk)
        return st;
    const int64_t work = 2 * int64_t(sizeof(T)) * m + w;
    if (work > INT32_MAX)
        return StatusSizeOverflow;
    h->workBytes = int32_t(work);
    // Order of the tables in complex values: chirp c, filter m, split c, twiddles c, then the
    // FFT's own memory. The size query counts the same parts.
    T* q = reinterpret_cast<T*>(tables);
    T* F = q + 2 * c;
    T* M = F + 2 * m;
    T* W = M + 2 * c;
    uint8_t* fftMem = reinterpret_cast<uint8_t*>(W + 2 * c);
    h->chirpQ = q;
    h->filter = F;
    h->split = M;
    h->tw = W;
    // q[j] = exp(-i pi t / c) with t = j^2 mod 2c kept by additions of odd
    // numbers; each angle is reduced to the first quarter period and the
    // value follows by symmetry.
    const double step = (2.0 * kPi) / double(2 * c);
    int64_t idx = 0;
    for (int64_t j = 0; j < c; ++j) {
        int64_t t = idx;
        double re, im;
        bool conjSign = false;
        // For c = 5 and j = 4, idx is 16 mod 10 = 6. This fold gives t = 4 with the sine flipped,
        // the next one t = 1 with the cosine flipped, and the value becomes -cos(pi/5) + i
        // sin(pi/5).
        if (t > c) {
            t = 2 * c - t;  // exp(-i pi (2c - t) / c) = conj exp(-i pi t / c)
            conjSign = true;
        }
        bool neg = false;
        if (2 * t > c) {
            t = c - t;      // cos(pi - a) = -cos a, sin(pi - a) = sin a
            neg = true;
        }
        const double a = step * double(t);
        re = ownsCosAnyArg_64f(a);
        im = -ownsSinAnyArg_64f(a);
        if (neg)
            re = -re;
        if (conjSign)
            im = -im;
        q[2 * j] = T(re);
        q[2 * j + 1] = T(im);
        // (j + 1)^2 - j^2 = 2j + 1 stays below 2c, so one subtraction brings idx back into range
        // and j^2 itself is not formed.
        idx += 2 * j + 1;
        if (idx >= 2 * c)
            idx -= 2 * c;
    }
    // Filter: conj(q) mirrored and zero-padded to m, transformed, times 1/m.
    for (int64_t j = 0; j < 2 * m; ++j)
        F[j] = T(0);
    for (int64_t j = 0; j < c; ++j) {
        F[2 * j] = q[2 * j];
        F[2 * j + 1] = -q[2 * j + 1];
    }
    // The chirp is even in j, so negative offsets go to the end of the array: for c = 50 and m =
    // 128, entries 79 .. 127 mirror 49 .. 1 and 50 .. 78 stay zero.
    for (int64_t j = 1; j < c; ++j) {
        F[2 * (m - j)] = F[2 * j];
        F[2 * (m - j) + 1] = F[2 * j + 1];
    }
    if ((st = ownsCInit(&h->fft, static_cast<T*>(nullptr), order, fftMem, init)) != StatusOk)
        return st;
    // Needs the FFT spec built just above; init now serves as the work area.
    if ((st = ownsCFwd(reinterpret_cast<CVal<T>*>(F), h->fft, init)) != StatusOk)
        return st;
    // m is a power of two, so 1/m is exact. With it inside the filter, the unscaled inverse FFT of
    // ownsDctChirpConv needs no further pass.
    const T sc = sizeof(T) == 4 ? T(1.0f / float(m)) : T(1.0 / double(m));
    for (int64_t j = 0; j < 2 * m; ++j)
        F[j] *= sc;
    const double ra = 1.0 / double(2 * c);
    for (int64_t k = 0; k < c; ++k) {
        const double a = (double(k) * (2.0 * kPi)) * ra;
        const double ca = ownsCosAnyArg_64f(a), sa = ownsSinAnyArg_64f(a);
        // The forward split needs (ar + br) / 2 and writes it as br + D / 2 with D = ar - br. The
        // 0.5 in the second entry is that half, merged with the sine term. The inverse takes the
        // plain rotation.
        if (fwd) {
            M[2 * k] = T(0.5 * ca);
            M[2 * k + 1] = T(std::fma(-0.5, sa, 0.5));
        } else {
            M[2 * k] = T(ca);
            M[2 * k + 1] = T(-sa);
        }
    }
    const double rn = ownsSqrtStub_64f(double(n));
    const double t = (fwd ? ownsSqrtStub_64f(2.0) : ownsSqrtStub_64f(2.0) * 0.5) / rn;
    // The factors of ownsDctPow2Init, here with a positive cosine. c pairs are enough: even
    // lengths get output n - k from pair k as well, and odd lengths have c = n.
    W[0] = T(1.0 / rn);
    W[1] = T(0);
    const double rp = 1.0 / (2.0 * double(n));
    for (int64_t k = 1; k < c; ++k) {
        const double phi = (kPi * double(k)) * rp;
        W[2 * k] = T(t * ownsCosAnyArg_64f(phi));
        W[2 * k + 1] = T(t * ownsSinAnyArg_64f(phi));
    }
    return StatusOk;
}

template <class T>
StatusCode ownsDctInit(DCTSpec** ppSpec, int32_t n, int32_t hint, uint8_t* pSpec, uint8_t* pInit, bool fwd)
{
    if (n < 1)
        return StatusBadSize;
    if (!ppSpec || !pSpec)
        return StatusNullPointer;
    // Init builds exactly the specs its size query can size (the same length
    // limits, sizes that fit the int32 answers).
    int32_t qs = 0, qi = 0, qw = 0;
    const StatusCode sized = ownsDctGetSize<T>(n, &qs, &qi, &qw);
    if (sized != StatusOk)
        return sized;
    // The caller's memory may have any alignment. The pointer returned through ppSpec, not pSpec,
    // is the one to hand to the transforms.
    uint8_t* base = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(pSpec) + 63) & ~uintptr_t(63));
    auto* h = reinterpret_cast<DctHeader<T>*>(base);
    // Clearing also resets the class flags and the pointers of classes that are not built, which
    // ownsDctRun relies on when it picks a path.
    std::memset(static_cast<void*>(h), 0, sizeof(DctHeader<T>));
    h->n = n;
    h->hint = hint;
    if (ownsTiny(n)) {
        h->tiny = 1;
    } else {
        // ownsDctRun applies these around the direct sums; the FFT classes have their factors in
        // the twiddles.
        h->s0 = T(1.0 / ownsSqrtStub_64f(double(n)));
        h->s1 = T(ownsSqrtStub_64f(2.0) / ownsSqrtStub_64f(double(n)));
        uint8_t* tables = base + kTables;
        // Must come before the direct test, as in ownsDctGetSize: lengths 16 and 32 lie below
        // kDirectBelow but belong here.
        if (ownsIsPow2(n)) {
            const StatusCode st = ownsDctPow2Init(h, tables, pInit, fwd);
            if (st != StatusOk)
                return st;
            h->pow2 = 1;
        } else if (n < kDirectBelow<T>) {
            T* tab = reinterpret_cast<T*>(tables);
            h->cosTab = tab;
            ownsDctCosTable(n, tab);
            h->workBytes = int32_t(sizeof(T)) * n;
        } else {
            const StatusCode st = ownsDctChirpInit(h, tables, pInit, fwd);
            if (st != StatusOk)
                return st;
            h->chirp = 1;
        }
    }
    // The tag last: a spec whose Init failed keeps tag 0 and is refused.
    h->tag = sizeof(T) == 4 ? (fwd ? kTagFwd32 : kTagInv32) : (fwd ? kTagFwd64 : kTagInv64);
    *ppSpec = reinterpret_cast<DCTSpec*>(base);
    return StatusOk;
}

// ------------------------------------------------------------ codelets

template <class T>
struct DctConst {
    static constexpr T r2 = T(0.7071067811865476);
    static constexpr T a = T(0.6532814824381883), b = T(0.2705980500730985);
    static constexpr T h = T(0.3535533905932738);
    static constexpr T c8 = T(0.46193976625564337), s8 = T(0.1913417161825449);
    static constexpr T r = T(1.4142135623730951);
    static constexpr T k1 = T(0.3467599613305369), k2 = T(0.06897484482073576);
    static constexpr T k3 = T(0.1964237395967756), k4 = T(0.2939689006048397);
};

// The two-point matrix is its own inverse (2 * r2 * r2 = 1), so both directions use it. The inputs
// are loaded before y is written, which in-place calls rely on.
template <class T>
void ownsDct2(const T* x, T* y)
{
    using K = DctConst<T>;
    const T x0 = x[0], x1 = x[1];
    y[0] = (x0 + x1) * K::r2;
    y[1] = (x0 - x1) * K::r2;
}

// Even outputs come from sums of mirrored samples, odd ones from differences. For 1, 2, 3, 4 this
// gives y[0] = 5, y[2] = 0 and y[1] = -3a - b, about -2.23.
template <class T>
void ownsDctFwd4(const T* x, T* y)
{
    using K = DctConst<T>;
    const T x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3];
    const T d03 = x0 - x3, d12 = x1 - x2;
    y[0] = T(0.5) * (((x0 + x1) + x2) + x3);
    y[2] = T(0.5) * ((x0 + x3) - (x1 + x2));
    y[1] = K::a * d03 + K::b * d12;
    y[3] = K::b * d03 - K::a * d12;
}

// Transpose of the forward matrix, which inverts it because it is orthonormal. P and Q carry the
// even coefficients, A and B the odd ones, and mirrored outputs differ in the sign of the odd
// part.
template <class T>
void ownsDctInv4(const T* X, T* x)
{
    using K = DctConst<T>;
    const T X0 = X[0], X1 = X[1], X2 = X[2], X3 = X[3];
    const T P = T(0.5) * X0 + T(0.5) * X2, Q = T(0.5) * X0 - T(0.5) * X2;
    const T A = K::a * X1 + K::b * X3, B = K::b * X1 - K::a * X3;
    x[0] = P + A;
    x[3] = P - A;
    x[1] = Q + B;
    x[2] = Q - B;
}

// The eight sums and differences read all of x before y[0] is stored. Sums feed the even outputs,
// differences the odd ones, where each G is shared by two outputs.
template <class T>
void ownsDctFwd8(const T* x, T* y)
{
    using K = DctConst<T>;
    const T s07 = x[0] + x[7], s16 = x[1] + x[6], s25 = x[2] + x[5], s34 = x[3] + x[4];
    const T u07 = x[0] - x[7], u16 = x[1] - x[6], u25 = x[2] - x[5], u34 = x[3] - x[4];
    y[0] = (((s07 + s34) + s16) + s25) * K::h;
    y[4] = ((s07 + s34) - (s16 + s25)) * K::h;
    y[2] = K::c8 * (s07 - s34) + K::s8 * (s16 - s25);
    y[6] = K::s8 * (s07 - s34) - K::c8 * (s16 - s25);
    const T G1 = (u16 + u25) + K::r * u07, G2 = K::r * u07 - (u16 + u25);
    const T G3 = K::r * u34 + (u16 - u25), G4 = K::r * u34 - (u16 - u25);
    y[1] = K::k1 * G1 + K::k2 * G3;
    y[7] = K::k2 * G1 - K::k1 * G3;
    y[5] = K::k3 * G2 + K::k4 * G4;
    y[3] = K::k4 * G2 - K::k3 * G4;
}

// As in ownsDctInv4, x[j] and x[7 - j] share an even part and take the odd part with opposite
// signs. All coefficients are loaded first, so X and x may be the same array.
template <class T>
void ownsDctInv8(const T* X, T* x)
{
    using K = DctConst<T>;
    const T X0 = X[0], X1 = X[1], X2 = X[2], X3 = X[3], X4 = X[4], X5 = X[5], X6 = X[6], X7 = X[7];
    const T A1 = K::k1 * X1 + K::k2 * X7, A2 = K::k2 * X1 - K::k1 * X7;
    const T B1 = K::k3 * X5 + K::k4 * X3, B2 = K::k4 * X5 - K::k3 * X3;
    const T E1 = K::c8 * X2 + K::s8 * X6, E2 = K::s8 * X2 - K::c8 * X6;
    const T P = K::h * X0 + K::h * X4, Q = K::h * X0 - K::h * X4;
    const T G = (A1 - B1) + (A2 - B2), H = (A1 - B1) - (A2 - B2);
    x[0] = (P + E1) + K::r * (A1 + B1);
    x[7] = (P + E1) - K::r * (A1 + B1);
    x[1] = (Q + E2) + G;
    x[6] = (Q + E2) - G;
    x[2] = (Q - E2) + H;
    x[5] = (Q - E2) - H;
    x[3] = (P - E1) + K::r * (A2 + B2);
    x[4] = (P - E1) - K::r * (A2 + B2);
}

// ------------------------------------------------------------ direct class

// Unscaled DCT-II sums from the folded input (sums and differences of
// mirrored samples); the whole source is read before dst is written.
template <class T>
void ownsDctFwdDirect(const T* src, T* dst, int32_t N, const T* K, T* work)
{
    // The cosine for sample N - 1 - n is (-1)^k times that for sample n, so even outputs need just
    // the sums s and odd outputs just the differences d, with half the products.
    const int32_t h = N / 2;
    const int64_t N4 = 4 * int64_t(N);
    T* s = work;
    T* d = work + h;
    for (int32_t n = 0; n < h; ++n) {
        s[n] = src[n] + src[N - 1 - n];
        d[n] = src[n] - src[N - 1 - n];
    }
    const bool odd = N & 1;
    // The middle sample of an odd length has the cosine cos(pi k / 2): 0 for odd k, and for even k
    // by turns 1 and -1. So mid enters k = 0 with plus, k = 2 with minus and k = 4 with plus.
    const T mid = odd ? src[h] : T(0);
    T y0 = odd ? mid : T(0);
    for (int32_t n = 0; n < h; ++n)
        y0 += s[n];
    dst[0] = y0;
    int32_t k = 1;
    // An even length takes k = 1 alone so that the rest pairs up: N = 12 goes on with (2, 3) ..
    // (10, 11), while N = 9 runs from (1, 2) to (7, 8).
    if (!odd) {
        T y1 = T(0);
        for (int32_t n = 0; n < h; ++n)
            y1 += d[n] * K[2 * n + 1];
        dst[1] = y1;
        k = 2;
    }
    for (; k + 1 < N; k += 2) {
        // the pair (k, k + 1): one even and one odd index
        const int32_t ke = (k & 1) ? k + 1 : k, ko = (k & 1) ? k : k + 1;
        T ae = odd ? (((ke / 2) & 1) ? -mid : mid) : T(0);
        T ao = T(0);
        // The table index for sample n is (2n + 1) k modulo 4N, advanced by 2k. As 2k is below 2N,
        // one subtraction is enough.
        int64_t ie = ke, io = ko;
        const int64_t se = 2 * int64_t(ke), so = 2 * int64_t(ko);
        for (int32_t n = 0; n < h; ++n) {
            ae += s[n] * K[ie];
            ao += d[n] * K[io];
            ie += se;
            if (ie >= N4)
                ie -= N4;
            io += so;
            if (io >= N4)
                io -= N4;
        }
        dst[ke] = ae;
        dst[ko] = ao;
    }
}

// x[n] = sum_k y[k] cos(pi (2n+1) k / 2N) of pre-scaled coefficients, the
// outputs n and N-1-n together (even and odd k).
template <class T>
void ownsDctInvDirect(const T* y, T* dst, int32_t N, const T* K)
{
    // y must be separate from dst, since each pass reads all of y and stores two outputs.
    // ownsDctRun passes the work area as y, so the caller's vectors may still coincide.
    const int32_t h = N / 2;
    const int64_t N4 = 4 * int64_t(N);
    const bool odd = N & 1;
    for (int32_t n = 0; n < h; ++n) {
        // Coefficient k uses entry k * step modulo 4N. For N = 12 and n = 3, step is 7 and k = 7
        // uses 49 - 48 = 1.
        const int64_t step = 2 * int64_t(n) + 1;
        T E = y[0];
        T O = odd ? T(0) : y[1] * K[step];
        int64_t idx = odd ? step : 2 * step;  // index of the first k of the pairs
        for (int32_t k = odd ? 1 : 2; k + 1 < N; k += 2) {
            const int64_t i1 = idx;
            int64_t i2 = idx + step;
            if (i2 >= N4)
                i2 -= N4;
            const T t1 = y[k] * K[i1], t2 = y[k + 1] * K[i2];
            // k keeps its parity through the loop, odd for odd N and even otherwise; the test
            // sorts the pair into the half that changes sign at the mirrored output and the half
            // that does not.
            if (k & 1) {
                O += t1;
                E += t2;
            } else {
                E += t1;
                O += t2;
            }
            idx += 2 * step;
            if (idx >= N4)
                idx -= N4;
            if (idx >= N4)
                idx -= N4;
        }
        dst[n] = E + O;
        dst[N - 1 - n] = E - O;
    }
    // The middle output: cos(pi k / 2) removes odd k and gives plus at 0, 4, 8 and minus at 2, 6,
    // 10.
    if (odd) {
        T p = T(0), m = T(0);
        for (int32_t k = 0; k < N; k += 4)
            p += y[k];
        for (int32_t k = 2; k < N; k += 4)
            m += y[k];
        dst[h] = p - m;
    }
}

// ------------------------------------------------------------ FFT classes

template <class T>
StatusCode ownsDctFwdFft(const DctHeader<T>* h, const T* x, T* dst, uint8_t* work)
{
    const int32_t n = h->n;
    T* v = reinterpret_cast<T*>(work);
    // Even samples go up from the front, odd ones down from the end: for n = 16, v is x0, x2 ..
    // x14, x15, x13 .. x1. The real FFT of v then holds the DCT up to a rotation per bin. All of x
    // is read here, before dst is touched.
    for (int32_t i = 0; i < n / 2; ++i) {
        v[i] = x[2 * i];
        v[n - 1 - i] = x[2 * i + 1];
    }
    const StatusCode st = ownsRFwd(v, h->fft, work + int64_t(sizeof(T)) * n);
    if (st != StatusOk)
        return st;
    const T* W = h->tw;
    // In the Perm layout v[0] is bin 0 and v[1] is bin n/2, both real.
    dst[0] = W[0] * v[0];
    dst[n / 2] = W[0] * v[1];
    for (int32_t k = 1; k < n / 2; ++k) {
        const T a = v[2 * k], b = v[2 * k + 1];
        // The real part of the rotated bin gives output k, its negated imaginary part output n -
        // k, so n/2 bins fill all n outputs.
        dst[k] = W[2 * k + 1] * b - W[2 * k] * a;
        dst[n - k] = W[2 * k + 1] * a + W[2 * k] * b;
    }
    return StatusOk;
}

template <class T>
StatusCode ownsDctInvFft(const DctHeader<T>* h, const T* X, T* dst, uint8_t* work)
{
    const int32_t n = h->n;
    T* p = reinterpret_cast<T*>(work);
    const T* W = h->tw;
    // Solves the two forward equations of each pair for the bin, again in the Perm layout; the 1/n
    // of the inverse FFT is already in W.
    p[0] = W[0] * X[0];
    p[1] = W[0] * X[n / 2];
    for (int32_t k = 1; k < n / 2; ++k) {
        p[2 * k] = W[2 * k + 1] * X[n - k] - W[2 * k] * X[k];
        p[2 * k + 1] = W[2 * k] * X[n - k] + W[2 * k + 1] * X[k];
    }
    const StatusCode st = ownsRInv(p, h->fft, work + int64_t(sizeof(T)) * n);
    if (st != StatusOk)
        return st;
    // Undoes the reordering of ownsDctFwdFft. The first write to dst comes after the last read of
    // X.
    for (int32_t i = 0; i < n / 2; ++i) {
        dst[2 * i] = p[i];
        dst[2 * i + 1] = p[n - 1 - i];
    }
    return StatusOk;
}

template <class T>
inline void ownsCMulI(const T* a, T* b, int64_t count)
{
    int64_t j = 0;
#if defined(__AVX2__)
    // Each product rounded on its own, then one subtraction (even lanes) or
    // addition (odd lanes): the operations of the loop below.
    if constexpr (std::is_same_v<T, float>) {
        for (; j + 4 <= count; j += 4) {
            const __m256 av = _mm256_loadu_ps(a + 2 * j), bv = _mm256_loadu_ps(b + 2 * j);
            const __m256 t1 = _mm256_mul_ps(_mm256_moveldup_ps(av), bv);
            // The permute swaps the two parts of b, so t2 holds ai * bi in the even lanes and ai *
            // br in the odd ones, which addsub then subtracts and adds.
            const __m256 t2 = _mm256_mul_ps(_mm256_movehdup_ps(av), _mm256_permute_ps(bv, 0xB1));
            _mm256_storeu_ps(b + 2 * j, _mm256_addsub_ps(t1, t2));
        }
    } else {
        for (; j + 2 <= count; j += 2) {
            const __m256d av = _mm256_loadu_pd(a + 2 * j), bv = _mm256_loadu_pd(b + 2 * j);
            const __m256d t1 = _mm256_mul_pd(_mm256_movedup_pd(av), bv);
            const __m256d t2 = _mm256_mul_pd(_mm256_permute_pd(av, 0xF), _mm256_permute_pd(bv, 0x5));
            _mm256_storeu_pd(b + 2 * j, _mm256_addsub_pd(t1, t2));
        }
    }
#endif
    for (; j < count; ++j) {
        const T br = b[2 * j], bi = b[2 * j + 1], ar = a[2 * j], ai = a[2 * j + 1];
        b[2 * j] = ar * br - ai * bi;
        b[2 * j + 1] = ar * bi + ai * br;
    }
}

#if defined(__AVX2__)
// Eight complex floats (16 floats from p) as their real and imaginary lanes,
// and back; and eight lanes in reverse order.
inline void ownsSplit8(const float* p, __m256& re, __m256& im)
{
    const __m256 v0 = _mm256_loadu_ps(p), v1 = _mm256_loadu_ps(p + 8);
    // The shuffle works within 128-bit halves and leaves the value pairs in the order 0, 2, 1, 3;
    // the 0xD8 permute puts them in sequence.
    re = _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(_mm256_shuffle_ps(v0, v1, 0x88)), 0xD8));
    im = _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(_mm256_shuffle_ps(v0, v1, 0xDD)), 0xD8));
}
inline void ownsJoin8(float* p, __m256 re, __m256 im)
{
    // Unpacking stays within halves too; 0x20 then joins the low halves and 0x31 the high ones.
    const __m256 lo = _mm256_unpacklo_ps(re, im), hi = _mm256_unpackhi_ps(re, im);
    _mm256_storeu_ps(p, _mm256_permute2f128_ps(lo, hi, 0x20));
    _mm256_storeu_ps(p + 8, _mm256_permute2f128_ps(lo, hi, 0x31));
}
inline __m256 ownsReverse8(__m256 v)
{
    return _mm256_permutevar8x32_ps(v, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
}
#endif

// The chirp convolution: buf (m complex values, the first c chirped) becomes
// the c-point DFT of the unchirped values.
template <class T>
StatusCode ownsDctChirpConv(const DctHeader<T>* h, T* buf, uint8_t* fftWork, int64_t c)
{
    const int64_t m = h->m;
    StatusCode st = ownsCFwd(reinterpret_cast<CVal<T>*>(buf), h->fft, fftWork);
    if (st != StatusOk)
        return st;
    ownsCMulI(h->filter, buf, m);
    st = ownsCInv(reinterpret_cast<CVal<T>*>(buf), h->fft, fftWork);
    if (st != StatusOk)
        return st;
    // Just the first c values are turned back; the rest of buf holds no result.
    ownsCMulI(h->chirpQ, buf, c);
    return StatusOk;
}

template <class T>
StatusCode ownsDctFwdChirp(const DctHeader<T>* h, const T* x, T* dst, uint8_t* work)
{
    const int32_t n = h->n;
    const int64_t m = h->m;
    const bool odd = n & 1;
    const int64_t c = odd ? n : n / 2;
    T* buf = reinterpret_cast<T*>(work);
    const T* q = h->chirpQ;
    // An even length uses the reordering of ownsDctFwdFft and then reads neighbours as one complex
    // value, which gives c = n/2 points.
    if (!odd) {
        int32_t i = 0;
#if defined(__AVX2__)
        if constexpr (std::is_same_v<T, float>) {
            for (; i + 8 <= n / 2; i += 8) {
                __m256 e, o;
                ownsSplit8(x + 2 * i, e, o);
                _mm256_storeu_ps(buf + i, e);
                // The odd samples of this step belong at n - 1 - i down to n - 8 - i, hence the
                // reversal.
                _mm256_storeu_ps(buf + n - 8 - i, ownsReverse8(o));
            }
        }
#endif
        for (; i < n / 2; ++i) {
            buf[i] = x[2 * i];
            buf[n - 1 - i] = x[2 * i + 1];
        }
        ownsCMulI(q, buf, c);
        std::memset(buf + n, 0, size_t(2 * m - n) * sizeof(T));
    } else {
        // An odd length forms (n - 1) / 2 full pairs, and x[n - 1] gets a zero imaginary part.
        // With the zeros after it, the split below sees a real sequence of length 2n whose second
        // half is padding.
        const int32_t pairs = (n - 1) / 2;
        for (int32_t j = 0; j < pairs; ++j) {
            const T xr = x[2 * j], xi = x[2 * j + 1], qr = q[2 * j], qi = q[2 * j + 1];
            buf[2 * j] = xr * qr - xi * qi;
            buf[2 * j + 1] = xr * qi + xi * qr;
        }
        buf[2 * pairs] = x[n - 1] * q[2 * pairs];
        buf[2 * pairs + 1] = x[n - 1] * q[2 * pairs + 1];
        // n + 1 values are filled so far. The rest up to 2m must be zero, or old work data would
        // enter the convolution.
        std::memset(buf + n + 1, 0, size_t(2 * m - n - 1) * sizeof(T));
    }
    const StatusCode st = ownsDctChirpConv(h, buf, work + 2 * int64_t(sizeof(T)) * m, c);
    if (st != StatusOk)
        return st;
    // Split into the spectrum of the real sequence of length 2c (Perm).
    const T* M = h->split;
    {
        const T r0 = buf[0], i0 = buf[1];
        buf[0] = r0 + i0;
        buf[1] = r0 - i0;
    }
    int64_t k0 = 1;
#if defined(__AVX2__)
    // Eight pairs (k, c - k) a step, the same operations per pair; the
    // blocks of k and of c - k never meet.
    if constexpr (std::is_same_v<T, float>) {
        // For c = 50 the pairs k = 1 .. 24 take exactly three steps; what remains for other
        // lengths falls to the scalar loop.
        for (; k0 + 7 <= (c - 1) / 2; k0 += 8) {
            const int64_t j0 = c - k0 - 7; // the c - k of lane t is j0 + 7 - t
            __m256 ar, ai, br, bi, mu0, mu1;
            ownsSplit8(buf + 2 * k0, ar, ai);
            ownsSplit8(buf + 2 * j0, br, bi);
            br = ownsReverse8(br);
            bi = ownsReverse8(bi);
            ownsSplit8(M + 2 * k0, mu0, mu1);
            const __m256 S = _mm256_add_ps(ai, bi), D = _mm256_sub_ps(ar, br);
            const __m256 T1 = _mm256_add_ps(_mm256_mul_ps(S, mu0), _mm256_mul_ps(D, mu1));
            const __m256 T2 = _mm256_sub_ps(_mm256_mul_ps(S, mu1), _mm256_mul_ps(D, mu0));
            ownsJoin8(buf + 2 * k0, _mm256_add_ps(br, T1), _mm256_sub_ps(T2, bi));
            ownsJoin8(buf + 2 * j0, ownsReverse8(_mm256_sub_ps(ar, T1)), ownsReverse8(_mm256_sub_ps(T2, ai)));
        }
    }
#endif
    // Both bins of a pair are loaded before either is stored, because each result needs both.
    for (int64_t k = k0; k <= (c - 1) / 2; ++k) {
        const int64_t j = c - k;
        const T ar = buf[2 * k], ai = buf[2 * k + 1], br = buf[2 * j], bi = buf[2 * j + 1];
        const T mu0 = M[2 * k], mu1 = M[2 * k + 1];
        const T S = ai + bi, D = ar - br;
        const T T1 = S * mu0 + D * mu1, T2 = S * mu1 - D * mu0;
        buf[2 * k] = br + T1;
        buf[2 * k + 1] = T2 - bi;
        buf[2 * j] = ar - T1;
        buf[2 * j + 1] = T2 - ai;
    }
    // For even c, bin c/2 is its own partner and the split reduces to a conjugation; the loop
    // above stops short of it.
    if ((c & 1) == 0)
        buf[c + 1] = -buf[c + 1];
    const T* W = h->tw;
    if (!odd) {
        dst[0] = W[0] * buf[0];
        dst[c] = W[0] * buf[1];
        int64_t k0 = 1;
#if defined(__AVX2__)
        if constexpr (std::is_same_v<T, float>) {
            for (; k0 + 8 <= c; k0 += 8) {
                __m256 a, b, w0, w1;
                ownsSplit8(buf + 2 * k0, a, b);
                ownsSplit8(W + 2 * k0, w0, w1);
                _mm256_storeu_ps(dst + k0, _mm256_add_ps(_mm256_mul_ps(w0, a), _mm256_mul_ps(w1, b)));
                _mm256_storeu_ps(dst + n - k0 - 7, ownsReverse8(_mm256_sub_ps(_mm256_mul_ps(w1, a), _mm256_mul_ps(w0, b))));
            }
        }
#endif
        for (int64_t k = k0; k < c; ++k) {
            const T a = buf[2 * k], b = buf[2 * k + 1], w0 = W[2 * k], w1 = W[2 * k + 1];
            dst[k] = w0 * a + w1 * b;
            dst[n - k] = w1 * a - w0 * b;
        }
    } else {
        // The padded sequence has length 2n, so rotated bin k gives output k alone and all n bins
        // are visited.
        dst[0] = W[0] * buf[0];
        for (int64_t k = 1; k < n; ++k)
            dst[k] = W[2 * k] * buf[2 * k] + W[2 * k + 1] * buf[2 * k + 1];
    }
    return StatusOk;
}

template <class T>
StatusCode ownsDctInvChirp(const DctHeader<T>* h, const T* X, T* dst, uint8_t* work)
{
    const int32_t n = h->n;
    const int64_t m = h->m;
    const bool odd = n & 1;
    const int64_t c = odd ? n : n / 2;
    T* buf = reinterpret_cast<T*>(work);
    const T* W = h->tw;
    // Takes back the final rotation of ownsDctFwdChirp; for even lengths bins 0 and c share pair
    // 0.
    if (!odd) {
        buf[0] = W[0] * X[0];
        buf[1] = W[0] * X[c];
        for (int64_t k = 1; k < c; ++k) {
            const T w0 = W[2 * k], w1 = W[2 * k + 1];
            buf[2 * k] = w0 * X[k] + w1 * X[n - k];
            buf[2 * k + 1] = w1 * X[k] - w0 * X[n - k];
        }
    } else {
        // W[1] is 0, so the slot that pair 0 shares with bin c becomes zero, as the sequence of
        // length 2n needs.
        for (int64_t k = 0; k < n; ++k) {
            buf[2 * k] = W[2 * k] * X[k];
            buf[2 * k + 1] = W[2 * k + 1] * X[k];
        }
    }
    const T* M = h->split;
    {
        const T r0 = buf[0], i0 = buf[1];
        buf[0] = r0 + i0;
        buf[1] = r0 - i0;
    }
    // The pair is stored crosswise, the value for k at c - k and the other way round. This index
    // reversal turns the forward DFT of ownsDctChirpConv into an inverse one, so one chirp and
    // filter design serves both directions.
    for (int64_t k = 1; k <= (c - 1) / 2; ++k) {
        const int64_t j = c - k;
        const T ar = buf[2 * k], ai = buf[2 * k + 1], br = buf[2 * j], bi = buf[2 * j + 1];
        const T mu0 = M[2 * k], mu1 = M[2 * k + 1];
        const T D = ar - br, S = ai + bi, P = ar + br, Q = ai - bi;
        const T U1 = mu1 * D - mu0 * S, U2 = mu1 * S + mu0 * D;
        buf[2 * j] = P + U1;
        buf[2 * j + 1] = U2 + Q;
        buf[2 * k] = P - U1;
        buf[2 * k + 1] = U2 - Q;
    }
    // Bin c/2 keeps its place under the reversal and becomes twice its conjugate.
    if ((c & 1) == 0) {
        buf[c] = T(2) * buf[c];
        buf[c + 1] = T(-2) * buf[c + 1];
    }
    ownsCMulI(h->chirpQ, buf, c);
    std::memset(buf + 2 * c, 0, size_t(2 * m - 2 * c) * sizeof(T));
    const StatusCode st = ownsDctChirpConv(h, buf, work + 2 * int64_t(sizeof(T)) * m, c);
    if (st != StatusOk)
        return st;
    if (!odd) {
        for (int64_t i = 0; i < c; ++i) {
            dst[2 * i] = buf[i];
            dst[2 * i + 1] = buf[n - 1 - i];
        }
    } else {
        // The real sequence has length 2n; its first n values are the result.
        std::memcpy(dst, buf, size_t(n) * sizeof(T));
    }
    return StatusOk;
}

// ------------------------------------------------------------ transforms

template <class T>
StatusCode ownsDctRun(const T* src, T* dst, const DCTSpec* pSpec, uint8_t* pWork, bool fwd)
{
    if (!src || !dst || !pSpec)
        return StatusNullPointer;
    const auto* h = reinterpret_cast<const DctHeader<T>*>(pSpec);
    const int32_t tag = sizeof(T) == 4 ? (fwd ? kTagFwd32 : kTagInv32) : (fwd ? kTagFwd64 : kTagInv64);
    if (h->tag != tag)
        return StatusBadContext;
    // workBytes stays 0 for the tiny lengths alone, so those accept a null work buffer.
    if (!pWork && h->workBytes > 0)
        return StatusNullPointer;
    const int32_t n = h->n;
    if (h->tiny) {
        switch (n) {
        case 1: dst[0] = src[0]; break;
        case 2: ownsDct2(src, dst); break;
        case 4: fwd ? ownsDctFwd4(src, dst) : ownsDctInv4(src, dst); break;
        default: fwd ? ownsDctFwd8(src, dst) : ownsDctInv8(src, dst); break;
        }
        return StatusOk;
    }
    // Uses up to 63 of the 64 spare bytes in the reported work size.
    uint8_t* work = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(pWork) + 63) & ~uintptr_t(63));
    if (h->pow2)
        return fwd ? ownsDctFwdFft(h, src, dst, work) : ownsDctInvFft(h, src, dst, work);
    if (h->chirp)
        return fwd ? ownsDctFwdChirp(h, src, dst, work) : ownsDctInvChirp(h, src, dst, work);
    T* w = reinterpret_cast<T*>(work);
    if (fwd) {
        ownsDctFwdDirect(src, dst, n, h->cosTab, w);
        dst[0] *= h->s0;
        for (int32_t k = 1; k < n; ++k)
            dst[k] *= h->s1;
    } else {
        // Scaling into the work area leaves src unchanged and lets dst be the same array.
        w[0] = src[0] * h->s0;
        for (int32_t k = 1; k < n; ++k)
            w[k] = src[k] * h->s1;
        ownsDctInvDirect(w, dst, n, h->cosTab);
    }
    return StatusOk;
}

} // namespace
} // namespace zyl::corr

using namespace zyl::corr;

extern "C" {

// The hint has no name here because the sizes do not depend on it. They do not depend on the
// direction either, so the Fwd and Inv queries agree for a given precision.
ZYLSIGNAL_API StatusCode zylsDCTFwdGetSize_32f(int32_t len, int32_t, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize)
{
    return ownsDctGetSize<float>(len, pSpecSize, pInitSize, pWorkSize);
}
ZYLSIGNAL_API StatusCode zylsDCTInvGetSize_32f(int32_t len, int32_t, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize)
{
    return ownsDctGetSize<float>(len, pSpecSize, pInitSize, pWorkSize);
}
ZYLSIGNAL_API StatusCode zylsDCTFwdGetSize_64f(int32_t len, int32_t, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize)
{
    return ownsDctGetSize<double>(len, pSpecSize, pInitSize, pWorkSize);
}
ZYLSIGNAL_API StatusCode zylsDCTInvGetSize_64f(int32_t len, int32_t, int32_t* pSpecSize, int32_t* pInitSize, int32_t* pWorkSize)
{
    return ownsDctGetSize<double>(len, pSpecSize, pInitSize, pWorkSize);
}

// The last argument fixes the direction for the life of the spec, through the factors in its
// FFT-class tables and through its tag.
ZYLSIGNAL_API StatusCode zylsDCTFwdInit_32f(DCTSpec** ppSpec, int32_t len, int32_t hint, uint8_t* pSpec, uint8_t* pInit)
{
    return ownsDctInit<float>(ppSpec, len, hint, pSpec, pInit, true);
}
ZYLSIGNAL_API StatusCode zylsDCTInvInit_32f(DCTSpec** ppSpec, int32_t len, int32_t hint, uint8_t* pSpec, uint8_t* pInit)
{
    return ownsDctInit<float>(ppSpec, len, hint, pSpec, pInit, false);
}
ZYLSIGNAL_API StatusCode zylsDCTFwdInit_64f(DCTSpec** ppSpec, int32_t len, int32_t hint, uint8_t* pSpec, uint8_t* pInit)
{
    return ownsDctInit<double>(ppSpec, len, hint, pSpec, pInit, true);
}
ZYLSIGNAL_API StatusCode zylsDCTInvInit_64f(DCTSpec** ppSpec, int32_t len, int32_t hint, uint8_t* pSpec, uint8_t* pInit)
{
    return ownsDctInit<double>(ppSpec, len, hint, pSpec, pInit, false);
}

ZYLSIGNAL_API StatusCode zylsDCTFwd_32f(const float* pSrc, float* pDst, const DCTSpec* pSpec, uint8_t* pWork)
{
    return ownsDctRun(pSrc, pDst, pSpec, pWork, true);
}
ZYLSIGNAL_API StatusCode zylsDCTInv_32f(const float* pSrc, float* pDst, const DCTSpec* pSpec, uint8_t* pWork)
{
    return ownsDctRun(pSrc, pDst, pSpec, pWork, false);
}
ZYLSIGNAL_API StatusCode zylsDCTFwd_64f(const double* pSrc, double* pDst, const DCTSpec* pSpec, uint8_t* pWork)
{
    return ownsDctRun(pSrc, pDst, pSpec, pWork, true);
}
ZYLSIGNAL_API StatusCode zylsDCTInv_64f(const double* pSrc, double* pDst, const DCTSpec* pSpec, uint8_t* pWork)
{
    return ownsDctRun(pSrc, pDst, pSpec, pWork, false);
}
// One pointer is passed as source and destination. This works because each class has read its
// whole input into locals or work memory before the first store to dst.
ZYLSIGNAL_API StatusCode zylsDCTFwd_32f_I(float* pSrcDst, const DCTSpec* pSpec, uint8_t* pWork)
{
    return ownsDctRun<float>(pSrcDst, pSrcDst, pSpec, pWork, true);
}
ZYLSIGNAL_API StatusCode zylsDCTInv_32f_I(float* pSrcDst, const DCTSpec* pSpec, uint8_t* pWork)
{
    return ownsDctRun<float>(pSrcDst, pSrcDst, pSpec, pWork, false);
}
ZYLSIGNAL_API StatusCode zylsDCTFwd_64f_I(double* pSrcDst, const DCTSpec* pSpec, uint8_t* pWork)
{
    return ownsDctRun<double>(pSrcDst, pSrcDst, pSpec, pWork, true);
}
ZYLSIGNAL_API StatusCode zylsDCTInv_64f_I(double* pSrcDst, const DCTSpec* pSpec, uint8_t* pWork)
{
    return ownsDctRun<double>(pSrcDst, pSrcDst, pSpec, pWork, false);
}

} // extern "C"
