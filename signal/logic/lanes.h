// Views of vector elements by size, for the kernels that only move or combine
// bits (flip, byte swap, logic, shifts): one kernel serves every element type
// of a size (a float and a 32-bit integer, a Zyl32fc and a double). The views
// may alias the caller's element type and sit at any address.
//
// A type attribute is dropped when the type becomes a template argument, so
// kernels take the element size and name the view inside
// (typename ownsLane<N>::U), never pass it on as a parameter.
#pragma once

#include <cstddef>
#include <cstdint>

template <size_t N>
struct ownsLane;

template <>
struct ownsLane<1> {
    typedef uint8_t __attribute__((may_alias)) U;
    typedef int8_t __attribute__((may_alias)) S;
};
template <>
struct ownsLane<2> {
    typedef uint16_t __attribute__((may_alias, aligned(1))) U;
    typedef int16_t __attribute__((may_alias, aligned(1))) S;
};
template <>
struct ownsLane<4> {
    typedef uint32_t __attribute__((may_alias, aligned(1))) U;
    typedef int32_t __attribute__((may_alias, aligned(1))) S;
};
template <>
struct ownsLane<8> {
    typedef uint64_t __attribute__((may_alias, aligned(1))) U;
    typedef int64_t __attribute__((may_alias, aligned(1))) S;
};
template <>
struct ownsLane<16> {
    typedef unsigned __int128 __attribute__((may_alias, aligned(1))) U;
};
