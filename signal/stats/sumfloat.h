// Sums of float and double vectors with a fixed grouping of the additions.
//
// Each kernel fixes which elements go into which running sum and in which
// order the sums are combined, so results are reproducible bit for bit (and
// the tests model that order). Where the grouping follows the source's
// alignment, equal data at different addresses may differ in the last bits.
// A length of 0 or less writes 0 and reads nothing.
#pragma once

#include "zylbase.h"

#include <cstdint>

// Every float converted to double; 16 running sums, element i into sum
// i mod 16, folded as t_j = (s_j + s_(j+4)) + (s_(j+8) + s_(j+12)), then
// (t_0 + t_2) + (t_1 + t_3). A rest of 9 to 15 elements goes through four
// fresh sums, (u_0 + u_2) + (u_1 + u_3); a rest of 8 or fewer is added one by
// one. Does not depend on the alignment.
void ownsSumAccurate_32f(const float* src, int64_t len, double* sum);

// Single-precision partial sums inside blocks of 8192 floats, carried in
// four double totals: the floats before the first 32-byte boundary (at most
// 7) summed in order into the first total; each block into 32 running sums
// (i mod 32) folded to v_j = (s_j + s_(j+16)) + (s_(j+8) + s_(j+24)), and
// t_j += v_j + v_(j+4) in double; the last block's rest goes, by the bits
// of its length, a group of 16 into the two halves before the fold, then
// groups of 8, 4, 2, 1 into the first lanes of v. Result (t_0 + t_1) +
// (t_2 + t_3). A source not on a 4-byte boundary takes the accurate sum.
void ownsSumFast_32f(const float* src, int64_t len, double* sum);

// Complex floats: the real and imaginary parts in separate running sums, as
// two doubles. On a 4-byte boundary the data is read as 2 * len floats:
// the floats before the first 32-byte boundary start the last lanes, then
// 16 floats a step into 16 double sums (eight per part), then groups of
// 8, 4, 2, 1 floats into the first lanes; the lanes fold as in the real sum,
// each part taking its two lanes. Off a 4-byte boundary: four sums per part
// over groups of four elements, (u_0 + u_2) + (u_1 + u_3), then the last
// len mod 4 elements one by one.
void ownsSumAccurate_32fc(const Zyl32fc* src, int64_t len, double sum[2]);

// The fast complex sum: the float run summed as ownsSumFast_32f does, each
// part in its own lanes and totals; off a 4-byte boundary the accurate
// complex sum.
void ownsSumFast_32fc(const Zyl32fc* src, int64_t len, double sum[2]);

// Doubles: 16 running sums; on an 8-byte boundary the elements before the
// first 32-byte boundary first go into sum 0; a rest of fewer than 16
// elements into sums 0, 1, ...; folded as the accurate float sum.
void ownsSumKernel_64f(const double* src, int64_t len, double* sum);

// Complex doubles, read as 2 * len doubles: the head before the first
// 32-byte boundary starts the last lanes, then 16 a step, the rest into the
// first lanes; each part takes its two lanes of the fold.
void ownsSumKernel_64fc(const Zyl64fc* src, int64_t len, double sum[2]);
