// Area layout and reported sizes of the IIR states, in 64-bit arithmetic.
#include "signal/iir/iir_state.h"

namespace zyl::iir {

namespace {

constexpr int64_t r16(int64_t x)
{
    return x & ~int64_t(15);
}
constexpr int64_t r32(int64_t x)
{
    return x & ~int64_t(31);
}
constexpr int64_t up32(int64_t x)
{
    return (x + 31) & ~int64_t(31);
}

} // namespace

Layout iirLayout(const Kind& k, int64_t n)
{
    Layout L{};
    const bool mixed = k.mixed;
    int64_t p = headerBytes(k);
    auto take = [&p](int64_t bytes) {
        const int64_t at = p;
        p += bytes;
        return at;
    };
    switch (k.prec) {
    case Prec::R32:
        if (k.form == Form::Arb) {
            L.blockLen = (k.tag == k10.tag && n <= 8) ? 32 * n + 144 : 4 * n + 12;
            L.taps = take(r16(8 * n + 19));
            L.dly = take(r16(4 * n + 19));
            L.fir = take(4 * (4 * n + 4));
            L.block = take(4 * L.blockLen);
            L.work = take(4096);
            L.work2 = mixed ? take(4096) : L.work;
            L.size = r16(8 * n + 19) + r16(4 * n + 19) + 4 * (L.blockLen + 4 * n + (mixed ? 2048 : 1024)) + 632;
        } else if (k.form == Form::Biquad) {
            L.blockLen = 20 * n;
            L.taps = take(r16(20 * n + 15));
            L.dly = take(r16(8 * n + 15));
            L.fir = take(48 * n);
            L.block = take(80 * n);
            L.step = take(32 * n);
            L.work = take(4096);
            L.work2 = mixed ? take(4096) : 0;
            L.size = r16(20 * n + 15) + r16(8 * n + 15) + 4 * (40 * n + (mixed ? 1024 : 0)) + 4712;
        } else {
            L.taps = take(r16(20 * n + 15));
            L.dly = take(16 * n);
            L.size = 16 * n + r16(20 * n + 15) + 576;
        }
        break;
    case Prec::C32:
        if (k.form == Form::Arb) {
            L.blockLen = (k.tag == k30.tag && n <= 8) ? 64 * n + 264 : 8 * n + 24;
            L.taps = take(r32(16 * n + 39));
            L.dly = take(r32(8 * n + 39));
            L.fir = take(8 * (8 * n + 8));
            L.block = take(8 * L.blockLen);
            L.step = take(8 * (4 * n + 8));
            L.work = take(8192);
            L.work2 = mixed ? take(8192) : L.work;
            L.size = r32(16 * n + 39) + r32(8 * n + 39) + 8 * (L.blockLen + 12 * n + (mixed ? 2048 : 1024)) + 1168;
        } else {
            L.blockLen = 40 * n;
            L.taps = take(r32(40 * n + 31));
            L.dly = take(r32(16 * n + 31));
            L.fir = take(8 * 24 * n);
            L.block = take(8 * 40 * n);
            L.step = take(8 * 10 * n);
            p = up32(p);
            L.work = take(8192);
            L.work2 = mixed ? take(8192) : 0;
            L.size = r32(40 * n + 31) + r32(16 * n + 31) + 8 * (148 * n + (mixed ? 1024 : 0)) + 9216;
        }
        break;
    case Prec::R64:
        if (k.form == Form::Arb) {
            L.blockLen = n <= 8 ? 16 * n + 72 : 4 * n + 12;
            L.taps = take(r16(16 * n + 23));
            L.dly = take(r16(8 * n + 23));
            L.fir = take(8 * (2 * n + 2));
            L.block = take(8 * L.blockLen);
            L.work = take(8192);
            L.work2 = mixed ? take(8192) : L.work;
            L.size = r16(16 * n + 23) + r16(8 * n + 23) + 8 * (L.blockLen + 2 * n + 2 + (mixed ? 1024 : 0)) + 9152;
        } else if (k.form == Form::Biquad) {
            L.blockLen = 20 * n;
            L.taps = take(r16(40 * n + 15));
            L.dly = take(16 * n);
            L.fir = take(48 * n);
            L.block = take(160 * n);
            L.step = take(48 * n);
            L.work = take(8192);
            L.work2 = mixed ? take(8192) : 0;
            L.size = (mixed ? 8192 : 0) + r16(40 * n + 15) + 272 * n + 9152;
        } else {
            // "03II": the layout fills the formula exactly, so the reported
            // size carries 32 more bytes for the alignment of the state.
            L.blockLen = 20 * n;
            L.taps = take(r16(40 * n + 15));
            L.dly = take(16 * n);
            L.df1 = take(32 * n);
            L.fir = take(48 * n);
            L.block = take(160 * n);
            L.step = take(48 * n);
            L.work = take(8192);
            L.work2 = take(8192);
            L.size = 304 * n + r16(40 * n + 15) + 16480 + 32;
        }
        break;
    case Prec::C64:
        if (k.form == Form::Arb) {
            L.blockLen = (k.tag == k51.tag && n <= 8) ? 32 * n + 132 : 8 * n;
            const int64_t m = mixed ? 2 : 1;
            L.taps = take(16 * (2 * n + 1));
            L.dly = take(16 * (n + 1));
            L.fir = take(16 * (2 * n + 2));
            L.block = take(16 * L.blockLen);
            L.step = take(16 * (4 * n + 8));
            L.work = take(16 * (n + 1024));
            L.work2 = mixed ? take(16 * (n + 1024)) : L.work;
            L.size = 16 * (L.blockLen + 7 * n + 3 + m * (n + 1024)) + 32 * n + 1856;
        } else {
            L.blockLen = 16 * n;
            L.taps = take(16 * 5 * n);
            L.dly = take(16 * 2 * n);
            L.fir = take(16 * 6 * n);
            L.block = take(16 * 16 * n);
            L.step = take(16 * 10 * n);
            L.work = take(16 * (2 * n + 1024));
            L.work2 = mixed ? take(16 * (2 * n + 1024)) : 0;
            L.size = (mixed ? 16384 : 0) + 1136 * n + 18096;
        }
        break;
    }
    L.end = p;
    return L;
}

} // namespace zyl::iir
