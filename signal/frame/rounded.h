// An opaque copy of a floating-point value. GCC 12's vectorizer turns
// "p - q, r + s" over products into fused multiply-adds (vfmaddsub) even
// with contraction off; passing each product through ownsRounded keeps it a
// rounded value of its own, at no cost.
#pragma once

template <class F>
inline F ownsRounded(F x)
{
    asm("" : "+x"(x));
    return x;
}
