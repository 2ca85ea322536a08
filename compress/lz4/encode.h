// Internal entry points the LZ4 encoder files share.
#pragma once

#include "zylbase.h"

#include <cstdint>

// Clears entries * entryBytes bytes of a hash table; StatusNullPointer for
// a null table.
StatusCode ownsLz4ZeroTable(void* table, int entries, int entryBytes);

// The plain block encoder with its checks (the accelerated encoder at
// acceleration 1 is this call).
StatusCode ownsEncodeLZ4Plain(const uint8_t* pSrc, int srcLen, uint8_t* pDst, int* pDstLen, uint8_t* pHashTable);
