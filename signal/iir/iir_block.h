// The block kernel: groups of G outputs of a filter of order N (1 to 8) as
// dot products with a (2N+G)×G matrix. Rows 0..N-1 weight the N inputs
// before the group (oldest first), rows N..N+G-1 the group's inputs and rows
// N+G..2N+G-1 the N outputs before the group; y[t+j] = sum of row[j]·value.
// Rows are accumulated in order into two partial sums (even rows, odd rows),
// added at the end; a partial last group runs the same code with missing
// inputs read as zero, so every output lane is computed identically whatever
// group it falls in. Inputs of a group are read before its outputs are
// stored and the preceding inputs are carried in registers, so y may be x.
#pragma once

#include "signal/iir/iir_math.h"

#include <cstdint>

namespace zyl::iir {

template <class T>
struct Group;
template <>
struct Group<float> {
    static constexpr int G = 8;
};
template <>
struct Group<double> {
    static constexpr int G = 4;
};
template <>
struct Group<Cx<float>> {
    static constexpr int G = 4;
};
template <>
struct Group<Cx<double>> {
    static constexpr int G = 2;
};

template <class T>
using BlockFn = void (*)(const T* xprev, const T* x, const T* yprev, T* y, int64_t count, const T* m);

// The kernel for order n (1..8); null for other orders.
template <class T>
BlockFn<T> blockKernel(int n);

// Builds the matrix of order n (1..8) from the normalised taps b0..bN,
// a1..aN in the wider precision W (double or complex double) and rounds each
// element once to T. m receives (2n+G)·G elements.
template <class T, class W>
void buildBlockMatrix(const W* b, const W* a, int n, T* m);

// Single precision: the transform library's look-ahead builder, whose
// matrix has this layout (G = 8). The first builds the matrix of order n
// (1..8) from the normalised taps b0..bN, a1..aN at table rounded up to 64
// bytes, staging it in double there (table holds 32n+144 floats); the
// second builds an order-2 section's matrix (taps b0, b1, b2, a1, a2) into
// m, (4+8)*8 floats, with no alignment asked of m.
void blockMatrix32f(int n, const float* taps, void* table);
void sectionMatrix32f(const float* taps, float* m);

// Two single-precision order-2 sections A then B over count outputs: what
// the order-2 kernel gives run for A from inA into out and then for B in
// place in out, bit for bit. aLast receives A's last two outputs (count >=
// 2), which B overwrites.
void blockPair8f(const float* xpA, const float* ypA, const float* mA, const float* inA, const float* xpB,
                 const float* ypB, const float* mB, float* out, int64_t count, float* aLast);

} // namespace zyl::iir
