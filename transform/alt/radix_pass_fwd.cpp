// The forward radix kernels of the second interface (see radix_named.h).
#include "transform/alt/radix_named.h"

using namespace zylfft::alt;

// Binds the forward direction and a fixed radix to the shared pass templates, giving each kernel a
// plain function signature. A transform starts with one first pass, which reorders the source into
// runs, and continues with twiddle passes that combine those runs with growing counts. The
// fixed-radix twiddle kernels expect factors grouped by eight butterflies, whereas the run-time
// radix kernel expects them by rows, so a table must match its kernel.
void ownFftAltRadix3FirstFwd_32fc(const Zyl32fc* s, int32_t st, Zyl32fc* d, int32_t c, int32_t b, const int32_t* p)
{
    first<3, -1>(s, st, d, c, b, p);
}

void ownFftAltRadix5FirstFwd_32fc(const Zyl32fc* s, int32_t st, Zyl32fc* d, int32_t c, int32_t b, const int32_t* p)
{
    // With st = 1, c = 2 and b = 1, butterfly k reads s[k], s[k + 2] .. s[k + 8] and writes d[5k
    // .. 5k + 4]; d must therefore not overlap s.
    first<5, -1>(s, st, d, c, b, p);
}

void ownFftAltRadix6FirstFwd_32fc(const Zyl32fc* s, int32_t st, Zyl32fc* d, int32_t c, int32_t b, const int32_t* p)
{
    first<6, -1>(s, st, d, c, b, p);
}

void ownFftAltRadix7FirstFwd_32fc(const Zyl32fc* s, int32_t st, Zyl32fc* d, int32_t c, int32_t b, const int32_t* p)
{
    // p is not read for one block at stride 1. When b is at least st, up to 1024 blocks, p must
    // hold each slot 0 .. b - 1 once, because the output bases are filled through it.
    first<7, -1>(s, st, d, c, b, p);
}

void ownFftAltRadix8FirstFwd_32fc(const Zyl32fc* s, int32_t st, Zyl32fc* d, int32_t c, int32_t b, const int32_t* p)
{
    first<8, -1>(s, st, d, c, b, p);
}

void ownFftAltRadix9FirstFwd_32fc(const Zyl32fc* s, int32_t st, Zyl32fc* d, int32_t c, int32_t b, const int32_t* p)
{
    first<9, -1>(s, st, d, c, b, p);
}

void ownFftAltRadix11FirstFwd_32fc(const Zyl32fc* s, int32_t st, Zyl32fc* d, int32_t c, int32_t b, const int32_t* p)
{
    first<11, -1>(s, st, d, c, b, p);
}

void ownFftAltRadix12FirstFwd_32fc(const Zyl32fc* s, int32_t st, Zyl32fc* d, int32_t c, int32_t b, const int32_t* p)
{
    first<12, -1>(s, st, d, c, b, p);
}

void ownFftAltRadix13FirstFwd_32fc(const Zyl32fc* s, int32_t st, Zyl32fc* d, int32_t c, int32_t b, const int32_t* p)
{
    first<13, -1>(s, st, d, c, b, p);
}

void ownFftAltRadix14FirstFwd_32fc(const Zyl32fc* s, int32_t st, Zyl32fc* d, int32_t c, int32_t b, const int32_t* p)
{
    first<14, -1>(s, st, d, c, b, p);
}

void ownFftAltRadix16FirstFwd_32fc(const Zyl32fc* s, int32_t st, Zyl32fc* d, int32_t c, int32_t b, const int32_t* p)
{
    // Block j starts at d[16 c j], so c = 2 puts block 3 at d[96].
    first<16, -1>(s, st, d, c, b, p);
}

void ownFftAltRadix2TwiddleFwd_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    // Radix 2 has one factor per butterfly, so the grouped layout is simply w(k, 1) at t[k],
    // padded to a multiple of 8.
    twiddled<2, -1>(s, d, c, b, t);
}

void ownFftAltRadix3TwiddleFwd_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    twiddled<3, -1>(s, d, c, b, t);
}

void ownFftAltRadix4TwiddleFwd_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    twiddled<4, -1>(s, d, c, b, t);
}

void ownFftAltRadix5TwiddleFwd_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    twiddled<5, -1>(s, d, c, b, t);
}

void ownFftAltRadix6TwiddleFwd_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    // Output q replaces input q, so s and d may be the same buffer.
    twiddled<6, -1>(s, d, c, b, t);
}

void ownFftAltRadix7TwiddleFwd_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    twiddled<7, -1>(s, d, c, b, t);
}

void ownFftAltRadix8TwiddleFwd_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    twiddled<8, -1>(s, d, c, b, t);
}

void ownFftAltRadix9TwiddleFwd_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    twiddled<9, -1>(s, d, c, b, t);
}

void ownFftAltRadix10TwiddleFwd_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    twiddled<10, -1>(s, d, c, b, t);
}

void ownFftAltRadix11TwiddleFwd_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    twiddled<11, -1>(s, d, c, b, t);
}

void ownFftAltRadix12TwiddleFwd_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    twiddled<12, -1>(s, d, c, b, t);
}

void ownFftAltRadix13TwiddleFwd_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    twiddled<13, -1>(s, d, c, b, t);
}

void ownFftAltRadix14TwiddleFwd_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    twiddled<14, -1>(s, d, c, b, t);
}

void ownFftAltRadix15TwiddleFwd_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    twiddled<15, -1>(s, d, c, b, t);
}

void ownFftAltRadix16TwiddleFwd_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    // Butterfly 9 finds its factor 15 at t[15 * 8 + 8 * 14 + 1] = t[233].
    twiddled<16, -1>(s, d, c, b, t);
}

void ownFftAltRadixAnyFirstFwd_32fc(const Zyl32fc* s, int32_t st, Zyl32fc* d, int32_t r, int32_t c, const void* table)
{
    // An unserved radix returns with d untouched; the table's roots are read only above 16.
    anyFirst<-1>(s, st, d, r, c, table);
}

void ownFftAltRadixAnyTwiddleFwd_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t r, int32_t c, const void* table, const Zyl32fc* t, float*)
{
    // Rows are expected even for radices up to 16, with w(k, j) at t[k r + j]: for r = 17, w(2, 3)
    // is t[37].
    anyTwiddle<-1>(s, d, r, c, table, t);
}
