// Multi-rate FIR filters. Output n keeps up-sampled position m = n·D + Pd;
// the taps that meet input samples there are h[phi + t·U] with
// phi = (m - Pu) mod U, against x[k0 - t], k0 = floor((m - Pu) / U). Init
// stores, for each of the U outputs of an iteration, that row of taps
// reversed (H of them, zeros where a row runs past the last tap) and where
// its window of H input samples starts; the filter is then one dot product per output, reading
// exactly the window (masked loads for the last partial vector, so that an
// infinite sample outside a window never meets a zero tap).
#include "signal/fir/firsr.h"

#include <climits>
#include <cmath>
#include <type_traits>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

using namespace zylfir;

namespace {

// One value per combination of tap type and data type. The last one is real taps on complex data,
// whose name gives the taps first and the data second. The value is a template argument
// throughout, so each combination compiles to its own code.
enum class Kind { R32f, C32fc, R64f, C64fc, R32f_C32fc };

// Packs the four characters with the first in the lowest byte, so "30IF" gives 0x46493033. The
// array bound of 5 counts the terminating zero and rejects literals of another length at compile
// time.
constexpr uint32_t tagOf(const char (&s)[5])
{
    return uint32_t(uint8_t(s[0])) | uint32_t(uint8_t(s[1])) << 8 | uint32_t(uint8_t(s[2])) << 16 | uint32_t(uint8_t(s[3])) << 24;
}

// Types and constants of a kind: E is a data element, Tap a tap as the caller passes it, R the
// real type the rows and sums are computed in. vals and cplxTaps decide the row layout in
// buildState and the matching arithmetic in dot, so the two must change together.
template <Kind K> struct MR;
template <> struct MR<Kind::R32f> {
    using E = float;
    using Tap = float;
    using R = float;
    static constexpr int vals = 1;         // reals per data element
    static constexpr bool cplxTaps = false;
    // Has to equal sizeof(Tap): init and buildState use it to place the state behind the copy of
    // the taps, and specSize uses it to reserve that copy.
    static constexpr int32_t t = 4;        // tap bytes
    static constexpr uint32_t tag = tagOf("30IF");
};
template <> struct MR<Kind::R64f> {
    using E = double;
    using Tap = double;
    using R = double;
    static constexpr int vals = 1;
    static constexpr bool cplxTaps = false;
    static constexpr int32_t t = 8;
    static constexpr uint32_t tag = tagOf("51IF");
};
template <> struct MR<Kind::C32fc> {
    using E = Zyl32fc;
    using Tap = Zyl32fc;
    using R = float;
    static constexpr int vals = 2;
    static constexpr bool cplxTaps = true;
    static constexpr int32_t t = 8;
    static constexpr uint32_t tag = tagOf("40IF");
};
template <> struct MR<Kind::C64fc> {
    using E = Zyl64fc;
    using Tap = Zyl64fc;
    using R = double;
    static constexpr int vals = 2;
    static constexpr bool cplxTaps = true;
    static constexpr int32_t t = 16;
    static constexpr uint32_t tag = tagOf("61IF");
};
// Taps are single floats but each sample has two parts, so a stored row holds every tap twice and
// a single pass over it filters both parts.
template <> struct MR<Kind::R32f_C32fc> {
    using E = Zyl32fc;
    using Tap = float;
    using R = float;
    static constexpr int vals = 2;
    static constexpr bool cplxTaps = false;
    static constexpr int32_t t = 4;
    static constexpr uint32_t tag = tagOf("53IF");
};

// The sizing quantities, all in 64 bits.
struct Geometry {
    // L is the tap count, U and D the factors. H = ceil(L / U) is the length of a row, of a window
    // and of the delay line. K is recorded in the state as headInLen and enters the buffer size.
    // The others feed the size formulas.
    int64_t L, U, D, H, N, G, E, K, J, He, M;
    int variant; // 32f and 64f: 1 grouped, 2 direct U = 1, 3 direct U > 1
};

// Pure arithmetic on the three numbers, so the size query and init reach identical sizes from
// identical arguments. Example: L = 10, U = 3, D = 2 gives H = 4, N = 18, G = 6, E = 8, K = 13, He
// = 4 and M = 18.
template <Kind K> Geometry geometry(int64_t L, int64_t U, int64_t D)
{
    Geometry g{};
    g.L = L;
    g.U = U;
    g.D = D;
    g.H = (L + U - 1) / U;
    // Rounds L + 3D up to a multiple of U: for L = 10, U = 3, D = 2 the sum 16 becomes 18. G below
    // is therefore an exact quotient.
    g.N = (L + 3 * D + U - 1) / U * U;
    g.G = g.N / U;
    bool grouped = false;
    if constexpr (K == Kind::R32f) {
        // The ratio is taken in float here and in double for 64f. Changing the precision could
        // move a borderline case to the other variant and so change the reported size. The test is
        // strict: U = 1 with L = 3D gives exactly 0.5 and is not grouped.
        const float rho = float(L) / float(L + 3 * D);
        grouped = U == 1 ? rho > 0.5f : double(rho) > 0.3;
    } else if constexpr (K == Kind::R64f) {
        const double rho = double(L) / double(L + 3 * D);
        grouped = U == 1 ? rho > 0.5 : rho > 0.3;
    }
    // The variant only selects a formula in stateSize. The stored rows and the filtering loops do
    // not depend on it.
    g.variant = grouped ? 1 : (U == 1 ? 2 : 3);
    const int64_t X = grouped ? g.G : g.H;
    // The next multiple of 4D strictly above X: with D = 2, X = 6 gives 8 and X = 8 gives 16. E is
    // thus at least 4D, which makes K larger than 4D; the chunk sizes in Frame::run and filter16
    // rely on that to be nonzero.
    g.E = 4 * D * (X / (4 * D) + 1);
    const int64_t hd = (g.H + D - 1) / D;
    // The number of steps that bring hd up to a multiple of 4, zero when it already is one: hd = 2
    // gives r = 2, hd = 4 gives r = 0. K grows by D for each step.
    const int64_t r = (4 - hd % 4) % 4;
    g.K = g.E + 1 + D * r;
    g.J = U * ((hd + 3) / 4 * 4);
    g.He = (g.H + 1) & ~int64_t(1);
    g.M = U * g.He > g.N ? U * g.He : g.N;
    return g;
}

// Bytes reserved for the state, by kind and variant. These totals are larger than a plain sum of
// the parts buildState writes, and the two are computed independently, so init compares
// layoutBytes with this value before it writes. Anyone who enlarges MRState or the rows has to
// keep that comparison true.
template <Kind K> int64_t stateSize(const Geometry& g)
{
    const int64_t L = g.L, U = g.U, N = g.N, M = g.M, H = g.H, Kk = g.K;
    auto mx = [](int64_t a, int64_t b) { return a > b ? a : b; };
    if constexpr (K == Kind::R32f) {
        if (g.variant == 1)
            return a16(4 * L) + 16 * N + a16(4 * (U + 1)) + a16(4 * (H + Kk + 1)) + 4 * mx(4 * N, 4096) + 176;
        return a16(4 * L) + a16(16 * U + 4) + 16 * N + 4 * mx(8 * N, 4096) + a16(4 * (H + Kk + 1)) + 160;
    } else if constexpr (K == Kind::R64f) {
        if (g.variant == 1)
            return a16(8 * L) + 32 * N + a16(4 * (U + 1)) + a16(8 * (H + Kk + 1)) + 8 * mx(4 * N, 4096) + 176;
        return a16(8 * L) + 32 * N + a16(16 * U + 4) + a16(8 * (H + Kk + 1)) + mx(32 * N, 32768) + 191;
    } else if constexpr (K == Kind::C32fc) {
        return a16(8 * L) + a16(16 * U + 4) + 64 * M + mx(32 * M, 32768) + a16(8 * (H + Kk + 1)) + 160;
    } else if constexpr (K == Kind::C64fc) {
        return 16 * (L + H + Kk) + mx(32 * M, 65536) + 128 * M + a16(16 * U + 4) + 191;
    } else {
        // The first term counts only for U = 2 with D = 1; otherwise it is zero and the general
        // term 16·U·a16(2H) decides.
        const int64_t W2 = (U == 2 && g.D == 1) ? 64 * H + 192 : 0;
        const int64_t Q = mx(W2, 16 * U * a16(2 * H));
        return a16(4 * L) + a16(16 * U + 4) + a16(8 * (H + Kk + 1)) + 32 * N + mx(32 * N, 32768) + Q + 240;
    }
}

// Takes no kind, so it is dimensioned for the widest element, 16 bytes: 32·H covers the 2H
// elements of the stage. The constant 65599 is 65536 + 63, the 63 being what aligning the caller's
// pointer to 64 bytes can cost. Frame and filter16 divide up what is left, so shrinking this
// shrinks their chunks.
int64_t bufSize(const Geometry& g) { return a128(32 * g.H) + (((g.H + g.K) * 16 + 79) & ~int64_t(63)) + 65599; }

template <Kind K> int64_t specSize(const Geometry& g, int64_t S)
{
    // The 191 is 128 bytes for the object's header plus up to 63 lost when pSpec is aligned to 64.
    // The tap copy and the state follow the header in that order.
    return (a64(int64_t(MR<K>::t) * g.L) + S + 191) | 63;
}

// The state inside the object. Rows: U rows of hp elements of R (real data)
// or 2·hp (complex data: each tap twice, lined up with the two parts of a
// sample); complex taps keep a row of real parts and one of imaginary parts.
struct MRState {
    // Identifies the kind the rows were built for. The rows themselves are untyped, so filtering
    // must use a kind whose row layout matches the one given to init.
    uint32_t tag;
    int32_t tapsLen, upFactor, downFactor, upPhase, downPhase;
    int32_t delayLen, headInLen, rowLen; // rowLen: reals per stored row
    // The work buffer length the size query reported. Filtering has no length argument for the
    // buffer and trusts this number, so a caller's smaller buffer would be overrun.
    int64_t bufBytes;
    int32_t* start; // window start of output j of iteration 0, j < U
    void* rows;
};

template <Kind K> constexpr int64_t rowReals(int64_t H)
{
    using T = MR<K>;
    // With H = 4 a row is 4 reals for real data, 8 for real taps on complex data and 16 for
    // complex taps, the last being 8 reals of real parts followed by 8 of imaginary parts.
    return H * T::vals * (T::cplxTaps ? 2 : 1);
}

// What buildState really occupies: the MRState, the U window starts, then the rows. The final 64
// bytes absorb the alignment of the rows.
template <Kind K> int64_t layoutBytes(const Geometry& g)
{
    return a64(sizeof(MRState)) + a64(4 * g.U) + g.U * rowReals<K>(g.H) * int64_t(sizeof(typename MR<K>::R)) + 64;
}

// The two results are written only on success; after an overflow the caller's variables keep their
// old values. The state is tested by itself first, then the totals, all still in 64 bits so that
// the comparison sees the true size.
template <Kind K> StatusCode getSize(int32_t L, int32_t U, int32_t D, int32_t* pSpec, int32_t* pBuf)
{
    const Geometry g = geometry<K>(L, U, D);
    const int64_t S = stateSize<K>(g);
    if (S > INT32_MAX)
        return StatusSizeOverflow;
    const int64_t spec = specSize<K>(g, S), buf = bufSize(g);
    if (spec > INT32_MAX || buf > INT32_MAX)
        return StatusSizeOverflow;
    *pSpec = int32_t(spec);
    *pBuf = int32_t(buf);
    return StatusOk;
}

StatusCode commonSizeChecks(int32_t L, int32_t U, int32_t D, const int32_t* a, const int32_t* b)
{
    if (L < 1)
        return StatusBadTapsLength;
    // Only negative factors are refused here. A zero gets past this test and is reported by the
    // callers after the null checks and, where there is one, the data type check, which fixes
    // which error wins when several arguments are bad.
    if (U < 0 || D < 0)
        return StatusBadFactor;
    if (!a || !b)
        return StatusNullPointer;
    return StatusOk;
}

// Rounds toward minus infinity, where plain division rounds toward zero; b must be positive.
// floorDiv(-1, 3) is -((1 + 2) / 3) = -1 and floorDiv(-3, 3) is also -1. The remainder a -
// b·floorDiv(a, b) is then always in 0..b-1, as a tap phase has to be.
inline int64_t floorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Fills the state behind the tap copy. The caller has already checked that it fits. Taps are read
// from the caller's array, not from the copy, so the order of buildState and the copying in init
// does not matter.
template <Kind K> StatusCode buildState(MultiRateFirSpec* s, const typename MR<K>::Tap* taps, const Geometry& g, int32_t Pu, int32_t Pd)
{
    using T = MR<K>;
    using R = typename T::R;
    // Same offset as s->state in init: 128 header bytes, then the tap copy. Both expressions have
    // to stay equal, or filtering would look for the state in the wrong place.
    uint8_t* mem = reinterpret_cast<uint8_t*>(s) + 128 + a64(int64_t(T::t) * g.L);
    MRState* st = reinterpret_cast<MRState*>(mem);
    int32_t* start = reinterpret_cast<int32_t*>(mem + a64(sizeof(MRState)));
    R* rows = align64(reinterpret_cast<R*>(reinterpret_cast<uint8_t*>(start) + a64(4 * g.U)));
    const int64_t rl = rowReals<K>(g.H);
    st->tag = T::tag;
    st->tapsLen = int32_t(g.L);
    st->upFactor = int32_t(g.U);
    st->downFactor = int32_t(g.D);
    st->upPhase = Pu;
    st->downPhase = Pd;
    st->delayLen = int32_t(g.H);
    st->headInLen = int32_t(g.K);
    st->rowLen = int32_t(rl);
    st->bufBytes = bufSize(g);
    // These are absolute addresses into the object, so a byte copy of it to another place would
    // still point at the original.
    st->start = start;
    st->rows = rows;
    // Positions past the last tap are skipped below and depend on this clearing to act as zero
    // taps.
    zeroN(rows, g.U * rl);
    for (int64_t j = 0; j < g.U; ++j) {
        // Worked case U = 3, D = 2, Pu = 1, Pd = 0, L = 10, H = 4. Output 0 has q = -1, so k0 =
        // -1, phi = 2 and start 0; output 1 has q = 1, k0 = 0, phi = 1, start 1; output 2 has q =
        // 3, k0 = 1, phi = 0, start 2.
        const int64_t q = j * g.D + Pd - Pu;
        const int64_t k0 = floorDiv(q, g.U);
        const int64_t phi = q - k0 * g.U;
        // The stream begins with the H delay samples, so x[k] sits at H + k and the window's
        // oldest sample at k0 + 1. As 0 <= Pu < U and 0 <= Pd < D, k0 lies in -1..D-1: a start is
        // never negative, and iteration c reads no sample beyond the D it consumes.
        start[j] = int32_t(k0 + 1); // stream index of x[k0 - H + 1]
        R* row = rows + j * rl;
        for (int64_t sIdx = 0; sIdx < g.H; ++sIdx) {
            // Runs from the highest tap down so that the row lines up with samples in ascending
            // order. With phi = 2, U = 3, H = 4 the indices are 11, 8, 5, 2; for L = 10 the first
            // does not exist and the row is {0, h[8], h[5], h[2]}.
            const int64_t i = phi + (g.H - 1 - sIdx) * g.U;
            if (i >= g.L)
                continue;
            const typename T::Tap h = taps[i];
            if constexpr (T::cplxTaps) {
                // Each part is doubled because one sample occupies two neighbouring reals; real
                // parts fill the first half of the row, imaginary parts the second half at rl / 2,
                // where dot expects them.
                row[2 * sIdx] = row[2 * sIdx + 1] = h.re;
                row[rl / 2 + 2 * sIdx] = row[rl / 2 + 2 * sIdx + 1] = h.im;
            } else if constexpr (T::vals == 2) {
                row[2 * sIdx] = row[2 * sIdx + 1] = h;
            } else {
                row[sIdx] = h;
            }
        }
    }
    return StatusOk;
}

template <Kind K> StatusCode srInit(const typename MR<K>::Tap* taps, int32_t L, FIRSRSpec* s)
{
    if constexpr (K == Kind::R32f)
        return zylsFIRSRInit_32f(taps, L, AlgAuto, s);
    else if constexpr (K == Kind::R64f)
        return zylsFIRSRInit_64f(taps, L, AlgAuto, s);
    else if constexpr (K == Kind::C32fc)
        return zylsFIRSRInit_32fc(taps, L, AlgAuto, s);
    else if constexpr (K == Kind::C64fc)
        return zylsFIRSRInit_64fc(taps, L, AlgAuto, s);
    else
        return zylsFIRSRInit32f_32fc(taps, L, AlgAuto, s);
}

// Checks the arguments, then either hands over to the single-rate filter or builds the polyphase
// rows. pSpec may have any alignment: the object lives at the next 64-byte boundary, which filter
// finds again from the same pointer.
template <Kind K> StatusCode init(const typename MR<K>::Tap* taps, int32_t L, int32_t U, int32_t Pu, int32_t D, int32_t Pd, MultiRateFirSpec* pSpec)
{
    if (L < 1)
        return StatusBadTapsLength;
    // A zero factor is not caught here but by the phase test below, since no phase >= 0 is below
    // 0; it returns the phase error.
    if (U < 0 || D < 0)
        return StatusBadFactor;
    if (Pu < 0)
        return StatusBadPhase;
    if (Pu >= U || Pd >= D || Pd < 0)
        return StatusBadPhase;
    if (!taps || !pSpec)
        return StatusNullPointer;
    MultiRateFirSpec* s = align64(pSpec);
    // With both factors 1 the phase test leaves only phases of 0, so they need not be passed on.
    if (U == 1 && D == 1) {
        const StatusCode st = srInit<K>(taps, L, s);
        if (st != StatusOk)
            return st;
        // Set after the single-rate init has succeeded. oneToOne needs the tap count, and the flag
        // makes the filters take that path instead of reading s->state as an MRState.
        s->tapsLen = L;
        s->singleRate = 1;
        return StatusOk;
    }
    // A cycle of four iterations must stay inside 32-bit positions, and the
    // object must have a size the size query can report.
    if (int64_t(Pd) + 4 * int64_t(U) * D > 0x7FFFFFFE)
        return StatusNoMemory;
    // Repeats the size query's calculation, so arguments the query refuses as too large are
    // refused here too, before anything is written to the object.
    const Geometry g = geometry<K>(L, U, D);
    const int64_t S = stateSize<K>(g);
    if (S > INT32_MAX || specSize<K>(g, S) > INT32_MAX || bufSize(g) > INT32_MAX)
        return StatusSizeOverflow;
    if (layoutBytes<K>(g) > S)
        return StatusNoMemory; // cannot happen with the sizes above
    buildState<K>(s, taps, g, Pu, Pd);
    s->tapsLen = L;
    typename MR<K>::Tap* copy = reinterpret_cast<typename MR<K>::Tap*>(reinterpret_cast<uint8_t*>(s) + 128);
    copyN(taps, copy, L);
    s->tapCopies = copy;
    s->state = reinterpret_cast<uint8_t*>(s) + 128 + a64(int64_t(MR<K>::t) * L);
    s->singleRate = 0;
    return StatusOk;
}

// ---- dot products over one window --------------------------------------

template <Kind K> struct Dot;

#if defined(__AVX2__)
// Adds the upper four lanes to the lower four, then the upper pair to the lower pair, then the
// last two: lanes 0..7 holding 1..8 become 6, 8, 10, 12, then 16, 20, then 36.
inline float hsum(__m256 v)
{
    const __m128 s = _mm_add_ps(_mm256_castps256_ps128(v), _mm256_extractf128_ps(v, 1));
    const __m128 t = _mm_add_ps(s, _mm_movehl_ps(s, s));
    return _mm_cvtss_f32(_mm_add_ss(t, _mm_shuffle_ps(t, t, 1)));
}
inline double hsum(__m256d v)
{
    const __m128d s = _mm_add_pd(_mm256_castpd256_pd128(v), _mm256_extractf128_pd(v, 1));
    return _mm_cvtsd_f64(_mm_add_sd(s, _mm_unpackhi_pd(s, s)));
}
// Sum of the even and of the odd lanes (the real and imaginary parts).
inline void hsum2(__m256 v, float& e, float& o)
{
    // Folding by halves keeps parity: lanes 0, 2, 4, 6 end in lane 0 and lanes 1, 3, 5, 7 in lane
    // 1. The sum stops one step before hsum would merge the two.
    const __m128 s = _mm_add_ps(_mm256_castps256_ps128(v), _mm256_extractf128_ps(v, 1));
    const __m128 t = _mm_add_ps(s, _mm_movehl_ps(s, s));
    e = _mm_cvtss_f32(t);
    o = _mm_cvtss_f32(_mm_shuffle_ps(t, t, 1));
}
inline void hsum2(__m256d v, double& e, double& o)
{
    const __m128d s = _mm_add_pd(_mm256_castpd256_pd128(v), _mm256_extractf128_pd(v, 1));
    e = _mm_cvtsd_f64(s);
    o = _mm_cvtsd_f64(_mm_unpackhi_pd(s, s));
}

// sum over i < m of t[i]·x[i] in lanes; neither array is read at or past m.
inline __m256 laneDot(const float* t, const float* x, int64_t m)
{
    __m256 a0 = _mm256_setzero_ps(), a1 = _mm256_setzero_ps();
    int64_t i = 0;
    for (; i + 16 <= m; i += 16) {
        a0 = _mm256_fmadd_ps(_mm256_loadu_ps(t + i), _mm256_loadu_ps(x + i), a0);
        a1 = _mm256_fmadd_ps(_mm256_loadu_ps(t + i + 8), _mm256_loadu_ps(x + i + 8), a1);
    }
    if (i + 8 <= m) {
        a0 = _mm256_fmadd_ps(_mm256_loadu_ps(t + i), _mm256_loadu_ps(x + i), a0);
        i += 8;
    }
    // One to seven elements are left. For m = 27 the loop takes 16, the single vector 8, and k
    // enables lanes 0, 1 and 2. Disabled lanes load as zero in both operands, and maskload does
    // not touch their memory.
    if (i < m) {
        const __m256i k = _mm256_cmpgt_epi32(_mm256_set1_epi32(int(m - i)), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        a1 = _mm256_fmadd_ps(_mm256_maskload_ps(t + i, k), _mm256_maskload_ps(x + i, k), a1);
    }
    return _mm256_add_ps(a0, a1);
}
inline __m256d laneDot(const double* t, const double* x, int64_t m)
{
    __m256d a0 = _mm256_setzero_pd(), a1 = _mm256_setzero_pd();
    int64_t i = 0;
    for (; i + 8 <= m; i += 8) {
        a0 = _mm256_fmadd_pd(_mm256_loadu_pd(t + i), _mm256_loadu_pd(x + i), a0);
        a1 = _mm256_fmadd_pd(_mm256_loadu_pd(t + i + 4), _mm256_loadu_pd(x + i + 4), a1);
    }
    if (i + 4 <= m) {
        a0 = _mm256_fmadd_pd(_mm256_loadu_pd(t + i), _mm256_loadu_pd(x + i), a0);
        i += 4;
    }
    // The same scheme with four lanes: one to three doubles remain, and 64-bit compares produce
    // the mask.
    if (i < m) {
        const __m256i k = _mm256_cmpgt_epi64(_mm256_set1_epi64x(m - i), _mm256_setr_epi64x(0, 1, 2, 3));
        a1 = _mm256_fmadd_pd(_mm256_maskload_pd(t + i, k), _mm256_maskload_pd(x + i, k), a1);
    }
    return _mm256_add_pd(a0, a1);
}

template <class R> R dotReal(const R* t, const R* x, int64_t m) { return hsum(laneDot(t, x, m)); }
template <class R> void dotPairs(const R* t, const R* x, int64_t m, R& e, R& o) { hsum2(laneDot(t, x, m), e, o); }
#else
template <class R> R dotReal(const R* t, const R* x, int64_t m)
{
    R s = 0;
    for (int64_t i = 0; i < m; ++i)
        s += t[i] * x[i];
    return s;
}
// Here m counts reals and must be even, as each step takes one real and one imaginary part.
template <class R> void dotPairs(const R* t, const R* x, int64_t m, R& e, R& o)
{
    R a = 0, b = 0;
    for (int64_t i = 0; i < m; i += 2) {
        a += t[i] * x[i];
        b += t[i + 1] * x[i + 1];
    }
    e = a;
    o = b;
}
#endif

// One output from one window: x points at its oldest sample and row at the reversed taps, so no
// index is turned round in the inner loop.
template <Kind K> inline typename MR<K>::E dot(const typename MR<K>::R* row, int64_t rl, const typename MR<K>::E* x, int64_t H)
{
    using T = MR<K>;
    using R = typename T::R;
    const R* xr = reinterpret_cast<const R*>(x);
    if constexpr (T::vals == 1) {
        return dotReal(row, xr, H);
    } else if constexpr (!T::cplxTaps) {
        R e, o;
        dotPairs(row, xr, 2 * H, e, o);
        return typename T::E{e, o};
    } else {
        R ae, ao, be, bo;
        dotPairs(row, xr, 2 * H, ae, ao);
        dotPairs(row + rl / 2, xr, 2 * H, be, bo);
        // The first pass gives re(h)·x and the second im(h)·x, each split into parts. For h = 1 +
        // 2i and x = 3 + 4i: ae = 3, ao = 4, be = 6, bo = 8, so the result is (3 - 8, 4 + 6) = -5
        // + 10i.
        return typename T::E{ae - bo, ao + be};
    }
}

// ---- filtering -----------------------------------------------------------

// Short real filters that up-sample (D = 1) with few phases: lanes run over
// iterations instead of taps. Output j of iterations c..c+W-1 reads x at
// start[j] + c + s + q (lane q), one plain load per tap; every output is the
// chain of fused multiply-adds over s in order, the same in the lanes as in
// the single outputs, so results never depend on how a call is cut. (With
// D > 1 the lanes would need gathers, which measure slower than the dot
// product per output.)
constexpr int64_t kLaneMaxU = 64, kLaneMaxH = 64;

template <Kind K> constexpr bool laneKind() { return MR<K>::vals == 1; }

// The one-output counterpart of laneIterations: same start value, same order over s, one rounding
// per step through std::fma. Replacing it by separate multiply and add, or by dotReal, would make
// an output depend on whether it fell in a lane block.
template <class R> inline R chain(const R* row, const R* x, int64_t H)
{
    R a = 0;
    for (int64_t s = 0; s < H; ++s)
        a = std::fma(row[s], x[s], a);
    return a;
}

#if defined(__AVX2__)
struct LaneF {
    using R = float;
    using V = __m256;
    static constexpr int W = 8;
    static V zero() { return _mm256_setzero_ps(); }
    static V fma(R t, V x, V a) { return _mm256_fmadd_ps(_mm256_set1_ps(t), x, a); }
    static V at(const R* p) { return _mm256_loadu_ps(p); }
    static void store(R* p, V v) { _mm256_storeu_ps(p, v); }
};
struct LaneD {
    using R = double;
    using V = __m256d;
    static constexpr int W = 4;
    static V zero() { return _mm256_setzero_pd(); }
    static V fma(R t, V x, V a) { return _mm256_fmadd_pd(_mm256_set1_pd(t), x, a); }
    static V at(const R* p) { return _mm256_loadu_pd(p); }
    static void store(R* p, V v) { _mm256_storeu_pd(p, v); }
};

// Iterations c .. c+B·W-1 (B blocks of W lanes, D = 1), all U outputs of
// each, computed before any is stored.
template <class S, int B>
void laneIterations(const MRState* st, const typename S::R* src, typename S::R* dst, int64_t n0, int64_t c)
{
    using R = typename S::R;
    // Requires start[j] + c >= H for every j, so that the windows lie in src and not in the delay
    // line; outputs guarantees it through ch. U must not exceed kLaneMaxU, which dimensions tmp.
    const int64_t U = st->upFactor, H = st->delayLen, rl = st->rowLen;
    const R* rows = static_cast<const R*>(st->rows);
    alignas(32) R tmp[kLaneMaxU * B * S::W];
    for (int64_t j = 0; j < U; ++j) {
        const R* row = rows + j * rl;
        // Lane q of block b belongs to iteration c + b·W + q. With D = 1 the next iteration's
        // window is one sample further on, so a plain load at x + s + b·W supplies tap s to W
        // iterations at once.
        const R* x = src + (st->start[j] + c - H);
        typename S::V a[B];
        for (int b = 0; b < B; ++b)
            a[b] = S::zero();
        for (int64_t s = 0; s < H; ++s)
            for (int b = 0; b < B; ++b)
                a[b] = S::fma(row[s], S::at(x + s + b * S::W), a[b]);
        // tmp is ordered by output, then block, then lane. Keeping results here until every j is
        // done is what allows dst to be src: storing output 0 at once could destroy samples the
        // windows of output 1 still need.
        for (int b = 0; b < B; ++b)
            S::store(tmp + (j * B + b) * S::W, a[b]);
    }
    // Transposes to output order. With B = 4 and W = 8, output j = 1 of iteration c + 13 is block
    // 1, lane 5, hence tmp[(1·4 + 1)·8 + 5] = tmp[45], and goes to dst[(c + 13)·U + 1 - n0].
    for (int64_t q = 0; q < B * S::W; ++q)
        for (int64_t j = 0; j < U; ++j)
            dst[(c + q) * U + j - n0] = tmp[(j * B + q / S::W) * S::W + q % S::W];
}
#endif

// Outputs n0..n1-1 of a run whose stream is the H-sample delay line followed
// by src: `stage` holds the stream's first 2H samples (zeros past the
// source). Descending order when the destination is the source itself and
// U >= D: output n then only overwrites samples no earlier output reads.
template <Kind K>
void outputs(const MRState* st, const typename MR<K>::E* stage, const typename MR<K>::E* src, typename MR<K>::E* dst, int64_t n0, int64_t n1, bool descending)
{
    using E = typename MR<K>::E;
    using R = typename MR<K>::R;
    // In descending order this works in place because the newest sample output n reads has index
    // at most floor((n·D + D - 1) / U), which is not above n when U >= D. Writing n therefore
    // leaves intact what the outputs below n need.
    const int64_t U = st->upFactor, D = st->downFactor, H = st->delayLen, rl = st->rowLen;
    const R* rows = static_cast<const R*>(st->rows);
    const int32_t* start = st->start;
    // The limits keep tmp in laneIterations at a fixed, modest stack size. The flag also makes
    // single outputs use chain, in builds without AVX2 too.
    const bool lanes = laneKind<K>() && U <= kLaneMaxU && H <= kLaneMaxH && D == 1;
    auto one = [&](int64_t n, int64_t j, int64_t c) {
        // Iteration c shifts each window by c·D. A window starting below H ends below 2H and so
        // lies wholly in stage, even when it spans delay line and source; any other lies wholly in
        // src. No window has to be split.
        const int64_t p = start[j] + c * D;
        const E* x = p < H ? stage + p : src + (p - H);
        if constexpr (laneKind<K>()) {
            if (lanes) {
                dst[n - n0] = chain(rows + j * rl, reinterpret_cast<const R*>(x), H);
                return;
            }
        }
        dst[n - n0] = dot<K>(rows + j * rl, rl, x, H);
    };
    // Computes outputs a..b-1 one by one, stepping the phase j and iteration c along with n
    // instead of dividing each time. An empty range is accepted, which the lane code uses for its
    // edges.
    auto singles = [&](int64_t a, int64_t b) {
        if (a >= b)
            return;
        if (!descending) {
            int64_t j = a % U, c = a / U;
            for (int64_t n = a; n < b; ++n) {
                one(n, j, c);
                if (++j == U) {
                    j = 0;
                    ++c;
                }
            }
        } else {
            int64_t j = (b - 1) % U, c = (b - 1) / U;
            for (int64_t n = b - 1; n >= a; --n) {
                one(n, j, c);
                if (j-- == 0) {
                    j = U - 1;
                    --c;
                }
            }
        }
    };
#if defined(__AVX2__)
    if constexpr (laneKind<K>()) {
        using S = std::conditional_t<std::is_same_v<R, float>, LaneF, LaneD>;
        constexpr int64_t W = S::W;
        if (lanes) {
            // Whole iterations whose windows all lie in the source.
            int64_t minStart = start[0];
            for (int64_t j = 1; j < U; ++j)
                minStart = start[j] < minStart ? start[j] : minStart;
            // First iteration that starts at or after n0, then raised to ch, the first whose
            // earliest window is clear of the delay line. With H = 4, minStart = 0 and D = 1, ch
            // is 4.
            int64_t ca = (n0 + U - 1) / U;
            const int64_t ch = minStart >= H ? 0 : (H - minStart + D - 1) / D;
            ca = ca > ch ? ca : ch;
            const int64_t cb = n1 / U;
            if (cb - ca >= W) {
                // Example with W = 8, U = 2, H = 4, n0 = 0, n1 = 100, minStart = 0: ca = 4 and cb
                // = 50 leave 46 iterations, so big = 1, small = 1 and cEnd = 44. Outputs 0..7 and
                // 88..99 are done singly.
                const int64_t big = (cb - ca) / (4 * W), small = ((cb - ca) % (4 * W)) / W;
                const int64_t cEnd = ca + big * 4 * W + small * W;
                if (!descending) {
                    singles(n0, ca * U);
                    int64_t c = ca;
                    for (int64_t i = 0; i < big; ++i, c += 4 * W)
                        laneIterations<S, 4>(st, reinterpret_cast<const R*>(src), reinterpret_cast<R*>(dst), n0, c);
                    for (int64_t i = 0; i < small; ++i, c += W)
                        laneIterations<S, 1>(st, reinterpret_cast<const R*>(src), reinterpret_cast<R*>(dst), n0, c);
                    singles(cEnd * U, n1);
                } else {
                    // The exact mirror of the ascending branch: tail, small blocks, big blocks,
                    // head. Every piece has to come from the top down, or an in-place call would
                    // overwrite samples that lower outputs still read.
                    singles(cEnd * U, n1);
                    int64_t c = cEnd;
                    for (int64_t i = 0; i < small; ++i) {
                        c -= W;
                        laneIterations<S, 1>(st, reinterpret_cast<const R*>(src), reinterpret_cast<R*>(dst), n0, c);
                    }
                    for (int64_t i = 0; i < big; ++i) {
                        c -= 4 * W;
                        laneIterations<S, 4>(st, reinterpret_cast<const R*>(src), reinterpret_cast<R*>(dst), n0, c);
                    }
                    singles(n0, ca * U);
                }
                return;
            }
        }
    }
#endif
    // Reached for the kinds without lanes, for filters outside the lane limits and for runs with
    // fewer than W whole iterations.
    singles(n0, n1);
}

// stage[H .. 2H) = the first samples of src (avail of them), zeros after.
template <class E> void stageFill(E* stage, const E* src, int64_t H, int64_t avail)
{
    // The first H elements, the history, are left alone. A run shorter than H is padded with zeros
    // so that nothing from an earlier run remains in the second half.
    const int64_t m = avail < H ? avail : H;
    copyN(src, stage + H, m);
    zeroN(stage + H + m, H - m);
}

// out[0..H) = stream[avail .. avail+H), the stream being stage[0..H) then src.
template <class E> void lastH(const E* stage, const E* src, int64_t H, int64_t avail, E* out)
{
    // r counts the history samples that survive a short run. With H = 4 and avail = 3, r = 1: out
    // gets stage[3], then src[0..2]. With avail = 10, r = 0 and out is src[6..9].
    const int64_t r = avail < H ? H - avail : 0;
    copyN(stage + (H - r), out, r);
    copyN(src + (avail - H + r), out + r, H - r);
}

// The caller's work buffer divided for one call: 2H elements of stage at a 64-byte boundary, then
// the scratch. It owns no memory, and loadDelay must come before run, which takes its history from
// stage.
template <Kind K> struct Frame {
    using E = typename MR<K>::E;
    const MRState* st;
    E* stage;   // 2H
    E* scratch; // cap elements
    int64_t cap;

    Frame(const MultiRateFirSpec* s, uint8_t* buf)
    {
        st = static_cast<const MRState*>(s->state);
        const int64_t H = st->delayLen;
        stage = reinterpret_cast<E*>(align64(buf));
        scratch = stage + 2 * H;
        // The 63 is the most that aligning buf can skip. With the size from bufSize, cap exceeds K
        // even for 16-byte elements.
        cap = (st->bufBytes - 63 - 2 * H * int64_t(sizeof(E))) / int64_t(sizeof(E));
    }

    void loadDelay(const E* dly)
    {
        const int64_t H = st->delayLen;
        if (dly)
            copyN(dly, stage, H);
        else
            zeroN(stage, H);
    }

    // One run over `iters` iterations from src (history in stage[0..H)); the
    // new delay line is left in stage[0..H) and, when given, in dlyOut.
    void run(const E* src, E* dst, int64_t iters, E* dlyOut, bool inPlace)
    {
        const int64_t U = st->upFactor, D = st->downFactor, H = st->delayLen;
        // Each iteration consumes D samples and produces U.
        const int64_t avail = D * iters;
        if (!inPlace) {
            stageFill(stage, src, H, avail);
            if (dlyOut)
                lastH(stage, src, H, avail, dlyOut);
            outputs<K>(st, stage, src, dst, 0, U * iters, false);
            lastH(stage, src, H, avail, stage);
            return;
        }
        E* a = dst; // the source array itself
        if (U >= D) {
            stageFill(stage, src, H, avail);
            // The new delay line has to be taken before outputs runs, because in place the outputs
            // replace the input it is copied from.
            if (dlyOut)
                lastH(stage, src, H, avail, dlyOut);
            outputs<K>(st, stage, src, a, 0, U * iters, true);
            return;
        }
        // Fewer outputs than inputs: chunks through the scratch; a chunk's
        // outputs land on input it has already consumed.
        const int64_t per = cap / U;
        // Here U < D, and cap is larger than K, which exceeds 4D, so a chunk holds at least four
        // iterations and the loop advances.
        int64_t done = 0;
        while (done < iters) {
            const int64_t k = iters - done < per ? iters - done : per;
            const E* s0 = a + D * done;
            stageFill(stage, s0, H, D * k);
            outputs<K>(st, stage, s0, scratch, 0, U * k, false);
            // Has to precede the copy back: outputs U·done up to U·(done + k) can land on this
            // chunk's own last inputs, which are the next chunk's history. Later chunks are not
            // reached, since U·(done + k) < D·(done + k).
            lastH(stage, s0, H, D * k, stage);
            copyN(scratch, a + U * done, U * k);
            done += k;
        }
        if (dlyOut)
            copyN(stage, dlyOut, H);
    }
};

template <Kind K> StatusCode srFilter(const typename MR<K>::E* src, typename MR<K>::E* dst, int32_t n, const FIRSRSpec* s, const typename MR<K>::E* ds, typename MR<K>::E* dd, uint8_t* buf)
{
    if constexpr (K == Kind::R32f)
        return zylsFIRSR_32f(src, dst, n, s, ds, dd, buf);
    else if constexpr (K == Kind::R64f)
        return zylsFIRSR_64f(src, dst, n, s, ds, dd, buf);
    else if constexpr (K == Kind::C32fc)
        return zylsFIRSR_32fc(src, dst, n, s, ds, dd, buf);
    else if constexpr (K == Kind::C64fc)
        return zylsFIRSR_64fc(src, dst, n, s, ds, dd, buf);
    else
        return zylsFIRSR32f_32fc(src, dst, n, s, ds, dd, buf);
}

// One-to-one: the single-rate filter on delay elements 1..L-1; element 0 of
// the returned line is the sample before them, so that the line is the last
// L samples as for every other factor.
template <class E, class SRF>
StatusCode oneToOne(const E* src, E* dst, int32_t numIters, const FIRSRSpec* s, const E* ds, E* dd, uint8_t* buf, SRF sr)
{
    // The multi-rate delay line has L elements here while the single-rate filter is given the ones
    // from index 1, hence the shifted pointers. Null delay pointers stay null and are not shifted.
    const int32_t L = s->tapsLen;
    E first{};
    // Read before filtering, since dst may be src and dd may be ds. With L = 4 and numIters = 2
    // the last four samples are ds[2], ds[3], src[0], src[1], so the element in front is
    // ds[numIters] = ds[2]. Without a delay line it is zero.
    if (dd && L >= 2) {
        if (numIters >= L)
            first = src[numIters - L];
        else if (ds)
            first = ds[numIters];
    }
    const StatusCode st = sr(src, dst, numIters, s, ds ? ds + 1 : nullptr, dd ? dd + 1 : nullptr, buf);
    if (dd && L >= 2)
        dd[0] = first;
    return st;
}

template <Kind K>
StatusCode filter(const typename MR<K>::E* src, typename MR<K>::E* dst, int32_t numIters, const MultiRateFirSpec* pSpec, const typename MR<K>::E* dlySrc, typename MR<K>::E* dlyDst, uint8_t* buf)
{
    if (!pSpec || !src || !dst || !buf)
        return StatusNullPointer;
    if (numIters < 1)
        return StatusBadSize;
    // The same alignment step as in init, so the caller has to pass the same pointer it
    // initialised.
    const MultiRateFirSpec* s = align64(pSpec);
    if (s->singleRate)
        return oneToOne(src, dst, numIters, s, dlySrc, dlyDst, buf, srFilter<K>);
    Frame<K> f(s, buf);
    f.loadDelay(dlySrc);
    // Only identical pointers select the in-place order.
    f.run(src, dst, numIters, dlyDst, src == dst);
    return StatusOk;
}

// 16-bit data: blocks converted to single precision, outputs in pieces of at
// most 4096 samples; the float delay line carries from block to block. In
// place with more outputs than inputs the blocks run from the last one
// back, each staging its history from the still untouched input before it.
template <Kind K, class I>
StatusCode filter16(const I* src, I* dst, int32_t numIters, const MultiRateFirSpec* pSpec, const I* dlySrc, I* dlyDst, uint8_t* buf)
{
    using E = typename MR<K>::E;
    // 16-bit values per element: 1 for real data, 2 for complex. Element counts and offsets are
    // multiplied by it wherever the int16_t pointers are used.
    constexpr int32_t f = sizeof(E) / sizeof(float);
    constexpr int64_t outCap = 4096;
    if (!pSpec || !src || !dst || !buf)
        return StatusNullPointer;
    if (numIters < 1)
        return StatusBadSize;
    const MultiRateFirSpec* s = align64(pSpec);
    if (s->singleRate) {
        auto sr = [](const I* a, I* b, int32_t n, const FIRSRSpec* p, const I* c, I* d, uint8_t* w) {
            if constexpr (f == 1)
                return zylsFIRSR_16s(a, b, n, p, c, d, w);
            else
                return zylsFIRSR_16sc(a, b, n, p, c, d, w);
        };
        return oneToOne(src, dst, numIters, s, dlySrc, dlyDst, buf, sr);
    }
    const MRState* st = static_cast<const MRState*>(s->state);
    const int64_t U = st->upFactor, D = st->downFactor, H = st->delayLen;
    // The buffer holds, in this order, 2H elements of stage, H of fin, 4096 of out and the
    // converted input. inCap is what remains after the alignment slack.
    E* stage = reinterpret_cast<E*>(align64(buf));
    E* fin = stage + 2 * H; // the new delay line, in floats
    E* out = fin + H;
    E* in = out + outCap;
    const int64_t inCap = (st->bufBytes - 63) / int64_t(sizeof(E)) - 3 * H - outCap;
    const int64_t per = inCap / D; // at least 8 with the reported buffer size
    const int16_t* s16 = reinterpret_cast<const int16_t*>(src);
    int16_t* d16 = reinterpret_cast<int16_t*>(dst);
    // Zero lengths do occur, for instance for the source part of block 0's history, and are
    // dropped here rather than passed to the conversion.
    auto toFloat = [](const int16_t* a, E* b, int64_t n) {
        if (n > 0)
            zylsConvert_16s32f(a, reinterpret_cast<float*>(b), int32_t(f * n));
    };
    auto toInt = [](const E* a, int16_t* b, int64_t n) {
        if (n > 0)
            zylsConvert_32f16s_Sfs(reinterpret_cast<const float*>(a), b, int32_t(f * n), RoundNear, 0);
    };
    // Filters iterations c0..c0+k-1, with their history already in stage[0..H). All D·k inputs are
    // converted before the first output is stored, so outputs may overwrite this block's own
    // input.
    auto block = [&](int64_t c0, int64_t k) {
        toFloat(s16 + f * D * c0, in, D * k);
        stageFill(stage, in, H, D * k);
        for (int64_t n0 = 0; n0 < U * k; n0 += outCap) {
            // With U·k = 10000 the pieces are 0..4095, 4096..8191 and 8192..9999. outputs
            // subtracts n0, so each piece starts at out[0] again.
            const int64_t n1 = U * k - n0 < outCap ? U * k : n0 + outCap;
            outputs<K>(st, stage, in, out, n0, n1, false);
            toInt(out, d16 + f * (U * c0 + n0), n1 - n0);
        }
    };
    const int64_t total = D * int64_t(numIters);
    // History of the whole call in floats, then the final delay line.
    if (dlySrc)
        toFloat(reinterpret_cast<const int16_t*>(dlySrc), stage, H);
    else
        zeroN(stage, H);
    // Taken before any block runs, as an in-place call overwrites the source. A call shorter than
    // H keeps the newest H - total history samples: H = 4 and total = 3 give the last delay sample
    // followed by the three inputs.
    if (total >= H) {
        toFloat(s16 + f * (total - H), fin, H);
    } else {
        copyN(stage + total, fin, H - total);
        toFloat(s16, fin + (H - total), total);
    }
    // With U > D, block c0 writes from U·c0 upward, at or above D·c0, so the input of the blocks
    // before it and its own history are intact when going backward. With U <= D the forward loop
    // overwrites only input already converted.
    if (src == dst && U > D) {
        // Blocks from the last; the history of block c0 is x[c0·D - H ..].
        const int64_t nb = (numIters + per - 1) / per;
        for (int64_t b = nb - 1; b >= 0; --b) {
            const int64_t c0 = b * per;
            const int64_t k = numIters - c0 < per ? numIters - c0 : per;
            const int64_t first = D * c0 - H;
            // Going backward, the history cannot be carried over from the preceding block, which
            // has not run yet, so it is converted afresh from the 16-bit source. For block 0 first
            // is -H: the whole history comes from the delay line and the source part is empty.
            if (first >= 0) {
                toFloat(s16 + f * first, stage, H);
            } else {
                // Near the start part of the history is the delay line.
                const int64_t fromDly = -first;
                if (dlySrc)
                    toFloat(reinterpret_cast<const int16_t*>(dlySrc) + f * (H - fromDly), stage, fromDly);
                else
                    zeroN(stage, fromDly);
                toFloat(s16, stage + fromDly, H - fromDly);
            }
            block(c0, k);
        }
    } else {
        for (int64_t c0 = 0; c0 < numIters;) {
            const int64_t k = numIters - c0 < per ? numIters - c0 : per;
            block(c0, k);
            // in still holds this block's samples as floats, so the next history is right even if
            // the source was overwritten.
            lastH(stage, in, H, D * k, stage);
            c0 += k;
        }
    }
    // Written last, after the final read of dlySrc, so both may be the same array. Every 16-bit
    // value is exact in float, so the samples return unchanged.
    if (dlyDst)
        toInt(fin, reinterpret_cast<int16_t*>(dlyDst), H);
    return StatusOk;
}

} // namespace

extern "C" {

// Reports the bytes for the object and for the work buffer. Both results must be used with an init
// of the same tap count, factors and types.
ZYLSIGNAL_API StatusCode zylsFIRMRGetSize(int32_t tapsLen, int32_t upFactor, int32_t downFactor, int32_t dataType, int32_t* pSpecSize, int32_t* pBufSize)
{
    const StatusCode c = commonSizeChecks(tapsLen, upFactor, downFactor, pSpecSize, pBufSize);
    if (c != StatusOk)
        return c;
    if (dataType != DataType32f && dataType != DataType32fc && dataType != DataType64f && dataType != DataType64fc)
        return StatusBadDataType;
    // Factors 1 and 1 are sized by the single-rate query because init then builds a single-rate
    // object.
    if (upFactor == 1 && downFactor == 1)
        return zylsFIRSRGetSize(tapsLen, dataType, pSpecSize, pBufSize);
    if (upFactor < 1 || downFactor < 1)
        return StatusBadFactor;
    switch (dataType) {
    case DataType32f:
        return getSize<Kind::R32f>(tapsLen, upFactor, downFactor, pSpecSize, pBufSize);
    case DataType32fc:
        return getSize<Kind::C32fc>(tapsLen, upFactor, downFactor, pSpecSize, pBufSize);
    case DataType64f:
        return getSize<Kind::R64f>(tapsLen, upFactor, downFactor, pSpecSize, pBufSize);
    // Only 64fc can arrive here, the type having been checked above.
    default:
        return getSize<Kind::C64fc>(tapsLen, upFactor, downFactor, pSpecSize, pBufSize);
    }
}

ZYLSIGNAL_API StatusCode zylsFIRMRGetSize32f_32fc(int32_t tapsLen, int32_t upFactor, int32_t downFactor, int32_t* pSpecSize, int32_t* pBufSize)
{
    const StatusCode c = commonSizeChecks(tapsLen, upFactor, downFactor, pSpecSize, pBufSize);
    if (c != StatusOk)
        return c;
    if (upFactor == 1 && downFactor == 1)
        return zylsFIRSRGetSize32f_32fc(tapsLen, pSpecSize, pBufSize);
    if (upFactor < 1 || downFactor < 1)
        return StatusBadFactor;
    return getSize<Kind::R32f_C32fc>(tapsLen, upFactor, downFactor, pSpecSize, pBufSize);
}

// All inits share one template. The object keeps its own rows and copy of the taps on the
// polyphase path, so there pTaps is not needed after the call.
ZYLSIGNAL_API StatusCode zylsFIRMRInit_32f(const float* pTaps, int32_t tapsLen, int32_t upFactor, int32_t upPhase, int32_t downFactor, int32_t downPhase, MultiRateFirSpec* pSpec)
{
    return init<Kind::R32f>(pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pSpec);
}
ZYLSIGNAL_API StatusCode zylsFIRMRInit_32fc(const Zyl32fc* pTaps, int32_t tapsLen, int32_t upFactor, int32_t upPhase, int32_t downFactor, int32_t downPhase, MultiRateFirSpec* pSpec)
{
    return init<Kind::C32fc>(pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pSpec);
}
ZYLSIGNAL_API StatusCode zylsFIRMRInit_64f(const double* pTaps, int32_t tapsLen, int32_t upFactor, int32_t upPhase, int32_t downFactor, int32_t downPhase, MultiRateFirSpec* pSpec)
{
    return init<Kind::R64f>(pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pSpec);
}
ZYLSIGNAL_API StatusCode zylsFIRMRInit_64fc(const Zyl64fc* pTaps, int32_t tapsLen, int32_t upFactor, int32_t upPhase, int32_t downFactor, int32_t downPhase, MultiRateFirSpec* pSpec)
{
    return init<Kind::C64fc>(pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pSpec);
}
ZYLSIGNAL_API StatusCode zylsFIRMRInit32f_32fc(const float* pTaps, int32_t tapsLen, int32_t upFactor, int32_t upPhase, int32_t downFactor, int32_t downPhase, MultiRateFirSpec* pSpec)
{
    return init<Kind::R32f_C32fc>(pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pSpec);
}

// Reads numIters·downFactor samples and writes numIters·upFactor. Delay lines hold ceil(tapsLen /
// upFactor) samples, oldest first; a null pDlySrc means zero history and a null pDlyDst returns
// none. Passing the returned line to the next call continues the stream.
ZYLSIGNAL_API StatusCode zylsFIRMR_32f(const float* pSrc, float* pDst, int32_t numIters, const MultiRateFirSpec* pSpec, const float* pDlySrc, float* pDlyDst, uint8_t* pBuf)
{
    return filter<Kind::R32f>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf);
}
ZYLSIGNAL_API StatusCode zylsFIRMR_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t numIters, const MultiRateFirSpec* pSpec, const Zyl32fc* pDlySrc, Zyl32fc* pDlyDst, uint8_t* pBuf)
{
    return filter<Kind::C32fc>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf);
}
ZYLSIGNAL_API StatusCode zylsFIRMR_64f(const double* pSrc, double* pDst, int32_t numIters, const MultiRateFirSpec* pSpec, const double* pDlySrc, double* pDlyDst, uint8_t* pBuf)
{
    return filter<Kind::R64f>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf);
}
ZYLSIGNAL_API StatusCode zylsFIRMR_64fc(const Zyl64fc* pSrc, Zyl64fc* pDst, int32_t numIters, const MultiRateFirSpec* pSpec, const Zyl64fc* pDlySrc, Zyl64fc* pDlyDst, uint8_t* pBuf)
{
    return filter<Kind::C64fc>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf);
}
ZYLSIGNAL_API StatusCode zylsFIRMR32f_32fc(const Zyl32fc* pSrc, Zyl32fc* pDst, int32_t numIters, const MultiRateFirSpec* pSpec, const Zyl32fc* pDlySrc, Zyl32fc* pDlyDst, uint8_t* pBuf)
{
    return filter<Kind::R32f_C32fc>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf);
}
// Needs an object from zylsFIRMRInit_32f, since the filtering is done in float with float rows.
ZYLSIGNAL_API StatusCode zylsFIRMR_16s(const int16_t* pSrc, int16_t* pDst, int32_t numIters, const MultiRateFirSpec* pSpec, const int16_t* pDlySrc, int16_t* pDlyDst, uint8_t* pBuf)
{
    return filter16<Kind::R32f>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf);
}
// Needs an object from zylsFIRMRInit_32fc; the rows are those of complex float taps.
ZYLSIGNAL_API StatusCode zylsFIRMR_16sc(const Zyl16sc* pSrc, Zyl16sc* pDst, int32_t numIters, const MultiRateFirSpec* pSpec, const Zyl16sc* pDlySrc, Zyl16sc* pDlyDst, uint8_t* pBuf)
{
    return filter16<Kind::C32fc>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf);
}

} // extern "C"
