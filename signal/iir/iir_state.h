// The IIR state: one header layout for the 26 kinds (arbitrary order in
// transposed direct form II, biquad cascades in transposed direct form II,
// direct-form-I cascades) over four tap precisions and their mixed data
// types. The header fields sit at fixed byte offsets; the areas after it
// (taps, delay line, tables, work buffers) are laid out by iirLayout.
#pragma once

#include "zylsignal.h"

#include <cstdint>
#include <cstring>

namespace zyl::iir {

// Kind tags: two digits then "II", read as a little-endian int32.
constexpr int32_t tagOf(char a, char b)
{
    return int32_t(uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | 0x49490000u);
}

enum class Form : uint8_t { Arb, Biquad, Df1 };
enum class Prec : uint8_t { R32, C32, R64, C64 };

struct Kind {
    int32_t tag;
    Form form;
    Prec prec;
    bool mixed;
};

inline constexpr Kind k10{tagOf('1', '0'), Form::Arb, Prec::R32, false};
inline constexpr Kind k50{tagOf('5', '0'), Form::Arb, Prec::R32, true};
inline constexpr Kind k20{tagOf('2', '0'), Form::Biquad, Prec::R32, false};
inline constexpr Kind k60{tagOf('6', '0'), Form::Biquad, Prec::R32, true};
inline constexpr Kind k92{tagOf('9', '2'), Form::Df1, Prec::R32, false};
inline constexpr Kind k30{tagOf('3', '0'), Form::Arb, Prec::C32, false};
inline constexpr Kind k70{tagOf('7', '0'), Form::Arb, Prec::C32, true};
inline constexpr Kind k40{tagOf('4', '0'), Form::Biquad, Prec::C32, false};
inline constexpr Kind k80{tagOf('8', '0'), Form::Biquad, Prec::C32, true};
inline constexpr Kind k31{tagOf('3', '1'), Form::Arb, Prec::R64, false};
inline constexpr Kind k71{tagOf('7', '1'), Form::Arb, Prec::R64, true};
inline constexpr Kind k12{tagOf('1', '2'), Form::Arb, Prec::R64, true};
inline constexpr Kind k52{tagOf('5', '2'), Form::Arb, Prec::R64, true};
inline constexpr Kind k41{tagOf('4', '1'), Form::Biquad, Prec::R64, false};
inline constexpr Kind k81{tagOf('8', '1'), Form::Biquad, Prec::R64, true};
inline constexpr Kind k22{tagOf('2', '2'), Form::Biquad, Prec::R64, true};
inline constexpr Kind k62{tagOf('6', '2'), Form::Biquad, Prec::R64, true};
inline constexpr Kind k03{tagOf('0', '3'), Form::Df1, Prec::R64, true};
inline constexpr Kind k51{tagOf('5', '1'), Form::Arb, Prec::C64, false};
inline constexpr Kind k91{tagOf('9', '1'), Form::Arb, Prec::C64, true};
inline constexpr Kind k32{tagOf('3', '2'), Form::Arb, Prec::C64, true};
inline constexpr Kind k72{tagOf('7', '2'), Form::Arb, Prec::C64, true};
inline constexpr Kind k61{tagOf('6', '1'), Form::Biquad, Prec::C64, false};
inline constexpr Kind k02{tagOf('0', '2'), Form::Biquad, Prec::C64, true};
inline constexpr Kind k42{tagOf('4', '2'), Form::Biquad, Prec::C64, true};
inline constexpr Kind k82{tagOf('8', '2'), Form::Biquad, Prec::C64, true};

// Header field offsets (bytes from the state's start).
inline constexpr int kOffTag = 0;
inline constexpr int kOffTaps = 8;
inline constexpr int kOffDly = 16;
inline constexpr int kOffOrder = 24;
inline constexpr int kOffFir = 32;
inline constexpr int kOffBlock = 40;
inline constexpr int kOffSections = 48;
inline constexpr int kOffStep = 56;
inline constexpr int kOffWork = 64;
inline constexpr int kOffWork2 = 72;
inline constexpr int kOffZpFlag = 80;
inline constexpr int kOffZpLine = 88; // zero-phase initial line, or the "03II" DF1 line
inline constexpr int kOffZpBuf = 96;  // real zero-phase states: two buffer pointers

// Phase and fill count of the orders 1 to 8 path.
inline constexpr int phaseOffset(Prec p)
{
    return (p == Prec::C32 || p == Prec::C64) ? 96 : 112;
}

// Input and output histories of the orders 1 to 8 path (24 elements each).
inline constexpr int inHistOffset(Prec p)
{
    return p == Prec::R32 ? 312 : p == Prec::R64 ? 504 : p == Prec::C32 ? 488 : 872;
}
inline constexpr int outHistOffset(Prec p)
{
    return p == Prec::R32 ? 408 : p == Prec::R64 ? 696 : p == Prec::C32 ? 680 : 1256;
}

inline constexpr int headerBytes(const Kind& k)
{
    if (k.tag == k03.tag)
        return 96;
    switch (k.prec) {
    case Prec::R32:
        return 512;
    case Prec::C32:
    case Prec::R64:
        return 896;
    default:
        return 1648;
    }
}

template <class P>
inline P* fieldPtr(const void* st, int off)
{
    P* p;
    std::memcpy(&p, static_cast<const uint8_t*>(st) + off, sizeof p);
    return p;
}
inline void setFieldPtr(void* st, int off, const void* p)
{
    std::memcpy(static_cast<uint8_t*>(st) + off, &p, sizeof p);
}
inline int32_t field32(const void* st, int off)
{
    int32_t v;
    std::memcpy(&v, static_cast<const uint8_t*>(st) + off, 4);
    return v;
}
inline void setField32(void* st, int off, int32_t v)
{
    std::memcpy(static_cast<uint8_t*>(st) + off, &v, 4);
}
inline int32_t tagOfState(const void* st)
{
    return field32(st, kOffTag);
}

// Byte offsets of the areas after the header, and the reported size.
struct Layout {
    int64_t taps, dly, df1, fir, block, step, work, work2, end;
    int64_t blockLen; // block-table length in elements
    int64_t size;     // the size the size query reports
};

// Whether an arbitrary-order kind uses the block matrix of orders 1 to 8.
inline constexpr bool usesBlockMatrix(const Kind& k, int64_t n)
{
    return k.form == Form::Arb && n >= 1 && n <= 8 &&
           (k.tag == k10.tag || k.tag == k30.tag || k.tag == k51.tag || k.tag == k31.tag);
}

Layout iirLayout(const Kind& k, int64_t n);

// The largest reported size a size query can return.
inline constexpr int64_t kMaxStateBytes = 0x7FFFFFFF;

} // namespace zyl::iir
