// The frame every vector-math kernel runs in.
//
// A kernel takes exactly its export's arguments (sources, destinations, the
// count as int32; complex counts are element counts) and
//   1. checks the count (below 1: StatusBadSize), then all pointers together
//      (StatusNullPointer), touching nothing on either failure;
//   2. switches the calling thread's MXCSR to the standard environment (all
//      exceptions masked, round to nearest, no flush-to-zero, no
//      denormals-are-zero) when its control bits differ, and on every return
//      path puts the caller's register back whole: the caller's results never
//      depend on its rounding mode or flush settings, flags the work raised do
//      not leak out, and flags the caller had raised stay raised;
//   3. walks the vector in blocks of B elements and one shorter last block,
//      computing every lane by the function's lane method and flagging the
//      lanes its special test picks;
//   4. recomputes each flagged lane, in element order, by the function's
//      scalar routine; a routine that returns a warning W has its result
//      stored into the destination, ownVmErrorCallout called for the element,
//      the element read back (whatever the callout left there stands) and the
//      kernel status set to W;
//   5. returns StatusOk, or the warning of the last element that gave one.
//
// ownVmMap1 / ownVmMap2 / ownVmMap1x2 do all of that for kernels of one source
// and one destination, two sources and one destination, and one source and two
// destinations. A kernel supplies three pieces:
//   lane(x...)            the vector method for one element, written as
//                         scalar code that the block loop vectorises;
//   special(x..., r...)   bool: does this lane need the scalar routine (it may
//                         look at the inputs and at the lane's result);
//   repair(&x..., &r...)  the scalar routine: writes the element's result and
//                         returns StatusOk or a warning.
// Kernels without special lanes pass VmNoSpecial{} for the last two and get a
// plain streaming loop. The destination may be a source array itself (each
// block is read before any of its results is stored); other overlaps are not
// supported.
#pragma once

#include "zylbase.h"
#include "signal/fp/fpcontrol.h"

#include <immintrin.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

// ---- warning hook -----------------------------------------------------------

// Called once for each element whose repair gave a warning, after the element
// was stored; it does nothing. The context is the address of a word that
// belongs to the calling kernel and that nothing reads or writes.
void ownVmErrorCallout(int32_t status, int32_t index, const void* src1, const void* src2, void* dst1,
                       void* dst2, const int32_t* context);

using VmCalloutFn = void(int32_t, int32_t, const void*, const void*, void*, void*, const int32_t*);

// ---- argument checks --------------------------------------------------------

template <class... P>
inline StatusCode ownVmCheck(int32_t len, const P*... ptrs)
{
    if (len < 1)
        return StatusBadSize;
    if (((ptrs == nullptr) || ...))
        return StatusNullPointer;
    return StatusOk;
}

// ---- floating-point environment ---------------------------------------------

inline constexpr uint32_t kVmMxcsrControl = 0xFFC0; // DAZ, masks, rounding, FTZ
inline constexpr uint32_t kVmMxcsrStandard = 0x1F80;

enum class VmEnvRule {
    Standard, // control bits forced to 0x1F80 (masked, nearest, no FTZ/DAZ)
    MaskOnly, // only the exception masks are set; rounding and flush stay
    None      // kernels that do no arithmetic on values (sign flips, copies)
};

// Scope guard of the MXCSR. The caller's value comes back whole on exit.
template <VmEnvRule Rule = VmEnvRule::Standard>
class VmEnvGuard {
public:
    VmEnvGuard() : saved_(_mm_getcsr())
    {
        uint32_t want = saved_;
        if constexpr (Rule == VmEnvRule::Standard)
            want = (saved_ & ~kVmMxcsrControl) | kVmMxcsrStandard;
        else if constexpr (Rule == VmEnvRule::MaskOnly)
            want = saved_ | 0x1F80u;
        if (want != saved_)
            _mm_setcsr(want);
        asm volatile("" ::: "memory");
    }
    ~VmEnvGuard()
    {
        asm volatile("" ::: "memory");
        if (_mm_getcsr() != saved_)
            _mm_setcsr(saved_);
    }
    VmEnvGuard(const VmEnvGuard&) = delete;
    VmEnvGuard& operator=(const VmEnvGuard&) = delete;

private:
    uint32_t saved_;
};

template <>
class VmEnvGuard<VmEnvRule::None> {
public:
    VmEnvGuard() {}
    VmEnvGuard(const VmEnvGuard&) = delete;
    VmEnvGuard& operator=(const VmEnvGuard&) = delete;
};

// For kernels that compute in x87 extended precision (long double): saves the
// x87 environment (FNSTENV also masks every x87 exception), loads the control
// word the work needs, and on exit puts back the caller's control word and
// pending flags exactly as they were. The register stack (its top and tags)
// stays as the work leaves it: the compiler may hold a value there across the
// guard, and bringing back the old stack top would leave a phantom register
// behind. Kernels that never touch the x87 unit need none of this.
enum class VmX87Rule {
    Masked,          // all six exception masks set, precision and rounding kept
    ExtendedNearest  // masks set, 64-bit significand, round to nearest
};

template <VmX87Rule Rule = VmX87Rule::Masked>
class VmX87Guard {
public:
    VmX87Guard()
    {
        asm volatile("fnstenv %0" : "=m"(env_));
        uint16_t cw = uint16_t(env_[0] | 0x3F);
        if constexpr (Rule == VmX87Rule::ExtendedNearest)
            cw = uint16_t((env_[0] & 0xF0C0) | 0x033F);
        asm volatile("fldcw %0" : : "m"(cw));
    }
    ~VmX87Guard()
    {
        uint16_t now[14];
        asm volatile("fnstenv %0" : "=m"(now));
        now[0] = env_[0];                                           // control word
        now[2] = uint16_t((now[2] & 0xFF00) | (env_[2] & 0x00FF)); // flags; top and codes stay
        asm volatile("fldenv %0" : : "m"(now));
    }
    VmX87Guard(const VmX87Guard&) = delete;
    VmX87Guard& operator=(const VmX87Guard&) = delete;

private:
    uint16_t env_[14];
};

// ---- blocks -------------------------------------------------------------------

// Calls body(base, n) for the blocks of B elements, n a compile-time B, then
// once for the last len mod B elements with n a plain int.
template <int B, class Body>
inline void ownVmForEachBlock(int64_t len, Body&& body)
{
    static_assert(B > 0 && (B & (B - 1)) == 0, "block length is a power of two");
    const int64_t full = int64_t(len) & ~int64_t(B - 1);
    for (int64_t base = 0; base < full; base += B)
        body(base, std::integral_constant<int, B>{});
    if (full < len)
        body(full, int(len - full));
}

template <class N>
inline bool ownVmAnyLane(const int32_t* flag, N n)
{
    int32_t any = 0;
    for (int i = 0; i < int(n); ++i)
        any |= flag[i];
    return any != 0;
}

// Marker for kernels without special lanes.
struct VmNoSpecial {};

// Element loads and stores of the lane loops. Complex elements move part by
// part, which the vectoriser handles (struct copies it does not).
template <class T>
inline T ownVmLoad(const T* p, int64_t i)
{
    return p[i];
}
template <class T>
inline void ownVmStore(T* p, int64_t i, T v)
{
    p[i] = v;
}
inline Zyl32fc ownVmLoad(const Zyl32fc* p, int64_t i)
{
    const float* f = reinterpret_cast<const float*>(p);
    return Zyl32fc{f[2 * i], f[2 * i + 1]};
}
inline Zyl64fc ownVmLoad(const Zyl64fc* p, int64_t i)
{
    const double* f = reinterpret_cast<const double*>(p);
    return Zyl64fc{f[2 * i], f[2 * i + 1]};
}
inline void ownVmStore(Zyl32fc* p, int64_t i, Zyl32fc v)
{
    float* f = reinterpret_cast<float*>(p);
    f[2 * i] = v.re;
    f[2 * i + 1] = v.im;
}
inline void ownVmStore(Zyl64fc* p, int64_t i, Zyl64fc v)
{
    double* f = reinterpret_cast<double*>(p);
    f[2 * i] = v.re;
    f[2 * i + 1] = v.im;
}

// ---- one source, one destination ------------------------------------------------

template <class T, class U, class N, class Lane, class Special>
inline void ownVmLanes1(const T* __restrict x, U* __restrict r, int32_t* __restrict f, N n, Lane& lane,
                        Special& special)
{
    for (int i = 0; i < int(n); ++i) {
        const T v = ownVmLoad(x, i);
        const U y = lane(v);
        ownVmStore(r, i, y);
        f[i] = special(v, y) ? 1 : 0;
    }
}

template <class T, class U, class Lane>
inline void ownVmPlainLanes1(const T* __restrict x, U* __restrict r, int64_t n, Lane& lane)
{
    for (int64_t i = 0; i < n; ++i)
        ownVmStore(r, i, lane(ownVmLoad(x, i)));
}

template <int B, VmCalloutFn* Callout = &ownVmErrorCallout, class T, class U, class Lane, class Special,
          class Repair>
StatusCode ownVmBlocks1(const T* src, U* dst, int64_t len, const int32_t* word, Lane lane, Special special,
                        Repair repair)
{
    if constexpr (std::is_same_v<Special, VmNoSpecial>) {
        if constexpr (std::is_same_v<T, U>) {
            if (src == dst) {
                for (int64_t i = 0; i < len; ++i)
                    ownVmStore(dst, i, lane(ownVmLoad(dst, i)));
                return StatusOk;
            }
        }
        ownVmPlainLanes1(src, dst, len, lane);
        return StatusOk;
    } else {
        StatusCode status = StatusOk;
        const bool inPlace = static_cast<const void*>(src) == static_cast<const void*>(dst);
        alignas(64) U res[B];
        alignas(64) int32_t flag[B];
        ownVmForEachBlock<B>(len, [&](int64_t base, auto n) {
            U* out = inPlace ? res : dst + base;
            ownVmLanes1(src + base, out, flag, n, lane, special);
            if (ownVmAnyLane(flag, n)) {
                for (int j = 0; j < int(n); ++j) {
                    if (!flag[j])
                        continue;
                    const StatusCode w = repair(src + base + j, out + j);
                    if (w != StatusOk) {
                        dst[base + j] = out[j];
                        Callout(w, int32_t(base + j), src, src, dst, dst, word);
                        out[j] = dst[base + j];
                        status = w;
                    }
                }
            }
            if (inPlace)
                std::memcpy(static_cast<void*>(dst + base), res, sizeof(U) * int(n));
        });
        return status;
    }
}

template <int B, VmEnvRule Rule = VmEnvRule::Standard, class T, class U, class Lane, class Special = VmNoSpecial,
          class Repair = VmNoSpecial>
StatusCode ownVmMap1(const T* src, U* dst, int32_t len, const int32_t* word, Lane lane, Special special = {},
                     Repair repair = {})
{
    if (const StatusCode s = ownVmCheck(len, src, dst))
        return s;
    VmEnvGuard<Rule> env;
    return ownVmBlocks1<B>(src, dst, len, word, lane, special, repair);
}

// ---- two sources, one destination -------------------------------------------------

template <class T, class U, class N, class Lane, class Special>
inline void ownVmLanes2(const T* __restrict a, const T* __restrict b, U* __restrict r, int32_t* __restrict f,
                        N n, Lane& lane, Special& special)
{
    for (int i = 0; i < int(n); ++i) {
        const T x = ownVmLoad(a, i);
        const T y = ownVmLoad(b, i);
        const U z = lane(x, y);
        ownVmStore(r, i, z);
        f[i] = special(x, y, z) ? 1 : 0;
    }
}

template <class T, class U, class Lane>
inline void ownVmPlainLanes2(const T* __restrict a, const T* __restrict b, U* __restrict r, int64_t n, Lane& lane)
{
    for (int64_t i = 0; i < n; ++i)
        ownVmStore(r, i, lane(ownVmLoad(a, i), ownVmLoad(b, i)));
}

template <class T, class Lane>
inline void ownVmPlainLanes2First(T* d, const T* __restrict b, int64_t n, Lane& lane)
{
    for (int64_t i = 0; i < n; ++i)
        ownVmStore(d, i, lane(ownVmLoad(d, i), ownVmLoad(b, i)));
}

template <class T, class Lane>
inline void ownVmPlainLanes2Second(const T* __restrict a, T* d, int64_t n, Lane& lane)
{
    for (int64_t i = 0; i < n; ++i)
        ownVmStore(d, i, lane(ownVmLoad(a, i), ownVmLoad(d, i)));
}

template <int B, VmCalloutFn* Callout = &ownVmErrorCallout, class T, class U, class Lane, class Special,
          class Repair>
StatusCode ownVmBlocks2(const T* src1, const T* src2, U* dst, int64_t len, const int32_t* word, Lane lane,
                        Special special, Repair repair)
{
    const void* d = dst;
    if constexpr (std::is_same_v<Special, VmNoSpecial>) {
        if constexpr (std::is_same_v<T, U>) {
            if (d == src1 && d == src2) {
                for (int64_t i = 0; i < len; ++i) {
                    const T v = ownVmLoad(dst, i);
                    ownVmStore(dst, i, lane(v, v));
                }
                return StatusOk;
            }
            if (d == src1) {
                ownVmPlainLanes2First(dst, src2, len, lane);
                return StatusOk;
            }
            if (d == src2) {
                ownVmPlainLanes2Second(src1, dst, len, lane);
                return StatusOk;
            }
        }
        ownVmPlainLanes2(src1, src2, dst, len, lane);
        return StatusOk;
    } else {
        StatusCode status = StatusOk;
        const bool inPlace = d == src1 || d == src2;
        alignas(64) U res[B];
        alignas(64) int32_t flag[B];
        ownVmForEachBlock<B>(len, [&](int64_t base, auto n) {
            U* out = inPlace ? res : dst + base;
            ownVmLanes2(src1 + base, src2 + base, out, flag, n, lane, special);
            if (ownVmAnyLane(flag, n)) {
                for (int j = 0; j < int(n); ++j) {
                    if (!flag[j])
                        continue;
                    const StatusCode w = repair(src1 + base + j, src2 + base + j, out + j);
                    if (w != StatusOk) {
                        dst[base + j] = out[j];
                        Callout(w, int32_t(base + j), src1, src2, dst, dst, word);
                        out[j] = dst[base + j];
                        status = w;
                    }
                }
            }
            if (inPlace)
                std::memcpy(static_cast<void*>(dst + base), res, sizeof(U) * int(n));
        });
        return status;
    }
}

template <int B, VmEnvRule Rule = VmEnvRule::Standard, class T, class U, class Lane, class Special = VmNoSpecial,
          class Repair = VmNoSpecial>
StatusCode ownVmMap2(const T* src1, const T* src2, U* dst, int32_t len, const int32_t* word, Lane lane,
                     Special special = {}, Repair repair = {})
{
    if (const StatusCode s = ownVmCheck(len, src1, src2, dst))
        return s;
    VmEnvGuard<Rule> env;
    return ownVmBlocks2<B>(src1, src2, dst, len, word, lane, special, repair);
}

// ---- one source, two destinations ---------------------------------------------------

// lane(x, r1, r2) writes both results; special(x, r1, r2); repair(&x, &r1, &r2).
template <class T, class U, class N, class Lane, class Special>
inline void ownVmLanes1x2(const T* __restrict x, U* __restrict r1, U* __restrict r2, int32_t* __restrict f, N n,
                          Lane& lane, Special& special)
{
    for (int i = 0; i < int(n); ++i) {
        const T v = ownVmLoad(x, i);
        U y1, y2;
        lane(v, y1, y2);
        ownVmStore(r1, i, y1);
        ownVmStore(r2, i, y2);
        if constexpr (!std::is_same_v<Special, VmNoSpecial>)
            f[i] = special(v, y1, y2) ? 1 : 0;
    }
}

template <int B, VmCalloutFn* Callout = &ownVmErrorCallout, class T, class U, class Lane, class Special,
          class Repair>
StatusCode ownVmBlocks1x2(const T* src, U* dst1, U* dst2, int64_t len, const int32_t* word, Lane lane,
                          Special special, Repair repair)
{
    constexpr bool kPlain = std::is_same_v<Special, VmNoSpecial>;
    StatusCode status = StatusOk;
    const bool inPlace = static_cast<const void*>(src) == static_cast<const void*>(dst1) ||
                         static_cast<const void*>(src) == static_cast<const void*>(dst2);
    alignas(64) U res1[B];
    alignas(64) U res2[B];
    alignas(64) int32_t flag[B];
    ownVmForEachBlock<B>(len, [&](int64_t base, auto n) {
        U* out1 = inPlace ? res1 : dst1 + base;
        U* out2 = inPlace ? res2 : dst2 + base;
        ownVmLanes1x2(src + base, out1, out2, flag, n, lane, special);
        if constexpr (!kPlain) {
            if (ownVmAnyLane(flag, n)) {
                for (int j = 0; j < int(n); ++j) {
                    if (!flag[j])
                        continue;
                    const StatusCode w = repair(src + base + j, out1 + j, out2 + j);
                    if (w != StatusOk) {
                        dst1[base + j] = out1[j];
                        dst2[base + j] = out2[j];
                        Callout(w, int32_t(base + j), src, src, dst1, dst2, word);
                        out1[j] = dst1[base + j];
                        out2[j] = dst2[base + j];
                        status = w;
                    }
                }
            }
        }
        if (inPlace) {
            std::memcpy(static_cast<void*>(dst1 + base), res1, sizeof(U) * int(n));
            std::memcpy(static_cast<void*>(dst2 + base), res2, sizeof(U) * int(n));
        }
    });
    return status;
}

template <int B, VmEnvRule Rule = VmEnvRule::Standard, class T, class U, class Lane, class Special = VmNoSpecial,
          class Repair = VmNoSpecial>
StatusCode ownVmMap1x2(const T* src, U* dst1, U* dst2, int32_t len, const int32_t* word, Lane lane,
                       Special special = {}, Repair repair = {})
{
    if (const StatusCode s = ownVmCheck(len, src, dst1, dst2))
        return s;
    VmEnvGuard<Rule> env;
    return ownVmBlocks1x2<B>(src, dst1, dst2, len, word, lane, special, repair);
}

// ---- the repair protocol for hand-written loops ------------------------------------

// A repair gave warning w for element `index`, whose result is in *slot:
// store it, call the hook, take the element back, record the warning.
template <VmCalloutFn* Callout = &ownVmErrorCallout, class U>
inline void ownVmWarnElement(StatusCode w, int64_t index, U* slot, const void* src1, const void* src2, U* dst,
                             const int32_t* word, StatusCode& status)
{
    dst[index] = *slot;
    Callout(w, int32_t(index), src1, src2, dst, dst, word);
    *slot = dst[index];
    status = w;
}

// ---- hand-written vectors ----------------------------------------------------------

// A streaming kernel body for operations the compiler does not vectorise by
// itself (rounding with a fixed direction, estimates): vop works on one
// 256-bit vector (__m256 or __m256d), sop on one element with the same result
// bits; the vectors cover the bulk, sop the last few elements. The
// destination may be the source (each vector is loaded before it is stored).
template <class F, class VecOp, class ScalarOp>
inline void ownVmStream1(const F* src, F* dst, int64_t n, VecOp vop, ScalarOp sop)
{
    int64_t i = 0;
#if defined(__AVX2__)
    if constexpr (sizeof(F) == 4) {
        for (; i + 32 <= n; i += 32) {
            const __m256 a = _mm256_loadu_ps(src + i), b = _mm256_loadu_ps(src + i + 8);
            const __m256 c = _mm256_loadu_ps(src + i + 16), d = _mm256_loadu_ps(src + i + 24);
            _mm256_storeu_ps(dst + i, vop(a));
            _mm256_storeu_ps(dst + i + 8, vop(b));
            _mm256_storeu_ps(dst + i + 16, vop(c));
            _mm256_storeu_ps(dst + i + 24, vop(d));
        }
        for (; i + 8 <= n; i += 8)
            _mm256_storeu_ps(dst + i, vop(_mm256_loadu_ps(src + i)));
    } else {
        for (; i + 16 <= n; i += 16) {
            const __m256d a = _mm256_loadu_pd(src + i), b = _mm256_loadu_pd(src + i + 4);
            const __m256d c = _mm256_loadu_pd(src + i + 8), d = _mm256_loadu_pd(src + i + 12);
            _mm256_storeu_pd(dst + i, vop(a));
            _mm256_storeu_pd(dst + i + 4, vop(b));
            _mm256_storeu_pd(dst + i + 8, vop(c));
            _mm256_storeu_pd(dst + i + 12, vop(d));
        }
        for (; i + 4 <= n; i += 4)
            _mm256_storeu_pd(dst + i, vop(_mm256_loadu_pd(src + i)));
    }
#else
    (void)vop;
#endif
    for (; i < n; ++i)
        dst[i] = sop(src[i]);
}

