// The SSE control and status register (MXCSR) of the calling thread: kernels
// whose results depend on the rounding mode switch it for their work and put
// the caller's value back on every return path (RoundModeGuard).
//
// MXCSR: rounding field 0x6000 (0 nearest even, 0x2000 down, 0x4000 up,
// 0x6000 toward zero), exception masks 0x1F80, flush-to-zero 0x8000,
// denormals-are-zero 0x0040, exception flags 0x003F.
#pragma once

#include <immintrin.h>

#include <cstdint>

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
