// Move-to-front on a 256-entry list (entry r = the byte value at rank r),
// shared by the move-to-front exports and the Huffman table section.
#pragma once

#include <cstdint>

void ownsMtfFwdList(const uint8_t* src, uint8_t* dst, int64_t len, uint8_t* list);
void ownsMtfInvList(const uint8_t* src, uint8_t* dst, int64_t len, uint8_t* list);
