// The inverse radix kernels of the second interface (see radix_named.h).
#include "transform/alt/radix_named.h"

using namespace zylfft::alt;

// Gives the inverse radix passes plain, non-template names by binding each one to an instantiation
// of a shared template. The work happens in four templates: first and twiddled take the radix and
// the direction as compile-time arguments, while anyFirst and anyTwiddle take only the direction
// that way and receive the radix at run time. The direction is 1 throughout, matching the Dir = 1
// that the any-length computes use for their inverse. No wrapper keeps state or returns a status,
// so a caller gets results only through the destination buffer.
void ownFftAltRadix3FirstInv_32fc(const Zyl32fc* s, int32_t st, Zyl32fc* d, int32_t c, int32_t b, const int32_t* p)
{
    first<3, 1>(s, st, d, c, b, p);
}

void ownFftAltRadix5FirstInv_32fc(const Zyl32fc* s, int32_t st, Zyl32fc* d, int32_t c, int32_t b, const int32_t* p)
{
    first<5, 1>(s, st, d, c, b, p);
}

// Radix 6 has a first pass here but no twiddle pass, so a plan built on these kernels can use it
// only as its first factor.
void ownFftAltRadix6FirstInv_32fc(const Zyl32fc* s, int32_t st, Zyl32fc* d, int32_t c, int32_t b, const int32_t* p)
{
    first<6, 1>(s, st, d, c, b, p);
}

void ownFftAltRadix7FirstInv_32fc(const Zyl32fc* s, int32_t st, Zyl32fc* d, int32_t c, int32_t b, const int32_t* p)
{
    first<7, 1>(s, st, d, c, b, p);
}

void ownFftAltRadix8FirstInv_32fc(const Zyl32fc* s, int32_t st, Zyl32fc* d, int32_t c, int32_t b, const int32_t* p)
{
    first<8, 1>(s, st, d, c, b, p);
}

void ownFftAltRadix9FirstInv_32fc(const Zyl32fc* s, int32_t st, Zyl32fc* d, int32_t c, int32_t b, const int32_t* p)
{
    first<9, 1>(s, st, d, c, b, p);
}

void ownFftAltRadix11FirstInv_32fc(const Zyl32fc* s, int32_t st, Zyl32fc* d, int32_t c, int32_t b, const int32_t* p)
{
    first<11, 1>(s, st, d, c, b, p);
}

void ownFftAltRadix12FirstInv_32fc(const Zyl32fc* s, int32_t st, Zyl32fc* d, int32_t c, int32_t b, const int32_t* p)
{
    first<12, 1>(s, st, d, c, b, p);
}

void ownFftAltRadix13FirstInv_32fc(const Zyl32fc* s, int32_t st, Zyl32fc* d, int32_t c, int32_t b, const int32_t* p)
{
    first<13, 1>(s, st, d, c, b, p);
}

void ownFftAltRadix14FirstInv_32fc(const Zyl32fc* s, int32_t st, Zyl32fc* d, int32_t c, int32_t b, const int32_t* p)
{
    first<14, 1>(s, st, d, c, b, p);
}

void ownFftAltRadix16FirstInv_32fc(const Zyl32fc* s, int32_t st, Zyl32fc* d, int32_t c, int32_t b, const int32_t* p)
{
    first<16, 1>(s, st, d, c, b, p);
}

// From here on the passes take complex twiddles in place of the integer table, and no stride, so
// their source layout cannot be varied by the caller as in the first passes.
void ownFftAltRadix2TwiddleInv_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    twiddled<2, 1>(s, d, c, b, t);
}

void ownFftAltRadix3TwiddleInv_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    twiddled<3, 1>(s, d, c, b, t);
}

void ownFftAltRadix4TwiddleInv_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    twiddled<4, 1>(s, d, c, b, t);
}

void ownFftAltRadix5TwiddleInv_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    twiddled<5, 1>(s, d, c, b, t);
}

void ownFftAltRadix7TwiddleInv_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    twiddled<7, 1>(s, d, c, b, t);
}

void ownFftAltRadix8TwiddleInv_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    twiddled<8, 1>(s, d, c, b, t);
}

void ownFftAltRadix9TwiddleInv_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    twiddled<9, 1>(s, d, c, b, t);
}

// Radix 10, like 2, 4 and 15, exists here only as a twiddle pass; it has no fixed first-pass
// counterpart.
void ownFftAltRadix10TwiddleInv_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    twiddled<10, 1>(s, d, c, b, t);
}

void ownFftAltRadix11TwiddleInv_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    twiddled<11, 1>(s, d, c, b, t);
}

void ownFftAltRadix12TwiddleInv_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    twiddled<12, 1>(s, d, c, b, t);
}

void ownFftAltRadix13TwiddleInv_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    twiddled<13, 1>(s, d, c, b, t);
}

void ownFftAltRadix14TwiddleInv_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    twiddled<14, 1>(s, d, c, b, t);
}

void ownFftAltRadix15TwiddleInv_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    twiddled<15, 1>(s, d, c, b, t);
}

void ownFftAltRadix16TwiddleInv_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t c, int32_t b, const Zyl32fc* t)
{
    twiddled<16, 1>(s, d, c, b, t);
}

// The radix is an ordinary argument, so one instantiation serves every value passed. Unlike the
// fixed first passes, it takes an untyped table and no integer one.
void ownFftAltRadixAnyFirstInv_32fc(const Zyl32fc* s, int32_t st, Zyl32fc* d, int32_t r, int32_t c, const void* table)
{
    anyFirst<1>(s, st, d, r, c, table);
}

// The trailing float pointer is unnamed because the body never uses it; it only keeps the
// signature callers expect.
void ownFftAltRadixAnyTwiddleInv_32fc(const Zyl32fc* s, Zyl32fc* d, int32_t r, int32_t c, const void* table, const Zyl32fc* t, float*)
{
    // The factor table goes before the twiddles, and both must belong to the radix given at run
    // time.
    anyTwiddle<1>(s, d, r, c, table, t);
}
