// The block driver every vector-math kernel with special lanes runs on.
//
// A kernel hands the driver three things, and a plan:
//   lanes    how a lane is computed: its vector method, and the special test
//            that flags the lanes the method cannot finish (a lane form,
//            below);
//   repair   the scalar special routine: repair(&x..., &r...) recomputes one
//            flagged element from the copy of its sources into its result
//            slot(s) and returns StatusOk or a warning;
//   word     the kernel's context word (its address goes to the hook);
//   VmPlan   the block length, the tail form and the environment rule (a
//            second template argument, tests only, replaces the hook).
// and the driver
//   1. checks the count (below 1: StatusBadSize), then every pointer
//      (StatusNullPointer), touching nothing on failure;
//   2. sets the standard floating-point environment for the call (VmEnvGuard);
//   3. walks the vector in blocks of plan.block elements: computes every lane,
//      takes the block's mask of special lanes, and if it is not empty runs
//      the second path (if the kernel has one) and then the routine for each
//      flagged lane in element order; a routine's warning W stores the
//      element, calls the hook (status, index, the caller's arrays, the word),
//      reads the element back and becomes the kernel's status;
//   4. takes the last len mod block elements as one short block (tail
//      Scalar: the vector method for whole vectors and the one-element lane
//      for the rest) or as a block copied into a buffer padded with
//      plan.fill (tail Padded: nothing outside the vector is read or
//      written, the padding lanes are never flagged or stored);
//   5. returns StatusOk or the warning of the last element that gave one.
// The destination may be a source array itself (results then go through a
// block buffer, so that the routines still see the sources); other overlaps
// are not supported.
//
// Lane forms (what `lanes` is):
//   ownVmLanes(lane, special)             scalar code for one element, which
//       the block loop vectorises: lane(x...) -> r (or lane(x, r1&, r2&) for
//       two results), special(x..., r...) -> bool; a lane that returns
//       VmFlagged<U>{value, flag} carries its own flag (no special test);
//   ownVmVectorLanes<W>(vec, lane, special) hand-written vectors of W
//       elements (table reads by scalar loads, gathers, rounding with a fixed
//       direction): vec(&x..., &r...) computes W elements and returns their
//       special mask (bit i: element i), or returns nothing and the special
//       test picks the lanes; lane/special are the same method for one
//       element with the same bits, for the rest of a short block and for
//       targets without AVX2;
//   ownVmPackedLanes<T, G, S>(lane, special) (vmath/frame/lanes.h) lane
//       methods written once as templates over the lane type, G vectors in
//       flight, S sources; a method may return ownVmFlagged(value, mask).
// Shapes: ownVmDrive1 (one source, one destination), ownVmDrive2 (two
// sources), ownVmDrive1x2 (one source, two destinations), ownVmDrivePairs
// (one source, two results stored as the parts of one complex destination:
// the first result the real part). ownVmRun takes an Io of one of those
// shapes for kernels that check arguments and set the environment
// themselves.
//
// A second path (ownVmSecondPath(lanes2)) serves kernels whose fast method
// has a limit (the trigonometric reductions): a block with flagged lanes
// also computes every lane by lanes2, takes lanes2's results into its
// flagged lanes, and hands to the routine only the flagged lanes that
// lanes2's special test picks.
#pragma once

#include "zylbase.h"
#include "vmath/frame/frame.h"

#include <immintrin.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

// ---- the plan ---------------------------------------------------------------------

struct VmPlan {
    int block = 32;    // elements a special mask covers: a power of two, at most 64
    double fill = 0.75; // what pads the last block of hand-written vector lanes
    VmEnvRule env = VmEnvRule::Standard;
};

// ---- lane forms ---------------------------------------------------------------------

// A lane's flag, OR-ed over the block in the loop that computes the lanes.
// The vectoriser wants it as wide as the arithmetic of the special test:
// 32 bits by default (tests of exponent fields and upper words), 64 bits
// for tests on whole double-precision encodings (ownVmLanes<int64_t>).
using VmFlagWord = int32_t;

// A lane result with its own flag: for methods whose special test is an
// intermediate they have at hand (the sum of squares of a hypotenuse).
template <class T, class Flag = VmFlagWord>
struct VmFlagged {
    T value;
    Flag flag; // nonzero: the routine redoes the lane
};

template <class R>
struct VmIsFlagged : std::false_type {};
template <class T, class Flag>
struct VmIsFlagged<VmFlagged<T, Flag>> : std::true_type {};

template <class Lane, class Special, class Flag>
struct VmLanes {
    using FlagWord = Flag;
    Lane lane;
    Special special;
};

// vec covers whole blocks, W elements a call; vec1 (W1 elements a call)
// the padded last block: a second instance of the method where the family
// has one, so that each place inlines its own.
template <int W, class Vec, class Lane, class Special, int W1 = W, class Vec1 = Vec>
struct VmVectorLanes {
    Vec vec;
    Lane lane;
    Special special;
    Vec1 vec1;
};

template <class Flag = VmFlagWord, class Lane, class Special = VmNoSpecial>
inline VmLanes<Lane, Special, Flag> ownVmLanes(Lane lane, Special special = {})
{
    static_assert(std::is_same_v<Flag, int32_t> || std::is_same_v<Flag, int64_t>, "flags of 32 or 64 bits");
    return {lane, special};
}

template <int W, class Vec, class Lane, class Special = VmNoSpecial>
inline VmVectorLanes<W, Vec, Lane, Special> ownVmVectorLanes(Vec vec, Lane lane, Special special = {})
{
    static_assert(W > 0 && W <= 64 && (W & (W - 1)) == 0, "a vector is a power of two of elements");
    return {vec, lane, special, vec};
}

// The same with a narrower vec1 (W1 elements a call) for the last block.
template <int W, int W1, class Vec, class Vec1, class Lane, class Special = VmNoSpecial>
inline VmVectorLanes<W, Vec, Lane, Special, W1, Vec1> ownVmVectorLanes(Vec vec, Vec1 vec1, Lane lane,
                                                                       Special special = {})
{
    static_assert(W <= 64 && W1 > 0 && W % W1 == 0 && (W1 & (W1 - 1)) == 0, "vec1 divides vec");
    return {vec, lane, special, vec1};
}

template <class Lanes>
struct VmSecondPath {
    Lanes lanes;
};
template <class Lanes>
inline VmSecondPath<Lanes> ownVmSecondPath(Lanes lanes)
{
    return {lanes};
}

// The first n of m elements from src into pad, the rest the fill value f
// (m a multiple of 32 bytes of elements); and the first n results back. By
// masked vector moves for float and double, element by element otherwise.
template <class T>
inline void ownVmPadCopy(T* __restrict pad, const T* __restrict src, int n, int m, T f)
{
#if defined(__AVX2__)
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        constexpr int V = int(32 / sizeof(T));
        if (m % V == 0) {
            for (int j = 0; j < m; j += V) {
                const int k = n - j; // elements of this vector still from src
                if constexpr (sizeof(T) == 4) {
                    const __m256i on = _mm256_cmpgt_epi32(_mm256_set1_epi32(k), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
                    _mm256_store_ps(pad + j, _mm256_blendv_ps(_mm256_set1_ps(f), _mm256_maskload_ps(src + j, on),
                                                              _mm256_castsi256_ps(on)));
                } else {
                    const __m256i on = _mm256_cmpgt_epi64(_mm256_set1_epi64x(k), _mm256_setr_epi64x(0, 1, 2, 3));
                    _mm256_store_pd(pad + j, _mm256_blendv_pd(_mm256_set1_pd(f), _mm256_maskload_pd(src + j, on),
                                                              _mm256_castsi256_pd(on)));
                }
            }
            return;
        }
    }
#endif
    for (int j = 0; j < m; ++j)
        pad[j] = j < n ? src[j] : f;
}
template <class T>
inline void ownVmPartCopy(T* __restrict dst, const T* __restrict res, int n)
{
#if defined(__AVX2__)
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        constexpr int V = int(32 / sizeof(T));
        for (int j = 0; j < n; j += V) {
            const int k = n - j;
            if (k >= V) {
                if constexpr (sizeof(T) == 4)
                    _mm256_storeu_ps(dst + j, _mm256_load_ps(res + j));
                else
                    _mm256_storeu_pd(dst + j, _mm256_load_pd(res + j));
            } else if constexpr (sizeof(T) == 4)
                _mm256_maskstore_ps(dst + j, _mm256_cmpgt_epi32(_mm256_set1_epi32(k), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)),
                                    _mm256_load_ps(res + j));
            else
                _mm256_maskstore_pd(dst + j, _mm256_cmpgt_epi64(_mm256_set1_epi64x(k), _mm256_setr_epi64x(0, 1, 2, 3)),
                                    _mm256_load_pd(res + j));
        }
        return;
    }
#endif
    std::memcpy(static_cast<void*>(dst), res, sizeof(T) * size_t(n));
}

// ---- shapes ----------------------------------------------------------------------------

// The block's arrays: the sources at the block, and where its results go.
template <class T, int N>
struct VmPtrs {
    T* p[N];
};

// The one destination of the one- and two-source shapes.
template <class U>
struct VmOneDst {
    U* dst;
    VmPtrs<U, 1> out(int64_t b) const { return {{dst + b}}; }
    void put(int64_t i, const VmPtrs<U, 1>& r, int j) const { dst[i] = r.p[0][j]; }
    void get(int64_t i, const VmPtrs<U, 1>& r, int j) const { r.p[0][j] = dst[i]; }
    void store(int64_t b, const VmPtrs<U, 1>& r, int n) const { ownVmPartCopy(dst + b, r.p[0], n); }
};

template <class T, class U>
struct VmIo1 : VmOneDst<U> {
    using In = T;
    using Out = U;
    static constexpr int S = 1, D = 1;
    const T* src;
    VmIo1(const T* s, U* d) : VmOneDst<U>{d}, src(s) {}
    bool direct() const { return static_cast<const void*>(src) != static_cast<const void*>(this->dst); }
    VmPtrs<const T, 1> in(int64_t b) const { return {{src + b}}; }
    void call(VmCalloutFn* hook, StatusCode w, int64_t i, const int32_t* word) const
    {
        hook(w, int32_t(i), src, src, this->dst, this->dst, word);
    }
};

template <class T, class U>
struct VmIo2 : VmOneDst<U> {
    using In = T;
    using Out = U;
    static constexpr int S = 2, D = 1;
    const T* src1;
    const T* src2;
    VmIo2(const T* a, const T* b, U* d) : VmOneDst<U>{d}, src1(a), src2(b) {}
    bool direct() const
    {
        const void* d = this->dst;
        return d != static_cast<const void*>(src1) && d != static_cast<const void*>(src2);
    }
    VmPtrs<const T, 2> in(int64_t b) const { return {{src1 + b, src2 + b}}; }
    void call(VmCalloutFn* hook, StatusCode w, int64_t i, const int32_t* word) const
    {
        hook(w, int32_t(i), src1, src2, this->dst, this->dst, word);
    }
};

template <class T, class U>
struct VmIo1x2 {
    using In = T;
    using Out = U;
    static constexpr int S = 1, D = 2;
    const T* src;
    U* dst1;
    U* dst2;
    bool direct() const
    {
        const void* s = src;
        return s != static_cast<const void*>(dst1) && s != static_cast<const void*>(dst2);
    }
    VmPtrs<const T, 1> in(int64_t b) const { return {{src + b}}; }
    VmPtrs<U, 2> out(int64_t b) const { return {{dst1 + b, dst2 + b}}; }
    void put(int64_t i, const VmPtrs<U, 2>& r, int j) const
    {
        dst1[i] = r.p[0][j];
        dst2[i] = r.p[1][j];
    }
    void get(int64_t i, const VmPtrs<U, 2>& r, int j) const
    {
        r.p[0][j] = dst1[i];
        r.p[1][j] = dst2[i];
    }
    void store(int64_t b, const VmPtrs<U, 2>& r, int n) const
    {
        ownVmPartCopy(dst1 + b, r.p[0], n);
        ownVmPartCopy(dst2 + b, r.p[1], n);
    }
    void call(VmCalloutFn* hook, StatusCode w, int64_t i, const int32_t* word) const
    {
        hook(w, int32_t(i), src, src, dst1, dst2, word);
    }
};

// Two results per element into one array of complex elements (C is
// Zyl32fc or Zyl64fc, U its part): the first result is the real part.
template <class T, class C>
struct VmIoPairs {
    using In = T;
    using Out = decltype(C{}.re);
    using U = Out;
    static constexpr int S = 1, D = 2;
    const T* src;
    C* dst;
    static bool direct() { return false; }
    VmPtrs<const T, 1> in(int64_t b) const { return {{src + b}}; }
    VmPtrs<U, 2> out(int64_t) const { return {{nullptr, nullptr}}; }
    void put(int64_t i, const VmPtrs<U, 2>& r, int j) const
    {
        U* o = reinterpret_cast<U*>(dst);
        o[2 * i] = r.p[0][j];
        o[2 * i + 1] = r.p[1][j];
    }
    void get(int64_t i, const VmPtrs<U, 2>& r, int j) const
    {
        const U* o = reinterpret_cast<const U*>(dst);
        r.p[0][j] = o[2 * i];
        r.p[1][j] = o[2 * i + 1];
    }
    void store(int64_t b, const VmPtrs<U, 2>& r, int n) const
    {
        U* o = reinterpret_cast<U*>(dst) + 2 * b;
        for (int i = 0; i < n; ++i) {
            o[2 * i] = r.p[0][i];
            o[2 * i + 1] = r.p[1][i];
        }
    }
    void call(VmCalloutFn* hook, StatusCode w, int64_t i, const int32_t* word) const
    {
        hook(w, int32_t(i), src, src, dst, dst, word);
    }
};

// ---- one element --------------------------------------------------------------------------

// Is X the marker of an absent piece (no special test, routine or second path)?
template <class X>
inline constexpr bool kVmNone = std::is_same_v<std::remove_cv_t<X>, VmNoSpecial>;

template <class Special, class... A>
inline bool ownVmTest(Special& special, const A&... a)
{
    if constexpr (kVmNone<Special>)
        return false;
    else
        return bool(special(a...));
}

// Computes element j by the form's one-element lane into its result slots
// and returns its flag.
template <class F, class T, class U, int S, int D>
inline bool ownVmOneLane(F& f, const VmPtrs<const T, S>& in, const VmPtrs<U, D>& out, int j)
{
    if constexpr (S == 1 && D == 1) {
        const T x = ownVmLoad(in.p[0], j);
        const auto r = f.lane(x);
        if constexpr (VmIsFlagged<std::remove_cv_t<decltype(r)>>::value) {
            ownVmStore(out.p[0], j, r.value);
            return r.flag != 0;
        } else {
            ownVmStore(out.p[0], j, r);
            return ownVmTest(f.special, x, r);
        }
    } else if constexpr (S == 2 && D == 1) {
        const T a = ownVmLoad(in.p[0], j), b = ownVmLoad(in.p[1], j);
        const auto r = f.lane(a, b);
        if constexpr (VmIsFlagged<std::remove_cv_t<decltype(r)>>::value) {
            ownVmStore(out.p[0], j, r.value);
            return r.flag != 0;
        } else {
            ownVmStore(out.p[0], j, r);
            return ownVmTest(f.special, a, b, r);
        }
    } else {
        static_assert(S == 1 && D == 2, "shapes: 1 -> 1, 2 -> 1, 1 -> 2");
        const T x = ownVmLoad(in.p[0], j);
        U r1, r2;
        f.lane(x, r1, r2);
        ownVmStore(out.p[0], j, r1);
        ownVmStore(out.p[1], j, r2);
        return ownVmTest(f.special, x, r1, r2);
    }
}

// The flag of element j, whose results are already in its slots.
template <class F, class T, class U, int S, int D>
inline bool ownVmLaneFlag(F& f, const VmPtrs<const T, S>& in, const VmPtrs<U, D>& out, int j)
{
    if constexpr (S == 1 && D == 1) {
        const T x = ownVmLoad(in.p[0], j);
        if constexpr (VmIsFlagged<decltype(f.lane(x))>::value)
            return f.lane(x).flag != 0;
        else
            return ownVmTest(f.special, x, ownVmLoad(out.p[0], j));
    } else if constexpr (S == 2 && D == 1) {
        const T a = ownVmLoad(in.p[0], j), b = ownVmLoad(in.p[1], j);
        if constexpr (VmIsFlagged<decltype(f.lane(a, b))>::value)
            return f.lane(a, b).flag != 0;
        else
            return ownVmTest(f.special, a, b, ownVmLoad(out.p[0], j));
    } else {
        return ownVmTest(f.special, ownVmLoad(in.p[0], j), ownVmLoad(out.p[0], j), ownVmLoad(out.p[1], j));
    }
}

// A lane form of a family's own (ownVmPackedLanes) says what it is, and
// computes a block by block<Last>(in, out, n).
template <class F>
struct VmFormTraits {
    static constexpr bool vector = F::kVector;
    static constexpr int width = F::kWidth;
    static constexpr int lastWidth = F::kLastWidth;
};
template <class L, class Sp, class Fl>
struct VmFormTraits<VmLanes<L, Sp, Fl>> {
    static constexpr bool vector = false;
    static constexpr int width = 1;
};
template <int W, class V, class L, class Sp, int W1, class V1>
struct VmFormTraits<VmVectorLanes<W, V, L, Sp, W1, V1>> {
    static constexpr bool vector = true;
    static constexpr int width = W;
    static constexpr int lastWidth = W1;
};

// Does the form flag lanes at all (a special test, or a flagged lane)?
template <class F, class T, class U, int S, int D>
constexpr bool ownVmHasSpecial()
{
    if constexpr (!kVmNone<decltype(F::special)>)
        return true;
    else if constexpr (S == 1 && D == 1)
        return VmIsFlagged<decltype(std::declval<F&>().lane(std::declval<T>()))>::value;
    else if constexpr (S == 2 && D == 1)
        return VmIsFlagged<decltype(std::declval<F&>().lane(std::declval<T>(), std::declval<T>()))>::value;
    else
        return false;
}

// ---- the lanes of one block ------------------------------------------------------------------

// The flags of n lanes whose results are in place, one per lane, by a loop
// the compiler vectorises (restrict-qualified arrays of each shape).
template <class F, class T, class U>
inline void ownVmFlagLoop(F& f, const T* __restrict x, const U* __restrict y, int32_t* __restrict flag, int n)
{
    for (int j = 0; j < n; ++j) {
        const T v = ownVmLoad(x, j);
        if constexpr (VmIsFlagged<decltype(f.lane(v))>::value)
            flag[j] = f.lane(v).flag != 0 ? -1 : 0;
        else
            flag[j] = ownVmTest(f.special, v, ownVmLoad(y, j)) ? -1 : 0;
    }
}
template <class F, class T, class U>
inline void ownVmFlagLoop(F& f, const T* __restrict a, const T* __restrict b, const U* __restrict y,
                          int32_t* __restrict flag, int n)
{
    for (int j = 0; j < n; ++j) {
        const T va = ownVmLoad(a, j), vb = ownVmLoad(b, j);
        if constexpr (VmIsFlagged<decltype(f.lane(va, vb))>::value)
            flag[j] = f.lane(va, vb).flag != 0 ? -1 : 0;
        else
            flag[j] = ownVmTest(f.special, va, vb, ownVmLoad(y, j)) ? -1 : 0;
    }
}
template <class F, class T, class U>
inline void ownVmFlagLoop2(F& f, const T* __restrict x, const U* __restrict y1, const U* __restrict y2,
                           int32_t* __restrict flag, int n)
{
    for (int j = 0; j < n; ++j)
        flag[j] = ownVmTest(f.special, ownVmLoad(x, j), ownVmLoad(y1, j), ownVmLoad(y2, j)) ? -1 : 0;
}

// The flags of lanes [i0, i1) of a block whose results are in place, as
// mask bits: a flag per lane in a buffer, then gathered eight at a time.
template <class F, class T, class U, int S, int D>
inline uint64_t ownVmFlagBits(F& f, const VmPtrs<const T, S>& in, const VmPtrs<U, D>& out, int i0, int i1)
{
    alignas(32) int32_t flag[64 + 8];
    const int n = i1 - i0;
    if constexpr (S == 1 && D == 1)
        ownVmFlagLoop(f, in.p[0] + i0, out.p[0] + i0, flag, n);
    else if constexpr (S == 2)
        ownVmFlagLoop(f, in.p[0] + i0, in.p[1] + i0, out.p[0] + i0, flag, n);
    else
        ownVmFlagLoop2(f, in.p[0] + i0, out.p[0] + i0, out.p[1] + i0, flag, n);
    for (int j = n; j < ((n + 7) & ~7); ++j)
        flag[j] = 0;
    uint64_t bits = 0;
#if defined(__AVX2__)
    for (int j = 0; j < n; j += 8)
        bits |= uint64_t(unsigned(_mm256_movemask_ps(_mm256_load_ps(reinterpret_cast<const float*>(flag + j))))) << j;
#else
    for (int j = 0; j < n; ++j)
        bits |= uint64_t(flag[j] & 1) << j;
#endif
    return bits << i0;
}

// Loops the compiler vectorises: results stored, flags OR-ed.
template <class T, class U, class N, class F>
inline typename F::FlagWord ownVmLaneLoop(const T* __restrict x, U* __restrict r, N n, F& f)
{
    typename F::FlagWord any = 0;
    for (int64_t i = 0; i < int64_t(n); ++i) {
        const T v = ownVmLoad(x, i);
        const auto y = f.lane(v);
        if constexpr (VmIsFlagged<std::remove_cv_t<decltype(y)>>::value) {
            ownVmStore(r, i, y.value);
            any |= y.flag;
        } else {
            ownVmStore(r, i, y);
            any |= ownVmTest(f.special, v, y) ? 1 : 0;
        }
    }
    return any;
}

template <class T, class U, class N, class F>
inline typename F::FlagWord ownVmLaneLoop(const T* __restrict a, const T* __restrict b, U* __restrict r, N n, F& f)
{
    typename F::FlagWord any = 0;
    for (int64_t i = 0; i < int64_t(n); ++i) {
        const T x = ownVmLoad(a, i), y = ownVmLoad(b, i);
        const auto z = f.lane(x, y);
        if constexpr (VmIsFlagged<std::remove_cv_t<decltype(z)>>::value) {
            ownVmStore(r, i, z.value);
            any |= z.flag;
        } else {
            ownVmStore(r, i, z);
            any |= ownVmTest(f.special, x, y, z) ? 1 : 0;
        }
    }
    return any;
}

// In place: the destination is the first (second) source.
template <class T, class N, class F>
inline void ownVmLaneLoopFirst(T* d, const T* __restrict b, N n, F& f)
{
    for (int64_t i = 0; i < int64_t(n); ++i)
        ownVmStore(d, i, f.lane(ownVmLoad(d, i), ownVmLoad(b, i)));
}
template <class T, class N, class F>
inline void ownVmLaneLoopSecond(const T* __restrict a, T* d, N n, F& f)
{
    for (int64_t i = 0; i < int64_t(n); ++i)
        ownVmStore(d, i, f.lane(ownVmLoad(a, i), ownVmLoad(d, i)));
}

template <class T, class U, class N, class F>
inline typename F::FlagWord ownVmLaneLoop2(const T* __restrict x, U* __restrict r1, U* __restrict r2, N n, F& f)
{
    typename F::FlagWord any = 0;
    for (int64_t i = 0; i < int64_t(n); ++i) {
        const T v = ownVmLoad(x, i);
        U y1, y2;
        f.lane(v, y1, y2);
        ownVmStore(r1, i, y1);
        ownVmStore(r2, i, y2);
        any |= ownVmTest(f.special, v, y1, y2) ? 1 : 0;
    }
    return any;
}

// Computes n lanes of a block; returns its special mask (bit j: element j).
template <bool Last = false, class L, class Sp, class Fl, class T, class U, int S, int D, class N>
inline uint64_t ownVmBlockLanes(VmLanes<L, Sp, Fl>& f, const VmPtrs<const T, S>& in, const VmPtrs<U, D>& out, N n)
{
    Fl any;
    if constexpr (S == 1 && D == 1)
        any = ownVmLaneLoop(in.p[0], out.p[0], n, f);
    else if constexpr (S == 2)
        any = ownVmLaneLoop(in.p[0], in.p[1], out.p[0], n, f);
    else
        any = ownVmLaneLoop2(in.p[0], out.p[0], out.p[1], n, f);
    // Which lanes: only a block with a flagged lane tests its lanes again,
    // out of the hot loop (ownVmExactMask); a flag per lane in memory on
    // every block would cost the cheapest kernels a third of their time.
    return any ? ~uint64_t(0) : 0;
}

// The exact special mask of a block from what ownVmBlockLanes returned.
template <class F, class T, class U, int S, int D, class N>
inline uint64_t ownVmExactMask(F& f, const VmPtrs<const T, S>& in, const VmPtrs<U, D>& out, N n, uint64_t mask)
{
    if constexpr (!VmFormTraits<F>::vector)
        return mask ? ownVmFlagBits(f, in, out, 0, int(n)) : 0;
    else
        return mask;
}

// Lanes by the hand-written vectors (Last: the padded last block, by vec1),
// then by the one-element lane for what is left (nothing, on AVX2 builds).
template <bool Last = false, int W, class V, class L, class Sp, int W1, class V1, class T, class U, int S, int D,
          class N>
__attribute__((always_inline)) inline uint64_t ownVmBlockLanes(VmVectorLanes<W, V, L, Sp, W1, V1>& f,
                                                               const VmPtrs<const T, S>& in, const VmPtrs<U, D>& out,
                                                               N n)
{
    constexpr int kW = Last ? W1 : W;
    uint64_t bits = 0;
    int i = 0;
#if defined(__AVX2__)
    for (; i + kW <= int(n); i += kW) {
        const auto call = [&] {
            auto& vec = [&]() -> auto& {
                if constexpr (Last)
                    return f.vec1;
                else
                    return f.vec;
            }();
            if constexpr (S == 1 && D == 1)
                return vec(in.p[0] + i, out.p[0] + i);
            else if constexpr (S == 2)
                return vec(in.p[0] + i, in.p[1] + i, out.p[0] + i);
            else
                return vec(in.p[0] + i, out.p[0] + i, out.p[1] + i);
        };
        if constexpr (std::is_void_v<decltype(call())>) {
            call();
            if constexpr (!kVmNone<Sp>)
                bits |= ownVmFlagBits(f, in, out, i, i + kW);
        } else {
            bits |= uint64_t(call()) << i;
        }
    }
#endif
    for (; i < int(n); ++i)
        bits |= uint64_t(ownVmOneLane(f, in, out, i)) << i;
    return bits;
}

// Mask bits as lane flags (all ones or zero) of 32 or 64 bits, n a multiple
// of eight.
template <class Wide>
inline void ownVmLaneFlags(uint64_t mask, Wide* take, int n)
{
#if defined(__AVX2__)
    if constexpr (sizeof(Wide) == 4) {
        const __m256i bit = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
        for (int j = 0; j < n; j += 8) {
            const __m256i v = _mm256_and_si256(_mm256_set1_epi32(int32_t(mask >> j)), bit);
            _mm256_store_si256(reinterpret_cast<__m256i*>(take + j), _mm256_cmpeq_epi32(v, bit));
        }
    } else {
        const __m256i bit = _mm256_setr_epi64x(1, 2, 4, 8);
        for (int j = 0; j < n; j += 4) {
            const __m256i v = _mm256_and_si256(_mm256_set1_epi64x(int64_t(mask >> j)), bit);
            _mm256_store_si256(reinterpret_cast<__m256i*>(take + j), _mm256_cmpeq_epi64(v, bit));
        }
    }
#else
    for (int j = 0; j < n; ++j)
        take[j] = -Wide((mask >> j) & 1);
#endif
}

// Lane forms that compute their blocks themselves.
template <bool Last = false, class F, class T, class U, int S, int D, class N>
__attribute__((always_inline)) inline auto ownVmBlockLanes(F& f, const VmPtrs<const T, S>& in,
                                                           const VmPtrs<U, D>& out, N n)
    -> decltype(f.template block<Last>(in, out, n))
{
    return f.template block<Last>(in, out, n);
}

// ---- the walk -------------------------------------------------------------------------------------

template <class F, class T, class U, int S, int D>
inline StatusCode ownVmCallRepair(F& repair, const VmPtrs<const T, S>& in, const VmPtrs<U, D>& out, int j)
{
    if constexpr (S == 1 && D == 1)
        return StatusCode(repair(in.p[0] + j, out.p[0] + j));
    else if constexpr (S == 2)
        return StatusCode(repair(in.p[0] + j, in.p[1] + j, out.p[0] + j));
    else
        return StatusCode(repair(in.p[0] + j, out.p[0] + j, out.p[1] + j));
}

template <VmPlan P, VmCalloutFn* Hook = &ownVmErrorCallout, class Io, class Lanes, class Repair,
          class Second = VmNoSpecial>
StatusCode ownVmRun(const Io io, int64_t len, const int32_t* word, Lanes lanes, Repair repair, Second second = {})
{
    using T = typename Io::In;
    using U = typename Io::Out;
    constexpr int S = Io::S, D = Io::D, B = P.block;
    constexpr bool kSpecial = ownVmHasSpecial<Lanes, T, U, S, D>();
    constexpr bool kVector = VmFormTraits<Lanes>::vector;
    static_assert(B > 0 && B <= 64 && (B & (B - 1)) == 0, "a block is a power of two of at most 64 elements");
    static_assert(B % VmFormTraits<Lanes>::width == 0, "a block is whole vectors");

    // Lanes without special ones stream: no blocks. The compiler-vectorised
    // loops in place drop the restrict qualifier of the pointer they share.
    if constexpr (!kSpecial && !kVector && D == 1) {
        if constexpr (S == 1) {
            if (!io.direct()) {
                for (int64_t i = 0; i < len; ++i)
                    ownVmStore(io.dst, i, lanes.lane(ownVmLoad(io.dst, i)));
            } else {
                ownVmLaneLoop(io.src, io.dst, len, lanes);
            }
        } else {
            if constexpr (std::is_same_v<T, U>) {
                const void* d = io.dst;
                if (d == io.src1 && d == io.src2) {
                    for (int64_t i = 0; i < len; ++i) {
                        const T v = ownVmLoad(io.dst, i);
                        ownVmStore(io.dst, i, lanes.lane(v, v));
                    }
                    return StatusOk;
                }
                if (d == io.src1) {
                    ownVmLaneLoopFirst(io.dst, io.src2, len, lanes);
                    return StatusOk;
                }
                if (d == io.src2) {
                    ownVmLaneLoopSecond(io.src1, io.dst, len, lanes);
                    return StatusOk;
                }
            }
            ownVmLaneLoop(io.src1, io.src2, io.dst, len, lanes);
        }
        return StatusOk;
    }
    if constexpr (!kSpecial && kVector && D == 1) {
        // Whole vectors of vec, then of vec1, then one padded vec1; each
        // vector is read before it is stored, in place too.
        constexpr int W = VmFormTraits<Lanes>::width, W1 = VmFormTraits<Lanes>::lastWidth;
        int64_t i = 0;
        for (; i + W <= len; i += W)
            ownVmBlockLanes(lanes, io.in(i), io.out(i), std::integral_constant<int, W>{});
        for (; i + W1 <= len; i += W1)
            ownVmBlockLanes<true>(lanes, io.in(i), io.out(i), std::integral_constant<int, W1>{});
        if (i < len) {
            const int n = int(len - i);
            alignas(64) T pad[S][W1];
            alignas(64) U res[W1];
            VmPtrs<const T, S> in = io.in(i);
            for (int k = 0; k < S; ++k) {
                ownVmPadCopy(pad[k], in.p[k], n, W1, T(P.fill));
                in.p[k] = pad[k];
            }
            ownVmBlockLanes<true>(lanes, in, VmPtrs<U, 1>{{res}}, std::integral_constant<int, W1>{});
            ownVmPartCopy(io.dst + i, res, n);
        }
        return StatusOk;
    }

    StatusCode status = StatusOk;
    alignas(64) U res[D][B];
    VmPtrs<U, D> buf;
    for (int k = 0; k < D; ++k)
        buf.p[k] = res[k];
    // Results go straight to the destination unless it is a source, whose
    // elements the routines must still see; vectors without special lanes
    // read each vector before they store it.
    const bool direct = io.direct() || (kVector && !kSpecial && D == 1);

    // (io by value: the walk keeps its pointers in registers across the calls)
    const auto settleHere = [&, io](const VmPtrs<const T, S> in, const VmPtrs<U, D> out, int64_t base, auto n,
                                uint64_t mask) {
        mask = ownVmExactMask(lanes, in, out, n, mask);
        if constexpr (!kVmNone<Second>) {
            alignas(64) U alt[D][B];
            VmPtrs<U, D> z;
            for (int k = 0; k < D; ++k)
                z.p[k] = alt[k];
            const uint64_t pick = ownVmExactMask(second.lanes, in, z, n, ownVmBlockLanes(second.lanes, in, z, n));
            // The second path's results into the flagged lanes, by selects
            // the compiler vectorises (a flag per lane, as wide as the lane).
            using Wide = std::conditional_t<sizeof(U) == 8, int64_t, int32_t>;
            alignas(64) Wide take[B];
            ownVmLaneFlags(mask, take, B);
            for (int k = 0; k < D; ++k) {
                U* __restrict o = out.p[k];
                const U* __restrict a = z.p[k];
                for (int j = 0; j < int(n); ++j)
                    o[j] = take[j] ? a[j] : o[j];
            }
            mask &= pick;
        }
        while (mask) {
            const int j = __builtin_ctzll(mask);
            mask &= mask - 1;
            const StatusCode w = ownVmCallRepair(repair, in, out, j);
            if (w != StatusOk) {
                io.put(base + j, out, j);
                io.call(Hook, w, base + j, word);
                io.get(base + j, out, j);
                status = w;
            }
        }
    };
    // Blocks with special lanes of compiler-vectorised lanes (whose flags are
    // tested again there) settle out of line: the loop over blocks keeps its
    // registers for the method. Hand-written vectors settle in line.
    const auto settleAway = [&](const VmPtrs<const T, S> in, const VmPtrs<U, D> out, int64_t base, auto n,
                                uint64_t mask) __attribute__((noinline)) { settleHere(in, out, base, n, mask); };
    const auto settle = [&](const VmPtrs<const T, S> in, const VmPtrs<U, D> out, int64_t base, auto n,
                            uint64_t mask) {
        if constexpr (kVector)
            settleHere(in, out, base, n, mask);
        else
            settleAway(in, out, base, n, mask);
    };

    if constexpr (kVector) {
        // Whole blocks only: the last one is padded.
        constexpr std::integral_constant<int, B> kB{};
        const int64_t full = len & ~int64_t(B - 1);
        for (int64_t base = 0; base < full; base += B) {
            const VmPtrs<const T, S> in = io.in(base);
            const VmPtrs<U, D> out = direct ? io.out(base) : buf;
            const uint64_t mask = ownVmBlockLanes(lanes, in, out, kB);
            if constexpr (kSpecial) {
                if (mask)
                    settle(in, out, base, kB, mask);
            }
            if (!direct)
                io.store(base, buf, B);
        }
        if (full < len) {
            // The rest in whole vectors of vec1 over a copy padded with the
            // fill value: nothing outside the vector is read or written.
            constexpr int W1 = VmFormTraits<Lanes>::lastWidth;
            const int n = int(len - full);
            const int m = (n + W1 - 1) / W1 * W1;
            alignas(64) T pad[S][B];
            VmPtrs<const T, S> in = io.in(full);
            for (int k = 0; k < S; ++k) {
                ownVmPadCopy(pad[k], in.p[k], n, m, T(P.fill));
                in.p[k] = pad[k];
            }
            const uint64_t mask = ownVmBlockLanes<true>(lanes, in, buf, m) & ((uint64_t(1) << n) - 1);
            if constexpr (kSpecial) {
                if (mask)
                    settle(in, buf, full, m, mask);
            }
            io.store(full, buf, n);
        }
    } else {
        // Whole blocks, by one loop for results that go straight to the
        // destination and one for results that go through the buffer.
        const int64_t full = len & ~int64_t(B - 1);
        const auto blocks = [&](auto toDst) {
            for (int64_t base = 0; base < full; base += B) {
                const VmPtrs<const T, S> in = io.in(base);
                const VmPtrs<U, D> out = toDst ? io.out(base) : buf;
                const uint64_t mask = ownVmBlockLanes(lanes, in, out, std::integral_constant<int, B>{});
                if constexpr (kSpecial) {
                    if (mask)
                        settle(in, out, base, std::integral_constant<int, B>{}, mask);
                }
                if (!toDst)
                    io.store(base, buf, B);
            }
        };
        if (direct)
            blocks(std::true_type{});
        else
            blocks(std::false_type{});
        if (full < len) {
            const int n = int(len - full);
            const VmPtrs<const T, S> in = io.in(full);
            const VmPtrs<U, D> out = direct ? io.out(full) : buf;
            const uint64_t mask = ownVmBlockLanes(lanes, in, out, n);
            if constexpr (kSpecial) {
                if (mask)
                    settle(in, out, full, n, mask);
            }
            if (!direct)
                io.store(full, buf, n);
        }
    }
    return status;
}

// ---- kernels ----------------------------------------------------------------------------------------

template <VmPlan P = VmPlan{}, VmCalloutFn* Hook = &ownVmErrorCallout, class T, class U, class Lanes,
          class Repair = VmNoSpecial, class Second = VmNoSpecial>
StatusCode ownVmDrive1(const T* src, U* dst, int32_t len, const int32_t* word, Lanes lanes, Repair repair = {},
                       Second second = {})
{
    if (const StatusCode s = ownVmCheck(len, src, dst))
        return s;
    VmEnvGuard<P.env> env;
    return ownVmRun<P, Hook>(VmIo1<T, U>{src, dst}, len, word, lanes, repair, second);
}

template <VmPlan P = VmPlan{}, VmCalloutFn* Hook = &ownVmErrorCallout, class T, class U, class Lanes,
          class Repair = VmNoSpecial, class Second = VmNoSpecial>
StatusCode ownVmDrive2(const T* src1, const T* src2, U* dst, int32_t len, const int32_t* word, Lanes lanes,
                       Repair repair = {}, Second second = {})
{
    if (const StatusCode s = ownVmCheck(len, src1, src2, dst))
        return s;
    VmEnvGuard<P.env> env;
    return ownVmRun<P, Hook>(VmIo2<T, U>{src1, src2, dst}, len, word, lanes, repair, second);
}

template <VmPlan P = VmPlan{}, VmCalloutFn* Hook = &ownVmErrorCallout, class T, class U, class Lanes,
          class Repair = VmNoSpecial, class Second = VmNoSpecial>
StatusCode ownVmDrive1x2(const T* src, U* dst1, U* dst2, int32_t len, const int32_t* word, Lanes lanes,
                         Repair repair = {}, Second second = {})
{
    if (const StatusCode s = ownVmCheck(len, src, dst1, dst2))
        return s;
    VmEnvGuard<P.env> env;
    return ownVmRun<P, Hook>(VmIo1x2<T, U>{src, dst1, dst2}, len, word, lanes, repair, second);
}

template <VmPlan P = VmPlan{}, VmCalloutFn* Hook = &ownVmErrorCallout, class T, class C, class Lanes,
          class Repair = VmNoSpecial, class Second = VmNoSpecial>
StatusCode ownVmDrivePairs(const T* src, C* dst, int32_t len, const int32_t* word, Lanes lanes, Repair repair = {},
                           Second second = {})
{
    if (const StatusCode s = ownVmCheck(len, src, dst))
        return s;
    VmEnvGuard<P.env> env;
    return ownVmRun<P, Hook>(VmIoPairs<T, C>{src, dst}, len, word, lanes, repair, second);
}

// Kernels that go element by element through the standard library's
// complex functions, in x87 extended precision: no blocks; each(x, r)
// writes the element's result and returns its warning, which is reported
// with the element already in the destination (nothing is read back).
template <class T, class U, class Each>
StatusCode ownVmEachElement(const T* src, U* dst, int32_t len, const int32_t* word, Each each)
{
    if (const StatusCode s = ownVmCheck(len, src, dst))
        return s;
    VmEnvGuard<> env;
    VmX87Guard<VmX87Rule::ExtendedNearest> x87;
    StatusCode status = StatusOk;
    for (int64_t i = 0; i < len; ++i) {
        const T x = src[i];
        const StatusCode w = each(x, dst[i]);
        if (w != StatusOk) {
            ownVmErrorCallout(w, int32_t(i), src, src, dst, dst, word);
            status = w;
        }
    }
    return status;
}

// The compiler-vectorised form in one call (most arithmetic kernels):
// lane, special test and routine as they are.
template <int B, VmEnvRule Rule = VmEnvRule::Standard, class T, class U, class Lane, class Special = VmNoSpecial,
          class Repair = VmNoSpecial>
StatusCode ownVmMap1(const T* src, U* dst, int32_t len, const int32_t* word, Lane lane, Special special = {},
                     Repair repair = {})
{
    return ownVmDrive1<VmPlan{.block = B, .env = Rule}>(src, dst, len, word, ownVmLanes(lane, special), repair);
}

template <int B, VmEnvRule Rule = VmEnvRule::Standard, class T, class U, class Lane, class Special = VmNoSpecial,
          class Repair = VmNoSpecial>
StatusCode ownVmMap2(const T* src1, const T* src2, U* dst, int32_t len, const int32_t* word, Lane lane,
                     Special special = {}, Repair repair = {})
{
    return ownVmDrive2<VmPlan{.block = B, .env = Rule}>(src1, src2, dst, len, word, ownVmLanes(lane, special),
                                                         repair);
}

template <int B, VmEnvRule Rule = VmEnvRule::Standard, class T, class U, class Lane, class Special = VmNoSpecial,
          class Repair = VmNoSpecial>
StatusCode ownVmMap1x2(const T* src, U* dst1, U* dst2, int32_t len, const int32_t* word, Lane lane,
                       Special special = {}, Repair repair = {})
{
    return ownVmDrive1x2<VmPlan{.block = B, .env = Rule}>(src, dst1, dst2, len, word, ownVmLanes(lane, special),
                                                           repair);
}
