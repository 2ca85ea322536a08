// The second interface's tables: the root table (the first engine's base
// table), the radix table of a radix, and the grouped and row layouts of the
// stage twiddles.
#include "transform/alt/dft.h"

#include "transform/engine/services.h"
#include "transform/pow2/tables.h"

#include <cstring>

// Builds the tables the radix passes read, taking stage factors and radix roots by stride from one
// root table, while the radix matrix is computed directly from sine and cosine. The caller
// supplies the memory, and the stage layout depends on whether the radix exceeds 16.
double ownFftAltCos_64f(double x)
{
    return ownsCosAnyArg_64f(x);
}

double ownFftAltSin_64f(double x)
{
    return ownsSinAnyArg_64f(x);
}

Zyl32fc* ownFftAltRootTable_32fc(int32_t N, uint8_t* buf)
{
    return ownsDftTwiddleTable_32fc(N, buf);
}

int32_t ownFftAltRadixTableSize(int32_t r)
{
    // r roots, 2r offsets and r * r matrix entries take 8r(r + 2) bytes; r = 3 gives 120, rounded
    // up to 128.
    return int32_t((8 * int64_t(r) * (r + 2) + 63) & ~int64_t(63));
}

uint8_t* ownFftAltRadixTable_32fc(int32_t r, const Zyl32fc* root, int32_t N, uint8_t* dst)
{
    uint8_t* at = ownsAlign64(dst);
    Zyl32fc* roots = reinterpret_cast<Zyl32fc*>(at);
    const int64_t step = N / r;
    for (int64_t k = 0; k < r; ++k)
        roots[k] = root[k * step];
    int32_t* offsets = reinterpret_cast<int32_t*>(roots + r);
    // The doubled list lets an index below 2r wrap without a modulo: for r = 5, entry 7 holds 4,
    // like entry 2.
    for (int32_t k = 0; k < r; ++k)
        offsets[k] = offsets[r + k] = 2 * k;
    Zyl32fc* m = reinterpret_cast<Zyl32fc*>(offsets + 2 * r);
    const double inv = 1.0 / double(r);
    for (int64_t i = 0; i < r; ++i)
        for (int64_t j = 0; j < r; ++j) {
            const double a = (6.283185307179586 * double(i * j)) * inv;
            m[i * r + j] = {float(ownFftAltCos_64f(a)), float(-ownFftAltSin_64f(a))};
        }
    return at + 8 * int64_t(r) * (r + 2);
}

int64_t ownFftAltStageTable_32fc(int32_t r, int32_t c, int64_t s, const Zyl32fc* root, uint8_t* dst)
{
    Zyl32fc* t = reinterpret_cast<Zyl32fc*>(dst);
    if (r > 16) {
        for (int64_t j = 0; j < c; ++j)
            for (int64_t k = 0; k < r; ++k)
                t[j * r + k] = root[j * k * s];
        return 8 * int64_t(r) * c;
    }
    const int64_t groups = (int64_t(c) + 7) / 8, bytes = 64 * int64_t(r) * groups;
    // Lanes past c in the last group stay zero, since that group is loaded whole.
    std::memset(dst, 0, size_t(bytes));
    for (int64_t j = 0; j < c; ++j)
        for (int64_t k = 1; k < r; ++k)
            t[8 * ((j / 8) * (r - 1) + k - 1) + j % 8] = root[j * k * s];
    return bytes;
}
