// The radix sort core: sort keys, digit plans, digit tables and the stable
// scatter passes shared by the in-place radix sorts (radix.cpp) and the
// radix index sorts (radixindex.cpp).
//
// Every element maps to an unsigned key as wide as itself whose unsigned
// order is the wanted order (floats: the IEEE total order). Keys are sorted
// least significant digit first; the histograms of all digits come from one
// reading of the data. Digits: 8 + 8 bits for 16-bit keys, 11 + 11 + 10 for
// 32-bit keys, and those three for each half of a 64-bit key.
//
// Digit table of a b-bit digit: 2^b + 8 counters, the leading entry, the
// count of digit value d at entry 1 + d, and 7 spare entries; tables stand
// back to back from the first byte of the caller's buffer, which need not be
// aligned, so the tables and the scratch arrays are reached through
// byte-aligned types (which may also alias the caller's float data). Those
// types keep their alignment only when named, not when deduced as a
// template argument, so helpers take them through LooseT<T> with T given.
#pragma once

#include "signal/vector/copy.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace ownradix {

typedef uint8_t U8a __attribute__((aligned(1), may_alias));
typedef uint16_t U16a __attribute__((aligned(1), may_alias));
typedef uint32_t U32a __attribute__((aligned(1), may_alias));
typedef uint64_t U64a __attribute__((aligned(1), may_alias));
typedef int32_t I32a __attribute__((aligned(1), may_alias));
typedef int64_t I64a __attribute__((aligned(1), may_alias));
typedef float F32a __attribute__((aligned(1), may_alias));

// The byte-aligned twin of an integer type.
template <class T> struct Loose;
template <> struct Loose<uint8_t> { using type = U8a; };
template <> struct Loose<uint16_t> { using type = U16a; };
template <> struct Loose<uint32_t> { using type = U32a; };
template <> struct Loose<uint64_t> { using type = U64a; };
template <> struct Loose<int32_t> { using type = I32a; };
template <> struct Loose<int64_t> { using type = I64a; };
template <> struct Loose<float> { using type = F32a; };
template <class T> using LooseT = typename Loose<T>::type;

enum class Kind { Unsigned, Signed, Float };

// Ascending key of the bit pattern b; the descending key is its complement.
template <class U, Kind K, bool Asc>
inline U toKey(U b)
{
    constexpr int W = int(sizeof(U) * 8);
    constexpr U sign = U(U(1) << (W - 1));
    U k;
    if constexpr (K == Kind::Unsigned) {
        k = b;
    } else if constexpr (K == Kind::Signed) {
        k = U(b ^ sign);
    } else {
        const U neg = U(U(0) - U(b >> (W - 1))); // all ones when the sign bit is set
        k = U(b ^ U(neg | sign));
    }
    if constexpr (!Asc)
        k = U(~k);
    return k;
}

// The element bits of a key.
template <class U, Kind K, bool Asc>
inline U fromKey(U k)
{
    constexpr int W = int(sizeof(U) * 8);
    constexpr U sign = U(U(1) << (W - 1));
    if constexpr (!Asc)
        k = U(~k);
    if constexpr (K == Kind::Unsigned) {
        return k;
    } else if constexpr (K == Kind::Signed) {
        return U(k ^ sign);
    } else {
        const U pos = U(U(k >> (W - 1)) - U(1)); // all ones when the top bit is clear
        return U(k ^ U(pos | sign));
    }
}

// Digit plan of a key width: digit count, bits, shifts and table offsets.
template <int W> struct Plan;
template <> struct Plan<16> {
    static constexpr int count = 2;
    static constexpr int bits[2] = {8, 8};
    static constexpr int shift[2] = {0, 8};
};
template <> struct Plan<32> {
    static constexpr int count = 3;
    static constexpr int bits[3] = {11, 11, 10};
    static constexpr int shift[3] = {0, 11, 22};
};
template <> struct Plan<64> {
    static constexpr int count = 6;
    static constexpr int bits[6] = {11, 11, 10, 11, 11, 10};
    static constexpr int shift[6] = {0, 11, 22, 32, 43, 54};
};

// Entries of the table of a b-bit digit, and where each table starts.
constexpr int64_t tableEntries(int b)
{
    return (int64_t(1) << b) + 8;
}
template <int W>
constexpr int64_t tableOffset(int d)
{
    int64_t off = 0;
    for (int i = 0; i < d; ++i)
        off += tableEntries(Plan<W>::bits[i]);
    return off;
}
// Entries of the whole table area.
template <int W>
constexpr int64_t tableAreaEntries()
{
    return tableOffset<W>(Plan<W>::count);
}

// Turns the counts of a table into positions minus one: entry d becomes the
// number of keys whose digit is below d, minus one (the leading entry -1).
template <class C>
inline void positions(LooseT<C>* t, int b)
{
    const int64_t n = int64_t(1) << b;
    C sum = C(-1);
    for (int64_t d = 0; d < n; ++d) {
        sum = C(sum + t[d]);
        t[d] = sum;
    }
}

// Loads and stores of an element of T at any byte address.
template <class T>
inline T loadAt(const void* p)
{
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}

// Bit pattern of an element as the unsigned type of its width.
template <int W> struct Bits;
template <> struct Bits<8> { using type = uint8_t; };
template <> struct Bits<16> { using type = uint16_t; };
template <> struct Bits<32> { using type = uint32_t; };
template <> struct Bits<64> { using type = uint64_t; };

// In-place radix sort of n elements (bit patterns U) with counters C in the
// buffer: tables, then the scratch vector of n elements.
template <class U, Kind K, bool Asc, class C>
void ownsSortRadixInPlace(LooseT<U>* data, int64_t n, uint8_t* buffer)
{
    constexpr int W = int(sizeof(U) * 8);
    using P = Plan<W>;
    using Ca = LooseT<C>;
    using Ua = LooseT<U>;
    Ca* tables = reinterpret_cast<Ca*>(buffer);
    Ua* scratch = reinterpret_cast<Ua*>(buffer + tableAreaEntries<W>() * int64_t(sizeof(C)));
    std::memset(buffer, 0, size_t(tableAreaEntries<W>() * int64_t(sizeof(C))));

    Ca* t[P::count];
    for (int d = 0; d < P::count; ++d)
        t[d] = tables + tableOffset<W>(d);

    // Counting pass: keys in place, every digit counted at once.
    for (int64_t i = 0; i < n; ++i) {
        const U k = toKey<U, K, Asc>(data[i]);
        if constexpr (!(K == Kind::Unsigned && Asc))
            data[i] = k;
        for (int d = 0; d < P::count; ++d)
            ++t[d][1 + ((k >> P::shift[d]) & ((U(1) << P::bits[d]) - 1))];
    }
    for (int d = 0; d < P::count; ++d)
        positions<C>(t[d], P::bits[d]);

    // Scatter passes, least significant digit first, between the data and
    // the scratch vector; the last one stores elements instead of keys.
    for (int d = 0; d < P::count; ++d) {
        const bool toScratch = (d % 2) == 0;
        const bool last = d == P::count - 1;
        const int s = P::shift[d];
        const U m = U((U(1) << P::bits[d]) - 1);
        Ca* td = t[d];
        if (toScratch) {
            if (last) {
                for (int64_t i = 0; i < n; ++i) {
                    const U k = data[i];
                    scratch[++td[(k >> s) & m]] = fromKey<U, K, Asc>(k);
                }
            } else {
                for (int64_t i = 0; i < n; ++i) {
                    const U k = data[i];
                    scratch[++td[(k >> s) & m]] = k;
                }
            }
        } else {
            if (last) {
                for (int64_t i = 0; i < n; ++i) {
                    const U k = scratch[i];
                    data[++td[(k >> s) & m]] = fromKey<U, K, Asc>(k);
                }
            } else {
                for (int64_t i = 0; i < n; ++i) {
                    const U k = scratch[i];
                    data[++td[(k >> s) & m]] = k;
                }
            }
        }
    }
    // An odd number of passes ends in the scratch vector.
    if constexpr (P::count % 2 == 1)
        ownsCopyBody(scratch, data, n * int64_t(sizeof(U)));
}

// Index radix sort: positions of the n elements at src + k * stride (bit
// patterns U) in stable key order, written to dst; index type X, counters
// C; the scratch index vector follows the tables in the buffer. The first
// pass walks the source by the stride; later ones reach an element through
// its position, with the offset in 64 bits.
template <class U, Kind K, bool Asc, class X, class C>
void ownsSortRadixIndexCore(const uint8_t* src, int64_t stride, X* dst, int64_t n, uint8_t* buffer)
{
    constexpr int W = int(sizeof(U) * 8);
    using Ca = LooseT<C>;
    using Xa = LooseT<X>;
    if constexpr (W == 8) {
        Ca* t = reinterpret_cast<Ca*>(buffer);
        std::memset(buffer, 0, size_t(tableEntries(8) * int64_t(sizeof(C))));
        const uint8_t* p = src;
        for (int64_t k = 0; k < n; ++k, p += stride)
            ++t[1 + toKey<U, K, Asc>(*p)];
        positions<C>(t, 8);
        p = src;
        for (int64_t k = 0; k < n; ++k, p += stride)
            dst[++t[toKey<U, K, Asc>(*p)]] = X(k);
    } else {
        using P = Plan<W>;
        Ca* tables = reinterpret_cast<Ca*>(buffer);
        Xa* scratch = reinterpret_cast<Xa*>(buffer + tableAreaEntries<W>() * int64_t(sizeof(C)));
        std::memset(buffer, 0, size_t(tableAreaEntries<W>() * int64_t(sizeof(C))));
        Ca* t[P::count];
        for (int d = 0; d < P::count; ++d)
            t[d] = tables + tableOffset<W>(d);

        const uint8_t* p = src;
        for (int64_t k = 0; k < n; ++k, p += stride) {
            const U key = toKey<U, K, Asc>(loadAt<U>(p));
            for (int d = 0; d < P::count; ++d)
                ++t[d][1 + ((key >> P::shift[d]) & ((U(1) << P::bits[d]) - 1))];
        }
        for (int d = 0; d < P::count; ++d)
            positions<C>(t[d], P::bits[d]);

        // The last pass writes the destination: with an odd digit count the
        // first pass does too.
        const bool firstToDst = (P::count % 2) == 1;
        {
            const U m = U((U(1) << P::bits[0]) - 1);
            Ca* td = t[0];
            p = src;
            if (firstToDst) {
                for (int64_t k = 0; k < n; ++k, p += stride)
                    dst[++td[toKey<U, K, Asc>(loadAt<U>(p)) & m]] = X(k);
            } else {
                for (int64_t k = 0; k < n; ++k, p += stride)
                    scratch[++td[toKey<U, K, Asc>(loadAt<U>(p)) & m]] = X(k);
            }
        }
        for (int d = 1; d < P::count; ++d) {
            const bool fromDst = ((d - 1) % 2 == 0) == firstToDst;
            const int s = P::shift[d];
            const U m = U((U(1) << P::bits[d]) - 1);
            Ca* td = t[d];
            if (fromDst) {
                for (int64_t i = 0; i < n; ++i) {
                    const X pos = dst[i];
                    const U key = toKey<U, K, Asc>(loadAt<U>(src + int64_t(pos) * stride));
                    scratch[++td[(key >> s) & m]] = pos;
                }
            } else {
                for (int64_t i = 0; i < n; ++i) {
                    const X pos = scratch[i];
                    const U key = toKey<U, K, Asc>(loadAt<U>(src + int64_t(pos) * stride));
                    dst[++td[(key >> s) & m]] = pos;
                }
            }
        }
    }
}

} // namespace ownradix
