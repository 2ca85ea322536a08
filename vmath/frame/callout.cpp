// The per-element warning hook of the vector-math kernels. It stays an empty
// out-of-line routine: kernels call it with the element already stored and
// read the element back afterwards.
#include "vmath/frame/frame.h"

void ownVmErrorCallout(int32_t, int32_t, const void*, const void*, void*, void*, const int32_t*) {}
