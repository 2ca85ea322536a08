// Union-find over provisional labels in a caller's table (parent[l] == l
// for a root), as the run-based labelling and speckle marking use it.
#pragma once

#include <cstdint>
#include <utility>

// The root of l's set, halving the path on the way.
inline int32_t ownSegFindRoot(int32_t* parent, int32_t l)
{
    while (parent[l] != l) {
        parent[l] = parent[parent[l]];
        l = parent[l];
    }
    return l;
}

// Joins the sets of a and b under the smaller root, so that every set's
// root is its earliest label (and every label's parent at most the label
// itself); returns that root.
inline int32_t ownSegJoin(int32_t* parent, int32_t a, int32_t b)
{
    a = ownSegFindRoot(parent, a);
    b = ownSegFindRoot(parent, b);
    if (a < b)
        std::swap(a, b);
    parent[a] = b;
    return b;
}
