// The pieces of the frame every vector-math kernel runs in: the argument
// checks, the floating-point environment guards, the warning hook, element
// loads and stores.
//
// A kernel takes exactly its export's arguments (sources, destinations, the
// count as int32; complex counts are element counts), checks the count
// (below 1: StatusBadSize), then all pointers together (StatusNullPointer),
// touching nothing on either failure, and switches the calling thread's MXCSR
// to the standard environment (all exceptions masked, round to nearest, no
// flush-to-zero, no denormals-are-zero) when its control bits differ; on
// every return path the caller's register comes back whole: the caller's
// results never depend on its rounding mode or flush settings, flags the work
// raised do not leak out, and flags the caller had raised stay raised. The
// block walk, special lanes and warnings are the driver's
// (vmath/frame/driver.h).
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
        asm volatile("fldcw %0" : : "m"(cw) : "memory");
    }
    ~VmX87Guard()
    {
        uint16_t now[14];
        asm volatile("fnstenv %0" : "=m"(now) : : "memory");
        now[0] = env_[0];                                           // control word
        now[2] = uint16_t((now[2] & 0xFF00) | (env_[2] & 0x00FF)); // flags; top and codes stay
        asm volatile("fldenv %0" : : "m"(now));
    }
    // The guard's statements clobber memory, so loads and stores stay on
    // their side of it; work on values already in registers does not, and
    // the compiler may schedule it before the control word is loaded or
    // after it is put back. Passing such values (inputs after the guard is
    // built, results before it goes) through pin() ties them to the guard.
    template <class... T>
    static void pin(T&... v)
    {
        ([&v] { asm volatile("" : "+m"(v)); }(), ...);
    }
    VmX87Guard(const VmX87Guard&) = delete;
    VmX87Guard& operator=(const VmX87Guard&) = delete;

private:
    uint16_t env_[14];
};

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
