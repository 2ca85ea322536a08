// The floating-point control registers of the calling thread: the SSE
// control and status register (MXCSR) and the x87 control and status words.
// Kernels whose results depend on the rounding mode or the x87 precision
// switch them for their work and put the caller's state back on every return
// path (RoundModeGuard, MxcsrGuard, FpuPrecisionGuard).
//
// MXCSR: rounding field 0x6000 (0 nearest even, 0x2000 down, 0x4000 up,
// 0x6000 toward zero), exception masks 0x1F80, flush-to-zero 0x8000,
// denormals-are-zero 0x0040, exception flags 0x003F.
//
// x87 control word: exception masks 0x3F (invalid 0x1, denormal 0x2, zero
// divide 0x4, overflow 0x8, underflow 0x10, inexact 0x20), precision 0x300
// (0x300 64-bit mantissa, 0x200 53-bit, 0x000 24-bit), rounding 0xC00,
// infinity control 0x1000. The status word keeps the flags in the same low
// six bits.
#pragma once

#include <immintrin.h>

#include <cstdint>
#include <cstring>

inline constexpr uint32_t kMxcsrRoundMask = 0x6000;
inline constexpr uint32_t kMxcsrRoundNearest = 0x0000;
inline constexpr uint32_t kMxcsrRoundDown = 0x2000;
inline constexpr uint32_t kMxcsrRoundUp = 0x4000;
inline constexpr uint32_t kMxcsrRoundZero = 0x6000;
inline constexpr uint32_t kMxcsrReset = 0x1F80;

inline uint32_t ownsGetMxcsr()
{
    return _mm_getcsr();
}

inline void ownsSetMxcsr(uint32_t value)
{
    _mm_setcsr(value);
}

// Sets the rounding field when it differs from `field`; returns the previous
// MXCSR, which ownsSetMxcsr puts back.
inline uint32_t ownsSetRoundMode(uint32_t field)
{
    const uint32_t old = _mm_getcsr();
    if ((old & kMxcsrRoundMask) != field)
        _mm_setcsr((old & ~kMxcsrRoundMask) | field);
    return old;
}

// Writes (old & ~mask) | (value & mask); returns the previous MXCSR.
inline uint32_t ownsSetMxcsrMasked(uint32_t value, uint32_t mask)
{
    const uint32_t old = _mm_getcsr();
    _mm_setcsr((old & ~mask) | (value & mask));
    return old;
}

// Loads the reset value (all exceptions masked, nearest, no FTZ/DAZ);
// returns the previous MXCSR.
inline uint32_t ownsResetMxcsr()
{
    const uint32_t old = _mm_getcsr();
    _mm_setcsr(kMxcsrReset);
    return old;
}

// Switches the rounding field for a scope. The whole saved register is put
// back on exit, so exception flags the work raised do not reach the caller
// and the caller's own flags stay as they were.
class RoundModeGuard {
public:
    explicit RoundModeGuard(uint32_t field) : saved_(ownsSetRoundMode(field)) {}
    ~RoundModeGuard() { ownsSetMxcsr(saved_); }
    RoundModeGuard(const RoundModeGuard&) = delete;
    RoundModeGuard& operator=(const RoundModeGuard&) = delete;
    uint32_t saved() const { return saved_; }

private:
    uint32_t saved_;
};

// Sets the whole register for a scope (for example the reset value, for work
// that needs the standard environment) and restores the caller's value on
// exit.
class MxcsrGuard {
public:
    explicit MxcsrGuard(uint32_t value) : saved_(_mm_getcsr())
    {
        if (saved_ != value)
            _mm_setcsr(value);
    }
    ~MxcsrGuard() { _mm_setcsr(saved_); }
    MxcsrGuard(const MxcsrGuard&) = delete;
    MxcsrGuard& operator=(const MxcsrGuard&) = delete;
    uint32_t saved() const { return saved_; }

private:
    uint32_t saved_;
};

// ---- x87 control and status words ---------------------------------------------

inline constexpr uint32_t kFpuExceptionMask = 0x003F;
inline constexpr uint32_t kFpuPrecisionMask = 0x0300;
inline constexpr uint32_t kFpuPrecision64 = 0x0300;
inline constexpr uint32_t kFpuPrecision53 = 0x0200;
inline constexpr uint32_t kFpuPrecision24 = 0x0000;
inline constexpr uint32_t kFpuRoundMask = 0x0C00;
inline constexpr uint32_t kFpuInfinityControl = 0x1000;
// Masks, precision and rounding: what a precision switch restores.
inline constexpr uint32_t kFpuRestoreMask = 0x0F3F;

inline uint32_t ownsGetFpuControl()
{
    uint16_t cw;
    __asm__ __volatile__("fnstcw %0" : "=m"(cw) : : "memory");
    return cw;
}

inline void ownsLoadFpuControl(uint32_t cw)
{
    const uint16_t w = static_cast<uint16_t>(cw);
    __asm__ __volatile__("fldcw %0" : : "m"(w) : "memory");
}

// Writes (old & ~mask) | (value & mask); returns the previous control word.
inline uint32_t ownsSetFpuControl(uint32_t value, uint32_t mask)
{
    const uint32_t old = ownsGetFpuControl();
    ownsLoadFpuControl((old & ~mask) | (value & mask));
    return old;
}

// As ownsSetFpuControl, but loads nothing when the masked bits already hold
// the value (value is expected inside the mask).
inline uint32_t ownsSetFpuControlIfChanged(uint32_t value, uint32_t mask)
{
    const uint32_t old = ownsGetFpuControl();
    if ((old & mask) != (value & mask))
        ownsLoadFpuControl((old & ~mask) | (value & mask));
    return old;
}

inline uint32_t ownsGetFpuStatus()
{
    uint16_t sw;
    __asm__ __volatile__("fnstsw %0" : "=m"(sw) : : "memory");
    return sw;
}

// Reads the status word, then clears the exception flags.
inline uint32_t ownsGetClearFpuStatus()
{
    uint16_t sw;
    __asm__ __volatile__("fnstsw %0\n\tfnclex" : "=m"(sw) : : "memory");
    return sw;
}

// The same words in the portable form: 0x10 invalid, 0x08 zero divide,
// 0x04 overflow, 0x02 underflow, 0x01 inexact, 0x80000 denormal (masks in
// the control form, flags in the status form); control only: rounding in
// bits 8-9 (x87 order), precision 0x00000 64-bit, 0x10000 53-bit, 0x20000
// 24-bit, infinity control 0x40000.
inline constexpr uint32_t kPortableInvalid = 0x10;
inline constexpr uint32_t kPortableZeroDivide = 0x08;
inline constexpr uint32_t kPortableOverflow = 0x04;
inline constexpr uint32_t kPortableUnderflow = 0x02;
inline constexpr uint32_t kPortableInexact = 0x01;
inline constexpr uint32_t kPortableDenormal = 0x80000;
inline constexpr uint32_t kPortableRoundMask = 0x300;
inline constexpr uint32_t kPortablePrecisionMask = 0x30000;
inline constexpr uint32_t kPortablePrecision53 = 0x10000;
inline constexpr uint32_t kPortablePrecision24 = 0x20000;
inline constexpr uint32_t kPortableInfinity = 0x40000;

uint32_t ownsFpuControlToPortable(uint32_t cw);
// Control word from its portable form; bits the portable form has no place
// for (the reserved ones) are taken from `keep`.
uint32_t ownsFpuControlFromPortable(uint32_t portable, uint32_t keep);
uint32_t ownsFpuStatusToPortable(uint32_t sw);

// Combines (value & mask) | (old & ~mask) in the portable form, loads the
// result and returns the previous control word in portable form.
uint32_t ownsControlFpuPortable(uint32_t value, uint32_t mask);
// Status flags in portable form, waiting for pending exceptions first.
uint32_t ownsGetFpuStatusPortable();
// Status flags in portable form, read without waiting; the flags are then
// cleared.
uint32_t ownsGetClearFpuStatusPortable();

// Sets the x87 precision (64-bit mantissas unless told otherwise) for a
// scope. On exit the caller's masks, precision and rounding are put back and
// the exception flags are those the caller had on entry.
class FpuPrecisionGuard {
public:
    explicit FpuPrecisionGuard(uint32_t precision = kFpuPrecision64)
        : status_(ownsGetFpuStatus()), saved_(ownsSetFpuControl(precision, kFpuPrecisionMask))
    {
    }
    ~FpuPrecisionGuard()
    {
        // The environment image holds the control word at byte 0 and the
        // status word at byte 4; storing it masks every exception, loading
        // the edited image puts both words back at once.
        alignas(16) unsigned char env[28];
        __asm__ __volatile__("fnstenv %0" : "=m"(env) : : "memory");
        uint16_t cw, sw;
        std::memcpy(&cw, env, 2);
        std::memcpy(&sw, env + 4, 2);
        cw = static_cast<uint16_t>((cw & ~kFpuRestoreMask) | (saved_ & kFpuRestoreMask));
        // Exception flags 0x3F, stack fault 0x40, summary 0x80 and busy 0x8000.
        sw = static_cast<uint16_t>((sw & ~0x80FFu) | (status_ & 0x80FFu));
        std::memcpy(env, &cw, 2);
        std::memcpy(env + 4, &sw, 2);
        __asm__ __volatile__("fldenv %0" : : "m"(env) : "memory");
    }
    FpuPrecisionGuard(const FpuPrecisionGuard&) = delete;
    FpuPrecisionGuard& operator=(const FpuPrecisionGuard&) = delete;
    uint32_t saved() const { return saved_; }

private:
    uint32_t status_;
    uint32_t saved_;
};

// ---- classification by bit pattern (no floating-point operation) ------------

inline int ownsIsNaN_64f(double x)
{
    uint64_t b;
    std::memcpy(&b, &x, 8);
    return (b & 0x7FFFFFFFFFFFFFFFull) > 0x7FF0000000000000ull ? 1 : 0;
}

inline int ownsIsFinite_64f(double x)
{
    uint64_t b;
    std::memcpy(&b, &x, 8);
    return (b & 0x7FF0000000000000ull) == 0x7FF0000000000000ull ? 0 : 1;
}
