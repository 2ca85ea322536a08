// Reversed conjugation, d[k] = conj(s[n - 1 - k]): the mirror half of the
// packed-spectrum expansions. s and d must not overlap.
#pragma once

#include "zylbase.h"

#include <cstdint>

void ownsConjFlip_16sc(const Zyl16sc* s, Zyl16sc* d, int64_t n);
void ownsConjFlip_32fc(const Zyl32fc* s, Zyl32fc* d, int64_t n);
void ownsConjFlip_64fc(const Zyl64fc* s, Zyl64fc* d, int64_t n);
